#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_option_reg_bits"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_option_reg_bits.h"

const FABGEN3_OPTION_CODE FABGEN3_OPTION_ERROR_DETECT_CODES[3] = {{0, 1}, {1, 2}, {2, 0}};

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE OPTION_REG_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(73);

using DIE_BITS = FABGEN3_OPTION_DIE_BITS;
#define LIST(TABLE) TABLE, sizeof(TABLE) / sizeof(TABLE[0])
#define NO_LIST nullptr, 0

const unsigned BITS_USE_CLKUSR[] = {0};
const unsigned BITS_RELEASE_CLEAR[] = {2};
const unsigned BITS_USE_INITDONE[] = {3};
const unsigned BITS_GLOBAL_CLEAR[] = {4};
const unsigned BITS_GLOBAL_TRI[] = {5};
const unsigned BITS_AUTO_RECONFIGURE[] = {6};
const unsigned BITS_SPI_PIN_STATE[] = {9, 10};
const unsigned BITS_POF_ID[] = {11, 12, 13, 14, 15, 16, 17, 18};
const unsigned BITS_CRC_DIVIDER[] = {27, 28, 29, 30, 31, 32, 33, 34};

const DIE_BITS FORCED_1[] = {{true, 1, 1}};
const DIE_BITS FORCED_7[] = {{true, 7, 7}};
const DIE_BITS DEFAULT_19_26[] = {{false, 19, 26}};

// The register whose groups end at bit 93 and whose die bits run to 127.
const unsigned BITS_ERROR_DETECT_92[] = {8, 92};
const unsigned BITS_USE_NCEO_91[] = {91};
const unsigned BITS_WAIT_FOR_OCTDONE_93[] = {93};
const DIE_BITS AFTER_CRC_DIVIDER_TO_127[] = {
    {false, 35, 37}, {true, 38, 38}, {false, 39, 86}, {true, 87, 87}, {false, 88, 90}};
const DIE_BITS AFTER_WAIT_FOR_OCTDONE_TO_127[] = {{true, 94, 95}, {false, 96, 127}};

// clang-format off
const FABGEN3_OPTION_ROW ROWS_BEFORE_ERROR_DETECT[] = {
  {"OPTION_REG_USE_CLKUSR",               true, 2360, FABGEN3_OPTION_DUMB, false, 0, NO_LIST, LIST(BITS_USE_CLKUSR),       -1, LIST(FORCED_1)},
  {"OPTION_REG_RELEASE_CLEAR_BEFORE_TRI", true, 2362, FABGEN3_OPTION_DUMB, false, 0, NO_LIST, LIST(BITS_RELEASE_CLEAR),    -1, NO_LIST},
  {"OPTION_REG_USE_INITDONE",             true, 2363, FABGEN3_OPTION_DUMB, false, 0, NO_LIST, LIST(BITS_USE_INITDONE),     -1, NO_LIST},
  {"DEVICE_USE_GLOBAL_CLEAR",             true, 2331, FABGEN3_OPTION_DUMB, false, 0, NO_LIST, LIST(BITS_GLOBAL_CLEAR),     -1, NO_LIST},
  {"DEVICE_USE_GLOBAL_TRI",               true, 2332, FABGEN3_OPTION_DUMB, false, 0, NO_LIST, LIST(BITS_GLOBAL_TRI),       -1, NO_LIST},
  {"OPTION_REG_ENABLE_AUTO_RECONFIGURE",  true, 2364, FABGEN3_OPTION_DUMB, true,  0, NO_LIST, LIST(BITS_AUTO_RECONFIGURE), -1, LIST(FORCED_7)},
};
// The divider's die bits differ by family: they follow as the family's rows.
const FABGEN3_OPTION_ROW ROWS_AFTER_ERROR_DETECT[] = {
  {"OPTION_REG_SELECT_SPI_PIN_STATE",         true, 2366, FABGEN3_OPTION_ENCODED, false, 0, NO_LIST, LIST(BITS_SPI_PIN_STATE), -1, NO_LIST},
  {"OPTION_REG_SET_POF_ID",                   true, 2367, FABGEN3_OPTION_ENCODED, false, 0, NO_LIST, LIST(BITS_POF_ID),        -1, LIST(DEFAULT_19_26)},
  {"OPTION_REG_SELECT_CRC_FREQUENCY_DIVIDER", true, 2368, FABGEN3_OPTION_ENCODED, false, 0, NO_LIST, LIST(BITS_CRC_DIVIDER),   -1, NO_LIST},
};
const FABGEN3_OPTION_ROW ERROR_DETECT_ROW_92 =
  {"OPTION_REG_USE_ERROR_DETECT", true, 2365, FABGEN3_OPTION_MAPPED, false, 3, LIST(FABGEN3_OPTION_ERROR_DETECT_CODES), LIST(BITS_ERROR_DETECT_92), -1, NO_LIST};
const FABGEN3_OPTION_ROW ROWS_TO_127[] = {
  {nullptr,                       true, 0,    FABGEN3_OPTION_NONE, false, 0, NO_LIST, NO_LIST,                        -1, LIST(AFTER_CRC_DIVIDER_TO_127)},
  {"OPTION_REG_USE_NCEO",         true, 2371, FABGEN3_OPTION_DUMB, false, 0, NO_LIST, LIST(BITS_USE_NCEO_91),         -1, NO_LIST},
  {"OPTION_REG_WAIT_FOR_OCTDONE", true, 2372, FABGEN3_OPTION_DUMB, false, 0, NO_LIST, LIST(BITS_WAIT_FOR_OCTDONE_93), -1, LIST(AFTER_WAIT_FOR_OCTDONE_TO_127)},
};
// clang-format on

// Adds a mux group to the die, then places the row's codes (aux entries or map keys) and bits.
template <class GROUP>
GROUP* add_with_codes_and_bits(ASMDB_DIE* die, GROUP* group, const FABGEN3_OPTION_ROW& row) {
  die->add_arch_group(group);
  for (unsigned c = 0; c < row.num_codes; ++c) group->set_aux_mux_bit_value(row.codes[c].code, row.codes[c].setting, 0);
  for (unsigned i = 0; i < row.num_bits; ++i)
    group->set_mux_bit_value(fabgen3_option_bit_address(row.bits[i]), i, 0, 0);
  return group;
}

void build_row(ASMDB_DIE* die, const FABGEN3_OPTION_ROW& row) {
  ASMDB_ARCH_GROUP_BASE* group = nullptr;
  if (row.shape != FABGEN3_OPTION_NONE) {
    if (row.flush)
      CERR << row.name << std::endl;
    else
      CERR << row.name;
  }
  const ASMDB_ARCH_GROUP_TYPE type = static_cast<ASMDB_ARCH_GROUP_TYPE>(row.type);
  switch (row.shape) {
    case FABGEN3_OPTION_NONE:
      break;
    case FABGEN3_OPTION_DUMB: {
      ASMDB_ARCH_GROUP_DUMB* dumb = FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, type, 1u, row.flag, -1, OPTION_REG_BLOCK);
      die->add_arch_group(dumb);
      dumb->set_bit_value(fabgen3_option_bit_address(row.bits[0]), 0);
      group = dumb;
      break;
    }
    case FABGEN3_OPTION_ENCODED:
    case FABGEN3_OPTION_MAPPED: {
      ASMDB_ARCH_GROUP_STD* std_group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, 1u, 1u, -1, OPTION_REG_BLOCK);
      if (row.shape == FABGEN3_OPTION_MAPPED) {
        // The aux mux passes to the group, which keeps its own copy of the mapped mux.
        ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, row.aux_settings);
        ASMDB_MAPPED_ENCODED_MUX mux(row.num_bits, aux);
        std_group->add_mux(&mux, 0);
        std_group->add_aux_mux(aux, 0);
      } else {
        ASMDB_ENCODED_MUX mux(row.num_bits);
        std_group->add_mux(&mux, 0);
      }
      group = add_with_codes_and_bits(die, std_group, row);
      break;
    }
    case FABGEN3_OPTION_STLMAP: {
      ASMDB_ARCH_GROUP_STLMAP* stlmap = FABGEN3_NEW(ASMDB_ARCH_GROUP_STLMAP, type, 1u, 1u, -1, OPTION_REG_BLOCK);
      // The map wrapper passes to the group; the codes are keyed by map key.
      ASMDB_INDEX_MAP_WRAPPER* map = FABGEN3_NEW(ASMDB_INDEX_MAP_WRAPPER, nullptr);
      {
        ASMDB_STL_MAPPED_ENCODED_MUX mux(row.num_bits, map);
        stlmap->add_mux(&mux, 0);
      }
      stlmap->add_aux_map(map, 0);
      group = add_with_codes_and_bits(die, stlmap, row);
      break;
    }
  }
  if (row.default_setting >= 0)
    die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
  for (unsigned k = 0; k < row.num_die_bits; ++k) fabgen3_add_option_die_bits(die, row.die_bits[k]);
}

}  // namespace

void fabgen3_build_option_rows(ASMDB_DIE* die, const FABGEN3_OPTION_ROW* rows, unsigned num_rows) {
  for (unsigned r = 0; r < num_rows; ++r) build_row(die, rows[r]);
}

void fabgen3_build_first_option_rows(ASMDB_DIE* die, const FABGEN3_OPTION_ROW& error_detect) {
  fabgen3_build_option_rows(die, LIST(ROWS_BEFORE_ERROR_DETECT));
  build_row(die, error_detect);
  fabgen3_build_option_rows(die, LIST(ROWS_AFTER_ERROR_DETECT));
}

void fabgen3_build_option_rows_to_127(ASMDB_DIE* die) {
  fabgen3_build_first_option_rows(die, ERROR_DETECT_ROW_92);
  fabgen3_build_option_rows(die, LIST(ROWS_TO_127));
}
