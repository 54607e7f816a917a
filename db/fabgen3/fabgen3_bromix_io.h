// BROMIX IO builder: the pads and IO cells of the horizontal and vertical IO rows, their
// buffers, PIA inputs, interconnect and on-chip termination, with the IO "$CRAM" and "$CFF"
// readers (which also route the IO-side lines of PLLs, SERDES/DPA, DQS logic, clock buffers
// and the configuration block). The BROMIX (48) and MOLTA (7, 47) family builders own one;
// the SORVIK IO builder derives from it.
//
// At construction the device's pads are sorted into six classes, each with a map from pad
// gid to pin index (the IO's instance in every group of its block type): horizontal IO (4),
// vertical IO (5), clock input (59), negative clock input (60), JTAG (8) and dedicated
// programming (3) pads; transceiver pads are only counted. Every pad is also found by name.
// The construction ends by writing the pad table "d:\tmp\io.dmp" into the working directory.
//
// The RBA readers live in fabgen3_bromix_io_read.cpp, the on-chip termination operations in
// fabgen3_bromix_oct.cpp, the configuration-block and bandgap groups in fabgen3_bromix_cb.cpp.
#ifndef FABGEN3_BROMIX_IO_H
#define FABGEN3_BROMIX_IO_H

#include <cstdint>
#include <string>

#include "fabgen3_index_cache_holders.h"
#include "fabgen3_io_leim_fill_in.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_ADDRESS_MAP;
class FABGEN3_BROMIX_RBA_COORD_MAP;

// The cache stored under `key` (a name as written, or the key of what a line is read as,
// fabgen3_input_cache_key.h), created (tuple size 3, owned by the map) when there is none.
FABGEN_MUX_INDEX_CACHE* fabgen3_lookup_io_index_cache(const std::string& key,
                                                      FABGEN3_IO_INDEX_CACHE_MAP& index_cache_map);
// The same for the PLL input lines.
FABGEN_MUX_INDEX_CACHE* fabgen3_lookup_pll_index_cache(const std::string& key,
                                                       FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map);

class FABGEN3_BROMIX_IO_BUILDER {
 public:
  using PIN_INDEX_MAP = MEM_MAP<uint32_t, uint32_t>;
  // Pad names are looked up once per IO line of the reading phase: hashed.
  using PADNAME_GID_MAP = MEM_UNORDERED_MAP<std::string, uint32_t>;
  // Port-info cache: tag -> RBA row -> RBA column -> port index (0, 1) -> port name. The
  // three inner levels are heap objects owned by the builder.
  using PORT_INDEX_MAP = MEM_MAP<int32_t, std::string>;
  using PORT_COLUMN_MAP = MEM_MAP<int32_t, PORT_INDEX_MAP*>;
  using PORT_ROW_MAP = MEM_MAP<int32_t, PORT_COLUMN_MAP*>;
  using PORT_INFO_MAP = MEM_UNORDERED_MAP<std::string, PORT_ROW_MAP*>;
  using OCT_COORD_MAP = MEM_MAP<uint32_t, uint32_t>;

  // Name of the pad table written at construction (a relative name: two backslashes and all).
  static const char* const PAD_TABLE_FILE_NAME;

  // Sorts the pads, finds or creates the information tree's node of type 23 under `dirt`,
  // records the OCT blocks and writes the pad table. `unified_builder` is the owning family
  // builder (reached later through its casts); the constructor calls nothing on it.
  FABGEN3_BROMIX_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                            ASMDB_DIRT_INNER* dirt, FABGEN3_BROMIX_RBA_COORD_MAP* rba_coord_map,
                            FABGEN3_BROMIX_ADDRESS_MAP* addr_map, FABGEN_UNIFIED_BUILDER* unified_builder);
  // Everything empty, null and false; checks and writes nothing. The SORVIK IO builder starts
  // from it and fills the members itself.
  FABGEN3_BROMIX_IO_BUILDER();
  ~FABGEN3_BROMIX_IO_BUILDER();
  FABGEN3_BROMIX_IO_BUILDER(const FABGEN3_BROMIX_IO_BUILDER&) = delete;
  FABGEN3_BROMIX_IO_BUILDER& operator=(const FABGEN3_BROMIX_IO_BUILDER&) = delete;

  // ---- pads

  // Pin index of the pad `gid` and its block type (4, 5, 59, 60, 8 or 3, the first class
  // that holds it); -1 and block type 0 for the illegal gid (no report) or a gid of no class
  // ("Illegal io").
  int32_t calculate_io_type_and_index(const unsigned& gid, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const;
  // Pin index and block type (4, 5, 59 or 60) of the pad's LVDS partner (the pad whose id its
  // integer item 8 gives); -1 and block type 0 when it has none.
  int32_t calculate_lvds_index(const unsigned& gid, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const;
  // The pad that an RBA IO name (`prefix` and `suffix`) with a pad-position index names:
  // `io_gid` (the illegal gid on entry) receives its gid; answers its pin index and block
  // type as calculate_io_type_and_index does. Positions 0 to 3: "A0"/"P", "B0"/"N", "B1"/"P",
  // "A1"/"N".
  int32_t calculate_io_gid_and_index(ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type, unsigned& io_gid, unsigned pad_position,
                                     const std::string& prefix, const std::string& suffix);
  // The same with the buffer numbering: 0 "A0"/"P", 1 "B0"/"N", 3 "B1"/"P", 4 "A1"/"N".
  int32_t calculate_io_buffer_gid_and_index(ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type, unsigned& io_gid,
                                            unsigned pad_position, const std::string& prefix,
                                            const std::string& suffix);
  // A PLL clock-output pad: booleans 14 and 10 set (10 asked only when 14 is). Null: false.
  bool is_pll_clkout_pad(const DEV_PAD* pad) const;
  // The schematic port name of interface position 0 to 21 (two name sets, by `flag`);
  // another position is "Bad Index" and leaves `name` as it was.
  void convert_schematic_interface(unsigned position, bool flag, std::string& name) const;

  // ---- port-info cache (the IO "$CRAM" reader: clock-mux nodes and the ports they feed)

  // Stores the port name in the first free slot (0, then 1) of (tag, row, column); a third
  // is refused with "You CANNOT have more than two blocks driving an LEIM!!!".
  void put_port_info(const std::string& tag, int32_t row, int32_t column, const std::string& port_name);
  // The name in slot `index` of (tag, row, column), or "NA" when nothing is stored there. An
  // unknown tag ("BAD TAG NAME!") or an index above 1 ("BAD INDEX") leaves `port_name` as it was.
  void get_port_info(const std::string& tag, int32_t row, int32_t column, int32_t index, std::string& port_name) const;
  // Frees every level of the cache and leaves it empty; a missing (null) level is reported
  // ("row_col_map != NULL", "port_map != NULL", "index_map != NULL") and passed over. The
  // cache holds what one file's clock-mux lines stored for that file's LEIM lines: the
  // "$CRAM" reader empties it when it starts and when it is done, so that no file sees the
  // ports of another read through the same builder.
  void release_port_info();

  // ---- build phase

  // Every IO-side group, in the fixed order of the steps.
  void build_io_groups(ASMDB_DIE* die);
  // The eleven PIA input groups of one IO block type: `count` instances, two-stage muxes over
  // `num_lab_lines` lines with `num_first_stage` first-stage settings (mapped shape on block
  // type 5 with `num_second_stage` second-stage settings, heterogeneous shape elsewhere).
  void build_io_pia_input_mux_archgroups(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                         unsigned num_lab_lines, unsigned num_first_stage, unsigned num_second_stage);
  // The three clock interconnect groups (two output-register clocks, one input-register
  // clock) of one IO block type; the same shapes.
  void build_io_clk_leim_archgroups(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                    unsigned num_lab_lines, unsigned num_first_stage, unsigned num_second_stage);
  // One single-instance interface interconnect group of the mapped shape, whatever the block
  // type; no progress line.
  void build_interface_leim_archgroup(ASMDB_DIE* die, int index, ASMDB_ARCH_GROUP_TYPE type,
                                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned num_lab_lines,
                                      unsigned num_first_stage, unsigned num_second_stage);
  // The cell configuration groups of one IO block type (some on MOLTA devices only) with their
  // default settings and code maps.
  void build_io_cell_cfg_archgroups(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // The input- and output-register clock fast muxes of one IO block type.
  void build_io_cell_fast_muxes(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // The buffer groups of one IO block type with their build-phase markers.
  void build_io_buffer_cff_archgroups(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

  // ---- on-chip termination (fabgen3_bromix_oct.cpp)

  // Records the x and y of every OCT block (element 548) by OCT index.
  void initialize_oct();
  void build_oct_calibration_archgroups(ASMDB_DIE* die);
  // The termination groups of the IOs of block type 4 or 5.
  void build_io_oct_archgroups(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_oct_logic_archgroups(ASMDB_DIE* die);

  // ---- configuration block and bandgap (fabgen3_bromix_cb.cpp)

  void build_configuration_archgroups(ASMDB_DIE* die);
  void build_bgen_archgroups(ASMDB_DIE* die);

  // ---- readers (fabgen3_bromix_io_read.cpp)

  // "$CRAM" reader (chain protocol): the clock-mux run ("IH_CLKMUX", "IV_CLKMUX"), the
  // first-stage LEIM run ("IH_LEIM_1", "IV_LEIM_1"), the fill-in of every partly populated
  // LEIM group, then the second-stage LEIM run ("IH_LEIM_2", "IV_LEIM_2"). Each line goes, by
  // the name of the node it drives, to an IO cell or to the sibling builder that owns the
  // node. The index caches of the LEIM lines start empty on every call.
  bool read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$CFF" reader (chain protocol): the DCD configuration run, the DQS-logic reader, the
  // CFFCFG and CFFLVD runs, the DLL reader, the leveling reader, in this order.
  bool read_rba_cff_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // One bit of an IO cell's input- or output-register clock fast mux (group 259, or 260
  // index 0 or 1, by "CLKIN", "CLKOUT0", "CLKOUT1" in `destination`): setting 0 for a
  // "CLKMXIN" source, the source index + 1 for another clock source.
  void handle_clk_mux_for_strict_io_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                              const std::string& source, const std::string& destination,
                                              unsigned source_index, unsigned io_index,
                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // One LEIM bit of an IO cell input, by the signal in `signal_name`. A first-stage bit
  // (`line_index`: the LAB line of each internal node, -1 for none) takes its level-0 setting
  // from the cache of `cache_key` (of the group's name on a vertical line, whose cells share
  // one numbering; of the cell's input itself for FABGEN3_IO_CELL_OWN_CACHE: see
  // fabgen3_io_cell_cache_key) and records each line's setting and node; a second-stage bit
  // (null) is setting `setting` of the second stage. Bit n of `faulty_entries` marks node n's
  // line as one the reader reported: it keys the cache, nothing records it. Block type 0 (no
  // pad) writes nothing.
  void handle_leim_for_io(bool is_vio, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                          const std::string& signal_name, const unsigned* line_index, unsigned setting,
                          unsigned io_index, const ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type, const unsigned& gid,
                          FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map, const std::string& cache_key,
                          unsigned faulty_entries = 0);

  // PLL input LEIM lines (reports filed under the PLL builder's source). One bit of the
  // input group that the signal in `name` selects, at instance `pll_index` of block type 42
  // or 44; first and second stage as in handle_leim_for_io, the cache keyed by what the line
  // is read as (the PLL, the signal and its bus bit), whatever else the name holds.
  void handle_pll_interface_leim(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, unsigned pll_index,
                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const std::string& name,
                                 FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map, const unsigned* line_indices,
                                 unsigned setting, unsigned faulty_entries = 0);
  // After the first-stage lines: checks that every input of every PLL had lines and
  // completes every PLL input group.
  void fill_in_half_populated_pll_leim_archgroups(ASMDB_DIE* die, FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map);

  // "$CFF" lines of one IO bit: bit name, IO name (its last character is the pad letter) and
  // port code. `is_vertical`: the line's prefix is the V form.
  void handle_dcdcfg_for_io(bool is_vertical, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                            const std::string& bit_name, const std::string& io_name, unsigned port_code);
  void handle_cffcfg_for_io(bool is_vertical, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                            const std::string& bit_name, const std::string& io_name, unsigned port_code);
  void handle_cfflvd_for_io(bool is_vertical, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                            const std::string& bit_name, const std::string& io_name, unsigned port_code);
  // "$CFF" reader (chain protocol): the on-chip termination lines ("O_CFFOCT").
  bool read_rba_cff_oct(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Interface LEIM fill-ins (fabgen3_bromix_io_fill_in.cpp, _clocks.cpp) and SERDES/DPA lines (_serdes_dpa.cpp).
  // What a line is read as (its input's key, or a node name) -> the index cache of its first-stage
  // triples; the reader owns the map and its caches.
  using INDEX_CACHE_MAP = MEM_UNORDERED_MAP<std::string, FABGEN_MUX_INDEX_CACHE*>;
  // ---- small blocks (fabgen3_bromix_oct.cpp, _cb.cpp, _tsd.cpp) and interface LEIM fill-ins (_io_fill_in.cpp)
  // Index caches per OCT block that the IO "$CRAM" reader keeps for each indexed OCT signal
  // ("REGSCAN", "ENSERUSR", "SER_DATA_FROM_CORE"): one per OCT block, at least ten.
  static constexpr unsigned NUM_OCT_INDEX_CACHES = 10;
  unsigned num_oct_index_caches() const {
    return m_num_octs > NUM_OCT_INDEX_CACHES ? m_num_octs : NUM_OCT_INDEX_CACHES;
  }
  // OCT index of the block that the line's X and Y name: die coordinates, or with
  // `use_address_map` an address-map position that the owning family builder converts. The
  // lower index wins; 0 (reported "found") when no OCT block stands there.
  unsigned calculate_oct_index(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, bool use_address_map) const;
  // The same, telling whether an OCT block stands there: false (reported "found") when none
  // does or the position is not known; `oct_index` is written only when one does.
  bool locate_oct_index(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, bool use_address_map, unsigned* oct_index) const;
  // Whether the OCT block at die (x, y) serves a vertical IO row (top or bottom edge); false
  // for a horizontal row (left or right edge, corners included). The die is not read.
  bool is_vio_oct(ASMDB_DIE* die, unsigned x, unsigned y) const;
  // An interface LEIM group of the OCT calibration blocks (block type 99).
  void build_oct_interface_leim_archgroup(ASMDB_DIE* die, int index, ASMDB_ARCH_GROUP_TYPE type, unsigned num_lab_lines,
                                          unsigned num_first_stage, unsigned num_second_stage);
  // A clock-mux line into the OCT CLKUSR fast mux, by its source node.
  void handle_oct_fast_mux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& source_name);
  // An interconnect line of an OCT calibration block: a first-stage line gives its three LAB
  // lines (-1 where a position is empty) and setting 0, a second-stage line null and its
  // setting. The caches number the first-stage triples of each signal (the indexed ones per
  // OCT index, num_oct_index_caches() each). The unnamed number is not read.
  void handle_oct_interface_leim(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                 const std::string& func_name, unsigned, unsigned* line_indices, unsigned setting,
                                 FABGEN_MUX_INDEX_CACHE* clkusr_cache, FABGEN_MUX_INDEX_CACHE* nclrusr_cache,
                                 FABGEN_MUX_INDEX_CACHE* clkenusr_cache, FABGEN_MUX_INDEX_CACHE** regscan_caches,
                                 FABGEN_MUX_INDEX_CACHE** enserusr_caches,
                                 FABGEN_MUX_INDEX_CACHE** ser_data_from_core_caches);
  // An "IOS2PLOAD" interconnect line: it reaches every OCT logic block whose IO bank name the
  // node name contains; one cache per OCT logic block.
  void handle_oct_s2pload_interface_leim(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                         const std::string& func_name, unsigned, unsigned* line_indices,
                                         unsigned setting, FABGEN_MUX_INDEX_CACHE** s2pload_caches);
  // After the reader's passes: every OCT interface LEIM group.
  void fill_in_half_populated_oct_leim_archgroups(ASMDB_DIE* die);
  // One invert group (one bit, marked missing) or one interface LEIM group of the
  // configuration block or bandgap; the last argument is not read.
  void build_cb_inverter_archgroup(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_TYPE type,
                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int);
  void build_cb_leim(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_TYPE type, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                     int);
  // A clock-mux line into a configuration-block clock: a default bit or nothing.
  void handle_cb_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& func_name,
                        const std::string& source_name);
  // An interconnect line of the configuration block or bandgap (first-stage: three LAB
  // lines and setting 0; second-stage: null and its setting). The map, which the IO "$CRAM"
  // reader owns, keeps one cache per interface group. The unnamed number is not read.
  void handle_cb_interface_leim(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, unsigned,
                                const std::string& func_name, FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map,
                                unsigned* line_indices, unsigned setting);
  // After the reader's passes: the 17 interface LEIM groups of the configuration block and
  // bandgap.
  void fill_in_half_populated_cb_leim_archgroups(ASMDB_DIE* die, FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map);
  // After the reader's passes: the TSD's interface LEIM groups.
  void fill_in_half_populated_tsd_leim_archgroups(ASMDB_DIE* die);
  // Complete an interface LEIM group of the mapped (aux and selection muxes) or heterogeneous
  // shape after its first-stage lines: untouched line entries become holes (-2), untouched
  // first-stage settings of `count` instances missing (-3); counts other than the expected
  // ones (missing 0xFFFFFFFF: as many as are set) are reported.
  void fill_in_half_populated_leim_archgroup(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned count,
                                             unsigned expected_number_of_aux_mux_holes,
                                             unsigned expected_number_of_level0_mux_holes);
  void fill_in_half_populated_leim_heterogeneous_archgroup(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned count,
                                                           unsigned expected_number_of_aux_mux_holes,
                                                           unsigned expected_number_of_level0_mux_holes);
  // After the reader's passes: every clock-buffer interface group of the owner's clocks builder.
  void fill_in_half_populated_clkbuf_leim_archgroups(ASMDB_DIE* die);
  // An "IOREG_DPA" interconnect line: `rx_index` and `tx_index` are the receiver (element 66)
  // and transmitter (element 67) channels of the destination (-1: none); a first-stage line
  // gives its three routing lines (-1: none), a second-stage line null and its setting. Bit n
  // of `faulty_entries` marks routing line n as reported by the reader: it keys the cache only.
  void handle_serdes_dpa_interface_leim(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, unsigned rx_index,
                                        unsigned tx_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                        const std::string& name, INDEX_CACHE_MAP* index_cache_map,
                                        const unsigned* line_indices, unsigned setting, unsigned faulty_entries = 0);
  // An "IOREG_DPA" clock-mux line: the clock select of TX data group 4 ("IOREG_DPA2") or 9
  // ("IOREG_DPA1") of transmitter channel `tx_index` (element 67).
  void handle_tx_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& name,
                        unsigned tx_index);
  // After the reader's passes: every SERDES/DPA interface group (the map is not read).
  void fill_in_half_populated_serdes_dpa_leim_archgroups(ASMDB_DIE* die, INDEX_CACHE_MAP* index_cache_map);
  // An "IRH_DCD_CFG" RIO bit (n, k) of the receiver or transmitter channel at the line's block.
  void handle_dcd_cfg_rio_for_rx_outputs(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, int k, int rx,
                                         int n);
  void handle_dcd_cfg_rio_for_rx_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, unsigned k,
                                           unsigned rx, unsigned n);
  void handle_dcd_cfg_rio_for_tx_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, unsigned k,
                                           unsigned tx, unsigned n);

  // Members, in this order.
  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  const DEV_PAD_INFO* m_pad_info;
  ASMDB_DIRT_INNER* m_dirt;
  PIN_INDEX_MAP m_gid_to_hio_index_map;      // block type 4
  PIN_INDEX_MAP m_gid_to_vio_index_map;      // block type 5
  PIN_INDEX_MAP m_gid_to_clk_index_map;      // block type 59
  PIN_INDEX_MAP m_gid_to_neg_clk_index_map;  // block type 60
  PIN_INDEX_MAP m_gid_to_jtag_index_map;     // block type 8
  PIN_INDEX_MAP m_gid_to_dedprog_index_map;  // block type 3
  PADNAME_GID_MAP m_padname_gid_map;
  FABGEN3_BROMIX_RBA_COORD_MAP* m_rba_coord_map;  // the family builder's
  PORT_INFO_MAP m_port_info_map;
  // The "$CRAM" readers' caches by block: kept for the next file, emptied after each.
  FABGEN3_IO_CRAM_CACHES m_cram_caches;
  OCT_COORD_MAP m_oct_index_to_x_map;
  OCT_COORD_MAP m_oct_index_to_y_map;
  uint32_t m_num_octs;
  uint32_t m_num_oct_logic_blocks;                    // set when the OCT logic groups are built
  FABGEN3_BROMIX_ADDRESS_MAP* m_addr_map;             // the family builder's
  MEM_VECTOR<std::string> m_oct_logic_io_bank_names;  // by OCT logic block
  FABGEN_UNIFIED_BUILDER* m_unified_builder;          // the owner
  bool m_has_hssi_pads;                               // MOLTA with transceiver pads: they are no clock pads
  bool m_is_molta;
  // The groups the interface fill-ins complete, found once per die: the "$CRAM" readers start
  // a pass at their fill-in phase, build_io_groups forgets them.
  FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_STD> m_fill_in_groups;

 private:
  // One call of the "$CRAM" reader: its caches, the owner's builders, the line being read.
  class CRAM_READER;

  // The pad of a gid; null when there is none (or no pad list).
  const DEV_PAD* pad_of(unsigned gid) const;
  // Steps of the construction.
  void set_family_flags();
  ASMDB_DIRT_INNER* find_or_create_pad_node();
  void sort_pads(ASMDB_DIRT_INNER* pad_node);
  void fill_padname_gid_map(uint32_t total_pads);
  // Writes the pad table: one line per pad site (element 602).
  void write_pad_table() const;
  // The two name lookups; `buffer_numbering` picks the buffer side's pad positions.
  int32_t calculate_named_io(ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type, unsigned& io_gid, unsigned pad_position,
                             const std::string& prefix, const std::string& suffix, bool buffer_numbering);
  // The buffer groups' build-phase markers of one pad pass.
  void mark_buffer_group(unsigned pass, ASMDB_ARCH_GROUP_STD* std_group, ASMDB_ARCH_GROUP_DUMB* dumb_group,
                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // Bit 1 of every clock or negative clock cell's pin mode: missing.
  void mark_pin_mode(ASMDB_ARCH_GROUP_STD* group, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
};

#endif  // FABGEN3_BROMIX_IO_H
