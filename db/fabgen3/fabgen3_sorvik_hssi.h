// SORVIK transceiver (HSSI) builder: the gid maps of the transceiver block types (quads,
// their channels' PCS and PMA blocks, PLLs, clock dividers, the AUX block, the PCIe hard IPs
// and the core-in clock buffers), the hard-IP numbering, the index scheme from icd indices
// to arch-group instances and the core-in clock names; the transceiver group builders and
// the readers of the "$TABLES", "$CFF" and "$DPRIO" transceiver lines.
#ifndef FABGEN3_SORVIK_HSSI_H
#define FABGEN3_SORVIK_HSSI_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "fabgen3_hssi.h"
#include "fabgen3_hssi_interface_rows.h"
#include "fabgen3_hssi_pairs.h"

struct FABGEN3_HSSI_QUAD_BIT;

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

  // The PMA and PCS groups.
  void build_hssi_pma_groups(ASMDB_DIE* die);
  void build_hssi_pcs_groups(ASMDB_DIE* die);

  // ---------------------------------------------------------------- readers
  // Each reader takes the run of lines of its own kind at the current line and answers
  // whether lines of the section remain (true, without reading, when the line is not its).

  // One "HSSI_DPRIO_RBA_MAP" row of "$TABLES": `name` translates to `translated_name`; a
  // name given again is reported and the later translation kept. Always true.
  bool process_hssi_quad_dprio_translation_tables(std::string& name, std::string& translated_name);
  // Forgets what the last file gave: its "$TABLES" rows (translations and RPI rows) and
  // the fast-mux inputs its clock-mux lines recorded. A file reads with its own.
  void clear_rba_tables() {
    m_quad_dprio_translation_map.clear();
    clear_hssi_rpi_table();
    m_primary_arch_info_map.clear();
  }
  // The transceiver stretch of "$CFF": the 6G PCS, 6G PMA, AUX, hard-IP and hard-IP LC runs,
  // in this order while lines remain, then the "C_CFF_IQ_CLKMUX" lines, which it drops.
  bool read_rba_cff_hssi(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "H_CFF_PCS_6G": CSR names, translated, go to the handler chain (global groups); the
  // other names place their bits themselves.
  bool read_rba_cff_6g_pcs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "H_CFF_PMA_6G": the quad clock-buffer enables, the clock-mux selects, the PMA-PCS
  // interface and PMA-direct bits.
  bool read_rba_cff_6g_pma(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "H_CFF_HIP_LC": the LC clock-mux bits of each quad.
  bool read_rba_cff_hip_lc(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$DPRIO" "QUAD" lines: bit names and channels of one quad, for the handler chain in
  // local mode (the quad-local twins, at the line's channel).
  bool read_rba_dprio_quad(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // Standard bit names no handler takes that stay unplaced without a report.
  bool ignore_rba_cff_6g_pcs_bit(const std::string& name) const;
  // A programmable-invert bit of the hard IP serving the quad: the RPI table's RBA name for
  // the bit name and the hard IP, handed to the interface invert groups. Always true.
  bool handle_hip_rpi_bit(ASMDB_DIE* die, const std::string& name, uint32_t quad_icd_index, uint32_t index,
                          int bit_address);
  // One "H_CFF_HIP_LC" clock-mux bit of the quad, into the LC clock-mux groups of the PMA. A
  // line whose quad is not known (`quad_known` false) adds its default bit and writes no group.
  void handle_lc_clkmux_bit(ASMDB_DIE* die, uint32_t quad_icd_index, const std::string& name, int bit_address,
                            bool quad_known = true);

  // ---------------------------------------------------------------- quad standard-bit handlers
  // Each answers whether the standard bit name is one of its own, and then names the groups
  // (global ones, local: the quad-local twins) and the bit. The PMA-side handlers route a
  // bit that feeds two groups by the take count and the repeat flag.

  bool handle_quad_tx_pcs_standard_bit(bool local, ASMDB_DIE* die, uint32_t a, uint32_t b, uint32_t quad_icd_index,
                                       int channel, const std::string& name, int bit_address,
                                       ASMDB_ARCH_GROUP_STLMAP*& stlmap, ASMDB_ARCH_GROUP_STD*& std_group,
                                       ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting);
  bool handle_quad_rx_pcs_standard_bit(bool local, ASMDB_DIE* die, uint32_t a, uint32_t b, uint32_t quad_icd_index,
                                       int channel, const std::string& name, int bit_address,
                                       ASMDB_ARCH_GROUP_STLMAP*& stlmap, ASMDB_ARCH_GROUP_STD*& std_group,
                                       ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting);
  bool handle_quad_cmu_pcs_standard_bit(bool local, ASMDB_DIE* die, uint32_t a, uint32_t b, uint32_t quad_icd_index,
                                        int channel, const std::string& name, int bit_address,
                                        ASMDB_ARCH_GROUP_STLMAP*& stlmap, ASMDB_ARCH_GROUP_STD*& std_group,
                                        ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting);
  bool handle_quad_tx_pma_standard_bit(bool local, ASMDB_DIE* die, uint32_t a, uint32_t b, uint32_t quad_icd_index,
                                       int channel, const std::string& name, int bit_address,
                                       ASMDB_ARCH_GROUP_STLMAP*& stlmap, ASMDB_ARCH_GROUP_STD*& std_group,
                                       ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting, bool& repeat,
                                       uint32_t take_count);
  bool handle_quad_rx_pma_standard_bit(bool local, ASMDB_DIE* die, uint32_t a, uint32_t b, uint32_t quad_icd_index,
                                       int channel, const std::string& name, int bit_address,
                                       ASMDB_ARCH_GROUP_STLMAP*& stlmap, ASMDB_ARCH_GROUP_STD*& std_group,
                                       ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting, bool& repeat,
                                       uint32_t take_count);
  bool handle_quad_clkdiv_standard_bit(bool local, ASMDB_DIE* die, uint32_t a, uint32_t b, uint32_t quad_icd_index,
                                       int channel, const std::string& name, int bit_address,
                                       ASMDB_ARCH_GROUP_STLMAP*& stlmap, ASMDB_ARCH_GROUP_STD*& std_group,
                                       ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting, bool& repeat,
                                       uint32_t take_count);
  bool handle_quad_pll_standard_bit(bool local, ASMDB_DIE* die, uint32_t a, uint32_t b, uint32_t quad_icd_index,
                                    int channel, const std::string& name, int bit_address,
                                    ASMDB_ARCH_GROUP_STLMAP*& stlmap, ASMDB_ARCH_GROUP_STD*& std_group,
                                    ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting, bool& repeat, uint32_t take_count);

  // Every bit the handlers route twice is taken twice: a line gets at most two passes.
  static constexpr uint32_t MAX_PASSES = 2;

  // ---------------------------------------------------------------- interface groups

  // The five interface tables, appended to the vector as it stands; the counts are the
  // gid-map sizes at the call.
  using INTERFACE_ROW = FABGEN3_HSSI_INTERFACE_ROW;  // one record of a table, as a constant row
  // One signal of the LEIM and invert tables: its LEIM record and, unless the signal has
  // none, its invert record, which differ only in type, group kind and default.
  using INTERFACE_PAIR_ROW = FABGEN3_HSSI_INTERFACE_PAIR_ROW;
  // The 138 LEIM records: the core-in clocks, the signals, then the CMU test-in record.
  void populate_hssi_interface_leim_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  // The 136 invert records: the signals of the LEIM table that have an invert.
  void populate_hssi_interface_invert_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  void populate_hssi_interface_clkmux_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  void populate_hssi_interface_wrpbck_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  void populate_hssi_interface_rpmadirect_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;

  // The base's interface groups from the five tables, with the counts as given, then the
  // core-in clock, CMU and AUX interface selects (mapped, with their defaults) and the quad
  // power-down bits.
  void build_hssi_interface_archgroups(ASMDB_DIE* die, uint32_t num_lab_lines, uint32_t num_interface_lines,
                                       uint32_t num_leim_inputs);

  // One interface clock-mux line of "$CRAM" (destination, source): its bit in every
  // clock-mux group whose record matches the destination, at setting 0 for an "HCLKMXIN"
  // source and k + 1 for "RCLK<k>"; an "HCLKMXIN" source also records the CMU test-in LEIM
  // that drives the destination and, in block column 0, ties that LEIM's group to it.
  // `line`: a line the IO reader reported before, as the reader left it.
  void handle_hssi_interface_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                    const std::string& target_name, const std::string& source_name,
                                    FABGEN3_REPORTED_LINE* line = nullptr) override;

  // An interface LEIM line of "$CRAM" that drives a CMU test-in clock ("HCLKNETWK"): in
  // block column 0, its bits in the test-in LEIM group of the line's row and LEIM number; a
  // first-stage line with its three routing lines (values), a second-stage one without.
  // `line` is the line as the clock builder's handler left it (by default one that handler
  // placed): a line it reported and placed nothing for writes here only where no other
  // line's bit or code is.
  void handle_hssi_interface_cmu_testin_clk_leim(
      FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, std::string name, const unsigned& leim_number,
      unsigned first_stage_bit, unsigned* values, unsigned second_stage_bit,
      const FABGEN3_REPORTED_LINE& line = FABGEN3_REPORTED_LINE::placed_line());
  // After the first-stage LEIM lines: the settings of the test-in clock muxes that no line
  // set get their markers (-5 the "HCLKMXIN" one, -3 the others), and so do the test-in
  // LEIMs' tie bits; the count of incomplete muxes is checked against the recorded inputs.
  void fill_in_hssi_interface_cmutestin_clkmux_archgroups(ASMDB_DIE* die, FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map);

  // Interface bits passed over silently: "EXTRA" bits, names of no transceiver, and the
  // test-bus, memory-redundancy and direct-PMA bits.
  bool ignore_hssi_interface_bit(const std::string& name) const override;

  // ---------------------------------------------------------------- clock-mux select bits

  // One "CHn_CLKMUXSEL<k>" or "CMU_CLKMUXSEL<k>" bit of an "H_CFF_PMA_6G" line: by k, a
  // bit of a core-in clock mux, a PCS clock-buffer enable, an IQ clock select or an
  // inter-quad clock buffer of the quad the index text names.
  void handle_ch_or_cmu_clkmuxsel(ASMDB_DIE* die, const std::string& bit_name, int bit_address,
                                  std::string quad_index_text);

  // ---------------------------------------------------------------- PCIe hard IP

  // The hard-IP groups (block type 227), one instance per hard IP, with their defaults.
  void build_hssi_hip_groups(ASMDB_DIE* die);
  // Reads the run of "H_CFF_HIP" lines at hand: address and CSR_HIP_IN bits go to the hard
  // IP the index text names, wrap-back and RPI bits to the hard IP serving the quad it
  // names; false when the section ended.
  bool read_rba_cff_hip(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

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
  FABGEN3_HSSI_DPRIO_TRANSLATION_MAP m_quad_dprio_translation_map;

 private:
  // The instance count of an interface row's count block type: the size of its gid map.
  FABGEN3_HSSI_COUNT_OF interface_row_counts() const;
  // 104 x (Y extent - 2): the CMU test-in indices of the die; 0, reported, without a Y extent
  // or when the count does not fit an int.
  int cmu_testin_width() const;

  // The handler that took a bit.
  enum TAKER { TOOK_NONE, TOOK_PCS, TOOK_PMA, TOOK_CLKDIV };
  // Offers a standard bit name to the seven handlers, in the "$CFF" order or, for "$DPRIO",
  // with the PLL handler before the clock divider. A PMA-side take raises the take count.
  TAKER offer_to_handlers(bool local, ASMDB_DIE* die, uint32_t quad_icd_index, int channel, const std::string& name,
                          int bit_address, FABGEN3_HSSI_QUAD_BIT& bit, bool& repeat, uint32_t& take_count);
  // The "H_CFF_PCS_6G" lines of a CSR name and of a name placed directly.
  void read_pcs_6g_csr_line(ASMDB_DIE* die, uint32_t quad_icd_index, std::string& name, int bit_address, int& channel,
                            std::string& standard_name);
  void read_pcs_6g_direct_line(ASMDB_DIE* die, uint32_t quad_icd_index, const std::string& name, int bit_address,
                               int channel);
  // PCS and PMA: one "H_CFF_PMA_6G" line of the quad with this icd index.
  void read_pma_6g_line(ASMDB_DIE* die, uint32_t quad_icd_index, const std::string& name, const std::string& index_text,
                        int bit_address);

  FABGEN3_HSSI_PAIRS m_pairs;

  // The gid map of a block type of the index scheme; null for any other block type.
  const GID_MAP* gid_map_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
};

#endif  // FABGEN3_SORVIK_HSSI_H
