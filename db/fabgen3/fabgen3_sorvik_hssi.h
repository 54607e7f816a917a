// SORVIK transceiver (HSSI) builder: the gid maps of the transceiver block types (quads,
// their channels' PCS and PMA blocks, PLLs, clock dividers, the AUX block, the PCIe hard IPs
// and the core-in clock buffers), the hard-IP numbering, the index scheme from icd indices
// to arch-group instances and the core-in clock names; the transceiver group builders and
// the readers of the "$TABLES", "$CFF" and "$DPRIO" transceiver lines.
#ifndef FABGEN3_SORVIK_HSSI_H
#define FABGEN3_SORVIK_HSSI_H

#include <cstdint>
#include <map>
#include <string>

#include "fabgen3_hssi.h"
#include "fabgen3_hssi_pairs.h"

class FABGEN3_SORVIK_HSSI_BUILDER : public FABGEN3_HSSI_BUILDER {
 public:
  FABGEN3_SORVIK_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt);
  ~FABGEN3_SORVIK_HSSI_BUILDER() override;

  FABGEN3_SORVIK_HSSI_BUILDER* cast_to_sorvik_hssi_builder() override { return this; }

  // ---------------------------------------------------------------- gid maps

  // The fourteen gid maps of the transceiver block types, then the core-in clock map.
  void build_hssi_gid_maps();
  // Numbers the hard IPs by ascending y (equal y: ascending gid) into m_left_gid_to_pcie_hip.
  void build_hssi_hip_maps();
  // The core-in clock buffers (on the left edge, of that physical implementation): their
  // running index into gid_map, their gids under node 23, and their names, chosen from
  // their y by the base device's table, into m_hssi_pclk_map.
  void build_hssi_pclk_gid_map(GID_MAP& gid_map, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                               DEV_PHYS_IMPL_ENUM phys_impl_enum, DEV_ELEMENT_ENUM dev_element);

  // ---------------------------------------------------------------- index scheme

  // The instance index, in its block type's gid map, of the block of that type at the
  // quad (AUX block, hard IP) with this icd index and the channel. NO_INDEX (as int: -1),
  // reported, when the block cannot be placed or the channel is none of the block's.
  int get_hssi_index(uint32_t icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int channel) const override;
  // The instance index of the hard IP serving the quad with this icd index; NO_INDEX
  // (as int: -1), reported, when there is none.
  int convert_quad2hip_index(uint32_t quad_icd_index) const;
  // The LEIM line index of clock input "HCLKMXIN<n>"; -1, reported, for n above 10.
  int get_corresponding_leim_index(uint32_t hclkmxin_number) const;

  // The running index of the core-in clock an interface-bit name (such as
  // "HSSI_QUADL0_PCS0_RX_COREIN") designates: the name's gid, then that gid's index among
  // the core-in clocks. When either map lacks it, reported, kNoPclkIndex, which no core-in
  // group has: callers treat an index not below m_gid_to_pclk's size as none.
  int get_sorvik_hssi_pclk_index(const std::string& name) const;
  static constexpr int kNoPclkIndex = 666;

  // ---------------------------------------------------------------- arch pairs
  // A setting's global group on the die and, for a local count above 0, its twin with the
  // same identity in the die's list of local groups. Both get their own muxes and codes.

  using SETTING_CODES = FABGEN3_HSSI_PAIRS::CODE_MAP;  // setting -> code; -2: the setting has none

  void build_arch_pair_dumb(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned global_count, unsigned local_count,
                            bool flag, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // No global group at all when the global count is 0.
  void build_arch_pair_typical_encoded_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned global_count,
                                           unsigned local_count, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                           unsigned width);
  // Every code goes into the aux mux, -2 included.
  void build_arch_pair_typical_mapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned global_count,
                                      unsigned local_count, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                      unsigned settings, unsigned width, const SETTING_CODES& codes);
  // A setting coded -2 gets no entry in the index map.
  void build_arch_pair_typical_stlmapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned global_count,
                                         unsigned local_count, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                         unsigned width, const SETTING_CODES& codes);
  // The default setting of both members; a member not found gets none (reported).
  void set_default_for_pair(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned default_setting);
  // The first group with that identity in the die's global (local false) or local list;
  // null, written to the error stream and reported, when there is none.
  ASMDB_ARCH_GROUP_BASE* find_arch_group_base_hssi(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool local) const;
  ASMDB_ARCH_GROUP_STD* find_arch_group_std_hssi(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool local) const;
  ASMDB_ARCH_GROUP_DUMB* find_arch_group_dumb_hssi(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool local) const;
  ASMDB_ARCH_GROUP_STLMAP* find_arch_group_stlmap_hssi(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool local) const;

  // ---------------------------------------------------------------- build phase

  // The PMA, PCS and hard-IP groups.
  void build_hssi_pma_groups(ASMDB_DIE* die);
  void build_hssi_pcs_groups(ASMDB_DIE* die);
  void build_hssi_hip_groups(ASMDB_DIE* die);

  // ---------------------------------------------------------------- readers

  // One "HSSI_DPRIO_RBA_MAP" row of "$TABLES": `name` translates to `translated_name`; a
  // name given again is reported and the later translation kept. Always true.
  bool process_hssi_quad_dprio_translation_tables(std::string& name, std::string& translated_name);
  // "$CFF" reader (chain protocol): the 6G PCS, 6G PMA, AUX, hard-IP and hard-IP LC runs,
  // then the "C_CFF_IQ_CLKMUX" lines, which it drops.
  bool read_rba_cff_hssi(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$DPRIO" reader: the "QUAD" lines, from the current line on.
  bool read_rba_dprio_quad(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Interface bits passed over silently: "EXTRA" bits, names of no transceiver, and the
  // test-bus, memory-redundancy and direct-PMA bits.
  bool ignore_hssi_interface_bit(const std::string& name) const override;

  // ---------------------------------------------------------------- clock-mux select bits

  // One "CHn_CLKMUXSEL<k>" or "CMU_CLKMUXSEL<k>" bit of an "H_CFF_PMA_6G" line: by k, a
  // bit of a core-in clock mux, a PCS clock-buffer enable, an IQ clock select or an
  // inter-quad clock buffer of the quad the index text names.
  void handle_ch_or_cmu_clkmuxsel(ASMDB_DIE* die, const std::string& bit_name, int bit_address,
                                  std::string quad_index_text);

  // ---------------------------------------------------------------- AUX block

  // The nine AUX groups (block type 71), one instance per AUX block.
  void build_hssi_aux_groups(ASMDB_DIE* die);
  // Reads the run of "H_CFF_PMA_AUX" lines at hand; false when the section ended.
  bool read_rba_cff_aux(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  GID_MAP m_gid_to_quad_map;                                 // 65
  GID_MAP m_gid_to_cmu_pcs;                                  // 68
  GID_MAP m_gid_to_tx_pcs;                                   // 218
  GID_MAP m_gid_to_rx_pcs;                                   // 217
  GID_MAP m_gid_to_tx_pma;                                   // 220
  GID_MAP m_gid_to_rx_pma;                                   // 219
  GID_MAP m_gid_to_pcie_hip;                                 // 227
  GID_MAP m_left_gid_to_pcie_hip;                            // hard-IP number -> hard-IP gid
  GID_MAP m_gid_to_cdr_pll;                                  // 229
  GID_MAP m_gid_to_cmu_pll;                                  // 233
  GID_MAP m_gid_to_channel_clkdiv;                           // 238
  GID_MAP m_gid_to_cmu0_clkdiv;                              // 239
  GID_MAP m_gid_to_cmu1_clkdiv;                              // 240
  GID_MAP m_gid_to_refclk_divider;                           // 72
  GID_MAP m_gid_to_aux;                                      // 71
  GID_MAP m_gid_to_pclk;                                     // 78: gid map of the core-in clocks
  MEM_UNORDERED_MAP<std::string, uint32_t> m_hssi_pclk_map;  // core-in signal name -> gid
  // First name of a "HSSI_DPRIO_RBA_MAP" row -> its second name.
  MEM_MAP<std::string, std::string> m_quad_dprio_translation_map;

 private:
  FABGEN3_HSSI_PAIRS m_pairs;

  // The gid map of a block type of the index scheme; null for any other block type.
  const GID_MAP* gid_map_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
};

#endif  // FABGEN3_SORVIK_HSSI_H
