// Builds the PMA configuration groups of a die and then records which configuration bit address
// belongs to which bit of those groups. The groups have to be built first, because the bit
// handlers only look them up by type, sub-index and block and create none. A quad bit name goes
// through the rule table of its side, transmitter or receiver, and the chosen group and index go
// back to the caller; a name that no rule takes is tried against a short table whose bits are
// written here on several channels at once. The "H_CFF_PMA" reader is a separate route that parses
// its own lines and writes straight into the die's groups. Rows, rules and lookups are tied
// together by bare type and block numbers, so a number changed in one place has to change in the
// others.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_hssi_pma"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_glevor_hssi.h"
// clang-format on

#include <algorithm>
#include <cctype>
#include <string>

#include "fabgen3_hssi_pma_engine.h"
#include "fabgen3_hssi_quad_bits.h"
#include "fabgen3_refused_tokens.h"

// The transceiver PMA of GLEVOR: its 96 group rows (channel clocks, transmitter, receiver,
// clock-data recovery and its PLL counters) on the shared PMA row engine, the two PMA bit
// handlers on the shared rule engine with the rows that set their bits on every channel of a
// quad, and the "H_CFF_PMA" lines with their clock-mux selects.

namespace {

// B, T and E let the tables and lookups name blocks, group types and device elements by number.
// The casts check nothing: a wrong number still compiles and shows up only as a group that is not
// found or a count of something else.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr DEV_ELEMENT_ENUM E(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }

// Matches the text anywhere in the name, not just at its start or as a whole word. Where one text
// is part of another, or a name may hold two of the texts, the order of the tests decides which
// one wins.
bool has(const std::string& name, const char* text) { return name.find(text) != std::string::npos; }

// ---------------------------------------------------------------- counts

// Slots of the count array: quads (Q), channels (C), channels per quad (P), central blocks (K).
enum PMA_COUNT { N0, NQ, NC, NP, NK, NUM_PMA_COUNTS };

#include "fabgen3_hssi_pma_table_begin.h"

// A row with its own trace line after a row of the same name; a row built once per channel
// of a quad (sub-index j below P), each pass logged.
#define OWN true, -1
#define PER_CHANNEL false, NP
// A rule that takes only the indexes LO to HI (as read) of its text.
#define INDEXES(LO, HI) PLAIN, LO, HI
// Has no upper limit of its own, so the rule's range check has to catch indexes that are too
// large. "RCNTFACT" shows the split: indexes up to 19 belong to the rule of 2523, and those from
// 20 on to the rule of 2524, which takes 20 off, so index 21 becomes bit 1 of that group.
#define FROM(LO) PLAIN, LO, UINT32_MAX
// A rule that ends the handling with false: the name is not the handler's on this pass.
#define DECLINE \
  { PMA_DECLINE, 0, 0, 0 }

// ---------------------------------------------------------------- setting-to-code maps

// clang-format off
const FABGEN3_PMA_CODE kSerializationFactorCodes[] = {{8, 0}, {10, 1}};
// Not in counting order: setting 3 has code 3, but 4 jumps to 7, and 5 and 6 go back to 4 and 5.
// The row declares 8 settings, of which 0 and 7 have no code here. The largest code, 7, just fits
// the row's 3 bits.
const FABGEN3_PMA_CODE kVodCodes[] = {{1, 1}, {2, 2}, {3, 3}, {4, 7}, {5, 4}, {6, 5}};
// Only 11 of the row's 32 settings have a code, and each code equals its setting. The gaps are
// deliberate entries of the map as far as the row goes: it passes the list through LISTED together
// with the full count of 32.
const FABGEN3_PMA_CODE kPreempTap1Codes[] = {{0, 0}, {1, 1}, {5, 5}, {9, 9}, {13, 13}, {16, 16}, {17, 17}, {18, 18}, {19, 19}, {20, 20}, {21, 21}};
// The codes run against the settings from 1 on: 1 has code 3, 2 has 2 and 3 has 1, while 0 stays
// 0. The row has 9 settings, so 4 to 8 are without a code.
const FABGEN3_PMA_CODE kSlewRateCodes[] = {{0, 0}, {1, 3}, {2, 2}, {3, 1}};
// Setting 3 is also the default that the row gives to block 220, so it has to keep its entry here
// when the map is changed.
const FABGEN3_PMA_CODE kTxCommonModeCodes[] = {{0, 0}, {3, 3}};
// The settings are sparse numbers out of 40, and the default setting 1 has code 0. Setting 30 has
// code 6 here but 7 in the receiver's map below, so the two maps can't be merged.
const FABGEN3_PMA_CODE kTxTerminationCodes[] = {{1, 0}, {30, 6}, {32, 4}};
// Settings 30 and 33 share code 7, so the bits alone do not tell these two apart. As on the
// transmitter side, the default setting 1 has code 0.
const FABGEN3_PMA_CODE kRxTerminationCodes[] = {{1, 0}, {30, 7}, {32, 4}, {33, 7}};
// The single bit is inverted: setting 0 has code 1 and setting 1 has code 0. Four groups use this
// map, 2507, 2508 and 2509 on the transmitter block and 2506 on the receiver block, so a change
// here reaches both sides.
const FABGEN3_PMA_CODE kTxClockSelectCodes[] = {{0, 1}, {1, 0}};
// The up and down enables number their settings on one scale but have one bit each. Here setting 1
// turns the bit on; in the down map it is setting 2. Setting 1 therefore has no code in the down
// map, nor 2 in this one, though both rows declare 4 settings.
const FABGEN3_PMA_CODE kTxClockUpCodes[] = {{0, 0}, {1, 1}};
const FABGEN3_PMA_CODE kTxClockDownCodes[] = {{0, 0}, {2, 1}};
// The codes are 5-bit patterns filled by two names: "RPMADWIDTH_RX" is bit 0, and "RDEFACT" index
// n is bit n + 1. Code 8 is binary 01000, which is "RDEFACT" index 2 alone; code 11 is 01011,
// which is "RPMADWIDTH_RX" with "RDEFACT" indexes 0 and 2.
const FABGEN3_PMA_CODE kDeserializationFactorCodes[] = {{8, 8}, {10, 11}};
// Shared by the valid and the loss threshold, whose groups have 4 and 5 bits. The highest code,
// 14, fits the narrower one; a code above 15 would not. Setting 0 of the 15 has no code, and the
// defaults 14 and 3 both have one.
const FABGEN3_PMA_CODE kHysteresisCodes[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}};
// The code is 8 minus the setting, so setting 1 has code 7 and setting 8 has code 0. The default
// setting 4 sits at the middle and keeps code 4.
const FABGEN3_PMA_CODE kSignalDetectThresholdCodes[] = {{1, 7}, {2, 6}, {3, 5}, {4, 4}, {5, 3}, {6, 2}, {7, 1}, {8, 0}};
// The two codes are swapped against their settings: 0 has code 4 and 4 has code 0. An all-zero
// field therefore stands for setting 4, not for setting 0.
const FABGEN3_PMA_CODE kRxCommonModeCodes[] = {{0, 4}, {4, 0}};
// Each step of 3 in the setting turns on one more low bit: 0 is binary 00, 3 is 01 and 6 is 11.
// The group has 4 bits, and "RRX_BIT_DC" may address all of them, but these codes use only the
// lowest two.
const FABGEN3_PMA_CODE kDcGainCodes[] = {{0, 0}, {3, 1}, {6, 3}};
const FABGEN3_PMA_CODE kOcNeededCodes[] = {{0, 0}, {1, 1}};
// The three bits come from three different names, each at its index 0: "REQV_SET0" is bit 0,
// "REQB_SET0" bit 1 and "REQA_SET0" bit 2. Setting 5, binary 101, thus needs the REQV and REQA
// bits and leaves the REQB bit clear.
const FABGEN3_PMA_CODE kEqSettingCodes[] = {{1, 1}, {4, 4}, {5, 5}, {7, 7}};
// Used by both the add and the subtract step, each with 2 bits and 4 settings. Setting 0 has no
// code, although the 2 bits could hold it.
const FABGEN3_PMA_CODE kPhaseStepCodes[] = {{1, 1}, {2, 2}, {3, 3}};
// The RCLK-SD and the RX clock up-or-down selects.
const FABGEN3_PMA_CODE kThreeOfFourCodes[] = {{0, 0}, {1, 1}, {2, 2}};
// The 8-bit counters: the code of a setting is the setting modulo 256.
constexpr FABGEN3_PMA_CODE counter_code(unsigned s) { return {s, static_cast<int>(s % 256)}; }
// Lists eight consecutive settings. S stands without parentheses, which is fine because it is only
// ever a sum inside further sums: CC8(S + 8) gives counter_code(S + 8 + 1) and so on. An argument
// with an operator that binds more loosely than + would give wrong entries.
#define CC8(S) counter_code(S), counter_code(S + 1), counter_code(S + 2), counter_code(S + 3), counter_code(S + 4), counter_code(S + 5), counter_code(S + 6), counter_code(S + 7)
#define CC64(S) CC8(S), CC8(S + 8), CC8(S + 16), CC8(S + 24), CC8(S + 32), CC8(S + 40), CC8(S + 48), CC8(S + 56)
// Four runs of 64 cover settings 0 to 255, and the last entry adds 256, which makes the 257
// settings that the counter rows declare. Setting 256 wraps to code 0, the same code as setting 0,
// because 256 does not fit in 8 bits.
const FABGEN3_PMA_CODE kCounterCodes[] = {CC64(0), CC64(64), CC64(128), CC64(192), counter_code(256)};
#undef CC64
#undef CC8
// Both bits of this group arrive under the names of the high and low counts, each at index 8.
// Setting 0 has code 1, while settings 1 and 2 both have code 0.
const FABGEN3_PMA_CODE kMultFactorCodes[] = {{0, 1}, {1, 0}, {2, 0}};
// clang-format on

// ---------------------------------------------------------------- group rows

// In the order of creation. Columns: name, type, kind, width (encoded, stlmapped), DUMB flag
// (dumb) or settings (mapped), bits (mapped), blocks with global and local counts,
// sub-indexes first to last, codes, default setting, blocks given the default; then OWN for a
// row logged after a namesake, PER_CHANNEL for a row built per channel of a quad.
// clang-format off
const FABGEN3_PMA_ROW kPmaRows[] = {
    // Channel clocks and transmitters.
    {"VH_CHANNEL_INTERQUAD_TXRX_CLOCK_BUFFERS",               1172, ENC,   2, 0, {{65, NQ, N0}},                        0,  3, NO_CODES,                                ND,  {}},
    {"VH_CHANNEL_IQTXRXCLK_SEL",                              1173, ENC,   4, 0, {{218, NC, N0}, {217, NC, N0}, {68, NK, N0}}, 0, 0, NO_CODES,                     ND,  {}},
    {"VH_CHANNEL_IQTXRXCLK_SEL",                              1173, ENC,   4, 0, {{68, NK, N0}},                        1,  1, NO_CODES,                                ND,  {}},
    {"VH_TX_USE_CHANNEL",                                     1213, DUMB,  0, 0, {{220, NC, NP}},                      -1, -1, NO_CODES,                                0,   {220}},
    {"VH_TX_USE_CHANNEL",                                     1213, DUMB,  0, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                0,   {219}, OWN},
    {"VH_TX_SERIALIZATION_FACTOR",                            1914, STL,   1, 0, {{220, NC, NP}},                      -1, -1, CODES(kSerializationFactorCodes),        ND,  {}},
    {"VH_TX_VOD_SELECTION",                                   1178, MAP,   8, 3, {{220, NC, NP}},                       0,  0, LISTED(kVodCodes, 8),                    ND,  {}},
    {"VH_TX_PREEMP_TAP_1",                                    1176, MAP,  32, 5, {{220, NC, NP}},                       0,  0, LISTED(kPreempTap1Codes, 32),            ND,  {}},
    {"VH_TX_SLEWRATE_V2",                                     1154, MAP,   9, 2, {{220, NC, NP}},                      -1, -1, LISTED(kSlewRateCodes, 9),               ND,  {}},
    {"VH_TX_COMMON_MODE",                                     1196, MAP,  17, 2, {{220, NC, NP}},                      -1, -1, LISTED(kTxCommonModeCodes, 17),          3,   {220}},
    {"VH_TX_LOW_SPEED_TEST_SELECT",                              0, ENC,   0, 0, {},                                   -1, -1, NO_CODES,                                ND,  {}},
    {"VH_TX_RX_DETECT_CTRL",                                  1208, ENC,   2, 0, {{220, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_TX_TERMINATION_RESISTOR",                            1188, MAP,  40, 3, {{220, NC, NP}},                      -1, -1, LISTED(kTxTerminationCodes, 40),         1,   {220}},
    {"VH_RX_TERMINATION_RESISTOR",                            1189, MAP,  40, 3, {{219, NC, NP}},                      -1, -1, LISTED(kRxTerminationCodes, 40),         1,   {219}},
    {"VH_TX_ENABLE_TRANSMITTER",                              1165, ENC,   2, 0, {{220, NC, NP}},                      -1, -1, NO_CODES,                                0,   {220}},
    {"VH_TX_ENABLE_TRANSMITTER",                              1165, ENC,   2, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                0,   {219}, OWN},
    {"VH_TX_DISABLE_IDLEGATE",                                1148, DUMB,  0, 0, {{220, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_RLOOPBACK1_SETTING",                            2483, DUMB,  1, 0, {{220, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_RLOOPBACK3_SETTING",                            2484, DUMB,  1, 0, {{220, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_RTXFCLKOUT_SETTING",                            2505, DUMB,  1, 0, {{220, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_TXCLK_SELECT_FCLK",                             2507, MAP,   3, 1, {{220, NC, NP}},                      -1, -1, LISTED(kTxClockSelectCodes, 3),          ND,  {}},
    {"VH_ICDR_TXCLK_SELECT_LOADEN",                           2508, MAP,   3, 1, {{220, NC, NP}},                      -1, -1, LISTED(kTxClockSelectCodes, 3),          ND,  {}},
    {"VH_ICDR_TXCLK_SELECT_CLK_DIVTX",                        2509, MAP,   3, 1, {{220, NC, NP}},                      -1, -1, LISTED(kTxClockSelectCodes, 3),          ND,  {}},
    {"VH_ICDR_TXCLK_ENABLE_BOTTOM_PLL",                       2511, DUMB,  1, 0, {{220, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_TXCLK_ENABLE_TOP_PLL",                          2510, DUMB,  1, 0, {{220, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_TXCLK_ENABLE_BOTTOM_OUTER_PLL",                 2512, DUMB,  1, 0, {{220, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_TXCLK_ENABLE_TOP_OUTER_PLL",                    2513, DUMB,  1, 0, {{220, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_TXCLK_ENABLE_UP",                               2514, MAP,   4, 1, {{220, NC, NP}},                       0,  0, LISTED(kTxClockUpCodes, 4),              ND,  {}, PER_CHANNEL},
    {"VH_ICDR_TXCLK_ENABLE_DOWN",                             2515, MAP,   4, 1, {{220, NC, NP}},                       0,  0, LISTED(kTxClockDownCodes, 4),            ND,  {}, PER_CHANNEL},
    // Receivers and clock-data recovery.
    {"VH_RX_USE_CHANNEL",                                     1210, DUMB,  0, 0, {{217, NC, NP}},                      -1, -1, NO_CODES,                                0,   {217}},
    {"VH_RX_DESERIALIZATION_FACTOR",                          1919, STL,   5, 0, {{219, NC, NP}},                      -1, -1, CODES(kDeserializationFactorCodes),      ND,  {}},
    {"VH_RX_SIGNAL_DETECT_HYSTERESIS_VALID_THRESHOLD",        1192, MAP,  15, 4, {{219, NC, NP}},                      -1, -1, LISTED(kHysteresisCodes, 15),            14,  {219}},
    {"VH_RX_SIGNAL_DETECT_HYSTERESIS_LOSS_THRESHOLD",         1193, MAP,  15, 5, {{219, NC, NP}},                      -1, -1, LISTED(kHysteresisCodes, 15),            3,   {219}},
    {"VH_RX_SIGNAL_DETECT_THRESHOLD",                         1190, MAP,   9, 4, {{219, NC, NP}},                      -1, -1, LISTED(kSignalDetectThresholdCodes, 9),  4,   {219}},
    {"VH_RX_FORCE_SIGNAL_DETECT",                             1885, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                0,   {219}},
    {"VH_RX_INPUT_BUFFER_ENABLE",                             1166, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_RX_USE_IB_POWER_DN",                                 1156, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_RX_USE_ANALOG_RESET",                                1158, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                0,   {219}},
    {"VH_RX_LOW_SPEED_TEST_SELECT",                              0, ENC,   0, 0, {},                                   -1, -1, NO_CODES,                                ND,  {}},
    {"VH_RX_ENABLE_LOCK_TO_DATA_SIG_V2",                      1893, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_RX_ENABLE_LOCK_TO_REFCLK_SIG_V2",                    1892, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_RX_COMMON_MODE",                                     1194, MAP,  22, 3, {{219, NC, NP}},                      -1, -1, LISTED(kRxCommonModeCodes, 22),          ND,  {}},
    {"VH_RX_EQUALIZER_DC_GAIN",                               1181, STL,   4, 0, {{219, NC, NP}},                      -1, -1, CODES(kDcGainCodes),                     ND,  {}},
    {"VH_RX_PPM_POST_EIDLE_DEL",                              1933, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_RX_PPM_GEN1_2XCNT_EN",                               1932, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_RX_PPM_SEL",                                         1931, ENC,   6, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_RX_PPM_CNT_RST",                                     1928, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_RX_OC_NEEDED",                                       1920, MAP,   2, 1, {{219, NC, NP}},                      -1, -1, LISTED(kOcNeededCodes, 2),               ND,  {}},
    {"VH_RX_EQ_SETTING",                                      2542, MAP,   8, 3, {{219, NC, NP}},                      -1, -1, LISTED(kEqSettingCodes, 8),              ND,  {}},
    {"VH_ICDR_ENABLE_INPUT_PHASES_TO_LOCAL_DIVIDER",          2527, ENC,   8, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                255, {219}},
    {"VH_ICDR_ENABLE_LOCAL_DIVIDER",                          2526, DUMB,  0, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_ENABLE_SECOND_ORDER_LOOP",                      2528, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_LOOP2_PROGRAMMABLE_UPDATE_LATENCY",             2529, ENC,   2, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                1,   {219}},
    {"VH_ICDR_LOOP2_PROGRAMMABLE_TIME_BASED",                 2530, ENC,   2, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                1,   {219}},
    {"VH_ICDR_LOOP_1_DIGITAL_FILTER",                         2531, ENC,   4, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_DEADZONE_DIGITAL_FILTER2_PROGRAMMABLE_LATENCY", 2532, ENC,   4, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                8,   {219}},
    {"VH_ICDR_PD2_DEADZONE_DETECT",                           2486, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                1,   {219}},
    {"VH_ICDR_PD2_POWER_DOWN",                                2485, DUMB,  1, 0, {{219, NC, NP}},                       0,  0, NO_CODES,                                ND,  {}},
    {"VH_ICDR_DISABLE_POWER_DOWN",                            2525, DUMB,  1, 0, {{219, NC, NP}},                       1,  1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_PHASE_STEP_ADD_SETTING",                        2487, MAP,   4, 2, {{219, NC, NP}},                      -1, -1, LISTED(kPhaseStepCodes, 4),              ND,  {}},
    {"VH_ICDR_PHASE_STEP_SUB_SETTING",                        2488, MAP,   4, 2, {{219, NC, NP}},                      -1, -1, LISTED(kPhaseStepCodes, 4),              ND,  {}},
    {"VH_ICDR_RCLK_SD_SETTING",                               2489, MAP,   4, 2, {{219, NC, NP}},                      -1, -1, LISTED(kThreeOfFourCodes, 4),            ND,  {}},
    {"VH_ICDR_DPA_ENABLE",                                    2490, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_RLOOPBACK2_SETTING",                            2491, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_ENABLE_INITIAL_PHASE_SELECT",                   2492, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_INITIAL_PHASE_VALUE",                           2493, ENC,   6, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_ENABLE_DPA_SHIFT",                              2494, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_RTESTENN_SD_SETTING",                           2495, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_RTESTENP_SD_SETTING",                           2496, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_RICDRCLKOUT_SETTING",                           2497, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_RJTAGLP_SETTING",                               2498, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_ENABLE_PD_COUNTER_ACCUMULATE",                  2499, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_RPDOF_EN_SETTING",                              2500, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_RPHSEL_CLKDIVRX_SETTING",                       2501, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_RISING_EDGE_DETECT",                            2502, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_RTEST2_SETTING",                                2503, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_RTEST_SETTING",                                 2504, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_RLOOPBACK3_SETTING",                            2484, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_TXCLK_SELECT_FREF",                             2506, MAP,   3, 1, {{219, NC, NP}},                      -1, -1, LISTED(kTxClockSelectCodes, 3),          ND,  {}},
    {"VH_ICDR_TXCLK_ENABLE_BOTTOM_PLL",                       2511, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_TXCLK_ENABLE_TOP_PLL",                          2510, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_TXCLK_ENABLE_BOTTOM_OUTER_PLL",                 2512, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_TXCLK_ENABLE_TOP_OUTER_PLL",                    2513, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_RXCLK_ENABLE_BOTTOM_PLL",                       2517, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_RXCLK_ENABLE_TOP_PLL",                          2516, DUMB,  1, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_RXCLK_UP_OR_DOWN",                              2518, MAP,   4, 2, {{219, NC, NP}},                       0,  0, LISTED(kThreeOfFourCodes, 4),            ND,  {}, PER_CHANNEL},
    {"VH_ICDR_TXCLK_ENABLE_UP",                               2514, MAP,   4, 1, {{219, NC, NP}},                       0,  0, LISTED(kTxClockUpCodes, 4),              ND,  {}, PER_CHANNEL},
    {"VH_ICDR_TXCLK_ENABLE_DOWN",                             2515, MAP,   4, 1, {{219, NC, NP}},                       0,  0, LISTED(kTxClockDownCodes, 4),            ND,  {}, PER_CHANNEL},
    // The CDR PLL's M counter, multiplication factor and phase-detector counters.
    {"VH_ICDR_PLL_M_HIGH_COUNTER",                            2519, MAP, 257, 8, {{219, NC, NP}},                      -1, -1, CODES(kCounterCodes),                    ND,  {}},
    {"VH_ICDR_PLL_M_LOW_COUNTER",                             2520, MAP, 257, 8, {{219, NC, NP}},                      -1, -1, CODES(kCounterCodes),                    ND,  {}},
    {"VH_ICDR_PLL_M_PRESET",                                  2521, MAP, 257, 8, {{219, NC, NP}},                      -1, -1, CODES(kCounterCodes),                    ND,  {}},
    {"VH_ICDR_PLL_M_MULT_FACTOR",                             2522, MAP,   3, 2, {{219, NC, NP}},                      -1, -1, CODES(kMultFactorCodes),                 ND,  {}},
    {"VH_ICDR_PD1_COUNTER_SETTING",                           2523, ENC,   3, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
    {"VH_ICDR_PD2_COUNTER_SETTING",                           2524, ENC,   3, 0, {{219, NC, NP}},                      -1, -1, NO_CODES,                                ND,  {}},
};
// clang-format on

// ---------------------------------------------------------------- bit rules

// Every group on the handler's block (RX 219, TX 220) unless the rule names another. The
// rules past a group's width that the rows leave unchecked check it with a report of the
// same form: the bit would lie past the mux.
// clang-format off
const FABGEN3_PMA_RULE kRxPmaRules[] = {
    {C,  {"R_DFT_SEL"},                     ANY, NONE,                  BELOW(3),  KEEP,    RK, PLAIN},
    // The second take of a bit the transmitter shares.
    {C,  {"RPOWDNT"},                       1,   DMB(1213, -1, BR),     NO_RANGE,  KEEP,    RF, PLAIN},
    {C,  {"RTX_CGB_PDB"},                   1,   STD(1165, -1, BR),     NO_RANGE,  SET(1),  RF, PLAIN},
    // Bit 0 alone: bit 1 is "RTX_CGB_PDB"'s.
    {C,  {"RTX_OB_PDB"},                    1,   STD(1165, -1, BR),     OWN_BIT0,  KEEP,    RF, PLAIN},
    {C,  {"RIO_RESERVED"},                  ANY, NONE,                  NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RCLKTREE_RESERVED"},             ANY, NONE,                  NO_RANGE,  KEEP,    RK, PLAIN},
    // Only index 0 of the three equalizer settings has a bit; a name without "SET0" none.
    {C,  {"REQA_SET0"},                     ANY, STD(2542, -1, BR),     {0, 3, "cff_index <= 2 && cff_index >= 0"}, SET(2), RK, INDEXES(0, 0)},
    {C,  {"REQB_SET0"},                     ANY, STD(2542, -1, BR),     {0, 3, "cff_index <= 2 && cff_index >= 0"}, SET(1), RK, INDEXES(0, 0)},
    {C,  {"REQV_SET0"},                     ANY, STD(2542, -1, BR),     {0, 3, "cff_index <= 2 && cff_index >= 0"}, SET(0), RK, INDEXES(0, 0)},
    {C,  {"REQA_SET", "REQB_SET", "REQV_SET"}, ANY, NONE,               {0, 3, "cff_index <= 2 && cff_index >= 0"}, KEEP,   RK, PLAIN},
    {C,  {"RFORCE0_FREQDET"},               ANY, NONE,                  NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RFORCE1_FREQDET"},               ANY, NONE,                  NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RLTD"},                          ANY, DMB(1893, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RLTR"},                          ANY, DMB(1892, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RPMADWIDTH_RX"},                 ANY, STLMAP(1919, -1, BR),  NO_RANGE,  SET(0),  RK, PLAIN},
    {C,  {"RPOWDNR"},                       ANY, DMB(1210, -1, 217),    NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RPPMSEL"},                       ANY, STD(1931, -1, BR),     BELOW(6),  KEEP,    RK, PLAIN},
    {C,  {"RPPM_CNT_RESET"},                ANY, DMB(1928, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RPPM_GEN1_2XCNT_EN"},            ANY, DMB(1932, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RPPM_POST_EIDLE_DEL"},           ANY, DMB(1933, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RRXURSTPMA"},                    ANY, DMB(1158, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RRX_BIT_DC"},                    ANY, STLMAP(1181, -1, BR),  BELOW(4),  KEEP,    RK, PLAIN},
    {C,  {"RRX_CRU_PDB"},                   ANY, DMB(2525, 1, BR),      NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RRX_IB_PDB"},                    ANY, DMB(1166, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RRX_LST"},                       ANY, NONE,                  BELOW(5),  KEEP,    RK, PLAIN},
    {C,  {"RRX_OC_CALPD"},                  ANY, NONE,                  NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RRX_OC_EN"},                     ANY, STD(1920, -1, BR),     NO_RANGE,  SET(0),  RK, PLAIN},
    {C,  {"RRX_OC"},                        ANY, NONE,                  BELOW(8),  KEEP,    RK, PLAIN},
    {C,  {"RRX_SDLV"},                      ANY, STD(1190, -1, BR),     BELOW(4),  KEEP,    RK, PLAIN},
    {C,  {"RRX_SD_FORCE"},                  ANY, DMB(1885, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RRX_SD_ON"},                     ANY, STD(1192, -1, BR),     BELOW(4),  KEEP,    RK, PLAIN},
    {C,  {"RRX_SD_OFF"},                    ANY, STD(1193, -1, BR),     BELOW(5),  KEEP,    RK, PLAIN},
    {C,  {"RRX_TERM_SEL"},                  ANY, STD(1189, -1, BR),     BELOW(3),  KEEP,    RK, PLAIN},
    {C,  {"RRX_VTT"},                       ANY, STD(1194, -1, BR),     BELOW(3),  KEEP,    RK, PLAIN},
    {C,  {"RURX_PDB"},                      ANY, DMB(1156, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    // Index 8 of the high and low counts is bit 0 and 1 of the multiplication factor.
    {C,  {"RCL_HI"},                        ANY, STD(2519, -1, BR),     {0, 9, "cff_index <= 8 && cff_index >= 0"}, KEEP, RK, PMA_REQUIRE_NONE, {0, 0}, nullptr, 8, STD(2522, -1, BR), 8},
    {C,  {"RCL_LO"},                        ANY, STD(2520, -1, BR),     {0, 9, "cff_index <= 8 && cff_index >= 0"}, KEEP, RK, PMA_REQUIRE_NONE, {0, 0}, nullptr, 8, STD(2522, -1, BR), 7},
    {C,  {"RCL_PRST"},                      ANY, STD(2521, -1, BR),     {0, 8, "cff_index <= 7 && cff_index >= 0"}, KEEP, RK, PLAIN},
    {C,  {"RCNTFACT"},                      ANY, STD(2523, -1, BR),     BELOW(3),  KEEP,    RK, INDEXES(0, 19)},
    {C,  {"RCNTFACT"},                      ANY, STD(2524, -1, BR),     BELOW(23), SUB(20), RK, FROM(20)},
    {C,  {"RLOOPBACK3"},                    1,   DMB(2484, -1, BR),     NO_RANGE,  KEEP,    RF, PLAIN},
    {C,  {"RLOOPBACK3"},                    ANY, DECLINE,               NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RICDR_RESERVED"},                ANY, DMB(2485, 0, BR),      NO_RANGE,  SET(0),  RK, INDEXES(0, 0)},
    {C,  {"RICDR_RESERVED"},                ANY, DMB(2486, -1, BR),     NO_RANGE,  SET(0),  RK, INDEXES(1, 1)},
    {C,  {"RICDR_RESERVED"},                ANY, STD(2532, -1, BR),     NO_RANGE,  SUB(2),  RK, INDEXES(2, 5)},
    {C,  {"RICDR_RESERVED"},                ANY, STD(2531, -1, BR),     NO_RANGE,  SUB(6),  RK, INDEXES(6, 9)},
    {C,  {"RICDR_RESERVED"},                ANY, STD(2530, -1, BR),     NO_RANGE,  SUB(10), RK, INDEXES(10, 11)},
    {C,  {"RICDR_RESERVED"},                ANY, STD(2529, -1, BR),     NO_RANGE,  SUB(12), RK, INDEXES(12, 13)},
    {C,  {"RICDR_RESERVED"},                ANY, DMB(2528, -1, BR),     NO_RANGE,  SET(0),  RK, INDEXES(14, 14)},
    {C,  {"RICDR_RESERVED"},                ANY, DMB(2526, -1, BR),     NO_RANGE,  SET(0),  RK, INDEXES(15, 15)},
    {C,  {"RICDR_RESERVED"},                ANY, STD(2527, -1, BR),     NO_RANGE,  SUB(16), RK, INDEXES(16, 23)},
    {C,  {"RICDR_RESERVED"},                ANY, NONE,                  NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RDEFACT"},                       ANY, STLMAP(1919, -1, BR),  BELOW(4),  ADD(1),  RK, PLAIN},
    {C,  {"RADD"},                          ANY, STD(2487, -1, BR),     BELOW(2),  KEEP,    RK, PLAIN},
    {C,  {"RSUB"},                          ANY, STD(2488, -1, BR),     BELOW(2),  KEEP,    RK, PLAIN},
    {C,  {"RCLK_SD"},                       ANY, STD(2489, -1, BR),     BELOW(2),  KEEP,    RK, PLAIN},
    {C,  {"RENDPA"},                        ANY, DMB(2490, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RLOOPBACK2"},                    ANY, DMB(2491, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RPHENABLE"},                     ANY, DMB(2492, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RPRST"},                         ANY, STD(2493, -1, BR),     BELOW(6),  KEEP,    RK, PLAIN},
    {C,  {"RSHIFTEN"},                      ANY, DMB(2494, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RTESTENN_SD"},                   ANY, DMB(2495, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RTESTENP_SD"},                   ANY, DMB(2496, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RICDRCLKOUT"},                   ANY, DMB(2497, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RJTAGLP"},                       ANY, DMB(2498, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"ROPT1"},                         ANY, DMB(2499, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RPDOF_EN"},                      ANY, DMB(2500, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RPHSEL_CLKDIVRX"},               ANY, DMB(2501, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RRISEDGE"},                      ANY, DMB(2502, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RTEST2"},                        ANY, DMB(2503, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RTEST"},                         ANY, DMB(2504, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RFREFMX"},                       ANY, STD(2506, -1, BR),     BELOW(1),  KEEP,    RK, PLAIN},
};

// Groups 1213, 1165 and 2484 exist on block 220 and on block 219, so their names have a rule here
// for pass 0 and one in the receiver table for pass 1; change the two together. For
// "RPMA_RESERVED" the rule for index 17 alone stands before the general one, which would otherwise
// cover 17 as well and names no group. Both accept only indexes 16 to 31.
const FABGEN3_PMA_RULE kTxPmaRules[] = {
    {C,  {"RPMA_RESERVED"},                 ANY, DMB(1148, -1, BR),     {16, 32, "cff_index <= 31 && cff_index >= 16"}, KEEP, RK, INDEXES(17, 17)},
    {C,  {"RPMA_RESERVED"},                 ANY, NONE,                  {16, 32, "cff_index <= 31 && cff_index >= 16"}, KEEP, RK, PLAIN},
    {C,  {"RLOWV"},                         ANY, NONE,                  NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RPMADWIDTH_TX"},                 ANY, STLMAP(1914, -1, BR),  NO_RANGE,  SET(0),  RK, PLAIN},
    // The first take of a bit the receiver shares.
    {C,  {"RPOWDNT"},                       0,   DMB(1213, -1, BR),     NO_RANGE,  KEEP,    RT, PLAIN},
    {C,  {"RPRE_EM_1T_NO_PCIE"},            ANY, STD(1176, 0, BR),      BELOW(5),  KEEP,    RK, PLAIN},
    {C,  {"RRX_DET"},                       ANY, STD(1208, -1, BR),     BELOW(2),  KEEP,    RK, PLAIN},
    {C,  {"RSLEW"},                         ANY, STD(1154, -1, BR),     BELOW(2),  KEEP,    RK, PLAIN},
    {C,  {"RTX_CGB_PDB"},                   0,   STD(1165, -1, BR),     NO_RANGE,  SET(1),  RT, PLAIN},
    {C,  {"RTX_LST"},                       ANY, NONE,                  BELOW(4),  KEEP,    RK, PLAIN},
    // Bit 0 alone: bit 1 is "RTX_CGB_PDB"'s.
    {C,  {"RTX_OB_PDB"},                    0,   STD(1165, -1, BR),     OWN_BIT0,  KEEP,    RT, PLAIN},
    {C,  {"RTX_TERM_SEL"},                  ANY, STD(1188, -1, BR),     BELOW(3),  KEEP,    RK, PLAIN},
    {C,  {"RTX_VTT"},                       ANY, STD(1196, -1, BR),     BELOW(2),  KEEP,    RK, PLAIN},
    {C,  {"RVOD_SEL_NON_PCIE"},             ANY, STD(1178, 0, BR),      BELOW(3),  KEEP,    RK, PLAIN},
    {C,  {"RLOOPBACK1"},                    ANY, DMB(2483, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RLOOPBACK3"},                    0,   DMB(2484, -1, BR),     NO_RANGE,  KEEP,    RT, PLAIN},
    {C,  {"RLOOPBACK3"},                    ANY, DECLINE,               NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RTXFCLKOUT"},                    ANY, DMB(2505, -1, BR),     NO_RANGE,  KEEP,    RK, PLAIN},
    {C,  {"RTXFCLKMX"},                     ANY, STD(2507, -1, BR),     BELOW(1),  KEEP,    RK, PLAIN},
    {C,  {"RTXLOADMX"},                     ANY, STD(2508, -1, BR),     BELOW(1),  KEEP,    RK, PLAIN},
    {C,  {"RTXCLK_DIVMX"},                  ANY, STD(2509, -1, BR),     BELOW(1),  KEEP,    RK, PLAIN},
};
// clang-format on

#undef OWN
#undef PER_CHANNEL
#undef INDEXES
#undef FROM
#undef DECLINE
#include "fabgen3_hssi_pma_table_end.h"

// ---------------------------------------------------------------- rows that set their bits

// A name whose bit is the same bit of every channel of the quad: the handler sets it on each
// and names no group. A DUMB row has a group on channels 0 and 3 only (type by channel,
// 0: none) and sets the channels below the handler's channels per quad; an STD row has its
// group under the line's channel as sub-index and sets `bit` of the channels below
// min(4, channels per quad). Each on its blocks in order.
struct SELF_SET_ROW {
  // Looked up with has(), so the text may stand anywhere in the bit name and the first row that
  // fits is used. A new row whose text is part of another row's text belongs after that row.
  const char* text;
  bool dumb;
  int channel_0_type, channel_3_type;  // DUMB
  int type;                            // STD
  uint32_t bit;                        // STD
  int blocks[2];                       // 0: no further block
};
// clang-format off
const SELF_SET_ROW kRxSelfSetRows[] = {
    {"RNTRI_ICDRTREE", true,  2517, 2516, 0,    0, {219, 0}},
    {"RDN",            false, 0,    0,    2518, 0, {219, 0}},
    {"RUP",            false, 0,    0,    2518, 1, {219, 0}},
};
// Each row lists both blocks because its groups were built on both, so one line sets the
// transmitter copy and then the receiver copy. For example, "RNTRI_LVDSTREE" on channel 3 sets
// group 2510 on block 220 and again on block 219, while on channel 0 it sets group 2511 on both.
const SELF_SET_ROW kTxSelfSetRows[] = {
    {"RNTRI_LVDSTREE", true,  2511, 2510, 0,    0, {220, 219}},
    {"RTXCLK_EN_B",    false, 0,    0,    2514, 0, {220, 219}},
    {"RTXCLK_EN_T",    false, 0,    0,    2515, 0, {220, 219}},
    {"RSEL_LVDSTREE",  true,  2512, 2513, 0,    0, {220, 219}},
};
// clang-format on

template <std::size_t N>
const SELF_SET_ROW* self_set_row_of(const SELF_SET_ROW (&rows)[N], const std::string& name) {
  for (const SELF_SET_ROW& row : rows)
    if (has(name, row.text)) return &row;
  // Null tells the caller that the name belongs to neither the rules nor this table, so its
  // handler returns false.
  return nullptr;
}

// ---------------------------------------------------------------- "H_CFF_PMA"

// The PMA/PCS interface group and its settings of the two selects.
constexpr int kPmaPcsInterfaceType = 1854;
// This and the next constant are passed to fabgen3_hssi_set_quad_mux_bit as the bit within the
// group, in the place where the clock selects pass their position. They are not codes of a
// setting.
constexpr uint32_t kPmaSelInSetting = 1;
constexpr uint32_t kWrpbckSelInSetting = 0;

}  // namespace

// ================================================================ group rows

void FABGEN3_GLEVOR_HSSI_BUILDER::build_hssi_pma_groups(ASMDB_DIE* die) {
  // All counts start at zero, and N0 is never assigned. Rows depend on that: a block entry with N0
  // as its local count, such as {65, NQ, N0}, has no count within a quad.
  unsigned counts[NUM_PMA_COUNTS] = {};
  // The group rows count channels by element 694, but the bit handlers count them by element 693
  // in pma_handler_channels_per_quad. Keep this in mind when a die has different numbers of the
  // two.
  counts[NC] = fabgen_get_num_elem(E(694), m_basic_info, m_die_info);
  counts[NQ] = fabgen_get_num_elem(E(397), m_basic_info, m_die_info);
  // A die without quads has no channels per quad: no twins, no per-channel rows.
  counts[NP] = counts[NQ] != 0 ? counts[NC] / counts[NQ] : 0;
  // Taken from the map's size rather than from the device data, so the map has to be filled before
  // this method runs. With an empty map the rows on block 68 get a count of zero.
  counts[NK] = static_cast<unsigned>(m_gid_to_cmu_map.size());
  // The rows are handed over in table order, and that order is the order in which the groups are
  // created. The table length is computed from the array, so a row can be added without touching
  // this call, but the counts are read by the PMA_COUNT index written in each row.
  fabgen3_build_pma_rows(die, m_pairs, kPmaRows, sizeof(kPmaRows) / sizeof(kPmaRows[0]), counts, FABGEN3_THIS_FILE);
}

// ================================================================ quad bit handlers

uint32_t FABGEN3_GLEVOR_HSSI_BUILDER::pma_handler_channels_per_quad() const {
  // Integer division gives the channels of one quad, so 24 channels in 6 quads make 4. Without
  // quads the result is 0, which avoids the division by zero and leaves set_pma_bit_on_quad with
  // no channel to go over.
  const unsigned channels = fabgen_get_num_elem(E(693), m_basic_info, m_die_info);
  const unsigned quads = fabgen_get_num_elem(E(397), m_basic_info, m_die_info);
  return quads != 0 ? channels / quads : 0;
}

// Writes one bit address to the same bit of several channels, for names listed in the self-set
// rows. The result says whether the name is known, not whether a bit was written: a missing
// channel, a channel without such a bit or a missing group all still give true. The caller relies
// on this to keep a known name from being treated as unknown.
bool FABGEN3_GLEVOR_HSSI_BUILDER::set_pma_bit_on_quad(bool local, ASMDB_DIE* die, uint32_t quad_icd_index, int channel,
                                                      const std::string& name, int bit_address, bool tx) {
  const SELF_SET_ROW* row = tx ? self_set_row_of(kTxSelfSetRows, name) : self_set_row_of(kRxSelfSetRows, name);
  if (row == nullptr) return false;
  // A name that gives no channel of the quad picks neither group (reported where it was read).
  if (channel == NO_LINE_CHANNEL) return true;
  // The line's channel has a different part in each kind of row. For a DUMB row it picks the group
  // type, so channels 1 and 2 end up with type 0. For an STD row the type is fixed, and the
  // channel serves as the sub-index further down.
  const int type = !row->dumb ? row->type : channel == 0 ? row->channel_0_type : channel == 3 ? row->channel_3_type : 0;
  if (type == 0) return true;  // the channels between have no such bit
  // The handlers count the channels per quad from the TX PCS; the STD rows go over at most
  // the four channels of a quad.
  const uint32_t per_quad = pma_handler_channels_per_quad();
  // A DUMB row trusts the computed number of channels per quad, while an STD row never goes past
  // four. If that number is 0, both loops below run zero times and the name still counts as
  // handled.
  const uint32_t channels = row->dumb ? per_quad : std::min<uint32_t>(4, per_quad);
  // Goes over the one or two blocks of the row. A missing group skips only its own block, so a
  // transmitter name still reaches block 219 when nothing is found on block 220.
  for (int block : row->blocks) {
    if (block == 0) break;
    // Instance i of channel i: its own number in a quad's twin, else the die's.
    const auto instance_of = [&](uint32_t i) {
      // Inside a twin, channel i is simply instance i, and quad_icd_index is not used. On the die,
      // the index has to be worked out from the quad, the block and the channel, or each quad
      // would write to the bits of the first one.
      return local ? static_cast<int>(i) : get_hssi_index(quad_icd_index, B(block), static_cast<int>(i));
    };
    if (row->dumb) {
      // These groups are built without a sub-index, hence the -1. The channel has already done its
      // work in choosing the type.
      ASMDB_ARCH_GROUP_DUMB* group = find_arch_group_dumb_hssi(die, T(type), -1, B(block), local);
      if (group == nullptr) continue;
      for (uint32_t i = 0; i < channels; ++i) {
        const int instance = instance_of(i);
        // No block at the place (the core's -1) or past the group: not another channel's bit.
        if (instance >= 0 && static_cast<unsigned>(instance) < group->get_count())
          group->set_bit_value(bit_address, static_cast<unsigned>(instance));
      }
    } else {
      // The group found is the one built for the line's channel, as the rows of these types are
      // PER_CHANNEL. That group in turn has an instance for each channel, and all of them get the
      // bit. For "RUP" on channel 2 this is sub-index 2 of type 2518, where bit 1 is set for
      // channels 0 to 3.
      ASMDB_ARCH_GROUP_STD* group = find_arch_group_std_hssi(die, T(type), channel, B(block), local);
      if (group == nullptr) continue;
      for (uint32_t i = 0; i < channels; ++i) {
        const int instance = instance_of(i);
        // The same bounds test as for the DUMB group, with the bit number coming from the row. In
        // type 2518 "RDN" fills bit 0 and "RUP" bit 1, so the two names share one group without
        // overwriting each other.
        if (instance >= 0 && static_cast<unsigned>(instance) < group->get_num_instances())
          fabgen3_hssi_set_quad_mux_bit(group, bit_address, row->bit, instance);
      }
    }
  }
  return true;
}

// Finds the group and bit index for one transmitter bit name. The rule table is asked first and
// the self-set rows second. On success the four outputs are copied from the result; on false they
// keep what the caller put in them. The caller may call again with a higher pass_count when repeat
// asks for it, which is how a bit shared with the receiver gets its second take.
bool FABGEN3_GLEVOR_HSSI_BUILDER::handle_quad_tx_pma_standard_bit(
    bool local, ASMDB_DIE* die, uint32_t, uint32_t, uint32_t quad_icd_index, int channel, const std::string& name,
    int bit_address, ASMDB_ARCH_GROUP_STLMAP*& stlmap, ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb,
    uint32_t& setting, bool& repeat, uint32_t pass_count) {
  // Block 220 is the one on which the rules look for their groups unless they name another. The
  // pass count goes along because some rules hold for one pass only.
  const FABGEN3_PMA_CALL call = {local, 220, false, channel, pass_count};
  FABGEN3_PMA_BIT bit;
  // Separates two kinds of "not taken". A name that matched no rule may still be in the self-set
  // rows, but one that a rule turned down, such as "RLOOPBACK3" on a pass other than 0, must not
  // be searched any further.
  bool declined = false;
  bool taken = fabgen3_apply_pma_rules(kTxPmaRules, sizeof(kTxPmaRules) / sizeof(kTxPmaRules[0]), m_pairs, die, name,
                                       call, FABGEN3_THIS_FILE, bit, repeat, &declined);
  // The rows that set their bits themselves come last.
  if (!taken && !declined) {
    taken = set_pma_bit_on_quad(local, die, quad_icd_index, channel, name, bit_address, true);
    // The bits have already been written by now, so the caller gets a fresh default result.
    // Anything that the rule engine left in it would otherwise pass for a group that still needs
    // this bit.
    bit = FABGEN3_PMA_BIT();
  }
  if (!taken) return false;
  stlmap = bit.stlmap;
  std_group = bit.std_group;
  dumb = bit.dumb;
  setting = bit.index;
  return true;
}

// The receiver's counterpart of the transmitter handler, with the same order of steps and the same
// outputs. It works on block 219 with the receiver tables, and it takes the shared names
// "RPOWDNT", "RTX_CGB_PDB", "RTX_OB_PDB" and "RLOOPBACK3" on pass 1, after the transmitter had
// them on pass 0.
bool FABGEN3_GLEVOR_HSSI_BUILDER::handle_quad_rx_pma_standard_bit(
    bool local, ASMDB_DIE* die, uint32_t, uint32_t, uint32_t quad_icd_index, int channel, const std::string& name,
    int bit_address, ASMDB_ARCH_GROUP_STLMAP*& stlmap, ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb,
    uint32_t& setting, bool& repeat, uint32_t pass_count) {
  const FABGEN3_PMA_CALL call = {local, 219, false, channel, pass_count};
  FABGEN3_PMA_BIT bit;
  bool declined = false;
  bool taken = fabgen3_apply_pma_rules(kRxPmaRules, sizeof(kRxPmaRules) / sizeof(kRxPmaRules[0]), m_pairs, die, name,
                                       call, FABGEN3_THIS_FILE, bit, repeat, &declined);
  // Tried only when no rule took the name and none declined it. On pass 0 "RLOOPBACK3" is declined
  // here, so the handler returns false without a search of the receiver's self-set rows.
  if (!taken && !declined) {
    taken = set_pma_bit_on_quad(local, die, quad_icd_index, channel, name, bit_address, false);
    bit = FABGEN3_PMA_BIT();
  }
  if (!taken) return false;
  stlmap = bit.stlmap;
  std_group = bit.std_group;
  dumb = bit.dumb;
  setting = bit.index;
  return true;
}

// ================================================================ "H_CFF_PMA"

bool FABGEN3_GLEVOR_HSSI_BUILDER::read_rba_h_cff_pma(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die) {
  // The caller must already have read the prefix of the first line into the parser, because the
  // loop tests it before it reads anything. On return, true means that a prefix of another kind is
  // waiting in the parser for the next reader, and false means that no further prefix could be
  // read.
  bool more = true;
  // Kept across lines so that their storage is reused.
  std::string name, index_text;
  while (more && parser->prefix_is("H_CFF_PMA")) {
    // Has to be created before the two tokens are read so that it sees a failure of either. It
    // lives for one pass of the loop, so a bad line does not mark the next one as bad.
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> name >> index_text;
    // A line cut short writes nothing.
    if (refused.any()) {
      // The next prefix must be read before the loop goes on. Without it the parser would still
      // hold "H_CFF_PMA", and the following text would be read as the rest of a line that is
      // already used up.
      more = parser->read_rba_cff_prefix(file);
      continue;
    }
    bool quad_known = false;
    const uint32_t quad = static_cast<uint32_t>(get_index_from_rba_string(B(65), index_text, &quad_known));
    // Taken before the next prefix is read at the end of the loop, since the address belongs to
    // the line that the parser holds at this moment.
    const int bit_address = parser->get_bit_address();
    // The tests run from top to bottom and the first match ends them. A name with "_TXVR" is
    // passed over even if it also holds one of the later texts, so moving this test down would
    // start to set bits for such names.
    if (has(name, "_TXVR")) {
      // passed over
    } else if (has(name, "PMASELIN") || has(name, "WRPBCKSELIN")) {
      // Both names lead to the same group and differ only in the bit, 1 for "PMASELIN" and 0 for
      // "WRPBCKSELIN". A name with both texts would count as "PMASELIN".
      const uint32_t setting = has(name, "PMASELIN") ? kPmaSelInSetting : kWrpbckSelInSetting;
      ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, T(kPmaPcsInterfaceType), -1, B(68));
      // An unknown quad (reported) names no central block: block 0 would be another quad's.
      if (FABGEN3_CHECK(group != nullptr, "arch_group_std != NULL") && quad_known)
        fabgen3_hssi_set_quad_mux_bit(group, bit_address, setting, get_hssi_index(quad, B(68), -1));
    } else if (has(name, "_RLPBKSEL")) {
      // passed over
    } else if (has(name, "_CLKMUXSEL")) {
      handle_ch_or_cmu_clkmuxsel(die, name, bit_address, quad, quad_known);
    } else {
      // An unknown name is reported and the loop carries on, so one odd line does not cost the
      // lines after it.
      FABGEN3_REPORT("Found unknown H_CFF_PMA bit in CFF section: " + name);
    }
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}

// For callers that already know the quad. Passing true switches off the guard against an unknown
// quad, so the index must be a real one.
void FABGEN3_GLEVOR_HSSI_BUILDER::handle_ch_or_cmu_clkmuxsel(ASMDB_DIE* die, const std::string& name, int bit_address,
                                                             uint32_t quad_icd_index) {
  handle_ch_or_cmu_clkmuxsel(die, name, bit_address, quad_icd_index, true);
}

// Turns a clock-mux select name into a group, a sub-index, a block and a bit, then sets that bit.
// The number k at the end of the name and the text "CH" or "CMU" make the choice; for k from 8 up,
// the channel has a say too. Names that fit no case are reported and set nothing.
void FABGEN3_GLEVOR_HSSI_BUILDER::handle_ch_or_cmu_clkmuxsel(ASMDB_DIE* die, const std::string& name, int bit_address,
                                                             uint32_t quad_icd_index, bool quad_known) {
  // The value is made unsigned, so a negative result would turn into a huge number, fail every k <
  // limit test below and be reported as an unknown bit.
  const uint32_t k = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
  const std::size_t ch = name.find("CH");
  // Stays 0 for names without "CH", so the central block cases pass channel 0 to the index lookup
  // at the end.
  int channel = 0;
  bool channel_ok = true;
  if (ch != std::string::npos) {
    // The channel text runs from after "CH" to the next "_" (or the end).
    const std::size_t begin = ch + 2;
    // With "CH2_CLKMUXSEL13" the text starts after "CH" and stops before "_", which leaves "2".
    // The 13 at the end is k and is read separately.
    const std::size_t end = name.find('_', begin);
    const std::string text = name.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    // One bad character is enough, and the break keeps the report to one per name. The method does
    // not return here, so a bad name can still get the unknown-bit report below; channel_ok stops
    // it before any bit is set.
    for (char c : text) {
      if (!std::isdigit(static_cast<unsigned char>(c))) {
        FABGEN3_REPORT("Unable to extract channel index");
        channel_ok = false;
        break;
      }
    }
    channel = gen_atoi(text);
  }
  // Type 0 means that no case has matched yet, and it is tested after the choices. A new case must
  // therefore set a type other than 0.
  int type = 0, sub = 0, block = 0;
  uint32_t position = 0;
  if (ch != std::string::npos) {
    // For a channel, k from 0 to 3 is a bit of the 4-bit group on block 218, and k from 4 to 7 is
    // bit k - 4 of the group on block 217. From 8 to 15 only channel 2 has a bit: k = 13 gives
    // sub-index (13 - 8) / 2 = 2 and bit (13 - 8) % 2 = 1. On channel 1 the same k is unknown.
    if (k < 4) {
      type = 1173, sub = 0, block = 218, position = k;
    } else if (k < 8) {
      type = 1173, sub = 0, block = 217, position = k - 4;
    } else if (channel == 2 && k < 16) {
      // Channel 2 carries the quad's four 2-bit interquad clock buffers.
      type = 1172, sub = static_cast<int>((k - 8) / 2), block = 65, position = (k - 8) % 2;
    }
  } else if (has(name, "CMU")) {
    // A central block has two groups of type 1173 on block 68, built as sub-indexes 0 and 1. The
    // first takes k from 0 to 3 and the second 4 to 7, so k = 6 is bit 2 of sub-index 1. From 8 on
    // there is no bit.
    if (k < 4) {
      type = 1173, sub = 0, block = 68, position = k;
    } else if (k < 8) {
      type = 1173, sub = 1, block = 68, position = k - 4;
    }
  }
  // Reached with type 0 by a name with neither "CH" nor "CMU", by a k beyond the ranges above, and
  // by k from 8 to 15 on a channel other than 2. Returning here keeps type 0 and block 0 out of
  // the group lookup.
  if (type == 0) {
    FABGEN3_REPORT("Found unknown H_CFF_PMA bit in CFF section: " + name);
    return;
  }
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, T(type), sub, B(block));
  // No group of a count of 0 (nothing to set), an unknown quad (reported) or a channel text
  // that is no number (reported): the bit would land on another block's bit.
  if (group == nullptr || !quad_known || !channel_ok) return;
  // The instance comes from the quad, the block chosen above and the channel, and the position is
  // always below the group's width: 4 bits for type 1173 and 2 for type 1172.
  fabgen3_hssi_set_quad_mux_bit(group, bit_address, position, get_hssi_index(quad_icd_index, B(block), channel));
}
