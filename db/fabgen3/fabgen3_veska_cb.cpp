#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_veska_cb"
#include "fabgen3_veska_cb.h"

#include "fabgen3_common.h"
#include "fabgen3_veska.h"

namespace {

// Phases of the control-block reader, in order.
const FABGEN3_PREFIX_RUN kCramRuns[] = {
    {"CB_LEIM_1", 0}, {"CB_LEIM_2A", 1}, {"CB_LEIM_2B", 2}, {"WB_SEL", 3}, {"CBI_INV", 4},
};

}  // namespace

void FABGEN3_VESKA_CB_BUILDER::build_cb_groups(ASMDB_DIE* die) { (void)die; }

bool FABGEN3_VESKA_CB_BUILDER::read_rba_cram_cb(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cram_prefix, kCramRuns,
                                  sizeof(kCramRuns) / sizeof(kCramRuns[0]));
}
