// The GLEVOR IO "$CRAM" reader on the bundled example, read whole, with its device in
// logic-array-only mode. (The example with lines added is a case of the reader tests.)
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "asmdb_export.h"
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

}  // namespace
