#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_oct"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_oct.h"

#include "fabgen3_durne_lines.h"

namespace {

const FABGEN3_DURNE_BLOCK_NAME BLOCK_NAMES[] = {{"DURNE_OCT", DURNE_NAME_EXACT}, {"DURNE_OCT_LOGIC", DURNE_NAME_EXACT}};

}  // namespace

FABGEN3_DURNE_OCT_BUILDER::FABGEN3_DURNE_OCT_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                     const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt)
    : m_basic_info(basic_info), m_die_info(die_info), m_pad_info(pad_info), m_dirt(dirt) {
  FABGEN3_CHECK(this->m_dirt != nullptr, "this->m_dirt != NULL");
}

void FABGEN3_DURNE_OCT_BUILDER::build_oct_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_99,
                                                 ASMDB_BLOCK_INFO* info_100) {
  (void)die, (void)info_99, (void)info_100;
}

bool FABGEN3_DURNE_OCT_BUILDER::read_rba_cram_oct(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die) {
  (void)die;
  return fabgen3_durne_take_block_lines(file, parser, BLOCK_NAMES);
}
