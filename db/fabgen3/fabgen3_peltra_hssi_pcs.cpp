#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_peltra_hssi_pcs"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_peltra_hssi.h"
// clang-format on

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "fabgen3_hssi_pcs_table.h"

// The transceiver PCS of PELTRA: the quad, transmit, receive and CMU PCS settings as group
// rows in the PMA-quad container, and the three PCS standard-bit handlers.

namespace {

using namespace fabgen3_hssi_pcs;
using namespace fabgen3_hssi_pcs::runs;
using PCS = FABGEN3_HSSI_PCS_TABLE;

constexpr DEV_ELEMENT_ENUM E(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }

// ================================================================ group rows

// Setting 1 has code 2: no setting has code 1.
const CODE_RUN kBiasCt[] = {{0, 0, 0}, {1, 1, 2}, {2, 2, 3}};

// In build order: the two quad rows, the transmit, receive and CMU rows.
// clang-format off
const ROW kRows[] = {
    {"VH_QUAD_PCS_WRPBCK", nullptr, DUMB, 1372, 65, QU, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_PWRDWN_N", nullptr, DUMB, 1856, 65, QU, -1, 1, 0, {}, NO_DEFAULT},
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
    {"VH_BIST_CXPAT_CHANNEL_SETTING", nullptr, ENCODED, 1261, 218, CH, -1, 2, 0, {}, NO_DEFAULT},
    {"VH_PROTOCOL_HINT", nullptr, MAPPED, 2411, 218, CH, -1, 26, 2, codes(kProtocolHintTx), NO_DEFAULT},
    {"VH_TX_PCS_PCLK_CLKBUF_ENABLE", nullptr, DUMB, 1902, 218, CH, TWICE_ONE_LINE, 1, 0, {}, NO_DEFAULT},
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
    {"VH_BIST_CXPAT_CHANNEL_SETTING", nullptr, ENCODED, 1261, 217, CH, -1, 2, 0, {}, NO_DEFAULT},
    {"VH_RX_TEST_BUS_SEL", nullptr, ENCODED, 1241, 217, CH, -1, 4, 0, {}, NO_DEFAULT},
    {"VH_RX_RIEI_EIOS_PRIORITY_DIS", nullptr, DUMB, 2451, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RGEN1_SIGDET_ENA", nullptr, DUMB, 2452, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_RX_RERR_FLAGS_SEL", nullptr, DUMB, 2453, 217, CH, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PROTOCOL_HINT", nullptr, MAPPED, 2411, 217, CH, -1, 26, 3, codes(kProtocolHintRx), NO_DEFAULT},
    {"VH_RX_PCS_PCLK_CLKBUF_ENABLE", nullptr, DUMB, 1900, 217, CH, TWICE_ONE_LINE, 1, 0, {}, NO_DEFAULT},
    {"VH_BIAS_CT", nullptr, MAPPED, 1859, 68, CM, -1, 3, 2, codes(kBiasCt), 2},
    {"VH_CMU_USE_QUAD_RESET", nullptr, DUMB, 1074, 68, CM, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_CMU_OFFSET_ALL_ERRORS_ALIGN", nullptr, DUMB, 1078, 68, CM, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_QUAD_ENABLE ", " BLOCK_VH_CMU", DUMB, 1073, 68, CM, TWICE, 0, 0, {}, 0},
    {"VH_USE_DESKEW_FIFO", nullptr, DUMB, 1080, 68, CM, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_BONDED_MASTER_UP,0", nullptr, DUMB, 2438, 68, CM, 0, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_BONDED_MASTER_UP,1", nullptr, DUMB, 2438, 68, CM, 1, 1, 0, {}, NO_DEFAULT},
    {"VH_CMU_DEV_ADDR", nullptr, ENCODED, 1088, 68, CM, -1, 5, 0, {}, NO_DEFAULT},
    {"VH_CMU_PORT_ADDR", nullptr, ENCODED, 1089, 68, CM, -1, 5, 0, {}, NO_DEFAULT},
    {"VH_CMU_CENTRAL_TEST_BUS_SELECT", nullptr, ENCODED, 1085, 68, CM, -1, 4, 0, {}, NO_DEFAULT},
    {"VH_RX_RXAUI_ZORT_EN", nullptr, DUMB, 2449, 68, CM, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_RXAUI_ZORT_EN", nullptr, DUMB, 2450, 68, CM, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_CMU_CORECLK_OUT_GATED_BY_QUAD_RESET", nullptr, DUMB, 1077, 239, CM, -1, 0, 0, {}, NO_DEFAULT},
    {"VH_CMU_SELECT_REFCLK_DIG", nullptr, DUMB, 1076, 239, CM, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_CMU_USE_CORECLK_OUT_POST_DIVIDER", nullptr, DUMB, 1079, 239, CM, -1, 1, 0, {}, NO_DEFAULT},
};
// clang-format on
static_assert(sizeof(kRows) / sizeof(kRows[0]) == 151, "one row per PCS group (four that run twice)");

// The PMA-quad wrappers of the builder.
class QUAD_BUILDER final : public PCS::QUAD_BUILDER {
 public:
  QUAD_BUILDER(FABGEN3_PELTRA_HSSI_BUILDER& builder, ASMDB_DIE* die) : m_builder(builder), m_die(die) {}
  void dumb(ASMDB_ARCH_GROUP_TYPE type, unsigned count, bool flag, int index,
            ASMDB_ARCH_GROUP_BLOCK_TYPE block) override {
    m_builder.build_pma_quad_arch_dumb_mux(m_die, type, count, flag, index, block);
  }
  void encoded(ASMDB_ARCH_GROUP_TYPE type, unsigned count, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
               unsigned bits) override {
    m_builder.build_pma_quad_arch_typical_encoded_mux(m_die, type, count, index, block, bits);
  }
  void mapped(ASMDB_ARCH_GROUP_TYPE type, unsigned count, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block, unsigned values,
              unsigned bits, const std::map<unsigned, int>& codes) override {
    m_builder.build_pma_quad_arch_typical_mapped(m_die, type, count, index, block, values, bits, codes);
  }
  void set_default(ASMDB_ARCH_GROUP_TYPE type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block, unsigned value) override {
    m_builder.set_default_for_ag(m_die, type, index, block, value);
  }

 private:
  FABGEN3_PELTRA_HSSI_BUILDER& m_builder;
  ASMDB_DIE* m_die;
};

}  // namespace

void FABGEN3_PELTRA_HSSI_BUILDER::build_hssi_pcs_groups(ASMDB_DIE* die) {
  // Counted afresh on every call: another die has other counts. Without PMA quads there is
  // nothing per quad (no division).
  const unsigned channels_total = fabgen_get_num_elem(E(693), m_basic_info, m_die_info);
  const unsigned quads = fabgen_get_num_elem(E(793), m_basic_info, m_die_info);
  const unsigned cmus_total = fabgen_get_num_elem(E(587), m_basic_info, m_die_info);
  const auto per_quad = [quads](std::size_t n) { return quads != 0 ? static_cast<unsigned>(n / quads) : 0u; };
  const PCS::QUAD_COUNTS counts{per_quad(channels_total), per_quad(cmus_total), per_quad(m_gid_to_quad.size())};
  QUAD_BUILDER builder(*this, die);
  PCS::build_quad_groups(kRows, sizeof(kRows) / sizeof(kRows[0]), counts, builder);
}

// ================================================================ bit names

namespace {

constexpr FABGEN_AG_SEARCH_TYPE kWrapped = static_cast<FABGEN_AG_SEARCH_TYPE>(2);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// In table order, the first fragment found in the name deciding. A 1- or 2-bit group
// answered with the name's number checks it against its field: a larger number would lie
// past the field.
// clang-format off
const FRAGMENT kTxFragments[] = {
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
    {"RPRBS_SEL", BOTH, LT(3), S(1206, 218), 2, S(1211, 217), 4},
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
    {"RPCS_WRAPBACK_EN", ANSWER, NO, D(1857, 218), CFF, NONE, 0},
};

const FRAGMENT kRxFragments[] = {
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
};

// The quad's CMU and the bits a quad sets on all its channels; "PCS_WRPBCK" is matched whole
// after the table.
const FRAGMENT kCmuFragments[] = {
    {"RPOWERDOWN", ANSWER, NO, D(1073, 68, 0), CFF, NONE, 0},
    {"RS_LPBK_ALL", CONSUME, NO, NONE, 0, NONE, 0},
    {"RENDEC_DATA_SEL_RX", SPREAD_QUAD, LT(3), S(2411, 217), CFF, NONE, 0},
    {"RTEST_BUS_CENTRL_SEL", ANSWER, LT(4), S(1085, 68), CFF, NONE, 0},
    {"RRESET", ANSWER, NO, D(1073, 68, 1), CFF, NONE, 0},
    {"RENDEC_DATA_SEL_TX", SPREAD_QUAD, LT(2), S(2411, 218), CFF, NONE, 0},
    {"RPHFIFO_MASTER_SEL_TX", CONSUME, NO, NONE, 0, NONE, 0},
    {"RDESKEWEN", SPREAD_QUAD, NO, D(1080, 217), CFF, D(1080, 68), CFF},
    {"RX16_X12_SEL_TX", CONSUME, NO, NONE, 0, NONE, 0},
    {"RPHFIFO_MASTER_SEL_RX", CONSUME, NO, NONE, 0, NONE, 0},
    {"RPLLURST", ANSWER, NO, D(1074, 68), CFF, NONE, 0},
    {"RINDV_TX", SPREAD_QUAD, LT(1), S(1083, 218), CFF, NONE, 0},
    {"RMASTER_TX", SPREAD_FOUR, LT(1), S(1081, 218), CFF, NONE, 0},
    {"RMASTER_UP_TX", ANSWER, NO, D(2438, 68, 1), CFF, NONE, 0},
    {"RINDV_RX", SPREAD_QUAD, LT(1), S(1083, 217), CFF, NONE, 0},
    {"RMASTER_RX", SPREAD_QUAD, LT(1), S(1081, 217), CFF, NONE, 0},
    {"RMASTER_UP_RX", ANSWER, NO, D(2438, 68, 0), CFF, NONE, 0},
    {"RX16_X12_SEL_RX", CONSUME, NO, NONE, 0, NONE, 0},
    {"RNENBPIN", CONSUME, NO, NONE, 0, NONE, 0},
    {"RDSKCHRP", SPREAD_QUAD, LT(10), S(1086, 217), CFF, NONE, 0},
    {"RALGNOPT", ANSWER, NO, D(1078, 68), CFF, NONE, 0},
    {"RXAUI_ZORT_EN_RX", ANSWER, NO, D(2449, 68), CFF, NONE, 0},
    {"RXAUI_ZORT_EN_TX", ANSWER, NO, D(2450, 68), CFF, NONE, 0},
    {"RFREERUN_CENTRL", ANSWER, NO, D(1077, 239), CFF, NONE, 0},
    {"RCENTRL_CLK_SEL", ANSWER, NO, D(1076, 239), CFF, NONE, 0},
    {"RDSKPOSDISP", SPREAD_QUAD, NO, D(1084, 217), CFF, NONE, 0},
    {"RREFCLK_OUT_DIV2", ANSWER, NO, D(1079, 239), CFF, NONE, 0},
    {"DEV_ADDR", ANSWER, LT(5), S(1088, 68), CFF, NONE, 0},
    {"PORT_ADDR", ANSWER, LT(5), S(1089, 68), CFF, NONE, 0},
    {"PMA_SIDE_PCS_BIAS_CTL", ANSWER, LT(2), S(1859, 68), CFF, NONE, 0},
    {"PCS_PWRDWN_N", ANSWER, NO, D(1856, 65), CFF, NONE, 0},
};
// clang-format on
static_assert(sizeof(kTxFragments) / sizeof(kTxFragments[0]) == 38, "transmit names");
static_assert(sizeof(kRxFragments) / sizeof(kRxFragments[0]) == 101, "receive names");
static_assert(sizeof(kCmuFragments) / sizeof(kCmuFragments[0]) == 31, "quad-central names");

// The PMA-side clock-mux select bits 0 to 23 of the quad's clock buffers, by bit number:
// the group (indexes 0 and 1, each on the channel get_associated_channel_index gives);
// type 0 for 8, 9, 12 and 13, which the handler treats apart.
struct CLOCK_MUX_ROW {
  int type;
  int block;
};
// clang-format off
const CLOCK_MUX_ROW kClockMuxRows[24] = {
    {1902, 218}, {1900, 217}, {1903, 220}, {1901, 219},
    {1902, 218}, {1900, 217}, {1903, 220}, {1901, 219},
    {0, 0}, {0, 0}, {1903, 222}, {1901, 221},
    {0, 0}, {0, 0}, {1903, 222}, {1901, 221},
    {1902, 218}, {1900, 217}, {1903, 220}, {1901, 219},
    {1902, 218}, {1900, 217}, {1903, 220}, {1901, 219},
};
// clang-format on

// The builder's placement primitives, on the line's block.
class PLACER final : public PCS::QUAD_PLACER {
 public:
  PLACER(FABGEN3_PELTRA_HSSI_BUILDER& builder, ASMDB_DIE* die, unsigned icd_index)
      : m_builder(builder), m_die(die), m_icd_index(icd_index) {}
  void place(const GROUP& group, unsigned channel, uint32_t mux_bit, int address) override {
    if (group.kind == 'S')
      m_builder.handle_arch_std(m_die, address, T(group.type), B(group.block), group.index, m_icd_index, channel,
                                mux_bit, kWrapped);
    else
      m_builder.handle_arch_dumb(m_die, address, T(group.type), B(group.block), group.index, m_icd_index, channel,
                                 kWrapped);
  }

 private:
  FABGEN3_PELTRA_HSSI_BUILDER& m_builder;
  ASMDB_DIE* m_die;
  unsigned m_icd_index;
};

}  // namespace

bool FABGEN3_PELTRA_HSSI_BUILDER::handle_quad_tx_pcs_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address,
                                                                  unsigned icd_index, int channel_index, unsigned,
                                                                  unsigned) {
  PLACER placer(*this, die, icd_index);
  const PCS::QUAD_BIT bit = {FABGEN3_THIS_FILE, &name, channel_index, bit_address, 0};
  if (PCS::place_quad(table(kTxFragments), bit, placer)) return true;
  if (name.find("PMA_SIDE_CLKMUXSEL") == std::string::npos) return false;
  FABGEN3_CHECK(channel_index == 0, "channel_index == 0");
  const uint32_t cram_index = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
  // 24 and above are the TX PMA handler's.
  if (cram_index > 23) return false;
  if (cram_index == 9 || cram_index == 13) {
    handle_arch_dumb(die, bit_address, T(1904), B(239), cram_index == 9 ? 1 : 0, icd_index, 0, kWrapped);
    return true;
  }
  const CLOCK_MUX_ROW& row = kClockMuxRows[cram_index];
  if (row.type == 0) return true;  // 8 and 12: taken, nothing placed
  for (int group_index = 0; group_index <= 1; ++group_index)
    handle_arch_dumb(die, bit_address, T(row.type), B(row.block), group_index, icd_index,
                     static_cast<unsigned>(get_associated_channel_index(cram_index, group_index == 1)), kWrapped);
  return true;
}

bool FABGEN3_PELTRA_HSSI_BUILDER::handle_quad_rx_pcs_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address,
                                                                  unsigned icd_index, int channel_index, unsigned,
                                                                  unsigned) {
  PLACER placer(*this, die, icd_index);
  const PCS::QUAD_BIT bit = {FABGEN3_THIS_FILE, &name, channel_index, bit_address, 0};
  return PCS::place_quad(table(kRxFragments), bit, placer);
}

bool FABGEN3_PELTRA_HSSI_BUILDER::handle_quad_cmu_pcs_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address,
                                                                   unsigned icd_index, int channel_index, unsigned,
                                                                   unsigned) {
  // Counted on every call, for this builder's device: a die of another device has other
  // counts. Without quad blocks there are no channels per quad (no division).
  const unsigned channels = fabgen_get_num_elem(E(693), m_basic_info, m_die_info);
  const unsigned quad_blocks = fabgen_get_num_elem(E(397), m_basic_info, m_die_info);
  const unsigned channels_per_quad = quad_blocks != 0 ? channels / quad_blocks : 0;
  PLACER placer(*this, die, icd_index);
  const PCS::QUAD_BIT bit = {FABGEN3_THIS_FILE, &name, channel_index, bit_address, channels_per_quad};
  if (PCS::place_quad(table(kCmuFragments), bit, placer)) return true;
  if (name != "PCS_WRPBCK") return false;
  handle_arch_dumb(die, bit_address, T(1372), B(65), -1, icd_index, static_cast<unsigned>(channel_index), kWrapped);
  return true;
}
