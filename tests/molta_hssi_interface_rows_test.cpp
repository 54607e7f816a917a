// The interface row engine the SORVIK and MOLTA tables share: records in row order after
// what the table holds, instance counts asked once per call and count block type (block
// type 0: one instance), the test-in width, and the LEIM and invert records of pair rows.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "fabgen3_hssi_interface_rows.h"
#include "test_support.h"

namespace {

using HELPER = FABGEN3_MOLTA_HSSI_INTERFACE_HELPER;
using PAIR = FABGEN3_HSSI_INTERFACE_PAIR_ROW;
// Placeholder index size in a row; the append call swaps it for its width argument, 40 in the
// plain-row test and 80 in the pair-row test.
constexpr int kTestin = FABGEN3_HSSI_TESTIN_WIDTH;

class MoltaHssiInterfaceRowsTest : public QUIET_HOST_TEST {
 protected:
  // Block type b counts 100 + b instances; every question is counted.
  FABGEN3_HSSI_COUNT_OF counter() {
    // The returned callback holds a pointer to the fixture, so it must not be kept beyond the
    // running test.
    return [this](int block_type) {
      ++m_asked[block_type];
      return static_cast<uint32_t>(100 + block_type);
    };
  }
  // GoogleTest makes a new fixture for each test, so the tallies start empty. A block type gets a
  // key only once it is asked about, so comparing the whole map also catches questions that should
  // not occur.
  std::map<int, int> m_asked;
};

TEST_F(MoltaHssiInterfaceRowsTest, PlainRowsAskEachCountOnce) {
  const FABGEN3_HSSI_INTERFACE_ROW rows[] = {
      {"A", 217, 5, -1, 1001, true, false, false, &HELPER::generic_str_match, nullptr},
      {"B", 218, 0, 4, 1002, false, true, false, &HELPER::generic_str_match, nullptr},
      {"C", 219, 5, kTestin, 1003, true, false, true, &HELPER::cmu_testin_match, &HELPER::get_cmu_testin_arch_group},
      {"D", 220, 7, -1, 1004, true, true, false, nullptr, nullptr},
  };
  FABGEN3_HSSI_INTERFACE_TABLE table;
  // A record placed beforehand shows that the append keeps earlier content; it also moves row i to
  // table[i + 1].
  table.emplace_back(static_cast<ASMDB_ARCH_GROUP_TYPE>(1), -1, static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(68), 9u, true,
                     false, "KEEP", false, &HELPER::generic_str_match, nullptr, false, 0);
  fabgen3_append_interface_rows(table, rows, 4, 40, counter());
  // Rows A and C share count block type 5 and cause one question between them. Row B's count block
  // type 0 leaves no key, so it was settled without the callback.
  EXPECT_EQ(m_asked, (std::map<int, int>{{5, 1}, {7, 1}}));
  ASSERT_EQ(table.size(), 5u);
  EXPECT_EQ(table[0].m_pattern, "KEEP");
  const std::vector<uint32_t> instances = {105, 1, 105, 107};
  const std::vector<int32_t> sizes = {-1, 4, 40, -1};
  for (unsigned i = 0; i < 4; ++i) {
    const HELPER& r = table[i + 1];
    EXPECT_EQ(r.m_pattern, rows[i].pattern) << i;
    EXPECT_EQ(r.m_arch_group_type, 1001 + static_cast<int>(i)) << i;
    EXPECT_EQ(r.m_block_type, 217 + static_cast<int>(i)) << i;
    EXPECT_EQ(r.m_num_instances, instances[i]) << i;
    EXPECT_EQ(r.m_index_size, sizes[i]) << i;
    EXPECT_EQ(r.m_dumb_default, rows[i].dumb_default) << i;
    EXPECT_EQ(r.m_is_dumb, rows[i].dumb) << i;
    EXPECT_EQ(r.m_is_subarchgroup, rows[i].subgroup) << i;
    EXPECT_FALSE(r.m_has_default) << i;
    EXPECT_EQ(r.m_hssi_builder, nullptr) << i;
  }
}

TEST_F(MoltaHssiInterfaceRowsTest, PairRowsGiveLeimAndInvertRecords) {
  const PAIR rows[] = {
      {"A", 217, 217, -1, 1284, 1656, 1, false, &HELPER::generic_str_match, nullptr},
      {"B", 68, 68, 6, 1347, 1715, PAIR::NO_DEFAULT, false, &HELPER::rxurst_str_match,
       &HELPER::get_cmu_rx_analog_reset_arch_group},
      {"", 228, 0, kTestin, 1360, PAIR::LEIM_ONLY, PAIR::NO_DEFAULT, true, &HELPER::cmu_testin_match,
       &HELPER::get_cmu_testin_arch_group},
  };
  FABGEN3_HSSI_INTERFACE_TABLE leim, invert;
  fabgen3_append_interface_pair_rows(leim, rows, 3, false, 80, counter());
  fabgen3_append_interface_pair_rows(invert, rows, 3, true, 80, counter());
  // Counts are not remembered between calls: each call asks once for 68 and once for 217, which
  // gives 2 apiece. The test-in row counts with block type 0 and asks nothing.
  EXPECT_EQ(m_asked, (std::map<int, int>{{68, 2}, {217, 2}}));
  ASSERT_EQ(leim.size(), 3u);
  // LEIM_ONLY in place of an invert type drops the test-in row, so three rows give two invert
  // records.
  ASSERT_EQ(invert.size(), 2u);
  EXPECT_EQ(leim[2].m_arch_group_type, 1360);
  EXPECT_EQ(leim[2].m_index_size, 80);
  EXPECT_EQ(leim[2].m_num_instances, 1u);
  for (unsigned i = 0; i < 2; ++i) {
    EXPECT_EQ(leim[i].m_arch_group_type, rows[i].leim_type) << i;
    EXPECT_EQ(invert[i].m_arch_group_type, rows[i].invert_type) << i;
    EXPECT_FALSE(leim[i].m_is_dumb) << i;
    EXPECT_TRUE(invert[i].m_is_dumb) << i;
    EXPECT_TRUE(leim[i].m_dumb_default && invert[i].m_dumb_default) << i;
    EXPECT_FALSE(leim[i].m_has_default) << i;
    EXPECT_EQ(invert[i].m_num_instances, leim[i].m_num_instances) << i;
  }
  EXPECT_TRUE(invert[0].m_has_default);
  EXPECT_EQ(invert[0].m_default_value, 1);
  // NO_DEFAULT gives a cleared flag and the value 0, while row A's default 1 comes through.
  EXPECT_FALSE(invert[1].m_has_default);
  EXPECT_EQ(invert[1].m_default_value, 0);
}

// More count block types than the engine keeps at hand still count right.
TEST_F(MoltaHssiInterfaceRowsTest, ManyCountBlockTypes) {
  std::vector<FABGEN3_HSSI_INTERFACE_ROW> rows;
  for (int b = 1; b <= 70; ++b)
    rows.push_back({"X", 217, b, -1, 1000 + b, true, false, false, &HELPER::generic_str_match, nullptr});
  // Type 70 returns after 70 distinct types have gone by, and must still count 100 + 70 = 170.
  rows.push_back({"Y", 217, 70, -1, 2000, true, false, false, &HELPER::generic_str_match, nullptr});
  FABGEN3_HSSI_INTERFACE_TABLE table;
  fabgen3_append_interface_rows(table, rows.data(), rows.size(), 0, counter());
  ASSERT_EQ(table.size(), 71u);
  for (int b = 1; b <= 70; ++b) EXPECT_EQ(table[b - 1].m_num_instances, static_cast<uint32_t>(100 + b)) << b;
  EXPECT_EQ(table[70].m_num_instances, 170u);
  // Only the first type is held to a single question; how often type 70 is asked is left open
  // here.
  EXPECT_EQ(m_asked[1], 1);
}

}  // namespace
