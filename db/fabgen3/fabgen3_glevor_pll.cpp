#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_pll"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_glevor_pll.h"

#include "fabgen3_rba_frame.h"

void FABGEN3_GLEVOR_PLL_BUILDER::build_glevor_pll_groups(ASMDB_DIE* die) { (void)die; }

void FABGEN3_GLEVOR_PLL_BUILDER::build_usage_mode_groups(ASMDB_DIE* die, int count,
                                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  (void)die;
  (void)count;
  (void)block_type;
}

bool FABGEN3_GLEVOR_PLL_BUILDER::read_glevor_rba_cff_pll(FABGEN_RBA_FILE& file,
                                                         FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  (void)die;
  static const FABGEN3_PREFIX_RUN kRuns[] = {{"P_CFF", 0}};
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cff_prefix, kRuns,
                                  sizeof kRuns / sizeof kRuns[0]);
}
