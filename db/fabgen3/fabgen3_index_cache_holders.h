// Holders of the index caches of an IO "$CRAM" reader: lists of caches by block (clock
// buffer, OCT, TSD, DLL, DQS logic), which the IO builder keeps from file to file, and maps
// by what a line is read as (an input's key or a destination name), filled by the line
// handlers on first use, which one call owns.
#ifndef FABGEN3_INDEX_CACHE_HOLDERS_H
#define FABGEN3_INDEX_CACHE_HOLDERS_H

#include <cstddef>
#include <initializer_list>
#include <new>
#include <string>

#include "asmdb_mux.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"

// One mux index cache per interface-signal name; the owner of the map deletes the caches.
// Looked up once per interconnect line: hashed.
using FABGEN3_IO_INDEX_CACHE_MAP = MEM_UNORDERED_MAP<std::string, FABGEN_MUX_INDEX_CACHE*>;

// Makes each of the `count` caches from `caches` on that was given a tuple new again (the
// others are as new): a reader that keeps its caches for the next file empties them so.
ASMDB_NO_COVERAGE inline void fabgen3_renew_used_caches(FABGEN_MUX_INDEX_CACHE* caches, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    FABGEN_MUX_INDEX_CACHE& cache = caches[i];
    if (cache.get_num_indices() == 0) continue;
    const unsigned tuple_size = cache.get_tuple_size();
    cache.~FABGEN_MUX_INDEX_CACHE();
    new (&cache) FABGEN_MUX_INDEX_CACHE(tuple_size);
  }
}

// Caches for triples, as many as the die has blocks of a kind. A reader needs them all on
// every file and a short file uses few, so they are made once and only the used ones are
// emptied after a file: every file starts from empty caches all the same.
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
  // Exactly `count` empty caches for triples: the ones held when there are that many (made
  // by prepare), else new ones.
  void prepare(unsigned count) {
    if (m_blocks.size() == 1 && m_list.size() == count && m_blocks[0].size() == count) {
      empty();
      return;
    }
    clear();
    m_list.clear();
    make(count);
  }
  // Makes every cache that was given a tuple new again (the others are as new).
  void empty() {
    for (MEM_VECTOR<FABGEN_MUX_INDEX_CACHE>& block : m_blocks) fabgen3_renew_used_caches(block.data(), block.size());
  }
  LIST& list() { return m_list; }
  FABGEN_MUX_INDEX_CACHE** data() { return m_list.data(); }

 private:
  LIST m_list;
  // The caches, one block per make(); a block keeps its place when the outer vector grows.
  MEM_VECTOR<MEM_VECTOR<FABGEN_MUX_INDEX_CACHE>> m_blocks;
};

// The lists of caches by block of the IO "$CRAM" readers, kept by the IO builder.
struct FABGEN3_IO_CRAM_CACHES {
  FABGEN3_CACHE_HOLDER gclk_corein, qclk_corein, gclk_enout, qclk_enout, gclk_switch_0, gclk_switch_1;
  FABGEN3_CACHE_HOLDER oct_enserusr, oct_regscan, oct_ser_data, oct_logic, oct_signals;
  FABGEN3_CACHE_HOLDER tsd_offsetusr, dll, dqs_logic, leveling;

  // Empties every list for the next file; a list a family's reader never prepares holds none.
  void empty() {
    for (FABGEN3_CACHE_HOLDER* holder :
         {&gclk_corein, &qclk_corein, &gclk_enout, &qclk_enout, &gclk_switch_0, &gclk_switch_1, &oct_enserusr,
          &oct_regscan, &oct_ser_data, &oct_logic, &oct_signals, &tsd_offsetusr, &dll, &dqs_logic, &leveling})
      holder->empty();
  }
};

// The caches by input key or destination name that the handlers create on first use.
class FABGEN3_CACHE_MAP_HOLDER {
 public:
  FABGEN3_CACHE_MAP_HOLDER() = default;
  ~FABGEN3_CACHE_MAP_HOLDER() { clear(); }
  FABGEN3_CACHE_MAP_HOLDER(const FABGEN3_CACHE_MAP_HOLDER&) = delete;
  FABGEN3_CACHE_MAP_HOLDER& operator=(const FABGEN3_CACHE_MAP_HOLDER&) = delete;
  // Deletes the cache of every entry and nulls the entry.
  void clear() {
    for (auto& entry : m_map) {
      if (entry.second != nullptr) mem_delete_object(entry.second);
      entry.second = nullptr;
    }
  }
  FABGEN3_IO_INDEX_CACHE_MAP* get() { return &m_map; }

 private:
  FABGEN3_IO_INDEX_CACHE_MAP m_map;
};

#endif  // FABGEN3_INDEX_CACHE_HOLDERS_H
