// The SORVIK IO builder: pad classes and their census, the name map with the clock pads'
// second names, the information-tree node, and the build phase: the order of the IO groups,
// their shapes, codes, defaults and progress lines per block type, the stage sizes from the
// LAB-line counts, and the build-phase markers from the pads' capabilities.
#include <gtest/gtest.h>
#include <algorithm>

#include <cstdio>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bromix_io_rig.h"
#include "fabgen3_sorvik.h"
#include "fabgen3_sorvik_io.h"
#include "test_support.h"

using namespace bromix_io_rig;

namespace {

const char* const SORVIK_IO_PATH = "db/fabgen3/fabgen3_sorvik_io";
const std::string CENSUS =
    "total_pads == num_hio + num_vio + num_clk + num_neg_clk + num_jtag + num_dedprog+num_hssi_input+num_hssi_output";
const std::string DATA = std::string(FABGEN_TEST_DATA_DIR) + "/sorvik_io/";

class SorvikIoTest : public QUIET_HOST_TEST {};

std::vector<std::string> reports_of(const char* path) {
  std::vector<std::string> out;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
    if (r.path == path) out.push_back(r.text);
  return out;
}

// A bare SORVIK device (family 40) built in code.
struct SORVIK_BARE : BARE {
  SORVIK_BARE() : BARE(40, 400) {}
  std::unique_ptr<FABGEN3_SORVIK_IO_BUILDER> make(ASMDB_DIRT_INNER* dirt) {
    return std::make_unique<FABGEN3_SORVIK_IO_BUILDER>(&basic, &die_info, &pads, dirt, &owner, nullptr, nullptr);
  }
  std::unique_ptr<FABGEN3_SORVIK_IO_BUILDER> make() { return make(&root); }
};

// One pad of each class, with the pin indices the builder's maps must give them.
void add_one_of_each(SORVIK_BARE& bare) {
  bare.pad({10, "IO_L1A0", {8, 3}, {}, {}});
  bare.pad({11, "IO_R1A0", {8, 4}, {}, {}});
  bare.pad({20, "IO_T1A0", {8, 1}, {}, {}});
  bare.pad({30, "CLK1P", {9, 58, 63}, {}, {}});
  bare.pad({31, "CLK1N", {9, 58}, {}, {}});
  bare.pad({40, "TCK", {47}, {}, {}});
  bare.pad({50, "DATA0", {55}, {}, {}});
  bare.pad({60, "RX0", {65}, {}, {}});
  bare.pad({61, "TX0", {66}, {}, {}});
}

std::map<unsigned, unsigned> plain(const FABGEN3_BROMIX_IO_BUILDER::PIN_INDEX_MAP& map) {
  return std::map<unsigned, unsigned>(map.begin(), map.end());
}

// ================================================================ construction

TEST_F(SorvikIoTest, PadsOfEveryClassAddUpAndAreFoundByName) {
  std::remove(PAD_TABLE.c_str());
  SORVIK_BARE bare;
  add_one_of_each(bare);
  bare.site(548, 900, 3, 7);
  bare.site(548, 901, 12, 0);
  auto io = bare.make();
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  using M = std::map<unsigned, unsigned>;
  EXPECT_EQ(plain(io->m_gid_to_hio_index_map), (M{{10, 0}, {11, 1}}));
  EXPECT_EQ(plain(io->m_gid_to_vio_index_map), (M{{20, 0}}));
  EXPECT_EQ(plain(io->m_gid_to_clk_index_map), (M{{30, 0}}));
  EXPECT_EQ(plain(io->m_gid_to_neg_clk_index_map), (M{{31, 0}}));
  EXPECT_EQ(plain(io->m_gid_to_jtag_index_map), (M{{40, 0}}));
  EXPECT_EQ(plain(io->m_gid_to_dedprog_index_map), (M{{50, 0}}));
  // Transceiver pads are counted, kept in no class, and found by name like every pad.
  EXPECT_EQ(io->m_padname_gid_map.size(), 9u);
  EXPECT_EQ(io->m_padname_gid_map.at("TX0"), 61u);
  EXPECT_EQ(io->m_padname_gid_map.at("CLK1N"), 31u);
  EXPECT_EQ(io->m_num_octs, 2u);
  EXPECT_EQ(io->m_oct_index_to_x_map.at(1), 12u);
  EXPECT_EQ(io->m_oct_index_to_y_map.at(0), 7u);
  EXPECT_EQ(io->m_pll_leim_types, nullptr);
  EXPECT_FALSE(std::ifstream(PAD_TABLE).good()) << "no pad table is written";

  // The lookup answers the first class that holds a gid.
  struct LOOKUP {
    unsigned gid;
    int index;
    int block_type;
    bool reported;
  };
  const LOOKUP lookups[] = {{11, 1, 4, false},
                            {30, 0, 59, false},
                            {31, 0, 60, false},
                            {50, 0, 3, false},
                            {60, -1, 0, true},
                            {999, -1, 0, true},
                            {DEV_ILLEGAL_GLOBAL_ID, -1, 0, false}};
  for (const LOOKUP& l : lookups) {
    SCOPED_TRACE(l.gid);
    MSG_INTERNAL_ERROR::clear_reports();
    ASMDB_ARCH_GROUP_BLOCK_TYPE found = block(77);
    EXPECT_EQ(io->calculate_io_type_and_index(l.gid, found), l.index);
    EXPECT_EQ(static_cast<int>(found), l.block_type);
    EXPECT_EQ(report_texts(), l.reported ? std::vector<std::string>{"Illegal io"} : std::vector<std::string>{});
  }
}

TEST_F(SorvikIoTest, TheCensusReportsPadsCountedTwiceOrNever) {
  struct CASE {
    const char* name;
    PAD_SPEC extra;
    bool reported;
  };
  const CASE cases[] = {
      // A clock pad that is also a transceiver input counts twice.
      {"clock and transceiver input", {70, "CLK2P", {9, 58, 63, 65}, {}, {}}, true},
      // A negative clock pad may not be a transceiver input: it counts once, as the latter.
      {"negative clock and transceiver input", {70, "CLK2N", {9, 58, 65}, {}, {}}, false},
      // An IO pad on no side is both a horizontal and a vertical IO.
      {"IO pad on no side", {70, "IO_X", {8}, {}, {}}, true},
      {"pad of no class", {70, "VCC", {}, {}, {}}, true},
      {"JTAG pad", {70, "TDI", {47}, {}, {}}, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    MSG_INTERNAL_ERROR::clear_reports();
    SORVIK_BARE bare;
    add_one_of_each(bare);
    bare.pad(c.extra);
    auto io = bare.make();
    EXPECT_EQ(report_texts(), c.reported ? std::vector<std::string>{CENSUS} : std::vector<std::string>{});
    EXPECT_EQ(reports_of(SORVIK_IO_PATH).size(), c.reported ? 1u : 0u);
    EXPECT_EQ(io->m_padname_gid_map.at(c.extra.name), 70u) << "construction completes";
  }
}

TEST_F(SorvikIoTest, ClockPadsWithBoolean70GetASecondName) {
  struct CASE {
    std::string name;
    std::vector<int> booleans;
    int number;
    std::string second_name;  // empty: none
    bool unexpected_side;
  };
  const CASE cases[] = {
      {"CLK3", {70, 4}, 3, "P3XR", false},
      {"CLK3", {70, 4, 2}, 3, "P3XB", false},    // bottom before right
      {"CLK3", {70, 1, 4}, 3, "P3XR", false},    // right before top
      {"CLK3", {70, 1}, -2, "P-2XT", false},     // a negative number keeps its sign
      {"CLK3", {70, 3}, 3, "P3X", true},         // a left-side pad has no letter
      {"MYCLKIN", {70, 2}, 12, "P12XB", false},  // "CLK" anywhere in the name
      {"clk3", {70, 4}, 3, "", false},           // the test is case-sensitive
      {"CLKIN3", {4}, 3, "", false},             // boolean 70 not valid
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name + " " + c.second_name);
    MSG_INTERNAL_ERROR::clear_reports();
    SORVIK_BARE bare;
    bare.pad({7, c.name, c.booleans, {{33, c.number}}, {{7, "X"}}});
    auto io = bare.make();
    std::set<std::string> keys;
    for (const auto& k : io->m_padname_gid_map) keys.insert(k.first);
    std::set<std::string> expected{c.name};
    if (!c.second_name.empty()) expected.insert(c.second_name);
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(count_reports_of("Unexpected Side"), c.unexpected_side ? 1 : 0);
  }

  // Boolean 70 valid but false: no second name.
  SORVIK_BARE bare;
  bare.pad({7, "CLK3", {4}, {{33, 3}}, {{7, "X"}}});
  bare.pads.get_pad(0)->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(70), false);
  EXPECT_EQ(bare.make()->m_padname_gid_map.size(), 1u);
}

TEST_F(SorvikIoTest, ALaterPadWinsANameAndAnIllegalGidIsKept) {
  SORVIK_BARE bare;
  bare.pad({5, "CLK1", {9, 58, 63, 70, 4}, {{33, 1}}, {{7, "A"}}});
  bare.pad({6, "P1AR", {9, 58}, {}, {}});  // a name equal to the first pad's second name
  bare.pad({8, "CLK1", {9, 58}, {}, {}});  // the first pad's own name again
  bare.pad({DEV_ILLEGAL_GLOBAL_ID, "BROKEN", {55}, {}, {}});
  auto io = bare.make();
  EXPECT_EQ(io->m_padname_gid_map.at("CLK1"), 8u);
  EXPECT_EQ(io->m_padname_gid_map.at("P1AR"), 6u);
  EXPECT_EQ(io->m_padname_gid_map.at("BROKEN"), DEV_ILLEGAL_GLOBAL_ID);
  EXPECT_EQ(count_reports_of("pad_gid != DEV_ILLEGAL_GLOBAL_ID"), 1);
}

TEST_F(SorvikIoTest, ThePadNodeIsFoundOrAddedAndANullTreeIsReported) {
  const ASMDB_DIRT_TYPE pad_node = static_cast<ASMDB_DIRT_TYPE>(23);
  {
    // Absent: one is added.
    SORVIK_BARE bare;
    auto io = bare.make();
    ASSERT_EQ(bare.root.get_length(), 1u);
    EXPECT_NE(bare.root.get_child(pad_node), nullptr);
    EXPECT_TRUE(report_texts().empty());
  }
  {
    // Present: it is used, none is added.
    SORVIK_BARE bare;
    auto* present = new ASMDB_DIRT_INNER(pad_node);
    bare.root.add_child(present);
    auto io = bare.make();
    EXPECT_EQ(bare.root.get_length(), 1u);
    EXPECT_EQ(bare.root.get_child(pad_node), present);
  }
  {
    // Null: both checks report, and the pads are still sorted and named.
    SORVIK_BARE bare;
    add_one_of_each(bare);
    auto io = bare.make(nullptr);
    EXPECT_EQ(reports_of(SORVIK_IO_PATH), (std::vector<std::string>{"m_dirt != NULL", "dirt != NULL"}));
    EXPECT_EQ(io->m_gid_to_hio_index_map.size(), 2u);
    EXPECT_EQ(io->m_padname_gid_map.size(), 9u);
    EXPECT_EQ(bare.root.get_length(), 0u);
  }
}

TEST_F(SorvikIoTest, ADeviceWithoutPadsOrLocationDescription) {
  SORVIK_BARE bare;
  bare.site(548, 900, 4, 9);
  auto io = bare.make();
  EXPECT_TRUE(report_texts().empty()) << "the census holds with no pads";
  EXPECT_TRUE(io->m_padname_gid_map.empty());
  EXPECT_EQ(io->m_oct_index_to_x_map.at(0), 4u);

  DEV_BASIC_INFO no_location;
  no_location.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(40));
  no_location.add_element(element(548));
  MSG_INTERNAL_ERROR::clear_reports();
  FABGEN3_SORVIK_IO_BUILDER other(&no_location, &bare.die_info, &bare.pads, &bare.root, &bare.owner, nullptr, nullptr);
  EXPECT_EQ(reports_of(SORVIK_IO_PATH), std::vector<std::string>{"loc_desc != NULL"});
}
// ================================================================ build phase

// A die built by an IO builder, with finders of its groups and readers of their bits.
struct BUILT {
  DIE_PTR die{MEM_NEW("TEST", "tests/sorvik_io_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u)};

  explicit BUILT(FABGEN3_SORVIK_IO_BUILDER& io) {
    CERR.clear_captured();
    MSG_INTERNAL_ERROR::clear_reports();
    io.build_io_groups(die.get());
  }
  ASMDB_ARCH_GROUP_BASE* group(int t, int index, int b) const {
    return fabgen_find_arch_group_base(die.get(), type(t), index, block(b));
  }
  std::vector<int> mux(int t, int b, unsigned instance) const {
    ASMDB_ARCH_GROUP_BASE* g = group(t, -1, b);
    return g != nullptr && g->cast_to_std() != nullptr ? mux_values(g->cast_to_std()->get_mux(instance, 0))
                                                       : std::vector<int>{-99};
  }
  int bit(int t, int b, unsigned instance) const {
    ASMDB_ARCH_GROUP_BASE* g = group(t, -1, b);
    return g != nullptr && g->cast_to_dumb() != nullptr ? g->cast_to_dumb()->get_bit_value(instance) : -99;
  }
  // The groups of one block type, (type, index) in the order they were added.
  std::vector<std::pair<int, int>> keys(int b) const {
    std::vector<std::pair<int, int>> out;
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
      const ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(g);
      if (group->get_block_type() == b) out.emplace_back(group->get_type(), group->get_index());
    }
    return out;
  }
};

unsigned log_lines() {
  unsigned n = 0;
  for (char c : CERR.get_captured_text()) n += c == '\n';
  return n;
}

// Pads of every class with mixed capabilities: horizontal IO 100-104, vertical IO 200-204,
// two clock, one negative clock, JTAG and programming pads.
void add_mixed_pads(SORVIK_BARE& bare) {
  bare.pad({100, "IO_L1A0", {8, 3}, {}, {}});
  bare.pad({101, "IO_L1B0", {8, 3, 114}, {}, {}});
  bare.pad({102, "IO_R1A0", {8, 4, 115, 62}, {}, {}});
  bare.pad({103, "IO_R1B0", {8, 4, 114, 115, 14, 10, 62}, {}, {}});
  bare.pad({104, "IO_R2A0", {8, 4, 114}, {}, {}});
  bare.pad({200, "IO_T1A0", {8, 1, 62}, {}, {}});
  bare.pad({201, "IO_T1B0", {8, 1, 62, 14, 10}, {}, {}});
  bare.pad({202, "IO_B1A0", {8, 2, 114, 115}, {}, {}});
  bare.pad({203, "IO_B1B0", {8, 2, 14, 10, 115}, {}, {}});
  bare.pad({204, "IO_B2A0", {8, 2, 114}, {}, {}});
  bare.pad({300, "CLK0P", {9, 58, 63}, {}, {}});
  bare.pad({301, "CLK1P", {9, 58, 63, 114}, {}, {}});
  bare.pad({310, "CLK0N", {9, 58}, {}, {}});
  bare.pad({400, "TCK", {47}, {}, {}});
  bare.pad({500, "DATA0", {55}, {}, {}});
  // Boolean 114 present but false.
  bare.pads.get_pad(4)->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(114), false);
}

TEST_F(SorvikIoTest, TheBuildCreatesEveryGroupDefaultAndProgressLineInOrder) {
  fabgen_set_num_associated_lablines("HIOL", 36);
  fabgen_set_num_associated_lablines("VIO", 47);
  SORVIK_BARE bare;
  add_mixed_pads(bare);
  auto io = bare.make();
  BUILT built(*io);
  EXPECT_EQ(built.die->get_num_arch_groups(), 203u);
  EXPECT_EQ(built.die->get_default_groups().size(), 25u);
  // One line per group, and "MIO_SET_VOD" for the two clock block types that get no VOD group.
  EXPECT_EQ(log_lines(), 201u);
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  EXPECT_EQ(CERR.get_captured_text(), read_file(DATA + "build_log.txt"));
  EXPECT_EQ(describe_groups(*built.die), read_file(DATA + "build_groups.txt"));
}
TEST_F(SorvikIoTest, BuildPhaseMarkersFollowThePadsCapabilities) {
  SORVIK_BARE bare;
  add_mixed_pads(bare);
  auto io = bare.make();
  BUILT built(*io);
  const int U = -1;
  // Per cell: the IO standard's four bits (250), pseudo-differential output (249), OCT
  // resistance (1064), LVDS termination (233), VOD (230), pre-emphasis (231), differential
  // output (232) and core PLL selection (151, vertical cells only).
  struct CASE {
    const char* pad;
    int block_type;
    unsigned cell;
    std::vector<int> iost;
    int pseudo_diff;
    std::vector<int> oct;
    int lvds_term;
    std::vector<int> vod;
    std::vector<int> pre_emphasis;
    int diff_out;
    int core_pll;
  };
  // clang-format off
  const CASE cases[] = {
      // pad                    blk cell iost            249 1064      233 vod           pre-emph  232 151
      {"none",                  4,  0,   {U, U, -5, -3}, -3, {-5, -5}, -3, {-5, -5, -5}, {-3, -3}, -3, U},
      {"114",                   4,  1,   {U, U, -5, U},  -3, {U, U},   U,  {-5, -5, -5}, {-3, -3}, -3, U},
      {"115, 62",               4,  2,   {U, U, -5, -3}, U,  {-5, -5}, -3, {U, U, U},    {U, U},   U,  U},
      {"114, 115, PLL out, 62", 4,  3,   {U, U, -5, U},  U,  {-5, -5}, -3, {U, U, U},    {U, U},   U,  U},
      {"114 false",             4,  4,   {U, U, -5, -3}, -3, {-5, -5}, -3, {-5, -5, -5}, {-3, -3}, -3, U},
      {"62",                    5,  0,   {U, U, -5, -3}, U,  {-5, -5}, -3, {-5, -5, -5}, {-3, -3}, -3, -3},
      {"62, PLL out",           5,  1,   {U, U, -5, -3}, -3, {-5, -5}, -3, {-5, -5, -5}, {-3, -3}, -3, U},
      {"114, 115",              5,  2,   {U, U, -5, U},  -3, {-5, -5}, -3, {U, U, U},    {U, U},   U,  -3},
      {"PLL out, 115",          5,  3,   {U, U, -5, -3}, -3, {-5, -5}, -3, {U, U, U},    {U, U},   U,  U},
      {"114",                   5,  4,   {U, U, -5, U},  -3, {U, U},   U,  {-5, -5, -5}, {-3, -3}, -3, -3},
  };
  // clang-format on
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.pad) + " on " + std::to_string(c.block_type));
    const int b = c.block_type;
    EXPECT_EQ(built.mux(250, b, c.cell), c.iost);
    EXPECT_EQ(built.bit(249, b, c.cell), c.pseudo_diff);
    EXPECT_EQ(built.mux(1064, b, c.cell), c.oct);
    EXPECT_EQ(built.bit(233, b, c.cell), c.lvds_term);
    EXPECT_EQ(built.mux(230, b, c.cell), c.vod);
    EXPECT_EQ(built.mux(231, b, c.cell), c.pre_emphasis);
    EXPECT_EQ(built.bit(232, b, c.cell), c.diff_out);
    EXPECT_EQ(built.bit(151, b, c.cell), b == 5 ? c.core_pll : -99);
    for (const int t : {302, 242, 301, 229, 152, 147}) EXPECT_EQ(built.bit(t, b, c.cell), U) << t;
  }
  // Clock pads: bit 2 of the IO standard only, whatever their capabilities.
  for (const auto& clock : {std::make_pair(59, 0u), std::make_pair(59, 1u), std::make_pair(60, 0u)})
    EXPECT_EQ(built.mux(250, clock.first, clock.second), (std::vector<int>{U, U, -5, U}));
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
}

TEST_F(SorvikIoTest, EachBlockTypeGetsItsBufferGroupsEvenWithoutCells) {
  // Only vertical IO pads: the other block types get their groups with no instances.
  SORVIK_BARE bare;
  bare.pad({200, "IO_T1A0", {8, 1}, {}, {}});
  auto io = bare.make();
  std::vector<std::pair<int, int>> expected_buffers[] = {
      {{250, -1},
       {249, -1},
       {1064, -1},
       {233, -1},
       {302, -1},
       {242, -1},
       {244, -1},
       {243, -1},
       {230, -1},
       {147, -1},
       {231, -1},
       {232, -1},
       {301, -1},
       {229, -1},
       {152, -1}},
      {{250, -1},
       {249, -1},
       {1064, -1},
       {233, -1},
       {302, -1},
       {242, -1},
       {244, -1},
       {243, -1},
       {230, -1},
       {147, -1},
       {231, -1},
       {232, -1},
       {301, -1},
       {151, -1},
       {229, -1},
       {152, -1}},
      {{250, -1}, {242, -1}, {147, -1}},
      {{250, -1}, {242, -1}, {147, -1}},
  };
  const int block_types[] = {4, 5, 59, 60};
  for (unsigned i = 0; i < 4; ++i) {
    const int b = block_types[i];
    SCOPED_TRACE(b);
    DIE_PTR die(MEM_NEW("TEST", "tests/sorvik_io_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    CERR.clear_captured();
    io->build_io_buffer_cff_archgroups(die.get(), b == 5 ? 1u : 0u, block(b));
    std::vector<std::pair<int, int>> keys;
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g)
      keys.emplace_back(die->get_arch_group(g)->get_type(), die->get_arch_group(g)->get_index());
    EXPECT_EQ(keys, expected_buffers[i]);
    // Defaults: the IO standard's 3 everywhere; VOD's 1 and pre-emphasis' 1 on the IO rows.
    std::vector<std::pair<int, int>> defaults;
    for (const ASMDB_DEFAULT_GROUP* d : die->get_default_groups()) {
      const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
      ASSERT_NE(setting, nullptr);
      defaults.emplace_back(setting->get_group()->get_type(), setting->get_setting());
    }
    EXPECT_EQ(defaults, b == 4 || b == 5 ? (std::vector<std::pair<int, int>>{{250, 3}, {230, 1}, {231, 1}})
                                         : (std::vector<std::pair<int, int>>{{250, 3}}));
    if (b == 59 || b == 60) {
      EXPECT_EQ(CERR.get_captured_text(),
                "ASMDB_AT_MIO_SELECT_IOST_DIRT\nMIO_USE_PCI_DIODE_CLAMP\nMIO_SET_VOD\nMIO_SSTL_LVDS_BUFFER_USED\n");
    }
  }
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(SorvikIoTest, AGidInTwoClassesMarksTheWalkedCellAndKeepsTheBlockType) {
  // A pad on no side is in both IO rows' maps: cell 2 of the horizontal and cell 1 of the
  // vertical row. Its own lookup answers the horizontal one.
  SORVIK_BARE bare;
  bare.pad({100, "IO_L1A0", {8, 3, 115}, {}, {}});
  bare.pad({101, "IO_L1B0", {8, 3, 115}, {}, {}});
  bare.pad({200, "IO_T1A0", {8, 1, 115}, {}, {}});
  bare.pad({300, "IO_X", {8}, {}, {}});
  auto io = bare.make();
  MSG_INTERNAL_ERROR::clear_reports();
  DIE_PTR die(MEM_NEW("TEST", "tests/sorvik_io_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  io->build_io_buffer_cff_archgroups(die.get(), 2u, block(5));
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  ASMDB_ARCH_GROUP_STD* vod = fabgen_find_arch_group_std(die.get(), type(230), -1, block(5));
  ASSERT_NE(vod, nullptr);
  EXPECT_EQ(mux_values(vod->get_mux(1, 0)), (std::vector<int>{-5, -5, -5}));
  EXPECT_EQ(mux_values(vod->get_mux(0, 0)), (std::vector<int>{-1, -1, -1}));
  // The later groups are still those of the vertical row, over its cells.
  ASMDB_ARCH_GROUP_BASE* core_pll = fabgen_find_arch_group_base(die.get(), type(151), -1, block(5));
  ASSERT_NE(core_pll, nullptr);
  EXPECT_EQ(core_pll->cast_to_dumb()->get_bit_value(1), -3);
  EXPECT_EQ(fabgen_find_arch_group_base(die.get(), type(232), -1, block(4)), nullptr);
}
// ================================================================ under the SORVIK family builder

const std::string EXAMPLE_DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/sorvik_small.json";

// The bundled SORVIK device with its family builder, which owns an IO builder over it.
struct SORVIK_FAMILY {
  FABGEN_DEVICE device;
  std::unique_ptr<FABGEN3_SORVIK_UNIFIED_BUILDER, BUILDER_DELETER> builder;

  SORVIK_FAMILY() {
    std::string error;
    EXPECT_TRUE(fabgen_load_device_text(read_file(EXAMPLE_DEVICE), "sorvik_small.json", device, error)) << error;
    builder.reset(MEM_NEW("TEST", "tests/sorvik_io_test", FABGEN3_SORVIK_UNIFIED_BUILDER, &device.basic_info,
                          &device.die_info, &device.pad_info, device.dirt));
  }
  FABGEN3_SORVIK_IO_BUILDER& io() const { return *builder->m_io_builder; }
};

// Group keys of the die outside block type `left_out`, in order.
std::vector<std::pair<int, int>> keys_without(const ASMDB_DIE& die, std::initializer_list<int> left_out) {
  std::vector<std::pair<int, int>> out;
  for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
    const ASMDB_ARCH_GROUP_BASE* group = die.get_arch_group(g);
    const int block = group->get_block_type();
    if (std::find(left_out.begin(), left_out.end(), block) == left_out.end())
      out.emplace_back(group->get_type(), block);
  }
  return out;
}

TEST_F(SorvikIoTest, TheFamilyBuildersSiblingsAddTheirInterfaceGroupsFirst) {
  SORVIK_FAMILY family;
  fabgen_set_num_associated_lablines("HIOL", 36);
  fabgen_set_num_associated_lablines("VIO", 47);
  BUILT built(family.io());
  EXPECT_TRUE(reports_of(SORVIK_IO_PATH).empty()) << ::testing::PrintToString(reports_of(SORVIK_IO_PATH));
  // The siblings' interface groups come first (the transceiver's, the DLL's with V = 47 lines
  // and a first stage of (47 - 23 + 2) / 3 - 2 = 6 settings, the DQS logic's).
  ASSERT_GT(built.die->get_num_arch_groups(), 0u);
  EXPECT_NE(static_cast<int>(built.die->get_arch_group(0)->get_block_type()), 4);
  ASMDB_ARCH_GROUP_STD* dll = fabgen_find_arch_group_std(built.die.get(), type(872), -1, block(47));
  ASSERT_NE(dll, nullptr);
  ASSERT_GT(dll->get_num_instances(), 0u);
  EXPECT_EQ(dll->get_mux(0, 0)->get_size(), 6u);
  EXPECT_EQ(dll->get_aux_mux(0)->get_size(), 47u);
  // The IO's own groups: first stages of 12 on block type 4 and V3 = 16 on block type 5.
  ASMDB_ARCH_GROUP_STD* hio_pia = fabgen_find_arch_group_std(built.die.get(), type(257), -1, block(4));
  ASMDB_ARCH_GROUP_STD* vio_pia = fabgen_find_arch_group_std(built.die.get(), type(257), -1, block(5));
  ASSERT_NE(hio_pia, nullptr);
  ASSERT_NE(vio_pia, nullptr);
  ASSERT_GT(hio_pia->get_num_instances(), 0u);
  ASSERT_GT(vio_pia->get_num_instances(), 0u);
  EXPECT_EQ(hio_pia->get_mux(0, 0)->get_size(), 12u);
  EXPECT_EQ(mux_values(hio_pia->get_selection_mux(0)).size(), 36u);
  EXPECT_EQ(hio_pia->get_mux(0, 1)->get_size(), 3u);
  EXPECT_EQ(vio_pia->get_mux(0, 0)->get_size(), 16u);
  EXPECT_EQ(vio_pia->get_aux_mux(0)->get_size(), 47u);

  // An owner that is no SORVIK family builder: the same IO groups, without the siblings'.
  STUB_OWNER stub;
  FABGEN3_SORVIK_IO_BUILDER alone(&family.device.basic_info, &family.device.die_info, &family.device.pad_info,
                                  family.device.dirt->get_inner(), &stub, nullptr, nullptr);
  BUILT alone_built(alone);
  // The IO's own groups follow the siblings' in the same order.
  const std::vector<std::pair<int, int>> alone_keys = keys_without(*alone_built.die, {});
  const std::vector<std::pair<int, int>> built_keys = keys_without(*built.die, {});
  ASSERT_GT(built_keys.size(), alone_keys.size());
  const std::vector<std::pair<int, int>> built_tail(built_keys.end() - alone_keys.size(), built_keys.end());
  EXPECT_EQ(built_tail, alone_keys);
  EXPECT_EQ(alone_built.die->get_num_arch_groups(), 203u);
  // The DLL's 17 groups on block type 47, the DQS logic's 22 on the IO rows' 52 and 53.
  EXPECT_EQ(built_keys.size() - keys_without(*built.die, {47, 52, 53}).size(), 17u + 22u);
}

TEST_F(SorvikIoTest, TooFewVioLinesGiveEmptyFirstStagesWithAReport) {
  const std::string DLL = "Too few VIO LAB lines for the DLL interface groups";
  const std::string DQS = "Too few VIO LAB lines for the DQS logic interface groups";
  struct CASE {
    unsigned vio;
    unsigned dll_first_stage;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {48, 6, {}}, {37, 5, {}}, {36, 4, {}}, {33, 4, {DQS}}, {7, 0, {DQS}}, {6, 0, {DLL, DQS}},
  };
  unsigned all_groups = 0;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.vio);
    SORVIK_FAMILY family;
    fabgen_set_num_associated_lablines("VIO", c.vio);
    BUILT built(family.io());
    EXPECT_EQ(reports_of(SORVIK_IO_PATH), c.reports);
    ASMDB_ARCH_GROUP_STD* dll = fabgen_find_arch_group_std(built.die.get(), type(872), -1, block(47));
    ASSERT_NE(dll, nullptr);
    ASSERT_GT(dll->get_num_instances(), 0u);
    EXPECT_EQ(dll->get_mux(0, 0)->get_size(), c.dll_first_stage);
    if (c.vio == cases[0].vio) all_groups = built.die->get_num_arch_groups();
    EXPECT_EQ(built.die->get_num_arch_groups(), all_groups) << "every group is still built";
  }
}
TEST_F(SorvikIoTest, MappedGroupsCarryTheirCodeMaps) {
  SORVIK_BARE bare;
  add_mixed_pads(bare);
  auto io = bare.make();
  BUILT built(*io);
  // Code by setting; -2: a setting without a code.
  struct CASE {
    int type;
    int index;
    std::vector<int> codes;
  };
  const CASE cases[] = {
      {308, -1, {0, -2, 3, 2}},
      {316, -1, {0, 2, 3}},
      {501, -1, {0, 1, 3}},
      {271, -1, {0, 1, 3}},
      {502, -1, {1, 1, 1, 3, 3, 0, 2}},
      {235, 0, {0, -2, 2, 1, 3, 4}},
      {235, 1, {0, -2, 2, 1, 3, 4}},
      {435, 1, {0, -2, 2, 1, 3, 4}},
      {263, -1, {0, 1, 3, 5, 7, 9, 11}},
      {264, -1, {0, 0, 0, 1, 2, 3, 4, 5}},
      {230, -1, {0, 2, 4}},
      {231, -1, {3, 0}},
  };
  for (const int b : {4, 5}) {
    for (const CASE& c : cases) {
      SCOPED_TRACE(std::to_string(c.type) + " on " + std::to_string(b));
      ASMDB_ARCH_GROUP_BASE* group = built.group(c.type, c.index, b);
      ASSERT_NE(group, nullptr);
      ASSERT_NE(group->cast_to_std(), nullptr);
      EXPECT_EQ(mux_values(group->cast_to_std()->get_aux_mux(0)), c.codes);
    }
  }
}
TEST_F(SorvikIoTest, ACellWhosePadIsGoneGetsOnlyThePadFreeMarker) {
  SORVIK_BARE bare;
  bare.pad({100, "IO_L1A0", {8, 3}, {}, {}});
  auto io = bare.make();
  // A gid that names no pad.
  io->m_gid_to_hio_index_map[999] = 1;
  DIE_PTR die(MEM_NEW("TEST", "tests/sorvik_io_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  MSG_INTERNAL_ERROR::clear_reports();
  io->build_io_buffer_cff_archgroups(die.get(), 2u, block(4));
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  // Its IO standard's bit 2 is unused whatever the pad; nothing else is marked.
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die.get(), type(250), -1, block(4))->get_mux(1, 0)),
            (std::vector<int>{-1, -1, -5, -1}));
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die.get(), type(230), -1, block(4))->get_mux(1, 0)),
            (std::vector<int>{-1, -1, -1}));
  EXPECT_EQ(fabgen_find_arch_group_base(die.get(), type(232), -1, block(4))->cast_to_dumb()->get_bit_value(1), -1);
  EXPECT_EQ(fabgen_find_arch_group_base(die.get(), type(232), -1, block(4))->cast_to_dumb()->get_bit_value(0), -3);
}
}  // namespace
