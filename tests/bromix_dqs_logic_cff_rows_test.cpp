// The DQS logic "$CFF" bit table row by row, each expectation written from the table of the
// 144 bit indices (not read from the plug-in's own table): every bit index of every row goes
// through the reader on a small die of each family, and must set its group, group index,
// instance and mux bit, and nothing else.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "bromix_dqs_logic_rig.h"
#include "dev_export.h"
#include "dqs_logic_test_rig.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_dqs_logic.h"
#include "fabgen_device.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

using namespace bromix_dqs_logic_rig;

// Sends one "$CFF" line per bit index through the DQS logic reader and compares the entries it
// added to the die with a table written out by hand. Each table row covers a run of bit indices
// and tells which group, group index and mux bit they must set. The test first proves that the
// rows cover the indices without gap or overlap, then walks them for families 48 and 47. A rig is
// kept for a whole family, so every line has its own address and is judged only by what it added.
class DqsLogicCffRowsTest : public QUIET_HOST_TEST {};

// One row of the bit table: bit indices first to last, a function name that passes the row's
// test, the group type (0: the row sets no group), plain or STD, and the group index and the
// mux bit, each either fixed or the bit index less a base.
struct ROW {
  // Both ends belong to the row, and a row for a single bit has the same number twice.
  int first, last;
  // Goes into the line as the function name. One name can serve several rows, so the bit index,
  // not the name, decides the expected place.
  const char* func;
  int type;
  // Plain groups have no mux bit to choose, and their rows keep it at 0.
  bool plain;
  // With a base, every bit of the row has its own group index: the row from 41 to 46 with base 41
  // puts bit 43 in index 2. Without one, the index is the same for the whole row, and -1 is used
  // for groups that exist once.
  int index, index_base;  // index_base >= 0: index = bit - index_base
  // Works like the index, but inside one mux. A mux may be spread over several rows: bits 89 and
  // 90 are mux bits 0 and 1 of group 410, and bits 130 and 131 are its mux bits 2 and 3. The order
  // may also be reversed, as with bit 86 for mux bit 1 and bit 87 for mux bit 0 of group 408.
  int mux, mux_base;      // mux_base >= 0: mux bit = bit - mux_base
  // Such a row sets its group for family 47 only. On family 48 the same line must add nothing and
  // report nothing.
  bool molta_only = false;
};
// Marks a base that isn't used. It can't be confused with a real base, because those are bit
// indices and start at 0.
constexpr int FIXED = -1;
constexpr int NONE = 0;

// clang-format off
const ROW kRows[] = {
    {0,   0,   "RPSTAMBLE",          336, true,  -1, FIXED, 0, FIXED},
    {1,   1,   "RDQSSEL",            337, true,  -1, FIXED, 0, FIXED},
    {2,   3,   "RMUXSEL",            338, false, -1, FIXED, 0, 2},
    {4,   4,   "RDQSBYP",            338, false, -1, FIXED, 2, FIXED},
    {5,   5,   "RLOWNHIGH",          341, false, -1, FIXED, 0, FIXED},
    {6,   6,   "RNLATCHBYP",         342, true,  -1, FIXED, 0, FIXED},
    {7,   8,   "RUPDTENSEL",         345, false, -1, FIXED, 0, 7},
    {9,   10,  "RDQSSET_SEL",        346, false, -1, FIXED, 0, 9},
    {11,  13,  "RPHOFFSET_SEL",      347, false, -1, FIXED, 0, 11},
    {14,  17,  "RDQSDEL",            351, false, -1, FIXED, 0, 14},
    {18,  21,  "RDFTSEL",            353, false, -1, FIXED, 0, 18},
    {22,  22,  "RDLY_SEL",           354, true,  -1, FIXED, 0, FIXED},
    {23,  23,  "RORSC_RSC",          355, true,  -1, FIXED, 0, FIXED},
    {24,  24,  "RORSC_DQ",           356, true,  -1, FIXED, 0, FIXED},
    {25,  25,  "RORSC_DQS",          357, true,  -1, FIXED, 0, FIXED},
    {26,  29,  "RRSCCLK_SEL",        358, false, -1, FIXED, 0, 26},
    {30,  33,  "RDQCLK_SEL",         359, false, -1, FIXED, 0, 30},
    {34,  37,  "RDQSCLK_SEL",        360, false, -1, FIXED, 0, 34},
    {38,  38,  "RDQ_SEL",            361, true,  -1, FIXED, 0, FIXED},
    {39,  39,  "RPDOWN",             362, true,  -1, FIXED, 0, FIXED},
    {40,  40,  "RPINVT_EN",          363, true,  -1, FIXED, 0, FIXED},
    {41,  46,  "RPINVT",             364, true,  0,  41,    0, FIXED},
    {47,  50,  "RPSTCLK_SEL",        365, false, -1, FIXED, 0, 47},
    {51,  51,  "RORSC_PST",          366, true,  -1, FIXED, 0, FIXED},
    {52,  52,  "RPDOWN_0CLK",        367, true,  -1, FIXED, 0, FIXED},
    {53,  53,  "RHRCLK_SEL",         368, true,  -1, FIXED, 0, FIXED},
    {54,  54,  "RRECSSCLK_SEL",      369, true,  -1, FIXED, 0, FIXED},
    {55,  56,  "RDIVCLK",            370, false, -1, FIXED, 0, 55},
    {57,  57,  "NA",                 371, true,  -1, FIXED, 0, FIXED},
    {58,  59,  "RTORHT",             372, false, -1, FIXED, 0, 58},
    {60,  60,  "RRSCBYP",            389, true,  -1, FIXED, 0, FIXED},
    {61,  61,  "RHRBYP",             390, true,  -1, FIXED, 0, FIXED},
    {62,  62,  "RDIVCLK_INV_SEL",    391, true,  -1, FIXED, 0, FIXED},
    {63,  63,  "RHRRSCCLK_INV_SEL",  392, true,  -1, FIXED, 0, FIXED},
    {64,  64,  "RDINVSEL",           393, true,  -1, FIXED, 0, FIXED},
    {65,  65,  "ROCT_HR_SEL",        394, true,  -1, FIXED, 0, FIXED},
    {66,  66,  "ROCT_1TALIGN_CRAM",  395, false, -1, FIXED, 0, FIXED},
    {67,  67,  "ROCT_1TALIGN_SEL",   395, false, -1, FIXED, 1, FIXED},
    {68,  68,  "ROCT_LEVELING_SEL",  396, true,  -1, FIXED, 0, FIXED},
    {69,  69,  "ROCT_HALFT_SEL",     397, true,  -1, FIXED, 0, FIXED},
    {70,  71,  "ROCT_BYPASS_SEL",    398, false, -1, FIXED, 0, 70},
    {72,  72,  "ROCT_BYPASS_VAL",    398, false, -1, FIXED, 2, FIXED},
    {73,  73,  "RT11_SEL",           399, true,  -1, FIXED, 0, FIXED},
    {74,  76,  "RT11_DELAY",         401, false, -1, FIXED, 0, 74},
    {77,  77,  "RT10_SEL",           404, true,  -1, FIXED, 0, FIXED},
    {78,  80,  "RT10_DELAY",         405, false, -1, FIXED, 0, 78},
    {81,  81,  "RT9_SEL",            406, true,  -1, FIXED, 0, FIXED},
    {82,  85,  "RT9_DELAY",          407, false, -1, FIXED, 0, 82},
    {86,  86,  "RDIVCLK_PHASE_SEL",  408, false, -1, FIXED, 1, FIXED},
    {87,  87,  "RDIVCLK_PHASE_VAL",  408, false, -1, FIXED, 0, FIXED},
    {88,  88,  "RDFT_SEL",           409, true,  -1, FIXED, 0, FIXED},
    {89,  90,  "RDFTSC_SEL",         410, false, -1, FIXED, 0, 89},
    {91,  91,  "RSC_SEL",            411, true,  -1, FIXED, 0, FIXED},
    {92,  93,  "NA",                 412, false, -1, FIXED, 0, 92},
    {94,  95,  "NA",                 413, false, -1, FIXED, 0, 94},
    {96,  96,  "ROCT0_INV_SEL",      416, true,  0,  FIXED, 0, FIXED},
    {97,  97,  "ROCT1_INV_SEL",      416, true,  1,  FIXED, 0, FIXED},
    {98,  98,  "RPSTAMBLE0_INV_SEL", 417, true,  0,  FIXED, 0, FIXED},
    {99,  99,  "RPSTAMBLE1_INV_SEL", 417, true,  1,  FIXED, 0, FIXED},
    {100, 101, "RDQS_SEL",           418, false, -1, FIXED, 0, 100},
    {102, 102, "ROCTDLYBYP",         419, false, -1, FIXED, 0, FIXED},
    {103, 103, "ROCTDLY_SEL",        419, false, -1, FIXED, 1, FIXED},
    {104, 104, "RPSTDLYBYP",         420, false, -1, FIXED, 0, FIXED},
    {105, 105, "RPSTDLY_SEL",        420, false, -1, FIXED, 1, FIXED},
    {106, 106, "RADDI",              NONE, true, -1, FIXED, 0, FIXED},
    {107, 107, "RPINV_RSCCLK",       424, false, -1, FIXED, 0, FIXED},
    {108, 108, "RPINV_PSTCLK",       425, false, -1, FIXED, 0, FIXED},
    {109, 109, "RPINV_DQCLK",        426, false, -1, FIXED, 0, FIXED},
    {110, 110, "RPINV_DQSCLK",       427, false, -1, FIXED, 0, FIXED},
    {111, 111, "RRSCCLK_INV_SEL",    424, false, -1, FIXED, 1, FIXED},
    {112, 112, "RPSTCLK_INV_SEL",    425, false, -1, FIXED, 1, FIXED},
    {113, 113, "RDQCLK_INV_SEL",     426, false, -1, FIXED, 1, FIXED},
    {114, 114, "RDQSCLK_INV_SEL",    427, false, -1, FIXED, 1, FIXED},
    {115, 115, "RDIV2_SEL",          428, true,  -1, FIXED, 0, FIXED},
    {116, 116, "RCLKINVSEL",         429, true,  -1, FIXED, 0, FIXED},
    {117, 117, "RUPDATEINVSEL",      430, true,  -1, FIXED, 0, FIXED},
    {118, 124, "RENINVSEL",          431, true,  0,  118,   0, FIXED},
    {125, 126, "ROCT_BYPASS_SEL",    NONE, true, -1, FIXED, 0, FIXED},
    {127, 127, "RDQS_IO_CLKSEL",     432, true,  -1, FIXED, 0, FIXED},
    {128, 128, "RPINV_IOEHR",        433, true,  -1, FIXED, 0, FIXED},
    {129, 129, "RPINV_OCTHR",        434, true,  -1, FIXED, 0, FIXED},
    {130, 130, "RDFTSC_SEL2",        410, false, -1, FIXED, 2, FIXED},
    {131, 131, "RDFTSC_SEL3",        410, false, -1, FIXED, 3, FIXED},
    {132, 132, "ANY",                439, true,  -1, FIXED, 0, FIXED, true},
    {133, 133, "ANY",                440, true,  -1, FIXED, 0, FIXED, true},
    {134, 134, "ANY",                403, true,  -1, FIXED, 0, FIXED, true},
    {135, 135, "ANY",                400, true,  -1, FIXED, 0, FIXED, true},
    {136, 136, "NA",                 290, true,  -1, FIXED, 0, FIXED, true},
    {137, 143, "NA",                 NONE, true, -1, FIXED, 0, FIXED},
};
// clang-format on

TEST_F(DqsLogicCffRowsTest, EveryBitIndexSetsItsRowsGroupIndexAndMuxBit) {
  // Holds the first bit index that no row has covered yet. Each row must start exactly there, so a
  // row that is missing, doubled or out of place fails here and not as a puzzling result further
  // down.
  int next_bit = 0;
  for (const ROW& row : kRows) {
    EXPECT_EQ(row.first, next_bit) << "the rows cover the bit indices 0 to 143 in order";
    next_bit = row.last + 1;
  }
  // The loop above can't notice rows missing at the end of the table; this does.
  EXPECT_EQ(next_bit, 144);

  for (const int family : {48, 47}) {
    SCOPED_TRACE("family " + std::to_string(family));
    RIG rig(family);
    // The pads have to be in place before the first line is read, since every line names its DQS
    // instance through a pad.
    add_cff_pads(rig);
    // Counts on through all bits of a family, so no two lines share an address and an entry left
    // by an earlier bit can't pass for the current one.
    int address = 3000;
    for (const ROW& row : kRows)
      for (int bit = row.first; bit <= row.last; ++bit) {
        SCOPED_TRACE("bit " + std::to_string(bit) + " " + row.func);
        // Pad "PAD02" is the pad "PAD0A02", DQS instance 1.
        const auto added = read_dqs_lines(rig, dqs_line(bit, row.func, "PAD02", ++address));
        // Stays empty for a row without a group and for a MOLTA row on family 48, so those lines
        // are checked as well: they must add no entry at all.
        std::map<ENTRY, int> expected;
        if (row.type != NONE && (!row.molta_only || family != 48)) {
          const int index = row.index_base == FIXED ? row.index : bit - row.index_base;
          // The offset within the row is the mux bit: bit 16 in the row from 14 to 17 gives 16 -
          // 14 = 2. A fixed mux bit is taken as it stands, so bit 4 gives 2 in group 338, after
          // bits 2 and 3 with 0 and 1.
          const unsigned mux = static_cast<unsigned>(row.mux_base == FIXED ? row.mux : bit - row.mux_base);
          // The instance is always 1 because every line uses the same pad. An instance other than
          // 0 also shows that the pad was really looked up, as a reader that left the instance at
          // 0 would fail.
          expected[ENTRY(row.type, index, 1u, 0u, row.plain ? 0u : mux)] = address;
        }
        // The whole maps are compared, so a second entry written by the same line fails the test
        // just like a wrong or missing one.
        EXPECT_EQ(added, expected);
        // Bits that set no group have to pass silently too: the reader knows them and must not
        // report them as unknown.
        EXPECT_EQ(report_texts(), std::vector<std::string>{});
      }
  }
}

}  // namespace
