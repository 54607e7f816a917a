// Arch-group pairs of the transceiver builders: a global group over every instance of a
// block kind (the die's global list) and, when a quad holds instances of it, a quad-local
// twin with the same key (the die's local list). Builders of four kinds, the finders of
// either member and the pair defaults. Shared by the transceiver families that keep twins.
#ifndef FABGEN3_HSSI_PAIRS_H
#define FABGEN3_HSSI_PAIRS_H

#include <cstdint>
#include <map>
#include <unordered_map>

#include "fabgen_unified_base_export.h"

class FABGEN3_HSSI_PAIRS {
 public:
  using CODE_MAP = std::map<unsigned, int>;  // setting -> code; -2: the setting has no code
  static constexpr int NO_CODE = -2;

  // `path` is the source path the reports of the owning family carry. Without
  // `empty_encoded_global` a typical encoded pair of global count 0 has its twin only.
  explicit FABGEN3_HSSI_PAIRS(const char* path, bool empty_encoded_global = true)
      : m_path(path), m_empty_encoded_global(empty_encoded_global) {}

  void build_typical_encoded_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned global_count,
                                 unsigned local_count, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                 unsigned width) const;
  void build_dumb(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned global_count, unsigned local_count, bool flag,
                  int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
  void build_typical_stlmapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned global_count, unsigned local_count,
                               int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned bits,
                               const CODE_MAP& codes) const;
  void build_typical_mapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned global_count, unsigned local_count,
                            int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned settings, unsigned bits,
                            const CODE_MAP& codes) const;

  // The first group with that key in the die's local (or global) list, in the order added.
  // A miss writes "Missing Arch Group..." to the standard error stream, reports "found" and
  // answers null.
  ASMDB_ARCH_GROUP_BASE* find(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool local) const;

  // A default setting for the global member; for both members. A missing member gets none.
  void set_default(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                   unsigned value) const;
  void set_default_for_pair(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned value) const;

 private:
  struct KEY {
    int type, index, block_type;
    bool operator==(const KEY& o) const { return type == o.type && index == o.index && block_type == o.block_type; }
  };
  struct KEY_HASH {
    std::size_t operator()(const KEY& k) const {
      std::size_t h = static_cast<std::size_t>(static_cast<unsigned>(k.type)) * 0x9E3779B97F4A7C15ull;
      h ^= static_cast<std::size_t>(static_cast<unsigned>(k.index)) + 0x7F4A7C15u + (h << 6) + (h >> 2);
      return h ^ (static_cast<std::size_t>(static_cast<unsigned>(k.block_type)) * 0xC2B2AE3D27D4EB4Full);
    }
  };
  // The key index of one of the die's lists. Groups reach the lists from many builders, so
  // the index catches up with the list on each lookup: the groups added since the last one
  // are indexed, the first of a key winning.
  struct LIST_INDEX {
    // The die's serial (0: none yet): another die may take a deleted one's address.
    unsigned long long serial = 0;
    unsigned indexed = 0;
    const ASMDB_ARCH_GROUP_BASE* last = nullptr;
    std::unordered_map<KEY, ASMDB_ARCH_GROUP_BASE*, KEY_HASH> groups;
  };
  void catch_up(const ASMDB_DIE* die, bool local) const;

  const char* m_path;
  bool m_empty_encoded_global;
  mutable LIST_INDEX m_lists[2];  // global, local
};

#endif  // FABGEN3_HSSI_PAIRS_H
