#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_clocks"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_clocks.h"

#include "fabgen3_durne_lines.h"

namespace {

const FABGEN3_DURNE_BLOCK_NAME CLOCK_NAMES[] = {
    {"QCLKMUX", DURNE_NAME_EXACT},         {"G_TB_CLKMUX", DURNE_NAME_EXACT},
    {"G_LR_CLKMUX", DURNE_NAME_EXACT},     {"GCLKMUX", DURNE_NAME_EXACT},
    {"CLKMUX_DELAY", DURNE_NAME_EXACT},    {"Q_PLLFB_CLKMUX", DURNE_NAME_EXACT},
    {"VG_PLLFB_CLKMUX", DURNE_NAME_EXACT}, {"HG_PLLFB_CLKMUX", DURNE_NAME_EXACT},
    {"REF_PLL_CLKMUX", DURNE_NAME_EXACT},  {"CLKMUX_SWITCH_CLK", DURNE_NAME_EXACT},
    {"PCLKMUX", DURNE_NAME_EXACT},         {"TXRX_CLKIN", DURNE_NAME_EXACT},
    {"LVDS_CLK_INT", DURNE_NAME_EXACT},    {"DPA_LVDS_MUX", DURNE_NAME_EXACT},
};
const FABGEN3_DURNE_BLOCK_NAME PROG_INVERT_NAMES[] = {{"DURNE_LEVEL_SHIFTER", DURNE_NAME_CONTAINS}};

}  // namespace

FABGEN3_DURNE_CLOCKS_BUILDER::FABGEN3_DURNE_CLOCKS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                           ASMDB_DIRT_INNER* dirt,
                                                           FABGEN_UNIFIED_BUILDER* unified_builder)
    : m_basic_info(basic_info), m_die_info(die_info), m_dirt(dirt), m_unified_builder(unified_builder) {}

void FABGEN3_DURNE_CLOCKS_BUILDER::build_clocks_lvds_connect_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_95,
                                                                    ASMDB_BLOCK_INFO* info_96,
                                                                    ASMDB_BLOCK_INFO* info_97) {
  (void)die, (void)info_95, (void)info_96, (void)info_97;
}

void FABGEN3_DURNE_CLOCKS_BUILDER::build_clocks_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_76,
                                                       ASMDB_BLOCK_INFO* info_81, ASMDB_BLOCK_INFO* info_82,
                                                       ASMDB_BLOCK_INFO* info_90, ASMDB_BLOCK_INFO* info_88,
                                                       ASMDB_BLOCK_INFO* info_89, ASMDB_BLOCK_INFO* info_91,
                                                       ASMDB_BLOCK_INFO* info_92, ASMDB_BLOCK_INFO* info_79,
                                                       ASMDB_BLOCK_INFO* info_77, ASMDB_BLOCK_INFO* info_247,
                                                       ASMDB_BLOCK_INFO* info_246) {
  (void)die, (void)info_76, (void)info_81, (void)info_82, (void)info_90, (void)info_88, (void)info_89;
  (void)info_91, (void)info_92, (void)info_79, (void)info_77, (void)info_247, (void)info_246;
}

void FABGEN3_DURNE_CLOCKS_BUILDER::build_clk_prog_inv_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_243,
                                                             ASMDB_BLOCK_INFO* info_244, ASMDB_BLOCK_INFO* info_245) {
  (void)die, (void)info_243, (void)info_244, (void)info_245;
}

bool FABGEN3_DURNE_CLOCKS_BUILDER::read_rba_cram_clockspine(FABGEN_RBA_FILE& file,
                                                            FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  (void)die;
  return fabgen3_durne_take_block_lines(file, parser, CLOCK_NAMES);
}

bool FABGEN3_DURNE_CLOCKS_BUILDER::read_rba_cram_clockspine_prog_invert(FABGEN_RBA_FILE& file,
                                                                        FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                        ASMDB_DIE* die) {
  (void)die;
  return fabgen3_durne_take_block_lines(file, parser, PROG_INVERT_NAMES);
}
