#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_veska_option_reg"
#include "fabgen3_common.h"

#include "fabgen3_option_reg_bits.h"
#include "fabgen3_veska_option_reg.h"

namespace {

using DIE_BITS = FABGEN3_OPTION_DIE_BITS;
using OPTION_ROW = FABGEN3_OPTION_ROW;
#define LIST(TABLE) TABLE, sizeof(TABLE) / sizeof(TABLE[0])
#define NO_LIST nullptr, 0

// The VESKA register's bits from 128 on: all forced.
const DIE_BITS VESKA_TAIL_BITS[] = {{true, 128, 159}};
// The NIXOR register's further bits (160 to 239), in order. The first default bit is 35
// again, as the register's bit list gives it; bit 160 receives no record.
const DIE_BITS NIXOR_DIE_BITS[] = {
    {false, 35, 35},
    {false, 161, 224},
    {true, 225, 239},
};

// clang-format off
const OPTION_ROW VESKA_TAIL_ROWS[] = {
  {nullptr, true, 0, FABGEN3_OPTION_NONE, false, 0, NO_LIST, NO_LIST, -1, LIST(VESKA_TAIL_BITS)},
};
const OPTION_ROW NIXOR_ROWS[] = {
  {nullptr, true, 0, FABGEN3_OPTION_NONE, false, 0, NO_LIST, NO_LIST, -1, LIST(NIXOR_DIE_BITS)},
};
// clang-format on

}  // namespace

void FABGEN3_VESKA_OPTION_REG_BUILDER::build_option_reg_groups(ASMDB_DIE* die) {
  const int family = m_basic_info != nullptr
                         ? static_cast<int>(m_basic_info->get_internal_family_view()->get_internal_family_enum())
                         : 0;
  fabgen3_build_option_rows_to_127(die);
  fabgen3_build_option_rows(die, LIST(VESKA_TAIL_ROWS));
  switch (family) {
    case 12:
    case 14:
      break;
    case 46:
      fabgen3_build_option_rows(die, LIST(NIXOR_ROWS));
      break;
    default:
      FABGEN3_REPORT("Unsupported family");
      break;
  }
}
