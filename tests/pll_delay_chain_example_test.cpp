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
  // A VESKA or NIXOR field name after the example's C1 line; a GLEVOR owner name after a C1
  // line added beside the example's N line; a BROMIX, SORVIK or MOLTA bit name beside a C1
  // line added after the left/right PLL's line.
  auto veska = [&](const char* example, const char* field, const S& reports) {
    return CASE{example,
                "SW_P_CFF 0 1 0 1 0 40222 RDLY2 COUNTER_C1",
                "",
                40222,
                std::string("SW_P_CFF 0 1 0 1 0 40999 RDLY2 ") + field + "\n",
                example == std::string("veska_small") ? "813:-1:42@0/2" : "",
                reports,
                "db/fabgen3/fabgen3_bromix_pll"};
  };
  auto glevor = [&](const char* owner, const S& reports) {
    return CASE{"glevor_small",
                "P_CFF 5 7 0 0 0 60009 CRRDLY2 COUNTER_N",
                "P_CFF 5 7 0 0 0 60901 CRRDLY2 COUNTER_C1\n",
                60901,
                std::string("P_CFF 5 7 0 0 0 60902 CRRDLY2 ") + owner + "\n",
                "",
                reports,
                "db/fabgen3/fabgen3_glevor_pll"};
  };
  auto left_right = [&](const char* example, const char* bit, const char* field) {
    return CASE{example,
                "SW_P_CFF_LR 0 5 0 5 0 9000 CRDPA_EN1 DPA",
                "SW_P_CFF_LR 0 5 0 5 0 97100 CR1DLY2 COUNTER_C1\n",
                97100,
                std::string("SW_P_CFF_LR 0 5 0 5 0 97101 ") + bit + " " + field + "\n",
                "",
                {},
                "db/fabgen3/fabgen3_bromix_pll"};
  };
  const CASE cases[] = {
      veska("veska_small", "COUNTER_C12", counter),
      veska("veska_small", "COUNTER_C7", {}),
      veska("nixor_small", "COUNTER_C6", {}),
      glevor("COUNTER_C12", counter),
      glevor("COUNTER_C6", {}),
      left_right("bromix_small", "CR10DLY2", "COUNTER_C10"),
      left_right("sorvik_small", "CR12DLY2", "COUNTER_C1"),
      left_right("molta_small", "CR10DLY2", "COUNTER_C10"),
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
