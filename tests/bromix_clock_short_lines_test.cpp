// BROMIX clock-spine and SERDES/DPA lines cut short, read through the family builder from the
// clock fixture (tests/data/bromix_clocks, on the bundled example's device), whose lines of
// these readers the bundled examples lack: a line that ends before a token its reader takes
// writes nothing (no default bit) and makes no report of its own, so the die is the die of the
// fixture without the line and the file's "expected more tokens" is the line's only report.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "example_lines.h"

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

// Where the line begins, its line number (from 1), and the text with the line cut or blanked
// (a blank line keeps the numbers of the lines after it).
struct EDIT {
  std::size_t start = std::string::npos;
  std::size_t end = 0;
  unsigned number = 0;
};

EDIT find_line(const std::string& text, const std::string& head) {
  EDIT e;
  const std::size_t at = text.find("\n" + head);
  if (at == std::string::npos) return e;
  e.start = at + 1;
  e.end = std::min(text.find('\n', e.start), text.size());
  e.number =
      1 + static_cast<unsigned>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(e.start), '\n'));
  return e;
}

// The line's first `kept` tokens (0: none).
std::string cut_text(const std::string& text, const EDIT& e, unsigned kept) {
  std::size_t p = e.start;
  for (unsigned k = 0; k < kept; ++k) {
    while (p < e.end && text[p] == ' ') ++p;
    while (p < e.end && text[p] != ' ') ++p;
  }
  return text.substr(0, p) + text.substr(e.end);
}

TEST(BromixClockShortLinesTest, AClockSpineOrSerdesLineCutShortWritesNothing) {
  example_lines::EXAMPLE_READER reader;
  ASSERT_TRUE(reader.load("bromix_small")) << reader.m_error;
  const std::string text = read_file(RBA);
  ASSERT_FALSE(text.empty());
  for (const CUT_LINE& line : kCutLines) {
    SCOPED_TRACE(std::string(line.head) + "cut to " + std::to_string(line.kept) + " tokens");
    const EDIT e = find_line(text, line.head);
    ASSERT_NE(e.start, std::string::npos) << "no line begins with " << line.head;

    ASSERT_TRUE(reader.read(cut_text(text, e, 0)));
    const std::string die_without = reader.die_json();
    const std::map<std::string, int> entries_without = example_lines::entries_of(*reader.m_die);
    example_lines::REPORTS expected = example_lines::reports();
    expected.emplace_back("db/host/fabgen_rba_file", "RBA line " + std::to_string(e.number) + ": expected more tokens");

    ASSERT_TRUE(reader.read(cut_text(text, e, line.kept)));
    example_lines::REPORTS got = example_lines::reports();
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
    if (reader.die_json() != die_without)
      ADD_FAILURE() << "the die differs from the die without the line; entries: "
                    << ::testing::PrintToString(
                           example_lines::changed_entries(entries_without, example_lines::entries_of(*reader.m_die)));
  }
}

}  // namespace
