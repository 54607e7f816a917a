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

// Types and blocks are written as plain numbers in the tables below; the casts to the enums are
// kept in these two helpers and WRAPPED.
constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
// Lookups with this search type match the key on the wrapper and hand back the group inside it: a
// search for block 65 succeeds although the census finds 256 as the block type of the inner
// groups.
constexpr FABGEN_AG_SEARCH_TYPE WRAPPED = static_cast<FABGEN_AG_SEARCH_TYPE>(2);

const std::string DEVICE_FILE = std::string(FABGEN_TEST_DATA_DIR) + "/peltra_hssi/device.json";

// Holds one device, one builder and one die per test. A test calls build() first; the lookup
// helpers then read m_die and dereference it without a check. The test without PMA quads fills the
// same members by hand because it has to leave out one step of build().
class PeltraHssiPmaTest : public QUIET_HOST_TEST {
 protected:
  // The builder was given addresses inside *m_device (basic_info and die_info), so it goes first
  // and the device last. The base devices are cleared before the parent's TearDown runs.
  void TearDown() override {
    m_builder.reset();
    m_die.reset();
    m_device.reset();
    DEV_PART_MANAGER::clear_base_devices();
    QUIET_HOST_TEST::TearDown();
  }
  // The links, then the PMA table alone, its log and reports kept.
  void build(const json& description) {
    // A new device per call lets a test pass an edited description. The builder made below points
    // into this object, so the device has to stay alive and in place as long as the builder does.
    m_device = std::make_unique<FABGEN_DEVICE>();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(description.dump(), "peltra_hssi", *m_device, error)) << error;
    m_builder.reset(MEM_NEW("TEST", "tests/peltra_hssi_pma_test", BUILDER, &m_device->basic_info, &m_device->die_info,
                            m_device->dirt));
    m_die.reset(MEM_NEW("TEST", "tests/peltra_hssi_pma_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    // The links from blocks to containers must exist before the groups are built, since the group
    // builders look them up and report when they are missing. The test without PMA quads skips
    // this call and gets those reports.
    m_builder->build_block_to_container_index_maps(m_die.get());
    // Whatever loading and linking wrote is dropped here, so that report_texts() and log() start
    // with the PMA table. The trace test relies on it when it names the first line and counts 110.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    m_builder->build_hssi_pma_groups(m_die.get());
  }
  // An index of -1 names the unindexed group of a type. The result is null when the key is absent,
  // which the tests use to prove that a group does not exist.
  ASMDB_ARCH_GROUP_STD* std_group(int type, int index, int block) const {
    return fabgen_find_arch_group_std(m_die.get(), GT(type), index, BT(block), WRAPPED);
  }
  ASMDB_ARCH_GROUP_STLMAP* stl_group(int type, int index, int block) const {
    return fabgen_find_arch_group_stlmap(m_die.get(), GT(type), index, BT(block), WRAPPED);
  }
  // Reads the value map of a group, auxiliary mux 0. The position in the list is the setting and
  // the number there is its encoding: type 1075 on block 233 has {2, 3, 1} and the default setting
  // 0, which is a position and not one of the values. A missing group gives an empty list, so the
  // comparison fails with a readable difference instead of a crash.
  std::vector<int> value_mux(int type, int index, int block) const {
    ASMDB_ARCH_GROUP_STD* group = std_group(type, index, block);
    return group == nullptr ? std::vector<int>{} : mux_values(group->get_aux_mux(0));
  }
  // Returns a copy of the map from setting to encoding, for unindexed groups alone since the index
  // is fixed at -1. A missing group gives an empty map, which fails the comparison without
  // dereferencing null.
  ASMDB_INDEX_MAP_WRAPPER::MAP index_map(int type, int block) const {
    ASMDB_ARCH_GROUP_STLMAP* group = stl_group(type, -1, block);
    return group == nullptr ? ASMDB_INDEX_MAP_WRAPPER::MAP{} : *group->get_aux_map(0)->get_map();
  }

  // Declared before the builder and the die, so it would also be destroyed after them if TearDown
  // had not already reset all three.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  OBJECT_PTR<BUILDER> m_builder;
  DIE_PTR m_die;
};

// A final newline adds no empty entry, so back() is the last line really written. Empty lines in
// the middle are kept and count towards the size.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Parses the file anew on each call, so a test may edit its copy without touching another's.
json fixture() { return json::parse(read_file(DEVICE_FILE)); }

// Walks the groups once and tallies them by kind, by block and by key, then compares the tallies
// with fixed numbers. A setting added to or removed from the table changes the total of 227, one
// of the four kinds and one entry of per_block together.
TEST_F(PeltraHssiPmaTest, CensusOfTheGroups) {
  build(fixture());
  EXPECT_TRUE(report_texts().empty());
  ASSERT_EQ(m_die->get_num_arch_groups(), 227u);

  unsigned dumb = 0, encoded = 0, mapped = 0, stl = 0, dumb_false = 0;
  std::map<int, unsigned> per_block, count_of_block;
  std::map<std::tuple<int, int, int>, unsigned> keys;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    // The groups of this table are wrappers. The wrapper carries the type, index and block that
    // lookups use, while the inner group carries the kind and the count, so both are read below.
    ASMDB_ARCH_GROUP_CERBERUS* wrapper = m_die->get_arch_group(i)->cast_to_cerberus();
    ASSERT_NE(wrapper, nullptr);
    const ASMDB_ARCH_GROUP_BASE* inner = wrapper->get_arch_group();
    EXPECT_EQ(static_cast<int>(inner->get_block_type()), 256);
    ASSERT_NE(wrapper->get_first_labeled_mux(), nullptr);
    // Taken from the wrapper, because the inner group answers 256 whatever block it belongs to.
    const int block = static_cast<int>(wrapper->get_block_type());
    ++per_block[block];
    // Two groups under one key would leave a lookup unable to tell them apart; the tally is
    // checked after the loop to be 1 for each key.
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
        // Both sorts have the STD kind. An auxiliary mux means the bits go through a value map,
        // and its absence means the bits are the encoded value themselves.
        ++(s->get_aux_mux(0) != nullptr ? mapped : encoded);
        count = s->get_num_instances();
        break;
      }
      case ASMDB_ARCH_GROUP_KIND_STLMAP:
        ++stl;
        count = static_cast<const ASMDB_ARCH_GROUP_STLMAP*>(inner)->get_num_instances();
        break;
      default:
        // This does not end the test: the loop goes on with count at 0, so an unknown kind also
        // shows up in the count comparison below.
        ADD_FAILURE() << "kind " << inner->get_kind();
    }
    // One count per block type: 4 channels, 2 central channels, 1 quad block per quad.
    if (count_of_block.count(block) == 0) count_of_block[block] = count;
    // The first group met on a block sets the number and the later ones are held to it: for block
    // 219 that is 4 for its 47 groups. The number is per quad, so the two quads of this device
    // store 8 instances.
    EXPECT_EQ(count_of_block[block], count) << block;
  }
  // The four kinds add up to the total: 84 + 53 + 74 + 16 = 227.
  EXPECT_EQ(std::make_tuple(dumb, encoded, mapped, stl), std::make_tuple(84u, 53u, 74u, 16u));
  // Of the 84 dumb groups, 13 answer false from get_flag() and the other 71 answer true.
  EXPECT_EQ(dumb_false, 13u);
  for (const auto& [key, n] : keys) EXPECT_EQ(n, 1u) << std::get<0>(key);  // one group per key
  EXPECT_EQ(
      count_of_block,
      (std::map<int, unsigned>{
          {65, 1}, {72, 2}, {219, 4}, {220, 4}, {221, 2}, {222, 2}, {229, 4}, {233, 2}, {238, 4}, {239, 1}, {240, 1}}));
  // These also add up to 227, so no group sits on a block outside the list.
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
  // One type can have different widths under its indexes: 28 bits for 0 and 3, but 2 bits for 4.
  EXPECT_EQ(std_group(1172, 0, 65)->get_mux(0, 0)->get_size(), 28u);
  EXPECT_EQ(std_group(1172, 3, 65)->get_mux(0, 0)->get_size(), 28u);
  EXPECT_EQ(std_group(1172, 4, 65)->get_mux(0, 0)->get_size(), 2u);
  for (int block : {229, 233})
    for (int index = 0; index < 4; ++index) EXPECT_NE(std_group(1173, index, block), nullptr);
  // Indexes 0 to 3 exist on this block, yet -1 finds nothing, so -1 is a key of its own and not a
  // wildcard.
  EXPECT_EQ(std_group(1173, -1, 229), nullptr);
  for (int index = 0; index < 5; ++index) EXPECT_NE(std_group(1178, index, 220), nullptr);
  // Type 1178 has index 1 on block 220, as checked just above, but not on block 222.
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
  // The two extra bits on block 229 are in use: the PLL handler test places RRX_REFCLK at bit 4
  // and RPMA_RESERVED3 at bit 5 there.
  EXPECT_EQ(std_group(1120, -1, 233)->get_mux(0, 0)->get_size(), 4u);
  EXPECT_EQ(std_group(1144, -1, 220)->get_mux(0, 0)->get_size(), 3u);
  EXPECT_EQ(std_group(1144, -1, 222)->get_mux(0, 0)->get_size(), 4u);
  EXPECT_EQ(std_group(1193, -1, 219)->get_mux(0, 0)->get_size(), 5u);
  // Sixteen bits are four runs of four. In the PLL handler test RCRU_PDOF_180I2 lands at 2 * 4 + 2
  // = 10 and RCRU_PDOF_270I3 at 3 * 4 + 3 = 15, the last one.
  EXPECT_EQ(std_group(1133, -1, 233)->get_mux(0, 0)->get_size(), 16u);
  // The same type can be encoded on one block and mapped on another, so code that reads the
  // auxiliary mux has to allow for null. Here block 219 has none and block 221 has eight entries.
  EXPECT_EQ(std_group(1160, -1, 219)->get_aux_mux(0), nullptr);  // encoded on the channel
  EXPECT_EQ(value_mux(1160, -1, 221), (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 2}));
}

// Compares the maps entry by entry. A setting without an encoding is marked -2; a list has to keep
// the marker, because dropping it would shift the settings after it, while a map keyed by setting
// can leave the entry out.
TEST_F(PeltraHssiPmaTest, ValueMapsKeepOrSkipTheirMarkers) {
  build(fixture());
  // Mapped: -2 kept at its value.
  EXPECT_EQ(value_mux(1144, -1, 220), (std::vector<int>{0, -2, 1, 5, 2, 3, -2, -2}));
  // The values reach 12, which needs the four bits this group has on block 222. On block 220 they
  // stop at 5, which fits in three.
  EXPECT_EQ(value_mux(1144, -1, 222), (std::vector<int>{0, 4, 1, 5, 2, 3, 8, 12}));
  EXPECT_EQ(value_mux(1145, -1, 222), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(value_mux(1114, -1, 239), (std::vector<int>{0, 1, 5, 2, 3}));
  EXPECT_EQ(value_mux(1173, 2, 233), (std::vector<int>{0, 1, 2, 4, 8}));
  EXPECT_EQ(value_mux(1075, -1, 233), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(value_mux(1116, -1, 240), (std::vector<int>{3, 0, 1, -2, 2}));
  EXPECT_EQ(value_mux(1115, -1, 238), (std::vector<int>{0, 0, 1, -2, -2, -2, -2}));
  // The list runs downwards after its marker, so the default setting 3 of type 1190 reads the
  // value 5.
  EXPECT_EQ(value_mux(1190, -1, 221), (std::vector<int>{-2, 7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(value_mux(1929, -1, 219), (std::vector<int>{-2, 0, 1, 2, 3}));
  EXPECT_EQ(value_mux(2478, -1, 219), (std::vector<int>{-2, 3, 1, 0, 2, 7, 5, 4, 6}));
  EXPECT_EQ(value_mux(2479, -1, 219).size(), 17u);
  // Two settings may share a value: positions 3 and 4 both hold 3, and positions 2 and 6 both hold
  // 2. Going back from a value to a setting is therefore not unique.
  EXPECT_EQ(value_mux(1130, -1, 229), (std::vector<int>{0, 1, 2, 3, 3, 4, 2}));
  EXPECT_EQ(value_mux(1196, -1, 222),
            (std::vector<int>{0, 1, -2, 3, 2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2}));
  // Forty settings, of which five have a value: 1 and 30 to 33. The default for these three types
  // is setting 1, which reads 0. The same table must appear on a channel block, a central channel
  // block and block 72.
  std::vector<int> termination(40, -2);
  termination[1] = 0;
  termination[30] = 6;
  termination[31] = 5;
  termination[32] = 4;
  termination[33] = 7;
  for (const auto& [type, block] : std::vector<std::pair<int, int>>{{1188, 220}, {1189, 221}, {1138, 72}})
    EXPECT_EQ(value_mux(type, -1, block), termination) << type;
  const std::vector<int> rx_common = value_mux(1194, -1, 72);
  // Fatal on purpose: the next line takes begin() + 6 and needs at least six entries.
  ASSERT_EQ(rx_common.size(), 22u);
  EXPECT_EQ(std::vector<int>(rx_common.begin(), rx_common.begin() + 6), (std::vector<int>{4, -2, 1, -2, 0, 1}));

  // STL-mapped: keys of -2 left out.
  using MAP = ASMDB_INDEX_MAP_WRAPPER::MAP;
  EXPECT_EQ(index_map(1914, 222), (MAP{{8, 0}, {10, 1}, {16, 2}, {20, 3}}));
  // Sparse settings are why a map is used: four entries cover settings up to 600. The default
  // setting of type 1124 is 300, which reads 1 here.
  EXPECT_EQ(index_map(1124, 229), (MAP{{170, 3}, {240, 2}, {300, 1}, {600, 0}}));
  // Settings 4 and 13 share the value 3, and 5 and 14 share 4. The default setting 5 of type 1128
  // reads 4. Type 1129 below has the same map without setting 19.
  EXPECT_EQ(index_map(1128, 233), (MAP{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {13, 3}, {14, 4}, {19, 6}}));
  EXPECT_EQ(index_map(1129, 233), (MAP{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {13, 3}, {14, 4}}));
  // The values 0, 1, 3, 7 and 15 have one more low bit set at each step.
  EXPECT_EQ(index_map(1181, 221), (MAP{{0, 0}, {3, 1}, {6, 3}, {9, 7}, {12, 15}}));
  EXPECT_EQ(index_map(1126, 229).size(), 8u);
}

// Compares the whole list as a vector, so a default that is missing, added or moved fails the
// test. The last column is a setting and not bits: 3200 for type 1123 is a setting in the same way
// as 0 is. Type 1136 gets a default for index 1 and none for index 0.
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
    // Checked at run time, because the list holds base pointers and no kind is asked for here,
    // unlike in the census.
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
    ASSERT_NE(setting, nullptr);
    // This is the wrapper and not the inner group: its block type comes out as 72, 233 and so on,
    // where the inner group would say 256.
    const ASMDB_ARCH_GROUP_BASE* group = setting->get_group();
    got.emplace_back(static_cast<int>(group->get_type()), group->get_index(), static_cast<int>(group->get_block_type()),
                     setting->get_setting());
  }
  EXPECT_EQ(got, expected);
}

// Fixes how many names are traced and where some of them stand. There are 110 lines and 108
// distinct names, since two names are written twice.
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
    // The second line must follow the first at once, so nothing may be built with its own trace
    // line between the two settings that share a name.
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

// Building must not use up what the builder holds. The second die gets its own links first, then
// the same 227 groups, the same 17 values for type 2479 and the same 60 defaults.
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
  // Leaves the element in the description but without instances, so the device still loads and
  // just has no quads to link.
  device["elements"]["793"]["instances"] = json::array();
  m_device = std::make_unique<FABGEN_DEVICE>();
  std::string error;
  ASSERT_TRUE(fabgen_load_device_text(device.dump(), "peltra_hssi", *m_device, error)) << error;
  // Set up by hand, because build() would also make the index maps, and this test wants the table
  // built without them.
  m_builder.reset(MEM_NEW("TEST", "tests/peltra_hssi_pma_test", BUILDER, &m_device->basic_info, &m_device->die_info,
                          m_device->dirt));
  m_die.reset(MEM_NEW("TEST", "tests/peltra_hssi_pma_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder->build_hssi_pma_groups(m_die.get());
  // The missing links are the group builders' reports; the table adds none of its own.
  for (const std::string& text : report_texts()) EXPECT_EQ(text.find("aux_map"), std::string::npos) << text;
  // The shape of the table does not depend on the quads: the same 227 groups are made, and the
  // count of the dumb ones drops to 0.
  ASSERT_EQ(m_die->get_num_arch_groups(), 227u);
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    const ASMDB_ARCH_GROUP_BASE* inner = m_die->get_arch_group(i)->cast_to_cerberus()->get_arch_group();
    if (inner->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB) {
      EXPECT_EQ(static_cast<const ASMDB_ARCH_GROUP_DUMB*>(inner)->get_count(), 0u);
    }
  }
}

// ================================================================ bit handlers

// Where one bit address landed: "type:index:block@stored" for a dumb group, with "/bit" for
// a muxed one (stored: the container's run, quad 0 first).
std::vector<std::string> hits_of(const ASMDB_DIE& die, int address) {
  // Searches the whole die for one address, which works because the callers give each bit an
  // address of its own. Hits come in the order of the groups on the die and not in the order of
  // writing, so the expected lists follow the group order.
  std::vector<std::string> out;
  for (unsigned i = 0; i < die.get_num_arch_groups(); ++i) {
    const ASMDB_ARCH_GROUP_CERBERUS* wrapper = die.get_arch_group(i)->cast_to_cerberus();
    if (wrapper == nullptr) continue;
    const std::string key = std::to_string(static_cast<int>(wrapper->get_type())) + ":" +
                            std::to_string(wrapper->get_index()) + ":" +
                            std::to_string(static_cast<int>(wrapper->get_block_type())) + "@";
    const ASMDB_ARCH_GROUP_BASE* inner = wrapper->get_arch_group();
    if (inner->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB) {
      const auto* dumb = static_cast<const ASMDB_ARCH_GROUP_DUMB*>(inner);
      // Stored instances run over both quads, so the number is quad * count per quad + channel: on
      // block 238, quad 1 and channel 3 give 1 * 4 + 3 = 7.
      for (unsigned s = 0; s < dumb->get_num_stored_instances(); ++s)
        if (dumb->get_stored_bit_value(s) == address) out.push_back(key + std::to_string(s));
      continue;
    }
    // What is not dumb is read as muxed. That holds for this table, whose other kinds are STD and
    // STLMAP.
    const auto* muxed = static_cast<const ASMDB_ARCH_GROUP_MUXED*>(inner);
    for (unsigned s = 0; s < muxed->get_num_stored_instances(); ++s) {
      // The stored mux holds the bit addresses of one instance, so the position of a match is the
      // bit within the field.
      const std::vector<int> bits = mux_values(muxed->get_stored_mux(s, 0));
      for (std::size_t b = 0; b < bits.size(); ++b)
        if (bits[b] == address) out.push_back(key + std::to_string(s) + "/" + std::to_string(b));
    }
  }
  return out;
}

// One bit through one handler: the name, the quad (0 or 1) and channel of the line, what
// the handler answers, where the bit lands and what is reported.
struct BIT_CASE {
  const char* name;
  int quad;
  int channel;
  bool taken;
  std::vector<std::string> hits;
  std::vector<std::string> reports;
};

using HANDLER = bool (BUILDER::*)(ASMDB_DIE*, std::string&, int, unsigned, int, unsigned, unsigned);

class PeltraHssiPmaHandlerTest : public PeltraHssiPmaTest {
 protected:
  // Builds the table once and sends the cases one after another into the same die. Each case is
  // checked before the next one runs, so a later bit that reuses a slot cannot disturb an earlier
  // check.
  void run(HANDLER handler, const std::vector<BIT_CASE>& cases) {
    build(fixture());
    int address = 1000;
    for (const BIT_CASE& c : cases) {
      // A fresh address per case, starting at 1001, lets hits_of() tell this bit from those
      // already stored.
      ++address;
      MSG_INTERNAL_ERROR::clear_reports();
      // The handler takes the name by non-const reference, so it gets a copy and the table of
      // cases stays as it was.
      std::string name = c.name;
      const bool taken =
          (m_builder.get()->*handler)(m_die.get(), name, address, c.quad == 0 ? 10u : 11u, c.channel, 0, 0);
      // None of these checks is fatal, so one bad case does not hide the ones after it.
      EXPECT_EQ(taken, c.taken) << c.name;
      EXPECT_EQ(hits_of(*m_die, address), c.hits) << c.name << " quad " << c.quad << " channel " << c.channel;
      EXPECT_EQ(report_texts(), c.reports) << c.name;
    }
  }
};

// Clock dividers: 238, or with "RCMUN_" 239 on channel 0 and 240 otherwise (one per quad).
TEST_F(PeltraHssiPmaHandlerTest, ClockDividerBits) {
  const std::string field1 = "cram_index < 1 (past the group's field)";
  // The digits at the end of a name give the bit: RCGB_M_SEL1 on quad 0 and channel 2 lands at
  // 238@2/1. Central names have one instance per quad, so on quad 1 they land at @1 whether the
  // channel chose 239 or 240. An index past the field still counts as taken, but it is reported
  // and stored nowhere.
  run(&BUILDER::handle_quad_clkdiv_standard_bit,
      {
          {"RTX_CGB_PDB0", 0, 2, true, {"1165:-1:238@2/1"}, {}},  // always mux bit 1
          {"RCMUN_TX_CGB_PDB", 1, 0, true, {"1165:-1:239@1/1"}, {}},
          // Bit 0 alone: bit 1 is "RTX_CGB_PDB"'s.
          {"RTX_OB_PDB", 0, 1, true, {"1165:-1:238@1/0"}, {}},
          {"RTX_OB_PDB1", 0, 1, true, {}, {"cram_index == 0"}},
          {"RTX_OB_PDB2", 0, 1, true, {}, {"cram_index == 0"}},
          {"RCMUN_POWDNT", 0, 1, true, {"1213:-1:240@0"}, {}},
          {"RCGB_CMU_SEL0", 1, 3, true, {"1115:-1:238@7/0"}, {}},
          {"RCGB_CMU_SEL1", 1, 3, true, {}, {field1}},
          {"RCGB_M_SEL1", 0, 2, true, {"1116:-1:238@2/1"}, {}},
          {"RCMUN_CGB_M_SEL1", 0, 0, true, {"1116:-1:239@0/1"}, {}},
          {"RCMUN_CGB_M_SEL1", 1, 1, true, {"1116:-1:240@1/1"}, {}},
          {"RCMUN_CGB_M_SEL2", 0, 0, true, {}, {"(cram_index >= 0) && (cram_index < 2)"}},
          {"RDYNAMIC_SW", 0, 3, true, {"1117:-1:238@3"}, {}},
          {"RCMUN_IQCLK_SEL", 1, 1, true, {"1072:-1:240@1"}, {}},
          {"RCMUN_RESERVED18", 0, 0, true, {"1093:-1:239@0"}, {}},
          {"RCMUN_RESERVED180", 0, 0, false, {}, {}},  // exact
          {"RCMUN_CGB_X_EN1", 0, 1, true, {"1114:-1:240@0/1"}, {}},
          {"RCMUN_CGB_X_EN0", 0, 1, true, {}, {"cram_index == 1"}},  // bit 0 is RCMUN_RESERVED19's
          {"RCMUN_DELAY_SEL", 1, 0, true, {"1114:-1:239@1/2"}, {}},
          {"RCMUN_RESERVED19", 0, 0, true, {"1114:-1:239@0/0"}, {}},
          {"RCMUN_PMADWIDTH_TX", 0, 0, true, {"1119:-1:239@0"}, {}},
          {"RCMUN_PMA_DOUBLEWIDTH_TX", 1, 0, true, {"1118:-1:239@1"}, {}},
          {"RTX_VTT0", 0, 0, false, {}, {}},
      });
}

// PLLs: 229, or 233 with "RCMUN_"; longer literals first.
TEST_F(PeltraHssiPmaHandlerTest, PllBits) {
  // Several names fill one field. For type 1120 on block 229, RIQCLK_SEL starts at bit 0,
  // RREFCLK_SEL1 lands at 2 + 1 = 3, RRX_REFCLK at 4 and RPMA_RESERVED3 at 5. The central form has
  // two channels per quad, so RCMUN_POWDNR on quad 1 and channel 1 lands at 2 + 1 = 3.
  run(&BUILDER::handle_quad_pll_standard_bit,
      {
          {"RPOWDNR", 0, 1, true, {"1210:-1:229@1"}, {}},
          {"RCMUN_POWDNR", 1, 1, true, {"1210:-1:233@3"}, {}},
          {"RRX_CRU_PDB", 0, 0, true, {"1136:0:229@0"}, {}},
          {"RCMUN_RX_CMU_RST", 0, 1, true, {"1136:1:233@1"}, {}},
          {"RCMUN_RXURST", 1, 0, true, {"1158:-1:233@2"}, {}},
          {"RCMUN_TERM1", 0, 1, true, {"1138:-1:72@1/1"}, {}},
          {"RREFCLK_SEL1", 0, 2, true, {"1120:-1:229@2/3"}, {}},
          {"RIQCLK_SEL0", 1, 0, true, {"1120:-1:229@4/0"}, {}},
          {"RIQCLK_SEL2", 0, 0, true, {}, {"(cram_index >= 0) && (cram_index < 2)"}},
          {"RRX_REFCLK", 0, 1, true, {"1120:-1:229@1/4"}, {}},
          {"RPMA_RESERVED3", 0, 1, true, {"1120:-1:229@1/5"}, {}},
          {"RCRU_CTL0", 0, 3, true, {"1111:-1:229@3/0"}, {}},
          {"RCRU_CTL01", 0, 3, true, {}, {"cram_index < 1 (past the group's field)"}},
          {"RCRU_PFDBWCTRL1", 0, 0, true, {"1123:-1:229@0/1"}, {}},
          {"RCMUN_TESTEN", 0, 0, true, {"1108:-1:233@0"}, {}},
          {"RCRU_DIV2", 0, 0, true, {"1125:-1:229@0/2"}, {}},  // its own 2
          {"RCRU_M_SEL1", 0, 0, true, {"1125:-1:229@0/1"}, {}},
          {"RCRU_M3", 0, 0, true, {"1126:-1:229@0/3"}, {}},
          {"RCRU_M4", 0, 0, true, {}, {"(cram_index >= 0) && (cram_index < 4)"}},
          {"RCRU_LST3", 0, 0, true, {"1134:-1:229@0/3"}, {}},
          {"RCRU_L1", 0, 0, true, {"1127:-1:229@0/1"}, {}},
          {"RCRU_ISELPD1", 0, 0, true, {"1129:-1:229@0/1"}, {}},
          {"RCMUN_ISEL2", 0, 1, true, {"1128:-1:233@1/2"}, {}},
          {"RCRU_PDOF_180I2", 0, 0, true, {"1133:-1:229@0/10"}, {}},
          {"RCRU_PDOF_270I3", 0, 0, true, {"1133:-1:229@0/15"}, {}},
          {"RCRU_PDFL", 1, 2, true, {"2475:-1:229@6"}, {}},
          // Chained to the clock divider, whose answer is the handler's.
          {"RCMUN_DYNAMIC_SW", 0, 1, true, {"1117:-1:240@0", "1117:-1:233@1"}, {}},
          {"RDYNAMIC_SW", 1, 2, true, {"1117:-1:238@6", "1117:-1:229@6"}, {}},
          {"RTX_OB_PDB0", 0, 0, false, {}, {}},
      });
}

TEST_F(PeltraHssiPmaHandlerTest, CentralCmuBits) {
  // RCMUN_CLK_DIV21 is read with the index 21, which must be 20 or 21, and 21 - 20 gives bit 1.
  // The RCMUN_D2A_RES bits are range-checked although none is stored: 5 is dropped silently and 6
  // is reported. RCMUN_RESERVED3 and RCMUN_FBCLK_SEL1 both go to bit 1 of type 1075.
  run(&BUILDER::handle_quad_cmu_pma_standard_bit,
      {
          {"RCMUN_CLK_PDB", 0, 1, true, {"1071:-1:72@1"}, {}},
          {"RCMUN_CLK_DIV21", 1, 0, true, {"1137:-1:72@2/1"}, {}},
          {"RCMUN_CLK_DIV2_19", 1, 0, true, {}, {"(cram_index >= 20) && (cram_index < 22)"}},
          {"RCMUN_RX_DET_PDB", 0, 0, true, {"1209:-1:222@0"}, {}},
          {"RCMUN_FBCLK_SEL1", 0, 1, true, {"1075:-1:233@1/1"}, {}},
          {"RCMUN_FBCLK_SEL2", 0, 1, true, {}, {"cram_index < 2 (past the group's field)"}},
          {"RCMUN_EQA_SET1", 1, 1, true, {"1160:-1:221@3/1"}, {}},
          {"RCMUN_EQV_SET2", 1, 1, true, {}, {"(cram_index >= 0) && (cram_index < 2)"}},
          {"RCMUN_D2A_RES5", 0, 0, true, {}, {}},
          {"RCMUN_D2A_RES6", 0, 0, true, {}, {"(cram_index >= 0) && (cram_index < 6)"}},
          {"RCMUN_DETECT_ON", 0, 0, true, {}, {}},
          {"RCMUN_RESERVED3", 0, 0, true, {"1075:-1:233@0/1"}, {}},
          {"RCMUN_RESERVED31", 0, 0, false, {}, {}},
      });
}

// The quad block's clock buffers: the channel decides the half of the field.
TEST_F(PeltraHssiPmaHandlerTest, DedicatedClockPathBits) {
  const std::string even = "(channel_index == 0) || (channel_index == 2)";
  const std::string odd = "(channel_index == 1) || (channel_index == 3)";
  // For type 1171 channel 2 starts 12 bits after channel 0, so CH2_IQCLKEN3 lands at 12 + 3 = 15.
  // Type 1135 gives three bits to each pair of channels: CH0_GCLKEN takes 0 and 1, CH1_RGPLLEN 2,
  // and the next pair follows from 3, so CH2_GCLKEN1 lands at 3 + 1 = 4 and CH3_RGPLLEN0 at 5.
  run(&BUILDER::handle_dedicated_clock_paths_standard_bit,
      {
          {"CH2_IQCLKEN3", 0, 2, true, {"1171:-1:65@0/15"}, {}},
          {"CH0_IQCLKEN3", 1, 0, true, {"1171:-1:65@1/3"}, {}},
          {"CH1_IQCLKEN3", 0, 1, true, {}, {even}},
          {"CH2_GCLKEN1", 0, 2, true, {"1135:-1:65@0/4"}, {}},
          {"CH0_GCLKEN0", 1, 0, true, {"1135:-1:65@1/0"}, {}},
          {"CH1_GCLKEN1", 0, 1, true, {}, {even}},
          {"CH0_GCLKEN2", 0, 0, true, {}, {"cram_index < 2"}},
          {"CH1_RGPLLEN0", 0, 1, true, {"1135:-1:65@0/2"}, {}},
          {"CH3_RGPLLEN0", 1, 3, true, {"1135:-1:65@1/5"}, {}},
          {"CH2_RGPLLEN0", 0, 2, true, {}, {odd}},
          {"CH3_RGPLLEN1", 0, 3, true, {}, {"cram_index == 0"}},  // one bit per channel
          {"CH0_CLKEN", 0, 0, false, {}, {}},
      });
}

// Receivers: 219, or 221 with "RCMUN_".
TEST_F(PeltraHssiPmaHandlerTest, ReceiverBits) {
  // One numbered name may be split over several groups: REYE_MONITOR5 is bit 5 of type 1930, while
  // REYE_MONITOR7 is bit 7 - 6 = 1 of type 1929. The RPMA_RESERVED names with 12, 16, 21 and 28
  // reach four different types. Names are matched from their start, so XRPMA_RESERVED28 is
  // refused.
  run(&BUILDER::handle_quad_rx_pma_standard_bit,
      {
          {"RRXPCSCLKPWDN", 0, 1, true, {"1210:-1:219@1"}, {}},
          {"RPMADWIDTH_RX", 0, 0, true, {"1919:-1:219@0/0"}, {}},
          {"RRX_SD_OFF4", 0, 0, true, {"1193:-1:219@0/4"}, {}},
          {"RRX_SD_ON4", 0, 0, true, {}, {"cram_index < 4"}},
          {"RCMUN_RESERVED2", 0, 1, true, {"1895:-1:221@1/1"}, {}},
          // Chained to the PLL for the central form only.
          {"RCMUN_RXURST", 0, 1, true, {"1158:-1:221@1", "1158:-1:233@1"}, {}},
          {"RRXURSTPMA", 0, 2, true, {"1158:-1:219@2"}, {}},
          {"RCMUN_TERM1", 1, 0, true, {"1189:-1:221@2/1", "1138:-1:72@2/1"}, {}},
          {"RRX_TERM_SEL1", 0, 0, true, {"1189:-1:219@0/1"}, {}},
          // The central common mode twice, without chaining.
          {"RCMUN_RX_VTT2", 0, 1, true, {"1194:-1:221@1/2", "1194:-1:72@1/2"}, {}},
          {"RRX_VTT2", 0, 3, true, {"1194:-1:219@3/2"}, {}},
          // Bit 0 alone: bit 1 is "RRX_S_RDLPBK"'s.
          {"RREVLB_SW", 0, 0, true, {"1879:-1:219@0/0"}, {}},
          {"RREVLB_SW1", 0, 0, true, {}, {"cram_index == 0"}},
          {"RREVLB_SW2", 0, 0, true, {}, {"cram_index == 0"}},
          {"REYE_MONITOR5", 0, 0, true, {"1930:-1:219@0/5"}, {}},
          {"REYE_MONITOR7", 0, 0, true, {"1929:-1:219@0/1"}, {}},
          {"REYE_MONITOR8", 0, 0, true, {}, {"cram_index < 8"}},
          {"RADCE_LFLCK3", 0, 0, true, {}, {}},
          {"RLOCK_LF_OVD", 0, 0, true, {}, {}},
          {"RFORCE0_FREQDET", 0, 0, true, {}, {}},
          {"RPMA_RESERVED16", 1, 1, true, {"1934:-1:219@5"}, {}},
          {"RPMA_RESERVED12", 0, 0, true, {"2477:-1:219@0/2"}, {}},
          {"RPMA_RESERVED21", 0, 0, true, {"2478:-1:219@0/2"}, {}},
          {"RPMA_RESERVED28", 0, 1, true, {"2479:-1:219@1/2"}, {}},
          {"XRPMA_RESERVED28", 0, 1, false, {}, {}},
          {"RTX_VTT0", 0, 0, false, {}, {}},
      });
}

// Transmitters: 220, or 222 with "RCMUN_"; chained names go on to the clock divider.
TEST_F(PeltraHssiPmaHandlerTest, TransmitterBits) {
  // For a chained name the answer is the clock divider's, which is why RCMUN_RESERVED16 is stored
  // and still returns false. RCMUN_PMADWIDTH_TX reaches the divider from channel 0 and stays in
  // the transmitter group from channel 1. Bit 1 of the CGB_X_EN names is stored in both 1144 and
  // 1145, but bit 0 in 1144 alone.
  run(&BUILDER::handle_quad_tx_pma_standard_bit,
      {
          {"RPOWDNT", 0, 1, true, {"1213:-1:220@1", "1213:-1:238@1"}, {}},
          {"RCMUN_PMADWIDTH_TX", 0, 0, true, {"1914:-1:222@0/0", "1119:-1:239@0"}, {}},
          {"RCMUN_PMADWIDTH_TX", 0, 1, true, {"1914:-1:222@1/0"}, {}},
          {"RPMADWIDTH_TX", 0, 0, true, {"1914:-1:220@0/0"}, {}},
          {"RPRE_EM_1T_B4", 0, 3, true, {"1176:2:220@3/4"}, {}},
          {"RPRE_EM_1T_B5", 0, 3, true, {}, {"cram_index < 5"}},
          {"RCMUN_RX_DET1", 0, 0, true, {"1208:-1:222@0/1"}, {}},
          {"RCMUN_RX_DET_PDB", 0, 0, false, {}, {}},  // the CMU handler's
          {"RLOWV", 0, 0, true, {}, {}},
          {"RCGB_X_EN1", 0, 2, true, {"1144:-1:220@2/1", "1145:-1:220@2/1"}, {}},
          {"RCMUN_CGB_X_EN1", 0, 1, true, {"1144:-1:222@1/1", "1145:-1:222@1/1", "1114:-1:240@0/1"}, {}},
          {"RCMUN_CGB_X_EN0", 0, 0, true, {"1144:-1:222@0/0"}, {}},
          {"RCMUN_DELAY_SEL", 1, 1, true, {"1144:-1:222@3/2", "1114:-1:240@1/2"}, {}},
          {"RCGB_DELAY_SEL", 0, 0, true, {"1144:-1:220@0/2"}, {}},
          {"RCMUN_RESERVED19", 0, 0, true, {"1145:-1:222@0/0", "1114:-1:239@0/0"}, {}},
          // Placed here, then no clock-divider rule takes it: the RX PMA handler's turn.
          {"RCMUN_RESERVED16", 0, 1, false, {"1934:-1:222@1"}, {}},
          {"RPMA_RESERVED17", 0, 1, true, {"1148:-1:220@1"}, {}},
          {"RRX_VTT0", 0, 0, false, {}, {}},
      });
}

TEST_F(PeltraHssiPmaHandlerTest, ClockMuxSelectBitsOnTheirTwoChannels) {
  // Here the number in the name selects two groups, and the channels stored come from it and not
  // from the caller: number 77 passed with channel 0 lands on channels 1 and 0 of quad 0. A
  // caller's channel other than 0 is reported, yet number 60 is still placed.
  run(&BUILDER::handle_quad_tx_pma_standard_bit,
      {
          {"PMA_SIDE_CLKMUXSEL30", 0, 0, true, {"1172:0:65@0/18", "1172:3:65@0/6"}, {}},
          {"PMA_SIDE_CLKMUXSEL45", 1, 0, true, {"1172:0:65@1/5", "1172:3:65@1/17"}, {}},
          {"PMA_SIDE_CLKMUXSEL43", 0, 0, true, {"1172:0:65@0/3", "1172:5:65@0/1"}, {}},
          {"PMA_SIDE_CLKMUXSEL25", 0, 0, true, {"1172:1:65@0/1", "1172:3:65@0/1"}, {}},
          {"PMA_SIDE_CLKMUXSEL77", 0, 0, true, {"1173:1:233@1/1", "1173:3:233@0/1"}, {}},
          {"PMA_SIDE_CLKMUXSEL60", 1, 2, true, {"1173:1:229@7/0", "1173:3:229@4/0"}, {"channel_index == 0"}},
          {"PMA_SIDE_CLKMUXSEL12", 0, 0, false, {}, {}},
          {"PMA_SIDE_CLKMUXSEL110", 0, 1, false, {}, {"channel_index == 0"}},
      });
  // Three lines before each of the two placements of a 1172 bit (four such bits above).
  const std::vector<std::string> lines = lines_of(log());
  // Guards the iterator arithmetic below. Four bits of type 1172 with two placements of three
  // lines each make 4 * 2 * 3 = 24 lines at the end of the log.
  ASSERT_GE(lines.size(), 24u);
  // The six lines of the first case, number 30. Its lci of 6 with chnnl 2 matches bit 12 + 6 = 18
  // of index 0, and with chnnl 0 it matches bit 6 of index 3.
  const std::vector<std::string> first(lines.end() - 24, lines.end() - 18);
  EXPECT_EQ(first, (std::vector<std::string>{"We have index:0", "\tlci:6", "\tai:0 ci:30 lci:6 chnnl:2",
                                             "We have index:1", "\tlci:6", "\tai:3 ci:30 lci:6 chnnl:0"}));
  // The last line belongs to number 25, the fourth case, so the 1173 bits and the refused names
  // after it write no trace.
  EXPECT_EQ(lines.back(), "\tai:3 ci:25 lci:1 chnnl:0");
}

TEST_F(PeltraHssiPmaTest, HardIpBits) {
  build(fixture());
  // No quad or channel here, as the loop passes 11 and 0 for each case. That is the second quad,
  // hence the @1 in the one expected hit.
  struct CASE {
    const char* name;
    bool taken;
    std::vector<std::string> hits;
    std::vector<std::string> reports;
  };
  // The hard-IP groups come with the hard-IP table: until then the placement reports.
  const std::vector<CASE> cases = {
      {"HIP_PWRDWN_N", true, {}, {"arch_group_dumb != NULL"}},
      {"PMA_SIDE_HIP_BIAS_CTL1", true, {}, {"arch_group_std != NULL"}},
      {"PMA_SIDE_HIP_MRAM_BIAS_CTL2", true, {}, {"cram_index < 2 (past the group's field)"}},
      {"PMA_WRPBCK", true, {"1371:-1:65@1"}, {}},
      {"XHIP_WRPBCK", false, {}, {}},
      {"PCS_WRPBCK", false, {}, {}},
  };
  int address = 2000;
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    std::string name = c.name;
    // The answer says that the name belongs to the hard IP, not that the bit was stored:
    // HIP_PWRDWN_N is taken although its group is not on the die.
    EXPECT_EQ(m_builder->handle_quad_hip_standard_bit(m_die.get(), name, ++address, 11, 0), c.taken) << c.name;
    EXPECT_EQ(hits_of(*m_die, address), c.hits) << c.name;
    EXPECT_EQ(report_texts(), c.reports) << c.name;
  }
}

TEST_F(PeltraHssiPmaTest, WithoutTheTankEntryTheHardIpIsLeftAlone) {
  json device = fixture();
  std::string text = device.dump();
  // The quotes make the search match the whole name, and 15 is its length with them. If the
  // fixture lost the entry, find() would give npos and replace() would throw, so the test cannot
  // pass on an unedited device.
  text.replace(text.find("\"DURNE_HSSI_LC\""), 15, "\"DURNE_HSSI_LX\"");
  build(json::parse(text));
  const std::string unknown = "Unrecognized index found in the RBA: DURNE_HSSI_LC";
  // One name of the hard IP, one that is placed without it and one that belongs to another
  // handler. The same single report for the three shows that the entry is looked up before the
  // name is considered.
  for (const char* bit : {"HIP_WRPBCK", "PMA_WRPBCK", "RTX_VTT0"}) {
    MSG_INTERNAL_ERROR::clear_reports();
    std::string name = bit;
    m_builder->handle_quad_hip_standard_bit(m_die.get(), name, 3000, 10, 0);
    EXPECT_EQ(report_texts(), std::vector<std::string>{unknown}) << bit;  // asked on every call
  }
  // The three calls share the address 3000, so a single hit proves that just PMA_WRPBCK was
  // stored, on the first quad.
  EXPECT_EQ(hits_of(*m_die, 3000), std::vector<std::string>{"1371:-1:65@0"});
}

// Bits through the PMA reader's chain on both quads: chained names land twice, a reserved
// bit 16 goes to the transmitter and then the receiver, and nothing is reported.
TEST_F(PeltraHssiPmaTest, TheReaderHandsEachBitToItsHandlers) {
  std::string text = fixture().dump();
  // The lines below name their quad, so the instances in the description must carry the same
  // names; the lengths of 8 include the quotes.
  text.replace(text.find("\"QUAD_0\""), 8, "\"DURNE_HSSI_PMA_0\"");
  text.replace(text.find("\"QUAD_1\""), 8, "\"DURNE_HSSI_PMA_1\"");
  build(json::parse(text));
  // These lines carry no channel and land on the first one of their quad: for quad 1 that is 4 on
  // blocks with four channels, 2 on those with two and 1 on those with one.
  const std::vector<std::pair<std::string, std::vector<std::string>>> lines = {
      {"DURNE_HSSI_PMA_1 RCMUN_RXURST", {"1158:-1:221@2", "1158:-1:233@2"}},
      {"DURNE_HSSI_PMA_1 RPMA_RESERVED16", {"1934:-1:219@4", "1934:-1:220@4"}},
      {"DURNE_HSSI_PMA_1 RCMUN_DYNAMIC_SW", {"1117:-1:239@1", "1117:-1:233@2"}},
      {"DURNE_HSSI_PMA_1 PMA_SIDE_CLKMUXSEL77", {"1173:1:233@3/1", "1173:3:233@2/1"}},
      {"DURNE_HSSI_PMA_1 RCMUN_CLK_DIV21", {"1137:-1:72@2/1"}},
      {"DURNE_HSSI_PMA_0 RCGB_M_SEL1", {"1116:-1:238@0/1"}},
      {"DURNE_HSSI_PMA_1 PMA_WRPBCK", {"1371:-1:65@1"}},
  };
  std::string rba = "$CRAM\n";
  int address = 5000;
  for (const auto& [line, hits] : lines) {
    const std::string block = line.substr(0, line.find(' '));
    // Addresses are given in the order of the list, from 5001 on, so the second loop can find each
    // line's address again by counting the same way.
    rba += cram(block.c_str(), ++address, line.substr(line.find(' ') + 1));
  }
  auto file = rba_text(rba + "$CFF\n");
  auto parser = parser_at_first_line(*file, &m_device->basic_info, &m_device->die_info);
  EXPECT_FALSE(m_builder->read_rba_cram_hssi(*file, parser.get(), m_die.get()));
  // front() is evaluated when the check fails, and then the list has at least one entry.
  EXPECT_TRUE(report_texts().empty()) << report_texts().front();
  // Back to the starting value, so that the count matches the one used while the text was built.
  address = 5000;
  for (const auto& [line, hits] : lines) EXPECT_EQ(hits_of(*m_die, ++address), hits) << line;
}

}  // namespace
