#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_io"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_io.h"

#include "fabgen3_durne_lines.h"

namespace {

const FABGEN3_DURNE_BLOCK_NAME BLOCK_NAMES[] = {
    {"DURNE_IO_TB_MUX", DURNE_NAME_EXACT}, {"DURNE_IO_OCT", DURNE_NAME_EXACT}, {"DURNE_IO_LVDS", DURNE_NAME_EXACT},
    {"DURNE_IO", DURNE_NAME_EXACT},        {"DURNE_DDIO", DURNE_NAME_EXACT},
};

}  // namespace

FABGEN3_DURNE_IO_BUILDER::FABGEN3_DURNE_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                   const DEV_PAD_INFO* pad_info, ASMDB_DIRT_INNER* dirt)
    : m_basic_info(basic_info), m_die_info(die_info), m_pad_info(pad_info), m_dirt(dirt) {}

void FABGEN3_DURNE_IO_BUILDER::build_io_groups(
    ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_142, ASMDB_BLOCK_INFO* info_144, ASMDB_BLOCK_INFO* info_148,
    ASMDB_BLOCK_INFO* info_145, ASMDB_BLOCK_INFO* info_189, ASMDB_BLOCK_INFO* info_143, ASMDB_BLOCK_INFO* info_186,
    ASMDB_BLOCK_INFO* info_185, ASMDB_BLOCK_INFO* info_190, ASMDB_BLOCK_INFO* info_197, ASMDB_BLOCK_INFO* info_198,
    ASMDB_BLOCK_INFO* info_199, ASMDB_BLOCK_INFO* info_200, ASMDB_BLOCK_INFO* info_151, ASMDB_BLOCK_INFO* info_212) {
  (void)die;
  // The IO groups read none of the descriptions.
  (void)info_142, (void)info_144, (void)info_148, (void)info_145, (void)info_189, (void)info_143, (void)info_186;
  (void)info_185, (void)info_190, (void)info_197, (void)info_198, (void)info_199, (void)info_200, (void)info_151;
  (void)info_212;
}

bool FABGEN3_DURNE_IO_BUILDER::read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                ASMDB_DIE* die) {
  (void)die;
  return fabgen3_durne_take_block_lines(file, parser, BLOCK_NAMES);
}
