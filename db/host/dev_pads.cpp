// Pads of a device, and the base devices of device numbers.
#include <unordered_map>

#include "dev_export.h"

// Answers questions about pads by item number and finds a device's pads by global id, with 0,
// false or an empty value for what is missing. DEV_PAD_INFO owns its pads in a vector, and a map
// leads from global id to position there. The base devices are a separate table shared by every
// DEV_PART_MANAGER in the process.
bool DEV_PAD::get_bool_data(DEV_PAD_BOOL_DATA_ENUM item) const {
  auto it = m_bool.find(item);
  return it != m_bool.end() && it->second;
}

int DEV_PAD::get_int_data(DEV_PAD_INT_DATA_ENUM item) const {
  auto it = m_int.find(item);
  return it != m_int.end() ? it->second : 0;
}

std::string DEV_PAD::get_string_data(DEV_PAD_STRING_DATA_ENUM item) const {
  auto it = m_string.find(item);
  return it != m_string.end() ? it->second : std::string();
}

DEV_PAD_INFO::~DEV_PAD_INFO() {
  for (DEV_PAD* pad : m_pads) delete pad;
}

DEV_PAD* DEV_PAD_INFO::get_pad_by_global_id(unsigned gid) const {
  auto it = m_by_gid.find(gid);
  return it != m_by_gid.end() ? m_pads[it->second] : nullptr;
}

// The pad id is the pad's position in order of adding, from 0.
unsigned DEV_PAD_INFO::get_pad_id_by_global_id(unsigned gid) const {
  auto it = m_by_gid.find(gid);
  return it != m_by_gid.end() ? it->second : DEV_ILLEGAL_GLOBAL_ID;
}

std::vector<std::string> DEV_PAD_INFO::get_vec_string_data(DEV_PAD_INFO_VEC_STRING_ENUM item) const {
  auto it = m_vec_string.find(item);
  return it != m_vec_string.end() ? it->second : std::vector<std::string>();
}

bool DEV_PAD_INFO::add_pad(DEV_PAD* pad) {
  if (pad == nullptr) return false;
  const unsigned gid = pad->get_global_id();
  if (m_by_gid.count(gid) != 0) {
    // Ownership passes to add_pad even when it refuses: the duplicate is deleted, so the caller
    // must not use the pad after false.
    delete pad;
    return false;
  }
  // The size before the push is the new pad's position.
  m_by_gid.emplace(gid, static_cast<unsigned>(m_pads.size()));
  m_pads.push_back(pad);
  return true;
}

namespace {

std::unordered_map<int, int>& base_devices() {
  // Allocated and never destroyed, so it can still be used while the program exits.
  static std::unordered_map<int, int>* table = new std::unordered_map<int, int>;
  return *table;
}

}  // namespace

DEV_DEVICE_ENUM DEV_PART_MANAGER::get_base_device_of(DEV_DEVICE_ENUM device) const {
  auto it = base_devices().find(device);
  return it != base_devices().end() ? static_cast<DEV_DEVICE_ENUM>(it->second) : DEV_DEVICE_NONE;
}

void DEV_PART_MANAGER::set_base_device(DEV_DEVICE_ENUM device, DEV_DEVICE_ENUM base) { base_devices()[device] = base; }

void DEV_PART_MANAGER::clear_base_devices() { base_devices().clear(); }
