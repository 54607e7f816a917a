// Builds the groups of block type 227 from row tables, and maps a CSR index to the group and bit
// it sets. The two halves meet in the type numbers, group indexes and widths: a run of CSR indexes
// has to fit the group that a row creates, so a change to one table can call for a change to the
// other. Rows are expanded into groups by one builder, while runs are found by binary search and
// spread into a table with one entry per index. Lists of runs therefore have to stay sorted and
// free of overlaps. A family adds its own rows and runs through the parameters.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_hssi_hip"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_hssi_hip.h"
// clang-format on

#include <algorithm>

namespace {

// Each pair is a mux setting and the code that stands for it: the first numbers stay below 8, the
// settings of this group, and the second ones fit its 4 bits. The list runs by rising code, so
// setting 2 comes first with code 0, and setting 0 has code 14.
const FABGEN3_HIP_CODE k1465Codes[] = {{2, 0}, {3, 1}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {0, 14}, {1, 15}};
const FABGEN3_HIP_CODE k1481Codes[] = {{0, 0}, {1, 1}, {2, 2}};
// Settings 1, 2, 3 and 7 share code 53, so a setting cannot be told from its code here. The
// largest code, 54, needs the 6 bits that the row for 1484 gives it.
const FABGEN3_HIP_CODE k1484Codes[] = {{0, 9}, {1, 53}, {2, 53}, {3, 53}, {4, 54}, {5, 36}, {6, 37}, {7, 53}};
const FABGEN3_HIP_CODE k1520Codes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 6}, {5, 7}, {6, 14}, {7, 15}};
const FABGEN3_HIP_CODE k1558Codes[] = {{0, 0}, {1, 1}, {2, 3}};

}  // namespace

// The first number sizes the simple mux and the last one bounds the loop over the pairs in
// build_one. They are equal in these five tables because each setting has exactly one pair.
const FABGEN3_HIP_CODES kFabgen3Hip1465Codes = {8, k1465Codes, 8};
const FABGEN3_HIP_CODES kFabgen3Hip1481Codes = {3, k1481Codes, 3};
const FABGEN3_HIP_CODES kFabgen3Hip1484Codes = {8, k1484Codes, 8};
const FABGEN3_HIP_CODES kFabgen3Hip1520Codes = {8, k1520Codes, 8};
const FABGEN3_HIP_CODES kFabgen3Hip1558Codes = {3, k1558Codes, 3};

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockHardIp = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(227);

// The number after the type is one below the width of that group in kGeneratedRows: 4 for the 5
// bits of 1594 and 1593, 7 for the 8 bits of 1595. It is thus the highest bit number and has to
// change with the width.
const FABGEN3_HIP_ADDRESS_ROW kAddressRows[] = {
    {"HIP_PORT_ADDR", 1594, 4, "Unexpected HIP_PORT_ADDR index"},
    {"HIP_DEV_ADDR", 1593, 4, "Unexpected HIP_DEV_ADDR index"},
    {"HIP_BASE_ADDR", 1595, 7, "Unexpected HIP_BASE_ADDR index"},
};

// A type may have two rows with different widths for different variants: 1583 is 9 bits wide for
// FABGEN3_HIP_NARROW_MAP and 11 for FABGEN3_HIP_WIDE_MAP. A caller that passed both flags would
// get two groups of that type.
struct GENERATED_ROW {
  uint32_t variants;  // FABGEN3_HIP_EVERY, or the variant the row belongs to
  FABGEN3_HIP_GROUP_ROW row;
};

// Every family's generated places, one per line, in creation order.
// clang-format off
const GENERATED_ROW kGeneratedRows[] = {
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1464)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb_unflagged(1466)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb_default(1467)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb_default(1468)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1469)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1470, 4)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1471)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1472)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1473)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1475)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1476)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1477, 8)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1478, 5)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1479)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1480, 3)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1482)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1483)},
    {FABGEN3_HIP_SPARE, fabgen3_hip_dumb(1485)},
    {FABGEN3_HIP_SPARE, fabgen3_hip_dumb(1486)},
    {FABGEN3_HIP_SPARE, fabgen3_hip_dumb(1487)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1488, 16)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1489, 16)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1490, 8)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1491, 24)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1492, 16)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1493, 16)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1494)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1495, 3)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1496)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1497)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1499)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1500, 3)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1501, 4)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1503, 3)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1504)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1505)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1506)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1507, 3)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1508, 3)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1509, 3)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1510, 2)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1511, 6)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1512)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1513, 3)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1514, 3)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1516, 8)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1517, 13)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1518, 8)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1519, 8)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb_default(1521)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1522)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1523)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb_default(1524)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1525, 3)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb_default(1526)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1527)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb_default(1528)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1529)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1530, 11)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1531, 3)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1532, 29)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1533, 3)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1534, 29)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1535)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1536)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1537, 16)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1538, 16)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1539, 4)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1540, 8)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1541, 8)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1542)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb_default(1543)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1544, 3)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1545, 3)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1546)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1547)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1548)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb_default(1549)},
    {FABGEN3_HIP_SPARE, fabgen3_hip_dumb(1550)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1551)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1552, 4)},
    {FABGEN3_HIP_SPARE, fabgen3_hip_encoded(1553, 4)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1554, 5)},
    {FABGEN3_HIP_SPARE, fabgen3_hip_encoded(1555, 5)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1556)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1557, 32)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1559, 2)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1560, 4)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1561, 4)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1562, 8)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1563, 4)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1564, 8)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1565, 20)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1566, 11)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1567, 11)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1568, 5)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1569, 5)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1570, 8)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1571, 8)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1572, 12)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1573, 8)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1574, 8)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1575, 8)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1576, 12)},
    {FABGEN3_HIP_WIDE_MAP, fabgen3_hip_encoded(1577, 8)},
    {FABGEN3_HIP_WIDE_MAP, fabgen3_hip_encoded(1578, 12)},
    {FABGEN3_HIP_WIDE_MAP, fabgen3_hip_encoded(1579, 8)},
    {FABGEN3_HIP_WIDE_MAP, fabgen3_hip_encoded(1580, 8)},
    {FABGEN3_HIP_WIDE_MAP, fabgen3_hip_encoded(1581, 8)},
    {FABGEN3_HIP_WIDE_MAP, fabgen3_hip_encoded(1582, 12)},
    {FABGEN3_HIP_NARROW_MAP, fabgen3_hip_encoded(1583, 9)},
    {FABGEN3_HIP_WIDE_MAP, fabgen3_hip_encoded(1583, 11)},
    {FABGEN3_HIP_NARROW_MAP, fabgen3_hip_encoded(1584, 9)},
    {FABGEN3_HIP_WIDE_MAP, fabgen3_hip_encoded(1584, 11)},
    {FABGEN3_HIP_NARROW_MAP, fabgen3_hip_encoded(1585, 9)},
    {FABGEN3_HIP_WIDE_MAP, fabgen3_hip_encoded(1585, 11)},
    {FABGEN3_HIP_NARROW_MAP, fabgen3_hip_encoded(1586, 9)},
    {FABGEN3_HIP_WIDE_MAP, fabgen3_hip_encoded(1586, 11)},
    {FABGEN3_HIP_WIDE_MAP, fabgen3_hip_encoded(1587, 11)},
    {FABGEN3_HIP_WIDE_MAP, fabgen3_hip_encoded(1588, 11)},
    {FABGEN3_HIP_WIDE_MAP, fabgen3_hip_encoded(1589, 11)},
    {FABGEN3_HIP_WIDE_MAP, fabgen3_hip_encoded(1590, 11)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1591, 11)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_dumb(1592, 0, 74)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1593, 5)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1594, 5)},
    {FABGEN3_HIP_EVERY, fabgen3_hip_encoded(1595, 8)},
};
// clang-format on

// The mapped groups and plain-bit families that open the places after the generated ones.
// clang-format off
const FABGEN3_HIP_GROUP_ROW kLeadRows[] = {
    fabgen3_hip_mapped(1465, 4, kFabgen3Hip1465Codes),
    fabgen3_hip_mapped(1481, 2, kFabgen3Hip1481Codes),
    fabgen3_hip_mapped(1484, 6, kFabgen3Hip1484Codes),
    fabgen3_hip_mapped(1520, 4, kFabgen3Hip1520Codes),
    fabgen3_hip_mapped(1558, 2, kFabgen3Hip1558Codes),
    fabgen3_hip_dumb(1463, 0, 6),
    fabgen3_hip_dumb(1474, 0, 7),
    fabgen3_hip_dumb(1498, 0, 4),
    fabgen3_hip_dumb(1502, 0, 7),
    fabgen3_hip_dumb(1515, 0, 6),
};
// clang-format on
constexpr int kLaneBlocks = 6;

// CSR index -> group and bit that every family shares, in index order.
// clang-format off
const FABGEN3_HIP_CSR_RUN kCommonCsrRuns[] = {
    fabgen3_hip_csr_dumb(1, 7, 1463, 0),
    fabgen3_hip_csr_dumb(9, 9, 1464, -1),
    fabgen3_hip_csr_std(12, 15, 1465, -1, 0),
    fabgen3_hip_csr_dumb(23, 23, 1466, -1),
    fabgen3_hip_csr_dumb(24, 24, 1467, -1),
    fabgen3_hip_csr_dumb(26, 26, 1468, -1),
    fabgen3_hip_csr_dumb(27, 27, 1469, -1),
    fabgen3_hip_csr_std(28, 31, 1470, -1, 0),
    fabgen3_hip_csr_dumb(32, 32, 1471, -1),
    fabgen3_hip_csr_dumb(33, 33, 1472, -1),
    fabgen3_hip_csr_dumb(34, 34, 1473, -1),
    fabgen3_hip_csr_dumb(35, 42, 1474, 0),
    fabgen3_hip_csr_dumb(43, 43, 1475, -1),
    fabgen3_hip_csr_dumb(48, 48, 1476, -1),
    fabgen3_hip_csr_std(64, 71, 1477, -1, 0),
    fabgen3_hip_csr_std(75, 79, 1478, -1, 0),
    fabgen3_hip_csr_dumb(80, 80, 1479, -1),
    fabgen3_hip_csr_std(81, 83, 1480, -1, 0),
    fabgen3_hip_csr_std(84, 85, 1481, -1, 0),
    fabgen3_hip_csr_dumb(86, 86, 1482, -1),
    fabgen3_hip_csr_dumb(87, 87, 1483, -1),
    fabgen3_hip_csr_std(108, 111, 1552, -1, 0),
    fabgen3_hip_csr_std(116, 120, 1554, -1, 0),
    fabgen3_hip_csr_dumb(126, 126, 1556, -1),
    fabgen3_hip_csr_std(128, 143, 1488, -1, 0),
    fabgen3_hip_csr_std(144, 159, 1489, -1, 0),
    fabgen3_hip_csr_std(160, 167, 1490, -1, 0),
    fabgen3_hip_csr_std(168, 191, 1491, -1, 0),
    fabgen3_hip_csr_std(192, 207, 1492, -1, 0),
    fabgen3_hip_csr_std(208, 223, 1493, -1, 0),
    fabgen3_hip_csr_dumb(224, 224, 1494, -1),
    fabgen3_hip_csr_std(230, 232, 1495, -1, 0),
    fabgen3_hip_csr_dumb(233, 233, 1496, -1),
    fabgen3_hip_csr_dumb(234, 234, 1497, -1),
    fabgen3_hip_csr_dumb(235, 239, 1498, 0),
    fabgen3_hip_csr_dumb(240, 240, 1499, -1),
    fabgen3_hip_csr_std(241, 243, 1500, -1, 0),
    fabgen3_hip_csr_std(244, 247, 1501, -1, 0),
    fabgen3_hip_csr_dumb(248, 255, 1502, 0),
    fabgen3_hip_csr_std(256, 258, 1503, -1, 0),
    fabgen3_hip_csr_dumb(259, 259, 1504, -1),
    fabgen3_hip_csr_dumb(260, 260, 1505, -1),
    fabgen3_hip_csr_dumb(261, 261, 1506, -1),
    fabgen3_hip_csr_std(262, 264, 1507, -1, 0),
    fabgen3_hip_csr_std(265, 267, 1508, -1, 0),
    fabgen3_hip_csr_std(268, 270, 1509, -1, 0),
    fabgen3_hip_csr_std(272, 273, 1510, -1, 0),
    fabgen3_hip_csr_std(274, 279, 1511, -1, 0),
    fabgen3_hip_csr_default_bit(280),
    fabgen3_hip_csr_dumb(281, 281, 1512, -1),
    fabgen3_hip_csr_std(282, 284, 1513, -1, 0),
    fabgen3_hip_csr_std(285, 287, 1514, -1, 0),
    fabgen3_hip_csr_dumb(288, 294, 1515, 0),
    fabgen3_hip_csr_std(298, 305, 1516, -1, 0),
    fabgen3_hip_csr_std(307, 319, 1517, -1, 0),
    fabgen3_hip_csr_std(320, 327, 1518, -1, 0),
    fabgen3_hip_csr_std(328, 335, 1519, -1, 0),
    fabgen3_hip_csr_std(336, 339, 1520, -1, 0),
    fabgen3_hip_csr_dumb(340, 340, 1521, -1),
    fabgen3_hip_csr_dumb(344, 344, 1523, -1),
    fabgen3_hip_csr_dumb(345, 345, 1522, -1),
    fabgen3_hip_csr_dumb(346, 346, 1524, -1),
    fabgen3_hip_csr_std(347, 349, 1525, -1, 0),
    fabgen3_hip_csr_dumb(350, 350, 1526, -1),
    fabgen3_hip_csr_dumb(351, 351, 1527, -1),
    fabgen3_hip_csr_dumb(352, 352, 1528, -1),
    fabgen3_hip_csr_default_bit(353),
    fabgen3_hip_csr_dumb(358, 358, 1529, -1),
    fabgen3_hip_csr_dumb(434, 434, 1535, -1),
    fabgen3_hip_csr_dumb(435, 435, 1536, -1),
    fabgen3_hip_csr_std(436, 451, 1537, -1, 0),
    fabgen3_hip_csr_std(452, 467, 1538, -1, 0),
    fabgen3_hip_csr_std(468, 471, 1539, -1, 0),
    fabgen3_hip_csr_std(472, 479, 1540, -1, 0),
    fabgen3_hip_csr_std(480, 487, 1541, -1, 0),
    fabgen3_hip_csr_dumb(488, 488, 1542, -1),
    fabgen3_hip_csr_dumb(490, 490, 1543, -1),
    fabgen3_hip_csr_std(493, 495, 1544, -1, 0),
    fabgen3_hip_csr_std(496, 498, 1545, -1, 0),
    fabgen3_hip_csr_dumb(499, 499, 1546, -1),
    fabgen3_hip_csr_dumb(500, 500, 1547, -1),
    fabgen3_hip_csr_dumb(512, 512, 1599, 0),
    fabgen3_hip_csr_std(513, 514, 1598, 0, 0),
    fabgen3_hip_csr_dumb(515, 515, 1601, 0),
    fabgen3_hip_csr_std(516, 543, 1600, 0, 0),
    fabgen3_hip_csr_dumb(544, 544, 1599, 1),
    fabgen3_hip_csr_std(545, 546, 1598, 1, 0),
    fabgen3_hip_csr_dumb(547, 547, 1601, 1),
    fabgen3_hip_csr_std(548, 575, 1600, 1, 0),
    fabgen3_hip_csr_dumb(576, 576, 1599, 2),
    fabgen3_hip_csr_std(577, 578, 1598, 2, 0),
    fabgen3_hip_csr_dumb(579, 579, 1601, 2),
    fabgen3_hip_csr_std(580, 607, 1600, 2, 0),
    fabgen3_hip_csr_dumb(608, 608, 1599, 3),
    fabgen3_hip_csr_std(609, 610, 1598, 3, 0),
    fabgen3_hip_csr_dumb(611, 611, 1601, 3),
    fabgen3_hip_csr_std(612, 639, 1600, 3, 0),
    fabgen3_hip_csr_dumb(640, 640, 1599, 4),
    fabgen3_hip_csr_std(641, 642, 1598, 4, 0),
    fabgen3_hip_csr_dumb(643, 643, 1601, 4),
    fabgen3_hip_csr_std(644, 671, 1600, 4, 0),
    fabgen3_hip_csr_dumb(672, 672, 1599, 5),
    fabgen3_hip_csr_std(673, 674, 1598, 5, 0),
    fabgen3_hip_csr_dumb(675, 675, 1601, 5),
    fabgen3_hip_csr_std(676, 703, 1600, 5, 0),
    fabgen3_hip_csr_std(736, 737, 1558, -1, 0),
    fabgen3_hip_csr_std(738, 739, 1559, -1, 0),
    fabgen3_hip_csr_std(788, 791, 1560, -1, 0),
    fabgen3_hip_csr_std(792, 795, 1561, -1, 0),
    fabgen3_hip_csr_std(796, 803, 1562, -1, 0),
    fabgen3_hip_csr_std(805, 808, 1563, -1, 0),
    fabgen3_hip_csr_std(809, 816, 1564, -1, 0),
    fabgen3_hip_csr_std(817, 836, 1565, -1, 0),
    fabgen3_hip_csr_std(837, 847, 1566, -1, 0),
    fabgen3_hip_csr_std(848, 858, 1567, -1, 0),
    fabgen3_hip_csr_std(859, 863, 1568, -1, 0),
    fabgen3_hip_csr_std(864, 868, 1569, -1, 0),
    fabgen3_hip_csr_std(872, 879, 1570, -1, 0),
    fabgen3_hip_csr_std(880, 887, 1571, -1, 0),
    fabgen3_hip_csr_std(888, 899, 1572, -1, 0),
    fabgen3_hip_csr_std(900, 907, 1573, -1, 0),
    fabgen3_hip_csr_std(908, 915, 1574, -1, 0),
    fabgen3_hip_csr_std(916, 923, 1575, -1, 0),
    fabgen3_hip_csr_std(924, 935, 1576, -1, 0),
};
// clang-format on

// One group of a row, created and added completely.
void build_one(ASMDB_DIE* die, uint32_t instances, const FABGEN3_HIP_GROUP_ROW& row, int index,
               const char* source_path) {
  const ASMDB_ARCH_GROUP_TYPE type = static_cast<ASMDB_ARCH_GROUP_TYPE>(row.type);
  if (row.shape == FABGEN3_HIP_DUMB) {
    ASMDB_ARCH_GROUP_DUMB* group =
        MEM_NEW("FABGEN3", source_path, ASMDB_ARCH_GROUP_DUMB, type, instances, row.flag, index, kBlockHardIp);
    die->add_arch_group(group);
    // The default setting refers to the group by pointer, so it is made after the group; the 1 is
    // the setting it selects.
    if (row.default_setting_1)
      die->add_default_group(MEM_NEW("FABGEN3", source_path, ASMDB_DEFAULT_MUX_SETTING, group, 1));
    return;
  }
  ASMDB_ARCH_GROUP_STD* group =
      MEM_NEW("FABGEN3", source_path, ASMDB_ARCH_GROUP_STD, type, instances, 1u, index, kBlockHardIp);
  ASMDB_MUX* mux = nullptr;
  switch (row.shape) {
    case FABGEN3_HIP_ENCODED:
      mux = MEM_NEW("FABGEN3", source_path, ASMDB_ENCODED_MUX, row.width);
      group->add_mux(mux, 0);  // the group keeps a copy
      break;
    case FABGEN3_HIP_MAPPED: {
      // The simple mux counts the settings, and the mapped mux puts a code of row.width bits in
      // front of it. For 1465 that is 8 settings behind a 4-bit code, so 8 of the 16 possible
      // codes have no setting.
      ASMDB_SIMPLE_MUX* simple = MEM_NEW("FABGEN3", source_path, ASMDB_SIMPLE_MUX, row.codes->settings);
      mux = MEM_NEW("FABGEN3", source_path, ASMDB_MAPPED_ENCODED_MUX, row.width, simple);
      group->add_mux(mux, 0);
      group->add_aux_mux(simple, 0);  // the group takes the simple mux
      break;
    }
    // The size comes from two row fields here, so a bank row has to fill in banks, which the other
    // shapes do not read.
    case FABGEN3_HIP_BANK:
      mux = MEM_NEW("FABGEN3", source_path, ASMDB_ENCODED_BANK_MUX, row.banks, row.width);
      group->add_mux(mux, 0);
      break;
    case FABGEN3_HIP_DUMB:
      break;
  }
  // The group holds a copy, so this mux is released for the encoded, mapped and bank shapes alike.
  // The simple mux is not deleted here, because add_aux_mux gave it to the group.
  mem_delete_object(mux);
  // The codes are entered through the group, after both muxes are in it, since the mux built above
  // is gone by now. For 1465 the first pass gives code 0 to setting 2 and the last gives code 15
  // to setting 1.
  if (row.shape == FABGEN3_HIP_MAPPED)
    for (std::size_t c = 0; c < row.codes->num_codes; ++c)
      group->set_aux_mux_bit_value(row.codes->codes[c].code, row.codes->codes[c].setting, 0);
  // Added last, so the die does not receive a group whose mux or codes are still incomplete.
  die->add_arch_group(group);
}

}  // namespace

// A row's first and last are inclusive, and a negative first asks for a single group with index
// -1. The row fabgen3_hip_dumb(1463, 0, 6) gives seven groups, indexes 0 to 6, which the CSR run 1
// to 7 addresses one by one. With n equal to 0 nothing is built and rows is not read, so a family
// without extra rows can pass none.
void fabgen3_build_hip_groups(ASMDB_DIE* die, uint32_t instances, const FABGEN3_HIP_GROUP_ROW* rows, std::size_t n,
                              const char* source_path) {
  for (std::size_t r = 0; r < n; ++r) {
    const FABGEN3_HIP_GROUP_ROW& row = rows[r];
    if (row.first < 0) {
      build_one(die, instances, row, -1, source_path);
      continue;
    }
    for (int index = row.first; index <= row.last; ++index) build_one(die, instances, row, index, source_path);
  }
}

void fabgen3_build_hip_generated_groups(ASMDB_DIE* die, uint32_t instances, uint32_t variants, bool defaults,
                                        const char* source_path) {
  for (const GENERATED_ROW& generated : kGeneratedRows) {
    // FABGEN3_HIP_EVERY is compared as a value and not as a mask, so those rows are built even
    // when variants is 0. Other rows need a flag in common: with FABGEN3_HIP_WIDE_MAP alone, type
    // 1583 is built once, 11 bits wide.
    if (generated.variants != FABGEN3_HIP_EVERY && (generated.variants & variants) == 0) continue;
    FABGEN3_HIP_GROUP_ROW row = generated.row;
    // The parameter can take a row's default setting away but cannot give one to a row that has
    // none. It works on a copy, as the table is constant.
    row.default_setting_1 = row.default_setting_1 && defaults;
    fabgen3_build_hip_groups(die, instances, &row, 1, source_path);
  }
}

// The creation order is fixed: the lead rows, the family's rows in between, the six lanes, then
// the family's remaining rows. kGeneratedRows is not touched here; its groups come from
// fabgen3_build_hip_generated_groups, and the lead rows are meant to follow them.
void fabgen3_build_hip_builder_groups(ASMDB_DIE* die, uint32_t instances, const FABGEN3_HIP_GROUP_ROW* between,
                                      std::size_t num_between, const FABGEN3_HIP_GROUP_ROW* after,
                                      std::size_t num_after, const char* source_path) {
  fabgen3_build_hip_groups(die, instances, kLeadRows, sizeof kLeadRows / sizeof kLeadRows[0], source_path);
  fabgen3_build_hip_groups(die, instances, between, num_between, source_path);
  // The four types alternate lane by lane, an order that rows with a first and last index could
  // not give, as they would finish one type before the next. The widths match the common CSR runs,
  // where lane i starts at 512 + 32 * i: one index for 1599, two for 1598, one for 1601 and 28 for
  // 1600. Lane 5 thus covers 672 to 703. Another lane would need its runs there too.
  for (int index = 0; index < kLaneBlocks; ++index) {
    const FABGEN3_HIP_GROUP_ROW lane[] = {
        fabgen3_hip_encoded(1598, 2, index),
        fabgen3_hip_dumb(1599, index, index),
        fabgen3_hip_dumb(1601, index, index),
        fabgen3_hip_encoded(1600, 28, index),
    };
    fabgen3_build_hip_groups(die, instances, lane, sizeof lane / sizeof lane[0], source_path);
  }
  fabgen3_build_hip_groups(die, instances, after, num_after, source_path);
}

// The match is by substring and the first row that fits wins; a name with none of the words gives
// null, which the caller has to test. The result points into the static table, so it stays valid
// and is not to be freed.
const FABGEN3_HIP_ADDRESS_ROW* fabgen3_hip_address_row(const std::string& name) {
  for (const FABGEN3_HIP_ADDRESS_ROW& row : kAddressRows)
    if (name.find(row.word) != std::string::npos) return &row;
  return nullptr;
}

uint32_t fabgen3_hip_csr_index(const std::string& name, uint32_t n) {
  return fabgen3_hip_csr_index(name, n, FABGEN3_HIP_CSR_RESERVED_BASE, FABGEN3_HIP_CSR_LAST);
}

// Reserved names count from their own zero, so they are shifted by reserved_base, while other
// names carry the index itself. If reserved_base were 1000 and last 1700, a reserved 5 would give
// 1005 and a reserved 1701 would stay 1701. A reserved 800 would give 1800, which is past last as
// well, and a table built with the same last answers it with NONE.
uint32_t fabgen3_hip_csr_index(const std::string& name, uint32_t n, uint32_t reserved_base, uint32_t last) {
  if (name.find("CSR_HIP_IN_RESERVED") == std::string::npos) return n;
  // Past the map either way; no wrap back into it.
  return n > last ? n : n + reserved_base;
}

// The count is taken from the array, so a run can be added without touching it, but the run has to
// go in at its place in index order for the binary search. A family cannot redefine an index held
// here, because the tables ask these runs first.
const FABGEN3_HIP_CSR_RUNS kFabgen3HipCsrCommonRuns = {kCommonCsrRuns,
                                                       sizeof kCommonCsrRuns / sizeof kCommonCsrRuns[0]};

namespace {
// The runs MOLTA's and PELTRA's maps hold besides the common ones, in index order.
// clang-format off
const FABGEN3_HIP_CSR_RUN kWideMapCsrRuns[] = {
    fabgen3_hip_csr_std(90, 91, 1602, 0, 0),
    fabgen3_hip_csr_std(92, 93, 1602, 1, 0),
    fabgen3_hip_csr_std(94, 95, 1602, 2, 0),
    fabgen3_hip_csr_dumb(96, 96, 1485, -1),
    fabgen3_hip_csr_dumb(97, 97, 1486, -1),
    fabgen3_hip_csr_dumb(98, 98, 1487, -1),
    fabgen3_hip_csr_std(99, 100, 1602, 0, 2),
    fabgen3_hip_csr_std(101, 102, 1602, 1, 2),
    fabgen3_hip_csr_std(103, 104, 1602, 2, 2),
    fabgen3_hip_csr_std(112, 115, 1553, -1, 0),
    fabgen3_hip_csr_std(121, 125, 1555, -1, 0),
    fabgen3_hip_csr_std(944, 951, 1577, -1, 0),
    fabgen3_hip_csr_std(952, 963, 1578, -1, 0),
    fabgen3_hip_csr_std(964, 971, 1579, -1, 0),
    fabgen3_hip_csr_std(972, 979, 1580, -1, 0),
    fabgen3_hip_csr_std(980, 987, 1581, -1, 0),
    fabgen3_hip_csr_std(988, 999, 1582, -1, 0),
    fabgen3_hip_csr_std(1392, 1402, 1591, -1, 0),
    fabgen3_hip_csr_dumb(1404, 1404, 1548, -1),
    fabgen3_hip_csr_dumb(1405, 1405, 1549, -1),
    fabgen3_hip_csr_dumb(1406, 1406, 1550, -1),
    fabgen3_hip_csr_dumb(1407, 1407, 1551, -1),
    fabgen3_hip_csr_std(1408, 1418, 1583, -1, 0),
    fabgen3_hip_csr_std(1419, 1429, 1584, -1, 0),
    fabgen3_hip_csr_std(1430, 1440, 1585, -1, 0),
    fabgen3_hip_csr_std(1441, 1451, 1586, -1, 0),
    fabgen3_hip_csr_std(1456, 1466, 1587, -1, 0),
    fabgen3_hip_csr_std(1467, 1477, 1588, -1, 0),
    fabgen3_hip_csr_std(1478, 1488, 1589, -1, 0),
    fabgen3_hip_csr_std(1489, 1499, 1590, -1, 0),
    fabgen3_hip_csr_dumb(1504, 1578, 1592, 0),
    fabgen3_hip_csr_dumb(1586, 1586, 1596, 2),
    fabgen3_hip_csr_dumb(1602, 1602, 1596, 0),
    fabgen3_hip_csr_dumb(1618, 1618, 1596, 1),
    fabgen3_hip_csr_default_bit(1632),
    fabgen3_hip_csr_default_bit(1648),
    fabgen3_hip_csr_default_bit(1664),
    fabgen3_hip_csr_std(1680, 1685, 1484, -1, 0),
};
// clang-format on
}  // namespace

// Types 1583 to 1586 get 11 indexes each here, which fits their 11-bit FABGEN3_HIP_WIDE_MAP rows
// and not the 9-bit ones. Type 1602 has its bits in two runs per group: indexes 90 and 91 are bits
// 0 and 1 of group 0, and 99 and 100 are its bits 2 and 3.
const FABGEN3_HIP_CSR_RUNS kFabgen3HipCsrWideMapRuns = {kWideMapCsrRuns,
                                                        sizeof kWideMapCsrRuns / sizeof kWideMapCsrRuns[0]};

// The search goes by the last index of the runs, so it works only on a sorted list without
// overlaps. In the common runs, index 14 lands in the run 12 to 15 of type 1465 and becomes bit 2.
// Index 8 lands on the run at 9, the first that does not end before it, and the test on first
// turns it into NONE.
FABGEN3_HIP_CSR_ENTRY fabgen3_hip_csr_entry(const FABGEN3_HIP_CSR_RUN* runs, std::size_t n, uint32_t index) {
  // The first run that ends at or after the index.
  const FABGEN3_HIP_CSR_RUN* run =
      std::lower_bound(runs, runs + n, index, [](const FABGEN3_HIP_CSR_RUN& r, uint32_t i) { return r.last < i; });
  // The end test comes before run is read; it also covers an empty list and an index past the last
  // run.
  if (run == runs + n || run->first > index) return {FABGEN3_HIP_CSR_NONE, -1, -1, 0};
  const uint32_t offset = index - run->first;
  switch (run->kind) {
    case FABGEN3_HIP_CSR_DUMB:
      // The offset picks the group: index 37 in the run 35 to 42 of type 1474 is 2 past its start
      // and gives group 2. A negative group stands for a group without an index and is passed on
      // unchanged, since adding the offset could turn it into a real index.
      return {run->kind, run->type, run->group < 0 ? run->group : run->group + static_cast<int>(offset), 0};
    case FABGEN3_HIP_CSR_STD:
      // Here the group stays and the bit moves: index 550 in the run 548 to 575 of type 1600 gives
      // group 1 and, with a step of 1, bit 2.
      return {run->kind, run->type, run->group, run->bit + run->step * offset};
    // Neither kind has a group, so both take the return below, which passes the kind on with type
    // and group -1; common index 280 gives FABGEN3_HIP_CSR_DEFAULT_BIT that way.
    case FABGEN3_HIP_CSR_DEFAULT_BIT:
    case FABGEN3_HIP_CSR_NONE:
      break;
  }
  return {run->kind, -1, -1, 0};
}

// Spreads the runs into one entry per index once, so a later lookup is an array access and not a
// search. m_last is held to FABGEN3_HIP_CSR_LAST at most, whatever the caller passes, because the
// loops of the other constructors and entry() use it as their limit on m_entries.
FABGEN3_HIP_CSR_TABLE::FABGEN3_HIP_CSR_TABLE(const FABGEN3_HIP_CSR_RUN* runs, std::size_t n, uint32_t reserved_base,
                                             uint32_t last)
    : m_reserved_base(reserved_base), m_last(std::min(last, FABGEN3_HIP_CSR_LAST)) {
  // Entries past the family's last index stay NONE, whatever the runs hold.
  for (uint32_t i = 0; i < m_entries.size(); ++i)
    m_entries[i] =
        i <= m_last ? fabgen3_hip_csr_entry(runs, n, i) : FABGEN3_HIP_CSR_ENTRY{FABGEN3_HIP_CSR_NONE, -1, -1, 0};
}

// Starts from the common runs, so they win: where one of them holds an index, the family's run is
// ignored. An own run over 9 to 12 would fill just 10 and 11, as 9 and 12 are taken, and 10 would
// still count as offset 1 from that run's start.
FABGEN3_HIP_CSR_TABLE::FABGEN3_HIP_CSR_TABLE(const FABGEN3_HIP_CSR_RUNS& common, const FABGEN3_HIP_CSR_RUN* own,
                                             std::size_t num_own, uint32_t reserved_base, uint32_t last)
    : FABGEN3_HIP_CSR_TABLE(common.runs, common.num_runs, reserved_base, last) {
  // The family's own runs fill the indexes the common ones leave.
  for (uint32_t i = 0; i <= m_last; ++i)
    if (m_entries[i].kind == FABGEN3_HIP_CSR_NONE) m_entries[i] = fabgen3_hip_csr_entry(own, num_own, i);
}

// Precedence is common, then own, then shared, so a family can replace part of a shared run by
// holding the same indexes in its own. It cannot empty such an index by leaving it out, because an
// entry that is still NONE is exactly what the shared runs fill.
FABGEN3_HIP_CSR_TABLE::FABGEN3_HIP_CSR_TABLE(const FABGEN3_HIP_CSR_RUNS& common, const FABGEN3_HIP_CSR_RUNS& shared,
                                             const FABGEN3_HIP_CSR_RUN* own, std::size_t num_own,
                                             uint32_t reserved_base, uint32_t last)
    : FABGEN3_HIP_CSR_TABLE(common, own, num_own, reserved_base, last) {
  // The shared runs fill the indexes the others leave.
  for (uint32_t i = 0; i <= m_last; ++i)
    if (m_entries[i].kind == FABGEN3_HIP_CSR_NONE)
      m_entries[i] = fabgen3_hip_csr_entry(shared.runs, shared.num_runs, i);
}

// A number can be passed just as fabgen3_hip_csr_index returns it, since one past the map gives
// NONE instead of a read beyond m_last. The entry is a copy, so it stays usable apart from the
// table.
FABGEN3_HIP_CSR_ENTRY FABGEN3_HIP_CSR_TABLE::entry(uint32_t index) const {
  if (index > m_last) return {FABGEN3_HIP_CSR_NONE, -1, -1, 0};
  return m_entries[index];
}
