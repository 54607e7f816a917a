// The BROMIX clocks builder (shared with SORVIK and MOLTA): construction (family switches,
// QCLK clusters, GCLK edge offsets, the clock-buffer scan and the clock-buffer tables), the
// clock-buffer, QCLK-cluster and core-input indexes, the "$TABLES" core inputs, the
// clock-buffer interface lines and their fill-in, the clock groups, and the clock-spine
// "$CRAM" and "$CFF" readers. Devices are built in code; each family's builder is reached as
// its family builder makes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "bromix_class_rig.h"

namespace {

using namespace bromix_class_rig;
using S = std::vector<std::string>;
using V = std::vector<int>;

const char* const CLOCKS = "db/fabgen3/fabgen3_bromix_clocks";
const char* const FILL_IN = "db/fabgen3/fabgen3_bromix_io_fill_in";
const std::string NEW_FAMILY = "Add the new family suport here";
constexpr int GCLK = 74;
constexpr int QCLK = 76;

class BromixClocksTest : public BROMIX_CLASS_RIG {
 protected:
  // A die of 21 x 41 (largest x 20, largest y 40: q = 10 rows) with `gclks` GCLK and
  // `qclks` QCLK networks and the buffers given; with `fill_qclks`, a QCLK buffer at (20, 22)
  // for every QCLK network, so that each network has its buffer.
  void device(unsigned gclks, unsigned qclks, const std::vector<CLKBUF_AT>& buffers = {}, bool fill_qclks = true) {
    add_clock_elements(gclks, qclks);
    for (const CLKBUF_AT& b : buffers) add_clkbuf(b);
    if (!fill_qclks) return;
    for (unsigned n = 0; n < qclks; ++n) add_clkbuf({30000 + n, 20, 22, static_cast<int>(n), 48, static_cast<int>(n)});
  }
  FABGEN3_BROMIX_CLOCKS_BUILDER& build() {
    make_builders();
    return *clocks();
  }
  S clock_reports() { return reports_of(CLOCKS); }
};

// ================================================================ construction

TEST_F(BromixClocksTest, FamilySwitchesFollowTheFamilyNumber) {
  struct CASE {
    int family;
    bool upper, lower, rewrite;
    bool reported;
  };
  const CASE cases[] = {
      {48, true, false, false, false}, {7, true, false, false, false},  {47, true, false, false, false},
      {29, true, false, false, false}, {30, true, false, false, false}, {40, false, true, true, false},
      {12, true, false, false, true},  {49, true, false, false, true},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.family);
    TearDown();
    SetUp();
    set_family(c.family);
    device(0, 64);
    const FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
    EXPECT_EQ(
        std::make_tuple(b.m_swap_upper_qclk_index_ranges, b.m_swap_lower_qclk_index_ranges, b.m_rewrite_corein_names),
        std::make_tuple(c.upper, c.lower, c.rewrite));
    EXPECT_EQ(clock_reports(), c.reported ? S{NEW_FAMILY} : S{});
    EXPECT_EQ(b.get_clkmux_location(nullptr), 0u);
  }
}

TEST_F(BromixClocksTest, QclkCountGivesTheClusters) {
  const std::tuple<unsigned, unsigned, bool> cases[] = {
      {48, 4, false}, {64, 4, false}, {88, 8, false}, {56, 0, true}, {0, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::get<0>(c));
    TearDown();
    SetUp();
    device(0, std::get<0>(c));
    const FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
    EXPECT_EQ(b.m_num_qclk_clusters, std::get<1>(c));
    EXPECT_EQ(b.m_num_qclks, std::get<0>(c));
    EXPECT_EQ(count_reports_of("Invalid number of QCLKs in device."), std::get<2>(c) ? 1 : 0);
    EXPECT_EQ(b.m_qclk_corein_mapping.size(), std::get<0>(c));
    for (const auto& list : b.m_qclk_corein_mapping) EXPECT_TRUE(list.empty());
  }
}

TEST_F(BromixClocksTest, GclkOffsetsRunLeftBottomRightTop) {
  // (left, bottom, right, top) buffers -> (left, bottom, right, top) offsets.
  const std::tuple<std::vector<int>, std::vector<unsigned>> cases[] = {
      {{4, 4, 4, 4}, {0, 4, 8, 12}},
      {{2, 3, 5, 6}, {0, 2, 5, 10}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    const std::vector<int>& n = std::get<0>(c);
    std::vector<CLKBUF_AT> buffers;
    unsigned gid = 500;
    int network = 0;
    for (int k = 0; k < n[0]; ++k) buffers.push_back({gid++, 0, 5, k, 45, network++});
    for (int k = 0; k < n[1]; ++k) buffers.push_back({gid++, 7, 0, k, 45, network++});
    for (int k = 0; k < n[2]; ++k) buffers.push_back({gid++, 20, 5, k, 45, network++});
    for (int k = 0; k < n[3]; ++k) buffers.push_back({gid++, 7, 40, k, 45, network++});
    device(static_cast<unsigned>(network), 64, buffers);
    const FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
    EXPECT_EQ((std::vector<unsigned>{b.m_gclk_left_offset, b.m_gclk_bottom_offset, b.m_gclk_right_offset,
                                     b.m_gclk_top_offset}),
              std::get<1>(c));
    EXPECT_EQ((std::vector<unsigned>{b.m_num_left_gclks, b.m_num_bottom_gclks, b.m_num_right_gclks, b.m_num_top_gclks}),
              (std::vector<unsigned>(n.begin(), n.end())));
    EXPECT_EQ(b.m_gclk_corein_mapping.size(), static_cast<std::size_t>(network));
    EXPECT_EQ(clock_reports(), S{});
  }
}

TEST_F(BromixClocksTest, MissingDescriptionsAreReportedAndCountNothing) {
  // No extents, no clock elements.
  m_device = std::make_unique<FABGEN_DEVICE>();
  set_family(48);
  const FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
  EXPECT_EQ(clock_reports(),
            (S{"elem_desc != NULL", "elem_desc != NULL", "loc_desc != NULL", "loc_desc != NULL", "elem_desc != NULL",
               "Invalid number of QCLKs in device.", "elem_desc != NULL", "elem_desc != NULL"}));
  EXPECT_EQ(std::make_tuple(b.m_num_gclks, b.m_num_qclks, b.m_num_qclk_clusters), std::make_tuple(0u, 0u, 0u));
}

TEST_F(BromixClocksTest, ScanCountsEdgesAndKeepsTheSmallestQclkZ) {
  device(4, 64,
         {
             {500, 0, 0, 0, 45, 0},     // left (x first)
             {501, 20, 0, 0, 45, 1},    // right
             {502, 5, 40, 0, 45, 2},    // top
             {503, 5, 7, 0, 45, 3},     // inside: counted nowhere
             {510, 0, 1, 3, 48, -1},    // corner QCLKs: reported, still entered
             {511, 0, 39, 0, 48, -1},   //
             {512, 20, 1, 0, 48, -1},   //
             {513, 20, 39, 0, 48, -1},  //
             {514, 0, 0, 0, 48, -1},    // accepted
             {515, 20, 9, 7, 48, -1},   // z 7, 5, 6 at one place: 5
             {516, 20, 9, 5, 48, -1},   //
             {517, 20, 9, 6, 48, -1},   //
             {518, 0, 10, 2, 48, -1},   //
             {519, 7, 7, 1, 48, -1},    // no edge: reported, still entered
             {520, 3, 3, 0, 47, -1},    // no groups of their own: no report anywhere
             {521, 3, 3, 1, 49, -1},    //
             {522, 3, 3, 2, 189, -1},   //
             {523, 3, 3, 3, 194, -1},   //
             {524, 3, 3, 4, 208, -1},   //
             {525, 3, 3, 5, 211, -1},   //
             {526, 0, 12, 0, 46, -1},   // unknown
             {527, 0, 13, 0, -1, -1},   // no physical implementation
         },
         false);
  const FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
  EXPECT_EQ((std::vector<unsigned>{b.m_num_left_gclks, b.m_num_bottom_gclks, b.m_num_right_gclks, b.m_num_top_gclks}),
            (std::vector<unsigned>{1, 0, 1, 1}));
  const auto min_z = [&b](uint32_t x, uint32_t y) {
    const auto it = b.m_qclk_location_min_z_map.find((static_cast<uint64_t>(x) << 32) | y);
    return it == b.m_qclk_location_min_z_map.end() ? -1 : static_cast<int>(it->second);
  };
  EXPECT_EQ((V{min_z(0, 1), min_z(0, 39), min_z(20, 1), min_z(20, 39), min_z(0, 0), min_z(20, 9), min_z(0, 10),
               min_z(7, 7), min_z(3, 3)}),
            (V{3, 0, 0, 0, 0, 5, 2, 1, -1}));
  // The scan's reports come first; the tables report what the buffers lack afterwards.
  const S reports = clock_reports();
  const S scan(reports.begin(), reports.begin() + 8);
  EXPECT_EQ(scan, (S{"Invalid GCLK location.", "Corner QCLKs not yet supported.", "Corner QCLKs not yet supported.",
                     "Corner QCLKs not yet supported.", "Corner QCLKs not yet supported.", "Invalid QCLK location.",
                     "unknown Bromix clock buffer physical implementation",
                     "die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_clkbuf_type)"}));
}

TEST_F(BromixClocksTest, TablesListGidsByNetworkIndexUnderNode23) {
  // GCLKs with network indices 2, 0, 3, 1; two QCLKs share index 0 (the smaller gid is
  // listed); QCLK index 2 has no buffer.
  device(4, 3,
         {{600, 0, 5, 0, 45, 2},
          {601, 0, 5, 1, 45, 0},
          {602, 0, 5, 2, 45, 3},
          {603, 0, 5, 3, 45, 1},
          {611, 0, 6, 0, 48, 0},
          {610, 0, 6, 1, 48, 0},
          {612, 0, 6, 2, 48, 1},
          {613, 0, 6, 3, 48, 7}},  // beyond the networks: in the map, in no table entry
         false);
  // A node of type 23 is there already: both tables go under it.
  ASMDB_DIRT_INNER* existing = MEM_NEW("TEST", "tests/bromix_clocks_test", ASMDB_DIRT_INNER, ASMDB_DIRT_TYPE(23));
  m_device->dirt->add_child(existing);
  const FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
  std::vector<const ASMDB_DIRT*> top;
  m_device->dirt->get_children(top);
  int nodes_23 = 0;
  for (const ASMDB_DIRT* n : top) nodes_23 += n->get_type() == 23;
  EXPECT_EQ(nodes_23, 1);
  std::vector<const ASMDB_DIRT*> tables;
  existing->get_children(tables);
  std::vector<std::pair<int, std::vector<unsigned>>> found;
  for (const ASMDB_DIRT* t : tables)
    if (t->get_type() == GCLK || t->get_type() == QCLK)
      found.emplace_back(t->get_type(), t->get_integer()->get_values());
  EXPECT_EQ(found, (std::vector<std::pair<int, std::vector<unsigned>>>{{GCLK, {601, 603, 600, 602}},
                                                                       {QCLK, {610, 612, NONE}}}));
  EXPECT_EQ(b.m_gid_to_qclk_index_map.size(), 4u);
  EXPECT_EQ(count_reports_of("iter != gid_map.end()"), 1);
}

TEST_F(BromixClocksTest, EmptyKindsStillGetTheirTables) {
  device(0, 0);
  build();
  const ASMDB_DIRT* node = m_device->dirt->get_child(ASMDB_DIRT_TYPE(23));
  ASSERT_NE(node, nullptr);
  std::vector<const ASMDB_DIRT*> tables;
  node->get_children(tables);
  V types;
  for (const ASMDB_DIRT* t : tables) types.push_back(t->get_type());
  EXPECT_NE(std::find(types.begin(), types.end(), GCLK), types.end());
  EXPECT_LT(std::find(types.begin(), types.end(), GCLK), std::find(types.begin(), types.end(), QCLK));
  EXPECT_EQ(node->get_child(ASMDB_DIRT_TYPE(QCLK))->get_length(), 0u);
}

// ================================================================ indexes

TEST_F(BromixClocksTest, EdgeRuleGivesTheCluster) {
  device(0, 88);
  const FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
  clear_reports();
  const std::tuple<uint32_t, uint32_t, int> cases[] = {
      {0, 9, 4},   {0, 10, 0}, {0, 30, 0}, {0, 31, 7}, {20, 5, 5},  {20, 35, 6},
      {20, 20, 2}, {7, 0, 1},  {7, 40, 3}, {0, 0, 4},  {20, 40, 6}, {7, 12, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(b.get_qclk_cluster_index(std::get<0>(c), std::get<1>(c)), std::get<2>(c))
        << std::get<0>(c) << "," << std::get<1>(c);
  EXPECT_EQ(clock_reports(), S{"Invalid clkbuf location."});
}

TEST_F(BromixClocksTest, ShortDieHasNoCornerClusters) {
  set_extents(21, 4);  // largest y 3: q = 0
  device(0, 88);
  const FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
  EXPECT_EQ((V{b.get_qclk_cluster_index(0, 0), b.get_qclk_cluster_index(0, 3), b.get_qclk_cluster_index(20, 0),
               b.get_qclk_cluster_index(20, 3), b.get_qclk_cluster_index(5, 3)}),
            (V{0, 0, 2, 2, 3}));
}

TEST_F(BromixClocksTest, OtherFamilyReportsAndUsesTheEdgeRule) {
  set_family(12);
  device(0, 64);
  const FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
  clear_reports();
  EXPECT_EQ(b.get_qclk_cluster_index(20, 5), 5);
  EXPECT_EQ(clock_reports(), S{NEW_FAMILY});
}

// The MOLTA cluster table: entries below node 29 / 65, each (row, column, row, column).
TEST_F(BromixClocksTest, MoltaTableGivesTheFirstMatchingEntry) {
  set_family(47);
  device(0, 64);
  ASMDB_DIRT_INNER* parent = MEM_NEW("TEST", "tests/bromix_clocks_test", ASMDB_DIRT_INNER, ASMDB_DIRT_TYPE(29));
  ASMDB_DIRT_INNER* table = MEM_NEW("TEST", "tests/bromix_clocks_test", ASMDB_DIRT_INNER, ASMDB_DIRT_TYPE(65));
  const std::vector<std::vector<unsigned>> entries = {{1, 0, 2, 0},  {3, 20, 4, 20}, {0, 5, 0, 6},
                                                      {9, 9, 40, 7}, {8, 8, 8, 8},   {9, 9, 8, 8}};
  for (const auto& e : entries) {
    ASMDB_DIRT_INTEGER* leaf = MEM_NEW("TEST", "tests/bromix_clocks_test", ASMDB_DIRT_INTEGER, ASMDB_DIRT_TYPE(0));
    for (unsigned v : e) leaf->add_value(v);
    table->add_child(leaf);
  }
  parent->add_child(table);
  m_device->dirt->add_child(parent);
  const FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
  clear_reports();
  // (x, y) -> cluster: first positions, second positions, two entries holding (8, 8): the first.
  const std::tuple<uint32_t, uint32_t, int> cases[] = {{0, 1, 0},  {0, 2, 0}, {20, 4, 1}, {6, 0, 2},
                                                       {7, 40, 3}, {8, 8, 4}, {9, 9, 3},  {5, 5, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(b.get_qclk_cluster_index(std::get<0>(c), std::get<1>(c)), std::get<2>(c))
        << std::get<0>(c) << "," << std::get<1>(c);
  EXPECT_EQ(clock_reports(), S{"It loks like the Block placement has changed. Tell brill to update the dirt "
                               "tables\nsw_row = 5, sw_col = 5"});
}

TEST_F(BromixClocksTest, MoltaWithoutTableReports) {
  for (const bool with_parent : {false, true}) {
    TearDown();
    SetUp();
    set_family(7);
    device(0, 64);
    if (with_parent)
      m_device->dirt->add_child(MEM_NEW("TEST", "tests/bromix_clocks_test", ASMDB_DIRT_INNER, ASMDB_DIRT_TYPE(29)));
    const FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
    clear_reports();
    EXPECT_EQ(b.get_qclk_cluster_index(0, 5), -1);
    EXPECT_EQ(b.calculate_corein_index(0, 5, 1, blk(QCLK)), NONE);
    EXPECT_EQ(clock_reports(),
              with_parent ? S(2, "qclk_dirt != NULL") : S(2, "Tell brill to add the dirt tables for this device"));
  }
}

TEST_F(BromixClocksTest, GclkIndexTestsTheRowFirst) {
  std::vector<CLKBUF_AT> buffers;
  // 2 left, 3 bottom, 4 right, 1 top: offsets 0, 2, 5, 9.
  const int per_edge[] = {2, 3, 4, 1};
  const int xs[] = {0, 7, 20, 7}, ys[] = {5, 0, 5, 40};
  unsigned gid = 700;
  int network = 0;
  for (int e = 0; e < 4; ++e)
    for (int k = 0; k < per_edge[e]; ++k) buffers.push_back({gid++, xs[e], ys[e], k, 45, network++});
  device(10, 64, buffers);
  const FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
  clear_reports();
  const std::tuple<uint32_t, uint32_t, uint32_t, uint32_t> cases[] = {
      {0, 0, 1, 3}, {20, 0, 0, 2}, {0, 40, 0, 9}, {20, 40, 0, 9}, {0, 5, 1, 1}, {20, 5, 3, 8}, {5, 5, 0, NONE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(b.calculate_clkbuf_index(std::get<0>(c), std::get<1>(c), std::get<2>(c), blk(GCLK)), std::get<3>(c));
    // A GCLK's core input is its clock-buffer index.
    EXPECT_EQ(b.calculate_corein_index(std::get<0>(c), std::get<1>(c), std::get<2>(c), blk(GCLK)), std::get<3>(c));
  }
  EXPECT_EQ(clock_reports(), S(2, "illegal GCLK location."));
  EXPECT_EQ(b.calculate_clkbuf_index(0, 5, 0, blk(75)), NONE);
  EXPECT_EQ(b.calculate_corein_index(0, 5, 0, blk(75)), NONE);
  EXPECT_EQ(reports_of(CLOCKS).back(), "Invalid clkbuf block type.");
  EXPECT_EQ(count_reports_of("Unsupported clkbuf block type."), 1);
}

// QCLK buffer z at (0, 20) carries network index `networks[z]`.
struct SWAP_CASE {
  int family;
  std::vector<int> networks;
  std::vector<uint32_t> indices;
};

TEST_F(BromixClocksTest, QclkIndicesSwapTheFamilysRanges) {
  const SWAP_CASE cases[] = {
      {48, {37, 38, 53, 54, 31, 64, 32, 43, 44, 63}, {43, 32, 63, 44, 31, 64, 38, 37, 54, 53}},
      {7, {37, 38}, {43, 32}},
      {40, {12, 23, 29, 30, 11, 36, 17, 18, 24, 35, 37}, {18, 17, 35, 24, 11, 36, 23, 12, 30, 29, 37}},
  };
  for (const SWAP_CASE& c : cases) {
    SCOPED_TRACE(c.family);
    TearDown();
    SetUp();
    set_family(c.family);
    std::vector<CLKBUF_AT> buffers;
    for (std::size_t z = 0; z < c.networks.size(); ++z)
      buffers.push_back({800 + static_cast<unsigned>(z), 0, 20, static_cast<int>(z) + 4, 48, c.networks[z]});
    device(0, 88, buffers, false);
    const FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
    std::vector<uint32_t> got;
    // z counts from the smallest z at the place (4).
    for (std::size_t z = 0; z < c.networks.size(); ++z)
      got.push_back(b.calculate_clkbuf_index(0, 20, static_cast<uint32_t>(z), blk(QCLK)));
    EXPECT_EQ(got, c.indices);
  }
}

TEST_F(BromixClocksTest, QclkLookupFailuresAnswerNoIndex) {
  device(0, 64, {{900, 0, 20, 2, 48, 5}, {901, 0, 20, 3, 47, -1}}, false);
  const FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
  clear_reports();
  EXPECT_EQ(b.calculate_clkbuf_index(0, 20, 0, blk(QCLK)), 5u);
  EXPECT_EQ(b.calculate_clkbuf_index(0, 21, 0, blk(QCLK)), NONE);  // no QCLK there
  EXPECT_EQ(b.calculate_clkbuf_index(0, 20, 2, blk(QCLK)), NONE);  // no buffer at z 4
  EXPECT_EQ(b.calculate_clkbuf_index(0, 20, 1, blk(QCLK)), NONE);  // a buffer that is no QCLK
  EXPECT_EQ(clock_reports(),
            (S{"illegal QCLK location.", "gid != DEV_ILLEGAL_GLOBAL_ID", "iter != m_gid_to_qclk_index_map.end()"}));
}

TEST_F(BromixClocksTest, CoreInputOfAQclkIsFourTimesItsClusterPlusZ) {
  device(0, 88);
  const FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
  clear_reports();
  EXPECT_EQ(b.calculate_corein_index(20, 5, 2, blk(QCLK)), 22u);  // cluster 5
  EXPECT_EQ(b.calculate_corein_index(0, 20, 3, blk(QCLK)), 3u);   // cluster 0
  EXPECT_EQ(b.calculate_corein_index(7, 12, 1, blk(QCLK)), NONE);
  EXPECT_EQ(clock_reports(), S{"Invalid clkbuf location."});
}

TEST_F(BromixClocksTest, LineFormReadsTheAddressMapWhenAsked) {
  device(4, 64, {{700, 0, 5, 0, 45, 0}, {701, 0, 5, 1, 45, 1}, {702, 7, 0, 0, 45, 2}});
  const FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
  map_block(9, 9, 7, 0);  // the line's (9, 9) is the bottom edge's block
  clear_reports();
  EXPECT_EQ(b.calculate_clkbuf_index(line_at(9, 9), 0, blk(GCLK), true), 2u);
  EXPECT_EQ(b.calculate_clkbuf_index(line_at(0, 5), 1, blk(GCLK), false), 1u);
  EXPECT_EQ(b.calculate_corein_index(line_at(0, 5), 1, blk(GCLK)), 1u);
  EXPECT_EQ(clock_reports(), S{});
  // A block the map lacks: the family builder reports, no index.
  EXPECT_EQ(b.calculate_clkbuf_index(line_at(0, 5), 1, blk(GCLK), true), NONE);
  EXPECT_EQ(reports_of("db/fabgen3/fabgen3_bromix"), S{"this->m_addr_map->get(rba_line_parser, NULL, out_x, out_y)"});
}

TEST_F(BromixClocksTest, LineFormWithoutFamilyBuilderReports) {
  set_family(29);  // no family builder: the clocks builder has no owner
  device(4, 64, {{700, 0, 5, 0, 45, 0}});
  const FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
  clear_reports();
  const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser = line_at(0, 5);
  EXPECT_EQ(b.calculate_clkbuf_index(parser, 0, blk(GCLK), true), NONE);
  EXPECT_EQ(b.calculate_clkbuf_index(parser, 0, blk(GCLK), false), 0u);
  EXPECT_EQ(clock_reports(), S(2, "Unified Builder Missing"));
}

// ================================================================ core inputs

TEST_F(BromixClocksTest, SorvikCutsTheSignalNameAtItsLastUnderscore) {
  struct CASE {
    int family;
    const char* before;
    std::vector<std::string> after;  // after each call with the same string
    uint32_t recorded;
  };
  const CASE cases[] = {
      {40, "QCLK5_T", {"QCLK5"}, 5},
      {40, "Q_CLK7", {"Q_CLK7"}, 7},
      {40, "SIG_3", {"SIG_3"}, 3},
      {40, "GCLK_A_B", {"GCLK_A", "GCLK"}, 0},
      {40, "CLK_9", {"CLK"}, 0},
      {48, "QCLK5_T", {"QCLK5_T"}, 0},
      {47, "GCLK_A_B", {"GCLK_A_B", "GCLK_A_B"}, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " family " + std::to_string(c.family));
    TearDown();
    SetUp();
    set_family(c.family);
    device(2, 64, {{700, 0, 5, 0, 45, 0}, {701, 0, 5, 1, 45, 1}});
    FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
    std::string name = c.before;
    std::string driver = "GCKDRV1";
    for (const std::string& expected : c.after) {
      b.handle_clkbuf_corein_input(0, 5, name, blk(GCLK), driver);
      EXPECT_EQ(name, expected);
    }
    EXPECT_EQ(driver, "GCKDRV1");
    EXPECT_EQ(b.m_gclk_corein_mapping[1].front(), c.recorded);
    EXPECT_EQ(b.m_gclk_corein_mapping[1].size(), c.after.size());
  }
}

TEST_F(BromixClocksTest, CoreInputsAppendInOrderWithRepeats) {
  device(2, 64, {{700, 7, 0, 0, 45, 0}, {701, 7, 0, 1, 45, 1}});
  FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
  clear_reports();
  std::string s1 = "GCLK4", s2 = "GCLK4", s3 = "QCLK9", d1 = "GCKDRV1", d2 = "QCKDRV3";
  b.handle_clkbuf_corein_input(7, 0, s1, blk(GCLK), d1);
  b.handle_clkbuf_corein_input(7, 0, s2, blk(GCLK), d1);
  b.handle_clkbuf_corein_input(20, 20, s3, blk(QCLK), d2);  // cluster 2, input 3
  EXPECT_EQ(b.m_gclk_corein_mapping[1], (MEM_VECTOR<uint32_t>{4, 4}));
  EXPECT_EQ(b.m_qclk_corein_mapping[11], (MEM_VECTOR<uint32_t>{9}));
  EXPECT_EQ(clock_reports(), S{});
}

TEST_F(BromixClocksTest, FaultyCoreInputsAppendNothing) {
  // The left edge's third GCLK buffer carries no network of the die's two.
  device(2, 48, {{700, 0, 5, 0, 45, 0}, {701, 0, 5, 1, 45, 1}, {702, 0, 5, 2, 45, 2}});
  FABGEN3_BROMIX_CLOCKS_BUILDER& b = build();
  clear_reports();
  struct CASE {
    uint32_t x, y;
    const char* driver;
    int block_type;
    S reports;
  };
  const CASE cases[] = {
      {0, 5, "GCKDRV1", 75, {"Invalid clkbuf block type.", "Invalid clkbuf block type."}},
      {5, 5, "GCKDRV1", GCLK, {"illegal GCLK location."}},
      {0, 5, "GCKDRV2", GCLK, {"corein_index < corein_mapping.size()"}},
      // Past the edge's three GCLKs (the bottom edge's first) or a cluster's four inputs (the
      // next cluster's first).
      {0, 5, "GCKDRV3", GCLK, {"illegal GCLK location."}},
      {0, 5, "QCKDRV4", QCLK, {"illegal QCLK location."}},
      {7, 12, "QCKDRV0", QCLK, {"Invalid clkbuf location."}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.driver);
    clear_reports();
    std::string name = "SIG1", driver = c.driver;
    b.handle_clkbuf_corein_input(c.x, c.y, name, blk(c.block_type), driver);
    EXPECT_EQ(clock_reports(), c.reports);
  }
  std::size_t total = 0;
  for (const auto& l : b.m_gclk_corein_mapping) total += l.size();
  for (const auto& l : b.m_qclk_corein_mapping) total += l.size();
  EXPECT_EQ(total, 0u);
  // Cluster 6 lies outside the die's 4 clusters, but its core input 27 has a list: only the
  // lists bound the index.
  clear_reports();
  std::string name = "SIG1", driver = "QCKDRV3";
  b.handle_clkbuf_corein_input(20, 35, name, blk(QCLK), driver);
  EXPECT_EQ(b.m_qclk_corein_mapping[27], MEM_VECTOR<uint32_t>{1});
  EXPECT_EQ(clock_reports(), S{});
}

// ================================================================ interface lines

class BromixClocksLeimTest : public BromixClocksTest {
 protected:
  // A die with GCLKs at (0, 5) (2, "HIOR") and (7, 0) (2, "VIO"), QCLKs of cluster 0 at
  // (0, 20) (network 0, 1) and of cluster 1 at (7, 0) (network 2), their groups and caches.
  void SetUp() override {
    BromixClocksTest::SetUp();
    device(4, 64,
           {{700, 0, 5, 0, 45, 0},
            {701, 0, 5, 1, 45, 1},
            {702, 7, 0, 0, 45, 2},
            {703, 7, 0, 1, 45, 3},
            {710, 0, 20, 0, 48, 0},
            {711, 0, 20, 1, 48, 1},
            {712, 7, 0, 4, 48, 2}},
           false);
    build();
    clocks()->build_clocks_groups(new_die());
    for (unsigned a = 0; a < 6; ++a)
      for (unsigned i = 0; i < 64; ++i) m_caches[a][i] = nullptr;
    for (unsigned a = 0; a < 6; ++a)
      for (unsigned i = 0; i < (a == 1 || a == 3 ? 64u : 4u); ++i)
        m_caches[a][i] = MEM_NEW("TEST", "tests/bromix_clocks_test", FABGEN_MUX_INDEX_CACHE, 3u);
    clear_reports();
  }
  void TearDown() override {
    for (auto& array : m_caches)
      for (FABGEN_MUX_INDEX_CACHE*& cache : array) {
        mem_delete_object(cache);
        cache = nullptr;
      }
    BromixClocksTest::TearDown();
  }
  // One interface line at (x, y): a first-stage line with `triple`, or a second-stage line.
  uint32_t leim(int x, int y, const std::string& dest, std::vector<uint32_t> triple, uint32_t setting = 0,
                int address = 77, uint32_t number = 5, uint32_t faulty = 0) {
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser = line_at(x, y, address);
    MSG_INTERNAL_ERROR::clear_reports();
    uint32_t first_stage = NONE;
    clocks()->handle_clkbuf_interface_leim(parser, m_die.get(), dest, number, triple.empty() ? nullptr : triple.data(),
                                           setting, m_caches[0], m_caches[1], m_caches[2], m_caches[3], m_caches[4],
                                           m_caches[5], first_stage, faulty);
    return first_stage;
  }
  ASMDB_ARCH_GROUP_STD* group(int type, int index, int block_type) { return std_group(type, index, block_type); }
  V slot(int type, int index, int block_type, unsigned s) {
    return mux_values(group(type, index, block_type)->get_mux(0, s));
  }
  V aux(int type, int index, int block_type) { return mux_values(group(type, index, block_type)->get_aux_mux(0)); }
  V sel(int type, int index, int block_type) {
    return mux_values(group(type, index, block_type)->get_selection_mux(0));
  }
  // The record of a core-input group: its leaves' types and values.
  std::vector<std::pair<int, std::vector<unsigned>>> record(int index, int block_type) {
    std::vector<std::pair<int, std::vector<unsigned>>> out;
    const ASMDB_DIRT* node = fabgen_get_dirt_for_arch_group(m_device->dirt, group(2345, index, block_type));
    if (node == nullptr) return out;
    std::vector<const ASMDB_DIRT*> leaves;
    node->get_children(leaves);
    for (const ASMDB_DIRT* leaf : leaves) out.emplace_back(leaf->get_type(), leaf->get_integer()->get_values());
    return out;
  }
  int group_records() {
    std::vector<const ASMDB_DIRT*> top;
    m_device->dirt->get_children(top);
    int n = 0;
    for (const ASMDB_DIRT* t : top) n += t->get_type() == 0;
    return n;
  }

  FABGEN_MUX_INDEX_CACHE* m_caches[6][64];
};

TEST_F(BromixClocksLeimTest, SignalWordsChooseTheGroupInOrder) {
  struct CASE {
    int x, y;
    const char* dest;
    int type, index, block_type;
  };
  const CASE cases[] = {
      {0, 5, "HCLKNETWK_ENOUT_G1", 2348, 1, GCLK},         {7, 0, "VCLKNETWK_ENOUT_G0", 2348, 2, GCLK},
      {0, 20, "HCLKNETWK_ENOUT_Q1", 2348, 1, QCLK},        {7, 0, "VCLKNETWK_ENOUT_Q0", 2348, 2, QCLK},
      {0, 5, "HCLKNETWK_GCKDRV1", 2345, 1, GCLK},          {0, 5, "HCLKNETWK_G_CORE_SIGNAL0", 2345, 0, GCLK},
      {0, 20, "HCLKNETWK_QCKDRV3", 2345, 3, QCLK},         {7, 0, "CCLKNETWK_Q_CORE_SIGNAL2", 2345, 6, QCLK},
      {7, 0, "VCLKNETWK_SWITCH_0_SELECT1", 2346, 3, GCLK}, {0, 5, "HCLKNETWK_SWITCH_1_SELECT0", 2347, 0, GCLK},
      {0, 5, "HCLKNETWK_ENOUT_G_GCKDRV1", 2348, 1, GCLK},  // "ENOUT_G" first
  };
  int address = 1000;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.dest);
    leim(c.x, c.y, c.dest, {}, 2, address);
    EXPECT_EQ(reports_of(CLOCKS), S{});
    EXPECT_EQ(slot(c.type, c.index, c.block_type, 1), (V{-1, -1, address}));
    ++address;
  }
}

// A first-stage line numbers its triple in the cache of its signal's array (GCLK core
// inputs, QCLK core inputs, GCLK enables, QCLK enables, switch 0, switch 1) at the group's
// index, and in no other cache.
TEST_F(BromixClocksLeimTest, SignalWordsChooseTheirCacheArray) {
  struct CASE {
    int x, y;
    const char* dest;
    unsigned array, index;
  };
  const CASE cases[] = {
      {7, 0, "VCLKNETWK_ENOUT_G0", 2, 2},         {0, 20, "HCLKNETWK_ENOUT_Q1", 3, 1},
      {0, 5, "HCLKNETWK_GCKDRV1", 0, 1},          {0, 5, "HCLKNETWK_G_CORE_SIGNAL0", 0, 0},
      {0, 20, "HCLKNETWK_QCKDRV3", 1, 3},         {7, 0, "CCLKNETWK_Q_CORE_SIGNAL2", 1, 6},
      {7, 0, "VCLKNETWK_SWITCH_0_SELECT1", 4, 3}, {0, 5, "HCLKNETWK_SWITCH_1_SELECT0", 5, 0},
  };
  const auto counts = [this] {
    std::vector<unsigned> out;
    for (auto& array : m_caches)
      for (FABGEN_MUX_INDEX_CACHE* cache : array) out.push_back(cache != nullptr ? cache->get_num_indices() : 0u);
    return out;
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.dest);
    std::vector<unsigned> expected = counts();
    ++expected[c.array * 64 + c.index];
    EXPECT_EQ(leim(c.x, c.y, c.dest, {12, 13, 14}, 0, 400), 0u);
    EXPECT_EQ(reports_of(CLOCKS), S{});
    EXPECT_EQ(counts(), expected);
  }
}

TEST_F(BromixClocksLeimTest, FirstStageLineWritesItsSettingAuxAndSelection) {
  // The GCLK ENOUT group at (0, 5) has the "HIOR" shape: 48 lines, 12 settings.
  EXPECT_EQ(leim(0, 5, "HCLKNETWK_ENOUT_G1", {40, NONE, 42}, 0, 500), 0u);
  EXPECT_EQ(leim(0, 5, "HCLKNETWK_ENOUT_G1", {43, 44, 45}, 0, 501), 1u);
  EXPECT_EQ(leim(0, 5, "HCLKNETWK_ENOUT_G1", {40, NONE, 42}, 0, 502), 0u);  // the same triple: the same setting
  EXPECT_EQ(reports_of(CLOCKS), S{});
  EXPECT_EQ(slot(2348, 1, GCLK, 0), unset_but(12, {{0, 502}, {1, 501}}));
  EXPECT_EQ(aux(2348, 1, GCLK), unset_but(48, {{40, 0}, {42, 0}, {43, 1}, {44, 1}, {45, 1}}));
  EXPECT_EQ(sel(2348, 1, GCLK), unset_but(48, {{40, 0}, {42, 2}, {43, 0}, {44, 1}, {45, 2}}));
  // The "VIO" shape: 33 lines, 8 settings.
  leim(7, 0, "VCLKNETWK_ENOUT_G1", {30, 31, 32}, 0, 503);
  EXPECT_EQ(slot(2348, 3, GCLK, 0), unset_but(8, {{0, 503}}));
  EXPECT_EQ(aux(2348, 3, GCLK).size(), 33u);
}

TEST_F(BromixClocksLeimTest, CoreInputGroupGetsItsRecordOnce) {
  std::string signal = "GCLK6", driver = "GCKDRV1";
  clocks()->handle_clkbuf_corein_input(0, 5, signal, blk(GCLK), driver);
  signal = "GCLK6";
  clocks()->handle_clkbuf_corein_input(0, 5, signal, blk(GCLK), driver);
  const int before = group_records();
  // A second-stage line first: its number goes into the record.
  leim(0, 5, "HCLKNETWK_GCKDRV1", {}, 1, 600, 31);
  leim(0, 5, "HCLKNETWK_GCKDRV1", {12, 13, 14}, 0, 601, 32);
  leim(0, 20, "HCLKNETWK_QCKDRV2", {12, 13, 14}, 0, 602, 33);
  EXPECT_EQ(group_records(), before + 2);
  using R = std::vector<std::pair<int, std::vector<unsigned>>>;
  EXPECT_EQ(record(1, GCLK), (R{{145, {31}}, {139, {6, 6}}}));
  EXPECT_EQ(record(2, QCLK), (R{{145, {33}}, {139, {}}}));
  // Other groups get none.
  leim(0, 5, "HCLKNETWK_ENOUT_G1", {12, 13, 14}, 0, 603, 34);
  EXPECT_EQ(group_records(), before + 2);
}

TEST_F(BromixClocksLeimTest, FaultyLinesWriteNothingOfTheirOwn) {
  struct CASE {
    const char* what;
    int x, y;
    const char* dest;
    std::vector<uint32_t> triple;
    uint32_t setting;
    S reports;
  };
  const CASE cases[] = {
      {"no signal word", 0, 5, "HCLKNETWK_OTHER1", {12, 13, 14}, 0, {"Unrecognized LEIM signal name."}},
      {"no buffer on that edge",
       7,
       40,
       "VCLKNETWK_GCKDRV0",
       {12, 13, 14},
       0,
       {"illegal GCLK location.", "arch_group != NULL"}},
      {"no group at that index", 20, 20, "HCLKNETWK_QCKDRV0", {12, 13, 14}, 0, {"arch_group != NULL"}},
      {"a place on no edge",
       5,
       5,
       "HCLKNETWK_ENOUT_G0",
       {12, 13, 14},
       0,
       {"illegal GCLK location.", "arch_group != NULL"}},
      {"second stage beyond its three settings", 0, 5, "HCLKNETWK_ENOUT_G1", {}, 3, {"mux_bit < mux->get_size()"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    leim(c.x, c.y, c.dest, c.triple, c.setting, 900);
    EXPECT_EQ(reports_of(CLOCKS), c.reports);
  }
  for (int index = 0; index < 4; ++index) {
    EXPECT_EQ(slot(2348, index, GCLK, 0), V(index < 2 ? 12 : 8, -1));
    EXPECT_EQ(slot(2348, index, GCLK, 1), V(3, -1));
  }
}

TEST_F(BromixClocksLeimTest, CacheBeyondTheCountsOrMissingIsReported) {
  // GCLK index 4 + 1 at the top edge is 5: beyond the 4 GCLK caches, although the die has a
  // group 2345 of index 5 (from a buffer whose network index is 5).
  add_clkbuf({790, 7, 40, 0, 45, 4});
  add_clkbuf({791, 7, 40, 1, 45, 5});
  build();
  clocks()->build_clocks_groups(new_die());
  clear_reports();
  leim(7, 40, "VCLKNETWK_GCKDRV1", {12, 13, 14}, 0, 950);
  EXPECT_EQ(reports_of(CLOCKS), S{"clkbuf_index < num_clkbuf_caches"});
  // A cache the reader did not make.
  mem_delete_object(m_caches[5][1]);
  m_caches[5][1] = nullptr;
  leim(0, 5, "HCLKNETWK_SWITCH_1_SELECT1", {12, 13, 14}, 0, 951);
  EXPECT_EQ(reports_of(CLOCKS), S{"index_cache != NULL"});
  EXPECT_EQ(slot(2347, 1, GCLK, 0), V(12, -1));
}

TEST_F(BromixClocksLeimTest, ThirteenthTripleAndFaultyLinesKeepTheRestOfTheGroup) {
  // Twelve triples fill the "HIOR" first stage; a thirteenth has no setting.
  for (uint32_t m = 0; m < 12; ++m) leim(0, 5, "HCLKNETWK_SWITCH_0_SELECT0", {3 * m, 3 * m + 1, 3 * m + 2}, 0, 100 + m);
  EXPECT_EQ(leim(0, 5, "HCLKNETWK_SWITCH_0_SELECT0", {36, 37, 38}, 0, 200), 12u);
  EXPECT_EQ(reports_of(CLOCKS), S{"mux_index < mux->get_size()"});
  EXPECT_EQ(aux(2346, 0, GCLK)[36], -1);
  // A line beyond the 48 lines costs only its own entry; so does an entry the reader marked.
  leim(0, 5, "HCLKNETWK_SWITCH_1_SELECT0", {10, 48, 11}, 0, 300);
  EXPECT_EQ(reports_of(CLOCKS), S{"line_index < aux_mux->get_size()"});
  leim(0, 5, "HCLKNETWK_SWITCH_1_SELECT0", {20, 21, 22}, 0, 301, 5, 0b010);
  EXPECT_EQ(reports_of(CLOCKS), S{});
  EXPECT_EQ(slot(2347, 0, GCLK, 0), unset_but(12, {{0, 300}, {1, 301}}));
  EXPECT_EQ(aux(2347, 0, GCLK), unset_but(48, {{10, 0}, {11, 0}, {20, 1}, {22, 1}}));
}

// ================================================================ the clock-buffer fill-in

TEST_F(BromixClocksLeimTest, FillInExpectsTheRowKindsUnusedLines) {
  // Complete GCLK 0 ("HIOR"): its four groups; the others stay unfilled.
  for (const char* signal : {"ENOUT_G0", "GCKDRV0", "SWITCH_0_SELECT0", "SWITCH_1_SELECT0"}) {
    for (uint32_t m = 0; m < 12; ++m)
      leim(0, 5, std::string("HCLKNETWK_") + signal, {12 + 3 * m, 13 + 3 * m, 14 + 3 * m}, 0, 100);
  }
  clear_reports();
  io()->fill_in_half_populated_clkbuf_leim_archgroups(m_die.get());
  // GCLK 0: 12 holes of 48, nothing missing; the untouched groups report their counts.
  EXPECT_EQ(aux(2348, 0, GCLK), [] {
    V v(48, 0);
    for (int i = 0; i < 12; ++i) v[i] = -2;
    for (int m = 0; m < 12; ++m)
      for (int k = 0; k < 3; ++k) v[12 + 3 * m + k] = m;
    return v;
  }());
  EXPECT_EQ(slot(2348, 1, GCLK, 0), V(12, -3));
  const S reports = reports_of(FILL_IN);
  // Groups untouched: 3 GCLKs x 4, 3 QCLK ENOUT, 8 core inputs of clusters 0 and 1 = 23,
  // each with every line a hole (48 or 33) and every setting missing.
  EXPECT_EQ(std::count(reports.begin(), reports.end(), "aux_hole_count == expected_number_of_aux_mux_holes"), 23);
  EXPECT_EQ(std::count(reports.begin(), reports.end(), "missing_count == expected_number_of_level0_mux_holes"), 23);
  EXPECT_EQ(reports.size(), 46u);
  // The QCLK ENOUT groups of networks 3 to 63 and the core-input groups of clusters 2 and 3
  // were never built: reported, skipped.
  EXPECT_EQ(count_reports_of("arch_group != NULL"), 61 + 8);
}

TEST_F(BromixClocksLeimTest, FillInExpectationsFollowTheLineCounts) {
  // 48 "HIOR" lines expect 12 holes, 32 "VIO" lines 8. Equal counts take the "HIOR" rule:
  // the 13 groups of "VIO" buffers (24 lines used, 16 holes) are reported.
  const std::tuple<unsigned, unsigned, unsigned, unsigned, unsigned> cases[] = {{48, 32, 12, 8, 0},
                                                                                {40, 40, 4, 16, 13}};
  for (const auto& c : cases) {
    fabgen_set_num_associated_lablines("HIOR", std::get<0>(c));
    fabgen_set_num_associated_lablines("VIO", std::get<1>(c));
    build();
    clocks()->build_clocks_groups(new_die());
    // Complete every group built so far with full first stages over the lines counted from 0.
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_STD* g = m_die->get_arch_group(i)->cast_to_std();
      if (g == nullptr || g->get_num_mux_slots() != 2) continue;
      const unsigned settings = g->get_mux(0, 0)->get_size();
      for (unsigned s = 0; s < settings; ++s) {
        g->set_mux_bit_value(1, s, 0, 0);
        for (unsigned k = 0; k < 3; ++k) {
          g->set_aux_mux_bit_value(static_cast<int>(s), 3 * s + k, 0);
          g->set_selection_mux_bit_value(static_cast<int>(k), 3 * s + k, 0);
        }
      }
    }
    clear_reports();
    io()->fill_in_half_populated_clkbuf_leim_archgroups(m_die.get());
    EXPECT_EQ(reports_of(FILL_IN), S(std::get<4>(c), "aux_hole_count == expected_number_of_aux_mux_holes"));
    V holes;
    for (const auto& t : {std::make_tuple(2348, 0, GCLK), std::make_tuple(2345, 4, QCLK)}) {
      const V a = aux(std::get<0>(t), std::get<1>(t), std::get<2>(t));
      holes.push_back(static_cast<int>(std::count(a.begin(), a.end(), -2)));
    }
    EXPECT_EQ(holes, (V{static_cast<int>(std::get<2>(c)), static_cast<int>(std::get<3>(c))}));
  }
}

TEST_F(BromixClocksTest, FillInWithoutFamilyBuilderReports) {
  set_family(48);
  device(0, 64);
  make_builders();
  FABGEN3_BROMIX_IO_BUILDER* io_builder = io();
  // The IO builder's owner answers none of the three casts.
  FABGEN_UNIFIED_BUILDER* saved = io_builder->m_unified_builder;
  io_builder->m_unified_builder = nullptr;
  clear_reports();
  io_builder->fill_in_half_populated_clkbuf_leim_archgroups(new_die());
  io_builder->m_unified_builder = saved;
  EXPECT_EQ(reports_of(CLOCKS), S{"Unified Builder Missing"});
  EXPECT_EQ(reports_of(FILL_IN), S{});
}

// ================================================================ clock groups

TEST_F(BromixClocksTest, BuffersWithoutGroupsLeaveTheSixFixedGroups) {
  device(3, 48,
         {{700, 0, 5, 0, 47, -1},
          {701, 0, 5, 1, 49, -1},
          {702, 7, 0, 0, 189, -1},
          {703, 7, 0, 1, 194, -1},
          {704, 20, 5, 0, 208, -1},
          {705, 20, 5, 1, 211, -1}},
         false);
  build();
  clear_reports();
  clocks()->build_clocks_groups(new_die());
  std::vector<std::tuple<int, int, int, int, unsigned>> groups;  // kind, type, index, block, size
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
    const unsigned size = g->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB ? g->cast_to_dumb()->get_count()
                                                                      : g->cast_to_std()->get_num_instances();
    groups.emplace_back(g->get_kind(), g->get_type(), g->get_index(), g->get_block_type(), size);
  }
  const int STD = ASMDB_ARCH_GROUP_KIND_STD, DUMB = ASMDB_ARCH_GROUP_KIND_DUMB;
  EXPECT_EQ(groups, (std::vector<std::tuple<int, int, int, int, unsigned>>{{STD, 2344, -1, GCLK, 3},
                                                                           {STD, 2344, -1, QCLK, 48},
                                                                           {DUMB, 2351, -1, GCLK, 3},
                                                                           {DUMB, 2351, -1, QCLK, 48},
                                                                           {DUMB, 2349, -1, GCLK, 3},
                                                                           {DUMB, 2350, -1, GCLK, 3}}));
  EXPECT_EQ(mux_values(std_group(2344, -1, QCLK)->get_mux(47, 0)), V(2, -1));
  EXPECT_TRUE(dumb_group(2351, -1, GCLK)->get_flag());
  EXPECT_EQ(log(),
            "CLKBUF_ENABLE_MODE_BROMIX\nCLKBUF_INTERFACE_ENOUT_INVERT_BROMIX\n"
            "CLKBUF_INTERFACE_SWITCH_SELECT_INVERT_BROMIX\n");
  EXPECT_EQ(clock_reports(), S{});
}

TEST_F(BromixClocksTest, EveryBufferGetsItsInterfaceGroupsInOrder) {
  fabgen_set_num_associated_lablines("HIOR", 50);
  fabgen_set_num_associated_lablines("VIO", 30);
  device(3, 64,
         {{700, 0, 5, 0, 45, 1},     // "HIOR"
          {701, 0, 0, 0, 45, 0},     // a corner: "VIO"
          {710, 20, 20, 0, 48, 7},   // cluster 2
          {711, 20, 21, 0, 48, 9},   // cluster 2 again: no more core-input groups
          {712, 9, 40, 0, 48, 4},    // cluster 3 ("VIO")
          {713, 20, 3, 0, 48, 5},    // cluster 5 of 4: no core-input groups
          {702, 20, 40, 0, 45, 2}},  // a corner GCLK
         false);
  build();
  clocks()->build_clocks_groups(new_die());
  std::vector<std::tuple<int, int, int, unsigned, unsigned>> interface;  // type, index, block, L, F
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_STD* g = m_die->get_arch_group(i)->cast_to_std();
    if (g == nullptr || g->get_num_mux_slots() != 2) continue;
    interface.emplace_back(g->get_type(), g->get_index(), g->get_block_type(), g->get_aux_mux(0)->get_size(),
                           g->get_mux(0, 0)->get_size());
    EXPECT_EQ(g->get_num_instances(), 1u);
    EXPECT_EQ(g->get_selection_mux(0)->get_size(), g->get_aux_mux(0)->get_size());
    EXPECT_EQ(g->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_MAPPED_SIMPLE);
    EXPECT_EQ(g->get_mux(0, 1)->get_kind(), ASMDB_MUX_KIND_SIMPLE);
    EXPECT_EQ(g->get_mux(0, 1)->get_size(), 3u);
  }
  using I = std::vector<std::tuple<int, int, int, unsigned, unsigned>>;
  EXPECT_EQ(interface,
            (I{{2348, 1, GCLK, 50, 12},  {2345, 1, GCLK, 50, 12}, {2346, 1, GCLK, 50, 12}, {2347, 1, GCLK, 50, 12},
               {2348, 0, GCLK, 30, 8},   {2345, 0, GCLK, 30, 8},  {2346, 0, GCLK, 30, 8},  {2347, 0, GCLK, 30, 8},
               {2348, 7, QCLK, 50, 12},  {2345, 8, QCLK, 50, 12}, {2345, 9, QCLK, 50, 12}, {2345, 10, QCLK, 50, 12},
               {2345, 11, QCLK, 50, 12}, {2348, 9, QCLK, 50, 12}, {2348, 4, QCLK, 30, 8},  {2345, 12, QCLK, 30, 8},
               {2345, 13, QCLK, 30, 8},  {2345, 14, QCLK, 30, 8}, {2345, 15, QCLK, 30, 8}, {2348, 5, QCLK, 50, 12},
               {2348, 2, GCLK, 30, 8},   {2345, 2, GCLK, 30, 8},  {2346, 2, GCLK, 30, 8},  {2347, 2, GCLK, 30, 8}}));
  EXPECT_EQ(log(),
            "CLKBUF_ENABLE_MODE_BROMIX\nCLKBUF_INTERFACE_ENOUT_INVERT_BROMIX\n"
            "CLKBUF_INTERFACE_SWITCH_SELECT_INVERT_BROMIX\n");
}

TEST_F(BromixClocksTest, BuffersWithFaultyDataGetNoGroups) {
  device(2, 64,
         {{700, 5, 5, 0, 45, 0},    // on no edge
          {701, 0, 5, 0, 45, -1},   // no network index
          {702, 0, 6, 0, 46, 1},    // unknown kind
          {703, 0, 7, 0, -1, 1},    // no kind
          {710, 0, 20, 0, 48, 0}},  // the one good buffer
         false);
  build();
  clear_reports();
  clocks()->build_clocks_groups(new_die());
  EXPECT_EQ(clock_reports(), (S{"Invalid clkbuf location.",
                                "die_info->get_int_data(gid, DEV_DIE_INFO_INT_CLOCK_NETWORK_INDEX, &temp_clkbuf_index)",
                                "unknown Bromix clock buffer physical implementation",
                                "die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_clkbuf_type)"}));
  int interface = 0;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_STD* g = m_die->get_arch_group(i)->cast_to_std();
    interface += g != nullptr && g->get_num_mux_slots() == 2;
  }
  EXPECT_EQ(interface, 5);  // the QCLK's ENOUT and its cluster's four core inputs
}

TEST_F(BromixClocksTest, DieWithoutClustersBuildsNoCoreInputGroups) {
  device(0, 50, {{710, 0, 20, 0, 48, 0}}, false);  // 50 QCLKs: no cluster layout
  build();
  clocks()->build_clocks_groups(new_die());
  EXPECT_NE(std_group(2348, 0, QCLK), nullptr);
  EXPECT_EQ(std_group(2345, 0, QCLK), nullptr);
}

TEST_F(BromixClocksTest, InterfaceGroupOfAnotherBlockTypeIsReportedAndBuilt) {
  device(0, 64);
  build();
  clear_reports();
  clocks()->build_clkmux_interface_archgroups(new_die(), 3, blk(75), ag(2348), 6, 2, 3);
  EXPECT_EQ(clock_reports(), S{"block_type == BLOCK_CLKBUF_GCLK || block_type == BLOCK_CLKBUF_QCLK"});
  ASSERT_NE(std_group(2348, 3, 75), nullptr);
  EXPECT_EQ(std_group(2348, 3, 75)->get_aux_mux(0)->get_size(), 6u);
}

// ================================================================ clock-spine "$CRAM" reader

class BromixClockSpineTest : public BromixClocksTest {
 protected:
  void SetUp() override {
    BromixClocksTest::SetUp();
    device(0, 64);
    build();
    new_die();
  }
  bool read(const std::string& lines) {
    stand_on(lines);
    return clocks()->read_rba_cram_clockspine(*m_file, m_parser.get(), m_die.get());
  }
  static std::string line(const char* prefix, int address, const std::string& rest) {
    return cram(prefix, address, rest);
  }
  V defaults() { return V(m_die->get_default_bits().begin(), m_die->get_default_bits().end()); }
};

TEST_F(BromixClockSpineTest, SpineClockKeysTakeOneBitEach) {
  struct CASE {
    const char* what;
    std::vector<std::pair<const char*, const char*>> lines;  // key, source
    V defaults;
  };
  const CASE cases[] = {
      {"PCLK then VCC: the VCC line", {{"K", "PCLK1"}, {"K", "VCC"}}, {11}},
      {"two PCLK: the first", {{"K", "PCLK1"}, {"K", "PCLK2"}}, {10}},
      {"two VCC: the last", {{"K", "VCC"}, {"K", "XVCCX"}, {"K", "PCLK"}}, {11}},
      {"neither word: none", {{"K", "GND"}, {"K", "CLK"}}, {}},
      {"in key order", {{"KEY_B", "VCC"}, {"KEY_A", "PCLK0"}, {"KEY_AA", "VCC"}, {"KEY_0", "PCLK"}}, {13, 11, 12, 10}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    new_die();
    std::string text;
    int address = 10;
    for (const auto& l : c.lines) text += line("C_SP_SCLK", address++, std::string(l.first) + " " + l.second);
    EXPECT_TRUE(read(text + line("OTHER", 99, "")));
    EXPECT_EQ(defaults(), c.defaults);
    EXPECT_EQ(m_parser->get_prefix(), "OTHER");
  }
}

TEST_F(BromixClockSpineTest, RunsTakeSupplyTiedAndP10Lines) {
  const std::string text = line("C_SP_ROWCLK_1", 1, "R VCC P10_0 a b c d e f") +
                           line("C_SP_ROWCLK_1", 2, "R VSS NODE a b c d e f") +  // reported, still a default
                           line("C_SP_ROWCLK_1", 3, "R NA P10 a b c d e f") +    // NA counts on REFCLK only
                           line("C_SP_ROWCLK_2", 4, "P10_X Y") + line("C_SP_ROWCLK_2", 5, "X P10") +
                           line("C_SP_SCLK", 6, "K VCC") + line("C_SP_VIOCLK_1", 7, "V GVSS P10 a b c d e f") +
                           line("C_SP_VIOCLK_2", 8, "AP10 Y") + line("C_SP_REFCLK_1", 9, "F NA P10 a b c d") +
                           line("C_SP_REFCLK_1", 10, "F SIG P10 a b c d") + line("C_SP_REFCLK_2", 11, "P10 Y");
  EXPECT_FALSE(read(text));  // the section ends inside the last run
  EXPECT_EQ(defaults(), (V{1, 2, 4, 6, 7, 8, 9, 11}));
  EXPECT_EQ(clock_reports(), S{"strstr(node_name[0].c_str(), \"P10\")"});
}

TEST_F(BromixClockSpineTest, ARunAlreadyPassedIsLeftToTheChain) {
  EXPECT_TRUE(
      read(line("C_SP_VIOCLK_1", 1, "V VCC P10 a b c d e f") + line("C_SP_ROWCLK_1", 2, "R VCC P10 a b c d e f")));
  EXPECT_EQ(m_parser->get_prefix(), "C_SP_ROWCLK_1");
  EXPECT_EQ(defaults(), V{1});
  EXPECT_TRUE(read(line("SW_L_LUT", 1, "X")));
  EXPECT_EQ(m_parser->get_prefix(), "SW_L_LUT");
}

// ================================================================ clock-spine "$CFF" readers

class BromixClockCffTest : public BromixClocksTest {
 protected:
  // GCLKs: 2 on the left edge (indices 0, 1), 2 at (7, 0) on the bottom edge (2, 3). QCLKs
  // at (0, 20) z 0-15 (networks 0-15), at (7, 0) z 4, 5 (networks 40, 41), and one at
  // (0, row) for the rows 3, 9, 10, 30, 31, 37 (network 50 + row % 10). The address map holds
  // the blocks at the software positions (1, row) at (0, row) and the block at (7, 1) at
  // (7, 0). A corner PLL gives the corner-PLL groups.
  // `extra`: more clock buffers.
  void make(int family_number, const std::vector<CLKBUF_AT>& extra = {}) {
    set_family(family_number);
    std::vector<CLKBUF_AT> buffers = {
        {700, 0, 22, 0, 45, 0}, {701, 0, 22, 1, 45, 1}, {702, 7, 0, 0, 45, 2}, {703, 7, 0, 1, 45, 3}};
    for (int z = 0; z < 16; ++z) buffers.push_back({710u + z, 0, 20, z, 48, z});
    buffers.push_back({730, 7, 0, 4, 48, 40});
    buffers.push_back({731, 7, 0, 5, 48, 41});
    for (int row : kRows) buffers.push_back({740u + row, 0, row, 0, 48, 50 + row % 10});
    buffers.insert(buffers.end(), extra.begin(), extra.end());
    add(PLL, 990, 0, 1, 0, {{0, 31}}, {{2, true}});
    device(4, 64, buffers, false);
    make_builders();
    map_block(1, 20, 0, 20);
    for (int row : kRows) map_block(1, row, 0, row);
    map_block(7, 1, 7, 0);
    new_die();
    serdes()->build_serdes_dpa_groups(m_die.get());
    clocks()->build_clocks_groups(m_die.get());
    clear_reports();
  }
  // Reads the lines with the BROMIX/MOLTA reader, or `reader` 1 (SORVIK clock spine) or 2
  // (SORVIK DPA).
  bool read(const std::string& lines, int reader = 0) {
    stand_on(lines, true);
    if (reader == 1) return clocks()->read_rba_cff_clockspine_sorvik(*m_file, m_parser.get(), m_die.get());
    if (reader == 2) return clocks()->read_rba_cff_dpa_clockspine_sorvik(*m_file, m_parser.get(), m_die.get());
    return clocks()->read_rba_cff_clockspine(*m_file, m_parser.get(), m_die.get());
  }
  static std::string line(const char* name, int x, int y, int address, const std::string& rest, int rba_y = 0) {
    return std::string(name) + " 0 " + std::to_string(rba_y) + " " + std::to_string(x) + " " + std::to_string(y) +
           " 0 " + std::to_string(address) + " " + rest + "\n";
  }
  static std::string end() { return line("X", 0, 0, 0, ""); }
  V defaults() { return V(m_die->get_default_bits().begin(), m_die->get_default_bits().end()); }
  // Every set bit of the invert groups as (type, block, bit, address).
  std::vector<std::tuple<int, int, int, int>> invert_bits() {
    std::vector<std::tuple<int, int, int, int>> out;
    for (const auto& tb : {std::make_pair(2351, QCLK), std::make_pair(2351, GCLK), std::make_pair(2349, GCLK),
                           std::make_pair(2350, GCLK)}) {
      const V bits = dumb_bits(tb.first, -1, tb.second);
      for (std::size_t i = 0; i < bits.size(); ++i)
        if (bits[i] != -1) out.emplace_back(tb.first, tb.second, static_cast<int>(i), bits[i]);
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  static constexpr int kRows[] = {3, 9, 10, 30, 31, 37};
};

TEST_F(BromixClockCffTest, EnableModeLinesSetTheBuffersMuxAndADefault) {
  make(48);
  // A QCLK index the die lacks (z 4 at (0, 3)) sets nothing, but the bit stays a default.
  EXPECT_TRUE(read(line("C_H_CLKMUX", 1, 3, 500, "a b SEL1 CR_QENSEL4") +
                   line("C_V_CLKMUX", 7, 1, 501, "a b S0 CR_GENSEL1") +
                   line("C_H_CLKMUX", 7, 1, 502, "a b S1 CR_OTHER") + end()));
  EXPECT_EQ(defaults(), (V{500, 501}));
  EXPECT_EQ(mux_values(std_group(2344, -1, GCLK)->get_mux(3, 0)), (V{501, -1}));
  EXPECT_EQ(clock_reports(), S{"gid != DEV_ILLEGAL_GLOBAL_ID"});
  EXPECT_TRUE(read(line("C_H_CLKMUX", 1, 20, 510, "a b SEL1 CR_QENSEL4") + end()));
  EXPECT_EQ(mux_values(std_group(2344, -1, QCLK)->get_mux(4, 0)), (V{-1, 510}));
  // Setting 2 lies beyond the enable mode's two bits.
  EXPECT_TRUE(read(line("C_H_CLKMUX", 1, 20, 511, "a b SEL2 CR_QENSEL5") + end()));
  EXPECT_EQ(clock_reports(), S{"mux_bit < mux->get_size()"});
  EXPECT_EQ(mux_values(std_group(2344, -1, QCLK)->get_mux(5, 0)), (V{-1, -1}));
}

// Programmable invert bit n of a line at the software position (1, row), or (7, 1) for row -1.
struct INVERT_CASE {
  int family;
  const char* name;  // "C_NFV_CLKMUX" or "C_NFH_CLKMUX"
  int row;
  int n;
  int type, block_type, bit;  // type 0: no bit
  bool reported;
};

TEST_F(BromixClockCffTest, InvertTablesByReaderAndRow) {
  // q = 40 / 4 = 10: rows below 10 or above 30 are outer rows.
  const INVERT_CASE cases[] = {
      // BROMIX and MOLTA reader: table V on "C_NFV_CLKMUX".
      {48, "C_NFV_CLKMUX", 20, 0, 2351, QCLK, 0, false},
      {48, "C_NFV_CLKMUX", 20, 15, 2351, QCLK, 15, false},
      {48, "C_NFV_CLKMUX", 20, 20, 0, 0, 0, false},
      {48, "C_NFV_CLKMUX", -1, 25, 2351, GCLK, 3, false},
      {48, "C_NFV_CLKMUX", -1, 28, 2349, GCLK, 2, false},
      {48, "C_NFV_CLKMUX", -1, 33, 2350, GCLK, 3, false},
      {48, "C_NFV_CLKMUX", 20, 39, 0, 0, 0, false},
      {48, "C_NFV_CLKMUX", 20, 40, 0, 0, 0, true},
      // Table M on the middle rows of "C_NFH_CLKMUX".
      {48, "C_NFH_CLKMUX", 20, 7, 2351, QCLK, 7, false},
      {7, "C_NFH_CLKMUX", 20, 17, 2351, GCLK, 1, false},
      {47, "C_NFH_CLKMUX", 20, 21, 2349, GCLK, 1, false},
      {48, "C_NFH_CLKMUX", 20, 24, 2350, GCLK, 0, false},
      {48, "C_NFH_CLKMUX", 20, 12, 0, 0, 0, false},
      {48, "C_NFH_CLKMUX", 20, 32, 0, 0, 0, true},
      // Rows q and largest y - q are middle rows (n 12 has no bit in table M, is beyond O).
      {48, "C_NFH_CLKMUX", 10, 12, 0, 0, 0, false},
      {48, "C_NFH_CLKMUX", 30, 12, 0, 0, 0, false},
      // Table O on the outer rows; QCLK network 53 is index 63.
      {48, "C_NFH_CLKMUX", 3, 0, 2351, QCLK, 63, false},
      {48, "C_NFH_CLKMUX", 9, 12, 0, 0, 0, true},
      {48, "C_NFH_CLKMUX", 31, 6, 0, 0, 0, false},
      {48, "C_NFH_CLKMUX", 37, 10, 0, 0, 0, true},
      // SORVIK reader: table M on "C_NFV_CLKMUX", the SORVIK address map's row.
      {40, "C_NFV_CLKMUX", -1, 25, 2350, GCLK, 3, false},
      {40, "C_NFV_CLKMUX", 20, 32, 0, 0, 0, true},
      {40, "C_NFH_CLKMUX", 3, 7, 0, 0, 0, false},
      {40, "C_NFH_CLKMUX", 20, 7, 2351, QCLK, 7, false},
  };
  for (const INVERT_CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.family) + " " + c.name + " row " + std::to_string(c.row) + " n " +
                 std::to_string(c.n));
    TearDown();
    SetUp();
    make(c.family);
    const int x = c.row == -1 ? 7 : 1, y = c.row == -1 ? 1 : c.row;
    const std::string bit = "CR_PROG_INV" + std::to_string(c.n);
    // The next line is handled as usual.
    EXPECT_TRUE(read(line(c.name, x, y, 600, bit) + line("C_NFV_CLKMUX", 1, 20, 601, "CR_PROG_INV1") + end(),
                     c.family == 40 ? 1 : 0));
    std::vector<std::tuple<int, int, int, int>> expected = {{2351, QCLK, 1, 601}};
    if (c.type != 0) expected.emplace_back(c.type, c.block_type, c.bit, 600);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(invert_bits(), expected);
    EXPECT_EQ(clock_reports(), c.reported ? S{"Unsupported LEIM programmable invert bit index."} : S{});
    EXPECT_EQ(log(), c.reported ? bit + "\n" : "");
  }
}

// Every range of the three invert tables at its first and last number (those the test
// above leaves out): its group, block type and z, or nothing for the unused ranges. The row
// at (0, 20) gets QCLKs z 16-19 (networks 16-19), the outer row 3 QCLKs z 1-5 (networks
// 21-25); the GCLKs of the left edge count z from 0.
TEST_F(BromixClockCffTest, InvertTablesEveryRangeAtBothEnds) {
  // Two more GCLK buffers on the left edge, so that z 3 of each GCLK range is the edge's own.
  std::vector<CLKBUF_AT> extra = {{960, 0, 22, 2, 45, 4}, {961, 0, 22, 3, 45, 5}};
  for (int z = 16; z < 20; ++z) extra.push_back({900u + z, 0, 20, z, 48, z});
  for (int z = 1; z < 6; ++z) extra.push_back({950u + z, 0, 3, z, 48, 20 + z});
  const INVERT_CASE cases[] = {
      // Table V.
      {48, "C_NFV_CLKMUX", 20, 19, 2351, QCLK, 19, false},
      {48, "C_NFV_CLKMUX", 20, 23, 0, 0, 0, false},
      {48, "C_NFV_CLKMUX", 20, 24, 2351, GCLK, 0, false},
      {48, "C_NFV_CLKMUX", 20, 27, 2351, GCLK, 3, false},
      {48, "C_NFV_CLKMUX", 20, 31, 2349, GCLK, 3, false},
      {48, "C_NFV_CLKMUX", 20, 32, 2350, GCLK, 0, false},
      {48, "C_NFV_CLKMUX", 20, 35, 2350, GCLK, 3, false},
      {48, "C_NFV_CLKMUX", 20, 36, 0, 0, 0, false},
      // Table M, on a middle row.
      {48, "C_NFH_CLKMUX", 20, 0, 2351, QCLK, 0, false},
      {48, "C_NFH_CLKMUX", 20, 11, 2351, QCLK, 11, false},
      {48, "C_NFH_CLKMUX", 20, 15, 0, 0, 0, false},
      {48, "C_NFH_CLKMUX", 20, 16, 2351, GCLK, 0, false},
      {48, "C_NFH_CLKMUX", 20, 19, 2351, GCLK, 3, false},
      {48, "C_NFH_CLKMUX", 20, 20, 2349, GCLK, 0, false},
      {48, "C_NFH_CLKMUX", 20, 23, 2349, GCLK, 3, false},
      {48, "C_NFH_CLKMUX", 20, 27, 2350, GCLK, 3, false},
      {48, "C_NFH_CLKMUX", 20, 28, 0, 0, 0, false},
      {48, "C_NFH_CLKMUX", 20, 31, 0, 0, 0, false},
      // Table O, on an outer row.
      {48, "C_NFH_CLKMUX", 3, 5, 2351, QCLK, 25, false},
      {48, "C_NFH_CLKMUX", 3, 9, 0, 0, 0, false},
  };
  for (const INVERT_CASE& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " row " + std::to_string(c.row) + " n " + std::to_string(c.n));
    TearDown();
    SetUp();
    make(c.family, extra);
    EXPECT_TRUE(read(line(c.name, 1, c.row, 600, "CR_PROG_INV" + std::to_string(c.n)) + end()));
    std::vector<std::tuple<int, int, int, int>> expected;
    if (c.type != 0) expected.emplace_back(c.type, c.block_type, c.bit, 600);
    EXPECT_EQ(invert_bits(), expected);
    EXPECT_EQ(clock_reports(), S{});
    EXPECT_EQ(log(), "");
  }
}

TEST_F(BromixClockCffTest, RowOfTheWrongFamilysReaderIsReported) {
  // The BROMIX/MOLTA reader on a SORVIK die takes row 0 (outer: table O, n 7 sets nothing).
  make(40);
  EXPECT_TRUE(read(line("C_NFH_CLKMUX", 1, 20, 700, "CR_PROG_INV7") + end()));
  EXPECT_EQ(clock_reports(), S{"This family has its own function"});
  EXPECT_TRUE(invert_bits().empty());
  // The SORVIK reader on a BROMIX die takes the line's own Y (20: a middle row).
  TearDown();
  SetUp();
  make(48);
  EXPECT_TRUE(read(line("C_NFH_CLKMUX", 1, 20, 701, "CR_PROG_INV7") + end(), 1));
  EXPECT_EQ(clock_reports(), S{"Unexpected Family"});
  EXPECT_EQ(invert_bits(), (std::vector<std::tuple<int, int, int, int>>{{2351, QCLK, 7, 701}}));
  // A block the address map lacks has no row: reported, no bit.
  EXPECT_TRUE(read(line("C_NFH_CLKMUX", 2, 2, 702, "CR_PROG_INV8") + end()));
  EXPECT_EQ(clock_reports(), S{"this->m_addr_map->get(rba_line_parser, NULL, out_x, out_y)"});
  EXPECT_EQ(invert_bits().size(), 1u);
}

TEST_F(BromixClockCffTest, DpaClockMuxBitsOfTheBromixReader) {
  make(48);
  struct CASE {
    const char* bit;
    int x, y, rba_y;
    int type, index, set_bit;  // type 0: no bit
    const char* report;
  };
  // Quadrants of largest x 20 and y 40 (halves 10 and 20): X <= 10 is left, Y > 20 upper.
  const CASE cases[] = {
      {"CR_DPACLKMXT3", 1, 1, -1, 1994, 0, 1, nullptr},
      {"CR_DPACLKMXB3", 1, 1, 5, 1994, 1, 0, nullptr},
      {"CR_DPACLKMX3", 1, 1, 5, 0, 0, 0, "Illegal RBA bit type"},
      {"CR_DPACKNTRI_T0", 1, 1, 7, 1995, 0, 0, nullptr},
      {"CR_DPACKNTRI_B0", 1, 1, -1, 1995, 1, 1, nullptr},
      {"CR_DPACKNTRI_X0", 1, 1, 5, 0, 0, 0, "Illegal RBA bit type"},
      {"CR_DPACKNTRI1", 10, 21, 5, 1996, -1, 0, nullptr},
      {"CR_DPACKNTRI1", 11, 21, 5, 1996, -1, 1, nullptr},
      {"CR_DPACKNTRI1", 11, 20, 5, 1996, -1, 2, nullptr},
      {"CR_DPACKNTRI1", 10, 20, 5, 1996, -1, 3, nullptr},
      {"CR_ENCLKBUF1", 20, 40, 5, 1997, 1, 1, nullptr},
      {"CR_ENCLKBUF0", 0, 0, 5, 1997, 0, 3, nullptr},
      // The number is the group's index, read whole: "CR_ENCLKBUF10" is no "CR_ENCLKBUF1" bit.
      {"CR_ENCLKBUF10", 20, 40, 5, 0, 0, 0, "Illegal RBA bit type"},
      {"CR_ENCLKBUF02", 20, 40, 5, 0, 0, 0, "Illegal RBA bit type"},
      {"CR_ENCLKBUF01", 20, 40, 5, 1997, 1, 1, nullptr},
      {"CR_ENGOUTCTRL1", 1, 1, 5, 0, 0, 0, nullptr},
      {"CR_ENQOUTCTRL1", 1, 1, 5, 0, 0, 0, nullptr},
      {"OTHER", 1, 1, 5, 0, 0, 0, nullptr},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.bit);
    new_die();
    serdes()->build_serdes_dpa_groups(m_die.get());
    clear_reports();
    EXPECT_TRUE(read(line("C_NFH_CLKMUX", c.x, c.y, 800, c.bit, c.rba_y) + end()));
    EXPECT_EQ(clock_reports(), c.report ? S{c.report} : S{});
    for (const auto& ti :
         {std::make_pair(1994, 0), std::make_pair(1994, 1), std::make_pair(1995, 0), std::make_pair(1995, 1),
          std::make_pair(1996, -1), std::make_pair(1997, 0), std::make_pair(1997, 1)}) {
      const V bits = dumb_bits(ti.first, ti.second, 128);
      V expected(bits.size(), -1);
      if (ti.first == c.type && ti.second == c.index) expected[c.set_bit] = 800;
      EXPECT_EQ(bits, expected) << ti.first << "/" << ti.second;
    }
  }
}

TEST_F(BromixClockCffTest, SorvikReadersTakeTheirOwnDpaLines) {
  // Six PLLs give the SORVIK top and bottom selection groups.
  for (int i = 1; i < 6; ++i) add(PLL, 990u + i, i, 40, 0, {{0, 27}}, {{2, false}});
  make(40);
  struct CASE {
    const char* bit;
    int x, y;
    int selection, setting;  // selection 2455, 2456 or 0
    int dumb_type, dumb_index, dumb_bit;
    const char* report;
  };
  const CASE cases[] = {
      {"CR_DPACLKMX_T1", 1, 1, 2455, 1, 0, 0, 0, nullptr},
      {"CR_DPACLKMX_B0", 1, 1, 2456, 0, 0, 0, 0, nullptr},
      {"CR_DPACLKMXT1", 1, 1, 0, 0, 0, 0, 0, "Illegal RBA bit type"},
      // The select owns the code's bits 0 and 1: bit 2 is the enable's, past it no bit.
      {"CR_DPACLKMX_B2", 1, 1, 0, 0, 0, 0, 0, "Illegal RBA bit type"},
      {"CR_DPACLKMX_T3", 1, 1, 0, 0, 0, 0, 0, "Illegal RBA bit type"},
      {"CR_DPACLKMX_T10", 1, 1, 0, 0, 0, 0, 0, "Illegal RBA bit type"},
      {"CR_DPACKNTRIT", 1, 1, 2455, 2, 0, 0, 0, nullptr},
      {"CR_DPACKNTRI_B", 1, 1, 2456, 2, 0, 0, 0, nullptr},
      {"CR_DPACKNTRI5", 11, 21, 0, 0, 1996, -1, 1, nullptr},
      {"CR_ENCLKBUF0", 11, 20, 0, 0, 1997, 0, 2, nullptr},
      {"CR_ENCLKBUF11", 11, 20, 0, 0, 0, 0, 0, "Illegal RBA bit type"},
      {"OTHER", 1, 1, 0, 0, 0, 0, 0, nullptr},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.bit);
    new_die();
    serdes()->build_serdes_dpa_groups(m_die.get());
    clear_reports();
    EXPECT_TRUE(read(line("C_DPALVDS_MUX", c.x, c.y, 900, c.bit) + end(), 2));
    EXPECT_EQ(clock_reports(), c.report ? S{c.report} : S{});
    for (const int selection : {2455, 2456}) {
      V expected(3, -1);
      if (selection == c.selection) expected[c.setting] = 900;
      EXPECT_EQ(mux_values(std_group(selection, -1, 128)->get_mux(0, 0)), expected);
    }
    for (const auto& ti : {std::make_pair(1996, -1), std::make_pair(1997, 0), std::make_pair(1997, 1)}) {
      // SORVIK marks the outer corner-PLL bits as holes.
      V expected = {-2, -1, -1, -2};
      if (ti.first == c.dumb_type && ti.second == c.dumb_index) expected[c.dumb_bit] = 900;
      EXPECT_EQ(dumb_bits(ti.first, ti.second, 128), expected);
    }
  }
  // The SORVIK clock-spine reader leaves the DPA clock mux of "C_NFH_CLKMUX" lines alone.
  new_die();
  serdes()->build_serdes_dpa_groups(m_die.get());
  EXPECT_TRUE(read(line("C_NFH_CLKMUX", 11, 21, 901, "CR_DPACKNTRI1") + end(), 1));
  EXPECT_EQ(dumb_bits(1996, -1, 128), (V{-2, -1, -1, -2}));
}

TEST_F(BromixClockCffTest, RunsInOrderAndSelectDefaults) {
  make(48);
  const std::string text =
      line("C_H_CLKMUX", 1, 20, 1, "a b S0 CR_GENSEL0") + line("C_NFH_CLKMUX", 1, 20, 2, "TEST_SYN") +
      line("C_GCLK_SEL", 0, 0, 3, "a b c CR_GCLKMUXSEL1") + line("C_QCLK_SEL", 0, 0, 4, "a b c CR_QCK_DECIN") +
      line("C_QCLK_CORNER_SEL", 0, 0, 5, "a b c CR_GCK_X_DECIN") + line("C_GCLK_SEL", 0, 0, 6, "a b c CR_QCK_OTHER") +
      line("C_GCLK_SEL", 0, 0, 7, "a b c DECIN") + line("C_H_CLKMUX", 1, 20, 8, "a b S0 CR_GENSEL0");
  EXPECT_TRUE(read(text));
  EXPECT_EQ(defaults(), (V{1, 2, 3, 4, 5}));
  // The enable-mode line after the select run is left to the chain.
  EXPECT_EQ(m_parser->get_cff_name(), "C_H_CLKMUX");
  EXPECT_TRUE(read(line("O_CFFOCT", 0, 0, 9, "x")));
  EXPECT_EQ(m_parser->get_cff_name(), "O_CFFOCT");
  EXPECT_FALSE(read(line("C_GCLK_SEL", 0, 0, 10, "a b c CR_GCLKMUXSEL1")));
  EXPECT_EQ(clock_reports(), S{});
}

}  // namespace
