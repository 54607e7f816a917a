// Builds the transceiver PCS arch groups from row tables and routes configuration bits to them by
// name. Build functions walk the rows in order and hand them to a pair builder or to the caller's
// builder. The fragment tables work from the other end: the first fragment found in a bit's name
// decides the group and setting, and the bit is then written here or the group is answered for the
// caller to write. Rows and fragments meet in the key of type, block and index, so groups must
// exist before bits are offered, and a changed key must change in both places.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_hssi_pcs_table"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_hssi_pcs_table.h"
// clang-format on

#include <climits>
#include <cstddef>

// The setting-to-code runs the families share (declared in the header).
namespace fabgen3_hssi_pcs::runs {
// clang-format off
const CODE_RUN k8b10bMode[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 3}};
// The codes are inverted: setting 0 is stored as 1 and setting 1 as 0.
const CODE_RUN kTxWrClkMuxSelect[] = {{0, 0, 1}, {1, 1, 0}};
// Two of thirty settings have codes; 2 to 29 map to -2, the marker for a setting without one. The
// row using this run declares 30 settings, which is why the last run ends at 29.
const CODE_RUN kTxRefclkSelect[] = {{0, 0, 0}, {1, 1, 1}, {2, 29, -2}};
// Many settings share a code: 0, 3 and 4 give 1, while 1, 2, 5 and 6 give 0, and 7 has none. The
// stored bit therefore cannot be turned back into a single setting.
const CODE_RUN kChannelBonding[] = {{0, 0, 1}, {1, 1, 0}, {2, 2, 0}, {3, 3, 1}, {4, 4, 1}, {5, 5, 0}, {6, 6, 0}, {7, 7, -2}};
// Settings 0 and 2 share code 1, so the one bit tells setting 1 apart from the other two and
// nothing more.
const CODE_RUN kBondedQuadMode[] = {{0, 0, 1}, {1, 1, 0}, {2, 2, 1}};
// The codes run against the settings (0 gives 2, 1 gives 1, 2 gives 0), and the two-bit code 3
// belongs to no setting. The transmit fragments reach the two bits separately: RFORCE_DISP is bit
// 0 and RIB_FORCE_DISP is bit 1.
const CODE_RUN kTxDisparityMode[] = {{0, 0, 2}, {1, 1, 1}, {2, 2, 0}};
// From setting 3 on, the code is the setting minus 3: 3 gives 0 and 10 gives 7. That uses up the
// eight codes of the row's three bits, so one more coded setting would need a wider row.
const CODE_RUN kTxElecIdleDelay[] = {{0, 2, -2}, {3, 3, 0}, {4, 4, 1}, {5, 5, 2}, {6, 6, 3}, {7, 7, 4}, {8, 8, 5}, {9, 9, 6}, {10, 10, 7}};
// Settings 4 and 5 alone have codes, and in reverse: 4 gives 1, 5 gives 0.
const CODE_RUN kRxRdClkMuxSelect[] = {{0, 3, -2}, {4, 4, 1}, {5, 5, 0}};
// Settings 1 and 2 trade codes (1 gives 2, 2 gives 1). The two-bit code 3 is left unused.
const CODE_RUN kRxRecoveredClkMuxSelect[] = {{0, 0, 0}, {1, 1, 2}, {2, 2, 1}, {3, 5, -2}};
// Settings 1 and 2 trade codes here, whereas the run for the second clock keeps them straight. The
// two runs also differ in which setting gets code 3, so one cannot stand in for the other.
const CODE_RUN kRxClk1MuxSelect[] = {{0, 0, 0}, {1, 1, 2}, {2, 2, 1}, {3, 3, 3}, {4, 4, -2}, {5, 5, -2}};
// Code 3 belongs to setting 4, not 3; settings 3 and 5 have no code.
const CODE_RUN kRxClk2MuxSelect[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, -2}, {4, 4, 3}, {5, 5, -2}};
// The setting is the length itself, so the run is sparse: 7, 8, 10, 16, 20, 32 and 40 take codes 0
// to 6 and the lengths between have none. The row declares 41 settings so that setting 40 still
// exists; with 40, the fill loop would drop it.
const CODE_RUN kRxAlignPatternLength[] = {{0, 6, -2}, {7, 7, 0}, {8, 8, 1}, {9, 9, -2}, {10, 10, 2}, {11, 15, -2}, {16, 16, 3}, {17, 19, -2}, {20, 20, 4}, {21, 31, -2}, {32, 32, 5}, {33, 39, -2}, {40, 40, 6}};
// Settings 8, 9 and 10 continue with codes 1, 2 and 3 after setting 0; the gap from 1 to 7 has no
// codes.
const CODE_RUN kRxByteOrderMode[] = {{0, 0, 0}, {1, 7, -2}, {8, 8, 1}, {9, 9, 2}, {10, 10, 3}};
const CODE_RUN kRxPipeFreqScaleMode[] = {{0, 0, 0}, {1, 1, 1}};
// A threshold rather than a list: settings 0 to 3 give 0, and 4 to 6 give 1.
const CODE_RUN kRxByteOrder2SymEn[] = {{0, 3, 0}, {4, 6, 1}};
// Matches the transmit run except at settings 9 and 10, which give 7 here and 3 there. The receive
// row has three bits, reached by the fragments RENDEC_DATA_SEL_RX (0), RRX_PIPE_ENABLE (1) and
// RCLKCMP_PIPE_EN (2), so code 7 sets all three and code 1 sets the first alone.
const CODE_RUN kProtocolHintRx[] = {{0, 0, 1}, {1, 1, 0}, {2, 4, -2}, {5, 8, 1}, {9, 9, 7}, {10, 10, 7}, {11, 17, 1}, {18, 18, -2}, {19, 21, 1}, {22, 25, -2}};
// The transmit row has two bits, so the highest code is 3: settings 9 and 10 set both, reached by
// RENDEC_DATA_SEL_TX (0) and RTX_PIPE_ENABLE (1). Keep the other settings in step with the receive
// run.
const CODE_RUN kProtocolHintTx[] = {{0, 0, 1}, {1, 1, 0}, {2, 4, -2}, {5, 8, 1}, {9, 9, 3}, {10, 10, 3}, {11, 17, 1}, {18, 18, -2}, {19, 21, 1}, {22, 25, -2}};
// clang-format on
}  // namespace fabgen3_hssi_pcs::runs

namespace {

// The tables hold block and group types as plain numbers; this and the helper below turn them into
// the database's enums at the point of call.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

using namespace fabgen3_hssi_pcs;
using namespace fabgen3_hssi_pcs::runs;

// A table's run ends where the header says: a row added or moved in a run would move another
// family's rows or names.
constexpr bool same_text(const char* a, const char* b) {
  // Stops at the first difference or at the end of `a`. It cannot run past the end of `b`, because
  // going on requires both characters to be equal and nonzero.
  for (; *a != 0 && *a == *b; ++a, ++b) {
  }
  // Equal here means both strings ended together. For "AB" and "ABC" the loop stops with the
  // terminator against 'C', so a mere prefix does not count as a match.
  return *a == *b;
}

}  // namespace

// ================================================================ group rows

// SORVIK's and MOLTA's rows, whose runs other families share (declared in the header).
namespace fabgen3_hssi_pcs::quad_rows {

using namespace fabgen3_hssi_pcs::runs;

// clang-format off
// In build order: the transmit rows, the receive rows, then the quad rows.
constexpr ROW kRows[147] = {
    {"VH_TX_USE_DOUBLE_DATA_MODE", nullptr, DUMB, 1905, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_RESET_CLOCK_OUTPUT_DURING_DIGITAL_RESET", nullptr, DUMB, 1911, 218, CH, -1, 0, 0, {}, NO_DEFAULT},
    {"VH_TX_BYPASS_PHFIFO", nullptr, DUMB, 1214, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_ENABLE_REVERSE_PARALLEL_LOOPBACK", nullptr, DUMB, 1215, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_8B10B_MODE", nullptr, MAPPED, 1912, 218, CH, -1, 3, 2, codes(k8b10bMode), NO_DEFAULT},
    {"VH_TX_WR_CLK_MUX_SELECT", nullptr, MAPPED, 1216, 218, CH, -1, 2, 1, codes(kTxWrClkMuxSelect), NO_DEFAULT},
    {"VH_TX_REFCLK_SELECT", nullptr, MAPPED, 1217, 218, CH, -1, 30, 1, codes(kTxRefclkSelect), NO_DEFAULT},
    {"VH_TX_USE_DIGITAL_RESET", nullptr, DUMB, 1229, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_CHANNEL_BONDING", nullptr, MAPPED, 1083, 218, CH, -1, 8, 1, codes(kChannelBonding), NO_DEFAULT},
    {"VH_CMU_BONDED_QUAD_MODE (TX)", nullptr, MAPPED, 1081, 218, CH, -1, 3, 1, codes(kBondedQuadMode), NO_DEFAULT},
    {"VH_TX_ENC_8B_10B_COMPATIBILITY_MODE", nullptr, DUMB, 1199, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_ALLOW_POLARITY_INVERSION", nullptr, DUMB, 1909, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_DISABLE_PH_LOW_LATENCY_MODE", nullptr, DUMB, 1230, 218, CH, -1, 0, 0, {}, NO_DEFAULT},
    {"VH_TX_ENABLE_BIT_REVERSAL", nullptr, DUMB, 1910, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_ENABLE_SYMBOL_SWAP", nullptr, DUMB, 1224, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_WRAPBACK_SELECT", nullptr, DUMB, 1857, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_DISPARITY_MODE", nullptr, MAPPED, 1223, 218, CH, -1, 3, 2, codes(kTxDisparityMode), NO_DEFAULT},
    {"VH_TX_FORCE_ECHAR", nullptr, DUMB, 1908, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_FORCE_KCHAR", nullptr, DUMB, 1907, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_ENABLE_IDLE_SELECTION", nullptr, DUMB, 1228, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_USE_CHANNEL", nullptr, DUMB, 1213, 218, CH, -1, 0, 0, {}, 0},
    {"VH_PCS_TX_IQP_BYPASS", nullptr, DUMB, 2425, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_TX_BITSLIP_ENABLE", nullptr, DUMB, 2430, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_TX_DATAPATH_LOW_LATENCY_MODE", nullptr, DUMB, 2431, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_TX_PIPE_VOLTAGE_SWING_CONTROL", nullptr, DUMB, 2432, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_USE_PH_FIFO_RD_DISABLE", nullptr, DUMB, 1226, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_USE_PH_FIFO_RESET", nullptr, DUMB, 1225, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_PH_FIFO_REG_MODE", nullptr, DUMB, 2435, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_SELF_TEST_MODE", nullptr, ENCODED, 1206, 218, CH, -1, 7, 0, {}, NO_DEFAULT},
    {"VH_TX_RCID_LEN", nullptr, ENCODED, 2443, 218, CH, -1, 8, 0, {}, NO_DEFAULT},
    {"TX_RCID_PATTERN", nullptr, DUMB, 2445, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_RSELF_SW_EN", nullptr, DUMB, 2446, 218, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_ELEC_IDLE_DELAY_MOLTA", nullptr, MAPPED, 2448, 218, CH, -1, 11, 3, codes(kTxElecIdleDelay), NO_DEFAULT},
    {"VH_TX_RXAUI_ZORT_EN", nullptr, DUMB, 2450, 68, QD, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_BIST_CXPAT_CHANNEL_SETTING", nullptr, ENCODED, 1261, 218, CH, -1, 2, 0, {}, NO_DEFAULT},
    {"VH_RX_RD_CLK_MUX_SELECT", nullptr, MAPPED, 1219, 217, CH, -1, 6, 1, codes(kRxRdClkMuxSelect), NO_DEFAULT},
    {"VH_RX_RECOVERED_CLK_MUX_SELECT", nullptr, MAPPED, 1222, 217, CH, -1, 6, 2, codes(kRxRecoveredClkMuxSelect), NO_DEFAULT},
    {"VH_RX_CLK1_MUX_SELECT", nullptr, MAPPED, 1220, 217, CH, -1, 6, 2, codes(kRxClk1MuxSelect), NO_DEFAULT},
    {"VH_RX_CLK2_MUX_SELECT", nullptr, MAPPED, 1221, 217, CH, -1, 6, 2, codes(kRxClk2MuxSelect), NO_DEFAULT},
    {"VH_RX_USE_DIGITAL_RESET", nullptr, DUMB, 1203, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RESET_CLOCK_OUTPUT_DURING_DIGITAL_RESET", nullptr, DUMB, 1899, 217, CH, -1, 0, 0, {}, NO_DEFAULT},
    {"VH_RX_ENABLE_DEEP_ALIGN", nullptr, DUMB, 1864, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_FORCE_SIGNAL_DETECT_DIG", nullptr, DUMB, 1205, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_BIT_SLIP_ENABLE", nullptr, DUMB, 1868, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_USE_DOUBLE_DATA_MODE", nullptr, DUMB, 1862, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_USE_PARALLEL_LOOPBACK", nullptr, DUMB, 1877, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_CHANNEL_BONDING", nullptr, MAPPED, 1083, 217, CH, -1, 8, 1, codes(kChannelBonding), NO_DEFAULT},
    {"VH_CMU_BONDED_QUAD_MODE (RX)", nullptr, MAPPED, 1081, 217, CH, -1, 3, 1, codes(kBondedQuadMode), NO_DEFAULT},
    {"VH_8B10B_MODE", nullptr, MAPPED, 1912, 217, CH, -1, 3, 2, codes(k8b10bMode), NO_DEFAULT},
    {"VH_RX_DEC_8B_10B_COMPATIBILITY_MODE", nullptr, DUMB, 1204, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_ALIGN_PATTERN ", "", ENCODED, 1248, 217, CH, TWICE, 20, 0, {}, NO_DEFAULT},
    {"VH_RX_ALIGN_PATTERN_LENGTH", nullptr, MAPPED, 1244, 217, CH, -1, 41, 3, codes(kRxAlignPatternLength), NO_DEFAULT},
    {"VH_RX_ALLOW_ALIGN_POLARITY_INVERSION", nullptr, DUMB, 1873, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_ALLOW_PIPE_POLARITY_INVERSION", nullptr, DUMB, 1898, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_ENABLE_PH_LOW_LATENCY_MODE", nullptr, DUMB, 1231, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_BYTE_ORDER_PLD_CTRL_ENABLE", nullptr, DUMB, 1881, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_BYTE_ORDER_MODE_MOLTA", nullptr, MAPPED, 1882, 217, CH, -1, 11, 2, codes(kRxByteOrderMode), NO_DEFAULT},
    {"VH_RX_USE_ALIGNMENT_STATE_MACHINE", nullptr, DUMB, 1869, 217, CH, -1, 0, 0, {}, NO_DEFAULT},
    {"VH_RX_ENABLE_BIT_REVERSAL", nullptr, DUMB, 1874, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_ENABLE_DEEP_ALIGN_BYTE_SWAP", nullptr, DUMB, 1872, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_ENABLE_TRUE_COMPLEMENT_MATCH_IN_WORD_ALIGN", nullptr, DUMB, 1867, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_USE_RISING_EDGE_TRIGGERED_PATTERN_ALIGN", nullptr, DUMB, 1865, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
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
    {"VH_RX_BYTE_ORDER_PATTERN", nullptr, ENCODED, 1252, 217, CH, -1, 20, 0, {}, NO_DEFAULT},
    {"VH_RX_DETECT_BYPASS", nullptr, DUMB, 1207, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_USE_DESKEW_FIFO", nullptr, DUMB, 1080, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_USE_RM_FIFO_RESET", nullptr, DUMB, 1235, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_USE_CHANNEL", nullptr, DUMB, 1210, 219, CH, -1, 0, 0, {}, 0},
    {"VH_RX_DISABLE_AUTO_IDLE_INSERTION", nullptr, DUMB, 1883, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_BYPASS_PHFIFO", nullptr, DUMB, 1218, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_AUTO_SPD_PHYSTATUS_NOTIFY_COUNT", nullptr, ENCODED, 2412, 217, CH, -1, 5, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_PIPE_AUTO_SPEED_NEGO_ENABLE", nullptr, DUMB, 2413, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_BYTE_ORDER_DOUBLE_DATA_MODE_MASK_ENABLE", nullptr, DUMB, 2414, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_BYTE_ORDER_BACK_COMPAT_ENABLE", nullptr, DUMB, 2415, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_ELEC_IDLE_NUM_COM_DETECT", nullptr, ENCODED, 2416, 217, CH, -1, 2, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_ELEC_IDLE_INFER_ENABLE", nullptr, DUMB, 2417, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_PIPE_FREQ_SCALE_MODE", nullptr, MAPPED, 2418, 217, CH, -1, 2, 1, codes(kRxPipeFreqScaleMode), NO_DEFAULT},
    {"VH_PCS_RX_CDRCTRL_BYPASS_PPM_DETECTOR_CYCLE", nullptr, ENCODED, 2419, 217, CH, -1, 10, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_HIP_ENABLE", nullptr, DUMB, 2420, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_RXSTATUS_ERROR_REPORT_MODE", nullptr, DUMB, 2421, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_BYTE_ORDER_INVALID_CODE_OR_RUN_DISP_ERROR", nullptr, DUMB, 2422, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_ELEC_IDLE_K_DETECT", nullptr, DUMB, 2423, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_CDRCTRL_MASK_CYCLE", nullptr, ENCODED, 2424, 217, CH, -1, 10, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_IQP_BYPASS", nullptr, DUMB, 2426, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_PMA_DONE_COUNT", nullptr, ENCODED, 2427, 217, CH, -1, 18, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_DATAPATH_LOW_LATENCY_MODE", nullptr, DUMB, 2428, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"RX_CDRCTRL_RXVALID_MASK", nullptr, DUMB, 2429, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_CDRCTRL_MIN_LOCK_TO_REF_CYCLE", nullptr, ENCODED, 2433, 217, CH, -1, 8, 0, {}, NO_DEFAULT},
    {"VH_RX_USE_PH_FIFO_RD_ENABLE", nullptr, DUMB, 1233, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_USE_PH_FIFO_RESET", nullptr, DUMB, 1232, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_PHYSTATUS_RESET_TOGGLE", nullptr, DUMB, 1915, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_AUTO_SPD_DEASSERT_PH_FIFO_RST_COUNT", nullptr, ENCODED, 2434, 217, CH, -1, 4, 0, {}, NO_DEFAULT},
    {"VH_PCS_PH_FIFO_REG_MODE", nullptr, DUMB, 2435, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_RPHYSTATUS_DELAY", nullptr, ENCODED, 2436, 217, CH, -1, 3, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_PHFIFO_WAIT_CNT", nullptr, ENCODED, 2437, 217, CH, -1, 6, 0, {}, NO_DEFAULT},
    {"VH_PCS_RX_RBYTORD_2SYM_EN", nullptr, MAPPED, 2439, 217, CH, -1, 7, 1, codes(kRxByteOrder2SymEn), NO_DEFAULT},
    {"VH_RX_PRBS_ALL_ONE_DETECT", nullptr, DUMB, 1212, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_SELF_TEST_MODE", nullptr, ENCODED, 1211, 217, CH, -1, 9, 0, {}, 12},
    {"VH_RX_RCDR_CTRL_EN", nullptr, DUMB, 2440, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RCID_EN", nullptr, DUMB, 2441, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RCID_LEN", nullptr, ENCODED, 2442, 217, CH, -1, 8, 0, {}, NO_DEFAULT},
    {"RX_RCID_PATTERN", nullptr, DUMB, 2444, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RSELF_SW_EN", nullptr, DUMB, 2447, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RXAUI_ZORT_EN", nullptr, DUMB, 2449, 68, QD, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_BIST_CXPAT_CHANNEL_SETTING", nullptr, ENCODED, 1261, 217, CH, -1, 2, 0, {}, NO_DEFAULT},
    {"VH_RX_TEST_BUS_SEL", nullptr, ENCODED, 1241, 217, CH, -1, 4, 0, {}, NO_DEFAULT},
    {"VH_RX_RIEI_EIOS_PRIORITY_DIS", nullptr, DUMB, 2451, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RGEN1_SIGDET_ENA", nullptr, DUMB, 2452, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RERR_FLAGS_SEL", nullptr, DUMB, 2453, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_CMU_USE_QUAD_RESET", nullptr, DUMB, 1074, 68, QD, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PROTOCOL_HINT", nullptr, MAPPED, 2411, 217, CH, -1, 26, 3, codes(kProtocolHintRx), NO_DEFAULT},
    {"VH_PROTOCOL_HINT", nullptr, MAPPED, 2411, 218, CH, -1, 26, 2, codes(kProtocolHintTx), NO_DEFAULT},
    {"VH_CMU_OFFSET_ALL_ERRORS_ALIGN", nullptr, DUMB, 1078, 68, QD, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_QUAD_ENABLE ", " BLOCK_VH_CMU", DUMB, 1073, 68, QD, TWICE, 0, 0, {}, 0},
    {"VH_USE_DESKEW_FIFO", nullptr, DUMB, 1080, 68, QD, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_BONDED_MASTER_UP,0", nullptr, DUMB, 2438, 68, QD, 0, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_BONDED_MASTER_UP,1", nullptr, DUMB, 2438, 68, QD, 1, 1, 0, {}, NO_DEFAULT},
    {"VH_CMU_DEV_ADDR", nullptr, ENCODED, 1088, 68, QG, -1, 5, 0, {}, NO_DEFAULT},
    {"VH_CMU_PORT_ADDR", nullptr, ENCODED, 1089, 68, QG, -1, 5, 0, {}, NO_DEFAULT},
    {"VH_CMU_CENTRAL_TEST_BUS_SELECT", nullptr, ENCODED, 1085, 68, QD, -1, 4, 0, {}, NO_DEFAULT},
    {"VH_CMU_CORECLK_OUT_GATED_BY_QUAD_RESET", nullptr, DUMB, 1077, 239, QD, -1, 0, 0, {}, NO_DEFAULT},
    {"VH_CMU_SELECT_REFCLK_DIG", nullptr, DUMB, 1076, 239, QD, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_CMU_USE_CORECLK_OUT_POST_DIVIDER", nullptr, DUMB, 1079, 239, QD, -1, 1, 0, {}, NO_DEFAULT},
};
// clang-format on
static_assert(sizeof(kRows) / sizeof(kRows[0]) == 147, "one row per PCS group pair (two that run twice)");

// Pins a run by the names of its first and last rows, at compile time. The count is tested first,
// since an empty run would otherwise index the row before the first. Rows in the middle are not
// compared, so reordering them passes.
constexpr bool run_between(const ROWS& run, const char* first, const char* last) {
  return run.count != 0 && same_text(run.rows[0].text, first) && same_text(run.rows[run.count - 1].text, last);
}
// Rows 0 to 32. Row 33 counts per quad instead of per channel and lies outside this run, which the
// next assertion fixes by position.
static_assert(run_between(kTxRows, "VH_TX_USE_DOUBLE_DATA_MODE", "VH_TX_ELEC_IDLE_DELAY_MOLTA"), "transmit run");
static_assert(same_text(kRows[33].text, "VH_TX_RXAUI_ZORT_EN"), "transmit run");
// The name occurs twice in the table, once for block 218 and once for block 217, so the name test
// alone could not tell the transmit row from the receive one.
static_assert(run_between(kTxBistRow, "VH_BIST_CXPAT_CHANNEL_SETTING", "VH_BIST_CXPAT_CHANNEL_SETTING") &&
                  kTxBistRow.rows[0].block == 218,
              "transmit run");
// Rows 35 to 90, ending just before the row that the next assertion holds at 91.
static_assert(run_between(kRxRowsToRmFifoReset, "VH_RX_RD_CLK_MUX_SELECT", "VH_RX_USE_RM_FIFO_RESET"), "receive run");
// This row sits between two receive runs. Its block is 219 where its neighbours have 217, and it
// carries a default of 0.
static_assert(same_text(kRows[91].text, "VH_RX_USE_CHANNEL"), "receive run");
// Rows 92 to 126, up to the quad-counted row that the next assertion holds at 127.
static_assert(run_between(kRxRowsToSelfSwitch, "VH_RX_DISABLE_AUTO_IDLE_INSERTION", "VH_RX_RSELF_SW_EN"),
              "receive run");
static_assert(same_text(kRows[127].text, "VH_RX_RXAUI_ZORT_EN"), "receive run");
// Rows 128 to 132, beginning with the receive twin of the pattern row checked above.
static_assert(run_between(kRxRowsToErrFlags, "VH_BIST_CXPAT_CHANNEL_SETTING", "VH_RX_RERR_FLAGS_SEL"), "receive run");
static_assert(same_text(kRows[133].text, "VH_CMU_USE_QUAD_RESET"), "receive run");
// Two adjacent rows bear this name and differ in block, bit count and code run. The block test
// makes sure the run holds the receive one, whose codes need three bits.
static_assert(run_between(kRxProtocolHintRow, "VH_PROTOCOL_HINT", "VH_PROTOCOL_HINT") &&
                  kRxProtocolHintRow.rows[0].block == 217,
              "receive run");

}  // namespace fabgen3_hssi_pcs::quad_rows

namespace {

// Builds the pair for one row. The index comes in separately because a TWICE row is built with 0
// and 1 instead of its own index value. The meaning of `row.arg` depends on the kind: a flag for
// DUMB, a width for ENCODED, a number of settings for MAPPED.
void build_row(const FABGEN3_HSSI_PAIRS& pairs, ASMDB_DIE* die, const ROW& row, int index, unsigned global_count,
               unsigned local_count) {
  switch (row.kind) {
    case DUMB:
      pairs.build_dumb(die, T(row.type), global_count, local_count, row.arg != 0, index, B(row.block));
      break;
    case ENCODED:
      pairs.build_typical_encoded_mux(die, T(row.type), global_count, local_count, index, B(row.block), row.arg);
      break;
    case MAPPED: {
      // One entry per setting, -2 for a setting no run names.
      FABGEN3_HSSI_PAIRS::CODE_MAP map;
      // Fills the whole range first so that the runs below can simply overwrite it. Done the other
      // way round, this loop would erase the codes.
      for (unsigned s = 0; s < row.arg; ++s) map[s] = FABGEN3_HSSI_PAIRS::NO_CODE;
      // Expands the runs: {4, 6, 1} with seven settings writes 1 to entries 4, 5 and 6. If runs
      // overlap, the later one wins. The `s < row.arg` bound keeps a run that reaches past the
      // row's settings from adding entries for settings the group does not have.
      for (std::size_t r = 0; r < row.codes.count; ++r)
        for (unsigned s = row.codes.runs[r].first; s <= row.codes.runs[r].last && s < row.arg; ++s)
          map[s] = row.codes.runs[r].code;
      // MAPPED is the one kind that needs both numbers: `arg` settings encoded in `bits` bits. The
      // map is local to this case, so the builder may read it during the call but must not hold on
      // to it.
      pairs.build_typical_mapped(die, T(row.type), global_count, local_count, index, B(row.block), row.arg, row.bits,
                                 map);
      break;
    }
  }
  // Has to follow the build, because the default is set by looking both members up again under the
  // same key. Before the build there would be nothing to find. A default of 0 is a real value,
  // which is why the test is against NO_DEFAULT.
  if (row.default_value != NO_DEFAULT)
    pairs.set_default_for_pair(die, T(row.type), index, B(row.block), static_cast<unsigned>(row.default_value));
}

}  // namespace

// Walks the rows in table order, so the groups are added to the die in that order. With 24
// channels and 6 quads, a CH row gets 24 global and 4 local instances, a QD row 6 and 1, and other
// rows 6 and 0. The division drops a remainder, so channels that do not fill a quad count globally
// but not in the twins.
void FABGEN3_HSSI_PCS_TABLE::build_groups(const DATA& data, const FABGEN3_HSSI_PAIRS& pairs, ASMDB_DIE* die,
                                          unsigned channels, unsigned quads) {
  // Without quads there are no channels per quad (and no channel twins).
  const unsigned channels_per_quad = quads != 0 ? channels / quads : 0;
  for (std::size_t r = 0; r < data.num_rows; ++r) {
    const ROW& row = data.rows[r];
    const unsigned global_count = row.counts == CH ? channels : quads;
    // A local count of 0 means the row has no quad-local twin. This is the case for QG rows such
    // as VH_CMU_DEV_ADDR, whose bits can therefore be found in global mode alone.
    const unsigned local_count = row.counts == CH ? channels_per_quad : row.counts == QD ? 1 : 0;
    // TWICE is a marker, not an index: such a row stands for two pairs that differ in their index.
    // Passing the marker on as an index would create a key that no fragment asks for.
    if (row.index != TWICE) {
      // Written before the build, so the name of a row is out before anything its build may
      // report.
      CERR << row.text << "\n";
      build_row(pairs, die, row, row.index, global_count, local_count);
      continue;
    }
    for (int i = 0; i < 2; ++i) {
      // Prints lines such as "VH_QUAD_ENABLE 0 BLOCK_VH_CMU", the space before the number being
      // part of the row's text. A TWICE row must have a suffix, if need be an empty one as
      // VH_RX_ALIGN_PATTERN does, since a null pointer may not be streamed.
      CERR << row.text << i << row.suffix << "\n";
      build_row(pairs, die, row, i, global_count, local_count);
    }
  }
}

namespace {

// The counterpart of build_row for callers that bring their own builder. It passes a single count,
// with no local twin, and leaves to the builder where the group goes. A change in how a row's kind
// or runs are read has to be made in both functions.
void build_quad_row(const ROW& row, int index, unsigned count, FABGEN3_HSSI_PCS_TABLE::QUAD_BUILDER& builder) {
  switch (row.kind) {
    case DUMB:
      builder.dumb(T(row.type), count, row.arg != 0, index, B(row.block));
      break;
    case ENCODED:
      builder.encoded(T(row.type), count, index, B(row.block), row.arg);
      break;
    case MAPPED: {
      // Filled just before the group and gone with the row; a setting no run names has no code.
      std::map<unsigned, int> map;
      // As in build_row, the fill must come before the runs, which overwrite it.
      for (unsigned s = 0; s < row.arg; ++s) map[s] = FABGEN3_HSSI_PAIRS::NO_CODE;
      // Later runs win over earlier ones, and entries stop at the row's number of settings even if
      // a run goes further.
      for (std::size_t r = 0; r < row.codes.count; ++r)
        for (unsigned s = row.codes.runs[r].first; s <= row.codes.runs[r].last && s < row.arg; ++s)
          map[s] = row.codes.runs[r].code;
      builder.mapped(T(row.type), count, index, B(row.block), row.arg, row.bits, map);
      break;
    }
  }
  // Set after the group has been handed to the builder, under the same type, index and block, so
  // the builder can find what it has just made.
  if (row.default_value != NO_DEFAULT)
    builder.set_default(T(row.type), index, B(row.block), static_cast<unsigned>(row.default_value));
}

}  // namespace

// Walks one run of rows; a family that leaves rows out or adds its own calls this several times,
// and the order of the calls is then the build order. The tables are not tied to the counts of one
// family, as these come in with `counts`.
void FABGEN3_HSSI_PCS_TABLE::build_quad_groups(const ROW* rows, std::size_t num_rows, const QUAD_COUNTS& counts,
                                               QUAD_BUILDER& builder) {
  for (std::size_t r = 0; r < num_rows; ++r) {
    const ROW& row = rows[r];
    // CM and QU are the two values with counts of their own. Any other value, QD and QG included,
    // is counted by channel here, unlike in build_groups, so rows meant for this function must be
    // marked accordingly.
    const unsigned count = row.counts == CM ? counts.cmus : row.counts == QU ? counts.quad_units : counts.channels;
    // Two markers give two groups with indices 0 and 1. TWICE prints a numbered line for both and
    // needs a suffix that is not null.
    if (row.index == TWICE) {
      for (unsigned i = 0; i <= 1; ++i) {
        CERR << row.text << i << row.suffix << "\n";
        build_quad_row(row, static_cast<int>(i), count, builder);
      }
      continue;
    }
    CERR << row.text << "\n";
    // TWICE_ONE_LINE differs from TWICE in its output alone: the name has been printed once,
    // without number or suffix, and both groups are built after it.
    if (row.index != TWICE_ONE_LINE) {
      build_quad_row(row, row.index, count, builder);
      continue;
    }
    for (unsigned i = 0; i <= 1; ++i) build_quad_row(row, static_cast<int>(i), count, builder);
  }
}

// ================================================================ bit names

// SORVIK's and MOLTA's names, whose runs other families share (declared in the header).
namespace fabgen3_hssi_pcs::quad_names {

// In table order, the first fragment found in the name deciding. The 1-bit groups answered
// with the name's index check it against their one bit: a larger index would be another
// setting's bit.
// clang-format off
constexpr FRAGMENT kTx[37] = {
    {"RTXFIFO_LOWLATENCY_EN", ANSWER, NO, D(1230, 218), CFF, NONE, 0},
    {"RTXWRCLKSEL", ANSWER, LT(1), S(1216, 218), CFF, NONE, 0},
    {"RPHFIFOURSTTX", ANSWER, NO, D(1225, 218), CFF, NONE, 0},
    {"RGE_XAUI_TX", ANSWER, NO, D(1228, 218), CFF, NONE, 0},
    {"RIB_FORCE_DISP", ANSWER, NO, S(1223, 218), 1, NONE, 0},
    {"RFORCE_DISP", ANSWER, NO, S(1223, 218), 0, NONE, 0},
    {"RTXRDCLKSEL", ANSWER, LT(1), S(1217, 218), CFF, NONE, 0},
    {"RFORCE_KCHAR", ANSWER, NO, D(1907, 218), CFF, NONE, 0},
    {"RFORCE_ECHAR", ANSWER, NO, D(1908, 218), CFF, NONE, 0},
    {"RPHFIFOPLDENTX", ANSWER, NO, D(1226, 218), CFF, NONE, 0},
    {"RFREERUN_TX", ANSWER, NO, D(1911, 218), CFF, NONE, 0},
    {"RREV_LOOPBK", ANSWER, NO, D(1215, 218), CFF, NONE, 0},
    {"RDWIDTH_TX", ANSWER, NO, D(1905, 218), CFF, NONE, 0},
    {"RTXFIFO_DIS", MISSING, NO, D(1214, 218), CFF, NONE, 0},
    {"RTXURSTPCS", ANSWER, NO, D(1229, 218), CFF, NONE, 0},
    {"RPRBS_SEL", BOTH, LT(3), S(1211, 217), 4, S(1206, 218), 2},
    {"RENPOLINV_TX", ANSWER, NO, D(1909, 218), CFF, NONE, 0},
    {"RBIST_SEL", BOTH, LT(2), S(1211, 217), 7, S(1206, 218), 5},
    {"RPRBSEN_TX", ANSWER, NO, S(1206, 218), 0, NONE, 0},
    {"RENSYMSWAP_TX", ANSWER, NO, D(1224, 218), CFF, NONE, 0},
    {"RCXPAT_CHNL_EN", BOTH, LT(2), S(1261, 217), 0, S(1261, 218), 0},
    {"RENDEC_TX", ANSWER, NO, S(1912, 218), 0, NONE, 0},
    {"RCASCADED_8B10B_EN_TX", ANSWER, NO, S(1912, 218), 1, NONE, 0},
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
    {"RSELF_SW_EN_TX", ANSWER, NO, D(2446, 218), CFF, NONE, 0},
    {"RPIPELINE_BYPASS_TX", ANSWER, NO, D(2425, 218), CFF, NONE, 0},
    {"RPHFIFO_REGMODE_TX", ANSWER, NO, D(2435, 218), CFF, NONE, 0},
};

// Order matters, since a fragment matches anywhere in a name: RCOMP_PAT_PORN has to stay above
// RCOMP_PAT, which is contained in it, or its bit would land in the alignment pattern. CONSUME
// rows take a name so that the search ends without a group. Some rows lead out of block 217:
// RRXPCSCLKPWDN goes to 219 and RPCS_WRAPBACK_EN to 218.
constexpr FRAGMENT kRx[103] = {
    {"RRX_RD_CLK_SEL", ANSWER, LT(1), S(1219, 217), CFF, NONE, 0},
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
    {"RCOMP_PAT_PORN", ANSWER, NO, D(1867, 217), CFF, NONE, 0},
    {"RCOMP_PAT", SPLIT, LT(40), S(1248, 217, 0), CFF, S(1248, 217, 1), CFF},
    {"RCOMP_SIZE", ANSWER, LT(3), S(1244, 217), CFF, NONE, 0},
    {"RDIS_RX_DISP", ANSWER, NO, D(1866, 217), CFF, NONE, 0},
    {"RESYNC_BADCG_EN", CONSUME, LT(2), NONE, 0, NONE, 0},
    {"RENCDT_RISING", ANSWER, NO, D(1865, 217), CFF, NONE, 0},
    {"RKCHAR", ANSWER, NO, D(1871, 217), CFF, NONE, 0},
    {"RENUMBER", ANSWER, LT(6), S(1245, 217), CFF, NONE, 0},
    {"ROSNUMBER", ANSWER, LT(2), S(1243, 217), CFF, NONE, 0},
    {"RWA_6G_EN", ANSWER, NO, D(1864, 217), CFF, NONE, 0},
    {"RSYNC_SM_DIS", ANSWER, NO, D(1869, 217), CFF, NONE, 0},
    {"RIB_INV_CD", ANSWER, LT(2), S(1247, 217), CFF, NONE, 0},
    {"RBYSYNC_POLINV_EN", ANSWER, NO, D(1873, 217), CFF, NONE, 0},
    {"RBITLOC_REV_EN", ANSWER, NO, D(1874, 217), CFF, NONE, 0},
    {"ROSBASED", ANSWER, NO, D(1870, 217), CFF, NONE, 0},
    {"RKNUMBER", ANSWER, LT(8), S(1242, 217), CFF, NONE, 0},
    {"RGNUMBER", ANSWER, LT(8), S(1246, 217), CFF, NONE, 0},
    {"RRLV_EN", ANSWER, NO, D(1884, 217), CFF, NONE, 0},
    {"RRUNDISP", ANSWER, LT(6), S(1240, 217), CFF, NONE, 0},
    {"R8B10B_DEC_IBM_EN", BELOW, LT(2), D(1204, 217), CFF, NONE, 1},
    {"RLP20BEN", ANSWER, NO, D(1877, 217), CFF, NONE, 0},
    {"RBYTE_REV_EN", ANSWER, NO, D(1872, 217), CFF, NONE, 0},
    {"RFORCE_SIG_DET_PCS", ANSWER, NO, D(1205, 217), CFF, NONE, 0},
    {"RENDEC_RX", ANSWER, NO, S(1912, 217), 0, NONE, 0},
    {"RCASCADED_8B10B_EN_RX", ANSWER, NO, S(1912, 217), 1, NONE, 0},
    {"RENPOLINV_RX", ANSWER, NO, D(1898, 217), CFF, NONE, 0},
    {"RAUTOBTALG_DIS", ANSWER, NO, D(1868, 217), CFF, NONE, 0},
    {"RCLKCMPSQ1P", ANSWER, LT(20), S(1249, 217), CFF, NONE, 0},
    {"RCLKCMPINSERTPAD", ANSWER, NO, D(1238, 217), CFF, NONE, 0},
    {"RTRUEBAC2BAC", ANSWER, NO, D(1876, 217), CFF, NONE, 0},
    {"RMATCHEN", ANSWER, NO, D(1201, 217), CFF, NONE, 0},
    {"RGENERICFIFO", CONSUME, NO, NONE, 0, NONE, 0},
    {"RCLKCMPSQMD", ANSWER, NO, D(1237, 217), CFF, NONE, 0},
    {"RSKPSETBASED", ANSWER, NO, D(1875, 217), CFF, NONE, 0},
    {"RCLKCMPSQ1N", ANSWER, LT(20), S(1250, 217), CFF, NONE, 0},
    {"RDEL_THRESHOLD", ANSWER, LT(5), S(1253, 217), CFF, NONE, 0},
    {"RINS_THRESHOLD", ANSWER, LT(5), S(1256, 217), CFF, NONE, 0},
    {"RFULL_THRESHOLD", ANSWER, LT(5), S(1255, 217), CFF, NONE, 0},
    {"RCLKCMP_PIPE_EN", ANSWER, NO, S(2411, 217), 2, NONE, 0},
    {"RSTART_THRESHOLD", ANSWER, LT(3), S(1257, 217), CFF, NONE, 0},
    {"RPMA_DONE_GEN_ENA", CONSUME, NO, NONE, 0, NONE, 0},
    {"RHIP_ENA", ANSWER, NO, D(2420, 217), CFF, NONE, 0},
    {"REMPTY_THRESHOLD", ANSWER, LT(3), S(1254, 217), CFF, NONE, 0},
    {"RPMA_DONE_COUNT", ANSWER, LT(18), S(2427, 217), CFF, NONE, 0},
    {"RAUTO_SPEED_ENA", ANSWER, NO, D(2413, 217), CFF, NONE, 0},
    {"RFREQ_SEL", ANSWER, LT(1), S(2418, 217), CFF, NONE, 0},
    {"RBYTORDPLDEN", ANSWER, NO, D(1881, 217), CFF, NONE, 0},
    {"RCMPFIFOURST", ANSWER, NO, D(1235, 217), CFF, NONE, 0},
    {"RTEST_BUS_SEL", ANSWER, LT(4), S(1241, 217), CFF, NONE, 0},
    {"RBYTEORDEN", ANSWER, LT(2), S(1882, 217), CFF, NONE, 0},
    {"RBYTORD_2SYM_EN", ANSWER, LT(1), S(2439, 217), CFF, NONE, 0},
    {"RPHFIFOURSTRX", ANSWER, NO, D(1232, 217), CFF, NONE, 0},
    {"RRXFIFO_DIS", MISSING, NO, D(1218, 217), CFF, NONE, 0},
    {"RRXFIFO_LOWLATENCY_EN", ANSWER, NO, D(1231, 217), CFF, NONE, 0},
    {"RAUTOINSDIS", ANSWER, NO, D(1883, 217), CFF, NONE, 0},
    {"RINVALID_CODE_ERR_ONLY", ANSWER, NO, D(2422, 217), CFF, NONE, 0},
    {"RDWIDTH_RX", ANSWER, NO, D(1862, 217), CFF, NONE, 0},
    {"RPHFIFOPLDENRX", ANSWER, NO, D(1233, 217), CFF, NONE, 0},
    {"RBYTORDPAT", ANSWER, LT(20), S(1252, 217), CFF, NONE, 0},
    {"RBYTORDPAD", ANSWER, LT(10), S(1251, 217), CFF, NONE, 0},
    {"REIDLE_COM_DETECT", ANSWER, LT(2), S(2416, 217), CFF, NONE, 0},
    {"RPHYSTATUS_DELAY", ANSWER, LT(3), S(2436, 217), CFF, NONE, 0},
    {"RLOAD_SHREG_DEL", CONSUME, LT(5), NONE, 0, NONE, 0},
    {"REIDLEINFERENABLE", ANSWER, NO, D(2417, 217), CFF, NONE, 0},
    {"RRX_PIPE_ENABLE", ANSWER, NO, S(2411, 217), 1, NONE, 0},
    {"RRX_DETECT_BYPASS", ANSWER, NO, D(1207, 217), CFF, NONE, 0},
    {"RK285DETECT", ANSWER, NO, D(2423, 217), CFF, NONE, 0},
    {"RIND_ERROR_REPORTING", ANSWER, NO, D(2421, 217), CFF, NONE, 0},
    {"RPHYSTATUS_RST_TOGGLE", ANSWER, NO, D(1915, 217), CFF, NONE, 0},
    {"RBYTORD_ZORT", ANSWER, NO, D(2415, 217), CFF, NONE, 0},
    {"RRXPCSCLKPWDN", ANSWER, NO, D(1210, 219), CFF, NONE, 0},
    {"RBYTORD_6G_MASK_EN", ANSWER, NO, D(2414, 217), CFF, NONE, 0},
    {"RCDR_CTRL_EN", ANSWER, NO, D(2440, 217), CFF, NONE, 0},
    {"RWAIT_COUNT", ANSWER, LT(8), S(2433, 217), CFF, NONE, 0},
    {"RFTS_COUNT", ANSWER, LT(10), S(2419, 217), CFF, NONE, 0},
    {"RCID_LEN_RX", ANSWER, LT(8), S(2442, 217), CFF, NONE, 0},
    {"RCID_PATTERN_RX", ANSWER, NO, D(2444, 217), CFF, NONE, 0},
    {"RPPM_MEAS_DELAY", CONSUME, NO, NONE, 0, NONE, 0},
    {"RAUTO_DEASSERT_PC_RST_CNT", ANSWER, LT(4), S(2434, 217), CFF, NONE, 0},
    {"RPIPELINE_BYPASS_RX", ANSWER, NO, D(2426, 217), CFF, NONE, 0},
    {"RAUTO_PC_EN_CNT", ANSWER, LT(5), S(2412, 217), CFF, NONE, 0},
    {"RSELF_SW_EN_RX", ANSWER, NO, D(2447, 217), CFF, NONE, 0},
    {"RPHFIFO_REGMODE_RX", ANSWER, NO, D(2435, 217), CFF, NONE, 0},
    {"RCID_EN", ANSWER, NO, D(2441, 217), CFF, NONE, 0},
    {"RRXVALID_MASK", ANSWER, NO, D(2429, 217), CFF, NONE, 0},
    {"RMASK_COUNT", ANSWER, LT(10), S(2424, 217), CFF, NONE, 0},
    {"RGEN1_SIGDET_ENA", ANSWER, NO, D(2452, 217), CFF, NONE, 0},
    {"RIEI_EIOS_PRIORITY_DIS", ANSWER, NO, D(2451, 217), CFF, NONE, 0},
    {"RWAIT_FOR_PHFIFO_CNT", ANSWER, LE(5), S(2437, 217), CFF, NONE, 0},
    {"RERR_FLAGS_SEL", ANSWER, NO, D(2453, 217), CFF, NONE, 0},
    {"RPCS_WRAPBACK_EN", ANSWER, NO, D(1857, 218), CFF, NONE, 0},
};

// One quad-central bit can stand for several channels, so the SPREAD rows write it to the
// instances of channel blocks 217 and 218, while ANSWER rows name a group of the quad itself.
// RDESKEWEN does both: it spreads over the channels and then answers the quad's own group.
// RPOWERDOWN and RRESET share type 1073 and differ in index, 0 and 1, matching the two groups
// built from the VH_QUAD_ENABLE row.
constexpr FRAGMENT kCmu[27] = {
    {"RPOWERDOWN", ANSWER, NO, D(1073, 68, 0), CFF, NONE, 0},
    {"RS_LPBK_ALL", CONSUME, NO, NONE, 0, NONE, 0},
    {"RENDEC_DATA_SEL_RX", SPREAD_QUAD, NO, S(2411, 217), 0, NONE, 0},
    {"RTEST_BUS_CENTRL_SEL", ANSWER, LT(4), S(1085, 68), CFF, NONE, 0},
    {"RRESET", ANSWER, NO, D(1073, 68, 1), CFF, NONE, 0},
    {"RENDEC_DATA_SEL_TX", SPREAD_QUAD, NO, S(2411, 218), 0, NONE, 0},
    {"RPHFIFO_MASTER_SEL_TX", CONSUME, NO, NONE, 0, NONE, 0},
    {"RDESKEWEN", SPREAD_QUAD, NO, D(1080, 217), CFF, D(1080, 68), CFF},
    {"RX16_X12_SEL_TX", CONSUME, NO, NONE, 0, NONE, 0},
    {"RPHFIFO_MASTER_SEL_RX", CONSUME, NO, NONE, 0, NONE, 0},
    {"RPLLURST", ANSWER, NO, D(1074, 68), CFF, NONE, 0},
    {"RINDV_TX", SPREAD_FOUR, NO, S(1083, 218), 0, NONE, 0},
    {"RMASTER_TX", SPREAD_FOUR, NO, S(1081, 218), 0, NONE, 0},
    {"RMASTER_UP_TX", ANSWER, NO, D(2438, 68, 1), CFF, NONE, 0},
    {"RINDV_RX", SPREAD_FOUR, NO, S(1083, 217), 0, NONE, 0},
    {"RMASTER_RX", SPREAD_FOUR, NO, S(1081, 217), 0, NONE, 0},
    {"RMASTER_UP_RX", ANSWER, NO, D(2438, 68, 0), CFF, NONE, 0},
    {"RX16_X12_SEL_RX", CONSUME, NO, NONE, 0, NONE, 0},
    {"RNENBPIN", CONSUME, NO, NONE, 0, NONE, 0},
    {"RDSKCHRP", SPREAD_FOUR, LT(10), S(1086, 217), CFF, NONE, 0},
    {"RALGNOPT", ANSWER, NO, D(1078, 68), CFF, NONE, 0},
    {"RXAUI_ZORT_EN_RX", ANSWER, NO, D(2449, 68), CFF, NONE, 0},
    {"RXAUI_ZORT_EN_TX", ANSWER, NO, D(2450, 68), CFF, NONE, 0},
    {"RFREERUN_CENTRL", ANSWER, NO, D(1077, 239), CFF, NONE, 0},
    {"RCENTRL_CLK_SEL", ANSWER, NO, D(1076, 239), CFF, NONE, 0},
    {"RDSKPOSDISP", SPREAD_QUAD, NO, D(1084, 217), CFF, NONE, 0},
    {"RREFCLK_OUT_DIV2", ANSWER, NO, D(1079, 239), CFF, NONE, 0},
};
// clang-format on

constexpr bool run_between(const TABLE& run, const char* first, const char* last) {
  // The same end-to-end test for fragment runs: an empty run fails before its last row is indexed.
  return run.count != 0 && same_text(run.rows[0].text, first) && same_text(run.rows[run.count - 1].text, last);
}
// Fragments 0 to 14. RPRBS_SEL at 15 is held outside both transmit runs; it writes to a receive
// and a transmit group at once, at different offsets.
static_assert(run_between(kTxBeforePrbsSel, "RTXFIFO_LOWLATENCY_EN", "RTXURSTPCS"), "transmit run");
static_assert(same_text(kTx[15].text, "RPRBS_SEL"), "transmit run");
// Fragments 16 to 36, the rest of the table. As a family may search several runs in turn,
// splitting the table keeps the order of the remaining fragments.
static_assert(run_between(kTxAfterPrbsSel, "RENPOLINV_TX", "RPHFIFO_REGMODE_TX"), "transmit run");
// Fragments 0 to 81, ending before the one fragment that leads to block 219.
static_assert(run_between(kRxBeforePcsClkPwdn, "RRX_RD_CLK_SEL", "RBYTORD_ZORT"), "receive run");
static_assert(same_text(kRx[82].text, "RRXPCSCLKPWDN"), "receive run");
// Fragments 83 to 101. The last fragment, asserted next, leads to a transmit group and stays
// outside the run.
static_assert(run_between(kRxAfterPcsClkPwdn, "RBYTORD_6G_MASK_EN", "RERR_FLAGS_SEL"), "receive run");
static_assert(same_text(kRx[102].text, "RPCS_WRAPBACK_EN"), "receive run");
// This run and the five below leave out fragments 2, 5, 11, 12, 14, 15 and 19, which all spread a
// bit over channels. RDESKEWEN and RDSKPOSDISP spread too but remain inside the runs.
static_assert(run_between(kCmuBeforeEndecRx, "RPOWERDOWN", "RS_LPBK_ALL"), "quad-central run");
static_assert(run_between(kCmuBetweenEndecs, "RTEST_BUS_CENTRL_SEL", "RRESET"), "quad-central run");
// Fragments 6 to 10; RINDV_TX and RMASTER_TX follow at 11 and 12, outside the runs.
static_assert(run_between(kCmuAfterEndecTx, "RPHFIFO_MASTER_SEL_TX", "RPLLURST"), "quad-central run");
static_assert(run_between(kCmuMasterUpTx, "RMASTER_UP_TX", "RMASTER_UP_TX"), "quad-central run");
// Fragments 16 to 18, after the receive pair RINDV_RX and RMASTER_RX at 14 and 15.
static_assert(run_between(kCmuAfterMasterRx, "RMASTER_UP_RX", "RNENBPIN"), "quad-central run");
// Fragments 20 to 26, after RDSKCHRP at 19.
static_assert(run_between(kCmuAfterDskChrp, "RALGNOPT", "RREFCLK_OUT_DIV2"), "quad-central run");

}  // namespace fabgen3_hssi_pcs::quad_names

namespace {

// The three fragment tables stand in the order transmit, receive, quad-central. `handle` picks one
// by using its SIDE argument as the array index, so this order and the enum have to agree.
const DATA kQuadData = {quad_rows::kRows,
                        sizeof(quad_rows::kRows) / sizeof(quad_rows::kRows[0]),
                        {table(quad_names::kTx), table(quad_names::kRx), table(quad_names::kCmu)}};

using BIT = FABGEN3_HSSI_PCS_TABLE::BIT;
using ANSWER_OUT = FABGEN3_HSSI_PCS_TABLE::ANSWER;

// The group in the mode's list; null (after the finder's report) when there is none.
ASMDB_ARCH_GROUP_BASE* find(const BIT& bit, const GROUP& group) {
  ASMDB_ARCH_GROUP_BASE* base = bit.pairs->find(bit.die, T(group.type), group.index, B(group.block), bit.local);
  if (base == nullptr) return nullptr;
  // The kind letter of the fragment says which class the group is expected to have. Callers get
  // the base pointer back and cast again, so they can treat both classes alike.
  if (group.kind == 'S') return base->cast_to_std();
  return base->cast_to_dumb();
}

// The instance of the channel's block: the channel itself among the twins, else its
// position on the die; -1 when it has none (reported on the way).
int instance_of(const BIT& bit, const GROUP& group, int channel) {
  // In local mode the group covers one quad, so the channel number is already the instance. In
  // global mode the family works out the position from the quad's index and the channel.
  if (bit.local) return channel;
  return bit.family->get_hssi_index(bit.quad_icd_index, B(group.block), channel);
}

// Writes the bit (or `address` in its place) unless the instance or setting lies past the
// group: another instance's or setting's bit would be written.
void place(const BIT& bit, ASMDB_ARCH_GROUP_BASE* group, int address, uint32_t setting, int instance) {
  // Returns without a report of its own: a missing group was reported by the finder, and a channel
  // without an instance by the lookup.
  if (group == nullptr || instance < 0) return;
  const uint32_t at = static_cast<uint32_t>(instance);
  // A dumb group holds one bit per instance, so `setting` plays no part in this branch.
  if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
    if (!FABGEN3_CHECK_AT(bit.path, at < dumb->get_count(), "instance < arch_group->get_count()")) return;
    dumb->set_bit_value(address, at);
    return;
  }
  ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std();
  if (std_group == nullptr) return;
  if (!FABGEN3_CHECK_AT(bit.path, at < std_group->get_num_instances(), "instance < arch_group->get_num_instances()"))
    return;
  // The mux is fetched for its size. That needs a valid instance, hence the order of the three
  // checks: instance, mux, setting.
  const ASMDB_MUX* mux = std_group->get_mux(at, 0);
  if (!FABGEN3_CHECK_AT(bit.path, mux != nullptr, "mux != NULL")) return;
  if (!FABGEN3_CHECK_AT(bit.path, setting < mux->get_size(), "mux_bit < mux->get_size()")) return;
  std_group->set_mux_bit_value(address, setting, at, 0);
}

// An `op` of 0 means no limit. With limit 5, '=' lets 5 through and any other operator stops at 4.
// The index is unsigned, so no lower bound is tested.
bool in_range(const CHECK& check, uint32_t cff_index) {
  if (check.op == 0) return true;
  return check.op == '=' ? cff_index <= check.limit : cff_index < check.limit;
}

// Spells out the failed condition for the report: '<' with 3 gives "(cff_index >= 0) && (cff_index
// < 3)". The index name is a parameter because the quad path reports it as cram_index.
std::string check_text(char op, unsigned limit, const char* index = "cff_index") {
  return std::string("(") + index + " >= 0) && (" + index + (op == '=' ? " <= " : " < ") + std::to_string(limit) + ")";
}

// Whether the index passes the row's check; the failure reported.
bool passes(const CHECK& check, const BIT& bit, uint32_t cff_index) {
  // Two bounds apply in turn, the row's own limit and then its number of bits, where 0 switches
  // the second off. One failure is reported, never both, and its text names the bound that was
  // broken.
  if (!in_range(check, cff_index)) {
    FABGEN3_REPORT_AT(bit.path, check_text(check.op, check.limit));
    return false;
  }
  if (check.bits != 0 && cff_index >= check.bits) {
    FABGEN3_REPORT_AT(bit.path, check_text('<', check.bits));
    return false;
  }
  return true;
}

// The group answered, unless a check that follows the lookup fails: then none.
void answer_with(const BIT& bit, const GROUP& group, uint32_t setting, ANSWER_OUT& answer,
                 const CHECK* check_after = nullptr, uint32_t cff_index = 0) {
  // The lookup comes first even when a check is pending, so a missing group is reported ahead of a
  // bad index. If that check then fails, the answer keeps the null groups it came with.
  ASMDB_ARCH_GROUP_BASE* found = find(bit, group);
  if (check_after != nullptr && !passes(*check_after, bit, cff_index)) return;
  if (found != nullptr) {
    answer.std_group = found->cast_to_std();
    answer.dumb = found->cast_to_dumb();
  }
  // Set even when the group was not found; callers must go by the group pointers, not by the
  // setting, to see whether there is something to write.
  answer.setting = setting;
}

// The bit at the setting on each channel from 0 below `channels`, looking the group up once.
void spread(const FRAGMENT& row, const BIT& bit, uint32_t setting, unsigned channels) {
  // Ignores the bit's own channel and goes through them all from 0. A channel without an instance
  // is skipped by `place`, and the rest are still written.
  ASMDB_ARCH_GROUP_BASE* group = find(bit, row.group);
  if (group == nullptr) return;
  for (unsigned i = 0; i < channels; ++i)
    place(bit, group, bit.bit_address, setting, instance_of(bit, row.group, static_cast<int>(i)));
}

// Effects fall into two sorts. ANSWER, BELOW and SPLIT fill `answer` and leave the writing to the
// caller; AT_CHANNEL, BOTH, MISSING and the SPREAD effects write here and leave the groups in
// `answer` null, except that a spread row with a second group answers that one as well. A caller
// must therefore accept a taken name without a group.
void carry_out(const FRAGMENT& row, const BIT& bit, uint32_t cff_index, ANSWER_OUT& answer) {
  // An index past the range would land on another setting's bit (or past the mux): the
  // name is taken and nothing placed. A row that answers a group may check after its lookup.
  const bool check_after = row.check.after && row.effect == ANSWER;
  if (!check_after && !passes(row.check, bit, cff_index)) return;
  // CFF means the setting is the number at the end of the name; any other value is fixed by the
  // row. RIB_FORCE_DISP, for example, is bit 1 whatever its name ends in.
  const uint32_t setting = row.setting == CFF ? cff_index : static_cast<uint32_t>(row.setting);
  switch (row.effect) {
    case ANSWER:
      answer_with(bit, row.group, setting, answer, check_after ? &row.check : nullptr, cff_index);
      break;
    case CONSUME:
      break;
    case BELOW:
      // `second_setting` serves as a bound here, not as a setting. R8B10B_DEC_IBM_EN passes its
      // check with 0 and 1 and has the bound 1: index 0 is answered, index 1 is taken without a
      // group or a report.
      if (cff_index < static_cast<uint32_t>(row.second_setting)) answer_with(bit, row.group, setting, answer);
      break;
    case SPLIT:
      // Two groups of 20 bits share one name. For RCOMP_PAT, index 7 is bit 7 of the first group
      // and index 27 is bit 7 of the second. The row's check ends at 40, which keeps the reduced
      // index below 20.
      if (cff_index < 20)
        answer_with(bit, row.group, cff_index, answer);
      else
        answer_with(bit, row.second, cff_index - 20, answer);
      break;
    case SPREAD_QUAD:
    case SPREAD_FOUR:
      spread(row, bit, setting, row.effect == SPREAD_QUAD ? bit.channels_per_quad : 4);
      // A kind of 0 marks an absent second group. When there is one, it is answered with the
      // name's index rather than with `setting`; for RDESKEWEN the two are the same.
      if (row.second.kind != 0) answer_with(bit, row.second, cff_index, answer);
      break;
    // With two channels per quad this writes two instances in local mode. Plain SPREAD_FOUR would
    // go on to channels 2 and 3, and `place` would report them as past the twin's end.
    case SPREAD_FOUR_HELD:
      // A twin holds the channels of one quad; globally a channel the quad lacks has no index.
      spread(row, bit, setting, bit.local && bit.channels_per_quad < 4 ? bit.channels_per_quad : 4);
      break;
    case AT_CHANNEL: {
      // The index names the channel; one the quad lacks is reported where it is placed.
      ASMDB_ARCH_GROUP_BASE* group = find(bit, row.group);
      // Capped instead of simply cast: a huge index could turn negative, and `place` drops a
      // negative instance silently. INT_MAX stays positive and runs into the instance check when
      // taken as a local instance.
      const int channel = cff_index > static_cast<uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(cff_index);
      if (group != nullptr) place(bit, group, bit.bit_address, setting, instance_of(bit, row.group, channel));
      break;
    }
    // Both offsets are added to the index. RPRBS_SEL with index 2 is bit 4 + 2 = 6 of the receive
    // group and bit 2 + 2 = 4 of the transmit one. With RBIST_SEL starting at 7 and 5, the ranges
    // fit together without overlap in the 9-bit and 7-bit groups. A missing group does not keep
    // the other from being written.
    case BOTH: {
      // The first group is looked up and written before the second is looked up.
      ASMDB_ARCH_GROUP_BASE* first = find(bit, row.group);
      if (first != nullptr)
        place(bit, first, bit.bit_address, cff_index + static_cast<uint32_t>(row.setting),
              instance_of(bit, row.group, bit.channel));
      ASMDB_ARCH_GROUP_BASE* second = find(bit, row.second);
      if (second != nullptr)
        place(bit, second, bit.bit_address, cff_index + static_cast<uint32_t>(row.second_setting),
              instance_of(bit, row.second, bit.channel));
      break;
    }
    case MISSING: {
      // -3 marks the channel's bit as missing.
      ASMDB_ARCH_GROUP_BASE* group = find(bit, row.group);
      // The bit's real address is not used; -3 is stored in its place. The setting of 0 has no
      // effect on the dumb groups that the shared tables mark this way.
      if (group != nullptr) place(bit, group, -3, 0, instance_of(bit, row.group, bit.channel));
      break;
    }
  }
}

using QUAD_BIT = FABGEN3_HSSI_PCS_TABLE::QUAD_BIT;

// Reads a fragment row as `carry_out` does, but sends every result to the placer and answers
// nothing. Finding the group and the instance is the placer's work, so no lookup happens here. An
// effect that changes has to change in both functions.
void place_quad_row(const FRAGMENT& row, const QUAD_BIT& bit, uint32_t index,
                    FABGEN3_HSSI_PCS_TABLE::QUAD_PLACER& placer) {
  // Checked before any placement (also where the check could follow the lookup).
  if (!in_range(row.check, index) || (row.check.bits != 0 && index >= row.check.bits)) {
    // Finds out which of the two bounds failed so that the report shows that one; if both did, the
    // row's own limit is named.
    const bool by_limit = !in_range(row.check, index);
    FABGEN3_REPORT_AT(
        bit.path, check_text(by_limit ? row.check.op : '<', by_limit ? row.check.limit : row.check.bits, "cram_index"));
    // Nothing is placed, yet the caller still treats the name as taken, so a bad index does not go
    // on to a later fragment.
    return;
  }
  const unsigned channel = static_cast<unsigned>(bit.channel);
  const uint32_t setting = row.setting == CFF ? index : static_cast<uint32_t>(row.setting);
  const int address = bit.bit_address;
  switch (row.effect) {
    case ANSWER:
      placer.place(row.group, channel, setting, address);
      break;
    case CONSUME:
      break;
    case BELOW:
      // The same bound as in `carry_out`: indices from `second_setting` up are taken and dropped.
      if (index < static_cast<uint32_t>(row.second_setting)) placer.place(row.group, channel, setting, address);
      break;
    case SPLIT:
      // Index 20 is bit 0 of the second group, as in `carry_out`; the row's fixed setting is not
      // looked at.
      if (index < 20)
        placer.place(row.group, channel, index, address);
      else
        placer.place(row.second, channel, index - 20, address);
      break;
    case SPREAD_QUAD:
    case SPREAD_FOUR:
    case SPREAD_FOUR_HELD: {
      // A channel the quad lacks has no instance (reported where it is placed).
      const unsigned channels = row.effect == SPREAD_QUAD ? bit.channels_per_quad : 4;
      // SPREAD_FOUR_HELD counts as a plain four here, since this path has no local mode to shorten
      // it. The second group, if any, is placed once, at the bit's own channel.
      for (unsigned c = 0; c < channels; ++c) placer.place(row.group, c, setting, address);
      if (row.second.kind != 0) placer.place(row.second, channel, setting, address);
      break;
    }
    case AT_CHANNEL:
      // The name's index takes the place of the channel and the bit's own channel is ignored.
      // There is no cap as in `carry_out`, because the index is passed on without a change of
      // sign.
      placer.place(row.group, index, setting, address);
      break;
    case BOTH:
      // The same two offsets as in `carry_out`, with the first group placed before the second.
      placer.place(row.group, channel, index + static_cast<uint32_t>(row.setting), address);
      placer.place(row.second, channel, index + static_cast<uint32_t>(row.second_setting), address);
      break;
    case MISSING:
      placer.place(row.group, channel, 0, -3);  // -3 marks the channel's bit as missing
      break;
  }
}

}  // namespace

const FABGEN3_HSSI_PCS_TABLE::DATA& FABGEN3_HSSI_PCS_TABLE::quad_data() { return kQuadData; }

// True means the name was recognised, not that something was written: a failed check, a CONSUME
// row and a missing group return true as well. On false `answer` is untouched, so the caller can
// try another table with it.
bool FABGEN3_HSSI_PCS_TABLE::handle(const DATA& data, SIDE side, const BIT& bit, ANSWER& answer) {
  const std::string& name = *bit.name;
  const fabgen3_hssi_pcs::TABLE& fragments = data.sides[side];
  for (std::size_t r = 0; r < fragments.count; ++r) {
    const FRAGMENT& row = fragments.rows[r];
    // The fragment may stand anywhere in the name, and the first row that fits ends the search. A
    // new fragment contained in a longer one must be placed below it.
    if (name.find(row.text) == std::string::npos) continue;
    const uint32_t cff_index = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
    // Starts from null groups, so whatever the caller had in `answer` from an earlier bit cannot
    // survive a taken name.
    ANSWER taken = {nullptr, nullptr, nullptr, cff_index};
    carry_out(row, bit, cff_index, taken);
    answer = taken;
    return true;
  }
  return false;
}

// Treats the one table as an array of length one, so both overloads share the same search.
bool FABGEN3_HSSI_PCS_TABLE::place_quad(const fabgen3_hssi_pcs::TABLE& fragments, const QUAD_BIT& bit,
                                        QUAD_PLACER& placer) {
  return place_quad(&fragments, 1, bit, placer);
}

// Searches the runs as if they were one long table: the first match in the earliest run wins, and
// later runs are not looked at. The order in which a caller lists its runs therefore matters as
// much as the order of the rows.
bool FABGEN3_HSSI_PCS_TABLE::place_quad(const fabgen3_hssi_pcs::TABLE* runs, std::size_t num_runs, const QUAD_BIT& bit,
                                        QUAD_PLACER& placer) {
  const std::string& name = *bit.name;
  for (std::size_t t = 0; t < num_runs; ++t) {
    const fabgen3_hssi_pcs::TABLE& fragments = runs[t];
    for (std::size_t r = 0; r < fragments.count; ++r) {
      const FRAGMENT& row = fragments.rows[r];
      if (name.find(row.text) == std::string::npos) continue;
      // The index is read after a match, so names that no fragment knows are never parsed. The
      // result is true even if the row's check fails.
      place_quad_row(row, bit, static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name)), placer);
      return true;
    }
  }
  return false;
}

// ================================================================ family adapters

namespace {

constexpr DEV_ELEMENT_ENUM kTxPcsElement = static_cast<DEV_ELEMENT_ENUM>(693);  // one per channel
constexpr DEV_ELEMENT_ENUM kQuadElement = static_cast<DEV_ELEMENT_ENUM>(397);

}  // namespace

// Takes both counts from the family's device data and passes them to the overload above, which
// does the building.
void FABGEN3_HSSI_PCS_TABLE::build_groups(const DATA& data, const FABGEN3_HSSI_PAIRS& pairs, ASMDB_DIE* die,
                                          const FABGEN3_HSSI_BUILDER& family) {
  const unsigned channels = fabgen_get_num_elem(kTxPcsElement, family.m_basic_info, family.m_die_info);
  const unsigned quads = fabgen_get_num_elem(kQuadElement, family.m_basic_info, family.m_die_info);
  build_groups(data, pairs, die, channels, quads);
}

// Wraps `handle` for families that keep the answer in four separate variables. If the name is not
// known, it returns false and leaves all four as they were.
bool FABGEN3_HSSI_PCS_TABLE::offer(const DATA& data, SIDE side, const FABGEN3_HSSI_BUILDER& family,
                                   const FABGEN3_HSSI_PAIRS& pairs, const char* path, bool local, ASMDB_DIE* die,
                                   uint32_t quad_icd_index, int channel, const std::string& name, int bit_address,
                                   ASMDB_ARCH_GROUP_STLMAP*& stlmap, ASMDB_ARCH_GROUP_STD*& std_group,
                                   ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting) {
  unsigned channels_per_quad = 0;  // read by the quad-central table only
  // The quad-central table spreads bits over a quad's channels, so the counts are fetched for that
  // side alone; the others run with 0. A SPREAD_QUAD row added to the transmit or receive table
  // would write to no channel.
  if (side == CMU) {
    const unsigned channels = fabgen_get_num_elem(kTxPcsElement, family.m_basic_info, family.m_die_info);
    const unsigned quads = fabgen_get_num_elem(kQuadElement, family.m_basic_info, family.m_die_info);
    // Without quads there are no channels per quad.
    channels_per_quad = quads != 0 ? channels / quads : 0;
  }
  // Holds pointers to the caller's objects, the name among them, and is used during this call
  // alone. The values must follow the order of the fields in BIT.
  const BIT bit = {&pairs, &family, path, die, local, quad_icd_index, channel, &name, bit_address, channels_per_quad};
  ANSWER answer = {nullptr, nullptr, nullptr, 0};
  if (!handle(data, side, bit, answer)) return false;
  // From here all four outputs are overwritten, with null where there is no group. `stlmap` comes
  // out null for every row effect above. With all three pointers null, the name has been dealt
  // with and the caller has no bit left to write.
  stlmap = answer.stlmap;
  std_group = answer.std_group;
  dumb = answer.dumb;
  setting = answer.setting;
  return true;
}
