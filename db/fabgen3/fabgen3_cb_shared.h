// What the configuration-block builders of BROMIX and SORVIK (fabgen3_bromix_cb.cpp,
// fabgen3_sorvik_cb.cpp) share: the row and signal shapes of their tables, the creation of the
// rows' groups, the clock-mux destinations, the interface-line writes and the completion of
// the interface groups. Each family keeps its own tables, row name ("HIOR", "VIO") and
// populated-line count. Included after fabgen3_common.h: reports and allocations carry the
// includer's path, so each source file has its own copy (internal linkage).
#ifndef FABGEN3_CB_SHARED_H
#define FABGEN3_CB_SHARED_H

#include <cstddef>
#include <string>

#include "fabgen3_bromix_cb.h"
#include "fabgen3_bromix_interface_leim.h"

// One group of the configuration block, in the order of creation: its progress-log text
// (written as it is, then "\n" unless the text ends in one), an interface LEIM group or a
// programmable inverter, the group type and the block type.
struct FABGEN3_CB_GROUP_ROW {
  const char* name;
  bool leim;  // else an invert group
  int type;
  int block_type;
};

// An interface signal: the text a node name contains and the interface group it selects.
// Type 0: a signal that is taken and ignored.
struct FABGEN3_CB_SIGNAL {
  const char* word;
  int type;
  int block_type;
};

static inline ASMDB_ARCH_GROUP_TYPE fabgen3_cb_group_type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
static inline ASMDB_ARCH_GROUP_BLOCK_TYPE fabgen3_cb_block(int b) {
  return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b);
}

// Writes each row's progress line, then has `build(leim, type, block type)` create its group.
template <std::size_t N, class BUILD>
static inline void fabgen3_build_cb_rows(const FABGEN3_CB_GROUP_ROW (&rows)[N], BUILD build) {
  for (const FABGEN3_CB_GROUP_ROW& row : rows) {
    CERR << row.name;
    const std::string name(row.name);
    if (name.empty() || name.back() != '\n') CERR << "\n";
    build(row.leim, fabgen3_cb_group_type(row.type), fabgen3_cb_block(row.block_type));
  }
}

// An interface LEIM group over the `num_lab_lines` LAB lines of the row: the populated
// lines three to a first-stage setting, whatever the count, and the second-stage settings.
static inline void fabgen3_build_cb_leim(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_TYPE type,
                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned num_lab_lines,
                                         unsigned populated_lines, unsigned second_stage_settings) {
  const unsigned n = num_lab_lines;
  ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, count, 2u, -1, block_type);
  fabgen3_add_interface_leim_muxes(group, n, (n - (n - populated_lines) + 2) / 3, second_stage_settings);
  die->add_arch_group(group);
}

// Whether a clock-mux line's destination is one of the configuration-block clocks (tested in
// the order "RU_CLK", "ED_CLK", "SPI_DCLKO"); reported when it is none.
static inline bool fabgen3_cb_clkmux_destination_known(const std::string& func_name) {
  static const char* const kClocks[] = {"RU_CLK", "ED_CLK", "SPI_DCLKO"};
  for (const char* clock : kClocks)
    if (func_name.find(clock) != std::string::npos) return true;
  FABGEN3_REPORT("unsupported CONFIG CLKMUX");
  return false;
}

// The signal of an interface line: the first whose text the node name contains; null for none.
template <std::size_t N>
static inline const FABGEN3_CB_SIGNAL* fabgen3_find_cb_signal(const FABGEN3_CB_SIGNAL (&signals)[N],
                                                              const std::string& func_name) {
  for (const FABGEN3_CB_SIGNAL& signal : signals)
    if (func_name.find(signal.word) != std::string::npos) return &signal;
  return nullptr;
}

// The signal's interface group (unindexed); null for no signal.
static inline ASMDB_ARCH_GROUP_STD* fabgen3_cb_signal_group(ASMDB_DIE* die, const FABGEN3_CB_SIGNAL* signal) {
  if (signal == nullptr) return nullptr;
  return fabgen_find_arch_group_std(die, fabgen3_cb_group_type(signal->type), -1, fabgen3_cb_block(signal->block_type));
}

// Sets an interface line's bit on the signal's group: a first-stage line (LAB lines given) at
// the setting the group's cache numbers its triple with, a second-stage one at `setting`. The
// cache is the group's whatever the node name holds besides the signal's text: a name read as
// the signal ("CTRLBLK_RU_CLK_X") numbers its triple among the signal's lines and replaces no
// other line's setting.
static inline void fabgen3_set_cb_interface_line(ASMDB_ARCH_GROUP_STD* group, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                 const FABGEN3_CB_SIGNAL& signal,
                                                 FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map, unsigned* line_indices,
                                                 unsigned setting) {
  FABGEN_MUX_INDEX_CACHE* cache = nullptr;
  if (line_indices != nullptr) {
    if (!FABGEN3_CHECK(index_cache_map != nullptr, "index_cache_map != NULL")) return;
    cache = fabgen3_lookup_cb_index_cache(signal.type, signal.block_type, index_cache_map);
  }
  fabgen3_set_interface_leim_line(group, 0, cache, parser->get_cram_bit_address(), line_indices, setting);
}

// Completes the interface groups in the order given, once the first-stage lines are read:
// the row's LAB lines past the populated ones are holes. The cache map should hold one cache
// per group (`size_text` reports another size).
template <std::size_t N>
static inline void fabgen3_fill_in_cb_leim_groups(FABGEN3_BROMIX_IO_BUILDER& io, ASMDB_DIE* die,
                                                  FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map,
                                                  const FABGEN3_CB_SIGNAL (&groups)[N], unsigned num_lab_lines,
                                                  unsigned populated_lines, const char* size_text) {
  FABGEN3_CHECK(index_cache_map != nullptr && index_cache_map->size() == N, size_text);
  for (const FABGEN3_CB_SIGNAL& group : groups)
    io.fill_in_half_populated_leim_archgroup(die, fabgen3_cb_group_type(group.type), -1,
                                             fabgen3_cb_block(group.block_type), 1, num_lab_lines - populated_lines, 0);
}

#endif  // FABGEN3_CB_SHARED_H
