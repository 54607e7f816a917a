// DURNE DLL builder (also used by PELTRA): the one delay-locked loop of the die, described by
// single-instance groups in block types 47 (the DLL), 48 and 49 (its two offset controls) and
// 94 (the clock split), and the "$CRAM" reader of the "DURNE_DLL_CLK_SPLIT" and "DURNE_DLL"
// lines. A plain record that the family builder fills; neither operation reads its fields.
#ifndef FABGEN3_DURNE_DLL_H
#define FABGEN3_DURNE_DLL_H

#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_DLL_BUILDER {
 public:
  // Build phase: the 40 DLL groups and their two defaults (the description of block type 47
  // is given and not read).
  void build_dll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info);
  // "$CRAM" reader (chain protocol): true while a line of the section is waiting.
  bool read_rba_cram_dll(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_DURNE_DLL_H
