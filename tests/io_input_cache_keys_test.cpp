// First-stage interface lines of the BROMIX, SORVIK and MOLTA IO readers whose name is read as
// an input however it is written, on the bundled examples with the line added after the last
// line of its kind: a name with text after the input's name ("LRPLLR6C1CLKEN1_NOSUCH1",
// "CTRLBLK_RU_CLK_NOSUCH", "DPA_R8C19_IOREG_DPA7_NOSUCH7", "OCTNCLRUSR_NOSUCH"), with a
// number written with a leading zero, with another row of the same DPA block ("R9C19" of the
// block at R8C19), or an IO register name with the other kind prefix ("DHIOREG" for "RHIOREG")
// or by the pad's other name ("CLK0N" for "P0B0L"), as a destination or as a clock-mux node's
// port, and a DPA input reached through the clock-mux node that drives it, numbers its triple
// among the input's lines (PLL inputs, control-block and bandgap inputs, DPA register inputs
// and the IO cells the DPA lines reach, the OCT clear input, IO cell inputs). The line written
// plainly, a copy of the input's last line with an address of its own, lands on the input's
// own setting; the line spelt otherwise gives its die and its reports: none, where a line
// numbered in a fresh cache took setting 0, another line's, and the PLL and control-block
// fill-ins reported their count of caches.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "example_lines.h"
#include "hssi_interface_example.h"

namespace {

using example_lines::REPORTS;
using hssi_interface_example::READ;

struct CASE {
  const char* what;
  // The line up to its name (prefix, place, address, LEIM number, LAB lines and nodes); the
  // line is added after the last line of its prefix.
  const char* head;
  const char* plain;
  std::vector<const char*> spellings;
  std::vector<std::string> changes;  // of the example's die by the line written plainly
  bool pad_at_dpa_place = false;     // read on the device copy with an IO pad there
  // A clock-mux node's port: `head` is then the clock-mux line up to its destination, the
  // name, and `node` its source; `node_line` the first-stage line that names the node at the
  // clock-mux line's place, added after the last line of its prefix.
  const char* node = nullptr;
  const char* node_line = nullptr;
  // Where the router reports the other spellings' clock-mux line and writes nothing for it:
  // what their die lacks of the plain one's (that line's own bits) and the reports they add.
  std::vector<std::string> spelt_changes = {};
  example_lines::REPORTS spelt_reports = {};
};

// The BROMIX or MOLTA example's device with an IO pad at the DPA lines' place (0, 3) and the Z
// of their IO cell input 1 (31): the DPA lines reach an IO cell there too, as the SORVIK
// example's do.
std::string with_pad_at_the_dpa_place(const std::string& device_json) {
  nlohmann::json device = nlohmann::json::parse(device_json);
  device["elements"]["602"]["instances"].push_back({{"gid", 5050}, {"x", 0}, {"y", 3}, {"z", 31}});
  device["pads"].push_back(
      {{"gid", 5050}, {"bool", {{"8", true}, {"3", true}}}, {"string", {{"1", "K9"}, {"5", "IO2C0L"}, {"7", "A0"}}}});
  return device.dump();
}

class IoInputCacheKeysTest : public hssi_interface_example::EXAMPLE_TEST {
 protected:
  // Each case's line written plainly changes the example's die at its input's own entries and
  // reads without a report; each other spelling of its name gives that die and those reports.
  void run(const std::string& family, const std::vector<CASE>& cases) {
    const std::string example = family + "_small";
    for (const CASE& c : cases) {
      SCOPED_TRACE(family + ": " + c.what);
      ASSERT_TRUE(load(example));
      const std::string text = m_text;
      READ before = m_base;
      if (c.pad_at_dpa_place) {
        // The copy's own reports (its pad's cell has holes the fill-in counts) come first.
        m_loaded.clear();
        ASSERT_TRUE(
            m_example.load_text(with_pad_at_the_dpa_place(example_lines::example_json(example)), example + ".json"))
            << m_example.m_error;
        before = read(text);
      }
      const auto prefix_of = [](const std::string& line) { return line.substr(0, line.find(' ') + 1); };
      const auto with_name = [&](const std::string& name) {
        std::vector<example_lines::ADDED_LINE> lines = {
            {prefix_of(c.head), std::string(c.head) + " " + name + " " + (c.node != nullptr ? c.node : "0")}};
        if (c.node_line != nullptr) lines.push_back({prefix_of(c.node_line), c.node_line});
        const std::string edited = example_lines::with_lines(text, lines, true);
        EXPECT_FALSE(edited.empty());
        return read(edited);
      };
      const READ plain = with_name(c.plain);
      EXPECT_EQ(example_lines::changed_entries(before.entries, plain.entries), c.changes);
      EXPECT_EQ(plain.reports, before.reports);
      for (const char* spelling : c.spellings) {
        SCOPED_TRACE(spelling);
        const READ spelt = with_name(spelling);
        if (c.spelt_reports.empty()) {
          EXPECT_TRUE(spelt.die == plain.die)
              << ::testing::PrintToString(example_lines::changed_entries(plain.entries, spelt.entries));
          EXPECT_EQ(spelt.reports, plain.reports);
          continue;
        }
        EXPECT_EQ(example_lines::changed_entries(plain.entries, spelt.entries), c.spelt_changes);
        example_lines::REPORTS reports = plain.reports;
        reports.insert(reports.end(), c.spelt_reports.begin(), c.spelt_reports.end());
        EXPECT_EQ(example_lines::sorted(spelt.reports), example_lines::sorted(reports));
      }
      if (c.pad_at_dpa_place) m_loaded.clear();
    }
  }
};

TEST_F(IoInputCacheKeysTest, BromixLinesReadAsAnInputTakeTheInputsSettings) {
  run("bromix", {
                    {"a PLL input with a bus bit",
                     "IH_LEIM_1 0 0 0 0 0 999990 50 LAB_33 MXA0 LAB_34 MXA1 LAB_35 MXA2",
                     "LRPLLR6C1CLKEN1",
                     {"LRPLLR6C1CLKEN1_NOSUCH1", "LRPLLR06C1CLKEN01"},
                     {"2311:1:42@0/0/11=61473->999990"}},
                    {"a PLL input without one",
                     "IH_LEIM_1 0 0 0 0 0 999991 40 LAB_33 MXA0 LAB_34 MXA1 LAB_35 MXA2",
                     "LRPLLR6C1PFDEN",
                     {"LRPLLR6C1PFDEN_NOSUCH"},
                     {"746:-1:42@0/0/11=61323->999991"}},
                    {"an input of the general PLL",
                     "IV_LEIM_1 0 0 0 0 0 999992 5 LAB_21 MXA0 LAB_22 MXA1 LAB_23 MXA2",
                     "TBPLLR23C11CLKEN5",
                     {"TBPLLR23C11CLKEN5_NOSUCH5", "TBPLLR23C11CLKEN05"},
                     {"2311:5:44@0/0/7=61698->999992"}},
                    {"a control-block input",
                     "IH_LEIM_1 0 0 0 3 0 999993 0 LAB_LINE33 NODE0 LAB_LINE34 NODE1 LAB_LINE35 NODE2",
                     "CTRLBLK_RU_CLK",
                     {"CTRLBLK_RU_CLK_NOSUCH"},
                     {"552:-1:13@0/0/11=40141->999993"}},
                    {"a bandgap data input",
                     "IH_LEIM_1 0 0 0 3 0 999994 0 LAB_LINE33 NODE0 LAB_LINE34 NODE1 LAB_LINE35 NODE2",
                     "VOLTREGR2000C0BGI_DIN",
                     {"VOLTREGR2000C0BGI_DIN_NOSUCH0"},
                     {"535:-1:11@0/0/11=40213->999994"}},
                    {"a bandgap clock input",
                     "IH_LEIM_1 0 0 0 3 0 999995 0 LAB_LINE33 NODE0 LAB_LINE34 NODE1 LAB_LINE35 NODE2",
                     "BGEN_CTRL_CMNR2000C0BGI_CLK",
                     {"BGEN_CTRL_CMNR2000C0BGI_CLK_NOSUCH0"},
                     {"534:-1:11@0/0/11=40189->999995"}},
                    {"a DPA register input",
                     "IH_LEIM_1 0 0 0 3 0 999996 128 LAB33 NODE0 LAB34 NODE1 LAB35 NODE2",
                     "DPA_R8C19_IOREG_DPA7",
                     {"DPA_R8C19_IOREG_DPA7_NOSUCH7", "DPA_R08C19_IOREG_DPA07", "DPA_R9C19_IOREG_DPA7"},
                     {"2381:-1:77@0/0/11=101707->999996"}},
                    {"a DPA register input and the IO cell it reaches",
                     "IH_LEIM_1 0 0 0 3 0 999997 113 LAB33 NODE0 LAB34 NODE1 LAB35 NODE2",
                     "DPA_R8C19_IOREG_DPA13",
                     {"DPA_R8C19_IOREG_DPA13_NOSUCH13", "DPA_R08C19_IOREG_DPA013"},
                     {"2013:1:61@0/0/11=101482->999997", "248:1:4@3/0/11=101482->999997"},
                     true},
                    {"an IO cell input",
                     "IH_LEIM_1 0 0 0 0 0 999002 55 LAB_33 MXA0 LAB_34 MXA1 LAB_35 MXA2",
                     "RHIOREGP0LNIOD3OUT1",
                     {"DHIOREGP0LNIOD3OUT1", "RHIOREGCLK0NIOD3OUT1", "RHIOREGCLK0NIOD3OUT3"},
                     {"248:3:60@0/0/11=60849->999002"}},
                    {"a clock-mux node's IO register port",
                     "IH_CLKMUX 1 4 0 0 0 999003",
                     "RHIOREGP0LCLKOUT11",
                     {"DHIOREGP0LCLKOUT11", "RHIOREGCLK0CLKOUT11"},
                     {"258:1:60@0/0/11=60987->999004", "260:1:60@0/0/4=-1->999003"},
                     false,
                     "HCLKMX3",
                     "IH_LEIM_1 1 4 0 0 0 999004 0 LAB_33 MXA0 LAB_34 MXA1 LAB_35 MXA2 HCLKMX3 0"},
                });
}

TEST_F(IoInputCacheKeysTest, SorvikLinesReadAsAnInputTakeTheInputsSettings) {
  run("sorvik", {
                    {"a PLL input with a bus bit",
                     "IH_LEIM_1 0 0 9 9 0 999990 0 LAB33 MXA0 LAB34 MXA1 LAB35 MXA2",
                     "LRPLLR6C1CLKEN0",
                     {"LRPLLR6C1CLKEN0_NOSUCH0", "LRPLLR6C1CLKEN00"},
                     {"2311:0:42@0/0/11=31473->999990"}},
                    {"a counter-select bit",
                     "IH_LEIM_1 0 0 9 9 0 999991 0 LAB33 MXA0 LAB34 MXA1 LAB35 MXA2",
                     "LRPLLR6C1CNT_SEL2",
                     {"LRPLLR6C1CNT_SEL2_NOSUCH2", "LRPLLR06C1CNT_SEL02"},
                     {"757:2:42@0/0/11=31518->999991"}},
                    {"a control-block input",
                     "IH_LEIM_1 0 0 0 3 0 999992 7 LAB21 NODE0 LAB22 NODE1 LAB23 NODE2",
                     "CTRLBLK_RU_CLK",
                     {"CTRLBLK_RU_CLK_NOSUCH"},
                     {"552:-1:13@0/0/7=200084->999992"}},
                    {"the oscillator's input",
                     "IH_LEIM_1 0 0 0 3 0 999993 13 LAB21 NODE0 LAB22 NODE1 LAB23 NODE2",
                     "CTRLBLK_OSC_EN",
                     {"CTRLBLK_OSC_EN_NOSUCH"},
                     {"564:-1:7@0/0/7=200150->999993"}},
                    {"a DPA register input and the IO cell it reaches",
                     "IH_LEIM_1 0 0 0 3 0 999994 121 LAB33 NODE0 LAB34 NODE1 LAB35 NODE2",
                     "DPA_R8C19_IOREG_DPA1",
                     {"DPA_R8C19_IOREG_DPA1_NOSUCH1", "DPA_R8C19_IOREG_DPA01", "DPA_R9C19_IOREG_DPA1"},
                     {"2013:9:61@0/0/11=101602->999994", "258:-1:4@5/0/11=101602->999994"}},
                    {"the OCT clear input",
                     "IH_LEIM_1 0 0 19 6 0 999995 29 LAB21 NODE0 LAB22 NODE1 LAB23 NODE2",
                     "OCTNCLRUSR",
                     {"OCTNCLRUSR_NOSUCH"},
                     {"1028:-1:99@1/0/7=200326->999995"}},
                    {"an IO cell input",
                     "IH_LEIM_1 0 0 9 9 0 999996 0 LAB33 MXA0 LAB34 MXA1 LAB35 MXA2",
                     "RHIOREGIO2LNIOD0OUT1",
                     {"DHIOREGIO2LNIOD0OUT1"},
                     {"248:0:4@1/0/11=30148->999996"}},
                    // The clock-mux lines take "RHIOREG" alone: a "DHIOREG" line is reported
                    // and sets no fast-mux bit, but its port is kept for the node's lines.
                    {"a clock-mux node's IO register port",
                     "IH_CLKMUX 1 10 0 0 0 999997 0",
                     "RHIOREGIO2LCLKOUT0",
                     {"DHIOREGIO2LCLKOUT0"},
                     {"258:-1:4@0/0/11=30133->999998", "260:-1:4@0/0/4=-1->999997"},
                     false,
                     "HCLKMX3",
                     "IH_LEIM_1 1 10 9 9 0 999998 0 LAB33 MXA0 LAB34 MXA1 LAB35 MXA2 HCLKMX3 0",
                     {"260:-1:4@0/0/4=999997->-1"},
                     {{"db/fabgen3/fabgen3_sorvik_io", "Unsupported CLK Destination"}}},
                    // The node's first-stage line reaches the DPA input and the IO cell it
                    // names twice, both at the input's own settings.
                    {"a clock-mux node's DPA driver, given as the node's second",
                     "IH_CLKMUX 0 0 0 3 0 999990 0",
                     "DPA_R8C19_IOREG_DPA1",
                     {},
                     {"2013:9:61@0/0/11=101602->999989", "2013:9:61@0/2/0=90001->999990",
                      "258:-1:4@5/0/11=101602->999989", "260:-1:4@5/0/0=90001->999990"},
                     false,
                     "HCLKMXIN1",
                     "IH_LEIM_1 0 0 0 3 0 999989 121 LAB33 NODE0 LAB34 NODE1 LAB35 NODE2 HCLKMXIN1 0"},
                });
}

TEST_F(IoInputCacheKeysTest, MoltaLinesReadAsAnInputTakeTheInputsSettings) {
  run("molta", {
                   {"a PLL input with a bus bit",
                    "IH_LEIM_1 0 0 0 0 0 999990 50 LAB_33 MXA0 LAB_34 MXA1 LAB_35 MXA2",
                    "LRPLLR6C1CLKEN1",
                    {"LRPLLR6C1CLKEN1_NOSUCH1", "LRPLLR6C01CLKEN1"},
                    {"2311:1:42@0/0/11=61473->999990"}},
                   {"a control-block input",
                    "IH_LEIM_1 0 0 0 3 0 999991 0 LAB_LINE33 NODE0 LAB_LINE34 NODE1 LAB_LINE35 NODE2",
                    "CTRLBLK_RU_CLK",
                    {"CTRLBLK_RU_CLK_NOSUCH"},
                    {"552:-1:13@0/0/11=40141->999991"}},
                   {"a bandgap data input",
                    "IH_LEIM_1 0 0 0 3 0 999992 0 LAB_LINE33 NODE0 LAB_LINE34 NODE1 LAB_LINE35 NODE2",
                    "VOLTREGR2000C0BGI_DIN",
                    {"VOLTREGR2000C0BGI_DIN_NOSUCH0"},
                    {"535:-1:11@0/0/11=40213->999992"}},
                   {"a DPA register input",
                    "IH_LEIM_1 0 0 0 3 0 999993 128 LAB33 NODE0 LAB34 NODE1 LAB35 NODE2",
                    "DPA_R8C19_IOREG_DPA7",
                    {"DPA_R8C19_IOREG_DPA7_NOSUCH7", "DPA_R9C19_IOREG_DPA7"},
                    {"2381:-1:77@0/0/11=101707->999993"}},
                   {"a DPA register input and the IO cell it reaches",
                    "IH_LEIM_1 0 0 0 3 0 999994 113 LAB33 NODE0 LAB34 NODE1 LAB35 NODE2",
                    "DPA_R8C19_IOREG_DPA13",
                    {"DPA_R8C19_IOREG_DPA13_NOSUCH13"},
                    {"2013:1:61@0/0/11=101482->999994", "248:1:4@3/0/11=101482->999994"},
                    true},
                   {"an IO cell input",
                    "IH_LEIM_1 0 0 0 0 0 999995 55 LAB_33 MXA0 LAB_34 MXA1 LAB_35 MXA2",
                    "RHIOREGP0LNIOD3OUT1",
                    {"DHIOREGP0LNIOD3OUT1", "RHIOREGCLK0NIOD3OUT1"},
                    {"248:3:60@0/0/11=60849->999995"}},
                   {"a clock-mux node's IO register port",
                    "IH_CLKMUX 1 4 0 0 0 999996",
                    "RHIOREGP0LCLKOUT11",
                    {"DHIOREGP0LCLKOUT11", "RHIOREGCLK0CLKOUT11"},
                    {"258:1:60@0/0/11=60987->999997", "260:1:60@0/0/4=-1->999996"},
                    false,
                    "HCLKMX3",
                    "IH_LEIM_1 1 4 0 0 0 999997 0 LAB_33 MXA0 LAB_34 MXA1 LAB_35 MXA2 HCLKMX3 0"},
               });
}

}  // namespace
