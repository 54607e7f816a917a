// Basic information of a device: numbered items, element and location descriptions.
#include "dev_export.h"

// Keeps a device's numbered integer and boolean items and owns its element and location
// descriptions, each in a map by enum. A missing item reads as 0 or false and a missing
// description as null; the is_valid methods tell a stored 0 or false from a missing item.
// Description pointers handed out end with this object.
DEV_BASIC_INFO::~DEV_BASIC_INFO() {
  for (auto& e : m_elements) delete e.second;
  for (auto& l : m_locations) delete l.second;
}

int DEV_BASIC_INFO::get_int_data(DEV_BASIC_INFO_INT_ENUM item) const {
  auto it = m_int.find(item);
  return it != m_int.end() ? it->second : 0;
}

bool DEV_BASIC_INFO::is_valid_int_enum(DEV_BASIC_INFO_INT_ENUM item) const { return m_int.count(item) != 0; }

bool DEV_BASIC_INFO::get_bool_data(DEV_BASIC_INFO_BOOL_ENUM item) const {
  auto it = m_bool.find(item);
  return it != m_bool.end() && it->second;
}

bool DEV_BASIC_INFO::is_valid_bool_enum(DEV_BASIC_INFO_BOOL_ENUM item) const { return m_bool.count(item) != 0; }

const DEV_ELEMENT_DESC* DEV_BASIC_INFO::get_element_by_enum(DEV_ELEMENT_ENUM e) const {
  auto it = m_elements.find(e);
  return it != m_elements.end() ? it->second : nullptr;
}

const DEV_LOCATION_DESC* DEV_BASIC_INFO::get_location_by_enum(DEV_LOCATION_ENUM e) const {
  auto it = m_locations.find(e);
  return it != m_locations.end() ? it->second : nullptr;
}

const DEV_ELEMENT_DESC* DEV_BASIC_INFO::add_element(DEV_ELEMENT_ENUM e) {
  auto it = m_elements.find(e);
  // An existing description is returned, not replaced, so pointers given out earlier stay good.
  if (it != m_elements.end()) return it->second;
  DEV_ELEMENT_DESC* desc = new DEV_ELEMENT_DESC(e);
  m_elements.emplace(e, desc);
  return desc;
}

void DEV_BASIC_INFO::set_element_bool_data(DEV_ELEMENT_ENUM e, DEV_ELEMENT_DESC_BOOL_ENUM item, bool value) {
  // Makes sure the entry exists; otherwise m_elements[e] below would insert a null pointer and
  // call through it.
  add_element(e);
  m_elements[e]->set_bool_data(item, value);
}

void DEV_BASIC_INFO::set_location_extent(DEV_LOCATION_ENUM e, int extent) {
  DEV_LOCATION_DESC* desc = new DEV_LOCATION_DESC(e, extent);
  auto it = m_locations.find(e);
  if (it != m_locations.end()) {
    // The old description goes away here, so a pointer from get_location_by_enum does not outlive
    // a new extent for the same location.
    delete it->second;
    it->second = desc;
  } else {
    m_locations.emplace(e, desc);
  }
}
