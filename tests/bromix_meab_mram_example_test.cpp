// The bundled BROMIX example (among its blocks one MEAB and one MRAM) read end to end through the BROMIX family
// builder: every input group's holes lie within its bounds, so the file reads without a
// report, and every MEAB and MRAM line's bit lands in a group (or a default bit) of its block.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_bromix.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

const std::string DATA = std::string(FABGEN_EXAMPLES_DIR) + "/";

class BromixMeabMramExampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.set_echo(false);
  }
  void TearDown() override {
    fabgen_reset_num_associated_lablines();
    CERR.set_echo(true);
    MSG_INTERNAL_ERROR::clear_reports();
  }

  void build_and_read() {
    std::string error;
    ASSERT_TRUE(fabgen_load_device_file(DATA + "bromix_small.json", m_device, error)) << error;
    OBJECT_PTR<FABGEN3_BROMIX_UNIFIED_BUILDER> builder(MEM_NEW("TEST", "tests/bromix_meab_mram_example_test",
                                                               FABGEN3_BROMIX_UNIFIED_BUILDER, &m_device.basic_info,
                                                               &m_device.die_info, &m_device.pad_info, m_device.dirt));
    m_die.reset(builder->build_asmdb(&m_device.basic_info));
    ASSERT_NE(m_die, nullptr);
    FABGEN_RBA_FILE file;
    ASSERT_TRUE(file.open(DATA + "bromix_small.rba"));
    builder->read_rba(file, m_die.get());
  }

  FABGEN_DEVICE m_device;
  DIE_PTR m_die;
};

TEST_F(BromixMeabMramExampleTest, ReadsWithoutAReport) {
  build_and_read();
  std::string texts;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) texts += r.path + ": " + r.text + "\n";
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u) << texts;
}

TEST_F(BromixMeabMramExampleTest, EveryMeabAndMramLineLandsInItsBlock) {
  build_and_read();
  ASSERT_NE(m_die, nullptr);
  // Bit addresses per block type, from the groups' muxes and the default bits.
  std::map<int, std::set<int>> addresses;
  std::map<int, unsigned> groups;
  for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_CALC* calc = m_die->get_arch_group(g)->cast_to_calc();
    if (calc == nullptr) continue;
    const int block_type = static_cast<int>(calc->get_block_type());
    ++groups[block_type];
    for (unsigned slot = 0; slot < calc->get_num_mux_slots(); ++slot)
      for (int v : mux_values(calc->get_mux(0, slot)))
        if (v >= 0) addresses[block_type].insert(v);
  }
  for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups())
    if (const auto* bit = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(d))
      addresses[static_cast<int>(bit->get_block_info()->get_block_type())].insert(bit->get_address());
  EXPECT_EQ(groups[38], 99u + 5 + 6 + 59 + 4 + 2);
  EXPECT_EQ(groups[39], 162u + 7 + 4 + 59 + 4 + 2);

  std::ifstream in(DATA + "bromix_small.rba");
  std::string line;
  unsigned lines[2] = {0, 0};
  while (std::getline(in, line)) {
    std::istringstream tokens(line);
    std::string prefix, x, y, sx, sy, sz;
    int address = 0;
    tokens >> prefix >> x >> y >> sx >> sy >> sz >> address;
    const bool mram = prefix.rfind("SW_MR_", 0) == 0;
    const bool meab = !mram && prefix.rfind("SW_M_", 0) == 0;
    if (!meab && !mram) continue;
    SCOPED_TRACE(line);
    ++lines[mram ? 1 : 0];
    EXPECT_EQ(addresses[mram ? 39 : 38].count(address), 1u);
  }
  EXPECT_EQ(lines[0], 81u + 5);
  EXPECT_EQ(lines[1], 162u + 5);
}

}  // namespace
