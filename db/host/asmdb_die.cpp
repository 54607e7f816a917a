// The die: owner of block descriptions, arch groups, defaults and labelled muxes, with
// O(1) lookups of groups by (kind, type, index, block type) and of descriptions by type.
#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

#include "asmdb_export.h"
#include "asmdb_internal.h"

namespace {
// The finder's "any kind" entries share the index under this kind value.
constexpr int kAnyKind = -1;
std::atomic<unsigned long long> g_makeup_changes{0};
// The serial of the last die made.
std::atomic<unsigned long long> g_die_serials{0};
// Sorts the list and drops repeats and null.
template <class T>
void make_distinct(std::vector<T*>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  if (!v.empty() && v.front() == nullptr) v.erase(v.begin());
}
// Drops from v what the sorted list holds.
template <class T>
void drop_listed(std::vector<T*>& v, const std::vector<T*>& sorted) {
  v.erase(std::remove_if(v.begin(), v.end(),
                         [&sorted](T* x) { return std::binary_search(sorted.begin(), sorted.end(), x); }),
          v.end());
}
}  // namespace

void asmdb_note_makeup_change() { g_makeup_changes.fetch_add(1, std::memory_order_relaxed); }

unsigned long long asmdb_makeup_changes() { return g_makeup_changes.load(std::memory_order_relaxed); }

ASMDB_DIE::ASMDB_DIE(unsigned a, bool b, unsigned c, unsigned d, unsigned e)
    : m_a(a), m_c(c), m_d(d), m_e(e), m_b(b), m_serial(g_die_serials.fetch_add(1, std::memory_order_relaxed) + 1) {}

ASMDB_DIE::~ASMDB_DIE() {
  // Every object once, even if the plug-in handed it over twice; a group that a wrapper
  // on the die also holds is left to the wrapper. The die's own lists, sorted, rather than
  // hash sets: a large die has tens of thousands of objects, and a hash node for each cost
  // more than deleting them.
  make_distinct(m_groups);
  make_distinct(m_local_groups);
  drop_listed(m_local_groups, m_groups);
  std::vector<ASMDB_ARCH_GROUP_BASE*> wrapped;
  for (const auto* list : {&m_groups, &m_local_groups})
    for (ASMDB_ARCH_GROUP_BASE* g : *list) {
      ASMDB_ARCH_GROUP_CERBERUS* c = g->cast_to_cerberus();
      if (c != nullptr && c->get_arch_group() != nullptr) wrapped.push_back(c->get_arch_group());
    }
  make_distinct(wrapped);
  for (const auto* list : {&m_groups, &m_local_groups})
    for (ASMDB_ARCH_GROUP_BASE* g : *list) {
      if (std::binary_search(wrapped.begin(), wrapped.end(), g)) continue;
      asmdb_forget_dirt_of_group(g);
      mem_delete_object(g);
    }
  make_distinct(m_defaults);
  make_distinct(m_local_defaults);
  drop_listed(m_local_defaults, m_defaults);
  for (const auto* list : {&m_defaults, &m_local_defaults})
    for (ASMDB_DEFAULT_GROUP* d : *list) mem_delete_object(d);
  make_distinct(m_block_infos);
  for (ASMDB_BLOCK_INFO* b : m_block_infos) mem_delete_object(b);
  make_distinct(m_labeled);
  for (ASMDB_LABELED_SIMPLE_MUX* m : m_labeled) mem_delete_object(m);
}

void ASMDB_DIE::add_block_info(ASMDB_BLOCK_INFO* info) {
  if (info == nullptr) return;
  m_block_infos.push_back(info);
  asmdb_note_makeup_change();
  m_block_index.emplace(static_cast<int>(info->get_block_type()), info);  // the first one stays
}

ASMDB_BLOCK_INFO* ASMDB_DIE::get_block_info(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  auto it = m_block_index.find(static_cast<int>(block_type));
  return it == m_block_index.end() ? nullptr : it->second;
}

void ASMDB_DIE::add_arch_group(ASMDB_ARCH_GROUP_BASE* group) {
  if (group == nullptr) return;
  m_groups.push_back(group);
  asmdb_note_makeup_change();
  const int type = static_cast<int>(group->get_type());
  const int bt = static_cast<int>(group->get_block_type());
  // emplace keeps an existing entry: the first group added with a key wins.
  m_index.emplace(GROUP_KEY{static_cast<int>(group->get_kind()), type, group->get_index(), bt}, group);
  m_index.emplace(GROUP_KEY{kAnyKind, type, group->get_index(), bt}, group);
}

void ASMDB_DIE::add_local_arch_group(ASMDB_ARCH_GROUP_BASE* group) {
  if (group == nullptr) return;
  m_local_groups.push_back(group);
  asmdb_note_makeup_change();
}

void ASMDB_DIE::add_default_group(ASMDB_DEFAULT_GROUP* def) {
  if (def == nullptr) return;
  m_defaults.push_back(def);
}

void ASMDB_DIE::add_local_default_group(ASMDB_DEFAULT_GROUP* def) {
  if (def == nullptr) return;
  m_local_defaults.push_back(def);
}

void ASMDB_DIE::add_labeled_simple_mux(ASMDB_LABELED_SIMPLE_MUX* mux) {
  if (mux == nullptr) return;
  m_labeled.push_back(mux);
  asmdb_note_makeup_change();
}

void ASMDB_DIE::add_default_bit(int address) { m_default_bits.push_back(address); }

void ASMDB_DIE::add_forced_bit(int address) { m_forced_bits.push_back(address); }

void ASMDB_DIE::get_args(unsigned& a, bool& b, unsigned& c, unsigned& d, unsigned& e) const {
  a = m_a;
  b = m_b;
  c = m_c;
  d = m_d;
  e = m_e;
}

ASMDB_ARCH_GROUP_BASE* ASMDB_DIE::find_arch_group(ASMDB_ARCH_GROUP_KIND kind, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  return lookup(GROUP_KEY{static_cast<int>(kind), static_cast<int>(type), index, static_cast<int>(block_type)});
}

ASMDB_ARCH_GROUP_BASE* ASMDB_DIE::lookup(const GROUP_KEY& key) const {
  if (m_last_group != nullptr && key == m_last_key) return m_last_group;
  auto it = m_index.find(key);
  if (it == m_index.end()) return nullptr;
  m_last_key = key;
  m_last_group = it->second;
  return it->second;
}

ASMDB_ARCH_GROUP_BASE* ASMDB_DIE::find_any_arch_group(ASMDB_ARCH_GROUP_TYPE type, int index,
                                                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  return lookup(GROUP_KEY{kAnyKind, static_cast<int>(type), index, static_cast<int>(block_type)});
}
