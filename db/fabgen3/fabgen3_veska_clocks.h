// VESKA clocks builder: clock buffers, clock spine and clock-mux interfaces, with the
// clock-spine $CRAM reader. Used by the VESKA and NIXOR family builders; the VESKA IO
// builder's $CRAM reader hands it the IO interconnect lines that drive a clock buffer's
// interface signals ("COREIN", "DYN_CMXCTL", "ENOUT").
//
// Clock-mux index space: the global clock buffers (physical implementations 50 and 51)
// are numbered 0 to m_num_gclks - 1 in four ranges, one per die edge: left (X = 0) from
// m_left_clkmux_base, right (X = max X) from m_right_clkmux_base, both c50 / 2 long; top
// (Y = max Y) from m_top_clkmux_base, bottom (Y = 0) from m_bottom_clkmux_base, both
// c51 / 2 long. The top and bottom bases are -1 (all bits set) on a die without kind-51
// buffers. An edge's clock-mux location is its base / m_clkmuxes_per_edge.
#ifndef FABGEN3_VESKA_CLOCKS_H
#define FABGEN3_VESKA_CLOCKS_H

#include <cstdint>
#include <string>

#include "fabgen_unified_base_export.h"

class FABGEN3_VESKA_RBA_COORD_MAP;
class FABGEN3_VESKA_RBA_LEIM_MAP;

class FABGEN3_VESKA_CLOCKS_BUILDER {
 public:
  // `unified_builder` is the owning family builder. Counts the clock buffers, fixes the
  // clock-mux numbering and publishes the clock buffers' gids in the information tree.
  FABGEN3_VESKA_CLOCKS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt,
                               FABGEN_UNIFIED_BUILDER* unified_builder, FABGEN3_VESKA_RBA_COORD_MAP* rba_coord_map);
  ~FABGEN3_VESKA_CLOCKS_BUILDER();
  FABGEN3_VESKA_CLOCKS_BUILDER(const FABGEN3_VESKA_CLOCKS_BUILDER&) = delete;
  FABGEN3_VESKA_CLOCKS_BUILDER& operator=(const FABGEN3_VESKA_CLOCKS_BUILDER&) = delete;

  // Fills m_gclk_map and adds the list of clock-buffer gids by clock-network index (an
  // integer node of type 74 under the node of type 23). Called once by the constructor.
  void create_gclk_maps(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info, ASMDB_DIRT* dirt);

  // ---- clock-mux locations and indices of an RBA line (its X and Y)

  // The clock-mux location of the line's die edge (0 left, 1 right, 2 top, 3 bottom when
  // both kinds of buffer come in equal numbers); -1, after the report "illegal clkmux
  // location.", for a line on no edge or on an edge that has no location of its own.
  int32_t get_clkmux_location(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* line) const;
  // The clock-mux index of the n-th clock buffer along the line's edge; -1 (all bits set),
  // after the report "illegal clkmux location.", when there is no such clock buffer.
  uint32_t calculate_clkmux_index(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* line, unsigned n) const;
  // Number of clock-mux locations: m_num_gclks / m_clkmuxes_per_edge, 0 when the die has
  // fewer than two kind-50 buffers. A valid location is always below it.
  uint32_t get_num_clkmux_locations() const;
  // Moves the line's X and Y to the corner PLL that serves its edge.
  void convert_clock_to_pll_coord(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* line);
  // Id of the first interface-signal name (COREIN0-4, DYN_CMXCTL0-9) found in `name`; 15
  // for none; plus 100 when `flag` is set.
  unsigned calculate_leim_to_gclk_mux_id(bool flag, const std::string& name) const;

  // ---- IO interconnect lines whose destination is a clock-buffer interface signal

  // First-stage line: `dest_name` is the destination, `n` its trailing number,
  // `line_indicies` the line's three first-stage routing lines (-1: constant input);
  // `cache` and `leim_map` belong to the line's clock-mux location. Bit k of
  // `faulty_entries` marks entry k as reported by the reader: it keys the cache but is not
  // written (keep_written_entries of the map).
  void handle_ioim1(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* line, ASMDB_DIE* die, const std::string& dest_name, unsigned n,
                    unsigned* line_indicies, FABGEN_MUX_INDEX_CACHE* cache, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map,
                    unsigned faulty_entries = 0);
  // Second-stage line: `half` is 0 for a 2A line, 1 for a 2B line (which then writes the
  // group's selection mux from `leim_map`'s records under `mux_id`).
  void handle_ioim2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* line, ASMDB_DIE* die, const std::string& dest_name, unsigned n,
                    unsigned half, unsigned mux_id, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map);

  // ---- build phase

  // Clock-buffer groups (block type 74), then the clock-mux interface groups of one or
  // both IO sides.
  void build_clocks_groups(ASMDB_DIE* die);
  // The COREIN, DYN_MUXCTL and ENOUT interface groups of the `count` clock buffers that
  // the IO side `io_block_type` (4 or 5) serves.
  void build_clkmux_interface_archgroups(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE io_block_type,
                                         unsigned num_lab_lines, unsigned first_stage_size, unsigned second_stage_bits);

  // ---- reading phase

  // $CRAM reader (chain protocol): the clock-spine runs.
  bool read_rba_cram_clockspine(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Borrowed from the family builder or the host.
  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  ASMDB_DIRT_INNER* m_dirt;
  FABGEN_UNIFIED_BUILDER* m_unified_builder;
  FABGEN3_VESKA_RBA_COORD_MAP* m_rba_coord_map;
  // Clock-network index -> gid of the clock buffer with that index.
  MEM_MAP<uint32_t, uint32_t> m_gclk_map;
  // Final when the constructor returns; read by the IO builder's reader.
  uint32_t m_clkmuxes_per_edge = 0;  // kind-50 buffers / 2
  uint32_t m_num_gclks = 0;          // kind-50 + kind-51 buffers
  uint32_t m_top_clkmux_base = 0;
  uint32_t m_bottom_clkmux_base = 0;
  uint32_t m_left_clkmux_base = 0;
  uint32_t m_right_clkmux_base = 0;
  uint32_t m_max_x = 0;
  uint32_t m_max_y = 0;

 private:
  enum EDGE { EDGE_BOTTOM, EDGE_TOP, EDGE_LEFT, EDGE_RIGHT, EDGE_NONE };
  // The line's die edge: bottom, top, left, right in this order of tests.
  EDGE find_edge(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* line) const;
  uint32_t edge_base(EDGE edge) const;
  // Clock buffers along the edge (c50 / 2 or c51 / 2).
  uint32_t edge_length(EDGE edge) const;
  // Counted by the constructor.
  uint32_t m_num_kind_50 = 0;
  uint32_t m_num_kind_51 = 0;
  // Clock-mux location of each edge (by EDGE); -1: the edge has none.
  int32_t m_edge_location[EDGE_NONE + 1] = {-1, -1, -1, -1, -1};
};

#endif  // FABGEN3_VESKA_CLOCKS_H
