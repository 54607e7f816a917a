// BROMIX DQS logic builder: the DQS pads of the horizontal and vertical IO rows, the
// leveling IO banks, and the "MIO_DQS_" and "MIO_LEVELING_" arch groups. Reused by MOLTA.
#ifndef FABGEN3_BROMIX_DQS_LOGIC_H
#define FABGEN3_BROMIX_DQS_LOGIC_H

#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_ADDRESS_MAP;

class FABGEN3_BROMIX_DQS_LOGIC_BUILDER {
 public:
  FABGEN3_BROMIX_DQS_LOGIC_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                   const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt,
                                   FABGEN3_BROMIX_ADDRESS_MAP* addr_map);
  ~FABGEN3_BROMIX_DQS_LOGIC_BUILDER();
  FABGEN3_BROMIX_DQS_LOGIC_BUILDER(const FABGEN3_BROMIX_DQS_LOGIC_BUILDER&) = delete;
  FABGEN3_BROMIX_DQS_LOGIC_BUILDER& operator=(const FABGEN3_BROMIX_DQS_LOGIC_BUILDER&) = delete;

  // Build phase: the DQS-logic and leveling groups with their default settings.
  void build_dqs_logic_groups(ASMDB_DIE* die);

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  const DEV_PAD_INFO* m_pad_info;
  ASMDB_DIRT* m_dirt;
  FABGEN3_BROMIX_ADDRESS_MAP* m_addr_map;
};

#endif  // FABGEN3_BROMIX_DQS_LOGIC_H
