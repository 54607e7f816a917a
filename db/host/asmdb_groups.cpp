// Arch groups: muxed groups (STD, CALC, STLMAP), DUMB groups and CERBERUS wrappers.
// Every access checks slot, instance and position; out of range is a report and no write.
#include <algorithm>
#include <cstdint>
#include <functional>

#include "asmdb_export.h"
#include "asmdb_internal.h"

namespace {
const char* const kPath = "db/host/asmdb_groups";

// Deletes the objects of a list, each once (the same object may sit in several places).
template <class T>
void delete_all(std::vector<T*>& objects) {
  std::sort(objects.begin(), objects.end(), std::less<T*>());
  objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
  for (T* p : objects) mem_delete_object(p);
  objects.clear();
}
}  // namespace

// ---------------------------------------------------------------- muxed groups

ASMDB_ARCH_GROUP_MUXED::ASMDB_ARCH_GROUP_MUXED(ASMDB_ARCH_GROUP_TYPE type, unsigned instances, unsigned slots,
                                               int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
    : ASMDB_ARCH_GROUP_BASE(type, index, block_type), m_instances(instances), m_slots(slots) {
  const std::uint64_t cells = static_cast<std::uint64_t>(instances) * slots;
  if (cells > ASMDB_MUX::MAX_ENTRIES || slots > ASMDB_MUX::MAX_ENTRIES) {
    // A wrapped count upstream: the group is made empty rather than gigabytes large.
    MSG_INTERNAL_ERROR::report(
        "arch group of " + std::to_string(instances) + " instances x " + std::to_string(slots) + " slots is too large",
        ASMDB_MODULE, kPath, __LINE__);
    m_instances = 0;
    m_slots = 0;
  }
  m_stored = m_instances;
  m_muxes.assign(static_cast<std::size_t>(m_instances) * m_slots, nullptr);
  m_aux.assign(m_slots, nullptr);
  m_selection.assign(m_slots, nullptr);
  m_arch.assign(m_slots, -1);
}

ASMDB_ARCH_GROUP_MUXED::~ASMDB_ARCH_GROUP_MUXED() {
  for (ASMDB_MUX*& mux : m_muxes) {
    mem_delete_object(mux);
    mux = nullptr;
  }
  std::vector<ASMDB_MUX*> owned;
  owned.reserve(m_aux.size() + m_selection.size() + m_retired.size());
  owned.insert(owned.end(), m_aux.begin(), m_aux.end());
  owned.insert(owned.end(), m_selection.begin(), m_selection.end());
  owned.insert(owned.end(), m_retired.begin(), m_retired.end());
  delete_all(owned);
}

bool ASMDB_ARCH_GROUP_MUXED::check_slot(unsigned slot, const char* what) const {
  if (slot < m_slots) return true;
  asmdb_report_range(kPath, __LINE__, what, "slot", slot, "slots", m_slots);
  return false;
}

void ASMDB_ARCH_GROUP_MUXED::add_mux(const ASMDB_MUX* mux, unsigned slot) {
  if (mux == nullptr) {
    MSG_INTERNAL_ERROR::report("add_mux: mux != NULL", ASMDB_MODULE, kPath, __LINE__);
    return;
  }
  if (!check_slot(slot, "add_mux")) return;
  asmdb_note_makeup_change();
  for (unsigned i = 0; i < m_stored; ++i) {
    ASMDB_MUX*& cell = m_muxes[static_cast<std::size_t>(i) * m_slots + slot];
    mem_delete_object(cell);
    cell = mux->clone();
  }
}

namespace {
// Takes `mux` into `place`; a mux it replaces stays alive in `retired` (copies or the
// caller may still point at it). Out of range, the handed-over mux is released.
void take_slot_mux(std::vector<ASMDB_MUX*>& place, std::vector<ASMDB_MUX*>& retired, ASMDB_MUX* mux, unsigned slot) {
  if (slot >= place.size()) {
    mem_delete_object(mux);
    return;
  }
  if (place[slot] == mux) return;
  asmdb_note_makeup_change();
  if (place[slot] != nullptr) retired.push_back(place[slot]);
  place[slot] = mux;
}
}  // namespace

void ASMDB_ARCH_GROUP_MUXED::add_aux_mux(ASMDB_MUX* mux, unsigned slot) {
  if (mux == nullptr) return;
  check_slot(slot, "add_aux_mux");
  take_slot_mux(m_aux, m_retired, mux, slot);
}

void ASMDB_ARCH_GROUP_MUXED::add_selection_mux(ASMDB_MUX* mux, unsigned slot) {
  if (mux == nullptr) return;
  check_slot(slot, "add_selection_mux");
  take_slot_mux(m_selection, m_retired, mux, slot);
}

void ASMDB_ARCH_GROUP_MUXED::set_aux_mux_bit_value_checked(int value, unsigned position, unsigned slot) {
  if (!check_slot(slot, "set_aux_mux_bit_value")) return;
  ASMDB_MUX* mux = m_aux[slot];
  if (mux == nullptr) {
    MSG_INTERNAL_ERROR::report("set_aux_mux_bit_value: slot " + std::to_string(slot) + " has no aux mux", ASMDB_MODULE,
                               kPath, __LINE__);
    return;
  }
  if (position >= mux->get_size()) {
    asmdb_report_mux_range("set_aux_mux_bit_value", position, mux->get_size());
    return;
  }
  mux->set_bit_value(position, value);
}

void ASMDB_ARCH_GROUP_MUXED::set_selection_mux_bit_value_checked(int value, unsigned position, unsigned slot) {
  if (!check_slot(slot, "set_selection_mux_bit_value")) return;
  ASMDB_MUX* mux = m_selection[slot];
  if (mux == nullptr) {
    MSG_INTERNAL_ERROR::report("set_selection_mux_bit_value: slot " + std::to_string(slot) + " has no selection mux",
                               ASMDB_MODULE, kPath, __LINE__);
    return;
  }
  if (position >= mux->get_size()) {
    asmdb_report_mux_range("set_selection_mux_bit_value", position, mux->get_size());
    return;
  }
  mux->set_bit_value(position, value);
}

void ASMDB_ARCH_GROUP_MUXED::set_mux_arch_value(bool value, unsigned slot) {
  if (!check_slot(slot, "set_mux_arch_value")) return;
  m_arch[slot] = value ? 1 : 0;
}

ASMDB_MUX* ASMDB_ARCH_GROUP_MUXED::get_mux(unsigned instance, unsigned slot) const {
  if (!check_slot(slot, "get_mux")) return nullptr;
  if (m_view != nullptr) {
    const long long stored = m_view->stored_instance(instance, "get_mux");
    return stored < 0 ? nullptr : m_muxes[static_cast<std::size_t>(stored) * m_slots + slot];
  }
  if (instance >= m_instances) {
    asmdb_report_range(kPath, __LINE__, "get_mux", "instance", instance, "instances", m_instances);
    return nullptr;
  }
  return m_muxes[static_cast<std::size_t>(instance) * m_slots + slot];
}

ASMDB_MUX* ASMDB_ARCH_GROUP_MUXED::get_aux_mux(unsigned slot) const {
  return check_slot(slot, "get_aux_mux") ? m_aux[slot] : nullptr;
}

ASMDB_MUX* ASMDB_ARCH_GROUP_MUXED::get_selection_mux(unsigned slot) const {
  return check_slot(slot, "get_selection_mux") ? m_selection[slot] : nullptr;
}

bool ASMDB_ARCH_GROUP_MUXED::get_mux_arch_value(unsigned slot) const {
  return check_slot(slot, "get_mux_arch_value") && m_arch[slot] == 1;
}

bool ASMDB_ARCH_GROUP_MUXED::has_mux_arch_value(unsigned slot) const {
  return check_slot(slot, "has_mux_arch_value") && m_arch[slot] >= 0;
}

void ASMDB_ARCH_GROUP_MUXED::set_mux_value_checked(int value, unsigned position, unsigned instance, unsigned slot) {
  if (!check_slot(slot, "set_mux_bit_value")) return;
  if (instance >= m_instances) {
    asmdb_report_range(kPath, __LINE__, "set_mux_bit_value", "instance", instance, "instances", m_instances);
    return;
  }
  ASMDB_MUX* mux = m_muxes[static_cast<std::size_t>(instance) * m_slots + slot];
  if (mux == nullptr) {
    MSG_INTERNAL_ERROR::report("set_mux_bit_value: slot " + std::to_string(slot) + " has no mux", ASMDB_MODULE, kPath,
                               __LINE__);
    return;
  }
  if (position >= mux->get_size()) {
    asmdb_report_mux_range("set_mux_bit_value", position, mux->get_size());
    return;
  }
  mux->set_bit_value(position, value);
}

void ASMDB_ARCH_GROUP_MUXED::set_wrapped_mux_value(int value, unsigned position, unsigned block, unsigned slot) {
  if (!check_slot(slot, "set_mux_bit_value")) return;
  const long long stored = m_view->stored_instance(block, "set_mux_bit_value");
  if (stored < 0) return;
  ASMDB_MUX* mux = m_muxes[static_cast<std::size_t>(stored) * m_slots + slot];
  if (mux == nullptr) {
    MSG_INTERNAL_ERROR::report("set_mux_bit_value: slot " + std::to_string(slot) + " has no mux", ASMDB_MODULE, kPath,
                               __LINE__);
    return;
  }
  if (position >= mux->get_size()) {
    asmdb_report_mux_range("set_mux_bit_value", position, mux->get_size());
    return;
  }
  mux->set_bit_value(position, value);
}

void ASMDB_ARCH_GROUP_MUXED::store_per_container(unsigned stored) {
  if (static_cast<std::uint64_t>(stored) * m_slots > ASMDB_MUX::MAX_ENTRIES) {
    asmdb_report_range(kPath, __LINE__, "store_per_container", "instances", stored, "maximum", ASMDB_MUX::MAX_ENTRIES);
    stored = 0;
  }
  // Stored instance k starts as the group's instance k % count was made.
  std::vector<ASMDB_MUX*> muxes(static_cast<std::size_t>(stored) * m_slots, nullptr);
  for (unsigned k = 0; k < stored && m_instances > 0; ++k) {
    for (unsigned s = 0; s < m_slots; ++s) {
      const ASMDB_MUX* made = m_muxes[static_cast<std::size_t>(k % m_instances) * m_slots + s];
      muxes[static_cast<std::size_t>(k) * m_slots + s] = made != nullptr ? made->clone() : nullptr;
    }
  }
  for (ASMDB_MUX* mux : m_muxes) mem_delete_object(mux);
  m_muxes.swap(muxes);
  m_stored = stored;
  asmdb_note_makeup_change();
}

// ---------------------------------------------------------------- DUMB

ASMDB_ARCH_GROUP_DUMB::ASMDB_ARCH_GROUP_DUMB(ASMDB_ARCH_GROUP_TYPE type, unsigned count, bool flag, int index,
                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
    : ASMDB_ARCH_GROUP_BASE(type, index, block_type), m_flag(flag) {
  if (count > ASMDB_MUX::MAX_ENTRIES) {
    asmdb_report_range(kPath, __LINE__, "ASMDB_ARCH_GROUP_DUMB", "count", count, "maximum", ASMDB_MUX::MAX_ENTRIES);
    count = 0;
  }
  m_count = count;
  m_bits.assign(count, -1);
}

void ASMDB_ARCH_GROUP_DUMB::store_per_container(unsigned stored) {
  if (stored > ASMDB_MUX::MAX_ENTRIES) {
    asmdb_report_range(kPath, __LINE__, "store_per_container", "instances", stored, "maximum", ASMDB_MUX::MAX_ENTRIES);
    stored = 0;
  }
  m_bits.assign(stored, -1);
  asmdb_note_makeup_change();
}

void ASMDB_ARCH_GROUP_DUMB::set_bit_value(int value, unsigned instance) {
  if (m_view != nullptr) {
    const long long stored = m_view->stored_instance(instance, "set_bit_value");
    if (stored >= 0) m_bits[static_cast<std::size_t>(stored)] = value;
    return;
  }
  if (instance >= m_bits.size()) {
    asmdb_report_range(kPath, __LINE__, "set_bit_value", "instance", instance, "instances", get_count());
    return;
  }
  m_bits[instance] = value;
}

int ASMDB_ARCH_GROUP_DUMB::get_bit_value(unsigned instance) const {
  if (m_view != nullptr) {
    const long long stored = m_view->stored_instance(instance, "get_bit_value");
    return stored < 0 ? -1 : m_bits[static_cast<std::size_t>(stored)];
  }
  if (instance >= m_bits.size()) {
    asmdb_report_range(kPath, __LINE__, "get_bit_value", "instance", instance, "instances", get_count());
    return -1;
  }
  return m_bits[instance];
}

// ---------------------------------------------------------------- STLMAP

ASMDB_ARCH_GROUP_STLMAP_BASE::ASMDB_ARCH_GROUP_STLMAP_BASE(ASMDB_ARCH_GROUP_TYPE type, unsigned count, unsigned slots,
                                                           int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
    : ASMDB_ARCH_GROUP_MUXED(type, count, slots, index, block_type) {
  m_aux_maps.assign(m_slots, nullptr);
}

ASMDB_ARCH_GROUP_STLMAP_BASE::~ASMDB_ARCH_GROUP_STLMAP_BASE() {
  std::vector<ASMDB_INDEX_MAP_WRAPPER*> owned = m_aux_maps;
  owned.insert(owned.end(), m_retired_maps.begin(), m_retired_maps.end());
  delete_all(owned);
  m_aux_maps.clear();
  m_retired_maps.clear();
}

void ASMDB_ARCH_GROUP_STLMAP_BASE::add_aux_map(ASMDB_INDEX_MAP_WRAPPER* map, unsigned slot) {
  if (map == nullptr) return;
  if (!check_slot(slot, "add_aux_map")) {
    mem_delete_object(map);  // handed over: ours to release
    return;
  }
  if (m_aux_maps[slot] == map) return;
  asmdb_note_makeup_change();
  if (m_aux_maps[slot] != nullptr) m_retired_maps.push_back(m_aux_maps[slot]);
  m_aux_maps[slot] = map;
}

ASMDB_INDEX_MAP_WRAPPER* ASMDB_ARCH_GROUP_STLMAP_BASE::get_aux_map(unsigned slot) const {
  return check_slot(slot, "get_aux_map") ? m_aux_maps[slot] : nullptr;
}

void ASMDB_ARCH_GROUP_STLMAP_BASE::set_aux_mux_bit_value(int code, unsigned setting, unsigned slot) {
  if (!check_slot(slot, "set_aux_mux_bit_value")) return;
  ASMDB_INDEX_MAP_WRAPPER*& map = m_aux_maps[slot];
  if (map == nullptr) {
    asmdb_note_makeup_change();
    map = MEM_NEW(ASMDB_MODULE, kPath, ASMDB_INDEX_MAP_WRAPPER, nullptr);
  }
  (*map->get_map())[setting] = static_cast<unsigned>(code);
}

// ---------------------------------------------------------------- CERBERUS

ASMDB_ARCH_GROUP_CERBERUS::~ASMDB_ARCH_GROUP_CERBERUS() {
  std::vector<ASMDB_ARCH_GROUP_BASE*> owned = m_retired;
  owned.push_back(m_group);
  m_group = nullptr;
  m_retired.clear();
  for (ASMDB_ARCH_GROUP_BASE* g : owned)
    if (g != nullptr && g != this) asmdb_forget_dirt_of_group(g);
  for (ASMDB_ARCH_GROUP_BASE*& g : owned)
    if (g == this) g = nullptr;
  delete_all(owned);
}

void ASMDB_ARCH_GROUP_CERBERUS::set_arch_group(ASMDB_ARCH_GROUP_BASE* group) {
  if (group == m_group || group == this) return;
  asmdb_note_makeup_change();
  // A replaced group stays owned: defaults or the caller may still point at it.
  if (m_group != nullptr) m_retired.push_back(m_group);
  m_group = group;
  if (group == nullptr) return;
  // The group is now addressed by block index, through the heads (a wrapper in a wrapper
  // has no storage of its own).
  unsigned count;
  if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb())
    count = dumb->get_count();
  else if (ASMDB_ARCH_GROUP_MUXED* muxed = dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(group))
    count = muxed->get_num_instances();
  else
    return;
  group->set_container_view(new ASMDB_CONTAINER_VIEW(m_first, m_second, count));
}

// ---------------------------------------------------------------- container view

void ASMDB_ARCH_GROUP_BASE::set_container_view(ASMDB_CONTAINER_VIEW* view) {
  if (view == nullptr) return;
  if (m_view != nullptr) {
    MSG_INTERNAL_ERROR::report("set_container_view: the group is wrapped already", ASMDB_MODULE, kPath, __LINE__);
    delete view;
    return;
  }
  m_view = view;
  if (view->has_head()) store_per_container(view->get_num_stored());
}

namespace {

using LAYOUT = ASMDB_CONTAINER_VIEW::LAYOUT;

std::shared_ptr<const LAYOUT> make_layout(const MEM_VECTOR<int>& heads) {
  auto layout = std::make_shared<LAYOUT>();
  layout->heads.assign(heads.begin(), heads.end());
  std::vector<int>& containers = layout->containers;
  for (const int head : heads)
    if (head >= 0) containers.push_back(head);
  std::sort(containers.begin(), containers.end());
  containers.erase(std::unique(containers.begin(), containers.end()), containers.end());
  // Without a group-index head a container's blocks are numbered in running-index order.
  std::vector<int> taken(containers.size(), 0);
  layout->rank.assign(heads.size(), -1);
  for (std::size_t b = 0; b < heads.size(); ++b) {
    if (heads[b] < 0) continue;
    const auto slot = std::lower_bound(containers.begin(), containers.end(), heads[b]) - containers.begin();
    layout->rank[b] = taken[static_cast<std::size_t>(slot)]++;
  }
  return layout;
}

// The last layout made, per thread: a builder wraps its groups head by head, so the next view
// almost always has the heads of the one before.
std::shared_ptr<const LAYOUT> layout_of(const MEM_VECTOR<int>& heads) {
  thread_local std::shared_ptr<const LAYOUT> last;
  if (last == nullptr || last->heads.size() != heads.size() ||
      !std::equal(heads.begin(), heads.end(), last->heads.begin()))
    last = make_layout(heads);
  return last;
}

}  // namespace

ASMDB_CONTAINER_VIEW::ASMDB_CONTAINER_VIEW(const ASMDB_LABELED_SIMPLE_MUX* first,
                                           const ASMDB_LABELED_SIMPLE_MUX* second, unsigned count)
    : m_first(first), m_second(second), m_count(count) {
  static const std::shared_ptr<const LAYOUT> kNone = std::make_shared<LAYOUT>();
  m_layout = m_first != nullptr ? layout_of(m_first->get_values()) : kNone;
}

unsigned ASMDB_CONTAINER_VIEW::get_num_stored() const {
  if (m_first == nullptr) return m_count;
  const std::uint64_t stored = static_cast<std::uint64_t>(m_layout->containers.size()) * m_count;
  return stored > ASMDB_MUX::MAX_ENTRIES ? ASMDB_MUX::MAX_ENTRIES + 1 : static_cast<unsigned>(stored);
}

long long ASMDB_CONTAINER_VIEW::stored_instance(unsigned block, const char* what) const {
  const auto no_container = [&](const std::string& head) {
    MSG_INTERNAL_ERROR::report(
        std::string(what) + ": block " + std::to_string(block) + " has no container (" + head + ")", ASMDB_MODULE,
        kPath, __LINE__);
    return -1LL;
  };
  if (m_first == nullptr) return no_container("no head");
  if (block >= m_first->get_size() || (m_second != nullptr && block >= m_second->get_size()))
    return no_container(m_first->get_label());
  const int container = m_first->get_values()[block];
  const std::vector<int>& containers = m_layout->containers;
  const auto slot = std::lower_bound(containers.begin(), containers.end(), container);
  if (container < 0 || slot == containers.end() || *slot != container) return no_container(m_first->get_label());
  const long long position = m_second != nullptr ? m_second->get_values()[block] : m_layout->rank[block];
  if (position < 0 || position >= static_cast<long long>(m_count)) {
    MSG_INTERNAL_ERROR::report(std::string(what) + ": block " + std::to_string(block) + " position " +
                                   std::to_string(position) + " out of range (instances " + std::to_string(m_count) +
                                   ")",
                               ASMDB_MODULE, kPath, __LINE__);
    return -1;
  }
  return static_cast<long long>(slot - containers.begin()) * m_count + position;
}
