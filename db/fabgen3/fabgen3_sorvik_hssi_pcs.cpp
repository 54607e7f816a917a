// Hands the PCS groups and PCS bits to the shared PCS tables, adding nothing to the result but the
// builder itself, its m_pairs and this file's name. The groups have to be built before bits are
// offered, since a bit can only be given a group that exists. The three handlers differ only in
// the side they pass, TX, RX or CMU.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik_hssi_pcs"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_sorvik_hssi.h"
// clang-format on

#include "fabgen3_hssi_pcs_table.h"

// SORVIK transceiver PCS: the channel and quad PCS groups and the three PCS standard-bit
// handlers. SORVIK's PCS rows and names are MOLTA's, so both run on the shared PCS tables.

using PCS = FABGEN3_HSSI_PCS_TABLE;

// Fills m_pairs, the same member that the three handlers below pass on with each bit.
void FABGEN3_SORVIK_HSSI_BUILDER::build_hssi_pcs_groups(ASMDB_DIE* die) {
  if (die == nullptr) return;
  PCS::build_groups(m_pairs, die, *this);
}

// The two unnamed numbers are ignored; the quad index, the channel and the bit's name and address
// go through unchanged. The group pointers and the setting are references, so what the table
// chooses reaches the caller directly.
bool FABGEN3_SORVIK_HSSI_BUILDER::handle_quad_tx_pcs_standard_bit(bool local, ASMDB_DIE* die, uint32_t, uint32_t,
                                                                  uint32_t quad_icd_index, int channel,
                                                                  const std::string& name, int bit_address,
                                                                  ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                                  ASMDB_ARCH_GROUP_STD*& std_group,
                                                                  ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting) {
  return PCS::offer(PCS::TX, *this, m_pairs, FABGEN3_THIS_FILE, local, die, quad_icd_index, channel, name, bit_address,
                    stlmap, std_group, dumb, setting);
}

bool FABGEN3_SORVIK_HSSI_BUILDER::handle_quad_rx_pcs_standard_bit(bool local, ASMDB_DIE* die, uint32_t, uint32_t,
                                                                  uint32_t quad_icd_index, int channel,
                                                                  const std::string& name, int bit_address,
                                                                  ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                                  ASMDB_ARCH_GROUP_STD*& std_group,
                                                                  ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting) {
  // The returned flag is the table's own answer, passed on untouched.
  return PCS::offer(PCS::RX, *this, m_pairs, FABGEN3_THIS_FILE, local, die, quad_icd_index, channel, name, bit_address,
                    stlmap, std_group, dumb, setting);
}

bool FABGEN3_SORVIK_HSSI_BUILDER::handle_quad_cmu_pcs_standard_bit(bool local, ASMDB_DIE* die, uint32_t, uint32_t,
                                                                   uint32_t quad_icd_index, int channel,
                                                                   const std::string& name, int bit_address,
                                                                   ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                                   ASMDB_ARCH_GROUP_STD*& std_group,
                                                                   ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting) {
  // The CMU side also passes its channel, so the table can tell the CMU channels of a quad apart.
  return PCS::offer(PCS::CMU, *this, m_pairs, FABGEN3_THIS_FILE, local, die, quad_icd_index, channel, name, bit_address,
                    stlmap, std_group, dumb, setting);
}
