// The VESKA MEAB (embedded memory) block builder: its arch groups and defaults on a small
// hand-made die, and its $CRAM reader phase by phase on small RBA texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fabgen3_veska_meab.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// The builder knows this block type as number 38. build() gives it to the block description and
// group() searches with it, so both have to use the same constant or the lookups would find
// nothing.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE MEAB_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(38);
const char* const PATH = "tests/veska_meab_test";
const char* const MEAB_PATH = "db/fabgen3/fabgen3_veska_meab";
// The report constants hold the text of the failed condition as the reader reports it. Expected
// and actual reports are compared as whole strings, so spacing and brackets have to stay exactly
// like this. This one is the hole-count check, which reports() filters out and count_reports()
// counts separately.
const char* const COUNT_REPORT = "(count > (NUM_PIA_LINES_PER_MEAB / 2)) && (count < (NUM_PIA_LINES_PER_MEAB*3/4))";
// The log expected after a read. The phase names appear in phase order even when the text has no
// line for a phase, so a read without MEAB lines gives the same log.
const char* const BANNERS =
    "Populate MEAB arch groups\nSW_M_LEIM_1\nSW_M_LEIM_2A\nSW_M_LEIM_2B\nSW_M_CORE_CTL\nSW_M_SEC\nSW_M_CLKMUX\n"
    "SW_M_CLKMUX_CORE\nSW_M_ERAM\n";
const char* const LINE_REPORT = "line_index[index] < (NUM_PIA_LINES_PER_MEAB_HACKED)";
const char* const CACHE_REPORT = "(cache_index >= 0) && (cache_index < NUM_MEAB_INDEX_CACHES)";
const char* const SETTING_REPORT = "setting < mux->get_size()";

// The information-tree nodes the builder and the reader read; a node type in `missing` is
// left out (with everything below it).
struct TREE {
  // N, the term that sizes the sized fast muxes: they get N + 13 settings over N + 2 bits, and
  // their default is setting N + 12. With 6 that is 19 settings, 8 bits and default 18. A missing
  // node acts like 0 and leaves 13 settings.
  unsigned fast_mux_term = 6;
  // Columns times rows is the size of the RAM content mux, here 36 * 128 = 4608 bits.
  unsigned cols = 36;
  unsigned rows = 128;
  // Matching is by type alone, wherever the type occurs. Type 27 stands in both branches of the
  // tree, so listing it removes both constant nodes at once.
  std::vector<int> missing;
};

// Fixture for the builder and the reader. build() makes a tree, a die and the groups; read() then
// runs the reader on a small text against that die. The helpers turn muxes into plain lists of
// int, in which -1 is a value not yet set and -2 a hole. A test that needs a fresh die simply
// calls build() again.
class VeskaMeabTest : public BUILDER_TEST<FABGEN3_VESKA_MEAB_BUILDER> {
 protected:
  bool is_missing(const TREE& tree, int type) {
    for (int t : tree.missing)
      if (t == type) return true;
    return false;
  }
  ASMDB_DIRT_INNER* inner(ASMDB_DIRT_INNER* parent, const TREE& tree, int type) {
    // A null parent gives null back, so nested calls can be chained: once one node is left out,
    // the nodes below it are left out too without a check at the call.
    if (parent == nullptr || is_missing(tree, type)) return nullptr;
    ASMDB_DIRT_INNER* node = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, static_cast<ASMDB_DIRT_TYPE>(type));
    parent->add_child(node);
    return node;
  }
  void integer(ASMDB_DIRT_INNER* parent, const TREE& tree, int type, unsigned value) {
    if (parent == nullptr || is_missing(tree, type)) return;
    ASMDB_DIRT_INTEGER* node = MEM_NEW("TEST", PATH, ASMDB_DIRT_INTEGER, static_cast<ASMDB_DIRT_TYPE>(type));
    node->add_value(value);
    parent->add_child(node);
  }
  // A new root with the nodes of the tree: root -> 63 -> 27 -> 176 (N); root -> 58 -> 59 ->
  // 27 -> 209 (columns), 210 (rows).
  void make_tree(const TREE& tree) {
    // The old root goes before the new one is made, and the builder holds its own pointer to the
    // root. Both m_device.dirt and m_builder.m_dirt have to be set again here, or the builder
    // would go on reading the deleted tree.
    mem_delete_object(m_device.dirt);
    m_device.dirt = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, ASMDB_DIRT_TYPE_ARCH_GROUP);
    m_builder.m_dirt = m_device.dirt;
    ASMDB_DIRT_INNER* constant = inner(inner(m_device.dirt, tree, 63), tree, 27);
    integer(constant, tree, 176, tree.fast_mux_term);
    ASMDB_DIRT_INNER* meab_constant = inner(inner(inner(m_device.dirt, tree, 58), tree, 59), tree, 27);
    integer(meab_constant, tree, 209, tree.cols);
    integer(meab_constant, tree, 210, tree.rows);
  }
  // A die with the MEAB block description and its groups.
  void build(int family, unsigned lines, const TREE& tree = TREE()) {
    m_device.basic_info.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(family));
    make_tree(tree);
    // The number of routing lines sizes the aux and selection muxes of the input groups (24 lines
    // give 24 settings), so it has to be set before build_meab_groups() runs.
    fabgen_set_num_associated_lablines("MEAB", lines);
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    // The fixture keeps this pointer to compare it with the block description that groups and
    // default bits refer to. It does not delete it.
    m_block_info = MEM_NEW("TEST", PATH, ASMDB_BLOCK_INFO, MEAB_BLOCK, 1u);
    m_die->add_block_info(m_block_info);
    // Reports and log are cleared after the setup and just before the builder runs. read() does
    // not clear the reports itself, so what the builder reports would still be there when a reader
    // test looks at them.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    m_builder.build_meab_groups(m_die.get(), m_block_info);
  }
  // Reads "$CRAM", the lines, then "$CFF"; answers the reader's result.
  bool read(const std::string& lines) {
    // The closing "$CFF" gives the reader a next section to stop at. It answers false when it gets
    // that far, and true when it stops at a $CRAM line that none of its remaining phases takes.
    m_file = rba_text("$CRAM\n" + lines + "$CFF\n");
    // File and parser are members so that a test can ask the parser where it stands after the
    // read, for example for the prefix of the line that was left over.
    m_parser = parser_at_first_line(*m_file, &m_device.basic_info, &m_device.die_info);
    return m_builder.read_rba_cram_meab(*m_file, m_parser.get(), m_die.get());
  }

  // Index -1 finds a group that has no index. The result is null when the die holds no such group,
  // and mux(), aux() and selection() use it unchecked, so they need a group that exists.
  ASMDB_ARCH_GROUP_CALC* group(int type, int index) {
    return fabgen_find_arch_group_calc(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, MEAB_BLOCK);
  }
  // Instance 0 is the one instance of a group. Slot 0 holds the bit addresses of the first stage
  // and slot 1, present in the input groups, the two addresses of the second stage.
  std::vector<int> mux(int type, int index, unsigned slot = 0) {
    return mux_values(group(type, index)->get_mux(0, slot));
  }
  // For an input group both lists have one entry per routing line: aux() tells which first-stage
  // setting connects the line, selection() which code the second stage needs for it. For the other
  // mapped groups aux() holds the mapping value of each setting.
  std::vector<int> aux(int type, int index) { return mux_values(group(type, index)->get_aux_mux(0)); }
  std::vector<int> selection(int type, int index) { return mux_values(group(type, index)->get_selection_mux(0)); }
  // Mux entries of every group that hold a bit address: what the reader wrote.
  int bits_written() {
    int n = 0;
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_CALC* calc = m_die->get_arch_group(g)->cast_to_calc();
      // The null test stands before the slot count in the condition, so a group that is no CALC
      // group is passed over. Address 0 counts as written, while -1 and -2 do not. Aux and
      // selection muxes are left out, since they hold settings and codes, not addresses.
      for (unsigned slot = 0; calc != nullptr && slot < calc->get_num_mux_slots(); ++slot)
        for (int v : mux_values(calc->get_mux(0, slot))) n += v >= 0;
    }
    return n;
  }
  // Report texts, leaving out the hole-count reports of the groups a test does not fill.
  static std::vector<std::string> reports() { return report_texts_except({COUNT_REPORT}); }
  static int count_reports() { return count_reports_of(COUNT_REPORT); }

  ASMDB_BLOCK_INFO* m_block_info = nullptr;
};

// ---------------------------------------------------------------- groups

TEST_F(VeskaMeabTest, BuildsAllGroupsInOrderWithTheirLogLines) {
  for (int family : {12, 14}) {
    SCOPED_TRACE(family);
    build(family, 52);
    EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
    const std::string expected =
        read_file(std::string(FABGEN_TEST_DATA_DIR) + "/veska_meab/build_log_family" + std::to_string(family) + ".txt");
    // Without this check, a data file that cannot be read would show up as a confusing log
    // mismatch instead of as missing data.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(log(), expected);
    // Family 14 has one group more, type 667, which stands at position 95 and moves the groups
    // after it by one.
    const unsigned count = family == 14 ? 148 : 147;
    ASSERT_EQ(m_die->get_num_arch_groups(), count);
    // Every group is a single-instance CALC group of block type 38 on the block description.
    for (unsigned g = 0; g < count; ++g) {
      ASMDB_ARCH_GROUP_CALC* calc = m_die->get_arch_group(g)->cast_to_calc();
      ASSERT_NE(calc, nullptr);
      EXPECT_EQ(calc->get_block_type(), MEAB_BLOCK);
      EXPECT_EQ(calc->get_block_info(), m_block_info);
      EXPECT_EQ(calc->get_num_instances(), 1u);
      // The first 94 groups are the input groups with two stages of muxes; the rest have a single
      // slot.
      EXPECT_EQ(calc->get_num_mux_slots(), g < 94 ? 2u : 1u);
    }
    // Keys of the first groups, the groups around the gaps and the last group.
    const struct {
      // The positions follow from the group counts in build order: 11 of type 572 (0 to 7, 10 to
      // 12), 9 of 573 (0 to 7, 12), 4 of 570, one each of 574 and 575, 12 of 650, 2 of 571, 36 of
      // 576 and 18 of 577. That makes 94, so position 94 is the first group without an index. A
      // change in the build order shows up here.
      unsigned position;
      int type, index;
    } keys[] = {{0, 572, 0},   {7, 572, 7},   {8, 572, 10},  {10, 572, 12}, {11, 573, 0},
                {18, 573, 7},  {19, 573, 12}, {20, 570, 0},  {24, 574, 0},  {25, 575, 0},
                {26, 650, 0},  {37, 650, 11}, {38, 571, 0},  {39, 571, 1},  {40, 576, 0},
                {75, 576, 35}, {76, 577, 0},  {93, 577, 17}, {94, 624, -1}, {count - 1, 645, -1}};
    for (const auto& k : keys) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(k.position);
      EXPECT_EQ(g->get_type(), k.type) << k.position;
      EXPECT_EQ(g->get_index(), k.index) << k.position;
    }
    EXPECT_EQ(group(572, 8), nullptr);
    EXPECT_EQ(group(572, 9), nullptr);
    for (int i = 8; i <= 11; ++i) EXPECT_EQ(group(573, i), nullptr);
    EXPECT_EQ(group(667, -1) != nullptr, family == 14);
    if (family == 14) {
      EXPECT_EQ(m_die->get_arch_group(95)->get_type(), 667);
    }
    // The two write-mode groups come from one loop and are both unindexed.
    EXPECT_NE(group(591, -1), nullptr);
    EXPECT_NE(group(592, -1), nullptr);
    m_die.reset();
  }
}

TEST_F(VeskaMeabTest, InputGroupsHaveTheInterconnectShape) {
  build(12, 24);
  // These are the first input group, the last one and one from between them; the expected shape is
  // the same for all three.
  for (const auto& key : {std::make_pair(572, 0), std::make_pair(577, 17), std::make_pair(650, 11)}) {
    ASMDB_ARCH_GROUP_CALC* g = group(key.first, key.second);
    ASSERT_NE(g, nullptr);
    const ASMDB_MUX* first_stage = g->get_mux(0, 0);
    ASSERT_EQ(first_stage->get_kind(), ASMDB_MUX_KIND_MAPPED_SIMPLE);
    EXPECT_EQ(first_stage->get_size(), 10u);
    // The first-stage mux and the group have to share one aux mux object: a value set through the
    // group is then the one the mapped mux looks up. The selection mux, in contrast, must be a
    // separate object, or the codes would overwrite the first-stage settings.
    EXPECT_EQ(static_cast<const ASMDB_MAPPED_SIMPLE_MUX*>(first_stage)->get_aux_mux(), g->get_aux_mux(0));
    EXPECT_EQ(g->get_aux_mux(0)->get_kind(), ASMDB_MUX_KIND_SIMPLE);
    EXPECT_EQ(g->get_aux_mux(0)->get_size(), 24u);
    ASSERT_NE(g->get_selection_mux(0), nullptr);
    EXPECT_NE(g->get_selection_mux(0), g->get_aux_mux(0));
    EXPECT_EQ(g->get_selection_mux(0)->get_size(), 24u);
    EXPECT_EQ(g->get_mux(0, 1)->get_kind(), ASMDB_MUX_KIND_ENCODED);
    EXPECT_EQ(g->get_mux(0, 1)->get_size(), 2u);
    // No mapping values: every setting still unset.
    EXPECT_EQ(aux(key.first, key.second), std::vector<int>(24, -1));
  }
}

TEST_F(VeskaMeabTest, MappedGroupsCarryTheirMappingValuesAndSizes) {
  build(12, 52);  // N = 6: sized fast muxes of 19 settings over 8 bits
  // These values belong to settings 12 to 18, after a head of 12. They are bit patterns: bit 1
  // plus one of bits 2 to 7, so 6 is 4 + 2 and 130 is 128 + 2, and the last has bit 1 alone. The
  // reader puts a clock source k on bit 2 + k, so setting 12 + k goes with source k.
  const std::vector<int> tail = {6, 10, 18, 34, 66, 130, 2};
  auto with_tail = [&](std::vector<int> head) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  // A hole: a setting that the mux does not offer. It differs from -1, which is a setting nobody
  // has filled in yet.
  const int H = -2;
  // The size counts bits and the aux list counts settings, so the two differ. In a MAPPED_SIMPLE
  // mux an aux value is the number of a bit, so it stays below the size: values up to 5 need 6
  // bits. In a MAPPED_ENCODED mux it is a pattern over all the bits: 130945 fits in 17 bits
  // because it is below 131072.
  const struct {
    int type, index;
    ASMDB_MUX_KIND kind;
    unsigned size;
    std::vector<int> aux;
  } cases[] = {
      {624, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 17, {130945, 130945, 130945, H, H}},
      {591, -1, ASMDB_MUX_KIND_MAPPED_SIMPLE, 6, {0, 1, 2, 3, 4, 3, 4, 5, 5}},
      {592, -1, ASMDB_MUX_KIND_MAPPED_SIMPLE, 6, {0, 1, 2, 3, 4, 3, 4, 5, 5}},
      {610, -1, ASMDB_MUX_KIND_MAPPED_SIMPLE, 2, {0, H, 1, H}},
      {611, -1, ASMDB_MUX_KIND_MAPPED_SIMPLE, 2, {H, 0, H, 1}},
      {612, -1, ASMDB_MUX_KIND_MAPPED_SIMPLE, 2, {0, H, 1, H}},
      {613, -1, ASMDB_MUX_KIND_MAPPED_SIMPLE, 2, {H, 0, H, 1}},
      {614, -1, ASMDB_MUX_KIND_MAPPED_SIMPLE, 1, {0, H, H, H}},
      {615, -1, ASMDB_MUX_KIND_MAPPED_SIMPLE, 1, {H, 0, H, H}},
      {593, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {1, 0}},
      {594, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {1, 0}},
      {581, 0, ASMDB_MUX_KIND_MAPPED_ENCODED, 8, with_tail({H, H, H, H, H, H, 0, 1, H, H, H, H})},
      {581, 1, ASMDB_MUX_KIND_MAPPED_ENCODED, 8, with_tail({H, H, H, H, H, H, 1, 0, H, H, H, H})},
      {582, 0, ASMDB_MUX_KIND_MAPPED_ENCODED, 8, with_tail({0, 1, H, H, H, H, H, H, H, H, H, H})},
      {582, 1, ASMDB_MUX_KIND_MAPPED_ENCODED, 8, with_tail({0, 1, H, H, H, H, H, H, H, H, H, H})},
      {578, 0, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {H, H, 0, 1, H, H, H, H, H, H, H, H}},
      {578, 1, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {H, H, 0, 1, H, H, H, H, H, H, H, H}},
      {578, 2, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {H, H, H, H, 0, 1, H, H, H, H, H, H}},
      {578, 3, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {H, H, H, H, 0, 1, H, H, H, H, H, H}},
      {583, 0, ASMDB_MUX_KIND_MAPPED_ENCODED, 8, with_tail({H, H, H, H, H, H, H, H, 1, H, 0, H})},
      {583, 1, ASMDB_MUX_KIND_MAPPED_ENCODED, 8, with_tail({H, H, H, H, H, H, H, H, 0, H, 1, H})},
      {584, 0, ASMDB_MUX_KIND_MAPPED_ENCODED, 8, with_tail({H, H, H, H, H, H, H, H, H, 0, H, 1})},
      {584, 1, ASMDB_MUX_KIND_MAPPED_ENCODED, 8, with_tail({H, H, H, H, H, H, H, H, H, 1, H, 0})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.index));
    ASMDB_ARCH_GROUP_CALC* g = group(c.type, c.index);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->get_mux(0, 0)->get_kind(), c.kind);
    EXPECT_EQ(g->get_mux(0, 0)->get_size(), c.size);
    EXPECT_EQ(aux(c.type, c.index), c.aux);
  }
  // Single-bit shape, the bank mux and the RAM content mux.
  EXPECT_EQ(group(648, -1)->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_ENCODED);
  EXPECT_EQ(group(648, -1)->get_mux(0, 0)->get_size(), 1u);
  EXPECT_EQ(group(648, -1)->get_aux_mux(0), nullptr);
  const ASMDB_MUX* bank = group(603, -1)->get_mux(0, 0);
  ASSERT_EQ(bank->get_kind(), ASMDB_MUX_KIND_ENCODED_BANK);
  EXPECT_EQ(static_cast<const ASMDB_ENCODED_BANK_MUX*>(bank)->get_num_banks(), 1u);
  // One bank of two bits. The reader writes RCLKINSEL to bit 0 and RCORECLKSEL to bit 1 of this
  // mux.
  EXPECT_EQ(static_cast<const ASMDB_ENCODED_BANK_MUX*>(bank)->get_width(), 2u);
  EXPECT_EQ(group(645, -1)->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_RAM);
  EXPECT_EQ(group(645, -1)->get_mux(0, 0)->get_size(), 36u * 128u);
}

TEST_F(VeskaMeabTest, FamilyFourteenHasASevenBitUsageModeAndTheVoltageGroup) {
  build(14, 52);
  // In family 12 this mux has 17 bits: seven for RNLABDFT and the clear enables, then ten for the
  // timers. In family 14 the timer bits go to group 667 instead, which leaves 7 here.
  EXPECT_EQ(group(624, -1)->get_mux(0, 0)->get_size(), 7u);
  EXPECT_EQ(aux(624, -1), (std::vector<int>{1, 1, 1, -2, -2}));
  ASMDB_ARCH_GROUP_CALC* voltage = group(667, -1);
  ASSERT_NE(voltage, nullptr);
  EXPECT_EQ(voltage->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_MAPPED_ENCODED);
  // The 18 bits are four power-down bits (0 to 3) and fourteen timer bits (4 to 17), as the core
  // control test reads them. The aux list has 13 settings, of which just 10 and 12 carry a
  // pattern.
  EXPECT_EQ(voltage->get_mux(0, 0)->get_size(), 18u);
  EXPECT_EQ(aux(667, -1), (std::vector<int>{-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, 245621, -2, 224986}));
}

TEST_F(VeskaMeabTest, SeventeenDefaultsNameTheirGroupsAndSettings) {
  for (int family : {12, 14}) {
    SCOPED_TRACE(family);
    build(family, 52);
    // The order is part of what is checked. Other tests pick defaults by position: 9 is group 581
    // index 0 and 11 is group 582 index 0. Setting 18 is the last one of a sized fast mux with N =
    // 6.
    const struct {
      int type, index, setting;
    } expected[] = {{624, -1, 1}, {599, -1, 1}, {600, -1, 1}, {603, -1, 1}, {604, -1, 1}, {590, 0, 1},
                    {590, 1, 1},  {589, 0, 1},  {589, 1, 1},  {581, 0, 18}, {581, 1, 18}, {582, 0, 18},
                    {582, 1, 18}, {583, 0, 18}, {583, 1, 18}, {584, 0, 18}, {584, 1, 18}};
    const std::vector<ASMDB_DEFAULT_GROUP*>& defaults = m_die->get_default_groups();
    ASSERT_EQ(defaults.size(), 17u);
    for (unsigned i = 0; i < 17; ++i) {
      const auto* d = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(defaults[i]);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->get_group(), group(expected[i].type, expected[i].index)) << i;
      EXPECT_EQ(d->get_setting(), expected[i].setting) << i;
    }
    m_die.reset();
  }
}

TEST_F(VeskaMeabTest, FastMuxTermSizesTheSizedFastMuxes) {
  TREE tree;
  // With N = 8 there are 21 settings over 10 bits, but head and tail still supply 19 values, so
  // settings 19 and 20 keep -1. The default moves along with N to setting 20.
  tree.fast_mux_term = 8;
  build(12, 52, tree);
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  const std::vector<int> a = aux(581, 0);
  ASSERT_EQ(a.size(), 21u);
  EXPECT_EQ(group(581, 0)->get_mux(0, 0)->get_size(), 10u);
  EXPECT_EQ(a[18], 2);
  EXPECT_EQ(a[19], -1);  // beyond the tail: never set
  EXPECT_EQ(a[20], -1);
  const auto* d = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(m_die->get_default_groups()[9]);
  EXPECT_EQ(d->get_setting(), 20);
}

TEST_F(VeskaMeabTest, SmallFastMuxTermIsReportedAndTheTailIsClippedToTheMux) {
  TREE tree;
  // Settings 12 to 14 take 6, 10 and 18. Setting 15 would take 34, which needs a sixth bit, so it
  // stays at -1 instead of being cut down to a wrong pattern.
  tree.fast_mux_term = 3;  // 16 settings over 5 bits: tail settings 12 to 15, patterns below 32
  build(12, 52, tree);
  EXPECT_EQ(reports(), std::vector<std::string>{"fast_mux_term >= 6"});
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, MEAB_PATH);
  const int H = -2;
  EXPECT_EQ(aux(582, 0), (std::vector<int>{0, 1, H, H, H, H, H, H, H, H, H, H, 6, 10, 18, -1}));
  EXPECT_EQ(group(582, 0)->get_mux(0, 0)->get_size(), 5u);
  const auto* d = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(m_die->get_default_groups()[11]);
  EXPECT_EQ(d->get_group(), group(582, 0));
  EXPECT_EQ(d->get_setting(), 15);
}

TEST_F(VeskaMeabTest, RamContentProductThatWouldOverflowIsReportedAndGivesNoMux) {
  TREE tree;
  // 0x10000 * 0x10000 is 2^32, one more than the largest 32-bit unsigned value, and would wrap to
  // 0. The group itself is still made, so the group count stays at 147 and just its mux is null.
  tree.cols = 0x10000;
  tree.rows = 0x10000;
  build(12, 52, tree);
  EXPECT_EQ(reports(), std::vector<std::string>{"num_esb_bit_cols * num_esb_bit_rows <= UINT_MAX"});
  ASSERT_NE(group(645, -1), nullptr);
  EXPECT_EQ(group(645, -1)->get_mux(0, 0), nullptr);
  EXPECT_EQ(m_die->get_num_arch_groups(), 147u);
}

TEST_F(VeskaMeabTest, MissingTreeNodesAreReportedOnceAndWhatNeedsThemIsSkipped) {
  // The tree has two independent branches. Without 63 or 176 the term N counts as 0 and the sized
  // fast muxes shrink to 13 settings, while the content mux is not touched. Without 58, 59, 209 or
  // 210 it is the other way round. Type 27 occurs in both branches, hence two reports and both
  // effects. A missing N is reported as a missing node, without a second report about its small
  // value.
  const struct {
    std::vector<int> missing;
    std::vector<std::string> reports;
    unsigned fast_settings;
    bool content_mux;
  } cases[] = {
      {{176}, {"temp_dirt != NULL"}, 13, true},
      {{63}, {"device_dirt != NULL"}, 13, true},
      {{27}, {"constant_dirt != NULL", "meab_constant_dirt != NULL"}, 13, false},
      {{58}, {"eab_dirt != NULL"}, 19, false},
      {{59}, {"meab_dirt != NULL"}, 19, false},
      {{209}, {"temp_dirt != NULL"}, 19, false},
      {{210}, {"temp_dirt != NULL"}, 19, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reports[0]);
    TREE tree;
    tree.missing = c.missing;
    build(12, 52, tree);
    EXPECT_EQ(reports(), c.reports);
    EXPECT_EQ(m_die->get_num_arch_groups(), 147u);
    EXPECT_EQ(aux(581, 0).size(), c.fast_settings);
    EXPECT_EQ(group(645, -1)->get_mux(0, 0) != nullptr, c.content_mux);
    m_die.reset();
  }
}

// ---------------------------------------------------------------- reader

class VeskaMeabReadTest : public VeskaMeabTest {
 protected:
  void SetUp() override {
    VeskaMeabTest::SetUp();
    // With 16 routing lines the hole count has to be 9, 10 or 11, so a group passes the count
    // check with 5 to 7 connected lines.
    build(12, 16);
  }
};

TEST_F(VeskaMeabReadTest, NoMeabLinesWritesTheBannersAndMakesEveryLineAHole) {
  // The answer is true because the foreign line is still waiting: the phases of this reader leave
  // it for whoever reads next, and the parser still shows its prefix.
  EXPECT_TRUE(read(cram("SW_X_OTHER", 1, "x")));
  EXPECT_EQ(log(), BANNERS);
  EXPECT_EQ(m_parser->get_prefix(), "SW_X_OTHER");
  // All 16 lines of each of the 94 input groups are holes, and 16 is not below the upper bound of
  // 12.
  EXPECT_EQ(count_reports(), 94);
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(aux(577, 17), std::vector<int>(16, -2));
  EXPECT_EQ(selection(650, 0), std::vector<int>(16, -2));
}

TEST_F(VeskaMeabReadTest, LeimLinesGiveFirstStageSettingsAuxEntriesAndSelectionCodes) {
  const std::string lines = cram("SW_M_LEIM_1", 100, "5 DINB PIA112 MXA0 VSS MXA1 PIA7 MXA2 0") +
                            cram("SW_M_LEIM_1", 101, "5 DINB PIA3 MXA0 PIA4 MXA1 PIA5 MXA2 0") +
                            cram("SW_M_LEIM_1", 102, "5 DINB PIA112 MXA0 VCC MXA1 PIA7 MXA2 0") +
                            cram("SW_M_LEIM_2A", 200, "5 DINB MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
                            cram("SW_M_LEIM_2B", 201, "5 DINB MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0");
  EXPECT_FALSE(read(lines));
  EXPECT_TRUE(reports().empty());
  const int H = -2;
  // DINB 5 serves data input 5 of port B and data input 23 of port A, under cache index 49.
  for (const auto& key : {std::make_pair(577, 5), std::make_pair(576, 23)}) {
    SCOPED_TRACE(key.first);
    // The repeated triple (12, -, 7) keeps setting 0; (3, 4, 5) gets setting 1.
    EXPECT_EQ(mux(key.first, key.second), (std::vector<int>{102, 101, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(aux(key.first, key.second), (std::vector<int>{H, H, H, 1, 1, 1, H, 0, H, H, H, H, 0, H, H, H}));
    // INV/BUF with BIT_2A = 0, BIT_2B = 2, MX_D = 1: codes 3, 0 and 2.
    EXPECT_EQ(selection(key.first, key.second), (std::vector<int>{H, H, H, 3, 2, 0, H, 0, H, H, H, H, 3, H, H, H}));
    EXPECT_EQ(mux(key.first, key.second, 1), (std::vector<int>{200, 201}));
  }
  EXPECT_EQ(count_reports(), 92);  // the two groups with 11 holes of 16 pass
  // Two first-stage settings and two second-stage bits in each of the two groups.
  EXPECT_EQ(bits_written(), 8);
}

TEST_F(VeskaMeabReadTest, SignalsAddressTheirCachesAndGroups) {
  // A first_type or second_type of 0 means that the call must answer null there. The cache index
  // and the group are separate answers: B_ADDR 8 has cache index 8 but no group, as 572 has a gap
  // at 8 and 9. A DINB input feeds two groups, 577 with its own number and 576 with 18 more, so
  // DINB 5 gives 577/5 and 576/23. BE 3 likewise gives 570/3 and 571/1.
  const struct {
    const char* name;
    unsigned n;
    int cache;
    int first_type, first_index, second_type, second_index;
    std::vector<std::string> reports;
  } cases[] = {
      {"B_ADDR", 3, 3, 572, 3, 0, 0, {}},
      {"B_ADDR", 8, 8, 0, 0, 0, 0, {}},
      {"B_ADD", 11, 9, 572, 11, 0, 0, {}},
      {"A_ADDR", 12, 19, 573, 12, 0, 0, {}},
      {"A_ADDR", 2, 13, 573, 2, 0, 0, {}},
      {"A_ADDR12", 3, 19, 573, 12, 0, 0, {}},
      {"BE", 1, 21, 570, 1, 0, 0, {}},
      {"BE", 3, 23, 570, 3, 571, 1, {}},
      {"NADDSTL", 0, 24, 574, 0, 0, 0, {}},
      {"NADDSTL", 1, 25, 575, 0, 0, 0, {}},
      {"NADDSTL", 2, 26, 0, 0, 0, 0, {"Unexpected MEAB Input Signal"}},
      {"DINA", 4, 30, 576, 4, 0, 0, {}},
      {"DINB", 5, 49, 577, 5, 576, 23, {}},
      {"E_CLK", 0, 62, 650, 1, 0, 0, {}},
      {"E_CLK", 1, 63, 650, 0, 0, 0, {}},
      {"E_CLK", 2, 64, 0, 0, 0, 0, {}},
      {"E_CLR", 0, 64, 650, 7, 0, 0, {}},
      {"E_CLR", 1, 65, 650, 6, 0, 0, {}},
      // 7 - n would be a clock enable's or a clock's input.
      {"E_CLR", 2, 66, 0, 0, 0, 0, {"Unexpected MEAB Input Signal"}},
      {"E_CLR", 7, 71, 0, 0, 0, 0, {"Unexpected MEAB Input Signal"}},
      // 7 - n names no input: no group, as for "E_CLK" 2.
      {"E_CLR", 8, 72, 0, 0, 0, 0, {}},
      {"E_CLR", 40, 104, 0, 0, 0, 0, {}},
      {"E_CLKEN", 0, 66, 650, 3, 0, 0, {}},
      {"E_CLKEN", 1, 67, 650, 2, 0, 0, {}},
      {"E_CLKEN", 2, 68, 650, 5, 0, 0, {}},
      {"E_CLKEN", 3, 69, 650, 4, 0, 0, {}},
      {"E_CLKEN", 4, 70, 0, 0, 0, 0, {"Unexpected Index"}},
      {"E_RE", 0, 70, 650, 8, 0, 0, {}},
      {"E_RE", 1, 71, 650, 10, 0, 0, {}},
      {"E_WE", 0, 72, 650, 11, 0, 0, {}},
      {"E_WE", 1, 73, 650, 9, 0, 0, {}},
      {"E_WE", 2, 74, 0, 0, 0, 0, {"eab_input_index == 1"}},
      {"E_RE", 3, 73, 0, 0, 0, 0, {"eab_input_index == 1"}},
      {"BOGUS", 1, 0, 0, 0, 0, 0, {"Unexpected Index", "Unexpected MEAB Input Signal"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.n));
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(m_builder.get_cache_index(c.name, c.n), c.cache);
    // Both pointers start at a real group, so a null afterwards proves that the call cleared them
    // and did not merely leave them alone.
    ASMDB_ARCH_GROUP_CALC* first = group(570, 0);  // overwritten
    ASMDB_ARCH_GROUP_CALC* second = group(570, 0);
    m_builder.get_leim_arch_group(m_die.get(), c.n, c.name, &first, &second);
    EXPECT_EQ(first, c.first_type != 0 ? group(c.first_type, c.first_index) : nullptr);
    EXPECT_EQ(second, c.second_type != 0 ? group(c.second_type, c.second_index) : nullptr);
    if (c.first_type != 0) {
      EXPECT_NE(first, nullptr);
    }
    if (c.second_type != 0) {
      EXPECT_NE(second, nullptr);
    }
    EXPECT_EQ(reports(), c.reports);
  }
  MSG_INTERNAL_ERROR::clear_reports();
  ASMDB_ARCH_GROUP_CALC* first = group(570, 0);
  // With one output pointer missing the call reports it and still clears the other, so the caller
  // is not left with an old group.
  m_builder.get_leim_arch_group(m_die.get(), 0, "DINA", &first, nullptr);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(reports(), std::vector<std::string>{"(calc1 != NULL) && (calc2 != NULL)"});
}

TEST_F(VeskaMeabReadTest, ByteEnableAndClockLinesWriteTheirGroups) {
  // BE 3 writes two groups, BE 1 and E_CLK 0 one each, and the E_WE line has a 2A bit without a
  // first stage. That makes five addresses: 10 twice, then 11, 12 and 20.
  const std::string lines = cram("SW_M_LEIM_1", 10, "3 BE PIA1 MXA0 PIA2 MXA1 PIA3 MXA2 0") +
                            cram("SW_M_LEIM_1", 11, "1 BE PIA1 MXA0 PIA2 MXA1 PIA3 MXA2 0") +
                            cram("SW_M_LEIM_1", 12, "0 E_CLK PIA1 MXA0 PIA2 MXA1 PIA3 MXA2 0") +
                            cram("SW_M_LEIM_2A", 20, "1 E_WE MXA0 LEIM0 BUF MXA1 MXA_D INV 0");
  read(lines);
  // Four groups with three connected lines each and no 2B line: no selection codes.
  EXPECT_EQ(reports(), std::vector<std::string>(12, "selection_mux->get_bit_value(i) != -1"));
  EXPECT_EQ(mux(570, 3)[0], 10);
  EXPECT_EQ(mux(571, 1)[0], 10);
  EXPECT_EQ(mux(570, 1)[0], 11);
  EXPECT_EQ(mux(650, 1)[0], 12);
  EXPECT_EQ(mux(650, 9, 1), (std::vector<int>{20, -1}));
  EXPECT_EQ(bits_written(), 5);
}

TEST_F(VeskaMeabReadTest, FaultyFirstStageLinesAreReportedAndWriteNothing) {
  // One fault per line: a fourth second-stage input (MXA3), a cache index below zero (B_ADD 11 has
  // index 9, so B_ADD 0 falls below the range), an input number that E_WE does not have, and an
  // unknown signal. The first fault ends the work on the line, so the reports do not pile up.
  const struct {
    const char* line;
    std::vector<std::string> reports;
  } cases[] = {
      {"0 DINA PIA1 MXA0 PIA2 MXA3 PIA3 MXA2 0", {"index < 3"}},
      {"0 B_ADD PIA1 MXA0 PIA2 MXA1 PIA3 MXA2 0", {CACHE_REPORT}},
      {"2 E_WE PIA1 MXA0 PIA2 MXA1 PIA3 MXA2 0", {"eab_input_index == 1"}},
      {"1 BOGUS PIA1 MXA0 PIA2 MXA1 PIA3 MXA2 0", {"Unexpected Index", "Unexpected MEAB Input Signal"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    m_die.reset();
    build(12, 16);
    EXPECT_FALSE(read(cram("SW_M_LEIM_1", 77, c.line)));
    EXPECT_EQ(reports(), c.reports);
    EXPECT_EQ(bits_written(), 0);
    EXPECT_EQ(count_reports(), 94);  // no line of any group is connected
  }
}

// A clear numbered past the two is no clear: its lines (first and second stage) write
// nothing, neither on the control input that 7 - n names nor into the map records of the
// input whose cache index n + 64 is, and that input's own lines stay as they were.
TEST_F(VeskaMeabReadTest, ClearPastTheTwoWritesNothing) {
  struct CASE {
    unsigned n;
    const char* owner;  // the input whose group 7 - n and cache n + 64 are
    unsigned owner_n;
  };
  const CASE cases[] = {{2, "E_CLKEN", 2}, {5, "E_CLK", 0}, {6, "E_CLK", 1}, {7, "E_CLK", 0}};
  for (const CASE& c : cases) {
    SCOPED_TRACE("E_CLR " + std::to_string(c.n));
    const std::string owner = std::to_string(c.owner_n) + " " + c.owner;
    const std::string owner_lines = cram("SW_M_LEIM_1", 100, owner + " PIA4 MXA0 PIA5 MXA1 PIA6 MXA2 0") +
                                    cram("SW_M_LEIM_2A", 200, owner + " MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
                                    cram("SW_M_LEIM_2B", 201, owner + " MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0");
    const unsigned index = 7 - c.n;
    m_die.reset();
    build(12, 16);
    read(owner_lines);
    // The owner's lines are read alone first. Settings, second-stage bits, aux entries and codes
    // of this run are the yardstick for the second run with the clear lines added.
    const std::vector<std::vector<int>> clean = {mux(650, index), mux(650, index, 1), aux(650, index),
                                                 selection(650, index)};
    const std::vector<std::string> clean_reports = reports();

    const std::string clear = std::to_string(c.n) + " E_CLR";
    m_die.reset();
    build(12, 16);
    // The clear lines are mixed in next to the owner's lines of the same prefix. The phases run
    // once and in order, so a first-stage line after a 2A line would end the read early instead of
    // testing the clear.
    read(cram("SW_M_LEIM_1", 100, owner + " PIA4 MXA0 PIA5 MXA1 PIA6 MXA2 0") +
         cram("SW_M_LEIM_1", 300, clear + " PIA1 MXA0 PIA2 MXA1 PIA3 MXA2 0") +
         cram("SW_M_LEIM_2A", 200, owner + " MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
         cram("SW_M_LEIM_2A", 310, clear + " MXA2 LEIM0 BUF MXA1 MXA_D INV 0") +
         cram("SW_M_LEIM_2B", 201, owner + " MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0") +
         cram("SW_M_LEIM_2B", 311, clear + " MXA0 LEIM0 BUF MXA_D LEIM0 BUF 0"));
    std::vector<std::string> expected = clean_reports;
    // One report for each of the three clear lines: first stage, 2A and 2B. They come first
    // because the checks of the finished groups run after all lines of these phases.
    expected.insert(expected.begin(), 3, "Unexpected MEAB Input Signal");
    EXPECT_EQ(reports(), expected);
    EXPECT_EQ(
        (std::vector<std::vector<int>>{mux(650, index), mux(650, index, 1), aux(650, index), selection(650, index)}),
        clean);
    // Just the owner's addresses 100, 200 and 201 are written.
    EXPECT_EQ(bits_written(), 3);
  }
}

// A line with a PIA line beyond the count (16) next to the same line with PIA line 2 in its
// place: in both groups of DINB 5 the line keeps its setting and bit, its other lines get
// their aux entries and codes, and only the faulty entry's own writes are left out.
TEST_F(VeskaMeabReadTest, AFaultyEntryCostsOnlyItsOwnWrites) {
  auto run = [this](const std::string& name) {
    m_die.reset();
    build(12, 16);
    read(cram("SW_M_LEIM_1", 100, "5 DINB PIA4 MXA0 PIA5 MXA1 PIA6 MXA2 0") +
         cram("SW_M_LEIM_1", 101, "5 DINB PIA1 MXA0 " + name + " MXA1 PIA3 MXA2 0") +
         cram("SW_M_LEIM_2A", 200, "5 DINB MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
         cram("SW_M_LEIM_2B", 201, "5 DINB MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0"));
    // The result has four lists for each of the two groups, in the order first stage, second
    // stage, aux, selection. So 4 * g + 2 is the aux list of group g and 4 * g + 3 its selection
    // list, which the expected values below rely on.
    std::vector<std::vector<int>> out;
    for (const auto& key : {std::make_pair(577, 5), std::make_pair(576, 23)})
      for (const std::vector<int>& v : {mux(key.first, key.second), mux(key.first, key.second, 1),
                                        aux(key.first, key.second), selection(key.first, key.second)})
        out.push_back(v);
    return out;
  };
  auto clean = run("PIA2");
  EXPECT_EQ(reports(), std::vector<std::string>());
  EXPECT_EQ(clean[0], (std::vector<int>{100, 101, -1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(clean[2], (std::vector<int>{-2, 1, 1, 1, 0, 0, 0, -2, -2, -2, -2, -2, -2, -2, -2, -2}));
  // Line 2 of the clean file is a hole and has no code; nothing else differs.
  for (unsigned g = 0; g < 2; ++g) {
    clean[4 * g + 2][2] = -2;
    clean[4 * g + 3][2] = -2;
  }
  // Both numbers are outside the 16 lines. The line serves two groups, yet the bad entry is
  // reported once.
  for (const char* name : {"PIA20", "PIA36"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(run(name), clean);
    EXPECT_EQ(reports(), std::vector<std::string>{LINE_REPORT});
  }
}

TEST_F(VeskaMeabReadTest, AnEleventhFirstStageGroupIsReportedAndWritesNothing) {
  std::string lines;
  // Eleven different triples, each with one routing line, need eleven settings, but the
  // first-stage mux has ten. Address 310 therefore finds no place, while the ten settings given
  // out before it stay valid.
  for (int i = 0; i < 11; ++i)
    lines += cram("SW_M_LEIM_1", 300 + i, "0 DINA PIA" + std::to_string(i) + " MXA0 VCC MXA1 VCC MXA2 0");
  read(lines);
  // Without second-stage lines the ten connected lines have no selection code.
  std::vector<std::string> expected = {"first_stage_setting < first_stage_mux->get_size()"};
  expected.insert(expected.end(), 10, "selection_mux->get_bit_value(i) != -1");
  EXPECT_EQ(reports(), expected);
  EXPECT_EQ(mux(576, 0), (std::vector<int>{300, 301, 302, 303, 304, 305, 306, 307, 308, 309}));
  const std::vector<int> a = aux(576, 0);
  EXPECT_EQ(a[9], 9);
  EXPECT_EQ(a[10], -2);  // line 10 stays unconnected
}

TEST_F(VeskaMeabReadTest, SecondStageLineOfAnUnknownSignalStaysOutOfTheMap) {
  // Fed under mux id 0, the unknown line would set B_ADDR 0's BIT_2A to 2 and turn the
  // real 2A line into a mismatch.
  const std::string lines = cram("SW_M_LEIM_1", 1, "0 B_ADDR PIA1 MXA0 PIA2 MXA1 PIA3 MXA2 0") +
                            cram("SW_M_LEIM_2A", 2, "0 BOGUS MXA2 LEIM0 BUF MXA0 MXA_D BUF 0") +
                            cram("SW_M_LEIM_2A", 3, "0 B_ADDR MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
                            cram("SW_M_LEIM_2B", 4, "2 E_WE MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0") +
                            cram("SW_M_LEIM_2B", 5, "0 B_ADDR MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0");
  read(lines);
  // The unknown signal gives two reports, one from the cache index lookup and one from the group
  // lookup. E_WE 2 gives one, and neither line writes a bit.
  EXPECT_EQ(reports(),
            (std::vector<std::string>{"Unexpected Index", "Unexpected MEAB Input Signal", "eab_input_index == 1"}));
  EXPECT_EQ(mux(572, 0, 1), (std::vector<int>{3, 5}));
  const std::vector<int> sel = selection(572, 0);
  EXPECT_EQ(sel[1], 3);
  EXPECT_EQ(sel[2], 2);
  EXPECT_EQ(sel[3], 0);
  EXPECT_EQ(mux(650, 9, 1), (std::vector<int>{-1, -1}));  // E_WE 1's bits stay free
  // The three addresses are 1, 3 and 5, the lines of B_ADDR 0.
  EXPECT_EQ(bits_written(), 3);
}

TEST_F(VeskaMeabReadTest, FillInChecksTheHoleCount) {
  m_die.reset();
  build(12, 24);
  // With 24 lines the hole count has to lie between 13 and 17. Eleven connected lines leave 13
  // holes and seven leave 17, the two ends that pass; twelve leave 12 and six leave 18, the first
  // counts outside on either side.
  const struct {
    unsigned connected;
    bool reported;
  } cases[] = {{11, false}, {7, false}, {12, true}, {6, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.connected);
    // The number of connected lines also serves as the group index, so each case gets a group that
    // the earlier cases have not filled.
    ASMDB_ARCH_GROUP_CALC* g = group(576, c.connected);
    for (unsigned i = 0; i < c.connected; ++i) {
      // Aux and selection entry are set as a pair, as a connected line needs both. The arguments
      // are value, routing line and instance.
      g->set_aux_mux_bit_value(0, i, 0);
      g->set_selection_mux_bit_value(1, i, 0);
    }
    MSG_INTERNAL_ERROR::clear_reports();
    m_builder.fill_in_unpopulated_pia_input_mux(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(576),
                                                static_cast<int>(c.connected), MEAB_BLOCK);
    EXPECT_EQ(count_reports(), c.reported ? 1 : 0);
    EXPECT_TRUE(reports().empty());
    const std::vector<int> a = aux(576, c.connected);
    const std::vector<int> s = selection(576, c.connected);
    for (unsigned i = 0; i < 24; ++i) {
      EXPECT_EQ(a[i], i < c.connected ? 0 : -2) << i;
      EXPECT_EQ(s[i], i < c.connected ? 1 : -2) << i;
    }
  }
  // An unconnected line with a code and a connected line without one.
  ASMDB_ARCH_GROUP_CALC* g = group(577, 0);
  g->set_selection_mux_bit_value(3, 0, 0);
  g->set_aux_mux_bit_value(0, 1, 0);
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder.fill_in_unpopulated_pia_input_mux(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(577), 0, MEAB_BLOCK);
  EXPECT_EQ(reports(), (std::vector<std::string>{"selection_mux->get_bit_value(i) == -1",
                                                 "selection_mux->get_bit_value(i) != -1"}));
  EXPECT_EQ(selection(577, 0)[0], -2);
  EXPECT_EQ(aux(577, 0)[1], 0);
  // A group that the die does not hold.
  MSG_INTERNAL_ERROR::clear_reports();
  // Index 8 lies in the gap of type 572, so a missing group is passed over without a report. This
  // lets a loop run over all index numbers.
  m_builder.fill_in_unpopulated_pia_input_mux(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(572), 8, MEAB_BLOCK);
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
}

TEST_F(VeskaMeabReadTest, CoreControlBitsSetTheirSettings) {
  // RCLREN numbers 3 and 7 have groups of their own, so 1, 2, 4, 5, 6 and 8 fill settings 1 to 6
  // of group 624 without a gap. RAMODE6 fails because the mux of 591 has six bits, 0 to 5. Names
  // with type 0 and no report are known bits that the reader drops on purpose of its own name
  // table, while unknown names are reported.
  const struct {
    int family;
    const char* name;
    int type;  // 0: no group bit
    unsigned setting;
    std::vector<std::string> reports;
  } cases[] = {
      {12, "RAMODE3", 591, 3, {}},
      {12, "RBMODE5", 592, 5, {}},
      {12, "RAMODE6", 0, 0, {SETTING_REPORT}},
      {12, "RDFTMODEA", 653, 0, {}},
      {12, "RDFTMODEB", 654, 0, {}},
      {12, "RMOD2_4K", 649, 0, {}},
      {12, "RTRUEDUAL", 648, 0, {}},
      {12, "RACLREN0", 634, 0, {}},
      {12, "RACLREN1", 636, 0, {}},
      {12, "RBCLREN0", 635, 0, {}},
      {12, "RBCLREN1", 637, 0, {}},
      {12, "RCLREN1", 624, 1, {}},
      {12, "RCLREN2", 624, 2, {}},
      {12, "RCLREN3", 630, 0, {}},
      {12, "RCLREN4", 624, 3, {}},
      {12, "RCLREN5", 624, 4, {}},
      {12, "RCLREN6", 624, 5, {}},
      {12, "RCLREN7", 631, 0, {}},
      {12, "RCLREN8", 624, 6, {}},
      {12, "RCLREN9", 0, 0, {"Unexpected bit index"}},
      {12, "RCLREN0", 0, 0, {"Unexpected bit index"}},
      {12, "RACLRSEL0", 618, 0, {}},
      {12, "RBCLRSEL0", 619, 0, {}},
      {12, "RCLRSEL1", 620, 0, {}},
      {12, "RCLRSEL2", 0, 0, {}},
      {12, "RCLRSEL3", 0, 0, {}},
      {12, "RCLRSEL4", 0, 0, {}},
      {12, "RCLRSEL5", 0, 0, {"Error in RBA file"}},
      {12, "RACLKSEL0", 599, 0, {}},
      {12, "RBCLKSEL0", 600, 0, {}},
      {12, "RCLKINSEL", 603, 0, {}},
      {12, "RDCLKINSEL", 604, 0, {}},
      {12, "RCORECLKSEL", 603, 1, {}},
      {12, "RAASYNCHSEL", 593, 0, {}},
      {12, "RBASYNCHSEL", 594, 0, {}},
      // Every timer number with either flag; numbers the timer table lacks set nothing.
      {12, "RATIMER0", 624, 7, {}},
      {14, "RATIMER0", 667, 4, {}},
      {12, "RATIMER1", 0, 0, {}},
      {14, "RATIMER1", 667, 5, {}},
      {12, "RATIMER2", 624, 8, {}},
      {14, "RATIMER2", 667, 6, {}},
      {14, "RATIMER3", 0, 0, {}},
      {12, "RATIMER11", 624, 9, {}},
      {14, "RATIMER11", 667, 7, {}},
      {12, "RATIMER12", 0, 0, {}},
      {14, "RATIMER12", 667, 8, {}},
      {12, "RATIMER17", 624, 10, {}},
      {14, "RATIMER17", 667, 9, {}},
      {12, "RATIMER18", 624, 11, {}},
      {14, "RATIMER18", 667, 10, {}},
      {12, "RBTIMER0", 624, 12, {}},
      {14, "RBTIMER0", 667, 11, {}},
      {12, "RBTIMER1", 0, 0, {}},
      {14, "RBTIMER1", 667, 12, {}},
      {12, "RBTIMER2", 624, 13, {}},
      {14, "RBTIMER2", 667, 13, {}},
      {12, "RBTIMER11", 624, 14, {}},
      {14, "RBTIMER11", 667, 14, {}},
      {12, "RBTIMER12", 0, 0, {}},
      {14, "RBTIMER12", 667, 15, {}},
      {12, "RBTIMER17", 624, 15, {}},
      {14, "RBTIMER17", 667, 16, {}},
      {12, "RBTIMER18", 624, 16, {}},
      {14, "RBTIMER18", 667, 17, {}},
      {14, "RBTIMER19", 0, 0, {}},
      {12, "RATIMER5", 0, 0, {}},
      {14, "RAPDWN1", 667, 0, {}},
      {14, "RAPDWN2", 667, 1, {}},
      {14, "RBPDWN1", 667, 2, {}},
      {14, "RBPDWN2", 667, 3, {}},
      {12, "RAPDWN3", 0, 0, {"Unexpected RAM Bit"}},
      {14, "RBPDWN3", 0, 0, {"Unexpected RAM Bit"}},
      {12, "RWKPRECHG", 0, 0, {}},
      {12, "T2D11", 0, 0, {}},
      {12, "T0D16", 0, 0, {}},
      {12, "T1D16", 0, 0, {}},
      {12, "T2D16", 0, 0, {}},
      {12, "N2D2", 0, 0, {}},
      {12, "N0D3", 0, 0, {}},
      {12, "N1D3", 0, 0, {}},
      {12, "N2D3", 0, 0, {}},
      {12, "N1D16", 0, 0, {}},
      {12, "RWKWRITE2", 0, 0, {}},
      {12, "BOGUS", 0, 0, {"Error in RBA file"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " family " + std::to_string(c.family));
    m_die.reset();
    build(c.family, 16);
    EXPECT_FALSE(read(cram("SW_M_CORE_CTL", 4242, c.name)));
    EXPECT_EQ(reports(), c.reports);
    // The builder made 17 defaults. A bit that wrongly became a default bit would show up as the
    // eighteenth.
    EXPECT_EQ(m_die->get_default_groups().size(), 17u);  // no default bit
    if (c.type != 0) {
      EXPECT_EQ(mux(c.type, -1)[c.setting], 4242);
      EXPECT_EQ(bits_written(), 1);
    } else {
      EXPECT_EQ(bits_written(), 0);
    }
  }
}

TEST_F(VeskaMeabReadTest, PowerDownBitsBecomeDefaultBits) {
  // These bits get no place in a group but a fixed value at their address. In family 12 all
  // power-down numbers tested here go this way, and RBPDWN2 alone has the value true. In family 14
  // just number 0 does, since 1 and 2 are bits of group 667.
  const struct {
    int family;
    const char* name;
    bool value;
  } cases[] = {{12, "RAPDWN0", false},
               {12, "RBPDWN1", false},
               {12, "RBPDWN2", true},
               {14, "RAPDWN0", false},
               {14, "RBPDWN0", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " family " + std::to_string(c.family));
    m_die.reset();
    build(c.family, 16);
    read(cram("SW_M_CORE_CTL", 555, c.name));
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(bits_written(), 0);
    ASSERT_EQ(m_die->get_default_groups().size(), 18u);
    // The default bit is appended behind the builder's 17 mux defaults, so it is the last one.
    const auto* bit = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(m_die->get_default_groups().back());
    ASSERT_NE(bit, nullptr);
    EXPECT_EQ(bit->get_address(), 555);
    EXPECT_EQ(bit->get_block_info(), m_block_info);
    EXPECT_EQ(bit->get_value(), c.value);
  }
}

TEST_F(VeskaMeabReadTest, SecBitsSetFastMuxesInvertsAndSelections) {
  // The RINSEL bits fill bits 0 and 1 of the fast muxes 581 to 584, below the bits that the clock
  // lines set, and the one-bit muxes of 578. XN7DY is accepted and writes nothing. RINSEL20 is one
  // past the last number and is reported.
  const struct {
    const char* name;
    int type, index;
    unsigned setting;
    std::vector<std::string> reports;
  } cases[] = {
      {"RINSEL15", 583, 1, 1, {}},
      {"RINSEL0", 581, 0, 0, {}},
      {"RINSEL13", 581, 1, 1, {}},
      {"RINSEL1", 581, 1, 0, {}},
      {"RINSEL12", 581, 0, 1, {}},
      {"RINSEL2", 578, 0, 0, {}},
      {"RINSEL3", 578, 2, 0, {}},
      {"RINSEL4", 582, 0, 0, {}},
      {"RINSEL7", 582, 1, 0, {}},
      {"RINSEL19", 582, 1, 1, {}},
      {"RINSEL8", 583, 0, 0, {}},
      {"RINSEL9", 583, 1, 0, {}},
      {"RINSEL14", 583, 0, 1, {}},
      {"RINSEL10", 584, 0, 0, {}},
      {"RINSEL16", 584, 0, 1, {}},
      {"RINSEL17", 584, 1, 1, {}},
      {"RINV0", 587, 0, 0, {}},
      {"RINV2", 589, 0, 0, {}},
      {"RINV5", 590, 1, 0, {}},
      {"RINV6", 586, 0, 0, {}},
      {"RINV9", 586, 1, 0, {}},
      {"RINV7", 586, 2, 0, {}},
      {"RINV8", 588, 0, 0, {}},
      {"RFIFO0", 612, -1, 0, {}},
      {"RFIFO2", 610, -1, 0, {}},
      {"RFIFO5", 613, -1, 0, {}},
      {"RFIFO8", 611, -1, 1, {}},
      {"RINSEL5", 578, 1, 0, {}},
      {"RINSEL6", 578, 3, 0, {}},
      {"RINSEL18", 582, 0, 1, {}},
      {"RINSEL11", 584, 1, 0, {}},
      {"RINV10", 586, 3, 0, {}},
      {"RINV3", 589, 1, 0, {}},
      {"RINV4", 590, 0, 0, {}},
      {"RINV11", 588, 1, 0, {}},
      {"RINV1", 587, 1, 0, {}},
      {"RFIFO1", 612, -1, 1, {}},
      {"RFIFO3", 610, -1, 1, {}},
      {"RFIFO4", 614, -1, 0, {}},
      {"RFIFO6", 613, -1, 1, {}},
      {"RFIFO7", 611, -1, 0, {}},
      {"RFIFO9", 615, -1, 0, {}},
      {"RNLABDFT", 624, -1, 0, {}},
      {"XN7DY", 0, 0, 0, {}},
      {"RINSEL20", 0, 0, 0, {"Error in RBA File - SW_M_SEC"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_die.reset();
    build(12, 16);
    read(cram("SW_M_SEC", 900, c.name));
    EXPECT_EQ(reports(), c.reports);
    if (c.type != 0) {
      EXPECT_EQ(mux(c.type, c.index)[c.setting], 900);
      EXPECT_EQ(bits_written(), 1);
    } else {
      EXPECT_EQ(bits_written(), 0);
    }
  }
  // build() clears the log, so this is the log of the last case. The reader writes the unknown
  // name right after the banner of the phase that met it.
  EXPECT_EQ(log(),
            "Populate MEAB arch groups\nSW_M_LEIM_1\nSW_M_LEIM_2A\nSW_M_LEIM_2B\nSW_M_CORE_CTL\nSW_M_SEC\n"
            "RINSEL20\nSW_M_CLKMUX\nSW_M_CLKMUX_CORE\nSW_M_ERAM\n");
}

TEST_F(VeskaMeabReadTest, ClockLinesSetTheFastMuxesFromSettingTwoOn) {
  // Source k goes to bit 2 + k, so SRC3 gives 5. LABCLKA to LABCLKC belong to the first prefix and
  // LABCLKD onwards to the second; a clock under the wrong prefix is an error. With 8 bits SRC5 is
  // the last source that fits, and SRC6 would need bit 8.
  const struct {
    const char* prefix;
    const char* rest;
    int type, index;
    unsigned setting;
    std::vector<std::string> reports;
  } cases[] = {
      {"SW_M_CLKMUX", "LABCLKB SRC3", 582, 1, 5, {}},
      {"SW_M_CLKMUX", "LABCLKA SRC0", 582, 0, 2, {}},
      {"SW_M_CLKMUX", "LABCLKC SRC1", 581, 0, 3, {}},
      {"SW_M_CLKMUX_CORE", "LABCLKD SRC0", 581, 1, 2, {}},
      {"SW_M_CLKMUX_CORE", "LABCLKE SRC4", 583, 0, 6, {}},
      {"SW_M_CLKMUX_CORE", "LABCLKH SRC5", 584, 1, 7, {}},
      {"SW_M_CLKMUX_CORE", "LABCLKA SRC0", 0, 0, 0, {"Error in RBA File"}},
      {"SW_M_CLKMUX", "LABCLKD SRC0", 0, 0, 0, {"Error in RBA File"}},
      {"SW_M_CLKMUX", "LABCLKA SRC6", 0, 0, 0, {SETTING_REPORT}},  // 8 bits with N = 6
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + " " + c.rest);
    m_die.reset();
    build(12, 16);
    EXPECT_FALSE(read(cram(c.prefix, 31, c.rest)));
    EXPECT_EQ(reports(), c.reports);
    if (c.type != 0) {
      EXPECT_EQ(mux(c.type, c.index)[c.setting], 31);
      EXPECT_EQ(bits_written(), 1);
    } else {
      EXPECT_EQ(bits_written(), 0);
    }
  }
}

TEST_F(VeskaMeabReadTest, RamContentBitsPlaceEvenColumnsFirst) {
  // Even columns fill the first half and odd ones start at place 18. Column 5, row 3 has place 2 +
  // 18 = 20, so its setting is 20 * 128 + 3 = 2563; column 4, row 3 has place 2 and setting 2 *
  // 128 + 3 = 259. In the last line both numbers are out of range and the row is reported first.
  read(cram("SW_M_ERAM", 11, "5 3") + cram("SW_M_ERAM", 12, "4 3") + cram("SW_M_ERAM", 13, "35 127") +
       cram("SW_M_ERAM", 14, "36 0") + cram("SW_M_ERAM", 15, "0 128") + cram("SW_M_ERAM", 16, "40 200"));
  EXPECT_EQ(reports(), (std::vector<std::string>{"ram_col < num_esb_bit_cols", "ram_row < num_esb_bit_rows",
                                                 "ram_row < num_esb_bit_rows", "ram_col < num_esb_bit_cols"}));
  const std::vector<int> content = mux(645, -1);
  EXPECT_EQ(content[2563], 11);
  EXPECT_EQ(content[259], 12);
  EXPECT_EQ(content[35 * 128 + 127], 13);
  EXPECT_EQ(bits_written(), 3);
}

TEST_F(VeskaMeabReadTest, OddColumnsBeyondASmallContentMuxAreReportedAndWriteNothing) {
  TREE tree;
  // Odd columns start at place 18 whatever the number of columns. Column 1, row 0 passes both
  // range checks but gets setting 18 * 4 = 72, beyond the 32 bits of this mux, so the product has
  // to be checked too. Column 6, row 2 fits, at 3 * 4 + 2 = 14.
  tree.cols = 8;
  tree.rows = 4;
  m_die.reset();
  build(12, 16, tree);
  read(cram("SW_M_ERAM", 1, "6 2") + cram("SW_M_ERAM", 2, "1 0"));
  EXPECT_EQ(reports(), std::vector<std::string>{"ram_setting < num_esb_bit_cols * num_esb_bit_rows"});
  EXPECT_EQ(mux(645, -1)[3 * 4 + 2], 1);
  EXPECT_EQ(bits_written(), 1);
}

TEST_F(VeskaMeabReadTest, MissingTreeNodesInTheReaderAreReportedAndSkipWhatNeedsThem) {
  const struct {
    int missing;
    std::vector<std::string> reports;
  } cases[] = {
      {58, {"eab_dirt != NULL"}},
      {59, {"meab_dirt != NULL"}},
      {27, {"meab_constant_dirt != NULL"}},
      {209, {"temp_dirt != NULL", "temp_dirt != NULL"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    m_die.reset();
    build(12, 16);
    // Only the reader sees the tree without the node.
    TREE tree;
    tree.missing = {c.missing};
    // The tree is swapped after build(), so the content mux exists in full size. What is missing
    // is the column and row numbers that the reader looks up for itself, and without them it
    // cannot place a bit.
    make_tree(tree);
    read(cram("SW_M_ERAM", 1, "0 0") + cram("SW_M_ERAM", 2, "2 1"));
    EXPECT_EQ(reports(), c.reports);
    EXPECT_EQ(bits_written(), 0);
  }
}

TEST_F(VeskaMeabReadTest, LinesOfALaterPhaseEndTheEarlierPhases) {
  // The core control phase comes before the SEC phase. It meets the SEC line first and ends at
  // once, so the later core control line finds no phase that takes it. It stays unread, which is
  // why the answer is true.
  EXPECT_TRUE(read(cram("SW_M_SEC", 1, "RINV0") + cram("SW_M_CORE_CTL", 2, "RTRUEDUAL")));
  EXPECT_EQ(m_parser->get_prefix(), "SW_M_CORE_CTL");
  EXPECT_EQ(mux(587, 0)[0], 1);
  EXPECT_EQ(mux(648, -1)[0], -1);
  EXPECT_EQ(log(), BANNERS);
}

TEST_F(VeskaMeabReadTest, AllPhasesInOrderFromAFixture) {
  const std::string text = read_file(std::string(FABGEN_TEST_DATA_DIR) + "/veska_meab/all_phases.rba");
  ASSERT_FALSE(text.empty());
  // The fixture is a whole text with its own section lines, so read() cannot wrap it. The order
  // matters: open the text, read the section name, then the first $CRAM prefix, since the reader
  // expects a parser that already stands on a line.
  m_file = std::make_unique<FABGEN_RBA_FILE>();
  m_file->open_text(text);
  m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&m_device.basic_info, &m_device.die_info, 0, 0, 0);
  ASSERT_TRUE(m_parser->read_section_name(*m_file));
  ASSERT_TRUE(m_parser->read_rba_cram_prefix(*m_file));
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_FALSE(m_builder.read_rba_cram_meab(*m_file, m_parser.get(), m_die.get()));
  EXPECT_EQ(m_parser->get_section_name(), "$CFF");
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(mux(572, 0), (std::vector<int>{10, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(mux(572, 0, 1), (std::vector<int>{20, 30}));
  EXPECT_EQ(mux(591, -1)[2], 40);
  EXPECT_EQ(mux(581, 0)[0], 50);
  EXPECT_EQ(mux(582, 0)[3], 60);
  EXPECT_EQ(mux(584, 1)[2], 70);
  EXPECT_EQ(mux(645, -1)[1], 80);
  // One address from each of the eight lines, 10 to 80.
  EXPECT_EQ(bits_written(), 8);
}

TEST_F(VeskaMeabTest, ACompleteMeabReadsWithoutAReport) {
  // 8 routing lines per input: 3 connected lines leave 5 holes, inside the count check.
  TREE tree;
  // Four rows keep the content mux at 36 * 4 = 144 bits.
  tree.rows = 4;
  build(12, 8, tree);
  const std::string text = read_file(std::string(FABGEN_TEST_DATA_DIR) + "/veska_meab/complete_meab.rba");
  ASSERT_FALSE(text.empty());
  m_file = std::make_unique<FABGEN_RBA_FILE>();
  m_file->open_text(text);
  m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&m_device.basic_info, &m_device.die_info, 0, 0, 0);
  ASSERT_TRUE(m_parser->read_section_name(*m_file));
  ASSERT_TRUE(m_parser->read_rba_cram_prefix(*m_file));
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_FALSE(m_builder.read_rba_cram_meab(*m_file, m_parser.get(), m_die.get()));
  // This looks at the full list of reports, hole counts included, unlike the tests that go through
  // reports().
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  // Each of the 94 input groups: one first-stage bit and both second-stage bits.
  EXPECT_EQ(bits_written(), 94 * 3 + 5);
  for (unsigned g = 0; g < 94; ++g) {
    ASMDB_ARCH_GROUP_CALC* calc = m_die->get_arch_group(g)->cast_to_calc();
    EXPECT_EQ(mux_values(calc->get_aux_mux(0)), (std::vector<int>{0, 0, 0, -2, -2, -2, -2, -2})) << g;
    EXPECT_EQ(mux_values(calc->get_selection_mux(0)), (std::vector<int>{3, 2, 0, -2, -2, -2, -2, -2})) << g;
  }
  // Place 18 is column 1, the first odd column, and the row is 3.
  EXPECT_EQ(mux(645, -1)[18 * 4 + 3], 20004);
}

TEST_F(VeskaMeabTest, WithoutMeabGroupsTheReaderWritesNothingAndReportsNothingMore) {
  // A die whose MEAB was never built (logic-block-only mode): no block description, no groups.
  make_tree(TREE());
  fabgen_set_num_associated_lablines("MEAB", 16);
  m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  const std::string lines = cram("SW_M_LEIM_1", 1, "0 B_ADDR PIA1 MXA0 PIA2 MXA1 PIA3 MXA2 0") +
                            cram("SW_M_LEIM_2A", 2, "0 B_ADDR MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
                            cram("SW_M_LEIM_2B", 3, "0 B_ADDR MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0") +
                            cram("SW_M_CORE_CTL", 4, "RAPDWN0") + cram("SW_M_SEC", 5, "RINV0") +
                            cram("SW_M_ERAM", 6, "0 0");
  EXPECT_FALSE(read(lines));
  // A die without groups is a valid case, so the reader takes all the lines, stays silent and adds
  // no default for RAPDWN0.
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  EXPECT_EQ(m_die->get_num_arch_groups(), 0u);
  EXPECT_TRUE(m_die->get_default_groups().empty());
  EXPECT_EQ(log(), BANNERS);
}

TEST_F(VeskaMeabTest, TheReaderGivesBackWhatItAllocatedAndTheDieWhatTheBuilderMade) {
  make_tree(TREE());
  // The count covers what is allocated under the name "FABGEN3". Tree, die and block description
  // are made under "TEST" and do not disturb it.
  const std::size_t before = mem_get_live_count("FABGEN3");
  build(12, 16);
  const std::size_t built = mem_get_live_count("FABGEN3");
  EXPECT_GT(built, before);
  read(cram("SW_M_LEIM_1", 1, "0 B_ADDR PIA1 MXA0 PIA2 MXA1 PIA3 MXA2 0") +
       cram("SW_M_LEIM_2A", 2, "0 B_ADDR MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
       cram("SW_M_LEIM_2B", 3, "0 B_ADDR MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0"));
  // The reader's own records are gone once it returns, so a read leaves the count where the
  // builder left it, whatever lines it took.
  EXPECT_EQ(mem_get_live_count("FABGEN3"), built);
  m_die.reset();
  // The groups and defaults belong to the die, and deleting the die has to free them all.
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
}

}  // namespace
