// DURNE configuration-block builder. Its groups are not built yet: the build operation adds nothing, and the
// "$CRAM" reader takes the lines of its blocks and sets nothing.
#ifndef FABGEN3_DURNE_CB_H
#define FABGEN3_DURNE_CB_H

#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_CB_BUILDER {
 public:
  // Build phase: the configuration-block groups of block type 9 (a description of block type 9
  // given).
  void build_cb_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info);
  // "$CRAM" reader (chain protocol): true while a line of the section is waiting.
  bool read_rba_cram_cb(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_DURNE_CB_H
