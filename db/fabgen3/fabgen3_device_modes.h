// Device options that change what a family builder builds, for every family.
#ifndef FABGEN3_DEVICE_MODES_H
#define FABGEN3_DEVICE_MODES_H

#include "dev_export.h"

// Whether boolean 58 asks for the logic-array block alone (valid and true).
bool fabgen3_logic_block_only(const DEV_BASIC_INFO* basic_info);

#endif  // FABGEN3_DEVICE_MODES_H
