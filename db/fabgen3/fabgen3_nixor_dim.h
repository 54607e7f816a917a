// NIXOR DIM reader: the DIM lines of the NIXOR "$CRAM" section. Every DIM line's bit is a
// default bit of the die; the reader creates no arch group and has no build phase.
#ifndef FABGEN3_NIXOR_DIM_H
#define FABGEN3_NIXOR_DIM_H

#include "fabgen_unified_base_export.h"

class FABGEN3_NIXOR_DIM_BUILDER {
 public:
  virtual ~FABGEN3_NIXOR_DIM_BUILDER() {}

  // $CRAM reader (chain protocol), last of the NIXOR chain: the runs "R_DIM_V4_2A",
  // "R_DIM_V4_2B", "R_DIM_H4_2A" and "R_DIM_H4_2B", in this order; each line's fields are
  // skipped and its bit address added to the die's default bits, duplicates kept.
  bool read_rba_cram_dim(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Filled in by the family builder.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
};

#endif  // FABGEN3_NIXOR_DIM_H
