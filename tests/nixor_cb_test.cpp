// The NIXOR control-block builder: its eighteen routing-mux and invert groups, the group
// lookup by row and index (row 4 included), and its $CRAM reader: first stages shared across
// inputs, second stages, wrap-back selects and the three kinds of invert bits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cb_test_support.h"
#include "fabgen3_nixor_cb.h"
#include "fabgen_unified_base_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

const char* const NIXOR_CB_PATH = "db/fabgen3/fabgen3_nixor_cb";
const char* const UNKNOWN_INDEX = "unknown index found in control block processing";
const char* const BAD_ROW = "bad row found in control block interface processing";
const char* const UNKNOWN_INVERT = "unknown control block programmable invert bit";

using V = std::vector<int>;
using S = std::vector<std::string>;

// (routing-mux type, invert type) in the order the groups are created.
const int kInputs[18][2] = {{519, 525}, {520, 526}, {521, 527}, {522, 528}, {523, 529}, {524, 530},
                            {540, 543}, {538, 541}, {539, 542}, {552, 558}, {555, 561}, {556, 562},
                            {553, 559}, {554, 560}, {557, 563}, {564, 565}, {566, 567}, {568, 569}};

using NixorCbTest = CB_TEST<FABGEN3_NIXOR_CB_BUILDER>;

// A first-stage line of the input at (row, index): wires a, b, c on nodes 0, 1, 2 (-1: VCC).
std::string leim_1(int address, unsigned row, unsigned index, int a, int b, int c) {
  auto wire = [](int w) { return w < 0 ? std::string("VCC") : "LABR" + std::to_string(w); };
  return cram(
      "CB_LEIM_1", address,
      std::to_string(index) + " X " + wire(a) + " MX0 " + wire(b) + " MX1 " + wire(c) + " MX2 " + std::to_string(row));
}

// ---------------------------------------------------------------- build phase

TEST_F(NixorCbTest, BuildsARoutingAndAnInvertGroupPerInputInTableOrder) {
  EXPECT_EQ(report_texts(), S{});
  ASSERT_EQ(m_die->get_num_arch_groups(), 36u);
  std::string expected_log;
  for (unsigned k = 0; k < 18; ++k) {
    SCOPED_TRACE(kInputs[k][0]);
    expected_log += asmdb_get_user_string(static_cast<ASMDB_ARCH_GROUP_TYPE>(kInputs[k][0])) + "\n";
    expected_log += asmdb_get_user_string(static_cast<ASMDB_ARCH_GROUP_TYPE>(kInputs[k][1])) + "\n";
    ASMDB_ARCH_GROUP_STD* s = m_die->get_arch_group(2 * k)->cast_to_std();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->get_type(), kInputs[k][0]);
    EXPECT_EQ(s->get_index(), -1);
    EXPECT_EQ(s->get_block_type(), CB_BLOCK);
    EXPECT_EQ(s->get_num_instances(), 1u);
    ASSERT_EQ(s->get_num_mux_slots(), 2u);
    ASSERT_EQ(s->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_MAPPED_SIMPLE);
    EXPECT_EQ(mux_values(s->get_mux(0, 0)), V(6, -1));
    EXPECT_EQ(static_cast<const ASMDB_MAPPED_SIMPLE_MUX*>(s->get_mux(0, 0))->get_aux_mux(), s->get_aux_mux(0));
    EXPECT_EQ(mux_values(s->get_aux_mux(0)), V(15, -1));
    EXPECT_EQ(mux_values(s->get_selection_mux(0)), V(15, -1));
    EXPECT_EQ(s->get_mux(0, 1)->get_kind(), ASMDB_MUX_KIND_ENCODED);
    EXPECT_EQ(mux_values(s->get_mux(0, 1)), V(2, -1));

    ASMDB_ARCH_GROUP_DUMB* d = m_die->get_arch_group(2 * k + 1)->cast_to_dumb();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->get_type(), kInputs[k][1]);
    EXPECT_EQ(d->get_index(), -1);
    EXPECT_EQ(d->get_block_type(), CB_BLOCK);
    EXPECT_EQ(d->get_count(), 1u);
    EXPECT_TRUE(d->get_flag());
  }
  EXPECT_EQ(CERR.get_captured_text(), expected_log);
  EXPECT_TRUE(m_die->get_default_groups().empty());
}

TEST_F(NixorCbTest, RoutingGroupByRowAndIndex) {
  // Per row, the group type at index 0 to 4 (0: none); rows 0 to 3 report index 4.
  const int kTypes[5][5] = {{568, 566, 564, 538, 0},
                            {540, 539, 556, 552, 0},
                            {557, 555, 554, 553, 0},
                            {519, 520, 522, 523, 0},
                            {524, 521, 0, 0, 0}};
  for (unsigned row = 0; row < 6; ++row) {
    for (unsigned index = 0; index < 5; ++index) {
      SCOPED_TRACE("row " + std::to_string(row) + " index " + std::to_string(index));
      MSG_INTERNAL_ERROR::clear_reports();
      ASMDB_ARCH_GROUP_STD* g = m_builder.get_leim_arch_group_std(m_die.get(), index, row);
      const int type = row < 5 ? kTypes[row][index] : 0;
      EXPECT_EQ(g, type == 0 ? nullptr : leim(type));
      S reports;
      if (row == 5) reports = {BAD_ROW};
      if (row < 4 && index == 4) reports = {UNKNOWN_INDEX};
      EXPECT_EQ(report_texts(), reports);
      for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, NIXOR_CB_PATH);
    }
  }
}

// ---------------------------------------------------------------- reader

TEST_F(NixorCbTest, FixtureWithEveryRunReadsWithoutAReport) {
  EXPECT_FALSE(read_fixture("nixor_cb/cb_lines.rba"));
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(m_parser->get_section_name(), "$CFF");
  // Codes of wires: node 0 (2A, INV) 3, node 1 (D) 2, node 2 (2B, BUF) 0; the constant has
  // none. Each 2B line writes its group's selection mux from the triples of both inputs.
  const S selection = {"s/0=3", "s/1=2", "s/2=0", "s/3=3", "s/5=0"};
  S expected = {"521/0/0=12", "521/a/0=0", "521/a/1=0", "521/a/2=0"};
  for (const std::string& s : selection) expected.push_back("521/" + s);
  for (const char* s : {"521/1/0=21", "521/1/1=31", "527/0=-3", "530/0=-3"}) expected.push_back(s);
  for (const char* s : {"568/0/0=10", "568/0/1=11", "568/a/0=0", "568/a/1=0", "568/a/2=0", "568/a/3=1", "568/a/5=1"})
    expected.push_back(s);
  for (const std::string& s : selection) expected.push_back("568/" + s);
  for (const char* s : {"568/1/0=20", "568/1/1=30", "569/0=50"}) expected.push_back(s);
  EXPECT_EQ(written(), expected);
  EXPECT_EQ(m_die->get_default_bits(), V({40}));
  EXPECT_EQ(m_die->get_forced_bits(), V({52}));
}

TEST_F(NixorCbTest, InvertBitsByNumber) {
  struct CASE {
    unsigned n;
    int type;      // 0: none
    bool address;  // records its address (else the marker -3)
    bool forced;   // its address is a forced bit of the die
  };
  const CASE cases[] = {
      {0, 569, true, false},   {1, 567, true, false},   {2, 565, true, false},  {3, 541, true, false},
      {4, 543, true, false},   {5, 542, true, false},   {6, 562, true, false},  {7, 558, true, false},
      {8, 563, true, false},   {9, 561, true, false},   {10, 560, true, false}, {11, 559, true, false},
      {12, 525, false, false}, {13, 526, false, false}, {14, 528, false, true}, {15, 529, false, true},
      {16, 530, false, true},  {17, 527, false, false}, {18, 0, false, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE("CBI_INV" + std::to_string(c.n));
    new_die();
    m_builder.build_cb_groups(m_die.get());
    const int address = 100 + static_cast<int>(c.n);
    EXPECT_FALSE(read(cram("CBI_INV", address, "CBI_INV" + std::to_string(c.n))));
    if (c.type == 0) {
      EXPECT_EQ(report_texts(), S{UNKNOWN_INVERT});
      EXPECT_EQ(written(), S{});
    } else {
      EXPECT_EQ(report_texts(), S{});
      EXPECT_EQ(written(), S{std::to_string(c.type) + "/0=" + std::to_string(c.address ? address : -3)});
    }
    EXPECT_EQ(m_die->get_forced_bits(), c.forced ? V{address} : V{});
    EXPECT_TRUE(m_die->get_default_bits().empty());
  }
}

TEST_F(NixorCbTest, RunsEndAtAForeignLineOrAnEarlierRun) {
  struct CASE {
    const char* what;
    std::string lines;
    bool answer;
    const char* waiting;
    S written;
  };
  const CASE cases[] = {
      {"nothing of ours", cram("C_SP_PWRDN", 1, "A B"), true, "C_SP_PWRDN", {}},
      {"a first stage after a second stage",
       cram("CB_LEIM_2A", 1, "0 X MX0 LEIM BUF MX1 MXD INV 4") + leim_1(2, 0, 0, 0, 1, 2),
       true,
       "CB_LEIM_1",
       {"524/1/0=1"}},
      {"the DIM lines follow",
       cram("CBI_INV", 3, "CBI_INV1") + cram("R_DIM_V4_2A", 4, ""),
       true,
       "R_DIM_V4_2A",
       {"567/0=3"}},
      {"the section ends after our lines", cram("WB_SEL", 5, "W"), false, "", {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    new_die();
    m_builder.build_cb_groups(m_die.get());
    EXPECT_EQ(read(c.lines), c.answer);
    if (c.answer) {
      EXPECT_EQ(m_parser->get_bit_type(), c.waiting);
    }
    EXPECT_EQ(written(), c.written);
    EXPECT_EQ(report_texts(), S{});
  }
}

TEST_F(NixorCbTest, FaultyLinesAreReportedAndWriteOnlyTheirGoodEntries) {
  struct CASE {
    std::string line;
    S reports;
    S writes = {};  // a wire past the aux mux costs only its own entry
  };
  const CASE cases[] = {
      {cram("CB_LEIM_1", 1, "0 X LABR0 MX0 LABR1 MX3 LABR2 MX2 0"), {"node_index < 3"}},
      {leim_1(1, 4, 2, 0, 1, 2), {}},  // row 4 has indices 0 and 1 only
      {leim_1(1, 4, 9, 0, 1, 2), {}},
      {leim_1(1, 1, 4, 0, 1, 2), {UNKNOWN_INDEX}},
      {leim_1(1, 5, 0, 0, 1, 2), {BAD_ROW}},
      {cram("CB_LEIM_2A", 1, "0 X MX0 LEIM BUF MX1 MXD INV 5"), {BAD_ROW}},
      {cram("CB_LEIM_2B", 1, "3 X MX2 LEIM BUF MXD LEIM BUF 4"), {}},
      {cram("CBI_INV", 1, "CBI_INV18"), {UNKNOWN_INVERT}},
      // Last: the cases share one die, and this one writes its good entries.
      {leim_1(1, 0, 0, 0, 15, 2), {"line_indicies[n] < aux_mux->get_size()"}, {"568/0/0=1", "568/a/0=0", "568/a/2=0"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_FALSE(read(c.line));
    EXPECT_EQ(report_texts(), c.reports);
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, NIXOR_CB_PATH);
    EXPECT_EQ(written(), c.writes);
    EXPECT_TRUE(m_die->get_forced_bits().empty());
  }
}

TEST_F(NixorCbTest, EachLineStartsFromAConstantTriple) {
  // The second line names node 0 twice and node 1 not at all: node 1 stays a constant, not
  // the first line's wire 1 (which would also clash with the first triple).
  EXPECT_FALSE(read(leim_1(10, 0, 1, 0, 1, 2) + cram("CB_LEIM_1", 11, "1 X LABR3 MX0 LABR4 MX0 LABR5 MX2 0")));
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(mux_values(leim(566)->get_mux(0, 0)), (V{10, 11, -1, -1, -1, -1}));
  EXPECT_EQ(mux_values(leim(566)->get_aux_mux(0)), unset_but(15, {{0, 0}, {1, 0}, {2, 0}, {4, 1}, {5, 1}}));
}

TEST_F(NixorCbTest, TriplesOfAllInputsShareOneNumberingAndOneConsistencyCheck) {
  // (row 2, index 0) reuses the triple of (row 0, index 0): the same first-stage setting.
  // (row 4, index 0) shares wire 2 with it in another triple: refused by the shared map,
  // while its first-stage bit and aux entries are still written.
  EXPECT_FALSE(read(leim_1(10, 0, 0, 0, 1, 2) + leim_1(11, 2, 0, 6, 7, 8) + leim_1(12, 2, 0, 0, 1, 2) +
                    leim_1(13, 4, 0, 2, 3, 4)));
  EXPECT_EQ(report_texts(), S{"Error in RBA file: Inconsistent LEIM_1 groups"});
  EXPECT_EQ(mux_values(leim(568)->get_mux(0, 0)), (V{10, -1, -1, -1, -1, -1}));
  EXPECT_EQ(mux_values(leim(557)->get_mux(0, 0)), (V{12, 11, -1, -1, -1, -1}));
  EXPECT_EQ(mux_values(leim(524)->get_mux(0, 0)), (V{-1, -1, 13, -1, -1, -1}));
  EXPECT_EQ(mux_values(leim(524)->get_aux_mux(0)), unset_but(15, {{2, 2}, {3, 2}, {4, 2}}));
}

TEST_F(NixorCbTest, SeventhTripleHasNoFirstStageSetting) {
  std::string lines;
  for (int t = 0; t < 5; ++t) lines += leim_1(100 + t, 4, 1, 3 * t, 3 * t + 1, 3 * t + 2);
  lines += leim_1(105, 4, 1, -1, -1, -1);  // all constant: no aux entry
  lines += leim_1(106, 4, 1, 0, -1, -1);
  EXPECT_FALSE(read(lines));
  EXPECT_EQ(report_texts(), S{"mux_index < mux->get_size()"});
  EXPECT_EQ(mux_values(leim(521)->get_mux(0, 0)), V({100, 101, 102, 103, 104, 105}));
  EXPECT_EQ(mux_values(leim(521)->get_aux_mux(0)), V({0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}));
}

TEST_F(NixorCbTest, WithoutTheGroupsLinesRecordNothingButWrapBackSelects) {
  new_die();  // as in logic-block-only mode
  EXPECT_FALSE(read_fixture("nixor_cb/cb_lines.rba"));
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(m_die->get_num_arch_groups(), 0u);
  EXPECT_EQ(m_die->get_default_bits(), V({40}));  // a default bit belongs to no group
  EXPECT_TRUE(m_die->get_forced_bits().empty()) << "invert number 16 has no group to record on";
}

}  // namespace
