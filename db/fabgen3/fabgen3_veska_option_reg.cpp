#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_veska_option_reg"
#include "fabgen3_veska_option_reg.h"

#include "fabgen3_common.h"

void FABGEN3_VESKA_OPTION_REG_BUILDER::build_option_reg_groups(ASMDB_DIE* die) { (void)die; }
