// The stand-in host's storage of a group wrapped in a CERBERUS with container heads: the
// container list, the position of a block without a group-index head, the refusals, and
// muxes added after wrapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asmdb_export.h"
#include "fabgen_die_json.h"
#include "fabgen_unified_base_export.h"
#include "test_support.h"

namespace {

constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
const char* const PATH = "tests/host_container_wrap_test";

ASMDB_LABELED_SIMPLE_MUX* head(const char* label, const std::vector<int>& values) {
  auto* mux = MEM_NEW("TEST", PATH, ASMDB_LABELED_SIMPLE_MUX, static_cast<unsigned>(values.size()), std::string(label));
  for (unsigned i = 0; i < values.size(); ++i) mux->set_bit_value(i, values[i]);
  return mux;
}

class HostContainerWrapTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  }
  void TearDown() override {
    m_die.reset();
    QUIET_HOST_TEST::TearDown();
  }
  // Wraps the group under (type, -1, 220) with the heads, on the die.
  void wrap(ASMDB_ARCH_GROUP_BASE* group, ASMDB_LABELED_SIMPLE_MUX* first, ASMDB_LABELED_SIMPLE_MUX* second) {
    if (first != nullptr) m_die->add_labeled_simple_mux(first);
    if (second != nullptr) m_die->add_labeled_simple_mux(second);
    auto* wrapper = MEM_NEW("TEST", PATH, ASMDB_ARCH_GROUP_CERBERUS, group->get_type(), -1, BT(220), first, second);
    wrapper->set_arch_group(group);
    m_die->add_arch_group(wrapper);
  }
  DIE_PTR m_die;
};

TEST_F(HostContainerWrapTest, WithoutAGroupIndexHeadBlocksAreNumberedInRunningIndexOrder) {
  auto* dumb = MEM_NEW("TEST", PATH, ASMDB_ARCH_GROUP_DUMB, GT(1), 2u, true, -1, BT(256));
  // Blocks 0, 1 and 4 in container 5, block 3 in container 2, block 2 in none.
  wrap(dumb, head("first", {5, 5, -1, 2, 5}), nullptr);
  EXPECT_EQ(dumb->get_container_view()->get_containers(), (std::vector<int>{2, 5}));
  EXPECT_EQ(dumb->get_count(), 2u);
  ASSERT_EQ(dumb->get_num_stored_instances(), 4u);
  dumb->set_bit_value(10, 0);  // container 5 (the second listed), position 0
  dumb->set_bit_value(11, 1);  // position 1
  dumb->set_bit_value(12, 3);  // container 2, position 0
  EXPECT_TRUE(report_texts().empty());
  dumb->set_bit_value(13, 4);  // the third block of container 5: beyond the count
  dumb->set_bit_value(14, 2);
  dumb->set_bit_value(15, 5);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"set_bit_value: block 4 position 2 out of range (instances 2)",
                                                      "set_bit_value: block 2 has no container (first)",
                                                      "set_bit_value: block 5 has no container (first)"}));
  std::vector<int> stored;
  for (unsigned i = 0; i < 4; ++i) stored.push_back(dumb->get_stored_bit_value(i));
  EXPECT_EQ(stored, (std::vector<int>{12, -1, 10, 11}));
  EXPECT_EQ(dumb->get_bit_value(1), 11);
  EXPECT_EQ(dumb->get_bit_value(3), 12);
}

// Groups wrapped one after another under heads of equal values, then of other values, then of
// the first values again: each group is laid out by its own head's values, whatever came before.
TEST_F(HostContainerWrapTest, EachGroupIsLaidOutByItsOwnHeadsValues) {
  struct CASE {
    std::vector<int> heads;
    std::vector<int> containers;
    std::vector<int> block_of_stored;  // the block each stored instance (count 1) belongs to
  };
  const std::vector<CASE> cases = {
      {{5, 5, -1, 2}, {2, 5}, {3, 0}},  // the first head
      {{5, 5, -1, 2}, {2, 5}, {3, 0}},  // equal values, another head
      {{1, -1, 4}, {1, 4}, {0, 2}},     // other values and size
      {{5, 5, -1, 2}, {2, 5}, {3, 0}},  // the first values again
      {{5, 2, -1, 2}, {2, 5}, {1, 0}},  // same size and containers, other blocks
  };
  for (std::size_t c = 0; c < cases.size(); ++c) {
    auto* dumb = MEM_NEW("TEST", PATH, ASMDB_ARCH_GROUP_DUMB, GT(10 + static_cast<int>(c)), 1u, true, -1, BT(256));
    wrap(dumb, head(("head" + std::to_string(c)).c_str(), cases[c].heads), nullptr);
    EXPECT_EQ(dumb->get_container_view()->get_containers(), cases[c].containers) << "case " << c;
    for (std::size_t i = 0; i < cases[c].block_of_stored.size(); ++i)
      dumb->set_bit_value(static_cast<int>(100 + i), static_cast<unsigned>(cases[c].block_of_stored[i]));
    std::vector<int> stored;
    for (unsigned i = 0; i < cases[c].containers.size(); ++i) stored.push_back(dumb->get_stored_bit_value(i));
    EXPECT_EQ(stored, (std::vector<int>{100, 101})) << "case " << c;
  }
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(HostContainerWrapTest, AGroupIndexHeadGivesThePositionAndLaterMuxesReachEveryStoredInstance) {
  auto* group = MEM_NEW("TEST", PATH, ASMDB_ARCH_GROUP_STD, GT(2), 2u, 2u, -1, BT(256));
  const ASMDB_ENCODED_MUX two(2);
  group->add_mux(&two, 0);
  group->set_mux_bit_value(99, 0, 1, 0);  // written before wrapping: instance 1 as made
  wrap(group, head("first", {0, 0, 1, 1}), head("second", {1, 0, 0, 3}));
  ASSERT_EQ(group->get_num_stored_instances(), 4u);
  EXPECT_EQ(group->get_num_instances(), 2u);
  // Each stored instance starts as the instance of its position was made.
  EXPECT_EQ(mux_values(group->get_stored_mux(1, 0)), (std::vector<int>{99, -1}));
  EXPECT_EQ(mux_values(group->get_stored_mux(3, 0)), (std::vector<int>{99, -1}));
  EXPECT_EQ(mux_values(group->get_stored_mux(2, 0)), (std::vector<int>{-1, -1}));

  const ASMDB_ENCODED_MUX three(3);
  group->add_mux(&three, 1);
  for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(group->get_stored_mux(i, 1)->get_size(), 3u) << i;
  group->set_mux_bit_value(7, 2, 0, 1);  // block 0: container 0, position 1
  group->set_mux_bit_value(8, 1, 2, 1);  // block 2: container 1, position 0
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(mux_values(group->get_stored_mux(1, 1)), (std::vector<int>{-1, -1, 7}));
  EXPECT_EQ(mux_values(group->get_stored_mux(2, 1)), (std::vector<int>{-1, 8, -1}));
  group->set_mux_bit_value(9, 0, 3, 1);  // block 3's position 3 is not below the count
  EXPECT_EQ(group->get_mux(3, 1), nullptr);
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"set_mux_bit_value: block 3 position 3 out of range (instances 2)",
                                      "get_mux: block 3 position 3 out of range (instances 2)"}));
  // The summary counts every stored instance: 4 x (2 + 3) entries, 4 set.
  EXPECT_NE(fabgen_die_summary(*m_die, 0).find("4 bits set, 16 entries still unset"), std::string::npos)
      << fabgen_die_summary(*m_die, 0);
}

}  // namespace
