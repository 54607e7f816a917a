// The die data a family builder loads from the die information when it is constructed and
// gives back when it is destroyed: place and route data, and for some families the gid
// database too.
#ifndef FABGEN3_DIE_DATA_H
#define FABGEN3_DIE_DATA_H

#include "fabgen_unified_base_export.h"

// What a family builder loads.
enum FABGEN3_DIE_DATA {
  FABGEN3_DIE_DATA_PLACE_ROUTE,      // place, then route data
  FABGEN3_DIE_DATA_PLACE_ROUTE_GIDS  // place, route, then the gid database
};
// Loads `data`, in its order; a load that fails is reported, as the failed load, under
// `report_path`, and the next is still asked for.
void fabgen3_load_die_data(DEV_DIE_INFO* die_info, FABGEN3_DIE_DATA data, const char* report_path);
// Gives back what fabgen3_load_die_data loaded, in the same order.
void fabgen3_release_die_data(DEV_DIE_INFO* die_info, FABGEN3_DIE_DATA data);

#endif  // FABGEN3_DIE_DATA_H
