// Completion of partly populated interface LEIM groups, shared by the IO builders' fill-ins
// (fabgen3_bromix_io_fill_in.cpp) and the DQS logic builders' (fabgen3_dqs_logic_shared.cpp):
// the RBA file names only the line entries and first-stage settings that exist, so the rest
// become holes (-2) and missing settings (-3). These passes run over every interface group
// on every file, so each mux is rewritten in one loop (ASMDB_MUX::replace_values*) and the
// groups are found once per die (FABGEN3_FILL_IN_GROUPS).
#ifndef FABGEN3_IO_LEIM_FILL_IN_H
#define FABGEN3_IO_LEIM_FILL_IN_H

#include <cstddef>

#include "fabgen_unified_base_export.h"

// Expected missing first-stage settings meaning "as many as are set".
constexpr unsigned FABGEN3_LEIM_AS_MANY_AS_SET = 0xFFFFFFFFu;

// The entries the hole pass covers when the two muxes differ in size (itself reported):
// every entry of the first (the IO groups), or only those both muxes have (the DQS logic).
enum FABGEN3_LEIM_HOLE_SPAN { FABGEN3_LEIM_HOLES_OVER_FIRST, FABGEN3_LEIM_HOLES_OVER_BOTH };

// Marks the entries unset in `first` as holes, in `second` too where it has the entry, and
// answers their number; the first mux decides. Reported, under `path`: sizes that differ
// (`size_text`), then each entry both muxes have that is unset in only one (`hole_text`),
// in entry order.
unsigned fabgen3_leim_mark_holes(ASMDB_MUX& first, ASMDB_MUX& second, FABGEN3_LEIM_HOLE_SPAN span,
                                 const char* size_text, const char* hole_text, const char* path);

// Marks the unset first-stage settings (slot 0) of instances 0 to `count` - 1 as missing and
// checks each instance's number (FABGEN3_LEIM_AS_MANY_AS_SET: as many as are set). An
// instance without a first stage is passed over, reported with `no_mux_text` unless null.
void fabgen3_leim_mark_missing(ASMDB_ARCH_GROUP_STD& group, unsigned count, unsigned expected_missing,
                               const char* no_mux_text, const char* path);

// The two heterogeneous stages (slots 0 and 1) of an instance; false when it has no such pair.
bool fabgen3_leim_heterogeneous_stages(const ASMDB_ARCH_GROUP_STD& group, unsigned instance,
                                       ASMDB_HETEROGENEOUS_ENCODED_MUX** first,
                                       ASMDB_HETEROGENEOUS_ENCODED_MUX** second);

// The STD groups a fill-in pass completes, found once per die. The pass asks for the same
// groups in the same order on every file, so the n-th request of a pass is answered by the
// n-th group found before when its key is the same (three compares), else looked up afresh.
// A die of another address or group count is another die: everything is forgotten. The
// builder that owns it calls forget() when it adds its groups to a new die (which may take
// a deleted one's address).
class FABGEN3_FILL_IN_GROUPS {
 public:
  // Requests of one pass beyond this many are looked up every time.
  static constexpr std::size_t MAX_GROUPS = 1u << 16;

  void forget() {
    m_die = nullptr;
    m_num_groups = 0;
    m_groups.clear();
    m_next = 0;
  }
  // Starts a pass: the next request is its first.
  void start() { m_next = 0; }
  // The first STD group of the die with that key (fabgen_find_arch_group_std); null: none.
  ASMDB_ARCH_GROUP_STD* find(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    if (die == nullptr) return nullptr;
    if (die != m_die || die->get_num_arch_groups() != m_num_groups) {
      forget();
      m_die = die;
      m_num_groups = die->get_num_arch_groups();
    }
    if (m_next < m_groups.size()) {
      FOUND& found = m_groups[m_next++];
      if (found.type != type || found.index != index || found.block_type != block_type)
        found = FOUND{type, index, block_type, fabgen_find_arch_group_std(die, type, index, block_type)};
      return found.group;
    }
    ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, type, index, block_type);
    if (m_groups.size() < MAX_GROUPS) {
      m_groups.push_back(FOUND{type, index, block_type, group});
      ++m_next;
    }
    return group;
  }

 private:
  struct FOUND {
    ASMDB_ARCH_GROUP_TYPE type;
    int index;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type;
    ASMDB_ARCH_GROUP_STD* group;
  };
  ASMDB_DIE* m_die = nullptr;
  unsigned m_num_groups = 0;
  MEM_VECTOR<FOUND> m_groups;
  std::size_t m_next = 0;
};

#endif  // FABGEN3_IO_LEIM_FILL_IN_H
