// The plug-in's entry (fabgen3_generate_builder, declared with the builder contract in
// fabgen_unified_base_export.h) and the helpers shared by several families.
#ifndef FABGEN3_H
#define FABGEN3_H

#include "dev_export.h"

// The base device of a device number, or the number itself when the host knows none.
// Internal to the library (not exported).
DEV_DEVICE_ENUM fabgen3_get_base_device(DEV_DEVICE_ENUM device);

#endif  // FABGEN3_H
