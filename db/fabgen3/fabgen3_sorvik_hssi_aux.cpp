#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik_hssi_aux"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_sorvik_hssi.h"
#include "fabgen3_hssi_aux.h"
#include "fabgen3_bit_writes.h"
// clang-format on

// The SORVIK transceiver AUX block (block type 71): the shared AUX group and rule tables, with
// SORVIK's interface step (a code bit of the AUX side of the transceiver interface, 1855).

void FABGEN3_SORVIK_HSSI_BUILDER::build_hssi_aux_groups(ASMDB_DIE* die) {
  if (die == nullptr) return;
  fabgen3_build_hssi_aux_groups(die, m_basic_info, m_die_info, FABGEN3_THIS_FILE);
}

bool FABGEN3_SORVIK_HSSI_BUILDER::read_rba_cff_aux(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                   ASMDB_DIE* die) {
  auto interface_bit = [](FABGEN3_HSSI_BUILDER&, ASMDB_DIE* on_die, const std::string&, int bit_address, uint32_t,
                          int instance, unsigned code_bit) {
    constexpr auto kAuxBlock = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(71);
    ASMDB_ARCH_GROUP_STD* group =
        fabgen_find_arch_group_std(on_die, static_cast<ASMDB_ARCH_GROUP_TYPE>(1855), -1, kAuxBlock);
    // A group the build phase did not make, or a block the scheme could not place, has
    // nothing to set.
    if (group != nullptr && instance >= 0)
      fabgen3_set_std_bit(group, bit_address, code_bit, static_cast<unsigned>(instance), 0);
  };
  return fabgen3_read_rba_cff_aux(*this, file, parser, die, FABGEN3_THIS_FILE, interface_bit);
}
