// PELTRA transceiver (HSSI) builder. Its core: the gid map of each of the 29 transceiver
// block kinds, the block index of an RBA line's coordinates, the location-ordered lists of
// the container blocks (PMA quads, LC tanks, IQTXRX clocks), the labelled muxes that tie
// every contained block to its container and to its position there, the registry of those
// muxes, and the builders of container-wrapped arch groups. The group tables of the blocks
// and the transceiver readers build on this core.
#ifndef FABGEN3_PELTRA_HSSI_H
#define FABGEN3_PELTRA_HSSI_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fabgen3_hssi.h"
#include "fabgen3_peltra_hssi_interface.h"

// Labels of the muxes that give a block's position inside its PMA quad (the container-link
// labels are the host's, asmdb_export.h).
static const std::string ASMDB_CMU_TO_GROUP_INDEX = "cmu_to_group_index";
static const std::string ASMDB_TX_PCS_TO_GROUP_INDEX = "tx_pcs_to_group_index";
static const std::string ASMDB_RX_PCS_TO_GROUP_INDEX = "rx_pcs_to_group_index";
static const std::string ASMDB_TX_PMA_TO_GROUP_INDEX = "tx_pma_to_group_index";
static const std::string ASMDB_RX_PMA_TO_GROUP_INDEX = "rx_pma_to_group_index";
static const std::string ASMDB_CNTRL_TX_PMA_TO_GROUP_INDEX = "cntrl_tx_pma_to_group_index";
static const std::string ASMDB_CNTRL_RX_PMA_TO_GROUP_INDEX = "cntrl_rx_pma_to_group_index";
static const std::string ASMDB_CNTRL_ENHANCED_CLKDIV_TO_GROUP_INDEX = "cntrl_enhanced_clkdiv_to_group_index";
static const std::string ASMDB_CNTRL_REGULAR_CLKDIV_TO_GROUP_INDEX = "cntrl_regular_clkdiv_to_group_index";
static const std::string ASMDB_CHNL_REGULAR_CLKDIV_TO_GROUP_INDEX = "chnl_regular_clkdiv_to_group_index";
static const std::string ASMDB_HSSI_CDR_PLL_TO_GROUP_INDEX = "hssi_cdr_pll_to_group_index";
static const std::string ASMDB_HSSI_CNTRL_PLL_TO_GROUP_INDEX = "hssi_cntrl_pll_to_group_index";
static const std::string ASMDB_REFCLK_DIV_TO_GROUP_INDEX = "refclk_div_to_group_index";

struct FABGEN3_PMA_RULE;
struct FABGEN3_PMA_MATCH;
struct FABGEN3_HIP_GROUP_ROW;

// The base is private: callers hold the PELTRA builder and reach the base only through it.
class FABGEN3_PELTRA_HSSI_BUILDER : private FABGEN3_HSSI_BUILDER {
 public:
  using GID_MAP = FABGEN3_HSSI_BUILDER::GID_MAP;
  // Container block type -> link mux; block type -> such a map (heap, owned here).
  using LINK_MAP = MEM_MAP<ASMDB_ARCH_GROUP_BLOCK_TYPE, ASMDB_LABELED_SIMPLE_MUX*>;
  using LINK_REGISTRY = MEM_MAP<ASMDB_ARCH_GROUP_BLOCK_TYPE, LINK_MAP*>;
  // Setting value -> code (-2: a value the encoding leaves out).
  using VALUE_MAP = std::map<unsigned, int>;

  FABGEN3_PELTRA_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt);
  ~FABGEN3_PELTRA_HSSI_BUILDER() override;

  // ---------------------------------------------------------------- operations of the base
  using FABGEN3_HSSI_BUILDER::cast_to_glevor_hssi_builder;
  using FABGEN3_HSSI_BUILDER::cast_to_molta_hssi_builder;
  using FABGEN3_HSSI_BUILDER::cast_to_sorvik_hssi_builder;
  using FABGEN3_HSSI_BUILDER::handle_hssi_interface_clkmux;
  using FABGEN3_HSSI_BUILDER::m_basic_info;
  using FABGEN3_HSSI_BUILDER::m_die_info;
  using FABGEN3_HSSI_BUILDER::m_dirt;
  using FABGEN3_HSSI_BUILDER::m_rpi_table;
  // For the family builder's reads (the memos end with each file).
  using FABGEN3_HSSI_BUILDER::forget_name_memos;
  using FABGEN3_HSSI_BUILDER::num_remembered_names;
  using FABGEN3_HSSI_BUILDER::populate_hssi_interface_clkmux_arch_group;
  using FABGEN3_HSSI_BUILDER::populate_hssi_interface_invert_arch_group;
  using FABGEN3_HSSI_BUILDER::populate_hssi_interface_leim_arch_group;
  using FABGEN3_HSSI_BUILDER::populate_hssi_interface_rpmadirect_arch_group;

  // ---------------------------------------------------------------- virtual operations
  // The RPI row under its name less a leading "OCTAL_" (or else "QUAD_"); a later row for
  // the same key replaces the earlier.
  void insert_hssi_rpi_table(const std::string& name, const std::string& value) override;
  // The base's map and node-23 list, then every gid's block type (the first row decides).
  void build_gid_map(GID_MAP& gid_map, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, DEV_PHYS_IMPL_ENUM phys_impl,
                     DEV_ELEMENT_ENUM element) override;
  // The channel digit a transceiver signal name carries after one of its known parts; 0 for
  // a part that ends the name and for "REFCLK_DIG"; -1 for none.
  int get_quad_channel_index_from_rba_string(const std::string& name) const override;
  void populate_hssi_interface_wrpbck_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  // The running index of the block of that type that the coordinate record with the icd
  // index and the channel place; -1 when there is none or the channel names another block.
  int get_hssi_index(uint32_t icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int channel_index) const override;
  bool ignore_hssi_interface_bit(const std::string& name) const override;
  // Deals the blocks of one kind, in location order and runs of group_size, to the
  // containers in their order: entry [block index] of the first mux is the container's
  // running index, of the second the position in the run.
  virtual void build_index_conversion_map(const GID_MAP* container_gid_map,
                                          const std::vector<unsigned>* sorted_containers, const GID_MAP* gid_map,
                                          unsigned group_size, ASMDB_LABELED_SIMPLE_MUX* block_to_container,
                                          ASMDB_LABELED_SIMPLE_MUX* group_index);
  // The channel (0 to 3) that a PMA_SIDE_CLKMUXSEL bit serves, first or second.
  virtual int get_associated_channel_index(unsigned cram_index, bool second_channel);
  // The running index of a gid in the gid map of its block type; -1 when it has none.
  virtual int get_hssi_index(unsigned gid) const;
  virtual int get_corresponding_physical_index(unsigned gid, DEV_ELEMENT_ENUM element) const {
    (void)gid;
    (void)element;
    return 0;
  }
  // The 175 RPI interface rows and the 15 PMA-direct rows, appended in table order after what
  // the table holds. They take the PELTRA record: the base's operations of the same names
  // (MOLTA records) stay as the base has them.
  virtual void populate_hssi_interface_invert_arch_group(FABGEN3_PELTRA_HSSI_INTERFACE_TABLE& table);
  virtual void populate_hssi_interface_rpmadirect_arch_group(FABGEN3_PELTRA_HSSI_INTERFACE_TABLE& table);

  // ---------------------------------------------------------------- gid maps
  void build_hssi_gid_maps();
  // The gid map of a block type; null for a type without one.
  const GID_MAP* gid_map_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;

  // ---------------------------------------------------------------- block index
  // The running index of the block that an RPI interface bit's name and block string name.
  int get_group_index(const std::string& rba_name, const std::string& block_string, unsigned icd_index,
                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

  // ---------------------------------------------------------------- container links
  void build_sorted_container_gid_vectors();
  void build_block_to_container_index_maps(ASMDB_DIE* die);
  void build_hip_index_conversion_map(ASMDB_DIE* die);
  // Registers the pair's muxes (group_map may be null) and hands them to the die.
  void add_labeled_simple_mux(ASMDB_DIE* die, ASMDB_LABELED_SIMPLE_MUX* block_map, ASMDB_LABELED_SIMPLE_MUX* group_map,
                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, ASMDB_ARCH_GROUP_BLOCK_TYPE container_type);
  // The pair's muxes; null (reported) for a pair never registered; the group-index mux is
  // null without a report for a pair registered without one.
  ASMDB_LABELED_SIMPLE_MUX* get_block_index_map(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                ASMDB_ARCH_GROUP_BLOCK_TYPE container_type) const;
  ASMDB_LABELED_SIMPLE_MUX* get_group_index_map(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                ASMDB_ARCH_GROUP_BLOCK_TYPE container_type) const;

  // ---------------------------------------------------------------- container-wrapped groups
  // Block type 0: a plain group on the container type; otherwise the group on the container
  // type wrapped, under the block type, with the pair's two muxes.
  void build_arch_dumb(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned count, bool flag, int index,
                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, ASMDB_ARCH_GROUP_BLOCK_TYPE container_type);
  void build_arch_typical_encoded_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned count, int index,
                                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                      ASMDB_ARCH_GROUP_BLOCK_TYPE container_type, unsigned bits);
  void build_arch_typical_mapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned count, int index,
                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, ASMDB_ARCH_GROUP_BLOCK_TYPE container_type,
                                 unsigned num_values, unsigned bits, const VALUE_MAP& value_map);
  void build_arch_typical_stlmapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned count, int index,
                                    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, ASMDB_ARCH_GROUP_BLOCK_TYPE container_type,
                                    unsigned bits, const VALUE_MAP& value_map);
  void build_single_headed_arch_dumb_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned count, bool flag,
                                         int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_single_headed_arch_typical_encoded_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned count,
                                                    int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned bits);
  void build_single_headed_arch_typical_mapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned count, int index,
                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned num_values,
                                               unsigned bits, const VALUE_MAP& value_map);
  // The PMA-quad (container 256) and LC-tank (container 230) forms.
  void build_pma_quad_arch_dumb_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned count, bool flag, int index,
                                    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_pma_quad_arch_typical_encoded_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned count, int index,
                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned bits);
  void build_pma_quad_arch_typical_mapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned count, int index,
                                          ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned num_values, unsigned bits,
                                          const VALUE_MAP& value_map);
  void build_pma_quad_arch_typical_stlmapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned count, int index,
                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned bits,
                                             const VALUE_MAP& value_map);
  void build_lc_tank_arch_dumb_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned count, bool flag, int index,
                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_lc_tank_arch_typical_encoded_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned count, int index,
                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned bits);
  void build_lc_tank_arch_typical_mapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned count, int index,
                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned num_values, unsigned bits,
                                         const VALUE_MAP& value_map);
  void build_lc_tank_arch_typical_stlmapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned count, int index,
                                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned bits,
                                            const VALUE_MAP& value_map);
  // The wrapper of a group (not yet in the die). Without the pair's block-to-container mux
  // (reported) the wrapper has no head, and the host refuses every access to the group.
  ASMDB_ARCH_GROUP_CERBERUS* build_cerberus_arch_group(ASMDB_ARCH_GROUP_TYPE type, int index,
                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE container_type,
                                                       ASMDB_ARCH_GROUP_BASE* group);
  // A default setting of the group the die holds under the key (a wrapper: its wrapper).
  void set_default_for_ag(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                          unsigned value);

  // ---------------------------------------------------------------- build and read
  // Every transceiver group of the die: the container links first, then the group tables.
  void build_hssi_groups(ASMDB_DIE* die);
  // The group tables, in the order build_hssi_groups runs them (those with a body here build
  // no group yet).
  // The PMA side of the quads: 110 settings on the PMA-quad container, with their defaults.
  void build_hssi_pma_groups(ASMDB_DIE* die);
  void build_hssi_pcs_groups(ASMDB_DIE* die);  // 155 PCS settings on the PMA-quad container
  // The PMA-direct and PCS-bypass groups, then the PMA/PCS (1854) and AUX/LC (1855) groups.
  void build_hssi_interface_misc_groups(ASMDB_DIE* die);
  void build_hssi_hip_groups(ASMDB_DIE* die);
  void build_hssi_lc_groups(ASMDB_DIE* die);
  void build_hssi_aux_groups(ASMDB_DIE* die);
  void build_hssi_misc_groups(ASMDB_DIE* die);
  // The RPI interface groups: the quad, AUX and LC rows while the die is built (false), the
  // hard-IP rows once the "$TABLES" rows are read (true).
  void build_hssi_interface_rpi_groups(ASMDB_DIE* die, bool second_pass);
  // The transceiver runs of "$CRAM" (PMA, LC, AUX, CMU feedback, center and corner IQ taps,
  // in this order); true when a line of another block ends them, false at the section's end.
  bool read_rba_cram_hssi(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // Files one "HSSI_DPRIO_RBA_MAP" row; a key filed already is reported and replaced.
  bool process_hssi_quad_dprio_translation_tables(const std::string& key, const std::string& value);
  // Forgets the "$TABLES" rows of the last file read: a file reads with its own.
  void clear_rba_tables();
  // The 14 PCS-bypass interface rows, appended in table order after what the table holds.
  void populate_hssi_interface_rpcsbypss_arch_group(FABGEN3_PELTRA_HSSI_INTERFACE_TABLE& table);
  // The instances of a block type per PMA quad (its gid map over the quads' map, the
  // remainder dropped); 0 on a device without quads.
  uint32_t per_quad_count(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
  // One group of a hard-IP row at the index, wrapped under the hard IP in the LC tank; a
  // quad-side hard-IP group (dumb, or the mapped bias form), wrapped with the member maps.
  void build_hip_group_row(ASMDB_DIE* die, const FABGEN3_HIP_GROUP_ROW& row, int index);
  void build_quad_side_hip_group(ASMDB_DIE* die, int type, bool mapped);

  // ---------------------------------------------------------------- "$CRAM" transceiver readers
  // Each takes the consecutive lines of its run (the misc reader: its three runs) and
  // answers as read_rba_cram_hssi does.
  bool read_rba_cram_hssi_pma(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  bool read_rba_cram_hssi_lc(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  bool read_rba_cram_hssi_aux(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  bool read_rba_cram_hssi_misc(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // The ICD index that a line's block name gives for the block kind; kNoIcdIndex (after the
  // base's "Unrecognized index" report) for a name of no block, which resolves to no block.
  static constexpr uint32_t kNoIcdIndex = 0xFFFFFFFFu;
  uint32_t icd_index_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const std::string& block_name);

  // ---------------------------------------------------------------- CSR names
  // Drops the first three characters of a name holding "DQ_" or "UQ_" anywhere.
  void normalize_csr_name(std::string& name) const;
  // The channel a (normalised) CSR name gives; a channel digit above 3 is reported and given.
  int extract_channel_index(std::string& name) const;

  // ---------------------------------------------------------------- bit placement
  // Finds the group under (type, index, block type) and sets the bit at the instance that
  // get_hssi_index gives for (icd index, block type, channel); a missing group is reported,
  // an instance of -1 (reported by the lookup) or past the group writes nothing.
  void handle_arch_std(ASMDB_DIE* die, int bit_address, ASMDB_ARCH_GROUP_TYPE type,
                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int index, unsigned icd_index, unsigned channel_index,
                       unsigned mux_bit, FABGEN_AG_SEARCH_TYPE search_type);
  void handle_arch_stlmap(ASMDB_DIE* die, int bit_address, ASMDB_ARCH_GROUP_TYPE type,
                          ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int index, unsigned icd_index, unsigned channel_index,
                          unsigned mux_bit, FABGEN_AG_SEARCH_TYPE search_type);
  void handle_arch_dumb(ASMDB_DIE* die, int bit_address, ASMDB_ARCH_GROUP_TYPE type,
                        ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int index, unsigned icd_index, unsigned channel_index,
                        FABGEN_AG_SEARCH_TYPE search_type);
  // Whether a bit carries no setting (reserved and not-used names, bar the placed ones).
  bool is_csr_nop(const std::string& name) const;
  // Whether an LC-section bit belongs to the hard IP.
  bool is_hip_cram(const std::string& name) const;

  // ---------------------------------------------------------------- bit handlers of the readers' chains
  // Each answers whether it took the bit. Virtual so that a test can watch the chains.
  // PMA chain, standard bits (the name as translated; the two trailing values are 0).
  virtual bool handle_quad_hip_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address, unsigned icd_index,
                                            int channel_index);
  virtual bool handle_quad_tx_pcs_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address, unsigned icd_index,
                                               int channel_index, unsigned, unsigned);
  virtual bool handle_quad_rx_pcs_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address, unsigned icd_index,
                                               int channel_index, unsigned, unsigned);
  virtual bool handle_quad_cmu_pcs_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address, unsigned icd_index,
                                                int channel_index, unsigned, unsigned);
  virtual bool handle_quad_tx_pma_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address, unsigned icd_index,
                                               int channel_index, unsigned, unsigned);
  virtual bool handle_quad_rx_pma_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address, unsigned icd_index,
                                               int channel_index, unsigned, unsigned);
  virtual bool handle_quad_cmu_pma_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address, unsigned icd_index,
                                                int channel_index, unsigned, unsigned);
  virtual bool handle_quad_pll_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address, unsigned icd_index,
                                            int channel_index, unsigned, unsigned);
  virtual bool handle_quad_clkdiv_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address, unsigned icd_index,
                                               int channel_index, unsigned, unsigned);
  virtual bool handle_dedicated_clock_paths_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address,
                                                         unsigned icd_index, int channel_index, unsigned, unsigned);
  // Interface bits (the name as read, the line's block name).
  virtual bool handle_rpi_bit(ASMDB_DIE* die, const std::string& name, const std::string& block_name,
                              unsigned icd_index, int bit_address);
  virtual bool handle_hssi_interface_pma_pcs(ASMDB_DIE* die, const std::string& name, const std::string& block_name,
                                             unsigned icd_index, int bit_address);
  virtual bool handle_hssi_interface_rpcsbypss(ASMDB_DIE* die, const std::string& name, const std::string& block_name,
                                               unsigned icd_index, int bit_address);
  virtual bool handle_hssi_interface_rpmadirect(ASMDB_DIE* die, const std::string& name, const std::string& block_name,
                                                unsigned icd_index, int bit_address);
  virtual bool handle_hssi_interface_aux_lc(ASMDB_DIE* die, const std::string& name, const std::string& block_name,
                                            unsigned icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                            int bit_address);
  // The RPI row walk of a PLD-side interface name (what handle_rpi_bit found in the RPI
  // table): every accepting row takes the bit; true when one did or the name is excused.
  bool handle_hssi_interface_rpi(ASMDB_DIE* die, const std::string& name, const std::string& block_name,
                                 unsigned icd_index, int bit_address);
  // LC chain (channel -1), AUX chain, misc chain (channel 0, the trailing values 0).
  virtual bool handle_hip_bit(ASMDB_DIE* die, std::string& name, int bit_address, unsigned icd_index,
                              int channel_index);
  virtual bool handle_lc_bit(ASMDB_DIE* die, std::string& name, int bit_address, unsigned icd_index, int channel_index);
  virtual bool handle_hssi_aux_bit(ASMDB_DIE* die, std::string& name, int bit_address, unsigned icd_index);
  virtual bool handle_hssi_misc_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address, unsigned icd_index,
                                             int channel_index, unsigned, unsigned);
  // The PMA handlers' shared steps: the rule of a table that takes the name, placed on the
  // handler's block (`chain`: the rule hands the bit on); a PMA-side clock-mux select bit on
  // the groups of its two channels (false for a number outside 24 to 103).
  bool place_pma_rule(const FABGEN3_PMA_RULE* rules, std::size_t num_rules, ASMDB_DIE* die, const std::string& name,
                      int bit_address, unsigned icd_index, int channel_index, int block_type, bool& chain,
                      FABGEN3_PMA_MATCH& match);
  bool place_clock_mux_select(ASMDB_DIE* die, uint32_t cram_index, int bit_address, unsigned icd_index);

  // ---------------------------------------------------------------- the maps
  GID_MAP m_gid_to_quad;
  GID_MAP m_gid_to_cmu;
  GID_MAP m_gid_to_tx_pcs;
  GID_MAP m_gid_to_rx_pcs;
  GID_MAP m_gid_to_tx_pma;
  GID_MAP m_gid_to_rx_pma;
  GID_MAP m_gid_to_cntrl_tx_pma;
  GID_MAP m_gid_to_cntrl_rx_pma;
  GID_MAP m_gid_to_pcie_hip;
  GID_MAP m_gid_to_hssi_cdr_pll;
  GID_MAP m_gid_to_hssi_cntrl_pll;
  GID_MAP m_gid_to_chnl_regular_clkdiv;
  GID_MAP m_gid_to_cntrl_regular_clkdiv;
  GID_MAP m_gid_to_cntrl_enhanced_clkdiv;
  GID_MAP m_gid_to_hssi_lc_tank;
  GID_MAP m_gid_to_lc_clkdiv;
  GID_MAP m_gid_to_lc_pll;
  GID_MAP m_gid_to_lc_cmu;
  GID_MAP m_gid_to_refclk_div;
  GID_MAP m_gid_to_hssi_aux;
  GID_MAP m_gid_to_iqtxrxclk;
  GID_MAP m_gid_to_block_254;
  GID_MAP m_gid_to_block_255;
  GID_MAP m_gid_to_pma_quad;
  GID_MAP m_gid_to_block_257;
  GID_MAP m_gid_to_block_284;
  GID_MAP m_gid_to_cmu_fb;
  GID_MAP m_gid_to_corner_iq;
  GID_MAP m_gid_to_center_iq;
  std::vector<unsigned> m_sorted_pma_quad_vector;
  std::vector<unsigned> m_sorted_lc_tank_vector;
  std::vector<unsigned> m_sorted_iqtxrx_vector;
  MEM_MAP<uint32_t, ASMDB_ARCH_GROUP_BLOCK_TYPE> m_gid_to_asmdb_block;
  FABGEN3_HSSI_DPRIO_TRANSLATION_MAP m_quad_dprio_translation_map;
  LINK_REGISTRY m_block_index_maps;
  LINK_REGISTRY m_group_index_maps;
  ASMDB_LABELED_SIMPLE_MUX* m_pcie_hip_to_pma_quad_up = nullptr;
  ASMDB_LABELED_SIMPLE_MUX* m_pcie_hip_to_pma_quad_dn = nullptr;
  // The PMA quads and LC tanks of this device, counted on the first container-link build
  // of this builder (a second device in the process counts its own).
  bool m_container_counts_known = false;
  unsigned m_num_quads = 0;
  unsigned m_num_lc_tanks = 0;

 private:
  // get_hssi_index's work, and its answers given without a report: (icd index, block type,
  // channel + 1) -> index.
  int look_up_block_index(uint32_t icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int channel_index) const;
  mutable MEM_UNORDERED_MAP<uint64_t, int> m_block_indices;
  // The gid map of a row of the gid-map table; the table's rows point here.
  GID_MAP* gid_map_member(int row);
  // The shared form of the wrapped-group builders: wraps (block type not 0) and adds.
  void add_built_group(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                       ASMDB_ARCH_GROUP_BLOCK_TYPE container_type, ASMDB_ARCH_GROUP_BASE* group);
  ASMDB_LABELED_SIMPLE_MUX* look_up_link(const LINK_REGISTRY& registry, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                         ASMDB_ARCH_GROUP_BLOCK_TYPE container_type) const;
  // The "$CRAM" readers' per-line names, kept warm from line to line (no allocation a line).
  std::string m_line_block_name;
  std::string m_line_raw_name;
  std::string m_line_bit_name;
  std::string m_line_translated_name;
  // icd_index_of's answers given without a report (block name, block kind -> ICD index).
  FABGEN3_HSSI_GROUP_INDEX_MEMO m_icd_indices;
  // The DPRIO translation rows, hashed for the PMA reader's lookup on every line.
  MEM_UNORDERED_MAP<std::string, std::string> m_dprio_translations;
  // The PLD-side name the RPI table holds under a lookup name; a name it lacks is logged once
  // and entered empty.
  const std::string& resolve_rpi_name(const std::string& lookup_name);
  // The direct-PMA and PCS-bypass row walk: every accepting row sets the bit at the instance
  // of its block type that the name's channel or CMU number gives (`cmu1_marker`: the
  // PCS-bypass CMU 1 group of block type 233 gets -5 instead). True when a row accepted.
  bool place_direct_interface_bit(FABGEN3_PELTRA_HSSI_INTERFACE_TABLE& rows, ASMDB_DIE* die, const std::string& name,
                                  const std::string& block_name, unsigned icd_index, int bit_address, bool cmu1_marker);
  // The number text of the direct walk's current row, kept warm from bit to bit.
  std::string m_channel_text;
};

#endif  // FABGEN3_PELTRA_HSSI_H
