// The GLEVOR IO builder's readers: the "$CRAM" passes and their routing of every interconnect
// line to its destinations, the IO cell, DCD and PLL input handlers, and the "$CFF" reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "glevor_io_dies.h"
#include "glevor_io_read_rig.h"

namespace {

using namespace glevor_io_read_rig;
using S = std::vector<std::string>;

// The tests build an IO_RIG, feed the builder's readers short section texts whose lines carry
// addresses chosen by the test, and then search the die's groups for those addresses. The place
// string that comes back shows which group, cell, stage and bit took a line, and an empty list
// shows that the line was dropped. The report list and the captured log are the second thing
// compared. Constructing an IO_RIG clears both, so a rig has to exist before the read whose
// reports a test wants to see. Lines have to stand in the order of the reader's passes, because a
// late one stays unread.
class GlevorIoReadTest : public QUIET_HOST_TEST {};

// An "IH_LEIM_1" line (an IV line takes the extra token).
std::string leim_1(const char* prefix, int x, int y, int address, const std::string& first, const std::string& second,
                   const std::string& pairs = "LAB_0 MXA0 LAB_1 MXA1 LAB_2 MXA2") {
  // An IV line has one more token before the closing 0, so the start of the prefix decides whether
  // the X is added. The closing 0 does not choose the cell on these lines, as the number at the
  // end of the first name does: OE1 lands in VIO cell 1 with the 0 unchanged.
  const bool iv = std::string(prefix).find("IV_") == 0;
  return cram(prefix, x, y, address, first + " " + second + " " + pairs + (iv ? " X" : "") + " 0");
}
// The 2A and 2B lines of one mux: node 0 feeds 2A, node 2 feeds 2B, node 1 the direct input.
std::string leim_2(const char* prefix_2a, int x, int y, int address, const std::string& first,
                   const std::string& second) {
  const bool iv = std::string(prefix_2a).find("IV_") == 0;
  // Only the last letter of the two prefixes differs, so prefix_2a has to end in A. The pair uses
  // two addresses, the given one for 2A and the next for 2B, and callers must leave that second
  // number free: a pair at 105 is followed by one at 107.
  std::string prefix_2b(prefix_2a);
  prefix_2b.back() = 'B';
  const std::string extra = iv ? " X" : "";
  return cram(prefix_2a, x, y, address, first + " " + second + " MXA0 LEIM0 BUF MXA1 MXA_D INV" + extra + " 0") +
         cram(prefix_2b.c_str(), x, y, address + 1,
              first + " " + second + " MXA2 LEIM0 BUF MXA_D LEIM0 BUF" + extra + " 0");
}

// ================================================================ passes

TEST_F(GlevorIoReadTest, PassesRunInOrderAndStopAtALineOfAnEarlierPass) {
  IO_RIG rig;
  // The second-stage pair at 500 and 501 stands first, so the first-stage pass has nothing to
  // take. By the time the line at 502 is held by the parser, its pass is over; the later pass does
  // not know it either, so it stays there and the section has not ended.
  const READ_RESULT r = read_cram(rig, leim_2("IH_LEIM_2A", 0, 1, 500, "DOUT0", "X") +
                                           leim_1("IH_LEIM_1", 0, 1, 502, "DOUT0", "X") + cram("SW_M_X", 1, "A"));
  EXPECT_TRUE(r.more);
  EXPECT_EQ(r.waiting, "IH_LEIM_1") << "a first-stage line after the second stage is left";
  EXPECT_EQ(rig.where(500), S{"248/0/4:0.1.0"});
  EXPECT_TRUE(rig.where(502).empty());
  // All four banners appear although only one pass took lines, so a banner says that a pass ran
  // and not that it found work.
  EXPECT_EQ(log(), "IH_HSSI_CLKIN\nIH_LEIM_1 and IV_LEIM_1\nIH/IV_LEIM_2A/2B\nIRH_DCD_CFG and IRV_DCD_CFG\n");
}

// Two reads on one rig show both ways out of the reader. A prefix that belongs to no pass leaves
// it with true and the line still held, while "$DPRIO" right after the last IO line makes it
// return false.
TEST_F(GlevorIoReadTest, AnEmptySectionTakesNoLineAndWritesTheBanners) {
  IO_RIG rig;
  const READ_RESULT r = read_cram(rig, cram("SW_M_X", 1, "A"));
  EXPECT_TRUE(r.more);
  EXPECT_EQ(r.waiting, "SW_M_X");
  EXPECT_EQ(log(), "IH_HSSI_CLKIN\nIH_LEIM_1 and IV_LEIM_1\nIH/IV_LEIM_2A/2B\nIRH_DCD_CFG and IRV_DCD_CFG\n");
  const READ_RESULT end = read_cram(rig, cram("IRH_DCD_CFG", 0, 1, 7, "IO0 0"));
  EXPECT_FALSE(end.more) << "the section ends inside the reader's lines";
  EXPECT_EQ(rig.where(7), S{"265/-1/4:0"});
}

TEST_F(GlevorIoReadTest, WithoutTheFamilyBuilderTheClockLinesAreConsumedAndTheIoLinesPlaced) {
  IO_RIG rig;
  // The groups on the rig's die were made by the rig's own builder, so this second one, with null
  // for its last two arguments, can place lines without building anything. The helper read_cram
  // always calls the rig's builder, so the steps are done by hand here: section name, first
  // prefix, then the reader, which expects the parser to hold a line already.
  FABGEN3_GLEVOR_IO_BUILDER io(&rig.basic, &rig.die_info, &rig.pads, &rig.root, nullptr, nullptr);
  FABGEN_RBA_FILE file;
  file.open_text("$CRAM\n" + cram("IH_HSSI_CLKIN", 0, 1, 10, "A R0_COREIN0 HSSIIN0 0") +
                 leim_1("IH_LEIM_1", 0, 1, 11, "DOUT0", "X") + "$DPRIO\n");
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&rig.basic, &rig.die_info, 0, 0, 0);
  parser.read_section_name(file);
  ASSERT_TRUE(parser.read_rba_cram_prefix(file));
  // False means that both lines were consumed up to the end of the section. The clock line leaves
  // its report and the reader goes on, which is why the line at 11 still gets its bit.
  EXPECT_FALSE(io.read_rba_cram_io(file, &parser, &rig.die));
  EXPECT_EQ(report_texts(), S{"Unified Builder Missing"});
  EXPECT_EQ(rig.where(11), S{"248/0/4:0.0.0"});
}

// ================================================================ IO cell lines

// The number a line's first name ends in is the pad's IO number at its place. A number past
// the place's cells names none: the line has no IO destination and is read without a report,
// writing nothing of a cell (nor another cell's entry); its other destinations are served.
TEST_F(GlevorIoReadTest, AnIoNumberPastTheCellsOfItsPlaceNamesNoCellAndIsNotReported) {
  struct CASE {
    std::string lines;
    S written;  // where the line at 2000 lands
  };
  // First-stage and second-stage lines take the cell number from the end of the first name, but
  // the DCD lines take it from their last token, so "IO_CFG0 1" asks for cell 1 where only cell 0
  // exists. The IV lines at y 3 mean row 2, where V0 and V1 make 0 and 1 the good numbers and OE2
  // the first one past them.
  const CASE cases[] = {
      {leim_1("IH_LEIM_1", 0, 1, 2000, "DOUT1", "X"), {}},  // one HIO cell, z 0
      {leim_1("IH_LEIM_1", 0, 1, 2000, "DOUT10", "X"), {}},
      {leim_1("IV_LEIM_1", 4, 3, 2000, "OE2", "X"), {}},  // two VIO cells, z 0 and 7
      {leim_2("IH_LEIM_2A", 0, 1, 2000, "DOUT1", "X"), {}},
      {leim_2("IV_LEIM_2A", 4, 3, 2000, "OE2", "X"), {}},
      {cram("IRH_DCD_CFG", 0, 1, 2000, "IO_CFG0 1"), {}},
      {cram("IH_DCD_MUX", 0, 1, 2000, "CLKIN PCLK0 1"), {}},
      {leim_1("IH_LEIM_1", 3, 1, 2000, "DOUT1", "X"), {}},  // no IO cell at the place
      {leim_1("IH_LEIM_1", 0, 1, 2000, "DOUT1", "IO_R_OCTCLKUSR"), {"1023/-1/99:1.0.0"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.lines);
    IO_RIG rig;
    read_cram(rig, c.lines);
    EXPECT_EQ(reports_with_paths(), S{});
    EXPECT_EQ(rig.where(2000), c.written);
    // The second-stage cases also use address 2001, for their 2B line, and it has to be dropped
    // together with the 2A line.
    EXPECT_TRUE(rig.where(2001).empty());
  }
}

TEST_F(GlevorIoReadTest, IoCellLinesUseTheSetOfTheirPadAndTheirRowsLowering) {
  IO_RIG rig;
  // A triple gets its setting k from the order in which its set first meets it, and an HIO mux
  // stores 1 << k at each of its LAB lines. Set 0 meets LAB_0 to LAB_2 first, so these three are k
  // 1 with code 2 there. Set 1 meets only these, so they are k 0 with code 1.
  const std::string other = "LAB_3 MXA0 LAB_4 MXA1 LAB_5 MXA2";
  read_cram(rig, leim_1("IH_LEIM_1", 0, 1, 101, "DOUT0", "X") +             // set 0, triple A: k 0
                     leim_1("IH_LEIM_1", 0, 1, 102, "DOUT0", "X", other) +  // set 0, triple B: k 1
                     leim_1("IH_LEIM_1", 9, 1, 103, "DOUT0", "X", other) +  // set 1, triple B: k 0
                     leim_1("IV_LEIM_1", 4, 3, 104, "OE1", "X") +           // Y 3 - 1: VIO cell 1
                     leim_2("IH_LEIM_2A", 0, 1, 105, "DOUT0", "X") + leim_2("IV_LEIM_2A", 4, 3, 107, "OE1", "X"));
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(rig.where(101), S{"248/0/4:0.0.0"});
  EXPECT_EQ(rig.where(102), S{"248/0/4:0.0.1"});
  EXPECT_EQ(rig.where(103), S{"248/0/4:1.0.0"}) << "the right pad's set numbers its triples afresh";
  EXPECT_EQ(rig.codes(248, 0, 4, 0, 0), (std::vector<int>{1, 1, 1, 2, 2, 2}));
  EXPECT_EQ(rig.codes(248, 0, 4, 1, 0), (std::vector<int>{-1, -1, -1, 1, 1, 1}));
  EXPECT_EQ(rig.where(104), S{"255/-1/5:1.0.0"});
  // Setting 0 is stored as 0 here, where an HIO mux would hold the code 1, so 0 is a real entry
  // and -1 marks a LAB line that no triple has used.
  EXPECT_EQ(rig.aux(255, -1, 5), (std::vector<int>{0, 0, 0, -1, -1, -1})) << "a VIO line records k in the aux mux";
  // Slot 0 of an instance is the first stage and slot 1 the second, whose bits 0 and 1 take the
  // addresses of the 2A and the 2B line.
  EXPECT_EQ(rig.mux(248, 0, 4, 0, 1), (std::vector<int>{105, 106}));
  // Both triples of the mux, by node (2A inverted, 2B buffered): 0 gives 3, 1 (direct) 2, 2 gives 0.
  EXPECT_EQ(rig.codes(248, 0, 4, 0, 1), (std::vector<int>{3, 2, 0, 3, 2, 0}));
  EXPECT_EQ(rig.mux(255, -1, 5, 1, 1), (std::vector<int>{107, 108}));
  EXPECT_EQ(rig.mux(255, -1, 5, 0, 1), (std::vector<int>{-1, -1}));
}

TEST_F(GlevorIoReadTest, SignalNamesGiveTheirMuxIdsAndGroups) {
  IO_RIG rig;
  struct CASE {
    const char* name;
    // The id of the name on an HIO line; on a VIO line the same name gives this id plus 100. A
    // name that is not known gives 0, or 100 for VIO, together with a report.
    unsigned hio_id;
    S written;  // where a first-stage line of the name lands (HIO cell 0)
  };
  const CASE cases[] = {
      {"DOUTX0", 1, {"248/1/4:0.0.0"}},
      {"DOUT0", 2, {"248/0/4:0.0.0"}},
      {"OE_CLK0", 3, {"255/-1/4:0.0.0"}},
      {"CE_IN_CLK0", 4, {"253/-1/4:0.0.0"}},
      {"CE_OUT0", 5, {"257/-1/4:0.0.0", "256/-1/4:0.0.0"}},
      {"ACLR0", 6, {"251/-1/4:0.0.0"}},
      {"SCLR0", 7, {"252/-1/4:0.0.0"}},
      {"CLK0", 8, {"258/-1/4:0.0.0", "254/-1/4:0.0.0"}},
  };
  int address = 200;
  // The names share one rig and one triple, so each place ends in bit 0, and a new address for
  // each name keeps the search from finding an earlier line. CE_OUT0 and CLK0 write two groups, so
  // both lists are sorted and the order of the groups on the die does not matter.
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rig.io->calculate_leim_mux_id(false, c.name), c.hio_id);
    EXPECT_EQ(rig.io->calculate_leim_mux_id(true, c.name), c.hio_id + 100);
    read_cram(rig, leim_1("IH_LEIM_1", 0, 1, address, c.name, "X"));
    S written = rig.where(address++);
    std::sort(written.begin(), written.end());
    S expected = c.written;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected);
  }
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(rig.io->calculate_leim_mux_id(true, "NOTHING"), 100u);
  EXPECT_EQ(rig.io->calculate_leim_mux_id(false, "NOTHING"), 0u);
  EXPECT_EQ(report_texts(), (S{"Error in RBA file", "Error in RBA file"}));
  // The two direct calls above left one report each. They are cleared so that the next check
  // counts only what the read itself reports.
  MSG_INTERNAL_ERROR::clear_reports();
  read_cram(rig, leim_1("IH_LEIM_1", 0, 1, 300, "NOTHING", "X"));
  EXPECT_EQ(reports_with_paths(), S{std::string(IO_PATH) + ": Error in RBA file"});
  EXPECT_TRUE(rig.where(300).empty());
}

TEST_F(GlevorIoReadTest, TriplesOfVccIllegalNamesLinesPastTheLimitAndNodesPastTheThree) {
  struct CASE {
    const char* pairs;
    S reports;
    S written;
    // One entry for each of the row's six LAB lines. The line read is the first of its rig and has
    // setting 0, so a usable LAB line shows code 1 and an unused one -1.
    std::vector<int> codes;
  };
  // An entry that is VCC, unknown or past the row loses only its own code, while the line's bit
  // and the codes of the other two entries are still written. LAB_6 is the first name past the six
  // lines, 0 to 5. A node past MXA2 is handled more strictly: the whole line is given up, with
  // neither bit nor codes.
  const CASE cases[] = {
      {"LAB_0 MXA0 VCC MXA1 LAB_2 MXA2", {}, {"248/0/4:0.0.0"}, {1, -1, 1, -1, -1, -1}},
      {"LAB_0 MXA0 VCC1 MXA1 LAB_2 MXA2", {"Error in RBA file"}, {"248/0/4:0.0.0"}, {1, -1, 1, -1, -1, -1}},
      {"LAB_0 MXA0 LAB_6 MXA1 LAB_2 MXA2",
       {"line_index[node_index] < labline_limit"},
       {"248/0/4:0.0.0"},
       {1, -1, 1, -1, -1, -1}},
      {"LAB_0 MXA0 LAB_1 MXA3 LAB_2 MXA2", {"node_index < NUM_LEIM_INTERNAL_NODES"}, {}, {-1, -1, -1, -1, -1, -1}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.pairs);
    IO_RIG rig;
    read_cram(rig, leim_1("IH_LEIM_1", 0, 1, 40, "DOUT0", "X", c.pairs));
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_EQ(rig.where(40), c.written);
    EXPECT_EQ(rig.codes(248, 0, 4, 0, 0), c.codes);
  }
  // Constructing this rig empties the captured log, so the search below sees the text of this one
  // read only.
  IO_RIG rig;
  read_cram(rig, leim_1("IH_LEIM_1", 0, 1, 40, "DOUT0", "X", "LAB_0 MXA0 VCC1 MXA1 LAB_2 MXA2"));
  EXPECT_NE(log().find("ERROR: Illegal line name VCC1\n"), std::string::npos);
}

// ================================================================ destinations

TEST_F(GlevorIoReadTest, LinesReachEveryDestinationTheirNamesGive) {
  struct CASE {
    const char* what;
    int x, y;
    const char* second;
    S written;
    S reports;
  };
  // One line can serve several destinations at once. At (0,1) a name with IO_R_ selects the OCT
  // block at z 2, index 1, next to the IO cell that DOUT0 names. At (9,1) a name without such a
  // marker selects z 0, which has index 3 there; the OCT part is refused with a report and the IO
  // cell still gets its bit. The PLL cases stand at (3,3), where there is no IO cell, so DOUT0
  // adds no place.
  const CASE cases[] = {
      {"IO cell only", 0, 1, "X", {"248/0/4:0.0.0"}, {}},
      {"a transceiver destination is no IO cell", 0, 1, "HSSI_X", {}, {}},
      {"nor one of no connection", 0, 1, "NC_HSSI_X", {}, {}},
      {"IO cell and OCT block 1", 0, 1, "IO_R_OCTCLKUSR", {"248/0/4:0.0.0", "1023/-1/99:1.0.0"}, {}},
      {"OCT index 3 is past the blocks",
       9,
       1,
       "OCTCLKUSR",
       {"248/0/4:1.0.0"},
       {"oct_index >= 0 && static_cast<DWORD>(oct_index) < NUM_OCT_BLOCKS"}},
      {"fast PLL", 3, 3, "R2C8_PLL_PFDEN", {"746/-1/42:0.0.0"}, {}},
      {"general PLL", 3, 3, "R1C1_PLL_NRESET", {"745/-1/44:0.0.0"}, {}},
      {"a clock-buffer name goes to the clocks, never to the PLL", 3, 3, "R2C8_PLL_ENOUT_PFDEN", {}, {}},
      {"a PLL input of no marker", 3, 3, "R2C8_PLL_NOTHING", {}, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    IO_RIG rig;
    read_cram(rig, leim_1("IH_LEIM_1", c.x, c.y, 60, "DOUT0", c.second));
    S written = rig.where(60);
    std::sort(written.begin(), written.end());
    S expected = c.written;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected);
    EXPECT_EQ(report_texts(), c.reports);
  }
}

TEST_F(GlevorIoReadTest, SecondStageLinesReachThePllAndOctMapsRecordedFirst) {
  IO_RIG rig;
  read_cram(rig, leim_1("IH_LEIM_1", 3, 3, 70, "A0", "R2C8_PLL_CNT_SEL2") +
                     leim_1("IH_LEIM_1", 3, 3, 71, "A0", "R1C1_PLL_SCANCLKEN") +
                     leim_1("IH_LEIM_1", 0, 1, 72, "A0", "IO_B_OCTNCLRUSR") +
                     leim_2("IH_LEIM_2A", 3, 3, 73, "A0", "R2C8_PLL_CNT_SEL2") +
                     leim_2("IH_LEIM_2A", 3, 3, 75, "A0", "R1C1_PLL_SCANCLKEN") +
                     leim_2("IH_LEIM_2A", 0, 1, 77, "A0", "IO_B_OCTNCLRUSR") +
                     leim_2("IH_LEIM_2A", 3, 3, 79, "A0", "R2C8_PLL_NOTHING"));
  // The IO cell handlers report the first name, which names no IO input.
  EXPECT_EQ(report_texts_except({"Error in RBA file"}), S{});
  EXPECT_EQ(rig.where(70), S{"757/2/42:0.0.0"});
  EXPECT_EQ(rig.mux(757, 2, 42, 0, 1), (std::vector<int>{73, 74}));
  EXPECT_EQ(rig.codes(757, 2, 42, 0, 1), (std::vector<int>{3, 2, 0, -1, -1, -1}));
  EXPECT_EQ(rig.where(71), S{"761/-1/44:0.0.0"});
  EXPECT_EQ(rig.mux(761, -1, 44, 0, 1), (std::vector<int>{75, 76}));
  EXPECT_EQ(rig.codes(761, -1, 44, 0, 1), (std::vector<int>{3, 2, 0, -1, -1, -1}));
  EXPECT_EQ(rig.where(72), S{"1028/-1/99:0.0.0"});
  EXPECT_EQ(rig.mux(1028, -1, 99, 0, 1), (std::vector<int>{77, 78}));
  EXPECT_TRUE(rig.where(79).empty());
}

TEST_F(GlevorIoReadTest, TransceiverLinesGoToTheTransceiverBuilderAndNoIoCell) {
  IO_RIG rig;
  const READ_RESULT r = read_cram(rig, cram("IH_HSSI_CLKIN", 0, 1, 80, "A R0_CLKMUX B 0") +
                                           leim_1("IV_LEIM_1", 4, 3, 81, "HSSIIN0", "HSSI_X") +
                                           leim_1("IH_LEIM_1", 0, 1, 82, "DOUT0", "X"));
  EXPECT_FALSE(r.more);
  const S reports = report_texts();
  // The count looks at this one text and leaves open whether other reports appear. What matters is
  // that the IV line reached the check exactly once.
  EXPECT_EQ(std::count(reports.begin(), reports.end(), "!is_vio"), 1) << "an IV line is handed on all the same";
  EXPECT_TRUE(rig.where(80).empty());
  EXPECT_TRUE(rig.where(81).empty()) << "a transceiver destination is no IO cell";
  EXPECT_EQ(rig.where(82), S{"248/0/4:0.0.0"}) << "the passes go on after the clock-input line";
}

TEST_F(GlevorIoReadTest, ControlBlockLinesByTheDevicesTile) {
  struct CASE {
    int device;
    const char* second;
    bool reaches;
  };
  // The tile's row and column are numbers: written with leading zeros they name the same tile.
  const CASE cases[] = {
      {297, "R1C33_ED_CLK", true},     {298, "R1C33_ED_CLK", false},     {298, "R6C52_ED_CLK", true},
      {297, "R1C33_NC_ED_CLK", false}, {303, "R13C117_ED_CLK", true},    {300, "R1C33_ED_CLK", false},
      {297, "R01C33_ED_CLK", true},    {297, "R1C033_ED_CLK", true},     {303, "R013C00117_ED_CLK", true},
      {298, "R01C33_ED_CLK", false},   {297, "R01C33_NC_ED_CLK", false}, {297, "R1C3_ED_CLK", false},
      {297, "R10C33_ED_CLK", false}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.device) + " " + c.second);
    IO_RIG rig(c.device);
    // The rig's constructor builds only IO and PLL groups, so the clock-buffer groups have to be
    // made here before the read, or the matching lines would have nowhere to land.
    rig.owner->m_cb_builder->build_cb_groups(&rig.die);
    MSG_INTERNAL_ERROR::clear_reports();
    read_cram(rig, leim_1("IH_LEIM_1", 3, 3, 85, "A0", c.second) + leim_2("IH_LEIM_2A", 3, 3, 86, "A0", c.second));
    const S first = rig.where(85);
    EXPECT_EQ(first.size(), c.reaches ? 1u : 0u);
    // The list is empty when the line must not reach the block, so it may be indexed only inside
    // this branch. Address 87 is the second half of the pair that starts at 86.
    if (c.reaches) {
      EXPECT_NE(first[0].find("/7:0.0.0"), std::string::npos) << first[0];
      EXPECT_EQ(rig.where(87).size(), 1u) << "the 2B line places its bit";
    }
  }
}

// ================================================================ DCD lines

TEST_F(GlevorIoReadTest, DcdConfigurationNumbersZeroToForty) {
  // The index is the number at the end of the line's name. The table follows no simple rule, so an
  // entry can't be derived from its neighbours: 6 and 7 are bits 0 and 1 of group 271, but 14 and
  // 17 are bits 1 and 0 of group 501, 2 sets two bits, and 11 and 40 set none. Only the places
  // found are sorted later, so an entry with two places has to list them in text order.
  const S expected[] = {
      {"265/-1/4:0"},
      {"273/-1/4:0"},
      {"266/-1/4:0", "280/-1/4:0"},
      {"267/-1/4:0"},
      {"268/-1/4:0"},
      {"272/-1/4:0"},
      {"271/-1/4:0.0.0"},
      {"271/-1/4:0.0.1"},
      {"269/-1/4:0"},
      {"270/-1/4:0"},
      {"502/-1/4:0.0.0"},
      {},
      {"305/0/4:0"},
      {"276/-1/4:0"},
      {"501/-1/4:0.0.1"},
      {"505/-1/4:0"},
      {"307/-1/4:0"},
      {"501/-1/4:0.0.0"},
      {"315/-1/4:0"},
      {"308/-1/4:0.0.1"},
      {"308/-1/4:0.0.0"},
      {"277/-1/4:0"},
      {"306/-1/4:0"},
      {"279/-1/4:0"},
      {"314/-1/4:0"},
      {"316/-1/4:0.0.0"},
      {"316/-1/4:0.0.1"},
      {"312/0/4:0.0.0"},
      {"312/0/4:0.0.1"},
      {"312/0/4:0.0.2"},
      {"506/-1/4:0.0.0"},
      {"506/-1/4:0.0.1"},
      {"506/-1/4:0.0.2"},
      {"312/1/4:0.0.0"},
      {"312/1/4:0.0.1"},
      {"312/1/4:0.0.2"},
      {"261/-1/4:0"},
      {"262/-1/4:0"},
      {"305/1/4:0"},
      {"263/-1/4:0"},
      {},
  };
  IO_RIG rig;
  std::string lines;
  // All the numbers go into one rig in a single read, so the address 1000 + n is what ties a place
  // found on the die back to its number.
  for (int n = 0; n <= 40; ++n) lines += cram("IRH_DCD_CFG", 0, 1, 1000 + n, "DCD_IO" + std::to_string(n) + " 0");
  lines += cram("IRH_DCD_CFG", 0, 1, 1100, "UNUSED3 0") + cram("IRH_DCD_CFG", 0, 1, 1101, "FOO3 0") +
           cram("IRV_DCD_CFG", 4, 3, 1102, "IO0 1");
  read_cram(rig, lines);
  for (int n = 0; n <= 40; ++n) {
    S written = rig.where(1000 + n);
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, expected[n]) << n;
  }
  EXPECT_EQ(report_texts(), (S{"Error in RBA file", "Invalid Confivguration for Strict IO"}));
  EXPECT_TRUE(rig.where(1100).empty());
  // The 0 in the name chooses the configuration, the same group 265 as in the first table entry,
  // and the last token chooses cell 1.
  EXPECT_EQ(rig.where(1102), S{"265/-1/5:1"}) << "an IRV line's cell lies one row below";
}

TEST_F(GlevorIoReadTest, DcdMuxLinesSetTheFastMuxOfTheirRowKindOnly) {
  IO_RIG rig;
  // CLKIN goes to group 259 and CLKOUT to 260. CLK takes bit 0 and PCLKn bit n + 1, so PCLK5 lands
  // on bit 6, while PCLK6 asks for bit 7 and fails the size check. Names are matched whole, so
  // CLKINX is not taken for CLKIN. The lines at 7 and 9 have good names, but the IH line points at
  // a VIO place and the IV line at an HIO place, and both are dropped without a report.
  read_cram(rig, cram("IH_DCD_MUX", 0, 1, 1, "CLKIN PCLK0 0") + cram("IH_DCD_MUX", 0, 1, 2, "CLKOUT PCLK5 0") +
                     cram("IH_DCD_MUX", 0, 1, 3, "CLKOUT CLK 0") + cram("IH_DCD_MUX", 0, 1, 4, "CLKIN PCLK6 0") +
                     cram("IH_DCD_MUX", 0, 1, 5, "CLKINX CLK 0") + cram("IH_DCD_MUX", 0, 1, 6, "CLKIN FOO 0") +
                     cram("IH_DCD_MUX", 4, 2, 7, "CLKIN CLK 0") + cram("IV_DCD_MUX", 4, 3, 8, "CLKIN PCLK1 0") +
                     cram("IV_DCD_MUX", 0, 2, 9, "CLKIN CLK 0"));
  EXPECT_EQ(rig.where(1), S{"259/-1/4:0.0.1"});
  EXPECT_EQ(rig.where(2), S{"260/-1/4:0.0.6"});
  EXPECT_EQ(rig.where(3), S{"260/-1/4:0.0.0"});
  for (int a : {4, 5, 6, 7, 9}) EXPECT_TRUE(rig.where(a).empty()) << a;
  EXPECT_EQ(rig.where(8), S{"259/-1/5:0.0.2"});
  EXPECT_EQ(report_texts(),
            (S{"bit < mux->get_size()", "unsupported IO DCD MUX type", "unsupported IO DCD MUX source node"}));
}

// ================================================================ pads

TEST_F(GlevorIoReadTest, DifferentialPartnerOfEveryKind) {
  IO_RIG rig;
  add_pad(rig.pads, 400, "FAR", {}, 99);  // a partner position past the pads
  struct CASE {
    unsigned gid;
    int index;
    int block_type;
  };
  // The index and block type describe the partner's cell, not the pad's own: H0 gives cell 1,
  // because H1 is its partner. The link is followed one way only, so CLKp finds CLKn but CLKn,
  // which names no partner, finds nothing. A position past the pads and an id without a pad also
  // give -1 and type 0, without a report.
  const CASE cases[] = {{100, 1, 4},  {101, 0, 4},  {200, 1, 5},  {201, 0, 5}, {202, -1, 0},
                        {300, 0, 60}, {301, -1, 0}, {400, -1, 0}, {999, -1, 0}};
  for (const CASE& c : cases) {
    // It starts with a value that no case expects, so the comparison with 0 proves that the call
    // resets the type even when it finds no partner.
    ASMDB_ARCH_GROUP_BLOCK_TYPE b = block(7);
    EXPECT_EQ(rig.io->calculate_lvds_index(c.gid, b), c.index) << c.gid;
    EXPECT_EQ(static_cast<int>(b), c.block_type) << c.gid;
  }
  EXPECT_TRUE(report_texts().empty());
}

// ================================================================ "$CFF"

TEST_F(GlevorIoReadTest, CffRowsOfHioVioAndClockPads) {
  struct CASE {
    const char* kind;
    const char* pad;
    const char* bit;
    S written;
    S reports;
  };
  const S rba_error = {"RBA error"};
  // Names for differential pads write the pad's cell and the partner's. V1, which lacks the flag,
  // still writes both but is reported; V2, which has no partner, writes nothing. The number in a
  // name is not always the bit: RLVDSB2 is bit 2 of its mux, but RLVDSA2 is bit 1 of group 231 and
  // RLVDSA0 has group 232 to itself. A number past the last bit is an error, except RLVDSA3 and
  // RLVDSB3, which are accepted and write nothing.
  const CASE cases[] = {
      {"IOH_CFF", "H0", "RPULLUP", {"302/-1/4:0"}, {}},
      {"IOH_CFF", "H0", "ROPDRAIN", {"502/-1/4:0.0.1"}, {}},
      {"IOH_CFF", "H0", "RLVDSIE", {"250/-1/4:0.0.3", "250/-1/4:1.0.3"}, {}},
      {"IOH_CFF", "H0", "RLVDSOE", {"249/-1/4:0", "249/-1/4:1"}, {}},
      {"IOH_CFF", "H0", "RINBUF3", {"250/-1/4:0.0.3"}, {}},
      {"IOH_CFF", "H0", "RINBUF4", {}, rba_error},
      {"IOH_CFF", "H0", "RSSTL2IE", {"250/-1/4:0.0.2"}, {}},
      {"IOH_CFF", "H0", "RPCDNEXTRA", {"243/-1/4:0.0.8"}, {}},
      {"IOH_CFF", "H0", "RPCDN3", {"243/-1/4:0.0.3"}, {}},
      {"IOH_CFF", "H0", "RPCDN7", {"243/-1/4:0.0.7"}, {}},
      // Bit 8 of the pull-down mux is "RPCDNEXTRA"'s.
      {"IOH_CFF", "H0", "RPCDN8", {}, rba_error},
      {"IOH_CFF", "H0", "RPCDN9", {}, rba_error},
      {"IOH_CFF", "H0", "RPCDP7", {"244/-1/4:0.0.7"}, {}},
      {"IOH_CFF", "H0", "RPCDP8", {}, rba_error},
      {"IOH_CFF", "H0", "RPCDSR1", {"229/-1/4:0.0.1"}, {}},
      {"IOH_CFF", "H0", "RPCDSR2", {}, rba_error},
      {"IOH_CFF", "H0", "RPDLY", {"303/-1/4:0.0.1"}, {}},
      {"IOH_CFF", "H0", "RNDLY", {"303/-1/4:0.0.0"}, {}},
      {"IOH_CFF", "H0", "RLVDSA3", {}, {}},
      {"IOH_CFF", "H0", "RLVDSA0", {"232/-1/4:0", "232/-1/4:1"}, {}},
      {"IOH_CFF", "H0", "RLVDSA2", {"231/-1/4:0.0.1", "231/-1/4:1.0.1"}, {}},
      {"IOH_CFF", "H0", "RLVDSB3", {}, {}},
      {"IOH_CFF", "H0", "RLVDSB2", {"230/-1/4:0.0.2", "230/-1/4:1.0.2"}, {}},
      {"IOH_CFF", "H0", "ROCTSEL", {"152/-1/4:0"}, {}},
      {"IOH_CFF", "H0", "RAMBH", {"301/-1/4:0"}, {}},
      {"IOH_CFF", "H0", "RPCI", {"242/-1/4:0"}, {}},
      {"IOH_CFF", "H0", "UNUSED", {}, {}},
      {"IOH_CFF", "H0", "RPLLCLKOUT", {}, rba_error},
      {"IOH_CFF", "V0", "RPULLUP", {}, {}},  // a VIO cell on "IOH_CFF": silent
      {"IOV_CFF", "V0", "RPLLCLKOUT0", {"149/-1/5:0"}, {}},
      // The other VIO rows, a numbered name at the last bit of its mux.
      {"IOV_CFF", "V0", "RPLLCLKOUT", {"149/-1/5:0"}, {}},
      {"IOV_CFF", "V0", "RPULLUP", {"302/-1/5:0"}, {}},
      {"IOV_CFF", "V0", "RAMBH", {"301/-1/5:0"}, {}},
      {"IOV_CFF", "V0", "ROPDRAIN", {"502/-1/5:0.0.1"}, {}},
      {"IOV_CFF", "V0", "RINBUF3", {"250/-1/5:0.0.3"}, {}},
      {"IOV_CFF", "V0", "RSSTL2IE", {"250/-1/5:0.0.2"}, {}},
      {"IOV_CFF", "V0", "RPCDNEXTRA", {"243/-1/5:0.0.8"}, {}},
      {"IOV_CFF", "V0", "RPCDN7", {"243/-1/5:0.0.7"}, {}},
      {"IOV_CFF", "V0", "RPCDN8", {}, rba_error},
      {"IOV_CFF", "V0", "RPCDP7", {"244/-1/5:0.0.7"}, {}},
      {"IOV_CFF", "V0", "RPCI", {"242/-1/5:0"}, {}},
      {"IOV_CFF", "V0", "RPDLY", {"303/-1/5:0.0.1"}, {}},
      {"IOV_CFF", "V0", "RNDLY", {"303/-1/5:0.0.0"}, {}},
      {"IOV_CFF", "V0", "RPCDSR1", {"229/-1/5:0.0.1"}, {}},
      // The first number past each numbered VIO row.
      {"IOV_CFF", "V0", "RPCDN9", {}, rba_error},
      {"IOV_CFF", "V0", "RPCDP8", {}, rba_error},
      {"IOV_CFF", "V0", "RPCDSR2", {}, rba_error},
      {"IOV_CFF", "V0", "ROCTSEL", {"152/-1/5:0"}, {}},
      {"IOV_CFF", "V0", "RLVDSIE", {"250/-1/5:0.0.3", "250/-1/5:1.0.3"}, {}},
      {"IOV_CFF", "V1", "RLVDSOE", {"249/-1/5:0", "249/-1/5:1"}, {"lvds_index == NEG1"}},
      {"IOV_CFF", "V2", "RLVDSOE", {}, {"lvds_index != NEG1"}},
      {"IOV_CFF", "V0", "RLVDSA2", {}, rba_error},
      {"IOV_CFF", "NOTUSED3_X", "RPULLUP", {}, {}},
      {"IOH_CFF", "NOTUSED3_X", "RPULLUP", {}, {"iter != m_padname_gid_map.end()"}},
      {"IOH_CFF", "CLKp", "RLVDSIE", {"250/-1/59:0.0.3"}, {}},
      {"IOH_CFF", "CLKn", "RLVDSIE", {}, {}},
      {"IOV_CFF", "CLKp", "RINBUF1", {"250/-1/59:0.0.1"}, {"lvds_index == NEG1"}},
      {"IOH_CFF", "CLKp", "RINBUF3", {"250/-1/59:0.0.3"}, {}},
      {"IOH_CFF", "CLKp", "RSSTL2IE", {"250/-1/59:0.0.2"}, {}},
      {"IOH_CFF", "CLKp", "RPCI", {"242/-1/59:0"}, {}},
      {"IOH_CFF", "CLKp", "UNUSED", {}, rba_error},
      {"IOH_CFF", "CLKp", "REXTRA2", {}, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.pad + " " + c.bit);
    IO_RIG rig;
    read_cff(rig, cram(c.kind, 50, std::string("0 ") + c.pad + " " + c.bit));
    // Neither side is sorted here, so a row with two places has to list them in the die's order.
    // For V1 that puts its partner's cell 0 ahead of its own cell 1.
    EXPECT_EQ(rig.where(50), c.written);
    EXPECT_EQ(report_texts(), c.reports);
  }
}

// The cell lines of a section come before its reference and termination lines. Once the reader has
// moved on to the latter, a cell line is no longer taken and ends the read. CSR10 and CSR12 add
// their addresses to the die's default bits instead of a group, and CSR11 and the OCT_CFF line
// write nothing.
TEST_F(GlevorIoReadTest, CffReferenceAndTerminationLinesAndTheirOrder) {
  IO_RIG rig;
  const READ_RESULT r =
      read_cff(rig, cram("VR_TEST", 1, "CSR10") + cram("VR_TEST", 2, "CSR11") + cram("VR_TEST", 3, "CSR12") +
                        cram("VR_TEST", 4, "CSR1") + cram("VR_TRIM", 5, "CSR12") + cram("VR_TRIM", 6, "CSR") +
                        cram("OCT_CFF", 0, 1, 7, "0 IO_B_OCT REXTRA4") + cram("IOH_CFF", 8, "0 H0 RPULLUP"));
  EXPECT_TRUE(r.more);
  EXPECT_EQ(r.waiting, "IOH_CFF") << "a cell line after the reference lines is left";
  EXPECT_EQ(rig.where(1), S{"default"});
  EXPECT_TRUE(rig.where(2).empty());
  EXPECT_EQ(rig.where(3), S{"default"});
  EXPECT_TRUE(rig.where(7).empty());
  EXPECT_EQ(report_texts(), (S{"RBA Error", "RBA Error"}));
  // A new section starts the order afresh, so a cell line is accepted again. H1 is HIO cell 1,
  // hence instance 1 in the place.
  EXPECT_FALSE(read_cff(rig, cram("IOH_CFF", 9, "0 H1 RPULLUP")).more);
  EXPECT_EQ(rig.where(9), S{"302/-1/4:1"});
}

// ================================================================ PLL input handlers

TEST_F(GlevorIoReadTest, PllInputMarkersInBothOrders) {
  struct CASE {
    const char* name;
    unsigned mux_id;
    int group;  // 0: none
    int index;
  };
  // Markers are found inside the name, so overlapping ones depend on the order of the search:
  // X_SCANCLKEN also contains SCANCLK and CLKEN, yet has to give id 4. X_SCANCLK_UP_DN holds two
  // markers and the two lookups settle on different ones, id 5 from SCANCLK but group 758 from
  // UP_DN. CNT_SELn has id 11 + n, so CNT_SEL3 gets 14, which is past the 13 caches, and it writes
  // nothing.
  const CASE cases[] = {
      {"X_PFDEN", 1, 746, -1},     {"X_NRESET", 2, 745, -1},        {"X_EXTSWITCH", 3, 744, -1},
      {"X_SCANCLKEN", 4, 761, -1}, {"X_SCANCLK", 5, 755, -1},       {"X_SCANIN", 6, 754, -1},
      {"X_PHASE_EN", 7, 759, -1},  {"X_UP_DN", 8, 758, -1},         {"X_CONF_UPDATE", 9, 760, -1},
      {"X_CLKEN", 10, 749, -1},    {"X_CNT_SEL0", 11, 757, 0},      {"X_CNT_SEL2", 13, 757, 2},
      {"X_CNT_SEL3", 14, 0, 0},    {"X_SCANCLK_UP_DN", 5, 758, -1}, {"X_NOTHING", 0, 0, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    IO_RIG rig;
    EXPECT_EQ(rig.io->calculate_pll_leim_mux_id(c.name), c.mux_id);
    for (int b : {42, 44}) {
      // This vector owns the caches and the handler is given plain pointers to them, so it has to
      // outlive the call. Ids start at 1, so id n numbers its triples in caches[n - 1]. New caches
      // for each block type make the count of 1 below hold for both.
      std::vector<std::unique_ptr<FABGEN_MUX_INDEX_CACHE>> storage;
      FABGEN_MUX_INDEX_CACHE* caches[13];
      for (unsigned i = 0; i < 13; ++i) {
        storage.push_back(std::make_unique<FABGEN_MUX_INDEX_CACHE>(3u));
        caches[i] = storage.back().get();
      }
      FABGEN3_VESKA_RBA_LEIM_MAP map;
      unsigned triple[3] = {1, NONE, 4};
      // The line supplies the address, 132 or 134. Its own names, A and B, hold no marker, so a
      // bit that is written shows that the handler goes by the name passed to it.
      auto file = rba_text("$CRAM\n" + cram("IH_LEIM_1", 3, 3, 90 + b, "A B"));
      auto parser = parser_at_first_line(*file, &rig.basic, &rig.die_info);
      rig.io->handle_ioim1_for_pll(parser.get(), &rig.die, c.name, triple, 0, block(b), caches, &map);
      const std::string group = std::to_string(c.group) + "/" + std::to_string(c.index) + "/" + std::to_string(b);
      EXPECT_EQ(rig.where(90 + b), c.group == 0 ? S{} : S{group + ":0.0.0"});
      if (c.group != 0) {
        EXPECT_EQ(rig.codes(c.group, c.index, b, 0, 0), (std::vector<int>{-1, 1, -1, -1, 1, -1}));
        EXPECT_EQ(caches[c.mux_id - 1]->get_num_indices(), 1u) << "the cache of the mux id numbers the triple";
      }
    }
    EXPECT_TRUE(report_texts().empty());
  }
}

// ================================================================ first-stage settings

// Two lines whose triples differ only in an entry the reader reported (a LAB line past the
// row's, then "VCC") are two triples: every destination numbers them apart, so neither line's
// bit takes the other's place. The faulty entry gets no code; the good lines keep the later
// line's. On the small die, at an IO cell and OCT block, an OCT block's clear input and both
// PLL kinds (LAB line 7 of 6); on the transceiver die, at a transceiver interface signal (LAB
// line 60 of 48, the fill-in's holes in the other codes); and on the example's die, at the OCT
// block of the example's own clock-input line (72005), whose cache then numbers the two lines
// 1 and 2.
TEST_F(GlevorIoReadTest, AFaultyEntryNumbersItsLineAsReadAtEveryDestination) {
  enum SETUP { SMALL_DIE, TRANSCEIVER_DIE, EXAMPLE_DIE };
  struct CASE {
    const char* what;
    SETUP setup;
    std::string lines;
    std::vector<std::pair<int, S>> places;  // each address and where it lands
    int group, index, block;
    unsigned instance;
    std::vector<int> codes;  // of the group's first stage afterwards
  };
  const auto small = [](int x, int y, const char* first, const char* second) {
    // If LAB_7 were turned into VCC before the numbering, both lines would have the triple VCC, 1,
    // 2 and share setting 0, and address 111 would overwrite 110 at bit 0. Numbered as read, they
    // take bits 0 and 1.
    return leim_1("IH_LEIM_1", x, y, 110, first, second, "LAB_7 MXA0 LAB_1 MXA1 LAB_2 MXA2") +
           leim_1("IH_LEIM_1", x, y, 111, first, second, "VCC MXA0 LAB_1 MXA1 LAB_2 MXA2");
  };
  const std::string signal = "HSSI_QUADQ1_PCS2_POLINV_RX";
  std::vector<int> transceiver_codes(48, -2);  // the fill-in's holes
  transceiver_codes[7] = 2;
  std::vector<int> example_codes(48, -1);
  example_codes[30] = example_codes[31] = 4;  // the later line's setting 2; line 60 has none
  const std::vector<int> small_codes = {-1, 2, 2, -1, -1, -1};
  // clang-format off
  const CASE cases[] = {
      {"IO cell and OCT block 1", SMALL_DIE, small(0, 1, "DOUT0", "IO_R_OCTCLKUSR"),
       {{110, {"1023/-1/99:1.0.0", "248/0/4:0.0.0"}}, {111, {"1023/-1/99:1.0.1", "248/0/4:0.0.1"}}},
       1023, -1, 99, 1, small_codes},
      {"OCT block 0, clear input", SMALL_DIE, small(0, 1, "A5", "IO_B_OCTNCLRUSR"),
       {{110, {"1028/-1/99:0.0.0"}}, {111, {"1028/-1/99:0.0.1"}}},
       1028, -1, 99, 0, small_codes},
      {"fast PLL", SMALL_DIE, small(3, 3, "A5", "R2C8_PLL_PFDEN"),
       {{110, {"746/-1/42:0.0.0"}}, {111, {"746/-1/42:0.0.1"}}},
       746, -1, 42, 0, small_codes},
      {"general PLL", SMALL_DIE, small(3, 3, "A5", "R1C1_PLL_NRESET"),
       {{110, {"745/-1/44:0.0.0"}}, {111, {"745/-1/44:0.0.1"}}},
       745, -1, 44, 0, small_codes},
      {"transceiver interface", TRANSCEIVER_DIE,
       "IH_LEIM_1 0 3 0 3 0 900 HSSIIN5 " + signal + " LAB_60 MXA0 LAB_7 MXA1 VCC MXA2 0\n" +
       "IH_LEIM_1 0 3 0 3 0 901 HSSIIN5 " + signal + " VCC MXA0 LAB_7 MXA1 VCC MXA2 0\n",
       {{900, {"1294/-1/217:6.0.0", "1360/37/228:0.0.0"}}, {901, {"1294/-1/217:6.0.1", "1360/37/228:0.0.1"}}},
       1294, -1, 217, 6, transceiver_codes},
      {"the example's OCT block", EXAMPLE_DIE,
       "IH_LEIM_1 0 0 0 1 0 79000 A0 IO_R_OCTNCLRUSR LAB_60 MXA0 LAB_30 MXA1 LAB_31 MXA2 0\n"
       "IH_LEIM_1 0 0 0 1 0 79001 A0 IO_R_OCTNCLRUSR VCC MXA0 LAB_30 MXA1 LAB_31 MXA2 0\n",
       {{72005, {"1023/-1/99:0.0.0"}}, {79000, {"1028/-1/99:0.0.1"}}, {79001, {"1028/-1/99:0.0.2"}}},
       1028, -1, 99, 0, example_codes},
  };
  // clang-format on
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // The die the case's lines were read into, and the reports that count: all but, on the
    // transceiver die, the fill-in's counts (its other instances get no line).
    std::unique_ptr<IO_RIG> rig;
    // Both larger dies are constructed for each case, but only the one a case names is set up and
    // filled, and the end of the loop tears down that same one.
    glevor_io_dies::TRANSCEIVER_IO_DIE transceiver;
    glevor_io_dies::EXAMPLE_IO_DIE example;
    ASMDB_DIE* die = nullptr;
    switch (c.setup) {
      case SMALL_DIE:
        rig = std::make_unique<IO_RIG>();
        read_cram(*rig, c.lines);
        die = &rig->die;
        break;
      case TRANSCEIVER_DIE:
        transceiver.set_up();
        transceiver.read(c.lines);
        die = &transceiver.m_die;
        break;
      case EXAMPLE_DIE:
        example.run(false, c.lines);
        die = example.m_die.get();
        break;
    }
    ASSERT_NE(die, nullptr);
    S reports;
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      if (c.setup != TRANSCEIVER_DIE || (r.text != "aux_hole_count == expected_number_of_aux_mux_holes" &&
                                         r.text != "missing_count == expected_number_of_level0_mux_holes"))
        reports.push_back(r.path + ": " + r.text);
    // Exactly one report is expected in each case, for the LAB line past the row's. The VCC of the
    // other line is a legal entry and adds none.
    EXPECT_EQ(reports, S{std::string(IO_PATH) + ": line_index[node_index] < labline_limit"});
    // Only the places found are sorted, so the expected lists have to be written in text order.
    // Strings are compared character by character, which puts "1023/..." ahead of "248/...".
    for (const auto& [address, expected] : c.places) {
      S seen = places(*die, address);
      std::sort(seen.begin(), seen.end());
      EXPECT_EQ(seen, expected) << address;
    }
    EXPECT_EQ(glevor_io_dies::first_stage_codes(*die, c.group, c.index, c.block, c.instance), c.codes);
    if (c.setup == TRANSCEIVER_DIE) transceiver.tear_down();
    if (c.setup == EXAMPLE_DIE) example.tear_down();
  }
}

// A first-stage setting k has its bit of the first stage and, in a heterogeneous mux, the
// 32-bit code with bit k alone: on rows of 99 LAB lines (33 first-stage muxes) k = 31 is
// written, k = 32 has no code and is refused. A VIO cell records k itself in the aux mux, so
// its first stage alone limits it: k = 32 is written, k = 33 refused.
TEST_F(GlevorIoReadTest, FirstStageSettingsUpToTheCodesWidthOrTheFirstStage) {
  struct CASE {
    const char* what;
    const char* prefix;
    int x, y;
    const char* first;
    const char* second;
    // One more than can be stored, so that the last line is the one refused: 33 lines try settings
    // 0 to 32 against 32-bit codes, and 34 lines try 0 to 33 against the 33 first-stage muxes of a
    // VIO cell.
    unsigned lines;  // lines of distinct triples, settings 0 to lines - 1
    int group, index, block;
    unsigned instance;
    const char* path;
  };
  const CASE cases[] = {
      {"HIO cell", "IH_LEIM_1", 0, 1, "DOUT0", "X", 33, 248, 0, 4, 0, IO_PATH},
      {"OCT block 1", "IH_LEIM_1", 0, 1, "A5", "IO_R_OCTCLKUSR", 33, 1023, -1, 99, 1, "db/fabgen3/fabgen3_glevor_oct"},
      {"VIO cell", "IV_LEIM_1", 4, 3, "OE0", "X", 34, 255, -1, 5, 0, IO_PATH},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    IO_RIG rig(297, 99);
    const bool vio = c.block == 5;
    std::string lines;
    // Only node 0 has a LAB line, and it differs from line to line. Each triple is therefore new
    // and takes the next setting, and no two settings write to the same entry, so entry k shows
    // the value of setting k alone.
    for (unsigned k = 0; k < c.lines; ++k)
      lines += leim_1(c.prefix, c.x, c.y, 1000 + static_cast<int>(k), c.first, c.second,
                      "LAB_" + std::to_string(k) + " MXA0 VCC MXA1 VCC MXA2");
    read_cram(rig, lines);
    // The check has the same text in the IO and the OCT code, so the path is compared as well to
    // show which of them refused the line.
    EXPECT_EQ(reports_with_paths(), S{std::string(c.path) + ": mux_index < first_stage_mux->get_size()"});
    const std::string place = std::to_string(c.group) + "/" + std::to_string(c.index) + "/" + std::to_string(c.block) +
                              ":" + std::to_string(c.instance) + ".0.";
    const unsigned written = c.lines - 1;
    for (unsigned k = 0; k < c.lines; ++k)
      EXPECT_EQ(rig.where(1000 + static_cast<int>(k)), k < written ? S{place + std::to_string(k)} : S{}) << k;
    std::vector<int> expected(99, -1);
    // A VIO cell holds k itself, so setting 5 is stored as 5, while the others hold 1 << 5 = 32.
    // The shift is done on an unsigned value because k reaches 31; that code becomes the lowest
    // negative int, which still differs from the -1 of the entries without a setting.
    for (unsigned k = 0; k < written; ++k) expected[k] = vio ? static_cast<int>(k) : static_cast<int>(1u << k);
    EXPECT_EQ(vio ? rig.aux(c.group, c.index, c.block) : rig.codes(c.group, c.index, c.block, c.instance, 0), expected);
  }
}

}  // namespace
