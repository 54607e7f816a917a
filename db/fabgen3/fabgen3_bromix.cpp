// Builds a die for the BROMIX family and fills it from an RBA file, together with coordinate
// services that other builders can call with their own device information and report path.
// build_asmdb creates the die and its groups, and read_rba then fills that die section by section.
// The block rows give the PLLs their data by pairing file rows with device instances in the
// coordinate map. The table rows fill the address map, which later turns names of DPA blocks into
// device positions. Both maps and the block builders are shared state of one build, so a die has
// to be read before the next one is built.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "fabgen3_bromix_clocks.h"
#include "fabgen3_bromix_dll.h"
#include "fabgen3_bromix_dqs_logic.h"
#include "fabgen3_bromix_io.h"
#include "fabgen3_bromix_lab.h"
#include "fabgen3_bromix_mac.h"
#include "fabgen3_bromix_meab.h"
#include "fabgen3_bromix_mram.h"
#include "fabgen3_bromix_option_reg.h"
#include "fabgen3_bromix_pll.h"
#include "fabgen3_bromix_serdes_dpa.h"
#include "fabgen3_bromix_steps.h"
#include "fabgen3_bromix_tsd.h"
#include "fabgen3_owned.h"
#include "fabgen3_rba_frame.h"

namespace {

// Host numbers this file uses.
constexpr DEV_ELEMENT_ENUM kElementPll = static_cast<DEV_ELEMENT_ENUM>(50);
constexpr DEV_ELEMENT_ENUM kElementSerdes66 = static_cast<DEV_ELEMENT_ENUM>(66);
constexpr DEV_ELEMENT_ENUM kElementSerdes67 = static_cast<DEV_ELEMENT_ENUM>(67);
constexpr DEV_ELEMENT_ENUM kElementMeab = static_cast<DEV_ELEMENT_ENUM>(260);
constexpr DEV_ELEMENT_ENUM kElementMram = static_cast<DEV_ELEMENT_ENUM>(261);
constexpr DEV_ELEMENT_ENUM kElementMac = static_cast<DEV_ELEMENT_ENUM>(262);
constexpr DEV_ELEMENT_ENUM kElementClkbuf = static_cast<DEV_ELEMENT_ENUM>(511);
constexpr int kKindGeneralPll = 27;
constexpr int kKindLvdsPll = 31;
constexpr int kKindPclk = 49;
constexpr int kFamilySorvik = 40;
// Several elements can share one X and Y, so a lookup by location also needs the Z at which its
// element sits.
constexpr int kZSerdes66 = 125;
constexpr int kZSerdes67 = 126;
constexpr int kZPclk = 127;
constexpr uint32_t kNoInstance = 0xFFFFFFFFu;  // the instance number of no block (-1)
// These number nodes of the dirt tree. 42 and 44 also occur below as block types of the same PLL
// kinds, but there they belong to another enum.
constexpr ASMDB_DIRT_TYPE kDirtPllParent = static_cast<ASMDB_DIRT_TYPE>(23);
constexpr ASMDB_DIRT_TYPE kDirtLvdsPllGids = static_cast<ASMDB_DIRT_TYPE>(42);
constexpr ASMDB_DIRT_TYPE kDirtGeneralPllGids = static_cast<ASMDB_DIRT_TYPE>(44);
constexpr ASMDB_DIRT_TYPE kDirtPclkGids = static_cast<ASMDB_DIRT_TYPE>(77);
constexpr int kBlockNone = 0;
constexpr int kBlockMeab = 38;
constexpr int kBlockMram = 39;
constexpr int kBlockMac = 40;
constexpr int kBlockLvdsPll = 42;
constexpr int kBlockGeneralPll = 44;
constexpr int kBlockClkbufGclk = 74;
constexpr int kBlockClkbufQclk = 76;

ASMDB_BLOCK_INFO_DATA_TYPE data_type(int t) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE block_type(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }

// Extent of a location coordinate; 0 after a report when the device does not describe it.
int32_t location_extent(const DEV_BASIC_INFO* basic_info, DEV_LOCATION_ENUM coordinate,
                        const char* report_path = FABGEN3_THIS_FILE) {
  // A null basic_info takes the same way out as an unknown coordinate: a report and 0. Callers
  // that want the largest index subtract 1 and then work with -1.
  const DEV_LOCATION_DESC* loc_desc = basic_info != nullptr ? basic_info->get_location_by_enum(coordinate) : nullptr;
  if (!FABGEN3_CHECK_AT(report_path, loc_desc != nullptr, "loc_desc != NULL")) return 0;
  return loc_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT);
}

// Section of the die that x lies in: 1 below one `parts`-th of the X extent's largest
// index, 3 from `parts` - 1 such parts on, 2 between.
int32_t section_id(const DEV_BASIC_INFO* basic_info, int32_t x, int32_t parts) {
  // The division rounds down, and section 3 starts at a multiple of the rounded part. With an
  // extent of 121 and 6 parts, b is 20: x 19 is in section 1, 20 to 99 in section 2, 100 and up in
  // section 3. With an extent of 0, b is 0 and an x from 0 on falls in section 3.
  const int32_t b = (location_extent(basic_info, DEV_LOCATION_X) - 1) / parts;
  if (x < b) return 1;
  if (x < (parts - 1) * b) return 2;
  return 3;
}

// Data written from a file must stay inside its data type: an index outside it is
// reported and nothing is written.
bool fits_data_type(const ASMDB_BLOCK_INFO* info, int type, unsigned index,
                    const char* report_path = FABGEN3_THIS_FILE) {
  // The index is unsigned, so a negative number cast by a caller turns into a huge one and fails
  // here as well.
  return FABGEN3_CHECK_AT(report_path, index < info->get_size(data_type(type)),
                          "index < block_info->get_size(data_type)");
}

// One number of a function name, read from the character after `letter_pos` (from the
// name's start when the letter was not found): the digits counted from 1, answered
// counted from 0 (-1 when there are none). The digits are read whole, and a number too large
// for an int reads as the largest int: a wrap would name a smaller row or column, another
// block's.
int32_t scan_number_after(const std::string& func_name, std::string::size_type letter_pos, const char* not_digit,
                          const char* report_path) {
  const std::string::size_type pos = letter_pos == std::string::npos ? 0 : letter_pos + 1;
  const auto is_digit = [&func_name](std::string::size_type p) {
    // The cast matters where char is signed: isdigit is defined only for the values of unsigned
    // char and for EOF.
    return p < func_name.size() && std::isdigit(static_cast<unsigned char>(func_name[p])) != 0;
  };
  // The report does not end the scan. The loop below then takes no digit, and the empty range
  // gives the -1 described above.
  if (!is_digit(pos)) FABGEN3_REPORT_AT(report_path, not_digit);
  std::string::size_type end = pos;
  // More than three digits: a warning for each digit past the third, which still counts.
  for (unsigned count = 0; is_digit(end); ++end, ++count) FABGEN3_CHECK_AT(report_path, count < 3, "count < 4");
  return fabgen_digits_value(func_name.data() + pos, func_name.data() + end) - 1;
}

}  // namespace

// ================================================================ coordinate map

FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY::FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY(const DEV_BASIC_INFO* basic_info,
                                                                       int32_t rba_col, int32_t rba_row, int32_t x,
                                                                       int32_t y, uint32_t block_data_3,
                                                                       uint32_t block_data_8,
                                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
    : m_x(x),
      m_y(y),
      m_section_id(section_id(basic_info, x, 6)),
      m_block_type(block_type),
      m_gid(DEV_ILLEGAL_GLOBAL_ID),
      m_block_data_3(block_data_3),
      m_block_data_8(block_data_8),
      m_rba_row(rba_row),
      m_rba_col(rba_col) {}

// The entry of a device instance: place and gid are known, while the file's row, column and data
// values stay 0. The die is cut into 5 parts here and into 6 for a file row, so one x can fall in
// different sections. With an X extent of 121, x 22 is in section 1 here (b is 24) and in section
// 2 for a file row (b is 20).
FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY::FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY(const DEV_BASIC_INFO* basic_info, int32_t x,
                                                                       int32_t y, uint32_t gid,
                                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
    : m_x(x),
      m_y(y),
      m_section_id(section_id(basic_info, x, 5)),
      m_block_type(block_type),
      m_gid(gid),
      m_block_data_3(0),
      m_block_data_8(0),
      m_rba_row(0),
      m_rba_col(0) {
  // An illegal gid is reported but the entry is still made, so the list keeps one entry per
  // instance.
  FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
}

// Puts the highest section first, then the highest x, then the highest y. Equal entries answer
// false both ways round, which std::stable_sort needs from its comparison. Of two entries in
// section 3 at x 5, the one at y 9 comes before the one at y 1.
bool fabgen3_compare_rba_coord_map_entry_by_sec_x_y(const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY* a,
                                                    const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY* b) {
  if (a->get_section_id() != b->get_section_id()) return a->get_section_id() > b->get_section_id();
  if (a->get_x() != b->get_x()) return a->get_x() > b->get_x();
  return a->get_y() > b->get_y();
}

// The same descending order with y ahead of x, which process_pll_blocks takes when sort_by_x is
// false.
bool fabgen3_compare_rba_coord_map_entry_by_sec_y_x(const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY* a,
                                                    const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY* b) {
  if (a->get_section_id() != b->get_section_id()) return a->get_section_id() > b->get_section_id();
  if (a->get_y() != b->get_y()) return a->get_y() > b->get_y();
  return a->get_x() > b->get_x();
}

// For callers that have no report path of their own: problems in the name are reported under this
// file's path.
void fabgen3_scan_rba_func_name(const std::string& func_name, int32_t* row, int32_t* col) {
  fabgen3_scan_rba_func_name(func_name, row, col, FABGEN3_THIS_FILE);
}

// Answers both numbers counted from 0. In "P_R12C3" the 'P' is at 0, the 'R' at 2 and the 'C' at
// 5, so the digits 12 and 3 give row 11 and column 2. Both outputs are written in any case, with
// -1 for a number that has no digits.
void fabgen3_scan_rba_func_name(const std::string& func_name, int32_t* row, int32_t* col, const char* report_path) {
  const std::string::size_type temp = func_name.find('P');
  // Both letters are looked for from the 'P' on, so an 'R' before it is never taken.
  const std::string::size_type row_start = temp == std::string::npos ? std::string::npos : func_name.find('R', temp);
  const std::string::size_type col_start = temp == std::string::npos ? std::string::npos : func_name.find('C', temp);
  // A failed check here only reports. In a name without 'P' both letters count as not found, and
  // both numbers are then read from the name's start: "12" gives row 11 and column 11.
  FABGEN3_CHECK_AT(report_path, temp != std::string::npos, "temp != STL_STRING::npos");
  FABGEN3_CHECK_AT(report_path, row_start != std::string::npos, "row_start != STL_STRING::npos");
  FABGEN3_CHECK_AT(report_path, col_start != std::string::npos, "col_start != STL_STRING::npos");
  *row = scan_number_after(func_name, row_start, "isdigit(func_name[row_start])", report_path);
  *col = scan_number_after(func_name, col_start, "isdigit(func_name[col_start])", report_path);
}

// Finds the PLL node under the root of the dirt tree, or adds it on first use, so that the PLL and
// PCLK halves of the constructor hang their leaves on the same node. Without a tree or a root it
// answers null. The constructor then leaves out the leaves but still fills its index maps.
ASMDB_DIRT_INNER* FABGEN3_BROMIX_RBA_COORD_MAP::get_pll_dirt_node() {
  if (!FABGEN3_CHECK(m_dirt != nullptr, "m_dirt != NULL")) return nullptr;
  ASMDB_DIRT_INNER* root = m_dirt->get_inner();
  if (root == nullptr) return nullptr;
  ASMDB_DIRT* child = root->get_child(kDirtPllParent);
  if (child != nullptr) return child->get_inner();
  ASMDB_DIRT_INNER* node = FABGEN3_NEW(ASMDB_DIRT_INNER, kDirtPllParent);
  root->add_child(node);
  return node;
}

// Fixes the numbering that the rest of the class relies on: a PLL's number within its kind and a
// PCLK buffer's number, both in instance order. Gids are added to the dirt leaves in the same
// order as the numbers are given. The loops must therefore keep running in instance order, or the
// indexes into block data would change.
FABGEN3_BROMIX_RBA_COORD_MAP::FABGEN3_BROMIX_RBA_COORD_MAP(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                           ASMDB_DIRT* dirt)
    : m_basic_info(basic_info), m_die_info(die_info), m_dirt(dirt), m_num_lvds_plls(0), m_num_general_plls(0) {
  FABGEN3_CHECK(m_gid_to_regular_pll_index_map.size() == 0, "m_gid_to_regular_pll_index_map.size() == 0");
  FABGEN3_CHECK(m_gid_to_lvds_pll_index_map.size() == 0, "m_gid_to_lvds_pll_index_map.size() == 0");

  // PLLs: both kinds numbered from 0 in instance order; one device entry per instance.
  const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(kElementPll);
  // A missing element counts as 0 instances, which also keeps the null description away from the
  // calls in the loop below.
  const unsigned n =
      FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL") ? m_die_info->get_num_instances(elem_desc) : 0;
  ASMDB_DIRT_INTEGER* general_leaf = nullptr;
  ASMDB_DIRT_INTEGER* lvds_leaf = nullptr;
  // Both leaves are made before the kinds are known, so a die without PLLs of one kind still gets
  // a leaf for it, with no values.
  if (ASMDB_DIRT_INNER* node = get_pll_dirt_node()) {
    general_leaf = FABGEN3_NEW(ASMDB_DIRT_INTEGER, kDirtGeneralPllGids);
    node->add_child(general_leaf);
    lvds_leaf = FABGEN3_NEW(ASMDB_DIRT_INTEGER, kDirtLvdsPllGids);
    node->add_child(lvds_leaf);
  }
  uint32_t num_general = 0, num_lvds = 0;
  m_sw_entry_vector.reserve(n);
  for (unsigned i = 0; i < n; ++i) {
    const uint32_t gid = m_die_info->get_gid_of_instance(elem_desc, i);
    FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
    const int kind = m_die_info->get_kind_of_gid(gid, 0);
    // An instance of another kind gets no index; its entry has no PLL block type.
    int entry_block_type = kBlockNone;
    if (kind == kKindGeneralPll) {
      // Each kind counts by itself: instances of the kinds general, LVDS, general get general
      // index 0, LVDS index 0 and general index 1.
      m_gid_to_regular_pll_index_map[gid] = num_general++;
      if (general_leaf != nullptr) general_leaf->add_value(gid);
      entry_block_type = kBlockGeneralPll;
    } else if (kind == kKindLvdsPll) {
      m_gid_to_lvds_pll_index_map[gid] = num_lvds++;
      if (lvds_leaf != nullptr) lvds_leaf->add_value(gid);
      entry_block_type = kBlockLvdsPll;
    } else {
      FABGEN3_REPORT("Unknow PLL type");
    }
    DEV_LOCATION loc;
    m_die_info->get_location_of_gid(gid, loc);
    // The vector owns these entries and the destructor deletes them. Instances of an unknown kind
    // are entered as well, so the list is as long as the instance list and its size can be
    // compared with the number of file rows.
    m_sw_entry_vector.push_back(FABGEN3_NEW(FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY, m_basic_info, loc[DEV_LOCATION_X],
                                            loc[DEV_LOCATION_Y], gid, block_type(entry_block_type)));
  }
  m_num_general_plls = num_general;
  m_num_lvds_plls = num_lvds;

  // PCLK clock buffers: kind 49, except those at X 0 on a SORVIK die.
  FABGEN3_CHECK(m_gid_to_pclk_map.size() == 0, "m_gid_to_pclk_map.size() == 0");
  const DEV_ELEMENT_DESC* clkbuf_desc = m_basic_info->get_element_by_enum(kElementClkbuf);
  const unsigned m =
      FABGEN3_CHECK(clkbuf_desc != nullptr, "elem_desc != NULL") ? m_die_info->get_num_instances(clkbuf_desc) : 0;
  ASMDB_DIRT_INTEGER* pclk_leaf = nullptr;
  if (ASMDB_DIRT_INNER* node = get_pll_dirt_node()) {
    pclk_leaf = FABGEN3_NEW(ASMDB_DIRT_INTEGER, kDirtPclkGids);
    node->add_child(pclk_leaf);
  }
  const bool sorvik = static_cast<int>(m_basic_info->get_internal_family_enum()) == kFamilySorvik;
  uint32_t num_pclks = 0;
  for (unsigned i = 0; i < m; ++i) {
    const uint32_t gid = m_die_info->get_gid_of_instance(clkbuf_desc, i);
    FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
    const int kind = m_die_info->get_kind_of_gid(gid, 0);
    DEV_LOCATION loc;
    m_die_info->get_location_of_gid(gid, loc);
    // A buffer passed over here uses up no number: if the second of three is skipped, the first
    // gets 0 and the third gets 1.
    if (kind != kKindPclk || (sorvik && loc[DEV_LOCATION_X] == 0)) continue;
    m_gid_to_pclk_map[gid] = num_pclks++;
    if (pclk_leaf != nullptr) pclk_leaf->add_value(gid);
  }
}

// Only the device entries are held by pointer. The file entries are values and go with their
// vector.
FABGEN3_BROMIX_RBA_COORD_MAP::~FABGEN3_BROMIX_RBA_COORD_MAP() {
  for (FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY*& entry : m_sw_entry_vector) {
    FABGEN3_DELETE(entry);
    entry = nullptr;
  }
}

// Drops the file rows only; the device entries and the index maps from the constructor stay.
// process_pll_blocks does not empty the list itself, so rows of an earlier pass would be paired
// again if they were not cleared before new ones are added.
void FABGEN3_BROMIX_RBA_COORD_MAP::clear_rba_entries() { m_rba_entry_vector.clear(); }

// Keeps a PLL row for later, because its instance is known only once all rows are there to be
// sorted. The parser's RBA x becomes the column and its RBA y the row, the two numbers
// calculate_leim_pll_index looks for. Block values 5 and 6 are the ones filed later under data
// types 3 and 8. Until the pairing, the entry has the illegal gid.
void FABGEN3_BROMIX_RBA_COORD_MAP::add_pll_rba_block_info(FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                          ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  m_rba_entry_vector.emplace_back(m_basic_info, parser->get_rba_x(), parser->get_rba_y(), parser->get_x(),
                                  parser->get_y(), parser->get_block_value(5), parser->get_block_value(6), block_type);
}

// Merges section 2 of the file rows into section 1. It has to run after the rows are added and
// before process_pll_blocks, because the section is the first sort key there and is compared
// within each pair. The device entries are left as they are.
void FABGEN3_BROMIX_RBA_COORD_MAP::do_special_sorvik_sorting() {
  for (FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY& entry : m_rba_entry_vector)
    if (entry.get_section_id() == 2) entry.set_section_id(1);
}

// Gives each file row its device instance by rank, not by equal coordinates. Both lists are sorted
// by the same rule, and entries at the same position form a pair. Within one section, file rows at
// x 1 and 40 and instances at x 0 and 52 pair as 40 with 52 and 1 with 0. A pair passes the
// device's gid and place to the file row, whose data then goes into the die under the PLL's index.
void FABGEN3_BROMIX_RBA_COORD_MAP::process_pll_blocks(ASMDB_DIE* die, bool sort_by_x) {
  // Stable, so entries equal in all three keys keep the order they came in.
  const auto compare =
      sort_by_x ? fabgen3_compare_rba_coord_map_entry_by_sec_x_y : fabgen3_compare_rba_coord_map_entry_by_sec_y_x;
  std::stable_sort(m_sw_entry_vector.begin(), m_sw_entry_vector.end(), compare);
  std::stable_sort(m_rba_entry_vector.begin(), m_rba_entry_vector.end(),
                   [compare](const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY& a, const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY& b) {
                     // The comparisons take pointers, as the device list holds them, while the
                     // file list holds the entries themselves.
                     return compare(&a, &b);
                   });
  // Different lengths are reported but do not stop the pairing. With 5 rows and 4 instances, the
  // row sorted last stays unpaired, files nothing and keeps the illegal gid.
  FABGEN3_CHECK(m_rba_entry_vector.size() == m_sw_entry_vector.size(),
                "rba_entry_vector.size() == sw_entry_vector.size()");

  // Data type 8 holds one value per PLL kind: the first pair of that kind that files one.
  bool first_42 = true, first_44 = true;
  // Pairs are formed by position, as far as both lists reach.
  const std::size_t num_pairs = std::min(m_rba_entry_vector.size(), m_sw_entry_vector.size());
  for (std::size_t i = 0; i < num_pairs; ++i) {
    FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY* r = &m_rba_entry_vector[i];
    const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY* s = m_sw_entry_vector[i];
    // Neither this check nor the next drops the pair. After a mismatch it is still the file row's
    // block type that decides where the data goes.
    FABGEN3_CHECK(r->get_block_type() == s->get_block_type(),
                  "rba_entry_vector[i]->get_block_type() == sw_entry_vector[i]->get_block_type()");
    FABGEN3_CHECK(r->get_section_id() == s->get_section_id(),
                  "rba_entry_vector[i]->get_section_id() == sw_entry_vector[i]->get_section_id()");
    // The gid is set ahead of the tests that can skip the pair, so a row that files no data can
    // still be found by name in calculate_leim_pll_index.
    r->set_gid(s->get_gid());
    r->set_x(s->get_x());
    r->set_y(s->get_y());

    const int block_index = m_die_info->get_instance_index_of_gid(r->get_gid());
    // A pair without an instance, or without a PLL index, has nowhere to file its data.
    if (!FABGEN3_CHECK(block_index != -1, "block_index != -1")) continue;
    // The instance index counts all PLLs, while data type 3 is sized per kind, so the number has
    // to be translated. With instances general, LVDS, general, instance 2 is general PLL 1.
    const int32_t pll_index = calculate_pll_index(static_cast<uint32_t>(block_index));
    if (pll_index == -1) continue;
    bool* first = nullptr;
    if (r->get_block_type() == kBlockLvdsPll) first = &first_42;
    if (r->get_block_type() == kBlockGeneralPll) first = &first_44;
    // A row of another block type has no block data of this form to fill.
    if (first == nullptr) continue;
    ASMDB_BLOCK_INFO* info = die->get_block_info(r->get_block_type());
    // A die without this block info is passed over silently, an index outside the data type with a
    // report. In both cases the flag stays set, so the value for data type 8 comes from a later
    // pair of the kind.
    if (info == nullptr || !fits_data_type(info, 3, static_cast<unsigned>(pll_index))) continue;
    info->add_block_data(data_type(3), r->get_block_data_3(), static_cast<unsigned>(pll_index));
    if (*first) {
      info->add_block_data(data_type(8), r->get_block_data_8(), 0u);
      *first = false;
    }
  }
}

// The gid's kind decides which numbering answers, as the same index exists once per kind. An
// illegal gid gives -1 without a report, so callers that want one check the gid first. An unknown
// kind is reported here.
int32_t FABGEN3_BROMIX_RBA_COORD_MAP::calculate_pll_index_from_gid(uint32_t gid) {
  if (gid == DEV_ILLEGAL_GLOBAL_ID) return -1;
  // A gid of the right kind that the numbering lacks answers 0 (and keeps that index).
  switch (m_die_info->get_kind_of_gid(gid, 0)) {
    case kKindGeneralPll:
      return static_cast<int32_t>(m_gid_to_regular_pll_index_map[gid]);
    case kKindLvdsPll:
      return static_cast<int32_t>(m_gid_to_lvds_pll_index_map[gid]);
    default:
      FABGEN3_REPORT("Unknow PLL type");
      return -1;
  }
}

// Takes a position among all PLL instances and answers the position within the PLL's own kind. An
// illegal gid is reported here and then comes back as -1.
int32_t FABGEN3_BROMIX_RBA_COORD_MAP::calculate_pll_index(uint32_t instance) {
  const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(kElementPll);
  if (!FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL")) return -1;
  const uint32_t gid = m_die_info->get_gid_of_instance(elem_desc, instance);
  FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
  return calculate_pll_index_from_gid(gid);
}

// Finds the PLL by the place in the parser's current row, at Z 0. If the lookup gives the illegal
// gid, the answer is -1 with no report from this method.
int32_t FABGEN3_BROMIX_RBA_COORD_MAP::calculate_pll_index(FABGEN_JEV_RBA_LINE_PARSER* parser) {
  DEV_LOCATION loc;
  loc[DEV_LOCATION_X] = parser->get_x();
  loc[DEV_LOCATION_Y] = parser->get_y();
  loc[DEV_LOCATION_Z] = 0;
  const DEV_ELEMENT_DESC* elem = m_basic_info->get_element_by_enum(kElementPll);
  if (!FABGEN3_CHECK(elem != nullptr, "elem != NULL")) return -1;
  return calculate_pll_index_from_gid(m_die_info->get_gid_at_location(loc, elem));
}

// Looks a name up among the file rows, so it depends on process_pll_blocks having run: before that
// a matching row still has the illegal gid, and the answer is a report and -1. The name's numbers
// are compared counted from 0, so "P_R3C1" finds the row with RBA row 2 and RBA column 0. If
// several rows match, the first in sorted order is taken.
int32_t FABGEN3_BROMIX_RBA_COORD_MAP::calculate_leim_pll_index(const std::string& func_name) {
  int32_t row = -1, col = -1;
  fabgen3_scan_rba_func_name(func_name, &row, &col);
  uint32_t gid = DEV_ILLEGAL_GLOBAL_ID;
  for (const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY& entry : m_rba_entry_vector) {
    if (entry.get_rba_row() == row && entry.get_rba_col() == col) {
      gid = entry.get_gid();
      break;
    }
  }
  FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
  return calculate_pll_index_from_gid(gid);
}

uint32_t FABGEN3_BROMIX_RBA_COORD_MAP::calculate_pclk_index(uint32_t x, uint32_t y) {
  DEV_LOCATION loc;
  loc[DEV_LOCATION_X] = static_cast<int>(x);
  loc[DEV_LOCATION_Y] = static_cast<int>(y);
  loc[DEV_LOCATION_Z] = kZPclk;
  const DEV_ELEMENT_DESC* elem = m_basic_info->get_element_by_enum(kElementClkbuf);
  if (!FABGEN3_CHECK(elem != nullptr, "elem != NULL")) return 0;
  // A place without a PCLK answers 0. The lookup must not enter the miss into the map: its
  // size is the PCLK count that sizes the PCLK interface groups and their fill-in.
  const auto it = m_gid_to_pclk_map.find(m_die_info->get_gid_at_location(loc, elem));
  return it == m_gid_to_pclk_map.end() ? 0u : it->second;
}

// ================================================================ address map

// The address map needs the device's extent only; the die and the tree stay in the signature
// every builder part shares.
FABGEN3_BROMIX_ADDRESS_MAP::FABGEN3_BROMIX_ADDRESS_MAP(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO*,
                                                       const ASMDB_DIRT*)
    : m_basic_info(basic_info) {
  // Largest indexes, not extents, because store() turns coordinates over by subtracting from them:
  // with an X extent of 121, column 0 becomes 120 and column 120 becomes 0.
  m_max_x = location_extent(m_basic_info, DEV_LOCATION_X) - 1;
  m_max_y = location_extent(m_basic_info, DEV_LOCATION_Y) - 1;
}

FABGEN3_BROMIX_ADDRESS_MAP::~FABGEN3_BROMIX_ADDRESS_MAP() {}

// Open addressing with linear probing. A slot holds 0 when empty, otherwise the entry's position
// plus 1. The result is the slot that holds the key or, if the key is not stored, the empty slot
// where it belongs. The mask replaces a modulo because the size is 64 doubled some number of
// times. The table must have slots, and at least one must be empty, or the probe would not end.
std::size_t FABGEN3_BROMIX_ADDRESS_MAP::find_slot(uint32_t key) const {
  const std::size_t mask = m_slots.size() - 1;
  // The low bits of a product depend only on the low bits of the key. Folding the upper half in
  // lets keys that differ only there start at different slots; the mask alone would drop that
  // difference.
  uint32_t h = key * 0x9E3779B1u;
  std::size_t i = (h ^ (h >> 16)) & mask;
  while (m_slots[i] != 0 && m_entries[m_slots[i] - 1].key != key) i = (i + 1) & mask;
  return i;
}

// Doubles the slot table (at least 64) and places the stored rows anew.
void FABGEN3_BROMIX_ADDRESS_MAP::grow_slots() {
  // This also clears the table. Old slot positions cannot be carried over, because the larger mask
  // sends keys elsewhere.
  m_slots.assign(m_slots.empty() ? 64 : m_slots.size() * 2, 0);
  // Entries keep their positions and only the slots pointing to them are made again. The loop ends
  // at m_count, as entries beyond it are leftovers from before a clear().
  for (std::size_t e = 0; e < m_count; ++e) m_slots[find_slot(m_entries[e].key)] = static_cast<uint32_t>(e + 1);
}

// Stores a table row with its block position and its place both turned over, so get() has to be
// asked with turned-over positions. With largest indexes 120 and 80, column 5 and row 10 are
// stored under 115 and 70. A second row for the same position replaces the first. The position
// must not exceed the largest indexes, or the unsigned subtraction wraps.
void FABGEN3_BROMIX_ADDRESS_MAP::store(uint32_t col, uint32_t row, const std::string& tag, uint32_t x, uint32_t y) {
  const uint32_t max_x = static_cast<uint32_t>(m_max_x);
  const uint32_t max_y = static_cast<uint32_t>(m_max_y);
  const uint32_t key = make_key(max_x - col, max_y - row);
  // At most half full, so a probe always ends on an empty slot.
  if ((m_count + 1) * 2 > m_slots.size()) grow_slots();
  const std::size_t slot = find_slot(key);
  if (m_slots[slot] == 0) {
    // After a clear() the old entries are still in the vector and are used again in order; a new
    // one is added only when all are in use. The count goes up before it is put in the slot, so
    // the first entry, at position 0, is noted as 1.
    if (m_count == m_entries.size()) m_entries.emplace_back();
    m_slots[slot] = static_cast<uint32_t>(++m_count);
  }
  ENTRY& e = m_entries[m_slots[slot] - 1];
  e.key = key;
  e.tag = tag;  // assigned into the kept string: no allocation once it is long enough
  e.x = max_x - x;
  e.y = max_y - y;
}

// Empties the slots but keeps their number and the entries, so that filling the map again needs
// little new memory. With a count of 0 the slots are already all 0.
void FABGEN3_BROMIX_ADDRESS_MAP::clear() {
  if (m_count == 0) return;
  std::fill(m_slots.begin(), m_slots.end(), 0u);
  m_count = 0;
}

// The position must be given turned over, as store() forms its keys. An output the caller does not
// want may be null, and on a miss none of them is written.
bool FABGEN3_BROMIX_ADDRESS_MAP::get(uint32_t sw_block_col, uint32_t sw_block_row, std::string* tag, uint32_t* out_x,
                                     uint32_t* out_y) const {
  // This also covers a map that was never filled: it has no slots, and find_slot could not form a
  // mask for it.
  if (m_count == 0) return false;
  const uint32_t slot = m_slots[find_slot(make_key(sw_block_col, sw_block_row))];
  if (slot == 0) return false;
  const ENTRY& e = m_entries[slot - 1];
  if (tag != nullptr) *tag = e.tag;
  if (out_x != nullptr) *out_x = e.x;
  if (out_y != nullptr) *out_y = e.y;
  return true;
}

// ================================================================ coordinate services

bool fabgen3_calculate_dpa_sw_coords(const DEV_BASIC_INFO* basic_info, const FABGEN3_BROMIX_ADDRESS_MAP* addr_map,
                                     const std::string& func_name, uint32_t* out_x, uint32_t* out_y,
                                     const char* report_path) {
  // A trace with extents 121 and 81: "P_R10C5" scans to row 9 and column 4, both below the limits
  // of 80 and 120. The map is then asked for column 121 - 4 - 2 = 115 and row 81 - 9 - 2 = 70, the
  // key under which store() filed column 5 and row 10.
  int32_t row = -1, col = -1;
  fabgen3_scan_rba_func_name(func_name, &row, &col, report_path);
  const int32_t x_extent = location_extent(basic_info, DEV_LOCATION_X, report_path);
  const int32_t y_extent = location_extent(basic_info, DEV_LOCATION_Y, report_path);
  // The name's row and column (the scan's numbers plus 1) are the table's, which names the
  // die's blocks, 0 to the largest index. Past the die a number names no block: the map's key
  // keeps 16 bits of each, so it would find another block's row.
  const bool in_die = row < y_extent - 1 && col < x_extent - 1;
  std::string tag;
  // The map is keyed turned over against the largest index (extent - 1).
  const bool found = in_die && addr_map->get(static_cast<uint32_t>(x_extent - col - 2),
                                             static_cast<uint32_t>(y_extent - row - 2), &tag, out_x, out_y);
  // A name past the die and a position without a table row end in the same report, and in both
  // cases *out_x and *out_y keep the values they had.
  return FABGEN3_CHECK_AT(report_path, found, "this->m_addr_map->get(sw_block_col, sw_block_row, &tag, out_x, out_y)");
}

// Finds the two SERDES instances that share one X and Y. Element 66 at Z 125 goes to *second and
// element 67 at Z 126 to *first. The place comes from the address map, so the "$TABLES" rows for
// the block have to be stored before this is called.
void fabgen3_calculate_serdes_dpa_indexes(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info,
                                          const FABGEN3_BROMIX_ADDRESS_MAP* addr_map, const std::string& func_name,
                                          uint32_t* first, uint32_t* second, const char* report_path) {
  uint32_t x = 0, y = 0;
  // A block missing from the address map has no place: neither output names a channel, and
  // no place stands in for it.
  if (!fabgen3_calculate_dpa_sw_coords(basic_info, addr_map, func_name, &x, &y, report_path)) {
    *second = kNoInstance;
    *first = kNoInstance;
    return;
  }
  DEV_LOCATION loc;
  loc[DEV_LOCATION_X] = static_cast<int>(x);
  loc[DEV_LOCATION_Y] = static_cast<int>(y);
  const DEV_ELEMENT_DESC* const desc_67 = basic_info->get_element_by_enum(kElementSerdes67);
  const DEV_ELEMENT_DESC* const desc_66 = basic_info->get_element_by_enum(kElementSerdes66);
  // Without the element description there is no instance to name: that output stays.
  loc[DEV_LOCATION_Z] = kZSerdes66;
  if (FABGEN3_CHECK_AT(report_path, desc_66 != nullptr, "elem_desc != NULL")) {
    const uint32_t gid = die_info->get_gid_at_location(loc, desc_66);
    // An illegal gid is reported and still looked up. An instance index of -1 becomes 0xFFFFFFFF
    // through the cast, the same value as kNoInstance, so callers have one number to test for.
    FABGEN3_CHECK_AT(report_path, gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
    *second = static_cast<uint32_t>(die_info->get_instance_index_of_gid(gid));
  }
  loc[DEV_LOCATION_Z] = kZSerdes67;
  if (FABGEN3_CHECK_AT(report_path, desc_67 != nullptr, "elem_desc != NULL")) {
    const uint32_t gid = die_info->get_gid_at_location(loc, desc_67);
    FABGEN3_CHECK_AT(report_path, gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
    *first = static_cast<uint32_t>(die_info->get_instance_index_of_gid(gid));
  }
}

// The tag is not asked for. Nothing is returned either, so a miss shows only in the report.
void fabgen3_read_address_map_coordinates(const FABGEN3_BROMIX_ADDRESS_MAP* addr_map,
                                          const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, uint32_t* out_x,
                                          uint32_t* out_y, const char* report_path) {
  FABGEN3_CHECK_AT(report_path, addr_map->get(rba_line_parser, nullptr, out_x, out_y),
                   "this->m_addr_map->get(rba_line_parser, NULL, out_x, out_y)");
}

// ================================================================ "$BLOCKS" rows

bool fabgen3_read_block_runs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                             const FABGEN3_BLOCK_RUN* runs, unsigned num_runs, bool more,
                             FABGEN3_BROMIX_RBA_COORD_MAP* rba_coord_map, const char* report_path) {
  // PLL rows that the shared reader hands to the callback are only collected here. They reach the
  // die later, in process_pll_blocks, since their index depends on the order of all rows.
  return fabgen3_read_rba_block_runs(
      file, parser, die, runs, num_runs, more,
      [rba_coord_map](FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* row_parser, int type) {
        rba_coord_map->add_pll_rba_block_info(row_parser, block_type(type));
      },
      report_path);
}

// ================================================================ "$TABLES" rows

const FABGEN3_TABLE_RUN FABGEN3_BROMIX_TABLE_RUNS[NUM_BROMIX_TABLE_RUNS] = {
    {"C_CLKENB_DEC", nullptr, 6, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_GCLK_TB_DEC", nullptr, 12, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_QCLK_CORNER_DEC", nullptr, 8, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_QCLK_DEC", nullptr, 10, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_SWITCHCLK_DEC", nullptr, 24, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_GCLK_RL_DEC", nullptr, 12, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_REFCLK_DEC", nullptr, 6, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_CLKENB", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_GCLK_TB1", nullptr, 20, FABGEN3_TABLE_ROW_CLOCK_DRIVER, kBlockClkbufGclk, 19, "GCKDRV"},
    {"C_GCLK_TB2", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_QCLK_CORNER1", nullptr, 10, FABGEN3_TABLE_ROW_CLOCK_DRIVER, kBlockClkbufQclk, 9, "QCKDRV"},
    {"C_QCLK_CORNER2", nullptr, 8, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_QCLK1", nullptr, 12, FABGEN3_TABLE_ROW_CLOCK_DRIVER, kBlockClkbufQclk, 9, "QCKDRV"},
    {"C_QCLK2", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_SWITCHCLK1", nullptr, 8, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_SWITCHCLK2", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_GCLK_RL1", nullptr, 22, FABGEN3_TABLE_ROW_CLOCK_DRIVER, kBlockClkbufGclk, 19, "GCKDRV"},
    {"C_GCLK_RL2", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_REFCLK", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"ADDR_MAP_T", "ADDR_MAP_B", 4, FABGEN3_TABLE_ROW_ADDR_MAP_TB, 0, 0, nullptr},
    {"ADDR_MAP_L", "ADDR_MAP_R", 4, FABGEN3_TABLE_ROW_ADDR_MAP_LR, 0, 0, nullptr},
};

bool fabgen3_read_table_runs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, const FABGEN3_TABLE_RUN* runs,
                             unsigned num_runs, uint32_t max_x, uint32_t max_y, const FABGEN3_COREIN_HANDLER& on_corein,
                             FABGEN3_BROMIX_ADDRESS_MAP* addr_map, const FABGEN3_NAME_PAIR_HANDLER& on_name_pair,
                             const FABGEN3_EXTRA_TOKENS_RULE& has_extra_tokens) {
  FABGEN3_TABLE_ROW_HANDLERS handlers;
  handlers.on_corein = on_corein;
  // The map turns all four numbers over with its own largest indexes; max_x and max_y given to
  // this function go to the reader only.
  handlers.on_addr_map_row = [addr_map](uint32_t col, uint32_t row, const std::string& tag, uint32_t x, uint32_t y) {
    addr_map->store(col, row, tag, x, y);
  };
  handlers.on_name_pair = on_name_pair;
  handlers.has_extra_tokens = has_extra_tokens;
  return fabgen3_read_rba_table_runs(file, parser, runs, num_runs, max_x, max_y, handlers);
}

// ================================================================ shared build steps

ASMDB_BLOCK_INFO* fabgen3_add_bromix_block_description(ASMDB_DIE* die, const DEV_BASIC_INFO* basic_info,
                                                       DEV_DIE_INFO* die_info, uint32_t count, int type, int element,
                                                       const char* report_path) {
  const DEV_ELEMENT_DESC* elem_desc = basic_info->get_element_by_enum(static_cast<DEV_ELEMENT_ENUM>(element));
  // Without the element the block has no instances.
  const unsigned num_instances = FABGEN3_CHECK_AT(report_path, elem_desc != nullptr, "elem_desc != NULL")
                                     ? die_info->get_num_instances(elem_desc)
                                     : 0;
  // Data type 1 gets one entry per instance and data type 2 a single one for the whole block type.
  // The die takes the description over, and the pointer is returned only for further use.
  ASMDB_BLOCK_INFO* info = FABGEN3_NEW(ASMDB_BLOCK_INFO, block_type(type), count);
  info->initialize_data_type(data_type(1), num_instances);
  info->initialize_data_type(data_type(2), 1);
  die->add_block_info(info);
  return info;
}

// Sizes data type 3 of each PLL kind by the number of PLLs of that kind: 3 general and 2 LVDS PLLs
// give sizes 3 and 2. The kinds must be told apart exactly as in the coordinate map's constructor,
// because process_pll_blocks uses the numbers given there as indexes into this data.
void fabgen3_add_bromix_pll_block_descriptions(ASMDB_DIE* die, const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                               ASMDB_BLOCK_INFO** general_info, ASMDB_BLOCK_INFO** lvds_info,
                                               const char* report_path) {
  // The PLL census: general PLLs are kind 27, LVDS PLLs kind 31.
  const DEV_ELEMENT_DESC* elem_desc = basic_info->get_element_by_enum(kElementPll);
  const unsigned num_plls = FABGEN3_CHECK_AT(report_path, elem_desc != nullptr, "elem_desc != NULL")
                                ? die_info->get_num_instances(elem_desc)
                                : 0;
  unsigned num_general = 0, num_lvds = 0;
  for (unsigned i = 0; i < num_plls; ++i) {
    const uint32_t gid = die_info->get_gid_of_instance(elem_desc, i);
    FABGEN3_CHECK_AT(report_path, gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
    const int kind = die_info->get_kind_of_gid(gid, 0);
    if (kind == kKindGeneralPll)
      ++num_general;
    else if (kind == kKindLvdsPll)
      ++num_lvds;
    else
      FABGEN3_REPORT_AT(report_path, "Unknow PLL type");
  }
  *general_info = FABGEN3_NEW(ASMDB_BLOCK_INFO, block_type(kBlockGeneralPll), 0u);
  (*general_info)->initialize_data_type(data_type(3), num_general);
  (*general_info)->initialize_data_type(data_type(8), 1);
  die->add_block_info(*general_info);
  *lvds_info = FABGEN3_NEW(ASMDB_BLOCK_INFO, block_type(kBlockLvdsPll), 0u);
  (*lvds_info)->initialize_data_type(data_type(3), num_lvds);
  (*lvds_info)->initialize_data_type(data_type(8), 1);
  die->add_block_info(*lvds_info);
}

// ================================================================ family builder

FABGEN3_BROMIX_UNIFIED_BUILDER::FABGEN3_BROMIX_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                               const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt)
    : FABGEN_UNIFIED_BUILDER(dirt) {
  fabgen3_begin_bromix_family_builder(*this, basic_info, die_info, FABGEN3_THIS_FILE);
  // Set ahead of create_owned_objects, which passes it on to the members it creates.
  m_pad_info = pad_info;

  // A constructor that throws leaves no destructor to run: give back what was created and
  // loaded so far before the exception goes on.
  try {
    create_owned_objects();
  } catch (...) {
    release_die_data();
    delete_owned_objects();
    throw;
  }
}

// Runs in the constructor and again from build_asmdb, where delete_owned_objects goes first so
// that no earlier member is lost.
void FABGEN3_BROMIX_UNIFIED_BUILDER::create_owned_objects() {
  fabgen3_create_bromix_members(*this, m_pad_info, m_dirt, FABGEN3_THIS_FILE);
}

FABGEN3_BROMIX_UNIFIED_BUILDER::~FABGEN3_BROMIX_UNIFIED_BUILDER() {
  release_die_data();
  delete_owned_objects();
}

void FABGEN3_BROMIX_UNIFIED_BUILDER::release_die_data() {
  fabgen3_release_die_data(m_die_info, FABGEN3_DIE_DATA_PLACE_ROUTE_GIDS);
}

namespace {
using fabgen3_owned::release;
}  // namespace

// Also runs when create_owned_objects stopped halfway, so it has to cope with members that were
// not created yet. An owned member added to the class needs a line here, or it would outlive both
// the builder and a rebuild.
void FABGEN3_BROMIX_UNIFIED_BUILDER::delete_owned_objects() {
  release(m_lab_builder);
  release(m_io_builder);
  release(m_meab_builder);
  release(m_mram_builder);
  release(m_mac_builder);
  release(m_option_reg_builder);
  release(m_pll_builder);
  release(m_dll_builder);
  release(m_dqs_logic_builder);
  release(m_clocks_builder);
  release(m_serdes_dpa_builder);
  release(m_tsd_builder);
  release(m_rba_coord_map);
  release(m_addr_map);
}

// The block builders and both maps are made anew when needed, because they hold on to things from
// the die they worked on. Afterwards the die gets its groups, LAB and MLAB first and the remaining
// blocks after them.
ASMDB_DIE* FABGEN3_BROMIX_UNIFIED_BUILDER::build_asmdb(const DEV_BASIC_INFO* basic_info) {
  (void)basic_info;  // the die follows the information given at construction
  // What the block builders keep of an earlier die goes with them.
  m_built_die.begin_build([this] {
    delete_owned_objects();
    create_owned_objects();
  });
  ASMDB_DIE* die = FABGEN3_NEW(ASMDB_DIE, m_int_data_7_times_8, false, m_int_data_9, 0u, m_int_data_11);
  // The die is the caller's only once it is returned: an exception on the way deletes it
  // with everything already added to it.
  try {
    m_lab_builder->build_asmdb_for_lab_and_mlab(die, m_int_data_8);
    fabgen3_build_bromix_block_groups(*this, die, FABGEN3_THIS_FILE);
  } catch (...) {
    FABGEN3_DELETE(die);
    throw;
  }
  // Reached only if no step threw, so a die that was deleted halfway is not recorded as the one
  // read_rba may fill.
  return m_built_die.built(die);
}

// ---------------------------------------------------------------- reading

void FABGEN3_BROMIX_UNIFIED_BUILDER::read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) {
  // The block builders and maps belong to the latest build. For another die the file is not
  // touched at all, as its rows would be handled with the state of the wrong die.
  if (!m_built_die.is_built_last(die, FABGEN3_THIS_FILE)) return;
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z rba_line_parser(m_basic_info, m_die_info, m_int_data_7, m_int_data_8, m_int_data_9);
  fabgen3_read_bromix_rba_sections(*this, file, rba_line_parser, die, FABGEN3_THIS_FILE);
  // The last net for all sections: a row that no reader took keeps the file from reaching its end,
  // and the report follows from that.
  if (!file.get_end_flag()) FABGEN3_REPORT("RBA processing error");
}

void FABGEN3_BROMIX_UNIFIED_BUILDER::read_rba_version_section(FABGEN_RBA_FILE& file,
                                                              FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                              ASMDB_DIE* die) {
  fabgen3_read_rba_version_section(file, parser, die);
}

void FABGEN3_BROMIX_UNIFIED_BUILDER::read_rba_blocks_section(FABGEN_RBA_FILE& file,
                                                             FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                             ASMDB_DIE* die) {
  CERR << "Reading BLOCKs"
       << "\n";
  // The LAB reader takes the first line as present, whatever this read answers.
  parser->read_rba_blocks_prefix(file);
  // From here on `more` tells each reader whether a row is waiting, and each one gets the answer
  // of the reader before it. Breaking this chain would make a reader work on a row that is not
  // there.
  bool more = m_lab_builder->read_rba_blocks_lab(file, parser, die);

  // Kinds of rows in the order they must come.
  static const FABGEN3_BLOCK_RUN kBeforePlls[] = {
      {"M", FABGEN3_BLOCK_ROW_RECORDED, kBlockMeab, kElementMeab, 1, 1},
      {"D", FABGEN3_BLOCK_ROW_RECORDED, kBlockMac, kElementMac, 4, 1},
      {"MR", FABGEN3_BLOCK_ROW_RECORDED, kBlockMram, kElementMram, 8, 1},
      {"IH", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
      {"LABVIO", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
      {"MLABVIO", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
      {"MEABVIO", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
      {"DSPVIO", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
      {"IRHCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
      {"IRVCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
      {"IOHCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
      {"IOVCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
      {"PLL_LRCFF", FABGEN3_BLOCK_ROW_PLL, kBlockLvdsPll, 0, 1, 1},
      {"PLL_TBCFF", FABGEN3_BLOCK_ROW_PLL, kBlockGeneralPll, 0, 1, 2},
  };
  // These kinds are dropped. They have a list of their own so that the PLL pairing can run between
  // the two.
  static const FABGEN3_BLOCK_RUN kAfterPlls[] = {
      {"C", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},      {"CCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
      {"DDRCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0}, {"OCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
      {"E", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},      {"TCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
  };
  more = fabgen3_read_block_runs(file, parser, die, kBeforePlls, sizeof kBeforePlls / sizeof kBeforePlls[0], more,
                                 m_rba_coord_map, FABGEN3_THIS_FILE);
  // This has to wait for the last PLL row, because pairing by rank needs the complete list; a row
  // missing at this point would shift the partners of those sorted after it. The next list has no
  // PLL rows. Passing true sorts by x ahead of y.
  m_rba_coord_map->process_pll_blocks(die, true);
  fabgen3_read_block_runs(file, parser, die, kAfterPlls, sizeof kAfterPlls / sizeof kAfterPlls[0], more,
                          m_rba_coord_map, FABGEN3_THIS_FILE);
}

void FABGEN3_BROMIX_UNIFIED_BUILDER::read_rba_tables_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                             ASMDB_DIE* die) {
  (void)die;  // the rows go to the clocks builder and the address map
  CERR << "Reading TABLES"
       << "\n";
  FABGEN3_BROMIX_CLOCKS_BUILDER* const clocks = m_clocks_builder;
  // Clock driver rows go to the clocks builder at once, while address rows are kept in m_addr_map.
  // The lookups by function name answer from that map, so names can be resolved only after this
  // section has been read.
  fabgen3_read_table_runs(
      file, parser, FABGEN3_BROMIX_TABLE_RUNS, NUM_BROMIX_TABLE_RUNS, clocks->m_max_x, clocks->m_max_y,
      [clocks](uint32_t sw_col, uint32_t sw_row, std::string& input_name, ASMDB_ARCH_GROUP_BLOCK_TYPE type,
               std::string& driver_name) {
        clocks->handle_clkbuf_corein_input(sw_col, sw_row, input_name, type, driver_name);
      },
      m_addr_map);
  // A file that ends inside "$TABLES" keeps the section name but leaves no row waiting.
  if (fabgen3_rba_line_left(file, *parser, "$TABLES")) FABGEN3_REPORT("the RBA file has not been completely processed");
}

void FABGEN3_BROMIX_UNIFIED_BUILDER::read_rba_cram_section(FABGEN_RBA_FILE& file,
                                                           FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "Reading CRAM"
       << "\n";
  bool more = fabgen3_read_bromix_cram_chain(*this, file, parser, die);
  // Check lines of the configuration memory: nothing to set.
  static const FABGEN3_PREFIX_RUN kCheckRuns[] = {{"E_CRAMEDCRC", 0}, {"E_CRAMEDCRC_MLAB_CNT", 1}};
  // Nothing is set from these lines, but they still have to be taken, or they would be left over
  // for the report below.
  if (more)
    fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cram_prefix, kCheckRuns,
                             sizeof kCheckRuns / sizeof kCheckRuns[0]);
  // The end check of read_rba reports a file that ends inside "$CRAM".
  fabgen3_report_rba_leftover(file, *parser, "$CRAM", "RBA bit type: ", FABGEN3_THIS_FILE);
}

void FABGEN3_BROMIX_UNIFIED_BUILDER::read_rba_cff_section(FABGEN_RBA_FILE& file,
                                                          FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "Reading CFF"
       << "\n";
  // The head reader's answer is handed to the tail reader, which is called in either case and is
  // told by it whether a row is waiting.
  const bool more = fabgen3_read_bromix_cff_head(*this, file, parser, die);
  fabgen3_read_bromix_cff_tail(*this, file, parser, die, more);
  // A line no reader took is caught by the end check of read_rba.
}

// ---------------------------------------------------------------- coordinate services

void FABGEN3_BROMIX_UNIFIED_BUILDER::calculate_dpa_sw_coords(const std::string& func_name, uint32_t* out_x,
                                                             uint32_t* out_y) {
  // The free function's answer is not passed on: after a miss, which is reported, the outputs hold
  // what the caller put in them.
  fabgen3_calculate_dpa_sw_coords(m_basic_info, m_addr_map, func_name, out_x, out_y, FABGEN3_THIS_FILE);
}

void FABGEN3_BROMIX_UNIFIED_BUILDER::calculate_serdes_dpa_indexes(const std::string& func_name, uint32_t* first,
                                                                  uint32_t* second) {
  // Uses the builder's own address map, so a block whose table row has not been stored gives
  // 0xFFFFFFFF in both outputs.
  fabgen3_calculate_serdes_dpa_indexes(m_basic_info, m_die_info, m_addr_map, func_name, first, second,
                                       FABGEN3_THIS_FILE);
}

void FABGEN3_BROMIX_UNIFIED_BUILDER::read_address_map_coordinates(
    const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, uint32_t* out_x, uint32_t* out_y) {
  fabgen3_read_address_map_coordinates(m_addr_map, rba_line_parser, out_x, out_y, FABGEN3_THIS_FILE);
}
