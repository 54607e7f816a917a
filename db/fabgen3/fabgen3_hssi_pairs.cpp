// Builds arch groups as pairs of a global and a local member on a die, and later finds them again
// to attach default settings. The builders differ in the group and muxes they make but share one
// helper that decides which members exist. Lookups go by type, index and block type through an
// index kept per list in this object, which is brought up to date on each search. A group must
// therefore be on the die before a default is set for it.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_hssi_pairs"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_hssi_pairs.h"
// clang-format on

namespace {

// Builds one member with the count and hands it to the die's global or local list.
template <class MAKE>
void build_pair(ASMDB_DIE* die, unsigned global_count, unsigned local_count, MAKE make, bool empty_global = true) {
  // make runs once per member, so the two lists never share a group object. Counts of 0 and 3 give
  // an empty global group and a local one of 3, or the local one alone when empty_global is false.
  if (global_count != 0 || empty_global) die->add_arch_group(make(global_count));
  // A block kind a quad holds none of has no twin.
  if (local_count != 0) die->add_local_arch_group(make(local_count));
}

}  // namespace

// Each member gets one encoded mux of `width` bits. This is the builder that passes its own choice
// about a global group without instances; the others take the helper's default and build it.
void FABGEN3_HSSI_PAIRS::build_typical_encoded_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned global_count,
                                                   unsigned local_count, int index,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned width) const {
  build_pair(
      die, global_count, local_count,
      [&](unsigned count) -> ASMDB_ARCH_GROUP_BASE* {
        ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, count, 1, index, block_type);
        ASMDB_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_ENCODED_MUX, width);
        group->add_mux(mux, 0);  // the group keeps a copy
        FABGEN3_DELETE(mux);
        return group;
      },
      m_empty_encoded_global);
}

void FABGEN3_HSSI_PAIRS::build_dumb(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned global_count,
                                    unsigned local_count, bool flag, int index,
                                    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  build_pair(die, global_count, local_count, [&](unsigned count) -> ASMDB_ARCH_GROUP_BASE* {
    return FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, type, count, flag, index, block_type);
  });
}

void FABGEN3_HSSI_PAIRS::build_typical_stlmapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned global_count,
                                                 unsigned local_count, int index,
                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned bits,
                                                 const CODE_MAP& codes) const {
  // The lambda makes a fresh map, wrapper and mux for each member, as each group takes over its
  // own wrapper.
  build_pair(die, global_count, local_count, [&](unsigned count) -> ASMDB_ARCH_GROUP_BASE* {
    ASMDB_ARCH_GROUP_STLMAP* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STLMAP, type, count, 1, index, block_type);
    ASMDB_INDEX_MAP_WRAPPER::MAP* index_map = FABGEN3_NEW(ASMDB_INDEX_MAP_WRAPPER::MAP);
    ASMDB_INDEX_MAP_WRAPPER* wrapper = FABGEN3_NEW(ASMDB_INDEX_MAP_WRAPPER, index_map);
    ASMDB_STL_MAPPED_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_STL_MAPPED_ENCODED_MUX, bits, wrapper);
    group->add_mux(mux, 0);
    group->add_aux_map(wrapper, 0);  // the group takes the wrapper and its map
    // Only the mux is deleted: the wrapper now belongs to the group, and deleting it here would
    // leave the group with a dangling pointer.
    FABGEN3_DELETE(mux);
    // A setting without a code gets no entry in the index map.
    for (const auto& entry : codes)
      if (entry.second != NO_CODE) group->set_aux_mux_bit_value(entry.second, entry.first, 0);
    return group;
  });
}

// Unlike the STL-mapped form, the codes go into a simple mux built for `settings` settings, which
// the encoded mux of `bits` bits refers to.
void FABGEN3_HSSI_PAIRS::build_typical_mapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned global_count,
                                              unsigned local_count, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                              unsigned settings, unsigned bits, const CODE_MAP& codes) const {
  build_pair(die, global_count, local_count, [&](unsigned count) -> ASMDB_ARCH_GROUP_BASE* {
    ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, count, 1, index, block_type);
    ASMDB_SIMPLE_MUX* simple = FABGEN3_NEW(ASMDB_SIMPLE_MUX, settings);
    ASMDB_MAPPED_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_MAPPED_ENCODED_MUX, bits, simple);
    group->add_mux(mux, 0);
    group->add_aux_mux(simple, 0);  // the group takes the simple mux
    FABGEN3_DELETE(mux);
    // Every entry is written, the -2 of a setting without a code included.
    for (const auto& entry : codes) group->set_aux_mux_bit_value(entry.second, entry.first, 0);
    return group;
  });
}

// Indexes just the groups added since the last call: with 100 indexed and 103 in the list,
// positions 100 to 102 are read. This relies on a die's list growing at its end; a different
// serial, a shorter list or another group at the last indexed position starts over. The size is
// compared before that position is read, which keeps the read in range.
void FABGEN3_HSSI_PAIRS::catch_up(const ASMDB_DIE* die, bool local) const {
  // This const method writes the index, so even lookups on one shared object must not run at the
  // same time in several threads.
  LIST_INDEX& list = m_lists[local ? 1 : 0];
  const unsigned size = local ? die->get_num_local_arch_groups() : die->get_num_arch_groups();
  auto group_at = [&](unsigned i) { return local ? die->get_local_arch_group(i) : die->get_arch_group(i); };
  // Another die (or one that is not the list indexed so far) starts the index afresh.
  if (list.serial != die->get_serial() || size < list.indexed ||
      (list.indexed != 0 && group_at(list.indexed - 1) != list.last)) {
    list.serial = die->get_serial();
    list.indexed = 0;
    list.last = nullptr;
    list.groups.clear();
  }
  for (; list.indexed < size; ++list.indexed) {
    ASMDB_ARCH_GROUP_BASE* group = group_at(list.indexed);
    if (group == nullptr) continue;
    // emplace replaces nothing, so when a later group has the same type, index and block type, the
    // earlier one stays in the index.
    list.groups.emplace(
        KEY{static_cast<int>(group->get_type()), group->get_index(), static_cast<int>(group->get_block_type())}, group);
    list.last = group;
  }
}

// Catching up first lets a group added just before the call be found. A null die ends like a
// missing group, with the message, the report and a null result that callers must test.
ASMDB_ARCH_GROUP_BASE* FABGEN3_HSSI_PAIRS::find(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool local) const {
  if (die != nullptr) {
    catch_up(die, local);
    const LIST_INDEX& list = m_lists[local ? 1 : 0];
    const auto it = list.groups.find(KEY{static_cast<int>(type), index, static_cast<int>(block_type)});
    if (it != list.groups.end()) return it->second;
  }
  std::cerr << "Missing Arch Group.  Arch Group Type : " << asmdb_get_user_string(type)
            << " Block Type : " << asmdb_get_user_string(block_type) << "\n";
  FABGEN3_REPORT_AT(m_path, "found");
  return nullptr;
}

// Looks in the global list alone. A missing group has been reported by find, and no default is
// added for it.
void FABGEN3_HSSI_PAIRS::set_default(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                     ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned value) const {
  ASMDB_ARCH_GROUP_BASE* group = find(die, type, index, block_type, false);
  if (group == nullptr) return;
  die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, static_cast<int>(value)));
}

// The two halves are independent: a missing global group does not stop the local default. A pair
// built with a local count of 0 has no twin, so calling this for it ends in a report; set_default
// serves such a group.
void FABGEN3_HSSI_PAIRS::set_default_for_pair(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned value) const {
  set_default(die, type, index, block_type, value);
  ASMDB_ARCH_GROUP_BASE* twin = find(die, type, index, block_type, true);
  if (twin == nullptr) return;
  die->add_local_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, twin, static_cast<int>(value)));
}
