// A bundled example read with one number of one record line refused by the file ("x", or a
// number too large for 32 bits, in place of a plain number), or with lines cut short: such a
// line writes nothing and changes nothing else, so the die is the die of the example without
// that line, and the file's report ("expected a number", "expected more tokens") is the only
// report the line adds.
#ifndef REFUSED_NUMBER_LINES_H
#define REFUSED_NUMBER_LINES_H

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "example_lines.h"

namespace refused_numbers {

// A line of an example, by its head (the first line that begins with it), and the token of it
// that the file is to refuse, counted from 0 (the bit type).
struct REFUSED_LINE {
  const char* head;
  unsigned token;
};

// Two ways of a token that the file refuses as a number: no number, and one past 32 bits.
inline const char* const kRefusedSpellings[] = {"x", "4294967296"};

// Where the first line of `text` that begins with `head` begins; npos for none.
inline std::size_t line_start(const std::string& text, const std::string& head) {
  if (text.compare(0, head.size(), head) == 0) return 0;
  const std::size_t at = text.find("\n" + head);
  return at == std::string::npos ? at : at + 1;
}

// Its line number, from 1.
inline unsigned line_number_at(const std::string& text, std::size_t start) {
  return 1 + static_cast<unsigned>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(start), '\n'));
}

// `text` with token `token` of the line at `start` replaced by `spelling`; "" when the line has
// no such token.
inline std::string with_token(const std::string& text, std::size_t start, unsigned token, const std::string& spelling) {
  const std::size_t end = std::min(text.find('\n', start), text.size());
  std::size_t p = start;
  for (unsigned k = 0;; ++k) {
    while (p < end && (text[p] == ' ' || text[p] == '\t')) ++p;
    if (p >= end) return std::string();
    std::size_t q = p;
    while (q < end && text[q] != ' ' && text[q] != '\t' && text[q] != '\r') ++q;
    if (k == token) return text.substr(0, p) + spelling + text.substr(q);
    p = q;
  }
}

// `text` without the line at `start`.
inline std::string without_line(const std::string& text, std::size_t start) {
  const std::size_t end = text.find('\n', start);
  return text.substr(0, start) + (end == std::string::npos ? std::string() : text.substr(end + 1));
}

using example_lines::sorted;

// Reads `text` (the example's RBA text, its device loaded into `reader`) with the line's token
// refused in each spelling, and without the line: the same die, and the same reports but the
// file's one report of the token.
inline void expect_refused_line_writes_nothing(example_lines::EXAMPLE_READER& reader, const std::string& text,
                                               const REFUSED_LINE& line) {
  SCOPED_TRACE(std::string("line ") + line.head + ", token " + std::to_string(line.token));
  const std::size_t start = line_start(text, line.head);
  ASSERT_NE(start, std::string::npos) << "no line begins with " << line.head;
  const unsigned number = line_number_at(text, start);

  ASSERT_TRUE(reader.read(without_line(text, start)));
  const std::string die_without = reader.die_json();
  const std::map<std::string, int> entries_without = example_lines::entries_of(*reader.m_die);
  const example_lines::REPORTS reports_without = example_lines::reports();

  for (const char* spelling : kRefusedSpellings) {
    SCOPED_TRACE(std::string("refused as ") + spelling);
    const std::string variant = with_token(text, start, line.token, spelling);
    ASSERT_FALSE(variant.empty()) << "the line has no token " << line.token;
    ASSERT_TRUE(reader.read(variant));
    example_lines::REPORTS expected = reports_without;
    expected.emplace_back("db/host/fabgen_rba_file",
                          "RBA line " + std::to_string(number) + ": expected a number, got \"" + spelling + "\"");
    EXPECT_EQ(sorted(example_lines::reports()), sorted(expected));
    if (reader.die_json() != die_without) {
      // The entries that moved say which write the line made; the codes are in the JSON.
      std::vector<std::string> changed =
          example_lines::changed_entries(entries_without, example_lines::entries_of(*reader.m_die));
      if (changed.size() > 12) changed.resize(12);
      ADD_FAILURE() << "the die differs from the die without the line; entries: " << ::testing::PrintToString(changed);
    }
  }
}

// Whether `text` read with the lines' tokens refused (the lines at `starts`, each once) in
// each spelling gives the die of `text` without those lines, with the same reports but the
// file's one report of each token. Makes no failure of its own.
inline bool refused_lines_write_nothing(example_lines::EXAMPLE_READER& reader, const std::string& text,
                                        std::vector<std::pair<std::size_t, const REFUSED_LINE*>> lines) {
  // From the last line back: each edit leaves the places of the lines before it.
  std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::string without = text;
  for (const auto& line : lines) without = without_line(without, line.first);
  if (!reader.read(without)) return false;
  const std::string die_without = reader.die_json();
  const example_lines::REPORTS reports_without = example_lines::reports();
  for (const char* spelling : kRefusedSpellings) {
    std::string variant = text;
    example_lines::REPORTS expected = reports_without;
    for (const auto& line : lines) {
      variant = with_token(variant, line.first, line.second->token, spelling);
      if (variant.empty()) return false;
      expected.emplace_back("db/host/fabgen_rba_file", "RBA line " + std::to_string(line_number_at(text, line.first)) +
                                                           ": expected a number, got \"" + spelling + "\"");
    }
    if (!reader.read(variant)) return false;
    if (sorted(example_lines::reports()) != sorted(expected) || reader.die_json() != die_without) return false;
  }
  return true;
}

// The same for every line of a table, on the bundled example `example`. The lines are read in
// batches, each line once in a batch, the whole batch refused at once: a line that writes
// nothing and changes nothing else leaves the others as they are. A batch that fails is
// checked line by line, which names the line and what it wrote.
template <std::size_t N>
void expect_refused_lines_write_nothing(const std::string& example, const REFUSED_LINE (&lines)[N]) {
  example_lines::EXAMPLE_READER reader;
  ASSERT_TRUE(reader.load(example)) << reader.m_error;
  const std::string text = example_lines::example_rba(example);
  std::vector<std::vector<std::pair<std::size_t, const REFUSED_LINE*>>> batches;
  for (const REFUSED_LINE& line : lines) {
    const std::size_t start = line_start(text, line.head);
    ASSERT_NE(start, std::string::npos) << "no line begins with " << line.head;
    auto batch = std::find_if(batches.begin(), batches.end(), [start](const auto& b) {
      return std::none_of(b.begin(), b.end(), [start](const auto& l) { return l.first == start; });
    });
    if (batch == batches.end()) {
      batches.emplace_back();
      batch = std::prev(batches.end());
    }
    batch->emplace_back(start, &line);
  }
  for (const auto& batch : batches) {
    if (refused_lines_write_nothing(reader, text, batch)) continue;
    for (const auto& line : batch) expect_refused_line_writes_nothing(reader, text, *line.second);
  }
}

// ---------------------------------------------------------------- lines cut short

// A record line that ends before a token its reader takes is the same: the file reports
// "expected more tokens" once for the line, and the line writes nothing and changes nothing else.

// A line of a text to cut: where it begins, its number (from 1), and how many of its tokens it
// keeps.
struct CUT_AT {
  std::size_t start;
  unsigned number;
  unsigned kept;
};

// The cut of the line at `start` of `text`.
inline CUT_AT cut_at(const std::string& text, std::size_t start, unsigned kept) {
  return CUT_AT{start, line_number_at(text, start), kept};
}

// `text` with each line cut after its first `kept` tokens, or (with `blank`) left blank: a blank
// line reads as no line and keeps the numbers of the lines after it.
inline std::string with_lines_cut(const std::string& text, std::vector<CUT_AT> cuts, bool blank) {
  // From the last line back: each edit leaves the places of the lines before it.
  std::sort(cuts.begin(), cuts.end(), [](const CUT_AT& a, const CUT_AT& b) { return a.start > b.start; });
  std::string out = text;
  for (const CUT_AT& c : cuts) {
    const std::size_t end = std::min(out.find('\n', c.start), out.size());
    std::size_t p = c.start;
    for (unsigned k = 0; !blank && k < c.kept; ++k) {
      while (p < end && (out[p] == ' ' || out[p] == '\t')) ++p;
      while (p < end && out[p] != ' ' && out[p] != '\t' && out[p] != '\r') ++p;
    }
    out.erase(p, end - p);
  }
  return out;
}

// The file's report of a short line, by its number from 1.
inline std::string short_line_report(unsigned number) {
  return "RBA line " + std::to_string(number) + ": expected more tokens";
}

// How `text` (the example's RBA text or an edit of it, its device loaded into `reader`) read with
// the lines cut differs from it read with them blank, whose reports gain the file's one report
// of each line: "" when it does not (nor when a read fails, which the caller's read shows).
inline std::string short_lines_fault(example_lines::EXAMPLE_READER& reader, const std::string& text,
                                     const std::vector<CUT_AT>& cuts) {
  if (!reader.read(with_lines_cut(text, cuts, true))) return "the text without the lines is not read";
  const std::string die_without = reader.die_json();
  const std::map<std::string, int> entries_without = example_lines::entries_of(*reader.m_die);
  example_lines::REPORTS expected = example_lines::reports();
  for (const CUT_AT& c : cuts) expected.emplace_back("db/host/fabgen_rba_file", short_line_report(c.number));
  if (!reader.read(with_lines_cut(text, cuts, false))) return "the text with the lines cut is not read";
  expected = sorted(expected);
  const example_lines::REPORTS got = sorted(example_lines::reports());
  std::string why;
  if (got != expected) {
    example_lines::REPORTS extra, missing;
    std::set_difference(got.begin(), got.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    std::set_difference(expected.begin(), expected.end(), got.begin(), got.end(), std::back_inserter(missing));
    if (extra.size() > 4) extra.resize(4);
    if (missing.size() > 4) missing.resize(4);
    why += "reports added: " + ::testing::PrintToString(extra) + ", missing: " + ::testing::PrintToString(missing);
  }
  if (reader.die_json() != die_without) {
    // The entries that moved say which write a line made; the codes are in the JSON.
    std::vector<std::string> changed =
        example_lines::changed_entries(entries_without, example_lines::entries_of(*reader.m_die));
    const std::size_t n = changed.size();
    if (changed.size() > 12) changed.resize(12);
    why += (why.empty() ? "" : "; ") + std::string("the die differs from the die without the lines (") +
           std::to_string(n) + " entries): " + ::testing::PrintToString(changed);
  }
  return why;
}

}  // namespace refused_numbers

#endif  // REFUSED_NUMBER_LINES_H
