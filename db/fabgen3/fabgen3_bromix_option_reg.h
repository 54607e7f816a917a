// BROMIX option-register builder: the device-option arch groups ("OPTION_REG_" groups,
// "DEVICE_USE_GLOBAL_CLEAR", "DEVICE_USE_GLOBAL_TRI") with their default and forced bits.
// Reused by SORVIK and MOLTA.
#ifndef FABGEN3_BROMIX_OPTION_REG_H
#define FABGEN3_BROMIX_OPTION_REG_H

#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_OPTION_REG_BUILDER {
 public:
  virtual ~FABGEN3_BROMIX_OPTION_REG_BUILDER() {}

  // Build phase: the option-register groups and bits of the device's family.
  void build_option_reg_groups(ASMDB_DIE* die);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_BROMIX_OPTION_REG_H
