// The DURNE clock-network and PLL builders: the censuses of their groups (keys, kinds, mux
// sizes, defaults, code tables, arch values) and progress logs; the clock-spine,
// level-shifter and PLL "$CRAM" readers as case tables (where each bit name's bit goes, what
// is reported, which default bits are added), their chain contract and run order; the writes
// that a bad number or a missing group or description must not make; and the bundled
// example, whose clock and PLL lines set every bit of those groups once.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_durne.h"
#include "fabgen3_durne_clocks.h"
#include "fabgen3_durne_pll.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// The source paths that reports() expects; a test names the one whose reader it ran, so a report
// from the wrong module fails it.
const char* const CLOCKS_PATH = "db/fabgen3/fabgen3_durne_clocks";
const char* const PLL_PATH = "db/fabgen3/fabgen3_durne_pll";
// FABGEN_EXAMPLES_DIR has to be defined as a string when the tests are compiled. Only the last
// test uses these two files; the others generate their lines.
const std::string EXAMPLE_DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/durne_small.json";
const std::string EXAMPLE_RBA = std::string(FABGEN_EXAMPLES_DIR) + "/durne_small.rba";

ASMDB_ARCH_GROUP_BLOCK_TYPE block(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }
ASMDB_ARCH_GROUP_TYPE type_of(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// A group's key: (type, index, block type).
using KEY = std::tuple<int, int, int>;
// Where an address went: (type, index, block type, bit); bit -1 for a DUMB group's bit.
using WRITE = std::tuple<int, int, int, int>;
// A default bit: (block type, flag).
using DEFAULT_BIT = std::pair<int, bool>;

// A type alone does not identify a group: 2341, for instance, exists on blocks 76, 81 and 82, and
// 2340 has four indexes on block 79.
KEY key_of(const ASMDB_ARCH_GROUP_BASE* g) {
  return {static_cast<int>(g->get_type()), g->get_index(), static_cast<int>(g->get_block_type())};
}

// Block types the clock builders take, in parameter order.
const std::vector<int> LVDS_BLOCKS = {95, 96, 97};
// Blocks 95 and 96 are left out, although build_clocks() also creates groups of type 2476 on them:
// those are DUMB groups and appear without a description of their block.
const std::vector<int> CLOCK_BLOCKS = {76, 81, 82, 90, 88, 89, 91, 92, 79, 77, 247, 246};
const std::vector<int> PROG_INV_BLOCKS = {243, 244, 245};

// Fixture for both builders. A test makes a die with the block descriptions it wants, lets a
// builder add groups, runs one of the three readers over generated lines, and then looks up where
// each address went. The die, the file and the parser stay as members, so they can be inspected
// after read().
class DurneClocksPllTest : public QUIET_HOST_TEST {
 protected:
  // Replaces the die, and with it all groups, defaults and written bits, by one with only these
  // descriptions. Reports and the captured log are left as they are.
  void make_die(const std::vector<int>& block_types) {
    m_die.reset(MEM_NEW("TEST", "tests/durne_clocks_pll_test", ASMDB_DIE, 0u, false, 2u, 0u, 0u));
    for (int t : block_types)
      m_die->add_block_info(MEM_NEW("TEST", "tests/durne_clocks_pll_test", ASMDB_BLOCK_INFO, block(t), 1u));
  }
  ASMDB_BLOCK_INFO* info(int t) const { return m_die->get_block_info(block(t)); }
  void build_lvds() { m_clocks.build_clocks_lvds_connect_groups(m_die.get(), info(95), info(96), info(97)); }
  void build_clocks() {
    // Here the order of the arguments matters: 81 comes before 82 and 90 before 88, while 89 and
    // 91 follow. The pointers are all of one type, so the compiler would not notice a swap.
    m_clocks.build_clocks_groups(m_die.get(), info(76), info(81), info(82), info(90), info(88), info(89), info(91),
                                 info(92), info(79), info(77), info(247), info(246));
  }
  void build_prog_inv() { m_clocks.build_clk_prog_inv_groups(m_die.get(), info(243), info(244), info(245)); }
  // A die with every clock group and description.
  void build_all_clocks() {
    std::vector<int> all = LVDS_BLOCKS;
    all.insert(all.end(), CLOCK_BLOCKS.begin(), CLOCK_BLOCKS.end());
    all.insert(all.end(), PROG_INV_BLOCKS.begin(), PROG_INV_BLOCKS.end());
    // The descriptions go in first, since the builders are handed pointers to them.
    make_die(all);
    build_lvds();
    build_clocks();
    build_prog_inv();
    // Cleared after building, so that a reader test sees only what the reader reports and logs. A
    // test of the builders' own log must therefore not use this helper.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  void build_pll() {
    make_die({44, 42});
    m_pll.build_pll_groups(m_die.get(), info(42), info(44));
    // As for the clocks, the builder's own output is dropped here; the census test builds a second
    // time to get the log.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }

  enum READER { SPINE, LEVEL_SHIFTER, PLL };
  // Reads "$CRAM" with the lines (then "$CFF" unless `last`) with one reader.
  bool read(READER reader, const std::string& lines, bool last = false) {
    // The file and the parser are members, so after the call a test can still ask on which line
    // the reader stopped. The die is not touched: several reads add up.
    m_file = rba_text("$CRAM\n" + lines + (last ? "" : "$CFF\n"));
    m_parser = parser_at_first_line(*m_file, &m_device.basic_info, &m_device.die_info);
    switch (reader) {
      case SPINE:
        // The three readers share one contract, as the tests below use it: true when a line is
        // left for the next reader, false when the section has ended.
        return m_clocks.read_rba_cram_clockspine(*m_file, m_parser.get(), m_die.get());
      case LEVEL_SHIFTER:
        return m_clocks.read_rba_cram_clockspine_prog_invert(*m_file, m_parser.get(), m_die.get());
      case PLL:
        return m_pll.read_rba_cram_pll(*m_file, m_parser.get(), m_die.get());
    }
    // Not reached for the three enumerators; it gives the function a result on the path after the
    // switch.
    return false;
  }

  // Every place of the die's groups that holds `address`.
  std::set<WRITE> writes_of(int address) const {
    // One address may land in several groups: GCLKDECIN3 on a GCLKMUX line goes to both block 81
    // and block 82. The set holds all of these places, so a case also fails on a place too many.
    std::set<WRITE> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      const auto [type, index, block_type] = key_of(g);
      if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
        if (d->get_bit_value(0) == address) out.insert({type, index, block_type, -1});
      } else if (auto* m = dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(g)) {
        const std::vector<int> v = mux_values(m->get_mux(0, 0));
        for (std::size_t k = 0; k < v.size(); ++k)
          if (v[k] == address) out.insert({type, index, block_type, static_cast<int>(k)});
      }
    }
    return out;
  }
  // Every value written into any group's bits (none: -1), and the marker -5.
  std::multiset<int> all_written() const {
    // A multiset, so an address written into three places counts three times. Comparing its size
    // with the number of expected writes shows whether anything else was touched, even with
    // another value.
    std::multiset<int> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
        if (d->get_bit_value(0) != -1) out.insert(d->get_bit_value(0));
      } else if (auto* m = dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(g)) {
        for (int v : mux_values(m->get_mux(0, 0)))
          if (v != -1) out.insert(v);
      }
    }
    return out;
  }
  // Default bits in the order they were added, so a case can check both the flag and the block
  // description the bit was attached to. Default mux settings are skipped here and listed by
  // default_settings().
  std::vector<DEFAULT_BIT> default_bits() const {
    std::vector<DEFAULT_BIT> out;
    for (const ASMDB_DEFAULT_GROUP* g : m_die->get_default_groups())
      if (auto* b = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(g))
        out.emplace_back(static_cast<int>(b->get_block_info()->get_block_type()), b->get_value());
    return out;
  }
  // (key, setting) of every default setting, in order.
  std::vector<std::pair<KEY, int>> default_settings() const {
    std::vector<std::pair<KEY, int>> out;
    for (const ASMDB_DEFAULT_GROUP* g : m_die->get_default_groups())
      if (auto* d = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(g))
        out.emplace_back(key_of(d->get_group()), d->get_setting());
    return out;
  }
  static std::vector<std::string> reports(const char* path) {
    // The path of each report is checked before the texts are returned, so comparing the texts
    // covers both.
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, path) << r.text;
    return report_texts();
  }
  ASMDB_ARCH_GROUP_MUXED* muxed(int type, int index, int block_type) const {
    // Yields null for a group that does not exist as well as for a DUMB one, since dynamic_cast
    // passes null on. Tests of absence rely on that; the others dereference the result and need
    // the group to be there.
    ASMDB_ARCH_GROUP_BASE* g = fabgen_find_arch_group_base(m_die.get(), type_of(type), index, block(block_type));
    return dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(g);
  }

  FABGEN_DEVICE m_device;
  // Built with four null pointers: the clock builders need none of them, as a test below checks by
  // comparing with a builder that has some.
  FABGEN3_DURNE_CLOCKS_BUILDER m_clocks{nullptr, nullptr, nullptr, nullptr};
  FABGEN3_DURNE_PLL_BUILDER m_pll;
  DIE_PTR m_die;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  // Declared after m_file, so it is destroyed before the file it was made from.
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

// One group as a census sees it: key, kind, mux 0 size (DUMB: -1), mux kind.
struct GROUP_ROW {
  KEY key;
  ASMDB_ARCH_GROUP_KIND kind;
  int size;
  // Needed by EXPECT_EQ on whole vectors of rows, so that a census compares the key, kind and size
  // of each group in one step.
  bool operator==(const GROUP_ROW& o) const { return key == o.key && kind == o.kind && size == o.size; }
};
// Picked up by gtest when a comparison fails; a row then prints as its key, kind and size instead
// of raw bytes.
std::ostream& operator<<(std::ostream& os, const GROUP_ROW& r) {
  return os << "{" << std::get<0>(r.key) << "/" << std::get<1>(r.key) << "/" << std::get<2>(r.key) << " kind "
            << static_cast<int>(r.kind) << " size " << r.size << "}";
}
// Rows come in the order of creation, so an expected list pins the builder's order as well as its
// groups. Only the size of mux 0 is taken; aux muxes are checked separately.
std::vector<GROUP_ROW> census(const ASMDB_DIE& die) {
  std::vector<GROUP_ROW> out;
  for (unsigned i = 0; i < die.get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = die.get_arch_group(i);
    auto* m = dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(g);
    out.push_back({key_of(g), g->get_kind(), m != nullptr ? static_cast<int>(m->get_mux(0, 0)->get_size()) : -1});
  }
  return out;
}

constexpr ASMDB_ARCH_GROUP_KIND CALC = ASMDB_ARCH_GROUP_KIND_CALC;
constexpr ASMDB_ARCH_GROUP_KIND STD = ASMDB_ARCH_GROUP_KIND_STD;
constexpr ASMDB_ARCH_GROUP_KIND DUMB = ASMDB_ARCH_GROUP_KIND_DUMB;

// ================================================================ clock groups

TEST_F(DurneClocksPllTest, ClockBufferGroupsCensusDefaultsAndLog) {
  make_die(CLOCK_BLOCKS);
  build_clocks();
  EXPECT_TRUE(report_texts().empty());
  // The 22 groups of this builder. The input selects differ in width by block, four bits on 76,
  // six on 82 and five on 81, and the reader's range checks below follow these widths.
  const std::vector<GROUP_ROW> expected = {
      {{2341, -1, 76}, CALC, 4}, {{2341, -1, 82}, CALC, 6},  {{2341, -1, 81}, CALC, 5},  {{2344, -1, 76}, CALC, 2},
      {{2344, -1, 81}, CALC, 2}, {{2344, -1, 82}, CALC, 2},  {{2326, -1, 90}, CALC, 1},  {{2326, -1, 88}, CALC, 1},
      {{2326, -1, 91}, CALC, 1}, {{2326, -1, 89}, CALC, 2},  {{2325, -1, 92}, CALC, 3},  {{2476, 0, 95}, DUMB, -1},
      {{2476, 1, 95}, DUMB, -1}, {{2476, -1, 96}, DUMB, -1}, {{2340, 0, 79}, CALC, 2},   {{2340, 1, 79}, CALC, 2},
      {{2340, 2, 79}, CALC, 2},  {{2340, 3, 79}, CALC, 2},   {{2357, -1, 246}, CALC, 4}, {{2357, -1, 247}, CALC, 4},
      {{2383, -1, 77}, STD, 3},  {{2382, -1, 77}, DUMB, -1},
  };
  EXPECT_EQ(census(*m_die), expected);
  // Only the first six groups have defaults. 15 and 31 are the largest values that four and five
  // bits can hold, and 3 the largest for two; block 82 has six bits but the same default 31 as
  // block 81.
  EXPECT_EQ(default_settings(), (std::vector<std::pair<KEY, int>>{{{2341, -1, 76}, 15},
                                                                  {{2341, -1, 82}, 31},
                                                                  {{2341, -1, 81}, 31},
                                                                  {{2344, -1, 76}, 3},
                                                                  {{2344, -1, 81}, 3},
                                                                  {{2344, -1, 82}, 3}}));
  // Each CALC group lies on the description of its block type.
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i)
    if (ASMDB_ARCH_GROUP_CALC* c = m_die->get_arch_group(i)->cast_to_calc()) {
      // The check covers CALC groups only; the DUMB and STD ones are skipped by the cast.
      EXPECT_EQ(c->get_block_info(), info(static_cast<int>(c->get_block_type())));
    }
  // The PCLK mux maps its five settings through its aux mux.
  ASMDB_ARCH_GROUP_STD* pclk = fabgen_find_arch_group_std(m_die.get(), type_of(2383), -1, block(77));
  ASSERT_NE(pclk, nullptr);
  EXPECT_EQ(pclk->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_MAPPED_ENCODED);
  // Five settings in three bits: setting 0 is stored as 1, setting 3 as 0 and setting 4 as 7. It
  // is the code 7 that needs the third bit.
  EXPECT_EQ(mux_values(pclk->get_aux_mux(0)), (std::vector<int>{1, 2, 3, 0, 7}));
  // Keys next to the built ones do not exist.
  for (const KEY& k : {KEY{2340, -1, 79}, KEY{2340, 4, 79}, KEY{2476, -1, 95}, KEY{2476, 0, 96}, KEY{2341, -1, 77}})
    EXPECT_EQ(fabgen_find_arch_group_base(m_die.get(), type_of(std::get<0>(k)), std::get<1>(k), block(std::get<2>(k))),
              nullptr);
  // Seven lines for 22 groups: the builder logs once for a family, not once for each group or
  // block.
  EXPECT_EQ(log(),
            "CLKBUF_INPUT_SELECT\nCLKBUF_ENABLE_MODE_BROMIX\nCLKBUF_PLL_FEEDBACK_SELECT\n"
            "CLKBUF_CORNER_PLL_SELECT_DURNE\nDPA_CLKTREE_ENA\nCLKBUF_PROG_DELAY\nPCLK\n");
}

TEST_F(DurneClocksPllTest, ClockBuildersReadNoMemberAndIgnoreThePclkDescription) {
  make_die(CLOCK_BLOCKS);
  build_clocks();
  // Taken as plain values, because make_die() below destroys the die that these rows came from.
  const std::vector<GROUP_ROW> first = census(*m_die);
  // Given the device pointers that the fixture's own builder lacks; equal censuses show that the
  // groups do not depend on them.
  FABGEN3_DURNE_CLOCKS_BUILDER other(&m_device.basic_info, &m_device.die_info, nullptr, nullptr);
  make_die(CLOCK_BLOCKS);
  // The argument after info(79) is the description of block 77 and is null here, yet the
  // comparison still expects both groups of that block, 2383 and 2382.
  other.build_clocks_groups(m_die.get(), info(76), info(81), info(82), info(90), info(88), info(89), info(91), info(92),
                            info(79), nullptr, info(247), info(246));
  EXPECT_EQ(census(*m_die), first);
  EXPECT_EQ(default_settings().size(), 6u);
}

TEST_F(DurneClocksPllTest, LvdsConnectGroupsCensusAndLog) {
  make_die(LVDS_BLOCKS);
  build_lvds();
  std::vector<GROUP_ROW> expected;
  std::string expected_log;
  // Channels count from 1, not 0. Six groups for each of the 22 make 132; the four clock-mux
  // selects and the two center groups bring the total to 138.
  for (int ch = 1; ch <= 22; ++ch) {
    const std::string n = std::to_string(ch);
    // Type 2025 comes before 2024 because the receive side is built first in each pair; the log
    // lines below follow the same order.
    expected.insert(expected.end(), {{{2022, ch, 97}, CALC, 2},
                                     {{2023, ch, 97}, CALC, 2},
                                     {{2025, ch, 97}, CALC, 2},
                                     {{2024, ch, 97}, CALC, 2},
                                     {{2019, ch, 97}, CALC, 1},
                                     {{2021, ch, 97}, CALC, 1}});
    // The whole log is compared as one string, so spacing counts: the sixth line has no space
    // before its number and reads "ENABLE_HSSI_OUTPUT_DURNE1" for channel 1.
    expected_log += "SERDES_RX_SELECT_FCLK_MELDEN " + n + "\nSERDES_TX_SELECT_FCLK_MELDEN " + n +
                    "\nSERDES_RX_SELECT_LOADEN_MELDEN " + n + "\nSERDES_TX_SELECT_LOADEN_MELDEN " + n +
                    "\nENABLE_HSSI_INPUT_DURNE " + n + "\nENABLE_HSSI_OUTPUT_DURNE" + n + "\n";
  }
  // These indexes count from 0, unlike the channels, and their log line carries no index, so the
  // same text is expected four times.
  for (int j = 0; j < 4; ++j) {
    expected.push_back({{2027, j, 97}, CALC, 1});
    expected_log += "SERDES_TX_RX_CLOCK_MUX_SEL_DURNE\n";
  }
  expected.push_back({{1966, -1, 95}, CALC, 1});
  expected.push_back({{1965, -1, 95}, CALC, 1});
  expected_log += "CENTER_PLL_FEEDS_UPPER_SERDES\nCENTER_PLL_FEEDS_LOWER_SERDES\n";
  EXPECT_EQ(census(*m_die), expected);
  EXPECT_EQ(census(*m_die).size(), 138u);
  EXPECT_EQ(log(), expected_log);
  EXPECT_TRUE(m_die->get_default_groups().empty());
  // The builder is given a description of block 96 as well, but none of its groups may lie there.
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i)
    EXPECT_NE(m_die->get_arch_group(i)->get_block_type(), block(96));
}

TEST_F(DurneClocksPllTest, ProgrammableInvertGroupsCensusAndLog) {
  make_die(PROG_INV_BLOCKS);
  build_prog_inv();
  std::vector<GROUP_ROW> expected;
  for (int i = 0; i < 4; ++i)
    for (int t : {2353, 2355, 2356}) expected.push_back({{t, i, 243}, CALC, 1});
  // Block 243 has 4 x 3 + 20 = 32 groups, block 244 has 4 x 3 + 12 = 24 and block 245 just 6,
  // together 62. The two triples differ in their first type, 2353 on block 243 and 2354 on block
  // 244.
  for (int j = 0; j < 20; ++j) expected.push_back({{2352, j, 243}, CALC, 1});
  for (int i = 0; i < 4; ++i)
    for (int t : {2354, 2355, 2356}) expected.push_back({{t, i, 244}, CALC, 1});
  for (int j = 0; j < 12; ++j) expected.push_back({{2352, j, 244}, CALC, 1});
  for (int j = 0; j < 6; ++j) expected.push_back({{2352, j, 245}, CALC, 1});
  EXPECT_EQ(census(*m_die), expected);
  EXPECT_EQ(expected.size(), 62u);
  // One line for each block, not for each group; the second and third blocks log the same text.
  EXPECT_EQ(log(), "BLOCK_V_CLKMUX_PROG_INV\nBLOCK_H_CLKMUX_PROG_INV\nBLOCK_H_CLKMUX_PROG_INV\n");
}

// ================================================================ level-shifter reader

TEST_F(DurneClocksPllTest, LevelShifterBitsZeroToThirtyNineSetEachGroupOnce) {
  build_all_clocks();
  std::string lines;
  // Address 1000 + n for CR_SEL n, so a value found in a group tells directly which number put it
  // there.
  for (int n = 0; n < 40; ++n) lines += cram("DURNE_LEVEL_SHIFTER", 1000 + n, "CR_SEL" + std::to_string(n));
  // False, because the last CR_SEL line ends the section.
  EXPECT_FALSE(read(LEVEL_SHIFTER, lines, true));
  EXPECT_TRUE(reports(CLOCKS_PATH).empty());
  // Every programmable-invert group has its one bit, from a number of its own block type's map.
  unsigned groups = 0;
  std::map<int, int> per_block;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
    const int bt = static_cast<int>(g->get_block_type());
    // The die also holds the other clock groups, which these lines must leave alone; only blocks
    // 243 to 245 take part in the count.
    if (bt < 243 || bt > 245) continue;
    ++groups;
    // Each of these groups is a CALC group with one bit, as the census shows, so entry 0 is all
    // there is. An unset bit would be -1 and fail the range check below.
    const int v = mux_values(g->cast_to_calc()->get_mux(0, 0))[0];
    EXPECT_GE(v, 1000);
    EXPECT_LT(v, 1040);
    ++per_block[bt];
  }
  EXPECT_EQ(groups, 62u);
  EXPECT_EQ(per_block, (std::map<int, int>{{243, 32}, {244, 24}, {245, 6}}));
  // Spot checks of the map, by number: the groups each one sets.
  const std::map<int, std::set<WRITE>> expected = {
      {5, {{2352, 5, 243, 0}, {2352, 5, 244, 0}, {2352, 5, 245, 0}}},
      {13, {{2352, 13, 243, 0}}},
      {17, {{2352, 17, 243, 0}, {2354, 1, 244, 0}}},
      {22, {{2355, 2, 244, 0}}},
      {26, {{2353, 2, 243, 0}, {2356, 2, 244, 0}}},
      {30, {{2355, 2, 243, 0}}},
      {35, {{2356, 3, 243, 0}}},
      {37, {}},
  };
  for (const auto& [n, writes] : expected) EXPECT_EQ(writes_of(1000 + n), writes) << n;
  // 32 + 24 + 6 uses of 40 bits; bits 36 to 39 set nothing.
  EXPECT_EQ(all_written().size(), 62u);
}

TEST_F(DurneClocksPllTest, LevelShifterNamesAndBadNumbers) {
  struct CASE {
    std::string name;
    std::vector<std::string> reports;
  };
  const std::string bad = "Bad CR_SEL Index";
  // A bad number gives three reports, as many as there are block types with inverts, and still
  // writes nothing. 4294967301 is 2^32 + 5, so keeping only 32 bits would turn it into the valid
  // number 5.
  const CASE cases[] = {
      {"LVLBYP0", {}},
      {"NMOSBYP3", {}},
      {"LVLBYP_CR_SEL3", {}},  // "LVLBYP" is tested first
      {"CR_SEL40", {bad, bad, bad}},
      {"CR_SEL4294967301", {bad, bad, bad}},  // too large for an int: no wrap onto bit 5
      {"CR_SEL", {bad, bad, bad}},            // no number: fails as a bad one
      {"CR_SEL5X", {bad, bad, bad}},
      {"RSOMETHING", {"Error: unknown bit name."}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    build_all_clocks();
    // The reader answers true in each case, with the parser on the foreign line: a bad number or
    // an unknown name costs its own line and does not stop the run.
    EXPECT_TRUE(read(LEVEL_SHIFTER, cram("DURNE_LEVEL_SHIFTER", 77, c.name) + cram("DURNE_DLL", 1, "X")));
    EXPECT_EQ(m_parser->get_prefix(), "DURNE_DLL");
    EXPECT_EQ(reports(CLOCKS_PATH), c.reports);
    EXPECT_TRUE(all_written().empty());
  }
  // On another block's line nothing is read; without the groups nothing is written.
  build_all_clocks();
  EXPECT_TRUE(read(LEVEL_SHIFTER, cram("DURNE_DLL", 1, "X") + cram("DURNE_LEVEL_SHIFTER", 2, "CR_SEL1")));
  EXPECT_EQ(m_parser->get_prefix(), "DURNE_DLL");
  // Only descriptions this time, no groups. The block name also has text before it: the false
  // result shows that the line was taken all the same, and the missing groups cause no report.
  make_die(PROG_INV_BLOCKS);
  EXPECT_FALSE(read(LEVEL_SHIFTER, cram("LEFT_DURNE_LEVEL_SHIFTER", 2, "CR_SEL1"), true));
  EXPECT_TRUE(report_texts().empty());
}

// ================================================================ clock-spine reader

struct SPINE_CASE {
  // One line for the clock-spine reader and its full effect. The prefix is given without "DURNE_",
  // which the test adds.
  std::string prefix;
  std::string name;
  std::set<WRITE> writes;
  std::vector<std::string> reports;
  std::vector<DEFAULT_BIT> defaults;
};

// Builds the text of a failed range check, so range(3) stands for "0 to 3 allowed".
std::string range(int k) { return "(mux_index >= 0) && (mux_index <= " + std::to_string(k) + ")"; }

TEST_F(DurneClocksPllTest, ClockSpineBitNamesByPhase) {
  const std::string unknown = "Error: unknown bit name.";
  const std::string lvds_pll = "They!! Unexpected RBA LVDS PLL Bit: ";
  // Each row is one line on a full die. Names ending in A or B go to bits 1 and 0 of the enable
  // groups, in that order. In the TXRX_CLKIN names the digits around the first underscore form the
  // channel and those after the second the bit: CRTXFCLKMX1_4_1 is channel 14, bit 1. RENCLKBUF
  // names write no group bit but add a default bit, and they do so even when the number fails the
  // range check.
  const std::vector<SPINE_CASE> cases = {
      {"QCLKMUX", "ENBOUTCTRL", {}, {}, {}},
      {"QCLKMUX", "QCLKDECIN3", {{2341, -1, 76, 3}}, {}, {}},
      {"QCLKMUX", "QCLKDECIN4", {}, {range(3)}, {}},
      {"QCLKMUX", "QCLKDECIN", {}, {range(3)}, {}},  // no number: the check fails
      {"QCLKMUX", "QENSELA", {{2344, -1, 76, 1}}, {}, {}},
      {"QCLKMUX", "QENSELB", {{2344, -1, 76, 0}}, {}, {}},
      {"QCLKMUX", "RQCLKMISC", {}, {unknown}, {}},
      {"G_TB_CLKMUX", "ENBOUTCTRL", {}, {}, {}},
      {"G_TB_CLKMUX", "GCLKDECIN4", {{2341, -1, 81, 4}}, {}, {}},
      {"G_TB_CLKMUX", "GCLKDECIN5", {}, {range(4)}, {}},
      {"G_TB_CLKMUX", "GENSELB", {{2344, -1, 81, 0}}, {}, {}},
      {"G_TB_CLKMUX", "GENSELA", {{2344, -1, 81, 1}}, {}, {}},
      {"G_LR_CLKMUX", "GCLKDECIN5", {{2341, -1, 82, 5}}, {}, {}},
      {"G_LR_CLKMUX", "GCLKDECIN6", {}, {range(5)}, {}},
      {"G_LR_CLKMUX", "ENBOUTCTRL", {}, {}, {}},
      {"G_LR_CLKMUX", "GENSELB", {{2344, -1, 82, 0}}, {}, {}},
      {"G_LR_CLKMUX", "GENSELA", {{2344, -1, 82, 1}}, {}, {}},
      {"GCLKMUX", "ENBOUTCTRL", {}, {}, {}},
      {"GCLKMUX", "GCLKDECIN3", {{2341, -1, 81, 3}, {2341, -1, 82, 3}}, {}, {}},
      {"GCLKMUX", "GCLKDECIN4", {{2341, -1, 81, 4}, {2341, -1, 82, 4}}, {}, {}},
      {"GCLKMUX", "GCLKDECIN5", {{2341, -1, 82, 5}}, {}, {}},  // the TB mux has no bit 5
      {"GCLKMUX", "GCLKDECIN6", {}, {range(5)}, {}},
      {"GCLKMUX", "GENSELB", {{2344, -1, 81, 0}, {2344, -1, 82, 0}}, {}, {}},
      {"GCLKMUX", "GENSELA", {{2344, -1, 81, 1}, {2344, -1, 82, 1}}, {}, {}},
      {"CLKMUX_DELAY", "DSEL3", {{2357, -1, 246, 3}, {2357, -1, 247, 3}}, {}, {}},
      {"CLKMUX_DELAY", "DSEL4", {}, {range(3)}, {}},  // admitted, but the delays have bits 0 to 3
      {"CLKMUX_DELAY", "DSEL5", {}, {range(4)}, {}},
      {"CLKMUX_DELAY", "RTESTCHIP", {}, {}, {}},
      {"CLKMUX_DELAY", "RDELAYX", {}, {unknown}, {}},
      {"Q_PLLFB_CLKMUX", "SELQCKFB", {{2326, -1, 91, 0}}, {}, {}},
      {"VG_PLLFB_CLKMUX", "SELGCKFB1", {{2326, -1, 89, 1}}, {}, {}},
      {"VG_PLLFB_CLKMUX", "SELGCKFB2", {}, {range(1)}, {}},
      {"HG_PLLFB_CLKMUX", "SELGCKFB7", {{2326, -1, 88, 0}, {2326, -1, 90, 0}}, {}, {}},
      {"REF_PLL_CLKMUX", "RFCKSL2", {{2325, -1, 92, 2}}, {}, {}},
      {"REF_PLL_CLKMUX", "RFCKSL3", {}, {range(2)}, {}},
      {"CLKMUX_SWITCH_CLK", "RSEL0_A", {{2340, 0, 79, 0}}, {}, {}},
      {"CLKMUX_SWITCH_CLK", "RSEL1_A", {{2340, 0, 79, 1}}, {}, {}},
      {"CLKMUX_SWITCH_CLK", "RSEL0_B", {{2340, 1, 79, 0}}, {}, {}},
      {"CLKMUX_SWITCH_CLK", "RSEL1_B", {{2340, 1, 79, 1}}, {}, {}},
      {"CLKMUX_SWITCH_CLK", "RSEL0_C", {{2340, 2, 79, 0}}, {}, {}},
      {"CLKMUX_SWITCH_CLK", "RSEL1_C", {{2340, 2, 79, 1}}, {}, {}},
      {"CLKMUX_SWITCH_CLK", "RSEL0_D", {{2340, 3, 79, 0}}, {}, {}},
      {"CLKMUX_SWITCH_CLK", "RSEL1_D", {{2340, 3, 79, 1}}, {}, {}},
      {"CLKMUX_SWITCH_CLK", "RSEL2_A", {}, {unknown}, {}},
      {"PCLKMUX", "RCLKMUX1", {{2383, -1, 77, 1}}, {}, {}},
      {"PCLKMUX", "RCLKMUX", {{2383, -1, 77, 0}}, {}, {}},  // no number: bit 0, unchecked
      // Bit 2 is "RTBCLK"'s: a number past 1 is reported and writes nothing.
      {"PCLKMUX", "RCLKMUX2", {}, {range(1)}, {}},
      {"PCLKMUX", "RCLKMUX3", {}, {range(1)}, {}},
      {"PCLKMUX", "RTBCLK", {{2383, -1, 77, 2}}, {}, {}},
      {"PCLKMUX", "RPI_CORE_IN", {{2382, -1, 77, -1}}, {}, {}},
      {"TXRX_CLKIN", "CRTXFCLKMX1_4_1", {{2023, 14, 97, 1}}, {}, {}},
      {"TXRX_CLKIN", "CRTXFCLKMX_22_12", {}, {lvds_pll + "CRTXFCLKMX_22_12"}, {}},  // bit 12: past the 2-bit mux
      {"TXRX_CLKIN", "CRRXFCLKMX_22_1", {{2022, 22, 97, 1}}, {}, {}},
      {"TXRX_CLKIN", "CRTXLOADMX_7_1", {{2024, 7, 97, 1}}, {}, {}},
      {"TXRX_CLKIN", "CRRXLOADMX_7_0", {{2025, 7, 97, 0}}, {}, {}},
      {"TXRX_CLKIN", "RLVDSIE_3_0", {{2019, 3, 97, 0}}, {}, {}},
      {"TXRX_CLKIN", "RLVDSOE_3_0", {{2021, 3, 97, 0}}, {}, {}},
      // The bit after the second underscore is read whole; past the channel's mux, or a
      // channel without groups (1 to 22 have them), names no bit of the line.
      {"TXRX_CLKIN", "CRRXFCLKMX_2_10", {}, {lvds_pll + "CRRXFCLKMX_2_10"}, {}},
      {"TXRX_CLKIN", "CRRXFCLKMX_2_01", {{2022, 2, 97, 1}}, {}, {}},  // "_2_1" spelled otherwise
      {"TXRX_CLKIN", "CRRXFCLKMX_2_1A", {}, {lvds_pll + "CRRXFCLKMX_2_1A"}, {}},
      {"TXRX_CLKIN", "CRRXFCLKMX_2_1_0", {}, {lvds_pll + "CRRXFCLKMX_2_1_0"}, {}},
      {"TXRX_CLKIN", "CRRXLOADMX_2_99999999999999999999", {}, {lvds_pll + "CRRXLOADMX_2_99999999999999999999"}, {}},
      {"TXRX_CLKIN", "RLVDSOE_3_1", {}, {lvds_pll + "RLVDSOE_3_1"}, {}},
      {"TXRX_CLKIN", "RLVDSIE_23_0", {}, {lvds_pll + "RLVDSIE_23_0"}, {}},
      {"TXRX_CLKIN", "RLVDSIE_0_0", {}, {lvds_pll + "RLVDSIE_0_0"}, {}},
      {"TXRX_CLKIN", "RLVDSIE_99999999999999999999_0", {}, {lvds_pll + "RLVDSIE_99999999999999999999_0"}, {}},
      {"TXRX_CLKIN", "RLVDSIE_3_", {{2019, 3, 97, 0}}, {}, {}},
      {"TXRX_CLKIN", "CR_RCLKMUXSEL3", {{2027, 3, 97, 0}}, {}, {}},
      // The check admits 4, but the clock-mux selects are 0 to 3: no group, nothing set.
      {"TXRX_CLKIN", "CR_RCLKMUXSEL4", {}, {}, {}},
      {"TXRX_CLKIN", "CR_RCLKMUXSEL5", {}, {range(4)}, {}},
      {"TXRX_CLKIN", "RXYZ_1_0", {}, {lvds_pll + "RXYZ_1_0"}, {}},
      {"LVDS_CLK_INT", "RENCLKBUFT2", {}, {}, {{95, true}}},
      {"LVDS_CLK_INT", "RENCLKBUFT6", {}, {range(3)}, {{95, true}}},
      {"LVDS_CLK_INT", "RENCLKBUFB3", {}, {}, {{95, true}}},
      {"LVDS_CLK_INT", "RDPACLKMXT", {{1966, -1, 95, 0}}, {}, {}},
      {"LVDS_CLK_INT", "RDPACLKMXB", {{1965, -1, 95, 0}}, {}, {}},
      {"LVDS_CLK_INT", "RDPACKNTRIT", {{2476, 0, 95, -1}}, {}, {}},
      {"LVDS_CLK_INT", "RDPACKNTRIB", {{2476, 1, 95, -1}}, {}, {}},
      {"LVDS_CLK_INT", "RDPAX", {}, {unknown}, {}},
      {"DPA_LVDS_MUX", "RDPACKNTRI", {{2476, -1, 96, -1}}, {}, {}},
      {"DPA_LVDS_MUX", "RENCLKBUF1", {}, {}, {{96, true}}},
      {"DPA_LVDS_MUX", "RENCLKBUF2", {}, {range(1)}, {{96, true}}},
      {"DPA_LVDS_MUX", "RENCLKBUF", {}, {range(1)}, {{96, true}}},
  };
  for (const SPINE_CASE& c : cases) {
    SCOPED_TRACE(c.prefix + " " + c.name);
    // Rebuilt for each row, since one row's bits and default bits would otherwise count against
    // the next.
    build_all_clocks();
    // The second line is of a block that none of the phases takes, so the reader has to run
    // through all of them and stop there.
    EXPECT_TRUE(read(SPINE, cram(("DURNE_" + c.prefix).c_str(), 77, c.name) + cram("DURNE_RX_DES", 1, "X")));
    EXPECT_EQ(m_parser->get_prefix(), "DURNE_RX_DES");
    EXPECT_EQ(writes_of(77), c.writes);
    // Compares the number of writes as well as their places, so a value other than 77 cannot slip
    // into some group.
    EXPECT_EQ(all_written().size(), c.writes.size());  // nothing else, no -5 marker
    EXPECT_EQ(reports(CLOCKS_PATH), c.reports);
    EXPECT_EQ(default_bits(), c.defaults);
    EXPECT_TRUE(log().empty());
  }
}

TEST_F(DurneClocksPllTest, ClockSpinePhasesRunInOrderEachAsOneRun) {
  build_all_clocks();
  // A later phase's run, then an earlier phase's line: the earlier line is left waiting.
  EXPECT_TRUE(read(
      SPINE, cram("G_TB_CLKMUX", 1, "GENSELA") + cram("G_TB_CLKMUX", 2, "GENSELB") + cram("QCLKMUX", 3, "QENSELA")));
  // The phases are not tried again from the start: once the reader is past the QCLKMUX phase, such
  // a line stays for whoever reads next. The prefixes here lack "DURNE_" and the G_TB_CLKMUX lines
  // are still taken.
  EXPECT_EQ(m_parser->get_prefix(), "QCLKMUX");
  EXPECT_EQ(writes_of(2), (std::set<WRITE>{{2344, -1, 81, 0}}));
  EXPECT_TRUE(writes_of(3).empty());
  // Another block's line first: nothing read.
  build_all_clocks();
  EXPECT_TRUE(read(SPINE, cram("DURNE_RX_DES", 1, "X") + cram("QCLKMUX", 3, "QENSELA")));
  EXPECT_EQ(m_parser->get_prefix(), "DURNE_RX_DES");
  EXPECT_TRUE(all_written().empty());
  // One line of each phase in order, the section ending with the last: all taken, false.
  build_all_clocks();
  // One line for each of the 14 phases, in the order the reader runs them. Swapping two of these
  // rows would leave a line waiting, and the reader would not reach the end.
  const std::vector<std::pair<std::string, std::string>> lines = {
      {"QCLKMUX", "QENSELA"},           {"G_TB_CLKMUX", "GENSELA"},      {"G_LR_CLKMUX", "GENSELA"},
      {"GCLKMUX", "ENBOUTCTRL"},        {"CLKMUX_DELAY", "DSEL0"},       {"Q_PLLFB_CLKMUX", "SELQCKFB"},
      {"VG_PLLFB_CLKMUX", "SELGCKFB0"}, {"HG_PLLFB_CLKMUX", "SELGCKFB"}, {"REF_PLL_CLKMUX", "RFCKSL0"},
      {"CLKMUX_SWITCH_CLK", "RSEL0_B"}, {"PCLKMUX", "RTBCLK"},           {"TXRX_CLKIN", "RLVDSIE_1_0"},
      {"LVDS_CLK_INT", "RDPACLKMXT"},   {"DPA_LVDS_MUX", "RDPACKNTRI"},
  };
  std::string text;
  // Addresses 100 to 113, one for each line, so that a missing write below can be traced to its
  // phase by index.
  for (std::size_t i = 0; i < lines.size(); ++i)
    text += cram(("DURNE_" + lines[i].first).c_str(), 100 + static_cast<int>(i), lines[i].second);
  EXPECT_FALSE(read(SPINE, text, true));
  EXPECT_TRUE(report_texts().empty());
  // ENBOUTCTRL is left out because it is a known name that carries nothing; each of the other
  // lines must have set at least one bit.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].second != "ENBOUTCTRL") {
      EXPECT_FALSE(writes_of(100 + static_cast<int>(i)).empty()) << i;
    }
}

TEST_F(DurneClocksPllTest, ClockSpineWithoutGroupsOrDescriptionsWritesNothing) {
  // A die without the clock groups and descriptions: good names find nothing, add no default
  // bit and report nothing of their own.
  make_die({});
  EXPECT_FALSE(read(SPINE,
                    cram("QCLKMUX", 1, "QCLKDECIN1") + cram("PCLKMUX", 2, "RPI_CORE_IN") +
                        cram("TXRX_CLKIN", 3, "RLVDSIE_1_0") + cram("LVDS_CLK_INT", 4, "RENCLKBUFT0") +
                        cram("DPA_LVDS_MUX", 5, "RENCLKBUF0"),
                    true));
  EXPECT_TRUE(report_texts().empty());
  EXPECT_TRUE(m_die->get_default_groups().empty());
}

// ================================================================ PLL groups

TEST_F(DurneClocksPllTest, PllCensusDefaultsArchValuesAndLog) {
  build_pll();
  // Counted again from the log of a fresh build.
  make_die({44, 42});
  m_pll.build_pll_groups(m_die.get(), info(42), info(44));
  const std::vector<GROUP_ROW> groups = census(*m_die);
  // Both PLL blocks together; the log has exactly one line for each group, unlike the clock
  // builder's log.
  EXPECT_EQ(groups.size(), 280u);
  std::size_t lines = 0;
  for (char c : log()) lines += c == '\n';
  EXPECT_EQ(lines, 280u);
  EXPECT_EQ(default_settings().size(), 55u);
  unsigned arch_values = 0;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    auto* m = dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(m_die->get_arch_group(i));
    ASSERT_NE(m, nullptr);
    // All PLL groups are of one kind, which is why this test can use muxed() throughout.
    EXPECT_EQ(m->get_kind(), CALC);
    if (m->has_mux_arch_value(0)) {
      // An arch value is a separate entry that only some groups have. Where it exists it must be
      // false, and the total below catches one that is missing or added.
      ++arch_values;
      EXPECT_FALSE(m->get_mux_arch_value(0));
    }
  }
  EXPECT_EQ(arch_values, 46u);
  for (int bt : {42, 44}) {
    SCOPED_TRACE(bt);
    // Types 822, 2312 and 2314 exist once for each index, so index 0 is asked for; the other three
    // have the single index -1.
    for (int type : {788, 728, 822, 726, 2312, 2314})
      EXPECT_TRUE(muxed(type, type == 822 || type >= 2312 ? 0 : -1, bt)->has_mux_arch_value(0)) << type;
    // Usage mode: setting 5 differs by block type.
    EXPECT_EQ(mux_values(muxed(693, -1, bt)->get_aux_mux(0)),
              (std::vector<int>{31, 9, 9, 0, 0, bt == 42 ? 18 : -2, -2}));
    EXPECT_EQ(mux_values(muxed(839, -1, bt)->get_aux_mux(0)), (std::vector<int>{1, 1}));
    // The counter M select has one setting more than the counter C select below it: nine entries
    // against eight, the extra last one sharing code 1 with setting 6. An entry of -2 is a setting
    // without a code.
    EXPECT_EQ(mux_values(muxed(838, -1, bt)->get_aux_mux(0)), (std::vector<int>{2, 2, -2, -2, -2, 0, 1, -2, 1}));
    EXPECT_EQ(mux_values(muxed(710, 0, bt)->get_aux_mux(0)), (std::vector<int>{2, 2, -2, -2, -2, 0, 1, -2}));
    // Here the two bits give four codes for five settings; settings 1 and 3 share code 0.
    EXPECT_EQ(mux_values(muxed(711, 0, bt)->get_aux_mux(0)), (std::vector<int>{1, 0, 2, 0, 3}));
    EXPECT_EQ(mux_values(muxed(836, -1, bt)->get_aux_mux(0)), (std::vector<int>{0, 3}));
    EXPECT_EQ(mux_values(muxed(2313, 1, bt)->get_aux_mux(0)), (std::vector<int>{0, 2}));
    // The count maps: 257 settings, 256 coding as 0; the maps without zero have no code for 0.
    for (const auto& [type, index, zero] : {std::tuple<int, int, int>{712, 0, -2},
                                            {713, 0, 0},
                                            {717, 6, -2},
                                            {695, -1, 0},
                                            {696, -1, 0},
                                            {699, -1, -2},
                                            {702, -1, -2},
                                            {703, -1, 0}}) {
      SCOPED_TRACE(type);
      // Eight bits hold 256 codes, but a count may be 1 to 256. The count 256 is therefore stored
      // as 0, its value modulo 256, while 255 stays 255. Where a count of 0 must not be chosen,
      // entry 0 is -2; in the other maps it shares code 0 with 256.
      const std::vector<int> aux = mux_values(muxed(type, index, bt)->get_aux_mux(0));
      // An ASSERT, since the entries up to index 256 are read next.
      ASSERT_EQ(aux.size(), 257u);
      EXPECT_EQ(aux[0], zero);
      EXPECT_EQ(aux[1], 1);
      EXPECT_EQ(aux[255], 255);
      EXPECT_EQ(aux[256], 0);
      EXPECT_EQ(muxed(type, index, bt)->get_mux(0, 0)->get_size(), 8u);
    }
    // This width sets how the reader splits a select number: three bits for each select on block
    // 42 and four on block 44.
    EXPECT_EQ(muxed(2454, 0, bt)->get_mux(0, 0)->get_size(), bt == 42 ? 3u : 4u);
  }
  // Block-type-only groups.
  EXPECT_NE(muxed(2380, -1, 42), nullptr);
  EXPECT_EQ(muxed(2380, -1, 44), nullptr);
  EXPECT_NE(muxed(2407, -1, 42), nullptr);
  EXPECT_EQ(muxed(2407, -1, 44), nullptr);
  EXPECT_EQ(muxed(819, -1, 42), nullptr);
  EXPECT_NE(muxed(821, -1, 44), nullptr);
  EXPECT_EQ(muxed(711, 7, 42), nullptr);
  EXPECT_NE(muxed(711, 9, 44), nullptr);
  EXPECT_EQ(muxed(2454, 2, 42), nullptr);
  EXPECT_NE(muxed(2454, 5, 44), nullptr);
  // The defaults of build_pll_groups itself: external-clock inverts, selects (44 only) and
  // enable inverts.
  std::map<KEY, int> defaults;
  for (const auto& [k, s] : default_settings()) defaults[k] = s;
  EXPECT_EQ(defaults.count({2454, 0, 42}), 0u);
  EXPECT_EQ(defaults.at({2454, 5, 44}), 11);
  EXPECT_EQ(defaults.at({2313, 1, 42}), 0);
  EXPECT_EQ(defaults.at({2314, 5, 44}), 0);
  EXPECT_EQ(defaults.at({824, -1, 44}), 1);
  EXPECT_EQ(defaults.at({726, -1, 42}), 0);
  EXPECT_EQ(defaults.at({833, -1, 42}), 2);
  EXPECT_EQ(defaults.at({710, 6, 42}), 0);
  // The log: the input-clock selects with their index; the usage modes after every common group.
  const std::string text = log();
  EXPECT_NE(text.find("PLL_INPUT_CLOCK_SELECT 0\nPLL_INPUT_CLOCK_SELECT 1\nPLL_ENABLE_PLL\n"), std::string::npos);
  const std::size_t usage = text.find("PLL_USAGE_MODE\n");
  // The first usage-mode line must begin the sequence of two usage modes followed by the DPA
  // divider, so the usage modes of both blocks stand side by side in the log.
  EXPECT_EQ(text.find("PLL_USAGE_MODE\nPLL_USAGE_MODE\nPLL_DPA_DIVIDER\n"), usage);
  // The last N multiplier line has to end exactly where the first usage mode begins. This fails if
  // a common group of either block were built after the usage modes.
  EXPECT_EQ(text.rfind("PLL_N_MULT_FACTOR\n") + std::string("PLL_N_MULT_FACTOR\n").size(), usage);
}

TEST_F(DurneClocksPllTest, CommonPllGroupsByCounterCount) {
  struct CASE {
    unsigned counters;
    std::size_t groups, defaults;
    bool ten;
  };
  // Each counter adds six groups and one default: 72 + 7 x 6 = 114 groups and 8 + 7 = 15 defaults
  // for seven counters, 120 and 16 for eight. With ten, the defaults follow the rule, 8 + 10 = 18,
  // but the groups come to 131 and not 132, because that count has a partly different set, such as
  // 819 in place of 2410.
  for (const CASE& c :
       {CASE{7, 114, 15, false}, CASE{8, 120, 16, false}, CASE{0, 72, 8, false}, CASE{10, 131, 18, true}}) {
    SCOPED_TRACE(c.counters);
    make_die({42});
    // The count is passed in separately from the block type, so here block 42 is built with counts
    // that build_pll_groups() does not give it.
    m_pll.build_common_pll_groups(m_die.get(), info(42), block(42), c.counters);
    EXPECT_EQ(census(*m_die).size(), c.groups);
    EXPECT_EQ(default_settings().size(), c.defaults);
    EXPECT_EQ(muxed(819, -1, 42) != nullptr, c.ten);
    EXPECT_EQ(muxed(2410, -1, 42) != nullptr, !c.ten);
    // The delay chains of C0 to C6 whatever the count.
    EXPECT_NE(muxed(818, -1, 42), nullptr);
    // Counters are indexed from 0, so the index equal to the count is the first that must not
    // exist.
    EXPECT_EQ(muxed(712, static_cast<int>(c.counters), 42), nullptr);
    // With no counters there is no last one to look for, and the index would become -1, the one
    // used by groups without an index.
    if (c.counters > 0) {
      EXPECT_NE(muxed(710, static_cast<int>(c.counters) - 1, 42), nullptr);
    }
  }
}

// ================================================================ PLL reader

struct PLL_CASE {
  // Like SPINE_CASE, with the block type in place of the prefix: 42 stands for a DURNE_LR_FPLL
  // line and 44 for a DURNE_TB_GPLL line.
  int block_type;
  std::string name;
  std::set<WRITE> writes;
  std::vector<std::string> reports;
  std::vector<DEFAULT_BIT> defaults;
};

// Several of the reader's texts hold the bit name two times, separated by a comma; this builds
// such a text from its beginning.
std::string twice(const std::string& format_head, const std::string& name) { return format_head + name + ", " + name; }

TEST_F(DurneClocksPllTest, PllCommonRules) {
  const std::string lvds = "Unexpected RBA LVDS PLL Bit: ";
  // Counter names split by number: 0 to 7 are bits of the eight-bit count and 8 goes to a mode
  // group, so CR3HI5 is bit 5 of group 712 while CR3HI8 and CR3LO8 are bits 0 and 1 of group 711.
  // For PRST the upper part starts at 8, so CR3PRST9 is bit 1 of 718. CR_SEL_CLKIN has three bits
  // for each input clock: 4 is index 1, bit 1. CRDLY_LVDSOUT has five for each group: 7 is bit 2
  // of 2408, and 20 is the first number past the end.
  const std::vector<PLL_CASE> cases = {
      {42, "CR_PLLEN_CNTR_BLOCK", {{689, -1, 42, 0}}, {}, {}},
      {42, "CR_PLLEN_CNTR_BLOCK1", {}, {twice(lvds, "CR_PLLEN_CNTR_BLOCK1")}, {}},
      {44, "CR_SO_CLK_SWITCH0", {{780, -1, 44, 0}}, {}, {}},
      {44, "CR_SO_CLK_SWITCH1", {{788, -1, 44, 0}}, {}, {}},
      {44, "CR_SO_CLK_SWITCH2", {}, {}, {{44, true}}},
      {42, "CR_SO_CLK_SWITCH4", {{784, -1, 42, 1}}, {}, {}},
      {44, "CR_SO_CLK_SWITCH6", {}, {}, {}},
      {44, "CR_SO_CLK_SWITCH7", {{787, -1, 44, 0}}, {}, {}},
      {44, "CR_SO_CLK_SWITCH8", {}, {lvds + "CR_SO_CLK_SWITCH8"}, {}},
      {44, "CRDLY3_COUNTER_M", {{810, -1, 44, 3}}, {}, {}},
      {42, "CRDLY4_COUNTER_N", {{811, -1, 42, 4}}, {}, {}},
      {42, "CRDLY5_COUNTER_N", {}, {"(mux_index >= 0) && (mux_index <=4)"}, {}},
      {44, "CR3DLY2_COUNTER_CHI", {{815, -1, 44, 2}}, {}, {}},  // a delay name, not a counter one
      {44, "CR9DLY1_COUNTER_C", {{821, -1, 44, 1}}, {}, {}},
      // The chains of counters 7 to 9 are known bits that carry nothing on a left/right PLL,
      // as is a name that holds no chain's "CR<k>DLY".
      {42, "CR9DLY1_COUNTER_C", {}, {}, {}},
      {42, "CR8DLY3_COUNTER_C", {}, {}, {}},
      {42, "CR7DLY1_COUNTER_C", {}, {}, {}},
      {42, "CR6DLY1_COUNTER_C", {{818, -1, 42, 1}}, {}, {}},
      {42, "CR10DLY1_COUNTER_C", {}, {}, {}},  // not chain 1
      {42, "CR70DLY1_COUNTER_C", {}, {}, {}},  // not chain 7
      {44, "CR10DLY1_COUNTER_C", {}, {}, {}},
      {44, "CR11DLY1_COUNTER_C", {}, {}, {}},
      {44, "CR01DLY2_COUNTER_C", {}, {}, {}},               // no chain's row
      {44, "CRDLY_LVDSOUT7", {{2408, -1, 42, 2}}, {}, {}},  // always the left/right PLLs' delays
      {42, "CRDLY_LVDSOUT19", {{2410, -1, 42, 4}}, {}, {}},
      {42, "CRDLY_LVDSOUT20", {}, {lvds + "CRDLY_LVDSOUT20 "}, {}},
      {44, "CR3HI5_COUNTER_C", {{712, 3, 44, 5}}, {}, {}},
      {44, "CR3HI8_COUNTER_C", {{711, 3, 44, 0}}, {}, {}},
      {44, "CR3LO8_COUNTER_C", {{711, 3, 44, 1}}, {}, {}},
      {44, "CR3LO2_COUNTER_C", {{713, 3, 44, 2}}, {}, {}},
      {44, "CR3PRST9_COUNTER_C", {{718, 3, 44, 1}}, {}, {}},
      {44, "CR3PRST7_COUNTER_C", {{717, 3, 44, 7}}, {}, {}},
      {44, "CR3PRST11_COUNTER_C", {}, {"(mux_index >= 0) && (mux_index <= 7)"}, {}},
      {44, "CR3HI9_COUNTER_C", {}, {"(mux_index >= 0) && (mux_index <= 7)"}, {}},
      {42, "CR6SEL1_COUNTER_C", {{710, 6, 42, 1}}, {}, {}},
      {42, "CR6SEL2_COUNTER_C", {}, {"(mux_index >= 0) && (mux_index <= 1)"}, {}},
      {44, "CR9HI1_COUNTER_C", {{712, 9, 44, 1}}, {}, {}},
      // Passes the check, but the PLL has no counter 7 (10 on a top/bottom PLL).
      {42, "CR7HI1_COUNTER_C", {}, {"Unexpected RBA PLL Bit: CR7HI1_COUNTER_C"}, {}},
      {44, "CR10HI1_COUNTER_C", {}, {"Unexpected RBA PLL Bit: CR10HI1_COUNTER_C"}, {}},
      // The whole number names the counter: never counter 1, 6 or 7 of the first digit.
      {44,
       "CR11SEL0_COUNTER_C",
       {},
       {"(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_VERTICAL_COUNTER_BROMIX_MAX)"},
       {}},
      {44,
       "CR64HI1_COUNTER_C",
       {},
       {"(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_VERTICAL_COUNTER_BROMIX_MAX)"},
       {}},
      {42,
       "CR10HI1_COUNTER_C",
       {},
       {"(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_HORIZONTAL_COUNTER_BROMIX_MAX)"},
       {}},
      {42,
       "CR72LO1_COUNTER_C",
       {},
       {"(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_HORIZONTAL_COUNTER_BROMIX_MAX)"},
       {}},
      {42,
       "CR99999999999999999999PRST1_COUNTER_C",
       {},
       {"(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_HORIZONTAL_COUNTER_BROMIX_MAX)"},
       {}},
      {42,
       "CR8HI1_COUNTER_C",
       {},
       {"(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_HORIZONTAL_COUNTER_BROMIX_MAX)"},
       {}},
      {42, "AB3HI1_COUNTER_C", {}, {"Unexpected RBA PLL Bit: AB3HI1_COUNTER_C"}, {}},
      {44,
       "CRXHI1_COUNTER_C",
       {},
       {"Unexpected RBA PLL Bit: CRXHI1_COUNTER_C",
        "(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_VERTICAL_COUNTER_BROMIX_MAX)"},
       {}},
      {44, "CR3XX1_COUNTER_C", {}, {"Unexpected RBA PLL Bit: CR3XX1_COUNTER_C, CR3XX1_COUNTER_C"}, {}},
      {42, "CRRHI8_COUNTER_M", {{697, -1, 42, 0}}, {}, {}},
      {42, "CRRLO3_COUNTER_M", {{696, -1, 42, 3}}, {}, {}},
      {42, "CRPRST10_COUNTER_M", {{701, -1, 42, 2}}, {}, {}},
      {42, "CRPRST7_COUNTER_M", {{699, -1, 42, 7}}, {}, {}},
      {42, "CRSEL1_COUNTER_M", {{838, -1, 42, 1}}, {}, {}},
      {42, "CRSEL2_COUNTER_M", {}, {"(mux_index >= 0) && (mux_index <=1)"}, {}},
      {42, "CRXX1_COUNTER_M", {}, {"Unexpected RBA"}, {}},
      {44, "CRRLO8_COUNTER_N", {{704, -1, 44, 1}}, {}, {}},
      {44, "CRRHI9_COUNTER_N", {}, {"(mux_index >= 0) && (mux_index <=7)"}, {}},
      {44, "CRSEL0_COUNTER_N", {}, {"Unexpected RBA"}, {}},
      {42, "CR_LFR4", {{769, -1, 42, 4}}, {}, {}},
      {42, "CR_LFC2", {}, {"(mux_index >= 0) && (mux_index <= 1)"}, {}},
      {42, "CR_CP2", {{768, -1, 42, 2}}, {}, {}},
      {42, "CR_CP5", {}, {}, {}},
      {42, "CR_CP9", {}, {"(mux_index >= 3) && (mux_index <= 8)"}, {}},
      {44, "CR_CM1", {{830, -1, 44, 1}}, {}, {}},
      {44, "CR_LFD4", {{828, -1, 44, 0}}, {}, {}},
      {44, "CR_LFD1", {{829, -1, 44, 1}}, {}, {}},
      {44, "CR_LFD3", {}, {}, {}},
      {44, "CR_LFD6", {}, {"(mux_index >= 0) && (mux_index <=5)"}, {}},
      {42, "CR_VR5", {{833, -1, 42, 3}}, {}, {}},
      {42, "CR_VR1", {{832, -1, 42, 1}}, {}, {}},
      {42, "CR_VR6", {}, {}, {}},
      {42, "CR_T0_PLL_CORE", {{831, -1, 42, 0}}, {}, {}},
      {42, "CR_T1_PLL_CORE", {}, {}, {}},
      {44, "CR_PFDEN_CNTR_BLOCK", {{834, -1, 44, 0}}, {}, {}},
      {44, "CSRLCKTEST_LOCK_FILTER", {{835, -1, 44, 0}}, {}, {}},
      {44, "CSRLCKTEST1", {}, {"Unexpected RBA GPLL Bit: CSRLCKTEST1, CSRLCKTEST1"}, {}},  // not the lock filter
      {44, "CSRLCK11", {{841, -1, 44, 11}}, {}, {}},
      {44, "CSRUNLCK2", {{840, -1, 44, 2}}, {}, {}},
      {44, "CR_BIT1", {{836, -1, 44, 1}}, {}, {}},
      {44, "CR_TCLK0_TEST_MUX", {{839, -1, 44, 0}}, {}, {}},
      {44, "CR_TCLK1_TEST_MUX", {}, {}, {}},
      {42, "CR_ENVCOP0", {{771, -1, 42, 8}}, {}, {}},
      {42, "CR_ENVCOP7", {{771, -1, 42, 15}}, {}, {}},
      {42, "CRENABLE0", {{771, -1, 42, 0}}, {}, {}},
      {42, "CRENABLE8", {}, {"(mux_index >= 0) && (mux_index <= 7)"}, {}},  // not onto "CR_ENVCOP0"
      {42, "CR_LOCK3", {{827, -1, 42, 3}}, {}, {}},
      {42, "CRBYPASS_VCO_DIV", {{728, -1, 42, 0}}, {}, {}},
      {42, "CRDLY_FBCLK_DELAY2", {{686, -1, 42, 2}}, {}, {}},
      {42, "CRDLY_REFCLK_DELAY1", {{684, -1, 42, 1}}, {}, {}},
      {42, "CRDLY_REFCLK_DELAY3", {}, {"mux_bit < mux->get_size()"}, {}},
      {44, "CR_SEL_FBCLK_MUX1", {{693, -1, 44, 1}}, {}, {}},
      {44, "CR_SEL_FBCLK_MUX2", {}, {"(mux_index >= 0) && (mux_index <= 1)"}, {}},  // not onto bit 2
      {44, "CR_FB_TEST_MUX", {{693, -1, 44, 2}}, {}, {}},
      {44, "CR_SEL_REFCLK_MUX1", {{693, -1, 44, 4}}, {}, {}},
      {44, "CR_SEL_REFCLK_MUX2", {}, {"(mux_index >= 0) && (mux_index <= 1)"}, {}},
      {42, "CR_SEL_CLKIN2", {{685, 0, 42, 2}}, {}, {}},
      {42, "CR_SEL_CLKIN4", {{685, 1, 42, 1}}, {}, {}},
      {42, "CR_SEL_CLKIN6", {}, {"Ouch!"}, {}},
      {42, "CR_PFDPW1", {}, {}, {}},
  };
  for (const PLL_CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.block_type) + " " + c.name);
    // Groups, defaults and bits start fresh for each row; the reports and log of the build are
    // cleared there too, so only the reader's remain.
    build_pll();
    const char* prefix = c.block_type == 42 ? "DURNE_LR_FPLL" : "DURNE_TB_GPLL";
    EXPECT_TRUE(read(PLL, cram(prefix, 77, c.name) + cram("DURNE_OTHER", 1, "X")));
    // Even a name that is reported uses up its line: the reader must have reached the foreign line
    // behind it.
    EXPECT_EQ(m_parser->get_prefix(), "DURNE_OTHER");
    EXPECT_EQ(writes_of(77), c.writes);
    // Catches a write with any other value or into any other group. The rows on numbers just past
    // a range depend on it, as an unchecked number could land in a neighbouring bit field.
    EXPECT_EQ(all_written().size(), c.writes.size());
    EXPECT_EQ(reports(PLL_PATH), c.reports);
    EXPECT_EQ(default_bits(), c.defaults);
  }
}

TEST_F(DurneClocksPllTest, PllBlockSpecificRules) {
  const std::string lvds = "Unexpected RBA LVDS PLL Bit: ";
  const std::string gpll = "Unexpected RBA GPLL Bit: ";
  // The same name can mean different bits on the two blocks: CR_IN0 is index 2 of group 822 on
  // block 42 but index 3 on block 44. External-clock numbers divide by the width of the select: on
  // 42, 5 is 1 x 3 + 2, so select 1, bit 2; on 44, 23 is 5 x 4 + 3, so select 5, bit 3. The DLL
  // selects set a bit and add a default bit besides, which is true except for bit 2 on block 44.
  const std::vector<PLL_CASE> cases = {
      {42, "CR_IN0", {{822, 2, 42, 0}}, {}, {}},
      {42, "CR_IN7", {{822, 3, 42, 0}}, {}, {}},
      {42, "CR_IN8", {}, {}, {}},
      {42, "CR_IN14", {{2314, 1, 42, 0}}, {}, {}},
      {42, "CR_IN15", {{2314, 0, 42, 0}}, {}, {}},
      {42, "CR_IN17", {{2312, 1, 42, 0}}, {}, {}},
      {42, "CR_IN21", {{2313, 1, 42, 1}}, {}, {}},
      {42, "CR_IN39", {{2376, 8, 42, 1}}, {}, {}},
      {42, "CR_IN40", {}, {twice(lvds, "CR_IN40")}, {}},
      {44, "CR_IN0", {{822, 3, 44, 0}}, {}, {}},
      {44, "CR_IN7", {}, {}, {}},
      {44, "CR_IN8", {}, {}, {}},
      {44, "CR_IN13", {{726, -1, 44, 0}}, {}, {}},
      {44, "CR_IN16", {{822, 0, 44, 0}}, {}, {}},
      {44, "CR_IN20", {{2314, 5, 44, 0}}, {}, {}},
      {44, "CR_IN26", {{2312, 5, 44, 0}}, {}, {}},
      {44, "CR_IN38", {{2313, 5, 44, 1}}, {}, {}},
      {44, "CR_IN56", {{2376, 8, 44, 1}}, {}, {}},
      {44, "CR_IN57", {}, {twice(lvds, "CR_IN57")}, {}},
      {42, "CRDPA_EN1", {{2380, -1, 42, 1}}, {}, {}},
      {44, "CRDPA_EN1", {}, {twice(gpll, "CRDPA_EN1")}, {}},
      {42, "CR_SEL_EXTCLKOUT5", {{2454, 1, 42, 2}}, {}, {}},
      // No third select on these PLLs: the range admits it, the line names no bit.
      {42, "CR_SEL_EXTCLKOUT6", {}, {twice(lvds, "CR_SEL_EXTCLKOUT6")}, {}},
      {42, "CR_SEL_EXTCLKOUT23", {}, {twice(lvds, "CR_SEL_EXTCLKOUT23")}, {}},
      {42, "CR_SEL_EXTCLKOUT24", {}, {"(mux_index >= 0) && (mux_index <= 23)"}, {}},
      {44, "CR_SEL_EXTCLKMUX23", {{2454, 5, 44, 3}}, {}, {}},
      {44, "CR_SEL_EXTCLKMUX24", {}, {"(mux_index >= 0) && (mux_index <= 23)"}, {}},
      {42, "CR_DSEL_DLLMUX2", {{877, -1, 42, 2}}, {}, {{42, true}}},
      {42, "CR_DSEL_DLLMUX3", {{877, -1, 42, 3}}, {}, {{42, true}}},
      {42, "CR_DSEL_DLLMUX4", {}, {twice(lvds, "CR_DSEL_DLLMUX4")}, {}},
      {44, "CR_SEL_DLLMUX2", {{877, -1, 44, 2}}, {}, {{44, false}}},
      {44, "CR_SEL_DLLMUX3", {{877, -1, 44, 3}}, {}, {{44, true}}},
      {44, "CR_SEL_DLLMUX0", {{877, -1, 44, 0}}, {}, {{44, true}}},
      {44, "CR_SEL_DLLMUX4", {}, {twice(lvds, "CR_SEL_DLLMUX4")}, {}},
      {44, "CR_DSEL_DLLMUX1", {}, {twice(gpll, "CR_DSEL_DLLMUX1")}, {}},
      {42, "CR_SEL_DLLMUX1", {}, {twice(lvds, "CR_SEL_DLLMUX1")}, {}},
      {42, "DUMMY3", {}, {}, {}},
      {44, "DUMMY3", {}, {}, {}},
      {44, "CR_TCLK_PNR", {}, {}, {}},
      {42, "CR_TCLK_PNR", {}, {twice(lvds, "CR_TCLK_PNR")}, {}},
  };
  for (const PLL_CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.block_type) + " " + c.name);
    build_pll();
    const char* prefix = c.block_type == 42 ? "DURNE_LR_FPLL" : "DURNE_TB_GPLL";
    EXPECT_TRUE(read(PLL, cram(prefix, 77, c.name) + cram("DURNE_OTHER", 1, "X")));
    EXPECT_EQ(writes_of(77), c.writes);
    EXPECT_EQ(all_written().size(), c.writes.size());
    EXPECT_EQ(reports(PLL_PATH), c.reports);
    // Checked for the rows without default bits too, where the list must stay empty.
    EXPECT_EQ(default_bits(), c.defaults);
  }
}

// A counter of two digits is its own: the lines after a counter's line leave that counter's
// bits as they are, whether their counter is one the PLL lacks or one past the bound.
TEST_F(DurneClocksPllTest, TwoDigitCountersLeaveTheCounterOfTheirFirstDigitAlone) {
  build_pll();
  // The lines with addresses 5 and 8 are the good ones. Each is followed by counters that begin
  // with the same digit or do not exist on that PLL; reading only the first digit of 11, 10 or 64
  // would overwrite the bit just set.
  EXPECT_TRUE(read(PLL, cram("DURNE_TB_GPLL", 5, "CR1SEL0_COUNTER_C") + cram("DURNE_TB_GPLL", 6, "CR11SEL0_COUNTER_C") +
                            cram("DURNE_TB_GPLL", 7, "CR10SEL0_COUNTER_C") +
                            cram("DURNE_LR_FPLL", 8, "CR6HI2_COUNTER_C") +
                            cram("DURNE_LR_FPLL", 9, "CR64HI2_COUNTER_C") +
                            cram("DURNE_LR_FPLL", 10, "CR7HI2_COUNTER_C") + cram("DURNE_OTHER", 1, "X")));
  EXPECT_EQ(writes_of(5), (std::set<WRITE>{{710, 1, 44, 0}}));
  EXPECT_EQ(writes_of(8), (std::set<WRITE>{{712, 6, 42, 2}}));
  // Only the two good addresses may be found in the whole die; 6, 7, 9 and 10 must appear nowhere.
  EXPECT_EQ(all_written(), (std::multiset<int>{5, 8}));
  // The two kinds of refusal alternate: 11 and 64 fail the bound check, while 10 and 7 pass it and
  // are then refused because the PLL has no such counter.
  EXPECT_EQ(reports(PLL_PATH),
            (std::vector<std::string>{
                "(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_VERTICAL_COUNTER_BROMIX_MAX)",
                "Unexpected RBA PLL Bit: CR10SEL0_COUNTER_C",
                "(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_HORIZONTAL_COUNTER_BROMIX_MAX)",
                "Unexpected RBA PLL Bit: CR7HI2_COUNTER_C",
            }));
}

TEST_F(DurneClocksPllTest, UnknownPllNamesAreLoggedThenReported) {
  build_pll();
  // Two unknown names on two blocks: the second is reported as well, so the first did not stop the
  // reader, and false comes from the end of the section.
  EXPECT_FALSE(read(PLL, cram("DURNE_LR_FPLL", 1, "CR_WHAT1") + cram("DURNE_TB_GPLL", 2, "CR_WHAT2"), true));
  // The log line repeats the text of the report behind a label that depends on the block,
  // SW_P_CFF_H for 42 and SW_P_CFF_V for 44.
  EXPECT_EQ(log(),
            "SW_P_CFF_H: Unexpected RBA LVDS PLL Bit: CR_WHAT1, CR_WHAT1\n"
            "SW_P_CFF_V: Unexpected RBA GPLL Bit: CR_WHAT2, CR_WHAT2\n");
  EXPECT_EQ(reports(PLL_PATH), (std::vector<std::string>{"Unexpected RBA LVDS PLL Bit: CR_WHAT1, CR_WHAT1",
                                                         "Unexpected RBA GPLL Bit: CR_WHAT2, CR_WHAT2"}));
}

TEST_F(DurneClocksPllTest, PllBlockTypeFromThePrefixAndTheChainContract) {
  struct CASE {
    std::string prefix;
    int block_type;  // 0: not a PLL line
  };
  // The block name is searched for inside the prefix, so text before or after it does no harm.
  // When both names occur, the result must be block 44.
  const CASE cases[] = {
      {"DURNE_LR_FPLL", 42}, {"X_DURNE_LR_FPLL_7", 42},
      {"DURNE_TB_GPLL", 44}, {"DURNE_LR_FPLL_DURNE_TB_GPLL", 44},  // the top/bottom name wins
      {"DURNE_LR_PLL", 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.prefix);
    build_pll();
    const bool taken = c.block_type != 0;
    // The one line is also the last. If it is taken, the section is over and the answer is false;
    // if not, the parser still stands on it and the answer is true.
    EXPECT_EQ(read(PLL, cram(c.prefix.c_str(), 77, "CR_PLLEN_CNTR_BLOCK"), true), !taken);
    const std::set<WRITE> expected = taken ? std::set<WRITE>{{689, -1, c.block_type, 0}} : std::set<WRITE>{};
    EXPECT_EQ(writes_of(77), expected);
  }
  // Interleaved lines of both blocks are one run.
  build_pll();
  EXPECT_TRUE(read(PLL, cram("DURNE_LR_FPLL", 1, "CR_LFR0") + cram("DURNE_TB_GPLL", 2, "CR_LFR0") +
                            cram("DURNE_LR_FPLL", 3, "CR_LFR1") + cram("DURNE_IO", 4, "X")));
  // Unlike the clock-spine reader with its fixed phases, this one picks the block anew for each
  // line, so changing between 42 and 44 does not end the run.
  EXPECT_EQ(m_parser->get_prefix(), "DURNE_IO");
  EXPECT_EQ(writes_of(1), (std::set<WRITE>{{769, -1, 42, 0}}));
  EXPECT_EQ(writes_of(2), (std::set<WRITE>{{769, -1, 44, 0}}));
  EXPECT_EQ(writes_of(3), (std::set<WRITE>{{769, -1, 42, 1}}));
}

TEST_F(DurneClocksPllTest, PllLinesWithoutGroupsOrDescriptionsWriteNothing) {
  // On a full die the first two lines add default bits to block 42, and a counter the PLL lacks is
  // reported. Without any groups or descriptions neither happens: the lines are just used up.
  make_die({});
  EXPECT_FALSE(read(PLL,
                    cram("DURNE_LR_FPLL", 1, "CR_SO_CLK_SWITCH2") + cram("DURNE_LR_FPLL", 2, "CR_DSEL_DLLMUX1") +
                        cram("DURNE_TB_GPLL", 3, "CR3HI1_COUNTER_C") + cram("DURNE_TB_GPLL", 4, "CR_IN20"),
                    true));
  EXPECT_TRUE(report_texts().empty());
  EXPECT_TRUE(m_die->get_default_groups().empty());
}

// ================================================================ the host's last number

TEST(DurneLastIndexTest, LastDigitRunOfAName) {
  // The last run of digits counts, wherever it stands. A run too large for an int gives INT_MAX
  // and does not wrap, and such a run earlier in the name does not disturb the last one, as the
  // final row shows. A name without digits gives 0, the same as one whose number is 0.
  const std::pair<const char*, int> cases[] = {
      {"CR3HI5_COUNTER_C", 5},
      {"LE3_OUT12", 12},
      {"A12B", 12},
      {"CR_PLLEN_CNTR_BLOCK", 0},
      {"", 0},
      {"7", 7},
      {"X0Y", 0},
      {"CR_IN99999999999", INT_MAX},
      {"A1B99999999999C2", 2},
  };
  for (const auto& [name, value] : cases) {
    EXPECT_EQ(fabgen_get_last_index_from_string(name), value) << name;
    // The overload for string_view has to agree with the one for C strings on every row.
    EXPECT_EQ(fabgen_get_last_index_from_string(std::string_view(name)), value) << name;
  }
  // The cast selects the C-string overload, the only one that can be asked about null; it must
  // answer 0.
  EXPECT_EQ(fabgen_get_last_index_from_string(static_cast<const char*>(nullptr)), 0);
}

// ================================================================ the example

TEST_F(DurneClocksPllTest, TheExampleSetsEveryClockAndPllBitOnce) {
  std::string error;
  // ASSERT, because the builder below takes its data from the loaded device.
  ASSERT_TRUE(fabgen_load_device_file(EXAMPLE_DEVICE, m_device, error)) << error;
  FABGEN3_DURNE_UNIFIED_BUILDER builder(&m_device.basic_info, &m_device.die_info, &m_device.pad_info, m_device.dirt);
  // build_asmdb() hands over a raw pointer, which the fixture's die pointer takes into its
  // ownership.
  m_die.reset(builder.build_asmdb(&m_device.basic_info));
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(EXAMPLE_RBA));
  // Cleared after building, so the next check concerns the reading of the example alone.
  MSG_INTERNAL_ERROR::clear_reports();
  builder.read_rba(file, m_die.get());
  EXPECT_TRUE(report_texts().empty());

  // Clock blocks: lines from 30000; level shifters from 31000; PLLs from 32000 (42) and 33000 (44).
  const std::set<int> clock_blocks = {76, 81, 82, 90, 88, 89, 91, 92, 79, 77, 246, 247, 95, 96, 97};
  // Collects the addresses of both PLL blocks; a multiset, so that an address used in two places
  // can be seen.
  std::multiset<int> pll_addresses;
  unsigned clock_groups = 0, prog_inv_groups = 0, pll_groups = 0;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
    const int bt = static_cast<int>(g->get_block_type());
    int low = 0, high = 0;
    if (clock_blocks.count(bt) != 0) {
      // Upper limits are exclusive here and in the branches below. The example gives each family
      // its own range of addresses, so a value outside it shows that a line reached the wrong
      // family.
      low = 30000, high = 31000, ++clock_groups;
    } else if (bt >= 243 && bt <= 245) {
      low = 31000, high = 31040, ++prog_inv_groups;
    } else if (bt == 42 || bt == 44) {
      low = bt == 42 ? 32000 : 33000, high = low + 1000, ++pll_groups;
    } else {
      // Groups of other blocks in the full die are not this test's concern.
      continue;
    }
    SCOPED_TRACE(std::to_string(static_cast<int>(g->get_type())) + "/" + std::to_string(g->get_index()) + "/" +
                 std::to_string(bt));
    std::vector<int> bits;
    // A DUMB group has no mux to cast to, so its single bit is taken directly.
    if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb())
      bits.push_back(d->get_bit_value(0));
    else
      bits = mux_values(dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(g)->get_mux(0, 0));
    for (int v : bits) {
      // This also finds a bit that no line has set: it still holds -1, which is below each of the
      // lower limits.
      EXPECT_GE(v, low);
      EXPECT_LT(v, high);
      // Only PLL addresses are collected for the uniqueness check, because clock and level-shifter
      // lines may set bits in several blocks at once.
      if (bt == 42 || bt == 44) pll_addresses.insert(v);
    }
  }
  // 22 groups from the clock builder and 138 from the LVDS connect builder, the sizes that the
  // census tests find.
  EXPECT_EQ(clock_groups, 22u + 138u);
  EXPECT_EQ(prog_inv_groups, 62u);
  EXPECT_EQ(pll_groups, 280u);
  // Each PLL line sets one bit.
  for (int a : pll_addresses) EXPECT_EQ(pll_addresses.count(a), 1u) << a;
  // Default bits below 30000 come from lines of other blocks and are left out. Within a block the
  // flags keep the order in which they were added, which the comparison relies on.
  std::map<int, std::vector<bool>> default_flags;
  for (const ASMDB_DEFAULT_GROUP* g : m_die->get_default_groups())
    if (auto* b = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(g))
      if (b->get_address() >= 30000)
        default_flags[static_cast<int>(b->get_block_info()->get_block_type())].push_back(b->get_value());
  // Block 95 has four RENCLKBUFT and four RENCLKBUFB bits, and block 96 has two RENCLKBUF bits.
  // Each PLL block has one bit for CR_SO_CLK_SWITCH2 and four for its DLL selects; the single
  // false on block 44 is that of CR_SEL_DLLMUX2.
  EXPECT_EQ(default_flags, (std::map<int, std::vector<bool>>{{95, std::vector<bool>(8, true)},
                                                             {96, {true, true}},
                                                             {42, std::vector<bool>(5, true)},
                                                             {44, {true, true, true, false, true}}}));
}

}  // namespace
