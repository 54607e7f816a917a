// Creates the arch groups of the hard-IP block and writes configuration bits into them.
// build_hssi_hip_groups walks the row tables and hands each row to build_hip_group_row, which
// picks a builder call by the row's shape; four groups go through build_quad_side_hip_group
// instead. handle_hip_bit then takes one bit name at a time, turns it into a group type, a group
// index and a bit through the address rows or the CSR table, and passes that to the matching
// handler. The groups have to exist before bits are handled, and a type or width changed in a row
// has to agree with the CSR runs that fill it.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_peltra_hssi_hip"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_peltra_hssi.h"
// clang-format on

// PCIe hard IP of the PELTRA transceivers (block type 227): its arch groups, made in the LC
// tank (230) or, for the four quad-side ones, in the PMA quad (256), and the placement of
// the hard-IP bits of the "$CRAM" LC lines. The rows and the CSR map are data for the hard-IP
// engine shared with SORVIK and MOLTA; the wrapping, the trace lines and the quad-side groups
// are PELTRA's own.

#include <string>

#include "fabgen3_hssi_hip.h"

namespace {

using BUILDER = FABGEN3_PELTRA_HSSI_BUILDER;

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// The wrappers carry this block type, so lookups and defaults name the groups by it even though
// the inner groups sit on block 230 or 256.
constexpr int kHardIp = 227;
constexpr int kLcTank = 230;
constexpr int kPmaQuad = 256;
// Hard-IP and LC-tank groups are found through their wrappers.
constexpr FABGEN_AG_SEARCH_TYPE kWrapped = static_cast<FABGEN_AG_SEARCH_TYPE>(2);

// ---------------------------------------------------------------- groups

// The plain rows, in ascending group type; the nine types of the later passages are absent.
// clang-format off
const FABGEN3_HIP_GROUP_ROW kPlainRows[] = {
    fabgen3_hip_dumb(1464),
    fabgen3_hip_dumb_unflagged(1466),
    fabgen3_hip_dumb_default(1467),
    fabgen3_hip_dumb_default(1468),
    fabgen3_hip_dumb(1469),
    fabgen3_hip_encoded(1470, 4),
    fabgen3_hip_dumb(1471),
    fabgen3_hip_dumb(1472),
    fabgen3_hip_dumb(1473),
    fabgen3_hip_dumb(1475),
    fabgen3_hip_dumb(1476),
    fabgen3_hip_encoded(1477, 8),
    fabgen3_hip_encoded(1478, 5),
    fabgen3_hip_dumb(1479),
    fabgen3_hip_encoded(1480, 3),
    fabgen3_hip_dumb(1482),
    fabgen3_hip_dumb(1483),
    fabgen3_hip_dumb(1485),
    fabgen3_hip_dumb(1486),
    fabgen3_hip_dumb(1487),
    fabgen3_hip_encoded(1488, 16),
    fabgen3_hip_encoded(1489, 16),
    fabgen3_hip_encoded(1490, 8),
    fabgen3_hip_encoded(1491, 24),
    fabgen3_hip_encoded(1492, 16),
    fabgen3_hip_encoded(1493, 16),
    fabgen3_hip_dumb(1494),
    fabgen3_hip_encoded(1495, 3),
    fabgen3_hip_dumb(1496),
    fabgen3_hip_dumb(1497),
    fabgen3_hip_dumb(1499),
    fabgen3_hip_encoded(1500, 3),
    fabgen3_hip_encoded(1501, 4),
    fabgen3_hip_encoded(1503, 3),
    fabgen3_hip_dumb(1504),
    fabgen3_hip_dumb(1505),
    fabgen3_hip_dumb(1506),
    fabgen3_hip_encoded(1507, 3),
    fabgen3_hip_encoded(1508, 3),
    fabgen3_hip_encoded(1509, 3),
    fabgen3_hip_encoded(1510, 2),
    fabgen3_hip_encoded(1511, 6),
    fabgen3_hip_dumb(1512),
    fabgen3_hip_encoded(1513, 3),
    fabgen3_hip_encoded(1514, 3),
    fabgen3_hip_encoded(1516, 8),
    fabgen3_hip_encoded(1517, 13),
    fabgen3_hip_encoded(1518, 8),
    fabgen3_hip_encoded(1519, 8),
    fabgen3_hip_dumb_default(1521),
    fabgen3_hip_dumb(1522),
    fabgen3_hip_dumb(1523),
    fabgen3_hip_dumb_default(1524),
    fabgen3_hip_encoded(1525, 3),
    fabgen3_hip_dumb_default(1526),
    fabgen3_hip_dumb(1527),
    fabgen3_hip_dumb_default(1528),
    fabgen3_hip_dumb(1529),
    fabgen3_hip_encoded(1530, 11),
    fabgen3_hip_encoded(1531, 3),
    fabgen3_hip_encoded(1532, 29),
    fabgen3_hip_encoded(1533, 3),
    fabgen3_hip_encoded(1534, 29),
    fabgen3_hip_dumb(1535),
    fabgen3_hip_dumb(1536),
    fabgen3_hip_encoded(1537, 16),
    fabgen3_hip_encoded(1538, 16),
    fabgen3_hip_encoded(1539, 4),
    fabgen3_hip_encoded(1540, 8),
    fabgen3_hip_encoded(1541, 8),
    fabgen3_hip_dumb(1542),
    fabgen3_hip_dumb_default(1543),
    fabgen3_hip_encoded(1544, 3),
    fabgen3_hip_encoded(1545, 3),
    fabgen3_hip_dumb(1546),
    fabgen3_hip_dumb(1547),
    fabgen3_hip_dumb(1548),
    fabgen3_hip_dumb_default(1549),
    fabgen3_hip_dumb(1550),
    fabgen3_hip_dumb(1551),
    fabgen3_hip_encoded(1552, 4),
    fabgen3_hip_encoded(1553, 4),
    fabgen3_hip_encoded(1554, 5),
    fabgen3_hip_encoded(1555, 5),
    fabgen3_hip_dumb(1556),
    fabgen3_hip_encoded(1557, 32),
    fabgen3_hip_encoded(1559, 2),
    fabgen3_hip_encoded(1560, 4),
    fabgen3_hip_encoded(1561, 4),
    fabgen3_hip_encoded(1562, 8),
    fabgen3_hip_encoded(1563, 4),
    fabgen3_hip_encoded(1564, 8),
    fabgen3_hip_encoded(1565, 20),
    fabgen3_hip_encoded(1566, 11),
    fabgen3_hip_encoded(1567, 11),
    fabgen3_hip_encoded(1568, 5),
    fabgen3_hip_encoded(1569, 5),
    fabgen3_hip_encoded(1570, 8),
    fabgen3_hip_encoded(1571, 8),
    fabgen3_hip_encoded(1572, 12),
    fabgen3_hip_encoded(1573, 8),
    fabgen3_hip_encoded(1574, 8),
    fabgen3_hip_encoded(1575, 8),
    fabgen3_hip_encoded(1576, 12),
    fabgen3_hip_encoded(1577, 8),
    fabgen3_hip_encoded(1578, 12),
    fabgen3_hip_encoded(1579, 8),
    fabgen3_hip_encoded(1580, 8),
    fabgen3_hip_encoded(1581, 8),
    fabgen3_hip_encoded(1582, 12),
    fabgen3_hip_encoded(1583, 11),
    fabgen3_hip_encoded(1584, 11),
    fabgen3_hip_encoded(1585, 11),
    fabgen3_hip_encoded(1586, 11),
    fabgen3_hip_encoded(1587, 11),
    fabgen3_hip_encoded(1588, 11),
    fabgen3_hip_encoded(1589, 11),
    fabgen3_hip_encoded(1590, 11),
    fabgen3_hip_encoded(1591, 11),
    fabgen3_hip_dumb(1592, 0, 74),
    fabgen3_hip_encoded(1593, 5),
    fabgen3_hip_encoded(1594, 5),
    fabgen3_hip_encoded(1595, 8),
};
// clang-format on

const FABGEN3_HIP_CODE k1602Codes[] = {{0, 1}, {1, 1}};
// Two settings and two code pairs. The code width is not held here: it comes from the row, which
// build_hssi_hip_groups makes with 4 bits.
const FABGEN3_HIP_CODES k1602 = {2, k1602Codes, 2};

// The mapped settings made right after the plain rows, each after its trace line.
struct TRACED_ROW {
  // Printed before the group is made. Texts of the vector and BAR rows end in a blank because the
  // index is appended to them; the mapped rows are printed as they stand.
  const char* trace;
  // The index range inside the row is read for the vector rows alone. Mapped rows are built at
  // index -1 and BAR rows at the BAR number, whatever range the row holds.
  FABGEN3_HIP_GROUP_ROW row;
};
// clang-format off
const TRACED_ROW kMappedRows[] = {
    {"VH_HIP_ENUM_PCIE_MODE",          fabgen3_hip_mapped(1465, 4, kFabgen3Hip1465Codes)},
    {"VH_HIP_ENUM_CORE_CLK_SOURCE",    fabgen3_hip_mapped(1481, 2, kFabgen3Hip1481Codes)},
    {"VH_HIP_ENUM_PCIE_MODE",          fabgen3_hip_mapped(1484, 6, kFabgen3Hip1484Codes)},
    {"VH_HIP_ENUM_COMPLETION_TIMEOUT", fabgen3_hip_mapped(1520, 4, kFabgen3Hip1520Codes)},
    {"VH_HIP_ENUM_BAR_IO_WINDOW_SIZE", fabgen3_hip_mapped(1558, 2, kFabgen3Hip1558Codes)},
};
// The bit vectors and the RAM ECC enables: one group per index, each after a trace line
// that ends in its index.
const TRACED_ROW kVectorRows[] = {
    {"VH_HIP_BITVEC_VC_ENABLE ",            fabgen3_hip_dumb(1463, 0, 6)},
    {"VH_HIP_BITVEC_LANE_MASK ",            fabgen3_hip_dumb(1474, 0, 7)},
    {"VH_HIP_BITVEC_PME_STATE_ENABLE ",     fabgen3_hip_dumb(1498, 0, 4)},
    {"VH_HIP_BITVEC_DISABLE_SNOOP_PACKET ", fabgen3_hip_dumb(1502, 0, 7)},
    {"VH_HIP_BITVEC_HOT_PLUG_SUPPORT ",     fabgen3_hip_dumb(1515, 0, 6)},
    {"VH_HIP_RAM_ENABLE_ECC ",              fabgen3_hip_dumb(1596, 0, 2)},
};
// The groups of one BAR, in creation order; the BAR number is their index.
const TRACED_ROW kBarRows[] = {
    {"VH_HIP_BAR_64BIT_MEM_SPACE ", fabgen3_hip_encoded(1598, 2)},
    {"VH_HIP_BAR_IO_SPACE ",        fabgen3_hip_dumb(1599)},
    {"VH_HIP_BAR_PREFETCHABLE ",    fabgen3_hip_dumb(1601)},
    {"VH_HIP_BAR_SIZE_MASK ",       fabgen3_hip_encoded(1600, 28)},
};
// clang-format on
constexpr int kLastBar = 5;
// Inclusive, as kLastBar is: the loop makes groups 0, 1 and 2 of type 1602.
constexpr int kLastClockStealing = 2;
// The bank mux of group 1597: 24 banks of 3 bits.
constexpr uint32_t kBankMuxBanks = 24;
// The 72 bits are filled from kCsrRuns in steps of 3. The run 1587 to 1590 starts at bit 36 and so
// gives 36, 39, 42 and 45; the highest bit reached is 71, from index 1630. A change of banks or
// width needs new start bits and steps there.
constexpr uint32_t kBankMuxWidth = 3;

// The quad-side groups, which sit in the PMA quad; the mapped two share their codes.
const FABGEN3_HIP_CODE kBiasCodes[] = {{0, 0}, {1, 2}, {2, 3}};
// Three settings need two bits, which leaves one of the four codes, 1, without a setting. The
// count has to match the number of entries in kBiasCodes, since each entry's setting indexes a mux
// of this size.
constexpr uint32_t kBiasValues = 3;
constexpr uint32_t kBiasBits = 2;
// This is a setting, not a code: setting 2 is stored as code 3, so both bits are on by default.
constexpr unsigned kBiasDefault = 2;

// Turns a code list into the map form that build_lc_tank_arch_typical_mapped takes, keyed by
// setting. If a setting were listed twice, the later code would win, because the assignment
// overwrites the earlier one.
BUILDER::VALUE_MAP value_map_of(const FABGEN3_HIP_CODES& codes) {
  BUILDER::VALUE_MAP map;
  for (std::size_t c = 0; c < codes.num_codes; ++c) map[codes.codes[c].setting] = codes.codes[c].code;
  return map;
}

// ---------------------------------------------------------------- CSR_HIP_IN map

// PELTRA's own CSR runs, besides those the hard-IP families share (the engine's common runs)
// and those it shares with MOLTA; the indexes no run holds have no entry.
// clang-format off
const FABGEN3_HIP_CSR_RUN kCsrRuns[] = {
    fabgen3_hip_csr_std(359, 369, 1530, -1, 0),
    fabgen3_hip_csr_std(370, 372, 1531, -1, 0),
    fabgen3_hip_csr_std(373, 401, 1532, -1, 0),
    fabgen3_hip_csr_std(402, 404, 1533, -1, 0),
    fabgen3_hip_csr_std(405, 433, 1534, -1, 0),
    fabgen3_hip_csr_std(704, 735, 1557, -1, 0),
    fabgen3_hip_csr_std(1587, 1590, 1597, -1, 36, 3),
    fabgen3_hip_csr_std(1591, 1595, 1597, -1, 12, 3),
    fabgen3_hip_csr_std(1596, 1598, 1597, -1, 63, 3),
    fabgen3_hip_csr_std(1603, 1606, 1597, -1, 37, 3),
    fabgen3_hip_csr_std(1607, 1611, 1597, -1, 13, 3),
    fabgen3_hip_csr_std(1612, 1614, 1597, -1, 64, 3),
    fabgen3_hip_csr_std(1619, 1622, 1597, -1, 38, 3),
    fabgen3_hip_csr_std(1623, 1627, 1597, -1, 14, 3),
    fabgen3_hip_csr_std(1628, 1630, 1597, -1, 65, 3),
    fabgen3_hip_csr_std(1635, 1638, 1597, -1, 0, 3),
    fabgen3_hip_csr_std(1639, 1643, 1597, -1, 48, 3),
    fabgen3_hip_csr_std(1644, 1646, 1597, -1, 27, 3),
    fabgen3_hip_csr_std(1651, 1654, 1597, -1, 1, 3),
    fabgen3_hip_csr_std(1655, 1659, 1597, -1, 49, 3),
    fabgen3_hip_csr_std(1660, 1662, 1597, -1, 28, 3),
    fabgen3_hip_csr_std(1667, 1670, 1597, -1, 2, 3),
    fabgen3_hip_csr_std(1671, 1675, 1597, -1, 50, 3),
    fabgen3_hip_csr_std(1676, 1678, 1597, -1, 29, 3),
};
// clang-format on

const FABGEN3_HIP_CSR_TABLE& csr_table() {
  // A function-level static, so the three run lists are combined on the first call and later bits
  // reuse the same table. The run count is worked out from the array, so a run added to kCsrRuns
  // is picked up without another edit.
  static const FABGEN3_HIP_CSR_TABLE table(kFabgen3HipCsrCommonRuns, kFabgen3HipCsrWideMapRuns, kCsrRuns,
                                           sizeof kCsrRuns / sizeof kCsrRuns[0]);
  return table;
}

}  // namespace

// ================================================================ groups

void FABGEN3_PELTRA_HSSI_BUILDER::build_hip_group_row(ASMDB_DIE* die, const FABGEN3_HIP_GROUP_ROW& row, int index) {
  // Makes one group of one instance from a row. The index comes from the caller rather than from
  // the row, so the same row can serve a whole range; -1 stands for a group without an index. The
  // shape decides which of the row's other fields are read: the flag and the default belong to the
  // dumb shape, the width to the encoded, mapped and bank shapes, the codes to the mapped shape
  // and the banks to the bank shape.
  const ASMDB_ARCH_GROUP_TYPE type = T(row.type);
  switch (row.shape) {
    case FABGEN3_HIP_DUMB:
      build_lc_tank_arch_dumb_mux(die, type, 1, row.flag, index, B(kHardIp));
      // The default names its group by type, index and block type, not by pointer, so it comes
      // after the call that makes the group. These three values must be the same in both calls.
      if (row.default_setting_1) set_default_for_ag(die, type, index, B(kHardIp), 1);
      break;
    case FABGEN3_HIP_ENCODED:
      build_lc_tank_arch_typical_encoded_mux(die, type, 1, index, B(kHardIp), row.width);
      break;
    case FABGEN3_HIP_MAPPED:
      // The number of settings and the code width are separate arguments: type 1602, for example,
      // has 2 settings stored in 4 bits.
      build_lc_tank_arch_typical_mapped(die, type, 1, index, B(kHardIp), row.codes->settings, row.width,
                                        value_map_of(*row.codes));
      break;
    case FABGEN3_HIP_BANK: {
      // No LC-tank helper is used for this shape, so the wrapping is done by hand. The inner group
      // carries block type 230, where it sits, and the wrapper carries 227 with the same type and
      // index, which is what a wrapped search asks for.
      ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, 1u, 1u, index, B(kLcTank));
      const ASMDB_ENCODED_BANK_MUX mux(row.banks, row.width);
      group->add_mux(&mux, 0);  // the group keeps a copy
      ASMDB_ARCH_GROUP_CERBERUS* wrapper = build_cerberus_arch_group(type, index, B(kHardIp), B(kLcTank), group);
      // Without a wrapper nothing is added to the die, so a later search for this type and index
      // has no group to find.
      if (wrapper != nullptr) die->add_arch_group(wrapper);
      break;
    }
  }
}

// Makes one group on block 256 and wraps it for block 227. The flag chooses two things together:
// the kind of group (one plain bit, or a two-bit mapped mux) and the quad map of the wrapper (up
// for plain, down for mapped). The group has no index, so a type can be built once per die.
void FABGEN3_PELTRA_HSSI_BUILDER::build_quad_side_hip_group(ASMDB_DIE* die, int type, bool mapped) {
  ASMDB_ARCH_GROUP_BASE* group = nullptr;
  if (!mapped) {
    group = FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, T(type), 1u, true, -1, B(kPmaQuad));
  } else {
    ASMDB_ARCH_GROUP_STD* std_group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, T(type), 1u, 1u, -1, B(kPmaQuad));
    // Allocated because the group is handed this mux itself through add_aux_mux, while the mapped
    // mux built around it is a local that add_mux copies. Both have to be added before the codes
    // are filled in.
    ASMDB_SIMPLE_MUX* codes = FABGEN3_NEW(ASMDB_SIMPLE_MUX, kBiasValues);
    const ASMDB_MAPPED_ENCODED_MUX mux(kBiasBits, codes);
    std_group->add_mux(&mux, 0);
    std_group->add_aux_mux(codes, 0);
    // The value is the code and the position is the setting: for the entry {1, 2}, position 1 of
    // the mux gets 2.
    for (const FABGEN3_HIP_CODE& code : kBiasCodes) std_group->set_aux_mux_bit_value(code.code, code.setting, 0);
    group = std_group;
  }
  // Wrapped with the member maps, which the pair registry does not hold for the up side.
  ASMDB_LABELED_SIMPLE_MUX* head = mapped ? m_pcie_hip_to_pma_quad_dn : m_pcie_hip_to_pma_quad_up;
  // The two branches differ only in the text, so that the report names the map which the requested
  // kind needs.
  if (mapped)
    FABGEN3_CHECK(head != nullptr, "m_pcie_hip_to_pma_quad_dn != NULL");
  else
    FABGEN3_CHECK(head != nullptr, "m_pcie_hip_to_pma_quad_up != NULL");
  // The wrapper takes type and index -1 from the inner group but block type 227, so handlers reach
  // the quad-side group in the same way as the LC-tank ones.
  ASMDB_ARCH_GROUP_CERBERUS* wrapper = FABGEN3_NEW(ASMDB_ARCH_GROUP_CERBERUS, T(type), -1, B(kHardIp), head, nullptr);
  wrapper->set_arch_group(group);
  die->add_arch_group(wrapper);
  // Given on the wrapper itself, so no search by type is needed here. The plain groups get no
  // default from this method.
  if (mapped) die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, wrapper, static_cast<int>(kBiasDefault)));
}

// Makes the groups in a fixed order: plain rows, mapped rows, vectors, BAR groups, bank mux, clock
// stealing and last the quad-side four. The trace lines are printed in step with that order, so
// moving a loop changes the log as well as the order in which groups join the die.
void FABGEN3_PELTRA_HSSI_BUILDER::build_hssi_hip_groups(ASMDB_DIE* die) {
  for (const FABGEN3_HIP_GROUP_ROW& row : kPlainRows) {
    // A negative first index marks a row without an index, built once at -1. Of the plain rows,
    // 1592 is given a range, 0 to 74, and takes the loop below.
    if (row.first < 0) {
      build_hip_group_row(die, row, -1);
      continue;
    }
    // The last index is included, so 0 to 74 makes 75 groups.
    for (int index = row.first; index <= row.last; ++index) build_hip_group_row(die, row, index);
  }
  for (const TRACED_ROW& mapped : kMappedRows) {
    CERR << mapped.trace << "\n";
    build_hip_group_row(die, mapped.row, -1);
  }
  // One trace line per group here, not per row: the range 0 to 6 of type 1463 gives seven lines,
  // ending in 0 to 6.
  for (const TRACED_ROW& vector : kVectorRows)
    for (int index = vector.row.first; index <= vector.row.last; ++index) {
      CERR << vector.trace << std::to_string(index) << "\n";
      build_hip_group_row(die, vector.row, index);
    }
  // The BAR is the outer loop, so the four types of BAR 0 are made before those of BAR 1. With six
  // BARs that comes to 24 groups.
  for (int bar = 0; bar <= kLastBar; ++bar)
    for (const TRACED_ROW& group : kBarRows) {
      CERR << group.trace << std::to_string(bar) << "\n";
      build_hip_group_row(die, group.row, bar);
    }
  build_hip_group_row(die, fabgen3_hip_bank(1597, kBankMuxBanks, kBankMuxWidth), -1);
  CERR << "VH_HIP_CLOCK_STEALING\n";
  // The three groups share the single trace line above.
  for (int index = 0; index <= kLastClockStealing; ++index)
    build_hip_group_row(die, fabgen3_hip_mapped(1602, 4, k1602), index);
  CERR << "VH_HIP_PWRDWN_N\n";
  build_quad_side_hip_group(die, 1858, false);
  CERR << "VH_HIP_WRPBCK\n";
  build_quad_side_hip_group(die, 1373, false);
  CERR << "VH_HIP_BIAS_CT\n";
  build_quad_side_hip_group(die, 1860, true);
  CERR << "VH_HIP_MRAM_BIAS_CT\n";
  build_quad_side_hip_group(die, 1861, true);
  // Ends the trace with an empty line and flushes it.
  CERR << std::endl;
}

// ================================================================ LC lines: hard-IP bits

bool FABGEN3_PELTRA_HSSI_BUILDER::handle_hip_bit(ASMDB_DIE* die, std::string& name, int bit_address, unsigned icd_index,
                                                 int channel_index) {
  // Answers whether the name belongs to the hard IP, not whether a bit was written: out-of-range
  // numbers, names with WRPBCKSELIN and CSR indexes without an entry return true and place
  // nothing. The trailing number is read as unsigned, so a negative result would count as a very
  // large one and fail the upper bound below.
  const uint32_t n = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
  const unsigned channel = static_cast<unsigned>(channel_index);
  if (const FABGEN3_HIP_ADDRESS_ROW* address = fabgen3_hip_address_row(name)) {
    // The name is still taken when its number is too large. Returning false would offer the bit to
    // whatever handler comes next, although its owner is known.
    if (n > address->last_bit) {
      FABGEN3_REPORT(address->report);
      return true;
    }
    // For address rows the trailing number is the bit inside the group, and the group has no
    // index.
    handle_arch_std(die, bit_address, T(address->type), B(kHardIp), -1, icd_index, channel, n, kWrapped);
    return true;
  }
  // Taken without a write, and tested before the CSR test so that such a name never reaches the
  // table.
  if (name.find("WRPBCKSELIN") != std::string::npos) return true;
  if (name.find("CSR_HIP_IN") == std::string::npos) return false;
  const FABGEN3_HIP_CSR_TABLE& table = csr_table();
  // Two steps: name and trailing number give a CSR index, and the index gives the group type,
  // group index and bit. For example, CSR index 359 starts the run of type 1530, whose 11 entries
  // up to 369 match that group's width of 11.
  const FABGEN3_HIP_CSR_ENTRY entry = table.entry(table.index_of(name, n));
  switch (entry.kind) {
    case FABGEN3_HIP_CSR_DUMB:
      handle_arch_dumb(die, bit_address, T(entry.type), B(kHardIp), entry.group, icd_index, channel, kWrapped);
      break;
    case FABGEN3_HIP_CSR_STD:
      handle_arch_std(die, bit_address, T(entry.type), B(kHardIp), entry.group, icd_index, channel, entry.bit,
                      kWrapped);
      break;
    case FABGEN3_HIP_CSR_DEFAULT_BIT:
      // This kind has no group: the address itself is recorded as a default bit, against block 230
      // rather than 227.
      die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_BIT_CALC, bit_address, die->get_block_info(B(kLcTank)), true));
      break;
    case FABGEN3_HIP_CSR_NONE:
      break;
  }
  return true;
}
