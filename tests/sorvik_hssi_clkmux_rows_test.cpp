// The SORVIK transceiver interface clock-mux table row by row: one "IH_CLKMUX" line for each
// named record goes through the clock-mux handler on a two-quad die with both hard IPs, the
// AUX block and two core-in clocks, and must land on the group, instance and setting its row
// gives (the expectations come from the row table and the index scheme, not from the
// plug-in's own table).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fabgen3_sorvik_hssi.h"
#include "fabgen_device.h"
#include "hssi_test_family.h"
#include "sorvik_hssi_rig.h"
#include "test_support.h"

namespace {

using namespace sorvik_hssi_rig;

class SorvikHssiClkmuxRowsTest : public SORVIK_HSSI_DIE_RIG {
 protected:
  // The standard quads, hard IPs and AUX block, with the hard IPs' index texts ("0" for the
  // first in gid-map order, instance 0 of block type 227; "1" for the second), on device 296,
  // whose core-in clock names place y 3 and y 13 (instances 0 and 1 of block type 78).
  void SetUp() override {
    SORVIK_HSSI_DIE_RIG::SetUp();
    m_device.basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(296));
    m_device.basic_info.set_location_extent(DEV_LOCATION_Y, 4);  // 208 test-in indices
    add_quad(1000, 2, 10, 1);
    add_quad(2000, 2, 40, 0);
    add(695, 500, 3, 60, 7, 1);
    add(695, 400, 3, 20, 7, 1);
    add(589, 600, 1, 5, 9, 1);
    add(511, 70, 0, 3, 127, 49);   // "HSSI_QUADL0_PCS0_RX_COREIN"
    add(511, 72, 0, 13, 127, 49);  // "HSSI_QUADL0_CMU0_RX_COREIN"
    add_place_map(m_device.dirt, {{"QUAD", {{3, 2, 10, 135, "L0"}, {4, 2, 40, 135, "L1"}}},
                                  {"PCIE_HIP", {{5, 3, 60, 7, "0"}, {6, 3, 20, 7, "1"}}},
                                  {"AUX", {{0, 1, 5, 9, "A"}}}});
    m_builder = std::make_unique<FABGEN3_SORVIK_HSSI_BUILDER>(&m_device.basic_info, &m_device.die_info, m_device.dirt);
    m_die.reset(new_die());
    m_builder->build_hssi_interface_archgroups(m_die.get(), 24, 16, 3);
    MSG_INTERNAL_ERROR::clear_reports();
  }
  // Every STD position that holds `address`: "type/index/block:instance:setting".
  std::vector<std::string> set_at(int address) const {
    std::vector<std::string> out;
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_STD* s = m_die->get_arch_group(g)->cast_to_std();
      if (s == nullptr) continue;
      for (unsigned i = 0; i < s->get_num_instances(); ++i)
        for (unsigned slot = 0; slot < s->get_num_mux_slots(); ++slot) {
          const std::vector<int> bits = mux_values(s->get_mux(i, slot));
          for (unsigned k = 0; k < bits.size(); ++k)
            if (bits[k] == address)
              out.push_back(std::to_string(static_cast<int>(s->get_type())) + "/" + std::to_string(s->get_index()) +
                            "/" + std::to_string(static_cast<int>(s->get_block_type())) + ":" + std::to_string(i) +
                            ":" + (slot == 0 ? "" : std::to_string(slot) + "/") + std::to_string(k));
        }
    }
    return out;
  }

  std::unique_ptr<FABGEN3_SORVIK_HSSI_BUILDER> m_builder;
  DIE_PTR m_die;
};

TEST_F(SorvikHssiClkmuxRowsTest, EachNamedRecordTakesItsLineOnItsOwnGroup) {
  struct CASE {
    const char* target;
    std::vector<std::string> set;
    std::vector<std::string> reports;
  };
  // Source "RCLK2": setting 3. Block column 1 and no earlier "HCLKMXIN" line for the
  // destination, so the test-in record that ends the table takes none of these lines.
  // Quad L0's channels are instances 0 to 3 of their block types, its CMU blocks 0 and 1,
  // its quad-wide blocks 0; quad L1's quad-wide blocks are instance 1, its CMU blocks 2 and 3.
  const std::vector<CASE> cases = {
      {"HSSI_QUADL0_CMU0_RX_COREIN", {"1277/-1/78:1:3"}, {}},       // 1
      {"HSSI_QUADL0_PCS2_PLD_TX_CLK", {"1275/-1/218:2:3"}, {}},     // 3
      {"HSSI_QUADL0_PMA0_RX_DET_CLK", {"1273/0/68:0:3"}, {}},       // 4: first group
      {"HSSI_QUADL1_PMA3_RX_DET_CLK", {"1273/3/68:1:3"}, {}},       // 4: last group
      {"HSSI_QUADL0_CMU0_RX_DET_CLK", {}, {"arch_group != NULL"}},  // 4: group 4, past them
      {"HSSI_QUADL1_PCSCU_MDC", {"1272/-1/68:1:3"}, {}},            // 5
      {"HSSI_QUADL0_PMA1_PLDCLK", {"1271/-1/229:1:3"}, {}},         // 6
      {"HSSI_QUADL1_CMU1_PLDCLK", {"1271/-1/233:3:3"}, {}},         // 7
      {"HSSI_QUADL1_PCSCU_REFCLK_DIG", {"1068/-1/239:1:3"}, {}},    // 8
      {"HSSI_HIP1_CORE_CLK_IN", {"1280/-1/227:1:3"}, {}},           // 9
      {"HSSI_HIP0_HIP_MDC", {"1278/-1/227:0:3"}, {}},               // 10
      {"HSSI_HIP1_PLD_CLK", {"1279/-1/227:1:3"}, {}},               // 11
      {"HSSI_AUXA_CAL_CLK", {"1281/-1/71:0:3"}, {}},                // 12
  };
  std::remove("hssi_interface.txt");
  int address = 700;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.target);
    ++address;
    auto file = rba_text("$CRAM\nIH_CLKMUX 0 2 1 2 0 " + std::to_string(address) + " D S\n");
    auto parser = parser_at_first_line(*file, &m_device.basic_info, &m_device.die_info);
    MSG_INTERNAL_ERROR::clear_reports();
    m_builder->handle_hssi_interface_clkmux(parser.get(), m_die.get(), c.target, "RCLK2");
    EXPECT_EQ(set_at(address), c.set);
    EXPECT_EQ(report_texts(), c.reports);
  }
  EXPECT_TRUE(m_builder->m_primary_arch_info_map.empty());
  EXPECT_FALSE(std::ifstream("hssi_interface.txt").good()) << "the test-in record takes every destination";
}

}  // namespace
