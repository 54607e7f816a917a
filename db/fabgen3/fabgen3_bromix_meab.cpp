#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_meab"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_meab.h"

#include "fabgen3_veska.h"

namespace {

const FABGEN3_PREFIX_RUN kCramRuns[] = {{"SW_M_LEIM_1", 0}, {"SW_M_LEIM_2", 1}, {"SW_M_CORE_CTL", 2},
                                        {"SW_M_SEC", 3},    {"SW_M_CLKMUX", 4}, {"SW_M_ERAM", 5}};

}  // namespace

void FABGEN3_BROMIX_MEAB_BUILDER::build_meab_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info) {
  (void)die;
  (void)block_info;
}

bool FABGEN3_BROMIX_MEAB_BUILDER::read_rba_cram_meab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cram_prefix, kCramRuns,
                                  sizeof kCramRuns / sizeof kCramRuns[0]);
}
