// BROMIX record lines with a number that the file refuses ("x", or one past 32 bits, in place of
// one of the line's plain numbers): each reader that reads a number writes nothing for such a
// line and changes nothing else (no triple numbered in an index cache, no decoding kept), so the
// die is the die of the bundled example without the line and the file's report is the line's
// only one. One row per reader and number token; tokens count from 0, the bit type, and the
// reader's own start at 7, after the leading fields.
#include <gtest/gtest.h>

#include "refused_number_lines.h"

namespace {

using refused_numbers::REFUSED_LINE;

// clang-format off
const REFUSED_LINE kBromixLines[] = {
    // LAB and MLAB: the first stage (input and trailing number), the second stage, LUT and
    // LUT-RAM bits (LE, the two unused numbers, the row offset), LE modes.
    {"SW_L_LEIM_1 0 0 0 0 0 0 ", 7},
    {"SW_L_LEIM_1 0 0 0 0 0 0 ", 15},
    {"SW_L_LEIM_2 0 0 0 0 0 57 ", 7},
    {"SW_L_LEIM_2 0 0 0 0 0 57 ", 10},
    {"SW_L_LUT 0 0 0 0 0 90 ", 7},
    {"SW_L_LEMODE 0 0 0 0 0 98 ", 7},
    {"SW_ML_LEIM_1 0 0 0 0 0 4000 ", 15},
    {"SW_ML_LUTRAM 2 1 0 0 0 4170 ", 8},
    {"SW_ML_LUTRAM 2 1 0 0 0 4170 ", 11},
    // MEAB: the LEIM number (1 here: 0 is another LEIM's), the trailing numbers, a content bit.
    {"SW_M_LEIM_1 0 0 0 0 0 10001 ", 7},
    {"SW_M_LEIM_1 0 0 0 0 0 10001 ", 15},
    {"SW_M_LEIM_2 0 0 0 0 0 10081 ", 10},
    {"SW_M_ERAM 0 0 0 0 0 10085 ", 7},
    {"SW_M_ERAM 0 0 0 0 0 10085 ", 8},
    // MRAM: the LEIM number and the row (3, the row that carries bits) of each line kind.
    {"SW_MR_LEIM_1 0 0 0 0 0 10086 ", 7},
    {"SW_MR_LEIM_1 0 0 0 0 0 10086 ", 15},
    {"SW_MR_LEIM_2 0 0 0 0 0 10248 ", 7},
    {"SW_MR_LEIM_2 0 0 0 0 0 10248 ", 10},
    {"SW_MR_SEC 0 0 0 0 0 10249 ", 8},
    {"SW_MR_CLKMUX 0 0 0 0 0 10250 ", 9},
    {"SW_MR_ERAM 0 0 0 0 0 10252 ", 8},
    // MAC: the LEIM number and row of both stages, the rows of the select and clock-mux lines.
    {"SW_D_LEIM_1 0 0 0 0 0 30010 ", 7},
    {"SW_D_LEIM_1 0 0 0 0 0 30010 ", 15},
    {"SW_D_LEIM_2 0 0 0 0 0 30980 ", 7},
    {"SW_D_LEIM_2 0 0 0 0 0 30980 ", 10},
    {"SW_D_ROWSLCT 0 0 0 0 0 31297 ", 7},
    {"SW_D_CLKMUX 0 0 0 0 0 31345 ", 7},
    // IO interface: the LEIM number and the trailing number of both stages and both row kinds.
    {"IH_LEIM_1 0 0 0 0 0 60016 ", 7},
    {"IH_LEIM_1 0 0 0 0 0 60016 ", 15},
    {"IV_LEIM_1 0 0 0 0 0 60991 ", 7},
    {"IH_LEIM_2 0 0 0 0 0 60028 ", 7},
    {"IH_LEIM_2 0 0 0 0 0 60028 ", 10},
    {"IV_LEIM_2 0 0 0 0 0 60996 ", 10},
    // IO "$CFF" lines: the port number.
    {"IRH_DCD_CFG 0 0 0 0 0 70001 ", 9},
    {"IOH_CFFCFG 0 0 0 0 0 70016 ", 9},
    {"IOV_CFFLVD 0 0 0 0 0 70025 ", 9},
};
// clang-format on

TEST(BromixRefusedNumbersTest, ALineWithARefusedNumberWritesNothing) {
  refused_numbers::expect_refused_lines_write_nothing("bromix_small", kBromixLines);
}

}  // namespace
