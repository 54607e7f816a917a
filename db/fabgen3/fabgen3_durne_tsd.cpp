#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_tsd"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_tsd.h"

#include "fabgen3_durne_lines.h"

namespace {

const FABGEN3_DURNE_BLOCK_NAME BLOCK_NAMES[] = {{"DURNE_ADCTSD", DURNE_NAME_CONTAINS}};

}  // namespace

void FABGEN3_DURNE_TSD_BUILDER::build_tsd_groups(ASMDB_DIE* die) { (void)die; }

bool FABGEN3_DURNE_TSD_BUILDER::read_rba_cram_tsd(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                  ASMDB_DIE* die) {
  (void)die;
  return fabgen3_durne_take_block_lines(file, parser, BLOCK_NAMES);
}
