#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_molta_hssi_pcs"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_molta_hssi.h"
// clang-format on

#include "fabgen3_hssi_pcs_table.h"

// MOLTA transceiver PCS: the channel and quad PCS groups, from the shared PCS table.

namespace {

using PCS = FABGEN3_HSSI_PCS_TABLE;

constexpr DEV_ELEMENT_ENUM kTxPcsElement = static_cast<DEV_ELEMENT_ENUM>(693);  // one per channel
constexpr DEV_ELEMENT_ENUM kQuadElement = static_cast<DEV_ELEMENT_ENUM>(397);

}  // namespace

void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_pcs_groups(ASMDB_DIE* die) {
  const unsigned channels = fabgen_get_num_elem(kTxPcsElement, m_basic_info, m_die_info);
  const unsigned quads = fabgen_get_num_elem(kQuadElement, m_basic_info, m_die_info);
  PCS::build_groups(m_pairs, die, channels, quads);
}
