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
  for (unsigned i = 0; i < m_instances; ++i) {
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

// ---------------------------------------------------------------- DUMB

ASMDB_ARCH_GROUP_DUMB::ASMDB_ARCH_GROUP_DUMB(ASMDB_ARCH_GROUP_TYPE type, unsigned count, bool flag, int index,
                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
    : ASMDB_ARCH_GROUP_BASE(type, index, block_type), m_flag(flag) {
  if (count > ASMDB_MUX::MAX_ENTRIES) {
    asmdb_report_range(kPath, __LINE__, "ASMDB_ARCH_GROUP_DUMB", "count", count, "maximum", ASMDB_MUX::MAX_ENTRIES);
    count = 0;
  }
  m_bits.assign(count, -1);
}

void ASMDB_ARCH_GROUP_DUMB::set_bit_value(int value, unsigned instance) {
  if (instance >= m_bits.size()) {
    asmdb_report_range(kPath, __LINE__, "set_bit_value", "instance", instance, "instances", get_count());
    return;
  }
  m_bits[instance] = value;
}

int ASMDB_ARCH_GROUP_DUMB::get_bit_value(unsigned instance) const {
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
}
