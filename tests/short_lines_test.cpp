// The bundled examples with record lines cut short: a "$CRAM", "$CFF" or "$DPRIO" line that
// ends before a token its reader takes gets the file's "expected more tokens" and writes
// nothing and changes nothing else, so the die is the die of the example without the line and
// the file's report is the line's only one. Every example is swept: one line per section, bit
// type, place and shape of its tokens (digit runs taken as one), cut after each of its tokens
// from the last leading field to the one before its last. A cut that no reader reads past (the
// reader does not take the missing tokens) is no short read and is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "example_lines.h"
#include "refused_number_lines.h"

namespace {

// One line of the example as tokens.
struct RECORD_LINE {
  unsigned number;  // from 1
  std::size_t start;
  std::vector<std::string> tokens;
  unsigned num_leading;
};

bool is_plain_integer(const std::string& t) {
  std::size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
  if (i >= t.size()) return false;
  for (; i < t.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
  return true;
}

std::string shape_of(const std::string& token) {
  std::string out;
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(token[i]))) {
      if (out.empty() || out.back() != '#') out += '#';
    } else {
      out += token[i];
    }
  }
  return out;
}

// The record lines of the example's bit sections with sound leading fields, one per section,
// bit type, place (X and Y of a "$CRAM" or "$CFF" line) and shape of the tokens after the
// leading fields: the last such line.
std::vector<RECORD_LINE> swept_lines(const std::string& text) {
  std::map<std::tuple<std::string, std::string, std::string, std::string>, RECORD_LINE> picked;
  std::string section;
  std::size_t start = 0;
  for (unsigned number = 1; start < text.size(); ++number) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    RECORD_LINE line{number, start, {}, 0};
    for (std::size_t p = start; p < end;) {
      while (p < end && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
      if (p >= end) break;
      std::size_t q = p;
      while (q < end && !std::isspace(static_cast<unsigned char>(text[q]))) ++q;
      line.tokens.push_back(text.substr(p, q - p));
      p = q;
    }
    start = end + 1;
    if (line.tokens.empty() || line.tokens[0][0] == '#') continue;
    if (line.tokens[0][0] == '$') {
      section = line.tokens[0];
      continue;
    }
    if (section != "$CRAM" && section != "$CFF" && section != "$DPRIO") continue;
    line.num_leading = section == "$DPRIO" ? 2 : 7;
    if (line.tokens.size() <= line.num_leading) continue;
    bool sound = true;
    for (unsigned k = 1; k < line.num_leading; ++k) sound = sound && is_plain_integer(line.tokens[k]);
    if (!sound || line.tokens[line.num_leading - 1][0] == '-') continue;
    const std::string place = line.num_leading == 7 ? line.tokens[3] + " " + line.tokens[4] : std::string();
    std::string shape;
    for (std::size_t k = line.num_leading; k < line.tokens.size(); ++k) shape += shape_of(line.tokens[k]) + " ";
    picked[std::make_tuple(section, line.tokens[0], place, shape)] = line;
  }
  std::vector<RECORD_LINE> out;
  for (auto& [key, line] : picked) out.push_back(std::move(line));
  std::sort(out.begin(), out.end(), [](const RECORD_LINE& a, const RECORD_LINE& b) { return a.start < b.start; });
  return out;
}

// A cut: the line with its first `kept` tokens.
struct CUT {
  const RECORD_LINE* line;
  unsigned kept;
};

std::string describe(const CUT& cut) {
  return "line " + std::to_string(cut.line->number) + " cut to " + std::to_string(cut.kept) + " tokens: \"" +
         std::string(cut.line->tokens[0]) + " ... " + cut.line->tokens[cut.kept - 1] + "\"";
}

// Where the cuts are in the text.
std::vector<refused_numbers::CUT_AT> places_of(const std::vector<CUT>& cuts) {
  std::vector<refused_numbers::CUT_AT> out;
  for (const CUT& c : cuts) out.push_back({c.line->start, c.line->number, c.kept});
  return out;
}

class SHORT_LINE_SWEEP {
 public:
  explicit SHORT_LINE_SWEEP(const std::string& example) : m_text(example_lines::example_rba(example)) {
    m_loaded = m_reader.load(example);
  }
  bool loaded() const { return m_loaded; }
  const std::string& text() const { return m_text; }

  // The cuts of `cuts` that the file reports as short lines when they are read together.
  std::vector<CUT> reported(const std::vector<CUT>& cuts) {
    if (!m_reader.read(refused_numbers::with_lines_cut(m_text, places_of(cuts), false))) return {};
    std::set<std::string> texts;
    for (const auto& r : example_lines::reports()) texts.insert(r.second);
    std::vector<CUT> out;
    for (const CUT& c : cuts)
      if (texts.count(refused_numbers::short_line_report(c.line->number)) != 0) out.push_back(c);
    return out;
  }

  // Whether the cuts read together give the die and reports of the example without those
  // lines, with the file's one report of each; `why` says how they differ.
  bool write_nothing(const std::vector<CUT>& cuts, std::string& why) {
    why = refused_numbers::short_lines_fault(m_reader, m_text, places_of(cuts));
    return why.empty();
  }

  // The cuts of the set that do not write nothing, found by halving the set.
  void find_faulty(const std::vector<CUT>& cuts, std::vector<std::pair<CUT, std::string>>& faulty) {
    std::string why;
    if (cuts.empty() || write_nothing(cuts, why)) return;
    if (cuts.size() == 1) {
      faulty.emplace_back(cuts[0], why);
      return;
    }
    const auto half = cuts.begin() + static_cast<std::ptrdiff_t>(cuts.size() / 2);
    find_faulty(std::vector<CUT>(cuts.begin(), half), faulty);
    find_faulty(std::vector<CUT>(half, cuts.end()), faulty);
  }

 private:
  std::string m_text;
  example_lines::EXAMPLE_READER m_reader;
  bool m_loaded = false;
};

class ShortLinesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShortLinesTest, ALineCutShortWritesNothingAndTheFilesReportIsItsOnlyOne) {
  SHORT_LINE_SWEEP sweep(GetParam());
  ASSERT_TRUE(sweep.loaded());
  const std::vector<RECORD_LINE> lines = swept_lines(sweep.text());
  ASSERT_FALSE(lines.empty());
  // Round k cuts every line after its k-th token from the last leading field on, so a round
  // holds each line once.
  std::size_t swept = 0;
  std::vector<std::pair<CUT, std::string>> faulty;
  for (unsigned round = 0;; ++round) {
    std::vector<CUT> cuts;
    for (const RECORD_LINE& line : lines) {
      const unsigned kept = line.num_leading + round;
      if (kept < line.tokens.size()) cuts.push_back(CUT{&line, kept});
    }
    if (cuts.empty()) break;
    const std::vector<CUT> reported = sweep.reported(cuts);
    swept += reported.size();
    sweep.find_faulty(reported, faulty);
  }
  EXPECT_GT(swept, 0u);
  RecordProperty("short_lines", static_cast<int>(swept));
  std::cout << "[ swept    ] " << GetParam() << ": " << swept << " short lines, " << faulty.size() << " faulty\n";
  for (const auto& [cut, why] : faulty) ADD_FAILURE() << describe(cut) << ": " << why;
}

INSTANTIATE_TEST_SUITE_P(Examples, ShortLinesTest,
                         ::testing::Values("veska_small", "nixor_small", "bromix_small", "sorvik_small", "molta_small",
                                           "durne_small", "peltra_small", "glevor_small"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('_'));
                         });

}  // namespace
