#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_oct_calibration"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_oct_calibration.h"

#include <iostream>

#include "fabgen3_oct_rows.h"

namespace {

const ASMDB_ARCH_GROUP_BLOCK_TYPE OCT_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(99);

constexpr ASMDB_ARCH_GROUP_TYPE group_type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

using CAL = FABGEN3_OCT_CAL_KIND;
// Clock divider: the 2-bit code of each divider value 0 to 32 that has one; the others none.
const FABGEN3_OCT_AUX_CODE CLOCK_DIVIDER_CODES[] = {{1, 0}, {4, 3}, {32, 2}};
const FABGEN3_OCT_CAL_ROW CLOCK_DIVIDER_ROW = {"ASMDB_AT_OCT_CAL_CLOCK_DIVIDER",
                                               1043,
                                               CAL::MAPPED_ENCODED,
                                               false,
                                               -1,
                                               2,
                                               33,
                                               CLOCK_DIVIDER_CODES,
                                               sizeof(CLOCK_DIVIDER_CODES) / sizeof(CLOCK_DIVIDER_CODES[0])};
// The calibration groups in their order of creation.
const FABGEN3_OCT_CAL_RUN OCT_GROUP_ROWS[] = {
    FABGEN3_OCT_CAL_ROWS_BEFORE_DIVIDER,
    {&CLOCK_DIVIDER_ROW, 1},
    FABGEN3_OCT_CAL_ROWS_AFTER_DIVIDER,
};

struct OCT_INTERFACE_ROW {
  const char* name;
  int type;
};
const OCT_INTERFACE_ROW OCT_INTERFACE_ROWS[] = {{"OCT_CAL_PIA_TO_CLOCK", 1023}, {"OCT_CAL_PIA_TO_CLEAR", 1028}};

// clang-format off
const FABGEN3_OCT_CFF_ROW OCT_CFF_ROWS[] = {
  {false, "RDFTMUXSEL",  1016, FABGEN3_OCT_BIT_INSTANCE,  0},
  {false, "RPWRDN",      1014, FABGEN3_OCT_BIT_INSTANCE,  0},
  {false, "RTEST",       1010, FABGEN3_OCT_BIT_INSTANCE,  0},
  {true,  "RSHIFT",      1037, FABGEN3_OCT_BIT_INSTANCE,  0},
  {false, "ROCTDONE",    1036, FABGEN3_OCT_BIT_INSTANCE,  0},
  {false, "RCLRUSRINV",  1019, FABGEN3_OCT_BIT_INSTANCE,  0},
  {false, "ROCTUSR",     1038, FABGEN3_OCT_BIT_INSTANCE,  0},
  {false, "RSELLVREFUP", 1039, FABGEN3_OCT_BIT_INSTANCE,  0},
  {false, "RSELLVREFDN", 1040, FABGEN3_OCT_BIT_INSTANCE,  0},
  {false, "RSHIFTVREF",  1041, FABGEN3_OCT_BIT_INSTANCE,  0},
  {false, "RADDRUP",     1017, FABGEN3_OCT_BIT_FROM_NAME, 0},
  {false, "RADDRDN",     1018, FABGEN3_OCT_BIT_FROM_NAME, 0},
  {false, "RCLKDIV",     1043, FABGEN3_OCT_BIT_FIXED,     1},
  {false, "RDIVSEL",     1043, FABGEN3_OCT_BIT_FIXED,     0},
};
// clang-format on

}  // namespace

#define OCT_NEW(TYPE, ...) MEM_NEW("FABGEN3", path, TYPE, ##__VA_ARGS__)

void fabgen3_build_oct_calibration_groups(ASMDB_DIE* die, unsigned num_blocks, const char* path) {
  for (const FABGEN3_OCT_CAL_RUN& run : OCT_GROUP_ROWS)
    for (const FABGEN3_OCT_CAL_ROW& row : run) {
      CERR << row.name << std::endl;
      ASMDB_ARCH_GROUP_BASE* group = nullptr;
      switch (row.kind) {
        case CAL::DUMB:
          group = OCT_NEW(ASMDB_ARCH_GROUP_DUMB, group_type(row.type), num_blocks, row.flag, -1, OCT_BLOCK);
          break;
        case CAL::ENCODED: {
          ASMDB_ARCH_GROUP_STD* std_group =
              OCT_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), num_blocks, 1u, -1, OCT_BLOCK);
          ASMDB_ENCODED_MUX mux(row.size);
          std_group->add_mux(&mux, 0);
          group = std_group;
          break;
        }
        default:
          // A mapped row, the clock divider: a value without a code has no bit.
          group = fabgen3_new_oct_mapped_group(row, num_blocks, OCT_BLOCK);
          break;
      }
      die->add_arch_group(group);
      if (row.default_setting >= 0)
        die->add_default_group(OCT_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
    }
}

void fabgen3_build_oct_interface_groups(ASMDB_DIE* die, unsigned num_blocks, unsigned num_lab_lines,
                                        unsigned num_first_stage, const char* path) {
  for (const OCT_INTERFACE_ROW& row : OCT_INTERFACE_ROWS) {
    CERR << row.name << std::endl;
    ASMDB_ARCH_GROUP_STD* group = OCT_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), num_blocks, 2u, -1, OCT_BLOCK);
    {
      ASMDB_HETEROGENEOUS_ENCODED_MUX first_stage(num_first_stage, num_lab_lines);
      group->add_mux(&first_stage, 0);
    }
    group->add_selection_mux(OCT_NEW(ASMDB_SIMPLE_MUX, num_lab_lines), 0);
    for (unsigned i = 0; i < num_lab_lines; ++i) group->set_selection_mux_bit_value(static_cast<int>(i), i, 0);
    {
      ASMDB_HETEROGENEOUS_ENCODED_MUX second_stage(2, num_lab_lines);
      group->add_mux(&second_stage, 1);
    }
    die->add_arch_group(group);
  }
}

int fabgen3_oct_interface_group_type(const std::string& name) {
  if (contains(name, "OCTNCLRUSR")) return 1028;
  if (contains(name, "OCTCLKUSR")) return 1023;
  return 0;
}

const FABGEN3_OCT_CFF_ROW* fabgen3_find_oct_cff_row(const std::string& bit_name) {
  for (const FABGEN3_OCT_CFF_ROW& row : OCT_CFF_ROWS) {
    const bool match = row.exact ? bit_name == row.text : contains(bit_name, row.text);
    if (match) return &row;
  }
  return nullptr;
}
