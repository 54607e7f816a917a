#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_molta"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_molta.h"

#include "fabgen3_bromix_class_parts.h"

// Placeholder: see the header.

FABGEN3_MOLTA_UNIFIED_BUILDER::FABGEN3_MOLTA_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                             const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt)
    : FABGEN_UNIFIED_BUILDER(dirt), m_basic_info(basic_info), m_die_info(die_info) {
  fabgen3_create_bromix_class_parts(this, pad_info, m_dirt);
}

FABGEN3_MOLTA_UNIFIED_BUILDER::~FABGEN3_MOLTA_UNIFIED_BUILDER() { fabgen3_release_bromix_class_parts(this); }

ASMDB_DIE* FABGEN3_MOLTA_UNIFIED_BUILDER::build_asmdb(const DEV_BASIC_INFO* basic_info) {
  (void)basic_info;  // the die follows the information given at construction
  return fabgen3_build_bromix_class_die(this);
}

void FABGEN3_MOLTA_UNIFIED_BUILDER::read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) {
  (void)file;
  (void)die;
}

void FABGEN3_MOLTA_UNIFIED_BUILDER::calculate_dpa_sw_coords(const std::string& func_name, uint32_t* out_x,
                                                            uint32_t* out_y) {
  fabgen3_calculate_dpa_sw_coords(m_basic_info, m_addr_map, func_name, out_x, out_y, FABGEN3_THIS_FILE);
}

void FABGEN3_MOLTA_UNIFIED_BUILDER::calculate_serdes_dpa_indexes(const std::string& func_name, uint32_t* first,
                                                                 uint32_t* second) {
  fabgen3_calculate_serdes_dpa_indexes(m_basic_info, m_die_info, m_addr_map, func_name, first, second, FABGEN3_THIS_FILE);
}

void FABGEN3_MOLTA_UNIFIED_BUILDER::read_address_map_coordinates(
    const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, uint32_t* out_x, uint32_t* out_y) {
  fabgen3_read_address_map_coordinates(m_addr_map, rba_line_parser, out_x, out_y, FABGEN3_THIS_FILE);
}
