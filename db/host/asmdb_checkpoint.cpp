// Putting a die back as it was built (asmdb_checkpoint.h). Reading writes values into
// objects the builder made and appends defaults and bits; it does not normally add groups
// or muxes. So the checkpoint copies every value once and, on restore, first checks that
// the die still consists of the same objects, then copies the values back in place: no
// object the builder or the die points at moves.
#include "asmdb_checkpoint.h"

#include <algorithm>
#include <cstring>

#include "asmdb_internal.h"

namespace {
// Whole lists compared element by element and copied as memory. This runs over every mux
// of the die for every file a fuzz target reads; memcmp would hand each comparison to the
// fuzzer's comparison hooks as noise (the fuzz build also leaves this file uninstrumented).
template <class A, class B>
bool same(const A& a, const B& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Each kept list begins the list as it is now: objects were only appended.
template <class S>
bool only_appended(const std::vector<S>& saved) {
  for (const S& s : saved) {
    if (s.place->size() < s.value.size()) return false;
    for (std::size_t i = 0; i < s.value.size(); ++i)
      if ((*s.place)[i] != s.value[i]) return false;
  }
  return true;
}

template <class S>
bool unchanged(const std::vector<S>& saved) {
  for (const S& s : saved)
    if (!same(*s.place, s.value)) return false;
  return true;
}

template <class A, class B>
void copy_back(A& place, const B& value) {
  if (place.size() == value.size()) {
    if (!value.empty()) std::memcpy(place.data(), value.data(), value.size() * sizeof(value[0]));
  } else {
    place.assign(value.begin(), value.end());
  }
}
}  // namespace

ASMDB_DIE_CHECKPOINT::ASMDB_DIE_CHECKPOINT(ASMDB_DIE& die, ASMDB_DIRT* dirt)
    : m_die(die),
      m_version(die.m_version),
      m_num_block_infos(die.m_block_infos.size()),
      m_num_groups(die.m_groups.size()),
      m_num_local_groups(die.m_local_groups.size()),
      m_num_labeled(die.m_labeled.size()),
      m_num_defaults(die.m_defaults.size()),
      m_num_local_defaults(die.m_local_defaults.size()),
      m_num_default_bits(die.m_default_bits.size()),
      m_num_forced_bits(die.m_forced_bits.size()) {
  m_kept_defaults = die.m_defaults;
  m_kept_defaults.insert(m_kept_defaults.end(), die.m_local_defaults.begin(), die.m_local_defaults.end());
  std::sort(m_kept_defaults.begin(), m_kept_defaults.end());
  for (ASMDB_BLOCK_INFO* info : die.m_block_infos) {
    m_block_data.push_back({&info->m_data, info->m_data});
    m_versions.push_back({&info->m_version, info->m_version});
  }
  for (ASMDB_ARCH_GROUP_BASE* group : die.m_groups) keep_group(group);
  for (ASMDB_ARCH_GROUP_BASE* group : die.m_local_groups) keep_group(group);
  for (ASMDB_LABELED_SIMPLE_MUX* mux : die.m_labeled) keep_mux(mux);
  if (dirt != nullptr) keep_dirt(dirt);
  m_kept_muxes.clear();
  m_makeup_changes = asmdb_makeup_changes();
}

void ASMDB_DIE_CHECKPOINT::keep_mux(ASMDB_MUX* mux) {
  if (mux == nullptr) return;
  // A mux held in several places (a labelled mux of the die and of a group) is kept once.
  if (!m_kept_muxes.insert(mux).second) return;
  m_shapes.push_back({mux, mux->get_kind(), mux->get_size()});
  m_values.push_back({&mux->m_values, std::vector<int>(mux->m_values.begin(), mux->m_values.end())});
  if (mux->get_kind() == ASMDB_MUX_KIND_HETEROGENEOUS_ENCODED)
    keep_mux(static_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(mux)->get_mapping_mux());
}

void ASMDB_DIE_CHECKPOINT::keep_group(ASMDB_ARCH_GROUP_BASE* group) {
  if (group == nullptr) return;
  if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
    m_values.push_back({&dumb->m_bits, std::vector<int>(dumb->m_bits.begin(), dumb->m_bits.end())});
    return;
  }
  if (ASMDB_ARCH_GROUP_CERBERUS* cerberus = group->cast_to_cerberus()) {
    keep_mux(cerberus->m_first);
    keep_mux(cerberus->m_second);
    m_wrapped.push_back({&cerberus->m_group, cerberus->m_group});
    m_group_lists.push_back({&cerberus->m_retired, cerberus->m_retired});
    if (cerberus->m_group != group) keep_group(cerberus->m_group);
    return;
  }
  ASMDB_ARCH_GROUP_MUXED* muxed = group->cast_to_std();
  if (muxed == nullptr) muxed = group->cast_to_calc();
  if (muxed == nullptr) muxed = group->cast_to_stlmap();
  if (muxed == nullptr) return;
  for (std::vector<ASMDB_MUX*>* list : {&muxed->m_muxes, &muxed->m_aux, &muxed->m_selection, &muxed->m_retired}) {
    m_mux_lists.push_back({list, *list});
    for (ASMDB_MUX* mux : *list) keep_mux(mux);
  }
  m_arch.push_back({&muxed->m_arch, muxed->m_arch});
  if (ASMDB_ARCH_GROUP_CALC* calc = group->cast_to_calc()) {
    keep_mux(calc->get_position_mux());
    keep_mux(calc->get_index_mux());
  }
  if (ASMDB_ARCH_GROUP_STLMAP* stlmap = group->cast_to_stlmap()) {
    for (std::vector<ASMDB_INDEX_MAP_WRAPPER*>* list : {&stlmap->m_aux_maps, &stlmap->m_retired_maps}) {
      m_map_lists.push_back({list, *list});
      for (ASMDB_INDEX_MAP_WRAPPER* map : *list)
        if (map != nullptr) m_maps.push_back({map->get_map(), *map->get_map()});
    }
  }
}

void ASMDB_DIE_CHECKPOINT::keep_dirt(ASMDB_DIRT* node) {
  if (ASMDB_DIRT_INNER* inner = node->get_inner()) {
    m_dirt_lists.push_back({&inner->m_children, inner->m_children});
    const ASMDB_GROUP_DIRT_NODES* nodes = asmdb_get_dirt_of_root(node);
    m_group_dirt.emplace_back(node, nodes != nullptr ? *nodes : ASMDB_GROUP_DIRT_NODES());
    for (ASMDB_DIRT* child : inner->m_children) keep_dirt(child);
  } else if (ASMDB_DIRT_INTEGER* integer = node->get_integer()) {
    m_dirt_values.push_back({&integer->get_values(), integer->get_values()});
  }
}

bool ASMDB_DIE_CHECKPOINT::same_makeup() {
  if (!(m_die.m_block_infos.size() == m_num_block_infos && m_die.m_groups.size() == m_num_groups &&
        m_die.m_local_groups.size() == m_num_local_groups && m_die.m_labeled.size() == m_num_labeled &&
        m_die.m_defaults.size() >= m_num_defaults && m_die.m_local_defaults.size() >= m_num_local_defaults &&
        m_die.m_default_bits.size() >= m_num_default_bits && m_die.m_forced_bits.size() >= m_num_forced_bits &&
        only_appended(m_dirt_lists)))
    return false;
  // Nothing added or replaced anywhere since the die was kept (or last found unchanged): the
  // lists below are as kept, without looking at them.
  const unsigned long long changes = asmdb_makeup_changes();
  if (changes == m_makeup_changes) return true;
  // The wrapped group of a CERBERUS is one pointer, not a list.
  for (const auto& s : m_wrapped)
    if (*s.place != s.value) return false;
  if (!(unchanged(m_mux_lists) && unchanged(m_map_lists) && unchanged(m_group_lists))) return false;
  // With the lists unchanged, every kept mux is still owned by the die: it may be looked at.
  for (const MUX_SHAPE& m : m_shapes)
    if (m.mux->get_kind() != m.kind || m.mux->get_size() != m.size) return false;
  m_makeup_changes = changes;
  return true;
}

bool ASMDB_DIE_CHECKPOINT::restore() {
  if (!same_makeup()) return false;
  for (auto& s : m_values) copy_back(*s.place, s.value);
  for (auto& s : m_arch) copy_back(*s.place, s.value);
  // Only a map that changed is copied back: copying a map allocates every node.
  for (auto& s : m_maps)
    if (*s.place != s.value) *s.place = s.value;
  for (auto& s : m_block_data) *s.place = s.value;
  for (auto& s : m_versions) *s.place = s.value;
  for (auto& s : m_dirt_values) copy_back(*s.place, s.value);
  // Tree nodes added since (records a reader wrote) go, with the groups' memory of them.
  for (auto& s : m_dirt_lists) {
    for (std::size_t i = s.value.size(); i < s.place->size(); ++i) mem_delete_object((*s.place)[i]);
    s.place->resize(s.value.size());
  }
  for (const auto& [root, nodes] : m_group_dirt) {
    const ASMDB_GROUP_DIRT_NODES* now = asmdb_get_dirt_of_root(root);
    if (now == nullptr ? !nodes.empty() : *now != nodes) asmdb_set_dirt_of_root(root, nodes);
  }
  m_die.m_version = m_version;

  // Defaults added since are the die's: delete each once, and none that it held before.
  std::vector<ASMDB_DEFAULT_GROUP*> added(m_die.m_defaults.begin() + static_cast<std::ptrdiff_t>(m_num_defaults),
                                          m_die.m_defaults.end());
  added.insert(added.end(), m_die.m_local_defaults.begin() + static_cast<std::ptrdiff_t>(m_num_local_defaults),
               m_die.m_local_defaults.end());
  std::sort(added.begin(), added.end());
  added.erase(std::unique(added.begin(), added.end()), added.end());
  for (ASMDB_DEFAULT_GROUP* d : added)
    if (d != nullptr && !std::binary_search(m_kept_defaults.begin(), m_kept_defaults.end(), d)) mem_delete_object(d);
  m_die.m_defaults.resize(m_num_defaults);
  m_die.m_local_defaults.resize(m_num_local_defaults);
  m_die.m_default_bits.resize(m_num_default_bits);
  m_die.m_forced_bits.resize(m_num_forced_bits);
  return true;
}
