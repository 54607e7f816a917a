// The family-free hard-IP engine: a CSR map made of the common runs and a family's own
// (each family's census and full-map tests check the groups and maps it builds).
#define FABGEN3_THIS_FILE "tests/hssi_hip_engine_test"
// clang-format off
#include "fabgen3_common.h"
// clang-format on

#include <gtest/gtest.h>

#include "fabgen3_hssi_hip.h"

namespace {

// clang-format off
const FABGEN3_HIP_CSR_RUN kOwnRuns[] = {
    fabgen3_hip_csr_dumb(96, 98, 1485, -1),
    fabgen3_hip_csr_std(704, 735, 1557, -1, 0),
    fabgen3_hip_csr_default_bit(1300),
};
// clang-format on

TEST(HssiHipEngine, OwnRunsFillTheIndexesTheCommonOnesLeaveUpToTheFamilysLast) {
  const FABGEN3_HIP_CSR_TABLE table(kFabgen3HipCsrCommonRuns, kOwnRuns, sizeof kOwnRuns / sizeof kOwnRuns[0], 1184,
                                    1299);
  const FABGEN3_HIP_CSR_ENTRY common = table.entry(1);  // DUMB 1463 group 0 in every family
  EXPECT_EQ(FABGEN3_HIP_CSR_DUMB, common.kind);
  EXPECT_EQ(1463, common.type);
  EXPECT_EQ(0, common.group);
  const FABGEN3_HIP_CSR_ENTRY lane = table.entry(545);  // STD 1598 of lane block 1, bit 0
  EXPECT_EQ(FABGEN3_HIP_CSR_STD, lane.kind);
  EXPECT_EQ(1598, lane.type);
  EXPECT_EQ(1, lane.group);
  EXPECT_EQ(0u, lane.bit);
  const FABGEN3_HIP_CSR_ENTRY own = table.entry(710);
  EXPECT_EQ(FABGEN3_HIP_CSR_STD, own.kind);
  EXPECT_EQ(1557, own.type);
  EXPECT_EQ(6u, own.bit);
  EXPECT_EQ(1485, table.entry(96).type);
  EXPECT_EQ(FABGEN3_HIP_CSR_NONE, table.entry(99).kind);    // neither holds it
  EXPECT_EQ(FABGEN3_HIP_CSR_NONE, table.entry(1300).kind);  // past the family's last
  EXPECT_EQ(1184u + 3u, table.index_of("CSR_HIP_IN_RESERVED3", 3));
}

// The shared runs fill what the common and the family's own runs leave; each index keeps the
// one run that holds it.
TEST(HssiHipEngine, SharedRunsFillTheIndexesTheCommonAndOwnOnesLeave) {
  // clang-format off
  const FABGEN3_HIP_CSR_RUN own[] = {
      fabgen3_hip_csr_std(359, 361, 1533, -1, 0),
      fabgen3_hip_csr_default_bit(1300),
  };
  // clang-format on
  const FABGEN3_HIP_CSR_TABLE table(kFabgen3HipCsrCommonRuns, kFabgen3HipCsrWideMapRuns, own,
                                    sizeof own / sizeof own[0]);
  struct CASE {
    uint32_t index;
    FABGEN3_HIP_CSR_KIND kind;
    int type;
    int group;
    uint32_t bit;
  };
  const CASE cases[] = {
      {1, FABGEN3_HIP_CSR_DUMB, 1463, 0, 0},           // common
      {360, FABGEN3_HIP_CSR_STD, 1533, -1, 1},         // own
      {1300, FABGEN3_HIP_CSR_DEFAULT_BIT, -1, -1, 0},  // own
      {101, FABGEN3_HIP_CSR_STD, 1602, 1, 2},          // shared: lane 1, bit 2
      {97, FABGEN3_HIP_CSR_DUMB, 1486, -1, 0},         // shared
      {955, FABGEN3_HIP_CSR_STD, 1578, -1, 3},         // shared
      {1500, FABGEN3_HIP_CSR_NONE, -1, -1, 0},         // between the shared runs
      {1632, FABGEN3_HIP_CSR_DEFAULT_BIT, -1, -1, 0},  // shared
      {1683, FABGEN3_HIP_CSR_STD, 1484, -1, 3},        // shared, the last
      {362, FABGEN3_HIP_CSR_NONE, -1, -1, 0},          // past the own run
  };
  for (const CASE& c : cases) {
    const FABGEN3_HIP_CSR_ENTRY entry = table.entry(c.index);
    EXPECT_EQ(c.kind, entry.kind) << c.index;
    if (c.kind == FABGEN3_HIP_CSR_NONE || c.kind == FABGEN3_HIP_CSR_DEFAULT_BIT) continue;
    EXPECT_EQ(c.type, entry.type) << c.index;
    EXPECT_EQ(c.group, entry.group) << c.index;
    EXPECT_EQ(c.bit, entry.bit) << c.index;
  }
}

}  // namespace
