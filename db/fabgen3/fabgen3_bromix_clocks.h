// BROMIX clock network builder: the GCLK (block type 74) and QCLK (block type 76) clock
// buffers, the clock spine and the clock-mux interfaces, the core inputs of the clock
// buffers that the "$TABLES" section names, and the clock "$CRAM" and "$CFF" readers.
// Reused by SORVIK and MOLTA.
#ifndef FABGEN3_BROMIX_CLOCKS_H
#define FABGEN3_BROMIX_CLOCKS_H

#include <cstdint>
#include <string>

#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_CLOCKS_BUILDER {
 public:
  // `unified_builder` is the owning family builder (reached later through its casts).
  FABGEN3_BROMIX_CLOCKS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt,
                                FABGEN_UNIFIED_BUILDER* unified_builder);
  ~FABGEN3_BROMIX_CLOCKS_BUILDER();
  FABGEN3_BROMIX_CLOCKS_BUILDER(const FABGEN3_BROMIX_CLOCKS_BUILDER&) = delete;
  FABGEN3_BROMIX_CLOCKS_BUILDER& operator=(const FABGEN3_BROMIX_CLOCKS_BUILDER&) = delete;

  // Build phase: the clock-buffer groups of block types 74 and 76 with their interface and
  // clock-mux groups.
  void build_clocks_groups(ASMDB_DIE* die);
  // A clock-driver row of "$TABLES": the core input `input_name` (its trailing number) of the
  // clock buffer at software column and row driven by `driver_name` (its trailing number),
  // of block type 74 or 76. SORVIK input names may be cut at their last "_".
  void handle_clkbuf_corein_input(unsigned sw_col, unsigned sw_row, std::string& input_name,
                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, std::string& driver_name);
  // "$CRAM" reader (chain protocol): the clock-spine runs, in order.
  bool read_rba_cram_clockspine(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$CFF" reader (chain protocol): the clock-mux and clock-select runs, in order.
  bool read_rba_cff_clockspine(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // The SORVIK forms: the same runs, and one run of DPA clock-mux lines ("C_DPALVDS_MUX").
  bool read_rba_cff_clockspine_sorvik(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  bool read_rba_cff_dpa_clockspine_sorvik(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                          ASMDB_DIE* die);

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  ASMDB_DIRT_INNER* m_dirt;
  FABGEN_UNIFIED_BUILDER* m_unified_builder;
  // Largest column and row index of the die: the extents of location coordinates 13 and
  // 14, minus 1. The "$TABLES" reader turns clock-driver rows over against them.
  uint32_t m_max_x = 0;
  uint32_t m_max_y = 0;
};

#endif  // FABGEN3_BROMIX_CLOCKS_H
