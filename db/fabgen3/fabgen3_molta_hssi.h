// MOLTA transceiver (HSSI) builder. So far it holds what the MOLTA family builder calls: its
// construction, the six group builders (which build no groups yet), the "$CFF" transceiver
// reader and the "$DPRIO" QUAD reader (which pass their lines), the quad DPRIO translation
// map filled from "$TABLES", and the family's answers to the base's questions (no interface
// records, no block instances yet). Its gid maps, groups and bit handlers come later.
#ifndef FABGEN3_MOLTA_HSSI_H
#define FABGEN3_MOLTA_HSSI_H

#include <string>

#include "fabgen3_hssi.h"

class FABGEN3_MOLTA_HSSI_BUILDER : public FABGEN3_HSSI_BUILDER {
 public:
  FABGEN3_MOLTA_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt);
  ~FABGEN3_MOLTA_HSSI_BUILDER() override;

  // ---------------------------------------------------------------- the base's questions
  void handle_hssi_interface_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                    const std::string& target_name, const std::string& source_name) override;
  FABGEN3_MOLTA_HSSI_BUILDER* cast_to_molta_hssi_builder() override { return this; }
  void populate_hssi_interface_leim_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  void populate_hssi_interface_invert_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  void populate_hssi_interface_clkmux_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  void populate_hssi_interface_wrpbck_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  void populate_hssi_interface_rpmadirect_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  // No block has an instance yet: -1, and nothing is written with it.
  int get_hssi_index(uint32_t icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int channel) const override;
  // Interface bits passed over silently: names with "EXTRA", and names without "HSSI".
  bool ignore_hssi_interface_bit(const std::string& name) const override;

  // ---------------------------------------------------------------- build phase
  void build_hssi_pcs_groups(ASMDB_DIE* die);
  void build_hssi_pma_groups(ASMDB_DIE* die);
  void build_hssi_hip_groups(ASMDB_DIE* die);
  void build_hssi_aux_groups(ASMDB_DIE* die);
  void build_hssi_lc_groups(ASMDB_DIE* die);
  void build_hssi_10g_corner_groups(ASMDB_DIE* die);

  // ---------------------------------------------------------------- reading phase
  // "$TABLES" "HSSI_DPRIO_RBA_MAP" row: files the CSR bit name's DPRIO bit name; a name filed
  // before is reported and takes the later one. Always true.
  bool process_hssi_quad_dprio_translation_tables(std::string& name, std::string& translated_name);
  // "$CFF" transceiver lines (chain protocol): the runs of "H_CFF_PCS_6G", "H_CFF_PMA_10G",
  // "H_CFF_PMA_6G", "H_CFF_PMA_AUX", "H_CFF_PMA_CLKMUX" and "H_CFF_HIP_LC" lines, in this
  // order, each line's bit name and index text read and passed.
  bool read_rba_cff_hssi(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$DPRIO" (chain protocol): the run of "QUAD" lines, each line's channel and bit name
  // read and passed.
  bool read_rba_dprio_quad(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // End of the "$CRAM" IO passes: completes the CMU test-in clock-mux groups (none yet).
  void fill_in_hssi_interface_cmutestin_clkmux_archgroups(ASMDB_DIE* die, FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map);

  // CSR bit name -> quad DPRIO bit name.
  MEM_MAP<std::string, std::string> m_quad_dprio_translation_map;
};

#endif  // FABGEN3_MOLTA_HSSI_H
