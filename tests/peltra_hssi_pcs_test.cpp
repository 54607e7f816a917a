// PELTRA transceiver PCS: the group table on the PMA-quad container (counts, kinds, maps,
// defaults, progress log).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "fabgen3_peltra_hssi.h"
#include "fabgen_device.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

using json = nlohmann::json;
using BUILDER = FABGEN3_PELTRA_HSSI_BUILDER;

constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr FABGEN_AG_SEARCH_TYPE WRAPPED = static_cast<FABGEN_AG_SEARCH_TYPE>(2);

const std::string DEVICE_FILE = std::string(FABGEN_TEST_DATA_DIR) + "/peltra_hssi/device.json";

json fixture() { return json::parse(read_file(DEVICE_FILE)); }

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class PeltraHssiPcsTest : public QUIET_HOST_TEST {
 protected:
  void TearDown() override {
    m_builder.reset();
    m_die.reset();
    m_device.reset();
    DEV_PART_MANAGER::clear_base_devices();
    QUIET_HOST_TEST::TearDown();
  }
  // The links, then the PCS table alone, its log and reports kept.
  void build(const json& description) {
    m_device = std::make_unique<FABGEN_DEVICE>();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(description.dump(), "peltra_hssi", *m_device, error)) << error;
    m_builder.reset(MEM_NEW("TEST", "tests/peltra_hssi_pcs_test", BUILDER, &m_device->basic_info, &m_device->die_info,
                            m_device->dirt));
    m_die.reset(MEM_NEW("TEST", "tests/peltra_hssi_pcs_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    m_builder->build_block_to_container_index_maps(m_die.get());
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    m_builder->build_hssi_pcs_groups(m_die.get());
  }
  ASMDB_ARCH_GROUP_STD* std_group(int type, int index, int block) const {
    return fabgen_find_arch_group_std(m_die.get(), GT(type), index, BT(block), WRAPPED);
  }
  ASMDB_ARCH_GROUP_DUMB* dumb_group(int type, int index, int block) const {
    return fabgen_find_arch_group_dumb(m_die.get(), GT(type), index, BT(block), WRAPPED);
  }
  std::vector<int> value_mux(int type, int index, int block) const {
    ASMDB_ARCH_GROUP_STD* group = std_group(type, index, block);
    return group == nullptr || group->get_aux_mux(0) == nullptr ? std::vector<int>{}
                                                                : mux_values(group->get_aux_mux(0));
  }
  // The instance count of every group of the block type (one count per block type).
  std::map<int, unsigned> counts_by_block() const {
    std::map<int, unsigned> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      const ASMDB_ARCH_GROUP_CERBERUS* wrapper = m_die->get_arch_group(i)->cast_to_cerberus();
      const ASMDB_ARCH_GROUP_BASE* inner = wrapper->get_arch_group();
      const unsigned count = inner->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB
                                 ? static_cast<const ASMDB_ARCH_GROUP_DUMB*>(inner)->get_count()
                                 : static_cast<const ASMDB_ARCH_GROUP_STD*>(inner)->get_num_instances();
      const int block = static_cast<int>(wrapper->get_block_type());
      if (out.count(block) == 0) out[block] = count;
      EXPECT_EQ(out[block], count) << block;
    }
    return out;
  }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  OBJECT_PTR<BUILDER> m_builder;
  DIE_PTR m_die;
};

TEST_F(PeltraHssiPcsTest, CensusOfTheGroups) {
  build(fixture());
  EXPECT_TRUE(report_texts().empty());
  ASSERT_EQ(m_die->get_num_arch_groups(), 155u);

  unsigned dumb = 0, encoded = 0, mapped = 0, dumb_false = 0;
  std::map<int, unsigned> per_block;
  std::map<std::tuple<int, int, int>, unsigned> keys;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_CERBERUS* wrapper = m_die->get_arch_group(i)->cast_to_cerberus();
    ASSERT_NE(wrapper, nullptr);
    const ASMDB_ARCH_GROUP_BASE* inner = wrapper->get_arch_group();
    EXPECT_EQ(static_cast<int>(inner->get_block_type()), 256);
    const int block = static_cast<int>(wrapper->get_block_type());
    ASSERT_NE(wrapper->get_first_labeled_mux(), nullptr);
    // The quad blocks have no position within their quad.
    EXPECT_EQ(wrapper->get_second_labeled_mux() == nullptr, block == 65) << block;
    ++per_block[block];
    ++keys[{static_cast<int>(wrapper->get_type()), wrapper->get_index(), block}];
    if (inner->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB) {
      ++dumb;
      dumb_false += static_cast<const ASMDB_ARCH_GROUP_DUMB*>(inner)->get_flag() ? 0 : 1;
    } else {
      ASSERT_EQ(inner->get_kind(), ASMDB_ARCH_GROUP_KIND_STD);
      ++(static_cast<const ASMDB_ARCH_GROUP_STD*>(inner)->get_aux_mux(0) != nullptr ? mapped : encoded);
    }
  }
  EXPECT_EQ(std::make_tuple(dumb, encoded, mapped), std::make_tuple(97u, 37u, 21u));
  EXPECT_EQ(dumb_false, 8u);
  EXPECT_EQ(keys.size(), 155u);  // one group per key
  EXPECT_EQ(per_block, (std::map<int, unsigned>{{65, 2}, {68, 13}, {217, 100}, {218, 37}, {239, 3}}));
  // 4 channels and one quad block per quad; 3 CMUs (one of them an LC-tank CMU) over 2 quads.
  EXPECT_EQ(counts_by_block(), (std::map<int, unsigned>{{65, 1}, {68, 1}, {217, 4}, {218, 4}, {239, 1}}));

  // The loops: indexes 0 and 1, no unindexed group.
  for (int index : {0, 1}) {
    ASSERT_NE(std_group(1248, index, 217), nullptr);
    EXPECT_EQ(std_group(1248, index, 217)->get_mux(0, 0)->get_size(), 20u);
    EXPECT_NE(dumb_group(1900, index, 217), nullptr);
    EXPECT_NE(dumb_group(1902, index, 218), nullptr);
    ASSERT_NE(dumb_group(1073, index, 68), nullptr);
    EXPECT_FALSE(dumb_group(1073, index, 68)->get_flag());
    EXPECT_NE(dumb_group(2438, index, 68), nullptr);
  }
  for (const auto& [type, block] : std::vector<std::pair<int, int>>{{1248, 217}, {1900, 217}, {1902, 218}, {1073, 68}})
    EXPECT_EQ(fabgen_find_arch_group_base(m_die.get(), GT(type), -1, BT(block)), nullptr) << type;
  // One type on two block types, told apart by the block type.
  EXPECT_NE(dumb_group(1080, -1, 68), nullptr);
  EXPECT_NE(dumb_group(1080, -1, 217), nullptr);
  for (int type : {1083, 1081, 1912, 1261, 2411}) {
    EXPECT_NE(std_group(type, -1, 217), nullptr) << type;
    EXPECT_NE(std_group(type, -1, 218), nullptr) << type;
  }
  // Widths.
  EXPECT_EQ(std_group(1085, -1, 68)->get_mux(0, 0)->get_size(), 4u);
  EXPECT_EQ(std_group(1206, -1, 218)->get_mux(0, 0)->get_size(), 7u);
  EXPECT_EQ(std_group(1211, -1, 217)->get_mux(0, 0)->get_size(), 9u);
  EXPECT_EQ(std_group(2427, -1, 217)->get_mux(0, 0)->get_size(), 18u);
  EXPECT_EQ(std_group(2411, -1, 218)->get_mux(0, 0)->get_size(), 2u);
  EXPECT_EQ(std_group(2411, -1, 217)->get_mux(0, 0)->get_size(), 3u);
  EXPECT_EQ(std_group(1859, -1, 68)->get_mux(0, 0)->get_size(), 2u);
}

TEST_F(PeltraHssiPcsTest, SettingsToCodes) {
  build(fixture());
  struct CASE {
    int type, block;
    std::vector<int> codes;
  };
  const std::vector<CASE> cases = {
      {1859, 68, {0, 2, 3}},
      {1912, 218, {0, 1, 3}},
      {1912, 217, {0, 1, 3}},
      {1216, 218, {1, 0}},
      {1083, 218, {1, 0, 0, 1, 1, 0, 0, -2}},
      {1083, 217, {1, 0, 0, 1, 1, 0, 0, -2}},
      {1081, 218, {1, 0, 1}},
      {1081, 217, {1, 0, 1}},
      {1223, 218, {2, 1, 0}},
      {2448, 218, {-2, -2, -2, 0, 1, 2, 3, 4, 5, 6, 7}},
      {1219, 217, {-2, -2, -2, -2, 1, 0}},
      {1222, 217, {0, 2, 1, -2, -2, -2}},
      {1220, 217, {0, 2, 1, 3, -2, -2}},
      {1221, 217, {0, 1, 2, -2, 3, -2}},
      {1882, 217, {0, -2, -2, -2, -2, -2, -2, -2, 1, 2, 3}},
      {2418, 217, {0, 1}},
      {2439, 217, {0, 0, 0, 0, 1, 1, 1}},
  };
  for (const CASE& c : cases) EXPECT_EQ(value_mux(c.type, -1, c.block), c.codes) << c.type << " on " << c.block;
  const std::vector<int> refclk = value_mux(1217, -1, 218);
  ASSERT_EQ(refclk.size(), 30u);
  EXPECT_EQ(std::count(refclk.begin() + 2, refclk.end(), -2), 28);
  const std::vector<int> length = value_mux(1244, -1, 217);
  ASSERT_EQ(length.size(), 41u);
  std::vector<int> accepted;
  for (int s = 0; s < 41; ++s)
    if (length[s] != -2) accepted.push_back(s * 10 + length[s]);
  EXPECT_EQ(accepted, (std::vector<int>{70, 81, 102, 163, 204, 325, 406}));  // setting * 10 + code
  const std::vector<int> tx_hint = value_mux(2411, -1, 218), rx_hint = value_mux(2411, -1, 217);
  ASSERT_EQ(tx_hint.size(), 26u);
  ASSERT_EQ(rx_hint.size(), 26u);
  EXPECT_EQ(std::make_tuple(tx_hint[9], tx_hint[10], tx_hint[1], tx_hint[21], tx_hint[18]),
            std::make_tuple(3, 3, 0, 1, -2));
  EXPECT_EQ(std::make_tuple(rx_hint[9], rx_hint[10], rx_hint[1], rx_hint[21], rx_hint[18]),
            std::make_tuple(7, 7, 0, 1, -2));
}

TEST_F(PeltraHssiPcsTest, FiveDefaultsRightAfterTheirGroups) {
  build(fixture());
  // (type, index, block, setting)
  const std::vector<std::tuple<int, int, int, int>> expected = {
      {1213, -1, 218, 0}, {1211, -1, 217, 12}, {1859, -1, 68, 2}, {1073, 0, 68, 0}, {1073, 1, 68, 0}};
  std::vector<std::tuple<int, int, int, int>> got;
  for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups()) {
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
    ASSERT_NE(setting, nullptr);
    const ASMDB_ARCH_GROUP_BASE* group = setting->get_group();
    got.emplace_back(static_cast<int>(group->get_type()), group->get_index(), static_cast<int>(group->get_block_type()),
                     setting->get_setting());
  }
  EXPECT_EQ(got, expected);
}

TEST_F(PeltraHssiPcsTest, OneProgressLinePerRowAndPass) {
  build(fixture());
  const std::vector<std::string> lines = lines_of(log());
  ASSERT_EQ(lines.size(), 153u);
  EXPECT_EQ(lines[0], "VH_QUAD_PCS_WRPBCK");
  EXPECT_EQ(lines[1], "VH_PCS_PWRDWN_N");
  EXPECT_EQ(lines[2], "VH_TX_USE_DOUBLE_DATA_MODE");
  EXPECT_EQ(lines[37], "VH_TX_PCS_PCLK_CLKBUF_ENABLE");  // once for its two groups
  EXPECT_EQ(lines[38], "VH_RX_RD_CLK_MUX_SELECT");
  const auto align = std::find(lines.begin(), lines.end(), "VH_RX_DEC_8B_10B_COMPATIBILITY_MODE");
  ASSERT_LT(align + 3, lines.end());
  EXPECT_EQ(*(align + 1), "VH_RX_ALIGN_PATTERN 0");
  EXPECT_EQ(*(align + 2), "VH_RX_ALIGN_PATTERN 1");
  EXPECT_EQ(*(align + 3), "VH_RX_ALIGN_PATTERN_LENGTH");
  EXPECT_EQ(lines[136], "VH_RX_PCS_PCLK_CLKBUF_ENABLE");
  EXPECT_EQ(lines[137], "VH_BIAS_CT");
  EXPECT_EQ(lines[140], "VH_QUAD_ENABLE 0 BLOCK_VH_CMU");
  EXPECT_EQ(lines[141], "VH_QUAD_ENABLE 1 BLOCK_VH_CMU");
  EXPECT_EQ(lines[143], "VH_PCS_BONDED_MASTER_UP,0");
  EXPECT_EQ(lines[144], "VH_PCS_BONDED_MASTER_UP,1");
  EXPECT_EQ(lines.back(), "VH_CMU_USE_CORECLK_OUT_POST_DIVIDER");
  std::map<std::string, unsigned> seen;
  for (const std::string& line : lines) ++seen[line];
  for (const char* twice : {"VH_PCS_PH_FIFO_REG_MODE", "VH_BIST_CXPAT_CHANNEL_SETTING", "VH_PROTOCOL_HINT",
                            "VH_CHANNEL_BONDING", "VH_8B10B_MODE", "VH_USE_DESKEW_FIFO"})
    EXPECT_EQ(seen[twice], 2u) << twice;
}

void add_instances(json& device, const char* element, unsigned n, unsigned first_gid, int phys) {
  json& list = device["elements"][element]["instances"];
  for (unsigned i = 0; i < n; ++i)
    list.push_back(json{{"gid", first_gid + i}, {"x", 90}, {"y", 100 + 10 * i}, {"z", 0}, {"int", {{"0", phys}}}});
}

// Per PMA quad, remainders dropped; LC-tank CMUs counted with the quad CMUs.
TEST_F(PeltraHssiPcsTest, CountsPerQuad) {
  {
    // 18 transmit PCS and 4 + 4 CMUs over 4 quads: 4 channels, 2 CMUs per quad.
    json device = fixture();
    add_instances(device, "793", 2, 14000, 0);
    add_instances(device, "693", 10, 14010, 1);
    add_instances(device, "587", 1, 14030, 459);
    add_instances(device, "587", 4, 14040, 474);
    build(device);
    const std::map<int, unsigned> counts = counts_by_block();
    EXPECT_EQ(counts.at(218), 4u);
    EXPECT_EQ(counts.at(217), 4u);
    EXPECT_EQ(counts.at(68), 2u);
    EXPECT_EQ(counts.at(239), 2u);
    EXPECT_EQ(counts.at(65), 0u);  // 2 quad blocks over 4 quads
  }
}

// Without PMA quads nothing is per quad (no division).
TEST_F(PeltraHssiPcsTest, WithoutPmaQuadsTheGroupsCountNothing) {
  {
    json device = fixture();
    device["elements"]["793"]["instances"] = json::array();
    build(device);
    ASSERT_EQ(m_die->get_num_arch_groups(), 155u);
    for (const auto& [block, count] : counts_by_block()) EXPECT_EQ(count, 0u) << block;
  }
}

TEST_F(PeltraHssiPcsTest, ASecondDieGetsTheSameTable) {
  build(fixture());
  DIE_PTR second(MEM_NEW("TEST", "tests/peltra_hssi_pcs_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  m_builder->build_block_to_container_index_maps(second.get());
  m_builder->build_hssi_pcs_groups(second.get());
  ASSERT_EQ(second->get_num_arch_groups(), 155u);
  EXPECT_EQ(second->get_default_groups().size(), 5u);
  ASMDB_ARCH_GROUP_STD* bias = fabgen_find_arch_group_std(second.get(), GT(1859), -1, BT(68), WRAPPED);
  ASSERT_NE(bias, nullptr);
  EXPECT_EQ(mux_values(bias->get_aux_mux(0)), (std::vector<int>{0, 2, 3}));
}

}  // namespace
