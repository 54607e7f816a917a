// The PELTRA transceiver PMA group table on the two-quad device (tests/data/peltra_hssi):
// the census of its groups, the trace lines, the value maps, the defaults in their order,
// and a die without PMA quads.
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

class PeltraHssiPmaTest : public QUIET_HOST_TEST {
 protected:
  void TearDown() override {
    m_builder.reset();
    m_die.reset();
    m_device.reset();
    DEV_PART_MANAGER::clear_base_devices();
    QUIET_HOST_TEST::TearDown();
  }
  // The links, then the PMA table alone, its log and reports kept.
  void build(const json& description) {
    m_device = std::make_unique<FABGEN_DEVICE>();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(description.dump(), "peltra_hssi", *m_device, error)) << error;
    m_builder.reset(MEM_NEW("TEST", "tests/peltra_hssi_pma_test", BUILDER, &m_device->basic_info, &m_device->die_info,
                            m_device->dirt));
    m_die.reset(MEM_NEW("TEST", "tests/peltra_hssi_pma_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    m_builder->build_block_to_container_index_maps(m_die.get());
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    m_builder->build_hssi_pma_groups(m_die.get());
  }
  ASMDB_ARCH_GROUP_STD* std_group(int type, int index, int block) const {
    return fabgen_find_arch_group_std(m_die.get(), GT(type), index, BT(block), WRAPPED);
  }
  ASMDB_ARCH_GROUP_STLMAP* stl_group(int type, int index, int block) const {
    return fabgen_find_arch_group_stlmap(m_die.get(), GT(type), index, BT(block), WRAPPED);
  }
  std::vector<int> value_mux(int type, int index, int block) const {
    ASMDB_ARCH_GROUP_STD* group = std_group(type, index, block);
    return group == nullptr ? std::vector<int>{} : mux_values(group->get_aux_mux(0));
  }
  ASMDB_INDEX_MAP_WRAPPER::MAP index_map(int type, int block) const {
    ASMDB_ARCH_GROUP_STLMAP* group = stl_group(type, -1, block);
    return group == nullptr ? ASMDB_INDEX_MAP_WRAPPER::MAP{} : *group->get_aux_map(0)->get_map();
  }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  OBJECT_PTR<BUILDER> m_builder;
  DIE_PTR m_die;
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

json fixture() { return json::parse(read_file(DEVICE_FILE)); }

TEST_F(PeltraHssiPmaTest, CensusOfTheGroups) {
  build(fixture());
  EXPECT_TRUE(report_texts().empty());
  ASSERT_EQ(m_die->get_num_arch_groups(), 227u);

  unsigned dumb = 0, encoded = 0, mapped = 0, stl = 0, dumb_false = 0;
  std::map<int, unsigned> per_block, count_of_block;
  std::map<std::tuple<int, int, int>, unsigned> keys;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_CERBERUS* wrapper = m_die->get_arch_group(i)->cast_to_cerberus();
    ASSERT_NE(wrapper, nullptr);
    const ASMDB_ARCH_GROUP_BASE* inner = wrapper->get_arch_group();
    EXPECT_EQ(static_cast<int>(inner->get_block_type()), 256);
    ASSERT_NE(wrapper->get_first_labeled_mux(), nullptr);
    const int block = static_cast<int>(wrapper->get_block_type());
    ++per_block[block];
    ++keys[{static_cast<int>(wrapper->get_type()), wrapper->get_index(), block}];
    unsigned count = 0;
    switch (inner->get_kind()) {
      case ASMDB_ARCH_GROUP_KIND_DUMB: {
        const ASMDB_ARCH_GROUP_DUMB* d = static_cast<const ASMDB_ARCH_GROUP_DUMB*>(inner);
        ++dumb;
        dumb_false += d->get_flag() ? 0 : 1;
        count = d->get_count();
        break;
      }
      case ASMDB_ARCH_GROUP_KIND_STD: {
        const ASMDB_ARCH_GROUP_STD* s = static_cast<const ASMDB_ARCH_GROUP_STD*>(inner);
        ++(s->get_aux_mux(0) != nullptr ? mapped : encoded);
        count = s->get_num_instances();
        break;
      }
      case ASMDB_ARCH_GROUP_KIND_STLMAP:
        ++stl;
        count = static_cast<const ASMDB_ARCH_GROUP_STLMAP*>(inner)->get_num_instances();
        break;
      default:
        ADD_FAILURE() << "kind " << inner->get_kind();
    }
    // One count per block type: 4 channels, 2 central channels, 1 quad block per quad.
    if (count_of_block.count(block) == 0) count_of_block[block] = count;
    EXPECT_EQ(count_of_block[block], count) << block;
  }
  EXPECT_EQ(std::make_tuple(dumb, encoded, mapped, stl), std::make_tuple(84u, 53u, 74u, 16u));
  EXPECT_EQ(dumb_false, 13u);
  for (const auto& [key, n] : keys) EXPECT_EQ(n, 1u) << std::get<0>(key);  // one group per key
  EXPECT_EQ(
      count_of_block,
      (std::map<int, unsigned>{
          {65, 1}, {72, 2}, {219, 4}, {220, 4}, {221, 2}, {222, 2}, {229, 4}, {233, 2}, {238, 4}, {239, 1}, {240, 1}}));
  EXPECT_EQ(per_block, (std::map<int, unsigned>{{65, 9},
                                                {72, 4},
                                                {219, 47},
                                                {220, 31},
                                                {221, 27},
                                                {222, 24},
                                                {229, 29},
                                                {233, 31},
                                                {238, 5},
                                                {239, 12},
                                                {240, 8}}));

  // Indexed groups and no unindexed twin.
  for (int index = 0; index < 6; ++index) EXPECT_NE(std_group(1172, index, 65), nullptr) << index;
  EXPECT_EQ(std_group(1172, 0, 65)->get_mux(0, 0)->get_size(), 28u);
  EXPECT_EQ(std_group(1172, 3, 65)->get_mux(0, 0)->get_size(), 28u);
  EXPECT_EQ(std_group(1172, 4, 65)->get_mux(0, 0)->get_size(), 2u);
  for (int block : {229, 233})
    for (int index = 0; index < 4; ++index) EXPECT_NE(std_group(1173, index, block), nullptr);
  EXPECT_EQ(std_group(1173, -1, 229), nullptr);
  for (int index = 0; index < 5; ++index) EXPECT_NE(std_group(1178, index, 220), nullptr);
  EXPECT_EQ(std_group(1178, 1, 222), nullptr);
  for (int index = 0; index < 4; ++index) EXPECT_NE(std_group(1176, index, 220), nullptr);
  for (int index = 0; index < 2; ++index) {
    for (int block : {220, 222})
      EXPECT_NE(fabgen_find_arch_group_dumb(m_die.get(), GT(1903), index, BT(block), WRAPPED), nullptr);
    for (int block : {219, 221})
      EXPECT_NE(fabgen_find_arch_group_dumb(m_die.get(), GT(1901), index, BT(block), WRAPPED), nullptr);
    EXPECT_NE(fabgen_find_arch_group_dumb(m_die.get(), GT(1904), index, BT(239), WRAPPED), nullptr);
    EXPECT_NE(fabgen_find_arch_group_dumb(m_die.get(), GT(1136), index, BT(229), WRAPPED), nullptr);
  }
  // Widths that differ within a setting.
  EXPECT_EQ(std_group(1120, -1, 229)->get_mux(0, 0)->get_size(), 6u);
  EXPECT_EQ(std_group(1120, -1, 233)->get_mux(0, 0)->get_size(), 4u);
  EXPECT_EQ(std_group(1144, -1, 220)->get_mux(0, 0)->get_size(), 3u);
  EXPECT_EQ(std_group(1144, -1, 222)->get_mux(0, 0)->get_size(), 4u);
  EXPECT_EQ(std_group(1193, -1, 219)->get_mux(0, 0)->get_size(), 5u);
  EXPECT_EQ(std_group(1133, -1, 233)->get_mux(0, 0)->get_size(), 16u);
  EXPECT_EQ(std_group(1160, -1, 219)->get_aux_mux(0), nullptr);  // encoded on the channel
  EXPECT_EQ(value_mux(1160, -1, 221), (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 2}));
}

TEST_F(PeltraHssiPmaTest, ValueMapsKeepOrSkipTheirMarkers) {
  build(fixture());
  // Mapped: -2 kept at its value.
  EXPECT_EQ(value_mux(1144, -1, 220), (std::vector<int>{0, -2, 1, 5, 2, 3, -2, -2}));
  EXPECT_EQ(value_mux(1144, -1, 222), (std::vector<int>{0, 4, 1, 5, 2, 3, 8, 12}));
  EXPECT_EQ(value_mux(1145, -1, 222), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(value_mux(1114, -1, 239), (std::vector<int>{0, 1, 5, 2, 3}));
  EXPECT_EQ(value_mux(1173, 2, 233), (std::vector<int>{0, 1, 2, 4, 8}));
  EXPECT_EQ(value_mux(1075, -1, 233), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(value_mux(1116, -1, 240), (std::vector<int>{3, 0, 1, -2, 2}));
  EXPECT_EQ(value_mux(1115, -1, 238), (std::vector<int>{0, 0, 1, -2, -2, -2, -2}));
  EXPECT_EQ(value_mux(1190, -1, 221), (std::vector<int>{-2, 7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(value_mux(1929, -1, 219), (std::vector<int>{-2, 0, 1, 2, 3}));
  EXPECT_EQ(value_mux(2478, -1, 219), (std::vector<int>{-2, 3, 1, 0, 2, 7, 5, 4, 6}));
  EXPECT_EQ(value_mux(2479, -1, 219).size(), 17u);
  EXPECT_EQ(value_mux(1130, -1, 229), (std::vector<int>{0, 1, 2, 3, 3, 4, 2}));
  EXPECT_EQ(value_mux(1196, -1, 222),
            (std::vector<int>{0, 1, -2, 3, 2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2}));
  std::vector<int> termination(40, -2);
  termination[1] = 0;
  termination[30] = 6;
  termination[31] = 5;
  termination[32] = 4;
  termination[33] = 7;
  for (const auto& [type, block] : std::vector<std::pair<int, int>>{{1188, 220}, {1189, 221}, {1138, 72}})
    EXPECT_EQ(value_mux(type, -1, block), termination) << type;
  const std::vector<int> rx_common = value_mux(1194, -1, 72);
  ASSERT_EQ(rx_common.size(), 22u);
  EXPECT_EQ(std::vector<int>(rx_common.begin(), rx_common.begin() + 6), (std::vector<int>{4, -2, 1, -2, 0, 1}));

  // STL-mapped: keys of -2 left out.
  using MAP = ASMDB_INDEX_MAP_WRAPPER::MAP;
  EXPECT_EQ(index_map(1914, 222), (MAP{{8, 0}, {10, 1}, {16, 2}, {20, 3}}));
  EXPECT_EQ(index_map(1124, 229), (MAP{{170, 3}, {240, 2}, {300, 1}, {600, 0}}));
  EXPECT_EQ(index_map(1128, 233), (MAP{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {13, 3}, {14, 4}, {19, 6}}));
  EXPECT_EQ(index_map(1129, 233), (MAP{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {13, 3}, {14, 4}}));
  EXPECT_EQ(index_map(1181, 221), (MAP{{0, 0}, {3, 1}, {6, 3}, {9, 7}, {12, 15}}));
  EXPECT_EQ(index_map(1126, 229).size(), 8u);
}

TEST_F(PeltraHssiPmaTest, SixtyDefaultsInTheirOrder) {
  build(fixture());
  // (type, index, block, setting)
  const std::vector<std::tuple<int, int, int, int>> expected = {
      {1071, -1, 72, 0},    {1075, -1, 233, 0}, {1213, -1, 220, 0},    {1213, -1, 222, 0},    {1209, -1, 222, 1},
      {1197, -1, 220, 0},   {1197, -1, 222, 0}, {1198, -1, 220, 0},    {1198, -1, 222, 0},    {1196, -1, 220, 3},
      {1196, -1, 222, 3},   {1188, -1, 220, 1}, {1188, -1, 222, 1},    {1189, -1, 219, 1},    {1189, -1, 221, 1},
      {1138, -1, 72, 1},    {1165, -1, 220, 0}, {1165, -1, 222, 0},    {1165, -1, 238, 0},    {1165, -1, 240, 0},
      {1165, -1, 239, 0},   {1210, -1, 229, 0}, {1210, -1, 233, 0},    {1210, -1, 219, 0},    {1192, -1, 219, 2},
      {1192, -1, 221, 2},   {1193, -1, 219, 4}, {1193, -1, 221, 4},    {1190, -1, 219, 3},    {1190, -1, 221, 3},
      {1885, -1, 219, 1},   {1885, -1, 221, 1}, {1136, 1, 229, 0},     {1136, 1, 233, 0},     {1158, -1, 219, 0},
      {1158, -1, 221, 0},   {1158, -1, 233, 0}, {1159, -1, 219, 1},    {1879, -1, 219, 0},    {1879, -1, 221, 0},
      {1921, -1, 219, 1},   {1922, -1, 219, 1}, {1923, -1, 219, 15},   {1924, -1, 219, 15},   {1927, -1, 219, 1},
      {1120, -1, 229, 9},   {1120, -1, 233, 9}, {1123, -1, 229, 3200}, {1123, -1, 233, 3200}, {1124, -1, 229, 300},
      {1124, -1, 233, 300}, {1128, -1, 229, 5}, {1128, -1, 233, 5},    {1132, -1, 229, 4},    {1132, -1, 233, 4},
      {1133, -1, 229, 0},   {1133, -1, 233, 0}, {1116, -1, 238, 0},    {1116, -1, 240, 0},    {1116, -1, 239, 0}};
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

TEST_F(PeltraHssiPmaTest, OneTraceLinePerSettingBeforeItsGroups) {
  build(fixture());
  const std::vector<std::string> lines = lines_of(log());
  ASSERT_EQ(lines.size(), 110u);
  EXPECT_EQ(lines.front(), "VH_QUAD_PMA_WRPBCK");
  EXPECT_EQ(lines[1], "VH_CHANNEL_INTERQUAD_CLOCK_BUFFERS");
  EXPECT_EQ(lines.back(), "VH_REFCLKOUT_PCLK_CLKBUF_ENABLE");
  // The two names written by two settings each, one after the other.
  std::map<std::string, unsigned> seen;
  for (const std::string& line : lines) ++seen[line];
  EXPECT_EQ(seen.size(), 108u);
  for (const char* twice : {"VH_RX_USE_CHANNEL", "VH_CMU_PLL_CHARGE_PUMP_UP_CURRENT_TEST_ENABLE"}) {
    EXPECT_EQ(seen[twice], 2u) << twice;
    const auto first = std::find(lines.begin(), lines.end(), twice);
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(*(first + 1), twice);
  }
  EXPECT_EQ(lines[34], "VH_RX_USE_CHANNEL");  // after the 8 + 26 settings before it
  EXPECT_EQ(lines[35], "VH_RX_USE_CHANNEL");
  EXPECT_EQ(lines[36], "VH_RX_DESERIALIZATION_FACTOR");
  EXPECT_EQ(lines[81], "VH_PLL_CRU_CLOCK_SELECT");
  EXPECT_EQ(lines[102], "VH_CLKDIV_INCLK_SELECT");
  // Type 1108 lives under the name of 1109.
  EXPECT_NE(fabgen_find_arch_group_dumb(m_die.get(), GT(1108), -1, BT(233), WRAPPED), nullptr);
  EXPECT_EQ(lines[89], "VH_CMU_PLL_CHARGE_PUMP_UP_CURRENT_TEST_ENABLE");
}

TEST_F(PeltraHssiPmaTest, ASecondDieGetsTheSameTable) {
  build(fixture());
  DIE_PTR second(MEM_NEW("TEST", "tests/peltra_hssi_pma_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  m_builder->build_block_to_container_index_maps(second.get());
  m_builder->build_hssi_pma_groups(second.get());
  ASSERT_EQ(second->get_num_arch_groups(), 227u);
  ASMDB_ARCH_GROUP_STD* phase = fabgen_find_arch_group_std(second.get(), GT(2479), -1, BT(219), WRAPPED);
  ASSERT_NE(phase, nullptr);
  EXPECT_EQ(mux_values(phase->get_aux_mux(0)).size(), 17u);
  EXPECT_EQ(second->get_default_groups().size(), 60u);
}

TEST_F(PeltraHssiPmaTest, WithoutPmaQuadsTheGroupsCountNothing) {
  json device = fixture();
  device["elements"]["793"]["instances"] = json::array();
  m_device = std::make_unique<FABGEN_DEVICE>();
  std::string error;
  ASSERT_TRUE(fabgen_load_device_text(device.dump(), "peltra_hssi", *m_device, error)) << error;
  m_builder.reset(MEM_NEW("TEST", "tests/peltra_hssi_pma_test", BUILDER, &m_device->basic_info, &m_device->die_info,
                          m_device->dirt));
  m_die.reset(MEM_NEW("TEST", "tests/peltra_hssi_pma_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder->build_hssi_pma_groups(m_die.get());
  // The missing links are the group builders' reports; the table adds none of its own.
  for (const std::string& text : report_texts()) EXPECT_EQ(text.find("aux_map"), std::string::npos) << text;
  ASSERT_EQ(m_die->get_num_arch_groups(), 227u);
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    const ASMDB_ARCH_GROUP_BASE* inner = m_die->get_arch_group(i)->cast_to_cerberus()->get_arch_group();
    if (inner->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB) {
      EXPECT_EQ(static_cast<const ASMDB_ARCH_GROUP_DUMB*>(inner)->get_count(), 0u);
    }
  }
}

}  // namespace
