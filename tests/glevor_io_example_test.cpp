// The GLEVOR IO "$CRAM" reader on the bundled example, read whole, with a few lines added to
// its first-stage IO lines or with its device in logic-array-only mode.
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
#include "msg_export.h"
#include "test_support.h"

namespace {

using S = std::vector<std::string>;
const std::string EXAMPLE_DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/glevor_small.json";
const std::string EXAMPLE_RBA = std::string(FABGEN_EXAMPLES_DIR) + "/glevor_small.rba";
const char* const INTERFACE_FILE = "hssi_interface.txt";
const char* const IO_PATH = "db/fabgen3/fabgen3_glevor_io";
const char* const INTERFACE_PATH = "db/fabgen3/fabgen3_glevor_hssi_interface";
// The example's last first-stage IO line before its transceiver interface lines.
const char* const LAST_IO_LEIM_1 = "IH_LEIM_1 0 0 0 1 0 72011 ";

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

class GlevorIoExampleTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::remove(INTERFACE_FILE);
  }
  void TearDown() override {
    m_die.reset();
    m_builder.reset();
    m_device.reset();
    std::remove(INTERFACE_FILE);
    QUIET_HOST_TEST::TearDown();
  }

  // Builds the example's die (boolean 58 set when `lab_only`) and reads the example with
  // `lines` after its last first-stage IO line; reports start empty for the read. With
  // `through_cram` the "$CFF" and "$DPRIO" sections are left empty.
  void run(bool lab_only, const std::string& lines = "", bool through_cram = false) {
    std::string device = read_file(EXAMPLE_DEVICE);
    if (lab_only) {
      const std::size_t at = device.find("\"58\": false");
      ASSERT_NE(at, std::string::npos);
      device.replace(at, 11, "\"58\": true");
    }
    m_die.reset();
    m_builder.reset();
    m_device = std::make_unique<FABGEN_DEVICE>();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(device, "glevor_small.json", *m_device, error)) << error;
    m_builder = std::make_unique<FABGEN3_GLEVOR_UNIFIED_BUILDER>(&m_device->basic_info, &m_device->die_info,
                                                                 &m_device->pad_info, m_device->dirt);
    m_die.reset(m_builder->build_asmdb(&m_device->basic_info));
    m_groups_built = m_die->get_num_arch_groups();
    std::string rba = read_file(EXAMPLE_RBA);
    const std::size_t at = rba.find(LAST_IO_LEIM_1);
    ASSERT_NE(at, std::string::npos);
    rba.insert(rba.find('\n', at) + 1, lines);
    if (through_cram) {
      const std::size_t cff = rba.find("\n$CFF\n");
      ASSERT_NE(cff, std::string::npos);
      rba = rba.substr(0, cff + 1) + "$CFF\n$DPRIO\n";
    }
    MSG_INTERNAL_ERROR::clear_reports();
    FABGEN_RBA_FILE file;
    file.open_text(rba, "glevor_small.rba");
    m_builder->read_rba(file, m_die.get());
  }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<FABGEN3_GLEVOR_UNIFIED_BUILDER> m_builder;
  DIE_PTR m_die;
  unsigned m_groups_built = 0;
};

// Two clear-input lines of the OCT block of the example's clock-input line (72005) whose
// triples differ only in LAB line 60 of 48 (reported) and "VCC": the block's cache numbers
// them 1 and 2, after the clock line's 0, so no line's bit takes another's place.
TEST_F(GlevorIoExampleTest, OctLinesWithAFaultyEntryKeepSettingsOfTheirOwn) {
  run(false,
      "IH_LEIM_1 0 0 0 1 0 79000 A0 IO_R_OCTNCLRUSR LAB_60 MXA0 LAB_30 MXA1 LAB_31 MXA2 0\n"
      "IH_LEIM_1 0 0 0 1 0 79001 A0 IO_R_OCTNCLRUSR VCC MXA0 LAB_30 MXA1 LAB_31 MXA2 0\n");
  EXPECT_EQ(hits(m_die.get(), 72005), S{"1023:-1:99@0/0.0"});
  EXPECT_EQ(hits(m_die.get(), 79000), S{"1028:-1:99@0/0.1"});
  EXPECT_EQ(hits(m_die.get(), 79001), S{"1028:-1:99@0/0.2"});
  ASMDB_ARCH_GROUP_STD* clear = fabgen_find_arch_group_std(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(1028), -1,
                                                           static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(99));
  ASSERT_NE(clear, nullptr);
  auto* first_stage = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(clear->get_mux(0, 0));
  ASSERT_NE(first_stage, nullptr);
  std::vector<int> codes(48, -1);
  codes[30] = codes[31] = 4;  // the later line's setting 2; line 60 has none
  EXPECT_EQ(mux_values(first_stage->get_mapping_mux()), codes);
  std::vector<std::string> reports;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) reports.push_back(r.path + ": " + r.text);
  EXPECT_EQ(reports, S{std::string(IO_PATH) + ": line_index[node_index] < labline_limit"});
}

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
