#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_hssi"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_glevor_hssi.h"
// clang-format on

#include "fabgen3_rba_frame.h"

FABGEN3_GLEVOR_HSSI_BUILDER::FABGEN3_GLEVOR_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                         ASMDB_DIRT_INNER* dirt)
    : FABGEN3_HSSI_BUILDER(basic_info, die_info, dirt) {}

FABGEN3_GLEVOR_HSSI_BUILDER::~FABGEN3_GLEVOR_HSSI_BUILDER() {}

void FABGEN3_GLEVOR_HSSI_BUILDER::build_hssi_pma_groups(ASMDB_DIE* die) { (void)die; }
void FABGEN3_GLEVOR_HSSI_BUILDER::build_hssi_aux_groups(ASMDB_DIE* die) { (void)die; }
void FABGEN3_GLEVOR_HSSI_BUILDER::build_hssi_pcs_groups(ASMDB_DIE* die) { (void)die; }
void FABGEN3_GLEVOR_HSSI_BUILDER::build_hssi_hip_groups(ASMDB_DIE* die) { (void)die; }

bool FABGEN3_GLEVOR_HSSI_BUILDER::read_rba_cff_hssi(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                    ASMDB_DIE* die) {
  (void)die;
  static const FABGEN3_PREFIX_RUN kRuns[] = {
      {"H_CFF_HIP", 0},     {"H_CFF_PCS", 1},        {"H_CFF_PMA", 2},
      {"H_CFF_PMA_AUX", 3}, {"H_CFF_IFRESERVED", 3}, {"H_CFF_IFCLK", 3},
  };
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cff_prefix, kRuns,
                                  sizeof kRuns / sizeof kRuns[0]);
}

bool FABGEN3_GLEVOR_HSSI_BUILDER::read_rba_dprio_quad(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                      ASMDB_DIE* die) {
  (void)die;
  static const FABGEN3_PREFIX_RUN kRuns[] = {{"QUAD", 0}};
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_dprio_prefix, kRuns,
                                  sizeof kRuns / sizeof kRuns[0]);
}

bool FABGEN3_GLEVOR_HSSI_BUILDER::process_hssi_quad_dprio_translation_tables(std::string& name,
                                                                             std::string& translated_name) {
  fabgen3_file_hssi_dprio_translation(m_quad_dprio_translation_map, name, translated_name, FABGEN3_THIS_FILE);
  m_quad_dprio_reverse_translation_map[translated_name] = name;
  return true;
}
