// MOLTA transceiver (HSSI) builder: numbers the transceiver block instances through gid
// maps, creates the transceiver arch groups as pairs of a global group and a quad-local
// twin, and reads the transceiver lines of "$CFF" and "$DPRIO" through a fixed chain of
// quad bit handlers. Each block's groups, handlers and readers live in their own file
// (fabgen3_molta_hssi_pcs, _pma, _hip, _aux, _lc, _10g_corner, _interface).
#ifndef FABGEN3_MOLTA_HSSI_H
#define FABGEN3_MOLTA_HSSI_H

#include <cstdint>
#include <map>
#include <string>

#include "fabgen3_hssi.h"
#include "fabgen3_hssi_pairs.h"

struct FABGEN3_HSSI_QUAD_BIT;

class FABGEN3_MOLTA_HSSI_BUILDER : public FABGEN3_HSSI_BUILDER {
 public:
  using CODE_MAP = FABGEN3_HSSI_PAIRS::CODE_MAP;  // setting -> code (-2: none)

  FABGEN3_MOLTA_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt);
  ~FABGEN3_MOLTA_HSSI_BUILDER() override;

  // ---------------------------------------------------------------- family overrides

  // `line`: a line the IO reader reported before, as the reader left it.
  void handle_hssi_interface_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                    const std::string& target_name, const std::string& source_name,
                                    FABGEN3_REPORTED_LINE* line = nullptr) override;
  // Whether a clock-mux source is one of the fast-mux inputs 8 to 10, which also tie their
  // test-in LEIM; told by the input's number however it is written ("HCLKMXIN010" is input 10).
  static bool is_tied_fast_input(const std::string& source_name);
  FABGEN3_MOLTA_HSSI_BUILDER* cast_to_molta_hssi_builder() override { return this; }
  void populate_hssi_interface_leim_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  void populate_hssi_interface_invert_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  void populate_hssi_interface_clkmux_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  void populate_hssi_interface_wrpbck_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  void populate_hssi_interface_rpmadirect_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override;
  // The instance index, in the block type's gid map, of the block of that type (and, for
  // channel blocks, of that channel) of the container with this icd index; -1 (NO_INDEX)
  // when any step of the lookup failed (each failure is reported).
  int get_hssi_index(uint32_t icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int channel) const override;
  bool ignore_hssi_interface_bit(const std::string& name) const override;
  // Also the names of the PCS-bypass lookups.
  void forget_name_memos() override {
    FABGEN3_HSSI_BUILDER::forget_name_memos();
    m_rpcsbypss_index.forget_names();
  }
  std::size_t num_remembered_names() const override {
    return FABGEN3_HSSI_BUILDER::num_remembered_names() + m_rpcsbypss_index.remembered_names();
  }

  // The base's interface groups, then the PCS-bypass DUMB groups and the fixed power-down,
  // select and bias groups. Hides the base's operation; the IO builder calls it by type.
  void build_hssi_interface_archgroups(ASMDB_DIE* die, uint32_t num_lab_lines, uint32_t num_interface_lines,
                                       uint32_t num_leim_inputs);

  // ---------------------------------------------------------------- maps

  void build_hssi_gid_maps();
  void build_hssi_hip_maps();
  // The hard-IP instance (block type 227) of the PCIe hard IP serving the quad; NO_INDEX
  // after any reported failure.
  uint32_t convert_quad2hip_index(uint32_t quad_icd_index) const;
  // The channel (0 to 3) of a "PMA_SIDE_CLKMUXSEL" bit from its trailing number.
  int get_associated_channel_index(const std::string& name, uint32_t cff_index) const;
  // Diagnostic: the locations of the map's gids on the standard error stream.
  void debug_dump_gid_map(const GID_MAP* gid_map) const;
  bool process_hssi_interface_tables(std::string& a, std::string& b, std::string& c, std::string& d);

  // ---------------------------------------------------------------- arch pairs

  void build_arch_pair_typical_encoded_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, uint32_t global_count,
                                           uint32_t local_count, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                           uint32_t width);
  void build_arch_pair_dumb(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, uint32_t global_count, uint32_t local_count,
                            bool flag, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_arch_pair_typical_stlmapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, uint32_t global_count,
                                         uint32_t local_count, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                         uint32_t bits, CODE_MAP& codes);
  void build_arch_pair_typical_mapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, uint32_t global_count,
                                      uint32_t local_count, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                      uint32_t settings, uint32_t bits, CODE_MAP& codes);
  // The first group of that key in the die's local (true) or global list; null, with the
  // "Missing Arch Group" line and a report, when there is none (or it is of another kind).
  ASMDB_ARCH_GROUP_BASE* find_arch_group_base_hssi(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool local) const;
  ASMDB_ARCH_GROUP_STD* find_arch_group_std_hssi(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool local) const;
  ASMDB_ARCH_GROUP_DUMB* find_arch_group_dumb_hssi(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool local) const;
  ASMDB_ARCH_GROUP_STLMAP* find_arch_group_stlmap_hssi(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool local) const;
  void set_default_for_cff(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, uint32_t value);
  void set_default_for_pair(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, uint32_t value);

  // ---------------------------------------------------------------- group builders

  void build_hssi_pcs_groups(ASMDB_DIE* die);
  void build_hssi_pma_groups(ASMDB_DIE* die);
  void build_hssi_hip_groups(ASMDB_DIE* die);
  void build_hssi_aux_groups(ASMDB_DIE* die);
  void build_hssi_lc_groups(ASMDB_DIE* die);
  void build_hssi_10g_corner_groups(ASMDB_DIE* die);

  // ---------------------------------------------------------------- readers

  // The transceiver lines of "$CFF", kind by kind in a fixed order; each reader takes the
  // run of its own kind at the current line and answers whether lines remain.
  bool read_rba_cff_hssi(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  bool read_rba_cff_6g_pcs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  bool read_rba_cff_10g(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  bool read_rba_cff_6g_pma(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  bool read_rba_cff_aux(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  bool read_rba_cff_hip(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // The run of "QUAD" lines of "$DPRIO", written into the quad-local twins.
  bool read_rba_dprio_quad(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // One "HSSI_DPRIO_RBA_MAP" row: CSR bit name -> quad DPRIO bit name. Always true.
  bool process_hssi_quad_dprio_translation_tables(std::string& key, std::string& value);
  // Forgets what the last file gave: its "$TABLES" rows (translations and RPI rows) and
  // the fast-mux inputs its clock-mux lines recorded. A file reads with its own.
  void clear_rba_tables() {
    m_quad_dprio_translation_map.clear();
    clear_hssi_rpi_table();
    m_primary_arch_info_map.clear();
  }

  // "HIP_RPI" bit: the RPI table's RBA name for the bit name and the quad's hard IP.
  bool handle_hip_rpi_bit(ASMDB_DIE* die, const std::string& name, uint32_t quad_icd_index, uint32_t index,
                          int bit_address);

  // ---------------------------------------------------------------- quad bit handlers
  // Each answers whether the bit name is one of its own, and then names the group (in the
  // output of its kind) and the setting; local: among the quad-local twins. The counting
  // handlers route a bit that several blocks hold by the pass count and the repeat flag.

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
  bool handle_quad_tx_pma_standard_bit(bool local, ASMDB_DIE* die, uint32_t a, uint32_t b, uint32_t c, int channel,
                                       const std::string& name, int bit_address, ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                       ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb,
                                       uint32_t& setting, bool& repeat, uint32_t pass_count);
  bool handle_quad_clkdiv_standard_bit(bool local, ASMDB_DIE* die, uint32_t a, uint32_t b, uint32_t c, int channel,
                                       const std::string& name, int bit_address, ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                       ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb,
                                       uint32_t& setting, bool& repeat, uint32_t pass_count);
  bool handle_quad_rx_pma_standard_bit(bool local, ASMDB_DIE* die, uint32_t a, uint32_t b, uint32_t c, int channel,
                                       const std::string& name, int bit_address, ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                       ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb,
                                       uint32_t& setting, bool& repeat, uint32_t pass_count);
  bool handle_quad_cmu_pma_standard_bit(bool local, ASMDB_DIE* die, uint32_t a, uint32_t b, uint32_t c, int channel,
                                        const std::string& name, int bit_address, ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                        ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb,
                                        uint32_t& setting);
  bool handle_quad_pll_standard_bit(bool local, ASMDB_DIE* die, uint32_t a, uint32_t b, uint32_t c, int channel,
                                    const std::string& name, int bit_address, ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                                    ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting,
                                    bool& repeat, uint32_t pass_count);

  // ---------------------------------------------------------------- PMA-side and interface handlers

  void handle_hssi_pma_side_clkmuxsel(ASMDB_DIE* die, uint32_t quad_icd_index, const std::string& name,
                                      int bit_address);
  void handle_gpllclk_buffers(ASMDB_DIE* die, uint32_t quad_icd_index, const std::string& name, int bit_address);
  void handle_hssi_interface_rpcsbypss(ASMDB_DIE* die, const std::string& name, int bit_address,
                                       uint32_t quad_icd_index);
  void handle_hssi_interface_bias_ct(ASMDB_DIE* die, const std::string& name, int bit_address, uint32_t instance,
                                     ASMDB_ARCH_GROUP_TYPE type, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

  // ---------------------------------------------------------------- PCIe hard IP and LC "$CFF" bits

  // What read_rba_cff_hip does with a bit name: the first word the name holds decides.
  enum HIP_LC_ACTION {
    HIP_LC_ADDRESS,    // a hard-IP port, device or base address bit
    HIP_LC_INTERFACE,  // handle_hssi_interface_aux_lc_10g with block_type
    HIP_LC_SKIP,       // consumed without effect
    HIP_LC_LC_BIT,     // handle_lc_bit with block_type
    HIP_LC_REPORT,     // `report`, nothing else
    HIP_LC_RPI_CUT,    // handle_rpi_bit with the name less its first nine characters
    HIP_LC_RPI,        // handle_rpi_bit with "LC_" + the name
    HIP_LC_CSR,        // the CSR_HIP_IN map
    HIP_LC_UNKNOWN,    // no word of the reader's
  };
  struct HIP_LC_DISPATCH {
    HIP_LC_ACTION action;
    int block_type;
    const char* report;
  };
  // `n` is the name's trailing number (it picks the LC block of "CMU_RDIV" and
  // "CMU_RRESERVED" bits).
  static HIP_LC_DISPATCH dispatch_hip_lc_bit(const std::string& name, uint32_t n);
  // LC CMU and reset bit `n` of the LC instance with this icd index (block type 230's map),
  // in the LC block type given.
  void handle_lc_bit(ASMDB_DIE* die, const std::string& name, int bit_address, uint32_t icd_index, uint32_t n,
                     ASMDB_ARCH_GROUP_BLOCK_TYPE lc_block_type);
  // "WRPBCKSELIN" (setting 0) or "PMASELIN" (setting 1) bit of the interface group of the
  // block type, for the block with this icd index.
  void handle_hssi_interface_aux_lc_10g(ASMDB_DIE* die, const std::string& name, int bit_address, uint32_t icd_index,
                                        ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

  // ---------------------------------------------------------------- fill-ins

  // After "$CRAM": every unset setting of the CMU test-in clock muxes gets its marker, and
  // the count of incomplete muxes is checked against the recorded clock-mux lines.
  void fill_in_hssi_interface_cmutestin_clkmux_archgroups(ASMDB_DIE* die, FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map);
  // Writes a bit of a block-240 pair on the CMU1 dividers only.
  void filter_out_cmu1_divider_from_cmu_pcs_group(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index, bool is_std,
                                                  uint32_t setting, int bit_address);

  // ---------------------------------------------------------------- PMA (fabgen3_molta_hssi_pma)

  // The PMA counts of the die: channels (kind 693), quads (kind 397), CMU channels (the
  // block-221 gid map) and both per quad (0 without quads).
  struct PMA_COUNTS {
    uint32_t channels = 0, quads = 0, cmu_channels = 0, channels_per_quad = 0, cmu_channels_per_quad = 0;
  };
  PMA_COUNTS get_pma_counts() const;
  // The 110 PMA group rows, each logged before its groups.
  void build_hssi_pma_6g_standard_groups(ASMDB_DIE* die);
  // Sets the bit on every channel of the block type in the quad, in the IQ TX/RX clock
  // select group of sub-index -1 (which the rows do not make).
  void handle_dynamic_iqtxrxclken(ASMDB_DIE* die, uint32_t quad_icd_index, int bit_address, uint32_t index,
                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

  // ---------------------------------------------------------------- AUX, LC, 10G corner, interface LEIM table
  // (fabgen3_molta_hssi_aux, _lc, _10g_corner, _interface)

  // Appends the 197 interface LEIM rows to `rows`, keeping what it holds; every call gives
  // the same rows.
  void append_hssi_interface_leim_rows(FABGEN3_HSSI_INTERFACE_TABLE& rows) const;
  // Appends the 14 PCS-bypass rows (not one of the base's tables: the MOLTA group build and
  // handle_hssi_interface_rpcsbypss read it).
  void populate_hssi_interface_rpcsbypss_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) const;
  // 40 x E - 80 for the Y extent E (0, reported, without the location descriptor).
  int32_t cmu_testin_index_size() const;

  // ---------------------------------------------------------------- members

  GID_MAP m_gid_to_quad_map;
  GID_MAP m_gid_to_quad_central;
  GID_MAP m_gid_to_tx_pcs;
  GID_MAP m_gid_to_rx_pcs;
  GID_MAP m_gid_to_tx_pma;
  GID_MAP m_gid_to_rx_pma;
  GID_MAP m_gid_to_cmu_tx_pma;
  GID_MAP m_gid_to_cmu_rx_pma;
  GID_MAP m_gid_to_pcie_hip;
  GID_MAP m_left_gid_to_pcie_hip;   // position among the left-half hard IPs by y -> gid
  GID_MAP m_right_gid_to_pcie_hip;  // the same on the right half
  GID_MAP m_gid_to_channel_pll;
  GID_MAP m_gid_to_cmu_pll;
  GID_MAP m_gid_to_clkdiv_channel;
  GID_MAP m_gid_to_clkdiv_central_cmu0;
  GID_MAP m_gid_to_clkdiv_central_regular;
  GID_MAP m_gid_to_refclk_divider;
  GID_MAP m_gid_to_aux;
  FABGEN3_HSSI_DPRIO_TRANSLATION_MAP m_quad_dprio_translation_map;  // CSR bit name -> DPRIO bit name
  GID_MAP m_gid_to_lc;
  GID_MAP m_gid_to_lc_clkdiv;
  GID_MAP m_gid_to_lc_pll;
  GID_MAP m_gid_to_lc_cmu;
  GID_MAP m_gid_to_10g_corner;
  GID_MAP m_gid_to_10g_rx_cdr_pll;
  GID_MAP m_gid_to_10g_lc_tank_pll;
  GID_MAP m_gid_to_10g_ring_vco_pll;
  GID_MAP m_gid_to_10g_clkdiv;
  GID_MAP m_gid_to_10g_tx_pma;
  GID_MAP m_gid_to_10g_rx_pma;
  GID_MAP m_gid_to_10g_central;
  GID_MAP m_gid_to_10g_refclk_divider;

  // Longest run of passes one line gets from the handler chain.
  static constexpr uint32_t MAX_PASSES = 4;

 private:
  // The handler that took a bit, in chain order.
  enum TAKER {
    TOOK_NONE,
    TOOK_TX_PCS,
    TOOK_RX_PCS,
    TOOK_CMU_PCS,
    TOOK_TX_PMA,
    TOOK_CLKDIV,
    TOOK_RX_PMA,
    TOOK_CMU_PMA,
    TOOK_PLL,
  };
  // Offers the bit to the eight handlers in order; the one that took it.
  int offer_to_handlers(bool local, ASMDB_DIE* die, uint32_t quad_icd_index, int channel, const std::string& name,
                        int bit_address, FABGEN3_HSSI_QUAD_BIT& bit, bool& repeat, uint32_t& pass_count);
  void read_pcs_6g_csr_line(ASMDB_DIE* die, uint32_t quad_icd_index, std::string& name, int bit_address, int& channel,
                            std::string& translated);
  void read_pcs_6g_fixed_line(ASMDB_DIE* die, uint32_t quad_icd_index, const std::string& name, int bit_address,
                              int channel);
  void handle_hip_power_down(ASMDB_DIE* die, uint32_t quad_icd_index, int bit_address);
  void set_interquad_clock_buffer(ASMDB_DIE* die, uint32_t quad_icd_index, const std::string& name, int bit_address);

  FABGEN3_HSSI_PAIRS m_pairs;
  // The PCS-bypass table of handle_hssi_interface_rpcsbypss, filled on its first bit.
  FABGEN3_HSSI_INTERFACE_INDEX m_rpcsbypss_index;
};

#endif  // FABGEN3_MOLTA_HSSI_H
