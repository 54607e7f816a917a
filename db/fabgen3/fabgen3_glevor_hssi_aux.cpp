#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_hssi_aux"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_glevor_hssi.h"
#include "fabgen3_hssi_aux.h"
#include "fabgen3_bit_writes.h"
// clang-format on

// The GLEVOR transceiver AUX block (block type 71): the shared AUX group and rule tables, with
// GLEVOR's RPI names (the bit name as it stands) and interface step (code bit 0 or 1 of the AUX
// interface group, 1855), then the die's default bits of the "H_CFF_IFRESERVED" and
// "H_CFF_IFCLK" lines.

void FABGEN3_GLEVOR_HSSI_BUILDER::build_hssi_aux_groups(ASMDB_DIE* die) {
  if (die == nullptr) return;
  fabgen3_build_hssi_aux_groups(die, m_basic_info, m_die_info, FABGEN3_THIS_FILE);
}

bool FABGEN3_GLEVOR_HSSI_BUILDER::read_rba_cff_aux(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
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
  auto rpi_bit = [](FABGEN3_HSSI_BUILDER& builder, ASMDB_DIE* on_die, const std::string& rpi_name, uint32_t icd_index,
                    uint32_t rpi_index, int bit_address) {
    static_cast<FABGEN3_GLEVOR_HSSI_BUILDER&>(builder).handle_rpi_bit(on_die, rpi_name, icd_index, rpi_index,
                                                                      bit_address);
  };
  bool more = fabgen3_read_rba_cff_aux(*this, file, parser, die, FABGEN3_THIS_FILE, interface_bit, "", rpi_bit);
  if (more) more = fabgen3_read_rba_cff_default_bits(file, parser, die, "H_CFF_IFRESERVED", 1);
  if (more) more = fabgen3_read_rba_cff_default_bits(file, parser, die, "H_CFF_IFCLK", 2);
  return more;
}
