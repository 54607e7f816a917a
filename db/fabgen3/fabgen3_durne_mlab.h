// DURNE memory-LAB (MLAB) builder: the MLAB arch groups of block type 22 (inverts, registered
// read address and data out, read clock select, the 640-bit RAM content), one set for the
// block type, and the block's "$CRAM" reader. Reused by PELTRA.
#ifndef FABGEN3_DURNE_MLAB_H
#define FABGEN3_DURNE_MLAB_H

#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_MLAB_BUILDER {
 public:
  static constexpr int MLAB_BLOCK_TYPE = 22;
  static constexpr unsigned NUM_CONTENT_BITS = 640;

  // Build phase: the 12 MLAB groups and their 6 default settings (the description of block
  // type 22 given; it is not read).
  void build_mlab_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info);
  // "$CRAM" reader (chain protocol): the lines whose bit type holds "DURNE_MLAB" from the
  // current one on; true while a line of the section that it did not take is waiting.
  bool read_rba_cram_mlab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Filled in by the family builder, in this order; the operations read none of them.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_DURNE_MLAB_H
