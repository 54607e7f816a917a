// GLEVOR clock builder: the clock-buffer and clock-mux interface groups, the clock-spine
// "$CRAM" reader and the global index of a clock mux. So far it builds no groups, its reader
// takes the lines of its prefixes without setting bits, and only the clock muxes at X 0 have
// an index (their mux number); the rest comes with the clock builder's own work.
#ifndef FABGEN3_GLEVOR_CLOCKS_H
#define FABGEN3_GLEVOR_CLOCKS_H

#include "fabgen_unified_base_export.h"

class FABGEN3_GLEVOR_RBA_COORD_MAP;

class FABGEN3_GLEVOR_CLOCKS_BUILDER {
 public:
  // The family builder and the coordinate map are not owned: they are only stored.
  FABGEN3_GLEVOR_CLOCKS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt,
                                FABGEN_UNIFIED_BUILDER* unified_builder, FABGEN3_GLEVOR_RBA_COORD_MAP* rba_coord_map);
  FABGEN3_GLEVOR_CLOCKS_BUILDER(const FABGEN3_GLEVOR_CLOCKS_BUILDER&) = delete;
  FABGEN3_GLEVOR_CLOCKS_BUILDER& operator=(const FABGEN3_GLEVOR_CLOCKS_BUILDER&) = delete;

  // Build phase: the clock-buffer and clock-mux interface groups.
  void build_clocks_groups(ASMDB_DIE* die);
  // "$CRAM" reader (chain protocol): "C_SP_PWRDN", "C_SP_ROWCLK_1", "C_SP_ROWCLK_2",
  // "C_SP_VIOCLK_1", "C_SP_VIOCLK_2", "C_GCLK_DQS", "C_GCLK_MUX", "C_GCLK_SEL", "C_DQS_DELAY",
  // "C_DFT", "C_FB_PWRDN", "C_PLL_MUX", "C_RPLL_MUX".
  bool read_rba_cram_clockspine(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // The global index of clock mux `mux_number` at the parser's software block position; a
  // position without clock muxes is reported and answers all ones.
  unsigned calculate_clkmux_index(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, unsigned mux_number) const;

  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT_INNER* m_dirt = nullptr;
  FABGEN_UNIFIED_BUILDER* m_unified_builder = nullptr;
  FABGEN3_GLEVOR_RBA_COORD_MAP* m_rba_coord_map = nullptr;
};

#endif  // FABGEN3_GLEVOR_CLOCKS_H
