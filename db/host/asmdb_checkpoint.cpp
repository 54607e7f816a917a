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
// Whole lists compared element by element. This runs over every mux list of the die for
// every file a fuzz target reads; memcmp would hand each comparison to the fuzzer's
// comparison hooks as noise (the fuzz build also leaves this file uninstrumented).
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

// A plain loop: a call to memcpy for a mux of a few entries costs more than its copy, the
// more so under AddressSanitizer, whose memcpy checks both ranges in calls of its own (the
// loop's loads and stores are checked inline). Hence no turning the loop into memcpy, and a
// loop copying several values at a time even where the build does not do that by itself (the
// sanitizer build's -O1). UndefinedBehaviorSanitizer would check every element's pointer
// and keep the loop to one value at a time; both ranges lie within vectors whose sizes were
// just compared, so there is nothing for it to find.
#if defined(__clang__)
#define ASMDB_PLAIN_COPY __attribute__((no_builtin("memcpy"), no_sanitize("address", "undefined")))
#define ASMDB_PLAIN_COPY_LOOP _Pragma("clang loop vectorize(enable)")
#else
#define ASMDB_PLAIN_COPY
#define ASMDB_PLAIN_COPY_LOOP
#endif
template <class T>
ASMDB_PLAIN_COPY void copy_values(T* to, const T* from, std::size_t n) {
  ASMDB_PLAIN_COPY_LOOP
  for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
}

// How many runs ahead a vector is fetched: each lies in an object of its own, and waiting
// for each in turn took most of a pass's time.
constexpr std::size_t kFetchAhead = 8;
}  // namespace

template <class V>
void ASMDB_DIE_CHECKPOINT::KEPT_RUNS<V>::keep(V* place) {
  m_runs.push_back({place, m_kept.size(), place->size()});
  m_kept.insert(m_kept.end(), place->begin(), place->end());
}

// In the order of the vectors' addresses: the pass then goes through memory one way, which
// the memory system follows better than the order of the groups.
template <class V>
void ASMDB_DIE_CHECKPOINT::KEPT_RUNS<V>::order_by_place() {
  std::vector<RUN> runs = m_runs;
  std::sort(runs.begin(), runs.end(), [](const RUN& a, const RUN& b) { return a.place < b.place; });
  std::vector<T> kept;
  kept.reserve(m_kept.size());
  for (RUN& run : runs) {
    const std::size_t offset = kept.size();
    kept.insert(kept.end(), m_kept.begin() + run.offset, m_kept.begin() + run.offset + run.size);
    run.offset = offset;
  }
  m_runs.swap(runs);
  m_kept.swap(kept);
}

template <class V>
void ASMDB_DIE_CHECKPOINT::KEPT_RUNS<V>::put_back() {
  // From this length on one call of memcpy (and of its range checks) is the cheaper copy.
  constexpr std::size_t kLongRun = 256 / sizeof(T);
  const T* const kept = m_kept.data();
  const RUN* const runs = m_runs.data();
  const std::size_t n = m_runs.size();
  for (std::size_t r = 0; r < n; ++r) {
    if (r + kFetchAhead < n) __builtin_prefetch(runs[r + kFetchAhead].place);
    V& place = *runs[r].place;
    const T* const from = kept + runs[r].offset;
    const std::size_t size = runs[r].size;
    // A vector that grew or shrank since (a tree integer a reader appended to) gets its
    // kept values anew.
    if (place.size() != size)
      place.assign(from, from + size);
    else if (size >= kLongRun)
      std::memcpy(place.data(), from, size * sizeof(T));
    else
      copy_values(place.data(), from, size);
  }
}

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
      m_num_forced_bits(die.m_forced_bits.size()),
      m_num_base_nodes(die.base_nodes.size()),
      m_num_fringe_nodes(die.fringe_nodes.size()),
      m_num_wires(die.wires.size()) {
  m_kept_defaults = die.m_defaults;
  m_kept_defaults.insert(m_kept_defaults.end(), die.m_local_defaults.begin(), die.m_local_defaults.end());
  std::sort(m_kept_defaults.begin(), m_kept_defaults.end());
  for (ASMDB_BLOCK_INFO* info : die.m_block_infos) {
    m_block_data.push_back({&info->m_data, info->m_data});
    m_versions.push_back({&info->m_version, info->m_version});
  }
  m_kept_global = die.m_groups;
  for (ASMDB_ARCH_GROUP_BASE* group : die.m_groups) keep_group(group);
  for (ASMDB_ARCH_GROUP_BASE* group : die.m_local_groups) keep_group(group);
  std::sort(m_kept_groups.begin(), m_kept_groups.end());
  for (ASMDB_LABELED_SIMPLE_MUX* mux : die.m_labeled) keep_mux(mux);
  if (dirt != nullptr) keep_dirt(dirt);
  m_values.order_by_place();
  m_arch.order_by_place();
  m_dirt_values.order_by_place();
  m_kept_muxes.clear();
  m_makeup_changes = asmdb_makeup_changes();
}

void ASMDB_DIE_CHECKPOINT::keep_mux(ASMDB_MUX* mux) {
  if (mux == nullptr) return;
  // A mux held in several places (a labelled mux of the die and of a group) is kept once.
  if (!m_kept_muxes.insert(mux).second) return;
  m_shapes.push_back({mux, mux->get_kind(), mux->get_size()});
  m_values.keep(&mux->m_values);
  if (mux->get_kind() == ASMDB_MUX_KIND_HETEROGENEOUS_ENCODED)
    keep_mux(static_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(mux)->get_mapping_mux());
}

void ASMDB_DIE_CHECKPOINT::keep_group(ASMDB_ARCH_GROUP_BASE* group) {
  if (group == nullptr) return;
  m_kept_groups.push_back(group);
  if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
    m_values.keep(&dumb->m_bits);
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
  m_arch.keep(&muxed->m_arch);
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
    m_dirt_values.keep(&integer->get_values());
  }
}

bool ASMDB_DIE_CHECKPOINT::same_makeup() {
  if (!(m_die.m_block_infos.size() == m_num_block_infos && m_die.m_groups.size() >= m_num_groups &&
        m_die.m_local_groups.size() == m_num_local_groups && m_die.m_labeled.size() == m_num_labeled &&
        m_die.m_defaults.size() >= m_num_defaults && m_die.m_local_defaults.size() >= m_num_local_defaults &&
        m_die.m_default_bits.size() >= m_num_default_bits && m_die.m_forced_bits.size() >= m_num_forced_bits &&
        m_die.base_nodes.size() >= m_num_base_nodes && m_die.fringe_nodes.size() >= m_num_fringe_nodes &&
        m_die.wires.size() >= m_num_wires && only_appended(m_dirt_lists)))
    return false;
  // Nothing added or replaced anywhere since the die was kept (or last found unchanged): the
  // lists below are as kept, without looking at them.
  const unsigned long long changes = asmdb_makeup_changes();
  if (changes == m_makeup_changes) return true;
  for (std::size_t i = 0; i < m_num_groups; ++i)
    if (m_die.m_groups[i] != m_kept_global[i]) return false;
  if (!added_groups_removable()) return false;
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

bool ASMDB_DIE_CHECKPOINT::added_groups_removable() const {
  auto kept = [this](const ASMDB_ARCH_GROUP_BASE* g) {
    return std::binary_search(m_kept_groups.begin(), m_kept_groups.end(), g);
  };
  for (std::size_t i = m_num_groups; i < m_die.m_groups.size(); ++i) {
    const ASMDB_ARCH_GROUP_BASE* g = m_die.m_groups[i];
    if (g == nullptr) continue;
    if (kept(g)) return false;
    // A new wrapper owns what it wraps and what it replaced: none of it may be kept.
    if (ASMDB_ARCH_GROUP_CERBERUS* c = const_cast<ASMDB_ARCH_GROUP_BASE*>(g)->cast_to_cerberus()) {
      if (kept(c->m_group)) return false;
      for (const ASMDB_ARCH_GROUP_BASE* r : c->m_retired)
        if (kept(r)) return false;
    }
  }
  return true;
}

// Takes the groups added since off the die's list and finder and deletes them, as the die's
// destructor would (each once; a group wrapped by another added one goes with its wrapper).
void ASMDB_DIE_CHECKPOINT::remove_added_groups() {
  std::vector<ASMDB_ARCH_GROUP_BASE*> added(m_die.m_groups.begin() + static_cast<std::ptrdiff_t>(m_num_groups),
                                            m_die.m_groups.end());
  m_die.m_groups.resize(m_num_groups);
  std::sort(added.begin(), added.end());
  added.erase(std::unique(added.begin(), added.end()), added.end());
  added.erase(std::remove(added.begin(), added.end(), nullptr), added.end());
  // The finder keeps the first group of a key: only the entries that name an added group go.
  for (ASMDB_ARCH_GROUP_BASE* g : added) {
    const int type = static_cast<int>(g->get_type());
    const int bt = static_cast<int>(g->get_block_type());
    for (const int kind : {static_cast<int>(g->get_kind()), -1}) {
      auto it = m_die.m_index.find(ASMDB_DIE::GROUP_KEY{kind, type, g->get_index(), bt});
      if (it != m_die.m_index.end() && it->second == g) m_die.m_index.erase(it);
    }
  }
  m_die.m_last_group = nullptr;
  std::vector<ASMDB_ARCH_GROUP_BASE*> wrapped;
  for (ASMDB_ARCH_GROUP_BASE* g : added)
    if (ASMDB_ARCH_GROUP_CERBERUS* c = g->cast_to_cerberus())
      if (c->get_arch_group() != nullptr) wrapped.push_back(c->get_arch_group());
  std::sort(wrapped.begin(), wrapped.end());
  for (ASMDB_ARCH_GROUP_BASE* g : added) {
    if (std::binary_search(wrapped.begin(), wrapped.end(), g)) continue;
    asmdb_forget_dirt_of_group(g);
    mem_delete_object(g);
  }
}

bool ASMDB_DIE_CHECKPOINT::restore() {
  if (!same_makeup()) return false;
  if (m_die.m_groups.size() > m_num_groups) remove_added_groups();
  m_values.put_back();
  m_arch.put_back();
  // Only a map that changed is copied back: copying a map allocates every node.
  for (auto& s : m_maps)
    if (*s.place != s.value) *s.place = s.value;
  for (auto& s : m_block_data) *s.place = s.value;
  for (auto& s : m_versions) *s.place = s.value;
  m_dirt_values.put_back();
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
  // BVP records read since go (the lists are only appended to).
  auto cut = [](auto& list, std::size_t n) { list.erase(list.begin() + static_cast<std::ptrdiff_t>(n), list.end()); };
  cut(m_die.base_nodes, m_num_base_nodes);
  cut(m_die.fringe_nodes, m_num_fringe_nodes);
  cut(m_die.wires, m_num_wires);
  return true;
}
