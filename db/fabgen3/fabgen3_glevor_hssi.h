// GLEVOR transceiver (HSSI) builder. So far it holds its family cast, by which the shared
// transceiver code chooses the family's rules, the DPRIO translation rows of "$TABLES", and
// the operations the family builder drives: its group builds build nothing yet and its
// readers take the lines of their prefixes without setting bits.
#ifndef FABGEN3_GLEVOR_HSSI_H
#define FABGEN3_GLEVOR_HSSI_H

#include <string>

#include "fabgen3_hssi.h"

class FABGEN3_GLEVOR_HSSI_BUILDER : public FABGEN3_HSSI_BUILDER {
 public:
  FABGEN3_GLEVOR_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt);
  ~FABGEN3_GLEVOR_HSSI_BUILDER() override;

  FABGEN3_GLEVOR_HSSI_BUILDER* cast_to_glevor_hssi_builder() override { return this; }
  // The interface tables are empty so far: the IO builder's interface build makes no group.
  void populate_hssi_interface_leim_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override { (void)table; }
  void populate_hssi_interface_invert_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override { (void)table; }
  void populate_hssi_interface_clkmux_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override { (void)table; }
  void populate_hssi_interface_wrpbck_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override { (void)table; }
  void populate_hssi_interface_rpmadirect_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override { (void)table; }

  // Build phase: PMA, AUX (block type 71), PCS and hard-IP (block type 227) groups.
  void build_hssi_pma_groups(ASMDB_DIE* die);
  void build_hssi_aux_groups(ASMDB_DIE* die);
  void build_hssi_pcs_groups(ASMDB_DIE* die);
  void build_hssi_hip_groups(ASMDB_DIE* die);
  // "$CFF" reader (chain protocol, starting as if a line were present): "H_CFF_HIP";
  // "H_CFF_PCS"; "H_CFF_PMA"; "H_CFF_PMA_AUX", "H_CFF_IFRESERVED", "H_CFF_IFCLK".
  bool read_rba_cff_hssi(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$DPRIO" reader (chain protocol, starting as if a line were present): "QUAD".
  bool read_rba_dprio_quad(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // One "HSSI_DPRIO_RBA_MAP" row: `name` translates to `translated_name` (a name filed again
  // is reported and takes the new translation), and back. Always true: reading goes on.
  bool process_hssi_quad_dprio_translation_tables(std::string& name, std::string& translated_name);
  // Forgets what the last file gave: its "$TABLES" rows (translations and RPI rows). A file
  // reads with its own.
  void clear_rba_tables() {
    m_quad_dprio_translation_map.clear();
    m_quad_dprio_reverse_translation_map.clear();
    clear_hssi_rpi_table();
  }

  FABGEN3_HSSI_DPRIO_TRANSLATION_MAP m_quad_dprio_translation_map;          // name -> translated name
  FABGEN3_HSSI_DPRIO_TRANSLATION_MAP m_quad_dprio_reverse_translation_map;  // translated name -> name
};

#endif  // FABGEN3_GLEVOR_HSSI_H
