// The device information tree: inner nodes own their children; leaves hold integers or a string.
#include "asmdb_export.h"
#include "asmdb_internal.h"

namespace {
const std::string& empty_string() {
  static const std::string empty;
  return empty;
}
}  // namespace

const std::string& ASMDB_DIRT::get_string_data(unsigned position) const {
  (void)position;
  return empty_string();
}

ASMDB_DIRT_INNER::~ASMDB_DIRT_INNER() {
  asmdb_forget_dirt_of_root(this);
  for (ASMDB_DIRT*& child : m_children) {
    mem_delete_object(child);
    child = nullptr;
  }
}

ASMDB_DIRT* ASMDB_DIRT_INNER::get_child(ASMDB_DIRT_TYPE type) const {
  for (ASMDB_DIRT* child : m_children)
    if (child->get_type() == type) return child;
  return nullptr;
}

void ASMDB_DIRT_INNER::get_children(std::vector<const ASMDB_DIRT*>& out) const {
  out.insert(out.end(), m_children.begin(), m_children.end());
}

void ASMDB_DIRT_INNER::add_child(ASMDB_DIRT* child) {
  if (child == nullptr || child == this) return;
  m_children.push_back(child);
}

const std::string& ASMDB_DIRT_STRING::get_string_data(unsigned position) const {
  return position == 0 ? m_value : empty_string();
}

ASMDB_DIRT_INTEGER::~ASMDB_DIRT_INTEGER() {}
