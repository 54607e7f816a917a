// VESKA MEAB block builder: its arch groups and its $CRAM reader. Reused by NIXOR and GLEVOR.
#ifndef FABGEN3_VESKA_MEAB_H
#define FABGEN3_VESKA_MEAB_H

#include "fabgen_unified_base_export.h"

class FABGEN3_VESKA_MEAB_BUILDER {
 public:
  virtual ~FABGEN3_VESKA_MEAB_BUILDER() {}

  // Build phase: every MEAB arch group, added to the die (block description already added).
  void build_meab_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info);
  // $CRAM reader (chain protocol): takes the runs of lines it owns; true while a line of
  // the section that it did not take is waiting.
  bool read_rba_cram_meab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Filled in by the family builder.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_VESKA_MEAB_H
