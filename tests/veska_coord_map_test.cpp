// The VESKA coordinate map: LVDS PLL numbering, the information-tree entry, the two PLL
// index queries, the clock-buffer query and the PLL place dump, on small dies built here.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "cfg_export.h"
#include "dev_export.h"
#include "fabgen3_veska.h"
#include "fabgen_unified_base_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

const char* const MAP_PATH = "db/fabgen3/fabgen3_veska";
const char* const DUMP_FILE = "dump_pll_loc_debug.txt";
constexpr DEV_ELEMENT_ENUM PLL = static_cast<DEV_ELEMENT_ENUM>(50);
constexpr ASMDB_DIRT_TYPE NODE_23 = static_cast<ASMDB_DIRT_TYPE>(23);
constexpr ASMDB_DIRT_TYPE NODE_42 = static_cast<ASMDB_DIRT_TYPE>(42);

// Filled by brace lists in field order, so {300, 39, 28, 0, 31} is gid 300 at X 39, Y 28, Z 0 with
// kind 31.
struct PLL_AT {
  unsigned gid;
  int x, y, z;
  // Stored as integer 0 of the instance. The tests expect kind 31 to be numbered as an LVDS PLL
  // and kind 27 to be reported.
  int kind;
};

// Tests whether the file opens for reading, so one that exists but cannot be opened counts as
// missing.
bool file_exists(const char* path) {
  std::ifstream in(path);
  return in.good();
}

// The integer nodes of type 42 under the node of type 23, in tree order.
std::vector<std::vector<unsigned>> pll_gid_lists(const ASMDB_DIRT_INNER& root) {
  std::vector<std::vector<unsigned>> out;
  const ASMDB_DIRT* node_23 = root.get_child(NODE_23);
  // An empty result means no list was published; a published node without values gives one empty
  // inner list instead, and the tests tell the two apart.
  if (node_23 == nullptr) return out;
  std::vector<const ASMDB_DIRT*> children;
  node_23->get_children(children);
  for (const ASMDB_DIRT* child : children) {
    if (child->get_type() != NODE_42 || child->get_integer() == nullptr) continue;
    out.push_back(child->get_integer()->get_values());
  }
  return out;
}

// A die information whose instance 1 of the PLL element has no gid.
class GIDLESS_INSTANCE_DIE_INFO : public DEV_STANDIN_DIE_INFO {
 public:
  // Only the gid of instance 1 is hidden; the base class still holds its place and kind, so the
  // map has to notice the missing gid itself.
  unsigned get_gid_of_instance(const DEV_ELEMENT_DESC* elem, unsigned i) const override {
    return i == 1 ? DEV_ILLEGAL_GLOBAL_ID : DEV_STANDIN_DIE_INFO::get_gid_of_instance(elem, i);
  }
};

class VeskaCoordMapTest : public ::testing::Test {
 protected:
  // Reports, configuration switches and the dump file outlive a single test, so they are cleared
  // before as well as after each one. A leftover switch or file would change what the dump tests
  // see.
  void SetUp() override {
    MSG_INTERNAL_ERROR::clear_reports();
    cfg_clear_all();
    std::remove(DUMP_FILE);
    m_basic.set_location_extent(DEV_LOCATION_X, 40);
    m_basic.set_location_extent(DEV_LOCATION_Y, 30);
  }
  void TearDown() override {
    MSG_INTERNAL_ERROR::clear_reports();
    cfg_clear_all();
    std::remove(DUMP_FILE);
  }

  // The list order becomes the instance order, which the expected indices depend on. Call it
  // before constructing a map, because the map numbers the PLLs in its constructor. The element
  // goes into m_basic whichever die is passed.
  void add_plls(DEV_STANDIN_DIE_INFO& die, const std::vector<PLL_AT>& plls) {
    m_basic.add_element(PLL);
    for (const PLL_AT& p : plls) {
      DEV_STANDIN_DIE_INFO::INSTANCE inst;
      inst.gid = p.gid;
      inst.x = p.x;
      inst.y = p.y;
      inst.z = p.z;
      inst.ints[0] = p.kind;
      ASSERT_TRUE(die.add_instance(PLL, inst));
    }
  }
  void add_plls(const std::vector<PLL_AT>& plls) { add_plls(m_die, plls); }

  // A parser standing on a line at (x, y).
  int32_t index_at(FABGEN3_VESKA_RBA_COORD_MAP& map, int x, int y) {
    // Z is left as the parser's constructor set it; the test about Z builds its own parser to set
    // it.
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&m_basic, &m_die, 0, 0, 0);
    parser.set_x(x);
    parser.set_y(y);
    return map.calculate_pll_index(&parser);
  }

  DEV_BASIC_INFO m_basic;
  DEV_STANDIN_DIE_INFO m_die;
  ASMDB_DIRT_INNER m_root{static_cast<ASMDB_DIRT_TYPE>(0)};
};

TEST_F(VeskaCoordMapTest, LvdsPllsAreNumberedInInstanceOrderAndPublishedUnderNode23) {
  // The gids are deliberately not ascending: numbering by sorted gid would give 300 index 0, while
  // instance order gives 700 index 0.
  add_plls({{700, 0, 1, 0, 31}, {300, 39, 28, 0, 31}, {500, 0, 28, 0, 31}});
  FABGEN3_VESKA_RBA_COORD_MAP map(&m_basic, &m_die, &m_root);

  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  EXPECT_EQ(map.get_num_lvds_plls(), 3u);
  EXPECT_EQ(map.get_gid_to_lvds_pll_index_map().at(700), 0u);
  EXPECT_EQ(map.get_gid_to_lvds_pll_index_map().at(300), 1u);
  EXPECT_EQ(map.get_gid_to_lvds_pll_index_map().at(500), 2u);
  // The tree had no node 23: the map created it, with the gids in index order below it.
  ASSERT_NE(m_root.get_child(NODE_23), nullptr);
  EXPECT_NE(m_root.get_child(NODE_23)->get_inner(), nullptr);
  EXPECT_EQ(pll_gid_lists(m_root), (std::vector<std::vector<unsigned>>{{700, 300, 500}}));
  // Both query forms give the index the constructor gave the gid.
  EXPECT_EQ(index_at(map, 39, 28), 1);
  // Design index 2 is the corner at X 39, Y 28, where gid 300 stands, hence index 1. Design index
  // 3 is X 0, Y 28, gid 500, index 2.
  EXPECT_EQ(map.calculate_pll_index(2u), 1);
  EXPECT_EQ(map.calculate_pll_index(3u), 2);
}

TEST_F(VeskaCoordMapTest, AnotherKindIsReportedAndTheNextPllsAreNumberedWithoutAGap) {
  // The kind 27 PLL stands between two of kind 31, so a numbering that counted every instance
  // would give gid 12 index 2 rather than 1.
  add_plls({{10, 0, 1, 0, 31}, {11, 5, 5, 0, 27}, {12, 39, 1, 0, 31}});
  FABGEN3_VESKA_RBA_COORD_MAP map(&m_basic, &m_die, &m_root);

  EXPECT_EQ(report_texts(), std::vector<std::string>{"Unknow PLL type"});
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, MAP_PATH);
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].module, "FABGEN3");
  EXPECT_EQ(map.get_num_lvds_plls(), 2u);
  EXPECT_EQ(map.get_gid_to_lvds_pll_index_map().size(), 2u);
  EXPECT_EQ(map.get_gid_to_lvds_pll_index_map().at(10), 0u);
  EXPECT_EQ(map.get_gid_to_lvds_pll_index_map().at(12), 1u);
  EXPECT_EQ(pll_gid_lists(m_root), (std::vector<std::vector<unsigned>>{{10, 12}}));
}

TEST_F(VeskaCoordMapTest, AnExistingNode23IsUsedAndEachMapAddsItsOwnNode42) {
  m_root.add_child(new ASMDB_DIRT_INNER(NODE_23));
  add_plls({{10, 0, 1, 0, 31}});
  FABGEN3_VESKA_RBA_COORD_MAP first(&m_basic, &m_die, &m_root);
  FABGEN3_VESKA_RBA_COORD_MAP second(&m_basic, &m_die, &m_root);

  std::vector<const ASMDB_DIRT*> top;
  m_root.get_children(top);
  EXPECT_EQ(top.size(), 1u) << "no second node 23";
  // Each constructor adds its own list, so two maps on one tree publish the same gid twice under
  // the shared node 23.
  EXPECT_EQ(pll_gid_lists(m_root), (std::vector<std::vector<unsigned>>{{10}, {10}}));
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
}

TEST_F(VeskaCoordMapTest, IndexFromTheLinePlace) {
  add_plls({{10, 0, 1, 0, 31}, {11, 5, 5, 0, 27}, {12, 7, 3, 0, 31}});
  FABGEN3_VESKA_RBA_COORD_MAP map(&m_basic, &m_die, &m_root);
  // The constructor has already reported the kind 27 PLL; without clearing, that report would be
  // counted against the first case.
  MSG_INTERNAL_ERROR::clear_reports();

  struct CASE {
    int x, y;
    int32_t index;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {0, 1, 0, {}},
      {7, 3, 1, {}},
      {3, 3, -1, {}},                   // no PLL there: -1, no report
      {5, 5, -1, {"Unknow PLL type"}},  // a PLL of another kind
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE("at " + std::to_string(c.x) + "," + std::to_string(c.y));
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(index_at(map, c.x, c.y), c.index);
    EXPECT_EQ(report_texts(), c.reports);
  }
}

TEST_F(VeskaCoordMapTest, IndexFromTheLinePlaceLooksAtZ0) {
  // Two PLLs share X and Y. Gid 10 at Z 1 gets index 0 and gid 11 at Z 0 gets index 1, so the
  // answer 1 shows which Z was searched.
  add_plls({{10, 4, 4, 1, 31}, {11, 4, 4, 0, 31}});
  FABGEN3_VESKA_RBA_COORD_MAP map(&m_basic, &m_die, &m_root);
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&m_basic, &m_die, 0, 0, 0);
  parser.set_x(4);
  parser.set_y(4);
  parser.set_z(1);
  EXPECT_EQ(map.calculate_pll_index(&parser), 1) << "the line's own Z is not used";
}

TEST_F(VeskaCoordMapTest, IndexFromTheCornerDesignIndex) {
  // Extents 40 and 30: X max 39, Y max 29.
  add_plls({{20, 0, 1, 0, 31}, {21, 39, 28, 0, 31}, {22, 0, 28, 0, 31}, {23, 39, 1, 0, 31}, {24, 0, 0, 0, 31}});
  // The corners lie one row in from the Y limits: 1 is (0, 1), 2 is (39, 28), 3 is (0, 28) and 4
  // is (39, 1). They are listed in that order, so design index n expects index n - 1.
  FABGEN3_VESKA_RBA_COORD_MAP map(&m_basic, &m_die, &m_root);
  MSG_INTERNAL_ERROR::clear_reports();

  struct CASE {
    unsigned design_index;
    int32_t index;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {1, 0, {}},
      {2, 1, {}},
      {3, 2, {}},
      {4, 3, {}},
      // Any other design index is reported and names no PLL, not the one at X 0, Y 0.
      {0, -1, {"Unexpected PLL IC design index"}},
      {5, -1, {"Unexpected PLL IC design index"}},
      {12, -1, {"Unexpected PLL IC design index"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE("design index " + std::to_string(c.design_index));
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(map.calculate_pll_index(c.design_index), c.index);
    EXPECT_EQ(report_texts(), c.reports);
  }
}

TEST_F(VeskaCoordMapTest, CornerWithoutAnLvdsPll) {
  add_plls({{20, 0, 1, 0, 27}});
  FABGEN3_VESKA_RBA_COORD_MAP map(&m_basic, &m_die, &m_root);
  MSG_INTERNAL_ERROR::clear_reports();

  // Nothing stands at (39, 1), so the search for a gid fails. Unlike the query by line place,
  // which returns -1 silently for an empty place, the corner query reports it.
  EXPECT_EQ(map.calculate_pll_index(4u), -1);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"gid != DEV_ILLEGAL_GLOBAL_ID"});
  MSG_INTERNAL_ERROR::clear_reports();
  // Here a gid is found at (0, 1), but its kind was never numbered, so the failure comes one step
  // later with a different report.
  EXPECT_EQ(map.calculate_pll_index(1u), -1);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Unknow PLL type"});
}

TEST_F(VeskaCoordMapTest, ClockBufferListsAreEmpty) {
  FABGEN3_VESKA_RBA_COORD_MAP map(&m_basic, &m_die, &m_root);
  // No PLL element was added, so the constructor itself reports; that is dropped before the
  // queries are checked.
  MSG_INTERNAL_ERROR::clear_reports();
  // Block types 74 and 75 are accepted and simply find nothing, so -1 comes without a report. Type
  // 17 also gives -1, but with one.
  EXPECT_EQ(map.get_clock_buffer_ic_index(1, 2, 0, static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(74)), -1);
  EXPECT_EQ(map.get_clock_buffer_ic_index(1, 2, 0, static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(75)), -1);
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  EXPECT_EQ(map.get_clock_buffer_ic_index(1, 2, 0, static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(17)), -1);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Unsupported Block Type"});
}

TEST_F(VeskaCoordMapTest, DumpFileWhenTheSwitchIsOn) {
  // The switch must be set before the map is built, since the constructor writes the file.
  cfg_set("fabgen3_dump_pll_loc", true);
  add_plls({{10, 5, 0, 0, 31}, {11, 3, 12, 2, 27}, {12, 39, 1, 0, 31}});
  FABGEN3_VESKA_RBA_COORD_MAP map(&m_basic, &m_die, &m_root);

  // One line per PLL instance, whatever its kind, numbered by instance.
  EXPECT_EQ(read_file(DUMP_FILE), "index:0-->X:5Y:0Z:0\nindex:1-->X:3Y:12Z:2\nindex:2-->X:39Y:1Z:0\n");
  EXPECT_EQ(map.get_num_lvds_plls(), 2u);
}

TEST_F(VeskaCoordMapTest, DumpFileIsReplacedNotAppended) {
  cfg_set("fabgen3_dump_pll_loc", true);
  add_plls({{10, 5, 0, 0, 31}});
  { FABGEN3_VESKA_RBA_COORD_MAP first(&m_basic, &m_die, &m_root); }
  { FABGEN3_VESKA_RBA_COORD_MAP second(&m_basic, &m_die, &m_root); }
  // Appending would leave this line twice, once for each map.
  EXPECT_EQ(read_file(DUMP_FILE), "index:0-->X:5Y:0Z:0\n");
}

TEST_F(VeskaCoordMapTest, NoDumpFileWhenTheSwitchIsOff) {
  add_plls({{10, 5, 0, 0, 31}});
  { FABGEN3_VESKA_RBA_COORD_MAP map(&m_basic, &m_die, &m_root); }
  // SetUp removed the file and cleared the switch, so this covers a switch that was never set; the
  // second half sets it to false explicitly.
  EXPECT_FALSE(file_exists(DUMP_FILE));

  // An existing file is left as it is.
  { std::ofstream(DUMP_FILE) << "earlier run\n"; }
  cfg_set("fabgen3_dump_pll_loc", false);
  { FABGEN3_VESKA_RBA_COORD_MAP map(&m_basic, &m_die, &m_root); }
  EXPECT_EQ(read_file(DUMP_FILE), "earlier run\n");
}

// ---------------------------------------------------------------- missing pieces

TEST_F(VeskaCoordMapTest, WithoutTreeTheNumberingStillHolds) {
  add_plls({{10, 0, 1, 0, 31}, {11, 39, 1, 0, 31}});
  // A null tree costs one report and the publishing, not the numbering: design index 4 still finds
  // gid 11 at (39, 1) and returns 1.
  FABGEN3_VESKA_RBA_COORD_MAP map(&m_basic, &m_die, nullptr);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"m_dirt != NULL"});
  EXPECT_EQ(map.get_num_lvds_plls(), 2u);
  EXPECT_EQ(map.calculate_pll_index(4u), 1);
}

TEST_F(VeskaCoordMapTest, ANode23ThatIsNoInnerNodeGetsNoChild) {
  // An integer node takes the place of node 23, so the map finds the type but has no inner node to
  // add its list to.
  m_root.add_child(new ASMDB_DIRT_INTEGER(NODE_23));
  add_plls({{10, 0, 1, 0, 31}});
  FABGEN3_VESKA_RBA_COORD_MAP map(&m_basic, &m_die, &m_root);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"dirt_23 != NULL"});
  EXPECT_EQ(map.get_num_lvds_plls(), 1u);
  // The existing node is left without values: the gids are not written into it instead.
  EXPECT_EQ(m_root.get_child(NODE_23)->get_length(), 0u);
}

TEST_F(VeskaCoordMapTest, WithoutThePllElementThereIsNothingToNumber) {
  FABGEN3_VESKA_RBA_COORD_MAP map(&m_basic, &m_die, &m_root);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"elem_desc != NULL"});
  EXPECT_EQ(map.get_num_lvds_plls(), 0u);
  // The node of type 42 is still published, empty.
  EXPECT_EQ(pll_gid_lists(m_root), (std::vector<std::vector<unsigned>>{{}}));

  MSG_INTERNAL_ERROR::clear_reports();
  // Both query forms look up the element again, so each call makes its own report, even after the
  // constructor's.
  EXPECT_EQ(index_at(map, 0, 1), -1);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"elem != NULL"});
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_EQ(map.calculate_pll_index(1u), -1);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"elem != NULL"});
}

TEST_F(VeskaCoordMapTest, AnInstanceWithoutGidIsReportedAndSkipped) {
  cfg_set("fabgen3_dump_pll_loc", true);
  GIDLESS_INSTANCE_DIE_INFO die;
  add_plls(die, {{10, 0, 1, 0, 31}, {11, 5, 5, 0, 31}, {12, 39, 1, 0, 31}});
  FABGEN3_VESKA_RBA_COORD_MAP map(&m_basic, &die, &m_root);

  // One report in all, although the dump is switched on too and also leaves out the instance.
  EXPECT_EQ(report_texts(), std::vector<std::string>{"gid != DEV_ILLEGAL_GLOBAL_ID"});
  EXPECT_EQ(map.get_num_lvds_plls(), 2u);
  // Gid 12 follows gid 10 directly; the skipped instance takes no LVDS index, while the dump keeps
  // its instance number 2.
  EXPECT_EQ(pll_gid_lists(m_root), (std::vector<std::vector<unsigned>>{{10, 12}}));
  // It has no place to dump.
  EXPECT_EQ(read_file(DUMP_FILE), "index:0-->X:0Y:1Z:0\nindex:2-->X:39Y:1Z:0\n");
}

TEST_F(VeskaCoordMapTest, CornerNeedingAMissingExtentHasNoPll) {
  // The fixture's m_basic already has both extents from SetUp, so this test needs its own.
  DEV_BASIC_INFO basic;  // no location descriptions
  basic.add_element(PLL);
  DEV_STANDIN_DIE_INFO die;
  DEV_STANDIN_DIE_INFO::INSTANCE inst;
  inst.gid = 10;
  inst.x = 0;
  inst.y = 1;
  inst.z = 0;
  inst.ints[0] = 31;
  ASSERT_TRUE(die.add_instance(PLL, inst));
  FABGEN3_VESKA_RBA_COORD_MAP map(&basic, &die, &m_root);
  MSG_INTERNAL_ERROR::clear_reports();

  // Design index 1 needs no extent: found, after the two reports.
  EXPECT_EQ(map.calculate_pll_index(1u), 0);
  // Both extents are looked up on every call, whichever the corner needs, hence two reports even
  // with a valid result.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"loc_desc != NULL", "loc_desc != NULL"}));
  // Corner 2 needs both extents, 3 only that of Y and 4 only that of X, so one missing extent that
  // is needed is enough for -1.
  for (const unsigned design_index : {2u, 3u, 4u}) {
    SCOPED_TRACE("design index " + std::to_string(design_index));
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(map.calculate_pll_index(design_index), -1);
    // No report about a gid follows: the query gives up before searching for a PLL at a place it
    // cannot work out.
    EXPECT_EQ(report_texts(), (std::vector<std::string>{"loc_desc != NULL", "loc_desc != NULL"}));
  }
}

}  // namespace
