// DURNE memory-LAB (MLAB) builder: the MLAB arch groups of block type 22 (inverts, registered
// read address and data out, read clock select, the 640-bit RAM content), one set for the
// block type, and the block's "$CRAM" reader. Reused by PELTRA.
#ifndef FABGEN3_DURNE_MLAB_H
#define FABGEN3_DURNE_MLAB_H

#include <string>

#include "fabgen3_line_memo.h"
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

  // What a line's bit name writes: its log line (the token and a line end, logged with every
  // line) and the one group it finds, a DUMB group's bit or a setting of the content.
  struct MLAB_WRITE {
    std::string log_line;
    ASMDB_ARCH_GROUP_DUMB* dumb = nullptr;
    ASMDB_ARCH_GROUP_STD* content = nullptr;
    unsigned setting = 0;  // of the content
  };

 private:
  // An MLAB's description names some 700 bits; a file lists it once per block.
  FABGEN3_LINE_MEMO<MLAB_WRITE, 2048> m_memo;
};

#endif  // FABGEN3_DURNE_MLAB_H
