// The builder gives back everything it made except what it handed over: after the builder
// of the bundled example is deleted (following build_asmdb and read_rba), every plug-in
// object still alive is one the die or the information tree holds, and once the die and
// the device (with the tree nodes the plug-in added) are deleted too, the memory tracker
// counts exactly what it counted before the builder was created.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "fabgen_device.h"
#include "fabgen_rba_file.h"
#include "fabgen_unified_base_export.h"
#include "fuzz/fuzz_read_rba_input.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

const std::string EXAMPLE_DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/veska_small.json";
const std::string EXAMPLE_RBA = std::string(FABGEN_EXAMPLES_DIR) + "/veska_small.rba";

// A bundled example's device description and RBA file, by the examples' common stem.
std::string example_file(const char* stem, const char* extension) {
  return std::string(FABGEN_EXAMPLES_DIR) + "/" + stem + extension;
}

void collect_dirt(const ASMDB_DIRT* node, std::set<const void*>& out) {
  if (node == nullptr || !out.insert(node).second) return;
  std::vector<const ASMDB_DIRT*> children;
  node->get_children(children);
  for (const ASMDB_DIRT* child : children) collect_dirt(child, out);
}

void collect_group(ASMDB_ARCH_GROUP_BASE* group, std::set<const void*>& out) {
  if (group == nullptr || !out.insert(group).second) return;
  if (ASMDB_ARCH_GROUP_CERBERUS* wrapper = group->cast_to_cerberus()) {
    out.insert(wrapper->get_first_labeled_mux());
    out.insert(wrapper->get_second_labeled_mux());
    collect_group(wrapper->get_arch_group(), out);
    return;
  }
  if (ASMDB_ARCH_GROUP_CALC* calc = group->cast_to_calc()) {
    out.insert(calc->get_position_mux());
    out.insert(calc->get_index_mux());
    out.insert(calc->get_block_info());
  }
  ASMDB_ARCH_GROUP_MUXED* muxed = dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(group);
  if (muxed == nullptr) return;
  // The muxes of the instances are the group's own copies; the shared per-slot objects
  // are what the builder handed over.
  for (unsigned slot = 0; slot < muxed->get_num_mux_slots(); ++slot) {
    out.insert(muxed->get_aux_mux(slot));
    out.insert(muxed->get_selection_mux(slot));
    if (ASMDB_ARCH_GROUP_STLMAP* stlmap = group->cast_to_stlmap()) {
      ASMDB_INDEX_MAP_WRAPPER* map = stlmap->get_aux_map(slot);
      out.insert(map);
      if (map != nullptr) out.insert(map->get_map());
    }
  }
}

// The die and everything it holds that a builder may have made and handed over.
std::set<const void*> objects_of_die(ASMDB_DIE* die) {
  std::set<const void*> out = {die};
  for (unsigned i = 0; i < die->get_num_arch_groups(); ++i) collect_group(die->get_arch_group(i), out);
  for (unsigned i = 0; i < die->get_num_local_arch_groups(); ++i) collect_group(die->get_local_arch_group(i), out);
  for (ASMDB_BLOCK_INFO* info : die->get_block_infos()) out.insert(info);
  for (const std::vector<ASMDB_DEFAULT_GROUP*>* defaults :
       {&die->get_default_groups(), &die->get_local_default_groups()})
    for (ASMDB_DEFAULT_GROUP* def : *defaults) {
      out.insert(def);
      if (const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(def))
        collect_group(setting->get_group(), out);
    }
  for (ASMDB_LABELED_SIMPLE_MUX* mux : die->get_labeled_simple_muxes()) out.insert(mux);
  out.erase(nullptr);
  return out;
}

struct CASE {
  const char* name;
  const char* example;  // stem of the example's files
  bool lab_only;        // the device in logic-block-only mode
  int rba_lines;        // the example's first lines only; -1 the whole file
};

// The fuzz target's quiet host: nothing echoed and no progress log kept.
class SILENT_HOST_TEST : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    fabgen_fuzz_silence_host();
  }
};
class LeakTest : public SILENT_HOST_TEST, public ::testing::WithParamInterface<CASE> {};
using LeakRepeatTest = SILENT_HOST_TEST;

std::string first_lines(const std::string& text, int lines) {
  if (lines < 0) return text;
  std::size_t end = 0;
  for (int k = 0; k < lines && end != std::string::npos; ++k) {
    end = text.find('\n', end);
    if (end != std::string::npos) ++end;
  }
  return end == std::string::npos ? text : text.substr(0, end);
}

TEST_P(LeakTest, BuilderGivesBackAllButWhatItHandedOver) {
  const CASE& c = GetParam();
  std::string device_text;
  std::string rba_text;
  const std::string device_path = example_file(c.example, ".json");
  const std::string rba_path = example_file(c.example, ".rba");
  ASSERT_TRUE(fabgen_fuzz_read_file(device_path, device_text));
  ASSERT_TRUE(fabgen_fuzz_read_file(rba_path, rba_text));
  if (c.lab_only) {
    const std::string from = "\"58\": false";
    const std::size_t at = device_text.find(from);
    ASSERT_NE(at, std::string::npos);
    device_text.replace(at, from.size(), "\"58\": true");
  }
  rba_text = first_lines(rba_text, c.rba_lines);
  if (c.rba_lines > 0) {
    ASSERT_NE(rba_text.find("\n$CRAM"), std::string::npos) << "the cut is inside \"$CRAM\"";
    ASSERT_EQ(rba_text.find("\n$CFF"), std::string::npos) << "the cut is inside \"$CRAM\"";
  }

  const std::size_t plugin_before = mem_get_live_count("FABGEN3");
  const std::size_t total_before = mem_get_live_count();
  {
    FABGEN_DEVICE device;
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(device_text, device_path, device, error)) << error;
    std::set<const void*> tree_before;
    collect_dirt(device.dirt, tree_before);
    EXPECT_EQ(mem_get_live_count("FABGEN3"), plugin_before) << "the device holds no plug-in object";

    FABGEN_UNIFIED_BUILDER* builder =
        fabgen3_generate_builder(&device.basic_info, &device.die_info, &device.pad_info, device.dirt);
    ASSERT_NE(builder, nullptr);
    ASMDB_DIE* die = builder->build_asmdb(&device.basic_info);
    ASSERT_NE(die, nullptr);
    FABGEN_RBA_FILE file;
    file.open_text(rba_text, rba_path);
    builder->read_rba(file, die);
    mem_delete_object(builder);

    // What is still alive of the plug-in is held by the die or was added to the tree.
    std::set<const void*> held = objects_of_die(die);
    std::set<const void*> tree_after;
    collect_dirt(device.dirt, tree_after);
    for (const void* node : tree_after)
      if (tree_before.count(node) == 0) held.insert(node);
    for (const void* p : held) EXPECT_TRUE(mem_is_live(p)) << "the builder gave back an object it had handed over";
    const std::size_t plugin_kept = mem_get_live_count("FABGEN3") - plugin_before;
    EXPECT_GT(plugin_kept, 0u) << "the die holds the plug-in's groups";
    EXPECT_LE(plugin_kept, held.size()) << "plug-in objects alive that neither the die nor the tree holds";

    mem_delete_object(die);
  }
  EXPECT_EQ(mem_get_live_count("FABGEN3"), plugin_before) << "plug-in objects left after the die and the device";
  EXPECT_EQ(mem_get_live_count(), total_before) << "tracked objects left after the die and the device";
}

const CASE kCases[] = {
    {"example", "veska_small", false, -1},
    {"logic_block_only", "veska_small", true, -1},
    {"empty_file", "veska_small", false, 0},
    {"ends_inside_cram", "veska_small", false, 40},
    {"nixor_example", "nixor_small", false, -1},
    {"nixor_logic_block_only", "nixor_small", true, -1},
    {"nixor_ends_inside_cram", "nixor_small", false, 40},
    {"bromix_example", "bromix_small", false, -1},
    {"bromix_logic_block_only", "bromix_small", true, -1},
    {"bromix_ends_inside_cram", "bromix_small", false, 60},
    {"sorvik_example", "sorvik_small", false, -1},
    {"sorvik_logic_block_only", "sorvik_small", true, -1},
    {"sorvik_ends_inside_cram", "sorvik_small", false, 400},
};

INSTANTIATE_TEST_SUITE_P(Example, LeakTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CASE>& info) { return std::string(info.param.name); });

// The same path as the fuzz target, over many reads: nothing piles up from one read to
// the next (tracked objects, reports).
TEST_F(LeakRepeatTest, RepeatedReadsLeaveNothingBehind) {
  std::string device_text;
  std::string rba_text;
  ASSERT_TRUE(fabgen_fuzz_read_file(EXAMPLE_DEVICE, device_text));
  ASSERT_TRUE(fabgen_fuzz_read_file(EXAMPLE_RBA, rba_text));
  const std::size_t total_before = mem_get_live_count();
  for (int k = 0; k < 5; ++k) {
    const FABGEN_FUZZ_RESULT r = fabgen_fuzz_read_rba(device_text, rba_text.data(), rba_text.size());
    ASSERT_TRUE(r.ran) << r.error;
    EXPECT_EQ(r.leftover_plugin, 0u);
    EXPECT_EQ(r.leftover_total, 0u);
  }
  EXPECT_EQ(mem_get_live_count(), total_before);
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u) << "each read's reports are cleared";
}

}  // namespace
