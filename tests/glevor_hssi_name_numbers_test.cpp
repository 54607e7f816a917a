// Numbers of the GLEVOR transceiver names read with the rest of the bundled example
// (examples/glevor_small.{json,rba}): an index text written with leading zeros ("H00", "Q00",
// "A00") names the block of its number, so a line that spells it so is the line of the name
// without them; and a central CSR number past 319 gives no channel of the quad, so none of
// the line's handlers writes a channel's bit by it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "example_lines.h"
#include "test_support.h"

namespace {

using example_lines::REPORT;
using example_lines::REPORTS;
using example_lines::with_lines_after;

const char* const EXAMPLE = "glevor_small";
const char* const CORE_PATH = "db/fabgen3/fabgen3_glevor_hssi";
const char* const CENTRAL =
    "Unexpected CSR_CENTRL_IN bit - There are no central channels in Glevor - except for the PCS CMU";

// `text` with its one `from` replaced by `to`; "" when `from` is not in it exactly once.
std::string respelled(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  EXPECT_EQ(at, text.rfind(from)) << from << " is in more than one place";
  if (at == std::string::npos || at != text.rfind(from)) return std::string();
  return text.substr(0, at) + to + text.substr(at + from.size());
}

// `text` with every `from` replaced by `to`.
std::string respelled_everywhere(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

class GlevorHssiNameNumbersTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::remove("hssi_interface.txt");
    ASSERT_TRUE(m_example.load(EXAMPLE)) << m_example.m_error;
    m_rba = example_lines::example_rba(EXAMPLE);
    ASSERT_FALSE(m_rba.empty());
    ASSERT_TRUE(m_example.read(m_rba));
    m_example_die = m_example.die_json();
    ASSERT_EQ(example_lines::reports(), REPORTS{});
  }
  void TearDown() override {
    m_example.reset();
    std::remove("hssi_interface.txt");
    QUIET_HOST_TEST::TearDown();
  }
  // The die of the RBA text; the reports stay for the test to read.
  std::string die_of(const std::string& rba) {
    EXPECT_TRUE(m_example.read(rba));
    return m_example.die_json();
  }

  example_lines::EXAMPLE_READER m_example;
  std::string m_rba;
  std::string m_example_die;
};

// ---------------------------------------------------------------- index texts

// An index text of a hard IP, an AUX block or a quad written with a leading zero, in an
// interface signal name ("$CRAM" LEIM and clock lines, an RPI row of "$TABLES") or as the
// index token of a "$CFF" line, is the text without it: the line takes its signal's row, index
// cache and bit, so the die is the example's, with no report. Among them the last line of a
// signal (its setting 13 would otherwise come from a fresh cache as setting 0 of the test-in
// group, another line's), and the first, whose spelling then keys the signal's cache.
TEST_F(GlevorHssiNameNumbersTest, AnIndexTextWithLeadingZerosIsTheTextWithout) {
  struct CASE {
    const char* from;
    const char* to;
  } cases[] = {
      {"HSSIIN21 HSSI_HIPH0_PLD_CLK LAB_39", "HSSIIN21 HSSI_HIPH00_PLD_CLK LAB_39"},
      {"HSSIIN21 HSSI_HIPH0_PLD_CLK LAB_0 ", "HSSIIN21 HSSI_HIPH00_PLD_CLK LAB_0 "},
      {"HSSI_HIPH0_TL_APP_MSI_NUM_4 LAB_39", "HSSI_HIPH00_TL_APP_MSI_NUM_4 LAB_39"},
      {"HSSI_HIPH0_EXTRAIN_4 LAB_39", "HSSI_HIPH000_EXTRAIN_4 LAB_39"},
      {"HSSI_AUXA0_CAL_CLK LAB_39", "HSSI_AUXA00_CAL_CLK LAB_39"},
      {"HSSI_AUXA0_CAL_PDB LAB_39", "HSSI_AUXA00_CAL_PDB LAB_39"},
      {"HSSI_AUXA0_TEST_CNTL LAB_39", "HSSI_AUXA00_TEST_CNTL LAB_39"},
      {"HSSIIN0 HSSI_QUADQ0_PCS0_A1A2_SIZE LAB_39", "HSSIIN0 HSSI_QUADQ00_PCS0_A1A2_SIZE LAB_39"},
      {"HSSIIN0 HSSI_QUADQ0_PCS0_A1A2_SIZE MXA0", "HSSIIN0 HSSI_QUADQ00_PCS0_A1A2_SIZE MXA0"},
      {"HSSI_CLKMUX4 HSSI_HIPH0_PLD_CLK IOR4", "HSSI_CLKMUX4 HSSI_HIPH00_PLD_CLK IOR4"},
      {"HSSI_CLKMUX5 HSSI_AUXA0_CAL_CLK IOR5", "HSSI_CLKMUX5 HSSI_AUXA00_CAL_CLK IOR5"},
      {"WDL_HSSI_RPI HSSI_HIPH0_TEST_IN_HIP3 HIP_RPI2", "WDL_HSSI_RPI HSSI_HIPH00_TEST_IN_HIP3 HIP_RPI2"},
      {"WDL_HSSI_RPI HSSI_AUXA0_CAL_PDB AUX_RPI0", "WDL_HSSI_RPI HSSI_AUXA00_CAL_PDB AUX_RPI0"},
      {"CSR_HIP_IN12 H0\n", "CSR_HIP_IN12 H00\n"},
      {"HIP_RPI2 H0\n", "HIP_RPI2 H00\n"},
      {"CSR_CHNL_IN_CH0_20 Q0\n", "CSR_CHNL_IN_CH0_20 Q00\n"},
      {"PCS_RPI7 Q0\n", "PCS_RPI7 Q00\n"},
      {"Q0_CH0_CLKMUXSEL5 Q0\n", "Q0_CH0_CLKMUXSEL5 Q00\n"},
      {"R_BIT_RX4 A0\n", "R_BIT_RX4 A00\n"},
      {"AUX_RPI0 A0\n", "AUX_RPI0 A00\n"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.to);
    const std::string rba = respelled(m_rba, c.from, c.to);
    ASSERT_FALSE(rba.empty());
    EXPECT_EQ(die_of(rba), m_example_die);
    EXPECT_EQ(example_lines::reports(), REPORTS{});
  }
  // Every line of a signal, and of a clock, in the second spelling: the same.
  SCOPED_TRACE("every line");
  std::string rba = respelled_everywhere(m_rba, "HSSI_AUXA0_CAL_PDB", "HSSI_AUXA00_CAL_PDB");
  rba = respelled_everywhere(rba, "HSSI_HIPH0_PLD_CLK", "HSSI_HIPH00_PLD_CLK");
  EXPECT_EQ(die_of(rba), m_example_die);
  EXPECT_EQ(example_lines::reports(), REPORTS{});
}

// An interface clock that an HSSIIN LEIM feeds, on a second line in its second spelling, is the
// clock's line given twice: the fill-ins count the clock once, so the die and the reports are
// those of the file with the line twice as written (the count check of the test-in clock
// muxes reports there as it does for any such clock).
TEST_F(GlevorHssiNameNumbersTest, ALeimFedClockInItsSecondSpellingIsTheClock) {
  const std::string clock = "IH_HSSI_CLKIN 0 2 0 2 0 199986 HSSI_CLKMUX6 HSSI_HIPH0_CORE_CLK_IN HSSIIN3 0\n";
  const std::string second = "IH_HSSI_CLKIN 0 2 0 2 0 199986 HSSI_CLKMUX6 HSSI_HIPH00_CORE_CLK_IN HSSIIN3 0\n";
  const std::string anchor = "HSSI_CLKMUX5 HSSI_AUXA0_CAL_CLK IOR5";
  const std::string twice = die_of(with_lines_after(m_rba, anchor, clock + clock));
  const REPORTS reports_twice = example_lines::reports();
  EXPECT_EQ(die_of(with_lines_after(m_rba, anchor, clock + second)), twice);
  EXPECT_EQ(example_lines::reports(), reports_twice);
}

// A number of its own is still another block's: "H01" is hard IP 1, which the device lacks.
TEST_F(GlevorHssiNameNumbersTest, AnIndexTextOfAnotherNumberIsStillReported) {
  const std::string rba = respelled(m_rba, "CSR_HIP_IN12 H0\n", "CSR_HIP_IN12 H01\n");
  ASSERT_FALSE(rba.empty());
  die_of(rba);
  EXPECT_EQ(example_lines::reports(),
            (REPORTS{{"db/fabgen3/fabgen3_hssi", "Unrecognized index found in the RBA: H01"}}));
}

// ---------------------------------------------------------------- central CSR numbers

// A central CSR line ("CSR_CENTRL_IN700", channel 0 only as the value to go on with; "...400",
// channel 1) whose translation names a bit that a handler places by the line's channel: the PMA
// rows that set the bit on every channel of the quad in the group the channel picks (receive
// and transmit), and a transmit PCS bit on the channel's two blocks. The line keeps its central
// report and writes nothing: the die is the example's, whose "CSR_CHNL_IN_CH0_23" line keeps
// its bit of the same group.
TEST_F(GlevorHssiNameNumbersTest, ACentralCsrLineSetsNoChannelsBitByTheChannelItGoesOnWith) {
  const char* const names[] = {"RNTRI_ICDRTREE", "RDN",         "RUP",           "RNTRI_LVDSTREE",
                               "RTXCLK_EN_B",    "RTXCLK_EN_T", "RSEL_LVDSTREE", "RPRBS_SEL"};
  for (const char* csr : {"CSR_CENTRL_IN700", "CSR_CENTRL_IN400"}) {
    for (const char* name : names) {
      SCOPED_TRACE(std::string(csr) + " " + name);
      std::string rba = with_lines_after(m_rba, "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH0_24 RUP",
                                         std::string("HSSI_DPRIO_RBA_MAP ") + csr + " " + name + "\n");
      rba = with_lines_after(rba, "CSR_CHNL_IN_CH0_23 Q0", std::string("H_CFF_PCS 0 0 0 0 0 61193 ") + csr + " Q0\n");
      EXPECT_EQ(die_of(rba), m_example_die);
      EXPECT_EQ(example_lines::reports(), (REPORTS{{CORE_PATH, CENTRAL}}));
    }
  }
}

// The bits of such a line that take no channel stay: the central block's, and a quad-wide bit
// spread over every channel of the quad with the central block's.
TEST_F(GlevorHssiNameNumbersTest, ACentralCsrLineKeepsTheBitsThatTakeNoChannel) {
  struct CASE {
    const char* name;
    std::vector<std::string> places;
  } cases[] = {
      {"RPOWERDOWN", {"1073:0:68@0"}},
      {"RDESKEWEN", {"1080:-1:217@0", "1080:-1:68@0"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    std::string rba = with_lines_after(m_rba, "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH0_24 RUP",
                                       std::string("HSSI_DPRIO_RBA_MAP CSR_CENTRL_IN700 ") + c.name + "\n");
    rba = with_lines_after(rba, "CSR_CHNL_IN_CH0_23 Q0", "H_CFF_PCS 0 0 0 0 0 61193 CSR_CENTRL_IN700 Q0\n");
    die_of(rba);
    EXPECT_EQ(example_lines::reports(), (REPORTS{{CORE_PATH, CENTRAL}}));
    EXPECT_EQ(example_lines::places_of(*m_example.m_die, 61193), c.places);
  }
}

}  // namespace
