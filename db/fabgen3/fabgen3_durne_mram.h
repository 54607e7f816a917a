// DURNE MRAM block builder: the large-RAM arch groups (block type 39), one set for the block
// type whatever the number of MRAMs, and the block's "$CRAM" reader. Reused by PELTRA.
#ifndef FABGEN3_DURNE_MRAM_H
#define FABGEN3_DURNE_MRAM_H

#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_MRAM_BUILDER {
 public:
  static constexpr int MRAM_BLOCK_TYPE = 39;

  // Build phase: the 57 MRAM groups and their 23 default settings (block description 39
  // already added).
  void build_mram_groups(ASMDB_DIE* die);
  // "$CRAM" reader (chain protocol): the "DURNE_MRAM" lines from the current one on; true
  // while a line of the section that it did not take is waiting.
  bool read_rba_cram_mram(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_DURNE_MRAM_H
