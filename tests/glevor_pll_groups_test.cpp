// The GLEVOR PLL builder's build phase: the census of both PLL kinds' groups, their forms,
// widths and codes, the input interconnect groups, the usage-mode groups and the feedback
// select markers of devices 300 and 303.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "asmdb_mux.h"
#include "dev_export.h"
#include "fabgen3_glevor.h"
#include "fabgen3_glevor_pll.h"
#include "fabgen_unified_base_export.h"
#include "family_builder_support.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using namespace family_builder_support;

// Element kinds as add_instances takes them. The groups built for general PLLs carry block type
// 44, those for fast PLLs block type 42, so the tests below tell the kinds apart by 44 and 42.
constexpr int GENERAL = 551;
constexpr int FAST = 552;

// Keeps only the reports raised in the PLL builder's own source. A report from the coordinate map
// that the builder calls is left out here and shows up only in report_texts().
std::vector<std::string> pll_reports() { return reports_from("db/fabgen3/fabgen3_glevor_pll"); }

// An integer node holding one value. The node type is passed as a plain number and cast, as for
// the other nodes of the tree.
ASMDB_DIRT_INTEGER* leaf(int type, int value) {
  auto* node = new ASMDB_DIRT_INTEGER(static_cast<ASMDB_DIRT_TYPE>(type));
  node->add_value(static_cast<unsigned>(value));
  return node;
}

// A coordinate-map block node of that name whose entries give (ICD, device X, device Y).
ASMDB_DIRT_INNER* block_node(const char* name, const std::vector<std::vector<int>>& entries) {
  // The layout the map's lookups expect: a type 7 node with the block type's name (32) and a data
  // node (40), which holds one type 9 node per entry.
  auto* node = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(7));
  node->add_child(new ASMDB_DIRT_STRING(static_cast<ASMDB_DIRT_TYPE>(32), name));
  auto* data = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(40));
  for (const auto& e : entries) {
    auto* entry = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(9));
    // Types 48, 41, 42 and 43 are the ICD index and the device X, Y and Z. Z must be present and
    // 0, or the lookup adds a report and the tests that expect none fail. RBA places are left out
    // because the markers are looked up by ICD index alone.
    entry->add_child(leaf(48, e[0]));
    entry->add_child(leaf(41, e[1]));
    entry->add_child(leaf(42, e[2]));
    entry->add_child(leaf(43, 0));
    data->add_child(entry);
  }
  node->add_child(data);
  return node;
}

// What std_group and dumb_group search by. The index is -1 for a type that has a single group per
// PLL kind, and counts from 0 where a kind has several, such as the counters.
struct KEY {
  int type, index, block_type;
};

class GlevorPllGroupsTest : public QUIET_HOST_TEST {
 protected:
  // A device with the PLLs given (X extent 10, Y extent 10) and the coordinate-map children;
  // builds the PLL groups alone on a new die.
  void build(int device, const std::vector<AT>& plls, std::vector<ASMDB_DIRT*> coord_map = {}) {
    // The old builder was given raw pointers to the tree, the basic info and the die info, so it
    // goes before the next lines replace them.
    m_builder.reset();
    m_root = std::make_unique<ASMDB_DIRT_INNER>(ASMDB_DIRT_TYPE_ARCH_GROUP);
    // This node is added even when there are no children, so a lookup finds an empty coordinate
    // map instead of reporting a missing one.
    auto* node = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(40));
    for (ASMDB_DIRT* c : coord_map) node->add_child(c);
    m_root->add_child(node);
    m_basic = std::make_unique<DEV_BASIC_INFO>();
    m_die_info = std::make_unique<DEV_STANDIN_DIE_INFO>();
    m_basic->set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(41));
    m_basic->set_device_enum(static_cast<DEV_DEVICE_ENUM>(device));
    m_basic->set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(7), 4);
    m_basic->set_int_data(DEV_BASIC_INFO_INT_CRAM_COLS, 6);
    m_basic->set_location_extent(DEV_LOCATION_X, 10);
    m_basic->set_location_extent(DEV_LOCATION_Y, 10);
    add_instances(*m_basic, *m_die_info, PLL, plls);
    m_builder =
        std::make_unique<FABGEN3_GLEVOR_UNIFIED_BUILDER>(m_basic.get(), m_die_info.get(), &m_pads, m_root.get());
    // Clearing after the builder is constructed means that reports and log lines seen by a test
    // come from the group building alone, and from the latest build() only.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    // A new die for each build, so group numbers start at 0 and the census can address groups by
    // position.
    m_die.reset(new ASMDB_DIE(24, false, 1, 0, 2));
    m_builder->m_pll_builder->build_glevor_pll_groups(m_die.get());
  }
  // Returns null when the die has no such group, which several tests check for. The result belongs
  // to the current m_die, so fetch it again after each build().
  ASMDB_ARCH_GROUP_STD* std_group(int type, int index, int block_type) {
    return fabgen_find_arch_group_std(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, block(block_type));
  }
  ASMDB_ARCH_GROUP_DUMB* dumb_group(int type, int index, int block_type) {
    return fabgen_find_arch_group_dumb(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, block(block_type));
  }
  // The captured log split at line ends. The newline that ends the log adds no empty last element,
  // so the size is the number of lines written.
  std::vector<std::string> log_lines() const {
    std::vector<std::string> out;
    std::istringstream in(log());
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

  // Declaration order matters: members are destroyed in reverse, so the die and the builder go
  // before the pads, die info, basic info and tree whose addresses the builder was given.
  std::unique_ptr<ASMDB_DIRT_INNER> m_root;
  std::unique_ptr<DEV_BASIC_INFO> m_basic;
  std::unique_ptr<DEV_STANDIN_DIE_INFO> m_die_info;
  DEV_PAD_INFO m_pads;
  std::unique_ptr<FABGEN3_GLEVOR_UNIFIED_BUILDER> m_builder;
  DIE_PTR m_die;
};

// Each entry gives element number, X, Y and kind. Two fast PLLs against one general PLL make the
// instance counts differ, so a group built for the wrong kind is noticed.
const std::vector<AT> THREE_PLLS = {{61, 0, 1, FAST}, {62, 0, 5, FAST}, {63, 9, 3, GENERAL}};

TEST_F(GlevorPllGroupsTest, CensusOfBothKinds) {
  build(298, THREE_PLLS);
  // Each kind has 59 + 15 + 9 + 3 + 13 + 2 = 101 groups; twice that plus the single DPA divider
  // gives 203.
  ASSERT_EQ(m_die->get_num_arch_groups(), 203u);
  // Steps in order, each for 42 then 44: common 59, inverters 15, delays 9, analog 3, input
  // 13, usage 2; then the DPA divider on 42.
  const std::pair<unsigned, int> runs[] = {{59, 42}, {59, 44}, {15, 42}, {15, 44}, {9, 42}, {9, 44}, {3, 42},
                                           {3, 44},  {13, 42}, {13, 44}, {2, 42},  {2, 44}, {1, 42}};
  // Runs on across the runs and is never reset, so the table checks the order of the groups as
  // well as their number.
  unsigned g = 0;
  for (const auto& run : runs) {
    for (unsigned k = 0; k < run.first; ++k, ++g) {
      const ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
      SCOPED_TRACE("group " + std::to_string(g));
      EXPECT_EQ(static_cast<int>(group->get_block_type()), run.second);
      // One instance per PLL of the kind: two fast, one general. A DUMB group keeps this as its
      // count, an STD group as its number of instances.
      const unsigned expected = run.second == 42 ? 2u : 1u;
      if (auto* d = const_cast<ASMDB_ARCH_GROUP_BASE*>(group)->cast_to_dumb())
        EXPECT_EQ(d->get_count(), expected);
      else
        EXPECT_EQ(const_cast<ASMDB_ARCH_GROUP_BASE*>(group)->cast_to_std()->get_num_instances(), expected);
    }
  }
  // 13 defaults for each kind; FormsWidthsAndCodes lists those of block type 42.
  EXPECT_EQ(m_die->get_default_groups().size(), 26u);
  const auto lines = log_lines();
  // One log line per group, in the order of creation, so a line's position is also its group's
  // number. The size is asserted because fixed positions are read next.
  ASSERT_EQ(lines.size(), 203u);
  EXPECT_EQ(lines.front(), "PLL_ENABLE_PLL");
  // Row 21 of the common groups, after 10 rows and 5 x 6 counter rows and 4 more.
  EXPECT_EQ(lines[44], "PLL_VOLTAGE_REGULATOR_GLEVOR");
  // The same row in the general kind's run, which starts at 59. Its name differs from the fast
  // kind's, so the name of this row depends on the block type.
  EXPECT_EQ(lines[59 + 44], "PLL_VOLTAGE_REGULATOR_OUTPUT_VOLTAGE");
  EXPECT_EQ(lines.back(), "PLL_DPA_DIVIDER");
  // Counting back from the last line, 202 (the divider): 200 and 201 are the general kind's usage
  // groups, 198 and 199 the fast kind's.
  EXPECT_EQ(lines[202 - 4], "PLL_USAGE_MODE");
  EXPECT_EQ(lines[202 - 3], "PLL_FEEDBACK_SELECT");
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(GlevorPllGroupsTest, AKindWithoutPllsStillGetsItsGroups) {
  // No general PLL at all. The groups of block type 44 still exist with zero instances, so neither
  // the group numbers nor the defaults shift with the PLLs a device has.
  build(297, {{61, 0, 1, FAST}});
  ASSERT_EQ(m_die->get_num_arch_groups(), 203u);
  ASSERT_NE(std_group(739, -1, 44), nullptr);
  EXPECT_EQ(std_group(739, -1, 44)->get_num_instances(), 0u);
  ASSERT_NE(dumb_group(689, -1, 44), nullptr);
  EXPECT_EQ(dumb_group(689, -1, 44)->get_count(), 0u);
  EXPECT_EQ(m_die->get_default_groups().size(), 26u);
  EXPECT_EQ(std_group(2380, -1, 44), nullptr);  // the DPA divider is the fast kind's alone
}

TEST_F(GlevorPllGroupsTest, FormsWidthsAndCodes) {
  build(298, THREE_PLLS);
  struct CASE {
    KEY key;
    unsigned width;        // mux 0 entries
    std::vector<int> aux;  // aux mux entries (empty: no aux mux)
  } cases[] = {
      {{838, -1, 42}, 2, {2, 2, -2, -2, -2, 0, -2, -2, -2, 1}},
      {{838, -1, 44}, 2, {2, 2, -2, -2, -2, 0, -2, -2, -2, -2}},
      {{710, 4, 42}, 2, {2, 2, -2, -2, -2, 0, 1, -2}},
      {{711, 0, 44}, 2, {1, 0, 2, 0, 3}},
      {{697, -1, 42}, 2, {1, 0, 2}},
      {{2541, -1, 42}, 6, {}},
      {{2541, -1, 44}, 4, {}},
      {{841, -1, 42}, 12, {}},
      {{771, -1, 44}, 16, {}},
      {{836, -1, 42}, 2, {0, 3}},
      {{839, -1, 42}, 1, {1, 1}},
      {{773, -1, 44}, 2, {0, 2}},
      {{812, -1, 42}, 5, {}},
      {{686, -1, 44}, 3, {}},
      {{770, -1, 42}, 2, {}},
      {{693, -1, 42}, 3, {4, 1, -2, 0, -2, -2, -2, 4}},
      {{693, -1, 44}, 3, {4, 1, -2, 0, -2, -2, -2, -2}},
      {{739, -1, 44}, 2, {2, -2, -2, 1, -2, -2, -2}},
      {{2380, -1, 42}, 2, {-2, 0, 1, -2, 3}},
  };
  // Instance 0 stands for the whole group here. A key found by std_group also proves the group's
  // form, since plain bits are looked up by dumb_group.
  for (const CASE& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.key.type) + " block type " + std::to_string(c.key.block_type));
    ASMDB_ARCH_GROUP_STD* group = std_group(c.key.type, c.key.index, c.key.block_type);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->get_num_mux_slots(), 1u);
    ASSERT_NE(group->get_mux(0, 0), nullptr);
    EXPECT_EQ(group->get_mux(0, 0)->get_size(), c.width);
    EXPECT_EQ(mux_values(group->get_aux_mux(0)), c.aux);
  }

  // The 257-setting counters: with zero, without zero, setting 256 codes 0.
  const std::pair<KEY, int> counters[] = {{{695, -1, 42}, 0},  {{696, -1, 44}, 0}, {{699, -1, 42}, -2},
                                          {{702, -1, 44}, -2}, {{703, -1, 42}, 0}, {{712, 3, 42}, -2},
                                          {{713, 2, 44}, 0},   {{717, 0, 42}, -2}};
  // The aux mux is indexed by setting and holds its code; -2 marks a setting the counter does not
  // offer. Codes follow the low eight bits: 255 gives 255, 256 wraps to 0. A counter with zero
  // therefore has code 0 for both 0 and 256.
  for (const auto& c : counters) {
    SCOPED_TRACE("type " + std::to_string(c.first.type));
    const std::vector<int> aux = mux_values(std_group(c.first.type, c.first.index, c.first.block_type)->get_aux_mux(0));
    ASSERT_EQ(aux.size(), 257u);
    EXPECT_EQ(aux[0], c.second);
    EXPECT_EQ(aux[1], 1);
    EXPECT_EQ(aux[255], 255);
    EXPECT_EQ(aux[256], 0);
  }

  // Plain bits are DUMB groups; the flag is false on three of them.
  const std::pair<KEY, bool> plain[] = {{{689, -1, 42}, true},  {{831, -1, 44}, true},  {{788, -1, 42}, false},
                                        {{728, -1, 44}, false}, {{837, -1, 42}, false}, {{730, -1, 42}, true},
                                        {{822, 2, 44}, true},   {{787, -1, 42}, true}};
  for (const auto& p : plain) {
    SCOPED_TRACE("type " + std::to_string(p.first.type));
    ASMDB_ARCH_GROUP_DUMB* group = dumb_group(p.first.type, p.first.index, p.first.block_type);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->get_flag(), p.second);
  }
  EXPECT_EQ(dumb_group(822, 3, 42), nullptr);  // three phase-counter-select inverts, 0 to 2

  // Defaults: group and setting, per kind.
  std::vector<std::pair<int, int>> defaults_42;
  // Only block type 42 is collected. The pairs leave out the group's index, so the five counters
  // of type 710 appear as five equal pairs, and the comparison below also fixes the order.
  for (ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups()) {
    auto* setting = dynamic_cast<ASMDB_DEFAULT_MUX_SETTING*>(d);
    ASSERT_NE(setting, nullptr);
    if (static_cast<int>(setting->get_group()->get_block_type()) == 42)
      defaults_42.emplace_back(static_cast<int>(setting->get_group()->get_type()), setting->get_setting());
  }
  EXPECT_EQ(defaults_42, (std::vector<std::pair<int, int>>{{710, 0},
                                                           {710, 0},
                                                           {710, 0},
                                                           {710, 0},
                                                           {710, 0},
                                                           {832, 1},
                                                           {2541, 2},
                                                           {824, 1},
                                                           {773, 0},
                                                           {826, 1},
                                                           {724, 1},
                                                           {727, 1},
                                                           {739, 0}}));
}

TEST_F(GlevorPllGroupsTest, InputInterconnectGroupsFollowTheLabLineCount) {
  for (unsigned lines : {42u, 43u}) {
    SCOPED_TRACE(std::to_string(lines) + " lab lines");
    // Set before build(), because the widths of the input groups are taken from this count while
    // they are being built.
    fabgen_set_num_associated_lablines("HIOL", lines);
    build(298, THREE_PLLS);
    const KEY keys[] = {{746, -1, 42}, {745, -1, 44}, {757, 0, 42}, {757, 2, 44}, {749, -1, 42}};
    for (const KEY& k : keys) {
      ASMDB_ARCH_GROUP_STD* group = std_group(k.type, k.index, k.block_type);
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(group->get_num_mux_slots(), 2u);
      // The first-stage width matches a third of the lines, rounded up: 42 / 3 = 14, while 43
      // needs 15. The second stage stays at 2 bits, and the selection mux has one entry per line.
      EXPECT_EQ(group->get_mux(0, 0)->get_size(), lines == 42 ? 14u : 15u);
      EXPECT_EQ(group->get_mux(0, 1)->get_size(), 2u);
      const std::vector<int> selection = mux_values(group->get_selection_mux(0));
      ASSERT_EQ(selection.size(), lines);
      for (unsigned i = 0; i < lines; ++i) EXPECT_EQ(selection[i], static_cast<int>(i));
    }
    // The phase counter select has indices 0 to 2 only, which is why its name appears three times
    // in the log below.
    EXPECT_EQ(std_group(757, 3, 42), nullptr);
  }
  // The log: the 13 input lines of 42 (the counter select three times), then those of 44.
  const auto lines = log_lines();
  // The input lines start after both kinds' common, inverter, delay and analog groups: 2 * 86 =
  // 172. The log holds only the second build, the one with 43 lines.
  const std::vector<std::string> inputs(lines.begin() + 2 * (59 + 15 + 9 + 3),
                                        lines.begin() + 2 * (59 + 15 + 9 + 3) + 13);
  EXPECT_EQ(inputs, (std::vector<std::string>{
                        "ASMDB_AT_PLL_PFD_ENA_INPUT", "ASMDB_AT_PLL_ARESET_INPUT", "ASMDB_AT_PLL_CLOCK_SWITCH_INPUT",
                        "ASMDB_AT_PLL_SCAN_DATA_INPUT", "ASMDB_AT_PLL_SCAN_CLOCK_INPUT",
                        "ASMDB_AT_PLL_PHASE_UP_DOWN_INPUT", "ASMDB_AT_PLL_PHASE_CLK_INPUT",
                        "ASMDB_AT_PLL_CONFIG_UPDATE_INPUT", "ASMDB_AT_PLL_SCAN_CLOCK_ENABLE_INPUT",
                        "ASMDB_AT_PLL_PHASE_COUNTER_SELECT_INPUT", "ASMDB_AT_PLL_PHASE_COUNTER_SELECT_INPUT",
                        "ASMDB_AT_PLL_PHASE_COUNTER_SELECT_INPUT", "ASMDB_AT_PLL_EXTCLK_ENABLE_INPUT"}));
}

// ================================================================ feedback select markers

// Fast PLLs 61 (index 0), 62 (index 1), 64 (index 2); general 63. ICD 6 at the second fast
// PLL, ICD 7 at the third.
const std::vector<AT> FOUR_PLLS = {{61, 0, 1, FAST}, {62, 0, 5, FAST}, {63, 9, 3, GENERAL}, {64, 0, 7, FAST}};

TEST_F(GlevorPllGroupsTest, FeedbackSelectMarkersOnDevices300And303) {
  for (int device : {300, 303}) {
    SCOPED_TRACE("device " + std::to_string(device));
    // ICD 6 is also held by a general entry at (9, 3). The fast node stands first and the lookup
    // takes the first match, so fast PLL 1 at (0, 5) is found.
    build(device, FOUR_PLLS, {block_node("PLL", {{6, 0, 5}, {7, 0, 7}}), block_node("GPLL", {{6, 9, 3}})});
    EXPECT_TRUE(report_texts().empty());
    ASMDB_ARCH_GROUP_STD* fast = std_group(739, -1, 42);
    // An entry of -1 is a bit nothing was written to; no marker ICD leads to fast PLL 0.
    EXPECT_EQ(mux_values(fast->get_mux(0, 0)), (std::vector<int>{-1, -1}));
    // The PLL's fast index selects the instance, and -3 and -5 go to bits 0 and 1 of its mux: ICD
    // 6 marks instance 1, ICD 7 instance 2.
    EXPECT_EQ(mux_values(fast->get_mux(1, 0)), (std::vector<int>{-3, -5}));
    EXPECT_EQ(mux_values(fast->get_mux(2, 0)), (std::vector<int>{-3, -5}));
    EXPECT_EQ(mux_values(std_group(739, -1, 44)->get_mux(0, 0)), (std::vector<int>{-1, -1}));
  }
}

TEST_F(GlevorPllGroupsTest, NoMarkersOnDevices297And298AndReportsElsewhere) {
  // The entries for ICD 6 and 7 are present, so the missing markers come from the device and not
  // from a failed lookup.
  for (int device : {297, 298}) {
    build(device, FOUR_PLLS, {block_node("PLL", {{6, 0, 5}, {7, 0, 7}})});
    for (unsigned i = 0; i < 3; ++i)
      EXPECT_EQ(mux_values(std_group(739, -1, 42)->get_mux(i, 0)), (std::vector<int>{-1, -1}));
    EXPECT_TRUE(report_texts().empty());
  }
  // Another device: reported once per call, groups and defaults there, no marker.
  build(301, FOUR_PLLS, {block_node("PLL", {{6, 0, 5}, {7, 0, 7}})});
  // Two reports for one build: the feedback select step runs once for each block type.
  EXPECT_EQ(pll_reports(), (std::vector<std::string>{"Unsupported device", "Unsupported device"}));
  EXPECT_EQ(m_die->get_num_arch_groups(), 203u);
  EXPECT_EQ(mux_values(std_group(739, -1, 42)->get_mux(1, 0)), (std::vector<int>{-1, -1}));
}

TEST_F(GlevorPllGroupsTest, AMarkerWithoutItsFastPllIsReportedAndNotWritten) {
  // ICD 6 names the general PLL, ICD 7 nothing at all.
  build(300, FOUR_PLLS, {block_node("GPLL", {{6, 9, 3}})});
  // ICD 6 gives index 0 with block type 44, so only the kind check fails. ICD 7 has no entry and
  // gives index -1 with block type 0, so both checks fail. That makes three reports.
  EXPECT_EQ(pll_reports(), (std::vector<std::string>{"temp_block_type == BLOCK_FAST_PLL",
                                                     "temp_block_type == BLOCK_FAST_PLL", "pll_index != -1"}));
  for (unsigned i = 0; i < 3; ++i)
    EXPECT_EQ(mux_values(std_group(739, -1, 42)->get_mux(i, 0)), (std::vector<int>{-1, -1}));
  EXPECT_EQ(mux_values(std_group(739, -1, 44)->get_mux(0, 0)), (std::vector<int>{-1, -1}));
}

TEST_F(GlevorPllGroupsTest, AMarkerEntryOnTheGeneralPllWritesNoFastPllsMarker) {
  // ICD 6 in the fast node, but at the general PLL's place (9, 3), whose general index 0 would
  // mark fast PLL 0; ICD 7 is sound.
  build(300, FOUR_PLLS, {block_node("PLL", {{6, 9, 3}, {7, 0, 7}})});
  // The map finds a general PLL where the entry says fast, reports it and answers -1 while keeping
  // block type 42. The builder's kind check therefore passes and only its index check reports.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"block_type == BLOCK_GENERAL_PLL", "pll_index != -1"}));
  EXPECT_EQ(reports_from("db/fabgen3/fabgen3_glevor"), std::vector<std::string>{"block_type == BLOCK_GENERAL_PLL"});
  EXPECT_EQ(pll_reports(), std::vector<std::string>{"pll_index != -1"});
  ASMDB_ARCH_GROUP_STD* fast = std_group(739, -1, 42);
  // Index 0 of the general PLL must not be used as a fast index, so instance 0 stays unwritten.
  EXPECT_EQ(mux_values(fast->get_mux(0, 0)), (std::vector<int>{-1, -1}));
  EXPECT_EQ(mux_values(fast->get_mux(1, 0)), (std::vector<int>{-1, -1}));
  // A failed ICD 6 does not stop ICD 7, whose PLL at (0, 7) still gets its markers.
  EXPECT_EQ(mux_values(fast->get_mux(2, 0)), (std::vector<int>{-3, -5}));
  EXPECT_EQ(mux_values(std_group(739, -1, 44)->get_mux(0, 0)), (std::vector<int>{-1, -1}));
}

}  // namespace
