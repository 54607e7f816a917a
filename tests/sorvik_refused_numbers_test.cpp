// SORVIK record lines with a number that the file refuses ("x", or one past 32 bits, in place of
// one of the line's plain numbers): each reader that reads a number writes nothing for such a
// line and changes nothing else (no triple numbered in an index cache, no port or slot kept for
// later lines), so the die is the die of the bundled example without the line and the file's
// report is the line's only one. One or two rows per reader; tokens count from 0, the bit type,
// and the reader's own start at 7 after the leading fields ("$DPRIO": at 2).
#include <gtest/gtest.h>

#include "refused_number_lines.h"

namespace {

using refused_numbers::REFUSED_LINE;

// clang-format off
const REFUSED_LINE kSorvikLines[] = {
    // The LAB, MLAB, MEAB and MAC readers it shares with BROMIX.
    {"SW_L_LEIM_1 0 0 0 0 0 0 ", 15},
    {"SW_L_LEIM_2 0 0 0 0 0 57 ", 7},
    {"SW_L_LUT 0 0 0 0 0 90 ", 7},
    {"SW_L_LEMODE 0 0 0 0 0 98 ", 7},
    {"SW_ML_LUTRAM 2 1 0 0 0 4170 ", 11},
    {"SW_M_LEIM_1 0 0 0 0 0 10001 ", 7},
    {"SW_M_LEIM_2 0 0 0 0 0 10081 ", 10},
    {"SW_M_ERAM 0 0 0 0 0 10085 ", 7},
    {"SW_D_LEIM_1 0 0 0 0 0 30010 ", 7},
    {"SW_D_LEIM_2 0 0 0 0 0 30980 ", 10},
    {"SW_D_ROWSLCT 0 0 0 0 0 31297 ", 7},
    {"SW_D_CLKMUX 0 0 0 0 0 31345 ", 7},
    // IO interface: the clock-mux number, the LEIM number and the trailing number. The
    // clock-network line's LEIM number 4 read as 0 would be the "ENOUT_G0" line's entry.
    {"IH_CLKMUX 1 0 0 0 0 30105 ", 7},
    {"IH_LEIM_1 0 0 0 6 0 100015 ", 7},
    {"IH_LEIM_1 0 0 0 6 0 100015 ", 15},
    {"IH_LEIM_2 0 0 0 6 0 100074 ", 7},
    {"IV_LEIM_2 0 0 8 0 0 100128 ", 7},
    // IO and DQS "$CFF" lines: the port and pad numbers.
    {"IRH_DCD_CFG 0 2 0 2 0 9401 ", 9},
    {"IRH_DCD_DQS 0 3 0 3 31 9300 ", 9},
    {"IOH_CFFCFG 0 2 0 2 0 9411 ", 9},
    {"IOH_CFFLVD 0 2 0 2 0 9420 ", 9},
    // Transceiver quad: the channel (3; 0 is another channel's).
    {"QUAD 4107 ", 2},
};
// clang-format on

TEST(SorvikRefusedNumbersTest, ALineWithARefusedNumberWritesNothing) {
  refused_numbers::expect_refused_lines_write_nothing("sorvik_small", kSorvikLines);
}

}  // namespace
