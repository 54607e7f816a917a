#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_serdes_dpa"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_serdes_dpa.h"

#include "fabgen3_durne_lines.h"

namespace {

const FABGEN3_DURNE_BLOCK_NAME BLOCK_NAMES[] = {{"DURNE_RX_DES", DURNE_NAME_EXACT}, {"DURNE_TX_SER", DURNE_NAME_EXACT}};

}  // namespace

void FABGEN3_DURNE_SERDES_DPA_BUILDER::build_serdes_dpa_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info) {
  (void)die;
  (void)block_info;
}

bool FABGEN3_DURNE_SERDES_DPA_BUILDER::read_rba_cram_serdes_dpa(FABGEN_RBA_FILE& file,
                                                                FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                ASMDB_DIE* die) {
  (void)die;
  return fabgen3_durne_take_block_lines(file, parser, BLOCK_NAMES);
}
