#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_molta_hssi_aux"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_molta_hssi.h"
#include "fabgen3_hssi_aux.h"
// clang-format on

// The MOLTA transceiver AUX block: the shared AUX group and rule tables, with MOLTA's
// interface step (the interface group of block type 71).

void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_aux_groups(ASMDB_DIE* die) {
  fabgen3_build_hssi_aux_groups(die, m_basic_info, m_die_info, FABGEN3_THIS_FILE);
}

bool FABGEN3_MOLTA_HSSI_BUILDER::read_rba_cff_aux(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die) {
  // The interface handler tells the two words apart itself.
  auto interface_bit = [](FABGEN3_HSSI_BUILDER& builder, ASMDB_DIE* on_die, const std::string& name, int bit_address,
                          uint32_t icd_index, int, unsigned) {
    static_cast<FABGEN3_MOLTA_HSSI_BUILDER&>(builder).handle_hssi_interface_aux_lc_10g(
        on_die, name, bit_address, icd_index, static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(71));
  };
  return fabgen3_read_rba_cff_aux(*this, file, parser, die, FABGEN3_THIS_FILE, interface_bit);
}
