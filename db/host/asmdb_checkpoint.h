// A die kept as it was built, to be put back after a file was read into it: a tool that
// reads many small files through the same device (the fuzz targets) builds the die once
// instead of once per file. See docs/host.md.
#ifndef ASMDB_CHECKPOINT_H
#define ASMDB_CHECKPOINT_H

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "asmdb_export.h"

class ASMDB_DIE_CHECKPOINT {
 public:
  // Keeps what reading may change: the values of every mux, DUMB bit, arch value, aux map
  // and block-description entry, the versions, the defaults, default and forced bits, the BVP records, and
  // the information tree's integers; and the make-up (which groups, descriptions, muxes and
  // tree nodes there are). `dirt` may be null.
  ASMDB_DIE_CHECKPOINT(ASMDB_DIE& die, ASMDB_DIRT* dirt);
  ASMDB_DIE_CHECKPOINT(const ASMDB_DIE_CHECKPOINT&) = delete;
  ASMDB_DIE_CHECKPOINT& operator=(const ASMDB_DIE_CHECKPOINT&) = delete;

  // Puts the die and the tree back as kept; defaults, tree nodes and global groups added
  // since are deleted (a builder may add groups while reading, from the file's tables), and
  // the tree nodes remembered for groups are those kept. False, with nothing changed, when
  // the make-up of what was kept changed (a kept group's muxes or maps, a description,
  // labelled mux or local group added or replaced, a kept tree node removed or replaced, a
  // kept group added again or wrapped by a new one): then only a new die is the die as built.
  bool restore();

 private:
  // A place in the die and the value it had; V is P or a plain copy of it.
  template <class P, class V = P>
  struct SAVED {
    P* place;
    V value;
  };
  // The values of many small vectors of the die (V: a vector of T), kept one after another
  // in one array. Putting them back is one pass over that array and a plain copy into each
  // vector: the die has thousands of short muxes, and a copy call or a vector of its own for
  // each costs more than the values.
  template <class V>
  class KEPT_RUNS {
   public:
    void keep(V* place);
    void order_by_place();  // once all are kept
    void put_back();

   private:
    using T = typename V::value_type;
    struct RUN {
      V* place;
      std::size_t offset;  // into m_kept
      std::size_t size;
    };
    std::vector<T> m_kept;
    std::vector<RUN> m_runs;
  };
  bool same_makeup();
  // Whether the global groups added since can go: none of them is kept or wraps a kept group.
  bool added_groups_removable() const;
  void remove_added_groups();
  void keep_group(ASMDB_ARCH_GROUP_BASE* group);
  void keep_mux(ASMDB_MUX* mux);
  void keep_dirt(ASMDB_DIRT* node);

  ASMDB_DIE& m_die;
  std::string m_version;
  std::size_t m_num_block_infos, m_num_groups, m_num_local_groups, m_num_labeled;
  std::size_t m_num_defaults, m_num_local_defaults, m_num_default_bits, m_num_forced_bits;
  std::size_t m_num_base_nodes, m_num_fringe_nodes, m_num_wires;
  KEPT_RUNS<MEM_VECTOR<int>> m_values;  // mux entries and DUMB bits
  KEPT_RUNS<std::vector<signed char>> m_arch;
  std::vector<SAVED<ASMDB_INDEX_MAP_WRAPPER::MAP>> m_maps;
  std::vector<SAVED<std::vector<std::pair<int, std::vector<ASMDB_BLOCK_INFO::ENTRY>>>>> m_block_data;
  std::vector<SAVED<std::string>> m_versions;
  KEPT_RUNS<std::vector<unsigned>> m_dirt_values;
  // The make-up: every list of owned objects below the die, with a copy of it.
  std::vector<SAVED<std::vector<ASMDB_MUX*>>> m_mux_lists;
  std::vector<SAVED<std::vector<ASMDB_INDEX_MAP_WRAPPER*>>> m_map_lists;
  std::vector<SAVED<std::vector<ASMDB_ARCH_GROUP_BASE*>>> m_group_lists;
  std::vector<SAVED<ASMDB_ARCH_GROUP_BASE*>> m_wrapped;
  // Each mux's kind and size: add_mux replaces muxes, and the new one may take the old one's
  // address.
  struct MUX_SHAPE {
    const ASMDB_MUX* mux;
    ASMDB_MUX_KIND kind;
    unsigned size;
  };
  std::vector<MUX_SHAPE> m_shapes;
  // Each inner node's children, and the group nodes remembered under it.
  std::vector<SAVED<std::vector<ASMDB_DIRT*>>> m_dirt_lists;
  std::vector<std::pair<const ASMDB_DIRT*, std::unordered_map<const ASMDB_ARCH_GROUP_BASE*, ASMDB_DIRT_INNER*>>>
      m_group_dirt;
  std::vector<ASMDB_DEFAULT_GROUP*> m_kept_defaults;        // sorted
  std::vector<ASMDB_ARCH_GROUP_BASE*> m_kept_global;        // the die's global groups as kept, in order
  std::vector<const ASMDB_ARCH_GROUP_BASE*> m_kept_groups;  // every kept group, wrapped ones too; sorted
  std::unordered_set<const ASMDB_MUX*> m_kept_muxes;        // while keeping: each mux once
  // The count of make-up changes when the make-up was last known to be as kept.
  unsigned long long m_makeup_changes = 0;
};

#endif  // ASMDB_CHECKPOINT_H
