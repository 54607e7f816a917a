// GLEVOR IO builder: the pads, the IO cells and buffers, the on-chip termination (OCT)
// calibration block and the IO end of the transceiver interface.
//
// At construction the device's pads are sorted into eight kinds: six kept, each with a map
// from pad gid to cell index (HIO 4, VIO 5, clock 59, negative clock 60, JTAG 8, dedicated
// programming 3), and the transceiver input and output pads, only counted. The build phase
// creates the IO groups with the engine the VESKA IO builder uses (fabgen3_io_cell_groups),
// the OCT groups (fabgen3_glevor_oct.cpp) and, through the family builder, the transceiver
// interface groups. Its readers place the IO interconnect, DCD and cell bits by the rules the
// VESKA IO builder shares (fabgen3_io_cell_lines), routing each interconnect line to the IO
// cell, OCT, PLL, clock, control-block and transceiver destinations its names give.
#ifndef FABGEN3_GLEVOR_IO_H
#define FABGEN3_GLEVOR_IO_H

#include <cstdint>
#include <string>

#include "fabgen3_io_cell_groups.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_GLEVOR_RBA_COORD_MAP;
class FABGEN3_GLEVOR_UNIFIED_BUILDER;
class FABGEN3_VESKA_RBA_LEIM_MAP;

class FABGEN3_GLEVOR_IO_BUILDER {
 public:
  using PIN_INDEX_MAP = MEM_MAP<uint32_t, uint32_t>;

  static constexpr unsigned NUM_OCT_BLOCKS = 3;

  // The family builder and the coordinate map are not owned: they are only stored.
  FABGEN3_GLEVOR_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                            ASMDB_DIRT_INNER* dirt, FABGEN_UNIFIED_BUILDER* unified_builder,
                            FABGEN3_GLEVOR_RBA_COORD_MAP* rba_coord_map);
  ~FABGEN3_GLEVOR_IO_BUILDER();
  FABGEN3_GLEVOR_IO_BUILDER(const FABGEN3_GLEVOR_IO_BUILDER&) = delete;
  FABGEN3_GLEVOR_IO_BUILDER& operator=(const FABGEN3_GLEVOR_IO_BUILDER&) = delete;

  // Cell index of the pad `gid` and its block type (4, 5, 59, 60, 8 or 3); -1 and block type
  // 0 for the illegal gid (no report) or a gid of no kept kind ("Illegal io!  pad: ...").
  int32_t calculate_io_type_and_index(const unsigned& gid, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const;
  // Debugging hooks; they write nothing.
  void print_debug(std::string text) const;
  void print_debug_current_rba_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, std::string text,
                                    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;

  // ---- build phase

  // Every IO group, in the fixed order, then the transceiver interface groups.
  void build_io_groups(ASMDB_DIE* die);
  void build_io_pia_input_mux_archgroups(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                         unsigned num_lab_lines, unsigned num_first_stage, unsigned num_second_stage);
  void build_io_cell_cfg_archgroups(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_io_cell_fast_muxes(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_io_buffer_cff_archgroups(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

  // ---- OCT calibration blocks (fabgen3_glevor_oct.cpp)

  void build_oct_calibration_archgroups(ASMDB_DIE* die);
  // The clock and clear interface groups; the last argument is not read (the second stage
  // always has two bits).
  void build_oct_calibration_interface_archgroups(ASMDB_DIE* die, unsigned num_lab_lines, unsigned num_first_stage,
                                                  unsigned num_second_stage);
  // 0 for a name containing "OCTCLKUSR", else 1 for "OCTNCLRUSR", else 8 ("INVALID").
  uint32_t calculate_leim_to_oct_mux_id(const std::string& name) const;
  // OCT index of the block at the line's X and Y and the sub-location the name gives; -1
  // (all bits set), after "gid != DEV_ILLEGAL_GLOBAL_ID", when there is none.
  uint32_t get_oct_archgroup_index(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, const std::string& name) const;
  // One "OCT_CFF" bit of the block `oct_name` names.
  void handle_cff_for_oct_calibration(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, std::string oct_name,
                                      std::string bit_name);
  // First- and second-stage interconnect lines into an OCT interface signal; the cache and
  // map are the OCT block's, every line of a block under mux id 0. A 2B line (`stage2_bit` 1)
  // writes the block's second-stage codes. Bit n of `faulty_entries` marks entry n of the
  // triple as reported by the reader: it keys the cache as read but gets no code or record.
  void handle_oct_ioim1(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& name,
                        unsigned* line_index, FABGEN_MUX_INDEX_CACHE* cache, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map,
                        unsigned faulty_entries = 0);
  void handle_oct_ioim2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& name,
                        unsigned stage2_bit, unsigned leim_mux_id, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map);

  // ---- readers

  // "$CRAM" reader (chain protocol): "IH_HSSI_CLKIN"; "IH_LEIM_1", "IV_LEIM_1"; "IH_LEIM_2A",
  // "IH_LEIM_2B", "IV_LEIM_2A", "IV_LEIM_2B"; "IRH_DCD_CFG", "IRV_DCD_CFG"; "IH_DCD_MUX";
  // "IV_DCD_MUX".
  bool read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$CFF" reader (chain protocol): "IOH_CFF", "IOV_CFF", "VR_TEST", "VR_TRIM", "OCT_CFF".
  bool read_rba_cff_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // Whether the pad drives a clock out: boolean 14 set, boolean 15 not both valid and set.
  bool is_clkout_pad(DEV_PAD* pad);

  // ---- IO cell interconnect and DCD lines (the rules the VESKA IO builder follows too)

  static constexpr unsigned NUM_LEIM_INTERNAL_NODES = 3;
  static constexpr unsigned NUM_IO_INPUT_SIGNALS = 8;
  static constexpr unsigned NUM_M_PLLS = 6;
  static constexpr unsigned NUM_G_PLLS = 2;
  static constexpr unsigned NUM_PLL_LEIM_SIGNALS = 13;
  static constexpr unsigned NUM_CB_LEIM_SIGNALS = 12;
  static constexpr unsigned MAX_CLKMUX_LOCATIONS = 6;

  // Cell index and block type (4, 5, 59 or 60) of the pad's differential partner; -1 and
  // block type 0 when it has none.
  int32_t calculate_lvds_index(const unsigned& gid, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const;
  // LEIM mux id of an IO cell input: 1 to 8 ("DOUTX" before "DOUT"), plus 100 on a VIO cell;
  // 0 (or 100) after "Error in RBA file" for a name of no input.
  uint32_t calculate_leim_mux_id(bool is_vio, const std::string& signal_name) const;
  // First-stage line into an IO cell; `caches` holds the eight caches of the cell's set in
  // signal order. Bit n of `faulty_entries` marks entry n of the triple as reported by the
  // reader: it keys the cache but is neither stored nor coded.
  void handle_ioim1_for_hio(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& signal_name,
                            unsigned* line_index, unsigned io_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                            FABGEN_MUX_INDEX_CACHE* const* caches, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map,
                            unsigned faulty_entries = 0);
  void handle_ioim1_for_vio(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& signal_name,
                            unsigned* line_index, unsigned io_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                            FABGEN_MUX_INDEX_CACHE* const* caches, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map,
                            unsigned faulty_entries = 0);
  // Second-stage line into an IO cell: bit 0 (2A) or 1 (2B); a 2B line writes the codes.
  void handle_ioim2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& signal_name,
                    unsigned stage2_bit, unsigned io_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                    FABGEN3_VESKA_RBA_LEIM_MAP* leim_map, unsigned leim_mux_id, bool is_vio);
  void handle_dcd_mux_for_strict_io_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                              const std::string& source_name, const std::string& kind_name,
                                              unsigned source_index, unsigned io_index,
                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void handle_dcd_cfg_rio_for_strict_io_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                  const std::string& config_name, unsigned io_index,
                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

  // ---- PLL input interconnect lines (fabgen3_glevor_pll.cpp; reports filed there)

  // LEIM mux id of a PLL input: 1 to 10, "CNT_SEL" n 11 + n; 0 for a name of no input.
  uint32_t calculate_pll_leim_mux_id(const std::string& name) const;
  // `caches` holds the PLL's thirteen caches, by mux id - 1; `block_type` 42 or 44.
  void handle_ioim1_for_pll(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& name,
                            unsigned* line_index, unsigned pll_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                            FABGEN_MUX_INDEX_CACHE* const* caches, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map,
                            unsigned faulty_entries = 0);
  // `source` (the line's first entry's destination) is not read.
  void handle_ioim2_for_pll(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& name,
                            const std::string& source, unsigned pll_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                            unsigned stage2_bit, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map);
  // ---- control-block inputs (fabgen3_glevor_cb.cpp)

  // Mux id (1 to 12) of the control-block signal the name contains, 0 for none.
  unsigned calculate_cb_leim_mux_id(const std::string& name) const;
  // First-stage line into a control-block input: `caches` holds the twelve signal caches,
  // the cache of mux id k at k - 1; `block_type` is not read. Bit k of `faulty_entries`
  // marks entry k of `line_indicies` as reported by the reader: it keys the cache but is not
  // written.
  void handle_ioim1_for_cb(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& dest_name,
                           unsigned* line_indicies, unsigned instance, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                           FABGEN_MUX_INDEX_CACHE** caches, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map,
                           unsigned faulty_entries = 0);
  // Second-stage line: `stage` 0 for a 2A line, 1 for a 2B line (which then writes the
  // input codes from `leim_map`); `source_name` and `block_type` are not read.
  void handle_ioim2_for_cb(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& dest_name,
                           const std::string& source_name, unsigned instance, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                           unsigned stage, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map);

  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  const DEV_PAD_INFO* m_pad_info = nullptr;
  ASMDB_DIRT_INNER* m_dirt = nullptr;
  // Pad gid to cell index, by block type: 4, 5, 59, 60, 8, 3.
  PIN_INDEX_MAP m_gid_to_hio_map;
  PIN_INDEX_MAP m_gid_to_vio_map;
  PIN_INDEX_MAP m_gid_to_clk_map;
  PIN_INDEX_MAP m_gid_to_neg_clk_map;
  PIN_INDEX_MAP m_gid_to_jtag_map;
  PIN_INDEX_MAP m_gid_to_dedprog_map;
  // Pad names are looked up once per "$CFF" pad line: hashed.
  MEM_UNORDERED_MAP<std::string, uint32_t> m_padname_gid_map;
  FABGEN_UNIFIED_BUILDER* m_unified_builder = nullptr;
  FABGEN3_GLEVOR_RBA_COORD_MAP* m_rba_coord_map = nullptr;

 private:
  // The build-phase engine over this builder's pad classes.
  FABGEN3_IO_CELL_GROUPS cell_groups() const;
  FABGEN3_IO_PAD_CLASSES pad_classes() const;
  struct CRAM_STATE;
  // "$CRAM" lines of the interconnect and DCD passes.
  void read_cram_hssi_clkin_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                 CRAM_STATE& state);
  void read_cram_leim_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                           CRAM_STATE& state, bool first_stage);
  void read_cram_dcd_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                          CRAM_STATE& state, int kind);
  // The HIO set (0 or 1) of the pad with this gid.
  unsigned hio_set_of(unsigned gid) const;
  // The IO cell at the line's place (sub-location 7 x `pad_number`): its gid (-1 when none),
  // cell index and block type.
  unsigned find_io_cell(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, unsigned pad_number, int32_t& io_index,
                        ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const;
  // The clock and control-block destinations of the "$CRAM" reader: the line's triple is the
  // state's, bit k of `faulty_entries` marking entry k as reported (first stage only).
  unsigned count_clkmux_locations(FABGEN3_GLEVOR_UNIFIED_BUILDER* glevor) const;
  void route_clock_hssi_clkin(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, CRAM_STATE& state);
  void route_clock_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, CRAM_STATE& state, bool first_stage,
                        unsigned stage2_bit, unsigned faulty_entries);
  void route_cb_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, CRAM_STATE& state, bool first_stage,
                     unsigned stage2_bit, unsigned faulty_entries);
  void fill_in_clock_hssi_level2(ASMDB_DIE* die, CRAM_STATE& state);
  void fill_in_transceiver_interface(ASMDB_DIE* die, CRAM_STATE& state);
  // One "IOH_CFF" or "IOV_CFF" line.
  void read_cff_pad_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& pad_name,
                         const std::string& bit_name, bool is_vio);
  // The group and OCT index of an OCT interface line; false (reported) when the name names
  // no interface or no block, or the index is past the blocks.
  bool find_oct_interface(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& name,
                          ASMDB_ARCH_GROUP_STD*& group, uint32_t& oct_index) const;
};

#endif  // FABGEN3_GLEVOR_IO_H
