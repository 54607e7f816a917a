#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_veska_mac"
#include "fabgen3_common.h"
#include "fabgen3_veska_mac.h"

void FABGEN3_VESKA_MAC_BUILDER::build_mac_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info) {
  (void)die;
  (void)block_info;
}

bool FABGEN3_VESKA_MAC_BUILDER::read_rba_cram_mac(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die) {
  (void)file;
  (void)parser;
  (void)die;
  return true;
}
