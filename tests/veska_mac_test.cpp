// The VESKA MAC (DSP) block builder: its row tables and arch groups, and its $CRAM reader
// on small RBA texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "fabgen3_veska_mac.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// The cast gives this fixture's block type a typed constant. The same value goes into the block
// description in build() and into each group lookup, so both sides must use it for a group to be
// found.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE MAC_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(40);
constexpr DEV_ELEMENT_ENUM ROW_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(282);
constexpr DEV_ELEMENT_ENUM MAC_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(262);
// Text of the report the fill-in raises for a group with too many unconnected lines. The division
// is an integer one: with 12 lines the limit is 12 / 2 + 1 = 7 holes, so 7 pass and 8 are
// reported. Tests that fill a single group get this report for the others, which is why reports()
// filters it out and count_reports() counts it.
const char* const COUNT_REPORT = "count <= (NUM_PIA_LINES_PER_MAC / 2)+1";
const char* const MAC_PATH = "db/fabgen3/fabgen3_veska_mac";
// What the reader logs when no line is faulty: one banner per phase, in the order the phases run,
// even for a phase that finds no lines. Tests with a logged error spell the log out, because the
// error text falls between two banners.
const char* const BANNERS = "SW_D_LEIM_1\nSW_D_LEIM_2A\nSW_D_LEIM_2B\nSW_D_SLCT\nSW_D_SEC\nSW_D_CLKMUX\n";
// The groups with an aux and a selection mux, which the fill-in visits: 36 of type 2139, two of
// type 2034 and one each of 2033, 2032 and 2031, so 36 + 2 + 3 = 41.
constexpr int NUM_PIA_INPUT_GROUPS = 41;

// Drives the builder in the order it needs: add_macs() fills the device, build() creates a die
// with its groups for a given line count, and read() runs the $CRAM reader on a short text against
// that die. The mux accessors then look up a group on the current m_die by type and index. Calling
// build() again replaces the die, so group pointers fetched earlier must not be used after it.
class VeskaMacTest : public BUILDER_TEST<FABGEN3_VESKA_MAC_BUILDER> {
 protected:
  // The ASSERT leaves just this helper on failure; the calling test goes on with the instance not
  // added.
  void add_instance(DEV_ELEMENT_ENUM element, unsigned gid, int x, int y, int z) {
    m_device.basic_info.add_element(element);
    ASSERT_TRUE(m_device.die_info.add_instance(element, DEV_STANDIN_DIE_INFO::INSTANCE{gid, x, y, z, {}, {}}));
  }
  // MAC j sits at (5, 3j, 0); row r (row instances 2r and 2r+1, at Z 1 and 2) sits at the
  // place of MAC row_macs[r]. num_row_instances may be odd.
  void add_macs(unsigned num_macs, const std::vector<int>& row_macs, unsigned num_row_instances) {
    // Both elements are registered up front, so a test with no row instances still has a device
    // that knows the row element.
    m_device.basic_info.add_element(MAC_ELEMENT);
    m_device.basic_info.add_element(ROW_ELEMENT);
    // MACs get ids from 100 and row instances from 200, which keeps the two ranges apart. Row
    // instance i takes its place from row_macs[i / 2], so row_macs needs one entry per started
    // pair: 5 instances need 3 entries.
    for (unsigned j = 0; j < num_macs; ++j) add_instance(MAC_ELEMENT, 100 + j, 5, 3 * static_cast<int>(j), 0);
    for (unsigned i = 0; i < num_row_instances; ++i)
      add_instance(ROW_ELEMENT, 200 + i, 5, 3 * row_macs[i / 2], 1 + static_cast<int>(i % 2));
  }
  // A die with the MAC block description, built with `lines` LAB lines per MAC.
  void build(unsigned lines) {
    // The line count has to be set before build_mac_groups(), since the builder sizes the aux,
    // selection and first-stage muxes from it.
    fabgen_set_num_associated_lablines("MAC", lines);
    m_die.reset(MEM_NEW("TEST", "tests/veska_mac_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    // Kept as a plain pointer so that tests can compare it with what groups and default bits refer
    // to. It is handed to the die on the next line and replaced by each build().
    m_block_info = MEM_NEW("TEST", "tests/veska_mac_test", ASMDB_BLOCK_INFO, MAC_BLOCK, 4u);
    m_die->add_block_info(m_block_info);
    m_builder.build_mac_groups(m_die.get(), m_block_info);
  }
  // Reads "$CRAM", the lines, then "$CFF"; answers the reader's result.
  bool read(const std::string& lines) {
    // File and parser are fixture members, so a test can still ask the parser where it stopped
    // after the reader returns. The result is true when a $CRAM line is left for another reader
    // and false when the text was consumed up to $CFF.
    m_file = rba_text("$CRAM\n" + lines + "$CFF\n");
    m_parser = parser_at_first_line(*m_file, &m_device.basic_info, &m_device.die_info);
    return m_builder.read_rba_cram_mac(*m_file, m_parser.get(), m_die.get());
  }

  // Gives null when the die holds no group of that type and index. The three accessors below do
  // not check for it, so they may be used just for groups that build() has created.
  ASMDB_ARCH_GROUP_CALC* group(int type, int index) {
    return fabgen_find_arch_group_calc(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, MAC_BLOCK);
  }
  // Slot 0 is the first stage, or the sole mux of a one-slot group; slot 1 is the second stage.
  // The values are bit addresses, with -1 for a bit no line has set.
  std::vector<int> mux(int type, int index, unsigned slot) { return mux_values(group(type, index)->get_mux(0, slot)); }
  // Entry i is the first-stage setting that connects line i, or -2 once the fill-in has marked the
  // line as a hole. One-slot groups have a null aux mux, so this suits the interconnect groups
  // alone.
  std::vector<int> aux(int type, int index) { return mux_values(group(type, index)->get_aux_mux(0)); }
  // Entry i is the second-stage code that selects line i, -2 for a hole, or -1 for a connected
  // line that got no code.
  std::vector<int> selection(int type, int index) { return mux_values(group(type, index)->get_selection_mux(0)); }
  // Report texts, leaving out the hole-count reports of the groups a test does not fill.
  static std::vector<std::string> reports() { return report_texts_except({COUNT_REPORT}); }
  static int count_reports() { return count_reports_of(COUNT_REPORT); }

  ASMDB_BLOCK_INFO* m_block_info = nullptr;
};

using V = std::vector<int>;

// ---------------------------------------------------------------- build phase

// The 17 families in order: type, indices, whether they carry the row tables.
struct FAMILY {
  const char* log_text;  // followed by the counter unless it ends in "\n"
  int type;
  // In build order. The single -1 belongs to type 2138, whose group is looked up with index -1.
  std::vector<int> indices;
  // True when the family's groups must point at the die's two row tables, false when both pointers
  // must be null.
  bool row_tables;
};

// Counts up from first: range(0, 36) gives 0 to 35, and a count of 0 gives an empty vector.
std::vector<int> range(int first, int count) {
  std::vector<int> v;
  for (int i = 0; i < count; ++i) v.push_back(first + i);
  return v;
}

// The index lists add up to 93 groups, the number the build tests expect: 36 + 5 interconnect
// groups, 36 inverts of type 2140 and 16 others. The list is a function-local static, so it is
// built on the first call and the returned reference stays valid.
const std::vector<FAMILY>& families() {
  static const std::vector<FAMILY> f = {
      {"MAC_ROW_DATA_INPUT ", 2139, range(0, 36), true},
      {"MAC_PIA_TO_SIGN ", 2034, {0, 1}, false},
      {"MAC_PIA_TO_CLR ", 2033, {0}, false},
      {"MAC_PIA_TO_CLK ", 2032, {0}, false},
      {"MAC_PIA_TO_CE ", 2031, {0}, false},
      {"MAC_ROW_DATA_INVERT ", 2140, range(0, 36), true},
      {"MAC_IREG_SIGN ", 2071, {0, 1}, false},
      {"ASMDB_AT_MAC_USE_NINE_BIT_DATA_WIDTH_PER_ROW\n", 2138, {-1}, true},
      {"MAC_ROW_IREG_UPPER_DATA\n", 2145, {0, 1}, true},
      {"MAC_ROW_IREG_LOWER_DATA\n", 2143, {0, 1}, true},
      {"MAC_ROW_OREG_UPPER_DATA\n", 2151, {0, 1}, true},
      {"MAC_SIGN_INVERT ", 2056, {0, 1}, false},
      {"MAC_CLK_INVERT ", 2054, {0}, false},
      {"MAC_CE_INVERT ", 2053, {0}, false},
      {"MAC_CLR_INVERT ", 2055, {0}, false},
      {"MAC_CLK_FAST_MUX ", 2048, {0}, false},
      {"MAC_CLR_FAST_MUX ", 2049, {0}, false},
  };
  return f;
}

TEST_F(VeskaMacTest, BuildsTheRowTablesThenAllGroupsInOrderWithTheirKeysTablesAndLogLines) {
  // Rows 0, 1 and 2 sit at MACs 2, 0 and 1. No row sits at the MAC of its own number, so a table
  // that merely counted up would fail.
  add_macs(3, {2, 0, 1}, 6);
  build(36);
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());

  const auto& tables = m_die->get_labeled_simple_muxes();
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0]->get_label(), "row_abs2loc");
  EXPECT_EQ(tables[1]->get_label(), "row2mac");
  // Each row is the first one at its MAC, and the expected entry is 0 for all three.
  EXPECT_EQ(std::vector<int>(tables[0]->get_values().begin(), tables[0]->get_values().end()), V({0, 0, 0}));
  EXPECT_EQ(std::vector<int>(tables[1]->get_values().begin(), tables[1]->get_values().end()), V({2, 0, 1}));

  std::string expected_log;
  // Runs on across the families, so the loop checks the order of the groups in the die as well as
  // their content.
  unsigned g = 0;
  ASSERT_EQ(m_die->get_num_arch_groups(), 93u);
  for (const FAMILY& family : families()) {
    for (std::size_t n = 0; n < family.indices.size(); ++n) {
      const std::string text = family.log_text;
      // The logged counter restarts after 18 groups of a family: the 18th logs 17, the 19th logs 0
      // and the 36th logs 17. It follows the position in the family and not the group index. A
      // text that ends in a newline is logged as it stands.
      expected_log += text.back() == '\n' ? text : text + std::to_string(n % 18) + "\n";
      ASMDB_ARCH_GROUP_BASE* base = m_die->get_arch_group(g++);
      ASSERT_NE(base->cast_to_calc(), nullptr);
      ASMDB_ARCH_GROUP_CALC* calc = base->cast_to_calc();
      EXPECT_EQ(calc->get_type(), family.type);
      EXPECT_EQ(calc->get_index(), family.indices[n]);
      EXPECT_EQ(calc->get_block_type(), MAC_BLOCK);
      EXPECT_EQ(calc->get_block_info(), m_block_info);
      EXPECT_EQ(calc->get_num_instances(), 1u);
      // Compared by address: the row groups share the two table objects held by the die and have
      // no copies of their own.
      EXPECT_EQ(calc->get_position_mux(), family.row_tables ? tables[0] : nullptr);
      EXPECT_EQ(calc->get_index_mux(), family.row_tables ? tables[1] : nullptr);
    }
  }
  EXPECT_EQ(log(), expected_log);
}

// Checks the mux layout of each interconnect group for 36 lines, then sorts the one-slot groups by
// the kind and size of their mux. The two passes together cover the 93 groups.
TEST_F(VeskaMacTest, GroupShapesAndFirstStageSizesFollowTheLineCount) {
  add_macs(1, {0}, 2);
  build(36);  // k = 6
  // Interconnect shape: mapped first stage over the aux mux, a selection mux, 2-bit second stage.
  auto expect_interconnect = [&](int type, int index, unsigned first_stage) {
    SCOPED_TRACE(std::to_string(type) + "/" + std::to_string(index));
    ASMDB_ARCH_GROUP_CALC* g = group(type, index);
    // An ASSERT inside the lambda leaves the lambda and not the test, so one bad group does not
    // hide the results of the next. The trace names the group's type and index in the failure
    // text.
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->get_num_mux_slots(), 2u);
    const ASMDB_MUX* m0 = g->get_mux(0, 0);
    // This has to be an ASSERT, because the static_cast below is valid only for a mux of the
    // mapped kind.
    ASSERT_EQ(m0->get_kind(), ASMDB_MUX_KIND_MAPPED_SIMPLE);
    EXPECT_EQ(m0->get_size(), first_stage);
    // The first stage must refer to the group's own aux mux object, so that a value written
    // through the group is the one the mapped mux sees.
    EXPECT_EQ(static_cast<const ASMDB_MAPPED_SIMPLE_MUX*>(m0)->get_aux_mux(), g->get_aux_mux(0));
    EXPECT_EQ(g->get_aux_mux(0)->get_kind(), ASMDB_MUX_KIND_SIMPLE);
    EXPECT_EQ(g->get_aux_mux(0)->get_size(), 36u);
    EXPECT_EQ(g->get_selection_mux(0)->get_kind(), ASMDB_MUX_KIND_SIMPLE);
    EXPECT_EQ(g->get_selection_mux(0)->get_size(), 36u);
    // Two simple muxes of equal size: they must be separate objects, or codes would overwrite
    // settings.
    EXPECT_NE(g->get_selection_mux(0), g->get_aux_mux(0));
    EXPECT_EQ(g->get_mux(0, 1)->get_kind(), ASMDB_MUX_KIND_ENCODED);
    EXPECT_EQ(g->get_mux(0, 1)->get_size(), 2u);
  };
  // The counter within each half of 18 decides the size: counters 0, 3, 6 and so on get 2k = 12
  // settings, the others k = 6. Index 21 has counter 3 and gets 12; index 19 has counter 1 and
  // gets 6.
  for (int index = 0; index < 36; ++index) expect_interconnect(2139, index, index % 18 % 3 == 0 ? 12 : 6);
  expect_interconnect(2034, 0, 12);
  expect_interconnect(2034, 1, 6);
  for (int type : {2033, 2032, 2031}) expect_interconnect(type, 0, 6);

  int single_bit = 0, fast = 0;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_CALC* g = m_die->get_arch_group(i)->cast_to_calc();
    // Skips the 41 interconnect groups, which have two slots and were checked above.
    if (g->get_num_mux_slots() != 1) continue;
    EXPECT_EQ(g->get_aux_mux(0), nullptr);
    EXPECT_EQ(g->get_selection_mux(0), nullptr);
    const ASMDB_MUX* m0 = g->get_mux(0, 0);
    if (m0->get_kind() == ASMDB_MUX_KIND_ENCODED && m0->get_size() == 1) ++single_bit;
    if (m0->get_kind() == ASMDB_MUX_KIND_SIMPLE && m0->get_size() == 7) {
      ++fast;
      EXPECT_TRUE(g->get_type() == 2048 || g->get_type() == 2049);
    }
  }
  // Of the 93 groups, 41 are interconnect groups and 2 are fast muxes with 7 settings, which
  // leaves 50 with a single bit.
  EXPECT_EQ(single_bit, 50);
  EXPECT_EQ(fast, 2);
}

// The expected k is half the line count without remainder, then a third of that rounded up. 37
// lines give 18 and k = 6; 12 give 6 and k = 2; 2 give 1 and k = 1; 1 gives 0 and k = 0.
TEST_F(VeskaMacTest, FirstStageSizeDropsTheOddLineAndRoundsUp) {
  add_macs(1, {0}, 2);
  // L -> k: the first stage of row 0 has 2k settings, row 1 k.
  for (const auto& [lines, k] : std::vector<std::pair<unsigned, unsigned>>{{36, 6}, {37, 6}, {2, 1}, {12, 2}, {1, 0}}) {
    SCOPED_TRACE("L " + std::to_string(lines));
    // The old die goes before the reports are cleared, so what is counted at the end of a pass
    // comes from that pass's build.
    m_die.reset();
    MSG_INTERNAL_ERROR::clear_reports();
    build(lines);
    EXPECT_EQ(m_die->get_num_arch_groups(), 93u);
    EXPECT_EQ(group(2139, 0)->get_mux(0, 0)->get_size(), 2 * k);
    EXPECT_EQ(group(2139, 1)->get_mux(0, 0)->get_size(), k);
    // The aux mux keeps the odd line: with 37 lines it has 37 entries although the first stage is
    // sized for 36.
    EXPECT_EQ(group(2139, 1)->get_aux_mux(0)->get_size(), lines);
    // Only the host's empty-mux check speaks: for the 41 empty first stages when k is 0.
    EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), k == 0 ? 41u : 0u);
  }
}

TEST_F(VeskaMacTest, RowTablesWithOddRowCountMissingMacAndNoRows) {
  // Odd count: the last row is read at its even instance.
  add_macs(3, {1, 0, 2}, 5);
  build(12);
  const auto& tables = m_die->get_labeled_simple_muxes();
  ASSERT_EQ(tables.size(), 2u);
  // Five row instances make three rows; the third has just instance 4, and its place still leads
  // to MAC 2.
  EXPECT_EQ(tables[1]->get_bit_value(0), 1);
  EXPECT_EQ(tables[1]->get_bit_value(1), 0);
  EXPECT_EQ(tables[1]->get_bit_value(2), 2);
  EXPECT_TRUE(reports().empty());

  // A row at a place without a MAC: the lookup's -1 goes into "row2mac", offset 0.
  FABGEN_DEVICE other;
  // A second device is needed because the fixture's already holds instances at valid places. Row 0
  // (ids 200 and 201) is at (7, 7), where there is no MAC; row 1 (id 202 alone) is at (5, 3), the
  // place of the second MAC.
  other.basic_info.add_element(MAC_ELEMENT);
  other.basic_info.add_element(ROW_ELEMENT);
  ASSERT_TRUE(other.die_info.add_instance(MAC_ELEMENT, {100, 5, 0, 0, {}, {}}));
  ASSERT_TRUE(other.die_info.add_instance(MAC_ELEMENT, {101, 5, 3, 0, {}, {}}));
  ASSERT_TRUE(other.die_info.add_instance(ROW_ELEMENT, {200, 7, 7, 0, {}, {}}));
  ASSERT_TRUE(other.die_info.add_instance(ROW_ELEMENT, {201, 7, 7, 1, {}, {}}));
  ASSERT_TRUE(other.die_info.add_instance(ROW_ELEMENT, {202, 5, 3, 0, {}, {}}));
  // The builder reads its device through these two pointers, so both are moved to the local device
  // before the second build.
  m_builder.m_basic_info = &other.basic_info;
  m_builder.m_die_info = &other.die_info;
  m_die.reset();
  build(12);
  const auto& t = m_die->get_labeled_simple_muxes();
  // An entry that no row writes stays -1 in this table, so the 0 for row 0 shows that the row was
  // processed. In "row2mac" the failed lookup and an untouched entry look the same.
  EXPECT_EQ(std::vector<int>(t[0]->get_values().begin(), t[0]->get_values().end()), V({0, 0}));
  EXPECT_EQ(std::vector<int>(t[1]->get_values().begin(), t[1]->get_values().end()), V({-1, 1}));
}

// The tables have one entry per MAC. With 4 rows and 2 MACs, rows 2 and 3 have no entry: the
// excess is reported once, rows 0 and 1 are stored, and the groups are still built.
TEST_F(VeskaMacTest, MoreRowsThanMacsIsReportedAndWritesOnlyTheTablesEntries) {
  add_macs(2, {0, 1, 0, 1}, 8);  // 4 rows, 2 MACs
  build(12);
  EXPECT_EQ(reports(), std::vector<std::string>({"num_mac_rows <= num_macs"}));
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, MAC_PATH);
  const auto& t = m_die->get_labeled_simple_muxes();
  EXPECT_EQ(std::vector<int>(t[1]->get_values().begin(), t[1]->get_values().end()), V({0, 1}));
  EXPECT_EQ(m_die->get_num_arch_groups(), 93u);
}

// The tables are sized by the MACs, so three MACs give three entries each, and with no rows they
// keep their initial -1.
TEST_F(VeskaMacTest, NoRowsStillGivesBothTablesAndAllGroups) {
  add_macs(3, {}, 0);
  build(12);
  EXPECT_TRUE(reports().empty());
  const auto& t = m_die->get_labeled_simple_muxes();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(std::vector<int>(t[0]->get_values().begin(), t[0]->get_values().end()), V({-1, -1, -1}));
  EXPECT_EQ(std::vector<int>(t[1]->get_values().begin(), t[1]->get_values().end()), V({-1, -1, -1}));
  EXPECT_EQ(m_die->get_num_arch_groups(), 93u);
}

// ---------------------------------------------------------------- reader

class VeskaMacReadTest : public VeskaMacTest {
 protected:
  void SetUp() override {
    // An override replaces the base set-up, so it is called here explicitly, before the device is
    // filled.
    VeskaMacTest::SetUp();
    add_macs(2, {0, 1}, 4);
    build(12);  // k = 2: first stages of 4 settings (row counter 0, 3, ...) or 2
  }
};

// A line's setting is its triple's place in a cache, counted from 0 in order of first appearance.
// Muxes 10 and 13 share a cache, so both get setting 0 for the same triple. For mux 12 the triple
// is the second one in its cache, after that of mux 9, so it gets setting 1. Writing the nodes in
// another order does not make a new triple.
TEST_F(VeskaMacReadTest, FirstStageLinesTakeTheirSettingFromTheCacheOfTheirMuxId) {
  const bool more = read(cram("SW_D_LEIM_1", 1000, "10 D LAB_LINE5 MXA0 VCC MXA1 LAB_LINE7 MXA2 0") +
                         // mux 13: cache 1 as mux 10, the same triple, the same setting
                         cram("SW_D_LEIM_1", 1001, "13 D LAB_LINE5 MXA0 VCC MXA1 LAB_LINE7 MXA2 0") +
                         // mux 9 and 12 use cache 0, which knows nothing of cache 1
                         cram("SW_D_LEIM_1", 1002, "9 D LAB_LINE1 MXA0 LAB_LINE2 MXA1 LAB_LINE3 MXA2 0") +
                         cram("SW_D_LEIM_1", 1003, "12 D LAB_LINE7 MXA2 LAB_LINE5 MXA0 VCC MXA1 0"));
  EXPECT_FALSE(more);
  EXPECT_EQ(log(), BANNERS);
  EXPECT_EQ(mux(2139, 19, 0), V({1000, -1}));
  EXPECT_EQ(aux(2139, 19), V({-2, -2, -2, -2, -2, 0, -2, 0, -2, -2, -2, -2}));
  EXPECT_EQ(mux(2139, 22, 0), V({1001, -1}));
  EXPECT_EQ(aux(2139, 22), aux(2139, 19));
  EXPECT_EQ(mux(2139, 18, 0), V({1002, -1, -1, -1}));
  EXPECT_EQ(aux(2139, 18), V({-2, 0, 0, 0, -2, -2, -2, -2, -2, -2, -2, -2}));
  EXPECT_EQ(mux(2139, 21, 0), V({-1, 1003, -1, -1}));
  EXPECT_EQ(aux(2139, 21), V({-2, -2, -2, -2, -2, 1, -2, 1, -2, -2, -2, -2}));
  // Connected lines without a second stage have no selection code: the fill-in says so.
  EXPECT_EQ(reports(), std::vector<std::string>(9, "selection_mux->get_bit_value(i) != -1"));
  // With 12 lines each group here has at least 9 holes, above the limit of 7, so the touched
  // groups are reported along with the untouched ones.
  EXPECT_EQ(count_reports(), NUM_PIA_INPUT_GROUPS);
}

TEST_F(VeskaMacReadTest, SecondStageLinesGiveTheSelectionCodesAndTheFillInLeavesThreeHoles) {
  read(cram("SW_D_LEIM_1", 2000, "18 S LAB_LINE5 MXA0 LAB_LINE9 MXA1 LAB_LINE11 MXA2 0") +
       cram("SW_D_LEIM_1", 2001, "18 S LAB_LINE0 MXA0 VCC MXA1 LAB_LINE2 MXA2 0") +
       cram("SW_D_LEIM_1", 2002, "18 S LAB_LINE3 MXA0 LAB_LINE4 MXA1 LAB_LINE6 MXA2 0") +
       cram("SW_D_LEIM_1", 2003, "18 S LAB_LINE7 MXA0 VCC MXA1 VCC MXA2 0") +
       cram("SW_D_LEIM_2A", 2010, "18 S MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
       cram("SW_D_LEIM_2B", 2011, "18 S MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0"));
  // BIT_2A = mux 0, BIT_2B = mux 2, MX_D = mux 1; INV/BUF gives codes 3, 0 and 2.
  EXPECT_EQ(mux(2034, 0, 0), V({2000, 2001, 2002, 2003}));
  // The 2A address goes to bit 0 of the second stage and the 2B address to bit 1.
  EXPECT_EQ(mux(2034, 0, 1), V({2010, 2011}));
  EXPECT_EQ(aux(2034, 0), V({1, -2, 1, 2, 2, 0, 2, 3, -2, 0, -2, 0}));
  EXPECT_EQ(selection(2034, 0), V({3, -2, 0, 3, 2, 3, 0, 3, -2, 2, -2, 0}));
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(count_reports(), NUM_PIA_INPUT_GROUPS - 1);  // every group but this one
  EXPECT_EQ(log(), BANNERS);
}

// The cases are the ends of each run of mux ids: 0-8 go to indices 0-8, 9-17 to 18-26, 24-32 to
// 27-35 and 33-41 to 9-17. The ids between the runs lead to the groups of one.
TEST_F(VeskaMacReadTest, MuxIdsAddressTheirGroups) {
  // mux id -> (type, index); 21 addresses nothing and says nothing.
  const std::vector<std::tuple<unsigned, int, int>> cases = {
      {0, 2139, 0},  {8, 2139, 8},  {9, 2139, 18},  {17, 2139, 26}, {18, 2034, 0}, {19, 2032, 0},  {20, 2031, 0},
      {22, 2033, 0}, {23, 2034, 1}, {24, 2139, 27}, {32, 2139, 35}, {33, 2139, 9}, {41, 2139, 17},
  };
  std::string text;
  int address = 500;
  for (const auto& c : cases)
    text += cram("SW_D_LEIM_1", address++, std::to_string(std::get<0>(c)) + " D LAB_LINE0 MXA0 VCC MXA1 VCC MXA2 0");
  text += cram("SW_D_LEIM_1", 999, "21 D LAB_LINE0 MXA0 VCC MXA1 VCC MXA2 0");
  read(text);
  // Restarted so that the addresses pair up with the cases in the order they were written.
  address = 500;
  for (const auto& c : cases) {
    SCOPED_TRACE("mux id " + std::to_string(std::get<0>(c)));
    // Each line carries the same triple, so it is setting 0 in whichever cache its mux uses.
    EXPECT_EQ(mux(std::get<1>(c), std::get<2>(c), 0)[0], address++);
  }
  // Counts the set first-slot bits over the whole die. A total equal to the number of cases shows
  // that id 21 wrote nowhere and that no case wrote twice.
  int written = 0;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_CALC* g = m_die->get_arch_group(i)->cast_to_calc();
    for (int v : g->get_mux(0, 0)->get_values()) written += v != -1;
  }
  EXPECT_EQ(written, static_cast<int>(cases.size()));
  EXPECT_EQ(reports(), std::vector<std::string>(cases.size(), "selection_mux->get_bit_value(i) != -1"));
}

TEST_F(VeskaMacReadTest, MuxIds21And42SetNoBitButTheirSecondStageReachesTheMap) {
  // Had the 2A lines not reached the map, its 2B check would report the missing records.
  read(cram("SW_D_LEIM_1", 10, "21 D LAB_LINE0 MXA0 VCC MXA1 VCC MXA2 0") +
       cram("SW_D_LEIM_1", 11, "42 D LAB_LINE0 MXA0 VCC MXA1 VCC MXA2 0") +
       cram("SW_D_LEIM_2A", 12, "21 D MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
       cram("SW_D_LEIM_2A", 13, "42 D MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
       cram("SW_D_LEIM_2B", 14, "21 D MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0") +
       cram("SW_D_LEIM_2B", 15, "42 D MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0"));
  // One report for each of the three lines of mux 42; those of mux 21 add none.
  EXPECT_EQ(reports(), std::vector<std::string>(3, "Unsupported destination"));
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, MAC_PATH);
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_CALC* g = m_die->get_arch_group(i)->cast_to_calc();
    // Both slots are looked at, because the second-stage lines could have set bits in slot 1.
    for (unsigned slot = 0; slot < g->get_num_mux_slots(); ++slot)
      for (int v : g->get_mux(0, slot)->get_values()) EXPECT_EQ(v, -1);
  }
}

// A triple has nodes 0 to 2, so MXA3 is out of range and the whole line is dropped before it takes
// a setting.
TEST_F(VeskaMacReadTest, ANodeTheTripleLacksIsReportedAndTheLineWritesNothing) {
  // The good line shares line 5 with the bad one: had the bad triple been stored, the map
  // would call the groups inconsistent; had it used a setting, the good one gets 1.
  read(cram("SW_D_LEIM_1", 700, "0 D LAB_LINE5 MXA0 VCC MXA1 LAB_LINE9 MXA3 0") +
       cram("SW_D_LEIM_1", 701, "0 D LAB_LINE5 MXA0 LAB_LINE6 MXA1 LAB_LINE7 MXA2 0"));
  EXPECT_EQ(mux(2139, 0, 0), V({701, -1, -1, -1}));
  EXPECT_EQ(aux(2139, 0), V({-2, -2, -2, -2, -2, 0, 0, 0, -2, -2, -2, -2}));
  std::vector<std::string> expected = {"node_index < 3"};
  expected.insert(expected.end(), 3, "selection_mux->get_bit_value(i) != -1");
  EXPECT_EQ(reports(), expected);
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, MAC_PATH);
  EXPECT_EQ(log(), BANNERS);
}

// A line with one faulty entry next to the same line with a good entry in its place: the
// faulty line keeps its setting and bit, its other entries get their aux entries and codes,
// and only the faulty entry's own writes are left out.
TEST_F(VeskaMacReadTest, AFaultyEntryCostsOnlyItsOwnWrites) {
  // One faulty name with the report and log text it must cause; each is run in the same four-line
  // file as the good name.
  struct CASE {
    const char* bad_name;  // for node 2; the clean file has LAB_LINE9 there
    const char* report;
    // Empty when the fault is reported but not logged.
    const char* log_line;  // after the banner
  };
  // Two kinds of fault: a real line name whose number is too large, including one beyond the range
  // of a 32-bit integer, and a name that is not a line at all but ends in a usable number.
  const CASE cases[] = {
      // Line 12 of 12 lies beyond the aux mux.
      {"LAB_LINE12", "line_index[node_index] < NUM_PIA_LINES_PER_MAC", ""},
      {"LAB_LINE99999999999", "line_index[node_index] < NUM_PIA_LINES_PER_MAC", ""},
      // The numbers of names of no line would be the entries of lines 9 and 4.
      {"GND9", "Error in RBA file", "ERROR: Illegal line name GND9\n"},
      {"ROW4", "Error in RBA file", "ERROR: Illegal line name ROW4\n"},
  };
  // Starts each run from a new die with no reports and no captured log, so nothing written or
  // reported by an earlier name can show up in the next one.
  auto run = [&](const std::string& name) {
    m_die.reset();
    build(12);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    read(cram("SW_D_LEIM_1", 700, "0 D LAB_LINE4 MXA0 LAB_LINE1 MXA1 LAB_LINE2 MXA2 0") +
         cram("SW_D_LEIM_1", 701, "0 D LAB_LINE5 MXA0 VCC MXA1 " + name + " MXA2 0") +
         cram("SW_D_LEIM_2A", 710, "0 D MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
         cram("SW_D_LEIM_2B", 711, "0 D MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0"));
  };
  run("LAB_LINE9");
  EXPECT_EQ(reports(), std::vector<std::string>());
  const V clean_aux = aux(2139, 0);
  const V clean_selection = selection(2139, 0);
  EXPECT_EQ(clean_aux, V({-2, 0, 0, -2, 0, 1, -2, -2, -2, 1, -2, -2}));
  EXPECT_EQ(clean_selection, V({-2, 2, 0, -2, 3, 3, -2, -2, -2, 0, -2, -2}));
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.bad_name);
    run(c.bad_name);
    // Address 701 is set despite the bad name: the triple still takes setting 1.
    EXPECT_EQ(mux(2139, 0, 0), V({700, 701, -1, -1}));
    EXPECT_EQ(mux(2139, 0, 1), V({710, 711}));
    // Line 9 of the clean file is a hole; line 4 keeps the first line's entries.
    V expected_aux = clean_aux;
    V expected_selection = clean_selection;
    expected_aux[9] = -2;
    expected_selection[9] = -2;
    EXPECT_EQ(aux(2139, 0), expected_aux);
    EXPECT_EQ(selection(2139, 0), expected_selection);
    EXPECT_EQ(reports(), std::vector<std::string>{c.report});
    EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, MAC_PATH);
    EXPECT_EQ(log(), std::string("SW_D_LEIM_1\n") + c.log_line +
                         "SW_D_LEIM_2A\nSW_D_LEIM_2B\nSW_D_SLCT\nSW_D_SEC\nSW_D_CLKMUX\n");
  }
}

TEST_F(VeskaMacReadTest, AFirstStageSettingBeyondTheMuxIsReportedAndWritesNothing) {
  // Row 19 has a first stage of 2 settings; the third distinct triple would be setting 2.
  read(cram("SW_D_LEIM_1", 800, "10 D LAB_LINE0 MXA0 LAB_LINE1 MXA1 LAB_LINE2 MXA2 0") +
       cram("SW_D_LEIM_1", 801, "10 D LAB_LINE3 MXA0 LAB_LINE4 MXA1 LAB_LINE5 MXA2 0") +
       cram("SW_D_LEIM_1", 802, "10 D LAB_LINE6 MXA0 LAB_LINE7 MXA1 LAB_LINE8 MXA2 0") +
       cram("SW_D_LEIM_2A", 803, "10 D MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
       cram("SW_D_LEIM_2B", 804, "10 D MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0"));
  // Address 802 would belong to setting 2, which does not exist, so it appears nowhere.
  EXPECT_EQ(mux(2139, 19, 0), V({800, 801}));
  EXPECT_EQ(aux(2139, 19), V({0, 0, 0, 1, 1, 1, -2, -2, -2, -2, -2, -2}));
  // Lines 6-8 got no selection code either: the triple never reached the map.
  EXPECT_EQ(selection(2139, 19), V({3, 2, 0, 3, 2, 0, -2, -2, -2, -2, -2, -2}));
  EXPECT_EQ(reports(), std::vector<std::string>({"mux_index < first_stage_mux->get_size()"}));
}

// RIPIX n goes to index n and RIPIY n to 18 + n, so RIPIY3 lands on 21. The name with an extra x
// on both ends shows that RIDIREGB is found inside a longer name.
TEST_F(VeskaMacReadTest, SelectLinesSetTheirGroupsBit) {
  const std::vector<std::tuple<const char*, int, int>> cases = {
      {"RIPIX3", 2140, 3},     {"RIPIY3", 2140, 21}, {"RIPIX17", 2140, 17}, {"RIPIY0", 2140, 18}, {"RIDIREGA", 2071, 0},
      {"xRIDIREGBx", 2071, 1}, {"RSPLIT", 2138, -1}, {"RIUREGX", 2145, 0},  {"RIUREGY", 2145, 1}, {"RILREGX", 2143, 0},
      {"RILREGY", 2143, 1},    {"ROLREG", 2151, 0},  {"ROUREG", 2151, 1},
  };
  std::string text;
  int address = 300;
  for (const auto& c : cases) text += cram("SW_D_SLCT", address++, std::get<0>(c));
  read(text);
  address = 300;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::get<0>(c));
    EXPECT_EQ(mux(std::get<1>(c), std::get<2>(c), 0), V({address++}));
  }
  EXPECT_TRUE(reports().empty());
}

// RSPLIT has to match as a whole name, unlike RIDIREGB. Row numbers stop at 17 in each half.
TEST_F(VeskaMacReadTest, FaultySelectNamesAreReportedAndSetNoBit) {
  read(cram("SW_D_SLCT", 300, "RSPLIT") + cram("SW_D_SLCT", 301, "RSPLITX") +  // not the previous group
       cram("SW_D_SLCT", 302, "RIPIX18") + cram("SW_D_SLCT", 303, "RIPIY18"));
  EXPECT_EQ(mux(2138, -1, 0), V({300}));
  // Index 18 is RIPIY0's group, and its bit must still be unset.
  EXPECT_EQ(mux(2140, 18, 0), V({-1}));  // RIPIX18 would land on the Y half's row 0
  EXPECT_EQ(reports(), std::vector<std::string>({"Illegal function name", "row_index < NUM_MAC_ROWS_PER_HALF",
                                                 "row_index < NUM_MAC_ROWS_PER_HALF"}));
  // The unknown name is also written to the log; the two row numbers out of range are just
  // reported.
  EXPECT_EQ(log(), "SW_D_LEIM_1\nSW_D_LEIM_2A\nSW_D_LEIM_2B\nSW_D_SLCT\nIllegal name RSPLITX\nSW_D_SEC\nSW_D_CLKMUX\n");
}

// Each name sets the bit of its own group, except RNCE, which is accepted without a report, and
// RDFT, which adds a default bit to the die. RPICLRX begins with a known name but must not count
// as RPICLR, whose group keeps address 400.
TEST_F(VeskaMacReadTest, SecLinesSetInvertsAndFastMuxSettingZeroAndAddTheDefaultBit) {
  read(cram("SW_D_SEC", 400, "RPICLR") + cram("SW_D_SEC", 401, "RNCE") + cram("SW_D_SEC", 402, "RSMUXGCK") +
       cram("SW_D_SEC", 403, "RPICLK") + cram("SW_D_SEC", 404, "RSMUXGCR") + cram("SW_D_SEC", 405, "RPICE") +
       cram("SW_D_SEC", 406, "RPISIGNX") + cram("SW_D_SEC", 407, "RPISIGNY") + cram("SW_D_SEC", 408, "RDFT") +
       cram("SW_D_SEC", 409, "RPICLRX"));  // unknown: not into the previous line's group
  EXPECT_EQ(mux(2055, 0, 0), V({400}));
  // These lines fill setting 0 of the fast muxes. The clock mux lines use settings from 1 up, so
  // the two sections do not collide.
  EXPECT_EQ(mux(2048, 0, 0), V({402, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(mux(2054, 0, 0), V({403}));
  EXPECT_EQ(mux(2049, 0, 0), V({404, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(mux(2053, 0, 0), V({405}));
  EXPECT_EQ(mux(2056, 0, 0), V({406}));
  EXPECT_EQ(mux(2056, 1, 0), V({407}));
  const auto& defaults = m_die->get_default_groups();
  ASSERT_EQ(defaults.size(), 1u);
  // The cast gives null for another kind of default group, which checks the type before its fields
  // are read.
  const auto* bit = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(defaults[0]);
  ASSERT_NE(bit, nullptr);
  EXPECT_EQ(bit->get_address(), 408);
  EXPECT_EQ(bit->get_block_info(), m_block_info);
  EXPECT_TRUE(bit->get_value());
  EXPECT_EQ(reports(), std::vector<std::string>({"Unexpected SW_D_SEC bit"}));
}

// The setting is the source number plus one, for GCLK and CLK names alike: GCLK0 gives 1, CLK4
// gives 5 and CLK5 gives 6. CLK6 would give 7, beyond a mux of 7 settings, and is reported.
// LABCLKA leads to type 2048 and LABCLKB to 2049; a name ending in _NOTUSED sets nothing and is
// not reported.
TEST_F(VeskaMacReadTest, ClockMuxLinesSetTheFastMuxSettingAfterTheSourceNumber) {
  read(cram("SW_D_CLKMUX", 600, "LABCLKA GCLK0") + cram("SW_D_CLKMUX", 601, "LABCLKB CLK4") +
       cram("SW_D_CLKMUX", 602, "LABCLKA_NOTUSED CLK1") + cram("SW_D_CLKMUX", 603, "LABCLKC CLK1") +
       cram("SW_D_CLKMUX", 604, "LABCLKB CLK6") + cram("SW_D_CLKMUX", 605, "LABCLKA CLK5"));
  EXPECT_EQ(mux(2048, 0, 0), V({-1, 600, -1, -1, -1, -1, 605}));
  EXPECT_EQ(mux(2049, 0, 0), V({-1, -1, -1, -1, -1, 601, -1}));
  EXPECT_EQ(reports(), std::vector<std::string>({"Illegal destination", "setting < fast_mux->get_size()"}));
}

TEST_F(VeskaMacReadTest, ASectionWithoutMacLinesGivesTheBannersAndFillsInEveryGroup) {
  // Taken before the read, so that the last check can tell whether the reader released everything
  // it allocated under this tag.
  const std::size_t plugin_objects = mem_get_live_count("FABGEN3");
  // The foreign line is left in place: the reader returns true and the parser still stands on it
  // for whoever reads next.
  EXPECT_TRUE(read(cram("C_SP_PWRDN", 1, "X")));
  EXPECT_EQ(m_parser->get_bit_type(), "C_SP_PWRDN");
  EXPECT_EQ(log(), BANNERS);
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(count_reports(), NUM_PIA_INPUT_GROUPS);
  // Twelve entries of -2, in round brackets; the fill-in runs even for groups that no line
  // touched.
  EXPECT_EQ(aux(2033, 0), V(12, -2));
  EXPECT_EQ(selection(2139, 35), V(12, -2));
  EXPECT_EQ(mem_get_live_count("FABGEN3"), plugin_objects);  // the map is gone
}

// The phases run once each in a fixed order, with SLCT before SEC. After the SEC line the reader
// does not go back, so the SLCT line stays unread and its group unset.
TEST_F(VeskaMacReadTest, ALineAfterItsPhaseIsLeftForTheChain) {
  EXPECT_TRUE(read(cram("SW_D_SEC", 1, "RPICE") + cram("SW_D_SLCT", 2, "RSPLIT")));
  EXPECT_EQ(m_parser->get_bit_type(), "SW_D_SLCT");
  EXPECT_EQ(mux(2053, 0, 0), V({1}));
  EXPECT_EQ(mux(2138, -1, 0), V({-1}));
}

// Calls the fill-in directly on groups set up by hand, so that each combination of connected or
// not and coded or not occurs without a $CRAM text.
TEST_F(VeskaMacReadTest, FillInMarksHolesAndChecksTheSelectionMux) {
  ASMDB_ARCH_GROUP_CALC* g = group(2139, 0);
  // Lines 0-3 connected with codes, line 4 connected without one, line 5 unconnected with
  // a code, lines 6-11 unconnected.
  for (unsigned line = 0; line < 5; ++line) g->set_aux_mux_bit_value(0, line, 0);
  // The setters take the value first, then the line, then the instance.
  for (unsigned line = 0; line < 4; ++line) g->set_selection_mux_bit_value(1, line, 0);
  g->set_selection_mux_bit_value(2, 5, 0);
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder.fill_in_half_populated_pia_input_mux(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(2139), 0, MAC_BLOCK);
  EXPECT_EQ(aux(2139, 0), V({0, 0, 0, 0, 0, -2, -2, -2, -2, -2, -2, -2}));
  EXPECT_EQ(selection(2139, 0), V({1, 1, 1, 1, -1, -2, -2, -2, -2, -2, -2, -2}));
  EXPECT_EQ(reports(), std::vector<std::string>(
                           {"selection_mux->get_bit_value(i) != -1", "selection_mux->get_bit_value(i) == -1"}));
  EXPECT_EQ(count_reports(), 0);  // 7 holes of 12: at the limit

  // One connected line fewer than before: 4 of 12 leaves 8 holes, one over the limit. The codes
  // match, so no other report may appear.
  g = group(2139, 1);
  for (unsigned line = 0; line < 4; ++line) {
    g->set_aux_mux_bit_value(0, line, 0);
    g->set_selection_mux_bit_value(1, line, 0);
  }
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder.fill_in_half_populated_pia_input_mux(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(2139), 1, MAC_BLOCK);
  EXPECT_EQ(count_reports(), 1);  // 8 holes
  EXPECT_TRUE(reports().empty());

  // A group the die does not hold: nothing to do, nothing said.
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder.fill_in_half_populated_pia_input_mux(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(2139), 36, MAC_BLOCK);
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
}

// The groups are looked up for each line, and where none is found the write is skipped in silence.
// The default bit is not added either, since this die has no MAC block description.
TEST_F(VeskaMacTest, ADieWithoutMacGroupsReadsItsLinesWithoutWritingOrReporting) {
  // Set by hand, because this test does not go through build().
  fabgen_set_num_associated_lablines("MAC", 12);
  m_die.reset(MEM_NEW("TEST", "tests/veska_mac_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  EXPECT_FALSE(read(cram("SW_D_LEIM_1", 1, "0 D LAB_LINE0 MXA0 VCC MXA1 VCC MXA2 0") +
                    cram("SW_D_LEIM_2A", 2, "0 D MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
                    cram("SW_D_LEIM_2B", 3, "0 D MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0") + cram("SW_D_SLCT", 4, "RSPLIT") +
                    cram("SW_D_SEC", 5, "RDFT") + cram("SW_D_CLKMUX", 6, "LABCLKA CLK1")));
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  EXPECT_TRUE(m_die->get_default_groups().empty());
  EXPECT_EQ(log(), BANNERS);
}

// With 2 lines the hole limit is 2 / 2 + 1 = 2, so even an untouched group stays within it. That
// is why the whole report list, without a filter, can be expected to be empty.
TEST_F(VeskaMacTest, TheFixtureReadsWithoutAReport) {
  // Two LAB lines per MAC: the lines the bundled example can carry.
  add_macs(1, {0}, 2);
  build(2);
  MSG_INTERNAL_ERROR::clear_reports();
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(std::string(FABGEN_TEST_DATA_DIR) + "/veska_mac/mac_lines.rba"));
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&m_device.basic_info, &m_device.die_info, 0, 0, 0);
  // The reader expects a parser that already stands at the first $CRAM line, so the section name
  // and the line's prefix are read here first.
  ASSERT_TRUE(parser.read_section_name(file));
  ASSERT_TRUE(parser.read_rba_cram_prefix(file));
  EXPECT_FALSE(m_builder.read_rba_cram_mac(file, &parser, m_die.get()));
  EXPECT_EQ(parser.get_section_name(), "$CFF");
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  // With 2 lines k is 1, so this first stage has 2k = 2 settings, and the file uses the first of
  // them.
  EXPECT_EQ(mux(2034, 0, 0), V({10, -1}));
  EXPECT_EQ(mux(2034, 0, 1), V({11, 12}));
  EXPECT_EQ(aux(2034, 0), V({0, 0}));
  EXPECT_EQ(selection(2034, 0), V({3, 0}));
  EXPECT_EQ(mux(2138, -1, 0), V({13}));
  ASSERT_EQ(m_die->get_default_groups().size(), 1u);
}

}  // namespace
