// The numbers inside DURNE and PELTRA bit names, on the bundled examples: a few "$CRAM" lines
// added to a block's run, whose number is read whole and names no bit of its own (a bit past
// the mux, a select the block lacks), are reported with their path and write nothing, so the
// die is the example's die; the known names that carry nothing, and the numbers a check admits
// that find no group, read without a report. A buffer or LVDS bit name whose number is written
// with a leading zero ("RRDSEL01"), spelt so on its line of the example, is the name written
// plainly: the die is the example's, without a report.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "example_lines.h"
#include "test_support.h"

namespace {

using example_lines::REPORT;

const char* const PLL_PATH = "db/fabgen3/fabgen3_durne_pll";
const char* const CLOCKS_PATH = "db/fabgen3/fabgen3_durne_clocks";

// Where the added lines' addresses start: no line of the examples has one so high.
constexpr int NEW_ADDRESS = 990000;

// The example's text with lines of the given names after the line whose bit name is `anchor`,
// each with the anchor line's block and coordinates and an address of its own; empty when the
// example has no such line.
std::string with_lines_after(const std::string& text, const std::string& anchor,
                             const std::vector<std::string>& names) {
  const std::string key = " " + anchor + "\n";
  std::istringstream fields(example_lines::line_holding(text, key));
  std::string head;
  for (int f = 0; f < 6; ++f) {
    std::string field;
    fields >> field;
    head += field + " ";
  }
  std::string added;
  for (std::size_t k = 0; k < names.size(); ++k)
    added += head + std::to_string(NEW_ADDRESS + static_cast<int>(k)) + " " + names[k] + "\n";
  return example_lines::with_lines_after(text, key, added);
}

// The example's text with the bit name of the first line of `block` that ends in it spelt
// `spelling` instead; empty when the example has no such line.
std::string with_bit_name_spelt(const std::string& text, const std::string& block, const std::string& name,
                                const std::string& spelling) {
  for (std::size_t begin = 0; begin < text.size();) {
    std::size_t end = text.find('\n', begin);
    end = end == std::string::npos ? text.size() : end;
    const std::string line = text.substr(begin, end - begin);
    const std::string tail = " " + name;
    if (line.compare(0, block.size() + 1, block + " ") == 0 && line.size() > tail.size() &&
        line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
      return text.substr(0, end - name.size()) + spelling + text.substr(end);
    begin = end + 1;
  }
  ADD_FAILURE() << "no " << block << " line ends in " << name;
  return std::string();
}

const char* const IO_PATH = "db/fabgen3/fabgen3_durne_io";

struct CASE {
  const char* what;
  const char* anchor;  // the bit name of the line the added lines follow
  std::vector<std::string> names;
  std::vector<REPORT> reports;
};

class DurneBitNumbersTest : public QUIET_HOST_TEST, public ::testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override {
    m_example.reset();
    QUIET_HOST_TEST::TearDown();
  }
  // The family's die of the example's device, read from `rba`; its reports are kept.
  std::string die_of(const std::string& rba, std::vector<REPORT>* made) {
    EXPECT_TRUE(m_example.load(example())) << m_example.m_error;
    const bool built = m_example.build();
    EXPECT_TRUE(built);
    if (!built) return std::string();
    m_example.read_rba(rba);
    *made = example_lines::reports();
    return m_example.die_json();
  }
  std::string example() const { return std::string(GetParam()) + "_small"; }
  void run(const std::vector<CASE>& cases) {
    const std::string text = example_lines::example_rba(example());
    std::vector<REPORT> made;
    const std::string example_die = die_of(text, &made);
    ASSERT_TRUE(made.empty());
    for (const CASE& c : cases) {
      SCOPED_TRACE(c.what);
      const std::string rba = with_lines_after(text, c.anchor, c.names);
      ASSERT_FALSE(rba.empty()) << c.anchor;
      const std::string die = die_of(rba, &made);
      EXPECT_EQ(made, c.reports);
      // Not one entry of the die differs: the added lines wrote nothing, and no other line's
      // bit was replaced.
      EXPECT_TRUE(die == example_die);
    }
  }

  example_lines::EXAMPLE_READER m_example;
};

TEST_P(DurneBitNumbersTest, DelayChainNamesOfNoChainReadSilently) {
  run({
      {"the chains of counters 7 to 9 on a left/right PLL, at each bit",
       "CR6DLY_COUNTER_C4",
       {"CR7DLY_COUNTER_C0", "CR7DLY_COUNTER_C4", "CR8DLY_COUNTER_C2", "CR9DLY_COUNTER_C0", "CR9DLY_COUNTER_C4"},
       {}},
      // "CR01DLY" is no "CR1DLY", nor "CR10DLY" or "CR70DLY" a chain of the first digit.
      {"names that hold no chain's, on a left/right PLL",
       "CR6DLY_COUNTER_C4",
       {"CR10DLY_COUNTER_C1", "CR70DLY_COUNTER_C1", "CR01DLY_COUNTER_C1"},
       {}},
      {"names that hold no chain's, on a top/bottom PLL",
       "CR7DLY_COUNTER_C0",
       {"CR10DLY_COUNTER_C1", "CR11DLY_COUNTER_C4", "CR01DLY_COUNTER_C1"},
       {}},
  });
}

TEST_P(DurneBitNumbersTest, LeftRightPllExternalClockSelectsPastTheSecond) {
  // Block 42 has two three-bit selects: bits 6 to 23 of the range name none.
  run({
      {"selects 3 to 8",
       "CR_SEL_EXTCLKOUT5",
       {"CR_SEL_EXTCLKOUT6", "CR_SEL_EXTCLKOUT23"},
       {{PLL_PATH, "Unexpected RBA LVDS PLL Bit: CR_SEL_EXTCLKOUT6, CR_SEL_EXTCLKOUT6"},
        {PLL_PATH, "Unexpected RBA LVDS PLL Bit: CR_SEL_EXTCLKOUT23, CR_SEL_EXTCLKOUT23"}}},
      {"past the range",
       "CR_SEL_EXTCLKOUT5",
       {"CR_SEL_EXTCLKOUT24"},
       {{PLL_PATH, "(mux_index >= 0) && (mux_index <= 23)"}}},
  });
}

TEST_P(DurneBitNumbersTest, ClockSpineChannelBitIsReadWhole) {
  const std::string lvds_pll = "They!! Unexpected RBA LVDS PLL Bit: ";
  run({
      // Summed, "10" was bit 1: the line replaced "CRRXFCLKMX_2_1"'s bit.
      {"a bit past the mux",
       "CRRXFCLKMX_2_1",
       {"CRRXFCLKMX_2_10", "CRRXFCLKMX_2_2", "RLVDSIE_2_1"},
       {{CLOCKS_PATH, lvds_pll + "CRRXFCLKMX_2_10"},
        {CLOCKS_PATH, lvds_pll + "CRRXFCLKMX_2_2"},
        {CLOCKS_PATH, lvds_pll + "RLVDSIE_2_1"}}},
      {"a bit that is no number", "CRRXFCLKMX_2_1", {"CRRXFCLKMX_2_1A"}, {{CLOCKS_PATH, lvds_pll + "CRRXFCLKMX_2_1A"}}},
      {"channels without groups",
       "CRRXFCLKMX_2_1",
       {"CRRXFCLKMX_23_0", "CRRXFCLKMX_0_1"},
       {{CLOCKS_PATH, lvds_pll + "CRRXFCLKMX_23_0"}, {CLOCKS_PATH, lvds_pll + "CRRXFCLKMX_0_1"}}},
  });
}

TEST_P(DurneBitNumbersTest, NumbersTheRangeAdmitsButNoBitOwns) {
  run({
      {"the delays' bit 4", "DSEL3", {"DSEL4"}, {{CLOCKS_PATH, "(mux_index >= 0) && (mux_index <= 3)"}}},
  });
}

// Numbers that pass their line's check, or that no check bounds, and name a group the die does
// not have: the line finds none and sets nothing, without a report.
TEST_P(DurneBitNumbersTest, IndicesWithoutAGroupReadSilently) {
  run({
      {"a fifth clock-mux select", "CR_RCLKMUXSEL3", {"CR_RCLKMUXSEL4"}, {}},
      {"a fifth signal invert", "RPICE3", {"RPICE4", "RPICLK4", "RPICLR4"}, {}},
      {"core-PLL selects past the two", "RPLLDAT1", {"RPLLDAT2", "RPLLDAT3", "RPLLDAT10", "RPLLDAT99999999999"}, {}},
  });
}

// A number written with a leading zero is how the name is written: a row whose token holds a
// number takes the name of that number only ("RRDSEL01" is "RRDSEL1", which carries nothing,
// and never "RRDSEL0", whose bit it would replace). Spelt so on its own line, each name reads
// as the example's line.
TEST_P(DurneBitNumbersTest, ASecondSpellingOfABufferOrLvdsBitIsThatBit) {
  struct SPELLING {
    const char* block;
    const char* name;
    const char* spelling;
  };
  const SPELLING spellings[] = {
      {"DURNE_IO_LVDS", "RRDSEL1", "RRDSEL01"},    {"DURNE_IO_LVDS", "RRDSEL0", "RRDSEL00"},
      {"DURNE_IO_LVDS", "RLVDSIE0", "RLVDSIE000"}, {"DURNE_IO_LVDS", "RKICK3", "RKICK03"},
      {"DURNE_IO_LVDS", "RVOD5", "RVOD005"},       {"DURNE_IO", "S3NS4", "S03NS04"},
      {"DURNE_IO", "RINBUF1", "RINBUF01"},         {"DURNE_IO", "RPDLY1", "RPDLY01"},
  };
  const std::string text = example_lines::example_rba(example());
  std::vector<REPORT> made;
  const std::string example_die = die_of(text, &made);
  ASSERT_TRUE(made.empty());
  for (const SPELLING& c : spellings) {
    SCOPED_TRACE(std::string(c.block) + " " + c.spelling);
    const std::string rba = with_bit_name_spelt(text, c.block, c.name, c.spelling);
    ASSERT_FALSE(rba.empty());
    const std::string die = die_of(rba, &made);
    EXPECT_EQ(made, std::vector<REPORT>());
    EXPECT_TRUE(die == example_die);
  }
}

// A leading zero written before another number: the name of that number, reported where it
// names no bit ("RRDSEL05" is "RRDSEL5", "RLVDSIE01" "RLVDSIE1") and read silently where its
// row takes the line and sets nothing ("RRDSEL010" is "RRDSEL10", which holds "RRDSEL1"). A row
// that tests the whole name knows no second spelling: "RTERM01" is unknown.
TEST_P(DurneBitNumbersTest, ALeadingZeroBeforeAnotherNumberIsThatNumbersName) {
  const std::string unsupported = "Unsupported BUFFER bit: ";
  run({
      {"LVDS names of no bit",
       "RRDSEL1",
       {"RRDSEL05", "RLVDSIE01", "RLVDSIE05", "RTERM01"},
       {{IO_PATH, unsupported + "RRDSEL05"},
        {IO_PATH, unsupported + "RLVDSIE01"},
        {IO_PATH, unsupported + "RLVDSIE05"},
        {IO_PATH, unsupported + "RTERM01"}}},
      {"LVDS names taken without a bit", "RRDSEL1", {"RRDSEL010", "RRDSEL012", "RRDSEL001"}, {}},
  });
}

INSTANTIATE_TEST_SUITE_P(Examples, DurneBitNumbersTest, ::testing::Values("durne", "peltra"));

}  // namespace
