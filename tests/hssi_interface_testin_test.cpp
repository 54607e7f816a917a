// The CMU test-in group of an interface LEIM, on the bundled examples of GLEVOR, SORVIK and
// MOLTA with a line added after the lines of its kind. Every interface LEIM line also reaches
// the test-in group of its LEIM, at the setting the line's index cache gives it. A line that
// its rows report and do not place (an index text of no block, a bus index past its row's
// width, a channel past the quad's or of no block here, a name no row takes) writes there
// only where every entry it would write is unset: onto another line's entry it writes no
// bit, no code of its LAB lines, and records and numbers nothing, so the die is that of the
// file without the line, and its reports are its own. Onto unset entries it still writes
// (and is reported); a line whose row placed its bit, and a name passed over silently, keep
// their test-in write.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "example_lines.h"
#include "hssi_interface_example.h"

namespace {

using example_lines::ADDED_LINE;
using example_lines::REPORT;
using example_lines::REPORTS;
using example_lines::sorted;

const char* const HSSI = "db/fabgen3/fabgen3_hssi";
const char* const GLEVOR_INTERFACE = "db/fabgen3/fabgen3_glevor_hssi_interface";
const char* const GLEVOR_HSSI = "db/fabgen3/fabgen3_glevor_hssi";
const char* const MOLTA_INTERFACE = "db/fabgen3/fabgen3_molta_hssi_interface";
const char* const MOLTA_HSSI = "db/fabgen3/fabgen3_molta_hssi";
const char* const SORVIK_HSSI = "db/fabgen3/fabgen3_sorvik_hssi";
const char* const UNKNOWN = "Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit.";
const char* const BUS = "bus_index >=0 && bus_index <static_cast<DWORD>(m_index_size)";
const char* const CHANNEL = "Unexpected channel index";
using hssi_interface_example::INTERFACE_FILE;
using hssi_interface_example::READ;
using hssi_interface_example::set_place;

// Where each example's lines of a kind end: its last first-stage interface LEIM line (for
// SORVIK and MOLTA, whose test-in groups the unnamed "NA" lines fill, the last of those), and
// GLEVOR's last second-stage line.
const char* const GLEVOR_FIRST_STAGE = "200139 HSSIIN9 HSSI_AUXA0_TEST_CNTL LAB_39";
const char* const GLEVOR_SECOND_STAGE = "IH_LEIM_2B 0 2 0 2 0 199991 HSSIIN0";
const char* const SORVIK_FIRST_STAGE = "329119 103 LAB45 NODE0 LAB46 NODE1 LAB47 NODE2 NA";
const char* const MOLTA_FIRST_STAGE = hssi_interface_example::MOLTA_LAST_LEIM_1;
// And their last second-stage line.
const char* const SORVIK_SECOND_STAGE = "200516 46 NODE2 DLL_NCTLCOREIN_B6";
const char* const MOLTA_SECOND_STAGE = "101710 128 NODE2 DPA_R8C19_IOREG_DPA7";
// SORVIK's last clock-mux line (its last first-stage line of all is the fixture's).
using hssi_interface_example::SORVIK_LAST_LEIM_1;
const char* const SORVIK_LAST_CLKMUX = "31315 0 VIOREGDQS_T4CLKOUT1 VCLKMX1";
// The IO readers' own reports of a line: a routing line that is no LAB line, one past the
// LAB lines of its row, a clock-mux node's tag that no clock-mux line of the place recorded.
const char* const IO_READER = "db/fabgen3/fabgen3_bromix_io";
const char* const SORVIK_IO = "db/fabgen3/fabgen3_sorvik_io";
const char* const GLEVOR_IO = "db/fabgen3/fabgen3_glevor_io";
const char* const NOT_A_LAB_LINE = "Error in RBA file";
const char* const PAST_THE_LAB_LINES = "line_index[node_index] < labline_limit";
const char* const BAD_TAG = "BAD TAG NAME!";

// A GLEVOR first-stage line of HSSIIN21 on the LAB lines of its setting 11; SORVIK's and
// MOLTA's of LEIM 0 and 64 on block row 0 and x 0 (test-in group 0), on those of setting 1.
std::string glevor_line(int address, const std::string& name) {
  return "IH_LEIM_1 0 2 0 2 0 " + std::to_string(address) + " HSSIIN21 " + name +
         " LAB_33 MXA0 LAB_34 MXA1 LAB_35 MXA2 0";
}
std::string sorvik_line(int address, const std::string& name) {
  return "IH_LEIM_1 0 0 0 0 0 " + std::to_string(address) + " 0 LAB3 NODE0 LAB4 NODE1 LAB5 NODE2 " + name + " 0";
}
std::string molta_line(int address, const std::string& name) {
  return "IH_LEIM_1 0 0 0 0 0 " + std::to_string(address) + " 64 LAB3 NODE0 LAB4 NODE1 LAB5 NODE2 " + name + " 0";
}
// A SORVIK or MOLTA second-stage line: bit 1 of the LEIM's second stage.
std::string sorvik_stage_2(int address, const std::string& name) {
  return "IH_LEIM_2 0 0 0 0 0 " + std::to_string(address) + " 0 NODE1 " + name + " 0";
}
std::string molta_stage_2(int address, const std::string& name) {
  return "IH_LEIM_2 0 0 0 0 0 " + std::to_string(address) + " 64 NODE1 " + name + " 0";
}

// The interface signal a line names: GLEVOR's after its LEIM, SORVIK's and MOLTA's before its
// last token.
std::string destination_of(const std::string& family, const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> tokens;
  for (std::string token; in >> token;) tokens.push_back(token);
  if (tokens.size() < 10) return std::string();
  return family == "glevor" ? tokens[8] : tokens[tokens.size() - 2];
}

class HssiInterfaceTestinTest : public hssi_interface_example::EXAMPLE_TEST {
 protected:
  // The family's example ("glevor"), read as it is.
  bool load(const std::string& family) { return EXAMPLE_TEST::load(family + "_small"); }
  // `text` read with the entries `writes` (place, value) made on the die before it is taken:
  // the file's die with the entries a line is to write.
  READ read(const std::string& text, const std::vector<std::pair<std::string, int>>& writes = {}) {
    return EXAMPLE_TEST::read(text, [&writes](ASMDB_DIE* die) {
      for (const auto& [place, value] : writes) EXPECT_TRUE(set_place(die, place, value)) << place;
    });
  }
  // The example (or `text`) with the lines added, each after the last line holding its anchor.
  READ with(const std::vector<ADDED_LINE>& lines) { return with(m_text, lines); }
  READ with(const std::string& text, const std::vector<ADDED_LINE>& lines) {
    const std::string edited = example_lines::with_lines(text, lines, true);
    EXPECT_FALSE(edited.empty());
    return read(edited);
  }
};

// `before` with `line`'s reports after its own.
REPORTS and_then(REPORTS before, const REPORTS& line) {
  before.insert(before.end(), line.begin(), line.end());
  return before;
}

// ---------------------------------------------------------------- a write dropped

// A line whose rows report and place nothing, added after lines that hold every entry of its
// test-in write, reads as the file without it: the same die (the test-in bit, the codes of
// its LAB lines and the LEIM's other lines' settings, which a numbered triple would shift),
// with the line's reports, and an unknown name's line in the interface file. By family and
// cause, on first-stage lines and on second-stage lines (after one of their own, for SORVIK
// and MOLTA, whose examples have none).
TEST_F(HssiInterfaceTestinTest, AReportedLineWritesNothingOverAnotherLinesTestinEntries) {
  struct CASE {
    const char* family;
    const char* what;
    std::vector<ADDED_LINE> before;  // lines the file has besides the example's
    ADDED_LINE line;
    REPORTS reports;
  };
  const REPORTS glevor_unknown = {{GLEVOR_INTERFACE, UNKNOWN}};
  const REPORTS glevor_bus = {
      {GLEVOR_INTERFACE, BUS}, {GLEVOR_INTERFACE, "ret != NULL"}, {GLEVOR_INTERFACE, "arch_group != NULL"}};
  const REPORTS base_unknown = {{HSSI, UNKNOWN}};
  const REPORTS base_bus = {{MOLTA_INTERFACE, BUS}, {MOLTA_INTERFACE, "ret != NULL"}, {HSSI, "arch_group != NULL"}};
  auto index = [](const std::string& text) { return REPORTS{{HSSI, "Unrecognized index found in the RBA: " + text}}; };
  const std::string molta_stage_1 = molta_stage_2(999100, "HSSI_QUADL0_PCS0_A1A2_SIZE");
  const CASE cases[] = {
      // A copy of the last line of setting 11 of HSSIIN21's "PLD_CLK", its hard IP H1.
      {"glevor",
       "a hard IP of no block",
       {},
       {"200307 HSSIIN21 HSSI_HIPH0_PLD_CLK", glevor_line(200305, "HSSI_HIPH1_PLD_CLK")},
       index("H1")},
      // On LAB lines no line of the LEIM has: no triple is kept for the second stage either,
      // whose 2B line would code them in the test-in group of HSSIIN0.
      {"glevor",
       "a hard IP of no block on LAB lines of no other line",
       {},
       {GLEVOR_FIRST_STAGE,
        "IH_LEIM_1 0 2 0 2 0 300015 HSSIIN21 HSSI_HIPH1_PLD_CLK LAB_42 MXA0 LAB_43 MXA1 LAB_44 MXA2 0"},
       index("H1")},
      {"glevor",
       "an AUX block of none",
       {},
       {GLEVOR_FIRST_STAGE, glevor_line(300001, "HSSI_AUXA1_CAL_CLK")},
       index("A1")},
      {"glevor",
       "a quad of none",
       {},
       {GLEVOR_FIRST_STAGE, glevor_line(300002, "HSSI_QUADQ1_PCS0_A1A2_SIZE")},
       index("Q1")},
      {"glevor",
       "a bus index past 5",
       {},
       {GLEVOR_FIRST_STAGE, glevor_line(300003, "HSSI_HIPH0_TL_APP_MSI_NUM_5")},
       glevor_bus},
      {"glevor",
       "a bus index past 12",
       {},
       {GLEVOR_FIRST_STAGE, glevor_line(300004, "HSSI_HIPH0_EXTRAIN_12")},
       glevor_bus},
      {"glevor",
       "a data bit past 22",
       {},
       {GLEVOR_FIRST_STAGE, glevor_line(300005, "HSSI_QUADQ0_PCS0_TXD22")},
       glevor_bus},
      {"glevor",
       "a channel past 3",
       {},
       {GLEVOR_FIRST_STAGE, glevor_line(300006, "HSSI_QUADQ0_PCS4_A1A2_SIZE")},
       {{GLEVOR_HSSI, CHANNEL}}},
      {"glevor",
       "a channel of no block",
       {},
       {GLEVOR_FIRST_STAGE, glevor_line(300007, "HSSI_QUADQ0_PCS1_A1A2_SIZE")},
       {{GLEVOR_HSSI, "gid != DEV_ILLEGAL_GLOBAL_ID"}, {GLEVOR_HSSI, "iter != gid_map->end()"}}},
      {"glevor",
       "a detect clock of channel 4",
       {},
       {GLEVOR_FIRST_STAGE, glevor_line(300008, "HSSI_QUADQ0_PMA4_RX_DET_CLK")},
       {{GLEVOR_INTERFACE, "arch_group != NULL"}}},
      {"glevor",
       "a name no row takes",
       {},
       {GLEVOR_FIRST_STAGE, glevor_line(300009, "HSSI_HIPH0_NOSUCH")},
       glevor_unknown},
      {"glevor",
       "RCV01 beside RCV0",
       {},
       {GLEVOR_FIRST_STAGE, glevor_line(300010, "HSSI_HIPH0_BISTEN_RCV01")},
       glevor_unknown},
      {"glevor",
       "LINK20, not LINK2",
       {},
       {GLEVOR_FIRST_STAGE, glevor_line(300011, "HSSI_HIPH0_DL_CTRL_LINK20_3")},
       glevor_unknown},
      {"glevor",
       "VC0_05, not VC0_0",
       {},
       {GLEVOR_FIRST_STAGE, glevor_line(300012, "HSSI_HIPH0_TX_DATA_VC0_05_19")},
       glevor_unknown},
      {"glevor",
       "a 2A line of a hard IP of no block",
       {},
       {GLEVOR_SECOND_STAGE, "IH_LEIM_2A 0 2 0 2 0 300013 HSSIIN0 HSSI_HIPH1_PLD_CLK MXA0 LEIM0 BUF MXA1 MXA_D INV 0"},
       index("H1")},
      {"glevor",
       "a 2B line of a name no row takes",
       {},
       {GLEVOR_SECOND_STAGE, "IH_LEIM_2B 0 2 0 2 0 300014 HSSIIN0 HSSI_HIPH0_NOSUCH MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0"},
       glevor_unknown},

      {"sorvik",
       "a name no row takes",
       {},
       {SORVIK_FIRST_STAGE, sorvik_line(999002, "HSSI_QUADL0_NOSUCH")},
       base_unknown},
      {"sorvik",
       "a quad of none",
       {},
       {SORVIK_FIRST_STAGE, sorvik_line(999003, "HSSI_QUADL9_PCS0_A1A2_SIZE")},
       index("L9")},
      {"sorvik", "a hard IP of none", {}, {SORVIK_FIRST_STAGE, sorvik_line(999004, "HSSI_HIPL1_PLD_CLK")}, index("L1")},
      {"sorvik",
       "a bus index past 12",
       {},
       {SORVIK_FIRST_STAGE, sorvik_line(999005, "HSSI_HIPL0_EXTRAIN_12")},
       base_bus},
      {"sorvik",
       "a channel past 3",
       {},
       {SORVIK_FIRST_STAGE, sorvik_line(999006, "HSSI_QUADL0_PCS4_A1A2_SIZE")},
       {{SORVIK_HSSI, CHANNEL}}},
      {"sorvik",
       "a detect clock of channel 4",
       {},
       {SORVIK_FIRST_STAGE, sorvik_line(999007, "HSSI_QUADL0_PMA4_RX_DET_CLK")},
       {{MOLTA_INTERFACE, CHANNEL}}},
      // The entry holds the clock network's line of the LEIM.
      {"sorvik",
       "a second-stage line of a quad of none",
       {},
       {SORVIK_SECOND_STAGE, sorvik_stage_2(999101, "HSSI_QUADL9_PCS0_A1A2_SIZE")},
       index("L9")},

      {"molta", "a name no row takes", {}, {MOLTA_FIRST_STAGE, molta_line(999002, "HSSI_QUADL0_NOSUCH")}, base_unknown},
      {"molta",
       "a quad of none",
       {},
       {MOLTA_FIRST_STAGE, molta_line(999003, "HSSI_QUADL9_PCS0_A1A2_SIZE")},
       index("L9")},
      {"molta", "a data bit past 44", {}, {MOLTA_FIRST_STAGE, molta_line(999004, "HSSI_QUADL0_PCS0_TXD44")}, base_bus},
      {"molta",
       "a channel past 3",
       {},
       {MOLTA_FIRST_STAGE, molta_line(999005, "HSSI_QUADL0_PCS4_A1A2_SIZE")},
       {{MOLTA_HSSI, CHANNEL}}},
      {"molta",
       "a detect clock of channel 4",
       {},
       {MOLTA_FIRST_STAGE, molta_line(999006, "HSSI_QUADL0_PMA4_RX_DET_CLK")},
       {{MOLTA_INTERFACE, CHANNEL}}},
      {"molta",
       "LINK20, not LINK2",
       {},
       {MOLTA_FIRST_STAGE, molta_line(999007, "HSSI_HIPH0_DL_CTRL_LINK20_3")},
       base_unknown},
      {"molta",
       "VC0_05, not VC0_0",
       {},
       {MOLTA_FIRST_STAGE, molta_line(999008, "HSSI_HIPH0_TX_DATA_VC0_05_19")},
       base_unknown},
      {"molta",
       "a second-stage line of a name no row takes",
       {{MOLTA_SECOND_STAGE, molta_stage_1}},
       {molta_stage_1, molta_stage_2(999101, "HSSI_QUADL0_NOSUCH")},
       base_unknown},

      // Lines the IO reader reports before any transceiver handler sees them, whose name a main
      // row takes without placing it (a detect clock without "PMA"), that the family passes
      // over ("_EXTRA", "NA"), or whose clock-mux node's tag no record holds ("HCLKMX9", or
      // "HCLKMX00", a second spelling of a tag the record map reads as an unknown name), so
      // that its blocks are unnamed LEIMs. SORVIK's sound copy of the last would write no
      // test-in entry: a clock-mux line before it records the place's second block.
      {"glevor",
       "a routing line the reader reports, a name a main row declines",
       {},
       {GLEVOR_FIRST_STAGE,
        "IH_LEIM_1 0 2 0 2 0 999801 HSSIIN21 HSSI_QUADQ0_CMU0_RX_DET_CLK FOO33 MXA0 LAB_34 MXA1 LAB_35 MXA2 0"},
       {{GLEVOR_IO, NOT_A_LAB_LINE}}},
      {"glevor",
       "a routing line past the row's, a name passed over",
       {},
       {GLEVOR_FIRST_STAGE,
        "IH_LEIM_1 0 2 0 2 0 999802 HSSIIN21 HSSI_QUADQ0_PCS0_EXTRA LAB_99 MXA0 LAB_34 MXA1 LAB_35 MXA2 0"},
       {{GLEVOR_IO, PAST_THE_LAB_LINES}}},
      {"sorvik",
       "a clock-mux node of no tag",
       {{SORVIK_LAST_CLKMUX, "IH_CLKMUX 1 0 0 0 0 999088 0 RHIOREGIO2LCLKOUT0 HCLKMX0"}},
       {SORVIK_LAST_LEIM_1, "IH_LEIM_1 1 0 0 9 0 999090 0 LAB3 MXA0 LAB4 MXA1 LAB5 MXA2 HCLKMX9 0"},
       {{IO_READER, BAD_TAG}, {IO_READER, BAD_TAG}}},
      {"sorvik",
       "HCLKMX00 beside HCLKMX0",
       {{SORVIK_LAST_CLKMUX, "IH_CLKMUX 1 0 0 0 0 999088 0 RHIOREGIO2LCLKOUT0 HCLKMX0"}},
       {SORVIK_LAST_LEIM_1, "IH_LEIM_1 1 0 0 9 0 999090 0 LAB3 MXA0 LAB4 MXA1 LAB5 MXA2 HCLKMX00 0"},
       {{IO_READER, BAD_TAG}, {IO_READER, BAD_TAG}}},
      {"sorvik",
       "an unnamed LEIM with a routing line the reader reports",
       {},
       {SORVIK_FIRST_STAGE, "IH_LEIM_1 0 0 0 0 0 999091 0 FOO3 NODE0 LAB4 NODE1 LAB5 NODE2 NA 0"},
       {{SORVIK_IO, NOT_A_LAB_LINE}}},
      {"molta",
       "an unnamed LEIM with a routing line the reader reports",
       {},
       {MOLTA_FIRST_STAGE, "IH_LEIM_1 0 0 0 0 0 999301 64 FOO3 NODE0 LAB4 NODE1 LAB5 NODE2 NA 0"},
       {{IO_READER, NOT_A_LAB_LINE}}},
      {"molta",
       "a routing line the reader reports, a name passed over",
       {},
       {MOLTA_FIRST_STAGE, "IH_LEIM_1 0 0 0 0 0 999303 64 FOO3 NODE0 LAB4 NODE1 LAB5 NODE2 HSSI_QUADL0_PCS0_EXTRA 0"},
       {{IO_READER, NOT_A_LAB_LINE}}},
      {"molta",
       "a clock-mux node of no tag",
       {},
       {MOLTA_FIRST_STAGE, molta_line(999302, "HCLKMX9")},
       {{IO_READER, BAD_TAG}, {IO_READER, BAD_TAG}}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.family) + ": " + c.what);
    ASSERT_TRUE(load(c.family));
    const READ without = c.before.empty() ? m_base : with(c.before);
    std::vector<ADDED_LINE> lines = c.before;
    lines.push_back(c.line);
    const READ read = with(lines);
    EXPECT_TRUE(read.die == without.die) << "the die differs";
    EXPECT_EQ(read.reports, and_then(without.reports, c.reports));
    const bool unknown = c.reports.size() == 1 && c.reports[0].second == UNKNOWN;
    EXPECT_EQ(read.interface_file, unknown ? "LEIM: " + destination_of(c.family, c.line.line) + "\n" : "");
  }
}

// ---------------------------------------------------------------- a write kept

// The file's lines without those that hold `word`.
// The file's lines without those `drop(line)` takes.
template <class DROP>
std::string lines_without_if(const std::string& text, DROP drop) {
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    if (!drop(text.substr(start, end - start))) out.append(text, start, end - start);
    start = end;
  }
  return out;
}
std::string lines_without(const std::string& text, const std::string& word) {
  return lines_without_if(text, [&word](const std::string& line) { return line.find(word) != std::string::npos; });
}

// The test-in writes that stay, each against the die of the file without the line with the
// entries the line writes: a reported line onto entries still unset (GLEVOR's with the lines
// of its LEIM taken out, whose entries the fill-in then marks; MOLTA's second stage, which no
// line of the example sets), a name passed over silently onto another line's entries, and a
// line whose row placed its bit (a copy of a line of the example with a new address, as a
// later duplicate does; a second spelling of its name is that line).
TEST_F(HssiInterfaceTestinTest, ATestinWriteStaysOntoUnsetEntriesForIgnoredNamesAndForPlacedLines) {
  using WRITES = std::vector<std::pair<std::string, int>>;
  struct CASE {
    const char* family;
    const char* what;
    const char* taken_out;  // a word of the example's lines that the file lacks, or null
    std::vector<ADDED_LINE> lines;
    WRITES writes;
    REPORTS reports;
  };
  const WRITES glevor_codes_of_0 = {
      {"1360:21:228@0/0/line 33", 1}, {"1360:21:228@0/0/line 34", 1}, {"1360:21:228@0/0/line 35", 1}};
  auto with_codes = [](WRITES writes, const WRITES& codes) {
    writes.insert(writes.end(), codes.begin(), codes.end());
    return writes;
  };
  const REPORT h1 = {HSSI, "Unrecognized index found in the RBA: H1"};
  const CASE cases[] = {
      {"glevor",
       "a hard IP of no block onto a LEIM with no other line",
       " HSSIIN21 ",
       {{GLEVOR_FIRST_STAGE, glevor_line(300020, "HSSI_HIPH1_PLD_CLK")}},
       with_codes({{"1360:21:228@0/0/0", 300020}}, glevor_codes_of_0),
       {h1}},
      {"glevor",
       "a name no row takes onto a LEIM with no other line",
       " HSSIIN21 ",
       {{GLEVOR_FIRST_STAGE, glevor_line(300021, "HSSI_HIPH0_NOSUCH")}},
       with_codes({{"1360:21:228@0/0/0", 300021}}, glevor_codes_of_0),
       {{GLEVOR_INTERFACE, UNKNOWN}}},
      // The name's first line, dropped onto another LEIM's entries, numbered nothing: its
      // second, onto the LEIM with no other line, takes the name's first setting.
      {"glevor",
       "a name's line dropped, then one onto a LEIM with no other line",
       " HSSIIN21 ",
       {{GLEVOR_FIRST_STAGE,
         "IH_LEIM_1 0 2 0 2 0 300026 HSSIIN20 HSSI_HIPH1_PLD_CLK LAB_0 MXA0 LAB_1 MXA1 LAB_2 MXA2 0"},
        {"300026 HSSIIN20 HSSI_HIPH1_PLD_CLK", glevor_line(300027, "HSSI_HIPH1_PLD_CLK")}},
       with_codes({{"1360:21:228@0/0/0", 300027}}, glevor_codes_of_0),
       {h1, h1}},
      {"molta",
       "a second-stage line of a quad of none",
       nullptr,
       {{MOLTA_SECOND_STAGE, molta_stage_2(999110, "HSSI_QUADL9_PCS0_A1A2_SIZE")}},
       {{"1360:0:228@0/1/1", 999110}},
       {{HSSI, "Unrecognized index found in the RBA: L9"}}},
      {"glevor",
       "a name passed over silently",
       nullptr,
       {{GLEVOR_FIRST_STAGE, glevor_line(300022, "HSSI_QUADQ0_PCS0_EXTRA")}},
       with_codes({{"1360:21:228@0/0/0", 300022}}, glevor_codes_of_0),
       {}},
      {"molta",
       "a name passed over silently",
       nullptr,
       {{MOLTA_FIRST_STAGE, molta_line(999111, "HSSI_QUADL0_PCS0_EXTRA")}},
       {{"1360:0:228@0/0/0", 999111},
        {"1360:0:228@0/0/line 3", 1},
        {"1360:0:228@0/0/line 4", 1},
        {"1360:0:228@0/0/line 5", 1}},
       {}},
      {"glevor",
       "a sound line",
       nullptr,
       {{GLEVOR_FIRST_STAGE, glevor_line(300023, "HSSI_HIPH0_PLD_CLK")}},
       {{"1423:-1:227@0/0/11", 300023}, {"1360:21:228@0/0/11", 300023}},
       {}},
      {"glevor",
       "LINK02 is LINK2",
       nullptr,
       {{GLEVOR_FIRST_STAGE,
         "IH_LEIM_1 0 2 0 2 0 300024 HSSIIN0 HSSI_HIPH0_DL_CTRL_LINK02_3 LAB_33 MXA0 LAB_34 MXA1 LAB_35 MXA2 0"}},
       {{"1394:3:227@0/0/11", 300024}, {"1360:0:228@0/0/11", 300024}},
       {}},
      {"glevor",
       "VC0_00 is VC0_0",
       nullptr,
       {{GLEVOR_FIRST_STAGE,
         "IH_LEIM_1 0 2 0 2 0 300025 HSSIIN0 HSSI_HIPH0_TX_DATA_VC0_00_19 LAB_33 MXA0 LAB_34 MXA1 LAB_35 MXA2 0"}},
       {{"1446:19:227@0/0/11", 300025}, {"1360:0:228@0/0/11", 300025}},
       {}},
      {"molta",
       "a sound line",
       nullptr,
       {{MOLTA_FIRST_STAGE,
         "IH_LEIM_1 0 0 0 0 0 999112 64 LAB42 NODE0 LAB43 NODE1 LAB44 NODE2 HSSI_10GC0_CRU_FREQLOCK 0"}},
       {{"1654:0:234@0/0/14", 999112}, {"1360:0:228@0/0/14", 999112}},
       {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.family) + ": " + c.what);
    ASSERT_TRUE(load(c.family));
    const std::string text = c.taken_out != nullptr ? lines_without(m_text, c.taken_out) : m_text;
    const READ named = read(text, c.writes);
    const READ got = with(text, c.lines);
    EXPECT_TRUE(got.die == named.die) << "the die differs";
    EXPECT_EQ(sorted(got.reports), sorted(and_then(named.reports, c.reports)));
    const bool unknown = c.reports.size() == 1 && c.reports[0].second == UNKNOWN;
    EXPECT_EQ(got.interface_file, unknown ? "LEIM: " + destination_of(c.family, c.lines[0].line) + "\n" : "");
  }
}

// A GLEVOR clock line of a hard IP of no block, fed by an HSSIIN LEIM whose clock input a line
// before it set: the LEIM's test-in clock input keeps that line's bit (the reports are the
// clock line's, twice: its clock-mux rows' and its LEIM rows').
TEST_F(HssiInterfaceTestinTest, AReportedClockLineKeepsTheLeimsTestinClockInput) {
  ASSERT_TRUE(load("glevor"));
  const ADDED_LINE sound = {"HSSI_CLKMUX5 HSSI_AUXA0_CAL_CLK IOR5",
                            "IH_HSSI_CLKIN 0 2 0 2 0 199986 HSSI_CLKMUX6 HSSI_HIPH0_CORE_CLK_IN HSSIIN3 0"};
  const ADDED_LINE reported = {"HSSI_CLKMUX6 HSSI_HIPH0_CORE_CLK_IN HSSIIN3",
                               "IH_HSSI_CLKIN 0 2 0 2 0 300030 HSSI_CLKMUX6 HSSI_HIPH1_CORE_CLK_IN HSSIIN3 0"};
  with({sound, reported});
  const std::map<std::string, int> entries = example_lines::entries_of(*m_example.m_die);
  EXPECT_EQ(entries.at("1360:3:228@0/2/0"), 199986);
  const REPORTS reports = example_lines::reports();
  const REPORT index = {HSSI, "Unrecognized index found in the RBA: H1"};
  EXPECT_EQ(std::count(reports.begin(), reports.end(), index), 2);
}

// ---------------------------------------------------------------- clock-mux lines

// A transceiver clock-mux line reaches the CMU test-in clock mux of its place as well (GLEVOR:
// the test-in row takes every line; SORVIK and MOLTA: a fast-mux line files the destination's
// test-in record, which its "RCLK" lines find), and a fast-mux line of SORVIK, or of MOLTA's
// inputs 8 to 10, ties its test-in LEIM. A line whose destination's rows report and place
// nothing writes neither where the entry holds another line's value, and files no record.

const char* const GLEVOR_CLOCKS = "HSSI_CLKMUX5 HSSI_AUXA0_CAL_CLK IOR5";  // the example's last clock line
const char* const MOLTA_CLOCKS = "299100 NA HCLKMXIN10";                   // and MOLTA's
const char* const MOLTA_TESTIN_COUNT = "num_indexes*2 == (int)(num_not_set + m_hssi_clk2leim_map.size() )";
const char* const SORVIK_TESTIN_COUNT = "num_indexes == (int)(num_not_set + m_hssi_clk2leim_map.size() )";
const char* const GLEVOR_LEIM_COUNT = "num_indexes == (int)(sub_archgroup_not_set + m_hssi_clk2leim_map.size())";
const char* const GLEVOR_TESTIN_COUNT =
    "m_hssi_interface_cmu_testin_width == static_cast<DWORD>(testin_fast_mux_not_set + m_hssi_clk2leim_map.size())";

std::string glevor_clock(int address, int clock_mux, const std::string& destination, const std::string& source) {
  return "IH_HSSI_CLKIN 0 2 0 2 0 " + std::to_string(address) + " HSSI_CLKMUX" + std::to_string(clock_mux) + " " +
         destination + " " + source + " 0";
}
std::string molta_clock(int address, const std::string& destination, const std::string& source) {
  return "IH_CLKMUX 5 0 0 0 0 " + std::to_string(address) + " " + destination + " " + source;
}
std::string sorvik_clock(int address, const std::string& destination, const std::string& source) {
  return "IH_CLKMUX 5 0 0 0 0 " + std::to_string(address) + " 0 " + destination + " " + source;
}
// The SORVIK example has no transceiver clock-mux lines: a destination's lines (its fast-mux
// input, then RCLK0 to RCLK5), added after its clock-mux lines, read clean.
std::vector<ADDED_LINE> sorvik_clocks(int address, const std::string& destination, int fast_input) {
  std::vector<ADDED_LINE> out;
  for (int k = -1; k < 6; ++k)
    out.push_back(
        {"IH_CLKMUX ", sorvik_clock(address++, destination,
                                    k < 0 ? "HCLKMXIN" + std::to_string(fast_input) : "RCLK" + std::to_string(k))});
  return out;
}
std::vector<ADDED_LINE> joined(std::vector<ADDED_LINE> first, const std::vector<ADDED_LINE>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// Clock-mux lines whose destination's rows report and place nothing, added after lines that
// hold the entries their test-in writes would take, read as the file without them, with
// their reports alone: no test-in setting, no tie, no record (so no later "RCLK" line of the
// destination finds one, and the fill-in's count stays).
TEST_F(HssiInterfaceTestinTest, AReportedClockMuxLineWritesNothingOverAnotherLinesTestinEntries) {
  struct CASE {
    const char* family;
    const char* what;
    std::vector<ADDED_LINE> before;  // lines the file has besides the example's
    std::vector<ADDED_LINE> lines;
    REPORTS reports;
    std::string interface_file = "";
  };
  auto index = [](const std::string& text) { return REPORTS{{HSSI, "Unrecognized index found in the RBA: " + text}}; };
  auto twice = [](const REPORTS& once) { return and_then(once, once); };
  const REPORTS fed_counts = {{GLEVOR_INTERFACE, GLEVOR_LEIM_COUNT}, {GLEVOR_INTERFACE, GLEVOR_TESTIN_COUNT}};
  const REPORTS glevor_unknown = {{GLEVOR_INTERFACE, UNKNOWN}};
  const std::vector<ADDED_LINE> sorvik_sound = joined(sorvik_clocks(990000, "HSSI_QUADL0_PCS0_PLD_RX_CLK", 0),
                                                      sorvik_clocks(990007, "HSSI_QUADL0_PMA0_RX_DET_CLK", 1));
  // A clock mux fed from a LEIM, all of whose inputs are set: the fill-ins count it as fed.
  std::vector<ADDED_LINE> glevor_from_leim;
  for (int k = 0; k < 6; ++k)
    glevor_from_leim.push_back(
        {GLEVOR_CLOCKS, glevor_clock(199990 + k, 6, "HSSI_HIPH0_CORE_CLK_IN", "IOR" + std::to_string(k))});
  glevor_from_leim.push_back({GLEVOR_CLOCKS, glevor_clock(199986, 6, "HSSI_HIPH0_CORE_CLK_IN", "HSSIIN3")});
  const CASE cases[] = {
      {"glevor",
       "a quad of none",
       {},
       {{GLEVOR_CLOCKS, glevor_clock(300040, 0, "HSSI_QUADQ1_PCS0_PLD_RX_CLK", "IOR0")}},
       index("Q1")},
      {"glevor",
       "a hard IP of none",
       {},
       {{GLEVOR_CLOCKS, glevor_clock(300041, 4, "HSSI_HIPH1_PLD_CLK", "IOR4")}},
       index("H1")},
      {"glevor",
       "an AUX block of none",
       {},
       {{GLEVOR_CLOCKS, glevor_clock(300042, 5, "HSSI_AUXA1_CAL_CLK", "IOR5")}},
       index("A1")},
      {"glevor",
       "a channel of no block",
       {},
       {{GLEVOR_CLOCKS, glevor_clock(300043, 0, "HSSI_QUADQ0_PCS1_PLD_RX_CLK", "IOR0")}},
       {{GLEVOR_HSSI, "gid != DEV_ILLEGAL_GLOBAL_ID"}, {GLEVOR_HSSI, "iter != gid_map->end()"}}},
      {"glevor",
       "a channel past 3",
       {},
       {{GLEVOR_CLOCKS, glevor_clock(300044, 1, "HSSI_QUADQ0_PCS4_PLD_TX_CLK", "IOR1")}},
       {{GLEVOR_HSSI, CHANNEL}}},
      {"glevor",
       "a detect clock of channel 4",
       {},
       {{GLEVOR_CLOCKS, glevor_clock(300045, 2, "HSSI_QUADQ0_PMA4_RX_DET_CLK", "IOR2")}},
       {{GLEVOR_INTERFACE, "arch_group != NULL"}}},
      // Fed from a LEIM: its clock-mux rows' reports, then its LEIM rows'; the LEIM's test-in
      // clock input keeps the line's before too. The destinations fed from a LEIM still list
      // the line's, which both fill-ins count as one more fed mux.
      {"glevor",
       "a hard IP of none fed from a LEIM",
       glevor_from_leim,
       {{"199986 HSSI_CLKMUX6", glevor_clock(300046, 6, "HSSI_HIPH1_CORE_CLK_IN", "HSSIIN3")}},
       and_then(twice(index("H1")), fed_counts)},
      // Fed from a LEIM, and taken by no clock-mux row but the test-in one: no report until
      // the LEIM handler's, made after the clock-mux rows are walked, which the test-in write
      // waits for.
      {"glevor",
       "a name no row takes fed from a LEIM",
       glevor_from_leim,
       {{"199986 HSSI_CLKMUX6", glevor_clock(300047, 6, "HSSI_HIPH0_NOSUCH", "HSSIIN3")}},
       and_then(glevor_unknown, fed_counts),
       "LEIM: HSSI_HIPH0_NOSUCH\n"},
      {"glevor",
       "LINK20, not LINK2, fed from a LEIM",
       glevor_from_leim,
       {{"199986 HSSI_CLKMUX6", glevor_clock(300048, 6, "HSSI_HIPH0_DL_CTRL_LINK20_3", "HSSIIN3")}},
       and_then(glevor_unknown, fed_counts),
       "LEIM: HSSI_HIPH0_DL_CTRL_LINK20_3\n"},
      {"glevor",
       "a quad name no row takes fed from a LEIM",
       glevor_from_leim,
       {{"199986 HSSI_CLKMUX6", glevor_clock(300049, 6, "HSSI_QUADQ0_NOSUCH", "HSSIIN3")}},
       and_then(glevor_unknown, fed_counts),
       "LEIM: HSSI_QUADQ0_NOSUCH\n"},
      {"glevor",
       "an AUX name no row takes fed from a LEIM",
       glevor_from_leim,
       {{"199986 HSSI_CLKMUX6", glevor_clock(300050, 6, "HSSI_AUXA0_NOSUCH", "HSSIIN3")}},
       and_then(glevor_unknown, fed_counts),
       "LEIM: HSSI_AUXA0_NOSUCH\n"},

      {"molta",
       "a quad of none",
       {},
       {{MOLTA_CLOCKS, molta_clock(399000, "HSSI_QUADL1_PMA0_RX_DET_CLK", "HCLKMXIN2")}},
       index("L1")},
      // The fast-mux line files no record, so its "RCLK" line finds none.
      {"molta",
       "a quad of none, then its RCLK line",
       {},
       {{MOLTA_CLOCKS, molta_clock(399001, "HSSI_QUADL1_PMA0_RX_DET_CLK", "HCLKMXIN2")},
        {"399001 HSSI_QUADL1", molta_clock(399002, "HSSI_QUADL1_PMA0_RX_DET_CLK", "RCLK2")}},
       twice(index("L1"))},
      {"molta",
       "a hard IP of none on input 8",
       {},
       {{MOLTA_CLOCKS, molta_clock(399003, "HSSI_HIPH1_HIP_MDC", "HCLKMXIN8")}},
       index("H1")},
      {"molta",
       "a hard IP of none on input 9",
       {},
       {{MOLTA_CLOCKS, molta_clock(399004, "HSSI_HIPH1_PLD_CLK", "HCLKMXIN9")}},
       index("H1")},
      {"molta",
       "an AUX block of none on input 10",
       {},
       {{MOLTA_CLOCKS, molta_clock(399005, "HSSI_AUXA1_CAL_CLK", "HCLKMXIN10")}},
       index("A1")},

      {"sorvik",
       "a quad of none",
       sorvik_sound,
       {{"IH_CLKMUX ", sorvik_clock(990100, "HSSI_QUADL9_PCS0_PLD_RX_CLK", "HCLKMXIN0")}},
       index("L9")},
      {"sorvik",
       "a quad of none, then its RCLK line",
       sorvik_sound,
       {{"IH_CLKMUX ", sorvik_clock(990101, "HSSI_QUADL9_PCS0_PLD_RX_CLK", "HCLKMXIN0")},
        {"IH_CLKMUX ", sorvik_clock(990102, "HSSI_QUADL9_PCS0_PLD_RX_CLK", "RCLK2")}},
       twice(index("L9"))},
      {"sorvik",
       "a hard IP of none",
       sorvik_sound,
       {{"IH_CLKMUX ", sorvik_clock(990103, "HSSI_HIPL1_PLD_CLK", "HCLKMXIN1")}},
       index("L1")},
      {"sorvik",
       "a channel past 3",
       sorvik_sound,
       {{"IH_CLKMUX ", sorvik_clock(990104, "HSSI_QUADL0_PCS4_PLD_RX_CLK", "HCLKMXIN0")}},
       {{SORVIK_HSSI, CHANNEL}}},
      {"sorvik",
       "a detect clock of channel 4",
       sorvik_sound,
       {{"IH_CLKMUX ", sorvik_clock(990105, "HSSI_QUADL0_PMA4_RX_DET_CLK", "HCLKMXIN1")}},
       {{MOLTA_INTERFACE, CHANNEL}}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.family) + ": " + c.what);
    ASSERT_TRUE(load(c.family));
    const READ without = c.before.empty() ? m_base : with(c.before);
    EXPECT_EQ(without.reports, m_base.reports) << "the lines before read cleanly";
    const READ read = with(joined(c.before, c.lines));
    EXPECT_EQ(example_lines::changed_entries(without.entries, read.entries), std::vector<std::string>());
    EXPECT_TRUE(read.die == without.die) << "the die differs";
    EXPECT_EQ(read.reports, and_then(without.reports, c.reports));
    EXPECT_EQ(read.interface_file, c.interface_file);
  }
}

// The test-in writes of clock-mux lines that stay, each against the die of the file without
// the line with the entries the line writes: a reported line onto entries still unset (it
// files its record, and the fill-in's count says so), a name passed over silently, and a line
// whose row placed its bit (a copy of a sound line with a new address).
TEST_F(HssiInterfaceTestinTest, AClockMuxTestinWriteStaysOntoUnsetEntriesForIgnoredNamesAndForPlacedLines) {
  using WRITES = std::vector<std::pair<std::string, int>>;
  struct CASE {
    const char* family;
    const char* what;
    std::vector<ADDED_LINE> base;  // lines the file has besides the example's
    const char* taken_out;         // a word of the example's lines that the file lacks, or null
    std::vector<ADDED_LINE> lines;
    WRITES writes;
    REPORTS reports;
  };
  const REPORT h1 = {HSSI, "Unrecognized index found in the RBA: H1"};
  const REPORT l1 = {HSSI, "Unrecognized index found in the RBA: L1"};
  const CASE cases[] = {
      {"glevor",
       "a hard IP of none onto an unset setting",
       {},
       "199984 HSSI_CLKMUX4",
       {{GLEVOR_CLOCKS, glevor_clock(300060, 4, "HSSI_HIPH1_PLD_CLK", "IOR4")}},
       {{"1361:4:228@0/0/5", 300060}},
       {h1}},
      // Reported by the LEIM handler after the clock-mux rows: both test-in entries were unset.
      {"glevor",
       "a name no row takes fed from a LEIM onto unset inputs",
       {},
       nullptr,
       {{GLEVOR_CLOCKS, glevor_clock(300064, 6, "HSSI_HIPH0_NOSUCH", "HSSIIN3")}},
       {{"1361:6:228@0/0/0", 300064}, {"1360:3:228@0/2/0", 300064}},
       {{GLEVOR_INTERFACE, UNKNOWN}, {GLEVOR_INTERFACE, GLEVOR_TESTIN_COUNT}}},
      {"glevor",
       "a name passed over silently",
       {},
       nullptr,
       {{GLEVOR_CLOCKS, glevor_clock(300061, 4, "HSSI_QUADQ0_PCS0_EXTRA", "IOR4")}},
       {{"1361:4:228@0/0/5", 300061}},
       {}},
      {"glevor",
       "a sound line",
       {},
       nullptr,
       {{GLEVOR_CLOCKS, glevor_clock(300062, 4, "HSSI_HIPH0_PLD_CLK", "IOR4")}},
       {{"1279:-1:227@0/0/5", 300062}, {"1361:4:228@0/0/5", 300062}},
       {}},

      {"molta",
       "a quad of none onto an unset setting",
       {},
       "299014 HSSI_QUADL0_PMA0_RX_DET_CLK HCLKMXIN2",
       {{MOLTA_CLOCKS, molta_clock(399010, "HSSI_QUADL1_PMA0_RX_DET_CLK", "HCLKMXIN2")}},
       {{"1361:31:228@0/0/0", 399010}},
       {l1, {MOLTA_HSSI, MOLTA_TESTIN_COUNT}}},
      {"molta",
       "a quad of none onto unset settings, then its RCLK line",
       {},
       "299014 HSSI_QUADL0_PMA0_RX_DET_CLK HCLKMXIN2",
       {{MOLTA_CLOCKS, molta_clock(399014, "HSSI_QUADL1_PMA0_RX_DET_CLK", "HCLKMXIN2")},
        {"399014 HSSI_QUADL1", molta_clock(399015, "HSSI_QUADL1_PMA0_RX_DET_CLK", "RCLK2")}},
       {{"1361:31:228@0/0/0", 399014}, {"1361:31:228@0/0/3", 399015}},
       {l1, l1, {MOLTA_HSSI, MOLTA_TESTIN_COUNT}}},
      {"molta",
       "a hard IP of none onto an unset tie",
       {},
       "299056 HSSI_HIPH0_HIP_MDC HCLKMXIN8",
       {{MOLTA_CLOCKS, molta_clock(399011, "HSSI_HIPH1_HIP_MDC", "HCLKMXIN8")}},
       {{"1360:37:228@0/2/0", 399011}},
       {h1}},
      {"molta",
       "a sound line",
       {},
       nullptr,
       {{MOLTA_CLOCKS, molta_clock(399012, "HSSI_QUADL0_PMA0_RX_DET_CLK", "HCLKMXIN2")}},
       {{"1273:0:68@0/0/0", 399012}, {"1361:31:228@0/0/0", 399012}},
       {}},
      {"molta",
       "a sound line on input 8",
       {},
       nullptr,
       {{MOLTA_CLOCKS, molta_clock(399013, "HSSI_HIPH0_HIP_MDC", "HCLKMXIN8")}},
       {{"1278:-1:227@0/0/0", 399013}, {"1361:37:228@0/0/0", 399013}, {"1360:37:228@0/2/0", 399013}},
       {}},

      {"sorvik",
       "a hard IP of none onto unset entries",
       sorvik_clocks(990000, "HSSI_QUADL0_PCS0_PLD_RX_CLK", 0),
       nullptr,
       {{"IH_CLKMUX ", sorvik_clock(990110, "HSSI_HIPL1_PLD_CLK", "HCLKMXIN1")}},
       {{"1361:62:228@0/0/0", 990110}, {"1360:62:228@0/2/0", 990110}},
       {l1, {SORVIK_HSSI, SORVIK_TESTIN_COUNT}}},
      {"sorvik",
       "a sound line",
       sorvik_clocks(990000, "HSSI_QUADL0_PCS0_PLD_RX_CLK", 0),
       nullptr,
       {{"IH_CLKMUX ", sorvik_clock(990111, "HSSI_QUADL0_PCS0_PLD_RX_CLK", "HCLKMXIN0")}},
       {{"1276:-1:217@0/0/0", 990111}, {"1361:56:228@0/0/0", 990111}, {"1360:56:228@0/2/0", 990111}},
       {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.family) + ": " + c.what);
    ASSERT_TRUE(load(c.family));
    std::string text = c.taken_out != nullptr ? lines_without(m_text, c.taken_out) : m_text;
    if (!c.base.empty()) text = example_lines::with_lines(text, c.base, true);
    const READ named = read(text, c.writes);
    const READ got = with(text, c.lines);
    EXPECT_EQ(example_lines::changed_entries(named.entries, got.entries), std::vector<std::string>());
    EXPECT_TRUE(got.die == named.die) << "the die differs";
    EXPECT_EQ(sorted(got.reports), sorted(and_then(named.reports, c.reports)));
  }
}

// ---------------------------------------------------------------- clock-buffer LEIM lines

// A SORVIK LEIM line to a clock buffer ("HCLKNETWK_...") of block column 0 also reaches the CMU
// test-in LEIM of its LEIM number, at the clock builder's setting of its triple (0 where that
// builder numbered none) with the codes of its LAB lines, or, on the second stage, at its own
// setting. A line the clock builder reports and places nothing for (a signal of no buffer, a
// buffer of no group, a triple past the buffer's settings) writes there only where every
// entry and code it would set is unset.

const char* const SORVIK_LAST_FIRST_STAGE = "20095 11 LAB33 IN0 LAB34 IN1 LAB35 IN2 DQS1R8C19_NUPDTEN_CORE";
const char* const SORVIK_LAST_SECOND_STAGE = "200329 29 NODE2 OCTNCLRUSR";
const char* const CLOCKS = "db/fabgen3/fabgen3_bromix_clocks";

std::string clock_buffer_line(int address, int leim, const std::string& lines, const std::string& name) {
  return "IH_LEIM_1 0 0 0 6 0 " + std::to_string(address) + " " + std::to_string(leim) + " " + lines + " " + name +
         " 0";
}
std::string clock_buffer_stage_2(int address, int leim, const std::string& node, const std::string& name) {
  return "IH_LEIM_2 0 0 0 6 0 " + std::to_string(address) + " " + std::to_string(leim) + " " + node + " " + name + " 0";
}
const char* const LAB_3_TO_5 = "LAB3 NODE0 LAB4 NODE1 LAB5 NODE2";

// Added after the lines of their stage, onto test-in entries (setting, codes of LAB3 to LAB5)
// that other lines hold: the die of the file without the line, with its reports alone.
TEST_F(HssiInterfaceTestinTest, AReportedClockBufferLineWritesNothingOverAnotherLinesTestinLeimEntries) {
  struct CASE {
    const char* what;
    ADDED_LINE line;
    REPORTS reports;
  };
  const REPORTS unknown = {{CLOCKS, "Unrecognized LEIM signal name."}};
  const CASE cases[] = {
      {"a signal of no buffer",
       {SORVIK_LAST_FIRST_STAGE, clock_buffer_line(999005, 5, LAB_3_TO_5, "HCLKNETWK_NOSUCH1")},
       unknown},
      {"a global buffer of none",
       {SORVIK_LAST_FIRST_STAGE, clock_buffer_line(999005, 5, LAB_3_TO_5, "HCLKNETWK_GCKDRV99")},
       {{CLOCKS, "illegal GCLK location."}, {CLOCKS, "arch_group != NULL"}}},
      {"a quadrant buffer of none",
       {SORVIK_LAST_FIRST_STAGE, clock_buffer_line(999005, 5, LAB_3_TO_5, "HCLKNETWK_QCKDRV77")},
       {{CLOCKS, "illegal QCLK location."}, {CLOCKS, "arch_group != NULL"}}},
      // Its thirteenth triple: setting 12 of the test-in LEIM is another line's.
      {"a triple past the buffer's settings",
       {SORVIK_LAST_FIRST_STAGE,
        clock_buffer_line(999007, 5, "LAB39 NODE0 LAB40 NODE1 LAB41 NODE2", "HCLKNETWK_GCKDRV1")},
       {{CLOCKS, "mux_index < mux->get_size()"}}},
      {"a second-stage line of a signal of no buffer",
       {SORVIK_LAST_SECOND_STAGE, clock_buffer_stage_2(999006, 0, "NODE1", "HCLKNETWK_NOSUCH0")},
       unknown},
  };
  ASSERT_TRUE(load("sorvik"));
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    const READ read = with({c.line});
    EXPECT_EQ(example_lines::changed_entries(m_base.entries, read.entries), std::vector<std::string>());
    EXPECT_TRUE(read.die == m_base.die) << "the die differs";
    EXPECT_EQ(read.reports, and_then(m_base.reports, c.reports));
  }
}

// The file's lines without the first-stage lines of a LEIM number at block row and column 0:
// the lines of the test-in LEIM of that number (its own and the clock buffers' it feeds).
std::string without_first_stage_of_leim(const std::string& text, int leim) {
  return lines_without_if(text, [leim](const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string token; tokens.size() < 8 && in >> token;) tokens.push_back(token);
    return tokens.size() == 8 && tokens[0] == "IH_LEIM_1" && tokens[2] == "0" && tokens[3] == "0" &&
           tokens[7] == std::to_string(leim);
  });
}

// A line the IO reader reports writes its test-in entries where they are still unset: GLEVOR's
// and SORVIK's with the first-stage lines of their test-in LEIM taken out (MOLTA's second
// stage, which no line of the example sets), each against the die of the file without the line
// with the entries the line writes. The routing line the reader reported gets no code.
TEST_F(HssiInterfaceTestinTest, ALineTheReaderReportsKeepsItsTestinWriteOntoUnsetEntries) {
  using WRITES = std::vector<std::pair<std::string, int>>;
  struct CASE {
    const char* family;
    const char* what;
    std::string (*text)(const std::string& example);
    ADDED_LINE line;
    WRITES writes;
    REPORTS reports;
  };
  const auto as_it_is = [](const std::string& example) { return example; };
  // The LEIM map holds the triples of every test-in LEIM under one mux id: the reported
  // triple's kept lines, LAB_34 and LAB_35 alone, meet the other LEIMs' triple on those lines.
  const REPORT INCONSISTENT = {"db/fabgen3/fabgen3_veska", "Error in RBA file: Inconsistent LEIM_1 groups"};
  const CASE cases[] = {
      {"glevor",
       "a routing line the reader reports, a name a main row declines",
       [](const std::string& example) { return lines_without(example, " HSSIIN21 "); },
       {GLEVOR_FIRST_STAGE,
        "IH_LEIM_1 0 2 0 2 0 999811 HSSIIN21 HSSI_QUADQ0_CMU0_RX_DET_CLK FOO33 MXA0 LAB_34 MXA1 LAB_35 MXA2 0"},
       {{"1360:21:228@0/0/0", 999811}, {"1360:21:228@0/0/line 34", 1}, {"1360:21:228@0/0/line 35", 1}},
       {{GLEVOR_IO, NOT_A_LAB_LINE}, INCONSISTENT}},
      {"glevor",
       "a routing line past the row's, a name passed over",
       [](const std::string& example) { return lines_without(example, " HSSIIN21 "); },
       {GLEVOR_FIRST_STAGE,
        "IH_LEIM_1 0 2 0 2 0 999812 HSSIIN21 HSSI_QUADQ0_PCS0_EXTRA LAB_99 MXA0 LAB_34 MXA1 LAB_35 MXA2 0"},
       {{"1360:21:228@0/0/0", 999812}, {"1360:21:228@0/0/line 34", 1}, {"1360:21:228@0/0/line 35", 1}},
       {{GLEVOR_IO, PAST_THE_LAB_LINES}, INCONSISTENT}},
      // Both blocks of the node are unnamed LEIMs: the same writes twice, at the setting that
      // the unnamed LEIM's lines elsewhere gave the triple.
      {"sorvik",
       "a clock-mux node of no tag",
       [](const std::string& example) { return without_first_stage_of_leim(example, 0); },
       {SORVIK_LAST_LEIM_1, "IH_LEIM_1 1 0 0 9 0 999813 0 LAB3 MXA0 LAB4 MXA1 LAB5 MXA2 HCLKMX9 0"},
       {{"1360:0:228@0/0/1", 999813},
        {"1360:0:228@0/0/line 3", 2},
        {"1360:0:228@0/0/line 4", 2},
        {"1360:0:228@0/0/line 5", 2},
        {"1360:0:228@0/1/line 3", 1},
        {"1360:0:228@0/1/line 4", 2},
        {"1360:0:228@0/1/line 5", 4}},
       {{IO_READER, BAD_TAG}, {IO_READER, BAD_TAG}}},
      {"molta",
       "a second-stage line of a clock-mux node of no tag",
       as_it_is,
       {MOLTA_SECOND_STAGE, "IH_LEIM_2 0 0 0 0 0 999814 64 NODE1 HCLKMX9 0"},
       {{"1360:0:228@0/1/1", 999814}},
       {{IO_READER, BAD_TAG}, {IO_READER, BAD_TAG}}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.family) + ": " + c.what);
    ASSERT_TRUE(load(c.family));
    const std::string text = c.text(m_text);
    const READ named = read(text, c.writes);
    const READ got = with(text, {c.line});
    EXPECT_EQ(example_lines::changed_entries(named.entries, got.entries), std::vector<std::string>());
    EXPECT_TRUE(got.die == named.die) << "the die differs";
    EXPECT_EQ(sorted(got.reports), sorted(and_then(named.reports, c.reports)));
  }
}

// The test-in writes that stay, each against the die of the file without the line with the
// entries the line writes: a reported line onto entries still unset, and a copy of a sound
// line with a new address, which its buffer's group and the test-in LEIM both take.
TEST_F(HssiInterfaceTestinTest, AClockBufferTestinWriteStaysOntoUnsetEntriesAndForPlacedLines) {
  using WRITES = std::vector<std::pair<std::string, int>>;
  struct CASE {
    const char* what;
    bool leim_5_taken_out;  // the file lacks the first-stage lines of LEIM 5
    ADDED_LINE line;
    WRITES writes;
    REPORTS reports;
  };
  // Setting 0 and the codes of LAB3 to LAB5 in both stages.
  const WRITES setting_0 = {{"1360:5:228@0/0/0", 999020}, {"1360:5:228@0/0/line 3", 1}, {"1360:5:228@0/0/line 4", 1},
                            {"1360:5:228@0/0/line 5", 1}, {"1360:5:228@0/1/line 3", 1}, {"1360:5:228@0/1/line 4", 2},
                            {"1360:5:228@0/1/line 5", 4}};
  const CASE cases[] = {
      {"a signal of no buffer onto a LEIM with no other line",
       true,
       {SORVIK_LAST_FIRST_STAGE, clock_buffer_line(999020, 5, LAB_3_TO_5, "HCLKNETWK_NOSUCH1")},
       setting_0,
       {{CLOCKS, "Unrecognized LEIM signal name."}}},
      {"a second-stage line of a signal of no buffer onto an unset setting",
       false,
       {SORVIK_LAST_SECOND_STAGE, clock_buffer_stage_2(999021, 8, "NODE1", "HCLKNETWK_NOSUCH0")},
       {{"1360:8:228@0/1/1", 999021}},
       {{CLOCKS, "Unrecognized LEIM signal name."}}},
      {"a sound line",
       false,
       {SORVIK_LAST_FIRST_STAGE, clock_buffer_line(999022, 5, LAB_3_TO_5, "HCLKNETWK_GCKDRV1")},
       {{"2345:1:74@0/0/1", 999022}, {"1360:5:228@0/0/1", 999022}},
       {}},
      {"a sound second-stage line",
       false,
       {SORVIK_LAST_SECOND_STAGE, clock_buffer_stage_2(999023, 5, "NODE1", "HCLKNETWK_GCKDRV1")},
       {{"2345:1:74@0/1/1", 999023}, {"1360:5:228@0/1/1", 999023}},
       {}},
  };
  ASSERT_TRUE(load("sorvik"));
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = c.leim_5_taken_out ? without_first_stage_of_leim(m_text, 5) : m_text;
    const READ named = read(text, c.writes);
    const READ got = with(text, {c.line});
    EXPECT_EQ(example_lines::changed_entries(named.entries, got.entries), std::vector<std::string>());
    EXPECT_TRUE(got.die == named.die) << "the die differs";
    EXPECT_EQ(sorted(got.reports), sorted(and_then(named.reports, c.reports)));
  }
}

// ---------------------------------------------------------------- a routing line reported

// A first-stage interface line one of whose routing lines the reader reports (not a LAB line)
// is numbered by its triple as read, but that line gets no code, in the signal's group or in
// the test-in LEIM: the die is that of the same line with no line at that node. On SORVIK and
// MOLTA, whose signal keeps free settings once its last lines are taken out.
TEST_F(HssiInterfaceTestinTest, ARoutingLineTheReaderReportsGetsNoCode) {
  struct CASE {
    const char* family;
    std::vector<std::string> taken_out;  // the signal's last lines, by address
    std::string head;                    // the line up to its routing lines
    REPORT report;
  };
  const std::string signal = " HSSI_QUADL0_PCS0_A1A2_SIZE 0";
  const CASE cases[] = {
      {"sorvik",
       {"300029", "300030", "300031"},
       "IH_LEIM_1 0 0 1 0 0 999030 0 ",
       {"db/fabgen3/fabgen3_sorvik_io", "Error in RBA file"}},
      {"molta",
       {"300013", "300014", "300015"},
       "IH_LEIM_1 0 0 0 0 0 999030 64 ",
       {"db/fabgen3/fabgen3_bromix_io", "Error in RBA file"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.family);
    ASSERT_TRUE(load(c.family));
    std::string text = m_text;
    for (const std::string& address : c.taken_out) text = lines_without(text, " " + address + " ");
    // LAB line 0 holds setting 0's code; the triple takes a free setting.
    const ADDED_LINE constant = {signal, c.head + "VCC NODE0 LAB40 NODE1 LAB41 NODE2" + signal};
    const ADDED_LINE reported = {signal, c.head + "XAB0 NODE0 LAB40 NODE1 LAB41 NODE2" + signal};
    const READ expected = with(text, {constant});
    const READ got = with(text, {reported});
    EXPECT_EQ(example_lines::changed_entries(expected.entries, got.entries), std::vector<std::string>());
    EXPECT_TRUE(got.die == expected.die) << "the die differs";
    EXPECT_EQ(got.reports, and_then({c.report}, expected.reports));
  }
}

}  // namespace
