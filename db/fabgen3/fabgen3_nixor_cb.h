// NIXOR control-block builder: the interface of the NIXOR control block (block type 7).
// Its eighteen inputs are built and read like the VESKA control block's (the engine of
// fabgen3_veska_cb): each a two-stage routing mux over fifteen wires, addressed by a row (0
// to 4) and an index, and a programmable invert bit numbered 0 to 17. Six of the invert
// bits do not exist on the device: their lines record the missing-bit marker, three of them
// also a forced bit of the die.
#ifndef FABGEN3_NIXOR_CB_H
#define FABGEN3_NIXOR_CB_H

#include "fabgen_unified_base_export.h"

class FABGEN3_NIXOR_CB_BUILDER {
 public:
  virtual ~FABGEN3_NIXOR_CB_BUILDER() {}

  // Build phase: per input, in table order, its routing-mux group and its invert group.
  void build_cb_groups(ASMDB_DIE* die);
  // The routing-mux group of the input at (row, index); null when the pair names none
  // (reported for a row above 4 and for an index above 3 in rows 0 to 3; row 4 has the
  // indices 0 and 1 and gives null silently for any other).
  ASMDB_ARCH_GROUP_STD* get_leim_arch_group_std(ASMDB_DIE* die, unsigned index, unsigned row) const;
  // $CRAM reader (chain protocol), after the clock spine and before the DIM lines: the
  // "CB_LEIM_1", "CB_LEIM_2A", "CB_LEIM_2B", "WB_SEL" and "CBI_INV" runs.
  bool read_rba_cram_cb(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);

  // Filled in by the family builder.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_NIXOR_CB_H
