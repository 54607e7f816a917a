#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_option_reg"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_glevor_option_reg.h"

#include "fabgen3_option_reg_bits.h"

namespace {

const int FAMILY_GLEVOR = 41;

using DIE_BITS = FABGEN3_OPTION_DIE_BITS;
using OPTION_CODE = FABGEN3_OPTION_CODE;
using OPTION_ROW = FABGEN3_OPTION_ROW;
#define LIST(TABLE) TABLE, sizeof(TABLE) / sizeof(TABLE[0])
#define NO_LIST nullptr, 0

// The register's bits from 128 on: the external SPI clock group, then die bits.
const OPTION_CODE EXTERNAL_CLK_SPI_CODES[] = {{201, 3}, {202, 1}, {203, 0}};
const unsigned BITS_EXTERNAL_CLK_SPI[] = {128, 129};
const DIE_BITS AFTER_EXTERNAL_CLK_SPI[] = {{false, 130, 130}, {true, 131, 159}};

// clang-format off
const OPTION_ROW GLEVOR_TAIL_ROWS[] = {
  {"OPTION_REG_EXTERNAL_CLK_SPI", true, 2460, FABGEN3_OPTION_STLMAP, false, 0, LIST(EXTERNAL_CLK_SPI_CODES), LIST(BITS_EXTERNAL_CLK_SPI), -1, LIST(AFTER_EXTERNAL_CLK_SPI)},
};
// clang-format on

}  // namespace

void FABGEN3_GLEVOR_OPTION_REG_BUILDER::build_option_reg_groups(ASMDB_DIE* die) {
  const int family = m_basic_info != nullptr
                         ? static_cast<int>(m_basic_info->get_internal_family_view()->get_internal_family_enum())
                         : 0;
  fabgen3_build_option_rows_to_127(die);
  fabgen3_build_option_rows(die, LIST(GLEVOR_TAIL_ROWS));
  // Everything is built first: another family gets the same groups and a report.
  if (family != FAMILY_GLEVOR) FABGEN3_REPORT("Unsupported family");
}
