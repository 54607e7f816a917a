// The DURNE DQS builder: construction (the three pad walks, node 23 and its lists, node 170
// by clock-tree sub-location, the counts, every construction report and mend), the
// clock-tree pin tables, the RDQS sub-index, the fifteen group families, the DQS and the
// leveling "$CRAM" readers, and the bundled example. Devices are built in code; base devices
// are process-wide and cleared after each test.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"
#include "dqs_logic_test_rig.h"
#include "fabgen3_durne.h"
#include "fabgen3_durne_dqs.h"
#include "fabgen_device.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// Source name handed to MEM_NEW for the objects the tests allocate themselves, which go under the
// name "TEST"; the teardown test counts the allocations under "FABGEN3" instead.
const char* const PATH = "tests/durne_dqs_test";
const std::string EXAMPLE_DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/durne_small.json";
const std::string EXAMPLE_RBA = std::string(FABGEN_EXAMPLES_DIR) + "/durne_small.rba";
// Pad booleans.
constexpr int TOP = 1, BOTTOM = 2, LEFT = 3, RIGHT = 4, GPIO = 8, ENTRY = 13, DQS = 24, LVDS_POSITIVE = 63;

// T, B and D turn the plain numbers of the expectation tables into the enum types that the lookups
// take, so a table row can be written as bare integers.
ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
ASMDB_DIRT_TYPE D(int t) { return static_cast<ASMDB_DIRT_TYPE>(t); }

using BUILDER = FABGEN3_DURNE_DQS_BUILDER;
using MAP = std::map<uint32_t, uint32_t>;
using LEAVES = std::vector<std::pair<int, std::vector<unsigned>>>;

// Copies the builder's map into an ordered std::map, so that it can be compared with a literal and
// printed in key order on a failure.
MAP plain(const FABGEN3_DQS_GID_INDEX_MAP& m) { return MAP(m.begin(), m.end()); }
std::map<std::string, uint32_t> plain(const FABGEN3_DQS_PADNAME_GID_MAP& m) {
  return std::map<std::string, uint32_t>(m.begin(), m.end());
}
// A null node, a node that is no integer leaf and a leaf without values give the same empty
// vector, so a test that must tell them apart has to check the node itself.
std::vector<unsigned> values_of(const ASMDB_DIRT* node) {
  const ASMDB_DIRT_INTEGER* leaf = node != nullptr ? node->get_integer() : nullptr;
  return leaf != nullptr ? leaf->get_values() : std::vector<unsigned>{};
}
// The children of a node: (type, values) in tree order.
LEAVES leaves_of(const ASMDB_DIRT* node) {
  LEAVES out;
  std::vector<const ASMDB_DIRT*> children;
  if (node != nullptr) node->get_children(children);
  for (const ASMDB_DIRT* c : children) out.emplace_back(static_cast<int>(c->get_type()), values_of(c));
  return out;
}
// Finds repeated children of one type, which get_child cannot show as it answers a single node.
// The node is dereferenced at once and must not be null.
std::vector<const ASMDB_DIRT*> children_of_type(const ASMDB_DIRT* node, int type) {
  std::vector<const ASMDB_DIRT*> all, out;
  node->get_children(all);
  for (const ASMDB_DIRT* c : all)
    if (c->get_type() == type) out.push_back(c);
  return out;
}

void set_banks(FABGEN_DEVICE& dev, const std::vector<std::string>& names) {
  dev.pad_info.set_vec_string_data(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES, names);
}
// A pad with the booleans `on` set true and `off` set false; `gid_data` is its int item 0
// (its global id unless given).
void add_pad(FABGEN_DEVICE& dev, unsigned gid, const std::string& name, int bank, std::initializer_list<int> on,
             std::initializer_list<int> off = {}, int gid_data = -2) {
  DEV_PAD* p = new DEV_PAD;
  p->set_global_id(gid);
  p->set_int_data(DEV_PAD_INT_GID, gid_data == -2 ? static_cast<int>(gid) : gid_data);
  if (bank >= 0) p->set_int_data(DEV_PAD_INT_IO_BANK_ID, bank);
  p->set_string_data(static_cast<DEV_PAD_STRING_DATA_ENUM>(5), name);
  for (int b : on) p->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(b), true);
  for (int b : off) p->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(b), false);
  EXPECT_TRUE(dev.pad_info.add_pad(p));
}

// Device 500 whose base device is 221 (a test may change both), extents 30 x 20, four IO
// banks; the builder is made by the test.
class DurneDqsTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    dev = std::make_unique<FABGEN_DEVICE>();
    dev->basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(500));
    // Maps 500 to 221, so the clock-tree table is chosen through the base device and not by the
    // device's own number. A test that wants another table sets the base again before it builds.
    DEV_PART_MANAGER::set_base_device(static_cast<DEV_DEVICE_ENUM>(500), static_cast<DEV_DEVICE_ENUM>(221));
    dev->basic_info.set_location_extent(DEV_LOCATION_X, 30);
    dev->basic_info.set_location_extent(DEV_LOCATION_Y, 20);
    set_banks(*dev, {"1A", "2A", "3A", "4A"});
  }
  void TearDown() override {
    // The base devices are process-wide, so a mapping left here would change the table that a
    // later test gets.
    DEV_PART_MANAGER::clear_base_devices();
    QUIET_HOST_TEST::TearDown();
  }

  // Builds the builder; the reports are then those of its construction.
  OBJECT_PTR<BUILDER> make(ASMDB_DIRT* root) {
    // Drops the reports made so far, so a test that builds twice sees the reports of its last
    // construction. The builder is given pointers into `dev`, so a test that replaces the device
    // does so before it calls make().
    MSG_INTERNAL_ERROR::clear_reports();
    return OBJECT_PTR<BUILDER>(MEM_NEW("TEST", PATH, BUILDER, &dev->basic_info, &dev->die_info, &dev->pad_info, root));
  }
  OBJECT_PTR<BUILDER> make() { return make(dev->dirt); }
  // Null when the tree has no child of that type, which the tests without a root rely on.
  const ASMDB_DIRT* node(int type) const { return dev->dirt->get_child(D(type)); }

  std::unique_ptr<FABGEN_DEVICE> dev;
};

// ---------------------------------------------------------------- construction

TEST_F(DurneDqsTest, SmallDeviceNumbersPadsAndPublishesListsAndSubLocations) {
  // Base device 221: P4A0L 3, P5A0L 9, P4A0R 7, P1A0T 0, P7A0T 3, P19A0B 12.
  add_pad(*dev, 10, "P4A0L", 0, {DQS, LEFT, GPIO});
  add_pad(*dev, 11, "P10A0T", 2, {ENTRY, TOP, LVDS_POSITIVE});  // a bank entry among the DQS pads
  add_pad(*dev, 12, "P1A0T", 2, {DQS, TOP});
  add_pad(*dev, 13, "P4A0R", 1, {DQS, RIGHT});
  // The pair flag is set to false here, not left out, so the entry is taken without a report;
  // compare the entry without the flag in the report test.
  add_pad(*dev, 14, "P9A0B", 3, {ENTRY, BOTTOM}, {LVDS_POSITIVE});
  add_pad(*dev, 15, "P19A0B", 3, {DQS, BOTTOM});
  add_pad(*dev, 16, "P7A0T", 2, {DQS, TOP});
  // The pad sits on a right and a top row at once. It is counted once, as horizontal, and so
  // appears in list 52 and not in list 53; counting it in both would break the check that the two
  // sides add up to the DQS count.
  add_pad(*dev, 17, "P5A0L", 0, {DQS, RIGHT, TOP});  // both kinds of row: horizontal
  add_pad(*dev, 18, "P2A0T", 1, {GPIO, TOP});        // neither a DQS pad nor an entry
  add_pad(*dev, 19, "P3A0L", 1, {ENTRY, LEFT});      // an entry flag off the vertical rows
  auto b = make();
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());

  // Six DQS pads take 0 to 5 in pad order, then the two entries take 6 and 7. Pads 18 and 19 get
  // no number.
  EXPECT_EQ(plain(b->m_gid_to_dqs_map), (MAP{{10, 0}, {12, 1}, {13, 2}, {15, 3}, {16, 4}, {17, 5}, {11, 6}, {14, 7}}));
  // The gpio number is the DQS number plus one, and the bank entries have none: pad 17 has DQS
  // number 5 and gpio number 6, while pads 11 and 14 are absent.
  EXPECT_EQ(plain(b->m_gid_to_dqs_gpio_map), (MAP{{10, 1}, {12, 2}, {13, 3}, {15, 4}, {16, 5}, {17, 6}}));
  EXPECT_TRUE(b->m_gid_to_dqs_vio_map.empty());
  EXPECT_TRUE(b->m_leveling_io_bank_map.empty());
  // A DQS pad is keyed by its own name, a bank entry by a key that starts with its bank's name:
  // pad 11 lies in bank 2, named "3A", and is found under "3A1", not under "P10A0T".
  EXPECT_EQ(plain(b->m_dqs_padname_gid_map), (std::map<std::string, uint32_t>{{"P4A0L", 10},
                                                                              {"P1A0T", 12},
                                                                              {"P4A0R", 13},
                                                                              {"P19A0B", 15},
                                                                              {"P7A0T", 16},
                                                                              {"P5A0L", 17},
                                                                              {"3A1", 11},
                                                                              {"4A2", 14}}));
  // The DQS pads lie in banks 0, 1, 2 and 3, and none of the four names holds a capital Q, so the
  // banks found on the pads agree with the count taken from the names.
  EXPECT_EQ(b->m_num_leveling, 4);
  EXPECT_EQ(b->m_num_bank_entries, 2);
  EXPECT_EQ(b->get_num_dqs_logic_blocks(), 6);
  EXPECT_EQ(b->get_num_leveling_blocks(), 4);
  EXPECT_EQ(b->m_x_extent, 30);  // as given, not less one
  EXPECT_EQ(b->m_y_extent, 20);

  // List 51 holds the gids in number order, DQS pads before entries. List 52 takes the DQS pads on
  // left or right rows and list 53 those on top or bottom rows; the entries 11 and 14 appear in
  // neither.
  EXPECT_EQ(leaves_of(node(23)),
            (LEAVES{{51, {10, 12, 13, 15, 16, 17, 11, 14}}, {52, {10, 13, 17}}, {53, {12, 15, 16}}}));
  // Leaves in the order their sub-location first occurs, gids in pad order.
  EXPECT_EQ(leaves_of(node(170)), (LEAVES{{3, {10, 16}}, {0, {12}}, {7, {13}}, {12, {15}}, {9, {17}}}));
}

TEST_F(DurneDqsTest, LevelingBanksAreTheNamesWithoutCapitalQ) {
  // "Q2" and "4AQ" are left out wherever the Q stands, while the lower-case q of "3q" does not
  // count as one. That leaves three leveling banks: "1A", "3q" and "5B".
  set_banks(*dev, {"1A", "Q2", "3q", "4AQ", "5B"});
  // The four pads lie in banks 0, 2, 4 and 4, three different banks, which matches the three names
  // that count. Pads in fewer banks would raise the leveling count report.
  add_pad(*dev, 10, "P4A0L", 0, {DQS, LEFT});
  add_pad(*dev, 11, "P5A0L", 2, {DQS, LEFT});
  add_pad(*dev, 12, "P1A0T", 4, {DQS, TOP});
  add_pad(*dev, 13, "P7A0T", 4, {DQS, TOP});
  auto b = make();
  EXPECT_EQ(b->get_num_leveling_blocks(), 3);
  EXPECT_EQ(b->m_num_leveling, 3);  // each bank once
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
}

TEST_F(DurneDqsTest, NodeTwentyThreeIsReusedAndEachBuilderAddsItsOwnClockTreeNode) {
  ASMDB_DIRT_INNER* existing = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, D(23));
  // Node 23 is put into the tree before any builder runs, so the constructor has to find it and
  // append to it instead of making its own.
  dev->dirt->add_child(existing);
  set_banks(*dev, {"1A"});
  add_pad(*dev, 10, "P4A0L", 0, {DQS, LEFT});
  auto first = make();
  auto second = make();
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  EXPECT_EQ(children_of_type(dev->dirt, 23).size(), 1u);
  // Three new lists per construction, under the node that was there.
  EXPECT_EQ(leaves_of(existing), (LEAVES{{51, {10}}, {52, {10}}, {53, {}}, {51, {10}}, {52, {10}}, {53, {}}}));
  const std::vector<const ASMDB_DIRT*> clock_tree = children_of_type(dev->dirt, 170);
  // Unlike node 23, node 170 is not looked up and shared: two constructions leave two nodes, each
  // with its own leaf for gid 10.
  ASSERT_EQ(clock_tree.size(), 2u);
  for (const ASMDB_DIRT* n : clock_tree) EXPECT_EQ(leaves_of(n), (LEAVES{{3, {10}}}));
}

// Each case names the bank names, the pads and the complete list of reports in the order they are
// made, so an additional report fails a case just as a missing one does. The bank names are chosen
// to keep the leveling count from adding a report of its own where it is not the subject.
TEST_F(DurneDqsTest, EachConstructionReportOnTheInputThatCausesIt) {
  const std::string bad_dqs = "bad DQS found", side_sum = "(dqs_hio_count + dqs_vio_count) == dqs_count",
                    leveling_count = "this->m_num_leveling == num_leveling", no_gid = "gid != DEV_ILLEGAL_GLOBAL_ID";
  // An empty `banks` keeps the names from SetUp unless the pad function sets its own; `reports`
  // must match the reports in number, text and order.
  struct CASE {
    const char* what;
    std::vector<std::string> banks;
    std::function<void(FABGEN_DEVICE&)> pads;
    std::vector<std::string> reports;
  };
  const std::vector<CASE> cases = {
      {"a DQS pad on no row", {"1A"}, [](FABGEN_DEVICE& d) { add_pad(d, 10, "P4A0L", 0, {DQS}); }, {bad_dqs, side_sum}},
      {"one bank on both kinds of row",
       {"1A"},
       [](FABGEN_DEVICE& d) {
         // One bank serves a left and a top pad. The first pad fixes the bank's row kind as
         // horizontal, and the second one, being vertical, contradicts it.
         add_pad(d, 10, "P4A0L", 0, {DQS, LEFT});
         add_pad(d, 11, "P1A0T", 0, {DQS, TOP});
       },
       {"leveling_iter->second == is_vio"}},
      {"fewer DQS banks than leveling banks",
       {"1A", "2A"},
       [](FABGEN_DEVICE& d) {
         // One bank is used by a DQS pad but two names count as leveling banks, so the comparison
         // is 1 against 2.
         add_pad(d, 10, "P4A0L", 0, {DQS, LEFT});
       },
       {leveling_count}},
      {"no DQS pad, names with and without Q", {"Q1", "2A"}, [](FABGEN_DEVICE&) {}, {leveling_count}},
      {"no DQS pad, every name with Q", {"Q1", "2AQ"}, [](FABGEN_DEVICE&) {}, {}},
      {"a bank entry without the pair flag",
       {},
       [](FABGEN_DEVICE& d) {
         // With "1Q" no leveling bank is expected and there is no DQS pad, so both counts are 0
         // and the missing pair flag is the single thing to report.
         set_banks(d, {"1Q"});
         add_pad(d, 10, "P10A0T", 0, {ENTRY, TOP});
       },
       {"dev_pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_LVDS_POSITIVE)"}},
      {"a DQS pad without a gid",
       {"1A"},
       [](FABGEN_DEVICE& d) {
         // Int item 0 is -1 while the pad's own global id is 10. The report shows that the builder
         // takes the gid from the item, and the check is met twice for this one pad.
         add_pad(d, 10, "P4A0L", 0, {DQS, LEFT}, {}, -1);
       },
       {no_gid, no_gid}},
      {"a pin the table lacks",
       {"1A"},
       [](FABGEN_DEVICE& d) {
         // The table of base device 221 has P4A0L and P5A0L but no P6A0L, so the lookup by pad
         // name fails.
         add_pad(d, 10, "P6A0L", 0, {DQS, LEFT});
       },
       {"ct_iter != dqs_clocktree_map.end()"}},
      {"two DQS pads of one gid at one pin",
       {"1A"},
       [](FABGEN_DEVICE& d) {
         add_pad(d, 10, "P4A0L", 0, {DQS, LEFT});
         // The pad's global id is 11 but its int item repeats gid 10. Both pads map to
         // sub-location 3, whose leaf already holds 10 when the second one arrives.
         add_pad(d, 11, "P4A0L", 0, {DQS, LEFT}, {}, 10);
       },
       {"!ct_already_stored"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture is taken down and set up again inside the loop, so that the pads, bank names and
    // tree nodes of one case do not reach the next.
    TearDown();
    SetUp();
    if (!c.banks.empty()) set_banks(*dev, c.banks);
    c.pads(*dev);
    auto b = make();
    EXPECT_EQ(report_texts(), c.reports);
  }
}

TEST_F(DurneDqsTest, ReportedPadsStayNumberedAsTheReportsSay) {
  // A pad on no row: numbered, in list 51 only, no gpio entry; its bank takes the row kind
  // of the DQS pad before it.
  set_banks(*dev, {"1A", "2A"});
  // The bank of pad 11 is entered with the row kind left over from this pad, horizontal. Pad 12
  // then lies on a top row in the same bank and is reported, although its own row is in order.
  add_pad(*dev, 10, "P4A0L", 0, {DQS, LEFT});
  add_pad(*dev, 11, "P5A0L", 1, {DQS});
  add_pad(*dev, 12, "P1A0T", 1, {DQS, TOP});  // bank 1 was entered horizontal
  auto b = make();
  // The first two reports come while the pads are walked, the side sum after the walk: one
  // horizontal and one vertical pad make 2, against three DQS pads.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"bad DQS found", "leveling_iter->second == is_vio",
                                                      "(dqs_hio_count + dqs_vio_count) == dqs_count"}));
  EXPECT_EQ(plain(b->m_gid_to_dqs_map), (MAP{{10, 0}, {11, 1}, {12, 2}}));
  // Pad 12 keeps gpio number 3. The number follows the DQS number and not a count of the gpio
  // entries, so the pad on no row leaves a gap at 2.
  EXPECT_EQ(plain(b->m_gid_to_dqs_gpio_map), (MAP{{10, 1}, {12, 3}}));
  EXPECT_EQ(leaves_of(node(23)), (LEAVES{{51, {10, 11, 12}}, {52, {10}}, {53, {12}}}));
  // Banks 0 and 1 are counted once each, and the bank entered by the reported pad is among them,
  // so the leveling count agrees with the two names and adds no report.
  EXPECT_EQ(b->m_num_leveling, 2);
}

// Mends: what the constructor does after a report that leaves something missing.
TEST_F(DurneDqsTest, MissingInputsAreSkippedNeverUsed) {
  {
    SCOPED_TRACE("no root: no nodes, the maps still filled");
    set_banks(*dev, {"1A"});
    add_pad(*dev, 10, "P4A0L", 0, {DQS, LEFT});
    auto b = make(nullptr);
    // The missing root is reported twice, and the pad walk is not cut short by it: the number map
    // below is filled as usual.
    EXPECT_EQ(report_texts(), (std::vector<std::string>{"this->m_dirt != NULL", "this->m_dirt != NULL"}));
    EXPECT_EQ(plain(b->m_gid_to_dqs_map), (MAP{{10, 0}}));
    // `dev` still has its own root, but the builder was given null and so could not add nodes to
    // it.
    EXPECT_EQ(node(23), nullptr);
    EXPECT_EQ(node(170), nullptr);
  }
  {
    SCOPED_TRACE("node 23 not an inner node: no lists");
    TearDown();
    SetUp();
    // The node is of type 23 but an integer leaf, so it cannot take children. The lists are
    // skipped after one report, while node 170 hangs directly under the root and is still built.
    dev->dirt->add_child(MEM_NEW("TEST", PATH, ASMDB_DIRT_INTEGER, D(23)));
    set_banks(*dev, {"1A"});
    add_pad(*dev, 10, "P4A0L", 0, {DQS, LEFT});
    auto b = make();
    EXPECT_EQ(report_texts(), (std::vector<std::string>{"temp_dirt->get_inner() != NULL"}));
    EXPECT_EQ(leaves_of(node(170)), (LEAVES{{3, {10}}}));
  }
  {
    SCOPED_TRACE("no bank names: an empty list, entries without a key");
    TearDown();
    SetUp();
    // A fresh device is used because SetUp has already given the other one bank names and extents.
    // With no mapping for 221, the device number itself picks the table, so P4A0L is still found.
    dev = std::make_unique<FABGEN_DEVICE>();
    dev->basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(221));
    add_pad(*dev, 10, "P4A0L", 0, {DQS, LEFT});
    add_pad(*dev, 11, "P10A0T", 0, {ENTRY, TOP, LVDS_POSITIVE});
    auto b = make();
    // The missing names are reported first, then the entry's bank 0 fails the range check against
    // an empty list. The DQS pad has entered one leveling bank and no names count, so the leveling
    // comparison is 1 against 0.
    EXPECT_EQ(report_texts(), (std::vector<std::string>{
                                  "this->m_pad_info->is_valid_vec_string_enum(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES)",
                                  "bank < this->m_io_bank_names.size()", "this->m_num_leveling == num_leveling",
                                  "loc_desc != NULL", "loc_desc != NULL"}));
    EXPECT_TRUE(b->m_io_bank_names.empty());
    // The entry's key needs the bank name, so gid 11 gets no key here. It is still numbered,
    // counted as a bank entry and put into list 51, as the next lines check.
    EXPECT_EQ(plain(b->m_dqs_padname_gid_map), (std::map<std::string, uint32_t>{{"P4A0L", 10}}));
    EXPECT_EQ(plain(b->m_gid_to_dqs_map), (MAP{{10, 0}, {11, 1}}));
    EXPECT_EQ(b->m_num_bank_entries, 1);
    EXPECT_EQ(values_of(node(23)->get_child(D(51))), (std::vector<unsigned>{10, 11}));
    // No extents were set on this device, and the stored extent is then 0.
    EXPECT_EQ(b->m_x_extent, 0);
  }
  {
    SCOPED_TRACE("no table for the base device: every DQS pad misses");
    TearDown();
    SetUp();
    // The base device is changed before make(), because the constructor fills the clock-tree map.
    // With 220 the map stays empty, which is reported once for the table and then once for the one
    // DQS pad that looks up its name.
    DEV_PART_MANAGER::set_base_device(static_cast<DEV_DEVICE_ENUM>(500), static_cast<DEV_DEVICE_ENUM>(220));
    set_banks(*dev, {"1A"});
    add_pad(*dev, 10, "P4A0L", 0, {DQS, LEFT});
    auto b = make();
    EXPECT_EQ(report_texts(), (std::vector<std::string>{"DQS clock tree mapping table not found for device.",
                                                        "ct_iter != dqs_clocktree_map.end()"}));
    EXPECT_EQ(leaves_of(node(170)), LEAVES{});
  }
}

TEST_F(DurneDqsTest, TeardownGivesBackAllButTheTreeNodes) {
  set_banks(*dev, {"1A", "2A"});
  add_pad(*dev, 10, "P4A0L", 0, {DQS, LEFT});
  add_pad(*dev, 11, "P1A0T", 1, {DQS, TOP});
  add_pad(*dev, 12, "P10A0T", 1, {ENTRY, TOP, LVDS_POSITIVE});
  // Taken after the pads are added, so that the device's own allocations cancel out of the
  // difference.
  const std::size_t before = mem_get_live_count("FABGEN3");
  // The builder is destroyed at once, so what still counts as live belongs to the tree and not to
  // the builder.
  make().reset();
  // Node 23 and its three lists, node 170 and its two leaves.
  EXPECT_EQ(mem_get_live_count("FABGEN3") - before, 7u);
  // The tree belongs to the device, so the seven nodes go away with it and the count returns to
  // where it started.
  dev.reset();
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
}

// ---------------------------------------------------------------- clock-tree tables

TEST_F(DurneDqsTest, ClockTreeTablesPerBaseDevice) {
  // Each case checks one table by its number of pins per side and by sample pins. A side that a
  // table lacks must be absent from `per_side`, as the right side is for 227, because the two maps
  // are compared as a whole.
  struct CASE {
    int base;
    std::map<char, int> per_side;
    std::vector<std::pair<std::string, int>> spots;  // first and last pin of each side, and more
  };
  const std::vector<CASE> cases = {
      {223,
       {{'L', 26}, {'R', 26}, {'T', 38}, {'B', 38}},
       {{"P5A0L", 7},
        {"P48A0L", 4},
        {"P5A0R", 4},
        {"P48A0R", 7},
        {"P1A0T", 0},
        {"P1A0B", 10},
        {"P17A0L", 0},
        {"P17A0R", 11},
        {"P28A0T", 12},
        {"P37A0B", 12}}},
      {219,
       {{'L', 14}, {'R', 14}, {'T', 17}, {'B', 17}},
       {{"P4A0L", 7},
        {"P31A0L", 3},
        {"P4A0R", 3},
        {"P31A0R", 7},
        {"P25A0T", 1},
        {"P25A0B", 9},
        {"P32A0T", 10},
        {"P32A0B", 0}}},
      {221,
       {{'L', 12}, {'R', 12}, {'T', 13}, {'B', 13}},
       {{"P30A0L", 1},
        {"P5A0R", 1},
        {"P4A0L", 3},
        {"P31A0R", 3},
        {"P1A0T", 0},
        {"P32A0T", 10},
        {"P1A0B", 10},
        {"P32A0B", 0}}},
      {228,
       {{'L', 13}, {'R', 13}, {'T', 26}, {'B', 26}},
       {{"P4A0L", 7}, {"P24A0L", 5}, {"P4A0R", 5}, {"P24A0R", 7}, {"P15A0R", 12}, {"P48A0T", 10}, {"P48A0B", 0}}},
      {229,
       {{'L', 26}, {'R', 26}, {'T', 26}, {'B', 26}},
       {{"P4A0L", 7}, {"P47A0L", 4}, {"P4A0R", 4}, {"P47A0R", 7}, {"P35A0L", 11}, {"P16A0R", 11}, {"P20A0T", 12}}},
      {227,
       {{'L', 14}, {'T', 17}, {'B', 17}},
       {{"P4A0L", 7}, {"P31A0L", 3}, {"P1A0T", 0}, {"P32A0T", 10}, {"P1A0B", 10}, {"P32A0B", 0}}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.base);
    DEV_PART_MANAGER::set_base_device(static_cast<DEV_DEVICE_ENUM>(500), static_cast<DEV_DEVICE_ENUM>(c.base));
    auto b = make();
    BUILDER::CLOCKTREE_MAP map;
    // There are no pads, so construction reports 0 leveling banks against the four names of SetUp.
    // That report is dropped here to leave those of populate_clocktree_map alone.
    MSG_INTERNAL_ERROR::clear_reports();
    b->populate_clocktree_map(map);
    EXPECT_TRUE(report_texts().empty());
    std::map<char, int> per_side;
    std::set<int> sub_locations;
    for (const auto& kv : map) {
      // The last letter of a pin name gives its side: "P48A0L" counts for L.
      ++per_side[kv.first.back()];
      sub_locations.insert(kv.second);
      // 12 is the largest sub-location a table may hold; 13 is what the name parser answers when
      // it cannot read a name.
      EXPECT_LE(kv.second, 12) << kv.first;
      EXPECT_GE(kv.second, 0) << kv.first;
    }
    EXPECT_EQ(per_side, c.per_side);
    // Sub-locations 5 and 11 appear in the tables of 223, 228 and 229 and in none of the other
    // three. As `sub_locations` is a set, each adds at most 1, so the sum is 2 or 0.
    const bool small = c.base == 219 || c.base == 221 || c.base == 227;
    EXPECT_EQ(sub_locations.count(5) + sub_locations.count(11), small ? 0u : 2u);
    for (const auto& spot : c.spots) {
      const auto it = map.find(spot.first);
      ASSERT_NE(it, map.end()) << spot.first;
      EXPECT_EQ(it->second, spot.second) << spot.first;
    }
    // Exact keys only.
    EXPECT_EQ(map.count("p4a0l") + map.count("P4A0l") + map.count("P04A0L") + map.count("P4A0"), 0u);
  }
}

TEST_F(DurneDqsTest, ClockTreeMapIsWrittenBySubscript) {
  DEV_PART_MANAGER::clear_base_devices();
  dev->basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(223));  // no base device: itself
  auto b = make();
  BUILDER::CLOCKTREE_MAP map;
  // 12 is a wrong value on purpose. Writing by subscript replaces it with the table's 7, where an
  // insert would keep the value already there.
  map["P5A0L"] = static_cast<ASM_CLOCK_TREE_SUB_LOCATION>(12);
  map["X1"] = static_cast<ASM_CLOCK_TREE_SUB_LOCATION>(4);
  b->populate_clocktree_map(map);
  // The table of 223 has 26 + 26 + 38 + 38 = 128 pins. P5A0L is one of them and X1 is not, which
  // makes 129. Entries the table does not name are kept, so the caller has to pass an empty map to
  // get the bare table.
  EXPECT_EQ(map.size(), 129u);
  EXPECT_EQ(map["P5A0L"], 7);
  EXPECT_EQ(map["X1"], 4);

  // The device number is changed after construction and still takes effect, because the table is
  // chosen at the time of the call and not stored by the constructor.
  dev->basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(220));
  BUILDER::CLOCKTREE_MAP untouched;
  untouched["X1"] = static_cast<ASM_CLOCK_TREE_SUB_LOCATION>(4);
  MSG_INTERNAL_ERROR::clear_reports();
  b->populate_clocktree_map(untouched);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"DQS clock tree mapping table not found for device."}));
  EXPECT_EQ(untouched.size(), 1u);
}

// The part of the name before the first "_<index>" decides the result: "RDQS<a>_<b>" with a of 1
// or 2 and b from 1 to 6 gives (a - 1) * 6 + (b - 1), so "RDQS2_3_93" gives 6 + 2 = 8. "RDQS1"
// alone gives 12, and what cannot be read gives 13 with a report. If the index is not in the name,
// that is reported and the whole name is read, so "RDQS1_1" still gives 0.
TEST_F(DurneDqsTest, RdqsSubIndexCases) {
  const std::string no_end = "end != STL_STRING::npos", unparsed = "Unable to parse RDQS57/92/93/94/95 bit";
  struct CASE {
    int index;
    std::string name;
    int sub_location;
    std::vector<std::string> reports;
  };
  const std::vector<CASE> cases = {
      {57, "RDQS1_1_57", 0, {}},          {95, "RDQS2_6_95", 11, {}},
      {92, "RDQS1_92", 12, {}},           {93, "RDQS2_3_93", 8, {}},
      {94, "RDQS1_4_94", 3, {}},          {5, "RDQS1_5_5", 12, {}},  // the first "_5" counts
      {57, "RDQS2_2_57_X", 7, {}},        {57, "RDQS1_1_570", 0, {}},
      {-1, "RDQS1_6_-1", 5, {}},          {57, "RDQS1_1", 0, {no_end}},
      {57, "RDQS3_1_57", 13, {unparsed}}, {57, "rdqs1_1_57", 13, {unparsed}},
      {57, "RDQS2_57", 13, {unparsed}},   {57, "RDQS1_0_57", 13, {unparsed}},
      {57, "RDQS1_7_57", 13, {unparsed}}, {57, "", 13, {no_end, unparsed}},
  };
  auto b = make();
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    MSG_INTERNAL_ERROR::clear_reports();
    // A copy is passed and compared afterwards, because the function must leave the name as it
    // was: the cut at the index is not to show in the caller's string.
    const std::string name = c.name;
    EXPECT_EQ(b->get_dqs_clock_tree_sub_index(c.index, name), c.sub_location);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(report_texts(), c.reports);
  }
}

// ---------------------------------------------------------------- groups

// What a die holds of one group.
struct GROUP_VIEW {
  std::string kind;  // "DUMB", "ENCODED" or "MAPPED"
  int bits;          // configuration bits of a selector; 1 for a switch
  bool flag;         // a switch's flag
  std::vector<int> map;
  int default_setting;  // -1: none
};

class DurneDqsGroupsTest : public DurneDqsTest {
 protected:
  // Runs one family of group builders, or the driver, on an empty die. The builder is gone when
  // this returns while the die stays in m_die, so the groups have to live without it.
  void build(const std::function<void(BUILDER&, ASMDB_DIE*)>& family) {
    auto b = make();
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 1u, false, 2u, 0u, 0u));
    // Making the builder reports a leveling count mismatch, as the fixture has bank names but no
    // pads. Reports and captured log are dropped here, so what the tests read comes from `family`
    // alone.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    family(*b, m_die.get());
  }
  // Maps a group to its default setting. Default groups that are not mux settings are skipped, and
  // a group missing from the result is shown by view() as -1.
  std::map<ASMDB_ARCH_GROUP_BASE*, int> defaults() const {
    std::map<ASMDB_ARCH_GROUP_BASE*, int> out;
    for (ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups()) {
      auto* setting = dynamic_cast<ASMDB_DEFAULT_MUX_SETTING*>(d);
      if (setting != nullptr) out[setting->get_group()] = setting->get_setting();
    }
    return out;
  }
  // (type, index, block type) of every group, in the order added, with its view.
  std::vector<std::tuple<int, int, int>> keys() const {
    std::vector<std::tuple<int, int, int>> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      const ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      out.emplace_back(g->get_type(), g->get_index(), g->get_block_type());
    }
    return out;
  }
  // Tries the switch first and then the selector, so one table can describe both kinds. The block
  // type is part of the key: type 362 exists on block types 177 and 196 as two separate groups. A
  // group that was not built comes back as "none" and is not a failure by itself.
  GROUP_VIEW view(int type, int index, int block_type) const {
    const std::map<ASMDB_ARCH_GROUP_BASE*, int> d = defaults();
    if (ASMDB_ARCH_GROUP_DUMB* g = fabgen_find_arch_group_dumb(m_die.get(), T(type), index, B(block_type))) {
      const auto it = d.find(g);
      return {"DUMB", 1, g->get_flag(), {}, it != d.end() ? it->second : -1};
    }
    ASMDB_ARCH_GROUP_STD* g = fabgen_find_arch_group_std(m_die.get(), T(type), index, B(block_type));
    if (g == nullptr) return {"none", 0, false, {}, -1};
    const ASMDB_MUX* mux = g->get_mux(0, 0);
    // For a selector, `bits` is the size of its mux and `map` the values of its auxiliary mux,
    // which are empty for the plain encoded kind.
    const auto it = d.find(g);
    return {mux->get_kind() == ASMDB_MUX_KIND_MAPPED_ENCODED ? "MAPPED" : "ENCODED", static_cast<int>(mux->get_size()),
            false, mux_values(g->get_aux_mux(0)), it != d.end() ? it->second : -1};
  }
  std::vector<std::string> log_lines() const {
    std::vector<std::string> out;
    std::string text = log(), line;
    for (char c : text) {
      // A line counts when its newline arrives, so trailing text without one is not returned.
      if (c == '\n') {
        out.push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    return out;
  }

  DIE_PTR m_die;
};

TEST_F(DurneDqsGroupsTest, DriverBuildsTheFifteenFamiliesInOrder) {
  build([](BUILDER& b, ASMDB_DIE* die) { b.build_dqs_groups(die, nullptr, nullptr, nullptr); });
  // One log line is written per group, so the position of a line in the log is the position of its
  // group on the die.
  EXPECT_EQ(m_die->get_num_arch_groups(), 123u);
  EXPECT_EQ(m_die->get_default_groups().size(), 52u);
  EXPECT_TRUE(report_texts().empty());
  const std::vector<std::string> lines = log_lines();
  ASSERT_EQ(lines.size(), 123u);
  const std::string t431 = ASMDB_TRANSLATOR::get_instance()->get_user_string(T(431));
  EXPECT_EQ(lines[2], t431 + " 0");
  EXPECT_EQ(lines[8], t431 + " 6");
  EXPECT_EQ(lines[13], "MIO_DQS_ZERO_PHASE_CLK_SELECT");
  EXPECT_EQ(lines[35], ASMDB_TRANSLATOR::get_instance()->get_user_string(T(498)) + " -1");
  EXPECT_EQ(lines[38], "MIO_LEVELING_DLL_SELECT");
  EXPECT_EQ(lines[39], "MIO_DQS_USE_POST_AMBLE_REGISTER");
  EXPECT_EQ(lines[121], "MIO_DQS_LOCAL_DQS_BUS_A_SELECT");

  // Groups per block type, in the driver's order of first appearance.
  std::vector<std::pair<int, int>> per_block;
  for (const auto& k : keys()) {
    if (per_block.empty() || per_block.back().first != std::get<2>(k))
      per_block.emplace_back(std::get<2>(k), 1);
    else
      ++per_block.back().second;
  }
  EXPECT_EQ(per_block, (std::vector<std::pair<int, int>>{{177, 13},
                                                         {164, 22},
                                                         {54, 4},
                                                         {160, 1},
                                                         {196, 15},
                                                         {165, 4},
                                                         {161, 3},
                                                         {153, 2},
                                                         {176, 4},
                                                         {173, 4},
                                                         {169, 4},
                                                         {152, 4},
                                                         {174, 2},
                                                         {175, 2},
                                                         {137, 36},
                                                         {136, 3}}));
}

TEST_F(DurneDqsGroupsTest, GroupShapesMapsAndDefaults) {
  build([](BUILDER& b, ASMDB_DIE* die) { b.build_dqs_groups(die, nullptr, nullptr, nullptr); });
  struct CASE {
    int type, index, block;
    GROUP_VIEW want;
  };
  // The map shared by several two-bit selectors. The sizes in the table fit the largest value of
  // each map: 3 here takes 2 bits, while {4, 0, 1, 2, 3} takes 3.
  const std::vector<int> invert = {3, 2, -2, -2, 0};
  const std::vector<CASE> cases = {
      {430, -1, 177, {"DUMB", 1, false, {}, -1}},
      {431, 6, 177, {"DUMB", 1, false, {}, -1}},
      {429, -1, 177, {"DUMB", 1, true, {}, -1}},
      {362, -1, 177, {"DUMB", 1, true, {}, -1}},
      {418, -1, 164, {"MAPPED", 2, false, {0, -2, 1, 2, 3}, 4}},
      {424, -1, 164, {"MAPPED", 2, false, invert, 1}},
      {428, -1, 164, {"DUMB", 1, true, {}, 1}},
      {433, -1, 164, {"DUMB", 1, true, {}, -1}},
      {358, -1, 164, {"ENCODED", 4, false, {}, 9}},
      {359, -1, 164, {"ENCODED", 4, false, {}, 11}},
      {370, -1, 164, {"MAPPED", 2, false, {2, 1, 0}, 0}},
      {408, -1, 164, {"MAPPED", 2, false, invert, -1}},
      {497, -1, 54, {"MAPPED", 1, false, {1, 0, -2, -2, -2, -2, -2}, -1}},
      {500, -1, 54, {"DUMB", 1, true, {}, -1}},
      {336, -1, 160, {"DUMB", 1, true, {}, 0}},
      {337, -1, 196, {"DUMB", 1, false, {}, 0}},
      {338, -1, 196, {"MAPPED", 3, false, {4, 0, 1, 2, 3}, 0}},
      {341, -1, 196, {"MAPPED", 1, false, {1, 0}, 0}},
      {345, -1, 196, {"MAPPED", 2, false, {1, 3, 2, 2, 0, -2, -2}, -1}},
      {347, -1, 196, {"MAPPED", 3, false, {0, 1, 4, 4, 4, 2, 3}, -1}},
      {362, -1, 196, {"DUMB", 1, true, {}, -1}},
      {364, 5, 196, {"DUMB", 1, false, {}, -1}},
      {395, -1, 165, {"MAPPED", 2, false, {3, 2, -2, -2, 1}, 0}},
      {432, -1, 165, {"DUMB", 1, true, {}, 1}},
      {372, -1, 161, {"MAPPED", 2, false, {2, 0, 1}, 0}},
      {420, -1, 161, {"MAPPED", 2, false, invert, 1}},
      {398, -1, 153, {"MAPPED", 3, false, {4, 0, 1, 2, 3}, 4}},
      {394, -1, 176, {"DUMB", 1, false, {}, 0}},
      {434, -1, 176, {"DUMB", 1, true, {}, -1}},
      {351, -1, 173, {"ENCODED", 4, false, {}, -1}},
      {439, -1, 173, {"DUMB", 1, true, {}, 0}},
      {401, -1, 169, {"ENCODED", 3, false, {}, -1}},
      {403, -1, 169, {"DUMB", 1, true, {}, 0}},
      {392, -1, 152, {"DUMB", 1, true, {}, -1}},
      {417, 1, 152, {"DUMB", 1, false, {}, -1}},
      {407, -1, 174, {"ENCODED", 4, false, {}, -1}},
      {405, -1, 175, {"ENCODED", 3, false, {}, -1}},
      {371, 11, 137, {"DUMB", 1, true, {}, 1}},
      {412, 0, 137, {"MAPPED", 2, false, {0, 2, 1, 3, -2}, -1}},
      {413, -1, 136, {"MAPPED", 2, false, {0, 2, 1, 3, -2}, -1}},
      {371, -1, 136, {"DUMB", 1, true, {}, 1}},
      // Never built.
      {371, 12, 137, {"none", 0, false, {}, -1}},
      {353, -1, 51, {"none", 0, false, {}, -1}},
      {410, -1, 51, {"none", 0, false, {}, -1}},
  };
  // Every field is compared on its own, so a failure names the one that differs, and the trace
  // gives type, index and block type of the group.
  for (const CASE& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << "/" << c.index << "/" << c.block);
    const GROUP_VIEW got = view(c.type, c.index, c.block);
    EXPECT_EQ(got.kind, c.want.kind);
    EXPECT_EQ(got.bits, c.want.bits);
    EXPECT_EQ(got.flag, c.want.flag);
    EXPECT_EQ(got.map, c.want.map);
    EXPECT_EQ(got.default_setting, c.want.default_setting);
  }
}

TEST_F(DurneDqsGroupsTest, ClockTreeUnindexedGroupsStayOnBlockType136) {
  // Block type 150 stands in for the 137 that the driver uses. The 36 indexed groups must follow
  // the argument, while the three groups of index -1 stay on 136 whatever is passed.
  build([](BUILDER& b, ASMDB_DIE* die) { b.build_dqs_clock_tree_archgroups(die, B(150)); });
  int on_150 = 0, on_136 = 0;
  for (const auto& k : keys()) {
    if (std::get<2>(k) == 150) {
      ++on_150;
      EXPECT_GE(std::get<1>(k), 0);
    } else {
      EXPECT_EQ(std::get<2>(k), 136);
      EXPECT_EQ(std::get<1>(k), -1);
      ++on_136;
    }
  }
  EXPECT_EQ(on_150, 36);
  EXPECT_EQ(on_136, 3);
  // Type 371 carries a default and types 412 and 413 do not: twelve indexed groups and the one
  // without an index make 13.
  EXPECT_EQ(m_die->get_default_groups().size(), 13u);
  const std::vector<std::string> lines = log_lines();
  ASSERT_EQ(lines.size(), 39u);
  EXPECT_EQ(lines[11], "MIO_DQS_CLOCK_DIVIDER_DQS_BUS_SELECT");
  EXPECT_EQ(lines[12], "MIO_DQS_LOCAL_DQS_BUS_A_SELECT");
  EXPECT_EQ(lines[36], "MIO_DQS_CLOCK_DIVIDER_DQS_BUS_SELECT");
  EXPECT_EQ(lines[38], "MIO_DQS_LOCAL_DQS_BUS_B_SELECT");
}

// ---------------------------------------------------------------- "$CRAM" readers

class DurneDqsReaderTest : public DurneDqsGroupsTest {
 protected:
  void SetUp() override {
    DurneDqsGroupsTest::SetUp();
    // Made before build(), which clears the reports this construction leaves. The reader's builder
    // is not the one that built the groups, so reading must find them through the die.
    m_builder = make();
    build([](BUILDER& b, ASMDB_DIE* die) { b.build_dqs_groups(die, nullptr, nullptr, nullptr); });
  }
  // Reads a "$CRAM" text with the DQS reader; answers its result.
  bool read_dqs(const std::string& lines) {
    DQS_LINE l = dqs_line(*dev, "$CRAM\n" + lines);
    m_more = m_builder->read_rba_cram_dqs(*l.file, l.parser.get(), m_die.get());
    m_left = l.parser->get_bit_type();
    return m_more;
  }
  bool read_leveling(const std::string& lines) {
    DQS_LINE l = dqs_line(*dev, "$CRAM\n" + lines);
    m_more = m_builder->read_rba_cram_leveling(*l.file, l.parser.get(), m_die.get());
    m_left = l.parser->get_bit_type();
    return m_more;
  }
  // -1 means the group is there but its bit has no address yet, -99 that the group itself is
  // missing, so a lookup with a wrong key cannot pass for an unset bit.
  int bit(int type, int index, int block) const {
    ASMDB_ARCH_GROUP_DUMB* g = fabgen_find_arch_group_dumb(m_die.get(), T(type), index, B(block));
    return g != nullptr ? g->get_bit_value(0) : -99;
  }
  std::vector<int> mux(int type, int index, int block) const {
    ASMDB_ARCH_GROUP_STD* g = fabgen_find_arch_group_std(m_die.get(), T(type), index, B(block));
    return g != nullptr ? mux_values(g->get_mux(0, 0)) : std::vector<int>{};
  }
  // Every bit position of the die's groups that is set: (type, index, block, bit) -> address.
  std::map<std::tuple<int, int, int, int>, int> set_bits() const {
    std::map<std::tuple<int, int, int, int>, int> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      const auto key = [&](int b) {
        return std::tuple<int, int, int, int>(g->get_type(), g->get_index(), g->get_block_type(), b);
      };
      if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
        if (d->get_bit_value(0) != -1) out[key(0)] = d->get_bit_value(0);
      } else if (ASMDB_ARCH_GROUP_STD* s = g->cast_to_std()) {
        const std::vector<int> v = mux_values(s->get_mux(0, 0));
        for (unsigned k = 0; k < v.size(); ++k)
          if (v[k] != -1) out[key(static_cast<int>(k))] = v[k];
      }
    }
    return out;
  }

  OBJECT_PTR<BUILDER> m_builder;
  bool m_more = false;
  std::string m_left;
};

TEST_F(DurneDqsReaderTest, BitNumbersReachTheirGroups) {
  using KEY = std::tuple<int, int, int, int>;
  // `set` lists every bit that the one line may touch. An empty list means that the name is
  // accepted and has no effect.
  struct CASE {
    std::string name;
    std::vector<KEY> set;  // (type, index, block type, bit k or 0 for a switch)
  };
  const std::vector<CASE> cases = {
      {"RDQS0", {KEY{336, -1, 160, 0}}},
      {"RDQS1", {KEY{337, -1, 196, 0}}},
      {"RDQS3", {KEY{338, -1, 196, 1}}},
      {"RDQS4", {KEY{338, -1, 196, 2}}},
      {"RDQS5", {KEY{341, -1, 196, 0}}},
      {"RDQS13", {KEY{347, -1, 196, 2}}},
      {"RDQS17", {KEY{351, -1, 173, 3}}},
      {"RDQS22", {KEY{354, -1, 173, 0}}},
      {"RDQS29", {KEY{358, -1, 164, 3}}},
      {"RDQS39", {KEY{362, -1, 177, 0}, KEY{362, -1, 196, 0}}},
      {"RDQS40", {KEY{363, -1, 196, 0}}},
      {"RDQS46", {KEY{364, 5, 196, 0}}},
      {"RDQS56", {KEY{370, -1, 164, 1}}},
      {"RDQS59", {KEY{372, -1, 161, 1}}},
      {"RDQS64", {KEY{393, -1, 177, 0}}},
      {"RDQS67", {KEY{395, -1, 165, 1}}},
      {"RDQS72", {KEY{398, -1, 153, 2}}},
      {"RDQS76", {KEY{401, -1, 169, 2}}},
      {"RDQS80", {KEY{405, -1, 175, 2}}},
      {"RDQS85", {KEY{407, -1, 174, 3}}},
      {"RDQS86", {KEY{408, -1, 164, 1}}},
      {"RDQS87", {KEY{408, -1, 164, 0}}},
      {"RDQS91", {KEY{411, -1, 177, 0}}},
      {"RDQS97", {KEY{416, 1, 176, 0}}},
      {"RDQS98", {KEY{417, 0, 152, 0}}},
      {"RDQS101", {KEY{418, -1, 164, 1}}},
      {"RDQS105", {KEY{420, -1, 161, 1}}},
      {"RDQS108", {KEY{425, -1, 164, 0}}},
      {"RDQS114", {KEY{427, -1, 164, 1}}},
      {"RDQS124", {KEY{431, 6, 177, 0}}},
      {"RDQS129", {KEY{434, -1, 176, 0}}},
      {"RDQS136", {KEY{290, -1, 177, 0}}},
      {"XRDQS_A_135", {KEY{400, -1, 169, 0}}},  // the number ends the name, "RDQS" anywhere
      {"RDQS1_57", {KEY{371, -1, 136, 0}}},
      {"RDQS2_6_57", {KEY{371, 11, 137, 0}}},
      {"RDQS1_3_93", {KEY{412, 2, 137, 1}}},
      {"RDQS1_92", {KEY{412, -1, 136, 0}}},
      {"RDQS2_1_95", {KEY{413, 6, 137, 1}}},
      // Taken without a group or a report.
      {"RDQS18", {}},
      {"RDQS89", {}},
      {"RDQS131", {}},
      {"RDQS106", {}},
      {"RDQS125", {}},
      {"RDQS143", {}},
      {"RCLKIN_ECO", {}},
      {"XRIOEHR_RSCCLK_ECO1", {}},
      {"ROCT_HRCLK_ECO", {}},
      {"S3NS4", {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // A new die for each name, so that set_bits() shows the effect of this line alone.
    TearDown();
    SetUp();
    // The second line belongs to another block. It stops the reader with true and has to be left
    // for the next one, which m_left confirms.
    EXPECT_TRUE(read_dqs(cram("DURNE_DQS", 777, c.name) + cram("DURNE_IO", 1, "X")));
    EXPECT_EQ(m_left, "DURNE_IO");
    std::map<KEY, int> want;
    // The expected map is compared as a whole, so an address written to a further group fails the
    // case too.
    for (const KEY& k : c.set) want[k] = 777;
    EXPECT_EQ(set_bits(), want);
    EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  }
}

TEST_F(DurneDqsReaderTest, ReportedNamesSetNothing) {
  // The text of the check that a name without "RDQS" has to pass, here written out because the
  // report repeats the condition word for word.
  const std::string eco_text =
      "(strstr(num_str.c_str(), \"RCLKIN_ECO\")) || (strstr(num_str.c_str(), \"RIOEHR_RSCCLK_ECO\")) || "
      "(strstr(num_str.c_str(), \"ROCT_HRCLK_ECO\")) || (strstr(num_str.c_str(), \"S3NS4\"))";
  const std::string no_sub = "dqs_clock_tree_sub_index != ASM_CLOCK_TREE_SUB_LOCATION_MAX",
                    unparsed = "Unable to parse RDQS57/92/93/94/95 bit";
  struct CASE {
    std::string name;
    std::vector<std::string> reports;
  };
  // A clock-tree name that cannot be parsed gives the parser's report and then the one for the
  // illegal sub-location 13. Without an index in the name, as in "RDQS57", the report of the
  // missing "_57" comes before both. Number 92 goes on to look for its group and reports that as
  // well, which 94 does not.
  const std::vector<CASE> cases = {
      {"RDQS144", {"Unknown DURNE DQS Logic CFF bit: RDQS144"}},
      {"RDQS_CLK_X99999", {"Unknown DURNE DQS Logic CFF bit: RDQS_CLK_X99999"}},
      {"DQS_BIT0", {eco_text}},
      {"RDQS3_1_57", {unparsed, no_sub}},
      {"RDQS57", {"end != STL_STRING::npos", unparsed, no_sub}},
      {"RDQS3_1_92", {unparsed, no_sub, "arch_group_std != NULL"}},
      {"RDQS3_1_94", {unparsed, no_sub}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // A reported name does not stop the reader: it still goes on to the next line and answers
    // true.
    EXPECT_TRUE(read_dqs(cram("DURNE_DQS", 777, c.name) + cram("DURNE_IO", 1, "X")));
    EXPECT_TRUE(set_bits().empty());
    EXPECT_EQ(report_texts(), c.reports);
  }
}

TEST_F(DurneDqsReaderTest, ChainContract) {
  // A first line of another block: nothing taken.
  EXPECT_TRUE(read_dqs(cram("DURNE_IO", 5, "RDQS0") + cram("DURNE_DQS", 6, "RDQS0")));
  EXPECT_EQ(m_left, "DURNE_IO");
  EXPECT_EQ(bit(336, -1, 160), -1);
  // The section ends under the reader.
  EXPECT_FALSE(read_dqs(cram("DURNE_DQS", 6, "RDQS0") + "$CFF\n"));
  EXPECT_EQ(bit(336, -1, 160), 6);
  // The end of the text counts as the end of the section too, so the answer is false here as well.
  EXPECT_FALSE(read_leveling(cram("DURNE_LEVELLING_DELAY_CHAINS", 7, "RLEV1")));
  EXPECT_EQ(bit(498, -1, 54), 7);
  // The leveling reader keeps to the same contract: a line of another block gives true and sets
  // nothing, though the name RLEV2 would be a valid one.
  EXPECT_TRUE(read_leveling(cram("DURNE_PLL", 8, "RLEV2")));
  EXPECT_EQ(bit(499, -1, 54), -1);
}

// Every bit of the 119 groups that are not leveling groups, each set once by its own line.
TEST_F(DurneDqsReaderTest, SweepSetsEveryBitOfTheDqsGroups) {
  std::string text;
  // The address goes up by one per line, so two bits with the same address must have been set by
  // the same line.
  int address = 1000;
  // Numbers 57 and 92 to 95 need a sub-location in the name and are left out here, which gives 144
  // - 5 = 139 lines. The loop below adds them for 13 sub-locations, 13 * 5 = 65 more.
  for (int n = 0; n < 144; ++n)
    if (n != 57 && (n < 92 || n > 95)) text += cram("DURNE_DQS", address++, "RDQS" + std::to_string(n));
  const char* const sub_locations[] = {"RDQS1_1", "RDQS1_2", "RDQS1_3", "RDQS1_4", "RDQS1_5", "RDQS1_6", "RDQS2_1",
                                       "RDQS2_2", "RDQS2_3", "RDQS2_4", "RDQS2_5", "RDQS2_6", "RDQS1"};
  for (const char* s : sub_locations)
    for (int n : {57, 92, 93, 94, 95}) text += cram("DURNE_DQS", address++, std::string(s) + "_" + std::to_string(n));
  EXPECT_FALSE(read_dqs(text));
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());

  int groups = 0, unset = 0;
  std::set<int> addresses;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
    // Block type 54 holds the four leveling groups, which the other reader fills, so 123 - 4 = 119
    // groups remain.
    if (g->get_block_type() == 54) continue;
    ++groups;
    std::vector<int> v;
    if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb())
      v = {d->get_bit_value(0)};
    else
      v = mux_values(g->cast_to_std()->get_mux(0, 0));
    for (int a : v) {
      // Adds 1 for a bit that no line has set.
      unset += a == -1;
      addresses.insert(a);
    }
  }
  EXPECT_EQ(groups, 119);
  EXPECT_EQ(unset, 0);
  // One address per bit, but the two enables of bit 39 share theirs.
  int bits = 0;
  // Counts the set bits outside the leveling block. Since bit 39 writes one address into two
  // groups, there is one address fewer than there are bits.
  for (const auto& kv : set_bits()) bits += std::get<2>(kv.first) != 54;
  EXPECT_EQ(static_cast<int>(addresses.size()), bits - 1);
}

TEST_F(DurneDqsReaderTest, LevelingBits) {
  // Each row gives the address expected in the one-bit selector 497 and in the switches 498, 499
  // and 500, with -1 for a bit that must stay unset.
  struct CASE {
    std::string name;
    int select_bit0, sw498, sw499, sw500;
    std::vector<std::string> reports;
  };
  const std::vector<CASE> cases = {
      {"RLEV0", 9, -1, -1, -1, {}},
      {"RDQS_CLK_ECO", -1, -1, -1, -1, {}},
      {"RRSC_CLK_ECO", -1, -1, -1, -1, {}},
      {"RDQ_CLK_ECO", -1, -1, -1, -1, {}},
      {"XRDQ_CLK_ECO", 9, -1, -1, -1, {}},  // equality, not containment
      {"RLEV1", -1, 9, -1, -1, {}},
      {"RLEV2", -1, -1, 9, -1, {}},
      {"RLEV3", -1, -1, -1, 9, {}},
      {"RLEV4", -1, -1, -1, -1, {}},
      {"RLEV5", -1, -1, -1, -1, {"unknown Bromix DDR Leveling CFF bit"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // The three exact ECO names and RLEV4 are taken without setting anything or reporting, while
    // RLEV5 is reported. In each case the reader goes on to the DURNE_PLL line and answers true.
    EXPECT_TRUE(read_leveling(cram("DURNE_LEVELLING_DELAY_CHAINS", 9, c.name) + cram("DURNE_PLL", 1, "X")));
    EXPECT_EQ(mux(497, -1, 54), (std::vector<int>{c.select_bit0}));
    EXPECT_EQ(bit(498, -1, 54), c.sw498);
    EXPECT_EQ(bit(499, -1, 54), c.sw499);
    EXPECT_EQ(bit(500, -1, 54), c.sw500);
    EXPECT_EQ(report_texts(), c.reports);
  }
}

// ---------------------------------------------------------------- the bundled example

TEST(DurneDqsExampleTest, ExampleReadsWithoutAReportAndFillsTheDqsTree) {
  // This test does not use the fixture, so it clears the process-wide base devices and reports
  // itself, before and after.
  DEV_PART_MANAGER::clear_base_devices();
  FABGEN_DEVICE device;
  std::string error;
  ASSERT_TRUE(fabgen_load_device_file(EXAMPLE_DEVICE, device, error)) << error;
  CERR.set_echo(false);
  MSG_INTERNAL_ERROR::clear_reports();
  {
    FABGEN3_DURNE_UNIFIED_BUILDER builder(&device.basic_info, &device.die_info, &device.pad_info, device.dirt);
    DIE_PTR die(builder.build_asmdb(&device.basic_info));
    FABGEN_RBA_FILE file;
    ASSERT_TRUE(file.open(EXAMPLE_RBA));
    // The groups have to be on the die before the RBA file is read, since reading stores addresses
    // in groups that exist already.
    builder.read_rba(file, die.get());
    EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u) << ::testing::PrintToString(report_texts());
    // The last of the twelve indexed groups of type 371, the one a name such as "RDQS2_6_57"
    // reaches. An address here shows that the unified builder passes the DQS lines on to the DQS
    // reader.
    ASMDB_ARCH_GROUP_DUMB* bus = fabgen_find_arch_group_dumb(die.get(), T(371), 11, B(137));
    ASSERT_NE(bus, nullptr);
    EXPECT_NE(bus->get_bit_value(0), -1);
  }
  CERR.set_echo(true);
  // Checked after the builder and the die are gone: the nodes belong to the device's tree and
  // remain. Gids 4000 and 4004 share sub-location 3 and so one leaf, which stands first because
  // 4000 is the first pad.
  EXPECT_EQ(leaves_of(device.dirt->get_child(D(170))),
            (LEAVES{{3, {4000, 4004}}, {9, {4001}}, {7, {4002}}, {0, {4003}}, {12, {4005}}}));
  DEV_PART_MANAGER::clear_base_devices();
  MSG_INTERNAL_ERROR::clear_reports();
}

}  // namespace
