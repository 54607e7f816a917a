#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_molta_hssi_hip"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_molta_hssi.h"
// clang-format on

// PCIe hard IP of the MOLTA transceivers (block type 227): the hard-IP arch groups.

#include "fabgen3_hssi_hip.h"
#include "fabgen3_molta_hssi_hip_arch_group_generated.h"

namespace {

// ---------------------------------------------------------------- groups

const FABGEN3_HIP_CODE k1465Codes[] = {{2, 0}, {3, 1}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {0, 14}, {1, 15}};
const FABGEN3_HIP_CODE k1481Codes[] = {{0, 0}, {1, 1}, {2, 2}};
const FABGEN3_HIP_CODE k1484Codes[] = {{0, 9}, {1, 53}, {2, 53}, {3, 53}, {4, 54}, {5, 36}, {6, 37}, {7, 53}};
const FABGEN3_HIP_CODE k1520Codes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 6}, {5, 7}, {6, 14}, {7, 15}};
const FABGEN3_HIP_CODE k1558Codes[] = {{0, 0}, {1, 1}, {2, 3}};
const FABGEN3_HIP_CODE k1602Codes[] = {{0, 1}, {1, 4}};
const FABGEN3_HIP_CODES k1465 = {8, k1465Codes, 8};
const FABGEN3_HIP_CODES k1481 = {3, k1481Codes, 3};
const FABGEN3_HIP_CODES k1484 = {8, k1484Codes, 8};
const FABGEN3_HIP_CODES k1520 = {8, k1520Codes, 8};
const FABGEN3_HIP_CODES k1558 = {3, k1558Codes, 3};
const FABGEN3_HIP_CODES k1602 = {2, k1602Codes, 2};

// The places after the generated ones, one per line, in creation order.
// clang-format off
const FABGEN3_HIP_GROUP_ROW kGroupRows[] = {
    fabgen3_hip_mapped(1465, 4, k1465),
    fabgen3_hip_mapped(1481, 2, k1481),
    fabgen3_hip_mapped(1484, 6, k1484),
    fabgen3_hip_mapped(1520, 4, k1520),
    fabgen3_hip_mapped(1558, 2, k1558),
    fabgen3_hip_dumb(1463, 0, 6),
    fabgen3_hip_dumb(1474, 0, 7),
    fabgen3_hip_dumb(1498, 0, 4),
    fabgen3_hip_dumb(1502, 0, 7),
    fabgen3_hip_dumb(1515, 0, 6),
    fabgen3_hip_dumb(1596, 0, 2),
    fabgen3_hip_encoded(1598, 2, 0),
    fabgen3_hip_dumb(1599, 0, 0),
    fabgen3_hip_dumb(1601, 0, 0),
    fabgen3_hip_encoded(1600, 28, 0),
    fabgen3_hip_encoded(1598, 2, 1),
    fabgen3_hip_dumb(1599, 1, 1),
    fabgen3_hip_dumb(1601, 1, 1),
    fabgen3_hip_encoded(1600, 28, 1),
    fabgen3_hip_encoded(1598, 2, 2),
    fabgen3_hip_dumb(1599, 2, 2),
    fabgen3_hip_dumb(1601, 2, 2),
    fabgen3_hip_encoded(1600, 28, 2),
    fabgen3_hip_encoded(1598, 2, 3),
    fabgen3_hip_dumb(1599, 3, 3),
    fabgen3_hip_dumb(1601, 3, 3),
    fabgen3_hip_encoded(1600, 28, 3),
    fabgen3_hip_encoded(1598, 2, 4),
    fabgen3_hip_dumb(1599, 4, 4),
    fabgen3_hip_dumb(1601, 4, 4),
    fabgen3_hip_encoded(1600, 28, 4),
    fabgen3_hip_encoded(1598, 2, 5),
    fabgen3_hip_dumb(1599, 5, 5),
    fabgen3_hip_dumb(1601, 5, 5),
    fabgen3_hip_encoded(1600, 28, 5),
    fabgen3_hip_bank(1597, 12, 6),
    fabgen3_hip_mapped(1602, 4, k1602, 0, 2),
};
// clang-format on

}  // namespace

// ================================================================ groups

void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_hip_groups(ASMDB_DIE* die) {
  const uint32_t instances = static_cast<uint32_t>(m_gid_to_pcie_hip.size());
  fabgen3_molta_build_hssi_hip_generated_groups(die, instances);
  fabgen3_build_hip_groups(die, instances, kGroupRows, sizeof kGroupRows / sizeof kGroupRows[0], FABGEN3_THIS_FILE);
}
