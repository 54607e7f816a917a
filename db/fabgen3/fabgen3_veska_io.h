// VESKA IO builder: IO cells, buffers, interconnect and on-chip termination of the HIO
// and VIO blocks, with the IO $CRAM and $CFF readers. Used by the VESKA and NIXOR family
// builders.
#ifndef FABGEN3_VESKA_IO_H
#define FABGEN3_VESKA_IO_H

#include "fabgen_unified_base_export.h"

class FABGEN3_VESKA_RBA_COORD_MAP;

class FABGEN3_VESKA_IO_BUILDER {
 public:
  // `unified_builder` is the owning family builder (reached later through its casts).
  FABGEN3_VESKA_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                           ASMDB_DIRT_INNER* dirt, FABGEN_UNIFIED_BUILDER* unified_builder,
                           FABGEN3_VESKA_RBA_COORD_MAP* rba_coord_map);
  ~FABGEN3_VESKA_IO_BUILDER();
  FABGEN3_VESKA_IO_BUILDER(const FABGEN3_VESKA_IO_BUILDER&) = delete;
  FABGEN3_VESKA_IO_BUILDER& operator=(const FABGEN3_VESKA_IO_BUILDER&) = delete;

  // Build phase: the arch groups of the HIO (4) and VIO (5) blocks.
  void build_io_groups(ASMDB_DIE* die);
  // $CRAM reader (chain protocol): the IH/IV LEIM, DCD configuration and DCD mux runs.
  bool read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // $CFF reader (chain protocol, on the CFF name): IO pad, VR and OCT runs.
  bool read_rba_cff_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  const DEV_PAD_INFO* m_pad_info;
  ASMDB_DIRT_INNER* m_dirt;
  FABGEN_UNIFIED_BUILDER* m_unified_builder;
  FABGEN3_VESKA_RBA_COORD_MAP* m_rba_coord_map;
};

#endif  // FABGEN3_VESKA_IO_H
