#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_molta_hssi"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_molta_hssi.h"
// clang-format on

FABGEN3_MOLTA_HSSI_BUILDER::FABGEN3_MOLTA_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                       ASMDB_DIRT_INNER* dirt)
    : FABGEN3_HSSI_BUILDER(basic_info, die_info, dirt) {}

FABGEN3_MOLTA_HSSI_BUILDER::~FABGEN3_MOLTA_HSSI_BUILDER() {}

// ---------------------------------------------------------------- the base's questions

void FABGEN3_MOLTA_HSSI_BUILDER::handle_hssi_interface_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                              const std::string& target_name,
                                                              const std::string& source_name) {
  (void)parser;
  (void)die;
  (void)target_name;
  (void)source_name;
}

void FABGEN3_MOLTA_HSSI_BUILDER::populate_hssi_interface_leim_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  (void)table;
}
void FABGEN3_MOLTA_HSSI_BUILDER::populate_hssi_interface_invert_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  (void)table;
}
void FABGEN3_MOLTA_HSSI_BUILDER::populate_hssi_interface_clkmux_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  (void)table;
}
void FABGEN3_MOLTA_HSSI_BUILDER::populate_hssi_interface_wrpbck_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  (void)table;
}
void FABGEN3_MOLTA_HSSI_BUILDER::populate_hssi_interface_rpmadirect_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  (void)table;
}

int FABGEN3_MOLTA_HSSI_BUILDER::get_hssi_index(uint32_t icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                               int channel) const {
  (void)icd_index;
  (void)block_type;
  (void)channel;
  return -1;
}

bool FABGEN3_MOLTA_HSSI_BUILDER::ignore_hssi_interface_bit(const std::string& name) const {
  return name.find("EXTRA") != std::string::npos || name.find("HSSI") == std::string::npos;
}

// ---------------------------------------------------------------- build phase

void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_pcs_groups(ASMDB_DIE* die) { (void)die; }
void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_pma_groups(ASMDB_DIE* die) { (void)die; }
void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_hip_groups(ASMDB_DIE* die) { (void)die; }
void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_aux_groups(ASMDB_DIE* die) { (void)die; }
void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_lc_groups(ASMDB_DIE* die) { (void)die; }
void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_10g_corner_groups(ASMDB_DIE* die) { (void)die; }

// ---------------------------------------------------------------- reading phase

bool FABGEN3_MOLTA_HSSI_BUILDER::process_hssi_quad_dprio_translation_tables(std::string& name,
                                                                            std::string& translated_name) {
  const auto iter = m_quad_dprio_translation_map.find(name);
  FABGEN3_CHECK(iter == m_quad_dprio_translation_map.end(), "iter == this->m_quad_dprio_translation_map.end()");
  m_quad_dprio_translation_map[name] = translated_name;
  return true;
}

bool FABGEN3_MOLTA_HSSI_BUILDER::read_rba_cff_hssi(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                   ASMDB_DIE* die) {
  (void)die;
  static const char* const kKinds[] = {"H_CFF_PCS_6G",  "H_CFF_PMA_10G",    "H_CFF_PMA_6G",
                                       "H_CFF_PMA_AUX", "H_CFF_PMA_CLKMUX", "H_CFF_HIP_LC"};
  // Kept across lines so that a line reads its tokens without allocating.
  std::string bit_name, index_text;
  bool more = true;
  for (const char* kind : kKinds) {
    while (more && parser->get_cff_name() == kind) {
      file >> bit_name >> index_text;
      more = parser->read_rba_cff_prefix(file);
    }
  }
  return more;
}

bool FABGEN3_MOLTA_HSSI_BUILDER::read_rba_dprio_quad(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die) {
  (void)die;
  std::string bit_name;
  int channel_index = 0;
  bool more = true;
  while (more && parser->get_prefix() == "QUAD") {
    file >> channel_index >> bit_name;
    more = parser->read_rba_dprio_prefix(file);
  }
  return more;
}

void FABGEN3_MOLTA_HSSI_BUILDER::fill_in_hssi_interface_cmutestin_clkmux_archgroups(
    ASMDB_DIE* die, FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map) {
  (void)die;
  (void)cache_map;
}
