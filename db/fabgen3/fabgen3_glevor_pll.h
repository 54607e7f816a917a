// GLEVOR PLL builder: the arch groups of the fast (block type 42) and general (block type 44)
// PLLs, one instance per PLL of the kind, and the "P_CFF" reader. The groups are made by the
// PLL group engine the other families share (fabgen3_bromix_pll).
#ifndef FABGEN3_GLEVOR_PLL_H
#define FABGEN3_GLEVOR_PLL_H

#include <string>

#include "fabgen_unified_base_export.h"

class FABGEN3_GLEVOR_RBA_COORD_MAP;

// Fields set by the family builder at creation; the builder owns nothing.
class FABGEN3_GLEVOR_PLL_BUILDER {
 public:
  // Build phase: each step for the fast PLLs, then the general ones; the DPA divider last.
  void build_glevor_pll_groups(ASMDB_DIE* die);
  // The groups every PLL has, with `num_counters` output counters.
  void build_common_pll_groups(ASMDB_DIE* die, int count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                               unsigned num_counters);
  void build_veska_pll_inverter_groups(ASMDB_DIE* die, int count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_pll_delay_groups(ASMDB_DIE* die, int count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_analog_groups(ASMDB_DIE* die, int count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // The 13 input interconnect groups of the kind.
  void build_leim_groups(ASMDB_DIE* die, int count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // The usage-mode and feedback-select groups of `count` PLLs of the block type; on devices
  // 300 and 303 two feedback-select bits of the fast PLLs of ICD indices 6 and 7 are marked.
  void build_usage_mode_groups(ASMDB_DIE* die, int count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // The DPA divider of the fast PLLs.
  void build_mpll_hssi_features_groups(ASMDB_DIE* die, int count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // "$CFF" reader (chain protocol): the "P_CFF" lines at the head of the section, each
  // addressed to its PLL by the coordinate map's line lookup.
  bool read_glevor_rba_cff_pll(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // The bits every PLL kind shares (control, lock detect, regulator, VCO): true when the bit
  // is one of them (recorded or dropped).
  bool read_common_rba_cff_pll(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, std::string bit_name,
                               std::string field_name, int pll_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
  FABGEN_UNIFIED_BUILDER* m_unified_builder = nullptr;      // not owned
  FABGEN3_GLEVOR_RBA_COORD_MAP* m_rba_coord_map = nullptr;  // not owned
};

#endif  // FABGEN3_GLEVOR_PLL_H
