// DURNE SERDES and dynamic-phase-alignment builder: the receiver (block type 128) and
// transmitter (129) settings, one group per die, and the "$CRAM" reader of the "DURNE_RX_DES"
// and "DURNE_TX_SER" lines. The bit-name rules share their engine with the other families'
// SERDES/DPA builder (fabgen3_serdes_dpa_rows.h).
#ifndef FABGEN3_DURNE_SERDES_DPA_H
#define FABGEN3_DURNE_SERDES_DPA_H

#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_SERDES_DPA_BUILDER {
 public:
  // Build phase: the transmitter and receiver SERDES and DPA groups (the description given
  // is not read).
  void build_serdes_dpa_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info);
  // "$CRAM" reader (chain protocol): a run of "DURNE_RX_DES" lines, then a run of
  // "DURNE_TX_SER" lines; true while a line of the section is waiting.
  bool read_rba_cram_serdes_dpa(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_DURNE_SERDES_DPA_H
