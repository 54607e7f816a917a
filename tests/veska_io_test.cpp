// The VESKA IO builder: the pad census and its maps, the pad-to-instance calculations and
// the build phase (every group, default setting, marker and progress line, in order).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"
#include "veska_io_rig.h"

using namespace veska_io_rig;

namespace {

// Copies the builder's map into an ordered std::map, so that a test can compare it with a literal
// whatever order the builder's own map iterates in.
std::map<unsigned, unsigned> plain(const FABGEN3_VESKA_IO_BUILDER::PIN_INDEX_MAP& map) {
  return std::map<unsigned, unsigned>(map.begin(), map.end());
}

class VeskaIoTest : public QUIET_HOST_TEST {};

// A bare IO builder (no owner) over a pad list.
struct BARE {
  // The builder receives the addresses of these four members, so a BARE has to outlive every
  // builder made from it. The tests declare the builder after the BARE, which destroys it first.
  DEV_BASIC_INFO basic;
  DEV_STANDIN_DIE_INFO die_info;
  DEV_PAD_INFO pads;
  ASMDB_DIRT_INNER root{static_cast<ASMDB_DIRT_TYPE>(0)};
  // Gives X an extent, because the builder's constructor asks for the description of X and reports
  // "loc_desc != NULL" without one, which would spoil the tests that compare the full list of
  // reports.
  BARE() { basic.set_location_extent(DEV_LOCATION_X, 10); }
  // The constructor takes the census of the pads, so pads must be added before this call; one
  // added later would be missing from the maps. The two null arguments leave the builder without
  // an owner.
  std::unique_ptr<FABGEN3_VESKA_IO_BUILDER> make(ASMDB_DIRT_INNER* dirt) {
    return std::make_unique<FABGEN3_VESKA_IO_BUILDER>(&basic, &die_info, &pads, dirt, nullptr, nullptr);
  }
  std::unique_ptr<FABGEN3_VESKA_IO_BUILDER> make() { return make(&root); }
};

// ---------------------------------------------------------------- census

TEST_F(VeskaIoTest, CensusFilesEveryPadKindWithItsPinIndices) {
  // The rig's constructor is enough here: the census runs when the owner creates its IO builder,
  // so build() is not called.
  IO_RIG rig;
  const FABGEN3_VESKA_IO_BUILDER& io = *rig.io;
  // Pin indices count up from 0 within one kind, in pad list order. Gid 102 therefore gets 2
  // although it sits on the right edge, and gid 200 starts again at 0 in the VIO map.
  EXPECT_EQ(plain(io.m_hio_gid_to_pin_index_map), (std::map<unsigned, unsigned>{{100, 0}, {101, 1}, {102, 2}}));
  EXPECT_EQ(plain(io.m_vio_gid_to_pin_index_map),
            (std::map<unsigned, unsigned>{{200, 0}, {201, 1}, {202, 2}, {203, 3}}));
  EXPECT_EQ(plain(io.m_clk_gid_to_pin_index_map), (std::map<unsigned, unsigned>{{300, 0}}));
  EXPECT_EQ(plain(io.m_neg_clk_gid_to_pin_index_map), (std::map<unsigned, unsigned>{{301, 0}}));
  EXPECT_EQ(plain(io.m_jtag_gid_to_pin_index_map), (std::map<unsigned, unsigned>{{400, 0}}));
  EXPECT_EQ(plain(io.m_dedprog_gid_to_pin_index_map), (std::map<unsigned, unsigned>{{500, 0}}));
  EXPECT_EQ(io.m_padname_gid_map.size(), 11u);
  EXPECT_EQ(io.m_padname_gid_map.at("PIN_H2"), 102u);
  EXPECT_EQ(io.m_padname_gid_map.at("PIN_DATA0"), 500u);
  // The rig constructs a whole family builder, whose other parts may file reports too, so the
  // check covers just those that carry the IO builder's path.
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_NE(r.path, IO_PATH) << r.text;
}

// The census compares the number of pads with the sum over the kinds. Two pads with one of no kind
// give 2 against 1; two pads with one counted as both HIO and VIO give 2 against 3. Either
// mismatch yields a single report, and the name map is still filled.
TEST_F(VeskaIoTest, CensusThatDoesNotAddUpIsReportedOnceAndEveryPadIsNamed) {
  struct CASE {
    const char* what;
    std::vector<int> booleans;
  };
  const CASE cases[] = {
      {"a pad of no kind", {}},
      {"a pad of two kinds (IO pad on no side: HIO and VIO)", {8}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // The report list is shared by the whole process and compared as a whole below, so the report
    // of the previous case has to go first.
    MSG_INTERNAL_ERROR::clear_reports();
    BARE bare;
    add_pad(bare.pads, 10, "A", {8, 3});
    add_pad(bare.pads, 11, "ODD", c.booleans);
    auto io = bare.make();
    EXPECT_EQ(report_texts(), std::vector<std::string>{
                                  "total_pads == num_hio + num_vio + num_clk + num_neg_clk + num_jtag + num_dedprog"});
    EXPECT_EQ(io->m_padname_gid_map.at("ODD"), 11u);
    EXPECT_EQ(io->m_padname_gid_map.at("A"), 10u);
  }
}

// The name map is keyed by pad name, so of two pads called SAME the one added last wins: 11
// replaces 10. An illegal gid is reported but stored all the same.
TEST_F(VeskaIoTest, NameMapKeepsTheLaterPadAndAnIllegalGid) {
  BARE bare;
  add_pad(bare.pads, 10, "SAME", {8, 3});
  add_pad(bare.pads, 11, "SAME", {8, 3});
  DEV_PAD* illegal = new DEV_PAD;  // gid 4294967295 and item 0 -1
  illegal->set_int_data(static_cast<DEV_PAD_INT_DATA_ENUM>(0), -1);
  illegal->set_string_data(static_cast<DEV_PAD_STRING_DATA_ENUM>(5), "NOGID");
  // Boolean 47 makes this a JTAG pad, so the census still adds up (2 HIO + 1 JTAG = 3 pads) and
  // the illegal gid remains the one thing to report.
  illegal->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(47), true);
  bare.pads.add_pad(illegal);
  auto io = bare.make();
  EXPECT_EQ(report_texts(), std::vector<std::string>{"pad_gid != DEV_ILLEGAL_GLOBAL_ID"});
  EXPECT_EQ(io->m_padname_gid_map.at("SAME"), 11u);
  EXPECT_EQ(io->m_padname_gid_map.at("NOGID"), 4294967295u);
}

TEST_F(VeskaIoTest, NoPadsReportsNothingAndTheIoNodeIsFoundOrMade) {
  {
    // With an empty root the constructor adds its own node of type 23, which is why the length
    // becomes 1.
    BARE bare;
    auto io = bare.make();
    EXPECT_TRUE(report_texts().empty());
    EXPECT_TRUE(io->m_padname_gid_map.empty());
    ASSERT_EQ(bare.root.get_length(), 1u);
    EXPECT_NE(bare.root.get_child(static_cast<ASMDB_DIRT_TYPE>(23)), nullptr);
  }
  {
    BARE bare;
    // The node is in place before the builder is made; a length of 2 afterwards would mean that
    // the constructor added a second one instead of looking for the first.
    bare.root.add_child(new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(23)));
    auto io = bare.make();
    EXPECT_EQ(bare.root.get_length(), 1u) << "the existing node of type 23 is used";
  }
  {
    BARE bare;
    DEV_BASIC_INFO no_x;  // no description of X
    // Built directly rather than through make(), to pass a DEV_BASIC_INFO without X and a null
    // root. The constructor has to survive both and report them in exactly this order.
    FABGEN3_VESKA_IO_BUILDER io(&no_x, &bare.die_info, &bare.pads, nullptr, nullptr, nullptr);
    EXPECT_EQ(report_texts(), (std::vector<std::string>{"loc_desc != NULL", "m_dirt != NULL", "dirt != NULL"}));
  }
}

// A pad is a clock output when boolean 14 is set and 15 is not. Setting 15 to false explicitly
// must count the same as never setting it, and a null pad answers false.
TEST_F(VeskaIoTest, ClockOutputPad) {
  struct CASE {
    std::map<int, bool> booleans;
    bool clkout;
  };
  const CASE cases[] = {
      {{{14, true}}, true}, {{{14, true}, {15, false}}, true}, {{{14, true}, {15, true}}, false}, {{{15, true}}, false},
      {{}, false},
  };
  BARE bare;
  auto io = bare.make();
  for (const CASE& c : cases) {
    // The pad lives on the stack and never joins the pad list, so the answer must come from its
    // booleans alone and not from the census maps.
    DEV_PAD pad;
    for (const auto& b : c.booleans) pad.set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(b.first), b.second);
    EXPECT_EQ(io->is_clkout_pad(&pad), c.clkout);
  }
  EXPECT_FALSE(io->is_clkout_pad(nullptr));
}

// ---------------------------------------------------------------- pads to instances

TEST_F(VeskaIoTest, IoTypeAndIndexOfEveryKind) {
  IO_RIG rig;
  struct CASE {
    unsigned gid;
    int index;
    int block_type;
    bool reported;
  };
  // The last two rows are the failures: the illegal gid gives -1 and block type 0 silently, while
  // 600, the IO element that has no pad, gives the same pair plus a report.
  const CASE cases[] = {
      {100, 0, 4, false}, {102, 2, 4, false}, {203, 3, 5, false},          {300, 0, 59, false}, {301, 0, 60, false},
      {400, 0, 8, false}, {500, 0, 3, false}, {4294967295u, -1, 0, false}, {600, -1, 0, true},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.gid);
    MSG_INTERNAL_ERROR::clear_reports();
    // Preset to 4 so that a row expecting another value proves the call wrote the parameter; on
    // failure it must be reset to 0 and not left as it was.
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block(4);
    EXPECT_EQ(rig.io->calculate_io_type_and_index(c.gid, block_type), c.index);
    EXPECT_EQ(block_type, block(c.block_type));
    EXPECT_EQ(report_texts(), c.reported ? std::vector<std::string>{"Illegal io"} : std::vector<std::string>{});
  }
}

// A partner is a position in the pad list, counted from 0, not a gid or a pin index. Gid 10 names
// position 2, which is V0: first VIO pad, hence index 0 and block type 5.
TEST_F(VeskaIoTest, LvdsIndexIsThePartnersPinAndBlockType) {
  BARE bare;
  add_pad(bare.pads, 10, "H0", {8, 3}, 2);  // partner: a VIO pad
  add_pad(bare.pads, 11, "H1", {8, 3});     // no partner
  add_pad(bare.pads, 12, "V0", {8, 1});
  add_pad(bare.pads, 13, "V1", {8, 1}, 4);  // partner: a JTAG pad
  add_pad(bare.pads, 14, "TCK", {47});
  add_pad(bare.pads, 15, "H2", {8, 3}, 99);  // partner position outside the list
  add_pad(bare.pads, 16, "V2", {8, 1}, 2);
  auto io = bare.make();
  struct CASE {
    unsigned gid;
    int index;
    int block_type;
    bool reported;
  };
  // Failures differ in whether they are reported. No partner (11) and a position outside the list
  // (15) give -1 silently; a partner that exists but is not an IO pad (13, pointing at TCK) gives
  // -1 with "Illegal io".
  const CASE cases[] = {
      {10, 0, 5, false}, {11, -1, 0, false}, {13, -1, 0, true}, {15, -1, 0, false}, {16, 0, 5, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.gid);
    MSG_INTERNAL_ERROR::clear_reports();
    // Starts at 4, so the expected 5 and 0 can only come from the call; the block type returned is
    // the partner's, which is why HIO pad 10 ends with 5.
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block(4);
    EXPECT_EQ(io->calculate_lvds_index(c.gid, block_type), c.index);
    EXPECT_EQ(block_type, block(c.block_type));
    EXPECT_EQ(report_texts(), c.reported ? std::vector<std::string>{"Illegal io"} : std::vector<std::string>{});
  }
}

// ---------------------------------------------------------------- build phase

// The die of a bare builder over 3 HIO, 2 VIO, 1 clock, 1 negative clock and 1 JTAG pad.
struct BUILT {
  // Declared before the builder, which keeps pointers into it: members are destroyed in reverse
  // order, so the builder goes first.
  BARE bare;
  std::unique_ptr<FABGEN3_VESKA_IO_BUILDER> io;
  ASMDB_DIE die{0, false, 0, 0, 0};
  // Each pair holds an HIO position, 0 to 2, and booleans to append to that pad's base set. The
  // reports and log lines of the construction and the build are left in place, so that tests can
  // check them.
  explicit BUILT(std::vector<std::pair<int, std::vector<int>>> hio_booleans = {}) {
    std::vector<std::vector<int>> hio = {{8, 3}, {8, 3}, {8, 4}};
    for (auto& b : hio_booleans) hio[b.first].insert(hio[b.first].end(), b.second.begin(), b.second.end());
    add_pad(bare.pads, 10, "H0", hio[0]);
    add_pad(bare.pads, 11, "H1", hio[1]);
    add_pad(bare.pads, 12, "H2", hio[2]);
    add_pad(bare.pads, 20, "V0", {8, 1, 61});
    add_pad(bare.pads, 21, "V1", {8, 2, 10, 14});
    add_pad(bare.pads, 30, "CLK", {9, 58, 63});
    add_pad(bare.pads, 31, "NCLK", {9, 58});
    add_pad(bare.pads, 40, "TCK", {47});
    io = bare.make();
    // Has to follow make(), since the groups get their instances from the pads counted by the
    // constructor.
    io->build_io_groups(&die);
  }
  // The lookup wants a mutable die, hence the const_cast; it is used for reading alone. A group
  // that was not built comes back as nullptr.
  const ASMDB_ARCH_GROUP_BASE* group(int t, int index, int b) const {
    return fabgen_find_arch_group_base(const_cast<ASMDB_DIE*>(&die), type(t), index, block(b));
  }
  // Answers {-99} for a group that is not STD. An empty vector would not do as a marker, because a
  // mux without entries is a real result when there are no LAB lines.
  std::vector<int> mux(int t, int index, int b, unsigned instance, unsigned slot = 0) const {
    auto* g = const_cast<ASMDB_ARCH_GROUP_BASE*>(group(t, index, b))->cast_to_std();
    return g != nullptr ? mux_values(g->get_mux(instance, slot)) : std::vector<int>{-99};
  }
  // The group's aux mux 0, which in a mapped group holds the code map.
  std::vector<int> aux(int t, int index, int b) const {
    auto* g = const_cast<ASMDB_ARCH_GROUP_BASE*>(group(t, index, b))->cast_to_std();
    return g != nullptr ? mux_values(g->get_aux_mux(0)) : std::vector<int>{-99};
  }
  // One bit per IO, in pin index order, of a group built without an index (-1). A group that is
  // not DUMB gives an empty vector, which matches none of the expected lists.
  std::vector<int> bits(int t, int b) const {
    auto* g = const_cast<ASMDB_ARCH_GROUP_BASE*>(group(t, -1, b))->cast_to_dumb();
    std::vector<int> out;
    for (unsigned i = 0; g != nullptr && i < g->get_count(); ++i) out.push_back(g->get_bit_value(i));
    return out;
  }
};

const char* kind_name(ASMDB_ARCH_GROUP_KIND kind) { return kind == ASMDB_ARCH_GROUP_KIND_STD ? "STD" : "DUMB"; }

TEST_F(VeskaIoTest, BuildCreatesTheGroupsAndDefaultsInOrderWithTheirLogLines) {
  BUILT built;
  // The captured log is compared in full, so a second BUILT in this test would add its lines and
  // break the match.
  EXPECT_EQ(CERR.get_captured_text(), read_file(std::string(FABGEN_TEST_DATA_DIR) + "/veska_io/build_log.txt"));

  std::ostringstream got;
  // This heading is part of the comparison: it must equal the opening lines of build_groups.txt
  // character for character.
  got << "# The IO groups of a die with 3 HIO, 2 VIO, 1 clock and 1 negative clock pad, in the order\n"
         "# they are added: kind, type, index, block type, instances. Then the default settings: the\n"
         "# group's position in the list and the setting.\n";
  const ASMDB_DIE& die = built.die;
  // Lets a default setting be written as its group's position in the die instead of a pointer,
  // which would change between runs. It has to be filled before the defaults are printed, since
  // at() throws for an unknown group.
  std::map<const ASMDB_ARCH_GROUP_BASE*, unsigned> position;
  for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die.get_arch_group(g);
    position[group] = g;
    const unsigned instances = group->cast_to_std() != nullptr ? group->cast_to_std()->get_num_instances()
                                                               : group->cast_to_dumb()->get_count();
    got << kind_name(group->get_kind()) << " " << group->get_type() << " " << group->get_index() << " "
        << group->get_block_type() << " " << instances << "\n";
  }
  for (const ASMDB_DEFAULT_GROUP* d : die.get_default_groups()) {
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
    ASSERT_NE(setting, nullptr);
    got << "default " << position.at(setting->get_group()) << " " << setting->get_setting() << "\n";
  }
  EXPECT_EQ(got.str(), read_file(std::string(FABGEN_TEST_DATA_DIR) + "/veska_io/build_groups.txt"));
  // The two counts are stated apart from the data files, so a file regenerated from a build that
  // lost a group does not pass unnoticed.
  EXPECT_EQ(die.get_num_arch_groups(), 127u);
  EXPECT_EQ(die.get_default_groups().size(), 16u);
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(VeskaIoTest, PiaInputMuxShapesOfHioAndVio) {
  // The counts must be set before BUILT, because the build sizes its muxes from them. With one
  // first-stage mux per three lines, rounded up, 10 lines give 4 and 7 lines give 3, the slot 0
  // sizes expected below.
  fabgen_set_num_associated_lablines("HIOL", 10);
  fabgen_set_num_associated_lablines("VIO", 7);
  BUILT built;
  for (const int t : {248, 257, 252}) {
    SCOPED_TRACE(t);
    // Type 248 is built with an index, so one has to be chosen; the other two types are filed
    // under -1.
    const int index = t == 248 ? 1 : -1;
    const auto* hio = const_cast<ASMDB_ARCH_GROUP_BASE*>(built.group(t, index, 4))->cast_to_std();
    ASSERT_NE(hio, nullptr);
    // Instance 2 is the last of the three HIO pads, and instance 1 below the last of the two VIO
    // pads, so the checks also prove that the groups reach their final IO.
    EXPECT_EQ(hio->get_mux(2, 0)->get_kind(), ASMDB_MUX_KIND_HETEROGENEOUS_ENCODED);
    EXPECT_EQ(hio->get_mux(2, 0)->get_size(), 4u);
    EXPECT_EQ(lines_of(hio->get_mux(2, 0)).size(), 10u);
    // The HIO selection mux is already an identity map after the build, whereas the VIO aux and
    // selection muxes still hold -1 throughout, one entry per LAB line.
    EXPECT_EQ(mux_values(hio->get_selection_mux(0)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(hio->get_mux(2, 1)->get_size(), 2u);
    EXPECT_EQ(lines_of(hio->get_mux(2, 1)).size(), 10u);
    const auto* vio = const_cast<ASMDB_ARCH_GROUP_BASE*>(built.group(t, index, 5))->cast_to_std();
    ASSERT_NE(vio, nullptr);
    const auto* first = dynamic_cast<const ASMDB_MAPPED_SIMPLE_MUX*>(vio->get_mux(1, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_size(), 3u);
    // Compares pointers, not contents: the mux must refer to the group's own aux mux, so that a
    // value stored there later is seen through it.
    EXPECT_EQ(first->get_aux_mux(), vio->get_aux_mux(0)) << "every cell maps through the group's aux mux";
    EXPECT_EQ(mux_values(vio->get_aux_mux(0)), std::vector<int>(7, -1));
    EXPECT_EQ(mux_values(vio->get_selection_mux(0)), std::vector<int>(7, -1));
    EXPECT_EQ(vio->get_mux(1, 1)->get_kind(), ASMDB_MUX_KIND_ENCODED);
    EXPECT_EQ(vio->get_mux(1, 1)->get_size(), 2u);
  }
  // The OCT interface groups take the HIO's counts.
  const auto* oct = const_cast<ASMDB_ARCH_GROUP_BASE*>(built.group(1028, -1, 99))->cast_to_std();
  // Instance 3 is read although this bare device contains no OCT block, so these groups get their
  // instances without looking at the device.
  ASSERT_NE(oct, nullptr);
  EXPECT_EQ(oct->get_mux(3, 0)->get_size(), 4u);
  EXPECT_EQ(mux_values(oct->get_selection_mux(0)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(oct->get_mux(3, 1)->get_size(), 2u);
}

TEST_F(VeskaIoTest, FirstStageCountIsOneMuxPerThreeLines) {
  // Pairs of LAB lines and expected first-stage muxes, rounding up: 3 lines still fit one mux, 4
  // need a second, and 25 need 9 because 8 would serve just 24.
  const std::pair<unsigned, unsigned> cases[] = {{1, 1}, {3, 1}, {4, 2}, {25, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    fabgen_set_num_associated_lablines("HIOL", c.first);
    BUILT built;
    EXPECT_EQ(built.mux(248, 0, 4, 0).size(), c.second);
  }
  // No LAB lines: no first-stage mux; the host reports each empty mux and the build goes on.
  MSG_INTERNAL_ERROR::clear_reports();
  fabgen_set_num_associated_lablines("HIOL", 0);
  BUILT built;
  EXPECT_EQ(built.mux(248, 0, 4, 0).size(), 0u);
  EXPECT_EQ(built.die.get_num_arch_groups(), 127u);
  // Checks the wording of whatever reports there are, not their number; any text other than the
  // empty-mux one fails.
  for (const std::string& text : report_texts()) EXPECT_EQ(text, "size > 0");
}

TEST_F(VeskaIoTest, CodeMapsOfTheMappedGroups) {
  BUILT built;
  struct CASE {
    int type;
    int index;
    int block_type;
    std::vector<int> codes;
  };
  // Each list is a group's code map, position by position. In 312 and 506 the code is the position
  // with its three bits reversed: 1 (001) becomes 4 (100) and 3 (011) becomes 6 (110). In 502
  // several positions share a code, and -2 in 308 marks a position that has none.
  const CASE cases[] = {
      {308, -1, 4, {0, -2, 3, 2}},
      {316, -1, 5, {0, 2, 3}},
      {501, -1, 4, {0, 1, 3}},
      {271, -1, 5, {0, 1, 3}},
      {502, -1, 4, {1, 1, 1, 3, 3, 0, 2}},
      {312, 0, 4, {0, 4, 2, 6, 1, 5, 3, 7}},
      {312, 1, 5, {0, 4, 2, 6, 1, 5, 3, 7}},
      {506, -1, 4, {0, 4, 2, 6, 1, 5, 3, 7}},
      {230, -1, 4, {0, 4, 2}},
      {231, -1, 4, {3, 0}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(built.aux(c.type, c.index, c.block_type), c.codes);
  }
  // This map is indexed by the divider value itself, so it takes 33 entries to reach 32. Just 1, 4
  // and 32 have codes (0, 3 and 2), which fit the two bits of the mux checked below.
  std::vector<int> divider(33, -2);
  divider[1] = 0;
  divider[4] = 3;
  divider[32] = 2;
  EXPECT_EQ(built.aux(1043, -1, 99), divider);
  EXPECT_EQ(built.mux(1043, -1, 99, 3).size(), 2u);
  EXPECT_EQ(built.mux(1017, -1, 99, 3).size(), 8u);
  EXPECT_EQ(built.group(305, -1, 4), nullptr) << "the data inversions exist with indices 0 and 1 only";
}

// A group's shape: "DUMB" and its flag, or its slot-0 mux kind and size (and the aux mux's size
// for a mapped mux).
std::string shape(const ASMDB_ARCH_GROUP_BASE* base) {
  // Failures come back as text, so that a missing or unexpected group shows up as a readable
  // mismatch in the table instead of ending the test run.
  if (base == nullptr) return "none";
  auto* group = const_cast<ASMDB_ARCH_GROUP_BASE*>(base);
  if (const ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb())
    return std::string("DUMB ") + (dumb->get_flag() ? "true" : "false");
  const ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std();
  if (std_group == nullptr) return "other";
  // Instance 0 and slot 0 stand for the whole group; differences in further instances or slots do
  // not show here.
  const ASMDB_MUX* mux = std_group->get_mux(0, 0);
  if (mux == nullptr) return "no mux";
  const std::string size = std::to_string(mux->get_size());
  switch (mux->get_kind()) {
    case ASMDB_MUX_KIND_SIMPLE:
      return "SIMPLE " + size;
    case ASMDB_MUX_KIND_ENCODED:
      return "ENCODED " + size;
    case ASMDB_MUX_KIND_MAPPED_ENCODED: {
      // The mux size is the number of bits and the aux size the number of code-map positions, so
      // "2 over 7" is a two-bit mux whose map has seven entries.
      const ASMDB_MUX* aux = std_group->get_aux_mux(0);
      return "MAPPED " + size + " over " + (aux != nullptr ? std::to_string(aux->get_size()) : "none");
    }
    default:
      return "kind " + std::to_string(static_cast<int>(mux->get_kind()));
  }
}

// Every IO cell, fast clock mux and IO buffer group row: its DUMB flag, or its mux kind, width
// and code-map size.
TEST_F(VeskaIoTest, EveryCellAndBufferGroupHasItsFlagOrMux) {
  BUILT built;
  struct CASE {
    int type;
    int index;
    int block_type;
    const char* shape;
  };
  // Index -1 marks a group built without an index. Types built for several block types are mostly
  // sampled at one of them, so a change to another block type's copy may not show here.
  const CASE cases[] = {
      // IO cell configuration.
      {273, -1, 4, "DUMB true"},
      {276, -1, 4, "DUMB true"},
      {277, -1, 4, "DUMB true"},
      {279, -1, 4, "DUMB true"},
      {265, -1, 4, "DUMB false"},
      {266, -1, 4, "DUMB true"},
      {280, -1, 4, "DUMB true"},
      {267, -1, 4, "DUMB true"},
      {268, -1, 4, "DUMB true"},
      {305, 0, 4, "DUMB true"},
      {305, 1, 5, "DUMB true"},
      {306, -1, 4, "DUMB false"},
      {269, -1, 4, "DUMB false"},
      {307, -1, 4, "DUMB false"},
      {308, -1, 4, "MAPPED 2 over 4"},
      {314, -1, 4, "DUMB true"},
      {315, -1, 4, "DUMB true"},
      {270, -1, 4, "DUMB false"},
      {316, -1, 4, "MAPPED 2 over 3"},
      {501, -1, 4, "MAPPED 2 over 3"},
      {271, -1, 4, "MAPPED 2 over 3"},
      {502, -1, 5, "MAPPED 2 over 7"},
      {272, -1, 4, "DUMB true"},
      {505, -1, 4, "DUMB true"},
      {312, 0, 4, "MAPPED 3 over 8"},
      {312, 1, 4, "MAPPED 3 over 8"},
      {506, -1, 5, "MAPPED 3 over 8"},
      {261, -1, 4, "DUMB true"},
      {262, -1, 4, "DUMB true"},
      {263, -1, 5, "DUMB true"},
      // Fast clock muxes.
      {259, -1, 4, "SIMPLE 7"},
      {260, -1, 5, "SIMPLE 7"},
      // IO buffers.
      {250, -1, 59, "ENCODED 4"},
      {249, -1, 4, "DUMB true"},
      {302, -1, 5, "DUMB true"},
      {244, -1, 4, "ENCODED 8"},
      {243, -1, 4, "ENCODED 9"},
      {230, -1, 4, "MAPPED 3 over 3"},
      {231, -1, 4, "MAPPED 2 over 2"},
      {232, -1, 4, "DUMB true"},
      {301, -1, 4, "DUMB true"},
      {242, -1, 60, "DUMB true"},
      {303, -1, 5, "ENCODED 2"},
      {229, -1, 4, "ENCODED 2"},
      {149, -1, 5, "DUMB true"},
      {152, -1, 4, "DUMB true"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.index) + "/" + std::to_string(c.block_type));
    EXPECT_EQ(shape(built.group(c.type, c.index, c.block_type)), c.shape);
  }
}

// The OCT calibration groups: each DUMB group's flag (the clear inversion alone is false), each
// STD group's mux.
TEST_F(VeskaIoTest, OctCalibrationGroupsHaveTheirFlagsAndMuxes) {
  BUILT built;
  const std::pair<int, const char*> cases[] = {
      {1016, "DUMB true"}, {1014, "DUMB true"},  {1010, "DUMB true"},        {1037, "DUMB true"}, {1017, "ENCODED 8"},
      {1036, "DUMB true"}, {1019, "DUMB false"}, {1043, "MAPPED 2 over 33"}, {1038, "DUMB true"}, {1018, "ENCODED 8"},
      {1039, "DUMB true"}, {1040, "DUMB true"},  {1041, "DUMB true"},
  };
  for (const auto& [type, expected] : cases) {
    SCOPED_TRACE(type);
    EXPECT_EQ(shape(built.group(type, -1, 99)), expected);
  }
}

// Markers of the build phase, IO by IO. HIO pads: 0 plain, 1 with boolean 87, 2 with a true
// differential output buffer and LVDS (61, 62); VIO 0 with LVDS in, VIO 1 pseudo-differential
// and a clock output.
TEST_F(VeskaIoTest, BuildMarksTheBitsThatAnIoLacks) {
  // HIO 1 gets 61, 62 and 115 as well as 87, so that a marker on it can be traced to 87 overriding
  // the others; HIO 2 has the same set without 87, and HIO 0 has none of them.
  BUILT built({{1, {87, 61, 62, 115}}, {2, {115, 61, 62}}});
  // The value of a bit that the build left alone, as opposed to the markers -3 and -5.
  const int U = -1;
  struct CASE {
    const char* what;
    int type;
    int block_type;
    unsigned instance;  // STD groups: the instance's mux; DUMB groups: every instance's bit
    std::vector<int> values;
  };
  // The rows pin down which marker goes to which bit as well as its presence. Duty cycle with 87,
  // for example, puts -3 in bit 0 and -5 in bit 1 of the same mux.
  const CASE cases[] = {
      {"pin mode: bit 1 of the IO with 87", 502, 4, 1, {U, -3}},
      {"pin mode: nothing without 87", 502, 4, 0, {U, U}},
      {"IO standard: bit 3 without 61", 250, 4, 0, {U, U, U, -5}},
      {"IO standard: all four bits with 87", 250, 4, 1, {-5, -5, -5, -5}},
      {"IO standard: nothing with 61", 250, 4, 2, {U, U, U, U}},
      {"IO standard VIO: nothing with 61", 250, 5, 0, {U, U, U, U}},
      {"IO standard VIO: bit 3 without 61", 250, 5, 1, {U, U, U, -5}},
      {"IO standard negative clock pad: bit 3", 250, 60, 0, {U, U, U, -5}},
      {"IO standard clock pad: nothing", 250, 59, 0, {U, U, U, U}},
      {"VOD without a true differential buffer", 230, 4, 0, {-5, -5, -5}},
      {"VOD with 87 whatever 115 says", 230, 4, 1, {-5, -5, -5}},
      {"VOD with a true differential buffer", 230, 4, 2, {U, U, U}},
      {"pre-emphasis", 231, 4, 0, {-3, -3}},
      {"pre-emphasis with the buffer", 231, 4, 2, {U, U}},
      {"duty cycle with 87", 303, 4, 1, {-3, -5}},
      {"duty cycle without 87", 303, 4, 0, {U, U}},
      {"duty cycle VIO", 303, 5, 0, {U, U}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(built.mux(c.type, -1, c.block_type, c.instance), c.values);
  }
  // Bits are listed by pin index. For type 249 on the VIO side, V0 lacks 62 and gets -3; V1 lacks
  // it too but has boolean 10, which takes precedence and gives -5.
  const struct {
    const char* what;
    int type;
    int block_type;
    std::vector<int> bits;
  } dumb_cases[] = {
      {"pseudo-differential output: without 62", 249, 4, {-3, U, U}},
      {"pseudo-differential output VIO: 10 gives -5, no 62 gives -3", 249, 5, {-3, -5}},
      {"differential output", 232, 4, {-3, -3, U}},
      {"bus hold", 301, 4, {U, -5, U}},
      {"bus hold VIO", 301, 5, {U, U}},
      {"PCI clamp", 242, 4, {U, -3, U}},
      {"PCI clamp clock pad", 242, 59, {U}},
      {"core PLL select: all but the clock output", 149, 5, {-3, U}},
      {"pull-up: no markers", 302, 4, {U, U, U}},
  };
  for (const auto& c : dumb_cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(built.bits(c.type, c.block_type), c.bits);
  }
}

TEST_F(VeskaIoTest, LogicBlockOnlyModeCreatesNoIoGroup) {
  // The options are positional; the final true is lab_only, which the rig turns into a flag on the
  // device before the owner is constructed.
  IO_RIG rig(RIG_OPTIONS{96, false, false, false, true});
  MSG_INTERNAL_ERROR::clear_reports();
  // Runs the family builder's complete build into a die of its own, unlike the rig's build(),
  // which fills rig.die with selected groups by calling the sub-builders directly.
  ASMDB_DIE* die = rig.owner->build_asmdb(&rig.basic);
  ASSERT_NE(die, nullptr);
  for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
    const int b = die->get_arch_group(g)->get_block_type();
    // The block types that the IO builder uses in the other tests: 4 HIO, 5 VIO, 59 clock, 60
    // negative clock and 99 OCT. Other groups may be present.
    EXPECT_TRUE(b != 4 && b != 5 && b != 59 && b != 60 && b != 99) << b;
  }
  // The die returned by build_asmdb belongs to the caller, so the test releases it, through the
  // host's own delete function.
  mem_delete_object(die);
}

}  // namespace
