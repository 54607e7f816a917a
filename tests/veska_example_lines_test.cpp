// Lines added to the bundled VESKA and NIXOR examples (examples/{veska,nixor}_small.{json,rba})
// whose number names no bit of the line's own: a counter-select bus past the three, a
// power-down bit above 10 with a feedback source, a LAB clock-mux line on the local line's
// position and a MEAB clear on another input's. Each is read with the rest of the example next
// to the sound line whose bit it would take: the die is the die without it, and the line's
// report is the only one. A MEAB clear past every input and an IO number past the cells of its
// place name nothing at all: they are read without a report, and the die is the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "example_lines.h"
#include "test_support.h"

namespace {

using example_lines::ADDED_LINE;
using example_lines::REPORTS;
using example_lines::with_lines;

class VeskaExampleLinesTest : public QUIET_HOST_TEST, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    ASSERT_TRUE(m_example.load(GetParam())) << m_example.m_error;
    m_rba = example_lines::example_rba(GetParam());
    ASSERT_FALSE(m_rba.empty());
  }
  void TearDown() override {
    m_example.reset();
    QUIET_HOST_TEST::TearDown();
  }
  // The die of the example's device read from the RBA text, as JSON; the reports stay.
  std::string die_of(const std::string& rba) { return m_example.read(rba) ? m_example.die_json() : "no die"; }

  example_lines::EXAMPLE_READER m_example;
  std::string m_rba;
};

TEST_P(VeskaExampleLinesTest, ANumberPastItsOwnBitsTakesNoOtherLinesBit) {
  // First-stage, 2A and 2B lines of a PLL 0 input at `address`, `address` + 100 and + 101, each
  // right after the line of its kind at `after` (the example's PFDEN lines are at 60040).
  auto pll_lines = [](int after, int address, const std::string& name) {
    auto at = [](const char* prefix, int a) { return std::string(prefix) + " 0 0 0 1 0 " + std::to_string(a) + " "; };
    return std::vector<ADDED_LINE>{
        {at("IH_LEIM_1", after),
         at("IH_LEIM_1", address) + "NONE0 " + name + " LAB_LINE6 NODE0 LAB_LINE7 NODE1 LAB_LINE8 NODE2 0"},
        {at("IH_LEIM_2A", after + 100),
         at("IH_LEIM_2A", address + 100) + "NONE0 " + name + " MXA0 LEIM0 BUF MXA1 MXA_D INV 0"},
        {at("IH_LEIM_2B", after + 101),
         at("IH_LEIM_2B", address + 101) + "NONE0 " + name + " MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0"},
    };
  };
  const char* const pll_path = "db/fabgen3/fabgen3_bromix_pll";
  auto meab_lines = [](int n, const char* name) {
    const std::string signal = std::to_string(n) + " " + name;
    return std::vector<ADDED_LINE>{
        {"SW_M_LEIM_1 0 0 0 0 0 10069 ", "SW_M_LEIM_1 0 0 0 0 0 10300 " + signal + " PIA0 MXA0 PIA1 MXA1 PIA2 MXA2 0"},
        {"SW_M_LEIM_2A 0 0 0 0 0 10143 ",
         "SW_M_LEIM_2A 0 0 0 0 0 10301 " + signal + " MXA0 LEIM0 BUF MXA1 MXA_D INV 0"},
        {"SW_M_LEIM_2B 0 0 0 0 0 10217 ",
         "SW_M_LEIM_2B 0 0 0 0 0 10302 " + signal + " MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0"},
    };
  };
  struct CASE {
    const char* what;
    std::vector<ADDED_LINE> sound;   // the line whose bit the faulty one would take, when the example has none
    std::vector<ADDED_LINE> faulty;  // after it, so that it would win
    REPORTS reports;
  };
  const CASE cases[] = {
      {"counter-select bus 12, next to bus 2", pll_lines(60040, 60050, "PLL_CNT_SEL2"),
       pll_lines(60050, 60060, "PLL_CNT_SEL12"), REPORTS(3, {pll_path, "Unexpected CNT_SEL index in RBA"})},
      {"counter-select bus 3, next to bus 0", pll_lines(60040, 60050, "PLL_CNT_SEL0"),
       pll_lines(60050, 60060, "PLL_CNT_SEL3"), REPORTS(3, {pll_path, "Unexpected CNT_SEL index in RBA"})},
      {"power-down bit 11 of the corner 1 feedback, next to bit 10",
       {{"C_SP_PWRDN 0 0 0 0 0 50001 ", "C_SP_PWRDN 0 0 0 0 0 50020 PWRDN10 PLLFB1"}},
       {{"C_SP_PWRDN 0 0 0 0 0 50020 ", "C_SP_PWRDN 0 0 0 0 0 50021 PWRDN11 PLLFB1"}},
       {{"db/fabgen3/fabgen3_veska_clocks", "bit_index == MAX_C_SP_PWRDN_BIT_INDEX"}}},
      {"LAB clock line 6, the RSMUX8 bit's local line",
       {},
       {{"SW_L_CLKMUX 0 0 0 0 0 1089 ", "SW_L_CLKMUX 0 0 0 0 0 1099 LABCLKB CLKIN6"}},
       {{"db/fabgen3/fabgen3_veska_lab", "Error in\tRBA file"}}},
      {"MEAB clear 2, E_CLKEN 2's input",
       {},
       meab_lines(2, "E_CLR"),
       REPORTS(3, {"db/fabgen3/fabgen3_veska_meab", "Unexpected MEAB Input Signal"})},
      {"MEAB clear 8, past the inputs", {}, meab_lines(8, "E_CLR"), {}},
      {"IO number 2 at a place of two IO cells, on LEIM and DCD lines",
       {},
       {{"IH_LEIM_1 0 0 0 5 0 60001 ",
         "IH_LEIM_1 0 0 0 5 0 60002 DOUT2 NONE LAB_LINE3 NODE0 LAB_LINE4 NODE1 LAB_LINE5 NODE2 0"},
        {"IH_LEIM_2B 0 0 0 5 0 60101 ", "IH_LEIM_2A 0 0 0 5 0 60102 DOUT2 NONE MXA0 LEIM0 BUF MXA1 MXA_D INV 0"},
        {"IH_LEIM_2A 0 0 0 5 0 60102 ", "IH_LEIM_2B 0 0 0 5 0 60103 DOUT2 NONE MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0"},
        {"IRH_DCD_CFG 0 0 0 5 0 60200 ", "IRH_DCD_CFG 0 0 0 5 0 60202 IO_CFG19 2"},
        {"IH_DCD_MUX 0 0 0 5 0 60210 ", "IH_DCD_MUX 0 0 0 5 0 60212 CLKIN PCLK2 2"}},
       {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string sound = with_lines(m_rba, c.sound);
    const std::string without = die_of(sound);
    ASSERT_EQ(example_lines::reports(), REPORTS{}) << "the example with its sound lines";
    std::vector<ADDED_LINE> all = c.sound;
    all.insert(all.end(), c.faulty.begin(), c.faulty.end());
    EXPECT_EQ(die_of(with_lines(m_rba, all)), without);
    EXPECT_EQ(example_lines::reports(), c.reports);
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, VeskaExampleLinesTest, ::testing::Values("veska_small", "nixor_small"));

}  // namespace
