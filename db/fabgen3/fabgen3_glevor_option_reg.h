// GLEVOR option-register builder: the OPTION_REG_* and DEVICE_USE_GLOBAL_* groups (block type
// 73), every option bit 0 to 159 placed at build time as a group, default or forced bit.
#ifndef FABGEN3_GLEVOR_OPTION_REG_H
#define FABGEN3_GLEVOR_OPTION_REG_H

#include "fabgen_unified_base_export.h"

// Fields set by the family builder at creation.
class FABGEN3_GLEVOR_OPTION_REG_BUILDER {
 public:
  virtual ~FABGEN3_GLEVOR_OPTION_REG_BUILDER() {}

  // Build phase: the option-register groups.
  void build_option_reg_groups(ASMDB_DIE* die);

  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_GLEVOR_OPTION_REG_H
