// PELTRA transceiver (HSSI) builder, one per PELTRA family builder. For now it builds no
// transceiver groups and its "$CRAM" reader takes the transceiver lines without setting bits;
// it files the two "$TABLES" row kinds (quad DPRIO translations and RPI names).
#ifndef FABGEN3_PELTRA_HSSI_H
#define FABGEN3_PELTRA_HSSI_H

#include <string>

#include "fabgen3_hssi.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_PELTRA_HSSI_BUILDER : private FABGEN3_HSSI_BUILDER {
 public:
  FABGEN3_PELTRA_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt);
  ~FABGEN3_PELTRA_HSSI_BUILDER() override;

  // Build phase, after the six transceiver block descriptions are in the die.
  void build_hssi_groups(ASMDB_DIE* die);
  // The RPI interface groups: the first pass in the build phase, the second (`second_pass`)
  // once the "$TABLES" rows are filed.
  void build_hssi_interface_rpi_groups(ASMDB_DIE* die, bool second_pass);
  // The transceiver part of the "$CRAM" chain: the runs of "DURNE_HSSI_PMA", "DURNE_HSSI_LC",
  // "DURNE_HSSI_AUX", "DURNE_HSSI_CMU", "DURNE_HSSI_CENTER_IQ" and "DURNE_HSSI_CORNER_IQ" lines
  // in that order, from the line whose prefix has been read. True while a line of the section
  // that none took is waiting.
  bool read_rba_cram_hssi(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // One "HSSI_DPRIO_RBA_MAP" row: `key` translates to `value`; a key filed already is reported
  // and the later value wins. Always true.
  bool process_hssi_quad_dprio_translation_tables(const std::string& key, const std::string& value);
  // One "WDL_HSSI_RPI" row: `value` filed under `name` less a leading "OCTAL_" or, failing
  // that, a leading "QUAD_"; a later row of the same key replaces the earlier.
  void insert_hssi_rpi_table(const std::string& name, const std::string& value) override;
  // Forgets the "$TABLES" rows of the last file read: a file reads with its own.
  void clear_rba_tables();

  using FABGEN3_HSSI_BUILDER::m_basic_info;
  using FABGEN3_HSSI_BUILDER::m_die_info;
  using FABGEN3_HSSI_BUILDER::m_dirt;
  using FABGEN3_HSSI_BUILDER::m_rpi_table;
  FABGEN3_HSSI_DPRIO_TRANSLATION_MAP m_quad_dprio_translation_map;  // CSR bit name -> its translation
};

#endif  // FABGEN3_PELTRA_HSSI_H
