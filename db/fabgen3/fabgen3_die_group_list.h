// Groups a reader visits on every file (the hole filling of its input groups), looked up
// once per die rather than by key on every file. A die's finders answer the first group
// added under a key, and that answer never changes while the die lives; a die that gained
// groups since may answer a key that had none, so the list is made again then, and for
// another die. A new die may take the place of a deleted one at the same address: the
// builder forgets the list whenever it builds groups into a die.
#ifndef FABGEN3_DIE_GROUP_LIST_H
#define FABGEN3_DIE_GROUP_LIST_H

#include <vector>

#include "fabgen_unified_base_export.h"

class FABGEN3_DIE_GROUP_LIST {
 public:
  // The list for `die`: the one kept when it was made for this die as it is, else the one
  // that fill(list) makes (from an empty list).
  template <class FILL>
  const std::vector<ASMDB_ARCH_GROUP_CALC*>& get(ASMDB_DIE* die, FILL&& fill) {
    const unsigned num_groups = die != nullptr ? die->get_num_arch_groups() : 0;
    ASMDB_ARCH_GROUP_BASE* const last = num_groups != 0 ? die->get_arch_group(num_groups - 1) : nullptr;
    if (!m_made || die != m_die || num_groups != m_num_groups || last != m_last_group) {
      m_groups.clear();
      fill(m_groups);
      m_made = true;
      m_die = die;
      m_num_groups = num_groups;
      m_last_group = last;
    }
    return m_groups;
  }
  void forget() {
    m_made = false;
    m_groups.clear();
  }

 private:
  bool m_made = false;
  // The die the list was made for, as it was then.
  ASMDB_DIE* m_die = nullptr;
  unsigned m_num_groups = 0;
  ASMDB_ARCH_GROUP_BASE* m_last_group = nullptr;
  std::vector<ASMDB_ARCH_GROUP_CALC*> m_groups;  // null where the die has no such group
};

#endif  // FABGEN3_DIE_GROUP_LIST_H
