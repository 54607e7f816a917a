// Groups a reader visits on every file (the fill-in passes of its input and interface
// groups), looked up once per die rather than by key on every file. A die's finders answer
// the first group added under a key, and that answer never changes while the die lives; a die
// that gained groups since may answer a key that had none, so the list is made again then,
// and for another die. A die is only compared, never used through the list.
//
// The list is the die's as it stands: the same die (address), as many groups, the same last
// group (a new die may take the place of a deleted one at the same address, with as many
// groups), and the same shape (a number the caller makes its list from, e.g. an index count;
// 0 where it has none). A null die has no list: it is made on every call. The builder that
// owns a list also forgets it whenever it builds groups into a die.
#ifndef FABGEN3_DIE_GROUP_LIST_H
#define FABGEN3_DIE_GROUP_LIST_H

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "fabgen_unified_base_export.h"

// GROUP: ASMDB_ARCH_GROUP_STD or ASMDB_ARCH_GROUP_CALC (the finder of that kind looks up).
template <class GROUP>
class FABGEN3_DIE_GROUP_LIST {
  static_assert(std::is_same<GROUP, ASMDB_ARCH_GROUP_STD>::value || std::is_same<GROUP, ASMDB_ARCH_GROUP_CALC>::value,
                "a list of STD or CALC groups");

 public:
  struct ENTRY {
    GROUP* group;  // null: not on the die when listed
    ASMDB_ARCH_GROUP_TYPE type;
    int index;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type;
    uint32_t instances;  // the instances the caller walks (0 where it has no such count)
  };
  // Requests of one pass (find) beyond this many are looked up every time.
  static constexpr std::size_t MAX_REQUESTS = 1u << 16;

  // The die's group of that key: its finder of the list's kind (null: none).
  static GROUP* look_up(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    if constexpr (std::is_same<GROUP, ASMDB_ARCH_GROUP_STD>::value)
      return fabgen_find_arch_group_std(die, type, index, block_type);
    else
      return fabgen_find_arch_group_calc(die, type, index, block_type);
  }

  // Whether the list was made for this die as it stands and for that shape.
  bool is_for(const ASMDB_DIE* die, int64_t shape = 0) const {
    if (!m_made || die == nullptr || die->get_serial() != m_serial || shape != m_shape) return false;
    const unsigned num_groups = die->get_num_arch_groups();
    return num_groups == m_num_groups && last_group_of(die, num_groups) == m_last_group;
  }
  // The list for the die as it stands and that shape: the one kept when it is for them
  // (is_for), else the one fill(*this) makes from an empty list (with add).
  template <class FILL>
  const std::vector<ENTRY>& get(ASMDB_DIE* die, int64_t shape, FILL&& fill) {
    if (!is_for(die, shape)) {
      start(die, shape);
      fill(*this);
    }
    return m_entries;
  }
  // Lists the group of that key on the die the list is being made for (found now).
  void add(ASMDB_ARCH_GROUP_TYPE type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, uint32_t instances = 0) {
    m_entries.push_back(ENTRY{look_up(m_die, type, index, block_type), type, index, block_type, instances});
  }
  const std::vector<ENTRY>& entries() const { return m_entries; }
  // Forgets the list (the groups are being built anew, maybe on a die at the same address).
  void forget() {
    m_entries.clear();
    m_made = false;
    m_die = nullptr;
    m_shape = 0;
    m_num_groups = 0;
    m_last_group = nullptr;
    m_next = 0;
  }
  // The entry's group: the one listed, else looked up again (null while still missing), for
  // callers whose missing group is reported on every use.
  static GROUP* group_of(ASMDB_DIE* die, const ENTRY& entry) {
    return entry.group != nullptr ? entry.group : look_up(die, entry.type, entry.index, entry.block_type);
  }

  // A pass that asks for its groups one by one, the same groups in the same order on every
  // file: start_pass(), then find() for each. The n-th request of a pass is answered by the
  // n-th entry when its key is the same (three compares), else looked up afresh.
  void start_pass() { m_next = 0; }
  GROUP* find(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    if (die == nullptr) return nullptr;
    if (!is_for(die)) start(die, 0);
    if (m_next < m_entries.size()) {
      ENTRY& entry = m_entries[m_next++];
      if (entry.type != type || entry.index != index || entry.block_type != block_type)
        entry = ENTRY{look_up(die, type, index, block_type), type, index, block_type, 0};
      return entry.group;
    }
    GROUP* group = look_up(die, type, index, block_type);
    if (m_entries.size() < MAX_REQUESTS) {
      m_entries.push_back(ENTRY{group, type, index, block_type, 0});
      ++m_next;
    }
    return group;
  }

 private:
  static const ASMDB_ARCH_GROUP_BASE* last_group_of(const ASMDB_DIE* die, unsigned num_groups) {
    return num_groups != 0 ? die->get_arch_group(num_groups - 1) : nullptr;
  }
  // An empty list for the die as it stands now.
  void start(ASMDB_DIE* die, int64_t shape) {
    m_entries.clear();
    m_made = true;
    m_die = die;
    m_serial = die != nullptr ? die->get_serial() : 0;
    m_shape = shape;
    m_num_groups = die != nullptr ? die->get_num_arch_groups() : 0;
    m_last_group = die != nullptr ? last_group_of(die, m_num_groups) : nullptr;
    m_next = 0;
  }

  std::vector<ENTRY> m_entries;
  bool m_made = false;
  // The die the list was made for, as it was then, and the caller's shape.
  ASMDB_DIE* m_die = nullptr;
  unsigned long long m_serial = 0;  // the die's: another die may take a deleted one's address
  int64_t m_shape = 0;
  unsigned m_num_groups = 0;
  const ASMDB_ARCH_GROUP_BASE* m_last_group = nullptr;
  std::size_t m_next = 0;  // the next request of a pass
};

#endif  // FABGEN3_DIE_GROUP_LIST_H
