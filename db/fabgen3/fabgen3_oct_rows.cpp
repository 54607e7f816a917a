#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_oct_rows"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_oct_rows.h"

using CAL = FABGEN3_OCT_CAL_KIND;
// clang-format off
const FABGEN3_OCT_CAL_ROW FABGEN3_OCT_CAL_SHARED_ROWS[12] = {
  {"OCT_CAL_PULLUP_CONTROL_TO_CORE",      1016, CAL::DUMB,    true,  -1, 0, 0, nullptr, 0},
  {"OCT_CAL_POWER_DOWN",                  1014, CAL::DUMB,    true,  -1, 0, 0, nullptr, 0},
  {"OCT_CAL_TEST_MODE",                   1010, CAL::DUMB,    true,  -1, 0, 0, nullptr, 0},
  {"OCT_CAL_LEFT_SHIFT_TERMINATION_CODE", 1037, CAL::DUMB,    true,  -1, 0, 0, nullptr, 0},
  {"OCT_CAL_PULLUP_ADDER",                1017, CAL::ENCODED, false, -1, 8, 0, nullptr, 0},
  {"OCT_CAL_BLOCK_DISABLED",              1036, CAL::DUMB,    true,  1,  0, 0, nullptr, 0},
  {"OCT_CAL_CLEAR_INVERT",                1019, CAL::DUMB,    false, 0,  0, 0, nullptr, 0},
  // Here each family's divider group.
  {"OCT_CAL_ALLOW_IN_USER_MODE",          1038, CAL::DUMB,    true,  -1, 0, 0, nullptr, 0},
  {"OCT_CAL_PULLDOWN_ADDER",              1018, CAL::ENCODED, false, -1, 8, 0, nullptr, 0},
  {"OCT_CAL_SELECT_VREF_UP_SHIFT",        1039, CAL::DUMB,    true,  -1, 0, 0, nullptr, 0},
  {"OCT_CAL_SELECT_VREF_DOWN_SHIFT",      1040, CAL::DUMB,    true,  -1, 0, 0, nullptr, 0},
  {"OCT_CAL_SHIFT_VREF",                  1041, CAL::DUMB,    true,  -1, 0, 0, nullptr, 0},
};
// clang-format on

ASMDB_ARCH_GROUP_STD* fabgen3_new_oct_mapped_group(const FABGEN3_OCT_CAL_ROW& row, unsigned instances,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  ASMDB_ARCH_GROUP_STD* group =
      FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, static_cast<ASMDB_ARCH_GROUP_TYPE>(row.type), instances, 1u, -1, block_type);
  ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, row.aux_size);
  if (row.kind == FABGEN3_OCT_CAL_KIND::MAPPED_SIMPLE) {
    ASMDB_MAPPED_SIMPLE_MUX mux(row.size, aux);
    group->add_mux(&mux, 0);
  } else {
    ASMDB_MAPPED_ENCODED_MUX mux(row.size, aux);
    group->add_mux(&mux, 0);
  }
  group->add_aux_mux(aux, 0);
  for (unsigned c = 0; c < row.num_codes; ++c) group->set_aux_mux_bit_value(row.codes[c].code, row.codes[c].entry, 0);
  for (unsigned s = 0; s < aux->get_size(); ++s)
    if (aux->get_bit_value(s) == -1) group->set_aux_mux_bit_value(-2, s, 0);
  return group;
}
