// Turns table rows into configuration groups and finds, for a CRAM bit name, the group bits it
// belongs to. build_hssi_pma_groups derives per-quad element counts and walks kPmaRows, with
// PMA_QUAD_SINK turning each row into builder calls. The receiver, transmitter, PLL and divider
// handlers choose a block number from the name and pass their rule table to place_pma_rule; a rule
// may chain the bit from receiver to PLL to divider, or from transmitter to divider. Rows and
// rules meet in type, block and index numbers, so a width or index changed on one side must change
// on the other.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_peltra_hssi_pma"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_peltra_hssi.h"
// clang-format on

#include <iterator>
#include <string>

#include "fabgen3_hssi_pma_engine.h"

// The transceiver PMA of PELTRA: its 110 settings as group rows in the PMA-quad container,
// and the bit handlers that place the PMA bits of the "$CRAM" PMA section in them.

namespace {

// The tables hold block and type numbers as plain ints; this cast and the next turn them into the
// enums the builder takes. A static_cast checks nothing, so a mistyped number compiles and reaches
// the builder as it stands.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// ---------------------------------------------------------------- counts

// Slots of the count array, per PMA quad: quad blocks, channels, central channels, half
// the central channels (each central clock divider serves two); Z for the unused local slot.
enum PMA_COUNT { Z, QB, CH, CC, HC, NUM_PMA_COUNTS };

// The numbers of values of the four settings whose maps run to a fixed maximum.
constexpr unsigned kEyeMonBwMax = 5;
// Each of these counts is one more than the largest value in its code table, because values are
// counted from 0: the bandwidth codes cover 1 to 5, which makes 6. Value 0 is counted but has no
// code. A table that gains a higher value needs its count raised too.
constexpr unsigned kDfePiclkBandwidthMax = 6;
constexpr unsigned kDfePiclkSelMax = 9;
constexpr unsigned kDfePiclkPhaseMax = 17;

#include "fabgen3_hssi_pma_table_begin.h"

// ---------------------------------------------------------------- setting-to-code maps

// clang-format off
const FABGEN3_PMA_CODE kIqTxRxClkSelCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 8}};
// Code 0 belongs to no value here, so an all-zero field stands for none of the three settings. The
// default, value 0, is code 2. Bit 1 of the field comes from a different name, "RCMUN_RESERVED3",
// than the "RCMUN_FBCLK_SEL" bit.
const FABGEN3_PMA_CODE kPfdFbclkSelCodes[] = {{0, 2}, {1, 3}, {2, 1}};
// Serialization and deserialization factors.
const FABGEN3_PMA_CODE kWidthFactorCodes[] = {{8, 0}, {10, 1}, {16, 2}, {20, 3}};
// The codes are a permutation of 0 to 7: each 3-bit pattern belongs to exactly one value, but not
// in counting order. Value 3 is code 6 and value 4 is code 3, so the number read from the field
// must go through this map before it means a selection.
const FABGEN3_PMA_CODE kVodSelectionCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 6}, {4, 3}, {5, 7}, {6, 4}, {7, 5}};
// Values 1 to 3 run backwards, as codes 3, 2 and 1, while 0 stays 0. The row lists nine values, so
// 4 to 8 exist in the map without a code.
const FABGEN3_PMA_CODE kSlewrateCodes[] = {{0, 0}, {1, 3}, {2, 2}, {3, 1}};
// Value 2 has no code, and 4 takes the code 2 in its place. The default of the row, value 3, is
// code 3, which has both bits of the field set.
const FABGEN3_PMA_CODE kTxCommonModeCodes[] = {{0, 0}, {1, 1}, {3, 3}, {4, 2}};
// Termination of the transmitters and receivers, and the reference-clock divider's IOST.
const FABGEN3_PMA_CODE kTerminationCodes[] = {{1, 0}, {30, 6}, {31, 5}, {32, 4}, {33, 7}};
// For the channel transmitter, whose field is 3 bits wide. Bits 0 and 1 come from "RCGB_X_EN" and
// bit 2 from "RCGB_DELAY_SEL": value 3 is code 5, which is X_EN index 0 together with the delay
// bit. Values 1, 6 and 7 have no code on this block.
const FABGEN3_PMA_CODE kSerializerClkSelectCodes[] = {{0, 0}, {2, 1}, {3, 5}, {4, 2}, {5, 3}};
// The central transmitter's: values 1, 6 and 7 get codes of their own.
const FABGEN3_PMA_CODE kCentralSerializerClkSelectCodes[] = {{0, 0}, {1, 4}, {2, 1}, {3, 5}, {4, 2}, {5, 3}, {6, 8}, {7, 12}};
// The codes equal the values, and all four patterns of the 2-bit field are used. For a channel
// both bits follow "RCGB_X_EN"; for the central transmitter bit 0 comes from "RCMUN_RESERVED19"
// and bit 1 from "RCMUN_CGB_X_EN" index 1.
const FABGEN3_PMA_CODE kSerializerPclkSelectCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
// The field of the central dividers, put together from three names: bit 0 from "RCMUN_RESERVED19",
// bit 1 from "RCMUN_CGB_X_EN" index 1 and bit 2 from "RCMUN_DELAY_SEL". Value 2 is code 5, so it
// needs the reserved bit and the delay bit at once.
const FABGEN3_PMA_CODE kRefclkinSelectCodes[] = {{0, 0}, {1, 1}, {2, 5}, {3, 2}, {4, 3}};
// Shared by the valid threshold, with a 4-bit field, and the loss threshold, with a 5-bit one. The
// highest code is 14, which fits both, so the fifth bit of the loss field is 0 in each code. Value
// 0 is counted in the 15 listed values but has no code.
const FABGEN3_PMA_CODE kHysteresisCodes[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}};
// The code is 8 minus the value, so a higher setting gives a smaller number: the default 3 is code
// 5, and 8 is code 0. The field has four bits, but the highest code, 7, needs three.
const FABGEN3_PMA_CODE kSignalDetectThresholdCodes[] = {{1, 7}, {2, 6}, {3, 5}, {4, 4}, {5, 3}, {6, 2}, {7, 1}, {8, 0}};
// Codes 1 and 2 have one bit set each, and code 3 belongs to no value. Bit 1 can also be reached
// through the reserved names "RPMA_RESERVED2" and "RCMUN_RESERVED2", whose rule sets that bit
// whatever number the name ends in.
const FABGEN3_PMA_CODE kVcoBypassCodes[] = {{0, 0}, {1, 1}, {2, 2}};
// Both values share code 1, so the field cannot tell 0 from 1 when it is read back. The row lists
// three values, which leaves value 2 without a code, and its 3-bit field is filled from three
// separate "RADCE_" names.
const FABGEN3_PMA_CODE kAdaptiveEqualizationCodes[] = {{0, 1}, {1, 1}};
// Values 0 and 2 share code 1; value 1 is code 2, which is the bit of "RRX_S_RDLPBK" alone.
// Reading code 1 back does not decide between 0 and 2.
const FABGEN3_PMA_CODE kReverseLoopbackCodes[] = {{0, 1}, {1, 2}, {2, 1}};
// Values 2 and 5 share code 1, and value 4 is the all-zero code. The row lists 22 values, so 1, 3
// and 6 to 21 are present without a code. The same map serves the receivers and the
// reference-clock divider.
const FABGEN3_PMA_CODE kRxCommonModeCodes[] = {{0, 4}, {2, 1}, {4, 0}, {5, 1}};
// The values go in steps of 3 and the codes fill up from the lowest bit, one more set bit per
// step. Value 9 is three steps, hence 0111, which is 7; value 12 sets all four bits. Patterns with
// gaps, such as 5, belong to no value.
const FABGEN3_PMA_CODE kDcGainCodes[] = {{0, 0}, {3, 1}, {6, 3}, {9, 7}, {12, 15}};
// The five equalizer controls of the central receivers.
const FABGEN3_PMA_CODE kEqualizerCodes[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 2}};
// The code is the value minus 1, so the four values fill the 2-bit field exactly. Its bits arrive
// as numbers 6 and 7 of the eye-monitor names, whose lower six numbers belong to the step setting.
const FABGEN3_PMA_CODE kEyeMonBwCodes[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}};
// Value 1 needs both bits. They come from two different names, "RRX_OC_EN" for bit 0 and
// "RRX_ROC_IP" for bit 1, so the patterns 1 and 2, with one of them set, belong to no value.
const FABGEN3_PMA_CODE kOcNeededCodes[] = {{0, 0}, {1, 3}};
// Codes 1 to 3 belong to no value: after value 1 at code 0, the others have bit 2 set. Value 3 is
// code 5, which is "RPMA_RESERVED30" for bit 0 and "RPMA_RESERVED12" for bit 2.
const FABGEN3_PMA_CODE kDfePiclkBandwidthCodes[] = {{1, 0}, {2, 4}, {3, 5}, {4, 6}, {5, 7}};
// Values 5 to 8 repeat the codes of 1 to 4 with bit 2 added: value 1 is 3 and value 5 is 7, value
// 4 is 2 and value 8 is 6. Within each half, neighbouring values differ in a single bit. All eight
// patterns are used.
const FABGEN3_PMA_CODE kDfePiclkSelCodes[] = {{1, 3}, {2, 1}, {3, 0}, {4, 2}, {5, 7}, {6, 5}, {7, 4}, {8, 6}};
// The code is the value minus 1, so value 16 is 15 and the 4-bit field is full. The four bits are
// the reserved names 26 to 29, where the rule subtracts 26 from the number at the end:
// "RPMA_RESERVED28" is bit 2.
const FABGEN3_PMA_CODE kDfePiclkPhaseCodes[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}, {10, 9}, {11, 10}, {12, 11}, {13, 12}, {14, 13}, {15, 14}, {16, 15}};
// One map for two widths: the channel PLL has a 6-bit field and the central PLL a 4-bit one, and
// the highest code, 15, fits both. Bits 0 and 1 come from the IQ select names, 2 and 3 from the
// reference select names. The default, value 9, is code 11: both IQ bits and the upper reference
// bit. No code uses bits 4 and 5 of the channel field.
const FABGEN3_PMA_CODE kCruClockSelectCodes[] = {{1, 0}, {2, 4}, {3, 8}, {4, 9}, {5, 10}, {6, 12}, {7, 13}, {8, 14}, {9, 11}, {10, 15}};
const FABGEN3_PMA_CODE kVcoRangeCodes[] = {{0, 0}, {1, 1}};
// The values are far apart, so the row is of the stlmapped kind and gives a field width instead of
// a number of values. The default, 3200, is code 1.
const FABGEN3_PMA_CODE kLoopFilterRCodes[] = {{1600, 0}, {3200, 1}, {6400, 2}, {9600, 3}};
// The codes rise as the values fall, opposite to the map before it. The default, 300, is code 1,
// and a map sorted by value would reverse the codes.
const FABGEN3_PMA_CODE kPdLoopFilterRCodes[] = {{600, 0}, {300, 1}, {240, 2}, {170, 3}};
// Value 8 is code 6, the code of 4 with bit 2 added. That bit has a name of its own, "RCRU_DIV2"
// or "RCMUN_DIV2", while the lower two bits come from the "M_SEL" names. Listed values such as 3
// or 5 have no code.
const FABGEN3_PMA_CODE kPllPredivideCodes[] = {{1, 0}, {2, 1}, {4, 2}, {8, 6}};
// Code 1 belongs to no value: the codes go from 0 for value 1 straight to 2 for value 4. Value 25
// is code 8, the one entry that needs the fourth bit of the field.
const FABGEN3_PMA_CODE kMultiplyCodes[] = {{1, 0}, {4, 2}, {5, 3}, {8, 4}, {10, 5}, {16, 6}, {20, 7}, {25, 8}};
// The code is the base-2 logarithm of the value: 8 is 2 to the power 3, hence 3. Values between
// the powers of two are listed up to 8 but have no code.
const FABGEN3_PMA_CODE kPostScaleCodes[] = {{1, 0}, {2, 1}, {4, 2}, {8, 3}};
// Charge-pump currents; the PD charge pump has no 19.
const FABGEN3_PMA_CODE kChargePumpCurrentCodes[] = {{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {13, 3}, {14, 4}, {19, 6}};
// Values 4 and 13 share code 3, and 5 and 14 share code 4, so two settings can give the same
// field. The row lists 22 values, as for the other charge pump, so 19 is present here without a
// code.
const FABGEN3_PMA_CODE kPdChargePumpCurrentCodes[] = {{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {13, 3}, {14, 4}};
// Values 3 and 4 share code 3, and 2 and 6 share code 2. Seven values thus give five different
// patterns of the 3-bit field, and codes 5 to 7 belong to none.
const FABGEN3_PMA_CODE kVoltageRegCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 4}, {6, 2}};
// The codes equal the values. The default is the highest, 4, which is bit 2 alone; the patterns 5
// to 7 of the 3-bit field have no value.
const FABGEN3_PMA_CODE kBbpdOcTestCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
// A 1-bit field: values 0 and 1 both give 0, and 2 gives 1. The row lists seven values, so 3 to 6
// are present without a code.
const FABGEN3_PMA_CODE kInclkSelectCodes[] = {{0, 0}, {1, 0}, {2, 1}};
// The default, value 0, is code 3 and not code 0: a field of zeros means value 1. Clearing the two
// bits is therefore not the same as restoring the default. Value 3 is listed without a code.
const FABGEN3_PMA_CODE kClkdivPredivideCodes[] = {{0, 3}, {1, 0}, {2, 1}, {4, 2}};
// clang-format on

// ---------------------------------------------------------------- group rows

// In the order of creation. Columns: name, type, kind, width (encoded, stlmapped), flag
// (dumb) or values (mapped), bits (mapped), blocks with their counts, group indexes first
// to last, codes (every value of a mapped map listed: -2 for those without), default
// setting, blocks given the default, and whether a line of the line before's name starts a
// setting of its own.
// clang-format off
const FABGEN3_PMA_ROW kPmaRows[] = {
    // Quad block, PLL clock select, reference-clock divider.
    {"VH_QUAD_PMA_WRPBCK",                                  1371, DUMB,  1, 0, {{65, QB, Z}},                                                  -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_CHANNEL_INTERQUAD_CLOCK_BUFFERS",                  1171, ENC,  24, 0, {{65, QB, Z}},                                                  -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_CHANNEL_INTERQUAD_TXRX_CLOCK_BUFFERS",             1172, ENC,  28, 0, {{65, QB, Z}},                                                   0,  0, NO_CODES,                                   ND,   {}},
    {"VH_CHANNEL_INTERQUAD_TXRX_CLOCK_BUFFERS",             1172, ENC,   2, 0, {{65, QB, Z}},                                                   1,  2, NO_CODES,                                   ND,   {}},
    {"VH_CHANNEL_INTERQUAD_TXRX_CLOCK_BUFFERS",             1172, ENC,  28, 0, {{65, QB, Z}},                                                   3,  3, NO_CODES,                                   ND,   {}},
    {"VH_CHANNEL_INTERQUAD_TXRX_CLOCK_BUFFERS",             1172, ENC,   2, 0, {{65, QB, Z}},                                                   4,  5, NO_CODES,                                   ND,   {}},
    {"VH_CHANNEL_IQTXRXCLK_SEL",                            1173, MAP,   5, 4, {{229, CH, Z}, {233, CC, Z}},                                    0,  3, LISTED(kIqTxRxClkSelCodes, 5),              ND,   {}},
    {"VH_PLL_GPLL_CLOCK_BUFFERS",                           1135, ENC,   6, 0, {{65, QB, Z}},                                                  -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_CMU_USE_REFCLK_DIV",                               1071, DUMB,  1, 0, {{72, CC, Z}},                                                  -1, -1, NO_CODES,                                   0,    {72}},
    {"VH_CMU_PFD_FBCLK_SEL",                                1075, MAP,   3, 2, {{233, CC, Z}},                                                 -1, -1, LISTED(kPfdFbclkSelCodes, 3),               0,    {233}},
    {"VH_REFCLK_DIVIDER_ENABLE_DIVIDER",                    1137, ENC,   2, 0, {{72, CC, Z}},                                                  -1, -1, NO_CODES,                                   ND,   {}},
    // Transmitters.
    {"VH_TX_USE_CHANNEL",                                   1213, DUMB,  0, 0, {{220, CH, Z}, {222, CC, Z}},                                   -1, -1, NO_CODES,                                   0,    {220, 222}},
    {"VH_TX_USE_CHANNEL",                                   1213, DUMB,  0, 0, {{238, CH, Z}, {240, HC, Z}, {239, HC, Z}},                     -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_TX_USE_RX_DETECT",                                 1209, DUMB,  0, 0, {{222, CC, Z}},                                                 -1, -1, NO_CODES,                                   1,    {222}},
    {"VH_TX_SERIALIZATION_FACTOR",                          1914, STL,   2, 0, {{220, CH, Z}, {222, CC, Z}},                                   -1, -1, CODES(kWidthFactorCodes),                   ND,   {}},
    {"VH_TX_VOD_SELECTION",                                 1178, MAP,   8, 3, {{220, CH, Z}, {222, CC, Z}},                                    0,  0, LISTED(kVodSelectionCodes, 8),              ND,   {}},
    {"VH_TX_VOD_SELECTION",                                 1178, MAP,   8, 3, {{220, CH, Z}},                                                  1,  4, LISTED(kVodSelectionCodes, 8),              ND,   {}},
    {"VH_TX_PREEMP_TAP_1",                                  1176, ENC,   5, 0, {{220, CH, Z}, {222, CC, Z}},                                    0,  0, NO_CODES,                                   ND,   {}},
    {"VH_TX_PREEMP_TAP_1",                                  1176, ENC,   5, 0, {{220, CH, Z}},                                                  1,  3, NO_CODES,                                   ND,   {}},
    {"VH_TX_PREEMP_TAP_2",                                  1175, ENC,   4, 0, {{220, CH, Z}, {222, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_TX_PREEMP_TAP_2_INV",                              1197, DUMB,  1, 0, {{220, CH, Z}, {222, CC, Z}},                                   -1, -1, NO_CODES,                                   0,    {220, 222}},
    {"VH_TX_PREEMP_PRETAP",                                 1177, ENC,   4, 0, {{220, CH, Z}, {222, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_TX_PREEMP_PRETAP_INV",                             1198, DUMB,  1, 0, {{220, CH, Z}, {222, CC, Z}},                                   -1, -1, NO_CODES,                                   0,    {220, 222}},
    {"VH_TX_SLEWRATE_V2",                                   1154, MAP,   9, 2, {{220, CH, Z}, {222, CC, Z}},                                   -1, -1, LISTED(kSlewrateCodes, 9),                  ND,   {}},
    {"VH_TX_COMMON_MODE",                                   1196, MAP,  17, 2, {{220, CH, Z}, {222, CC, Z}},                                   -1, -1, LISTED(kTxCommonModeCodes, 17),             3,    {220, 222}},
    {"VH_TX_LOW_SPEED_TEST_SELECT",                         1174, ENC,   4, 0, {{220, CH, Z}, {222, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_TX_RX_DETECT_CTRL",                                1208, ENC,   2, 0, {{220, CH, Z}, {222, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_TX_TERMINATION_RESISTOR",                          1188, MAP,  40, 3, {{220, CH, Z}, {222, CC, Z}},                                   -1, -1, LISTED(kTerminationCodes, 40),              1,    {220, 222}},
    {"VH_RX_TERMINATION_RESISTOR",                          1189, MAP,  40, 3, {{219, CH, Z}, {221, CC, Z}},                                   -1, -1, LISTED(kTerminationCodes, 40),              1,    {219, 221}},
    {"VH_REFCLK_DIVIDER_IOST",                              1138, MAP,  40, 3, {{72, CC, Z}},                                                  -1, -1, LISTED(kTerminationCodes, 40),              1,    {72}},
    {"VH_TX_ENABLE_REVERSE_SERIAL_LOOPBACK",                1880, DUMB,  1, 0, {{220, CH, Z}, {222, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_TX_SERIALIZER_CLK_SELECT_V2",                      1144, MAP,   8, 3, {{220, CH, Z}},                                                 -1, -1, LISTED(kSerializerClkSelectCodes, 8),       ND,   {}},
    {"VH_TX_SERIALIZER_CLK_SELECT_V2",                      1144, MAP,   8, 4, {{222, CC, Z}},                                                 -1, -1, LISTED(kCentralSerializerClkSelectCodes, 8), ND,  {}},
    {"VH_TX_SERIALIZER_PCLK_SELECT",                        1145, MAP,   4, 2, {{220, CH, Z}, {222, CC, Z}},                                   -1, -1, LISTED(kSerializerPclkSelectCodes, 4),      ND,   {}},
    {"VH_CLKDIV_REFCLKIN_SELECT",                           1114, MAP,   5, 3, {{240, HC, Z}, {239, HC, Z}},                                   -1, -1, LISTED(kRefclkinSelectCodes, 5),            ND,   {}},
    {"VH_TX_SERIALIZER_USE_PCLK",                           1146, DUMB,  1, 0, {{220, CH, Z}, {222, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_TX_ENABLE_TRANSMITTER",                            1165, ENC,   2, 0, {{220, CH, Z}, {222, CC, Z}},                                   -1, -1, NO_CODES,                                   0,    {220, 222}},
    {"VH_TX_ENABLE_TRANSMITTER",                            1165, ENC,   2, 0, {{238, CH, Z}, {240, HC, Z}, {239, HC, Z}},                     -1, -1, NO_CODES,                                   0,    {238, 240, 239}},
    {"ASMDB_AT_VH_CHANNEL_CALIBRATION_BUFFERS_DRIVE_MOLTA", 1170, DUMB,  1, 0, {{220, CH, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    // Index by index: (220, 0), (222, 0), (220, 1), (222, 1).
    {"VH_TX_PMA_PCLK_CLKBUF_ENABLE",                        1903, DUMB,  1, 0, {{220, CH, Z}, {222, CC, Z}},                                    0,  0, NO_CODES,                                   ND,   {}},
    {"VH_TX_PMA_PCLK_CLKBUF_ENABLE",                        1903, DUMB,  1, 0, {{220, CH, Z}, {222, CC, Z}},                                    1,  1, NO_CODES,                                   ND,   {}},
    {"VH_TX_PCS_SIGNAL_DETECT_SELECT",                      1147, DUMB,  1, 0, {{220, CH, Z}, {222, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_TX_DISABLE_IDLEGATE",                              1148, DUMB,  0, 0, {{220, CH, Z}, {222, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    // Receivers; the use of a channel is a setting of the PLLs, then one of the receiver.
    {"VH_RX_USE_CHANNEL",                                   1210, DUMB,  0, 0, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, NO_CODES,                                   0,    {229, 233}},
    {"VH_RX_USE_CHANNEL",                                   1210, DUMB,  0, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   0,    {219},           true},
    {"VH_RX_DESERIALIZATION_FACTOR",                        1919, STL,   2, 0, {{219, CH, Z}, {221, CC, Z}},                                   -1, -1, CODES(kWidthFactorCodes),                   ND,   {}},
    {"VH_RX_SIGNAL_DETECT_HYSTERESIS_VALID_THRESHOLD",      1192, MAP,  15, 4, {{219, CH, Z}, {221, CC, Z}},                                   -1, -1, LISTED(kHysteresisCodes, 15),               2,    {219, 221}},
    {"VH_RX_SIGNAL_DETECT_HYSTERESIS_LOSS_THRESHOLD",       1193, MAP,  15, 5, {{219, CH, Z}, {221, CC, Z}},                                   -1, -1, LISTED(kHysteresisCodes, 15),               4,    {219, 221}},
    {"VH_RX_SIGNAL_DETECT_THRESHOLD",                       1190, MAP,   9, 4, {{219, CH, Z}, {221, CC, Z}},                                   -1, -1, LISTED(kSignalDetectThresholdCodes, 9),     3,    {219, 221}},
    {"VH_RX_FORCE_SIGNAL_DETECT",                           1885, DUMB,  1, 0, {{219, CH, Z}, {221, CC, Z}},                                   -1, -1, NO_CODES,                                   1,    {219, 221}},
    {"VH_RX_ALLOW_VCO_BYPASS",                              1895, MAP,   3, 2, {{219, CH, Z}, {221, CC, Z}},                                   -1, -1, LISTED(kVcoBypassCodes, 3),                 ND,   {}},
    {"VH_RX_INPUT_BUFFER_ENABLE",                           1166, DUMB,  1, 0, {{219, CH, Z}, {221, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_USE_IB_POWER_DN",                               1156, DUMB,  1, 0, {{219, CH, Z}, {221, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    // Two enables per PLL, block by block; the defaults go on index 1 of both.
    {"VH_PLL_ENABLE",                                       1136, DUMB,  1, 0, {{229, CH, Z}},                                                  0,  0, NO_CODES,                                   ND,   {}},
    {"VH_PLL_ENABLE",                                       1136, DUMB,  0, 0, {{229, CH, Z}},                                                  1,  1, NO_CODES,                                   ND,   {}},
    {"VH_PLL_ENABLE",                                       1136, DUMB,  1, 0, {{233, CC, Z}},                                                  0,  0, NO_CODES,                                   ND,   {}},
    {"VH_PLL_ENABLE",                                       1136, DUMB,  0, 0, {{233, CC, Z}},                                                  1,  1, NO_CODES,                                   0,    {229, 233}},
    {"VH_RX_USE_ANALOG_RESET",                              1158, DUMB,  1, 0, {{219, CH, Z}, {221, CC, Z}, {233, CC, Z}},                     -1, -1, NO_CODES,                                   0,    {219, 221, 233}},
    {"VH_RX_ADAPTIVE_EQUALIZATION_MODE",                    1159, MAP,   3, 3, {{219, CH, Z}},                                                 -1, -1, LISTED(kAdaptiveEqualizationCodes, 3),      1,    {219}},
    {"VH_RX_ALLOW_SERIAL_LOOPBACK",                         1888, DUMB,  1, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_SEND_DIRECT_REVERSE_SERIAL_LOOPBACK",           1879, MAP,   3, 2, {{219, CH, Z}, {221, CC, Z}},                                   -1, -1, LISTED(kReverseLoopbackCodes, 3),           0,    {219, 221}},
    {"VH_RX_LOW_SPEED_TEST_SELECT",                         1179, ENC,   5, 0, {{219, CH, Z}, {221, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_ENABLE_LOCK_TO_DATA_SIG_V2",                    1893, DUMB,  1, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_ENABLE_LOCK_TO_REFCLK_SIG_V2",                  1892, DUMB,  1, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_IGNORE_LOCK_DETECT",                            1889, DUMB,  1, 0, {{219, CH, Z}, {221, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    // Index by index: (219, 0), (221, 0), (219, 1), (221, 1).
    {"VH_RX_PMA_PCLK_CLKBUF_ENABLE",                        1901, DUMB,  1, 0, {{219, CH, Z}, {221, CC, Z}},                                    0,  0, NO_CODES,                                   ND,   {}},
    {"VH_RX_PMA_PCLK_CLKBUF_ENABLE",                        1901, DUMB,  1, 0, {{219, CH, Z}, {221, CC, Z}},                                    1,  1, NO_CODES,                                   ND,   {}},
    {"VH_RX_COMMON_MODE",                                   1194, MAP,  22, 3, {{219, CH, Z}, {221, CC, Z}, {72, CC, Z}},                      -1, -1, LISTED(kRxCommonModeCodes, 22),             ND,   {}},
    {"VH_RX_EQUALIZER_DC_GAIN",                             1181, STL,   4, 0, {{219, CH, Z}, {221, CC, Z}},                                   -1, -1, CODES(kDcGainCodes),                        ND,   {}},
    {"VH_RX_LPF_CUTOFF",                                    1921, ENC,   2, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   1,    {219}},
    {"VH_RX_HPF_CUTOFF",                                    1922, ENC,   2, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   1,    {219}},
    {"VH_RX_LF_OS",                                         1923, ENC,   4, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   15,   {219}},
    {"VH_RX_HF_OS",                                         1924, ENC,   4, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   15,   {219}},
    {"VH_RX_EQUALIZER_CTRL_A",                              1160, ENC,   3, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_A",                              1160, MAP,   8, 2, {{221, CC, Z}},                                                 -1, -1, LISTED(kEqualizerCodes, 8),                 ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_B",                              1161, ENC,   3, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_B",                              1161, MAP,   8, 2, {{221, CC, Z}},                                                 -1, -1, LISTED(kEqualizerCodes, 8),                 ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_C",                              1162, ENC,   3, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_C",                              1162, MAP,   8, 2, {{221, CC, Z}},                                                 -1, -1, LISTED(kEqualizerCodes, 8),                 ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_D",                              1163, ENC,   3, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_D",                              1163, MAP,   8, 2, {{221, CC, Z}},                                                 -1, -1, LISTED(kEqualizerCodes, 8),                 ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_V",                              1164, ENC,   3, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_V",                              1164, MAP,   8, 2, {{221, CC, Z}},                                                 -1, -1, LISTED(kEqualizerCodes, 8),                 ND,   {}},
    {"VH_RX_EQ_MAX_GRADIENT_CONTROL",                       1167, ENC,   3, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_EQ_ADAPT_SEQ_CONTROL",                          1168, ENC,   2, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_ADCE_CLKDIV",                                   1927, ENC,   4, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   1,    {219}},
    {"VH_RX_RGEN_VOD",                                      1925, ENC,   3, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_RGEN_BW",                                       1926, ENC,   2, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_PPM_POST_EIDLE_DEL",                            1933, DUMB,  1, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_PPM_GEN1_2XCNT_EN",                             1932, DUMB,  1, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_PPM_SEL",                                       1931, ENC,   6, 0, {{219, CH, Z}, {221, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_PPM_CNT_RST",                                   1928, DUMB,  1, 0, {{219, CH, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_EYE_MON_BW",                                    1929, MAP,   kEyeMonBwMax, 2, {{219, CH, Z}, {221, CC, Z}},                        -1, -1, LISTED(kEyeMonBwCodes, kEyeMonBwMax),       ND,   {}},
    {"VH_RX_EYE_MON_STEP",                                  1930, ENC,   6, 0, {{219, CH, Z}, {221, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_OC_NEEDED",                                     1920, MAP,   2, 2, {{219, CH, Z}, {221, CC, Z}},                                   -1, -1, LISTED(kOcNeededCodes, 2),                  ND,   {}},
    {"VH_RX_ANALOG_POWER",                                  1934, DUMB,  1, 0, {{219, CH, Z}, {221, CC, Z}, {220, CH, Z}, {222, CC, Z}},       -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_RX_DFE_PICLK_BANDWIDTH",                           2477, MAP,   kDfePiclkBandwidthMax, 3, {{219, CH, Z}},                              -1, -1, LISTED(kDfePiclkBandwidthCodes, kDfePiclkBandwidthMax), ND, {}},
    {"VH_RX_DFE_PICLK_SEL",                                 2478, MAP,   kDfePiclkSelMax, 3, {{219, CH, Z}},                                    -1, -1, LISTED(kDfePiclkSelCodes, kDfePiclkSelMax), ND,  {}},
    {"VH_RX_DFE_PICLK_PHASE",                               2479, MAP,   kDfePiclkPhaseMax, 4, {{219, CH, Z}},                                  -1, -1, LISTED(kDfePiclkPhaseCodes, kDfePiclkPhaseMax), ND, {}},
    // Channel and central PLLs: 229 first, then 233; the defaults after both.
    {"VH_PLL_CRU_CLOCK_SELECT",                             1120, MAP,  11, 6, {{229, CH, Z}},                                                 -1, -1, LISTED(kCruClockSelectCodes, 11),           ND,   {}},
    {"VH_PLL_CRU_CLOCK_SELECT",                             1120, MAP,  11, 4, {{233, CC, Z}},                                                 -1, -1, LISTED(kCruClockSelectCodes, 11),           9,    {229, 233}},
    {"VH_PLL_CHARGE_PUMP_MODE",                             1121, DUMB,  1, 0, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_PLL_LOOP_FILTER_RIPPLE_C_CONTROL",                 1122, ENC,   2, 0, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_CMU_PLL_VCO_RANGE",                                1111, MAP,   2, 1, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, LISTED(kVcoRangeCodes, 2),                  ND,   {}},
    {"VH_CMU_PLL_CMU_MODE",                                 1113, DUMB,  1, 0, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_PLL_LOOP_FILTER_R_CONTROL",                        1123, STL,   2, 0, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, CODES(kLoopFilterRCodes),                   3200, {229, 233}},
    {"VH_PLL_PD_LOOP_FILTER_R_CONTROL",                     1124, STL,   2, 0, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, CODES(kPdLoopFilterRCodes),                 300,  {229, 233}},
    // Type 1108 goes under the name of 1109, logged again.
    {"VH_CMU_PLL_CHARGE_PUMP_UP_CURRENT_TEST_ENABLE",       1109, DUMB,  1, 0, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_CMU_PLL_CHARGE_PUMP_UP_CURRENT_TEST_ENABLE",       1108, DUMB,  1, 0, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {},              true},
    {"VH_CMU_PLL_CHARGE_PUMP_DN_CURRENT_TEST_ENABLE",       1110, DUMB,  1, 0, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_PLL_PREDIVIDE_BY",                                 1125, MAP,   9, 3, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, LISTED(kPllPredivideCodes, 9),              ND,   {}},
    {"VH_PLL_MULTIPLY_BY",                                  1126, STL,   4, 0, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, CODES(kMultiplyCodes),                      ND,   {}},
    {"VH_PLL_VCO_POST_SCALE",                               1127, MAP,   9, 2, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, LISTED(kPostScaleCodes, 9),                 ND,   {}},
    {"VH_PLL_CHARGE_PUMP_CURRENT_CTRL",                     1128, STL,   3, 0, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, LISTED(kChargePumpCurrentCodes, 22),        5,    {229, 233}},
    {"VH_PLL_PD_CHARGE_PUMP_CURRENT_CTRL",                  1129, STL,   3, 0, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, LISTED(kPdChargePumpCurrentCodes, 22),      ND,   {}},
    {"VH_PLL_CHARGE_PUMP_VOLTAGE_REG_CTRL",                 1130, MAP,   7, 3, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, LISTED(kVoltageRegCodes, 7),                ND,   {}},
    {"VH_PLL_SIGNAL_DETECT_SELECT",                         1131, DUMB,  1, 0, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_PLL_BBPD_OC_TEST",                                 1132, MAP,   5, 3, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, LISTED(kBbpdOcTestCodes, 5),                4,    {229, 233}},
    {"VH_PLL_BBPD_OC_SEL",                                  1133, ENC,  16, 0, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, NO_CODES,                                   0,    {229, 233}},
    {"VH_PLL_LOW_SPEED_TEST_SELECT",                        1134, ENC,   4, 0, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_PLL_ENABLE_FAST_LOCK_CTRL",                        2475, DUMB,  1, 0, {{229, CH, Z}, {233, CC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    // Clock dividers; the central ones count one per two central channels.
    {"VH_CLKDIV_INCLK_SELECT",                              1115, MAP,   7, 1, {{238, CH, Z}, {240, HC, Z}, {239, HC, Z}},                     -1, -1, LISTED(kInclkSelectCodes, 7),               ND,   {}},
    {"VH_CLKDIV_PREDIVIDE_BY",                              1116, MAP,   5, 2, {{238, CH, Z}, {239, HC, Z}, {240, HC, Z}},                     -1, -1, LISTED(kClkdivPredivideCodes, 5),           0,    {238, 240, 239}},
    {"VH_CLKDIV_DYNAMIC_DIVIDER_EN",                        1117, DUMB,  1, 0, {{238, CH, Z}, {240, HC, Z}, {239, HC, Z}, {229, CH, Z}, {233, CC, Z}}, -1, -1, NO_CODES,                     ND,   {}},
    {"VH_CLKDIV_USE_REFCLK_POST_DIVIDER",                   1118, DUMB,  1, 0, {{239, HC, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_CLKDIV_DIVIDE_BY",                                 1119, DUMB,  1, 0, {{239, HC, Z}},                                                 -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_CMU_USE_VCO_BYPASS",                               1093, DUMB,  1, 0, {{240, HC, Z}, {239, HC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_CMU_IQCLK_SEL",                                    1072, DUMB,  1, 0, {{240, HC, Z}, {239, HC, Z}},                                   -1, -1, NO_CODES,                                   ND,   {}},
    {"VH_REFCLKOUT_PCLK_CLKBUF_ENABLE",                     1904, DUMB,  1, 0, {{239, HC, Z}},                                                  0,  1, NO_CODES,                                   ND,   {}},
};
// clang-format on

#include "fabgen3_hssi_pma_table_end.h"

// The rows' groups in the PMA-quad container, through the builder's wrappers.
class PMA_QUAD_SINK : public FABGEN3_PMA_ROW_SINK {
 public:
  // Explicit, so a builder does not turn into a sink by an implicit conversion when it is passed
  // as an argument.
  explicit PMA_QUAD_SINK(FABGEN3_PELTRA_HSSI_BUILDER& builder) : m_builder(builder) {}
  // Builds one group: the row gives type, kind and width, `block` says on which block it goes and
  // `sub` is its index, where rows without indexes carry -1. `codes` matters for the two mapped
  // kinds and is ignored for the others.
  void build(ASMDB_DIE* die, const FABGEN3_PMA_ROW& row, const FABGEN3_PMA_BLOCK& block, int sub,
             const unsigned* counts, const CODE_MAP& codes) const override {
    // global_count is a slot number of PMA_COUNT and not a count itself: {220, CH, Z} reads
    // counts[CH], the channels per quad. The number is 0 for a die without quads, and the builder
    // is then still called, with a count of 0.
    const unsigned count = counts[block.global_count];
    const ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = B(block.block_type);
    // row.arg changes its meaning with the kind: a field width, a flag or a number of values. A
    // row whose kind does not fit its numbers would still compile. There is no default branch, so
    // a kind added to the enum builds nothing until it gets a case here.
    switch (row.kind) {
      case PMA_ENCODED:
        // Here arg is the width in bits of the field, and the number read from the field is the
        // setting itself, without a code map.
        m_builder.build_pma_quad_arch_typical_encoded_mux(die, T(row.type), count, sub, block_type, row.arg);
        break;
      case PMA_DUMB:
        // A dumb group has no width to give, so arg is reduced to a flag, 0 being false. Mind the
        // argument order: the flag comes before the index here, while the other three calls pass
        // the index right after the count.
        m_builder.build_pma_quad_arch_dumb_mux(die, T(row.type), count, row.arg != 0, sub, block_type);
        break;
      case PMA_MAPPED:
        // The one kind that needs two sizes: arg is the number of values in the map and bits the
        // width of the field. For the IQ clock select they are 5 values in 4 bits.
        m_builder.build_pma_quad_arch_typical_mapped(die, T(row.type), count, sub, block_type, row.arg, row.bits,
                                                     codes);
        break;
      case PMA_STLMAPPED:
        // Here arg is the field width again, not a number of values. The multiplier row gives 4,
        // although its values reach 25.
        m_builder.build_pma_quad_arch_typical_stlmapped(die, T(row.type), count, sub, block_type, row.arg, codes);
        break;
    }
  }
  // `block` is a plain block number here, where build receives the block with its count slots. The
  // value is converted to unsigned, so a negative one would turn into a huge setting: the method
  // is meant for rows that carry a real default. The value is a setting, such as 3200, and not its
  // code.
  void set_default(ASMDB_DIE* die, const FABGEN3_PMA_ROW& row, int block, int sub) const override {
    m_builder.set_default_for_ag(die, T(row.type), sub, B(block), static_cast<unsigned>(row.default_value));
  }

 private:
  // Borrowed, not owned: the sink is a temporary that build_hssi_pma_groups makes from *this, so
  // the builder outlives it. Because the member is a reference, the const methods above can still
  // change the builder.
  FABGEN3_PELTRA_HSSI_BUILDER& m_builder;
};

}  // namespace

// ================================================================ groups

void FABGEN3_PELTRA_HSSI_BUILDER::build_hssi_pma_groups(ASMDB_DIE* die) {
  // The divisor of the counts below. The element numbers, the two gid maps and the die information
  // must be filled before this method is called, since they are read here once and the counts are
  // fixed from then on.
  const unsigned quads = fabgen_get_num_elem(static_cast<DEV_ELEMENT_ENUM>(793), m_basic_info, m_die_info);
  // The braces set all slots to 0. This keeps slot Z at 0 for good, as nothing below writes it,
  // and gives the zero counts of a die without quads.
  unsigned counts[NUM_PMA_COUNTS] = {};
  // A die without PMA quads has no per-quad counts: its groups get none.
  if (quads != 0) {
    // The map sizes and element numbers are totals for the die, so dividing by the quads gives the
    // count for one quad. The division is integral and drops a remainder: the result is exact when
    // the elements are spread evenly, for example 24 over 4 quads giving 6.
    counts[QB] = static_cast<unsigned>(m_gid_to_quad.size()) / quads;
    counts[CH] = fabgen_get_num_elem(static_cast<DEV_ELEMENT_ENUM>(693), m_basic_info, m_die_info) / quads;
    // The central channels are counted by their receivers, and the same count serves the central
    // transmitters, the central PLLs and the reference-clock dividers, whose rows also name slot
    // CC.
    counts[CC] = static_cast<unsigned>(m_gid_to_cntrl_rx_pma.size()) / quads;
    // Must follow the line that sets CC. The shift halves it, so 2 central channels give 1 divider
    // of each of the types 239 and 240; an odd count would be rounded down.
    counts[HC] = counts[CC] >> 1;
  }
  // The sink lives until the end of this statement, so the called function may use it but must not
  // keep it. The division gives the number of rows and works because kPmaRows is an array here;
  // through a pointer it would give a wrong number. The counts are indexed by PMA_COUNT, so the
  // enum and the assignments above belong together.
  fabgen3_build_pma_rows(die, PMA_QUAD_SINK(*this), kPmaRows, sizeof(kPmaRows) / sizeof(kPmaRows[0]), counts,
                         FABGEN3_THIS_FILE);
}

// ================================================================ bit handlers

namespace {

constexpr int kQuadBlock = 65;
constexpr int kRefclkDiv = 72;
// The block that receives the hard IP bits. Its index is found through the tank block below and
// not through the icd_index that the other groups are placed with.
constexpr int kHardIp = 227;
constexpr int kLcTank = 230;
// Passed to each placement call in the file, so rule tables and hand-written cases search for
// their group in the same way. Changing it changes how all of these bits find their place.
constexpr FABGEN_AG_SEARCH_TYPE kWrapped = static_cast<FABGEN_AG_SEARCH_TYPE>(2);

// Finds the text anywhere in the name, not just at its start. A short text is thus also found in
// longer names: "RCRU_M" is part of "RCRU_M_SEL". Where tests overlap in this way, the more
// specific one has to come first.
bool has(const std::string& name, const char* text) { return name.find(text) != std::string::npos; }
// This one test decides between the channel and the central block in the handlers: 238 or 239 and
// 240, 229 or 233, 219 or 221, 220 or 222. A name without this text is treated as a channel name.
bool central(const std::string& name) { return has(name, "RCMUN_"); }
// The number at the end of the name is the bit within its field. The conversion to unsigned turns
// a negative result into a very large number, which then fails the upper-bound checks of the
// callers instead of passing as a small index.
uint32_t cram_index_of(const std::string& name) {
  return static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
}

#include "fabgen3_hssi_pma_table_begin.h"

// Report-only checks of a rule, the placement going on.
#define CENTRAL_DIVIDER                                                                                               \
  PMA_REQUIRE_BLOCK, {239, 240},                                                                                      \
      "(clkdiv_type == BLOCK_HSSI_CLKDIV_CENTRAL_ENHANCED) || (clkdiv_type == BLOCK_HSSI_CLKDIV_CENTRAL_REGULAR)", 0, \
      NONE, 0
// Fills the remaining columns of a rule: the check, its bounds, the text to report, and an empty
// second group. It is used for types 1118 and 1119, whose groups exist on block 239 alone, the
// block the divider handler chooses for a central name on channel 0.
#define CHANNEL_0 PMA_REQUIRE_CHANNEL, {0, 0}, "channel_index == 0", 0, NONE, 0
// The same columns for "RCMUN_RESERVED19", a name that should meet block 222 only. The text is
// what gets reported, so it has to stay in step with the numbers in the braces.
#define CENTRAL_TX PMA_REQUIRE_BLOCK, {222, 222}, "tx_pma_type == BLOCK_VH_TX_PMA_CENTRAL", 0, NONE, 0
// Chains to the next handler: always, for the central form, for a central name on channel 0.
#define CHAIN PMA_REPEAT_TRUE
// For rules whose central name has a second home further on. "RCMUN_RXURST" goes from the receiver
// to 1158 of the central PLL, "RCMUN_TERM" to 1138 of the reference-clock divider, and
// "RCMUN_DELAY_SEL" from the transmitter to 1114 of the central divider. The channel forms of
// these rules stop where they are.
#define CHAIN_CENTRAL PMA_REPEAT_IF_SECOND_ELSE_FALSE
// For the two transmitter width names. On channel 0 the central form goes on to 1118 or 1119 of
// block 239; on another channel the divider handler would choose block 240, which has no group of
// these types.
#define CHAIN_CENTRAL_0 PMA_REPEAT_IF_CMU_CHANNEL_0

// Columns: test, names (channel form, central form), pass, group (BR: the handler's block
// for the name), check of the number, mux bit, chaining, report-only check.
// clang-format off
// Clock dividers: 238, or for a central name 239 on channel 0 and 240 otherwise.
const FABGEN3_PMA_RULE kClkdivRules[] = {
    // Bit 1 is "RTX_CGB_PDB"'s: "RTX_OB_PDB" owns bit 0 alone.
    {C,  {"RTX_CGB_PDB", "RCMUN_TX_CGB_PDB"},             ANY, STD(1165, -1, BR), NO_RANGE,     SET(1), RK, PLAIN},
    {C,  {"RTX_OB_PDB", "RCMUN_TX_OB_PDB"},               ANY, STD(1165, -1, BR), CRAM_OWN_BIT0, KEEP,  RK, PLAIN},
    {C,  {"RPOWDNT", "RCMUN_POWDNT"},                     ANY, DMB(1213, -1, BR), NO_RANGE,     KEEP,   RK, PLAIN},
    {C,  {"RCGB_CMU_SEL", "RCMUN_CGB_CMU_SEL"},           ANY, STD(1115, -1, BR), FIELD(1),     KEEP,   RK, PLAIN},
    {C,  {"RCGB_M_SEL", "RCMUN_CGB_M_SEL"},               ANY, STD(1116, -1, BR), CRAM_UPTO(2), KEEP,   RK, PLAIN},
    {C,  {"RDYNAMIC_SW", "RCMUN_DYNAMIC_SW"},             ANY, DMB(1117, -1, BR), NO_RANGE,     KEEP,   RK, PLAIN},
    {C,  {"RCMUN_IQCLK_SEL"},                             ANY, DMB(1072, -1, BR), NO_RANGE,     KEEP,   RK, PLAIN},
    {EQ, {"RCMUN_RESERVED18"},                            ANY, DMB(1093, -1, BR), NO_RANGE,     KEEP,   RK, PLAIN},
    {C,  {"RCMUN_CGB_X_EN"},                              ANY, STD(1114, -1, BR), {1, 2, "cram_index == 1"}, KEEP, RK, CENTRAL_DIVIDER},
    {C,  {"RCMUN_DELAY_SEL"},                             ANY, STD(1114, -1, BR), NO_RANGE,     SET(2), RK, CENTRAL_DIVIDER},
    {EQ, {"RCMUN_RESERVED19"},                            ANY, STD(1114, -1, BR), NO_RANGE,     SET(0), RK, CENTRAL_DIVIDER},
    {C,  {"RCMUN_PMADWIDTH_TX"},                          ANY, DMB(1119, -1, BR), NO_RANGE,     KEEP,   RK, CHANNEL_0},
    {C,  {"RCMUN_PMA_DOUBLEWIDTH_TX"},                    ANY, DMB(1118, -1, BR), NO_RANGE,     KEEP,   RK, CHANNEL_0},
};

// PLLs: 229, or 233 for a central name. Of the three bits of 1125, 0 and 1 are the
// "RCRU_M_SEL" bits: the pre-divider's name places only its own 2.
const FABGEN3_PMA_RULE kPllRules[] = {
    {C,  {"RPOWDNR", "RCMUN_POWDNR"},                     ANY, DMB(1210, -1, BR), NO_RANGE,     KEEP,    RK,    PLAIN},
    {C,  {"RRX_CRU_PDB", "RCMUN_CRU_PDB"},                ANY, DMB(1136, 0, BR),  NO_RANGE,     KEEP,    RK,    PLAIN},
    {C,  {"RRX_CRU_RST", "RCMUN_RX_CMU_RST"},             ANY, DMB(1136, 1, BR),  NO_RANGE,     KEEP,    RK,    PLAIN},
    {C,  {"RCMUN_RXURST"},                                ANY, DMB(1158, -1, BR), NO_RANGE,     KEEP,    RK,    PLAIN},
    {C,  {"RCMUN_TERM"},                                  ANY, STD(1138, -1, 72), NO_RANGE,     KEEP,    RK,    PLAIN},
    {C,  {"RREFCLK_SEL", "RCMUN_REFSEL"},                 ANY, STD(1120, -1, BR), CRAM_UPTO(2), ADD(2),  RK,    PLAIN},
    {C,  {"RIQCLK_SEL", "RCMUN_IQSEL"},                   ANY, STD(1120, -1, BR), CRAM_UPTO(2), KEEP,    RK,    PLAIN},
    {C,  {"RRX_REFCLK"},                                  ANY, STD(1120, -1, BR), NO_RANGE,     SET(4),  RK,    PLAIN},
    {EQ, {"RPMA_RESERVED3"},                              ANY, STD(1120, -1, BR), NO_RANGE,     SET(5),  RK,    PLAIN},
    {C,  {"RCP_MODE", "RCMUN_RCP_MODE"},                  ANY, DMB(1121, -1, BR), NO_RANGE,     KEEP,    RK,    PLAIN},
    {C,  {"RCRU_CRPLCTRL", "RCMUN_CRPLCTRL"},             ANY, STD(1122, -1, BR), CRAM_UPTO(2), KEEP,    RK,    PLAIN},
    {C,  {"RCRU_CTL0", "RCMUN_CTL0"},                     ANY, STD(1111, -1, BR), FIELD(1),     KEEP,    RK,    PLAIN},
    {C,  {"RCRU_CMU_MODE", "RCMUN_CMU_MODE"},             ANY, DMB(1113, -1, BR), NO_RANGE,     KEEP,    RK,    PLAIN},
    {C,  {"RCRU_PFDBWCTRL", "RCMUN_PFDBWCTRL"},           ANY, STLMAP(1123, -1, BR), CRAM_UPTO(2), KEEP, RK,    PLAIN},
    {C,  {"RCRU_PDBWCTRL", "RCMUN_PDBWCTRL"},             ANY, STLMAP(1124, -1, BR), CRAM_UPTO(2), KEEP, RK,    PLAIN},
    {C,  {"RCRU_TESTUPEN", "RCMUN_TESTUPEN"},             ANY, DMB(1109, -1, BR), NO_RANGE,     KEEP,    RK,    PLAIN},
    {C,  {"RCRU_TESTEN", "RCMUN_TESTEN"},                 ANY, DMB(1108, -1, BR), NO_RANGE,     KEEP,    RK,    PLAIN},
    {C,  {"RCRU_TESTDNEN", "RCMUN_TESTDNEN"},             ANY, DMB(1110, -1, BR), NO_RANGE,     KEEP,    RK,    PLAIN},
    {C,  {"RCRU_DIV2", "RCMUN_DIV2"},                     ANY, STD(1125, -1, BR), {2, 3, "cram_index == 2"}, KEEP, RK, PLAIN},
    {C,  {"RCRU_M_SEL", "RCMUN_M_SEL"},                   ANY, STD(1125, -1, BR), CRAM_UPTO(2), KEEP,    RK,    PLAIN},
    {C,  {"RCRU_M", "RCMUN_M"},                           ANY, STLMAP(1126, -1, BR), CRAM_UPTO(4), KEEP, RK,    PLAIN},
    {C,  {"RCRU_LST", "RCMUN_LST"},                       ANY, STD(1134, -1, BR), CRAM_UPTO(4), KEEP,    RK,    PLAIN},
    {C,  {"RCRU_L", "RCMUN_L"},                           ANY, STD(1127, -1, BR), CRAM_UPTO(2), KEEP,    RK,    PLAIN},
    {C,  {"RCRU_ISELPD", "RCMUN_ISELPD"},                 ANY, STLMAP(1129, -1, BR), CRAM_UPTO(3), KEEP, RK,    PLAIN},
    {C,  {"RCRU_ISEL", "RCMUN_ISEL"},                     ANY, STLMAP(1128, -1, BR), CRAM_UPTO(3), KEEP, RK,    PLAIN},
    {C,  {"RCRU_RGLA_ISEL", "RCMUN_RGLA_ISEL"},           ANY, STD(1130, -1, BR), CRAM_UPTO(3), KEEP,    RK,    PLAIN},
    {C,  {"RCRU_SD_SEL", "RCMUN_SD_SEL"},                 ANY, DMB(1131, -1, BR), NO_RANGE,     KEEP,    RK,    PLAIN},
    {C,  {"RCRU_PDOF_TEST", "RCMUN_PDOF_TEST"},           ANY, STD(1132, -1, BR), CRAM_UPTO(3), KEEP,    RK,    PLAIN},
    {C,  {"RCRU_PDOF_0I", "RCMUN_PDOF_0I"},               ANY, STD(1133, -1, BR), CRAM_UPTO(4), KEEP,    RK,    PLAIN},
    {C,  {"RCRU_PDOF_90I", "RCMUN_PDOF_90I"},             ANY, STD(1133, -1, BR), CRAM_UPTO(4), ADD(4),  RK,    PLAIN},
    {C,  {"RCRU_PDOF_180I", "RCMUN_PDOF_180I"},           ANY, STD(1133, -1, BR), CRAM_UPTO(4), ADD(8),  RK,    PLAIN},
    {C,  {"RCRU_PDOF_270I", "RCMUN_PDOF_270I"},           ANY, STD(1133, -1, BR), CRAM_UPTO(4), ADD(12), RK,    PLAIN},
    {C,  {"RCRU_PDFL", "RCMUN_PDFL"},                     ANY, DMB(2475, -1, BR), NO_RANGE,     KEEP,    RK,    PLAIN},
    {C,  {"RDYNAMIC_SW", "RCMUN_DYNAMIC_SW"},             ANY, DMB(1117, -1, BR), NO_RANGE,     KEEP,    CHAIN, PLAIN},
};

// Central bits of the reference-clock divider, the central PLL, receiver and transmitter.
const FABGEN3_PMA_RULE kCmuPmaRules[] = {
    {C,  {"RCMUN_CLK_PDB"},                               ANY, DMB(1071, -1, 72),  NO_RANGE,     KEEP,    RK, PLAIN},
    {C,  {"RCMUN_CLK_DIV2"},                              ANY, STD(1137, -1, 72),  {20, 22, "(cram_index >= 20) && (cram_index < 22)"}, SUB(20), RK, PLAIN},
    {C,  {"RCMUN_RX_DET_PDB"},                            ANY, DMB(1209, -1, 222), NO_RANGE,     KEEP,    RK, PLAIN},
    {C,  {"RCMUN_FBCLK_SEL"},                             ANY, STD(1075, -1, 233), FIELD(2),     KEEP,    RK, PLAIN},
    {C,  {"RCMUN_EQA_SET"},                               ANY, STD(1160, -1, 221), CRAM_UPTO(2), KEEP,    RK, PLAIN},
    {C,  {"RCMUN_EQB_SET"},                               ANY, STD(1161, -1, 221), CRAM_UPTO(2), KEEP,    RK, PLAIN},
    {C,  {"RCMUN_EQC_SET"},                               ANY, STD(1162, -1, 221), CRAM_UPTO(2), KEEP,    RK, PLAIN},
    {C,  {"RCMUN_EQD_SET"},                               ANY, STD(1163, -1, 221), CRAM_UPTO(2), KEEP,    RK, PLAIN},
    {C,  {"RCMUN_EQV_SET"},                               ANY, STD(1164, -1, 221), CRAM_UPTO(2), KEEP,    RK, PLAIN},
    {C,  {"RCMUN_D2A_RES"},                               ANY, NONE,               CRAM_UPTO(6), KEEP,    RK, PLAIN},
    {C,  {"RCMUN_DETECT_ON"},                             ANY, NONE,               NO_RANGE,     KEEP,    RK, PLAIN},
    {EQ, {"RCMUN_RESERVED3"},                             ANY, STD(1075, -1, 233), NO_RANGE,     SET(1),  RK, PLAIN},
};

// Receivers: 219, or 221 for a central name. Rows of no group take the bit and place nothing.
const FABGEN3_PMA_RULE kRxPmaRules[] = {
    {C,  {"RRXPCSCLKPWDN"},                               ANY, DMB(1210, -1, BR), NO_RANGE,       KEEP,    RK,            PLAIN},
    {C,  {"RPMADWIDTH_RX", "RCMUN_PMADWIDTH_RX"},         ANY, STLMAP(1919, -1, BR), NO_RANGE,    SET(0),  RK,            PLAIN},
    {C,  {"RPMA_DOUBLEWIDTH_RX", "RCMUN_PMA_DOUBLEWIDTH_RX"}, ANY, STLMAP(1919, -1, BR), NO_RANGE, SET(1), RK,            PLAIN},
    {C,  {"RRX_SD_ON", "RCMUN_RX_SD_ON"},                 ANY, STD(1192, -1, BR), CRAM_BELOW(4),  KEEP,    RK,            PLAIN},
    {C,  {"RRX_SD_OFF", "RCMUN_RX_SD_OFF"},               ANY, STD(1193, -1, BR), CRAM_BELOW(5),  KEEP,    RK,            PLAIN},
    {C,  {"RRX_SDLV", "RCMUN_RX_SDLV"},                   ANY, STD(1190, -1, BR), CRAM_BELOW(4),  KEEP,    RK,            PLAIN},
    {C,  {"RRX_SD_FORCE", "RCMUN_SD_FORCE"},              ANY, DMB(1885, -1, BR), NO_RANGE,       KEEP,    RK,            PLAIN},
    {C,  {"RVCOBYPASS", "RCMUN_VCOBYPASS"},               ANY, STD(1895, -1, BR), CRAM_BELOW(2),  KEEP,    RK,            PLAIN},
    {EQ, {"RPMA_RESERVED2", "RCMUN_RESERVED2"},           ANY, STD(1895, -1, BR), NO_RANGE,       SET(1),  RK,            PLAIN},
    {C,  {"RRX_IB_PDB", "RCMUN_RX_IB_PDB"},               ANY, DMB(1166, -1, BR), NO_RANGE,       KEEP,    RK,            PLAIN},
    {C,  {"RURX_PDB", "RCMUN_URX_PDB"},                   ANY, DMB(1156, -1, BR), NO_RANGE,       KEEP,    RK,            PLAIN},
    {C,  {"RRXURSTPMA", "RCMUN_RXURST"},                  ANY, DMB(1158, -1, BR), NO_RANGE,       KEEP,    CHAIN_CENTRAL, PLAIN},
    {C,  {"RADCE_RST"},                                   ANY, STD(1159, -1, BR), NO_RANGE,       SET(2),  RK,            PLAIN},
    {C,  {"RADCE_PDB"},                                   ANY, STD(1159, -1, BR), NO_RANGE,       SET(0),  RK,            PLAIN},
    {C,  {"RADCE_ADAPT"},                                 ANY, STD(1159, -1, BR), NO_RANGE,       SET(1),  RK,            PLAIN},
    {EQ, {"RS_LPBK"},                                     ANY, DMB(1888, -1, BR), NO_RANGE,       KEEP,    RK,            PLAIN},
    // Bit 1 is "RRX_S_RDLPBK"'s: "RREVLB_SW" owns bit 0 alone.
    {C,  {"RRX_S_RDLPBK", "RCMUN_S_RDLPBK"},              ANY, STD(1879, -1, BR), NO_RANGE,       SET(1),  RK,            PLAIN},
    {C,  {"RREVLB_SW", "RCMUN_REVLB_SW"},                 ANY, STD(1879, -1, BR), CRAM_OWN_BIT0,  KEEP,    RK,            PLAIN},
    {C,  {"RRX_LST", "RCMUN_RX_LST"},                     ANY, STD(1179, -1, BR), CRAM_BELOW(5),  KEEP,    RK,            PLAIN},
    {C,  {"RLTD"},                                        ANY, DMB(1893, -1, BR), NO_RANGE,       KEEP,    RK,            PLAIN},
    {C,  {"RLTR"},                                        ANY, DMB(1892, -1, BR), NO_RANGE,       KEEP,    RK,            PLAIN},
    {C,  {"RCRU_IGNORE_PHSLCK", "RCMUN_IGNORE_PHSLCK"},   ANY, DMB(1889, -1, BR), NO_RANGE,       KEEP,    RK,            PLAIN},
    // The central form goes on the reference-clock divider too (the handler's second place).
    {C,  {"RRX_VTT", "RCMUN_RX_VTT"},                     ANY, STD(1194, -1, BR), CRAM_BELOW(3),  KEEP,    RK,            PLAIN},
    {C,  {"RRX_BIT_DC", "RCMUN_RX_BIT_DC"},               ANY, STLMAP(1181, -1, BR), CRAM_BELOW(4), KEEP,  RK,            PLAIN},
    {C,  {"RRX_TERM_SEL", "RCMUN_TERM"},                  ANY, STD(1189, -1, BR), CRAM_BELOW(3),  KEEP,    CHAIN_CENTRAL, PLAIN},
    {C,  {"RF_LPF"},                                      ANY, STD(1921, -1, BR), CRAM_BELOW(2),  KEEP,    RK,            PLAIN},
    {C,  {"RF_HPF"},                                      ANY, STD(1922, -1, BR), CRAM_BELOW(2),  KEEP,    RK,            PLAIN},
    {C,  {"RLF_OS"},                                      ANY, STD(1923, -1, BR), CRAM_BELOW(4),  KEEP,    RK,            PLAIN},
    {C,  {"RHF_OS"},                                      ANY, STD(1924, -1, BR), CRAM_BELOW(4),  KEEP,    RK,            PLAIN},
    {C,  {"REQA_SET"},                                    ANY, STD(1160, -1, BR), CRAM_BELOW(3),  KEEP,    RK,            PLAIN},
    {C,  {"REQB_SET"},                                    ANY, STD(1161, -1, BR), CRAM_BELOW(3),  KEEP,    RK,            PLAIN},
    {C,  {"REQC_SET"},                                    ANY, STD(1162, -1, BR), CRAM_BELOW(3),  KEEP,    RK,            PLAIN},
    {C,  {"REQD_SET"},                                    ANY, STD(1163, -1, BR), CRAM_BELOW(3),  KEEP,    RK,            PLAIN},
    {C,  {"REQV_SET"},                                    ANY, STD(1164, -1, BR), CRAM_BELOW(3),  KEEP,    RK,            PLAIN},
    {C,  {"RRGEN_SET"},                                   ANY, STD(1167, -1, BR), CRAM_BELOW(3),  KEEP,    RK,            PLAIN},
    {C,  {"RSEQ_SEL"},                                    ANY, STD(1168, -1, BR), CRAM_BELOW(2),  KEEP,    RK,            PLAIN},
    {C,  {"RADCE_LFLCK"},                                 ANY, NONE,              CRAM_BELOW(15), KEEP,    RK,            PLAIN},
    {C,  {"RADCE_HFLCK"},                                 ANY, NONE,              CRAM_BELOW(15), KEEP,    RK,            PLAIN},
    {C,  {"RHYST_LF"},                                    ANY, NONE,              CRAM_BELOW(3),  KEEP,    RK,            PLAIN},
    {C,  {"RHYST_HF"},                                    ANY, NONE,              CRAM_BELOW(3),  KEEP,    RK,            PLAIN},
    {C,  {"RLOCK_LF_OVD"},                                ANY, NONE,              NO_RANGE,       KEEP,    RK,            PLAIN},
    {C,  {"RRX_TEST", "RCMUN_RX_TEST"},                   ANY, NONE,              NO_RANGE,       KEEP,    RK,            PLAIN},
    {C,  {"RFASTSD", "RCMUN_FASTSD"},                     ANY, NONE,              CRAM_BELOW(4),  KEEP,    RK,            PLAIN},
    {C,  {"RTEST_FASTSD", "RCMUN_TEST_FASTSD"},           ANY, NONE,              NO_RANGE,       KEEP,    RK,            PLAIN},
    {C,  {"R_DFE_2T", "RCMUN_DFE_2T"},                    ANY, NONE,              CRAM_BELOW(3),  KEEP,    RK,            PLAIN},
    {C,  {"R_DFE_1T", "RCMUN_DFE_1T"},                    ANY, NONE,              CRAM_BELOW(3),  KEEP,    RK,            PLAIN},
    {C,  {"RCLKDIV"},                                     ANY, STD(1927, -1, BR), CRAM_BELOW(4),  KEEP,    RK,            PLAIN},
    {C,  {"RDC_FREQ"},                                    ANY, NONE,              CRAM_BELOW(2),  KEEP,    RK,            PLAIN},
    {C,  {"RRGEN_VOD"},                                   ANY, STD(1925, -1, BR), CRAM_BELOW(3),  KEEP,    RK,            PLAIN},
    {C,  {"RD2A_RES"},                                    ANY, NONE,              CRAM_BELOW(2),  KEEP,    RK,            PLAIN},
    {C,  {"RRECT_ADJ"},                                   ANY, NONE,              CRAM_BELOW(2),  KEEP,    RK,            PLAIN},
    {C,  {"RRGEN_BW"},                                    ANY, STD(1926, -1, BR), CRAM_BELOW(2),  KEEP,    RK,            PLAIN},
    {C,  {"RADCE_DIGITAL"},                               ANY, NONE,              CRAM_BELOW(10), KEEP,    RK,            PLAIN},
    {C,  {"RPPM_POST_EIDLE_DEL"},                         ANY, DMB(1933, -1, BR), NO_RANGE,       KEEP,    RK,            PLAIN},
    {C,  {"RPPM_GEN1_2XCNT_EN"},                          ANY, DMB(1932, -1, BR), NO_RANGE,       KEEP,    RK,            PLAIN},
    {C,  {"RPPMSEL", "RCMUN_PPMSEL"},                     ANY, STD(1931, -1, BR), CRAM_BELOW(6),  KEEP,    RK,            PLAIN},
    {C,  {"RPPM_CNT_RESET"},                              ANY, DMB(1928, -1, BR), NO_RANGE,       KEEP,    RK,            PLAIN},
    // Bits 0 to 5: the step; 6 and 7: the bandwidth.
    {C,  {"REYE_MONITOR", "RCMUN_EYE_MONITOR"},           ANY, STD(1930, -1, BR), CRAM_BELOW(8),  KEEP,    RK,
         PMA_REQUIRE_NONE, {0, 0}, nullptr, 6, STD(1929, -1, BR), 6},
    {C,  {"RRX_OC_EN", "RCMUN_RX_OC_EN"},                 ANY, STD(1920, -1, BR), NO_RANGE,       SET(0),  RK,            PLAIN},
    {C,  {"RRX_ROC_IP", "RCMUN_ROC_IP"},                  ANY, STD(1920, -1, BR), NO_RANGE,       SET(1),  RK,            PLAIN},
    {C,  {"RRX_OC_CALPD", "RCMUN_RX_OC_CALPD"},           ANY, NONE,              NO_RANGE,       KEEP,    RK,            PLAIN},
    {C,  {"RRX_OC", "RCMUN_RX_OC"},                       ANY, NONE,              CRAM_BELOW(8),  KEEP,    RK,            PLAIN},
    {C,  {"RFORCE0_FREQDET", "RCMUN_FORCE0_FREQDET"},     ANY, NONE,              NO_RANGE,       KEEP,    RK,            PLAIN},
    {C,  {"RFORCE1_FREQDET", "RCMUN_FORCE1_FREQDET"},     ANY, NONE,              NO_RANGE,       KEEP,    RK,            PLAIN},
    {EQ, {"RPMA_RESERVED16", "RCMUN_RESERVED16"},         ANY, DMB(1934, -1, BR), NO_RANGE,       KEEP,    RK,            PLAIN},
    // The DFE clock settings in reserved bits, in their groups' order.
    {EQ, {"RPMA_RESERVED30"},                             ANY, STD(2477, -1, BR), NO_RANGE,       SET(0),  RK,            PLAIN},
    {EQ, {"RPMA_RESERVED31"},                             ANY, STD(2477, -1, BR), NO_RANGE,       SET(1),  RK,            PLAIN},
    {EQ, {"RPMA_RESERVED12"},                             ANY, STD(2477, -1, BR), NO_RANGE,       SET(2),  RK,            PLAIN},
    {EQ, {"RPMA_RESERVED25"},                             ANY, STD(2478, -1, BR), NO_RANGE,       SET(0),  RK,            PLAIN},
    {EQ, {"RPMA_RESERVED24"},                             ANY, STD(2478, -1, BR), NO_RANGE,       SET(1),  RK,            PLAIN},
    {EQ, {"RPMA_RESERVED21"},                             ANY, STD(2478, -1, BR), NO_RANGE,       SET(2),  RK,            PLAIN},
    {EQ, {"RPMA_RESERVED26", "RPMA_RESERVED27", "RPMA_RESERVED28", "RPMA_RESERVED29"}, ANY, STD(2479, -1, BR), NO_RANGE, SUB(26), RK, PLAIN},
};

// Transmitters: 220, or 222 for a central name; the serializer clock selects and the
// clock-mux selects between the two tables are the handler's own.
const FABGEN3_PMA_RULE kTxPmaRules[] = {
    {C,  {"RPOWDNT", "RCMUN_POWDNT"},                     ANY, DMB(1213, -1, BR), NO_RANGE,      KEEP,   CHAIN,           PLAIN},
    // Bit 0 alone: bit 1 is "RTX_CGB_PDB"'s.
    {C,  {"RTX_OB_PDB", "RCMUN_TX_OB_PDB"},               ANY, STD(1165, -1, BR), CRAM_OWN_BIT0, KEEP,   CHAIN,           PLAIN},
    {C,  {"RTX_CGB_PDB", "RCMUN_TX_CGB_PDB"},             ANY, STD(1165, -1, BR), NO_RANGE,      SET(1), CHAIN,           PLAIN},
    {C,  {"RPMADWIDTH_TX", "RCMUN_PMADWIDTH_TX"},         ANY, STLMAP(1914, -1, BR), NO_RANGE,   SET(0), CHAIN_CENTRAL_0, PLAIN},
    {C,  {"RPMA_DOUBLEWIDTH_TX", "RCMUN_PMA_DOUBLEWIDTH_TX"}, ANY, STLMAP(1914, -1, BR), NO_RANGE, SET(1), CHAIN_CENTRAL_0, PLAIN},
    {C,  {"RPRE_EM_1T_NO_PCIE", "RCMUN_PRE_EM_1T"},       ANY, STD(1176, 0, BR),  CRAM_BELOW(5), KEEP,   RK,              PLAIN},
    {C,  {"RPRE_EM_1T_A"},                                ANY, STD(1176, 1, BR),  CRAM_BELOW(5), KEEP,   RK,              PLAIN},
    {C,  {"RPRE_EM_1T_B"},                                ANY, STD(1176, 2, BR),  CRAM_BELOW(5), KEEP,   RK,              PLAIN},
    {C,  {"RPRE_EM_1T_C"},                                ANY, STD(1176, 3, BR),  CRAM_BELOW(5), KEEP,   RK,              PLAIN},
    {C,  {"RPRE_EM_2T", "RCMUN_PRE_EM_2T"},               ANY, STD(1175, -1, BR), CRAM_BELOW(4), KEEP,   RK,              PLAIN},
    {C,  {"RSIG_INV_2T", "RCMUN_SIG_INV_2T"},             ANY, DMB(1197, -1, BR), NO_RANGE,      KEEP,   RK,              PLAIN},
    {C,  {"RPRE_EM_PT", "RCMUN_PRE_EM_PT"},               ANY, STD(1177, -1, BR), CRAM_BELOW(4), KEEP,   RK,              PLAIN},
    {C,  {"RSIG_INV_PTAP", "RCMUN_SIG_INV_PTAP"},         ANY, DMB(1198, -1, BR), NO_RANGE,      KEEP,   RK,              PLAIN},
    {C,  {"RSLEW", "RCMUN_RSLEW"},                        ANY, STD(1154, -1, BR), CRAM_BELOW(2), KEEP,   RK,              PLAIN},
    {C,  {"RTX_VTT", "RCMUN_TX_VTT"},                     ANY, STD(1196, -1, BR), CRAM_BELOW(2), KEEP,   RK,              PLAIN},
    {C,  {"RTX_LST", "RCMUN_TX_LST"},                     ANY, STD(1174, -1, BR), CRAM_BELOW(4), KEEP,   RK,              PLAIN},
    {PMA_CONTAINS_SECOND_ONE_LONGER, {"RRX_DET", "RCMUN_RX_DET"}, ANY, STD(1208, -1, BR), CRAM_BELOW(2), KEEP, RK,         PLAIN},
    {C,  {"RTX_TERM_SEL", "RCMUN_TX_TERM_SEL"},           ANY, STD(1188, -1, BR), CRAM_BELOW(3), KEEP,   RK,              PLAIN},
    {C,  {"RCRU_RLBK", "RCMUN_RLBK"},                     ANY, DMB(1880, -1, BR), NO_RANGE,      KEEP,   RK,              PLAIN},
    {C,  {"RPCLKSEL", "RCMUN_PCLKSEL"},                   ANY, DMB(1146, -1, BR), NO_RANGE,      KEEP,   RK,              PLAIN},
    {C,  {"RVOD_SEL_NON_PCIE", "RCMUN_VOD_SEL"},          ANY, STD(1178, 0, BR),  CRAM_BELOW(3), KEEP,   RK,              PLAIN},
    {C,  {"RVOD_SELA"},                                   ANY, STD(1178, 1, BR),  CRAM_BELOW(3), KEEP,   RK,              PLAIN},
    {C,  {"RVOD_SELB"},                                   ANY, STD(1178, 2, BR),  CRAM_BELOW(3), KEEP,   RK,              PLAIN},
    {C,  {"RVOD_SELC"},                                   ANY, STD(1178, 3, BR),  CRAM_BELOW(3), KEEP,   RK,              PLAIN},
    {C,  {"RVOD_SELD"},                                   ANY, STD(1178, 4, BR),  CRAM_BELOW(3), KEEP,   RK,              PLAIN},
    {C,  {"RPCS_SD_SEL", "RCMUN_PCS_SD_SEL"},             ANY, DMB(1147, -1, BR), NO_RANGE,      KEEP,   RK,              PLAIN},
    {C,  {"RLOWV", "RCMUN_LOWV"},                         ANY, NONE,              NO_RANGE,      KEEP,   RK,              PLAIN},
};
// Tried after the first table and after the two "X_EN" cases of the handler. Bits 2 and 3 of type
// 1144 are set here and bits 0 and 1 in those cases. The chained central names continue to the
// divider: "RCMUN_DELAY_SEL" sets bit 2 of 1144 and then bit 2 of 1114, and "RCMUN_RESERVED19"
// sets bit 0 of 1145 and then bit 0 of 1114.
const FABGEN3_PMA_RULE kTxPmaLaterRules[] = {
    {C,  {"RCGB_DELAY_SEL", "RCMUN_DELAY_SEL"},           ANY, STD(1144, -1, BR), NO_RANGE,      SET(2), CHAIN_CENTRAL,   PLAIN},
    {C,  {"RCMUN_HT_SEL"},                                ANY, STD(1144, -1, BR), NO_RANGE,      SET(3), RK,              PLAIN},
    {EQ, {"RCMUN_RESERVED19"},                            ANY, STD(1145, -1, BR), NO_RANGE,      SET(0), CHAIN,           CENTRAL_TX},
    {C,  {"RIMPCTRL"},                                    ANY, DMB(1170, -1, BR), NO_RANGE,      KEEP,   RK,              PLAIN},
    {C,  {"R_DFT_SEL", "RCMUN_TX_DFT_SEL"},               ANY, NONE,              CRAM_BELOW(3), KEEP,   RK,              PLAIN},
    {EQ, {"RPMA_RESERVED16", "RCMUN_RESERVED16"},         ANY, DMB(1934, -1, BR), NO_RANGE,      KEEP,   CHAIN,           PLAIN},
    {EQ, {"RPMA_RESERVED17", "RCMUN_RESERVED17"},         ANY, DMB(1148, -1, BR), NO_RANGE,      KEEP,   RK,              PLAIN},
};
// clang-format on

#undef CENTRAL_DIVIDER
#undef CHANNEL_0
#undef CENTRAL_TX
#undef CHAIN
#undef CHAIN_CENTRAL
#undef CHAIN_CENTRAL_0
#include "fabgen3_hssi_pma_table_end.h"

}  // namespace

// The rule of a table that takes the name, placed on the handler's block; false when none
// takes it. `chain` tells whether the rule hands the bit on.
bool FABGEN3_PELTRA_HSSI_BUILDER::place_pma_rule(const FABGEN3_PMA_RULE* rules, std::size_t num_rules, ASMDB_DIE* die,
                                                 const std::string& name, int bit_address, unsigned icd_index,
                                                 int channel_index, int block_type, bool& chain,
                                                 FABGEN3_PMA_MATCH& match) {
  // What the matcher needs besides the name to choose between the two forms and to run the checks
  // of the rule. All fields are assigned below, before the call is used.
  FABGEN3_PMA_CALL call;
  call.local = false;
  call.block = block_type;
  // Worked out from the name once more, by the same test with which the handlers choose their
  // block, so the form of the name and the block agree.
  call.cmu = central(name);
  call.channel = channel_index;
  // The rules of the tables in this file are open to any pass, so one fixed pass number is enough.
  call.pass = 0;
  // Cleared first, so that a name no rule takes leaves no chaining behind. The transmitter handler
  // uses the same variable for two tables in turn.
  chain = false;
  // False means that nothing was placed and the name is still free, so the caller may try another
  // table or report the name as not its own.
  if (!fabgen3_match_pma_rule(rules, num_rules, name, call, FABGEN3_THIS_FILE, match, chain)) return false;
  // A match may come without a group. The name then counts as taken, nothing is placed, and the
  // method still ends with true.
  if (match.group != nullptr) {
    const FABGEN3_PMA_GROUP& group = *match.group;
    // Most rules leave the block to the handler; some name a fixed one. "RCMUN_TERM" in the PLL
    // table goes on block 72, although the handler passes 233 for that name. The test has to come
    // before the cast, since the marker is not a block number.
    const ASMDB_ARCH_GROUP_BLOCK_TYPE block = B(group.block == FABGEN3_PMA_BLOCK_RULE ? block_type : group.block);
    const unsigned channel = static_cast<unsigned>(channel_index);
    switch (group.kind) {
      case PMA_STD_GROUP:
        // match.index is the bit of the field after the rule has adjusted it, not the number in
        // the name. For "RREFCLK_SEL" ending in 1 the rule adds 2, and bit 3 of type 1120 is set.
        handle_arch_std(die, bit_address, T(group.type), block, group.sub, icd_index, channel, match.index, kWrapped);
        break;
      case PMA_STLMAP_GROUP:
        // The same arguments as for the standard kind, but through the call for stlmapped groups.
        // The kind in the rule must therefore agree with the row: type 1123 is STL in kPmaRows and
        // STLMAP in the PLL rules.
        handle_arch_stlmap(die, bit_address, T(group.type), block, group.sub, icd_index, channel, match.index,
                           kWrapped);
        break;
      case PMA_DUMB_GROUP:
        // A dumb group has no field, so the index of the match is not passed on.
        handle_arch_dumb(die, bit_address, T(group.type), block, group.sub, icd_index, channel, kWrapped);
        break;
      // Both kinds place nothing. The bit is still taken, which keeps names that are known but
      // have no setting from being handed back as unknown.
      case PMA_NO_GROUP:
      case PMA_DECLINE:
        break;
    }
  }
  // True says that the name belongs to this table, not that a bit was placed. A rule without a
  // group ends here as well.
  return true;
}

// Last handler of the chains: it is reached directly, from the PLL handler and from the
// transmitter handler. The two unnamed parameters are not used, and the callers in this file pass
// 0 for them. The name is taken by reference but is not changed.
bool FABGEN3_PELTRA_HSSI_BUILDER::handle_quad_clkdiv_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address,
                                                                  unsigned icd_index, int channel_index, unsigned,
                                                                  unsigned) {
  // A channel name goes on 238 whatever the channel is. A central name goes on 239 for channel 0
  // and on 240 for the others: "RCMUN_CGB_M_SEL" on channel 1 sets type 1116 of block 240.
  const int clkdiv_type = !central(name) ? 238 : channel_index == 0 ? 239 : 240;
  bool chain = false;
  FABGEN3_PMA_MATCH match;
  // `chain` is required by the call and then dropped, because no rule of this table hands its bit
  // on. A chaining rule added here would have no effect without further code.
  return place_pma_rule(kClkdivRules, std::size(kClkdivRules), die, name, bit_address, icd_index, channel_index,
                        clkdiv_type, chain, match);
}

// Takes PLL names directly, and also the central reset and termination bits that the receiver
// handler passes on. It chooses block 233 for a central name and 229 otherwise.
bool FABGEN3_PELTRA_HSSI_BUILDER::handle_quad_pll_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address,
                                                               unsigned icd_index, int channel_index, unsigned,
                                                               unsigned) {
  bool chain = false;
  FABGEN3_PMA_MATCH match;
  if (!place_pma_rule(kPllRules, std::size(kPllRules), die, name, bit_address, icd_index, channel_index,
                      central(name) ? 233 : 229, chain, match))
    return false;
  // The last rule of the table, for the dynamic switch names, is the one that chains. Its bit is
  // first placed in type 1117 of the PLL and then in the same type of the divider, so the two stay
  // alike. The answer of the divider handler becomes the answer for the name.
  return chain ? handle_quad_clkdiv_standard_bit(die, name, bit_address, icd_index, channel_index, 0, 0) : true;
}

// Covers central names whose groups lie on several blocks: 72, 221, 222 and 233. The block
// therefore comes from the rule and not from the name.
bool FABGEN3_PELTRA_HSSI_BUILDER::handle_quad_cmu_pma_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address,
                                                                   unsigned icd_index, int channel_index, unsigned,
                                                                   unsigned) {
  bool chain = false;
  FABGEN3_PMA_MATCH match;
  // The block passed is 0, which no group uses. This works because each rule of the table names
  // its own block or has no group; a rule that left the block to the handler would ask for block
  // 0. No rule chains, so `chain` is not looked at.
  return place_pma_rule(kCmuPmaRules, std::size(kCmuPmaRules), die, name, bit_address, icd_index, channel_index, 0,
                        chain, match);
}

// Works out bits by hand instead of through a rule table, because the bit depends on the channel
// as well as on the number in the name. All three name groups end on the quad block, in types 1171
// and 1135.
bool FABGEN3_PELTRA_HSSI_BUILDER::handle_dedicated_clock_paths_standard_bit(ASMDB_DIE* die, std::string& name,
                                                                            int bit_address, unsigned icd_index,
                                                                            int channel_index, unsigned, unsigned) {
  // Read before the name is recognised; it has a meaning only in the branches below.
  const uint32_t cram_index = cram_index_of(name);
  const unsigned channel = static_cast<unsigned>(channel_index);
  int type = 0;
  uint32_t mux_bit = 0;
  // A failed check would put the bit on another channel's bit or past the field: it is
  // reported and placed nowhere. Each channel owns 12 bits of 1171, and two "_GCLKEN" bits
  // and one "_RGPLLEN" bit of 1135.
  if (has(name, "_IQCLKEN")) {
    // The enables come from channels 0 and 2 alone, one for each half of the 24-bit field. A
    // failed check still returns true: the name was recognised, and no other handler should look
    // for it.
    if (!FABGEN3_CHECK(channel_index == 0 || channel_index == 2, "(channel_index == 0) || (channel_index == 2)"))
      return true;
    // A number of 12 or more on channel 0 would run into the half of channel 2, and on channel 2
    // it would pass the end of the field.
    if (!FABGEN3_CHECK(cram_index < 12, "cram_index < 12")) return true;
    type = 1171;
    // Channel 0 fills bits 0 to 11 and channel 2 bits 12 to 23: number 5 on channel 2 becomes bit
    // 17.
    mux_bit = channel_index == 2 ? cram_index + 12 : cram_index;
  } else if (has(name, "_GCLKEN")) {
    // Both checks are evaluated into variables before the test, so a name that breaks both rules
    // is reported for both. Joined directly with a logical operator, the second could be skipped.
    const bool in_range = FABGEN3_CHECK(cram_index < 2, "cram_index < 2");
    const bool on_channel =
        FABGEN3_CHECK(channel_index == 0 || channel_index == 2, "(channel_index == 0) || (channel_index == 2)");
    if (!in_range || !on_channel) return true;
    type = 1135;
    // Type 1135 has six bits, three for each pair of channels. Channel 0 has bits 0 and 1 and
    // channel 2 has bits 3 and 4; bits 2 and 5 are left to the "_RGPLLEN" names.
    mux_bit = channel_index == 2 ? cram_index + 3 : cram_index;
  } else if (has(name, "_RGPLLEN")) {
    // These names come from the odd channels, while the other two groups of names come from the
    // even ones.
    if (!FABGEN3_CHECK(channel_index == 1 || channel_index == 3, "(channel_index == 1) || (channel_index == 3)"))
      return true;
    // One bit per channel, so the only number accepted is 0. Number 1 on channel 1 would become
    // bit 3, which belongs to channel 2.
    if (!FABGEN3_CHECK(cram_index == 0, "cram_index == 0")) return true;
    type = 1135;
    // With the number at 0, channel 1 sets bit 2 and channel 3 sets bit 5, the two bits that the
    // "_GCLKEN" names leave free.
    mux_bit = channel_index == 3 ? cram_index + 5 : cram_index + 2;
  } else {
    // The name is none of the three, nothing has been placed, and the caller can offer it to
    // another handler.
    return false;
  }
  // Reached with type and bit set by one of the branches, since the others have returned; the
  // initial type 0 does not get this far. The index is -1 because neither group is split into
  // indexes.
  handle_arch_std(die, bit_address, T(type), B(kQuadBlock), -1, icd_index, channel, mux_bit, kWrapped);
  return true;
}

// Starts the longest chain: receiver, then PLL and, where a PLL rule asks for it, divider. Block
// 221 is used for a central name and 219 otherwise.
bool FABGEN3_PELTRA_HSSI_BUILDER::handle_quad_rx_pma_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address,
                                                                  unsigned icd_index, int channel_index, unsigned,
                                                                  unsigned) {
  bool chain = false;
  FABGEN3_PMA_MATCH match;
  // `match` is filled for the check of type 1194 further down, so it has to be read after this
  // call has returned true.
  if (!place_pma_rule(kRxPmaRules, std::size(kRxPmaRules), die, name, bit_address, icd_index, channel_index,
                      central(name) ? 221 : 219, chain, match))
    return false;
  // The central common mode is the reference-clock divider's too.
  if (match.group != nullptr && match.group->type == 1194 && has(name, "RCMUN_RX_VTT"))
    handle_arch_std(die, bit_address, T(1194), B(kRefclkDiv), -1, icd_index, static_cast<unsigned>(channel_index),
                    match.index, kWrapped);
  // The rules that chain here do so for the central names "RCMUN_RXURST" and "RCMUN_TERM". The PLL
  // handler looks the name up again in its own table, which places the first in type 1158 of block
  // 233 and the second in type 1138 of block 72. The receiver bit is already set by then, and the
  // result is that of the PLL handler.
  return chain ? handle_quad_pll_standard_bit(die, name, bit_address, icd_index, channel_index, 0, 0) : true;
}

// Looks in four places in a fixed order: the first rule table, the two "X_EN" names, the later
// table and the clock-mux selects. The first that takes the name ends the search. Names with a
// divider side go on through `chained`.
bool FABGEN3_PELTRA_HSSI_BUILDER::handle_quad_tx_pma_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address,
                                                                  unsigned icd_index, int channel_index, unsigned,
                                                                  unsigned) {
  const int tx_pma_type = central(name) ? 222 : 220;
  const unsigned channel = static_cast<unsigned>(channel_index);
  bool chain = false;
  FABGEN3_PMA_MATCH match;
  // Captures by reference and passes on the same name, address and channel, so the divider handler
  // sees the bit exactly as it came in. It chooses its own block, which for a central name depends
  // on the channel.
  auto chained = [&]() {
    return handle_quad_clkdiv_standard_bit(die, name, bit_address, icd_index, channel_index, 0, 0);
  };
  if (place_pma_rule(kTxPmaRules, std::size(kTxPmaRules), die, name, bit_address, icd_index, channel_index, tx_pma_type,
                     chain, match))
    return chain ? chained() : true;

  // Needed by the hand-written cases below; the tables take the number from the name themselves.
  const uint32_t cram_index = cram_index_of(name);
  // The channel form. "RCMUN_CGB_X_EN" does not contain this text, because "_CGB" follows the N
  // there, so the two tests do not overlap and their order does not matter.
  if (has(name, "RCGB_X_EN")) {
    // Past 1 the bit would land on another select's bit.
    if (!FABGEN3_CHECK(cram_index < 2, "cram_index < 2")) return true;
    // One bit serves two groups: number 1 sets bit 1 of the clock select 1144 here and bit 1 of
    // the parallel-clock select 1145 below. Both groups are needed to describe the same switch.
    handle_arch_std(die, bit_address, T(1144), B(tx_pma_type), -1, icd_index, channel, cram_index, kWrapped);
    // The result is not used: a failure is reported and the placement goes on.
    FABGEN3_CHECK(tx_pma_type == 220, "tx_pma_type == BLOCK_VH_TX_PMA");
    handle_arch_std(die, bit_address, T(1145), B(tx_pma_type), -1, icd_index, channel, cram_index, kWrapped);
    return true;
  }
  // The central form differs from the channel one in two ways: number 0 goes to a single group,
  // and number 1 also goes on to the central divider.
  if (has(name, "RCMUN_CGB_X_EN")) {
    if (!FABGEN3_CHECK(cram_index < 2, "cram_index < 2")) return true;
    // Both numbers, 0 and 1, are placed in the 4-bit clock select of the central transmitter.
    handle_arch_std(die, bit_address, T(1144), B(tx_pma_type), -1, icd_index, channel, cram_index, kWrapped);
    FABGEN3_CHECK(tx_pma_type == 222, "tx_pma_type == BLOCK_VH_TX_PMA_CENTRAL");
    // Number 0 ends here. Bit 0 of type 1145 is set from "RCMUN_RESERVED19" for the central
    // transmitter, so placing it here too would give that bit two sources.
    if (cram_index != 1) return true;
    handle_arch_std(die, bit_address, T(1145), B(tx_pma_type), -1, icd_index, channel, cram_index, kWrapped);
    // Number 1 is also bit 1 of type 1114 on the central divider. The divider rule for this name
    // accepts number 1 alone, which is the second reason why number 0 must have left before this
    // point.
    return chained();
  }
  // `chain` and `match` are used again: place_pma_rule clears the first on entry, so nothing of
  // the search in the first table remains.
  if (place_pma_rule(kTxPmaLaterRules, std::size(kTxPmaLaterRules), die, name, bit_address, icd_index, channel_index,
                     tx_pma_type, chain, match))
    return chain ? chained() : true;
  // The last name this handler knows. Anything else is returned as not taken, with nothing placed.
  if (!has(name, "PMA_SIDE_CLKMUXSEL")) return false;
  // Reported only. The channels that receive the bit are worked out from its number in
  // place_clock_mux_select, and channel_index is not passed on.
  FABGEN3_CHECK(channel_index == 0, "channel_index == 0");
  return place_clock_mux_select(die, cram_index, bit_address, icd_index);
}

// A PMA-side clock-mux select bit, 24 to 103, on the groups of the two channels it serves;
// false for another number.
bool FABGEN3_PELTRA_HSSI_BUILDER::place_clock_mux_select(ASMDB_DIE* die, uint32_t cram_index, int bit_address,
                                                         unsigned icd_index) {
  // Two runs of 16 numbers, 24 to 39 and 40 to 55, go on type 1172 of the quad block. Numbers 56
  // to 103 are treated below, on the PLL blocks.
  if (cram_index >= 24 && cram_index <= 55) {
    // Brings both runs to 0 to 15: 24 and 40 become 0, and 45 becomes 5. Which run a number came
    // from still matters for the channel lookup, which gets the full number.
    const uint32_t local = cram_index <= 39 ? cram_index - 24 : cram_index - 40;
    // Each bit is placed twice, once for each of the two channels it serves, and each pass has
    // group indexes of its own.
    for (uint32_t pass = 0; pass < 2; ++pass) {
      const int channel = get_associated_channel_index(cram_index, pass == 1);
      // The starting point for a channel other than 2: index 0 of the pass, with the local number
      // as the bit, 0 to 15.
      uint32_t group_index = 0;
      uint32_t mux_bit = local;
      // On channel 2 the first four numbers leave the wide group. Numbers 0 and 1 become bits 0
      // and 1 of the 2-bit group at index 1, so the local number can stay as it is.
      if (channel == 2 && local <= 1) {
        group_index = 1;
      } else if (channel == 2 && local <= 3) {
        group_index = 2;
        // Numbers 2 and 3 become bits 0 and 1 of the second 2-bit group, at index 2.
        mux_bit = local - 2;
      } else if (channel == 2) {
        // Numbers 4 to 15 become bits 16 to 27 of the wide group, directly after the 16 bits used
        // for the other channels. The last of them, 15 plus 12, is 27, the top bit of a group 28
        // bits wide.
        mux_bit = local + 12;
      }
      // The second pass uses indexes 3 to 5 in the same pattern, wide group first and then the two
      // narrow ones. Local number 2 on channel 2 in the second pass ends at index 5, bit 0. The
      // rows of type 1172 are laid out in this order.
      group_index += pass * 3;
      // Progress text written on each pass, for a successful placement too; it is not an error
      // report. It shows the index after the pass offset has been added.
      CERR << "We have index:" + std::to_string(pass) + "\n";
      CERR << "\tlci:" + std::to_string(local) + "\n";
      CERR << "\tai:" + std::to_string(group_index) + " ci:" + std::to_string(cram_index) +
                  " lci:" + std::to_string(local) + " chnnl:" + std::to_string(static_cast<unsigned>(channel)) + "\n";
      // The index is given explicitly, since the type has six groups on the same block with two
      // different widths.
      handle_arch_std(die, bit_address, T(1172), B(kQuadBlock), static_cast<int>(group_index), icd_index,
                      static_cast<unsigned>(channel), mux_bit, kWrapped);
    }
    return true;
  }
  // 48 numbers, which are 12 ranges of four bits, go on type 1173 of the PLLs.
  if (cram_index >= 56 && cram_index <= 103) {
    const uint32_t range = (cram_index - 56) / 4;
    // Ranges 4 to 7, the numbers 72 to 87, belong to the central PLL; the four ranges on either
    // side belong to the channel PLLs.
    const int block = range >= 4 && range <= 7 ? 233 : 229;
    // Even ranges use the first index of a pass and odd ranges the second.
    const int base = static_cast<int>(range % 2);
    // The bit in the 4-bit field. Number 78 is 22 after the offset: range 5, block 233, odd base 1
    // and bit 2.
    const uint32_t local = (cram_index - 56) % 4;
    for (uint32_t pass = 0; pass < 2; ++pass) {
      const int channel = get_associated_channel_index(cram_index, pass == 1);
      // The second pass adds 2 to the index, so the four indexes of type 1173 are 0 and 1 for the
      // first channel and 2 and 3 for the second. Number 78 therefore sets bit 2 at index 1 and
      // again at index 3.
      handle_arch_std(die, bit_address, T(1173), B(block), base + static_cast<int>(pass) * 2, icd_index,
                      static_cast<unsigned>(channel), local, kWrapped);
    }
    return true;
  }
  // Numbers below 24 and above 103 place nothing, and the transmitter handler returns this false
  // as its own result.
  return false;
}

// Takes the hard IP names, whose groups lie on block 227, and one quad name. Each name chooses a
// type and whether it is a dumb group; the placement itself is shared at the end.
bool FABGEN3_PELTRA_HSSI_BUILDER::handle_quad_hip_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address,
                                                               unsigned icd_index, int channel_index) {
  const uint32_t cram_index = cram_index_of(name);
  bool recognized = false;
  // The hard IP is placed under the index found for the LC tank entry, not under icd_index. The
  // lookup runs before the name is tested, so it also happens for names that are then refused.
  // `recognized` starts as false and is set through the pointer.
  const unsigned hip_index = static_cast<unsigned>(get_index_from_rba_string(B(kLcTank), "DURNE_HSSI_LC", &recognized));
  // The conversion of -1 gives the largest unsigned number, which stands for no channel: the hard
  // IP groups do not belong to one.
  const unsigned no_channel = static_cast<unsigned>(-1);
  int type = 0;
  // Dumb is the usual case; the two bias controls switch it off because they are fields with a bit
  // number.
  bool dumb = true;
  // Compared as a whole, so a longer name that contains this text is not taken. The bias names are
  // searched for as part of the name, since they end in a number.
  if (name == "HIP_PWRDWN_N") {
    type = 1858;
  } else if (name == "HIP_WRPBCK") {
    type = 1373;
  } else if (has(name, "PMA_SIDE_HIP_BIAS_CTL")) {
    type = 1860;
    dumb = false;
  } else if (has(name, "PMA_SIDE_HIP_MRAM_BIAS_CTL")) {
    type = 1861;
    dumb = false;
  } else if (name == "PMA_WRPBCK") {
    // This bit belongs to the quad and not to the hard IP, so it uses icd_index and the channel of
    // the caller and returns at once. It is placed even when the tank entry was not found.
    handle_arch_dumb(die, bit_address, T(1371), B(kQuadBlock), -1, icd_index, static_cast<unsigned>(channel_index),
                     kWrapped);
    return true;
  } else {
    // Not a name of this handler; nothing has been placed.
    return false;
  }
  // Without the tank's entry the hard IP is unknown (reported by the lookup): nothing is set.
  if (!recognized) return true;
  if (dumb) {
    // Placed under the index of the hard IP. The number in the name plays no part, as a dumb group
    // has no field.
    handle_arch_dumb(die, bit_address, T(type), B(kHardIp), -1, hip_index, no_channel, kWrapped);
    return true;
  }
  // The two bias controls are two bits wide.
  if (!FABGEN3_CHECK(cram_index < 2, "cram_index < 2 (past the group's field)")) return true;
  // The number in the name is the bit of the bias field, 0 or 1 after the check above. The block
  // and index are those of the dumb case.
  handle_arch_std(die, bit_address, T(type), B(kHardIp), -1, hip_index, no_channel, cram_index, kWrapped);
  return true;
}
