// VESKA IO builder: IO cells, buffers, interconnect and on-chip termination of the HIO
// and VIO blocks, with the IO $CRAM and $CFF readers. Used by the VESKA and NIXOR family
// builders.
//
// At construction the device's pads are sorted into six kinds, each with a map from pad
// gid to pin index (the IO's instance in the groups of its block type): horizontal IO (4),
// vertical IO (5), clock input (59), negative clock input (60), JTAG (8) and dedicated
// programming (3) pads. The build phase creates the IO groups (PIA input muxes, cell
// configuration, fast clock muxes, buffers, OCT calibration); the readers find them again by
// type, index and block type. The OCT calibration operations live in fabgen3_veska_oct.cpp.
#ifndef FABGEN3_VESKA_IO_H
#define FABGEN3_VESKA_IO_H

#include <cstdint>
#include <string>

#include "fabgen3_io_cell_groups.h"
#include "fabgen3_pll_input_signals.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_VESKA_RBA_COORD_MAP;
class FABGEN3_VESKA_RBA_LEIM_MAP;
class FABGEN3_VESKA_CLOCKS_BUILDER;

class FABGEN3_VESKA_IO_BUILDER {
 public:
  using PIN_INDEX_MAP = MEM_MAP<uint32_t, uint32_t>;
  // Pad names are looked up once per $CFF pad line: hashed.
  using PADNAME_GID_MAP = MEM_UNORDERED_MAP<std::string, uint32_t>;

  // Input signals of an IO cell, each with its PIA input mux group(s), index cache and
  // LEIM record ("DOUTX", "DOUT", "OE", "CE_IN", "CE_OUT", "ACLR", "SCLR", "CLK").
  static constexpr unsigned NUM_IO_INPUT_SIGNALS = 8;
  static constexpr unsigned NUM_LEIM_INTERNAL_NODES = 3;
  static constexpr unsigned NUM_OCT_BLOCKS = 4;
  // PLLs and clock-mux locations whose IO interconnect lines one $CRAM call can follow.
  static constexpr unsigned MAX_LEIM_PLLS = 4;
  static constexpr unsigned MAX_CLKMUX_LOCATIONS = 4;
  // Input interconnect groups (and index caches) per PLL.
  static constexpr unsigned NUM_PLL_LEIM_SIGNALS = 13;
  // The answer of `get_pll_input_bus_index` for a name of no bus.
  static constexpr uint32_t NO_PLL_INPUT_BUS = 0xFFFFFFFFu;

  // `unified_builder` is the owning family builder (reached later through its casts).
  FABGEN3_VESKA_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                           ASMDB_DIRT_INNER* dirt, FABGEN_UNIFIED_BUILDER* unified_builder,
                           FABGEN3_VESKA_RBA_COORD_MAP* rba_coord_map);
  ~FABGEN3_VESKA_IO_BUILDER();
  FABGEN3_VESKA_IO_BUILDER(const FABGEN3_VESKA_IO_BUILDER&) = delete;
  FABGEN3_VESKA_IO_BUILDER& operator=(const FABGEN3_VESKA_IO_BUILDER&) = delete;

  // Whether the pad is a clock-output pad (boolean 14 set, and 15 not valid and set).
  bool is_clkout_pad(const DEV_PAD* pad) const;
  // Debugging hooks; they write nothing.
  void print_debug(const std::string& text) const;
  void print_debug_current_rba_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, const std::string& text,
                                    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;

  // ---- pads

  // Pin index of the pad `gid` and its block type (4, 5, 59, 60, 8 or 3); -1 and block type
  // 0 for the illegal gid (no report) or a gid of no pad kind ("Illegal io").
  int32_t calculate_io_type_and_index(const unsigned& gid, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const;
  // Pin index and block type (4, 5, 59 or 60) of the pad's LVDS partner (the pad whose
  // position its integer item 8 gives); -1 and block type 0 when it has none.
  int32_t calculate_lvds_index(const unsigned& gid, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const;

  // ---- build phase

  // Every IO group, in the fixed order.
  void build_io_groups(ASMDB_DIE* die);
  // The ten PIA input mux groups of one IO block type, `count` instances each.
  void build_io_pia_input_mux_archgroups(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                         unsigned num_lab_lines, unsigned num_first_stage, unsigned num_second_stage);
  // The thirty IO cell configuration groups and their three defaults.
  void build_io_cell_cfg_archgroups(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // The input and output register fast clock muxes.
  void build_io_cell_fast_muxes(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // The IO buffer groups of one block type (4, 5, 59 or 60) with their build-phase markers.
  void build_io_buffer_cff_archgroups(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

  // ---- OCT calibration block (fabgen3_veska_oct.cpp)

  void build_oct_calibration_archgroups(ASMDB_DIE* die);
  // The clock and clear PIA input groups; the last argument is not read (the second stage
  // always has two bits).
  void build_oct_calibration_interface_archgroups(ASMDB_DIE* die, unsigned num_lab_lines, unsigned num_first_stage,
                                                  unsigned num_second_stage);
  // Position of the first OCT interface name found in `name`; 10 ("INVALID") for none.
  uint32_t calculate_leim_to_oct_mux_id(const std::string& name) const;
  // OCT index of the block at the line's X and Y and the Z code that `name` gives; -1 (all
  // bits set), after "gid != DEV_ILLEGAL_GLOBAL_ID", when there is none.
  uint32_t get_oct_archgroup_index(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, const std::string& name) const;
  // The group type and OCT index of an OCT interface line; false (reported) when either is
  // unknown or the index is out of range.
  bool find_oct_interface(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, const std::string& name, int& type,
                          uint32_t& oct_index) const;
  // One "OCT_CFF" bit.
  void handle_cff_for_oct_calibration(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                      const std::string& oct_name, const std::string& bit_name);
  // First- and second-stage IO interconnect lines into an OCT interface signal; the cache
  // and map are the OCT block's (may be null when the reader found no block). In every
  // first-stage handler bit n of `faulty_entries` marks entry n of `line_index` as reported
  // by the reader: it keys the cache but is not written (keep_written_entries of the map).
  void handle_oct_ioim1(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& name,
                        unsigned* line_index, FABGEN_MUX_INDEX_CACHE* cache, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map,
                        unsigned faulty_entries = 0);
  void handle_oct_ioim2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& name,
                        unsigned stage2_bit, unsigned leim_mux_id, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map);

  // ---- IO cell interconnect lines

  // LEIM record key of an IO input signal (1 to 8, plus 100 for the VIO); 0 (or 100) after
  // "Error in RBA file" for a name of no signal.
  uint32_t calculate_leim_mux_id(bool is_vio, const std::string& signal_name) const;
  // First-stage line into an IO cell; `caches` holds the eight caches of the cell's set, in
  // the signal order.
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

  // ---- strict-IO DCD lines

  void handle_dcd_cfg_rio_for_strict_io_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                  const std::string& config_name, unsigned io_index,
                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void handle_dcd_mux_for_strict_io_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                              const std::string& source_name, const std::string& kind_name,
                                              unsigned source_index, unsigned io_index,
                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

  // ---- PLL input interconnect lines (reports filed under the PLL builder's source)

  // Bus index of a numbered signal's name ("CNT_SEL": 0 to 2, its groups' indices): the whole
  // number that ends it. A name that ends in no digit, or in a number past the signal's
  // groups, is reported and gives NO_PLL_INPUT_BUS.
  uint32_t get_pll_input_bus_index(const FABGEN3_PLL_INPUT_SIGNAL& signal, const std::string& name) const;
  // LEIM record key of a PLL input signal, 1 to 13; 0 for a name of no PLL input, and for a
  // "CNT_SEL" name of no bus (reported).
  uint32_t calculate_pll_leim_mux_id(const std::string& name) const;
  // `caches` holds the PLL's thirteen caches, by mux id - 1.
  void handle_ioim1_for_pll(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& name,
                            unsigned* line_index, unsigned pll_index, FABGEN_MUX_INDEX_CACHE* const* caches,
                            FABGEN3_VESKA_RBA_LEIM_MAP* leim_map, unsigned faulty_entries = 0);
  // `source` (the line's first source) is not read.
  void handle_ioim2_for_pll(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& name,
                            const std::string& source, unsigned pll_index, unsigned stage2_bit,
                            FABGEN3_VESKA_RBA_LEIM_MAP* leim_map);

  // ---- readers

  // $CRAM reader (chain protocol): the IH/IV LEIM, DCD configuration and DCD mux runs.
  bool read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // $CFF reader (chain protocol, on the CFF name): IO pad, VR and OCT runs.
  bool read_rba_cff_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Members, in this order. Fixed after construction.
  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  const DEV_PAD_INFO* m_pad_info;
  ASMDB_DIRT_INNER* m_dirt;
  PIN_INDEX_MAP m_hio_gid_to_pin_index_map;
  PIN_INDEX_MAP m_vio_gid_to_pin_index_map;
  PIN_INDEX_MAP m_clk_gid_to_pin_index_map;
  PIN_INDEX_MAP m_neg_clk_gid_to_pin_index_map;
  PIN_INDEX_MAP m_jtag_gid_to_pin_index_map;
  PIN_INDEX_MAP m_dedprog_gid_to_pin_index_map;
  PADNAME_GID_MAP m_padname_gid_map;
  FABGEN_UNIFIED_BUILDER* m_unified_builder;
  FABGEN3_VESKA_RBA_COORD_MAP* m_rba_coord_map;

 private:
  struct CRAM_STATE;
  struct CRAM_LINE;

  // The pad of a gid; null when there is none (or no pad list).
  const DEV_PAD* pad_of(unsigned gid) const;
  // The owner's clocks builder; null, after "Unified Builder Missing", when the owner is
  // neither a VESKA nor a NIXOR family builder.
  FABGEN3_VESKA_CLOCKS_BUILDER* find_clocks_builder() const;
  // The OCT location flag of the owner: its device-variant flag when it is a VESKA family
  // builder, false otherwise.
  bool owner_has_oct_variant_numbering() const;

  // The build-phase engine over this builder's pad classes.
  FABGEN3_IO_CELL_GROUPS cell_groups() const;

  // Checked writes of the reading phase: a missing group writes nothing silently; an
  // instance, bit or line outside the group's mux is reported (at `path`:`line`) and not
  // written. True when written.
  static bool set_std_bit(ASMDB_ARCH_GROUP_STD* group, int value, unsigned bit, unsigned instance, unsigned slot,
                          const char* path, int line);
  static bool set_dumb_bit(ASMDB_ARCH_GROUP_DUMB* group, int value, unsigned instance, const char* path, int line);
  // First stage of a two-stage interconnect mux: the line's bit at the triple's setting
  // (from `cache`) of mux slot 0 of the instance, the triple stored in `leim_map` under
  // `leim_mux_id`, and each routing line's code: 1 << setting in the instance's
  // heterogeneous mux, or (`shared_aux`) the setting in the group's aux mux 0. Faulty
  // entries, and lines beyond the codes (reported), are neither stored nor coded.
  static void write_first_stage(ASMDB_ARCH_GROUP_STD* group, unsigned instance, int bit_address,
                                const unsigned* line_index, unsigned faulty_entries, FABGEN_MUX_INDEX_CACHE* cache,
                                FABGEN3_VESKA_RBA_LEIM_MAP* leim_map, unsigned leim_mux_id, bool shared_aux,
                                const char* path, int line);

  // $CRAM runs and lines.
  void read_cram_leim_1_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                             CRAM_STATE& state);
  void read_cram_leim_2_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                             CRAM_STATE& state);
  void read_cram_dcd_cfg_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                              CRAM_STATE& state);
  void read_cram_dcd_mux_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                              CRAM_STATE& state, bool is_vio);
  // The IO cell at the line's place: its gid (-1 when none), pin index and block type.
  unsigned find_io_cell(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, unsigned io_number, int32_t& io_index,
                        ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const;
  // Which of the two HIO state sets an HIO cell uses: 1 when its pad is on the right.
  unsigned hio_set_of(unsigned gid) const;

  // One $CFF pad line of an "IOH_CFF" (`is_vio` false) or "IOV_CFF" line.
  void read_cff_pad_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& pad_name,
                         const std::string& bit_name, bool is_vio);
};

#endif  // FABGEN3_VESKA_IO_H
