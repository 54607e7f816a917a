#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_option_reg"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_glevor_option_reg.h"

void FABGEN3_GLEVOR_OPTION_REG_BUILDER::build_option_reg_groups(ASMDB_DIE* die) { (void)die; }
