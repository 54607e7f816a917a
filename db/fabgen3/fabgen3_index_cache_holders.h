// Holders of the index caches that one call of an IO "$CRAM" reader owns: a list made up
// front and a map filled by the line handlers on first use. Both delete their caches when
// cleared or destroyed, also when the reader's set-up does not get to its end. Included
// after fabgen3_common.h (allocations carry the includer's path).
#ifndef FABGEN3_INDEX_CACHE_HOLDERS_H
#define FABGEN3_INDEX_CACHE_HOLDERS_H

#include "fabgen3_bromix_io.h"

class FABGEN3_CACHE_HOLDER {
 public:
  using LIST = MEM_VECTOR<FABGEN_MUX_INDEX_CACHE*>;
  FABGEN3_CACHE_HOLDER() = default;
  ~FABGEN3_CACHE_HOLDER() { clear(); }
  FABGEN3_CACHE_HOLDER(const FABGEN3_CACHE_HOLDER&) = delete;
  FABGEN3_CACHE_HOLDER& operator=(const FABGEN3_CACHE_HOLDER&) = delete;
  // Deletes every cache and nulls its entry.
  void clear() {
    for (FABGEN_MUX_INDEX_CACHE*& cache : m_list) cache = nullptr;
    m_blocks.clear();
  }
  // `count` new caches for triples. They are made in one block: a reader makes hundreds on
  // every file and a short file uses few of them.
  void make(unsigned count) {
    m_blocks.emplace_back();
    MEM_VECTOR<FABGEN_MUX_INDEX_CACHE>& block = m_blocks.back();
    block.reserve(count);  // the list points into the block: it never grows
    m_list.reserve(m_list.size() + count);
    for (unsigned i = 0; i < count; ++i) {
      block.emplace_back(3u);
      m_list.push_back(&block.back());
    }
  }
  LIST& list() { return m_list; }
  FABGEN_MUX_INDEX_CACHE** data() { return m_list.data(); }

 private:
  LIST m_list;
  // The caches, one block per make(); a block keeps its place when the outer vector grows.
  MEM_VECTOR<MEM_VECTOR<FABGEN_MUX_INDEX_CACHE>> m_blocks;
};

// The caches by destination name that the handlers create on first use.
class FABGEN3_CACHE_MAP_HOLDER {
 public:
  FABGEN3_CACHE_MAP_HOLDER() = default;
  ~FABGEN3_CACHE_MAP_HOLDER() { clear(); }
  FABGEN3_CACHE_MAP_HOLDER(const FABGEN3_CACHE_MAP_HOLDER&) = delete;
  FABGEN3_CACHE_MAP_HOLDER& operator=(const FABGEN3_CACHE_MAP_HOLDER&) = delete;
  // Deletes the cache of every entry and nulls the entry.
  void clear() {
    for (auto& entry : m_map) {
      if (entry.second != nullptr) FABGEN3_DELETE(entry.second);
      entry.second = nullptr;
    }
  }
  FABGEN3_IO_INDEX_CACHE_MAP* get() { return &m_map; }

 private:
  FABGEN3_IO_INDEX_CACHE_MAP m_map;
};

#endif  // FABGEN3_INDEX_CACHE_HOLDERS_H
