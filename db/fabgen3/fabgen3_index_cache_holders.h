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
    for (FABGEN_MUX_INDEX_CACHE*& cache : m_list) {
      if (cache != nullptr) FABGEN3_DELETE(cache);
      cache = nullptr;
    }
  }
  // `count` new caches for triples.
  void make(unsigned count) {
    m_list.reserve(m_list.size() + count);
    for (unsigned i = 0; i < count; ++i) m_list.push_back(FABGEN3_NEW(FABGEN_MUX_INDEX_CACHE, 3u));
  }
  LIST& list() { return m_list; }
  FABGEN_MUX_INDEX_CACHE** data() { return m_list.data(); }

 private:
  LIST m_list;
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
