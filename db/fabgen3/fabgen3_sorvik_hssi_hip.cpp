#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik_hssi_hip"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_sorvik_hssi.h"
// clang-format on

// PCIe hard IP of the SORVIK transceivers (block type 227): the hard-IP arch groups, and
// the reader of the "H_CFF_HIP" lines, which places the hard-IP address and CSR_HIP_IN
// bits, the hard IP's wrap-back bit and its programmable-invert bits.

#include "fabgen3_hssi_hip.h"
#include "fabgen3_refused_tokens.h"
#include "fabgen3_sorvik_hssi_hip_arch_group_generated.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

constexpr int kBlockQuad = 65;
constexpr int kBlockHardIp = 227;
constexpr int kWrapBackGroup = 1373;  // the hard IP's wrap-back interface bit

bool has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// ---------------------------------------------------------------- groups

// The family's places after the lane blocks.
// clang-format off
const FABGEN3_HIP_GROUP_ROW kGroupRowsAfter[] = {
    fabgen3_hip_dumb(1603),
    fabgen3_hip_dumb(1604),
};
// clang-format on

// ---------------------------------------------------------------- CSR_HIP_IN map

// The family's own CSR runs, in index order, beside the common ones; the indexes neither
// holds have no entry.
// clang-format off
const FABGEN3_HIP_CSR_RUN kCsrRuns[] = {
    fabgen3_hip_csr_std(359, 361, 1533, -1, 0),
    fabgen3_hip_csr_std(362, 390, 1534, -1, 0),
    fabgen3_hip_csr_std(391, 393, 1531, -1, 0),
    fabgen3_hip_csr_std(394, 422, 1532, -1, 0),
    fabgen3_hip_csr_std(423, 433, 1530, -1, 0),
    fabgen3_hip_csr_std(704, 735, 1557, -1, 0),
    fabgen3_hip_csr_std(1392, 1402, 1591, -1, 0),
    fabgen3_hip_csr_dumb(1404, 1404, 1548, -1),
    fabgen3_hip_csr_dumb(1405, 1405, 1549, -1),
    fabgen3_hip_csr_dumb(1407, 1407, 1551, -1),
    fabgen3_hip_csr_std(1408, 1416, 1583, -1, 0),
    fabgen3_hip_csr_std(1417, 1425, 1584, -1, 0),
    fabgen3_hip_csr_std(1426, 1434, 1585, -1, 0),
    fabgen3_hip_csr_std(1435, 1443, 1586, -1, 0),
    fabgen3_hip_csr_dumb(1504, 1578, 1592, 0),
    fabgen3_hip_csr_dumb(1584, 1584, 1603, -1),
    fabgen3_hip_csr_default_bit(1587),
    fabgen3_hip_csr_default_bit(1589),
    fabgen3_hip_csr_default_bit(1593),
    fabgen3_hip_csr_default_bit(1596),
    fabgen3_hip_csr_dumb(1600, 1600, 1604, -1),
    fabgen3_hip_csr_default_bit(1603),
    fabgen3_hip_csr_default_bit(1605),
    fabgen3_hip_csr_default_bit(1609),
    fabgen3_hip_csr_default_bit(1612),
    fabgen3_hip_csr_default_bit(1633),
    fabgen3_hip_csr_default_bit(1635),
    fabgen3_hip_csr_default_bit(1639),
    fabgen3_hip_csr_default_bit(1641),
    fabgen3_hip_csr_default_bit(1649),
    fabgen3_hip_csr_default_bit(1651),
    fabgen3_hip_csr_default_bit(1655),
    fabgen3_hip_csr_default_bit(1657),
    fabgen3_hip_csr_std(1680, 1685, 1484, -1, 0),
};
// clang-format on

const FABGEN3_HIP_CSR_TABLE& csr_table() {
  static const FABGEN3_HIP_CSR_TABLE table(kFabgen3HipCsrCommonRuns, kCsrRuns, sizeof kCsrRuns / sizeof kCsrRuns[0]);
  return table;
}

}  // namespace

// ================================================================ groups

void FABGEN3_SORVIK_HSSI_BUILDER::build_hssi_hip_groups(ASMDB_DIE* die) {
  const uint32_t instances = static_cast<uint32_t>(m_gid_to_pcie_hip.size());
  fabgen3_sorvik_build_hssi_hip_generated_groups(die, instances);
  fabgen3_build_hip_builder_groups(die, instances, nullptr, 0, kGroupRowsAfter,
                                   sizeof kGroupRowsAfter / sizeof kGroupRowsAfter[0], FABGEN3_THIS_FILE);
}

// ================================================================ "H_CFF_HIP"

bool FABGEN3_SORVIK_HSSI_BUILDER::read_rba_cff_hip(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                   ASMDB_DIE* die) {
  bool more = true;
  // Kept across lines so that their storage is reused.
  std::string name, index_text;
  while (more && parser->get_cff_name() == "H_CFF_HIP") {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> name >> index_text;
    // A line cut short writes nothing.
    if (refused.any()) {
      more = parser->read_rba_cff_prefix(file);
      continue;
    }
    // Every line's text is looked up among the quads; the RPI and wrap-back bits belong to
    // the quad's hard IP, the others to the hard IP the text names.
    bool quad_known = false;
    const uint32_t quad_icd_index =
        static_cast<uint32_t>(get_index_from_rba_string(B(kBlockQuad), index_text, &quad_known));
    const int bit_address = parser->get_bit_address();
    const uint32_t n = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));

    // An index text the coordinate map lacks names no block: the icd index 0 it decodes to
    // would be another block's, so such a line places nothing.
    bool hip_known = false;
    uint32_t hip_icd_index = 0;
    auto decode_hip = [&]() {
      hip_icd_index = static_cast<uint32_t>(get_index_from_rba_string(B(kBlockHardIp), index_text, &hip_known));
    };
    FABGEN3_HIP_BIT bit;
    const FABGEN3_HIP_ADDRESS_ROW* address = nullptr;

    if (has(name, "HIP_RPI")) {
      if (quad_known) more = handle_hip_rpi_bit(die, name, quad_icd_index, n, bit_address);
    } else if (has(name, "HIP_WRPBCK") && !has(name, "NU")) {
      ASMDB_ARCH_GROUP_DUMB* wrap_back = fabgen_find_arch_group_dumb(die, T(kWrapBackGroup), -1, B(kBlockHardIp));
      if (wrap_back != nullptr && quad_known) {
        const int hip = convert_quad2hip_index(quad_icd_index);
        if (hip >= 0) fabgen3_set_dumb_bit(wrap_back, bit_address, static_cast<uint32_t>(hip));
      }
    } else if ((address = fabgen3_hip_address_row(name)) != nullptr) {
      decode_hip();
      bit = fabgen3_hip_address_bit(*this, die, *address, n, hip_known);
    } else if (has(name, "CSR_HIP_IN")) {
      decode_hip();
      bit = fabgen3_hip_csr_bit(*this, die, csr_table(), name, n, hip_known, bit_address);
    } else if (!has(name, "NU_RHIP")) {
      FABGEN3_REPORT("Found unknown H_CFF_HIP bit in CFF section: " + name);
    }
    fabgen3_place_hip_bit(*this, bit, hip_icd_index, bit_address);
    if (more) more = parser->read_rba_cff_prefix(file);
  }
  return more;
}
