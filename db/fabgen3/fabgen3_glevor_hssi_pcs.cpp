// Turns the settings of a GLEVOR transceiver's PCS into groups of configuration bits, and matches
// named bits back to those groups. The work is driven by data: setting-to-code runs feed the group
// rows, and three name tables tie a bit's name to a group given by its pair of numbers. One
// constant bundles rows and name tables, and the four builder methods hand it to the shared engine
// together with the builder's m_pairs, so building and matching work from the same description. A
// pair used in a name table must therefore agree with the pair in the row that builds the group.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_hssi_pcs"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_glevor_hssi.h"
// clang-format on

#include "fabgen3_hssi_pcs_table.h"

// GLEVOR transceiver PCS: the channel and quad PCS groups and the three PCS standard-bit
// handlers, GLEVOR's own rows and names run by the shared PCS engine.

namespace {

using namespace fabgen3_hssi_pcs;

// ================================================================ group rows

// clang-format off
const CODE_RUN k8b10bMode[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, -2}};
// The code is the inverse of the setting: setting 0 is written as 1 and setting 1 as 0. The row
// allows two settings and one bit, so both have a code. The bit arrives under RTXWRCLKSEL, whose
// WIDTH(1) check lets only index 0 through.
const CODE_RUN kTxWrClkMuxSelect[] = {{0, 0, 1}, {1, 1, 0}};
// The row allows 30 settings, but only 0 and 2 are named here. Setting 2 becomes code 1, while 1
// and 3 to 29 stay without a code. The setting is not the code, so writing 2 straight into the
// one-bit mux would not fit.
const CODE_RUN kTxRefclkSelect[] = {{0, 0, 0}, {2, 2, 1}};
// Settings 1 and 7 share code 0, so code 0 alone can't tell which of them was asked for; code 1
// means setting 0. Settings 2 to 6 have no code. Two rows use these runs, transmit (218) and
// receive (217), so a change here alters both directions.
const CODE_RUN kChannelBonding[] = {{0, 0, 1}, {1, 1, 0}, {7, 7, 0}};
// The codes run backwards over two bits, setting s giving 2 - s. Setting 0 gives 2, which is the
// bit named RIB_FORCE_DISP (bit 1); setting 1 gives 1, the bit named RFORCE_DISP (bit 0); setting
// 2 leaves both clear. Code 3, with both bits set, belongs to no setting.
const CODE_RUN kTxDisparityMode[] = {{0, 0, 2}, {1, 1, 1}, {2, 2, 0}};
// The code is the setting less 3, so 3 gives 0 and 10 gives 7, which uses up the three bits of the
// mux. Settings 0 to 2 are within the row's 11 settings but have no code. Each setting needs its
// own run, because all settings inside one run share a single code.
const CODE_RUN kTxElecIdleDelay[] = {{3, 3, 0}, {4, 4, 1}, {5, 5, 2}, {6, 6, 3}, {7, 7, 4}, {8, 8, 5}, {9, 9, 6}, {10, 10, 7}};
// Only the top two of the row's six settings can be coded: 4 gives 1 and 5 gives 0. Settings 0 to
// 3 have no code. The order is inverted, so the higher setting is the cleared bit.
const CODE_RUN kRxRdClkMuxSelect[] = {{4, 4, 1}, {5, 5, 0}};
// Settings 1 and 2 swap places: 1 is written as binary 10 and 2 as binary 01. Settings 3 to 5 of
// the row's six have no code, and no setting produces code 3.
const CODE_RUN kRxRecoveredClkMuxSelect[] = {{0, 0, 0}, {1, 1, 2}, {2, 2, 1}};
// This has the same swap of 1 and 2 as the recovered clock runs, with setting 3 added as code 3.
// All four values of the two-bit mux are therefore taken, and settings 4 and 5 of the row's six
// have no code.
const CODE_RUN kRxClk1MuxSelect[] = {{0, 0, 0}, {1, 1, 2}, {2, 2, 1}, {3, 3, 3}};
// Here the code equals the setting, without the swap used for the first clock. The two tables
// can't be merged: under the other one, setting 1 would be written as 2 and select a different
// input.
const CODE_RUN kRxClk2MuxSelect[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
// Setting 1 sets both bits of the two-bit group at once (code 3), and setting 0 clears both. Codes
// 1 and 2 match no setting, so the two bits named R8B10B_DEC_IBM_EN, indexes 0 and 1, have to
// agree to give a known setting.
const CODE_RUN kRxDec8b10bCompatibility[] = {{0, 0, 0}, {1, 1, 3}};
// The setting is the pattern length itself and the code is that length's place in the list, so 16
// gives 3 and 40 gives 6. The row needs 41 settings for 40 to be in range, though only seven of
// them have a code; a length of 9, for example, has none. Code 7 is unused.
const CODE_RUN kRxAlignPatternLength[] = {{7, 7, 0}, {8, 8, 1}, {10, 10, 2}, {16, 16, 3}, {20, 20, 4}, {32, 32, 5}, {40, 40, 6}};
// Setting 0 keeps code 0, and 8, 9 and 10 become 1, 2 and 3, the setting less 7. Settings 1 to 7
// have no code, although the row's range of 11 covers them.
const CODE_RUN kRxByteOrderMode[] = {{0, 0, 0}, {8, 8, 1}, {9, 9, 2}, {10, 10, 3}};
// The setting is used directly as a number, so the row spans 1251 settings to reach 1250, with
// just four of them coded. Settings 0 and 300 both give code 0 and can't be told apart from the
// bits; 600 gives 1 and 1250 gives 2. Code 3 is unused.
const CODE_RUN kRxPiFrequencySelector[] = {{0, 0, 0}, {300, 300, 0}, {600, 600, 1}, {1250, 1250, 2}};
// These runs cover real ranges, with both ends included: settings 0 to 3 give 0 and 4 to 6 give 1,
// so setting 5 gives 1. Together they cover the row's seven settings without a gap. Because the
// mux has one bit, the exact setting can't be read back, only its range.
const CODE_RUN kRxByteOrder2SymEn[] = {{0, 3, 0}, {4, 6, 1}};
// The code has three bits that come from different names: bit 0 from RENDEC_DATA_SEL_RX in the
// quad table, bit 1 from RRX_PIPE_ENABLE and bit 2 from RCLKCMP_PIPE_EN. Settings 9 and 10 set all
// three (7), setting 1 sets none, and the other named settings set bit 0 alone. Settings 2 to 4,
// 18 and 22 to 25 have no code.
const CODE_RUN kProtocolHintRx[] = {{0, 0, 1}, {1, 1, 0}, {5, 8, 1}, {9, 10, 7}, {11, 17, 1}, {19, 21, 1}};
// The ranges are the same as on the receive side, and both rows build the one setting
// VH_PROTOCOL_HINT, so the two lists need to name the same settings. Only 9 and 10 differ: the
// transmit group has two bits, RENDEC_DATA_SEL_TX and RTX_PIPE_ENABLE, so they give 3, as a 7
// would not fit.
const CODE_RUN kProtocolHintTx[] = {{0, 0, 1}, {1, 1, 0}, {5, 8, 1}, {9, 10, 3}, {11, 17, 1}, {19, 21, 1}};

// In build order: the transmit rows, the receive rows, then the protocol-hint, quad and
// central rows. Settings that no run names have no code (-2).
const ROW kRows[] = {
    {"VH_TX_USE_DOUBLE_DATA_MODE", nullptr, DUMB, 1905, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_RESET_CLOCK_OUTPUT_DURING_DIGITAL_RESET", nullptr, DUMB, 1911, 218, CH, -1, 0, 0, {}, NO_DEFAULT},
    {"VH_TX_ENABLE_REVERSE_PARALLEL_LOOPBACK", nullptr, DUMB, 1215, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_8B10B_MODE", nullptr, MAPPED, 1912, 218, CH, -1, 3, 1, codes(k8b10bMode), NO_DEFAULT},
    {"VH_TX_WR_CLK_MUX_SELECT", nullptr, MAPPED, 1216, 218, CH, -1, 2, 1, codes(kTxWrClkMuxSelect), NO_DEFAULT},
    {"VH_TX_REFCLK_SELECT", nullptr, MAPPED, 1217, 218, CH, -1, 30, 1, codes(kTxRefclkSelect), NO_DEFAULT},
    {"VH_TX_USE_DIGITAL_RESET", nullptr, DUMB, 1229, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_CHANNEL_BONDING", nullptr, MAPPED, 1083, 218, CH, -1, 8, 1, codes(kChannelBonding), 0},
    {"VH_TX_ENC_8B_10B_COMPATIBILITY_MODE", nullptr, DUMB, 1199, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_ALLOW_POLARITY_INVERSION", nullptr, DUMB, 1909, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_DISABLE_PH_LOW_LATENCY_MODE", nullptr, DUMB, 1230, 218, CH, -1, 0, 0, {}, NO_DEFAULT},
    {"VH_TX_ENABLE_BIT_REVERSAL", nullptr, DUMB, 1910, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_DISPARITY_MODE", nullptr, MAPPED, 1223, 218, CH, -1, 3, 2, codes(kTxDisparityMode), NO_DEFAULT},
    {"VH_TX_FORCE_ECHAR", nullptr, DUMB, 1908, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_FORCE_KCHAR", nullptr, DUMB, 1907, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_ENABLE_IDLE_SELECTION", nullptr, DUMB, 1228, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_USE_CHANNEL", nullptr, DUMB, 1213, 218, CH, -1, 0, 0, {}, 0},
    {"VH_PCS_TX_BITSLIP_ENABLE", nullptr, DUMB, 2430, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_TX_DATAPATH_LOW_LATENCY_MODE", nullptr, DUMB, 2431, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_TX_PIPE_VOLTAGE_SWING_CONTROL", nullptr, DUMB, 2432, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_USE_PH_FIFO_RD_DISABLE", nullptr, DUMB, 1226, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_USE_PH_FIFO_RESET", nullptr, DUMB, 1225, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_PH_FIFO_REG_MODE", nullptr, DUMB, 2435, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_SELF_TEST_MODE", nullptr, ENCODED, 1206, 218, CH, -1, 7, 0, {}, NO_DEFAULT},
    {"VH_TX_RCID_LEN", nullptr, ENCODED, 2443, 218, CH, -1, 8, 0, {}, NO_DEFAULT},
    {"TX_RCID_PATTERN", nullptr, DUMB, 2445, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_ELEC_IDLE_DELAY_MOLTA", nullptr, MAPPED, 2448, 218, CH, -1, 11, 3, codes(kTxElecIdleDelay), NO_DEFAULT},
    {"VH_TX_RXAUI_ZORT_EN", nullptr, DUMB, 2450, 68, QD, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_BIST_CXPAT_CHANNEL_SETTING", nullptr, ENCODED, 1261, 218, CH, -1, 2, 0, {}, NO_DEFAULT},
    {"VH_RX_RD_CLK_MUX_SELECT", nullptr, MAPPED, 1219, 217, CH, -1, 6, 1, codes(kRxRdClkMuxSelect), NO_DEFAULT},
    {"VH_RX_RECOVERED_CLK_MUX_SELECT", nullptr, MAPPED, 1222, 217, CH, -1, 6, 2, codes(kRxRecoveredClkMuxSelect), NO_DEFAULT},
    {"VH_RX_CLK1_MUX_SELECT", nullptr, MAPPED, 1220, 217, CH, -1, 6, 2, codes(kRxClk1MuxSelect), NO_DEFAULT},
    {"VH_RX_CLK2_MUX_SELECT", nullptr, MAPPED, 1221, 217, CH, -1, 6, 2, codes(kRxClk2MuxSelect), NO_DEFAULT},
    {"VH_RX_USE_DIGITAL_RESET", nullptr, DUMB, 1203, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RESET_CLOCK_OUTPUT_DURING_DIGITAL_RESET", nullptr, DUMB, 1899, 217, CH, -1, 0, 0, {}, NO_DEFAULT},
    {"VH_RX_FORCE_SIGNAL_DETECT_DIG", nullptr, DUMB, 1205, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_BIT_SLIP_ENABLE", nullptr, DUMB, 1868, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_USE_DOUBLE_DATA_MODE", nullptr, DUMB, 1862, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_USE_PARALLEL_LOOPBACK", nullptr, DUMB, 1877, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_CHANNEL_BONDING", nullptr, MAPPED, 1083, 217, CH, -1, 8, 1, codes(kChannelBonding), 0},
    {"VH_8B10B_MODE", nullptr, MAPPED, 1912, 217, CH, -1, 3, 1, codes(k8b10bMode), NO_DEFAULT},
    {"VH_RX_DEC_8B_10B_COMPATIBILITY_MODE", nullptr, MAPPED, 1204, 217, CH, -1, 2, 2, codes(kRxDec8b10bCompatibility), NO_DEFAULT},
    {"VH_RX_ALIGN_PATTERN0", nullptr, ENCODED, 1248, 217, CH, 0, 16, 0, {}, NO_DEFAULT},
    {"VH_RX_ALIGN_PATTERN_LENGTH", nullptr, MAPPED, 1244, 217, CH, -1, 41, 3, codes(kRxAlignPatternLength), NO_DEFAULT},
    {"VH_RX_ALLOW_ALIGN_POLARITY_INVERSION", nullptr, DUMB, 1873, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_ALLOW_PIPE_POLARITY_INVERSION", nullptr, DUMB, 1898, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_ENABLE_PH_LOW_LATENCY_MODE", nullptr, DUMB, 1231, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_BYTE_ORDER_PLD_CTRL_ENABLE", nullptr, DUMB, 1881, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_BYTE_ORDER_MODE_MOLTA", nullptr, MAPPED, 1882, 217, CH, -1, 11, 2, codes(kRxByteOrderMode), NO_DEFAULT},
    {"VH_RX_USE_ALIGNMENT_STATE_MACHINE", nullptr, DUMB, 1869, 217, CH, -1, 0, 0, {}, NO_DEFAULT},
    {"VH_RX_ENABLE_BIT_REVERSAL", nullptr, DUMB, 1874, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_DISALLOW_KCHAR_AFTER_PATTERN_ORDERED_SET", nullptr, DUMB, 1871, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_NUM_ALIGN_CODE_GROUPS_IN_ORDERED_SET", nullptr, ENCODED, 1243, 217, CH, -1, 2, 0, {}, NO_DEFAULT},
    {"VH_RX_NUM_ALIGN_CONS_PAT", nullptr, ENCODED, 1242, 217, CH, -1, 8, 0, {}, NO_DEFAULT},
    {"VH_RX_NUM_ALIGN_CONS_GOOD_DATA", nullptr, ENCODED, 1246, 217, CH, -1, 8, 0, {}, NO_DEFAULT},
    {"VH_RX_RUN_LENGTH_ENABLE", nullptr, DUMB, 1884, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RUN_LENGTH", nullptr, ENCODED, 1240, 217, CH, -1, 6, 0, {}, NO_DEFAULT},
    {"VH_RX_INSERT_PAD_ON_UNDERFLOW", nullptr, DUMB, 1238, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RATE_MATCH_PATTERN1", nullptr, ENCODED, 1249, 217, CH, -1, 20, 0, {}, NO_DEFAULT},
    {"VH_RX_RATE_MATCH_PATTERN2", nullptr, ENCODED, 1250, 217, CH, -1, 20, 0, {}, NO_DEFAULT},
    {"VH_RX_RATE_MATCH_ORDERED_SET_BASED", nullptr, DUMB, 1237, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"RX_RATE_MATCH_FIFO_MODE_BOOL", nullptr, DUMB, 1201, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RATE_MATCH_DELETE_THRESHOLD", nullptr, ENCODED, 1253, 217, CH, -1, 5, 0, {}, NO_DEFAULT},
    {"VH_RX_RATE_MATCH_FULL_THRESHOLD", nullptr, ENCODED, 1255, 217, CH, -1, 5, 0, {}, NO_DEFAULT},
    {"VH_RX_RATE_MATCH_INSERT_THRESHOLD", nullptr, ENCODED, 1256, 217, CH, -1, 5, 0, {}, NO_DEFAULT},
    {"VH_RX_RATE_MATCH_EMPTY_THRESHOLD", nullptr, ENCODED, 1254, 217, CH, -1, 3, 0, {}, NO_DEFAULT},
    {"VH_RX_PI_FREQUENCY_SELECTOR", nullptr, MAPPED, 2543, 219, CH, -1, 1251, 2, codes(kRxPiFrequencySelector), NO_DEFAULT},
    {"VH_RX_RATE_MATCH_START_THRESHOLD", nullptr, ENCODED, 1257, 217, CH, -1, 3, 0, {}, NO_DEFAULT},
    {"VH_RX_RATE_MATCH_SKIP_SET_BASED", nullptr, DUMB, 1875, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RATE_MATCH_BACK_TO_BACK", nullptr, DUMB, 1876, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_DISABLE_RUNNING_DISP_IN_WORD_ALIGN", nullptr, DUMB, 1866, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_DESKEW_PATTERN", nullptr, ENCODED, 1086, 217, CH, -1, 10, 0, {}, NO_DEFAULT},
    {"VH_ALIGN_TO_DESKEW_PATTERN_POS_DISP_ONLY", nullptr, DUMB, 1084, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_ALIGN_LOSS_SYNC_ERROR_NUM", nullptr, ENCODED, 1245, 217, CH, -1, 6, 0, {}, NO_DEFAULT},
    {"VH_RX_INFINIBAND_INVALID_CODE", nullptr, ENCODED, 1247, 217, CH, -1, 2, 0, {}, NO_DEFAULT},
    {"VH_RX_ALIGN_ORDERED_SET_BASED", nullptr, DUMB, 1870, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_BYTE_ORDER_PAD_PATTERN", nullptr, ENCODED, 1251, 217, CH, -1, 10, 0, {}, NO_DEFAULT},
    {"VH_RX_BYTE_ORDER_PATTERN", nullptr, ENCODED, 1252, 217, CH, -1, 10, 0, {}, NO_DEFAULT},
    {"VH_RX_DETECT_BYPASS", nullptr, DUMB, 1207, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_USE_DESKEW_FIFO", nullptr, DUMB, 1080, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_USE_RM_FIFO_RESET", nullptr, DUMB, 1235, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_USE_CHANNEL", nullptr, DUMB, 1210, 219, CH, -1, 0, 0, {}, 0},
    {"VH_RX_DISABLE_AUTO_IDLE_INSERTION", nullptr, DUMB, 1883, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_BYTE_ORDER_BACK_COMPAT_ENABLE", nullptr, DUMB, 2415, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_ELEC_IDLE_NUM_COM_DETECT", nullptr, ENCODED, 2416, 217, CH, -1, 2, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_ELEC_IDLE_INFER_ENABLE", nullptr, DUMB, 2417, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_CDRCTRL_BYPASS_PPM_DETECTOR_CYCLE", nullptr, ENCODED, 2419, 217, CH, -1, 10, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_HIP_ENABLE", nullptr, DUMB, 2420, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_RXSTATUS_ERROR_REPORT_MODE", nullptr, DUMB, 2421, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_BYTE_ORDER_INVALID_CODE_OR_RUN_DISP_ERROR", nullptr, DUMB, 2422, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_CDRCTRL_MASK_CYCLE", nullptr, ENCODED, 2424, 217, CH, -1, 10, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_DATAPATH_LOW_LATENCY_MODE", nullptr, DUMB, 2428, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"RX_CDRCTRL_RXVALID_MASK", nullptr, DUMB, 2429, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_CDRCTRL_MIN_LOCK_TO_REF_CYCLE", nullptr, ENCODED, 2433, 217, CH, -1, 8, 0, {}, NO_DEFAULT},
    {"VH_RX_USE_PH_FIFO_RD_ENABLE", nullptr, DUMB, 1233, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_USE_PH_FIFO_RESET", nullptr, DUMB, 1232, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_PHYSTATUS_RESET_TOGGLE", nullptr, DUMB, 1915, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_PH_FIFO_REG_MODE", nullptr, DUMB, 2435, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RPHYSTATUS_DELAY", nullptr, ENCODED, 2436, 217, CH, -1, 3, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_RBYTORD_2SYM_EN", nullptr, MAPPED, 2439, 217, CH, -1, 7, 1, codes(kRxByteOrder2SymEn), NO_DEFAULT},
    {"VH_RX_PRBS_ALL_ONE_DETECT", nullptr, DUMB, 1212, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_SELF_TEST_MODE", nullptr, ENCODED, 1211, 217, CH, -1, 9, 0, {}, 12},
    {"VH_RX_RCDR_CTRL_EN", nullptr, DUMB, 2440, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RCID_EN", nullptr, DUMB, 2441, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RCID_LEN", nullptr, ENCODED, 2442, 217, CH, -1, 8, 0, {}, NO_DEFAULT},
    {"RX_RCID_PATTERN", nullptr, DUMB, 2444, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RXAUI_ZORT_EN", nullptr, DUMB, 2449, 68, QD, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_BIST_CXPAT_CHANNEL_SETTING", nullptr, ENCODED, 1261, 217, CH, -1, 2, 0, {}, NO_DEFAULT},
    {"VH_RX_TEST_BUS_SEL", nullptr, ENCODED, 1241, 217, CH, -1, 4, 0, {}, NO_DEFAULT},
    {"VH_RX_RIEI_EIOS_PRIORITY_DIS", nullptr, DUMB, 2451, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RGEN1_SIGDET_ENA", nullptr, DUMB, 2452, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RERR_FLAGS_SEL", nullptr, DUMB, 2453, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_CMU_USE_QUAD_RESET", nullptr, DUMB, 1074, 68, QD, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PROTOCOL_HINT", nullptr, MAPPED, 2411, 217, CH, -1, 26, 3, codes(kProtocolHintRx), NO_DEFAULT},
    {"VH_PROTOCOL_HINT", nullptr, MAPPED, 2411, 218, CH, -1, 26, 2, codes(kProtocolHintTx), NO_DEFAULT},
    {"VH_QUAD_ENABLE ", " BLOCK_VH_CMU", DUMB, 1073, 68, QD, TWICE, 0, 0, {}, 0},
    {"VH_USE_DESKEW_FIFO", nullptr, DUMB, 1080, 68, QD, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_CMU_DEV_ADDR", nullptr, ENCODED, 1088, 68, QG, -1, 5, 0, {}, NO_DEFAULT},
    {"VH_CMU_PORT_ADDR", nullptr, ENCODED, 1089, 68, QG, -1, 5, 0, {}, NO_DEFAULT},
    {"VH_CMU_CORECLK_OUT_GATED_BY_QUAD_RESET", nullptr, DUMB, 1077, 68, QD, -1, 0, 0, {}, NO_DEFAULT},
    {"VH_CMU_SELECT_REFCLK_DIG", nullptr, DUMB, 1076, 68, QD, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_CMU_USE_CORECLK_OUT_POST_DIVIDER", nullptr, DUMB, 1079, 68, QD, -1, 1, 0, {}, NO_DEFAULT},
};
// clang-format on
static_assert(sizeof(kRows) / sizeof(kRows[0]) == 122, "one row per PCS group pair (the quad enable runs twice)");

// ================================================================ bit names

// In table order, the first fragment found in the name deciding. A group answered with the
// name's index whose mux has fewer bits than the index could reach checks it against the
// mux (WIDTH): a larger index would lie past the mux.
// clang-format off
const FRAGMENT kTxFragments[] = {
    {"RTXFIFO_LOWLATENCY_EN", ANSWER, NO, D(1230, 218), CFF, NONE, 0},
    {"RTXWRCLKSEL", ANSWER, WIDTH(1), S(1216, 218), CFF, NONE, 0},
    {"RPHFIFOURSTTX", ANSWER, NO, D(1225, 218), CFF, NONE, 0},
    {"RGE_XAUI_TX", ANSWER, NO, D(1228, 218), CFF, NONE, 0},
    {"RIB_FORCE_DISP", ANSWER, NO, S(1223, 218), 1, NONE, 0},
    {"RFORCE_DISP", ANSWER, NO, S(1223, 218), 0, NONE, 0},
    {"RTXRDCLKSEL", ANSWER, WIDTH(1), S(1217, 218), CFF, NONE, 0},
    {"RFORCE_KCHAR", ANSWER, NO, D(1907, 218), CFF, NONE, 0},
    {"RFORCE_ECHAR", ANSWER, NO, D(1908, 218), CFF, NONE, 0},
    {"RPHFIFOPLDENTX", ANSWER, NO, D(1226, 218), CFF, NONE, 0},
    {"RFREERUN_TX", ANSWER, NO, D(1911, 218), CFF, NONE, 0},
    {"RREV_LOOPBK", ANSWER, NO, D(1215, 218), CFF, NONE, 0},
    {"RDWIDTH_TX", ANSWER, NO, D(1905, 218), CFF, NONE, 0},
    {"RTXFIFO_DIS", CONSUME, NO, NONE, 0, NONE, 0},
    {"RTXURSTPCS", ANSWER, NO, D(1229, 218), CFF, NONE, 0},
    {"RPRBS_SEL", BOTH, LT(3), S(1211, 217), 4, S(1206, 218), 2},
    {"RENPOLINV_TX", ANSWER, NO, D(1909, 218), CFF, NONE, 0},
    {"RBIST_SEL", BOTH, LT(2), S(1211, 217), 7, S(1206, 218), 5},
    {"RPRBSEN_TX", ANSWER, NO, S(1206, 218), 0, NONE, 0},
    {"RCXPAT_CHNL_EN", BOTH, LT(2), S(1261, 217), 0, S(1261, 218), 0},
    {"RENDEC_TX", ANSWER, NO, S(1912, 218), 0, NONE, 0},
    {"RCASCADED_8B10B_EN_TX", CONSUME, NO, NONE, 0, NONE, 0},
    {"R8B10B_ENC_IBM_EN", ANSWER, NO, D(1199, 218), CFF, NONE, 0},
    {"RTXPCSBYPASS_EN", ANSWER, NO, D(2431, 218), CFF, NONE, 0},
    {"RENBITREV_TX", ANSWER, NO, D(1910, 218), CFF, NONE, 0},
    {"RBISTEN_TX", ANSWER, NO, S(1206, 218), 1, NONE, 0},
    {"RCID_LEN_TX", ANSWER, LT(8), S(2443, 218), CFF, NONE, 0},
    {"RTXSWING_SEL_ENA", ANSWER, NO, D(2432, 218), CFF, NONE, 0},
    {"RCID_PATTERN_TX", ANSWER, NO, D(2445, 218), CFF, NONE, 0},
    {"RTX_ELEC_IDLE_DELAY", ANSWER, LT(3), S(2448, 218), CFF, NONE, 0},
    {"RTX_PIPE_ENABLE", ANSWER, NO, S(2411, 218), 1, NONE, 0},
    {"RTXPCSCLKPWDN", ANSWER, NO, D(1213, 218), CFF, NONE, 0},
    {"RTXBITSLIP_EN", ANSWER, NO, D(2430, 218), CFF, NONE, 0},
    {"RPIPELINE_BYPASS_TX", CONSUME, NO, NONE, 0, NONE, 0},
    {"RPHFIFO_REGMODE_TX", ANSWER, NO, D(2435, 218), CFF, NONE, 0},
};

// Order matters when one fragment is contained in another: a new "RBYTORD" placed first would
// capture RBYTORDPLDEN, RBYTORDPAT, RBYTORDPAD and RBYTORD_2SYM_EN. Not all receive bits are found
// here. Group 1211 has nine bits, of which this table gives 0 to 3; bits 4 to 6 come from
// RPRBS_SEL and 7 to 8 from RBIST_SEL in the transmit table, which feed both directions. CONSUME
// entries name no group.
const FRAGMENT kRxFragments[] = {
    {"RRX_RD_CLK_SEL", ANSWER, WIDTH(1), S(1219, 217), CFF, NONE, 0},
    {"RRCVD_CLK_SEL", ANSWER, LT(2), S(1222, 217), CFF, NONE, 0},
    {"RBISTEN_RX", ANSWER, NO, S(1211, 217), 1, NONE, 0},
    {"RCLK_2_SEL", ANSWER, LT(2), S(1221, 217), CFF, NONE, 0},
    {"RCLK_1_SEL", ANSWER, LT(2), S(1220, 217), CFF, NONE, 0},
    {"RBIST_CLR_RX", ANSWER, NO, S(1211, 217), 3, NONE, 0},
    {"RRXURSTPCS", ANSWER, NO, D(1203, 217), CFF, NONE, 0},
    {"RPRBS_CLR_RSLT_RX", ANSWER, NO, S(1211, 217), 2, NONE, 0},
    {"RALL_ONE_DECT_ONLY", ANSWER, NO, D(1212, 217), CFF, NONE, 0},
    {"RRXPCSBYPASS_EN", ANSWER, NO, D(2428, 217), CFF, NONE, 0},
    {"RFREERUN_RX", ANSWER, NO, D(1899, 217), CFF, NONE, 0},
    {"RPRBSEN_RX", ANSWER, NO, S(1211, 217), 0, NONE, 0},
    // The 16-bit pattern group holds bits 0 to 15; no group is built for the others.
    {"RCOMP_PAT", BELOW, LT(40), S(1248, 217, 0), CFF, NONE, 16},
    {"RCOMP_SIZE", ANSWER, LT(3), S(1244, 217), CFF, NONE, 0},
    {"RDIS_RX_DISP", ANSWER, NO, D(1866, 217), CFF, NONE, 0},
    {"RKCHAR", ANSWER, NO, D(1871, 217), CFF, NONE, 0},
    {"RENUMBER", ANSWER, AFTER(LT(6)), S(1245, 217), CFF, NONE, 0},
    {"ROSNUMBER", ANSWER, AFTER(LT(2)), S(1243, 217), CFF, NONE, 0},
    {"RSYNC_SM_DIS", ANSWER, NO, D(1869, 217), CFF, NONE, 0},
    {"RIB_INV_CD", ANSWER, AFTER(LT(2)), S(1247, 217), CFF, NONE, 0},
    {"RBYSYNC_POLINV_EN", ANSWER, NO, D(1873, 217), CFF, NONE, 0},
    {"RBITLOC_REV_EN", ANSWER, NO, D(1874, 217), CFF, NONE, 0},
    {"ROSBASED", ANSWER, NO, D(1870, 217), CFF, NONE, 0},
    {"RKNUMBER", ANSWER, AFTER(LT(8)), S(1242, 217), CFF, NONE, 0},
    {"RGNUMBER", ANSWER, AFTER(LT(8)), S(1246, 217), CFF, NONE, 0},
    {"RRLV_EN", ANSWER, NO, D(1884, 217), CFF, NONE, 0},
    {"RRUNDISP", ANSWER, AFTER(LT(6)), S(1240, 217), CFF, NONE, 0},
    {"R8B10B_DEC_IBM_EN", ANSWER, LT(2), S(1204, 217), CFF, NONE, 0},
    {"RLP20BEN", ANSWER, NO, D(1877, 217), CFF, NONE, 0},
    {"RFORCE_SIG_DET_PCS", ANSWER, NO, D(1205, 217), CFF, NONE, 0},
    {"RENDEC_RX", ANSWER, NO, S(1912, 217), 0, NONE, 0},
    {"RCASCADED_8B10B_EN_RX", CONSUME, NO, NONE, 0, NONE, 0},
    {"RENPOLINV_RX", ANSWER, NO, D(1898, 217), CFF, NONE, 0},
    {"RAUTOBTALG_DIS", ANSWER, NO, D(1868, 217), CFF, NONE, 0},
    {"RCLKCMPSQ1P", ANSWER, AFTER(LT(20)), S(1249, 217), CFF, NONE, 0},
    {"RCLKCMPINSERTPAD", ANSWER, NO, D(1238, 217), CFF, NONE, 0},
    {"RTRUEBAC2BAC", ANSWER, NO, D(1876, 217), CFF, NONE, 0},
    {"RMATCHEN", ANSWER, NO, D(1201, 217), CFF, NONE, 0},
    {"RGENERICFIFO", CONSUME, NO, NONE, 0, NONE, 0},
    {"RCLKCMPSQMD", ANSWER, NO, D(1237, 217), CFF, NONE, 0},
    {"RSKPSETBASED", ANSWER, NO, D(1875, 217), CFF, NONE, 0},
    {"RCLKCMPSQ1N", ANSWER, AFTER(LT(20)), S(1250, 217), CFF, NONE, 0},
    {"RDEL_THRESHOLD", ANSWER, AFTER(LT(5)), S(1253, 217), CFF, NONE, 0},
    {"RINS_THRESHOLD", ANSWER, AFTER(LT(5)), S(1256, 217), CFF, NONE, 0},
    {"RFULL_THRESHOLD", ANSWER, AFTER(LT(5)), S(1255, 217), CFF, NONE, 0},
    {"RCLKCMP_PIPE_EN", ANSWER, NO, S(2411, 217), 2, NONE, 0},
    {"RSTART_THRESHOLD", ANSWER, AFTER(LT(3)), S(1257, 217), CFF, NONE, 0},
    {"RPMA_DONE_GEN_ENA", CONSUME, NO, NONE, 0, NONE, 0},
    {"RHIP_ENA", ANSWER, NO, D(2420, 217), CFF, NONE, 0},
    {"REMPTY_THRESHOLD", ANSWER, AFTER(LT(3)), S(1254, 217), CFF, NONE, 0},
    {"RFREQ_SEL_PI", ANSWER, WIDTH(2), S(2543, 219), CFF, NONE, 0},
    {"RBYTORDPLDEN", ANSWER, NO, D(1881, 217), CFF, NONE, 0},
    {"RCMPFIFOURST", ANSWER, NO, D(1235, 217), CFF, NONE, 0},
    {"RTEST_BUS_SEL", ANSWER, LT(4), S(1241, 217), CFF, NONE, 0},
    {"RBYTEORDEN", ANSWER, LT(2), S(1882, 217), CFF, NONE, 0},
    {"RBYTORD_2SYM_EN", ANSWER, WIDTH(1), S(2439, 217), CFF, NONE, 0},
    {"RPHFIFOURSTRX", ANSWER, NO, D(1232, 217), CFF, NONE, 0},
    {"RRXFIFO_DIS", CONSUME, NO, NONE, 0, NONE, 0},
    {"RRXFIFO_LOWLATENCY_EN", ANSWER, NO, D(1231, 217), CFF, NONE, 0},
    {"RAUTOINSDIS", ANSWER, NO, D(1883, 217), CFF, NONE, 0},
    {"RINVALID_CODE_ERR_ONLY", ANSWER, NO, D(2422, 217), CFF, NONE, 0},
    {"RDWIDTH_RX", ANSWER, NO, D(1862, 217), CFF, NONE, 0},
    {"RPHFIFOPLDENRX", ANSWER, NO, D(1233, 217), CFF, NONE, 0},
    // Indexes up to 19 pass the name's range; the group's mux has 10 bits.
    {"RBYTORDPAT", ANSWER, WIDTH(10, LT(20)), S(1252, 217), CFF, NONE, 0},
    {"RBYTORDPAD", ANSWER, AFTER(LT(10)), S(1251, 217), CFF, NONE, 0},
    {"REIDLE_COM_DETECT", ANSWER, AFTER(LT(2)), S(2416, 217), CFF, NONE, 0},
    {"RPHYSTATUS_DELAY", ANSWER, AFTER(LT(3)), S(2436, 217), CFF, NONE, 0},
    {"RLOAD_SHREG_DEL", CONSUME, LT(5), NONE, 0, NONE, 0},
    {"REIDLEINFERENABLE", ANSWER, NO, D(2417, 217), CFF, NONE, 0},
    {"RRX_PIPE_ENABLE", ANSWER, NO, S(2411, 217), 1, NONE, 0},
    {"RRX_DETECT_BYPASS", ANSWER, NO, D(1207, 217), CFF, NONE, 0},
    {"RK285DETECT", CONSUME, NO, NONE, 0, NONE, 0},
    {"RIND_ERROR_REPORTING", ANSWER, NO, D(2421, 217), CFF, NONE, 0},
    {"RPHYSTATUS_RST_TOGGLE", ANSWER, NO, D(1915, 217), CFF, NONE, 0},
    {"RBYTORD_ZORT", ANSWER, NO, D(2415, 217), CFF, NONE, 0},
    {"RRXPCSCLKPWDN", ANSWER, NO, D(1210, 219), CFF, NONE, 0},
    {"RCDR_CTRL_EN", ANSWER, NO, D(2440, 217), CFF, NONE, 0},
    {"RWAIT_COUNT", ANSWER, AFTER(LT(8)), S(2433, 217), CFF, NONE, 0},
    {"RFTS_COUNT", ANSWER, AFTER(LT(10)), S(2419, 217), CFF, NONE, 0},
    {"RCID_LEN_RX", ANSWER, LT(8), S(2442, 217), CFF, NONE, 0},
    {"RCID_PATTERN_RX", ANSWER, NO, D(2444, 217), CFF, NONE, 0},
    {"RPPM_MEAS_DELAY", CONSUME, NO, NONE, 0, NONE, 0},
    {"RPIPELINE_BYPASS_RX", CONSUME, NO, NONE, 0, NONE, 0},
    {"RPHFIFO_REGMODE_RX", ANSWER, NO, D(2435, 217), CFF, NONE, 0},
    {"RCID_EN", ANSWER, NO, D(2441, 217), CFF, NONE, 0},
    {"RRXVALID_MASK", ANSWER, NO, D(2429, 217), CFF, NONE, 0},
    {"RMASK_COUNT", ANSWER, AFTER(LT(10)), S(2424, 217), CFF, NONE, 0},
    {"RGEN1_SIGDET_ENA", ANSWER, NO, D(2452, 217), CFF, NONE, 0},
    {"RIEI_EIOS_PRIORITY_DIS", ANSWER, NO, D(2451, 217), CFF, NONE, 0},
    {"RERR_FLAGS_SEL", ANSWER, NO, D(2453, 217), CFF, NONE, 0},
};

// The quad-wide names write every channel of the quad; "RINDV" names write the channel
// their index gives.
const FRAGMENT kCmuFragments[] = {
    {"RPOWERDOWN", ANSWER, NO, D(1073, 68, 0), CFF, NONE, 0},
    {"RS_LPBK_ALL", CONSUME, NO, NONE, 0, NONE, 0},
    {"RENDEC_DATA_SEL_RX", SPREAD_QUAD, NO, S(2411, 217), 0, NONE, 0},
    {"RTEST_BUS_CENTRL_SEL", CONSUME, LT(4), NONE, 0, NONE, 0},
    {"RRESET", ANSWER, NO, D(1073, 68, 1), CFF, NONE, 0},
    {"RENDEC_DATA_SEL_TX", SPREAD_QUAD, NO, S(2411, 218), 0, NONE, 0},
    {"RPHFIFO_MASTER_SEL_TX", CONSUME, NO, NONE, 0, NONE, 0},
    {"RDESKEWEN", SPREAD_QUAD, NO, D(1080, 217), CFF, D(1080, 68), CFF},
    {"RX16_X12_SEL_TX", CONSUME, NO, NONE, 0, NONE, 0},
    {"RPHFIFO_MASTER_SEL_RX", CONSUME, NO, NONE, 0, NONE, 0},
    {"RPLLURST", ANSWER, NO, D(1074, 68), CFF, NONE, 0},
    {"RINDV_TX", AT_CHANNEL, NO, S(1083, 218), 0, NONE, 0},
    {"RINDV_RX", AT_CHANNEL, NO, S(1083, 217), 0, NONE, 0},
    {"RX16_X12_SEL_RX", CONSUME, NO, NONE, 0, NONE, 0},
    {"RNENBPIN", CONSUME, NO, NONE, 0, NONE, 0},
    // Checked before the writes: an index past the 10-bit mux writes nothing.
    {"RDSKCHRP", SPREAD_FOUR_HELD, LT(10), S(1086, 217), CFF, NONE, 0},
    {"RALGNOPT", CONSUME, NO, NONE, 0, NONE, 0},
    {"RXAUI_ZORT_EN_RX", ANSWER, NO, D(2449, 68), CFF, NONE, 0},
    {"RXAUI_ZORT_EN_TX", ANSWER, NO, D(2450, 68), CFF, NONE, 0},
    {"RFREERUN_CENTRL", ANSWER, NO, D(1077, 68), CFF, NONE, 0},
    {"RCENTRL_CLK_SEL", ANSWER, NO, D(1076, 68), CFF, NONE, 0},
    {"RDSKPOSDISP", SPREAD_QUAD, NO, D(1084, 217), CFF, NONE, 0},
    {"RREFCLK_OUT_DIV2", ANSWER, NO, D(1079, 68), CFF, NONE, 0},
};
// clang-format on
static_assert(sizeof(kTxFragments) / sizeof(kTxFragments[0]) == 35, "transmit names");
// The fixed count stops the build when an entry is dropped or added by accident, so a deliberate
// change has to update the number too. It can't notice a wrong group number, a wrong index limit
// or two entries in the wrong order.
static_assert(sizeof(kRxFragments) / sizeof(kRxFragments[0]) == 90, "receive names");
// This guards the shortest of the three tables, whose entries also reach groups outside the quad.
// RDESKEWEN, for example, is one name for two groups, the receive channels' 1080/217 and the
// quad's 1080/68, so losing that single entry would leave both deskew rows without their bit.
static_assert(sizeof(kCmuFragments) / sizeof(kCmuFragments[0]) == 23, "quad-central names");

// The one description that the four methods below share. The row count is computed from the array,
// so a new row needs no change here, only in the assert after the rows. The name tables are listed
// as transmit, receive, quad-central, the same three that the handlers pick with PCS::TX, PCS::RX
// and PCS::CMU; swapping two of them would match names against the wrong list.
const DATA kGlevorPcs = {
    kRows, sizeof(kRows) / sizeof(kRows[0]), {table(kTxFragments), table(kRxFragments), table(kCmuFragments)}};

}  // namespace

using PCS = FABGEN3_HSSI_PCS_TABLE;

// Builds the groups by giving the engine the rows in their listed order, transmit before receive
// before quad. Names repeat between rows: VH_CHANNEL_BONDING appears with 218 and with 217, and
// VH_8B10B_MODE likewise. It is the number pair, not the name, that tells one group from another.
void FABGEN3_GLEVOR_HSSI_BUILDER::build_hssi_pcs_groups(ASMDB_DIE* die) {
  // With no die the method returns before the engine is called, so no PCS groups are built and
  // m_pairs is left as it was. The method returns nothing, so the caller gets no sign of this.
  if (die == nullptr) return;
  // m_pairs is the state shared between building and matching: the same member goes to PCS::offer
  // in each of the three handlers. The builder itself is passed along too, so the engine can work
  // through it.
  PCS::build_groups(kGlevorPcs, m_pairs, die, *this);
}

// Offers one named bit to the transmit table. The two unnamed numbers are accepted for the
// signature's sake and ignored. The group pointers and the setting are references handed straight
// to the engine, so whatever it finds reaches the caller through them, and the returned bool is
// the engine's own answer.
bool FABGEN3_GLEVOR_HSSI_BUILDER::handle_quad_tx_pcs_standard_bit(bool local, ASMDB_DIE* die, uint32_t, uint32_t,
                                                                  uint32_t quad_icd_index, int channel,
                                                                  const std::string& name, int bit_address,
                                                                  ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                                  ASMDB_ARCH_GROUP_STD*& std_group,
                                                                  ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting) {
  // A transmit name can also concern a receive group. RPRBS_SEL with index 2 passes the limit of 3
  // and stands for bit 4 + 2 = 6 of receive group 1211 and bit 2 + 2 = 4 of transmit group 1206.
  // RBIST_SEL continues above it, at bits 7 and 8 of the first group and 5 and 6 of the second.
  return PCS::offer(kGlevorPcs, PCS::TX, *this, m_pairs, FABGEN3_THIS_FILE, local, die, quad_icd_index, channel, name,
                    bit_address, stlmap, std_group, dumb, setting);
}

// Works as the transmit handler does, but against the receive table. Most of its groups are paired
// with 217, yet two are paired with 219: 1210, reached by RRXPCSCLKPWDN, and 2543, reached by
// RFREQ_SEL_PI. Their rows carry 219 as well, so the two places have to change together.
bool FABGEN3_GLEVOR_HSSI_BUILDER::handle_quad_rx_pcs_standard_bit(bool local, ASMDB_DIE* die, uint32_t, uint32_t,
                                                                  uint32_t quad_icd_index, int channel,
                                                                  const std::string& name, int bit_address,
                                                                  ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                                  ASMDB_ARCH_GROUP_STD*& std_group,
                                                                  ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting) {
  // As an example, RCOMP_SIZE with index 2 passes the limit of 3 and stands for bit 2 of group
  // 1244. That bit is worth 4 in the code, so it is set for codes 4, 5 and 6, which are the
  // pattern lengths 20, 32 and 40.
  return PCS::offer(kGlevorPcs, PCS::RX, *this, m_pairs, FABGEN3_THIS_FILE, local, die, quad_icd_index, channel, name,
                    bit_address, stlmap, std_group, dumb, setting);
}

// Handles the names of the quad's central block, where a single bit may belong to the quad or to
// its channels. RPOWERDOWN and RRESET both lead to 1073/68 and differ only in the third number, 0
// and 1, which is why the quad enable's row is marked TWICE and builds two groups.
bool FABGEN3_GLEVOR_HSSI_BUILDER::handle_quad_cmu_pcs_standard_bit(bool local, ASMDB_DIE* die, uint32_t, uint32_t,
                                                                   uint32_t quad_icd_index, int channel,
                                                                   const std::string& name, int bit_address,
                                                                   ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                                                   ASMDB_ARCH_GROUP_STD*& std_group,
                                                                   ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting) {
  // As an example, RINDV_TX stands for bit 0 of the channel bonding group 1083/218, in the channel
  // its index gives. The index picks the channel and not the bit, since that mux is one bit wide.
  // A 1 there is setting 0, and a 0 is setting 1 or 7.
  return PCS::offer(kGlevorPcs, PCS::CMU, *this, m_pairs, FABGEN3_THIS_FILE, local, die, quad_icd_index, channel, name,
                    bit_address, stlmap, std_group, dumb, setting);
}
