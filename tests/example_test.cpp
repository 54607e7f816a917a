// The bundled example read in-process: the device file, the plug-in's entry, build_asmdb
// and read_rba. Nothing is reported, and every LAB, MEAB and MAC line of its "$CRAM"
// section lands in a group of its own block type or becomes a default bit of that block.
// (fabgen_host_tool_test runs the same files through the command-line host.)
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3.h"
#include "fabgen_device.h"
#include "fabgen_rba_file.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"

namespace {

const std::string EXAMPLE_DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/veska_small.json";
const std::string EXAMPLE_RBA = std::string(FABGEN_EXAMPLES_DIR) + "/veska_small.rba";

constexpr int LAB_BLOCK = 17;
constexpr int MEAB_BLOCK = 38;
constexpr int MAC_BLOCK = 40;

struct BUILDER_DELETER {
  void operator()(FABGEN_UNIFIED_BUILDER* builder) const { mem_delete_object(builder); }
};
struct DIE_DELETER {
  void operator()(ASMDB_DIE* die) const { mem_delete_object(die); }
};

// One "$CRAM" line of a LAB, MEAB or MAC: its bit address and the block type it belongs to.
struct BLOCK_LINE {
  std::string text;
  int address;
  int block_type;
};

// The example's "$CRAM" lines of the three block readers (their bit types start with
// SW_L_, SW_M_ and SW_D_); lines of other readers are left out.
std::vector<BLOCK_LINE> example_block_lines() {
  const std::map<std::string, int> block_of_prefix = {
      {"SW_L_", LAB_BLOCK}, {"SW_M_", MEAB_BLOCK}, {"SW_D_", MAC_BLOCK}};
  std::vector<BLOCK_LINE> lines;
  std::ifstream in(EXAMPLE_RBA);
  std::string line;
  std::string section;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string bit_type;
    if (!(fields >> bit_type) || bit_type[0] == '#') continue;
    if (bit_type[0] == '$') {
      section = bit_type;
      continue;
    }
    if (section != "$CRAM") continue;
    const auto block = block_of_prefix.find(bit_type.substr(0, 5));
    if (block == block_of_prefix.end()) continue;
    int coordinate = 0;
    int address = -1;
    for (int k = 0; k < 5; ++k) fields >> coordinate;
    fields >> address;
    lines.push_back({line, address, block->second});
  }
  return lines;
}

class ExampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.set_echo(false);
    CERR.set_capture(false);
  }
  void TearDown() override {
    // Loading the device set the process-wide routing-line counts.
    fabgen_reset_num_associated_lablines();
    CERR.set_echo(true);
    MSG_INTERNAL_ERROR::clear_reports();
  }

  // Builds the example's die and reads its RBA file; the builder is gone afterwards.
  void build_and_read() {
    std::string error;
    ASSERT_TRUE(fabgen_load_device_file(EXAMPLE_DEVICE, m_device, error)) << error;
    std::unique_ptr<FABGEN_UNIFIED_BUILDER, BUILDER_DELETER> builder(
        fabgen3_generate_builder(&m_device.basic_info, &m_device.die_info, &m_device.pad_info, m_device.dirt));
    ASSERT_NE(builder, nullptr);
    ASSERT_TRUE(builder->builder_uses_rba());
    m_die.reset(builder->build_asmdb(&m_device.basic_info));
    ASSERT_NE(m_die, nullptr);
    FABGEN_RBA_FILE file;
    ASSERT_TRUE(file.open(EXAMPLE_RBA));
    builder->read_rba(file, m_die.get());
  }

  // Per block type: how many groups the die holds, and the bit addresses their muxes hold.
  void collect_groups() {
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* base = m_die->get_arch_group(g);
      const int block_type = static_cast<int>(base->get_block_type());
      ++m_num_groups[block_type];
      ASMDB_ARCH_GROUP_CALC* group = base->cast_to_calc();
      if (group == nullptr) continue;
      for (unsigned slot = 0; slot < group->get_num_mux_slots(); ++slot)
        for (unsigned instance = 0; instance < group->get_num_instances(); ++instance)
          if (const ASMDB_MUX* mux = group->get_mux(instance, slot))
            for (int value : mux->get_values())
              if (value >= 0) m_addresses[block_type].insert(value);
    }
    for (const ASMDB_DEFAULT_GROUP* def : m_die->get_default_groups()) {
      const auto* bit = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(def);
      if (bit != nullptr && bit->get_block_info() != nullptr)
        m_default_bits[static_cast<int>(bit->get_block_info()->get_block_type())].insert(bit->get_address());
    }
  }

  FABGEN_DEVICE m_device;
  std::unique_ptr<ASMDB_DIE, DIE_DELETER> m_die;
  std::map<int, unsigned> m_num_groups;
  std::map<int, std::set<int>> m_addresses;
  std::map<int, std::set<int>> m_default_bits;
};

TEST_F(ExampleTest, ReadsWithoutAReport) {
  build_and_read();
  std::string texts;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) texts += r.path + ": " + r.text + "\n";
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u) << texts;
}

TEST_F(ExampleTest, EveryLabMeabAndMacLineLandsInItsBlock) {
  build_and_read();
  ASSERT_NE(m_die, nullptr);
  collect_groups();
  for (int block_type : {LAB_BLOCK, MEAB_BLOCK, MAC_BLOCK}) {
    SCOPED_TRACE("block type " + std::to_string(block_type));
    EXPECT_GT(m_num_groups[block_type], 0u);
    EXPECT_FALSE(m_addresses[block_type].empty());
  }

  const std::vector<BLOCK_LINE> lines = example_block_lines();
  std::map<int, unsigned> lines_per_block;
  std::set<int> seen;
  for (const BLOCK_LINE& line : lines) {
    SCOPED_TRACE(line.text);
    ++lines_per_block[line.block_type];
    // Two lines at one address could hide a line that writes nothing.
    EXPECT_TRUE(seen.insert(line.address).second) << "address used twice";
    const bool in_groups = m_addresses[line.block_type].count(line.address) != 0;
    const bool default_bit = m_default_bits[line.block_type].count(line.address) != 0;
    EXPECT_TRUE(in_groups || default_bit) << "the line's bit is in no group and no default bit of its block";
  }
  // The example keeps lines of all three readers.
  EXPECT_GT(lines_per_block[LAB_BLOCK], 0u);
  EXPECT_GT(lines_per_block[MEAB_BLOCK], 0u);
  EXPECT_GT(lines_per_block[MAC_BLOCK], 0u);
}

}  // namespace
