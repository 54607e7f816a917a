#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3"
#include "fabgen3_common.h"
// Stays first: its tracker registration must be the first static of this file.

#include <string>

#include "fabgen3.h"
#include "fabgen3_bromix.h"
#include "fabgen3_durne.h"
#include "fabgen3_glevor.h"
#include "fabgen3_molta.h"
#include "fabgen3_nixor.h"
#include "fabgen3_peltra.h"
#include "fabgen3_sorvik.h"
#include "fabgen3_veska.h"

// The host's only way into the library: one family builder per internal family number.
// The arguments go unchanged to the builder's constructor; the caller owns the result.
// FABGEN3_NEW takes tracked memory and gives it back if the constructor throws.
extern "C" FABGEN3_EXPORT FABGEN_UNIFIED_BUILDER* fabgen3_generate_builder(DEV_BASIC_INFO* basic_info,
                                                                           DEV_DIE_INFO* die_info,
                                                                           DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt) {
  const int family = basic_info != nullptr ? static_cast<int>(basic_info->get_internal_family_enum()) : 0;
  switch (family) {
    case 7:
    case 47:
      return FABGEN3_NEW(FABGEN3_MOLTA_UNIFIED_BUILDER, basic_info, die_info, pad_info, dirt);
    case 12:
    case 14:
      return FABGEN3_NEW(FABGEN3_VESKA_UNIFIED_BUILDER, basic_info, die_info, pad_info, dirt);
    case 28:
    case 29:
      return FABGEN3_NEW(FABGEN3_DURNE_UNIFIED_BUILDER, basic_info, die_info, pad_info, dirt);
    case 30:
      return FABGEN3_NEW(FABGEN3_PELTRA_UNIFIED_BUILDER, basic_info, die_info, pad_info, dirt);
    case 40:
      return FABGEN3_NEW(FABGEN3_SORVIK_UNIFIED_BUILDER, basic_info, die_info, pad_info, dirt);
    case 41:
      return FABGEN3_NEW(FABGEN3_GLEVOR_UNIFIED_BUILDER, basic_info, die_info, pad_info, dirt);
    case 46:
      return FABGEN3_NEW(FABGEN3_NIXOR_UNIFIED_BUILDER, basic_info, die_info, pad_info, dirt);
    case 48:
      return FABGEN3_NEW(FABGEN3_BROMIX_UNIFIED_BUILDER, basic_info, die_info, pad_info, dirt);
    default:
      FABGEN3_REPORT("Illegal Family");
      return nullptr;
  }
}

DEV_DEVICE_ENUM fabgen3_get_base_device(DEV_DEVICE_ENUM device) {
  DEV_PART_MANAGER part_manager;
  const DEV_DEVICE_ENUM base = part_manager.get_base_device_of(device);
  return base == 0 ? device : base;
}
