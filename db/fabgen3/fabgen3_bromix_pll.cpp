#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_pll"
#include "fabgen3_bromix_pll.h"

#include "fabgen3_common.h"
#include "fabgen3_veska.h"

namespace {

const FABGEN3_PREFIX_RUN kVeskaCffRuns[] = {
    {"SW_P_CFF", 0},
};

}  // namespace

void FABGEN3_BROMIX_PLL_BUILDER::build_veska_pll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info,
                                                        FABGEN3_VESKA_RBA_COORD_MAP* rba_coord_map) {
  (void)die;
  (void)block_info;
  (void)rba_coord_map;
}

bool FABGEN3_BROMIX_PLL_BUILDER::read_veska_rba_cff_pll(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                        ASMDB_DIE* die) {
  (void)die;
  CERR << "P_CFF"
       << "\n";
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cff_prefix, kVeskaCffRuns,
                                  sizeof(kVeskaCffRuns) / sizeof(kVeskaCffRuns[0]));
}
