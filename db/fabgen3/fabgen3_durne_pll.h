// DURNE PLL builder (PELTRA uses it unchanged): the PLL groups of the left/right PLLs (block
// type 42, "DURNE_LR_FPLL" lines) and the top/bottom PLLs (block type 44, "DURNE_TB_GPLL"),
// built and read through the shared PLL engine (fabgen3_bromix_pll). No operation reads a member.
#ifndef FABGEN3_DURNE_PLL_H
#define FABGEN3_DURNE_PLL_H

#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_PLL_BUILDER {
 public:
  // Build phase: the PLL groups of block type 42 (seven counters) on the first description
  // and of block type 44 (ten counters) on the second.
  void build_pll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info_42, ASMDB_BLOCK_INFO* block_info_44);
  // The groups every PLL block type has, with `num_counters` output counters.
  void build_common_pll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                               unsigned num_counters);
  // "$CRAM" reader (chain protocol): true while a line of the section is waiting.
  bool read_rba_cram_pll(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_DURNE_PLL_H
