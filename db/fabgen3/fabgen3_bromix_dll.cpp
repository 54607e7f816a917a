#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_dll"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_dll.h"

void FABGEN3_BROMIX_DLL_BUILDER::build_dll_groups(ASMDB_DIE* die) { (void)die; }
