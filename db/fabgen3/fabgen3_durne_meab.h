// DURNE MEAB block builder: the embedded-memory arch groups (block type 38), one set for the
// block type whatever the number of MEABs, and the block's "$CRAM" reader. Reused by PELTRA.
#ifndef FABGEN3_DURNE_MEAB_H
#define FABGEN3_DURNE_MEAB_H

#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_MEAB_BUILDER {
 public:
  static constexpr int MEAB_BLOCK_TYPE = 38;

  // Build phase: the 60 MEAB groups and their 22 default settings (block description 38
  // already added).
  void build_meab_groups(ASMDB_DIE* die);
  // "$CRAM" reader (chain protocol): the "DURNE_MEAB" lines from the current one on; true
  // while a line of the section that it did not take is waiting.
  bool read_rba_cram_meab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_DURNE_MEAB_H
