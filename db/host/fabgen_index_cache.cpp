// Mux index cache: each distinct tuple of line indices gets the next index, from 0, in the
// order first seen. Tuples are kept flat in one vector and found by comparing them while
// they are few, else through their hash, so a tuple seen before allocates nothing.

#include "fabgen_unified_base_export.h"

namespace {
// Up to this many tuples the cache compares them one by one.
constexpr unsigned SMALL_COUNT = 16;
}  // namespace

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
  if (m_tuple_size == 0) {
    // Every tuple is the empty one.
    if (m_count == 0) m_count = 1;
    return 0;
  }
  auto equal_at = [this, tuple](unsigned index) {
    const unsigned* stored = m_tuples.data() + static_cast<std::size_t>(index) * m_tuple_size;
    unsigned k = 0;
    while (k < m_tuple_size && stored[k] == tuple[k]) ++k;
    return k == m_tuple_size;
  };
  auto answer = [this](unsigned index) {
    m_guess = index + 1;
    return index;
  };
  // A file lists the lines of one mux in the same order for every block: the tuple after
  // the last one answered is the likely one.
  if (m_count != 0) {
    const unsigned guess = m_guess < m_count ? m_guess : 0;
    if (equal_at(guess)) return answer(guess);
  }
  const std::size_t h = hash_tuple(tuple);
  if (m_count <= SMALL_COUNT) {
    // A mux has few settings: while the tuples are few, comparing them all is quicker than
    // looking up the hash.
    for (unsigned index = 0; index < m_count; ++index)
      if (equal_at(index)) return answer(index);
  } else {
    auto range = m_by_hash.equal_range(h);
    for (auto it = range.first; it != range.second; ++it)
      if (equal_at(it->second)) return answer(it->second);
  }
  const unsigned index = m_count++;
  m_tuples.insert(m_tuples.end(), tuple, tuple + m_tuple_size);
  m_by_hash.emplace(h, index);
  return answer(index);
}
