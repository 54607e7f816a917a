#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_peltra_hssi_pma"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_peltra_hssi.h"
// clang-format on

#include "fabgen3_hssi_pma_engine.h"

// The transceiver PMA of PELTRA: its 110 settings as group rows in the PMA-quad container.

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// ---------------------------------------------------------------- counts

// Slots of the count array, per PMA quad: quad blocks, channels, central channels, half
// the central channels (each central clock divider serves two); Z for the unused local slot.
enum PMA_COUNT { Z, QB, CH, CC, HC, NUM_PMA_COUNTS };

// The numbers of values of the four settings whose maps run to a fixed maximum.
constexpr unsigned kEyeMonBwMax = 5;
constexpr unsigned kDfePiclkBandwidthMax = 6;
constexpr unsigned kDfePiclkSelMax = 9;
constexpr unsigned kDfePiclkPhaseMax = 17;

#include "fabgen3_hssi_pma_table_begin.h"

// ---------------------------------------------------------------- setting-to-code maps

// clang-format off
const FABGEN3_PMA_CODE kIqTxRxClkSelCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 8}};
const FABGEN3_PMA_CODE kPfdFbclkSelCodes[] = {{0, 2}, {1, 3}, {2, 1}};
// Serialization and deserialization factors.
const FABGEN3_PMA_CODE kWidthFactorCodes[] = {{8, 0}, {10, 1}, {16, 2}, {20, 3}};
const FABGEN3_PMA_CODE kVodSelectionCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 6}, {4, 3}, {5, 7}, {6, 4}, {7, 5}};
const FABGEN3_PMA_CODE kSlewrateCodes[] = {{0, 0}, {1, 3}, {2, 2}, {3, 1}};
const FABGEN3_PMA_CODE kTxCommonModeCodes[] = {{0, 0}, {1, 1}, {3, 3}, {4, 2}};
// Termination of the transmitters and receivers, and the reference-clock divider's IOST.
const FABGEN3_PMA_CODE kTerminationCodes[] = {{1, 0}, {30, 6}, {31, 5}, {32, 4}, {33, 7}};
const FABGEN3_PMA_CODE kSerializerClkSelectCodes[] = {{0, 0}, {2, 1}, {3, 5}, {4, 2}, {5, 3}};
// The central transmitter's: values 1, 6 and 7 get codes of their own.
const FABGEN3_PMA_CODE kCentralSerializerClkSelectCodes[] = {{0, 0}, {1, 4}, {2, 1}, {3, 5}, {4, 2}, {5, 3}, {6, 8}, {7, 12}};
const FABGEN3_PMA_CODE kSerializerPclkSelectCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
const FABGEN3_PMA_CODE kRefclkinSelectCodes[] = {{0, 0}, {1, 1}, {2, 5}, {3, 2}, {4, 3}};
const FABGEN3_PMA_CODE kHysteresisCodes[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}};
const FABGEN3_PMA_CODE kSignalDetectThresholdCodes[] = {{1, 7}, {2, 6}, {3, 5}, {4, 4}, {5, 3}, {6, 2}, {7, 1}, {8, 0}};
const FABGEN3_PMA_CODE kVcoBypassCodes[] = {{0, 0}, {1, 1}, {2, 2}};
const FABGEN3_PMA_CODE kAdaptiveEqualizationCodes[] = {{0, 1}, {1, 1}};
const FABGEN3_PMA_CODE kReverseLoopbackCodes[] = {{0, 1}, {1, 2}, {2, 1}};
const FABGEN3_PMA_CODE kRxCommonModeCodes[] = {{0, 4}, {2, 1}, {4, 0}, {5, 1}};
const FABGEN3_PMA_CODE kDcGainCodes[] = {{0, 0}, {3, 1}, {6, 3}, {9, 7}, {12, 15}};
// The five equalizer controls of the central receivers.
const FABGEN3_PMA_CODE kEqualizerCodes[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 2}};
const FABGEN3_PMA_CODE kEyeMonBwCodes[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}};
const FABGEN3_PMA_CODE kOcNeededCodes[] = {{0, 0}, {1, 3}};
const FABGEN3_PMA_CODE kDfePiclkBandwidthCodes[] = {{1, 0}, {2, 4}, {3, 5}, {4, 6}, {5, 7}};
const FABGEN3_PMA_CODE kDfePiclkSelCodes[] = {{1, 3}, {2, 1}, {3, 0}, {4, 2}, {5, 7}, {6, 5}, {7, 4}, {8, 6}};
const FABGEN3_PMA_CODE kDfePiclkPhaseCodes[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}, {10, 9}, {11, 10}, {12, 11}, {13, 12}, {14, 13}, {15, 14}, {16, 15}};
const FABGEN3_PMA_CODE kCruClockSelectCodes[] = {{1, 0}, {2, 4}, {3, 8}, {4, 9}, {5, 10}, {6, 12}, {7, 13}, {8, 14}, {9, 11}, {10, 15}};
const FABGEN3_PMA_CODE kVcoRangeCodes[] = {{0, 0}, {1, 1}};
const FABGEN3_PMA_CODE kLoopFilterRCodes[] = {{1600, 0}, {3200, 1}, {6400, 2}, {9600, 3}};
const FABGEN3_PMA_CODE kPdLoopFilterRCodes[] = {{600, 0}, {300, 1}, {240, 2}, {170, 3}};
const FABGEN3_PMA_CODE kPllPredivideCodes[] = {{1, 0}, {2, 1}, {4, 2}, {8, 6}};
const FABGEN3_PMA_CODE kMultiplyCodes[] = {{1, 0}, {4, 2}, {5, 3}, {8, 4}, {10, 5}, {16, 6}, {20, 7}, {25, 8}};
const FABGEN3_PMA_CODE kPostScaleCodes[] = {{1, 0}, {2, 1}, {4, 2}, {8, 3}};
// Charge-pump currents; the PD charge pump has no 19.
const FABGEN3_PMA_CODE kChargePumpCurrentCodes[] = {{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {13, 3}, {14, 4}, {19, 6}};
const FABGEN3_PMA_CODE kPdChargePumpCurrentCodes[] = {{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {13, 3}, {14, 4}};
const FABGEN3_PMA_CODE kVoltageRegCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 4}, {6, 2}};
const FABGEN3_PMA_CODE kBbpdOcTestCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
const FABGEN3_PMA_CODE kInclkSelectCodes[] = {{0, 0}, {1, 0}, {2, 1}};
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
  explicit PMA_QUAD_SINK(FABGEN3_PELTRA_HSSI_BUILDER& builder) : m_builder(builder) {}
  void build(ASMDB_DIE* die, const FABGEN3_PMA_ROW& row, const FABGEN3_PMA_BLOCK& block, int sub,
             const unsigned* counts, const CODE_MAP& codes) const override {
    const unsigned count = counts[block.global_count];
    const ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = B(block.block_type);
    switch (row.kind) {
      case PMA_ENCODED:
        m_builder.build_pma_quad_arch_typical_encoded_mux(die, T(row.type), count, sub, block_type, row.arg);
        break;
      case PMA_DUMB:
        m_builder.build_pma_quad_arch_dumb_mux(die, T(row.type), count, row.arg != 0, sub, block_type);
        break;
      case PMA_MAPPED:
        m_builder.build_pma_quad_arch_typical_mapped(die, T(row.type), count, sub, block_type, row.arg, row.bits,
                                                     codes);
        break;
      case PMA_STLMAPPED:
        m_builder.build_pma_quad_arch_typical_stlmapped(die, T(row.type), count, sub, block_type, row.arg, codes);
        break;
    }
  }
  void set_default(ASMDB_DIE* die, const FABGEN3_PMA_ROW& row, int block) const override {
    m_builder.set_default_for_ag(die, T(row.type), row.first_sub, B(block), static_cast<unsigned>(row.default_value));
  }

 private:
  FABGEN3_PELTRA_HSSI_BUILDER& m_builder;
};

}  // namespace

// ================================================================ groups

void FABGEN3_PELTRA_HSSI_BUILDER::build_hssi_pma_groups(ASMDB_DIE* die) {
  const unsigned quads = fabgen_get_num_elem(static_cast<DEV_ELEMENT_ENUM>(793), m_basic_info, m_die_info);
  unsigned counts[NUM_PMA_COUNTS] = {};
  // A die without PMA quads has no per-quad counts: its groups get none.
  if (quads != 0) {
    counts[QB] = static_cast<unsigned>(m_gid_to_quad.size()) / quads;
    counts[CH] = fabgen_get_num_elem(static_cast<DEV_ELEMENT_ENUM>(693), m_basic_info, m_die_info) / quads;
    counts[CC] = static_cast<unsigned>(m_gid_to_cntrl_rx_pma.size()) / quads;
    counts[HC] = counts[CC] >> 1;
  }
  fabgen3_build_pma_rows(die, PMA_QUAD_SINK(*this), kPmaRows, sizeof(kPmaRows) / sizeof(kPmaRows[0]), counts,
                         FABGEN3_THIS_FILE);
}
