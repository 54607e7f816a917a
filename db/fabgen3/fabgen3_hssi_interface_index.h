// A family interface table kept for the reading pass, with a hashed finder of the records
// that take a bit name. The interface handlers run once per interface bit; a table has up to
// some two hundred records, each matcher searching the name, so trying them all on every bit
// was most of a transceiver file's reading time. The first bit of a name tries every record
// in table order and remembers the positions that took it; later bits of that name go
// straight to them, in the same order. Matching has no effect beyond its answer, except on a
// name whose CMU number is not a number (reported by the matchers that read it): such names
// are never remembered and have their records tried one by one as the bit is handled, so
// their reports keep their place among the handler's own.
#ifndef FABGEN3_HSSI_INTERFACE_INDEX_H
#define FABGEN3_HSSI_INTERFACE_INDEX_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "fabgen3_molta_hssi_interface.h"

class FABGEN3_HSSI_INTERFACE_INDEX {
 public:
  // One family interface-signal table, in table order.
  using TABLE = MEM_VECTOR<FABGEN3_MOLTA_HSSI_INTERFACE_HELPER>;
  // Table positions, ascending.
  using POSITIONS = MEM_VECTOR<uint32_t>;
  // Names remembered at most; a file of that many distinct interface names is no real one,
  // and its further names are matched record by record.
  static constexpr std::size_t kMaxNames = 1u << 16;

  // The table, to be refilled: forgets what it remembered. `fixed`: the table will be the
  // same on every later refill (names may be remembered); else every name is tried record by
  // record, as the table may differ next time.
  TABLE& refill(bool fixed) {
    m_table.clear();
    m_matches.clear();
    m_fixed = fixed;
    m_filled = true;
    return m_table;
  }
  // Whether the table is filled and stays as it is.
  bool is_fixed() const { return m_filled && m_fixed; }
  TABLE& table() { return m_table; }

  // Calls apply(record) for every record whose matcher takes the name, in table order.
  // apply answers whether it changed the name (the name is the caller's own, passed here by
  // reference): the records after that one are then tried against the new name.
  template <class APPLY>
  void for_each_match(const std::string& name, APPLY apply) {
    std::size_t next = 0;
    if (const POSITIONS* positions = remembered(name)) {
      for (const uint32_t position : *positions) {
        if (!apply(m_table[position])) continue;
        next = position + 1u;
        break;
      }
      if (next == 0) return;
    }
    for (std::size_t position = next; position < m_table.size(); ++position)
      if (m_table[position].ismatch(name)) apply(m_table[position]);
  }

  // The positions of the records that take the name (tried now if new), or null when the
  // name is one to try record by record.
  const POSITIONS* remembered(const std::string& name);

 private:
  TABLE m_table;
  MEM_UNORDERED_MAP<std::string, POSITIONS> m_matches;
  bool m_fixed = false;
  bool m_filled = false;
};

#endif  // FABGEN3_HSSI_INTERFACE_INDEX_H
