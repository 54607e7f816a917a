#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_hssi_hip"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_glevor_hssi.h"
// clang-format on

// PCIe hard IP of the GLEVOR transceivers (block type 227): the hard-IP arch groups, and
// the reader of the "H_CFF_HIP" lines, which places the hard-IP address and CSR_HIP_IN
// bits, the hard IP's wrap-back bit and its programmable-invert bits.

#include "fabgen3_glevor_hssi_hip_arch_group_generated.h"
#include "fabgen3_hssi_hip.h"
#include "fabgen3_refused_tokens.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

constexpr int kBlockHardIp = 227;
constexpr int kWrapBackGroup = 1373;  // the hard IP's wrap-back interface bit

bool has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// ---------------------------------------------------------------- groups

// The family's places between the common lead and the lane blocks. Type 1596 has indexes 0
// and 2 only.
// clang-format off
const FABGEN3_HIP_GROUP_ROW kGroupRowsBetween[] = {
    fabgen3_hip_dumb(1596, 0, 0),
    fabgen3_hip_dumb(1596, 2, 2),
};
// clang-format on

// ---------------------------------------------------------------- CSR_HIP_IN map

// "CSR_HIP_IN_RESERVED" n is CSR index 1184 + n; no index lies above 1306.
constexpr uint32_t kCsrReservedBase = 1184;
constexpr uint32_t kCsrLast = 1306;

// The family's own CSR runs, in index order, beside the common ones; the indexes neither
// holds have no entry.
// clang-format off
const FABGEN3_HIP_CSR_RUN kCsrRuns[] = {
    fabgen3_hip_csr_dumb(96, 96, 1485, -1),
    fabgen3_hip_csr_dumb(97, 97, 1486, -1),
    fabgen3_hip_csr_dumb(98, 98, 1487, -1),
    fabgen3_hip_csr_std(112, 115, 1553, -1, 0),
    fabgen3_hip_csr_std(121, 125, 1555, -1, 0),
    fabgen3_hip_csr_std(359, 369, 1530, -1, 0),
    fabgen3_hip_csr_std(370, 372, 1531, -1, 0),
    fabgen3_hip_csr_std(373, 401, 1532, -1, 0),
    fabgen3_hip_csr_std(402, 404, 1533, -1, 0),
    fabgen3_hip_csr_std(405, 433, 1534, -1, 0),
    fabgen3_hip_csr_std(704, 735, 1557, -1, 0),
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

const FABGEN3_HIP_CSR_TABLE& csr_table() {
  static const FABGEN3_HIP_CSR_TABLE table(kFabgen3HipCsrCommonRuns, kCsrRuns, sizeof kCsrRuns / sizeof kCsrRuns[0],
                                           kCsrReservedBase, kCsrLast);
  return table;
}

}  // namespace

// ================================================================ groups

void FABGEN3_GLEVOR_HSSI_BUILDER::build_hssi_hip_groups(ASMDB_DIE* die) {
  const uint32_t instances = static_cast<uint32_t>(m_gid_to_pcie_hip.size());
  fabgen3_glevor_build_hssi_hip_generated_groups(die, instances);
  fabgen3_build_hip_builder_groups(die, instances, kGroupRowsBetween,
                                   sizeof kGroupRowsBetween / sizeof kGroupRowsBetween[0], nullptr, 0,
                                   FABGEN3_THIS_FILE);
}

// ================================================================ "H_CFF_HIP"

bool FABGEN3_GLEVOR_HSSI_BUILDER::read_rba_cff_hip(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                   ASMDB_DIE* die) {
  bool more = true;
  // Kept across lines so that their storage is reused.
  std::string name, index_text;
  while (more && parser->prefix_is("H_CFF_HIP")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> name >> index_text;
    // A line cut short writes nothing.
    if (refused.any()) {
      more = parser->read_rba_cff_prefix(file);
      continue;
    }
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
