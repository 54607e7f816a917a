// Loads and releases a builder's die data, with the two functions sharing no state beyond the die
// information itself. Load failures are only reported, so the caller is not told.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_die_data"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_die_data.h"

void fabgen3_load_die_data(DEV_DIE_INFO* die_info, FABGEN3_DIE_DATA data, const char* report_path) {
  FABGEN3_CHECK_AT(report_path, die_info->load_data(DEV_DIE_INFO_TYPE_PLACE),
                   "m_die_info->load_data(DEV_DIE_INFO_TYPE_PLACE)");
  FABGEN3_CHECK_AT(report_path, die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE),
                   "m_die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE)");
  // Loading and releasing test `data` alike, so both calls need the same value: a release with
  // plain place and route would leave the gid database loaded.
  if (data == FABGEN3_DIE_DATA_PLACE_ROUTE_GIDS)
    FABGEN3_CHECK_AT(report_path, die_info->load_data(DEV_DIE_INFO_TYPE_GID_DATABASE),
                     "m_die_info->load_data(DEV_DIE_INFO_TYPE_GID_DATABASE)");
}

void fabgen3_release_die_data(DEV_DIE_INFO* die_info, FABGEN3_DIE_DATA data) {
  die_info->release_data(DEV_DIE_INFO_TYPE_PLACE);
  die_info->release_data(DEV_DIE_INFO_TYPE_ROUTE);
  if (data == FABGEN3_DIE_DATA_PLACE_ROUTE_GIDS) die_info->release_data(DEV_DIE_INFO_TYPE_GID_DATABASE);
}
