#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_hssi"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_hssi.h"
// clang-format on

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "fabgen3_hssi_leim_bits.h"
#include "fabgen3_input_holes.h"
#include "fabgen3_io_leim_fill_in.h"
#include "fabgen3_molta_hssi_interface.h"
#include "fabgen3_name_numbers.h"
#include "fabgen3_veska_leim_map.h"

namespace {

using HELPER = FABGEN3_MOLTA_HSSI_INTERFACE_HELPER;
using PRIMARY_ARCH_INFO = FABGEN3_MOLTA_HSSI_INTERFACE_PRIMARY_ARCH_INFO;
constexpr uint32_t NO_INDEX = FABGEN3_HSSI_BUILDER::NO_INDEX;
constexpr std::size_t npos = std::string::npos;

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_DIRT_TYPE DIRT(int t) { return static_cast<ASMDB_DIRT_TYPE>(t); }

// Information-tree nodes: the parent of the gid lists, and the coordinate map (node type 40
// both under the builder's node and as an entry's data node) with its entries' items.
constexpr ASMDB_DIRT_TYPE kDirtGidLists = DIRT(23);
constexpr ASMDB_DIRT_TYPE kDirtCoordMap = DIRT(40);
constexpr ASMDB_DIRT_TYPE kDirtBlockTypeName = DIRT(32);
constexpr ASMDB_DIRT_TYPE kDirtIcdIndex = DIRT(48);
constexpr ASMDB_DIRT_TYPE kDirtIcdIndexString = DIRT(49);

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockCmu = B(68);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockHardIp = B(227);
constexpr ASMDB_ARCH_GROUP_TYPE kGroupPmaPcsInterface = T(1854);
constexpr ASMDB_ARCH_GROUP_TYPE kGroupCmuTestinLeim = T(1360);

const char* const kUnknownInterfaceBit = "Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit.";
const char* const kInterfaceFile = "hssi_interface.txt";

// ---------------------------------------------------------------- name scheme

// Block words of transceiver names, tested in this order; a name with none of them is a
// quad name. The marker precedes the index text; the name belongs to the home block type.
struct BLOCK_WORD {
  const char* word;
  const char* marker;
  int home_block_type;
};
const BLOCK_WORD kBlockWords[] = {
    {"HSSI_10G", "_10G", 226},
    {"HSSI_AUX", "_AUX", 71},
    {"HSSI_LC", "_LC", 230},
    {"HSSI_HIP", "_HIP", 227},
};
const BLOCK_WORD kQuadWord = {nullptr, "_QUAD", 65};

const BLOCK_WORD& block_word_of(const std::string& name) {
  for (const BLOCK_WORD& row : kBlockWords)
    if (name.find(row.word) != npos) return row;
  return kQuadWord;
}

// The text after the first occurrence of `word` in the name, up to the first "_" found from
// one past the word's start, or to the end of the name. False when the word is absent.
bool text_after(const std::string& name, const char* word, std::string& text) {
  const std::size_t start = name.find(word);
  if (start == npos) return false;
  const std::size_t begin = start + std::strlen(word);
  const std::size_t end = name.find('_', start + 1);
  text.assign(name, begin, end == npos || end < begin ? npos : end - begin);
  return true;
}

// The index text of a name for a marker; empty when the marker is absent.
std::string index_text_of(const std::string& name, const char* marker) {
  std::string text;
  text_after(name, marker, text);
  return text;
}

bool all_digits(const std::string& text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Channel suffixes of quad names, tried in this order; "_PCSCU" (the quad's PCS central
// unit) stands for channel 0.
const char* const kChannelSuffixes[] = {"_PCS", "_PMA", "_CMU", "_PCSCU"};

// Appends a line to "hssi_interface.txt" in the working directory. The file is diagnostic
// only: one that cannot be opened is skipped.
void append_to_interface_file(const char* prefix, const std::string& name) {
  std::FILE* file = std::fopen(kInterfaceFile, "a");
  if (file == nullptr) return;
  std::fputs(prefix, file);
  std::fwrite(name.data(), 1, name.size(), file);
  std::fputc('\n', file);
  std::fclose(file);
}

// ---------------------------------------------------------------- writes

// Sets one instance's bit of a DUMB group. NO_INDEX was reported where it arose; a report
// carries `path`, that of the family the handler serves.
void set_dumb_bit(ASMDB_ARCH_GROUP_DUMB* group, int bit_address, uint32_t instance,
                  const char* path = FABGEN3_THIS_FILE) {
  if (instance == NO_INDEX) return;
  if (!FABGEN3_CHECK_AT(path, instance < group->get_count(), "index < arch_group_dumb->get_count()")) return;
  group->set_bit_value(bit_address, instance);
}

// Makes the configuration bit bit `bit` of the mux in `slot` of one instance of an STD
// group. NO_INDEX was reported where it arose. Whether the bit was set.
bool set_std_mux_bit(ASMDB_ARCH_GROUP_STD* group, int bit_address, uint32_t bit, uint32_t instance, uint32_t slot) {
  if (instance == NO_INDEX) return false;
  if (!FABGEN3_CHECK(instance < group->get_num_instances(), "index < arch_group->get_num_instances()")) return false;
  const ASMDB_MUX* mux = group->get_mux(instance, slot);
  if (!FABGEN3_CHECK(mux != nullptr, "mux != NULL")) return false;
  if (!FABGEN3_CHECK(bit < mux->get_size(), "mux_bit < mux->get_size()")) return false;
  group->set_mux_bit_value(bit_address, bit, instance, slot);
  return true;
}

ASMDB_HETEROGENEOUS_ENCODED_MUX* heterogeneous_mux(ASMDB_ARCH_GROUP_STD* group, uint32_t instance, uint32_t slot) {
  return fabgen3_heterogeneous_mux(group, instance, slot);
}

// What a primary record that took the name leaves for the sub-group records after it.
void update_primary_info(PRIMARY_ARCH_INFO& info, const HELPER& record, const std::string& name, uint32_t index) {
  info.m_group_type = static_cast<int32_t>(record.m_arch_group_type);
  info.m_bus_index = record.m_index_size == -1 ? -1 : fabgen_get_index_from_string_at_end(name);
  info.m_group_block_type = static_cast<int32_t>(record.m_block_type);
  info.m_instance_index = static_cast<int32_t>(index);
}

// Calls f for each index of a record's groups: -1 alone for an unindexed record, else 0 to
// m_index_size - 1 (none for a size of 0 or below).
template <class F>
void for_each_index(const HELPER& record, F f) {
  if (record.m_index_size == -1) {
    f(-1);
    return;
  }
  for (int32_t i = 0; i < record.m_index_size; ++i) f(i);
}

// Channel word of a direct-PMA record: the channel's number follows it in the bit name.
const char* rpmadirect_channel_word(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  switch (static_cast<int>(block_type)) {
    case 219:
    case 220:
    case 229:
    case 238:
      return "CH";
    case 221:
    case 222:
    case 233:
    case 239:
      return "CMU";
    default:
      return "";
  }
}

// Invert groups that get no default setting, whatever their record says.
struct NO_DEFAULT_PAIR {
  int group_type;
  int index;
};
const NO_DEFAULT_PAIR kInvertPairsWithoutDefault[] = {
    {1795, 3},   // "TEST_IN_HIP"
    {1809, 32},  // "TX_DATA_VC0_1"
    {1811, 50},  // "TX_DATA_VC1_1"
    {1811, 54},  // "TX_DATA_VC1_1"
    {1811, 55},  // "TX_DATA_VC1_1"
    {1808, 59},  // "TX_DATA_VC0_0"
    {1778, 6},   // "LMI_ADDR"
    {1778, 7},   // "LMI_ADDR"
};

bool invert_group_takes_default(ASMDB_ARCH_GROUP_TYPE group_type, int index) {
  for (const NO_DEFAULT_PAIR& pair : kInvertPairsWithoutDefault)
    if (pair.group_type == static_cast<int>(group_type) && pair.index == index) return false;
  return true;
}

// Unused LAB lines of an interface LEIM instance on SORVIK, with 16 or 12 interface lines.
uint32_t unused_lab_lines(uint32_t lab_lines, uint32_t interface_lines) { return lab_lines - 3 * interface_lines; }

// The counts the LEIM fill-in checks on each instance: SORVIK's fixed rule, else the
// caller's expectations.
struct LEIM_FILL_COUNTS {
  bool sorvik;
  uint32_t sorvik_holes_16;  // unused LAB lines with 16 interface lines
  uint32_t sorvik_holes_12;  // and with 12
  uint32_t aux_holes;        // expected input-map holes
  uint32_t level0_holes;     // expected missing first-stage bits; 0xFFFFFFFF: as many as set
};

LEIM_FILL_COUNTS leim_fill_counts(FABGEN3_HSSI_BUILDER& builder, uint32_t aux_holes, uint32_t level0_holes) {
  const bool sorvik = builder.cast_to_sorvik_hssi_builder() != nullptr;
  const uint32_t lab_lines = sorvik ? fabgen_get_num_associated_lablines("HIOR") : 0;
  return {sorvik, unused_lab_lines(lab_lines, 16), unused_lab_lines(lab_lines, 12), aux_holes, level0_holes};
}

// Completes one interface LEIM group (its first `instances` instances): input-map entries
// that no first-stage line set become holes (-2) in both maps, first-stage bits that no line
// drives become missing (-3), and each instance's counts are checked. The groups are completed
// on every file, so each map is walked in one pass (fabgen3_input_holes.h).
// `first_stages` is scratch space kept by the builder (each instance's mux 0, found once).
void fill_in_leim_group(ASMDB_ARCH_GROUP_STD* group, uint32_t instances, const LEIM_FILL_COUNTS& counts,
                        std::vector<ASMDB_HETEROGENEOUS_ENCODED_MUX*>& first_stages) {
  // Holes: input-map entries that no first-stage line set. Only values change here, so the
  // first stage of each instance the group has is found once for both passes (a lookup
  // outside the group is made, and reported, each time).
  const uint32_t known =
      group->get_num_mux_slots() >= 2 ? std::min<uint32_t>(instances, group->get_num_instances()) : 0;
  first_stages.clear();
  for (uint32_t i = 0; i < instances; ++i) {
    ASMDB_HETEROGENEOUS_ENCODED_MUX* mux0 = heterogeneous_mux(group, i, 0);
    ASMDB_HETEROGENEOUS_ENCODED_MUX* mux1 = heterogeneous_mux(group, i, 1);
    if (i < known) first_stages.push_back(mux0);
    if (!FABGEN3_CHECK(mux0 != nullptr && mux1 != nullptr, "mux != NULL")) continue;
    // Only the entries both maps have are walked; where one map has a hole and the other not,
    // the first map decides.
    const uint32_t aux_hole_count = fabgen3_leim_mark_holes(
        *mux0->get_mapping_mux(), *mux1->get_mapping_mux(), FABGEN3_LEIM_HOLES_OVER_BOTH,
        "map_mux0_size == map_mux1_size", "hole_in_map_mux0 == hole_in_map_mux1", FABGEN3_THIS_FILE);
    if (counts.sorvik) {
      FABGEN3_CHECK(aux_hole_count == counts.sorvik_holes_16 || aux_hole_count == counts.sorvik_holes_12,
                    "(aux_hole_count ==NUM_UNUSED_LAB_LINES_PER_HIO_16 ) || (aux_hole_count "
                    "==NUM_UNUSED_LAB_LINES_PER_HIO_12 )");
    } else {
      FABGEN3_CHECK(aux_hole_count == counts.aux_holes, "aux_hole_count == expected_number_of_aux_mux_holes");
    }
  }

  // Missing bits: first-stage bits that no line drives.
  for (uint32_t j = 0; j < instances; ++j) {
    ASMDB_MUX* mux0 = j < known ? first_stages[j] : heterogeneous_mux(group, j, 0);
    if (!FABGEN3_CHECK(mux0 != nullptr, "mux != NULL")) continue;
    const uint32_t missing_count = fabgen3_mark_missing(*mux0);
    const uint32_t filled_count = mux0->get_size() - missing_count;
    if (counts.sorvik)
      FABGEN3_CHECK(missing_count == 0 || missing_count == 4, "(missing_count == 0) || (missing_count == 4)");
    else if (counts.level0_holes == 0xFFFFFFFFu)
      FABGEN3_CHECK(missing_count == filled_count, "missing_count == filled_count");
    else
      FABGEN3_CHECK(missing_count == counts.level0_holes, "missing_count == expected_number_of_level0_mux_holes");
  }
}

}  // namespace

// ================================================================ the class

bool fabgen3_compare_y_loc_struct(FABGEN3_Y_LOC_STRUCT a, FABGEN3_Y_LOC_STRUCT b) { return a.y < b.y; }

FABGEN3_HSSI_BUILDER::FABGEN3_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                           ASMDB_DIRT_INNER* dirt)
    : m_basic_info(basic_info), m_die_info(die_info), m_dirt(dirt), m_num_interface_lines(0) {}

FABGEN3_HSSI_BUILDER::~FABGEN3_HSSI_BUILDER() {}

bool FABGEN3_HSSI_BUILDER::is_left_gid(uint32_t gid) const {
  const DEV_LOCATION_DESC* loc_desc =
      m_basic_info != nullptr ? m_basic_info->get_location_by_enum(DEV_LOCATION_X) : nullptr;
  // Without the x extent there is no half to compare with.
  if (!FABGEN3_CHECK(loc_desc != nullptr, "loc_desc != NULL")) return false;
  const int extent = loc_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT);
  DEV_LOCATION location;
  if (m_die_info != nullptr) m_die_info->get_location_of_gid(gid, location);
  return location[DEV_LOCATION_X] < extent / 2;
}

// ================================================================ gid maps

void FABGEN3_HSSI_BUILDER::build_gid_map(GID_MAP& gid_map, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                         DEV_PHYS_IMPL_ENUM phys_impl, DEV_ELEMENT_ENUM element) {
  FABGEN3_CHECK(gid_map.size() == 0, "gid_map.size() == 0");
  const DEV_ELEMENT_DESC* elem_desc = m_basic_info != nullptr ? m_basic_info->get_element_by_enum(element) : nullptr;
  // Without the element there are no instances to count, without the tree node nowhere to
  // record them.
  if (!FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL") || m_die_info == nullptr) return;
  const unsigned num_instances = m_die_info->get_num_instances(elem_desc);
  if (!FABGEN3_CHECK(m_dirt != nullptr, "m_dirt != NULL")) return;

  // One node of type 23 holds the gid lists of every block type; the list goes in before
  // the walk, so a block type without instances still has one.
  ASMDB_DIRT* child = m_dirt->get_child(kDirtGidLists);
  ASMDB_DIRT_INNER* gid_lists = nullptr;
  if (child == nullptr) {
    gid_lists = FABGEN3_NEW(ASMDB_DIRT_INNER, kDirtGidLists);
    m_dirt->add_child(gid_lists);
  } else {
    gid_lists = child->get_inner();
  }
  ASMDB_DIRT_INTEGER* gid_list = nullptr;
  if (FABGEN3_CHECK(gid_lists != nullptr, "dirt_23 != NULL")) {
    gid_list = FABGEN3_NEW(ASMDB_DIRT_INTEGER, DIRT(static_cast<int>(block_type)));
    gid_lists->add_child(gid_list);
  }

  uint32_t running_index = 0;
  for (unsigned i = 0; i < num_instances; ++i) {
    const unsigned gid = m_die_info->get_gid_of_instance(elem_desc, i);
    FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
    if (m_die_info->get_kind_of_gid(gid, 0) != static_cast<int>(phys_impl)) continue;
    gid_map[gid] = running_index++;
    if (gid_list != nullptr) gid_list->add_value(gid);
  }
  if (gid_map.empty()) {
    std::string text;
    stl_sprintf(text, "gid_map = 0: block_type=%d, phys_impl_enum=%d, dev_element=%d", static_cast<int>(block_type),
                static_cast<int>(phys_impl), static_cast<int>(element));
    FABGEN3_REPORT(text);
  }
  m_group_indices.clear();  // answers of the maps before
}
// ================================================================ name scheme

int FABGEN3_HSSI_BUILDER::get_group_index(const std::string& name, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  // The answer rests on the device and the gid maps alone: given without a report, it holds
  // for the name's later bits (looked up on every bit, it was a tenth of a file's reading).
  if (const int* known = m_group_indices.find(name, block_type)) return *known;
  const std::size_t reports = MSG_INTERNAL_ERROR::get_report_count();
  const int index = look_up_group_index(name, block_type);
  if (MSG_INTERNAL_ERROR::get_report_count() == reports) m_group_indices.remember(name, block_type, index);
  return index;
}

int FABGEN3_HSSI_BUILDER::get_index_from_rba_string(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                    const std::string& index_text, bool* recognized) {
  if (recognized != nullptr) *recognized = false;
  // A second spelling ("H00") is looked for only where the text as written names no block:
  // the text names its own element first.
  const bool second_spelling = m_index_text_numbers && fabgen3_has_leading_zero(index_text);
  const std::string plain = second_spelling ? fabgen3_without_leading_zeros(index_text) : std::string();
  const ASMDB_DIRT* plain_match = nullptr;
  std::vector<const ASMDB_DIRT*>& elements = m_coord_map_elements;
  elements.clear();
  get_dirt_coord_map_children(block_type, elements);
  for (const ASMDB_DIRT* element : elements) {
    const ASMDB_DIRT* icd_index_dirt = element->get_child(kDirtIcdIndex);
    const ASMDB_DIRT* icd_index_string_dirt = element->get_child(kDirtIcdIndexString);
    if (!FABGEN3_CHECK(icd_index_dirt != nullptr, "icd_index_dirt != NULL")) continue;
    if (!FABGEN3_CHECK(icd_index_string_dirt != nullptr, "icd_index_string_dirt != NULL")) continue;
    const std::string& element_text = icd_index_string_dirt->get_string_data(0);
    if (index_text == element_text) {
      if (recognized != nullptr) *recognized = true;
      return static_cast<int>(icd_index_dirt->get_int_data(0));
    }
    if (second_spelling && plain_match == nullptr && plain == element_text) plain_match = icd_index_dirt;
  }
  if (plain_match != nullptr) {
    if (recognized != nullptr) *recognized = true;
    return static_cast<int>(plain_match->get_int_data(0));
  }
  FABGEN3_REPORT("Unrecognized index found in the RBA: " + index_text);
  return 0;
}

void FABGEN3_HSSI_BUILDER::get_dirt_coord_map_children(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                       std::vector<const ASMDB_DIRT*>& children) const {
  if (!FABGEN3_CHECK(m_dirt != nullptr, "m_dirt != NULL")) return;
  const ASMDB_DIRT* coord_map_node = m_dirt->get_child(kDirtCoordMap);
  if (!FABGEN3_CHECK(coord_map_node != nullptr, "coord_map_node != NULL")) return;
  std::vector<const ASMDB_DIRT*>& entries = m_coord_map_entries;
  entries.clear();
  coord_map_node->get_children(entries);
  for (const ASMDB_DIRT* entry : entries) {
    const ASMDB_DIRT* block_type_string_dirt = entry->get_child(kDirtBlockTypeName);
    if (!FABGEN3_CHECK(block_type_string_dirt != nullptr, "block_type_string_dirt != NULL")) continue;
    const std::string& block_type_string = block_type_string_dirt->get_string_data(0);
    if (!FABGEN3_CHECK(asmdb_exists_asmdb_arch_group_block_type_by_string(block_type_string.c_str()),
                       "asmdb_exists_asmdb_arch_group_block_type_by_string(block_type_string.c_str())"))
      continue;
    if (asmdb_get_asmdb_arch_group_block_type_by_string(block_type_string.c_str()) != block_type) continue;
    const ASMDB_DIRT* coord_map_data_dirt = entry->get_child(kDirtCoordMap);
    if (FABGEN3_CHECK(coord_map_data_dirt != nullptr, "coord_map_data_dirt != NULL"))
      coord_map_data_dirt->get_children(children);
    return;
  }
  FABGEN3_REPORT("found");
}

int FABGEN3_HSSI_BUILDER::get_quad_channel_index_from_rba_string(const std::string& name) const {
  std::string text;
  for (const char* suffix : kChannelSuffixes) {
    if (!text_after(name, suffix, text)) continue;
    if (std::strcmp(suffix, "_PCSCU") == 0) return 0;
    if (all_digits(text)) return gen_atoi(text);
  }
  return -1;
}

// ================================================================ RPI table

void FABGEN3_HSSI_BUILDER::insert_hssi_rpi_table(const std::string& rpi_name, const std::string& rba_name) {
  const BLOCK_WORD& row = block_word_of(rba_name);
  bool recognized = false;
  const int icd_index =
      get_index_from_rba_string(B(row.home_block_type), index_text_of(rba_name, row.marker), &recognized);
  // An unknown index text names no block: under block number 0 the row would stand for
  // another block's RPI bit.
  if (!recognized) return;
  const int block_number = row.home_block_type == static_cast<int>(kBlockHardIp)
                               ? get_hssi_index(static_cast<uint32_t>(icd_index), kBlockHardIp, -1)
                               : icd_index;
  std::string key;
  stl_sprintf(key, "%s_%d", rpi_name.c_str(), block_number);
  m_rpi_table[key] = rba_name;
}

bool FABGEN3_HSSI_BUILDER::handle_rpi_bit(ASMDB_DIE* die, const std::string& rpi_name, uint32_t icd_index,
                                          uint32_t rpi_index, int bit_address) {
  (void)rpi_index;
  std::string key;
  stl_sprintf(key, "%s_%d", rpi_name.c_str(), static_cast<int>(icd_index));
  handle_rpi_key(die, key, bit_address, " not found:");
  return true;
}

void FABGEN3_HSSI_BUILDER::handle_rpi_key(ASMDB_DIE* die, const std::string& key, int bit_address,
                                          const char* not_found, const char* report_path) {
  auto it = m_rpi_table.find(key);
  if (it == m_rpi_table.end()) {
    // Logged once per key: the empty entry answers the key's later bits.
    CERR << not_found << key << std::endl;
    it = m_rpi_table.emplace(key, std::string()).first;
  }
  handle_hssi_interface_rpi(die, it->second, bit_address, report_path);
}

// ================================================================ interface-bit handlers

bool FABGEN3_HSSI_BUILDER::interface_tables_fixed() {
  // Another family's tables (or a missing Y extent, reported by the test-in width on every
  // call) are fetched afresh each time.
  if (cast_to_sorvik_hssi_builder() == nullptr && cast_to_molta_hssi_builder() == nullptr) return false;
  const DEV_LOCATION_DESC* loc_desc =
      m_basic_info != nullptr ? m_basic_info->get_location_by_enum(DEV_LOCATION_Y) : nullptr;
  const int64_t extent = loc_desc != nullptr ? loc_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT) : 0;
  return extent >= 2 && extent <= (1 << 20);
}

void FABGEN3_HSSI_BUILDER::forget_name_memos() {
  for (FABGEN3_HSSI_INTERFACE_INDEX& table : m_handler_tables) table.forget_names();
  m_group_indices.clear();
  m_leim_line_memo.forget();
  m_leim_signal_names.clear();
}

std::size_t FABGEN3_HSSI_BUILDER::num_remembered_names() const {
  std::size_t names = m_group_indices.size() + (m_leim_line_memo.valid ? 1u : 0u) + m_leim_signal_names.size();
  for (const FABGEN3_HSSI_INTERFACE_INDEX& table : m_handler_tables) names += table.remembered_names();
  return names;
}

FABGEN3_HSSI_INTERFACE_INDEX& FABGEN3_HSSI_BUILDER::fetch_table(TABLE_KIND kind) {
  FABGEN3_HSSI_INTERFACE_INDEX& index = m_handler_tables[kind];
  if (index.is_fixed()) return index;
  if (m_tables_fixed < 0) m_tables_fixed = interface_tables_fixed() ? 1 : 0;
  FABGEN3_HSSI_INTERFACE_TABLE& table = index.refill(m_tables_fixed == 1);
  switch (kind) {
    case TABLE_LEIM:
      populate_hssi_interface_leim_arch_group(table);
      break;
    case TABLE_INVERT:
      populate_hssi_interface_invert_arch_group(table);
      break;
    case TABLE_RPMADIRECT:
      populate_hssi_interface_rpmadirect_arch_group(table);
      break;
    case TABLE_CLKMUX:
      populate_hssi_interface_clkmux_arch_group(table);
      break;
    case NUM_HANDLER_TABLES:
      break;
  }
  return index;
}

void FABGEN3_HSSI_BUILDER::report_unmatched_bit(const char* path, const char* file_prefix, const char* progress_text,
                                                const std::string& name) {
  append_to_interface_file(file_prefix, name);
  CERR << progress_text << name << std::endl;
  FABGEN3_REPORT_AT(path, kUnknownInterfaceBit);
}

void FABGEN3_HSSI_BUILDER::append_unmatched_bit(const char* file_prefix, const std::string& name) {
  append_to_interface_file(file_prefix, name);
}

bool FABGEN3_HSSI_BUILDER::interface_channel_text(const std::string& name, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                  std::string& text) {
  return text_after(name, rpmadirect_channel_word(block_type), text);
}

void FABGEN3_HSSI_BUILDER::handle_hssi_interface_rpi(ASMDB_DIE* die, const std::string& name, int bit_address,
                                                     const char* report_path) {
  FABGEN3_HSSI_INTERFACE_INDEX& table = fetch_table(TABLE_INVERT);
  PRIMARY_ARCH_INFO info;
  bool handled = false;
  ASMDB_ARCH_GROUP_STD* arch_group_std = nullptr;
  ASMDB_ARCH_GROUP_DUMB* arch_group_dumb = nullptr;
  uint32_t index = 0;
  table.for_each_match(name, [&](HELPER& record) {
    handled = true;
    record.m_hssi_builder = this;
    bool success;
    if (record.m_is_subarchgroup) {
      success = record.get_subarchgroup_info(die, name, info, arch_group_std, arch_group_dumb, index);
    } else {
      if (record.has_specific_arch_implementation()) {
        success = record.get_specific_arch_implementation(die, name, arch_group_std, arch_group_dumb, index);
      } else {
        arch_group_dumb = record.get_arch_group_dumb(die, name);
        index = static_cast<uint32_t>(get_group_index(name, record.m_block_type));
        success = true;
      }
      update_primary_info(info, record, name, index);
    }
    if (success && FABGEN3_CHECK_AT(report_path, arch_group_dumb != nullptr, "arch_group_dumb != NULL"))
      set_dumb_bit(arch_group_dumb, bit_address, index, report_path);
    return false;
  });
  if (!handled && !ignore_hssi_interface_bit(name))
    report_unmatched_bit(report_path, "RPI: ", "**** Unable to handle rpi: ", name);
}

void FABGEN3_HSSI_BUILDER::handle_hssi_interface_rpmadirect(ASMDB_DIE* die, const std::string& name, int bit_address,
                                                            uint32_t icd_index) {
  FABGEN3_HSSI_INTERFACE_INDEX& table = fetch_table(TABLE_RPMADIRECT);
  bool handled = false;
  ASMDB_ARCH_GROUP_STD* arch_group_std = nullptr;
  ASMDB_ARCH_GROUP_DUMB* arch_group_dumb = nullptr;
  uint32_t index = 0;
  std::string channel_text;
  table.for_each_match(name, [&](HELPER& record) {
    handled = true;
    record.m_hssi_builder = this;
    bool success = true;
    if (record.has_specific_arch_implementation())
      success = record.get_specific_arch_implementation(die, name, arch_group_std, arch_group_dumb, index);
    else
      arch_group_dumb = record.get_arch_group_dumb(die, name);
    // The channel (or CMU) number follows the record's channel word. Without it the bit
    // names no channel of its own, and channel 0 belongs to another bit: nothing is set.
    const char* word = rpmadirect_channel_word(record.m_block_type);
    if (!FABGEN3_CHECK(text_after(name, word, channel_text), "start != STL_STRING::npos")) return false;
    if (!FABGEN3_CHECK(all_digits(channel_text), "found")) return false;
    const int channel = gen_atoi(channel_text);
    index = static_cast<uint32_t>(get_hssi_index(icd_index, record.m_block_type, channel));
    if (success && FABGEN3_CHECK(arch_group_dumb != nullptr, "arch_group_dumb != NULL"))
      set_dumb_bit(arch_group_dumb, bit_address, index);
    return false;
  });
  if (!handled && !ignore_hssi_interface_bit(name))
    report_unmatched_bit(FABGEN3_THIS_FILE, "RPMADIRECT: ", "**** Unable to handle rpmadirect: ", name);
}

FABGEN_MUX_INDEX_CACHE* FABGEN3_HSSI_BUILDER::leim_signal_cache(HELPER& record, const ASMDB_DIE* die,
                                                                const std::string& name,
                                                                FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map,
                                                                const ASMDB_ARCH_GROUP_STD* group, uint32_t instance) {
  if (group == nullptr || die == nullptr) return record.fabgen3_lookup_hssi_interface_index_cache(name, cache_map);
  if (m_leim_signal_serial != die->get_serial()) {
    m_leim_signal_names.clear();
    m_leim_signal_serial = die->get_serial();
  }
  // Only a new signal stores a name.
  const auto found = m_leim_signal_names.try_emplace(LEIM_SIGNAL{group, instance}, name).first;
  return record.fabgen3_lookup_hssi_interface_index_cache(found->second, cache_map);
}

uint32_t FABGEN3_HSSI_BUILDER::peek_setting(const FABGEN_MUX_INDEX_CACHE* cache, const uint32_t* line_indices) {
  if (cache == nullptr || cache->get_num_indices() == 0) return 0;
  // The cache numbers what it is asked: a copy is asked instead. Only the lines weighed so
  // come here, and few of them under a name that has a cache.
  FABGEN_MUX_INDEX_CACHE copy(*cache);
  return copy.get_mux_index(line_indices);
}

FABGEN_MUX_INDEX_CACHE* FABGEN3_HSSI_BUILDER::cache_kept_under(const std::string& key,
                                                               const FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map) {
  if (cache_map == nullptr) return nullptr;
  const auto it = cache_map->find(key);
  return it == cache_map->end() ? nullptr : it->second;
}

namespace {

// Whether an entry holds a value another line wrote there: set, and not the one to write.
bool holds_other(const ASMDB_MUX* mux, uint32_t position, int value) {
  if (mux == nullptr || position >= mux->get_size()) return false;
  const int held = mux->get_bit_value(position);
  return held != -1 && held != value;
}

}  // namespace

bool FABGEN3_HSSI_BUILDER::first_stage_meets_other(ASMDB_ARCH_GROUP_STD* group, uint32_t instance, int bit_address,
                                                   uint32_t setting, const uint32_t* line_indices, bool node_codes) {
  if (group == nullptr || line_indices == nullptr || instance >= group->get_num_instances()) return false;
  ASMDB_HETEROGENEOUS_ENCODED_MUX* first_stage = heterogeneous_mux(group, instance, 0);
  ASMDB_HETEROGENEOUS_ENCODED_MUX* second_stage = node_codes ? heterogeneous_mux(group, instance, 1) : nullptr;
  if (first_stage == nullptr || (node_codes && second_stage == nullptr)) return false;
  if (setting >= first_stage->get_size() || setting >= 32) return false;
  if (holds_other(first_stage, setting, bit_address)) return true;
  const ASMDB_SIMPLE_MUX* first_codes = first_stage->get_mapping_mux();
  const ASMDB_SIMPLE_MUX* node_map = node_codes ? second_stage->get_mapping_mux() : nullptr;
  for (uint32_t node = 0; node < 3; ++node) {
    const uint32_t line = line_indices[node];
    // A line past either map gets no code.
    if (line == FABGEN3_LEIM_NO_LINE || line >= first_codes->get_size()) continue;
    if (node_map != nullptr && line >= node_map->get_size()) continue;
    if (holds_other(first_codes, line, static_cast<int>(1u << setting))) return true;
    if (node_map != nullptr && holds_other(node_map, line, static_cast<int>(1u << node))) return true;
  }
  return false;
}

bool FABGEN3_HSSI_BUILDER::entry_meets_other(ASMDB_ARCH_GROUP_STD* group, uint32_t instance, uint32_t slot,
                                             uint32_t setting, int bit_address) {
  if (group == nullptr || instance >= group->get_num_instances()) return false;
  return holds_other(group->get_mux(instance, slot), setting, bit_address);
}

void FABGEN3_HSSI_BUILDER::handle_hssi_interface_leim(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                      const std::string& bit_name, const uint32_t& leim_number,
                                                      FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map,
                                                      const uint32_t* line_indices, uint32_t second_stage_bit,
                                                      uint32_t faulty_entries, FABGEN3_REPORTED_LINE* handed) {
  const int rba_y = parser->get_rba_y();
  const int sw_x = parser->get_x();
  const int bit_address = parser->get_cram_bit_address();
  const bool first_stage = line_indices != nullptr;
  // The lines that get codes: a line the reader reported keys the triple, and nothing else.
  uint32_t kept[3] = {FABGEN3_LEIM_NO_LINE, FABGEN3_LEIM_NO_LINE, FABGEN3_LEIM_NO_LINE};
  if (first_stage) FABGEN3_VESKA_RBA_LEIM_MAP::keep_written_entries(line_indices, faulty_entries, kept);
  auto& memo = m_leim_line_memo;
  // A line handed over depends on what the reader did before: it is never remembered.
  if (handed == nullptr && memo.repeats(die, bit_name, leim_number, rba_y, sw_x, first_stage, cache_map)) {
    // The same writes the records make below, in their order.
    for (const LEIM_LINE_STEP& step : memo.steps) {
      if (!first_stage)
        set_std_mux_bit(step.group, bit_address, second_stage_bit, step.index, 1);
      else
        fabgen3_write_leim_first_stage(step.group, step.index, bit_address, kept,
                                       step.cache->get_mux_index(line_indices), FABGEN3_HSSI_LEIM_1_TEXTS,
                                       FABGEN3_THIS_FILE);
    }
    return;
  }
  memo.start();
  // Reports made outside the writes keep the line from being remembered.
  const std::size_t reports_before = MSG_INTERNAL_ERROR::get_report_count();
  std::size_t write_reports = 0;
  // Only an unnamed LEIM ("NA") is renamed below, so only it needs a name of its own; both
  // names fit a string's inline buffer. Every other line reads the caller's name.
  std::string own_name;
  const bool unnamed = bit_name == "NA";
  if (unnamed) own_name = bit_name;
  const std::string& name = unnamed ? own_name : bit_name;
  FABGEN3_HSSI_INTERFACE_INDEX& table = fetch_table(TABLE_LEIM);
  PRIMARY_ARCH_INFO info;
  info.m_rba_y = rba_y;
  info.m_sw_x = sw_x;
  info.m_leim_index = static_cast<int32_t>(leim_number);
  bool handled = false;
  bool primary_seen = false;
  ASMDB_ARCH_GROUP_STD* arch_group_std = nullptr;
  ASMDB_ARCH_GROUP_DUMB* arch_group_dumb = nullptr;
  uint32_t index = 0;
  // The line's settings are numbered by one cache, the signal's: the first record that
  // writes picks it.
  FABGEN_MUX_INDEX_CACHE* line_cache = nullptr;
  // Whether a record before the CMU test-in one set the line's bit and whether the line is
  // reported (also by the reader before), and whether the test-in write was weighed (such a
  // line is not remembered: its write depends on the entries).
  FABGEN3_REPORTED_LINE own_line;
  FABGEN3_REPORTED_LINE& line = handed != nullptr ? *handed : own_line;
  bool weighed = false;
  // Answers whether the record renamed the line (an unnamed LEIM's own name): the records
  // after it are matched against the new name.
  table.for_each_match(name, [&](HELPER& record) {
    record.m_hssi_builder = this;
    bool success = false;
    if (record.m_is_subarchgroup) {
      // A sub-group follows its primary; the CMU test-in groups stand on their own.
      if (primary_seen || record.m_arch_group_type == kGroupCmuTestinLeim)
        success = record.get_subarchgroup_info(die, name, info, arch_group_std, arch_group_dumb, index);
    } else {
      handled = true;
      if (record.has_specific_arch_implementation()) {
        success = record.get_specific_arch_implementation(die, name, arch_group_std, arch_group_dumb, index);
      } else {
        arch_group_std = record.get_arch_group_std(die, name);
        index = static_cast<uint32_t>(get_group_index(name, record.m_block_type));
        success = true;
      }
      update_primary_info(info, record, name, index);
      primary_seen = true;
    }
    if (!success) return false;
    if (!FABGEN3_CHECK(arch_group_std != nullptr, "arch_group != NULL")) return false;
    if (index == NO_INDEX) return false;  // reported where the index was lost
    // A line its records reported (or will report: no primary took it and the family does
    // not pass it over) and did not place writes its test-in bit only where no other line's
    // value is.
    const bool testin = record.m_is_subarchgroup && record.m_arch_group_type == kGroupCmuTestinLeim;
    if (testin) line.will_report(!handled && !ignore_hssi_interface_bit(name));
    const bool weigh = testin && line.weighs();
    weighed = weighed || weigh;
    if (line_indices == nullptr) {
      if (weigh && entry_meets_other(arch_group_std, index, 1, second_stage_bit, bit_address)) return false;
      const std::size_t before_write = MSG_INTERNAL_ERROR::get_report_count();
      const bool wrote = set_std_mux_bit(arch_group_std, bit_address, second_stage_bit, index, 1);
      write_reports += MSG_INTERNAL_ERROR::get_report_count() - before_write;
      line.placed(wrote && !testin);
      memo.steps.push_back({arch_group_std, index, nullptr});
      return false;
    }
    // Every unnamed LEIM ("NA") numbers its settings on its own.
    const bool renamed = name == "NA";
    if (renamed)
      stl_sprintf(own_name, "%s_%d_%d", name.c_str(), static_cast<int>(leim_number), static_cast<int>(index));
    if (weigh) {
      // Weighed before the line is numbered: a write dropped leaves its cache as it was.
      const FABGEN_MUX_INDEX_CACHE* known = line_cache != nullptr ? line_cache : cache_kept_under(name, cache_map);
      if (first_stage_meets_other(arch_group_std, index, bit_address, peek_setting(known, line_indices), kept, true))
        return renamed;
    }
    FABGEN_MUX_INDEX_CACHE* cache = nullptr;
    if (FABGEN3_CHECK(cache_map != nullptr, "cache_map != NULL")) {
      // A primary record's group instance is the signal; a sub-group's or an unnamed LEIM's
      // line keeps its name's cache.
      if (line_cache == nullptr)
        line_cache = leim_signal_cache(record, die, name, cache_map,
                                       record.m_is_subarchgroup || renamed ? nullptr : arch_group_std, index);
      cache = line_cache;
    }
    if (cache != nullptr) {
      const std::size_t before_write = MSG_INTERNAL_ERROR::get_report_count();
      const bool wrote =
          fabgen3_write_leim_first_stage(arch_group_std, index, bit_address, kept, cache->get_mux_index(line_indices),
                                         FABGEN3_HSSI_LEIM_1_TEXTS, FABGEN3_THIS_FILE);
      line.placed(wrote && !testin);
      write_reports += MSG_INTERNAL_ERROR::get_report_count() - before_write;
      memo.steps.push_back({arch_group_std, index, cache});
    }
    return renamed;
  });
  if (!handled && !ignore_hssi_interface_bit(name))
    report_unmatched_bit(FABGEN3_THIS_FILE, "LEIM: ", "**** Unable to handle leim: ", name);
  // A line no primary record handled asks the family about its name on every bit.
  if (!handled || weighed || handed != nullptr || !table.is_fixed() || die == nullptr || cache_map == nullptr ||
      MSG_INTERNAL_ERROR::get_report_count() - reports_before != write_reports)
    return;
  memo.keep(die, bit_name, leim_number, rba_y, sw_x, first_stage, cache_map);
}

void FABGEN3_HSSI_BUILDER::handle_hssi_interface_pma_pcs(ASMDB_DIE* die, const std::string& name, int bit_address,
                                                         uint32_t icd_index) {
  ASMDB_ARCH_GROUP_STD* arch_group = fabgen_find_arch_group_std(die, kGroupPmaPcsInterface, -1, kBlockCmu);
  const int instance = get_hssi_index(icd_index, kBlockCmu, -1);
  uint32_t bit;
  if (name.find("RCMUPRBSIN") != npos) {
    bit = 0;
  } else if (name.find("WRPBCKSELIN") != npos) {
    bit = 1;
  } else if (name.find("PMASELIN") != npos) {
    bit = 2;
  } else {
    // Not one of the three inputs: bit 0 belongs to "RCMUPRBSIN", so nothing is set.
    append_to_interface_file("PMA/PCS interface: ", name);
    FABGEN3_REPORT(kUnknownInterfaceBit);
    return;
  }
  if (!FABGEN3_CHECK(arch_group != nullptr, "arch_group != NULL")) return;
  set_std_mux_bit(arch_group, bit_address, bit, static_cast<uint32_t>(instance), 0);
}

// ================================================================ LEIM fill-in

void FABGEN3_HSSI_BUILDER::fill_in_half_populated_hssi_interface_leim_archgroups(
    ASMDB_DIE* die, FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map) {
  (void)cache_map;
  const LEIM_FILL_COUNTS counts =
      leim_fill_counts(*this, unused_lab_lines(fabgen_get_num_associated_lablines("HIOR"), m_num_interface_lines), 0);
  FABGEN3_HSSI_INTERFACE_INDEX& leim = fetch_table(TABLE_LEIM);
  if (!leim.is_fixed()) {
    // A table that may differ from call to call (refilled just now): its groups are found
    // as it lists them.
    for (const HELPER& record : leim.table()) {
      for_each_index(record, [&](int index) {
        ASMDB_ARCH_GROUP_STD* group =
            fabgen_find_arch_group_std(die, record.m_arch_group_type, index, record.m_block_type);
        if (FABGEN3_CHECK(group != nullptr, "arch_group != NULL"))
          fill_in_leim_group(group, record.m_num_instances, counts, m_leim_first_stages);
      });
    }
    return;
  }
  // The table stays as it is: its groups on this die are found once.
  using GROUPS = FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_STD>;
  const auto& entries = m_leim_fill_groups.get(die, 0, [&leim](GROUPS& groups) {
    for (const HELPER& record : leim.table()) {
      for_each_index(record, [&](int index) {
        groups.add(record.m_arch_group_type, index, record.m_block_type, record.m_num_instances);
      });
    }
  });
  for (const GROUPS::ENTRY& entry : entries) {
    ASMDB_ARCH_GROUP_STD* group = GROUPS::group_of(die, entry);
    if (FABGEN3_CHECK(group != nullptr, "arch_group != NULL"))
      fill_in_leim_group(group, entry.instances, counts, m_leim_first_stages);
  }
}

void FABGEN3_HSSI_BUILDER::fill_in_half_populated_leim_heterogeneous_archgroup(
    ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE group_type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
    uint32_t instances, uint32_t expected_number_of_aux_mux_holes, uint32_t expected_number_of_level0_mux_holes) {
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type, index, block_type);
  if (!FABGEN3_CHECK(group != nullptr, "arch_group != NULL")) return;
  fill_in_leim_group(group, instances,
                     leim_fill_counts(*this, expected_number_of_aux_mux_holes, expected_number_of_level0_mux_holes),
                     m_leim_first_stages);
}

// ================================================================ interface arch groups

void FABGEN3_HSSI_BUILDER::build_hssi_interface_archgroups(ASMDB_DIE* die, uint32_t num_lab_lines,
                                                           uint32_t num_interface_lines, uint32_t num_leim_inputs) {
  m_num_interface_lines = num_interface_lines;
  m_interface_groups_serial = die != nullptr ? die->get_serial() : 0;
  // The groups are made anew (maybe on a die at the same address as the last).
  m_leim_line_memo.valid = false;
  m_leim_fill_groups.forget();
  m_testin_clkmux_groups.forget();
  m_testin_leim_groups.forget();

  // The CMU test-in LEIM groups (type 1360) carry a third mux; the family's rule says which
  // indices are test-in muxes.
  auto is_cmu_testin = [this](const HELPER& record, int index) {
    if (record.m_arch_group_type != kGroupCmuTestinLeim) return false;
    if (cast_to_sorvik_hssi_builder() != nullptr) return HELPER::is_sorvik_cmu_testin_clkmux(index);
    if (cast_to_molta_hssi_builder() != nullptr) return HELPER::is_molta_cmu_testin_clkmux(index);
    if (cast_to_glevor_hssi_builder() != nullptr) return HELPER::is_molta_cmu_testin_clkmux(index);
    FABGEN3_REPORT("Family not supported.");
    return false;
  };

  {
    FABGEN3_HSSI_INTERFACE_TABLE table;
    populate_hssi_interface_leim_arch_group(table);
    for (const HELPER& record : table) {
      for_each_index(record, [&](int index) {
        const bool cmu_testin = is_cmu_testin(record, index);
        ASMDB_ARCH_GROUP_STD* group =
            FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, record.m_arch_group_type, record.m_num_instances, cmu_testin ? 3u : 2u,
                        index, record.m_block_type);
        const ASMDB_HETEROGENEOUS_ENCODED_MUX first_stage(num_interface_lines, num_lab_lines);
        group->add_mux(&first_stage, 0);
        group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lab_lines), 0);
        for (uint32_t s = 0; s < num_lab_lines; ++s) group->set_selection_mux_bit_value(static_cast<int>(s), s, 0);
        const ASMDB_HETEROGENEOUS_ENCODED_MUX second_stage(num_leim_inputs, num_lab_lines);
        group->add_mux(&second_stage, 1);
        if (cmu_testin) {
          group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lab_lines), 1);
          for (uint32_t s = 0; s < num_lab_lines; ++s) group->set_selection_mux_bit_value(1, s, 1);
          const ASMDB_ENCODED_MUX testin(1);
          group->add_mux(&testin, 2);
        }
        die->add_arch_group(group);
      });
    }
  }
  {
    FABGEN3_HSSI_INTERFACE_TABLE table;
    populate_hssi_interface_invert_arch_group(table);
    for (const HELPER& record : table) {
      for_each_index(record, [&](int index) {
        ASMDB_ARCH_GROUP_DUMB* group =
            FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, record.m_arch_group_type, record.m_num_instances, record.m_dumb_default,
                        index, record.m_block_type);
        if (record.m_has_default && invert_group_takes_default(record.m_arch_group_type, index))
          die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, record.m_default_value));
        die->add_arch_group(group);
      });
    }
  }
  {
    FABGEN3_HSSI_INTERFACE_TABLE table;
    populate_hssi_interface_clkmux_arch_group(table);
    for (const HELPER& record : table) {
      for_each_index(record, [&](int index) {
        ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, record.m_arch_group_type,
                                                  record.m_num_instances, 1u, index, record.m_block_type);
        const ASMDB_SIMPLE_MUX mux(7);
        group->add_mux(&mux, 0);
        die->add_arch_group(group);
      });
    }
  }
  // Wrap-back and direct-PMA groups: plain bits, no default.
  auto add_plain_bit_groups = [die](const FABGEN3_HSSI_INTERFACE_TABLE& table) {
    for (const HELPER& record : table) {
      for_each_index(record, [&](int index) {
        die->add_arch_group(FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, record.m_arch_group_type, record.m_num_instances,
                                        record.m_dumb_default, index, record.m_block_type));
      });
    }
  };
  {
    FABGEN3_HSSI_INTERFACE_TABLE table;
    populate_hssi_interface_wrpbck_arch_group(table);
    add_plain_bit_groups(table);
  }
  {
    FABGEN3_HSSI_INTERFACE_TABLE table;
    populate_hssi_interface_rpmadirect_arch_group(table);
    add_plain_bit_groups(table);
  }
}

// ================================================================ name scheme, the lookup

int FABGEN3_HSSI_BUILDER::look_up_group_index(const std::string& name, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  const BLOCK_WORD& row = block_word_of(name);
  bool recognized = false;
  const int icd_index = get_index_from_rba_string(B(row.home_block_type), index_text_of(name, row.marker), &recognized);
  // An unknown index text names no block: icd index 0 would be another block's.
  if (!recognized) return -1;
  const int channel = row.word == nullptr ? get_quad_channel_index_from_rba_string(name) : -1;
  return get_hssi_index(static_cast<uint32_t>(icd_index), block_type, channel);
}

void fabgen3_file_hssi_dprio_translation(FABGEN3_HSSI_DPRIO_TRANSLATION_MAP& map, const std::string& name,
                                         const std::string& translated_name, const char* report_path) {
  const auto [iter, added] = map.try_emplace(name, translated_name);
  if (added) return;
  FABGEN3_REPORT_AT(report_path, "iter == this->m_quad_dprio_translation_map.end()");
  iter->second = translated_name;
}
