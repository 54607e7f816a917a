#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_veska_option_reg"
#include "fabgen3_common.h"

#include "fabgen3_option_reg_bits.h"
#include "fabgen3_veska_option_reg.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockOptionReg = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(73);
using DIE_BITS = FABGEN3_OPTION_DIE_BITS;

enum OPTION_GROUP_KIND {
  kDumb,           // one plain bit
  kDumbFlag,       // one plain bit, group flag set
  kStdEncoded,     // an encoded mux of as many bits as listed
  kStdMappedCode,  // a 2-bit encoded mux mapped through an aux mux of 3 settings
};

struct OPTION_GROUP {
  const char* progress_name;
  int type;
  OPTION_GROUP_KIND kind;
  unsigned num_bits;
  unsigned bits[8];  // option bit of group bit i
  unsigned num_die_bits;
  DIE_BITS die_bits[5];
};

// Codes of "OPTION_REG_USE_ERROR_DETECT", per setting.
const int kErrorDetectCodes[] = {1, 2, 0};

// The groups of every family, in order, with the die bits added after each.
const OPTION_GROUP kOptionGroups[] = {
    {"OPTION_REG_USE_CLKUSR", 2360, kDumb, 1, {0}, 1, {{true, 1, 1}}},
    {"OPTION_REG_RELEASE_CLEAR_BEFORE_TRI", 2362, kDumb, 1, {2}, 0, {}},
    {"OPTION_REG_USE_INITDONE", 2363, kDumb, 1, {3}, 0, {}},
    {"DEVICE_USE_GLOBAL_CLEAR", 2331, kDumb, 1, {4}, 0, {}},
    {"DEVICE_USE_GLOBAL_TRI", 2332, kDumb, 1, {5}, 0, {}},
    {"OPTION_REG_ENABLE_AUTO_RECONFIGURE", 2364, kDumbFlag, 1, {6}, 1, {{true, 7, 7}}},
    {"OPTION_REG_USE_ERROR_DETECT", 2365, kStdMappedCode, 2, {8, 92}, 0, {}},
    {"OPTION_REG_SELECT_SPI_PIN_STATE", 2366, kStdEncoded, 2, {9, 10}, 0, {}},
    {"OPTION_REG_SET_POF_ID", 2367, kStdEncoded, 8, {11, 12, 13, 14, 15, 16, 17, 18}, 1, {{false, 19, 26}}},
    {"OPTION_REG_SELECT_CRC_FREQUENCY_DIVIDER",
     2368,
     kStdEncoded,
     8,
     {27, 28, 29, 30, 31, 32, 33, 34},
     5,
     {{false, 35, 37}, {true, 38, 38}, {false, 39, 86}, {true, 87, 87}, {false, 88, 90}}},
    {"OPTION_REG_USE_NCEO", 2371, kDumb, 1, {91}, 0, {}},
    {"OPTION_REG_WAIT_FOR_OCTDONE", 2372, kDumb, 1, {93}, 3, {{true, 94, 95}, {false, 96, 127}, {true, 128, 159}}},
};

// The NIXOR register's further bits (160 to 239), in order. The first default bit is 35
// again, as the register's bit list gives it; bit 160 receives no record.
const DIE_BITS kNixorDieBits[] = {
    {false, 35, 35},
    {false, 161, 224},
    {true, 225, 239},
};

void build_group(ASMDB_DIE* die, const OPTION_GROUP& row) {
  CERR << row.progress_name << std::endl;
  const ASMDB_ARCH_GROUP_TYPE type = static_cast<ASMDB_ARCH_GROUP_TYPE>(row.type);
  if (row.kind == kDumb || row.kind == kDumbFlag) {
    ASMDB_ARCH_GROUP_DUMB* group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, type, 1u, row.kind == kDumbFlag, -1, kBlockOptionReg);
    die->add_arch_group(group);
    group->set_bit_value(fabgen3_option_bit_address(row.bits[0]), 0);
  } else {
    ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, 1u, 1u, -1, kBlockOptionReg);
    if (row.kind == kStdMappedCode) {
      // The aux mux passes to the group, which keeps its own copy of the mapped mux.
      const unsigned num_settings = sizeof(kErrorDetectCodes) / sizeof(kErrorDetectCodes[0]);
      ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_settings);
      ASMDB_MAPPED_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_MAPPED_ENCODED_MUX, row.num_bits, aux);
      group->add_mux(mux, 0);
      group->add_aux_mux(aux, 0);
      FABGEN3_DELETE(mux);
      die->add_arch_group(group);
      for (unsigned setting = 0; setting < num_settings; ++setting)
        group->set_aux_mux_bit_value(kErrorDetectCodes[setting], setting, 0);
    } else {
      ASMDB_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_ENCODED_MUX, row.num_bits);
      group->add_mux(mux, 0);
      FABGEN3_DELETE(mux);
      die->add_arch_group(group);
    }
    for (unsigned i = 0; i < row.num_bits; ++i)
      group->set_mux_bit_value(fabgen3_option_bit_address(row.bits[i]), i, 0, 0);
  }
  for (unsigned k = 0; k < row.num_die_bits; ++k) fabgen3_add_option_die_bits(die, row.die_bits[k]);
}

}  // namespace

void FABGEN3_VESKA_OPTION_REG_BUILDER::build_option_reg_groups(ASMDB_DIE* die) {
  const int family = m_basic_info != nullptr
                         ? static_cast<int>(m_basic_info->get_internal_family_view()->get_internal_family_enum())
                         : 0;
  for (const OPTION_GROUP& row : kOptionGroups) build_group(die, row);
  switch (family) {
    case 12:
    case 14:
      break;
    case 46:
      for (const DIE_BITS& bits : kNixorDieBits) fabgen3_add_option_die_bits(die, bits);
      break;
    default:
      FABGEN3_REPORT("Unsupported family");
      break;
  }
}
