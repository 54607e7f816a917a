// The bundled VESKA and NIXOR examples with one number of one record line refused by the file
// ("x", or a number past 32 bits): every reader that reads a number writes nothing for such a
// line and changes nothing it keeps for later lines, so the die is the die without the line and
// the file's report is the line's only one. One row per reader and numeric token (0: the bit
// type, 1-6: the leading fields); the IO lines once per block they reach. NIXOR reads its LAB,
// IO, MEAB, MAC and clock lines with the VESKA readers, and its example holds the same lines.
#include <gtest/gtest.h>

#include "refused_number_lines.h"
#include "test_support.h"

namespace {

using refused_numbers::REFUSED_LINE;

// The lines both examples hold.
const REFUSED_LINE kVeskaBlockLines[] = {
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
    // IO: the trailing number of the LEIM lines into an IO cell, the OCT block, a clock
    // buffer and a PLL, and the IO number of the DCD lines.
    {"IH_LEIM_1 0 0 0 5 0 60000 ", 15},
    {"IV_LEIM_1 0 0 5 9 0 60010 ", 16},
    {"IH_LEIM_1 0 0 0 6 0 60020 ", 15},
    {"IH_LEIM_1 0 0 0 2 0 60030 ", 15},
    {"IH_LEIM_1 0 0 0 1 0 60040 ", 15},
    {"IH_LEIM_2A 0 0 0 5 0 60100 ", 15},
    {"IH_LEIM_2B 0 0 0 5 0 60101 ", 15},
    {"IV_LEIM_2A 0 0 5 9 0 60110 ", 16},
    {"IV_LEIM_2B 0 0 5 9 0 60111 ", 16},
    {"IH_LEIM_2B 0 0 0 6 0 60121 ", 15},
    {"IH_LEIM_2B 0 0 0 2 0 60131 ", 15},
    {"IH_LEIM_2B 0 0 0 1 0 60141 ", 15},
    {"IRH_DCD_CFG 0 0 0 5 0 60200 ", 8},
    {"IRV_DCD_CFG 0 0 5 9 0 60201 ", 8},
    {"IH_DCD_MUX 0 0 0 5 0 60210 ", 9},
    {"IV_DCD_MUX 0 0 5 9 0 60211 ", 9},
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
    // MAC: the mux id and the trailing number.
    {"SW_D_LEIM_1 0 0 0 0 0 30000 ", 7},
    {"SW_D_LEIM_1 0 0 0 0 0 30000 ", 15},
    {"SW_D_LEIM_2A 0 0 0 0 0 30001 ", 7},
    {"SW_D_LEIM_2A 0 0 0 0 0 30001 ", 15},
    {"SW_D_LEIM_2B 0 0 0 0 0 30002 ", 7},
    {"SW_D_LEIM_2B 0 0 0 0 0 30002 ", 15},
    // Clock spine: the clock buffer of a clock-input select bit.
    {"C_GCLK_SEL 0 0 0 5 0 50011 ", 8},
};

// The control block: the index and the row.
// clang-format off
const REFUSED_LINE kVeskaCbLines[] = {
    {"CB_LEIM_1 0 0 0 0 0 51000 ", 7},
    {"CB_LEIM_1 0 0 0 0 0 51000 ", 15},
    {"CB_LEIM_2A 0 0 0 0 0 51001 ", 7},
    {"CB_LEIM_2A 0 0 0 0 0 51001 ", 15},
    {"CB_LEIM_2B 0 0 0 0 0 51002 ", 7},
    {"CB_LEIM_2B 0 0 0 0 0 51002 ", 15},
};
// clang-format on
// NIXOR's control block reads its own lines; they share one index cache, so a refused line in
// the middle of them numbers no triple of its own.
// clang-format off
const REFUSED_LINE kNixorCbLines[] = {
    // The index and the row, of a line that lines of other triples follow.
    {"CB_LEIM_1 0 0 0 0 0 51001 ", 7},
    {"CB_LEIM_1 0 0 0 0 0 51001 ", 15},
    {"CB_LEIM_2A 0 0 0 0 0 51011 ", 7},
    {"CB_LEIM_2A 0 0 0 0 0 51011 ", 15},
    {"CB_LEIM_2B 0 0 0 0 0 51021 ", 7},
    {"CB_LEIM_2B 0 0 0 0 0 51021 ", 15},
};
// clang-format on

using VeskaRefusedNumbersTest = QUIET_HOST_TEST;
using NixorRefusedNumbersTest = QUIET_HOST_TEST;

TEST_F(VeskaRefusedNumbersTest, ALineWithARefusedNumberWritesNothing) {
  refused_numbers::expect_refused_lines_write_nothing("veska_small", kVeskaBlockLines);
  refused_numbers::expect_refused_lines_write_nothing("veska_small", kVeskaCbLines);
}

TEST_F(NixorRefusedNumbersTest, ALineWithARefusedNumberWritesNothing) {
  refused_numbers::expect_refused_lines_write_nothing("nixor_small", kVeskaBlockLines);
  refused_numbers::expect_refused_lines_write_nothing("nixor_small", kNixorCbLines);
}

}  // namespace
