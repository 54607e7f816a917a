// The RBA frame that every family reads alike: runs of prefixes taken in a fixed order, and
// the reports of a line that no reader of its section took. RBA files are short texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dev_export.h"
#include "fabgen3_rba_frame.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// The family path the frame's reports must carry.
const char* const FAMILY_PATH = "db/fabgen3/fabgen3_family";

// ================================================================ prefix runs

// The readers that only pass their lines on (their builders still to come) take the runs
// of their prefixes in order through this helper; the chain relies on where it stops.
TEST(RbaFramePrefixRunsTest, TakesThePhasesInOrderAndStopsAtTheFirstLineNotItsOwn) {
  const FABGEN3_PREFIX_RUN runs[] = {{"A", 0}, {"B", 0}, {"C", 1}, {"D", 2}};
  struct CASE {
    const char* lines;
    bool answer;
    const char* waiting;  // prefix of the line left waiting
  };
  const CASE cases[] = {
      {"A B A C D X", true, "X"},  // phase 0 mixed, then 1 and 2
      {"A C B", true, "B"},        // phase 0 is over once phase 1 started
      {"C C A", true, "A"},        // an empty phase 0
      {"D C", true, "C"},          // no going back to an earlier phase
      {"X A", true, "X"},          // not its line: takes none
      {"A D", false, ""},          // the section ended after the last line
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.lines);
    MSG_INTERNAL_ERROR::clear_reports();
    std::string text = "$CRAM\n";
    for (const char* p = c.lines; *p != '\0'; ++p) {
      if (*p == ' ') continue;
      text += std::string(1, *p) + " 0 0 0 0 0 1 extra tokens\n";
    }
    text += "$CFF\n";
    FABGEN_RBA_FILE file;
    file.open_text(text);
    DEV_BASIC_INFO basic;
    DEV_STANDIN_DIE_INFO die;
    FABGEN_JEV_RBA_LINE_PARSER parser(&basic, &die);
    ASSERT_TRUE(parser.read_section_name(file));
    ASSERT_TRUE(parser.read_rba_cram_prefix(file));
    EXPECT_EQ(fabgen3_take_prefix_runs(file, &parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cram_prefix, runs, 4),
              c.answer);
    if (c.answer)
      EXPECT_EQ(parser.get_prefix(), c.waiting);
    else
      EXPECT_EQ(parser.get_section_name(), "$CFF");
    EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty()) << "the rest of each line is dropped";
  }
}

// ================================================================ lines left over

class RbaFrameLeftoverTest : public QUIET_HOST_TEST {
 protected:
  // A "$TABLES" section of `rows` that ends with the file when `last` is empty, else with
  // the section line `last`; the parser has read `taken` + 1 prefixes, as readers that took
  // `taken` rows leave it.
  void read_tables(const std::vector<std::string>& rows, unsigned taken, const std::string& last) {
    std::string text = "$TABLES\n";
    for (const std::string& row : rows) text += row + " t1 t2\n";
    if (!last.empty()) text += last + "\n";
    m_file = rba_text(text);
    m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER>(&m_basic, &m_die);
    ASSERT_TRUE(m_parser->read_section_name(*m_file));
    for (unsigned k = 0; k <= taken; ++k) {
      m_parser->read_rba_table_prefix(*m_file);
      std::string token;
      if (k < taken) *m_file >> token >> token;
    }
  }
  static std::vector<MSG_REPORT_RECORD> reports() { return MSG_INTERNAL_ERROR::get_reports(); }

  DEV_BASIC_INFO m_basic;
  DEV_STANDIN_DIE_INFO m_die;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER> m_parser;
};

TEST_F(RbaFrameLeftoverTest, ARowLeftInTablesIsReportedUnderTheCallersPathWithItsTableName) {
  read_tables({"WB_BUF", "C_ODD", "WB_MUX"}, 1, "$CRAM");
  EXPECT_TRUE(fabgen3_report_rba_tables_leftover(*m_file, *m_parser, nullptr, FAMILY_PATH));
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(reports()[0].text, "the $TABLES section not been completely processed.  Stopped at:C_ODD");
  EXPECT_EQ(reports()[0].path, FAMILY_PATH);
  EXPECT_EQ(log(), "") << "without a label nothing goes to the progress log";

  // With a label the row's name and line number go to the log first; the row stays unread.
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_TRUE(fabgen3_report_rba_tables_leftover(*m_file, *m_parser, "RBA bit type: ", FAMILY_PATH));
  EXPECT_EQ(log(), "RBA bit type: C_ODD\nRBA line: 3\n");
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(reports()[0].text, "the $TABLES section not been completely processed.  Stopped at:C_ODD");
  EXPECT_EQ(m_parser->get_table_name(), "C_ODD");
}

TEST_F(RbaFrameLeftoverTest, ALineLeftInItsSectionIsLoggedAndReportedUnderTheCallersPath) {
  read_tables({"WB_BUF", "C_ODD"}, 1, "$CRAM");
  EXPECT_TRUE(fabgen3_rba_line_left(*m_file, *m_parser, "$TABLES"));
  EXPECT_FALSE(fabgen3_rba_line_left(*m_file, *m_parser, "$CRAM"));
  EXPECT_FALSE(fabgen3_report_rba_leftover(*m_file, *m_parser, "$BLOCKS", "RBA block type: ", FAMILY_PATH))
      << "a line of another section is not this section's leftover";
  EXPECT_TRUE(fabgen3_report_rba_leftover(*m_file, *m_parser, "$TABLES", "RBA block type: ", FAMILY_PATH));
  EXPECT_EQ(log(), "RBA block type: C_ODD\nRBA line: 3\n");
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(reports()[0].text, "the RBA file has not been completely processed");
  EXPECT_EQ(reports()[0].path, FAMILY_PATH);
}

// A section read to its end, and a file that ends inside the section (it keeps the section's
// name, but no line waits: the next section's check reports that case), leave nothing over.
TEST_F(RbaFrameLeftoverTest, NothingIsLeftWhenTheSectionOrTheFileHasEnded) {
  struct CASE {
    const char* name;
    std::string last;
    const char* section_after;
  };
  const CASE cases[] = {
      {"the next section follows", "$CRAM", "$CRAM"},
      {"the file ends inside the section", "", "$TABLES"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    read_tables({"WB_BUF", "WB_MUX"}, 2, c.last);
    ASSERT_EQ(m_parser->get_section_name(), c.section_after);
    EXPECT_FALSE(fabgen3_rba_line_left(*m_file, *m_parser, "$TABLES"));
    EXPECT_FALSE(fabgen3_report_rba_tables_leftover(*m_file, *m_parser, "RBA bit type: ", FAMILY_PATH));
    EXPECT_FALSE(fabgen3_report_rba_leftover(*m_file, *m_parser, "$TABLES", "RBA bit type: ", FAMILY_PATH));
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(log(), "");
  }
}

}  // namespace
