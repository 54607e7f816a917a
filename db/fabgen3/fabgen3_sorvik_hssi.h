// SORVIK transceiver (HSSI) builder. So far it holds what the shared interface records and
// the SORVIK family builder need of it: its family cast, the core-in clock lookup, the quad
// DPRIO translation map, the group builders and the "$CFF" and "$DPRIO" readers, which take
// the lines of their own kinds; its gid, hard-IP and clock maps, tables, groups and bit
// handlers come with the SORVIK transceiver issues.
#ifndef FABGEN3_SORVIK_HSSI_H
#define FABGEN3_SORVIK_HSSI_H

#include <cstdint>
#include <string>

#include "fabgen3_hssi.h"

class FABGEN3_SORVIK_HSSI_BUILDER : public FABGEN3_HSSI_BUILDER {
 public:
  FABGEN3_SORVIK_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt);
  ~FABGEN3_SORVIK_HSSI_BUILDER() override;

  FABGEN3_SORVIK_HSSI_BUILDER* cast_to_sorvik_hssi_builder() override { return this; }

  // The running index of the core-in clock an interface-bit name (such as
  // "HSSI_QUADL0_PCS0_RX_COREIN") designates: the name's gid, then that gid's index among
  // the core-in clocks. -1, reported, when either map lacks it.
  int get_sorvik_hssi_pclk_index(const std::string& name) const;

  // Build phase: the PMA, AUX, PCS and hard-IP groups.
  void build_hssi_pma_groups(ASMDB_DIE* die);
  void build_hssi_aux_groups(ASMDB_DIE* die);
  void build_hssi_pcs_groups(ASMDB_DIE* die);
  void build_hssi_hip_groups(ASMDB_DIE* die);
  // The interface groups of the IO rows' LAB lines (hides the base's).
  void build_hssi_interface_archgroups(ASMDB_DIE* die, unsigned lines, unsigned first_stage, unsigned second_stage);

  // One "HSSI_DPRIO_RBA_MAP" row of "$TABLES": `name` translates to `translated_name`; a
  // name given again is reported and the later translation kept. Always true.
  bool process_hssi_quad_dprio_translation_tables(std::string& name, std::string& translated_name);
  // "$CFF" reader (chain protocol): the 6G PCS, 6G PMA, AUX, hard-IP and hard-IP LC runs,
  // then the "C_CFF_IQ_CLKMUX" lines, which it drops.
  bool read_rba_cff_hssi(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$DPRIO" reader: the "QUAD" lines, from the current line on.
  bool read_rba_dprio_quad(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  MEM_UNORDERED_MAP<std::string, uint32_t> m_hssi_pclk_map;        // core-in signal name -> gid
  GID_MAP m_gid_to_pclk;                                           // gid map of the core-in clocks (block type 78)
  MEM_MAP<std::string, std::string> m_quad_dprio_translation_map;  // CSR name -> standard bit name
};

#endif  // FABGEN3_SORVIK_HSSI_H
