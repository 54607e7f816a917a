#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_hssi_hip"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_hssi_hip.h"
// clang-format on

#include <algorithm>

namespace {

const FABGEN3_HIP_CODE k1465Codes[] = {{2, 0}, {3, 1}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {0, 14}, {1, 15}};
const FABGEN3_HIP_CODE k1481Codes[] = {{0, 0}, {1, 1}, {2, 2}};
const FABGEN3_HIP_CODE k1484Codes[] = {{0, 9}, {1, 53}, {2, 53}, {3, 53}, {4, 54}, {5, 36}, {6, 37}, {7, 53}};
const FABGEN3_HIP_CODE k1520Codes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 6}, {5, 7}, {6, 14}, {7, 15}};
const FABGEN3_HIP_CODE k1558Codes[] = {{0, 0}, {1, 1}, {2, 3}};

}  // namespace

const FABGEN3_HIP_CODES kFabgen3Hip1465Codes = {8, k1465Codes, 8};
const FABGEN3_HIP_CODES kFabgen3Hip1481Codes = {3, k1481Codes, 3};
const FABGEN3_HIP_CODES kFabgen3Hip1484Codes = {8, k1484Codes, 8};
const FABGEN3_HIP_CODES kFabgen3Hip1520Codes = {8, k1520Codes, 8};
const FABGEN3_HIP_CODES kFabgen3Hip1558Codes = {3, k1558Codes, 3};

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockHardIp = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(227);

const FABGEN3_HIP_ADDRESS_ROW kAddressRows[] = {
    {"HIP_PORT_ADDR", 1594, 4, "Unexpected HIP_PORT_ADDR index"},
    {"HIP_DEV_ADDR", 1593, 4, "Unexpected HIP_DEV_ADDR index"},
    {"HIP_BASE_ADDR", 1595, 7, "Unexpected HIP_BASE_ADDR index"},
};

// One group of a row, created and added completely.
void build_one(ASMDB_DIE* die, uint32_t instances, const FABGEN3_HIP_GROUP_ROW& row, int index,
               const char* source_path) {
  const ASMDB_ARCH_GROUP_TYPE type = static_cast<ASMDB_ARCH_GROUP_TYPE>(row.type);
  if (row.shape == FABGEN3_HIP_DUMB) {
    ASMDB_ARCH_GROUP_DUMB* group =
        MEM_NEW("FABGEN3", source_path, ASMDB_ARCH_GROUP_DUMB, type, instances, row.flag, index, kBlockHardIp);
    die->add_arch_group(group);
    if (row.default_setting_1)
      die->add_default_group(MEM_NEW("FABGEN3", source_path, ASMDB_DEFAULT_MUX_SETTING, group, 1));
    return;
  }
  ASMDB_ARCH_GROUP_STD* group =
      MEM_NEW("FABGEN3", source_path, ASMDB_ARCH_GROUP_STD, type, instances, 1u, index, kBlockHardIp);
  ASMDB_MUX* mux = nullptr;
  switch (row.shape) {
    case FABGEN3_HIP_ENCODED:
      mux = MEM_NEW("FABGEN3", source_path, ASMDB_ENCODED_MUX, row.width);
      group->add_mux(mux, 0);  // the group keeps a copy
      break;
    case FABGEN3_HIP_MAPPED: {
      ASMDB_SIMPLE_MUX* simple = MEM_NEW("FABGEN3", source_path, ASMDB_SIMPLE_MUX, row.codes->settings);
      mux = MEM_NEW("FABGEN3", source_path, ASMDB_MAPPED_ENCODED_MUX, row.width, simple);
      group->add_mux(mux, 0);
      group->add_aux_mux(simple, 0);  // the group takes the simple mux
      break;
    }
    case FABGEN3_HIP_BANK:
      mux = MEM_NEW("FABGEN3", source_path, ASMDB_ENCODED_BANK_MUX, row.banks, row.width);
      group->add_mux(mux, 0);
      break;
    case FABGEN3_HIP_DUMB:
      break;
  }
  mem_delete_object(mux);
  if (row.shape == FABGEN3_HIP_MAPPED)
    for (std::size_t c = 0; c < row.codes->num_codes; ++c)
      group->set_aux_mux_bit_value(row.codes->codes[c].code, row.codes->codes[c].setting, 0);
  die->add_arch_group(group);
}

}  // namespace

void fabgen3_build_hip_groups(ASMDB_DIE* die, uint32_t instances, const FABGEN3_HIP_GROUP_ROW* rows, std::size_t n,
                              const char* source_path) {
  for (std::size_t r = 0; r < n; ++r) {
    const FABGEN3_HIP_GROUP_ROW& row = rows[r];
    if (row.first < 0) {
      build_one(die, instances, row, -1, source_path);
      continue;
    }
    for (int index = row.first; index <= row.last; ++index) build_one(die, instances, row, index, source_path);
  }
}

const FABGEN3_HIP_ADDRESS_ROW* fabgen3_hip_address_row(const std::string& name) {
  for (const FABGEN3_HIP_ADDRESS_ROW& row : kAddressRows)
    if (name.find(row.word) != std::string::npos) return &row;
  return nullptr;
}

uint32_t fabgen3_hip_csr_index(const std::string& name, uint32_t n) {
  return fabgen3_hip_csr_index(name, n, FABGEN3_HIP_CSR_RESERVED_BASE, FABGEN3_HIP_CSR_LAST);
}

uint32_t fabgen3_hip_csr_index(const std::string& name, uint32_t n, uint32_t reserved_base, uint32_t last) {
  if (name.find("CSR_HIP_IN_RESERVED") == std::string::npos) return n;
  // Past the map either way; no wrap back into it.
  return n > last ? n : n + reserved_base;
}

FABGEN3_HIP_CSR_ENTRY fabgen3_hip_csr_entry(const FABGEN3_HIP_CSR_RUN* runs, std::size_t n, uint32_t index) {
  // The first run that ends at or after the index.
  const FABGEN3_HIP_CSR_RUN* run =
      std::lower_bound(runs, runs + n, index, [](const FABGEN3_HIP_CSR_RUN& r, uint32_t i) { return r.last < i; });
  if (run == runs + n || run->first > index) return {FABGEN3_HIP_CSR_NONE, -1, -1, 0};
  const uint32_t offset = index - run->first;
  switch (run->kind) {
    case FABGEN3_HIP_CSR_DUMB:
      return {run->kind, run->type, run->group < 0 ? run->group : run->group + static_cast<int>(offset), 0};
    case FABGEN3_HIP_CSR_STD:
      return {run->kind, run->type, run->group, run->bit + run->step * offset};
    case FABGEN3_HIP_CSR_DEFAULT_BIT:
    case FABGEN3_HIP_CSR_NONE:
      break;
  }
  return {run->kind, -1, -1, 0};
}

FABGEN3_HIP_CSR_TABLE::FABGEN3_HIP_CSR_TABLE(const FABGEN3_HIP_CSR_RUN* runs, std::size_t n, uint32_t reserved_base,
                                             uint32_t last)
    : m_reserved_base(reserved_base), m_last(std::min(last, FABGEN3_HIP_CSR_LAST)) {
  // Entries past the family's last index stay NONE, whatever the runs hold.
  for (uint32_t i = 0; i < m_entries.size(); ++i)
    m_entries[i] =
        i <= m_last ? fabgen3_hip_csr_entry(runs, n, i) : FABGEN3_HIP_CSR_ENTRY{FABGEN3_HIP_CSR_NONE, -1, -1, 0};
}

FABGEN3_HIP_CSR_ENTRY FABGEN3_HIP_CSR_TABLE::entry(uint32_t index) const {
  if (index > m_last) return {FABGEN3_HIP_CSR_NONE, -1, -1, 0};
  return m_entries[index];
}
