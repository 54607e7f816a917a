#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_clocks"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_clocks.h"

#include "fabgen3_veska.h"

namespace {

const FABGEN3_PREFIX_RUN kCramRuns[] = {{"C_SP_ROWCLK_1", 0}, {"C_SP_ROWCLK_2", 1}, {"C_SP_SCLK", 2},
                                        {"C_SP_VIOCLK_1", 3}, {"C_SP_VIOCLK_2", 4}, {"C_SP_REFCLK_1", 5},
                                        {"C_SP_REFCLK_2", 6}};
const FABGEN3_PREFIX_RUN kCffRuns[] = {{"C_H_CLKMUX", 0},       {"C_V_CLKMUX", 0}, {"C_NFH_CLKMUX", 1},
                                       {"C_NFV_CLKMUX", 1},     {"C_GCLK_SEL", 2}, {"C_QCLK_SEL", 2},
                                       {"C_QCLK_CORNER_SEL", 2}};
const FABGEN3_PREFIX_RUN kSorvikDpaCffRuns[] = {{"C_DPALVDS_MUX", 0}};

// Extent of a location coordinate minus 1; 0 when the device does not describe it.
uint32_t largest_index(const DEV_BASIC_INFO* basic_info, DEV_LOCATION_ENUM coordinate) {
  const DEV_LOCATION_DESC* desc = basic_info != nullptr ? basic_info->get_location_by_enum(coordinate) : nullptr;
  return desc != nullptr ? static_cast<uint32_t>(desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT)) - 1u : 0u;
}

}  // namespace

FABGEN3_BROMIX_CLOCKS_BUILDER::FABGEN3_BROMIX_CLOCKS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                             ASMDB_DIRT_INNER* dirt,
                                                             FABGEN_UNIFIED_BUILDER* unified_builder)
    : m_basic_info(basic_info), m_die_info(die_info), m_dirt(dirt), m_unified_builder(unified_builder) {
  FABGEN3_CHECK(m_basic_info != nullptr, "m_basic_info != NULL");
  FABGEN3_CHECK(m_die_info != nullptr, "m_die_info != NULL");
  FABGEN3_CHECK(m_dirt != nullptr, "m_dirt != NULL");
  m_max_x = largest_index(m_basic_info, DEV_LOCATION_X);
  m_max_y = largest_index(m_basic_info, DEV_LOCATION_Y);
}

FABGEN3_BROMIX_CLOCKS_BUILDER::~FABGEN3_BROMIX_CLOCKS_BUILDER() {}

void FABGEN3_BROMIX_CLOCKS_BUILDER::build_clocks_groups(ASMDB_DIE* die) { (void)die; }

void FABGEN3_BROMIX_CLOCKS_BUILDER::handle_clkbuf_corein_input(unsigned sw_col, unsigned sw_row,
                                                               std::string& input_name,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                               std::string& driver_name) {
  (void)sw_col;
  (void)sw_row;
  (void)input_name;
  (void)block_type;
  (void)driver_name;
}

bool FABGEN3_BROMIX_CLOCKS_BUILDER::read_rba_cram_clockspine(FABGEN_RBA_FILE& file,
                                                             FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                             ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cram_prefix, kCramRuns,
                                  sizeof kCramRuns / sizeof kCramRuns[0]);
}

bool FABGEN3_BROMIX_CLOCKS_BUILDER::read_rba_cff_clockspine(FABGEN_RBA_FILE& file,
                                                            FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cff_prefix, kCffRuns,
                                  sizeof kCffRuns / sizeof kCffRuns[0]);
}

bool FABGEN3_BROMIX_CLOCKS_BUILDER::read_rba_cff_clockspine_sorvik(FABGEN_RBA_FILE& file,
                                                                   FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                   ASMDB_DIE* die) {
  return read_rba_cff_clockspine(file, parser, die);
}

bool FABGEN3_BROMIX_CLOCKS_BUILDER::read_rba_cff_dpa_clockspine_sorvik(FABGEN_RBA_FILE& file,
                                                                       FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                       ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cff_prefix, kSorvikDpaCffRuns,
                                  sizeof kSorvikDpaCffRuns / sizeof kSorvikDpaCffRuns[0]);
}
