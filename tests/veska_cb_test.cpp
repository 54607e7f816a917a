// The VESKA control-block builder: its LEIM and invert groups, the LEIM group lookup by
// row and index, and its $CRAM reader on small RBA texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cb_test_support.h"
#include "fabgen3_veska_cb.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// Checks the control-block builder in two halves: the groups it creates on a die, and the bits its
// $CRAM reader puts into them. Most reader tests feed short RBA text to the reader and compare
// three results: the positions written in the groups, the reports raised, and the parser state or
// default bits. Positions are listed as text, with "a" for the aux mux and "s" for the selection
// mux, so a stray write fails a test as surely as a missing one. First-stage lines supply wire
// triples, and the 2A and 2B lines after them supply the codes for those wires. Tests that need
// untouched groups make a new die, build the groups again and clear the reports.
const char* const CB_PATH = "db/fabgen3/fabgen3_veska_cb";
const char* const UNKNOWN_INDEX = "unknown index found in control block processing";
const char* const BAD_ROW = "bad row found in control block interface processing";

using V = std::vector<int>;
using S = std::vector<std::string>;

// (LEIM type, invert type) in the order the groups are created.
const int kInputs[12][2] = {{519, 525}, {520, 526}, {540, 543}, {538, 541}, {539, 542}, {552, 558},
                            {555, 561}, {556, 562}, {553, 559}, {554, 560}, {557, 563}, {564, 565}};

using VeskaCbTest = CB_TEST<FABGEN3_VESKA_CB_BUILDER>;

// ---------------------------------------------------------------- build phase

TEST_F(VeskaCbTest, BuildsALeimAndAnInvertGroupPerInputInOrder) {
  EXPECT_EQ(report_texts(), S{});
  ASSERT_EQ(m_die->get_num_arch_groups(), 24u);
  std::string expected_log;
  for (unsigned k = 0; k < 12; ++k) {
    SCOPED_TRACE(kInputs[k][0]);
    // LEIM groups sit at even positions and their invert partners at odd ones: k = 3 gives groups
    // 6 and 7, types 538 and 541.
    ASMDB_ARCH_GROUP_BASE* a = m_die->get_arch_group(2 * k);
    ASMDB_ARCH_GROUP_BASE* b = m_die->get_arch_group(2 * k + 1);
    expected_log += asmdb_get_user_string(static_cast<ASMDB_ARCH_GROUP_TYPE>(kInputs[k][0])) + "\n";
    expected_log += asmdb_get_user_string(static_cast<ASMDB_ARCH_GROUP_TYPE>(kInputs[k][1])) + "\n";

    ASSERT_NE(a->cast_to_std(), nullptr);
    ASMDB_ARCH_GROUP_STD* s = a->cast_to_std();
    EXPECT_EQ(s->get_type(), kInputs[k][0]);
    EXPECT_EQ(s->get_index(), -1);
    EXPECT_EQ(s->get_block_type(), CB_BLOCK);
    EXPECT_EQ(s->get_num_instances(), 1u);
    ASSERT_EQ(s->get_num_mux_slots(), 2u);
    const ASMDB_MUX* first = s->get_mux(0, 0);
    ASSERT_EQ(first->get_kind(), ASMDB_MUX_KIND_MAPPED_SIMPLE);
    EXPECT_EQ(mux_values(first), V(6, -1));
    // Compared by address, because contents prove nothing here: every position is still -1, so a
    // mapped mux tied to some other empty aux mux would look the same.
    EXPECT_EQ(static_cast<const ASMDB_MAPPED_SIMPLE_MUX*>(first)->get_aux_mux(), s->get_aux_mux(0));
    EXPECT_EQ(s->get_aux_mux(0)->get_kind(), ASMDB_MUX_KIND_SIMPLE);
    EXPECT_EQ(mux_values(s->get_aux_mux(0)), V(15, -1));
    EXPECT_EQ(s->get_selection_mux(0)->get_kind(), ASMDB_MUX_KIND_SIMPLE);
    EXPECT_EQ(mux_values(s->get_selection_mux(0)), V(15, -1));
    EXPECT_EQ(s->get_mux(0, 1)->get_kind(), ASMDB_MUX_KIND_ENCODED);
    EXPECT_EQ(mux_values(s->get_mux(0, 1)), V(2, -1));

    ASSERT_NE(b->cast_to_dumb(), nullptr);
    EXPECT_EQ(b->get_type(), kInputs[k][1]);
    EXPECT_EQ(b->get_index(), -1);
    EXPECT_EQ(b->get_block_type(), CB_BLOCK);
    EXPECT_EQ(b->cast_to_dumb()->get_count(), 1u);
    EXPECT_TRUE(b->cast_to_dumb()->get_flag());
  }
  // The build logs one name per group, so this also fixes the order in which the groups are
  // announced.
  EXPECT_EQ(CERR.get_captured_text(), expected_log);
  EXPECT_TRUE(m_die->get_default_groups().empty());
}

TEST_F(VeskaCbTest, LeimGroupByRowAndIndex) {
  struct CASE {
    unsigned row, index;
    int type;  // 0: no group
    const char* report;
  };
  // Rows 0 to 3 report an index above 3, while their unused places, such as 2/2, give null
  // silently. Row 4 has no groups and accepts even index 9 without a report; row 5 is reported as
  // a bad row.
  const CASE cases[] = {
      {0, 0, 564, nullptr},     {0, 1, 538, nullptr},     {0, 2, 540, nullptr},     {0, 3, 539, nullptr},
      {1, 0, 556, nullptr},     {1, 1, 552, nullptr},     {1, 2, 557, nullptr},     {1, 3, 555, nullptr},
      {2, 0, 554, nullptr},     {2, 1, 553, nullptr},     {2, 2, 0, nullptr},       {2, 3, 0, nullptr},
      {3, 0, 519, nullptr},     {3, 1, 520, nullptr},     {3, 3, 0, nullptr},       {4, 0, 0, nullptr},
      {4, 9, 0, nullptr},       {0, 4, 0, UNKNOWN_INDEX}, {1, 4, 0, UNKNOWN_INDEX}, {2, 7, 0, UNKNOWN_INDEX},
      {3, 4, 0, UNKNOWN_INDEX}, {5, 0, 0, BAD_ROW},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.index));
    MSG_INTERNAL_ERROR::clear_reports();
    // The index comes before the row in this call, the reverse of the order in CASE.
    ASMDB_ARCH_GROUP_STD* g = m_builder.get_leim_arch_group_std(m_die.get(), c.index, c.row);
    EXPECT_EQ(g, c.type == 0 ? nullptr : leim(c.type));
    EXPECT_EQ(report_texts(), c.report == nullptr ? S{} : S{c.report});
  }
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_EQ(m_builder.get_leim_arch_group_std(m_die.get(), 0, 5), nullptr);
  ASSERT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), 1u);
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, CB_PATH);
}

// ---------------------------------------------------------------- reader

TEST_F(VeskaCbTest, FixtureWithEveryRunReadsWithoutAReport) {
  // False means the section ended with its lines consumed; true means a line the reader does not
  // take is still pending in the parser.
  EXPECT_FALSE(read_fixture("veska_cb/cb_lines.rba"));
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(m_parser->get_section_name(), "$CFF");
  // Codes of wires: node 0 (2A, INV) 3, node 1 (D) 2, node 2 (2B, BUF) 0; the constant
  // has none. Both groups get the codes of every triple.
  const S selection = {"s/0=3", "s/1=2", "s/2=0", "s/3=3", "s/5=0"};
  // Group 520 has aux entries for the first triple only, yet it also receives codes for wires 3
  // and 5, which come from the second triple in group 564.
  S expected = {"520/0/0=12", "520/a/0=0", "520/a/1=0", "520/a/2=0"};
  for (const std::string& s : selection) expected.push_back("520/" + s);
  for (const char* s : {"520/1/0=21", "520/1/1=31", "526/0=50"}) expected.push_back(s);
  for (const char* s : {"564/0/0=10", "564/0/1=11", "564/a/0=0", "564/a/1=0", "564/a/2=0", "564/a/3=1", "564/a/5=1"})
    expected.push_back(s);
  for (const std::string& s : selection) expected.push_back("564/" + s);
  for (const char* s : {"564/1/0=20", "564/1/1=30", "565/0=51"}) expected.push_back(s);
  EXPECT_EQ(written(), expected);
  EXPECT_EQ(m_die->get_default_bits(), V({40}));
}

// Every invert number the fixture does not name: its line sets bit 0 of that invert group
// and nothing else.
TEST_F(VeskaCbTest, InvertBitsByNumber) {
  const int kInvertTypes[][2] = {{1, 541}, {2, 543}, {3, 542}, {4, 562}, {5, 558},
                                 {6, 563}, {7, 561}, {8, 560}, {9, 559}, {10, 525}};
  for (const auto& c : kInvertTypes) {
    SCOPED_TRACE("CBI_INV" + std::to_string(c[0]));
    // A new die for each number keeps the bit of the previous pass out of written().
    new_die();
    m_builder.build_cb_groups(m_die.get());
    MSG_INTERNAL_ERROR::clear_reports();
    const int address = 100 + c[0];
    EXPECT_FALSE(read(cram("CBI_INV", address, "CBI_INV" + std::to_string(c[0]))));
    EXPECT_EQ(report_texts(), S{});
    EXPECT_EQ(written(), S{std::to_string(c[1]) + "/0=" + std::to_string(address)});
    EXPECT_TRUE(m_die->get_forced_bits().empty());
    EXPECT_TRUE(m_die->get_default_bits().empty());
  }
}

TEST_F(VeskaCbTest, RunsEndAtAForeignLineOrAnEarlierRun) {
  // Nothing of ours: nothing read.
  EXPECT_TRUE(read(cram("C_SP_PWRDN", 1, "A B")));
  EXPECT_EQ(m_parser->get_bit_type(), "C_SP_PWRDN");
  // A 2A line after a 2B line is left pending.
  EXPECT_TRUE(read(cram("CB_LEIM_2B", 1, "0 X MX2 LEIM BUF MXD LEIM BUF 0") +
                   cram("CB_LEIM_2A", 2, "0 X MX0 LEIM BUF MX1 MXD INV 0")));
  // The pending line is still held by the parser, and its address 2 appears nowhere: only the 2B
  // bit was written, to position 1 of the second slot.
  EXPECT_EQ(m_parser->get_bit_type(), "CB_LEIM_2A");
  EXPECT_EQ(written(), S{"564/1/1=1"});
  // The section ending after our lines.
  EXPECT_FALSE(read(cram("WB_SEL", 3, "W")));
  EXPECT_EQ(m_die->get_default_bits(), V({3}));
  EXPECT_TRUE(m_die->get_default_groups().empty());
}

TEST_F(VeskaCbTest, UnnamedNodeStaysConstantAndSourcesWithoutLabrAreReported) {
  // Row 1, index 1 selects group 552. The first line yields the triple 6, constant, 7 with setting
  // 0, the second 9, constant, constant with setting 1.
  EXPECT_FALSE(read(cram("CB_LEIM_1", 1, "1 X LABR4 MX0 LABR6 MX0 LABR7 MX2 1") +
                    cram("CB_LEIM_1", 2, "1 X LOCAL9 MX0 VCC MX1 VCC MX2 1")));
  EXPECT_EQ(report_texts(), S{"strstr(source_name[i].c_str(), \"LABR\")"});
  // The later pair wins node 0; node 1 is not named: a constant. The reported source is used.
  EXPECT_EQ(written(), S({"552/0/0=1", "552/0/1=2", "552/a/6=0", "552/a/7=0", "552/a/9=1"}));
}

TEST_F(VeskaCbTest, FaultyLinesAreReportedAndWriteNothing) {
  struct CASE {
    std::string line;
    S expected;
  };
  // The first number of a LEIM line is the index and the last is the row. Lines with an empty
  // expected list name a place without a group, which the lookup answers with null and no report.
  const CASE cases[] = {
      {cram("CB_LEIM_1", 1, "0 X LABR0 MX0 LABR1 MX3 LABR2 MX2 0"), {"node_index < 3"}},
      {cram("CB_LEIM_1", 1, "0 X LABR0 MX0 LABR1 MX1 LABR2 MX2 4"), {}},
      {cram("CB_LEIM_1", 1, "3 X LABR0 MX0 LABR1 MX1 LABR2 MX2 2"), {}},
      {cram("CB_LEIM_1", 1, "4 X LABR0 MX0 LABR1 MX1 LABR2 MX2 1"), {UNKNOWN_INDEX}},
      {cram("CB_LEIM_2A", 1, "0 X MX0 LEIM BUF MX1 MXD INV 5"), {BAD_ROW}},
      {cram("CB_LEIM_2B", 1, "2 X MX2 LEIM BUF MXD LEIM BUF 2"), {}},
      {cram("CBI_INV", 1, "CBI_INV12"), {"unknown control block programmable invert bit"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_FALSE(read(c.line));
    EXPECT_EQ(report_texts(), c.expected);
    // All cases share one die, so a write by one of them would also fail those after it.
    EXPECT_EQ(written(), S{});
  }
}

// A wire beyond the aux mux (15 wires) next to the same line with wire 1 in its place: the
// line keeps its setting and bit, its other wires get their aux entries and codes.
TEST_F(VeskaCbTest, AWireBeyondTheAuxMuxCostsOnlyItsOwnWrites) {
  auto run = [this](const char* wire) {
    new_die();
    m_builder.build_cb_groups(m_die.get());
    MSG_INTERNAL_ERROR::clear_reports();
    // Setting 0 goes to wires 3, 4, 5 and setting 1 to the triple under test. The second stage
    // then gives node 0 code 3 (INV) and node 2 code 0 (BUF).
    read(cram("CB_LEIM_1", 10, "0 X LABR3 MX0 LABR4 MX1 LABR5 MX2 0") +
         cram("CB_LEIM_1", 11, std::string("0 X LABR0 MX0 ") + wire + " MX1 LABR2 MX2 0") +
         cram("CB_LEIM_2A", 20, "0 X MX0 LEIM BUF MX1 MXD INV 0") +
         cram("CB_LEIM_2B", 30, "0 X MX2 LEIM BUF MXD LEIM BUF 0"));
    return written();
  };
  const S clean = run("LABR1");
  EXPECT_EQ(report_texts(), S{});
  S expected;
  for (const std::string& w : clean)
    if (w != "564/a/1=1" && w != "564/s/1=2") expected.push_back(w);
  // Proves that both filtered entries were in the clean run; otherwise the filter would drop
  // nothing and the comparison below would lose its meaning.
  EXPECT_EQ(expected.size(), clean.size() - 2);
  // The aux mux has positions 0 to 14, so 15 is the first wire outside it.
  EXPECT_EQ(run("LABR15"), expected);
  EXPECT_EQ(report_texts(), S{"line_indicies[n] < aux_mux->get_size()"});
  // Spelled out because the expected list is derived from another run: an error common to both
  // runs would otherwise go unnoticed.
  for (const char* w : {"564/0/0=10", "564/0/1=11", "564/a/0=1", "564/a/2=1", "564/s/0=3", "564/s/2=0"})
    EXPECT_NE(std::find(expected.begin(), expected.end(), w), expected.end()) << w;
}

TEST_F(VeskaCbTest, SeventhTripleHasNoFirstStageSetting) {
  // Five triples use up wires 0 to 14: t = 4 names wires 12, 13 and 14, and takes setting 4 with
  // address 104.
  std::string lines;
  for (int t = 0; t < 5; ++t)
    lines += cram("CB_LEIM_1", 100 + t,
                  "0 X LABR" + std::to_string(3 * t) + " MX0 LABR" + std::to_string(3 * t + 1) + " MX1 LABR" +
                      std::to_string(3 * t + 2) + " MX2 0");
  // A triple of constants still takes a setting, the sixth and last, but has no wire to enter in
  // the aux mux.
  lines += cram("CB_LEIM_1", 105, "0 X VCC MX0 VCC MX1 VCC MX2 0");
  // This differs from the earlier triples, so it needs a seventh setting. Wire 0 must keep aux
  // value 0 from its first triple, which the last check confirms.
  lines += cram("CB_LEIM_1", 106, "0 X LABR0 MX0 VCC MX1 VCC MX2 0");
  EXPECT_FALSE(read(lines));
  EXPECT_EQ(report_texts(), S{"mux_index < mux->get_size()"});
  EXPECT_EQ(mux_values(leim(564)->get_mux(0, 0)), V({100, 101, 102, 103, 104, 105}));
  EXPECT_EQ(mux_values(leim(564)->get_aux_mux(0)), V({0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}));
}

TEST_F(VeskaCbTest, WithoutTheGroupsLinesWriteNothing) {
  new_die();  // as in logic-block-only mode
  // The lines are still consumed to the end of the section, so a die without these groups does not
  // stall the reading of what follows.
  EXPECT_FALSE(read_fixture("veska_cb/cb_lines.rba"));
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(m_die->get_num_arch_groups(), 0u);
  EXPECT_EQ(m_die->get_default_bits(), V({40}));  // a default bit belongs to no group
}

}  // namespace
