// GLEVOR IO builder. So far it keeps what it is given and the containers its pad model will
// fill, builds no groups, and its readers take the lines of their prefixes without setting
// bits; the pad model, the groups and the readers come with the IO builder's own work.
#ifndef FABGEN3_GLEVOR_IO_H
#define FABGEN3_GLEVOR_IO_H

#include <cstdint>
#include <string>

#include "fabgen_unified_base_export.h"

class FABGEN3_GLEVOR_RBA_COORD_MAP;

class FABGEN3_GLEVOR_IO_BUILDER {
 public:
  // The family builder and the coordinate map are not owned: they are only stored.
  FABGEN3_GLEVOR_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                            ASMDB_DIRT_INNER* dirt, FABGEN_UNIFIED_BUILDER* unified_builder,
                            FABGEN3_GLEVOR_RBA_COORD_MAP* rba_coord_map);
  FABGEN3_GLEVOR_IO_BUILDER(const FABGEN3_GLEVOR_IO_BUILDER&) = delete;
  FABGEN3_GLEVOR_IO_BUILDER& operator=(const FABGEN3_GLEVOR_IO_BUILDER&) = delete;

  // Build phase: the IO groups.
  void build_io_groups(ASMDB_DIE* die);
  // "$CRAM" reader (chain protocol): "IH_HSSI_CLKIN"; "IH_LEIM_1", "IV_LEIM_1"; "IH_LEIM_2A",
  // "IH_LEIM_2B", "IV_LEIM_2A", "IV_LEIM_2B"; "IRH_DCD_CFG", "IRV_DCD_CFG"; "IH_DCD_MUX";
  // "IV_DCD_MUX".
  bool read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$CFF" reader (chain protocol): "IOH_CFF", "IOV_CFF", "VR_TEST", "VR_TRIM", "OCT_CFF".
  bool read_rba_cff_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // Whether the pad drives a clock out: boolean 14 set, boolean 15 not both valid and set.
  bool is_clkout_pad(DEV_PAD* pad);

  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  const DEV_PAD_INFO* m_pad_info = nullptr;
  ASMDB_DIRT_INNER* m_dirt = nullptr;
  FABGEN_UNIFIED_BUILDER* m_unified_builder = nullptr;
  FABGEN3_GLEVOR_RBA_COORD_MAP* m_rba_coord_map = nullptr;
  // Pad gid to cell index, by block type: 4, 5, 59, 60, 8, 3.
  MEM_MAP<uint32_t, uint32_t> m_gid_to_hio_index_map;
  MEM_MAP<uint32_t, uint32_t> m_gid_to_vio_index_map;
  MEM_MAP<uint32_t, uint32_t> m_gid_to_clk_index_map;
  MEM_MAP<uint32_t, uint32_t> m_gid_to_neg_clk_index_map;
  MEM_MAP<uint32_t, uint32_t> m_gid_to_jtag_index_map;
  MEM_MAP<uint32_t, uint32_t> m_gid_to_dedprog_index_map;
  MEM_MAP<std::string, uint32_t> m_padname_gid_map;
};

#endif  // FABGEN3_GLEVOR_IO_H
