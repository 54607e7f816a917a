#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_glevor.h"

#include <climits>
#include <cstring>
#include <string>

#include "fabgen3_block_descriptions.h"
#include "fabgen3_device_modes.h"
#include "fabgen3_die_data.h"
#include "fabgen3_dirt_nodes.h"
#include "fabgen3_glevor_cb.h"
#include "fabgen3_glevor_clocks.h"
#include "fabgen3_glevor_hssi.h"
#include "fabgen3_glevor_io.h"
#include "fabgen3_glevor_option_reg.h"
#include "fabgen3_glevor_pll.h"
#include "fabgen3_name_numbers.h"
#include "fabgen3_owned.h"
#include "fabgen3_rba_frame.h"
#include "fabgen3_rba_runs.h"
#include "fabgen3_veska_lab.h"
#include "fabgen3_veska_mac.h"
#include "fabgen3_veska_meab.h"

namespace {

// Host numbers this file uses.
constexpr DEV_ELEMENT_ENUM kElementPll = static_cast<DEV_ELEMENT_ENUM>(50);
constexpr int kKindGeneralPll = 551;
constexpr int kKindFastPll = 552;
constexpr ASMDB_DIRT_TYPE kDirtGidLists = static_cast<ASMDB_DIRT_TYPE>(23);
constexpr ASMDB_DIRT_TYPE kDirtFastPllGids = static_cast<ASMDB_DIRT_TYPE>(42);
constexpr ASMDB_DIRT_TYPE kDirtGeneralPllGids = static_cast<ASMDB_DIRT_TYPE>(44);
constexpr ASMDB_DIRT_TYPE kDirtPllSelect = static_cast<ASMDB_DIRT_TYPE>(141);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockHssi = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(228);
constexpr int kDeviceWithoutMac = 297;
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockFastPll = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(42);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockGeneralPll = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(44);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockNone = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(0);

// The coordinate-map subtree of the information tree (the host's data, read only).
constexpr ASMDB_DIRT_TYPE kDirtCoordMap = static_cast<ASMDB_DIRT_TYPE>(40);
constexpr ASMDB_DIRT_TYPE kDirtBlockTypeString = static_cast<ASMDB_DIRT_TYPE>(32);
constexpr ASMDB_DIRT_TYPE kDirtCoordMapData = static_cast<ASMDB_DIRT_TYPE>(40);
constexpr ASMDB_DIRT_TYPE kDirtIcdIndex = static_cast<ASMDB_DIRT_TYPE>(48);
constexpr ASMDB_DIRT_TYPE kDirtSwLocX = static_cast<ASMDB_DIRT_TYPE>(41);
constexpr ASMDB_DIRT_TYPE kDirtSwLocY = static_cast<ASMDB_DIRT_TYPE>(42);
constexpr ASMDB_DIRT_TYPE kDirtSwLocZ = static_cast<ASMDB_DIRT_TYPE>(43);
constexpr ASMDB_DIRT_TYPE kDirtRbaLocX = static_cast<ASMDB_DIRT_TYPE>(45);
constexpr ASMDB_DIRT_TYPE kDirtRbaLocY = static_cast<ASMDB_DIRT_TYPE>(46);

constexpr std::size_t kMaxSignalNameSize = 128;

// The ICD index of a feedback power-down bit by device and clock-spine point (RBA row and
// column, -1 on the spine) and which of the point's two PLLs the bit serves.
struct CLOCK_COORD_ICD {
  int device;
  int row;
  int column;
  bool second_pll;
  unsigned icd_index;
};
const CLOCK_COORD_ICD kClockCoordIcds[] = {
    {297, 14, -1, false, 3}, {297, -1, 15, true, 2},  {297, 30, 15, false, 1},  {298, 19, -1, false, 3},
    {298, -1, 23, true, 2},  {298, 40, 23, false, 1}, {298, 19, -1, true, 4},   {300, 66, 41, false, 1},
    {300, -1, 41, true, 2},  {300, 32, -1, false, 3}, {300, 32, -1, true, 4},   {300, 33, 80, true, 5},
    {300, 32, 80, false, 8}, {303, 90, 58, false, 1}, {303, -1, 58, true, 2},   {303, 44, -1, false, 3},
    {303, 44, -1, true, 4},  {303, 45, 116, true, 5}, {303, 44, 116, false, 8},
};

bool is_glevor_device(int device) { return device == 297 || device == 298 || device == 300 || device == 303; }

// A decimal integer as scanf's %d reads one: blanks, an optional sign, digits. False when no
// digit follows or the number does not fit an int; `*pos` then stays where it was.
bool scan_int(const char* text, std::size_t* pos, int* value) {
  std::size_t p = *pos;
  while (text[p] == ' ' || (text[p] >= '\t' && text[p] <= '\r')) ++p;
  bool negative = false;
  if (text[p] == '+' || text[p] == '-') negative = text[p++] == '-';
  if (text[p] < '0' || text[p] > '9') return false;
  long long number = 0;
  for (; text[p] >= '0' && text[p] <= '9'; ++p) {
    number = number * 10 + (text[p] - '0');
    if (number > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) number = -number;
  if (number > INT_MAX || number < INT_MIN) return false;
  *value = static_cast<int>(number);
  *pos = p;
  return true;
}

// Reads "R%dC%d_%s" in place: how many of the three items were read (a non-blank remainder is
// the third). Items not read leave their numbers as they were.
int scan_signal_tile(const char* name, int* row, int* column) {
  std::size_t pos = 0;
  if (name[pos++] != 'R' || !scan_int(name, &pos, row)) return 0;
  if (name[pos++] != 'C' || !scan_int(name, &pos, column)) return 1;
  if (name[pos++] != '_') return 2;
  while (name[pos] == ' ' || (name[pos] >= '\t' && name[pos] <= '\r')) ++pos;
  return name[pos] != '\0' ? 3 : 2;
}

// extent - n - 1, the device coordinate of RBA coordinate n; -1 when it does not fit an int.
int mirrored(int32_t extent, int n) {
  const long long v = static_cast<long long>(extent) - n - 1;
  return v < INT_MIN || v > INT_MAX ? -1 : static_cast<int>(v);
}

ASMDB_BLOCK_INFO_DATA_TYPE data_type(int t) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(t); }

// "$BLOCKS": the kinds of rows in the order they must come. "L" rows are taken at their
// place as read (scale 1 keeps it); no "D" rows on device 297, whose die has no DSP blocks.
const FABGEN3_BLOCK_RUN kLabMeabRuns[] = {
    {"L", FABGEN3_BLOCK_ROW_RECORDED, 17, 227, 1, 1},
    {"M", FABGEN3_BLOCK_ROW_RECORDED, 38, 260, 1, 1},
};
const FABGEN3_BLOCK_RUN kMacRuns[] = {
    {"D", FABGEN3_BLOCK_ROW_RECORDED, 40, 262, 1, 1},
};
const FABGEN3_BLOCK_RUN kOtherBlockRuns[] = {
    {"C", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},       {"VCLKMUX", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"HCLKMUX", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0}, {"IH", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"IV", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},      {"HIOR", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"VIOR", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},    {"PLLINT", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"PLLCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},  {"IOCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"VRCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},   {"HSSICFF", FABGEN3_BLOCK_ROW_CFF_RANGE, 228, 0, 0, 0},
};

// "$TABLES": the tables in the order they must come. "C_GCLK_1" rows (9 tokens) may mix with
// "C_GCLK_2" rows (7 tokens, dropped).
const char* const kDprioMapTable = "HSSI_DPRIO_RBA_MAP";
const FABGEN3_TABLE_RUN kTableRuns[] = {
    {"WB_BUF", nullptr, 2, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_GCLK_DEC", nullptr, 10, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_GCLK_1", "C_GCLK_2", 9, FABGEN3_TABLE_ROW_TOKENS, 0, 0, nullptr, 0, 0, 0, 7},
    {kDprioMapTable, nullptr, 2, FABGEN3_TABLE_ROW_NAME_PAIR, 0, 0, nullptr},
    {"WDL_HSSI_DFT", nullptr, 2, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"WDL_HSSI_RPI", nullptr, 2, FABGEN3_TABLE_ROW_NAME_PAIR, 0, 0, nullptr},
};
// The tokens of a "C_GCLK_1" row that the PLL-select rule reads.
constexpr unsigned kGclkXToken = 0;
constexpr unsigned kGclkYToken = 1;
constexpr unsigned kGclkMuxToken = 3;
constexpr unsigned kGclkSelectToken = 4;
constexpr unsigned kGclkSourceToken = 7;

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The PLL number a PLL-select row's source token gives: 0 for VSS, else the whole number after
// the first "PLL" (none there counts as 0). False (reported) when the token has no "PLL" or
// the number names no PLL 1 to 9: 0 is the value of a VSS row, and a number read short
// ("PLL12" as 1) would be another PLL's.
bool pll_select_number(const std::string& source, uint32_t* number) {
  if (contains(source, "VSS")) {
    *number = 0;
    return true;
  }
  const std::string::size_type pll_str = source.find("PLL");
  if (!FABGEN3_CHECK(pll_str != std::string::npos, "pll_str")) return false;
  const int pll_index = fabgen3_number_or_0_at(source, pll_str + 3);
  // PLL 0 (or no number) is reported and stored as 0, the row's own value; a number past 9
  // would be read as another PLL's and is stored as none.
  const bool in_range = FABGEN3_CHECK(pll_index > 0 && pll_index < 10, "pll_index > 0 && pll_index < 10");
  if (!in_range && pll_index != 0) return false;
  *number = static_cast<uint32_t>(pll_index);
  return true;
}

using fabgen3_owned::new_record;
using fabgen3_owned::release;

}  // namespace

// ================================================================ coordinate map

FABGEN3_GLEVOR_RBA_COORD_MAP::FABGEN3_GLEVOR_RBA_COORD_MAP(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                           ASMDB_DIRT* dirt)
    : m_basic_info(basic_info), m_die_info(die_info), m_dirt(dirt) {
  FABGEN3_CHECK(m_dirt != nullptr, "m_dirt != NULL");
  FABGEN3_CHECK(m_gid_to_mpll_index_map.size() == 0, "m_gid_to_mpll_index_map.size() == 0");

  const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(kElementPll);
  // Without the element there are no instances to number.
  const unsigned total_plls =
      FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL") ? m_die_info->get_num_instances(elem_desc) : 0;

  // Node 23, shared with other gid lists, then the two lists, filled in place below. Without
  // a tree the PLLs are still numbered.
  ASMDB_DIRT_INTEGER* fast_list = nullptr;
  ASMDB_DIRT_INTEGER* general_list = nullptr;
  if (ASMDB_DIRT_INNER* root = m_dirt != nullptr ? m_dirt->get_inner() : nullptr) {
    ASMDB_DIRT_INNER* node = fabgen3_find_or_add_inner_child(root, kDirtGidLists);
    if (node != nullptr) {
      fast_list = FABGEN3_NEW(ASMDB_DIRT_INTEGER, kDirtFastPllGids);
      node->add_child(fast_list);
      general_list = FABGEN3_NEW(ASMDB_DIRT_INTEGER, kDirtGeneralPllGids);
      node->add_child(general_list);
    }
  }

  int32_t num_fast = 0, num_general = 0;
  for (unsigned i = 0; i < total_plls; ++i) {
    const uint32_t gid = m_die_info->get_gid_of_instance(elem_desc, i);
    FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
    const int kind = m_die_info->get_kind_of_gid(gid, 0);
    if (kind == kKindFastPll) {
      m_gid_to_mpll_index_map[gid] = static_cast<uint32_t>(num_fast++);
      if (fast_list != nullptr) fast_list->add_value(gid);
    } else if (kind == kKindGeneralPll) {
      m_gid_to_gpll_index_map[gid] = static_cast<uint32_t>(num_general++);
      if (general_list != nullptr) general_list->add_value(gid);
    } else {
      FABGEN3_REPORT("Unknow PLL type");
    }
  }
  m_num_mplls = num_fast;
  m_num_gplls = num_general;
  FABGEN3_CHECK(static_cast<unsigned>(m_num_mplls + m_num_gplls) == total_plls,
                "m_num_mplls + m_num_gplls == total_plls");

  // A missing axis leaves its extent 0.
  const DEV_LOCATION_DESC* x_desc = m_basic_info->get_location_by_enum(DEV_LOCATION_X);
  if (FABGEN3_CHECK(x_desc != nullptr, "loc_desc != NULL"))
    m_x_extent = x_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT);
  const DEV_LOCATION_DESC* y_desc = m_basic_info->get_location_by_enum(DEV_LOCATION_Y);
  if (FABGEN3_CHECK(y_desc != nullptr, "loc_desc != NULL"))
    m_y_extent = y_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT);
}

int FABGEN3_GLEVOR_RBA_COORD_MAP::calculate_pll_index(int y, int x, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) {
  m_location[DEV_LOCATION_X] = x;
  m_location[DEV_LOCATION_Y] = y;
  m_location[DEV_LOCATION_Z] = 0;
  const DEV_ELEMENT_DESC* elem = m_basic_info->get_element_by_enum(kElementPll);
  // Without the element no PLL can be found.
  if (!FABGEN3_CHECK(elem != nullptr, "elem != NULL")) return -1;
  const uint32_t gid = m_die_info->get_gid_at_location(m_location, elem);
  if (gid == DEV_ILLEGAL_GLOBAL_ID) return -1;
  const int kind = m_die_info->get_kind_of_gid(gid, 0);
  // A PLL of the other kind answers no PLL: its index numbers the other kind's groups, and
  // the caller would write it into its own kind's. A gid its kind's map lacks answers 0 and
  // is kept with index 0 (a consistent device never gets here: the constructor numbered
  // every PLL).
  if (kind == kKindFastPll) {
    if (!FABGEN3_CHECK(block_type == kBlockFastPll, "block_type == BLOCK_FAST_PLL")) return -1;
    return static_cast<int>(m_gid_to_mpll_index_map[gid]);
  }
  if (kind == kKindGeneralPll) {
    if (!FABGEN3_CHECK(block_type == kBlockGeneralPll, "block_type == BLOCK_GENERAL_PLL")) return -1;
    return static_cast<int>(m_gid_to_gpll_index_map[gid]);
  }
  FABGEN3_REPORT("Unknow PLL type");
  return -1;
}

int FABGEN3_GLEVOR_RBA_COORD_MAP::calculate_pll_index(const char* pll_interface_signal_name,
                                                      ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) {
  const char* const name = pll_interface_signal_name;
  FABGEN3_CHECK(std::strlen(name) < kMaxSignalNameSize, "strlen(pll_interface_signal_name) < MAX_SIGNAL_NAME_SIZE");
  if (std::strstr(name, "PLL_") == nullptr && std::strstr(name, "_GPLLT_") == nullptr &&
      std::strstr(name, "_GPLLB_") == nullptr)
    return -1;
  int row = -1, column = -1;
  FABGEN3_CHECK(scan_signal_tile(name, &row, &column) == 3, "result == 3");
  // The right half of the die holds the fast PLLs.
  block_type = column > m_x_extent / 2 ? kBlockFastPll : kBlockGeneralPll;
  return calculate_pll_index(mirrored(m_y_extent, row), mirrored(m_x_extent, column), block_type);
}

template <class MATCH>
bool FABGEN3_GLEVOR_RBA_COORD_MAP::find_coord_map_entry(MATCH matches, int* sw_x, int* sw_y,
                                                        ASMDB_ARCH_GROUP_BLOCK_TYPE* block_type) {
  const ASMDB_DIRT* coord_map_node = m_dirt != nullptr ? m_dirt->get_child(kDirtCoordMap) : nullptr;
  if (!FABGEN3_CHECK(coord_map_node != nullptr, "coord_map_node != NULL")) return false;
  m_block_nodes.clear();
  coord_map_node->get_children(m_block_nodes);
  for (const ASMDB_DIRT* block_node : m_block_nodes) {
    const ASMDB_DIRT* block_type_string_dirt = block_node->get_child(kDirtBlockTypeString);
    if (!FABGEN3_CHECK(block_type_string_dirt != nullptr, "block_type_string_dirt != NULL")) continue;
    const std::string& block_type_string = block_type_string_dirt->get_string_data(0);
    FABGEN3_CHECK(asmdb_exists_asmdb_arch_group_block_type_by_string(block_type_string.c_str()),
                  "asmdb_exists_asmdb_arch_group_block_type_by_string(block_type_string.c_str())");
    const ASMDB_ARCH_GROUP_BLOCK_TYPE node_block_type =
        asmdb_get_asmdb_arch_group_block_type_by_string(block_type_string.c_str());
    if (node_block_type != kBlockFastPll && node_block_type != kBlockGeneralPll) continue;
    const ASMDB_DIRT* coord_map_data_dirt = block_node->get_child(kDirtCoordMapData);
    if (!FABGEN3_CHECK(coord_map_data_dirt != nullptr, "coord_map_data_dirt != NULL")) continue;
    m_entry_nodes.clear();
    coord_map_data_dirt->get_children(m_entry_nodes);
    for (const ASMDB_DIRT* entry : m_entry_nodes) {
      if (!matches(entry)) continue;
      const ASMDB_DIRT* sw_loc_x = entry->get_child(kDirtSwLocX);
      const ASMDB_DIRT* sw_loc_y = entry->get_child(kDirtSwLocY);
      const ASMDB_DIRT* sw_loc_z = entry->get_child(kDirtSwLocZ);
      const bool has_x = FABGEN3_CHECK(sw_loc_x != nullptr, "sw_loc_x != NULL");
      const bool has_y = FABGEN3_CHECK(sw_loc_y != nullptr, "sw_loc_y != NULL");
      if (FABGEN3_CHECK(sw_loc_z != nullptr, "sw_loc_z != NULL"))
        FABGEN3_CHECK(static_cast<int>(sw_loc_z->get_int_data(0)) == 0, "(int)sw_loc_z->get_int_data(0) == 0");
      // An entry without its device X or Y has no place: it is skipped like the other
      // entries with a missing node, so that no PLL at a guessed coordinate takes its line.
      if (!has_x || !has_y) continue;
      *sw_x = static_cast<int>(sw_loc_x->get_int_data(0));
      *sw_y = static_cast<int>(sw_loc_y->get_int_data(0));
      *block_type = node_block_type;
      return true;
    }
  }
  return false;
}

int FABGEN3_GLEVOR_RBA_COORD_MAP::calculate_pll_index(unsigned icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) {
  int sw_x = 0, sw_y = 0;
  const auto matches = [icd_index](const ASMDB_DIRT* entry) {
    const ASMDB_DIRT* icd = entry->get_child(kDirtIcdIndex);
    return FABGEN3_CHECK(icd != nullptr, "icd_index != NULL") && icd->get_int_data(0) == icd_index;
  };
  if (!find_coord_map_entry(matches, &sw_x, &sw_y, &block_type)) {
    block_type = kBlockNone;
    return -1;
  }
  return calculate_pll_index(sw_y, sw_x, block_type);
}

int FABGEN3_GLEVOR_RBA_COORD_MAP::calculate_pll_index(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                      ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) {
  const unsigned rba_x = static_cast<unsigned>(parser->get_rba_x());
  const unsigned rba_y = static_cast<unsigned>(parser->get_rba_y());
  const uint64_t key = (static_cast<uint64_t>(rba_x) << 32) | rba_y;
  const auto known = m_line_answers.find(key);
  if (known != m_line_answers.end()) {
    block_type = known->second.block_type;
    return known->second.pll_index;
  }
  const std::size_t reports = MSG_INTERNAL_ERROR::get_report_count();
  const int pll_index = look_up_pll_index(rba_x, rba_y, block_type);
  if (MSG_INTERNAL_ERROR::get_report_count() == reports)
    m_line_answers.emplace(key, LINE_ANSWER{pll_index, block_type});
  return pll_index;
}

int FABGEN3_GLEVOR_RBA_COORD_MAP::look_up_pll_index(unsigned rba_x, unsigned rba_y,
                                                    ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) {
  int sw_x = 0, sw_y = 0;
  // Y is read only where X matches.
  const auto matches = [rba_x, rba_y](const ASMDB_DIRT* entry) {
    const ASMDB_DIRT* loc_x = entry->get_child(kDirtRbaLocX);
    if (!FABGEN3_CHECK(loc_x != nullptr, "rba_loc_x != NULL") || loc_x->get_int_data(0) != rba_x) return false;
    const ASMDB_DIRT* loc_y = entry->get_child(kDirtRbaLocY);
    return FABGEN3_CHECK(loc_y != nullptr, "rba_loc_y != NULL") && loc_y->get_int_data(0) == rba_y;
  };
  if (!find_coord_map_entry(matches, &sw_x, &sw_y, &block_type)) {
    block_type = kBlockNone;
    return -1;
  }
  const int pll_index = calculate_pll_index(sw_y, sw_x, block_type);
  FABGEN3_CHECK(pll_index != -1, "pll_index != -1");
  return pll_index;
}

int FABGEN3_GLEVOR_RBA_COORD_MAP::calculate_pll_index_from_clock_coord(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type,
                                                                       bool second_pll) {
  const int row = parser->get_rba_y();
  const int column = parser->get_rba_x();
  const int device = static_cast<int>(m_basic_info->get_device_enum());
  unsigned icd_index = 0;
  if (is_glevor_device(device)) {
    for (const CLOCK_COORD_ICD& r : kClockCoordIcds)
      if (r.device == device && r.row == row && r.column == column && r.second_pll == second_pll) {
        icd_index = r.icd_index;
        break;
      }
  } else {
    FABGEN3_REPORT("Unsupported device");
  }
  return calculate_pll_index(icd_index, block_type);
}

// ================================================================ family builder

FABGEN3_GLEVOR_UNIFIED_BUILDER::FABGEN3_GLEVOR_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                               const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt)
    : FABGEN_UNIFIED_BUILDER(dirt) {
  m_int_data_7 = static_cast<uint32_t>(basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(7)));
  m_cram_cols = static_cast<uint32_t>(basic_info->get_int_data(DEV_BASIC_INFO_INT_CRAM_COLS));
  m_int_data_7_x_cram_cols = m_int_data_7 * m_cram_cols;
  m_int_data_9 = static_cast<uint32_t>(basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(9)));
  m_int_data_11 = static_cast<uint32_t>(basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(11)));
  m_basic_info = basic_info;
  m_die_info = die_info;
  m_pad_info = pad_info;

  fabgen3_load_die_data(m_die_info, FABGEN3_DIE_DATA_PLACE_ROUTE, FABGEN3_THIS_FILE);

  // A constructor that throws leaves no destructor to run: give back what was created
  // and loaded so far before the exception goes on.
  try {
    create_owned_objects();
  } catch (...) {
    delete_owned_objects();
    release_die_data();
    throw;
  }

  switch (static_cast<int>(m_basic_info->get_device_enum())) {
    case 297:
    case 298:
    case 300:
    case 303:
      m_is_1_spine_device = false;
      break;
    default:
      // The builder is still complete; the flag stays clear.
      FABGEN3_REPORT("Unsupported device");
      break;
  }
}

void FABGEN3_GLEVOR_UNIFIED_BUILDER::create_owned_objects() {
  m_lab_builder = new_record<FABGEN3_VESKA_LAB_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_rba_coord_map = FABGEN3_NEW(FABGEN3_GLEVOR_RBA_COORD_MAP, m_basic_info, m_die_info, m_dirt);
  ASMDB_DIRT_INNER* const dirt_inner = m_dirt != nullptr ? m_dirt->get_inner() : nullptr;
  m_io_builder =
      FABGEN3_NEW(FABGEN3_GLEVOR_IO_BUILDER, m_basic_info, m_die_info, m_pad_info, dirt_inner, this, m_rba_coord_map);
  m_option_reg_builder = new_record<FABGEN3_GLEVOR_OPTION_REG_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_meab_builder = new_record<FABGEN3_VESKA_MEAB_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_mac_builder = new_record<FABGEN3_VESKA_MAC_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_pll_builder = new_record<FABGEN3_GLEVOR_PLL_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_pll_builder->m_unified_builder = this;
  m_pll_builder->m_rba_coord_map = m_rba_coord_map;
  m_clocks_builder =
      FABGEN3_NEW(FABGEN3_GLEVOR_CLOCKS_BUILDER, m_basic_info, m_die_info, dirt_inner, this, m_rba_coord_map);
  m_cb_builder = new_record<FABGEN3_GLEVOR_CB_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_hssi_builder = FABGEN3_NEW(FABGEN3_GLEVOR_HSSI_BUILDER, m_basic_info, m_die_info, dirt_inner);
}

FABGEN3_GLEVOR_UNIFIED_BUILDER::~FABGEN3_GLEVOR_UNIFIED_BUILDER() {
  release_die_data();
  delete_owned_objects();
}

void FABGEN3_GLEVOR_UNIFIED_BUILDER::release_die_data() {
  fabgen3_release_die_data(m_die_info, FABGEN3_DIE_DATA_PLACE_ROUTE);
}

void FABGEN3_GLEVOR_UNIFIED_BUILDER::delete_owned_objects() {
  release(m_lab_builder);
  release(m_io_builder);
  release(m_option_reg_builder);
  release(m_meab_builder);
  release(m_mac_builder);
  release(m_pll_builder);
  release(m_clocks_builder);
  release(m_cb_builder);
  release(m_rba_coord_map);
  release(m_hssi_builder);
}

// ================================================================ build phase

ASMDB_DIE* FABGEN3_GLEVOR_UNIFIED_BUILDER::build_asmdb(const DEV_BASIC_INFO* basic_info) {
  // What the block builders keep of an earlier die goes with them.
  m_built_die.begin_build([this] {
    delete_owned_objects();
    create_owned_objects();
  });
  ASMDB_DIE* die = FABGEN3_NEW(ASMDB_DIE, m_int_data_7_x_cram_cols, false, m_int_data_9, 0u, m_int_data_11);
  auto describe = [&](FABGEN3_VESKA_BLOCK_KIND kind) {
    return fabgen3_add_veska_block_description(die, m_basic_info, m_die_info, m_cram_cols, kind, FABGEN3_THIS_FILE);
  };
  try {
    const int device = static_cast<int>(m_basic_info->get_device_enum());
    const bool lab_only = fabgen3_logic_block_only(basic_info);
    m_lab_builder->build_lab_groups(die, describe(FABGEN3_VESKA_BLOCK_LAB));
    if (lab_only) return m_built_die.built(die);
    // The IO groups (the transceiver interface groups among them) come before the other
    // block descriptions.
    m_io_builder->build_io_groups(die);
    m_meab_builder->build_meab_groups(die, describe(FABGEN3_VESKA_BLOCK_MEAB));
    if (device != kDeviceWithoutMac) m_mac_builder->build_mac_groups(die, describe(FABGEN3_VESKA_BLOCK_MAC));
    m_pll_builder->build_glevor_pll_groups(die);
    m_clocks_builder->build_clocks_groups(die);
    m_cb_builder->build_cb_groups(die);
    m_option_reg_builder->build_option_reg_groups(die);

    ASMDB_BLOCK_INFO* hssi_info = FABGEN3_NEW(ASMDB_BLOCK_INFO, kBlockHssi, 0u);
    hssi_info->initialize_data_type(data_type(3), 1);
    hssi_info->initialize_data_type(data_type(8), 1);
    die->add_block_info(hssi_info);
    m_hssi_builder->build_hssi_pma_groups(die);
    m_hssi_builder->build_hssi_aux_groups(die);
    m_hssi_builder->build_hssi_pcs_groups(die);
    m_hssi_builder->build_hssi_hip_groups(die);
  } catch (...) {
    mem_delete_object(die);
    throw;
  }
  return m_built_die.built(die);
}

// ================================================================ reading

void FABGEN3_GLEVOR_UNIFIED_BUILDER::read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) {
  if (!m_built_die.is_built_last(die, FABGEN3_THIS_FILE)) return;
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z rba_line_parser(m_basic_info, m_die_info, m_int_data_7, m_cram_cols, m_int_data_9);
  // Each file reads with its own tables, as on a new builder.
  m_hssi_builder->clear_rba_tables();
  const FABGEN3_HSSI_NAME_MEMOS_OF_READ name_memos(m_hssi_builder);
  // A file's lookups start afresh: a builder reading file after file keeps no answers of the last.
  if (m_rba_coord_map != nullptr) m_rba_coord_map->forget_line_answers();
  rba_line_parser.read_section_name(file);
  // The first section is the version section, whatever its name.
  read_rba_version_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$BLOCKS", FABGEN3_THIS_FILE, __LINE__);
  read_rba_blocks_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$TABLES", FABGEN3_THIS_FILE, __LINE__);
  read_rba_tables_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$CRAM", FABGEN3_THIS_FILE, __LINE__);
  read_rba_cram_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$CFF", FABGEN3_THIS_FILE, __LINE__);
  read_rba_cff_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$DPRIO", FABGEN3_THIS_FILE, __LINE__);
  read_rba_dprio_section(file, &rba_line_parser, die);
  fabgen3_check_rba_end(file, FABGEN3_THIS_FILE);
}

void FABGEN3_GLEVOR_UNIFIED_BUILDER::read_rba_version_section(FABGEN_RBA_FILE& file,
                                                              FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                              ASMDB_DIE* die) {
  fabgen3_read_rba_version_section(file, parser, die);
}

void FABGEN3_GLEVOR_UNIFIED_BUILDER::read_rba_blocks_section(FABGEN_RBA_FILE& file,
                                                             FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                             ASMDB_DIE* die) {
  CERR << "Reading BLOCKs"
       << "\n";
  bool more = parser->read_rba_blocks_prefix(file);
  const bool with_mac = static_cast<int>(m_basic_info->get_device_enum()) != kDeviceWithoutMac;
  // A row out of order, or of a kind not listed, ends the section here; the "$TABLES" check
  // of read_rba reports it.
  more = fabgen3_read_rba_block_runs(file, parser, die, kLabMeabRuns, sizeof kLabMeabRuns / sizeof kLabMeabRuns[0],
                                     more, nullptr, FABGEN3_THIS_FILE);
  if (with_mac)
    more = fabgen3_read_rba_block_runs(file, parser, die, kMacRuns, sizeof kMacRuns / sizeof kMacRuns[0], more, nullptr,
                                       FABGEN3_THIS_FILE);
  fabgen3_read_rba_block_runs(file, parser, die, kOtherBlockRuns, sizeof kOtherBlockRuns / sizeof kOtherBlockRuns[0],
                              more, nullptr, FABGEN3_THIS_FILE);
}

void FABGEN3_GLEVOR_UNIFIED_BUILDER::read_rba_tables_section(FABGEN_RBA_FILE& file,
                                                             FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                             ASMDB_DIE* die) {
  (void)die;  // the rows go to the information tree and the transceiver builder
  CERR << "Reading TABLES"
       << "\n";
  // A new PLL-select node on every read, even an empty one. Without a tree the rows are
  // still read and handed on; nothing is written to a tree.
  ASMDB_DIRT_INNER* pll_select = nullptr;
  if (FABGEN3_CHECK(m_dirt != nullptr, "this->m_dirt != NULL")) {
    if (ASMDB_DIRT_INNER* root = m_dirt->get_inner()) {
      pll_select = FABGEN3_NEW(ASMDB_DIRT_INNER, kDirtPllSelect);
      root->add_child(pll_select);
    }
  }

  FABGEN3_GLEVOR_CLOCKS_BUILDER* const clocks = m_clocks_builder;
  FABGEN3_GLEVOR_HSSI_BUILDER* const hssi = m_hssi_builder;
  FABGEN3_TABLE_ROW_HANDLERS handlers;
  // A "C_GCLK_1" row whose select token names "PLLSELB": a leaf numbered with the clock mux's
  // global index, holding the number of the PLL it selects.
  handlers.on_token_row = [parser, clocks, pll_select](const FABGEN3_TABLE_RUN&, const std::string* tokens) {
    if (!contains(tokens[kGclkSelectToken], "PLLSELB")) return;
    const int x = fabgen_get_index_from_string_at_end(tokens[kGclkXToken]);
    const int y = fabgen_get_index_from_string_at_end(tokens[kGclkYToken]);
    const unsigned mux = static_cast<unsigned>(fabgen_get_index_from_string_at_end(tokens[kGclkMuxToken]));
    parser->update_hw_block_coordinates(x - 1, y - 1);
    parser->calculate_sw_block_coordinates(1, 1);
    const unsigned clkmux_index = clocks->calculate_clkmux_index(parser, mux);
    ASMDB_DIRT_INTEGER* leaf = nullptr;
    if (pll_select != nullptr) {
      FABGEN3_CHECK(pll_select->get_child(static_cast<ASMDB_DIRT_TYPE>(clkmux_index)) == nullptr, "dirt_int == NULL");
      leaf = FABGEN3_NEW(ASMDB_DIRT_INTEGER, static_cast<ASMDB_DIRT_TYPE>(clkmux_index));
      pll_select->add_child(leaf);
    }
    uint32_t pll_number = 0;
    if (pll_select_number(tokens[kGclkSourceToken], &pll_number) && leaf != nullptr) leaf->add_value(pll_number);
  };
  handlers.on_name_pair = [hssi](const FABGEN3_TABLE_RUN& run, std::string& first, std::string& second) {
    if (std::strcmp(run.prefix, kDprioMapTable) == 0) {
      // A first name beginning "NA" stands for no translation.
      if (first.size() >= 2 && first[0] == 'N' && first[1] == 'A') return true;
      return hssi->process_hssi_quad_dprio_translation_tables(first, second);
    }
    // "WDL_HSSI_RPI": the RBA name first, the RPI name second.
    hssi->insert_hssi_rpi_table(second, first);
    return true;
  };
  const bool status =
      fabgen3_read_rba_table_runs(file, parser, kTableRuns, sizeof kTableRuns / sizeof kTableRuns[0], 0, 0, handlers);
  FABGEN3_CHECK(!status, "!status");
}

void FABGEN3_GLEVOR_UNIFIED_BUILDER::read_rba_cram_section(FABGEN_RBA_FILE& file,
                                                           FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "Reading CRAM"
       << "\n";
  bool more = parser->read_rba_cram_prefix(file);
  const bool with_mac = static_cast<int>(m_basic_info->get_device_enum()) != kDeviceWithoutMac;
  if (more) more = m_lab_builder->read_rba_cram_lab(file, parser, die);
  if (more) more = m_io_builder->read_rba_cram_io(file, parser, die);
  if (more) more = m_meab_builder->read_rba_cram_meab(file, parser, die);
  if (more) more = m_clocks_builder->read_rba_cram_clockspine(file, parser, die);
  if (more) more = m_cb_builder->read_rba_cram_cb(file, parser, die);
  if (with_mac && more) more = m_mac_builder->read_rba_cram_mac(file, parser, die);
  // A file that ends inside "$CRAM" leaves no line: the end check of read_rba reports it.
  fabgen3_report_rba_leftover(file, *parser, "$CRAM", "RBA bit type: ", FABGEN3_THIS_FILE);
}

void FABGEN3_GLEVOR_UNIFIED_BUILDER::read_rba_cff_section(FABGEN_RBA_FILE& file,
                                                          FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "Reading CFF"
       << "\n";
  bool more = parser->read_rba_cff_prefix(file);
  if (more) more = m_pll_builder->read_glevor_rba_cff_pll(file, parser, die);
  if (more) more = m_io_builder->read_rba_cff_io(file, parser, die);
  // A line no reader takes is reported by the "$DPRIO" check of read_rba.
  if (more) m_hssi_builder->read_rba_cff_hssi(file, parser, die);
}

void FABGEN3_GLEVOR_UNIFIED_BUILDER::read_rba_dprio_section(FABGEN_RBA_FILE& file,
                                                            FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "Reading DPRIO"
       << "\n";
  parser->read_rba_dprio_prefix(file);
  // A line it does not take is reported by the end check of read_rba.
  m_hssi_builder->read_rba_dprio_quad(file, parser, die);
}
