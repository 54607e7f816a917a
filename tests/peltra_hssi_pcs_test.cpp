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
// Every group of the PCS table is wrapped, so the lookups below use this mode with the wrapper's
// block type and receive the inner group.
constexpr FABGEN_AG_SEARCH_TYPE WRAPPED = static_cast<FABGEN_AG_SEARCH_TYPE>(2);

const std::string DEVICE_FILE = std::string(FABGEN_TEST_DATA_DIR) + "/peltra_hssi/device.json";

// Parsed anew at each call, so a test may change its copy without touching another's.
json fixture() { return json::parse(read_file(DEVICE_FILE)); }

// One entry per line, and no empty entry after a closing newline. The progress test depends on
// that: it counts the lines, reads them by number and takes lines.back() as the last row.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Holds the device, builder and die that the table tests read; the handler tests derive from it.
// The lookup helpers work on m_die, so they need a build() first.
class PeltraHssiPcsTest : public QUIET_HOST_TEST {
 protected:
  void TearDown() override {
    // Builder before device, because the builder was given pointers into the device's data. The
    // part manager's base devices are static and have to be cleared before the next test.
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
    // The loader takes text, so the JSON, edited or not, is dumped first. On failure this returns
    // from build() with the loader's message.
    ASSERT_TRUE(fabgen_load_device_text(description.dump(), "peltra_hssi", *m_device, error)) << error;
    m_builder.reset(MEM_NEW("TEST", "tests/peltra_hssi_pcs_test", BUILDER, &m_device->basic_info, &m_device->die_info,
                            m_device->dirt));
    m_die.reset(MEM_NEW("TEST", "tests/peltra_hssi_pcs_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    // The container maps are built before the groups, on each die separately; the second-die test
    // repeats the same two steps in the same order.
    m_builder->build_block_to_container_index_maps(m_die.get());
    // Whatever the maps logged or reported is dropped, so the 153 progress lines and the empty
    // report list speak for the PCS table alone.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    m_builder->build_hssi_pcs_groups(m_die.get());
  }
  // The block type asked for is the wrapper's, since the inner groups all carry 256. Gives null
  // when there is no such group, which the callers test.
  ASMDB_ARCH_GROUP_STD* std_group(int type, int index, int block) const {
    return fabgen_find_arch_group_std(m_die.get(), GT(type), index, BT(block), WRAPPED);
  }
  ASMDB_ARCH_GROUP_DUMB* dumb_group(int type, int index, int block) const {
    return fabgen_find_arch_group_dumb(m_die.get(), GT(type), index, BT(block), WRAPPED);
  }
  // The table from setting to code of a mapped group, or an empty vector when the group is missing
  // or is plainly encoded. A comparison with expected codes then fails without a null access.
  std::vector<int> value_mux(int type, int index, int block) const {
    ASMDB_ARCH_GROUP_STD* group = std_group(type, index, block);
    return group == nullptr || group->get_aux_mux(0) == nullptr ? std::vector<int>{}
                                                                : mux_values(group->get_aux_mux(0));
  }
  // The instance count of every group of the block type (one count per block type).
  std::map<int, unsigned> counts_by_block() const {
    // The first group seen of a block type sets the count, and each later one has to agree with
    // it. It expects a die with the PCS table alone: each group is taken to be wrapped, and
    // whatever is not dumb is read as a standard group.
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

  // Declared before the builder so that it is destroyed after it; the builder refers to its data.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  OBJECT_PTR<BUILDER> m_builder;
  DIE_PTR m_die;
};

TEST_F(PeltraHssiPcsTest, CensusOfTheGroups) {
  build(fixture());
  EXPECT_TRUE(report_texts().empty());
  // The total equals both breakdowns below: 97 + 37 + 21 by kind and 2 + 13 + 100 + 37 + 3 by
  // block type. A row added to the table changes all three.
  ASSERT_EQ(m_die->get_num_arch_groups(), 155u);

  unsigned dumb = 0, encoded = 0, mapped = 0, dumb_false = 0;
  std::map<int, unsigned> per_block;
  std::map<std::tuple<int, int, int>, unsigned> keys;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_CERBERUS* wrapper = m_die->get_arch_group(i)->cast_to_cerberus();
    ASSERT_NE(wrapper, nullptr);
    const ASMDB_ARCH_GROUP_BASE* inner = wrapper->get_arch_group();
    // 256 is the inner block type throughout this table, so it cannot tell the groups apart; the
    // wrapper's type is what the counts and keys use.
    EXPECT_EQ(static_cast<int>(inner->get_block_type()), 256);
    const int block = static_cast<int>(wrapper->get_block_type());
    // Each wrapper has a first labelled mux. The second is the place within the quad, and block
    // type 65 has none because there is one such block per quad.
    ASSERT_NE(wrapper->get_first_labeled_mux(), nullptr);
    // The quad blocks have no position within their quad.
    EXPECT_EQ(wrapper->get_second_labeled_mux() == nullptr, block == 65) << block;
    ++per_block[block];
    // Type, index and block type form the key of a group. If two rows shared one, the map would
    // end up with fewer than 155 entries.
    ++keys[{static_cast<int>(wrapper->get_type()), wrapper->get_index(), block}];
    if (inner->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB) {
      ++dumb;
      dumb_false += static_cast<const ASMDB_ARCH_GROUP_DUMB*>(inner)->get_flag() ? 0 : 1;
    } else {
      ASSERT_EQ(inner->get_kind(), ASMDB_ARCH_GROUP_KIND_STD);
      // The conditional picks which counter to increase: a group with an aux mux translates
      // settings to codes and is mapped, one without is encoded.
      ++(static_cast<const ASMDB_ARCH_GROUP_STD*>(inner)->get_aux_mux(0) != nullptr ? mapped : encoded);
    }
  }
  EXPECT_EQ(std::make_tuple(dumb, encoded, mapped), std::make_tuple(97u, 37u, 21u));
  // Three of these eight appear in EveryOwnRowAsTabled with flag 0: type 1073 at indexes 0 and 1,
  // and type 1077.
  EXPECT_EQ(dumb_false, 8u);
  EXPECT_EQ(keys.size(), 155u);  // one group per key
  EXPECT_EQ(per_block, (std::map<int, unsigned>{{65, 2}, {68, 13}, {217, 100}, {218, 37}, {239, 3}}));
  // 4 channels and one quad block per quad; 3 CMUs (one of them an LC-tank CMU) over 2 quads.
  EXPECT_EQ(counts_by_block(), (std::map<int, unsigned>{{65, 1}, {68, 1}, {217, 4}, {218, 4}, {239, 1}}));

  // The loops: indexes 0 and 1, no unindexed group.
  for (int index : {0, 1}) {
    ASSERT_NE(std_group(1248, index, 217), nullptr);
    // Two groups of 20 bits hold the 40 bits of RCOMP_PAT; RxBits sends number 25 to index 1, bit
    // 5.
    EXPECT_EQ(std_group(1248, index, 217)->get_mux(0, 0)->get_size(), 20u);
    EXPECT_NE(dumb_group(1900, index, 217), nullptr);
    EXPECT_NE(dumb_group(1902, index, 218), nullptr);
    ASSERT_NE(dumb_group(1073, index, 68), nullptr);
    EXPECT_FALSE(dumb_group(1073, index, 68)->get_flag());
    EXPECT_NE(dumb_group(2438, index, 68), nullptr);
  }
  // Index -1 is a key of its own and not a wildcard: for types that exist at 0 and 1 alone it has
  // to find nothing.
  for (const auto& [type, block] : std::vector<std::pair<int, int>>{{1248, 217}, {1900, 217}, {1902, 218}, {1073, 68}})
    EXPECT_EQ(fabgen_find_arch_group_base(m_die.get(), GT(type), -1, BT(block)), nullptr) << type;
  // One type on two block types, told apart by the block type.
  EXPECT_NE(dumb_group(1080, -1, 68), nullptr);
  // The same type as the line above on another block type. RDESKEWEN later writes to both, so
  // neither may replace the other.
  EXPECT_NE(dumb_group(1080, -1, 217), nullptr);
  for (int type : {1083, 1081, 1912, 1261, 2411}) {
    EXPECT_NE(std_group(type, -1, 217), nullptr) << type;
    EXPECT_NE(std_group(type, -1, 218), nullptr) << type;
  }
  // Widths.
  EXPECT_EQ(std_group(1085, -1, 68)->get_mux(0, 0)->get_size(), 4u);
  // Seven bits: two enables, three RPRBS_SEL bits and two RBIST_SEL bits. The receive group 1211
  // has nine, because two clear bits come in after its enables.
  EXPECT_EQ(std_group(1206, -1, 218)->get_mux(0, 0)->get_size(), 7u);
  EXPECT_EQ(std_group(1211, -1, 217)->get_mux(0, 0)->get_size(), 9u);
  EXPECT_EQ(std_group(2427, -1, 217)->get_mux(0, 0)->get_size(), 18u);
  // The protocol hint is one bit wider on the receiver, where RCLKCMP_PIPE_EN supplies bit 2.
  EXPECT_EQ(std_group(2411, -1, 218)->get_mux(0, 0)->get_size(), 2u);
  EXPECT_EQ(std_group(2411, -1, 217)->get_mux(0, 0)->get_size(), 3u);
  EXPECT_EQ(std_group(1859, -1, 68)->get_mux(0, 0)->get_size(), 2u);
}

TEST_F(PeltraHssiPcsTest, SettingsToCodes) {
  build(fixture());
  // The position in codes is the setting and the value its code, with -2 for a setting that is not
  // accepted. The size is checked too, so a table that is one entry too long fails.
  struct CASE {
    int type, block;
    std::vector<int> codes;
  };
  // In 1859 setting 1 gives code 2, so code 1 goes unused. In 2448 settings 3 to 10 give 0 to 7.
  // In 1083 settings share codes: 0, 3 and 4 all give 1. These 17 tables, with 1217, 1244 and the
  // two of 2411 below, make up the 21 mapped groups of the census.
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
  // Only settings 0 and 1 may have a code: the 28 entries after them must all be -2. What the
  // first two give is not checked here.
  EXPECT_EQ(std::count(refclk.begin() + 2, refclk.end(), -2), 28);
  const std::vector<int> length = value_mux(1244, -1, 217);
  ASSERT_EQ(length.size(), 41u);
  std::vector<int> accepted;
  // Packs setting and code into one number. That stays readable because the codes are single
  // digits: 70 is setting 7 with code 0, and 325 is setting 32 with code 5.
  for (int s = 0; s < 41; ++s)
    if (length[s] != -2) accepted.push_back(s * 10 + length[s]);
  EXPECT_EQ(accepted, (std::vector<int>{70, 81, 102, 163, 204, 325, 406}));  // setting * 10 + code
  // One type, two tables of equal length but different codes. Settings 9 and 10 turn on every bit,
  // which is 3 in the transmitter's two bits and 7 in the receiver's three.
  const std::vector<int> tx_hint = value_mux(2411, -1, 218), rx_hint = value_mux(2411, -1, 217);
  ASSERT_EQ(tx_hint.size(), 26u);
  ASSERT_EQ(rx_hint.size(), 26u);
  EXPECT_EQ(std::make_tuple(tx_hint[9], tx_hint[10], tx_hint[1], tx_hint[21], tx_hint[18]),
            std::make_tuple(3, 3, 0, 1, -2));
  // Setting 1 gives 0, setting 21 sets bit 0 alone on either side, and setting 18 is refused.
  EXPECT_EQ(std::make_tuple(rx_hint[9], rx_hint[10], rx_hint[1], rx_hint[21], rx_hint[18]),
            std::make_tuple(7, 7, 0, 1, -2));
}

// Compares the default list in order, so it also fixes where in the table each default is added.
// The transmit row stands first, then the receive row, then the CMU rows, with 1073 once per
// index.
TEST_F(PeltraHssiPcsTest, FiveDefaultsRightAfterTheirGroups) {
  build(fixture());
  // (type, index, block, setting)
  const std::vector<std::tuple<int, int, int, int>> expected = {
      {1213, -1, 218, 0}, {1211, -1, 217, 12}, {1859, -1, 68, 2}, {1073, 0, 68, 0}, {1073, 1, 68, 0}};
  std::vector<std::tuple<int, int, int, int>> got;
  for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups()) {
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
    ASSERT_NE(setting, nullptr);
    // The block types read back are 218, 217 and 68 and not the inner 256, so a default refers to
    // the wrapper and not to the group inside it.
    const ASMDB_ARCH_GROUP_BASE* group = setting->get_group();
    got.emplace_back(static_cast<int>(group->get_type()), group->get_index(), static_cast<int>(group->get_block_type()),
                     setting->get_setting());
  }
  EXPECT_EQ(got, expected);
}

// 155 groups give 153 lines, because types 1902 and 1900 each make two groups under a single line.
// The other indexed types log a line per index.
TEST_F(PeltraHssiPcsTest, OneProgressLinePerRowAndPass) {
  build(fixture());
  const std::vector<std::string> lines = lines_of(log());
  ASSERT_EQ(lines.size(), 153u);
  // The line numbers follow the blocks: 0 and 1 for the quad, 2 to 37 transmit, 38 to 136 receive,
  // 137 to 149 CMU and 150 to 152 for block type 239. A row added early in the table moves every
  // number after it.
  EXPECT_EQ(lines[0], "VH_QUAD_PCS_WRPBCK");
  EXPECT_EQ(lines[1], "VH_PCS_PWRDWN_N");
  EXPECT_EQ(lines[2], "VH_TX_USE_DOUBLE_DATA_MODE");
  EXPECT_EQ(lines[37], "VH_TX_PCS_PCLK_CLKBUF_ENABLE");  // once for its two groups
  EXPECT_EQ(lines[38], "VH_RX_RD_CLK_MUX_SELECT");
  const auto align = std::find(lines.begin(), lines.end(), "VH_RX_DEC_8B_10B_COMPATIBILITY_MODE");
  // Makes sure that three more lines follow the match before they are read. If the name were
  // missing, align would be the end and this would stop the test.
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
  // These types stand on two block types, and their lines do not say which, so each text must
  // appear exactly twice.
  for (const char* twice : {"VH_PCS_PH_FIFO_REG_MODE", "VH_BIST_CXPAT_CHANNEL_SETTING", "VH_PROTOCOL_HINT",
                            "VH_CHANNEL_BONDING", "VH_8B10B_MODE", "VH_USE_DESKEW_FIFO"})
    EXPECT_EQ(seen[twice], 2u) << twice;
}

// Appends n instances to one element of the description, with consecutive gids from first_gid and
// y positions 10 apart. Callers have to keep the gid ranges apart: 14000 to 14001, 14010 to 14019,
// 14030, and 14040 to 14043.
void add_instances(json& device, const char* element, unsigned n, unsigned first_gid, int phys) {
  // Taken by reference, so the push_back below changes the caller's device and not a copy.
  json& list = device["elements"][element]["instances"];
  for (unsigned i = 0; i < n; ++i)
    list.push_back(json{{"gid", first_gid + i}, {"x", 90}, {"y", 100 + 10 * i}, {"z", 0}, {"int", {{"0", phys}}}});
}

// Per PMA quad, remainders dropped; LC-tank CMUs counted with the quad CMUs.
TEST_F(PeltraHssiPcsTest, CountsPerQuad) {
  {
    // 18 transmit PCS and 4 + 4 CMUs over 4 quads: 4 channels, 2 CMUs per quad.
    json device = fixture();
    // Two more PMA quads make 4, the divisor of every count. Ten more transmit PCS on the next
    // line make 18, and 18 / 4 = 4 with 2 left over. The five added CMUs bring 3 to 8, and 8 / 4 =
    // 2.
    add_instances(device, "793", 2, 14000, 0);
    add_instances(device, "693", 10, 14010, 1);
    add_instances(device, "587", 1, 14030, 459);
    add_instances(device, "587", 4, 14040, 474);
    build(device);
    const std::map<int, unsigned> counts = counts_by_block();
    EXPECT_EQ(counts.at(218), 4u);
    // Receive groups count channels as transmit groups do, though no receive instance was added.
    EXPECT_EQ(counts.at(217), 4u);
    EXPECT_EQ(counts.at(68), 2u);
    EXPECT_EQ(counts.at(239), 2u);
    // The fixture's 2 quad blocks stay, and 2 / 4 drops to 0. The groups are still created, since
    // at() would throw for a block type without any.
    EXPECT_EQ(counts.at(65), 0u);  // 2 quad blocks over 4 quads
  }
}

// PELTRA's own rows, each read back from the die as tabled: the progress line (in table
// order), the group's kind, flag or width, index, block type and instance count. The counts
// are read on a die whose three per-quad counts differ (4 channels, 2 CMUs, no quad block
// per quad), so a row counted by the wrong one shows.
TEST_F(PeltraHssiPcsTest, EveryOwnRowAsTabled) {
  // Each enumerator's value is the count expected on the enlarged device, so a row's per field
  // both names the divisor it uses and is compared directly with the group.
  enum PER : unsigned { CHANNELS = 4, CMUS = 2, QUAD_UNITS = 0 };
  // One expected table row. width has two meanings: for kind 'D' it is the flag, 1 or 0, and
  // otherwise the number of mux bits. values is the length of the setting table and stays 0 for
  // encoded groups.
  struct ROW {
    const char* line;  // nullptr: the second group of a loop, no line of its own
    int type;
    char kind;   // 'D' dumb, 'E' encoded, 'M' mapped
    int width;   // dumb: the flag; encoded and mapped: the bits
    int values;  // mapped only
    PER per;
    int index;
    int block;
  };
  // The rows have to stand in table order, because the second half of the test walks the log and
  // the die forwards only. Other rows may lie between them, so the list need not be complete.
  const std::vector<ROW> rows = {
      {"VH_QUAD_PCS_WRPBCK", 1372, 'D', 1, 0, QUAD_UNITS, -1, 65},
      {"VH_PCS_PWRDWN_N", 1856, 'D', 1, 0, QUAD_UNITS, -1, 65},
      {"VH_PROTOCOL_HINT", 2411, 'M', 2, 26, CHANNELS, -1, 218},
      {"VH_TX_PCS_PCLK_CLKBUF_ENABLE", 1902, 'D', 1, 0, CHANNELS, 0, 218},
      {nullptr, 1902, 'D', 1, 0, CHANNELS, 1, 218},
      {"VH_RX_PCS_PCLK_CLKBUF_ENABLE", 1900, 'D', 1, 0, CHANNELS, 0, 217},
      {nullptr, 1900, 'D', 1, 0, CHANNELS, 1, 217},
      {"VH_BIAS_CT", 1859, 'M', 2, 3, CMUS, -1, 68},
      {"VH_CMU_USE_QUAD_RESET", 1074, 'D', 1, 0, CMUS, -1, 68},
      {"VH_CMU_OFFSET_ALL_ERRORS_ALIGN", 1078, 'D', 1, 0, CMUS, -1, 68},
      {"VH_QUAD_ENABLE 0 BLOCK_VH_CMU", 1073, 'D', 0, 0, CMUS, 0, 68},
      {"VH_QUAD_ENABLE 1 BLOCK_VH_CMU", 1073, 'D', 0, 0, CMUS, 1, 68},
      {"VH_USE_DESKEW_FIFO", 1080, 'D', 1, 0, CMUS, -1, 68},
      {"VH_PCS_BONDED_MASTER_UP,0", 2438, 'D', 1, 0, CMUS, 0, 68},
      {"VH_PCS_BONDED_MASTER_UP,1", 2438, 'D', 1, 0, CMUS, 1, 68},
      {"VH_CMU_DEV_ADDR", 1088, 'E', 5, 0, CMUS, -1, 68},
      {"VH_CMU_PORT_ADDR", 1089, 'E', 5, 0, CMUS, -1, 68},
      {"VH_CMU_CENTRAL_TEST_BUS_SELECT", 1085, 'E', 4, 0, CMUS, -1, 68},
      {"VH_RX_RXAUI_ZORT_EN", 2449, 'D', 1, 0, CMUS, -1, 68},
      {"VH_TX_RXAUI_ZORT_EN", 2450, 'D', 1, 0, CMUS, -1, 68},
      {"VH_CMU_CORECLK_OUT_GATED_BY_QUAD_RESET", 1077, 'D', 0, 0, CMUS, -1, 239},
      {"VH_CMU_SELECT_REFCLK_DIG", 1076, 'D', 1, 0, CMUS, -1, 239},
      {"VH_CMU_USE_CORECLK_OUT_POST_DIVIDER", 1079, 'D', 1, 0, CMUS, -1, 239},
  };
  // Enlarged exactly as in CountsPerQuad, giving 4 channels, 2 CMUs and 0 quad blocks per quad. On
  // the plain fixture a CMU row and a quad row would both count 1 and could not be told apart.
  json device = fixture();
  add_instances(device, "793", 2, 14000, 0);
  add_instances(device, "693", 10, 14010, 1);
  add_instances(device, "587", 1, 14030, 459);
  add_instances(device, "587", 4, 14040, 474);
  build(device);
  ASSERT_TRUE(report_texts().empty());
  for (const ROW& r : rows) {
    // This lookup takes no search mode and returns the wrapper itself, which is why the inner
    // group is fetched in a second step.
    ASMDB_ARCH_GROUP_BASE* wrapper = fabgen_find_arch_group_base(m_die.get(), GT(r.type), r.index, BT(r.block));
    ASSERT_NE(wrapper, nullptr) << r.type << ":" << r.index << ":" << r.block;
    const ASMDB_ARCH_GROUP_BASE* inner = wrapper->cast_to_cerberus()->get_arch_group();
    const unsigned count = inner->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB
                               ? static_cast<const ASMDB_ARCH_GROUP_DUMB*>(inner)->get_count()
                               : static_cast<const ASMDB_ARCH_GROUP_STD*>(inner)->get_num_instances();
    // The index and block type in the message are needed to name the row, since types such as 1902
    // and 1073 occur at two indexes.
    EXPECT_EQ(count, static_cast<unsigned>(r.per)) << r.type << ":" << r.index << ":" << r.block;
  }

  // The rest on the plain fixture, whose groups store their muxes.
  build(fixture());
  // Where each group stands on the die, to check the rows' order.
  std::map<std::tuple<int, int, int>, unsigned> position;
  // Maps each key to its position on the die. With unique keys, as the census requires, no entry
  // is overwritten.
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    const ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
    position[{static_cast<int>(g->get_type()), g->get_index(), static_cast<int>(g->get_block_type())}] = i;
  }
  const std::vector<std::string> lines = lines_of(log());
  // Moves forward only. Each search starts at the previous match, so a line that comes too early
  // in the log is not found. The iterator then stays at the end, and the named rows after it fail
  // as well.
  auto line = lines.begin();
  unsigned last_position = 0;
  for (const ROW& r : rows) {
    const std::string at = std::to_string(r.type) + ":" + std::to_string(r.index) + ":" + std::to_string(r.block);
    if (r.line != nullptr) {
      line = std::find(line, lines.end(), r.line);
      EXPECT_NE(line, lines.end()) << r.line << " (or out of order)";
    }
    const auto found = position.find({r.type, r.index, r.block});
    ASSERT_NE(found, position.end()) << at;
    // Positions may not go down from one row to the next. Gaps are allowed, because this list
    // leaves out many of the table's rows.
    EXPECT_GE(found->second, last_position) << at << " out of order";
    last_position = found->second;
    const ASMDB_ARCH_GROUP_CERBERUS* wrapper = m_die->get_arch_group(found->second)->cast_to_cerberus();
    ASSERT_NE(wrapper, nullptr) << at;
    const ASMDB_ARCH_GROUP_BASE* inner = wrapper->get_arch_group();
    EXPECT_EQ(static_cast<int>(inner->get_block_type()), 256) << at;
    EXPECT_EQ(inner->get_index(), r.index) << at;
    // Compares two truth values: the second labelled mux is missing exactly when the block type is
    // 65.
    EXPECT_EQ(wrapper->get_second_labeled_mux() == nullptr, r.block == 65) << at;
    if (r.kind == 'D') {
      ASSERT_EQ(inner->get_kind(), ASMDB_ARCH_GROUP_KIND_DUMB) << at;
      const auto* dumb = static_cast<const ASMDB_ARCH_GROUP_DUMB*>(inner);
      // For a dumb row the width column holds the flag, so 1 means set. The mux checks below do
      // not apply to it.
      EXPECT_EQ(dumb->get_flag(), r.width == 1) << at;
      continue;
    }
    ASSERT_EQ(inner->get_kind(), ASMDB_ARCH_GROUP_KIND_STD) << at;
    const auto* muxed = static_cast<const ASMDB_ARCH_GROUP_STD*>(inner);
    EXPECT_EQ(muxed->get_num_mux_slots(), 1u) << at;
    const ASMDB_MUX* mux = muxed->get_mux(0, 0);
    ASSERT_NE(mux, nullptr) << at;
    // The mux kind has to agree with the aux mux checked below: a mapped group has a setting
    // table, an encoded one has none.
    EXPECT_EQ(mux->get_kind(), r.kind == 'M' ? ASMDB_MUX_KIND_MAPPED_ENCODED : ASMDB_MUX_KIND_ENCODED) << at;
    EXPECT_EQ(mux->get_size(), static_cast<unsigned>(r.width)) << at;
    const ASMDB_MUX* aux = muxed->get_aux_mux(0);
    // A missing aux mux counts as 0 values, which is what encoded rows list. For the protocol hint
    // on the transmitter it must have 26.
    EXPECT_EQ(aux == nullptr ? 0 : static_cast<int>(aux->get_size()), r.values) << at;
  }
}

// Without PMA quads nothing is per quad (no division).
TEST_F(PeltraHssiPcsTest, WithoutPmaQuadsTheGroupsCountNothing) {
  {
    json device = fixture();
    // Element 793 is the PMA quad, the divisor of the counts. With its instances gone, the groups
    // must all still be made, each with a count of 0.
    device["elements"]["793"]["instances"] = json::array();
    build(device);
    ASSERT_EQ(m_die->get_num_arch_groups(), 155u);
    for (const auto& [block, count] : counts_by_block()) EXPECT_EQ(count, 0u) << block;
  }
}

TEST_F(PeltraHssiPcsTest, ASecondDieGetsTheSameTable) {
  build(fixture());
  // The same builder fills a second die. The die is local, so it is destroyed before TearDown
  // releases the builder and the device.
  DIE_PTR second(MEM_NEW("TEST", "tests/peltra_hssi_pcs_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  // The maps are built for this die as well before its groups; those of the first die are not
  // taken for granted.
  m_builder->build_block_to_container_index_maps(second.get());
  m_builder->build_hssi_pcs_groups(second.get());
  ASSERT_EQ(second->get_num_arch_groups(), 155u);
  EXPECT_EQ(second->get_default_groups().size(), 5u);
  // Looks inside one mapped group to see that the second die has its setting table too, not just
  // the right number of groups.
  ASMDB_ARCH_GROUP_STD* bias = fabgen_find_arch_group_std(second.get(), GT(1859), -1, BT(68), WRAPPED);
  ASSERT_NE(bias, nullptr);
  EXPECT_EQ(mux_values(bias->get_aux_mux(0)), (std::vector<int>{0, 2, 3}));
}

// ================================================================ bit handlers

// Where one bit address landed: "type:index:block@stored" for a dumb group, with "/bit" for
// a muxed one (stored: the container's run, quad 0 first).
std::vector<std::string> hits_of(const ASMDB_DIE& die, int address) {
  // Searches every wrapped group for the address, so a bit that also lands somewhere unexpected
  // shows up as an extra string.
  std::vector<std::string> out;
  for (unsigned i = 0; i < die.get_num_arch_groups(); ++i) {
    const ASMDB_ARCH_GROUP_CERBERUS* wrapper = die.get_arch_group(i)->cast_to_cerberus();
    // The handler tests build the PMA groups as well, and a group without a wrapper is passed
    // over.
    if (wrapper == nullptr) continue;
    const std::string key = std::to_string(static_cast<int>(wrapper->get_type())) + ":" +
                            std::to_string(wrapper->get_index()) + ":" +
                            std::to_string(static_cast<int>(wrapper->get_block_type())) + "@";
    const ASMDB_ARCH_GROUP_BASE* inner = wrapper->get_arch_group();
    if (inner->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB) {
      const auto* dumb = static_cast<const ASMDB_ARCH_GROUP_DUMB*>(inner);
      // Stored instances run over the whole container. For a channel group the number is 4 * quad
      // + channel, so quad 1, channel 2 is 6; for a CMU group it is the quad itself.
      for (unsigned s = 0; s < dumb->get_num_stored_instances(); ++s)
        if (dumb->get_stored_bit_value(s) == address) out.push_back(key + std::to_string(s));
      continue;
    }
    // Whatever is not dumb is read through the common muxed base, at mux slot 0.
    const auto* muxed = static_cast<const ASMDB_ARCH_GROUP_MUXED*>(inner);
    for (unsigned s = 0; s < muxed->get_num_stored_instances(); ++s) {
      const std::vector<int> bits = mux_values(muxed->get_stored_mux(s, 0));
      for (std::size_t b = 0; b < bits.size(); ++b)
        if (bits[b] == address) out.push_back(key + std::to_string(s) + "/" + std::to_string(b));
    }
  }
  // Sorted as text and not by number, and BIT_CASE lists have to follow: "1080:-1:217@0" comes
  // before "1080:-1:68@0" because '2' sorts before '6'.
  std::sort(out.begin(), out.end());
  return out;
}

// One bit through one handler: the name, the quad (0 or 1) and channel of the line, what
// the handler answers, where the bit lands (sorted) and what is reported.
struct BIT_CASE {
  const char* name;
  int quad;
  int channel;
  // True when the name belongs to the handler. It stays true for names that store no address and
  // for an index out of range, so it has to be read together with hits and reports.
  bool taken;
  // Empty when the address is stored nowhere.
  std::vector<std::string> hits;
  std::vector<std::string> reports;
};

using HANDLER = bool (BUILDER::*)(ASMDB_DIE*, std::string&, int, unsigned, int, unsigned, unsigned);

// Runs a list of cases against one shared die. Since the die is not rebuilt, each case has its own
// address, and its hits are read right after its write.
class PeltraHssiPcsHandlerTest : public PeltraHssiPcsTest {
 protected:
  // The PMA groups too: the clock-mux bits land on some of them.
  void run(HANDLER handler, const std::vector<BIT_CASE>& cases) {
    // The PCS groups come first, then the PMA groups. Reports from building them do not reach the
    // cases, because each case clears the list first.
    build(fixture());
    m_builder->build_hssi_pma_groups(m_die.get());
    int address = 1000;
    for (const BIT_CASE& c : cases) {
      ++address;
      MSG_INTERNAL_ERROR::clear_reports();
      // The handler takes the name by non-const reference, so it gets a fresh copy and the table's
      // text stays as it was for the messages.
      std::string name = c.name;
      // Calls through the member pointer, so one loop serves the CMU, transmit and receive
      // handlers. The table's quad 0 or 1 becomes the fixture's index 10 or 11.
      const bool taken =
          (m_builder.get()->*handler)(m_die.get(), name, address, c.quad == 0 ? 10u : 11u, c.channel, 0, 0);
      EXPECT_EQ(taken, c.taken) << c.name;
      EXPECT_EQ(hits_of(*m_die, address), c.hits) << c.name << " quad " << c.quad << " channel " << c.channel;
      EXPECT_EQ(report_texts(), c.reports) << c.name;
    }
  }
};

// Builds the report expected from a range check on k bits: lt(4) ends in "(cram_index < 4)". Index
// k is therefore the first to fail. One receive row spells its text out, because its check reads
// "<= 5".
std::string lt(unsigned k) { return "(cram_index >= 0) && (cram_index < " + std::to_string(k) + ")"; }

// A CMU bit reaches either the CMU group of its quad or all four channels. RINDV_RX0 on quad 1
// fills stored instances 4 to 7, while RRESET on quad 1 fills instance 1 of group 1073:1.
TEST_F(PeltraHssiPcsHandlerTest, CmuBits) {
  // RDESKEWEN does both, with four receive channels and the CMU. RMASTER_UP_TX goes to index 1 and
  // RMASTER_UP_RX to index 0, an easy pair to swap. RS_LPBK_ALL and RNENBPIN are taken and leave
  // nothing.
  run(&BUILDER::handle_quad_cmu_pcs_standard_bit,
      {
          {"RPOWERDOWN", 0, 0, true, {"1073:0:68@0"}, {}},
          {"RRESET", 1, 0, true, {"1073:1:68@1"}, {}},
          {"RS_LPBK_ALL", 0, 0, true, {}, {}},
          {"RNENBPIN", 0, 0, true, {}, {}},
          {"RPHFIFO_MASTER_SEL_RX", 0, 0, true, {}, {}},
          // The protocol hint's bit 0 alone: bits 1 and 2 are "RRX_PIPE_ENABLE"'s and
          // "RCLKCMP_PIPE_EN"'s (bit 1 "RTX_PIPE_ENABLE"'s on the transmitter).
          {"RENDEC_DATA_SEL_RX0",
           1,
           0,
           true,
           {"2411:-1:217@4/0", "2411:-1:217@5/0", "2411:-1:217@6/0", "2411:-1:217@7/0"},
           {}},
          {"RENDEC_DATA_SEL_RX2", 1, 0, true, {}, {lt(1)}},
          {"RENDEC_DATA_SEL_TX2", 0, 0, true, {}, {lt(1)}},
          {"RTEST_BUS_CENTRL_SEL3", 0, 0, true, {"1085:-1:68@0/3"}, {}},
          {"RTEST_BUS_CENTRL_SEL5", 0, 0, true, {}, {lt(4)}},
          {"RDESKEWEN",
           0,
           0,
           true,
           {"1080:-1:217@0", "1080:-1:217@1", "1080:-1:217@2", "1080:-1:217@3", "1080:-1:68@0"},
           {}},
          {"RINDV_RX0", 1, 0, true, {"1083:-1:217@4/0", "1083:-1:217@5/0", "1083:-1:217@6/0", "1083:-1:217@7/0"}, {}},
          {"RMASTER_TX0", 0, 0, true, {"1081:-1:218@0/0", "1081:-1:218@1/0", "1081:-1:218@2/0", "1081:-1:218@3/0"}, {}},
          {"RMASTER_UP_TX", 0, 0, true, {"2438:1:68@0"}, {}},
          {"RMASTER_UP_RX", 1, 0, true, {"2438:0:68@1"}, {}},
          {"RDSKCHRP9", 0, 0, true, {"1086:-1:217@0/9", "1086:-1:217@1/9", "1086:-1:217@2/9", "1086:-1:217@3/9"}, {}},
          {"RDSKCHRP10", 0, 0, true, {}, {lt(10)}},
          {"RFREERUN_CENTRL", 1, 0, true, {"1077:-1:239@1"}, {}},
          {"DEV_ADDR4", 0, 0, true, {"1088:-1:68@0/4"}, {}},
          {"DEV_ADDR5", 0, 0, true, {}, {lt(5)}},
          {"PMA_SIDE_PCS_BIAS_CTL1", 1, 0, true, {"1859:-1:68@1/1"}, {}},
          {"PCS_WRPBCK", 1, 0, true, {"1372:-1:65@1"}, {}},
          {"PCS_PWRDWN_N", 0, 0, true, {"1856:-1:65@0"}, {}},
          {"XPCS_WRPBCK", 0, 0, false, {}, {}},  // matched whole
          {"RTXFIFO_DIS", 0, 0, false, {}, {}},
          // Either side of its own rows, the names it shares with the other quad families.
          {"RPLLURST", 1, 0, true, {"1074:-1:68@1"}, {}},
          {"RX16_X12_SEL_RX", 0, 0, true, {}, {}},
          {"RREFCLK_OUT_DIV2", 0, 0, true, {"1079:-1:239@0"}, {}},
          // The rest of the rows, each range at its last bit and the first past it (quad 0, channel 0).
          {"RTEST_BUS_CENTRL_SEL4", 0, 0, true, {}, {lt(4)}},
          {"RENDEC_DATA_SEL_TX",
           0,
           0,
           true,
           {"2411:-1:218@0/0", "2411:-1:218@1/0", "2411:-1:218@2/0", "2411:-1:218@3/0"},
           {}},
          {"RENDEC_DATA_SEL_TX1", 0, 0, true, {}, {lt(1)}},
          {"RPHFIFO_MASTER_SEL_TX", 0, 0, true, {}, {}},
          {"RX16_X12_SEL_TX", 0, 0, true, {}, {}},
          {"RINDV_TX0", 0, 0, true, {"1083:-1:218@0/0", "1083:-1:218@1/0", "1083:-1:218@2/0", "1083:-1:218@3/0"}, {}},
          {"RINDV_TX1", 0, 0, true, {}, {lt(1)}},
          {"RINDV_RX1", 0, 0, true, {}, {lt(1)}},
          {"RMASTER_TX1", 0, 0, true, {}, {lt(1)}},
          {"RMASTER_RX0", 0, 0, true, {"1081:-1:217@0/0", "1081:-1:217@1/0", "1081:-1:217@2/0", "1081:-1:217@3/0"}, {}},
          {"RMASTER_RX1", 0, 0, true, {}, {lt(1)}},
          {"RALGNOPT", 0, 0, true, {"1078:-1:68@0"}, {}},
          {"RXAUI_ZORT_EN_RX", 0, 0, true, {"2449:-1:68@0"}, {}},
          {"RXAUI_ZORT_EN_TX", 0, 0, true, {"2450:-1:68@0"}, {}},
          {"RCENTRL_CLK_SEL", 0, 0, true, {"1076:-1:239@0"}, {}},
          {"RDSKPOSDISP", 0, 0, true, {"1084:-1:217@0", "1084:-1:217@1", "1084:-1:217@2", "1084:-1:217@3"}, {}},
          {"PORT_ADDR4", 0, 0, true, {"1089:-1:68@0/4"}, {}},
          {"PORT_ADDR5", 0, 0, true, {}, {lt(5)}},
          {"PMA_SIDE_PCS_BIAS_CTL2", 0, 0, true, {}, {lt(2)}},
          {"RENDEC_DATA_SEL_RX1", 0, 0, true, {}, {lt(1)}},
          {"RENDEC_DATA_SEL_RX3", 0, 0, true, {}, {lt(1)}},
      });
}

// A transmit bit lands on one channel: RFORCE_DISP at quad 1, channel 2 is instance 6. The
// test-pattern selects write to both directions at different offsets: RPRBS_SEL2 is bit 4 of 1206
// but bit 6 of 1211, and RBIST_SEL1 is bit 6 and bit 8.
TEST_F(PeltraHssiPcsHandlerTest, TxBits) {
  // Most clock-mux selects write to a pair of groups, mirrored within the quad:
  // PMA_SIDE_CLKMUXSEL1 is channel 3 in group 0 and channel 0 in group 1, and SEL5 is 2 and 1. On
  // block types 221 and 222 the pair is 0 and 1. SEL9 and SEL13 write to one group, SEL8 to none,
  // and SEL12 on channel 1 is reported.
  run(&BUILDER::handle_quad_tx_pcs_standard_bit,
      {
          {"RTXWRCLKSEL0", 0, 1, true, {"1216:-1:218@1/0"}, {}},
          {"RTXWRCLKSEL1", 0, 1, true, {}, {lt(1)}},
          {"RIB_FORCE_DISP", 0, 2, true, {"1223:-1:218@2/1"}, {}},
          {"RFORCE_DISP", 1, 2, true, {"1223:-1:218@6/0"}, {}},
          {"RTXFIFO_DIS", 0, 3, true, {}, {}},
          {"RPRBS_SEL2", 1, 1, true, {"1206:-1:218@5/4", "1211:-1:217@5/6"}, {}},
          {"RPRBS_SEL3", 0, 0, true, {}, {lt(3)}},
          {"RBIST_SEL1", 0, 0, true, {"1206:-1:218@0/6", "1211:-1:217@0/8"}, {}},
          {"RCXPAT_CHNL_EN1", 0, 0, true, {"1261:-1:217@0/1", "1261:-1:218@0/1"}, {}},
          {"RCASCADED_8B10B_EN_TX", 0, 0, true, {"1912:-1:218@0/1"}, {}},
          {"RPCS_WRAPBACK_EN", 1, 3, true, {"1857:-1:218@7"}, {}},
          {"PMA_SIDE_CLKMUXSEL5", 0, 0, true, {"1900:0:217@2", "1900:1:217@1"}, {}},
          {"PMA_SIDE_CLKMUXSEL16", 1, 0, true, {"1902:0:218@5", "1902:1:218@6"}, {}},
          {"PMA_SIDE_CLKMUXSEL14", 0, 0, true, {"1903:0:222@0", "1903:1:222@1"}, {}},
          {"PMA_SIDE_CLKMUXSEL9", 0, 0, true, {"1904:1:239@0"}, {}},
          {"PMA_SIDE_CLKMUXSEL13", 1, 0, true, {"1904:0:239@1"}, {}},
          {"PMA_SIDE_CLKMUXSEL8", 0, 0, true, {}, {}},
          {"PMA_SIDE_CLKMUXSEL12", 0, 1, true, {}, {"channel_index == 0"}},
          // The other select bits of the quad's clock buffers: group 0 and group 1, each on its channel.
          {"PMA_SIDE_CLKMUXSEL0", 0, 0, true, {"1902:0:218@3", "1902:1:218@0"}, {}},
          {"PMA_SIDE_CLKMUXSEL1", 0, 0, true, {"1900:0:217@3", "1900:1:217@0"}, {}},
          {"PMA_SIDE_CLKMUXSEL2", 0, 0, true, {"1903:0:220@3", "1903:1:220@0"}, {}},
          {"PMA_SIDE_CLKMUXSEL3", 0, 0, true, {"1901:0:219@3", "1901:1:219@0"}, {}},
          {"PMA_SIDE_CLKMUXSEL4", 0, 0, true, {"1902:0:218@2", "1902:1:218@1"}, {}},
          {"PMA_SIDE_CLKMUXSEL6", 0, 0, true, {"1903:0:220@2", "1903:1:220@1"}, {}},
          {"PMA_SIDE_CLKMUXSEL7", 0, 0, true, {"1901:0:219@2", "1901:1:219@1"}, {}},
          {"PMA_SIDE_CLKMUXSEL10", 0, 0, true, {"1903:0:222@1", "1903:1:222@0"}, {}},
          {"PMA_SIDE_CLKMUXSEL11", 0, 0, true, {"1901:0:221@1", "1901:1:221@0"}, {}},
          {"PMA_SIDE_CLKMUXSEL15", 0, 0, true, {"1901:0:221@0", "1901:1:221@1"}, {}},
          {"PMA_SIDE_CLKMUXSEL17", 0, 0, true, {"1900:0:217@1", "1900:1:217@2"}, {}},
          {"PMA_SIDE_CLKMUXSEL18", 0, 0, true, {"1903:0:220@1", "1903:1:220@2"}, {}},
          {"PMA_SIDE_CLKMUXSEL19", 0, 0, true, {"1901:0:219@1", "1901:1:219@2"}, {}},
          {"PMA_SIDE_CLKMUXSEL20", 0, 0, true, {"1902:0:218@0", "1902:1:218@3"}, {}},
          {"PMA_SIDE_CLKMUXSEL21", 0, 0, true, {"1900:0:217@0", "1900:1:217@3"}, {}},
          {"PMA_SIDE_CLKMUXSEL22", 0, 0, true, {"1903:0:220@0", "1903:1:220@3"}, {}},
          {"PMA_SIDE_CLKMUXSEL23", 0, 0, true, {"1901:0:219@0", "1901:1:219@3"}, {}},
          {"PMA_SIDE_CLKMUXSEL24", 0, 0, false, {}, {}},
          {"RRXFIFO_DIS", 0, 0, false, {}, {}},
          // Either side of its own test-pattern row, the names it shares with the other quad families.
          {"RTXURSTPCS", 0, 2, true, {"1229:-1:218@2"}, {}},
          {"RPHFIFO_REGMODE_TX", 1, 0, true, {"2435:-1:218@4"}, {}},
          // The rest of the rows, each range at its last bit and the first past it (quad 0, channel 0).
          {"RTXFIFO_LOWLATENCY_EN", 0, 0, true, {"1230:-1:218@0"}, {}},
          {"RPHFIFOURSTTX", 0, 0, true, {"1225:-1:218@0"}, {}},
          {"RGE_XAUI_TX", 0, 0, true, {"1228:-1:218@0"}, {}},
          {"RTXRDCLKSEL0", 0, 0, true, {"1217:-1:218@0/0"}, {}},
          {"RTXRDCLKSEL1", 0, 0, true, {}, {lt(1)}},
          {"RFORCE_KCHAR", 0, 0, true, {"1907:-1:218@0"}, {}},
          {"RFORCE_ECHAR", 0, 0, true, {"1908:-1:218@0"}, {}},
          {"RPHFIFOPLDENTX", 0, 0, true, {"1226:-1:218@0"}, {}},
          {"RFREERUN_TX", 0, 0, true, {"1911:-1:218@0"}, {}},
          {"RREV_LOOPBK", 0, 0, true, {"1215:-1:218@0"}, {}},
          {"RDWIDTH_TX", 0, 0, true, {"1905:-1:218@0"}, {}},
          {"RENPOLINV_TX", 0, 0, true, {"1909:-1:218@0"}, {}},
          {"RBIST_SEL2", 0, 0, true, {}, {lt(2)}},
          {"RPRBSEN_TX", 0, 0, true, {"1206:-1:218@0/0"}, {}},
          {"RENSYMSWAP_TX", 0, 0, true, {"1224:-1:218@0"}, {}},
          {"RCXPAT_CHNL_EN2", 0, 0, true, {}, {lt(2)}},
          {"RENDEC_TX", 0, 0, true, {"1912:-1:218@0/0"}, {}},
          {"R8B10B_ENC_IBM_EN", 0, 0, true, {"1199:-1:218@0"}, {}},
          {"RTXPCSBYPASS_EN", 0, 0, true, {"2431:-1:218@0"}, {}},
          {"RENBITREV_TX", 0, 0, true, {"1910:-1:218@0"}, {}},
          {"RBISTEN_TX", 0, 0, true, {"1206:-1:218@0/1"}, {}},
          {"RCID_LEN_TX7", 0, 0, true, {"2443:-1:218@0/7"}, {}},
          {"RCID_LEN_TX8", 0, 0, true, {}, {lt(8)}},
          {"RTXSWING_SEL_ENA", 0, 0, true, {"2432:-1:218@0"}, {}},
          {"RCID_PATTERN_TX", 0, 0, true, {"2445:-1:218@0"}, {}},
          {"RTX_ELEC_IDLE_DELAY2", 0, 0, true, {"2448:-1:218@0/2"}, {}},
          {"RTX_ELEC_IDLE_DELAY3", 0, 0, true, {}, {lt(3)}},
          {"RTX_PIPE_ENABLE", 0, 0, true, {"2411:-1:218@0/1"}, {}},
          {"RTXPCSCLKPWDN", 0, 0, true, {"1213:-1:218@0"}, {}},
          {"RTXBITSLIP_EN", 0, 0, true, {"2430:-1:218@0"}, {}},
          {"RSELF_SW_EN_TX", 0, 0, true, {"2446:-1:218@0"}, {}},
          {"RPIPELINE_BYPASS_TX", 0, 0, true, {"2425:-1:218@0"}, {}},
      });
  // The FIFO bypass holds the marker, not the line's address.
  ASMDB_ARCH_GROUP_DUMB* bypass = dumb_group(1214, -1, 218);
  ASSERT_NE(bypass, nullptr);
  // Instance 3 is quad 0, channel 3, the channel of the RTXFIFO_DIS row. That row lists no hits
  // because -3 is stored and the search looks for the address.
  EXPECT_EQ(bypass->get_stored_bit_value(3), -3);
}

// Receive bits follow the same rule of 4 * quad + channel. RCOMP_PAT is split over two groups of
// 20 bits, by n / 20 and n % 20: 19 is group 0, bit 19; 25 is group 1, bit 5; 39 is group 1, bit
// 19; and 40 is reported.
TEST_F(PeltraHssiPcsHandlerTest, RxBits) {
  // Some ranged names store one index alone: R8B10B_DEC_IBM_EN0 sets group 1204, EN1 is taken
  // without a place, and EN2 is out of range. The transmit name RTXFIFO_DIS is refused here, as
  // RRXFIFO_DIS is by the transmit handler.
  run(&BUILDER::handle_quad_rx_pcs_standard_bit,
      {
          {"RRX_RD_CLK_SEL0", 0, 0, true, {"1219:-1:217@0/0"}, {}},
          {"RRX_RD_CLK_SEL1", 0, 0, true, {}, {lt(1)}},
          {"RCOMP_PAT_PORN", 0, 1, true, {"1867:-1:217@1"}, {}},
          {"RCOMP_PAT19", 0, 1, true, {"1248:0:217@1/19"}, {}},
          {"RCOMP_PAT25", 1, 1, true, {"1248:1:217@5/5"}, {}},
          {"RCOMP_PAT40", 0, 1, true, {}, {lt(40)}},
          {"RRXFIFO_DIS", 0, 2, true, {}, {}},
          {"R8B10B_DEC_IBM_EN0", 0, 3, true, {"1204:-1:217@3"}, {}},
          {"R8B10B_DEC_IBM_EN1", 0, 3, true, {}, {}},
          {"RESYNC_BADCG_EN1", 0, 0, true, {}, {}},
          {"RGENERICFIFO", 0, 0, true, {}, {}},
          {"RGNUMBER7", 0, 0, true, {"1246:-1:217@0/7"}, {}},
          {"RGNUMBER8", 0, 0, true, {}, {lt(8)}},  // checked before it writes
          {"RCLKCMPSQ1N20", 0, 0, true, {}, {lt(20)}},
          {"RWAIT_FOR_PHFIFO_CNT5", 0, 0, true, {"2437:-1:217@0/5"}, {}},
          {"RWAIT_FOR_PHFIFO_CNT6", 0, 0, true, {}, {"(cram_index >= 0) && (cram_index <= 5)"}},
          {"RCLKCMP_PIPE_EN", 1, 0, true, {"2411:-1:217@4/2"}, {}},
          {"RTXFIFO_DIS", 0, 0, false, {}, {}},
          // The other quad families' receive names but two: these are not receive names here.
          {"RBYTORD_ZORT", 0, 1, true, {"2415:-1:217@1"}, {}},
          {"RRXPCSCLKPWDN", 0, 1, false, {}, {}},
          {"RBYTORD_6G_MASK_EN", 1, 1, true, {"2414:-1:217@5"}, {}},
          {"RERR_FLAGS_SEL", 0, 0, true, {"2453:-1:217@0"}, {}},
          {"RPCS_WRAPBACK_EN", 0, 0, false, {}, {}},
          // The rest of the rows, each range at its last bit and the first past it (quad 0, channel 0).
          {"RRCVD_CLK_SEL1", 0, 0, true, {"1222:-1:217@0/1"}, {}},
          {"RRCVD_CLK_SEL2", 0, 0, true, {}, {lt(2)}},
          {"RBISTEN_RX", 0, 0, true, {"1211:-1:217@0/1"}, {}},
          {"RCLK_2_SEL1", 0, 0, true, {"1221:-1:217@0/1"}, {}},
          {"RCLK_2_SEL2", 0, 0, true, {}, {lt(2)}},
          {"RCLK_1_SEL1", 0, 0, true, {"1220:-1:217@0/1"}, {}},
          {"RCLK_1_SEL2", 0, 0, true, {}, {lt(2)}},
          {"RBIST_CLR_RX", 0, 0, true, {"1211:-1:217@0/3"}, {}},
          {"RRXURSTPCS", 0, 0, true, {"1203:-1:217@0"}, {}},
          {"RPRBS_CLR_RSLT_RX", 0, 0, true, {"1211:-1:217@0/2"}, {}},
          {"RALL_ONE_DECT_ONLY", 0, 0, true, {"1212:-1:217@0"}, {}},
          {"RRXPCSBYPASS_EN", 0, 0, true, {"2428:-1:217@0"}, {}},
          {"RFREERUN_RX", 0, 0, true, {"1899:-1:217@0"}, {}},
          {"RPRBSEN_RX", 0, 0, true, {"1211:-1:217@0/0"}, {}},
          {"RCOMP_PAT20", 0, 0, true, {"1248:1:217@0/0"}, {}},
          {"RCOMP_PAT39", 0, 0, true, {"1248:1:217@0/19"}, {}},
          {"RCOMP_SIZE2", 0, 0, true, {"1244:-1:217@0/2"}, {}},
          {"RCOMP_SIZE3", 0, 0, true, {}, {lt(3)}},
          {"RDIS_RX_DISP", 0, 0, true, {"1866:-1:217@0"}, {}},
          {"RESYNC_BADCG_EN2", 0, 0, true, {}, {lt(2)}},
          {"RENCDT_RISING", 0, 0, true, {"1865:-1:217@0"}, {}},
          {"RKCHAR", 0, 0, true, {"1871:-1:217@0"}, {}},
          {"RENUMBER5", 0, 0, true, {"1245:-1:217@0/5"}, {}},
          {"RENUMBER6", 0, 0, true, {}, {lt(6)}},
          {"ROSNUMBER1", 0, 0, true, {"1243:-1:217@0/1"}, {}},
          {"ROSNUMBER2", 0, 0, true, {}, {lt(2)}},
          {"RWA_6G_EN", 0, 0, true, {"1864:-1:217@0"}, {}},
          {"RSYNC_SM_DIS", 0, 0, true, {"1869:-1:217@0"}, {}},
          {"RIB_INV_CD1", 0, 0, true, {"1247:-1:217@0/1"}, {}},
          {"RIB_INV_CD2", 0, 0, true, {}, {lt(2)}},
          {"RBYSYNC_POLINV_EN", 0, 0, true, {"1873:-1:217@0"}, {}},
          {"RBITLOC_REV_EN", 0, 0, true, {"1874:-1:217@0"}, {}},
          {"ROSBASED", 0, 0, true, {"1870:-1:217@0"}, {}},
          {"RKNUMBER7", 0, 0, true, {"1242:-1:217@0/7"}, {}},
          {"RKNUMBER8", 0, 0, true, {}, {lt(8)}},
          {"RRLV_EN", 0, 0, true, {"1884:-1:217@0"}, {}},
          {"RRUNDISP5", 0, 0, true, {"1240:-1:217@0/5"}, {}},
          {"RRUNDISP6", 0, 0, true, {}, {lt(6)}},
          {"R8B10B_DEC_IBM_EN2", 0, 0, true, {}, {lt(2)}},
          {"RLP20BEN", 0, 0, true, {"1877:-1:217@0"}, {}},
          {"RBYTE_REV_EN", 0, 0, true, {"1872:-1:217@0"}, {}},
          {"RFORCE_SIG_DET_PCS", 0, 0, true, {"1205:-1:217@0"}, {}},
          {"RENDEC_RX", 0, 0, true, {"1912:-1:217@0/0"}, {}},
          {"RCASCADED_8B10B_EN_RX", 0, 0, true, {"1912:-1:217@0/1"}, {}},
          {"RENPOLINV_RX", 0, 0, true, {"1898:-1:217@0"}, {}},
          {"RAUTOBTALG_DIS", 0, 0, true, {"1868:-1:217@0"}, {}},
          {"RCLKCMPSQ1P19", 0, 0, true, {"1249:-1:217@0/19"}, {}},
          {"RCLKCMPSQ1P20", 0, 0, true, {}, {lt(20)}},
          {"RCLKCMPINSERTPAD", 0, 0, true, {"1238:-1:217@0"}, {}},
          {"RTRUEBAC2BAC", 0, 0, true, {"1876:-1:217@0"}, {}},
          {"RMATCHEN", 0, 0, true, {"1201:-1:217@0"}, {}},
          {"RCLKCMPSQMD", 0, 0, true, {"1237:-1:217@0"}, {}},
          {"RSKPSETBASED", 0, 0, true, {"1875:-1:217@0"}, {}},
          {"RCLKCMPSQ1N19", 0, 0, true, {"1250:-1:217@0/19"}, {}},
          {"RDEL_THRESHOLD4", 0, 0, true, {"1253:-1:217@0/4"}, {}},
          {"RDEL_THRESHOLD5", 0, 0, true, {}, {lt(5)}},
          {"RINS_THRESHOLD4", 0, 0, true, {"1256:-1:217@0/4"}, {}},
          {"RINS_THRESHOLD5", 0, 0, true, {}, {lt(5)}},
          {"RFULL_THRESHOLD4", 0, 0, true, {"1255:-1:217@0/4"}, {}},
          {"RFULL_THRESHOLD5", 0, 0, true, {}, {lt(5)}},
          {"RSTART_THRESHOLD2", 0, 0, true, {"1257:-1:217@0/2"}, {}},
          {"RSTART_THRESHOLD3", 0, 0, true, {}, {lt(3)}},
          {"RPMA_DONE_GEN_ENA", 0, 0, true, {}, {}},
          {"RHIP_ENA", 0, 0, true, {"2420:-1:217@0"}, {}},
          {"REMPTY_THRESHOLD2", 0, 0, true, {"1254:-1:217@0/2"}, {}},
          {"REMPTY_THRESHOLD3", 0, 0, true, {}, {lt(3)}},
          {"RPMA_DONE_COUNT17", 0, 0, true, {"2427:-1:217@0/17"}, {}},
          {"RPMA_DONE_COUNT18", 0, 0, true, {}, {lt(18)}},
          {"RAUTO_SPEED_ENA", 0, 0, true, {"2413:-1:217@0"}, {}},
          {"RFREQ_SEL0", 0, 0, true, {"2418:-1:217@0/0"}, {}},
          {"RFREQ_SEL1", 0, 0, true, {}, {lt(1)}},
          {"RBYTORDPLDEN", 0, 0, true, {"1881:-1:217@0"}, {}},
          {"RCMPFIFOURST", 0, 0, true, {"1235:-1:217@0"}, {}},
          {"RTEST_BUS_SEL3", 0, 0, true, {"1241:-1:217@0/3"}, {}},
          {"RTEST_BUS_SEL4", 0, 0, true, {}, {lt(4)}},
          {"RBYTEORDEN1", 0, 0, true, {"1882:-1:217@0/1"}, {}},
          {"RBYTEORDEN2", 0, 0, true, {}, {lt(2)}},
          {"RBYTORD_2SYM_EN0", 0, 0, true, {"2439:-1:217@0/0"}, {}},
          {"RBYTORD_2SYM_EN1", 0, 0, true, {}, {lt(1)}},
          {"RPHFIFOURSTRX", 0, 0, true, {"1232:-1:217@0"}, {}},
          {"RRXFIFO_LOWLATENCY_EN", 0, 0, true, {"1231:-1:217@0"}, {}},
          {"RAUTOINSDIS", 0, 0, true, {"1883:-1:217@0"}, {}},
          {"RINVALID_CODE_ERR_ONLY", 0, 0, true, {"2422:-1:217@0"}, {}},
          {"RDWIDTH_RX", 0, 0, true, {"1862:-1:217@0"}, {}},
          {"RPHFIFOPLDENRX", 0, 0, true, {"1233:-1:217@0"}, {}},
          {"RBYTORDPAT19", 0, 0, true, {"1252:-1:217@0/19"}, {}},
          {"RBYTORDPAT20", 0, 0, true, {}, {lt(20)}},
          {"RBYTORDPAD9", 0, 0, true, {"1251:-1:217@0/9"}, {}},
          {"RBYTORDPAD10", 0, 0, true, {}, {lt(10)}},
          {"REIDLE_COM_DETECT1", 0, 0, true, {"2416:-1:217@0/1"}, {}},
          {"REIDLE_COM_DETECT2", 0, 0, true, {}, {lt(2)}},
          {"RPHYSTATUS_DELAY2", 0, 0, true, {"2436:-1:217@0/2"}, {}},
          {"RPHYSTATUS_DELAY3", 0, 0, true, {}, {lt(3)}},
          {"RLOAD_SHREG_DEL4", 0, 0, true, {}, {}},
          {"RLOAD_SHREG_DEL5", 0, 0, true, {}, {lt(5)}},
          {"REIDLEINFERENABLE", 0, 0, true, {"2417:-1:217@0"}, {}},
          {"RRX_PIPE_ENABLE", 0, 0, true, {"2411:-1:217@0/1"}, {}},
          {"RRX_DETECT_BYPASS", 0, 0, true, {"1207:-1:217@0"}, {}},
          {"RK285DETECT", 0, 0, true, {"2423:-1:217@0"}, {}},
          {"RIND_ERROR_REPORTING", 0, 0, true, {"2421:-1:217@0"}, {}},
          {"RPHYSTATUS_RST_TOGGLE", 0, 0, true, {"1915:-1:217@0"}, {}},
          {"RCDR_CTRL_EN", 0, 0, true, {"2440:-1:217@0"}, {}},
          {"RWAIT_COUNT7", 0, 0, true, {"2433:-1:217@0/7"}, {}},
          {"RWAIT_COUNT8", 0, 0, true, {}, {lt(8)}},
          {"RFTS_COUNT9", 0, 0, true, {"2419:-1:217@0/9"}, {}},
          {"RFTS_COUNT10", 0, 0, true, {}, {lt(10)}},
          {"RCID_LEN_RX7", 0, 0, true, {"2442:-1:217@0/7"}, {}},
          {"RCID_LEN_RX8", 0, 0, true, {}, {lt(8)}},
          {"RCID_PATTERN_RX", 0, 0, true, {"2444:-1:217@0"}, {}},
          {"RPPM_MEAS_DELAY", 0, 0, true, {}, {}},
          {"RAUTO_DEASSERT_PC_RST_CNT3", 0, 0, true, {"2434:-1:217@0/3"}, {}},
          {"RAUTO_DEASSERT_PC_RST_CNT4", 0, 0, true, {}, {lt(4)}},
          {"RPIPELINE_BYPASS_RX", 0, 0, true, {"2426:-1:217@0"}, {}},
          {"RAUTO_PC_EN_CNT4", 0, 0, true, {"2412:-1:217@0/4"}, {}},
          {"RAUTO_PC_EN_CNT5", 0, 0, true, {}, {lt(5)}},
          {"RSELF_SW_EN_RX", 0, 0, true, {"2447:-1:217@0"}, {}},
          {"RPHFIFO_REGMODE_RX", 0, 0, true, {"2435:-1:217@0"}, {}},
          {"RCID_EN", 0, 0, true, {"2441:-1:217@0"}, {}},
          {"RRXVALID_MASK", 0, 0, true, {"2429:-1:217@0"}, {}},
          {"RMASK_COUNT9", 0, 0, true, {"2424:-1:217@0/9"}, {}},
          {"RMASK_COUNT10", 0, 0, true, {}, {lt(10)}},
          {"RGEN1_SIGDET_ENA", 0, 0, true, {"2452:-1:217@0"}, {}},
          {"RIEI_EIOS_PRIORITY_DIS", 0, 0, true, {"2451:-1:217@0"}, {}},
      });
  ASMDB_ARCH_GROUP_DUMB* bypass = dumb_group(1218, -1, 217);
  // Checked first, because the next line reads through the pointer and a missing group should fail
  // the test and not crash it.
  ASSERT_NE(bypass, nullptr);
  // Instance 2 is quad 0, channel 2, where the RRXFIFO_DIS row was run; like the transmit bypass
  // it holds -3 in place of the address.
  EXPECT_EQ(bypass->get_stored_bit_value(2), -3);
}

}  // namespace
