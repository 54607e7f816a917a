// Numbers in the transceiver interface names of SORVIK, MOLTA and GLEVOR, read whole, on each
// family's bundled example with one line added. An interface LEIM line ("IH_LEIM_1") whose
// destination spells a signal's number otherwise (a leading zero) is that signal's: its
// setting is the one the signal's own lines number its LAB lines with, so a copy of the
// signal's second line with the name respelled takes that line's setting and nothing else.
// A longer number names no signal of the interface: the unmatched-bit record, and no bit of
// the signal it begins like; a CMU past the quad's two gets the index scheme's report. A
// PCS-bypass channel past an int is past the quad's channels.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "example_lines.h"
#include "hssi_interface_example.h"

namespace {

using example_lines::REPORTS;
using hssi_interface_example::READ;

const char* const HSSI_PATH = "db/fabgen3/fabgen3_hssi";
const char* const MOLTA_HSSI = "db/fabgen3/fabgen3_molta_hssi";
const char* const MOLTA_INTERFACE = "db/fabgen3/fabgen3_molta_hssi_interface";
const char* const UNKNOWN = "Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit.";
const char* const CHANNEL = "Unexpected channel index";

// A line with its address and the token `signal` replaced.
std::string respelled(const std::string& line, int address, const std::string& signal, const std::string& name) {
  std::istringstream in(line);
  std::vector<std::string> tokens;
  for (std::string token; in >> token;) tokens.push_back(token);
  EXPECT_GE(tokens.size(), 9u) << line;
  if (tokens.size() < 9) return std::string();
  tokens[6] = std::to_string(address);
  for (std::string& token : tokens)
    if (token == signal) token = name;
  std::string out;
  for (const std::string& token : tokens) out += (out.empty() ? "" : " ") + token;
  return out;
}

// The second line of the text that names the signal; "" for none.
std::string second_line_of(const std::string& text, const std::string& signal) {
  const std::string word = " " + signal + " ";
  const std::size_t first = text.find(word);
  if (first == std::string::npos) return std::string();
  const std::size_t next = text.find(word, text.find('\n', first));
  if (next == std::string::npos) return std::string();
  return example_lines::line_holding(text.substr(text.rfind('\n', next) + 1), word);
}

// The configuration-bit address of a line.
int address_of(const std::string& line) {
  std::istringstream in(line);
  std::string token;
  for (int i = 0; i < 7 && in >> token; ++i) {
  }
  return std::stoi(token);
}

// One added interface LEIM line: a copy of the second line of `signal` (the one whose LAB
// lines take setting 1) with the destination `name`. A second spelling of a signal names the
// group place of that setting; a name that is no signal names none and gets `reports`.
struct SPELLING {
  const char* what;
  const char* signal;
  const char* name;
  std::vector<std::string> places;  // "type:index:block@instance" of each of the signal's groups
  REPORTS reports;
};

class HssiInterfaceNumbersTest : public hssi_interface_example::EXAMPLE_TEST {
 protected:
  // The example with `line` after the line that holds `anchor`: its reports, the entries it
  // changes and what it appends to the interface file.
  READ with_line(const std::string& anchor, const std::string& line, std::vector<std::string>& changes) {
    const std::string text = example_lines::with_lines_after(m_text, anchor, line + "\n");
    READ out = read(text);
    changes = example_lines::changed_entries(m_base.entries, out.entries);
    return out;
  }

  // Reads each spelling's line into the example and checks what it writes: the signal's
  // setting 1 in each of its groups (the copied line's, whose address it replaces, as a later
  // duplicate does) and nothing else; or, for no signal, the reports and nothing (the
  // example's later lines own the CMU test-in LEIM that all its interface lines share).
  void check(const std::vector<SPELLING>& cases);
};

void HssiInterfaceNumbersTest::check(const std::vector<SPELLING>& cases) {
  int address = 400000;
  for (const SPELLING& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string copied = second_line_of(m_text, c.signal);
    ASSERT_FALSE(copied.empty()) << c.signal;
    const std::string anchor = copied + "\n";
    const std::string line = respelled(copied, ++address, c.signal, c.name);
    std::vector<std::string> changes;
    const READ read = with_line(anchor, line, changes);
    EXPECT_EQ(read.reports, c.reports);
    std::vector<std::string> expected;
    for (const std::string& place : c.places)
      expected.push_back(place + "/0/1=" + std::to_string(address_of(copied)) + "->" + std::to_string(address));
    EXPECT_EQ(changes, expected);
    const bool unknown = !c.reports.empty() && c.reports.front().second == UNKNOWN;
    EXPECT_EQ(read.interface_file, unknown ? std::string("LEIM: ") + c.name + "\n" : std::string());
  }
}

const REPORTS kUnknown = {{HSSI_PATH, UNKNOWN}};
const REPORTS kGlevorUnknown = {{"db/fabgen3/fabgen3_glevor_hssi_interface", UNKNOWN}};

// By the kind of number: one ending a signal's word ("RCV1", "VC0_1"), one inside it
// ("VC0_1", "A1A2", "PIPEX1"), a unit's (the CMU, PMA or PCS of the quad), a bus index
// after the word ("TXD5", "LINK2" + "1", "VC0_0" + "5") and the 10G corner's word and bit
// numbers ("RX_OC5", "PMPHS_1TAP3", "CRU_RPDOF_0" + "3").
TEST_F(HssiInterfaceNumbersTest, MoltaReadsTheNumbersOfAnInterfaceSignalWhole) {
  ASSERT_TRUE(load("molta_small"));
  const std::vector<SPELLING> cases = {
      // Longer numbers: no signal of the interface; the CMU of a quad is 0 or 1.
      {"RCV10 beside RCV1", "HSSI_HIPH0_BISTEN_RCV1", "HSSI_HIPH0_BISTEN_RCV10", {}, kUnknown},
      {"VC0_10 beside VC0_1", "HSSI_HIPH0_TX_EOP_VC0_1", "HSSI_HIPH0_TX_EOP_VC0_10", {}, kUnknown},
      {"VC10 beside VC1", "HSSI_HIPH0_RX_MASK_VC1", "HSSI_HIPH0_RX_MASK_VC10", {}, kUnknown},
      {"CMU10 beside CMU1",
       "HSSI_QUADL0_CMU1_RX_DET_CLK",
       "HSSI_QUADL0_CMU10_RX_DET_CLK",
       {},
       {{MOLTA_INTERFACE, CHANNEL}}},
      // The CMU PLL's switch finds its instance through the index scheme, whose reports follow.
      {"a switch of CMU10",
       "HSSI_QUADL0_CMU1_PCIE_SW",
       "HSSI_QUADL0_CMU10_PCIE_SW",
       {},
       {{MOLTA_INTERFACE, CHANNEL}, {MOLTA_HSSI, CHANNEL}, {MOLTA_HSSI, "iter != gid_map->end()"}}},
      // Leading zeros: the signal's own setting.
      {"RCV00", "HSSI_HIPH0_BISTEN_RCV0", "HSSI_HIPH0_BISTEN_RCV00", {"1377:-1:227@0"}, {}},
      {"RCV01 is RCV1, not RCV0", "HSSI_HIPH0_BISTEN_RCV1", "HSSI_HIPH0_BISTEN_RCV01", {"1378:-1:227@0"}, {}},
      {"VC01 is VC1, not VC0", "HSSI_HIPH0_RX_MASK_VC1", "HSSI_HIPH0_RX_MASK_VC01", {"1427:-1:227@0"}, {}},
      {"VC00_1", "HSSI_HIPH0_TX_EOP_VC0_1", "HSSI_HIPH0_TX_EOP_VC00_1", {"1451:-1:227@0"}, {}},
      {"A01A2", "HSSI_QUADL0_PCS0_A1A2_SIZE", "HSSI_QUADL0_PCS0_A01A2_SIZE", {"1284:-1:217@0"}, {}},
      {"PIPEX01", "HSSI_HIPH0_DBG_PIPEX1_RX3", "HSSI_HIPH0_DBG_PIPEX01_RX3", {"1391:3:227@0"}, {}},
      {"CMU01 is CMU1, not CMU0", "HSSI_QUADL0_CMU1_RX_DET_CLK", "HSSI_QUADL0_CMU01_RX_DET_CLK", {"1350:5:68@0"}, {}},
      {"a switch of CMU01",
       "HSSI_QUADL0_CMU1_PCIE_SW",
       "HSSI_QUADL0_CMU01_PCIE_SW",
       {"1362:-1:233@1", "1362:-1:240@0"},
       {}},
      {"PMA01", "HSSI_QUADL0_PMA1_RX_DET_CLK", "HSSI_QUADL0_PMA01_RX_DET_CLK", {"1350:1:68@0"}, {}},
      {"PCS01", "HSSI_QUADL0_PCS1_TXD5", "HSSI_QUADL0_PCS01_TXD5", {"1321:5:218@1", "1322:5:218@1"}, {}},
      {"TXD05", "HSSI_QUADL0_PCS1_TXD5", "HSSI_QUADL0_PCS1_TXD05", {"1321:5:218@1", "1322:5:218@1"}, {}},
      {"LINK2 bus 01", "HSSI_HIPH0_DL_CTRL_LINK21", "HSSI_HIPH0_DL_CTRL_LINK201", {"1394:1:227@0"}, {}},
      {"VC00_0 bus 05", "HSSI_HIPH0_TX_DATA_VC0_05", "HSSI_HIPH0_TX_DATA_VC00_005", {"1446:5:227@0"}, {}},
      {"RX_OC05", "HSSI_10GC0_RX_OC5", "HSSI_10GC0_RX_OC05", {"1654:7:223@0"}, {}},
      {"PMPHS_01TAP", "HSSI_10GC0_PMPHS_1TAP3", "HSSI_10GC0_PMPHS_01TAP3", {"1654:9:224@0"}, {}},
      {"CRU_RPDOF_0 bit 03", "HSSI_10GC0_CRU_RPDOF_03", "HSSI_10GC0_CRU_RPDOF_003", {"1654:36:223@0"}, {}},
  };
  check(cases);
}

// SORVIK's interface has "RCV0", "VC0_0"/"VC0_1" and the units' signals of its quads.
TEST_F(HssiInterfaceNumbersTest, SorvikReadsTheNumbersOfAnInterfaceSignalWhole) {
  ASSERT_TRUE(load("sorvik_small"));
  const std::vector<SPELLING> cases = {
      {"VC0_10 beside VC0_1", "HSSI_HIPL0_TX_EOP_VC0_1", "HSSI_HIPL0_TX_EOP_VC0_10", {}, kUnknown},
      {"RCV00", "HSSI_HIPL0_BISTEN_RCV0", "HSSI_HIPL0_BISTEN_RCV00", {"1377:-1:227@0"}, {}},
      {"VC00", "HSSI_HIPL0_RX_MASK_VC0", "HSSI_HIPL0_RX_MASK_VC00", {"1426:-1:227@0"}, {}},
      {"VC00_1", "HSSI_HIPL0_TX_EOP_VC0_1", "HSSI_HIPL0_TX_EOP_VC00_1", {"1451:-1:227@0"}, {}},
      {"PMA01", "HSSI_QUADL0_PMA1_RX_DET_CLK", "HSSI_QUADL0_PMA01_RX_DET_CLK", {"1350:1:68@0"}, {}},
      {"CMU01", "HSSI_QUADL0_CMU1_PLDCLK", "HSSI_QUADL0_CMU01_PLDCLK", {"1359:-1:233@1"}, {}},
      {"TXD05", "HSSI_QUADL0_PCS1_TXD5", "HSSI_QUADL0_PCS1_TXD05", {"1321:5:218@1", "1322:5:218@1"}, {}},
      {"LINK2 bus 01", "HSSI_HIPL0_DL_CTRL_LINK21", "HSSI_HIPL0_DL_CTRL_LINK201", {"1394:1:227@0"}, {}},
  };
  check(cases);
}

// GLEVOR's interface reads its records through the same matchers and numbers its lines'
// settings the same way.
TEST_F(HssiInterfaceNumbersTest, GlevorReadsTheNumbersOfAnInterfaceSignalWhole) {
  ASSERT_TRUE(load("glevor_small"));
  const std::vector<SPELLING> cases = {
      {"RCV01 beside RCV0", "HSSI_HIPH0_BISTEN_RCV0", "HSSI_HIPH0_BISTEN_RCV01", {}, kGlevorUnknown},
      {"VC0_01 beside VC0_0", "HSSI_HIPH0_TX_EOP_VC0_0", "HSSI_HIPH0_TX_EOP_VC0_01", {}, kGlevorUnknown},
      {"RCV00", "HSSI_HIPH0_BISTEN_RCV0", "HSSI_HIPH0_BISTEN_RCV00", {"1377:-1:227@0"}, {}},
      {"VC00", "HSSI_HIPH0_RX_MASK_VC0", "HSSI_HIPH0_RX_MASK_VC00", {"1426:-1:227@0"}, {}},
  };
  check(cases);
}

// "H_CFF_PMA_6G" PCS-bypass bits: the channel after "CH" or "CMU" is read whole, so channel
// 4294967296 is past the quad's four (not channel 0, whose "CH0_RPCSBYPSS24" keeps its bit)
// and CMU 4294967297 past its two (not CMU 1): the index scheme's reports, and no write.
TEST_F(HssiInterfaceNumbersTest, MoltaReadsAPcsBypassChannelWhole) {
  ASSERT_TRUE(load("molta_small"));
  struct CASE {
    const char* name;
    REPORTS reports;
  };
  const CASE cases[] = {
      {"CH4294967296_RPCSBYPSS24", {{MOLTA_HSSI, CHANNEL}}},
      {"CH4_RPCSBYPSS24", {{MOLTA_HSSI, CHANNEL}}},
      // The data-in bit of a CMU: the CMU's place is none either.
      {"CMU4294967297_RPCSBYPSS5", {{MOLTA_HSSI, CHANNEL}, {MOLTA_HSSI, "iter != gid_map->end()"}}},
  };
  int address = 39000;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> changes;
    const std::string line = "H_CFF_PMA_6G 0 1 0 1 0 " + std::to_string(++address) + " " + c.name + " L0";
    const READ read = with_line("9514 CH0_RPCSBYPSS24 L0", line, changes);
    EXPECT_EQ(read.reports, c.reports);
    EXPECT_EQ(changes, std::vector<std::string>{});
    EXPECT_EQ(read.interface_file, "");
  }
}

}  // namespace
