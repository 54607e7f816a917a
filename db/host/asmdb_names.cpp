// Display names of block types and arch-group types: one table of block-type names, used
// by the translator, the user and debug strings and the by-name lookups (docs/die-json.md).
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "asmdb_internal.h"

namespace {

// Turns block type numbers into display names and names back into numbers. Both directions come
// from one constant array, which is loaded into two hash maps on first use and only read
// afterwards. The translator's strings, the user strings and the debug strings end in the same two
// helpers, so they agree for a given type. Group types have no table and are shown by number; a
// block type without an entry gets a numbered fallback text, which the by-name lookups do not
// know.
struct BLOCK_NAME {
  int type;
  const char* name;
};

// Block types and their names: short, upper case, unique.
const BLOCK_NAME kBlockNames[] = {
    {0, "NONE"},
    {3, "PROG_PAD"},
    {4, "HIO"},
    {5, "VIO"},
    {7, "CONTROL"},
    {8, "JTAG"},
    {9, "JTAG_CB"},
    {10, "CRC"},
    {13, "REMOTE_UPDATE"},
    {14, "SPI"},
    {17, "LAB"},
    {19, "MLAB"},
    {22, "MEMORY_LAB"},
    {38, "MEAB"},
    {39, "MRAM"},
    {40, "MAC"},
    {42, "PLL"},
    {44, "GPLL"},
    {47, "DLL"},
    {48, "DLL_OFFSET0"},
    {49, "DLL_OFFSET1"},
    {51, "DQS"},
    {52, "DQS_IF_H"},
    {53, "DQS_IF_V"},
    {54, "LEVELING"},
    {55, "LEVELING_IF_H"},
    {56, "LEVELING_IF_V"},
    {59, "CLK_PAD"},
    {60, "NCLK_PAD"},
    {61, "SERDES_IF"},
    {63, "HSSI_IN_PAD"},
    {64, "HSSI_OUT_PAD"},
    {65, "QUAD"},
    {68, "CMU"},
    {71, "AUX"},
    {72, "REFCLK_DIV"},
    {73, "OPTION_REG"},
    {74, "GCLK"},
    {76, "QCLK"},
    {77, "PCLK"},
    {78, "COREIN"},
    {79, "CLKMUX_SWITCH_CLK"},
    {81, "G_TB_CLKMUX"},
    {82, "G_LR_CLKMUX"},
    {88, "HG_PLLFB0"},
    {89, "VG_PLLFB"},
    {90, "HG_PLLFB1"},
    {91, "Q_PLLFB"},
    {92, "REF_PLL"},
    {94, "DLL_CLK_SPLIT"},
    {95, "LVDS_CLK_INT"},
    {96, "DPA_LVDS_MUX"},
    {97, "TXRX_CLKIN"},
    {99, "OCT"},
    {100, "OCT_LOGIC"},
    {128, "RX_DES"},
    {129, "TX_SER"},
    {133, "GPIO"},
    {135, "TSD"},
    {136, "DQS_CLK_TREE_ALL"},
    {137, "DQS_CLK_TREE"},
    {138, "CLK1_IN_REG2"},
    {139, "CLK1_DDIO_IN"},
    {140, "CLK0_IN_REG2"},
    {141, "CLK0_DDIO_IN"},
    {142, "IO_IN_REG2"},
    {143, "IO_DDIO_IN"},
    {144, "DDIO_OUT"},
    {145, "DDIO_OE"},
    {146, "CLK0_BUF"},
    {147, "CLK1_BUF"},
    {148, "IO_BUF"},
    {151, "IO_OCT"},
    {152, "HR_DQSENA"},
    {153, "OCT_CTRL"},
    {160, "DQS_ENABLE"},
    {161, "DQS_ENABLE_CTRL"},
    {164, "IO_CLK_DIV"},
    {165, "OPA_RTENA"},
    {166, "T1_DELAY0"},
    {167, "T1_DELAY1"},
    {168, "T1_DELAY2"},
    {169, "T11_DELAY"},
    {171, "DUTY_CYCLE0"},
    {172, "DUTY_CYCLE1"},
    {173, "T7_DELAY"},
    {174, "T9_RTENA_DELAY"},
    {175, "T10_RTENA_DELAY"},
    {176, "HR_RTENA"},
    {177, "IO_DQS_CONFIG"},
    {178, "IO_TB_MUX"},
    {179, "CLK0_LVDS_IN"},
    {180, "CLK1_LVDS_IN"},
    {181, "LVDS_IN"},
    {182, "LVDS_OUT"},
    {183, "CLK0_IN_REG"},
    {184, "CLK1_IN_REG"},
    {185, "IO_IN_REG"},
    {186, "OUT_REG"},
    {187, "OE_REG1"},
    {188, "OE_REG2"},
    {189, "OE_REG0"},
    {190, "HR_OUT"},
    {191, "HR_OE"},
    {193, "CLK0_HR_IN"},
    {194, "CLK1_HR_IN"},
    {195, "HR_IN"},
    {196, "DQS_DELAY"},
    {197, "T9_DELAY0"},
    {198, "T10_DELAY0"},
    {199, "T9_DELAY1"},
    {200, "T10_DELAY1"},
    {201, "HR_OE_MUX"},
    {209, "HR_OUT_MUX"},
    {217, "RX_PCS"},
    {218, "TX_PCS"},
    {219, "RX_PMA"},
    {220, "TX_PMA"},
    {221, "CMU_RX_PMA"},
    {222, "CMU_TX_PMA"},
    {223, "RX_PMA_10G"},
    {224, "TX_PMA_10G"},
    {225, "REFCLK_DIV_10G"},
    {226, "CORNER_10G"},
    {227, "PCIE_HIP"},
    {228, "HSSI"},
    {229, "CDR_PLL"},
    {230, "LC"},
    {231, "LC_PLL"},
    {232, "LC_CMU"},
    {233, "CMU_PLL"},
    {234, "CDR_PLL_10G"},
    {235, "LC_TANK_PLL_10G"},
    {236, "RING_VCO_PLL_10G"},
    {237, "CENTRAL_10G"},
    {238, "CH_CLKDIV"},
    {239, "CLKDIV_ENHANCED"},
    {240, "CLKDIV_REGULAR"},
    {241, "CLKDIV_10G"},
    {242, "LC_CLKDIV"},
    {243, "V_CLKMUX_PROG_INV"},
    {244, "H_CLKMUX_PROG_INV"},
    {245, "LEVEL_SHIFTER"},
    {246, "CLKMUX_DELAY0"},
    {247, "CLKMUX_DELAY1"},
    {253, "IQTXRX_CLK"},
    {256, "PMA_QUAD"},
    {258, "IQ_TAP_CENTER"},
    {259, "IQ_TAP_CORNER"},
    {260, "CMU_FEEDBACK"},
};

// The two directions of kBlockNames. by_type keeps pointers to the array's string literals, which
// live as long as the program; by_name has std::string keys so that a lookup compares characters
// and not addresses.
struct NAME_TABLE {
  std::unordered_map<int, const char*> by_type;
  std::unordered_map<std::string, int> by_name;
  NAME_TABLE() {
    // emplace keeps what is already there, so if a number or a name were entered twice in the
    // array, the first entry would win here without a report, while asmdb_get_block_type_names
    // would still list both.
    for (const BLOCK_NAME& n : kBlockNames) {
      by_type.emplace(n.type, n.name);
      by_name.emplace(n.name, n.type);
    }
  }
};

// The table is built on the first call, once even when several threads arrive together, and is
// const from then on, so lookups take no lock.
const NAME_TABLE& names() {
  static const NAME_TABLE table;
  return table;
}

// Type 3 gives "PROG_PAD"; type 1 has no entry and gives "BLOCK_TYPE_1". The result is never
// empty, so it can go into a message unchecked.
std::string block_type_name(int type) {
  const auto& t = names().by_type;
  auto it = t.find(type);
  return it != t.end() ? std::string(it->second) : "BLOCK_TYPE_" + std::to_string(type);
}

// The number is all there is to show: type 5 gives "ARCH_GROUP_5".
std::string group_type_name(int type) { return "ARCH_GROUP_" + std::to_string(type); }

}  // namespace

// The instance is a function static: callers share it and must not delete it.
ASMDB_TRANSLATOR* ASMDB_TRANSLATOR::get_instance() {
  static ASMDB_TRANSLATOR instance;
  return &instance;
}

std::string ASMDB_TRANSLATOR::get_user_string(ASMDB_ARCH_GROUP_TYPE type) const {
  return group_type_name(static_cast<int>(type));
}

std::string ASMDB_TRANSLATOR::get_user_string(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  return block_type_name(static_cast<int>(block_type));
}

std::string asmdb_get_user_string(ASMDB_ARCH_GROUP_TYPE type) { return group_type_name(static_cast<int>(type)); }

std::string asmdb_get_user_string(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  return block_type_name(static_cast<int>(block_type));
}

// The debug strings are the same text as the user strings; a change to either helper shows up in
// both.
std::string asmdb_get_debug_string(ASMDB_ARCH_GROUP_TYPE type) { return group_type_name(static_cast<int>(type)); }

std::string asmdb_get_debug_string(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  return block_type_name(static_cast<int>(block_type));
}

// The match is exact, including case: "LAB" exists, "lab" does not, and neither does a fallback
// text such as "BLOCK_TYPE_1".
bool asmdb_exists_asmdb_arch_group_block_type_by_string(const char* name) {
  if (name == nullptr) return false;
  return names().by_name.count(name) != 0;
}

// A null or unknown name answers ASMDB_ARCH_GROUP_BLOCK_TYPE_NONE and reports nothing. A caller
// that has to notice a misspelt name asks the exists function first.
ASMDB_ARCH_GROUP_BLOCK_TYPE asmdb_get_asmdb_arch_group_block_type_by_string(const char* name) {
  if (name == nullptr) return ASMDB_ARCH_GROUP_BLOCK_TYPE_NONE;
  const auto& t = names().by_name;
  auto it = t.find(name);
  return it == t.end() ? ASMDB_ARCH_GROUP_BLOCK_TYPE_NONE : static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(it->second);
}

// For the documentation and the tests: every named block type in ascending order.
std::vector<std::pair<int, std::string>> asmdb_get_block_type_names() {
  std::vector<std::pair<int, std::string>> out;
  // Walks the array and not the hash maps, which have no order. Nothing is sorted here, so the
  // ascending order promised to callers holds only while new entries are put into kBlockNames at
  // their numeric place.
  for (const BLOCK_NAME& n : kBlockNames) out.emplace_back(n.type, n.name);
  return out;
}
