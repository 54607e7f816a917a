// The hole filling that the two-stage input groups of the LAB, MLAB, MAC, MEAB and MRAM
// share: after the first-stage lines, every LAB line that no first-stage bit reached (its
// aux entry still -1) becomes a hole (-2) in the aux and the selection mux. It runs over
// every input group of the die on every file, so the passes over the entries are tight
// loops left out of the fuzz build's coverage; the callers make the reports (covered).
#ifndef FABGEN3_INPUT_HOLES_H
#define FABGEN3_INPUT_HOLES_H

#include "fabgen_unified_base_export.h"

// The first line from `from` on, before `lines`, where one of the two muxes holds -1 and
// the other does not; `lines` when there is none.
unsigned fabgen3_next_unmatched_hole(const ASMDB_MUX& aux, const ASMDB_MUX& selection, unsigned from, unsigned lines);
// Every line before `lines` whose aux entry is -1 becomes -2 in both muxes; answers how many.
unsigned fabgen3_fill_input_holes(ASMDB_MUX& aux, ASMDB_MUX& selection, unsigned lines);

#endif  // FABGEN3_INPUT_HOLES_H
