// The CMU test-in groups of SORVIK and MOLTA are numbered by row: a line's LEIM number is its
// place in its row (SORVIK's 104 places; MOLTA's LEIMs 64 to 103, its 40 places). On the
// bundled examples, a line whose number lies past its row's places, or below them, added
// after the lines of its kind, is reported and writes no test-in group (the group its number
// would give is another row's), also where that group's entries are unset; the line's other
// writes (its interface row's, the clock builder's) stay. A line at its row's last place, and
// a sound line of each path, still writes its own entry.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "example_lines.h"
#include "hssi_interface_example.h"

namespace {

using example_lines::ADDED_LINE;
using example_lines::REPORTS;
using example_lines::sorted;
using hssi_interface_example::MOLTA_LAST_LEIM_1;
using hssi_interface_example::READ;
using hssi_interface_example::SORVIK_LAST_LEIM_1;

const char* const MOLTA_INTERFACE = "db/fabgen3/fabgen3_molta_hssi_interface";
const char* const SORVIK_HSSI = "db/fabgen3/fabgen3_sorvik_hssi";
const char* const SORVIK_SLOT = "cmu_testin_slot < 104";
const char* const MOLTA_SLOT = "cmu_testin_slot < 40";

std::vector<std::string> tokens_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> tokens;
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

std::string joined(const std::vector<std::string>& tokens) {
  std::string out;
  for (const std::string& token : tokens) out += (out.empty() ? "" : " ") + token;
  return out;
}

// Tokens of a "$CRAM" LEIM line: the prefix, the RBA x and y, the block's x, y and z, the bit
// address, the LEIM number, ...
constexpr std::size_t ROW = 2;
constexpr std::size_t BLOCK_X = 3;
constexpr std::size_t ADDRESS = 6;
constexpr std::size_t LEIM = 7;

// The line with another address and LEIM number, and on another RBA row when `row` is given.
std::string copy_of(const std::string& line, int address, int leim, int row) {
  std::vector<std::string> tokens = tokens_of(line);
  if (tokens.size() <= LEIM) return std::string();
  tokens[ADDRESS] = std::to_string(address);
  tokens[LEIM] = std::to_string(leim);
  if (row >= 0) tokens[ROW] = std::to_string(row);
  return joined(tokens);
}

// `text` without its first-stage LEIM lines of block column 0 on RBA row `row` with the LEIM
// number `leim`: the entries of that row's test-in group of the number stay unset.
std::string without_leim(const std::string& text, int row, int leim) {
  std::string out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> t = tokens_of(line);
    const bool taken_out = t.size() > LEIM && (t[0] == "IH_LEIM_1" || t[0] == "IV_LEIM_1") &&
                           t[ROW] == std::to_string(row) && t[BLOCK_X] == "0" && t[LEIM] == std::to_string(leim);
    if (!taken_out) out += line + "\n";
  }
  return out;
}

// A copy of an example line with a fresh address and another LEIM number (and row), added
// after the last first-stage line of the file, or of the file without the lines of a row's
// LEIM (`unset_row`, `unset_leim`).
struct CASE {
  const char* what;
  const char* source;  // what the copied line holds
  int leim;
  int row;  // -1: the source's
  int address;
  int unset_row;  // -1: the file as it is
  int unset_leim;
  // The groups ("type:index:block") whose entries of the source line the copy takes over (the
  // same LEIM lines, so the same settings): for a reported copy, all but the test-in group.
  std::vector<std::string> writes_in;
  REPORTS reports;
  // Places ("type:index:block@instance/slot/position") the copy writes besides: a test-in
  // entry its LEIM shares with a later line of the file.
  std::vector<std::string> also = {};
};

class HssiTestinIndexBoundsTest : public hssi_interface_example::EXAMPLE_TEST {
 protected:
  void check(const char* anchor, const CASE& c);
};

// The example (or the example without the lines the case takes out) with the case's line
// added after `anchor` reads as the rules name: the file's die with the source line's entries
// in the case's groups taken over by the copy's address, and the copy's reports after the
// file's own.
void HssiTestinIndexBoundsTest::check(const char* anchor, const CASE& c) {
  SCOPED_TRACE(c.what);
  const std::string text = c.unset_row < 0 ? m_text : without_leim(m_text, c.unset_row, c.unset_leim);
  const std::string source = example_lines::line_holding(text, c.source);
  ASSERT_FALSE(source.empty()) << c.source;
  const int old_address = std::stoi(tokens_of(source)[ADDRESS]);
  const std::string line = copy_of(source, c.address, c.leim, c.row);
  const std::string added = example_lines::with_lines(text, {ADDED_LINE{anchor, line}}, true);
  ASSERT_FALSE(added.empty());

  // The file read, with the source line's entries in the case's groups (and the case's other
  // places) given the copy's address on the die.
  std::vector<std::string> groups;
  const READ expected = EXAMPLE_TEST::read(text, [&](ASMDB_DIE* die) {
    std::map<std::string, int> writes;
    for (const auto& [place, value] : example_lines::entries_of(*die)) {
      if (value != old_address) continue;
      const std::string group = place.substr(0, place.find('@'));
      if (!c.reports.empty() && group.rfind("1360:", 0) == 0) continue;
      writes[place] = c.address;
      if (groups.empty() || groups.back() != group) groups.push_back(group);
    }
    for (const std::string& place : c.also) writes[place] = c.address;
    for (const auto& [place, value] : writes)
      EXPECT_TRUE(hssi_interface_example::set_place(die, place, value)) << place;
  });
  EXPECT_EQ(groups, c.writes_in);
  REPORTS expected_reports = expected.reports;
  expected_reports.insert(expected_reports.end(), c.reports.begin(), c.reports.end());

  const READ got = EXAMPLE_TEST::read(added);
  // The dies are large: a difference shows as the entries that differ.
  EXPECT_TRUE(got.die == expected.die) << line << "\n"
                                       << testing::PrintToString(
                                              example_lines::changed_entries(expected.entries, got.entries));
  EXPECT_EQ(sorted(got.reports), sorted(expected_reports)) << line;
  EXPECT_EQ(got.interface_file, expected.interface_file) << line;
}

// SORVIK: unnamed test-in LEIM lines ("NA"), whose only write is their test-in group's, and
// clock-buffer LEIM lines, whose clock bits stay; on row 0, LEIM 104 and 120 would be row 1's
// places 0 and 16.
TEST_F(HssiTestinIndexBoundsTest, SorvikLeimNumbersPastTheirRowWriteNoTestinGroupOfAnotherRow) {
  ASSERT_TRUE(load("sorvik_small"));
  const REPORTS past_row = {{MOLTA_INTERFACE, SORVIK_SLOT}};
  const std::vector<CASE> cases = {
      {"unnamed, row 0, LEIM 120", "312737 16 LAB3", 120, -1, 999221, -1, 0, {}, past_row},
      {"unnamed, row 0, LEIM 104", "312737 16 LAB3", 104, -1, 999222, -1, 0, {}, past_row},
      {"unnamed, row 0, LEIM 120, row 1's LEIM 16 unset", "312737 16 LAB3", 120, -1, 999223, 1, 16, {}, past_row},
      {"clock buffer, row 0, LEIM 120",
       "100000 0 LAB0 NODE0 LAB1 NODE1 LAB2 NODE2 HCLKNETWK_ENOUT_G0",
       120,
       -1,
       999224,
       -1,
       0,
       {"2348:0:74"},
       {{SORVIK_HSSI, SORVIK_SLOT}}},
      {"unnamed, row 0, LEIM 103: the row's last place",
       "314129 103 LAB3",
       103,
       -1,
       999225,
       -1,
       0,
       {"1360:103:228"},
       {}},
      // Row 0's unnamed LEIM 7 lines, after it in the file, hold its test-in entry: the copy
      // writes it again.
      {"clock buffer, row 0, LEIM 7: its own place",
       "100116 7 LAB33 NODE0 LAB34 NODE1 LAB35 NODE2 HCLKNETWK_SWITCH_1_SELECT1",
       7,
       -1,
       999226,
       -1,
       0,
       {"2347:1:74"},
       {},
       {"1360:7:228@0/0/11"}},
  };
  for (const CASE& c : cases) check(SORVIK_LAST_LEIM_1, c);
}

// MOLTA: named interface LEIM lines, whose interface row's bit stays, and unnamed ones; on
// row 0, LEIM 104, 129 and 130 would be row 1's places 0, 25 and 26, and on row 1, LEIM 63
// row 0's last place.
TEST_F(HssiTestinIndexBoundsTest, MoltaLeimNumbersOutsideTheirRowWriteNoTestinGroupOfAnotherRow) {
  ASSERT_TRUE(load("molta_small"));
  const REPORTS outside_row = {{MOLTA_INTERFACE, MOLTA_SLOT}};
  const char* const pldclk = "304383 64 LAB45 NODE0 LAB46 NODE1 LAB47 NODE2 HSSI_QUADL0_PMA3_PLDCLK";
  const std::vector<CASE> cases = {
      {"named, row 0, LEIM 104", pldclk, 104, -1, 999284, -1, 0, {"1359:-1:229"}, outside_row},
      {"named, row 0, LEIM 129",
       "303007 64 LAB45 NODE0 LAB46 NODE1 LAB47 NODE2 HSSI_QUADL0_PMA3_TX_ELEC_IDL",
       129,
       -1,
       999285,
       -1,
       0,
       {"1328:-1:220"},
       outside_row},
      {"named, row 0, LEIM 130",
       "320479 64 LAB45 NODE0 LAB46 NODE1 LAB47 NODE2 HSSI_10GC0_CMU_CLK_PDB",
       130,
       -1,
       999286,
       -1,
       0,
       {"1654:6:237"},
       outside_row},
      {"named, row 1, LEIM 63: below the row", pldclk, 63, 1, 999287, -1, 0, {"1359:-1:229"}, outside_row},
      {"unnamed, row 0, LEIM 104", "320673 64 LAB3", 104, -1, 999288, -1, 0, {}, outside_row},
      {"named, row 0, LEIM 104, row 1's LEIM 64 unset", pldclk, 104, -1, 999289, 1, 64, {"1359:-1:229"}, outside_row},
      {"unnamed, row 0, LEIM 103: the row's last place",
       "321921 103 LAB3",
       103,
       -1,
       999290,
       -1,
       0,
       {"1360:39:228"},
       {}},
  };
  for (const CASE& c : cases) check(MOLTA_LAST_LEIM_1, c);
}

}  // namespace
