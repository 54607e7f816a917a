// VESKA control-block builder: the control-block arch groups (block type 7) and their
// $CRAM reader. The control block has twelve inputs, each a two-stage local interconnect
// mux (LEIM) over fifteen routing wires followed by a programmable inverter; an input is
// addressed in the RBA file by its row (0 to 3) and index.
#ifndef FABGEN3_VESKA_CB_H
#define FABGEN3_VESKA_CB_H

#include "fabgen_unified_base_export.h"

class FABGEN3_VESKA_CB_BUILDER {
 public:
  virtual ~FABGEN3_VESKA_CB_BUILDER() {}

  // Build phase: per input, its LEIM group and its invert group.
  void build_cb_groups(ASMDB_DIE* die);
  // The LEIM group of the input at (row, index); null when the pair names none (reported
  // for an index above 3 in rows 0 to 3 and for a row above 4).
  ASMDB_ARCH_GROUP_STD* get_leim_arch_group_std(ASMDB_DIE* die, unsigned index, unsigned row) const;
  // $CRAM reader (chain protocol), last of the VESKA chain: the "CB_LEIM_1", "CB_LEIM_2A",
  // "CB_LEIM_2B", "WB_SEL" and "CBI_INV" runs.
  bool read_rba_cram_cb(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);

  // Filled in by the family builder.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_VESKA_CB_H
