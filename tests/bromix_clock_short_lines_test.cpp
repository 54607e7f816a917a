// BROMIX clock-spine and SERDES/DPA lines cut short, read through the family builder from the
// clock fixture (tests/data/bromix_clocks, on the bundled example's device), whose lines of
// these readers the bundled examples lack: a line that ends before a token its reader takes
// writes nothing (no default bit) and makes no report of its own, so the die is the die of the
// fixture without the line and the file's "expected more tokens" is the line's only report.
#include <gtest/gtest.h>

#include <string>

#include "example_lines.h"
#include "refused_number_lines.h"

namespace {

const std::string RBA = std::string(FABGEN_TEST_DATA_DIR) + "/bromix_clocks/bromix_clocks.rba";

// A line by its head (the first line that begins with it), cut after its first `kept` tokens
// (7: right after the address).
struct CUT_LINE {
  const char* head;
  unsigned kept;
};

// clang-format off
const CUT_LINE kCutLines[] = {
    // Tied to a supply (a row clock's "VCC", a reference clock's "NA") and then cut: the
    // default bit would be added, and the missing node reported.
    {"C_SP_ROWCLK_1 0 0 0 6 0 200000 ", 9},
    {"C_SP_ROWCLK_1 0 0 0 6 0 200000 ", 12},
    {"C_SP_REFCLK_1 0 0 8 0 0 200009 ", 9},
    // A "P10" node without the token after it.
    {"C_SP_ROWCLK_2 0 0 0 6 0 200002 ", 8},
    // A SERDES/DPA bit without its name: no unexpected-bit report.
    {"IOH_CFFSDEDPA 0 0 0 3 0 300000 ", 7},
};
// clang-format on

TEST(BromixClockShortLinesTest, AClockSpineOrSerdesLineCutShortWritesNothing) {
  example_lines::EXAMPLE_READER reader;
  ASSERT_TRUE(reader.load("bromix_small")) << reader.m_error;
  const std::string text = read_file(RBA);
  ASSERT_FALSE(text.empty());
  for (const CUT_LINE& line : kCutLines) {
    SCOPED_TRACE(std::string(line.head) + "cut to " + std::to_string(line.kept) + " tokens");
    const std::size_t start = refused_numbers::line_start(text, line.head);
    ASSERT_NE(start, std::string::npos) << "no line begins with " << line.head;
    EXPECT_EQ(refused_numbers::short_lines_fault(reader, text, {refused_numbers::cut_at(text, start, line.kept)}), "");
  }
}

}  // namespace
