// DURNE on-chip-termination builder. Its termination data and groups are not built yet: the
// build operation adds nothing, and the "$CRAM" reader takes the lines of its blocks and sets
// nothing.
#ifndef FABGEN3_DURNE_OCT_H
#define FABGEN3_DURNE_OCT_H

#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_OCT_BUILDER {
 public:
  // A null tree node is reported ("this->m_dirt != NULL").
  FABGEN3_DURNE_OCT_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                            ASMDB_DIRT* dirt);

  // Build phase: the termination groups of block types 99 and 100; descriptions 99 and 100.
  void build_oct_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_99, ASMDB_BLOCK_INFO* info_100);
  // "$CRAM" reader (chain protocol): true while a line of the section is waiting.
  bool read_rba_cram_oct(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  const DEV_PAD_INFO* m_pad_info;
  ASMDB_DIRT* m_dirt;
};

#endif  // FABGEN3_DURNE_OCT_H
