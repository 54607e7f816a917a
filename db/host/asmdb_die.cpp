// The die: owner of block descriptions, arch groups, defaults and labelled muxes, with
// O(1) lookups of groups by (kind, type, index, block type) and of descriptions by type.
#include <atomic>
#include <functional>
#include <unordered_set>

#include "asmdb_export.h"
#include "asmdb_internal.h"

namespace {
// The finder's "any kind" entries share the index under this kind value.
constexpr int kAnyKind = -1;
std::atomic<unsigned long long> g_makeup_changes{0};
}  // namespace

void asmdb_note_makeup_change() { g_makeup_changes.fetch_add(1, std::memory_order_relaxed); }

unsigned long long asmdb_makeup_changes() { return g_makeup_changes.load(std::memory_order_relaxed); }

ASMDB_DIE::ASMDB_DIE(unsigned a, bool b, unsigned c, unsigned d, unsigned e) : m_a(a), m_c(c), m_d(d), m_e(e), m_b(b) {}

ASMDB_DIE::~ASMDB_DIE() {
  // Every object once, even if the plug-in handed it over twice; a group that a wrapper
  // on the die also holds is left to the wrapper.
  std::unordered_set<ASMDB_ARCH_GROUP_BASE*> groups(m_groups.begin(), m_groups.end());
  groups.insert(m_local_groups.begin(), m_local_groups.end());
  groups.erase(nullptr);
  std::vector<ASMDB_ARCH_GROUP_BASE*> wrapped;
  for (ASMDB_ARCH_GROUP_BASE* g : groups) {
    ASMDB_ARCH_GROUP_CERBERUS* c = g->cast_to_cerberus();
    if (c != nullptr && c->get_arch_group() != nullptr) wrapped.push_back(c->get_arch_group());
  }
  for (ASMDB_ARCH_GROUP_BASE* w : wrapped) groups.erase(w);
  for (ASMDB_ARCH_GROUP_BASE* g : groups) {
    asmdb_forget_dirt_of_group(g);
    mem_delete_object(g);
  }
  std::unordered_set<ASMDB_DEFAULT_GROUP*> defaults(m_defaults.begin(), m_defaults.end());
  defaults.insert(m_local_defaults.begin(), m_local_defaults.end());
  for (ASMDB_DEFAULT_GROUP* d : defaults) mem_delete_object(d);
  std::unordered_set<ASMDB_BLOCK_INFO*> infos(m_block_infos.begin(), m_block_infos.end());
  for (ASMDB_BLOCK_INFO* b : infos) mem_delete_object(b);
  std::unordered_set<ASMDB_LABELED_SIMPLE_MUX*> labeled(m_labeled.begin(), m_labeled.end());
  for (ASMDB_LABELED_SIMPLE_MUX* m : labeled) mem_delete_object(m);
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
