// VESKA clocks builder: clock buffers, clock spine and clock-mux interfaces, with the
// clock-spine $CRAM reader. Used by the VESKA and NIXOR family builders.
#ifndef FABGEN3_VESKA_CLOCKS_H
#define FABGEN3_VESKA_CLOCKS_H

#include "fabgen_unified_base_export.h"

class FABGEN3_VESKA_RBA_COORD_MAP;

class FABGEN3_VESKA_CLOCKS_BUILDER {
 public:
  // `unified_builder` is the owning family builder.
  FABGEN3_VESKA_CLOCKS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt,
                               FABGEN_UNIFIED_BUILDER* unified_builder, FABGEN3_VESKA_RBA_COORD_MAP* rba_coord_map);
  ~FABGEN3_VESKA_CLOCKS_BUILDER();
  FABGEN3_VESKA_CLOCKS_BUILDER(const FABGEN3_VESKA_CLOCKS_BUILDER&) = delete;
  FABGEN3_VESKA_CLOCKS_BUILDER& operator=(const FABGEN3_VESKA_CLOCKS_BUILDER&) = delete;

  // Build phase: clock-buffer and clock-mux interface groups.
  void build_clocks_groups(ASMDB_DIE* die);
  // $CRAM reader (chain protocol): the clock-spine runs.
  bool read_rba_cram_clockspine(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  ASMDB_DIRT_INNER* m_dirt;
  FABGEN_UNIFIED_BUILDER* m_unified_builder;
  FABGEN3_VESKA_RBA_COORD_MAP* m_rba_coord_map;
};

#endif  // FABGEN3_VESKA_CLOCKS_H
