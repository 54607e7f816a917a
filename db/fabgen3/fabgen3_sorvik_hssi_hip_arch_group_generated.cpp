#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik_hssi_hip_arch_group_generated"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_sorvik_hssi_hip_arch_group_generated.h"
// clang-format on

#include "fabgen3_hssi_hip.h"

// The run every family shares, with the narrow map, and the defaults.
void fabgen3_sorvik_build_hssi_hip_generated_groups(ASMDB_DIE* die, uint32_t instances) {
  fabgen3_build_hip_generated_groups(die, instances, FABGEN3_HIP_NARROW_MAP, true, FABGEN3_THIS_FILE);
}
