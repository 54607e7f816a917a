// BROMIX clock network builder: the GCLK (block type 74) and QCLK (block type 76) clock
// buffers, the clock spine and the clock-mux interfaces, the core inputs of the clock
// buffers that the "$TABLES" section names, and the clock "$CRAM" and "$CFF" readers.
// Reused by SORVIK (40) and MOLTA (7, 47).
//
// Index spaces. GCLK clock-buffer indices run edge by edge, left (x = 0), bottom (y = 0),
// right (x = max x), top (y = max y): a GCLK line's index is its edge's offset plus the
// number at the end of its signal name. A QCLK buffer's index is its clock-network index,
// renumbered by the family's swap switch. A core input is named by the GCLK index, or, for
// QCLK buffers, by 4 x the QCLK cluster + the input's number within the cluster.
#ifndef FABGEN3_BROMIX_CLOCKS_H
#define FABGEN3_BROMIX_CLOCKS_H

#include <cstdint>
#include <string>
#include <vector>

#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_CLOCKS_BUILDER {
 public:
  // No index: the answer of a failed index lookup (all bits set, -1 as an int).
  static constexpr uint32_t NO_INDEX = 0xFFFFFFFFu;

  // `unified_builder` is the owning family builder (reached later through its casts). The
  // die information must have loaded its place, route and gid data.
  FABGEN3_BROMIX_CLOCKS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt,
                                FABGEN_UNIFIED_BUILDER* unified_builder);
  ~FABGEN3_BROMIX_CLOCKS_BUILDER();
  FABGEN3_BROMIX_CLOCKS_BUILDER(const FABGEN3_BROMIX_CLOCKS_BUILDER&) = delete;
  FABGEN3_BROMIX_CLOCKS_BUILDER& operator=(const FABGEN3_BROMIX_CLOCKS_BUILDER&) = delete;

  // Every line's clock-mux location is 0.
  uint32_t get_clkmux_location(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) const;
  // Maps the gid of every clock buffer of the block type (74 or 76) to its clock-network
  // index in `gid_map`, and adds the gids by network index as a list of that type under the
  // information tree's node of type 23 (created when missing). Called by the constructor.
  void create_clkbuf_maps(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, MEM_MAP<uint32_t, uint32_t>& gid_map);

  // ---- indexes (NO_INDEX, or -1, after a reported failure)

  // QCLK cluster of a clock-buffer location: the information tree's table (MOLTA) or the
  // edge rule (the other families).
  int32_t get_qclk_cluster_index(uint32_t x, uint32_t y) const;
  // GCLK (74) or QCLK (76) index of the `z`-th buffer at a location.
  uint32_t calculate_clkbuf_index(uint32_t x, uint32_t y, uint32_t z, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
  // The same at the line's X and Y, or, with `use_address_map`, at the die position the
  // family builder's address map gives for them.
  uint32_t calculate_clkbuf_index(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, uint32_t z,
                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool use_address_map) const;
  // Core-input index of the `z`-th core input at a location (line form: the line's X and Y).
  uint32_t calculate_corein_index(uint32_t x, uint32_t y, uint32_t z, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
  uint32_t calculate_corein_index(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, uint32_t z,
                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;

  // ---- core inputs and interface lines

  // A "$TABLES" clock-driver row: records the number at the end of `signal_name` for the
  // core input that the buffer at die column and row (x, y) and the number at the end of
  // `driver_name` name. SORVIK cuts the signal name (the caller's string) at its last "_"
  // when "CLK" comes before it.
  // Forgets the core inputs of the last file's clock-driver rows; the lists stay, one per
  // clock buffer, empty.
  void clear_corein_inputs();
  void handle_clkbuf_corein_input(uint32_t x, uint32_t y, std::string& signal_name,
                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, std::string& driver_name);
  // Writes a core-input group's record into the information tree: a leaf of type 145 with
  // `value`, then one of type 139 with the group's core-input list.
  void store_corein_mapping_and_indices(ASMDB_ARCH_GROUP_BASE* group, uint32_t value);
  // An IO interconnect line whose destination begins with "HCLKNETWK", "VCLKNETWK" or
  // "CCLKNETWK". A first-stage line gives its three routing lines (-1: none) in
  // `line_indices` and receives its first-stage setting in `first_stage_setting`; a
  // second-stage line gives null and its setting (0 to 2). `leim_number` goes into the
  // record of a core-input group. The six cache arrays belong to the reader, one cache per
  // group, indexed like the groups: GCLK core inputs, QCLK core inputs, GCLK ENOUT, QCLK
  // ENOUT, GCLK switch 0, GCLK switch 1; the GCLK arrays hold at least m_num_gclks caches,
  // the QCLK arrays at least m_num_qclks. Bit n of `faulty_entries` marks routing line n as
  // one the reader reported: it keys the cache but is written nowhere. Whether the line's bit
  // was set.
  bool handle_clkbuf_interface_leim(
      FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& dest_name, uint32_t leim_number,
      const uint32_t* line_indices, uint32_t setting, FABGEN_MUX_INDEX_CACHE* const* gclk_corein_caches,
      FABGEN_MUX_INDEX_CACHE* const* qclk_corein_caches, FABGEN_MUX_INDEX_CACHE* const* gclk_enout_caches,
      FABGEN_MUX_INDEX_CACHE* const* qclk_enout_caches, FABGEN_MUX_INDEX_CACHE* const* gclk_switch_0_caches,
      FABGEN_MUX_INDEX_CACHE* const* gclk_switch_1_caches, uint32_t& first_stage_setting, uint32_t faulty_entries = 0);

  // ---- build phase

  // The enable-mode groups, every clock buffer's interface groups, the invert groups.
  void build_clocks_groups(ASMDB_DIE* die);
  // One interface group: `num_lines` routing lines, a first stage of `first_stage_size`
  // settings over them, a second stage of `second_stage_size` settings.
  void build_clkmux_interface_archgroups(ASMDB_DIE* die, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                         ASMDB_ARCH_GROUP_TYPE type, uint32_t num_lines, uint32_t first_stage_size,
                                         uint32_t second_stage_size);

  // ---- reading phase (chain protocol: each takes its own consecutive lines)

  // "$CRAM": the seven clock-spine runs; their bits become default bits of the die.
  bool read_rba_cram_clockspine(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$CFF", BROMIX and MOLTA: clock-mux, "NF" clock-mux (with the DPA clock mux) and select runs.
  bool read_rba_cff_clockspine(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$CFF", SORVIK: the same runs without the DPA clock mux.
  bool read_rba_cff_clockspine_sorvik(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$CFF", SORVIK: the DPA clock-mux lines ("C_DPALVDS_MUX").
  bool read_rba_cff_dpa_clockspine_sorvik(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                          ASMDB_DIE* die);

  // Members, in this order; final when the constructor returns but for the core-input lists,
  // which the "$TABLES" section of each file fills (emptied before each file).
  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  FABGEN_UNIFIED_BUILDER* m_unified_builder;
  ASMDB_DIRT_INNER* m_dirt;
  MEM_MAP<uint32_t, uint32_t> m_gid_to_gclk_index_map;
  MEM_MAP<uint32_t, uint32_t> m_gid_to_qclk_index_map;
  MEM_VECTOR<MEM_VECTOR<uint32_t>> m_gclk_corein_mapping;
  MEM_VECTOR<MEM_VECTOR<uint32_t>> m_qclk_corein_mapping;
  uint32_t m_num_left_gclks = 0;
  uint32_t m_num_right_gclks = 0;
  uint32_t m_num_top_gclks = 0;
  uint32_t m_num_bottom_gclks = 0;
  uint32_t m_gclk_top_offset = 0;
  uint32_t m_gclk_bottom_offset = 0;
  uint32_t m_gclk_left_offset = 0;
  uint32_t m_gclk_right_offset = 0;
  uint32_t m_num_gclks = 0;
  uint32_t m_num_qclks = 0;
  uint32_t m_num_qclk_clusters = 0;
  // Largest column and row index of the die: the extents of location coordinates 13 and
  // 14, minus 1. The "$TABLES" reader turns clock-driver rows over against them.
  uint32_t m_max_x = 0;
  uint32_t m_max_y = 0;
  // (x << 32 | y) of every location holding QCLK buffers -> the smallest z among them.
  MEM_UNORDERED_MAP<uint64_t, uint32_t> m_qclk_location_min_z_map;
  bool m_swap_upper_qclk_index_ranges = true;
  bool m_swap_lower_qclk_index_ranges = false;
  bool m_rewrite_corein_names = false;

 private:
  // Counts the GCLK buffers per edge and records the smallest z of each QCLK location.
  void scan_clkbufs();
  // Clock buffer `instance`: its gid, physical implementation and (when asked) place; false
  // after a report (`phys_impl_text` for a missing physical implementation).
  bool read_clkbuf(const DEV_ELEMENT_DESC* elem_desc, unsigned instance, const char* phys_impl_text, uint32_t* gid,
                   int* phys_impl, DEV_LOCATION* loc) const;
  // QCLK cluster from the information tree's cluster table (MOLTA).
  int32_t qclk_cluster_from_table(uint32_t x, uint32_t y) const;
  // The CFF runs shared by both clock-spine readers; `sorvik` selects the SORVIK reader.
  bool read_cff_clockspine_runs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                bool sorvik);
  // A "C_NFH_CLKMUX"/"C_NFV_CLKMUX" programmable invert bit "CR_PROG_INV" n.
  void handle_prog_invert(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& bit_name,
                          bool vertical, bool sorvik);
  // Quadrant of the line's X and Y: 0 upper left, 1 upper right, 2 lower right, 3 lower left.
  uint32_t line_quadrant(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) const;

  // Tokens of the clock readers, kept so that reading a line allocates nothing.
  std::string m_tokens[9];
  // Children of the cluster table, reused by every lookup.
  mutable std::vector<const ASMDB_DIRT*> m_table_entries;
};

#endif  // FABGEN3_BROMIX_CLOCKS_H
