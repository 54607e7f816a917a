// The BROMIX maps: the RBA coordinate map (PLL and PCLK numbering, the information-tree
// leaves, section ids, the two sort orders, pairing of RBA rows with device PLLs, the index
// lookups and the function-name scan) and the address map (the turned-over frame, keys,
// replacement, misses). Devices are built here in code.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"
#include "fabgen3_bromix.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

constexpr DEV_ELEMENT_ENUM PLL = static_cast<DEV_ELEMENT_ENUM>(50);
constexpr DEV_ELEMENT_ENUM CLKBUF = static_cast<DEV_ELEMENT_ENUM>(511);
constexpr int LVDS = 42;
constexpr int GENERAL = 44;
const std::string ILLEGAL_GID = "gid != DEV_ILLEGAL_GLOBAL_ID";

ASMDB_ARCH_GROUP_BLOCK_TYPE block(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }
ASMDB_BLOCK_INFO_DATA_TYPE data(int t) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(t); }

struct AT {
  unsigned gid;
  int x, y, z;
  int kind;
};

struct DEVICE {
  DEV_BASIC_INFO basic;
  DEV_STANDIN_DIE_INFO die_info;
  ASMDB_DIRT_INNER root{static_cast<ASMDB_DIRT_TYPE>(0)};
};

class BromixMapsTest : public QUIET_HOST_TEST {
 protected:
  // Drops the map, the die and the device: the next test case starts afresh.
  void fresh() {
    m_map.reset();
    m_die.reset();
    m_dev = std::make_unique<DEVICE>();
    MSG_INTERNAL_ERROR::clear_reports();
  }
  DEV_BASIC_INFO& basic() { return m_dev->basic; }
  DEV_STANDIN_DIE_INFO& die_info() { return m_dev->die_info; }
  ASMDB_DIRT_INNER& root() { return m_dev->root; }
  void add(DEV_ELEMENT_ENUM element, const std::vector<AT>& at) {
    basic().add_element(element);
    for (const AT& a : at) {
      DEV_STANDIN_DIE_INFO::INSTANCE inst;
      inst.gid = a.gid;
      inst.x = a.x;
      inst.y = a.y;
      inst.z = a.z;
      inst.ints[0] = a.kind;
      ASSERT_TRUE(die_info().add_instance(element, inst));
    }
  }
  // A die of family `family`, X extent `x_extent` and Y extent 8, with the PLLs and clock
  // buffers given (both elements described, even when empty).
  void device(int x_extent, const std::vector<AT>& plls, const std::vector<AT>& clkbufs = {}, int family = 48) {
    basic().set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(family));
    basic().set_location_extent(DEV_LOCATION_X, x_extent);
    basic().set_location_extent(DEV_LOCATION_Y, 8);
    add(PLL, plls);
    add(CLKBUF, clkbufs);
  }
  FABGEN3_BROMIX_RBA_COORD_MAP& map() {
    if (!m_map) m_map = std::make_unique<FABGEN3_BROMIX_RBA_COORD_MAP>(&basic(), &die_info(), &root());
    return *m_map;
  }
  // A die holding PLL block descriptions of both kinds, sized as the builder sizes them.
  void new_die() {
    m_die.reset(MEM_NEW("TEST", "tests/bromix_maps_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    for (const auto& [type, count] :
         {std::make_pair(GENERAL, map().get_num_general_plls()), std::make_pair(LVDS, map().get_num_lvds_plls())}) {
      ASMDB_BLOCK_INFO* info = MEM_NEW("TEST", "tests/bromix_maps_test", ASMDB_BLOCK_INFO, block(type), 0u);
      info->initialize_data_type(data(3), count);
      info->initialize_data_type(data(8), 1);
      m_die->add_block_info(info);
    }
  }
  // The values of a PLL block description's data type, -1 where none was written.
  std::vector<int> block_data(int type, int data_type) const {
    std::vector<int> out;
    const ASMDB_BLOCK_INFO* info = m_die->get_block_info(block(type));
    for (unsigned i = 0; i < info->get_size(data(data_type)); ++i) {
      const ASMDB_BLOCK_INFO::ENTRY* e = info->get_block_data(data(data_type), i);
      out.push_back(e != nullptr && e->count != 0 ? static_cast<int>(e->values[0]) : -1);
    }
    return out;
  }
  // Adds an RBA entry as the "$BLOCKS" reader does for a PLL row at RBA (col, row) with the
  // software coordinates (x, y).
  void rba_row(int col, int row, int x, int y, unsigned v5, unsigned v6, int type) {
    FABGEN_RBA_FILE file;
    file.open_text("$BLOCKS\nPLL " + std::to_string(col) + " " + std::to_string(row) + " 0 0 0 0 " +
                   std::to_string(v5) + " " + std::to_string(v6) + "\n");
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&basic(), &die_info(), 0, 0, 0);
    parser.read_section_name(file);
    parser.read_rba_blocks_prefix(file);
    parser.set_x(x);
    parser.set_y(y);
    map().add_pll_rba_block_info(&parser, block(type));
  }
  // The (gid, x, y) of every RBA entry in order.
  std::vector<std::tuple<unsigned, int, int>> rba_entries() {
    std::vector<std::tuple<unsigned, int, int>> out;
    for (const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY& e : map().get_rba_entry_vector())
      out.emplace_back(e.get_gid(), e.get_x(), e.get_y());
    return out;
  }

  std::unique_ptr<DEVICE> m_dev = std::make_unique<DEVICE>();
  std::unique_ptr<FABGEN3_BROMIX_RBA_COORD_MAP> m_map;
  DIE_PTR m_die;
};

// ================================================================ construction

TEST_F(BromixMapsTest, PllsAreNumberedPerKindAndPublishedUnderNode23) {
  device(10, {{60, 1, 1, 0, 31}, {61, 2, 2, 0, 27}, {62, 3, 3, 0, 5}, {63, 4, 4, 0, 27}, {64, 5, 5, 0, 31}},
         {{70, 1, 0, 127, 49}, {71, 2, 0, 127, 12}, {72, 0, 3, 127, 49}});
  FABGEN3_BROMIX_RBA_COORD_MAP& m = map();
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Unknow PLL type"});
  EXPECT_EQ(m.get_num_lvds_plls(), 2u);
  EXPECT_EQ(m.get_num_general_plls(), 2u);
  EXPECT_EQ(m.get_gid_to_lvds_pll_index_map(), (MEM_MAP<uint32_t, uint32_t>{{60, 0}, {64, 1}}));
  EXPECT_EQ(m.get_gid_to_regular_pll_index_map(), (MEM_MAP<uint32_t, uint32_t>{{61, 0}, {63, 1}}));
  EXPECT_EQ(m.get_gid_to_pclk_map(), (MEM_MAP<uint32_t, uint32_t>{{70, 0}, {72, 1}}));
  // One device entry per instance, the unknown kind included, with its place and gid.
  ASSERT_EQ(m.get_sw_entry_vector().size(), 5u);
  const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY* third = m.get_sw_entry_vector()[2];
  EXPECT_EQ(std::make_tuple(third->get_gid(), third->get_x(), third->get_y()), std::make_tuple(62u, 3, 3));
  EXPECT_EQ(m.get_sw_entry_vector()[1]->get_block_type(), GENERAL);
  EXPECT_EQ(m.get_sw_entry_vector()[4]->get_block_type(), LVDS);

  // Node 23 (created) holds the leaves 44, 42 and 77 in that order, gids in index order.
  const ASMDB_DIRT* node = root().get_child(static_cast<ASMDB_DIRT_TYPE>(23));
  ASSERT_NE(node, nullptr);
  std::vector<const ASMDB_DIRT*> leaves;
  node->get_children(leaves);
  ASSERT_EQ(leaves.size(), 3u);
  const std::vector<std::pair<int, std::vector<unsigned>>> expected = {{44, {61, 63}}, {42, {60, 64}}, {77, {70, 72}}};
  for (unsigned k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(static_cast<int>(leaves[k]->get_type()), expected[k].first);
    std::vector<unsigned> gids;
    for (unsigned i = 0; i < leaves[k]->get_length(); ++i) gids.push_back(leaves[k]->get_int_data(i));
    EXPECT_EQ(gids, expected[k].second);
  }
}

TEST_F(BromixMapsTest, AnExistingNode23IsUsed) {
  ASMDB_DIRT_INNER* node =
      MEM_NEW("TEST", "tests/bromix_maps_test", ASMDB_DIRT_INNER, static_cast<ASMDB_DIRT_TYPE>(23));
  root().add_child(node);
  device(10, {{60, 1, 1, 0, 31}});
  map();
  EXPECT_EQ(root().get_length(), 1u);
  EXPECT_EQ(node->get_length(), 3u);
}

TEST_F(BromixMapsTest, PclkIsKind49AndOnSorvikNotAtX0) {
  struct CASE {
    int family;
    std::vector<unsigned> pclks;
  };
  for (const CASE& c : {CASE{48, {80, 81}}, CASE{7, {80, 81}}, CASE{40, {81}}}) {
    SCOPED_TRACE(c.family);
    fresh();
    device(10, {}, {{80, 0, 2, 127, 49}, {81, 4, 2, 127, 49}, {82, 5, 2, 127, 48}}, c.family);
    std::vector<unsigned> got;
    for (const auto& [gid, index] : map().get_gid_to_pclk_map()) got.push_back(gid);
    EXPECT_EQ(got, c.pclks);
  }
}

TEST_F(BromixMapsTest, MissingElementsAndRootAreReportedAndNotUsed) {
  basic().set_location_extent(DEV_LOCATION_X, 10);
  FABGEN3_BROMIX_RBA_COORD_MAP m(&basic(), &die_info(), nullptr);
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"elem_desc != NULL", "m_dirt != NULL", "elem_desc != NULL", "m_dirt != NULL"}));
  EXPECT_EQ(m.get_num_lvds_plls(), 0u);
  EXPECT_TRUE(m.get_sw_entry_vector().empty());
}

// ================================================================ section ids and sorting

TEST_F(BromixMapsTest, SectionIdsCutTheDieInSixthsForRbaRowsAndFifthsForDevicePlls) {
  struct CASE {
    int extent;
    int x;
    int rba_section;
    int device_section;
  };
  const CASE cases[] = {
      {61, 9, 1, 1},  {61, 10, 2, 1}, {61, 11, 2, 1}, {61, 12, 2, 2}, {61, 47, 2, 2}, {61, 48, 2, 3},
      {61, 49, 2, 3}, {61, 50, 3, 3}, {61, 60, 3, 3}, {1, 0, 3, 3},   {1, 5, 3, 3},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE("extent " + std::to_string(c.extent) + ", x " + std::to_string(c.x));
    basic().set_location_extent(DEV_LOCATION_X, c.extent);
    const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY rba(&basic(), 0, 0, c.x, 0, 0, 0, block(LVDS));
    const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY dev(&basic(), c.x, 0, 1, block(LVDS));
    EXPECT_EQ(rba.get_section_id(), c.rba_section);
    EXPECT_EQ(dev.get_section_id(), c.device_section);
    EXPECT_EQ(rba.get_gid(), DEV_ILLEGAL_GLOBAL_ID);
  }
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixMapsTest, EntryWithoutAnXAxisOrAGidIsReported) {
  const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY dev(&basic(), 4, 0, DEV_ILLEGAL_GLOBAL_ID, block(LVDS));
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"loc_desc != NULL", ILLEGAL_GID}));
  EXPECT_EQ(dev.get_gid(), DEV_ILLEGAL_GLOBAL_ID);
}

TEST_F(BromixMapsTest, SortOrdersAreDescendingBySectionThenXYOrYX) {
  using TRIPLE = std::tuple<int, int, int>;  // section, x, y
  struct CASE {
    bool by_x;
    std::vector<TRIPLE> in, out;
  };
  const CASE cases[] = {
      {true, {{1, 0, 5}, {3, 60, 2}, {1, 0, 9}}, {{3, 60, 2}, {1, 0, 9}, {1, 0, 5}}},
      {false, {{1, 5, 3}, {1, 0, 7}, {1, 2, 7}}, {{1, 2, 7}, {1, 0, 7}, {1, 5, 3}}},
      {true, {{1, 5, 3}, {1, 0, 7}, {1, 2, 7}}, {{1, 5, 3}, {1, 2, 7}, {1, 0, 7}}},
      {false, {{2, 0, 0}, {3, 0, 0}, {1, 9, 9}}, {{3, 0, 0}, {2, 0, 0}, {1, 9, 9}}},
  };
  basic().set_location_extent(DEV_LOCATION_X, 100);
  for (const CASE& c : cases) {
    std::vector<FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY> entries;
    for (const TRIPLE& t : c.in) {
      entries.emplace_back(&basic(), std::get<1>(t), std::get<2>(t), 1, block(LVDS));
      entries.back().set_section_id(std::get<0>(t));
    }
    std::vector<const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY*> sorted;
    for (const auto& e : entries) sorted.push_back(&e);
    std::sort(sorted.begin(), sorted.end(),
              c.by_x ? fabgen3_compare_rba_coord_map_entry_by_sec_x_y : fabgen3_compare_rba_coord_map_entry_by_sec_y_x);
    std::vector<TRIPLE> out;
    for (const auto* e : sorted) out.emplace_back(e->get_section_id(), e->get_x(), e->get_y());
    EXPECT_EQ(out, c.out);
  }
}

// ================================================================ pairing

// Three PLLs on a die of X extent 61: two LVDS PLLs on the left and right edges and one
// general PLL in the middle. The RBA rows come in another order; the pairing follows the
// sort, and data type 8 of each kind comes from its first sorted pair.
TEST_F(BromixMapsTest, ThreePllsArePairedBySortOrder) {
  device(61, {{60, 0, 10, 0, 31}, {61, 30, 60, 0, 27}, {62, 60, 20, 0, 31}});
  rba_row(100, 1, 2, 11, 501, 11, LVDS);  // left edge (section 1)
  rba_row(101, 2, 31, 59, 502, 12, GENERAL);
  rba_row(102, 3, 58, 21, 503, 13, LVDS);  // right edge (section 3): first sorted
  new_die();
  CERR.clear_captured();
  map().process_pll_blocks(m_die.get(), true);
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  // Sorted right to left; each RBA entry took its partner's gid and place.
  EXPECT_EQ(rba_entries(), (std::vector<std::tuple<unsigned, int, int>>{{62, 60, 20}, {61, 30, 60}, {60, 0, 10}}));
  const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY* first = &map().get_rba_entry_vector()[0];
  EXPECT_EQ(std::make_tuple(first->get_rba_col(), first->get_rba_row(), first->get_block_data_3()),
            std::make_tuple(102, 3, 503u));
  // LVDS index 1 is gid 62, index 0 gid 60.
  EXPECT_EQ(block_data(LVDS, 3), (std::vector<int>{501, 503}));
  EXPECT_EQ(block_data(LVDS, 8), (std::vector<int>{13}));
  EXPECT_EQ(block_data(GENERAL, 3), (std::vector<int>{502}));
  EXPECT_EQ(block_data(GENERAL, 8), (std::vector<int>{12}));
  EXPECT_TRUE(log().empty());
}

TEST_F(BromixMapsTest, PairingChecksAndWhatAFaultyPairFiles) {
  struct CASE {
    const char* name;
    std::vector<AT> plls;
    std::vector<std::tuple<int, int, unsigned, unsigned, int>> rows;  // x, y, v5, v6, block type
    std::vector<std::string> reports;
    std::vector<int> lvds_3, lvds_8;
  };
  const std::string SIZE = "rba_entry_vector.size() == sw_entry_vector.size()";
  const std::string TYPE = "rba_entry_vector[i]->get_block_type() == sw_entry_vector[i]->get_block_type()";
  const std::string SECTION = "rba_entry_vector[i]->get_section_id() == sw_entry_vector[i]->get_section_id()";
  const CASE cases[] = {
      {"no PLLs, no rows", {}, {}, {}, {}, {-1}},
      {"PLLs but no rows", {{60, 0, 1, 0, 31}}, {}, {SIZE}, {-1}, {-1}},
      {"more rows than PLLs: pairs up to the shorter list",
       {{60, 0, 1, 0, 31}},
       {{9, 1, 7, 70, LVDS}, {0, 1, 5, 50, LVDS}},
       {SIZE},
       {7},
       {70}},
      {"block types disagree: filed by the row's type, at the partner's index",
       {{60, 0, 1, 0, 31}, {61, 0, 2, 0, 27}},
       {{0, 2, 7, 70, LVDS}, {0, 1, 5, 50, LVDS}},
       {TYPE},
       {5},
       {70}},
      {"sections disagree: the pair still files", {{60, 0, 1, 0, 31}}, {{55, 1, 7, 70, LVDS}}, {SECTION}, {7}, {70}},
      {"an unknown kind has no PLL index: its pair files nothing, data 8 from the next",
       {{60, 0, 1, 0, 31}, {61, 0, 2, 0, 9}},
       {{0, 2, 7, 70, LVDS}, {0, 1, 5, 50, LVDS}},
       {TYPE, "Unknow PLL type"},
       {5},
       {50}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    device(61, c.plls);
    for (const auto& [x, y, v5, v6, type] : c.rows) rba_row(0, 0, x, y, v5, v6, type);
    new_die();
    MSG_INTERNAL_ERROR::clear_reports();
    map().process_pll_blocks(m_die.get(), true);
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_EQ(block_data(LVDS, 3), c.lvds_3);
    EXPECT_EQ(block_data(LVDS, 8), c.lvds_8);
  }
}

TEST_F(BromixMapsTest, SorvikSortingMovesMiddleRowsToTheLeftSection) {
  device(61, {});
  rba_row(0, 0, 5, 0, 0, 0, LVDS);
  rba_row(0, 0, 30, 0, 0, 0, LVDS);
  rba_row(0, 0, 55, 0, 0, 0, LVDS);
  map().do_special_sorvik_sorting();
  std::vector<int> sections;
  for (const auto& e : map().get_rba_entry_vector()) sections.push_back(e.get_section_id());
  EXPECT_EQ(sections, (std::vector<int>{1, 1, 3}));
}

// ================================================================ lookups

TEST_F(BromixMapsTest, PllIndexLookups) {
  device(10, {{60, 0, 1, 0, 31}, {61, 5, 9, 0, 27}, {62, 9, 1, 0, 31}, {63, 3, 3, 0, 8}});
  FABGEN3_BROMIX_RBA_COORD_MAP& m = map();
  MSG_INTERNAL_ERROR::clear_reports();
  struct CASE {
    unsigned gid;
    int index;
    std::vector<std::string> reports;
  };
  const CASE by_gid[] = {
      {62, 1, {}},
      {61, 0, {}},
      {DEV_ILLEGAL_GLOBAL_ID, -1, {}},
      {63, -1, {"Unknow PLL type"}},
      {999, -1, {"Unknow PLL type"}},
  };
  for (const CASE& c : by_gid) {
    SCOPED_TRACE(c.gid);
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(m.calculate_pll_index_from_gid(c.gid), c.index);
    EXPECT_EQ(report_texts(), c.reports);
  }
  // By instance number; an instance the die lacks has no gid.
  EXPECT_EQ(m.calculate_pll_index(2u), 1);
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_EQ(m.calculate_pll_index(7u), -1);
  EXPECT_EQ(report_texts(), std::vector<std::string>{ILLEGAL_GID});
  // By the line's place: no PLL there answers -1 without a report.
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&basic(), &die_info(), 0, 0, 0);
  MSG_INTERNAL_ERROR::clear_reports();
  parser.set_x(9);
  parser.set_y(1);
  EXPECT_EQ(m.calculate_pll_index(static_cast<FABGEN_JEV_RBA_LINE_PARSER*>(&parser)), 1);
  parser.set_x(4);
  EXPECT_EQ(m.calculate_pll_index(static_cast<FABGEN_JEV_RBA_LINE_PARSER*>(&parser)), -1);
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixMapsTest, AGidOfTheRightKindMissingFromTheNumberingAnswersZero) {
  device(10, {{60, 0, 1, 0, 31}});
  add(static_cast<DEV_ELEMENT_ENUM>(51), {{77, 0, 0, 0, 27}});  // kind 27, but not a PLL
  EXPECT_EQ(map().calculate_pll_index_from_gid(77), 0);
  EXPECT_EQ(map().get_gid_to_regular_pll_index_map().count(77), 1u);
}

TEST_F(BromixMapsTest, PclkIndexAtAPlace) {
  device(10, {}, {{70, 2, 3, 127, 49}, {71, 4, 3, 127, 49}, {72, 6, 3, 127, 11}, {73, 8, 3, 0, 49}});
  FABGEN3_BROMIX_RBA_COORD_MAP& m = map();
  EXPECT_EQ(m.calculate_pclk_index(4, 3), 1u);
  EXPECT_EQ(m.calculate_pclk_index(2, 3), 0u);
  EXPECT_EQ(m.calculate_pclk_index(6, 3), 0u) << "not a PCLK";
  EXPECT_EQ(m.calculate_pclk_index(8, 3), 0u) << "not at Z 127";
  EXPECT_EQ(m.calculate_pclk_index(9, 9), 0u) << "nothing there";
  EXPECT_TRUE(report_texts().empty());
  // Misses leave the numbering as built: its size is the PCLK count.
  EXPECT_EQ(m.get_gid_to_pclk_map(), (MEM_MAP<uint32_t, uint32_t>{{70, 0}, {71, 1}, {73, 2}}));
}

// On SORVIK a kind-49 buffer at X 0 is no PCLK: looking it up answers 0 and adds no PCLK.
TEST_F(BromixMapsTest, SorvikPclkLookupAtX0AddsNoPclk) {
  device(10, {}, {{80, 0, 3, 127, 49}, {81, 4, 3, 127, 49}}, 40);
  FABGEN3_BROMIX_RBA_COORD_MAP& m = map();
  EXPECT_EQ(m.calculate_pclk_index(0, 3), 0u);
  EXPECT_EQ(m.calculate_pclk_index(0, 3), 0u);
  EXPECT_EQ(m.calculate_pclk_index(4, 3), 0u);
  EXPECT_EQ(m.get_gid_to_pclk_map(), (MEM_MAP<uint32_t, uint32_t>{{81, 0}}));
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixMapsTest, LookupsWithoutTheirElementReportAndAnswerTheirMiss) {
  basic().set_location_extent(DEV_LOCATION_X, 10);
  FABGEN3_BROMIX_RBA_COORD_MAP m(&basic(), &die_info(), &root());
  MSG_INTERNAL_ERROR::clear_reports();
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&basic(), &die_info(), 0, 0, 0);
  EXPECT_EQ(m.calculate_pll_index(0u), -1);
  EXPECT_EQ(m.calculate_pll_index(static_cast<FABGEN_JEV_RBA_LINE_PARSER*>(&parser)), -1);
  EXPECT_EQ(m.calculate_pclk_index(0, 0), 0u);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"elem_desc != NULL", "elem != NULL", "elem != NULL"}));
}

// The scan of a function name: row and column counted from 0, and the reports on the way.
TEST_F(BromixMapsTest, FunctionNameScan) {
  const std::string NO_P = "temp != STL_STRING::npos";
  const std::string NO_R = "row_start != STL_STRING::npos";
  const std::string NO_C = "col_start != STL_STRING::npos";
  const std::string R_DIGIT = "isdigit(func_name[row_start])";
  const std::string C_DIGIT = "isdigit(func_name[col_start])";
  const std::string FOUR = "count < 4";
  struct CASE {
    const char* name;
    int row, col;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"LRPLL_R12C3_X", 11, 2, {}},
      {"XPLLR1C1", 0, 0, {}},
      {"IOREG_DPA7_PR4C10", 3, 9, {}},  // the R of IOREG stands before the P
      {"PC5R7", 6, 4, {}},              // the letters in either order
      {"PR1234C1", 1233, 0, {FOUR}},
      {"PR12345C1", 12344, 0, {FOUR, FOUR}},
      {"PR2C1234", 1, 1233, {FOUR}},
      {"PR", -1, -1, {NO_C, R_DIGIT, C_DIGIT}},  // R is the last character: row 0
      {"PRXC9", -1, 8, {R_DIGIT}},
      {"NAME", -1, -1, {NO_P, NO_R, NO_C, R_DIGIT, C_DIGIT}},
      {"12R3", 11, 11, {NO_P, NO_R, NO_C}},  // no P: digits from the name's start
      {"", -1, -1, {NO_P, NO_R, NO_C, R_DIGIT, C_DIGIT}},
      // Read whole: a number too large for an int is the largest, never wrapped to row 1.
      {"PR4294967297C1", 2147483646, 0, {FOUR, FOUR, FOUR, FOUR, FOUR, FOUR, FOUR}},
      {"PR\xB2"
       "C1",
       -1,
       0,
       {R_DIGIT}},  // a byte above 127 is no digit
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    MSG_INTERNAL_ERROR::clear_reports();
    int32_t row = 99, col = 99;
    fabgen3_scan_rba_func_name(c.name, &row, &col);
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(col, c.col);
    EXPECT_EQ(report_texts(), c.reports);
  }
}

TEST_F(BromixMapsTest, LeimPllIndexFindsTheFirstPairedRowAtTheNamedPlace) {
  device(61, {{60, 0, 10, 0, 31}, {61, 60, 20, 0, 31}});
  rba_row(2, 11, 2, 11, 0, 0, LVDS);   // RBA column 2, row 11: R12C3 in a name
  rba_row(2, 11, 58, 21, 0, 0, LVDS);  // same RBA place: sorted first, so it wins
  MSG_INTERNAL_ERROR::clear_reports();
  // Before the pairing the row has no gid yet.
  EXPECT_EQ(map().calculate_leim_pll_index("LRPLL_R12C3"), -1);
  EXPECT_EQ(report_texts(), std::vector<std::string>{ILLEGAL_GID});
  new_die();
  map().process_pll_blocks(m_die.get(), true);
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_EQ(map().calculate_leim_pll_index("LRPLL_R12C3"), 1) << "gid 61, LVDS index 1";
  EXPECT_EQ(map().calculate_leim_pll_index("TBPLL_R1C1"), -1);
  EXPECT_EQ(report_texts(), std::vector<std::string>{ILLEGAL_GID});
}

// ================================================================ address map

class BromixAddressMapTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_basic.set_location_extent(DEV_LOCATION_X, 10);
    m_basic.set_location_extent(DEV_LOCATION_Y, 8);
  }
  // Whether the block is found, and its tag, x and y (or the sentinels when not).
  std::tuple<bool, std::string, unsigned, unsigned> get(const FABGEN3_BROMIX_ADDRESS_MAP& map, unsigned col,
                                                        unsigned row) {
    std::string tag = "untouched";
    unsigned x = 777, y = 888;
    const bool found = map.get(col, row, &tag, &x, &y);
    return {found, tag, x, y};
  }

  DEV_BASIC_INFO m_basic;
  DEV_STANDIN_DIE_INFO m_die_info;
};

TEST_F(BromixAddressMapTest, RowsAreKeptTurnedOverAgainstTheLargestXAndY) {
  FABGEN3_BROMIX_ADDRESS_MAP map(&m_basic, &m_die_info, nullptr);
  EXPECT_EQ(map.get_max_x(), 9);
  EXPECT_EQ(map.get_max_y(), 7);
  map.store(2, 3, "T", 4, 5);
  map.store(0, 0, "ORIGIN", 9, 7);
  map.store(9, 7, "FAR", 0, 0);
  using GOT = std::tuple<bool, std::string, unsigned, unsigned>;
  EXPECT_EQ(get(map, 7, 4), (GOT{true, "T", 5, 2}));
  EXPECT_EQ(get(map, 2, 3), (GOT{false, "untouched", 777, 888})) << "the table's own frame misses";
  EXPECT_EQ(get(map, 9, 7), (GOT{true, "ORIGIN", 0, 0}));
  EXPECT_EQ(get(map, 0, 0), (GOT{true, "FAR", 9, 7}));
  EXPECT_EQ(map.size(), 3u);
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixAddressMapTest, ALaterRowWithTheSameKeyReplacesTheEarlier) {
  FABGEN3_BROMIX_ADDRESS_MAP map(&m_basic, &m_die_info, nullptr);
  map.store(2, 3, "FIRST", 4, 5);
  map.store(2, 3, "SECOND", 1, 1);
  EXPECT_EQ(get(map, 7, 4), std::make_tuple(true, std::string("SECOND"), 8u, 6u));
  EXPECT_EQ(map.size(), 1u);
}

TEST_F(BromixAddressMapTest, NullOutputsOnlyAnswerWhetherTheBlockIsThere) {
  FABGEN3_BROMIX_ADDRESS_MAP map(&m_basic, &m_die_info, nullptr);
  EXPECT_FALSE(map.get(7, 4, nullptr, nullptr, nullptr)) << "empty map";
  map.store(2, 3, "T", 4, 5);
  EXPECT_TRUE(map.get(7, 4, nullptr, nullptr, nullptr));
  unsigned y = 0;
  EXPECT_TRUE(map.get(7, 4, nullptr, nullptr, &y));
  EXPECT_EQ(y, 2u);
}

TEST_F(BromixAddressMapTest, KeysPackTheColumnBelowTheRow) {
  EXPECT_EQ(FABGEN3_BROMIX_ADDRESS_MAP::make_key(3, 2), 3u + (2u << 16));
  EXPECT_EQ(FABGEN3_BROMIX_ADDRESS_MAP::make_key(65536, 5), FABGEN3_BROMIX_ADDRESS_MAP::make_key(0, 6));
  EXPECT_EQ(FABGEN3_BROMIX_ADDRESS_MAP::make_key(0, 65536), 0u) << "row bits above the sixteenth are lost";
}

TEST_F(BromixAddressMapTest, TheParserFormAsksWithTheLinesXAndY) {
  FABGEN3_BROMIX_ADDRESS_MAP map(&m_basic, &m_die_info, nullptr);
  map.store(2, 3, "T", 4, 5);
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&m_basic, &m_die_info, 0, 0, 0);
  parser.set_x(7);
  parser.set_y(4);
  std::string tag;
  unsigned x = 0, y = 0;
  EXPECT_TRUE(map.get(&parser, &tag, &x, &y));
  EXPECT_EQ(std::make_tuple(tag, x, y), std::make_tuple(std::string("T"), 5u, 2u));
  parser.set_x(4);
  EXPECT_FALSE(map.get(&parser, nullptr, nullptr, nullptr));
}

// Files read one after another through one map: each clear() forgets every row of the file
// before, however many it had, and the answers match a plain map of the same rows.
TEST_F(BromixAddressMapTest, FilesReadInTurnAnswerOnlyTheirOwnRows) {
  FABGEN3_BROMIX_ADDRESS_MAP map(&m_basic, &m_die_info, nullptr);
  struct FILE_ROWS {
    unsigned rows;  // rows stored, some keys repeated
    unsigned seed;
  };
  // Growing, shrinking and growing again, past the first table's size.
  const std::vector<FILE_ROWS> files = {{3, 1}, {300, 2}, {5, 3}, {0, 4}, {700, 5}, {40, 6}};
  for (const FILE_ROWS& f : files) {
    map.clear();
    std::map<std::pair<unsigned, unsigned>, std::tuple<std::string, unsigned, unsigned>> model;
    unsigned v = f.seed;
    for (unsigned i = 0; i < f.rows; ++i) {
      v = v * 1103515245u + 12345u;
      // Columns and rows past the die's extent too: their turned keys wrap.
      const unsigned col = (v >> 8) % 40, row = (v >> 16) % 30, x = i % 10, y = (i / 10) % 8;
      const std::string tag = "TAG_OF_SOME_LENGTH_" + std::to_string(f.seed) + "_" + std::to_string(i);
      map.store(col, row, tag, x, y);
      model[{9u - col, 7u - row}] = std::make_tuple(tag, 9u - x, 7u - y);
    }
    EXPECT_EQ(map.size(), model.size()) << "file " << f.seed;
    for (unsigned col = 0; col < 40; ++col)
      for (unsigned row = 0; row < 30; ++row) {
        const unsigned c = 9u - col, r = 7u - row;
        const auto it = model.find({c, r});
        const auto got = get(map, c, r);
        if (it == model.end())
          EXPECT_EQ(got, std::make_tuple(false, std::string("untouched"), 777u, 888u)) << c << "," << r;
        else
          EXPECT_EQ(got, std::tuple_cat(std::make_tuple(true), it->second)) << c << "," << r;
      }
  }
  map.clear();
  EXPECT_EQ(map.size(), 0u);
  EXPECT_FALSE(map.get(7, 4, nullptr, nullptr, nullptr));
}

TEST_F(BromixAddressMapTest, ADieWithoutItsAxesIsReported) {
  DEV_BASIC_INFO bare;
  FABGEN3_BROMIX_ADDRESS_MAP map(&bare, &m_die_info, nullptr);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"loc_desc != NULL", "loc_desc != NULL"}));
  // With no axis the turned-over frame is that of a die without places: nothing breaks.
  map.store(1, 1, "T", 1, 1);
  EXPECT_EQ(map.size(), 1u);
}

}  // namespace
