// A PLL delay-chain line whose counter number only begins like a chain's ("COUNTER_C12"), added
// to the bundled VESKA and GLEVOR examples: it is reported once, on the PLL reader's path, and
// the die is the die read without it (the C1 chain keeps its own line's bit).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "asmdb_mux.h"
#include "fabgen3.h"
#include "fabgen_device.h"
#include "fabgen_rba_file.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

struct BUILDER_DELETER {
  void operator()(FABGEN_UNIFIED_BUILDER* builder) const { mem_delete_object(builder); }
};

std::string example_text(const std::string& name) {
  std::ifstream in(std::string(FABGEN_EXAMPLES_DIR) + "/" + name + ".rba");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text with `lines` put right after the first line that is `anchor`.
std::string with_lines_after(const std::string& text, const std::string& anchor, const std::string& lines) {
  const std::size_t at = text.find(anchor + "\n");
  if (at == std::string::npos) return std::string();
  const std::size_t end = at + anchor.size() + 1;
  return text.substr(0, end) + lines + text.substr(end);
}

// What a line can change: every entry of every mux of every group (each instance and slot),
// the DUMB bits, and the default bits, in die order.
std::vector<std::vector<int>> die_entries(ASMDB_DIE* die) {
  std::vector<std::vector<int>> out;
  for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(g);
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      std::vector<int> bits;
      for (unsigned i = 0; i < dumb->get_count(); ++i) bits.push_back(dumb->get_bit_value(i));
      out.push_back(bits);
      continue;
    }
    ASMDB_ARCH_GROUP_MUXED* muxed = group->cast_to_calc() != nullptr
                                        ? static_cast<ASMDB_ARCH_GROUP_MUXED*>(group->cast_to_calc())
                                        : static_cast<ASMDB_ARCH_GROUP_MUXED*>(group->cast_to_std());
    if (muxed == nullptr) continue;
    for (unsigned i = 0; i < muxed->get_num_instances(); ++i)
      for (unsigned slot = 0; slot < muxed->get_num_mux_slots(); ++slot)
        out.push_back(mux_values(muxed->get_mux(i, slot)));
  }
  out.push_back(die->get_default_bits());
  std::vector<int> calc_defaults;
  for (const ASMDB_DEFAULT_GROUP* d : die->get_default_groups())
    if (const auto* bit = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(d)) calc_defaults.push_back(bit->get_address());
  out.push_back(calc_defaults);
  return out;
}

// Where an address sits: "type:index:block@instance/position".
std::vector<std::string> holders(ASMDB_DIE* die, int address) {
  std::vector<std::string> out;
  for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(g);
    const std::string key = std::to_string(group->get_type()) + ":" + std::to_string(group->get_index()) + ":" +
                            std::to_string(group->get_block_type()) + "@";
    ASMDB_ARCH_GROUP_MUXED* muxed = group->cast_to_calc() != nullptr
                                        ? static_cast<ASMDB_ARCH_GROUP_MUXED*>(group->cast_to_calc())
                                        : static_cast<ASMDB_ARCH_GROUP_MUXED*>(group->cast_to_std());
    if (muxed == nullptr) continue;
    for (unsigned i = 0; i < muxed->get_num_instances(); ++i) {
      const std::vector<int> values = mux_values(muxed->get_mux(i, 0));
      for (unsigned p = 0; p < values.size(); ++p)
        if (values[p] == address) out.push_back(key + std::to_string(i) + "/" + std::to_string(p));
    }
  }
  return out;
}

class PllDelayChainExampleTest : public QUIET_HOST_TEST {
 protected:
  // Builds the example's die and reads the text; answers the die.
  DIE_PTR read(const std::string& example, const std::string& text) {
    FABGEN_DEVICE device;
    std::string error;
    EXPECT_TRUE(fabgen_load_device_file(std::string(FABGEN_EXAMPLES_DIR) + "/" + example + ".json", device, error))
        << error;
    std::unique_ptr<FABGEN_UNIFIED_BUILDER, BUILDER_DELETER> builder(
        fabgen3_generate_builder(&device.basic_info, &device.die_info, &device.pad_info, device.dirt));
    if (builder == nullptr) return DIE_PTR();
    DIE_PTR die(builder->build_asmdb(&device.basic_info));
    MSG_INTERNAL_ERROR::clear_reports();
    FABGEN_RBA_FILE file;
    file.open_text(text);
    builder->read_rba(file, die.get());
    fabgen_reset_num_associated_lablines();
    return die;
  }
};

TEST_F(PllDelayChainExampleTest, ACounterPastTheChainsLeavesTheExampleDieAsItWas) {
  const char* const kCounter = "(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_COUNTER_VESKA_MAX)";
  struct CASE {
    const char* example;
    const char* anchor;       // the example's line the new lines follow
    std::string sound_line;   // a C1 chain line read in both files ("" for none)
    int sound_address;        // its address (or the anchor's)
    std::string faulty_line;  // the variant's added line
    std::string c1_chain;     // where the C1 chain bit is
    const char* path;
  };
  const CASE cases[] = {
      {"veska_small", "SW_P_CFF 0 1 0 1 0 40222 RDLY2 COUNTER_C1", "", 40222,
       "SW_P_CFF 0 1 0 1 0 40999 RDLY2 COUNTER_C12\n", "813:-1:42@0/2", "db/fabgen3/fabgen3_bromix_pll"},
      {"glevor_small", "P_CFF 5 7 0 0 0 60009 CRRDLY2 COUNTER_N", "P_CFF 5 7 0 0 0 60901 CRRDLY2 COUNTER_C1\n", 60901,
       "P_CFF 5 7 0 0 0 60902 CRRDLY2 COUNTER_C12\n", "", "db/fabgen3/fabgen3_glevor_pll"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.example);
    const std::string text = example_text(c.example);
    const std::string sound = with_lines_after(text, c.anchor, c.sound_line);
    const std::string faulty = with_lines_after(text, c.anchor, c.sound_line + c.faulty_line);
    ASSERT_FALSE(sound.empty());
    ASSERT_FALSE(faulty.empty());
    DIE_PTR without = read(c.example, sound);
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(report_texts(), std::vector<std::string>{});
    const std::vector<std::string> c1 = holders(without.get(), c.sound_address);
    ASSERT_EQ(c1.size(), 1u);
    if (!c.c1_chain.empty()) {
      EXPECT_EQ(c1.front(), c.c1_chain);
    }
    EXPECT_EQ(c1.front().substr(0, 4), "813:");

    DIE_PTR with = read(c.example, faulty);
    ASSERT_NE(with, nullptr);
    EXPECT_EQ(report_texts(), std::vector<std::string>{kCounter});
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, c.path);
    EXPECT_EQ(die_entries(with.get()), die_entries(without.get()));
    EXPECT_EQ(holders(with.get(), c.sound_address), c1);
  }
}

}  // namespace
