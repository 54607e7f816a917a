#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_molta_hssi"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_molta_hssi.h"
// clang-format on

FABGEN3_MOLTA_HSSI_BUILDER::FABGEN3_MOLTA_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                       ASMDB_DIRT_INNER* dirt)
    : FABGEN3_HSSI_BUILDER(basic_info, die_info, dirt) {}

FABGEN3_MOLTA_HSSI_BUILDER::~FABGEN3_MOLTA_HSSI_BUILDER() {}
