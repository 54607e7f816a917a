// VESKA option-register builder: the arch groups of the device option register (block
// type 73) of a VESKA or NIXOR die. The register has no RBA lines: every bit position is
// fixed here, and each bit that belongs to no group becomes a default or forced bit of the
// die. Bit n of the register has the configuration-bit address 0x88000000 + n.
#ifndef FABGEN3_VESKA_OPTION_REG_H
#define FABGEN3_VESKA_OPTION_REG_H

#include "fabgen_unified_base_export.h"

class FABGEN3_VESKA_OPTION_REG_BUILDER {
 public:
  virtual ~FABGEN3_VESKA_OPTION_REG_BUILDER() {}

  // Build phase: the option-register groups and bits of the device's family.
  void build_option_reg_groups(ASMDB_DIE* die);

  // Filled in by the family builder.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_VESKA_OPTION_REG_H
