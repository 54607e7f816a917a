// BROMIX SERDES/DPA builder: the SERDES, DPA, receiver and transmitter arch groups of every
// LVDS channel and their "$CFF" reader. Reused by SORVIK and MOLTA.
#ifndef FABGEN3_BROMIX_SERDES_DPA_H
#define FABGEN3_BROMIX_SERDES_DPA_H

#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_ADDRESS_MAP;
class FABGEN3_BROMIX_RBA_COORD_MAP;

class FABGEN3_BROMIX_SERDES_DPA_BUILDER {
 public:
  FABGEN3_BROMIX_SERDES_DPA_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT* dirt,
                                    FABGEN3_BROMIX_ADDRESS_MAP* addr_map, FABGEN3_BROMIX_RBA_COORD_MAP* rba_coord_map);
  FABGEN3_BROMIX_SERDES_DPA_BUILDER(const FABGEN3_BROMIX_SERDES_DPA_BUILDER&) = delete;
  FABGEN3_BROMIX_SERDES_DPA_BUILDER& operator=(const FABGEN3_BROMIX_SERDES_DPA_BUILDER&) = delete;

  // Build phase: the groups of every LVDS channel.
  void build_serdes_dpa_groups(ASMDB_DIE* die);
  // "$CFF" reader (chain protocol): the consecutive lines whose CFF name is "IOH_CFFSDEDPA".
  bool read_rba_cff_serdes_dpa(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  ASMDB_DIRT* m_dirt;
  FABGEN3_BROMIX_ADDRESS_MAP* m_addr_map;
  FABGEN3_BROMIX_RBA_COORD_MAP* m_rba_coord_map;
};

#endif  // FABGEN3_BROMIX_SERDES_DPA_H
