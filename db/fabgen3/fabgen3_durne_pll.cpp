#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_pll"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_pll.h"

#include "fabgen3_durne_lines.h"

namespace {

const FABGEN3_DURNE_BLOCK_NAME BLOCK_NAMES[] = {{"DURNE_TB_GPLL", DURNE_NAME_EXACT},
                                                {"DURNE_LR_FPLL", DURNE_NAME_EXACT}};

}  // namespace

void FABGEN3_DURNE_PLL_BUILDER::build_pll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info_42,
                                                 ASMDB_BLOCK_INFO* block_info_44) {
  (void)die;
  (void)block_info_42;
  (void)block_info_44;
}

bool FABGEN3_DURNE_PLL_BUILDER::read_rba_cram_pll(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die) {
  (void)die;
  return fabgen3_durne_take_block_lines(file, parser, BLOCK_NAMES);
}
