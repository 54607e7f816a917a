// Framework helpers of the host: the builder base, element counts, routing lines per block
// kind, numbers in names and the pin-index maps.
#include <climits>
#include <cstring>

#include "fabgen_unified_base_export.h"

// ---------------------------------------------------------------- builder base

FABGEN_UNIFIED_BUILDER::FABGEN_UNIFIED_BUILDER(ASMDB_DIRT* dirt) : m_dirt(dirt) {}

FABGEN_UNIFIED_BUILDER::~FABGEN_UNIFIED_BUILDER() {}

// ---------------------------------------------------------------- element counts

unsigned fabgen_get_num_elem(DEV_ELEMENT_ENUM element, const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info) {
  if (basic_info == nullptr || die_info == nullptr) return 0;
  const DEV_ELEMENT_DESC* desc = basic_info->get_element_by_enum(element);
  return desc != nullptr ? die_info->get_num_instances(desc) : 0;
}

// ---------------------------------------------------------------- routing lines per kind

namespace {

struct LABLINES_ROW {
  const char* kind;
  unsigned default_lines;
  unsigned lines;
};

LABLINES_ROW g_lablines[] = {
    {"LAB", 52, 52},  {"MEAB", 52, 52}, {"MAC", 60, 60}, {"MRAM", 52, 52},
    {"HIOL", 48, 48}, {"HIOR", 48, 48}, {"VIO", 33, 33},
};

LABLINES_ROW* find_lablines(const char* kind) {
  if (kind == nullptr) return nullptr;
  for (LABLINES_ROW& row : g_lablines)
    if (std::strcmp(row.kind, kind) == 0) return &row;
  return nullptr;
}

}  // namespace

unsigned fabgen_get_num_associated_lablines(const char* kind) {
  const LABLINES_ROW* row = find_lablines(kind);
  return row != nullptr ? row->lines : 0;
}

void fabgen_set_num_associated_lablines(const char* kind, unsigned lines) {
  LABLINES_ROW* row = find_lablines(kind);
  if (row != nullptr) row->lines = lines;
}

void fabgen_reset_num_associated_lablines() {
  for (LABLINES_ROW& row : g_lablines) row.lines = row.default_lines;
}

// ---------------------------------------------------------------- numbers in names

namespace {

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The number written by the digits [p, end); the largest int when it does not fit.
int digits_value(const char* p, const char* end) {
  long long v = 0;
  for (; p != end; ++p) {
    v = v * 10 + (*p - '0');
    if (v > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(v);
}

int first_number(const char* s, std::size_t n) {
  const char* end = s + n;
  const char* p = s;
  while (p != end && !is_digit(*p)) ++p;
  const char* q = p;
  while (q != end && is_digit(*q)) ++q;
  return digits_value(p, q);
}

int number_at_end(const char* s, std::size_t n) {
  const char* end = s + n;
  const char* p = end;
  while (p != s && is_digit(p[-1])) --p;
  return digits_value(p, end);
}

}  // namespace

int fabgen_get_index_from_string(const std::string& name) { return first_number(name.data(), name.size()); }

int fabgen_get_index_from_string(const char* name) {
  return name != nullptr ? first_number(name, std::strlen(name)) : 0;
}

int fabgen_get_index_from_string_at_end(const std::string& name) { return number_at_end(name.data(), name.size()); }

int fabgen_get_index_from_string_at_end(const char* name) {
  return name != nullptr ? number_at_end(name, std::strlen(name)) : 0;
}

int fabgen_get_last_index_from_string(const char* name) {
  return name != nullptr ? fabgen_get_last_index_from_string(std::string_view(name)) : 0;
}

// ---------------------------------------------------------------- pin-index maps

namespace {

struct PAD_CONDITION {
  DEV_PAD_BOOL_DATA_ENUM item;
  bool value;
};

// Pads with `first` set and every condition met, numbered from 0 in pad-list order.
void construct_pin_map(std::map<unsigned, unsigned>& map, DEV_PAD_BOOL_DATA_ENUM first, const PAD_CONDITION* conditions,
                       unsigned count, const DEV_PAD_INFO* pad_info) {
  if (pad_info == nullptr) return;
  unsigned pin = 0;
  const unsigned pads = pad_info->get_number_of_pads();
  for (unsigned id = 0; id < pads; ++id) {
    const DEV_PAD* pad = pad_info->get_pad(id);
    if (pad == nullptr || !pad->get_bool_data(first)) continue;
    bool selected = true;
    for (unsigned c = 0; c < count && selected; ++c)
      selected = pad->get_bool_data(conditions[c].item) == conditions[c].value;
    if (selected) map[pad->get_global_id()] = pin++;
  }
}

}  // namespace

void fabgen_construct_gid_to_pin_index_map(std::map<unsigned, unsigned>& map, DEV_PAD_BOOL_DATA_ENUM first,
                                           const DEV_PAD_INFO* pad_info, ASMDB_DIRT_INNER* node,
                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  (void)node;
  (void)block_type;
  construct_pin_map(map, first, nullptr, 0, pad_info);
}

void fabgen_construct_gid_to_pin_index_map(std::map<unsigned, unsigned>& map, DEV_PAD_BOOL_DATA_ENUM first,
                                           DEV_PAD_BOOL_DATA_ENUM item1, bool value1, const DEV_PAD_INFO* pad_info,
                                           ASMDB_DIRT_INNER* node, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  (void)node;
  (void)block_type;
  const PAD_CONDITION conditions[] = {{item1, value1}};
  construct_pin_map(map, first, conditions, 1, pad_info);
}

void fabgen_construct_gid_to_pin_index_map(std::map<unsigned, unsigned>& map, DEV_PAD_BOOL_DATA_ENUM first,
                                           DEV_PAD_BOOL_DATA_ENUM item1, bool value1, DEV_PAD_BOOL_DATA_ENUM item2,
                                           bool value2, const DEV_PAD_INFO* pad_info, ASMDB_DIRT_INNER* node,
                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  (void)node;
  (void)block_type;
  const PAD_CONDITION conditions[] = {{item1, value1}, {item2, value2}};
  construct_pin_map(map, first, conditions, 2, pad_info);
}

void fabgen_construct_gid_to_pin_index_map(std::map<unsigned, unsigned>& map, DEV_PAD_BOOL_DATA_ENUM first,
                                           DEV_PAD_BOOL_DATA_ENUM item1, bool value1, DEV_PAD_BOOL_DATA_ENUM item2,
                                           bool value2, DEV_PAD_BOOL_DATA_ENUM item3, bool value3,
                                           const DEV_PAD_INFO* pad_info, ASMDB_DIRT_INNER* node,
                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  (void)node;
  (void)block_type;
  const PAD_CONDITION conditions[] = {{item1, value1}, {item2, value2}, {item3, value3}};
  construct_pin_map(map, first, conditions, 3, pad_info);
}
