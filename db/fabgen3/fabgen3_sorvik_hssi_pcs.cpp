#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik_hssi_pcs"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_sorvik_hssi.h"
// clang-format on

#include "fabgen3_hssi_pcs_table.h"

// SORVIK transceiver PCS: the channel and quad PCS groups and the three PCS standard-bit
// handlers. SORVIK's PCS rows and names are MOLTA's, so both run on the shared PCS tables.

namespace {

using PCS = FABGEN3_HSSI_PCS_TABLE;

constexpr DEV_ELEMENT_ENUM kTxPcsElement = static_cast<DEV_ELEMENT_ENUM>(693);  // one per channel
constexpr DEV_ELEMENT_ENUM kQuadElement = static_cast<DEV_ELEMENT_ENUM>(397);

// Offers the name to one table; the outputs are written only when it is taken.
bool offer(PCS::SIDE side, const FABGEN3_SORVIK_HSSI_BUILDER& family, const FABGEN3_HSSI_PAIRS& pairs, bool local,
           ASMDB_DIE* die, uint32_t quad_icd_index, int channel, const std::string& name, int bit_address,
           unsigned channels_per_quad, ASMDB_ARCH_GROUP_STLMAP*& stlmap, ASMDB_ARCH_GROUP_STD*& std_group,
           ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting) {
  const PCS::BIT bit = {&pairs, &family,     FABGEN3_THIS_FILE, die, local, quad_icd_index, channel,
                        &name,  bit_address, channels_per_quad};
  PCS::ANSWER answer = {nullptr, nullptr, nullptr, 0};
  if (!PCS::handle(side, bit, answer)) return false;
  stlmap = answer.stlmap;
  std_group = answer.std_group;
  dumb = answer.dumb;
  setting = answer.setting;
  return true;
}

}  // namespace

void FABGEN3_SORVIK_HSSI_BUILDER::build_hssi_pcs_groups(ASMDB_DIE* die) {
  if (die == nullptr) return;
  const unsigned channels = fabgen_get_num_elem(kTxPcsElement, m_basic_info, m_die_info);
  const unsigned quads = fabgen_get_num_elem(kQuadElement, m_basic_info, m_die_info);
  PCS::build_groups(m_pairs, die, channels, quads);
}

bool FABGEN3_SORVIK_HSSI_BUILDER::handle_quad_tx_pcs_standard_bit(bool local, ASMDB_DIE* die, uint32_t a, uint32_t b,
                                                                  uint32_t quad_icd_index, int channel,
                                                                  const std::string& name, int bit_address,
                                                                  ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                                  ASMDB_ARCH_GROUP_STD*& std_group,
                                                                  ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting) {
  (void)a;
  (void)b;
  return offer(PCS::TX, *this, m_pairs, local, die, quad_icd_index, channel, name, bit_address, 0, stlmap, std_group,
               dumb, setting);
}

bool FABGEN3_SORVIK_HSSI_BUILDER::handle_quad_rx_pcs_standard_bit(bool local, ASMDB_DIE* die, uint32_t a, uint32_t b,
                                                                  uint32_t quad_icd_index, int channel,
                                                                  const std::string& name, int bit_address,
                                                                  ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                                  ASMDB_ARCH_GROUP_STD*& std_group,
                                                                  ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting) {
  (void)a;
  (void)b;
  return offer(PCS::RX, *this, m_pairs, local, die, quad_icd_index, channel, name, bit_address, 0, stlmap, std_group,
               dumb, setting);
}

bool FABGEN3_SORVIK_HSSI_BUILDER::handle_quad_cmu_pcs_standard_bit(bool local, ASMDB_DIE* die, uint32_t a, uint32_t b,
                                                                   uint32_t quad_icd_index, int channel,
                                                                   const std::string& name, int bit_address,
                                                                   ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                                   ASMDB_ARCH_GROUP_STD*& std_group,
                                                                   ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting) {
  (void)a;
  (void)b;
  const unsigned channels = fabgen_get_num_elem(kTxPcsElement, m_basic_info, m_die_info);
  const unsigned quads = fabgen_get_num_elem(kQuadElement, m_basic_info, m_die_info);
  // Without quads there are no channels per quad.
  const unsigned channels_per_quad = quads != 0 ? channels / quads : 0;
  return offer(PCS::CMU, *this, m_pairs, local, die, quad_icd_index, channel, name, bit_address, channels_per_quad,
               stlmap, std_group, dumb, setting);
}
