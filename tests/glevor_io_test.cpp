// The GLEVOR IO builder: the pad census and its maps, the pad-to-cell lookup, and the build
// phase (every group, default and progress line in order, the marks each pad's flags give,
// and the transceiver interface step through the family builder).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"
#include "fabgen3_glevor.h"
#include "fabgen3_glevor_hssi.h"
#include "fabgen3_glevor_io.h"
#include "fabgen3_veska_leim_map.h"
#include "fabgen_unified_base_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// Tests the IO builder on small pad lists held in memory. Pads go into the list first, the
// builder's constructor then takes the census and fills the gid and name maps, and build_io_groups
// later adds the groups, defaults and marks to a die; the last tests feed OCT configuration lines
// into a die built that way. The fixture structs keep that order by doing the setup in their
// constructors. Errors are read back through report_texts(), which accumulates, so tests that loop
// over cases clear it between them. The LAB line counts are also shared state and have to be set
// before the build that uses them.
ASMDB_ARCH_GROUP_BLOCK_TYPE block(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
ASMDB_ARCH_GROUP_TYPE type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// The expected report is the failed condition spelled out, and tests compare it as a whole string,
// so a change to the wording or spacing of the condition in the builder has to be repeated here.
const char* const CENSUS_TEXT =
    "total_pads == num_hio + num_vio + num_clk + num_neg_clk + num_jtag + num_dedprog + num_hssi_input + "
    "num_hssi_output";

// Copies the builder's map into an ordered std::map, so a comparison with a literal does not
// depend on the map type the builder uses.
std::map<unsigned, unsigned> plain(const FABGEN3_GLEVOR_IO_BUILDER::PIN_INDEX_MAP& map) {
  return std::map<unsigned, unsigned>(map.begin(), map.end());
}

// A pad: gid (also integer item 0), name (string item 5), booleans set true and booleans
// made valid and false.
void add_pad(DEV_PAD_INFO& pads, unsigned gid, const std::string& name, const std::vector<int>& set,
             const std::vector<int>& cleared = {}) {
  DEV_PAD* pad = new DEV_PAD;
  pad->set_global_id(gid);
  pad->set_int_data(static_cast<DEV_PAD_INT_DATA_ENUM>(0), static_cast<int>(gid));
  pad->set_string_data(static_cast<DEV_PAD_STRING_DATA_ENUM>(5), name);
  for (int b : set) pad->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(b), true);
  // A cleared flag is not the same as one never set: it is valid and holds false. The mark test
  // uses such pads to show that both count as a missing flag.
  for (int b : cleared) pad->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(b), false);
  pads.add_pad(pad);
}

class GlevorIoTest : public QUIET_HOST_TEST {};

// A builder without an owner over a pad list.
struct BARE {
  // The builder is handed the addresses of these members, so a BARE has to be declared before its
  // builder and outlive it.
  DEV_BASIC_INFO basic;
  DEV_STANDIN_DIE_INFO die_info;
  DEV_PAD_INFO pads;
  ASMDB_DIRT_INNER root{static_cast<ASMDB_DIRT_TYPE>(0)};
  // The constructor looks up the X description; without this extent it reports "loc_desc != NULL"
  // and the tests that expect no reports would fail.
  BARE() { basic.set_location_extent(DEV_LOCATION_X, 10); }
  std::unique_ptr<FABGEN3_GLEVOR_IO_BUILDER> make(ASMDB_DIRT_INNER* dirt, FABGEN_UNIFIED_BUILDER* owner = nullptr) {
    return std::make_unique<FABGEN3_GLEVOR_IO_BUILDER>(&basic, &die_info, &pads, dirt, owner, nullptr);
  }
  std::unique_ptr<FABGEN3_GLEVOR_IO_BUILDER> make() { return make(&root); }
};

// One pad of every kind, in list order: HIO 12, HIO 10 (list order, not gid order), VIO 20,
// clock 30, negative clock 31, JTAG 40, programming 50, transceiver input 60 and output 61,
// and a clock pad that is also a transceiver input, 32.
void add_every_kind(DEV_PAD_INFO& pads) {
  // Flag 8 with 3 or 4 makes an HIO pad and 8 with 1 or 2 a VIO pad. Flag 9 with 63 makes a clock
  // pad, and 9 without 63 a negative clock pad.
  add_pad(pads, 12, "H_A", {8, 3});
  add_pad(pads, 10, "H_B", {8, 4});
  add_pad(pads, 20, "V_A", {8, 1});
  add_pad(pads, 30, "CLKp", {9, 63});
  add_pad(pads, 31, "CLKn", {9});
  add_pad(pads, 40, "TCK", {47});
  add_pad(pads, 50, "DATA0", {55});
  add_pad(pads, 60, "HSSI_RX0", {65});
  add_pad(pads, 61, "HSSI_TX0", {66});
  // Flag 65 must not count here a second time. The ten pads balance as 2 HIO + 1 VIO + 2 clock + 1
  // negative clock + 1 JTAG + 1 programming + 1 input + 1 output; counting this pad as an input
  // too would give 11 and raise the census report.
  add_pad(pads, 32, "REFCLKp", {9, 63, 65});
}

// ---------------------------------------------------------------- census

TEST_F(GlevorIoTest, CensusKeepsSixKindsCountsTheTransceiverPadsAndNamesEveryPad) {
  BARE bare;
  add_every_kind(bare.pads);
  auto io = bare.make();
  EXPECT_TRUE(report_texts().empty());
  using M = std::map<unsigned, unsigned>;
  // The index is the pad's position among the pads of its kind in list order: gid 12 was added
  // before gid 10 and so gets 0.
  EXPECT_EQ(plain(io->m_gid_to_hio_map), (M{{12, 0}, {10, 1}}));
  EXPECT_EQ(plain(io->m_gid_to_vio_map), (M{{20, 0}}));
  EXPECT_EQ(plain(io->m_gid_to_clk_map), (M{{30, 0}, {32, 1}})) << "a clock pad with 65 is a clock pad only";
  EXPECT_EQ(plain(io->m_gid_to_neg_clk_map), (M{{31, 0}}));
  EXPECT_EQ(plain(io->m_gid_to_jtag_map), (M{{40, 0}}));
  EXPECT_EQ(plain(io->m_gid_to_dedprog_map), (M{{50, 0}}));
  // The two transceiver pads have no index map of their own but are still found by name, which is
  // why all ten pads appear here.
  EXPECT_EQ(io->m_padname_gid_map.size(), 10u);
  EXPECT_EQ(io->m_padname_gid_map.at("HSSI_RX0"), 60u);
  EXPECT_EQ(io->m_padname_gid_map.at("HSSI_TX0"), 61u);
}

// The census compares one total with one sum, so errors in opposite directions cancel. On top of
// the ten good pads, a pad of no kind gives 11 against 10, and a pad with flag 8 alone, counted as
// HIO and as VIO, gives 11 against 12. Both together give 12 against 12, and nothing is reported.
TEST_F(GlevorIoTest, CensusComparesSumsOnly) {
  struct CASE {
    const char* what;
    std::vector<std::vector<int>> odd_pads;
    bool reported;
  };
  const CASE cases[] = {
      {"a pad of no kind", {{}}, true},
      {"a pad of two kinds (an IO pad on no side)", {{8}}, true},
      {"a transceiver pad of both directions", {{65, 66}}, true},
      {"one pad of no kind and one of two kinds", {{}, {8}}, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // Reports pile up across iterations, so without this a silent case would still see the report
    // of the case before it.
    MSG_INTERNAL_ERROR::clear_reports();
    BARE bare;
    add_every_kind(bare.pads);
    unsigned gid = 90;
    // The comma expression raises gid after the pad is added, so the odd pads are named ODD90 and
    // ODD91.
    for (const auto& booleans : c.odd_pads) add_pad(bare.pads, gid, "ODD" + std::to_string(gid), booleans), ++gid;
    auto io = bare.make();
    EXPECT_EQ(report_texts(), c.reported ? std::vector<std::string>{CENSUS_TEXT} : std::vector<std::string>{});
    EXPECT_EQ(io->m_padname_gid_map.at("ODD90"), 90u) << "every pad is named";
  }
}

TEST_F(GlevorIoTest, NameMapKeepsTheLaterPadAndAnIllegalGid) {
  BARE bare;
  // Two pads share a name on purpose: the second insertion replaces the first, so the lookup below
  // gives 11 and not 10.
  add_pad(bare.pads, 10, "SAME", {8, 3});
  add_pad(bare.pads, 11, "SAME", {8, 3});
  DEV_PAD* illegal = new DEV_PAD;  // gid 4294967295 and item 0 -1
  illegal->set_int_data(static_cast<DEV_PAD_INT_DATA_ENUM>(0), -1);
  illegal->set_string_data(static_cast<DEV_PAD_STRING_DATA_ENUM>(5), "NOGID");
  // Flag 47 gives the pad a kind, so the census balances at 2 HIO + 1 JTAG = 3 pads and the gid
  // report stands alone.
  illegal->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(47), true);
  bare.pads.add_pad(illegal);
  auto io = bare.make();
  EXPECT_EQ(report_texts(), std::vector<std::string>{"pad_gid != DEV_ILLEGAL_GLOBAL_ID"});
  EXPECT_EQ(io->m_padname_gid_map.at("SAME"), 11u);
  EXPECT_EQ(io->m_padname_gid_map.at("NOGID"), 4294967295u);
}

// Three starting trees: an empty root gains one child of type 23, a root that already has one
// keeps a length of 1, and a null root is reported while the census and name maps are still
// filled.
TEST_F(GlevorIoTest, TheIoNodeIsFoundOrMadeAndANullTreeStillFillsTheMaps) {
  {
    BARE bare;
    auto io = bare.make();
    EXPECT_TRUE(report_texts().empty());
    ASSERT_EQ(bare.root.get_length(), 1u);
    EXPECT_NE(bare.root.get_child(static_cast<ASMDB_DIRT_TYPE>(23)), nullptr);
  }
  {
    BARE bare;
    bare.root.add_child(new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(23)));
    auto io = bare.make();
    EXPECT_EQ(bare.root.get_length(), 1u) << "the existing node of type 23 is used";
  }
  {
    BARE bare;
    add_every_kind(bare.pads);
    DEV_BASIC_INFO no_x;  // no description of X
    // Built directly and not through BARE::make, because make would pass the description of X that
    // this case has to lack.
    FABGEN3_GLEVOR_IO_BUILDER io(&no_x, &bare.die_info, &bare.pads, nullptr, nullptr, nullptr);
    // The order is part of the check: the X lookup reports first, then the two checks of the null
    // tree. None of them stops the constructor, as the filled maps below show.
    EXPECT_EQ(report_texts(), (std::vector<std::string>{"loc_desc != NULL", "m_dirt != NULL", "dirt != NULL"}));
    EXPECT_EQ(io.m_gid_to_hio_map.size(), 2u);
    EXPECT_EQ(io.m_gid_to_clk_map.size(), 2u);
    EXPECT_EQ(io.m_padname_gid_map.size(), 10u);
    EXPECT_EQ(bare.root.get_length(), 0u);
  }
}

// A pad is a clock output when flag 14 is true and flag 15 is not. A flag 15 that is valid but
// false counts like one never set, so {14 true, 15 false} passes and {14 true, 15 true} does not.
TEST_F(GlevorIoTest, ClockOutputPad) {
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
    // This pad stays on the stack and never enters a pad list, since the answer depends on its
    // flags alone.
    DEV_PAD pad;
    for (const auto& b : c.booleans) pad.set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(b.first), b.second);
    EXPECT_EQ(io->is_clkout_pad(&pad), c.clkout);
  }
}

// ---------------------------------------------------------------- pads to cells

TEST_F(GlevorIoTest, IoTypeAndIndexOfEveryKind) {
  // The lookup gives two results: the index as return value and the block type through the
  // reference argument. Transceiver pads are known by name but have no index map, so they fail
  // like an unknown gid. The illegal gid 4294967295 is the one failing input that stays silent.
  BARE bare;
  add_every_kind(bare.pads);
  auto io = bare.make();
  struct CASE {
    unsigned gid;
    int index;
    int block_type;
    const char* report;  // null: none
  };
  // The number after "pad:" is the list position and not the gid: HSSI_RX0 is the eighth pad
  // added, hence 7. Gid 999 is in no list and gives position -1 with an empty name.
  const CASE cases[] = {
      {12, 0, 4, nullptr},
      {10, 1, 4, nullptr},
      {20, 0, 5, nullptr},
      {30, 0, 59, nullptr},
      {32, 1, 59, nullptr},
      {31, 0, 60, nullptr},
      {40, 0, 8, nullptr},
      {50, 0, 3, nullptr},
      {4294967295u, -1, 0, nullptr},
      {60, -1, 0, "Illegal io!  pad: 7 - HSSI_RX0"},
      {61, -1, 0, "Illegal io!  pad: 8 - HSSI_TX0"},
      {999, -1, 0, "Illegal io!  pad: -1 - "},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.gid);
    MSG_INTERNAL_ERROR::clear_reports();
    // Starting from 4 shows that a failed lookup really writes 0 to the block type and does not
    // just leave it as it was.
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block(4);
    EXPECT_EQ(io->calculate_io_type_and_index(c.gid, block_type), c.index);
    EXPECT_EQ(block_type, block(c.block_type));
    EXPECT_EQ(report_texts(), c.report != nullptr ? std::vector<std::string>{c.report} : std::vector<std::string>{});
  }
}

TEST_F(GlevorIoTest, IllegalIoNamesThePadAtItsListPosition) {
  BARE bare;
  // Ten HIO pads with gids from 100 come first, so the pad with the lowest gid, 7, sits at list
  // position 10. A position taken in gid order would be 0.
  for (unsigned i = 0; i < 10; ++i) add_pad(bare.pads, 100 + i, "H" + std::to_string(i), {8, 3});
  add_pad(bare.pads, 7, "HSSI_RX0", {65});
  auto io = bare.make();
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block(4);
  EXPECT_EQ(io->calculate_io_type_and_index(7, block_type), -1);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Illegal io!  pad: 10 - HSSI_RX0"});
}

// ---------------------------------------------------------------- build phase

// The die of a bare builder over 3 HIO, 2 VIO, 1 clock, 1 negative clock, 1 JTAG and one
// transceiver pad.
struct BUILT {
  // Member order matters: bare is declared before io, so it is constructed first and destroyed
  // last, and the pointers given to the builder stay valid for its whole life.
  BARE bare;
  std::unique_ptr<FABGEN3_GLEVOR_IO_BUILDER> io;
  ASMDB_DIE die{0, false, 0, 0, 0};
  BUILT() {
    add_pad(bare.pads, 10, "H0", {8, 3});
    add_pad(bare.pads, 11, "H1", {8, 3});
    add_pad(bare.pads, 12, "H2", {8, 4});
    add_pad(bare.pads, 20, "V0", {8, 1, 61});
    add_pad(bare.pads, 21, "V1", {8, 2, 10, 14});
    add_pad(bare.pads, 30, "CLK", {9, 63});
    add_pad(bare.pads, 31, "NCLK", {9});
    add_pad(bare.pads, 40, "TCK", {47});
    add_pad(bare.pads, 60, "RX", {65});
    io = bare.make();
    // The build runs inside this constructor, so line counts have to be set before a BUILT is
    // declared; setting them afterwards changes nothing in its die.
    io->build_io_groups(&die);
  }
  ASMDB_ARCH_GROUP_BASE* group(int t, int index, int b) const {
    // The finder takes a non-const die; the cast lets this const method use it for a plain lookup.
    return fabgen_find_arch_group_base(const_cast<ASMDB_DIE*>(&die), type(t), index, block(b));
  }
};

const char* kind_name(ASMDB_ARCH_GROUP_KIND kind) { return kind == ASMDB_ARCH_GROUP_KIND_STD ? "STD" : "DUMB"; }

// The groups in the order they are added (kind, type, index, block type, instances, the
// slot-0 mux's kind and size), then the default settings (position of the group, setting).
std::string census_of(const ASMDB_DIE& die) {
  std::ostringstream got;
  std::map<const ASMDB_ARCH_GROUP_BASE*, unsigned> position;
  for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die.get_arch_group(g);
    // Remembers the list position by pointer, so that a default setting can later be printed with
    // a stable number instead of an address.
    position[group] = g;
    ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std();
    // cast_to_std() gives null for a dumb group, and its count then stands in for the instances.
    const unsigned instances =
        std_group != nullptr ? std_group->get_num_instances() : group->cast_to_dumb()->get_count();
    got << kind_name(group->get_kind()) << " " << group->get_type() << " " << group->get_index() << " "
        << group->get_block_type() << " " << instances;
    // Mux (0, 0) belongs to the first instance, so it is read only when there is one; the groups
    // of a die without such pads have none.
    if (std_group != nullptr && instances > 0) {
      const ASMDB_MUX* mux = std_group->get_mux(0, 0);
      got << " mux " << mux->get_kind() << "/" << mux->get_size();
    }
    got << "\n";
  }
  for (const ASMDB_DEFAULT_GROUP* d : die.get_default_groups()) {
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
    // Defaults that are not mux settings are left out of the text.
    // CodeMapsAndDefaultsOfTheMappedGroups is stricter and fails on one.
    if (setting == nullptr) continue;
    // at() throws if a setting refers to a group that is not in the die's list, so a default on a
    // stray group fails the test.
    got << "default " << position.at(setting->get_group()) << " " << setting->get_setting() << "\n";
  }
  return got.str();
}

// Compares the whole log and the whole group list with stored text. Adding, moving or rewording a
// group, default or progress line in the builder therefore means updating the data files too.
TEST_F(GlevorIoTest, BuildCreatesTheGroupsAndDefaultsInOrderWithTheirLogLines) {
  fabgen_set_num_associated_lablines("HIOL", 10);
  fabgen_set_num_associated_lablines("VIO", 7);
  BUILT built;
  EXPECT_EQ(log(), read_file(std::string(FABGEN_TEST_DATA_DIR) + "/glevor_io/build_log.txt"));
  // The heading lines are part of the stored file, so they must match it character by character,
  // like the census text that follows them.
  EXPECT_EQ(
      "# The IO groups of a die with 3 HIO, 2 VIO, 1 clock and 1 negative clock pad, 10 HIO and 7 VIO\n"
      "# lines, in the order they are added: kind, type, index, block type, instances, and the\n"
      "# first instance's mux 0 (kind/size). Then the default settings: the group's position in\n"
      "# the list and the setting.\n" +
          census_of(built.die),
      read_file(std::string(FABGEN_TEST_DATA_DIR) + "/glevor_io/build_groups.txt"));
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(GlevorIoTest, LineGroupsAreThreeLinesEachAPartialOneCounting) {
  // The first-stage size is the line count divided by three, rounded up: 40 lines are 13 full
  // groups and one line over, so 14; 42 is exactly 14; 43 needs 15; and 7 needs 3.
  const std::pair<unsigned, unsigned> cases[] = {{40, 14}, {42, 14}, {43, 15}, {7, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    fabgen_set_num_associated_lablines("HIOL", c.first);
    fabgen_set_num_associated_lablines("VIO", c.first);
    BUILT built;
    for (const int b : {4, 5}) {
      ASMDB_ARCH_GROUP_STD* g = built.group(248, 1, b)->cast_to_std();
      EXPECT_EQ(g->get_mux(0, 0)->get_size(), c.second);
      // The selection mux holds one entry for each line, not for each group of three, so its size
      // is the unrounded count.
      EXPECT_EQ(mux_values(g->get_selection_mux(0)).size(), c.first);
    }
  }
  // No LAB lines: no first-stage mux; the host reports each empty mux and the build goes on.
  MSG_INTERNAL_ERROR::clear_reports();
  // VIO still has the 7 lines of the last loop case, so only the HIO groups lose their lines in
  // this build.
  fabgen_set_num_associated_lablines("HIOL", 0);
  BUILT built;
  EXPECT_EQ(built.group(248, 0, 4)->cast_to_std()->get_mux(0, 0)->get_size(), 0u);
  // Fixes the text of the reports but not their number; a report with any other text fails.
  for (const std::string& text : report_texts()) EXPECT_EQ(text, "size > 0");
}

TEST_F(GlevorIoTest, PiaInputMuxShapesOfHioAndVio) {
  fabgen_set_num_associated_lablines("HIOL", 7);
  fabgen_set_num_associated_lablines("VIO", 7);
  BUILT built;
  for (const int t : {248, 257, 256, 253, 255, 254, 258, 251, 252}) {
    SCOPED_TRACE(t);
    // Type 248 exists under more than one index and is looked up as 0 here; the other types in the
    // list are found under index -1.
    const int index = t == 248 ? 0 : -1;
    // Instance 2 is the last of the three HIO cells and instance 1 the last of the two VIO cells,
    // so the build has to shape the last cell too and not just the first.
    ASMDB_ARCH_GROUP_STD* hio = built.group(t, index, 4)->cast_to_std();
    ASSERT_NE(hio, nullptr);
    EXPECT_EQ(hio->get_mux(2, 0)->get_kind(), ASMDB_MUX_KIND_HETEROGENEOUS_ENCODED);
    EXPECT_EQ(hio->get_mux(2, 0)->get_size(), 3u);
    EXPECT_EQ(mux_values(hio->get_selection_mux(0)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(hio->get_mux(2, 1)->get_kind(), ASMDB_MUX_KIND_HETEROGENEOUS_ENCODED);
    EXPECT_EQ(hio->get_mux(2, 1)->get_size(), 2u);
    ASMDB_ARCH_GROUP_STD* vio = built.group(t, index, 5)->cast_to_std();
    ASSERT_NE(vio, nullptr);
    const auto* first = dynamic_cast<const ASMDB_MAPPED_SIMPLE_MUX*>(vio->get_mux(1, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_size(), 3u);
    // The mapped mux has to point at its own group's aux mux and not at a copy, so that codes
    // written there later are seen through it.
    EXPECT_EQ(first->get_aux_mux(), vio->get_aux_mux(0));
    EXPECT_EQ(mux_values(vio->get_aux_mux(0)), std::vector<int>(7, -1));
    EXPECT_EQ(mux_values(vio->get_selection_mux(0)), std::vector<int>(7, -1));
    EXPECT_EQ(vio->get_mux(1, 1)->get_kind(), ASMDB_MUX_KIND_ENCODED);
    EXPECT_EQ(vio->get_mux(1, 1)->get_size(), 2u);
  }
}

TEST_F(GlevorIoTest, CodeMapsAndDefaultsOfTheMappedGroups) {
  BUILT built;
  struct CASE {
    int type;
    int index;
    int block_type;
    std::vector<int> codes;
  };
  // The eight-entry tables swap the order of three bits: entry 1 (001) holds 4 (100) and entry 3
  // (011) holds 6 (110), while 2, 5 and 7 read the same both ways. Type 230 holds the first three
  // entries of that table. Type 312 has index 0 for block type 4 and index 1 for block type 5.
  const CASE cases[] = {
      {308, -1, 4, {0, -2, 3, 2}},
      {316, -1, 5, {0, 2, 3}},
      {501, -1, 4, {0, 1, 3}},
      {271, -1, 5, {0, 1, 3}},
      {502, -1, 5, {1, 1, 1, 3, 3, 0, 2}},
      {312, 0, 4, {0, 4, 2, 6, 1, 5, 3, 7}},
      {312, 1, 5, {0, 4, 2, 6, 1, 5, 3, 7}},
      {506, -1, 4, {0, 4, 2, 6, 1, 5, 3, 7}},
      {230, -1, 4, {0, 4, 2}},
      {231, -1, 4, {3, 0}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(mux_values(built.group(c.type, c.index, c.block_type)->cast_to_std()->get_aux_mux(0)), c.codes);
  }
  // Defaults by group: type and block type -> setting.
  std::map<std::pair<int, int>, int> defaults;
  for (const ASMDB_DEFAULT_GROUP* d : built.die.get_default_groups()) {
    const auto* s = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
    ASSERT_NE(s, nullptr);
    // The key leaves out the group index, so two defaults of the same type and block type would
    // share one entry and the later one would win.
    defaults[{s->get_group()->get_type(), s->get_group()->get_block_type()}] = s->get_setting();
  }
  // The comparison runs both ways: a default missing from the build fails it, and so does an extra
  // one. Block type 99 stands for the OCT blocks, which get defaults without having pads.
  const std::map<std::pair<int, int>, int> expected = {
      {{308, 4}, 0},  {{270, 4}, 0},  {{502, 4}, 1},   {{308, 5}, 0},   {{270, 5}, 0}, {{502, 5}, 1},
      {{250, 4}, 3},  {{230, 4}, 1},  {{231, 4}, 1},   {{303, 4}, 0},   {{250, 5}, 3}, {{303, 5}, 0},
      {{250, 59}, 3}, {{250, 60}, 3}, {{1036, 99}, 1}, {{1019, 99}, 0},
  };
  EXPECT_EQ(defaults, expected);
}

// Later code looks groups up by type, index and block type, so a die without pads must still hold
// the same list of groups, just with no instances in them. Both dies are built under the same line
// counts, which makes their lists comparable.
TEST_F(GlevorIoTest, ZeroPadsStillCreateEveryGroupWithoutInstances) {
  BARE bare;
  auto io = bare.make();
  ASMDB_DIE die{0, false, 0, 0, 0};
  io->build_io_groups(&die);
  BUILT built;
  ASSERT_EQ(die.get_num_arch_groups(), built.die.get_num_arch_groups());
  EXPECT_EQ(die.get_default_groups().size(), built.die.get_default_groups().size());
  for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die.get_arch_group(g);
    // These groups have three instances whatever the pad list holds, as the OCT tests check, so
    // they would fail the zero check below.
    if (group->get_block_type() == 99) continue;  // the OCT blocks are not pads
    const unsigned instances = group->cast_to_std() != nullptr ? group->cast_to_std()->get_num_instances()
                                                               : group->cast_to_dumb()->get_count();
    EXPECT_EQ(instances, 0u) << group->get_type();
  }
}

// ---------------------------------------------------------------- marks

// The flags a pad of the mark matrix may have, by bit of its mask.
const int MATRIX_FLAGS[] = {61, 62, 87, 10, 115, 14};
// Six flags give 64 masks. Bit i of a mask stands for MATRIX_FLAGS[i], so a flag added to the
// array doubles the pads and cells of the matrix test without further change.
constexpr unsigned NUM_MASKS = 1u << (sizeof(MATRIX_FLAGS) / sizeof(MATRIX_FLAGS[0]));

// The expected state of one cell. A value of -1 is a bit the build left alone; -3 and -5 are the
// two marks it writes.
struct MARKS {
  std::map<int, std::vector<int>> std_bits;  // type -> the cell's mux 0 values
  std::map<int, int> dumb_bits;              // type -> the cell's bit
};

// What the pad of a mask should carry after the build, by the rules of each group.
MARKS expected_marks(int block_type, unsigned mask) {
  const int U = -1;
  // Turns a flag number into its bit in the mask, going through the array so that its order can
  // change. A flag that is not in the matrix reads as missing.
  auto has = [mask](int flag) {
    for (unsigned b = 0; b < sizeof(MATRIX_FLAGS) / sizeof(MATRIX_FLAGS[0]); ++b)
      if (MATRIX_FLAGS[b] == flag) return (mask >> b & 1u) != 0;
    return false;
  };
  const bool feature = has(87);
  MARKS m;
  if (block_type == 4) {
    // An HIO pad keeps groups 230, 231 and 232 only with flag 115 and without flag 87. For mask 0
    // this gives {-5, -5, -5}, {-3, -3} and -3; with 115 alone they stay at -1, and adding 87
    // marks them again.
    const bool no_diff = feature || !has(115);
    m.std_bits[502] = {U, U};
    // Missing flag 61 costs bit 3 alone; the first three bits stay untouched on an HIO pad even
    // with flag 87.
    m.std_bits[250] = {U, U, U, has(61) ? U : -5};
    m.std_bits[230] = no_diff ? std::vector<int>{-5, -5, -5} : std::vector<int>{U, U, U};
    m.std_bits[231] = no_diff ? std::vector<int>{-3, -3} : std::vector<int>{U, U};
    m.std_bits[303] = {U, U};
    m.dumb_bits[249] = has(62) ? U : -3;
    m.dumb_bits[232] = no_diff ? -3 : U;
    m.dumb_bits[301] = U;
    m.dumb_bits[242] = U;
    m.dumb_bits[152] = U;
  } else {
    m.std_bits[502] = {U, feature ? -3 : U};
    // On a VIO pad flag 87 outranks 61: it marks all four bits, whether or not 61 is there.
    // Without 87 the rule is the one of the HIO pads.
    m.std_bits[250] = feature ? std::vector<int>{-5, -5, -5, -5} : std::vector<int>{U, U, U, has(61) ? U : -5};
    m.std_bits[303] = feature ? std::vector<int>{-3, -5} : std::vector<int>{U, U};
    // Flag 10 outranks flag 62: a pad with both gets -5 and not -1. Without 10, the missing 62
    // gives -3.
    m.dumb_bits[249] = has(10) ? -5 : (has(62) ? U : -3);
    m.dumb_bits[301] = feature ? -3 : U;
    m.dumb_bits[242] = feature ? -3 : U;
    m.dumb_bits[152] = feature ? -3 : U;
    // Group 149 is expected for VIO pads alone, and flag 14 is what keeps its bit unmarked.
    m.dumb_bits[149] = has(14) ? U : -3;
  }
  // The groups from here on carry no marks under any mask, for HIO and VIO alike; they are listed
  // so that a stray write to them is caught.
  m.std_bits[244] = std::vector<int>(8, U);
  m.std_bits[229] = {U, U};
  m.dumb_bits[302] = U;
  return m;
}

// Every mix of the matrix flags on a HIO and on a VIO pad; the pads are listed in falling gid
// order, so a cell index is a pad's list position and not its rank among the gids. The last
// pad of each kind has every flag valid and false: it is marked like the pad without flags.
TEST_F(GlevorIoTest, BuildMarksTheBitsEachPadLacksOverEveryFlagMix) {
  BARE bare;
  std::vector<int> all_flags(std::begin(MATRIX_FLAGS), std::end(MATRIX_FLAGS));
  for (const int b : {4, 5}) {
    const std::vector<int> kind = b == 4 ? std::vector<int>{8, 3} : std::vector<int>{8, 1};
    // The gid is the base minus the mask, so mask 0 is gid 1999 at cell 0 and mask 63 is gid 1936
    // at cell 63. Indexing by gid rank would turn the order round and give the cells the wrong
    // marks.
    const unsigned base = b == 4 ? 1999 : 2999;
    for (unsigned mask = 0; mask < NUM_MASKS; ++mask) {
      std::vector<int> set = kind;
      for (unsigned f = 0; f < all_flags.size(); ++f)
        if (mask >> f & 1u) set.push_back(all_flags[f]);
      add_pad(bare.pads, base - mask, "P" + std::to_string(base - mask), set);
    }
    // This pad comes after the 64 masks, so it is cell 64 of its kind, with gid 1935 or 2935.
    add_pad(bare.pads, base - NUM_MASKS, "CLEARED" + std::to_string(b), kind, all_flags);
  }
  add_pad(bare.pads, 30, "CLK", {9, 63, 87, 61});
  add_pad(bare.pads, 31, "NCLK", {9, 61});
  auto io = bare.make();
  ASMDB_DIE die{0, false, 0, 0, 0};
  io->build_io_groups(&die);
  // Stops here if the census or the build reported something, because hundreds of mark mismatches
  // would then hide the cause.
  ASSERT_TRUE(report_texts().empty());

  for (const int b : {4, 5}) {
    // The bound is inclusive because there are 65 cells; the last one is the pad with cleared
    // flags, which the next line compares as mask 0.
    for (unsigned cell = 0; cell <= NUM_MASKS; ++cell) {
      const unsigned mask = cell == NUM_MASKS ? 0 : cell;
      SCOPED_TRACE(std::to_string(b) + " cell " + std::to_string(cell));
      const MARKS want = expected_marks(b, mask);
      for (const auto& s : want.std_bits) {
        ASMDB_ARCH_GROUP_STD* g = fabgen_find_arch_group_std(&die, type(s.first), -1, block(b));
        ASSERT_NE(g, nullptr) << s.first;
        EXPECT_EQ(mux_values(g->get_mux(cell, 0)), s.second) << s.first;
      }
      for (const auto& d : want.dumb_bits) {
        ASMDB_ARCH_GROUP_DUMB* g = fabgen_find_arch_group_dumb(&die, type(d.first), -1, block(b));
        ASSERT_NE(g, nullptr) << d.first;
        EXPECT_EQ(g->get_bit_value(cell), d.second) << d.first;
      }
    }
  }
  // The clock pads: 250 of block type 60 loses bit 3 whatever its flags; 59 keeps everything.
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(&die, type(250), -1, block(59))->get_mux(0, 0)),
            (std::vector<int>{-1, -1, -1, -1}));
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(&die, type(250), -1, block(60))->get_mux(0, 0)),
            (std::vector<int>{-1, -1, -1, -5}));
  for (const int b : {59, 60})
    EXPECT_EQ(fabgen_find_arch_group_dumb(&die, type(242), -1, block(b))->get_bit_value(0), -1);
}

// A pad in both IO classes (an IO pad on no side) is walked in block type 5 like any VIO pad,
// and the cell configuration rows after the pin mode stay in block type 5.
TEST_F(GlevorIoTest, APadOfTwoClassesKeepsTheCellRowsInTheirBlockType) {
  BARE bare;
  add_pad(bare.pads, 20, "V0", {8, 1});
  // Flag 8 without a side flag puts the pad in both maps: it is VIO cell 1, after V0, and HIO cell
  // 0. Flag 87 gives it a mark that shows which of the two cells the walk wrote to.
  add_pad(bare.pads, 21, "BOTH", {8, 87});
  auto io = bare.make();
  ASMDB_DIE die{0, false, 0, 0, 0};
  io->build_io_groups(&die);
  for (const int t : {272, 505, 312, 506, 261, 262, 263}) {
    SCOPED_TRACE(t);
    const int index = t == 312 ? 1 : -1;
    ASMDB_ARCH_GROUP_BASE* vio = fabgen_find_arch_group_base(&die, type(t), index, block(5));
    ASSERT_NE(vio, nullptr);
    const unsigned instances =
        vio->cast_to_std() != nullptr ? vio->cast_to_std()->get_num_instances() : vio->cast_to_dumb()->get_count();
    EXPECT_EQ(instances, 2u);
    // Counts the rows of block type 4 by hand, since a finder would hide a duplicate. A row meant
    // for block type 5 but added under 4 would make this 2.
    unsigned in_hio = 0;
    for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* group = die.get_arch_group(g);
      in_hio += group->get_type() == t && group->get_index() == index && group->get_block_type() == 4 ? 1 : 0;
    }
    EXPECT_EQ(in_hio, 1u);
  }
  // Flag 87 marks bit 1 of VIO cell 1 with -3, while HIO cell 0 of the same pad keeps both bits at
  // -1.
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(&die, type(502), -1, block(5))->get_mux(1, 0)),
            (std::vector<int>{-1, -3}));
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(&die, type(502), -1, block(4))->get_mux(0, 0)),
            (std::vector<int>{-1, -1}));
}

// ---------------------------------------------------------------- transceiver interface step

// A family builder of no family.
struct OTHER_OWNER : FABGEN_UNIFIED_BUILDER {
  OTHER_OWNER() : FABGEN_UNIFIED_BUILDER(nullptr) {}
  // Stubs that make the type complete enough to create; the test uses it as an owner pointer and
  // calls neither of them.
  ASMDB_DIE* build_asmdb(const DEV_BASIC_INFO*) override { return nullptr; }
  void read_rba(FABGEN_RBA_FILE&, ASMDB_DIE*) override {}
};

struct OWNED {
  DEV_BASIC_INFO basic;
  DEV_STANDIN_DIE_INFO die_info;
  DEV_PAD_INFO pads;
  ASMDB_DIRT_INNER root{static_cast<ASMDB_DIRT_TYPE>(0)};
  // Declared last so that it is destroyed first, while the device data and pads it was given still
  // exist. It also holds the IO and transceiver builders the test reaches through it.
  std::unique_ptr<FABGEN3_GLEVOR_UNIFIED_BUILDER> owner;
  OWNED() {
    // The device data and the pad list have to be filled before the owner is made, as its
    // constructor receives them.
    basic.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(41));
    basic.set_device_enum(static_cast<DEV_DEVICE_ENUM>(297));
    basic.set_location_extent(DEV_LOCATION_X, 10);
    basic.set_location_extent(DEV_LOCATION_Y, 4);
    add_pad(pads, 10, "H0", {8, 3});
    owner = std::make_unique<FABGEN3_GLEVOR_UNIFIED_BUILDER>(&basic, &die_info, &pads, &root);
  }
};

// The IO build reaches the transceiver builder through its owner, and takes that step only if the
// owner is the GLEVOR family builder. Any other owner makes it skip the step without a report.
TEST_F(GlevorIoTest, TransceiverInterfaceStepRunsOnlyForTheGlevorFamilyBuilder) {
  fabgen_set_num_associated_lablines("HIOL", 43);  // 15 line groups; the step takes 14
  OWNED owned;
  // Borrowed from the owner, so it is valid only as long as owned is.
  FABGEN3_GLEVOR_HSSI_BUILDER* hssi = owned.owner->m_hssi_builder;
  ASMDB_DIE die{0, false, 0, 0, 0};
  owned.owner->m_io_builder->build_io_groups(&die);
  EXPECT_TRUE(hssi->interface_groups_built(&die));
  EXPECT_EQ(hssi->m_num_interface_lines, 14u);

  // The same pads under another owner: the step is left out, silently.
  MSG_INTERNAL_ERROR::clear_reports();
  OTHER_OWNER other;
  FABGEN3_GLEVOR_IO_BUILDER io(&owned.basic, &owned.die_info, &owned.pads, &owned.root, &other, nullptr);
  ASMDB_DIE other_die{0, false, 0, 0, 0};
  io.build_io_groups(&other_die);
  // The answer is kept per die: the second build leaves its own die without interface groups and
  // does not disturb the result for the first.
  EXPECT_FALSE(hssi->interface_groups_built(&other_die));
  EXPECT_TRUE(hssi->interface_groups_built(&die));
  EXPECT_TRUE(report_texts().empty());
}

}  // namespace

// ---------------------------------------------------------------- OCT calibration blocks

namespace {

// A GLEVOR IO builder of the device over OCT blocks (element 548): index 0 at (0,1) z 3,
// 1 at (0,1) z 2, 2 at (0,1) z 0, and a fourth, index 3, at (9,1) z 0, which the groups have no
// instance for. The die holds the IO groups (10 HIO lines).
struct OCT_RIG {
  DEV_BASIC_INFO basic;
  DEV_STANDIN_DIE_INFO die_info;
  DEV_PAD_INFO pads;
  ASMDB_DIRT_INNER root{static_cast<ASMDB_DIRT_TYPE>(0)};
  std::unique_ptr<FABGEN3_GLEVOR_IO_BUILDER> io;
  ASMDB_DIE die{0, false, 0, 0, 0};
  explicit OCT_RIG(int device = 297, bool with_oct_element = true) {
    // Ten lines give four first-stage muxes (three full groups of three and one line over), the
    // size the OCT tests rely on. This overrides a count set before the rig was made.
    fabgen_set_num_associated_lablines("HIOL", 10);
    basic.set_device_enum(static_cast<DEV_DEVICE_ENUM>(device));
    basic.set_location_extent(DEV_LOCATION_X, 10);
    basic.set_location_extent(DEV_LOCATION_Y, 4);
    if (with_oct_element) {
      const DEV_ELEMENT_ENUM oct = static_cast<DEV_ELEMENT_ENUM>(548);
      basic.add_element(oct);
      // The blocks are numbered in the order they are added and not by z, so the names that lead
      // to z 3, 2 and 0 give index 0, 1 and 2.
      die_info.add_instance(oct, {5480, 0, 1, 3, {}, {}});
      die_info.add_instance(oct, {5481, 0, 1, 2, {}, {}});
      die_info.add_instance(oct, {5482, 0, 1, 0, {}, {}});
      die_info.add_instance(oct, {5483, 9, 1, 0, {}, {}});
    }
    io = std::make_unique<FABGEN3_GLEVOR_IO_BUILDER>(&basic, &die_info, &pads, &root, nullptr, nullptr);
    // The pad list is empty, so the pad groups have no instances; the OCT groups get their three
    // all the same.
    io->build_io_groups(&die);
    // Drops whatever the setup reported, so the tests see just the reports of the call they make.
    MSG_INTERNAL_ERROR::clear_reports();
  }
  ASMDB_ARCH_GROUP_STD* std_group(int t) { return fabgen_find_arch_group_std(&die, type(t), -1, block(99)); }
  ASMDB_ARCH_GROUP_DUMB* dumb_group(int t) { return fabgen_find_arch_group_dumb(&die, type(t), -1, block(99)); }
  // Every bit of the OCT groups that holds the value, as "type:instance" or
  // "type:instance.slot.bit".
  std::vector<std::string> where(int value) {
    // Searches all OCT groups instead of the expected one, so a bit written to a wrong group or
    // block shows up as well. "1017:1.0.5" reads as type 1017, block 1, slot 0, bit 5.
    std::vector<std::string> out;
    for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* group = die.get_arch_group(g);
      if (group->get_block_type() != 99) continue;
      const std::string t = std::to_string(group->get_type());
      if (ASMDB_ARCH_GROUP_DUMB* d = group->cast_to_dumb()) {
        for (unsigned i = 0; i < d->get_count(); ++i)
          if (d->get_bit_value(i) == value) out.push_back(t + ":" + std::to_string(i));
        continue;
      }
      ASMDB_ARCH_GROUP_STD* s = group->cast_to_std();
      for (unsigned i = 0; i < s->get_num_instances(); ++i)
        for (unsigned slot = 0; slot < (t == "1023" || t == "1028" ? 2u : 1u); ++slot) {
          const ASMDB_MUX* mux = s->get_mux(i, slot);
          if (mux == nullptr) continue;
          const std::vector<int> values = mux_values(mux);
          for (unsigned b = 0; b < values.size(); ++b)
            if (values[b] == value)
              out.push_back(t + ":" + std::to_string(i) + "." + std::to_string(slot) + "." + std::to_string(b));
        }
    }
    return out;
  }
};

// A parser standing on one "$CFF" (or "$CRAM") line at (x, y) with the bit address.
std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> parser_on(OCT_RIG& rig, std::unique_ptr<FABGEN_RBA_FILE>& file,
                                                             int x, int y, int address, bool cff = true) {
  // The caller owns the file. Calling this again with the same pointer frees the earlier file, so
  // the tests turn to the new parser from then on.
  file = rba_text(std::string(cff ? "$CFF\n" : "$CRAM\n") + cram(cff ? "OCT_CFF" : "IH_LEIM_1", x, y, address, "A B"));
  return parser_at_first_line(*file, &rig.basic, &rig.die_info, cff);
}

}  // namespace

TEST_F(GlevorIoTest, OctGroupsOfThreeBlocksWithTheClockDividerCodes) {
  // These groups have one instance for each of the three blocks, though the device data lists a
  // fourth block; the count does not come from the device.
  OCT_RIG rig;
  const int calibration[] = {1016, 1014, 1010, 1037, 1017, 1036, 1019, 1043, 1038, 1018, 1039, 1040, 1041};
  for (const int t : calibration) {
    ASMDB_ARCH_GROUP_BASE* g = fabgen_find_arch_group_base(&rig.die, type(t), -1, block(99));
    ASSERT_NE(g, nullptr) << t;
    const unsigned instances =
        g->cast_to_std() != nullptr ? g->cast_to_std()->get_num_instances() : g->cast_to_dumb()->get_count();
    EXPECT_EQ(instances, 3u) << t;
  }
  // The table has 33 entries so that index 32 exists. Indexes 1, 4 and 32 carry the codes 0, 3 and
  // 2, and the other thirty stay at -2.
  std::vector<int> divider(33, -2);
  divider[1] = 0;
  divider[4] = 3;
  divider[32] = 2;
  EXPECT_EQ(mux_values(rig.std_group(1043)->get_aux_mux(0)), divider);
  EXPECT_EQ(rig.std_group(1043)->get_mux(2, 0)->get_size(), 2u);
  // Eight bits, one for each address digit 0 to 7, which is why RADDRUP8 is turned down in the
  // calibration test.
  EXPECT_EQ(rig.std_group(1017)->get_mux(2, 0)->get_size(), 8u);
  for (const int t : {1023, 1028}) {
    ASMDB_ARCH_GROUP_STD* g = rig.std_group(t);
    ASSERT_NE(g, nullptr);
    // The ten lines fall into four groups of three, the last one holding a single line, while the
    // selection mux still lists all ten.
    EXPECT_EQ(g->get_mux(2, 0)->get_size(), 4u);
    EXPECT_EQ(mux_values(g->get_selection_mux(0)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(g->get_mux(2, 1)->get_size(), 2u);
  }
}

TEST_F(GlevorIoTest, OctBlockOfALineByDeviceAndName) {
  struct CASE {
    int device;
    int x;
    const char* name;
    unsigned index;  // 4294967295: none
    std::vector<std::string> reports;
  };
  const std::string no_gid = "gid != DEV_ILLEGAL_GLOBAL_ID";
  // The name picks z and the parser gives x and y. "_B_" leads to z 3 (index 0), "_R_" to z 2
  // (index 1) and a name with neither to z 0 (index 2); on device 298 "_T_" leads to index 1.
  // Device 301 is reported and still gets the z 0 block. At x 9 the one block is index 3, which is
  // returned although the groups have no instance for it.
  const CASE cases[] = {
      {297, 0, "IO_B_R_OCTCLKUSR", 0, {}},  // "_B_" over "_R_"
      {297, 0, "IO_R_OCTCLKUSR", 1, {}},
      {297, 0, "IO_T_OCTCLKUSR", 2, {}},  // no "_T_" on 297
      {297, 0, "OCTCLKUSR", 2, {}},
      {298, 0, "IO_T_OCTCLKUSR", 1, {}},
      {300, 0, "IO_B_OCTCLKUSR", 0, {}},
      {303, 0, "IO_R_OCTCLKUSR", 1, {}},
      {301, 0, "IO_B_OCTCLKUSR", 2, {"unsupported family"}},
      {297, 9, "OCTCLKUSR", 3, {}},
      {297, 5, "OCTCLKUSR", 4294967295u, {no_gid}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.device) + " " + c.name);
    // The device is fixed when the rig is made, so each case needs a new one.
    OCT_RIG rig(c.device);
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&rig.basic, &rig.die_info, 0, 0, 0);
    parser.set_x(c.x);
    parser.set_y(1);
    EXPECT_EQ(rig.io->get_oct_archgroup_index(&parser, c.name), c.index);
    EXPECT_EQ(report_texts(), c.reports);
  }
  // Without element 548 in the device the lookup ends like one for an empty place: the same report
  // and the illegal index.
  OCT_RIG without(297, false);
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&without.basic, &without.die_info, 0, 0, 0);
  EXPECT_EQ(without.io->get_oct_archgroup_index(&parser, "OCTCLKUSR"), 4294967295u);
  EXPECT_EQ(report_texts(), std::vector<std::string>{no_gid});

  // OCTCLKUSR is looked for first, so a name holding both signals gives 0. A name with neither
  // gives 8, which the line handlers reject as an invalid signal.
  const std::pair<const char*, unsigned> ids[] = {
      {"OCTCLKUSR_T", 0}, {"OCTNCLRUSR_B", 1}, {"OCTNCLRUSR_OCTCLKUSR", 0}, {"ENOUT0", 8}};
  for (const auto& id : ids) EXPECT_EQ(without.io->calculate_leim_to_oct_mux_id(id.first), id.second) << id.first;
}

TEST_F(GlevorIoTest, OctCalibrationBitsLandInTheirGroups) {
  struct CASE {
    const char* bit_name;
    std::vector<std::string> written;  // where the address lands, on block 1
    bool unsupported;
  };
  // The digit after RADDRUP or RADDRDN is the bit number, accepted from 0 to 7. RCLKDIV and
  // RDIVSEL share group 1043 as bits 1 and 0. RSHIFTX shows that a name must match in full and not
  // just begin like RSHIFT.
  const CASE cases[] = {
      {"RDFTMUXSEL", {"1016:1"}, false},
      {"RPWRDN", {"1014:1"}, false},
      {"RTEST0", {"1010:1"}, false},
      {"RSHIFT", {"1037:1"}, false},
      {"ROCTDONE", {"1036:1"}, false},
      {"RCLRUSRINV", {"1019:1"}, false},
      {"ROCTUSR", {"1038:1"}, false},
      {"RSELLVREFUP", {"1039:1"}, false},
      {"RSELLVREFDN", {"1040:1"}, false},
      {"RSHIFTVREF", {"1041:1"}, false},
      {"RADDRUP5", {"1017:1.0.5"}, false},
      {"RADDRDN0", {"1018:1.0.0"}, false},
      {"RADDRUP7", {"1017:1.0.7"}, false},
      {"RADDRUP8", {}, true},
      {"RADDRDN12", {}, true},
      {"RCLKDIV", {"1043:1.0.1"}, false},
      {"RDIVSEL", {"1043:1.0.0"}, false},
      {"RSHIFTX", {}, true},
      {"RNOTHING", {}, true},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.bit_name);
    // A new rig for each case, so an address found below can only come from this call.
    OCT_RIG rig;
    std::unique_ptr<FABGEN_RBA_FILE> file;
    auto parser = parser_on(rig, file, 0, 1, 3071);
    rig.io->handle_cff_for_oct_calibration(parser.get(), &rig.die, "IO_R_OCT", c.bit_name);
    // Address 3071 serves as a tracer: comparing the full list of places that hold it proves the
    // expected write and the absence of others.
    EXPECT_EQ(rig.where(3071), c.written);
    EXPECT_EQ(report_texts(), c.unsupported ? std::vector<std::string>{"Unsupported OCT calibration CFF bit."}
                                            : std::vector<std::string>{});
  }
}

TEST_F(GlevorIoTest, OctCalibrationBitOfNoBlockWritesNothing) {
  struct CASE {
    int x;
    const char* bit_name;
    std::vector<std::string> reports;
  };
  // Two ways to have no block: at x 9 the lookup gives index 3 and the range check stops the
  // write, and at x 5 the lookup itself fails. With x 5 and an unknown name both reports come, the
  // lookup first, so the block is looked up before the bit name is judged.
  const CASE cases[] = {
      {9, "RPWRDN", {"oct_index >= 0 && static_cast<DWORD>(oct_index) < NUM_OCT_BLOCKS"}},
      {9, "RADDRUP3", {"oct_index >= 0 && static_cast<DWORD>(oct_index) < NUM_OCT_BLOCKS"}},
      {5, "RPWRDN", {"gid != DEV_ILLEGAL_GLOBAL_ID"}},
      {5, "RBAD", {"gid != DEV_ILLEGAL_GLOBAL_ID", "Unsupported OCT calibration CFF bit."}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + " " + c.bit_name);
    OCT_RIG rig;
    std::unique_ptr<FABGEN_RBA_FILE> file;
    auto parser = parser_on(rig, file, c.x, 1, 3072);
    rig.io->handle_cff_for_oct_calibration(parser.get(), &rig.die, "OCT", c.bit_name);
    EXPECT_TRUE(rig.where(3072).empty());
    EXPECT_EQ(report_texts(), c.reports);
  }
}

// The user clock of block 1: a first-stage line over LAB lines 1 and 4 (the middle node has
// none), then a 2A line (bit 0, no codes) and a 2B line (bit 1, the second-stage codes: the
// 2A line makes node 0 code 3, the 2B line node 2 code 0).
TEST_F(GlevorIoTest, OctInterfaceLinesSetTheStagesAndTheCodes) {
  OCT_RIG rig;
  FABGEN_MUX_INDEX_CACHE cache(3);
  FABGEN3_VESKA_RBA_LEIM_MAP map;
  // 0xFFFFFFFF marks a node without a line; it must be skipped and not used as an index.
  unsigned line_index[3] = {1, 0xFFFFFFFFu, 4};
  std::unique_ptr<FABGEN_RBA_FILE> file;
  auto parser = parser_on(rig, file, 0, 1, 3073, false);
  rig.io->handle_oct_ioim1(parser.get(), &rig.die, "IO_R_OCTCLKUSR", line_index, &cache, &map);
  ASMDB_ARCH_GROUP_STD* clock = rig.std_group(1023);
  EXPECT_EQ(mux_values(clock->get_mux(1, 0)), unset_but(4, {{0, 3073}}));
  auto* first = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(clock->get_mux(1, 0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(mux_values(first->get_mapping_mux()), unset_but(10, {{1, 1}, {4, 1}}));
  EXPECT_EQ(cache.get_num_indices(), 1u);

  // The two lines are joined through MXA_D, a destination of the 2A line and a source of the 2B
  // line.
  const std::string a_sources[] = {"MXA0", "MXA1"}, a_destinations[] = {"LEIM0", "MXA_D"},
                    a_polarities[] = {"BUF", "INV"};
  const std::string b_sources[] = {"MXA2", "MXA_D"}, b_destinations[] = {"LEIM0", "LEIM0"},
                    b_polarities[] = {"BUF", "BUF"};
  map.read_2A_line(0, a_sources, a_destinations, a_polarities);
  // Fetches the mux anew at each call. A mux of another type gives {-99}, so the comparison fails
  // cleanly instead of using a null pointer.
  auto second_codes = [clock] {
    auto* second = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(clock->get_mux(1, 1));
    return second != nullptr ? mux_values(second->get_mapping_mux()) : std::vector<int>{-99};
  };
  auto parser_2a = parser_on(rig, file, 0, 1, 3074, false);
  rig.io->handle_oct_ioim2(parser_2a.get(), &rig.die, "IO_R_OCTCLKUSR", 0, 0, &map);
  EXPECT_EQ(mux_values(clock->get_mux(1, 1)), unset_but(2, {{0, 3074}}));
  EXPECT_EQ(second_codes(), std::vector<int>(10, -1)) << "a 2A line writes no codes";
  map.read_2B_line(0, b_sources, b_destinations, b_polarities);
  auto parser_2b = parser_on(rig, file, 0, 1, 3075, false);
  rig.io->handle_oct_ioim2(parser_2b.get(), &rig.die, "IO_R_OCTCLKUSR", 1, 0, &map);
  EXPECT_EQ(mux_values(clock->get_mux(1, 1)), (std::vector<int>{3074, 3075}));
  EXPECT_EQ(second_codes(), unset_but(10, {{1, 3}, {4, 0}}));  // by node: 0 gives 3, 2 gives 0
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(rig.where(3073), std::vector<std::string>{"1023:1.0.0"}) << "the clear group is untouched";
}

TEST_F(GlevorIoTest, OctInterfaceLinesThatFindNoBlockWriteNothing) {
  struct CASE {
    const char* what;
    int x;
    const char* name;
    std::vector<std::string> reports;
  };
  // The signal name is judged before the block: the first case stands at x 0, where a block
  // exists, and still stops at the name. A failed lookup adds a report of its own, while an index
  // past the groups is stopped by the range check alone.
  const CASE cases[] = {
      {"no interface signal", 0, "IO_R_ENOUT", {"Invalid OCT interface signal name!"}},
      {"no block",
       5,
       "OCTNCLRUSR",
       {"gid != DEV_ILLEGAL_GLOBAL_ID", "Unable to determine location of OCT block from LEIM output name."}},
      {"a block past the groups",
       9,
       "OCTNCLRUSR",
       {"oct_index >= 0 && static_cast<DWORD>(oct_index) < NUM_OCT_BLOCKS"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    OCT_RIG rig;
    FABGEN_MUX_INDEX_CACHE cache(3);
    FABGEN3_VESKA_RBA_LEIM_MAP map;
    // All three nodes have valid lines, so the name or the place is the sole reason for the
    // failure.
    unsigned line_index[3] = {1, 2, 3};
    std::unique_ptr<FABGEN_RBA_FILE> file;
    auto parser = parser_on(rig, file, c.x, 1, 3076, false);
    rig.io->handle_oct_ioim1(parser.get(), &rig.die, c.name, line_index, &cache, &map);
    EXPECT_EQ(report_texts(), c.reports);
    MSG_INTERNAL_ERROR::clear_reports();
    rig.io->handle_oct_ioim2(parser.get(), &rig.die, c.name, 1, 0, &map);
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_TRUE(rig.where(3076).empty());
    // A rejected line must not use up a cache index, or later good lines would be moved to a
    // higher first-stage mux.
    EXPECT_EQ(cache.get_num_indices(), 0u);
  }
}

// A first-stage setting past the first stage (four muxes for ten lines) writes nothing; a
// line past the ten lines loses only its code.
TEST_F(GlevorIoTest, OctFirstStageOutOfRangeIsReportedAndNotWritten) {
  OCT_RIG rig;
  FABGEN_MUX_INDEX_CACHE cache(3);
  FABGEN3_VESKA_RBA_LEIM_MAP map;
  std::unique_ptr<FABGEN_RBA_FILE> file;
  auto parser = parser_on(rig, file, 0, 1, 3077, false);
  // Five different line sets get the cache indexes 0 to 4. The stage has four muxes, so index 4 is
  // the one that is reported.
  for (unsigned k = 0; k < 5; ++k) {
    unsigned line_index[3] = {k, 0xFFFFFFFFu, 0xFFFFFFFFu};
    rig.io->handle_oct_ioim1(parser.get(), &rig.die, "OCTCLKUSR", line_index, &cache, &map);
  }
  EXPECT_EQ(report_texts(), std::vector<std::string>{"mux_index < first_stage_mux->get_size()"});
  // The name has no side part, so the lines go to block 2.
  EXPECT_EQ(mux_values(rig.std_group(1023)->get_mux(2, 0)), (std::vector<int>{3077, 3077, 3077, 3077}));
  auto* first = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(rig.std_group(1023)->get_mux(2, 0));
  EXPECT_EQ(mux_values(first->get_mapping_mux()), unset_but(10, {{0, 1}, {1, 2}, {2, 4}, {3, 8}}));

  MSG_INTERNAL_ERROR::clear_reports();
  // A new cache starts again at index 0. The used one is already past the stage, and the range
  // check on the line would not be reached.
  FABGEN_MUX_INDEX_CACHE other(3);
  unsigned beyond[3] = {12, 5, 0xFFFFFFFFu};
  rig.io->handle_oct_ioim1(parser.get(), &rig.die, "OCTNCLRUSR", beyond, &other, &map);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"line_index < mapping_mux->get_size()"});
  auto* clear = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(rig.std_group(1028)->get_mux(2, 0));
  EXPECT_EQ(mux_values(clear->get_mapping_mux()), unset_but(10, {{5, 1}}));
}
