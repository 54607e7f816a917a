#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_clocks"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_glevor_clocks.h"

#include "fabgen3_rba_frame.h"

FABGEN3_GLEVOR_CLOCKS_BUILDER::FABGEN3_GLEVOR_CLOCKS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                             ASMDB_DIRT_INNER* dirt,
                                                             FABGEN_UNIFIED_BUILDER* unified_builder,
                                                             FABGEN3_GLEVOR_RBA_COORD_MAP* rba_coord_map)
    : m_basic_info(basic_info),
      m_die_info(die_info),
      m_dirt(dirt),
      m_unified_builder(unified_builder),
      m_rba_coord_map(rba_coord_map) {}

void FABGEN3_GLEVOR_CLOCKS_BUILDER::build_clocks_groups(ASMDB_DIE* die) { (void)die; }

bool FABGEN3_GLEVOR_CLOCKS_BUILDER::read_rba_cram_clockspine(FABGEN_RBA_FILE& file,
                                                             FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                             ASMDB_DIE* die) {
  (void)die;
  static const FABGEN3_PREFIX_RUN kRuns[] = {
      {"C_SP_PWRDN", 0},  {"C_SP_ROWCLK_1", 1}, {"C_SP_ROWCLK_2", 2}, {"C_SP_VIOCLK_1", 3}, {"C_SP_VIOCLK_2", 4},
      {"C_GCLK_DQS", 5},  {"C_GCLK_MUX", 6},    {"C_GCLK_SEL", 7},    {"C_DQS_DELAY", 8},   {"C_DFT", 9},
      {"C_FB_PWRDN", 10}, {"C_PLL_MUX", 11},    {"C_RPLL_MUX", 12},
  };
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cram_prefix, kRuns,
                                  sizeof kRuns / sizeof kRuns[0]);
}

unsigned FABGEN3_GLEVOR_CLOCKS_BUILDER::calculate_clkmux_index(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                               unsigned mux_number) const {
  // The clock muxes at X 0 count from index 0.
  if (parser->get_x() == 0) return mux_number;
  FABGEN3_REPORT("illegal clkmux location.");
  return ~0u;
}
