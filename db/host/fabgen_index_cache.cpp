// Mux index cache: each distinct tuple of line indices gets the next index, from 0, in the
// order first seen. Tuples are kept flat in one vector and found through their hash, so a
// tuple seen before costs one hash and one comparison and allocates nothing.
#include <cstring>

#include "fabgen_unified_base_export.h"

FABGEN_MUX_INDEX_CACHE::FABGEN_MUX_INDEX_CACHE(unsigned tuple_size) : m_tuple_size(tuple_size) {}

std::size_t FABGEN_MUX_INDEX_CACHE::hash_tuple(const unsigned* tuple) const {
  std::size_t h = 0xcbf29ce484222325ull;
  for (unsigned i = 0; i < m_tuple_size; ++i) {
    h ^= tuple[i];
    h *= 0x100000001b3ull;
    h ^= h >> 29;
  }
  return h;
}

unsigned FABGEN_MUX_INDEX_CACHE::get_mux_index(const unsigned* tuple) {
  if (tuple == nullptr && m_tuple_size != 0) {
    // No index at all: out of range for every mux, so nothing is written with it.
    MSG_INTERNAL_ERROR::report("tuple != NULL", "FABGEN", "db/host/fabgen_index_cache", __LINE__);
    return 0xFFFFFFFFu;
  }
  const std::size_t h = hash_tuple(tuple);
  auto range = m_by_hash.equal_range(h);
  for (auto it = range.first; it != range.second; ++it) {
    const unsigned* stored = m_tuples.data() + static_cast<std::size_t>(it->second) * m_tuple_size;
    if (m_tuple_size == 0 || std::memcmp(stored, tuple, m_tuple_size * sizeof(unsigned)) == 0) return it->second;
  }
  const unsigned index = m_count++;
  if (m_tuple_size != 0) m_tuples.insert(m_tuples.end(), tuple, tuple + m_tuple_size);
  m_by_hash.emplace(h, index);
  return index;
}
