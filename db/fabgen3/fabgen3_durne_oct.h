// DURNE on-chip-termination builder (also used by PELTRA). Its construction publishes, in the
// device information tree, the OCT blocks (element 625) that serve the pads of each IO bank; its
// groups describe the one OCT calibration block (block type 99) and the one OCT logic block
// (100), and its "$CRAM" reader places their bits from the "DURNE_OCT_LOGIC" and "DURNE_OCT"
// lines.
#ifndef FABGEN3_DURNE_OCT_H
#define FABGEN3_DURNE_OCT_H

#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_OCT_BUILDER {
 public:
  // Adds a node of type 169 under the tree's root with one integer list per IO bank (numbered
  // by the bank), holding the gids of the OCT blocks that serve the bank's pads, each once, in
  // pad order. A null tree node is reported ("this->m_dirt != NULL") and nothing is added.
  FABGEN3_DURNE_OCT_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                            ASMDB_DIRT* dirt);

  // The composite IO block (element 163) that directly contains the block `gid`; -1 when none.
  int get_composite_io_gid_from_subblk_gid(unsigned gid);
  // The first OCT block whose die-info item 10 is `io`; -1 (reported) when none.
  int get_oct_gid_for_io(int io);

  // Build phase: the termination groups of block types 99 and 100 (descriptions 99 and 100
  // given, not read).
  void build_oct_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_99, ASMDB_BLOCK_INFO* info_100);
  // "$CRAM" reader (chain protocol): true while a line of the section is waiting.
  bool read_rba_cram_oct(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  const DEV_PAD_INFO* m_pad_info;
  ASMDB_DIRT* m_dirt;

 private:
  // The OCT search of get_oct_gid_for_io; without an item-10 value (`has_io` false) nothing
  // matches.
  int find_oct_gid(bool has_io, int io);
};

#endif  // FABGEN3_DURNE_OCT_H
