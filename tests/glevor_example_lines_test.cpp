// Lines of the bundled GLEVOR example (examples/glevor_small.{json,rba}) that show a rule of the
// transceiver readers, read with the rest of the example: a CSR bit of "H_CFF_PCS" that no
// translation row names, and the "HSSIIN" interface LEIM lines, whose CMU test-in entries
// belong to the LEIM's row and number whichever signal a line names.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "example_lines.h"
#include "fabgen_unified_base_export.h"
#include "test_support.h"

namespace {

using example_lines::places_of;
using example_lines::with_lines_after;

constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }
const char* const EXAMPLE = "glevor_small";
constexpr int kTestinLeim = 1360;  // the CMU test-in LEIM groups, block type 228
constexpr unsigned kTestinGroups = 32;
constexpr unsigned kSettings = 14;
constexpr int kFirstInterfaceRow = 2;  // device 297
constexpr int kUntranslatedCsrAddress = 61104;

std::vector<std::vector<std::string>> records(const std::string& text) {
  std::vector<std::vector<std::string>> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string w; words >> w;) tokens.push_back(w);
    if (!tokens.empty() && tokens[0][0] != '#') out.push_back(tokens);
  }
  return out;
}

class GlevorExampleLinesTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    ASSERT_TRUE(m_example.load(EXAMPLE)) << m_example.m_error;
    m_rba = example_lines::example_rba(EXAMPLE);
    ASSERT_FALSE(m_rba.empty());
  }
  void TearDown() override {
    m_example.reset();
    QUIET_HOST_TEST::TearDown();
  }
  // Builds the die of the device loaded (the example's, or an edit of it) and reads the RBA
  // text into it.
  void read(const std::string& rba) {
    m_example.build();
    ASSERT_NE(m_example.m_builder, nullptr);
    ASSERT_NE(m_example.m_die, nullptr);
    m_example.read_rba(rba);
  }
  ASMDB_DIE* die() const { return m_example.m_die.get(); }

  example_lines::EXAMPLE_READER m_example;
  std::string m_rba;
};

// The example keeps a CSR line whose name no "HSSI_DPRIO_RBA_MAP" row has: it is no bit of the
// device, so it sets nothing (no group entry, no default bit) and draws no report. Given a
// translation row, the same line sets the translated bit: only the missing row keeps it silent.
TEST_F(GlevorExampleLinesTest, UntranslatedCsrLineSetsNothingAndReportsNothing) {
  std::set<std::string> translated;
  std::map<int, std::string> untranslated;  // address -> CSR name
  for (const std::vector<std::string>& r : records(m_rba))
    if (r[0] == "HSSI_DPRIO_RBA_MAP" && r.size() >= 3) translated.insert(r[1]);
  for (const std::vector<std::string>& r : records(m_rba)) {
    if (r[0] != "H_CFF_PCS" || r.size() < 9) continue;
    const std::string& name = r[7];
    const bool csr = name.find("CSR_CHNL_IN") != std::string::npos || name.find("CSR_CENTRL_IN") != std::string::npos;
    if (csr && translated.count(name) == 0) untranslated[std::stoi(r[6])] = name;
  }
  ASSERT_EQ(untranslated, (std::map<int, std::string>{{kUntranslatedCsrAddress, "CSR_CHNL_IN_CH0_30"}}));

  read(m_rba);
  EXPECT_TRUE(report_texts().empty());
  EXPECT_TRUE(places_of(*die(), kUntranslatedCsrAddress).empty());
  const std::vector<int>& defaults = die()->get_default_bits();
  EXPECT_EQ(std::count(defaults.begin(), defaults.end(), kUntranslatedCsrAddress), 0);

  // With a row that translates the name to "RUP" (channel 0's bit of every channel of the quad,
  // as the example's CSR_CHNL_IN_CH0_24 row gives it), the line is placed.
  const std::string with_row = with_lines_after(m_rba, "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH0_24 RUP\n",
                                                "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH0_30 RUP\n");
  ASSERT_FALSE(with_row.empty());
  read(with_row);
  EXPECT_TRUE(report_texts().empty());
  EXPECT_FALSE(places_of(*die(), kUntranslatedCsrAddress).empty());
}

// A CMU test-in LEIM entry belongs to the line's row and "HSSIIN" number (and the setting the
// line's triple has), not to the signal the line names; the example's 14 or 15 signals of one
// number therefore all carry that LEIM's own address for each setting, so no line undoes
// another's: every test-in group keeps the one address its lines agree on, and every signal's
// lines give each of its settings once.
TEST_F(GlevorExampleLinesTest, HssiinLinesOfOneNumberAgreeOnTheirTestInEntries) {
  std::map<std::pair<unsigned, unsigned>, std::set<int>> testin;  // (group, setting) -> addresses
  std::map<std::pair<unsigned, unsigned>, unsigned> testin_lines;
  std::map<std::string, std::map<std::string, unsigned>> settings;  // signal -> triple -> setting
  std::map<std::string, unsigned> signal_lines;
  for (const std::vector<std::string>& r : records(m_rba)) {
    if (r[0] != "IH_LEIM_1" || r.size() < 15 || r[7].compare(0, 6, "HSSIIN") != 0) continue;
    const int row = std::stoi(r[2]);
    ASSERT_EQ(row, kFirstInterfaceRow) << r[6];
    ASSERT_EQ(std::stoi(r[3]), 0) << r[6];
    const unsigned number = static_cast<unsigned>(std::stoul(r[7].substr(6)));
    const std::string& signal = r[8];
    const std::string triple = r[9] + " " + r[11] + " " + r[13];
    std::map<std::string, unsigned>& of_signal = settings[signal];
    const unsigned setting = of_signal.emplace(triple, static_cast<unsigned>(of_signal.size())).first->second;
    const auto key = std::make_pair((row - kFirstInterfaceRow) * 32 + number, setting);
    testin[key].insert(std::stoi(r[6]));
    ++testin_lines[key];
    ++signal_lines[signal];
  }
  ASSERT_EQ(testin.size(), kTestinGroups * kSettings);
  for (const auto& entry : testin) {
    EXPECT_EQ(entry.second.size(), 1u) << "test-in group " << entry.first.first << " setting " << entry.first.second;
    EXPECT_GE(testin_lines[entry.first], 14u);  // the number's signals share the entry
  }
  for (const auto& signal : settings) {
    EXPECT_EQ(signal.second.size(), kSettings) << signal.first;
    EXPECT_EQ(signal_lines[signal.first], kSettings) << signal.first;  // each setting once
  }

  read(m_rba);
  EXPECT_TRUE(report_texts().empty());
  for (unsigned n = 0; n < kTestinGroups; ++n) {
    ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die(), GT(kTestinLeim), static_cast<int>(n), BT(228));
    ASSERT_NE(group, nullptr) << n;
    ASSERT_EQ(group->get_num_instances(), 1u);
    std::vector<int> expected;
    for (unsigned s = 0; s < kSettings; ++s) expected.push_back(*testin[{n, s}].begin());
    EXPECT_EQ(mux_values(group->get_mux(0, 0)), expected) << "test-in group " << n;
  }
}

// The reports of `after` that `before` lacks, and those of `before` that `after` lacks.
std::pair<std::vector<std::string>, std::vector<std::string>> report_difference(std::vector<std::string> before,
                                                                                std::vector<std::string> after) {
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  std::pair<std::vector<std::string>, std::vector<std::string>> out;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(out.first));
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(out.second));
  return out;
}

// An interface row has 32 CMU test-in groups. On the example's device edited to two rows of them
// (location 14 extent 8), "HSSIIN32" on row 2 and a clock line of "HSSI_CLKMUX32" there would be
// row 3's LEIM 0: each line gets one report and writes no test-in group, only its signal's own
// entry (which the example's lines of the same signal and triple, or target and source, hold:
// the later line's address wins there). On the example's own device (one row) the same report
// stands where the missing group's was.
TEST_F(GlevorExampleLinesTest, AnHssiinNumberPastItsRowsTestInGroupsWritesNoOtherRowsGroup) {
  const std::string leim_line =
      "IH_LEIM_1 0 2 0 2 0 210000 HSSIIN32 HSSI_QUADQ0_PCS0_A1A2_SIZE LAB_0 MXA0 LAB_1 MXA1 LAB_2 MXA2 0\n";
  const std::string clock_line = "IH_HSSI_CLKIN 0 2 0 2 0 210001 HSSI_CLKMUX32 HSSI_QUADQ0_PCS0_PLD_RX_CLK IOR0 0\n";
  std::string with_lines = m_rba;
  for (const auto& [after, line] :
       {std::pair<std::string, std::string>{"HSSI_AUXA0_CAL_CLK IOR5 0\n", clock_line},
        {"HSSIIN0 HSSI_QUADQ0_PCS0_A1A2_SIZE LAB_0 MXA0 LAB_1 MXA1 LAB_2 MXA2 0\n", leim_line}}) {
    with_lines = with_lines_after(with_lines, after, line);
    ASSERT_FALSE(with_lines.empty()) << after;
  }
  const std::string device_text = example_lines::example_json(EXAMPLE);
  const std::string one_row = "\"14\": { \"extent\": 7 }";
  ASSERT_NE(device_text.find(one_row), std::string::npos);
  for (const int extent : {8, 7}) {
    std::string text = device_text;
    text.replace(text.find(one_row), one_row.size(), "\"14\": { \"extent\": " + std::to_string(extent) + " }");
    ASSERT_TRUE(m_example.load_text(text, "glevor_small.json")) << m_example.m_error;

    read(m_rba);
    const std::vector<std::string> base_reports = report_texts();
    const std::map<std::string, int> base = example_lines::entries_of(*die());
    ASSERT_EQ(base.count("1360:" + std::to_string(32 * extent - 192 - 1) + ":228@0/0/0"), 1u) << extent;

    read(with_lines);
    const auto [added, lost] = report_difference(base_reports, report_texts());
    EXPECT_EQ(added, (std::vector<std::string>{"Unexpected HSSIIN index 32: HSSI_QUADQ0_PCS0_A1A2_SIZE",
                                               "Unexpected HSSI_CLKMUX index 32: HSSI_QUADQ0_PCS0_PLD_RX_CLK"}))
        << extent;
    EXPECT_TRUE(lost.empty()) << extent;
    for (const MSG_REPORT_RECORD& report : MSG_INTERNAL_ERROR::get_reports()) {
      if (report.text.compare(0, 11, "Unexpected ") != 0) continue;
      EXPECT_EQ(report.path, std::string("db/fabgen3/fabgen3_glevor_hssi_interface")) << report.text;
    }
    EXPECT_EQ(example_lines::changed_entries(base, example_lines::entries_of(*die())),
              (std::vector<std::string>{"1276:-1:217@0/0/1=199980->210001", "1284:-1:217@0/0/0=200000->210000"}))
        << extent;
  }
}

}  // namespace
