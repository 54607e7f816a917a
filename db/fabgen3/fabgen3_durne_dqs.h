// DURNE DQS logic builder. Its maps and groups are not built yet: the build operation adds
// nothing, and the "$CRAM" readers take the lines of their blocks and set nothing.
#ifndef FABGEN3_DURNE_DQS_H
#define FABGEN3_DURNE_DQS_H

#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_DQS_BUILDER {
 public:
  FABGEN3_DURNE_DQS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                            ASMDB_DIRT* dirt);
  // Not virtual: the family builder destroys it as this class.
  ~FABGEN3_DURNE_DQS_BUILDER() {}
  FABGEN3_DURNE_DQS_BUILDER(const FABGEN3_DURNE_DQS_BUILDER&) = delete;
  FABGEN3_DURNE_DQS_BUILDER& operator=(const FABGEN3_DURNE_DQS_BUILDER&) = delete;

  // Build phase: the DQS group families; descriptions 51, 196 and 177.
  void build_dqs_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_51, ASMDB_BLOCK_INFO* info_196,
                        ASMDB_BLOCK_INFO* info_177);
  // "$CRAM" readers (chain protocol): true while a line of the section is waiting.
  bool read_rba_cram_dqs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  bool read_rba_cram_leveling(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  const DEV_PAD_INFO* m_pad_info;
  ASMDB_DIRT* m_dirt;
};

#endif  // FABGEN3_DURNE_DQS_H
