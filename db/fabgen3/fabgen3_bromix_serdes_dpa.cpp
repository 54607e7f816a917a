#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_serdes_dpa"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_serdes_dpa.h"

#include "fabgen3_veska.h"

namespace {

const FABGEN3_PREFIX_RUN kCffRuns[] = {{"IOH_CFFSDEDPA", 0}};

}  // namespace

FABGEN3_BROMIX_SERDES_DPA_BUILDER::FABGEN3_BROMIX_SERDES_DPA_BUILDER(const DEV_BASIC_INFO* basic_info,
                                                                     DEV_DIE_INFO* die_info, ASMDB_DIRT* dirt,
                                                                     FABGEN3_BROMIX_ADDRESS_MAP* addr_map,
                                                                     FABGEN3_BROMIX_RBA_COORD_MAP* rba_coord_map)
    : m_basic_info(basic_info),
      m_die_info(die_info),
      m_dirt(dirt),
      m_addr_map(addr_map),
      m_rba_coord_map(rba_coord_map) {}

void FABGEN3_BROMIX_SERDES_DPA_BUILDER::build_serdes_dpa_groups(ASMDB_DIE* die) { (void)die; }

bool FABGEN3_BROMIX_SERDES_DPA_BUILDER::read_rba_cff_serdes_dpa(FABGEN_RBA_FILE& file,
                                                                FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cff_prefix, kCffRuns,
                                  sizeof kCffRuns / sizeof kCffRuns[0]);
}
