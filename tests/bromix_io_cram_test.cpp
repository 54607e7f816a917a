// The BROMIX IO builder's "$CRAM" reader: its frame, the clock-mux and LEIM lines routed by
// the names of their nodes, the ports that clock-mux lines give LEIM lines, the line faults,
// the fill-in between the two LEIM groups, and the owners it may have (BROMIX, MOLTA with and
// without transceivers, none).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bromix_io_rig.h"
#include "fabgen3_hssi.h"
#include "fabgen3_input_cache_key.h"
#include "fabgen3_molta.h"
#include "fabgen3_molta_hssi.h"
#include "test_support.h"

using namespace bromix_io_rig;

namespace {

const char* const PLL_PATH = "db/fabgen3/fabgen3_bromix_pll";
const std::string UNKNOWN_PAD = "iter != m_padname_gid_map.end()";
const std::string NO_GID = "io_gid != DEV_ILLEGAL_GLOBAL_ID";
const std::string NO_GROUP = "arch_group != NULL";

// IO block types and the instances of the read device's pads.
enum : int { HIO = 4, VIO = 5, CLK = 59, NEG_CLK = 60, LVDS_PLL = 42, GENERAL_PLL = 44 };
enum : unsigned { IO1A0L = 0, IO1B0L = 1, IO3A0T = 0, IO3B0T = 1, IO3A0B = 2 };

// A first-stage line at software block (x, y): LEIM number, pairs, destination.
std::string leim_1(const char* prefix, const std::string& pairs, const std::string& destination, int address,
                   unsigned leim_number = 0, int rba_x = 0, int rba_y = 0, int x = 0, int y = 0) {
  return rba_line(prefix, rba_x, rba_y, x, y, address,
                  std::to_string(leim_number) + " " + pairs + " " + destination + " 0");
}
std::string leim_2(const char* prefix, const std::string& node, const std::string& destination, int address,
                   unsigned leim_number = 0, int rba_x = 0, int rba_y = 0) {
  return rba_line(prefix, rba_x, rba_y, 0, 0, address,
                  std::to_string(leim_number) + " " + node + " " + destination + " 0");
}
const std::string PAIRS = "LAB_1 MXA0 LAB_2 MXA1 VCC MXA2";

class BromixIoCramTest : public QUIET_HOST_TEST {};

// A transceiver builder that records what the IO reader hands it: clock-mux lines, the
// names of the LEIM lines (which match no record of its empty tables) and the fill-in.
class SPY_HSSI : public FABGEN3_MOLTA_HSSI_BUILDER {
 public:
  SPY_HSSI(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info)
      : FABGEN3_MOLTA_HSSI_BUILDER(basic_info, die_info, nullptr) {}
  void handle_hssi_interface_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z*, ASMDB_DIE*, const std::string& destination,
                                    const std::string& source, FABGEN3_REPORTED_LINE*) override {
    calls.push_back("clkmux " + destination + " " + source);
  }
  void populate_hssi_interface_leim_arch_group(FABGEN3_HSSI_INTERFACE_TABLE&) override { ++tables; }
  bool ignore_hssi_interface_bit(const std::string& name) const override {
    calls.push_back("leim " + name);
    return true;
  }
  mutable std::vector<std::string> calls;
  int tables = 0;
};

// The read device's die, read by an IO builder whose owner is the MOLTA family builder, with
// or without transceivers.
struct MOLTA_RIG {
  READ_RIG base;
  std::unique_ptr<FABGEN3_MOLTA_UNIFIED_BUILDER> owner;
  std::unique_ptr<SPY_HSSI> hssi;
  std::unique_ptr<FABGEN3_BROMIX_IO_BUILDER> io;
  std::unique_ptr<FABGEN_RBA_FILE> file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> parser;
  FABGEN3_MOLTA_HSSI_BUILDER* own_hssi = nullptr;
  bool own_has_hssi = false;

  explicit MOLTA_RIG(bool transceivers, const std::string& text = read_file(READ_DEVICE_FILE)) : base(text) {
    FABGEN_DEVICE& device = base.family.device;
    owner = std::make_unique<FABGEN3_MOLTA_UNIFIED_BUILDER>(&device.basic_info, &device.die_info, &device.pad_info,
                                                            device.dirt);
    // The spy stands in for the owner's own transceiver builder while the rig lives; the
    // owner gets its own back (and deletes it) when the rig goes.
    own_hssi = owner->m_hssi_builder;
    own_has_hssi = owner->m_has_hssi;
    owner->m_has_hssi = transceivers;
    owner->m_hssi_builder = nullptr;
    if (transceivers) {
      hssi = std::make_unique<SPY_HSSI>(&device.basic_info, &device.die_info);
      owner->m_hssi_builder = hssi.get();
    }
    io = std::make_unique<FABGEN3_BROMIX_IO_BUILDER>(&device.basic_info, &device.die_info, &device.pad_info,
                                                     device.dirt, base.family.builder->m_rba_coord_map,
                                                     base.family.builder->m_addr_map, owner.get());
    MSG_INTERNAL_ERROR::clear_reports();
  }
  ~MOLTA_RIG() {
    owner->m_hssi_builder = own_hssi;
    owner->m_has_hssi = own_has_hssi;
  }
  MOLTA_RIG(const MOLTA_RIG&) = delete;
  MOLTA_RIG& operator=(const MOLTA_RIG&) = delete;
  bool read(const std::string& lines) {
    FABGEN_DEVICE& device = base.family.device;
    file = rba_text("$CRAM\n" + lines);
    parser = parser_at_first_line(*file, &device.basic_info, &device.die_info);
    return io->read_rba_cram_io(*file, parser.get(), base.die.get());
  }
  std::vector<std::string> calls() const { return hssi != nullptr ? hssi->calls : std::vector<std::string>(); }
};

// `size` entries marked as holes (or missing, with -3) but the listed ones.
std::vector<int> marked_but(unsigned size, const std::vector<std::pair<unsigned, int>>& set, int marker = -2) {
  std::vector<int> v(size, marker);
  for (const auto& p : set) v[p.first] = p.second;
  return v;
}

// ================================================================ frame

// Reports of the fill-in phase that every read of the read device without IO lines gives:
// those of the IO and PLL input groups, and every report of the sibling builders' fill-ins
// (their groups get no line here).
std::vector<std::string> reports_but_fill_in() {
  static const char* const fill_in_texts[] = {
      "aux_hole_count == expected_number_of_aux_mux_holes", "missing_count == expected_number_of_level0_mux_holes",
      "index_cache_map->size() == "
      "(m_rba_coord_map->get_num_lvds_plls()*NUM_BROMIX_LVDS_PLL_LEIM_SIGNALS + "
      "NUM_BROMIX_GENERAL_PLL_LEIM_SIGNALS*m_rba_coord_map->get_num_general_plls())"};
  static const char* const sibling_paths[] = {
      "db/fabgen3/fabgen3_bromix_io_fill_in", "db/fabgen3/fabgen3_bromix_cb",         "db/fabgen3/fabgen3_bromix_dll",
      "db/fabgen3/fabgen3_bromix_dqs_logic",  "db/fabgen3/fabgen3_bromix_oct",        "db/fabgen3/fabgen3_bromix_tsd",
      "db/fabgen3/fabgen3_bromix_clocks",     "db/fabgen3/fabgen3_bromix_serdes_dpa", "db/fabgen3/fabgen3_molta_hssi"};
  std::vector<std::string> out;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) {
    bool keep = true;
    for (const char* t : fill_in_texts) keep = keep && r.text != t;
    for (const char* p : sibling_paths) keep = keep && r.path != p;
    if (keep) out.push_back(r.text);
  }
  return out;
}

TEST_F(BromixIoCramTest, TheThreeGroupsRunInOrderAndLeaveTheFirstLineNotTheirs) {
  struct CASE {
    const char* name;
    std::string lines;
    bool result;
    std::string next_prefix;  // where the parser stands afterwards ("" at the end)
  };
  const std::string clkmux = rba_line("IH_CLKMUX", 0, 0, 0, 0, 11, "NA HCLKMXIN1");
  const std::string first = leim_1("IH_LEIM_1", PAIRS, "NA", 12);
  const std::string second = leim_2("IH_LEIM_2", "MXA0", "NA", 13);
  const std::string meab = rba_line("SW_M_LEIM_1", 0, 0, 0, 0, 14, "0");
  const CASE cases[] = {
      {"no IO line", meab, true, "SW_M_LEIM_1"},
      {"all three groups", clkmux + first + second + meab, true, "SW_M_LEIM_1"},
      {"no clock-mux line", first + second + meab, true, "SW_M_LEIM_1"},
      {"no first-stage line", clkmux + second + meab, true, "SW_M_LEIM_1"},
      // A clock-mux line after the first stages belongs to no group of this call.
      {"a group out of order", first + clkmux + second, true, "IH_CLKMUX"},
      {"the section ends in the clock-mux group", clkmux, false, ""},
      {"the section ends in the second stage", first + second, false, ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    READ_RIG rig;
    EXPECT_EQ(rig.read(c.lines), c.result);
    if (c.result) {
      EXPECT_EQ(rig.parser->get_prefix(), c.next_prefix);
    }
    // The banners are written whether or not their group has lines; the fill-in phase runs
    // between the LEIM groups (here: no line reached any group).
    const std::string log = CERR.get_captured_text();
    EXPECT_EQ(log.find("IH_CLKMUX and IV_CLKMUX\n"), 0u) << log;
    EXPECT_LT(log.find("IH_CLKMUX and IV_CLKMUX\n"), log.find("IH_LEIM_1 and IV_LEIM_1\n"));
    EXPECT_NE(log.find("IH_LEIM_1 and IV_LEIM_1\nIH/IV_LEIM_2\n"), std::string::npos) << log;
    EXPECT_GT(count_reports_of("aux_hole_count == expected_number_of_aux_mux_holes"), 0);
    EXPECT_TRUE(reports_but_fill_in().empty()) << ::testing::PrintToString(reports_but_fill_in());
  }
}

TEST_F(BromixIoCramTest, TheFillInPhaseReportsEveryGroupInItsOrderOnADieWithoutIoLines) {
  // One HIO and one VIO pad, no clock pad, no PLL: every IO LEIM group of the two pads is
  // empty; the clock pads' groups have no instance and the PLL groups none either.
  const std::string text = R"({
    "family": 48, "device": 500, "int": { "7": 2, "8": 16, "9": 1, "11": 1 },
    "locations": { "13": { "extent": 20 }, "14": { "extent": 12 } },
    "lablines": { "HIOR": 36, "VIO": 40 },
    "elements": { "50": { "instances": [] }, "260": { "instances": [] }, "261": { "instances": [] },
                  "262": { "instances": [] }, "511": { "instances": [] }, "548": { "instances": [] } },
    "pads": [ { "gid": 1, "bool": { "8": true, "3": true }, "string": { "5": "IO1A0L" } },
              { "gid": 2, "bool": { "8": true, "1": true }, "string": { "5": "IO3A0T" } } ],
    "dirt": { "type": 0, "children": [ { "type": 63, "children": [ { "type": 27, "children": [
              { "type": 232, "children": [] }, { "type": 233, "children": [] } ] } ] } ] } })";
  READ_RIG rig(text);
  EXPECT_TRUE(rig.read(rba_line("SW_M_LEIM_1", 0, 0, 0, 0, 1, "0")));
  // Per row of groups: the HIO cell's holes and missing settings (36 holes against 0, 12
  // unset settings against 0), then the VIO row's (40 holes against its expected holes, 13,
  // 15 or 17 unset settings against 8, 10 or 12).
  std::vector<std::string> expected;
  for (int row = 0; row < 14; ++row) {
    expected.push_back("aux_hole_count == expected_number_of_aux_mux_holes");
    expected.push_back("missing_count == expected_number_of_level0_mux_holes");
    expected.push_back("aux_hole_count == expected_number_of_aux_mux_holes");
    expected.push_back("missing_count == expected_number_of_level0_mux_holes");
  }
  // The IO rows come first; the sibling builders' interface groups, empty as well, follow.
  const std::vector<std::string> reports = report_texts();
  ASSERT_GE(reports.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(reports.begin(), reports.begin() + expected.size()), expected);
  // The markers: every line of the HIO cell's data group is a hole, every setting missing.
  EXPECT_EQ(rig.map_values(248, 0, HIO, 0, 0), std::vector<int>(36, -2));
  EXPECT_EQ(rig.map_values(248, 0, HIO, 0, 1), std::vector<int>(36, -2));
  EXPECT_EQ(rig.values(248, 0, HIO, 0, 0), std::vector<int>(12, -3));
  EXPECT_EQ(rig.aux_values(258, 1, VIO), std::vector<int>(40, -2));
  EXPECT_EQ(rig.values(258, 1, VIO, 0, 0), std::vector<int>(17, -3));
}

TEST_F(BromixIoCramTest, EveryCacheOfACallIsGoneWhenItReturns) {
  READ_RIG rig;
  const std::size_t before = mem_get_live_count("FABGEN3");
  rig.read(leim_1("IH_LEIM_1", PAIRS, "RHIOREGIO1LNOE00", 1) + leim_1("IH_LEIM_1", PAIRS, "LRPLLR6C1PFDEN", 2) +
           leim_1("IV_LEIM_1", PAIRS, "VIOREGIO3ANCEIN0", 3));
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
}

// ================================================================ clock-mux lines

TEST_F(BromixIoCramTest, ClockMuxLinesGoByTheirDestination) {
  struct WRITE {
    int type, index, block;
    unsigned instance, setting;
  };
  struct CASE {
    const char* prefix;
    std::string destination, source;
    std::vector<WRITE> writes;
    std::vector<std::string> reports;
    std::string log;  // expected in the progress log
  };
  const CASE cases[] = {
      // IO register clocks: setting 0 for the clock-mux input, the source's number + 1 else.
      {"IH_CLKMUX", "RHIOREGIO1LCLKIN0", "RCLK4", {{259, -1, HIO, IO1A0L, 5}}, {}, ""},
      {"IH_CLKMUX", "RHIOREGIO1LCLKOUT11", "HCLKMXIN3", {{260, 1, HIO, IO1B0L, 0}}, {}, ""},
      {"IV_CLKMUX", "VIOREGIO3TCLKOUT01", "VIOCLK8", {{260, 0, VIO, IO3B0T, 9}}, {}, ""},
      {"IH_CLKMUX", "RHIOREGCLK0LCLKIN0", "HCLK2", {{259, -1, CLK, 0, 3}}, {}, ""},
      // The horizontal cut of a vertical name loses the base name's first letter.
      {"IH_CLKMUX", "VIOREGIO3TCLKIN0", "RCLK1", {}, {UNKNOWN_PAD, NO_GID}, ""},
      {"IH_CLKMUX", "RHIOREGIO1LXCLK0", "RCLK1", {}, {"Unknown Fast Mux Destination"}, ""},
      {"IH_CLKMUX", "RHIOREGIO1LCLKIN0", "GND", {}, {"unsupported IO CLK MUX source node"}, ""},
      // A source beyond the fast mux.
      {"IH_CLKMUX", "RHIOREGIO1LCLKIN0", "RCLK6", {}, {"mux_bit < mux->get_size()"}, ""},
      // PLL feedback: the source's number itself.
      {"IH_CLKMUX", "LRPLLR6C1FB", "RCLK3", {{2315, -1, LVDS_PLL, 0, 3}}, {}, ""},
      {"IH_CLKMUX", "LRPLLR6C1FB", "HCLK3", {}, {}, ""},
      {"IH_CLKMUX", "LRPLLR6C1FB", "VIOCLK3", {}, {"Unexpected PLL Fast Mux feedback input!"}, ""},
      {"IV_CLKMUX", "TBPLLR23C11FB", "VIOCLK8", {{2315, -1, GENERAL_PLL, 0, 8}}, {}, ""},
      {"IV_CLKMUX", "TBPLLR23C11FB", "VCLK1", {}, {}, ""},
      {"IV_CLKMUX", "TBPLLR23C11FB", "RCLK1", {}, {"Unexpected PLL Fast Mux feedback input!"}, ""},
      {"IH_CLKMUX", "LRPLLR6C1FB", "RCLK6", {}, {"mux_bit < mux->get_size()"}, ""},
      {"IH_CLKMUX", "LRPLLR9C9FB", "RCLK1", {}, {"gid != DEV_ILLEGAL_GLOBAL_ID", "pll_index != -1"}, ""},
      // The DPA channel's IO cells lie at Z 0, 31, 62, 93 of the line's block (2, 3).
      {"IH_CLKMUX", "IOREG_DPAR4C3_1", "HCLKMXIN0", {{260, 0, HIO, IO1B0L, 0}}, {}, ""},
      {"IH_CLKMUX", "IOREG_DPA0", "RCLK2", {{260, 0, HIO, IO1A0L, 3}}, {}, ""},
      {"IH_CLKMUX", "IOREG_DPA2", "RCLK2", {}, {}, ""},
      {"IH_CLKMUX", "IOREG_DPA3", "RCLK2", {}, {NO_GROUP}, ""},
      {"IH_CLKMUX", "IOREG_DPA5", "RCLK2", {}, {"loc[DEV_LOCATION_Z] < 4"}, ""},
      {"IH_CLKMUX", "IOREG_DPA99999999999", "RCLK2", {}, {"loc[DEV_LOCATION_Z] < 4", "Bad Index"}, ""},
      // Handed to sibling builders, which report their own faults.
      {"IH_CLKMUX", "X_RWLVLR_DQS", "RCLK1", {}, {}, ""},
      {"IV_CLKMUX", "DQS_X", "RCLK1", {}, {}, ""},
      {"IH_CLKMUX", "CTRLBLK_RU_CLK", "HCLKMXIN1", {}, {}, ""},
      {"IH_CLKMUX", "OCT_CLKUSR", "RCLK1", {}, {}, ""},
      // No transceivers on a BROMIX die.
      {"IH_CLKMUX", "HSSX_CLK", "RCLK1", {}, {}, ""},
      {"IV_CLKMUX", "HSSI_CLK", "RCLK1", {}, {"!is_vio"}, ""},
      {"IH_CLKMUX", "NA", "HCLKMXIN9", {}, {}, ""},
      {"IH_CLKMUX", "FOO", "RCLK1", {}, {"Unsupported CLK Destination"}, "ERROR: Unsupported CLK Destination - FOO\n"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + " " + c.destination + " " + c.source);
    READ_RIG rig;
    rig.map_block(16, 7, 5, 5);
    rig.read(rba_line(c.prefix, 0, 0, 2, 3, 4321, c.destination + " " + c.source));
    EXPECT_EQ(reports_but_fill_in(), c.reports);
    for (const WRITE& w : c.writes) EXPECT_EQ(rig.bit(w.type, w.index, w.block, w.instance, 0, w.setting), 4321);
    for (const auto& g : {std::make_pair(259, -1), std::make_pair(260, 0), std::make_pair(260, 1)}) {
      for (const int b : {HIO, VIO, CLK}) {
        unsigned written = 0;
        const ASMDB_ARCH_GROUP_STD* group = rig.std_group(g.first, g.second, b);
        for (unsigned i = 0; i < group->get_num_instances(); ++i)
          for (const int v : mux_values(group->get_mux(i, 0))) written += v == 4321;
        unsigned expected = 0;
        for (const WRITE& w : c.writes) expected += w.type == g.first && w.index == g.second && w.block == b;
        EXPECT_EQ(written, expected) << g.first << "/" << g.second << " block " << b;
      }
    }
    if (!c.log.empty()) {
      EXPECT_NE(CERR.get_captured_text().find(c.log), std::string::npos);
    }
  }
}

TEST_F(BromixIoCramTest, PortsThatClockMuxLinesStoreReachTheLeimLinesOfTheirNode) {
  READ_RIG rig;
  // Node HCLKMX1 at RBA (7, 2) feeds the input-register clock of IO1A0L and the output
  // clock 1 of IO1B0L; at (8, 2) it feeds nothing stored. A node that no clock-mux line names
  // is an unknown tag. A source without "CLKMX" stores nothing.
  rig.read(rba_line("IH_CLKMUX", 7, 2, 0, 0, 1, "RHIOREGIO1LCLKIN0 HCLKMX1") +
           rba_line("IH_CLKMUX", 7, 2, 0, 0, 2, "RHIOREGIO1LCLKOUT11 HCLKMX1") +
           rba_line("IH_CLKMUX", 7, 3, 0, 0, 3, "RHIOREGIO1LCLKOUT01 RCLK1") +
           leim_1("IH_LEIM_1", PAIRS, "HCLKMX1", 100, 0, 7, 2) + leim_1("IH_LEIM_1", PAIRS, "HCLKMX1", 101, 0, 8, 2) +
           leim_1("IH_LEIM_1", PAIRS, "HCLKMX7", 102, 0, 7, 2) + leim_1("IH_LEIM_1", PAIRS, "RCLK1", 103, 0, 7, 3) +
           leim_2("IH_LEIM_2", "MXA2", "HCLKMX1", 104, 0, 7, 2));
  // The LEIM bit reaches both ports, each cell's input with its own numbering.
  EXPECT_EQ(rig.bit(254, -1, HIO, IO1A0L, 0, 0), 100);
  EXPECT_EQ(rig.bit(258, 1, HIO, IO1B0L, 0, 0), 100);
  EXPECT_EQ(rig.map_values(254, -1, HIO, IO1A0L, 0)[1], 1);
  EXPECT_EQ(rig.map_values(254, -1, HIO, IO1A0L, 1)[2], 2);
  EXPECT_EQ(rig.bit(254, -1, HIO, IO1A0L, 1, 2), 104);
  EXPECT_EQ(rig.bit(258, 1, HIO, IO1B0L, 1, 2), 104);
  EXPECT_EQ(rig.bit(258, 0, HIO, IO1B0L, 0, 0), -3) << "no port stored for RCLK1";
  EXPECT_EQ(count_reports_of("BAD TAG NAME!"), 2);
  EXPECT_EQ(count_reports_of("Unsupported LEIM destination"), 1) << "RCLK1 is no LEIM destination";
}

// The ports are those of the file being read: a second file read through the same builder
// does not see the first file's, and its own clock-mux lines find both slots free.
TEST_F(BromixIoCramTest, ASecondFileDoesNotSeeThePortsOfTheFirst) {
  READ_RIG rig;
  const std::size_t before = mem_get_live_count("FABGEN3");
  const std::string stores = rba_line("IH_CLKMUX", 7, 2, 0, 0, 1, "RHIOREGIO1LCLKIN0 HCLKMX1") +
                             rba_line("IH_CLKMUX", 7, 2, 0, 0, 2, "RHIOREGIO1LCLKOUT11 HCLKMX1");
  rig.read(stores + leim_1("IH_LEIM_1", PAIRS, "HCLKMX1", 100, 0, 7, 2));
  EXPECT_EQ(rig.bit(254, -1, HIO, IO1A0L, 0, 0), 100);
  EXPECT_EQ(rig.bit(258, 1, HIO, IO1B0L, 0, 0), 100);
  EXPECT_TRUE(rig.io().m_port_info_map.empty());
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before) << "the cache's levels outlived the read";

  // Only a LEIM line of the node: no port, an unknown tag (asked for both ports), nothing
  // written.
  MSG_INTERNAL_ERROR::clear_reports();
  rig.read(leim_1("IH_LEIM_1", PAIRS, "HCLKMX1", 200, 0, 7, 2));
  EXPECT_EQ(rig.bit(254, -1, HIO, IO1A0L, 0, 0), 100);
  EXPECT_EQ(rig.bit(258, 1, HIO, IO1B0L, 0, 0), 100);
  EXPECT_EQ(count_reports_of("BAD TAG NAME!"), 2);

  // The same two clock-mux lines again: two free slots, no third port refused.
  MSG_INTERNAL_ERROR::clear_reports();
  rig.read(stores);
  EXPECT_EQ(count_reports_of("You CANNOT have more than two blocks driving an LEIM!!!"), 0);
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
}

// ================================================================ LEIM lines

TEST_F(BromixIoCramTest, FirstStageLinesGoByTheirDestination) {
  struct WRITE {
    int type, index, block;
    unsigned instance;
  };
  struct CASE {
    const char* prefix;
    std::string destination;
    std::vector<WRITE> writes;  // level-0 setting 0 holds the line's address
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"IH_LEIM_1", "RHIOREGIO1LNOE00", {{255, 0, HIO, IO1A0L}}, {}},
      {"IH_LEIM_1", "RHIOREGIO1LNOE11", {{255, 1, HIO, IO1B0L}}, {}},
      {"IH_LEIM_1", "DHIOREGIO1LNIOD2OUT1", {{248, 2, HIO, IO1B0L}}, {}},
      {"IH_LEIM_1", "RHIOREGIO1LNACLR0", {{251, -1, HIO, IO1A0L}}, {}},
      {"IH_LEIM_1", "RHIOREGIO1LNSCLR0", {{252, -1, HIO, IO1A0L}}, {}},
      {"IH_LEIM_1", "RHIOREGIO1LNCEIN0", {{253, -1, HIO, IO1A0L}}, {}},
      {"IH_LEIM_1", "RHIOREGIO1LNCEOUT0", {{257, -1, HIO, IO1A0L}, {256, -1, HIO, IO1A0L}}, {}},
      {"IH_LEIM_1", "RHIOREGCLK0LNOE01", {{255, 0, NEG_CLK, 0}}, {}},
      {"IV_LEIM_1", "VIOREGIO3BNIOD0OUT0", {{248, 0, VIO, IO3A0B}}, {}},
      {"IV_LEIM_1", "VIOREGIO3TNCEOUT1", {{257, -1, VIO, IO3B0T}, {256, -1, VIO, IO3B0T}}, {}},
      // The line's orientation fixes the cut, whatever the name's prefix.
      {"IV_LEIM_1", "RHIOREGIO1LNOE00", {}, {UNKNOWN_PAD, NO_GID}},
      {"IH_LEIM_1", "RHIOREGIO1LFOO0", {}, {"Unknown LEIM Destination", UNKNOWN_PAD, NO_GID}},
      // A pad whose block type has no IO groups.
      {"IH_LEIM_1", "RHIOREGJT1LNOE00", {}, {NO_GROUP}},
      // DPA side: the IO cell at Z 31 times the schematic name's number, and the SERDES/DPA
      // interface bit (handed to its builder).
      {"IH_LEIM_1", "DPA_R4C3_IOREG13", {{248, 1, HIO, IO1B0L}}, {}},
      {"IH_LEIM_1", "DPA_R4C3_IOREG4", {{257, -1, HIO, IO1A0L}, {256, -1, HIO, IO1A0L}}, {}},
      {"IH_LEIM_1", "DPA_R4C3_IOREG20", {}, {"Error in RBA file"}},
      // PLL inputs.
      {"IH_LEIM_1", "LRPLLR6C1PFDEN", {{746, -1, LVDS_PLL, 0}}, {}},
      {"IH_LEIM_1", "LRPLLR6C1SCANCLKEN", {{761, -1, LVDS_PLL, 0}}, {}},
      {"IH_LEIM_1", "LRPLLR6C1SCANCLK", {{755, -1, LVDS_PLL, 0}}, {}},
      {"IH_LEIM_1", "LRPLLR6C1CNT_SEL2", {{757, 2, LVDS_PLL, 0}}, {}},
      {"IV_LEIM_1", "TBPLLR23C11CLKEN5", {{2311, 5, GENERAL_PLL, 0}}, {}},
      {"IH_LEIM_1", "LRPLLR6C1CLKEN3", {}, {NO_GROUP}},
      {"IH_LEIM_1", "LRPLLR6C1CNT_SEL7", {}, {"bus_index >=0 && bus_index <=3", NO_GROUP}},
      {"IV_LEIM_1", "TBPLLR23C11CLKEN9", {}, {"bus_index >=0 && bus_index <=5", NO_GROUP}},
      {"IH_LEIM_1", "LRPLLR6C1XYZ", {}, {NO_GROUP}},
      {"IH_LEIM_1", "LRPLLR9C9PFDEN", {}, {"gid != DEV_ILLEGAL_GLOBAL_ID", "pll_index != -1"}},
      // Sibling builders' inputs.
      {"IH_LEIM_1", "DLL_NDLLRST", {}, {"is_vio"}},
      {"IV_LEIM_1", "DLL_NDLLRST", {}, {}},
      {"IH_LEIM_1", "HCLKNETWK_GCKDRV0", {}, {}},
      {"IV_LEIM_1", "DQS_NDIN", {}, {}},
      {"IH_LEIM_1", "OCT_CLKUSR", {}, {}},
      {"IH_LEIM_1", "TSD_CLKUSR", {}, {}},
      {"IH_LEIM_1", "CTRLBLK_RU_X", {}, {}},
      {"IH_LEIM_1", "VOLTREG_X", {}, {}},
      {"IH_LEIM_1", "BGEN_CTRL_X", {}, {}},
      {"IH_LEIM_1", "IOS2PLOAD_X", {}, {}},
      // No transceivers on a BROMIX die.
      {"IH_LEIM_1", "HSSX_X", {}, {}},
      {"IV_LEIM_1", "HSSI_X", {}, {"!is_vio"}},
      {"IH_LEIM_1", "NA", {}, {}},
      {"IH_LEIM_1", "ZZZ", {}, {"Unsupported LEIM destination"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + " " + c.destination);
    READ_RIG rig;
    // The DPA names' block (row 4, column 3 counted from 1) holds the SERDES channel at (5, 5).
    rig.map_block(16, 7, 5, 5);
    rig.read(leim_1(c.prefix, PAIRS, c.destination, 555, 0, 0, 0, 2, 3));
    std::vector<std::string> reports = reports_but_fill_in();
    EXPECT_EQ(reports, c.reports);
    for (const WRITE& w : c.writes) {
      EXPECT_EQ(rig.bit(w.type, w.index, w.block, w.instance, 0, 0), 555) << w.type;
      if (w.block == VIO) {
        EXPECT_EQ(rig.aux_values(w.type, w.index, w.block)[1], 0) << "line 1: level-0 setting 0";
        EXPECT_EQ(rig.selection_values(w.type, w.index, w.block)[2], 1) << "line 2: node 1";
      } else {
        EXPECT_EQ(rig.map_values(w.type, w.index, w.block, w.instance, 0)[1], 1) << "line 1: 1 << setting 0";
        EXPECT_EQ(rig.map_values(w.type, w.index, w.block, w.instance, 1)[2], 2) << "line 2: 1 << node 1";
      }
    }
  }
}

TEST_F(BromixIoCramTest, SecondStageLinesWriteTheNodeTheyName) {
  READ_RIG rig;
  rig.read(leim_2("IH_LEIM_2", "MXA2", "RHIOREGIO1LNCEOUT0", 1) + leim_2("IV_LEIM_2", "MXA1", "VIOREGIO3TNOE00", 2) +
           leim_2("IH_LEIM_2", "MXA0", "LRPLLR6C1CNT_SEL1", 3) + leim_2("IH_LEIM_2", "MXA3", "RHIOREGIO1LNOE00", 4));
  EXPECT_EQ(rig.bit(257, -1, HIO, IO1A0L, 1, 2), 1);
  EXPECT_EQ(rig.bit(256, -1, HIO, IO1A0L, 1, 2), 1);
  EXPECT_EQ(rig.bit(255, 0, VIO, IO3A0T, 1, 1), 2);
  EXPECT_EQ(rig.bit(757, 1, LVDS_PLL, 0, 1, 0), 3);
  // The second stage has three settings.
  EXPECT_EQ(reports_but_fill_in(), std::vector<std::string>{"mux_bit < mux->get_size()"});
}

TEST_F(BromixIoCramTest, LevelZeroSettingsFollowTheOrderOfTheTriplesPerCache) {
  READ_RIG rig;
  const std::string a = "LAB_1 MXA0 LAB_2 MXA1 LAB_3 MXA2";
  const std::string b = "LAB_4 MXA0 LAB_5 MXA1 LAB_6 MXA2";
  // Horizontal: each input of each cell numbers on its own. Vertical: the cells of a row
  // share one numbering per input kind; the two output enables share one.
  rig.read(leim_1("IH_LEIM_1", a, "RHIOREGIO1LNOE00", 1) + leim_1("IH_LEIM_1", b, "RHIOREGIO1LNOE00", 2) +
           leim_1("IH_LEIM_1", b, "RHIOREGIO1LNOE01", 3) + leim_1("IH_LEIM_1", a, "RHIOREGIO1LNOE00", 4) +
           leim_1("IV_LEIM_1", a, "VIOREGIO3TNOE00", 5) + leim_1("IV_LEIM_1", b, "VIOREGIO3BNOE00", 6) +
           leim_1("IV_LEIM_1", b, "VIOREGIO3TNOE10", 7) + leim_1("IV_LEIM_1", a, "VIOREGIO3TNIOD0OUT0", 8));
  EXPECT_EQ(rig.bit(255, 0, HIO, IO1A0L, 0, 0), 4) << "the same triple again: setting 0, last address";
  EXPECT_EQ(rig.bit(255, 0, HIO, IO1A0L, 0, 1), 2);
  EXPECT_EQ(rig.bit(255, 0, HIO, IO1B0L, 0, 0), 3) << "another cell: its own setting 0";
  EXPECT_EQ(rig.map_values(255, 0, HIO, IO1A0L, 0), marked_but(36, {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}}));
  EXPECT_EQ(rig.bit(255, 0, VIO, IO3A0T, 0, 0), 5);
  EXPECT_EQ(rig.bit(255, 0, VIO, IO3A0B, 0, 1), 6) << "a row's cells share the numbering";
  EXPECT_EQ(rig.bit(255, 1, VIO, IO3A0T, 0, 1), 7) << "and so do the two output enables";
  EXPECT_EQ(rig.bit(248, 0, VIO, IO3A0T, 0, 0), 8) << "a data input numbers on its own";
  EXPECT_EQ(rig.aux_values(255, 0, VIO), marked_but(40, {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 1}}));
  EXPECT_EQ(rig.selection_values(255, 0, VIO), marked_but(40, {{1, 0}, {2, 1}, {3, 2}, {4, 0}, {5, 1}, {6, 2}}));
}

TEST_F(BromixIoCramTest, FaultyLinePairsKeyTheCacheButRecordNothing) {
  struct CASE {
    const char* name;
    std::string pairs;
    std::vector<std::string> reports;
    std::vector<int> map0;  // the level-0 map mux of IO1A0L's first data input
    bool written;           // the level-0 bit
  };
  const CASE cases[] = {
      {"good", "LAB_1 MXA0 LAB_2 MXA1 VCC MXA2", {}, unset_but(36, {{1, 1}, {2, 1}}), true},
      {"line beyond the limit",
       "LAB_1 MXA0 LAB_36 MXA1 LAB_3 MXA2",
       {"line_index[node_index] < labline_limit"},
       unset_but(36, {{1, 1}, {3, 1}}),
       true},
      {"not a LAB line",
       "LAB_1 MXA0 FOO_5 MXA1 LAB_3 MXA2",
       {"Error in RBA file"},
       unset_but(36, {{1, 1}, {3, 1}}),
       true},
      // A node named twice: the later pair holds; the node not named reaches nothing.
      {"a node twice", "LAB_1 MXA0 LAB_2 MXA1 LAB_3 MXA1", {}, unset_but(36, {{1, 1}, {3, 1}}), true},
      {"a fourth node",
       "LAB_1 MXA0 LAB_2 MXA3 LAB_3 MXA2",
       {"node_index < NUM_LEIM_INTERNAL_NODES"},
       std::vector<int>(36, -1),
       false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    READ_RIG rig;
    // An earlier line of another destination leaves nothing behind.
    rig.read(leim_1("IH_LEIM_1", "LAB_7 MXA0 LAB_8 MXA1 LAB_9 MXA2", "RHIOREGIO1LNOE00", 1) +
             leim_1("IH_LEIM_1", c.pairs, "RHIOREGIO1LNIOD0OUT0", 2));
    EXPECT_EQ(reports_but_fill_in(), c.reports);
    std::vector<int> map0 = rig.map_values(248, 0, HIO, IO1A0L, 0);
    for (int& v : map0) v = v == -2 ? -1 : v;  // the fill-in's holes
    EXPECT_EQ(map0, c.map0);
    EXPECT_EQ(rig.bit(248, 0, HIO, IO1A0L, 0, 0), c.written ? 2 : -3);
  }
  // The illegal name is logged.
  READ_RIG rig;
  rig.read(leim_1("IH_LEIM_1", "LAB_1 MXA0 FOO_5 MXA1 LAB_3 MXA2", "NA", 2));
  EXPECT_NE(CERR.get_captured_text().find("ERROR: Illegal line name FOO_5\n"), std::string::npos);
}

// ================================================================ fill-in

// Groups made by hand for the fill-in operations: a mapped group (one aux and one selection
// mux over L lines shared by its instances) and a heterogeneous one.
struct FILL_IN_RIG {
  BARE bare;
  std::unique_ptr<FABGEN3_BROMIX_IO_BUILDER> io = bare.make();
  DIE_PTR die{MEM_NEW("TEST", "tests/bromix_io_cram_test", ASMDB_DIE, 8u, false, 1u, 0u, 1u)};

  ASMDB_ARCH_GROUP_STD* mapped(unsigned instances, unsigned lines, unsigned settings, unsigned selection_lines) {
    auto* group = MEM_NEW("TEST", "t", ASMDB_ARCH_GROUP_STD, type(900), instances, 2u, -1, block(5));
    auto* aux = MEM_NEW("TEST", "t", ASMDB_SIMPLE_MUX, lines);
    ASMDB_MAPPED_SIMPLE_MUX level0(settings, aux);
    group->add_mux(&level0, 0);
    group->add_aux_mux(aux, 0);
    group->add_selection_mux(MEM_NEW("TEST", "t", ASMDB_SIMPLE_MUX, selection_lines), 0);
    ASMDB_SIMPLE_MUX stage2(3);
    group->add_mux(&stage2, 1);
    die->add_arch_group(group);
    return group;
  }
  ASMDB_ARCH_GROUP_STD* heterogeneous(unsigned instances, unsigned lines, unsigned settings) {
    auto* group = MEM_NEW("TEST", "t", ASMDB_ARCH_GROUP_STD, type(901), instances, 2u, -1, block(4));
    ASMDB_HETEROGENEOUS_ENCODED_MUX level0(settings, lines);
    group->add_mux(&level0, 0);
    ASMDB_HETEROGENEOUS_ENCODED_MUX stage2(3, lines);
    group->add_mux(&stage2, 1);
    die->add_arch_group(group);
    return group;
  }
};

void set_values(ASMDB_MUX* mux, const std::vector<int>& values) {
  for (unsigned i = 0; i < values.size(); ++i) mux->set_bit_value(i, values[i]);
}

TEST_F(BromixIoCramTest, MappedFillInMarksHolesInBothMuxesAndMissingSettings) {
  struct CASE {
    const char* name;
    std::vector<int> aux, selection;
    unsigned selection_size;
    unsigned expected_holes;
    std::vector<int> aux_after, selection_after;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"agreeing",
       {4, -1, 2, -1, -1, 0},
       {1, -1, 0, -1, -1, 2},
       6,
       3,
       {4, -2, 2, -2, -2, 0},
       {1, -2, 0, -2, -2, 2},
       {}},
      {"a hole in the aux mux only",
       {4, -1, 2, -1, -1, 0},
       {1, -1, 0, 1, -1, 2},
       6,
       3,
       {4, -2, 2, -2, -2, 0},
       {1, -2, 0, -2, -2, 2},
       {"hole_in_aux_mux == hole_in_selection_mux"}},
      {"a hole in the selection mux only",
       {4, 1, 2, -1, -1, 0},
       {1, -1, 0, -1, -1, 2},
       6,
       2,
       {4, 1, 2, -2, -2, 0},
       {1, -1, 0, -2, -2, 2},
       {"hole_in_aux_mux == hole_in_selection_mux"}},
      {"other hole count",
       {4, -1, 2, -1, -1, 0},
       {1, -1, 0, -1, -1, 2},
       6,
       2,
       {4, -2, 2, -2, -2, 0},
       {1, -2, 0, -2, -2, 2},
       {"aux_hole_count == expected_number_of_aux_mux_holes"}},
      // Unequal muxes are compared over the shorter; the aux mux's own entries are all marked.
      {"a shorter selection mux",
       {4, -1, 2, -1, -1, -1},
       {1, -1, 0, -1},
       4,
       4,
       {4, -2, 2, -2, -2, -2},
       {1, -2, 0, -2},
       {"aux_mux_size == selection_mux_size"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    FILL_IN_RIG rig;
    ASMDB_ARCH_GROUP_STD* group = rig.mapped(2, 6, 4, c.selection_size);
    set_values(group->get_aux_mux(0), c.aux);
    set_values(group->get_selection_mux(0), c.selection);
    MSG_INTERNAL_ERROR::clear_reports();
    rig.io->fill_in_half_populated_leim_archgroup(rig.die.get(), type(900), -1, block(5), 2, c.expected_holes, 4);
    EXPECT_EQ(mux_values(group->get_aux_mux(0)), c.aux_after);
    EXPECT_EQ(mux_values(group->get_selection_mux(0)), c.selection_after);
    std::vector<std::string> reports = c.reports;
    EXPECT_EQ(report_texts(), reports);
  }
}

TEST_F(BromixIoCramTest, LevelZeroSettingsWithoutABitBecomeMissing) {
  struct CASE {
    unsigned expected_missing;
    std::vector<std::string> reports;
  };
  // 12 settings of which 4 unset: 4 missing against 8 set.
  const CASE cases[] = {{4, {}},
                        {5, {"missing_count == expected_number_of_level0_mux_holes"}},
                        {0xFFFFFFFFu, {"missing_count == filled_count"}}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.expected_missing);
    FILL_IN_RIG rig;
    ASMDB_ARCH_GROUP_STD* group = rig.heterogeneous(1, 3, 12);
    set_values(group->get_mux(0, 0), {9, -1, 9, 9, -1, 9, 9, 9, -1, 9, -1, 9});
    for (ASMDB_MUX* map : {dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(0, 0))->get_mapping_mux(),
                           dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(0, 1))->get_mapping_mux()})
      set_values(map, {1, 1, 1});
    MSG_INTERNAL_ERROR::clear_reports();
    rig.io->fill_in_half_populated_leim_heterogeneous_archgroup(rig.die.get(), type(901), -1, block(4), 1, 0,
                                                                c.expected_missing);
    EXPECT_EQ(mux_values(group->get_mux(0, 0)), (std::vector<int>{9, -3, 9, 9, -3, 9, 9, 9, -3, 9, -3, 9}));
    EXPECT_EQ(report_texts(), c.reports);
  }
}

TEST_F(BromixIoCramTest, HeterogeneousFillInChecksEveryInstance) {
  FILL_IN_RIG rig;
  // Ten instances of 4 lines, each reaching lines 0-2: one hole each where 2 are expected.
  ASMDB_ARCH_GROUP_STD* group = rig.heterogeneous(10, 4, 1);
  for (unsigned i = 0; i < 10; ++i) {
    group->set_mux_bit_value(7, 0, i, 0);
    for (unsigned slot : {0u, 1u})
      set_values(dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(i, slot))->get_mapping_mux(), {1, 1, 1});
  }
  // Instance 3's second map has an entry its first lacks.
  dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(3, 1))->get_mapping_mux()->set_bit_value(3, 1);
  MSG_INTERNAL_ERROR::clear_reports();
  rig.io->fill_in_half_populated_leim_heterogeneous_archgroup(rig.die.get(), type(901), -1, block(4), 10, 2, 0);
  EXPECT_EQ(count_reports_of("aux_hole_count == expected_number_of_aux_mux_holes"), 10);
  EXPECT_EQ(count_reports_of("hole_in_map_mux0 == hole_in_map_mux1"), 1);
  EXPECT_EQ(mux_values(dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(3, 1))->get_mapping_mux()),
            (std::vector<int>{1, 1, 1, -2}));
  // No instance: nothing is visited.
  MSG_INTERNAL_ERROR::clear_reports();
  rig.io->fill_in_half_populated_leim_heterogeneous_archgroup(rig.die.get(), type(901), -1, block(4), 0, 2, 0);
  EXPECT_TRUE(report_texts().empty());
  // A second fill-in finds nothing unset.
  rig.io->fill_in_half_populated_leim_heterogeneous_archgroup(rig.die.get(), type(901), -1, block(4), 1, 0, 0);
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixIoCramTest, FillInOfAGroupThatIsNotThereOrTooSmall) {
  FILL_IN_RIG rig;
  rig.heterogeneous(2, 3, 1);
  rig.mapped(2, 3, 1, 3);
  MSG_INTERNAL_ERROR::clear_reports();
  rig.io->fill_in_half_populated_leim_archgroup(rig.die.get(), type(555), -1, block(5), 1, 0, 0);
  rig.io->fill_in_half_populated_leim_heterogeneous_archgroup(rig.die.get(), type(555), -1, block(4), 1, 0, 0);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{NO_GROUP, NO_GROUP}));
  // More instances asked for than the group has: the group's own are filled.
  MSG_INTERNAL_ERROR::clear_reports();
  rig.io->fill_in_half_populated_leim_heterogeneous_archgroup(rig.die.get(), type(901), -1, block(4), 3, 3, 1);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"count <= arch_group->get_num_instances()"});
}

// ================================================================ PLL input lines

TEST_F(BromixIoCramTest, PllInputLinesRecordTheirLinesInBothMapMuxes) {
  READ_RIG rig;
  FABGEN3_IO_INDEX_CACHE_MAP caches;
  // The third triple of the cache of the input (PLL 0 of block type 42, NRESET, no bus bit):
  // level-0 setting 2.
  std::string key;
  FABGEN_MUX_INDEX_CACHE* cache = fabgen3_lookup_pll_index_cache(
      fabgen3_input_cache_key(key, FABGEN3_PLL_INPUT_KEY, {LVDS_PLL, 0, 2, -1}), &caches);
  const unsigned t0[3] = {0, 1, 2}, t1[3] = {3, 4, 5};
  cache->get_mux_index(t0);
  cache->get_mux_index(t1);
  const unsigned lines[3] = {5, 0xFFFFFFFFu, 17};
  rig.io().handle_pll_interface_leim(rig.line(rba_line("IH_LEIM_1", 0, 0, 0, 0, 77, "x")), rig.die.get(), 0,
                                     block(LVDS_PLL), "LRPLLR6C1NRESET", &caches, lines, 0);
  EXPECT_EQ(rig.bit(745, -1, LVDS_PLL, 0, 0, 2), 77);
  EXPECT_EQ(rig.map_values(745, -1, LVDS_PLL, 0, 0), unset_but(36, {{5, 4}, {17, 4}}));
  EXPECT_EQ(rig.map_values(745, -1, LVDS_PLL, 0, 1), unset_but(36, {{5, 1}, {17, 4}}));
  // A second stage: the node as setting, no cache.
  rig.io().handle_pll_interface_leim(rig.line(rba_line("IH_LEIM_2", 0, 0, 0, 0, 78, "x")), rig.die.get(), 0,
                                     block(LVDS_PLL), "LRPLLR6C1EXTSWITCH", &caches, nullptr, 2);
  EXPECT_EQ(rig.bit(744, -1, LVDS_PLL, 0, 1, 2), 78);
  EXPECT_EQ(caches.size(), 1u);
  EXPECT_TRUE(report_texts().empty());
  for (auto& entry : caches) mem_delete_object(entry.second);
}

TEST_F(BromixIoCramTest, ThePllFillInWantsOneCachePerInputOfEveryPll) {
  // One LVDS and one general PLL: 15 + 19 inputs.
  const std::string count_text =
      "index_cache_map->size() == (m_rba_coord_map->get_num_lvds_plls()*NUM_BROMIX_LVDS_PLL_LEIM_SIGNALS + "
      "NUM_BROMIX_GENERAL_PLL_LEIM_SIGNALS*m_rba_coord_map->get_num_general_plls())";
  for (const unsigned num_caches : {34u, 33u}) {
    SCOPED_TRACE(num_caches);
    READ_RIG rig;
    FABGEN3_IO_INDEX_CACHE_MAP caches;
    for (unsigned i = 0; i < num_caches; ++i) caches.emplace(std::to_string(i), nullptr);
    rig.io().fill_in_half_populated_pll_leim_archgroups(rig.die.get(), &caches);
    EXPECT_EQ(count_reports_of(count_text), num_caches == 34 ? 0 : 1);
    const std::vector<MSG_REPORT_RECORD>& reports = MSG_INTERNAL_ERROR::get_reports();
    if (num_caches == 33) {
      EXPECT_EQ(reports.front().path, PLL_PATH);
    }
    // Every PLL input group of both PLLs: the LVDS PLL's reach all 36 lines, the general
    // PLL's 24 of 40; no line was read, so each instance reports holes and missing settings.
    EXPECT_EQ(count_reports_of("aux_hole_count == expected_number_of_aux_mux_holes"), 15 + 19);
    EXPECT_EQ(count_reports_of("missing_count == expected_number_of_level0_mux_holes"), 15 + 19);
    EXPECT_EQ(rig.map_values(2311, 5, GENERAL_PLL, 0, 0), std::vector<int>(40, -2));
    EXPECT_EQ(rig.values(757, 3, LVDS_PLL, 0, 0), std::vector<int>(12, -3));
  }
}

// ================================================================ owners

TEST_F(BromixIoCramTest, TransceiverRulesNeedAMoltaDieWithTransceivers) {
  struct CASE {
    const char* name;
    std::string lines;
    std::vector<std::string> calls;  // on a MOLTA die with transceivers
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"unnamed LEIM above 63", leim_1("IH_LEIM_1", PAIRS, "NA", 1, 64), {"leim NA"}, {}},
      {"unnamed LEIM 63", leim_1("IH_LEIM_1", PAIRS, "NA", 1, 63), {}, {}},
      {"unnamed vertical LEIM", leim_1("IV_LEIM_1", PAIRS, "NA", 1, 64), {}, {}},
      {"unnamed second stage", leim_2("IH_LEIM_2", "MXA0", "NA", 1, 70), {"leim NA"}, {}},
      {"transceiver LEIM", leim_1("IH_LEIM_1", PAIRS, "HSSI_RX0", 1), {"leim HSSI_RX0"}, {}},
      {"vertical transceiver LEIM", leim_1("IV_LEIM_1", PAIRS, "HSSI_RX0", 1), {"leim HSSI_RX0"}, {"!is_vio"}},
      {"clock mux of node 9", rba_line("IH_CLKMUX", 0, 0, 0, 0, 1, "NA HCLKMXIN9"), {"clkmux NA HCLKMXIN9"}, {}},
      {"clock mux of node 9, vertical", rba_line("IV_CLKMUX", 0, 0, 0, 0, 1, "NA HCLKMXIN9"), {}, {}},
      {"clock mux of node 7", rba_line("IH_CLKMUX", 0, 0, 0, 0, 1, "NA HCLKMXIN7"), {}, {}},
      {"transceiver clock mux", rba_line("IH_CLKMUX", 0, 0, 0, 0, 1, "HSSI_CLK RCLK1"), {"clkmux HSSI_CLK RCLK1"}, {}},
      // A clock-mux node above 63 whose two ports stay "NA": each slot goes on its own.
      {"clock-mux node with empty ports",
       rba_line("IH_CLKMUX", 4, 4, 0, 0, 1, "NA HCLKMX2") + leim_1("IH_LEIM_1", PAIRS, "HCLKMX2", 2, 64, 4, 4),
       {"leim NA", "leim NA"},
       {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    {
      MOLTA_RIG rig(true);
      rig.read(c.lines);
      EXPECT_EQ(rig.calls(), c.calls);
      EXPECT_EQ(reports_but_fill_in(), c.reports);
    }
    {
      MOLTA_RIG rig(false);
      rig.read(c.lines);
      EXPECT_EQ(reports_but_fill_in(), c.reports);
    }
    {
      READ_RIG rig;
      rig.read(c.lines);
      EXPECT_EQ(reports_but_fill_in(), c.reports);
    }
  }
}

TEST_F(BromixIoCramTest, TheTransceiverFillInRunsOnlyWithTransceivers) {
  MOLTA_RIG with(true);
  // The build phase made the interface groups of the (here empty) LEIM table on this die.
  with.hssi->build_hssi_interface_archgroups(with.base.die.get(), 48, 16, 3);
  const int built = with.hssi->tables;
  with.read(rba_line("SW_M_LEIM_1", 0, 0, 0, 0, 1, "0"));
  EXPECT_EQ(with.hssi->tables, built + 1);
  // A MOLTA owner is an owner: nothing is missing.
  EXPECT_EQ(count_reports_of("Unified Builder Missing"), 0);

  // Transceivers whose interface groups were never built on the die (device 424): no fill-in.
  MOLTA_RIG unbuilt(true);
  unbuilt.read(rba_line("SW_M_LEIM_1", 0, 0, 0, 0, 1, "0"));
  EXPECT_EQ(unbuilt.hssi->tables, 0);
}

// DPA lines ask the MOLTA owner for their SERDES/DPA channel, through the owner's own address
// map: the owner reports a DPA name whose block that map lacks (and looks for no channel), and
// nothing when it holds it.
TEST_F(BromixIoCramTest, DpaLinesTakeTheirChannelFromTheMoltaOwnersAddressMap) {
  const std::string no_block = "this->m_addr_map->get(sw_block_col, sw_block_row, &tag, out_x, out_y)";
  struct CASE {
    const char* name;
    bool mapped;
    std::string lines;
    std::vector<std::string> owner_reports;
  };
  const CASE cases[] = {
      {"clock mux, block not mapped",
       false,
       rba_line("IH_CLKMUX", 0, 0, 2, 3, 4321, "IOREG_DPAR4C3_1 HCLKMXIN0"),
       {no_block}},
      {"clock mux, block mapped", true, rba_line("IH_CLKMUX", 0, 0, 2, 3, 4321, "IOREG_DPAR4C3_1 HCLKMXIN0"), {}},
      {"LEIM, block not mapped",
       false,
       leim_1("IH_LEIM_1", PAIRS, "DPA_R4C3_IOREG13", 4321, 0, 0, 0, 2, 3),
       {no_block}},
      {"LEIM, block mapped", true, leim_1("IH_LEIM_1", PAIRS, "DPA_R4C3_IOREG13", 4321, 0, 0, 0, 2, 3), {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    MOLTA_RIG rig(false);
    FABGEN3_BROMIX_ADDRESS_MAP* map = rig.owner->m_addr_map;
    const uint32_t max_x = static_cast<uint32_t>(map->get_max_x());
    const uint32_t max_y = static_cast<uint32_t>(map->get_max_y());
    // The block of "R4C3" (row 4, column 3 counted from 1) holds the SERDES channel at (5, 5).
    if (c.mapped) map->store(max_x - 16, max_y - 7, "T", max_x - 5, max_y - 5);
    rig.read(c.lines);
    std::vector<std::string> owner_reports;
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      if (r.path == "db/fabgen3/fabgen3_molta") owner_reports.push_back(r.text);
    EXPECT_EQ(owner_reports, c.owner_reports);
    EXPECT_EQ(count_reports_of("Unified Builder Missing"), 0);
    // The IO cell's input is written either way.
    EXPECT_FALSE(places_of(*rig.base.die, 4321).empty());
  }
}

// The clock-mux and LEIM lines of expect_clock_selects_on_the_transmitter, at the line's place
// (2, 3) of the DPA pad sites.
std::string crossed_channel_lines() {
  return rba_line("IH_CLKMUX", 0, 0, 2, 3, 502, "DPA_R4C3_IOREG_DPA1 HCLKMXIN1") +
         rba_line("IH_CLKMUX", 0, 0, 2, 3, 504, "DPA_R4C3_IOREG_DPA2 HCLKMXIN2") +
         rba_line("IH_CLKMUX", 0, 0, 2, 3, 505, "DPA_R4C5_IOREG_DPA1 HCLKMXIN1") +
         leim_1("IH_LEIM_1", PAIRS, "DPA_R4C3_IOREG_DPA1", 501, 0, 0, 0, 2, 3) +
         leim_1("IH_LEIM_1", PAIRS, "DPA_R4C3_IOREG_DPA2", 503, 0, 0, 0, 2, 3);
}

// The TX data groups count transmitter channels: a DPA place's clock select goes to its
// transmitter, whatever number its receiver has, under either owner.
TEST_F(BromixIoCramTest, DpaClockSelectsGoToTheTransmitterChannel) {
  {
    SCOPED_TRACE("BROMIX");
    READ_RIG rig(with_crossed_serdes_channels(read_file(READ_DEVICE_FILE)));
    map_crossed_dpa_blocks(rig.family.builder->m_addr_map);
    rig.read(crossed_channel_lines());
    expect_clock_selects_on_the_transmitter(*rig.die, "db/fabgen3/fabgen3_bromix");
  }
  {
    SCOPED_TRACE("MOLTA");
    MOLTA_RIG rig(false, with_crossed_serdes_channels(read_file(READ_DEVICE_FILE)));
    map_crossed_dpa_blocks(rig.owner->m_addr_map);
    rig.read(crossed_channel_lines());
    expect_clock_selects_on_the_transmitter(*rig.base.die, "db/fabgen3/fabgen3_molta");
  }
}

TEST_F(BromixIoCramTest, ALogicBlockOnlyMoltaDieHasNoIoGroupsToFillOrWrite) {
  // The MOLTA family builder makes no IO group (nor PLL group) when the device asks for the
  // logic-array block alone; the reader runs all the same.
  FABGEN_DEVICE device;
  std::string error;
  ASSERT_TRUE(fabgen_load_device_text(read_device_text(7, true), "device.json", device, error)) << error;
  FABGEN3_BROMIX_RBA_COORD_MAP coord_map(&device.basic_info, &device.die_info, device.dirt);
  FABGEN3_MOLTA_UNIFIED_BUILDER owner(&device.basic_info, &device.die_info, &device.pad_info, device.dirt);
  FABGEN3_BROMIX_IO_BUILDER io(&device.basic_info, &device.die_info, &device.pad_info, device.dirt, &coord_map, nullptr,
                               &owner);
  DIE_PTR die(MEM_NEW("TEST", "tests/bromix_io_cram_test", ASMDB_DIE, 8u, false, 1u, 0u, 1u));
  auto file =
      rba_text("$CRAM\n" + rba_line("IH_CLKMUX", 0, 0, 0, 0, 1, "RHIOREGIO1LCLKIN0 RCLK1") +
               leim_1("IH_LEIM_1", PAIRS, "RHIOREGIO1LNOE00", 2) + leim_1("IH_LEIM_1", PAIRS, "LRPLLR6C1PFDEN", 3));
  auto parser = parser_at_first_line(*file, &device.basic_info, &device.die_info);
  io.read_rba_cram_io(*file, parser.get(), die.get());
  // Only what the Parts report: the PLL line's group, the PLL inputs without caches (the PLLs
  // were never paired, so the line found no PLL).
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"gid != DEV_ILLEGAL_GLOBAL_ID", "pll_index != -1",
                                                      "index_cache_map->size() == "
                                                      "(m_rba_coord_map->get_num_lvds_plls()*"
                                                      "NUM_BROMIX_LVDS_PLL_LEIM_SIGNALS + "
                                                      "NUM_BROMIX_GENERAL_PLL_LEIM_SIGNALS*m_rba_coord_map->get_num_"
                                                      "general_plls())"}));
  EXPECT_EQ(die->get_num_arch_groups(), 0u);
}

TEST_F(BromixIoCramTest, WithoutAFamilyBuilderTheSiblingsGetNothing) {
  BARE bare;
  bare.pad({5000, "IO1A0L", {8, 3}, {}, {{7, "A0"}}});
  bare.site(602, 5000, 2, 3, 0);
  auto io = bare.make();
  DIE_PTR die(MEM_NEW("TEST", "tests/bromix_io_cram_test", ASMDB_DIE, 8u, false, 1u, 0u, 1u));
  io->build_io_groups(die.get());
  MSG_INTERNAL_ERROR::clear_reports();
  const auto read = [&](const std::string& lines) {
    auto file = rba_text("$CRAM\n" + lines);
    auto parser = parser_at_first_line(*file, &bare.basic, &bare.die_info);
    io->read_rba_cram_io(*file, parser.get(), die.get());
  };
  // The IO reader's own reports (the clock builder's fill-in asks for the owner as well).
  const auto io_missing_owner = [] {
    int n = 0;
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      n += r.text == "Unified Builder Missing" && r.path == "db/fabgen3/fabgen3_bromix_io";
    return n;
  };
  read(rba_line("SW_M_LEIM_1", 0, 0, 0, 0, 1, "0"));
  EXPECT_EQ(io_missing_owner(), 2) << "the set-up asks twice";
  // A DPA line still writes its IO cell; its SERDES/DPA part has no owner to ask.
  MSG_INTERNAL_ERROR::clear_reports();
  read(rba_line("IH_CLKMUX", 0, 0, 2, 3, 11, "IOREG_DPA1 HCLKMXIN0") +
       leim_1("IH_LEIM_1", PAIRS, "DPA_IOREG0", 9, 0, 0, 0, 2, 3) + leim_1("IV_LEIM_1", PAIRS, "DLL_NDLLRST", 10));
  EXPECT_EQ(io_missing_owner(), 2 + 2);
  const ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die.get(), type(258), 0, block(HIO));
  EXPECT_EQ(group->get_mux(0, 0)->get_bit_value(0), 9);
}

}  // namespace
