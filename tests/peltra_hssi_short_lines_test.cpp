// PELTRA transceiver "$CRAM" lines of the bundled example cut short. The PMA, LC and AUX readers
// and the CMU and IQ-tap runs take one token after the leading fields, the bit name; a line that
// ends before it gets the file's "expected more tokens" and writes nothing and changes nothing
// else (no block looked up and remembered, no unknown-bit report for the empty name), so the die
// is the die of the example with the line left blank, and the file's report is the line's only
// one. One row per run, with its first line (the one that would look its block up first), a
// name that sets a bit and a name passed over.
#include <gtest/gtest.h>

#include <string>

#include "example_lines.h"
#include "refused_number_lines.h"
#include "test_support.h"

namespace {

// A line of the example by its head (the first line that begins with it).
struct SHORT_LINE {
  const char* what;
  const char* head;
};

// clang-format off
const SHORT_LINE kTransceiverLines[] = {
    {"the first PMA line, a spare CSR name",        "DURNE_HSSI_PMA_QUAD_0 0 0 11 4 0 34000 "},
    {"a PMA name passed over",                      "DURNE_HSSI_PMA_QUAD_0 0 0 11 4 0 34001 "},
    {"the first line of the second quad",           "DURNE_HSSI_PMA_QUAD_1 0 0 11 7 0 34002 "},
    {"a PMA CSR name that sets a bit",              "DURNE_HSSI_PMA_QUAD_0 0 0 11 4 0 34100 "},
    {"the first LC line, a name passed over",       "DURNE_HSSI_LC 0 0 10 4 0 34004 "},
    {"an LC hard-IP bit",                           "DURNE_HSSI_LC 0 0 10 4 0 34672 "},
    {"the first AUX line, a name passed over",      "DURNE_HSSI_AUX 0 0 10 7 0 34006 "},
    {"an AUX bit",                                  "DURNE_HSSI_AUX 0 0 10 7 0 34682 "},
    {"the CMU feedback line",                       "DURNE_HSSI_CMU 0 0 10 5 0 34685 "},
    {"a center IQ-tap line",                        "DURNE_HSSI_CENTER_IQ 0 0 10 6 0 34686 "},
    {"the corner IQ-tap line, the section's last",  "DURNE_HSSI_CORNER_IQ 0 0 11 0 0 34688 "},
};
// clang-format on

class PeltraHssiShortLinesTest : public QUIET_HOST_TEST {
 protected:
  void TearDown() override {
    m_example.reset();
    QUIET_HOST_TEST::TearDown();
  }
  example_lines::EXAMPLE_READER m_example;
};

TEST_F(PeltraHssiShortLinesTest, ATransceiverLineCutShortWritesNothing) {
  ASSERT_TRUE(m_example.load("peltra_small")) << m_example.m_error;
  const std::string text = example_lines::example_rba("peltra_small");
  for (const SHORT_LINE& line : kTransceiverLines) {
    SCOPED_TRACE(line.what);
    const std::size_t start = refused_numbers::line_start(text, line.head);
    ASSERT_NE(start, std::string::npos) << "no line begins with " << line.head;
    // Cut right after its seven leading fields.
    EXPECT_EQ(refused_numbers::short_lines_fault(m_example, text, {refused_numbers::cut_at(text, start, 7)}), "");
  }
}

}  // namespace
