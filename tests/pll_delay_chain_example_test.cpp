// PLL delay-chain lines whose counter number names no chain, added to the bundled VESKA,
// NIXOR, GLEVOR, BROMIX, SORVIK and MOLTA examples next to a C1 chain line. One that only
// begins like a chain's ("COUNTER_C12", whose first digits would take C1's chain) is reported
// once, on the PLL reader's path; one that names none ("COUNTER_C6", "CR10DLY") is consumed
// without a report. Either way the die is the die read without it, and the C1 chain keeps its
// own line's bit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "example_lines.h"
#include "fabgen_unified_base_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using example_lines::places_of;
using example_lines::with_lines_after;

class PllDelayChainExampleTest : public QUIET_HOST_TEST {
 protected:
  void TearDown() override {
    m_example.reset();
    QUIET_HOST_TEST::TearDown();
  }
  // Builds the example's die and reads the text into it; false for no die.
  bool read(const std::string& example, const std::string& text) {
    EXPECT_TRUE(m_example.load(example)) << m_example.m_error;
    const bool read = m_example.read(text);
    fabgen_reset_num_associated_lablines();
    return read;
  }

  example_lines::EXAMPLE_READER m_example;
};

TEST_F(PllDelayChainExampleTest, ACounterPastTheChainsLeavesTheExampleDieAsItWas) {
  using S = std::vector<std::string>;
  const S counter = {"(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_COUNTER_VESKA_MAX)"};
  struct CASE {
    const char* example;
    const char* anchor;       // the example's line the new lines follow
    std::string sound_line;   // a C1 chain line read in both files ("" for none)
    int sound_address;        // its address (or the anchor's)
    std::string faulty_line;  // the variant's added line
    std::string c1_chain;     // where the C1 chain bit is ("" when the test does not pin it)
    S reports;                // those of the faulty line
    const char* path;
  };
  const char* const veska_anchor = "SW_P_CFF 0 1 0 1 0 40222 RDLY2 COUNTER_C1";
  const char* const glevor_anchor = "P_CFF 5 7 0 0 0 60009 CRRDLY2 COUNTER_N";
  const std::string glevor_c1 = "P_CFF 5 7 0 0 0 60901 CRRDLY2 COUNTER_C1\n";
  const char* const lr_anchor = "SW_P_CFF_LR 0 5 0 5 0 9000 CRDPA_EN1 DPA";
  const std::string lr_c1 = "SW_P_CFF_LR 0 5 0 5 0 97100 CR1DLY2 COUNTER_C1\n";
  const char* const veska_path = "db/fabgen3/fabgen3_bromix_pll";
  const char* const glevor_path = "db/fabgen3/fabgen3_glevor_pll";
  const CASE cases[] = {
      {"veska_small", veska_anchor, "", 40222, "SW_P_CFF 0 1 0 1 0 40999 RDLY2 COUNTER_C12\n", "813:-1:42@0/2", counter,
       veska_path},
      {"veska_small",
       veska_anchor,
       "",
       40222,
       "SW_P_CFF 0 1 0 1 0 40999 RDLY2 COUNTER_C7\n",
       "813:-1:42@0/2",
       {},
       veska_path},
      {"nixor_small", veska_anchor, "", 40222, "SW_P_CFF 0 1 0 1 0 40999 RDLY2 COUNTER_C6\n", "", {}, veska_path},
      {"glevor_small", glevor_anchor, glevor_c1, 60901, "P_CFF 5 7 0 0 0 60902 CRRDLY2 COUNTER_C12\n", "", counter,
       glevor_path},
      {"glevor_small",
       glevor_anchor,
       glevor_c1,
       60901,
       "P_CFF 5 7 0 0 0 60902 CRRDLY2 COUNTER_C6\n",
       "",
       {},
       glevor_path},
      {"bromix_small",
       lr_anchor,
       lr_c1,
       97100,
       "SW_P_CFF_LR 0 5 0 5 0 97101 CR10DLY2 COUNTER_C10\n",
       "",
       {},
       veska_path},
      {"sorvik_small",
       lr_anchor,
       lr_c1,
       97100,
       "SW_P_CFF_LR 0 5 0 5 0 97101 CR12DLY2 COUNTER_C1\n",
       "",
       {},
       veska_path},
      {"molta_small",
       lr_anchor,
       lr_c1,
       97100,
       "SW_P_CFF_LR 0 5 0 5 0 97101 CR10DLY2 COUNTER_C10\n",
       "",
       {},
       veska_path},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.example) + " " + c.faulty_line);
    const std::string text = example_lines::example_rba(c.example);
    const std::string sound = with_lines_after(text, std::string(c.anchor) + "\n", c.sound_line);
    const std::string faulty = with_lines_after(text, std::string(c.anchor) + "\n", c.sound_line + c.faulty_line);
    ASSERT_FALSE(sound.empty());
    ASSERT_FALSE(faulty.empty());
    ASSERT_TRUE(read(c.example, sound));
    EXPECT_EQ(report_texts(), S{});
    const std::string without = m_example.die_json();
    const S c1 = places_of(*m_example.m_die, c.sound_address);
    ASSERT_EQ(c1.size(), 1u);
    if (!c.c1_chain.empty()) {
      EXPECT_EQ(c1.front(), c.c1_chain);
    }
    EXPECT_EQ(c1.front().substr(0, 4), "813:");

    ASSERT_TRUE(read(c.example, faulty));
    EXPECT_EQ(report_texts(), c.reports);
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, c.path);
    EXPECT_TRUE(m_example.die_json() == without);
    EXPECT_EQ(places_of(*m_example.m_die, c.sound_address), c1);
  }
}

}  // namespace
