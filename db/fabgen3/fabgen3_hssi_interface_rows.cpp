// Expands constant rows into the records of a family's interface table. An append first walks the
// rows to learn the instance count of each count block type, then walks them again and pushes
// records in row order, which is the order the matchers are tried in. A pair table gives its LEIM
// or its invert records, depending on the call.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_hssi_interface_rows"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_hssi_interface_rows.h"
// clang-format on

namespace {

using HELPER = FABGEN3_MOLTA_HSSI_INTERFACE_HELPER;

// Each count block type's count, asked once per call; block type 0 has one instance. Kept
// on the stack: the handlers build their table for every interface bit.
class COUNTS {
 public:
  // Rows naming count block types 0, 7, 7 and 3 leave three entries and call count_of twice, for 7
  // and for 3.
  template <typename ROW>
  COUNTS(const ROW* rows, std::size_t num_rows, const FABGEN3_HSSI_COUNT_OF& count_of) {
    for (std::size_t i = 0; i < num_rows; ++i) {
      const int block_type = rows[i].count_block_type;
      if (find(block_type) != nullptr) continue;
      // The tables name far fewer count block types; more would be asked for again.
      if (m_size == kCapacity) break;
      m_entries[m_size++] = {block_type, block_type == 0 ? 1u : count_of(block_type)};
    }
    // Only the address is kept, so the caller's function must outlive this object; both appends
    // use it within their own call.
    m_count_of = &count_of;
  }
  uint32_t at(int block_type) const {
    const ENTRY* entry = find(block_type);
    if (entry != nullptr) return entry->count;
    // Reached for a type that found no room among the entries, which is then asked for on each
    // use.
    return block_type == 0 ? 1u : (*m_count_of)(block_type);
  }

 private:
  struct ENTRY {
    int block_type;
    uint32_t count;
  };
  static constexpr std::size_t kCapacity = 64;
  const ENTRY* find(int block_type) const {
    // Entries from m_size on are uninitialised, so the search must stop there.
    for (std::size_t i = 0; i < m_size; ++i)
      if (m_entries[i].block_type == block_type) return &m_entries[i];
    return nullptr;
  }
  ENTRY m_entries[kCapacity];
  std::size_t m_size = 0;
  const FABGEN3_HSSI_COUNT_OF* m_count_of = nullptr;
};

// Replaces the marker alone; another size, -1 included, passes through unchanged.
int index_size_of(int index_size, int testin_width) {
  return index_size == FABGEN3_HSSI_TESTIN_WIDTH ? testin_width : index_size;
}

}  // namespace

void fabgen3_append_interface_rows(FABGEN3_HSSI_INTERFACE_TABLE& table, const FABGEN3_HSSI_INTERFACE_ROW* rows,
                                   std::size_t num_rows, int testin_width, const FABGEN3_HSSI_COUNT_OF& count_of,
                                   const char* report_path) {
  const COUNTS counts(rows, num_rows, count_of);
  for (std::size_t i = 0; i < num_rows; ++i) {
    const FABGEN3_HSSI_INTERFACE_ROW& row = rows[i];
    table.push_back(HELPER(static_cast<ASMDB_ARCH_GROUP_TYPE>(row.type), index_size_of(row.index_size, testin_width),
                           static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(row.block_type), counts.at(row.count_block_type),
                           row.dumb_default, row.dumb, row.pattern, row.subgroup, row.match, row.arch, false, 0,
                           report_path));
  }
}

void fabgen3_append_interface_pair_rows(FABGEN3_HSSI_INTERFACE_TABLE& table,
                                        const FABGEN3_HSSI_INTERFACE_PAIR_ROW* rows, std::size_t num_rows, bool invert,
                                        int testin_width, const FABGEN3_HSSI_COUNT_OF& count_of,
                                        const char* report_path) {
  const COUNTS counts(rows, num_rows, count_of);
  for (std::size_t i = 0; i < num_rows; ++i) {
    const FABGEN3_HSSI_INTERFACE_PAIR_ROW& row = rows[i];
    // A skipped row moves the later records up, so a record's place among the invert records need
    // not equal its row number.
    if (invert && row.invert_type == FABGEN3_HSSI_INTERFACE_PAIR_ROW::LEIM_ONLY) continue;
    // With invert set, an invert_default of 0 gives true and value 0, while NO_DEFAULT gives false
    // and value 0, so the flag and not the value tells them apart.
    const bool has_default = invert && row.invert_default != FABGEN3_HSSI_INTERFACE_PAIR_ROW::NO_DEFAULT;
    table.push_back(HELPER(static_cast<ASMDB_ARCH_GROUP_TYPE>(invert ? row.invert_type : row.leim_type),
                           index_size_of(row.index_size, testin_width),
                           static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(row.block_type), counts.at(row.count_block_type),
                           true, invert, row.pattern, row.subgroup, row.match, row.arch, has_default,
                           has_default ? row.invert_default : 0, report_path));
  }
}
