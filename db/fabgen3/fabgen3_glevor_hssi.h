// GLEVOR transceiver (HSSI) builder: the gid maps of the eight transceiver block types (quads,
// their central units, the channels' PCS and PMA blocks, the PCIe hard IPs and the AUX block),
// the hard-IP order, the index scheme from icd indices to arch-group instances, the arch pairs
// of the PCS and PMA groups, the AUX block and the readers of the transceiver lines of
// "$TABLES", "$CFF" and "$DPRIO". The PCS groups and handlers live in
// fabgen3_glevor_hssi_pcs, the PMA groups, handlers and "H_CFF_PMA" reader in
// fabgen3_glevor_hssi_pma, the interface groups in fabgen3_glevor_hssi_interface, the PCIe
// hard-IP groups, CSR map and "H_CFF_HIP" reader in fabgen3_glevor_hssi_hip.
#ifndef FABGEN3_GLEVOR_HSSI_H
#define FABGEN3_GLEVOR_HSSI_H

#include <climits>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fabgen3_glevor_hssi_interface.h"
#include "fabgen3_hssi.h"
#include "fabgen3_hssi_pairs.h"
#include "fabgen3_reported_line.h"
#include "fabgen3_veska_leim_map.h"

struct FABGEN3_HSSI_QUAD_BIT;
struct FABGEN3_HSSI_CSR_RULES;

class FABGEN3_GLEVOR_HSSI_BUILDER : public FABGEN3_HSSI_BUILDER {
 public:
  FABGEN3_GLEVOR_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt);
  ~FABGEN3_GLEVOR_HSSI_BUILDER() override;

  // ---------------------------------------------------------------- virtual operations

  // One "WDL_HSSI_RPI" row: the RPI name under the number of the block the RBA name names
  // (an AUX block's or a quad's icd index, a hard IP's instance index), mapped to the RBA
  // name. A row whose index text names no block is reported and not filed.
  void insert_hssi_rpi_table(const std::string& rpi_name, const std::string& rba_name) override;
  FABGEN3_GLEVOR_HSSI_BUILDER* cast_to_glevor_hssi_builder() override { return this; }
  // The instance index, in its block type's gid map, of the block of that type at the quad
  // (hard IP, AUX block) with this icd index and the channel. NO_INDEX (as int: -1),
  // reported, when no block can be placed: an unknown icd index, a channel that is none of
  // the block's, no element at the place or one the gid map does not hold. An icd index of
  // NO_INDEX names no block (its index text was reported where it was read): NO_INDEX,
  // without a report.
  int get_hssi_index(uint32_t icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int channel) const override;
  // The channel the quad bit handlers get for a CSR name whose number gives no channel of the
  // quad (a central number past 319, reported), in place of the one the reader goes on with:
  // a bit that channel would place, or whose group it would pick, would be another channel's.
  // It places nothing on a channel's block (no report: the name's was made) and picks no
  // group; the blocks that take no channel, and the spreads over every channel of the quad,
  // stay.
  static constexpr int NO_LINE_CHANNEL = INT_MIN;
  // Interface bits passed over silently: names holding one of fourteen fragments.
  bool ignore_hssi_interface_bit(const std::string& name) const override;
  // The interface tables: LEIM (130 signals, then the CMU test-in row), invert (the same 130
  // signals, two of them in each other's places), clock mux (six clocks, then the CMU test-in
  // row) and wrap-back (one row). The CMU test-in rows take m_hssi_interface_cmu_testin_width
  // as it stands. GLEVOR has no direct PMA table: that one stays empty.
  void populate_hssi_interface_leim_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  void populate_hssi_interface_invert_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  void populate_hssi_interface_clkmux_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  void populate_hssi_interface_wrpbck_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  void populate_hssi_interface_rpmadirect_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;

  // ---------------------------------------------------------------- gid maps, hard IPs

  // The eight gid maps, each of the instances of physical implementation 1.
  void build_hssi_gid_maps();
  // Numbers the hard IPs by ascending y (equal y: ascending gid) into m_left_gid_to_pcie_hip.
  void build_hssi_hip_maps();
  // The instance index of the hard IP serving the quad with this icd index; writes the
  // quad's place to the standard output. NO_INDEX (as int: -1), reported, when there is none.
  int convert_quad2hip_index(uint32_t quad_icd_index) const;

  // ---------------------------------------------------------------- arch pairs
  // A setting's global group on the die and, for a local count above 0, its twin with the
  // same key in the die's list of local groups. Both get their own muxes and codes.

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
                                      unsigned settings, unsigned bits, const SETTING_CODES& codes);
  // A setting coded -2 gets no entry in the index map.
  void build_arch_pair_typical_stlmapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned global_count,
                                         unsigned local_count, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                         unsigned bits, const SETTING_CODES& codes);
  // The default setting of both members; a member not found gets none (reported).
  void set_default_for_pair(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned setting);
  // The first group with that key in the die's global (local false) or local list; null,
  // written to the error stream and reported, when there is none.
  ASMDB_ARCH_GROUP_BASE* find_arch_group_base_hssi(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool local) const;
  ASMDB_ARCH_GROUP_STD* find_arch_group_std_hssi(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool local) const;
  ASMDB_ARCH_GROUP_DUMB* find_arch_group_dumb_hssi(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool local) const;
  ASMDB_ARCH_GROUP_STLMAP* find_arch_group_stlmap_hssi(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool local) const;
  // A standard bit name no handler takes that stays unplaced without a report: "RESERVED".
  bool ignore_rba_h_cff_pcs_bit(const std::string& name) const;

  // ---------------------------------------------------------------- build phase

  // The nine AUX groups (block type 71), one instance per AUX block.
  void build_hssi_aux_groups(ASMDB_DIE* die);
  // The PCS groups: a global group and (where a quad holds instances) a quad-local twin per
  // row, each row's progress line before it.
  void build_hssi_pcs_groups(ASMDB_DIE* die);
  // The PMA groups: a global group and (where a quad holds channels) a quad-local twin per
  // row, each row's progress line before it; the rows per channel of a quad once per channel.
  void build_hssi_pma_groups(ASMDB_DIE* die);
  // The 253 PCIe hard-IP groups, one instance per hard IP (no defaults).
  void build_hssi_hip_groups(ASMDB_DIE* die);
  // The interface groups: one per row and index of the four interface tables, then the
  // fixed groups 1854 (CMU) and 1855 (AUX). Sets the interface strip's rows and the CMU
  // test-in width of the device (an unknown device is reported and gets none: an empty
  // strip, width 0; its groups are built all the same).
  void build_hssi_interface_archgroups(ASMDB_DIE* die, uint32_t num_lab_lines, uint32_t num_interface_lines,
                                       uint32_t num_leim_inputs);

  // ---------------------------------------------------------------- readers
  // Each reader takes the run of lines of its own kind at the current line and answers
  // whether lines of the section remain (true, without reading, when the line is not its).

  // One "HSSI_DPRIO_RBA_MAP" row of "$TABLES": the CFF name translates to the DPRIO name,
  // and back. A CFF name given again is reported and the later row kept. Always true.
  bool process_hssi_quad_dprio_translation_tables(std::string& cff_name, std::string& dprio_name);
  // Forgets what the last file gave: its "$TABLES" rows (translations and RPI rows). A file
  // reads with its own.
  void clear_rba_tables() {
    m_quad_dprio_translation_map.clear();
    m_quad_dprio_reverse_translation_map.clear();
    clear_hssi_rpi_table();
    m_primary_arch_info_map.clear();
  }
  // The transceiver stretch of "$CFF": the hard-IP, PCS, PMA and AUX runs, in this order
  // while lines remain.
  bool read_rba_cff_hssi(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "H_CFF_PCS": CSR names, translated, go to the handler chain (global groups); address and
  // RPI names place their bits themselves.
  bool read_rba_cff_pcs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "H_CFF_PMA": the PMA/PCS interface selects (group 1854) and the clock-mux selects; the
  // "_TXVR" and "_RLPBKSEL" bits are passed over, any other reported.
  bool read_rba_h_cff_pma(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "H_CFF_HIP": the hard IPs' RPI, wrap-back, address and CSR input bits.
  bool read_rba_cff_hip(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "H_CFF_PMA_AUX", then "H_CFF_IFRESERVED", then "H_CFF_IFCLK" lines.
  bool read_rba_cff_aux(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$DPRIO" "QUAD" lines: names of the translation table's DPRIO side go to the handler
  // chain in local mode (the quad-local twins, at the line's channel).
  bool read_rba_dprio_quad(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // A programmable-invert bit of the block with this icd index (a quad's, an AUX block's):
  // the RBA name its "WDL_HSSI_RPI" row gave goes to the invert handler. Always true.
  bool handle_rpi_bit(ASMDB_DIE* die, const std::string& name, uint32_t icd_index, uint32_t index, int bit_address);
  // A programmable-invert bit of the hard IP with this instance index (the number its
  // "WDL_HSSI_RPI" rows are filed under); `index` is not used. Always true.
  bool handle_hip_rpi_bit(ASMDB_DIE* die, const std::string& name, uint32_t hip_index, uint32_t index, int bit_address);
  // After the interface clock-mux and LEIM lines: completes the CMU test-in groups.
  void fill_in_hssi_interface_cmutestin_clkmux_archgroups(ASMDB_DIE* die, FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map);
  // One interface LEIM bit of an "HSSIIN" LEIM, at the parser's line: in every group whose
  // row takes the signal name (and in the CMU test-in group of the line's LEIM). mux_slot 0:
  // a first-stage line (line_indices, cache_map); 1: a second-stage 2A (leim2_bit 0) or 2B
  // line (the three two-entry arrays); 2: the LEIM's clock input. leim_map_select picks
  // the LEIM map (0 or 1). A line outside the interface rows is passed over silently.
  // Bit n of faulty_entries marks line_indices[n] as reported by the reader: the triple as
  // read numbers the line, but that entry gets no code and is not stored. `line`, for a line
  // that the IO reader reported before it, or a hand-off from another handler of the same line
  // (the clock-mux handler's), is the line as the reader or that handler left it: its reports
  // and placed bits count here, and this call's placed bits are added to it.
  void handle_hssi_interface_leim(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                  const std::string& signal_name, uint32_t hssiin_index,
                                  FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map, const uint32_t* line_indices,
                                  uint32_t leim2_bit, uint32_t leim_map_select, uint32_t mux_slot,
                                  const std::string* destinations, const std::string* sources,
                                  const std::string* polarities, uint32_t faulty_entries = 0,
                                  FABGEN3_REPORTED_LINE* line = nullptr);
  using FABGEN3_HSSI_BUILDER::handle_hssi_interface_leim;
  // One "IH_HSSI_CLKIN" line: the bit at the source's input of every clock-mux group whose
  // row takes the target ("HSSIIN" 0; "IOR" or "NC_" n: n + 1); an "HSSIIN" source also
  // reaches the LEIM handler (slot 2) and files the target in m_hssi_clk2leim_map.
  void handle_hssi_interface_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                    const std::string& target_name, const std::string& mux_name,
                                    const std::string& source_name);
  using FABGEN3_HSSI_BUILDER::handle_hssi_interface_clkmux;
  // After the interface LEIM lines: unset first-stage line codes become holes (-2), unset
  // first-stage bits missing (-3), unset clock inputs -5; the counts are checked.
  void fill_in_half_populated_hssi_interface_leim_archgroups(ASMDB_DIE* die, FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map);
  void fill_in_half_populated_leim_heterogeneous_archgroup(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE group_type, int index,
                                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, uint32_t instances,
                                                           uint32_t expected_number_of_aux_mux_holes,
                                                           uint32_t expected_number_of_level0_mux_holes);
  // The same for a group found already (null: reported, nothing done).
  void fill_in_leim_group(ASMDB_ARCH_GROUP_STD* group, uint32_t instances, uint32_t expected_number_of_aux_mux_holes,
                          uint32_t expected_number_of_level0_mux_holes);
  // A "_CLKMUXSEL" bit of "H_CFF_PMA": the channel after the first "CH" (a CMU name without
  // one) and the trailing number pick the clock select (1173) or, on channel 2, the
  // interquad clock buffer (1172) and its bit; the quad with this icd index its instance.
  // A group the die lacks takes nothing, silently; an unknown bit is reported.
  void handle_ch_or_cmu_clkmuxsel(ASMDB_DIE* die, const std::string& name, int bit_address, uint32_t quad_icd_index);

  // ---------------------------------------------------------------- quad standard-bit handlers
  // Each answers whether the standard bit name is one of its own, and then names the group
  // (global, or local: the quad-local twin) and the bit. The PMA handlers route a bit that
  // feeds a TX and an RX group by the pass count and the repeat flag. The three PCS handlers
  // set the bits of quad-wide names (every channel of the quad) themselves and answer no
  // group; a range check that fails is reported and the name taken with no group. The PMA
  // handlers set the bits of names that are the same bit of every channel of the quad
  // themselves (both PMA blocks for the TX names) and answer no group.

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
                                       uint32_t pass_count);
  bool handle_quad_rx_pma_standard_bit(bool local, ASMDB_DIE* die, uint32_t a, uint32_t b, uint32_t quad_icd_index,
                                       int channel, const std::string& name, int bit_address,
                                       ASMDB_ARCH_GROUP_STLMAP*& stlmap, ASMDB_ARCH_GROUP_STD*& std_group,
                                       ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting, bool& repeat,
                                       uint32_t pass_count);

  // How an "H_CFF_PCS" CSR name gives its channel: the character after a leading
  // "CSR_CHNL_IN_CH" or "CSR_CHNL_IN_RESERVED_CH" read as a number, else the trailing number
  // (320 to 639: channel 1); a cut quad prefix and a trailing number from 320 up are reported.
  static const FABGEN3_HSSI_CSR_RULES& csr_rules();

  // A line gets at most two passes: a bit feeds a TX group and an RX group at most.
  static constexpr uint32_t MAX_PASSES = 2;

  GID_MAP m_gid_to_quad_map;       // 65, element 397
  GID_MAP m_gid_to_cmu_map;        // 68, element 587
  GID_MAP m_gid_to_tx_pcs_map;     // 218, element 693
  GID_MAP m_gid_to_rx_pcs_map;     // 217, element 691
  GID_MAP m_gid_to_tx_pma_map;     // 220, element 694
  GID_MAP m_gid_to_rx_pma_map;     // 219, element 692
  GID_MAP m_gid_to_pcie_hip;       // 227, element 695
  GID_MAP m_left_gid_to_pcie_hip;  // rank by ascending y -> hard-IP gid
  GID_MAP m_gid_to_aux_map;        // 71, element 589
  // CFF name of a "HSSI_DPRIO_RBA_MAP" row -> its DPRIO name, and DPRIO name -> CFF name (a
  // later row with the same DPRIO name replaces the earlier). Hashed: the readers look a
  // name up on every line.
  MEM_UNORDERED_MAP<std::string, std::string> m_quad_dprio_translation_map;
  MEM_UNORDERED_MAP<std::string, std::string> m_quad_dprio_reverse_translation_map;
  // Set by the interface build: the interface line count, the window of line coordinates
  // that holds interface tiles and the CMU test-in width. Before it (or for a device it
  // does not know) the window is empty: no line lies in it.
  uint32_t m_hssi_interface_line_count = 0;
  uint32_t m_hssi_interface_low_coord = 1;
  uint32_t m_hssi_interface_high_coord = 0;
  uint32_t m_hssi_interface_cmu_testin_width = 0;
  // The two-stage LEIM lines of the interface, one map per HIO index (0, 1).
  FABGEN3_VESKA_RBA_LEIM_MAP m_hssi_interface_leim_maps[2];
  // One entry per interface clock line that feeds an "HSSIIN" input.
  std::map<std::string, int> m_hssi_clk2leim_map;
  // The interface LEIM groups the fill-in completes, in its order, found once per die.
  FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_STD> m_interface_leim_fill_pass;

 protected:
  // The interface tables stay as they are once the interface groups are built.
  bool interface_tables_fixed() override;

 public:
  // The name memos and the last interface LEIM line's decoding.
  void forget_name_memos() override;
  std::size_t num_remembered_names() const override;

 private:
  // The last interface LEIM line's decoding (its key: the signal name, the HSSIIN index and
  // the place). A step is a record's write, with the signal's index cache once a first-stage
  // line has looked it up.
  struct LEIM_LINE_STEP {
    const FABGEN3_MOLTA_HSSI_INTERFACE_HELPER* record;
    ASMDB_ARCH_GROUP_STD* group;
    uint32_t instance;
    bool cache_known;
    FABGEN_MUX_INDEX_CACHE* cache;
  };
  FABGEN3_HSSI_LEIM_LINE_MEMO<LEIM_LINE_STEP> m_leim_line_memo;

 private:
  // The gid map of a block type of the index scheme; null for any other block type.
  const GID_MAP* gid_map_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
  // Offers a standard bit name to the five handlers in order; a PMA take raises the pass
  // count. Whether one took it.
  bool offer_to_handlers(bool local, ASMDB_DIE* die, uint32_t quad_icd_index, int channel, const std::string& name,
                         int bit_address, FABGEN3_HSSI_QUAD_BIT& bit, bool& repeat, uint32_t& pass_count);
  // One CSR line of "H_CFF_PCS" (the quad known or not).
  void read_pcs_csr_line(ASMDB_DIE* die, uint32_t quad_icd_index, bool quad_known, std::string& name, int bit_address);
  // One address or RPI line of "H_CFF_PCS".
  void read_pcs_direct_line(ASMDB_DIE* die, uint32_t quad_icd_index, bool quad_known, const std::string& name,
                            int bit_address);
  // The clock-mux select of a quad known or not (an unknown one takes nothing).
  void handle_ch_or_cmu_clkmuxsel(ASMDB_DIE* die, const std::string& name, int bit_address, uint32_t quad_icd_index,
                                  bool quad_known);
  // The PMA handlers' channels per quad: TX PCS channels over quads (0 without quads).
  uint32_t pma_handler_channels_per_quad() const;
  // A PMA name that is the same bit of every channel of the quad (TX or RX rows): the bit
  // set on each channel's instance. Whether the name is such a one.
  bool set_pma_bit_on_quad(bool local, ASMDB_DIE* die, uint32_t quad_icd_index, int channel, const std::string& name,
                           int bit_address, bool tx);

  FABGEN3_HSSI_PAIRS m_pairs;
};

#endif  // FABGEN3_GLEVOR_HSSI_H
