// The "$TABLES" rows the PELTRA transceiver builder files: quad DPRIO translations and RPI
// names.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_peltra_hssi"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include <string_view>

#include "fabgen3_peltra_hssi.h"

bool FABGEN3_PELTRA_HSSI_BUILDER::process_hssi_quad_dprio_translation_tables(const std::string& key,
                                                                             const std::string& value) {
  fabgen3_file_hssi_dprio_translation(m_quad_dprio_translation_map, key, value, FABGEN3_THIS_FILE);
  return true;
}

void FABGEN3_PELTRA_HSSI_BUILDER::insert_hssi_rpi_table(const std::string& name, const std::string& value) {
  // One leading part at most; a name shorter than either part is the key as it stands.
  std::string_view key = name;
  if (key.substr(0, 6) == "OCTAL_")
    key.remove_prefix(6);
  else if (key.substr(0, 5) == "QUAD_")
    key.remove_prefix(5);
  m_rpi_table[std::string(key)] = value;
}

void FABGEN3_PELTRA_HSSI_BUILDER::clear_rba_tables() {
  m_quad_dprio_translation_map.clear();
  clear_hssi_rpi_table();
}
