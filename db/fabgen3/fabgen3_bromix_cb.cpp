#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_cb"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
// Configuration-block and bandgap groups of the BROMIX IO builder.
#include "fabgen3_bromix_io.h"

// The configuration-block (block type 8) and bandgap (block type 11) groups join with their
// builders; until then they create nothing.
void FABGEN3_BROMIX_IO_BUILDER::build_configuration_archgroups(ASMDB_DIE* die) { (void)die; }

void FABGEN3_BROMIX_IO_BUILDER::build_bgen_archgroups(ASMDB_DIE* die) { (void)die; }
