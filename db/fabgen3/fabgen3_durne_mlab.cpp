#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_mlab"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_mlab.h"

#include "fabgen3_durne_lines.h"

namespace {

const FABGEN3_DURNE_BLOCK_NAME BLOCK_NAMES[] = {{"DURNE_MLAB", DURNE_NAME_CONTAINS}};

}  // namespace

void FABGEN3_DURNE_MLAB_BUILDER::build_mlab_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info) {
  (void)die;
  (void)block_info;
}

bool FABGEN3_DURNE_MLAB_BUILDER::read_rba_cram_mlab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                    ASMDB_DIE* die) {
  (void)die;
  return fabgen3_durne_take_block_lines(file, parser, BLOCK_NAMES);
}
