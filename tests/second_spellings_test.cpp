// Names written with a leading zero in a number, on the bundled examples: one line of an
// example respelled in place ("S03NS4" for "S3NS4") is the name written plainly, so the die is
// the example's and there is no report; a respelling that names something else is read as
// that, with its reports. Where the readers looked at the name as written, such a line cost
// more than itself:
// - DURNE and PELTRA "DURNE_JTAG" lines: the words a line is taken for without effect are
//   looked for in the plain spelling; a name holding none of them still stops the "$CRAM" run
//   on its line, and no later line is read;
// - PELTRA and MOLTA: both rows of a CMU's PCS-bypass bit "CMUn_RPCSBYPSS20" take
//   "..._RPCSBYPSS020" (the second CMU's -5 marker included); a number of no row is reported
//   and the line writes nothing;
// - MOLTA and SORVIK transceiver clock-mux lines: a destination ("..._PCS00_PLD_RX_CLK")
//   files and finds its CMU test-in record as the plain name, on its fast-mux line and on its
//   "RCLK" lines alike; a quad index text written otherwise ("L00") names no quad, and a
//   channel of another number is that channel's destination.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "example_lines.h"
#include "test_support.h"

namespace {

using example_lines::REPORTS;

// What the die read with the respelled line must equal: the die of the text read without the
// change (the respelling is the name), of the text without the line (a name no row takes:
// the line writes nothing), of the text up to the line (the reader stops there), or of the
// text with the line's name written as the respelling's plain spelling (another number's
// name).
enum class DIE_OF { SOUND_TEXT, TEXT_WITHOUT_LINE, TEXT_BEFORE_LINE, PLAIN_RESPELLING };

struct SPELLING {
  const char* line;      // a whole line of the text
  const char* name;      // its token respelled
  const char* spelling;  // how
  DIE_OF die;
  REPORTS reports;
  const char* plain = nullptr;  // the respelling written plainly (PLAIN_RESPELLING)
};

// The text with the whole line `line` replaced by `with` ("" takes it out, with its
// newline); "" when the text holds no such line.
std::string with_line_replaced(const std::string& text, const std::string& line, const std::string& with) {
  const std::size_t at = text.find("\n" + line + "\n");
  if (at == std::string::npos) {
    ADD_FAILURE() << "no line " << line;
    return std::string();
  }
  const std::size_t begin = at + 1;
  const std::size_t end = begin + line.size() + 1;
  return text.substr(0, begin) + (with.empty() ? std::string() : with + "\n") + text.substr(end);
}

// The line with its token `name` (a token past the leading fields) written `spelling`.
std::string respelt(const std::string& line, const std::string& name, const std::string& spelling) {
  std::size_t at = line.find(" " + name + " ");
  if (at == std::string::npos && line.size() > name.size() &&
      line.compare(line.size() - name.size() - 1, name.size() + 1, " " + name) == 0)
    at = line.size() - name.size() - 1;
  EXPECT_NE(at, std::string::npos) << name << " in " << line;
  if (at == std::string::npos) return line;
  return line.substr(0, at + 1) + spelling + line.substr(at + 1 + name.size());
}

class SecondSpellingsTest : public QUIET_HOST_TEST {
 protected:
  void TearDown() override {
    m_example.reset();
    QUIET_HOST_TEST::TearDown();
  }

  struct READ {
    std::string json;
    std::map<std::string, int> entries;
    REPORTS reports;
  };
  // The die read from `rba` on the loaded device, with the read's reports.
  READ read(const std::string& rba) {
    READ out;
    if (!m_example.read(rba)) {
      ADD_FAILURE() << "no die";
      return out;
    }
    out.reports = example_lines::reports();
    out.json = m_example.die_json();
    out.entries = example_lines::entries_of(*m_example.m_die);
    return out;
  }

  // Reads `text` (an example's, or one with lines added) on the example's device, which must
  // read clean, then each case's respelling of it.
  void run(const char* example, const std::string& text, const std::vector<SPELLING>& cases) {
    ASSERT_FALSE(text.empty());
    ASSERT_TRUE(m_example.load(example)) << m_example.m_error;
    const READ sound = read(text);
    ASSERT_EQ(sound.reports, REPORTS());
    for (const SPELLING& c : cases) {
      SCOPED_TRACE(std::string(c.line) + " as " + c.spelling);
      const std::string rba = with_line_replaced(text, c.line, respelt(c.line, c.name, c.spelling));
      ASSERT_FALSE(rba.empty());
      const READ got = read(rba);
      EXPECT_EQ(got.reports, c.reports);
      READ other;
      const READ* expected = &sound;
      if (c.die == DIE_OF::TEXT_WITHOUT_LINE) {
        other = read(with_line_replaced(text, c.line, ""));
      } else if (c.die == DIE_OF::TEXT_BEFORE_LINE) {
        other = read(text.substr(0, text.find("\n" + std::string(c.line) + "\n") + 1));
      } else if (c.die == DIE_OF::PLAIN_RESPELLING) {
        ASSERT_NE(c.plain, nullptr);
        other = read(with_line_replaced(text, c.line, respelt(c.line, c.name, c.plain)));
      }
      if (c.die != DIE_OF::SOUND_TEXT) expected = &other;
      EXPECT_EQ(example_lines::changed_entries(expected->entries, got.entries), std::vector<std::string>());
      EXPECT_TRUE(got.json == expected->json);
    }
  }

  example_lines::EXAMPLE_READER m_example;
};

const char* const DURNE_PATH = "db/fabgen3/fabgen3_durne";
const char* const DURNE_CB_PATH = "db/fabgen3/fabgen3_durne_cb";
const char* const JTAG_S3NS4 = "DURNE_JTAG 0 0 11 0 0 3102 S3NS4";

// A "DURNE_JTAG" name the control block does not know stops the "$CRAM" run on its line: the
// family builder reports the run's end there and misses each later section of the file.
REPORTS jtag_stop(const char* family_path, const std::vector<const char*>& later_sections) {
  REPORTS out = {{DURNE_CB_PATH, "arch_group_std != NULL"},
                 {family_path, "the RBA file has not been completely processed"}};
  for (const char* section : later_sections)
    out.emplace_back(family_path,
                     std::string("!gen_strcmp(rba_line_parser.get_section_name().c_str(), \"") + section + "\")");
  out.emplace_back(family_path, "RBA processing error");
  return out;
}

TEST_F(SecondSpellingsTest, Durne) {
  run("durne_small", example_lines::example_rba("durne_small"),
      {
          {JTAG_S3NS4, "S3NS4", "S03NS4", DIE_OF::SOUND_TEXT, {}},
          {JTAG_S3NS4, "S3NS4", "S3NS04", DIE_OF::SOUND_TEXT, {}},
          // "S3NS5" and "S30NS4" hold no word of the list, however they are written.
          {JTAG_S3NS4, "S3NS4", "S03NS5", DIE_OF::TEXT_BEFORE_LINE, jtag_stop(DURNE_PATH, {"$CFF", "$MAC_DYN"})},
          {JTAG_S3NS4, "S3NS4", "S30NS4", DIE_OF::TEXT_BEFORE_LINE, jtag_stop(DURNE_PATH, {"$CFF", "$MAC_DYN"})},
      });
}

const char* const PELTRA_PATH = "db/fabgen3/fabgen3_peltra";
const char* const PELTRA_INTERFACE_PATH = "db/fabgen3/fabgen3_peltra_hssi_interface";
const char* const PELTRA_HSSI_PATH = "db/fabgen3/fabgen3_peltra_hssi";
const char* const PELTRA_CMU1_BYPASS = "DURNE_HSSI_PMA_QUAD_0 0 0 11 4 0 35006 CMU1_RPCSBYPSS20";
// The example has no first CMU's bit of that name: added after the second's, it reads clean.
const char* const PELTRA_CMU0_BYPASS = "DURNE_HSSI_PMA_QUAD_0 0 0 11 4 0 990000 CMU0_RPCSBYPSS20";

TEST_F(SecondSpellingsTest, Peltra) {
  const std::string text =
      example_lines::with_lines(example_lines::example_rba("peltra_small"), {{PELTRA_CMU1_BYPASS, PELTRA_CMU0_BYPASS}});
  run("peltra_small", text,
      {
          {JTAG_S3NS4, "S3NS4", "S03NS4", DIE_OF::SOUND_TEXT, {}},
          {JTAG_S3NS4, "S3NS4", "S3NS04", DIE_OF::SOUND_TEXT, {}},
          {JTAG_S3NS4, "S3NS4", "S30NS4", DIE_OF::TEXT_BEFORE_LINE, jtag_stop(PELTRA_PATH, {"$CFF"})},
          // The bit of block type 221 and the marker of the second CMU's group of block type
          // 233; the first CMU's bit in the groups of block types 239 and 233.
          {PELTRA_CMU1_BYPASS, "CMU1_RPCSBYPSS20", "CMU1_RPCSBYPSS020", DIE_OF::SOUND_TEXT, {}},
          {PELTRA_CMU1_BYPASS, "CMU1_RPCSBYPSS20", "CMU01_RPCSBYPSS0020", DIE_OF::SOUND_TEXT, {}},
          {PELTRA_CMU0_BYPASS, "CMU0_RPCSBYPSS20", "CMU0_RPCSBYPSS020", DIE_OF::SOUND_TEXT, {}},
          // 200 is no row's number, though the name holds "RPCSBYPSS20" plainly written.
          {PELTRA_CMU1_BYPASS,
           "CMU1_RPCSBYPSS20",
           "CMU1_RPCSBYPSS0200",
           DIE_OF::TEXT_WITHOUT_LINE,
           {{PELTRA_INTERFACE_PATH, "Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit."},
            {PELTRA_HSSI_PATH, "Found unknown bit in PMA section: CMU1_RPCSBYPSS0200 mapped to CMU1_RPCSBYPSS0200"}}},
      });
}

const char* const HSSI_PATH = "db/fabgen3/fabgen3_hssi";  // the name scheme's
const char* const MOLTA_INTERFACE_PATH = "db/fabgen3/fabgen3_molta_hssi_interface";
const char* const MOLTA_HSSI_PATH = "db/fabgen3/fabgen3_molta_hssi";
const char* const MOLTA_CMU1_BYPASS = "H_CFF_PMA_6G 0 1 0 1 0 9517 CMU1_RPCSBYPSS20 L0";
const char* const MOLTA_CMU0_BYPASS = "H_CFF_PMA_6G 0 1 0 1 0 990000 CMU0_RPCSBYPSS20 L0";
// The count of the test-in settings that the fill-in finds set against the destinations
// recorded.
const char* const MOLTA_TESTIN_COUNT = "num_indexes*2 == (int)(num_not_set + m_hssi_clk2leim_map.size() )";

// A family's transceiver clock-mux lines of three destinations: each one's fast-mux line and
// one of its "RCLK" lines.
struct CLOCK_LINES {
  const char* pcs_fast;
  const char* pcs_rclk2;
  const char* pma_fast;
  const char* pma_rclk5;
  const char* cmu_fast;
  const char* cmu_rclk0;
};

// Their respellings (MOLTA's and SORVIK's alike): a fast-mux line files the destination's
// test-in record, which its "RCLK" lines find, however the channel's number is written; the
// quad's index text is looked up as written, so "L00" names no quad and its line finds no
// destination's record; channel 1 has no test-in record, so channel 0's setting stays unset,
// and the fill-in's count (`testin_count`, under the family's `hssi_path`) says so.
std::vector<SPELLING> clock_spellings(const CLOCK_LINES& l, const char* hssi_path, const char* testin_count) {
  return {
      {l.pcs_fast, "HSSI_QUADL0_PCS0_PLD_RX_CLK", "HSSI_QUADL0_PCS00_PLD_RX_CLK", DIE_OF::SOUND_TEXT, {}},
      {l.pcs_rclk2, "HSSI_QUADL0_PCS0_PLD_RX_CLK", "HSSI_QUADL0_PCS00_PLD_RX_CLK", DIE_OF::SOUND_TEXT, {}},
      {l.pma_fast, "HSSI_QUADL0_PMA0_RX_DET_CLK", "HSSI_QUADL0_PMA00_RX_DET_CLK", DIE_OF::SOUND_TEXT, {}},
      {l.pma_rclk5, "HSSI_QUADL0_PMA0_RX_DET_CLK", "HSSI_QUADL0_PMA000_RX_DET_CLK", DIE_OF::SOUND_TEXT, {}},
      {l.cmu_fast, "HSSI_QUADL0_CMU0_PLDCLK", "HSSI_QUADL0_CMU00_PLDCLK", DIE_OF::SOUND_TEXT, {}},
      {l.cmu_rclk0, "HSSI_QUADL0_CMU0_PLDCLK", "HSSI_QUADL0_CMU000_PLDCLK", DIE_OF::SOUND_TEXT, {}},
      {l.pcs_rclk2,
       "HSSI_QUADL0_PCS0_PLD_RX_CLK",
       "HSSI_QUADL00_PCS0_PLD_RX_CLK",
       DIE_OF::TEXT_WITHOUT_LINE,
       {{HSSI_PATH, "Unrecognized index found in the RBA: L00"}, {hssi_path, testin_count}}},
      {l.pcs_rclk2,
       "HSSI_QUADL0_PCS0_PLD_RX_CLK",
       "HSSI_QUADL0_PCS01_PLD_RX_CLK",
       DIE_OF::PLAIN_RESPELLING,
       {{hssi_path, testin_count}},
       "HSSI_QUADL0_PCS1_PLD_RX_CLK"},
  };
}

std::vector<SPELLING> joined(std::vector<SPELLING> first, const std::vector<SPELLING>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

TEST_F(SecondSpellingsTest, Molta) {
  const std::string text =
      example_lines::with_lines(example_lines::example_rba("molta_small"), {{MOLTA_CMU1_BYPASS, MOLTA_CMU0_BYPASS}});
  const CLOCK_LINES clocks = {"IH_CLKMUX 5 0 0 0 0 299000 HSSI_QUADL0_PCS0_PLD_RX_CLK HCLKMXIN0",
                              "IH_CLKMUX 5 0 0 0 0 299003 HSSI_QUADL0_PCS0_PLD_RX_CLK RCLK2",
                              "IH_CLKMUX 5 0 0 0 0 299014 HSSI_QUADL0_PMA0_RX_DET_CLK HCLKMXIN2",
                              "IH_CLKMUX 5 0 0 0 0 299020 HSSI_QUADL0_PMA0_RX_DET_CLK RCLK5",
                              "IH_CLKMUX 5 0 0 0 0 299035 HSSI_QUADL0_CMU0_PLDCLK HCLKMXIN5",
                              "IH_CLKMUX 5 0 0 0 0 299036 HSSI_QUADL0_CMU0_PLDCLK RCLK0"};
  run("molta_small", text,
      joined(
          {
              {MOLTA_CMU1_BYPASS, "CMU1_RPCSBYPSS20", "CMU1_RPCSBYPSS020", DIE_OF::SOUND_TEXT, {}},
              {MOLTA_CMU0_BYPASS, "CMU0_RPCSBYPSS20", "CMU0_RPCSBYPSS020", DIE_OF::SOUND_TEXT, {}},
              {MOLTA_CMU1_BYPASS,
               "CMU1_RPCSBYPSS20",
               "CMU1_RPCSBYPSS0200",
               DIE_OF::TEXT_WITHOUT_LINE,
               {{MOLTA_INTERFACE_PATH, "Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit."}}},
          },
          clock_spellings(clocks, MOLTA_HSSI_PATH, MOLTA_TESTIN_COUNT)));
}

const char* const SORVIK_HSSI_PATH = "db/fabgen3/fabgen3_sorvik_hssi";
const char* const SORVIK_TESTIN_COUNT = "num_indexes == (int)(num_not_set + m_hssi_clk2leim_map.size() )";

// The SORVIK example has no transceiver clock-mux lines: three destinations' lines (the
// fast-mux input, then RCLK0 to RCLK5), added after its clock-mux lines, read clean.
std::string sorvik_text_with_transceiver_clocks() {
  struct DESTINATION {
    const char* name;
    int fast_input;
  };
  const DESTINATION destinations[] = {
      {"HSSI_QUADL0_PCS0_PLD_RX_CLK", 0}, {"HSSI_QUADL0_PMA0_RX_DET_CLK", 1}, {"HSSI_QUADL0_CMU0_PLDCLK", 2}};
  std::string lines;
  int address = 990000;
  for (const DESTINATION& d : destinations)
    for (int k = -1; k < 6; ++k)
      lines += "IH_CLKMUX 5 0 0 0 0 " + std::to_string(address++) + " 0 " + d.name + " " +
               (k < 0 ? "HCLKMXIN" + std::to_string(d.fast_input) : "RCLK" + std::to_string(k)) + "\n";
  return example_lines::with_lines_after(example_lines::example_rba("sorvik_small"), "IH_CLKMUX ", lines, true);
}

TEST_F(SecondSpellingsTest, Sorvik) {
  const CLOCK_LINES clocks = {"IH_CLKMUX 5 0 0 0 0 990000 0 HSSI_QUADL0_PCS0_PLD_RX_CLK HCLKMXIN0",
                              "IH_CLKMUX 5 0 0 0 0 990003 0 HSSI_QUADL0_PCS0_PLD_RX_CLK RCLK2",
                              "IH_CLKMUX 5 0 0 0 0 990007 0 HSSI_QUADL0_PMA0_RX_DET_CLK HCLKMXIN1",
                              "IH_CLKMUX 5 0 0 0 0 990013 0 HSSI_QUADL0_PMA0_RX_DET_CLK RCLK5",
                              "IH_CLKMUX 5 0 0 0 0 990014 0 HSSI_QUADL0_CMU0_PLDCLK HCLKMXIN2",
                              "IH_CLKMUX 5 0 0 0 0 990015 0 HSSI_QUADL0_CMU0_PLDCLK RCLK0"};
  run("sorvik_small", sorvik_text_with_transceiver_clocks(),
      clock_spellings(clocks, SORVIK_HSSI_PATH, SORVIK_TESTIN_COUNT));
}

}  // namespace
