// Makes the arch groups of the transceiver PMA and decides which group, and which bit of its code,
// a named configuration bit belongs to. The build fills an array of counts from the die and hands
// it to the row table. For QUAD lines each handler derives a block from the name and channel and
// lets the shared rule engine search one rule table. A bit that feeds several groups is offered
// again on a later pass, and the tables pass it on to each other through the repeat flag. The
// clock-routing methods at the end compute bit and instance themselves and write to groups already
// built.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_molta_hssi_pma"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_molta_hssi.h"
// clang-format on

#include "fabgen3_hssi_pma_engine.h"
#include "fabgen3_hssi_quad_bits.h"
#include "gen_export.h"

// The transceiver PMA of MOLTA: its 110 group rows and the bit handlers that place the PMA
// bits of "$DPRIO" QUAD lines and "$CFF" lines in those groups.

namespace {

// The row, rule and routing tables hold plain integers; B and T cast them to the enumerations
// where a lookup needs one, with no check that the number is a known enumerator.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// True when the text stands anywhere in the name, not just at its start. The handlers use it to
// tell CMU names, which hold "RCMUN_", from those of ordinary channels.
bool has(const std::string& name, const char* text) { return name.find(text) != std::string::npos; }

// ---------------------------------------------------------------- counts

// Slots of the count array: quads, channels, CMU channels, per quad and halved.
enum PMA_COUNT { N0, NQ, NC, NCQ, NM, NMQ, NM2, NMQ2, NUM_PMA_COUNTS };

#include "fabgen3_hssi_pma_table_begin.h"

// ---------------------------------------------------------------- setting-to-code maps

// clang-format off
const FABGEN3_PMA_CODE kIqTxRxClkSelCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 8}};
// Each pair in these maps is a setting and its code. Setting 0, the default, is code 2, which is
// bit 1 alone; that bit comes from "RCMUN_RESERVED3" in kCmuPmaRules, while bit 0 is
// "RCMUN_FBCLK_SEL".
const FABGEN3_PMA_CODE kPfdFbclkSelCodes[] = {{0, 2}, {1, 3}, {2, 1}};
// Serialization and deserialization factors.
const FABGEN3_PMA_CODE kWidthFactorCodes[] = {{8, 0}, {10, 1}, {16, 2}, {20, 3}};
// The eight settings use the eight three-bit codes once each, but not in order: setting 3 is code
// 6, so bits 1 and 2, and setting 4 is code 3. The order must not be tidied, as any pattern of
// bits stands for some other setting.
const FABGEN3_PMA_CODE kVodSelectionCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 6}, {4, 3}, {5, 7}, {6, 4}, {7, 5}};
// Settings 0 to 3 use up the four two-bit codes, with 1 and 3 swapped: setting 1 is code 3.
// Settings 4 to 8 stay listed to fill the row's nine settings, but -2 is not a pattern two bits
// can hold.
const FABGEN3_PMA_CODE kSlewrateCodes[] = {{0, 0}, {1, 3}, {2, 2}, {3, 1}, {4, -2}, {5, -2}, {6, -2}, {7, -2}, {8, -2}};
// Seventeen settings share two bits, so just four of them have a code. The default is setting 3,
// code 3, with both "RTX_VTT" bits set; setting 4 is code 2.
const FABGEN3_PMA_CODE kTxCommonModeCodes[] = {{0, 0}, {1, 1}, {2, -2}, {3, 3}, {4, 2}, {5, -2}, {6, -2}, {7, -2}, {8, -2}, {9, -2}, {10, -2}, {11, -2}, {12, -2}, {13, -2}, {14, -2}, {15, -2}, {16, -2}};
// Termination of the transmitters and receivers, and the reference-clock divider's IOST.
const FABGEN3_PMA_CODE kTerminationCodes[] = {{1, 0}, {30, 6}, {31, 5}, {32, 4}, {33, 7}};
// For the ordinary channels, on three bits: 0 and 1 are the "RCGB_X_EN" bits and 2 is
// "RCGB_DELAY_SEL". Setting 3 is code 5, so "RCGB_X_EN" 0 together with "RCGB_DELAY_SEL".
const FABGEN3_PMA_CODE kSerializerClkSelectCodes[] = {{0, 0}, {1, -2}, {2, 1}, {3, 5}, {4, 2}, {5, 3}, {6, -2}, {7, -2}};
// The CMU channels have a fourth bit, "RCMUN_HT_SEL", and so a row of their own for the same type
// 1144. The codes shared with the ordinary channels are equal; settings 1, 6 and 7 gain codes
// here. Setting 7 is code 12, so bits 2 and 3, "RCMUN_DELAY_SEL" with "RCMUN_HT_SEL".
const FABGEN3_PMA_CODE kCmuSerializerClkSelectCodes[] = {{0, 0}, {1, 4}, {2, 1}, {3, 5}, {4, 2}, {5, 3}, {6, 8}, {7, 12}};
// Setting and code are equal. On an ordinary channel both bits come from "RCGB_X_EN"; on a CMU
// channel bit 0 is "RCMUN_RESERVED19" and bit 1 is "RCMUN_CGB_X_EN" 1.
const FABGEN3_PMA_CODE kSerializerPclkSelectCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
// Three bits that kClkdivRules gathers from three names: bit 0 from "RCMUN_RESERVED19", bit 1 from
// "RCMUN_CGB_X_EN" 1 and bit 2 from "RCMUN_DELAY_SEL". Setting 2 is code 5 and needs the first and
// the last; setting 3 is code 2 and needs just the middle one.
const FABGEN3_PMA_CODE kRefclkinSelectCodes[] = {{0, 0}, {1, 1}, {2, 5}, {3, 2}, {4, 3}};
// Shared by the valid threshold on four bits and the loss threshold on five. The largest code is
// 14, so no listed setting raises the fifth bit of the loss group. The defaults differ, 2 for
// valid and 4 for loss, and from 1 on the code equals the setting.
const FABGEN3_PMA_CODE kHysteresisCodes[] = {{0, -2}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}};
// The code falls as the setting rises: from 1 to 8 it is 8 less the setting, so the default 3 is
// code 5. The group is four bits wide, yet no listed code reaches bit 3.
const FABGEN3_PMA_CODE kSignalDetectThresholdCodes[] = {{0, -2}, {1, 7}, {2, 6}, {3, 5}, {4, 4}, {5, 3}, {6, 2}, {7, 1}, {8, 0}};
// Bit 0 comes from "RVCOBYPASS" and bit 1 from "RPMA_RESERVED2" or its CMU name. Setting 2 is bit
// 1 alone; both bits together, code 3, is not a listed setting.
const FABGEN3_PMA_CODE kVcoBypassCodes[] = {{0, 0}, {1, 1}, {2, 2}};
// Settings 0 and 1 share code 1, the "RADCE_PDB" bit alone, so the bits can't tell them apart. Of
// the two, setting 1 is the default.
const FABGEN3_PMA_CODE kAdaptiveEqualizationCodes[] = {{0, 1}, {1, 1}, {2, -2}};
// Settings 0 and 2 both have code 1, the "RREVLB_SW" bit, and setting 1 has code 2, the
// "RRX_S_RDLPBK" bit. Even the default, setting 0, has a bit set, so clear bits don't mean setting
// 0 here.
const FABGEN3_PMA_CODE kReverseLoopbackCodes[] = {{0, 1}, {1, 2}, {2, 1}};
// Of 22 settings four have a code, and 2 and 5 share code 1. Setting 4 is the one with all bits
// clear; setting 0 is code 4, bit 2 alone. The same map serves receivers, CMU receivers and block
// 72.
const FABGEN3_PMA_CODE kRxCommonModeCodes[] = {{0, 4}, {1, -2}, {2, 1}, {3, -2}, {4, 0}, {5, 1}, {6, -2}, {7, -2}, {8, -2}, {9, -2}, {10, -2}, {11, -2}, {12, -2}, {13, -2}, {14, -2}, {15, -2}, {16, -2}, {17, -2}, {18, -2}, {19, -2}, {20, -2}, {21, -2}};
// The code adds one set bit for each step of 3 in the setting: 9 is code 7, so bits 0 to 2, and 12
// is code 15. A pattern with a gap, such as 5, belongs to no listed setting.
const FABGEN3_PMA_CODE kDcGainCodes[] = {{0, 0}, {3, 1}, {6, 3}, {9, 7}, {12, 15}};
// The CMU channel's five equalizer controls.
const FABGEN3_PMA_CODE kEqualizerCodes[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 2}};
// From 1 on, the code is the setting less 1. The two bits are numbers 6 and 7 of "REYE_MONITOR",
// so setting 3, code 2, is number 7 alone.
const FABGEN3_PMA_CODE kEyeMonBwCodes[] = {{0, -2}, {1, 0}, {2, 1}, {3, 2}, {4, 3}};
// Setting 1 needs both bits, "RRX_OC_EN" as bit 0 and "RRX_ROC_IP" as bit 1. One without the other
// gives 1 or 2, which is not a listed code.
const FABGEN3_PMA_CODE kOcNeededCodes[] = {{0, 0}, {1, 3}};
// Bit 2 is clear for setting 1 and set for 2 to 5, which then count up in the lower bits: setting
// 4 is code 6. The bits 0, 1 and 2 come from "RPMA_RESERVED30", "RPMA_RESERVED31" and
// "RPMA_RESERVED12", in that order.
const FABGEN3_PMA_CODE kDfePiclkBandwidthCodes[] = {{0, -2}, {1, 0}, {2, 4}, {3, 5}, {4, 6}, {5, 7}};
// Settings 1 to 8 use the eight three-bit codes once each. Settings 5 to 8 repeat 1 to 4 with bit
// 2 added: setting 1 is code 3 and setting 5 is code 7.
const FABGEN3_PMA_CODE kDfePiclkSelCodes[] = {{0, -2}, {1, 3}, {2, 1}, {3, 0}, {4, 2}, {5, 7}, {6, 5}, {7, 4}, {8, 6}};
// The code is the setting less 1, so 16 settings fill the four bits. The bits are
// "RPMA_RESERVED26" to "RPMA_RESERVED29", and their rule takes off 26: number 29 is bit 3.
const FABGEN3_PMA_CODE kDfePiclkPhaseCodes[] = {{0, -2}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}, {10, 9}, {11, 10}, {12, 11}, {13, 12}, {14, 13}, {15, 14}, {16, 15}};
// Used for 229 with six bits and for 233 with four, which works because no code is above 15. Bits
// 0 and 1 are the IQ select and 2 and 3 the reference select, so the default 9, code 11, is both
// IQ bits with reference bit 1.
const FABGEN3_PMA_CODE kCruClockSelectCodes[] = {{0, -2}, {1, 0}, {2, 4}, {3, 8}, {4, 9}, {5, 10}, {6, 12}, {7, 13}, {8, 14}, {9, 11}, {10, 15}};
// One bit whose value is the setting itself.
const FABGEN3_PMA_CODE kVcoRangeCodes[] = {{0, 0}, {1, 1}};
// The settings are values and not ordinals, and the default in the row is written the same way:
// 3200 there means this entry, code 1, so bit 0 is set by default.
const FABGEN3_PMA_CODE kLoopFilterRCodes[] = {{1600, 0}, {3200, 1}, {6400, 2}, {9600, 3}};
// Runs the other way from the map above: the largest setting, 600, has code 0 and the smallest,
// 170, has code 3. The default 300 is code 1.
const FABGEN3_PMA_CODE kPdLoopFilterRCodes[] = {{170, 3}, {240, 2}, {300, 1}, {600, 0}};
// Setting 8 is the code of setting 4 with bit 2 added, 2 and 4 making 6. Bits 0 and 1 are
// "RCRU_M_SEL" and bit 2 is "RCRU_DIV2", so dividing by 8 takes two names.
const FABGEN3_PMA_CODE kPllPredivideCodes[] = {{0, -2}, {1, 0}, {2, 1}, {3, -2}, {4, 2}, {5, -2}, {6, -2}, {7, -2}, {8, 6}};
// The codes count up but leave out 1, so they can't be derived from the position in the list: 4 is
// code 2 and 25 is code 8. Just the factors listed can be selected.
const FABGEN3_PMA_CODE kMultiplyCodes[] = {{1, 0}, {4, 2}, {5, 3}, {8, 4}, {10, 5}, {16, 6}, {20, 7}, {25, 8}};
// The code is the power of two: 1, 2, 4 and 8 become 0, 1, 2 and 3. The settings between them are
// listed with -2 to make up the nine of the row.
const FABGEN3_PMA_CODE kPostScaleCodes[] = {{0, -2}, {1, 0}, {2, 1}, {3, -2}, {4, 2}, {5, -2}, {6, -2}, {7, -2}, {8, 3}};
// Charge-pump and PD charge-pump currents; settings 0 to 21 listed.
const FABGEN3_PMA_CODE kChargePumpCurrentCodes[] = {{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {13, 3}, {14, 4}, {19, 6}};
// Settings 3 and 4 share code 3, and 2 and 6 share code 2, so the bits don't always lead back to
// one setting. Setting 5, code 4, is the one that uses bit 2.
const FABGEN3_PMA_CODE kVoltageRegCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 4}, {6, 2}};
// Setting and code are equal, and the default 4 is bit 2 alone.
const FABGEN3_PMA_CODE kBbpdOcTestCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
// One bit for seven settings: 0 and 1 both leave it clear, 2 sets it, and 3 to 6 have no pattern
// on this block.
const FABGEN3_PMA_CODE kInclkSelectCodes[] = {{0, 0}, {1, 0}, {2, 1}, {3, -2}, {4, -2}, {5, -2}, {6, -2}};
// Setting 0 has the code with both bits set, 3, and is the default, so an untouched divider is not
// one with clear bits. Dividing by 1, 2 and 4 gives codes 0, 1 and 2.
const FABGEN3_PMA_CODE kClkdivPredivideCodes[] = {{0, 3}, {1, 0}, {2, 1}, {3, -2}, {4, 2}};
// clang-format on

// ---------------------------------------------------------------- group rows

// In the order of creation. Columns: name, type, kind, width (encoded, stlmapped), default
// bit (dumb) or settings (mapped), bits (mapped), blocks with global and local counts,
// sub-indexes first to last, codes, default setting, blocks given the default.
// clang-format off
const FABGEN3_PMA_ROW kPmaRows[] = {
    // Clock buffers, CMU, transmitters.
    {"VH_CHANNEL_INTERQUAD_CLOCK_BUFFERS",                  1171, ENC,  24, 0, {{65, NQ, N0}},                                                          -1, -1, NO_CODES,                               ND,   {}},
    {"VH_CHANNEL_INTERQUAD_TXRX_CLOCK_BUFFERS",             1172, ENC,  28, 0, {{65, NQ, N0}},                                                           0,  0, NO_CODES,                               ND,   {}},
    {"VH_CHANNEL_INTERQUAD_TXRX_CLOCK_BUFFERS",             1172, ENC,   2, 0, {{65, NQ, N0}},                                                           1,  2, NO_CODES,                               ND,   {}},
    {"VH_CHANNEL_IQTXRXCLK_SEL",                            1173, MAP,   5, 4, {{229, NC, N0}, {233, NM, N0}},                                           0,  1, CODES(kIqTxRxClkSelCodes),              ND,   {}},
    {"VH_PLL_GPLL_CLOCK_BUFFERS",                           1135, ENC,   6, 0, {{65, NQ, N0}},                                                          -1, -1, NO_CODES,                               ND,   {}},
    {"VH_CMU_USE_REFCLK_DIV",                               1071, DUMB,  1, 0, {{72, NM, NMQ}},                                                         -1, -1, NO_CODES,                               0,    {72}},
    {"VH_CMU_PFD_FBCLK_SEL",                                1075, MAP,   3, 2, {{233, NM, NMQ}},                                                        -1, -1, CODES(kPfdFbclkSelCodes),               0,    {233}},
    {"VH_TX_USE_RX_DETECT",                                 1209, DUMB,  0, 0, {{222, NM, NMQ}},                                                        -1, -1, NO_CODES,                               1,    {222}},
    {"VH_REFCLK_DIVIDER_ENABLE_DIVIDER",                    1137, ENC,   2, 0, {{72, NM, NMQ}},                                                         -1, -1, NO_CODES,                               ND,   {}},
    {"VH_TX_USE_CHANNEL",                                   1213, DUMB,  0, 0, {{220, NC, NCQ}, {222, NM, NMQ}, {238, NC, NCQ}, {240, NM2, NMQ2}, {239, NM2, NMQ2}}, -1, -1, NO_CODES,       0,    {220, 222}},
    {"VH_TX_SERIALIZATION_FACTOR",                          1914, STL,   2, 0, {{220, NC, NCQ}, {222, NM, NMQ}},                                        -1, -1, CODES(kWidthFactorCodes),               ND,   {}},
    {"VH_TX_VOD_SELECTION",                                 1178, MAP,   8, 3, {{220, NC, NCQ}, {222, NM, NMQ}},                                         0,  0, CODES(kVodSelectionCodes),              ND,   {}},
    {"VH_TX_VOD_SELECTION",                                 1178, MAP,   8, 3, {{220, NC, NCQ}},                                                         1,  4, CODES(kVodSelectionCodes),              ND,   {}},
    {"VH_TX_PREEMP_TAP_1",                                  1176, ENC,   5, 0, {{220, NC, NCQ}, {222, NM, NMQ}},                                         0,  0, NO_CODES,                               ND,   {}},
    {"VH_TX_PREEMP_TAP_1",                                  1176, ENC,   5, 0, {{220, NC, NCQ}},                                                         1,  3, NO_CODES,                               ND,   {}},
    {"VH_TX_PREEMP_TAP_2",                                  1175, ENC,   4, 0, {{220, NC, NCQ}, {222, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_TX_PREEMP_TAP_2_INV",                              1197, DUMB,  1, 0, {{220, NC, NCQ}, {222, NM, NMQ}},                                        -1, -1, NO_CODES,                               0,    {220, 222}},
    {"VH_TX_PREEMP_PRETAP",                                 1177, ENC,   4, 0, {{220, NC, NCQ}, {222, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_TX_PREEMP_PRETAP_INV",                             1198, DUMB,  1, 0, {{220, NC, NCQ}, {222, NM, NMQ}},                                        -1, -1, NO_CODES,                               0,    {220, 222}},
    {"VH_TX_SLEWRATE_V2",                                   1154, MAP,   9, 2, {{220, NC, NCQ}, {222, NM, NMQ}},                                        -1, -1, CODES(kSlewrateCodes),                  ND,   {}},
    {"VH_TX_COMMON_MODE",                                   1196, MAP,  17, 2, {{220, NC, NCQ}, {222, NM, NMQ}},                                        -1, -1, CODES(kTxCommonModeCodes),              3,    {220, 222}},
    {"VH_TX_LOW_SPEED_TEST_SELECT",                         1174, ENC,   4, 0, {{220, NC, NCQ}, {222, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_TX_RX_DETECT_CTRL",                                1208, ENC,   2, 0, {{220, NC, NCQ}, {222, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_TX_TERMINATION_RESISTOR",                          1188, MAP,  40, 3, {{220, NC, NCQ}, {222, NM, NMQ}},                                        -1, -1, LISTED(kTerminationCodes, 40),          1,    {220, 222}},
    {"VH_RX_TERMINATION_RESISTOR",                          1189, MAP,  40, 3, {{219, NC, NCQ}, {221, NM, NMQ}},                                        -1, -1, LISTED(kTerminationCodes, 40),          1,    {219, 221}},
    {"VH_REFCLK_DIVIDER_IOST",                              1138, MAP,  40, 3, {{72, NM, NMQ}},                                                         -1, -1, LISTED(kTerminationCodes, 40),          1,    {72}},
    {"VH_TX_ENABLE_REVERSE_SERIAL_LOOPBACK",                1880, DUMB,  1, 0, {{220, NC, NCQ}, {222, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_TX_SERIALIZER_CLK_SELECT_V2",                      1144, MAP,   8, 3, {{220, NC, NCQ}},                                                        -1, -1, CODES(kSerializerClkSelectCodes),       ND,   {}},
    {"VH_TX_SERIALIZER_CLK_SELECT_V2",                      1144, MAP,   8, 4, {{222, NM, NMQ}},                                                        -1, -1, CODES(kCmuSerializerClkSelectCodes),    ND,   {}},
    {"VH_TX_SERIALIZER_PCLK_SELECT",                        1145, MAP,   4, 2, {{220, NC, NCQ}, {222, NM, NMQ}},                                        -1, -1, CODES(kSerializerPclkSelectCodes),      ND,   {}},
    {"VH_CLKDIV_REFCLKIN_SELECT",                           1114, MAP,   5, 3, {{240, NM2, NMQ2}, {239, NM2, NMQ2}},                                    -1, -1, CODES(kRefclkinSelectCodes),            ND,   {}},
    {"VH_TX_SERIALIZER_USE_PCLK",                           1146, DUMB,  1, 0, {{220, NC, NCQ}, {222, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_TX_ENABLE_TRANSMITTER",                            1165, ENC,   2, 0, {{220, NC, NCQ}, {222, NM, NMQ}},                                        -1, -1, NO_CODES,                               0,    {220, 222}},
    {"VH_TX_ENABLE_TRANSMITTER",                            1165, ENC,   2, 0, {{238, NC, NCQ}, {240, NM2, NMQ2}, {239, NM2, NMQ2}},                    -1, -1, NO_CODES,                               0,    {238, 240, 239}},
    {"ASMDB_AT_VH_CHANNEL_CALIBRATION_BUFFERS_DRIVE_MOLTA", 1170, DUMB,  1, 0, {{220, NC, NCQ}},                                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_TX_PCS_PCLK_CLKBUF_ENABLE",                        1902, DUMB,  1, 0, {{218, NC, N0}},                                                         -1, -1, NO_CODES,                               ND,   {}},
    {"VH_TX_PMA_PCLK_CLKBUF_ENABLE",                        1903, DUMB,  1, 0, {{220, NC, N0}, {222, NM, N0}},                                          -1, -1, NO_CODES,                               ND,   {}},
    {"VH_TX_PCS_SIGNAL_DETECT_SELECT",                      1147, DUMB,  1, 0, {{220, NC, NCQ}, {222, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_TX_DISABLE_IDLEGATE",                              1148, DUMB,  0, 0, {{220, NC, NCQ}, {222, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    // Receivers.
    {"VH_RX_USE_CHANNEL",                                   1210, DUMB,  0, 0, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, NO_CODES,                               0,    {229, 233}},
    {"VH_RX_DESERIALIZATION_FACTOR",                        1919, STL,   2, 0, {{219, NC, NCQ}, {221, NM, NMQ}},                                        -1, -1, CODES(kWidthFactorCodes),               ND,   {}},
    {"VH_RX_SIGNAL_DETECT_HYSTERESIS_VALID_THRESHOLD",      1192, MAP,  15, 4, {{219, NC, NCQ}, {221, NM, NMQ}},                                        -1, -1, CODES(kHysteresisCodes),                2,    {219, 221}},
    {"VH_RX_SIGNAL_DETECT_HYSTERESIS_LOSS_THRESHOLD",       1193, MAP,  15, 5, {{219, NC, NCQ}, {221, NM, NMQ}},                                        -1, -1, CODES(kHysteresisCodes),                4,    {219, 221}},
    {"VH_RX_SIGNAL_DETECT_THRESHOLD",                       1190, MAP,   9, 4, {{219, NC, NCQ}, {221, NM, NMQ}},                                        -1, -1, CODES(kSignalDetectThresholdCodes),     3,    {219, 221}},
    {"VH_RX_FORCE_SIGNAL_DETECT",                           1885, DUMB,  1, 0, {{219, NC, NCQ}, {221, NM, NMQ}},                                        -1, -1, NO_CODES,                               1,    {219, 221}},
    {"VH_RX_ALLOW_VCO_BYPASS",                              1895, MAP,   3, 2, {{219, NC, NCQ}, {221, NM, NMQ}},                                        -1, -1, CODES(kVcoBypassCodes),                 ND,   {}},
    {"VH_RX_INPUT_BUFFER_ENABLE",                           1166, DUMB,  1, 0, {{219, NC, NCQ}, {221, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_USE_IB_POWER_DN",                               1156, DUMB,  1, 0, {{219, NC, NCQ}, {221, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    // The two enables go block by block: 229 sub-indexes 0 and 1, then 233.
    {"VH_PLL_ENABLE",                                       1136, DUMB,  1, 0, {{229, NC, NCQ}},                                                         0,  0, NO_CODES,                               ND,   {}},
    {"VH_PLL_ENABLE",                                       1136, DUMB,  0, 0, {{229, NC, NCQ}},                                                         1,  1, NO_CODES,                               ND,   {}},
    {"VH_PLL_ENABLE",                                       1136, DUMB,  1, 0, {{233, NM, NMQ}},                                                         0,  0, NO_CODES,                               ND,   {}},
    {"VH_PLL_ENABLE",                                       1136, DUMB,  0, 0, {{233, NM, NMQ}},                                                         1,  1, NO_CODES,                               0,    {229, 233}},
    {"VH_RX_USE_ANALOG_RESET",                              1158, DUMB,  1, 0, {{219, NC, NCQ}, {221, NM, NMQ}, {233, NM, NMQ}},                        -1, -1, NO_CODES,                               0,    {219, 221, 233}},
    {"VH_RX_ADAPTIVE_EQUALIZATION_MODE",                    1159, MAP,   3, 3, {{219, NC, NCQ}},                                                        -1, -1, CODES(kAdaptiveEqualizationCodes),      1,    {219}},
    {"VH_RX_ALLOW_SERIAL_LOOPBACK",                         1888, DUMB,  1, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_SEND_DIRECT_REVERSE_SERIAL_LOOPBACK",           1879, MAP,   3, 2, {{219, NC, NCQ}, {221, NM, NMQ}},                                        -1, -1, CODES(kReverseLoopbackCodes),           0,    {219, 221}},
    {"VH_RX_LOW_SPEED_TEST_SELECT",                         1179, ENC,   5, 0, {{219, NC, NCQ}, {221, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_ENABLE_LOCK_TO_DATA_SIG_V2",                    1893, DUMB,  1, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_ENABLE_LOCK_TO_REFCLK_SIG_V2",                  1892, DUMB,  1, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_IGNORE_LOCK_DETECT",                            1889, DUMB,  1, 0, {{219, NC, NCQ}, {221, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_PCS_PCLK_CLKBUF_ENABLE",                        1900, DUMB,  1, 0, {{217, NC, N0}},                                                         -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_PMA_PCLK_CLKBUF_ENABLE",                        1901, DUMB,  1, 0, {{219, NC, N0}, {221, NM, N0}},                                          -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_COMMON_MODE",                                   1194, MAP,  22, 3, {{219, NC, NCQ}, {221, NM, NMQ}, {72, NM, NMQ}},                         -1, -1, CODES(kRxCommonModeCodes),              ND,   {}},
    {"VH_RX_EQUALIZER_DC_GAIN",                             1181, STL,   4, 0, {{219, NC, NCQ}, {221, NM, NMQ}},                                        -1, -1, CODES(kDcGainCodes),                    ND,   {}},
    {"VH_RX_LPF_CUTOFF",                                    1921, ENC,   2, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               1,    {219}},
    {"VH_RX_HPF_CUTOFF",                                    1922, ENC,   2, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               1,    {219}},
    {"VH_RX_LF_OS",                                         1923, ENC,   4, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               15,   {219}},
    {"VH_RX_HF_OS",                                         1924, ENC,   4, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               15,   {219}},
    {"VH_RX_EQUALIZER_CTRL_A",                              1160, ENC,   3, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_A",                              1160, MAP,   8, 2, {{221, NM, NMQ}},                                                        -1, -1, CODES(kEqualizerCodes),                 ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_B",                              1161, ENC,   3, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_B",                              1161, MAP,   8, 2, {{221, NM, NMQ}},                                                        -1, -1, CODES(kEqualizerCodes),                 ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_C",                              1162, ENC,   3, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_C",                              1162, MAP,   8, 2, {{221, NM, NMQ}},                                                        -1, -1, CODES(kEqualizerCodes),                 ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_D",                              1163, ENC,   3, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_D",                              1163, MAP,   8, 2, {{221, NM, NMQ}},                                                        -1, -1, CODES(kEqualizerCodes),                 ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_V",                              1164, ENC,   3, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_V",                              1164, MAP,   8, 2, {{221, NM, NMQ}},                                                        -1, -1, CODES(kEqualizerCodes),                 ND,   {}},
    {"VH_RX_EQ_MAX_GRADIENT_CONTROL",                       1167, ENC,   3, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_EQ_ADAPT_SEQ_CONTROL",                          1168, ENC,   2, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_ADCE_CLKDIV",                                   1927, ENC,   4, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               1,    {219}},
    {"VH_RX_RGEN_VOD",                                      1925, ENC,   3, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_RGEN_BW",                                       1926, ENC,   2, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_PPM_POST_EIDLE_DEL",                            1933, DUMB,  1, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_PPM_GEN1_2XCNT_EN",                             1932, DUMB,  1, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_PPM_SEL",                                       1931, ENC,   6, 0, {{219, NC, NCQ}, {221, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_PPM_CNT_RST",                                   1928, DUMB,  1, 0, {{219, NC, NCQ}},                                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_EYE_MON_BW",                                    1929, MAP,   5, 2, {{219, NC, NCQ}, {221, NM, NMQ}},                                        -1, -1, CODES(kEyeMonBwCodes),                  ND,   {}},
    {"VH_RX_EYE_MON_STEP",                                  1930, ENC,   6, 0, {{219, NC, NCQ}, {221, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_OC_NEEDED",                                     1920, MAP,   2, 2, {{219, NC, NCQ}, {221, NM, NMQ}},                                        -1, -1, CODES(kOcNeededCodes),                  ND,   {}},
    {"VH_RX_ANALOG_POWER",                                  1934, DUMB,  1, 0, {{219, NC, NCQ}, {221, NM, NMQ}, {220, NC, NCQ}, {222, NM, NMQ}},        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_RX_DFE_PICLK_BANDWIDTH",                           2477, MAP,   6, 3, {{219, NC, NCQ}},                                                        -1, -1, CODES(kDfePiclkBandwidthCodes),         ND,   {}},
    {"VH_RX_DFE_PICLK_SEL",                                 2478, MAP,   9, 3, {{219, NC, NCQ}},                                                        -1, -1, CODES(kDfePiclkSelCodes),               ND,   {}},
    {"VH_RX_DFE_PICLK_PHASE",                               2479, MAP,  17, 4, {{219, NC, NCQ}},                                                        -1, -1, CODES(kDfePiclkPhaseCodes),             ND,   {}},
    // Clock recovery and CMU PLLs. The clock select's defaults follow both its calls.
    {"VH_PLL_CRU_CLOCK_SELECT",                             1120, MAP,  11, 6, {{229, NC, NCQ}},                                                        -1, -1, CODES(kCruClockSelectCodes),            ND,   {}},
    {"VH_PLL_CRU_CLOCK_SELECT",                             1120, MAP,  11, 4, {{233, NM, NMQ}},                                                        -1, -1, CODES(kCruClockSelectCodes),            9,    {229, 233}},
    {"VH_PLL_CHARGE_PUMP_MODE",                             1121, DUMB,  1, 0, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_PLL_LOOP_FILTER_RIPPLE_C_CONTROL",                 1122, ENC,   2, 0, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_CMU_PLL_VCO_RANGE",                                1111, MAP,   2, 1, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, CODES(kVcoRangeCodes),                  ND,   {}},
    {"VH_CMU_PLL_CMU_MODE",                                 1113, DUMB,  1, 0, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_PLL_LOOP_FILTER_R_CONTROL",                        1123, STL,   2, 0, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, CODES(kLoopFilterRCodes),               3200, {229, 233}},
    {"VH_PLL_PD_LOOP_FILTER_R_CONTROL",                     1124, STL,   2, 0, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, CODES(kPdLoopFilterRCodes),             300,  {229, 233}},
    {"VH_CMU_PLL_CHARGE_PUMP_UP_CURRENT_TEST_ENABLE",       1109, DUMB,  1, 0, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_CMU_PLL_CHARGE_PUMP_CURRENT_TEST_ENABLE",          1108, DUMB,  1, 0, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_CMU_PLL_CHARGE_PUMP_DN_CURRENT_TEST_ENABLE",       1110, DUMB,  1, 0, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    // PLL dividers, multiplier, post-scale and charge-pump currents.
    {"VH_PLL_PREDIVIDE_BY",                                 1125, MAP,   9, 3, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, CODES(kPllPredivideCodes),              ND,   {}},
    {"VH_PLL_MULTIPLY_BY",                                  1126, STL,   4, 0, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, CODES(kMultiplyCodes),                  ND,   {}},
    {"VH_PLL_VCO_POST_SCALE",                               1127, MAP,   9, 2, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, CODES(kPostScaleCodes),                 ND,   {}},
    {"VH_PLL_CHARGE_PUMP_CURRENT_CTRL",                     1128, STL,   3, 0, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, LISTED(kChargePumpCurrentCodes, 22),    5,    {229, 233}},
    {"VH_PLL_PD_CHARGE_PUMP_CURRENT_CTRL",                  1129, STL,   3, 0, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, LISTED(kChargePumpCurrentCodes, 22),    ND,   {}},
    // Charge-pump regulator, signal detect, bang-bang detector, fast lock.
    {"VH_PLL_CHARGE_PUMP_VOLTAGE_REG_CTRL",                 1130, MAP,   7, 3, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, CODES(kVoltageRegCodes),                ND,   {}},
    {"VH_PLL_SIGNAL_DETECT_SELECT",                         1131, DUMB,  1, 0, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_PLL_BBPD_OC_TEST",                                 1132, MAP,   5, 3, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, CODES(kBbpdOcTestCodes),                4,    {229, 233}},
    {"VH_PLL_BBPD_OC_SEL",                                  1133, ENC,  16, 0, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, NO_CODES,                               0,    {229, 233}},
    {"VH_PLL_LOW_SPEED_TEST_SELECT",                        1134, ENC,   4, 0, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    {"VH_PLL_ENABLE_FAST_LOCK_CTRL",                        2475, DUMB,  1, 0, {{229, NC, NCQ}, {233, NM, NMQ}},                                        -1, -1, NO_CODES,                               ND,   {}},
    // Clock dividers, CMU, reference-clock out.
    {"VH_CLKDIV_INCLK_SELECT",                              1115, MAP,   7, 1, {{238, NC, NCQ}, {240, NM2, NMQ2}, {239, NM2, NMQ2}},                    -1, -1, CODES(kInclkSelectCodes),               ND,   {}},
    {"VH_CLKDIV_PREDIVIDE_BY",                              1116, MAP,   5, 2, {{238, NC, NCQ}, {239, NM2, NMQ2}, {240, NM2, NMQ2}},                    -1, -1, CODES(kClkdivPredivideCodes),           0,    {238, 240, 239}},
    {"VH_CLKDIV_DYNAMIC_DIVIDER_EN",                        1117, DUMB,  1, 0, {{238, NC, NCQ}, {240, NM2, NMQ2}, {239, NM2, NMQ2}, {229, NC, NCQ}, {233, NM, NMQ}}, -1, -1, NO_CODES,     ND,   {}},
    {"VH_CLKDIV_USE_REFCLK_POST_DIVIDER",                   1118, DUMB,  1, 0, {{239, NM2, NMQ2}},                                                      -1, -1, NO_CODES,                               ND,   {}},
    {"VH_CLKDIV_DIVIDE_BY",                                 1119, DUMB,  1, 0, {{239, NM2, NMQ2}},                                                      -1, -1, NO_CODES,                               ND,   {}},
    {"VH_CMU_USE_VCO_BYPASS",                               1093, DUMB,  1, 0, {{240, NM2, NMQ2}, {239, NM2, NMQ2}},                                    -1, -1, NO_CODES,                               ND,   {}},
    {"VH_CMU_IQCLK_SEL",                                    1072, DUMB,  1, 0, {{240, NM2, NMQ2}, {239, NM2, NMQ2}},                                    -1, -1, NO_CODES,                               ND,   {}},
    {"VH_REFCLKOUT_PCLK_CLKBUF_ENABLE",                     1904, DUMB,  1, 0, {{239, NM2, N0}},                                                        -1, -1, NO_CODES,                               ND,   {}},
};
// clang-format on

// ---------------------------------------------------------------- bit rules

#define ON_BLOCK(A, BLOCK2, TEXT) PMA_REQUIRE_BLOCK, {A, BLOCK2}, TEXT, 0, NONE, 0
// These macros fill the closing places of a rule: the further check with its blocks and text, then
// an empty upper group. This one holds the rule to channel 0, which for CMU names is the clock
// divider on block 239, the one block where types 1118 and 1119 are built.
#define ON_CHANNEL_0 PMA_REQUIRE_CHANNEL, {0, 0}, "channel_index == 0", 0, NONE, 0
// Accepts either CMU clock divider, 239 for channel 0 or 240 for the other channels. Type 1114 is
// built on those two blocks and not on 238, the divider of ordinary channels.
#define CLKDIV_CMU \
  ON_BLOCK(        \
      239, 240,    \
      "(clkdiv_type == BLOCK_HSSI_CLKDIV_CENTRAL_ENHANCED) || (clkdiv_type == BLOCK_HSSI_CLKDIV_CENTRAL_REGULAR)")
// Both block places hold the same number, as a rule always names two and here one block is meant.
// It guards "RCGB_X_EN" on its second pass, which belongs to ordinary transmitters.
#define TX_PMA ON_BLOCK(220, 220, "tx_pma_type == BLOCK_VH_TX_PMA")
// The counterpart for CMU transmitters. "RCMUN_RESERVED19" is the rule that uses it.
#define TX_PMA_CENTRAL ON_BLOCK(222, 222, "tx_pma_type == BLOCK_VH_TX_PMA_CENTRAL")

// Columns: test, texts, pass, group (kind, type, sub-index, block), range check of the
// trailing number, index change, repeat flag, further check and upper group.
// clang-format off
const FABGEN3_PMA_RULE kTxPmaRules[] = {
    {C,  {"RPOWDNT", "RCMUN_POWDNT"},                       0,   DMB(1213, -1, BR),     NO_RANGE,  KEEP,   RT, PLAIN},
    // Bit 0 alone: bit 1 is "RTX_CGB_PDB"'s.
    {C,  {"RTX_OB_PDB", "RCMUN_TX_OB_PDB"},                 0,   STD(1165, -1, BR),     OWN_BIT0,  KEEP,   RT, PLAIN},
    {C,  {"RTX_CGB_PDB", "RCMUN_TX_CGB_PDB"},               0,   STD(1165, -1, BR),     NO_RANGE,  SET(1), RT, PLAIN},
    {C,  {"RPMADWIDTH_TX", "RCMUN_PMADWIDTH_TX"},           0,   STLMAP(1914, -1, BR),  NO_RANGE,  SET(0), PMA_REPEAT_IF_CMU_CHANNEL_0, PLAIN},
    {C,  {"RPMA_DOUBLEWIDTH_TX", "RCMUN_PMA_DOUBLEWIDTH_TX"}, 0, STLMAP(1914, -1, BR),  NO_RANGE,  SET(1), PMA_REPEAT_IF_CMU_CHANNEL_0, PLAIN},
    {C,  {"RPRE_EM_1T_NO_PCIE", "RCMUN_PRE_EM_1T"},         ANY, STD(1176, 0, BR),      BELOW(5),  KEEP,   RK, PLAIN},
    {C,  {"RPRE_EM_1T_A"},                                  ANY, STD(1176, 1, BR),      BELOW(5),  KEEP,   RK, PLAIN},
    {C,  {"RPRE_EM_1T_B"},                                  ANY, STD(1176, 2, BR),      BELOW(5),  KEEP,   RK, PLAIN},
    {C,  {"RPRE_EM_1T_C"},                                  ANY, STD(1176, 3, BR),      BELOW(5),  KEEP,   RK, PLAIN},
    {C,  {"RPRE_EM_2T", "RCMUN_PRE_EM_2T"},                 ANY, STD(1175, -1, BR),     BELOW(4),  KEEP,   RK, PLAIN},
    {C,  {"RSIG_INV_2T", "RCMUN_SIG_INV_2T"},               ANY, DMB(1197, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RPRE_EM_PT", "RCMUN_PRE_EM_PT"},                 ANY, STD(1177, -1, BR),     BELOW(4),  KEEP,   RK, PLAIN},
    {C,  {"RSIG_INV_PTAP", "RCMUN_SIG_INV_PTAP"},           ANY, DMB(1198, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RSLEW", "RCMUN_RSLEW"},                          ANY, STD(1154, -1, BR),     BELOW(2),  KEEP,   RK, PLAIN},
    {C,  {"RTX_VTT", "RCMUN_TX_VTT"},                       ANY, STD(1196, -1, BR),     BELOW(2),  KEEP,   RK, PLAIN},
    {C,  {"RTX_LST", "RCMUN_TX_LST"},                       ANY, STD(1174, -1, BR),     BELOW(4),  KEEP,   RK, PLAIN},
    {PMA_CONTAINS_SECOND_ONE_LONGER, {"RRX_DET", "RCMUN_RX_DET"}, ANY, STD(1208, -1, BR), BELOW(2), KEEP,   RK, PLAIN},
    {C,  {"RTX_TERM_SEL", "RCMUN_TX_TERM_SEL"},             ANY, STD(1188, -1, BR),     BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"RCRU_RLBK", "RCMUN_RLBK"},                       ANY, DMB(1880, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RPCLKSEL", "RCMUN_PCLKSEL"},                     ANY, DMB(1146, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RVOD_SEL_NON_PCIE", "RCMUN_VOD_SEL"},            ANY, STD(1178, 0, BR),      BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"RVOD_SELA"},                                     ANY, STD(1178, 1, BR),      BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"RVOD_SELB"},                                     ANY, STD(1178, 2, BR),      BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"RVOD_SELC"},                                     ANY, STD(1178, 3, BR),      BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"RVOD_SELD"},                                     ANY, STD(1178, 4, BR),      BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"RPCS_SD_SEL", "RCMUN_PCS_SD_SEL"},               ANY, DMB(1147, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RLOWV", "RCMUN_LOWV"},                           ANY, NONE,                  NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCGB_X_EN", "RCMUN_CGB_X_EN"},                   0,   STD(1144, -1, BR),     BELOW(2),  KEEP,   RT, PLAIN},
    {C,  {"RCGB_X_EN"},                                     1,   STD(1145, -1, BR),     BELOW(2),  KEEP,   RF, TX_PMA},
    // Bit 1 goes on to the clock divider; bit 0 ends here without group.
    {C,  {"RCMUN_CGB_X_EN"},                                1,   NONE,                  BELOW(2),  KEEP,   PMA_REPEAT_IF_UPPER_ELSE_FALSE, PMA_REQUIRE_BLOCK, {222, 222}, "tx_pma_type == BLOCK_VH_TX_PMA_CENTRAL", 1, STD(1145, -1, BR), 0},
    {C,  {"RCGB_DELAY_SEL", "RCMUN_DELAY_SEL"},             0,   STD(1144, -1, BR),     NO_RANGE,  SET(2), PMA_REPEAT_IF_CMU_ELSE_FALSE, PLAIN},
    {C,  {"RCMUN_HT_SEL"},                                  ANY, STD(1144, -1, BR),     NO_RANGE,  SET(3), RK, PLAIN},
    {EQ, {"RCMUN_RESERVED19"},                              0,   STD(1145, -1, BR),     NO_RANGE,  SET(0), RT, TX_PMA_CENTRAL},
    {C,  {"RIMPCTRL"},                                      ANY, DMB(1170, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"R_DFT_SEL", "RCMUN_TX_DFT_SEL"},                 ANY, NONE,                  BELOW(3),  KEEP,   RK, PLAIN},
    {EQ, {"RPMA_RESERVED16", "RCMUN_RESERVED16"},           0,   DMB(1934, -1, BR),     NO_RANGE,  KEEP,   RT, PLAIN},
    {EQ, {"RPMA_RESERVED17", "RCMUN_RESERVED17"},           ANY, DMB(1148, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
};

// Most rules with pass 1 or 2 continue a name that another table takes first. "RCMUN_CGB_X_EN" 1
// is bit 1 of 1144 on pass 0 and of 1145 on pass 1, both in kTxPmaRules, and on pass 2 it is bit 1
// of 1114 here, where the repeat ends. "RDYNAMIC_SW" arrives from kPllRules instead. A pass number
// changed in one table must be matched in the other, or the bit misses a group.
const FABGEN3_PMA_RULE kClkdivRules[] = {
    {C,  {"RTX_CGB_PDB", "RCMUN_TX_CGB_PDB"},               1,   STD(1165, -1, BR),     NO_RANGE,  SET(1), RF, PLAIN},
    {C,  {"RTX_OB_PDB", "RCMUN_TX_OB_PDB"},                 1,   STD(1165, -1, BR),     OWN_BIT0,  KEEP,   RF, PLAIN},
    {C,  {"RPOWDNT", "RCMUN_POWDNT"},                       1,   DMB(1213, -1, BR),     NO_RANGE,  KEEP,   RF, PLAIN},
    {C,  {"RCGB_CMU_SEL", "RCMUN_CGB_CMU_SEL"},             ANY, STD(1115, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCGB_M_SEL", "RCMUN_CGB_M_SEL"},                 ANY, STD(1116, -1, BR),     UPTO(2),   KEEP,   RK, PLAIN},
    {C,  {"RDYNAMIC_SW", "RCMUN_DYNAMIC_SW"},               1,   DMB(1117, -1, BR),     NO_RANGE,  KEEP,   RF, PLAIN},
    {C,  {"RCMUN_IQCLK_SEL"},                               ANY, DMB(1072, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {EQ, {"RCMUN_RESERVED18"},                              ANY, DMB(1093, -1, BR),     NO_RANGE,  SET(0), RK, PLAIN},
    {C,  {"RCMUN_CGB_X_EN"},                                2,   STD(1114, -1, BR),     {1, 2, "cff_index == 1"}, KEEP, RF, CLKDIV_CMU},
    {C,  {"RCMUN_DELAY_SEL"},                               1,   STD(1114, -1, BR),     NO_RANGE,  SET(2), RF, CLKDIV_CMU},
    {EQ, {"RCMUN_RESERVED19"},                              1,   STD(1114, -1, BR),     NO_RANGE,  SET(0), RF, CLKDIV_CMU},
    {C,  {"RCMUN_PMADWIDTH_TX"},                            1,   DMB(1119, -1, BR),     NO_RANGE,  KEEP,   RF, ON_CHANNEL_0},
    {C,  {"RCMUN_PMA_DOUBLEWIDTH_TX"},                      1,   DMB(1118, -1, BR),     NO_RANGE,  KEEP,   RF, ON_CHANNEL_0},
};

// Holds both ends of some hand-overs. "RCMUN_RX_VTT" goes to 1194 on the receiver block on pass 0
// and to 1194 on block 72 on pass 1, while "RCMUN_RXURST" and "RCMUN_TERM" go on to kPllRules and
// "RPMA_RESERVED16" comes from kTxPmaRules. Rules without a group keep known names known, though
// nothing is placed for them. Longer texts stand before those they contain, as "RRX_OC_EN" before
// "RRX_OC".
const FABGEN3_PMA_RULE kRxPmaRules[] = {
    {C,  {"RPMADWIDTH_RX", "RCMUN_PMADWIDTH_RX"},           ANY, STLMAP(1919, -1, BR),  NO_RANGE,  SET(0), RK, PLAIN},
    {C,  {"RPMA_DOUBLEWIDTH_RX", "RCMUN_PMA_DOUBLEWIDTH_RX"}, ANY, STLMAP(1919, -1, BR), NO_RANGE, SET(1), RK, PLAIN},
    {C,  {"RRX_SD_ON", "RCMUN_RX_SD_ON"},                   ANY, STD(1192, -1, BR),     BELOW(4),  KEEP,   RK, PLAIN},
    {C,  {"RRX_SD_OFF", "RCMUN_RX_SD_OFF"},                 ANY, STD(1193, -1, BR),     BELOW(5),  KEEP,   RK, PLAIN},
    {C,  {"RRX_SDLV", "RCMUN_RX_SDLV"},                     ANY, STD(1190, -1, BR),     BELOW(4),  KEEP,   RK, PLAIN},
    {C,  {"RRX_SD_FORCE", "RCMUN_SD_FORCE"},                ANY, DMB(1885, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RVCOBYPASS", "RCMUN_VCOBYPASS"},                 ANY, STD(1895, -1, BR),     BELOW(2),  KEEP,   RK, PLAIN},
    {EQ, {"RPMA_RESERVED2", "RCMUN_RESERVED2"},             ANY, STD(1895, -1, BR),     NO_RANGE,  SET(1), RK, PLAIN},
    {C,  {"RRX_IB_PDB", "RCMUN_RX_IB_PDB"},                 ANY, DMB(1166, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RURX_PDB", "RCMUN_URX_PDB"},                     ANY, DMB(1156, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RRXURSTPMA", "RCMUN_RXURST"},                    0,   DMB(1158, -1, BR),     NO_RANGE,  KEEP,   PMA_REPEAT_IF_SECOND_ELSE_FALSE, PLAIN},
    {C,  {"RADCE_RST"},                                     ANY, STD(1159, -1, BR),     NO_RANGE,  SET(2), RK, PLAIN},
    {C,  {"RADCE_PDB"},                                     ANY, STD(1159, -1, BR),     NO_RANGE,  SET(0), RK, PLAIN},
    {C,  {"RADCE_ADAPT"},                                   ANY, STD(1159, -1, BR),     NO_RANGE,  SET(1), RK, PLAIN},
    {C,  {"RS_LPBK"},                                       ANY, DMB(1888, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RRX_S_RDLPBK", "RCMUN_S_RDLPBK"},                ANY, STD(1879, -1, BR),     NO_RANGE,  SET(1), RK, PLAIN},
    // Bit 0 alone: bit 1 is "RRX_S_RDLPBK"'s.
    {C,  {"RREVLB_SW", "RCMUN_REVLB_SW"},                   ANY, STD(1879, -1, BR),     OWN_BIT0,  KEEP,   RK, PLAIN},
    {C,  {"RRX_LST", "RCMUN_RX_LST"},                       ANY, STD(1179, -1, BR),     BELOW(5),  KEEP,   RK, PLAIN},
    {C,  {"RLTD"},                                          ANY, DMB(1893, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RLTR"},                                          ANY, DMB(1892, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCRU_IGNORE_PHSLCK", "RCMUN_IGNORE_PHSLCK"},     ANY, DMB(1889, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {PMA_CONTAINS_SECOND_ON_PASS, {"RRX_VTT", "RCMUN_RX_VTT"}, 0, STD(1194, -1, BR),   BELOW(3),  KEEP,   PMA_REPEAT_IF_SECOND, PLAIN},
    {C,  {"RCMUN_RX_VTT"},                                  1,   STD(1194, -1, 72),     BELOW(3),  KEEP,   RF, PLAIN},
    {C,  {"RRX_BIT_DC", "RCMUN_RX_BIT_DC"},                 ANY, STLMAP(1181, -1, BR),  BELOW(4),  KEEP,   RK, PLAIN},
    {PMA_CONTAINS_SECOND_ON_PASS, {"RRX_TERM_SEL", "RCMUN_TERM"}, 0, STD(1189, -1, BR), BELOW(3), KEEP,   PMA_REPEAT_IF_SECOND, PLAIN},
    {C,  {"RF_LPF"},                                        ANY, STD(1921, -1, BR),     BELOW(2),  KEEP,   RK, PLAIN},
    {C,  {"RF_HPF"},                                        ANY, STD(1922, -1, BR),     BELOW(2),  KEEP,   RK, PLAIN},
    {C,  {"RLF_OS"},                                        ANY, STD(1923, -1, BR),     BELOW(4),  KEEP,   RK, PLAIN},
    {C,  {"RHF_OS"},                                        ANY, STD(1924, -1, BR),     BELOW(4),  KEEP,   RK, PLAIN},
    {C,  {"REQA_SET"},                                      ANY, STD(1160, -1, BR),     BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"REQB_SET"},                                      ANY, STD(1161, -1, BR),     BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"REQC_SET"},                                      ANY, STD(1162, -1, BR),     BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"REQD_SET"},                                      ANY, STD(1163, -1, BR),     BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"REQV_SET"},                                      ANY, STD(1164, -1, BR),     BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"RRGEN_SET"},                                     ANY, STD(1167, -1, BR),     BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"RSEQ_SEL"},                                      ANY, STD(1168, -1, BR),     BELOW(2),  KEEP,   RK, PLAIN},
    {C,  {"RADCE_LFLCK"},                                   ANY, NONE,                  BELOW(15), KEEP,   RK, PLAIN},
    {C,  {"RADCE_HFLCK"},                                   ANY, NONE,                  BELOW(15), KEEP,   RK, PLAIN},
    {C,  {"RHYST_LF"},                                      ANY, NONE,                  BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"RHYST_HF"},                                      ANY, NONE,                  BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"RLOCK_LF_OVD"},                                  ANY, NONE,                  NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RRX_TEST", "RCMUN_RX_TEST"},                     ANY, NONE,                  NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RFASTSD", "RCMUN_FASTSD"},                       ANY, NONE,                  BELOW(4),  KEEP,   RK, PLAIN},
    {C,  {"RTEST_FASTSD", "RCMUN_TEST_FASTSD"},             ANY, NONE,                  NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"R_DFE_2T", "RCMUN_DFE_2T"},                      ANY, NONE,                  BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"R_DFE_1T", "RCMUN_DFE_1T"},                      ANY, NONE,                  BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"RCLKDIV"},                                       ANY, STD(1927, -1, BR),     BELOW(4),  KEEP,   RK, PLAIN},
    {C,  {"RDC_FREQ"},                                      ANY, NONE,                  BELOW(2),  KEEP,   RK, PLAIN},
    {C,  {"RRGEN_VOD"},                                     ANY, STD(1925, -1, BR),     BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"RD2A_RES"},                                      ANY, NONE,                  BELOW(2),  KEEP,   RK, PLAIN},
    {C,  {"RRECT_ADJ"},                                     ANY, NONE,                  BELOW(2),  KEEP,   RK, PLAIN},
    {C,  {"RRGEN_BW"},                                      ANY, STD(1926, -1, BR),     BELOW(2),  KEEP,   RK, PLAIN},
    {C,  {"RADCE_DIGITAL"},                                 ANY, NONE,                  BELOW(10), KEEP,   RK, PLAIN},
    {C,  {"RPPM_POST_EIDLE_DEL"},                           ANY, DMB(1933, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RPPM_GEN1_2XCNT_EN"},                            ANY, DMB(1932, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RPPMSEL", "RCMUN_PPMSEL"},                       ANY, STD(1931, -1, BR),     BELOW(6),  KEEP,   RK, PLAIN},
    {C,  {"RPPM_CNT_RESET"},                                ANY, DMB(1928, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    // Bits 0 to 5 are the step's, 6 and 7 the bandwidth's.
    {C,  {"REYE_MONITOR", "RCMUN_EYE_MONITOR"},             ANY, STD(1930, -1, BR),     BELOW(8),  KEEP,   RK, PMA_REQUIRE_NONE, {0, 0}, nullptr, 6, STD(1929, -1, BR), 6},
    {C,  {"RRX_OC_EN", "RCMUN_RX_OC_EN"},                   ANY, STD(1920, -1, BR),     NO_RANGE,  SET(0), RK, PLAIN},
    {C,  {"RRX_ROC_IP", "RCMUN_ROC_IP"},                    ANY, STD(1920, -1, BR),     NO_RANGE,  SET(1), RK, PLAIN},
    {C,  {"RRX_OC_CALPD", "RCMUN_RX_OC_CALPD"},             ANY, NONE,                  NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RRX_OC", "RCMUN_RX_OC"},                         ANY, NONE,                  BELOW(8),  KEEP,   RK, PLAIN},
    {C,  {"RFORCE0_FREQDET", "RCMUN_FORCE0_FREQDET"},       ANY, NONE,                  NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RFORCE1_FREQDET", "RCMUN_FORCE1_FREQDET"},       ANY, NONE,                  NO_RANGE,  KEEP,   RK, PLAIN},
    {EQ, {"RPMA_RESERVED16", "RCMUN_RESERVED16"},           1,   DMB(1934, -1, BR),     NO_RANGE,  KEEP,   RF, PLAIN},
    {EQ, {"RPMA_RESERVED30"},                               ANY, STD(2477, -1, BR),     NO_RANGE,  SET(0), RK, PLAIN},
    {EQ, {"RPMA_RESERVED31"},                               ANY, STD(2477, -1, BR),     NO_RANGE,  SET(1), RK, PLAIN},
    {EQ, {"RPMA_RESERVED12"},                               ANY, STD(2477, -1, BR),     NO_RANGE,  SET(2), RK, PLAIN},
    {EQ, {"RPMA_RESERVED25"},                               ANY, STD(2478, -1, BR),     NO_RANGE,  SET(0), RK, PLAIN},
    {EQ, {"RPMA_RESERVED24"},                               ANY, STD(2478, -1, BR),     NO_RANGE,  SET(1), RK, PLAIN},
    {EQ, {"RPMA_RESERVED21"},                               ANY, STD(2478, -1, BR),     NO_RANGE,  SET(2), RK, PLAIN},
    {EQ, {"RPMA_RESERVED26", "RPMA_RESERVED27", "RPMA_RESERVED28", "RPMA_RESERVED29"}, ANY, STD(2479, -1, BR), NO_RANGE, SUB(26), RK, PLAIN},
};

// Each rule names its block.
const FABGEN3_PMA_RULE kCmuPmaRules[] = {
    {C,  {"RCMUN_CLK_PDB"},                                 ANY, DMB(1071, -1, 72),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCMUN_CLK_DIV2"},                                ANY, STD(1137, -1, 72),     {20, 22, "(cff_index >= 20) && (cff_index < 22)"}, SUB(20), RK, PLAIN},
    {C,  {"RCMUN_RX_DET_PDB"},                              ANY, DMB(1209, -1, 222),    NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCMUN_FBCLK_SEL"},                               ANY, STD(1075, -1, 233),    NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCMUN_EQA_SET"},                                 ANY, STD(1160, -1, 221),    UPTO(2),   KEEP,   RK, PLAIN},
    {C,  {"RCMUN_EQB_SET"},                                 ANY, STD(1161, -1, 221),    UPTO(2),   KEEP,   RK, PLAIN},
    {C,  {"RCMUN_EQC_SET"},                                 ANY, STD(1162, -1, 221),    UPTO(2),   KEEP,   RK, PLAIN},
    {C,  {"RCMUN_EQD_SET"},                                 ANY, STD(1163, -1, 221),    UPTO(2),   KEEP,   RK, PLAIN},
    {C,  {"RCMUN_EQV_SET"},                                 ANY, STD(1164, -1, 221),    UPTO(2),   KEEP,   RK, PLAIN},
    {C,  {"RCMUN_D2A_RES"},                                 ANY, NONE,                  UPTO(6),   KEEP,   RK, PLAIN},
    {C,  {"RCMUN_DETECT_ON"},                               ANY, NONE,                  NO_RANGE,  KEEP,   RK, PLAIN},
    {EQ, {"RCMUN_RESERVED3"},                               ANY, STD(1075, -1, 233),    NO_RANGE,  SET(1), RK, PLAIN},
};

// Several names fill one group by adding an offset: type 1133 takes four bits from each of the
// four "PDOF" names, so "RCRU_PDOF_90I" 3 is bit 7 and "RCRU_PDOF_270I" 0 is bit 12. In 1120
// "RREFCLK_SEL" 1 is bit 3, above the two IQ bits. Order matters where one text holds another:
// "RCRU_M_SEL" stands before "RCRU_M", "RCRU_LST" before "RCRU_L" and "RCRU_ISELPD" before
// "RCRU_ISEL".
const FABGEN3_PMA_RULE kPllRules[] = {
    {C,  {"RPOWDNR", "RCMUN_POWDNR"},                       ANY, DMB(1210, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RRX_CRU_PDB", "RCMUN_CRU_PDB"},                  ANY, DMB(1136, 0, BR),      NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RRX_CRU_RST", "RCMUN_RX_CMU_RST"},               ANY, DMB(1136, 1, BR),      NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCMUN_RXURST"},                                  1,   DMB(1158, -1, BR),     NO_RANGE,  KEEP,   RF, PLAIN},
    {C,  {"RCMUN_TERM"},                                    1,   STD(1138, -1, 72),     NO_RANGE,  KEEP,   RF, PLAIN},
    {C,  {"RREFCLK_SEL", "RCMUN_REFSEL"},                   ANY, STD(1120, -1, BR),     UPTO(2),   ADD(2), RK, PLAIN},
    {C,  {"RIQCLK_SEL", "RCMUN_IQSEL"},                     ANY, STD(1120, -1, BR),     UPTO(2),   KEEP,   RK, PLAIN},
    {C,  {"RRX_REFCLK"},                                    ANY, STD(1120, -1, BR),     NO_RANGE,  SET(4), RK, PLAIN},
    {EQ, {"RPMA_RESERVED3"},                                ANY, STD(1120, -1, BR),     NO_RANGE,  SET(5), RK, PLAIN},
    {C,  {"RCP_MODE", "RCMUN_RCP_MODE"},                    ANY, DMB(1121, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCRU_CRPLCTRL", "RCMUN_CRPLCTRL"},               ANY, STD(1122, -1, BR),     UPTO(2),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_CTL0", "RCMUN_CTL0"},                       ANY, STD(1111, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCRU_CMU_MODE", "RCMUN_CMU_MODE"},               ANY, DMB(1113, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCRU_PFDBWCTRL", "RCMUN_PFDBWCTRL"},             ANY, STLMAP(1123, -1, BR),  UPTO(2),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_PDBWCTRL", "RCMUN_PDBWCTRL"},               ANY, STLMAP(1124, -1, BR),  UPTO(2),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_TESTUPEN", "RCMUN_TESTUPEN"},               ANY, DMB(1109, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCRU_TESTEN", "RCMUN_TESTEN"},                   ANY, DMB(1108, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCRU_TESTDNEN", "RCMUN_TESTDNEN"},               ANY, DMB(1110, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    // The pre-divider's own bit 2: 0 and 1 are the "RCRU_M_SEL" bits.
    {C,  {"RCRU_DIV2", "RCMUN_DIV2"},                       ANY, STD(1125, -1, BR),     {2, 3, "cff_index == 2"}, KEEP, RK, PLAIN},
    {C,  {"RCRU_M_SEL", "RCMUN_M_SEL"},                     ANY, STD(1125, -1, BR),     UPTO(2),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_M", "RCMUN_M"},                             ANY, STLMAP(1126, -1, BR),  UPTO(4),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_LST", "RCMUN_LST"},                         ANY, STD(1134, -1, BR),     UPTO(4),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_L", "RCMUN_L"},                             ANY, STD(1127, -1, BR),     UPTO(2),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_ISELPD", "RCMUN_ISELPD"},                   ANY, STLMAP(1129, -1, BR),  UPTO(3),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_ISEL", "RCMUN_ISEL"},                       ANY, STLMAP(1128, -1, BR),  UPTO(3),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_RGLA_ISEL", "RCMUN_RGLA_ISEL"},             ANY, STD(1130, -1, BR),     UPTO(3),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_SD_SEL", "RCMUN_SD_SEL"},                   ANY, DMB(1131, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCRU_PDOF_TEST", "RCMUN_PDOF_TEST"},             ANY, STD(1132, -1, BR),     UPTO(3),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_PDOF_0I", "RCMUN_PDOF_0I"},                 ANY, STD(1133, -1, BR),     UPTO(4),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_PDOF_90I", "RCMUN_PDOF_90I"},               ANY, STD(1133, -1, BR),     UPTO(4),   ADD(4), RK, PLAIN},
    {C,  {"RCRU_PDOF_180I", "RCMUN_PDOF_180I"},             ANY, STD(1133, -1, BR),     UPTO(4),   ADD(8), RK, PLAIN},
    {C,  {"RCRU_PDOF_270I", "RCMUN_PDOF_270I"},             ANY, STD(1133, -1, BR),     UPTO(4),   ADD(12), RK, PLAIN},
    {C,  {"RCRU_PDFL", "RCMUN_PDFL"},                       ANY, DMB(2475, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RDYNAMIC_SW", "RCMUN_DYNAMIC_SW"},               0,   DMB(1117, -1, BR),     NO_RANGE,  KEEP,   RT, PLAIN},
};
// clang-format on

#undef ON_BLOCK
#undef ON_CHANNEL_0
#undef CLKDIV_CMU
#undef TX_PMA
#undef TX_PMA_CENTRAL
#include "fabgen3_hssi_pma_table_end.h"

// ---------------------------------------------------------------- PMA-side clock-mux select

// The PCLK clock-buffer enables, indexes 0 to 23 (8 and 12 set nothing).
struct PCLK_ROW {
  // The indexes that lead to this group, up to four; unused places hold NO_N. An index may stand
  // in one row only, since the search stops at the first match.
  uint32_t n[4];
  // Group type and block together identify the buffer group, as 1901 and 1903 each exist on two
  // blocks.
  int type;
  int block;
  // Set where the block exists for channel 0 alone; the bit of another channel is then dropped.
  bool channel_0_only;
};
// Marks an unused index place. The table is searched for indexes below 24, which this value can't
// equal.
constexpr uint32_t NO_N = 0xFFFFFFFFu;
// clang-format off
const PCLK_ROW kPclkRows[] = {
    {{0, 4, 16, 20},         1902, 218, false},
    {{1, 5, 17, 21},         1900, 217, false},
    {{2, 6, 18, 22},         1903, 220, false},
    {{10, 14, NO_N, NO_N},   1903, 222, false},
    {{3, 7, 19, 23},         1901, 219, false},
    {{11, 15, NO_N, NO_N},   1901, 221, false},
    {{9, 13, NO_N, NO_N},    1904, 239, true},
};
// The IQ TX/RX clock selects of the PLLs, indexes 56 to 103 in ranges of four.
struct IQ_SELECT_ROW {
  // The lowest index of the range, taken off to get the bit: index 70 in the range from 68 is bit
  // 2.
  uint32_t first;
  // 229 for the ordinary channels, 233 for the CMU channels, the two blocks type 1173 is built on.
  int block;
  // Type 1173 has sub-indexes 0 and 1, and the ranges alternate between them.
  int sub;
};
// Found by position and not by search, so row i must start at 56 plus 4 times i, without gaps. Two
// ranges may name the same block and sub-index, as 56 and 64 do; the channel found for the index
// then tells the instances apart.
const IQ_SELECT_ROW kIqSelectRows[] = {
    {56, 229, 0}, {60, 229, 1}, {64, 229, 0}, {68, 229, 1},
    {72, 233, 0}, {76, 233, 1}, {80, 233, 0}, {84, 233, 1},
    {88, 229, 0}, {92, 229, 1}, {96, 229, 0}, {100, 229, 1},
};
// clang-format on

}  // namespace

// ================================================================ group rows

void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_pma_groups(ASMDB_DIE* die) { build_hssi_pma_6g_standard_groups(die); }

// Takes the counts afresh at each call and stores nothing. The build uses them to size the groups,
// and handle_dynamic_iqtxrxclken uses them to walk the channels of a quad.
FABGEN3_MOLTA_HSSI_BUILDER::PMA_COUNTS FABGEN3_MOLTA_HSSI_BUILDER::get_pma_counts() const {
  PMA_COUNTS counts;
  // Channels and quads are counted as elements of the die, by the same element numbers the PCS
  // build uses.
  counts.channels = fabgen_get_num_elem(static_cast<DEV_ELEMENT_ENUM>(693), m_basic_info, m_die_info);
  counts.quads = fabgen_get_num_elem(static_cast<DEV_ELEMENT_ENUM>(397), m_basic_info, m_die_info);
  // The CMU channels are counted by the size of this map, so it must be filled before the PMA
  // groups are built; an empty map gives them a count of zero.
  counts.cmu_channels = static_cast<uint32_t>(m_gid_to_cmu_rx_pma.size());
  // A die without quads has no per-quad counts: nothing gets a twin.
  counts.channels_per_quad = counts.quads != 0 ? counts.channels / counts.quads : 0;
  // The division drops a remainder, so the per-quad counts are exact just when the channels spread
  // evenly: 8 CMU channels on 4 quads give 2.
  counts.cmu_channels_per_quad = counts.quads != 0 ? counts.cmu_channels / counts.quads : 0;
  return counts;
}

// Turns the counts of the die into the array that the rows of kPmaRows index with their count
// names, then builds the rows in order. The order matters for defaults: where a type takes several
// rows, as 1120 and 1136 do, the last one names the default for the blocks of all of them.
void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_pma_6g_standard_groups(ASMDB_DIE* die) {
  const PMA_COUNTS c = get_pma_counts();
  // Zeroed first, so a slot added to PMA_COUNT and forgotten below would build groups without
  // instances.
  unsigned counts[NUM_PMA_COUNTS] = {};
  // The zero slot serves as the local count of rows that have no per-quad twin, such as the
  // interquad clock buffers on block 65.
  counts[N0] = 0;
  // Block 65 exists once per quad.
  counts[NQ] = c.quads;
  // Used for the blocks of ordinary channels, such as 219, 220, 229 and 238.
  counts[NC] = c.channels;
  // The local count that goes with NC in most rows. It is zero on a die without quads.
  counts[NCQ] = c.channels_per_quad;
  // Used for the blocks of CMU channels, such as 221, 222 and 233, and for block 72.
  counts[NM] = c.cmu_channels;
  counts[NMQ] = c.cmu_channels_per_quad;
  // The CMU clock dividers are split over two blocks, 239 and 240, so each gets half of the CMU
  // channels: 8 channels give 4 of each.
  counts[NM2] = c.cmu_channels >> 1;
  // With 2 CMU channels in a quad the halved count is 1, one divider of each block. An odd count
  // is rounded down by the shift.
  counts[NMQ2] = c.cmu_channels_per_quad >> 1;
  // The array length is taken from the table itself, so a row can be added without touching this
  // call.
  fabgen3_build_pma_rows(die, m_pairs, kPmaRows, sizeof(kPmaRows) / sizeof(kPmaRows[0]), counts, FABGEN3_THIS_FILE);
}

// ================================================================ quad bit handlers

bool FABGEN3_MOLTA_HSSI_BUILDER::handle_quad_tx_pma_standard_bit(bool local, ASMDB_DIE* die, uint32_t, uint32_t,
                                                                 uint32_t, int channel, const std::string& name, int,
                                                                 ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                                 ASMDB_ARCH_GROUP_STD*& std_group,
                                                                 ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting,
                                                                 bool& repeat, uint32_t pass_count) {
  // The name alone decides between the two kinds of channel; the channel number can't, as both
  // kinds start counting at 0.
  const bool cmu = has(name, "RCMUN_");
  // Block 222 or 220 becomes the block of the rules marked BR, and the pass count decides which of
  // several rules for one name applies.
  const FABGEN3_PMA_CALL call = {local, cmu ? 222 : 220, cmu, channel, pass_count};
  // The group comes back through one of the three pointer references, after the kind in the rule.
  // The repeat flag tells the caller that another group wants the same bit: "RPOWDNT" sets it on
  // pass 0, and kClkdivRules then takes the bit on pass 1.
  return fabgen3_apply_pma_rules(kTxPmaRules, m_pairs, die, name, call, FABGEN3_THIS_FILE, stlmap, std_group, dumb,
                                 setting, repeat);
}

// Places the clock divider's share of a bit. Many of its names are taken by the transmitter rules
// on pass 0, so it finds its rules for them from pass 1 on.
bool FABGEN3_MOLTA_HSSI_BUILDER::handle_quad_clkdiv_standard_bit(bool local, ASMDB_DIE* die, uint32_t, uint32_t,
                                                                 uint32_t, int channel, const std::string& name, int,
                                                                 ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                                 ASMDB_ARCH_GROUP_STD*& std_group,
                                                                 ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting,
                                                                 bool& repeat, uint32_t pass_count) {
  // Chooses the CMU dividers, but here the channel is needed as well to name the block.
  const bool cmu = has(name, "RCMUN_");
  // Ordinary channels have divider 238. Among the CMU channels channel 0 has 239 and the others
  // 240, which is why the build gives each of those blocks half of the CMU channels.
  const int clkdiv_type = !cmu ? 238 : channel == 0 ? 239 : 240;
  // The channel goes along with the block because the rules for "RCMUN_PMADWIDTH_TX" and
  // "RCMUN_PMA_DOUBLEWIDTH_TX" check it to be 0.
  const FABGEN3_PMA_CALL call = {local, clkdiv_type, cmu, channel, pass_count};
  // On pass 0 the names shared with the transmitter have no rule here. The rules for pass 1 and 2
  // clear the repeat flag, so the divider is the last stop for its bits.
  return fabgen3_apply_pma_rules(kClkdivRules, m_pairs, die, name, call, FABGEN3_THIS_FILE, stlmap, std_group, dumb,
                                 setting, repeat);
}

// Places receiver bits, on block 221 for CMU names and on 219 for the rest. It may be the first
// stop of a bit, as for "RCMUN_TERM", or the last, as for "RPMA_RESERVED16".
bool FABGEN3_MOLTA_HSSI_BUILDER::handle_quad_rx_pma_standard_bit(bool local, ASMDB_DIE* die, uint32_t, uint32_t,
                                                                 uint32_t, int channel, const std::string& name, int,
                                                                 ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                                 ASMDB_ARCH_GROUP_STD*& std_group,
                                                                 ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting,
                                                                 bool& repeat, uint32_t pass_count) {
  const bool cmu = has(name, "RCMUN_");
  // The rules marked BR take this block. The second-pass rule for "RCMUN_RX_VTT" names block 72
  // itself and ignores it.
  const FABGEN3_PMA_CALL call = {local, cmu ? 221 : 219, cmu, channel, pass_count};
  // For some names the repeat depends on which text matched: "RRX_TERM_SEL" is finished after one
  // pass, while its CMU name "RCMUN_TERM" asks for another, as block 72 has a termination setting
  // too.
  return fabgen3_apply_pma_rules(kRxPmaRules, m_pairs, die, name, call, FABGEN3_THIS_FILE, stlmap, std_group, dumb,
                                 setting, repeat);
}

// Places bits that just the CMU channels have, such as the equalizer controls on 221 and the
// reference-clock divider on 72. One call settles a bit, so there is no pass to count.
bool FABGEN3_MOLTA_HSSI_BUILDER::handle_quad_cmu_pma_standard_bit(bool local, ASMDB_DIE* die, uint32_t, uint32_t,
                                                                  uint32_t, int channel, const std::string& name, int,
                                                                  ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                                  ASMDB_ARCH_GROUP_STD*& std_group,
                                                                  ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting) {
  // Takes no pass and never writes the repeat flag.
  bool unused_repeat = false;
  // Block 0 is no real block; it does no harm while each rule of kCmuPmaRules names its own. A
  // rule added there with BR would look for its group on block 0.
  const FABGEN3_PMA_CALL call = {local, 0, true, channel, 0};
  // The flag is needed by the shared engine but is dropped here, since the rules of this table
  // leave it as it was.
  return fabgen3_apply_pma_rules(kCmuPmaRules, m_pairs, die, name, call, FABGEN3_THIS_FILE, stlmap, std_group, dumb,
                                 setting, unused_repeat);
}

// Places PLL bits, on 233 for CMU names and on 229 for the rest. It ends the hand-overs of
// "RCMUN_RXURST" and "RCMUN_TERM" from the receiver on pass 1, and starts that of "RDYNAMIC_SW" to
// the clock divider on pass 0.
bool FABGEN3_MOLTA_HSSI_BUILDER::handle_quad_pll_standard_bit(bool local, ASMDB_DIE* die, uint32_t, uint32_t, uint32_t,
                                                              int channel, const std::string& name, int,
                                                              ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                              ASMDB_ARCH_GROUP_STD*& std_group,
                                                              ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting,
                                                              bool& repeat, uint32_t pass_count) {
  const bool cmu = has(name, "RCMUN_");
  // The block matters beyond the lookup: type 1120 has six bits on 229 but four on 233, so
  // "RRX_REFCLK" and "RPMA_RESERVED3", bits 4 and 5, fit the ordinary channels alone.
  const FABGEN3_PMA_CALL call = {local, cmu ? 233 : 229, cmu, channel, pass_count};
  // "RCMUN_TERM" reaches type 1138 on block 72 through a rule that names its block, so the 233
  // passed above isn't used for it.
  return fabgen3_apply_pma_rules(kPllRules, m_pairs, die, name, call, FABGEN3_THIS_FILE, stlmap, std_group, dumb,
                                 setting, repeat);
}

// ================================================================ clock routing of "H_CFF_PMA_6G"

void FABGEN3_MOLTA_HSSI_BUILDER::handle_hssi_pma_side_clkmuxsel(ASMDB_DIE* die, uint32_t quad_icd_index,
                                                                const std::string& name, int bit_address) {
  // The number at the end of the name decides everything that follows. Converted to unsigned, a
  // negative result becomes very large and falls through to the last branch.
  const uint32_t n = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
  // Reports an index outside the table but doesn't leave; the ranges below don't take such an
  // index, and the last branch returns.
  FABGEN3_CHECK(n < 104, "(cff_index >= 0) && (cff_index < 104)");
  // Found from name and index together. It picks the instance for all ranges, and in the interquad
  // range it also picks sub-index and bit.
  const int channel = get_associated_channel_index(name, n);
  // The first 24 indexes are single enables, so a match leads to a dumb group and no bit number is
  // worked out.
  if (n < 24) {
    for (const PCLK_ROW& row : kPclkRows) {
      // Compares with all four places; the unused ones can't match. Index 14 passes over three
      // rows and stops at the CMU transmitters, type 1903 on block 222.
      if (n != row.n[0] && n != row.n[1] && n != row.n[2] && n != row.n[3]) continue;
      // Indexes 9 and 13 enable the reference-clock output on block 239, which belongs to channel
      // 0 of the CMU. For another channel there is no such block, so nothing is set.
      if (row.channel_0_only && channel != 0) return;
      ASMDB_ARCH_GROUP_DUMB* group = find_arch_group_dumb_hssi(die, T(row.type), -1, B(row.block), false);
      // A die without this group skips the bit, but the search still ends, as no later row holds
      // the same index.
      if (group != nullptr)
        fabgen3_hssi_set_quad_dumb_bit(group, bit_address, get_hssi_index(quad_icd_index, B(row.block), channel));
      // An index stands in one row, so the first match is the last.
      return;
    }
    return;  // 8 and 12
  }
  // These starting values are those of the interquad buffers, sub-index 0 on block 65. The IQ
  // select branch replaces all three, and block 65 is also what tells the two types apart at the
  // lookup.
  int sub = 0;
  int block = 65;
  uint32_t b = 0;
  // Indexes 24 to 55. The group with sub-index 0 has 28 bits and those with 1 and 2 have two bits
  // each, and the branches below share the offsets out among them.
  if (n < 56) {
    // Interquad TX/RX clock buffers: the two ranges 24-39 and 40-55 share one layout.
    const uint32_t f = n < 40 ? n - 24 : n - 40;
    // Offsets 0 and 1 keep their number. For channel 0 they are the lowest bits of the wide group;
    // for the other channels they fill the two-bit group with sub-index 1.
    if (f < 2) {
      sub = channel == 0 ? 0 : 1;
      b = f;
    } else if (f < 4) {
      // Offsets 2 and 3 go on as bits 2 and 3 of the wide group for channel 0. For the others they
      // fill sub-index 2, whose bits start at 0 again: index 43 is offset 3, so bit 1.
      sub = channel == 0 ? 0 : 2;
      b = channel == 0 ? f : f - 2;
    } else {
      // Offsets 4 to 15 go to the wide group, whatever the channel. Channel 2 is moved up by 12 to
      // bits 16 to 27, so that it doesn't meet bits 4 to 15: index 45 is offset 5 and becomes bit
      // 17 for channel 2, bit 5 for the others.
      b = f + (channel == 2 ? 12 : 0);
    }
  } else if (n < 104) {
    // The index lies from 56 to 103 here, so the division gives a row from 0 to 11. Index 70 gives
    // 14 / 4, row 3, which starts at 68.
    const IQ_SELECT_ROW& row = kIqSelectRows[(n - 56) / 4];
    block = row.block;
    sub = row.sub;
    // Leaves 0 to 3, one of the four bits of type 1173: index 70 less 68 is bit 2.
    b = n - row.first;
  } else {
    // Reached by an index of 104 or more. The return keeps it away from the lookup below, which
    // would otherwise run with the starting values.
    FABGEN3_REPORT("Found unhandled PMA_SIDE_CLKMUXSEL bit in CFF section: ");
    return;
  }
  // One lookup serves both ranges: block 65 means the interquad buffers, type 1172, and 229 or 233
  // the IQ selects, type 1173. The sub-index must be one the rows were built with, 0 to 2 for the
  // first and 0 or 1 for the second.
  ASMDB_ARCH_GROUP_STD* group = find_arch_group_std_hssi(die, T(block == 65 ? 1172 : 1173), sub, B(block), false);
  // The channel is passed on for the instance even on block 65, where it has already been used to
  // choose sub-index and bit.
  if (group != nullptr)
    fabgen3_hssi_set_quad_mux_bit(group, bit_address, b, get_hssi_index(quad_icd_index, B(block), channel));
}

void FABGEN3_MOLTA_HSSI_BUILDER::handle_gpllclk_buffers(ASMDB_DIE* die, uint32_t quad_icd_index,
                                                        const std::string& name, int bit_address) {
  // The number at the end of the name counts the buffers within one pair of channels, not within
  // the quad.
  const uint32_t n = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
  // Starts as the bare number and is moved up for the pair of channels and for the kind of buffer,
  // to become a bit of the six-bit group 1135.
  uint32_t b = n;
  // The channel is the whole number after a leading "CH"; a name without one counts as
  // channel 0.
  const int channel = fabgen3_number_or_0_at(name, 2);
  // Channels 0 to 3 share the six buffers; another would take a neighbour's bit.
  const bool channel_ok = FABGEN3_CHECK(channel < 4, "channel_index < 4");
  // Channels 0 and 1 use bits 0 to 2, channels 2 and 3 use bits 3 to 5. Both channels of a pair
  // lead to the same bit.
  if (channel > 1) b += 3;
  // Each pair of channels has three buffers, the two "_GCLKEN" bits and the "RGPLLEN" bit: a
  // larger number would be the next buffer's.
  bool number_ok = true;
  // The "_GCLKEN" numbers 0 and 1 are the first two buffers of the pair: number 1 on channel 3 is
  // 1 + 3, bit 4.
  if (has(name, "_GCLKEN")) {
    number_ok = FABGEN3_CHECK(n < 2, "cff_index < 2");
  } else if (has(name, "RGPLLEN")) {
    // This kind has one bit per pair of channels, so 0 is the only number it may carry.
    number_ok = FABGEN3_CHECK(n == 0, "cff_index == 0");
    // Steps over the two "_GCLKEN" bits: bit 2 for channels 0 and 1, bit 5 for channels 2 and 3.
    b += 2;
  } else {
    FABGEN3_REPORT("Found unknown GPLL buffer bit in CFF section: " + name);
  }
  // Block 65 stands once per quad, so the instance needs no channel and -1 is passed.
  const int quad = get_hssi_index(quad_icd_index, B(65), -1);
  ASMDB_ARCH_GROUP_STD* group = find_arch_group_std_hssi(die, T(1135), -1, B(65), false);
  // Here a missing group is reported, while the clock-mux select above passes over it.
  if (!FABGEN3_CHECK(group != nullptr, "arch_group_std != NULL")) return;
  // The checks above just remember their result, so one call can report a bad channel, a bad
  // number and a missing group together before it gives up.
  if (!channel_ok || !number_ok) return;
  // The two known kinds stay below 6 once their numbers are checked, the highest being 0 + 3 + 2.
  // The test keeps a bit past the group's width from being set.
  if (!FABGEN3_CHECK(b < 6, "(gpll_index >= 0) && (gpll_index < 6)")) return;
  // The pair of channels is already part of the bit number, so the instance is the quad's.
  fabgen3_hssi_set_quad_mux_bit(group, bit_address, b, quad);
}

// One configuration bit stands for all channels of a quad here, so the same bit address is entered
// at the same bit number for each of them.
void FABGEN3_MOLTA_HSSI_BUILDER::handle_dynamic_iqtxrxclken(ASMDB_DIE* die, uint32_t quad_icd_index, int bit_address,
                                                            uint32_t index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  // Needed for the number of channels in a quad, which bounds the loop below.
  const PMA_COUNTS counts = get_pma_counts();
  ASMDB_ARCH_GROUP_STD* group = find_arch_group_std_hssi(die, T(1173), -1, block_type, false);
  const bool cmu = block_type == B(221) || block_type == B(222);
  const uint32_t n = cmu ? counts.cmu_channels_per_quad : counts.channels_per_quad;
  // Without the group there is nothing to set, and the loop would pass on a null pointer.
  if (group == nullptr) return;
  // Each channel has an instance of its own, found from quad and channel number. On a die without
  // quads the count is 0 and the loop doesn't run.
  for (uint32_t i = 0; i < n; ++i)
    fabgen3_hssi_set_quad_mux_bit(group, bit_address, index,
                                  get_hssi_index(quad_icd_index, block_type, static_cast<int>(i)));
}
