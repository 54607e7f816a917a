// DURNE clock-network builder (PELTRA uses it unchanged): the clock-buffer, clock-mux, PCLK,
// LVDS clock-connection and programmable-invert groups, and the "$CRAM" readers of the
// clock-spine and level-shifter blocks. No operation reads a member.
#ifndef FABGEN3_DURNE_CLOCKS_H
#define FABGEN3_DURNE_CLOCKS_H

#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_CLOCKS_BUILDER {
 public:
  FABGEN3_DURNE_CLOCKS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt,
                               FABGEN_UNIFIED_BUILDER* unified_builder);
  FABGEN3_DURNE_CLOCKS_BUILDER(const FABGEN3_DURNE_CLOCKS_BUILDER&) = delete;
  FABGEN3_DURNE_CLOCKS_BUILDER& operator=(const FABGEN3_DURNE_CLOCKS_BUILDER&) = delete;

  // Build phase. The LVDS clock connections: descriptions 95, 96 and 97.
  void build_clocks_lvds_connect_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_95, ASMDB_BLOCK_INFO* info_96,
                                        ASMDB_BLOCK_INFO* info_97);
  // The clock network: descriptions 76, 81, 82, 90, 88, 89, 91, 92, 79, 77, 247 and 246.
  void build_clocks_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_76, ASMDB_BLOCK_INFO* info_81,
                           ASMDB_BLOCK_INFO* info_82, ASMDB_BLOCK_INFO* info_90, ASMDB_BLOCK_INFO* info_88,
                           ASMDB_BLOCK_INFO* info_89, ASMDB_BLOCK_INFO* info_91, ASMDB_BLOCK_INFO* info_92,
                           ASMDB_BLOCK_INFO* info_79, ASMDB_BLOCK_INFO* info_77, ASMDB_BLOCK_INFO* info_247,
                           ASMDB_BLOCK_INFO* info_246);
  // The clock-mux programmable inverts: descriptions 243, 244 and 245.
  void build_clk_prog_inv_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_243, ASMDB_BLOCK_INFO* info_244,
                                 ASMDB_BLOCK_INFO* info_245);
  // "$CRAM" readers (chain protocol): true while a line of the section is waiting.
  bool read_rba_cram_clockspine(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  bool read_rba_cram_clockspine_prog_invert(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                            ASMDB_DIE* die);

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  ASMDB_DIRT_INNER* m_dirt;
  FABGEN_UNIFIED_BUILDER* m_unified_builder;
};

#endif  // FABGEN3_DURNE_CLOCKS_H
