// The first places of the GLEVOR hard-IP group sequence: the types 1464 to 1595 in
// ascending order, less the mapped groups and the plain-bit families that the hard-IP
// builder creates after them.
#ifndef FABGEN3_GLEVOR_HSSI_HIP_ARCH_GROUP_GENERATED_H
#define FABGEN3_GLEVOR_HSSI_HIP_ARCH_GROUP_GENERATED_H

#include <cstdint>

#include "asmdb_export.h"

// Adds those groups, each with `instances` instances, to the die.
void fabgen3_glevor_build_hssi_hip_generated_groups(ASMDB_DIE* die, uint32_t instances);

#endif  // FABGEN3_GLEVOR_HSSI_HIP_ARCH_GROUP_GENERATED_H
