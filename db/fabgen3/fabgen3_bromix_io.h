// BROMIX IO builder: the pads and IO cells of the horizontal and vertical IO rows, their
// buffers, PIA inputs, interconnect and on-chip termination, with the IO "$CRAM" and "$CFF"
// readers (which also route the IO-side lines of PLLs, SERDES/DPA, DQS logic, clock buffers
// and the configuration block). Reused by SORVIK and MOLTA. The on-chip termination
// operations live in fabgen3_bromix_oct.cpp.
#ifndef FABGEN3_BROMIX_IO_H
#define FABGEN3_BROMIX_IO_H

#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_ADDRESS_MAP;
class FABGEN3_BROMIX_RBA_COORD_MAP;

class FABGEN3_BROMIX_IO_BUILDER {
 public:
  // `unified_builder` is the owning family builder (reached later through its casts); the
  // constructor calls nothing on it.
  FABGEN3_BROMIX_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                            ASMDB_DIRT_INNER* dirt, FABGEN3_BROMIX_RBA_COORD_MAP* rba_coord_map,
                            FABGEN3_BROMIX_ADDRESS_MAP* addr_map, FABGEN_UNIFIED_BUILDER* unified_builder);
  ~FABGEN3_BROMIX_IO_BUILDER();
  FABGEN3_BROMIX_IO_BUILDER(const FABGEN3_BROMIX_IO_BUILDER&) = delete;
  FABGEN3_BROMIX_IO_BUILDER& operator=(const FABGEN3_BROMIX_IO_BUILDER&) = delete;

  // Build phase: the IO-side groups of block types 4, 5, 59 and 60.
  void build_io_groups(ASMDB_DIE* die);
  // "$CRAM" reader (chain protocol): the clock-mux run, then the LEIM_1 run, then the LEIM_2
  // run, each of horizontal and vertical IO lines.
  bool read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$CFF" reader (chain protocol): the IO, DQS-logic, DLL and leveling runs, in order.
  bool read_rba_cff_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$CFF" reader (chain protocol): the on-chip termination lines ("O_CFFOCT").
  bool read_rba_cff_oct(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Interface LEIM fill-ins (fabgen3_bromix_io_fill_in.cpp, _clocks.cpp) and SERDES/DPA lines (_serdes_dpa.cpp).
  // Destination node name -> the index cache of its first-stage triples; the reader owns the map and its caches.
  using INDEX_CACHE_MAP = MEM_UNORDERED_MAP<std::string, FABGEN_MUX_INDEX_CACHE*>;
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
  // ("IOREG_DPA1") of `channel`.
  void handle_tx_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& name,
                        unsigned channel);
  // After the reader's passes: every SERDES/DPA interface group (the map is not read).
  void fill_in_half_populated_serdes_dpa_leim_archgroups(ASMDB_DIE* die, INDEX_CACHE_MAP* index_cache_map);
  // An "IRH_DCD_CFG" RIO bit (n, k) of the receiver or transmitter channel at the line's block.
  void handle_dcd_cfg_rio_for_rx_outputs(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, int k, int rx,
                                         int n);
  void handle_dcd_cfg_rio_for_rx_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, unsigned k,
                                           unsigned rx, unsigned n);
  void handle_dcd_cfg_rio_for_tx_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, unsigned k,
                                           unsigned tx, unsigned n);

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  const DEV_PAD_INFO* m_pad_info;
  ASMDB_DIRT_INNER* m_dirt;
  FABGEN3_BROMIX_RBA_COORD_MAP* m_rba_coord_map;
  FABGEN3_BROMIX_ADDRESS_MAP* m_addr_map;
  FABGEN_UNIFIED_BUILDER* m_unified_builder;
};

#endif  // FABGEN3_BROMIX_IO_H
