#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_built_die"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_built_die.h"

bool FABGEN3_BUILT_DIE::is_built_last(const ASMDB_DIE* die, const char* report_path) const {
  // Only the address is compared: an earlier die may be freed already.
  return FABGEN3_CHECK_AT(report_path, die != nullptr && die == m_die,
                          "The die to read is not the die this builder built last");
}
