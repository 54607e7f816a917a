// The VESKA IO builder's $CRAM reader: its runs, and the routing of each line kind to IO
// cells, OCT blocks, clock-buffer interfaces and PLL inputs, on the device of veska_io_rig.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"
#include "veska_io_rig.h"

using namespace veska_io_rig;

namespace {

const int U = -1;

class VeskaIoCramTest : public QUIET_HOST_TEST {};

// First-stage line: first name, second name, three (LAB line, node) pairs, then the number
// (a VIO line has one more token before it).
std::string leim_1(int x, int y, int address, const std::string& first, const std::string& second,
                   const std::string& pairs, bool vio = false) {
  return line(vio ? "IV_LEIM_1" : "IH_LEIM_1", x, y, address,
              first + " " + second + " " + pairs + (vio ? " X" : "") + " 5");
}
std::string triple(int a, int b, int c) {
  auto name = [](int l) { return l < 0 ? std::string("VCC") : "LAB_LINE" + std::to_string(l); };
  return name(a) + " NODE0 " + name(b) + " NODE1 " + name(c) + " NODE2";
}
// A 2A and a 2B line that decode to 2A = first-stage mux 0 (inverting D path, D fed by mux
// 1) and 2B = mux 2 (buffering D path): codes 3 (mux 0), 0 (mux 2), 2 (mux 1).
std::string leim_2(int x, int y, int address, const std::string& first, const std::string& second, bool vio = false) {
  const std::string tail = vio ? " X 5" : " 5";
  return line(vio ? "IV_LEIM_2A" : "IH_LEIM_2A", x, y, address,
              first + " " + second + " MXA0 LEIM0 BUF MXA1 MXA_D INV" + tail) +
         line(vio ? "IV_LEIM_2B" : "IH_LEIM_2B", x, y, address + 1,
              first + " " + second + " MXA2 LEIM0 BUF MXA_D LEIM0 BUF" + tail);
}

// ---------------------------------------------------------------- runs

TEST_F(VeskaIoCramTest, ACallOnAnotherLineTakesNothingAndWritesTheThreeBanners) {
  auto rig = make_rig();
  const READ_RESULT r = read_cram(*rig, "ZZ_OTHER 0 0 0 0 0 1\n");
  EXPECT_TRUE(r.more);
  EXPECT_EQ(r.waiting, "ZZ_OTHER");
  EXPECT_EQ(CERR.get_captured_text(), "IH_LEIM_1 and IV_LEIM_1\nIH/IV_LEIM_2A/2B\nIRH_DCD_CFG and IRV_DCD_CFG\n");
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(VeskaIoCramTest, RunsAreTakenInOrderAndNeverResumed) {
  auto rig = make_rig();
  // Lines at a place without a destination are read and dropped.
  const std::string nowhere = triple(1, 2, 3);
  READ_RESULT r = read_cram(*rig, leim_1(5, 5, 1, "DOUT0", "NONE", nowhere) + leim_2(6, 5, 2, "DOUT0", "NONE", true) +
                                      leim_1(5, 5, 4, "DOUT0", "NONE", nowhere));
  EXPECT_TRUE(r.more);
  EXPECT_EQ(r.waiting, "IH_LEIM_1");
  r = read_cram(*rig, line("IRH_DCD_CFG", 5, 5, 7, "IO_CFG1 0") + line("IH_DCD_MUX", 5, 5, 8, "CLKIN CLK 0") +
                          line("IV_DCD_MUX", 5, 5, 9, "CLKIN CLK 0"));
  EXPECT_FALSE(r.more) << "the section ended with the reader's last line";
  EXPECT_TRUE(report_texts().empty());
}

// ---------------------------------------------------------------- IO cells

TEST_F(VeskaIoCramTest, HioMuxOfOneCellFromItsFirstAndSecondStageLines) {
  auto rig = make_rig();
  // Pairs out of node order: node 2 line 7, node 0 VCC, node 1 line 3: the triple (-1, 3, 7).
  const std::string lines = leim_1(0, 3, 1000, "DOUT0", "NONE", "LAB_LINE7 NODE2 VCC NODE0 LAB_LINE3 NODE1") +
                            leim_1(0, 3, 1001, "DOUT0", "NONE", triple(4, 5, 6)) + leim_2(0, 3, 1010, "DOUT0", "NONE");
  read_cram(*rig, lines);
  EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
  EXPECT_EQ(rig->mux(248, 0, 4, 0, 0), (std::vector<int>{1000, 1001, U, U}));
  EXPECT_EQ(rig->lines(248, 0, 4, 0, 0), unset_but(12, {{3, 1}, {7, 1}, {4, 2}, {5, 2}, {6, 2}}));
  EXPECT_EQ(rig->mux(248, 0, 4, 0, 1), (std::vector<int>{1010, 1011}));
  // 2A passes mux 0 (code 3), 2B mux 2 (code 0), the D node takes mux 1 (code 2).
  EXPECT_EQ(rig->lines(248, 0, 4, 0, 1), unset_but(12, {{3, 2}, {7, 0}, {4, 3}, {5, 2}, {6, 0}}));
  EXPECT_EQ(rig->mux(248, 0, 4, 1, 0), (std::vector<int>{U, U, U, U})) << "another cell";
  EXPECT_EQ(rig->mux(248, 1, 4, 0, 0), (std::vector<int>{U, U, U, U})) << "DOUTX is another group";
}

TEST_F(VeskaIoCramTest, HioCellsShareACacheBySideAndVioCellsHaveTheirOwn) {
  auto rig = make_rig();
  const std::string lines = leim_1(0, 3, 1, "DOUT0", "NONE", triple(1, 2, 3)) +       // left pad 100: setting 0
                            leim_1(0, 3, 2, "DOUT1", "NONE", triple(4, 5, 6)) +       // left pad 101: setting 1
                            leim_1(9, 3, 3, "DOUT0", "NONE", triple(4, 5, 6)) +       // right pad 102: setting 0
                            leim_1(5, 9, 4, "DOUT0", "NONE", triple(4, 5, 6), true);  // VIO pad 200
  read_cram(*rig, lines);
  EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
  EXPECT_EQ(rig->mux(248, 0, 4, 0, 0), (std::vector<int>{1, U, U, U}));
  EXPECT_EQ(rig->mux(248, 0, 4, 1, 0), (std::vector<int>{U, 2, U, U}));
  EXPECT_EQ(rig->mux(248, 0, 4, 2, 0), (std::vector<int>{3, U, U, U}));
  EXPECT_EQ(rig->mux(248, 0, 5, 0, 0), (std::vector<int>{4, U, U}));
}

TEST_F(VeskaIoCramTest, VioLineIsOneColumnLeftAndWritesTheSharedAuxAndSelection) {
  auto rig = make_rig();
  // At X 5 the line names the VIO cells at X 4.
  read_cram(*rig, leim_1(5, 9, 2000, "DOUT0", "NONE", triple(1, 2, -1), true) +
                      leim_1(5, 9, 2001, "DOUT1", "NONE", triple(4, -1, 6), true) +
                      leim_2(5, 9, 2010, "DOUT0", "NONE", true));
  EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
  EXPECT_EQ(rig->mux(248, 0, 5, 0, 0), (std::vector<int>{2000, U, U}));
  EXPECT_EQ(rig->mux(248, 0, 5, 1, 0), (std::vector<int>{U, 2001, U}));
  EXPECT_EQ(rig->aux(248, 0, 5), unset_but(9, {{1, 0}, {2, 0}, {4, 1}, {6, 1}}));
  EXPECT_EQ(rig->mux(248, 0, 5, 0, 1), (std::vector<int>{2010, 2011}));
  EXPECT_EQ(rig->selection(248, 0, 5), unset_but(9, {{1, 3}, {2, 2}, {4, 3}, {6, 0}}));
}

// The IO number that ends a line's first name is the IO cell of its place (sub-location 7 x
// the number). Past the place's IO cells the number names none: the line has no IO
// destination and is read without a report, writing nothing of an IO cell (not another
// cell's entry), while its other destinations are still served.
TEST_F(VeskaIoCramTest, IoNumberPastTheCellsOfItsPlaceNamesNoCellAndIsNotReported) {
  const std::string cases[] = {
      leim_1(0, 3, 2000, "DOUT2", "NONE", triple(1, 2, 3)),  // two cells, z 0 and 7
      leim_1(0, 3, 2000, "DOUT20", "NONE", triple(1, 2, 3)),
      leim_1(9, 3, 2000, "DOUT1", "NONE", triple(1, 2, 3)),  // one cell
      leim_1(5, 9, 2000, "OE2", "NONE", triple(1, 2, -1), true),
      leim_1(0, 3, 2000, "DOUT613566757", "NONE", triple(1, 2, 3)),  // 7 x n wraps to z 3
      leim_2(0, 3, 2000, "DOUT2", "NONE"),                           // both lines
      leim_2(5, 9, 2000, "OE8", "NONE", true),
      line("IRH_DCD_CFG", 0, 3, 2000, "IO_CFG0 2"),
      line("IH_DCD_MUX", 9, 3, 2000, "CLKIN PCLK1 1"),
      leim_1(5, 5, 2000, "DOUT1", "NONE", triple(1, 2, 3)),  // no IO cell at the place
      leim_2(5, 5, 2000, "DOUT1", "NONE"),
  };
  for (const std::string& c : cases) {
    SCOPED_TRACE(c);
    auto rig = make_rig();
    read_cram(*rig, c);
    EXPECT_EQ(reports_with_paths(), std::vector<std::string>());
    EXPECT_FALSE(rig->value_used(2000));
    EXPECT_FALSE(rig->value_used(2001));
  }
  // A line that also feeds a clock buffer writes that destination.
  auto rig = make_rig();
  read_cram(*rig, leim_1(9, 3, 77, "DOUT1", "COREIN1", triple(1, 2, 3)) + leim_2(9, 3, 78, "DOUT1", "COREIN1"));
  EXPECT_EQ(reports_with_paths(), std::vector<std::string>());
  EXPECT_EQ(rig->mux(2333, 3, 74, 0, 0), (std::vector<int>{77, U, U, U}));
  EXPECT_EQ(rig->mux(2333, 3, 74, 0, 1), (std::vector<int>{78, 79}));
  EXPECT_EQ(rig->count_value(77), 1u);
}

// X is moved one column left for a VIO line; at the smallest int there is no such column:
// the line names no cell and writes nothing, and the next line is read.
TEST_F(VeskaIoCramTest, VioLineAtTheSmallestXNamesNoCell) {
  const int x = std::numeric_limits<int>::min();
  struct CASE {
    std::string bad;
    std::string good;  // a line of the same kind after it
    std::function<std::vector<int>(IO_RIG&)> written;
    std::vector<int> expected;
  };
  const CASE cases[] = {
      {leim_1(x, 9, 2000, "DOUT0", "NONE", triple(1, 2, -1), true),
       leim_1(5, 9, 900, "DOUT0", "NONE", triple(1, 2, -1), true),
       [](IO_RIG& rig) { return rig.mux(248, 0, 5, 0, 0); },
       {900, U, U}},
      {leim_2(x, 9, 2000, "DOUT0", "NONE", true),
       leim_2(5, 9, 900, "DOUT0", "NONE", true),
       [](IO_RIG& rig) { return rig.mux(248, 0, 5, 0, 1); },
       {900, 901}},
      {line("IRV_DCD_CFG", x, 9, 2000, "IO_CFG24 1"),
       line("IRV_DCD_CFG", 5, 9, 900, "IO_CFG24 1"),
       [](IO_RIG& rig) { return rig.bits(314, -1, 5); },
       {U, 900, U, U}},
      {line("IV_DCD_MUX", x, 9, 2000, "CLKIN PCLK0 1"),
       line("IV_DCD_MUX", 5, 9, 900, "CLKIN PCLK0 1"),
       [](IO_RIG& rig) { return rig.mux(259, -1, 5, 1, 0); },
       {U, 900, U, U, U, U, U}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.bad);
    auto rig = make_rig();
    read_cram(*rig, c.bad + c.good);
    EXPECT_FALSE(rig->value_used(2000));
    EXPECT_FALSE(rig->value_used(2001));
    EXPECT_EQ(c.written(*rig), c.expected);
  }
}

TEST_F(VeskaIoCramTest, SignalsWithTwoGroupsWriteBoth) {
  auto rig = make_rig();
  read_cram(*rig,
            leim_1(0, 3, 30, "CE_OUT0", "NONE", triple(5, -1, 9)) + leim_1(0, 3, 31, "CLK0", "NONE", triple(2, 3, -1)));
  EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
  for (const int t : {257, 256}) {
    EXPECT_EQ(rig->mux(t, -1, 4, 0, 0), (std::vector<int>{30, U, U, U}));
    EXPECT_EQ(rig->lines(t, -1, 4, 0, 0), unset_but(12, {{5, 1}, {9, 1}}));
  }
  for (const int t : {258, 254}) EXPECT_EQ(rig->mux(t, -1, 4, 0, 0), (std::vector<int>{31, U, U, U}));
}

TEST_F(VeskaIoCramTest, FirstStageLinesWithoutATripleOrASignalAreReportedAndWriteNothing) {
  struct CASE {
    const char* what;
    std::string line;
    std::vector<std::string> reports;
    const char* logged;  // a line of the progress log
  };
  const CASE cases[] = {
      {"node above 2",
       leim_1(0, 3, 77, "DOUT0", "NONE", "LAB_LINE1 NODE3 LAB_LINE2 NODE1 VCC NODE2"),
       {"node_index < NUM_LEIM_INTERNAL_NODES"},
       nullptr},
      {"signal of no IO input", leim_1(0, 3, 77, "FOO0", "NONE", triple(1, 2, 3)), {"Error in RBA file"}, "FOO0"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    auto rig = make_rig();
    read_cram(*rig, c.line);
    EXPECT_EQ(report_texts(), c.reports);
    // The triple decoder is shared with other families' IO readers; its reports name this one.
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      EXPECT_EQ(r.path, "db/fabgen3/fabgen3_veska_io");
    if (c.logged != nullptr) {
      const auto& log = CERR.get_captured_lines();
      EXPECT_NE(std::find(log.begin(), log.end(), c.logged), log.end());
    }
    EXPECT_FALSE(rig->value_used(77));
  }
  // The VIO count does not bound an HIO line.
  auto rig = make_rig();
  read_cram(*rig, leim_1(0, 3, 78, "DOUT0", "NONE", triple(9, 10, 11)));
  EXPECT_TRUE(report_texts().empty());
  EXPECT_TRUE(rig->value_used(78));
}

// A first-stage line with one faulty entry next to the same line with LAB line 3 in its place,
// for every kind of destination: each destination gets the faulty line's bit at its setting and
// the entries and codes of its other lines; only the faulty entry's own writes are left out.
TEST_F(VeskaIoCramTest, AFaultyEntryCostsOnlyItsOwnWritesInEveryDestination) {
  using VIEW = std::function<std::vector<int>(IO_RIG&)>;
  struct DESTINATION {
    const char* what;
    int x, y;
    const char* first;
    const char* second;
    bool vio;
    std::vector<VIEW> per_setting;  // first-stage and second-stage bits
    std::vector<VIEW> per_line;     // entries and codes, by LAB line
  };
  auto mux = [](int t, int index, int b, unsigned slot) {
    return VIEW([=](IO_RIG& r) { return r.mux(t, index, b, 0, slot); });
  };
  auto lines = [](int t, int index, int b, unsigned slot) {
    return VIEW([=](IO_RIG& r) { return r.lines(t, index, b, 0, slot); });
  };
  auto aux = [](int t, int index, int b) { return VIEW([=](IO_RIG& r) { return r.aux(t, index, b); }); };
  auto selection = [](int t, int index, int b) { return VIEW([=](IO_RIG& r) { return r.selection(t, index, b); }); };
  const DESTINATION destinations[] = {
      {"HIO cell and OCT block",
       0,
       3,
       "DOUT0",
       "IO_B_OCTCLKUSR",
       false,
       {mux(248, 0, 4, 0), mux(248, 0, 4, 1), mux(1023, -1, 99, 0), mux(1023, -1, 99, 1)},
       {lines(248, 0, 4, 0), lines(248, 0, 4, 1), lines(1023, -1, 99, 0), lines(1023, -1, 99, 1)}},
      {"HIO cell and clock buffer",
       0,
       3,
       "DOUT0",
       "COREIN1",
       false,
       {mux(248, 0, 4, 0), mux(2333, 1, 74, 0), mux(2333, 1, 74, 1)},
       {lines(248, 0, 4, 0), aux(2333, 1, 74), selection(2333, 1, 74)}},
      {"PLL input",
       0,
       1,
       "NONE0",
       "PLL_PFDEN",
       false,
       {mux(746, -1, 42, 0), mux(746, -1, 42, 1)},
       {lines(746, -1, 42, 0), lines(746, -1, 42, 1)}},
      {"VIO cell",
       5,
       9,
       "DOUT0",
       "NONE",
       true,
       {mux(248, 0, 5, 0), mux(248, 0, 5, 1)},
       {aux(248, 0, 5), selection(248, 0, 5)}},
  };
  for (const DESTINATION& d : destinations) {
    // Node 1 of the second line: LAB line 3, a LAB line beyond the count of the line's IO
    // kind, or a name of no line whose number is the first line's line 4.
    auto run = [&d](const std::string& name) {
      auto rig = make_rig();
      read_cram(*rig, leim_1(d.x, d.y, 1000, d.first, d.second, triple(4, 5, 6), d.vio) +
                          leim_1(d.x, d.y, 1001, d.first, d.second,
                                 "LAB_LINE1 NODE0 " + name + " NODE1 LAB_LINE2 NODE2", d.vio) +
                          leim_2(d.x, d.y, 1010, d.first, d.second, d.vio));
      return rig;
    };
    const auto clean = run("LAB_LINE3");
    EXPECT_TRUE(report_texts().empty()) << d.what << testing::PrintToString(report_texts());
    const std::pair<std::string, const char*> faults[] = {
        {d.vio ? "LAB_LINE9" : "LAB_LINE12", "line_index[node_index] < labline_limit"},
        {"LOCAL4", "Error in RBA file"},
    };
    for (const auto& fault : faults) {
      SCOPED_TRACE(std::string(d.what) + ", " + fault.first);
      const auto faulty = run(fault.first);
      EXPECT_EQ(report_texts(), std::vector<std::string>{fault.second});
      const auto& log = CERR.get_captured_lines();
      EXPECT_EQ(std::find(log.begin(), log.end(), "ERROR: Illegal line name LOCAL4") != log.end(),
                fault.first == "LOCAL4");
      for (const VIEW& view : d.per_setting) {
        const std::vector<int> bits = view(*faulty);
        EXPECT_EQ(bits, view(*clean));
        EXPECT_TRUE(std::find(bits.begin(), bits.end(), 1001) != bits.end() ||
                    std::find(bits.begin(), bits.end(), 1011) != bits.end());
      }
      for (const VIEW& view : d.per_line) {
        std::vector<int> expected = view(*clean);
        EXPECT_NE(expected[3], U);
        EXPECT_NE(expected[4], U);
        expected[3] = U;
        EXPECT_EQ(view(*faulty), expected);
      }
    }
  }
}

TEST_F(VeskaIoCramTest, ANodeTheLineDoesNotNameHasNoLabLine) {
  auto rig = make_rig();
  // The second line names node 0 twice and node 2 not at all.
  read_cram(*rig, leim_1(0, 3, 1, "DOUT0", "NONE", triple(1, 2, 3)) +
                      leim_1(0, 3, 2, "DOUT0", "NONE", "LAB_LINE5 NODE1 VCC NODE0 VCC NODE0"));
  EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
  EXPECT_EQ(rig->mux(248, 0, 4, 0, 0), (std::vector<int>{1, 2, U, U}));
  EXPECT_EQ(rig->lines(248, 0, 4, 0, 0), unset_but(12, {{1, 1}, {2, 1}, {3, 1}, {5, 2}}));
}

// ---------------------------------------------------------------- DCD lines

TEST_F(VeskaIoCramTest, DcdConfigurationNumbersSelectGroupAndBit) {
  struct CASE {
    const char* name;
    int type;
    int index;
    int bit;  // -1: a DUMB group
  };
  const CASE cases[] = {
      {"IO_CFG0", 265, -1, -1},    {"IO_CFG1", 273, -1, -1}, {"IO_CFG7", 271, -1, 1},  {"IO_CFG10", 502, -1, 0},
      {"IO_CFG12", 305, 0, -1},    {"IO_CFG14", 501, -1, 1}, {"IO_CFG17", 501, -1, 0}, {"IO_CFG19", 308, -1, 1},
      {"IO_CFG20", 308, -1, 0},    {"IO_CFG26", 316, -1, 1}, {"IO_CFG27", 312, 0, 0},  {"IO_CFG32", 506, -1, 2},
      {"IO_CFG33", 312, 1, 0},     {"IO_CFG35", 312, 1, 2},  {"IO_CFG38", 305, 1, -1}, {"IO_CFG39", 263, -1, -1},
      {"UNUSED_IO5", 272, -1, -1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto rig = make_rig();
    std::vector<int> expected = rig->mux(c.type, c.index, 4, 1, 0);
    read_cram(*rig, line("IRH_DCD_CFG", 0, 3, 900, std::string(c.name) + " 1"));  // pad 101, pin 1
    EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
    if (c.bit < 0) {
      EXPECT_EQ(rig->bits(c.type, c.index, 4), (std::vector<int>{U, 900, U}));
    } else {
      expected[c.bit] = 900;
      EXPECT_EQ(rig->mux(c.type, c.index, 4, 1, 0), expected);
    }
  }
  auto rig = make_rig();
  read_cram(*rig, line("IRH_DCD_CFG", 0, 3, 901, "IO_CFG2 0") + line("IRV_DCD_CFG", 5, 9, 902, "IO_CFG24 1"));
  EXPECT_EQ(rig->bits(266, -1, 4), (std::vector<int>{901, U, U}));
  EXPECT_EQ(rig->bits(280, -1, 4), (std::vector<int>{901, U, U}));
  EXPECT_EQ(rig->bits(314, -1, 5), (std::vector<int>{U, 902, U, U})) << "VIO pad 201 at X 4";
}

TEST_F(VeskaIoCramTest, DcdConfigurationFaults) {
  struct CASE {
    const char* name;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"FOO3", {"Invalid Confivguration for Strict IO"}},
      {"UNUSED3", {}},
      {"IO_CFG11", {}},
      {"IO_CFG40", {"Error in RBA file"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto rig = make_rig();
    read_cram(*rig, line("IRH_DCD_CFG", 0, 3, 903, std::string(c.name) + " 0"));
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_FALSE(rig->value_used(903));
  }
}

TEST_F(VeskaIoCramTest, DcdFastMuxLines) {
  auto rig = make_rig();
  read_cram(*rig, line("IH_DCD_MUX", 0, 3, 910, "CLKOUT PCLK3 0") + line("IH_DCD_MUX", 0, 3, 911, "CLKIN GCLK7 1") +
                      line("IH_DCD_MUX", 4, 9, 912, "CLKIN CLK 0") +  // a VIO cell: dropped
                      line("IV_DCD_MUX", 5, 9, 913, "CLKIN PCLK0 1"));
  EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
  EXPECT_EQ(rig->mux(260, -1, 4, 0, 0), (std::vector<int>{U, U, U, U, 910, U, U}));
  EXPECT_EQ(rig->mux(259, -1, 4, 1, 0), (std::vector<int>{911, U, U, U, U, U, U}));
  EXPECT_EQ(rig->mux(259, -1, 5, 1, 0), (std::vector<int>{U, 913, U, U, U, U, U}));
  EXPECT_FALSE(rig->value_used(912));

  struct CASE {
    const char* tokens;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"CLKINX PCLK1 0", {"unsupported IO DCD MUX type"}},
      {"CLKIN FOO 0", {"unsupported IO DCD MUX source node"}},
      {"BAD FOO 0", {"unsupported IO DCD MUX source node", "unsupported IO DCD MUX type"}},
      {"CLKIN PCLK6 0", {"bit < mux->get_size()"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.tokens);
    MSG_INTERNAL_ERROR::clear_reports();
    read_cram(*rig, line("IH_DCD_MUX", 0, 3, 914, c.tokens));
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_FALSE(rig->value_used(914));
  }
}

// ---------------------------------------------------------------- OCT blocks

TEST_F(VeskaIoCramTest, OctIndexFromPlaceAndName) {
  struct CASE {
    int device;
    int x, y;
    const char* name;
    unsigned index;  // 4294967295: none
  };
  const CASE cases[] = {
      {96, 0, 3, "IO_B_OCTCLKUSR", 0},   {96, 9, 3, "IO_R_OCTCLKUSR", 1}, {96, 0, 6, "OCTCLKUSR", 2},
      {96, 9, 6, "IO_R_B_OCTCLKUSR", 3}, {94, 0, 6, "OCTCLKUSR", 2},      {94, 0, 3, "IO_B_OCTCLKUSR", 4294967295u},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.device) + " " + c.name);
    RIG_OPTIONS options;
    options.device = c.device;
    IO_RIG rig(options);
    MSG_INTERNAL_ERROR::clear_reports();
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&rig.basic, &rig.die_info, 0, 0, 0);
    parser.set_x(c.x);
    parser.set_y(c.y);
    EXPECT_EQ(rig.io->get_oct_archgroup_index(&parser, c.name), c.index);
    EXPECT_EQ(report_texts().size(), c.index == 4294967295u ? 1u : 0u);
  }
  IO_RIG rig;
  EXPECT_EQ(rig.io->calculate_leim_to_oct_mux_id("OCTCLKUSR_B"), 0u);
  EXPECT_EQ(rig.io->calculate_leim_to_oct_mux_id("OCTNCLRUSR_L"), 1u);
  EXPECT_EQ(rig.io->calculate_leim_to_oct_mux_id("ENOUT0"), 10u);
}

TEST_F(VeskaIoCramTest, OctLinesFeedTheBlockAndTheIoCell) {
  auto rig = make_rig();
  // Both signals of OCT block 0 share its cache and map (mux id 0).
  read_cram(*rig, leim_1(0, 3, 3000, "DOUT0", "IO_B_OCTCLKUSR", triple(1, 2, 3)) +
                      leim_1(0, 3, 3001, "DOUT1", "IO_B_OCTNCLRUSR", triple(4, 5, 6)) +
                      leim_2(0, 3, 3010, "DOUT0", "IO_B_OCTCLKUSR"));
  EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
  EXPECT_EQ(rig->mux(1023, -1, 99, 0, 0), (std::vector<int>{3000, U, U, U}));
  EXPECT_EQ(rig->lines(1023, -1, 99, 0, 0), unset_but(12, {{1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(rig->mux(1028, -1, 99, 0, 0), (std::vector<int>{U, 3001, U, U}));
  EXPECT_EQ(rig->mux(1023, -1, 99, 0, 1), (std::vector<int>{3010, 3011}));
  EXPECT_EQ(rig->lines(1023, -1, 99, 0, 1), unset_but(12, {{1, 3}, {2, 2}, {3, 0}, {4, 3}, {5, 2}, {6, 0}}));
  // The same lines fed the IO cells.
  EXPECT_EQ(rig->mux(248, 0, 4, 0, 0), (std::vector<int>{3000, U, U, U}));
  EXPECT_EQ(rig->mux(248, 0, 4, 0, 1), (std::vector<int>{3010, 3011}));
}

TEST_F(VeskaIoCramTest, OctLineWithoutABlockIsReportedAndWritesNothing) {
  auto rig = make_rig();
  read_cram(*rig, leim_1(5, 5, 77, "DOUT0", "IO_B_OCTCLKUSR", triple(1, 2, 3)));
  EXPECT_EQ(reports_with_paths(),
            (std::vector<std::string>{
                std::string(OCT_PATH) + ": gid != DEV_ILLEGAL_GLOBAL_ID",
                std::string(IO_PATH) + ": oct_index >= 0 && static_cast<DWORD>(oct_index) < NUM_OCT_BLOCKS",
                std::string(OCT_PATH) + ": gid != DEV_ILLEGAL_GLOBAL_ID",
                std::string(OCT_PATH) + ": Unable to determine location of OCT block from LEIM output name.",
            }));
  MSG_INTERNAL_ERROR::clear_reports();
  read_cram(*rig, leim_2(5, 5, 78, "DOUT0", "IO_B_OCTCLKUSR"));
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"gid != DEV_ILLEGAL_GLOBAL_ID", "gid != DEV_ILLEGAL_GLOBAL_ID",
                                      "Unable to determine location of OCT block from LEIM output name.",
                                      "gid != DEV_ILLEGAL_GLOBAL_ID", "gid != DEV_ILLEGAL_GLOBAL_ID",
                                      "Unable to determine location of OCT block from LEIM output name."}));
  EXPECT_FALSE(rig->value_used(77));
  EXPECT_FALSE(rig->value_used(78));
  EXPECT_FALSE(rig->value_used(79));
}

TEST_F(VeskaIoCramTest, OctIndexBeyondTheFourBlocksWritesNothing) {
  RIG_OPTIONS options;
  options.extra_oct = true;  // a fifth OCT element, index 4, at (5,5) z 2
  auto rig = make_rig(options);
  read_cram(*rig, leim_1(5, 5, 77, "DOUT0", "OCTCLKUSR", triple(1, 2, 3)) + leim_2(5, 5, 78, "DOUT0", "OCTCLKUSR"));
  EXPECT_EQ(report_texts(),
            std::vector<std::string>(3, "oct_index >= 0 && static_cast<DWORD>(oct_index) < NUM_OCT_BLOCKS"));
  EXPECT_FALSE(rig->value_used(77));
  EXPECT_FALSE(rig->value_used(78));
  EXPECT_FALSE(rig->value_used(79));
}

// ---------------------------------------------------------------- clock buffers

TEST_F(VeskaIoCramTest, ClockBufferLinesGoToTheLocationOfTheirEdge) {
  auto rig = make_rig();
  read_cram(*rig, leim_1(9, 3, 4000, "DOUT0", "COREIN1", triple(1, 2, 3)) +           // right: location 1, index 3
                      leim_1(0, 3, 4001, "DOUT0", "COREIN1", triple(4, 5, 6)) +       // left: location 0, index 1
                      leim_1(0, 3, 4002, "DOUT0", "ENOUT0", triple(7, 8, 9)) +        // left again: setting 1
                      leim_1(9, 8, 4003, "NONE0", "PFDEN_ENOUT1", triple(1, 2, 3)) +  // at PLL 1: clock only
                      leim_2(9, 3, 4010, "DOUT0", "COREIN1"));
  for (const std::string& r : reports_with_paths()) EXPECT_EQ(r.find(IO_PATH), std::string::npos) << r;
  EXPECT_EQ(rig->mux(2333, 3, 74, 0, 0), (std::vector<int>{4000, U, U, U}));
  EXPECT_EQ(rig->mux(2333, 1, 74, 0, 0), (std::vector<int>{4001, U, U, U}));
  EXPECT_EQ(rig->mux(2336, 0, 74, 0, 0), (std::vector<int>{U, 4002, U, U}));
  EXPECT_EQ(rig->mux(2336, 3, 74, 0, 0), (std::vector<int>{4003, U, U, U}));
  EXPECT_EQ(rig->mux(746, -1, 42, 1, 0), (std::vector<int>{U, U, U, U})) << "no PLL input";
  EXPECT_EQ(rig->mux(2333, 3, 74, 0, 1), (std::vector<int>{4010, 4011}));
  EXPECT_EQ(rig->selection(2333, 3, 74), unset_but(12, {{1, 3}, {2, 2}, {3, 0}}));
}

TEST_F(VeskaIoCramTest, WithoutClockMuxLocationsClockLinesWriteNothing) {
  RIG_OPTIONS options;
  options.no_clock_buffers = true;
  IO_RIG rig(options);
  rig.io->build_io_groups(&rig.die);
  MSG_INTERNAL_ERROR::clear_reports();
  read_cram(rig, leim_1(9, 5, 77, "NONE0", "COREIN1", triple(1, 2, 3)) + leim_2(9, 5, 78, "NONE0", "COREIN1"));
  EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
  EXPECT_FALSE(rig.value_used(77));
}

TEST_F(VeskaIoCramTest, WithoutAFamilyOwnerClockLinesWriteNothingAndTheRestIsRead) {
  auto rig = make_rig();
  FABGEN3_VESKA_IO_BUILDER io(&rig->basic, &rig->die_info, &rig->pads, &rig->root, nullptr,
                              rig->owner->m_rba_coord_map);
  MSG_INTERNAL_ERROR::clear_reports();
  read_section(*rig, "$CRAM", leim_1(9, 3, 77, "DOUT0", "COREIN1", triple(1, 2, 3)),
               [&](FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) {
                 return io.read_rba_cram_io(file, parser, &rig->die);
               });
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Unified Builder Missing"});
  EXPECT_EQ(rig->mux(2333, 3, 74, 0, 0), (std::vector<int>{U, U, U, U}));
  EXPECT_EQ(rig->mux(248, 0, 4, 2, 0), (std::vector<int>{77, U, U, U})) << "the IO cell is still written";
}

// ---------------------------------------------------------------- PLL inputs

TEST_F(VeskaIoCramTest, PllInputLinesByNameAndPlace) {
  auto rig = make_rig();
  read_cram(*rig, leim_1(0, 1, 5000, "NONE0", "PLL_PFDEN", triple(1, 2, -1)) +         // PLL 0
                      leim_1(0, 1, 5001, "NONE0", "PLL_CNT_SEL2", triple(4, 5, 6)) +   // its own cache
                      leim_1(9, 8, 5002, "NONE0", "PLL_SCANCLKEN", triple(1, 2, 3)) +  // PLL 1
                      leim_1(9, 8, 5003, "NONE0", "SCANCLK_UP_DN", triple(1, 2, 3)) +  // group 758, id 5
                      leim_2(0, 1, 5010, "NONE0", "PLL_PFDEN") +
                      leim_2(0, 1, 5020, "NONE0", "FOO"));  // names no PLL input: dropped
  for (const std::string& r : reports_with_paths()) EXPECT_EQ(r.find("fabgen3_veska_io"), std::string::npos) << r;
  EXPECT_EQ(rig->mux(746, -1, 42, 0, 0), (std::vector<int>{5000, U, U, U}));
  EXPECT_EQ(rig->lines(746, -1, 42, 0, 0), unset_but(12, {{1, 1}, {2, 1}}));
  EXPECT_EQ(rig->mux(757, 2, 42, 0, 0), (std::vector<int>{5001, U, U, U}));
  EXPECT_EQ(rig->mux(761, -1, 42, 1, 0), (std::vector<int>{5002, U, U, U}));
  EXPECT_EQ(rig->mux(758, -1, 42, 1, 0), (std::vector<int>{5003, U, U, U}));
  EXPECT_EQ(rig->mux(755, -1, 42, 1, 0), (std::vector<int>{U, U, U, U}));
  EXPECT_EQ(rig->mux(746, -1, 42, 0, 1), (std::vector<int>{5010, 5011}));
  EXPECT_EQ(rig->lines(746, -1, 42, 0, 1), unset_but(12, {{1, 3}, {2, 2}}));
  EXPECT_FALSE(rig->value_used(5020));
  EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
}

TEST_F(VeskaIoCramTest, PllMuxIdsAndBusIndex) {
  IO_RIG rig;
  MSG_INTERNAL_ERROR::clear_reports();
  const std::pair<const char*, unsigned> cases[] = {
      {"X_SCANCLKEN", 4},   {"X_SCANCLK", 5}, {"X_CLKEN", 10},      {"CNT_SEL2", 13}, {"CNT_SEL0", 11},
      {"SCANCLK_UP_DN", 5}, {"X_PFDEN", 1},   {"X_CONF_UPDATE", 9}, {"FOO", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(rig.io->calculate_pll_leim_mux_id(c.first), c.second) << c.first;
  EXPECT_TRUE(report_texts().empty());
  // A counter-select name of no bus names no input: one report, mux id 0 (no record is kept
  // for it, and the reader drops its second-stage lines).
  for (const char* name : {"CNT_SELX", "CNT_SEL3", "CNT_SEL12", "CNT_SEL"}) {
    SCOPED_TRACE(name);
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(rig.io->calculate_pll_leim_mux_id(name), 0u);
    EXPECT_EQ(reports_with_paths(),
              std::vector<std::string>{std::string(PLL_PATH) + ": Unexpected CNT_SEL index in RBA"});
  }
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_EQ(rig.io->calculate_pll_leim_mux_id("CNT_SEL02"), 13u) << "a second spelling of bus 2";
  EXPECT_TRUE(report_texts().empty());
}

// The bus of a counter-select line is the whole number that ends its name: "CNT_SEL12" is no
// bus of the three, and neither is "CNT_SEL3"; their lines write nothing (not CNT_SEL2's or
// CNT_SEL0's group), with one report per line.
TEST_F(VeskaIoCramTest, CounterSelectLineOfNoBusWritesNothing) {
  struct CASE {
    const char* name;
  };
  const CASE cases[] = {{"PLL_CNT_SEL12"}, {"PLL_CNT_SEL3"}, {"PLL_CNT_SEL20"}, {"PLL_CNT_SEL"}, {"PLL_CNT_SELX"}};
  // The sound lines of buses 0 and 2, first and second stage, at PLL 0.
  const std::string sound = leim_1(0, 1, 5000, "NONE0", "PLL_CNT_SEL0", triple(4, 5, 6)) +
                            leim_1(0, 1, 5001, "NONE0", "PLL_CNT_SEL2", triple(4, 5, 6));
  const std::string sound_2 = leim_2(0, 1, 5010, "NONE0", "PLL_CNT_SEL0") + leim_2(0, 1, 5020, "NONE0", "PLL_CNT_SEL2");
  auto bus_muxes = [](IO_RIG& rig) {
    std::vector<std::vector<int>> out;
    for (int bus = 0; bus < 3; ++bus)
      for (unsigned slot = 0; slot < 2; ++slot) {
        out.push_back(rig.mux(757, bus, 42, 0, slot));
        out.push_back(rig.lines(757, bus, 42, 0, slot));
      }
    return out;
  };
  auto without = make_rig();
  read_cram(*without, sound + sound_2);
  ASSERT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
  ASSERT_EQ(without->mux(757, 2, 42, 0, 0), (std::vector<int>{5001, U, U, U}));
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto rig = make_rig();
    // The faulty first-stage line has the sound lines' triple, its 2A and 2B lines their
    // second stage: on any bus's group they would replace that bus's bits.
    read_cram(*rig, sound + leim_1(0, 1, 7000, "NONE0", c.name, triple(4, 5, 6)) + sound_2 +
                        leim_2(0, 1, 7010, "NONE0", c.name));
    EXPECT_EQ(reports_with_paths(),
              std::vector<std::string>(3, std::string(PLL_PATH) + ": Unexpected CNT_SEL index in RBA"));
    for (int address : {7000, 7010, 7011}) EXPECT_FALSE(rig->value_used(address)) << address;
    EXPECT_EQ(bus_muxes(*rig), bus_muxes(*without));
  }
}

TEST_F(VeskaIoCramTest, PllIndexBeyondFourWritesNothing) {
  RIG_OPTIONS options;
  options.extra_plls = true;  // PLL 4 at (7,0)
  auto rig = make_rig(options);
  read_cram(*rig, leim_1(7, 0, 77, "NONE0", "PLL_PFDEN", triple(1, 2, 3)) + leim_2(7, 0, 78, "NONE0", "PLL_PFDEN"));
  EXPECT_EQ(reports_with_paths(),
            std::vector<std::string>(3, std::string(IO_PATH) + ": pll_index >= 0 && pll_index < 4"));
  EXPECT_FALSE(rig->value_used(77));
  EXPECT_FALSE(rig->value_used(78));
  EXPECT_FALSE(rig->value_used(79));
}

}  // namespace

namespace {

TEST_F(VeskaIoCramTest, OctHandlersRefuseANameOfNoInterfaceSignal) {
  auto rig = make_rig();
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&rig->basic, &rig->die_info, 0, 0, 0);
  parser.set_x(0);
  parser.set_y(3);
  unsigned line_index[3] = {1, 2, 3};
  FABGEN_MUX_INDEX_CACHE cache(3);
  FABGEN3_VESKA_RBA_LEIM_MAP map;
  rig->io->handle_oct_ioim1(&parser, &rig->die, "IO_B_ENOUT", line_index, &cache, &map);
  rig->io->handle_oct_ioim2(&parser, &rig->die, "IO_B_ENOUT", 1, 0, &map);
  EXPECT_EQ(reports_with_paths(),
            std::vector<std::string>(2, std::string(OCT_PATH) + ": Invalid OCT interface signal name!"));
  EXPECT_EQ(cache.get_num_indices(), 0u);
}

TEST_F(VeskaIoCramTest, ACallGivesBackItsCachesAndMaps) {
  auto rig = make_rig();
  const std::size_t before = mem_get_live_count("FABGEN3");
  read_cram(*rig, leim_1(0, 3, 1, "DOUT0", "IO_B_OCTCLKUSR", triple(1, 2, 3)) +
                      leim_1(9, 3, 2, "DOUT0", "COREIN1", triple(4, 5, 6)) +
                      leim_1(0, 1, 3, "NONE0", "PLL_PFDEN", triple(1, 2, 3)) +
                      leim_2(0, 3, 4, "DOUT0", "IO_B_OCTCLKUSR"));
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
}

}  // namespace
