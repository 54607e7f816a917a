// DURNE DSP (MAC) block builder: the DSP arch groups of block type 40, one set for the block
// type whatever the number of DSP blocks, and the block's "$CRAM" reader. Reused by PELTRA.
#ifndef FABGEN3_DURNE_MAC_H
#define FABGEN3_DURNE_MAC_H

#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_MAC_BUILDER {
 public:
  static constexpr int MAC_BLOCK_TYPE = 40;

  // Build phase: the 231 DSP groups (75 CALC groups on the description of block type 40
  // given, 156 DUMB groups) and their 15 default settings.
  void build_mac_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info);
  // "$CRAM" reader (chain protocol): the lines whose bit type holds "DURNE_MAC" from the
  // current one on; true while a line of the section that it did not take is waiting.
  bool read_rba_cram_mac(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Filled in by the family builder, in this order; the operations read none of them.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_DURNE_MAC_H
