// Block descriptions: per data type a table of entries of up to three values.
#include <algorithm>

#include "asmdb_export.h"
#include "asmdb_internal.h"

namespace {
// Keeps, for each data type, a table of entries that hold a count and up to three values, in a
// list sorted by type number. A type must be initialised before values are added: adding to an
// unknown type is reported and dropped. Writes either name an index inside the table or append one
// value after the last written entry. A count of zero marks an entry as unwritten, and readers get
// null for it.
const char* const kPath = "db/host/asmdb_block_info";
}

ASMDB_BLOCK_INFO::ASMDB_BLOCK_INFO(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned count)
    : m_block_type(block_type), m_count(count) {}

ASMDB_BLOCK_INFO::~ASMDB_BLOCK_INFO() {}

void ASMDB_BLOCK_INFO::initialize_data_type(ASMDB_BLOCK_INFO_DATA_TYPE type, unsigned size) {
  if (size > ASMDB_MUX::MAX_ENTRIES) {
    // A wrapped count upstream; never try to allocate it.
    asmdb_report_range(kPath, __LINE__, "initialize_data_type", "size", size, "maximum", ASMDB_MUX::MAX_ENTRIES);
    // The type is still initialised, with an empty table: a later write by index is reported as
    // out of range, while an append still works.
    size = 0;
  }
  auto it = std::lower_bound(m_data.begin(), m_data.end(), static_cast<int>(type),
                             [](const std::pair<int, std::vector<ENTRY>>& d, int t) { return d.first < t; });
  // Inserting at the lower bound keeps the list sorted, which both binary searches rely on: with
  // types 2 and 5 present, 3 goes before 5.
  if (it == m_data.end() || it->first != static_cast<int>(type))
    it = m_data.insert(it, std::make_pair(static_cast<int>(type), std::vector<ENTRY>()));
  // Initialising a type again discards its earlier entries.
  it->second.assign(size, ENTRY());
}

std::vector<ASMDB_BLOCK_INFO::ENTRY>* ASMDB_BLOCK_INFO::initialised_entries(ASMDB_BLOCK_INFO_DATA_TYPE type) {
  auto it = std::lower_bound(m_data.begin(), m_data.end(), static_cast<int>(type),
                             [](const std::pair<int, std::vector<ENTRY>>& d, int t) { return d.first < t; });
  if (it == m_data.end() || it->first != static_cast<int>(type)) {
    MSG_INTERNAL_ERROR::report(
        "add_block_data: data type " + std::to_string(static_cast<int>(type)) + " not initialised", ASMDB_MODULE, kPath,
        __LINE__);
    return nullptr;
  }
  return &it->second;
}

void ASMDB_BLOCK_INFO::store(ASMDB_BLOCK_INFO_DATA_TYPE type, unsigned n, const unsigned* v, unsigned index) {
  std::vector<ENTRY>* const found = initialised_entries(type);
  if (found == nullptr) return;
  std::vector<ENTRY>& entries = *found;
  if (index >= entries.size()) {
    asmdb_report_range(kPath, __LINE__, "add_block_data", "index", index, "size",
                       static_cast<unsigned>(entries.size()));
    return;
  }
  ENTRY& e = entries[index];
  e.count = n;
  // Unused values are zeroed so nothing of an earlier entry remains: writing 4 over 7, 8, 9 leaves
  // 4, 0, 0 with count 1.
  for (unsigned i = 0; i < 3; ++i) e.values[i] = i < n ? v[i] : 0;
}

// The last argument is the index, not a second value: 5, 2 stores 5 in entry 2.
void ASMDB_BLOCK_INFO::add_block_data(ASMDB_BLOCK_INFO_DATA_TYPE type, unsigned a, unsigned index) {
  const unsigned v[1] = {a};
  store(type, 1, v, index);
}

void ASMDB_BLOCK_INFO::add_block_data(ASMDB_BLOCK_INFO_DATA_TYPE type, unsigned a, unsigned b, unsigned index) {
  const unsigned v[2] = {a, b};
  store(type, 2, v, index);
}

void ASMDB_BLOCK_INFO::add_block_data(ASMDB_BLOCK_INFO_DATA_TYPE type, unsigned a, unsigned b, unsigned c,
                                      unsigned index) {
  const unsigned v[3] = {a, b, c};
  store(type, 3, v, index);
}

// Gaps are not filled: with four entries of which 0 and 2 are written, the value goes to entry 3,
// and the next one grows the table.
void ASMDB_BLOCK_INFO::add_block_data(ASMDB_BLOCK_INFO_DATA_TYPE type, unsigned a) {
  std::vector<ENTRY>* const found = initialised_entries(type);
  if (found == nullptr) return;
  std::vector<ENTRY>& entries = *found;
  // After the last written entry: the sized entries fill up first, then the table grows.
  std::size_t next = entries.size();
  while (next > 0 && entries[next - 1].count == 0) --next;
  if (next >= ASMDB_MUX::MAX_ENTRIES) {
    asmdb_report_range(kPath, __LINE__, "add_block_data", "index", static_cast<unsigned>(next), "maximum",
                       ASMDB_MUX::MAX_ENTRIES);
    return;
  }
  if (next == entries.size()) entries.emplace_back();
  entries[next].count = 1;
  entries[next].values[0] = a;
  entries[next].values[1] = 0;
  entries[next].values[2] = 0;
}

// Counts unwritten entries too; 0 means either an empty table or a type never initialised.
unsigned ASMDB_BLOCK_INFO::get_size(ASMDB_BLOCK_INFO_DATA_TYPE type) const {
  for (const auto& d : m_data)
    if (d.first == static_cast<int>(type)) return static_cast<unsigned>(d.second.size());
  return 0;
}

// The pointer leads into the table, so appending to the type or initialising it again can
// invalidate it.
const ASMDB_BLOCK_INFO::ENTRY* ASMDB_BLOCK_INFO::get_block_data(ASMDB_BLOCK_INFO_DATA_TYPE type, unsigned index) const {
  for (const auto& d : m_data) {
    if (d.first != static_cast<int>(type)) continue;
    if (index >= d.second.size()) {
      asmdb_report_range(kPath, __LINE__, "get_block_data", "index", index, "size",
                         static_cast<unsigned>(d.second.size()));
      return nullptr;
    }
    return d.second[index].count == 0 ? nullptr : &d.second[index];
  }
  // Unlike an index out of range, an unknown type is not reported.
  return nullptr;
}

// Types come in ascending order, including those whose table is empty.
std::vector<int> ASMDB_BLOCK_INFO::get_data_types() const {
  std::vector<int> types;
  types.reserve(m_data.size());
  for (const auto& d : m_data) types.push_back(d.first);
  return types;
}
