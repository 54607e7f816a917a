// The stand-in host's die information: element instances with their places and items,
// found by gid and by place through hash tables.
#include "dev_export.h"

DEV_STANDIN_DIE_INFO::~DEV_STANDIN_DIE_INFO() {}

// Sixteen bits of each part: exact for every real die; two places that still share a key
// are told apart by the check in get_gid_at_location.
unsigned long long DEV_STANDIN_DIE_INFO::location_key(int element, int x, int y, int z) {
  auto part = [](int v) { return static_cast<unsigned long long>(static_cast<unsigned>(v) & 0xFFFFu); };
  return (part(element) << 48) | (part(x) << 32) | (part(y) << 16) | part(z);
}

bool DEV_STANDIN_DIE_INFO::load_data(DEV_DIE_INFO_TYPE kind) {
  if ((m_fails & static_cast<unsigned>(kind)) != 0) return false;
  m_loaded |= static_cast<unsigned>(kind);
  return true;
}

void DEV_STANDIN_DIE_INFO::release_data(DEV_DIE_INFO_TYPE kind) { m_loaded &= ~static_cast<unsigned>(kind); }

void DEV_STANDIN_DIE_INFO::set_load_fails(DEV_DIE_INFO_TYPE kind, bool fails) {
  if (fails)
    m_fails |= static_cast<unsigned>(kind);
  else
    m_fails &= ~static_cast<unsigned>(kind);
}

bool DEV_STANDIN_DIE_INFO::is_loaded(DEV_DIE_INFO_TYPE kind) const {
  return (m_loaded & static_cast<unsigned>(kind)) == static_cast<unsigned>(kind);
}

bool DEV_STANDIN_DIE_INFO::get_location_of_gid(unsigned gid, DEV_LOCATION& loc) const {
  auto it = m_gids.find(gid);
  if (it == m_gids.end()) return false;
  const INSTANCE& inst = m_elements.at(it->second.element)[it->second.index];
  loc[DEV_LOCATION_X] = inst.x;
  loc[DEV_LOCATION_Y] = inst.y;
  loc[DEV_LOCATION_Z] = inst.z;
  for (const auto& c : inst.coords) loc[static_cast<DEV_LOCATION_ENUM>(c.first)] = c.second;
  return true;
}

unsigned DEV_STANDIN_DIE_INFO::get_gid_at_location(const DEV_LOCATION& loc, const DEV_ELEMENT_DESC* elem) const {
  if (elem == nullptr) return DEV_ILLEGAL_GLOBAL_ID;
  const int element = elem->get_enum();
  const int x = loc[DEV_LOCATION_X], y = loc[DEV_LOCATION_Y], z = loc[DEV_LOCATION_Z];
  auto hit = m_by_location.find(location_key(element, x, y, z));
  if (hit == m_by_location.end()) return DEV_ILLEGAL_GLOBAL_ID;
  auto elements = m_elements.find(element);
  if (elements == m_elements.end()) return DEV_ILLEGAL_GLOBAL_ID;
  const std::vector<INSTANCE>& instances = elements->second;
  const GID_REF& ref = m_gids.at(hit->second);
  if (ref.element == element) {
    const INSTANCE& first = instances[ref.index];
    if (first.x == x && first.y == y && first.z == z) return hit->second;
  }
  // The key is shared with another place (coordinates beyond sixteen bits): look it up the
  // long way.
  for (const INSTANCE& inst : instances)
    if (inst.x == x && inst.y == y && inst.z == z) return inst.gid;
  return DEV_ILLEGAL_GLOBAL_ID;
}

unsigned DEV_STANDIN_DIE_INFO::get_num_instances(const DEV_ELEMENT_DESC* elem) const {
  if (elem == nullptr) return 0;
  auto it = m_elements.find(elem->get_enum());
  return it != m_elements.end() ? static_cast<unsigned>(it->second.size()) : 0;
}

unsigned DEV_STANDIN_DIE_INFO::get_gid_of_instance(const DEV_ELEMENT_DESC* elem, unsigned i) const {
  if (elem == nullptr) return DEV_ILLEGAL_GLOBAL_ID;
  auto it = m_elements.find(elem->get_enum());
  if (it == m_elements.end() || i >= it->second.size()) return DEV_ILLEGAL_GLOBAL_ID;
  return it->second[i].gid;
}

int DEV_STANDIN_DIE_INFO::get_instance_index_of_gid(unsigned gid) const {
  auto it = m_gids.find(gid);
  return it != m_gids.end() ? static_cast<int>(it->second.index) : -1;
}

int DEV_STANDIN_DIE_INFO::get_kind_of_gid(unsigned gid, int item) const {
  auto it = m_gids.find(gid);
  if (it == m_gids.end()) return -1;
  const INSTANCE& inst = m_elements.at(it->second.element)[it->second.index];
  auto v = inst.ints.find(item);
  return v != inst.ints.end() ? v->second : -1;
}

bool DEV_STANDIN_DIE_INFO::get_bool_data(unsigned gid, DEV_DIE_INFO_BOOL_ENUM item, bool* value) const {
  auto it = m_gids.find(gid);
  if (it == m_gids.end()) return false;
  const INSTANCE& inst = m_elements.at(it->second.element)[it->second.index];
  auto v = inst.bools.find(item);
  if (v == inst.bools.end()) return false;
  if (value != nullptr) *value = v->second;
  return true;
}

bool DEV_STANDIN_DIE_INFO::get_int_data(unsigned gid, DEV_DIE_INFO_INT_ENUM item, int* value) const {
  auto it = m_gids.find(gid);
  if (it == m_gids.end()) return false;
  const INSTANCE& inst = m_elements.at(it->second.element)[it->second.index];
  auto v = inst.ints.find(item);
  if (v == inst.ints.end()) return false;
  if (value != nullptr) *value = v->second;
  return true;
}

bool DEV_STANDIN_DIE_INFO::add_instance(DEV_ELEMENT_ENUM elem, const INSTANCE& inst) {
  if (inst.gid == DEV_ILLEGAL_GLOBAL_ID || m_gids.count(inst.gid) != 0) return false;
  return add_instance(elem, INSTANCE(inst));
}

bool DEV_STANDIN_DIE_INFO::add_instance(DEV_ELEMENT_ENUM elem, INSTANCE&& inst) {
  if (inst.gid == DEV_ILLEGAL_GLOBAL_ID || m_gids.count(inst.gid) != 0) return false;
  std::vector<INSTANCE>& instances = m_elements[elem];
  const unsigned index = static_cast<unsigned>(instances.size());
  const unsigned gid = inst.gid;
  const unsigned long long place = location_key(elem, inst.x, inst.y, inst.z);
  instances.push_back(std::move(inst));
  m_gids.emplace(gid, GID_REF{elem, index});
  m_by_location.emplace(place, gid);  // first at a place
  return true;
}

void DEV_STANDIN_DIE_INFO::add_instances(DEV_ELEMENT_ENUM elem, std::vector<INSTANCE>&& list) {
  if (list.empty()) return;  // an element without instances keeps no list
  std::vector<INSTANCE>& instances = m_elements[elem];
  m_gids.reserve(m_gids.size() + list.size());
  m_by_location.reserve(m_by_location.size() + list.size());
  if (!instances.empty()) {
    instances.reserve(instances.size() + list.size());
    for (INSTANCE& inst : list) add_instance(elem, std::move(inst));
    return;
  }
  instances = std::move(list);
  // What add_instance refuses (a gid taken or illegal) is dropped, the rest close up.
  unsigned kept = 0;
  for (std::size_t i = 0; i < instances.size(); ++i) {
    INSTANCE& inst = instances[i];
    if (inst.gid == DEV_ILLEGAL_GLOBAL_ID || !m_gids.emplace(inst.gid, GID_REF{elem, kept}).second) continue;
    m_by_location.emplace(location_key(elem, inst.x, inst.y, inst.z), inst.gid);  // first at a place
    if (kept != i) instances[kept] = std::move(inst);
    ++kept;
  }
  instances.erase(instances.begin() + kept, instances.end());
  if (instances.empty()) m_elements.erase(elem);
}

void DEV_STANDIN_DIE_INFO::reserve_instances(DEV_ELEMENT_ENUM elem, std::size_t count) {
  if (count == 0) return;  // an element without instances keeps no list
  std::vector<INSTANCE>& instances = m_elements[elem];
  instances.reserve(instances.size() + count);
  m_gids.reserve(m_gids.size() + count);
  m_by_location.reserve(m_by_location.size() + count);
}

const std::vector<DEV_STANDIN_DIE_INFO::INSTANCE>* DEV_STANDIN_DIE_INFO::get_instances(DEV_ELEMENT_ENUM elem) const {
  auto it = m_elements.find(elem);
  return it != m_elements.end() ? &it->second : nullptr;
}
