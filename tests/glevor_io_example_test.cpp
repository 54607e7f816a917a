// The GLEVOR IO "$CRAM" reader on the bundled example, read whole, with its device in
// logic-array-only mode, and with lines for the clock buffers added.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "example_lines.h"
#include "fabgen3_glevor.h"
#include "fabgen_device.h"
#include "fabgen_rba_file.h"
#include "fabgen_unified_base_export.h"
#include "glevor_io_dies.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using S = std::vector<std::string>;
using glevor_io_dies::INTERFACE_FILE;
const char* const IO_PATH = "db/fabgen3/fabgen3_glevor_io";
const char* const INTERFACE_PATH = "db/fabgen3/fabgen3_glevor_hssi_interface";

// "type:index:block@instance/slot.setting" of every mux entry, "...@instance" of every DUMB bit
// that holds the value.
S hits(ASMDB_DIE* die, int value) {
  S out;
  for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* base = die->get_arch_group(g);
    const std::string key = std::to_string(base->get_type()) + ":" + std::to_string(base->get_index()) + ":" +
                            std::to_string(base->get_block_type()) + "@";
    if (ASMDB_ARCH_GROUP_DUMB* dumb = base->cast_to_dumb()) {
      for (unsigned i = 0; i < dumb->get_count(); ++i)
        if (dumb->get_bit_value(i) == value) out.push_back(key + std::to_string(i));
      continue;
    }
    ASMDB_ARCH_GROUP_STD* group = base->cast_to_std();
    if (group == nullptr) continue;
    for (unsigned i = 0; i < group->get_num_instances(); ++i)
      for (unsigned slot = 0; slot < group->get_num_mux_slots(); ++slot) {
        const std::vector<int> values = mux_values(group->get_mux(i, slot));
        for (unsigned b = 0; b < values.size(); ++b)
          if (values[b] == value)
            out.push_back(key + std::to_string(i) + "/" + std::to_string(slot) + "." + std::to_string(b));
      }
  }
  return out;
}

// "path: text" of the reports made under one of the paths.
S reports_under(const S& paths) {
  S out;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
    for (const std::string& path : paths)
      if (r.path == path) out.push_back(r.path + ": " + r.text);
  return out;
}

class GlevorIoExampleTest : public QUIET_HOST_TEST, protected glevor_io_dies::EXAMPLE_IO_DIE {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::remove(glevor_io_dies::INTERFACE_FILE);
  }
  void TearDown() override {
    tear_down();
    QUIET_HOST_TEST::TearDown();
  }
};

// Logic-array blocks alone, the example read through its "$CRAM" section: the IO reader still
// takes the example's IO and transceiver lines, but the interface groups were never built, so
// neither the interface lines nor the fill-ins after the passes write or report anything, and
// no line goes to "hssi_interface.txt". The control-block handler's own report of an input
// without its group stays, once per line of the control-block input.
TEST_F(GlevorIoExampleTest, LogicArrayOnlyLeavesTheInterfaceSilent) {
  run(true, "", true);
  const std::string no_group =
      "db/fabgen3/fabgen3_glevor_cb: func_name 'R1C33_ED_CLK' doesn't have an archgroup "
      "associated with it :-(";
  EXPECT_EQ(reports_under({IO_PATH, INTERFACE_PATH, "db/fabgen3/fabgen3_glevor_cb"}),
            (S{no_group, no_group, no_group}));
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 3u);
  EXPECT_EQ(m_die->get_num_arch_groups(), m_groups_built) << "the reading makes no group";
  EXPECT_TRUE(hits(m_die.get(), 200000).empty()) << "the first interface line writes nothing";
  EXPECT_FALSE(std::ifstream(INTERFACE_FILE).good());

  // The example as it is: its interface groups are built, read and filled in without a report.
  run(false);
  EXPECT_EQ(report_texts(), S{});
  EXPECT_FALSE(hits(m_die.get(), 200000).empty());
}

// Lines into a clock buffer reach the clocks builder through the IO reader, read with the rest
// of the example: an "IH_HSSI_CLKIN" line whose target holds "COREIN" and whose source holds
// "HSSIIN" sets the level-2 bit of that COREIN (which the fill-in would mark -5), one whose
// source is another stays the transceiver builder's; first and second-stage lines of a dynamic
// mux control and an output enable set their groups' muxes. Each case changes exactly these
// entries of the example's die, and nothing is reported.
TEST_F(GlevorIoExampleTest, ClockBufferLinesReachTheClocksBuilderThroughTheReader) {
  struct CASE {
    const char* what;
    std::vector<example_lines::ADDED_LINE> lines;
    S changed;
  };
  const char* const last_clkin = "IH_HSSI_CLKIN 0 2 0 2 0 199985 ";
  const char* const last_leim_1 = "IH_LEIM_1 0 0 0 1 0 72011 ";
  const char* const last_leim_2 = "IH_LEIM_2B 0 0 0 1 0 72035 ";
  const CASE cases[] = {
      {"transceiver clock into COREIN 1 of the left block",
       {{last_clkin, "IH_HSSI_CLKIN 0 0 0 1 0 199990 X R0C0_COREIN1 HSSIIN0 0"}},
       {"2333:1:74@0/2/0=-5->199990"}},
      {"a source of no interface LEIM is no clock line",
       {{last_clkin, "IH_HSSI_CLKIN 0 0 0 1 0 199990 X R0C0_COREIN1 IOR0 0"}},
       {}},
      {"dynamic mux control 3: mux 1 of the block, its second select",
       {{last_leim_1, "IH_LEIM_1 0 0 0 1 0 72012 A0 R0C0_DYN_CMXCTL3 LAB_18 MXA0 LAB_19 MXA1 LAB_20 MXA2 0"}},
       {"2334:3:74@0/0/0=-1->72012"}},
      {"output enable 1, both stages",
       {{last_leim_1, "IH_LEIM_1 0 0 0 1 0 72012 A0 R0C0_ENOUT1 LAB_18 MXA0 LAB_19 MXA1 LAB_20 MXA2 0"},
        {last_leim_2, "IH_LEIM_2A 0 0 0 1 0 72036 A0 R0C0_ENOUT1 MXA0 LEIM0 BUF MXA1 MXA_D INV 0"},
        {"IH_LEIM_2A 0 0 0 1 0 72036 ", "IH_LEIM_2B 0 0 0 1 0 72037 A0 R0C0_ENOUT1 MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0"}},
       {"2336:1:74@0/0/0=-1->72012", "2336:1:74@0/1/0=-1->72036", "2336:1:74@0/1/1=-1->72037"}},
  };
  example_lines::EXAMPLE_READER example;
  ASSERT_TRUE(example.load("glevor_small")) << example.m_error;
  const std::string rba = example_lines::example_rba("glevor_small");
  ASSERT_TRUE(example.read(rba));
  ASSERT_EQ(report_texts(), S{});
  const std::map<std::string, int> without = example_lines::entries_of(*example.m_die);
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string with = example_lines::with_lines(rba, c.lines);
    ASSERT_FALSE(with.empty());
    ASSERT_TRUE(example.read(with));
    EXPECT_EQ(report_texts(), S{});
    EXPECT_EQ(example_lines::changed_entries(without, example_lines::entries_of(*example.m_die)), c.changed);
  }
}

// The example's control-block lines (first stage, 2A and 2B of "R1C33_ED_CLK") with the tile's
// row or column written with a leading zero are the same lines: the same die, and no report.
TEST_F(GlevorIoExampleTest, ControlBlockLinesWithLeadingZerosInTheirTileAreTheSameLines) {
  example_lines::EXAMPLE_READER example;
  ASSERT_TRUE(example.load("glevor_small")) << example.m_error;
  const std::string rba = example_lines::example_rba("glevor_small");
  ASSERT_TRUE(example.read(rba));
  ASSERT_EQ(report_texts(), S{});
  const std::string die = example.die_json();
  const std::string name = " R1C33_ED_CLK ";
  for (const char* spelling : {" R01C33_ED_CLK ", " R1C033_ED_CLK ", " R001C0033_ED_CLK "}) {
    SCOPED_TRACE(spelling);
    std::string with = rba;
    unsigned lines = 0;
    for (std::size_t at = with.find(name); at != std::string::npos; at = with.find(name, at + 1), ++lines)
      with.replace(at, name.size(), spelling);
    ASSERT_EQ(lines, 3u);
    ASSERT_TRUE(example.read(with));
    EXPECT_EQ(report_texts(), S{});
    EXPECT_TRUE(example.die_json() == die) << "the die differs from the example's";
  }
}

}  // namespace
