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

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  const DEV_PAD_INFO* m_pad_info;
  ASMDB_DIRT_INNER* m_dirt;
  FABGEN3_BROMIX_RBA_COORD_MAP* m_rba_coord_map;
  FABGEN3_BROMIX_ADDRESS_MAP* m_addr_map;
  FABGEN_UNIFIED_BUILDER* m_unified_builder;
};

#endif  // FABGEN3_BROMIX_IO_H
