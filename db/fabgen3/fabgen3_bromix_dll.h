// BROMIX DLL builder: the DLL arch groups (block type 47) with their default groups.
// Reused by SORVIK and MOLTA.
#ifndef FABGEN3_BROMIX_DLL_H
#define FABGEN3_BROMIX_DLL_H

#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_ADDRESS_MAP;

class FABGEN3_BROMIX_DLL_BUILDER {
 public:
  // Build phase: the DLL groups of every DLL; the variant follows the internal family.
  void build_dll_groups(ASMDB_DIE* die);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
  FABGEN3_BROMIX_ADDRESS_MAP* m_addr_map = nullptr;
};

#endif  // FABGEN3_BROMIX_DLL_H
