// Creates the PMA configuration groups of a die and sorts configuration bits into them.
// build_hssi_pma_groups turns element counts into an array of slots and has the row table built
// with it. The four standard-bit handlers pick a block number and run a rule table that chooses
// group and setting from a bit's name, while the 6G reader and the LC mux handler write their bits
// straight into groups. Type numbers tie the halves together: a rule or a direct write names a
// type that a row must have created for that block, so building comes first.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik_hssi_pma"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_sorvik_hssi.h"
// clang-format on

#include <string>

#include "fabgen3_hssi_pma_engine.h"
#include "fabgen3_hssi_quad_bits.h"
#include "fabgen3_refused_tokens.h"

// The transceiver PMA of SORVIK: its group rows (clocking, TX and RX PMA, PLLs, clock
// dividers and the LC clock tree) on the shared PMA row engine.

namespace {

// Its element count on the die is the channel count, which sizes the rows using NP and, divided by
// the quads, those using NPQ.
constexpr DEV_ELEMENT_ENUM kTxPmaElement = static_cast<DEV_ELEMENT_ENUM>(694);  // one per channel
// The count of this element is the divisor for each share of a quad, so it may be 0 and is tested
// before the division.
constexpr DEV_ELEMENT_ENUM kQuadElement = static_cast<DEV_ELEMENT_ENUM>(397);

// ---------------------------------------------------------------- counts

// Slots of the count array: channels (P), quads (Q), the central clock dividers (239), the
// CMU clock dividers (240), the CMU PLLs (233), the reference-clock dividers (72), each with
// its share of a quad; LC: the LC clock tree, one central clock divider fewer.
enum PMA_COUNT { N0, NQ, NP, NPQ, N239, N239Q, N240, N240Q, N233, N233Q, N72, N72Q, NLC, NUM_PMA_COUNTS };

#include "fabgen3_hssi_pma_table_begin.h"

// ---------------------------------------------------------------- setting-to-code maps

// clang-format off
const FABGEN3_PMA_CODE kIqTxRxClkSelCodes[] = {{0, 0}, {1, -2}, {2, 2}, {3, -2}, {4, 8}};
// The code is not the setting: 0 gives 2, which is bit 1 alone. Bit 0 comes from "RCMUN_FBCLK_SEL"
// and bit 1 from "RCMUN_RESERVED3" in kPllRules. Setting 0 is also the default, so a block 233
// left at its default has bit 1 set.
const FABGEN3_PMA_CODE kPfdFbclkSelCodes[] = {{0, 2}, {1, 3}, {2, 1}};
// Two independent bits make the code: bit 0 is the "DWIDTH" bit and bit 1 the "DOUBLEWIDTH" bit of
// the TX and RX rules. A factor of 20 has code 3 and needs both, 16 has code 2 and needs the
// second alone. The transmitter and receiver rows share this map.
const FABGEN3_PMA_CODE kSerializationFactorCodes[] = {{8, 0}, {10, 1}, {16, 2}, {20, 3}};
// Codes do not rise with the setting: 5 gives 7, while 6 and 7 give 4 and 5. Settings 0 and 3 are
// listed with -2, the mark for no code, so they cannot be expressed in the three bits.
const FABGEN3_PMA_CODE kVodSelectionCodes[] = {{0, -2}, {1, 1}, {2, 2}, {3, -2}, {4, 3}, {5, 7}, {6, 4}, {7, 5}};
// Code and setting are equal, but only these eight of the row's 32 settings are listed. The row
// makes sub-indexes 0 to 3 with this one map, and kTxPmaRules feeds them from four different bit
// names.
const FABGEN3_PMA_CODE kPreempTap1Codes[] = {{0, 0}, {1, 1}, {5, 5}, {9, 9}, {13, 13}, {17, 17}, {21, 21}, {23, 23}};
// The nonzero settings run against the codes: 1 gives 3 and 3 gives 1. The row declares nine
// settings, of which these four are listed.
const FABGEN3_PMA_CODE kSlewrateV2Codes[] = {{0, 0}, {1, 3}, {2, 2}, {3, 1}};
// The two listed settings set both bits or neither. The default is 3, so a transmitter left alone
// has both bits on.
const FABGEN3_PMA_CODE kTxCommonModeCodes[] = {{0, 0}, {3, 3}};
// Settings 1 and 32 share code 4, so the code alone cannot tell them apart. The default setting 1
// therefore sets bit 2 and leaves bits 0 and 1 clear; setting 30 adds bit 1 to give 6.
const FABGEN3_PMA_CODE kTxTerminationCodes[] = {{1, 4}, {30, 6}, {32, 4}};
// The transmitters' map after setting 1 takes the code 0 and setting 32 loses its code.
const FABGEN3_PMA_CODE kRxTerminationCodes[] = {{1, 0}, {30, 6}, {32, -2}};
// Bits 0 and 1 come from the first take of "RCGB_X_EN" and bit 2 from "RCGB_DELAY_SEL". Setting 3
// with code 5 thus needs bit 0 of the former and the delay bit together. It is the one setting
// here that uses bit 2.
const FABGEN3_PMA_CODE kSerializerClkSelectV2Codes[] = {{0, 0}, {1, -2}, {2, 1}, {3, 5}, {4, 2}, {5, 3}, {6, -2}, {7, -2}};
// These two bits are the same "RCGB_X_EN" bits that the V2 select reads, seen on their second
// take. A change to either map has to be weighed against the other, as both describe one pair of
// configuration bits.
const FABGEN3_PMA_CODE kSerializerPclkSelectCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
// The three bits have three sources in kClkdivRules: "RCMUN_RESERVED19" is bit 0, index 1 of
// "RCMUN_CGB_X_EN" is bit 1 and "RCMUN_DELAY_SEL" is bit 2. Setting 2 has code 5, so it takes the
// first and the last; setting 4 has code 3 and takes the first two.
const FABGEN3_PMA_CODE kClkdivRefclkinSelectCodes[] = {{0, 0}, {1, 1}, {2, 5}, {3, 2}, {4, 3}};
// Both hysteresis rows use this map, the valid threshold with 4 bits and a default of 2, the loss
// threshold with 5 bits and a default of 4. The highest code, 14, fits the narrower one; a code of
// 16 or more would fit the loss threshold only. Setting 0 has no code.
const FABGEN3_PMA_CODE kHysteresisCodes[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}, {0, -2}};
// The code is 8 minus the setting, so the default of 3 is stored as 5. Setting 0 would need 8 by
// that rule but is listed without a code.
const FABGEN3_PMA_CODE kSignalDetectThresholdCodes[] = {{0, -2}, {1, 7}, {2, 6}, {3, 5}, {4, 4}, {5, 3}, {6, 2}, {7, 1}, {8, 0}};
// Setting 2 is bit 1 alone, the bit that "RPMA_RESERVED2" is mapped to in kRxPmaRules.
const FABGEN3_PMA_CODE kAllowVcoBypassCodes[] = {{0, 0}, {1, 1}, {2, 2}};
// Settings 0 and 2 share code 1, so a reader of the bits cannot tell them apart. Bit 0 comes from
// "RREVLB_SW" and bit 1 from "RRX_S_RDLPBK". The default 0 therefore has bit 0 set, not both bits
// clear.
const FABGEN3_PMA_CODE kReverseSerialLoopbackCodes[] = {{0, 1}, {1, 2}, {2, 1}};
// Setting 0 is stored as 4 and setting 4 as 0, so all bits clear does not mean setting 0. The row
// declares 22 settings, but these three are the ones listed.
const FABGEN3_PMA_CODE kRxCommonModeCodes[] = {{0, 4}, {4, 0}, {5, 1}};
// Each step adds one more bit from the bottom: 3 sets bit 0, and 6 sets bits 0 and 1. The group is
// four bits wide, so its upper two stay clear for all listed settings.
const FABGEN3_PMA_CODE kEqualizerDcGainCodes[] = {{0, 0}, {3, 1}, {6, 3}};
// The two bits go together: setting 1 has code 3, which takes both "RRX_OC_EN" for bit 0 and
// "ROC_IP" for bit 1.
const FABGEN3_PMA_CODE kOcNeededCodes[] = {{0, 0}, {1, 3}};
// The low two bits and the next two come from separate names in kPllRules. The default setting 9
// has code 11, binary 1011, which is both low bits plus the upper bit of the second pair. No code
// exceeds 15, so the map serves the 6-bit group of block 229 as well as the 4-bit group of block
// 233.
const FABGEN3_PMA_CODE kCruClockSelectCodes[] = {{0, -2}, {1, 0}, {2, 4}, {3, 8}, {4, 9}, {5, 10}, {6, 12}, {7, 13}, {8, 14}, {9, 11}, {10, 15}};
// A single bit, equal to the setting; "RCRU_CTL0" or "RCMUN_CTL0" supplies it.
const FABGEN3_PMA_CODE kVcoRangeCodes[] = {{0, 0}, {1, 1}};
// Here the value grows with the code, unlike the PD map below. The default of 3200 is code 1, so
// bit 0 is set.
const FABGEN3_PMA_CODE kLoopFilterRCodes[] = {{1600, 0}, {3200, 1}, {6400, 2}, {9600, 3}};
// The keys fall while the codes rise, so the order of the list is by code. The default of 300 is
// code 1.
const FABGEN3_PMA_CODE kPdLoopFilterRCodes[] = {{600, 0}, {300, 1}, {240, 2}, {170, 3}};
// Divisions by 1, 2 and 4 use bits 0 and 1, the "M_SEL" bits. Division by 8 has code 6, binary
// 110, and so needs the upper "M_SEL" bit and the separate "DIV2" bit 2 as well. Setting 0 has no
// code: a PLL without division is setting 1, not 0.
const FABGEN3_PMA_CODE kPllPredivideCodes[] = {{0, -2}, {1, 0}, {2, 1}, {3, -2}, {4, 2}, {5, -2}, {6, -2}, {7, -2}, {8, 6}};
// Code 1 is not used, since the list goes from 0 for 1 straight to 2 for 4. A factor of 25 has
// code 8, the one listed value that needs bit 3, hence a group of four bits.
const FABGEN3_PMA_CODE kMultiplyCodes[] = {{1, 0}, {4, 2}, {5, 3}, {8, 4}, {10, 5}, {16, 6}, {20, 7}, {25, 8}};
// The code is the base-2 logarithm of the division: 8 is 2 to the power 3 and gives 3.
const FABGEN3_PMA_CODE kPostScaleCodes[] = {{1, 0}, {2, 1}, {4, 2}, {8, 3}};
// Charge-pump and PD charge-pump currents: keys 0 to 21, the unlisted ones without a code.
const FABGEN3_PMA_CODE kChargePumpCurrentCodes[] = {{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}};
// Codes close up over the missing setting 3, so the default setting 4 is stored as 3, and 5 as 4.
// Setting 6 is listed without a code, which fills the seven settings the row declares.
const FABGEN3_PMA_CODE kVoltageRegCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, -2}, {4, 3}, {5, 4}, {6, -2}};
// The default setting 4 sets bit 2 alone, fed by "RCRU_PDOF_TEST" with index 2. The row covers
// block 229 only; the bits of that name on a CMU channel go to the tied-off group instead.
const FABGEN3_PMA_CODE kBbpdOcTestCodes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
// Settings 0 and 1 both give 0, so the single bit only separates setting 2 from those two. The
// remaining settings up to 6 are listed to fill the row's seven, without a code.
const FABGEN3_PMA_CODE kInclkSelectCodes[] = {{0, 0}, {1, 0}, {2, 1}, {3, -2}, {4, -2}, {5, -2}, {6, -2}};
// The default setting 0 is not all bits clear but code 3, both bits set; a division by 1 is code
// 0. Division by 4 has code 2, the upper "M_SEL" bit alone.
const FABGEN3_PMA_CODE kClkdivPredivideCodes[] = {{0, 3}, {1, 0}, {2, 1}, {3, -2}, {4, 2}};
// clang-format on

// ---------------------------------------------------------------- group rows

// In the order of creation. Columns: name, type, kind, width (encoded, stlmapped), DUMB flag
// (dumb) or settings (mapped), bits (mapped), blocks with global and local counts,
// sub-indexes first to last, codes, default setting, blocks given the default.
// clang-format off
const FABGEN3_PMA_ROW kPmaRows[] = {
    // Channel clocking, reference-clock dividers, transmitters.
    {"VH_CHANNEL_INTERQUAD_CLOCK_BUFFERS",                  1171, ENC,  24, 0, {{65, NQ, N0}},                                           -1, -1, NO_CODES,                                ND,   {}},
    {"VH_CHANNEL_INTERQUAD_TXRX_CLOCK_BUFFERS",             1172, ENC,  28, 0, {{65, NQ, N0}},                                            0,  0, NO_CODES,                                ND,   {}},
    {"VH_CHANNEL_INTERQUAD_TXRX_CLOCK_BUFFERS",             1172, ENC,   2, 0, {{65, NQ, N0}},                                            1,  2, NO_CODES,                                ND,   {}},
    {"VH_CHANNEL_IQTXRXCLK_SEL",                            1173, MAP,   5, 4, {{229, NP, N0}},                                           0,  1, LISTED(kIqTxRxClkSelCodes, 5),           ND,   {}},
    {"VH_CHANNEL_IQTXRXCLK_SEL",                            1173, MAP,   5, 4, {{233, N233, N0}},                                         0,  1, LISTED(kIqTxRxClkSelCodes, 5),           ND,   {}},
    {"VH_PLL_GPLL_CLOCK_BUFFERS",                           1135, ENC,   6, 0, {{65, NQ, N0}},                                           -1, -1, NO_CODES,                                ND,   {}},
    {"VH_CMU_USE_REFCLK_DIV",                               1071, DUMB,  1, 0, {{72, N72, N72Q}},                                        -1, -1, NO_CODES,                                0,    {72}},
    {"VH_CMU_PFD_FBCLK_SEL",                                1075, MAP,   3, 2, {{233, N233, N233Q}},                                     -1, -1, LISTED(kPfdFbclkSelCodes, 3),            0,    {233}},
    {"VH_REFCLK_DIVIDER_ENABLE_DIVIDER",                    1137, ENC,   2, 0, {{72, N72, N72Q}},                                        -1, -1, NO_CODES,                                ND,   {}},
    {"VH_TX_USE_CHANNEL",                                   1213, DUMB,  0, 0, {{220, NP, NPQ}, {238, NP, NPQ}, {240, N240, N240Q}, {239, N239, N239Q}}, -1, -1, NO_CODES,        0,    {220, 238, 240, 239}},
    {"VH_TX_SERIALIZATION_FACTOR",                          1914, STL,   2, 0, {{220, NP, NPQ}},                                         -1, -1, CODES(kSerializationFactorCodes),        ND,   {}},
    {"VH_TX_VOD_SELECTION",                                 1178, MAP,   8, 3, {{220, NP, NPQ}},                                          0,  0, LISTED(kVodSelectionCodes, 8),           ND,   {}},
    {"VH_TX_PREEMP_TAP_1",                                  1176, MAP,  32, 5, {{220, NP, NPQ}},                                          0,  3, LISTED(kPreempTap1Codes, 32),            ND,   {}},
    {"VH_TX_SLEWRATE_V2",                                   1154, MAP,   9, 2, {{220, NP, NPQ}},                                         -1, -1, LISTED(kSlewrateV2Codes, 9),             ND,   {}},
    {"VH_TX_COMMON_MODE",                                   1196, MAP,  17, 2, {{220, NP, NPQ}},                                         -1, -1, LISTED(kTxCommonModeCodes, 17),          3,    {220}},
    {"VH_TX_LOW_SPEED_TEST_SELECT",                         1174, ENC,   4, 0, {{220, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_TX_RX_DETECT_CTRL",                                1208, ENC,   2, 0, {{220, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_TX_TERMINATION_RESISTOR",                          1188, MAP,  40, 3, {{220, NP, NPQ}},                                         -1, -1, LISTED(kTxTerminationCodes, 40),         1,    {220}},
    {"VH_RX_TERMINATION_RESISTOR",                          1189, MAP,  40, 3, {{219, NP, NPQ}},                                         -1, -1, LISTED(kRxTerminationCodes, 40),         1,    {219}},
    {"VH_REFCLK_DIVIDER_IOST",                              1138, MAP,  40, 3, {{72, N72, N72Q}},                                        -1, -1, LISTED(kRxTerminationCodes, 40),         1,    {72}},
    {"VH_TX_ENABLE_REVERSE_SERIAL_LOOPBACK",                1880, DUMB,  1, 0, {{220, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_TX_SERIALIZER_CLK_SELECT_V2",                      1144, MAP,   8, 3, {{220, NP, NPQ}},                                         -1, -1, LISTED(kSerializerClkSelectV2Codes, 8),  ND,   {}},
    {"VH_TX_SERIALIZER_PCLK_SELECT",                        1145, MAP,   4, 2, {{220, NP, NPQ}},                                         -1, -1, LISTED(kSerializerPclkSelectCodes, 4),   ND,   {}},
    {"VH_CLKDIV_REFCLKIN_SELECT",                           1114, MAP,   5, 3, {{240, N240, N240Q}, {239, N239, N239Q}},                 -1, -1, LISTED(kClkdivRefclkinSelectCodes, 5),   ND,   {}},
    {"VH_TX_SERIALIZER_USE_PCLK",                           1146, DUMB,  1, 0, {{220, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_TX_ENABLE_TRANSMITTER",                            1165, ENC,   2, 0, {{220, NP, NPQ}, {238, NP, NPQ}, {240, N240, N240Q}, {239, N239, N239Q}}, -1, -1, NO_CODES,        0,    {220, 238, 240, 239}},
    {"ASMDB_AT_VH_CHANNEL_CALIBRATION_BUFFERS_DRIVE_MOLTA", 1170, DUMB,  1, 0, {{220, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_TX_PCS_PCLK_CLKBUF_ENABLE",                        1902, DUMB,  1, 0, {{218, NP, N0}},                                          -1, -1, NO_CODES,                                ND,   {}},
    {"VH_TX_PCS_SIGNAL_DETECT_SELECT",                      1147, DUMB,  1, 0, {{220, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_TX_DISABLE_IDLEGATE",                              1148, DUMB,  0, 0, {{220, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    // Receivers.
    {"VH_RX_USE_CHANNEL",                                   1210, DUMB,  0, 0, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, NO_CODES,                                0,    {229, 233}},
    {"VH_RX_DESERIALIZATION_FACTOR",                        1919, STL,   2, 0, {{219, NP, NPQ}},                                         -1, -1, CODES(kSerializationFactorCodes),        ND,   {}},
    {"VH_RX_SIGNAL_DETECT_HYSTERESIS_VALID_THRESHOLD",      1192, MAP,  15, 4, {{219, NP, NPQ}},                                         -1, -1, LISTED(kHysteresisCodes, 15),            2,    {219}},
    {"VH_RX_SIGNAL_DETECT_HYSTERESIS_LOSS_THRESHOLD",       1193, MAP,  15, 5, {{219, NP, NPQ}},                                         -1, -1, LISTED(kHysteresisCodes, 15),            4,    {219}},
    {"VH_RX_SIGNAL_DETECT_THRESHOLD",                       1190, MAP,   9, 4, {{219, NP, NPQ}},                                         -1, -1, LISTED(kSignalDetectThresholdCodes, 9),  3,    {219}},
    {"VH_RX_FORCE_SIGNAL_DETECT",                           1885, DUMB,  1, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                1,    {219}},
    {"VH_RX_ALLOW_VCO_BYPASS",                              1895, MAP,   3, 2, {{219, NP, NPQ}},                                         -1, -1, LISTED(kAllowVcoBypassCodes, 3),         ND,   {}},
    {"VH_RX_INPUT_BUFFER_ENABLE",                           1166, DUMB,  1, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_USE_IB_POWER_DN",                               1156, DUMB,  1, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_USE_ANALOG_RESET",                              1158, DUMB,  1, 0, {{219, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, NO_CODES,                                0,    {219, 233}},
    {"VH_RX_ALLOW_SERIAL_LOOPBACK",                         1888, DUMB,  1, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_SEND_DIRECT_REVERSE_SERIAL_LOOPBACK",           1879, MAP,   3, 2, {{219, NP, NPQ}},                                         -1, -1, LISTED(kReverseSerialLoopbackCodes, 3),  0,    {219}},
    {"VH_RX_LOW_SPEED_TEST_SELECT",                         1179, ENC,   5, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_ENABLE_LOCK_TO_DATA_SIG_V2",                    1893, DUMB,  1, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_ENABLE_LOCK_TO_REFCLK_SIG_V2",                  1892, DUMB,  1, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_IGNORE_LOCK_DETECT",                            1889, DUMB,  1, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_PCS_PCLK_CLKBUF_ENABLE",                        1900, DUMB,  1, 0, {{217, NP, N0}},                                          -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_COMMON_MODE",                                   1194, MAP,  22, 3, {{219, NP, NPQ}},                                         -1, -1, LISTED(kRxCommonModeCodes, 22),          ND,   {}},
    {"VH_RX_EQUALIZER_DC_GAIN",                             1181, STL,   4, 0, {{219, NP, NPQ}},                                         -1, -1, CODES(kEqualizerDcGainCodes),            ND,   {}},
    {"VH_RX_PPM_POST_EIDLE_DEL",                            1933, DUMB,  1, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_PPM_GEN1_2XCNT_EN",                             1932, DUMB,  1, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_PPM_SEL",                                       1931, ENC,   6, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_PPM_CNT_RST",                                   1928, DUMB,  1, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_EYE_MON_BW",                                    1929, ENC,   2, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_EYE_MON_STEP",                                  1930, ENC,   6, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_OC_NEEDED",                                     1920, MAP,   2, 2, {{219, NP, NPQ}},                                         -1, -1, LISTED(kOcNeededCodes, 2),               ND,   {}},
    {"VH_RX_ANALOG_POWER",                                  1934, DUMB,  1, 0, {{220, NP, NPQ}, {219, NP, NPQ}},                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_A",                              1160, DUMB,  1, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_B",                              1161, DUMB,  1, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_C",                              1162, DUMB,  1, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_D",                              1163, DUMB,  1, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_RX_EQUALIZER_CTRL_V",                              1164, DUMB,  1, 0, {{219, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    // Clock-recovery and CMU PLLs. The power-down-bar and reset enables go sub-index by
    // sub-index, 229 then 233; the reset's defaults follow all four.
    {"VH_PLL_ENABLE",                                       1136, DUMB,  1, 0, {{229, NP, NPQ}},                                          0,  0, NO_CODES,                                ND,   {}},
    {"VH_PLL_ENABLE",                                       1136, DUMB,  0, 0, {{229, NP, NPQ}},                                          1,  1, NO_CODES,                                ND,   {}},
    {"VH_PLL_ENABLE",                                       1136, DUMB,  1, 0, {{233, N233, N233Q}},                                      0,  0, NO_CODES,                                ND,   {}},
    {"VH_PLL_ENABLE",                                       1136, DUMB,  0, 0, {{233, N233, N233Q}},                                      1,  1, NO_CODES,                                0,    {229, 233}},
    {"VH_PLL_CRU_CLOCK_SELECT",                             1120, MAP,  11, 6, {{229, NP, NPQ}},                                         -1, -1, LISTED(kCruClockSelectCodes, 11),        ND,   {}},
    {"VH_PLL_CRU_CLOCK_SELECT",                             1120, MAP,  11, 4, {{233, N233, N233Q}},                                     -1, -1, LISTED(kCruClockSelectCodes, 11),        9,    {229, 233}},
    {"VH_PLL_CHARGE_PUMP_MODE",                             1121, DUMB,  1, 0, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, NO_CODES,                                ND,   {}},
    {"VH_PLL_LOOP_FILTER_RIPPLE_C_CONTROL",                 1122, ENC,   2, 0, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, NO_CODES,                                ND,   {}},
    {"VH_CMU_PLL_VCO_RANGE",                                1111, MAP,   2, 1, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, LISTED(kVcoRangeCodes, 2),               ND,   {}},
    {"VH_CMU_PLL_CMU_MODE",                                 1113, DUMB,  1, 0, {{229, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_PLL_LOOP_FILTER_R_CONTROL",                        1123, STL,   2, 0, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, CODES(kLoopFilterRCodes),                3200, {229, 233}},
    {"VH_PLL_PD_LOOP_FILTER_R_CONTROL",                     1124, STL,   2, 0, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, CODES(kPdLoopFilterRCodes),              300,  {229, 233}},
    {"VH_CMU_PLL_CHARGE_PUMP_UP_CURRENT_TEST_ENABLE",       1109, DUMB,  1, 0, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, NO_CODES,                                ND,   {}},
    {"VH_CMU_PLL_CHARGE_PUMP_CURRENT_TEST_ENABLE",          1108, DUMB,  1, 0, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, NO_CODES,                                ND,   {}},
    {"VH_CMU_PLL_CHARGE_PUMP_DN_CURRENT_TEST_ENABLE",       1110, DUMB,  1, 0, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, NO_CODES,                                ND,   {}},
    {"VH_PLL_PREDIVIDE_BY",                                 1125, MAP,   9, 3, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, LISTED(kPllPredivideCodes, 9),           ND,   {}},
    {"VH_PLL_MULTIPLY_BY",                                  1126, STL,   4, 0, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, CODES(kMultiplyCodes),                   ND,   {}},
    {"VH_PLL_VCO_POST_SCALE",                               1127, MAP,   9, 2, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, LISTED(kPostScaleCodes, 9),              ND,   {}},
    {"VH_PLL_CHARGE_PUMP_CURRENT_CTRL",                     1128, STL,   3, 0, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, LISTED(kChargePumpCurrentCodes, 22),     5,    {229, 233}},
    {"VH_PLL_PD_CHARGE_PUMP_CURRENT_CTRL",                  1129, STL,   3, 0, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, LISTED(kChargePumpCurrentCodes, 22),     ND,   {}},
    {"VH_PLL_CHARGE_PUMP_VOLTAGE_REG_CTRL",                 1130, MAP,   7, 3, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, LISTED(kVoltageRegCodes, 7),             4,    {229, 233}},
    {"VH_PLL_SIGNAL_DETECT_SELECT",                         1131, DUMB,  1, 0, {{229, NP, NPQ}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_PLL_BBPD_OC_TEST",                                 1132, MAP,   5, 3, {{229, NP, NPQ}},                                         -1, -1, LISTED(kBbpdOcTestCodes, 5),             4,    {229}},
    {"VH_PLL_BBPD_OC_SEL",                                  1133, ENC,  16, 0, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, NO_CODES,                                0,    {229, 233}},
    {"VH_PLL_LOW_SPEED_TEST_SELECT",                        1134, ENC,   4, 0, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, NO_CODES,                                ND,   {}},
    {"VH_PLL_ENABLE_FAST_LOCK_CTRL",                        2475, DUMB,  1, 0, {{229, NP, NPQ}, {233, N233, N233Q}},                     -1, -1, NO_CODES,                                ND,   {}},
    // Clock dividers and the LC clock tree.
    {"VH_CLKDIV_INCLK_SELECT",                              1115, MAP,   7, 1, {{238, NP, NPQ}, {240, N240, N240Q}, {239, N239, N239Q}}, -1, -1, LISTED(kInclkSelectCodes, 7),            ND,   {}},
    {"VH_CLKDIV_PREDIVIDE_BY",                              1116, MAP,   5, 2, {{238, NP, NPQ}, {240, N240, N240Q}, {239, N239, N239Q}}, -1, -1, LISTED(kClkdivPredivideCodes, 5),        0,    {238, 240, 239}},
    {"VH_CLKDIV_USE_REFCLK_POST_DIVIDER",                   1118, DUMB,  1, 0, {{239, N239, N239Q}},                                     -1, -1, NO_CODES,                                ND,   {}},
    {"VH_CLKDIV_DIVIDE_BY",                                 1119, DUMB,  1, 0, {{239, N239, N239Q}},                                     -1, -1, NO_CODES,                                ND,   {}},
    {"VH_CMU_USE_VCO_BYPASS",                               1093, DUMB,  1, 0, {{240, N240, N240Q}, {239, N239, N239Q}},                 -1, -1, NO_CODES,                                ND,   {}},
    {"VH_CMU_IQCLK_SEL",                                    1072, DUMB,  1, 0, {{240, N240, N240Q}, {239, N239, N239Q}},                 -1, -1, NO_CODES,                                ND,   {}},
    {"VH_REFCLKOUT_PCLK_CLKBUF_ENABLE",                     1904, DUMB,  1, 0, {{239, N239, N0}},                                        -1, -1, NO_CODES,                                ND,   {}},
    {"VH_LC_CMU_CLKMUX_PDB",                                1608, DUMB,  1, 0, {{239, NLC, N0}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_LC_CLKDIV_CPULSE_DRIVE_TOP_SELECT",                1628, ENC,   2, 0, {{239, NLC, N0}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_LC_CLKDIV_CPULSE_DRIVE_BOTTOM_SELECT",             1629, ENC,   2, 0, {{239, NLC, N0}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_LC_CLKDIV_HFCLK_DRIVE_TOP_SELECT",                 1630, ENC,   2, 0, {{239, NLC, N0}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_LC_CLKDIV_HFCLK_DRIVE_BOTTOM_SELECT",              1631, ENC,   2, 0, {{239, NLC, N0}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_LC_CLKDIV_LFCLK_DRIVE_TOP_SELECT",                 1632, ENC,   2, 0, {{239, NLC, N0}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_LC_CLKDIV_LFCLK_DRIVE_BOTTOM_SELECT",              1633, ENC,   2, 0, {{239, NLC, N0}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_LC_CLKDIV_PCLK_DRIVE_TOP_SELECT",                  1634, ENC,   2, 0, {{239, NLC, N0}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_LC_CLKDIV_PCLK_DRIVE_BOTTOM_SELECT",               1635, ENC,   2, 0, {{239, NLC, N0}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_LC_CLKDIV_GEN2GEN1_DRIVE_TOP_SELECT",              1638, ENC,   2, 0, {{239, NLC, N0}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_LC_CLKDIV_GEN2GEN1_DRIVE_BOTTOM_SELECT",           1639, ENC,   2, 0, {{239, NLC, N0}},                                         -1, -1, NO_CODES,                                ND,   {}},
    {"VH_CLKDIV_DYNAMIC_DIVIDER_EN",                        1117, DUMB,  1, 0, {{240, N240, N240Q}, {239, N239, N239Q}},                 -1, -1, NO_CODES,                                ND,   {}},
    {"VH_SORVIK_TIED_OFF_BITS",                             2458, ENC,  10, 0, {{240, N240, N240Q}, {239, N239, N239Q}},                 -1, -1, NO_CODES,                                964,  {240, 239}},
};
// clang-format on

#include "fabgen3_hssi_pma_table_end.h"

}  // namespace

// Counts the blocks of the die, then has the rows built in table order. The four m_gid maps must
// be filled before the call, as their sizes are the block counts. With 2 quads, 8 channels and 2
// central clock dividers, for example, NP is 8, NPQ is 4, N239Q is 1 and NLC is 1.
void FABGEN3_SORVIK_HSSI_BUILDER::build_hssi_pma_groups(ASMDB_DIE* die) {
  if (die == nullptr) return;
  const unsigned channels = fabgen_get_num_elem(kTxPmaElement, m_basic_info, m_die_info);
  // Divisor for the shares below. The division drops a remainder, so a count that is no multiple
  // of the quads loses the rest in its local count while the global count keeps it.
  const unsigned quads = fabgen_get_num_elem(kQuadElement, m_basic_info, m_die_info);
  // Without quads every share of a quad is 0 (no twins).
  const auto per_quad = [quads](unsigned n) { return quads != 0 ? n / quads : 0u; };
  // The CMU counts come from the builder's own maps instead of the device database, one entry per
  // block. An empty map gives 0 for both the global count and the share.
  const unsigned g239 = static_cast<unsigned>(m_gid_to_cmu0_clkdiv.size());
  const unsigned g240 = static_cast<unsigned>(m_gid_to_cmu1_clkdiv.size());
  const unsigned g233 = static_cast<unsigned>(m_gid_to_cmu_pll.size());
  const unsigned g72 = static_cast<unsigned>(m_gid_to_refclk_divider.size());
  // Zeroed as a whole, and N0 is never assigned, so a row that names N0 as its local count gets 0.
  // The enumerators are the indexes, so a new count needs a slot before NUM_PMA_COUNTS and an
  // assignment here.
  unsigned counts[NUM_PMA_COUNTS] = {};
  counts[NQ] = quads;
  counts[NP] = channels;
  counts[NPQ] = per_quad(channels);
  counts[N239] = g239;
  counts[N239Q] = per_quad(g239);
  counts[N240] = g240;
  counts[N240Q] = per_quad(g240);
  counts[N233] = g233;
  counts[N233Q] = per_quad(g233);
  counts[N72] = g72;
  counts[N72Q] = per_quad(g72);
  // The LC clock tree skips one central clock divider; without any it has none.
  counts[NLC] = g239 != 0 ? g239 - 1 : 0;
  // The length is computed from the array itself, so added rows are picked up. Their order
  // matters: type 1120 has one row for block 229 and one for 233, and only the second gives the
  // default 9 to both blocks, so it has to stay after the first.
  fabgen3_build_pma_rows(die, m_pairs, kPmaRows, sizeof(kPmaRows) / sizeof(kPmaRows[0]), counts, FABGEN3_THIS_FILE);
}

// ================================================================ standard-bit handlers

namespace {

// Finds the text anywhere in the name, not just at its start, so a short text also matches inside
// a longer word. Case counts.
bool has(const std::string& name, const char* text) { return name.find(text) != std::string::npos; }

#include "fabgen3_hssi_pma_table_begin.h"
// A range no index lies in: the name is taken, reported, without group.
#define NO_TARGET \
  { 1, 1, "Found a bit with no target archgroup." }
// Fills the last six columns of the two width rules of the CMU clock divider. Their types 1118 and
// 1119 have rows for block 239 alone, which is CMU channel 0. Another CMU channel is sent to block
// 240, where no such group is ever created, so the rule has to hold back there.
#define CHANNEL_0_ONLY PMA_REQUIRE_CHANNEL_ELSE_NO_GROUP, {0, 0}, nullptr, 0, NONE, 0

// Columns: test, texts, pass, group (kind, type, sub-index, block), range check of the
// trailing number, index change, repeat flag, further condition and upper group.
// clang-format off
const FABGEN3_PMA_RULE kClkdivRules[] = {
    {C,  {"RCMUN_DELAY_SEL"},                               ANY, STD(1114, -1, BR),     NO_RANGE,  SET(2), RK, PLAIN},
    {C,  {"RCGB_CMU_SEL", "RCMUN_CGB_CMU_SEL"},             ANY, STD(1115, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCGB_M_SEL", "RCMUN_CGB_M_SEL"},                 ANY, STD(1116, -1, BR),     UPTO(2),   KEEP,   RK, PLAIN},
    // Bit 1 is the reference-clock input select's; bit 0 has no group.
    {C,  {"RCMUN_CGB_X_EN"},                                ANY, NONE,                  UPTO(2),   KEEP,   RK, PMA_REQUIRE_NONE, {0, 0}, nullptr, 1, STD(1114, -1, BR), 0},
    {C,  {"RCMUN_CLK_PDB"},                                 ANY, DMB(1071, -1, 72),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCMUN_CLK_DIV2"},                                ANY, STD(1137, -1, 72),     {20, 22, "(cff_index >= 20) && (cff_index < 22)"}, SUB(20), RK, PLAIN},
    {C,  {"RCMUN_DYNAMIC_SW"},                              ANY, DMB(1117, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    // The tied-off bits: 0 to 3 the signal detect's, 4 to 6 the phase detector test's, then
    // three single bits; a number past its own bits would be the next setting's.
    {C,  {"RCMUN_FASTSD"},                                  ANY, STD(2458, -1, BR),     UPTO(4),   KEEP,   RK, PLAIN},
    {C,  {"RCMUN_IQCLK_SEL"},                               ANY, DMB(1072, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCMUN_CMU_MODE"},                                ANY, STD(2458, -1, BR),     NO_RANGE,  SET(8), RK, PLAIN},
    {C,  {"RCMUN_PDOF_TEST"},                               ANY, STD(2458, -1, BR),     UPTO(3),   ADD(4), RK, PLAIN},
    {C,  {"RCMUN_PMADWIDTH_TX"},                            ANY, DMB(1119, -1, BR),     NO_RANGE,  KEEP,   RK, CHANNEL_0_ONLY},
    {C,  {"RCMUN_PMA_DOUBLEWIDTH_TX"},                      ANY, DMB(1118, -1, BR),     NO_RANGE,  KEEP,   RK, CHANNEL_0_ONLY},
    {EQ, {"RCMUN_RESERVED16"},                              ANY, STD(2458, -1, BR),     NO_RANGE,  SET(9), RK, PLAIN},
    {EQ, {"RCMUN_RESERVED18"},                              ANY, DMB(1093, -1, BR),     NO_RANGE,  SET(0), RK, PLAIN},
    {EQ, {"RCMUN_RESERVED19"},                              ANY, STD(1114, -1, BR),     NO_RANGE,  SET(0), RK, PLAIN},
    {C,  {"RCMUN_TERM"},                                    ANY, STD(1138, -1, 72),     UPTO(3),   KEEP,   RK, PLAIN},
    {C,  {"RCMUN_TEST_FASTSD"},                             ANY, STD(2458, -1, BR),     NO_RANGE,  SET(7), RK, PLAIN},
    // The second take of a transmitter bit: the channel clock divider's group ("RTX_OB_PDB"
    // owning bit 0 alone, bit 1 being "RTX_CGB_PDB"'s).
    {ON_PASS, {"RCMUN_POWDNT", "RPOWDNT"},                  1,   DMB(1213, -1, BR),     NO_RANGE,  KEEP,   RF, PLAIN},
    {ON_PASS, {"RCMUN_TX_CGB_PDB", "RTX_CGB_PDB"},          1,   STD(1165, -1, BR),     NO_RANGE,  SET(1), RF, PLAIN},
    {ON_PASS, {"RCMUN_TX_OB_PDB", "RTX_OB_PDB"},            1,   STD(1165, -1, BR),     OWN_BIT0,  KEEP,   RF, PLAIN},
};

// Order matters because texts are searched inside the name: "RCRU_ISELPD" stands before
// "RCRU_ISEL", and "RCRU_LST" and "RCMUN_LOWV" before "RCRU_L" and "RCMUN_L", or the shorter text
// would take the longer name's bit. Several names fill one group by shifting the index. For type
// 1133 the four "PDOF" phases start at 0, 4, 8 and 12, so index 2 of "RCRU_PDOF_90I" is bit 6 of
// 16. In type 1120, bits 4 and 5 have channel names only, as the group of block 233 has just four
// bits.
const FABGEN3_PMA_RULE kPllRules[] = {
    {C,  {"RPOWDNR", "RCMUN_POWDNR"},                       ANY, DMB(1210, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCMUN_FBCLK_SEL"},                               ANY, STD(1075, -1, 233),    NO_RANGE,  KEEP,   RK, PLAIN},
    {EQ, {"RCMUN_RESERVED3"},                               ANY, STD(1075, -1, 233),    NO_RANGE,  SET(1), RK, PLAIN},
    {C,  {"RCMUN_RXURST"},                                  ANY, DMB(1158, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCP_MODE", "RCMUN_RCP_MODE"},                    ANY, DMB(1121, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCRU_CMU_MODE"},                                 ANY, DMB(1113, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCRU_CRPLCTRL", "RCMUN_CRPLCTRL"},               ANY, STD(1122, -1, BR),     UPTO(2),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_CTL0", "RCMUN_CTL0"},                       ANY, STD(1111, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    // The pre-divider's own bit 2: 0 and 1 are the "RCRU_M_SEL" bits.
    {C,  {"RCRU_DIV2", "RCMUN_DIV2"},                       ANY, STD(1125, -1, BR),     {2, 3, "cff_index == 2"}, KEEP, RK, PLAIN},
    {C,  {"RCRU_ISELPD", "RCMUN_ISELPD"},                   ANY, STLMAP(1129, -1, BR),  UPTO(3),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_ISEL", "RCMUN_ISEL"},                       ANY, STLMAP(1128, -1, BR),  UPTO(3),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_LST", "RCMUN_LST"},                         ANY, STD(1134, -1, BR),     UPTO(4),   KEEP,   RK, PLAIN},
    {C,  {"RCMUN_LOWV"},                                    ANY, NONE,                  NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCRU_L", "RCMUN_L"},                             ANY, STD(1127, -1, BR),     UPTO(2),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_M_SEL", "RCMUN_M_SEL"},                     ANY, STD(1125, -1, BR),     UPTO(2),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_M", "RCMUN_M"},                             ANY, STLMAP(1126, -1, BR),  UPTO(4),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_PDBWCTRL", "RCMUN_PDBWCTRL"},               ANY, STLMAP(1124, -1, BR),  UPTO(2),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_PDFL", "RCMUN_PDFL"},                       ANY, DMB(2475, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCRU_PDOF_TEST"},                                ANY, STD(1132, -1, BR),     UPTO(3),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_PDOF_0I", "RCMUN_PDOF_0I"},                 ANY, STD(1133, -1, BR),     UPTO(4),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_PDOF_90I", "RCMUN_PDOF_90I"},               ANY, STD(1133, -1, BR),     UPTO(4),   ADD(4), RK, PLAIN},
    {C,  {"RCRU_PDOF_180I", "RCMUN_PDOF_180I"},             ANY, STD(1133, -1, BR),     UPTO(4),   ADD(8), RK, PLAIN},
    {C,  {"RCRU_PDOF_270I", "RCMUN_PDOF_270I"},             ANY, STD(1133, -1, BR),     UPTO(4),   ADD(12), RK, PLAIN},
    {C,  {"RCRU_PFDBWCTRL", "RCMUN_PFDBWCTRL"},             ANY, STLMAP(1123, -1, BR),  UPTO(2),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_RGLA_ISEL", "RCMUN_RGLA_ISEL"},             ANY, STD(1130, -1, BR),     UPTO(3),   KEEP,   RK, PLAIN},
    {C,  {"RCRU_SD_SEL"},                                   ANY, DMB(1131, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCRU_TESTDNEN", "RCMUN_TESTDNEN"},               ANY, DMB(1110, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCRU_TESTEN", "RCMUN_TESTEN"},                   ANY, DMB(1108, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RCRU_TESTUPEN", "RCMUN_TESTUPEN"},               ANY, DMB(1109, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RIQCLK_SEL", "RCMUN_IQSEL"},                     ANY, STD(1120, -1, BR),     UPTO(2),   KEEP,   RK, PLAIN},
    {EQ, {"RPMA_RESERVED3"},                                ANY, STD(1120, -1, BR),     NO_RANGE,  SET(5), RK, PLAIN},
    {C,  {"RREFCLK_SEL", "RCMUN_REFSEL"},                   ANY, STD(1120, -1, BR),     UPTO(2),   ADD(2), RK, PLAIN},
    {C,  {"RRX_REFCLK"},                                    ANY, STD(1120, -1, BR),     NO_RANGE,  SET(4), RK, PLAIN},
    {C,  {"RRX_CRU_PDB", "RCMUN_CRU_PDB"},                  ANY, DMB(1136, 0, BR),      NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RRX_CRU_RST", "RCMUN_RX_CMU_RST"},               ANY, DMB(1136, 1, BR),      NO_RANGE,  KEEP,   RK, PLAIN},
};

// Works on block 219. "RRX_OC_EN" and "RRX_OC_CALPD" stand before the bare "RRX_OC", which is
// contained in both and has no group. Rows with NONE name bits that are known but belong to no
// group. "RPMA_RESERVED16" is matched on pass 1 here because pass 0 belongs to the transmitter:
// type 1934 has a group on block 220 and one on 219, and the single bit is entered in both.
const FABGEN3_PMA_RULE kRxPmaRules[] = {
    {C,  {"RCRU_IGNORE_PHSLCK"},                            ANY, DMB(1889, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {EQ, {"REQA_SET0"},                                     ANY, DMB(1160, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {EQ, {"REQB_SET0"},                                     ANY, DMB(1161, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {EQ, {"REQC_SET0"},                                     ANY, DMB(1162, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {EQ, {"REQD_SET0"},                                     ANY, DMB(1163, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {EQ, {"REQV_SET0"},                                     ANY, DMB(1164, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    // Bits 0 to 5 are the step's, 6 and 7 the bandwidth's.
    {C,  {"REYE_MONITOR"},                                  ANY, STD(1930, -1, BR),     BELOW(8),  KEEP,   RK, PMA_REQUIRE_NONE, {0, 0}, nullptr, 6, STD(1929, -1, BR), 6},
    {C,  {"RLTD"},                                          ANY, DMB(1893, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RLTR"},                                          ANY, DMB(1892, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"ROC_IP"},                                        ANY, STD(1920, -1, BR),     NO_RANGE,  SET(1), RK, PLAIN},
    {C,  {"RPMADWIDTH_RX"},                                 ANY, STLMAP(1919, -1, BR),  NO_RANGE,  SET(0), RK, PLAIN},
    {C,  {"RPMA_DOUBLEWIDTH_RX"},                           ANY, STLMAP(1919, -1, BR),  NO_RANGE,  SET(1), RK, PLAIN},
    {EQ, {"RPMA_RESERVED16"},                               1,   DMB(1934, -1, BR),     NO_RANGE,  KEEP,   RF, PLAIN},
    {EQ, {"RPMA_RESERVED2"},                                ANY, STD(1895, -1, BR),     NO_RANGE,  SET(1), RK, PLAIN},
    {C,  {"RPPM_CNT_RESET"},                                ANY, DMB(1928, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RPPM_GEN1_2XCNT_EN"},                            ANY, DMB(1932, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RPPM_POST_EIDLE_DEL"},                           ANY, DMB(1933, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RPPMSEL"},                                       ANY, STD(1931, -1, BR),     BELOW(6),  KEEP,   RK, PLAIN},
    // Bit 0 alone: bit 1 is "RRX_S_RDLPBK"'s.
    {C,  {"RREVLB_SW"},                                     ANY, STD(1879, -1, BR),     OWN_BIT0,  KEEP,   RK, PLAIN},
    {C,  {"RRX_IB_PDB"},                                    ANY, DMB(1166, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RRX_SDLV"},                                      ANY, STD(1190, -1, BR),     BELOW(4),  KEEP,   RK, PLAIN},
    {C,  {"RRX_SD_OFF"},                                    ANY, STD(1193, -1, BR),     BELOW(5),  KEEP,   RK, PLAIN},
    {C,  {"RRX_S_RDLPBK"},                                  ANY, STD(1879, -1, BR),     NO_RANGE,  SET(1), RK, PLAIN},
    {C,  {"RRXURSTPMA"},                                    ANY, DMB(1158, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RRX_BIT_DC"},                                    ANY, STLMAP(1181, -1, BR),  BELOW(4),  KEEP,   RK, PLAIN},
    {C,  {"RRX_LST"},                                       ANY, STD(1179, -1, BR),     BELOW(5),  KEEP,   RK, PLAIN},
    {C,  {"RRX_OC_EN"},                                     ANY, STD(1920, -1, BR),     NO_RANGE,  SET(0), RK, PLAIN},
    {C,  {"RRX_SD_FORCE"},                                  ANY, DMB(1885, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RRX_SD_ON"},                                     ANY, STD(1192, -1, BR),     BELOW(4),  KEEP,   RK, PLAIN},
    {C,  {"RRX_TERM_SEL"},                                  ANY, STD(1189, -1, BR),     BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"RRX_VTT"},                                       ANY, STD(1194, -1, BR),     BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"RS_LPBK"},                                       ANY, DMB(1888, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RURX_PDB"},                                      ANY, DMB(1156, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RVCOBYPASS"},                                    ANY, STD(1895, -1, BR),     BELOW(2),  KEEP,   RK, PLAIN},
    {C,  {"RFASTSD"},                                       ANY, NONE,                  BELOW(4),  KEEP,   RK, PLAIN},
    {C,  {"RTEST_FASTSD"},                                  ANY, NONE,                  NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"R_DFE_2T"},                                      ANY, NONE,                  BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"R_DFE_1T"},                                      ANY, NONE,                  BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"RRX_OC_CALPD"},                                  ANY, NONE,                  NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RRX_OC"},                                        ANY, NONE,                  BELOW(8),  KEEP,   RK, PLAIN},
    {C,  {"RFORCE0_FREQDET"},                               ANY, NONE,                  NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RFORCE1_FREQDET"},                               ANY, NONE,                  NO_RANGE,  KEEP,   RK, PLAIN},
};

// Works on block 220. Rules for pass 0 with the flag RT are first takes of a bit that serves two
// groups. The second take of "RPOWDNT", "RTX_CGB_PDB" and "RTX_OB_PDB" is in kClkdivRules, that of
// "RPMA_RESERVED16" in kRxPmaRules, and that of "RCGB_X_EN" in the next row here. Changing one
// half of such a pair without the other leaves a group without its bit. The four "RPRE_EM_1T"
// names differ only in the sub-index, 0 to 3, of type 1176.
const FABGEN3_PMA_RULE kTxPmaRules[] = {
    {C,  {"RCGB_DELAY_SEL"},                                ANY, STD(1144, -1, BR),     NO_RANGE,  SET(2), RK, PLAIN},
    // One bit of two selects: the clock select's on the first take, the PCLK select's on the
    // second; a third take has no group.
    {C,  {"RCGB_X_EN"},                                     0,   STD(1144, -1, BR),     BELOW(2),  KEEP,   RT, PLAIN},
    {C,  {"RCGB_X_EN"},                                     1,   STD(1145, -1, BR),     BELOW(2),  KEEP,   RF, PLAIN},
    {C,  {"RCGB_X_EN"},                                     ANY, NONE,                  NO_TARGET, KEEP,   RK, PLAIN},
    {C,  {"RCRU_RLBK"},                                     ANY, DMB(1880, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RIMPCTRL"},                                      ANY, DMB(1170, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RLOWV"},                                         ANY, NONE,                  NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RPCLKSEL"},                                      ANY, DMB(1146, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RPCS_SD_SEL"},                                   ANY, DMB(1147, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RPMADWIDTH_TX"},                                 ANY, STLMAP(1914, -1, BR),  NO_RANGE,  SET(0), RK, PLAIN},
    {C,  {"RPMA_DOUBLEWIDTH_TX"},                           ANY, STLMAP(1914, -1, BR),  NO_RANGE,  SET(1), RK, PLAIN},
    {EQ, {"RPMA_RESERVED17"},                               ANY, DMB(1148, -1, BR),     NO_RANGE,  KEEP,   RK, PLAIN},
    {C,  {"RPOWDNT"},                                       0,   DMB(1213, -1, BR),     NO_RANGE,  KEEP,   RT, PLAIN},
    {C,  {"RPRE_EM_1T_NO_PCIE"},                            ANY, STD(1176, 0, BR),      BELOW(5),  KEEP,   RK, PLAIN},
    {C,  {"RPRE_EM_1T_A"},                                  ANY, STD(1176, 1, BR),      BELOW(5),  KEEP,   RK, PLAIN},
    {C,  {"RPRE_EM_1T_B"},                                  ANY, STD(1176, 2, BR),      BELOW(5),  KEEP,   RK, PLAIN},
    {C,  {"RPRE_EM_1T_C"},                                  ANY, STD(1176, 3, BR),      BELOW(5),  KEEP,   RK, PLAIN},
    {C,  {"RRX_DET"},                                       ANY, STD(1208, -1, BR),     BELOW(2),  KEEP,   RK, PLAIN},
    {C,  {"RSLEW"},                                         ANY, STD(1154, -1, BR),     BELOW(2),  KEEP,   RK, PLAIN},
    {C,  {"RTX_CGB_PDB"},                                   0,   STD(1165, -1, BR),     NO_RANGE,  SET(1), RT, PLAIN},
    {C,  {"RTX_LST"},                                       ANY, STD(1174, -1, BR),     BELOW(4),  KEEP,   RK, PLAIN},
    // Bit 0 alone: bit 1 is "RTX_CGB_PDB"'s.
    {C,  {"RTX_OB_PDB"},                                    0,   STD(1165, -1, BR),     OWN_BIT0,  KEEP,   RT, PLAIN},
    {C,  {"RTX_TERM_SEL"},                                  ANY, STD(1188, -1, BR),     BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"RTX_VTT"},                                       ANY, STD(1196, -1, BR),     BELOW(2),  KEEP,   RK, PLAIN},
    {C,  {"RVOD_SEL_NON_PCIE"},                             ANY, STD(1178, 0, BR),      BELOW(3),  KEEP,   RK, PLAIN},
    {C,  {"R_DFT_SEL"},                                     ANY, NONE,                  BELOW(3),  KEEP,   RK, PLAIN},
    {EQ, {"RPMA_RESERVED16"},                               0,   DMB(1934, -1, BR),     NO_RANGE,  KEEP,   RT, PLAIN},
};
// clang-format on

#undef NO_TARGET
#undef CHANNEL_0_ONLY
#include "fabgen3_hssi_pma_table_end.h"

}  // namespace

// Finds the group and setting for a transmitter bit by its name. The quad index and the bit
// address are not used, so the choice rests on name, channel and pass. The repeat flag and
// pass_count work together: a first take can ask for the bit to be offered again, and the pass
// number then selects another rule.
bool FABGEN3_SORVIK_HSSI_BUILDER::handle_quad_tx_pma_standard_bit(bool local, ASMDB_DIE* die, uint32_t, uint32_t,
                                                                  uint32_t, int channel, const std::string& name, int,
                                                                  ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                                  ASMDB_ARCH_GROUP_STD*& std_group,
                                                                  ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting,
                                                                  bool& repeat, uint32_t pass_count) {
  // The CMU channels' bits belong to the clock dividers and PLLs.
  if (has(name, "RCMUN_")) return false;
  // Block 220 is what the rules with BR refer to. The third value says that this is no CMU
  // channel's bit, which is certain after the test above.
  const FABGEN3_PMA_CALL call = {local, 220, false, channel, pass_count};
  return fabgen3_apply_pma_rules(kTxPmaRules, m_pairs, die, name, call, FABGEN3_THIS_FILE, stlmap, std_group, dumb,
                                 setting, repeat);
}

// The receiver counterpart, with block 219 and its own rules. It also serves the second take of
// "RPMA_RESERVED16", which the transmitter rules matched on pass 0; called with pass 0, it has no
// rule for that name.
bool FABGEN3_SORVIK_HSSI_BUILDER::handle_quad_rx_pma_standard_bit(bool local, ASMDB_DIE* die, uint32_t, uint32_t,
                                                                  uint32_t, int channel, const std::string& name, int,
                                                                  ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                                  ASMDB_ARCH_GROUP_STD*& std_group,
                                                                  ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting,
                                                                  bool& repeat, uint32_t pass_count) {
  // Leaves the outputs untouched for a CMU name. For instance "RCMUN_RXURST" has its rule in
  // kPllRules and is the analog reset of block 233, while "RRXURSTPMA" is that of block 219.
  if (has(name, "RCMUN_")) return false;
  const FABGEN3_PMA_CALL call = {local, 219, false, channel, pass_count};
  return fabgen3_apply_pma_rules(kRxPmaRules, m_pairs, die, name, call, FABGEN3_THIS_FILE, stlmap, std_group, dumb,
                                 setting, repeat);
}

// Serves three kinds of clock divider with one rule table. Rules with a fixed block 72 ignore the
// block chosen here and go to the reference-clock divider; index 21 of "RCMUN_CLK_DIV2" becomes
// bit 1 there, after 20 is subtracted. The tied-off group 2458 is pieced together from five names
// into ten bits. Its default of 964 is binary 1111000100, so bits 2, 6, 7, 8 and 9 are set.
bool FABGEN3_SORVIK_HSSI_BUILDER::handle_quad_clkdiv_standard_bit(bool local, ASMDB_DIE* die, uint32_t, uint32_t,
                                                                  uint32_t, int channel, const std::string& name, int,
                                                                  ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                                  ASMDB_ARCH_GROUP_STD*& std_group,
                                                                  ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting,
                                                                  bool& repeat, uint32_t pass_count) {
  // A CMU channel's bit: CMU channel 0 has the central clock divider, 1 the CMU one.
  const bool cmu = has(name, "RCMUN_");
  // Without the CMU prefix the block is 238 whatever the channel. With it, 0 gives 239 and any
  // other channel number gives 240, so the channel is expected to be 0 or 1 for a CMU name.
  const int block = !cmu ? 238 : channel == 0 ? 239 : 240;
  // The CMU flag and the channel travel with the block, because the two rules limited to channel 0
  // need more than the block number.
  const FABGEN3_PMA_CALL call = {local, block, cmu, channel, pass_count};
  return fabgen3_apply_pma_rules(kClkdivRules, m_pairs, die, name, call, FABGEN3_THIS_FILE, stlmap, std_group, dumb,
                                 setting, repeat);
}

// Channel and CMU PLLs share one rule table, since most settings exist on both under a "RCRU_" or
// "RRX_" name and a "RCMUN_" name. The prefix alone decides between block 229 and block 233.
bool FABGEN3_SORVIK_HSSI_BUILDER::handle_quad_pll_standard_bit(bool local, ASMDB_DIE* die, uint32_t, uint32_t, uint32_t,
                                                               int channel, const std::string& name, int,
                                                               ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                               ASMDB_ARCH_GROUP_STD*& std_group,
                                                               ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting,
                                                               bool& repeat, uint32_t pass_count) {
  const bool cmu = has(name, "RCMUN_");
  // "RCRU_ISEL" with index 1 goes to the charge-pump current of block 229, and "RCMUN_ISEL" with
  // index 1 to the same bit of that setting on block 233. Unlike the clock dividers, the CMU
  // channel does not change the block, so it is needed only to tell the instances apart.
  const FABGEN3_PMA_CALL call = {local, cmu ? 233 : 229, cmu, channel, pass_count};
  return fabgen3_apply_pma_rules(kPllRules, m_pairs, die, name, call, FABGEN3_THIS_FILE, stlmap, std_group, dumb,
                                 setting, repeat);
}

// ================================================================ "H_CFF_PMA_6G"

namespace {

// Turns a plain block number, as written in the tables, into the enum the lookups take. The cast
// does not check that the number is a known block.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
// The same for group type numbers. The number must be one that a row of kPmaRows created, or the
// lookup has no group to find.
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// What is done with a line once its name is recognised. The first three compute a bit of a quad
// group in read_pma_6g_line, PMA_6G_SKIP drops the bit without a report, and the others hand it to
// a handler of the builder.
enum PMA_6G_ACTION {
  PMA_6G_IQCLKEN,
  PMA_6G_GCLKEN,
  PMA_6G_GPLLEN,
  PMA_6G_SKIP,
  PMA_6G_PMA_PCS,
  PMA_6G_CLKMUXSEL,
  PMA_6G_RPMADIRECT
};

// Pairs a text searched inside the bit name with its action. Since the search goes through the
// rules from the top, a short word such as "NU" stands late in the list, where it cannot take a
// name that a longer word above it should have.
struct PMA_6G_RULE {
  const char* word;
  PMA_6G_ACTION action;
};
// The first word the name holds decides.
// clang-format off
const PMA_6G_RULE kPma6gRules[] = {
    {"_IQCLKEN",            PMA_6G_IQCLKEN},
    {"_GCLKEN",             PMA_6G_GCLKEN},
    {"RGPLLEN",             PMA_6G_GPLLEN},
    {"IQTXRXCLK_UP_DN_SEL", PMA_6G_SKIP},
    {"_RPCSBYPSS",          PMA_6G_SKIP},
    {"RCMUPRBSIN",          PMA_6G_PMA_PCS},
    {"WRPBCKSELIN",         PMA_6G_PMA_PCS},
    {"PMASELIN",            PMA_6G_PMA_PCS},
    {"CMU_CLKMUXSEL",       PMA_6G_CLKMUXSEL},
    {"CH0_CLKMUXSEL",       PMA_6G_CLKMUXSEL},
    {"CH1_CLKMUXSEL",       PMA_6G_CLKMUXSEL},
    {"CH2_CLKMUXSEL",       PMA_6G_CLKMUXSEL},
    {"CH3_CLKMUXSEL",       PMA_6G_CLKMUXSEL},
    {"CSR",                 PMA_6G_SKIP},
    {"GCLK_SEL",            PMA_6G_SKIP},
    {"NOTUSED",             PMA_6G_SKIP},
    {"NU",                  PMA_6G_SKIP},
    {"RPMADIRECT",          PMA_6G_RPMADIRECT},
};
// clang-format on

}  // namespace

// Reads consecutive lines of one section. The caller must have read the first line's prefix
// already, because the name is tested before anything is read. When another section's name ends
// the loop, that line's prefix is already consumed and held by the parser, so the caller must go
// on from there and not read another.
bool FABGEN3_SORVIK_HSSI_BUILDER::read_rba_cff_6g_pma(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                      ASMDB_DIE* die) {
  bool more = true;
  // Kept across lines so that their storage is reused.
  std::string name, index_text;
  // The flag is tested first, so that the parser's name is not looked at once reading a prefix has
  // failed.
  while (more && gen_strcmp(parser->get_cff_name().c_str(), "H_CFF_PMA_6G") == 0) {
    // Declared inside the loop and ahead of the two extractions, so each line gets a fresh
    // watcher. Below the reads it would come too late to notice a token missing from this line.
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> name >> index_text;
    // A line cut short writes nothing.
    if (refused.any()) {
      // The next prefix has to be read before continuing. Otherwise the loop would test the old
      // name again and take the following text for a name and an index.
      more = parser->read_rba_cff_prefix(file);
      continue;
    }
    // Starts as false, so the line is written only if the lookup confirms the text. The returned
    // number is converted to unsigned after that test.
    bool recognized = false;
    const int quad = get_index_from_rba_string(B(65), index_text, &recognized);
    // An unknown index text names no quad (reported): quad 0 would be another quad's.
    if (recognized) read_pma_6g_line(die, static_cast<uint32_t>(quad), name, index_text, parser->get_bit_address());
    // Must follow the write above: the bit address comes from the parser's current prefix, and
    // this call replaces it with the next line's.
    more = parser->read_rba_cff_prefix(file);
  }
  // False if no further prefix could be read, true if the loop stopped at a line of another
  // section.
  return more;
}

// Takes one line from name to written bit: the rule gives the action, the number at the end of the
// name gives the bit, and the channel shifts that bit into its half of the group. For a name
// "CH2_IQCLKEN5" the index is 5 and the channel 2, which gives bit 17 of type 1171 in the quad's
// group.
void FABGEN3_SORVIK_HSSI_BUILDER::read_pma_6g_line(ASMDB_DIE* die, uint32_t quad_icd_index, const std::string& name,
                                                   const std::string& index_text, int bit_address) {
  const PMA_6G_RULE* rule = nullptr;
  // Stops at the first hit, which is what gives the order of kPma6gRules its meaning.
  for (const PMA_6G_RULE& candidate : kPma6gRules) {
    if (has(name, candidate.word)) {
      rule = &candidate;
      break;
    }
  }
  // A name without a rule is reported and dropped, in contrast to one with PMA_6G_SKIP, which is
  // dropped silently.
  if (rule == nullptr) {
    FABGEN3_REPORT("Found unknown H_CFF_PMA_6G bit in CFF section: " + name);
    return;
  }
  // Unsigned, so a negative result of the parse would become a very large number and fail the
  // upper limits below without a separate test.
  uint32_t index = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
  // The channel is the whole number after a leading "CH"; a name without one is channel 0.
  const int channel = fabgen3_number_or_0_at(name, 2);
  // The GCLK and GPLL enables share this type, a group of six bits; the IQCLK case replaces it
  // with 1171.
  int type = 1135;
  // A failed check would put the bit on another channel's or another buffer's bit: reported,
  // not written.
  bool ok = true;
  switch (rule->action) {
    case PMA_6G_IQCLKEN:
      type = 1171;
      // Type 1171 has 24 bits, 12 for channel 0 and 12 for channel 2. An index of 12 on channel 0
      // would already be channel 2's first bit.
      ok = FABGEN3_CHECK(index < 12, "cff_index < 12");
      // The check stands to the left of the && so that it is evaluated even if the first one
      // failed, and both problems are reported.
      ok = FABGEN3_CHECK((channel == 0) || (channel == 2), "(channel_index == 0) || (channel_index == 2)") && ok;
      if (channel == 2) index += 12;
      break;
    case PMA_6G_GCLKEN:
      // The six bits of type 1135 fall into two halves of three: two GCLK enables followed by one
      // GPLL enable. Channel 0 uses bits 0 and 1, channel 2 uses 3 and 4, so an index of 2 would
      // land on a GPLL bit.
      ok = FABGEN3_CHECK(index < 2, "cff_index < 2");
      ok = FABGEN3_CHECK((channel == 0) || (channel == 2), "(channel_index == 0) || (channel_index == 2)") && ok;
      if (channel == 2) index += 3;
      break;
    case PMA_6G_GPLLEN:
      ok = FABGEN3_CHECK(index == 0, "cff_index == 0");
      ok = FABGEN3_CHECK((channel == 1) || (channel == 3), "(channel_index == 1) || (channel_index == 3)") && ok;
      // Fills the gaps left by the GCLK enables: channel 1 gets bit 2 and channel 3 gets bit 5.
      // Any other channel is also moved to 2 here, but its failed check keeps it from being
      // written.
      index += channel == 3 ? 5 : 2;
      break;
    case PMA_6G_SKIP:
      return;
    case PMA_6G_PMA_PCS:
      // These bits do not belong to a group of this function, so it returns before the lookup. The
      // handler gets the whole name and works out the rest itself.
      handle_hssi_interface_pma_pcs(die, name, bit_address, quad_icd_index);
      return;
    case PMA_6G_CLKMUXSEL:
      // Passes the raw index text where the neighbouring cases pass the quad number.
      handle_ch_or_cmu_clkmuxsel(die, name, bit_address, index_text);
      return;
    case PMA_6G_RPMADIRECT:
      handle_hssi_interface_rpmadirect(die, name, bit_address, quad_icd_index);
      return;
  }
  // Sub-index -1 matches the way both rows were created, with -1 as first and last sub-index, and
  // 65 is their block.
  ASMDB_ARCH_GROUP_STD* group = find_arch_group_std_hssi(die, T(type), -1, B(65), false);
  // The group is checked first, so a missing one is reported even if an index or channel check has
  // failed already. Either reason ends the line without a write.
  if (!FABGEN3_CHECK(group != nullptr, "arch_group_std != NULL") || !ok) return;
  // The address is entered for the shifted bit, at the instance that quad and channel select
  // together. The channel thus counts twice, once in the bit and once in the instance.
  fabgen3_hssi_set_quad_mux_bit(group, bit_address, index, get_hssi_index(quad_icd_index, B(65), channel));
}

// ================================================================ "H_CFF_HIP_LC" clock muxes

void FABGEN3_SORVIK_HSSI_BUILDER::handle_lc_clkmux_bit(ASMDB_DIE* die, uint32_t quad_icd_index, const std::string& name,
                                                       int bit_address, bool quad_known) {
  // Used by the select and reserved bits as the number within their name. As it is unsigned, a
  // negative parse result would be large and fail both limits below.
  const uint32_t n = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
  // Block 239 with channel 0, as there is one central clock divider to look for in the quad. An
  // unknown quad is not looked up, since its number would mean nothing.
  const int instance = quad_known ? get_hssi_index(quad_icd_index, B(239), 0) : -1;
  // The LC groups skip the last central clock divider: a quad there has no LC instance
  // (reported by the write), and a failed lookup or an unknown quad (-1) none at all.
  const auto set_std = [&](int type, uint32_t bit) {
    // Types without a group on block 239 are passed over silently, so one absent group does not
    // stop the others in the same list.
    ASMDB_ARCH_GROUP_STD* group = find_arch_group_std_hssi(die, T(type), -1, B(239), false);
    if (group != nullptr) fabgen3_hssi_set_quad_mux_bit(group, bit_address, bit, instance);
  };
  // A single enable bit in a DUMB group, so the number at the end of the name is not used.
  if (has(name, "CMU_RCLKMUX_PDB")) {
    ASMDB_ARCH_GROUP_DUMB* group = find_arch_group_dumb_hssi(die, T(1608), -1, B(239), false);
    if (group != nullptr) fabgen3_hssi_set_quad_dumb_bit(group, bit_address, instance);
    return;
  }
  if (has(name, "CMU_RCLKMUX_SEL")) {
    // A bit past the 2-bit selects has no place in them: reported only.
    if (!FABGEN3_CHECK(n < 2, "(cff_index >= 0) && (cff_index < 2)")) return;
    // One configuration bit drives several groups here, so this is called once per address and not
    // once per group.
    die->add_default_bit(bit_address);
    // The top selects of CPULSE, HFCLK and LFCLK are driven by the same two bits: with n equal to
    // 1, bit 1 is set up in all three groups. Their bottom selects come from the reserved bits
    // below.
    for (int type : {1628, 1630, 1632}) set_std(type, n);
    return;
  }
  if (has(name, "CMU_RRESERVED")) {
    // The ten reserved bits are divided into pairs, each pair a 2-bit select for several groups.
    // Numbers above 9 are reported and not written.
    if (!FABGEN3_CHECK(n <= 9, "Unexpected CMU_RRESERVED index")) return;
    if (n < 2) {
      die->add_default_bit(bit_address);
      // Bits 0 and 1 are the bottom counterparts of the three top selects above, with the number
      // used as it is.
      for (int type : {1629, 1631, 1633}) set_std(type, n);
    } else if (n < 4) {
      die->add_default_bit(bit_address);
      // The second pair drives the top selects of PCLK and GEN2GEN1. Subtracting 2 brings the
      // number back to the range of the select, so 3 becomes bit 1.
      for (int type : {1634, 1638}) set_std(type, n - 2);
    } else if (n < 6) {
      die->add_default_bit(bit_address);
      // The third pair is for the bottom selects of the same two clocks; here 5 becomes bit 1.
      for (int type : {1635, 1639}) set_std(type, n - 4);
    }
    // Numbers 6 to 9 arrive here without a match: they are accepted as known, with no report, no
    // default bit and no group.
    return;
  }
  // Reached only by a name that holds none of the three texts; nothing is written for it.
  FABGEN3_REPORT("Found unknown LC CLKMUX bit in handle_lc_clkmux(): " + name);
}
