// BROMIX MAC block builder: the DSP arch groups (block type 40) and their "$CRAM" reader.
// Reused by SORVIK and MOLTA.
#ifndef FABGEN3_BROMIX_MAC_H
#define FABGEN3_BROMIX_MAC_H

#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_MAC_BUILDER {
 public:
  virtual ~FABGEN3_BROMIX_MAC_BUILDER() {}

  // Build phase: every MAC arch group, added to the die (block description 40 already added).
  void build_mac_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info);
  // "$CRAM" reader (chain protocol): takes its runs of lines, each prefix as one run, in order.
  bool read_rba_cram_mac(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_BROMIX_MAC_H
