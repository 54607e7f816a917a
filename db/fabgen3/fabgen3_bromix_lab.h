// BROMIX LAB and MLAB block builder: the LAB (block type 17) and MLAB (block type 19) block
// descriptions and arch groups, the "$BLOCKS" reader of their "L" and "ML" rows, and their
// "$CRAM" readers. Reused by SORVIK and MOLTA.
#ifndef FABGEN3_BROMIX_LAB_H
#define FABGEN3_BROMIX_LAB_H

#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_LAB_BUILDER {
 public:
  FABGEN3_BROMIX_LAB_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt);
  virtual ~FABGEN3_BROMIX_LAB_BUILDER();
  FABGEN3_BROMIX_LAB_BUILDER(const FABGEN3_BROMIX_LAB_BUILDER&) = delete;
  FABGEN3_BROMIX_LAB_BUILDER& operator=(const FABGEN3_BROMIX_LAB_BUILDER&) = delete;

  // Build phase: block descriptions 17 and 19 (constructed with `count`), the LAB and MLAB
  // labelled muxes and every LAB and MLAB arch group, added to the die.
  void build_asmdb_for_lab_and_mlab(ASMDB_DIE* die, unsigned count);
  // "$BLOCKS" reader: takes the waiting line as present, then the run of "L" rows and the
  // run of "ML" rows; the more-lines flag of its last read, true when it took no row.
  bool read_rba_blocks_lab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$CRAM" readers (chain protocol): the LAB runs and the MLAB runs, each in its order.
  bool read_rba_cram_lab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  bool read_rba_cram_mlab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  ASMDB_DIRT_INNER* m_dirt;
};

#endif  // FABGEN3_BROMIX_LAB_H
