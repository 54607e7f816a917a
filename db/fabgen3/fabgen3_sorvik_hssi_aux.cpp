#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik_hssi_aux"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_sorvik_hssi.h"
// clang-format on

// The transceiver AUX block (block type 71): its nine groups and its "$CFF" lines.

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kAuxBlock = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(71);
constexpr DEV_ELEMENT_ENUM kAuxElement = static_cast<DEV_ELEMENT_ENUM>(589);
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr int kAuxInterfaceGroup = 1855;  // the AUX side of the transceiver interface

struct AUX_GROUP_ROW {
  const char* name;
  int type;
  bool dumb;  // else STD with a five-bit encoded mux
  bool flag;
};
const AUX_GROUP_ROW kAuxGroups[] = {
    {"VH_AUX_ENABLE_BANDGAP", 1268, true, true},
    {"VH_AUX_BYPASS_BANDGAP_VOLTAGE", 2472, true, true},
    {"VH_AUX_USE_CONTINUOUS_CALIBRATION_MODE", 1262, true, false},
    {"VH_AUX_ENABLE_RX_CALIBRATION_TEST_WRITE", 1263, true, true},
    {"VH_AUX_ENABLE_TX_CALIBRATION_TEST_WRITE", 1264, true, true},
    {"VH_AUX_SEND_RX_CALIBRATION_STATUS", 1265, true, true},
    {"VH_AUX_RX_CALIBRATION_WRITE_TEST_VALUE", 1266, false, false},
    {"VH_AUX_TX_CALIBRATION_WRITE_TEST_VALUE", 1267, false, false},
    {"VH_AUX_ENABLE_RTEST", 1269, true, true},
};
constexpr unsigned kTestValueWidth = 5;

// What an AUX line does, by the first key its bit name contains.
enum AUX_ACTION {
  AUX_RPI,               // programmable-invert bit, through the RPI table
  AUX_INTERFACE_BIT,     // bit `bit` of group 1855's mux
  AUX_NOTHING,           // known, no target
  AUX_DUMB,              // the DUMB group's bit
  AUX_DEFAULT_IF_K0,     // k below `limit`; k 0: a default bit
  AUX_DEFAULT_AND_DUMB,  // a default bit, then the DUMB group's bit
  AUX_STD_BIT_K,         // k below `limit`: bit k of the STD group's mux
};
struct AUX_KEY_ROW {
  const char* key;
  AUX_ACTION action;
  int type;
  unsigned bit;    // AUX_INTERFACE_BIT
  unsigned limit;  // the range of k
  const char* range_text;
};
const AUX_KEY_ROW kAuxKeys[] = {
    {"RPI", AUX_RPI, 0, 0, 0, nullptr},
    {"WRPBCKSELIN", AUX_INTERFACE_BIT, kAuxInterfaceGroup, 0, 0, nullptr},
    {"PMASELIN", AUX_INTERFACE_BIT, kAuxInterfaceGroup, 1, 0, nullptr},
    {"RATB_EN", AUX_NOTHING, 0, 0, 0, nullptr},
    {"BG_PDB", AUX_DUMB, 1268, 0, 0, nullptr},
    {"RBG_LST", AUX_DEFAULT_IF_K0, 0, 0, 4, "(cff_index >= 0) && (cff_index < 4)"},
    {"RBG_BYPASS", AUX_DEFAULT_AND_DUMB, 2472, 0, 0, nullptr},
    {"RZTXWR", AUX_DUMB, 1264, 0, 0, nullptr},
    {"RZRXWR", AUX_DUMB, 1263, 0, 0, nullptr},
    {"RZCAL", AUX_DUMB, 1262, 0, 0, nullptr},
    {"RZ50_SELECT", AUX_DUMB, 1265, 0, 0, nullptr},
    {"R_TX_IMPCTRL", AUX_DEFAULT_IF_K0, 0, 0, 2, "(cff_index >= 0) && (cff_index < 2)"},
    {"R_RX_IMPCTRL", AUX_DEFAULT_IF_K0, 0, 0, 2, "(cff_index >= 0) && (cff_index < 2)"},
    {"R_BIT_TX", AUX_STD_BIT_K, 1267, 0, 5, "(cff_index >= 0) && (cff_index < 5)"},
    {"R_BIT_RX", AUX_STD_BIT_K, 1266, 0, 5, "(cff_index >= 0) && (cff_index < 5)"},
    {"RTEST", AUX_DUMB, 1269, 0, 0, nullptr},
    {"NU", AUX_NOTHING, 0, 0, 0, nullptr},
};

const AUX_KEY_ROW* aux_key_of(const std::string& bit_name) {
  for (const AUX_KEY_ROW& row : kAuxKeys)
    if (bit_name.find(row.key) != std::string::npos) return &row;
  return nullptr;
}

}  // namespace

void FABGEN3_SORVIK_HSSI_BUILDER::build_hssi_aux_groups(ASMDB_DIE* die) {
  if (die == nullptr) return;
  const DEV_ELEMENT_DESC* aux_desc = m_basic_info != nullptr ? m_basic_info->get_element_by_enum(kAuxElement) : nullptr;
  // Without the element the groups are built with no instance.
  unsigned n = 0;
  if (FABGEN3_CHECK(aux_desc != nullptr, "aux_desc != NULL") && m_die_info != nullptr)
    n = m_die_info->get_num_instances(aux_desc);
  for (const AUX_GROUP_ROW& row : kAuxGroups) {
    CERR << row.name << "\n";
    if (row.dumb) {
      die->add_arch_group(FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, T(row.type), n, row.flag, -1, kAuxBlock));
      continue;
    }
    ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, T(row.type), n, 1u, -1, kAuxBlock);
    ASMDB_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_ENCODED_MUX, kTestValueWidth);
    group->add_mux(mux, 0);
    FABGEN3_DELETE(mux);
    die->add_arch_group(group);
  }
}

bool FABGEN3_SORVIK_HSSI_BUILDER::read_rba_cff_aux(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                   ASMDB_DIE* die) {
  bool more = true;
  // Tokens of a line; kept across lines so that their storage is reused.
  std::string bit_name, index_text, rpi_name;
  while (more && gen_strcmp(parser->get_cff_name().c_str(), "H_CFF_PMA_AUX") == 0) {
    file >> bit_name >> index_text;
    bool recognized = false;
    const int icd_index = get_index_from_rba_string(kAuxBlock, index_text, &recognized);
    const int bit_address = parser->get_bit_address();
    // An unknown index text names no AUX block: the line writes nothing.
    const int instance = recognized ? get_hssi_index(static_cast<uint32_t>(icd_index), kAuxBlock, -1) : -1;
    const AUX_KEY_ROW* row = aux_key_of(bit_name);
    if (row == nullptr) {
      FABGEN3_REPORT("Found unknown H_CFF_AUX bit in CFF section: " + bit_name);
    } else if (recognized) {
      const unsigned k = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
      ASMDB_ARCH_GROUP_DUMB* dumb = nullptr;
      ASMDB_ARCH_GROUP_STD* std_group = nullptr;
      unsigned mux_bit = 0;
      switch (row->action) {
        case AUX_RPI:
          rpi_name = "AUX_";
          rpi_name += bit_name;
          handle_rpi_bit(die, rpi_name, static_cast<uint32_t>(icd_index), k, bit_address);
          break;
        case AUX_INTERFACE_BIT:
          std_group = fabgen_find_arch_group_std(die, T(row->type), -1, kAuxBlock);
          mux_bit = row->bit;
          break;
        case AUX_NOTHING:
          break;
        case AUX_DUMB:
          dumb = fabgen_find_arch_group_dumb(die, T(row->type), -1, kAuxBlock);
          break;
        case AUX_DEFAULT_IF_K0:
          if (FABGEN3_CHECK(k < row->limit, row->range_text) && k == 0 && die != nullptr)
            die->add_default_bit(bit_address);
          break;
        case AUX_DEFAULT_AND_DUMB:
          if (die != nullptr) die->add_default_bit(bit_address);
          dumb = fabgen_find_arch_group_dumb(die, T(row->type), -1, kAuxBlock);
          break;
        case AUX_STD_BIT_K:
          // A bit beyond the five-bit value belongs to no bit of the mux.
          if (FABGEN3_CHECK(k < row->limit, row->range_text)) {
            std_group = fabgen_find_arch_group_std(die, T(row->type), -1, kAuxBlock);
            mux_bit = k;
          }
          break;
      }
      // A block the scheme could not place (-1, reported), or a group the build phase did
      // not make, has nothing to set.
      const unsigned at = static_cast<unsigned>(instance);
      if (dumb != nullptr && at < dumb->get_count()) dumb->set_bit_value(bit_address, at);
      if (std_group != nullptr && at < std_group->get_num_instances())
        std_group->set_mux_bit_value(bit_address, mux_bit, at, 0);
    }
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}
