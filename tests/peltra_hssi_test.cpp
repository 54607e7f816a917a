// The PELTRA transceiver builder core on a two-quad device (tests/data/peltra_hssi): its gid
// maps, the block index of RBA coordinates and names, the container links with their
// registry, the container-wrapped group builders, the hard-IP pairings, and the stand-in
// host's storage of wrapped groups by container.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fabgen3_peltra_hssi.h"
#include "fabgen_device.h"
#include "fabgen_die_json.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

using json = nlohmann::json;
using BUILDER = FABGEN3_PELTRA_HSSI_BUILDER;

// The tests write group types, block types and element numbers as plain integers. These casts turn
// them into the enum types the builder takes, and being constexpr they cost nothing in the case
// tables.
constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr DEV_ELEMENT_ENUM EL(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }
// Search modes for the fabgen_find_arch_group calls. With WRAPPED a group is found under the block
// type it contains, through its wrapper. With PLAIN only a group standing by itself in the die is
// found, so the same type and block can succeed in one mode and give null in the other.
constexpr FABGEN_AG_SEARCH_TYPE WRAPPED = static_cast<FABGEN_AG_SEARCH_TYPE>(2);
constexpr FABGEN_AG_SEARCH_TYPE PLAIN = static_cast<FABGEN_AG_SEARCH_TYPE>(0);

const std::string DEVICE_FILE = std::string(FABGEN_TEST_DATA_DIR) + "/peltra_hssi/device.json";

// The description is parsed again on each call, so a test can edit, reverse or erase parts of its
// copy without touching what another test or a later call in the same test sees.
json fixture() {
  json device = json::parse(read_file(DEVICE_FILE));
  return device;
}

// The instances of an element in the description.
json& instances(json& device, int element) { return device["elements"][std::to_string(element)]["instances"]; }

// The gid map of a row as (gid, index) pairs.
std::vector<std::pair<unsigned, unsigned>> pairs_of(const BUILDER::GID_MAP& map) {
  // The pairs come out in the map's own iteration order. They are compared with the output of
  // numbered(), which is sorted by gid, so the comparisons hold only while the map iterates in
  // ascending gid order.
  return std::vector<std::pair<unsigned, unsigned>>(map.begin(), map.end());
}

// Takes gids in instance order, gives each its position as the index, then sorts by gid to match
// pairs_of(). For example {7001, 7000} becomes (7000, 1), (7001, 0).
std::vector<std::pair<unsigned, unsigned>> numbered(std::vector<unsigned> gids) {
  std::vector<std::pair<unsigned, unsigned>> out;
  for (unsigned i = 0; i < gids.size(); ++i) out.emplace_back(gids[i], i);
  std::sort(out.begin(), out.end());
  return out;
}

// Allocates through MEM_NEW because a mux registered with a die passes into the die's ownership.
// One that the builder refuses to file stays with the test, which must free it with
// mem_delete_object.
ASMDB_LABELED_SIMPLE_MUX* new_labeled(unsigned n, const char* label) {
  return MEM_NEW("TEST", "tests/peltra_hssi_test", ASMDB_LABELED_SIMPLE_MUX, n, std::string(label));
}

// Consecutive gids from first on: gid_range(7128, 4) is 7128, 7129, 7130, 7131. A count of 0 gives
// an empty list.
std::vector<unsigned> gid_range(unsigned first, unsigned n) {
  std::vector<unsigned> out;
  for (unsigned i = 0; i < n; ++i) out.push_back(first + i);
  return out;
}

// Shared fixture: load() gives a device with a builder on it, build() adds a die with its
// container links. The builder holds pointers into the device, so in load(), in TearDown() and in
// the tests that reset by hand, the builder is dropped before the device it was made on.
class PeltraHssiTest : public QUIET_HOST_TEST {
 protected:
  // Releases the builder and the die before the device they were made from, and all of them before
  // the base class tears down. The base devices are cleared through a static call since they do
  // not belong to any member of the fixture.
  void TearDown() override {
    m_builder.reset();
    m_die.reset();
    m_device.reset();
    DEV_PART_MANAGER::clear_base_devices();
    QUIET_HOST_TEST::TearDown();
  }

  // Loads the description and makes the builder on it; the reports of construction stay.
  void load(const json& description) {
    // The old builder still points into the old device, so it has to go before make_unique
    // replaces that device. This order is what lets a test call load() several times with
    // different descriptions.
    m_builder.reset();
    m_die.reset();
    m_device = std::make_unique<FABGEN_DEVICE>();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(description.dump(), "peltra_hssi", *m_device, error)) << error;
    // Drops whatever the loading of the text reported, so that report_texts() after load() starts
    // with the first report of the builder's constructor.
    MSG_INTERNAL_ERROR::clear_reports();
    m_builder.reset(FABGEN3_NEW_FOR_TEST(m_device.get()));
  }
  // Passes the addresses of the device's own basic_info and die_info and its dirt tree, to which
  // the constructor adds its gid lists. The device must therefore outlive the returned builder.
  // The caller owns the builder.
  static BUILDER* FABGEN3_NEW_FOR_TEST(FABGEN_DEVICE* device) {
    return MEM_NEW("TEST", "tests/peltra_hssi_test", BUILDER, &device->basic_info, &device->die_info, device->dirt);
  }
  // A die with the container links built (the first step of build_hssi_groups; the group
  // tables after it have tests of their own).
  void build(const json& description) {
    // Reports of loading and of construction are wiped before the links are built, so a test that
    // uses build() sees only the reports of link building. A test interested in construction has
    // to use load().
    load(description);
    m_die.reset(MEM_NEW("TEST", "tests/peltra_hssi_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    MSG_INTERNAL_ERROR::clear_reports();
    m_builder->build_block_to_container_index_maps(m_die.get());
  }
  // Searches the die's muxes in the order they were added and returns the first with the label, or
  // null when there is none. It reads m_die, so build() or another step that makes a die has to
  // come first.
  const ASMDB_LABELED_SIMPLE_MUX* labeled(const std::string& label) const {
    for (const ASMDB_LABELED_SIMPLE_MUX* mux : m_die->get_labeled_simple_muxes())
      if (mux->get_label() == label) return mux;
    return nullptr;
  }
  std::vector<int> labeled_values(const std::string& label) const { return mux_values(labeled(label)); }

  // Declared first and so destroyed last, after the die and the builder, which keeps the builder's
  // pointers into the device valid even without the explicit resets.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  OBJECT_PTR<BUILDER> m_builder;
  DIE_PTR m_die;
};

// ================================================================ gid maps

TEST_F(PeltraHssiTest, GidMapsNumberEachKindByItsPhysicalImplementationInInstanceOrder) {
  load(fixture());
  EXPECT_TRUE(report_texts().empty());
  const BUILDER& b = *m_builder;
  // One element, two kinds: each counted from 0 by itself.
  EXPECT_EQ(pairs_of(b.m_gid_to_tx_pma), numbered(gid_range(7120, 8)));
  // These four gids belong to the same element as the eight before them, yet 7128 gets index 0 and
  // not 8. An index therefore means something only together with its block type.
  EXPECT_EQ(pairs_of(b.m_gid_to_cntrl_tx_pma), numbered(gid_range(7128, 4)));
  EXPECT_EQ(pairs_of(b.m_gid_to_hssi_cdr_pll), numbered(gid_range(7160, 8)));
  EXPECT_EQ(pairs_of(b.m_gid_to_hssi_cntrl_pll), numbered(gid_range(7168, 4)));
  EXPECT_EQ(pairs_of(b.m_gid_to_lc_pll), numbered({7021}));
  EXPECT_EQ(pairs_of(b.m_gid_to_cmu), numbered({7010, 7011}));
  EXPECT_EQ(pairs_of(b.m_gid_to_lc_cmu), numbered({7012}));
  EXPECT_EQ(pairs_of(b.m_gid_to_cntrl_enhanced_clkdiv), numbered({7188, 7189}));
  EXPECT_EQ(pairs_of(b.m_gid_to_cntrl_regular_clkdiv), numbered({7190, 7191}));
  EXPECT_EQ(pairs_of(b.m_gid_to_lc_clkdiv), numbered({7022}));
  EXPECT_EQ(pairs_of(b.m_gid_to_pma_quad), numbered({7000, 7001}));
  // The two conditional rows: elements without instances give empty maps, silently.
  EXPECT_TRUE(b.m_gid_to_block_255.empty());
  // An empty map is no error for these two rows, unlike for the AUX row in
  // AMissingRowIsReportedAndConstructionGoesOn, where the same emptiness is reported.
  EXPECT_TRUE(b.m_gid_to_block_284.empty());

  // Every gid answers its own map's index.
  for (int row_type : {65,  68,  217, 218, 219, 220, 221, 222, 227, 229, 230, 231, 232, 233,
                       238, 239, 240, 242, 72,  71,  253, 254, 256, 257, 258, 259, 260}) {
    // A lookup by gid takes two steps: m_gid_to_asmdb_block gives the block type, and gid_map_of
    // gives that type's map, which holds the index. The loop checks that both tables agree for
    // each gid of the 27 filled rows, since an entry in only one of them would make the lookup
    // fail.
    const BUILDER::GID_MAP* map = b.gid_map_of(BT(row_type));
    ASSERT_NE(map, nullptr) << row_type;
    EXPECT_FALSE(map->empty()) << row_type;
    for (const auto& [gid, index] : *map) {
      EXPECT_EQ(b.get_hssi_index(gid), static_cast<int>(index)) << gid;
      EXPECT_EQ(b.m_gid_to_asmdb_block.at(gid), BT(row_type));
    }
  }
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(PeltraHssiTest, GidListsGoUnderNode23InRowOrder) {
  load(fixture());
  // The constructor files one child per filled row under node 23 of the device's tree, typed by
  // the row's block type and holding the row's gids. The expected order is that of the rows, not
  // of the numbers: 218 comes before 217.
  const ASMDB_DIRT* lists = m_device->dirt->get_child(static_cast<ASMDB_DIRT_TYPE>(23));
  ASSERT_NE(lists, nullptr);
  std::vector<const ASMDB_DIRT*> children;
  lists->get_children(children);
  std::vector<int> types;
  for (const ASMDB_DIRT* child : children) types.push_back(static_cast<int>(child->get_type()));
  // Rows 23 (255) and 26 (284) are left out: their elements have no instances.
  EXPECT_EQ(types, (std::vector<int>{65,  68,  218, 217, 220, 219, 222, 221, 227, 229, 233, 238, 240, 239,
                                     230, 242, 231, 232, 72,  71,  253, 254, 256, 257, 260, 259, 258}));
  // Child 4 is the row of type 220 and child 6 that of type 222. The gids stand in instance order,
  // so a gid's place in the list equals its index in the gid map: 7120 is at place 0 in both.
  EXPECT_EQ(children[4]->get_integer()->get_values(), gid_range(7120, 8));
  EXPECT_EQ(children[6]->get_integer()->get_values(), gid_range(7128, 4));
}

TEST_F(PeltraHssiTest, AConditionalRowWithInstancesIsBuiltAndUnknownGidsHaveNoIndex) {
  json device = fixture();
  // One instance of element 792 is enough to fill the row of type 255, which is empty in the plain
  // fixture. The new gid takes index 0 and construction stays silent.
  instances(device, 792).push_back({{"gid", 7240}, {"x", 60}, {"y", 400}, {"z", 0}, {"int", {{"0", 1}}}});
  load(device);
  EXPECT_EQ(pairs_of(m_builder->m_gid_to_block_255), numbered({7240}));
  EXPECT_TRUE(report_texts().empty());

  // Lookups that fail: an unknown gid, the illegal gid.
  EXPECT_EQ(m_builder->get_hssi_index(123u), -1);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"gid_to_blk_type != m_gid_to_asmdb_block.end()"});
  MSG_INTERNAL_ERROR::clear_reports();
  // The check for the illegal gid reports but does not return, so the search goes on, fails as for
  // an unknown gid and adds the second report. Both kinds of failure answer -1.
  EXPECT_EQ(m_builder->get_hssi_index(DEV_ILLEGAL_GLOBAL_ID), -1);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"gid != DEV_ILLEGAL_GLOBAL_ID",
                                                      "gid_to_blk_type != m_gid_to_asmdb_block.end()"}));
}

TEST_F(PeltraHssiTest, AMissingRowIsReportedAndConstructionGoesOn) {
  json device = fixture();
  device["elements"].erase("589");  // no AUX element
  load(device);
  // The reports came with construction: make the builder again to see them.
  MSG_INTERNAL_ERROR::clear_reports();
  OBJECT_PTR<BUILDER> again(FABGEN3_NEW_FOR_TEST(m_device.get()));
  // One missing element gives two reports, first for the absent description and then for the map
  // left empty by it. Construction does not stop there: the center IQ map checked below is still
  // filled.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"elem_desc != NULL", "gid_map.size() > 0"}));
  EXPECT_TRUE(again->m_gid_to_hssi_aux.empty());
  EXPECT_EQ(again->m_gid_to_center_iq.size(), 1u);
}

// ================================================================ block index

struct INDEX_CASE {
  // One lookup by coordinates: the icd index of the record to start from, the block type sought,
  // and the channel or central slot, with -1 for none. An expected value of -1 means that no block
  // was found, and the reports must match exactly and in order.
  unsigned icd;
  int block_type;
  int channel;
  int expected;
  std::vector<std::string> reports;
};

// The icd index leads to a record, the block type and channel give the offset from it, and the
// block at that place gives the index. In this fixture a channel block has index 4 x quad +
// channel, so quad 1, channel 3 is 7. A central block has 2 x quad + slot, so quad 1, slot 1 is 3.
TEST_F(PeltraHssiTest, BlockIndexOfCoordinatesAndChannel) {
  load(fixture());
  // Type 256 has no coordinate rule, so the gid stays illegal and this text is expected twice:
  // once from the coordinate lookup and once from the lookup by gid that it falls through to,
  // which then adds its own failure to find the gid.
  const std::string kNoGid = "gid != DEV_ILLEGAL_GLOBAL_ID";
  const std::vector<INDEX_CASE> cases = {
      {10, 218, 2, 2, {}},  // quad 0, channel 2: Y + 1016, Z 140
      {11, 218, 0, 4, {}},  // quad 1, channel 0
      {11, 229, 3, 7, {}},  // CDR PLL of quad 1, channel 3
      {11, 221, 1, 3, {}},  // central RX PMA, slot 1: Y + 762
      {11, 233, 0, 2, {}},  // central PLL, slot 0
      {10, 72, 1, 1, {}},   // reference-clock divider, slot 1, Z 149
      {10, 68, 3, 0, {}},   // the CMU takes no channel
      {11, 65, -1, 1, {}},  // the quad block
      {11, 221, 2, -1, {"Unexpected channel index"}},
      {11, 218, 4, -1, {"Unexpected channel index"}},
      {11, 218, -1, -1, {"Unexpected channel index"}},
      {11, 239, 0, 1, {}},
      {11, 239, 1, 1, {"channel_index == 0"}},  // the quad's one enhanced divider: a warning
      {11, 240, 1, 1, {}},
      {11, 240, 0, 1, {"channel_index == 1"}},   // the quad's one regular divider: a warning
      {11, 240, 2, -1, {"channel_index == 1"}},  // channel 2 is not a central slot: no index
      {11, 239, 3, -1, {"channel_index == 0"}},
      {30, 227, -1, 0, {}},  // the hard IP: base device 229, Y + 210, Z 134
      {30, 227, 0, 0, {"channel_index == -1"}},
      {30, 230, -1, 0, {}},
      {30, 231, -1, 0, {}},
      {30, 232, 2, 0, {"channel_index == -1"}},
      {30, 242, -1, 0, {}},
      {40, 71, -1, 0, {}},
      {50, 260, -1, 0, {}},
      {51, 259, 5, 0, {}},
      {52, 258, -1, 0, {}},
      {99, 218, 0, -1, {"found"}},  // no record with that icd index
      {10,
       256,
       -1,
       -1,
       {"Unexpected ASMDB_ARCH_GROUP_BLOCK_TYPE", kNoGid, kNoGid, "gid_to_blk_type != m_gid_to_asmdb_block.end()"}},
      {30, 71, -1, -1, {"found"}},  // the AUX records have no icd index 30
  };
  // Twice: a remembered answer is the same, and a failed lookup reports again.
  for (int pass = 0; pass < 2; ++pass) {
    for (const INDEX_CASE& c : cases) {
      // Reports are cleared for each case, since the list is compared as a whole and would
      // otherwise carry over from the case before.
      MSG_INTERNAL_ERROR::clear_reports();
      EXPECT_EQ(m_builder->get_hssi_index(c.icd, BT(c.block_type), c.channel), c.expected)
          << c.icd << " " << c.block_type << " " << c.channel << " pass " << pass;
      // The second pass also covers answers that come with a warning: type 239 with channel 1
      // gives index 1 both times and reports both times. Remembering an index must not swallow its
      // warning.
      EXPECT_EQ(report_texts(), c.reports) << c.icd << " " << c.block_type << " " << c.channel << " pass " << pass;
    }
  }
}

// The offset from the tank record to the hard IP depends on the base device. The tank is at Y
// 2000, so with base 229 the hard IP is found at 2210 and with base 227 or 228 at 3734. Base 240
// and a device without a base take offset 0.
TEST_F(PeltraHssiTest, HardIpSitsAboveItsTankByBaseDevice) {
  // base device -> Y of the hard IP above the LC tank record (2000)
  const std::vector<std::pair<int, int>> cases = {{227, 1734}, {228, 1734}, {229, 210}, {0, 0}, {240, 0}};
  // A base of 0 is only a marker in this table: it makes the loop remove the base-device entry
  // instead of writing one.
  for (const auto& [base, offset] : cases) {
    json device = fixture();
    if (base == 0)
      device.erase("base_devices");  // the device is its own base
    else
      device["base_devices"] = {{"300", base}};
    instances(device, 695)[0]["y"] = 2000 + offset;
    load(device);
    EXPECT_EQ(m_builder->get_hssi_index(30u, BT(227), -1), 0) << base;
    EXPECT_TRUE(report_texts().empty()) << base;
    // One place off: none.
    instances(device, 695)[0]["y"] = 2001 + offset;
    // The edit changes only the JSON copy, so the device has to be loaded again for the builder to
    // see the moved block. The match is exact: one unit too high already gives -1.
    load(device);
    EXPECT_EQ(m_builder->get_hssi_index(30u, BT(227), -1), -1) << base;
  }
}

TEST_F(PeltraHssiTest, GroupIndexOfInterfaceNames) {
  load(fixture());
  // One lookup by interface name: the signal name supplies the channel, the block string and icd
  // index name the record, and the block type decides whether a channel is wanted at all.
  struct CASE {
    const char* name;
    const char* block_string;
    unsigned icd;
    int block_type;
    int expected;
    std::vector<std::string> reports;
  };
  // The channel read from the name goes into the coordinate lookup: CH3 on QUAD_1 gives 4 + 3 = 7
  // and on QUAD_0 gives 3. Type 232 drops the channel in the name silently, while type 230 passes
  // it on and so earns a warning with a still valid index 0. "SIG" carries no channel, which a
  // channel block cannot do without, hence -1.
  const std::vector<CASE> cases = {
      {"RPI_WRPBCKSELIN", "X_DURNE_HSSI_AUX", 40, 71, 0, {}},
      {"RPI_CMU_PDB_CH3", "DURNE_HSSI_LC", 30, 232, 0, {}},  // no channel for the LC kinds
      {"RPI_QUAD_TXD_CH3", "QUAD_1", 11, 218, 7, {}},
      {"RPI_QUAD_TXD_CH3", "QUAD_0", 10, 218, 3, {}},
      {"OCTAL_LTSSM", "anything", 999, 227, 0, {}},  // the tank named "DURNE_HSSI_LC", whatever the icd
      {"SIG_CH1", "DURNE_HSSI_LC", 30, 230, 0, {"channel_index == -1"}},
      {"SIG_PMA", "QUAD_1", 11, 219, 4, {}},  // a name ending in "_PMA": channel 0
      {"SIG", "QUAD_1", 11, 219, -1, {"Unexpected channel index"}},
  };
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    // For the "OCTAL" name the icd index plays no part: 999 matches no record here and the lookup
    // still succeeds through the tank's name.
    EXPECT_EQ(m_builder->get_group_index(c.name, c.block_string, c.icd, BT(c.block_type)), c.expected) << c.name;
    EXPECT_EQ(report_texts(), c.reports) << c.name;
  }

  // Without the tank record the "OCTAL" name names no hard IP.
  json device = fixture();
  // The path leads to the string naming the LC tank record and depends on the fixture's tree
  // layout, so moving nodes in the device file means changing it. Once the string is renamed, the
  // lookup by name fails although icd index 30 is a valid one.
  device["dirt"]["children"][0]["children"][1]["children"][1]["children"][0]["children"][4]["string"] = "LC_0";
  load(device);
  EXPECT_EQ(m_builder->get_group_index("OCTAL_LTSSM", "anything", 30, BT(227)), -1);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Unrecognized index found in the RBA: DURNE_HSSI_LC"});
}

TEST_F(PeltraHssiTest, ChannelOfASignalName) {
  load(fixture());
  // The cases fix which part of a name wins. A digit after LTR beats the channel suffix, so
  // LTR2_CH1 gives 2, while LTRX_CH1 has no digit there and falls back to 1. A bare CH at the end
  // counts as channel 0. A name without a channel gives -1.
  const std::vector<std::pair<const char*, int>> cases = {
      {"RPI_QUAD_TXD_CH3", 3},   {"RPI_QUAD_TXD_CH", 0},   {"X_PCSA", -1},           {"X_CMU", 0},
      {"A_REFCLK_DIG_B", 0},     {"RPI_QUAD_LTR2_CH1", 2}, {"RPI_QUAD_LTRX_CH1", 1}, {"NOTHING", -1},
      {"RPI_QUAD_RATE_PCS2", 2}, {"X_PCSB_PMA1", 1},       {"X_CHA_REFCLK_DIG", 0},  {"", -1},
  };
  for (const auto& [name, channel] : cases)
    EXPECT_EQ(m_builder->get_quad_channel_index_from_rba_string(name), channel) << name;
  // A name without a channel is an ordinary answer here, so the -1 cases add no report. It is the
  // later block lookup that complains when it needs a channel.
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(PeltraHssiTest, ChannelsOfAClockMuxSelectBit) {
  load(fixture());
  // cram index -> first channel, second channel
  const std::vector<std::tuple<unsigned, int, int>> cases = {
      {0, 3, 0},  {3, 3, 0},  {56, 3, 0}, {63, 3, 0}, {4, 2, 1},  {71, 2, 1}, {8, 1, 0},
      {79, 1, 0}, {12, 0, 1}, {87, 0, 1}, {16, 1, 2}, {95, 1, 2}, {20, 0, 3}, {103, 0, 3},
      {24, 2, 0}, {39, 2, 0}, {40, 0, 2}, {55, 0, 2}, {23, 0, 3}, {96, 0, 3},
  };
  for (const auto& [index, first, second] : cases) {
    EXPECT_EQ(m_builder->get_associated_channel_index(index, false), first) << index;
    EXPECT_EQ(m_builder->get_associated_channel_index(index, true), second) << index;
  }
  EXPECT_TRUE(report_texts().empty());
  for (bool second : {false, true}) {
    MSG_INTERNAL_ERROR::clear_reports();
    // Index 104 is the first past the last range. The answer 0 is also a valid channel, so only
    // the report tells a caller that the conversion failed.
    EXPECT_EQ(m_builder->get_associated_channel_index(104, second), 0);
    EXPECT_EQ(report_texts(),
              std::vector<std::string>{"Could not convert PMA_SIDE_CLKMUXSEl CRAM INDEX to CHANNEL INFO "});
  }
}

// ================================================================ container links

const std::vector<std::string> kLinkOrder = {"cmu_to_pma_quad",
                                             "cmu_to_group_index",
                                             "tx_pcs_to_pma_quad",
                                             "tx_pcs_to_group_index",
                                             "rx_pcs_to_pma_quad",
                                             "rx_pcs_to_group_index",
                                             "tx_pma_to_pma_quad",
                                             "tx_pma_to_group_index",
                                             "rx_pma_to_pma_quad",
                                             "rx_pma_to_group_index",
                                             "cntrl_tx_pma_to_pma_quad",
                                             "cntrl_tx_pma_to_group_index",
                                             "cntrl_rx_pma_to_pma_quad",
                                             "cntrl_rx_pma_to_group_index",
                                             "chnl_regular_clkdiv_to_pma_quad",
                                             "chnl_regular_clkdiv_to_group_index",
                                             "cntrl_regular_clkdiv_to_pma_quad",
                                             "cntrl_regular_clkdiv_to_group_index",
                                             "cntrl_enhanced_clkdiv_to_pma_quad",
                                             "cntrl_enhanced_clkdiv_to_group_index",
                                             "hssi_cdr_pll_to_pma_quad",
                                             "hssi_cdr_pll_to_group_index",
                                             "hssi_cntrl_pll_to_pma_quad",
                                             "hssi_cntrl_pll_to_group_index",
                                             "refclk_div_to_pma_quad",
                                             "refclk_div_to_group_index",
                                             "quad_to_pma_quad",
                                             "lc_cmu_to_lc_tank",
                                             "lc_pll_to_lc_tank",
                                             "lc_tank_to_lc_tank",
                                             "lc_clkdiv_to_lc_tank",
                                             "pcie_hip_to_pma_quad_up",
                                             "pcie_hip_to_pma_quad_dn",
                                             "pcie_hip_to_lc_tank",
                                             "tx_pma_to_iqtxrx",
                                             "rx_pma_to_iqtxrx",
                                             "cntrl_tx_pma_to_iqtxrx",
                                             "cntrl_rx_pma_to_iqtxrx",
                                             "tx_pcs_to_iqtxrx",
                                             "rx_pcs_to_iqtxrx",
                                             "cntrl_enhanced_clkdiv_to_iqtxrx"};

TEST_F(PeltraHssiTest, TheFortyOneLinksInOrderWithTheirValues) {
  build(fixture());
  EXPECT_TRUE(report_texts().empty());
  std::vector<std::string> labels;
  for (const ASMDB_LABELED_SIMPLE_MUX* mux : m_die->get_labeled_simple_muxes()) labels.push_back(mux->get_label());
  // The order matters beyond this test, because the die file refers to a link by its position in
  // this list: WrappedBitsLandAtTheirQuadsContainer expects 6 and 7 for the two TX PMA links.
  EXPECT_EQ(labels, kLinkOrder);
  EXPECT_EQ(m_die->get_num_arch_groups(), 0u);  // the links are no groups

  // Quad 1 comes first in location order: its blocks (running indices 4 to 7) form the first
  // run and take its running index, 1.
  const std::vector<int> by_channel = {0, 0, 0, 0, 1, 1, 1, 1};
  // A link to a container holds the container's running index for each block, and its partner
  // holds the block's place within that container. Block 5 therefore reads 1 in the first list and
  // 1 in the second: quad 1, position 1.
  const std::vector<int> positions = {0, 1, 2, 3, 0, 1, 2, 3};
  for (const char* kind : {"tx_pcs", "rx_pcs", "tx_pma", "rx_pma", "chnl_regular_clkdiv", "hssi_cdr_pll"}) {
    EXPECT_EQ(labeled_values(std::string(kind) + "_to_pma_quad"), by_channel) << kind;
    EXPECT_EQ(labeled_values(std::string(kind) + "_to_group_index"), positions) << kind;
  }
  for (const char* kind : {"cntrl_tx_pma", "cntrl_rx_pma", "hssi_cntrl_pll", "refclk_div"}) {
    // Four blocks over two quads make runs of 2, so the place within the quad goes only up to 1.
    EXPECT_EQ(labeled_values(std::string(kind) + "_to_pma_quad"), (std::vector<int>{0, 0, 1, 1})) << kind;
    EXPECT_EQ(labeled_values(std::string(kind) + "_to_group_index"), (std::vector<int>{0, 1, 0, 1})) << kind;
  }
  for (const char* kind : {"cmu", "cntrl_regular_clkdiv", "cntrl_enhanced_clkdiv"}) {
    // With one block per quad the run length is 1 and the place is 0 throughout.
    EXPECT_EQ(labeled_values(std::string(kind) + "_to_pma_quad"), (std::vector<int>{0, 1})) << kind;
    EXPECT_EQ(labeled_values(std::string(kind) + "_to_group_index"), (std::vector<int>{0, 0})) << kind;
  }
  EXPECT_EQ(labeled_values("quad_to_pma_quad"), (std::vector<int>{0, 1}));
  for (const char* label : {"lc_cmu_to_lc_tank", "lc_pll_to_lc_tank", "lc_tank_to_lc_tank", "lc_clkdiv_to_lc_tank"})
    EXPECT_EQ(labeled_values(label), std::vector<int>{0}) << label;
  // The hard IP's down quad is the first in location order (quad 1), its up quad the next.
  EXPECT_EQ(labeled_values("pcie_hip_to_pma_quad_dn"), std::vector<int>{1});
  EXPECT_EQ(labeled_values("pcie_hip_to_pma_quad_up"), std::vector<int>{0});
  EXPECT_EQ(labeled_values("pcie_hip_to_lc_tank"), std::vector<int>{0});
  EXPECT_EQ(labeled_values("tx_pma_to_iqtxrx"), by_channel);
  EXPECT_EQ(labeled_values("cntrl_rx_pma_to_iqtxrx"), (std::vector<int>{0, 0, 1, 1}));
  EXPECT_EQ(labeled_values("cntrl_enhanced_clkdiv_to_iqtxrx"), (std::vector<int>{0, 1}));
  // The builder keeps plain pointers to the two hard-IP links that the die owns. The registry
  // returns only the down link for a hard IP and a PMA quad, so the up link is reached through
  // this member or by its label.
  EXPECT_EQ(m_builder->m_pcie_hip_to_pma_quad_up, labeled("pcie_hip_to_pma_quad_up"));
  EXPECT_EQ(m_builder->m_pcie_hip_to_pma_quad_dn, labeled("pcie_hip_to_pma_quad_dn"));
  // The sorted vectors hold gids in location order, not running indices. Gid 7001 stands first
  // here although its index in the gid map is 1, and mixing up the two numberings would swap the
  // quads in the links.
  EXPECT_EQ(m_builder->m_sorted_pma_quad_vector, (std::vector<unsigned>{7001, 7000}));
  EXPECT_EQ(m_builder->m_sorted_iqtxrx_vector, (std::vector<unsigned>{7003, 7002}));
}

TEST_F(PeltraHssiTest, LinksFollowRunningIndicesWhateverTheListingOrder) {
  // The PMA quads listed with quad 1 first: quad 1 (first in location order) is now index 0.
  json device = fixture();
  // Reversing the list changes running indices but not locations. Gid 7001 still gets the first
  // run of TX PMAs, indices 4 to 7, but its own index is now 0, so the last four entries turn from
  // 1 to 0.
  std::reverse(instances(device, 793).begin(), instances(device, 793).end());
  build(device);
  EXPECT_EQ(labeled_values("tx_pma_to_pma_quad"), (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(labeled_values("tx_pma_to_group_index"), (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
  EXPECT_EQ(labeled_values("pcie_hip_to_pma_quad_dn"), std::vector<int>{0});

  // The channels of the TX PMAs listed in reverse: index 0 is quad 1's channel 3.
  device = fixture();
  json& pma = instances(device, 694);
  // Only the first eight instances are the channel TX PMAs. The central ones of the same element
  // come after them and have to stay where they are, so the reversal stops at 8.
  std::reverse(pma.begin(), pma.begin() + 8);
  build(device);
  EXPECT_EQ(labeled_values("tx_pma_to_pma_quad"), (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(labeled_values("tx_pma_to_group_index"), (std::vector<int>{3, 2, 1, 0, 3, 2, 1, 0}));
  // The RX PMAs were not reversed, so their positions keep the plain order, which shows that each
  // block kind is dealt from its own gid map.
  EXPECT_EQ(labeled_values("rx_pma_to_group_index"), (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(PeltraHssiTest, RegistryLookups) {
  build(fixture());
  BUILDER& b = *m_builder;
  // The registry is keyed by block type and then container type, and each pair holds two links:
  // the one to the container's index and the one to the place within the container.
  EXPECT_EQ(b.get_block_index_map(BT(220), BT(256)), labeled("tx_pma_to_pma_quad"));
  EXPECT_EQ(b.get_group_index_map(BT(220), BT(256)), labeled("tx_pma_to_group_index"));
  EXPECT_EQ(b.get_block_index_map(BT(227), BT(256)), labeled("pcie_hip_to_pma_quad_dn"));
  EXPECT_EQ(b.get_block_index_map(BT(227), BT(230)), labeled("pcie_hip_to_lc_tank"));
  EXPECT_EQ(b.get_block_index_map(BT(230), BT(230)), labeled("lc_tank_to_lc_tank"));
  // Pairs registered without a group-index mux: null, silently.
  for (const auto& [block, container] : std::vector<std::pair<int, int>>{{65, 256}, {232, 230}, {227, 256}, {227, 230}})
    EXPECT_EQ(b.get_group_index_map(BT(block), BT(container)), nullptr) << block;
  EXPECT_TRUE(report_texts().empty());

  // The IQTXRX links and the hard IP's up link went to the die alone.
  EXPECT_EQ(b.get_block_index_map(BT(220), BT(253)), nullptr);
  // The wording tells two failures apart: type 220 is registered but not under container 253, so
  // both names are given, while type 71 has no entry at all and only the block is named. The
  // group-index variant has two spaces after "from", which the exact comparison depends on.
  EXPECT_EQ(report_texts(), std::vector<std::string>{"There is no mapping from TX_PMA to IQTXRX_CLK"});
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_EQ(b.get_block_index_map(BT(71), BT(256)), nullptr);
  EXPECT_EQ(b.get_group_index_map(BT(71), BT(256)), nullptr);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"There is no mapping from the AUX block type",
                                                      "There is no mapping from  the AUX block type"}));
}

TEST_F(PeltraHssiTest, RegistrationTwiceKeepsTheFirstAndANullMuxIsNotFiled) {
  // Uses load() and not build(), so the registry is still empty and the first registration of the
  // pair meets no entry made by the builder itself.
  load(fixture());
  DIE_PTR die(MEM_NEW("TEST", "tests/peltra_hssi_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  auto* first = new_labeled(2, "first");
  auto* first_group = new_labeled(2, "first_group");
  auto* second = new_labeled(2, "second");
  auto* second_group = new_labeled(2, "second_group");
  // The second call for the same pair reports once for each of the two maps and leaves the first
  // entries in force. All four muxes still go to the die, which owns them from then on, so the
  // refused pair is not lost either.
  m_builder->add_labeled_simple_mux(die.get(), first, first_group, BT(218), BT(256));
  m_builder->add_labeled_simple_mux(die.get(), second, second_group, BT(218), BT(256));
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"mux_iter == labeled_mux_map->end()", "mux_iter == labeled_mux_map->end()"}));
  EXPECT_EQ(m_builder->get_block_index_map(BT(218), BT(256)), first);
  EXPECT_EQ(m_builder->get_group_index_map(BT(218), BT(256)), first_group);
  EXPECT_EQ(die->get_labeled_simple_muxes(),
            (std::vector<ASMDB_LABELED_SIMPLE_MUX*>{first, first_group, second, second_group}));
  // One block type under two containers: two independent pairs.
  auto* other = new_labeled(2, "other");
  // A null group-index mux is allowed and adds nothing to the die, which is why the count checked
  // further down is 5: the four from above and this one.
  m_builder->add_labeled_simple_mux(die.get(), other, nullptr, BT(218), BT(253));
  EXPECT_EQ(m_builder->get_block_index_map(BT(218), BT(253)), other);
  EXPECT_EQ(m_builder->get_block_index_map(BT(218), BT(256)), first);

  MSG_INTERNAL_ERROR::clear_reports();
  auto* orphan = new_labeled(2, "orphan");
  // Without a block mux the call is given up before anything is filed. The group mux is neither
  // registered nor handed to the die, so it remains the test's to delete.
  m_builder->add_labeled_simple_mux(die.get(), nullptr, orphan, BT(219), BT(256));
  EXPECT_EQ(report_texts(), std::vector<std::string>{"block_map != NULL"});
  EXPECT_EQ(die->get_labeled_simple_muxes().size(), 5u);
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_EQ(m_builder->get_group_index_map(BT(219), BT(256)), nullptr);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"There is no mapping from  the RX_PMA block type"});
  mem_delete_object(orphan);
}

// ================================================================ index conversion

TEST_F(PeltraHssiTest, IndexConversionDealsRunsInLocationOrder) {
  load(fixture());
  // Containers and blocks by their location in the fixture: quads 7001 (index 1) then 7000
  // (index 0); TX PMAs of quad 1 (indices 4 to 7) then of quad 0 (0 to 3).
  struct CASE {
    const char* what;
    std::vector<unsigned> containers;  // in location order
    // The number of blocks dealt to each container. The conversion walks the blocks in location
    // order and cuts that walk into runs of this length, one run per entry of the container list.
    unsigned group_size;
    // Expected entries by block index: the running index of the container a block was dealt to, or
    // -1 for a block left over.
    std::vector<int> container_values;
    std::vector<int> positions;
    std::vector<std::string> reports;
  };
  // With runs of 3 the blocks in location order are 4, 5, 6 for quad 1, then 7, 0, 1 for quad 0,
  // and 2 and 3 are left at -1. Block 7 thus belongs to index 0 at place 0. A container missing
  // from the gid map still uses up its run: blocks 6 and 7 are skipped and quad 0 continues with
  // block 0.
  const std::vector<CASE> cases = {
      {"two quads", {7001, 7000}, 4, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 1, 2, 3, 0, 1, 2, 3}, {}},
      {"runs of 2, blocks left",
       {7001},
       2,
       {-1, -1, -1, -1, 1, 1, -1, -1},
       {-1, -1, -1, -1, 0, 1, -1, -1},
       {"sorted_containers->size() == container_gid_map->size()"}},
      {"runs of 3",
       {7001, 7000},
       3,
       {0, 0, -1, -1, 1, 1, 1, 0},
       {1, 2, -1, -1, 0, 1, 2, 0},
       {"((block_list.size() % group_size) == 0)"}},
      {"an unknown container's run goes to nobody",
       {7001, 9999, 7000},
       2,
       {0, 0, -1, -1, 1, 1, -1, -1},
       {0, 1, -1, -1, 0, 1, -1, -1},
       {"sorted_containers->size() == container_gid_map->size()", "iter != last_container_map"}},
      {"no runs", {7001, 7000}, 0, std::vector<int>(8, -1), std::vector<int>(8, -1), {"group_size > 0"}},
  };
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    // These muxes live on the stack because no die takes them over. Their size of 8 is the number
    // of TX PMAs, as each block writes at its own index.
    ASMDB_LABELED_SIMPLE_MUX to_container(8, "c");
    ASMDB_LABELED_SIMPLE_MUX position(8, "p");
    m_builder->build_index_conversion_map(&m_builder->m_gid_to_pma_quad, &c.containers, &m_builder->m_gid_to_tx_pma,
                                          c.group_size, &to_container, &position);
    EXPECT_EQ(mux_values(&to_container), c.container_values) << c.what;
    EXPECT_EQ(mux_values(&position), c.positions) << c.what;
    EXPECT_EQ(report_texts(), c.reports) << c.what;
  }

  // Null arguments: reported, nothing written.
  ASMDB_LABELED_SIMPLE_MUX to_container(8, "c");
  ASMDB_LABELED_SIMPLE_MUX position(8, "p");
  const std::vector<unsigned> sorted = {7001, 7000};
  MSG_INTERNAL_ERROR::clear_reports();
  // The four calls each leave out one required argument and give one report each, in the order of
  // the calls. The function returns before writing, so the entries keep their initial -1.
  m_builder->build_index_conversion_map(nullptr, &sorted, &m_builder->m_gid_to_tx_pma, 4, &to_container, &position);
  m_builder->build_index_conversion_map(&m_builder->m_gid_to_pma_quad, nullptr, &m_builder->m_gid_to_tx_pma, 4,
                                        &to_container, &position);
  m_builder->build_index_conversion_map(&m_builder->m_gid_to_pma_quad, &sorted, nullptr, 4, &to_container, &position);
  m_builder->build_index_conversion_map(&m_builder->m_gid_to_pma_quad, &sorted, &m_builder->m_gid_to_tx_pma, 4, nullptr,
                                        &position);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"container_gid_map != NULL", "sorted_containers != NULL",
                                                      "gid_map != NULL", "block_to_container_map != NULL"}));
  EXPECT_EQ(mux_values(&to_container), std::vector<int>(8, -1));
  EXPECT_EQ(mux_values(&position), std::vector<int>(8, -1));
}

TEST_F(PeltraHssiTest, ASecondOrderingOfContainersReportsAndDoublesTheLists) {
  load(fixture());
  m_builder->build_sorted_container_gid_vectors();
  EXPECT_TRUE(report_texts().empty());
  // The ordering must run once per builder. A second run appends the same gids and sorts again, so
  // each quad stands twice in a row, and dealing runs from such a list would give the second run
  // to the first quad again.
  m_builder->build_sorted_container_gid_vectors();
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"m_sorted_pma_quad_vector.size() == 0", "m_sorted_lc_tank_vector.size() == 0",
                                      "m_sorted_lc_tank_vector.size() == m_gid_to_hssi_lc_tank.size()",
                                      "m_sorted_iqtxrx_vector.size() == 0",
                                      "m_sorted_iqtxrx_vector.size() == m_gid_to_iqtxrxclk.size()"}));
  EXPECT_EQ(m_builder->m_sorted_pma_quad_vector, (std::vector<unsigned>{7001, 7001, 7000, 7000}));
}

TEST_F(PeltraHssiTest, ADieWithoutPmaQuadsGetsItsLinksUnfilled) {
  json device = fixture();
  // The run length is the number of blocks divided by the number of containers. Without containers
  // it becomes 0, which the conversion reports and answers by leaving the link unfilled.
  instances(device, 793).clear();
  build(device);
  // Every pair on the PMA quads (13 + the quad's) and the IQTXRX pairs have no runs.
  EXPECT_EQ(count_reports_of("group_size > 0"), 14 + 7);
  EXPECT_EQ(count_reports_of("m_gid_to_pma_quad.size() > 0"), 1);
  // The IQTXRX links take their run length from the count of PMA quads. They stay unfilled as
  // well, although the two IQTXRX instances are still in the description.
  EXPECT_EQ(count_reports_of("m_gid_to_iqtxrxclk.size() == NUM_QUADS"), 2);
  EXPECT_EQ(m_die->get_labeled_simple_muxes().size(), kLinkOrder.size());
  EXPECT_EQ(labeled_values("tx_pma_to_pma_quad"), std::vector<int>(8, -1));
  EXPECT_EQ(labeled_values("tx_pma_to_iqtxrx"), std::vector<int>(8, -1));
  // Links are registered even when unfilled, so a group builder still finds its heads. Accesses
  // through them then meet -1 entries.
  EXPECT_EQ(m_builder->get_block_index_map(BT(220), BT(256)), labeled("tx_pma_to_pma_quad"));
  // The LC links are dealt as before.
  EXPECT_EQ(labeled_values("lc_pll_to_lc_tank"), std::vector<int>{0});
  EXPECT_EQ(labeled_values("pcie_hip_to_pma_quad_dn"), std::vector<int>{-1});
}

TEST_F(PeltraHssiTest, EachDeviceCountsItsOwnContainers) {
  build(fixture());
  EXPECT_EQ(labeled_values("tx_pma_to_pma_quad"), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1}));

  // A second device in the same process with a third PMA quad above the others: runs of
  // 8 / 3 = 2 blocks; the last two in location order go to no quad.
  json device = fixture();
  instances(device, 793).push_back({{"gid", 7006}, {"x", 20}, {"y", 5000}, {"z", 0}, {"int", {{"0", 1}}}});
  build(device);
  // The quads in location order are indices 1, 0 and 2. The TX PMAs in location order are 4 to 7,
  // then 0 to 3. Runs of 2 give 4 and 5 to quad 1, 6 and 7 to quad 0, and 0 and 1 to quad 2, while
  // 2 and 3 remain at -1.
  EXPECT_EQ(labeled_values("tx_pma_to_pma_quad"), (std::vector<int>{2, 2, -1, -1, 1, 1, 0, 0}));
  EXPECT_EQ(labeled_values("tx_pma_to_group_index"), (std::vector<int>{0, 1, -1, -1, 0, 1, 0, 1}));
  EXPECT_EQ(count_reports_of("m_gid_to_iqtxrxclk.size() == NUM_QUADS"), 2);
}

// ================================================================ hard-IP links

// A die of hard IPs, PMA quads and LC tanks at the given (x, y), each listed in the given order.
struct PLACE {
  int x, y;
};

// Tests the hard-IP pairing by itself, on layouts the fixture file does not contain. Only the
// ordering of the containers and the pairing step run, so the die holds no other links.
class PeltraHipTest : public PeltraHssiTest {
 protected:
  // Replaces the instances of the three elements with the given places. The place in each list
  // becomes the running index, so a test can make running index and location order differ by the
  // order in which it lists them.
  void build_hips(const std::vector<PLACE>& hips, const std::vector<PLACE>& quads, const std::vector<PLACE>& tanks) {
    json device = fixture();
    auto place = [&](int element, unsigned first_gid, const std::vector<PLACE>& places) {
      json& list = instances(device, element);
      list.clear();
      for (std::size_t i = 0; i < places.size(); ++i)
        list.push_back({{"gid", first_gid + i}, {"x", places[i].x}, {"y", places[i].y}, {"z", 0}, {"int", {{"0", 1}}}});
    };
    place(695, 7500, hips);
    place(793, 7600, quads);
    place(697, 7700, tanks);
    load(device);
    m_die.reset(MEM_NEW("TEST", "tests/peltra_hssi_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    // The pairing step walks the sorted quad and tank vectors, so they have to be filled before
    // it. Reports of the ordering are then cleared, which leaves only those of the pairing.
    m_builder->build_sorted_container_gid_vectors();
    MSG_INTERNAL_ERROR::clear_reports();
    m_builder->build_hip_index_conversion_map(m_die.get());
  }
};

TEST_F(PeltraHipTest, TwoSidesTakeTheirSidesQuadsAndTanks) {
  // Listed in reverse location order, so that running index and location order differ.
  build_hips({{100, 0}, {0, 0}}, {{100, 30}, {100, 20}, {100, 10}, {100, 0}, {0, 30}, {0, 20}, {0, 10}, {0, 0}},
             {{100, 10}, {100, 0}, {0, 10}, {0, 0}});
  EXPECT_TRUE(report_texts().empty());
  // Hard IP 1 (x 0) takes the side's quads 0 and 1 in location order (indices 7 and 6) and
  // tank 0 (index 3); hard IP 0 (x 100) takes quads 4 and 5 (indices 3 and 2) and tank 2 (1).
  EXPECT_EQ(labeled_values("pcie_hip_to_pma_quad_dn"), (std::vector<int>{3, 7}));
  // The up quad is the one following the down quad in location order. For hard IP 1 that is index
  // 6 after 7, and for hard IP 0 index 2 after 3. The other two quads of each side are paired with
  // no hard IP.
  EXPECT_EQ(labeled_values("pcie_hip_to_pma_quad_up"), (std::vector<int>{2, 6}));
  EXPECT_EQ(labeled_values("pcie_hip_to_lc_tank"), (std::vector<int>{1, 3}));
  EXPECT_EQ(m_builder->get_block_index_map(BT(227), BT(256)), m_builder->m_pcie_hip_to_pma_quad_dn);
}

TEST_F(PeltraHipTest, OneSideWithTwoHardIps) {
  build_hips({{0, 10}, {0, 0}}, {{0, 50}, {0, 40}, {0, 30}, {0, 20}, {0, 10}, {0, 0}}, {{0, 10}, {0, 0}});
  EXPECT_TRUE(report_texts().empty());
  // Quads in location order are indices 5, 4, 3, 2, 1, 0: hard IP 1 (first) takes 5 and 4.
  EXPECT_EQ(labeled_values("pcie_hip_to_pma_quad_dn"), (std::vector<int>{3, 5}));
  // With both hard IPs on one side the pairs follow each other without a gap: indices 5 and 4,
  // then 3 and 2. The last two quads, indices 1 and 0, stay unpaired.
  EXPECT_EQ(labeled_values("pcie_hip_to_pma_quad_up"), (std::vector<int>{2, 4}));
  EXPECT_EQ(labeled_values("pcie_hip_to_lc_tank"), (std::vector<int>{0, 1}));
}

TEST_F(PeltraHipTest, ThreeHardIpsAreReportedAndStillPaired) {
  build_hips({{0, 0}, {100, 0}, {0, 10}}, {{0, 0}, {0, 10}, {0, 20}, {0, 30}, {100, 0}, {100, 10}},
             {{0, 0}, {0, 10}, {100, 0}, {100, 10}});
  EXPECT_EQ(count_reports_of("Code might not work with families with more than 1 hip per side"), 1);
  // half_num_hips 1: the first hard IP takes quads 0, 1 and the cursor jumps to quad 3; the
  // others take 3, 4 and then the last quad and the end of the list.
  EXPECT_EQ(labeled_values("pcie_hip_to_pma_quad_dn"), (std::vector<int>{0, 5, 3}));
  // Hard IP 1 at x 100 comes last in location order and finds only quad 5 left. It becomes the
  // down quad, the up entry stays -1, and the missing partner is reported once.
  EXPECT_EQ(labeled_values("pcie_hip_to_pma_quad_up"), (std::vector<int>{1, -1, 4}));
  EXPECT_EQ(count_reports_of("last_quad != quad_iter"), 1);
}

TEST_F(PeltraHipTest, HardIpsOnThreeSidesAndNoHardIpAtAll) {
  // The hard IPs stand at three different x positions, one more side than the pairing is made for,
  // and that is reported.
  build_hips({{0, 0}, {50, 0}, {100, 0}}, {{0, 0}, {0, 10}, {50, 0}, {50, 10}, {100, 0}, {100, 10}},
             {{0, 0}, {50, 0}, {100, 0}});
  EXPECT_EQ(count_reports_of("NUM_SIDES < 3"), 1);

  build_hips({}, {{0, 0}, {0, 10}}, {{0, 0}});
  EXPECT_EQ(count_reports_of("hip_list.size() > 0"), 1);
  EXPECT_NE(m_builder->m_pcie_hip_to_pma_quad_dn, nullptr);
  // Without a hard IP the links are still made, with size 0, so code that reads the members meets
  // an empty mux and not a null pointer.
  EXPECT_EQ(m_builder->m_pcie_hip_to_pma_quad_dn->get_size(), 0u);
}

// ================================================================ wrapped groups

TEST_F(PeltraHssiTest, EveryShapeWrappedOrSingleHeaded) {
  build(fixture());
  ASMDB_DIE* die = m_die.get();
  BUILDER& b = *m_builder;
  // Maps from a code to the input it selects. Codes 4 to 8 carry -2 as an explicit value, which
  // the two map forms below treat differently. The sparse map has codes far apart, so only the
  // STL-mapped form is used with it.
  const BUILDER::VALUE_MAP nine = {{0, 0}, {1, 3}, {2, 2}, {3, 1}, {4, -2}, {5, -2}, {6, -2}, {7, -2}, {8, -2}};
  const BUILDER::VALUE_MAP sparse = {{1600, 0}, {3200, 1}, {6400, 2}, {9600, 3}};
  // The number after the group type is the count of blocks per container, not on the whole die: 4
  // for channel blocks, 2 for central ones and 1 for the rest. The block type passed is the
  // contained one.
  b.build_pma_quad_arch_dumb_mux(die, GT(1900), 4, true, -1, BT(220));
  b.build_pma_quad_arch_typical_encoded_mux(die, GT(1901), 4, 2, BT(217), 28);
  b.build_pma_quad_arch_typical_mapped(die, GT(1902), 4, -1, BT(218), 9, 2, nine);
  b.build_pma_quad_arch_typical_stlmapped(die, GT(1903), 2, -1, BT(221), 2, nine);
  b.build_lc_tank_arch_typical_stlmapped(die, GT(1904), 1, -1, BT(231), 2, sparse);
  b.build_pma_quad_arch_dumb_mux(die, GT(1905), 1, true, -1, BT(65));
  b.build_single_headed_arch_dumb_mux(die, GT(2533), 1, true, -1, BT(258));
  b.build_single_headed_arch_typical_encoded_mux(die, GT(2537), 1, 0, BT(258), 4);
  b.build_arch_typical_mapped(die, GT(1906), 1, -1, BT(0), BT(71), 3, 2, {{0, 1}, {1, 0}});
  EXPECT_TRUE(report_texts().empty());
  // Nine calls give nine groups, stored in call order. The checks below fetch wrappers by
  // position, so inserting a call above shifts them.
  ASSERT_EQ(die->get_num_arch_groups(), 9u);

  // Each wrapped call gives the die one group, the wrapper, under the contained block type.
  const std::vector<std::tuple<int, int, int>> wrapped = {{1900, -1, 220}, {1901, 2, 217},  {1902, -1, 218},
                                                          {1903, -1, 221}, {1904, -1, 231}, {1905, -1, 65}};
  for (std::size_t i = 0; i < wrapped.size(); ++i) {
    const auto [type, index, block] = wrapped[i];
    ASMDB_ARCH_GROUP_CERBERUS* wrapper = die->get_arch_group(static_cast<unsigned>(i))->cast_to_cerberus();
    ASSERT_NE(wrapper, nullptr) << type;
    EXPECT_EQ(static_cast<int>(wrapper->get_block_type()), block);
    EXPECT_EQ(wrapper->get_index(), index);
    // Type 231 is an LC kind and lies in a tank, type 230. The other wrapped types here lie in a
    // PMA quad, type 256.
    const int container = block == 231 ? 230 : 256;
    EXPECT_EQ(static_cast<int>(wrapper->get_arch_group()->get_block_type()), container) << type;
    EXPECT_EQ(wrapper->get_first_labeled_mux(), b.get_block_index_map(BT(block), BT(container)));
    EXPECT_EQ(wrapper->get_second_labeled_mux(), b.get_group_index_map(BT(block), BT(container)));
    // Reachable only through the wrapper.
    EXPECT_EQ(fabgen_find_arch_group_base(die, GT(type), index, BT(container)), nullptr);
  }
  EXPECT_EQ(die->get_arch_group(5)->cast_to_cerberus()->get_second_labeled_mux(), nullptr);  // the quad block
  EXPECT_EQ(die->get_arch_group(4)->cast_to_cerberus()->get_second_labeled_mux(), nullptr);  // an LC kind
  EXPECT_NE(fabgen_find_arch_group_dumb(die, GT(1900), -1, BT(220), WRAPPED), nullptr);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, GT(1900), -1, BT(220), PLAIN), nullptr);
  EXPECT_NE(fabgen_find_arch_group_std(die, GT(1901), 2, BT(217), WRAPPED), nullptr);

  // Mapped: every code in the aux mux, -2 included; STL-mapped: the coded values only.
  ASMDB_ARCH_GROUP_STD* mapped = fabgen_find_arch_group_std(die, GT(1902), -1, BT(218), WRAPPED);
  ASSERT_NE(mapped, nullptr);
  // The aux mux has one entry per code, so the explicit -2 is kept and stays distinct from -1,
  // which marks an entry that was not set.
  EXPECT_EQ(mux_values(mapped->get_aux_mux(0)), (std::vector<int>{0, 3, 2, 1, -2, -2, -2, -2, -2}));
  EXPECT_EQ(mapped->get_mux(4, 0)->get_kind(), ASMDB_MUX_KIND_MAPPED_ENCODED);
  // The size is the number of select bits given to the builder, while the nine codes are held in
  // the aux mux. Block 4 is asked for although the group counts 4 per quad, because the wrapper
  // counts blocks over the whole die.
  EXPECT_EQ(mapped->get_mux(4, 0)->get_size(), 2u);
  ASMDB_ARCH_GROUP_STLMAP* stl = fabgen_find_arch_group_stlmap(die, GT(1903), -1, BT(221), WRAPPED);
  ASSERT_NE(stl, nullptr);
  EXPECT_EQ(*stl->get_aux_map(0)->get_map(), (ASMDB_INDEX_MAP_WRAPPER::MAP{{0, 0}, {1, 3}, {2, 2}, {3, 1}}));
  EXPECT_EQ(fabgen_find_arch_group_std(die, GT(1901), 2, BT(217), WRAPPED)->get_mux(0, 0)->get_size(), 28u);

  // Single-headed: plain groups under their own block type.
  EXPECT_NE(fabgen_find_arch_group_dumb(die, GT(2533), -1, BT(258), PLAIN), nullptr);
  EXPECT_EQ(fabgen_find_arch_group_std(die, GT(2537), 0, BT(258), PLAIN)->get_mux(0, 0)->get_size(), 4u);
  ASMDB_ARCH_GROUP_STD* aux = fabgen_find_arch_group_std(die, GT(1906), -1, BT(71), PLAIN);
  ASSERT_NE(aux, nullptr);
  // Three codes were announced but only two mapped, so the third entry keeps the unset value -1.
  EXPECT_EQ(mux_values(aux->get_aux_mux(0)), (std::vector<int>{1, 0, -1}));

  // Defaults: on the wrapper for a wrapped group, on the group for a single-headed one.
  b.set_default_for_ag(die, GT(1904), -1, BT(231), 3200);
  b.set_default_for_ag(die, GT(2533), -1, BT(258), 1);
  b.set_default_for_ag(die, GT(1904), -1, BT(230), 3200);  // the container type holds no group
  EXPECT_EQ(report_texts(), std::vector<std::string>{"arch_group != NULL"});
  // The failed call adds no default, so two remain from three calls.
  ASSERT_EQ(die->get_default_groups().size(), 2u);
  const auto* lc_default = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(die->get_default_groups()[0]);
  EXPECT_EQ(lc_default->get_group(), die->get_arch_group(4));
  EXPECT_EQ(lc_default->get_setting(), 3200);
  EXPECT_EQ(dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(die->get_default_groups()[1])->get_group(),
            die->get_arch_group(6));
}

TEST_F(PeltraHssiTest, AnUnregisteredPairGivesAHeadlessWrapperThatRefusesEveryAccess) {
  build(fixture());
  // Type 71 is not registered under the PMA quads. Both head lookups fail and are reported, yet
  // the wrapper is built, so the group can be found but no block can be led to a container.
  m_builder->build_pma_quad_arch_dumb_mux(m_die.get(), GT(1950), 4, true, -1, BT(71));
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"There is no mapping from the AUX block type", "block_index_map != NULL",
                                      "There is no mapping from  the AUX block type"}));
  ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(m_die.get(), GT(1950), -1, BT(71), WRAPPED);
  ASSERT_NE(group, nullptr);
  MSG_INTERNAL_ERROR::clear_reports();
  group->set_bit_value(5, 0);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"set_bit_value: block 0 has no container (no head)"});
  // Without a head there are no containers to multiply by, so the storage stays at the 4 instances
  // the group was made with instead of the 8 that two quads would give.
  EXPECT_EQ(group->get_num_stored_instances(), 4u);
  for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(group->get_stored_bit_value(i), -1);
}

// ================================================================ through the host

TEST_F(PeltraHssiTest, WrappedBitsLandAtTheirQuadsContainer) {
  // TX PMA index 0 is quad 1's channel 3 (the channels listed in reverse).
  json device = fixture();
  std::reverse(instances(device, 694).begin(), instances(device, 694).begin() + 8);
  build(device);
  m_builder->build_pma_quad_arch_dumb_mux(m_die.get(), GT(1900), 4, true, -1, BT(220));
  m_builder->build_pma_quad_arch_typical_encoded_mux(m_die.get(), GT(1901), 4, -1, BT(220), 3);
  m_builder->build_pma_quad_arch_dumb_mux(m_die.get(), GT(1905), 1, true, -1, BT(65));
  ASMDB_ARCH_GROUP_DUMB* dumb = fabgen_find_arch_group_dumb(m_die.get(), GT(1900), -1, BT(220), WRAPPED);
  ASMDB_ARCH_GROUP_STD* std_group = fabgen_find_arch_group_std(m_die.get(), GT(1901), -1, BT(220), WRAPPED);
  ASMDB_ARCH_GROUP_DUMB* quad = fabgen_find_arch_group_dumb(m_die.get(), GT(1905), -1, BT(65), WRAPPED);
  ASSERT_TRUE(dumb != nullptr && std_group != nullptr && quad != nullptr);
  EXPECT_EQ(dumb->get_count(), 4u);  // the count it was made with
  // Storage is the count per container times the number of containers: 4 x 2 = 8. A block is
  // stored at container x count + place in the container, so block 0 goes to 1 x 4 + 3 = 7.
  EXPECT_EQ(dumb->get_num_stored_instances(), 8u);

  dumb->set_bit_value(500, 0);                 // quad 1 (container 1), position 3: stored 4 + 3
  dumb->set_bit_value(501, 7);                 // quad 0 (container 0), channel 0: stored 0
  std_group->set_mux_bit_value(600, 2, 1, 0);  // block 1: quad 1, channel 2, position 2
  // The quad link has no partner for the place within the container, so the place is 0 and the bit
  // is stored at 1 x 1 + 0 = 1.
  quad->set_bit_value(700, 1);                 // the quad block of quad 1: no group-index head
  EXPECT_TRUE(report_texts().empty());
  std::vector<int> bits;
  for (unsigned i = 0; i < 8; ++i) bits.push_back(dumb->get_stored_bit_value(i));
  EXPECT_EQ(bits, (std::vector<int>{501, -1, -1, -1, -1, -1, -1, 500}));
  // Access by block index goes through the heads on reading as on writing, so block 0 returns what
  // lies at stored place 7. The get_stored calls bypass the heads and show the raw layout.
  EXPECT_EQ(dumb->get_bit_value(0), 500);
  EXPECT_EQ(mux_values(std_group->get_stored_mux(6, 0)), (std::vector<int>{-1, -1, 600}));
  EXPECT_EQ(mux_values(std_group->get_mux(1, 0)), (std::vector<int>{-1, -1, 600}));
  EXPECT_EQ(quad->get_stored_bit_value(1), 700);

  // -1 (a failed lookup) and an index past the blocks are refused.
  dumb->set_bit_value(800, static_cast<unsigned>(-1));
  std_group->set_mux_bit_value(801, 0, 8, 0);
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"set_bit_value: block 4294967295 has no container (tx_pma_to_pma_quad)",
                                      "set_mux_bit_value: block 8 has no container (tx_pma_to_pma_quad)"}));
  bits.clear();
  for (unsigned i = 0; i < 8; ++i) bits.push_back(dumb->get_stored_bit_value(i));
  EXPECT_EQ(bits, (std::vector<int>{501, -1, -1, -1, -1, -1, -1, 500}));

  // The die file: heads as positions of the labelled muxes, the containers, and the stored
  // instances in container order.
  const json die = json::parse(fabgen_die_to_json(*m_die, nullptr, {}, {}));
  const json& wrapper = die["groups"][0];
  EXPECT_EQ(wrapper["kind"], "CERBERUS");
  EXPECT_EQ(wrapper["block"], 220);
  EXPECT_EQ(wrapper["first"], 6);   // "tx_pma_to_pma_quad"
  EXPECT_EQ(wrapper["second"], 7);  // "tx_pma_to_group_index"
  EXPECT_EQ(wrapper["containers"], json::array({0, 1}));
  EXPECT_EQ(wrapper["group"]["block"], 256);
  EXPECT_EQ(wrapper["group"]["instances"], 4);
  EXPECT_EQ(wrapper["group"]["bits"], json::array({501, -1, -1, -1, -1, -1, -1, 500}));
  // The encoded group stores one mux per stored instance, so the file lists 2 x 4 = 8 of them for
  // its slot.
  EXPECT_EQ(die["groups"][1]["group"]["slots"][0]["muxes"].size(), 8u);
  EXPECT_EQ(die["groups"][2]["second"], nullptr);
  EXPECT_EQ(die["groups"][2]["containers"], json::array({0, 1}));
  EXPECT_EQ(die["groups"][2]["group"]["bits"], json::array({-1, 700}));
}

TEST_F(PeltraHssiTest, BlocksDealtToNoContainerAreRefused) {
  // Three PMA quads, runs of 2: TX PMA indices 2 and 3 go to no quad.
  json device = fixture();
  instances(device, 793).push_back({{"gid", 7006}, {"x", 20}, {"y", 5000}, {"z", 0}, {"int", {{"0", 1}}}});
  build(device);
  // The count of 2 per quad matches the run length 8 / 3 = 2 that the links were dealt with, so
  // that the three containers fill six stored places.
  m_builder->build_pma_quad_arch_dumb_mux(m_die.get(), GT(1900), 2, true, -1, BT(220));
  ASMDB_ARCH_GROUP_DUMB* dumb = fabgen_find_arch_group_dumb(m_die.get(), GT(1900), -1, BT(220), WRAPPED);
  ASSERT_NE(dumb, nullptr);
  EXPECT_EQ(dumb->get_container_view()->get_containers(), (std::vector<int>{0, 1, 2}));
  MSG_INTERNAL_ERROR::clear_reports();
  dumb->set_bit_value(900, 2);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"set_bit_value: block 2 has no container (tx_pma_to_pma_quad)"});
  // Reading a block without a container gives -1, the same as a bit that was not set. Only the
  // report on writing tells the two apart.
  EXPECT_EQ(dumb->get_bit_value(2), -1);
  dumb->set_bit_value(901, 1);  // quad 2 (index 2), position 1: stored 2 x 2 + 1
  EXPECT_EQ(dumb->get_stored_bit_value(5), 901);
}

// ================================================================ lifetime

TEST_F(PeltraHssiTest, TheBuilderGivesBackItsMapsAndLeavesTheLinksToTheDie) {
  // Taken before the first load, so that whatever other tests left alive cancels out and only this
  // test's objects are compared.
  const std::size_t before = mem_get_live_count("FABGEN3");
  load(fixture());
  m_builder.reset();  // deleted right after construction
  m_device.reset();   // with the gid lists the builder added to its tree
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);

  build(fixture());
  m_builder->build_pma_quad_arch_dumb_mux(m_die.get(), GT(1900), 4, true, -1, BT(220));
  // The outer map has one entry per block type: 13 kinds lying in PMA quads, the quad block
  // itself, four LC kinds, and the hard IP, which is filed under two containers but counts once.
  EXPECT_EQ(m_builder->m_block_index_maps.size(), 19u);  // 227 twice under one key
  // The same 19 types appear here, because pairs without a group-index mux are filed with null.
  // That is why looking them up is silent.
  EXPECT_EQ(m_builder->m_group_index_maps.size(), 19u);
  m_builder.reset();
  // The links live on in the die.
  EXPECT_EQ(labeled_values("tx_pma_to_pma_quad"), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1}));
  ASMDB_ARCH_GROUP_DUMB* dumb = fabgen_find_arch_group_dumb(m_die.get(), GT(1900), -1, BT(220), WRAPPED);
  // The write still works with the builder gone, since the wrapper's heads are muxes owned by the
  // die. Block 6 is led to quad 1 as before.
  dumb->set_bit_value(5, 6);
  EXPECT_EQ(dumb->get_bit_value(6), 5);
  m_die.reset();
  m_device.reset();
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
}

TEST_F(PeltraHssiTest, KeptDefaultsOfTheBase) {
  load(fixture());
  EXPECT_EQ(m_builder->cast_to_molta_hssi_builder(), nullptr);
  EXPECT_EQ(m_builder->cast_to_sorvik_hssi_builder(), nullptr);
  EXPECT_EQ(m_builder->cast_to_glevor_hssi_builder(), nullptr);
  // The answer is 0 whatever is passed, for a real TX PMA gid as well as for a gid and element
  // chosen at random, so the result must not be taken as a real index.
  EXPECT_EQ(m_builder->get_corresponding_physical_index(7120, EL(694)), 0);
  EXPECT_EQ(m_builder->get_corresponding_physical_index(1, EL(1)), 0);
  FABGEN3_HSSI_INTERFACE_TABLE rows;
  // These two calls only report and leave the rows untouched. The texts are compared exactly, so
  // their spelling has to stay in step with the builder's.
  m_builder->populate_hssi_interface_wrpbck_arch_group(rows);
  m_builder->populate_hssi_interface_invert_arch_group(rows);
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"TODO: Iimplemented ",
                                      "populate_hssi_interface_invert_arch_group not implmented yet."}));
  // The match on the name is case-sensitive: "EXTRA" marks a bit to ignore, "extra" does not.
  EXPECT_TRUE(m_builder->ignore_hssi_interface_bit("RPI_EXTRA_3"));
  EXPECT_FALSE(m_builder->ignore_hssi_interface_bit("RPI_extra_3"));
  // One leading prefix is taken off the key, not two: "OCTAL_QUAD_X" is filed as "QUAD_X" and
  // "QUAD_Y" as "Y". A name without a prefix is kept whole. Inserting the same name again replaces
  // the value, so "Y" ends up with "d".
  m_builder->insert_hssi_rpi_table("OCTAL_QUAD_X", "a");
  m_builder->insert_hssi_rpi_table("QUAD_Y", "b");
  m_builder->insert_hssi_rpi_table("Z", "c");
  m_builder->insert_hssi_rpi_table("QUAD_Y", "d");
  EXPECT_EQ(m_builder->m_rpi_table.at("QUAD_X"), "a");
  EXPECT_EQ(m_builder->m_rpi_table.at("Y"), "d");
  EXPECT_EQ(m_builder->m_rpi_table.at("Z"), "c");
  m_builder->forget_name_memos();
  EXPECT_EQ(m_builder->num_remembered_names(), 0u);
}

TEST_F(PeltraHssiTest, TheTransceiverRunsAreTakenInTheirOrder) {
  load(fixture());
  // One line or more for each transceiver prefix, in the order in which the reader takes them. The
  // PMA run has two lines, which shows that a run ends with the change of prefix and not after one
  // line.
  const std::string runs = cram("DURNE_HSSI_PMA", 1, "A") + cram("DURNE_HSSI_PMA", 2, "B") +
                           cram("DURNE_HSSI_LC", 3, "C") + cram("DURNE_HSSI_AUX", 4, "D") +
                           cram("DURNE_HSSI_CMU", 5, "E") + cram("DURNE_HSSI_CENTER_IQ", 6, "F") +
                           cram("DURNE_HSSI_CORNER_IQ", 7, "G");
  {
    auto file = rba_text("$CRAM\n" + runs + cram("DURNE_MRAM", 8, "H"));
    auto parser = parser_at_first_line(*file, &m_device->basic_info, &m_device->die_info);
    // True means that a line is still waiting: the parser stands on the first one the transceiver
    // reader did not take, and the caller goes on from there.
    EXPECT_TRUE(m_builder->read_rba_cram_hssi(*file, parser.get(), nullptr));
    EXPECT_EQ(parser->get_prefix(), "DURNE_MRAM");
  }
  {
    auto file = rba_text("$CRAM\n" + runs + "$CFF\n");
    auto parser = parser_at_first_line(*file, &m_device->basic_info, &m_device->die_info);
    // Here the section ends right after the runs, so no line is left for the caller and the result
    // is false.
    EXPECT_FALSE(m_builder->read_rba_cram_hssi(*file, parser.get(), nullptr));
  }
  {
    // An AUX line after the misc runs is left over.
    auto file = rba_text("$CRAM\n" + runs + cram("DURNE_HSSI_AUX", 9, "I"));
    auto parser = parser_at_first_line(*file, &m_device->basic_info, &m_device->die_info);
    // Each run is taken once, in its turn. A prefix that comes back after its turn is treated like
    // a foreign line and left to the caller.
    EXPECT_TRUE(m_builder->read_rba_cram_hssi(*file, parser.get(), nullptr));
    EXPECT_EQ(parser->get_prefix(), "DURNE_HSSI_AUX");
  }
  // What the readers make of the bits: peltra_hssi_reader_test.cpp.
}

}  // namespace
