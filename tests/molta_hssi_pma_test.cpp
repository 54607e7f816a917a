// The MOLTA transceiver PMA on hand-built dies: the 110 group rows (census, maps,
// defaults, counts), the five PMA bit handlers through the "$DPRIO" and "$CFF" readers,
// the lines that set bits in several groups, and the clock-routing bits of "H_CFF_PMA_6G".
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fabgen3_molta_hssi.h"
#include "fabgen_device.h"
#include "mem_export.h"
#include "molta_hssi_pma_rig.h"
#include "test_support.h"

namespace {

using namespace molta_hssi_pma_rig;

// The rig supplies the die, the builder, the readers and the report helpers. This fixture adds the
// holder for direct handler calls, where a test needs to see outputs that the readers don't pass
// on.
class MoltaHssiPmaTest : public MOLTA_HSSI_PMA_RIG {
 protected:
  // Calls a handler directly: its result and outputs.
  struct OUT {
    // Tells whether the handler accepted the name, not whether it found a place for the bit: a
    // name with a failed range check is taken and still has no group.
    bool taken = false;
    // The handler has one output per group kind. The three pointers start as null, so a non-null
    // one after the call was written by the handler or put there by the test.
    ASMDB_ARCH_GROUP_STLMAP* stlmap = nullptr;
    ASMDB_ARCH_GROUP_STD* std_group = nullptr;
    ASMDB_ARCH_GROUP_DUMB* dumb = nullptr;
    // A marker well away from the bit numbers used here, so an untouched output can be told from a
    // real bit 0.
    uint32_t setting = 99;
    // Goes in and comes out. A test that wants to see the handler clear it must set it to true
    // first.
    bool repeat = false;
  };
};

// ---------------------------------------------------------------- census

struct CENSUS {
  // Totals of the die's four lists. The local figures count the quad-local twins, which are kept
  // apart from the global groups and not included in their number.
  unsigned global = 0, local = 0, defaults = 0, local_defaults = 0;
  std::map<int, unsigned> global_by_block, local_by_block;
  std::map<std::string, unsigned> global_by_kind;
  // Keys of global groups for which no quad-local twin was made.
  std::set<std::string> global_only;  // "type:sub:block"
};

// Builds the key "type:sub:block", such as "1172:2:65" or "1171:-1:65". Neither the kind nor the
// list is part of it, which is what lets a global group and its twin be matched by equal keys.
std::string key_of(const ASMDB_ARCH_GROUP_BASE* g) {
  return std::to_string(g->get_type()) + ":" + std::to_string(g->get_index()) + ":" +
         std::to_string(g->get_block_type());
}

// Reads the local list before the global one, because whether a global group lacks a twin can be
// decided only once the full set of local keys is known.
CENSUS census(const ASMDB_DIE* die) {
  CENSUS c;
  c.global = die->get_num_arch_groups();
  c.local = die->get_num_local_arch_groups();
  std::set<std::string> local_keys;
  for (unsigned i = 0; i < c.local; ++i) {
    local_keys.insert(key_of(die->get_local_arch_group(i)));
    ++c.local_by_block[die->get_local_arch_group(i)->get_block_type()];
  }
  for (unsigned i = 0; i < c.global; ++i) {
    ASMDB_ARCH_GROUP_BASE* g = die->get_arch_group(i);
    ++c.global_by_block[g->get_block_type()];
    // The casts return null for a group of another kind, so the chain tests for dumb, then for
    // stlmap, and counts what remains as std.
    ++c.global_by_kind[g->cast_to_dumb() != nullptr ? "dumb" : g->cast_to_stlmap() != nullptr ? "stlmap" : "std"];
    // Matches by key only; whether the twin has the right number of instances is checked in the
    // census test.
    if (local_keys.count(key_of(die->get_arch_group(i))) == 0) c.global_only.insert(key_of(die->get_arch_group(i)));
  }
  c.defaults = static_cast<unsigned>(die->get_default_groups().size());
  c.local_defaults = static_cast<unsigned>(die->get_local_default_groups().size());
  return c;
}

// Builds a one-quad and a four-quad die and expects the same set of groups on both. More quads
// must add instances to the global groups, never groups, and must leave the twins as they are.
TEST_F(MoltaHssiPmaTest, CensusOfOneAndFourQuads) {
  struct CASE {
    int q, c, m;
    // Instances expected over the whole die, in step with the quads: 4, 2 and 1 for one quad, four
    // times as many for four.
    unsigned channel_instances, cmu_instances, divider_instances;  // per global group
  };
  for (const CASE& k : std::vector<CASE>{{1, 4, 2, 4, 2, 1}, {4, 16, 8, 16, 8, 4}}) {
    SCOPED_TRACE(k.q);
    // Called again for each die, after GoogleTest's own call, so the second census doesn't include
    // groups of the first.
    SetUp();
    counted_die(k.q, k.c, k.m);
    build();
    EXPECT_TRUE(report_texts().empty()) << report_texts().front();
    const CENSUS c = census(m_die.get());
    // The totals tie in with the lists below: 215 global less 199 local leaves the 16 keys of
    // global_only, and 79 dumb, 120 std and 16 stlmap groups again make 215. Whoever adds a group
    // has to change them together.
    EXPECT_EQ(c.global, 215u);
    EXPECT_EQ(c.local, 199u);
    EXPECT_EQ(c.defaults, 59u);
    EXPECT_EQ(c.local_defaults, 59u);
    // Whole maps are compared, so a group on a block that isn't listed here fails as well. The
    // numbers add up to 215.
    EXPECT_EQ(c.global_by_block, (std::map<int, unsigned>{{65, 5},
                                                          {72, 4},
                                                          {217, 1},
                                                          {218, 1},
                                                          {219, 45},
                                                          {220, 30},
                                                          {221, 26},
                                                          {222, 23},
                                                          {229, 27},
                                                          {233, 29},
                                                          {238, 5},
                                                          {239, 11},
                                                          {240, 8}}));
    EXPECT_EQ(c.global_by_kind, (std::map<std::string, unsigned>{{"dumb", 79}, {"std", 120}, {"stlmap", 16}}));
    // These are the clock-routing groups, set through "H_CFF_PMA_6G", among others. A change that
    // gives one of them a twin must also adjust the local total above.
    EXPECT_EQ(c.global_only,
              (std::set<std::string>{"1171:-1:65", "1172:0:65", "1172:1:65", "1172:2:65", "1173:0:229", "1173:1:229",
                                     "1173:0:233", "1173:1:233", "1135:-1:65", "1902:-1:218", "1903:-1:220",
                                     "1903:-1:222", "1900:-1:217", "1901:-1:219", "1901:-1:221", "1904:-1:239"}));
    // 1213 exists on channel, CMU and divider blocks alike, so one type is enough to show all
    // three instance counts.
    const ASMDB_ARCH_GROUP_DUMB* use_channel =
        m_die->find_arch_group(ASMDB_ARCH_GROUP_KIND_DUMB, GT(1213), -1, BT(220))->cast_to_dumb();
    EXPECT_EQ(use_channel->get_count(), k.channel_instances);
    EXPECT_EQ(m_die->find_arch_group(ASMDB_ARCH_GROUP_KIND_DUMB, GT(1213), -1, BT(222))->cast_to_dumb()->get_count(),
              k.cmu_instances);
    EXPECT_EQ(m_die->find_arch_group(ASMDB_ARCH_GROUP_KIND_DUMB, GT(1213), -1, BT(239))->cast_to_dumb()->get_count(),
              k.divider_instances);
    EXPECT_EQ(m_die->find_arch_group(ASMDB_ARCH_GROUP_KIND_DUMB, GT(1904), -1, BT(239))->cast_to_dumb()->get_count(),
              k.divider_instances);
    // The groups of block 65 have one instance per quad, so this count follows q and not the
    // channels.
    ASMDB_ARCH_GROUP_BASE* quads = m_die->find_arch_group(ASMDB_ARCH_GROUP_KIND_STD, GT(1171), -1, BT(65));
    EXPECT_EQ(quads->cast_to_std()->get_num_instances(), static_cast<unsigned>(k.q));
    // Every twin holds one quad's share.
    for (unsigned i = 0; i < c.local; ++i) {
      ASMDB_ARCH_GROUP_BASE* twin = m_die->get_local_arch_group(i);
      const int block = twin->get_block_type();
      // Does not depend on the number of quads: 16 channels in 4 quads give 4 each, 8 CMU channels
      // give 2, and 4 dividers give 1. The final 4 applies to blocks 219, 220, 229 and 238.
      const unsigned expected = block == 239 || block == 240                                  ? 1u
                                : block == 221 || block == 222 || block == 233 || block == 72 ? 2u
                                                                                              : 4u;
      // A dumb group keeps its number in get_count(), the other two kinds in get_num_instances(),
      // so the kind has to be found first.
      const unsigned count = twin->cast_to_dumb() != nullptr  ? twin->cast_to_dumb()->get_count()
                             : twin->cast_to_std() != nullptr ? twin->cast_to_std()->get_num_instances()
                                                              : twin->cast_to_stlmap()->get_num_instances();
      EXPECT_EQ(count, expected) << key_of(twin);
    }
  }
}

// Checks what a group looks like after building, in four parts: mux widths, setting-to-code
// tables, stlmap pairs and the default bits of dumb groups.
TEST_F(MoltaHssiPmaTest, KindsWidthsMapsAndFlags) {
  counted_die(1, 4, 2);
  build();
  // Uses a non-fatal check because the fatal ones need a function that returns nothing. A null
  // group therefore reaches the callers, which have to test for it.
  auto std_group = [&](int type, int sub, int block, bool local = false) {
    ASMDB_ARCH_GROUP_STD* g = m_builder->find_arch_group_std_hssi(m_die.get(), GT(type), sub, BT(block), local);
    EXPECT_NE(g, nullptr) << type << " " << block;
    return g;
  };
  // A group that isn't found gives width 0, which matches no expected width, so the row fails
  // without a crash.
  auto width = [&](int type, int sub, int block) {
    ASMDB_ARCH_GROUP_STD* g = std_group(type, sub, block);
    return g != nullptr ? g->get_mux(0, 0)->get_size() : 0u;
  };
  // Reads the global group, and falls back to an empty list when there is none.
  auto aux = [&](int type, int sub, int block) {
    ASMDB_ARCH_GROUP_STD* g = std_group(type, sub, block);
    return g != nullptr ? mux_values(g->get_aux_mux(0)) : std::vector<int>{};
  };
  // Looks at the quad-local twin, unlike the two helpers above, so these comparisons cover the
  // pairs on the local side.
  auto stl_map = [&](int type, int block) {
    ASMDB_ARCH_GROUP_STLMAP* g = m_builder->find_arch_group_stlmap_hssi(m_die.get(), GT(type), -1, BT(block), true);
    return g != nullptr ? *g->get_aux_map(0)->get_map() : ASMDB_INDEX_MAP_WRAPPER::MAP{};
  };
  // Widths, the kind's own or the mapped mux's bits.
  struct WIDTH {
    int type, sub, block;
    unsigned bits;
  };
  // The width follows the block as well as the type: 1120 has 6 bits on block 229 but 4 on 233,
  // and 1144 has 3 on block 220 but 4 on 222. Nor is it always the smallest that holds the codes:
  // 1193 is 5 bits wide though its largest code, 14, fits in 4.
  for (const WIDTH& w : std::vector<WIDTH>{{1171, -1, 65, 24},
                                           {1172, 0, 65, 28},
                                           {1172, 2, 65, 2},
                                           {1135, -1, 65, 6},
                                           {1120, -1, 229, 6},
                                           {1120, -1, 233, 4},
                                           {1144, -1, 220, 3},
                                           {1144, -1, 222, 4},
                                           {1133, -1, 233, 16},
                                           {1160, -1, 219, 3},
                                           {1160, -1, 221, 2},
                                           {1193, -1, 221, 5}})
    EXPECT_EQ(width(w.type, w.sub, w.block), w.bits) << w.type << " " << w.block;

  // Aux values of mapped groups: -2 written.
  EXPECT_EQ(aux(1173, 1, 233), (std::vector<int>{0, 1, 2, 4, 8}));
  EXPECT_EQ(aux(1144, -1, 220), (std::vector<int>{0, -2, 1, 5, 2, 3, -2, -2}));
  EXPECT_EQ(aux(1144, -1, 222), (std::vector<int>{0, 4, 1, 5, 2, 3, 8, 12}));
  // The row before has eight entries on this block. Exactly four here shows that its table was not
  // carried over into this one.
  EXPECT_EQ(aux(1145, -1, 222), (std::vector<int>{0, 1, 2, 3})) << "no entry of the row before";
  EXPECT_EQ(aux(1114, -1, 240), (std::vector<int>{0, 1, 5, 2, 3}));
  // Forty settings, of which 1 and 30 to 33 have a code. The same list must appear on the TX, RX
  // and CMU blocks alike.
  std::vector<int> termination(40, -2);
  termination[1] = 0;
  termination[30] = 6;
  termination[31] = 5;
  termination[32] = 4;
  termination[33] = 7;
  EXPECT_EQ(aux(1188, -1, 222), termination);
  EXPECT_EQ(aux(1189, -1, 219), termination);
  EXPECT_EQ(aux(1138, -1, 72), termination);
  EXPECT_EQ(aux(1190, -1, 221), (std::vector<int>{-2, 7, 6, 5, 4, 3, 2, 1, 0}));
  // Spot checks: the length proves that the table runs on to setting 21, and the first entry that
  // setting 0 has a code of its own, 4.
  EXPECT_EQ(aux(1194, -1, 72).size(), 22u);
  EXPECT_EQ(aux(1194, -1, 72)[0], 4);
  EXPECT_EQ(aux(1120, -1, 233), (std::vector<int>{-2, 0, 4, 8, 9, 10, 12, 13, 14, 11, 15}));
  EXPECT_EQ(aux(1125, -1, 229), (std::vector<int>{-2, 0, 1, -2, 2, -2, -2, -2, 6}));
  EXPECT_EQ(aux(1127, -1, 229), (std::vector<int>{-2, 0, 1, -2, 2, -2, -2, -2, 3}));
  EXPECT_EQ(aux(1116, -1, 239), (std::vector<int>{3, 0, 1, -2, 2}));
  EXPECT_EQ(aux(2478, -1, 219), (std::vector<int>{-2, 3, 1, 0, 2, 7, 5, 4, 6}));
  // The last setting, 16, gives 15: this table is shifted by one because setting 0 has no code.
  EXPECT_EQ(aux(2479, -1, 219).back(), 15);

  // STLMAP entries: -2 skipped, keys the settings themselves.
  using MAP = ASMDB_INDEX_MAP_WRAPPER::MAP;
  // The keys are the widths themselves and not positions in a list, so a lookup for 16 finds code
  // 2 directly.
  EXPECT_EQ(stl_map(1914, 222), (MAP{{8, 0}, {10, 1}, {16, 2}, {20, 3}}));
  EXPECT_EQ(stl_map(1181, 221), (MAP{{0, 0}, {3, 1}, {6, 3}, {9, 7}, {12, 15}}));
  EXPECT_EQ(stl_map(1124, 233), (MAP{{170, 3}, {240, 2}, {300, 1}, {600, 0}}));
  EXPECT_EQ(stl_map(1126, 229), (MAP{{1, 0}, {4, 2}, {5, 3}, {8, 4}, {10, 5}, {16, 6}, {20, 7}, {25, 8}}));
  EXPECT_EQ(stl_map(1129, 233), (MAP{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {13, 3}, {14, 4}, {19, 6}}));

  // DUMB default bits.
  struct FLAG {
    int type, sub, block;
    // The default bit of a dumb group, which carries no mux.
    bool flag;
  };
  // The two sub-groups of 1136 are both listed because they differ: sub-group 0 defaults to true,
  // sub-group 1 to false. Mixing up the sub-index would swap them.
  for (const FLAG& f : std::vector<FLAG>{{1071, -1, 72, true},
                                         {1209, -1, 222, false},
                                         {1213, -1, 239, false},
                                         {1148, -1, 222, false},
                                         {1210, -1, 233, false},
                                         {1136, 0, 229, true},
                                         {1136, 1, 233, false},
                                         {1934, -1, 222, true},
                                         {1904, -1, 239, true}}) {
    ASMDB_ARCH_GROUP_DUMB* g = m_builder->find_arch_group_dumb_hssi(m_die.get(), GT(f.type), f.sub, BT(f.block), false);
    // Ends the test before the flag of a null group could be read.
    ASSERT_NE(g, nullptr) << f.type;
    EXPECT_EQ(g->get_flag(), f.flag) << f.type << " " << f.block;
  }
}

// Collects the defaults of both lists under the same keys, requires the two maps to be equal, and
// then checks single values, including groups that must have no default.
TEST_F(MoltaHssiPmaTest, DefaultSettings) {
  counted_die(1, 4, 2);
  build();
  std::map<std::string, int> global, local;
  for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups()) {
    // The list holds base-class pointers. The cast gives null for a default of another sort, and
    // the assertion after it stops the test before it is used.
    const auto* s = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
    ASSERT_NE(s, nullptr);
    // emplace() refuses a second entry for a key, so a group with two defaults fails here. The
    // call inside the check also fills the map, so it can't be dropped as a mere test.
    EXPECT_TRUE(global.emplace(key_of(s->get_group()), s->get_setting()).second) << key_of(s->get_group());
  }
  for (const ASMDB_DEFAULT_GROUP* d : m_die->get_local_default_groups()) {
    const auto* s = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
    ASSERT_NE(s, nullptr);
    local.emplace(key_of(s->get_group()), s->get_setting());
  }
  // Works because the key doesn't say which list a group is in. It fails on a default present on
  // one side only as well as on differing values.
  EXPECT_EQ(global, local);
  // For the stlmap groups the default is the setting and not its code: 3200 here stands for code
  // 1.
  EXPECT_EQ(global.at("1123:-1:229"), 3200);
  EXPECT_EQ(global.at("1124:-1:233"), 300);
  EXPECT_EQ(global.at("1136:1:229"), 0);
  // Sub-group 0 has no entry although its default bit is true; only sub-group 1 has one. The count
  // is tested because at() would throw on an absent key.
  EXPECT_EQ(global.count("1136:0:229"), 0u);
  EXPECT_EQ(global.at("1120:-1:233"), 9);
  EXPECT_EQ(global.at("1128:-1:233"), 5);
  // 1128 and 1129 share their setting pairs but not their defaults: of the two, only 1128 has one
  // on this block.
  EXPECT_EQ(global.count("1129:-1:233"), 0u);
  EXPECT_EQ(global.at("1132:-1:229"), 4);
  EXPECT_EQ(global.at("1196:-1:222"), 3);
  EXPECT_EQ(global.at("1923:-1:219"), 15);
  EXPECT_EQ(global.at("1116:-1:240"), 0);
  EXPECT_EQ(global.count("1213:-1:238"), 0u) << "the channel-use defaults are the PMA blocks' only";
}

// Reads the builder's log as a list of lines and checks its length, its ends, its uniqueness and
// some neighbouring names. The log has one line per row and not per group: 110 rows make 215
// groups, as a row can serve several blocks.
TEST_F(MoltaHssiPmaTest, ProgressLogNamesEachRowOnceBeforeItsGroups) {
  counted_die(1, 4, 2);
  build();
  std::vector<std::string> lines;
  std::istringstream in(log());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Fatal because front() and back() on an empty list would be undefined.
  ASSERT_EQ(lines.size(), 110u);
  EXPECT_EQ(lines.front(), "VH_CHANNEL_INTERQUAD_CLOCK_BUFFERS");
  EXPECT_EQ(lines.back(), "VH_REFCLKOUT_PCLK_CLKBUF_ENABLE");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "ASMDB_AT_VH_CHANNEL_CALIBRATION_BUFFERS_DRIVE_MOLTA"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "VH_PLL_ENABLE"), 1);
  // A set drops duplicates, so the same size as the list means that no name was logged twice.
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 110u);
  // Gives the position of a name, or the list's size if it isn't there. A comparison with "+ 1"
  // fails even when both names are absent, since 110 is not 111.
  const auto at = [&](const char* name) { return std::find(lines.begin(), lines.end(), name) - lines.begin(); };
  // The pairs from here on pin down which row directly follows another, so a row slipped in
  // between them fails even if the total were kept.
  EXPECT_EQ(at("VH_RX_USE_CHANNEL"), at("VH_TX_DISABLE_IDLEGATE") + 1);
  EXPECT_EQ(at("VH_PLL_CRU_CLOCK_SELECT"), at("VH_RX_DFE_PICLK_PHASE") + 1);
  EXPECT_EQ(at("VH_PLL_PREDIVIDE_BY"), at("VH_CMU_PLL_CHARGE_PUMP_DN_CURRENT_TEST_ENABLE") + 1);
  EXPECT_EQ(at("VH_CLKDIV_INCLK_SELECT"), at("VH_PLL_ENABLE_FAST_LOCK_CTRL") + 1);
}

// A twin is made only if its per-quad count comes out above zero, while the global groups and
// their defaults stay the same. Each quad-local default whose twin doesn't exist is reported and
// left out.
TEST_F(MoltaHssiPmaTest, SmallCountsMakeNoTwinsAndReportMissingDefaultTwins) {
  struct CASE {
    int q, c, m;
    unsigned local;
    std::vector<std::string> reports;
  };
  // The text of a failed group lookup. Just the number of reports varies between the cases.
  const std::string f = "found";
  // The local totals can be worked out from the census. With M = 1, blocks 239 and 240 lose their
  // 11 + 8 groups' twins, less 1904, which has none anyway: 199 - 18 = 181. With M = 0 the six CMU
  // blocks hold 101 groups, 5 of them without twins: 199 - 96 = 103.
  const std::vector<CASE> cases = {
      // M/Q = 1: no twin on the CMU clock dividers; their four quad-local defaults miss.
      {1, 4, 1, 181, {f, f, f, f}},
      // M = 0: no twin on any CMU block; their 30 quad-local defaults miss.
      {1, 4, 0, 103, std::vector<std::string>(30, f)},
      // Q = 0: no per-quad count, no twin, no division; every quad-local default misses.
      {0, 4, 2, 0, std::vector<std::string>(59, f)},
  };
  for (const CASE& k : cases) {
    SCOPED_TRACE(k.m);
    SetUp();
    counted_die(k.q, k.c, k.m);
    build();
    const CENSUS c = census(m_die.get());
    EXPECT_EQ(c.global, 215u);
    EXPECT_EQ(c.local, k.local);
    EXPECT_EQ(c.defaults, 59u);
    // One report per absent twin, so the defaults that remain are 55, 29 and 0 in the three cases.
    EXPECT_EQ(c.local_defaults, 59u - k.reports.size());
    // Filters out one known report that has nothing to do with absent twins, so that the rest can
    // be compared as a complete list.
    const std::vector<std::string> reports =
        report_texts_except({"gid_map = 0: block_type=221, phys_impl_enum=459, dev_element=692"});
    EXPECT_EQ(reports, k.reports);
  }
}

// Uses the first of the small-count cases and checks which twins are named and in what order,
// where the test before just counts them.
TEST_F(MoltaHssiPmaTest, MissingTwinsOfTheCmuDividersInDefaultOrder) {
  // A single CMU channel in the quad leaves nothing for the dividers, whose count per quad is half
  // that of the CMU channels.
  counted_die(1, 4, 1);
  build();
  std::vector<std::string> blocks;
  std::istringstream in(m_missing);
  for (std::string line; std::getline(in, line);) blocks.push_back(line);
  // Guards the indexing below and prints the raw text if the number of lines is off.
  ASSERT_EQ(blocks.size(), 4u) << m_missing;
  // (1165, 240), (1165, 239), (1116, 240), (1116, 239)
  const std::vector<std::pair<int, int>> expected = {{1165, 240}, {1165, 239}, {1116, 240}, {1116, 239}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The type and block names are taken from the library's own strings, so the check depends on
    // the wording of the message but not on how each group is called.
    const std::string line = "Missing Arch Group.  Arch Group Type : " + asmdb_get_user_string(GT(expected[i].first)) +
                             " Block Type : " + asmdb_get_user_string(BT(expected[i].second));
    EXPECT_EQ(blocks[i], line);
  }
}

// ---------------------------------------------------------------- bit handlers

struct BIT_CASE {
  // The bare name, as in the rule tables of the PMA rows: the channel is handed to the reader
  // separately.
  const char* name;
  int channel;
  std::vector<std::string> hits;  // "type:sub:block@instance/bit"
  // Compared in the order raised, without sorting, and with repeats: a name that fails in two
  // groups lists the same text twice.
  std::vector<std::string> reports;
};

// Has to stay above the case table, which copies it: objects of one source file are initialised in
// the order of their definitions, and a table placed earlier would copy a string that isn't
// constructed yet.
const std::string kMux = "setting < mux->get_size()";
// A number past the bits a name owns in a group it shares with names of fixed bits.
const std::string kOwnBit0 = "cff_index == 0";

// The same lines give the same bits in the quad-local twins ("$DPRIO") and in the global
// groups ("$CFF"): on a one-quad die the instance is the channel (0 on the CMU dividers).
const std::vector<BIT_CASE> kBitCases = {
    // Lines of two or three groups.
    {"RPOWDNT", 1, {"1213:-1:220@1", "1213:-1:238@1"}, {}},
    {"RCMUN_POWDNT", 1, {"1213:-1:222@1", "1213:-1:240@0"}, {}},
    {"RTX_OB_PDB", 2, {"1165:-1:220@2/0", "1165:-1:238@2/0"}, {}},
    {"RCMUN_TX_CGB_PDB", 0, {"1165:-1:222@0/1", "1165:-1:239@0/1"}, {}},
    {"RCMUN_PMADWIDTH_TX", 0, {"1914:-1:222@0/0", "1119:-1:239@0"}, {}},
    {"RCMUN_PMADWIDTH_TX", 1, {"1914:-1:222@1/0"}, {}},
    {"RPMADWIDTH_TX", 3, {"1914:-1:220@3/0"}, {}},
    {"RCMUN_PMA_DOUBLEWIDTH_TX", 0, {"1914:-1:222@0/1", "1118:-1:239@0"}, {}},
    {"RCGB_X_EN1", 2, {"1144:-1:220@2/1", "1145:-1:220@2/1"}, {}},
    {"RCMUN_CGB_X_EN1", 0, {"1144:-1:222@0/1", "1145:-1:222@0/1", "1114:-1:239@0/1"}, {}},
    {"RCMUN_CGB_X_EN0", 1, {"1144:-1:222@1/0"}, {}},
    {"RCMUN_DELAY_SEL", 0, {"1144:-1:222@0/2", "1114:-1:239@0/2"}, {}},
    {"RCGB_DELAY_SEL", 1, {"1144:-1:220@1/2"}, {}},
    {"RCMUN_HT_SEL", 1, {"1144:-1:222@1/3"}, {}},
    {"RCMUN_RESERVED19", 1, {"1145:-1:222@1/0", "1114:-1:240@0/0"}, {}},
    {"RPMA_RESERVED16", 2, {"1934:-1:220@2", "1934:-1:219@2"}, {}},
    {"RCMUN_RESERVED16", 0, {"1934:-1:222@0", "1934:-1:221@0"}, {}},
    {"RCMUN_RXURST", 1, {"1158:-1:221@1", "1158:-1:233@1"}, {}},
    {"RRXURSTPMA", 0, {"1158:-1:219@0"}, {}},
    {"RCMUN_RX_VTT1", 0, {"1194:-1:221@0/1", "1194:-1:72@0/1"}, {}},
    {"RRX_VTT2", 1, {"1194:-1:219@1/2"}, {}},
    {"RCMUN_TERM0", 1, {"1189:-1:221@1/0", "1138:-1:72@1/0"}, {}},
    {"RDYNAMIC_SW", 3, {"1117:-1:229@3", "1117:-1:238@3"}, {}},
    {"RCMUN_DYNAMIC_SW", 0, {"1117:-1:233@0", "1117:-1:239@0"}, {}},
    // Order traps, fixed and shifted bits.
    {"RCRU_M3", 2, {"1126:-1:229@2/3"}, {}},
    {"RCMUN_M2", 1, {"1126:-1:233@1/2"}, {}},
    {"RCRU_M_SEL1", 0, {"1125:-1:229@0/1"}, {}},
    {"RCRU_DIV2", 0, {"1125:-1:229@0/2"}, {}},
    {"RCMUN_REFSEL1", 1, {"1120:-1:233@1/3"}, {}},
    {"RRX_REFCLK", 0, {"1120:-1:229@0/4"}, {}},
    {"RPMA_RESERVED3", 0, {"1120:-1:229@0/5"}, {}},
    {"RCRU_PDOF_180I2", 3, {"1133:-1:229@3/10"}, {}},
    {"RCRU_ISELPD2", 0, {"1129:-1:229@0/2"}, {}},
    {"RCRU_ISEL2", 0, {"1128:-1:229@0/2"}, {}},
    {"RCRU_LST3", 1, {"1134:-1:229@1/3"}, {}},
    {"RCRU_L1", 1, {"1127:-1:229@1/1"}, {}},
    {"RRX_CRU_RST", 2, {"1136:1:229@2"}, {}},
    {"RCMUN_CGB_M_SEL1", 1, {"1116:-1:240@0/1"}, {}},
    {"RCMUN_CGB_M_SEL1", 0, {"1116:-1:239@0/1"}, {}},
    {"RCGB_M_SEL0", 3, {"1116:-1:238@3/0"}, {}},
    {"RCMUN_CLK_DIV2_21", 1, {"1137:-1:72@1/1"}, {}},
    {"RCMUN_CLK_PDB", 1, {"1071:-1:72@1"}, {}},
    {"RCMUN_RX_DET1", 0, {"1208:-1:222@0/1"}, {}},
    {"RCMUN_RX_DET_PDB", 1, {"1209:-1:222@1"}, {}},
    {"RPRE_EM_1T_B3", 1, {"1176:2:220@1/3"}, {}},
    {"RPRE_EM_1T_NO_PCIE4", 1, {"1176:0:220@1/4"}, {}},
    {"RVOD_SELD2", 0, {"1178:4:220@0/2"}, {}},
    {"REYE_MONITOR5", 0, {"1930:-1:219@0/5"}, {}},
    {"REYE_MONITOR7", 0, {"1929:-1:219@0/1"}, {}},
    {"RPMA_RESERVED28", 2, {"2479:-1:219@2/2"}, {}},
    {"RCMUN_EQA_SET1", 0, {"1160:-1:221@0/1"}, {}},
    {"RCMUN_RESERVED3", 1, {"1075:-1:233@1/1"}, {}},
    {"RIMPCTRL", 1, {"1170:-1:220@1"}, {}},
    // Taken without group.
    {"RLOWV3", 0, {}, {}},
    {"RADCE_LFLCK14", 0, {}, {}},
    {"RCMUN_D2A_RES3", 0, {}, {}},
    {"RCMUN_DETECT_ON", 0, {}, {}},
    // A failed range check names no group: past the mux, or another name's bit.
    {"RCRU_M4", 0, {}, {"(cff_index >= 0) && (cff_index < 4)"}},
    {"REYE_MONITOR8", 0, {}, {"cff_index < 8"}},
    {"RCMUN_REFSEL3", 0, {}, {"(cff_index >= 0) && (cff_index < 2)"}},
    {"RCGB_X_EN2", 0, {}, {"cff_index < 2"}},
    {"RCMUN_CLK_DIV2_5", 0, {}, {"(cff_index >= 20) && (cff_index < 22)"}},
    {"RADCE_LFLCK15", 0, {}, {"cff_index < 15"}},
    // Unchecked rules: a bit past the group's mux is not written.
    {"RCGB_CMU_SEL1", 0, {}, {kMux}},
    {"RCMUN_FBCLK_SEL2", 0, {}, {kMux}},
    {"RCRU_CTL01", 0, {}, {kMux}},
    // Bit 1 of 1165 is "RTX_CGB_PDB"'s, bit 1 of 1879 "RRX_S_RDLPBK"'s, bits 0 and 1 of 1125
    // the "RCRU_M_SEL" bits: a number past the name's own bits names no group, reported by
    // each group the line goes to.
    {"RTX_OB_PDB1", 2, {}, {kOwnBit0, kOwnBit0}},
    {"RCMUN_TX_OB_PDB1", 1, {}, {kOwnBit0, kOwnBit0}},
    {"RTX_OB_PDB2", 0, {}, {kOwnBit0, kOwnBit0}},
    {"RREVLB_SW1", 0, {}, {kOwnBit0}},
    {"RCMUN_REVLB_SW1", 1, {}, {kOwnBit0}},
    {"RREVLB_SW2", 0, {}, {kOwnBit0}},
    {"RCRU_DIV2_3", 0, {}, {"cff_index == 2"}},
    {"RCRU_DIV2_1", 0, {}, {"cff_index == 2"}},
};

// Like the rule tables, but with expected reports, and with the extra check that a reader leaves
// the other list of groups alone.
TEST_F(MoltaHssiPmaTest, BitNamesReachTheirGroupsInBothReaders) {
  for (const bool local : {true, false}) {
    SCOPED_TRACE(local ? "$DPRIO" : "$CFF");
    // Gives each reader a die of its own, so addresses can start again at the same number without
    // finding the other reader's bits.
    SetUp();
    quad_die();
    build();
    ASSERT_TRUE(report_texts().empty());
    int address = 1000;
    // Some names appear on two channels because the channel changes the number of groups:
    // "RCMUN_PMADWIDTH_TX" reaches 1914 and 1119 on channel 0, but only 1914 on channel 1.
    for (const BIT_CASE& c : kBitCases) {
      ++address;
      if (local)
        read_dprio(address, c.channel, c.name);
      else
        read_pcs_6g(address, c.channel, c.name);
      std::vector<std::string> got = hits(m_die.get(), local, address);
      std::vector<std::string> expected = c.hits;
      // The hit order depends on the die's lists, so both sides are brought into text order before
      // the comparison.
      std::sort(got.begin(), got.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(got, expected) << c.name << " " << c.channel;
      // An exact match per row, so a report that isn't expected fails too. For "RTX_OB_PDB1" two
      // are due: it fails its check once for the TX group and once for the divider group.
      EXPECT_EQ(report_texts(), c.reports) << c.name << " " << c.channel;
      // The flag is turned round on purpose: a bit read through "$DPRIO" must not show up in a
      // global group, nor one from "$CFF" in a twin.
      EXPECT_TRUE(hits(m_die.get(), !local, address).empty()) << c.name;
    }
  }
}

// Calls the TX handler without a reader around it, one pass at a time, to see what it does to its
// outputs when it refuses a name, accepts it, or accepts it but rejects its number.
TEST_F(MoltaHssiPmaTest, HandlersLeaveOutputsAloneOnARefusalAndTheRepeatFlagOnAFailedCheck) {
  quad_die();
  build();
  struct CALL {
    const char* name;
    uint32_t pass;
    bool taken;
    // Since the flag starts as true, only a false afterwards proves that the handler wrote it. A
    // true can mean either that it was left alone or that it was set again.
    bool repeat_after;  // the flag goes in true
  };
  // "RCGB_X_EN1" is the two-group name of the list: pass 1 is its last, so the flag is cleared
  // there. "RCGB_X_EN2" fails its range check, is still taken and leaves the flag as it was.
  for (const CALL& c : std::vector<CALL>{{"RPOWDNT", 1, false, true},
                                         {"RCMUN_RESERVED19", 1, false, true},
                                         {"RCGB_X_EN2", 0, true, true},
                                         {"RCGB_X_EN1", 1, true, false},
                                         {"RPMADWIDTH_TX", 0, true, true}}) {
    OUT out;
    out.repeat = true;
    // Any group: a refusal must leave it there.
    ASMDB_ARCH_GROUP_STD* before = m_builder->find_arch_group_std_hssi(m_die.get(), GT(1171), -1, BT(65), false);
    // Starting from a real group makes both outcomes visible: a refusal must keep the pointer, a
    // failed check must replace it with null.
    out.std_group = before;
    out.taken = m_builder->handle_quad_tx_pma_standard_bit(true, m_die.get(), 0, 0, 0, 0, c.name, 0, out.stlmap,
                                                           out.std_group, out.dumb, out.setting, out.repeat, c.pass);
    EXPECT_EQ(out.taken, c.taken) << c.name;
    EXPECT_EQ(out.repeat, c.repeat_after) << c.name;
    // A refused name may still belong to another handler, so nothing may have been written: the
    // group is the one put in and the setting still 99.
    if (!c.taken) {
      EXPECT_EQ(out.std_group, before) << c.name;
      EXPECT_EQ(out.setting, 99u) << c.name;
    } else if (std::string(c.name) == "RCGB_X_EN2") {
      // The name was accepted, so the old group must be gone. If it stayed, a caller would set the
      // bit in a group that has nothing to do with this name.
      EXPECT_EQ(out.std_group, nullptr);
      EXPECT_EQ(out.stlmap, nullptr);
    }
  }
  // Removes the report of the failed range check in the loop, so that the list at the end holds
  // just what the divider call raises.
  MSG_INTERNAL_ERROR::clear_reports();
  // The clock divider checks its channel and reports; the CMU handler takes no pass.
  OUT out;
  // Keeps the expected error text out of the test output. GoogleTest allows one capture at a time,
  // so it must be ended below before another can start.
  testing::internal::CaptureStderr();
  // Pass 1 with channel 1, a combination the reader doesn't produce: there "RCMUN_PMADWIDTH_TX" on
  // channel 1 ends after the TX pass without a report.
  EXPECT_TRUE(m_builder->handle_quad_clkdiv_standard_bit(false, m_die.get(), 0, 0, 0, 1, "RCMUN_PMADWIDTH_TX", 0,
                                                         out.stlmap, out.std_group, out.dumb, out.setting, out.repeat,
                                                         1));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(out.dumb, nullptr) << "block 240 has no divide-by group";
  // The order shows that the failed channel check doesn't stop the handler: it goes on to look for
  // the group on block 240, and that lookup fails as well.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"channel_index == 0", "found"}));
}

// ---------------------------------------------------------------- clock routing

TEST_F(MoltaHssiPmaTest, PmaSideClockMuxSelect) {
  // One quad is enough, because the select number alone spreads over its channel, CMU, divider and
  // quad-wide groups.
  quad_die();
  build();
  struct CASE {
    unsigned n;
    // Kept side by side because the prefix changes the target: number 26 is bit 0 of sub-group 2
    // of 1172 without "DQ_", but bit 2 of sub-group 0 with it. An empty list means the number is
    // accepted silently and sets nothing.
    std::vector<std::string> plain, dq;  // hits without and with "DQ_"
  };
  // The prefix can also turn the channel round: number 0 goes to instance 3 without "DQ_" and to
  // instance 0 with it, number 100 the other way. The single bit of 1904 is number 13 without the
  // prefix but 9 with it.
  const std::vector<CASE> cases = {
      {0, {"1902:-1:218@3"}, {"1902:-1:218@0"}},
      {2, {"1903:-1:220@3"}, {"1903:-1:220@0"}},
      {8, {}, {}},
      {9, {}, {"1904:-1:239@0"}},
      {10, {"1903:-1:222@1"}, {"1903:-1:222@0"}},
      {12, {}, {}},
      {13, {"1904:-1:239@0"}, {}},
      {24, {"1172:1:65@0/0"}, {"1172:0:65@0/0"}},
      {26, {"1172:2:65@0/0"}, {"1172:0:65@0/2"}},
      {30, {"1172:0:65@0/18"}, {"1172:0:65@0/6"}},
      {44, {"1172:0:65@0/4"}, {"1172:0:65@0/16"}},
      {72, {"1173:0:233@1/0"}, {"1173:0:233@0/0"}},
      {100, {"1173:1:229@0/0"}, {"1173:1:229@3/0"}},
  };
  int address = 2000;
  for (const CASE& c : cases)
    for (const bool dq : {false, true}) {
      const std::string name = std::string(dq ? "DQ_" : "CH_") + "PMA_SIDE_CLKMUXSEL" + std::to_string(c.n);
      // The address is raised inside the call, so the lookup that follows uses the number just
      // written.
      read_cff("H_CFF_PMA_6G", ++address, name);
      // No sorting is needed with at most one hit per name. The global list is searched because
      // this section writes there, and the routing groups have no twins.
      EXPECT_EQ(hits(m_die.get(), false, address), dq ? c.dq : c.plain) << name;
      EXPECT_TRUE(report_texts().empty()) << name;
    }
  // The first number past the range, so an off-by-one in the upper limit would show here.
  read_cff("H_CFF_PMA_6G", ++address, "CH_PMA_SIDE_CLKMUXSEL104");
  EXPECT_TRUE(hits(m_die.get(), false, address).empty());
  // Three reports for one bad number, in a fixed order: the range check, the channel form giving
  // up, and then the reader as a whole.
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{
                "(cff_index >= 0) && (cff_index < 104)",
                "Found unhandled channel index PMA_SIDE_CLKMUXSEL bit in CFF section: CH_PMA_SIDE_CLKMUXSEL104",
                "Found unhandled PMA_SIDE_CLKMUXSEL bit in CFF section: "}));
}

// The six bits of 1135 serve two pairs of channels with three bits each: two "_GCLKEN" bits, then
// one "RGPLLEN" bit. The bit is 3 * (channel / 2) plus the number, or plus 2 for "RGPLLEN".
TEST_F(MoltaHssiPmaTest, GpllClockBuffers) {
  quad_die();
  build();
  struct CASE {
    const char* name;
    std::vector<std::string> hits;
    std::vector<std::string> reports;
  };
  // By that layout "CH2_GCLKEN1" is 3 * 1 + 1 = 4 and "CH3_RGPLLEN0" is 3 * 1 + 2 = 5. Both
  // channels of a pair lead to the same three bits.
  const std::vector<CASE> cases = {
      {"CH0_GCLKEN1", {"1135:-1:65@0/1"}, {}},
      {"CH2_GCLKEN1", {"1135:-1:65@0/4"}, {}},
      {"CH0_RGPLLEN0", {"1135:-1:65@0/2"}, {}},
      {"CH3_RGPLLEN0", {"1135:-1:65@0/5"}, {}},
      // A fifth channel would take a neighbour's bit; a bit past the six is no bit.
      {"CH5_GCLKEN0", {}, {"channel_index < 4"}},
      // Each pair of channels owns two "_GCLKEN" bits and one "RGPLLEN" bit: a larger number
      // would be the next buffer's (CH0_GCLKEN2 CH1_RGPLLEN0's, CH1_RGPLLEN1 CH2_GCLKEN0's).
      {"CH3_GCLKEN3", {}, {"cff_index < 2"}},
      {"CH0_GCLKEN2", {}, {"cff_index < 2"}},
      {"CH1_RGPLLEN1", {}, {"cff_index == 0"}},
  };
  int address = 3000;
  for (const CASE& c : cases) {
    read_cff("H_CFF_PMA_6G", ++address, c.name);
    EXPECT_EQ(hits(m_die.get(), false, address), c.hits) << c.name;
    // A rejected name must give its report and no bit, so both lists are checked for each row.
    EXPECT_EQ(report_texts(), c.reports) << c.name;
  }
  MSG_INTERNAL_ERROR::clear_reports();
  // Called directly, because the name is of neither known form and what matters is the handler's
  // own answer to it.
  m_builder->handle_gpllclk_buffers(m_die.get(), 0, "CH1_BUF1", ++address);
  // An unknown name is reported and yet written: channel 1 with number 1 lands on bit 3 * 0 + 1,
  // just as a "_GCLKEN" name would.
  EXPECT_EQ(hits(m_die.get(), false, address), std::vector<std::string>{"1135:-1:65@0/1"});
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Found unknown GPLL buffer bit in CFF section: CH1_BUF1"});
}

TEST_F(MoltaHssiPmaTest, GpllWithoutItsGroupIsReported) {
  quad_die();
  // Makes the builder without building the groups, so the lookup of 1135 has nothing to find.
  make();
  testing::internal::CaptureStderr();
  m_builder->handle_gpllclk_buffers(m_die.get(), 0, "CH0_GCLKEN1", 5);
  testing::internal::GetCapturedStderr();
  // The first report comes from the lookup, the second from the handler's own null check. Getting
  // this far also shows that the handler doesn't use the null pointer.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"found", "arch_group_std != NULL"}));
}

// Runs the handler twice: first on the built die, which has no matching group, then with groups
// added by hand, to see which instances it sets.
TEST_F(MoltaHssiPmaTest, DynamicIqClockEnableWalksTheQuadsChannels) {
  quad_die();
  build();
  testing::internal::CaptureStderr();
  // The arguments after the die and the quad are the address, the bit to set and the block. The
  // group is looked up as 1173 with sub-index -1, while the rows make sub-groups 0 and 1.
  m_builder->handle_dynamic_iqtxrxclken(m_die.get(), 0, 7, 1, BT(229));
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(hits(m_die.get(), false, 7).empty()) << "the rows make no sub-index -1";
  // A single report although the quad has four channels, so the lookup does not fail once per
  // channel.
  EXPECT_EQ(report_texts(), std::vector<std::string>{"found"});

  MSG_INTERNAL_ERROR::clear_reports();
  // Adds the group by hand with four instances for the channel block and, below, two for the CMU
  // block, matching the quad's channels; each has a four-bit mux, so bits 1 and 2 are within
  // range.
  m_builder->build_arch_pair_typical_encoded_mux(m_die.get(), GT(1173), 4, 0, -1, BT(229), 4);
  m_builder->build_arch_pair_typical_encoded_mux(m_die.get(), GT(1173), 2, 0, -1, BT(222), 4);
  m_builder->handle_dynamic_iqtxrxclken(m_die.get(), 0, 8, 1, BT(229));
  m_builder->handle_dynamic_iqtxrxclken(m_die.get(), 0, 9, 2, BT(222));
  // One call sets the same bit in all four instances. On block 222, checked next, the walk ends
  // after two, as the quad has two CMU channels.
  EXPECT_EQ(hits(m_die.get(), false, 8),
            (std::vector<std::string>{"1173:-1:229@0/1", "1173:-1:229@1/1", "1173:-1:229@2/1", "1173:-1:229@3/1"}));
  EXPECT_EQ(hits(m_die.get(), false, 9), (std::vector<std::string>{"1173:-1:222@0/2", "1173:-1:222@1/2"}));
  // Confirms that the groups added by hand were found and that the walk didn't run past their last
  // instance.
  EXPECT_TRUE(report_texts().empty());
}

}  // namespace
