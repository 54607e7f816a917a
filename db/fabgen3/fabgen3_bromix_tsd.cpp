#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_tsd"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_tsd.h"

void FABGEN3_BROMIX_TSD_BUILDER::build_tsd_groups(ASMDB_DIE* die) { (void)die; }

bool FABGEN3_BROMIX_TSD_BUILDER::read_rba_cff_tsd(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                  ASMDB_DIE* die) {
  (void)die;
  bool in_section = true;
  while (in_section && parser->get_cff_name().find("T_CFFADCTSD") != std::string::npos)
    in_section = parser->read_rba_cff_prefix(file);
  return in_section;
}
