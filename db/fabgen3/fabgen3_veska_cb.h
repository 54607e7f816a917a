// VESKA control-block builder: the control-block arch groups (block type 7) and their
// $CRAM reader. The control block has twelve inputs, each a two-stage local interconnect
// mux (LEIM) over fifteen routing wires followed by a programmable inverter; an input is
// addressed in the RBA file by its row (0 to 3) and index.
//
// The engine below serves every control block of this kind: NIXOR's has eighteen inputs
// and rows 0 to 4 (fabgen3_nixor_cb). A family gives its inputs as a table.
#ifndef FABGEN3_VESKA_CB_H
#define FABGEN3_VESKA_CB_H

#include "fabgen_unified_base_export.h"

// What a "CBI_INV" line of an input records.
enum FABGEN3_CB_INVERT_RECORD {
  FABGEN3_CB_INVERT_ADDRESS,         // the line's bit address on the invert group
  FABGEN3_CB_INVERT_MISSING,         // the missing-bit marker -3 on the invert group
  FABGEN3_CB_INVERT_MISSING_FORCED,  // the same, and the address as a forced bit of the die
};

// One control-block input: its LEIM and invert group types, the row and index by which LEIM
// lines address it, the number of its invert bit and what that bit's line records.
struct FABGEN3_CB_INPUT {
  int leim_type;
  int invert_type;
  unsigned row;
  unsigned index;
  unsigned invert_bit;
  FABGEN3_CB_INVERT_RECORD invert_record;
};

// A family's control block: its inputs in the order their groups are created, and the source
// path its reports carry.
struct FABGEN3_CB_LAYOUT {
  const FABGEN3_CB_INPUT* inputs;
  unsigned num_inputs;
  const char* report_path;
};

// Build phase: per input, its LEIM group (STD, two stages: a first stage of 6 settings
// mapped over an aux mux of the 15 wires, a selection mux of the 15 wires, a second stage of
// 2 bits) and its one-bit invert group (DUMB), each name to the progress log first.
void fabgen3_build_cb_groups(const FABGEN3_CB_LAYOUT& layout, ASMDB_DIE* die);
// The LEIM group at (row, index); null when the pair names none: reported for a row above 4
// and for an index above 3 in rows 0 to 3, silent otherwise.
ASMDB_ARCH_GROUP_STD* fabgen3_get_cb_leim_arch_group_std(const FABGEN3_CB_LAYOUT& layout, ASMDB_DIE* die,
                                                         unsigned index, unsigned row);
// $CRAM reader (chain protocol): the runs "CB_LEIM_1", "CB_LEIM_2A", "CB_LEIM_2B", "WB_SEL"
// and "CBI_INV", in this order. All inputs share one LEIM record (mux id 0) and one
// numbering of first-stage triples for the call.
bool fabgen3_read_rba_cram_cb(const FABGEN3_CB_LAYOUT& layout, FABGEN_RBA_FILE& file,
                              FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);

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
