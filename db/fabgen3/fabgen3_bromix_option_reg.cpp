#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_option_reg"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_option_reg.h"

#include "fabgen3_option_reg_bits.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE OPTION_REG_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(73);
const int FAMILY_MOLTA_A = 7;
const int FAMILY_SORVIK = 40;
const int FAMILY_MOLTA_B = 47;
const int FAMILY_BROMIX = 48;

enum OPTION_SHAPE { OPT_NONE, OPT_DUMB, OPT_ENCODED, OPT_MAPPED, OPT_STLMAP };

using DIE_BITS = FABGEN3_OPTION_DIE_BITS;
// Code of an aux entry (setting or map key) of a mapped or STLMAP group, in the order written.
struct OPTION_CODE {
  unsigned setting;
  int code;
};

// One option group (OPT_NONE: die bits only): its option bits in the order of its mux bits,
// then its default setting and its die bits.
struct OPTION_ROW {
  const char* name;  // progress-log text
  bool flush;        // followed by std::endl; else the text ends in its own line end
  int type;
  OPTION_SHAPE shape;
  bool flag;              // DUMB polarity
  unsigned aux_settings;  // mapped groups
  const OPTION_CODE* codes;
  unsigned num_codes;
  const unsigned* bits;  // option bit of each mux bit (the one bit of a DUMB group)
  unsigned num_bits;
  int default_setting;  // -1: none
  const DIE_BITS* die_bits;
  unsigned num_die_bits;
};
#define LIST(TABLE) TABLE, sizeof(TABLE) / sizeof(TABLE[0])
#define NO_LIST nullptr, 0

const OPTION_CODE ERROR_DETECT_CODES[] = {{0, 1}, {1, 2}, {2, 0}};
const OPTION_CODE FRAME_DELAY_CODES[] = {{0, 7}, {1, 6}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}, {7, 0}};
const OPTION_CODE EXTERNAL_CLK_SPI_CODES[] = {{201, 3}, {202, 1}, {203, 0}};

const unsigned BITS_USE_CLKUSR[] = {0};
const unsigned BITS_RELEASE_CLEAR[] = {2};
const unsigned BITS_USE_INITDONE[] = {3};
const unsigned BITS_GLOBAL_CLEAR[] = {4};
const unsigned BITS_GLOBAL_TRI[] = {5};
const unsigned BITS_AUTO_RECONFIGURE[] = {6};
const unsigned BITS_ERROR_DETECT[] = {8, 173};
const unsigned BITS_SPI_PIN_STATE[] = {9, 10};
const unsigned BITS_POF_ID[] = {11, 12, 13, 14, 15, 16, 17, 18};
const unsigned BITS_CRC_DIVIDER[] = {27, 28, 29, 30, 31, 32, 33, 34};
const unsigned BITS_POWER_MANAGEMENT[] = {155, 156, 171, 172};
const unsigned BITS_POWER_MANAGEMENT_SORVIK[] = {171, 172};
const unsigned BITS_FRAME_DELAY[] = {162, 163, 164};
const unsigned BITS_CRC_LOCATION[] = {170};
const unsigned BITS_WELLBIAS[] = {198, 199, 174};
const unsigned BITS_FORCE_TO_ZERO[] = {174};
const unsigned BITS_EXTERNAL_CLK_SPI[] = {175, 176};
const unsigned BITS_JTAG_CORE_ACCESS[] = {177};
const unsigned BITS_USE_NCEO[] = {179};
const unsigned BITS_WAIT_FOR_OCTDONE[] = {180};

const DIE_BITS FORCED_1[] = {{true, 1, 1}};
const DIE_BITS FORCED_7[] = {{true, 7, 7}};
const DIE_BITS DEFAULT_19_26[] = {{false, 19, 26}};
const DIE_BITS AFTER_CRC_DIVIDER[] = {{false, 35, 37}, {true, 38, 38}, {false, 39, 153}};
const DIE_BITS FORCED_154_156[] = {{true, 154, 156}};
const DIE_BITS FORCED_157_160_161[] = {{true, 157, 157}, {true, 160, 161}};
const DIE_BITS AFTER_FRAME_DELAY[] = {{true, 165, 165}, {false, 166, 169}};
const DIE_BITS FORCED_174_199[] = {{true, 174, 199}};
const DIE_BITS FORCED_175_197[] = {{true, 175, 197}};
const DIE_BITS DEFAULT_178[] = {{false, 178, 178}};
const DIE_BITS FORCED_181_199[] = {{true, 181, 199}};

// clang-format off
// Every family, in order; the power-management row is the SORVIK row's alternative.
const OPTION_ROW COMMON_ROWS_BEFORE_POWER[] = {
  {"OPTION_REG_USE_CLKUSR",                   true, 2360, OPT_DUMB,    false, 0, NO_LIST,                      LIST(BITS_USE_CLKUSR),       -1, LIST(FORCED_1)},
  {"OPTION_REG_RELEASE_CLEAR_BEFORE_TRI",     true, 2362, OPT_DUMB,    false, 0, NO_LIST,                      LIST(BITS_RELEASE_CLEAR),    -1, NO_LIST},
  {"OPTION_REG_USE_INITDONE",                 true, 2363, OPT_DUMB,    false, 0, NO_LIST,                      LIST(BITS_USE_INITDONE),     -1, NO_LIST},
  {"DEVICE_USE_GLOBAL_CLEAR",                 true, 2331, OPT_DUMB,    false, 0, NO_LIST,                      LIST(BITS_GLOBAL_CLEAR),     -1, NO_LIST},
  {"DEVICE_USE_GLOBAL_TRI",                   true, 2332, OPT_DUMB,    false, 0, NO_LIST,                      LIST(BITS_GLOBAL_TRI),       -1, NO_LIST},
  {"OPTION_REG_ENABLE_AUTO_RECONFIGURE",      true, 2364, OPT_DUMB,    true,  0, NO_LIST,                      LIST(BITS_AUTO_RECONFIGURE), -1, LIST(FORCED_7)},
  {"OPTION_REG_USE_ERROR_DETECT",             true, 2365, OPT_MAPPED,  false, 3, LIST(ERROR_DETECT_CODES),  LIST(BITS_ERROR_DETECT),     -1, NO_LIST},
  {"OPTION_REG_SELECT_SPI_PIN_STATE",         true, 2366, OPT_ENCODED, false, 0, NO_LIST,                      LIST(BITS_SPI_PIN_STATE),    -1, NO_LIST},
  {"OPTION_REG_SET_POF_ID",                   true, 2367, OPT_ENCODED, false, 0, NO_LIST,                      LIST(BITS_POF_ID),           -1, LIST(DEFAULT_19_26)},
  {"OPTION_REG_SELECT_CRC_FREQUENCY_DIVIDER", true, 2368, OPT_ENCODED, false, 0, NO_LIST,                      LIST(BITS_CRC_DIVIDER),      -1, LIST(AFTER_CRC_DIVIDER)},
};
const OPTION_ROW POWER_MANAGEMENT_ROW =
  {"OPTION_REG_SELECT_POWER_MANAGEMENT_CONTROL", true, 2373, OPT_ENCODED, false, 0, NO_LIST,             LIST(BITS_POWER_MANAGEMENT),        -1, NO_LIST};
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
const OPTION_ROW SORVIK_ROWS[] = {
  {"OPTION_REG_FORCE_TO_ZERO",       true,  2462, OPT_DUMB,   true,  0, NO_LIST,                          LIST(BITS_FORCE_TO_ZERO),    -1, NO_LIST},
  {"OPTION_REG_EXTERNAL_CLK_SPI\n",  false, 2460, OPT_STLMAP, false, 0, LIST(EXTERNAL_CLK_SPI_CODES),  LIST(BITS_EXTERNAL_CLK_SPI), -1, NO_LIST},
  {"OPTION_REG_JTAG_CORE_ACCESS",    true,  2459, OPT_DUMB,   false, 0, NO_LIST,                          LIST(BITS_JTAG_CORE_ACCESS), 0,  LIST(DEFAULT_178)},
  {"OPTION_REG_USE_NCEO",            true,  2371, OPT_DUMB,   false, 0, NO_LIST,                          LIST(BITS_USE_NCEO),         -1, NO_LIST},
  {"OPTION_REG_WAIT_FOR_OCTDONE",    true,  2372, OPT_DUMB,   false, 0, NO_LIST,                          LIST(BITS_WAIT_FOR_OCTDONE), -1, LIST(FORCED_181_199)},
};
// clang-format on

// Creates the row's group, adds it to the die, places its codes and bits, then adds its
// default setting and die bits.
void build_row(ASMDB_DIE* die, const OPTION_ROW& row) {
  ASMDB_ARCH_GROUP_BASE* group = nullptr;
  if (row.shape != OPT_NONE) {
    if (row.flush)
      CERR << row.name << std::endl;
    else
      CERR << row.name;
  }
  const ASMDB_ARCH_GROUP_TYPE type = static_cast<ASMDB_ARCH_GROUP_TYPE>(row.type);
  switch (row.shape) {
    case OPT_NONE:
      break;
    case OPT_DUMB: {
      ASMDB_ARCH_GROUP_DUMB* dumb = FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, type, 1u, row.flag, -1, OPTION_REG_BLOCK);
      die->add_arch_group(dumb);
      dumb->set_bit_value(fabgen3_option_bit_address(row.bits[0]), 0);
      group = dumb;
      break;
    }
    case OPT_ENCODED:
    case OPT_MAPPED: {
      ASMDB_ARCH_GROUP_STD* std_group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, 1u, 1u, -1, OPTION_REG_BLOCK);
      if (row.shape == OPT_MAPPED) {
        // The aux mux passes to the group, which keeps its own copy of the mapped mux.
        ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, row.aux_settings);
        ASMDB_MAPPED_ENCODED_MUX mux(row.num_bits, aux);
        std_group->add_mux(&mux, 0);
        std_group->add_aux_mux(aux, 0);
      } else {
        ASMDB_ENCODED_MUX mux(row.num_bits);
        std_group->add_mux(&mux, 0);
      }
      die->add_arch_group(std_group);
      for (unsigned c = 0; c < row.num_codes; ++c)
        std_group->set_aux_mux_bit_value(row.codes[c].code, row.codes[c].setting, 0);
      for (unsigned i = 0; i < row.num_bits; ++i)
        std_group->set_mux_bit_value(fabgen3_option_bit_address(row.bits[i]), i, 0, 0);
      group = std_group;
      break;
    }
    case OPT_STLMAP: {
      ASMDB_ARCH_GROUP_STLMAP* stlmap = FABGEN3_NEW(ASMDB_ARCH_GROUP_STLMAP, type, 1u, 1u, -1, OPTION_REG_BLOCK);
      // The map wrapper passes to the group; the codes are keyed by map key.
      ASMDB_INDEX_MAP_WRAPPER* map = FABGEN3_NEW(ASMDB_INDEX_MAP_WRAPPER, nullptr);
      {
        ASMDB_STL_MAPPED_ENCODED_MUX mux(row.num_bits, map);
        stlmap->add_mux(&mux, 0);
      }
      stlmap->add_aux_map(map, 0);
      die->add_arch_group(stlmap);
      for (unsigned c = 0; c < row.num_codes; ++c)
        stlmap->set_aux_mux_bit_value(row.codes[c].code, row.codes[c].setting, 0);
      for (unsigned i = 0; i < row.num_bits; ++i)
        stlmap->set_mux_bit_value(fabgen3_option_bit_address(row.bits[i]), i, 0, 0);
      group = stlmap;
      break;
    }
  }
  if (row.default_setting >= 0)
    die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
  for (unsigned k = 0; k < row.num_die_bits; ++k) fabgen3_add_option_die_bits(die, row.die_bits[k]);
}

void build_rows(ASMDB_DIE* die, const OPTION_ROW* rows, unsigned num_rows) {
  for (unsigned r = 0; r < num_rows; ++r) build_row(die, rows[r]);
}
#define ROWS(TABLE) TABLE, sizeof(TABLE) / sizeof(TABLE[0])

}  // namespace

void FABGEN3_BROMIX_OPTION_REG_BUILDER::build_option_reg_groups(ASMDB_DIE* die) {
  const int family = static_cast<int>(m_basic_info->get_internal_family_view()->get_internal_family_enum());
  build_rows(die, ROWS(COMMON_ROWS_BEFORE_POWER));
  // Every family but SORVIK, a rejected one included, has the four-bit form.
  build_row(die, family == FAMILY_SORVIK ? POWER_MANAGEMENT_ROW_SORVIK : POWER_MANAGEMENT_ROW);
  build_rows(die, ROWS(COMMON_ROWS_AFTER_POWER));
  switch (family) {
    case FAMILY_BROMIX:
      build_rows(die, ROWS(BROMIX_ROWS));
      break;
    case FAMILY_MOLTA_A:
    case FAMILY_MOLTA_B:
      build_rows(die, ROWS(MOLTA_ROWS));
      break;
    case FAMILY_SORVIK:
      build_rows(die, ROWS(SORVIK_ROWS));
      break;
    default:
      FABGEN3_REPORT("Unsupported family");
      break;
  }
}
