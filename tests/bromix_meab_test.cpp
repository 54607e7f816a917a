// The BROMIX MEAB (embedded memory) block builder on a small hand-made die: its groups per
// family (BROMIX 48, SORVIK 40, MOLTA 47 and 7, an unknown one), its LEIM lookups and hole
// filling, and its "$CRAM" reader run by run on short RBA texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bromix_ram_rig.h"
#include "fabgen3_bromix_meab.h"
#include "fabgen_unified_base_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using namespace bromix_ram_rig;

// These three texts are the failed conditions as the reports carry them, so they must match the
// checks in the builder character for character. The reader tests compare whole report lists
// against them, which means rewording a check there breaks the tests here.
const char* const LINE_REPORT = "line_index[index] < (NUM_PIA_LINES_PER_MEAB_HACKED)";
const char* const WIDTH_REPORT = "first_stage_setting < first_stage_mux->get_size()";
const char* const SETTING_REPORT = "setting < mux->get_size()";
// H is the hole value. Hole filling writes it for a LAB line that reaches nothing, and the code
// tables below use it for a setting without a code. It differs from -1, which means that nothing
// has been stored yet.
const int H = -2;

// Common fixture of the MEAB tests. expected_build spells out the log and the group order
// independently of the builder, so a group that is moved, dropped or renamed shows up as a
// difference in one of the two lists.
class BromixMeabTest : public RAM_TEST<MEAB_BLOCK_TRAITS> {
 protected:
  // What the build makes for a family, from the group tables of the block.
  static void expected_build(int family, std::vector<std::string>& log, std::vector<GROUP_KEY>& keys) {
    // Two separate questions decide the layout. The later families replace the voltage, second
    // usage mode and delay groups with the 665 pair, and known families end with the 657 pair.
    // Family 12 is neither, so it takes the layout of 48 without that ending.
    const bool later = family == 40 || family == 47 || family == 7;
    const bool known = later || family == 48;
    log = {"Creating MEAB architecture groups"};
    keys.clear();
    // Each row is first number, last number, the number that counts as index 0, log name and group
    // type. Row {13, 25, 13} gives type 573 the indices 0 to 12. The two rows of 572 share base 0
    // and skip number 8, so that type has indices 0 to 7 and 9 to 12. Together the rows make 8 + 4
    // + 13 + 4 + 1 + 1 + 12 + 2 + 36 + 18 = 99 groups.
    add_inputs({{0, 7, 0, "RAM_MS_READ_ADDRESS_INPUT", 572},
                {9, 12, 0, "RAM_MS_READ_ADDRESS_INPUT", 572},
                {13, 25, 13, "RAM_MS_WRITE_ADDRESS_INPUT", 573},
                {26, 29, 26, "RAM_BYTE_ENABLE_INPUT", 570},
                {31, 31, 31, "RAM_ADDRESS_STALL_INPUT", 574},
                {32, 32, 32, "RAM_ADDRESS_STALL_INPUT_B", 575},
                {33, 44, 33, "RAM_PIA_TO_INPUT_JEV", 650},
                {45, 46, 45, "RAM_BYTE_ENABLE_INPUT_B", 571},
                {49, 84, 49, "RAM_MS_DATA_INPUT", 576},
                {86, 103, 86, "RAM_MS_DATA_INPUT_B", 577}},
               log, keys);
    // This is the 5 or the 1 in the group totals further down: five groups for 48 and for an
    // unknown family, a single usage mode group for the later ones.
    if (!later) {
      log.insert(log.end(), {"RAM_VOLTAGE", "RAM_USAGE_MODE", "RAM_USAGE_MODE_B", "MEPP_RAM_DELAY", "MEPP_RAM_DELAY"});
      keys.insert(keys.end(), {{667, -1}, {624, -1}, {625, -1}, {664, 0}, {664, 1}});
    } else {
      log.push_back("RAM_USAGE_MODE");
      keys.push_back({624, -1});
    }
    // The log has six names for every family, but the later families hold eight groups here: the
    // 665 pair comes without log lines of its own. Log and key list therefore differ in length and
    // cannot be compared entry by entry.
    log.insert(log.end(), {"RAM_USE_TRUE_DUAL_PORT_MODE", "RAM_USE_PACKED_MODE", "RAM_DATA_WRITE_MODE",
                           "RAM_DATA_WRITE_MODE_B", "RAM_NEW_DATA_MODE", "RAM_NEW_DATA_MODE_B"});
    keys.insert(keys.end(), {{648, -1}, {649, -1}, {591, -1}, {592, -1}});
    // The place matters as well as the presence: the pair comes after the data write modes 591 and
    // 592 and before the new data modes 653 and 654. Appending it at the end would fail the
    // ordered comparison of the keys.
    if (later) keys.insert(keys.end(), {{665, 0}, {665, 1}});
    keys.insert(keys.end(), {{653, -1}, {654, -1}});
    // The stretch taken from the rig accounts for 59 groups in the totals and is the same for each
    // family tested here.
    const std::vector<std::string> shared_log = shared_stretch_log();
    const std::vector<GROUP_KEY> shared_keys = shared_stretch_keys();
    log.insert(log.end(), shared_log.begin(), shared_log.end());
    keys.insert(keys.end(), shared_keys.begin(), shared_keys.end());
    log.insert(log.end(), {"RAM_USE_CLR_DATA_OUT_LATCH", "RAM_USE_CLR_DATA_OUT_LATCH_B", "RAM_CONTENT_JEV_MEAB",
                           "RAM_HIGH_SPEED_LOW_POWER"});
    keys.insert(keys.end(), {{636, -1}, {637, -1}, {645, -1}, {662, -1}});
    // An unknown family gets neither these groups nor their log lines. That is why its total below
    // lacks the last + 2, and why its build reports the family once.
    if (known) {
      log.insert(log.end(), {"RAM_ENABLE_DCD", "RAM_ENABLE_DCD"});
      keys.insert(keys.end(), {{657, 0}, {657, 1}});
    }
  }
};

// ---------------------------------------------------------------- groups

TEST_F(BromixMeabTest, BuildsTheGroupsOfEachFamilyInOrderWithTheirLogLines) {
  // The sums keep the stretches apart: inputs, voltage and usage modes, data modes, shared
  // stretch, tail, and the 657 pair. Family 48 comes to 175. Families 40 and 12 both come to 173
  // by different routes, so the count alone could not tell them apart and the key list has to.
  const struct {
    int family;
    unsigned num_groups;
    std::vector<std::string> reports;
  } cases[] = {
      {48, 99 + 5 + 6 + 59 + 4 + 2, {}},
      {40, 99 + 1 + 8 + 59 + 4 + 2, {}},
      {47, 99 + 1 + 8 + 59 + 4 + 2, {}},
      {7, 99 + 1 + 8 + 59 + 4 + 2, {}},
      {12, 99 + 5 + 6 + 59 + 4, {"Unexpected Family"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family);
    build(c.family, 24);
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_TRUE(reports_carry_block_path());
    std::vector<std::string> log;
    std::vector<GROUP_KEY> keys;
    expected_build(c.family, log, keys);
    EXPECT_EQ(log_lines(), log);
    EXPECT_EQ(group_keys(m_die.get()), keys);
    ASSERT_EQ(m_die->get_num_arch_groups(), c.num_groups);
    // The count is asserted just before, so get_arch_group(g) stays within the die. Position
    // matters here: the 99 inputs come first, and they are the groups with a second mux slot.
    // Inserting a group ahead of them would break the g < 99 test.
    for (unsigned g = 0; g < c.num_groups; ++g) {
      ASMDB_ARCH_GROUP_CALC* calc = m_die->get_arch_group(g)->cast_to_calc();
      ASSERT_NE(calc, nullptr);
      EXPECT_EQ(calc->get_block_type(), block());
      EXPECT_EQ(calc->get_block_info(), m_block_info);
      EXPECT_EQ(calc->get_num_instances(), 1u);
      EXPECT_EQ(calc->get_num_mux_slots(), g < 99 ? 2u : 1u);
    }
    // Index 8 is the gap between the two address rows of type 572. The groups around it keep their
    // own numbers instead of closing up.
    EXPECT_EQ(group(572, 8), nullptr);
    m_die.reset();
  }
}

// An input reaches its LAB line in two steps. The first-stage mux has eight settings and the
// second stage three nodes. The aux mux holds the setting of each LAB line and the selection mux
// the node, so both have 24 entries on a die with 24 lines. All of them start at -1 and are filled
// by the reader.
TEST_F(BromixMeabTest, InputGroupsAreTwoStageMuxesOverTheLabLines) {
  build(48, 24);
  // The samples cover the edges of the table: the first input, the first one after the gap in 572,
  // and the last index of types 577 and 650.
  for (const GROUP_KEY& key : {GROUP_KEY{572, 0}, GROUP_KEY{572, 9}, GROUP_KEY{577, 17}, GROUP_KEY{650, 11}}) {
    SCOPED_TRACE(key.type);
    ASMDB_ARCH_GROUP_CALC* g = group(key.type, key.index);
    ASSERT_NE(g, nullptr);
    const ASMDB_MUX* first_stage = g->get_mux(0, 0);
    ASSERT_EQ(first_stage->get_kind(), ASMDB_MUX_KIND_MAPPED_SIMPLE);
    EXPECT_EQ(first_stage->get_size(), 8u);
    // The mapped mux must refer to the very aux mux the group holds, not to an equal copy.
    // Otherwise settings stored through the group while reading would not show up in the mux.
    EXPECT_EQ(static_cast<const ASMDB_MAPPED_SIMPLE_MUX*>(first_stage)->get_aux_mux(), g->get_aux_mux(0));
    EXPECT_EQ(aux(key.type, key.index), std::vector<int>(24, -1));
    EXPECT_EQ(selection(key.type, key.index), std::vector<int>(24, -1));
    EXPECT_NE(g->get_selection_mux(0), g->get_aux_mux(0));
    EXPECT_EQ(g->get_mux(0, 1)->get_kind(), ASMDB_MUX_KIND_SIMPLE);
    EXPECT_EQ(mux(key.type, key.index, 1), std::vector<int>(3, -1));
    EXPECT_EQ(mux(key.type, key.index), std::vector<int>(8, -1));
  }
}

// The mux and codes of one group after the build.
struct SHAPE_CASE {
  // Index -1 stands for a type that has one group without a number. The size is what get_size()
  // returns: the number of bits for the encoded kinds, not the number of settings, which is the
  // length of the code list.
  int type, index;
  ASMDB_MUX_KIND kind;
  unsigned size;
  std::vector<int> codes;  // the aux mux; empty: none
};

// The caller passes its own group lookup as find. An ASSERT in here returns from this function
// only, so a missing group ends the remaining cases of this call while the calling test goes on.
void expect_shapes(BromixMeabTest* test, const std::vector<SHAPE_CASE>& cases,
                   const std::function<ASMDB_ARCH_GROUP_CALC*(int, int)>& find) {
  (void)test;
  for (const SHAPE_CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.index));
    ASMDB_ARCH_GROUP_CALC* g = find(c.type, c.index);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->get_mux(0, 0), nullptr);
    EXPECT_EQ(g->get_mux(0, 0)->get_kind(), c.kind);
    EXPECT_EQ(g->get_mux(0, 0)->get_size(), c.size);
    EXPECT_EQ(mux_values(g->get_aux_mux(0)), c.codes);
  }
}

TEST_F(BromixMeabTest, GroupsCarryTheirMuxesAndCodes) {
  // One code per setting, 19 in all, for an 8-bit mux. Settings 12 to 17 combine bit 1 with one of
  // the bits 2 to 7: 2 + 4 = 6, 2 + 8 = 10, up to 2 + 128 = 130. Setting 18 is bit 1 alone, code
  // 2. Settings 6 and 7 use bit 0 only, and the rest have no code.
  const std::vector<int> clear_fast = {H, H, H, H, H, H, 0, 1, H, H, H, H, 6, 10, 18, 34, 66, 130, 2};
  // The same table with the bit 0 codes at settings 0 and 1 instead of 6 and 7. Clear and clock
  // muxes differ in nothing else here.
  const std::vector<int> clock_fast = {0, 1, H, H, H, H, H, H, H, H, H, H, 6, 10, 18, 34, 66, 130, 2};
  // These shapes hold for all four known families. Types 591 and 592 agree up to code 16, but the
  // last two codes of 592 are 96 = 64 + 32 and need bit 6. That is why 592 has seven bits and 591
  // has six.
  const std::vector<SHAPE_CASE> shared = {
      {591, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 6, {1, 2, 4, 8, 16, 8, 16, 32, 32}},
      {592, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 7, {1, 2, 4, 8, 16, 8, 16, 96, 96}},
      {648, -1, ASMDB_MUX_KIND_ENCODED_BANK, 2, {}},
      {649, -1, ASMDB_MUX_KIND_ENCODED_BANK, 2, {}},
      {653, -1, ASMDB_MUX_KIND_ENCODED, 1, {}},
      {654, -1, ASMDB_MUX_KIND_ENCODED, 1, {}},
      {655, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {H, 0, 0, 1}},
      {656, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {H, 0, 0, 1}},
      {618, -1, ASMDB_MUX_KIND_ENCODED, 1, {}},
      {619, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {1, 0}},
      {620, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {1, 0}},
      {599, -1, ASMDB_MUX_KIND_ENCODED, 1, {}},
      {600, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {1, 0}},
      {602, 0, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {1, 0}},
      {602, 1, ASMDB_MUX_KIND_DECISION, 2, {}},
      {601, 0, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {1, 0}},
      {604, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {1, 0}},
      {610, 0, ASMDB_MUX_KIND_MAPPED_SIMPLE, 2, {0, H, -5, H}},
      {610, 2, ASMDB_MUX_KIND_MAPPED_SIMPLE, 1, {-5, H, 0, H}},
      {611, 1, ASMDB_MUX_KIND_MAPPED_SIMPLE, 2, {H, 0, H, -5}},
      {611, 3, ASMDB_MUX_KIND_MAPPED_SIMPLE, 1, {H, -5, H, 0}},
      {612, 0, ASMDB_MUX_KIND_MAPPED_SIMPLE, 2, {0, H, -5, H}},
      {613, 3, ASMDB_MUX_KIND_MAPPED_SIMPLE, 1, {H, -5, H, 0}},
      {614, -1, ASMDB_MUX_KIND_MAPPED_SIMPLE, 1, {0, H, H, H}},
      {615, -1, ASMDB_MUX_KIND_MAPPED_SIMPLE, 1, {H, 0, H, H}},
      {593, -1, ASMDB_MUX_KIND_ENCODED, 1, {}},
      {586, 3, ASMDB_MUX_KIND_ENCODED, 1, {}},
      {579, -1, ASMDB_MUX_KIND_ENCODED, 1, {}},
      {581, 0, ASMDB_MUX_KIND_MAPPED_ENCODED, 8, clear_fast},
      {581, 1, ASMDB_MUX_KIND_MAPPED_ENCODED, 8, clear_fast},
      {582, 1, ASMDB_MUX_KIND_MAPPED_ENCODED, 8, clock_fast},
      {578, 0, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {H, H, 0, 1, H, H, H, H, H, H, H, H}},
      {578, 1, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {H, H, 0, 1, H, H, H, H, H, H, H, H}},
      {578, 2, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {H, H, H, H, 0, 1, H, H, H, H, H, H}},
      {578, 3, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {H, H, H, H, 0, 1, H, H, H, H, H, H}},
      {583, 0, ASMDB_MUX_KIND_MAPPED_ENCODED, 2, {H, H, H, H, H, H, H, H, 0, H, 1, H, 2, 2, 2, 2, 2, 2, 2}},
      {584, 1, ASMDB_MUX_KIND_MAPPED_ENCODED, 2, {H, H, H, H, H, H, H, H, H, 0, H, 1, 2, 2, 2, 2, 2, 2, 2}},
      {585, 0, ASMDB_MUX_KIND_SIMPLE, 6, {}},
      {636, -1, ASMDB_MUX_KIND_ENCODED, 1, {}},
      {645, -1, ASMDB_MUX_KIND_RAM, 36 * 128, {}},
      {662, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 2, {1, 0}},
  };
  const auto find = [this](int type, int index) { return group(type, index); };
  {
    SCOPED_TRACE("BROMIX");
    build(48, 24);
    expect_shapes(this, shared, find);
    // The codes must fit the mux size: 129292 lies below 2^17 = 131072, and 1158 below 2^11 =
    // 2048. The settings with H remain in the table so that the later settings keep their numbers,
    // but they have no code.
    expect_shapes(this,
                  {{667, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 2, {H, H, H, H, H, H, H, H, H, 3, H, 0}},
                   {624, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 17, {129292, 129292, 129292, H, H}},
                   {625, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 11, {1158, 1158, 1158, H, H}},
                   {664, 0, ASMDB_MUX_KIND_MAPPED_ENCODED, 2, {1, 1, 2, 2, H}},
                   {664, 1, ASMDB_MUX_KIND_MAPPED_ENCODED, 2, {1, 1, 2, 2, H}},
                   {657, 0, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {1, 0, H}},
                   {657, 1, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {1, 0, H}}},
                  find);
    // The decision mux: entry 1 marked, arch value false, flags false and true.
    ASMDB_ARCH_GROUP_CALC* decision = group(602, 1);
    EXPECT_EQ(mux(602, 1), (std::vector<int>{-1, -3}));
    // has_mux_arch_value separates a stored false from no value at all. Checking the value alone
    // would not show whether the build had set it.
    EXPECT_TRUE(decision->has_mux_arch_value(0));
    EXPECT_FALSE(decision->get_mux_arch_value(0));
    const auto* d = static_cast<const ASMDB_DECISION_MUX*>(decision->get_mux(0, 0));
    EXPECT_FALSE(d->get_first_flag());
    EXPECT_TRUE(d->get_second_flag());
    // Arch value false on the enables only; none on the MEAB's new-data-mode groups.
    for (const GROUP_KEY& k : {GROUP_KEY{579, -1}, GROUP_KEY{580, -1}, GROUP_KEY{605, 0}, GROUP_KEY{605, 3}}) {
      EXPECT_TRUE(group(k.type, k.index)->has_mux_arch_value(0)) << k;
      EXPECT_FALSE(group(k.type, k.index)->get_mux_arch_value(0)) << k;
    }
    for (const GROUP_KEY& k : {GROUP_KEY{653, -1}, GROUP_KEY{654, -1}, GROUP_KEY{586, 0}})
      EXPECT_FALSE(group(k.type, k.index)->has_mux_arch_value(0)) << k;
    // A single bank of width 2. The two bits are written from different sides of the block: for
    // 648 by RXCOREA21 and RXCOREB21, for 649 by RXCOREA9 and RXCOREB9.
    const ASMDB_MUX* bank = group(648, -1)->get_mux(0, 0);
    EXPECT_EQ(static_cast<const ASMDB_ENCODED_BANK_MUX*>(bank)->get_num_banks(), 1u);
    EXPECT_EQ(static_cast<const ASMDB_ENCODED_BANK_MUX*>(bank)->get_width(), 2u);
    // Every bit address stays unset in the build.
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      // The build lays out muxes and codes but no addresses, which come from the RBA lines later.
      // The value -3 is let through because of the marked entry of the decision mux 602/1.
      ASMDB_ARCH_GROUP_CALC* calc = m_die->get_arch_group(g)->cast_to_calc();
      for (unsigned slot = 0; slot < calc->get_num_mux_slots(); ++slot)
        for (int v : mux_values(calc->get_mux(0, slot))) EXPECT_TRUE(v == -1 || v == -3);
    }
  }
  m_die.reset();
  for (int family : {40, 47, 7}) {
    SCOPED_TRACE(family);
    build(family, 24);
    expect_shapes(this, shared, find);
    // In these families 624 shrinks from 17 bits to 6, and its code 62 sets bits 1 to 5 and leaves
    // bit 0 clear. The two 665 groups, one per port, take 16 plain encoded bits each.
    expect_shapes(this,
                  {{624, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 6, {62, 62, 62, H, H}},
                   {665, 0, ASMDB_MUX_KIND_ENCODED, 16, {}},
                   {665, 1, ASMDB_MUX_KIND_ENCODED, 16, {}},
                   {657, 1, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {1, 0, H}}},
                  find);
    // A type that a family lacks must have no group at all. An empty one would still change the
    // group count and the order.
    EXPECT_EQ(group(667, -1), nullptr);
    EXPECT_EQ(group(625, -1), nullptr);
    EXPECT_EQ(group(664, 0), nullptr);
    m_die.reset();
  }
}

TEST_F(BromixMeabTest, DefaultsNameTheirGroupsAndSettings) {
  // Each row is type, index and default setting. The 18 of the fast muxes is their last setting,
  // 12 + 6 for the usual tree. A setting of 1 on a mux with the codes {1, 0} means code 0, so
  // these numbers are settings and not bit values.
  const std::vector<std::vector<int>> shared = {{599, -1, 1}, {600, -1, 1}, {602, 0, 1},  {602, 1, 1},  {601, 0, 1},
                                                {604, -1, 1}, {590, 0, 1},  {590, 1, 1},  {589, 0, 1},  {589, 1, 1},
                                                {579, -1, 0}, {580, -1, 0}, {581, 0, 18}, {581, 1, 18}, {582, 0, 18},
                                                {582, 1, 18}, {605, 0, 0},  {605, 1, 0},  {605, 2, 0},  {605, 3, 0},
                                                {583, 0, 18}, {583, 1, 18}, {584, 0, 18}, {584, 1, 18}, {662, -1, 1}};
  // One early and one later family are enough to see the difference: 48 puts the two 664 defaults
  // in front, and 40 has no 664 groups to give a default to.
  for (int family : {48, 40}) {
    SCOPED_TRACE(family);
    build(family, 24);
    std::vector<std::vector<int>> expected;
    if (family == 48) expected = {{664, 0, 0}, {664, 1, 0}};
    expected.insert(expected.end(), shared.begin(), shared.end());
    EXPECT_EQ(default_settings(m_die.get()), expected);
    // The sizes are compared as well, so that a default group which default_settings does not turn
    // into a row cannot slip through.
    EXPECT_EQ(default_settings(m_die.get()).size(), m_die->get_default_groups().size());
    m_die.reset();
  }
}

// The tree value t fixes the sizes of the clear and clock muxes: 13 + t settings, 2 + t bits, and
// 12 + t as the default setting. For t = 8 that is 21, 10 and 20, for t = 3 it is 16, 5 and 15.
// The codes belong to fixed setting numbers and do not move with t.
TEST_F(BromixMeabTest, TheFastMuxTermSizesTheFastMuxes) {
  const struct {
    unsigned t;
    unsigned settings, bits;
    int last_default;
    std::vector<std::pair<unsigned, int>> clear_codes;  // spot entries of RAM_CLEAR_FAST_MUX 0
    std::vector<std::string> reports;
  } cases[] = {
      // Beyond setting 18 the table gives no code: the entries stay unset.
      {8, 21, 10, 20, {{17, 130}, {18, 2}, {19, -1}, {20, -1}}, {}},
      // Fewer settings than the table: codes only where the aux mux has the setting.
      {3, 16, 5, 15, {{12, 6}, {15, 34}}, {}},
      {6, 19, 8, 18, {{18, 2}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    RAM_TREE tree;
    tree.t = c.t;
    build(48, 24, tree);
    EXPECT_EQ(report_texts(), c.reports);
    for (const GROUP_KEY& k : {GROUP_KEY{581, 0}, GROUP_KEY{582, 1}, GROUP_KEY{583, 0}, GROUP_KEY{584, 1}}) {
      EXPECT_EQ(aux(k.type, k.index).size(), c.settings) << k;
    }
    EXPECT_EQ(group(581, 0)->get_mux(0, 0)->get_size(), c.bits);
    // Types 583 and 584 grow in settings with t, but 583 keeps two bits, because every extra
    // setting shares code 2. The simple mux 585 has one entry per source, so its size is t itself.
    EXPECT_EQ(group(583, 0)->get_mux(0, 0)->get_size(), 2u);
    EXPECT_EQ(group(585, 1)->get_mux(0, 0)->get_size(), c.t);
    const std::vector<int> a = aux(581, 0);
    for (const auto& e : c.clear_codes) EXPECT_EQ(a[e.first], e.second) << e.first;
    // Without this flag the loop would pass silently if the default of 582/0 were missing
    // altogether.
    bool found = false;
    for (const std::vector<int>& d : default_settings(m_die.get()))
      if (d[0] == 582 && d[1] == 0) {
        EXPECT_EQ(d[2], c.last_default);
        found = true;
      }
    EXPECT_TRUE(found);
    m_die.reset();
  }
}

// The content mux has one entry per column and row, 4 * 8 = 32 in the small case. 0x10000 *
// 0x10000 is 2^32, one more than UINT_MAX, and would wrap to 0 in 32 bits. The product is
// therefore checked first, and the group is then made without a mux.
TEST_F(BromixMeabTest, RamContentIsColumnsTimesRowsWithinThirtyTwoBits) {
  const struct {
    unsigned cols, rows;
    bool has_mux;
    unsigned size;
    std::vector<std::string> reports;
  } cases[] = {
      {4, 8, true, 32, {}},
      {0x10000, 0x10000, false, 0, {"num_esb_bit_cols * num_esb_bit_rows <= UINT_MAX"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cols);
    RAM_TREE tree;
    tree.meab_cols = c.cols;
    tree.meab_rows = c.rows;
    build(48, 24, tree);
    EXPECT_EQ(report_texts(), c.reports);
    ASSERT_NE(group(645, -1), nullptr);
    ASSERT_EQ(group(645, -1)->get_mux(0, 0) != nullptr, c.has_mux);
    if (c.has_mux) {
      EXPECT_EQ(mux(645, -1), std::vector<int>(c.size, -1));
    }
    m_die.reset();
  }
}

// A path such as 63/27/176 names nested nodes, and the walk stops at the first one that is
// missing, so one gap gives one report. The two nodes 209 and 210 are siblings read separately,
// hence two reports when both are gone.
TEST_F(BromixMeabTest, MissingTreeNodesAreReportedAndWhatNeedsThemIsLeftOut) {
  const struct {
    std::vector<std::string> missing;
    std::vector<std::string> reports;
    bool fast_muxes;   // the groups sized by T
    bool content_mux;  // the content group's mux
  } cases[] = {
      {{"63"}, {"device_dirt != NULL"}, false, true},
      {{"63/27"}, {"constant_dirt != NULL"}, false, true},
      {{"63/27/176"}, {"temp_dirt != NULL"}, false, true},
      {{"58"}, {"eab_dirt != NULL"}, true, false},
      {{"58/59"}, {"meab_dirt != NULL"}, true, false},
      {{"58/59/27"}, {"meab_constant_dirt != NULL"}, true, false},
      {{"58/59/27/209"}, {"temp_dirt != NULL"}, true, false},
      {{"58/59/27/210"}, {"temp_dirt != NULL"}, true, false},
      {{"58/59/27/209", "58/59/27/210"}, {"temp_dirt != NULL", "temp_dirt != NULL"}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing[0]);
    RAM_TREE tree;
    tree.missing = c.missing;
    build(48, 24, tree);
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_TRUE(reports_carry_block_path());
    // The two tree values fail in different ways. Without t the groups sized by it are not created
    // at all, while the content group is still created and lacks only its mux. Code that looks up
    // either must expect a null group in the first case and a null mux in the second.
    for (const GROUP_KEY& k :
         {GROUP_KEY{581, 0}, GROUP_KEY{582, 1}, GROUP_KEY{583, 0}, GROUP_KEY{584, 1}, GROUP_KEY{585, 0}})
      EXPECT_EQ(group(k.type, k.index) != nullptr, c.fast_muxes) << k;
    EXPECT_NE(group(578, 0), nullptr);  // the clock-enable fast muxes need no T
    ASSERT_NE(group(645, -1), nullptr);
    EXPECT_EQ(group(645, -1)->get_mux(0, 0) != nullptr, c.content_mux);
    EXPECT_NE(group(657, 1), nullptr);  // the build goes on to its end
    m_die.reset();
  }
}

TEST_F(BromixMeabTest, TheWholeTreeMissingIsReportedOncePerNode) {
  build(48, 24);
  // The fresh die makes the count at the end cover this second build alone. build_meab_groups is
  // called directly because the tree pointer has to be cleared after the rig has set up the
  // builder.
  m_die.reset(MEM_NEW("TEST", "tests/bromix_meab_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  m_builder.m_dirt = nullptr;
  m_builder.build_meab_groups(m_die.get(), m_block_info);
  // Each of the two walks reports the topmost node it needs and gives up there, so the nodes
  // further down cause no reports of their own.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"device_dirt != NULL", "eab_dirt != NULL"}));
  // The 10 are the types 581 to 585 with two groups each, all sized by the missing value. That
  // leaves 165 groups.
  EXPECT_EQ(m_die->get_num_arch_groups(), 99u + 5 + 6 + 59 + 4 + 2 - 10);
}

// ---------------------------------------------------------------- LEIM lookups

class BromixMeabLookupTest : public BromixMeabTest {
 protected:
  // The lookup searches the groups of a die, so family 48 is built before each test. The base
  // SetUp must run first, as the build relies on the fixture being ready.
  void SetUp() override {
    BromixMeabTest::SetUp();
    build(48, 24);
  }
  // The groups of a LEIM index as keys; {0, 0} for none.
  std::pair<GROUP_KEY, GROUP_KEY> leim(unsigned leim_index) {
    // Both pointers start at a real group. If the lookup left an output untouched, the test would
    // see 570/0 instead of null.
    ASMDB_ARCH_GROUP_CALC* calc1 = group(570, 0);  // overwritten
    ASMDB_ARCH_GROUP_CALC* calc2 = group(570, 0);
    m_builder.get_leim_arch_group(m_die.get(), leim_index, &calc1, &calc2);
    const auto key = [](ASMDB_ARCH_GROUP_CALC* g) {
      return g == nullptr ? GROUP_KEY{0, 0} : GROUP_KEY{static_cast<int>(g->get_type()), g->get_index()};
    };
    return {key(calc1), key(calc2)};
  }
};

TEST_F(BromixMeabLookupTest, LeimIndicesLeadToTheirInputGroups) {
  // The cases take mostly the ends of each run of indices, since direction is what goes wrong
  // easily: 0 to 7 count up, 23 to 30 count down from 572/7 to 572/0. Where an index has two
  // groups, the 576 index is the 577 index plus 18, as in 577/7 and 576/25.
  const struct {
    unsigned leim;
    GROUP_KEY calc1, calc2;
  } cases[] = {
      {0, {577, 0}, {576, 18}},   {7, {577, 7}, {576, 25}},   {8, {650, 6}, {0, 0}},      {9, {650, 7}, {0, 0}},
      {10, {574, 0}, {0, 0}},     {11, {575, 0}, {0, 0}},     {12, {650, 8}, {0, 0}},     {13, {650, 10}, {0, 0}},
      {14, {650, 9}, {0, 0}},     {15, {650, 11}, {0, 0}},    {16, {650, 2}, {0, 0}},     {19, {650, 5}, {0, 0}},
      {20, {650, 0}, {0, 0}},     {21, {650, 1}, {0, 0}},     {22, {577, 8}, {576, 26}},  {23, {572, 7}, {0, 0}},
      {30, {572, 0}, {0, 0}},     {31, {572, 9}, {0, 0}},     {33, {572, 11}, {0, 0}},    {34, {577, 17}, {576, 35}},
      {35, {572, 12}, {0, 0}},    {36, {577, 15}, {576, 33}}, {39, {577, 14}, {576, 32}}, {40, {577, 11}, {576, 29}},
      {43, {577, 10}, {576, 28}}, {44, {573, 7}, {0, 0}},     {51, {573, 0}, {0, 0}},     {52, {570, 3}, {0, 0}},
      {55, {570, 0}, {0, 0}},     {56, {573, 12}, {0, 0}},    {59, {573, 9}, {0, 0}},     {60, {576, 0}, {0, 0}},
      {61, {573, 8}, {0, 0}},     {62, {0, 0}, {0, 0}},       {63, {576, 1}, {0, 0}},     {64, {571, 0}, {0, 0}},
      {65, {571, 1}, {0, 0}},     {66, {576, 17}, {0, 0}},    {67, {0, 0}, {0, 0}},       {68, {576, 15}, {0, 0}},
      {71, {576, 14}, {0, 0}},    {72, {576, 11}, {0, 0}},    {75, {576, 10}, {0, 0}},    {76, {576, 8}, {0, 0}},
      {82, {576, 2}, {0, 0}},     {83, {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.leim);
    const auto got = leim(c.leim);
    EXPECT_EQ(got.first, c.calc1);
    EXPECT_EQ(got.second, c.calc2);
  }
  // Indices 62, 67 and 83 lie within the table but lead to no group. That is a valid answer and
  // must stay silent, unlike an index past the end.
  EXPECT_TRUE(report_texts().empty());
}

// The totals must add up. Of the 84 indices three lead nowhere and 81 have a first group; 18 of
// these have a second one, and 81 + 18 = 99 input groups.
TEST_F(BromixMeabLookupTest, TheLeimTableReachesEveryInputGroupOnce) {
  std::map<std::pair<int, int>, int> reached;
  unsigned doubles = 0;
  for (unsigned i = 0; i < 84; ++i) {
    const auto got = leim(i);
    if (got.first.type != 0) ++reached[{got.first.type, got.first.index}];
    if (got.second.type != 0) {
      ++reached[{got.second.type, got.second.index}];
      ++doubles;
      EXPECT_EQ(got.first.type, 577) << i;  // port B data first, port A data second
      EXPECT_EQ(got.second.type, 576) << i;
    }
  }
  EXPECT_EQ(doubles, 18u);
  // The size is asserted before the loop because the map's operator[] adds a missing key with
  // count 0. After the loop the size would no longer say how many groups were really reached.
  ASSERT_EQ(reached.size(), 99u);
  for (unsigned g = 0; g < 99; ++g) {
    ASMDB_ARCH_GROUP_BASE* input = m_die->get_arch_group(g);
    EXPECT_EQ((reached[{static_cast<int>(input->get_type()), input->get_index()}]), 1)
        << input->get_type() << "/" << input->get_index();
  }
}

// 84 is the first index past the table, and 0xFFFFFFFF would turn into -1 if the index were
// treated as signed. With one output pointer null, the other must still be set to null, so that a
// caller does not go on with an old group.
TEST_F(BromixMeabLookupTest, IndicesPastTheTableAndNullOutputsAreReported) {
  EXPECT_EQ(leim(84).first, (GROUP_KEY{0, 0}));
  EXPECT_EQ(leim(0xFFFFFFFFu).second, (GROUP_KEY{0, 0}));
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"Unexpected Index", "Unexpected Index"}));
  MSG_INTERNAL_ERROR::clear_reports();
  ASMDB_ARCH_GROUP_CALC* calc1 = group(570, 0);
  m_builder.get_leim_arch_group(m_die.get(), 0, &calc1, nullptr);
  EXPECT_EQ(calc1, nullptr);
  ASMDB_ARCH_GROUP_CALC* calc2 = group(570, 0);
  m_builder.get_leim_arch_group(m_die.get(), 0, nullptr, &calc2);
  EXPECT_EQ(calc2, nullptr);
  EXPECT_EQ(report_texts(), std::vector<std::string>(2, "(calc1 != NULL) && (calc2 != NULL)"));
  EXPECT_TRUE(reports_carry_block_path());
}

TEST_F(BromixMeabLookupTest, HoleFillingMarksUnreachedLinesAndChecksTheirCount) {
  // The accepted range runs from a quarter of the lines, rounded down, up to but not including
  // half. For 24 lines that is 6 to 11. For 30 lines it is 7 to 14, since 30 / 4 gives 7.
  const struct {
    unsigned lines, connected;
    bool reported;
  } cases[] = {
      {24, 11, false}, {24, 6, false},  {24, 12, true}, {24, 5, true},  {24, 0, true},
      {24, 24, true},  {30, 14, false}, {30, 7, false}, {30, 15, true}, {30, 6, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " lines, " + std::to_string(c.connected) + " connected");
    m_die.reset();
    build(48, c.lines);
    ASMDB_ARCH_GROUP_CALC* g = group(576, 3);
    // Each connected line gets setting 0 in the aux mux and node 1 in the selection mux. The two
    // values differ so that a mix-up of the muxes would show in the checks below.
    for (unsigned i = 0; i < c.connected; ++i) {
      g->set_aux_mux_bit_value(0, i, 0);
      g->set_selection_mux_bit_value(1, i, 0);
    }
    m_builder.fill_in_unpopulated_pia_input_mux(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(576), 3, block());
    // Reports about the number of connected lines are counted apart from the others. reports()
    // must stay empty even when the count is out of range.
    EXPECT_EQ(count_reports(), c.reported ? 1 : 0);
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(reports_carry_block_path());
    const std::vector<int> a = aux(576, 3);
    const std::vector<int> s = selection(576, 3);
    for (unsigned i = 0; i < c.lines; ++i) {
      EXPECT_EQ(a[i], i < c.connected ? 0 : -2) << i;
      EXPECT_EQ(s[i], i < c.connected ? 1 : -2) << i;
    }
  }
  // A line unset in the aux mux but set in the selection mux is still a hole; the reverse
  // stays as it is.
  ASMDB_ARCH_GROUP_CALC* g = group(577, 0);
  g->set_selection_mux_bit_value(2, 0, 0);
  g->set_aux_mux_bit_value(1, 1, 0);
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder.fill_in_unpopulated_pia_input_mux(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(577), 0, block());
  EXPECT_EQ(reports(), (std::vector<std::string>{"selection_mux->get_bit_value(i) == -1",
                                                 "selection_mux->get_bit_value(i) != -1"}));
  EXPECT_EQ(aux(577, 0)[0], -2);
  EXPECT_EQ(selection(577, 0)[0], -2);
  EXPECT_EQ(aux(577, 0)[1], 1);
  EXPECT_EQ(selection(577, 0)[1], -1);
  // A group the die does not hold.
  MSG_INTERNAL_ERROR::clear_reports();
  // Index 8 is the gap in type 572. Filling a group that does not exist must do nothing and report
  // nothing, so a caller may run through the indices without checking for the gap.
  m_builder.fill_in_unpopulated_pia_input_mux(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(572), 8, block());
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
}

// ---------------------------------------------------------------- reader

const char* const BANNERS =
    "Populate MEAB arch groups\nSW_M_LEIM_1\nSW_M_LEIM_2\nSW_M_CORE_CTL\nSW_M_SEC\nSW_M_CLKMUX\nSW_M_ERAM\n";

// Fixture for the reader tests on a die of family 48 with 24 LAB lines. read() returns true if the
// parser still holds a line the reader did not take, and false if the text was read to its end.
// BITS pairs {type, index, slot, entry} with the address written there.
class BromixMeabReadTest : public BromixMeabTest {
 protected:
  void SetUp() override {
    BromixMeabTest::SetUp();
    build(48, 24);
  }
  using BITS = std::vector<std::pair<std::vector<int>, int>>;
};

// A foreign prefix ends the section at once, and its line stays in the parser for whoever reads
// next. All six runs still write their banners, and hole filling still visits the 99 input groups.
// With no line connected, each group gives one count report.
TEST_F(BromixMeabReadTest, NoMeabLinesWritesTheBannersAndMakesEveryLineAHole) {
  EXPECT_TRUE(read(cram("SW_X_OTHER", 1, "x")));
  EXPECT_EQ(log(), BANNERS);
  EXPECT_EQ(m_parser->get_prefix(), "SW_X_OTHER");
  EXPECT_EQ(count_reports(), 99);
  EXPECT_TRUE(reports().empty());
  EXPECT_TRUE(reports_carry_block_path());
  EXPECT_EQ(aux(577, 17), std::vector<int>(24, -2));
  EXPECT_EQ(selection(650, 0), std::vector<int>(24, -2));
  EXPECT_TRUE(bits_written().empty());
}

TEST_F(BromixMeabReadTest, FirstStageLinesGiveOneSettingPerTripleAndCache) {
  const std::string lines = cram("SW_M_LEIM_1", 100, "0 PIA23 MXA0 VCC MXA1 PIA5 MXA2 LEIM0 0") +
                            cram("SW_M_LEIM_1", 101, "0 PIA123 MXA0 VSS MXA1 PIA105 MXA2 LEIM0 0") +
                            cram("SW_M_LEIM_1", 102, "0 PIA1 MXA2 PIA2 MXA0 PIA3 MXA1 LEIM0 0") +
                            cram("SW_M_LEIM_1", 103, "20 PIA23 MXA0 VCC MXA1 PIA5 MXA2 LEIM20 0");
  EXPECT_FALSE(read(lines));
  EXPECT_TRUE(reports().empty());
  // LEIM 0 drives port-B data 0 and port-A data 18 through one cache: the repeated triple
  // (23, -, 5) keeps setting 0, (2, 3, 1) gets setting 1.
  for (const GROUP_KEY& k : {GROUP_KEY{577, 0}, GROUP_KEY{576, 18}}) {
    SCOPED_TRACE(k.type);
    // Address 101 has replaced 100, because the repeated triple found setting 0 again and wrote
    // the same entry. The new triple took the next free setting for 102.
    EXPECT_EQ(mux(k.type, k.index), (std::vector<int>{101, 102, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(aux(k.type, k.index), holes_but(24, {{23, 0}, {5, 0}, {1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(selection(k.type, k.index), holes_but(24, {{23, 0}, {5, 2}, {1, 2}, {2, 0}, {3, 1}}));
  }
  // LEIM 20 has its own cache: the same triple starts again at setting 0.
  EXPECT_EQ(mux(650, 0), (std::vector<int>{103, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(aux(650, 0), holes_but(24, {{23, 0}, {5, 0}}));
}

TEST_F(BromixMeabReadTest, SecondStageLinesSetTheNodeBitOfEachGroup) {
  // The number after LEIM picks the groups, and the first number of the node name picks the entry
  // in slot 1. LEIM3 has two groups, so its two lines write four bits, and LEIM61 adds one for the
  // total of five.
  const std::string lines = cram("SW_M_LEIM_2", 200, "LEIM3 MXB0 X 0") + cram("SW_M_LEIM_2", 201, "LEIM3 MXB2 X 0") +
                            cram("SW_M_LEIM_2", 202, "LEIM61 M1X 0 0");
  EXPECT_FALSE(read(lines));
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(mux(577, 3, 1), (std::vector<int>{200, -1, 201}));
  EXPECT_EQ(mux(576, 21, 1), (std::vector<int>{200, -1, 201}));
  EXPECT_EQ(mux(573, 8, 1), (std::vector<int>{-1, 202, -1}));  // the node's first number
  EXPECT_EQ(aux(577, 3), std::vector<int>(24, -2));            // no aux or selection entries
  EXPECT_EQ(bits_written().size(), 5u);
}

TEST_F(BromixMeabReadTest, FaultyInterconnectLinesAreReportedAndWriteOnlyWhatIsSound) {
  // Two kinds of index without a group have to be told apart: 62, 83 and 67 lie in the table and
  // are passed over silently, while 84 is past it and is reported. A wrong node drops the whole
  // line, but a wrong LAB line costs only its own entry.
  const struct {
    const char* prefix;
    const char* rest;
    std::vector<std::string> reports;
    BITS bits;
  } cases[] = {
      // A node past the three: the line has no triple and writes nothing.
      {"SW_M_LEIM_1", "64 PIA1 MXA0 PIA2 MXA3 PIA3 MXA2 X 0", {"index < 3"}, {}},
      // A line past the LAB lines: reported, its bit and its good lines' entries written.
      {"SW_M_LEIM_1", "64 PIA1 MXA0 PIA30 MXA1 PIA3 MXA2 X 0", {LINE_REPORT}, {{{571, 0, 0, 0}, 77}}},
      {"SW_M_LEIM_1", "84 PIA1 MXA0 PIA2 MXA1 PIA3 MXA2 X 0", {"Unexpected Index"}, {}},
      {"SW_M_LEIM_1", "62 PIA1 MXA0 PIA2 MXA1 PIA3 MXA2 X 0", {}, {}},
      {"SW_M_LEIM_1", "83 PIA1 MXA0 PIA2 MXA1 PIA3 MXA2 X 0", {}, {}},
      {"SW_M_LEIM_2", "LEIM64 MXB3 X 0", {"index < 3"}, {}},
      {"SW_M_LEIM_2", "LEIM84 MXB0 X 0", {"Unexpected Index"}, {}},
      {"SW_M_LEIM_2", "LEIM67 MXB0 X 0", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rest);
    m_die.reset();
    build(48, 24);
    EXPECT_FALSE(read(cram(c.prefix, 77, c.rest)));
    EXPECT_EQ(reports(), c.reports);
    EXPECT_TRUE(reports_carry_block_path());
    EXPECT_EQ(bits_written(), c.bits);
  }
  // The line past the LAB lines: lines 1 and 3 are connected, 30 nowhere; the rest are holes.
  m_die.reset();
  build(48, 24);
  read(cram("SW_M_LEIM_1", 77, "64 PIA1 MXA0 PIA30 MXA1 PIA3 MXA2 X 0"));
  EXPECT_EQ(aux(571, 0), holes_but(24, {{1, 0}, {3, 0}}));
  EXPECT_EQ(selection(571, 0), holes_but(24, {{1, 0}, {3, 2}}));
}

TEST_F(BromixMeabReadTest, ANinthTripleIsReportedAndWritesNothing) {
  std::string lines;
  // Each text connects a different line to node 0, so every triple is new and takes another
  // setting. The ninth would get setting 8, but the first-stage mux ends at 7. Address 308 is
  // therefore stored nowhere.
  for (int i = 0; i < 9; ++i)
    lines += cram("SW_M_LEIM_1", 300 + i, "60 PIA" + std::to_string(i) + " MXA0 VSS MXA1 VSS MXA2 X 0");
  read(lines);
  EXPECT_EQ(reports(), std::vector<std::string>{WIDTH_REPORT});
  EXPECT_EQ(mux(576, 0), (std::vector<int>{300, 301, 302, 303, 304, 305, 306, 307}));
  EXPECT_EQ(aux(576, 0)[7], 7);
  EXPECT_EQ(aux(576, 0)[8], -2);  // line 8 stays unconnected
}

TEST_F(BromixMeabReadTest, EachFirstStageLineStartsWithoutLines) {
  // The second line names node 0 twice and node 1 never: node 1 holds no line, not the
  // first line's 7, and the triple is (5, -, 6).
  read(cram("SW_M_LEIM_1", 1, "60 PIA1 MXA0 PIA7 MXA1 PIA2 MXA2 X 0") +
       cram("SW_M_LEIM_1", 2, "60 PIA4 MXA0 PIA5 MXA0 PIA6 MXA2 X 0"));
  EXPECT_EQ(mux(576, 0), (std::vector<int>{1, 2, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(aux(576, 0), holes_but(24, {{1, 0}, {7, 0}, {2, 0}, {5, 1}, {6, 1}}));
  EXPECT_EQ(selection(576, 0), holes_but(24, {{1, 0}, {7, 1}, {2, 2}, {5, 0}, {6, 2}}));
}

TEST_F(BromixMeabReadTest, CoreControlBitsFollowTheFamilyColumns) {
  const int D = DEFAULT_BIT;
  // The same name can mean different groups by family: RXCOREA10 sets 624 for family 48 but bit 0
  // of 665/0 for family 40. RXCOREA31 sets the top bit of 624, which is 16 or 5 depending on its
  // size, and a bit of 662 too. Numbers without a use are silent up to A35 and B31, and reported
  // beyond.
  const struct {
    int family;
    const char* name;
    std::vector<std::vector<int>> bits;  // {type, index, setting}, or {D}
    std::vector<std::string> reports;
  } cases[] = {
      {48, "RXCOREA0", {{636, -1, 0}}, {}},
      {48, "RXCOREA1", {{592, -1, 6}}, {}},
      {48, "RXCOREA2", {}, {}},
      {48, "RXCOREA3", {{591, -1, 0}}, {}},
      {48, "RXCOREA7", {{591, -1, 4}}, {}},
      {48, "RXCOREA8", {{591, -1, 5}}, {}},
      {48, "RXCOREA9", {{649, -1, 0}}, {}},
      {48, "RXCOREA10", {{624, -1, 1}}, {}},
      {40, "RXCOREA10", {{665, 0, 0}}, {}},
      {48, "RXCOREA11", {{667, -1, 0}}, {}},
      {47, "RXCOREA11", {{665, 0, 1}}, {}},
      {48, "RXCOREA17", {{624, -1, 7}}, {}},
      {7, "RXCOREA17", {{665, 0, 7}}, {}},
      {48, "RXCOREA19", {{664, 0, 1}}, {}},
      {40, "RXCOREA19", {{665, 0, 9}}, {}},
      {48, "RXCOREA20", {{655, -1, 0}}, {}},
      {48, "RXCOREA21", {{648, -1, 0}}, {}},
      {48, "RXCOREA22", {{593, -1, 0}}, {}},
      {48, "RXCOREA23", {{653, -1, 0}}, {}},
      {48, "RXCOREA24", {{624, -1, 8}}, {}},
      {40, "RXCOREA27", {{665, 0, 13}}, {}},
      {48, "RXCOREA28", {{624, -1, 0}}, {}},
      {48, "RXCOREA29", {{D}, {657, 0, 0}}, {}},
      {40, "RXCOREA29", {{D}, {657, 0, 0}}, {}},
      {12, "RXCOREA29", {{D}}, {"Unexpected Family"}},
      {48, "RXCOREA30", {{662, -1, 0}}, {}},
      {48, "RXCOREA31", {{624, -1, 16}, {662, -1, 1}}, {}},
      {47, "RXCOREA31", {{624, -1, 5}, {662, -1, 1}}, {}},
      {48, "RXCOREA33", {}, {}},
      {40, "RXCOREA33", {{665, 0, 14}}, {}},
      {40, "RXCOREA34", {{665, 0, 15}}, {}},
      {40, "RXCOREA35", {}, {}},
      {48, "RXCOREA36", {}, {"Unexpected bit index"}},
      {48, "RXCOREB0", {}, {}},
      {40, "RXCOREB0", {{665, 1, 14}}, {}},
      {40, "RXCOREB1", {{665, 1, 15}}, {}},
      {48, "RXCOREB3", {{592, -1, 0}}, {}},
      {48, "RXCOREB8", {{592, -1, 5}}, {}},
      {48, "RXCOREB9", {{649, -1, 1}}, {}},
      {48, "RXCOREB10", {{625, -1, 0}}, {}},
      {40, "RXCOREB10", {{665, 1, 0}}, {}},
      {48, "RXCOREB11", {{667, -1, 1}}, {}},
      {48, "RXCOREB12", {{625, -1, 1}}, {}},
      {47, "RXCOREB12", {{665, 1, 2}}, {}},
      {48, "RXCOREB18", {{664, 1, 0}}, {}},
      {48, "RXCOREB20", {{656, -1, 0}}, {}},
      {48, "RXCOREB21", {{648, -1, 1}}, {}},
      {48, "RXCOREB22", {{594, -1, 0}}, {}},
      {48, "RXCOREB23", {{654, -1, 0}}, {}},
      {48, "RXCOREB27", {{625, -1, 10}}, {}},
      {7, "RXCOREB24", {{665, 1, 10}}, {}},
      {48, "RXCOREB28", {{637, -1, 0}}, {}},
      {48, "RXCOREB29", {{D}, {657, 1, 0}}, {}},
      {48, "RXCOREB31", {}, {}},
      {48, "RXCOREB32", {}, {"Unexpected bit index"}},
      {48, "RXCOREAB7", {{591, -1, 4}}, {}},  // "RXCOREA" is tested first
      {48, "RXCORE7", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " family " + std::to_string(c.family));
    m_die.reset();
    build(c.family, 24);
    // The build for family 12 already reports the unexpected family. Clearing here leaves only
    // what the reader reports about RXCOREA29, which still writes its default bit although there
    // is no 657 group.
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_FALSE(read(cram("SW_M_CORE_CTL", 4242, c.name)));
    EXPECT_EQ(reports(), c.reports);
    expect_written(c.bits, 4242);
  }
}

TEST_F(BromixMeabReadTest, ControlBitsSetOneToThreeGroups) {
  const int D = DEFAULT_BIT;
  // One control bit may belong to several groups: RSECMUX65 writes the same address into 602/1,
  // 613/1 and 613/3. Only the 624 rows depend on the family. A name without RSECMUX is reported,
  // yet its number is still used, so SEC_BIT20 sets what RSECMUX20 sets. Numbers 16 and 79 are
  // accepted without effect, and 80 is reported.
  const struct {
    int family;
    const char* name;
    std::vector<std::vector<int>> bits;
    std::vector<std::string> reports;
  } cases[] = {
      {48, "RSECMUX0", {{624, -1, 12}}, {}},
      {48, "RSECMUX12", {{624, -1, 15}}, {}},
      {40, "RSECMUX4", {{624, -1, 2}}, {}},
      {47, "RSECMUX12", {{624, -1, 4}}, {}},
      {48, "RSECMUX1", {{589, 0, 0}}, {}},
      {48, "RSECMUX5", {{589, 1, 0}}, {}},
      {48, "RSECMUX3", {{583, 0, 1}}, {}},
      {48, "RSECMUX6", {{583, 1, 0}}, {}},
      {48, "RSECMUX13", {{590, 1, 0}}, {}},
      {48, "RSECMUX11", {{584, 0, 1}}, {}},
      {48, "RSECMUX14", {{584, 1, 0}}, {}},
      {48, "RSECMUX18", {{630, -1, 0}}, {}},
      {48, "RSECMUX20", {{579, -1, 0}}, {}},
      {48, "RSECMUX25", {{581, 0, 1}}, {}},
      {48, "RSECMUX27", {{618, -1, 0}}, {}},
      {48, "RSECMUX31", {{581, 1, 0}}, {}},
      {48, "RSECMUX36", {{587, 1, 0}}, {}},
      {48, "RSECMUX41", {{620, -1, 0}}, {}},
      {48, "RSECMUX44", {{D}}, {}},
      {48, "RSECMUX45", {{610, 0, 0}, {612, 0, 0}}, {}},
      {48, "RSECMUX46", {{610, 0, 1}, {610, 2, 0}}, {}},
      {48, "RSECMUX47", {{612, 0, 1}, {612, 2, 0}}, {}},
      {48, "RSECMUX54", {{582, 0, 1}}, {}},
      {48, "RSECMUX56", {{578, 2, 0}}, {}},
      {48, "RSECMUX61", {{601, 0, 0}}, {}},
      {48, "RSECMUX62", {{611, 1, 1}, {611, 3, 0}}, {}},
      {48, "RSECMUX65", {{602, 1, 0}, {613, 1, 1}, {613, 3, 0}}, {}},
      {48, "RSECMUX66", {{611, 1, 0}, {613, 1, 0}}, {}},
      {48, "RSECMUX68", {{615, -1, 0}}, {}},
      {48, "RSECMUX71", {{586, 3, 0}}, {}},
      {48, "RSECMUX75", {{605, 1, 0}}, {}},
      {48, "RSECMUX76", {{578, 1, 0}}, {}},
      {48, "RSECMUX78", {{582, 1, 1}}, {}},
      {48, "RSECMUX16", {}, {}},
      {48, "RSECMUX79", {}, {}},
      {48, "RSECMUX80", {}, {"Unaccounted SW_M_SEC Bit"}},
      {48, "SEC_BIT20", {{579, -1, 0}}, {"strstr(func_name.c_str(), \"RSECMUX\")"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " family " + std::to_string(c.family));
    m_die.reset();
    build(c.family, 24);
    EXPECT_FALSE(read(cram("SW_M_SEC", 900, c.name)));
    EXPECT_EQ(reports(), c.reports);
    expect_written(c.bits, 900);
  }
}

TEST_F(BromixMeabReadTest, ClockMuxLinesSetTheFastMuxesBySourceNumber) {
  // Clear and clock lines set entry source + 2, behind the two low bits of the code: SRC0 gives
  // entry 2, SRC5 gives 7. The REWE lines set the entry of the source itself. SRC6 is therefore
  // too large for both, as entry 8 of 8 and entry 6 of 6.
  const struct {
    const char* rest;
    BITS bits;
    std::vector<std::string> reports;
  } cases[] = {
      {"MEMCLKACLR SRC0", {{{581, 0, 0, 2}, 5}}, {}},    {"MEMCLKBCLR SRC5", {{{581, 1, 0, 7}, 5}}, {}},
      {"MEMCLKACLK LCLK2_X", {{{582, 0, 0, 4}, 5}}, {}},  // the source's first number
      {"MEMCLKBCLK SRC3", {{{582, 1, 0, 5}, 5}}, {}},    {"MEMCLKAREWE SRC3", {{{585, 0, 0, 3}, 5}}, {}},
      {"MEMCLKBREWE SRC5", {{{585, 1, 0, 5}, 5}}, {}},   {"MEMCLKBREWE SRC6", {}, {SETTING_REPORT}},
      {"MEMCLKACLK SRC6", {}, {SETTING_REPORT}},         {"MEMCLKCCLK SRC1", {}, {"Error in RBA File"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rest);
    m_die.reset();
    build(48, 24);
    EXPECT_FALSE(read(cram("SW_M_CLKMUX", 5, c.rest)));
    EXPECT_EQ(reports(), c.reports);
    EXPECT_EQ(bits_written(), c.bits);
  }
}

TEST_F(BromixMeabReadTest, ContentLinesUnshuffleTheirColumns) {
  // Even columns fill the first half of the content and odd columns the second: column c goes to c
  // / 2, plus 18 if c is odd. Column 3 becomes 19, and with 128 rows "3 5" lands at 19 * 128 + 5 =
  // 2437. The 18 does not follow the column count: with 4 columns and 8 rows, column 1 gives 18 *
  // 8 = 144, past the 32 entries.
  const struct {
    unsigned cols, rows;
    const char* rest;
    int entry;  // -1: nothing written
    std::vector<std::string> reports;
  } cases[] = {
      {36, 128, "3 5", 19 * 128 + 5, {}},
      {36, 128, "2 5", 1 * 128 + 5, {}},
      {36, 128, "0 0", 0, {}},
      {36, 128, "35 127", 35 * 128 + 127, {}},
      {36, 128, "36 0", -1, {"ram_col < num_esb_bit_cols"}},
      {36, 128, "4 128", -1, {"ram_row < num_esb_bit_rows"}},
      {36, 128, "40 200", -1, {"ram_row < num_esb_bit_rows", "ram_col < num_esb_bit_cols"}},
      // Four columns: odd columns land past the content mux.
      {4, 8, "2 5", 1 * 8 + 5, {}},
      {4, 8, "1 0", -1, {"ram_setting < num_esb_bit_cols * num_esb_bit_rows"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cols) + ": " + c.rest);
    RAM_TREE tree;
    tree.meab_cols = c.cols;
    tree.meab_rows = c.rows;
    m_die.reset();
    build(48, 24, tree);
    EXPECT_FALSE(read(cram("SW_M_ERAM", 31, c.rest)));
    EXPECT_EQ(reports(), c.reports);
    BITS expected;
    if (c.entry >= 0) expected.push_back({{645, -1, 0, c.entry}, 31});
    EXPECT_EQ(bits_written(), expected);
  }
}

TEST_F(BromixMeabReadTest, ContentLinesWithoutTheirTreeNodesWriteNothing) {
  // A missing size node is reported for each content line, so two lines give two reports. If a
  // node further up is gone, one report covers both lines.
  const struct {
    std::vector<std::string> missing;
    std::vector<std::string> reports;  // of the reader
  } cases[] = {
      {{"58/59/27/209"}, {"temp_dirt != NULL", "temp_dirt != NULL"}},
      {{"58/59/27/210"}, {"temp_dirt != NULL", "temp_dirt != NULL"}},
      {{"58/59/27"}, {"meab_constant_dirt != NULL"}},
      {{"58/59"}, {"meab_dirt != NULL"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing[0]);
    RAM_TREE tree;
    tree.missing = c.missing;
    m_die.reset();
    build(48, 24, tree);
    // The build has already reported the same missing nodes. Without clearing, its reports would
    // mix with those of the reader.
    MSG_INTERNAL_ERROR::clear_reports();
    read(cram("SW_M_ERAM", 1, "2 5") + cram("SW_M_ERAM", 2, "3 5"));
    EXPECT_EQ(reports(), c.reports);
    EXPECT_TRUE(bits_written().empty());
  }
}

TEST_F(BromixMeabReadTest, RunsComeInTheirOrderAndAnEarlierRunAfterALaterOneIsLeft) {
  // Each run takes lines only while their prefix is its own, and no run starts over. The second
  // SW_M_LEIM_1 line comes when that run is finished, so no later run takes it and reading stops
  // there. The SW_M_SEC line behind it is not reached either.
  const std::string lines =
      cram("SW_M_LEIM_1", 1, "60 PIA1 MXA0 PIA2 MXA1 PIA3 MXA2 X 0") + cram("SW_M_LEIM_2", 2, "LEIM60 MXB1 X 0") +
      cram("SW_M_LEIM_1", 3, "60 PIA4 MXA0 PIA5 MXA1 PIA6 MXA2 X 0") + cram("SW_M_SEC", 4, "RSECMUX20");
  // True, together with the parser still standing on address 3, tells the caller that the line was
  // left and not lost. The banners of the remaining runs are written all the same.
  EXPECT_TRUE(read(lines));
  EXPECT_EQ(m_parser->get_prefix(), "SW_M_LEIM_1");
  EXPECT_EQ(m_parser->get_cram_bit_address(), 3);
  EXPECT_EQ(log(), BANNERS);
  EXPECT_EQ(bits_written(), (BITS{{{576, 0, 0, 0}, 1}, {{576, 0, 1, 1}, 2}}));
  // The hole filling ran after the second stage: line 4 is a hole.
  EXPECT_EQ(aux(576, 0)[4], -2);
}

TEST_F(BromixMeabReadTest, AllKindsInOneSectionReadToTheEnd) {
  const std::string lines = cram("SW_M_LEIM_1", 1, "60 PIA1 MXA0 PIA2 MXA1 PIA3 MXA2 X 0") +
                            cram("SW_M_LEIM_2", 2, "LEIM60 MXB1 X 0") + cram("SW_M_CORE_CTL", 3, "RXCOREA28") +
                            cram("SW_M_SEC", 4, "RSECMUX20") + cram("SW_M_CLKMUX", 5, "MEMCLKACLR SRC1") +
                            cram("SW_M_ERAM", 6, "1 1");
  EXPECT_FALSE(read(lines));
  EXPECT_TRUE(reports().empty());
  // The bits are sorted by group, slot and entry because the expected list is written in that
  // order and not in the order of the lines. Address 4 on 579 therefore comes before address 3 on
  // 624.
  BITS got = bits_written();
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (BITS{{{576, 0, 0, 0}, 1},
                       {{576, 0, 1, 1}, 2},
                       {{579, -1, 0, 0}, 4},
                       {{581, 0, 0, 3}, 5},
                       {{624, -1, 0, 0}, 3},
                       {{645, -1, 0, 18 * 128 + 1}, 6}}));
}

TEST_F(BromixMeabReadTest, ADieWithoutMeabGroupsReadsItsLinesWithoutEffect) {
  m_die.reset();
  build(48, 24, RAM_TREE(), false);
  // The first build sets up the builder, then an empty die takes the place of its die. The reader
  // must cope with every lookup giving null.
  m_die.reset(MEM_NEW("TEST", "tests/bromix_meab_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));  // no block 38 either
  // One line of each kind passes through every run. RXCOREA29 and RSECMUX44 are chosen because
  // they write default bits on a normal die, so the last check shows that none is made when the
  // die has no such block.
  const std::string lines = cram("SW_M_LEIM_1", 1, "60 PIA1 MXA0 PIA2 MXA1 PIA3 MXA2 X 0") +
                            cram("SW_M_LEIM_2", 2, "LEIM60 MXB1 X 0") + cram("SW_M_CORE_CTL", 3, "RXCOREA29") +
                            cram("SW_M_SEC", 4, "RSECMUX44") + cram("SW_M_CLKMUX", 5, "MEMCLKACLR SRC1") +
                            cram("SW_M_ERAM", 6, "1 1");
  EXPECT_FALSE(read(lines));
  // Hole filling finds no input groups, so even the 99 count reports stay away.
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(m_die->get_num_arch_groups(), 0u);
  EXPECT_TRUE(m_die->get_default_groups().empty());
}

}  // namespace
