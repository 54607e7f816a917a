// The host's RBA file and line parsers: line kinds, sections, comments, short and
// malformed lines, reading across lines, the end flag, block values on CRAM/CFF lines,
// software coordinates and block indices.
#include <gtest/gtest.h>

#include <cstdio>

#include "fabgen_unified_base_export.h"
#include "test_support.h"

namespace {

const DEV_ELEMENT_ENUM LAB = static_cast<DEV_ELEMENT_ENUM>(227);
const DEV_ELEMENT_ENUM MEAB = static_cast<DEV_ELEMENT_ENUM>(260);
const DEV_ELEMENT_ENUM MAC = static_cast<DEV_ELEMENT_ENUM>(262);

class HostRbaParser : public testing::Test {
 protected:
  void SetUp() override { MSG_INTERNAL_ERROR::clear_reports(); }
  void TearDown() override { MSG_INTERNAL_ERROR::clear_reports(); }

  DEV_BASIC_INFO m_basic;
  DEV_STANDIN_DIE_INFO m_die;
};

// Every line kind, with comments, blank lines, tabs and a section read only with >>.
const char* const FULL_RBA =
    "# a sample file\n"                       // 1
    "$VERSION\n"                              // 2
    "LAB_VERSION   { a x }  \n"               // 3
    "\n"                                      // 4
    "DIE_VERSION\t7\n"                        // 5
    "$BLOCKS\n"                               // 6
    "L 4 8 10 11 12 13 14 15\n"               // 7
    "   # indented comment\n"                 // 8
    "PLLCFF 9 -1 20 21 22 23 24 25\n"         // 9
    "L 4 8 90 91 92 93 94 95\n"               // 10: same place again, the first row keeps it
    "$TABLES\n"                               // 11
    "WB_BUF\tBUF0 BUF1\n"                     // 12
    "$CRAM\n"                                 // 13
    "SW_L_LUT 4 8 2 3 0 1234 7 LUT5\n"        // 14
    "SW_L_SEC 9 -1 1 2 3 99 ONLY\n"           // 15
    "SW_L_SEC 1 1 0 0 0 5 NEXT TOKENS\n"      // 16
    "$CFF\n"                                  // 17
    "SW_P_CFF 4 8 1 1 0 777 bitname field\n"  // 18
    "$DPRIO\n"                                // 19
    "QUAD 4096 0 CSR_BIT\n"                   // 20
    "$MAC_DYN\n"                              // 21
    "a b\n"                                   // 22
    "# skipped\n"                             // 23
    "c #not-a-comment\n"                      // 24
    "$END\n";                                 // 25

TEST_F(HostRbaParser, ReadsEveryLineKind) {
  FABGEN_RBA_FILE file;
  file.open_text(FULL_RBA, "full.rba");
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z p(&m_basic, &m_die, 4, 96, 1);
  std::string s;
  int i = 0;
  unsigned u = 0;

  ASSERT_TRUE(p.read_section_name(file));
  EXPECT_EQ(p.get_section_name(), "$VERSION");
  ASSERT_TRUE(p.read_rba_version_prefix(file));
  EXPECT_EQ(p.get_version_key(), "LAB_VERSION");
  EXPECT_EQ(p.get_version_value(), "{ a x }");
  EXPECT_EQ(p.get_line_number(), 3u);
  ASSERT_TRUE(p.read_rba_version_prefix(file));
  EXPECT_EQ(p.get_version_key(), "DIE_VERSION");
  EXPECT_EQ(p.get_version_value(), "7");
  EXPECT_EQ(p.get_line_number(), 5u);
  EXPECT_FALSE(p.read_rba_version_prefix(file));
  EXPECT_EQ(p.get_section_name(), "$BLOCKS");
  EXPECT_FALSE(file.get_end_flag());

  ASSERT_TRUE(p.read_rba_blocks_prefix(file));
  EXPECT_EQ(p.get_block_name(), "L");
  EXPECT_EQ(p.get_rba_x(), 4);
  EXPECT_EQ(p.get_rba_y(), 8);
  EXPECT_EQ(p.get_x(), 4);  // as read until calculate_sw_block_coordinates
  EXPECT_EQ(p.get_y(), 8);
  for (unsigned k = 1; k <= 6; ++k) EXPECT_EQ(p.get_block_value(k), 9 + k);
  EXPECT_EQ(p.get_block_value(0), 0u);
  EXPECT_EQ(p.get_block_value(7), 0u);
  ASSERT_TRUE(p.read_rba_blocks_prefix(file));
  EXPECT_EQ(p.get_block_name(), "PLLCFF");
  EXPECT_EQ(p.get_line_number(), 9u);
  EXPECT_EQ(p.get_rba_y(), -1);
  EXPECT_EQ(p.get_block_value(6), 25u);
  ASSERT_TRUE(p.read_rba_blocks_prefix(file));
  EXPECT_FALSE(p.read_rba_blocks_prefix(file));
  EXPECT_EQ(p.get_section_name(), "$TABLES");

  ASSERT_TRUE(p.read_rba_table_prefix(file));
  EXPECT_EQ(p.get_table_name(), "WB_BUF");
  file >> s;
  EXPECT_EQ(s, "BUF0");
  file >> s;
  EXPECT_EQ(s, "BUF1");
  EXPECT_FALSE(p.read_rba_table_prefix(file));
  EXPECT_EQ(p.get_section_name(), "$CRAM");

  ASSERT_TRUE(p.read_rba_cram_prefix(file));
  EXPECT_EQ(p.get_bit_type(), "SW_L_LUT");
  EXPECT_EQ(p.get_rba_x(), 4);
  EXPECT_EQ(p.get_rba_y(), 8);
  EXPECT_EQ(p.get_x(), 2);
  EXPECT_EQ(p.get_y(), 3);
  EXPECT_EQ(p.get_z(), 0);
  EXPECT_EQ(p.get_cram_bit_address(), 1234);
  EXPECT_EQ(p.get_line_number(), 14u);
  // Block values 1-4 of the first $BLOCKS row at (4, 8).
  EXPECT_EQ(p.get_block_value(1), 10u);
  EXPECT_EQ(p.get_block_value(4), 13u);
  EXPECT_EQ(p.get_block_value(5), 0u);
  file >> i >> s;
  EXPECT_EQ(i, 7);
  EXPECT_EQ(s, "LUT5");

  ASSERT_TRUE(p.read_rba_cram_prefix(file));
  EXPECT_EQ(p.get_rba_y(), -1);
  EXPECT_EQ(p.get_z(), 3);
  EXPECT_EQ(p.get_block_value(1), 20u);
  EXPECT_EQ(p.get_block_value(4), 23u);

  ASSERT_TRUE(p.read_rba_cram_prefix(file));
  EXPECT_EQ(p.get_bit_address(), 5);
  for (unsigned k = 1; k <= 4; ++k) EXPECT_EQ(p.get_block_value(k), 0u);  // no $BLOCKS row at (1, 1)
  EXPECT_FALSE(p.read_rba_cram_prefix(file));
  EXPECT_EQ(p.get_section_name(), "$CFF");

  ASSERT_TRUE(p.read_rba_cff_prefix(file));
  EXPECT_EQ(p.get_cff_name(), "SW_P_CFF");
  EXPECT_EQ(p.get_bit_address(), 777);
  EXPECT_EQ(p.get_block_value(3), 12u);
  file >> s;
  EXPECT_EQ(s, "bitname");
  EXPECT_FALSE(p.read_rba_cff_prefix(file));
  EXPECT_EQ(p.get_section_name(), "$DPRIO");

  ASSERT_TRUE(p.read_rba_dprio_prefix(file));
  EXPECT_EQ(p.get_block_word(), "QUAD");
  EXPECT_EQ(p.get_bit_address(), 4096);
  file >> u >> s;
  EXPECT_EQ(u, 0u);
  EXPECT_EQ(s, "CSR_BIT");
  EXPECT_FALSE(p.read_rba_dprio_prefix(file));
  EXPECT_EQ(p.get_section_name(), "$MAC_DYN");

  // No record line is open: >> reads across lines, skipping comment lines; a "#" later in
  // a line is an ordinary token.
  std::vector<std::string> tokens;
  for (int k = 0; k < 5; ++k) {
    file >> s;
    tokens.push_back(s);
  }
  EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b", "c", "#not-a-comment", "$END"}));
  EXPECT_EQ(file.get_line_number(), 25u);
  EXPECT_FALSE(file.get_end_flag());
  file >> s;
  EXPECT_EQ(s, "");
  EXPECT_TRUE(file.get_end_flag());
  EXPECT_TRUE(report_texts().empty()) << report_texts()[0];
}

TEST_F(HostRbaParser, ShortLineIsReportedOnceAndNeverTakesTheNextLine) {
  FABGEN_RBA_FILE file;
  file.open_text(
      "$CRAM\n"
      "SW_L_SEC 9 -1 1 2 3 99 ONLY\n"
      "SW_L_SEC 1 1 0 0 0 5 NEXT TOKENS\n");
  FABGEN_JEV_RBA_LINE_PARSER p(&m_basic, &m_die);
  std::string a, b, c;
  int n = 5;
  unsigned u = 5;
  ASSERT_TRUE(p.read_section_name(file));
  ASSERT_TRUE(p.read_rba_cram_prefix(file));
  // Each token the line could not give counts, as a refused number does, whatever it is read
  // into: a reader drops the line on the count.
  EXPECT_EQ(file.get_refused_token_count(), 0u);
  file >> a;
  EXPECT_EQ(file.get_refused_token_count(), 0u);
  file >> b;
  EXPECT_EQ(file.get_refused_token_count(), 1u);
  std::string_view view = "x";
  file >> view;
  EXPECT_TRUE(view.empty());
  EXPECT_EQ(file.get_refused_token_count(), 2u);
  file >> c >> n >> u;
  EXPECT_EQ(file.get_refused_token_count(), 5u);
  EXPECT_EQ(a, "ONLY");
  EXPECT_EQ(b, "");
  EXPECT_EQ(c, "");
  EXPECT_EQ(n, 0);
  EXPECT_EQ(u, 0u);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"RBA line 2: expected more tokens"}));
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].module, "FABGEN");
  ASSERT_TRUE(p.read_rba_cram_prefix(file));
  EXPECT_EQ(p.get_bit_address(), 5);
  file >> a >> b;
  EXPECT_EQ(a, "NEXT");
  EXPECT_EQ(b, "TOKENS");
  EXPECT_EQ(file.get_refused_token_count(), 5u);
  // The last line is short as well: one more report, with its own line number.
  file >> a;
  file >> a;
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"RBA line 2: expected more tokens", "RBA line 3: expected more tokens"}));
  EXPECT_FALSE(file.get_end_flag());
  EXPECT_FALSE(p.read_rba_cram_prefix(file));
  EXPECT_TRUE(file.get_end_flag());
  EXPECT_TRUE(file.eof());
}

// The rest of a record line as one text, and skipping it: the next line is read as usual,
// whatever the line's end (carriage return, no line end at the end of the file), and where
// no record line is open there is no text.
TEST_F(HostRbaParser, RestOfLinePeekedAndSkipped) {
  FABGEN_RBA_FILE file;
  file.open_text(
      "$CRAM\n"
      "SW_L_LEIM_1 0 0 0 0 0 5 0 LAB0 N0\tLAB1 N1 \n"
      "SW_L_LEIM_1 0 0 0 0 0 6\n"
      "SW_L_SEC 1 1 0 0 0 7 RSMUX0\r\n"
      "# comment\n"
      "SW_L_SEC 1 1 0 0 0 8 RSMUX1");
  FABGEN_JEV_RBA_LINE_PARSER p(&m_basic, &m_die);
  EXPECT_EQ(file.peek_rest_of_line().data(), nullptr);  // no record line open yet
  ASSERT_TRUE(p.read_section_name(file));
  struct CASE {
    int address;
    const char* rest;
    bool read_first;  // a token of the line read before the peek
  };
  const CASE cases[] = {
      {5, " 0 LAB0 N0\tLAB1 N1 ", false},
      {6, "", false},
      {7, "\r", true},
      {8, "", true},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.address);
    ASSERT_TRUE(p.read_rba_cram_prefix(file));
    EXPECT_EQ(p.get_bit_address(), c.address);
    std::string_view token;
    if (c.read_first) file >> token;
    const std::string_view rest = file.peek_rest_of_line();
    EXPECT_EQ(rest, c.rest);
    EXPECT_EQ(file.peek_rest_of_line(), rest);  // a peek reads nothing
    file.skip_peeked(rest);
    EXPECT_EQ(file.peek_rest_of_line(), "");
    // A view of another place moves nothing.
    file.skip_peeked(std::string_view("x"));
    EXPECT_EQ(file.peek_rest_of_line(), "");
  }
  EXPECT_FALSE(p.read_rba_cram_prefix(file));
  EXPECT_TRUE(file.get_end_flag());
  EXPECT_TRUE(report_texts().empty());
}

// A line with a malformed leading field or a negative bit address is reported once and
// passed over: the prefix reader answers the next good line (or the section's end), its
// reader never sees the line, and a $BLOCKS row passed over gives its place no values.
TEST_F(HostRbaParser, MalformedLinesAreReportedAndPassedOver) {
  FABGEN_RBA_FILE file;
  file.open_text(
      "$BLOCKS\n"                          // 1
      "L 4 8 10 11 12 13 14 15\n"          // 2
      "L 5 8 1 2 x3 4 5 6\n"               // 3: not a number
      "L 5 8 20 21 22 23 24 25\n"          // 4: the place takes this row
      "L 6 8 1 2 3 4 5\n"                  // 5: missing
      "L 7 8 1 2 3 4 5 99999999999\n"      // 6: too large
      "$CRAM\n"                            // 7
      "SW_L_LUT 5 8 2 3 0 100 A\n"         // 8
      "SW_L_LUT 5 8 2 3 0 -2 B\n"          // 9: negative address, the lead of the line before
      "SW_L_LUT 5 8 2 3 0 -1 B\n"          // 10
      "SW_L_LUT 4 x8 2 3 0 12 C\n"         // 11
      "\n"                                 // 12
      "SW_L_LUT 4\n"                       // 13
      "SW_L_LUT 1 2 3 4 5 4294967295 C\n"  // 14
      "SW_L_LUT 9 -1 -1 -1 0 101 D\n"      // 15: negative coordinates are fine
      "SW_L_LUT 1 2 3 4 5 -7\n"            // 16: the section's last line
      "$CFF\n"                             // 17
      "SW_P_CFF 6 8 1 1 0 -3 E\n"          // 18: the section's first line
      "SW_P_CFF 6 8 1 1 0 +0777 F\n"       // 19
      "SW_P_CFF 7 8 1 1 0 0 G\n"           // 20: address 0; no row at (7, 8)
      "$DPRIO\n"                           // 21
      "QUAD -16 0 H\n"                     // 22
      "QUAD 4096 0 I\n"                    // 23
      "QUAD\n"                             // 24
      "QUAD 4294967296 J\n");              // 25: the file's last line
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z p(&m_basic, &m_die, 0, 0, 0);
  std::string s;
  ASSERT_TRUE(p.read_section_name(file));

  ASSERT_TRUE(p.read_rba_blocks_prefix(file));
  EXPECT_EQ(p.get_line_number(), 2u);
  ASSERT_TRUE(p.read_rba_blocks_prefix(file));
  EXPECT_EQ(p.get_line_number(), 4u);
  EXPECT_EQ(p.get_rba_x(), 5);
  for (unsigned k = 1; k <= 6; ++k) EXPECT_EQ(p.get_block_value(k), 19 + k);
  EXPECT_FALSE(p.read_rba_blocks_prefix(file));
  EXPECT_EQ(p.get_section_name(), "$CRAM");

  ASSERT_TRUE(p.read_rba_cram_prefix(file));
  EXPECT_EQ(p.get_line_number(), 8u);
  EXPECT_EQ(p.get_bit_address(), 100);
  EXPECT_EQ(p.get_block_value(1), 20u);
  file >> s;
  EXPECT_EQ(s, "A");
  ASSERT_TRUE(p.read_rba_cram_prefix(file));
  EXPECT_EQ(p.get_line_number(), 15u);
  EXPECT_EQ(p.get_rba_x(), 9);
  EXPECT_EQ(p.get_rba_y(), -1);
  EXPECT_EQ(p.get_x(), -1);
  EXPECT_EQ(p.get_y(), -1);
  EXPECT_EQ(p.get_bit_address(), 101);
  file >> s;
  EXPECT_EQ(s, "D");
  EXPECT_FALSE(p.read_rba_cram_prefix(file));
  EXPECT_EQ(p.get_section_name(), "$CFF");

  ASSERT_TRUE(p.read_rba_cff_prefix(file));
  EXPECT_EQ(p.get_line_number(), 19u);
  EXPECT_EQ(p.get_bit_address(), 777);
  file >> s;
  EXPECT_EQ(s, "F");
  ASSERT_TRUE(p.read_rba_cff_prefix(file));
  EXPECT_EQ(p.get_line_number(), 20u);
  EXPECT_EQ(p.get_bit_address(), 0);
  EXPECT_EQ(p.get_block_value(1), 0u);  // its row was passed over
  EXPECT_FALSE(p.read_rba_cff_prefix(file));
  EXPECT_EQ(p.get_section_name(), "$DPRIO");

  ASSERT_TRUE(p.read_rba_dprio_prefix(file));
  EXPECT_EQ(p.get_line_number(), 23u);
  EXPECT_EQ(p.get_bit_address(), 4096);
  file >> s >> s;
  EXPECT_EQ(s, "I");
  EXPECT_FALSE(p.read_rba_dprio_prefix(file));
  EXPECT_TRUE(file.get_end_flag());

  EXPECT_EQ(report_texts(), (std::vector<std::string>{
                                "RBA line 3: expected a number, got \"x3\"",
                                "RBA line 5: expected more tokens",
                                "RBA line 6: expected a number, got \"99999999999\"",
                                "RBA line 9: expected a bit address, got \"-2\"",
                                "RBA line 10: expected a bit address, got \"-1\"",
                                "RBA line 11: expected a number, got \"x8\"",
                                "RBA line 13: expected more tokens",
                                "RBA line 14: expected a number, got \"4294967295\"",
                                "RBA line 16: expected a bit address, got \"-7\"",
                                "RBA line 18: expected a bit address, got \"-3\"",
                                "RBA line 22: expected a bit address, got \"-16\"",
                                "RBA line 24: expected more tokens",
                                "RBA line 25: expected a number, got \"4294967296\"",
                            }));
  for (const auto& r : MSG_INTERNAL_ERROR::get_reports()) {
    EXPECT_EQ(r.module, "FABGEN");
    EXPECT_EQ(r.path, "db/host/fabgen_rba_file");
  }
}

TEST_F(HostRbaParser, NumbersReadWithTheOperator) {
  FABGEN_RBA_FILE file;
  file.open_text("$TABLES\nT -1 -1 abc 4294967295 -2147483648\n");
  FABGEN_JEV_RBA_LINE_PARSER p(&m_basic, &m_die);
  ASSERT_TRUE(p.read_section_name(file));
  ASSERT_TRUE(p.read_rba_table_prefix(file));
  int i = 9;
  unsigned u = 9, big = 0;
  int low = 0, bad = 9;
  file >> i >> u >> bad >> big >> low;
  EXPECT_EQ(i, -1);
  EXPECT_EQ(u, 0xFFFFFFFFu);  // "-1" as unsigned: the illegal gid
  EXPECT_EQ(bad, 0);
  EXPECT_EQ(big, 4294967295u);
  EXPECT_EQ(low, -2147483648);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"RBA line 2: expected a number, got \"abc\""}));
  EXPECT_EQ(file.get_refused_token_count(), 1u);
}

TEST_F(HostRbaParser, FileWithoutRecordLinesReadsAcrossLinesFromTheStart) {
  // A BVP file: no prefix reader, only >>; CR LF line ends; comment lines skipped.
  FABGEN_RBA_FILE file;
  file.open_text("# bvp\r\nNODE n1 7\r\n\r\n  # also skipped\r\nWIRE 3\r\n");
  std::string a, b, c;
  unsigned n = 0, w = 0;
  file >> a >> b >> n >> c >> w;
  EXPECT_EQ(a, "NODE");
  EXPECT_EQ(b, "n1");
  EXPECT_EQ(n, 7u);
  EXPECT_EQ(c, "WIRE");
  EXPECT_EQ(w, 3u);
  EXPECT_EQ(file.get_line_number(), 5u);
  EXPECT_FALSE(file.get_end_flag());
  file >> a >> n;
  EXPECT_EQ(a, "");
  EXPECT_EQ(n, 0u);
  EXPECT_TRUE(file.get_end_flag());
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(HostRbaParser, SectionNameSkipsLeadingLinesAndEndsOnAFileWithoutSections) {
  FABGEN_RBA_FILE file;
  file.open_text("stray line\n# comment\n$BLOCKS extra\nL 0 0 1 2 3 4 5 6");  // no final line end
  FABGEN_JEV_RBA_LINE_PARSER p(&m_basic, &m_die);
  ASSERT_TRUE(p.read_section_name(file));
  EXPECT_EQ(p.get_section_name(), "$BLOCKS");
  ASSERT_TRUE(p.read_rba_blocks_prefix(file));  // the rest of the "$" line is not a record
  EXPECT_EQ(p.get_line_number(), 4u);
  EXPECT_EQ(p.get_block_value(6), 6u);
  EXPECT_FALSE(p.read_rba_blocks_prefix(file));
  EXPECT_TRUE(file.get_end_flag());

  FABGEN_RBA_FILE empty;
  empty.open_text("# only a comment\n\n");
  FABGEN_JEV_RBA_LINE_PARSER q(&m_basic, &m_die);
  EXPECT_FALSE(q.read_section_name(empty));
  EXPECT_TRUE(empty.get_end_flag());
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(HostRbaParser, OpensFilesFromDisk) {
  FABGEN_RBA_FILE missing;
  EXPECT_FALSE(missing.open("no_such_dir/no_such_file.rba"));
  EXPECT_TRUE(missing.get_end_flag());

  const std::string path = "host_rba_parser_test.rba";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("$DPRIO\nHIP 32 a b c\n", f);
  std::fclose(f);
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(path));
  EXPECT_EQ(file.get_name(), path);
  FABGEN_JEV_RBA_LINE_PARSER p(&m_basic, &m_die);
  ASSERT_TRUE(p.read_section_name(file));
  ASSERT_TRUE(p.read_rba_dprio_prefix(file));
  EXPECT_EQ(p.get_bit_address(), 32);
  std::remove(path.c_str());
}

TEST_F(HostRbaParser, SoftwareCoordinatesAndDprioRegister) {
  FABGEN_RBA_FILE file;
  file.open_text("$BLOCKS\nD 9 -5 0 0 0 0 0 0\n");
  FABGEN_JEV_RBA_LINE_PARSER p(&m_basic, &m_die);
  ASSERT_TRUE(p.read_section_name(file));
  ASSERT_TRUE(p.read_rba_blocks_prefix(file));
  struct CASE {
    unsigned xs, ys;
    int x, y;
  } cases[] = {{1, 1, 9, -5}, {4, 1, 2, -5}, {1, 2, 9, -2}, {0, 1, 0, -5}, {8, 0, 1, 0}};
  for (const CASE& c : cases) {
    p.calculate_sw_block_coordinates(c.xs, c.ys);
    EXPECT_EQ(p.get_x(), c.x) << c.xs << "," << c.ys;
    EXPECT_EQ(p.get_y(), c.y) << c.xs << "," << c.ys;
  }
  EXPECT_EQ(p.get_rba_x(), 9);  // the RBA coordinates stay
  p.set_x(3);
  EXPECT_EQ(p.get_x(), 3);
  EXPECT_EQ(p.calculate_dprio_base_register(4096), 256u);
  EXPECT_EQ(p.calculate_dprio_base_register(15), 0u);
  EXPECT_EQ(p.calculate_dprio_base_register(16), 1u);
  EXPECT_EQ(p.calculate_dprio_base_register(47), 2u);
}

TEST_F(HostRbaParser, BlockIndexAndGidThroughTheDieInformation) {
  m_basic.add_element(LAB);
  m_basic.add_element(MEAB);
  using INST = DEV_STANDIN_DIE_INFO::INSTANCE;
  ASSERT_TRUE(m_die.add_instance(LAB, INST{100, 5, 5, 0, {}, {}}));
  ASSERT_TRUE(m_die.add_instance(LAB, INST{101, 2, 3, 1, {}, {}}));
  ASSERT_TRUE(m_die.add_instance(LAB, INST{102, 2, 3, 0, {}, {}}));
  ASSERT_TRUE(m_die.add_instance(MEAB, INST{200, 7, 7, 0, {}, {}}));
  ASSERT_TRUE(m_die.add_instance(MEAB, INST{201, 2, 3, 0, {}, {}}));  // shares a place with LAB 101/102

  FABGEN_RBA_FILE file;
  file.open_text("$CRAM\nX 0 0 2 3 0 1\nX 0 0 9 9 0 1\n");
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z p(&m_basic, &m_die, 0, 0, 0);
  ASSERT_TRUE(p.read_section_name(file));
  ASSERT_TRUE(p.read_rba_cram_prefix(file));
  EXPECT_EQ(p.calculate_block_index(LAB), 1);  // first instance at (2, 3), whatever its z
  EXPECT_EQ(p.calculate_block_index(LAB, 0), 2);
  EXPECT_EQ(p.calculate_block_index(LAB, 1), 1);
  EXPECT_EQ(p.calculate_block_index(LAB, 7), -1);
  EXPECT_EQ(p.calculate_block_index(MEAB), 1);
  EXPECT_EQ(p.calculate_block_index(MAC), -1);  // not described

  unsigned gid = DEV_ILLEGAL_GLOBAL_ID;
  p.calculate_block_gid(gid, LAB, 1);
  EXPECT_EQ(gid, 101u);
  p.calculate_block_gid(gid, MEAB, 0);
  EXPECT_EQ(gid, 201u);
  gid = DEV_ILLEGAL_GLOBAL_ID;
  p.calculate_block_gid(gid, LAB, 14);
  EXPECT_EQ(gid, DEV_ILLEGAL_GLOBAL_ID);  // none there: left as it was

  p.set_x(5);
  p.set_y(5);
  EXPECT_EQ(p.calculate_block_index(LAB), 0);
  ASSERT_TRUE(p.read_rba_cram_prefix(file));
  EXPECT_EQ(p.calculate_block_index(LAB), -1);

  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z no_die(nullptr, nullptr, 0, 0, 0);
  EXPECT_EQ(no_die.calculate_block_index(LAB), -1);
  EXPECT_TRUE(report_texts().empty());
}

// A second element indexed after a first grows the place index: every place of both still
// answers its first instance, and a place of one element is no place of the other.
TEST_F(HostRbaParser, BlockIndexKeepsEveryPlaceAsItGrowsElementByElement) {
  m_basic.add_element(LAB);
  m_basic.add_element(MEAB);
  using INST = DEV_STANDIN_DIE_INFO::INSTANCE;
  const int side = 12;
  for (int x = 0; x < side; ++x)
    for (int y = 0; y < side; ++y) {
      const unsigned k = static_cast<unsigned>(x * side + y);
      ASSERT_TRUE(m_die.add_instance(LAB, INST{1000 + 2 * k, x, y, 1, {}, {}}));
      ASSERT_TRUE(m_die.add_instance(LAB, INST{1001 + 2 * k, x, y, 0, {}, {}}));
      if (x % 2 == 0) {
        ASSERT_TRUE(m_die.add_instance(MEAB, INST{5000 + k, x, y + 100, 0, {}, {}}));
      }
    }
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z p(&m_basic, &m_die, 0, 0, 0);
  p.set_x(3);
  p.set_y(4);
  EXPECT_EQ(p.calculate_block_index(LAB), 2 * (3 * side + 4));  // LAB indexed first
  for (int x = 0; x < side; ++x)
    for (int y = 0; y < side; ++y) {
      p.set_x(x);
      p.set_y(y);
      const int k = x * side + y;
      EXPECT_EQ(p.calculate_block_index(LAB), 2 * k) << x << "," << y;
      EXPECT_EQ(p.calculate_block_index(LAB, 0), 2 * k + 1) << x << "," << y;
      EXPECT_EQ(p.calculate_block_index(LAB, 1), 2 * k) << x << "," << y;
      EXPECT_EQ(p.calculate_block_index(MEAB), -1) << x << "," << y;
      p.set_y(y + 100);
      EXPECT_EQ(p.calculate_block_index(MEAB), x % 2 == 0 ? (x / 2) * side + y : -1) << x << "," << y;
      EXPECT_EQ(p.calculate_block_index(LAB), -1) << x << "," << y;
    }
  EXPECT_TRUE(report_texts().empty());
}

}  // namespace

// A CRAM line that repeats the first token and the place fields of the line before is read
// the short way; every other form of its rest must come out as the general reader has it.
// The line before is left unread after its address, and its software coordinates changed.
TEST_F(HostRbaParser, LinesRepeatingTheLeadOfTheLineBefore) {
  struct CASE {
    const char* lines;  // after the first CRAM line (line 4)
    unsigned line;      // of the line answered
    int address;
    int z;
    const char* prefix;
    const char* token;   // the next token after the address ("" none)
    const char* report;  // "" none
  };
  const CASE cases[] = {
      {"SW_L_LUT 4 8 2 3 0 101 A\n", 5, 101, 0, "SW_L_LUT", "A", ""},
      {"SW_L_LUT 4 8 2 3 0 101\n", 5, 101, 0, "SW_L_LUT", "", ""},
      {"SW_L_LUT 4 8 2 3 0\t101\tA\n", 5, 101, 0, "SW_L_LUT", "A", ""},
      {"SW_L_LUT 4 8 2 3 0   101 A\n", 5, 101, 0, "SW_L_LUT", "A", ""},
      {"SW_L_LUT 4 8 2 3 0 101", 5, 101, 0, "SW_L_LUT", "", ""},  // no line end at the file's end
      {"SW_L_LUT 4 8 2 3 0 +101 A\n", 5, 101, 0, "SW_L_LUT", "A", ""},
      {"SW_L_LUT 4 8 2 3 0 1234567890 A\n", 5, 1234567890, 0, "SW_L_LUT", "A", ""},
      {"SW_L_LUT 4 8 2 3 01 102 A\n", 5, 102, 1, "SW_L_LUT", "A", ""},
      {"SW_L_LUTX 4 8 2 3 0 103 A\n", 5, 103, 0, "SW_L_LUTX", "A", ""},
      {"# note\n\n  SW_L_LUT 4 8 2 3 0 104 A\n", 7, 104, 0, "SW_L_LUT", "A", ""},
      {"SW_L_LUT 4 8 2 3 0\nSW_L_LUT 4 8 2 3 0 105 A\n", 6, 105, 0, "SW_L_LUT", "A",
       "RBA line 5: expected more tokens"},
      {"SW_L_LUT 4 8 2 3 0 -5 A\nSW_L_LUT 4 8 2 3 0 106 A\n", 6, 106, 0, "SW_L_LUT", "A",
       "RBA line 5: expected a bit address, got \"-5\""},
      {"SW_L_LUT 4 8 2 3 0 1x A\nSW_L_LUT 4 8 2 3 0 107 A\n", 6, 107, 0, "SW_L_LUT", "A",
       "RBA line 5: expected a number, got \"1x\""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.lines);
    MSG_INTERNAL_ERROR::clear_reports();
    FABGEN_RBA_FILE file;
    file.open_text(std::string("$BLOCKS\nL 4 8 10 11 12 13 14 15\n$CRAM\nSW_L_LUT 4 8 2 3 0 100 A B\n") + c.lines);
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z p(&m_basic, &m_die, 0, 0, 0);
    ASSERT_TRUE(p.read_section_name(file));
    ASSERT_TRUE(p.read_rba_blocks_prefix(file));
    ASSERT_FALSE(p.read_rba_blocks_prefix(file));
    ASSERT_TRUE(p.read_rba_cram_prefix(file));
    EXPECT_EQ(p.get_bit_address(), 100);
    p.calculate_sw_block_coordinates(2, 2);
    ASSERT_TRUE(p.read_rba_cram_prefix(file));
    EXPECT_EQ(p.get_line_number(), c.line);
    EXPECT_EQ(file.get_line_number(), c.line);
    EXPECT_EQ(p.get_bit_address(), c.address);
    EXPECT_EQ(p.get_prefix(), c.prefix);
    EXPECT_EQ(p.get_rba_x(), 4);
    EXPECT_EQ(p.get_rba_y(), 8);
    EXPECT_EQ(p.get_x(), 2);
    EXPECT_EQ(p.get_y(), 3);
    EXPECT_EQ(p.get_z(), c.z);
    EXPECT_EQ(p.get_block_value(1), 10u);
    EXPECT_EQ(p.get_block_value(4), 13u);
    EXPECT_EQ(p.get_block_value(5), 0u);
    if (*c.token != '\0') {
      std::string_view token;
      file >> token;
      EXPECT_EQ(token, c.token);
    }
    EXPECT_FALSE(p.read_rba_cram_prefix(file));
    EXPECT_TRUE(file.get_end_flag());
    if (*c.report == '\0')
      EXPECT_TRUE(report_texts().empty()) << report_texts().front();
    else
      EXPECT_EQ(report_texts(), std::vector<std::string>{c.report});
  }
}

// The lead of the last CRAM line stays after a section line, whose name the parser held
// as the prefix since; and a line at another place takes that place's block values.
TEST_F(HostRbaParser, LeadAcrossASectionLineAndAPlaceChange) {
  FABGEN_RBA_FILE file;
  file.open_text(
      "$BLOCKS\n"
      "L 4 8 10 11 12 13 14 15\n"
      "L 5 8 20 21 22 23 24 25\n"
      "$CRAM\n"
      "SW_L_LUT 4 8 2 3 0 100 A\n"
      "$CFF\n"
      "SW_L_LUT 4 8 2 3 0 200 B\n"
      "SW_L_LUT 5 8 2 3 0 201 C\n"
      "SW_L_LUT 4 8 2 3 0 202 D\n");
  FABGEN_JEV_RBA_LINE_PARSER p(&m_basic, &m_die);
  std::string s;
  ASSERT_TRUE(p.read_section_name(file));
  ASSERT_TRUE(p.read_rba_blocks_prefix(file));
  ASSERT_TRUE(p.read_rba_blocks_prefix(file));
  ASSERT_FALSE(p.read_rba_blocks_prefix(file));
  ASSERT_TRUE(p.read_rba_cram_prefix(file));
  ASSERT_FALSE(p.read_rba_cram_prefix(file));
  EXPECT_EQ(p.get_section_name(), "$CFF");
  const struct {
    int rba_x, address;
    unsigned value1;
    const char* token;
  } lines[] = {{4, 200, 10, "B"}, {5, 201, 20, "C"}, {4, 202, 10, "D"}};
  for (const auto& l : lines) {
    ASSERT_TRUE(p.read_rba_cff_prefix(file));
    EXPECT_EQ(p.get_prefix(), "SW_L_LUT");
    EXPECT_EQ(p.get_rba_x(), l.rba_x);
    EXPECT_EQ(p.get_bit_address(), l.address);
    EXPECT_EQ(p.get_block_value(1), l.value1);
    file >> s;
    EXPECT_EQ(s, l.token);
  }
  EXPECT_FALSE(p.read_rba_cff_prefix(file));
  EXPECT_TRUE(report_texts().empty());
}

// Lines of one lead across the pieces the file is read in (1 MiB): every line is read
// whole, with its own address and line number, whichever piece it starts in.
TEST_F(HostRbaParser, LeadLinesAcrossTheFilesPieces) {
  const std::string path = "host_rba_parser_lead_test.rba";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("$CRAM\n", f);
  const int count = 90000;  // about 2.3 MB
  for (int i = 0; i < count; ++i) {
    // Every 1000th line at another place, so the lead is kept anew now and then.
    if (i % 1000 == 999)
      std::fprintf(f, "SW_L_LEIM_1 7 9 3 4 0 %d N%d\n", i, i % 7);
    else
      std::fprintf(f, "SW_L_LEIM_1 5 9 2 4 0 %d N%d\n", i, i % 7);
  }
  std::fclose(f);
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(path));
  FABGEN_JEV_RBA_LINE_PARSER p(&m_basic, &m_die);
  ASSERT_TRUE(p.read_section_name(file));
  int bad = 0;
  std::string_view token;
  for (int i = 0; i < count; ++i) {
    if (!p.read_rba_cram_prefix(file)) {
      ADD_FAILURE() << "line " << i + 2 << " not read";
      break;
    }
    if (i % 3 == 0) file >> token;  // readers leave some lines unread after the address
    const bool other = i % 1000 == 999;
    if (p.get_bit_address() != i || p.get_line_number() != static_cast<unsigned>(i + 2) ||
        p.get_rba_x() != (other ? 7 : 5) || p.get_x() != (other ? 3 : 2) ||
        (i % 3 == 0 && token != "N" + std::to_string(i % 7)))
      ++bad;
  }
  EXPECT_EQ(bad, 0);
  EXPECT_FALSE(p.read_rba_cram_prefix(file));
  EXPECT_TRUE(file.get_end_flag());
  EXPECT_TRUE(report_texts().empty());
  std::remove(path.c_str());
}
