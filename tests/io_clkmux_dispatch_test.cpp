// The IO clock-mux lines ("IH_CLKMUX", "IV_CLKMUX") of BROMIX, MOLTA and SORVIK reach the
// handler of their destination's kind through the whole reader: one line of each kind, added
// after its kind's lines of the bundled example (or after the example's last clock-mux line
// where it has none of the kind), writes its address on the entry that the kind's handler gives
// it (group, index, block, instance, slot and setting), and changes nothing else and reports
// nothing. The examples hold no DQS logic or leveling block: their lines are read on the small
// DQS die of tests/data/bromix_dqs_logic, as a BROMIX die and as a MOLTA die.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "example_lines.h"
#include "test_support.h"

namespace {

using example_lines::REPORTS;
using json = nlohmann::json;

// A line added after the first line that holds `after`, at address 990000 (no line of the
// examples or of the DQS die has one so high), and every change it makes to the die:
// entries as "type:index:block@instance/slot/setting=before->after", a default bit as
// "default=none->address".
struct CASE {
  const char* kind;
  const char* after;
  std::string line;
  std::vector<std::string> writes;
};

// One die read: its entries and its reports.
struct READ {
  std::map<std::string, int> entries;
  REPORTS reports;
};

// Where the second die differs from the first: the entries, and the default bits as a set (a
// default bit added in the middle of the list moves those after it).
std::vector<std::string> die_changes(const std::map<std::string, int>& before,
                                     const std::map<std::string, int>& after) {
  std::map<std::string, int> before_entries, after_entries;
  std::vector<int> before_defaults, after_defaults;
  for (const auto& [place, value] : before) {
    if (place.rfind("default#", 0) == 0)
      before_defaults.push_back(value);
    else
      before_entries[place] = value;
  }
  for (const auto& [place, value] : after) {
    if (place.rfind("default#", 0) == 0)
      after_defaults.push_back(value);
    else
      after_entries[place] = value;
  }
  std::vector<std::string> out = example_lines::changed_entries(before_entries, after_entries);
  std::sort(before_defaults.begin(), before_defaults.end());
  std::sort(after_defaults.begin(), after_defaults.end());
  std::vector<int> added, dropped;
  std::set_difference(after_defaults.begin(), after_defaults.end(), before_defaults.begin(), before_defaults.end(),
                      std::back_inserter(added));
  std::set_difference(before_defaults.begin(), before_defaults.end(), after_defaults.begin(), after_defaults.end(),
                      std::back_inserter(dropped));
  for (int bit : added) out.push_back("default=none->" + std::to_string(bit));
  for (int bit : dropped) out.push_back("default=" + std::to_string(bit) + "->none");
  return out;
}

// The text with each "990000" written as `address`.
std::string with_address(std::string text, const std::string& address) {
  for (std::size_t at = text.find("990000"); at != std::string::npos; at = text.find("990000", at + address.size()))
    text.replace(at, 6, address);
  return text;
}

class IoClkmuxDispatchTest : public QUIET_HOST_TEST {
 protected:
  void TearDown() override {
    m_reader.reset();
    QUIET_HOST_TEST::TearDown();
  }

  // The die of the device text read from `rba`, and the reports.
  READ read(const std::string& device_json, const std::string& file_name, const std::string& rba) {
    READ out;
    EXPECT_TRUE(m_reader.load_text(device_json, file_name)) << m_reader.m_error;
    EXPECT_TRUE(m_reader.build());
    if (m_reader.m_die == nullptr) return out;
    m_reader.read_rba(rba);
    out.reports = example_lines::reports();
    out.entries = example_lines::entries_of(*m_reader.m_die);
    return out;
  }

  // Each case's line read with the RBA text: the die differs from the die read without it by the
  // case's writes alone, and the reports are those of the text without it. The lines are read
  // together first, each with an address of its own; when they fail together, each is read
  // alone to name the line. A text that is not `sound` has reports of its own without the lines.
  void expect_writes(const std::string& device_json, const std::string& file_name, const std::string& rba,
                     const std::vector<CASE>& cases, bool sound = true) {
    const READ base = read(device_json, file_name, rba);
    if (sound) {
      ASSERT_EQ(base.reports, REPORTS());
    }
    std::vector<example_lines::ADDED_LINE> lines;
    std::vector<std::string> writes;
    for (std::size_t k = 0; k < cases.size(); ++k) {
      const std::string address = std::to_string(990000 + k);
      lines.push_back({cases[k].after, with_address(cases[k].line, address)});
      for (const std::string& w : cases[k].writes) writes.push_back(with_address(w, address));
    }
    const std::string batch_text = example_lines::with_lines(rba, lines);
    ASSERT_FALSE(batch_text.empty());
    const READ batch = read(device_json, file_name, batch_text);
    std::vector<std::string> changes = die_changes(base.entries, batch.entries);
    std::sort(changes.begin(), changes.end());
    std::sort(writes.begin(), writes.end());
    if (changes == writes && batch.reports == base.reports) return;
    ADD_FAILURE() << "the lines read together make other changes or reports than their writes";
    for (const CASE& c : cases) {
      SCOPED_TRACE(std::string(c.kind) + ": " + c.line);
      const std::string text = example_lines::with_lines(rba, {{c.after, c.line}});
      ASSERT_FALSE(text.empty());
      const READ with_line = read(device_json, file_name, text);
      EXPECT_EQ(die_changes(base.entries, with_line.entries), c.writes);
      EXPECT_EQ(with_line.reports, base.reports);
    }
  }

  void expect_example_writes(const std::string& example, const std::vector<CASE>& cases) {
    expect_writes(example_lines::example_json(example), example + ".json", example_lines::example_rba(example), cases);
  }

  example_lines::EXAMPLE_READER m_reader;
};

// The kinds of the BROMIX reader that the BROMIX and MOLTA examples hold blocks of. The line of a
// kind the example has no line of follows the last IO register clock of its row kind.
std::vector<CASE> bromix_reader_cases() {
  return {
      // IO register clocks: setting 0 is the clock-mux input's, a clock line's is its number + 1.
      {"RHIOREG",
       "60151 RHIOREGIO2LCLKIN0",
       "IH_CLKMUX 1 0 0 0 0 990000 RHIOREGIO2LCLKIN0 RCLK2",
       {"259:-1:4@0/0/3=-1->990000"}},
      {"DHIOREG",
       "60167 RHIOREGIO2LCLKOUT00",
       "IH_CLKMUX 1 0 0 0 0 990000 DHIOREGIO2LCLKOUT00 RCLK3",
       {"260:0:4@0/0/4=-1->990000"}},
      {"VIOREG",
       "61071 VIOREGIO4TCLKIN3",
       "IV_CLKMUX 2 0 0 0 0 990000 VIOREGIO4TCLKIN3 VIOCLK4",
       {"259:-1:5@0/0/5=-1->990000"}},
      // PLL feedback: the PLL's instance, the source's number itself.
      {"LRPLL",
       "60975 RHIOREGP0LCLKOUT11",
       "IH_CLKMUX 1 0 0 0 0 990000 LRPLLR6C1FB RCLK3",
       {"2315:-1:42@0/0/3=-1->990000"}},
      {"TBPLL",
       "61303 VIOREGIO4BCLKOUT11",
       "IV_CLKMUX 2 0 0 0 0 990000 TBPLLR23C11FB VIOCLK5",
       {"2315:-1:44@0/0/5=-1->990000"}},
      // The transmitter clock select of the DPA's channel (no IO cell stands at its place). The
      // copy's clock-mux node is recorded at another RBA place: a node at one place feeds two
      // blocks at most.
      {"DPA",
       "90001 DPA_R8C19_IOREG_DPA1",
       "IH_CLKMUX 12 4 0 3 0 990000 DPA_R8C19_IOREG_DPA1 HCLKMXIN1",
       {"2013:9:61@0/2/0=90001->990000"}},
      // The configuration block's clock-mux input is a default bit.
      {"CTRLBLK",
       "40002 CTRLBLK_SPI_DCLKO",
       "IH_CLKMUX 0 0 0 3 0 990000 CTRLBLK_RU_CLK HCLKMXIN0",
       {"default=none->990000"}},
      {"OCT", "40009 OCT_CLKUSR", "IH_CLKMUX 0 0 0 3 0 990000 OCT_CLKUSR RCLK0", {"1032:-1:99@0/0/1=40004->990000"}},
  };
}

TEST_F(IoClkmuxDispatchTest, BromixExampleLinesReachTheHandlerOfTheirKind) {
  expect_example_writes("bromix_small", bromix_reader_cases());
}

// MOLTA reads its IO rows with the BROMIX reader, which also hands its transceiver lines on.
TEST_F(IoClkmuxDispatchTest, MoltaExampleLinesReachTheHandlerOfTheirKind) {
  std::vector<CASE> cases = bromix_reader_cases();
  // The interface row's bit, and the test-in setting of the destination's CMU test-in record.
  cases.push_back({"HSS",
                   "299006 HSSI_QUADL0_PCS0_PLD_RX_CLK",
                   "IH_CLKMUX 5 0 0 0 0 990000 HSSI_QUADL0_PCS0_PLD_RX_CLK RCLK2",
                   {"1276:-1:217@0/0/3=299003->990000", "1361:29:228@0/0/3=299003->990000"}});
  // A tied fast input of no destination: the test-in LEIM it feeds.
  cases.push_back({"NA and a tied fast input",
                   "299100 NA HCLKMXIN10",
                   "IH_CLKMUX 5 1 1 0 0 990000 NA HCLKMXIN8",
                   {"1360:77:228@1/2/0=299098->990000"}});
  expect_example_writes("molta_small", cases);
}

// SORVIK's own reader: a number before the two names, no "DHIOREG", "TBPLL", leveling or DQS
// logic destination; its IO register clocks of DQS pads also reach the post-amble clock mux, and
// its configuration block and OCT take the clocks of vertical rows.
TEST_F(IoClkmuxDispatchTest, SorvikExampleLinesReachTheHandlerOfTheirKind) {
  expect_example_writes("sorvik_small",
                        {
                            {"RHIOREG",
                             "30105 0 RHIOREGIO2LCLKIN0",
                             "IH_CLKMUX 1 0 0 0 0 990000 0 RHIOREGIO2LCLKIN0 RCLK2",
                             {"259:-1:4@0/0/3=-1->990000"}},
                            {"RHIOREG of a DQS pad",
                             "30790 0 RHIOREGDQS_L3CLKIN1",
                             "IH_CLKMUX 1 5 0 0 0 990000 0 RHIOREGDQS_L3CLKIN1 RCLK2",
                             {"259:-1:4@5/0/3=-1->990000", "438:-1:52@0/0/3=-1->990000"}},
                            {"VIOREG",
                             "30899 0 VIOREGIO4TCLKIN2",
                             "IV_CLKMUX 2 0 0 0 0 990000 0 VIOREGIO4TCLKIN2 VIOCLK4",
                             {"259:-1:5@0/0/5=-1->990000"}},
                            {"VIOREG of a DQS pad",
                             "31315 0 VIOREGDQS_T4CLKOUT1",
                             "IV_CLKMUX 2 4 0 0 0 990000 0 VIOREGDQS_T4CLKIN1 VIOCLK3",
                             {"259:-1:5@4/0/4=-1->990000", "438:-1:53@0/0/4=-1->990000"}},
                            // A horizontal row's feedback marks the three inputs it never uses.
                            {"LRPLLPLL",
                             "90001 0 DPA_R8C19_IOREG_DPA1",
                             "IH_CLKMUX 1 0 0 0 0 990000 0 LRPLLPLLR6C1FB RCLK3",
                             {"2315:-1:42@0/0/3=-1->990000", "2315:-1:42@0/0/6=-1->-3", "2315:-1:42@0/0/7=-1->-3",
                              "2315:-1:42@0/0/8=-1->-3"}},
                            {"LRPLLPLL of a vertical row",
                             "90001 0 DPA_R8C19_IOREG_DPA1",
                             "IV_CLKMUX 2 0 0 0 0 990000 0 LRPLLPLLR6C1FB VIOCLK4",
                             {"2315:-1:42@0/0/4=-1->990000"}},
                            // The IO cell at the DPA's place and the transmitter clock select of its channel.
                            {"DPA",
                             "90001 0 DPA_R8C19_IOREG_DPA1",
                             "IH_CLKMUX 12 4 0 3 0 990000 0 DPA_R8C19_IOREG_DPA1 HCLKMXIN1",
                             {"2013:9:61@0/2/0=90001->990000", "260:-1:4@5/0/0=90001->990000"}},
                            {"CTRLBLK",
                             "90001 0 DPA_R8C19_IOREG_DPA1",
                             "IV_CLKMUX 0 0 0 3 0 990000 0 CTRLBLK_RU_CLK VCLKMXIN0",
                             {"default=none->990000"}},
                            {"OCT",
                             "90001 0 DPA_R8C19_IOREG_DPA1",
                             "IV_CLKMUX 0 0 0 3 0 990000 0 OCTCLKUSR VIOCLKR2",
                             {"1032:-1:99@0/0/3=-1->990000"}},
                            {"HSSI",
                             "90001 0 DPA_R8C19_IOREG_DPA1",
                             "IH_CLKMUX 0 0 1 0 0 990000 0 HSSI_QUADL0_PCS0_PLD_RX_CLK RCLK2",
                             {"1276:-1:217@0/0/3=-1->990000"}},
                        });
}

// DQS logic and leveling lines on the DQS die, whose other blocks are those of an earlier example
// and read with reports of their own: the added line adds none. A leveling name that holds "DQS"
// is a leveling line.
TEST_F(IoClkmuxDispatchTest, DqsLogicAndLevelingLinesOfBromixAndMoltaReachTheirHandlers) {
  const std::string dir = std::string(FABGEN_TEST_DATA_DIR) + "/bromix_dqs_logic/";
  const std::string bromix_json = read_file(dir + "bromix_dqs_logic.json");
  const std::string rba = read_file(dir + "bromix_dqs_logic.rba");
  json molta = json::parse(bromix_json);
  molta["family"] = 7;
  const std::vector<CASE> cases = {
      {"DQS",
       "20002 DQS1R7C19_IOEHR_RSC_CLK",
       "IH_CLKMUX 0 40 0 4 0 990000 DQS1R7C19_IOEHR_RSC_CLK HCLK4",
       {"330:-1:52@0/0/5=-1->990000"}},
      {"DQS of a vertical row",
       "20708 DQS2R11C12_CORE_CLK",
       "IV_CLKMUX 70 0 7 0 0 990000 DQS2R11C12_CORE_CLK VCLK7",
       {"332:-1:53@0/0/8=-1->990000"}},
      {"RWLVLR",
       "20871 RWLVLR_RSC_CLK1A",
       "IH_CLKMUX 10 60 1 6 0 990000 RWLVLR_RSC_CLK1A HCLK4",
       {"333:-1:55@0/0/5=-1->990000"}},
      {"RWLVLR of a vertical row",
       "20926 RWLVLR_DQS_CLK3C",
       "IV_CLKMUX 80 10 8 1 0 990000 RWLVLR_DQS_CLK3C VCLK8",
       {"335:-1:56@0/0/9=-1->990000"}},
  };
  {
    SCOPED_TRACE("BROMIX");
    expect_writes(bromix_json, "bromix_dqs_logic.json", rba, cases, false);
    ASSERT_NE(m_reader.m_builder, nullptr);
    EXPECT_NE(m_reader.m_builder->cast_to_bromix_unified_builder(), nullptr);
  }
  {
    SCOPED_TRACE("MOLTA");
    expect_writes(molta.dump(), "bromix_dqs_logic.json", rba, cases, false);
    ASSERT_NE(m_reader.m_builder, nullptr);
    EXPECT_NE(m_reader.m_builder->cast_to_molta_unified_builder(), nullptr);
  }
}

}  // namespace
