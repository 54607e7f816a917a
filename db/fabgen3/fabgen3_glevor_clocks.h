// GLEVOR clock builder: the census of the clock buffers, the clock-mux index space, the
// clock-buffer and clock-mux interface groups (block type 74), the clock-spine "$CRAM"
// reader and the clock-buffer input handlers that the IO builder's "$CRAM" reader calls.
//
// Clock-mux index space: the global clock buffers (physical implementations 50 and 51) are
// numbered 0 to m_num_gclks - 1 in runs, one run per clock-mux block on a die edge. A small
// die (at most 29 clock buffers) has a left and a right block of N50 / 2 muxes and, with
// kind-51 buffers, a top and a bottom block of N51 / 2; a large die has five blocks of 6:
// lower left, upper left, right, top, bottom. A block's number is its base divided by
// m_num_clkmux_per_block.
#ifndef FABGEN3_GLEVOR_CLOCKS_H
#define FABGEN3_GLEVOR_CLOCKS_H

#include <cstdint>
#include <string>

#include "fabgen_unified_base_export.h"

class FABGEN3_GLEVOR_RBA_COORD_MAP;
class FABGEN3_VESKA_RBA_LEIM_MAP;

class FABGEN3_GLEVOR_CLOCKS_BUILDER {
 public:
  // The family builder and the coordinate map are not owned: they are only stored. Takes the
  // census, lays out the index space and publishes the clock buffers' gids.
  FABGEN3_GLEVOR_CLOCKS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt,
                                FABGEN_UNIFIED_BUILDER* unified_builder, FABGEN3_GLEVOR_RBA_COORD_MAP* rba_coord_map);
  FABGEN3_GLEVOR_CLOCKS_BUILDER(const FABGEN3_GLEVOR_CLOCKS_BUILDER&) = delete;
  FABGEN3_GLEVOR_CLOCKS_BUILDER& operator=(const FABGEN3_GLEVOR_CLOCKS_BUILDER&) = delete;

  // Fills m_gclk_index_to_gid_map and adds the list of clock-buffer gids by clock-network
  // index (integer node 74 under the node of type 23). Called once by the constructor.
  void create_gclk_maps(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info, ASMDB_DIRT* dirt);

  // ---- build phase

  // The clock-buffer setting groups, then the clock-mux interface groups of one or both IO
  // sides.
  void build_clocks_groups(ASMDB_DIE* die);
  // The COREIN, DYN_MUXCTL and ENOUT interface groups of `count` clock muxes from the base
  // of the IO side `io_block_type` (4: "HIOL", else "VIO").
  void build_clkmux_interface_archgroups(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE io_block_type,
                                         unsigned num_lab_lines, unsigned num_first_stage, unsigned num_second_stage);

  // ---- clock-mux blocks and indices of an RBA line (its software block X and Y)

  // The line's clock-mux block number; -1 after a report when the line lies in no block, or
  // in the bottom block when that block's number is the top block's (fewer kind-51 than
  // kind-50 buffers): the number picks a block's own cache and LEIM record.
  int get_clkmux_location(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) const;
  // The global index of clock mux `mux_number` of the line's block, its base plus the
  // number; all ones after a report when there is none.
  unsigned calculate_clkmux_index(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, unsigned mux_number) const;
  // Number of clock-mux blocks, m_num_gclks / m_num_clkmux_per_block (0 when a block has no
  // muxes); every block number get_clkmux_location gives is below it.
  unsigned get_num_clkmux_locations() const;
  // Whether an IO interconnect destination names a clock-buffer input ("COREIN",
  // "DYN_CMXCTL" or "ENOUT").
  static bool is_clkbuf_destination(const std::string& dest_name);

  // ---- reading phase

  // "$CRAM" reader (chain protocol): "C_SP_PWRDN", "C_SP_ROWCLK_1", "C_SP_ROWCLK_2",
  // "C_SP_VIOCLK_1", "C_SP_VIOCLK_2", "C_GCLK_DQS", "C_GCLK_MUX", "C_GCLK_SEL", "C_DQS_DELAY",
  // "C_DFT", "C_FB_PWRDN", "C_PLL_MUX", "C_RPLL_MUX", in this order.
  bool read_rba_cram_clockspine(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // First-stage IO interconnect line into a clock-buffer input: `dest_name` is the
  // destination, `n` its trailing number, `line_indicies` the three LAB lines (-1: none);
  // `cache` and `leim_map` are those of the line's clock-mux block. Bit k of
  // `faulty_entries` marks entry k as reported by the reader: it keys the cache but is not
  // written.
  void handle_ioim1(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& dest_name, unsigned n,
                    unsigned* line_indicies, FABGEN_MUX_INDEX_CACHE* cache, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map,
                    unsigned faulty_entries = 0);
  // Second-stage line: `stage` 0 for a 2A line, 1 for a 2B line (which then writes the
  // group's selection mux from `leim_map` under `mux_id`).
  void handle_ioim2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& dest_name, unsigned n,
                    unsigned stage, unsigned mux_id, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map);
  // An "IH_HSSI_CLKIN" line into the level-2 clock mux of COREIN `n`; the names are not read.
  void handle_hssi_interface_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                    const std::string& dest_name, const std::string& source_name,
                                    const std::string& input_name, unsigned n);
  // After the IO reader: every level-2 clock-mux bit no line set becomes -5.
  void fill_in_hssi_level2(ASMDB_DIE* die);
  // Not defined for this family: reports and answers 0.
  unsigned calculate_leim_to_gclk_mux_id(bool flag, const std::string& name) const;

  // Borrowed from the family builder or the host.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT_INNER* m_dirt = nullptr;
  FABGEN_UNIFIED_BUILDER* m_unified_builder = nullptr;
  FABGEN3_GLEVOR_RBA_COORD_MAP* m_rba_coord_map = nullptr;
  // Clock-network index -> gid of the global clock buffer with that index.
  MEM_MAP<uint32_t, uint32_t> m_gclk_index_to_gid_map;
  // Final when the constructor returns; the IO builder's reader reads the first two.
  uint32_t m_num_clkmux_per_block = 0;
  uint32_t m_num_gclks = 0;
  int32_t m_top_clkmux_base = -1;  // -1: no top block
  int32_t m_bottom_clkmux_base = -1;
  uint32_t m_left_clkmux_base = 0;
  uint32_t m_right_clkmux_base = 0;
  uint32_t m_upper_left_col = 0;  // large die: Y of the two left blocks
  uint32_t m_lower_left_col = 0;
  bool m_is_large_device = false;
  bool m_has_clk_delay_ctrl_holes = false;
  uint32_t m_num_clk1_line_tokens = 0;
  uint32_t m_max_x = 0;
  uint32_t m_max_y = 0;

 private:
  // The base and mux count of the line's block; false after a report when there is none.
  bool find_block(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, uint32_t& base, uint32_t& size) const;
  // The interface group a destination names at the line's block; null when there is none
  // (an unknown name reported when `report_unknown`).
  ASMDB_ARCH_GROUP_STD* find_interface_group(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                             const std::string& dest_name, unsigned n, bool report_unknown) const;
  void read_pwrdn_bit(ASMDB_DIE* die, int address, const std::string& bit_name, const std::string& source_name);
  void read_gclk_mux_bit(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, int address,
                         const std::string& bit_name);
  void set_feedback_select_bit(ASMDB_DIE* die, int address, unsigned bit, int pll_index,
                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
  // Muxes of the top and bottom blocks (N51 / 2; 6 on a large die).
  uint32_t m_num_top_bottom_per_block = 0;
};

#endif  // FABGEN3_GLEVOR_CLOCKS_H
