/*
 * Reads one device option and treats an invalid one as false.
 */
#include "fabgen3_device_modes.h"

bool fabgen3_logic_block_only(const DEV_BASIC_INFO* basic_info) {
  return basic_info->is_valid_bool_enum(DEV_BASIC_INFO_BOOL_LAB_ONLY) &&
         basic_info->get_bool_data(DEV_BASIC_INFO_BOOL_LAB_ONLY);
}
