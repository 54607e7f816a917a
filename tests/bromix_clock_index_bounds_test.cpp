// Clock-buffer lines whose number counts past the GCLK buffers of their edge or past the four
// core inputs of their QCLK cluster, on the bundled BROMIX, SORVIK and MOLTA examples: the
// interface LEIM lines of both stages, in their "HCLKNETWK" and "VCLKNETWK" forms, and the
// "$CFF" enable-mode and invert lines. Each is reported with the clocks builder's path and
// writes nothing on the next edge's or cluster's buffer; the die is the example's die, but for
// the default bit an enable-mode line makes of its own address.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "example_lines.h"
#include "test_support.h"

namespace {

using example_lines::REPORT;

const char* const CLOCKS = "db/fabgen3/fabgen3_bromix_clocks";
const REPORT ILLEGAL_GCLK = {CLOCKS, "illegal GCLK location."};
const REPORT ILLEGAL_COREIN = {CLOCKS, "illegal QCLK location."};
const REPORT NO_GROUP = {CLOCKS, "arch_group != NULL"};

// No line of the examples has an address so high.
constexpr int NEW_ADDRESS = 990000;

// The examples share one clock layout: two GCLK buffers on each edge (left (0, 6), GCLKs 0-1;
// bottom (8, 0), 2-3; right (19, 6), 4-5; top (8, 11), 6-7) and a QCLK cluster of four core
// inputs at (0, 5), (5, 0), (19, 5) and (5, 11), clusters 0 to 3.
enum RUN { FIRST_STAGE, SECOND_STAGE, CLOCK_SPINE_CFF };

struct CASE {
  const char* what;
  RUN run;           // the added line is the last of that run
  std::string line;  // the line, its address left out (NEW_ADDRESS)
  std::vector<REPORT> reports;
  bool own_default;  // the line's address becomes a default bit
};

std::string with_address(const std::string& line) {
  // The address is the seventh field.
  std::size_t at = 0;
  for (int f = 0; f < 6; ++f) at = line.find(' ', at) + 1;
  return line.substr(0, at) + std::to_string(NEW_ADDRESS) + " " + line.substr(at);
}

// `text` with `line` put last in its run: after the last IO line of the stage, or just before
// the first OCT line of "$CFF" (the clock-spine lines come between the IO and the OCT lines).
std::string with_line(const std::string& text, RUN run, const std::string& line) {
  std::size_t at = std::string::npos;
  if (run == CLOCK_SPINE_CFF) {
    at = text.find("\nO_CFFOCT ");
  } else {
    const char* const h = run == FIRST_STAGE ? "\nIH_LEIM_1 " : "\nIH_LEIM_2 ";
    const char* const v = run == FIRST_STAGE ? "\nIV_LEIM_1 " : "\nIV_LEIM_2 ";
    const std::size_t last_h = text.rfind(h), last_v = text.rfind(v);
    at = last_h == std::string::npos ? last_v : last_v == std::string::npos ? last_h : std::max(last_h, last_v);
    if (at != std::string::npos) at = text.find('\n', at + 1);
  }
  EXPECT_NE(at, std::string::npos);
  if (at == std::string::npos) return std::string();
  return text.substr(0, at + 1) + line + "\n" + text.substr(at + 1);
}

class BromixClockIndexBoundsTest : public QUIET_HOST_TEST, public ::testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override {
    m_example.reset();
    QUIET_HOST_TEST::TearDown();
  }
  // The family's die of the example's device read from `rba`: its entries and its reports.
  std::map<std::string, int> die_of(const std::string& rba, std::vector<REPORT>* made, std::string* json) {
    EXPECT_TRUE(m_example.load(std::string(GetParam()) + "_small")) << m_example.m_error;
    if (!m_example.build()) {
      ADD_FAILURE() << "no die";
      return {};
    }
    m_example.read_rba(rba);
    *made = example_lines::reports();
    *json = m_example.die_json();
    return example_lines::entries_of(*m_example.m_die);
  }
  // The die's default bits, sorted; the other entries stay in `entries`.
  static std::vector<int> take_defaults(std::map<std::string, int>& entries) {
    std::vector<int> defaults;
    for (auto it = entries.begin(); it != entries.end();) {
      if (it->first.rfind("default#", 0) == 0) {
        defaults.push_back(it->second);
        it = entries.erase(it);
      } else {
        ++it;
      }
    }
    std::sort(defaults.begin(), defaults.end());
    return defaults;
  }
  void run(const std::vector<CASE>& cases) {
    const std::string text = example_lines::example_rba(std::string(GetParam()) + "_small");
    std::vector<REPORT> made;
    std::string example_json;
    std::map<std::string, int> example_entries = die_of(text, &made, &example_json);
    ASSERT_TRUE(made.empty());
    const std::vector<int> example_defaults = take_defaults(example_entries);
    for (const CASE& c : cases) {
      SCOPED_TRACE(c.what);
      const std::string rba = with_line(text, c.run, with_address(c.line));
      ASSERT_FALSE(rba.empty());
      std::string json;
      std::map<std::string, int> entries = die_of(rba, &made, &json);
      EXPECT_EQ(made, c.reports);
      std::vector<int> defaults = take_defaults(entries);
      // No group entry differs: the line wrote no other buffer's bit, and replaced none.
      EXPECT_EQ(example_lines::changed_entries(example_entries, entries), std::vector<std::string>{});
      std::vector<int> expected_defaults = example_defaults;
      if (c.own_default) expected_defaults.push_back(NEW_ADDRESS);
      std::sort(expected_defaults.begin(), expected_defaults.end());
      EXPECT_EQ(defaults, expected_defaults);
      if (!c.own_default) {
        EXPECT_TRUE(json == example_json);
      }
    }
  }

  example_lines::EXAMPLE_READER m_example;
};

TEST_P(BromixClockIndexBoundsTest, InterfaceLinesPastTheEdgesGclksOrTheClustersInputs) {
  // Each line's number would reach the next edge's GCLK (the right edge's z 2 is the top
  // edge's GCLK 6, the bottom edge's the right edge's GCLK 4) or the next cluster's input (a
  // cluster's input 4 is the next one's input 0), and it names the first triple of that
  // buffer's lines ("HIOR" or "VIO"), which it would take the setting and bit of.
  const std::string hior = " LAB0 NODE0 LAB1 NODE1 LAB2 NODE2 ";
  const std::string vio = " LAB16 NODE0 LAB17 NODE1 LAB18 NODE2 ";
  const std::vector<REPORT> gclk = {ILLEGAL_GCLK, NO_GROUP};
  const std::vector<REPORT> corein = {ILLEGAL_COREIN, NO_GROUP};
  run({
      {"right core input 2", FIRST_STAGE, "IH_LEIM_1 0 0 19 6 0 24" + vio + "HCLKNETWK_GCKDRV2 0", gclk, false},
      {"right enable out 2", FIRST_STAGE, "IH_LEIM_1 0 0 19 6 0 24" + vio + "HCLKNETWK_ENOUT_G2 0", gclk, false},
      {"right switch 0 select 2", FIRST_STAGE, "IH_LEIM_1 0 0 19 6 0 24" + vio + "HCLKNETWK_SWITCH_0_SELECT2 0", gclk,
       false},
      {"right switch 1 select 3", FIRST_STAGE, "IH_LEIM_1 0 0 19 6 0 24" + vio + "HCLKNETWK_SWITCH_1_SELECT3 0", gclk,
       false},
      {"bottom core signal 2", FIRST_STAGE, "IV_LEIM_1 0 0 8 0 0 8" + hior + "VCLKNETWK_G_CORE_SIGNAL2 0", gclk, false},
      {"bottom enable out 2", FIRST_STAGE, "IV_LEIM_1 0 0 8 0 0 8" + hior + "VCLKNETWK_ENOUT_G2 0", gclk, false},
      {"right cluster input 4", FIRST_STAGE, "IH_LEIM_1 0 0 19 5 0 88" + vio + "HCLKNETWK_QCKDRV4 0", corein, false},
      {"bottom cluster signal 4", FIRST_STAGE, "IV_LEIM_1 0 0 5 0 0 68" + hior + "VCLKNETWK_Q_CORE_SIGNAL4 0", corein,
       false},
      {"second stage, right core input 2", SECOND_STAGE, "IH_LEIM_2 0 0 19 6 0 24 NODE0 HCLKNETWK_GCKDRV2 0", gclk,
       false},
      {"second stage, bottom enable out 3", SECOND_STAGE, "IV_LEIM_2 0 0 8 0 0 8 NODE1 VCLKNETWK_ENOUT_G3 0", gclk,
       false},
      {"second stage, bottom cluster input 7", SECOND_STAGE, "IV_LEIM_2 0 0 5 0 0 68 NODE2 VCLKNETWK_QCKDRV7 0", corein,
       false},
  });
}

TEST_P(BromixClockIndexBoundsTest, ClockSpineCffLinesPastTheEdgesGclks) {
  // The enable mode's bit is a default bit of its own whatever its buffer; the invert number's
  // z is its offset in its range (the middle rows' 16-19 and the vertical rows' 24-27: z 2).
  run({
      {"enable mode 2", CLOCK_SPINE_CFF, "C_H_CLKMUX 0 0 19 6 0 A B CLKSEL1 CR_GENSEL2", {ILLEGAL_GCLK}, true},
      {"enable mode 3", CLOCK_SPINE_CFF, "C_H_CLKMUX 0 0 19 6 0 A B CLKSEL0 CR_GENSEL3", {ILLEGAL_GCLK}, true},
      {"middle row invert", CLOCK_SPINE_CFF, "C_NFH_CLKMUX 0 0 19 6 0 CR_PROG_INV18", {ILLEGAL_GCLK}, false},
      {"vertical row invert", CLOCK_SPINE_CFF, "C_NFV_CLKMUX 0 0 8 0 0 CR_PROG_INV26", {ILLEGAL_GCLK}, false},
  });
}

INSTANTIATE_TEST_SUITE_P(Examples, BromixClockIndexBoundsTest, ::testing::Values("bromix", "sorvik", "molta"));

}  // namespace
