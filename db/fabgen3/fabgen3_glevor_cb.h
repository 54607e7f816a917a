// GLEVOR control-block builder: the control-block groups (block type 7) and the "WB_SEL"
// lines of "$CRAM", whose bits are default bits of the die. Twelve control-block inputs are
// reached from the core through two-stage LEIMs: each has a LEIM group (first stage of 14
// muxes, second stage of 2, over 42 LAB lines) and an invert group. The IO builder's
// "$CRAM" reader places their bits through its control-block handlers (defined in
// fabgen3_glevor_cb.cpp).
#ifndef FABGEN3_GLEVOR_CB_H
#define FABGEN3_GLEVOR_CB_H

#include "fabgen_unified_base_export.h"

// Fields set by the family builder at creation.
class FABGEN3_GLEVOR_CB_BUILDER {
 public:
  virtual ~FABGEN3_GLEVOR_CB_BUILDER() {}

  // Build phase: per input, its LEIM group and its invert group (bit missing).
  void build_cb_groups(ASMDB_DIE* die);
  // "$CRAM" reader (chain protocol): each "WB_SEL" line's token is dropped and its bit
  // address becomes a default bit of the die.
  bool read_rba_cram_cb(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);

  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_GLEVOR_CB_H
