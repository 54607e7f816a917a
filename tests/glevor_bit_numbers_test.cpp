// Numbers inside GLEVOR bit and destination names, read with the rest of the bundled example
// (examples/glevor_small.{json,rba}): a name whose number, or whose tile, leads past what the
// name owns is reported and writes nothing, so the die is the example's die as if the line
// were not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "example_lines.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using example_lines::with_lines_after;
using example_lines::without_lines;
using S = std::vector<std::string>;

class GlevorBitNumbersTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_json = example_lines::example_json("glevor_small");
    m_rba = example_lines::example_rba("glevor_small");
    ASSERT_FALSE(m_json.empty());
    ASSERT_FALSE(m_rba.empty());
  }
  void TearDown() override {
    m_example.reset();
    QUIET_HOST_TEST::TearDown();
  }
  // The die (groups and default bits, as JSON) of the RBA text read on the device; the reports
  // stay for the test to read.
  std::string die_of(const std::string& rba, const std::string& device_json) {
    EXPECT_TRUE(m_example.load_text(device_json, "glevor_small.json")) << m_example.m_error;
    const bool built = m_example.build();
    EXPECT_TRUE(built);
    if (!built) return "";
    m_example.read_rba(rba);
    return m_example.die_json();
  }
  std::string die_of(const std::string& rba) { return die_of(rba, m_json); }

  std::string m_json;
  std::string m_rba;
  example_lines::EXAMPLE_READER m_example;
};

// ---------------------------------------------------------------- PLL of the other kind

// A destination tile whose column lies in one half of the die but whose place holds a PLL of
// the other kind (the example's general PLL 0 at (0, 1), fast PLL 0 at (9, 1)) names no PLL
// input: each line of it is reported and its bit lands in no PLL's group, neither of the kind
// its column gives nor of the kind found.
TEST_F(GlevorBitNumbersTest, DestinationTileOfTheOtherPllKindIsReportedAndNotWritten) {
  const std::string example_die = die_of(m_rba);
  ASSERT_EQ(report_texts(), S{});
  struct CASE {
    const char* name;
    const char* report;
  } cases[] = {
      {"R5C9_PLL_PFDEN", "block_type == BLOCK_GENERAL_PLL"},  // fast-PLL column, general PLL 0's tile
      {"R5C0_PLL_NRESET", "block_type == BLOCK_FAST_PLL"},    // general-PLL column, fast PLL 0's tile
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    std::string rba =
        with_lines_after(m_rba, "IH_LEIM_1 0 0 3 3 0 72008 A0 R3C3_PLL_NRESET LAB_12 MXA0 LAB_13 MXA1 LAB_14 MXA2 0\n",
                         "IH_LEIM_1 0 0 3 3 0 72100 A0 " + name + " LAB_0 MXA0 LAB_1 MXA1 LAB_2 MXA2 0\n");
    rba = with_lines_after(rba, "IH_LEIM_2B 0 0 3 3 0 72031 A0 R3C3_PLL_NRESET MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0\n",
                           "IH_LEIM_2A 0 0 3 3 0 72101 A0 " + name + " MXA0 LEIM0 BUF MXA1 MXA_D INV 0\n" +
                               "IH_LEIM_2B 0 0 3 3 0 72102 A0 " + name + " MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0\n");
    EXPECT_EQ(die_of(rba), example_die);
    EXPECT_EQ(report_texts(), S(3, c.report));
    EXPECT_EQ(reports_from("db/fabgen3/fabgen3_glevor"), S(3, c.report));
  }
}

// With the coordinate-map entry of ICD index 1 (RBA (5, 6), fast PLL 0) moved onto the general
// PLL 1 at (6, 3), the entry's fast kind and the PLL found disagree: the seven "P_CFF" lines at
// (5, 6) and the feedback power-down bit of ICD 1 are each reported and write nothing, where
// they wrote general PLL 1's index into fast PLL 1's groups.
TEST_F(GlevorBitNumbersTest, CoordinateMapEntryOnAPllOfTheOtherKindWritesNothing) {
  const std::string icd_1 = R"({ "type": 48, "ints": [1] }, { "type": 41, "ints": [9] }, { "type": 42, "ints": [1] })";
  const std::size_t at = m_json.find(icd_1);
  ASSERT_NE(at, std::string::npos);
  std::string moved = m_json;
  moved.replace(at, icd_1.size(),
                R"({ "type": 48, "ints": [1] }, { "type": 41, "ints": [6] }, { "type": 42, "ints": [3] })");

  // The die the moved entry's lines would leave if the file did not hold them.
  const std::string rba_without = without_lines(without_lines(m_rba, "P_CFF 5 6 "), "C_FB_PWRDN ");
  ASSERT_EQ(std::count(m_rba.begin(), m_rba.end(), '\n') - std::count(rba_without.begin(), rba_without.end(), '\n'), 8);
  const std::string die_without = die_of(rba_without, moved);
  ASSERT_EQ(report_texts(), S{});

  EXPECT_EQ(die_of(m_rba, moved), die_without);
  // The feedback power-down bit ("$CRAM", the ICD lookup) first, then the seven "P_CFF" lines.
  S expected = {"block_type == BLOCK_GENERAL_PLL"};
  for (int line = 0; line < 7; ++line) {
    expected.push_back("block_type == BLOCK_GENERAL_PLL");
    expected.push_back("pll_index != -1");
  }
  EXPECT_EQ(reports_from("db/fabgen3/fabgen3_glevor"), expected);
  EXPECT_EQ(report_texts(), expected);
}

// ---------------------------------------------------------------- clock input select

// Bit 3 of the clock input select is the PLL select's: a "SEL<n>" name owns bits 0 to 2, so
// from 3 on it is reported and the example's "SELPLL" bit (and every other bit) stays.
TEST_F(GlevorBitNumbersTest, ClockInputSelectBitPastItsOwnBitsIsReportedAndNotWritten) {
  const std::string example_die = die_of(m_rba);
  ASSERT_EQ(report_texts(), S{});
  for (const char* bit_name : {"RSEL3", "RSEL4", "RSEL10", "RSEL12"}) {
    SCOPED_TRACE(bit_name);
    const std::string rba = with_lines_after(m_rba, "C_GCLK_SEL 0 0 9 2 0 52015 S 1 SELPLL\n",
                                             std::string("C_GCLK_SEL 0 0 9 2 0 52100 S 1 ") + bit_name + "\n");
    EXPECT_EQ(die_of(rba), example_die);
    EXPECT_EQ(report_texts(), S{"Unsuported C_GCLK_SEL bit"});
    EXPECT_EQ(reports_from("db/fabgen3/fabgen3_glevor_clocks"), S{"Unsuported C_GCLK_SEL bit"});
  }
}

// ---------------------------------------------------------------- IO number

// The number that ends an IO line's first name (or a DCD line's pad number) is the pad's at the
// line's place: one past the cells of the place names no cell, so the line has no IO
// destination. A file that holds such lines, on LEIM and DCD lines alike, reads without a
// report, and the die is the example's.
TEST_F(GlevorBitNumbersTest, AnIoNumberPastTheCellsOfItsPlaceIsReadWithoutAReport) {
  const std::string example_die = die_of(m_rba);
  ASSERT_EQ(report_texts(), S{});
  std::string rba = m_rba;
  const struct {
    const char* after;
    const char* line;
  } added[] = {
      {"IH_LEIM_1 0 0 0 2 0 72000 ", "IH_LEIM_1 0 0 0 2 0 72100 DOUT1 X LAB_0 MXA0 LAB_1 MXA1 LAB_2 MXA2 0\n"},
      {"IV_LEIM_1 0 0 4 4 0 72004 ", "IV_LEIM_1 0 0 4 4 0 72101 OE2 X LAB_0 MXA0 LAB_1 MXA1 LAB_2 MXA2 X 0\n"},
      {"IH_LEIM_2B 0 0 0 2 0 72021 ",
       "IH_LEIM_2A 0 0 0 2 0 72102 DOUT1 X MXA0 LEIM0 BUF MXA1 MXA_D INV 0\n"
       "IH_LEIM_2B 0 0 0 2 0 72103 DOUT1 X MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0\n"},
      {"IV_LEIM_2B 0 0 4 4 0 72025 ", "IV_LEIM_2A 0 0 4 4 0 72104 OE2 X MXA0 LEIM0 BUF MXA1 MXA_D INV X 0\n"},
      {"IRH_DCD_CFG 0 0 0 2 0 72040 ", "IRH_DCD_CFG 0 0 0 2 0 72105 IO2 1\n"},
      {"IRV_DCD_CFG 0 0 4 4 0 72043 ", "IRV_DCD_CFG 0 0 4 4 0 72106 IO38 2\n"},
      {"IH_DCD_MUX 0 0 0 2 0 72044 ", "IH_DCD_MUX 0 0 0 2 0 72107 CLKIN PCLK0 1\n"},
      {"IV_DCD_MUX 0 0 4 4 0 72045 ", "IV_DCD_MUX 0 0 4 4 0 72108 CLKOUT CLK 2\n"},
  };
  for (const auto& a : added) rba = with_lines_after(rba, a.after, a.line);
  ASSERT_FALSE(rba.empty());
  EXPECT_EQ(die_of(rba), example_die);
  EXPECT_EQ(report_texts(), S{});
}

// ---------------------------------------------------------------- PLL counter select

// The counter-select bus has three bits (groups 757 of index 0 to 2): a bus bit past them,
// read whole ("CNT_SEL12" is bit 12, not 1 or 2), finds no group, so neither stage of it is
// placed, and a file that holds it reads without a report.
TEST_F(GlevorBitNumbersTest, CounterSelectBitPastTheBusFindsNoGroupAndIsNotReported) {
  const std::string example_die = die_of(m_rba);
  ASSERT_EQ(report_texts(), S{});
  for (const char* name : {"R3C8_PLL_CNT_SEL3", "R3C8_PLL_CNT_SEL12", "R3C3_PLL_CNT_SEL21"}) {
    SCOPED_TRACE(name);
    std::string rba =
        with_lines_after(m_rba, "IH_LEIM_1 0 0 3 3 0 72008 A0 R3C3_PLL_NRESET LAB_12 MXA0 LAB_13 MXA1 LAB_14 MXA2 0\n",
                         std::string("IH_LEIM_1 0 0 3 3 0 72100 A0 ") + name + " LAB_0 MXA0 LAB_1 MXA1 LAB_2 MXA2 0\n");
    rba = with_lines_after(rba, "IH_LEIM_2B 0 0 3 3 0 72031 A0 R3C3_PLL_NRESET MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0\n",
                           std::string("IH_LEIM_2A 0 0 3 3 0 72101 A0 ") + name + " MXA0 LEIM0 BUF MXA1 MXA_D INV 0\n" +
                               "IH_LEIM_2B 0 0 3 3 0 72102 A0 " + name + " MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0\n");
    EXPECT_EQ(die_of(rba), example_die);
    EXPECT_EQ(report_texts(), S{});
  }
}

}  // namespace
