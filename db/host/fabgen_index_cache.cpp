// Mux index cache: each distinct tuple of line indices gets the next index, from 0, in the
// order first seen. Tuples are kept flat (in the object while they fit, then in a vector)
// and found by comparing them while they are few, else through an open-addressed table of
// their indices, so a tuple seen before allocates nothing and a new one seldom does. A
// transceiver file has a cache per interface name (thousands), most of some sixteen
// tuples: a heap block per cache for them (and a hash node per tuple before) cost a
// noticeable share of its reading time.

#include <algorithm>
#include "fabgen_unified_base_export.h"

namespace {
// Up to this many tuples the cache compares them one by one and keeps no table.
constexpr unsigned SMALL_COUNT = 16;
}  // namespace

FABGEN_MUX_INDEX_CACHE::FABGEN_MUX_INDEX_CACHE(unsigned tuple_size) : m_tuple_size(tuple_size) {}

// get_mux_index stands first, its helpers after it: its report gives the line it is made
// on, and logs of one file are compared across versions, so that line stays where it was.
// Any change above the report must leave it on the same line.

// The index of the tuple; a tuple not seen before gets the next one.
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
  auto answer = [this](unsigned index) {
    m_guess = index + 1;
    return index;
  };
  // A file lists the lines of one mux in the same order for every block: the tuple after
  // the last one answered is the likely one.
  if (m_count != 0) {
    const unsigned guess = m_guess < m_count ? m_guess : 0;
    if (equal_at(guess, tuple)) return answer(guess);
  }
  std::size_t h = 0;
  if (m_slots.empty()) {
    // A mux has few settings: while the tuples are few, comparing them all is quicker than
    // hashing.
    for (unsigned index = 0; index < m_count; ++index)
      if (equal_at(index, tuple)) return answer(index);
  } else {
    h = hash_tuple(tuple);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = h & mask; m_slots[slot] != 0; slot = (slot + 1) & mask)
      if (equal_at(m_slots[slot] - 1, tuple)) return answer(m_slots[slot] - 1);
  }
  store(tuple);
  const unsigned index = m_count++;
  if (!m_slots.empty() && 2 * static_cast<std::size_t>(m_count) <= m_slots.size())
    add_slot(h, index);
  else if (m_count > SMALL_COUNT)
    rehash(m_slots.empty() ? 4 * static_cast<std::size_t>(SMALL_COUNT) : 2 * m_slots.size());
  return answer(index);
}

std::size_t FABGEN_MUX_INDEX_CACHE::hash_tuple(const unsigned* tuple) const {
  std::size_t h = 0xcbf29ce484222325ull;
  for (unsigned i = 0; i < m_tuple_size; ++i) {
    h ^= tuple[i];
    h *= 0x100000001b3ull;
    h ^= h >> 29;
  }
  return h;
}

void FABGEN_MUX_INDEX_CACHE::store(const unsigned* tuple) {
  const std::size_t end = static_cast<std::size_t>(m_count) * m_tuple_size;
  if (m_tuples.empty() && end + m_tuple_size <= INLINE_VALUES) {
    std::copy(tuple, tuple + m_tuple_size, m_inline + end);
    return;
  }
  if (m_tuples.empty()) {
    // Out of the object: room for twice as many, the inline tuples first.
    m_tuples.reserve(2 * (end + m_tuple_size));
    m_tuples.assign(m_inline, m_inline + end);
  }
  m_tuples.insert(m_tuples.end(), tuple, tuple + m_tuple_size);
}

bool FABGEN_MUX_INDEX_CACHE::equal_at(unsigned index, const unsigned* tuple) const {
  const unsigned* stored = tuples() + static_cast<std::size_t>(index) * m_tuple_size;
  unsigned k = 0;
  while (k < m_tuple_size && stored[k] == tuple[k]) ++k;
  return k == m_tuple_size;
}

void FABGEN_MUX_INDEX_CACHE::add_slot(std::size_t hash, unsigned index) {
  const std::size_t mask = m_slots.size() - 1;
  std::size_t slot = hash & mask;
  while (m_slots[slot] != 0) slot = (slot + 1) & mask;
  m_slots[slot] = index + 1;
}

void FABGEN_MUX_INDEX_CACHE::rehash(std::size_t num_slots) {
  m_slots.assign(num_slots, 0u);
  for (unsigned index = 0; index < m_count; ++index)
    add_slot(hash_tuple(tuples() + static_cast<std::size_t>(index) * m_tuple_size), index);
}
