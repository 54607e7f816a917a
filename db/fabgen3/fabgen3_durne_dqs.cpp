#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_dqs"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_dqs.h"

#include "fabgen3_durne_lines.h"

namespace {

const FABGEN3_DURNE_BLOCK_NAME DQS_NAMES[] = {{"DURNE_DQS", DURNE_NAME_CONTAINS}};
const FABGEN3_DURNE_BLOCK_NAME LEVELING_NAMES[] = {{"DURNE_LEVELLING_DELAY_CHAINS", DURNE_NAME_CONTAINS}};

}  // namespace

FABGEN3_DURNE_DQS_BUILDER::FABGEN3_DURNE_DQS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                     const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt)
    : m_basic_info(basic_info), m_die_info(die_info), m_pad_info(pad_info), m_dirt(dirt) {}

void FABGEN3_DURNE_DQS_BUILDER::build_dqs_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_51, ASMDB_BLOCK_INFO* info_196,
                                                 ASMDB_BLOCK_INFO* info_177) {
  (void)die, (void)info_51, (void)info_196, (void)info_177;
}

bool FABGEN3_DURNE_DQS_BUILDER::read_rba_cram_dqs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die) {
  (void)die;
  return fabgen3_durne_take_block_lines(file, parser, DQS_NAMES);
}

bool FABGEN3_DURNE_DQS_BUILDER::read_rba_cram_leveling(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                       ASMDB_DIE* die) {
  (void)die;
  return fabgen3_durne_take_block_lines(file, parser, LEVELING_NAMES);
}
