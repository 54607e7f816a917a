#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_veska_option_reg"
#include "fabgen3_common.h"

#include "fabgen3_option_reg_bits.h"
#include "fabgen3_veska_option_reg.h"

namespace {

using DIE_BITS = FABGEN3_OPTION_DIE_BITS;
using OPTION_ROW = FABGEN3_OPTION_ROW;
#define LIST(TABLE) TABLE, sizeof(TABLE) / sizeof(TABLE[0])
#define NO_LIST nullptr, 0

const unsigned BITS_ERROR_DETECT[] = {8, 92};
const unsigned BITS_USE_NCEO[] = {91};
const unsigned BITS_WAIT_FOR_OCTDONE[] = {93};

const DIE_BITS AFTER_CRC_DIVIDER[] = {
    {false, 35, 37}, {true, 38, 38}, {false, 39, 86}, {true, 87, 87}, {false, 88, 90}};
const DIE_BITS AFTER_WAIT_FOR_OCTDONE[] = {{true, 94, 95}, {false, 96, 127}, {true, 128, 159}};
// The NIXOR register's further bits (160 to 239), in order. The first default bit is 35
// again, as the register's bit list gives it; bit 160 receives no record.
const DIE_BITS NIXOR_DIE_BITS[] = {
    {false, 35, 35},
    {false, 161, 224},
    {true, 225, 239},
};

// clang-format off
const OPTION_ROW ERROR_DETECT_ROW =
  {"OPTION_REG_USE_ERROR_DETECT", true, 2365, FABGEN3_OPTION_MAPPED, false, 3, LIST(FABGEN3_OPTION_ERROR_DETECT_CODES), LIST(BITS_ERROR_DETECT), -1, NO_LIST};
// The groups of every family after the first rows, in order, with the die bits added after each.
const OPTION_ROW ROWS[] = {
  {nullptr,                       true, 0,    FABGEN3_OPTION_NONE, false, 0, NO_LIST, NO_LIST,                     -1, LIST(AFTER_CRC_DIVIDER)},
  {"OPTION_REG_USE_NCEO",         true, 2371, FABGEN3_OPTION_DUMB, false, 0, NO_LIST, LIST(BITS_USE_NCEO),         -1, NO_LIST},
  {"OPTION_REG_WAIT_FOR_OCTDONE", true, 2372, FABGEN3_OPTION_DUMB, false, 0, NO_LIST, LIST(BITS_WAIT_FOR_OCTDONE), -1, LIST(AFTER_WAIT_FOR_OCTDONE)},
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
  fabgen3_build_first_option_rows(die, ERROR_DETECT_ROW);
  fabgen3_build_option_rows(die, LIST(ROWS));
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
