#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_hssi_hip"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_glevor_hssi.h"
// clang-format on

// PCIe hard IP of the GLEVOR transceivers (block type 227): the hard-IP arch groups, and
// the reader of the "H_CFF_HIP" lines, which places the hard-IP address and CSR_HIP_IN
// bits, the hard IP's wrap-back bit and its programmable-invert bits.

#include <vector>

#include "fabgen3_glevor_hssi_hip_arch_group_generated.h"
#include "fabgen3_hssi_hip.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

constexpr int kBlockHardIp = 227;
constexpr int kWrapBackGroup = 1373;  // the hard IP's wrap-back interface bit

bool has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// ---------------------------------------------------------------- groups

// The places after the generated ones, one per line, in creation order. Type 1596 has
// indexes 0 and 2 only.
// clang-format off
const FABGEN3_HIP_GROUP_ROW kGroupRows[] = {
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
    fabgen3_hip_dumb(1596, 0, 0),
    fabgen3_hip_dumb(1596, 2, 2),
    fabgen3_hip_encoded(1598, 2, 0),
    fabgen3_hip_dumb(1599, 0, 0),
    fabgen3_hip_dumb(1601, 0, 0),
    fabgen3_hip_encoded(1600, 28, 0),
    fabgen3_hip_encoded(1598, 2, 1),
    fabgen3_hip_dumb(1599, 1, 1),
    fabgen3_hip_dumb(1601, 1, 1),
    fabgen3_hip_encoded(1600, 28, 1),
    fabgen3_hip_encoded(1598, 2, 2),
    fabgen3_hip_dumb(1599, 2, 2),
    fabgen3_hip_dumb(1601, 2, 2),
    fabgen3_hip_encoded(1600, 28, 2),
    fabgen3_hip_encoded(1598, 2, 3),
    fabgen3_hip_dumb(1599, 3, 3),
    fabgen3_hip_dumb(1601, 3, 3),
    fabgen3_hip_encoded(1600, 28, 3),
    fabgen3_hip_encoded(1598, 2, 4),
    fabgen3_hip_dumb(1599, 4, 4),
    fabgen3_hip_dumb(1601, 4, 4),
    fabgen3_hip_encoded(1600, 28, 4),
    fabgen3_hip_encoded(1598, 2, 5),
    fabgen3_hip_dumb(1599, 5, 5),
    fabgen3_hip_dumb(1601, 5, 5),
    fabgen3_hip_encoded(1600, 28, 5),
};
// clang-format on

// ---------------------------------------------------------------- CSR_HIP_IN map

// "CSR_HIP_IN_RESERVED" n is CSR index 1184 + n; no index lies above 1306.
constexpr uint32_t kCsrReservedBase = 1184;
constexpr uint32_t kCsrLast = 1306;

// CSR index -> group and bit, in index order, below and above the per-index blocks of
// 512-703; the indexes between runs have no entry.
// clang-format off
const FABGEN3_HIP_CSR_RUN kCsrRunsBelow[] = {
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
    fabgen3_hip_csr_dumb(96, 96, 1485, -1),
    fabgen3_hip_csr_dumb(97, 97, 1486, -1),
    fabgen3_hip_csr_dumb(98, 98, 1487, -1),
    fabgen3_hip_csr_std(108, 111, 1552, -1, 0),
    fabgen3_hip_csr_std(112, 115, 1553, -1, 0),
    fabgen3_hip_csr_std(116, 120, 1554, -1, 0),
    fabgen3_hip_csr_std(121, 125, 1555, -1, 0),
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
    fabgen3_hip_csr_std(359, 369, 1530, -1, 0),
    fabgen3_hip_csr_std(370, 372, 1531, -1, 0),
    fabgen3_hip_csr_std(373, 401, 1532, -1, 0),
    fabgen3_hip_csr_std(402, 404, 1533, -1, 0),
    fabgen3_hip_csr_std(405, 433, 1534, -1, 0),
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
};
const FABGEN3_HIP_CSR_RUN kCsrRunsAbove[] = {
    fabgen3_hip_csr_std(704, 735, 1557, -1, 0),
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
    fabgen3_hip_csr_std(944, 954, 1591, -1, 0),
    fabgen3_hip_csr_dumb(956, 956, 1548, -1),
    fabgen3_hip_csr_dumb(957, 957, 1549, -1),
    fabgen3_hip_csr_dumb(958, 958, 1550, -1),
    fabgen3_hip_csr_dumb(959, 959, 1551, -1),
    fabgen3_hip_csr_std(960, 968, 1583, -1, 0),
    fabgen3_hip_csr_std(969, 977, 1584, -1, 0),
    fabgen3_hip_csr_std(978, 986, 1585, -1, 0),
    fabgen3_hip_csr_std(987, 995, 1586, -1, 0),
    fabgen3_hip_csr_dumb(1056, 1130, 1592, 0),
    fabgen3_hip_csr_default_bit(1136),
    fabgen3_hip_csr_default_bit(1141),
    fabgen3_hip_csr_default_bit(1142),
    fabgen3_hip_csr_default_bit(1148),
    fabgen3_hip_csr_default_bit(1152),
    fabgen3_hip_csr_default_bit(1157),
    fabgen3_hip_csr_default_bit(1158),
    fabgen3_hip_csr_default_bit(1164),
    fabgen3_hip_csr_default_bit(1189),
    fabgen3_hip_csr_default_bit(1190),
    fabgen3_hip_csr_default_bit(1196),
    fabgen3_hip_csr_dumb(1197, 1197, 1596, 2),
    fabgen3_hip_csr_default_bit(1198),
    fabgen3_hip_csr_default_bit(1205),
    fabgen3_hip_csr_default_bit(1206),
    fabgen3_hip_csr_default_bit(1212),
    fabgen3_hip_csr_dumb(1213, 1213, 1596, 0),
    fabgen3_hip_csr_default_bit(1214),
    fabgen3_hip_csr_std(1232, 1237, 1484, -1, 0),
    fabgen3_hip_csr_default_bit(1254),
    fabgen3_hip_csr_default_bit(1256),
    fabgen3_hip_csr_default_bit(1259),
    fabgen3_hip_csr_default_bit(1262),
    fabgen3_hip_csr_default_bit(1270),
    fabgen3_hip_csr_default_bit(1272),
    fabgen3_hip_csr_default_bit(1275),
    fabgen3_hip_csr_default_bit(1278),
    fabgen3_hip_csr_default_bit(1288),
    fabgen3_hip_csr_default_bit(1290),
    fabgen3_hip_csr_default_bit(1304),
    fabgen3_hip_csr_default_bit(1306),
};
// clang-format on

// CSR 512-703: one block of 32 indexes per group index g (0-5), from 512 + 32 g: DUMB 1599,
// STD 1598 (2 bits), DUMB 1601, STD 1600 (28 bits).
constexpr uint32_t kCsrBlocksFirst = 512;
constexpr uint32_t kCsrBlockSize = 32;
constexpr int kCsrBlocks = 6;

void add_block_runs(std::vector<FABGEN3_HIP_CSR_RUN>& runs) {
  for (int g = 0; g < kCsrBlocks; ++g) {
    const uint32_t first = kCsrBlocksFirst + kCsrBlockSize * static_cast<uint32_t>(g);
    runs.push_back(fabgen3_hip_csr_dumb(first, first, 1599, g));
    runs.push_back(fabgen3_hip_csr_std(first + 1, first + 2, 1598, g, 0));
    runs.push_back(fabgen3_hip_csr_dumb(first + 3, first + 3, 1601, g));
    runs.push_back(fabgen3_hip_csr_std(first + 4, first + kCsrBlockSize - 1, 1600, g, 0));
  }
}

const FABGEN3_HIP_CSR_TABLE& csr_table() {
  static const FABGEN3_HIP_CSR_TABLE table = [] {
    std::vector<FABGEN3_HIP_CSR_RUN> runs(std::begin(kCsrRunsBelow), std::end(kCsrRunsBelow));
    add_block_runs(runs);
    runs.insert(runs.end(), std::begin(kCsrRunsAbove), std::end(kCsrRunsAbove));
    return FABGEN3_HIP_CSR_TABLE(runs.data(), runs.size(), kCsrReservedBase, kCsrLast);
  }();
  return table;
}

}  // namespace

// ================================================================ groups

void FABGEN3_GLEVOR_HSSI_BUILDER::build_hssi_hip_groups(ASMDB_DIE* die) {
  const uint32_t instances = static_cast<uint32_t>(m_gid_to_pcie_hip.size());
  fabgen3_glevor_build_hssi_hip_generated_groups(die, instances);
  fabgen3_build_hip_groups(die, instances, kGroupRows, sizeof kGroupRows / sizeof kGroupRows[0], FABGEN3_THIS_FILE);
}

// ================================================================ "H_CFF_HIP"

bool FABGEN3_GLEVOR_HSSI_BUILDER::read_rba_cff_hip(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                   ASMDB_DIE* die) {
  bool more = true;
  // Kept across lines so that their storage is reused.
  std::string name, index_text;
  while (more && parser->prefix_is("H_CFF_HIP")) {
    file >> name >> index_text;
    const int bit_address = parser->get_bit_address();
    const uint32_t n = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));

    // An index text the coordinate map lacks names no hard IP: the icd index 0 it decodes to
    // would be another hard IP's, so such a line places no group bit.
    bool hip_known = false;
    uint32_t hip_icd_index = 0;
    auto decode_hip = [&]() {
      hip_icd_index = static_cast<uint32_t>(get_index_from_rba_string(B(kBlockHardIp), index_text, &hip_known));
    };
    FABGEN3_HIP_BIT bit;
    const FABGEN3_HIP_ADDRESS_ROW* address = nullptr;

    if (has(name, "HIP_RPI")) {
      // The number ending the index text keys the hard IP's RPI rows.
      const uint32_t hip = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(index_text));
      more = handle_hip_rpi_bit(die, name, hip, n, bit_address);
    } else if (has(name, "HSSI_PLD_WRPBCK")) {
      // The number ending the index text is the hard IP's instance.
      ASMDB_ARCH_GROUP_DUMB* wrap_back = fabgen_find_arch_group_dumb(die, T(kWrapBackGroup), -1, B(kBlockHardIp));
      if (wrap_back != nullptr) {
        const uint32_t hip = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(index_text));
        if (FABGEN3_CHECK(hip < wrap_back->get_count(), "Unexpected HSSI_PLD_WRPBCK index"))
          wrap_back->set_bit_value(bit_address, hip);
      }
    } else if ((address = fabgen3_hip_address_row(name)) != nullptr) {
      decode_hip();
      bit = fabgen3_hip_address_bit(*this, die, *address, n, hip_known);
    } else if (has(name, "CSR_HIP_IN")) {
      decode_hip();
      bit = fabgen3_hip_csr_bit(*this, die, csr_table(), name, n, hip_known, bit_address);
    } else {
      FABGEN3_REPORT("Found unknown H_CFF_HIP bit in CFF section: " + name);
    }
    fabgen3_place_hip_bit(*this, bit, hip_icd_index, bit_address);
    if (more) more = parser->read_rba_cff_prefix(file);
  }
  return more;
}
