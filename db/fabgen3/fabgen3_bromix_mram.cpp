#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_mram"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_mram.h"

#include "fabgen3_veska.h"

namespace {

const FABGEN3_PREFIX_RUN kCramRuns[] = {{"SW_MR_LEIM_1", 0}, {"SW_MR_LEIM_2", 1},   {"SW_MR_SEC", 2},
                                        {"SW_MR_CLKMUX", 3}, {"SW_MR_CORE_CTL", 4}, {"SW_MR_ERAM", 5}};

}  // namespace

void FABGEN3_BROMIX_MRAM_BUILDER::build_mram_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info) {
  (void)die;
  (void)block_info;
}

bool FABGEN3_BROMIX_MRAM_BUILDER::read_rba_cram_mram(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cram_prefix, kCramRuns,
                                  sizeof kCramRuns / sizeof kCramRuns[0]);
}
