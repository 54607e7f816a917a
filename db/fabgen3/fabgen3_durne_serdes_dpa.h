// DURNE SERDES and dynamic-phase-alignment builder. Its groups are not built yet: the build operation adds nothing, and
// the
// "$CRAM" reader takes the lines of its blocks and sets nothing.
#ifndef FABGEN3_DURNE_SERDES_DPA_H
#define FABGEN3_DURNE_SERDES_DPA_H

#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_SERDES_DPA_BUILDER {
 public:
  // Build phase: the transmitter and receiver SERDES and DPA groups (the description of block
  // type 129 given).
  void build_serdes_dpa_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info);
  // "$CRAM" reader (chain protocol): true while a line of the section is waiting.
  bool read_rba_cram_serdes_dpa(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_DURNE_SERDES_DPA_H
