// The host's fast paths of the reading loop: the RBA file read in pieces (lines across the
// pieces, lines longer than a piece, a last line without a line end), tokens copied into a
// reused string, numbers read in place, and the mux index cache's guess. Each is checked
// against the plain reading of the same text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fabgen_unified_base_export.h"
#include "msg_export.h"

namespace {

std::vector<std::string> report_texts() {
  std::vector<std::string> out;
  for (const auto& r : MSG_INTERNAL_ERROR::get_reports()) out.push_back(r.text);
  return out;
}

class HostFastPaths : public testing::Test {
 protected:
  void SetUp() override { MSG_INTERNAL_ERROR::clear_reports(); }
  void TearDown() override { MSG_INTERNAL_ERROR::clear_reports(); }
  DEV_BASIC_INFO m_basic;
  DEV_STANDIN_DIE_INFO m_die;
};

// A file of several megabytes: $CRAM lines whose bit type "T<k>" says how many tokens
// follow the leading fields, of varying lengths; comment and blank lines; carriage
// returns; one line longer than the piece the file is read in; then a section read across
// lines with >> alone, and a last line without a line end.
std::string big_text() {
  std::string text = "# streamed\n$BLOCKS\nL 1 2 10 11 12 13 14 15\n$CRAM\n";
  unsigned seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };
  for (int line = 0; line < 60000; ++line) {
    const unsigned k = next() % 6;
    text += "T" + std::to_string(k) + " " + std::to_string(next() % 3) + " 2 3 -1 " + std::to_string(next() % 9) + " " +
            std::to_string(next() * 1000 + line);
    for (unsigned t = 0; t < k; ++t) text += (next() % 4 == 0 ? "\t" : " ") + std::string(1 + next() % 24, 'a' + t);
    text += next() % 10 == 0 ? " \r\n" : "\n";
    if (line % 977 == 0) text += "# a comment line\n\n";
    if (line == 30000) text += "T1 0 0 0 0 0 7 " + std::string(1536 * 1024, 'L') + "\n";
  }
  text += "$MAC_DYN\n";
  for (int line = 0; line < 20000; ++line)
    text += "w" + std::to_string(line) + " x\t y" + std::to_string(line % 7) + "\n";
  text += "last token";  // no line end
  return text;
}

// Everything a reader gets from the file, in order; tokens read into a TOKEN (a string or
// a view into the file's buffer, copied at once).
template <class TOKEN>
std::vector<std::string> walk(FABGEN_RBA_FILE& file, const DEV_BASIC_INFO* basic, const DEV_DIE_INFO* die) {
  std::vector<std::string> seen;
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z p(basic, die, 0, 0, 0);
  TOKEN s;
  p.read_section_name(file);
  while (p.read_rba_blocks_prefix(file)) seen.push_back(p.get_block_name());
  while (p.read_rba_cram_prefix(file)) {
    seen.push_back(p.get_bit_type() + "@" + std::to_string(p.get_line_number()) + ":" + std::to_string(p.get_rba_x()) +
                   "," + std::to_string(p.get_y()) + "," + std::to_string(p.get_z()) + "," +
                   std::to_string(p.get_bit_address()) + "," + std::to_string(p.get_block_value(1)));
    const int k = p.get_bit_type()[1] - '0';
    for (int t = 0; t < k; ++t) {
      file >> s;
      seen.push_back(std::string(s));
    }
  }
  seen.push_back(p.get_section_name());
  for (;;) {
    file >> s;
    if (file.get_end_flag()) break;
    seen.push_back(std::string(s) + "@" + std::to_string(file.get_line_number()));
  }
  return seen;
}

TEST_F(HostFastPaths, AFileReadInPiecesGivesWhatItsTextGives) {
  const std::string text = big_text();
  const std::string path = "host_fast_paths_test.rba";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), f), text.size());
  std::fclose(f);

  FABGEN_RBA_FILE from_text;
  from_text.open_text(text);
  const std::vector<std::string> expected = walk<std::string>(from_text, &m_basic, &m_die);
  FABGEN_RBA_FILE from_disk;
  ASSERT_TRUE(from_disk.open(path));
  const std::vector<std::string> got = walk<std::string>(from_disk, &m_basic, &m_die);
  // Tokens read in place, from a file read in pieces (the buffer moves between lines).
  FABGEN_RBA_FILE in_place;
  ASSERT_TRUE(in_place.open(path));
  const std::vector<std::string> viewed = walk<std::string_view>(in_place, &m_basic, &m_die);
  std::remove(path.c_str());

  for (std::size_t i = 0; i < got.size() && i < expected.size(); ++i) ASSERT_EQ(got[i], expected[i]) << "item " << i;
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < viewed.size() && i < expected.size(); ++i)
    ASSERT_EQ(viewed[i], expected[i]) << "item " << i;
  ASSERT_EQ(viewed.size(), expected.size());
  EXPECT_GT(got.size(), 200000u);
  EXPECT_EQ(got.back(), "token@" + std::to_string(1 + std::count(text.begin(), text.end(), '\n')));
  EXPECT_TRUE(report_texts().empty()) << report_texts()[0];
}

// Malformed lines wherever they fall in the pieces the file is read in (at a piece's end, a
// line that repeats the lead of the one before): each is reported once and passed over, and
// the good lines come as they are, with their own tokens.
TEST_F(HostFastPaths, MalformedLinesArePassedOverInAFileReadInPieces) {
  const char* const faults[] = {"-2", "x", "4294967295", ""};
  std::string text = "$CRAM\n";
  std::vector<std::string> good, reports;
  for (int line = 0; line < 80000; ++line) {
    const int number = line + 2;
    const std::string lead = "T " + std::to_string(line / 3 % 5) + " 2 3 -1 0";
    if (line % 7 == 3) {
      const std::string fault = faults[(line / 7) % 4];
      text += lead + (fault.empty() ? "" : " " + fault + " bad") + "\n";
      reports.push_back("RBA line " + std::to_string(number) + ": expected " +
                        (fault.empty()   ? std::string("more tokens")
                         : fault == "-2" ? "a bit address, got \"-2\""
                                         : "a number, got \"" + fault + "\""));
    } else {
      text += lead + " " + std::to_string(line) + " tok" + std::to_string(line) + "\n";
      good.push_back(std::to_string(number) + ":" + std::to_string(line) + ":tok" + std::to_string(line));
    }
  }
  const std::string path = "host_fast_paths_test_malformed.rba";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), f), text.size());
  std::fclose(f);
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(path));
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z p(&m_basic, &m_die, 0, 0, 0);
  ASSERT_TRUE(p.read_section_name(file));
  std::vector<std::string> seen;
  std::string_view token;
  while (p.read_rba_cram_prefix(file)) {
    file >> token;
    seen.push_back(std::to_string(p.get_line_number()) + ":" + std::to_string(p.get_bit_address()) + ":" +
                   std::string(token));
  }
  std::remove(path.c_str());
  EXPECT_TRUE(file.get_end_flag());
  ASSERT_GT(text.size(), 1u << 20);  // read in more than one piece
  EXPECT_EQ(seen, good);
  EXPECT_EQ(report_texts(), reports);
}

// A file read token by token across lines (as the BVP reader does), from disk in pieces:
// every token and its line come as a plain model of the text says. Comment lines ("#" first
// on its line, after any blanks) are passed over; a "#" after another token is a token.
TEST_F(HostFastPaths, TokensAcrossLinesFromAFileReadInPiecesFollowTheText) {
  std::string text;
  std::vector<std::string> expected;  // token@line
  unsigned seed = 777;
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };
  const char* const blanks[] = {" ", "  ", "\t", " \t ", "\v", "\f"};
  unsigned line = 1;
  for (int record = 0; record < 150000; ++record) {
    const unsigned kind = next() % 16;
    if (kind == 0) {
      text += std::string(next() % 3, ' ') + "# a comment, " + std::to_string(record) + "\n";
    } else if (kind == 1) {
      text += next() % 2 ? "\n" : " \t \r\n";
    } else {
      const unsigned tokens = 1 + next() % 8;
      if (next() % 4 == 0) text += blanks[next() % 6];
      for (unsigned t = 0; t < tokens; ++t) {
        std::string token = next() % 5 == 0 ? std::to_string(next()) : std::string(1 + next() % 12, 'a' + t);
        if (t > 0 && next() % 7 == 0) token = "#" + token;  // not at the line's start: a token
        text += token;
        expected.push_back(token + "@" + std::to_string(line));
        text += t + 1 < tokens ? blanks[next() % 6] : (next() % 3 == 0 ? "\r\n" : "\n");
      }
    }
    ++line;
  }
  const std::string path = "host_fast_paths_tokens.bvp";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), f), text.size());
  std::fclose(f);
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    FABGEN_RBA_FILE file;
    if (way == 0)
      file.open_text(text);
    else
      ASSERT_TRUE(file.open(path));
    std::vector<std::string> got;
    std::string s;
    std::string_view v;
    for (;;) {
      if (way == 2)
        file >> v;
      else
        file >> s;
      if (file.get_end_flag()) break;
      got.push_back((way == 2 ? std::string(v) : s) + "@" + std::to_string(file.get_line_number()));
    }
    for (std::size_t i = 0; i < got.size() && i < expected.size(); ++i) ASSERT_EQ(got[i], expected[i]) << "token " << i;
    ASSERT_EQ(got.size(), expected.size());
  }
  std::remove(path.c_str());
  EXPECT_TRUE(report_texts().empty()) << report_texts()[0];
}

TEST_F(HostFastPaths, ADirectoryDoesNotOpen) {
  FABGEN_RBA_FILE file;
  EXPECT_FALSE(file.open("."));
  EXPECT_TRUE(file.get_end_flag());
}

TEST_F(HostFastPaths, TokensReadIntoOneStringKeepItsTextAndTerminator) {
  // Longer, shorter, equal, sixteen and more characters, and the file's last token.
  const std::vector<std::string> tokens = {
      "abcde", "xy", "pq", "0123456789abcdef", "s", "0123456789abcde", "short", "a_token_longer_than_any_short_string",
      "z"};
  std::string line = "$TABLES\nT";
  for (const std::string& t : tokens) line += " " + t;
  FABGEN_RBA_FILE file;
  file.open_text(line);
  FABGEN_JEV_RBA_LINE_PARSER p(&m_basic, &m_die);
  ASSERT_TRUE(p.read_section_name(file));
  ASSERT_TRUE(p.read_rba_table_prefix(file));
  std::string s;
  for (const std::string& t : tokens) {
    file >> s;
    EXPECT_EQ(s, t);
    EXPECT_EQ(std::strlen(s.c_str()), t.size()) << t;
    EXPECT_STREQ(s.c_str(), t.c_str());
  }
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(HostFastPaths, AViewPastTheLineEndIsEmptyAndTheShortLineReportedOnce) {
  FABGEN_RBA_FILE file;
  file.open_text("$CRAM\nB 1 2 3 4 5 6 tok\t\r\nC 1 2 3 4 5 6 next\n$END\nw1\n\n# c\nw2");
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z p(&m_basic, &m_die, 0, 0, 0);
  ASSERT_TRUE(p.read_section_name(file));
  ASSERT_TRUE(p.read_rba_cram_prefix(file));
  std::string_view a = "x", b = "x", c = "x";
  file >> a >> b >> c;
  EXPECT_EQ(a, "tok");
  EXPECT_TRUE(b.empty());
  EXPECT_TRUE(c.empty());
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"RBA line 2: expected more tokens"}));
  ASSERT_TRUE(p.read_rba_cram_prefix(file));
  file >> a;
  EXPECT_EQ(a, "next");
  // A section read with >> alone: across lines, then empty at the end.
  EXPECT_FALSE(p.read_rba_cram_prefix(file));
  file >> a >> b >> c;
  EXPECT_EQ(a, "w1");
  EXPECT_EQ(b, "w2");
  EXPECT_TRUE(c.empty());
  EXPECT_TRUE(file.get_end_flag());
  EXPECT_EQ(report_texts().size(), 1u);
}

TEST_F(HostFastPaths, PrefixTestAndNumbersInNamesReadInPlace) {
  struct CASE {
    const char* prefix;
    const char* text;
  };
  // Lengths below 8, from 8 to 16 (the word compare) and above.
  const CASE cases[] = {{"L", "L"},
                        {"L", "ML"},
                        {"SW_L_SEC", "SW_L_SEC"},
                        {"SW_L_SEC", "SW_L_SED"},
                        {"SW_L_LUT", "SW_L_LUTRAM"},
                        {"SW_L_LEIM_1", "SW_L_LEIM_1"},
                        {"SW_L_LEIM_1", "SW_L_LEIM_2"},
                        {"SW_L_LEIM_1", "XW_L_LEIM_1"},
                        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
                        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOQ"},
                        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPQ"},
                        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPR"}};
  for (const CASE& c : cases) {
    FABGEN_RBA_FILE file;
    file.open_text(std::string("$CRAM\n") + c.prefix + " 0 0 0 0 0 0\n");
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z p(&m_basic, &m_die, 0, 0, 0);
    ASSERT_TRUE(p.read_section_name(file));
    ASSERT_TRUE(p.read_rba_cram_prefix(file));
    EXPECT_EQ(p.prefix_is(c.text), p.get_prefix() == c.text) << c.prefix << " " << c.text;
  }
  for (const char* name : {"LE3_OUT12", "A12B", "", "X", "99999999999", "LAB_7", "N2", "7LOCAL", "0042"}) {
    const std::string s = name;
    const std::string_view v = s;
    EXPECT_EQ(fabgen_get_index_from_string(v), fabgen_get_index_from_string(s)) << name;
    EXPECT_EQ(fabgen_get_index_from_string_at_end(v), fabgen_get_index_from_string_at_end(s)) << name;
  }
  // A view stops where it ends, whatever follows it.
  const std::string line = "LAB12 N2";
  EXPECT_EQ(fabgen_get_index_from_string(std::string_view(line).substr(0, 4)), 1);
  EXPECT_EQ(fabgen_get_index_from_string_at_end(std::string_view(line).substr(0, 5)), 12);
}

TEST_F(HostFastPaths, NumbersOfEveryFormInLeadingFieldsAndWithTheOperator) {
  struct CASE {
    const char* token;
    bool ok;
    int as_int;
    unsigned as_unsigned;
  };
  const CASE cases[] = {
      {"0", true, 0, 0u},
      {"-0", true, 0, 0u},
      {"123456789", true, 123456789, 123456789u},
      {"-123456789", true, -123456789, 4171510507u},
      {"1234567890", true, 1234567890, 1234567890u},
      {"-2147483648", true, -2147483648, 2147483648u},
      {"+7", true, 7, 7u},
      {"00000000000042", true, 42, 42u},
      {"4294967295", false, 0, 4294967295u},  // an unsigned, not an int
      {"4294967296", false, 0, 0u},
      {"12x", false, 0, 0u},
      {"-", false, 0, 0u},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.token);
    const std::string t = c.token;
    // As the five place fields, as the bit address (which must not be negative), and with
    // the two operators. A line with a field that is no number is reported and passed over.
    FABGEN_RBA_FILE file;
    file.open_text("$CRAM\nB " + t + " " + t + " " + t + " " + t + " " + t + " 5\nB 1 2 3 4 5 " + t +
                   "\nB 1 2 3 4 5 6\n$TABLES\nT " + t + " " + t + "\n");
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z p(&m_basic, &m_die, 0, 0, 0);
    std::vector<std::string> reports;
    const std::string got = ", got \"" + t + "\"";
    ASSERT_TRUE(p.read_section_name(file));
    ASSERT_TRUE(p.read_rba_cram_prefix(file));
    if (c.ok) {
      for (int v : {p.get_rba_x(), p.get_rba_y(), p.get_x(), p.get_y(), p.get_z()}) EXPECT_EQ(v, c.as_int);
      EXPECT_EQ(p.get_bit_address(), 5);
      ASSERT_TRUE(p.read_rba_cram_prefix(file));
    } else {
      reports.push_back("RBA line 2: expected a number" + got);
    }
    if (c.ok && c.as_int >= 0) {
      EXPECT_EQ(p.get_bit_address(), c.as_int);
      ASSERT_TRUE(p.read_rba_cram_prefix(file));
    } else {
      reports.push_back(std::string("RBA line 3: expected ") + (c.ok ? "a bit address" : "a number") + got);
    }
    EXPECT_EQ(p.get_line_number(), 4u);
    EXPECT_FALSE(p.read_rba_cram_prefix(file));
    ASSERT_TRUE(p.read_rba_table_prefix(file));
    int i = 99;
    unsigned u = 99;
    file >> i >> u;
    EXPECT_EQ(i, c.ok ? c.as_int : 0);
    const bool unsigned_ok = c.ok || t == "4294967295";
    EXPECT_EQ(u, unsigned_ok ? c.as_unsigned : 0u);
    if (!c.ok) reports.push_back("RBA line 6: expected a number" + got);
    if (!unsigned_ok) reports.push_back("RBA line 6: expected a number" + got);
    EXPECT_EQ(report_texts(), reports);
    MSG_INTERNAL_ERROR::clear_reports();
  }
}

TEST_F(HostFastPaths, MuxIndexCacheAnswersInFirstSeenOrderWhateverTheGuess) {
  // Cycles (the guess right), repeats and jumps (the guess wrong), more tuples than the
  // cache compares one by one: against a plain map of first appearances.
  FABGEN_MUX_INDEX_CACHE cache(3);
  std::map<std::vector<unsigned>, unsigned> reference;
  unsigned seed = 7;
  for (int step = 0; step < 5000; ++step) {
    seed = seed * 1103515245u + 12345u;
    const unsigned r = (seed >> 16) % 100;
    unsigned k;
    if (step < 400)
      k = step % 8;  // cycles over eight tuples
    else if (r < 80)
      k = (step / 3) % 40;  // runs of three, over forty tuples
    else
      k = r;  // jumps
    const unsigned tuple[3] = {k, k + 1, k == 5 ? 0xFFFFFFFFu : k * 7};
    const std::vector<unsigned> key(tuple, tuple + 3);
    const auto found = reference.emplace(key, static_cast<unsigned>(reference.size())).first->second;
    ASSERT_EQ(cache.get_mux_index(tuple), found) << "step " << step;
  }
  EXPECT_EQ(cache.get_num_indices(), reference.size());

  FABGEN_MUX_INDEX_CACHE empty(0);
  const unsigned none[1] = {0};
  EXPECT_EQ(empty.get_mux_index(none), 0u);
  EXPECT_EQ(empty.get_mux_index(nullptr), 0u);
  EXPECT_EQ(empty.get_num_indices(), 1u);
}

TEST_F(HostFastPaths, MuxIndexCacheKeepsItsNumberingAcrossEveryGrowthStep) {
  // Counts on both sides of where the cache starts its table and where the table doubles;
  // tuples alike but in one place, values up to the largest: each asked again in reverse
  // and in a stride order answers its first index and adds none.
  for (const unsigned size : {1u, 2u, 6u}) {
    for (const unsigned count : {16u, 17u, 32u, 33u, 64u, 65u, 300u}) {
      FABGEN_MUX_INDEX_CACHE cache(size);
      auto tuple_of = [size](unsigned k) {
        std::vector<unsigned> t(size, 0xFFFFFFFFu);
        t[k % size] = k * 0x10001u;  // differs in one place only
        return t;
      };
      for (unsigned k = 0; k < count; ++k) ASSERT_EQ(cache.get_mux_index(tuple_of(k).data()), k) << size << " " << k;
      for (unsigned k = count; k-- > 0;) ASSERT_EQ(cache.get_mux_index(tuple_of(k).data()), k) << size << " " << k;
      for (unsigned i = 0; i < count; ++i) {
        const unsigned k = (i * 7u) % count;
        ASSERT_EQ(cache.get_mux_index(tuple_of(k).data()), k) << size << " " << k;
      }
      EXPECT_EQ(cache.get_num_indices(), count) << size;
    }
  }
}

}  // namespace
