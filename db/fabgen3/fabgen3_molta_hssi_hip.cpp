#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_molta_hssi_hip"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_molta_hssi.h"
// clang-format on

// PCIe hard IP of the MOLTA transceivers (block type 227): the hard-IP arch groups, and
// the reader of the "H_CFF_HIP_LC" lines, which places the hard-IP address and CSR_HIP_IN
// bits and hands the LC CMU, reset, interface-select and RPI bits to their handlers.

#include "fabgen3_hssi_hip.h"
#include "fabgen3_molta_hssi_hip_arch_group_generated.h"
#include "fabgen3_refused_tokens.h"

namespace {

using BUILDER = FABGEN3_MOLTA_HSSI_BUILDER;

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

constexpr int kBlockHardIp = 227;
constexpr int kBlockLc = 230;  // its coordinate map locates every LC block

// ---------------------------------------------------------------- groups

const FABGEN3_HIP_CODE k1602Codes[] = {{0, 1}, {1, 4}};
const FABGEN3_HIP_CODES k1602 = {2, k1602Codes, 2};

// The family's places between the common lead and the lane blocks, and after the blocks.
// clang-format off
const FABGEN3_HIP_GROUP_ROW kGroupRowsBetween[] = {
    fabgen3_hip_dumb(1596, 0, 2),
};
const FABGEN3_HIP_GROUP_ROW kGroupRowsAfter[] = {
    fabgen3_hip_bank(1597, 12, 6),
    fabgen3_hip_mapped(1602, 4, k1602, 0, 2),
};
// clang-format on

// ---------------------------------------------------------------- CSR_HIP_IN map

// The family's own CSR runs, in index order, beside the common ones and those it shares with
// PELTRA; the indexes none holds have no entry.
// clang-format off
const FABGEN3_HIP_CSR_RUN kCsrRuns[] = {
    fabgen3_hip_csr_std(359, 361, 1533, -1, 0),
    fabgen3_hip_csr_std(362, 390, 1534, -1, 0),
    fabgen3_hip_csr_std(391, 393, 1531, -1, 0),
    fabgen3_hip_csr_std(394, 422, 1532, -1, 0),
    fabgen3_hip_csr_std(423, 433, 1530, -1, 0),
    fabgen3_hip_csr_std(704, 720, 1557, -1, 0),
    fabgen3_hip_csr_std(721, 735, 1557, -1, 17),
    fabgen3_hip_csr_std(1587, 1598, 1597, -1, 0, 6),
    fabgen3_hip_csr_std(1603, 1614, 1597, -1, 1, 6),
    fabgen3_hip_csr_std(1619, 1630, 1597, -1, 2, 6),
    fabgen3_hip_csr_std(1635, 1646, 1597, -1, 3, 6),
    fabgen3_hip_csr_std(1651, 1662, 1597, -1, 4, 6),
    fabgen3_hip_csr_std(1667, 1678, 1597, -1, 5, 6),
};
// clang-format on

const FABGEN3_HIP_CSR_TABLE& csr_table() {
  static const FABGEN3_HIP_CSR_TABLE table(kFabgen3HipCsrCommonRuns, kFabgen3HipCsrWideMapRuns, kCsrRuns,
                                           sizeof kCsrRuns / sizeof kCsrRuns[0]);
  return table;
}

// ---------------------------------------------------------------- line dispatch

// A bit whose LC block the trailing number picks: block_type 0 is no LC bit, silently.
struct LC_NUMBER_ROW {
  uint32_t first;
  uint32_t last;
  int block_type;
};
struct LC_NUMBERED {
  const LC_NUMBER_ROW* rows;
  std::size_t num_rows;
  const char* report;  // for a number no row holds
};
const LC_NUMBER_ROW kCmuRdivRows[] = {{2, 2, 231}, {5, 5, 242}};
const LC_NUMBER_ROW kCmuRreservedRows[] = {{0, 5, 242},   {6, 7, 232},   {8, 8, 242}, {9, 9, 231},
                                           {10, 10, 242}, {11, 11, 231}, {12, 19, 0}};
const LC_NUMBERED kCmuRdiv = {kCmuRdivRows, 2, "Unexpected CMU_RDIV index"};
const LC_NUMBERED kCmuRreserved = {kCmuRreservedRows, 7, "Unexpected CMU_RRESERVED index"};

struct HIP_LC_ROW {
  const char* word;
  BUILDER::HIP_LC_ACTION action;
  int block_type;
  const LC_NUMBERED* numbered;  // the LC block by the trailing number
};
// After the address words, in test order: the first word the name holds decides, so a
// word that holds a later one comes before it.
// clang-format off
const HIP_LC_ROW kHipLcRows[] = {
    {"WRPBCKSELIN",     BUILDER::HIP_LC_INTERFACE, 232, nullptr},
    {"NU",              BUILDER::HIP_LC_SKIP,      0,   nullptr},
    {"CMU_RCGB_M_SEL",  BUILDER::HIP_LC_SKIP,      0,   nullptr},
    {"CMU_RCGB_PDB",    BUILDER::HIP_LC_LC_BIT,    242, nullptr},
    {"CMU_RCGB_X_EN",   BUILDER::HIP_LC_LC_BIT,    242, nullptr},
    {"CMU_RCLKMUX_PDB", BUILDER::HIP_LC_LC_BIT,    232, nullptr},
    {"CMU_RCLKMUX_SEL", BUILDER::HIP_LC_LC_BIT,    242, nullptr},
    {"CMU_RCRPLCTRL",   BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"CMU_RCRU_PDB",    BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"CMU_RCTL",        BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"CMU_RDIV",        BUILDER::HIP_LC_LC_BIT,    0,   &kCmuRdiv},
    {"CMU_RDYNAMIC_SW", BUILDER::HIP_LC_LC_BIT,    242, nullptr},
    {"CMU_RIQSEL",      BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"CMU_RISEL",       BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"CMU_RLCVCOVSEL",  BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"CMU_RLST",        BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"CMU_RL",          BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"CMU_RM_SEL",      BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"CMU_RM",          BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"CMU_RPCIE_SW_EN", BUILDER::HIP_LC_LC_BIT,    242, nullptr},
    {"CMU_RPFDBWCTRL",  BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"CMU_RRCP_MODE",   BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"CMU_RREFSEL",     BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"CMU_RRESERVED",   BUILDER::HIP_LC_LC_BIT,    0,   &kCmuRreserved},
    {"CMU_RRGLA_ISEL",  BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"CMU_RTESTDNEN",   BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"CMU_RTESTEN",     BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"CMU_RTESTUPEN",   BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"PMASELIN",        BUILDER::HIP_LC_INTERFACE, 232, nullptr},
    {"PMA_SIDE_LC_RPI", BUILDER::HIP_LC_RPI_CUT,   0,   nullptr},
    {"RCRU_URST",       BUILDER::HIP_LC_LC_BIT,    231, nullptr},
    {"RPI",             BUILDER::HIP_LC_RPI,       0,   nullptr},
    {"RPLL_URST",       BUILDER::HIP_LC_LC_BIT,    232, nullptr},
    {"RRESET",          BUILDER::HIP_LC_LC_BIT,    232, nullptr},
    {"CSR_HIP_IN",      BUILDER::HIP_LC_CSR,       0,   nullptr},
};
// clang-format on

// The characters before the "LC_" of a "PMA_SIDE_LC_RPI" name.
constexpr std::size_t kPmaSideCut = 9;

}  // namespace

// ================================================================ groups

void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_hip_groups(ASMDB_DIE* die) {
  const uint32_t instances = static_cast<uint32_t>(m_gid_to_pcie_hip.size());
  fabgen3_molta_build_hssi_hip_generated_groups(die, instances);
  fabgen3_build_hip_builder_groups(die, instances, kGroupRowsBetween,
                                   sizeof kGroupRowsBetween / sizeof kGroupRowsBetween[0], kGroupRowsAfter,
                                   sizeof kGroupRowsAfter / sizeof kGroupRowsAfter[0], FABGEN3_THIS_FILE);
}

// ================================================================ "H_CFF_HIP_LC"

FABGEN3_MOLTA_HSSI_BUILDER::HIP_LC_DISPATCH FABGEN3_MOLTA_HSSI_BUILDER::dispatch_hip_lc_bit(const std::string& name,
                                                                                            uint32_t n) {
  if (fabgen3_hip_address_row(name) != nullptr) return {HIP_LC_ADDRESS, kBlockHardIp, nullptr};
  for (const HIP_LC_ROW& row : kHipLcRows) {
    if (name.find(row.word) == std::string::npos) continue;
    if (row.numbered == nullptr) return {row.action, row.block_type, nullptr};
    for (std::size_t r = 0; r < row.numbered->num_rows; ++r) {
      const LC_NUMBER_ROW& number = row.numbered->rows[r];
      if (n < number.first || n > number.last) continue;
      if (number.block_type == 0) return {HIP_LC_SKIP, 0, nullptr};
      return {HIP_LC_LC_BIT, number.block_type, nullptr};
    }
    return {HIP_LC_REPORT, 0, row.numbered->report};
  }
  return {HIP_LC_UNKNOWN, 0, nullptr};
}

bool FABGEN3_MOLTA_HSSI_BUILDER::read_rba_cff_hip(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die) {
  bool more = true;
  std::string name, index_text, rpi_name;
  while (more && parser->get_cff_name() == "H_CFF_HIP_LC") {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> name >> index_text;
    // A line cut short writes nothing.
    if (refused.any()) {
      more = parser->read_rba_cff_prefix(file);
      continue;
    }
    const int bit_address = parser->get_bit_address();
    const uint32_t n = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
    const HIP_LC_DISPATCH dispatch = dispatch_hip_lc_bit(name, n);

    // An index text the coordinate map lacks names no block: the icd index 0 it decodes to
    // would be another block's, so such a line places nothing.
    uint32_t icd_index = 0;
    bool recognized = false;
    auto decode = [&](int block_type) {
      icd_index = static_cast<uint32_t>(get_index_from_rba_string(B(block_type), index_text, &recognized));
      return recognized;
    };
    FABGEN3_HIP_BIT bit;
    switch (dispatch.action) {
      case HIP_LC_ADDRESS:
        decode(kBlockHardIp);
        bit = fabgen3_hip_address_bit(*this, die, *fabgen3_hip_address_row(name), n, recognized);
        break;
      case HIP_LC_INTERFACE:
        if (decode(kBlockLc))
          handle_hssi_interface_aux_lc_10g(die, name, bit_address, icd_index, B(dispatch.block_type));
        break;
      case HIP_LC_SKIP:
        break;
      case HIP_LC_LC_BIT:
        if (decode(kBlockLc)) handle_lc_bit(die, name, bit_address, icd_index, n, B(dispatch.block_type));
        break;
      case HIP_LC_REPORT:
        FABGEN3_REPORT(dispatch.report);
        break;
      case HIP_LC_RPI_CUT:
      case HIP_LC_RPI:
        if (decode(kBlockLc)) {
          if (dispatch.action == HIP_LC_RPI_CUT) {
            rpi_name.assign(name, kPmaSideCut, std::string::npos);
          } else {
            rpi_name.assign("LC_");
            rpi_name += name;
          }
          more = handle_rpi_bit(die, rpi_name, icd_index, n, bit_address);
        }
        break;
      case HIP_LC_CSR:
        decode(kBlockHardIp);
        bit = fabgen3_hip_csr_bit(*this, die, csr_table(), name, n, recognized, bit_address);
        break;
      case HIP_LC_UNKNOWN:
        FABGEN3_REPORT("Found unknown H_CFF_HIP_LC bit in CFF section: " + name);
        break;
    }
    fabgen3_place_hip_bit(*this, bit, icd_index, bit_address);
    if (more) more = parser->read_rba_cff_prefix(file);
  }
  return more;
}
