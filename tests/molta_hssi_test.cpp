// The MOLTA transceiver builder core on hand-built dies: its gid and hard-IP maps, the
// block index lookup, the arch pairs and their finders, the "$CFF" and "$DPRIO" readers
// with their reports, the translation rows, the CMU test-in fill-in and the CMU1 filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fabgen3_molta_hssi.h"
#include "fabgen_device.h"
#include "hssi_test_rig.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

// These casts let the tables hold plain numbers while the calls still get the enum type they need.
// The same number can mean different things through different casts: 65 is a block type through BT
// and a node type through DT, so choosing the wrong cast compiles only where the parameter types
// agree.
constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_DIRT_TYPE DT(int t) { return static_cast<ASMDB_DIRT_TYPE>(t); }
constexpr DEV_ELEMENT_ENUM EL(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }
const char* const PATH = "tests/molta_hssi_test";

// A container record of the coordinate map: icd index, index text, software x, y, z.
struct RECORD {
  int icd;
  const char* text;
  int x, y, z;
};

// Hangs a one-value integer node under parent. The value is stored as unsigned, so a negative
// number would wrap instead of staying negative; the trees built here pass values of 0 or more.
void add_integer(ASMDB_DIRT_INNER* parent, int type, int value) {
  ASMDB_DIRT_INTEGER* node = MEM_NEW("TEST", PATH, ASMDB_DIRT_INTEGER, DT(type));
  node->add_value(static_cast<unsigned>(value));
  parent->add_child(node);
}

// Builds the tree that links a kind name and an icd index to a software position: a node of type
// 40 holds one type 1 node per name, which carries the name as string 32 and a second type 40
// node. That inner node has one type 2 child per record, with x, y, z under 41 to 43, the icd
// index under 48 and the index text under 49. Type 40 thus appears at two levels, and swapping the
// levels would break lookups by name.
void add_coord_map(ASMDB_DIRT_INNER* root, const std::vector<std::pair<const char*, std::vector<RECORD>>>& entries) {
  ASMDB_DIRT_INNER* map = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(40));
  for (const auto& entry : entries) {
    ASMDB_DIRT_INNER* node = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(1));
    node->add_child(MEM_NEW("TEST", PATH, ASMDB_DIRT_STRING, DT(32), entry.first));
    ASMDB_DIRT_INNER* data = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(40));
    for (const RECORD& r : entry.second) {
      ASMDB_DIRT_INNER* e = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(2));
      add_integer(e, 41, r.x);
      add_integer(e, 42, r.y);
      add_integer(e, 43, r.z);
      add_integer(e, 48, r.icd);
      e->add_child(MEM_NEW("TEST", PATH, ASMDB_DIRT_STRING, DT(49), r.text));
      data->add_child(e);
    }
    node->add_child(data);
    map->add_child(node);
  }
  root->add_child(map);
}

// A die with one block of every placed block type, each where its placement row puts it
// (below). Home records: quad, AUX, 10G corner, hard IP, LC, each with a place of its own.
struct HOME {
  int block_type;
  const char* name;
  RECORD record;
};
// The x values all differ and the y values lie 20 apart, which is more than the largest channel
// offset, 15, so blocks placed from different homes cannot land on the same spot. The z values 7
// to 11 stay clear of the z values 135 to 149 in kPlaced, so a lookup that mixes up the record's z
// and the row's z misses.
const HOME kHomes[] = {{65, "QUAD", {0, "Q0", 1, 20, 0}},
                       {71, "AUX", {1, "A0", 3, 40, 7}},
                       {226, "CORNER_10G", {2, "T0", 5, 60, 8}},
                       {227, "PCIE_HIP", {3, "H0", 7, 80, 9}},
                       {230, "LC", {4, "C0", 9, 100, 11}}};
// How a row treats the channel argument of get_hssi_index: NONE ignores it, DATA takes 0 to 3, CMU
// takes 0 and 1, FIXED0 and FIXED1 take just that one number, and WHOLE takes just -1. The index
// row test below picks its refused channel from this value.
enum RULE { NONE, DATA, CMU, FIXED0, FIXED1, WHOLE };
// Marks a row whose block sits at the z of its own home record instead of at a fixed z. It is -1
// because no real z here is negative; every_block_die replaces it before adding the element.
constexpr int kRecordZ = -1;
struct PLACED {
  // A pointer to member, so that one loop can compare each row with its own named map on the
  // builder.
  FABGEN3_HSSI_BUILDER::GID_MAP FABGEN3_MOLTA_HSSI_BUILDER::*member;
  // Several rows share an element number and differ in phys alone: 694 is the element of block
  // types 220, 222 and 224, with phys 458, 459 and 460. Giving two such rows the same phys would
  // merge their gid maps.
  int block_type, phys, element;  // gid-map row
  int home, z;                    // placement row
  RULE rule;
  int y;  // the offset of rules none, fixed 0 and fixed 1
};
// In gid-map order.
const PLACED kPlaced[] = {
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_quad_map, 65, 470, 397, 65, 135, NONE, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_quad_central, 68, 459, 587, 65, 139, NONE, 6},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_tx_pcs, 218, 1, 693, 65, 140, DATA, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_rx_pcs, 217, 1, 691, 65, 139, DATA, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_tx_pma, 220, 458, 694, 65, 138, DATA, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_rx_pma, 219, 458, 692, 65, 137, DATA, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_cmu_tx_pma, 222, 459, 694, 65, 138, CMU, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_cmu_rx_pma, 221, 459, 692, 65, 137, CMU, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_10g_corner, 226, 1, 698, 226, kRecordZ, WHOLE, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_10g_tx_pma, 224, 460, 694, 226, 139, WHOLE, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_10g_rx_pma, 223, 460, 692, 226, 141, WHOLE, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_10g_clkdiv, 241, 467, 696, 226, 137, WHOLE, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_10g_central, 237, 460, 587, 226, 138, WHOLE, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_10g_rx_cdr_pll, 234, 473, 194, 226, 140, WHOLE, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_10g_lc_tank_pll, 235, 471, 194, 226, 135, WHOLE, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_10g_ring_vco_pll, 236, 472, 194, 226, 136, WHOLE, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_10g_refclk_divider, 225, 460, 1319, 226, 142, WHOLE, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_pcie_hip, 227, 1, 695, 227, kRecordZ, WHOLE, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_channel_pll, 229, 469, 194, 65, 135, DATA, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_cmu_pll, 233, 470, 194, 65, 135, CMU, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_clkdiv_channel, 238, 464, 696, 65, 136, DATA, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_clkdiv_central_cmu0, 239, 465, 696, 65, 136, FIXED0, 6},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_clkdiv_central_regular, 240, 466, 696, 65, 136, FIXED1, 9},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_lc, 230, 1, 697, 230, kRecordZ, WHOLE, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_lc_clkdiv, 242, 468, 696, 230, 136, WHOLE, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_lc_pll, 231, 474, 194, 230, 135, WHOLE, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_lc_cmu, 232, 474, 587, 230, 137, WHOLE, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_refclk_divider, 72, 1, 1319, 65, 149, CMU, 0},
    {&FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_aux, 71, 1, 589, 71, kRecordZ, WHOLE, 0},
};
// The channels a rule takes, with their y offsets, and the first one past them.
struct CHANNEL {
  int channel, y;
};
// The position in the returned list is also the index the gid map must give, since every_block_die
// adds the blocks in this order. For a quad at y 20 the data channels land at y 20, 23, 32 and 35
// and the CMU channels at 26 and 29, in the gap between them. Reordering a list changes the
// expected indexes as well as the placement.
std::vector<CHANNEL> channels_of(const PLACED& row) {
  switch (row.rule) {
    case DATA:
      return {{0, 0}, {1, 3}, {2, 12}, {3, 15}};
    case CMU:
      return {{0, 6}, {1, 9}};
    case FIXED0:
      return {{0, row.y}};
    case FIXED1:
      return {{1, row.y}};
    default:
      // Serves NONE and WHOLE. Channel -1 asks for the block as a whole, and row.y still counts:
      // the block type 68 row has 6, so its block sits at y 26 for the quad home at y 20.
      return {{-1, row.y}};
  }
}
const RECORD& home_of(int block_type) {
  for (const HOME& h : kHomes)
    if (h.block_type == block_type) return h.record;
  // A reference has to be returned even for an unknown block type, so the test is marked as failed
  // and the first home stands in, which lets the remaining rows still run.
  ADD_FAILURE() << block_type;
  return kHomes[0].record;
}

using BUILDER = FABGEN3_MOLTA_HSSI_BUILDER;

class MoltaHssiTest : public QUIET_HOST_TEST {
 protected:
  // Besides running before each test, this is called by hand inside the hard IP power-down loop to
  // start again with an empty device and die. The x extent of 10 puts the border between left and
  // right at x 5, which the positions in the dies below depend on.
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 10);
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, 2);
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  }
  // Adds the element and its instance in one step, so the order of calls is the instance order
  // that the gid maps follow. ints is taken by value because the implementation number is put
  // under key 0 here, replacing any value a caller passed for that key. A failed ASSERT_TRUE
  // leaves this helper but does not stop the calling test.
  void add(int element, unsigned gid, int x, int y, int z, int phys, std::map<int, int> ints = {}) {
    m_device->basic_info.add_element(EL(element));
    ints[0] = phys;
    ASSERT_TRUE(m_device->die_info.add_instance(EL(element), DEV_STANDIN_DIE_INFO::INSTANCE{gid, x, y, z, ints, {}}));
  }
  // Two quads, L0 (icd 0, left) and R0 (icd 2, right), with their central units; RX PCS
  // channels 3 and 0 of L0, in that instance order; a CMU0 clock divider of L0; `hips`
  // hard IPs on the left at y 0, 10, ... (icd 5 is the first) and one on the right. The
  // quads' hard IP is the left one at the highest y.
  void standard_die(int hips = 2) {
    // Integer 19 picks the quad's hard IP within its own half, counted by increasing y. With hips
    // = 2 the left ones are gid 300 at y 0 and gid 301 at y 10, so the value 1 leads to gid 301,
    // which has index 1 among all hard IPs.
    add(397, 100, 1, 0, 135, 470, {{19, hips - 1}});
    add(397, 101, 7, 0, 135, 470, {{19, 0}});
    add(587, 110, 1, 6, 139, 459);
    add(587, 111, 7, 6, 139, 459);
    // Channel 3 is added before channel 0 on purpose: channel 3 gets index 0 and channel 0 gets
    // index 1, so code that used the channel number as the index would fail.
    add(691, 129, 1, 15, 139, 1);
    add(691, 121, 1, 0, 139, 1);
    add(696, 130, 1, 6, 136, 465);
    for (int i = 0; i < hips; ++i) add(695, 300 + i, 2, 10 * i, 0, 1);
    // Added after the left ones, so its index among all hard IPs equals hips, while its number
    // within the right half is 0.
    add(695, 399, 8, 5, 0, 1);
    // The right quad has icd index 2 but instance index 1, which keeps the two numberings apart in
    // the tests. Of the left hard IPs the first alone gets a record; the others are reached
    // through a quad.
    add_coord_map(m_device->dirt, {{"QUAD", {{0, "L0", 1, 0, 0}, {2, "R0", 7, 0, 0}}},
                                   {"PCIE_HIP", {{5, "L0", 2, 0, 0}, {6, "R0", 8, 5, 0}}}});
  }
  // One block of every placed kind (kPlaced), each where its row puts it, gids 1000 + 10 *
  // row + position in its channel list, in channel order.
  void every_block_die() {
    // A row has at most four channels, so a step of 10 between rows keeps the gids distinct and
    // lets a wrong gid be traced back: 1023 is row 2, fourth channel.
    for (std::size_t r = 0; r < std::size(kPlaced); ++r) {
      const PLACED& row = kPlaced[r];
      const RECORD& home = home_of(row.home);
      unsigned k = 0;
      for (const CHANNEL& c : channels_of(row))
        add(row.element, 1000u + 10u * static_cast<unsigned>(r) + k++, home.x, home.y + c.y,
            row.z == kRecordZ ? home.z : row.z, row.phys);
    }
    std::vector<std::pair<const char*, std::vector<RECORD>>> coord_map;
    for (const HOME& h : kHomes) coord_map.push_back({h.name, {h.record}});
    add_coord_map(m_device->dirt, coord_map);
  }
  // Constructing the builder reports each gid map that finds no block, and a small die leaves many
  // empty. Those reports and the captured output are cleared so that a test sees just what its own
  // calls cause. A test that wants the construction reports creates the builder itself. The die's
  // elements and coordinate map must be in place before this call.
  void make() {
    m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  // Runs a reader on the "$CFF" (or "$DPRIO") lines; its result and the prefix it stops at.
  template <class READ>
  std::pair<bool, std::string> read(const std::string& section, const std::string& lines, READ read) {
    m_file = rba_text(section + "\n" + lines);
    m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&m_device->basic_info, &m_device->die_info, 0, 0, 0);
    EXPECT_TRUE(m_parser->read_section_name(*m_file));
    EXPECT_TRUE(section == "$CFF" ? m_parser->read_rba_cff_prefix(*m_file) : m_parser->read_rba_dprio_prefix(*m_file));
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    const bool result = read(*m_file, m_parser.get(), m_die.get());
    return {result, m_parser->get_prefix()};
  }
  // Needs make() first, and the groups a test wants written must already be on the die.
  std::pair<bool, std::string> read_cff(const std::string& lines) {
    return read("$CFF", lines, [&](FABGEN_RBA_FILE& f, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* p, ASMDB_DIE* d) {
      return m_builder->read_rba_cff_hssi(f, p, d);
    });
  }
  // Makes one line in the order the parser reads it: kind, five zero fields, address, bit name,
  // index text. The address is what ends up stored in a group, so giving each line its own address
  // shows which line wrote where.
  static std::string cff(const char* kind, int address, const std::string& name, const std::string& index) {
    return std::string(kind) + " 0 0 0 0 0 " + std::to_string(address) + " " + name + " " + index + "\n";
  }
  // Looks at the die directly instead of through the builder's finders, so a miss gives null
  // without a report. Callers that dereference the result rely on having built the group earlier
  // in the test.
  ASMDB_ARCH_GROUP_STD* global_std(int type, int block) {
    ASMDB_ARCH_GROUP_BASE* g = m_die->find_arch_group(ASMDB_ARCH_GROUP_KIND_STD, GT(type), -1, BT(block));
    return g != nullptr ? g->cast_to_std() : nullptr;
  }
  ASMDB_ARCH_GROUP_DUMB* add_dumb(int type, int block, unsigned count) {
    ASMDB_ARCH_GROUP_DUMB* g = MEM_NEW("TEST", PATH, ASMDB_ARCH_GROUP_DUMB, GT(type), count, false, -1, BT(block));
    m_die->add_arch_group(g);
    return g;
  }

  // The builder and the parser keep pointers into the device. Members are destroyed in reverse
  // order of declaration, so with the device declared first it outlives them; moving it down would
  // break that.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<ASMDB_DIE, OBJECT_DELETER> m_die;
  std::unique_ptr<BUILDER> m_builder;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

// ---------------------------------------------------------------- maps

TEST_F(MoltaHssiTest, GidMapsFollowInstanceOrderAndTellKindsApartByImplementation) {
  standard_die();
  // RX elements 200 and 202 have implementation 458 and 201 has 459, all with element 692. The two
  // kinds must go to separate maps, each numbered from 0, so 202 gets index 1 although it is the
  // third instance.
  add(692, 200, 1, 0, 137, 458);
  add(692, 201, 1, 6, 137, 459);
  add(692, 202, 1, 3, 137, 458);
  add(694, 210, 1, 0, 138, 458);  // no CMU or 10G TX PMA
  // Built directly instead of through make(), because the reports of the construction are what is
  // checked below.
  m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
  EXPECT_EQ(m_builder->m_gid_to_rx_pcs, (FABGEN3_HSSI_BUILDER::GID_MAP{{129, 0}, {121, 1}})) << "instance order";
  EXPECT_EQ(m_builder->m_gid_to_rx_pma, (FABGEN3_HSSI_BUILDER::GID_MAP{{200, 0}, {202, 1}}));
  EXPECT_EQ(m_builder->m_gid_to_cmu_rx_pma, (FABGEN3_HSSI_BUILDER::GID_MAP{{201, 0}}));
  EXPECT_EQ(m_builder->m_gid_to_quad_map.size(), 2u);
  EXPECT_TRUE(m_builder->m_quad_dprio_translation_map.empty());
  const std::vector<std::string> reports = report_texts();
  auto count = [&](const char* text) { return std::count(reports.begin(), reports.end(), text); };
  // Element 694 is present, but with implementation 458 alone, so the kinds that need 459 and 460
  // are reported as empty. Element 692 with 459 exists as gid 201, hence no report for block type
  // 221.
  EXPECT_EQ(count("gid_map = 0: block_type=222, phys_impl_enum=459, dev_element=694"), 1);
  EXPECT_EQ(count("gid_map = 0: block_type=224, phys_impl_enum=460, dev_element=694"), 1);
  EXPECT_EQ(count("gid_map = 0: block_type=221, phys_impl_enum=459, dev_element=692"), 0);
  // The gid lists under node 23 come in table order: the quads first.
  std::vector<const ASMDB_DIRT*> lists;
  m_device->dirt->get_child(DT(23))->get_children(lists);
  ASSERT_FALSE(lists.empty());
  EXPECT_EQ(lists.front()->get_type(), DT(65));
  EXPECT_EQ(lists[1]->get_type(), DT(68));
}

// The instances are added out of y order, so numbering by instance would give 950 the index 0.
// Sorting by y and then by gid gives 900, 960, 950 on the left. The border is sharp: with an x
// extent of 10, x 4 is left and x 5 is right.
TEST_F(MoltaHssiTest, HardIpSideMapsNumberEachHalfByIncreasingY) {
  add(695, 950, 1, 40, 0, 1);
  add(695, 900, 1, 12, 0, 1);
  add(695, 960, 4, 12, 0, 1);  // equal y: gid order
  add(695, 970, 5, 3, 0, 1);   // x at half the extent: right
  make();
  EXPECT_EQ(m_builder->m_left_gid_to_pcie_hip, (FABGEN3_HSSI_BUILDER::GID_MAP{{0, 900}, {1, 960}, {2, 950}}));
  EXPECT_EQ(m_builder->m_right_gid_to_pcie_hip, (FABGEN3_HSSI_BUILDER::GID_MAP{{0, 970}}));
}

// Follows a quad's icd index through its record to its integer 19, from there to a gid in the left
// or right map, and then to the index among all hard IPs. For R0 that is number 0 on the right,
// gid 399, index 2. A failure gives NO_INDEX together with a report.
TEST_F(MoltaHssiTest, QuadToHardIpConversionAndItsFailures) {
  standard_die();
  make();
  EXPECT_EQ(m_builder->convert_quad2hip_index(0), 1u) << "L0: the left hard IP at the highest y";
  EXPECT_EQ(m_builder->convert_quad2hip_index(2), 2u) << "R0: the lowest right hard IP";
  EXPECT_TRUE(report_texts().empty());

  // A quad that has no hard IP at its position; an unknown quad.
  m_builder->m_right_gid_to_pcie_hip.clear();
  // With the right map emptied the quad is still found, so the failure comes from the step that
  // looks up its position on that side.
  EXPECT_EQ(m_builder->convert_quad2hip_index(2), FABGEN3_HSSI_BUILDER::NO_INDEX);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"index_iter != m_right_gid_to_pcie_hip.end()"});
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_EQ(m_builder->convert_quad2hip_index(7), FABGEN3_HSSI_BUILDER::NO_INDEX);
  // Compares the first report alone: no record has icd index 7, so the record lookup is the first
  // step to fail.
  EXPECT_EQ(report_texts().front(), "found");
}

// This quad has a record but no integer 19, which gets a message of its own, unlike a quad whose
// number is missing from the side map.
TEST_F(MoltaHssiTest, QuadWithoutHardIpItemIsReported) {
  add(397, 100, 1, 0, 135, 470);
  add_coord_map(m_device->dirt, {{"QUAD", {{0, "L0", 1, 0, 0}}}});
  make();
  EXPECT_EQ(m_builder->convert_quad2hip_index(0), FABGEN3_HSSI_BUILDER::NO_INDEX);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"The quad that was specified is not associated with a HIP!"});
}

// Checks both ends of selected rows. The upper-case prefix "DQ_" selects the second column; with
// "dq_" the name is read as a plain one, so the comparison depends on case.
TEST_F(MoltaHssiTest, ClockMuxSelectChannelAtTheRowEnds) {
  make();
  struct CASE {
    unsigned index;
    int plain, dq;
  };
  for (const CASE& c : std::vector<CASE>{{0, 3, 0},
                                         {3, 3, 0},
                                         {4, 2, 1},
                                         {23, 0, 3},
                                         {24, 2, 0},
                                         {39, 2, 0},
                                         {40, 0, 2},
                                         {55, 0, 2},
                                         {56, 3, 0},
                                         {103, 0, 3}}) {
    EXPECT_EQ(m_builder->get_associated_channel_index("PMA_SIDE_CLKMUXSEL", c.index), c.plain) << c.index;
    EXPECT_EQ(m_builder->get_associated_channel_index("DQ_PMA_SIDE_CLKMUXSEL", c.index), c.dq) << c.index;
    EXPECT_EQ(m_builder->get_associated_channel_index("dq_PMA_SIDE_CLKMUXSEL", c.index), c.plain) << c.index;
  }
  EXPECT_TRUE(report_texts().empty());
  // 104 is the first index past the table. The result 0 is also a valid channel, so the report is
  // the one sign of the failure.
  EXPECT_EQ(m_builder->get_associated_channel_index("X_CLKMUXSEL104", 104), 0);
  EXPECT_EQ(report_texts(), std::vector<std::string>{
                                "Found unhandled channel index PMA_SIDE_CLKMUXSEL bit in CFF section: X_CLKMUXSEL104"});
}

TEST_F(MoltaHssiTest, ClockMuxSelectChannelOfEveryIndexOfEveryRow) {
  make();
  struct ROW {
    unsigned first, last;
    int plain, dq;
  };
  // The rows are 4 wide up to index 23, 16 wide up to 55 and 8 wide up to 103. Index 5, for
  // example, falls in the row 4 to 7 and gives channel 2 for a plain name and 1 for a "DQ_" name.
  const ROW rows[] = {
      {0, 3, 3, 0},   {4, 7, 2, 1},   {8, 11, 1, 0},  {12, 15, 0, 1}, {16, 19, 1, 2}, {20, 23, 0, 3}, {24, 39, 2, 0},
      {40, 55, 0, 2}, {56, 63, 3, 0}, {64, 71, 2, 1}, {72, 79, 1, 0}, {80, 87, 0, 1}, {88, 95, 1, 2}, {96, 103, 0, 3},
  };
  unsigned next = 0;  // the rows cover 0 to 103 in order, without a gap
  for (const ROW& r : rows) {
    // Guards the table itself: a gap or an overlap between rows fails here, and the check for 104
    // after the loop catches a missing tail.
    EXPECT_EQ(r.first, next);
    next = r.last + 1;
    for (unsigned n = r.first; n <= r.last; ++n) {
      SCOPED_TRACE(n);
      const std::string number = std::to_string(n);
      EXPECT_EQ(m_builder->get_associated_channel_index("CH_PMA_SIDE_CLKMUXSEL" + number, n), r.plain);
      EXPECT_EQ(m_builder->get_associated_channel_index("DQ_PMA_SIDE_CLKMUXSEL" + number, n), r.dq);
    }
  }
  EXPECT_EQ(next, 104u);
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(m_builder->get_associated_channel_index("DQ_PMA_SIDE_CLKMUXSEL104", 104), 0);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Found unhandled channel index PMA_SIDE_CLKMUXSEL bit in CFF "
                                                     "section: DQ_PMA_SIDE_CLKMUXSEL104"});
}

// ---------------------------------------------------------------- block index

TEST_F(MoltaHssiTest, BlockIndexLookup) {
  standard_die();
  make();
  struct CASE {
    uint32_t icd;
    int block_type, channel, index;
    std::vector<std::string> reports;
  };
  // Each case lists the exact reports, since the result alone does not tell success from a
  // reported mistake. Block type 239 with channel 1 is reported and still gives index 0, while
  // block type 217 with channel 4 gives -1. Quad lookups ignore the channel. The icd index 9 has
  // no record, so the failure passes through three steps and leaves three reports; block type 229
  // has a record to start from but no element on this die, which leaves the last two.
  const std::vector<CASE> cases = {
      {0, 65, -1, 0, {}},
      {0, 65, 3, 0, {}},
      {2, 65, -1, 1, {}},
      {0, 68, 2, 0, {}},
      {2, 68, -1, 1, {}},
      {0, 217, 3, 0, {}},
      {0, 217, 0, 1, {}},
      {0, 217, 4, -1, {"Unexpected channel index"}},
      {0, 217, -1, -1, {"Unexpected channel index"}},
      {0, 239, 0, 0, {}},
      {0, 239, 1, 0, {"channel_index == 0"}},
      {5, 227, -1, 0, {}},
      {5, 227, 0, 0, {"channel_index == -1"}},
      {6, 227, -1, 2, {}},
      {9, 65, -1, -1, {"found", "gid != DEV_ILLEGAL_GLOBAL_ID", "iter != gid_map->end()"}},
      {0, 228, -1, -1, {"Unexpected ASMDB_ARCH_GROUP_BLOCK_TYPE"}},
      {0, 229, 0, -1, {"gid != DEV_ILLEGAL_GLOBAL_ID", "iter != gid_map->end()"}},
  };
  for (const CASE& c : cases) {
    // Cleared per case so that the reports compared below belong to this lookup alone.
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(m_builder->get_hssi_index(c.icd, BT(c.block_type), c.channel), c.index)
        << c.icd << " " << c.block_type << " " << c.channel;
    EXPECT_EQ(report_texts(), c.reports) << c.icd << " " << c.block_type << " " << c.channel;
  }
  // The casts go through a base pointer, as code that holds just the base would use them: the
  // matching cast returns the same object and the other one returns null.
  FABGEN3_HSSI_BUILDER* base = m_builder.get();
  EXPECT_EQ(base->cast_to_molta_hssi_builder(), m_builder.get());
  EXPECT_EQ(base->cast_to_sorvik_hssi_builder(), nullptr);
}

// ---------------------------------------------------------------- index rows

// Every gid-map row and every block-placement row: each target block type's element sits
// where its row puts it (home record, z, y offset of each channel its rule takes), with the
// row's implementation value, and is found at its own index; a channel past a data or CMU
// rule's list is reported and finds nothing, a channel the other rules refuse is reported
// and changes nothing. The gid lists under node 23 and the named gid maps follow the rows.
TEST_F(MoltaHssiTest, EveryGidMapAndPlacementRowFindsItsBlock) {
  every_block_die();
  make();
  std::vector<const ASMDB_DIRT*> lists;
  ASSERT_NE(m_device->dirt->get_child(DT(23)), nullptr);
  m_device->dirt->get_child(DT(23))->get_children(lists);
  // One list per row is required even for kinds with a single block, so a row added to the
  // builder's table without one in kPlaced fails here.
  ASSERT_EQ(lists.size(), std::size(kPlaced));
  for (std::size_t r = 0; r < std::size(kPlaced); ++r) {
    const PLACED& row = kPlaced[r];
    SCOPED_TRACE(row.block_type);
    FABGEN3_HSSI_BUILDER::GID_MAP expected;
    // The map goes from gid to index. For row 2, block type 218, it is 1020 to 0, 1021 to 1, 1022
    // to 2 and 1023 to 3.
    for (unsigned k = 0; k < channels_of(row).size(); ++k) expected[1000u + 10u * static_cast<unsigned>(r) + k] = k;
    EXPECT_EQ(m_builder.get()->*row.member, expected);
    EXPECT_EQ(lists[r]->get_type(), DT(row.block_type)) << "gid lists in row order";
    const RECORD& home = home_of(row.home);
    const std::vector<CHANNEL> channels = channels_of(row);
    for (std::size_t k = 0; k < channels.size(); ++k) {
      MSG_INTERNAL_ERROR::clear_reports();
      // Asks by channel and expects the list position. Channel 2 of block type 218 must resolve to
      // x 1, y 32, z 140, gid 1022 and so index 2. For FIXED1 the channel asked for is 1 while the
      // index is 0, since that row has one block.
      EXPECT_EQ(m_builder->get_hssi_index(static_cast<uint32_t>(home.icd), BT(row.block_type), channels[k].channel),
                static_cast<int>(k))
          << "channel " << channels[k].channel;
      EXPECT_EQ(report_texts(), std::vector<std::string>{}) << "channel " << channels[k].channel;
    }
    // The first channel past the rule's list, or one the rule refuses.
    MSG_INTERNAL_ERROR::clear_reports();
    if (row.rule == DATA || row.rule == CMU) {
      // The first number past the list: DATA has channels 0 to 3 and CMU has 0 and 1.
      const int past = row.rule == DATA ? 4 : 2;
      EXPECT_EQ(m_builder->get_hssi_index(static_cast<uint32_t>(home.icd), BT(row.block_type), past), -1);
      ASSERT_FALSE(report_texts().empty());
      EXPECT_EQ(report_texts().front(), "Unexpected channel index") << "and the lookup at the record's y misses";
    } else if (row.rule != NONE) {
      // Picks a channel the rule refuses: 1 for FIXED0, 0 for FIXED1 and 0 for WHOLE, which wants
      // -1. The lookup goes on after the report and finds the row's single block, hence index 0.
      const int other = row.rule == FIXED0 ? 1 : row.rule == FIXED1 ? 0 : 0;
      const char* report = row.rule == FIXED0   ? "channel_index == 0"
                           : row.rule == FIXED1 ? "channel_index == 1"
                                                : "channel_index == -1";
      EXPECT_EQ(m_builder->get_hssi_index(static_cast<uint32_t>(home.icd), BT(row.block_type), other), 0);
      EXPECT_EQ(report_texts(), std::vector<std::string>{report});
    } else {
      // 5 would be out of range for each of the other rules, so the absence of a report shows that
      // a NONE row accepts it.
      EXPECT_EQ(m_builder->get_hssi_index(static_cast<uint32_t>(home.icd), BT(row.block_type), 5), 0);
      EXPECT_EQ(report_texts(), std::vector<std::string>{}) << "the channel is not looked at";
    }
  }
}
// ---------------------------------------------------------------- arch pairs

TEST_F(MoltaHssiTest, PairsOfTheFourKinds) {
  make();
  // Code 1 maps to -2 to show where the kinds differ: the mux of a mapped group keeps the -2 as a
  // value, while the STL map leaves that entry out.
  BUILDER::CODE_MAP codes = {{0, 0}, {1, -2}, {2, 4}};
  m_builder->build_arch_pair_typical_mapped(m_die.get(), GT(1173), 8, 2, 0, BT(229), 3, 4, codes);
  m_builder->build_arch_pair_typical_stlmapped(m_die.get(), GT(1123), 8, 2, -1, BT(229), 2, codes);
  m_builder->build_arch_pair_typical_encoded_mux(m_die.get(), GT(1171), 0, 0, -1, BT(65), 24);
  m_builder->build_arch_pair_dumb(m_die.get(), GT(1071), 3, 1, true, -1, BT(72));
  // Four builds give four global groups but three local twins, because the encoded mux pair is
  // built with 0 local instances and so gets no twin.
  ASSERT_EQ(m_die->get_num_arch_groups(), 4u);
  ASSERT_EQ(m_die->get_num_local_arch_groups(), 3u);

  // The last argument chooses between the global group (false) and its local twin (true). The
  // instance counts 8 and 2 tell them apart, as both have the same key and equal mux contents.
  ASMDB_ARCH_GROUP_STD* mapped = m_builder->find_arch_group_std_hssi(m_die.get(), GT(1173), 0, BT(229), false);
  ASMDB_ARCH_GROUP_STD* mapped_twin = m_builder->find_arch_group_std_hssi(m_die.get(), GT(1173), 0, BT(229), true);
  ASSERT_TRUE(mapped != nullptr && mapped_twin != nullptr);
  EXPECT_NE(mapped, mapped_twin);
  EXPECT_EQ(mapped->get_num_instances(), 8u);
  EXPECT_EQ(mapped_twin->get_num_instances(), 2u);
  EXPECT_EQ(mux_values(mapped->get_aux_mux(0)), (std::vector<int>{0, -2, 4})) << "-2 written";
  EXPECT_EQ(mux_values(mapped_twin->get_aux_mux(0)), (std::vector<int>{0, -2, 4}));
  // Equal values but different objects: the twins must not share a mux, or a change made through
  // one group would show in the other.
  EXPECT_NE(mapped->get_aux_mux(0), mapped_twin->get_aux_mux(0));

  ASMDB_ARCH_GROUP_STLMAP* stl = m_builder->find_arch_group_stlmap_hssi(m_die.get(), GT(1123), -1, BT(229), true);
  ASSERT_NE(stl, nullptr);
  EXPECT_EQ(*stl->get_aux_map(0)->get_map(), (ASMDB_INDEX_MAP_WRAPPER::MAP{{0, 0}, {2, 4}})) << "-2 skipped";

  ASMDB_ARCH_GROUP_STD* encoded = m_builder->find_arch_group_std_hssi(m_die.get(), GT(1171), -1, BT(65), false);
  ASSERT_NE(encoded, nullptr);
  EXPECT_EQ(encoded->get_num_instances(), 0u) << "a global group also with no instance";
  ASMDB_ARCH_GROUP_DUMB* dumb = m_builder->find_arch_group_dumb_hssi(m_die.get(), GT(1071), -1, BT(72), true);
  ASSERT_NE(dumb, nullptr);
  EXPECT_EQ(dumb->get_count(), 1u);
  EXPECT_TRUE(dumb->get_flag());
  EXPECT_TRUE(report_texts().empty());
}

// A miss gives null, so callers have to check the result. The two misses here, one for an absent
// twin and one for a group of another kind, together leave a single "found" report, so the kind
// mismatch and the absent key are not reported alike.
TEST_F(MoltaHssiTest, FindersMissWithTheirLineAndTakeTheFirstOfAKey) {
  make();
  m_builder->build_arch_pair_typical_encoded_mux(m_die.get(), GT(1171), 2, 0, -1, BT(65), 24);
  testing::internal::CaptureStderr();
  EXPECT_EQ(m_builder->find_arch_group_base_hssi(m_die.get(), GT(1171), -1, BT(65), true), nullptr) << "no twin";
  EXPECT_EQ(m_builder->find_arch_group_dumb_hssi(m_die.get(), GT(1171), -1, BT(65), false), nullptr) << "another kind";
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.find("Missing Arch Group.  Arch Group Type : "), 0u) << err;
  EXPECT_NE(err.find(" Block Type : "), std::string::npos);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"found"});

  // Groups added after a lookup are found; of two with one key the first wins.
  ASMDB_ARCH_GROUP_BASE* first = m_builder->find_arch_group_base_hssi(m_die.get(), GT(1171), -1, BT(65), false);
  // Same key as the first group, but with 5 local instances. The global lookup must keep returning
  // the earlier group, while the local lookup, which missed before, now finds this pair's twin as
  // local group 0.
  m_builder->build_arch_pair_typical_encoded_mux(m_die.get(), GT(1171), 5, 5, -1, BT(65), 24);
  m_builder->build_arch_pair_dumb(m_die.get(), GT(1500), 1, 1, false, 3, BT(65));
  EXPECT_EQ(m_builder->find_arch_group_base_hssi(m_die.get(), GT(1171), -1, BT(65), false), first);
  EXPECT_EQ(m_builder->find_arch_group_base_hssi(m_die.get(), GT(1171), -1, BT(65), true),
            m_die->get_local_arch_group(0));
  // The third group added, after the two that share key 1171; its index 3 is part of the key.
  EXPECT_EQ(m_builder->find_arch_group_base_hssi(m_die.get(), GT(1500), 3, BT(65), false), m_die->get_arch_group(2));
}

TEST_F(MoltaHssiTest, PairDefaults) {
  make();
  m_builder->build_arch_pair_dumb(m_die.get(), GT(1071), 3, 1, true, -1, BT(72));
  m_builder->build_arch_pair_dumb(m_die.get(), GT(1072), 3, 0, true, -1, BT(72));
  // The pair form registers the global group and its twin, the "cff" form the global group alone,
  // which gives 2 global defaults and 1 local one.
  m_builder->set_default_for_pair(m_die.get(), GT(1071), -1, BT(72), 1);
  m_builder->set_default_for_cff(m_die.get(), GT(1072), -1, BT(72), 0);
  EXPECT_EQ(m_die->get_default_groups().size(), 2u);
  EXPECT_EQ(m_die->get_local_default_groups().size(), 1u);
  EXPECT_TRUE(report_texts().empty());
  testing::internal::CaptureStderr();
  // The absent twin is reported, but the global half is still registered, so the count goes from 2
  // to 3 although group 1072 already had a default. The call for type 1999 finds no group and adds
  // nothing.
  m_builder->set_default_for_pair(m_die.get(), GT(1072), -1, BT(72), 0);  // no twin
  m_builder->set_default_for_cff(m_die.get(), GT(1999), -1, BT(72), 0);   // no group
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(m_die->get_default_groups().size(), 3u);
  EXPECT_EQ(m_die->get_local_default_groups().size(), 1u);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"found", "found"}));
}

// ---------------------------------------------------------------- "$CFF"

TEST_F(MoltaHssiTest, PcsFixedNames) {
  standard_die();
  make();
  m_builder->build_arch_pair_typical_encoded_mux(m_die.get(), GT(1088), 2, 0, -1, BT(68), 8);
  ASMDB_ARCH_GROUP_DUMB* pwrdwn = add_dumb(1856, 65, 2);
  ASMDB_ARCH_GROUP_DUMB* wrpbck = add_dumb(1371, 65, 2);
  ASMDB_ARCH_GROUP_DUMB* hip_wrpbck = add_dumb(1373, 227, 3);
  // All lines share one kind and differ in name and index text. "R0" leads to instance 1 of the
  // quad and central groups, and the hard IP name on "L0" goes through the quad conversion to hard
  // IP 1. The names ending in "_NU" and RPMA_RESERVED5 are dropped without a report.
  const auto r = read_cff(
      cff("H_CFF_PCS_6G", 500, "HSSI_DEV_ADDR3", "R0") + cff("H_CFF_PCS_6G", 501, "HSSI_DEV_ADDR12", "R0") +
      cff("H_CFF_PCS_6G", 502, "HSSI_PCS_PWRDWN_N", "R0") + cff("H_CFF_PCS_6G", 503, "HSSI_PMA_WRPBCK_NU", "L0") +
      cff("H_CFF_PCS_6G", 504, "HSSI_PMA_WRPBCK", "L0") + cff("H_CFF_PCS_6G", 505, "HSSI_HIP_WRPBCK", "L0") +
      cff("H_CFF_PCS_6G", 506, "HSSI_PCS_PWRDWN_N", "Q9") + cff("H_CFF_PCS_6G", 507, "RPMA_RESERVED5", "L0") +
      cff("H_CFF_PCS_6G", 508, "HSSI_FOO", "L0") + "$DPRIO\n");
  // False means that the reader ran into the next section. When it stops at a line it does not
  // handle within the section, it returns true instead.
  EXPECT_FALSE(r.first);
  // The number at the end of the name is the mux setting: 3 takes address 500. 12 lies past the
  // mux of size 8, so address 501 is refused with a report and nothing is stored.
  EXPECT_EQ(mux_values(global_std(1088, 68)->get_mux(1, 0)), unset_but(8, {{3, 500}}));
  EXPECT_EQ(pwrdwn->get_bit_value(1), 502);
  EXPECT_EQ(pwrdwn->get_bit_value(0), -1) << "an unknown index text places nothing";
  EXPECT_EQ(wrpbck->get_bit_value(0), 504);
  EXPECT_EQ(hip_wrpbck->get_bit_value(1), 505);
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"setting < mux->get_size()", "Unrecognized index found in the RBA: Q9",
                                      "Found unknown H_CFF_PCS_6G bit in CFF section: HSSI_FOO"}));
}

// The fixed names the test above leaves out, one line each on quad R0 (quad and central
// instance 1, hard IP 2), with the bias bits at their last bit in range and the first past
// it: each lands on its row's group and nothing else is written.
TEST_F(MoltaHssiTest, PcsFixedNamesOfTheOtherRows) {
  standard_die();
  make();
  m_builder->build_arch_pair_typical_encoded_mux(m_die.get(), GT(1088), 2, 0, -1, BT(68), 8);
  m_builder->build_arch_pair_typical_encoded_mux(m_die.get(), GT(1089), 2, 0, -1, BT(68), 8);
  // Groups that no line here addresses, such as 1856 and 1371, are on the die too, so a name sent
  // to the wrong row would show up as an extra written position.
  for (int type : {1856, 1371, 1372}) add_dumb(type, 65, 2);
  add_dumb(1373, 227, 3);
  add_dumb(1858, 227, 3);
  m_builder->build_arch_pair_typical_encoded_mux(m_die.get(), GT(1859), 2, 0, -1, BT(68), 2);
  m_builder->build_arch_pair_typical_encoded_mux(m_die.get(), GT(1860), 3, 0, -1, BT(227), 2);
  m_builder->build_arch_pair_typical_encoded_mux(m_die.get(), GT(1861), 3, 0, -1, BT(227), 2);
  read_cff(cff("H_CFF_PCS_6G", 601, "HSSI_PORT_ADDR5", "R0") + cff("H_CFF_PCS_6G", 602, "HSSI_PCS_RPI3", "R0") +
           cff("H_CFF_PCS_6G", 603, "HSSI_PMA_RPI4", "R0") + cff("H_CFF_PCS_6G", 604, "HSSI_NOTUSED7", "R0") +
           cff("H_CFF_PCS_6G", 605, "HSSI_PCS_WRPBCK", "R0") +
           cff("H_CFF_PCS_6G", 606, "HSSI_PMA_SIDE_HIP_BIAS_CTL1", "R0") +
           cff("H_CFF_PCS_6G", 607, "HSSI_PMA_SIDE_HIP_MRAM_BIAS1", "R0") +
           cff("H_CFF_PCS_6G", 608, "HSSI_PMA_SIDE_RBIASDFT3", "R0") +
           cff("H_CFF_PCS_6G", 609, "HSSI_PMA_SIDE_PCS_BIAS_CTL1", "R0") +
           cff("H_CFF_PCS_6G", 610, "HSSI_PMA_SIDE_PCS_BIAS_CTL2", "R0") +
           cff("H_CFF_PCS_6G", 611, "HSSI_PMA_SIDE_HIP_MRAM_BIAS2", "R0"));
  // Each key is group type, group index, instance and setting, with setting -1 for a dumb group.
  // The whole map is compared, so both missing and extra writes fail. HSSI_NOTUSED7 and
  // HSSI_PMA_SIDE_RBIASDFT3 write nothing and leave no report. The bias muxes have two settings,
  // so bit 1 is the last accepted and bit 2 is reported.
  EXPECT_EQ(hssi_written_positions(m_die.get()), (std::map<HSSI_POSITION, int>{{HSSI_POSITION(1089, -1, 1, 5), 601},
                                                                               {HSSI_POSITION(1372, -1, 1, -1), 605},
                                                                               {HSSI_POSITION(1860, -1, 2, 1), 606},
                                                                               {HSSI_POSITION(1861, -1, 2, 1), 607},
                                                                               {HSSI_POSITION(1859, -1, 1, 1), 609}}));
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"Bias control bit number out of range: HSSI_PMA_SIDE_PCS_BIAS_CTL2",
                                      "Bias control bit number out of range: HSSI_PMA_SIDE_HIP_MRAM_BIAS2"}));
  // The two RPI names go to the RPI table under the quad's icd index.
  const std::string text = log();
  // The suffix 2 is the icd index of R0, not its instance index, which is 1.
  EXPECT_NE(text.find(" not found:HSSI_PCS_RPI3_2\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" not found:HSSI_PMA_RPI4_2\n"), std::string::npos) << text;
  EXPECT_EQ(m_builder->m_rpi_table.size(), 2u);
}

TEST_F(MoltaHssiTest, HardIpPowerDownByNumberOfHardIps) {
  // The quad's hard IP is the last left one: h = hips - 1 (the right one makes hips + 1).
  // R0's is the right one, the last: h = hips.
  struct CASE {
    int hips;
    const char* quad;
    bool std_group;
    std::vector<unsigned> instances;
    unsigned setting;
  };
  // With up to three hard IPs in total the address goes into the dumb group at the hard IP's own
  // index. With four, R0 has hard IP 3 and the standard group is written instead, at setting 1 of
  // both instances 2 and 3.
  for (const CASE& c : std::vector<CASE>{
           {1, "L0", false, {0}, 0}, {2, "L0", false, {1}, 0}, {2, "R0", false, {2}, 0}, {3, "R0", true, {2, 3}, 1}}) {
    SCOPED_TRACE(c.hips);
    // The builder points into the device that SetUp replaces, so it goes first.
    m_builder.reset();
    SetUp();
    standard_die(c.hips);
    make();
    const unsigned count = static_cast<unsigned>(c.hips + 1);
    ASMDB_ARCH_GROUP_DUMB* dumb = add_dumb(1858, 227, count);
    // Both kinds of group are on the die under the same type and block type, so the builder itself
    // has to choose the kind by the number of hard IPs.
    ASMDB_ARCH_GROUP_STD* std_group = MEM_NEW("TEST", PATH, ASMDB_ARCH_GROUP_STD, GT(1858), count, 1, -1, BT(227));
    ASMDB_SIMPLE_MUX mux(2);
    std_group->add_mux(&mux, 0);
    m_die->add_arch_group(std_group);
    read_cff(cff("H_CFF_PCS_6G", 77, "HSSI_HIP_PWRDWN_N", c.quad));
    EXPECT_TRUE(report_texts().empty());
    for (unsigned i = 0; i < count; ++i) {
      const bool hit = std::find(c.instances.begin(), c.instances.end(), i) != c.instances.end();
      if (c.std_group) {
        EXPECT_EQ(mux_values(std_group->get_mux(i, 0)), hit ? unset_but(2, {{c.setting, 77}}) : unset_but(2, {})) << i;
      } else {
        EXPECT_EQ(dumb->get_bit_value(i), hit ? 77 : -1) << i;
      }
    }
  }
}

TEST_F(MoltaHssiTest, PcsCsrNames) {
  standard_die();
  make();
  // The table function takes its strings by non-const reference, so named variables are needed;
  // literals would not compile.
  std::string key = "CSR_CHNL_IN_CH3_A", value = "RPMA_RESERVED12";
  m_builder->process_hssi_quad_dprio_translation_tables(key, value);
  key = "CSR_CENTRL_IN_B";
  value = "RPMA_RESERVED13";
  m_builder->process_hssi_quad_dprio_translation_tables(key, value);
  // The first two names have a translation row, and the first carries an extra "UQ_" in front of
  // its key. The channel in a name has to be 0 to 3, which rules out CH7.
  read_cff(cff("H_CFF_PCS_6G", 1, "UQ_CSR_CHNL_IN_CH3_A", "L0") + cff("H_CFF_PCS_6G", 2, "CSR_CENTRL_IN_B", "L0") +
           cff("H_CFF_PCS_6G", 3, "CSR_CHNL_IN_NOT_IN_TABLE", "L0") +
           cff("H_CFF_PCS_6G", 4, "CSR_CHNL_IN_CH7_A", "L0") + cff("H_CFF_PCS_6G", 5, "CSR_CHNL_IN_CH", "L0") +
           cff("H_CFF_PCS_6G", 6, "CSR_CHNL_IN_RESERVED_CH", "L0"));
  const std::string channel = "(channel_index >= 0) && (channel_index < 4)";
  // The translated name reaches the handlers: the receiver PMA's, whose group this die lacks.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"found", channel, channel, channel}));
}

// A repeated key is reported but not refused: the call still returns true and the later value
// replaces the earlier one.
TEST_F(MoltaHssiTest, TranslationRowsRepeatAKeyWithAReport) {
  make();
  std::string key = "A", first = "X", second = "Y";
  EXPECT_TRUE(m_builder->process_hssi_quad_dprio_translation_tables(key, first));
  EXPECT_TRUE(report_texts().empty());
  EXPECT_TRUE(m_builder->process_hssi_quad_dprio_translation_tables(key, second));
  EXPECT_EQ(report_texts(), std::vector<std::string>{"iter == this->m_quad_dprio_translation_map.end()"});
  EXPECT_EQ(m_builder->m_quad_dprio_translation_map.at("A"), "Y");
}

TEST_F(MoltaHssiTest, DispatcherTakesEachKindOnceInItsOrder) {
  standard_die();
  make();
  // The kinds are read in a fixed order, each once. The "H_CFF_PCS_6G" line comes after kinds that
  // follow it in that order, so the reader stops there: HSSI_FOO leaves no report, and the last
  // line is not reached either.
  auto r = read_cff(cff("H_CFF_PMA_6G", 1, "CH0_CSR", "L0") + cff("H_CFF_PMA_AUX", 2, "A", "L") +
                    cff("H_CFF_PMA_CLKMUX", 3, "A", "B") + cff("H_CFF_HIP_LC", 4, "CMU_RCGB_M_SEL0", "L0") +
                    cff("H_CFF_PCS_6G", 5, "HSSI_FOO", "L0") + cff("H_CFF_PMA_6G", 6, "X", "L0"));
  EXPECT_TRUE(r.first);
  EXPECT_EQ(r.second, "H_CFF_PCS_6G") << "an earlier kind after a later one is left to the caller";
  // Only the AUX reader's own line reports: this die has no AUX blocks.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"found", "Unrecognized index found in the RBA: L",
                                                      "Found unknown H_CFF_AUX bit in CFF section: A"}));
}

TEST_F(MoltaHssiTest, Pma6gRows) {
  standard_die();
  make();
  m_builder->build_arch_pair_typical_encoded_mux(m_die.get(), GT(1171), 2, 0, -1, BT(65), 24);
  // Channels 0 and 2 share one mux of 24 settings, 12 each: CH0 uses the clock index as it stands
  // and CH2 adds 12, so CH2_IQCLKEN5 lands on 17. CH1 and clock index 12 are refused with a
  // report, which keeps one channel out of the other's half. RPMA_RESERVED9 is unknown in this
  // kind, whereas the "H_CFF_PCS_6G" reader drops such a name silently.
  read_cff(cff("H_CFF_PMA_6G", 10, "CH2_IQCLKEN5", "R0") + cff("H_CFF_PMA_6G", 11, "CH0_IQCLKEN5", "R0") +
           cff("H_CFF_PMA_6G", 12, "CH1_IQCLKEN6", "R0") + cff("H_CFF_PMA_6G", 13, "CH0_IQCLKEN12", "R0") +
           cff("H_CFF_PMA_6G", 14, "CH0_IQTXRXCLKEN7", "R0") + cff("H_CFF_PMA_6G", 15, "CH_PMASELIN_NU", "R0") +
           cff("H_CFF_PMA_6G", 16, "RPMA_RESERVED9", "R0") + cff("H_CFF_PMA_6G", 17, "CH0_IQCLKEN8", "Q9"));
  EXPECT_EQ(mux_values(global_std(1171, 65)->get_mux(1, 0)), unset_but(24, {{5, 11}, {17, 10}}));
  // The lines name R0, so the other quad's instance must stay unset.
  EXPECT_EQ(mux_values(global_std(1171, 65)->get_mux(0, 0)), unset_but(24, {}));
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"(channel_index == 0) || (channel_index == 2)",
                                                      "(iqclken_index >= 0) && (iqclken_index < 12)",
                                                      "Found unknown H_CFF_PMA_6G bit in CFF section: RPMA_RESERVED9",
                                                      "Unrecognized index found in the RBA: Q9"}));
}

// The "H_CFF_PMA_6G" words that reach the interface tables, one line per row of the direct-PMA
// and PCS-bypass tables (a bus row at both ends of its range and its first number past it)
// and per PMA/PCS select input, on quad Q0 of a die with every block; and one line per
// dropped word. Each line's address lands on its groups (type, index, block type, instance)
// and nowhere else.
TEST_F(MoltaHssiTest, Pma6gInterfaceWordsReachTheirTableRows) {
  every_block_die();
  make();
  m_builder->build_hssi_interface_archgroups(m_die.get(), 4, 16, 3);
  // The builder writes unknown names to this file in the working directory. A copy left from an
  // earlier run would upset the comparison of the whole text below.
  std::remove("hssi_interface.txt");
  struct CASE {
    const char* name;
    std::vector<std::string> hits;  // "type:index:block@instance", "/bit" for a mux bit
  };
  // A bus row takes a range of bit numbers and subtracts its first one to get the group index:
  // RPMADIRECT7 to 26 become 0 to 19 of group 1849, and RPCSBYPSS2 to 21 become 0 to 19 of group
  // 1841. The same number means different things for CH, CMU0 and CMU1, as with RPMADIRECT0, so
  // each prefix has rows of its own. An empty list means that the address must appear nowhere.
  const CASE cases[] = {
      // direct PMA: channel 2, CMU 0 and 1
      {"CH2_RPMADIRECT0", {"1842:-1:220@2"}},
      {"CH2_RPMADIRECT1", {"1843:-1:220@2"}},
      {"CH2_RPMADIRECT2", {"1844:-1:238@2"}},
      {"CH2_RPMADIRECT3", {"1845:-1:220@2"}},
      {"CH2_RPMADIRECT4", {"1846:-1:229@2"}},
      {"CH2_RPMADIRECT5", {"1847:-1:229@2"}},
      {"CH2_RPMADIRECT6", {"1848:-1:219@2"}},
      {"CH2_RPMADIRECT7", {"1849:0:219@2"}},
      {"CH2_RPMADIRECT26", {"1849:19:219@2"}},
      {"CH2_RPMADIRECT27", {"1850:0:219@2"}},
      {"CH2_RPMADIRECT34", {"1850:7:219@2"}},
      {"CH2_RPMADIRECT35", {"1851:-1:219@2"}},
      {"CH2_RPMADIRECT36", {}},
      {"CMU0_RPMADIRECT0", {"1844:-1:239@0"}},
      {"CMU0_RPMADIRECT1", {"1853:-1:239@0"}},
      {"CMU0_RPMADIRECT2", {"1852:-1:239@0"}},
      {"CMU0_RPMADIRECT3", {"1847:-1:233@0"}},
      {"CMU0_RPMADIRECT4", {"1846:-1:233@0"}},
      {"CMU1_RPMADIRECT0", {"1847:-1:233@1"}},
      {"CMU1_RPMADIRECT1", {"1846:-1:233@1"}},
      {"CMU1_RPMADIRECT2", {}},
      // PCS bypass: channel 1, CMU 0 and 1
      {"CH1_RPCSBYPSS0", {"1836:-1:220@1"}},
      {"CH1_RPCSBYPSS1", {"1837:-1:220@1"}},
      {"CH1_RPCSBYPSS2", {"1841:0:220@1"}},
      {"CH1_RPCSBYPSS21", {"1841:19:220@1"}},
      {"CH1_RPCSBYPSS22", {"1838:-1:219@1"}},
      {"CH1_RPCSBYPSS23", {"1840:-1:238@1", "1840:-1:229@1"}},
      {"CH1_RPCSBYPSS24", {"1833:-1:219@1"}},
      {"CH1_RPCSBYPSS25", {"1839:-1:229@1"}},
      {"CH1_RPCSBYPSS26", {"1834:-1:219@1"}},
      {"CH1_RPCSBYPSS27", {"1835:-1:219@1"}},
      {"CH1_RPCSBYPSS28", {}},
      {"CMU1_RPCSBYPSS0", {"1841:0:222@1"}},
      {"CMU0_RPCSBYPSS19", {"1841:19:222@0"}},
      {"CMU0_RPCSBYPSS20", {"1840:-1:239@0", "1840:-1:233@0"}},
      {"CMU1_RPCSBYPSS20", {"1833:-1:221@1"}},  // and -5 in 1840:-1:233@1
      {"CMU0_RPCSBYPSS21", {"1833:-1:221@0"}},
      {"CMU1_RPCSBYPSS21", {}},
      // PMA/PCS select inputs, bits 0 to 2 of the quad's central unit
      {"HSSI_RCMUPRBSIN", {"1854:-1:68@0/0"}},
      {"HSSI_WRPBCKSELIN", {"1854:-1:68@0/1"}},
      {"HSSI_PMASELIN", {"1854:-1:68@0/2"}},
      // dropped
      {"IQTXRXCLK_UP_DN_SEL", {}},
      {"VH_QCLK_SEL0", {}},
      {"CH0_TXRXCLK_SEL", {}},
      {"CH0_RXCLKEN", {}},
      {"CH0_TXCLKEN", {}},
      {"CH0_RX_SEL1", {}},
      {"CH0_TX_SEL1", {}},
      {"QCLK_BOTTOM_SEL", {}},
      {"QCLK_TOP_SEL", {}},
      {"QCLK_MID_BOTTOM_SEL", {}},
      {"QCLK_MID_TOP_SEL", {}},
      {"GCLK_SEL2", {}},
      {"HSSI_NOTUSED3", {}},
  };
  std::string lines;
  int address = 7000;
  // Each line gets the next address from 7001 on, and the loop below counts the same way again to
  // match addresses with cases. Both loops must therefore run over the cases in the same order.
  for (const CASE& c : cases) lines += cff("H_CFF_PMA_6G", ++address, c.name, "Q0");
  read_cff(lines);
  address = 7000;
  std::size_t placed = 0;
  for (const CASE& c : cases) {
    EXPECT_EQ(hssi_address_hits(m_die.get(), false, ++address), c.hits) << c.name;
    placed += c.hits.size();
  }
  // Beside its address, CMU1_RPCSBYPSS20 stores the fixed value -5 in the group of block type 233.
  // A search by address does not see it, so it is checked here and is the extra 1 in the total
  // below.
  EXPECT_EQ(hssi_address_hits(m_die.get(), false, -5), std::vector<std::string>{"1840:-1:233@1"});
  // Counts positions instead of searching by address, so a stray write of any value other than -1,
  // the unset mark, is caught as well.
  std::size_t written = 0;  // every set position of every group
  for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      for (unsigned i = 0; i < dumb->get_count(); ++i) written += dumb->get_bit_value(i) != -1;
    } else if (ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std()) {
      for (unsigned i = 0; i < std_group->get_num_instances(); ++i)
        for (int value : mux_values(std_group->get_mux(i, 0))) written += value != -1;
    }
  }
  EXPECT_EQ(written, placed + 1) << "nothing else written";
  // The PCS-bypass names no row takes are recorded; the direct-PMA ones, without "HSSI", are
  // passed over.
  const std::string unknown = "Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit.";
  EXPECT_EQ(report_texts(), (std::vector<std::string>{unknown, unknown}));
  EXPECT_EQ(read_file("hssi_interface.txt"), "RPCSBYPSS: CH1_RPCSBYPSS28\nRPCSBYPSS: CMU1_RPCSBYPSS21\n");
  std::remove("hssi_interface.txt");
}

TEST_F(MoltaHssiTest, HardIpRpiKeysAreLoggedOnce) {
  standard_die();
  make();
  // The key is the name and the index of the quad's hard IP, which is 1 for L0, although L0's icd
  // index is 0. The second line has a different address but the same key, so it must not add a
  // second log line.
  read_cff(cff("H_CFF_PCS_6G", 1, "HSSI_HIP_RPI_A3", "L0") + cff("H_CFF_PCS_6G", 2, "HSSI_HIP_RPI_A3", "L0"));
  const std::string text = log();
  const std::string line = "*****not found:HSSI_HIP_RPI_A3_1\n";
  ASSERT_NE(text.find(line), std::string::npos) << text;
  EXPECT_EQ(text.find(line, text.find(line) + 1), std::string::npos) << "once per key";
  EXPECT_EQ(m_builder->m_rpi_table.count("HSSI_HIP_RPI_A3_1"), 1u);
}

// ---------------------------------------------------------------- "$DPRIO"

TEST_F(MoltaHssiTest, QuadLinesNoHandlerTakesAreReportedAndReservedOnesDropped) {
  // The die has no blocks, as these lines are sorted by name alone. Reading ends at the first line
  // with another prefix, "HIP", which is left for the caller with the result true.
  make();
  const auto r = read("$DPRIO", "QUAD 900 0 RPMA_FOO\nQUAD 901 1 RPMA_RESERVED13\nQUAD 902 1 RPMA_RESERVED31\nHIP 5\n",
                      [&](FABGEN_RBA_FILE& f, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* p, ASMDB_DIE* d) {
                        return m_builder->read_rba_dprio_quad(f, p, d);
                      });
  EXPECT_TRUE(r.first);
  EXPECT_EQ(r.second, "HIP");
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"Found unknown CFF/DPRIO bit in HSSI QUAD section: RPMA_FOO", "found"}))
      << "a known reserved name reaches the handlers: the receiver PMA's, whose group this die lacks";
}

// ---------------------------------------------------------------- fill-in and filter

TEST_F(MoltaHssiTest, CmuTestInFillIn) {
  struct CASE {
    int y_extent;
    bool clk2leim_entry;
    std::vector<std::string> reports;
  };
  // The text of the builder's own consistency check, which compares the expected number of mux
  // instances with those it found unset plus the entries in a map. The cases make the sum come out
  // right or wrong from either side.
  const std::string check = "num_indexes*2 == (int)(num_not_set + m_hssi_clk2leim_map.size() )";
  for (const CASE& c :
       std::vector<CASE>{{2, false, {}}, {2, true, {check}}, {1, false, {check}}, {3, false, {check}}, {3, true, {}}}) {
    SCOPED_TRACE(c.y_extent);
    // The extent decides how many groups are looked at, so it is set before the builder is made.
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, c.y_extent);
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    make();
    if (c.clk2leim_entry) m_builder->m_primary_arch_info_map["IN"] = FABGEN3_MOLTA_HSSI_INTERFACE_PRIMARY_ARCH_INFO();
    std::vector<ASMDB_ARCH_GROUP_STD*> groups;
    for (int i = 0; i < 40; ++i) {
      ASMDB_ARCH_GROUP_STD* g = MEM_NEW("TEST", PATH, ASMDB_ARCH_GROUP_STD, GT(1361), 2u, 1u, i, BT(228));
      ASMDB_SIMPLE_MUX mux(7);
      g->add_mux(&mux, 0);
      m_die->add_arch_group(g);
      groups.push_back(g);
    }
    // Group 0: instance 0 misses only setting 0, instance 1 is complete.
    for (unsigned s = 1; s < 7; ++s) groups[0]->set_mux_bit_value(static_cast<int>(100 + s), s, 0, 0);
    for (unsigned s = 0; s < 7; ++s) groups[0]->set_mux_bit_value(static_cast<int>(200 + s), s, 1, 0);
    m_builder->fill_in_hssi_interface_cmutestin_clkmux_archgroups(m_die.get(), nullptr);
    EXPECT_EQ(report_texts(), c.reports);
    if (c.y_extent == 3) {
      // Filling works per setting: the missing setting 0 gets -5 and the six existing addresses
      // stay. An instance with nothing set, as in group 39, gets -5 at setting 0 and -3 at the
      // others.
      EXPECT_EQ(mux_values(groups[0]->get_mux(0, 0)), (std::vector<int>{-5, 101, 102, 103, 104, 105, 106}));
      EXPECT_EQ(mux_values(groups[0]->get_mux(1, 0)), (std::vector<int>{200, 201, 202, 203, 204, 205, 206}));
      EXPECT_EQ(mux_values(groups[39]->get_mux(1, 0)), (std::vector<int>{-5, -3, -3, -3, -3, -3, -3}));
    } else {
      EXPECT_EQ(mux_values(groups[1]->get_mux(0, 0)), unset_but(7, {})) << "no group looked at";
    }
  }
}

TEST_F(MoltaHssiTest, Cmu1DividerFilter) {
  // Integer 13 decides whether a divider is written. Element 142 has it set but carries
  // implementation 465, so it is not a block of type 240 and takes no index; 140, 141 and 143 get
  // indexes 0, 1 and 2.
  add(696, 140, 1, 9, 136, 466, {{13, 1}});
  add(696, 141, 7, 9, 136, 466, {{13, 0}});
  add(696, 142, 1, 6, 136, 465, {{13, 1}});
  add(696, 143, 7, 20, 136, 466, {{13, 1}});
  make();
  m_builder->build_arch_pair_typical_encoded_mux(m_die.get(), GT(1200), 3, 2, -1, BT(240), 4);
  m_builder->build_arch_pair_dumb(m_die.get(), GT(1201), 3, 2, false, -1, BT(240));
  // The flag goes with the kind of group: true with the mux group, where 2 is the setting to
  // write, and false with the dumb group, which has one value per instance. The last argument is
  // the value stored.
  m_builder->filter_out_cmu1_divider_from_cmu_pcs_group(m_die.get(), GT(1200), -1, true, 2, 55);
  m_builder->filter_out_cmu1_divider_from_cmu_pcs_group(m_die.get(), GT(1201), -1, false, 0, 56);
  EXPECT_TRUE(report_texts().empty());
  ASMDB_ARCH_GROUP_STD* global = m_builder->find_arch_group_std_hssi(m_die.get(), GT(1200), -1, BT(240), false);
  ASMDB_ARCH_GROUP_STD* local = m_builder->find_arch_group_std_hssi(m_die.get(), GT(1200), -1, BT(240), true);
  EXPECT_EQ(mux_values(global->get_mux(0, 0)), unset_but(4, {{2, 55}}));
  // Instance 1 is gid 141, whose integer 13 is 0, so it is left unset between two written
  // neighbours.
  EXPECT_EQ(mux_values(global->get_mux(1, 0)), unset_but(4, {}));
  EXPECT_EQ(mux_values(global->get_mux(2, 0)), unset_but(4, {{2, 55}}));
  // The twin is not a copy of the global group: its instance 1 is written and its instance 0 is
  // not, so the two have to be checked separately.
  EXPECT_EQ(mux_values(local->get_mux(0, 0)), unset_but(4, {}));
  EXPECT_EQ(mux_values(local->get_mux(1, 0)), unset_but(4, {{2, 55}}));
  ASMDB_ARCH_GROUP_DUMB* dumb = m_builder->find_arch_group_dumb_hssi(m_die.get(), GT(1201), -1, BT(240), false);
  EXPECT_EQ(dumb->get_bit_value(0), 56);
  EXPECT_EQ(dumb->get_bit_value(1), -1);
  EXPECT_EQ(dumb->get_bit_value(2), 56);
}

}  // namespace

namespace {

// PCS-bypass bits: every record that takes the name writes, each at its own block's
// instance; a failed instance lookup drops that record's write only; an unknown name goes
// to the interface file.
TEST_F(MoltaHssiTest, PcsBypassBits) {
  standard_die();
  add(696, 131, 1, 9, 136, 466);  // a regular divider: the block-239 groups count one instance
  make();
  m_builder->build_hssi_interface_archgroups(m_die.get(), 4, 16, 3);
  std::remove("hssi_interface.txt");
  // Building the groups on this sparse die may leave reports of its own; the checks below are
  // about the single call that follows.
  MSG_INTERNAL_ERROR::clear_reports();
  // CMU0 bit 20: the block-239 group of quad 0 and the block-233 group (no PLL on this die).
  m_builder->handle_hssi_interface_rpcsbypss(m_die.get(), "CMU0_RPCSBYPSS20", 77, 0);
  // The two reports come from the one lookup that fails, for the block of type 233. They are the
  // same pair that get_hssi_index gives for a known block type with no element at its place.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"gid != DEV_ILLEGAL_GLOBAL_ID", "iter != gid_map->end()"}));
  ASMDB_ARCH_GROUP_BASE* divider = m_die->find_arch_group(ASMDB_ARCH_GROUP_KIND_DUMB, GT(1840), -1, BT(239));
  ASSERT_NE(divider, nullptr);
  // The write to the divider's group has to survive the failed lookup of the other record, so one
  // missing block must not end the loop over the records.
  EXPECT_EQ(divider->cast_to_dumb()->get_bit_value(0), 77);
  MSG_INTERNAL_ERROR::clear_reports();
  // There are rows for CMU0 and CMU1 but none for CMU2, so the name counts as unknown although its
  // bit number 20 is in use. The file then holds this one line, since it was removed before the
  // first call.
  m_builder->handle_hssi_interface_rpcsbypss(m_die.get(), "CMU2_RPCSBYPSS20", 78, 0);
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit."}));
  EXPECT_EQ(read_file("hssi_interface.txt"), "RPCSBYPSS: CMU2_RPCSBYPSS20\n");
  std::remove("hssi_interface.txt");
}

}  // namespace
