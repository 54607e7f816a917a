// The transceiver builder base: its defaults and casts, the left-half test and the y order,
// the gid maps, the name scheme from RBA transceiver names to instances over the
// information tree's coordinate map, and the RPI table's rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fabgen3_glevor_hssi.h"
#include "fabgen3_hssi.h"
#include "fabgen3_molta_hssi.h"
#include "fabgen3_sorvik_hssi.h"
#include "fabgen_device.h"
#include "hssi_test_family.h"
#include "test_support.h"

namespace {

// The defaults' reports are checked for this path as well as for their text and module.
const char* const HSSI_PATH = "db/fabgen3/fabgen3_hssi";
// Reports end with the index text that was not found, so tests append it, as in "l0"; a name
// without a block word leaves the prefix bare.
const std::string UNRECOGNIZED = "Unrecognized index found in the RBA: ";

// Each test gets a fresh device with a builder over it. Tests fill the device after the builder
// exists, so they rely on the builder looking up instances, extents and the coordinate map when it
// is called, not when it is constructed.
class HssiBaseTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_builder = std::make_unique<TEST_HSSI_FAMILY<>>(&m_device.basic_info, &m_device.die_info, m_device.dirt);
  }
  // Describes the element, then adds one instance of it with the given gid, x and physical
  // implementation. It may be called repeatedly for one element; instances then keep the order of
  // the calls. A failed assertion returns from this helper only, and the calling test goes on.
  void add_instance(int element, unsigned gid, int x, int phys_impl) {
    m_device.basic_info.add_element(static_cast<DEV_ELEMENT_ENUM>(element));
    ASSERT_TRUE(m_device.die_info.add_instance(static_cast<DEV_ELEMENT_ENUM>(element),
                                               DEV_STANDIN_DIE_INFO::INSTANCE{gid, x, 0, 0, {{0, phys_impl}}, {}}));
  }
  // The gid lists under node 23: (node type, gids) in tree order.
  std::vector<std::pair<int, std::vector<unsigned>>> gid_lists() const {
    std::vector<std::pair<int, std::vector<unsigned>>> out;
    const ASMDB_DIRT* node = m_device.dirt->get_child(DT(23));
    // A tree without node 23 gives no lists at all, which the comparisons tell apart from a block
    // type recorded with an empty gid list: {} against {{65, {}}}.
    if (node == nullptr) return out;
    std::vector<const ASMDB_DIRT*> children;
    node->get_children(children);
    // A child without an integer node still appears, with an empty list, so its block type is not
    // lost from the comparison.
    for (const ASMDB_DIRT* child : children)
      out.emplace_back(child->get_type(),
                       child->get_integer() != nullptr ? child->get_integer()->get_values() : std::vector<unsigned>{});
    return out;
  }

  // Declared before the builder, which holds pointers into it: members are destroyed in reverse
  // order, so the builder goes first.
  FABGEN_DEVICE m_device;
  std::unique_ptr<TEST_HSSI_FAMILY<>> m_builder;
};

using GID_MAP = FABGEN3_HSSI_BUILDER::GID_MAP;
using GID_LISTS = std::vector<std::pair<int, std::vector<unsigned>>>;

// ---------------------------------------------------------------- defaults, casts, construction

TEST_F(HssiBaseTest, EachDefaultReportsItsTextFromTheHeaderAndAnswersItsNeutralValue) {
  FABGEN3_HSSI_BUILDER base(nullptr, nullptr, nullptr);
  // One marked row is handed to all five populate defaults in turn; the checks after the loop show
  // that none of them added, removed or altered a row.
  TABLE table = {RECORD{1, -1, 68, 1, "KEEP"}};
  struct CASE {
    const char* text;
    std::function<void()> call;
  };
  // The texts are compared whole, spelling included, so an edit to a report's wording in the
  // builder has to be made here too.
  const std::vector<CASE> cases = {
      {"handle_hssi_interface_clkmux not implmented yet.",
       [&] { base.handle_hssi_interface_clkmux(nullptr, nullptr, "A", "B"); }},
      {"populate_hssi_interface_leim_arch_group not implmented yet.",
       [&] { base.populate_hssi_interface_leim_arch_group(table); }},
      {"populate_hssi_interface_invert_arch_group not implmented yet.",
       [&] { base.populate_hssi_interface_invert_arch_group(table); }},
      {"populate_hssi_interface_clkmux_arch_group not implmented yet.",
       [&] { base.populate_hssi_interface_clkmux_arch_group(table); }},
      {"populate_hssi_interface_wrpbck_arch_group not implmented yet.",
       [&] { base.populate_hssi_interface_wrpbck_arch_group(table); }},
      {"populate_hssi_interface_rpmadirect_arch_group not implmented yet.",
       [&] { base.populate_hssi_interface_rpmadirect_arch_group(table); }},
      {"get_hssi_index not implmented yet.", [&] { EXPECT_EQ(base.get_hssi_index(3, BT(65), 2), 0); }},
      {"ignore_hssi_interface_bit not implmented yet.",
       [&] { EXPECT_FALSE(base.ignore_hssi_interface_bit("HSSI_QUADL0_EXTRA")); }},
  };
  for (const CASE& c : cases) {
    // Clearing before each call makes the one-element comparison below prove that this call
    // reported exactly once.
    MSG_INTERNAL_ERROR::clear_reports();
    c.call();
    // An assertion rather than an expectation: the next two checks read report 0, which must exist
    // by then.
    ASSERT_EQ(report_texts(), std::vector<std::string>{c.text});
    EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, HSSI_PATH) << c.text;
    EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].module, "FABGEN3") << c.text;
  }
  // The size is asserted first because the next line reads row 0.
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].m_pattern, "KEEP");

  // Unlike the defaults above, the three casts answer null without a report, so callers can use
  // them to ask which family a builder belongs to.
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_EQ(base.cast_to_molta_hssi_builder(), nullptr);
  EXPECT_EQ(base.cast_to_sorvik_hssi_builder(), nullptr);
  EXPECT_EQ(base.cast_to_glevor_hssi_builder(), nullptr);
  EXPECT_TRUE(report_texts().empty());
  // Built from null pointers: empty maps, no interface lines, nothing called.
  EXPECT_TRUE(base.m_rpi_table.empty());
  EXPECT_TRUE(base.m_primary_arch_info_map.empty());
  EXPECT_EQ(base.m_num_interface_lines, 0u);
}

TEST_F(HssiBaseTest, EachFamilyBuilderAnswersOnlyItsOwnCast) {
  FABGEN3_SORVIK_HSSI_BUILDER sorvik(nullptr, nullptr, nullptr);
  FABGEN3_MOLTA_HSSI_BUILDER molta(nullptr, nullptr, nullptr);
  FABGEN3_GLEVOR_HSSI_BUILDER glevor(nullptr, nullptr, nullptr);
  // The SORVIK and MOLTA builders report the gid maps they cannot build without a device.
  MSG_INTERNAL_ERROR::clear_reports();
  struct CASE {
    FABGEN3_HSSI_BUILDER* builder;
    // The three expected cast results are kept as plain addresses; null means the cast must
    // refuse.
    const void* sorvik;
    const void* molta;
    const void* glevor;
  };
  // Each row has one non-null cell, the builder's own family, so a cast that answered for a
  // foreign family would fail in one of the other two columns.
  for (const CASE& c : std::vector<CASE>{{&sorvik, &sorvik, nullptr, nullptr},
                                         {&molta, nullptr, &molta, nullptr},
                                         {&glevor, nullptr, nullptr, &glevor}}) {
    // The call goes through the base pointer, so the family's override must answer. Both sides
    // come from a pointer to the family type before they turn into const void*, which makes the
    // addresses comparable.
    EXPECT_EQ(static_cast<const void*>(c.builder->cast_to_sorvik_hssi_builder()), c.sorvik);
    EXPECT_EQ(static_cast<const void*>(c.builder->cast_to_molta_hssi_builder()), c.molta);
    EXPECT_EQ(static_cast<const void*>(c.builder->cast_to_glevor_hssi_builder()), c.glevor);
  }
  EXPECT_TRUE(report_texts().empty());
}

// ---------------------------------------------------------------- left half, y order

TEST_F(HssiBaseTest, LeftHalfIsXBelowHalfTheExtentRoundedDown) {
  struct CASE {
    int extent;
    int x;
    bool left;
  };
  // The limit is the extent divided by two in integers: 7 gives 3, so x 2 is left and x 3 is not;
  // 8 gives 4, so x 3 is left and x 4 is not. Extent 1 gives 0, which leaves not even x 0 on the
  // left, while a negative x counts as left.
  const std::vector<CASE> cases = {{7, 0, true}, {7, 2, true},  {7, 3, false}, {7, 6, false},
                                   {8, 3, true}, {8, 4, false}, {8, -1, true}, {1, 0, false}};
  // Instances pile up on the one device across the cases, so each case takes a gid of its own, 100
  // to 107, for the lookup of x to be unambiguous.
  unsigned gid = 100;
  for (const CASE& c : cases) {
    // The extent changes under a builder that has already answered. Had it kept the first limit, 7
    // / 2 = 3, the case of extent 8 and x 3 would come out as not left.
    m_device.basic_info.set_location_extent(DEV_LOCATION_X, c.extent);
    add_instance(695, gid, c.x, 1);
    EXPECT_EQ(m_builder->is_left_gid(gid), c.left) << "extent " << c.extent << " x " << c.x;
    ++gid;
  }
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(HssiBaseTest, WithoutTheXLocationEveryGidIsReportedAndNotLeft) {
  // With x 0 the gid would be left for any extent of 2 or more, so the false answer below comes
  // from the missing location and not from the position.
  add_instance(695, 100, 0, 1);
  EXPECT_FALSE(m_builder->is_left_gid(100));
  EXPECT_EQ(report_texts(), std::vector<std::string>{"loc_desc != NULL"});
}

TEST_F(HssiBaseTest, YLocationsSortByYAloneWithNegativeFirst) {
  // Equal y values compare false both ways, whatever the gids. std::sort needs this strict
  // ordering, and the gid must not serve as a tie-break.
  EXPECT_FALSE(fabgen3_compare_y_loc_struct({1, 5}, {2, 5}));
  EXPECT_FALSE(fabgen3_compare_y_loc_struct({2, 5}, {1, 5}));
  // The larger gid has the smaller y here, so a comparison by gid would fail, and so would one
  // that took y as unsigned.
  EXPECT_TRUE(fabgen3_compare_y_loc_struct({9, -1}, {1, 0}));
  EXPECT_FALSE(fabgen3_compare_y_loc_struct({1, 0}, {9, -1}));
  // Sorted by y the entries run -3, 0, 7, 40, which puts the gids in the order 11, 12, 10, 13.
  std::vector<FABGEN3_Y_LOC_STRUCT> v = {{10, 7}, {11, -3}, {12, 0}, {13, 40}};
  std::sort(v.begin(), v.end(), &fabgen3_compare_y_loc_struct);
  std::vector<unsigned> gids;
  for (const FABGEN3_Y_LOC_STRUCT& s : v) gids.push_back(s.gid);
  EXPECT_EQ(gids, (std::vector<unsigned>{11, 12, 10, 13}));
}

// ---------------------------------------------------------------- gid maps

TEST_F(HssiBaseTest, GidMapNumbersTheWantedImplementationInInstanceOrderAndRecordsTheList) {
  // Gids fall while the instances run, so the map's gid order is not the index order.
  const int impls[] = {1, 2, 1, 1, 2};
  // Gives gids 50, 40, 30, 20, 10 with implementations 1, 2, 1, 1, 2.
  for (unsigned i = 0; i < 5; ++i) add_instance(397, 50 - 10 * i, 0, impls[i]);
  GID_MAP map;
  m_builder->build_gid_map(map, BT(65), static_cast<DEV_PHYS_IMPL_ENUM>(1), static_cast<DEV_ELEMENT_ENUM>(397));
  // Instances of another implementation use up no number: gid 30 is the third instance but gets
  // index 1, because gid 40 has implementation 2.
  EXPECT_EQ(map, (GID_MAP{{50, 0}, {30, 1}, {20, 2}}));
  // The recorded list keeps index order, so a gid's position in it equals its index in the map;
  // sorting the list by gid would break that link.
  EXPECT_EQ(gid_lists(), (GID_LISTS{{65, {50, 30, 20}}}));
  EXPECT_TRUE(report_texts().empty());

  // Two block types of one element number their own instances; the second list joins the
  // same node 23.
  GID_MAP other;
  m_builder->build_gid_map(other, BT(229), static_cast<DEV_PHYS_IMPL_ENUM>(2), static_cast<DEV_ELEMENT_ENUM>(397));
  EXPECT_EQ(other, (GID_MAP{{40, 0}, {10, 1}}));
  EXPECT_EQ(gid_lists(), (GID_LISTS{{65, {50, 30, 20}}, {229, {40, 10}}}));
  std::vector<const ASMDB_DIRT*> root_children;
  m_device.dirt->get_children(root_children);
  // The root's children are counted because get_child hands back a single node and would not show
  // that the second call had made another node 23.
  EXPECT_EQ(std::count_if(root_children.begin(), root_children.end(),
                          [](const ASMDB_DIRT* n) { return n->get_type() == DT(23); }),
            1);
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(HssiBaseTest, GidMapReportsItsFaultsAndRecordsWhatItCan) {
  struct CASE {
    const char* what;
    int element;  // element asked for (397 has instances of implementation 1)
    int phys_impl;
    bool dirt;            // the builder has its tree node
    bool map_given_full;  // the map handed over holds an entry already
    std::vector<std::string> reports;
    GID_MAP map;
    GID_LISTS lists;
  };
  // An implementation without instances is reported but still recorded, as an empty list. An
  // element that is not described, or a missing tree node, stops the work before the map or the
  // tree is touched. A map that already holds entries is reported and filled all the same: entry 7
  // stays, and gid 100 gets index 0 because numbering does not start from the map's size.
  const std::vector<CASE> cases = {
      {"no instance of the implementation",
       397,
       7,
       true,
       false,
       {"gid_map = 0: block_type=65, phys_impl_enum=7, dev_element=397"},
       {},
       {{65, {}}}},
      {"element not described", 398, 1, true, false, {"elem_desc != NULL"}, {}, {}},
      {"no tree node", 397, 1, false, false, {"m_dirt != NULL"}, {}, {}},
      {"map not empty", 397, 1, true, true, {"gid_map.size() == 0"}, {{7, 99}, {100, 0}}, {{65, {100}}}},
  };
  for (const CASE& c : cases) {
    // A new device for each case keeps one case's recorded lists from showing up in the next.
    FABGEN_DEVICE device;
    device.basic_info.add_element(static_cast<DEV_ELEMENT_ENUM>(397));
    ASSERT_TRUE(device.die_info.add_instance(static_cast<DEV_ELEMENT_ENUM>(397),
                                             DEV_STANDIN_DIE_INFO::INSTANCE{100, 0, 0, 0, {{0, 1}}, {}}));
    // Without its tree node the builder gets null while the device keeps its tree, so the check
    // below can still look there and find nothing recorded.
    TEST_HSSI_FAMILY<> builder(&device.basic_info, &device.die_info, c.dirt ? device.dirt : nullptr);
    GID_MAP map;
    if (c.map_given_full) map[7] = 99;
    MSG_INTERNAL_ERROR::clear_reports();
    builder.build_gid_map(map, BT(65), static_cast<DEV_PHYS_IMPL_ENUM>(c.phys_impl),
                          static_cast<DEV_ELEMENT_ENUM>(c.element));
    EXPECT_EQ(report_texts(), c.reports) << c.what;
    EXPECT_EQ(map, c.map) << c.what;
    GID_LISTS lists;
    // Read from this case's own device, since the fixture's gid_lists looks at m_device only.
    if (const ASMDB_DIRT* node = device.dirt->get_child(DT(23))) {
      std::vector<const ASMDB_DIRT*> children;
      node->get_children(children);
      for (const ASMDB_DIRT* child : children)
        lists.emplace_back(child->get_type(), child->get_integer()->get_values());
    }
    EXPECT_EQ(lists, c.lists) << c.what;
  }
}

// ---------------------------------------------------------------- name scheme

TEST_F(HssiBaseTest, QuadChannelComesFromTheFirstSuffixFollowedByDigits) {
  struct CASE {
    const char* name;
    int channel;
  };
  // The answers 0 and -1 differ: 0 stands for a suffix with no channel text or for the central
  // unit, -1 for no usable suffix. The digits must run up to the next "_" or the end of the name,
  // so "_PCS12" gives 12 and "_PCS1X" gives nothing. A first "_PCS" that fails is not retried
  // further on, but another suffix such as "_CMU1" may still supply the channel.
  const std::vector<CASE> cases = {
      {"HSSI_QUADL0_PCS1_RX_COREIN", 1},
      {"HSSI_QUADL2_CMU0_RX_COREIN", 0},
      {"HSSI_QUADL2_PMA3_TX", 3},
      {"HSSI_QUADL0_PCS_RXD", 0},           // nothing between "_PCS" and "_"
      {"HSSI_QUADL0_PCS", 0},               // nothing after it at all
      {"HSSI_QUADL0_PCSCU_UCMURX_PDB", 0},  // "_PCS" is followed by "CU": the central unit
      {"HSSI_QUADL0_PCSCU_PMA2_X", 2},      // a digit-bearing "_PMA" comes before "_PCSCU"
      {"HSSI_QUADL0_PCSA1_X", -1},          // a letter before the digits
      {"HSSI_QUADL0_PCSA1_CMU1", 1},
      {"HSSI_QUADL0", -1},
      {"HSSI_QUADL0_PCS12", 12},
      {"HSSI_QUADL0_PCS1X_PCS2", -1},  // only the first "_PCS" counts
  };
  for (const CASE& c : cases) EXPECT_EQ(m_builder->get_quad_channel_index_from_rba_string(c.name), c.channel) << c.name;
  // A name without a channel is an ordinary answer of -1 and must stay quiet.
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(HssiBaseTest, GroupIndexResolvesBlockWordIndexTextAndChannelThroughTheFamily) {
  add_standard_coord_map(m_device.dirt);
  struct CASE {
    const char* name;
    int target;
    int result;
    std::vector<HSSI_INDEX_CALL> calls;
    std::vector<std::string> reports;
  };
  // A call record reads index from the coordinate map, block type, channel. The expected results
  // are the block's index plus the channel when there is one: quad L1 is 1, and with channel 2
  // that makes 3; hard IP L0 is 5, and with channel -1 it stays 5. Where the index text is unknown
  // the family is not asked.
  const std::vector<CASE> cases = {
      {"HSSI_QUADL0_PCS1_RX_COREIN", 217, 1, {{0, 217, 1}}, {}},
      {"HSSI_QUADL1_CMU0_RX_COREIN", 68, 1, {{1, 68, 0}}, {}},
      {"HSSI_QUADR0_PCSCU_UCMURX_PDB", 68, 2, {{2, 68, 0}}, {}},
      {"HSSI_QUADR0", 65, 2, {{2, 65, -1}}, {}},
      {"HSSI_AUXL_RX_X", 71, 0, {{0, 71, -1}}, {}},
      {"HSSI_HIPL0_PCS1_X", 227, 5, {{5, 227, -1}}, {}},              // no channel outside quads
      {"HSSI_10GL0_HSSI_AUXL_CRU_RLBK", 223, 0, {{0, 223, -1}}, {}},  // 10G before AUX
      {"HSSI_LCL0_HSSI_HIPL0_X", 231, 1, {{1, 231, -1}}, {}},         // LC before hard IP
      // The marker is searched anew from the start: "_QUAD" of the block word itself.
      {"X_QUADL1_HSSI_QUADL0_PCS2", 217, 3, {{1, 217, 2}}, {}},
      // Unknown index texts name no block: reported, and no index.
      {"HSSI_QUADl0_PCS1", 217, -1, {}, {UNRECOGNIZED + "l0"}},
      {"HSSI_QUADL_PCS1", 217, -1, {}, {UNRECOGNIZED + "L"}},
      {"NO_BLOCK_WORD", 65, -1, {}, {UNRECOGNIZED}},
  };
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    // The builder serves all cases and keeps its answers, so the names in the table must differ
    // from one another; a repeated name and block type would leave this list empty.
    m_builder->index_calls.clear();
    EXPECT_EQ(m_builder->get_group_index(c.name, BT(c.target)), c.result) << c.name;
    EXPECT_EQ(m_builder->index_calls, c.calls) << c.name;
    EXPECT_EQ(report_texts(), c.reports) << c.name;
  }
}

// The answer of a name and block type is kept: the family is asked once for it, whatever
// the bits of other names in between; a name whose index text is unknown reports on each
// bit; rebuilding a gid map forgets the answers.
TEST_F(HssiBaseTest, GroupIndexAsksTheFamilyOncePerNameAndBlockTypeUnlessItReports) {
  add_standard_coord_map(m_device.dirt);
  // Eight questions, of which three are distinct and recognized; the first name counts twice
  // because it is asked for block types 217 and 65. The unknown name comes twice, to show that its
  // failure is not kept.
  const std::vector<std::pair<const char*, int>> asked = {
      {"HSSI_QUADL0_PCS1_RX_COREIN", 217}, {"HSSI_QUADL1_CMU0_RX_COREIN", 68},  {"HSSI_QUADL0_PCS1_RX_COREIN", 217},
      {"HSSI_QUADL0_PCS1_RX_COREIN", 65},  {"HSSI_QUADl0_PCS1", 217},           {"HSSI_QUADL1_CMU0_RX_COREIN", 68},
      {"HSSI_QUADl0_PCS1", 217},           {"HSSI_QUADL0_PCS1_RX_COREIN", 217},
  };
  std::vector<int> results;
  for (const auto& a : asked) results.push_back(m_builder->get_group_index(a.first, BT(a.second)));
  EXPECT_EQ(results, (std::vector<int>{1, 1, 1, 1, -1, 1, -1, 1}));
  // The results above are 1 for every recognized name, so this list is what proves that the
  // repeats were answered without the family.
  EXPECT_EQ(m_builder->index_calls, (std::vector<HSSI_INDEX_CALL>{{0, 217, 1}, {1, 68, 0}, {0, 65, 1}}));
  EXPECT_EQ(report_texts(), (std::vector<std::string>{UNRECOGNIZED + "l0", UNRECOGNIZED + "l0"}));

  // The family's answer changes with its maps: rebuilt, they are asked again.
  m_builder->instance_of[{0, 217}] = 7;
  // The family would now answer 7 + 1 = 8, but the kept answer still stands, since changing the
  // family's data alone does not clear it.
  EXPECT_EQ(m_builder->get_group_index("HSSI_QUADL0_PCS1_RX_COREIN", BT(217)), 1);
  add_instance(391, 4000, 2, 1);
  FABGEN3_HSSI_BUILDER::GID_MAP map;
  // The map rebuilt is block type 65's while the name asked again is for 217, so a rebuild must
  // drop the kept answers of other block types too.
  m_builder->build_gid_map(map, BT(65), static_cast<DEV_PHYS_IMPL_ENUM>(1), static_cast<DEV_ELEMENT_ENUM>(391));
  m_builder->index_calls.clear();
  EXPECT_EQ(m_builder->get_group_index("HSSI_QUADL0_PCS1_RX_COREIN", BT(217)), 8);
  EXPECT_EQ(m_builder->index_calls, (std::vector<HSSI_INDEX_CALL>{{0, 217, 1}}));
}

TEST_F(HssiBaseTest, AQuadElementWithAnEmptyIndexStringTakesNamesWithoutMarker) {
  add_coord_map(m_device.dirt, {{"QUAD", {{4, "L0"}, {3, ""}, {8, ""}}}});
  // Of the two elements that fit a name without a marker the earlier one wins, 3 over 8. There is
  // no channel either, so the family is asked with -1 and the index comes back unchanged.
  EXPECT_EQ(m_builder->get_group_index("NA", BT(78)), 3);
  EXPECT_EQ(m_builder->index_calls, (std::vector<HSSI_INDEX_CALL>{{3, 78, -1}}));
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(HssiBaseTest, FirstEntryAndFirstElementWin) {
  // The "AUX" entry has the same index text but is passed over because block type 65 looks for
  // "QUAD". In the first "QUAD" entry 4 comes before 6, and the second "QUAD" entry is not
  // searched, so its "R0" stays unknown.
  add_coord_map(m_device.dirt, {{"AUX", {{9, "L0"}}}, {"QUAD", {{4, "L0"}, {6, "L0"}}}, {"QUAD", {{7, "R0"}}}});
  // The flag is needed because a failed lookup answers 0, which is also a valid block index.
  bool recognized = false;
  EXPECT_EQ(m_builder->get_index_from_rba_string(BT(65), "L0", &recognized), 4);
  EXPECT_TRUE(recognized);
  EXPECT_EQ(m_builder->get_index_from_rba_string(BT(65), "R0", &recognized), 0);
  EXPECT_FALSE(recognized);
  EXPECT_EQ(report_texts(), std::vector<std::string>{UNRECOGNIZED + "R0"});
}

TEST_F(HssiBaseTest, BrokenCoordinateMapsAreReportedAndPassedOver) {
  struct CASE {
    const char* what;
    bool tree;  // the builder has its tree node
    bool map;   // the tree holds a coordinate map
    std::vector<COORD_ENTRY> entries;
    int icd_index;
    std::vector<std::string> reports;
  };
  // Placed after a broken entry to show whether the search goes on: 7 means that it did, 0 that it
  // stopped.
  const COORD_ENTRY good = {"QUAD", {{7, "L0"}}};
  // An entry whose block type cannot be read is reported and skipped, and so is an element that
  // lacks one of its two values; the search then finds 7. An entry of the right kind without data
  // ends the search, even with a good one behind it. When nothing is found, the specific report
  // comes first and the unrecognized index second.
  const std::vector<CASE> cases = {
      {"no tree node", false, false, {}, 0, {"m_dirt != NULL", UNRECOGNIZED + "L0"}},
      {"no coordinate map", true, false, {}, 0, {"coord_map_node != NULL", UNRECOGNIZED + "L0"}},
      {"entry without block-type name",
       true,
       true,
       {{nullptr, {{1, "L0"}}}, good},
       7,
       {"block_type_string_dirt != NULL"}},
      {"entry with an unknown block type",
       true,
       true,
       {{"NOT_A_BLOCK", {{1, "L0"}}}, good},
       7,
       {"asmdb_exists_asmdb_arch_group_block_type_by_string(block_type_string.c_str())"}},
      {"matching entry without data node",
       true,
       true,
       {{"QUAD", {}, false}, good},
       0,
       {"coord_map_data_dirt != NULL", UNRECOGNIZED + "L0"}},
      {"no entry of the kind", true, true, {{"AUX", {{1, "L0"}}}}, 0, {"found", UNRECOGNIZED + "L0"}},
      {"element without icd index", true, true, {{"QUAD", {{-1, "L0"}, {7, "L0"}}}}, 7, {"icd_index_dirt != NULL"}},
      {"element without index string",
       true,
       true,
       {{"QUAD", {{1, nullptr}, {7, "L0"}}}},
       7,
       {"icd_index_string_dirt != NULL"}},
  };
  for (const CASE& c : cases) {
    FABGEN_DEVICE device;
    if (c.map) add_coord_map(device.dirt, c.entries);
    TEST_HSSI_FAMILY<> builder(&device.basic_info, &device.die_info, c.tree ? device.dirt : nullptr);
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(builder.get_index_from_rba_string(BT(65), "L0"), c.icd_index) << c.what;
    EXPECT_EQ(report_texts(), c.reports) << c.what;
  }
}

// ---------------------------------------------------------------- RPI table rows

TEST_F(HssiBaseTest, RpiRowsAreFiledUnderTheNameAndTheBlockNumber) {
  add_standard_coord_map(m_device.dirt);
  m_builder->instance_of[{5, 227}] = 1;  // the hard IP's instance is not its icd index
  // The key is the RPI name, "_" and the block's number. For a quad that number is its index in
  // the coordinate map, L0 0, L1 1 and R0 2, and the channel plays no part.
  const std::vector<std::pair<const char*, const char*>> rows = {
      {"RPI_A", "HSSI_QUADL0_PCS1_TXD3"}, {"RPI_A", "HSSI_QUADL1_PCS2_TXD3"},
      {"RPI_A", "HSSI_QUADL1_PCS3_TXD4"},  // same quad, other channel: replaces the row before
      {"RPI_H", "HSSI_HIPL0_TEST_IN"},    {"RPI_G", "HSSI_10GL0_RX_OC3"},
      {"RPI_X", "HSSI_AUXL_X"},           {"RPI_L", "HSSI_LCL0_Y"},
      {"RPI_B", "HSSI_QUADR0_PCS0_RXD"},  {"RPI_B", "HSSI_QUADR0_PCS0_RXD_AGAIN"},  // the last row wins
  };
  for (const auto& row : rows) m_builder->insert_hssi_rpi_table(row.first, row.second);
  // Nine rows leave seven keys: "RPI_A_1" and "RPI_B_2" were each filed twice and hold the later
  // name. The hard IP row is filed under the instance 1 that the family answers, not under its
  // index 5.
  const MEM_UNORDERED_MAP<std::string, std::string> expected = {
      {"RPI_A_0", "HSSI_QUADL0_PCS1_TXD3"},     {"RPI_A_1", "HSSI_QUADL1_PCS3_TXD4"}, {"RPI_H_1", "HSSI_HIPL0_TEST_IN"},
      {"RPI_G_0", "HSSI_10GL0_RX_OC3"},         {"RPI_X_0", "HSSI_AUXL_X"},           {"RPI_L_1", "HSSI_LCL0_Y"},
      {"RPI_B_2", "HSSI_QUADR0_PCS0_RXD_AGAIN"}};
  EXPECT_EQ(m_builder->m_rpi_table, expected);
  // Only the hard-IP row asks the family for an index.
  EXPECT_EQ(m_builder->index_calls, (std::vector<HSSI_INDEX_CALL>{{5, 227, -1}}));
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(HssiBaseTest, ARowWithAnUnknownIndexTextIsReportedAndNotFiled) {
  add_standard_coord_map(m_device.dirt);
  m_builder->insert_hssi_rpi_table("RPI_A", "HSSI_QUADL0_PCS1_TXD3");
  // A failed lookup answers 0, so filing by the number alone would overwrite "RPI_A_0" from the
  // row before; the row has to be dropped because its text was not recognized.
  m_builder->insert_hssi_rpi_table("RPI_A", "HSSI_QUADZ9_PCS1_TXD3");
  // The same for a hard IP row, whose number would come from the family: the unknown text must
  // stop it before the family is asked.
  m_builder->insert_hssi_rpi_table("RPI_H", "HSSI_HIPR7_X");
  EXPECT_EQ(report_texts(), (std::vector<std::string>{UNRECOGNIZED + "Z9", UNRECOGNIZED + "R7"}));
  // Block 0's row is still the one for quad L0.
  EXPECT_EQ(m_builder->m_rpi_table,
            (MEM_UNORDERED_MAP<std::string, std::string>{{"RPI_A_0", "HSSI_QUADL0_PCS1_TXD3"}}));
  EXPECT_TRUE(m_builder->index_calls.empty());
}

}  // namespace
