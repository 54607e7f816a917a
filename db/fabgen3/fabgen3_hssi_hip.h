// PCIe hard-IP blocks (block type 227) of the transceiver builders that hold them, SORVIK,
// MOLTA and GLEVOR. Each creates a fixed sequence of hard-IP arch groups, every one die-wide
// with one instance per hard IP, and places the bits of the "CSR_HIP_IN" lines through a
// fixed map from the CSR index to a group and bit; only the data differ. Most of the
// sequence and of the map is the same in every family and lives here as constant tables
// (one row per line); each family picks its variants and hands its own rows and runs to
// this engine, which builds the one and looks up the other. The family's reader dispatches
// its lines and runs the steps below for the address and CSR_HIP_IN bits; they find the
// groups through the family's finders and report under the family's own source path.
#ifndef FABGEN3_HSSI_HIP_H
#define FABGEN3_HSSI_HIP_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "asmdb_export.h"
#include "fabgen3_bit_writes.h"

// ---------------------------------------------------------------- group sequence

enum FABGEN3_HIP_SHAPE {
  FABGEN3_HIP_DUMB,     // a plain bit per instance
  FABGEN3_HIP_ENCODED,  // one encoded mux of `width` bits
  FABGEN3_HIP_MAPPED,   // a mapped encoded mux of `width` bits over a simple mux of codes
  FABGEN3_HIP_BANK,     // one encoded bank mux of `banks` x `width` bits
};

// One code of a mapped group: the simple mux holds `code` for `setting`.
struct FABGEN3_HIP_CODE {
  uint32_t setting;
  int code;
};
// The codes of a mapped group: its number of settings, and the codes in the order written.
struct FABGEN3_HIP_CODES {
  uint32_t settings;
  const FABGEN3_HIP_CODE* codes;
  std::size_t num_codes;
};

// The code maps of the mapped groups both hard-IP families have.
extern const FABGEN3_HIP_CODES kFabgen3Hip1465Codes;
extern const FABGEN3_HIP_CODES kFabgen3Hip1481Codes;
extern const FABGEN3_HIP_CODES kFabgen3Hip1484Codes;
extern const FABGEN3_HIP_CODES kFabgen3Hip1520Codes;
extern const FABGEN3_HIP_CODES kFabgen3Hip1558Codes;

// One place of a sequence: the unindexed group of a type (first = last = -1), or the
// groups of indexes first to last, created in index order.
struct FABGEN3_HIP_GROUP_ROW {
  FABGEN3_HIP_SHAPE shape;
  int type;
  int first;
  int last;
  uint32_t width;                  // ENCODED, MAPPED, BANK
  uint32_t banks;                  // BANK
  const FABGEN3_HIP_CODES* codes;  // MAPPED
  bool flag;                       // DUMB: the constructor's flag
  bool default_setting_1;          // DUMB: a default setting 1 follows the group
};

// Row makers, so that a table reads one group (or family) per line.
constexpr FABGEN3_HIP_GROUP_ROW fabgen3_hip_dumb(int type, int first = -1, int last = -1) {
  return {FABGEN3_HIP_DUMB, type, first, last, 0, 0, nullptr, true, false};
}
constexpr FABGEN3_HIP_GROUP_ROW fabgen3_hip_dumb_default(int type) {
  return {FABGEN3_HIP_DUMB, type, -1, -1, 0, 0, nullptr, true, true};
}
constexpr FABGEN3_HIP_GROUP_ROW fabgen3_hip_dumb_unflagged(int type) {
  return {FABGEN3_HIP_DUMB, type, -1, -1, 0, 0, nullptr, false, false};
}
constexpr FABGEN3_HIP_GROUP_ROW fabgen3_hip_encoded(int type, uint32_t width, int index = -1) {
  return {FABGEN3_HIP_ENCODED, type, index, index, width, 0, nullptr, false, false};
}
constexpr FABGEN3_HIP_GROUP_ROW fabgen3_hip_mapped(int type, uint32_t width, const FABGEN3_HIP_CODES& codes,
                                                   int first = -1, int last = -1) {
  return {FABGEN3_HIP_MAPPED, type, first, last, width, 0, &codes, false, false};
}
constexpr FABGEN3_HIP_GROUP_ROW fabgen3_hip_bank(int type, uint32_t banks, uint32_t width) {
  return {FABGEN3_HIP_BANK, type, -1, -1, width, banks, nullptr, false, false};
}

// Creates the rows' groups on the die, in row order, each with `instances` instances and
// block type 227, and the default settings that follow them. Every object is allocated
// under `source_path`, the file that holds the rows.
void fabgen3_build_hip_groups(ASMDB_DIE* die, uint32_t instances, const FABGEN3_HIP_GROUP_ROW* rows, std::size_t n,
                              const char* source_path);

// The first places of every family's sequence, types 1464 to 1595 in ascending order less the
// mapped groups and the plain-bit families, are one run of groups but for the variants below:
// a row of a variant is created only where the family asks for it. The defaults of the rows
// that have one (a default setting 1) are created only where the family asks for them too.
enum FABGEN3_HIP_VARIANT : uint32_t {
  FABGEN3_HIP_EVERY = 0,             // every family
  FABGEN3_HIP_SPARE = 1u << 0,       // 1485-1487, 1550, 1553 and 1555
  FABGEN3_HIP_NARROW_MAP = 1u << 1,  // 1583-1586 of 9 bits
  FABGEN3_HIP_WIDE_MAP = 1u << 2,    // 1577-1590, 1583-1586 of 11 bits
};
// Creates those groups (rows of `variants`, a set of FABGEN3_HIP_VARIANT bits, and of every
// family), as fabgen3_build_hip_groups does.
void fabgen3_build_hip_generated_groups(ASMDB_DIE* die, uint32_t instances, uint32_t variants, bool defaults,
                                        const char* source_path);

// The places after the generated ones: the mapped groups and plain-bit families every family
// has (1465, 1481, 1484, 1520, 1558; 1463, 1474, 1498, 1502, 1515), then the family's `between`
// rows, then the six lane blocks (1598, 1599, 1601, 1600 of each index 0 to 5), then the
// family's `after` rows; as fabgen3_build_hip_groups does.
void fabgen3_build_hip_builder_groups(ASMDB_DIE* die, uint32_t instances, const FABGEN3_HIP_GROUP_ROW* between,
                                      std::size_t num_between, const FABGEN3_HIP_GROUP_ROW* after,
                                      std::size_t num_after, const char* source_path);

// ---------------------------------------------------------------- address bits

// "HIP_PORT_ADDR", "HIP_DEV_ADDR" and "HIP_BASE_ADDR" bits: bit n (0 to last_bit) of the
// encoded group of `type`.
struct FABGEN3_HIP_ADDRESS_ROW {
  const char* word;
  int type;
  uint32_t last_bit;
  const char* report;  // for a bit above last_bit
};
// The row whose word the name holds (tested in the order port, device, base); null: none.
const FABGEN3_HIP_ADDRESS_ROW* fabgen3_hip_address_row(const std::string& name);

// ---------------------------------------------------------------- CSR_HIP_IN map

// SORVIK's and MOLTA's bounds, the defaults of a table; FABGEN3_HIP_CSR_LAST is also the
// largest last index a table can hold.
constexpr uint32_t FABGEN3_HIP_CSR_RESERVED_BASE = 1632;  // "CSR_HIP_IN_RESERVED" n is index 1632 + n
constexpr uint32_t FABGEN3_HIP_CSR_LAST = 1685;           // no entry above

// The CSR index of a "CSR_HIP_IN" bit name with trailing number n, under SORVIK's and MOLTA's
// bounds.
uint32_t fabgen3_hip_csr_index(const std::string& name, uint32_t n);
// The same under a family's own bounds: reserved bit n is index reserved_base + n, and no
// index lies above last.
uint32_t fabgen3_hip_csr_index(const std::string& name, uint32_t n, uint32_t reserved_base, uint32_t last);

enum FABGEN3_HIP_CSR_KIND {
  FABGEN3_HIP_CSR_NONE,         // no configuration bit
  FABGEN3_HIP_CSR_DUMB,         // the DUMB group (type, group)
  FABGEN3_HIP_CSR_STD,          // bit `bit` of the STD group (type, group)
  FABGEN3_HIP_CSR_DEFAULT_BIT,  // a default bit of the die
};

// A run of CSR indexes first to last. In a DUMB run the group index steps by one with the
// CSR index (a run of an unindexed group, -1, is one index long); in an STD run the bit
// steps by `step`.
struct FABGEN3_HIP_CSR_RUN {
  uint32_t first;
  uint32_t last;
  FABGEN3_HIP_CSR_KIND kind;
  int type;
  int group;
  uint32_t bit;
  uint32_t step;
};

constexpr FABGEN3_HIP_CSR_RUN fabgen3_hip_csr_dumb(uint32_t first, uint32_t last, int type, int group) {
  return {first, last, FABGEN3_HIP_CSR_DUMB, type, group, 0, 0};
}
constexpr FABGEN3_HIP_CSR_RUN fabgen3_hip_csr_std(uint32_t first, uint32_t last, int type, int group, uint32_t bit,
                                                  uint32_t step = 1) {
  return {first, last, FABGEN3_HIP_CSR_STD, type, group, bit, step};
}
constexpr FABGEN3_HIP_CSR_RUN fabgen3_hip_csr_default_bit(uint32_t index) {
  return {index, index, FABGEN3_HIP_CSR_DEFAULT_BIT, -1, -1, 0, 0};
}

// Runs sorted by index and disjoint.
struct FABGEN3_HIP_CSR_RUNS {
  const FABGEN3_HIP_CSR_RUN* runs;
  std::size_t num_runs;
};
// The runs every family's map holds; a family's own runs fill the indexes between them.
extern const FABGEN3_HIP_CSR_RUNS kFabgen3HipCsrCommonRuns;
// The runs MOLTA's and PELTRA's maps hold besides the common ones.
extern const FABGEN3_HIP_CSR_RUNS kFabgen3HipCsrWideMapRuns;

// The entry of one CSR index.
struct FABGEN3_HIP_CSR_ENTRY {
  FABGEN3_HIP_CSR_KIND kind;
  int type;
  int group;
  uint32_t bit;
};

// The entry of `index` in runs sorted by index and disjoint; NONE where no run holds it.
FABGEN3_HIP_CSR_ENTRY fabgen3_hip_csr_entry(const FABGEN3_HIP_CSR_RUN* runs, std::size_t n, uint32_t index);

// A family's map spread out over every CSR index once, so that a line finds its entry by
// index rather than by a search of the runs. The bounds are the family's (last at most
// FABGEN3_HIP_CSR_LAST).
class FABGEN3_HIP_CSR_TABLE {
 public:
  FABGEN3_HIP_CSR_TABLE(const FABGEN3_HIP_CSR_RUN* runs, std::size_t n,
                        uint32_t reserved_base = FABGEN3_HIP_CSR_RESERVED_BASE, uint32_t last = FABGEN3_HIP_CSR_LAST);
  // The common runs and the family's own (disjoint from them) as one map.
  FABGEN3_HIP_CSR_TABLE(const FABGEN3_HIP_CSR_RUNS& common, const FABGEN3_HIP_CSR_RUN* own, std::size_t num_own,
                        uint32_t reserved_base = FABGEN3_HIP_CSR_RESERVED_BASE, uint32_t last = FABGEN3_HIP_CSR_LAST);
  // The common runs, runs that several families share and the family's own (the three
  // disjoint) as one map.
  FABGEN3_HIP_CSR_TABLE(const FABGEN3_HIP_CSR_RUNS& common, const FABGEN3_HIP_CSR_RUNS& shared,
                        const FABGEN3_HIP_CSR_RUN* own, std::size_t num_own,
                        uint32_t reserved_base = FABGEN3_HIP_CSR_RESERVED_BASE, uint32_t last = FABGEN3_HIP_CSR_LAST);
  // NONE above the map.
  FABGEN3_HIP_CSR_ENTRY entry(uint32_t index) const;
  // The CSR index of a "CSR_HIP_IN" bit name with trailing number n, under this map's bounds.
  uint32_t index_of(const std::string& name, uint32_t n) const {
    return fabgen3_hip_csr_index(name, n, m_reserved_base, m_last);
  }

 private:
  uint32_t m_reserved_base;
  uint32_t m_last;
  std::array<FABGEN3_HIP_CSR_ENTRY, FABGEN3_HIP_CSR_LAST + 1> m_entries;
};

// ---------------------------------------------------------------- the reader's steps
// Internal linkage, like the checked writes they use: their reports carry the path of the
// family's source file that includes this header after fabgen3_common.h.

// The group bit an address or CSR_HIP_IN line names: bit `bit` of an STD group's mux 0, or a
// DUMB group's bit (none of either: the line places no group bit).
struct FABGEN3_HIP_BIT {
  ASMDB_ARCH_GROUP_STD* std_group = nullptr;
  ASMDB_ARCH_GROUP_DUMB* dumb = nullptr;
  uint32_t bit = 0;
};

// An address line's bit n: bit n of the row's group. A bit above the row's last is reported
// and places nothing; so does a hard IP the index text does not name (`known` false),
// silently. `FAMILY` gives the family's hard-IP group finders.
template <class FAMILY>
static inline FABGEN3_HIP_BIT fabgen3_hip_address_bit(const FAMILY& family, ASMDB_DIE* die,
                                                      const FABGEN3_HIP_ADDRESS_ROW& row, uint32_t n, bool known) {
  FABGEN3_HIP_BIT bit;
  if (n > row.last_bit) {
    FABGEN3_REPORT(row.report);
    return bit;
  }
  if (!known) return bit;
  bit.std_group = family.find_arch_group_std_hssi(die, static_cast<ASMDB_ARCH_GROUP_TYPE>(row.type), -1,
                                                  static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(227), false);
  bit.bit = n;
  return bit;
}

// A CSR_HIP_IN line's bit n (of the name, see fabgen3_hip_csr_index): the entry's group bit for
// a hard IP the index text names (`known`), or a default bit of the die at the line's address,
// whatever hard IP the line names.
template <class FAMILY>
static inline FABGEN3_HIP_BIT fabgen3_hip_csr_bit(const FAMILY& family, ASMDB_DIE* die,
                                                  const FABGEN3_HIP_CSR_TABLE& table, const std::string& name,
                                                  uint32_t n, bool known, int bit_address) {
  FABGEN3_HIP_BIT bit;
  const FABGEN3_HIP_CSR_ENTRY entry = table.entry(table.index_of(name, n));
  const ASMDB_ARCH_GROUP_TYPE type = static_cast<ASMDB_ARCH_GROUP_TYPE>(entry.type);
  const ASMDB_ARCH_GROUP_BLOCK_TYPE hard_ip = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(227);
  switch (entry.kind) {
    case FABGEN3_HIP_CSR_DUMB:
      if (known) bit.dumb = family.find_arch_group_dumb_hssi(die, type, entry.group, hard_ip, false);
      break;
    case FABGEN3_HIP_CSR_STD:
      if (known) {
        bit.std_group = family.find_arch_group_std_hssi(die, type, entry.group, hard_ip, false);
        bit.bit = entry.bit;
      }
      break;
    case FABGEN3_HIP_CSR_DEFAULT_BIT:
      die->add_default_bit(bit_address);
      break;
    case FABGEN3_HIP_CSR_NONE:
      break;
  }
  return bit;
}

// Sets the bit at the instance of the hard IP with this icd index (none when the family's
// index scheme places it nowhere).
template <class FAMILY>
static inline void fabgen3_place_hip_bit(const FAMILY& family, const FABGEN3_HIP_BIT& bit, uint32_t hip_icd_index,
                                         int bit_address) {
  if (bit.std_group != nullptr) {
    const int instance = family.get_hssi_index(hip_icd_index, bit.std_group->get_block_type(), -1);
    if (instance >= 0) fabgen3_set_std_bit(bit.std_group, bit_address, bit.bit, static_cast<uint32_t>(instance), 0);
  } else if (bit.dumb != nullptr) {
    const int instance = family.get_hssi_index(hip_icd_index, bit.dumb->get_block_type(), -1);
    if (instance >= 0) fabgen3_set_dumb_bit(bit.dumb, bit_address, static_cast<uint32_t>(instance));
  }
}

#endif  // FABGEN3_HSSI_HIP_H
