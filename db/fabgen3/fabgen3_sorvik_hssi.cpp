#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik_hssi"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_sorvik_hssi.h"
// clang-format on

#include "fabgen3_veska.h"

namespace {

const FABGEN3_PREFIX_RUN kCffRuns[] = {{"H_CFF_PCS_6G", 0}, {"H_CFF_PMA_6G", 1}, {"H_CFF_PMA_AUX", 2},
                                       {"H_CFF_HIP", 3},    {"H_CFF_HIP_LC", 4}, {"C_CFF_IQ_CLKMUX", 5}};
const FABGEN3_PREFIX_RUN kDprioRuns[] = {{"QUAD", 0}};

}  // namespace

FABGEN3_SORVIK_HSSI_BUILDER::FABGEN3_SORVIK_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                         ASMDB_DIRT_INNER* dirt)
    : FABGEN3_HSSI_BUILDER(basic_info, die_info, dirt) {}

FABGEN3_SORVIK_HSSI_BUILDER::~FABGEN3_SORVIK_HSSI_BUILDER() {}

int FABGEN3_SORVIK_HSSI_BUILDER::get_sorvik_hssi_pclk_index(const std::string& name) const {
  const auto gid_iter = m_hssi_pclk_map.find(name);
  if (!FABGEN3_CHECK(gid_iter != m_hssi_pclk_map.end(), "gid_iter != m_hssi_pclk_map.end()")) return -1;
  const uint32_t gid = gid_iter->second;
  if (!FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID")) return -1;
  const auto iter = m_gid_to_pclk.find(gid);
  if (!FABGEN3_CHECK(iter != m_gid_to_pclk.end(), "iter != m_gid_to_pclk.end()")) return -1;
  return static_cast<int>(iter->second);
}

void FABGEN3_SORVIK_HSSI_BUILDER::build_hssi_pma_groups(ASMDB_DIE* die) { (void)die; }

void FABGEN3_SORVIK_HSSI_BUILDER::build_hssi_aux_groups(ASMDB_DIE* die) { (void)die; }

void FABGEN3_SORVIK_HSSI_BUILDER::build_hssi_pcs_groups(ASMDB_DIE* die) { (void)die; }

void FABGEN3_SORVIK_HSSI_BUILDER::build_hssi_hip_groups(ASMDB_DIE* die) { (void)die; }

void FABGEN3_SORVIK_HSSI_BUILDER::build_hssi_interface_archgroups(ASMDB_DIE* die, unsigned lines, unsigned first_stage,
                                                                  unsigned second_stage) {
  (void)die;
  (void)lines;
  (void)first_stage;
  (void)second_stage;
}

bool FABGEN3_SORVIK_HSSI_BUILDER::process_hssi_quad_dprio_translation_tables(std::string& name,
                                                                             std::string& translated_name) {
  const auto iter = m_quad_dprio_translation_map.find(name);
  FABGEN3_CHECK(iter == m_quad_dprio_translation_map.end(), "iter == this->m_quad_dprio_translation_map.end()");
  m_quad_dprio_translation_map[name] = translated_name;
  return true;
}

bool FABGEN3_SORVIK_HSSI_BUILDER::read_rba_cff_hssi(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                    ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cff_prefix, kCffRuns,
                                  sizeof kCffRuns / sizeof kCffRuns[0]);
}

bool FABGEN3_SORVIK_HSSI_BUILDER::read_rba_dprio_quad(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                      ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_dprio_prefix, kDprioRuns,
                                  sizeof kDprioRuns / sizeof kDprioRuns[0]);
}
