// The bundled GLEVOR example's PLL-input lines: their destination names' tiles, mirrored from
// the top and the right edge, reach the example's fast PLL 2 at (1, 3) and general PLL 1 at
// (6, 3), and each line's bit lands in that PLL's input group alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fabgen3_glevor.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using S = std::vector<std::string>;

class GlevorPllExampleTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_file(std::string(FABGEN_EXAMPLES_DIR) + "/glevor_small.json", m_device, error))
        << error;
    m_builder.reset(
        fabgen3_generate_builder(&m_device.basic_info, &m_device.die_info, &m_device.pad_info, m_device.dirt));
    ASSERT_NE(m_builder, nullptr);
    m_glevor = m_builder->cast_to_glevor_unified_builder();
    ASSERT_NE(m_glevor, nullptr);
  }
  void TearDown() override {
    m_die.reset();
    m_builder.reset();
    QUIET_HOST_TEST::TearDown();
  }
  // Every place of the die's groups holding the value, as
  // "type/index/block type:instance.slot.bit" (STD) or "type/index/block type:instance" (DUMB).
  S where(int value) const {
    S out;
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* base = m_die->get_arch_group(g);
      const std::string key = std::to_string(base->get_type()) + "/" + std::to_string(base->get_index()) + "/" +
                              std::to_string(base->get_block_type()) + ":";
      if (ASMDB_ARCH_GROUP_DUMB* d = base->cast_to_dumb()) {
        for (unsigned i = 0; i < d->get_count(); ++i)
          if (d->get_bit_value(i) == value) out.push_back(key + std::to_string(i));
        continue;
      }
      ASMDB_ARCH_GROUP_STD* s = base->cast_to_std();
      if (s == nullptr) continue;
      for (unsigned i = 0; i < s->get_num_instances(); ++i)
        for (unsigned slot = 0; slot < s->get_num_mux_slots(); ++slot) {
          const std::vector<int> v = mux_values(s->get_mux(i, slot));
          for (unsigned b = 0; b < v.size(); ++b)
            if (v[b] == value)
              out.push_back(key + std::to_string(i) + "." + std::to_string(slot) + "." + std::to_string(b));
        }
    }
    for (int bit : m_die->get_default_bits())
      if (bit == value) out.push_back("default");
    return out;
  }

  FABGEN_DEVICE m_device;
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> m_builder;
  FABGEN3_GLEVOR_UNIFIED_BUILDER* m_glevor = nullptr;
  DIE_PTR m_die;
};

TEST_F(GlevorPllExampleTest, DestinationNamesReachTheExamplesPlls) {
  struct CASE {
    const char* name;
    int index, block_type;
  } cases[] = {
      {"R3C8_PLL_PFDEN", 2, 42},   // (1, 3): fast PLL 2
      {"R3C3_PLL_NRESET", 1, 44},  // (6, 3): general PLL 1
      {"R0C8_PLL_PFDEN", -1, 42},  // (1, 6): no PLL, silently
      {"R0C3_PLL_NRESET", -1, 44},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(0);
    EXPECT_EQ(m_glevor->m_rba_coord_map->calculate_pll_index(c.name, block_type), c.index);
    EXPECT_EQ(static_cast<int>(block_type), c.block_type);
  }
  EXPECT_EQ(report_texts(), S{});
}

TEST_F(GlevorPllExampleTest, ExampleLinesSetThePllInputBits) {
  m_die.reset(m_builder->build_asmdb(&m_device.basic_info));
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(std::string(FABGEN_EXAMPLES_DIR) + "/glevor_small.rba"));
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder->read_rba(file, m_die.get());
  EXPECT_EQ(report_texts(), S{});
  // First stage: the line's setting bit in the PLL's instance of its input group.
  EXPECT_EQ(where(72006), S{"746/-1/42:2.0.0"});
  EXPECT_EQ(where(72007), S{"757/1/42:2.0.0"});
  EXPECT_EQ(where(72008), S{"745/-1/44:1.0.0"});
  // Second stage: bits 0 (2A) and 1 (2B) of the same instance's second mux.
  EXPECT_EQ(where(72028), S{"746/-1/42:2.1.0"});
  EXPECT_EQ(where(72029), S{"746/-1/42:2.1.1"});
  EXPECT_EQ(where(72030), S{"745/-1/44:1.1.0"});
  EXPECT_EQ(where(72031), S{"745/-1/44:1.1.1"});
}

}  // namespace
