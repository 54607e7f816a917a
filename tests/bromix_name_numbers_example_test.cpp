// Numbers in the names of BROMIX, SORVIK and MOLTA lines, on the bundled examples with a few
// lines added after a line of the example:
// - the row and column that a DPA or PLL function name carries ("DPA_R8C19_IOREG_DPA17",
//   "LRPLLR6C1PFDEN"): a row or column of no block (no address-map row holds it, or it lies
//   past the map key's 16 bits, or past 32 bits) gets the lookup's miss report and writes
//   nothing; on a device copy with a second SERDES pair at (0, 0) that pair keeps its groups
//   as they were;
// - numbers that name no bit or group and that these blocks' readers skip by their own rules
//   (an OCT register bit past 22, a reference-code bit past the defaults', a RAM input past its
//   groups, a DPA register input that reads as one of the inputs that carry nothing): a sound
//   file that holds them reads without a report.
// Either way the die is the die read without the added lines. And a name whose number is
// written with a leading zero (a PLL input "LRPLLR6C1CLKEN00", a DPA register input
// "DPA_R08C19_IOREG_DPA13", an ALE input "LE1_DATAC01"), spelt so on a line of the example in
// place of the name written plainly, is that name: the die is the example's, without a report.
// An ALE input whose number names no input ("LE1_DATAC10") is reported and writes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "example_lines.h"
#include "test_support.h"

namespace {

using example_lines::REPORT;
using example_lines::REPORTS;
using json = nlohmann::json;

// Where the added lines' addresses start: no line of the examples has one so high.
constexpr int NEW_ADDRESS = 990000;

// A place of the examples' dies where no block stands: a line there reaches no IO cell and
// shares no port with another line.
constexpr const char* EMPTY_X = "12";
constexpr const char* EMPTY_Y = "4";

// The text with lines put after the first line (with `last` the last one) that holds the name
// token `anchor` (a token past the line's address), of the line kind `prefix` when one is
// given: that line with each of `names` in the anchor's place, addresses from NEW_ADDRESS on,
// with `moved` at the empty place. "" when no line holds the token.
std::string with_lines_like(const std::string& text, const char* prefix, const std::string& anchor, bool last,
                            const std::vector<std::string>& names, bool moved) {
  std::size_t after = std::string::npos;  // the end of the anchor line
  std::vector<std::string> tokens;
  std::size_t at = 0;  // the anchor's token
  for (std::size_t begin = 0; begin < text.size() && (last || after == std::string::npos);) {
    std::size_t end = text.find('\n', begin);
    end = end == std::string::npos ? text.size() : end + 1;
    std::istringstream in(text.substr(begin, end - begin));
    std::vector<std::string> line_tokens;
    for (std::string t; in >> t;) line_tokens.push_back(t);
    for (std::size_t t = 7; t < line_tokens.size(); ++t) {
      if (line_tokens[t] != anchor || (prefix != nullptr && line_tokens[0] != prefix)) continue;
      after = end;
      tokens = line_tokens;
      at = t;
      break;
    }
    begin = end;
  }
  if (after == std::string::npos) {
    ADD_FAILURE() << "no line holds " << anchor;
    return std::string();
  }
  // Both the line's RBA and its device place.
  if (moved) tokens[1] = tokens[3] = EMPTY_X, tokens[2] = tokens[4] = EMPTY_Y;
  std::string added;
  for (std::size_t k = 0; k < names.size(); ++k) {
    tokens[6] = std::to_string(NEW_ADDRESS + static_cast<int>(k));
    tokens[at] = names[k];
    std::string line;
    for (const std::string& token : tokens) line += (line.empty() ? "" : " ") + token;
    added += line + "\n";
  }
  return text.substr(0, after) + added + text.substr(after);
}

// The text with the name token `name` of the first line of the kind `prefix` that holds it
// (with `last` the last one; the token may end the line) spelt `spelling` instead; "" when no
// line holds it.
std::string with_name_spelt(const std::string& text, const char* prefix, const std::string& name, bool last,
                            const std::string& spelling) {
  std::size_t found = std::string::npos;  // the name's place in the text
  for (std::size_t begin = 0; begin < text.size() && (last || found == std::string::npos);) {
    std::size_t end = text.find('\n', begin);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string_view line(text.data() + begin, end - begin);
    if (line.compare(0, std::strlen(prefix) + 1, std::string(prefix) + " ") == 0) {
      std::size_t at = line.find(" " + name + " ");
      if (at == std::string_view::npos) at = line.find(" " + name + "\n");
      if (at != std::string_view::npos) found = begin + at + 1;
    }
    begin = end;
  }
  if (found == std::string::npos) {
    ADD_FAILURE() << "no " << prefix << " line holds " << name;
    return std::string();
  }
  return text.substr(0, found) + spelling + text.substr(found + name.size());
}

// The example's device with a second SERDES pair (receiver and transmitter channel 1) at
// (0, 0), where no address-map row names a block.
std::string with_serdes_pair_at_0_0(const std::string& device_json) {
  json device = json::parse(device_json);
  device["elements"]["66"]["instances"].push_back({{"gid", 3310}, {"x", 0}, {"y", 0}, {"z", 125}});
  device["elements"]["67"]["instances"].push_back({{"gid", 3311}, {"x", 0}, {"y", 0}, {"z", 126}});
  return device.dump();
}

// The example's device with an IO pad at the DPA lines' place (0, 3) and the Z of their IO
// cell input 1 (31): the DPA lines of the example then reach an IO cell too, as the SORVIK
// example's do.
std::string with_pad_at_the_dpa_place(const std::string& device_json) {
  json device = json::parse(device_json);
  device["elements"]["602"]["instances"].push_back({{"gid", 5050}, {"x", 0}, {"y", 3}, {"z", 31}});
  device["pads"].push_back(
      {{"gid", 5050}, {"bool", {{"8", true}, {"3", true}}}, {"string", {{"1", "K9"}, {"5", "IO2C0L"}, {"7", "A0"}}}});
  return device.dump();
}

struct FAMILY {
  const char* name;         // the example's family
  const char* family_path;  // the family builder's reports (the DPA coordinate services)
  const char* io_path;      // the IO reader's
  bool sorvik;              // its own IO and OCT readers, no TSD and no large RAM
};

const char* const MAP_PATH = "db/fabgen3/fabgen3_bromix";  // the coordinate map's PLL lookup
const char* const LAB_PATH = "db/fabgen3/fabgen3_bromix_lab";
const char* const MISS = "this->m_addr_map->get(sw_block_col, sw_block_row, &tag, out_x, out_y)";

// A name of the example's lines of one kind spelt another way, on the kind's first line that
// holds it or its last.
struct SPELLING {
  const char* prefix;
  const char* name;
  const char* spelling;
  bool last;
};

struct CASE {
  const char* what;
  bool serdes_pair_at_0_0;  // read on the device copy
  const char* anchor;       // the name token of the line the added lines follow
  std::vector<std::string> names;
  std::vector<REPORT> reports;
  const char* prefix = nullptr;  // the anchor line's kind, when the token stands in lines of others
  bool last = false;             // after the last anchor line
};

class BromixNameNumbersTest : public QUIET_HOST_TEST, public ::testing::WithParamInterface<FAMILY> {
 protected:
  void TearDown() override {
    m_example.reset();
    QUIET_HOST_TEST::TearDown();
  }
  std::string example() const { return std::string(GetParam().name) + "_small"; }
  // The die of `rba` read on the device text; its reports are kept.
  std::string die_of(const std::string& device_json, const std::string& rba, REPORTS* made) {
    EXPECT_TRUE(m_example.load_text(device_json, example() + ".json")) << m_example.m_error;
    const bool built = m_example.build();
    EXPECT_TRUE(built);
    if (!built) return std::string();
    m_example.read_rba(rba);
    *made = example_lines::reports();
    return m_example.die_json();
  }
  // Each case read on the example (or the device copy): its reports are the lines' own (on the
  // copy followed by those the copy makes without them), and not one entry of the die differs
  // from the die read without the lines, so they wrote nothing and replaced no other line's bit.
  // DPA lines are read at the empty place, away from the IO cells that the example's DPA lines
  // also reach.
  void run(const std::vector<CASE>& cases) {
    const std::string text = example_lines::example_rba(example());
    const std::string example_json = example_lines::example_json(example());
    const std::string copy_json = with_serdes_pair_at_0_0(example_json);
    REPORTS example_reports, copy_reports;
    const std::string example_die = die_of(example_json, text, &example_reports);
    ASSERT_TRUE(example_reports.empty());
    // The copy's second pair has channels no line of the example reaches: the fill-ins count
    // their holes.
    const std::string copy_die = die_of(copy_json, text, &copy_reports);
    for (const CASE& c : cases) {
      SCOPED_TRACE(c.what);
      const bool dpa = std::string(c.anchor).rfind("DPA_", 0) == 0;
      const std::string rba = with_lines_like(text, c.prefix, c.anchor, c.last, c.names, dpa);
      ASSERT_FALSE(rba.empty());
      REPORTS made;
      const std::string die = die_of(c.serdes_pair_at_0_0 ? copy_json : example_json, rba, &made);
      REPORTS expected(c.reports.begin(), c.reports.end());
      if (c.serdes_pair_at_0_0) expected.insert(expected.end(), copy_reports.begin(), copy_reports.end());
      EXPECT_EQ(made, expected);
      EXPECT_TRUE(die == (c.serdes_pair_at_0_0 ? copy_die : example_die));
    }
  }

  // Each spelling on its line of the example reads as the name written plainly: no report, and
  // the die is the example's.
  void expect_the_examples_die(const std::vector<SPELLING>& spellings) {
    const std::string text = example_lines::example_rba(example());
    const std::string example_json = example_lines::example_json(example());
    REPORTS example_reports;
    const std::string example_die = die_of(example_json, text, &example_reports);
    ASSERT_TRUE(example_reports.empty());
    for (const SPELLING& s : spellings) {
      SCOPED_TRACE(std::string(s.prefix) + " " + s.spelling + (s.last ? " on the last line" : " on the first line"));
      const std::string rba = with_name_spelt(text, s.prefix, s.name, s.last, s.spelling);
      ASSERT_FALSE(rba.empty());
      REPORTS made;
      const std::string die = die_of(example_json, rba, &made);
      EXPECT_EQ(made, REPORTS());
      EXPECT_TRUE(die == example_die);
    }
  }

  example_lines::EXAMPLE_READER m_example;
};

TEST_P(BromixNameNumbersTest, ARowOrColumnOfNoBlockIsTheMissReportAndWritesNothing) {
  const FAMILY& family = GetParam();
  const REPORT miss{family.family_path, MISS};
  const REPORT long_dpa{family.family_path, "count < 4"};
  const REPORT long_pll{MAP_PATH, "count < 4"};
  // The PLL interface reader's own reports of a line whose PLL is none; SORVIK's first checks
  // the PLL's number.
  std::vector<REPORT> no_pll = {long_pll, long_pll, long_pll, long_pll,
                                long_pll, long_pll, long_pll, {MAP_PATH, "gid != DEV_ILLEGAL_GLOBAL_ID"}};
  if (family.sorvik)
    no_pll.push_back({"db/fabgen3/fabgen3_bromix_pll", "(DWORD)pll_index < m_rba_coord_map->get_num_lvds_plls()"});
  no_pll.push_back({family.io_path, "pll_index != -1"});
  run({
      {"a DPA interface line of a block no address-map row holds",
       true,
       "DPA_R8C19_IOREG_DPA17",
       {"DPA_R7C19_IOREG_DPA17"},
       {miss}},
      {"a DPA clock-mux line of a block no address-map row holds",
       true,
       "DPA_R8C19_IOREG_DPA2",
       {"DPA_R7C19_IOREG_DPA2"},
       {miss}},
      {"a DPA row past the map key's 16 bits (R65544 is R8 there)",
       false,
       "DPA_R8C19_IOREG_DPA17",
       {"DPA_R65544C19_IOREG_DPA17"},
       {long_dpa, long_dpa, miss}},
      {"a DPA row past 32 bits (R4294967304 wraps to R8)",
       true,
       "DPA_R8C19_IOREG_DPA17",
       {"DPA_R4294967304C19_IOREG_DPA17"},
       {long_dpa, long_dpa, long_dpa, long_dpa, long_dpa, long_dpa, long_dpa, miss}},
      {"a PLL row past 32 bits (R4294967302 wraps to R6)",
       false,
       "LRPLLR6C1PFDEN",
       {"LRPLLR4294967302C1PFDEN"},
       no_pll},
  });
}

TEST_P(BromixNameNumbersTest, NumbersTheReadersSkipReadSilently) {
  std::vector<CASE> cases = {
      // Inputs 0, 3 and 19 carry nothing, and so does every number past 19 whose digits,
      // leading zeros left out, begin with theirs ("IOREG_DPA30" and "IOREG_DPA030" are read
      // as input 3's line); the others past 19 are reported. The lines follow the run's lines
      // of every input, whose first setting a line numbered in a cache of its own would
      // replace.
      {"DPA register inputs that read as inputs without groups",
       false,
       "DPA_R8C19_IOREG_DPA8",
       {"DPA_R8C19_IOREG_DPA00", "DPA_R8C19_IOREG_DPA000", "DPA_R8C19_IOREG_DPA03"},
       {},
       "IH_LEIM_1",
       true},
      // Past the IO register's ports: the IO cell's own "Bad Index", and nothing from the DPA
      // interface.
      {"DPA register inputs past the IO register's ports that read as inputs without groups",
       false,
       "DPA_R8C19_IOREG_DPA8",
       {"DPA_R8C19_IOREG_DPA30", "DPA_R8C19_IOREG_DPA39", "DPA_R8C19_IOREG_DPA190", "DPA_R8C19_IOREG_DPA030",
        "DPA_R8C19_IOREG_DPA0190"},
       {{GetParam().io_path, "Bad Index"},
        {GetParam().io_path, "Bad Index"},
        {GetParam().io_path, "Bad Index"},
        {GetParam().io_path, "Bad Index"},
        {GetParam().io_path, "Bad Index"}},
       "IH_LEIM_1",
       true},
      {"DPA clock selects of inputs that take no clock",
       false,
       "DPA_R8C19_IOREG_DPA1",
       {"DPA_R8C19_IOREG_DPA00", "DPA_R8C19_IOREG_DPA03"},
       {},
       "IH_CLKMUX"},
  };
  if (!GetParam().sorvik) {
    const std::vector<CASE> bromix_blocks = {
        {"OCT register bits past 22",
         false,
         "ROCTCSR22",
         {"ROCTCSR23", "ROCTCSR24", "ROCTCSR65", "ROCTCSR230", "ROCTCSR99999999999"},
         {}},
        {"reference-code bits past the defaults' (\"RCODE25C17\" is no bit 7)",
         false,
         "RCODE25C7",
         {"RCODE25C8", "RCODE25C10", "RCODE25C17", "RCODE85C8", "RCODE85C12", "RCODE25C99999999999"},
         {}},
        {"first-stage RAM inputs past their groups",
         false,
         "ADD_B0",
         {"ADD_A14", "ADD_B36", "BE_A8", "BE_B4", "DIN_A72", "DIN_B36", "ADD_A99999999999"},
         {}},
        {"a second-stage RAM input past its groups", false, "DIN_A0", {"DIN_A72", "BE_B4"}, {}, "SW_MR_LEIM_2"},
    };
    cases.insert(cases.end(), bromix_blocks.begin(), bromix_blocks.end());
  }
  run(cases);
}

// A PLL input name with a number written with a leading zero is a second spelling of that
// input: its triples take the settings of the input's own lines. Each case spells one
// first-stage line of the example so, the input's last one or its first (which then starts the
// input's numbering): the die is the example's, and the fill-in finds one cache per input and
// every setting written.
TEST_P(BromixNameNumbersTest, ASecondSpellingOfAPllInputTakesTheInputsSettings) {
  std::vector<SPELLING> spellings = {
      {"IH_LEIM_1", "LRPLLR6C1CLKEN0", "LRPLLR6C1CLKEN00", true},
      {"IH_LEIM_1", "LRPLLR6C1CLKEN0", "LRPLLR06C1CLKEN0", true},
      {"IH_LEIM_1", "LRPLLR6C1CLKEN0", "LRPLLR6C001CLKEN0", true},
      {"IH_LEIM_1", "LRPLLR6C1CLKEN0", "LRPLLR006C01CLKEN000", false},
      {"IH_LEIM_1", "LRPLLR6C1PFDEN", "LRPLLR06C1PFDEN", false},
  };
  // The general PLL's lines are those of a vertical row.
  if (!GetParam().sorvik) spellings.push_back({"IV_LEIM_1", "TBPLLR23C11CLKEN5", "TBPLLR023C11CLKEN05", true});
  expect_the_examples_die(spellings);
}

// A DPA register input name with a number written with a leading zero (its row, its column or
// its input) is that input's line: on the last first-stage line of the input it keeps the
// setting of the input's own cache (in a cache of its own it would take setting 0 and replace
// the first line's address), on a second-stage or clock-mux line it writes the input's bit.
// The IO cell the line also reaches numbers it in the plain name's cache too.
TEST_P(BromixNameNumbersTest, ASecondSpellingOfADpaInputIsThatInput) {
  expect_the_examples_die({
      {"IH_LEIM_1", "DPA_R8C19_IOREG_DPA13", "DPA_R08C19_IOREG_DPA13", true},
      {"IH_LEIM_1", "DPA_R8C19_IOREG_DPA17", "DPA_R8C019_IOREG_DPA17", true},
      {"IH_LEIM_1", "DPA_R8C19_IOREG_DPA12", "DPA_R8C19_IOREG_DPA012", true},
      {"IH_LEIM_1", "DPA_R8C19_IOREG_DPA5", "DPA_R8C19_IOREG_DPA05", false},
      {"IH_LEIM_1", "DPA_R8C19_IOREG_DPA18", "DPA_R008C019_IOREG_DPA018", true},
      {"IH_LEIM_2", "DPA_R8C19_IOREG_DPA18", "DPA_R8C19_IOREG_DPA018", true},
      {"IH_LEIM_2", "DPA_R8C19_IOREG_DPA12", "DPA_R8C19_IOREG_DPA012", false},
      {"IH_CLKMUX", "DPA_R8C19_IOREG_DPA2", "DPA_R8C19_IOREG_DPA02", false},
      {"IH_CLKMUX", "DPA_R8C19_IOREG_DPA1", "DPA_R8C19_IOREG_DPA001", false},
  });
}

// A copy of an input's last first-stage line, with an address of its own, is a duplicate of
// that line however the name is written: it replaces that line's address at the input's last
// setting (and at the IO cell's), and the copy spelt with a leading zero gives the die and the
// reports of the copy spelt plainly: none on the example, and on a BROMIX or MOLTA device copy
// whose DPA place holds an IO pad, the fill-in's of that pad's cell alone.
TEST_P(BromixNameNumbersTest, ACopyOfADpaLineSpeltWithALeadingZeroIsTheCopySpeltPlainly) {
  const std::string text = example_lines::example_rba(example());
  const std::string example_json = example_lines::example_json(example());
  std::vector<std::string> devices = {example_json};
  if (!GetParam().sorvik) devices.push_back(with_pad_at_the_dpa_place(example_json));
  struct COPY {
    const char* plain;
    const char* spelling;
    bool io_cell;  // its IO cell input is one of the pad site's (Z 31), not of Z 0
  };
  const COPY copies[] = {
      {"DPA_R8C19_IOREG_DPA13", "DPA_R08C19_IOREG_DPA13", true},
      {"DPA_R8C19_IOREG_DPA17", "DPA_R8C019_IOREG_DPA17", true},
      {"DPA_R8C19_IOREG_DPA12", "DPA_R8C19_IOREG_DPA012", false},
  };
  for (std::size_t d = 0; d < devices.size(); ++d) {
    const bool pad_there = d > 0 || GetParam().sorvik;
    for (const auto& [plain, spelling, io_cell] : copies) {
      SCOPED_TRACE(std::string(spelling) + (d == 0 ? " on the example" : " on the device with a pad there"));
      REPORTS plain_reports, made;
      const std::string plain_die =
          die_of(devices[d], with_lines_like(text, "IH_LEIM_1", plain, true, {plain}, false), &plain_reports);
      const std::map<std::string, int> plain_entries = example_lines::entries_of(*m_example.m_die);
      const std::string die =
          die_of(devices[d], with_lines_like(text, "IH_LEIM_1", plain, true, {spelling}, false), &made);
      if (d == 0) {
        EXPECT_EQ(plain_reports, REPORTS());
      }
      EXPECT_EQ(made, plain_reports);
      EXPECT_TRUE(die == plain_die) << ::testing::PrintToString(
          example_lines::changed_entries(plain_entries, example_lines::entries_of(*m_example.m_die)));
      // The copy's address stands on the input's bit, and on the IO cell's where the line
      // reaches one.
      EXPECT_EQ(example_lines::places_of(*m_example.m_die, NEW_ADDRESS).size(), pad_there && io_cell ? 2u : 1u);
    }
  }
}

// A transceiver clock-mux line from one of the fast-mux inputs 8 to 10 ties that input's
// test-in LEIM, also where the input's number is written with a leading zero ("HCLKMXIN08"),
// on a line with an interface destination or with none ("NA"): the die is the example's.
TEST_P(BromixNameNumbersTest, ASecondSpellingOfATiedFastInputIsThatInput) {
  if (std::string(GetParam().name) != "molta") GTEST_SKIP() << "no transceivers";
  expect_the_examples_die({
      {"IH_CLKMUX", "HCLKMXIN8", "HCLKMXIN08", false},
      {"IH_CLKMUX", "HCLKMXIN10", "HCLKMXIN010", false},
      {"IH_CLKMUX", "HCLKMXIN9", "HCLKMXIN09", true},
      {"IH_CLKMUX", "HCLKMXIN10", "HCLKMXIN0010", true},
  });
}

// An ALE input's number is read whole, however it is written: "LE1_DATAC01" is "LE1_DATAC1",
// of the first stage and of the second, in the LAB and in the MLAB (with its LUT-RAM input);
// "LE1_DATAE00" is "LE1_DATAE0" and "LE01" ALE 1.
TEST_P(BromixNameNumbersTest, ASecondSpellingOfAnAleInputIsThatInput) {
  expect_the_examples_die({
      {"SW_L_LEIM_1", "LE1_DATAC1", "LE1_DATAC01", false},
      {"SW_L_LEIM_1", "LE1_DATAC1", "LE01_DATAC001", true},
      {"SW_L_LEIM_1", "LE1_DATAE1", "LE1_DATAE01", false},
      {"SW_L_LEIM_1", "LE1_DATAF1", "LE1_DATAF01", true},
      {"SW_L_LEIM_1", "LE1_DATAE0", "LE1_DATAE00", false},
      {"SW_L_LEIM_2", "LE1_DATAF1", "LE1_DATAF01", true},
      {"SW_ML_LEIM_1", "LE1_DATAC1", "LE1_DATAC01", false},
      {"SW_ML_LEIM_1", "LE1_DATAE1", "LE1_DATAE01", true},
      {"SW_ML_LEIM_1", "LE1_DATAF1", "LE1_DATAF01", false},
      {"SW_ML_LEIM_1", "LE1_DATAF0", "LE1_DATAF000", true},
      {"SW_ML_LEIM_2", "LE1_DATAF1", "LE1_DATAF01", false},
  });
}

// An ALE input whose number names none of the two of its letter ("LE1_DATAC10" is no
// "LE1_DATAC1", "LE1_DATAC05" no "LE1_DATAC0") names no input: the destination's report, and
// the line writes nothing, in either stage.
TEST_P(BromixNameNumbersTest, AnAleInputNumberOfNoInputIsReportedAndWritesNothing) {
  const REPORT no_input{LAB_PATH, "Error in RBA file"};
  run({
      {"LAB first-stage lines",
       false,
       "LE1_DATAC1",
       {"LE1_DATAC10", "LE1_DATAC05", "LE1_DATAC2", "LE1_DATAE10", "LE1_DATAF11", "LE1_DATAC99999999999"},
       {no_input, no_input, no_input, no_input, no_input, no_input},
       "SW_L_LEIM_1"},
      {"MLAB first-stage lines",
       false,
       "LE1_DATAF1",
       {"LE1_DATAF10", "LE1_DATAE010"},
       {no_input, no_input},
       "SW_ML_LEIM_1"},
      {"second-stage lines", false, "LE1_DATAF1", {"LE1_DATAF10", "LE1_DATAE11"}, {no_input, no_input}, "SW_L_LEIM_2"},
  });
}

INSTANTIATE_TEST_SUITE_P(
    Examples, BromixNameNumbersTest,
    ::testing::Values(FAMILY{"bromix", "db/fabgen3/fabgen3_bromix", "db/fabgen3/fabgen3_bromix_io", false},
                      FAMILY{"sorvik", "db/fabgen3/fabgen3_sorvik", "db/fabgen3/fabgen3_sorvik_io", true},
                      FAMILY{"molta", "db/fabgen3/fabgen3_molta", "db/fabgen3/fabgen3_bromix_io", false}),
    [](const ::testing::TestParamInfo<FAMILY>& info) { return std::string(info.param.name); });

}  // namespace
