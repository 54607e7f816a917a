// The PLL feedback fast mux of the bundled SORVIK example's left/right PLL (R6C1), fed by
// clock-mux lines: a horizontal row's sources own settings 0-5, its settings 6-8 are marked
// missing. A horizontal source numbered 6 or more is reported with the IO reader's path and
// writes nothing; its line still marks settings 6-8, so the die is the die without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "example_lines.h"
#include "test_support.h"

namespace {

using example_lines::REPORT;

const char* const SORVIK_IO = "db/fabgen3/fabgen3_sorvik_io";
const char* const ANCHOR = "IH_CLKMUX ";
constexpr int SOUND_ADDRESS = 990000;
constexpr int NEW_ADDRESS = 990001;

std::string fast_mux_line(const char* prefix, int address, const std::string& source) {
  return std::string(prefix) + " 0 0 0 5 0 " + std::to_string(address) + " 0 LRPLLPLLR6C1FBIN " + source + "\n";
}

class SorvikPllFeedbackMuxExampleTest : public QUIET_HOST_TEST {
 protected:
  void TearDown() override {
    m_example.reset();
    QUIET_HOST_TEST::TearDown();
  }
  // The example's die read from `rba`, with its reports.
  std::string die_of(const std::string& rba, std::vector<REPORT>* made) {
    EXPECT_TRUE(m_example.load("sorvik_small")) << m_example.m_error;
    if (!m_example.build()) {
      ADD_FAILURE() << "no die";
      return std::string();
    }
    m_example.read_rba(rba);
    *made = example_lines::reports();
    return m_example.die_json();
  }
  // The PLL's nine feedback settings.
  std::vector<int> fast_mux() {
    ASMDB_ARCH_GROUP_STD* group =
        fabgen_find_arch_group_std(m_example.m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(2315), -1,
                                   static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(42));
    EXPECT_NE(group, nullptr);
    return group != nullptr ? mux_values(group->get_mux(0, 0)) : std::vector<int>{};
  }

  example_lines::EXAMPLE_READER m_example;
};

TEST_F(SorvikPllFeedbackMuxExampleTest, HorizontalSourcesPastSettingFiveWriteNothing) {
  // The example with one sound horizontal line: setting 3, and 6-8 missing.
  const std::string text = example_lines::example_rba("sorvik_small");
  const std::string sound =
      example_lines::with_lines_after(text, ANCHOR, fast_mux_line("IH_CLKMUX", SOUND_ADDRESS, "RCLK3"));
  ASSERT_FALSE(sound.empty());
  std::vector<REPORT> made;
  const std::string sound_die = die_of(sound, &made);
  EXPECT_EQ(made, std::vector<REPORT>{});
  EXPECT_EQ(fast_mux(), (std::vector<int>{-1, -1, -1, SOUND_ADDRESS, -1, -1, -3, -3, -3}));

  for (const char* source : {"RCLK6", "RCLK8", "RCLK9", "RCLK12"}) {
    SCOPED_TRACE(source);
    const std::string rba =
        example_lines::with_lines_after(sound, ANCHOR, fast_mux_line("IH_CLKMUX", NEW_ADDRESS, source));
    const std::string die = die_of(rba, &made);
    EXPECT_EQ(made, (std::vector<REPORT>{{SORVIK_IO, "Unexpected PLL Fast Mux feedback input!"}}));
    EXPECT_TRUE(die == sound_die);
    EXPECT_EQ(example_lines::places_of(*m_example.m_die, NEW_ADDRESS), std::vector<std::string>{});
  }

  // Alone, the faulty line still marks settings 6-8.
  const std::string alone =
      example_lines::with_lines_after(text, ANCHOR, fast_mux_line("IH_CLKMUX", NEW_ADDRESS, "RCLK7"));
  die_of(alone, &made);
  EXPECT_EQ(made, (std::vector<REPORT>{{SORVIK_IO, "Unexpected PLL Fast Mux feedback input!"}}));
  EXPECT_EQ(fast_mux(), (std::vector<int>{-1, -1, -1, -1, -1, -1, -3, -3, -3}));

  // A vertical row's sources own all nine settings.
  const std::string vertical =
      example_lines::with_lines_after(text, ANCHOR, fast_mux_line("IV_CLKMUX", NEW_ADDRESS, "VIOCLK8"));
  die_of(vertical, &made);
  EXPECT_EQ(made, std::vector<REPORT>{});
  EXPECT_EQ(fast_mux(), (std::vector<int>{-1, -1, -1, -1, -1, -1, -1, -1, NEW_ADDRESS}));
}

}  // namespace
