// The BROMIX MAC (DSP) block builder: its row tables, its 345 arch groups with their code
// maps and defaults for each family that builds them, its "$CRAM" reader on small RBA
// texts, its two finders, and a small BROMIX die read end to end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "fabgen3_bromix.h"
#include "fabgen3_bromix_mac.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// The block type under which the builder files the MAC groups. The lookups below pass it together
// with type and index, so a test that builds with one value and searches with another would find
// nothing.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE MAC_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(40);
constexpr DEV_ELEMENT_ENUM ROW_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(282);
constexpr DEV_ELEMENT_ENUM MAC_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(262);
const char* const MAC_PATH = "db/fabgen3/fabgen3_bromix_mac";
// The text reported when an input has too few or too many holes. With the 20 lines of most reader
// tests the bounds are 6 and 14; with 56 lines they are 24 and 32. Reader tests touch a handful of
// lines, so this report is expected there and is filtered out by reports().
const char* const COUNT_REPORT = "(count >= (NUM_PIA_LINES_PER_MAC / 2)-4) && (count <= (NUM_PIA_LINES_PER_MAC / 2)+4)";
const char* const BANNERS = "SW_D_LEIM_1\nSW_D_LEIM_2\nSW_D_ROWSLCT\nSW_D_CLKMUX\n";
// The number of two-stage inputs: 72 data inputs and 34 control inputs. Each gets its own hole
// check at the end of a read, so an empty section gives this many reports. The value must follow
// the "P" rows of kinds().
constexpr int NUM_INPUT_GROUPS = 106;

using V = std::vector<int>;
using S = std::vector<std::string>;

class BromixMacTest : public BUILDER_TEST<FABGEN3_BROMIX_MAC_BUILDER> {
 protected:
  // The element type is registered before its instance is added. An ASSERT in a helper that
  // returns void leaves only the helper, so a failed add marks the test as failed but the calling
  // test goes on.
  void add_instance(DEV_ELEMENT_ENUM element, unsigned gid, int x, int y, int z) {
    m_device.basic_info.add_element(element);
    ASSERT_TRUE(m_device.die_info.add_instance(element, DEV_STANDIN_DIE_INFO::INSTANCE{gid, x, y, z, {}, {}}));
  }
  // A MAC at (x, y) and its eight row elements: rows 0 and 1 two above it, rows 2 and 3 at
  // its own place, each row an element pair at z 2 and 3 (row 0 and 2) or 4 and 5.
  void add_mac_with_rows(unsigned mac_gid, int x, int y) {
    add_instance(MAC_ELEMENT, mac_gid, x, y, 0);
    // The row elements are numbered from ten times the MAC's id, so MAC 1 gets rows 10 to 17 and
    // the ids stay apart from the MAC's own.
    unsigned gid = 10 * mac_gid;
    // The upper place is added first because the order of the instances gives the absolute rows:
    // the first two elements are row 0, the next two row 1, and so on. Swapping y + 2 and y would
    // swap rows 0 and 1 with rows 2 and 3 in the tables.
    for (int row_y : {y + 2, y})
      for (int z = 2; z <= 5; ++z) add_instance(ROW_ELEMENT, gid++, x, row_y, z);
  }
  // A die with the MAC block description, built with `lines` LAB lines per MAC.
  void build(unsigned lines) {
    // The line count has to be set before the build, since the mux widths and the size of the
    // per-line code maps are derived from it. The first-stage width W comes out as (lines + 4) / 6
    // rounded down: 56 gives 10, 20 gives 4.
    fabgen_set_num_associated_lablines("MAC", lines);
    // Replaces the die of an earlier call, so a test may call build repeatedly and start from
    // untouched muxes each time. Group pointers taken from the previous die must be fetched again
    // afterwards.
    m_die.reset(MEM_NEW("TEST", "tests/bromix_mac_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    m_block_info = MEM_NEW("TEST", "tests/bromix_mac_test", ASMDB_BLOCK_INFO, MAC_BLOCK, 4u);
    // The block description is added to the die before the groups are built, and the fixture keeps
    // the plain pointer to compare with what the groups and default bits refer to.
    m_die->add_block_info(m_block_info);
    m_builder.build_mac_groups(m_die.get(), m_block_info);
  }
  // Reads "$CRAM", the lines, then "$CFF"; answers the reader's result.
  bool read(const std::string& lines) {
    // File and parser live in the fixture, not in this function, so that a test can still ask the
    // parser which line it stopped at after the read.
    m_file = rba_text("$CRAM\n" + lines + "$CFF\n");
    m_parser = parser_at_first_line(*m_file, &m_device.basic_info, &m_device.die_info);
    // The result tells whether a line is left for the next reader in the chain: true when the
    // reader stopped at a line that is not its own, false when it reached "$CFF" or the end of the
    // file.
    return m_builder.read_rba_cram_mac(*m_file, m_parser.get(), m_die.get());
  }

  ASMDB_ARCH_GROUP_CALC* group(int type, int index) {
    // The index is passed on as it is, including -1 for the one kind that has a single group
    // without an index (type 2200).
    return fabgen_find_arch_group_calc(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, MAC_BLOCK);
  }
  V mux(int type, int index, unsigned slot, unsigned row = 0) {
    // The arguments are swapped here: callers name the slot first because the row is mostly 0,
    // while get_mux takes the row first. Slot 0 is the first stage, slot 1 the second stage of a
    // two-stage input.
    return mux_values(group(type, index)->get_mux(row, slot));
  }
  // For a two-stage input this map has one entry per LAB line and holds the first-stage setting
  // that reaches the line. An entry is -1 after the build and becomes -2, a hole, if a read leaves
  // it unreached.
  V aux(int type, int index) { return mux_values(group(type, index)->get_aux_mux(0)); }
  // The companion of the aux map: for the same line it holds the node, 0 to 2, on which the second
  // stage must pick the line up. Both maps have to be read together to route a line.
  V selection(int type, int index) { return mux_values(group(type, index)->get_selection_mux(0)); }
  // Every group's every mux entry that holds a value, as (type, index, row, slot, setting, value).
  std::vector<std::tuple<int, int, unsigned, unsigned, unsigned, int>> written_bits() {
    // The entries come out in the order of the groups, then row, slot and setting. Tests compare
    // the whole vector, so a bit written to a wrong place shows up as an extra entry and not only
    // as one lacking from the right place.
    std::vector<std::tuple<int, int, unsigned, unsigned, unsigned, int>> out;
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_CALC* calc = m_die->get_arch_group(g)->cast_to_calc();
      // The build-time code maps are aux muxes, not bits.
      for (unsigned row = 0; row < calc->get_num_instances(); ++row)
        for (unsigned slot = 0; slot < calc->get_num_mux_slots(); ++slot) {
          // A written entry holds the address of its configuration bit and an unwritten one holds
          // -1, which is why -1 is the value skipped below.
          const V values = mux_values(calc->get_mux(row, slot));
          for (unsigned s = 0; s < values.size(); ++s)
            if (values[s] != -1) out.emplace_back(calc->get_type(), calc->get_index(), row, slot, s, values[s]);
        }
    }
    return out;
  }
  // Report texts, leaving out the hole-count reports of the groups a test does not fill.
  static S reports() { return report_texts_except({COUNT_REPORT}); }

  // Set by build and left null in a test that makes its own die without a block description.
  ASMDB_BLOCK_INFO* m_block_info = nullptr;
};

// ================================================================ build phase

// The 73 kinds in order. `layout`: "P" two-stage input (w: first-stage width, 0 for
// "by LEIM ID"), "E" encoded of w bits, "S" simple of w, "M" mapped encoded of w bits over
// `aux` codes.
struct KIND {
  const char* name;
  int type;
  // Groups of one kind are numbered from 0 to groups - 1 and stand next to each other in the die.
  int groups;
  // Says whether the builder's log line for a group ends in a number. That number restarts after
  // 17, so data input 18 logs a 0 again.
  bool log_counter;
  char layout;
  int w;  // -1: the narrow width W - 2, 0: by LEIM ID, -2: the wide width W
  // The number of codes in the map of an "M" kind; the other layouts leave it at 0 and the test
  // does not look at it for them.
  int aux;
  // True for a kind whose groups have four instances, one per local row, and refer to the two row
  // tables. The others have one instance, and the row is instead worked into the group index where
  // it matters.
  bool rows;
  // True if setting 1 of each group of the kind is entered as a default. The rows marked this way
  // add up to 72 + 4 + 4 + 4 + 2 + 2 + 2 + 1 = 91 groups.
  bool default_1;
};
// Marks that stand in the width column in place of a number. They are zero or negative so that
// they cannot be taken for a real bit count, which is 1 to 4 in this table.
constexpr int WIDE = -2, NARROW = -1, BY_LEIM = 0;

// The order of the rows is part of what is tested: the build test walks the die's groups and this
// table side by side, so a kind inserted in the builder needs its row at the same place here. The
// group counts add up to 345.
const std::vector<KIND>& kinds() {
  static const std::vector<KIND> k = {
      {"MAC_ROW_DATA_INPUT", 2139, 72, true, 'P', BY_LEIM, 0, true, false},
      {"MAC_PIA_TO_SIGN", 2034, 4, true, 'P', WIDE, 0, false, false},
      {"MAC_PIA_TO_CLR", 2033, 4, true, 'P', WIDE, 0, false, false},
      {"MAC_PIA_TO_ZERO_ACC", 2035, 2, true, 'P', NARROW, 0, false, false},
      {"MAC_PIA_TO_LOOPZERO", 2046, 2, true, 'P', WIDE, 0, false, false},
      {"MAC_PIA_TO_ZERO_CHAINOUT", 2045, 2, true, 'P', WIDE, 0, false, false},
      {"MAC_PIA_TO_ROUNDAC", 2039, 4, true, 'P', WIDE, 0, false, false},
      {"MAC_PIA_TO_SATAC", 2041, 4, true, 'P', WIDE, 0, false, false},
      {"MAC_PIA_TO_SHFTR", 2044, 2, true, 'P', WIDE, 0, false, false},
      {"MAC_PIA_TO_ROTATE", 2043, 2, true, 'P', WIDE, 0, false, false},
      {"MAC_PIA_TO_CLK", 2032, 4, true, 'P', WIDE, 0, false, false},
      {"MAC_PIA_TO_CE", 2031, 4, true, 'P', NARROW, 0, false, false},
      {"MAC_ENCODED_USAGE_MODE", 2136, 2, false, 'M', 3, 19, false, false},
      {"MAC_ROW_DATA_INVERT", 2140, 72, true, 'E', 1, 0, true, true},
      {"MAC_IREG_SIGN", 2071, 4, true, 'E', 1, 0, false, false},
      {"MAC_IREG_ZERO_ACC", 2072, 2, true, 'E', 1, 0, false, false},
      {"MAC_IREG_LOOPZERO", 2073, 2, true, 'E', 1, 0, false, false},
      {"MAC_IREG_SATAC", 2075, 4, true, 'E', 1, 0, false, false},
      {"MAC_IREG_ROUNDAC", 2076, 4, true, 'E', 1, 0, false, false},
      {"MAC_IREG_SHFTR", 2079, 2, true, 'E', 1, 0, false, false},
      {"MAC_IREG_ROTATE", 2080, 2, true, 'E', 1, 0, false, false},
      {"MAC_ROW_IREG_LOWER_DATA", 2143, 4, false, 'E', 1, 0, true, true},
      {"MAC_ROW_ISELECT_CLR", 2158, 4, false, 'E', 2, 0, false, false},
      {"MAC_ROW_ISELECT_CLK", 2153, 4, false, 'E', 2, 0, false, false},
      {"MAC_PREG_SIGN", 2082, 4, true, 'E', 1, 0, false, false},
      {"MAC_PREG_ZERO_ACC", 2083, 2, true, 'E', 1, 0, false, false},
      {"MAC_PREG_LOOPZERO", 2084, 2, true, 'E', 1, 0, false, false},
      {"MAC_PREG_SATAC", 2087, 4, true, 'E', 1, 0, false, false},
      {"MAC_PREG_ROUNDAC", 2086, 4, true, 'E', 1, 0, false, false},
      {"MAC_PREG_SHFTR", 2091, 2, true, 'E', 1, 0, false, false},
      {"MAC_PREG_ROTATE", 2092, 2, true, 'E', 1, 0, false, false},
      {"MAC_ROW_PREG_DATA", 2147, 1, false, 'E', 1, 0, true, false},
      {"MAC_ROW_PSELECT_CLR", 2165, 4, false, 'E', 2, 0, false, false},
      {"MAC_ROW_PSELECT_CLK", 2163, 4, false, 'E', 2, 0, false, false},
      {"MAC_ROW_OREG_LOWER_DATA", 2149, 1, false, 'E', 1, 0, true, false},
      {"MAC_OREG_LOOPZERO", 2093, 2, true, 'E', 1, 0, false, false},
      {"MAC_OREG_ZERO_CHAINOUT", 2094, 2, true, 'E', 1, 0, false, false},
      {"MAC_ROW_OREG_ROUNDAC", 2095, 2, false, 'E', 1, 0, false, false},
      {"MAC_ROW_OREG_SATAC", 2096, 2, false, 'E', 1, 0, false, false},
      {"MAC_ROW_OREG_SHFTR", 2097, 2, false, 'E', 1, 0, false, false},
      {"MAC_ROW_OREG_ROTATE", 2098, 2, false, 'E', 1, 0, false, false},
      {"MAC_ROW_OSELECT_CLR", 2172, 4, false, 'E', 2, 0, false, false},
      {"MAC_ROW_OSELECT_CLK", 2169, 4, false, 'E', 2, 0, false, false},
      {"MAC_CLK_INVERT", 2054, 4, true, 'E', 1, 0, false, false},
      {"MAC_CE_INVERT", 2053, 4, true, 'E', 1, 0, false, false},
      {"MAC_CLR_INVERT", 2055, 4, true, 'E', 1, 0, false, false},
      {"MAC_SIGN_INVERT", 2056, 4, true, 'E', 1, 0, false, false},
      {"MAC_ZERO_ACC_INVERT", 2057, 2, true, 'E', 1, 0, false, false},
      {"MAC_LOOPZERO_INVERT", 2058, 2, true, 'E', 1, 0, false, false},
      {"MAC_ZERO_CHAINOUT_INVERT", 2059, 2, true, 'E', 1, 0, false, false},
      {"MAC_ROUNDAC_INVERT", 2062, 4, true, 'E', 1, 0, false, true},
      {"MAC_SATAC_INVERT", 2064, 4, true, 'E', 1, 0, false, true},
      {"MAC_ROTATE_INVERT", 2065, 2, true, 'E', 1, 0, false, true},
      {"MAC_SHFTR_INVERT", 2066, 2, true, 'E', 1, 0, false, true},
      {"MAC_CLK_FAST_MUX", 2048, 4, true, 'S', WIDE, 0, false, false},
      {"MAC_CLR_FAST_MUX", 2049, 4, true, 'S', WIDE, 0, false, false},
      {"MAC_BIAS_ROUND", 2187, 4, true, 'E', 1, 0, false, false},
      {"MAC_ASYMMETRIC_SAT", 2188, 4, true, 'E', 1, 0, false, false},
      {"MAC_ROUND_POS", 2189, 2, false, 'E', 4, 0, false, false},
      {"MAC_SAT_POS", 2190, 2, false, 'E', 4, 0, false, false},
      {"MAC_SYMSAT_POS_SEL", 2191, 2, false, 'E', 1, 0, false, false},
      {"MAC_CASCADE", 2181, 2, false, 'E', 1, 0, false, false},
      {"MAC_CASCADE_1ST", 2182, 2, false, 'E', 1, 0, false, false},
      {"MAC_CASCADE_OUT", 2183, 2, false, 'E', 1, 0, false, false},
      {"MAC_FIRST_LEVEL_SUB", 2192, 4, false, 'E', 1, 0, false, false},
      {"MAC_SECOND_LEVEL_SUB", 2193, 2, false, 'E', 1, 0, false, false},
      {"MAC_LOOPBACK", 2196, 2, false, 'E', 1, 0, false, false},
      {"MAC_CHAINOUT", 2194, 2, false, 'E', 1, 0, false, false},
      {"MAC_CHAININZERO", 2195, 2, false, 'E', 1, 0, false, true},
      {"MAC_PWROFF", 2197, 2, false, 'E', 1, 0, false, false},
      {"MAC_CASCADE_DELAY", 2198, 2, false, 'E', 1, 0, false, false},
      {"MAC_SWITCH_INPUTS", 2199, 4, false, 'E', 1, 0, false, false},
      {"MAC_HIGH_SPEED_LOW_POWER", 2200, 1, false, 'M', 2, 2, false, true},
  };
  return k;
}

// The LEIM ID of data input x (0 to 71).
int leim_id_of(int x) {
  // Each run of 18 inputs maps to a run of 18 IDs. The first two runs are counted backwards (0
  // gives 17, 18 gives 35), the last two trade places (36 gives 54, 54 gives 36). Applying the
  // function twice gives back x, so it also turns an ID into its input.
  if (x < 18) return 17 - x;
  if (x < 36) return 53 - x;
  if (x < 54) return x + 18;
  return x - 18;
}

TEST_F(BromixMacTest, BuildsTheRowTablesThenThe345GroupsInOrderWithTheirMuxesDefaultsAndLogLines) {
  add_mac_with_rows(1, 2, 4);
  build(56);  // W = 10, narrow 8
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  // The two tables are told apart by position as well as by label: row_abs2loc first, row2mac
  // second. The group checks below rely on that when they compare pointers.
  const auto& tables = m_die->get_labeled_simple_muxes();
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0]->get_label(), "row_abs2loc");
  EXPECT_EQ(tables[1]->get_label(), "row2mac");

  ASSERT_EQ(kinds().size(), 73u);
  ASSERT_EQ(m_die->get_num_arch_groups(), 345u);
  std::string expected_log;
  std::vector<ASMDB_ARCH_GROUP_BASE*> expected_defaults;
  // g runs on across the kinds and is never reset, which is what pins the order of the groups over
  // the whole die.
  unsigned g = 0, rows_groups = 0, p_groups = 0;
  for (const KIND& kind : kinds()) {
    for (int n = 0; n < kind.groups; ++n) {
      SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(n));
      // Builds the expected log as the loop goes, one line per group. For kinds of at most four
      // groups the remainder is simply n; it matters only for the 72 data inputs and their 72
      // inverters.
      expected_log += std::string(kind.name) + (kind.log_counter ? " " + std::to_string(n % 18) : "") + "\n";
      ASMDB_ARCH_GROUP_CALC* calc = m_die->get_arch_group(g++)->cast_to_calc();
      ASSERT_NE(calc, nullptr);
      EXPECT_EQ(calc->get_type(), kind.type);
      // The high-speed/low-power kind has one group for the whole block, filed under index -1 and
      // not 0. A lookup with index 0 would not match it.
      EXPECT_EQ(calc->get_index(), kind.type == 2200 ? -1 : n);
      EXPECT_EQ(calc->get_block_type(), MAC_BLOCK);
      EXPECT_EQ(calc->get_block_info(), m_block_info);
      EXPECT_EQ(calc->get_num_instances(), kind.rows ? 4u : 1u);
      // Compares pointers and not contents: the groups with rows share the same two table objects,
      // and the others have none.
      EXPECT_EQ(calc->get_position_mux(), kind.rows ? tables[0] : nullptr);
      EXPECT_EQ(calc->get_index_mux(), kind.rows ? tables[1] : nullptr);
      rows_groups += kind.rows;
      // Collected in build order, so that the list of defaults can later be compared entry by
      // entry, including its order.
      if (kind.default_1) expected_defaults.push_back(calc);
      const ASMDB_MUX* m0 = calc->get_mux(0, 0);
      ASSERT_NE(m0, nullptr);
      switch (kind.layout) {
        case 'P': {
          ++p_groups;
          // An odd LEIM ID takes the narrow width of 8 and an even one the wide width of 10. Input
          // 0 has ID 17 and so 8 settings; input 1 has ID 16 and so 10.
          const unsigned width = kind.w == BY_LEIM ? (leim_id_of(n) % 2 != 0 ? 8u : 10u) : kind.w == NARROW ? 8u : 10u;
          ASSERT_EQ(calc->get_num_mux_slots(), 2u);
          ASSERT_EQ(m0->get_kind(), ASMDB_MUX_KIND_MAPPED_SIMPLE);
          EXPECT_EQ(m0->get_size(), width);
          // The mapped mux must point at the very map the group hands out as its aux mux. With two
          // separate maps, what the reader records through the group would not be seen through the
          // mux.
          EXPECT_EQ(static_cast<const ASMDB_MAPPED_SIMPLE_MUX*>(m0)->get_aux_mux(), calc->get_aux_mux(0));
          // One entry per LAB line, not one per setting, and nothing recorded yet: the triples are
          // known only once a configuration text has been read.
          EXPECT_EQ(mux_values(calc->get_aux_mux(0)), V(56, -1));
          EXPECT_EQ(calc->get_aux_mux(0)->get_kind(), ASMDB_MUX_KIND_SIMPLE);
          EXPECT_EQ(mux_values(calc->get_selection_mux(0)), V(56, -1));
          EXPECT_EQ(calc->get_selection_mux(0)->get_kind(), ASMDB_MUX_KIND_SIMPLE);
          // Setting and node of a line are kept in two separate muxes of equal size; if both
          // accessors answered the same object, each write would overwrite the other.
          EXPECT_NE(calc->get_selection_mux(0), calc->get_aux_mux(0));
          EXPECT_EQ(calc->get_mux(0, 1)->get_kind(), ASMDB_MUX_KIND_SIMPLE);
          // The second stage has three settings because each first-stage setting brings in three
          // lines, one per node.
          EXPECT_EQ(calc->get_mux(0, 1)->get_size(), 3u);
          break;
        }
        case 'E':
          EXPECT_EQ(calc->get_num_mux_slots(), 1u);
          EXPECT_EQ(m0->get_kind(), ASMDB_MUX_KIND_ENCODED);
          // For an encoded mux the size is the number of bits, so a kind of width 2 has two bit
          // places, not four.
          EXPECT_EQ(m0->get_size(), static_cast<unsigned>(kind.w));
          EXPECT_EQ(calc->get_aux_mux(0), nullptr);
          break;
        case 'S':
          EXPECT_EQ(calc->get_num_mux_slots(), 1u);
          EXPECT_EQ(m0->get_kind(), ASMDB_MUX_KIND_SIMPLE);
          // The two simple kinds are the fast muxes, and both take the wide width, so the 56 lines
          // of this test give 10.
          EXPECT_EQ(m0->get_size(), 10u);
          break;
        case 'M':
          EXPECT_EQ(calc->get_num_mux_slots(), 1u);
          ASSERT_EQ(m0->get_kind(), ASMDB_MUX_KIND_MAPPED_ENCODED);
          EXPECT_EQ(m0->get_size(), static_cast<unsigned>(kind.w));
          EXPECT_EQ(static_cast<const ASMDB_MAPPED_ENCODED_MUX*>(m0)->get_aux_mux(), calc->get_aux_mux(0));
          // The map has as many entries as there are settings, 19 or 2, while the mux itself has
          // only the 3 or 2 bits that hold the code.
          EXPECT_EQ(calc->get_aux_mux(0)->get_size(), static_cast<unsigned>(kind.aux));
          EXPECT_EQ(calc->get_selection_mux(0), nullptr);
          break;
      }
      // No bit position is set at build time.
      for (unsigned row = 0; row < calc->get_num_instances(); ++row)
        for (unsigned slot = 0; slot < calc->get_num_mux_slots(); ++slot)
          EXPECT_EQ(mux_values(calc->get_mux(row, slot)), V(calc->get_mux(row, slot)->get_size(), -1));
    }
  }
  // The 150 groups with rows are 72 data inputs, 72 data inverters, 4 lower input registers and
  // one group each for the P and O row registers.
  EXPECT_EQ(rows_groups, 150u);
  EXPECT_EQ(p_groups, 106u);
  EXPECT_EQ(log(), expected_log);

  // 91 defaults, setting 1 of their groups, in the order of the groups.
  const auto& defaults = m_die->get_default_groups();
  ASSERT_EQ(defaults.size(), 91u);
  ASSERT_EQ(expected_defaults.size(), 91u);
  for (std::size_t i = 0; i < defaults.size(); ++i) {
    // The list of defaults can also hold single default bits, which the reader adds for "RDFT"
    // lines. The cast makes sure that the build alone enters mux settings only.
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(defaults[i]);
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->get_group(), expected_defaults[i]);
    EXPECT_EQ(setting->get_setting(), 1);
  }
}

TEST_F(BromixMacTest, DataInputWidthsFollowTheirLeimIds) {
  add_mac_with_rows(1, 2, 4);
  build(56);
  // index -> width: W - 2 for an odd LEIM ID.
  const std::vector<std::pair<int, unsigned>> cases = {
      {0, 8}, {1, 10}, {17, 10}, {18, 8}, {35, 10}, {36, 10}, {37, 8}, {54, 10}, {71, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.first));
    EXPECT_EQ(group(2139, c.first)->get_mux(0, 0)->get_size(), c.second);
  }
  // Half of the 72 inputs are narrow, since each run of 18 consecutive IDs has nine odd ones. The
  // listed cases check the ends of the runs; this count covers the inputs between them.
  int narrow = 0;
  for (int x = 0; x < 72; ++x) narrow += group(2139, x)->get_mux(0, 0)->get_size() == 8;
  EXPECT_EQ(narrow, 36);
}

TEST_F(BromixMacTest, FirstStageWidthsTruncateAtEachStepAndASmallLineCountGivesNarrowWidthZero) {
  add_mac_with_rows(1, 2, 4);
  struct CASE {
    unsigned lines;
    unsigned wide, narrow;
    // Texts expected from the builder itself; the host's report for empty muxes is filtered out
    // and counted separately at the end of the loop.
    S reports;  // besides the host's "size > 0" for every empty mux
  };
  // The wide widths agree with (lines + 4) / 6 rounded down: 61 gives 65 / 6 = 10 and 62 gives 66
  // / 6 = 11. Narrow is two less, so 8 to 13 lines give 0, and below 8 the subtraction has to be
  // cut off at 0.
  const CASE cases[] = {
      {60, 10, 8, {}},
      {61, 10, 8, {}},
      {62, 11, 9, {}},
      {44, 8, 6, {}},
      {8, 2, 0, {}},  // 8 to 13: two settings, narrow ones none
      {13, 2, 0, {}},
      {7, 1, 0, {"first_stage_width >= 2"}},  // W - 2 would wrap
      {1, 0, 0, {"first_stage_width >= 2"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE("L " + std::to_string(c.lines));
    // The old die goes first and the reports are cleared after it, so that the ones compared below
    // belong to this line count alone.
    m_die.reset();
    MSG_INTERNAL_ERROR::clear_reports();
    build(c.lines);
    EXPECT_EQ(m_die->get_num_arch_groups(), 345u);
    EXPECT_EQ(group(2034, 0)->get_mux(0, 0)->get_size(), c.wide);
    EXPECT_EQ(group(2048, 0)->get_mux(0, 0)->get_size(), c.wide);
    EXPECT_EQ(group(2031, 0)->get_mux(0, 0)->get_size(), c.narrow);
    EXPECT_EQ(group(2139, 0)->get_mux(0, 0)->get_size(), c.narrow);
    EXPECT_EQ(group(2139, 1)->get_mux(0, 0)->get_size(), c.wide);
    // The code map follows the line count itself and not the width, so it keeps one entry per line
    // even where the first stage has no settings.
    EXPECT_EQ(group(2034, 0)->get_aux_mux(0)->get_size(), c.lines);
    EXPECT_EQ(report_texts_except({"size > 0"}), c.reports);
    // The host reports every empty mux: the 42 narrow first stages (36 data inputs, 6
    // control inputs), and with W = 0 the 64 wide ones and the 8 fast muxes.
    const int empty = (c.narrow == 0 ? 42 : 0) + (c.wide == 0 ? 64 + 8 : 0);
    // For 8, 13 and 7 lines only the narrow muxes are empty, which gives 42 reports. For 1 line
    // the wide and the fast ones are empty too, which gives 42 + 64 + 8 = 114.
    EXPECT_EQ(count_reports_of("size > 0"), empty);
  }
}

// Two MACs listed top first: rows count up from the bottom, so the row tables name MAC 1
// for rows 0-3 and MAC 0 for rows 4-7.
TEST_F(BromixMacTest, RowTablesGiveEachRowItsMacAndItsPlaceInIt) {
  // The upper MAC is added first and so becomes MAC 0, though its rows are listed last. This
  // separates the listing order of the MACs from the order of the rows; were both the same, a
  // mix-up would go unseen.
  add_instance(MAC_ELEMENT, 120, 2, 8, 0);
  add_instance(MAC_ELEMENT, 121, 2, 4, 0);
  unsigned gid = 200;
  for (int y : {6, 4, 10, 8})
    for (int z = 2; z <= 5; ++z) add_instance(ROW_ELEMENT, gid++, 2, y, z);
  build(56);
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  const auto& t = m_die->get_labeled_simple_muxes();
  ASSERT_EQ(t.size(), 2u);
  // The local row restarts at 0 for each MAC: absolute row 5 is row 1 of its MAC.
  EXPECT_EQ(mux_values(t[0]), V({0, 1, 2, 3, 0, 1, 2, 3}));
  // The entries are places in the device's list of MACs, not their ids 120 and 121. Rows 0 to 3
  // lie at y 6 and 4, which belong to the MAC at y 4, the second one listed.
  EXPECT_EQ(mux_values(t[1]), V({1, 1, 1, 1, 0, 0, 0, 0}));
}

TEST_F(BromixMacTest, LocalRowsComeFromZWithTruncationAndTheMacsPlace) {
  // One row element per case (instance 0 only): (row y, z) -> local row, with the MAC at
  // (2, 4).
  struct CASE {
    int y, z, local;
  };
  // The local row is (z - 2) / 2, plus 2 when the row lies at the MAC's own place. At y 4 and z 5
  // that is 3 / 2 = 1, plus 2, so 3; at y 6 and z 5 it is just 1.
  const CASE cases[] = {
      {4, 2, 2}, {4, 3, 2}, {4, 4, 3}, {4, 5, 3},  // at the MAC's own place
      {6, 2, 0}, {6, 3, 0}, {6, 4, 1}, {6, 5, 1},  // two above it
      {4, 1, 2}, {6, 1, 0},                        // (1 - 2) / 2 truncates to 0
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE("y " + std::to_string(c.y) + " z " + std::to_string(c.z));
    // Each case needs a device of its own: instances add up in a device, and a row element left
    // from the case before would take absolute row 0.
    FABGEN_DEVICE device;
    device.basic_info.add_element(MAC_ELEMENT);
    device.basic_info.add_element(ROW_ELEMENT);
    ASSERT_TRUE(device.die_info.add_instance(MAC_ELEMENT, {120, 2, 4, 0, {}, {}}));
    ASSERT_TRUE(device.die_info.add_instance(ROW_ELEMENT, {200, 2, c.y, c.z, {}, {}}));
    m_builder.m_basic_info = &device.basic_info;
    m_builder.m_die_info = &device.die_info;
    m_die.reset();
    MSG_INTERNAL_ERROR::clear_reports();
    build(56);
    EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
    const auto& t = m_die->get_labeled_simple_muxes();
    // The tables are sized by the MACs, four rows each, not by the rows found. With one row
    // element only entry 0 is filled and the rest stay at -1.
    EXPECT_EQ(mux_values(t[0]), V({c.local, -1, -1, -1}));
    EXPECT_EQ(mux_values(t[1]), V({0, -1, -1, -1}));
  }
}

TEST_F(BromixMacTest, ARowWithoutAMacGetsNoMacAndRowsPastTheTablesAreReported) {
  add_mac_with_rows(1, 2, 4);  // rows 0-3
  // Row 4, past the tables of one MAC: not looked at.
  add_instance(ROW_ELEMENT, 300, 2, 4, 2);
  add_instance(ROW_ELEMENT, 301, 2, 4, 3);
  build(56);
  // Ten row elements make five rows, one more than the four that a single MAC allows. The report
  // is made once and the build goes on with the rows that fit.
  EXPECT_EQ(report_texts(), S({"num_rows <= NUM_ROWS_PER_MAC * num_macs"}));
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, MAC_PATH);
  const auto& t = m_die->get_labeled_simple_muxes();
  EXPECT_EQ(mux_values(t[0]), V({0, 1, 2, 3}));
  EXPECT_EQ(mux_values(t[1]), V({0, 0, 0, 0}));
  EXPECT_EQ(m_die->get_num_arch_groups(), 345u);

  // A row with no MAC at (7, 7) or (7, 5): -1 in "row2mac", its place counted from two below.
  FABGEN_DEVICE device;
  device.basic_info.add_element(MAC_ELEMENT);
  device.basic_info.add_element(ROW_ELEMENT);
  ASSERT_TRUE(device.die_info.add_instance(MAC_ELEMENT, {120, 2, 4, 0, {}, {}}));
  // A row looks for its MAC at its own place and two below. With neither found it is still given a
  // local row, as if the MAC were two below: (4 - 2) / 2 = 1.
  ASSERT_TRUE(device.die_info.add_instance(ROW_ELEMENT, {300, 7, 7, 4, {}, {}}));
  m_builder.m_basic_info = &device.basic_info;
  m_builder.m_die_info = &device.die_info;
  m_die.reset();
  MSG_INTERNAL_ERROR::clear_reports();
  build(56);
  EXPECT_EQ(report_texts(), S({"mac_gid != DEV_ILLEGAL_GLOBAL_ID"}));
  const auto& u = m_die->get_labeled_simple_muxes();
  EXPECT_EQ(mux_values(u[0]), V({1, -1, -1, -1}));
  EXPECT_EQ(mux_values(u[1]), V({-1, -1, -1, -1}));
}

TEST_F(BromixMacTest, ADeviceWithoutRowOrMacElementsCountsNoneAndStillBuildsEveryGroup) {
  // With no row elements the tables are made with size 0, which the host reports once for each.
  // The groups do not depend on the count: those with rows have four instances in any case.
  build(56);
  // Only the host speaks, of the two empty row tables.
  EXPECT_EQ(report_texts(), S({"size > 0", "size > 0"}));
  const auto& t = m_die->get_labeled_simple_muxes();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0]->get_size(), 0u);
  EXPECT_EQ(m_die->get_num_arch_groups(), 345u);
  EXPECT_EQ(m_die->get_default_groups().size(), 91u);
}

TEST_F(BromixMacTest, UsageModeCodesAreTheSameInBothGroups) {
  add_mac_with_rows(1, 2, 4);
  build(56);
  // The entry at place s is the code for setting s. Settings may share a code, as 12 to 15 share
  // 0, so a code does not lead back to one setting. The codes from 0 to 6 fit the group's three
  // bits; the first seven entries are -5 and do not.
  const V codes = {-5, -5, -5, -5, -5, -5, -5, 1, 2, 3, 5, 5, 0, 0, 0, 0, 4, 4, 6};
  EXPECT_EQ(aux(2136, 0), codes);
  EXPECT_EQ(aux(2136, 1), codes);
}

// The high-speed/low-power codes by device: the device number first, then the family.
TEST_F(BromixMacTest, HighSpeedLowPowerCodesFollowTheDeviceAndTheFamily) {
  struct CASE {
    int family, device;
    V codes;  // settings 0 and 1
  };
  // The same family appears with two device numbers on purpose: family 40 gives {0, 0} on device
  // 300 but {0, 3} on device 432. Testing the family before the device number would break the
  // second case.
  const CASE cases[] = {
      {48, 432, {0, 3}}, {40, 432, {0, 3}},                     // device 432, whatever its family
      {40, 300, {0, 0}},                                        // SORVIK
      {48, 200, {3, 0}}, {7, 200, {3, 0}},  {47, 200, {3, 0}},  // BROMIX and MOLTA
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE("family " + std::to_string(c.family) + " device " + std::to_string(c.device));
    FABGEN_DEVICE device;
    device.basic_info.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(c.family));
    device.basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(c.device));
    device.basic_info.add_element(MAC_ELEMENT);
    device.basic_info.add_element(ROW_ELEMENT);
    ASSERT_TRUE(device.die_info.add_instance(MAC_ELEMENT, {120, 2, 4, 0, {}, {}}));
    m_builder.m_basic_info = &device.basic_info;
    m_builder.m_die_info = &device.die_info;
    m_die.reset();
    MSG_INTERNAL_ERROR::clear_reports();
    build(56);
    EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
    EXPECT_EQ(aux(2200, -1), c.codes);
    EXPECT_EQ(m_die->get_num_arch_groups(), 345u);
    const auto& defaults = m_die->get_default_groups();
    ASSERT_EQ(defaults.size(), 91u);
    // The default is setting 1 whatever the device, but its code differs: 3 on device 432 and 0 in
    // the other cases. The last place in the list follows from this group being the last one
    // built.
    const auto* last = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(defaults.back());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->get_group(), group(2200, -1));
    EXPECT_EQ(last->get_setting(), 1);
  }
}

// ================================================================ reader

class BromixMacReadTest : public BromixMacTest {
 protected:
  void SetUp() override {
    BromixMacTest::SetUp();
    add_mac_with_rows(1, 2, 4);
    // Twenty lines keep the expected vectors short and still leave the narrow inputs two settings,
    // so that a test can run past the end of a mux with only three triples.
    build(20);  // W = 4, narrow 2; a complete input has 6 to 14 holes
    // Drops whatever the setup reported, so that each test sees only the reports of its own read.
    MSG_INTERNAL_ERROR::clear_reports();
  }
  // A first-stage line: LEIM ID, three (line, node) pairs, destination, row.
  static std::string leim_1(int address, unsigned leim_id, const std::string& pairs, const std::string& destination,
                            unsigned row) {
    // The fields after the bit type follow the order of a real line: LEIM ID, pairs, destination,
    // row. The reader tells data from control by the ID, below 72 or not, so the destination
    // matters only from 72 on.
    return cram("SW_D_LEIM_1", address,
                std::to_string(leim_id) + " " + pairs + " " + destination + " " + std::to_string(row));
  }
  static std::string leim_2(int address, unsigned leim_id, const std::string& node, const std::string& destination,
                            unsigned row) {
    // A second-stage line names a single node instead of three pairs; the number at the end of the
    // node's name becomes the setting in slot 1.
    return cram("SW_D_LEIM_2", address,
                std::to_string(leim_id) + " " + node + " " + destination + " " + std::to_string(row));
  }
  static std::string slct(int address, unsigned row, const std::string& name) {
    return cram("SW_D_ROWSLCT", address, std::to_string(row) + " " + name);
  }
};

TEST_F(BromixMacReadTest, LeimIdsNameTheirDataInputWhateverTheDestinationAndTheRowIsTheRowArgument) {
  // The pairs stand at both ends and in the middle of each run of 18 IDs, where an error of one in
  // the mapping would show. ID 20 lies in the second run and gives 53 - 20 = 33.
  const std::vector<std::pair<unsigned, int>> cases = {
      {0, 17},  {5, 12},  {17, 0},  {18, 35}, {20, 33}, {35, 18},
      {36, 54}, {40, 58}, {53, 71}, {54, 36}, {60, 42}, {71, 53},
  };
  std::string text;
  int address = 100;
  for (const auto& c : cases)
    text += leim_1(address++, c.first, "LAB_LINE0 N0 LAB_LINE1 N1 LAB_LINE2 N2", "NOTUSEDX", c.first % 4);
  read(text);
  // The second loop counts the addresses from the same start in the same order, so each bit is
  // checked against the address its own line carried.
  address = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE("LEIM ID " + std::to_string(c.first));
    // Each cache class sees the triple first here: setting 0.
    EXPECT_EQ(mux(2139, c.second, 0, c.first % 4)[0], address++);
    // Only the three lines of the triple are reached; the other 17 are marked as holes at the end
    // of the read. That is beyond the 14 allowed, and reports() leaves the resulting text out.
    EXPECT_EQ(aux(2139, c.second), V({0, 0, 0, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2}));
    EXPECT_EQ(selection(2139, c.second),
              V({0, 1, 2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2}));
  }
  // One bit per line and none elsewhere: the destination "NOTUSEDX" is not looked at for data
  // inputs and does not suppress the write.
  EXPECT_EQ(written_bits().size(), cases.size());
  EXPECT_EQ(reports(), S());
}

TEST_F(BromixMacReadTest, TheTripleIsOrderedByNodeAndEachLineRecordsItsSettingAndNode) {
  read(leim_1(100, 1, "LAB_LINE7 NODE2 LAB_LINE3 NODE0 LAB_LINE5 NODE1", "D", 2) +
       leim_1(101, 1, "LAB_LINE9 NODE1 LAB_LINE11 NODE2 LAB_LINE10 NODE0", "D", 2) +
       // The first triple again, in another pair order: the same setting.
       leim_1(102, 1, "LAB_LINE5 NODE1 LAB_LINE3 NODE0 LAB_LINE7 NODE2", "D", 3));
  // Rows 2 and 3 are instances of the same group. The bits are kept per row, but the setting for a
  // triple is shared, so address 102 lands in setting 0 of row 3.
  EXPECT_EQ(mux(2139, 16, 0, 2), V({100, 101}));  // LEIM ID 1: a narrow input
  EXPECT_EQ(mux(2139, 16, 0, 3), V({102, -1}));
  V expected_aux(20, -2), expected_selection(20, -2);
  for (const auto& e :
       std::vector<std::tuple<int, int, int>>{{3, 0, 0}, {5, 0, 1}, {7, 0, 2}, {10, 1, 0}, {9, 1, 1}, {11, 1, 2}}) {
    expected_aux[std::get<0>(e)] = std::get<1>(e);
    expected_selection[std::get<0>(e)] = std::get<2>(e);
  }
  EXPECT_EQ(aux(2139, 16), expected_aux);
  EXPECT_EQ(selection(2139, 16), expected_selection);
  EXPECT_EQ(reports(), S());
}

TEST_F(BromixMacReadTest, EvenAndOddLeimIdsAndControlLettersNumberTheirTriplesApart) {
  // The two triples share no line, so their order of first appearance alone decides which setting
  // each one gets. Even and odd IDs count separately because their first stages differ in width.
  const std::string t1 = "LAB_LINE0 N0 LAB_LINE1 N1 LAB_LINE2 N2";
  const std::string t2 = "LAB_LINE3 N0 LAB_LINE4 N1 LAB_LINE5 N2";
  read(leim_1(100, 0, t1, "D", 0) + leim_1(101, 0, t2, "D", 0) +
       // Even cache: t2 is setting 1 wherever it appears.
       leim_1(102, 2, t2, "D", 0) + leim_1(103, 72, t2, "LSIMA", 0) + leim_1(104, 72, t2, "LSIMH", 1) +
       // Odd cache: first seen here, setting 0.
       leim_1(105, 1, t2, "D", 0) + leim_1(106, 73, t2, "LSIMB", 3) + leim_1(107, 73, t1, "LSIMI", 2) +
       leim_1(108, 3, t1, "D", 0));
  // The even IDs have seen t1 and then t2, so t2 is setting 1 for the even control inputs as well,
  // though it is the first triple that each of those inputs receives.
  EXPECT_EQ(mux(2139, 17, 0), V({100, 101, -1, -1}));
  EXPECT_EQ(mux(2139, 15, 0), V({-1, 102, -1, -1}));
  EXPECT_EQ(mux(2032, 0, 0), V({-1, 103, -1, -1}));  // A: clock input, row 0
  EXPECT_EQ(mux(2044, 0, 0), V({-1, 104, -1, -1}));  // H on row 1: SHFTR 0
  EXPECT_EQ(mux(2139, 16, 0), V({105, -1}));
  // For this control input the row picks the group and not the instance: row 3 gives index 3, and
  // the bit goes to instance 0. Kinds with two groups take half the row, so row 2 gives index 1
  // below.
  EXPECT_EQ(mux(2031, 3, 0), V({106, -1}));  // B: clock-enable input, row 3
  EXPECT_EQ(mux(2035, 1, 0), V({-1, 107}));  // I on row 2: ZERO_ACC 1
  EXPECT_EQ(mux(2139, 14, 0), V({-1, 108}));
  EXPECT_EQ(reports(), S());
}

TEST_F(BromixMacReadTest, ControlDestinationsAndUnusedMuxesAsTabled) {
  struct CASE {
    const char* destination;
    unsigned row;
    int type, index;  // 0: no group
    S reports;
  };
  // LEIM ID 80 is a control ID, so here the destination decides: its fifth character is the letter
  // to look up. The bare "NOTUSED" passes quietly, while "NOTUSED1", which the data inputs would
  // accept, is reported.
  const CASE cases[] = {
      {"LSIMA", 2, 2032, 2, {}},
      {"LSIMC", 1, 2033, 1, {}},
      {"LSIMD", 0, 2039, 0, {}},
      {"LSIME", 3, 2041, 3, {}},
      {"LSIMF", 1, 2034, 1, {}},
      {"LSIMG", 0, 2045, 0, {}},
      {"LSIMG", 3, 2043, 1, {}},
      {"LSIMH", 2, 2046, 1, {}},
      {"xLSIMH", 2, 0, 0, {"Illegal dest code", "Unexpected Input"}},  // the fifth character is 'M'
      {"LSIMI", 1, 0, 0, {}},                                          // no group, no report
      {"LSIMA", 4, 0, 0, {}},                                          // no group at row 4
      {"LSIMG", 4, 0, 0, {"Illegal Row"}},
      {"LSIMJ", 0, 0, 0, {"Illegal dest code", "Unexpected Input"}},
      {"LSIM", 0, 0, 0, {"Illegal dest code", "Unexpected Input"}},  // no fifth character
      {"NOTUSED", 0, 0, 0, {}},
      {"NOTUSED1", 0, 0, 0, {"Unsupported destination"}},
      {"DATA", 0, 0, 0, {"Unsupported destination"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.destination) + " row " + std::to_string(c.row));
    m_die.reset();
    build(20);
    MSG_INTERNAL_ERROR::clear_reports();
    // Both stages are read for the same destination because they share the lookup. A case with a
    // group therefore expects two bits: setting 0 of the first stage and setting 2, from node N2,
    // of the second.
    read(leim_1(500, 80, "LAB_LINE0 N0 LAB_LINE1 N1 LAB_LINE2 N2", c.destination, c.row) +
         leim_2(501, 80, "N2", c.destination, c.row));
    // The second stage repeats the finder's reports, not "Unexpected Input".
    S expected = c.reports;
    // Reports come in file order, first stage and then second, so the repeated texts are appended
    // behind the others.
    for (const std::string& r : c.reports)
      if (r != "Unexpected Input") expected.push_back(r);
    EXPECT_EQ(reports(), expected);
    if (c.type != 0) {
      EXPECT_EQ(mux(c.type, c.index, 0)[0], 500);
      // The node's number is the setting, so N2 fills the last of the three places.
      EXPECT_EQ(mux(c.type, c.index, 1), V({-1, -1, 501}));
      EXPECT_EQ(written_bits().size(), 2u);
    } else {
      EXPECT_TRUE(written_bits().empty());
    }
  }
}

// A line with one faulty entry next to the same line with a good entry in its place: the
// faulty line keeps its setting and bit, its other entries get their aux and selection
// entries, and only the faulty entry's own writes are left out.
TEST_F(BromixMacReadTest, AFaultyEntryCostsOnlyItsOwnWrites) {
  struct CASE {
    const char* bad_name;  // for node 1; the clean file has LAB_LINE9 there
    const char* report;
    const char* log_line;  // after the first banner
  };
  const CASE cases[] = {
      {"LAB_LINE20", "line_index[node_index] < NUM_PIA_LINES_PER_MAC", ""},  // line 20 of 20
      {"LAB_LINE99999999999", "line_index[node_index] < NUM_PIA_LINES_PER_MAC", ""},
      // Numbers of names of no line would be the entries of lines 9 and 4.
      {"GND9", "Error in RBA file", "ERROR: Illegal line name GND9\n"},
      {"ROW4", "Error in RBA file", "ERROR: Illegal line name ROW4\n"},
  };
  // Each run starts with a new die, so the triples are numbered from 0 again and the two runs can
  // be compared place by place.
  auto run = [&](const std::string& name) {
    m_die.reset();
    build(20);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    read(leim_1(700, 0, "LAB_LINE4 N0 LAB_LINE1 N1 LAB_LINE2 N2", "D", 1) +
         leim_1(701, 0, "LAB_LINE5 N0 " + name + " N1 LAB_LINE6 N2", "D", 1));
  };
  run("LAB_LINE9");
  EXPECT_EQ(reports(), S());
  const V clean_aux = aux(2139, 17);
  const V clean_selection = selection(2139, 17);
  EXPECT_EQ(clean_aux, V({-2, 0, 0, -2, 0, 1, 1, -2, -2, 1, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2}));
  EXPECT_EQ(clean_selection, V({-2, 1, 2, -2, 0, 0, 2, -2, -2, 1, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2}));
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.bad_name);
    run(c.bad_name);
    // The faulty triple still counts as a triple of its own and gets setting 1, so the bit at
    // address 701 is written even though one of its three lines is not known.
    EXPECT_EQ(mux(2139, 17, 0, 1), V({700, 701, -1, -1}));
    V expected_aux = clean_aux, expected_selection = clean_selection;
    expected_aux[9] = expected_selection[9] = -2;  // line 9 of the clean file is a hole
    EXPECT_EQ(aux(2139, 17), expected_aux);
    EXPECT_EQ(selection(2139, 17), expected_selection);
    EXPECT_EQ(reports(), S{c.report});
    EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, MAC_PATH);
    // The reader logs each banner when it starts the matching run, so a message about a
    // first-stage line stands between the first and the second banner. The two out-of-range names
    // are reported without a log line.
    EXPECT_EQ(log(), std::string("SW_D_LEIM_1\n") + c.log_line + "SW_D_LEIM_2\nSW_D_ROWSLCT\nSW_D_CLKMUX\n");
  }
}

TEST_F(BromixMacReadTest, LinesThatCannotBeWrittenAreReportedAndWriteNothingOfTheirs) {
  struct CASE {
    const char* name;
    std::string lines;
    S reports;
    std::vector<std::tuple<int, int, unsigned, unsigned, unsigned, int>> bits;  // what the lines did write
    V aux_17;  // aux of data input 17 (LEIM ID 0); empty: all holes
  };
  const std::string good = "LAB_LINE0 N0 LAB_LINE1 N1 LAB_LINE2 N2";
  const CASE cases[] = {
      // A node past the second stage has no entry in the triple: nothing of the line.
      {"node 3", leim_1(10, 0, "LAB_LINE0 N0 LAB_LINE1 N3 LAB_LINE2 N2", "D", 0), {"node_index < 3"}, {}, {}},
      // A node named twice leaves the other one without a line: its entry stays untouched.
      {"node twice",
       leim_1(10, 0, "LAB_LINE0 N0 LAB_LINE1 N0 LAB_LINE2 N2", "D", 0),
       {},
       {{2139, 17, 0, 0, 0, 10}},
       {-2, 0, 0, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2}},
      // The narrow input (LEIM ID 1: index 16) has 2 settings: a third triple has none.
      {"setting past the first stage",
       leim_1(10, 1, good, "D", 0) + leim_1(11, 1, "LAB_LINE3 N0 LAB_LINE4 N1 LAB_LINE5 N2", "D", 0) +
           leim_1(12, 1, "LAB_LINE6 N0 LAB_LINE7 N1 LAB_LINE8 N2", "D", 0),
       {"mux_index < first_stage_mux->get_size()"},
       {{2139, 16, 0, 0, 0, 10}, {2139, 16, 0, 0, 1, 11}},
       {}},
      // Row 4 has no sub-unit: the bit goes nowhere, the aux entries are the line's own.
      {"row 4",
       leim_1(10, 0, good, "D", 4),
       {"instance < arch_group_calc->get_num_instances()"},
       {},
       {0, 0, 0, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2}},
      {"second stage node 3", leim_2(10, 0, "N3", "D", 0), {"position < mux->get_size()"}, {}, {}},
      {"second stage row 4", leim_2(10, 0, "N1", "D", 4), {"instance < arch_group_calc->get_num_instances()"}, {}, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    m_die.reset();
    build(20);
    MSG_INTERNAL_ERROR::clear_reports();
    read(c.lines);
    EXPECT_EQ(reports(), c.reports);
    EXPECT_EQ(written_bits(), c.bits);
    // An empty expectation means that input 17 was not reached at all, either because the line was
    // dropped or because it belongs to another input, as LEIM ID 1 does to input 16.
    EXPECT_EQ(aux(2139, 17), c.aux_17.empty() ? V(20, -2) : c.aux_17);
  }
}

// A file repeats the MAC's first-stage lines for every MAC block (the same address, another
// place): each copy of a text is read as the first was, with its writes and every report once per copy. Compared with
// copies that differ only in trailing blanks (no copy has the text of another).
TEST_F(BromixMacReadTest, RepeatedFirstStageTextsReadAsFreshLines) {
  struct CASE {
    const char* name;
    std::string rest;  // LEIM ID, pairs, destination, row
    unsigned reports;  // per copy
  };
  const CASE cases[] = {
      {"data input", "0 LAB_LINE4 N0 LAB_LINE1 N1 LAB_LINE2 N2 D 1", 0},
      {"control input", "80 LAB_LINE0 N0 LAB_LINE1 N1 LAB_LINE2 N2 LSIMB 0", 0},
      {"node 3", "0 LAB_LINE0 N0 LAB_LINE1 N3 LAB_LINE2 N2 D 0", 1},
      {"illegal line name", "0 LAB_LINE5 N0 GND9 N1 LAB_LINE6 N2 D 1", 1},
      // Decoded without a report; the write reports the row each time.
      {"row 4", "0 LAB_LINE0 N0 LAB_LINE1 N1 LAB_LINE2 N2 D 4", 1},
  };
  struct RESULT {
    std::vector<std::tuple<int, int, unsigned, unsigned, unsigned, int>> bits;
    V aux_17, selection_17;
    S reports;
    std::string log;
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // Reads four copies of one line, either identical or each with a different number of trailing
    // blanks, from 0 to 3. The blanks change the text but not its meaning, so the second form
    // shows what four separately decoded lines give.
    const auto read_copies = [&](bool same_text) {
      std::string lines;
      for (int copy = 0; copy < 4; ++copy)
        lines += cram("SW_D_LEIM_1", 4 * copy, 0, 10, c.rest + std::string(same_text ? 0 : copy, ' '));
      // Both forms need a fresh die and cleared reports and log, since the results are compared as
      // wholes and anything left over would count as a difference.
      m_die.reset();
      build(20);
      MSG_INTERNAL_ERROR::clear_reports();
      CERR.clear_captured();
      read(lines);
      return RESULT{written_bits(), aux(2139, 17), selection(2139, 17), reports(), log()};
    };
    const RESULT same = read_copies(true);
    const RESULT distinct = read_copies(false);
    // A result remembered for a repeated text must still repeat its reports: one fault in four
    // copies is four reports, not one.
    EXPECT_EQ(same.reports.size(), 4 * c.reports);
    EXPECT_EQ(same.reports, distinct.reports);
    EXPECT_EQ(same.log, distinct.log);
    EXPECT_EQ(same.bits, distinct.bits);
    EXPECT_EQ(same.aux_17, distinct.aux_17);
    EXPECT_EQ(same.selection_17, distinct.selection_17);
    if (c.reports == 0) {
      // Four copies write the same address into the same entry, so a single bit remains however
      // often the text is repeated.
      EXPECT_EQ(same.bits.size(), 1u);
    }
  }
}

TEST_F(BromixMacReadTest, SecondStageLinesSetTheirNodeInMuxOne) {
  // Data inputs ignore the destination here too, so "NOTUSED9" on ID 0 still writes its bit. On
  // the control ID 76 "NOTUSED" means no input, so five lines leave four bits.
  read(leim_2(200, 0, "NODE0", "D", 0) + leim_2(201, 0, "NODE2", "NOTUSED9", 3) + leim_2(202, 71, "NODE1", "D", 1) +
       leim_2(203, 75, "NODE1", "LSIMB", 2) + leim_2(204, 76, "NODE1", "NOTUSED", 0));
  EXPECT_EQ(mux(2139, 17, 1, 0), V({200, -1, -1}));
  EXPECT_EQ(mux(2139, 17, 1, 3), V({-1, -1, 201}));
  // The last data ID: 71 - 18 = 53. From 72 on the destination decides, as for ID 75 in the next
  // check.
  EXPECT_EQ(mux(2139, 53, 1, 1), V({-1, 202, -1}));
  EXPECT_EQ(mux(2031, 2, 1), V({-1, 203, -1}));
  EXPECT_EQ(written_bits().size(), 4u);
  EXPECT_EQ(reports(), S());
}

// Every row-select rule that sets a bit: (row, name) -> the bit's group, row argument and
// setting.
TEST_F(BromixMacReadTest, RowSelectNamesSetTheBitTheirRuleNames) {
  struct CASE {
    unsigned row;
    const char* name;
    int type, index;
    unsigned instance, setting;
  };
  // A kind with four groups takes the row as its index; one with two takes half the row, so row 3
  // gives 1. In names such as "RMODE2" and "RSAT3" the last digit is the setting. The "RPROGINV"
  // numbers move in runs of 18: 0 to 17 add 54, 18 to 35 add 18, 36 to 53 take off 18 and 54 to 71
  // take off 54.
  const CASE cases[] = {
      {3, "RBIASRND", 2187, 3, 0, 0},
      {2, "xRASYMSATx", 2188, 2, 0, 0},
      {3, "RSYMSAT_POS_SEL", 2191, 1, 0, 0},  // before "RSAT"
      {1, "RSUB", 2192, 1, 0, 0},
      {0, "RPWRSWITCH", 2199, 0, 0, 0},
      {3, "RMODE2", 2136, 1, 0, 2},
      {2, "RCASCADE", 2181, 1, 0, 0},
      {3, "RCASCADE_1ST", 2182, 1, 0, 0},
      {0, "RCHAINOUT", 2194, 0, 0, 0},
      {1, "RCHAININZERO", 2195, 0, 0, 0},
      {2, "RLOOPBACK", 2196, 1, 0, 0},
      {3, "RACCSUB", 2193, 1, 0, 0},
      {0, "RTAPOUT", 2183, 0, 0, 0},
      {1, "RPWROFF", 2197, 0, 0, 0},
      {2, "RRND1", 2189, 1, 0, 1},
      {3, "RSAT3", 2190, 1, 0, 3},
      {1, "RHSWB", 2200, -1, 0, 0},
      {3, "RHSWB", 2200, -1, 0, 1},
      {2, "RPROGINV0", 2140, 54, 2, 0},
      {1, "RPROGINV5", 2140, 59, 1, 0},
      {0, "RPROGINV17", 2140, 71, 0, 0},
      {3, "RPROGINV18", 2140, 36, 3, 0},
      {0, "RPROGINV20", 2140, 38, 0, 0},
      {0, "RPROGINV36", 2140, 18, 0, 0},
      {0, "RPROGINV40", 2140, 22, 0, 0},
      {0, "RPROGINV53", 2140, 35, 0, 0},
      {0, "RPROGINV54", 2140, 0, 0, 0},
      {0, "RPROGINV60", 2140, 6, 0, 0},
      {0, "RPROGINV71", 2140, 17, 0, 0},
      {3, "RIDIREGA0", 2072, 1, 0, 0},
      {2, "RIDIREGA1", 2073, 1, 0, 0},
      {3, "RIDIREGA2", 2071, 3, 0, 0},
      {1, "RIDIREGA3", 2075, 1, 0, 0},
      {2, "RIDIREGA4", 2076, 2, 0, 0},
      {1, "RIDIREGB0", 2079, 0, 0, 0},
      {3, "RIDIREGB1", 2080, 1, 0, 0},
      {0, "RIDIREGB2", 2071, 0, 0, 0},
      {1, "RIDIREGB3", 2075, 1, 0, 0},
      {2, "RIDIREGB4", 2076, 2, 0, 0},
      {0, "RIREGA", 2143, 0, 0, 0},
      {1, "RIREGB", 2143, 1, 1, 0},
      {2, "RIREGG", 2143, 2, 2, 0},
      {3, "RIREGH", 2143, 3, 3, 0},
      {2, "RIPSCLR1", 2158, 2, 0, 1},
      {3, "RIPSCLK0", 2153, 3, 0, 0},
      {2, "RDELAYREG", 2198, 1, 0, 0},
      {2, "RPDIREGA0", 2083, 1, 0, 0},
      {1, "RPDIREGA1", 2084, 0, 0, 0},
      {1, "RPDIREGA2", 2082, 1, 0, 0},
      {3, "RPDIREGA3", 2087, 3, 0, 0},
      {0, "RPDIREGA4", 2086, 0, 0, 0},
      {3, "RPDIREGB0", 2091, 1, 0, 0},
      {0, "RPDIREGB1", 2092, 0, 0, 0},
      {2, "RPDIREGB4", 2086, 2, 0, 0},
      {3, "RPREG", 2147, 0, 3, 0},
      {1, "RPLSCLR1", 2165, 1, 0, 1},
      {0, "RPLSCLK1", 2163, 0, 0, 1},
      {2, "ROREG", 2149, 0, 2, 0},
      {3, "RODIREGA0", 2093, 1, 0, 0},
      {0, "RODIREGA1", 2094, 0, 0, 0},
      {2, "RODIREGA2", 2096, 1, 0, 0},
      {1, "RODIREGA3", 2095, 0, 0, 0},
      {3, "RODIREGB0", 2097, 1, 0, 0},
      {0, "RODIREGB1", 2098, 0, 0, 0},
      {1, "ROPSCLR0", 2172, 1, 0, 0},
      {2, "ROPSCLK1", 2169, 2, 0, 1},
      {3, "RPIS0", 2062, 3, 0, 0},
      {2, "RPIS3", 2059, 1, 0, 0},
      {1, "RPIS4", 2066, 0, 0, 0},
      {2, "RPICLK", 2054, 2, 0, 0},
      {1, "RPICE", 2053, 1, 0, 0},
      {3, "RPICLR", 2055, 3, 0, 0},
      {2, "RSMUXGCR", 2049, 2, 0, 0},
      {1, "RSMUXGCK", 2048, 1, 0, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " row " + std::to_string(c.row));
    // A new die for each case keeps the expected result at exactly one bit; with a shared die the
    // bits of earlier names would have to be listed as well.
    m_die.reset();
    build(20);
    MSG_INTERNAL_ERROR::clear_reports();
    read(slct(900, c.row, c.name));
    EXPECT_EQ(reports(), S());
    // Comparing the full list shows both that the right entry holds the address and that no second
    // rule matched the same name.
    EXPECT_EQ(written_bits(), (std::vector<std::tuple<int, int, unsigned, unsigned, unsigned, int>>{
                                  {c.type, c.index, c.instance, 0, c.setting, 900}}));
  }
}

TEST_F(BromixMacReadTest, RowSelectNamesThatSetNoBitAsTabled) {
  struct CASE {
    unsigned row;
    const char* name;
    S reports;
    std::string log_line;  // after the third banner
  };
  // The cases fall into four sorts: names or rows that quietly set nothing, numbers outside a
  // rule's range, settings past the end of a mux, and names that no rule matches. Only the last
  // sort also logs a line. Some names must match in full, so "RCASCADEX" is illegal although
  // "RCASCADE" is a rule.
  const CASE cases[] = {
      {0, "RNCE", {}, ""},
      {5, "RPIS5", {"Unexpected Row"}, ""},  // (5, 3) would be no group and no report
      {3, "RPIS5", {}, ""},
      {1, "RPIS5", {}, ""},
      {0, "RPIS6", {"Unexpected Index for RPIS"}, ""},
      {7, "RPIS3", {"Unexpected Row"}, ""},
      {0, "RHSWB", {"Illegal RHSWB bit location"}, ""},  // setting 0 belongs to row 1's bit
      {2, "RHSWB", {"Illegal RHSWB bit location"}, ""},
      {0, "RPROGINV72", {"Illegal index"}, ""},  // index 0 belongs to "RPROGINV54"
      {0, "RIDIREGA5", {"Illegal RBA bit"}, ""},
      {0, "RIDIREGB5", {"Illegal"}, ""},
      {0, "RPDIREGA5", {"Illegal RBA bit"}, ""},
      {0, "RPDIREGB9", {"Illegal"}, ""},
      {0, "RODIREGA4", {"Illegal RBA bit"}, ""},
      {0, "RODIREGB2", {"Illegal RBA bit"}, ""},
      {0, "RIREGI", {"Illegal Bit name"}, ""},
      {0, "RIREG", {"Illegal Bit name"}, ""},  // no sixth character
      {0, "RIREG_A", {"Illegal Bit name"}, ""},
      {4, "RIPSCLR0", {"Illegal index"}, ""},
      {4, "RIPSCLK0", {"Illegal index"}, ""},
      {4, "RPLSCLR0", {"Illegal index"}, ""},
      {4, "RPLSCLK0", {"Illegal index"}, ""},
      {4, "ROPSCLR0", {"Illegal index"}, ""},
      {4, "ROPSCLK0", {"Illegal index"}, ""},
      {4, "RPICLK", {"Illegal index"}, ""},
      {4, "RPICE", {"Illegal index"}, ""},
      {4, "RPICLR", {"Illegal index"}, ""},
      {4, "RBIASRND", {}, ""},  // index 4: no group
      {4, "RPREG", {"instance < arch_group_calc->get_num_instances()"}, ""},
      {0, "RMODE3", {"position < mux->get_size()"}, ""},                        // 3 bits
      {0, "RSAT4", {"position < mux->get_size()"}, ""},                         // 4 bits
      {0, "RIPSCLR2", {"position < mux->get_size()"}, ""},                      // 2 bits
      {0, "RCASCADEX", {"Illegal function name"}, "Illegal name RCASCADEX\n"},  // equals, not contains
      {0, "RPICLKX", {"Illegal function name"}, "Illegal name RPICLKX\n"},
      {0, "XYZ", {"Illegal function name"}, "Illegal name XYZ\n"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " row " + std::to_string(c.row));
    m_die.reset();
    build(20);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    read(slct(900, c.row, c.name));
    EXPECT_EQ(reports(), c.reports);
    EXPECT_TRUE(written_bits().empty());
    // The count stays at the 91 defaults of the build, so "RNCE" does not act like "RDFT", which
    // would add one.
    EXPECT_EQ(m_die->get_default_groups().size(), 91u);
    EXPECT_EQ(log(), "SW_D_LEIM_1\nSW_D_LEIM_2\nSW_D_ROWSLCT\n" + c.log_line + "SW_D_CLKMUX\n");
  }
}

TEST_F(BromixMacReadTest, DefaultBitLinesAddOneDefaultBitEachAndSetNoMuxBit) {
  read(slct(40, 0, "RDFT") + slct(41, 3, "RDFT") + slct(42, 1, "RNCE"));
  const auto& defaults = m_die->get_default_groups();
  // The 91 settings from the build plus one bit for each of the two "RDFT" lines; the "RNCE" line
  // adds none. The new entries stand behind the old ones, at places 91 and 92.
  ASSERT_EQ(defaults.size(), 93u);
  for (int i = 0; i < 2; ++i) {
    const auto* bit = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(defaults[91 + i]);
    ASSERT_NE(bit, nullptr);
    // The default bit keeps the address of its own line, 40 or 41, and the row on that line plays
    // no part in it.
    EXPECT_EQ(bit->get_address(), 40 + i);
    EXPECT_EQ(bit->get_block_info(), m_block_info);
    EXPECT_TRUE(bit->get_value());
  }
  EXPECT_TRUE(written_bits().empty());
  EXPECT_EQ(reports(), S());
}

TEST_F(BromixMacReadTest, ClockMuxLinesSetTheSettingAfterTheSourceNumber) {
  // Setting 0 of the same mux comes from "RSMUXGCK"; a row-select line after the clock-mux
  // run is left for the chain.
  EXPECT_TRUE(read(slct(599, 0, "RSMUXGCK") + cram("SW_D_CLKMUX", 600, "0 LABCLKA LABCLK0") +
                   cram("SW_D_CLKMUX", 601, "2 LABCLKB LABCLK2") +
                   cram("SW_D_CLKMUX", 602, "1 LABCLKA_NOTUSED LABCLK1") +
                   cram("SW_D_CLKMUX", 603, "1 XNOTUSED9 LABCLK1") + cram("SW_D_CLKMUX", 604, "1 LABCLKC LABCLK1") +
                   cram("SW_D_CLKMUX", 605, "3 LABCLKA LABCLK3") + cram("SW_D_CLKMUX", 606, "4 LABCLKA LABCLK0") +
                   slct(607, 1, "RSMUXGCR")));
  // The parser must still stand on the row-select line. Since the clock-mux run comes last, the
  // reader does not go back to an earlier kind but leaves the line to whoever reads next.
  EXPECT_EQ(m_parser->get_bit_type(), "SW_D_ROWSLCT");
  // The clock number is moved up by one because setting 0 is taken by "RSMUXGCK": LABCLK0 gives
  // setting 1, next to address 599 in setting 0.
  EXPECT_EQ(mux(2048, 0, 0), V({599, 600, -1, -1}));
  // LABCLKB leads to the other fast mux, and LABCLK2 gives setting 3, the last of the four places
  // that 20 lines provide.
  EXPECT_EQ(mux(2049, 2, 0), V({-1, -1, -1, 601}));
  // Nine lines leave three bits: the two names with "NOTUSED" are skipped, LABCLKC and LABCLK3 are
  // reported, row 4 has no group, and the last line is not read.
  EXPECT_EQ(written_bits().size(), 3u);
  // LABCLK3 would be setting 4 of a mux of 4; row 4 has no fast mux.
  EXPECT_EQ(reports(), S({"Illegal destination", "position < mux->get_size()"}));
}

TEST_F(BromixMacReadTest, TheFindersFollowTheirTables) {
  struct CASE {
    char letter;
    unsigned row;
    int type, index;  // 0: none
    const char* report;
  };
  const CASE smux[] = {
      {'A', 2, 2032, 2, nullptr},
      {'B', 0, 2031, 0, nullptr},
      {'C', 3, 2033, 3, nullptr},
      {'D', 1, 2039, 1, nullptr},
      {'E', 0, 2041, 0, nullptr},
      {'F', 2, 2034, 2, nullptr},
      {'G', 3, 2043, 1, nullptr},
      {'G', 0, 2045, 0, nullptr},
      {'H', 0, 2046, 0, nullptr},
      {'H', 1, 2044, 0, nullptr},
      {'I', 2, 2035, 1, nullptr},
      {'I', 1, 0, 0, nullptr},
      {'I', 3, 0, 0, nullptr},
      {'A', 4, 0, 0, nullptr},
      {'G', 4, 0, 0, "Illegal Row"},
      {'I', 9, 0, 0, "Illegal Row"},
      {'J', 0, 0, 0, "Illegal dest code"},
      {'@', 0, 0, 0, "Illegal dest code"},
      {'\0', 0, 0, 0, "Illegal dest code"},
  };
  for (const CASE& c : smux) {
    SCOPED_TRACE(std::string("letter ") + c.letter + " row " + std::to_string(c.row));
    MSG_INTERNAL_ERROR::clear_reports();
    // Preset to a value the finder would not answer, so that the check for 0 below shows that the
    // argument is written even when no group is found.
    unsigned row_argument = 7;
    ASMDB_ARCH_GROUP_CALC* found = fabgen_find_bromix_mac_smux_arch_group(m_die.get(), c.letter, c.row, row_argument);
    EXPECT_EQ(found, c.type == 0 ? nullptr : group(c.type, c.index));
    EXPECT_EQ(row_argument, 0u);
    EXPECT_EQ(report_texts(), c.report == nullptr ? S() : S{c.report});
  }
  struct INVERT_CASE {
    unsigned index, row;
    int type, group_index;
    const char* report;
  };
  // Inverters 0 to 2 have one type whatever the row, while 3 to 5 change type between even and odd
  // rows and use half the row as index. For 0, row 4 just finds no group; for 3 to 5 a row above 3
  // is reported.
  const INVERT_CASE invert[] = {
      {0, 3, 2062, 3, nullptr},
      {1, 0, 2064, 0, nullptr},
      {2, 1, 2056, 1, nullptr},
      {3, 2, 2059, 1, nullptr},
      {3, 1, 2065, 0, nullptr},
      {4, 1, 2066, 0, nullptr},
      {4, 2, 2058, 1, nullptr},
      {5, 0, 2057, 0, nullptr},
      {5, 3, 0, 0, nullptr},
      {0, 4, 0, 0, nullptr},
      {6, 0, 0, 0, "Unexpected Index for RPIS"},
      {3, 7, 0, 0, "Unexpected Row"},
      {5, 4, 0, 0, "Unexpected Row"},
  };
  for (const INVERT_CASE& c : invert) {
    SCOPED_TRACE("inverter " + std::to_string(c.index) + " row " + std::to_string(c.row));
    MSG_INTERNAL_ERROR::clear_reports();
    unsigned row_argument = 7;
    ASMDB_ARCH_GROUP_CALC* found = fabgen_find_bromix_mac_invert_arch_group(m_die.get(), c.index, c.row, row_argument);
    // A row without a group and a bad index both answer null; only the report tells them apart.
    EXPECT_EQ(found, c.type == 0 ? nullptr : group(c.type, c.group_index));
    EXPECT_EQ(row_argument, 0u);
    EXPECT_EQ(report_texts(), c.report == nullptr ? S() : S{c.report});
  }
}

TEST_F(BromixMacReadTest, AnEmptySectionWritesTheBannersAndMakesEveryInputAllHoles) {
  // Taken before the read and compared after it: the reader may allocate while it works but has to
  // give back what it took, even when no line was its own.
  const std::size_t plugin_objects = mem_get_live_count("FABGEN3");
  EXPECT_TRUE(read(cram("C_SP_PWRDN", 1, "X")));
  // The first line belongs to another block, so the reader goes through its runs without consuming
  // anything and leaves that line in place.
  EXPECT_EQ(m_parser->get_bit_type(), "C_SP_PWRDN");
  EXPECT_EQ(log(), BANNERS);
  // Every input has 20 holes, above the limit of 14, so each of the 106 groups reports once and
  // nothing else is reported.
  EXPECT_EQ(report_texts(), S(NUM_INPUT_GROUPS, COUNT_REPORT));
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, MAC_PATH);
  // The twelve types with two stages. Index 1 is used because the smallest of these kinds have
  // just two groups, so it exists for each of them.
  for (int type : {2139, 2034, 2033, 2035, 2046, 2045, 2039, 2041, 2044, 2043, 2032, 2031}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(aux(type, 1), V(20, -2));
    EXPECT_EQ(selection(type, 1), V(20, -2));
  }
  EXPECT_EQ(mem_get_live_count("FABGEN3"), plugin_objects);
}

TEST_F(BromixMacReadTest, FillInMarksHolesChecksTheSelectionMuxAndTheHoleCount) {
  ASMDB_ARCH_GROUP_CALC* g = group(2034, 0);
  // Lines 0-10 reached with nodes, line 11 reached without one, line 12 a node without a
  // setting, lines 13-19 reached by nothing: 8 holes.
  for (unsigned line = 0; line < 12; ++line) g->set_aux_mux_bit_value(0, line, 0);
  for (unsigned line = 0; line < 11; ++line) g->set_selection_mux_bit_value(1, line, 0);
  g->set_selection_mux_bit_value(2, 12, 0);
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder.fill_in_half_populated_pia_input_mux(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(2034), 0, MAC_BLOCK);
  EXPECT_EQ(aux(2034, 0), V({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2, -2, -2, -2, -2, -2, -2, -2}));
  EXPECT_EQ(selection(2034, 0), V({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1, -2, -2, -2, -2, -2, -2, -2, -2}));
  EXPECT_EQ(report_texts(), S({"selection_mux->get_bit_value(i) != -1", "selection_mux->get_bit_value(i) == -1"}));

  // Hole counts of 20 lines: 6 to 14 pass.
  for (const auto& [reached, reported] :
       std::vector<std::pair<unsigned, bool>>{{14, false}, {15, true}, {6, false}, {5, true}, {20, true}}) {
    SCOPED_TRACE("reached " + std::to_string(reached));
    // The hole count is worked out from the maps, so each count needs maps that still hold only
    // -1.
    m_die.reset();
    build(20);
    g = group(2034, 1);
    for (unsigned line = 0; line < reached; ++line) {
      g->set_aux_mux_bit_value(0, line, 0);
      g->set_selection_mux_bit_value(0, line, 0);
    }
    MSG_INTERNAL_ERROR::clear_reports();
    m_builder.fill_in_half_populated_pia_input_mux(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(2034), 1, MAC_BLOCK);
    // The holes are 20 minus the lines reached: 14 reached leaves 6, which passes, and 15 leaves
    // 5, which does not. At the other end 6 reached leaves 14 and 5 leaves 15.
    EXPECT_EQ(report_texts(), reported ? S{COUNT_REPORT} : S());
  }
}

TEST_F(BromixMacReadTest, TheHoleCountIsComparedSignedForFewLines) {
  // 6 lines: half 3, so 0 to 7 holes pass; a wrapped lower bound would fail them all.
  for (unsigned holes : {0u, 6u}) {
    SCOPED_TRACE(holes);
    m_die.reset();
    build(6);
    ASMDB_ARCH_GROUP_CALC* g = group(2032, 0);
    // Reaches all six lines or none of them, which are the two extremes that six lines allow.
    for (unsigned line = 0; line < 6 - holes; ++line) {
      g->set_aux_mux_bit_value(0, line, 0);
      g->set_selection_mux_bit_value(0, line, 0);
    }
    // Six lines give a first-stage width of only 1, too small for the narrow inputs, so the build
    // itself reports. Those reports are dropped here before the hole check is tried.
    MSG_INTERNAL_ERROR::clear_reports();
    m_builder.fill_in_half_populated_pia_input_mux(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(2032), 0, MAC_BLOCK);
    EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  }
}

TEST_F(BromixMacReadTest, ALineOfAnEarlierRunIsLeftForTheChainAndTheEndOfTheFileEndsTheRuns) {
  EXPECT_TRUE(read(leim_2(1, 0, "N0", "D", 0) + leim_1(2, 0, "LAB_LINE0 N0 LAB_LINE1 N1 LAB_LINE2 N2", "D", 0)));
  // The runs are tried in a fixed order, first stage before second. Once the second-stage run has
  // begun, a first-stage line is no longer taken, so only the bit of the first line is written and
  // the parser stays on the second.
  EXPECT_EQ(m_parser->get_bit_type(), "SW_D_LEIM_1");
  EXPECT_EQ(written_bits().size(), 1u);
  // The banners of the runs that found no line are still logged, so the log shows the four steps
  // and not which lines were present.
  EXPECT_EQ(log(), BANNERS);

  m_die.reset();
  build(20);
  // Written without "$CFF", so the text ends inside the section. The last line must still be taken
  // in before the reader answers false.
  m_file = rba_text("$CRAM\n" + slct(3, 0, "RPICE") + cram("SW_D_CLKMUX", 4, "0 LABCLKA LABCLK0"));
  m_parser = parser_at_first_line(*m_file, &m_device.basic_info, &m_device.die_info);
  EXPECT_FALSE(m_builder.read_rba_cram_mac(*m_file, m_parser.get(), m_die.get()));
  EXPECT_EQ(mux(2053, 0, 0), V({3}));
  EXPECT_EQ(mux(2048, 0, 0), V({-1, 4, -1, -1}));
}

TEST_F(BromixMacTest, ADieWithoutMacGroupsOrBlockDescriptionReadsItsLinesWithoutWriting) {
  // The test does not call build, so the line count must be set by hand; the reader needs it to
  // check the line numbers.
  fabgen_set_num_associated_lablines("MAC", 20);
  m_die.reset(MEM_NEW("TEST", "tests/bromix_mac_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  // The text has one line for nearly every path that looks up a group or the block description.
  // False means that they were consumed to the end and not left for the chain.
  EXPECT_FALSE(read(cram("SW_D_LEIM_1", 1, "0 LAB_LINE0 N0 LAB_LINE1 N1 LAB_LINE2 N2 D 0") +
                    cram("SW_D_LEIM_1", 2, "80 LAB_LINE0 N0 LAB_LINE1 N1 LAB_LINE2 N2 LSIMA 0") +
                    cram("SW_D_LEIM_2", 3, "0 N1 D 0") + cram("SW_D_ROWSLCT", 4, "0 RDFT") +
                    cram("SW_D_ROWSLCT", 5, "0 RPIS0") + cram("SW_D_CLKMUX", 6, "0 LABCLKA LABCLK1")));
  // Not even the hole counts are reported: where an input group does not exist there is nothing to
  // fill in or to check.
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  // Without a MAC block description the "RDFT" line has nothing to attach its default bit to, so
  // none is added.
  EXPECT_TRUE(m_die->get_default_groups().empty());
  EXPECT_EQ(log(), BANNERS);
}

// ================================================================ the family builders' devices

// SORVIK and MOLTA build the same groups; only the high-speed/low-power codes differ.
TEST_F(BromixMacTest, SorvikAndMoltaDevicesBuildAndReadTheSameGroups) {
  struct CASE {
    int family;
    V codes;
  };
  for (const CASE& c : {CASE{40, {0, 0}}, CASE{7, {3, 0}}, CASE{47, {3, 0}}}) {
    SCOPED_TRACE("family " + std::to_string(c.family));
    FABGEN_DEVICE device;
    device.basic_info.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(c.family));
    // A number other than 432, so that the codes are decided by the family and not by the device.
    device.basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(500));
    device.basic_info.add_element(MAC_ELEMENT);
    device.basic_info.add_element(ROW_ELEMENT);
    ASSERT_TRUE(device.die_info.add_instance(MAC_ELEMENT, {120, 2, 4, 0, {}, {}}));
    // One row element at the MAC's own place with z 4, which gives local row (4 - 2) / 2 + 2 = 3,
    // the value expected from the first table below.
    ASSERT_TRUE(device.die_info.add_instance(ROW_ELEMENT, {130, 2, 4, 4, {}, {}}));
    m_builder.m_basic_info = &device.basic_info;
    m_builder.m_die_info = &device.die_info;
    m_die.reset();
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    build(56);
    EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
    EXPECT_EQ(m_die->get_num_arch_groups(), 345u);
    EXPECT_EQ(m_die->get_default_groups().size(), 91u);
    EXPECT_EQ(aux(2200, -1), c.codes);
    EXPECT_EQ(mux_values(m_die->get_labeled_simple_muxes()[0]), V({3, -1, -1, -1}));
    EXPECT_EQ(group(2139, 0)->get_mux(0, 0)->get_size(), 8u);
    read(cram("SW_D_LEIM_1", 10, "1 LAB_LINE3 N0 LAB_LINE4 N1 LAB_LINE5 N2 D 2") + cram("SW_D_ROWSLCT", 11, "3 RHSWB"));
    // The first-stage width of 8 shows that input 16 is narrow in these families too: its LEIM ID
    // is 1, and 56 lines give 10 - 2.
    EXPECT_EQ(mux(2139, 16, 0, 2), V({10, -1, -1, -1, -1, -1, -1, -1}));
    // "RHSWB" on row 3 is the second bit; row 1 would be the first.
    EXPECT_EQ(mux(2200, -1, 0), V({-1, 11}));
  }
}

// ================================================================ a small die end to end

class BromixMacExampleTest : public QUIET_HOST_TEST {};

// The bundled BROMIX example holds the two MACs and their lines among its other blocks.
TEST_F(BromixMacExampleTest, TheExampleReadsThroughTheFamilyBuilderWithoutAReport) {
  // Held by a pointer so that the device can be given up inside the test, before the objects are
  // counted at its end.
  auto device_owner = std::make_unique<FABGEN_DEVICE>();
  FABGEN_DEVICE& device = *device_owner;
  std::string error;
  ASSERT_TRUE(fabgen_load_device_file(std::string(FABGEN_EXAMPLES_DIR) + "/bromix_small.json", device, error)) << error;
  // The count is taken after the device is loaded and before the builder exists, so the comparison
  // at the end covers what the builder and the die add.
  const std::size_t plugin_objects = mem_get_live_count("FABGEN3");
  OBJECT_PTR<FABGEN3_BROMIX_UNIFIED_BUILDER> builder(MEM_NEW("TEST", "tests/bromix_mac_test",
                                                             FABGEN3_BROMIX_UNIFIED_BUILDER, &device.basic_info,
                                                             &device.die_info, &device.pad_info, device.dirt));
  DIE_PTR die(builder->build_asmdb(&device.basic_info));
  ASSERT_NE(die, nullptr);
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(std::string(FABGEN_EXAMPLES_DIR) + "/bromix_small.rba"));
  builder->read_rba(file, die.get());
  std::string texts;
  // Gathers the reports into one text, because the bare count in the next check would not say what
  // went wrong.
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) texts += r.path + ": " + r.text + "\n";
  // No report also means that the hole counts pass: wide inputs reach 30 of 56 lines and leave 26
  // holes, narrow ones reach 24 and leave 32, just within the limits of 24 and 32.
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u) << texts;

  auto find = [&](int type, int index) {
    return fabgen_find_arch_group_calc(die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, MAC_BLOCK);
  };
  // The die's other labelled muxes are the LAB builder's.
  std::vector<const ASMDB_LABELED_SIMPLE_MUX*> tables;
  // Picks the two MAC tables by label, since their places in the die's full list depend on what
  // the other blocks add.
  for (const ASMDB_LABELED_SIMPLE_MUX* table : die->get_labeled_simple_muxes())
    if (table->get_label() == "row_abs2loc" || table->get_label() == "row2mac") tables.push_back(table);
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0]->get_label(), "row_abs2loc");
  EXPECT_EQ(mux_values(tables[0]), V({0, 1, 2, 3, 0, 1, 2, 3}));
  EXPECT_EQ(mux_values(tables[1]), V({1, 1, 1, 1, 0, 0, 0, 0}));
  // Every input reaches lines 0-29 (wide) or 0-23 (narrow) through its settings in order.
  for (const auto& [type, index, width] : std::vector<std::tuple<int, int, int>>{
           {2139, 17, 10}, {2139, 16, 8}, {2032, 3, 10}, {2031, 0, 8}, {2035, 1, 8}, {2043, 1, 10}}) {
    SCOPED_TRACE(std::to_string(type) + "/" + std::to_string(index));
    V expected_aux(56, -2), expected_selection(56, -2);
    for (int line = 0; line < 3 * width; ++line) {
      expected_aux[line] = line / 3;
      expected_selection[line] = line % 3;
    }
    EXPECT_EQ(mux_values(find(type, index)->get_aux_mux(0)), expected_aux);
    EXPECT_EQ(mux_values(find(type, index)->get_selection_mux(0)), expected_selection);
  }
  // LEIM ID 0 is data input 17, its lines on row 0 from address 30000.
  EXPECT_EQ(mux_values(find(2139, 17)->get_mux(0, 0)),
            V({30000, 30001, 30002, 30003, 30004, 30005, 30006, 30007, 30008, 30009}));
  EXPECT_EQ(mux_values(find(2200, -1)->get_mux(0, 0)), V({31313, 31314}));  // "RHSWB" on rows 1 and 3
  // The MAC's 91 default settings and one default bit, from "RDFT".
  int settings = 0, bits = 0;
  // Other blocks of the die have defaults too, so both counts look at the block type. The null
  // test comes first in each condition because every entry matches at most one of the two casts.
  for (const ASMDB_DEFAULT_GROUP* def : die->get_default_groups()) {
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(def);
    const auto* bit = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(def);
    settings += setting != nullptr && setting->get_group()->get_block_type() == MAC_BLOCK;
    bits += bit != nullptr && bit->get_block_info()->get_block_type() == MAC_BLOCK;
  }
  EXPECT_EQ(settings, 91);
  EXPECT_EQ(bits, 1);

  // Whatever the builders made, the die, the builder or the device's tree gives back.
  die.reset();
  // Released from the user to the used: the builder was given pointers into the device, so it goes
  // before the device does.
  builder.reset();
  device_owner.reset();
  EXPECT_EQ(mem_get_live_count("FABGEN3"), plugin_objects);
}

}  // namespace
