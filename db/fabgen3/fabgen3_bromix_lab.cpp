#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_lab"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_lab.h"

#include "fabgen3_veska.h"

namespace {

const FABGEN3_PREFIX_RUN kBlocksRuns[] = {{"L", 0}, {"ML", 1}};
const FABGEN3_PREFIX_RUN kLabRuns[] = {{"SW_L_LEIM_1", 0}, {"SW_L_LEIM_2", 1}, {"SW_L_CLKMUX", 2},
                                       {"SW_L_LUT", 3},    {"SW_L_LEMODE", 4}, {"SW_L_SEC", 5}};
const FABGEN3_PREFIX_RUN kMlabRuns[] = {{"SW_ML_LEIM_1", 0}, {"SW_ML_LEIM_2", 1}, {"SW_ML_CLKMUX", 2},
                                        {"SW_ML_LEMODE", 3}, {"SW_ML_SEC", 4},    {"SW_ML_LUTRAM", 5}};

}  // namespace

FABGEN3_BROMIX_LAB_BUILDER::FABGEN3_BROMIX_LAB_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                       ASMDB_DIRT_INNER* dirt)
    : m_basic_info(basic_info), m_die_info(die_info), m_dirt(dirt) {}

FABGEN3_BROMIX_LAB_BUILDER::~FABGEN3_BROMIX_LAB_BUILDER() {}

void FABGEN3_BROMIX_LAB_BUILDER::build_asmdb_for_lab_and_mlab(ASMDB_DIE* die, unsigned count) {
  (void)die;
  (void)count;
}

bool FABGEN3_BROMIX_LAB_BUILDER::read_rba_blocks_lab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_blocks_prefix, kBlocksRuns,
                                  sizeof kBlocksRuns / sizeof kBlocksRuns[0]);
}

bool FABGEN3_BROMIX_LAB_BUILDER::read_rba_cram_lab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                   ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cram_prefix, kLabRuns,
                                  sizeof kLabRuns / sizeof kLabRuns[0]);
}

bool FABGEN3_BROMIX_LAB_BUILDER::read_rba_cram_mlab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                    ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cram_prefix, kMlabRuns,
                                  sizeof kMlabRuns / sizeof kMlabRuns[0]);
}
