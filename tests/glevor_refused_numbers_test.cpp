// The bundled GLEVOR example with one number of one record line refused by the file ("x", or a
// number past 32 bits): every reader that reads a number writes nothing for such a line and
// changes nothing it keeps for later lines, so the die is the die without the line and the
// file's report is the line's only one. One row per reader and numeric token (0: the bit type,
// 1-6: the leading fields); the IO lines once per block they reach, the transceiver interface
// among them: the IO reader hands such a line on to no one.
#include <gtest/gtest.h>

#include "refused_number_lines.h"
#include "test_support.h"

namespace {

using refused_numbers::REFUSED_LINE;

const REFUSED_LINE kGlevorLines[] = {
    // LAB: the LE number (-1, the LAB's own, and an LE's) and the trailing number.
    {"SW_L_LEIM_1 0 0 0 0 0 1000 ", 7},
    {"SW_L_LEIM_1 0 0 0 0 0 1036 ", 7},
    {"SW_L_LEIM_1 0 0 0 0 0 1000 ", 15},
    {"SW_L_LEIM_2A 0 0 0 0 0 1072 ", 7},
    {"SW_L_LEIM_2A 0 0 0 0 0 1076 ", 15},
    {"SW_L_LEIM_2B 0 0 0 0 0 1080 ", 7},
    {"SW_L_LEIM_2B 0 0 0 0 0 1080 ", 15},
    {"SW_L_LUT 0 0 0 0 0 2001 ", 7},
    {"SW_L_LEMODE 0 0 0 0 0 2002 ", 7},
    // IO: the trailing number of a transceiver clock input, of the LEIM lines into an IO
    // cell, the transceiver interface, the OCT block, a PLL, the control block and a clock
    // buffer, and the pad number of the DCD lines.
    {"IH_HSSI_CLKIN 0 2 0 2 0 199980 ", 10},
    {"IH_LEIM_1 0 0 0 2 0 72000 ", 15},
    {"IV_LEIM_1 0 0 4 4 0 72003 ", 16},
    {"IH_LEIM_1 0 2 0 2 0 200013 ", 15},
    {"IH_LEIM_1 0 0 0 1 0 72005 ", 15},
    {"IH_LEIM_1 0 0 3 3 0 72006 ", 15},
    {"IH_LEIM_1 0 0 0 1 0 72009 ", 15},
    {"IH_LEIM_1 0 0 0 1 0 72010 ", 15},
    {"IH_LEIM_2A 0 0 0 2 0 72020 ", 15},
    {"IH_LEIM_2B 0 0 0 2 0 72021 ", 15},
    {"IV_LEIM_2A 0 0 4 4 0 72024 ", 16},
    {"IV_LEIM_2B 0 0 4 4 0 72025 ", 16},
    {"IH_LEIM_2B 0 0 0 1 0 72027 ", 15},
    {"IH_LEIM_2B 0 0 3 3 0 72029 ", 15},
    {"IH_LEIM_2B 0 0 0 1 0 72033 ", 15},
    {"IH_LEIM_2B 0 0 0 1 0 72035 ", 15},
    {"IRH_DCD_CFG 0 0 0 2 0 72040 ", 8},
    {"IRV_DCD_CFG 0 0 4 4 0 72043 ", 8},
    {"IH_DCD_MUX 0 0 0 2 0 72044 ", 9},
    {"IV_DCD_MUX 0 0 4 4 0 72045 ", 9},
    // MEAB: the mux number and the trailing number of the LEIM lines, the column and row of
    // a content bit.
    {"SW_M_LEIM_1 0 0 0 0 0 10001 ", 7},
    {"SW_M_LEIM_1 0 0 0 0 0 10001 ", 15},
    {"SW_M_LEIM_2A 0 0 0 0 0 10075 ", 7},
    {"SW_M_LEIM_2A 0 0 0 0 0 10075 ", 15},
    {"SW_M_LEIM_2B 0 0 0 0 0 10149 ", 7},
    {"SW_M_LEIM_2B 0 0 0 0 0 10149 ", 15},
    {"SW_M_ERAM 0 0 0 0 0 20004 ", 7},
    {"SW_M_ERAM 0 0 0 0 0 20004 ", 8},
    // Clock spine: the clock mux of a clock-input select bit.
    {"C_GCLK_SEL 0 0 9 2 0 52014 ", 8},
};

using GlevorRefusedNumbersTest = QUIET_HOST_TEST;

TEST_F(GlevorRefusedNumbersTest, ALineWithARefusedNumberWritesNothing) {
  refused_numbers::expect_refused_lines_write_nothing("glevor_small", kGlevorLines);
}

}  // namespace
