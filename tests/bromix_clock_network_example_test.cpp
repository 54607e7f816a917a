// The clock network and LVDS channel of the bundled BROMIX example device, read end to end
// from tests/data/bromix_clocks/bromix_clocks.rba (the example's RBA file with the clock and
// SERDES/DPA lines; make_fixture.py writes it): through the family builder with no report,
// and, routed to the clock-buffer and SERDES/DPA handlers as the IO reader routes them, its
// interface lines complete every clock-buffer and SERDES/DPA interface group.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_clocks.h"
#include "fabgen3_bromix_io.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "test_support.h"

namespace {

using S = std::vector<std::string>;
using V = std::vector<int>;

const std::string DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/bromix_small.json";
const std::string RBA = std::string(FABGEN_TEST_DATA_DIR) + "/bromix_clocks/bromix_clocks.rba";

ASMDB_ARCH_GROUP_TYPE ag(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE blk(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }

class BromixClockNetworkExampleTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_file(DEVICE, m_device, error)) << error;
    m_builder.reset(
        fabgen3_generate_builder(&m_device.basic_info, &m_device.die_info, &m_device.pad_info, m_device.dirt));
    ASSERT_NE(m_builder, nullptr);
    m_bromix = m_builder->cast_to_bromix_unified_builder();
    m_die.reset(m_builder->build_asmdb(&m_device.basic_info));
  }
  void TearDown() override {
    m_die.reset();
    m_builder.reset();
    QUIET_HOST_TEST::TearDown();
  }
  static std::string all_reports() {
    std::string texts;
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) texts += r.path + ": " + r.text + "\n";
    return texts;
  }

  FABGEN_DEVICE m_device;
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> m_builder;
  FABGEN3_BROMIX_UNIFIED_BUILDER* m_bromix = nullptr;
  DIE_PTR m_die;
};

TEST_F(BromixClockNetworkExampleTest, ReadsThroughTheFamilyBuilderWithoutAReport) {
  ASSERT_NE(m_bromix, nullptr);
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(RBA));
  m_builder->read_rba(file, m_die.get());
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u) << all_reports();

  // "$TABLES": every GCLK's core input and every QCLK cluster's four.
  const FABGEN3_BROMIX_CLOCKS_BUILDER* clocks = m_bromix->m_clocks_builder;
  EXPECT_EQ(clocks->m_gclk_corein_mapping[0], MEM_VECTOR<uint32_t>{10});
  EXPECT_EQ(clocks->m_gclk_corein_mapping[7], MEM_VECTOR<uint32_t>{17});
  for (unsigned i = 0; i < 16; ++i) EXPECT_EQ(clocks->m_qclk_corein_mapping[i], MEM_VECTOR<uint32_t>{20 + i % 4});
  // "$CRAM" spine lines and "$CFF" enable-mode and select lines: default bits.
  const std::vector<int>& defaults = m_die->get_default_bits();
  for (const int bit : {200000, 200002, 200004, 200005, 200007, 200009, 200010, 300025, 300045, 300052, 300053})
    EXPECT_NE(std::find(defaults.begin(), defaults.end(), bit), defaults.end()) << bit;
  for (const int bit : {200001, 200003, 200006, 200008, 300037, 300054})
    EXPECT_EQ(std::find(defaults.begin(), defaults.end(), bit), defaults.end()) << bit;
  // Enable modes: GCLK 1 (z 1 at the left edge) setting 1; QCLK 3 of cluster 0 setting 1.
  ASMDB_DIE* die = m_die.get();
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die, ag(2344), -1, blk(74))->get_mux(1, 0)), (V{-1, 300026}));
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die, ag(2344), -1, blk(76))->get_mux(3, 0)), (V{-1, 300033}));
  // Inverts: QCLK 7 of cluster 0, GCLK 1 (left), GCLK 3 (bottom z 1) in three groups.
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(2351), -1, blk(76))->get_bit_value(7), 300038);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(2351), -1, blk(74))->get_bit_value(1), 300039);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(2351), -1, blk(74))->get_bit_value(3), 300040);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(2349), -1, blk(74))->get_bit_value(3), 300041);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(2350), -1, blk(74))->get_bit_value(3), 300042);
  // The DPA clock mux and the corner PLL enables.
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(1994), 0, blk(128))->get_bit_value(1), 300046);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(1994), 1, blk(128))->get_bit_value(0), 300047);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(1995), 1, blk(128))->get_bit_value(1), 300049);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(1996), -1, blk(128))->get_bit_value(3), 300050);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(1997), 1, blk(128))->get_bit_value(1), 300051);
  // SERDES/DPA bits of the channel (receiver and transmitter 0).
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die, ag(2001), -1, blk(129))->get_mux(0, 0)), (V{-1, 300000}));
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(2006), -1, blk(128))->get_bit_value(0), 300005);
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die, ag(1993), -1, blk(128))->get_mux(0, 0)), (V{300013, 300014}));
}

TEST_F(BromixClockNetworkExampleTest, InterfaceLinesCompleteEveryGroup) {
  ASSERT_NE(m_bromix, nullptr);
  // The family builder's IO reader routes the interface lines to the clock and SERDES/DPA
  // handlers and completes their groups.
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(RBA));
  m_builder->read_rba(file, m_die.get());
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u) << all_reports();

  // No entry of an interface group is left unset: 32 GCLK, 64 QCLK and 16 core-input groups,
  // 17 SERDES/DPA groups.
  unsigned clock_groups = 0, serdes_groups = 0;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_STD* g = m_die->get_arch_group(i)->cast_to_std();
    if (g == nullptr || g->get_num_mux_slots() < 2) continue;
    const int type = g->get_type();
    SCOPED_TRACE(std::to_string(type) + "/" + std::to_string(g->get_index()));
    const int block_type = g->get_block_type();
    if (block_type == 74 || block_type == 76) {
      ++clock_groups;
      for (const ASMDB_MUX* mux : {g->get_aux_mux(0), g->get_selection_mux(0), g->get_mux(0, 0), g->get_mux(0, 1)}) {
        const V values = mux_values(mux);
        EXPECT_EQ(std::count(values.begin(), values.end(), -1), 0);
      }
      continue;
    }
    if (block_type != 61 && block_type != 77) continue;
    ++serdes_groups;
    for (unsigned c = 0; c < g->get_num_instances(); ++c)
      for (unsigned s = 0; s < g->get_num_mux_slots(); ++s) {
        ASMDB_MUX* mux = g->get_mux(c, s);
        V values = mux_values(mux);
        if (auto* h = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(mux)) {
          const V map = mux_values(h->get_mapping_mux());
          values.insert(values.end(), map.begin(), map.end());
        }
        EXPECT_EQ(std::count(values.begin(), values.end(), -1), 0) << "slot " << s;
      }
  }
  EXPECT_EQ(clock_groups, 32u + 64u + 16u);
  EXPECT_EQ(serdes_groups, 17u);
  // The core-input records: the first line's number and the core input's signals.
  const ASMDB_DIRT* record =
      fabgen_get_dirt_for_arch_group(m_device.dirt, fabgen_find_arch_group_std(m_die.get(), ag(2345), 0, blk(74)));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->get_child(ASMDB_DIRT_TYPE(145))->get_integer()->get_values(), std::vector<unsigned>{1});
  // The RIO bits of the channel: receiver invert and outputs, transmitter data inverts.
  ASMDB_DIE* die = m_die.get();
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(1952), -1, blk(61))->get_bit_value(0), 300017);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(1953), -1, blk(61))->get_bit_value(0), 300018);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(2015), 0, blk(61))->get_bit_value(0), 300019);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(2015), 4, blk(61))->get_bit_value(0), 300020);
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die, ag(2377), 0, blk(61))->get_mux(0, 0)), (V{300021, -1, -1}));
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die, ag(2377), 7, blk(61))->get_mux(0, 0)), (V{-1, 300022, -1}));
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die, ag(2378), -1, blk(61))->get_mux(0, 0)), (V{-1, 300023, -1}));
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die, ag(2379), -1, blk(61))->get_mux(0, 0)), (V{-1, -1, 300024}));
}

}  // namespace
