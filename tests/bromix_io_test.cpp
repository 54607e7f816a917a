// The BROMIX IO builder's pad model: family flags, construction (information-tree node,
// pad classes and census, pad-name map, OCT blocks), the pad table it writes, the pad
// lookups, the schematic port names, the mux index caches and the port-info cache.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bromix_io_rig.h"
#include "test_support.h"

using namespace bromix_io_rig;

namespace {

// Copies the builder's own map type into an ordered std::map, so that a result can be compared
// with a brace-written literal whatever order the builder's type iterates in.
std::map<unsigned, unsigned> plain(const FABGEN3_BROMIX_IO_BUILDER::PIN_INDEX_MAP& map) {
  return std::map<unsigned, unsigned>(map.begin(), map.end());
}
std::map<std::string, unsigned> plain(const FABGEN3_BROMIX_IO_BUILDER::PADNAME_GID_MAP& map) {
  return std::map<std::string, unsigned>(map.begin(), map.end());
}

// True for whatever stat finds under the name, a directory included; it says nothing about the
// content, which the tests read separately.
bool file_exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// The text the builder reports when the sum of the class counts differs from the number of pads.
// It is compared as a whole string, so it has to match the builder's condition character for
// character, spaces included.
const std::string CENSUS =
    "total_pads == num_hio + num_vio + num_clk + num_neg_clk + num_jtag + num_dedprog + num_hssi_input + "
    "num_hssi_output";

class BromixIoTest : public QUIET_HOST_TEST {
 protected:
  // Constructing a builder over a device writes the table to one fixed path, which the tests here
  // share. Removing it first keeps a table left by an earlier test from satisfying a later check.
  // The result of the removal is ignored because the file is often not there.
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::remove(PAD_TABLE.c_str());
  }
};

// ---------------------------------------------------------------- family flags

TEST_F(BromixIoTest, FamilyFlagsAndTheirClockPadClasses) {
  // A transceiver input pad that also looks like a clock pad and one like a negative clock
  // pad: on a MOLTA device with transceiver pads they are no clock pads.
  struct CASE {
    int family;
    int device;
    bool is_molta;
    bool has_hssi_pads;
    // Expected reports in the order they are raised: the family is judged before the pads are
    // counted, so "Unknown Family" comes ahead of the census.
    std::vector<std::string> reports;
  };
  // Families 7 and 47 set the MOLTA flag, and device 424 takes the transceiver pads away from
  // them. Without transceiver pads both pads count twice: 1 clock + 1 negative clock + 2
  // transceiver inputs = 4 against 2 pads, so the census reports. With them the clock classes stay
  // empty, 0 + 0 + 2 = 2, and nothing is reported. Family 12 is neither kind and behaves like 48
  // after its own report.
  const CASE cases[] = {
      {48, 500, false, false, {CENSUS}}, {7, 500, true, true, {}},
      {47, 500, true, true, {}},         {7, 424, true, false, {CENSUS}},
      {47, 424, true, false, {CENSUS}},  {12, 500, false, false, {"Unknown Family", CENSUS}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.device));
    MSG_INTERNAL_ERROR::clear_reports();
    BARE bare(c.family, c.device);
    // Booleans 9 and 58 make a clock pad, and 63 decides its polarity: set, the pad is a clock
    // pad, otherwise a negative clock pad. Boolean 65 makes both of them transceiver inputs as
    // well.
    bare.pad({10, "HSSI_P", {9, 58, 63, 65}, {}, {}});
    bare.pad({11, "HSSI_N", {9, 58, 65}, {}, {}});
    auto io = bare.make();
    EXPECT_EQ(io->m_is_molta, c.is_molta);
    EXPECT_EQ(io->m_has_hssi_pads, c.has_hssi_pads);
    using PINS = std::map<unsigned, unsigned>;
    const bool clock_pads = !c.has_hssi_pads;
    const PINS clk = clock_pads ? PINS{{10, 0}} : PINS{};
    const PINS neg_clk = clock_pads ? PINS{{11, 0}} : PINS{};
    EXPECT_EQ(plain(io->m_gid_to_clk_index_map), clk);
    EXPECT_EQ(plain(io->m_gid_to_neg_clk_index_map), neg_clk);
    EXPECT_EQ(report_texts(), c.reports);
  }
}

TEST_F(BromixIoTest, DefaultConstructedBuilderIsEmptyAndWritesNothing) {
  {
    // The inner scope ends the builder's life before the checks below, so the empty report list
    // and the absent table cover the destructor as well as the constructor.
    FABGEN3_BROMIX_IO_BUILDER io;
    EXPECT_EQ(io.m_basic_info, nullptr);
    EXPECT_EQ(io.m_die_info, nullptr);
    EXPECT_EQ(io.m_pad_info, nullptr);
    EXPECT_EQ(io.m_dirt, nullptr);
    EXPECT_EQ(io.m_rba_coord_map, nullptr);
    EXPECT_EQ(io.m_addr_map, nullptr);
    EXPECT_EQ(io.m_unified_builder, nullptr);
    EXPECT_TRUE(io.m_gid_to_hio_index_map.empty() && io.m_gid_to_dedprog_index_map.empty());
    EXPECT_TRUE(io.m_padname_gid_map.empty() && io.m_port_info_map.empty());
    EXPECT_TRUE(io.m_oct_index_to_x_map.empty() && io.m_oct_logic_io_bank_names.empty());
    EXPECT_EQ(io.m_num_octs, 0u);
    EXPECT_EQ(io.m_num_oct_logic_blocks, 0u);
    EXPECT_FALSE(io.m_is_molta);
    EXPECT_FALSE(io.m_has_hssi_pads);
  }
  EXPECT_TRUE(report_texts().empty());
  EXPECT_FALSE(file_exists(PAD_TABLE));
}

// ---------------------------------------------------------------- construction

TEST_F(BromixIoTest, PadNodeIsFoundOrCreatedOnce) {
  const ASMDB_DIRT_TYPE pad_node = static_cast<ASMDB_DIRT_TYPE>(23);
  {
    BARE bare;
    auto io = bare.make();
    // The root starts without children, so a length of 1 shows that the builder added the pad node
    // and nothing else.
    ASSERT_EQ(bare.root.get_length(), 1u);
    EXPECT_NE(bare.root.get_child(pad_node), nullptr);
    EXPECT_NE(bare.root.get_child(pad_node)->get_inner(), nullptr);
  }
  {
    BARE bare;
    auto* present = new ASMDB_DIRT_INNER(pad_node);
    bare.root.add_child(present);
    auto io = bare.make();
    EXPECT_EQ(bare.root.get_length(), 1u);
    // The pointer comparison shows that the node already there was kept. The length alone would
    // not tell it from a replacement.
    EXPECT_EQ(bare.root.get_child(pad_node), present);
    // A second IO builder over the same tree finds it too.
    auto again = bare.make();
    EXPECT_EQ(bare.root.get_length(), 1u);
  }
  EXPECT_TRUE(report_texts().empty());
}

// A null information tree costs two reports, but it must not stop the construction: the pad
// classes and the name map are filled as usual. The device's own root is not handed over here, so
// it has to stay empty.
TEST_F(BromixIoTest, WithoutTreeTheNodeIsNotSoughtAndThePadsAreStillSorted) {
  BARE bare;
  bare.pad({10, "H0", {8, 3}, {}, {}});
  bare.pad({20, "V0", {8, 1}, {}, {}});
  auto io = bare.make(nullptr, &bare.owner);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"m_dirt != NULL", "dirt != NULL"}));
  EXPECT_EQ(plain(io->m_gid_to_hio_index_map), (std::map<unsigned, unsigned>{{10, 0}}));
  EXPECT_EQ(plain(io->m_gid_to_vio_index_map), (std::map<unsigned, unsigned>{{20, 0}}));
  EXPECT_EQ(plain(io->m_padname_gid_map), (std::map<std::string, unsigned>{{"H0", 10}, {"V0", 20}}));
  EXPECT_EQ(bare.root.get_length(), 0u);
}

TEST_F(BromixIoTest, MissingOwnerAndLocationAreReportedInOrder) {
  BARE bare;
  // A default description has neither the X location nor the OCT element, so one construction runs
  // into each missing item: owner, family, location, tree and OCT element.
  DEV_BASIC_INFO no_x;  // no description of X, family 0
  FABGEN3_BROMIX_IO_BUILDER io(&no_x, &bare.die_info, &bare.pads, nullptr, nullptr, nullptr, nullptr);
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
    EXPECT_TRUE(r.path == IO_PATH || r.path == OCT_PATH) << r.path;
  // The order of the texts is the order of the construction steps: owner, family, X extent, tree,
  // and the OCT blocks last. Moving a step in the constructor changes this list even when each
  // check stays the same.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"m_unified_builder != NULL", "Unknown Family", "loc_desc != NULL",
                                                      "m_dirt != NULL", "dirt != NULL", "elem_desc != NULL"}));
}

// A pin index counts within its class in the order the pads were added, not over the whole list:
// V1 is the sixth pad and still gets VIO index 1. Boolean 8 marks an IO pad, which 3 or 4 puts
// into HIO and 1 or 2 into VIO; 47 is JTAG and 55 dedicated programming. The ten pads add up as 2
// + 2 + 1 + 1 + 1 + 1 + 1 + 1, so the census is silent.
TEST_F(BromixIoTest, EveryPadClassWithItsPinIndices) {
  BARE bare;
  bare.pad({10, "H0", {8, 3}, {}, {}});
  bare.pad({20, "V0", {8, 1}, {}, {}});
  bare.pad({11, "H1", {8, 4}, {}, {}});
  bare.pad({30, "C0", {9, 58, 63}, {}, {}});
  bare.pad({31, "N0", {9, 58}, {}, {}});
  bare.pad({21, "V1", {8, 2}, {}, {}});
  bare.pad({40, "TCK", {47}, {}, {}});
  bare.pad({50, "DATA0", {55}, {}, {}});
  bare.pad({60, "RX0", {65}, {}, {}});
  bare.pad({61, "TX0", {66}, {}, {}});
  auto io = bare.make();
  EXPECT_EQ(plain(io->m_gid_to_hio_index_map), (std::map<unsigned, unsigned>{{10, 0}, {11, 1}}));
  EXPECT_EQ(plain(io->m_gid_to_vio_index_map), (std::map<unsigned, unsigned>{{20, 0}, {21, 1}}));
  EXPECT_EQ(plain(io->m_gid_to_clk_index_map), (std::map<unsigned, unsigned>{{30, 0}}));
  EXPECT_EQ(plain(io->m_gid_to_neg_clk_index_map), (std::map<unsigned, unsigned>{{31, 0}}));
  EXPECT_EQ(plain(io->m_gid_to_jtag_index_map), (std::map<unsigned, unsigned>{{40, 0}}));
  EXPECT_EQ(plain(io->m_gid_to_dedprog_index_map), (std::map<unsigned, unsigned>{{50, 0}}));
  EXPECT_EQ(io->m_padname_gid_map.size(), 10u) << "transceiver pads are named too";
  EXPECT_TRUE(report_texts().empty()) << "the transceiver pads complete the census";
}

TEST_F(BromixIoTest, CensusComparesTotalsOnly) {
  struct CASE {
    const char* what;
    std::vector<std::vector<int>> odd_pads;
    bool reported;
  };
  // Each case adds to pad A, which counts once as HIO. An IO pad on no side gives 2 HIO + 1 VIO =
  // 3 against 2 pads, a pad without a class 1 against 2. Together they give 3 against 3, so the
  // two errors hide each other. The clock pad gives 1 HIO + 1 clock + 1 transceiver input = 3
  // against 2, since family 48 has no transceiver pads that would keep it out of the clock class.
  const CASE cases[] = {
      {"a pad in two classes (IO pad on no side: HIO and VIO)", {{8}}, true},
      {"a pad in no class", {{}}, true},
      {"one in two and one in none cancel out", {{8}, {}}, false},
      {"a clock pad that is a transceiver input pad too", {{9, 58, 63, 65}}, true},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    MSG_INTERNAL_ERROR::clear_reports();
    BARE bare;
    bare.pad({10, "A", {8, 3}, {}, {}});
    // Numbering starts behind pad A's 10, and the number goes into the name, so that each pad gets
    // its own entry in the name map and the size check below holds.
    unsigned gid = 11;
    for (const auto& booleans : c.odd_pads) {
      bare.pad({gid, "ODD" + std::to_string(gid), booleans, {}, {}});
      ++gid;
    }
    auto io = bare.make();
    EXPECT_EQ(report_texts(), c.reported ? std::vector<std::string>{CENSUS} : std::vector<std::string>{});
    EXPECT_EQ(io->m_padname_gid_map.size(), 1 + c.odd_pads.size()) << "the construction completes";
  }
  MSG_INTERNAL_ERROR::clear_reports();
  BARE empty;
  auto io = empty.make();
  EXPECT_TRUE(report_texts().empty()) << "no pads, no classes";
  EXPECT_TRUE(io->m_padname_gid_map.empty());
}

// A high-speed side clock pad is entered twice: under its name and under a key made of "P",
// integer 33, string 7 and a side letter. Pad 517 with 3, "A1" and left gives "P3B0L", because the
// suffix "A1", and only that exact text, is turned into "B0". The key needs boolean 70 and a name
// beginning with upper-case "CLK". Left is tested before right, and a pad on neither side keeps a
// key without a letter and is reported.
TEST_F(BromixIoTest, PadNameMapWithTheSideClockKeys) {
  struct CASE {
    const char* what;
    PAD_SPEC pad;
    std::map<std::string, unsigned> names;
    bool reported;
  };
  // Booleans: 70 high-speed side clock pad, 3 left, 4 right; int 33 the key's number, string
  // 7 its suffix.
  const CASE cases[] = {
      {"left, suffix A1 becomes B0",
       {517, "CLK12", {70, 3}, {{33, 3}}, {{7, "A1"}}},
       {{"P3B0L", 517}, {"CLK12", 517}},
       false},
      {"right", {880, "CLKIN_7", {70, 4}, {{33, 14}}, {{7, "B1"}}}, {{"P14B1R", 880}, {"CLKIN_7", 880}}, false},
      {"left before right", {881, "CLK2", {70, 3, 4}, {{33, 1}}, {{7, "A0"}}}, {{"P1A0L", 881}, {"CLK2", 881}}, false},
      {"A10 stays", {882, "CLK3", {70, 4}, {{33, 2}}, {{7, "A10"}}}, {{"P2A10R", 882}, {"CLK3", 882}}, false},
      {"negative number", {883, "CLK4", {70, 3}, {{33, -2}}, {{7, "B0"}}}, {{"P-2B0L", 883}, {"CLK4", 883}}, false},
      {"on no side", {884, "CLK5", {70}, {{33, 6}}, {{7, "B1"}}}, {{"P6B1", 884}, {"CLK5", 884}}, true},
      {"plain pad", {885, "DIO_21", {8, 3}, {}, {}}, {{"DIO_21", 885}}, false},
      {"lower-case clk", {886, "clk6", {70, 3}, {{33, 1}}, {{7, "A0"}}}, {{"clk6", 886}}, false},
      {"70 not valid", {887, "CLK7", {3}, {{33, 1}}, {{7, "A0"}}}, {{"CLK7", 887}}, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    MSG_INTERNAL_ERROR::clear_reports();
    BARE bare;
    bare.pad(c.pad);
    auto io = bare.make();
    EXPECT_EQ(plain(io->m_padname_gid_map), c.names);
    // The census is filtered out because these clock pads carry no class boolean and would trip it
    // in nearly every case, which has nothing to do with the names under test.
    const std::vector<std::string> side = {"How do you have a high speed SIDE clk pin that's not on the SIDE?!!!"};
    EXPECT_EQ(report_texts_except({CENSUS}), c.reported ? side : std::vector<std::string>{});
  }
  // Boolean 70 valid but clear: the name alone.
  MSG_INTERNAL_ERROR::clear_reports();
  BARE bare;
  // Built by hand because add_pad can only set booleans to true, while this case needs boolean 70
  // present with the value false. Left and the CLK name are given, so the false flag is among the
  // things that keep the key out.
  DEV_PAD* pad = new DEV_PAD;
  pad->set_global_id(900);
  pad->set_int_data(static_cast<DEV_PAD_INT_DATA_ENUM>(0), 900);
  pad->set_string_data(static_cast<DEV_PAD_STRING_DATA_ENUM>(5), "CLK9");
  pad->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(70), false);
  pad->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(3), true);
  bare.pads.add_pad(pad);
  auto io = bare.make();
  EXPECT_EQ(plain(io->m_padname_gid_map), (std::map<std::string, unsigned>{{"CLK9", 900}}));
}

// The name map keeps the last pad entered under a name, whether that name is a pad's own or a
// derived key. CLKA with number 1, suffix B0 and left first claims "P1B0L" for 12, then the pad
// really called P1B0L takes it over for 13, while "CLKA" itself still leads to 12.
TEST_F(BromixIoTest, LaterPadsWinAndAnIllegalGidIsKept) {
  BARE bare;
  bare.pad({10, "SAME", {8, 3}, {}, {}});
  bare.pad({11, "SAME", {8, 3}, {}, {}});
  bare.pad({12, "CLKA", {70, 3}, {{33, 1}}, {{7, "B0"}}});
  bare.pad({13, "P1B0L", {8, 3}, {}, {}});  // named like the key of the pad before
  DEV_PAD* illegal = new DEV_PAD;           // gid 4294967295 and item 0 -1
  illegal->set_int_data(static_cast<DEV_PAD_INT_DATA_ENUM>(0), -1);
  illegal->set_string_data(static_cast<DEV_PAD_STRING_DATA_ENUM>(5), "NOGID");
  illegal->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(47), true);
  bare.pads.add_pad(illegal);
  auto io = bare.make();
  // The illegal number is reported, yet the pad still goes into the map, so a lookup by name can
  // hand back 4294967295 and callers must be ready for it.
  EXPECT_EQ(report_texts_except({CENSUS}), std::vector<std::string>{"pad_gid != DEV_ILLEGAL_GLOBAL_ID"});
  EXPECT_EQ(io->m_padname_gid_map.at("SAME"), 11u);
  EXPECT_EQ(io->m_padname_gid_map.at("P1B0L"), 13u);
  EXPECT_EQ(io->m_padname_gid_map.at("CLKA"), 12u);
  EXPECT_EQ(io->m_padname_gid_map.at("NOGID"), 4294967295u);
}

// An OCT block's index is its place in the instance order of element 548. X and Y are kept in two
// maps keyed by that index, so blocks 1 and 2 stay apart although both stand at (9, 6) and differ
// only in Z.
TEST_F(BromixIoTest, OctBlocksByIndex) {
  BARE bare;
  bare.site(548, 7000, 0, 3, 1);
  bare.site(548, 7001, 9, 6, 2);
  bare.site(548, 7002, 9, 6, 3);
  auto io = bare.make();
  EXPECT_EQ(io->m_num_octs, 3u);
  EXPECT_EQ(plain(io->m_oct_index_to_x_map), (std::map<unsigned, unsigned>{{0, 0}, {1, 9}, {2, 9}}));
  EXPECT_EQ(plain(io->m_oct_index_to_y_map), (std::map<unsigned, unsigned>{{0, 3}, {1, 6}, {2, 6}}));
  EXPECT_TRUE(report_texts().empty());

  // Described without instances: none, silently.
  BARE none;
  none.basic.add_element(element(548));
  auto io_none = none.make();
  EXPECT_EQ(io_none->m_num_octs, 0u);
  EXPECT_TRUE(io_none->m_oct_index_to_x_map.empty() && io_none->m_oct_index_to_y_map.empty());
  EXPECT_TRUE(report_texts().empty());

  // Not described: reported, none.
  BARE undescribed(48, 500, false);
  auto io_undescribed = undescribed.make();
  EXPECT_EQ(io_undescribed->m_num_octs, 0u);
  // An assertion, not an expectation, because the next line reads the first report and would run
  // past an empty list.
  ASSERT_EQ(report_texts(), std::vector<std::string>{"elem_desc != NULL"});
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, OCT_PATH);
}

// ---------------------------------------------------------------- pad table

TEST_F(BromixIoTest, PadTableLinesOfEveryCategory) {
  BARE bare;
  bare.pad({100, "IOPAD_X0Y31N2", {8, 3}, {}, {{1, "K7"}}});
  bare.pad({200, "V0", {8, 1}, {}, {}});  // no string 1: an empty field
  bare.pad({300, "CLK0", {9, 58, 63}, {}, {{1, "C1"}}});
  bare.pad({301, "CLK0N", {9, 58}, {}, {{1, "C2"}}});
  bare.pad({400, "TCK", {47}, {}, {{1, "J1"}}});
  bare.pad({500, "DATA0", {55}, {}, {{1, "P1"}}});  // dedicated programming: in no category
  bare.pad({101, "IO_B", {8, 3}, {}, {{1, "K8"}}});
  bare.site(602, 100, 0, 31, 2);
  // A site whose number belongs to no pad still takes a line, with NO_PAD fields and -1 as the
  // pad's position. The line numbers therefore follow the sites and not the pads.
  bare.site(602, 6000, 0, 32, 0);  // no pad
  bare.site(602, 200, 4, -1, 0, 5);
  bare.site(602, 300, 0, 5, 0);  // coordinate 17 not given: 0, not the site before's 5
  bare.site(602, 301, 0, 5, 1);
  bare.site(602, 400, 1, 1, 0);
  bare.site(602, 500, 2, 1, 0);
  bare.site(602, 101, -3, 2, 7, -4);
  auto io = bare.make();
  // The fields are the site's number, X, Y, coordinate 17, Z, the pad's string 1, its position in
  // the pad list, its name, its class and its index within the class, then an empty last field.
  // IO_B is the last site and pad 6 of the list, but the second HIO pad, hence "6" and later "1".
  // DATA0 has a class in the builder's maps, yet the table prints UNKNOWN for it.
  EXPECT_EQ(read_file(PAD_TABLE),
            "0\t0\t31\t0\t2\tK7\t0\tIOPAD_X0Y31N2\tHIO\t0\t\n"
            "1\t0\t32\t0\t0\tNO_PAD\t-1\tNO_PAD\tN/A\t0\t\n"
            "2\t4\t-1\t5\t0\t\t1\tV0\tVIO\t0\t\n"
            "3\t0\t5\t0\t0\tC1\t2\tCLK0\tDEDICATED_CLOCK\t0\t\n"
            "4\t0\t5\t0\t1\tC2\t3\tCLK0N\tDEDICATED_NEGATIVE_CLOCK\t0\t\n"
            "5\t1\t1\t0\t0\tJ1\t4\tTCK\tJTAG\t0\t\n"
            "6\t2\t1\t0\t0\tP1\t5\tDATA0\tUNKNOWN\t0\t\n"
            "7\t-3\t2\t-4\t7\tK8\t6\tIO_B\tHIO\t1\t\n");
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixIoTest, PadTableIsReplacedAndMayBeEmpty) {
  {
    // The stream lives in its own scope so that the old text is flushed and the file closed before
    // the builder opens it. The exact comparison below then shows that the table is overwritten
    // and not appended to.
    std::ofstream old(PAD_TABLE);
    old << "an earlier table\n";
  }
  BARE bare;
  bare.pad({100, "P", {8, 3}, {}, {{1, "K"}}});
  bare.site(602, 100, 1, 2, 3);
  auto io = bare.make();
  EXPECT_EQ(read_file(PAD_TABLE), "0\t1\t2\t0\t3\tK\t0\tP\tHIO\t0\t\n");

  // Pad sites described without instances, or not described at all: an empty file.
  BARE no_sites;
  no_sites.basic.add_element(element(602));
  auto io_no_sites = no_sites.make();
  EXPECT_TRUE(file_exists(PAD_TABLE));
  EXPECT_EQ(read_file(PAD_TABLE), "");

  {
    // The table is already empty from the step before, so it is filled again. Otherwise a builder
    // that left the file alone would pass as well.
    std::ofstream old(PAD_TABLE);
    old << "an earlier table\n";
  }
  BARE undescribed;
  auto io_undescribed = undescribed.make();
  EXPECT_EQ(read_file(PAD_TABLE), "");
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixIoTest, PadTableThatCannotBeWrittenIsSkipped) {
  // A directory under the table's name makes opening the file for writing fail whatever rights the
  // test runs with, which permission bits would not do for a superuser. The construction has to go
  // on in silence, pad classes included.
  ASSERT_EQ(mkdir(PAD_TABLE.c_str(), 0755), 0);  // a directory of that name
  BARE bare;
  bare.pad({100, "P", {8, 3}, {}, {}});
  bare.site(602, 100, 1, 2, 3);
  auto io = bare.make();
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(plain(io->m_gid_to_hio_index_map), (std::map<unsigned, unsigned>{{100, 0}}));
  // Frees the name for later tests. That rmdir succeeds also shows that nothing was put into the
  // directory.
  EXPECT_EQ(rmdir(PAD_TABLE.c_str()), 0);
}

TEST_F(BromixIoTest, DeviceDescriptionGivesCoordinate17) {
  // The family builder constructs its IO builder itself, so creating the rig is enough to write
  // the table read on the next line.
  FAMILY family;
  const std::string table = read_file(PAD_TABLE);
  // The fourth field, 1, is the coordinate 17 given in the device description. It sits between Y
  // (2) and Z (0).
  EXPECT_NE(table.find("0\t0\t2\t1\t0\tK1\t0\tIO_L2A0\tHIO\t0\t\n"), std::string::npos) << table;
  EXPECT_NE(table.find("7\t9\t5\t0\t0\tNO_PAD\t-1\tNO_PAD\tN/A\t0\t\n"), std::string::npos) << table;

  struct CASE {
    const char* loc;
    const char* error;
  };
  // The loader refuses the keys 13, 14 and 15 in "loc" and keys from 32 on, a value that is no
  // integer, and a "loc" that is no object. Each message carries the path down to the faulty
  // entry, so the texts depend on the nesting of the JSON built below.
  const CASE faults[] = {
      {"{ \"14\": 1 }",
       "d.json: /elements/602/instances/0/loc/14: expected a location number below 32 other than "
       "13, 14 and 15 as the key"},
      {"{ \"32\": 1 }",
       "d.json: /elements/602/instances/0/loc/32: expected a location number below 32 other than "
       "13, 14 and 15 as the key"},
      {"{ \"17\": \"a\" }", "d.json: /elements/602/instances/0/loc/17: expected an integer"},
      {"[]", "d.json: /elements/602/instances/0/loc: expected an object"},
  };
  for (const CASE& c : faults) {
    SCOPED_TRACE(c.loc);
    FABGEN_DEVICE device;
    std::string error;
    const std::string text = std::string(
                                 "{ \"family\": 48, \"device\": 1, \"elements\": { \"602\": { \"instances\": [ "
                                 "{ \"gid\": 1, \"x\": 0, \"y\": 0, \"loc\": ") +
                             c.loc + " } ] } } }";
    EXPECT_FALSE(fabgen_load_device_text(text, "d.json", device, error));
    EXPECT_EQ(error, c.error);
  }
}

// ---------------------------------------------------------------- lookups

TEST_F(BromixIoTest, IoTypeAndIndexSearchesTheClassesInOrder) {
  BARE bare;
  bare.pad({10, "H0", {8, 3}, {}, {}});
  bare.pad({11, "H1", {8, 3}, {}, {}});
  // This pad sits in two classes. It is VIO pad 0 and also uses up JTAG index 0, which is why TCK
  // answers index 1 below. The lookup of 20 still gives block type 5, since VIO is searched before
  // JTAG.
  bare.pad({20, "V0", {8, 1, 47}, {}, {}});  // also a JTAG pad
  bare.pad({30, "C0", {9, 58, 63}, {}, {}});
  bare.pad({31, "N0", {9, 58}, {}, {}});
  bare.pad({40, "TCK", {47}, {}, {}});
  bare.pad({50, "DATA0", {55}, {}, {}});
  auto io = bare.make();
  struct CASE {
    unsigned gid;
    int index;
    int block_type;
    bool reported;
  };
  // An unknown number and the illegal number both answer index -1 and block type 0, but only the
  // unknown one is reported, so a caller holding no pad can ask without noise.
  const CASE cases[] = {
      {10, 0, 4, false}, {11, 1, 4, false}, {20, 0, 5, false},  {30, 0, 59, false},          {31, 0, 60, false},
      {40, 1, 8, false}, {50, 0, 3, false}, {999, -1, 0, true}, {4294967295u, -1, 0, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.gid);
    MSG_INTERNAL_ERROR::clear_reports();
    // 77 is none of the expected answers, so a lookup that left the block type untouched would
    // show up, on the failing paths too.
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block(77);
    EXPECT_EQ(io->calculate_io_type_and_index(c.gid, block_type), c.index);
    EXPECT_EQ(block_type, block(c.block_type));
    EXPECT_EQ(report_texts(), c.reported ? std::vector<std::string>{"Illegal io"} : std::vector<std::string>{});
  }
}

// Integer 8 is the partner's position in the pad list, counted from 0, and not its number. Pad 10
// holds 2, which is the third pad, V0, so the answer is V0's pin index 0 and block type 5, not
// those of pad 10 itself.
TEST_F(BromixIoTest, LvdsIndexIsThePartnersPinAndBlockType) {
  BARE bare;
  bare.pad({10, "H0", {8, 3}, {{8, 2}}, {}});  // partner: pad 2, a VIO pad
  bare.pad({11, "H1", {8, 3}, {}, {}});        // no partner
  bare.pad({12, "V0", {8, 1}, {}, {}});
  bare.pad({13, "V1", {8, 1}, {{8, 4}}, {}});  // partner: a JTAG pad
  bare.pad({14, "TCK", {47}, {}, {}});
  bare.pad({15, "H2", {8, 3}, {{8, 99}}, {}});  // partner id outside the list
  bare.pad({16, "C0", {9, 58, 63}, {{8, 7}}, {}});
  bare.pad({17, "N0", {9, 58}, {{8, 6}}, {}});
  auto io = bare.make();
  struct CASE {
    unsigned gid;
    int index;
    int block_type;
    bool reported;
  };
  // Only IO and clock partners are accepted here. Pad 13 points at position 4, the JTAG pad, and
  // is reported, although the plain lookup would find that pad. No partner, a position outside the
  // list and an unknown number give -1 without a report. The clock pads 16 and 17 point at each
  // other, so each answers with the other's polarity, 60 and 59.
  const CASE cases[] = {
      {10, 0, 5, false},  {11, -1, 0, false}, {13, -1, 0, true},   {15, -1, 0, false},
      {16, 0, 60, false}, {17, 0, 59, false}, {999, -1, 0, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.gid);
    MSG_INTERNAL_ERROR::clear_reports();
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block(77);
    EXPECT_EQ(io->calculate_lvds_index(c.gid, block_type), c.index);
    EXPECT_EQ(block_type, block(c.block_type));
    EXPECT_EQ(report_texts(), c.reported ? std::vector<std::string>{"Illegal io"} : std::vector<std::string>{});
  }
}

TEST_F(BromixIoTest, NamedPadLookups) {
  BARE bare;
  bare.pad({100, "Q12A0T", {8, 3}, {}, {}});
  bare.pad({101, "Q12B0T", {8, 3}, {}, {}});
  bare.pad({102, "Q12B1T", {8, 3}, {}, {}});
  bare.pad({103, "Q12A1T", {8, 3}, {}, {}});
  bare.pad({200, "Q12T", {8, 1}, {}, {}});
  bare.pad({300, "CLK35P", {9, 58, 63}, {}, {}});
  bare.pad({301, "CLK35N", {9, 58}, {}, {}});
  bare.pad({400, "PLL_R2_OUT5P", {8, 1}, {}, {}});
  auto io = bare.make();
  const std::string UNSUPPORTED = "Unsupported index";
  const std::string ENTRY = "io_gid == DEV_ILLEGAL_GLOBAL_ID";
  const std::string ABSENT = "iter != m_padname_gid_map.end()";
  const std::string ILLEGAL = "io_gid != DEV_ILLEGAL_GLOBAL_ID";
  const unsigned NONE = DEV_ILLEGAL_GLOBAL_ID;
  struct CASE {
    bool buffer;
    unsigned position;
    const char* prefix;
    const char* suffix;
    // What the caller's variable holds on entry. It should be the illegal number; anything else is
    // reported, but the lookup goes on and overwrites it, as the case with 55 shows.
    unsigned gid_in;
    unsigned gid;
    int index;
    int block_type;
    std::vector<std::string> reports;
  };
  // Ordinary names put the position's code between prefix and suffix: cell positions 0 to 3 are
  // A0, B0, B1 and A1, so "Q12", 2 and "T" give Q12B1T. Buffer positions 0, 1, 3 and 4 carry the
  // same codes. Other positions are reported and use no code, which here lands on Q12T. Prefixes
  // starting with CLK or PLL instead append P or N after the suffix: "CLK3", 1 and "5" give
  // CLK35N. The prefix decides the form; CLK in the suffix does not.
  const CASE cases[] = {
      {false, 0, "Q12", "T", NONE, 100, 0, 4, {}},
      {false, 1, "Q12", "T", NONE, 101, 1, 4, {}},
      {false, 2, "Q12", "T", NONE, 102, 2, 4, {}},
      {false, 3, "Q12", "T", NONE, 103, 3, 4, {}},
      {false, 4, "Q12", "T", NONE, 200, 0, 5, {UNSUPPORTED}},
      {false, 0, "CLK3", "5", NONE, 300, 0, 59, {}},
      {false, 1, "CLK3", "5", NONE, 301, 0, 60, {}},
      {false, 2, "CLK3", "5", NONE, 300, 0, 59, {}},
      {false, 3, "CLK3", "5", NONE, 301, 0, 60, {}},
      {false, 0, "PLL_R2_OUT", "5", NONE, 400, 1, 5, {}},
      {false, 0, "Q12", "CLK", NONE, NONE, -1, 0, {ABSENT, ILLEGAL}},  // a suffix with CLK: position form
      {false, 0, "Q12", "T", 55, 100, 0, 4, {ENTRY}},
      {false, 0, "Q99", "T", NONE, NONE, -1, 0, {ABSENT, ILLEGAL}},
      {false, 7, "Q99", "", 55, NONE, -1, 0, {UNSUPPORTED, ENTRY, ABSENT, ILLEGAL}},
      {true, 0, "Q12", "T", NONE, 100, 0, 4, {}},
      {true, 1, "Q12", "T", NONE, 101, 1, 4, {}},
      {true, 2, "Q12", "T", NONE, 200, 0, 5, {UNSUPPORTED}},
      {true, 3, "Q12", "T", NONE, 102, 2, 4, {}},
      {true, 4, "Q12", "T", NONE, 103, 3, 4, {}},
      {true, 5, "Q12", "T", NONE, 200, 0, 5, {UNSUPPORTED}},
      {true, 0, "CLK3", "5", NONE, 300, 0, 59, {}},
      {true, 1, "CLK3", "5", NONE, 301, 0, 60, {}},
      {true, 3, "CLK3", "5", NONE, 300, 0, 59, {}},
      {true, 4, "CLK3", "5", NONE, 301, 0, 60, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.buffer ? "buffer " : "cell ") + std::to_string(c.position) + " " + c.prefix + "|" +
                 c.suffix);
    MSG_INTERNAL_ERROR::clear_reports();
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block(77);
    unsigned gid = c.gid_in;
    // Both functions answer three ways at once: the return value is the pin index, while the block
    // type and the pad number come back through the first two arguments. A failed lookup has to
    // set all three, to -1, 0 and the illegal number.
    const int index = c.buffer ? io->calculate_io_buffer_gid_and_index(block_type, gid, c.position, c.prefix, c.suffix)
                               : io->calculate_io_gid_and_index(block_type, gid, c.position, c.prefix, c.suffix);
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(gid, c.gid);
    EXPECT_EQ(block_type, block(c.block_type));
    EXPECT_EQ(report_texts(), c.reports);
  }
}

TEST_F(BromixIoTest, PllClockOutputPad) {
  struct CASE {
    std::map<int, bool> booleans;
    bool pll_clkout;
  };
  // Both booleans, 14 and 10, must be present and true. One that was never set counts the same as
  // one set to false.
  const CASE cases[] = {
      {{}, false},
      {{{14, true}}, false},
      {{{10, true}}, false},
      {{{14, true}, {10, true}}, true},
      {{{14, true}, {10, false}}, false},
      {{{14, false}, {10, true}}, false},
  };
  BARE bare;
  auto io = bare.make();
  for (const CASE& c : cases) {
    DEV_PAD pad;
    for (const auto& b : c.booleans) pad.set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(b.first), b.second);
    EXPECT_EQ(io->is_pll_clkout_pad(&pad), c.pll_clkout);
  }
  EXPECT_FALSE(io->is_pll_clkout_pad(nullptr));
}

TEST_F(BromixIoTest, SchematicInterfaceNames) {
  struct CASE {
    unsigned position;
    bool flag;
    const char* name;
  };
  // The flag chooses between two separate name lists for the same position, so position 8 is
  // NSCLR0 or DPA_HOLD. "NA" is a proper answer for a position without a name in that list and
  // comes without a report, unlike a position out of range.
  const CASE cases[] = {
      {0, false, "CLKOUT00"},   {0, true, "NA"},         {1, false, "CLKOUT01"},   {1, true, "TXDAT9"},
      {2, false, "CLKOUT02"},   {2, true, "TXDAT4"},     {3, false, "CLKOUT03"},   {3, true, "NA"},
      {4, false, "NCEOUT0"},    {4, true, "FIFORST"},    {5, false, "NCEOUT1"},    {5, true, "TXDAT8"},
      {6, false, "NCEOUT2"},    {6, true, "TXDAT3"},     {7, false, "NCEOUT3"},    {7, true, "TXDAT0"},
      {8, false, "NSCLR0"},     {8, true, "DPA_HOLD"},   {9, false, "NSCLR1"},     {9, true, "DPARST"},
      {10, false, "NSCLR2"},    {10, true, "TXDAT6"},    {11, false, "NSCLR3"},    {11, true, "TXDAT1"},
      {12, false, "NIOD1OUT0"}, {12, true, "BSLIPCNTL"}, {13, false, "NIOD1OUT1"}, {13, true, "DPASWITCH"},
      {14, false, "NIOD1OUT2"}, {14, true, "TXDAT5"},    {15, false, "NIOD1OUT3"}, {15, true, "TXDAT2"},
      {16, false, "NCEIN0"},    {16, true, "BSLIPRST"},  {17, false, "NCEIN1"},    {17, true, "CORE_IN"},
      {18, false, "NCEIN2"},    {18, true, "TXDAT7"},    {19, false, "NCEIN3"},    {19, true, "NA"},
      {20, false, "CSRENOUT"},  {20, true, "NCSREN"},    {21, false, "CSRCLKOUT"}, {21, true, "CSRCLK"},
  };
  BARE bare;
  auto io = bare.make();
  for (const CASE& c : cases) {
    std::string name = "before";
    io->convert_schematic_interface(c.position, c.flag, name);
    EXPECT_EQ(name, c.name) << c.position << " " << c.flag;
  }
  EXPECT_TRUE(report_texts().empty());
  // 22 is the first position past the table and 4294967295 the largest unsigned value, which is
  // what -1 turns into. Both leave the caller's string as it was, so its old content must not be
  // taken for a name.
  for (const unsigned position : {22u, 4294967295u}) {
    MSG_INTERNAL_ERROR::clear_reports();
    std::string name = "before";
    io->convert_schematic_interface(position, false, name);
    EXPECT_EQ(name, "before");
    EXPECT_EQ(report_texts(), std::vector<std::string>{"Bad Index"});
  }
}

// The first request for a name creates its cache and enters it in the map; later requests return
// the same pointer, so indices gathered under one name stay together.
TEST_F(BromixIoTest, OneIndexCachePerName) {
  FABGEN3_IO_INDEX_CACHE_MAP caches;
  FABGEN_MUX_INDEX_CACHE* oe = fabgen3_lookup_io_index_cache("MIO_LABLINE_TO_OE", caches);
  ASSERT_NE(oe, nullptr);
  EXPECT_EQ(oe->get_tuple_size(), 3u);
  EXPECT_EQ(fabgen3_lookup_io_index_cache("MIO_LABLINE_TO_OE", caches), oe);
  EXPECT_EQ(caches.size(), 1u);
  FABGEN_MUX_INDEX_CACHE* clr = fabgen3_lookup_io_index_cache("MIO_LABLINE_TO_CLR", caches);
  EXPECT_NE(clr, oe);
  EXPECT_EQ(caches.size(), 2u);
  // The map holds plain pointers and does not free them. Whoever owns the map has to delete each
  // cache, as is done here.
  for (auto& entry : caches) mem_delete_object(entry.second);
}

// ---------------------------------------------------------------- port-info cache

TEST_F(BromixIoTest, PortInfoSlotsAndLookups) {
  BARE bare;
  auto io = bare.make();
  const std::string REFUSED = "You CANNOT have more than two blocks driving an LEIM!!!";
  io->put_port_info("HCLKMXIN8", 3, 7, "PORT_A");
  io->put_port_info("HCLKMXIN8", 3, 7, "PORT_B");
  // One tag, row and column has room for two names, filled in the order of the calls. The third is
  // reported and dropped, and the first two stay as they are, which the lookups of PORT_A and
  // PORT_B confirm.
  io->put_port_info("HCLKMXIN8", 3, 7, "PORT_C");  // a third: refused
  EXPECT_EQ(report_texts(), std::vector<std::string>{REFUSED});
  io->put_port_info("VCLKMX2", 1, 1, "NA");  // "NA" takes a slot like any name
  io->put_port_info("VCLKMX2", 1, 1, "SAME");
  // Equal names are not merged: SAME put twice at one place fills both slots, and the same name at
  // another column does not touch it.
  io->put_port_info("VCLKMX2", 1, 2, "SAME");
  io->put_port_info("VCLKMX2", 1, 2, "SAME");
  io->put_port_info("VCLKMX2", -4, 2, "ONE");
  MSG_INTERNAL_ERROR::clear_reports();

  struct CASE {
    const char* tag;
    int row;
    int column;
    int index;
    const char* port;  // the result; "before" when unchanged
    const char* report;
  };
  // The order of the checks shows in the mixed cases. An unknown tag is reported first, and tags
  // compare exactly, with case. A place that holds nothing then answers "NA" whatever the index,
  // so (3, 8) with index 2 is silent, while the filled place (3, 7) reports it as bad. Index -1
  // and an unfilled second slot answer "NA" too.
  const CASE cases[] = {
      {"HCLKMXIN8", 3, 7, 0, "PORT_A", nullptr},
      {"HCLKMXIN8", 3, 7, 1, "PORT_B", nullptr},
      {"HCLKMXIN8", 3, 7, 2, "before", "BAD INDEX"},
      {"HCLKMXIN8", 3, 7, -1, "NA", nullptr},
      {"HCLKMXIN8", 3, 8, 0, "NA", nullptr},
      {"HCLKMXIN8", 4, 7, 0, "NA", nullptr},
      {"HCLKMXIN8", 3, 8, 2, "NA", nullptr},
      {"VCLKMX2", 1, 1, 0, "NA", nullptr},
      {"VCLKMX2", 1, 1, 1, "SAME", nullptr},
      {"VCLKMX2", 1, 2, 0, "SAME", nullptr},
      {"VCLKMX2", 1, 2, 1, "SAME", nullptr},
      {"VCLKMX2", -4, 2, 0, "ONE", nullptr},
      {"VCLKMX2", -4, 2, 1, "NA", nullptr},
      {"HCLKMXIN8X", 3, 7, 0, "before", "BAD TAG NAME!"},
      {"hclkmxin8", 3, 7, 0, "before", "BAD TAG NAME!"},
      {"HCLKMX", 3, 7, 0, "before", "BAD TAG NAME!"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.row) + " " + std::to_string(c.column) + " " +
                 std::to_string(c.index));
    MSG_INTERNAL_ERROR::clear_reports();
    std::string port = "before";
    io->get_port_info(c.tag, c.row, c.column, c.index, port);
    EXPECT_EQ(port, c.port);
    EXPECT_EQ(report_texts(), c.report != nullptr ? std::vector<std::string>{c.report} : std::vector<std::string>{});
  }
  MSG_INTERNAL_ERROR::clear_reports();
  // Place (1, 1) was given "NA" and SAME. A lookup cannot tell a stored "NA" from an empty slot,
  // but the count of two can, so a third name is refused.
  io->put_port_info("VCLKMX2", 1, 1, "THIRD");
  EXPECT_EQ(report_texts(), std::vector<std::string>{REFUSED}) << "a slot taken by \"NA\" still counts";
}

TEST_F(BromixIoTest, DestructorFreesEveryLevelOfThePortInfoCache) {
  BARE bare;
  auto io = bare.make();
  // Taken after the construction, so that the difference below counts only the maps which the puts
  // allocate.
  const std::size_t before = mem_get_live_count("FABGEN3");
  // One tag, two rows, two columns each, two names each: 1 row map, 2 column maps, 4 index maps.
  for (int row : {1, 2})
    for (int column : {5, 6})
      for (const char* name : {"A", "B"}) io->put_port_info("HCLKMX0", row, column, name);
  // The row maps hang below the tag, the column maps below the row and the index maps below the
  // column: 1 + 2 + 4 = 7. The names add no counted allocation.
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before + 7);
  ASSERT_EQ(io->m_port_info_map.size(), 1u);
  EXPECT_EQ(io->m_port_info_map.at("HCLKMX0")->size(), 2u);
  io.reset();
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
  EXPECT_TRUE(report_texts().empty());

  // Destroyed before any reading: nothing to free, nothing reported.
  auto unused = bare.make();
  const std::size_t at_rest = mem_get_live_count("FABGEN3");
  unused.reset();
  EXPECT_EQ(mem_get_live_count("FABGEN3"), at_rest);
  EXPECT_TRUE(report_texts().empty());
}

// The cache is three levels of pointers, and each of the three broken entries has its null at a
// different level. The destructor must report each one and carry on with the rest, the sound entry
// "T" included, instead of following the null.
TEST_F(BromixIoTest, DestructorReportsAndSkipsALevelThatIsMissing) {
  BARE bare;
  auto io = bare.make();
  io->put_port_info("T", 1, 1, "A");
  io->m_port_info_map["NULL_ROWS"] = nullptr;
  // The destructor frees the maps it finds in the cache, so these have to come from MEM_NEW like
  // those the builder makes itself, and the test must not delete them.
  auto* rows = MEM_NEW("TEST", "tests/bromix_io_test", FABGEN3_BROMIX_IO_BUILDER::PORT_ROW_MAP);
  (*rows)[0] = nullptr;
  io->m_port_info_map["NULL_COLUMNS"] = rows;
  auto* rows2 = MEM_NEW("TEST", "tests/bromix_io_test", FABGEN3_BROMIX_IO_BUILDER::PORT_ROW_MAP);
  auto* columns = MEM_NEW("TEST", "tests/bromix_io_test", FABGEN3_BROMIX_IO_BUILDER::PORT_COLUMN_MAP);
  (*columns)[0] = nullptr;
  (*rows2)[0] = columns;
  io->m_port_info_map["NULL_INDEX"] = rows2;
  io.reset();
  std::vector<std::string> reports = report_texts();
  // The reports follow the order in which the destructor walks the cache, which is not under test.
  // Sorting leaves one report per broken level to compare.
  std::sort(reports.begin(), reports.end());
  EXPECT_EQ(reports, (std::vector<std::string>{"index_map != NULL", "port_map != NULL", "row_col_map != NULL"}));
}

}  // namespace
