// Builds the device-option groups of a die from constant tables, one row per group or run of plain
// die bits. Code and position lists feed the rows, and the single public method passes the rows to
// shared row builders in a fixed order. Rows common to the families go first, with a SORVIK
// variant for power management, then one family table covers positions 174 to 199. A new family
// needs its number, a table for that range and a case in the switch.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_option_reg"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_option_reg.h"

#include "fabgen3_option_reg_bits.h"

namespace {

// These must equal the values of the internal family enum, because the builder casts that enum to
// int and compares. The PLL code switches on the same four numbers.
const int FAMILY_MOLTA_A = 7;
const int FAMILY_SORVIK = 40;
const int FAMILY_MOLTA_B = 47;
const int FAMILY_BROMIX = 48;

constexpr FABGEN3_OPTION_SHAPE OPT_NONE = FABGEN3_OPTION_NONE;
constexpr FABGEN3_OPTION_SHAPE OPT_DUMB = FABGEN3_OPTION_DUMB;
constexpr FABGEN3_OPTION_SHAPE OPT_ENCODED = FABGEN3_OPTION_ENCODED;
constexpr FABGEN3_OPTION_SHAPE OPT_MAPPED = FABGEN3_OPTION_MAPPED;
constexpr FABGEN3_OPTION_SHAPE OPT_STLMAP = FABGEN3_OPTION_STLMAP;

using DIE_BITS = FABGEN3_OPTION_DIE_BITS;
using OPTION_CODE = FABGEN3_OPTION_CODE;
using OPTION_ROW = FABGEN3_OPTION_ROW;
// Expands to two comma-separated items, pointer and element count, so it fills two adjacent
// initialisers or arguments. TABLE has to be a real array: on a pointer, sizeof would give a wrong
// count without an error.
#define LIST(TABLE) TABLE, sizeof(TABLE) / sizeof(TABLE[0])
#define NO_LIST nullptr, 0

// Each pair sums to 7, so the order is reversed: 0 pairs with 7, and 5 with 2.
const OPTION_CODE FRAME_DELAY_CODES[] = {{0, 7}, {1, 6}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}, {7, 0}};
// Two positions, 175 and 176, allow four codes, but only 3, 1 and 0 are paired here; 2 has no
// entry.
const OPTION_CODE EXTERNAL_CLK_SPI_CODES[] = {{201, 3}, {202, 1}, {203, 0}};

const unsigned BITS_ERROR_DETECT[] = {8, 173};
const unsigned BITS_POWER_MANAGEMENT[] = {155, 156, 171, 172};
const unsigned BITS_POWER_MANAGEMENT_SORVIK[] = {171, 172};
const unsigned BITS_FRAME_DELAY[] = {162, 163, 164};
const unsigned BITS_CRC_LOCATION[] = {170};
// Not in ascending order: 174 comes last. Together with the 175 to 197 run in MOLTA_ROWS, these
// three fill 174 to 199 exactly once.
const unsigned BITS_WELLBIAS[] = {198, 199, 174};
const unsigned BITS_FORCE_TO_ZERO[] = {174};
const unsigned BITS_EXTERNAL_CLK_SPI[] = {175, 176};
const unsigned BITS_JTAG_CORE_ACCESS[] = {177};
const unsigned BITS_USE_NCEO[] = {179};
const unsigned BITS_WAIT_FOR_OCTDONE[] = {180};

// Each entry is a flag with an inclusive first and last position. Position 38 has the opposite
// flag to its neighbours, which is why 35 to 153 is split in three.
const DIE_BITS AFTER_CRC_DIVIDER[] = {{false, 35, 37}, {true, 38, 38}, {false, 39, 153}};
const DIE_BITS FORCED_154_156[] = {{true, 154, 156}};
// Two ranges because 158 and 159 must stay out of this list.
const DIE_BITS FORCED_157_160_161[] = {{true, 157, 157}, {true, 160, 161}};
const DIE_BITS AFTER_FRAME_DELAY[] = {{true, 165, 165}, {false, 166, 169}};
const DIE_BITS FORCED_174_199[] = {{true, 174, 199}};
const DIE_BITS FORCED_175_197[] = {{true, 175, 197}};
const DIE_BITS DEFAULT_178[] = {{false, 178, 178}};
const DIE_BITS FORCED_181_199[] = {{true, 181, 199}};

// clang-format off
const OPTION_ROW ERROR_DETECT_ROW =
  {"OPTION_REG_USE_ERROR_DETECT", true, 2365, OPT_MAPPED, false, 3, LIST(FABGEN3_OPTION_ERROR_DETECT_CODES), LIST(BITS_ERROR_DETECT), -1, NO_LIST};
const OPTION_ROW CRC_DIVIDER_DIE_BITS_ROW =
  {nullptr, true, 0, OPT_NONE, false, 0, NO_LIST, NO_LIST, -1, LIST(AFTER_CRC_DIVIDER)};
// Every family, in order after the first rows; the power-management row is the SORVIK row's
// alternative.
const OPTION_ROW POWER_MANAGEMENT_ROW =
  {"OPTION_REG_SELECT_POWER_MANAGEMENT_CONTROL", true, 2373, OPT_ENCODED, false, 0, NO_LIST,             LIST(BITS_POWER_MANAGEMENT),        -1, NO_LIST};
// Only 171 and 172 are selectable here. Positions 155 and 156, selectable in the four-bit row,
// become plain die bits through the 154 to 156 run, so using both rows for one die would give them
// two roles.
const OPTION_ROW POWER_MANAGEMENT_ROW_SORVIK =
  {"OPTION_REG_SELECT_POWER_MANAGEMENT_CONTROL", true, 2373, OPT_ENCODED, false, 0, NO_LIST,             LIST(BITS_POWER_MANAGEMENT_SORVIK), -1, LIST(FORCED_154_156)};
const OPTION_ROW COMMON_ROWS_AFTER_POWER[] = {
  {nullptr,                                              true, 0,    OPT_NONE,   false, 0, NO_LIST,                     NO_LIST,                      -1, LIST(FORCED_157_160_161)},
  {"OPTION_REG_SET_CRC_ERROR_DETECT_FRAME_DELAY",        true, 2370, OPT_MAPPED, false, 8, LIST(FRAME_DELAY_CODES), LIST(BITS_FRAME_DELAY),    0,  LIST(AFTER_FRAME_DELAY)},
  {"OPTION_REG_ENABLE_CRC_ERROR_LOCATION_DETERMINATION", true, 2369, OPT_DUMB,   true,  0, NO_LIST,                     LIST(BITS_CRC_LOCATION),   -1, NO_LIST},
};
const OPTION_ROW BROMIX_ROWS[] = {
  {nullptr, true, 0, OPT_NONE, false, 0, NO_LIST, NO_LIST, -1, LIST(FORCED_174_199)},
};
const OPTION_ROW MOLTA_ROWS[] = {
  {nullptr,                     true, 0,    OPT_NONE,    false, 0, NO_LIST, NO_LIST,                -1, LIST(FORCED_175_197)},
  {"OPTION_REG_WELLBIAS_OPBIT", true, 2374, OPT_ENCODED, false, 0, NO_LIST, LIST(BITS_WELLBIAS), -1, NO_LIST},
};
// Covers 174 to 199 without gap or overlap: 174, 175 and 176, 177, 178 as a plain die bit, 179,
// 180, then the run 181 to 199. Making another position selectable means shortening that last run.
const OPTION_ROW SORVIK_ROWS[] = {
  {"OPTION_REG_FORCE_TO_ZERO",       true,  2462, OPT_DUMB,   true,  0, NO_LIST,                          LIST(BITS_FORCE_TO_ZERO),    -1, NO_LIST},
  {"OPTION_REG_EXTERNAL_CLK_SPI\n",  false, 2460, OPT_STLMAP, false, 0, LIST(EXTERNAL_CLK_SPI_CODES),  LIST(BITS_EXTERNAL_CLK_SPI), -1, NO_LIST},
  {"OPTION_REG_JTAG_CORE_ACCESS",    true,  2459, OPT_DUMB,   false, 0, NO_LIST,                          LIST(BITS_JTAG_CORE_ACCESS), 0,  LIST(DEFAULT_178)},
  {"OPTION_REG_USE_NCEO",            true,  2371, OPT_DUMB,   false, 0, NO_LIST,                          LIST(BITS_USE_NCEO),         -1, NO_LIST},
  {"OPTION_REG_WAIT_FOR_OCTDONE",    true,  2372, OPT_DUMB,   false, 0, NO_LIST,                          LIST(BITS_WAIT_FOR_OCTDONE), -1, LIST(FORCED_181_199)},
};
// clang-format on

}  // namespace

void FABGEN3_BROMIX_OPTION_REG_BUILDER::build_option_reg_groups(ASMDB_DIE* die) {
  // m_basic_info is dereferenced at once, so it must be set before this call.
  const int family = static_cast<int>(m_basic_info->get_internal_family_view()->get_internal_family_enum());
  fabgen3_build_first_option_rows(die, ERROR_DETECT_ROW);
  fabgen3_build_option_rows(die, &CRC_DIVIDER_DIE_BITS_ROW, 1);
  // Every family but SORVIK, a rejected one included, has the four-bit form.
  fabgen3_build_option_rows(die, family == FAMILY_SORVIK ? &POWER_MANAGEMENT_ROW_SORVIK : &POWER_MANAGEMENT_ROW, 1);
  fabgen3_build_option_rows(die, LIST(COMMON_ROWS_AFTER_POWER));
  // The shared rows are already on the die at this point, so a family that reaches the default
  // case keeps them and lacks only the rows for 174 to 199.
  switch (family) {
    case FAMILY_BROMIX:
      fabgen3_build_option_rows(die, LIST(BROMIX_ROWS));
      break;
    case FAMILY_MOLTA_A:
    case FAMILY_MOLTA_B:
      fabgen3_build_option_rows(die, LIST(MOLTA_ROWS));
      break;
    case FAMILY_SORVIK:
      fabgen3_build_option_rows(die, LIST(SORVIK_ROWS));
      break;
    default:
      FABGEN3_REPORT("Unsupported family");
      break;
  }
}
