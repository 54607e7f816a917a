// Lists the GLEVOR transceiver interface signals in tables, makes the arch groups those tables
// call for, and turns parsed bit lines into CRAM addresses in the groups. The build comes first,
// since it sets the strip of rows, the test-in width and the line count that the line handlers and
// fill passes read. A handler matches a line's name against a table, asks the matching record for
// a group and an instance, and writes the line's bit address there. The fill passes run last and
// mark what no line wrote. The closing part ranks the hard IPs and uses the ranks to lead from a
// quad to its hard IP.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_hssi_interface"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_glevor_hssi.h"
// clang-format on

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "fabgen3_glevor_hssi_interface.h"
#include "fabgen3_hssi_interface_rows.h"
#include "fabgen3_hssi_tx_bus.h"
#include "fabgen3_leim_first_stage.h"
#include "fabgen3_name_numbers.h"

// The GLEVOR transceiver interface: its tables, groups and bit handlers, the order of the
// hard IPs and the hard IP serving a quad.

namespace {

using HELPER = FABGEN3_GLEVOR_HSSI_INTERFACE_HELPER;
using PRIMARY_ARCH_INFO = FABGEN3_GLEVOR_HSSI_INTERFACE_PRIMARY_ARCH_INFO;
using IH = FABGEN3_GLEVOR_HSSI_INTERFACE_HELPER;
using ROW = FABGEN3_HSSI_INTERFACE_ROW;
using PAIR = FABGEN3_HSSI_INTERFACE_PAIR_ROW;

// The records of GLEVOR's tables, and the shared handlers serving GLEVOR, report under this
// file's path.
constexpr const char* kPath = FABGEN3_THIS_FILE;
// The sentinel in its signed form: convert_quad2hip_index returns it for every link it cannot
// follow and compares the quad index with it.
constexpr int kNoIndex = static_cast<int>(FABGEN3_HSSI_BUILDER::NO_INDEX);
// The same sentinel unsigned, because group instances are uint32_t here: a get_group_index result
// that was cast is compared with it in instance_in_group before anything is written.
constexpr uint32_t kNoInstance = FABGEN3_HSSI_BUILDER::NO_INDEX;
// The die information's item of a quad's gid: the rank of the hard IP serving it.
constexpr auto kItemHipRank = static_cast<DEV_DIE_INFO_INT_ENUM>(19);
// Fills the invert default column of rows that have no default. The build adds a default setting
// just for records whose m_has_default is set.
constexpr int kNoDefault = PAIR::NO_DEFAULT;
// Stands in the index size column of the test-in rows, whose real size depends on the device. The
// populate methods pass that size along as the width argument.
constexpr int kTestinWidth = FABGEN3_HSSI_TESTIN_WIDTH;
// SUB and DUMB give the bare true in a table column a readable meaning. A SUB row depends on what
// a primary row before it found, except for the two test-in groups, which are tried without one.
constexpr bool SUB = true;
constexpr bool DUMB = true;

// B and T turn the plain numbers of the tables into the enum types. Nothing checks the number, so
// a mistyped one compiles and simply names another block or group.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// The two test-in group types are singled out by the handlers: their sub-group rows are tried even
// when no primary row took the line, and their writes can be held back where another line's value
// already stands.
constexpr ASMDB_ARCH_GROUP_TYPE kGroupTestinLeim = T(1360);
constexpr ASMDB_ARCH_GROUP_TYPE kGroupTestinClkmux = T(1361);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockTestin = B(228);
// Input 0 belongs to the LEIM and inputs 1 to 6 to numbered sources, so a source number n is valid
// from 0 to 5.
constexpr uint32_t kClkmuxInputs = 7;
// The fill passes put these marks in place of the -1 of an entry that no line wrote. They differ
// from -1 so that a filled entry is not counted again: -2 goes into a first stage's line mapping,
// -3 into first-stage settings and clock-mux inputs other than 0, and -5 into clock inputs fed by
// a LEIM.
constexpr int kMarkHole = -2;
constexpr int kMarkMissing = -3;
constexpr int kMarkUnset = -5;

// ---------------------------------------------------------------- tables

// The LEIM and invert tables list the same 130 signals: one row per signal (pattern, block
// type, count block type, index size, LEIM type, invert type, invert default, sub-group
// flag, matcher, arch implementation), in LEIM order. The rows on blocks 218 and 219 count
// the RX PCS blocks (217). A sub-group row follows the primary row that takes its names.
// clang-format off
const PAIR kGlevorLeimInvertRows[] = {
    {"A1A2_SIZE", 217, 217, -1, 1284, 1656, 1, false, &IH::generic_str_match, nullptr},
    {"BYTE_REV_EN", 217, 217, -1, 1296, 1666, 1, false, &IH::generic_str_match, nullptr},
    {"BYTORDPLD", 217, 217, -1, 1291, 1661, 1, false, &IH::generic_str_match, nullptr},
    {"CMPFIFOURST", 217, 217, -1, 1298, 1668, 1, false, &IH::generic_str_match, nullptr},
    {"EIDLEINFERSEL", 218, 217, 3, 1307, 1677, 1, false, &IH::generic_str_match, nullptr},
    {"ENCDT", 217, 217, -1, 1285, 1657, 1, false, &IH::generic_str_match, nullptr},
    {"PHFIFOURST_RX", 217, 217, -1, 1297, 1667, 1, false, &IH::generic_str_match, nullptr},
    {"PHFIFOURST_TX", 218, 217, -1, 1329, 1699, 1, false, &IH::generic_str_match, nullptr},
    {"WRDISABLE_RX", 217, 217, -1, 1293, 1663, 1, false, &IH::generic_str_match, nullptr},
    {"WRENABLE_TX", 218, 217, -1, 1333, 1703, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"RDDISABLE_TX", 218, 217, -1, 1332, 1702, 1, false, &IH::generic_str_match, nullptr},
    {"RDENABLE_RX", 217, 217, -1, 1292, 1662, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"POLINV_RX", 217, 217, -1, 1294, 1664, 1, false, &IH::generic_str_match, nullptr},
    {"POLINV_TX", 218, 217, -1, 1330, 1700, 1, false, &IH::generic_str_match, nullptr},
    {"TXELECIDLE", 218, 217, -1, 1328, 1698, 1, false, &IH::generic_str_match, nullptr},
    {"TXDEEMPH", 218, 217, -1, 1334, 1704, 1, false, &IH::generic_str_match, nullptr},
    {"TXDETECTRXLOOPBACK", 218, 217, -1, 1327, 1697, 1, false, &IH::generic_str_match, nullptr},
    {"TXMARGIN", 218, 217, 3, 1335, 1705, 1, false, &IH::generic_str_match, nullptr},
    {"TXSWING", 218, 217, -1, 1336, 1706, 1, false, &IH::generic_str_match, nullptr},
    {"TX_BOUNDARY_SEL", 218, 217, 5, 1337, 1707, 1, false, &IH::generic_str_match, nullptr},
    {"REV_LOOPBK", 218, 217, -1, 1319, 1689, 1, false, &IH::generic_str_match, nullptr},
    {"RXPOLARITY", 217, 217, -1, 1287, 1288, 1, false, &IH::generic_str_match, nullptr},
    {"POWERDOWN", 218, 217, 2, 1326, 1696, 1, false, &IH::generic_str_match, nullptr},
    {"PRBS_CID_EN", 218, 217, -1, 1338, 1708, 1, false, &IH::generic_str_match, nullptr},
    {"LTR", 217, 217, -1, 1304, 1674, 1, false, &IH::generic_str_match, nullptr},
    {"BITLOC_REV_EN", 217, 217, -1, 1295, 1665, 1, false, &IH::generic_str_match, nullptr},
    {"BITSLIP", 217, 217, -1, 1286, 1658, 1, false, &IH::generic_str_match, nullptr},
    {"PLD_RX_CLK", 217, 217, -1, 1283, 1655, 1, false, &IH::generic_str_match, nullptr},
    {"PLD_TX_CLK", 218, 217, -1, 1331, 1701, 1, false, &IH::generic_str_match, nullptr},
    {"LTD", 219, 217, -1, 1303, 1673, 1, false, &IH::rx_pcs_str_match, nullptr},
    {"S_LPBK", 219, 217, -1, 1300, 1670, 1, false, &IH::rx_pcs_str_match, nullptr},
    {"RTESTBUS_SEL", 219, 217, 4, 1341, 1711, 1, false, &IH::generic_str_match, nullptr},
    {"SW_SHIFT", 219, 217, -1, 2481, 2482, 1, false, &IH::generic_str_match, nullptr},
    {"PCSCU_MDC", 68, 68, -1, 1353, 1721, 1, false, &IH::generic_str_match, nullptr},
    {"PCSCU_MDIO_DIS", 68, 68, -1, 1352, 1720, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"PCSCU_MDIO_IN", 68, 68, -1, 1354, 1722, 1, false, &IH::generic_str_match, nullptr},
    {"PCSCU_PLLURST", 68, 68, -1, 1351, 1719, 1, false, &IH::generic_str_match, nullptr},
    {"PCSCU_PMA_CRAM_TEST", 68, 68, -1, 1356, 1724, 1, false, &IH::generic_str_match, nullptr},
    {"PCSCU_SCAN_MODE_N", 68, 68, -1, 1357, 1725, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"PCSCU_SCAN_SHIFT_N", 68, 68, -1, 1358, 1726, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"PCSCU_SER_SHIFT_LOAD", 68, 68, -1, 1355, 1723, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"PCSCU_REFCLK_DIG", 68, 68, -1, 1363, 1729, 1, false, &IH::generic_str_match, nullptr},
    {"RX_DET_CLK", 68, 68, 4, 1350, 1718, 1, false, &IH::generic_str_match, &IH::get_glevor_cmu_rx_det_clk_arch_group},
    {"RXURST", 68, 68, 4, 1347, 1715, 1, false, &IH::glevor_rxurst_str_match, &IH::get_glevor_cmu_rx_analog_reset_arch_group},
    {"RXURSTPCS", 68, 68, 4, 1345, 1713, 1, false, &IH::generic_str_match, &IH::get_cmu_urstpcs_arch_group},
    {"TXURSTPCS", 68, 68, 4, 1346, 1714, 1, false, &IH::generic_str_match, &IH::get_cmu_urstpcs_arch_group},
    {"PDB", 68, 68, 4, 1349, 1717, 1, false, &IH::glevor_rx_power_down_str_match, &IH::get_glevor_cmu_rx_power_down_arch_group},
    {"_TXD", 218, 217, 22, 1322, 1692, 1, false, &IH::generic_str_match_followed_by_number, nullptr},
    {"_TXD", 218, 217, 20, 1321, 1691, 1, SUB, &IH::generic_str_match_followed_by_number, &IH::get_glevor_tx_pia_data_in_arch_group},
    {"_TXD", 218, 217, 2, 1323, 1693, 1, SUB, &IH::generic_str_match_followed_by_number, &IH::get_glevor_tx_pia_ctrl_enable_arch_group},
    {"_TXD", 218, 217, 2, 1324, 1694, 1, SUB, &IH::generic_str_match_followed_by_number, &IH::get_glevor_tx_pia_force_disp_arch_group},
    {"_TXD", 218, 217, 2, 1325, 1695, 1, SUB, &IH::generic_str_match_followed_by_number, &IH::get_glevor_tx_pia_disp_val_arch_group},
    {"BIST_SCANEN", 227, 227, -1, 1374, 1736, 1, false, &IH::generic_str_match, nullptr},
    {"BIST_SCANIN", 227, 227, -1, 1375, 1737, 1, false, &IH::generic_str_match, nullptr},
    {"BIST_TESTEN", 227, 227, -1, 1376, 1738, 1, false, &IH::generic_str_match, nullptr},
    {"BISTEN_RCV0", 227, 227, -1, 1377, 1739, 1, false, &IH::generic_str_match, nullptr},
    {"BISTEN_RPL", 227, 227, -1, 1379, 1741, 1, false, &IH::generic_str_match, nullptr},
    {"SCAN_MODE_N", 227, 227, -1, 1380, 1742, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"CORE_CRST", 227, 227, -1, 1382, 1744, 1, false, &IH::generic_str_match, nullptr},
    {"CORE_POR", 227, 227, -1, 1383, 1745, 1, false, &IH::generic_str_match, nullptr},
    {"CORE_RST", 227, 227, -1, 1384, 1746, 1, false, &IH::generic_str_match, nullptr},
    {"CORE_SRST", 227, 227, -1, 1385, 1747, 1, false, &IH::generic_str_match, nullptr},
    {"CPL_ERR", 227, 227, 7, 1386, 1748, 1, false, &IH::generic_str_match, nullptr},
    {"CPL_PENDING", 227, 227, -1, 1387, 1749, 1, false, &IH::generic_str_match, nullptr},
    {"DBG_PIPEX1_RX", 227, 227, 15, 1391, 1753, 1, false, &IH::generic_str_match, nullptr},
    {"DL_ASPM_CR0", 227, 227, -1, 1392, 1754, 1, false, &IH::generic_str_match, nullptr},
    {"DL_COMCLK_REG", 227, 227, -1, 1393, 1755, 1, false, &IH::generic_str_match, nullptr},
    {"DL_DATA_UPFC", 227, 227, 12, 1395, 1757, 1, false, &IH::generic_str_match, nullptr},
    {"DL_INH_DLLP", 227, 227, -1, 1397, 1759, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"DL_MAXPLOAD_DCR", 227, 227, 3, 1398, 1760, 1, false, &IH::generic_str_match, nullptr},
    {"DL_REQ_PHYCFG", 227, 227, 4, 1399, 1761, 1, false, &IH::generic_str_match, nullptr},
    {"DL_REQ_PHYPM", 227, 227, 4, 1400, 1762, 1, false, &IH::generic_str_match, nullptr},
    {"DL_REQ_UPFC", 227, 227, -1, 1401, 1763, 1, false, &IH::generic_str_match, nullptr},
    {"DL_REQ_WAKE", 227, 227, -1, 1402, 1764, 1, false, &IH::generic_str_match, nullptr},
    {"DL_RX_ECRCCHK", 227, 227, -1, 1403, 1765, 1, false, &IH::generic_str_match, nullptr},
    {"DL_SND_UPFC", 227, 227, -1, 1404, 1766, 1, false, &IH::generic_str_match, nullptr},
    {"DL_TX_REQ_PM", 227, 227, -1, 1405, 1767, 1, false, &IH::generic_str_match, nullptr},
    {"DL_TX_TYP_PM", 227, 227, 3, 1406, 1768, 1, false, &IH::generic_str_match, nullptr},
    {"DL_TXCFG_EXTSY", 227, 227, -1, 1407, 1769, 1, false, &IH::generic_str_match, nullptr},
    {"DL_TYP_UPFC", 227, 227, 2, 1408, 1770, 1, false, &IH::generic_str_match, nullptr},
    {"DL_VC_CTRL", 227, 227, 8, 1409, 1771, 1, false, &IH::generic_str_match, nullptr},
    {"HIP_MDC", 227, 227, -1, 1412, 1774, 1, false, &IH::generic_str_match, nullptr},
    {"HIP_MDIO_DIS", 227, 227, -1, 1413, 1775, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"HIP_MDIO_IN", 227, 227, -1, 1414, 1776, 1, false, &IH::generic_str_match, nullptr},
    {"HIP_SER_SHIFT_LOAD", 227, 227, -1, 1415, 1777, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"LMI_ADDR", 227, 227, 12, 1416, 1778, 1, false, &IH::generic_str_match, nullptr},
    {"LMI_RDEN", 227, 227, -1, 1418, 1780, 1, false, &IH::generic_str_match, nullptr},
    {"LMI_WREN", 227, 227, -1, 1419, 1781, 1, false, &IH::generic_str_match, nullptr},
    {"MODE", 227, 227, 2, 1420, 1782, 1, false, &IH::generic_str_match_followed_by_number, nullptr},
    {"PHY_RST", 227, 227, -1, 1421, 1783, 1, false, &IH::generic_str_match, nullptr},
    {"PHY_SRST", 227, 227, -1, 1422, 1784, 1, false, &IH::generic_str_match, nullptr},
    {"PLD_RST", 227, 227, -1, 1424, 1786, 1, false, &IH::generic_str_match, nullptr},
    {"PLD_SRST", 227, 227, -1, 1425, 1787, 1, false, &IH::generic_str_match, nullptr},
    {"RX_MASK_VC0", 227, 227, -1, 1426, 1788, 1, false, &IH::generic_str_match, nullptr},
    {"RX_READY_VC0", 227, 227, -1, 1428, 1790, 1, false, &IH::generic_str_match, nullptr},
    {"SCAN_EN", 227, 227, -1, 1430, 1792, 1, false, &IH::generic_str_match, nullptr},
    {"SWDN_IN", 227, 227, 3, 1431, 1793, 1, false, &IH::generic_str_match, nullptr},
    {"SWUP_IN", 227, 227, 7, 1432, 1794, 1, false, &IH::generic_str_match, nullptr},
    {"TL_AER_MSI_NUM", 227, 227, 5, 1434, 1796, 1, false, &IH::generic_str_match, nullptr},
    {"TL_APP_INTA_STS", 227, 227, -1, 1435, 1797, 1, false, &IH::generic_str_match, nullptr},
    {"TL_APP_MSI_REQ", 227, 227, -1, 1437, 1799, 1, false, &IH::generic_str_match, nullptr},
    {"TL_APP_MSI_TC", 227, 227, 3, 1438, 1800, 1, false, &IH::generic_str_match, nullptr},
    {"TL_HPG_CTRLER", 227, 227, 5, 1439, 1801, 1, false, &IH::generic_str_match, nullptr},
    {"TL_PEX_MSI_NUM", 227, 227, 5, 1440, 1802, 1, false, &IH::generic_str_match, nullptr},
    {"TL_PM_AUXPWR", 227, 227, -1, 1441, 1803, 1, false, &IH::generic_str_match, nullptr},
    {"TL_PM_DATA", 227, 227, 10, 1442, 1804, 1, false, &IH::generic_str_match, nullptr},
    {"TL_PM_EVENT", 227, 227, -1, 1443, 1805, 1, false, &IH::generic_str_match, nullptr},
    {"TL_PME_TO_CR", 227, 227, -1, 1444, 1806, 1, false, &IH::generic_str_match, nullptr},
    {"TL_SLOTCLK_CFG", 227, 227, -1, 1445, 1807, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"TX_EOP_VC0_0", 227, 227, -1, 1450, 1812, 1, false, &IH::generic_str_match, nullptr},
    {"TX_ERR_VC0", 227, 227, -1, 1454, 1816, 1, false, &IH::generic_str_match, nullptr},
    {"TX_SOP_VC0_0", 227, 227, -1, 1456, 1818, 1, false, &IH::generic_str_match, nullptr},
    {"TX_VALID_VC0", 227, 227, -1, 1460, 1822, 1, false, &IH::generic_str_match, nullptr},
    {"MEAB_HIP_TEST_ENABLE", 227, 227, -1, 1390, 1752, 1, false, &IH::generic_str_match, nullptr},
    {"MEAB_REGSCANEN", 227, 227, -1, 1388, 1750, 1, false, &IH::generic_str_match, nullptr},
    {"MEAB_REGSCANIN", 227, 227, -1, 1389, 1751, 1, false, &IH::generic_str_match, nullptr},
    {"CORE_CLK_IN", 227, 227, -1, 1381, 1743, 1, false, &IH::generic_str_match, nullptr},
    {"DL_CTRL_LINK2", 227, 227, 13, 1394, 1756, 1, false, &IH::generic_str_match, nullptr},
    {"DL_HDR_UPFC", 227, 227, 8, 1396, 1758, 1, false, &IH::generic_str_match, nullptr},
    {"DL_VCID_MAP", 227, 227, 24, 1410, 1772, 1, false, &IH::generic_str_match, nullptr},
    {"DL_VCID_UPFC", 227, 227, 3, 1411, 1773, 1, false, &IH::generic_str_match, nullptr},
    {"TX_DATA_VC0_0", 227, 227, 64, 1446, 1808, 1, false, &IH::generic_str_match, nullptr},
    {"LMI_DIN", 227, 227, 32, 1417, 1779, 1, false, &IH::generic_str_match, nullptr},
    {"TEST_IN_HIP", 227, 227, 40, 1433, 1795, 1, false, &IH::generic_str_match, nullptr},
    {"PLD_CLK", 227, 227, -1, 1423, 1785, 1, false, &IH::generic_str_match, nullptr},
    {"TL_APP_MSI_NUM", 227, 227, 5, 1436, 1798, 1, false, &IH::generic_str_match, nullptr},
    {"EXTRAIN", 227, 227, 12, 1462, 1824, 1, false, &IH::generic_str_match, nullptr},
    {"CAL_CLK", 71, 71, -1, 1647, 1825, 1, false, &IH::generic_str_match, nullptr},
    {"CAL_PDB", 71, 71, -1, 1648, 1826, 1, false, &IH::generic_str_match, nullptr},
    {"TEST_CNTL", 71, 71, -1, 1649, 1827, 1, false, &IH::generic_str_match, nullptr},
};
// clang-format on
constexpr std::size_t kNumSignals = sizeof kGlevorLeimInvertRows / sizeof kGlevorLeimInvertRows[0];
// The two swap positions below are plain row numbers, so a row added or removed must be matched
// there as well. The count catches a changed length, but not two rows that trade places.
static_assert(kNumSignals == 130, "130 interface signals");

// The invert table lists "DL_HDR_UPFC" and "DL_DATA_UPFC" in each other's places.
constexpr std::size_t kInvertSwapFirst = 67;
// Counted from 0, row 67 is "DL_DATA_UPFC" and row 118 is "DL_HDR_UPFC". The invert populate
// method cuts the shared table at these two places.
constexpr std::size_t kInvertSwapSecond = 118;

// The CMU test-in LEIM row ends the LEIM table: one block, the device's test-in width.
// clang-format off
const ROW kGlevorLeimTestinRow[] = {
    {"", 228, 0, kTestinWidth, 1360, true, false, SUB, &IH::cmu_testin_match, &IH::get_glevor_cmu_testin_arch_group},
};

// The interface clock muxes: pattern, block type, count block type, index size, type,
// DUMB flag, DUMB groups, sub-group flag, matcher, arch implementation.
const ROW kGlevorClkmuxRows[] = {
    {"PLD_RX_CLK",  217, 217, -1,           1276, true, false, false, &IH::generic_str_match, nullptr},
    {"PLD_TX_CLK",  218, 217, -1,           1275, true, false, false, &IH::generic_str_match, nullptr},
    {"RX_DET_CLK",  68,  68,  4,            1273, true, false, false, &IH::generic_str_match, &IH::get_glevor_cmu_rx_det_clk_arch_group},
    {"CORE_CLK_IN", 227, 227, -1,           1280, true, false, false, &IH::generic_str_match, nullptr},
    {"PLD_CLK",     227, 227, -1,           1279, true, false, false, &IH::generic_str_match, nullptr},
    {"CAL_CLK",     71,  71,  -1,           1281, true, false, false, &IH::generic_str_match, nullptr},
    {"",            228, 0,   kTestinWidth, 1361, true, false, SUB,   &IH::cmu_testin_match,  &IH::get_glevor_cmu_testin_arch_group},
};

// The hard IPs' wrap-back bits: no matcher (set by the hard-IP reader).
const ROW kGlevorWrpbckRows[] = {
    {"", 227, 227, -1, 1373, true, DUMB, false, nullptr, nullptr},
};
// clang-format on

// The interface strips of the devices.
// clang-format off
const FABGEN3_GLEVOR_HSSI_INTERFACE_DEVICE kInterfaceDevices[] = {
    {297, 2,  27, 192},
    {298, 7,  32, 512},
    {300, 3,  62, 256},
    {303, 15, 74, 1024},
};
// clang-format on

// The fixed mapped groups: type, block type, the aux codes of settings 0 to 2.
struct MAPPED_GROUP {
  // The build writes codes[k] into setting k of the group's aux mux. The array length is tied to
  // the aux mux size of 3 and to the loop over three settings there.
  int type;
  int block_type;
  int codes[3];
};
// Settings 0, 1 and 2 of the CMU group take the codes 2, 1 and -2, while the AUX group below takes
// each setting's own number as its code. The order within the braces is therefore significant.
const MAPPED_GROUP kCmuInterfaceGroup = {1854, 68, {2, 1, -2}};
const MAPPED_GROUP kAuxInterfaceGroup = {1855, 71, {0, 1, 2}};

// Calls f for each index of a record's groups: -1 alone for an unindexed record, else 0 to
// m_index_size - 1 (none for a size of 0 or below).
template <class F>
void for_each_index(const HELPER& record, F f) {
  // An index size of -1 means one group without an index, and that group is built and looked up
  // under index -1. It differs from a size of 0, which gives no group, as for the test-in rows
  // when the width is 0.
  if (record.m_index_size == -1) {
    f(-1);
    return;
  }
  // A size of 4, for instance, calls f with 0, 1, 2 and 3. The same order is used when groups are
  // made and when the fill pass finds them again.
  for (int32_t i = 0; i < record.m_index_size; ++i) f(i);
}

// A plain substring test, sensitive to case and blind to position: "CAL_PDB" holds "PDB" but not
// "_URX_PDB".
bool contains(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// The group index of a value, -1 when it leaves int's range.
int group_index(int64_t value) { return value < INT32_MIN || value > INT32_MAX ? -1 : static_cast<int>(value); }

// The TX data bus: two words of 11.
int tx_pia_group(int32_t bus_index, int place) { return fabgen3_hssi_tx_bus_word_at(bus_index, place, 2); }
// The whole TX bus has 22 groups in the LEIM table, two words of 11 places. Places 8, 9 and 10 of
// a word serve the three control getters, which is why each of their records has an index size of
// 2, one group per word.
int tx_pia_data_group(int32_t bus_index) { return fabgen3_hssi_tx_bus_data_bit(bus_index, 2); }

}  // namespace

// Finds the strip of a device by its enum number. The result points into the static table, so it
// stays valid for the whole run and must not be freed. An unlisted device gives null, which the
// build reports and treats as a device without a strip.
const FABGEN3_GLEVOR_HSSI_INTERFACE_DEVICE* fabgen3_glevor_hssi_interface_device(int device) {
  // The device numbers in the table are distinct, so the first hit is the sole one and the order
  // of the rows has no effect.
  for (const FABGEN3_GLEVOR_HSSI_INTERFACE_DEVICE& row : kInterfaceDevices)
    if (row.device == device) return &row;
  return nullptr;
}

// ================================================================ matchers and getters

bool HELPER::glevor_rx_power_down_str_match(const std::string& name) {
  // The row's own pattern "PDB" is not consulted. The longer "_URX_PDB" together with the quad
  // prefix and block type 68 keeps other power-down names, such as the AUX block's "CAL_PDB", away
  // from the CMU record.
  return contains(name, "HSSI_QUAD") && m_block_type == B(68) && contains(name, "_URX_PDB");
}

// Accepts the analog reset alone. "RXURST" is also the beginning of "RXURSTPCS", which has a row
// of its own, so a plain match on the pattern would take both; asking for "RXURSTPMA" keeps the
// two apart.
bool HELPER::glevor_rxurst_str_match(const std::string& name) {
  if (!contains(name, "HSSI_QUAD") || m_block_type != B(68)) return false;
  // 1347 and 1715 are the LEIM and invert types of the same "RXURST" row, so one matcher serves
  // both tables.
  const int type = static_cast<int>(m_arch_group_type);
  return (type == 1347 || type == 1715) && contains(name, "RXURSTPMA");
}

namespace {

// A CMU channel getter's lookup: the channel is the group index, the CMU of the name's quad
// the instance. Without an owner there is no instance: the getter declines.
bool glevor_cmu_channel_lookup(HELPER& record, ASMDB_DIE* die, const std::string& name,
                               ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                               unsigned& index) {
  // The handlers set the record's builder just before they ask it for a group. A caller that skips
  // this step gets a report and a declined lookup, and the output arguments stay as they were.
  FABGEN3_HSSI_BUILDER* builder = record.m_hssi_builder;
  if (!FABGEN3_CHECK(builder != nullptr, "m_hssi_builder != NULL")) return false;
  const int channel = builder->get_quad_channel_index_from_rba_string(name);
  // The cast keeps a sentinel recognisable: instance_in_group compares the unsigned value with
  // kNoInstance and drops the write.
  index = static_cast<unsigned>(builder->get_group_index(name, record.m_block_type));
  // Just one of the two pointers is set, depending on the record's kind; the other keeps the
  // caller's value. The invert records are plain-bit groups, while the LEIM and clock-mux records
  // are standard ones.
  if (record.m_is_dumb)
    arch_group_dumb = fabgen_find_arch_group_dumb(die, record.m_arch_group_type, channel, record.m_block_type);
  else
    arch_group_std = fabgen_find_arch_group_std(die, record.m_arch_group_type, channel, record.m_block_type);
  // True means that the lookup was made, not that a group exists. The handlers test the group
  // pointer themselves before they write.
  return true;
}

}  // namespace

// One getter serves the "RX_DET_CLK" rows of the LEIM, invert and clock-mux tables, because each
// of them keeps a group per channel, indexed 0 to 3. A name without "PMA" is declined before the
// outputs are touched. The primary info goes unused, as these are primary rows themselves.
bool HELPER::get_glevor_cmu_rx_det_clk_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                                  ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                                  ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)info;
  if (!contains(name, "PMA")) return false;
  return glevor_cmu_channel_lookup(*this, die, name, arch_group_std, arch_group_dumb, index);
}

// Serves the "RXURST" row. The name test repeats the one in glevor_rxurst_str_match, so the getter
// also declines other resets when it is reached by another route.
bool HELPER::get_glevor_cmu_rx_analog_reset_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                                       ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                                       ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)info;
  if (!contains(name, "RXURSTPMA")) return false;
  return glevor_cmu_channel_lookup(*this, die, name, arch_group_std, arch_group_dumb, index);
}

// Serves the "PDB" row, whose matcher already asks for "_URX_PDB". Channel and instance both come
// from the name, as in the two getters before.
bool HELPER::get_glevor_cmu_rx_power_down_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                                     ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                                     ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)info;
  if (!contains(name, "_URX_PDB")) return false;
  return glevor_cmu_channel_lookup(*this, die, name, arch_group_std, arch_group_dumb, index);
}

// The name is not parsed again: the primary "_TXD" row has left the bus index and the block
// instance in info. The sub-group row must therefore come after that primary row in the table, or
// it would work from an empty info.
bool HELPER::get_glevor_tx_pia_data_in_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                                  ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                                  ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)name;
  return find_sub_group(die, tx_pia_data_group(info.m_bus_index), info.m_instance_index, arch_group_std,
                        arch_group_dumb, index);
}

// Place 8 of a bus word is the control-enable bit, so the lookup gives one group for each of the
// two words. The instance is the one the primary "_TXD" row found.
bool HELPER::get_glevor_tx_pia_ctrl_enable_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                                      ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                                      ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)name;
  return find_sub_group(die, tx_pia_group(info.m_bus_index, 8), info.m_instance_index, arch_group_std, arch_group_dumb,
                        index);
}

// Works as the control-enable getter does, with place 9 of the word.
bool HELPER::get_glevor_tx_pia_force_disp_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                                     ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                                     ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)name;
  return find_sub_group(die, tx_pia_group(info.m_bus_index, 9), info.m_instance_index, arch_group_std, arch_group_dumb,
                        index);
}

// Works as the control-enable getter does, with place 10, the last of the 11 places of a word.
bool HELPER::get_glevor_tx_pia_disp_val_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                                   ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                                   ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)name;
  return find_sub_group(die, tx_pia_group(info.m_bus_index, 10), info.m_instance_index, arch_group_std, arch_group_dumb,
                        index);
}

// Finds a test-in group by position instead of by name: the row within the interface strip and the
// input number give the group, and the x side gives the instance. The name is used just for the
// report, which is why the test-in rows have an empty pattern.
bool HELPER::get_glevor_cmu_testin_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                              ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                              ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  // The unsigned cast turns a negative row into a very large one, which then fails the test
  // against the last row.
  const uint32_t row = static_cast<uint32_t>(info.m_rba_y);
  const uint32_t first = static_cast<uint32_t>(info.m_first_interface_row);
  // In the empty strip of an unknown device (first 1, last 0) row 0 fails the first test and any
  // higher row the second, so such a device places no test-in line.
  if (row < first || row > static_cast<uint32_t>(info.m_last_interface_row)) return false;
  // A row holds 32 test-in groups: a larger input number would be the next row's.
  const uint32_t input = static_cast<uint32_t>(info.m_leim_index);
  if (input >= FABGEN3_GLEVOR_TESTIN_PER_ROW) {
    const bool clock = m_arch_group_type == kGroupTestinClkmux;
    FABGEN3_REPORT(std::string(clock ? "Unexpected HSSI_CLKMUX index " : "Unexpected HSSIIN index ") +
                   std::to_string(input) + ": " + name);
    // The group type decides the wording of the report, since the LEIM and the clock-mux tables
    // share this getter.
    return false;
  }
  // The two sides share a group and differ in the instance: x = 0 is instance 0 and any other x is
  // instance 1.
  index = info.m_sw_x != 0 ? 1u : 0u;
  // Rows are numbered from the start of the strip. With a first row of 2, input 7 on row 5 gives
  // (5 - 2) * 32 + 7 = 103. The product is taken in 64 bits, so a value outside int's range
  // reaches group_index whole and becomes -1 instead of wrapping to a wrong group.
  const int group = group_index(static_cast<int64_t>(row - first) * FABGEN3_GLEVOR_TESTIN_PER_ROW + input);
  find_group(die, group, m_block_type, arch_group_std, arch_group_dumb);
  return true;
}

// ================================================================ tables

namespace {

// Gives the table functions a way to ask for the number of blocks of a type, which becomes the
// number of group instances. The returned function holds a reference to the builder and reads its
// maps when it is called, so the builder must outlive it and the block maps must be filled before
// the interface tables are made.
FABGEN3_HSSI_COUNT_OF glevor_counts(const FABGEN3_GLEVOR_HSSI_BUILDER& builder) {
  return [&builder](int count_block_type) -> uint32_t {
    switch (count_block_type) {
      case 217:
        return static_cast<uint32_t>(builder.m_gid_to_rx_pcs_map.size());
      case 68:
        return static_cast<uint32_t>(builder.m_gid_to_cmu_map.size());
      case 227:
        return static_cast<uint32_t>(builder.m_gid_to_pcie_hip.size());
      case 71:
        return static_cast<uint32_t>(builder.m_gid_to_aux_map.size());
      // The test-in rows carry a count block type of 0 and end up here.
      default:
        return 0;
    }
  };
}

}  // namespace

// Lists the LEIM records, the 130 signals first and the test-in record last. Both facts matter: a
// record's position is its mux id in the LEIM maps, so moving a row changes the ids, and the fill
// pass takes the test-in width from the last record it walks.
void FABGEN3_GLEVOR_HSSI_BUILDER::populate_hssi_interface_leim_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  const int width = static_cast<int>(m_hssi_interface_cmu_testin_width);
  const FABGEN3_HSSI_COUNT_OF counts = glevor_counts(*this);
  fabgen3_append_interface_pair_rows(table, kGlevorLeimInvertRows, kNumSignals, false, width, counts, kPath);
  fabgen3_append_interface_rows(table, kGlevorLeimTestinRow, 1, width, counts, kPath);
}

// Lists the invert records from the same rows as the LEIM table, with the invert flag set. Five
// pieces put rows 67 and 118 in each other's places: rows 0 to 66, row 118, rows 68 to 117, row 67
// and rows 119 to 129, which makes 67 + 1 + 50 + 1 + 11 = 130. There is no test-in record, because
// test-in lines have no invert group in these tables.
void FABGEN3_GLEVOR_HSSI_BUILDER::populate_hssi_interface_invert_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  const int width = static_cast<int>(m_hssi_interface_cmu_testin_width);
  const FABGEN3_HSSI_COUNT_OF counts = glevor_counts(*this);
  const PAIR* rows = kGlevorLeimInvertRows;
  fabgen3_append_interface_pair_rows(table, rows, kInvertSwapFirst, true, width, counts, kPath);
  fabgen3_append_interface_pair_rows(table, rows + kInvertSwapSecond, 1, true, width, counts, kPath);
  // The first argument skips row 67, which is appended later, and the length of 50 stops just
  // before row 118, which has already been appended.
  fabgen3_append_interface_pair_rows(table, rows + kInvertSwapFirst + 1, kInvertSwapSecond - kInvertSwapFirst - 1, true,
                                     width, counts, kPath);
  fabgen3_append_interface_pair_rows(table, rows + kInvertSwapFirst, 1, true, width, counts, kPath);
  fabgen3_append_interface_pair_rows(table, rows + kInvertSwapSecond + 1, kNumSignals - kInvertSwapSecond - 1, true,
                                     width, counts, kPath);
}

// The width is needed for the last row, whose index size depends on the device. The build must
// therefore have set m_hssi_interface_cmu_testin_width before it asks for this table.
void FABGEN3_GLEVOR_HSSI_BUILDER::populate_hssi_interface_clkmux_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  fabgen3_append_interface_rows(table, kGlevorClkmuxRows, sizeof kGlevorClkmuxRows / sizeof kGlevorClkmuxRows[0],
                                static_cast<int>(m_hssi_interface_cmu_testin_width), glevor_counts(*this), kPath);
}

// The width argument is 0 because the single wrap-back row has no index.
void FABGEN3_GLEVOR_HSSI_BUILDER::populate_hssi_interface_wrpbck_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  fabgen3_append_interface_rows(table, kGlevorWrpbckRows, 1, 0, glevor_counts(*this), kPath);
}

// GLEVOR adds no records of this kind, so the table is left just as the caller passed it.
void FABGEN3_GLEVOR_HSSI_BUILDER::populate_hssi_interface_rpmadirect_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  (void)table;
}

// The serial is 0 until the interface groups are built on a die, and it goes back to 0 when a
// build is called without one. Before that point the block counts and the test-in width that go
// into the tables may still change.
bool FABGEN3_GLEVOR_HSSI_BUILDER::interface_tables_fixed() { return m_interface_groups_serial != 0; }

// Extends the base class's step with the memo of the last LEIM line. The memo's steps hold
// pointers to records and groups, so it has to go together with the other remembered names.
void FABGEN3_GLEVOR_HSSI_BUILDER::forget_name_memos() {
  FABGEN3_HSSI_BUILDER::forget_name_memos();
  m_leim_line_memo.forget();
}

// The LEIM memo holds one line at a time, so it adds 1 or 0 to the base class's number.
std::size_t FABGEN3_GLEVOR_HSSI_BUILDER::num_remembered_names() const {
  return FABGEN3_HSSI_BUILDER::num_remembered_names() + (m_leim_line_memo.valid ? 1u : 0u);
}

// ================================================================ interface groups

void FABGEN3_GLEVOR_HSSI_BUILDER::build_hssi_interface_archgroups(ASMDB_DIE* die, uint32_t num_lab_lines,
                                                                  uint32_t num_interface_lines,
                                                                  uint32_t num_leim_inputs) {
  // The device's strip; an unknown device (or one without its extent) keeps none: no line
  // lies in an empty strip, and no test-in group is built.
  m_hssi_interface_low_coord = 1;
  // The strip is reset before anything can fail. A rebuild for an unknown device would otherwise
  // keep the rows and the width of the device before it.
  m_hssi_interface_high_coord = 0;
  m_hssi_interface_cmu_testin_width = 0;
  const DEV_LOCATION_DESC* loc_desc =
      m_basic_info != nullptr ? m_basic_info->get_location_by_enum(DEV_LOCATION_Y) : nullptr;
  // A missing location description is reported, but the build goes on: the signal groups do not
  // depend on the strip, so they are made in any case.
  FABGEN3_CHECK(loc_desc != nullptr, "loc_desc != NULL");
  const FABGEN3_GLEVOR_HSSI_INTERFACE_DEVICE* device =
      m_basic_info != nullptr ? fabgen3_glevor_hssi_interface_device(static_cast<int>(m_basic_info->get_device_enum()))
                              : nullptr;
  if (device == nullptr) FABGEN3_REPORT("Unsupported Glevor device");
  if (device != nullptr && loc_desc != nullptr) {
    m_hssi_interface_low_coord = device->first_row;
    m_hssi_interface_high_coord = device->last_row;
    // The die's extent in rows times 32, less the device's offset. An extent of 28 with an offset
    // of 192 gives 896 - 192 = 704 groups. The arithmetic is signed and in 64 bits so that a
    // negative result is seen as such; a width outside the permitted range is reported and stays
    // 0.
    const int64_t width =
        static_cast<int64_t>(FABGEN3_GLEVOR_TESTIN_PER_ROW) * loc_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT) -
        device->testin_offset;
    // The width counts groups: below 0 (a die lower than its interface strip) there are none.
    if (FABGEN3_CHECK(width >= 0 && width <= FABGEN3_GLEVOR_MAX_TESTIN_WIDTH, "m_hssi_interface_cmu_testin_width >= 0"))
      m_hssi_interface_cmu_testin_width = static_cast<uint32_t>(width);
  }
  // Kept for the half-populated fill pass, which works out from it how many lab lines should
  // remain unused in a first stage.
  m_num_interface_lines = num_interface_lines;
  m_hssi_interface_line_count = num_interface_lines;
  // From here on interface_tables_fixed is true for a real die and false for a null one.
  m_interface_groups_serial = die != nullptr ? die->get_serial() : 0;
  // The remembered line points at groups of an earlier build, so a replay after this point would
  // write into the wrong die.
  m_leim_line_memo.valid = false;
  if (!FABGEN3_CHECK(die != nullptr, "die != NULL")) return;

  // One table is used for the four kinds of records in turn. It has to be cleared between them, as
  // the populate methods append.
  FABGEN3_HSSI_INTERFACE_TABLE table;
  // LEIM groups: first stage, second stage and the clock input.
  populate_hssi_interface_leim_arch_group(table);
  for (const HELPER& record : table) {
    for_each_index(record, [&](int index) {
      // Three slots: 0 is the first stage, 1 the second stage and 2 the clock input.
      // handle_hssi_interface_leim uses the same numbers for its mux_slot argument.
      ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, record.m_arch_group_type, record.m_num_instances,
                                                3u, index, record.m_block_type);
      // The first stage has one setting per interface line and a mapping over the lab lines. The
      // LEIM handler later fills that mapping with the code of the setting that reaches each line.
      const ASMDB_HETEROGENEOUS_ENCODED_MUX first_stage(num_interface_lines, num_lab_lines);
      group->add_mux(&first_stage, 0);
      group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lab_lines), 0);
      // The selection mux of slot 0 takes the value s at lab line s, so here each line is told
      // apart by its own number.
      for (uint32_t s = 0; s < num_lab_lines; ++s) group->set_selection_mux_bit_value(static_cast<int>(s), s, 0);
      const ASMDB_HETEROGENEOUS_ENCODED_MUX second_stage(num_leim_inputs, num_lab_lines);
      group->add_mux(&second_stage, 1);
      group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lab_lines), 1);
      // In slot 1 the value is 1 for every lab line, unlike slot 0, where it follows the line
      // number. The last argument names the slot, and the two loops differ just in the value and
      // in that slot.
      for (uint32_t s = 0; s < num_lab_lines; ++s) group->set_selection_mux_bit_value(1, s, 1);
      // A single setting: a clock input is either written or not, so slot 2 writes use setting 0.
      const ASMDB_ENCODED_MUX clock_input(1);
      group->add_mux(&clock_input, 2);
      die->add_arch_group(group);
    });
  }
  // Invert groups: a default setting before each group, but for "TEST_IN_HIP" bit 3.
  table.clear();
  populate_hssi_interface_invert_arch_group(table);
  for (const HELPER& record : table) {
    for_each_index(record, [&](int index) {
      ASMDB_ARCH_GROUP_DUMB* group =
          FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, record.m_arch_group_type, record.m_num_instances, record.m_dumb_default,
                      index, record.m_block_type);
      // The "TEST_IN_HIP" record has an index size of 40, so 39 of its groups get the default and
      // index 3 gets its group alone. Rows marked kNoDefault in the table give no default setting
      // either.
      if (record.m_has_default && !(static_cast<int>(record.m_arch_group_type) == 1795 && index == 3))
        die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, record.m_default_value));
      die->add_arch_group(group);
    });
  }
  // Clock muxes of seven inputs.
  table.clear();
  populate_hssi_interface_clkmux_arch_group(table);
  for (const HELPER& record : table) {
    for_each_index(record, [&](int index) {
      // A single slot, 0, with the seven inputs as its settings. Both the clock-mux handler and
      // the test-in fill pass rely on that layout.
      ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, record.m_arch_group_type, record.m_num_instances,
                                                1u, index, record.m_block_type);
      const ASMDB_SIMPLE_MUX mux(kClkmuxInputs);
      group->add_mux(&mux, 0);
      die->add_arch_group(group);
    });
  }
  // The wrap-back bits.
  table.clear();
  populate_hssi_interface_wrpbck_arch_group(table);
  for (const HELPER& record : table)
    for_each_index(record, [&](int index) {
      die->add_arch_group(FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, record.m_arch_group_type, record.m_num_instances,
                                      record.m_dumb_default, index, record.m_block_type));
    });
  // The fixed groups of the CMU and AUX blocks, set by the transceiver readers.
  for (const auto& [row, count] :
       {std::pair<const MAPPED_GROUP*, std::size_t>{&kCmuInterfaceGroup, m_gid_to_cmu_map.size()},
        {&kAuxInterfaceGroup, m_gid_to_aux_map.size()}}) {
    // The number of instances is the number of CMU or AUX blocks found so far, so those maps must
    // be filled before the build. An empty map still gives a group, with no instances.
    ASMDB_ARCH_GROUP_STD* group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, T(row->type), static_cast<uint32_t>(count), 1u, -1, B(row->block_type));
    ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, 3);
    // The mapped mux is built on the aux mux, so the aux mux must exist first.
    ASMDB_MAPPED_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_MAPPED_ENCODED_MUX, 2, aux);
    group->add_mux(mux, 0);
    group->add_aux_mux(aux, 0);  // the group takes the aux mux
    // The mapped mux was needed just for add_mux, so it is deleted here. The aux mux must not be
    // deleted, because it now belongs to the group and would be freed twice.
    FABGEN3_DELETE(mux);
    // Setting k gets codes[k]: for the CMU group 0, 1 and 2 become 2, 1 and -2.
    for (uint32_t setting = 0; setting < 3; ++setting) group->set_aux_mux_bit_value(row->codes[setting], setting, 0);
    die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, 0));
    die->add_arch_group(group);
  }
}

// ================================================================ LEIM lines

namespace {

// What a primary record that took the name leaves for the sub-group records after it.
void update_primary_info(PRIMARY_ARCH_INFO& info, const HELPER& record, const std::string& name, uint32_t index,
                         bool with_bus_index) {
  // Carries the result of a primary row over to the sub-group rows of the same line, which take
  // the instance and the bus index from here instead of reading the name again.
  info.m_group_type = static_cast<int32_t>(record.m_arch_group_type);
  // The LEIM handler asks for the bus index because the "_TXD" sub-group rows need it. The
  // clock-mux handler does not, since its one sub-group row works from the position of the line. A
  // record without an index gives -1.
  if (with_bus_index)
    info.m_bus_index = record.m_index_size == -1 ? -1 : fabgen_get_index_from_string_at_end(name.c_str());
  info.m_group_block_type = static_cast<int32_t>(record.m_block_type);
  info.m_instance_index = static_cast<int32_t>(index);
}

// Whether the instance can be written: the sentinel of a block the name scheme could not
// place was reported where it arose; an instance past the group is reported here.
bool instance_in_group(const ASMDB_ARCH_GROUP_STD* group, uint32_t instance) {
  // The sentinel is dropped without a second report, and it has to be tested first: as a huge
  // unsigned number it would otherwise fail the range check and be reported once more.
  if (instance == kNoInstance) return false;
  return FABGEN3_CHECK(instance < group->get_num_instances(), "index < arch_group->get_num_instances()");
}

// Writes the bit address into a setting of one instance's mux in a slot, when the mux has it;
// whether it did.
bool set_slot_bit(ASMDB_ARCH_GROUP_STD* group, int bit_address, uint32_t setting, uint32_t instance, uint32_t slot) {
  // The mux is looked up for its size before the write, so a setting past its end is reported and
  // leaves the group unchanged. The result lets the callers know whether the line found a place.
  const ASMDB_MUX* mux = group->get_mux(instance, slot);
  if (!FABGEN3_CHECK(mux != nullptr, "mux != NULL")) return false;
  if (!FABGEN3_CHECK(setting < mux->get_size(), "mux_bit < mux->get_size()")) return false;
  group->set_mux_bit_value(bit_address, setting, instance, slot);
  return true;
}

}  // namespace

// Writes one LEIM line into each group its name leads to. The slot decides what the bit means:
// slot 0 is a first-stage setting numbered by the line's indices, slot 1 a second-stage setting
// described by 2A or 2B names, and slot 2 the clock input. A "_TXD" name can reach the primary bus
// group and then sub-groups of the same bit. The clock-mux handler calls this too, with slot 2 and
// its own line state in handed.
void FABGEN3_GLEVOR_HSSI_BUILDER::handle_hssi_interface_leim(
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& signal_name, uint32_t hssiin_index,
    FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map, const uint32_t* line_indices, uint32_t leim2_bit, uint32_t leim_map_select,
    uint32_t mux_slot, const std::string* destinations, const std::string* sources, const std::string* polarities,
    uint32_t faulty_entries, FABGEN3_REPORTED_LINE* handed) {
  if (!FABGEN3_CHECK(parser != nullptr, "parser != NULL")) return;
  const uint32_t rba_row = static_cast<uint32_t>(parser->get_rba_y());
  // A line outside the interface strip is none of this handler's business and is left without a
  // report.
  if (rba_row < m_hssi_interface_low_coord || rba_row > m_hssi_interface_high_coord) return;
  // What the slot's writes need; without it the line writes nothing.
  bool writable = mux_slot > 2 || mux_slot == 2 || FABGEN3_CHECK(leim_map_select < 2, "leim_map_select < 2");
  // Slot 0 without line indices is not reported here. The write itself returns early in that case,
  // before it looks at the cache map.
  if (writable && mux_slot == 0 && line_indices != nullptr)
    writable = FABGEN3_CHECK(cache_map != nullptr, "cache_map != NULL");
  // The 2A and 2B readers take these three arrays, so all of them are asked for before slot 1 is
  // allowed to write.
  if (writable && mux_slot == 1)
    writable = FABGEN3_CHECK(destinations != nullptr && sources != nullptr && polarities != nullptr,
                             "destinations != NULL && sources != NULL && polarities != NULL");
  // Null just when the selector is 2 or more. For slots 0 and 1 that has already cleared writable,
  // and slot 2 does not use a map, so the writes below do not meet a null map.
  FABGEN3_VESKA_RBA_LEIM_MAP* map = leim_map_select < 2 ? &m_hssi_interface_leim_maps[leim_map_select] : nullptr;

  // The first half, row, side and strip, is what the test-in getter works from. The bus index and
  // the instance are added later by the primary row that takes the line.
  PRIMARY_ARCH_INFO info;
  info.m_rba_y = parser->get_rba_y();
  info.m_sw_x = parser->get_x();
  info.m_first_interface_row = static_cast<int32_t>(m_hssi_interface_low_coord);
  info.m_last_interface_row = static_cast<int32_t>(m_hssi_interface_high_coord);
  info.m_leim_index = static_cast<int32_t>(hssiin_index);
  const int bit_address = parser->get_cram_bit_address();
  FABGEN3_HSSI_INTERFACE_INDEX& index = fetch_table(TABLE_LEIM);
  // The base for turning a record's address into its position. It holds as long as the table is
  // not rebuilt while the line is handled.
  const HELPER* const first_record = index.table().data();
  bool found = false;
  bool main_set = false;
  // group, dumb and instance are shared: a matching row or a remembered step sets them, and apply
  // reads them. They must be set before each call of apply.
  ASMDB_ARCH_GROUP_STD* group = nullptr;
  ASMDB_ARCH_GROUP_DUMB* dumb = nullptr;
  uint32_t instance = 0;
  // The line's settings are numbered by one cache, the signal's: the first row that writes
  // picks it.
  FABGEN_MUX_INDEX_CACHE* line_cache = nullptr;
  // Kept apart from the pointer because a null cache is an answer too; testing the pointer alone
  // would repeat the search for each further row.
  bool line_cache_known = false;

  // One row's write, and whether it set the line's bit; the row's position in the table is
  // its mux id in the LEIM maps. With `weigh` (the CMU test-in row of a line its rows
  // reported and did not place) nothing is written, recorded or numbered where the write
  // would replace another line's value.
  auto apply = [&](const HELPER& record, LEIM_LINE_STEP& step, bool weigh) {
    // Order matters from here: the group is checked before its instance count is read, and the
    // writable flag set above keeps null arguments out of the slot cases.
    if (!FABGEN3_CHECK(group != nullptr, "arch_group != NULL")) return false;
    if (!writable || !instance_in_group(group, instance)) return false;
    const uint32_t mux_id = static_cast<uint32_t>(&record - first_record);
    switch (mux_slot) {
      case 0: {
        if (line_indices == nullptr) return false;
        if (weigh) {
          // A weighed write must not leave traces, so the cache is looked up without making one,
          // and the setting is peeked at without giving out a new number.
          const FABGEN_MUX_INDEX_CACHE* known =
              line_cache_known ? line_cache : cache_kept_under(signal_name, cache_map);
          uint32_t kept[3];
          FABGEN3_VESKA_RBA_LEIM_MAP::keep_written_entries(line_indices, faulty_entries, kept);
          if (first_stage_meets_other(group, instance, bit_address, peek_setting(known, line_indices), kept, false))
            return false;
        }
        if (!step.cache_known) {
          // A main row's group instance is the signal; a sub-group row's line keeps its name's.
          if (!line_cache_known)
            line_cache = leim_signal_cache(const_cast<HELPER&>(record), die, signal_name, cache_map,
                                           record.m_is_subarchgroup ? nullptr : group, instance);
          // Later rows of the same line reuse this cache, so a primary group and its sub-groups
          // number the same three lines alike.
          line_cache_known = true;
          step.cache = line_cache;
          step.cache_known = true;
          // Taken after the lookup, so the memo knows the cache map as the lookup left it.
          m_leim_line_memo.cache_map_size = cache_map->size();
        }
        FABGEN_MUX_INDEX_CACHE* cache = step.cache;
        if (cache == nullptr) return false;
        // The setting is numbered from the indices as they came, while the entries marked in
        // faulty_entries are dropped just from what is stored.
        const uint32_t setting = cache->get_mux_index(line_indices);
        ASMDB_HETEROGENEOUS_ENCODED_MUX* stage = fabgen3_heterogeneous_mux(group, instance, 0);
        if (!FABGEN3_CHECK(stage != nullptr, "mux != NULL")) return false;
        uint32_t kept[3];
        FABGEN3_VESKA_RBA_LEIM_MAP::keep_written_entries(line_indices, faulty_entries, kept);
        // Stored before the range check below, so the LEIM map keeps the line indices even when
        // the setting has no bit in the first stage.
        map->store_line_indicies(mux_id, kept);
        // A setting past the first stage, or past a 32-bit line code, has no bit to set.
        if (!FABGEN3_CHECK(setting < stage->get_size() && setting < 32,
                           "mux_index < mux->get_size() && mux_index < 32"))
          return false;
        group->set_mux_bit_value(bit_address, setting, instance, 0);
        ASMDB_SIMPLE_MUX* lines = stage->get_mapping_mux();
        for (uint32_t n = 0; n < 3; ++n) {
          const uint32_t line = kept[n];
          if (line == FABGEN3_LEIM_NO_LINE) continue;
          // One line past the mapping is reported and skipped, while the other lines of the same
          // setting are still written.
          if (!FABGEN3_CHECK(line < lines->get_size(), "line_indicies[i] < map->get_size()")) continue;
          lines->set_bit_value(line, static_cast<int>(1u << setting));
        }
        return true;
      }
      case 1:
        // A group instance's second-stage codes are written by the 2B line that sets its
        // setting 1, so that setting tells whether a 2B line's codes would replace another's.
        if (weigh && entry_meets_other(group, instance, 1, leim2_bit, bit_address)) return false;
        // Setting 0 of the second stage comes from a 2A line and any other from a 2B line. The
        // names are read into the map first, because the group's second stage is set from that map
        // a few steps below.
        if (leim2_bit == 0)
          map->read_2A_line(mux_id, sources, destinations, polarities);
        else
          map->read_2B_line(mux_id, sources, destinations, polarities);
        {
          // The bit goes into the slot first. For setting 1 the map then hands its codes to the
          // group, whether or not the bit itself could be set, and the return value speaks for the
          // bit alone.
          const bool wrote = set_slot_bit(group, bit_address, leim2_bit, instance, 1);
          if (leim2_bit == 1) map->set_heterogeneous_mux(mux_id, group, instance);
          return wrote;
        }
      case 2:
        if (weigh && entry_meets_other(group, instance, 2, 0, bit_address)) return false;
        // The clock input has one setting, so the setting number is fixed at 0.
        return set_slot_bit(group, bit_address, 0, instance, 2);
      default:
        return false;
    }
  };

  // The memo spares the table walk when the same line comes again with another bit. Name, input
  // number, row, side and cache map are compared; the bit address is not, since it affects what is
  // written but not where.
  auto& memo = m_leim_line_memo;
  // A line handed over depends on what the reader or its caller's handler did: it is never
  // remembered.
  if (handed == nullptr && memo.repeats(die, signal_name, hssiin_index, info.m_rba_y, info.m_sw_x, false, cache_map)) {
    // The same writes the records make below, in their order.
    for (LEIM_LINE_STEP& step : memo.steps) {
      // The steps were stored with the group and instance found at the time, so restoring the two
      // is enough for apply to repeat the write with the new bit address.
      group = step.group;
      instance = step.instance;
      apply(*step.record, step, false);
    }
    return;
  }
  memo.start();
  // Reports made outside the writes keep the line from being remembered.
  const std::size_t reports_before = MSG_INTERNAL_ERROR::get_report_count();
  // Reports made inside apply do no harm to the memo, as a replay runs apply and makes them again.
  // A report from matching or from a getter would be lost in a replay, so such a line has to go
  // the long way each time.
  std::size_t write_reports = 0;
  // Whether a row before the CMU test-in one (or the handler that handed the line over) set
  // the line's bit and whether the line is reported (also by the reader before); and whether
  // the test-in write was weighed (such a line is not remembered: its write depends on the
  // entries).
  FABGEN3_REPORTED_LINE own_line;
  // With a line handed over, what happens here is recorded in the caller's object, so the
  // clock-mux handler can judge its own waiting test-in write afterwards.
  FABGEN3_REPORTED_LINE& line = handed != nullptr ? *handed : own_line;
  bool weighed = false;
  // Each path returns false, so the rows after a primary row also get the line: its sub-groups and
  // the test-in record at the end.
  index.for_each_match(signal_name, [&](HELPER& record) {
    record.m_hssi_builder = this;
    bool matched = false;
    if (!record.m_is_subarchgroup) {
      // Set on the match and not on a successful lookup. A primary row whose getter declines still
      // counts as having taken the line, so the unmatched report at the end is not made.
      found = true;
      if (record.has_specific_arch_implementation()) {
        matched = record.get_specific_arch_implementation(die, signal_name, group, dumb, instance);
      } else {
        // Without a getter of its own the group follows from the name and the block type, and a
        // missing group shows up later as a null pointer in apply.
        group = record.get_arch_group_std(die, signal_name);
        instance = static_cast<uint32_t>(get_group_index(signal_name, record.m_block_type));
        matched = true;
      }
      update_primary_info(info, record, signal_name, instance, true);
      main_set = true;
    } else if (main_set || record.m_arch_group_type == kGroupTestinLeim) {
      // A sub-group row is reached after a primary row has filled info. The test-in record is the
      // exception, because its getter needs just the position.
      matched = record.get_subarchgroup_info(die, signal_name, info, group, dumb, instance);
    }
    if (!matched) return false;
    // A line its rows reported (or will report: no main row took it and the family does not
    // pass it over) and did not place writes its test-in bit only where no other line's
    // value is.
    const bool testin = record.m_is_subarchgroup && record.m_arch_group_type == kGroupTestinLeim;
    if (testin) line.will_report(!found && !ignore_hssi_interface_bit(signal_name));
    const bool weigh = testin && line.weighs();
    weighed = weighed || weigh;
    // Stored before the write, because apply fills in the step's cache fields. The reference from
    // back() is used at once, before another step can move the vector's contents.
    memo.steps.push_back({&record, group, instance, false, nullptr});
    const std::size_t before_write = MSG_INTERNAL_ERROR::get_report_count();
    const bool wrote = apply(record, memo.steps.back(), weigh);
    // A test-in write does not count as placing the line; otherwise a later test-in write would be
    // judged by an earlier one.
    line.placed(wrote && !testin);
    write_reports += MSG_INTERNAL_ERROR::get_report_count() - before_write;
    return false;
  });
  // Names the family deliberately passes over are not reported.
  if (!found && !ignore_hssi_interface_bit(signal_name))
    report_unmatched_bit(FABGEN3_THIS_FILE, "LEIM: ", "**** Unable to handle leim: ", signal_name);
  // A line no primary row took asks the family about its name on every bit.
  if (!found || weighed || handed != nullptr || !index.is_fixed() || die == nullptr ||
      MSG_INTERNAL_ERROR::get_report_count() - reports_before != write_reports)
    return;
  // Reached just for a line that a primary row took, whose write was not weighed and whose reports
  // all came from the writes. Its steps can therefore be repeated without matching the name again.
  memo.keep(die, signal_name, hssiin_index, info.m_rba_y, info.m_sw_x, false, cache_map);
}

void FABGEN3_GLEVOR_HSSI_BUILDER::fill_in_half_populated_hssi_interface_leim_archgroups(
    ASMDB_DIE* die, FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map) {
  (void)cache_map;
  // A first stage has one setting per interface line, and a setting reaches three lab lines, so
  // the rest of the lab lines stay without a code. With 60 lab lines and 12 settings that is 60 -
  // 36 = 24 holes.
  const uint32_t expected_aux_holes = fabgen_get_num_associated_lablines("HIOR") - 3u * m_num_interface_lines;
  uint32_t sub_archgroup_not_set = 0;
  int num_indexes = 0;
  FABGEN3_HSSI_INTERFACE_INDEX& leim = fetch_table(TABLE_LEIM);
  // The same groups in the same order on every file: each found once per die.
  m_interface_leim_fill_pass.start_pass();
  for (const HELPER& record : leim.table()) {
    // Overwritten by each record, so after the loop it holds the index size of the last one, the
    // test-in record. The check at the end depends on that order.
    num_indexes = record.m_index_size == -1 ? 0 : record.m_index_size;
    const bool testin = record.m_is_subarchgroup && record.m_arch_group_type == kGroupTestinLeim;
    for_each_index(record, [&](int index) {
      ASMDB_ARCH_GROUP_STD* group =
          m_interface_leim_fill_pass.find(die, record.m_arch_group_type, index, record.m_block_type);
      // The final 0 says that no first-stage setting may be missing: each of them should have been
      // written by some line.
      fill_in_leim_group(group, record.m_num_instances, expected_aux_holes, 0);
      // A group the build did not make was reported just now; it has nothing to complete.
      if (group == nullptr) return;
      // The smaller of the two counts is used, so a table record that promises more instances than
      // its group has does not lead past the end.
      const uint32_t instances = std::min(record.m_num_instances, group->get_num_instances());
      for (uint32_t i = 0; i < instances; ++i) {
        ASMDB_MUX* clock_input = group->get_mux(i, 2);
        if (clock_input == nullptr) continue;
        // Every unwritten clock input gets the mark, but just those of the test-in groups are
        // counted.
        const uint32_t unset = clock_input->replace_values(-1, kMarkUnset);
        if (testin) sub_archgroup_not_set += unset;
      }
    });
  }
  // Balances the test-in groups: a clock input either stayed unset or has its clock in
  // m_hssi_clk2leim_map, so the two numbers should add up to the width. The marks replace the -1
  // values that the count rests on, so the pass is meant for one run per die.
  FABGEN3_CHECK(num_indexes == static_cast<int>(sub_archgroup_not_set + m_hssi_clk2leim_map.size()),
                "num_indexes == (int)(sub_archgroup_not_set + m_hssi_clk2leim_map.size())");
}

// The same filling for one group named by type, index and block. It looks the group up itself,
// while the pass over the whole table uses its own remembered lookups.
void FABGEN3_GLEVOR_HSSI_BUILDER::fill_in_half_populated_leim_heterogeneous_archgroup(
    ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE group_type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
    uint32_t instances, uint32_t expected_number_of_aux_mux_holes, uint32_t expected_number_of_level0_mux_holes) {
  fill_in_leim_group(fabgen_find_arch_group_std(die, group_type, index, block_type), instances,
                     expected_number_of_aux_mux_holes, expected_number_of_level0_mux_holes);
}

// Marks the unwritten entries of a group's first stage and compares their number, instance by
// instance, with what the caller expects. The marks are made before the comparison, so a wrong
// count is reported but does not leave the group unfilled.
void FABGEN3_GLEVOR_HSSI_BUILDER::fill_in_leim_group(ASMDB_ARCH_GROUP_STD* group, uint32_t instances,
                                                     uint32_t expected_number_of_aux_mux_holes,
                                                     uint32_t expected_number_of_level0_mux_holes) {
  if (!FABGEN3_CHECK(group != nullptr, "arch_group != NULL")) return;
  const uint32_t known = std::min(instances, group->get_num_instances());
  for (uint32_t i = 0; i < known; ++i) {
    ASMDB_HETEROGENEOUS_ENCODED_MUX* stage = fabgen3_heterogeneous_mux(group, i, 0);
    if (!FABGEN3_CHECK(stage != nullptr, "mux != NULL")) continue;
    // Lab lines that no setting reaches get -2 here, and the number of replaced entries is the
    // hole count.
    const uint32_t aux_hole_count = stage->get_mapping_mux()->replace_values(-1, kMarkHole);
    FABGEN3_CHECK(aux_hole_count == expected_number_of_aux_mux_holes,
                  "aux_hole_count == expected_number_of_aux_mux_holes");
  }
  // A second loop rather than one: the mapping reports of all instances come before the
  // first-stage reports. A missing stage was reported in the first loop, so it is skipped here
  // without a word.
  for (uint32_t i = 0; i < known; ++i) {
    ASMDB_HETEROGENEOUS_ENCODED_MUX* stage = fabgen3_heterogeneous_mux(group, i, 0);
    if (stage == nullptr) continue;
    const uint32_t missing_count = stage->replace_values(-1, kMarkMissing);
    FABGEN3_CHECK(missing_count == expected_number_of_level0_mux_holes,
                  "missing_count == expected_number_of_level0_mux_holes");
  }
}

// ================================================================ clock-mux lines

void FABGEN3_GLEVOR_HSSI_BUILDER::handle_hssi_interface_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                               ASMDB_DIE* die, const std::string& target_name,
                                                               const std::string& mux_name,
                                                               const std::string& source_name) {
  // Handles one bit of a clock mux: the target name selects the group, the source name selects the
  // input. There is no strip test here, because the test-in getter, the one user of the position,
  // makes its own.
  if (!FABGEN3_CHECK(parser != nullptr, "parser != NULL")) return;
  PRIMARY_ARCH_INFO info;
  info.m_rba_y = parser->get_rba_y();
  info.m_sw_x = parser->get_x();
  info.m_first_interface_row = static_cast<int32_t>(m_hssi_interface_low_coord);
  info.m_last_interface_row = static_cast<int32_t>(m_hssi_interface_high_coord);
  // For the test-in groups the input number comes from the end of the mux name, not from the
  // source, whose number selects the mux input.
  info.m_leim_index = fabgen_get_index_from_string_at_end(mux_name.c_str());
  const int bit_address = parser->get_cram_bit_address();
  const bool from_leim = contains(source_name, "HSSIIN");
  // "HSSIIN" is tested first, so a name that held both words would count as a LEIM source. "IOR"
  // has to stand at the start of the name, while "NC_" may stand anywhere.
  const bool numbered = !from_leim && (source_name.compare(0, 3, "IOR") == 0 || contains(source_name, "NC_"));

  FABGEN3_HSSI_INTERFACE_INDEX& index = fetch_table(TABLE_CLKMUX);
  bool handled = false;
  bool main_found = false;
  ASMDB_ARCH_GROUP_STD* group = nullptr;
  ASMDB_ARCH_GROUP_DUMB* dumb = nullptr;
  uint32_t instance = 0;
  // Whether a main row set the line's bit, and whether the line is reported: a line that its
  // rows or the LEIM handler after them report, and that neither placed, writes its CMU
  // test-in setting only where no other line's value is. That write waits for the hand-off.
  FABGEN3_REPORTED_LINE line;
  // A null group means that no test-in write is waiting.
  struct {
    ASMDB_ARCH_GROUP_STD* group = nullptr;
    uint32_t instance = 0;
    uint32_t setting = 0;
  } testin_write;
  index.for_each_match(target_name, [&](HELPER& record) {
    // Any matching row marks the line as handled, even when its write fails further down; such
    // failures make their own reports.
    handled = true;
    record.m_hssi_builder = this;
    bool found = false;
    if (record.m_is_subarchgroup) {
      // As in the LEIM handler, sub-group rows wait for a primary row, except for the test-in one.
      if (main_found || record.m_arch_group_type == kGroupTestinClkmux)
        found = record.get_subarchgroup_info(die, target_name, info, group, dumb, instance);
    } else {
      if (record.has_specific_arch_implementation()) {
        found = record.get_specific_arch_implementation(die, target_name, group, dumb, instance);
      } else {
        found = true;
        group = record.get_arch_group_std(die, target_name);
        instance = static_cast<uint32_t>(get_group_index(target_name, record.m_block_type));
      }
      // The false leaves the bus index alone, as no sub-group row of this table reads it.
      update_primary_info(info, record, target_name, instance, false);
      main_found = true;
    }
    if (!found) return false;
    const bool has_group = FABGEN3_CHECK(group != nullptr, "arch_group != NULL");
    // The source's input: 0 for an "HSSIIN" LEIM, n + 1 for "IOR" or "NC_" n. Input 0 is the
    // LEIM's, so an input the source does not give is not written there.
    uint32_t setting = 0;
    bool has_setting = true;
    if (from_leim) {
      // A second spelling of the clock ("HSSI_HIPH00_...") is the clock: one entry.
      std::string plain;
      // The map works as a set: the value is 1 throughout and the number of entries is what the
      // two fill passes add to their unset counts. A clock entered under two spellings would upset
      // both sums.
      m_hssi_clk2leim_map[fabgen3_plain_spelling(target_name, plain)] = 1;
    } else if (numbered) {
      // Widening after the uint32_t cast keeps a negative number out of input 0: -1 becomes
      // 4294967295, and adding 1 in 64 bits gives 4294967296, which fails the check instead of
      // wrapping to 0. A source number of 5 gives input 6, the last one, and 6 is already refused.
      const uint64_t n = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(source_name.c_str()));
      has_setting = FABGEN3_CHECK(n + 1 < kClkmuxInputs, "bit_index < 7");
      setting = static_cast<uint32_t>(n + 1);
    } else {
      // A source of no known kind is reported and writes nothing, since input 0 would wrongly name
      // the LEIM.
      FABGEN3_REPORT("Invalid HSSI INTERFACE fast mux input signal.");
      has_setting = false;
    }
    if (!has_group || !has_setting || !instance_in_group(group, instance)) return false;
    if (record.m_is_subarchgroup && record.m_arch_group_type == kGroupTestinClkmux) {
      // The write is put aside because it is not yet known whether the LEIM handler below will
      // place or report the line.
      testin_write = {group, instance, setting};
      return false;
    }
    line.placed(set_slot_bit(group, bit_address, setting, instance, 0));
    return false;
  });
  // A clock from a LEIM also takes that LEIM's clock input, slot 2, with the input number from the
  // end of the source name. The arrays and the cache map can be null because slot 2 does not use
  // them. The line counts as handled, since the LEIM handler reports a name it cannot match.
  if (from_leim) {
    handled = true;
    handle_hssi_interface_leim(parser, die, target_name,
                               static_cast<uint32_t>(fabgen_get_index_from_string_at_end(source_name.c_str())), nullptr,
                               nullptr, 0, 0, 2, nullptr, nullptr, nullptr, 0, &line);
  }
  // The entry is compared just when the line state asks for it, through the function passed to
  // may_write. This has to follow the hand-off, which may still change that state.
  if (testin_write.group != nullptr && line.may_write([&] {
        return entry_meets_other(testin_write.group, testin_write.instance, 0, testin_write.setting, bit_address);
      }))
    set_slot_bit(testin_write.group, bit_address, testin_write.setting, testin_write.instance, 0);
  if (!handled && !ignore_hssi_interface_bit(target_name))
    report_unmatched_bit(FABGEN3_THIS_FILE, "CLKMUX: ", "**** Unable to handle clkmux: ", target_name);
}

// Marks the unwritten inputs of the test-in clock muxes after the lines have been read, and checks
// that the muxes without a mark match the LEIM clocks collected by the clock-mux handler.
void FABGEN3_GLEVOR_HSSI_BUILDER::fill_in_hssi_interface_cmutestin_clkmux_archgroups(
    ASMDB_DIE* die, FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map) {
  (void)cache_map;
  const DEV_LOCATION_DESC* loc_desc =
      m_basic_info != nullptr ? m_basic_info->get_location_by_enum(DEV_LOCATION_Y) : nullptr;
  FABGEN3_CHECK(loc_desc != nullptr, "loc_desc != NULL");
  uint32_t testin_fast_mux_not_set = 0;
  for (uint32_t i = 0; i < m_hssi_interface_cmu_testin_width; ++i) {
    // Walks the width set by the build, so a device without a strip has nothing to do here.
    ASMDB_ARCH_GROUP_STD* group =
        fabgen_find_arch_group_std(die, kGroupTestinClkmux, static_cast<int>(i), kBlockTestin);
    // A group the build did not make has no inputs to mark.
    if (!FABGEN3_CHECK(group != nullptr, "arch_group != NULL")) continue;
    ASMDB_MUX* mux = group->get_mux(0, 0);
    if (!FABGEN3_CHECK(mux != nullptr, "mux != NULL")) continue;
    bool stored = false;
    const uint32_t inputs = std::min(kClkmuxInputs, mux->get_size());
    for (uint32_t j = 0; j < inputs; ++j) {
      // Entries that hold a bit address or an earlier mark are left alone.
      if (mux->get_bit_value(j) != -1) continue;
      // Input 0 is the LEIM's and gets the "unset" mark -5; the numbered inputs 1 to 6 get the
      // "missing" mark -3.
      mux->set_bit_value(j, j == 0 ? kMarkUnset : kMarkMissing);
      stored = true;
    }
    // A mux counts once, however many of its inputs were marked, because the check below compares
    // numbers of muxes and not of inputs.
    if (stored) ++testin_fast_mux_not_set;
  }
  FABGEN3_CHECK(
      m_hssi_interface_cmu_testin_width == static_cast<uint32_t>(testin_fast_mux_not_set + m_hssi_clk2leim_map.size()),
      "m_hssi_interface_cmu_testin_width == static_cast<DWORD>(testin_fast_mux_not_set + "
      "m_hssi_clk2leim_map.size())");
}

// ================================================================ RPI bits

bool FABGEN3_GLEVOR_HSSI_BUILDER::handle_rpi_bit(ASMDB_DIE* die, const std::string& name, uint32_t icd_index,
                                                 uint32_t index, int bit_address) {
  (void)index;
  // The key is the name, an underscore and the block's number: "ABC" with number 2 becomes
  // "ABC_2". The index argument is not part of it. The method returns true whatever handle_rpi_key
  // finds.
  std::string key;
  stl_sprintf(key, "%s_%d", name.c_str(), static_cast<int>(icd_index));
  handle_rpi_key(die, key, bit_address, " not found:", kPath);
  return true;
}

// Uses the same key shape as handle_rpi_bit, with the hard IP's number in place of the ICD index
// and another report text.
bool FABGEN3_GLEVOR_HSSI_BUILDER::handle_hip_rpi_bit(ASMDB_DIE* die, const std::string& name, uint32_t hip_index,
                                                     uint32_t index, int bit_address) {
  (void)index;
  std::string key;
  stl_sprintf(key, "%s_%d", name.c_str(), static_cast<int>(hip_index));
  handle_rpi_key(die, key, bit_address, "*****not found:", kPath);
  return true;
}

// ================================================================ hard IPs

void FABGEN3_GLEVOR_HSSI_BUILDER::build_hssi_hip_maps() {
  // Ranks the hard IPs by their y and stores rank to gid in m_left_gid_to_pcie_hip.
  // convert_quad2hip_index looks its rank up there, so m_gid_to_pcie_hip must be filled before
  // this runs, and this must run before the first conversion.
  std::vector<FABGEN3_Y_LOC_STRUCT> hips;
  for (const auto& entry : m_gid_to_pcie_hip) {
    const uint32_t gid = entry.first;
    DEV_LOCATION location;
    if (m_die_info != nullptr) m_die_info->get_location_of_gid(gid, location);
    // Only the left half is ranked; a hard IP on the right still takes its place by its y.
    FABGEN3_CHECK(is_left_gid(gid), "is_left_gid(gid)");
    hips.push_back({gid, location[DEV_LOCATION_Y]});
  }
  // Equal y keeps ascending gid order.
  std::stable_sort(hips.begin(), hips.end(), fabgen3_compare_y_loc_struct);
  // The rank counts from 0, so the first hard IP after sorting is found under 0.
  for (std::size_t i = 0; i < hips.size(); ++i) m_left_gid_to_pcie_hip[static_cast<uint32_t>(i)] = hips[i].gid;
}

// Follows a chain: the ICD index gives a quad index, the quad index a gid, the gid a rank from the
// die information, the rank a hard IP's gid, and that gid the hard IP's index. A broken link is
// reported and gives kNoIndex, so callers have to test for it before they use the result as an
// index.
int FABGEN3_GLEVOR_HSSI_BUILDER::convert_quad2hip_index(uint32_t quad_icd_index) const {
  const int quad_index = get_hssi_index(quad_icd_index, static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(65), -1);
  uint32_t quad_gid = DEV_ILLEGAL_GLOBAL_ID;
  bool found = false;
  // The map leads from gid to quad index, so the opposite direction needs a walk. It ends at the
  // first quad with the wanted index and leaves that quad's gid in quad_gid.
  for (auto it = m_gid_to_quad_map.begin(); it != m_gid_to_quad_map.end() && !found; ++it) {
    quad_gid = it->first;
    const auto find_iter = m_gid_to_quad_map.find(quad_gid);
    if (!FABGEN3_CHECK(find_iter != m_gid_to_quad_map.end(), "find_iter != m_gid_to_quad_map.end()")) continue;
    // The sentinel is excluded first: cast to unsigned, it could otherwise equal a stored value
    // and pass for a real quad.
    found = quad_index != kNoIndex && find_iter->second == static_cast<uint32_t>(quad_index);
  }
  FABGEN3_CHECK(found, "found");
  // The quad's place goes out on every call.
  DEV_LOCATION location;
  // The place is printed even when the quad was not found; it then belongs to the last gid walked.
  if (m_die_info != nullptr) m_die_info->get_location_of_gid(quad_gid, location);
  std::cout << "x=" << location[DEV_LOCATION_X] << " y=" << location[DEV_LOCATION_Y]
            << " z=" << location[DEV_LOCATION_Z] << "\n";
  // Without its quad (the last gid walked is another quad's) there is no hard IP to name.
  if (!found) return kNoIndex;
  // The 0 is just a starting value. It is also a valid rank, so has_hip and not the number tells
  // whether the quad has a hard IP.
  int hip_rank = 0;
  const bool has_hip = m_die_info != nullptr && m_die_info->get_int_data(quad_gid, kItemHipRank, &hip_rank);
  // Rank 0 would be another quad's hard IP.
  if (!FABGEN3_CHECK(has_hip, "The quad that was specified is not associated with a HIP!")) return kNoIndex;
  // Hard IPs are ranked for the left half only.
  if (!FABGEN3_CHECK(is_left_gid(quad_gid), "is_left_gid(quad_gid)")) return kNoIndex;
  // The rank from the die information must count in the same order as build_hssi_hip_maps does,
  // since it is used as the key without conversion.
  const auto index_iter = m_left_gid_to_pcie_hip.find(static_cast<uint32_t>(hip_rank));
  if (!FABGEN3_CHECK(index_iter != m_left_gid_to_pcie_hip.end(), "index_iter != m_left_gid_to_pcie_hip.end()"))
    return kNoIndex;
  const uint32_t hip_gid = index_iter->second;
  if (!FABGEN3_CHECK(hip_gid != DEV_ILLEGAL_GLOBAL_ID, "hip_gid != DEV_ILLEGAL_GLOBAL_ID")) return kNoIndex;
  // The last step back from gid to index uses the map from which the ranks were made.
  const auto find_iter = m_gid_to_pcie_hip.find(hip_gid);
  if (!FABGEN3_CHECK(find_iter != m_gid_to_pcie_hip.end(), "find_iter != m_gid_to_pcie_hip.end()")) return kNoIndex;
  return static_cast<int>(find_iter->second);
}
