#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_peltra_hssi"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_peltra_hssi.h"

#include "fabgen3_durne_lines.h"

namespace {

// The transceiver "$CRAM" runs, in chain order.
const FABGEN3_DURNE_BLOCK_NAME PMA_LINES[] = {{"DURNE_HSSI_PMA", DURNE_NAME_EXACT}};
const FABGEN3_DURNE_BLOCK_NAME LC_LINES[] = {{"DURNE_HSSI_LC", DURNE_NAME_EXACT}};
const FABGEN3_DURNE_BLOCK_NAME AUX_LINES[] = {{"DURNE_HSSI_AUX", DURNE_NAME_EXACT}};
const FABGEN3_DURNE_BLOCK_NAME CMU_LINES[] = {{"DURNE_HSSI_CMU", DURNE_NAME_EXACT}};
const FABGEN3_DURNE_BLOCK_NAME CENTER_IQ_LINES[] = {{"DURNE_HSSI_CENTER_IQ", DURNE_NAME_EXACT}};
const FABGEN3_DURNE_BLOCK_NAME CORNER_IQ_LINES[] = {{"DURNE_HSSI_CORNER_IQ", DURNE_NAME_EXACT}};

}  // namespace

FABGEN3_PELTRA_HSSI_BUILDER::FABGEN3_PELTRA_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                         ASMDB_DIRT_INNER* dirt)
    : FABGEN3_HSSI_BUILDER(basic_info, die_info, dirt) {}

FABGEN3_PELTRA_HSSI_BUILDER::~FABGEN3_PELTRA_HSSI_BUILDER() {}

void FABGEN3_PELTRA_HSSI_BUILDER::build_hssi_groups(ASMDB_DIE* die) { (void)die; }

void FABGEN3_PELTRA_HSSI_BUILDER::build_hssi_interface_rpi_groups(ASMDB_DIE* die, bool second_pass) {
  (void)die, (void)second_pass;
}

bool FABGEN3_PELTRA_HSSI_BUILDER::read_rba_cram_hssi(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die) {
  (void)die;
  bool more = true;
  if (more) more = fabgen3_durne_take_block_lines(file, parser, PMA_LINES);
  if (more) more = fabgen3_durne_take_block_lines(file, parser, LC_LINES);
  if (more) more = fabgen3_durne_take_block_lines(file, parser, AUX_LINES);
  if (more) more = fabgen3_durne_take_block_lines(file, parser, CMU_LINES);
  if (more) more = fabgen3_durne_take_block_lines(file, parser, CENTER_IQ_LINES);
  if (more) more = fabgen3_durne_take_block_lines(file, parser, CORNER_IQ_LINES);
  return more;
}
