// GLEVOR PLL builder: the fast (block type 42) and general (block type 44) PLL groups and the
// "P_CFF" reader. So far it builds no groups and its reader takes the "P_CFF" lines without
// setting bits; the groups come with the PLL builder's own work.
#ifndef FABGEN3_GLEVOR_PLL_H
#define FABGEN3_GLEVOR_PLL_H

#include "fabgen_unified_base_export.h"

class FABGEN3_GLEVOR_RBA_COORD_MAP;

// Fields set by the family builder at creation; the builder owns nothing.
class FABGEN3_GLEVOR_PLL_BUILDER {
 public:
  // Build phase: the fast PLLs' groups, then the general PLLs'.
  void build_glevor_pll_groups(ASMDB_DIE* die);
  // The usage-mode groups of `count` PLLs of the block type.
  void build_usage_mode_groups(ASMDB_DIE* die, int count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // "$CFF" reader (chain protocol): "P_CFF".
  bool read_glevor_rba_cff_pll(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
  FABGEN_UNIFIED_BUILDER* m_unified_builder = nullptr;      // not owned
  FABGEN3_GLEVOR_RBA_COORD_MAP* m_rba_coord_map = nullptr;  // not owned
};

#endif  // FABGEN3_GLEVOR_PLL_H
