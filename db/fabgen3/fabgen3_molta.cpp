#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_molta"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_molta.h"

// Placeholder: see the header.

FABGEN3_MOLTA_UNIFIED_BUILDER::FABGEN3_MOLTA_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                             const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt)
    : FABGEN_UNIFIED_BUILDER(dirt), m_basic_info(basic_info), m_die_info(die_info) {
  (void)pad_info;
}

FABGEN3_MOLTA_UNIFIED_BUILDER::~FABGEN3_MOLTA_UNIFIED_BUILDER() {}

ASMDB_DIE* FABGEN3_MOLTA_UNIFIED_BUILDER::build_asmdb(const DEV_BASIC_INFO* basic_info) {
  (void)basic_info;
  return nullptr;
}

void FABGEN3_MOLTA_UNIFIED_BUILDER::read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) {
  (void)file;
  (void)die;
}

void FABGEN3_MOLTA_UNIFIED_BUILDER::calculate_serdes_dpa_indexes(const std::string& func_name, uint32_t* first,
                                                                 uint32_t* second) {
  (void)func_name;
  (void)first;
  (void)second;
}
