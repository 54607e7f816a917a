// SORVIK IO builder: the pads and IO cells of a SORVIK die, derived from the BROMIX IO builder
// (whose operations of the same names it hides; the pad maps, name lookups, OCT coordinates
// and port-info cache are the base's members). Construction sorts the pads into the BROMIX
// classes (transceiver pads only counted) and names clock pads a second time; the build
// phase creates the IO cells' PIA input, configuration, fast-mux and buffer groups and has
// the family builder's transceiver, DLL and DQS logic builders add their interface groups.
// It also builds the OCT and configuration-block groups, and reads the IO lines of "$CRAM"
// (fabgen3_sorvik_io_cram.cpp) and "$CFF".
#ifndef FABGEN3_SORVIK_IO_H
#define FABGEN3_SORVIK_IO_H

#include <cstdint>

#include "fabgen3_bromix_io.h"

// How the PLL interconnect lines of one LVDS PLL reach it.
enum FABGEN3_PLL_LEIM_TYPE : int32_t {
  FABGEN3_PLL_LEIM_TYPE_HIO = 1,
  FABGEN3_PLL_LEIM_TYPE_VIO = 2,
};

class FABGEN3_SORVIK_IO_BUILDER : public FABGEN3_BROMIX_IO_BUILDER {
 public:
  // Keeps the seven pointers (it owns none of their objects), finds or creates the
  // information tree's node of type 23 under `dirt`, sorts the pads, checks that the eight
  // classes account for every pad, fills the name map and records the OCT blocks. Unlike the
  // BROMIX builder it writes no pad table.
  FABGEN3_SORVIK_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                            ASMDB_DIRT_INNER* dirt, FABGEN_UNIFIED_BUILDER* unified_builder,
                            FABGEN3_BROMIX_ADDRESS_MAP* addr_map, FABGEN3_BROMIX_RBA_COORD_MAP* rba_coord_map);

  // ---- build phase

  // Every IO-side group: the sibling builders' interface groups (when the owner is the SORVIK
  // family builder), then per block type the PIA inputs (4, 5), cell configuration (4, 5),
  // fast muxes (4, 5) and buffers (4, 5, 59, 60), then OCT and configuration block.
  void build_io_groups(ASMDB_DIE* die);
  // The ten two-stage PIA input groups of one IO block type: heterogeneous stages on block
  // type 4 (selection: line j is setting j), the mapped shape on any other.
  void build_io_pia_input_mux_archgroups(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                                         unsigned lines, unsigned first_stage, unsigned second_stage);
  // The 41 configuration groups of one IO block type, with their defaults and code maps.
  void build_io_cell_cfg_archgroups(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block);
  // The input- and output-register clock fast muxes: 7 inputs on block type 4, else 10.
  void build_io_cell_fast_muxes(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block);
  // The buffer groups of one IO block type, with the build-phase markers (-3, -5) on the bits
  // that a cell's pad cannot use.
  void build_io_buffer_cff_archgroups(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block);

  // ---- on-chip termination (fabgen3_sorvik_oct.cpp)

  // The 19 calibration-setting groups of block type 99 with their 3 defaults.
  void build_oct_calibration_archgroups(ASMDB_DIE* die);
  // The 6 interface LEIM groups (5 mapped, "NCLRUSR" heterogeneous) and 2 fast muxes of block
  // type 99; the scan inputs of OCT blocks 0 and 2 are missing from the build.
  void build_oct_calibration_interface_archgroups(ASMDB_DIE* die, unsigned lines, unsigned first_stage,
                                                  unsigned second_stage);
  // The OCT logic group (block type 100, one instance per element 625).
  void build_oct_logic_archgroups(ASMDB_DIE* die);
  // A clock-mux line into the "OCTCLKUSR" (1032) or "OCT_SCAN_CLK" (1033) fast mux of
  // `oct_index`: position 0 for "VCLKMXIN", the trailing number + 1 for "VIOCLKR".
  void handle_oct_fast_mux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& fast_mux_name,
                           const std::string& input_name, int oct_index);
  // An interconnect line of a mapped OCT interface group (first stage: three LAB lines;
  // second stage: null and its setting). The caches, in the order "CLKUSR", "SCAN_CLK",
  // "SCANIN", "SCAN_INMUX", "SCAN_SHFTMUX", number each signal's triples.
  void handle_oct_interface_leim(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                 const std::string& func_name, unsigned, unsigned* line_indices,
                                 unsigned level1_setting, FABGEN_MUX_INDEX_CACHE* clkusr_cache,
                                 FABGEN_MUX_INDEX_CACHE* scan_clk_cache, FABGEN_MUX_INDEX_CACHE* scanin_cache,
                                 FABGEN_MUX_INDEX_CACHE* scan_inmux_cache, FABGEN_MUX_INDEX_CACHE* scan_shftmux_cache,
                                 int oct_index);
  // The same for the heterogeneous "NCLRUSR" group, its one cache, that of the input, in the
  // reader's map.
  void handle_oct_interface_leim_heterogeneous(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                               const std::string& func_name, unsigned* line_indices,
                                               unsigned level1_setting, FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map,
                                               int oct_index);
  // After the first-stage lines: the six OCT interface groups.
  void fill_in_half_populated_oct_leim_archgroups(ASMDB_DIE* die);

  // ---- configuration block (fabgen3_sorvik_cb.cpp)

  // The 14 invert groups (one bit, missing) and 18 interface LEIM groups of the JTAG (8), CRC
  // (10), remote update (13), SPI (14) and oscillator (7) blocks, over the "VIO" LAB lines.
  void build_sorvik_cb_archgroups(ASMDB_DIE* die);
  void build_sorvik_cb_inverter_archgroup(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_TYPE type,
                                          ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int index);
  void build_sorvik_cb_leim(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_TYPE type,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int index);
  // A clock-mux line into a configuration-block clock: a default bit or nothing.
  void handle_sorvik_cb_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& func_name,
                               const std::string& source_name);
  // An interconnect line of the configuration block (first stage: three LAB lines and
  // setting 0; second stage: null and its setting); one cache per interface group in the
  // reader's map. The unnamed number is not read.
  void handle_sorvik_cb_interface_leim(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, unsigned,
                                       const std::string& func_name, FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map,
                                       unsigned* lab_lines, unsigned setting);
  // After the first-stage lines: the 18 interface groups (one destination each in the map).
  void fill_in_half_populated_sorvik_cb_leim_archgroups(ASMDB_DIE* die, FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map);

  // A PLL clock-output pad: booleans 14 and 10 set (10 asked only when 14 is). Null: false.
  bool is_pllclkout_pad(const DEV_PAD* pad) const;

  // ---- IO names

  // The pad that an RBA IO name (`first_part` and its last character `second_part`) and a
  // port name: `io_gid` (the illegal gid on entry) receives its gid; answers its pin index and
  // block type as calculate_io_type_and_index does. A port shorter than two characters is
  // taken from `port_index`: 0 "A0"/"P", 1 "B0"/"N", 2 "A1"/"P", 3 "B1"/"N". Clock and PLL
  // pads are named by the polarity letter, the others by the port.
  int32_t calculate_io_gid_and_index(ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type, unsigned& io_gid, unsigned port_index,
                                     std::string first_part, std::string second_part, std::string port);
  // Pin index and block type (4, 5, 59, 60, 8 or 3) of the pad `gid`; -1 and block type 0
  // for the illegal gid (no report) or a gid of no class ("Illegal io").
  int32_t calculate_io_type_and_index(const unsigned& gid, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const;
  // The schematic port name of IO sub-location 0 to 21 (two name sets, by `flag`); another
  // index is "Bad Index" and leaves `name` as it was.
  void convert_schematic_interface(unsigned index, bool flag, std::string& name) const;
  // The interconnect mux id of an IO interface signal (1 to 8; 0 and a report for an unknown
  // one), plus 100 with `flag`.
  unsigned calculate_leim_mux_id(bool flag, const std::string& signal) const;

  // ---- readers

  // "$CRAM" reader (chain protocol), as the family builder calls it: read_rba_cram_io_routed.
  bool read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // The routing "$CRAM" reader (chain protocol): the clock-mux run, the first-stage LEIM run,
  // the fill-in of every partly populated interconnect group, then the second-stage LEIM
  // run. Each line goes, by the node it drives, to an IO cell or to the sibling builder that
  // owns the node. Without the SORVIK family builder as owner it takes no line.
  bool read_rba_cram_io_routed(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$CFF" reader (chain protocol): the DCD configuration, DQS logic, buffer configuration,
  // LVDS and DLL runs.
  bool read_rba_cff_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$CFF" reader (chain protocol): the on-chip termination lines ("O_CFFOCT").
  bool read_rba_cff_oct(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // ---- IO cell lines

  // One interconnect line of the IO `instance` of `block_type` (0: none, nothing written),
  // by the signal in `node`. A first-stage line (`line_indices`: three LAB lines, -1 where
  // none) takes its first-stage setting from the cache of `key` (on a vertical row the
  // signal's group name: the row's cells share one numbering; the cell's input itself for
  // FABGEN3_IO_CELL_OWN_CACHE: see fabgen3_io_cell_cache_key) and records its LAB lines; a
  // second-stage line (null) is `second_stage_setting` of the second stage. Bit n of
  // `faulty_entries` marks LAB line n as one the reader reported: it keys the cache and
  // nothing records it. An input-register clock line also goes to the DQS logic's post-amble
  // clock.
  void handle_leim_for_io(bool is_vio, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                          const std::string& node, unsigned* line_indices, unsigned second_stage_setting,
                          unsigned instance, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type, unsigned& io_gid,
                          FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map, std::string key, unsigned faulty_entries = 0);
  // One clock-mux line into the input- (259, "CLKIN") or output-register (260, "CLKOUT")
  // clock mux of the IO: setting 0 for a "CLKMXIN" source, `clock_number` + 1 for another
  // clock.
  void handle_clk_mux_for_strict_io_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                              const std::string& source, const std::string& destination,
                                              unsigned clock_number, unsigned instance,
                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

  // ---- "$CFF" IO lines (the vertical flag: the line's prefix is the V form)

  // A DCD configuration bit (the bit name's trailing number, 0 to 65) of the IO that the IO
  // name and port index name; on a horizontal line first offered to the SERDES receiver and
  // transmitter at the line's block.
  void handle_dcdcfg_for_io(bool is_vertical, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                            const std::string& bit_name, const std::string& io_name, unsigned port_index);
  // An IO buffer configuration bit, by its function name, of the IO at `port` ("NA": none).
  void handle_cffcfg_for_io(bool is_vertical, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                            const std::string& func_name, const std::string& io_name, unsigned port_index,
                            const std::string& port);
  // An LVDS bit: set on the two IOs of the A or B ports, or the transmitter enable of the
  // SERDES transmitter at the line's block.
  void handle_cfflvd_for_io(bool is_vertical, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                            const std::string& bit_name, const std::string& io_name, unsigned port_index);

  // ---- PLL interconnect (fabgen3_bromix_pll.cpp; reports under the PLL builder's path)

  // Records that the interconnect lines of PLL `pll_index` come from a vertical (`is_vio`
  // non-zero) or horizontal IO row; the first kind stays, a later other kind is reported.
  // An index outside the LVDS PLLs, or no "$CRAM" reader running, records nothing.
  void check_and_set_pll_leim_type(int pll_index, int is_vio);
  // After the first-stage lines: checks the PLL cache count (14 per LVDS PLL) and completes
  // the 14 PLL input interconnect groups.
  void fill_in_half_populated_sorvik_pll_leim_archgroups(ASMDB_DIE* die, FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map);
  // One PLL input group: per PLL, the routing positions no line set become holes (-2) in
  // both stages' maps and the unset first-stage bits missing (-3), each counted against what
  // the PLL's row kind expects.
  void fill_in_sorvik_pll_leim_heterogeneous_archgroup(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned pll_count);

  // One entry per LVDS PLL while the "$CRAM" reader runs; null otherwise.
  FABGEN3_PLL_LEIM_TYPE* m_pll_leim_types = nullptr;

 private:
  // One call of the "$CRAM" reader: its caches, the owner's builders, the line being read
  // (fabgen3_sorvik_io_cram.cpp).
  class CRAM_SESSION;

  void sort_sorvik_pads(ASMDB_DIRT_INNER* pad_node);
  void fill_sorvik_padname_gid_map();
  // The pin-index map of block type 4, 5, 59 or 60; null for another block type.
  const PIN_INDEX_MAP* io_map(ASMDB_ARCH_GROUP_BLOCK_TYPE block) const;
  // The markers of one buffer group over the cells of `block`.
  void mark_sorvik_buffer_group(int marking, ASMDB_ARCH_GROUP_STD* std_group, ASMDB_ARCH_GROUP_DUMB* dumb_group,
                                ASMDB_ARCH_GROUP_BLOCK_TYPE block);
};

#endif  // FABGEN3_SORVIK_IO_H
