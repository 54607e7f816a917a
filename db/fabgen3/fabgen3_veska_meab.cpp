#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_veska_meab"
#include "fabgen3_common.h"
#include "fabgen3_veska_meab.h"

void FABGEN3_VESKA_MEAB_BUILDER::build_meab_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info) {
  (void)die;
  (void)block_info;
}

bool FABGEN3_VESKA_MEAB_BUILDER::read_rba_cram_meab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die) {
  (void)file;
  (void)parser;
  (void)die;
  return true;
}
