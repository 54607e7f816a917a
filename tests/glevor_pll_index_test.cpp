// The GLEVOR coordinate map's PLL lookups: by device location, by interface signal name, by
// ICD index and by RBA line through the information tree's coordinate-map subtree, and by
// clock-spine coordinates through the per-device table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"
#include "fabgen3_glevor.h"
#include "fabgen_unified_base_export.h"
#include "family_builder_support.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using namespace family_builder_support;

constexpr int GENERAL = 551;
constexpr int FAST = 552;

std::vector<std::string> glevor_reports() { return reports_from("db/fabgen3/fabgen3_glevor"); }

// One coordinate-map entry: ICD index, device X and Y (Z 0), RBA X and Y. A field of -1 leaves
// its node out; `z` sets a Z other than 0.
struct ENTRY {
  int icd, sw_x, sw_y, rba_x, rba_y;
  int z = 0;
};

ASMDB_DIRT_INTEGER* leaf(int type, int value) {
  auto* node = new ASMDB_DIRT_INTEGER(static_cast<ASMDB_DIRT_TYPE>(type));
  node->add_value(static_cast<unsigned>(value));
  return node;
}

// A block-type child of the coordinate-map node: the name (none when null) and its entries.
ASMDB_DIRT_INNER* block_node(const char* name, const std::vector<ENTRY>& entries, bool with_data = true) {
  auto* node = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(7));
  if (name != nullptr) node->add_child(new ASMDB_DIRT_STRING(static_cast<ASMDB_DIRT_TYPE>(32), name));
  if (!with_data) return node;
  auto* data = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(40));
  for (const ENTRY& e : entries) {
    auto* entry = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(9));
    if (e.icd >= 0) entry->add_child(leaf(48, e.icd));
    if (e.sw_x >= 0) entry->add_child(leaf(41, e.sw_x));
    if (e.sw_y >= 0) entry->add_child(leaf(42, e.sw_y));
    if (e.z >= 0) entry->add_child(leaf(43, e.z));
    if (e.rba_x >= 0) entry->add_child(leaf(45, e.rba_x));
    if (e.rba_y >= 0) entry->add_child(leaf(46, e.rba_y));
    data->add_child(entry);
  }
  node->add_child(data);
  return node;
}

// Nine fast PLLs at device (0, k), fast index k, two general PLLs at (9, 3) and (9, 6) and a
// PLL element of another kind at (5, 5); X and Y extents 10.
const std::vector<AT> PLLS = {
    {100, 0, 0, FAST}, {101, 0, 1, FAST},    {102, 0, 2, FAST},    {103, 0, 3, FAST},
    {104, 0, 4, FAST}, {105, 0, 5, FAST},    {106, 0, 6, FAST},    {107, 0, 7, FAST},
    {108, 0, 8, FAST}, {200, 9, 3, GENERAL}, {201, 9, 6, GENERAL}, {300, 5, 5, 31},
};

class GlevorPllIndexTest : public QUIET_HOST_TEST {
 protected:
  // The map of a device with `x_extent` and the coordinate-map children given (none: no
  // coordinate-map node at all).
  void make_map(int device, std::vector<ASMDB_DIRT*> coord_map_children, bool with_coord_map = true,
                int x_extent = 10) {
    m_map.reset();
    m_root = std::make_unique<ASMDB_DIRT_INNER>(ASMDB_DIRT_TYPE_ARCH_GROUP);
    if (with_coord_map) {
      auto* coord_map = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(40));
      for (ASMDB_DIRT* c : coord_map_children) coord_map->add_child(c);
      m_root->add_child(coord_map);
    }
    m_basic = std::make_unique<DEV_BASIC_INFO>();
    m_die = std::make_unique<DEV_STANDIN_DIE_INFO>();
    m_basic->set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(41));
    m_basic->set_device_enum(static_cast<DEV_DEVICE_ENUM>(device));
    m_basic->set_location_extent(DEV_LOCATION_X, x_extent);
    m_basic->set_location_extent(DEV_LOCATION_Y, 10);
    add_instances(*m_basic, *m_die, PLL, PLLS);
    m_map = std::make_unique<FABGEN3_GLEVOR_RBA_COORD_MAP>(m_basic.get(), m_die.get(), m_root.get());
    m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(m_basic.get(), m_die.get(), 4u, 6u, 1u);
    MSG_INTERNAL_ERROR::clear_reports();
  }
  // The usual tree: a LAB entry (ICD 11), fast entries ICD k at (0, k) for k = 1 to 8 (RBA X
  // 30 + k, Y 70 + k) and ICD 9 at (0, 2), general entries ICD 11 at (9, 3), ICD 9 at (9, 6)
  // and ICD 12 at (4, 4), where no PLL is.
  void make_standard_map(int device = 300) {
    std::vector<ENTRY> fast;
    for (int k = 1; k <= 8; ++k) fast.push_back({k, 0, k, 30 + k, 70 + k});
    fast.push_back({9, 0, 2, 50, 1});  // ICD 9 is held by a general entry too
    make_map(device, {block_node("LAB", {{11, 0, 1, 60, 60}}), block_node("PLL", fast),
                      block_node("GPLL", {{11, 9, 3, 61, 61}, {9, 9, 6, 62, 62}, {12, 4, 4, 63, 63}})});
  }
  struct ANSWER {
    int index;
    int block_type;
  };
  ANSWER icd(unsigned icd_index) {
    ASMDB_ARCH_GROUP_BLOCK_TYPE bt = block(77);
    const int index = m_map->calculate_pll_index(icd_index, bt);
    return {index, static_cast<int>(bt)};
  }
  ANSWER line(int rba_x, int rba_y) {
    m_parser->update_hw_block_coordinates(rba_x, rba_y);
    ASMDB_ARCH_GROUP_BLOCK_TYPE bt = block(77);
    const int index = m_map->calculate_pll_index(m_parser.get(), bt);
    return {index, static_cast<int>(bt)};
  }
  ANSWER signal(const std::string& name, int start_block_type = 77) {
    ASMDB_ARCH_GROUP_BLOCK_TYPE bt = block(start_block_type);
    const int index = m_map->calculate_pll_index(name.c_str(), bt);
    return {index, static_cast<int>(bt)};
  }

  std::unique_ptr<ASMDB_DIRT_INNER> m_root;
  std::unique_ptr<DEV_BASIC_INFO> m_basic;
  std::unique_ptr<DEV_STANDIN_DIE_INFO> m_die;
  std::unique_ptr<FABGEN3_GLEVOR_RBA_COORD_MAP> m_map;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

// ================================================================ location

TEST_F(GlevorPllIndexTest, LocationTakesYFirstAndChecksTheExpectedKind) {
  make_map(300, {});
  struct CASE {
    int y, x, block_type, index;
    std::vector<std::string> reports;
  } cases[] = {
      {5, 0, 42, 5, {}},                                    // Y first: (X 0, Y 5)
      {0, 5, 42, -1, {}},                                   // the swapped place holds nothing
      {6, 9, 44, 1, {}},                                    // second general PLL
      {3, 0, 44, -1, {"block_type == BLOCK_FAST_PLL"}},     // kind mismatch: no PLL of the kind asked for
      {3, 9, 42, -1, {"block_type == BLOCK_GENERAL_PLL"}},  //
      {5, 5, 42, -1, {"Unknow PLL type"}},                  // an element of neither kind
      {20, 20, 42, -1, {}},                                 // outside the die: silent
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE("y " + std::to_string(c.y) + " x " + std::to_string(c.x));
    MSG_INTERNAL_ERROR::clear_reports();
    ASMDB_ARCH_GROUP_BLOCK_TYPE bt = block(c.block_type);
    EXPECT_EQ(m_map->calculate_pll_index(c.y, c.x, bt), c.index);
    EXPECT_EQ(static_cast<int>(bt), c.block_type);  // never written
    EXPECT_EQ(glevor_reports(), c.reports);
  }
}

TEST_F(GlevorPllIndexTest, LocationWithoutThePllElementIsReportedAndFindsNothing) {
  make_map(300, {});
  DEV_BASIC_INFO bare;
  bare.set_location_extent(DEV_LOCATION_X, 10);
  bare.set_location_extent(DEV_LOCATION_Y, 10);
  FABGEN3_GLEVOR_RBA_COORD_MAP map(&bare, m_die.get(), m_root.get());
  MSG_INTERNAL_ERROR::clear_reports();
  ASMDB_ARCH_GROUP_BLOCK_TYPE bt = block(42);
  EXPECT_EQ(map.calculate_pll_index(1, 0, bt), -1);
  EXPECT_EQ(glevor_reports(), std::vector<std::string>{"elem != NULL"});
}

// ================================================================ signal names

TEST_F(GlevorPllIndexTest, SignalNames) {
  make_map(300, {});
  const std::string long_tail(128, 'A');
  const std::string name_127 = "R4C9_PLL_" + long_tail.substr(0, 127 - 9);
  const std::string name_128 = "R4C9_PLL_" + long_tail.substr(0, 128 - 9);
  ASSERT_EQ(name_127.size(), 127u);
  const std::string too_long = "strlen(pll_interface_signal_name) < MAX_SIGNAL_NAME_SIZE";
  struct CASE {
    std::string name;
    int index, block_type;
    std::vector<std::string> reports;
  } cases[] = {
      // X = 10 - column - 1, Y = 10 - row - 1; column beyond 10 / 2 is the fast half.
      {"R9C9_PLL_CLK0", 0, 42, {}},
      {"R1C9_X_GPLLT_CLK", 8, 42, {}},
      {"R3C0_X_GPLLB_CLK", 1, 44, {}},
      {"R6C0_PLL_A", 0, 44, {}},
      {"R4C6_PLL_A", -1, 42, {}},  // 6 > 5: fast half, nothing at X 3
      {"R4C5_PLL_A", -1, 44, {}},  // 5 is not beyond half
      {"R6C9_PLL_A", 3, 42, {}},
      {"R6C9_CLK", -1, 77, {}},      // no marker: before parsing, block type untouched
      {"R6C9_pll_CLK", -1, 77, {}},  // markers are case-sensitive
      {"R6C9_XPLL", -1, 77, {}},
      // The marker first: nothing read, X and Y become the extents (outside), general half.
      {"PLL_R1C21", -1, 44, {"result == 3"}},
      // Two items read: looked up with them.
      {"R5C9PLL_A", 4, 42, {"result == 3"}},
      // A row that overflows int counts as not read.
      {"R99999999999C9_PLL_A", -1, 44, {"result == 3"}},
      {name_127, 5, 42, {}},
      {name_128, 5, 42, {too_long}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    MSG_INTERNAL_ERROR::clear_reports();
    const ANSWER a = signal(c.name);
    EXPECT_EQ(a.index, c.index);
    EXPECT_EQ(a.block_type, c.block_type);
    EXPECT_EQ(glevor_reports(), c.reports);
  }
}

TEST_F(GlevorPllIndexTest, SignalNameHalfOnAnOddExtentAndKindMismatch) {
  // X extent 11: half 5, so column 6 is already the fast half (X 4: nothing there).
  make_map(300, {}, true, 11);
  EXPECT_EQ(signal("R4C6_PLL_A").block_type, 42);
  EXPECT_EQ(signal("R3C5_PLL_A").block_type, 44);
  // Column 1 is X 9 (a general PLL at Y 3), column 10 is X 0 (a fast one).
  EXPECT_EQ(signal("R6C1_PLL_A").index, 0);
  EXPECT_EQ(signal("R6C10_PLL_A").index, 3);
  EXPECT_EQ(glevor_reports(), std::vector<std::string>{});

  // X extent 1: column 0 is the general half but lands on the fast PLL at X 0. Reported; no
  // PLL is answered (the fast index would address the general PLLs' groups) and the name's
  // block type stays.
  make_map(300, {}, true, 1);
  const ANSWER a = signal("R5C0_PLL_A");
  EXPECT_EQ(a.index, -1);
  EXPECT_EQ(a.block_type, 44);
  EXPECT_EQ(glevor_reports(), std::vector<std::string>{"block_type == BLOCK_FAST_PLL"});
}

// ================================================================ ICD and line

TEST_F(GlevorPllIndexTest, IcdIndices) {
  make_standard_map();
  struct CASE {
    unsigned icd;
    int index, block_type;
  } cases[] = {
      {1, 1, 42},   {2, 2, 42}, {3, 3, 42},
      {4, 4, 42},   {6, 6, 42}, {9, 2, 42},  // held by a fast and a general entry: the fast block node comes first
      {11, 0, 44},                           // the LAB entry with ICD 11 is skipped
      {12, -1, 44},                          // an entry with no PLL at its place: -1, silent
      {0, -1, 0},                            // no entry
      {77, -1, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE("icd " + std::to_string(c.icd));
    const ANSWER a = icd(c.icd);
    EXPECT_EQ(a.index, c.index);
    EXPECT_EQ(a.block_type, c.block_type);
  }
  EXPECT_TRUE(glevor_reports().empty());
}

TEST_F(GlevorPllIndexTest, Lines) {
  make_standard_map();
  struct CASE {
    int rba_x, rba_y, index, block_type;
    std::vector<std::string> reports;
  } cases[] = {
      {31, 71, 1, 42, {}},
      {38, 78, 8, 42, {}},
      {62, 62, 1, 44, {}},
      {31, 72, -1, 0, {}},                    // X matches, Y not: no entry
      {60, 60, -1, 0, {}},                    // only the LAB entry there
      {63, 63, -1, 44, {"pll_index != -1"}},  // the entry leads to no PLL
      {0, 0, -1, 0, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE("x " + std::to_string(c.rba_x) + " y " + std::to_string(c.rba_y));
    MSG_INTERNAL_ERROR::clear_reports();
    const ANSWER a = line(c.rba_x, c.rba_y);
    EXPECT_EQ(a.index, c.index);
    EXPECT_EQ(a.block_type, c.block_type);
    EXPECT_EQ(glevor_reports(), c.reports);
  }
}

TEST_F(GlevorPllIndexTest, LineMatchesOnXThenYAcrossEntries) {
  // Two entries share RBA X 5: the first's Y does not match, the second's does.
  make_map(300, {block_node("PLL", {{1, 0, 1, 5, 9}, {2, 0, 7, 5, 3}})});
  const ANSWER a = line(5, 3);
  EXPECT_EQ(a.index, 7);
  EXPECT_EQ(a.block_type, 42);
  EXPECT_TRUE(glevor_reports().empty());
}

// An entry whose kind is not the kind of the PLL at its place: every lookup that ends there is
// reported and answers no PLL (the found kind's index would address the entry kind's groups);
// the line lookup adds its own report for the -1, the block type is the entry's, and neither
// kind's index map gains an entry.
TEST_F(GlevorPllIndexTest, AnEntryOnAPllOfTheOtherKindAnswersNoPll) {
  // ICD 1 in the fast node at the general PLL (9, 3), ICD 2 in the general node at the fast
  // PLL (0, 4).
  make_map(300, {block_node("PLL", {{1, 9, 3, 5, 5}}), block_node("GPLL", {{2, 0, 4, 6, 6}})});
  const std::string general_found = "block_type == BLOCK_GENERAL_PLL";
  const std::string fast_found = "block_type == BLOCK_FAST_PLL";
  enum LOOKUP { ICD, LINE, CLOCK_POINT };
  struct CASE {
    LOOKUP lookup;
    int a, b;  // ICD index, or the line's RBA X and Y
    int block_type;
    std::vector<std::string> reports;
  } cases[] = {
      {ICD, 1, 0, 42, {general_found}},
      {ICD, 2, 0, 44, {fast_found}},
      {LINE, 5, 5, 42, {general_found, "pll_index != -1"}},
      {LINE, 6, 6, 44, {fast_found, "pll_index != -1"}},
      {CLOCK_POINT, 41, 66, 42, {general_found}},  // device 300's point of ICD 1
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.lookup) + ": " + std::to_string(c.a) + ", " + std::to_string(c.b));
    for (int pass = 0; pass < 2; ++pass) {  // a reported answer is not remembered
      MSG_INTERNAL_ERROR::clear_reports();
      ANSWER a{0, 0};
      if (c.lookup == ICD) {
        a = icd(static_cast<unsigned>(c.a));
      } else if (c.lookup == LINE) {
        a = line(c.a, c.b);
      } else {
        m_parser->update_hw_block_coordinates(c.a, c.b);
        ASMDB_ARCH_GROUP_BLOCK_TYPE bt = block(77);
        a.index = m_map->calculate_pll_index_from_clock_coord(m_parser.get(), bt, false);
        a.block_type = static_cast<int>(bt);
      }
      EXPECT_EQ(a.index, -1);
      EXPECT_EQ(a.block_type, c.block_type);
      EXPECT_EQ(glevor_reports(), c.reports);
    }
  }
  EXPECT_EQ(m_map->m_gid_to_mpll_index_map.size(), 9u);
  EXPECT_EQ(m_map->m_gid_to_gpll_index_map.size(), 2u);
}

TEST_F(GlevorPllIndexTest, MissingAndFaultyTreeNodesAreReportedAndSkipped) {
  struct CASE {
    const char* what;
    std::vector<ASMDB_DIRT*> (*tree)();
    int index, block_type;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"no type name",
       [] {
         return std::vector<ASMDB_DIRT*>{block_node(nullptr, {{1, 0, 3, 1, 1}}), block_node("PLL", {{1, 0, 4, 1, 1}})};
       },
       4,
       42,
       {"block_type_string_dirt != NULL"}},
      {"unknown name",
       [] {
         return std::vector<ASMDB_DIRT*>{block_node("NO_SUCH_BLOCK", {{1, 0, 3, 1, 1}}),
                                         block_node("GPLL", {{1, 9, 6, 1, 1}})};
       },
       1,
       44,
       {"asmdb_exists_asmdb_arch_group_block_type_by_string(block_type_string.c_str())"}},
      {"no data",
       [] {
         return std::vector<ASMDB_DIRT*>{block_node("PLL", {}, false), block_node("PLL", {{1, 0, 2, 1, 1}})};
       },
       2,
       42,
       {"coord_map_data_dirt != NULL"}},
      {"entry without ICD",
       [] {
         return std::vector<ASMDB_DIRT*>{block_node("PLL", {{-1, 0, 3, 1, 1}, {1, 0, 5, 1, 1}})};
       },
       5,
       42,
       {"icd_index != NULL"}},
      {"Z not 0",
       [] {
         return std::vector<ASMDB_DIRT*>{block_node("PLL", {{1, 0, 6, 1, 1, 3}})};
       },
       6,
       42,
       {"(int)sw_loc_z->get_int_data(0) == 0"}},
      {"no Z",
       [] {
         return std::vector<ASMDB_DIRT*>{block_node("PLL", {{1, 0, 6, 1, 1, -1}})};
       },
       6,
       42,
       {"sw_loc_z != NULL"}},
      // An entry without its device X or Y is skipped: not the PLL at X 0 (fast 6) or Y 0
      // (fast 0) a coordinate read as 0 would give.
      {"no X",
       [] {
         return std::vector<ASMDB_DIRT*>{block_node("PLL", {{1, -1, 6, 1, 1}})};
       },
       -1,
       0,
       {"sw_loc_x != NULL"}},
      {"no Y",
       [] {
         return std::vector<ASMDB_DIRT*>{block_node("PLL", {{1, 0, -1, 1, 1}})};
       },
       -1,
       0,
       {"sw_loc_y != NULL"}},
      {"no X nor Y, no Z",
       [] {
         return std::vector<ASMDB_DIRT*>{block_node("PLL", {{1, -1, -1, 1, 1, -1}})};
       },
       -1,
       0,
       {"sw_loc_x != NULL", "sw_loc_y != NULL", "sw_loc_z != NULL"}},
      {"no X, then a placed entry",
       [] {
         return std::vector<ASMDB_DIRT*>{block_node("PLL", {{1, -1, 6, 1, 1}}), block_node("GPLL", {{1, 9, 3, 1, 1}})};
       },
       0,
       44,
       {"sw_loc_x != NULL"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    make_map(300, c.tree());
    const ANSWER a = icd(1);
    EXPECT_EQ(a.index, c.index);
    EXPECT_EQ(a.block_type, c.block_type);
    EXPECT_EQ(glevor_reports(), c.reports);
  }

  // No coordinate-map node at all.
  make_map(300, {}, false);
  EXPECT_EQ(icd(1).block_type, 0);
  EXPECT_EQ(line(1, 1).index, -1);
  EXPECT_EQ(glevor_reports(), (std::vector<std::string>{"coord_map_node != NULL", "coord_map_node != NULL"}));

  // The line lookup skips an entry without its device X alike: no match, so no "pll_index !=
  // -1" either, and the fast PLL at (0, 6) is not answered.
  make_map(300, {block_node("PLL", {{1, -1, 6, 4, 4}})});
  for (int pass = 0; pass < 2; ++pass) {  // a reported answer is not remembered
    const ANSWER a = line(4, 4);
    EXPECT_EQ(a.index, -1);
    EXPECT_EQ(a.block_type, 0);
  }
  EXPECT_EQ(glevor_reports(), (std::vector<std::string>{"sw_loc_x != NULL", "sw_loc_x != NULL"}));

  // Entries without RBA places: reported, skipped.
  make_map(300, {block_node("PLL", {{1, 0, 1, -1, 1}, {1, 0, 2, 4, -1}, {1, 0, 3, 4, 4}})});
  const ANSWER a = line(4, 4);
  EXPECT_EQ(a.index, 3);
  EXPECT_EQ(glevor_reports(), (std::vector<std::string>{"rba_loc_x != NULL", "rba_loc_y != NULL"}));
}

// ================================================================ clock coordinates

TEST_F(GlevorPllIndexTest, ClockCoordinatesPerDevice) {
  struct CASE {
    int device, row, column;
    bool second;
    int icd;  // = the fast index found (ICD k sits at fast PLL k); 0: none
  } cases[] = {
      {297, 14, -1, false, 3}, {297, -1, 15, true, 2},  {297, 30, 15, false, 1}, {297, 14, -1, true, 0},
      {297, 19, -1, true, 0},  {298, 19, -1, false, 3}, {298, -1, 23, true, 2},  {298, 40, 23, false, 1},
      {298, 19, -1, true, 4},  {298, 33, 80, true, 0},  {300, 66, 41, false, 1}, {300, -1, 41, true, 2},
      {300, 32, -1, false, 3}, {300, 32, -1, true, 4},  {300, 33, 80, true, 5},  {300, 32, 80, false, 8},
      {300, 33, 80, false, 0}, {300, 32, 80, true, 0},  {303, 90, 58, false, 1}, {303, -1, 58, true, 2},
      {303, 44, -1, false, 3}, {303, 44, -1, true, 4},  {303, 45, 116, true, 5}, {303, 44, 116, false, 8},
      {303, 32, -1, false, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE("device " + std::to_string(c.device) + " row " + std::to_string(c.row) + " column " +
                 std::to_string(c.column) + (c.second ? " second" : " first"));
    make_standard_map(c.device);
    m_parser->update_hw_block_coordinates(c.column, c.row);
    ASMDB_ARCH_GROUP_BLOCK_TYPE bt = block(77);
    const int index = m_map->calculate_pll_index_from_clock_coord(m_parser.get(), bt, c.second);
    EXPECT_EQ(index, c.icd == 0 ? -1 : c.icd);
    EXPECT_EQ(static_cast<int>(bt), c.icd == 0 ? 0 : 42);
    EXPECT_TRUE(glevor_reports().empty());
  }
}

TEST_F(GlevorPllIndexTest, ClockCoordinatesOnAnotherDeviceAskForIcdZero) {
  // ICD 0 is looked up like any other: an entry holding it answers.
  make_map(301, {block_node("PLL", {{0, 0, 7, 1, 1}})});
  m_parser->update_hw_block_coordinates(41, 66);
  ASMDB_ARCH_GROUP_BLOCK_TYPE bt = block(77);
  EXPECT_EQ(m_map->calculate_pll_index_from_clock_coord(m_parser.get(), bt, false), 7);
  EXPECT_EQ(static_cast<int>(bt), 42);
  EXPECT_EQ(glevor_reports(), std::vector<std::string>{"Unsupported device"});
}

}  // namespace
