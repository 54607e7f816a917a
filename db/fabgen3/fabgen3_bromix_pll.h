// The PLL builder shared by the VESKA, NIXOR, BROMIX, SORVIK and MOLTA families: PLL arch
// groups, PLL input interconnect groups and the PLL $CFF readers.
#ifndef FABGEN3_BROMIX_PLL_H
#define FABGEN3_BROMIX_PLL_H

#include "fabgen_unified_base_export.h"

class FABGEN3_VESKA_RBA_COORD_MAP;

class FABGEN3_BROMIX_PLL_BUILDER {
 public:
  // Build phase, VESKA: the PLL groups of block type 42, sized by the map's LVDS PLLs.
  void build_veska_pll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info, FABGEN3_VESKA_RBA_COORD_MAP* rba_coord_map);
  // $CFF reader of VESKA (chain protocol, on the CFF name): the "SW_P_CFF" lines.
  bool read_veska_rba_cff_pll(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);

  // Filled in by the owning family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
  FABGEN_UNIFIED_BUILDER* m_unified_builder = nullptr;
};

#endif  // FABGEN3_BROMIX_PLL_H
