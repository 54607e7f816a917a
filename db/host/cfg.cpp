// Configuration switches: a name -> on/off table filled from the device description's
// "config"; a switch never set answers the caller's default.
#include <string>
#include <unordered_map>

#include "cfg_export.h"

namespace {

std::unordered_map<std::string, bool>& switches() {
  static std::unordered_map<std::string, bool>* s = new std::unordered_map<std::string, bool>;
  return *s;
}

}  // namespace

bool cfg_is_on(const char* name, bool default_value) {
  if (name == nullptr) return default_value;
  auto it = switches().find(name);
  return it != switches().end() ? it->second : default_value;
}

void cfg_set(const char* name, bool value) {
  if (name == nullptr) return;
  switches()[name] = value;
}

void cfg_clear_all() { switches().clear(); }
