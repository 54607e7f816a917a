// VESKA control-block builder: the control-block arch groups (block type 7) and their
// $CRAM reader.
#ifndef FABGEN3_VESKA_CB_H
#define FABGEN3_VESKA_CB_H

#include "fabgen_unified_base_export.h"

class FABGEN3_VESKA_CB_BUILDER {
 public:
  virtual ~FABGEN3_VESKA_CB_BUILDER() {}

  // Build phase: the control-block arch groups.
  void build_cb_groups(ASMDB_DIE* die);
  // $CRAM reader (chain protocol), last of the VESKA chain.
  bool read_rba_cram_cb(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);

  // Filled in by the family builder.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_VESKA_CB_H
