// DURNE DSP (MAC) block builder: the DSP arch groups of block type 40, one set for the block
// type whatever the number of DSP blocks, and the block's "$CRAM" reader. Reused by PELTRA.
#ifndef FABGEN3_DURNE_MAC_H
#define FABGEN3_DURNE_MAC_H

#include "fabgen3_line_memo.h"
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

  // What a line's bit name writes: at most two groups, each the line's address or a fixed
  // value (the groups the name finds; a name finds no group it did not find before).
  struct MAC_WRITE {
    ASMDB_ARCH_GROUP_CALC* calc = nullptr;  // else `dumb`
    ASMDB_ARCH_GROUP_DUMB* dumb = nullptr;
    bool at_address = true;
    int value = 0;  // unless at_address
    unsigned setting = 0;
  };
  struct MAC_WRITES {
    unsigned count = 0;
    MAC_WRITE writes[2];
  };

 private:
  // A MAC block's description names a few hundred bits; a file lists it once per block.
  FABGEN3_LINE_MEMO<MAC_WRITES, 1024> m_memo;
};

#endif  // FABGEN3_DURNE_MAC_H
