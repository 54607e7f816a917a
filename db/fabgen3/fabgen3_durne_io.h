// DURNE IO builder. Its groups are not built yet: the build operation adds nothing, and the
// "$CRAM" reader takes the lines of its blocks and sets nothing.
#ifndef FABGEN3_DURNE_IO_H
#define FABGEN3_DURNE_IO_H

#include <cstdint>

#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_IO_BUILDER {
 public:
  FABGEN3_DURNE_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                           ASMDB_DIRT_INNER* dirt);
  FABGEN3_DURNE_IO_BUILDER(const FABGEN3_DURNE_IO_BUILDER&) = delete;
  FABGEN3_DURNE_IO_BUILDER& operator=(const FABGEN3_DURNE_IO_BUILDER&) = delete;

  // Build phase: the IO groups; the family builder passes the descriptions of block types
  // 142, 144, 148, 145, 189, 143, 186, 185, 190, 197, 198, 199, 200, 151 and 212, in this order.
  void build_io_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_142, ASMDB_BLOCK_INFO* info_144,
                       ASMDB_BLOCK_INFO* info_148, ASMDB_BLOCK_INFO* info_145, ASMDB_BLOCK_INFO* info_189,
                       ASMDB_BLOCK_INFO* info_143, ASMDB_BLOCK_INFO* info_186, ASMDB_BLOCK_INFO* info_185,
                       ASMDB_BLOCK_INFO* info_190, ASMDB_BLOCK_INFO* info_197, ASMDB_BLOCK_INFO* info_198,
                       ASMDB_BLOCK_INFO* info_199, ASMDB_BLOCK_INFO* info_200, ASMDB_BLOCK_INFO* info_151,
                       ASMDB_BLOCK_INFO* info_212);
  // "$CRAM" reader (chain protocol): true while a line of the section is waiting.
  bool read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  const DEV_PAD_INFO* m_pad_info;
  ASMDB_DIRT_INNER* m_dirt;
  // Global id to index maps of the IO pads, filled as the IO groups come.
  MEM_MAP<uint32_t, uint32_t> m_gid_maps[5];
};

#endif  // FABGEN3_DURNE_IO_H
