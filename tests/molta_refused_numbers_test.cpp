// MOLTA record lines with a number that the file refuses ("x", or one past 32 bits, in place of
// one of the line's plain numbers): each reader that reads a number writes nothing for such a
// line and changes nothing else (no triple numbered in an index cache, no decoding kept), so the
// die is the die of the bundled example without the line and the file's report is the line's
// only one. One or two rows per reader; tokens count from 0, the bit type, and the reader's own
// start at 7 after the leading fields ("$DPRIO": at 2).
#include <gtest/gtest.h>

#include "refused_number_lines.h"

namespace {

using refused_numbers::REFUSED_LINE;

// clang-format off
const REFUSED_LINE kMoltaLines[] = {
    // The LAB, MLAB, MEAB, MRAM and MAC readers it shares with BROMIX.
    {"SW_L_LEIM_1 0 0 0 0 0 0 ", 7},
    {"SW_L_LEIM_2 0 0 0 0 0 57 ", 10},
    {"SW_L_LUT 0 0 0 0 0 90 ", 7},
    {"SW_L_LEMODE 0 0 0 0 0 98 ", 7},
    {"SW_ML_LUTRAM 2 1 0 0 0 4170 ", 11},
    {"SW_M_LEIM_1 0 0 0 0 0 10001 ", 15},
    {"SW_M_LEIM_2 0 0 0 0 0 10081 ", 10},
    {"SW_M_ERAM 0 0 0 0 0 10085 ", 8},
    {"SW_MR_LEIM_1 0 0 0 0 0 10086 ", 7},
    {"SW_MR_LEIM_2 0 0 0 0 0 10248 ", 10},
    {"SW_MR_ERAM 0 0 0 0 0 10252 ", 7},
    {"SW_D_LEIM_1 0 0 0 0 0 30010 ", 15},
    {"SW_D_LEIM_2 0 0 0 0 0 30980 ", 7},
    {"SW_D_ROWSLCT 0 0 0 0 0 31297 ", 7},
    {"SW_D_CLKMUX 0 0 0 0 0 31345 ", 7},
    // IO interface: the trailing number, a transceiver input's LEIM number (64; 0 is another
    // LEIM's), the LEIM number of a second-stage line.
    {"IH_LEIM_1 0 0 0 0 0 60016 ", 15},
    {"IH_LEIM_1 0 0 0 0 0 307344 ", 7},
    {"IH_LEIM_2 0 0 0 0 0 60028 ", 7},
    // IO "$CFF" lines: the port number.
    {"IOH_CFFCFG 0 0 0 0 0 70016 ", 9},
    {"IOH_CFFLVD 0 0 0 0 0 70024 ", 9},
    // Transceiver quad: the channel (2; 0 is another channel's).
    {"QUAD 12291 ", 2},
};
// clang-format on

TEST(MoltaRefusedNumbersTest, ALineWithARefusedNumberWritesNothing) {
  refused_numbers::expect_refused_lines_write_nothing("molta_small", kMoltaLines);
}

}  // namespace
