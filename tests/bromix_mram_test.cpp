// The BROMIX MRAM (large RAM) block builder on a small hand-made die: its groups per family
// (BROMIX 48, MOLTA 47 and 7, an unknown one), its input lookups and hole filling, and its
// "$CRAM" reader run by run on short RBA texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bromix_ram_rig.h"
#include "fabgen3_bromix_mram.h"
#include "fabgen_unified_base_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using namespace bromix_ram_rig;

// The three texts below are the wording of failed checks as they arrive in the reports. They are
// compared character for character, so rewording a check means changing its text here too.
const char* const LINE_REPORT = "line_index[index] < (NUM_PIA_LINES_PER_MRAM)";
const char* const WIDTH_REPORT = "first_stage_setting < first_stage_mux->get_size()";
const char* const NOT_NA_REPORT = "!gen_strcmp(eab_input_string.c_str(), \"NA\")";
// The value of an entry that stands for nothing: a setting without a code in the code tables, and
// a LAB line that reaches no multiplexer after hole filling. It differs from -1, which is an entry
// nobody has set yet.
const int H = -2;
// The constant is above the largest signed 32-bit value, so the cast makes it negative. It is kept
// as an int because bit values and default bits are compared as ints.
const int MIF_ADDRESS = static_cast<int>(0x8800009Au);

// The fixture binds the shared RAM test rig to the MRAM builder and adds the expected outcome of a
// build. Tests call build() only while m_die is empty, so a test that builds again first resets
// m_die.
class BromixMramTest : public RAM_TEST<MRAM_BLOCK_TRAITS> {
 protected:
  // Fills log and keys side by side for one family, in build order. The two do not run one to one:
  // a key stands for each group, while one log line may cover several groups or be absent. An
  // index of -1 marks a group that has no index of its own.
  static void expected_build(int family, std::vector<std::string>& log, std::vector<GROUP_KEY>& keys) {
    const bool molta = family == 47 || family == 7;
    const bool known = molta || family == 48;
    log = {"Creating ORBAL architecture groups"};
    keys.clear();
    // Each row gives the first and last group number, the number that counts as index 0, the log
    // name and the type. Groups 14 to 27 therefore have the indexes 0 to 13. The rows must join
    // without gaps, since 14 + 14 + 8 + 4 + 1 + 1 + 12 + 72 + 36 = 162 is the count other tests
    // rely on.
    add_inputs({{0, 13, 0, "RAM_MS_READ_ADDRESS_INPUT", 572},
                {14, 27, 14, "RAM_MS_WRITE_ADDRESS_INPUT", 573},
                {28, 35, 28, "RAM_BYTE_ENABLE_INPUT", 570},
                {36, 39, 36, "RAM_BYTE_ENABLE_INPUT_B", 571},
                {40, 40, 40, "RAM_ADDRESS_STALL_INPUT", 574},
                {41, 41, 41, "RAM_ADDRESS_STALL_INPUT_B", 575},
                {42, 53, 42, "RAM_PIA_TO_INPUT_JEV", 650},
                {54, 125, 54, "RAM_MS_DATA_INPUT", 576},
                {126, 161, 126, "RAM_MS_DATA_INPUT_B", 577}},
               log, keys);
    log.insert(log.end(), {"RAM_USAGE_MODE", "RAM_USAGE_MODE_B", "RAM_USE_TRUE_DUAL_PORT_MODE", "RAM_USE_PACKED_MODE",
                           "RAM_ENABLE_ECC"});
    keys.insert(keys.end(), {{624, -1}, {625, -1}, {648, -1}, {649, -1}, {658, -1}});
    // An unknown family gets neither the log line nor the two groups, which is why its count below
    // has 5 where the known families have 7.
    if (known) {
      log.push_back("RAM_ENABLE_DCD");  // one line for both groups
      keys.insert(keys.end(), {{657, 0}, {657, 1}});
    }
    log.insert(log.end(), {"RAM_DATA_WRITE_MODE", "RAM_DATA_WRITE_MODE_B", "RAM_NEW_DATA_MODE", "RAM_NEW_DATA_MODE_B"});
    keys.insert(keys.end(), {{591, -1}, {592, -1}, {653, -1}, {654, -1}});
    // This stretch comes from the rig and accounts for 59 groups. It has to stay between the write
    // modes and the content group, because both lists are compared in order.
    const std::vector<std::string> shared_log = shared_stretch_log();
    const std::vector<GROUP_KEY> shared_keys = shared_stretch_keys();
    log.insert(log.end(), shared_log.begin(), shared_log.end());
    keys.insert(keys.end(), shared_keys.begin(), shared_keys.end());
    log.insert(log.end(), {"RAM_CONTENT_BROMIX_MRAM", "RAM_USE_CLR_DATA_OUT_LATCH", "RAM_USE_CLR_DATA_OUT_LATCH_B",
                           "RAM_USE_MIF", "RAM_HIGH_SPEED_LOW_POWER"});
    keys.insert(keys.end(), {{646, -1}, {636, -1}, {637, -1}, {623, -1}, {662, -1}});
    // The two delay groups differ by family: 48 logs one line for each of its 664 groups, MOLTA
    // adds its 665 groups without a line, and an unknown family has neither.
    if (family == 48) {
      log.insert(log.end(), {"MEPP_RAM_DELAY", "MEPP_RAM_DELAY"});
      keys.insert(keys.end(), {{664, 0}, {664, 1}});
    } else if (molta) {
      keys.insert(keys.end(), {{665, 0}, {665, 1}});
    }
  }
};

// ---------------------------------------------------------------- groups

TEST_F(BromixMramTest, BuildsTheGroupsOfEachFamilyInOrderWithTheirLogLines) {
  // The counts are sums over the stretches of expected_build: 162 + 7 + 4 + 59 + 5 + 2 = 239 for a
  // known family. Family 40 lacks the 657 pair and the delay pair, which leaves 235, and it is
  // reported twice.
  const struct {
    int family;
    unsigned num_groups;
    std::vector<std::string> reports;
  } cases[] = {
      {48, 162 + 7 + 4 + 59 + 5 + 2, {}},
      {47, 162 + 7 + 4 + 59 + 5 + 2, {}},
      {7, 162 + 7 + 4 + 59 + 5 + 2, {}},
      {40, 162 + 5 + 4 + 59 + 5, {"Unexpected Family", "Unexpected Family"}},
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
    // This has to stop the test on failure, because the loop below asks the die for every group
    // number up to the expected count.
    ASSERT_EQ(m_die->get_num_arch_groups(), c.num_groups);
    for (unsigned g = 0; g < c.num_groups; ++g) {
      ASMDB_ARCH_GROUP_BASE* base = m_die->get_arch_group(g);
      EXPECT_EQ(base->get_block_type(), block());
      ASMDB_ARCH_GROUP_CALC* calc = base->cast_to_calc();
      // Type 623 is the one group here that is not a calc group, so its cast gives null and the
      // calc checks have to be skipped.
      if (base->get_type() == 623) {
        EXPECT_EQ(calc, nullptr);
        continue;
      }
      ASSERT_NE(calc, nullptr);
      EXPECT_EQ(calc->get_block_info(), m_block_info);
      EXPECT_EQ(calc->get_num_instances(), 1u);
      // The 162 input groups have one slot for the first stage and one for the second. All calc
      // groups after them have a single slot.
      EXPECT_EQ(calc->get_num_mux_slots(), g < 162 ? 2u : 1u);
    }
    m_die.reset();
  }
}

TEST_F(BromixMramTest, InputGroupsHaveASixBitFirstStage) {
  // Forty LAB lines instead of the usual 24 show which sizes follow the line count: the line
  // tables grow to 40 entries, while the first stage stays at 6 bits and the second at 3.
  build(48, 40);
  for (const GROUP_KEY& key : {GROUP_KEY{572, 13}, GROUP_KEY{573, 0}, GROUP_KEY{576, 71}, GROUP_KEY{577, 35}}) {
    SCOPED_TRACE(key.type);
    ASMDB_ARCH_GROUP_CALC* g = group(key.type, key.index);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_MAPPED_SIMPLE);
    // Before any line is read, everything is -1. Slot 0 has the setting bits, the aux table gives
    // each LAB line its setting, the selection table gives it one of the three second stage
    // inputs, and slot 1 has a bit for each of those inputs.
    EXPECT_EQ(mux(key.type, key.index), std::vector<int>(6, -1));
    EXPECT_EQ(aux(key.type, key.index), std::vector<int>(40, -1));
    EXPECT_EQ(selection(key.type, key.index), std::vector<int>(40, -1));
    EXPECT_EQ(g->get_mux(0, 1)->get_kind(), ASMDB_MUX_KIND_SIMPLE);
    EXPECT_EQ(mux(key.type, key.index, 1), std::vector<int>(3, -1));
  }
}

TEST_F(BromixMramTest, GroupsCarryTheirMuxesCodesAndDefaults) {
  // The size is the number of configuration bits and codes is the aux table, indexed by setting.
  // For type 591 the settings 5, 6, 8 and 9 have the codes 0 to 3 and the others are holes. An
  // empty list means that no codes are expected.
  const struct {
    int type, index;
    ASMDB_MUX_KIND kind;
    unsigned size;
    std::vector<int> codes;
  } cases[] = {
      {624, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 6, {62, 62, 62, H, H}},
      {625, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {0, 0, 0, H, H}},
      {648, -1, ASMDB_MUX_KIND_ENCODED_BANK, 2, {}},
      {649, -1, ASMDB_MUX_KIND_ENCODED_BANK, 2, {}},
      {658, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 2, {0, 3}},
      {657, 0, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {1, 0, H}},
      {657, 1, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {1, 0, H}},
      {591, -1, ASMDB_MUX_KIND_MAPPED_SIMPLE, 4, {H, H, H, H, H, 0, 1, H, 2, 3, H}},
      {592, -1, ASMDB_MUX_KIND_MAPPED_SIMPLE, 4, {H, H, H, H, H, 0, 1, H, 2, 3, H}},
      {653, -1, ASMDB_MUX_KIND_ENCODED, 1, {}},
      {654, -1, ASMDB_MUX_KIND_ENCODED, 1, {}},
      {664, 0, ASMDB_MUX_KIND_MAPPED_ENCODED, 14, {6409, 3333, 6665, 3589, 6665}},
      {664, 1, ASMDB_MUX_KIND_MAPPED_ENCODED, 14, {6409, 3333, 6665, 3589, 6665}},
      {646, -1, ASMDB_MUX_KIND_RAM, 576 * 64, {}},
      {662, -1, ASMDB_MUX_KIND_MAPPED_ENCODED, 2, {1, 0}},
      {581, 0, ASMDB_MUX_KIND_MAPPED_ENCODED, 8, {H, H, H, H, H, H, 0, 1, H, H, H, H, 6, 10, 18, 34, 66, 130, 2}},
      {585, 1, ASMDB_MUX_KIND_SIMPLE, 6, {}},
  };
  build(48, 24);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.index));
    ASMDB_ARCH_GROUP_CALC* g = group(c.type, c.index);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->get_mux(0, 0)->get_kind(), c.kind);
    EXPECT_EQ(g->get_mux(0, 0)->get_size(), c.size);
    EXPECT_EQ(aux(c.type, c.index), c.codes);
  }
  // The new-data-mode groups: arch value false on mux 0, default 0.
  for (int type : {653, 654}) {
    // The presence of an arch value is checked as well as the value, since false alone would not
    // tell a stored false from none at all.
    EXPECT_TRUE(group(type, -1)->has_mux_arch_value(0));
    EXPECT_FALSE(group(type, -1)->get_mux_arch_value(0));
  }
  // Each row is type, index and default setting, in the order of the groups. The setting is an
  // index into the code table and not the code: 18 for type 581 selects code 2, and 9 for type 591
  // selects code 3. Groups without a default, such as 657, have no row.
  EXPECT_EQ(default_settings(m_die.get()),
            (std::vector<std::vector<int>>{{658, -1, 0}, {591, -1, 9}, {592, -1, 9}, {653, -1, 0}, {654, -1, 0},
                                           {599, -1, 1}, {600, -1, 1}, {602, 0, 1},  {602, 1, 1},  {601, 0, 1},
                                           {604, -1, 1}, {590, 0, 1},  {590, 1, 1},  {589, 0, 1},  {589, 1, 1},
                                           {579, -1, 0}, {580, -1, 0}, {581, 0, 18}, {581, 1, 18}, {582, 0, 18},
                                           {582, 1, 18}, {605, 0, 0},  {605, 1, 0},  {605, 2, 0},  {605, 3, 0},
                                           {583, 0, 18}, {583, 1, 18}, {584, 0, 18}, {584, 1, 18}, {662, -1, 1}}));
  m_die.reset();
  // MOLTA's delay mux is plainly encoded with 15 bits and has no code table, where family 48 has
  // 14 bits with one. The two types exclude each other, so 664 must be missing here.
  for (int family : {47, 7}) {
    SCOPED_TRACE(family);
    build(family, 24);
    for (int index : {0, 1}) {
      ASMDB_ARCH_GROUP_CALC* g = group(665, index);
      ASSERT_NE(g, nullptr);
      EXPECT_EQ(g->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_ENCODED);
      EXPECT_EQ(g->get_mux(0, 0)->get_size(), 15u);
      EXPECT_EQ(g->get_aux_mux(0), nullptr);
    }
    EXPECT_EQ(group(664, 0), nullptr);
    m_die.reset();
  }
}

TEST_F(BromixMramTest, MifHasItsFixedBitFromTheBuildAndADefaultBit) {
  build(48, 24);
  // This group has to be fetched through the lookup for dumb groups, because it cannot be cast to
  // a calc group.
  ASMDB_ARCH_GROUP_DUMB* mif =
      fabgen_find_arch_group_dumb(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(623), -1, block());
  ASSERT_NE(mif, nullptr);
  EXPECT_EQ(mif->get_count(), 1u);
  EXPECT_FALSE(mif->get_flag());
  EXPECT_EQ(mif->get_bit_value(0), MIF_ADDRESS);
  // The same address is listed once among the die's default bits, so the build records it both in
  // the group and on the die.
  EXPECT_EQ(m_die->get_default_bits(), std::vector<int>{MIF_ADDRESS});
}

TEST_F(BromixMramTest, MissingTreeNodesAreReportedAndWhatNeedsThemIsLeftOut) {
  // Each case takes one node out of the tree by its path. The two flags fail in different ways:
  // without fast_muxes the groups 581 and 585 do not exist at all, while without content_mux group
  // 646 is still there but its mux is null.
  const struct {
    std::vector<std::string> missing;
    std::vector<std::string> reports;
    bool fast_muxes;
    bool content_mux;
  } cases[] = {
      {{"63/27/176"}, {"temp_dirt != NULL"}, false, true},
      {{"58/60"}, {"mram_dirt != NULL"}, true, false},
      {{"58/60/27"}, {"mram_constant_dirt != NULL"}, true, false},
      {{"58/60/27/210"}, {"temp_dirt != NULL"}, true, false},
      {{"58/59"}, {}, true, true},  // the MEAB's node is not the MRAM's
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing[0]);
    RAM_TREE tree;
    tree.missing = c.missing;
    build(48, 24, tree);
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_TRUE(reports_carry_block_path());
    EXPECT_EQ(group(581, 1) != nullptr, c.fast_muxes);
    EXPECT_EQ(group(585, 0) != nullptr, c.fast_muxes);
    ASSERT_NE(group(646, -1), nullptr);
    EXPECT_EQ(group(646, -1)->get_mux(0, 0) != nullptr, c.content_mux);
    // The delay groups do not depend on any of the nodes removed here, so they have to survive
    // every case.
    EXPECT_NE(group(664, 1), nullptr);
    m_die.reset();
  }
}

// ---------------------------------------------------------------- lookups

TEST_F(BromixMramTest, InputNamesLeadToTheirCachesAndGroups) {
  build(48, 24);
  // Cache numbers are not group numbers. ADD_A has the caches from 0 and ADD_B those from 14,
  // though ADD_B's groups (572) come first in the die. The LEIM indexes 10 and 11 of AB_CLKEN lead
  // to caches 45 and 44. A cache of 999 means that there is none. Control inputs have a group only
  // at sub 3, but their cache lookup does not take the sub location, so it still answers for other
  // rows.
  const struct {
    const char* name;
    unsigned leim, sub;
    int cache;
    GROUP_KEY key;  // {0, 0}: no group
    std::vector<std::string> reports;
  } cases[] = {
      {"ADD_A5", 0, 0, 5, {573, 5}, {}},
      {"ADD_B5", 7, 2, 19, {572, 5}, {}},
      {"ADD_B13", 0, 3, 27, {572, 13}, {}},
      {"ADD_B14", 0, 0, 140, {577, 14}, {}},
      {"DIN_B14", 0, 0, 140, {577, 14}, {}},
      {"DIN_A0", 0, 1, 54, {576, 0}, {}},
      {"DIN_A71", 0, 0, 125, {576, 71}, {}},
      {"DIN_B35", 0, 0, 161, {577, 35}, {}},
      {"BE_A7", 0, 0, 35, {570, 7}, {}},
      {"BE_B3", 0, 0, 39, {571, 3}, {}},
      {"A_ADDSTL", 0, 3, 40, {574, 0}, {}},
      {"A_ADDSTL", 0, 2, 40, {0, 0}, {}},
      {"B_ADDSTL", 0, 3, 41, {575, 0}, {}},
      {"AB_CLK", 12, 3, 42, {650, 0}, {}},
      {"AB_CLK", 13, 3, 43, {650, 1}, {}},
      {"AB_CLK", 14, 3, 999, {650, 2}, {"Unexpected index"}},
      {"AB_CLKEN", 10, 3, 45, {650, 2}, {}},
      {"AB_CLKEN", 11, 3, 44, {650, 3}, {}},
      {"AB_CLKEN", 14, 3, 46, {650, 4}, {}},
      {"AB_CLKEN", 15, 3, 47, {650, 5}, {}},
      {"AB_CLKEN", 10, 2, 45, {0, 0}, {}},
      {"AB_CLKEN", 12, 3, 999, {0, 0}, {"Unexpected index", "Unexpected Index"}},
      {"AB_CLR", 6, 3, 48, {650, 6}, {}},
      {"AB_CLR", 7, 3, 49, {650, 7}, {}},
      {"AB_RE", 2, 3, 50, {650, 8}, {}},
      {"AB_RE", 3, 3, 52, {650, 10}, {}},
      {"AB_RE", 3, 2, 52, {0, 0}, {}},
      {"AB_RE", 5, 3, 999, {650, 10}, {"Unexpected index", "leim_index == 3"}},
      {"AB_WE", 4, 3, 51, {650, 9}, {}},
      {"AB_WE", 5, 3, 53, {650, 11}, {}},
      {"AB_WE", 9, 3, 999, {650, 11}, {"Unexpected index", "leim_index == 5"}},
      {"ADD_A14", 0, 0, 14, {0, 0}, {}},  // no such group
      {"NA", 0, 0, 999, {0, 0}, {}},
      {"BOGUS", 0, 3, 999, {0, 0}, {NOT_NA_REPORT, NOT_NA_REPORT}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.leim) + " " + std::to_string(c.sub));
    // Reports pile up until they are cleared, and each case must see only its own.
    MSG_INTERNAL_ERROR::clear_reports();
    // The cache lookup runs before the group lookup, so its report stands first in the expected
    // lists.
    EXPECT_EQ(m_builder.get_cache_index(c.name, c.leim), c.cache);
    // Starting from a real group makes a null result meaningful: it shows that the lookup cleared
    // the pointer, which a null start could not tell from leaving it alone.
    ASMDB_ARCH_GROUP_CALC* found = group(570, 0);  // overwritten
    m_builder.get_leim_arch_group(m_die.get(), c.leim, c.sub, c.name, &found);
    EXPECT_EQ(found, c.key.type == 0 ? nullptr : group(c.key.type, c.key.index));
    // Without this check a case would also pass if the expected group itself were missing, as both
    // sides would then be null.
    if (c.key.type != 0) {
      EXPECT_NE(found, nullptr);
    }
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_TRUE(reports_carry_block_path());
  }
  MSG_INTERNAL_ERROR::clear_reports();
  // A null result pointer has to end in a report, without being written through.
  m_builder.get_leim_arch_group(m_die.get(), 0, 0, "DIN_A0", nullptr);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"calc1 != NULL"});
}

TEST_F(BromixMramTest, EveryInputGroupHasOneCacheOfItsOwn) {
  build(48, 24);
  // Holds the number of the group that claimed each cache, or -1 while it is free. With 162
  // groups, 162 caches and no cache claimed twice, the match is one to one. A shared cache would
  // mix the first stage triples of two inputs.
  std::vector<int> owner(162, -1);
  for (unsigned g = 0; g < 162; ++g) {
    ASMDB_ARCH_GROUP_BASE* input = m_die->get_arch_group(g);
    const int type = static_cast<int>(input->get_type());
    const int index = input->get_index();
    // A name and LEIM index that reach the group.
    std::string name;
    unsigned leim = 0;
    // Works backwards from a group to an input name that should reach it. Only the control inputs
    // of type 650 need a particular LEIM index, the others keep 0.
    switch (type) {
      case 572:
        name = "ADD_B" + std::to_string(index);
        break;
      case 573:
        name = "ADD_A" + std::to_string(index);
        break;
      case 570:
        name = "BE_A" + std::to_string(index);
        break;
      case 571:
        name = "BE_B" + std::to_string(index);
        break;
      case 574:
        name = "A_ADDSTL";
        break;
      case 575:
        name = "B_ADDSTL";
        break;
      case 576:
        name = "DIN_A" + std::to_string(index);
        break;
      case 577:
        name = "DIN_B" + std::to_string(index);
        break;
      case 650: {
        // Both tables are indexed by the group's index. From 8 on, read and write enables
        // alternate: 8 is AB_RE at LEIM 2, 9 is AB_WE at 4, 10 is AB_RE at 3 and 11 is AB_WE at 5.
        static const char* const names[12] = {"AB_CLK", "AB_CLK", "AB_CLKEN", "AB_CLKEN", "AB_CLKEN", "AB_CLKEN",
                                              "AB_CLR", "AB_CLR", "AB_RE",    "AB_WE",    "AB_RE",    "AB_WE"};
        static const unsigned leims[12] = {12, 13, 10, 11, 14, 15, 6, 7, 2, 4, 3, 5};
        name = names[index];
        leim = leims[index];
        break;
      }
    }
    ASMDB_ARCH_GROUP_CALC* found = nullptr;
    // Sub location 3 is used throughout because the control inputs have a group only there, and
    // the numbered inputs accept it as well.
    m_builder.get_leim_arch_group(m_die.get(), leim, 3, name, &found);
    EXPECT_EQ(found, input->cast_to_calc()) << name;
    const int cache = m_builder.get_cache_index(name, leim);
    // The range has to be asserted before the cache number is used as an index into owner.
    ASSERT_TRUE(cache >= 0 && cache < 162) << name;
    EXPECT_EQ(owner[cache], -1) << name << " shares cache " << cache;
    owner[cache] = static_cast<int>(g);
  }
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixMramTest, HoleFillingChecksTheCountAgainstThreeQuarters) {
  // The accepted hole counts lie strictly between half and three quarters of the lines. With 40
  // lines the bounds are 20 and 30, so 21 and 29 pass while 20 and 30 themselves are reported.
  const struct {
    unsigned lines, holes;
    bool reported;
  } cases[] = {{40, 21, false}, {40, 29, false}, {40, 20, true}, {40, 30, true}, {40, 40, true}, {40, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " lines, " + std::to_string(c.holes) + " holes");
    build(48, c.lines);
    ASMDB_ARCH_GROUP_CALC* g = group(650, 11);
    // Populates the first lines and leaves exactly the wanted number of holes at the end. The
    // addresses 1 and 2 only have to differ from -1 and -2 so that they can be recognised
    // afterwards.
    for (unsigned i = 0; i < c.lines - c.holes; ++i) {
      g->set_aux_mux_bit_value(1, i, 0);
      g->set_selection_mux_bit_value(2, i, 0);
    }
    m_builder.fill_in_unpopulated_pia_input_mux(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(650), 11, block());
    EXPECT_EQ(count_reports(), c.reported ? 1 : 0);
    // The count report is tallied by count_reports() and left out of reports(), so this checks
    // that nothing else was reported.
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(reports_carry_block_path());
    const std::vector<int> a = aux(650, 11);
    // The holes are filled whether or not their count was reported, and entries that were already
    // set keep their value.
    for (unsigned i = 0; i < c.lines; ++i) EXPECT_EQ(a[i], i < c.lines - c.holes ? 1 : -2) << i;
    m_die.reset();
  }
}

// ---------------------------------------------------------------- reader

const char* const BANNERS = "SW_MR_LEIM_1\nSW_MR_LEIM_2\nSW_MR_SEC\nSW_MR_CLKMUX\nSW_MR_CORE_CTL\nSW_MR_ERAM\n";

// Fixture for the reader tests, with a family 48 die of 24 lines ready at the start. Each entry of
// a BITS list pairs a place, given as type, index, slot and position in the mux, with the CRAM
// address written there.
class BromixMramReadTest : public BromixMramTest {
 protected:
  void SetUp() override {
    BromixMramTest::SetUp();
    build(48, 24);
  }
  using BITS = std::vector<std::pair<std::vector<int>, int>>;
  // Puts the written bits in a fixed order, by place and then by address, so that a comparison
  // does not depend on the order in which they were collected.
  static BITS sorted(BITS bits) {
    std::sort(bits.begin(), bits.end());
    return bits;
  }
};

TEST_F(BromixMramReadTest, NoMramLinesWritesTheBannersAndMakesEveryLineAHole) {
  // The reader returns true when it stops at a line that is not its own, and leaves the parser on
  // that line for whoever reads next. At the end of the text it returns false.
  EXPECT_TRUE(read(cram("SW_D_LEIM_1", 1, "x")));
  // A run writes its banner even when it has no lines, so all six appear here.
  EXPECT_EQ(log(), BANNERS);
  EXPECT_EQ(m_parser->get_prefix(), "SW_D_LEIM_1");
  // One report for each input group: all 24 lines are holes, which is beyond three quarters of 24.
  EXPECT_EQ(count_reports(), 162);
  EXPECT_TRUE(reports().empty());
  EXPECT_TRUE(reports_carry_block_path());
  EXPECT_EQ(aux(572, 0), std::vector<int>(24, -2));
  EXPECT_EQ(selection(650, 11), std::vector<int>(24, -2));
  EXPECT_TRUE(bits_written().empty());
}

TEST_F(BromixMramReadTest, FirstStageLinesGiveOneSettingPerTripleAndCache) {
  const std::string lines = cram("SW_MR_LEIM_1", 10, "0 PIA5 MUX0 VSS MUX1 PIA9 MUX2 DIN_A3 0") +
                            cram("SW_MR_LEIM_1", 11, "0 PIA1 MUX0 PIA2 MUX1 PIA3 MUX2 DIN_A3 0") +
                            cram("SW_MR_LEIM_1", 12, "0 PIA5 MUX0 VSS MUX1 PIA9 MUX2 DIN_A3 0") +
                            cram("SW_MR_LEIM_1", 13, "0 PIA5 MUX0 VSS MUX1 PIA9 MUX2 DIN_A4 0") +
                            cram("SW_MR_LEIM_1", 14, "3 PIA20 MUX2 PIA21 MUX1 VCC MUX0 AB_RE 3");
  EXPECT_FALSE(read(lines));
  // The single report comes from "VCC". "VSS" is accepted silently as no line.
  EXPECT_EQ(reports(), std::vector<std::string>{"incorrect source_name"});
  // The first triple takes setting 0 at address 10 and the second takes setting 1 at address 11.
  // The repeat of the first at address 12 finds setting 0 again and replaces its address, which
  // leaves 12 and 11.
  EXPECT_EQ(mux(576, 3), (std::vector<int>{12, 11, -1, -1, -1, -1}));
  // The aux table holds the setting and the selection table the MUX number. PIA9 arrived in
  // setting 0 on MUX2, so its entries are 0 and 2. Lines that no triple mentions have become
  // holes.
  EXPECT_EQ(aux(576, 3), holes_but(24, {{5, 0}, {9, 0}, {1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(selection(576, 3), holes_but(24, {{5, 0}, {9, 2}, {1, 0}, {2, 1}, {3, 2}}));
  // Another group, another cache: the same triple starts at setting 0.
  EXPECT_EQ(mux(576, 4), (std::vector<int>{13, -1, -1, -1, -1, -1}));
  // "VCC" counts as no line.
  EXPECT_EQ(mux(650, 10), (std::vector<int>{14, -1, -1, -1, -1, -1}));
  EXPECT_EQ(aux(650, 10), holes_but(24, {{20, 0}, {21, 0}}));
  EXPECT_EQ(selection(650, 10), holes_but(24, {{20, 2}, {21, 1}}));
}

TEST_F(BromixMramReadTest, FaultyFirstStageLinesWriteOnlyWhatIsSound) {
  // A MUX number above 2 stops the whole line, while a LAB line out of range loses only its own
  // entry and the setting bit is still written. Lines whose input has no group or no cache write
  // nothing.
  const struct {
    const char* rest;
    std::vector<std::string> reports;
    BITS bits;
  } cases[] = {
      {"0 PIA1 MUX0 PIA2 MUX3 PIA3 MUX2 DIN_A0 0", {"index < 3"}, {}},
      {"0 PIA1 MUX0 PIA24 MUX1 PIA3 MUX2 DIN_A0 0", {LINE_REPORT}, {{{576, 0, 0, 0}, 7}}},
      // A control input on another row, or at a LEIM index outside its list, writes nothing.
      {"12 PIA1 MUX0 PIA2 MUX1 PIA3 MUX2 AB_CLK 2", {}, {}},
      {"14 PIA1 MUX0 PIA2 MUX1 PIA3 MUX2 AB_CLK 3", {"Unexpected index"}, {}},
      {"7 PIA1 MUX0 PIA2 MUX1 PIA3 MUX2 AB_WE 3", {"Unexpected index", "leim_index == 5"}, {}},
      {"0 PIA1 MUX0 PIA2 MUX1 PIA3 MUX2 NA 3", {}, {}},
      {"0 PIA1 MUX0 PIA2 MUX1 PIA3 MUX2 XYZ 3", {NOT_NA_REPORT, NOT_NA_REPORT}, {}},
      // Past the 72 data inputs: no group.
      {"0 PIA1 MUX0 PIA2 MUX1 PIA3 MUX2 DIN_A72 3", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rest);
    // A fresh die for each case, since bits_written() looks at the whole die and would still show
    // the bits of the case before.
    m_die.reset();
    build(48, 24);
    EXPECT_FALSE(read(cram("SW_MR_LEIM_1", 7, c.rest)));
    EXPECT_EQ(reports(), c.reports);
    EXPECT_TRUE(reports_carry_block_path());
    EXPECT_EQ(bits_written(), c.bits);
  }
  // Line 24 is past the LAB lines: its entries are not written, the others are.
  m_die.reset();
  build(48, 24);
  read(cram("SW_MR_LEIM_1", 7, "0 PIA1 MUX0 PIA24 MUX1 PIA3 MUX2 DIN_A0 0"));
  EXPECT_EQ(aux(576, 0), holes_but(24, {{1, 0}, {3, 0}}));
  EXPECT_EQ(selection(576, 0), holes_but(24, {{1, 0}, {3, 2}}));
}

TEST_F(BromixMramReadTest, ASeventhTripleIsReportedAndWritesNothing) {
  std::string lines;
  // Seven different triples for one input ask for seven settings, but the first stage has six
  // bits. Settings 0 to 5 take the addresses 300 to 305, and setting 6 fails the width check.
  for (int i = 0; i < 7; ++i)
    lines += cram("SW_MR_LEIM_1", 300 + i, "0 PIA" + std::to_string(i) + " MUX0 VSS MUX1 VSS MUX2 BE_B1 0");
  read(lines);
  EXPECT_EQ(reports(), std::vector<std::string>{WIDTH_REPORT});
  EXPECT_EQ(mux(571, 1), (std::vector<int>{300, 301, 302, 303, 304, 305}));
  // The line of the rejected triple must not point at a setting that has no bit, so it ends up as
  // a hole.
  EXPECT_EQ(aux(571, 1)[6], -2);
}

TEST_F(BromixMramReadTest, SecondStageLinesSetTheNodeBitByItsEmbeddedNumber) {
  // The bit position is the first number inside the node name: "MUXB2" gives 2, and "L1_X9" gives
  // 1 and not 9. The bits go to slot 1, which has three positions, so 3 is reported.
  const struct {
    const char* rest;
    std::vector<std::string> reports;
    BITS bits;
  } cases[] = {
      {"0 MUXB2 DIN_A3 0", {}, {{{576, 3, 1, 2}, 8}}},
      {"0 L1_X9 ADD_B14 0", {}, {{{577, 14, 1, 1}, 8}}},
      {"5 MUXB0 AB_WE 3", {}, {{{650, 11, 1, 0}, 8}}},
      {"5 MUXB0 AB_WE 1", {}, {}},
      {"0 MUXB3 DIN_A3 0", {"index < 3"}, {}},
      {"6 MUXB1 AB_RE 3", {"Unexpected index", "leim_index == 3"}, {}},
      {"0 MUXB1 NA 0", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rest);
    m_die.reset();
    build(48, 24);
    EXPECT_FALSE(read(cram("SW_MR_LEIM_2", 8, c.rest)));
    EXPECT_EQ(reports(), c.reports);
    EXPECT_EQ(bits_written(), c.bits);
  }
}

TEST_F(BromixMramReadTest, ControlBitsActOnRowThreeOnly) {
  // A row that holds only this marker expects a default bit on the die instead of a bit in a
  // group.
  const int D = DEFAULT_BIT;
  // Each inner list is type, index and bit position. One line may set bits in several groups, as
  // RSECMUX65 does in three. An unknown number is reported only on row 3, but the check of the
  // name comes before the row is looked at, so "SEC20" is reported on row 1 too. On row 3 its
  // number still counts, and it acts like RSECMUX20.
  const struct {
    const char* rest;
    std::vector<std::vector<int>> bits;
    std::vector<std::string> reports;
  } cases[] = {
      {"RSECMUX0 3", {{624, -1, 1}}, {}},
      {"RSECMUX12 3", {{624, -1, 4}}, {}},
      {"RSECMUX1 3", {{589, 0, 0}}, {}},
      {"RSECMUX7 3", {{583, 1, 1}}, {}},
      {"RSECMUX10 3", {{584, 0, 0}}, {}},
      {"RSECMUX21 3", {{581, 0, 0}}, {}},
      {"RSECMUX35 3", {{581, 1, 1}}, {}},
      {"RSECMUX44 3", {{D}}, {}},
      {"RSECMUX46 3", {{610, 0, 1}, {610, 2, 0}}, {}},
      {"RSECMUX53 3", {{582, 0, 0}}, {}},
      {"RSECMUX58 3", {{605, 2, 0}}, {}},
      {"RSECMUX65 3", {{602, 1, 0}, {613, 1, 1}, {613, 3, 0}}, {}},
      {"RSECMUX70 3", {{582, 1, 0}}, {}},
      {"RSECMUX74 3", {{605, 3, 0}}, {}},
      {"RSECMUX77 3", {{586, 1, 0}}, {}},
      {"RSECMUX16 3", {}, {}},
      {"RSECMUX80 3", {}, {"Unaccounted SW_M_SEC Bit"}},
      {"RSECMUX65 2", {}, {}},
      {"RSECMUX80 2", {}, {}},
      {"SEC20 3", {{579, -1, 0}}, {"strstr(func_name.c_str(), \"RSECMUX\")"}},
      {"SEC20 1", {}, {"strstr(func_name.c_str(), \"RSECMUX\")"}},
  };
  // The control bits do not depend on the family, so both families run through the same table.
  for (int family : {48, 47}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.rest) + " family " + std::to_string(family));
      m_die.reset();
      build(family, 24);
      EXPECT_FALSE(read(cram("SW_MR_SEC", 900, c.rest)));
      EXPECT_EQ(reports(), c.reports);
      expect_written(c.bits, 900);
    }
  }
}

TEST_F(BromixMramReadTest, ClockMuxLinesActOnRowThreeOnly) {
  // For the types 581 and 582 source n sets position n + 2, so SRC1 gives 3 and SRC5 gives 7. The
  // control lines RSECMUX21 and RSECMUX35 reach the positions 0 and 1 of type 581. For type 585
  // the source is the position itself, and with a size of 6 SRC6 is out of range.
  const struct {
    const char* rest;
    BITS bits;
    std::vector<std::string> reports;
  } cases[] = {
      {"R3_CLKMX0 SRC1 3", {{{581, 0, 0, 3}, 5}}, {}},
      {"R3_MEMCLKACLR SRC0 3", {{{581, 0, 0, 2}, 5}}, {}},
      {"R3_CLKMX1 SRC2 3", {{{581, 1, 0, 4}, 5}}, {}},
      {"R3_MEMCLKBCLR SRC2 3", {{{581, 1, 0, 4}, 5}}, {}},
      {"R3_CLKMX2 SRC5 3", {{{582, 0, 0, 7}, 5}}, {}},
      {"R3_MEMCLKACLK SRC5 3", {{{582, 0, 0, 7}, 5}}, {}},
      {"R3_CLKMX3 SRC3 3", {{{582, 1, 0, 5}, 5}}, {}},
      {"R3_MEMCLKBCLK L2_SRC3 3", {{{582, 1, 0, 5}, 5}}, {}},  // the source's trailing number
      {"MEMCLKAREWE SRC3 3", {{{585, 0, 0, 3}, 5}}, {}},
      {"MEMCLKBREWE SRC0 3", {{{585, 1, 0, 0}, 5}}, {}},
      {"MEMCLKBREWE SRC6 3", {}, {"setting < mux->get_size()"}},
      {"R3_CLKMX0 SRC1 2", {}, {}},
      {"R3_CLKMX4 SRC1 3", {}, {"Error in RBA File"}},
      {"R3_CLKMX4 SRC1 1", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rest);
    m_die.reset();
    build(48, 24);
    EXPECT_FALSE(read(cram("SW_MR_CLKMUX", 5, c.rest)));
    EXPECT_EQ(reports(), c.reports);
    EXPECT_EQ(bits_written(), c.bits);
  }
}

TEST_F(BromixMramReadTest, CoreControlBitsFollowTheFamily) {
  const int D = DEFAULT_BIT;
  // In some groups A and B choose the group index, as in 657, 664 and 665. In others they choose
  // the bit of one shared group, as in 648, 649 and 658. The delay bits skip a stretch of numbers:
  // 10 to 19 give the positions 0 to 9, and 24 goes on at 10. Position 14 comes from number 0 and
  // exists only in MOLTA's 15-bit mux, so family 48 ignores that line.
  const struct {
    int family;
    const char* name;
    std::vector<std::vector<int>> bits;
    std::vector<std::string> reports;
  } cases[] = {
      {48, "RXCOREA0", {}, {}},
      {47, "RXCOREA0", {{665, 0, 14}}, {}},
      {7, "RXCOREB0", {{665, 1, 14}}, {}},
      {48, "RXCOREA1", {{636, -1, 0}}, {}},
      {48, "RXCOREB1", {}, {}},
      {48, "RXCOREA2", {}, {}},
      {48, "RXCOREB2", {{637, -1, 0}}, {}},
      {48, "RXCOREA4", {{658, -1, 0}}, {}},
      {48, "RXCOREB4", {{658, -1, 1}}, {}},
      {48, "RXCOREA5", {{591, -1, 0}}, {}},
      {48, "RXCOREB8", {{592, -1, 3}}, {}},
      {48, "RXCOREA9", {{649, -1, 0}}, {}},
      {48, "RXCOREB9", {{649, -1, 1}}, {}},
      {48, "RXCOREA10", {{664, 0, 0}}, {}},
      {47, "RXCOREA10", {{665, 0, 0}}, {}},
      {48, "RXCOREB12", {{664, 1, 2}}, {}},
      {7, "RXCOREB12", {{665, 1, 2}}, {}},
      {48, "RXCOREA19", {{664, 0, 9}}, {}},
      {48, "RXCOREA20", {{655, -1, 0}}, {}},
      {48, "RXCOREB20", {{656, -1, 0}}, {}},
      {48, "RXCOREA21", {{648, -1, 0}}, {}},
      {48, "RXCOREB21", {{648, -1, 1}}, {}},
      {48, "RXCOREA22", {{593, -1, 0}}, {}},
      {48, "RXCOREB23", {{654, -1, 0}}, {}},
      {48, "RXCOREA24", {{664, 0, 10}}, {}},
      {47, "RXCOREB27", {{665, 1, 13}}, {}},
      {48, "RXCOREA28", {{624, -1, 0}}, {}},
      {48, "RXCOREB28", {{625, -1, 0}}, {}},
      {48, "RXCOREA29", {{D}, {657, 0, 0}}, {}},
      {7, "RXCOREB29", {{D}, {657, 1, 0}}, {}},
      {40, "RXCOREA29", {{D}}, {}},  // no "RAM_ENABLE_DCD" on an unknown family
      {40, "RXCOREA10", {}, {}},
      {48, "RXCOREA30", {{662, -1, 0}}, {}},
      {48, "RXCOREA31", {{624, -1, 5}, {662, -1, 1}}, {}},
      {48, "RXCOREB31", {}, {}},
      {48, "RXCOREA32", {}, {}},
      {48, "RXCOREB33", {}, {"Unexpected bit index"}},
      {48, "RXCORE_33", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " family " + std::to_string(c.family));
    m_die.reset();
    build(c.family, 24);
    EXPECT_FALSE(read(cram("SW_MR_CORE_CTL", 4242, c.name)));
    EXPECT_EQ(reports(), c.reports);
    // The address is the one given to the line above, so this checks both which places were
    // written and what was put there.
    expect_written(c.bits, 4242);
  }
}

TEST_F(BromixMramReadTest, ContentLinesFoldHighColumnsAndInterleaveTheBanks) {
  // The position is column * rows + row, with the column rearranged first. Columns from 288 up
  // lose 8, then the remainder by 8 picks a bank of 72 and the quotient the place in it. Column
  // 300 becomes 292 = 36 * 8 + 4, which gives 4 * 72 + 36 = 324. Column 583 becomes 575, the last
  // one, and 584 becomes 576, which is out of range.
  const struct {
    unsigned cols, rows;
    const char* rest;
    int entry;
    std::vector<std::string> reports;
  } cases[] = {
      {576, 64, "9 5", 73 * 64 + 5, {}},
      {576, 64, "0 0", 0, {}},
      {576, 64, "287 1", 539 * 64 + 1, {}},
      {576, 64, "288 1", 35 * 64 + 1, {}},  // 288 folds onto 280
      {576, 64, "296 0", 36 * 64, {}},
      {576, 64, "300 0", 324 * 64, {}},
      {576, 64, "583 63", (7 * 72 + 71) * 64 + 63, {}},
      {576, 64, "584 0", -1, {"ram_col < num_esb_bit_cols"}},
      {576, 64, "9 64", -1, {"ram_row < num_esb_bit_rows"}},
      // Eight columns: the banks of 72 land past the content mux.
      {8, 4, "0 3", 3, {}},
      {8, 4, "1 0", -1, {"ram_setting < num_esb_bit_cols * num_esb_bit_rows"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cols) + ": " + c.rest);
    RAM_TREE tree;
    // The small tree has 8 * 4 = 32 content bits. Column 1 goes to bank 1 and so to 72 * 4 = 288,
    // which passes the column check but not the check of the final position.
    tree.mram_cols = c.cols;
    tree.mram_rows = c.rows;
    m_die.reset();
    build(48, 24, tree);
    EXPECT_FALSE(read(cram("SW_MR_ERAM", 31, c.rest)));
    EXPECT_EQ(reports(), c.reports);
    BITS expected;
    // An entry of -1 in the table means that the line must write nothing, so the expected list
    // stays empty.
    if (c.entry >= 0) expected.push_back({{646, -1, 0, c.entry}, 31});
    EXPECT_EQ(bits_written(), expected);
  }
}

TEST_F(BromixMramReadTest, ContentLinesWithoutTheirTreeNodesWriteNothing) {
  const struct {
    const char* missing;
    std::vector<std::string> reports;  // of the reader
  } cases[] = {
      {"58/60/27/209", {"temp_dirt != NULL", "temp_dirt != NULL"}},
      {"58/60/27", {"mram_constant_dirt != NULL"}},
      {"58", {"eab_dirt != NULL"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    RAM_TREE tree;
    tree.missing = {c.missing};
    m_die.reset();
    build(48, 24, tree);
    // Two lines are needed to tell the reports apart: a missing "58/60/27/209" is reported for
    // each line, a missing node above it only once for the run.
    read(cram("SW_MR_ERAM", 1, "2 5") + cram("SW_MR_ERAM", 2, "3 5"));
    EXPECT_EQ(reports(), c.reports);
    EXPECT_TRUE(bits_written().empty());
  }
}

TEST_F(BromixMramReadTest, RunsComeInTheirOrderAndAnEarlierRunAfterALaterOneIsLeft) {
  // One line for each of the six runs in reading order, then a second first stage line that comes
  // too late. The distinct addresses 1 to 7 show which line wrote which bit.
  const std::string lines = cram("SW_MR_LEIM_1", 1, "0 PIA1 MUX0 PIA2 MUX1 PIA3 MUX2 DIN_B0 0") +
                            cram("SW_MR_LEIM_2", 2, "0 MUXB1 DIN_B0 0") + cram("SW_MR_SEC", 3, "RSECMUX20 3") +
                            cram("SW_MR_CLKMUX", 4, "R3_CLKMX0 SRC1 3") + cram("SW_MR_CORE_CTL", 5, "RXCOREA28") +
                            cram("SW_MR_ERAM", 6, "1 1") +
                            cram("SW_MR_LEIM_1", 7, "0 PIA4 MUX0 VSS MUX1 VSS MUX2 DIN_B0 0");
  EXPECT_TRUE(read(lines));
  // The reader passes over each run once, so the late line stays current in the parser and address
  // 7 appears nowhere in the die.
  EXPECT_EQ(m_parser->get_prefix(), "SW_MR_LEIM_1");
  EXPECT_EQ(m_parser->get_cram_bit_address(), 7);
  EXPECT_EQ(log(), BANNERS);
  EXPECT_TRUE(reports().empty());
  // The content line "1 1" goes to bank 1, place 0, row 1, hence 72 * 64 + 1.
  EXPECT_EQ(sorted(bits_written()), (BITS{{{577, 0, 0, 0}, 1},
                                          {{577, 0, 1, 1}, 2},
                                          {{579, -1, 0, 0}, 3},
                                          {{581, 0, 0, 3}, 4},
                                          {{624, -1, 0, 0}, 5},
                                          {{646, -1, 0, 72 * 64 + 1}, 6}}));
}

// A numbered input past its groups ("ADD_A14", "BE_B4", "DIN_B36") names none: each line, first
// and second stage, writes nothing (its cache, another input's, is not used) and is no error.
// "ADD_B14" is "DIN_B14"'s group and is written as such.
TEST_F(BromixMramReadTest, ANumberedInputPastItsGroupsWritesNothingSilently) {
  // Each name is past the last index of its kind. ADD_B goes on to 35 because from 14 on it shares
  // the groups of DIN_B. The last name has a number too large for a 32-bit int, and it must not
  // wrap round to an index that exists.
  for (const char* input : {"ADD_A14", "ADD_B36", "BE_A8", "BE_B4", "DIN_A72", "DIN_B36", "DIN_A99999999999"}) {
    SCOPED_TRACE(input);
    m_die.reset();
    build(48, 24);
    const std::string name = input;
    // Both stages are tried, since each looks up the input for itself.
    EXPECT_FALSE(read(cram("SW_MR_LEIM_1", 1, "0 PIA1 MUX0 PIA2 MUX1 PIA3 MUX2 " + name + " 0") +
                      cram("SW_MR_LEIM_2", 2, "0 MUXB1 " + name + " 0")));
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(bits_written().empty());
  }
  m_die.reset();
  build(48, 24);
  EXPECT_FALSE(read(cram("SW_MR_LEIM_2", 2, "0 MUXB1 ADD_B14 0")));
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(sorted(bits_written()), (BITS{{{577, 14, 1, 1}, 2}}));
}

TEST_F(BromixMramReadTest, ADieWithoutMramGroupsReadsItsLinesWithoutEffect) {
  // Replaces the die from SetUp with one that has no groups at all, so every group lookup of the
  // reader comes back empty.
  m_die.reset(MEM_NEW("TEST", "tests/bromix_mram_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  const std::string lines = cram("SW_MR_LEIM_1", 1, "0 PIA1 MUX0 PIA2 MUX1 PIA3 MUX2 DIN_B0 0") +
                            cram("SW_MR_LEIM_2", 2, "0 MUXB1 DIN_B0 0") + cram("SW_MR_SEC", 3, "RSECMUX44 3") +
                            cram("SW_MR_CORE_CTL", 5, "RXCOREA29") + cram("SW_MR_ERAM", 6, "1 1");
  EXPECT_FALSE(read(lines));
  // Hole filling has no input groups to work on either, so even the hole count reports of an
  // ordinary empty read must not appear.
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(m_die->get_num_arch_groups(), 0u);
  EXPECT_TRUE(m_die->get_default_groups().empty());
}

}  // namespace
