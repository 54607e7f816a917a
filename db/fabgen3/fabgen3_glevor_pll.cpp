#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_pll"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_glevor_pll.h"

#include "fabgen3_bromix_pll.h"
#include "fabgen3_glevor.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockFastPll = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(42);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockGeneralPll = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(44);
constexpr ASMDB_ARCH_GROUP_TYPE kFeedbackSelect = static_cast<ASMDB_ARCH_GROUP_TYPE>(739);

unsigned instances(int count) { return count > 0 ? static_cast<unsigned>(count) : 0u; }

}  // namespace

void FABGEN3_GLEVOR_PLL_BUILDER::build_glevor_pll_groups(ASMDB_DIE* die) {
  FABGEN3_CHECK(this->m_unified_builder != nullptr, "this->m_unified_builder != NULL");
  const int num_mplls = m_rba_coord_map != nullptr ? m_rba_coord_map->m_num_mplls : 0;
  const int num_gplls = m_rba_coord_map != nullptr ? m_rba_coord_map->m_num_gplls : 0;
  build_common_pll_groups(die, num_mplls, kBlockFastPll, 5);
  build_common_pll_groups(die, num_gplls, kBlockGeneralPll, 5);
  build_veska_pll_inverter_groups(die, num_mplls, kBlockFastPll);
  build_veska_pll_inverter_groups(die, num_gplls, kBlockGeneralPll);
  build_pll_delay_groups(die, num_mplls, kBlockFastPll);
  build_pll_delay_groups(die, num_gplls, kBlockGeneralPll);
  build_analog_groups(die, num_mplls, kBlockFastPll);
  build_analog_groups(die, num_gplls, kBlockGeneralPll);
  build_leim_groups(die, num_mplls, kBlockFastPll);
  build_leim_groups(die, num_gplls, kBlockGeneralPll);
  build_usage_mode_groups(die, num_mplls, kBlockFastPll);
  build_usage_mode_groups(die, num_gplls, kBlockGeneralPll);
  build_mpll_hssi_features_groups(die, num_mplls, kBlockFastPll);
}

void FABGEN3_GLEVOR_PLL_BUILDER::build_common_pll_groups(ASMDB_DIE* die, int count,
                                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                         unsigned num_counters) {
  fabgen3_build_std_pll_common_groups(die, instances(count), block_type, num_counters);
}

void FABGEN3_GLEVOR_PLL_BUILDER::build_veska_pll_inverter_groups(ASMDB_DIE* die, int count,
                                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  fabgen3_build_std_pll_groups(die, instances(count), block_type, FABGEN3_STD_PLL_INVERTERS);
}

void FABGEN3_GLEVOR_PLL_BUILDER::build_pll_delay_groups(ASMDB_DIE* die, int count,
                                                        ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  fabgen3_build_std_pll_groups(die, instances(count), block_type, FABGEN3_STD_PLL_DELAYS);
}

void FABGEN3_GLEVOR_PLL_BUILDER::build_analog_groups(ASMDB_DIE* die, int count,
                                                     ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  fabgen3_build_std_pll_groups(die, instances(count), block_type, FABGEN3_STD_PLL_ANALOG);
}

void FABGEN3_GLEVOR_PLL_BUILDER::build_leim_groups(ASMDB_DIE* die, int count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  fabgen3_build_std_pll_leim_groups(die, instances(count), block_type);
}

void FABGEN3_GLEVOR_PLL_BUILDER::build_usage_mode_groups(ASMDB_DIE* die, int count,
                                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  FABGEN3_GLEVOR_UNIFIED_BUILDER* glevor =
      m_unified_builder != nullptr ? m_unified_builder->cast_to_glevor_unified_builder() : nullptr;
  if (glevor != nullptr) FABGEN3_CHECK(!glevor->m_is_1_spine_device, "!is_1_spine_device");
  fabgen3_build_std_pll_groups(die, instances(count), block_type, FABGEN3_STD_PLL_USAGE_MODE);
  fabgen3_build_std_pll_groups(die, instances(count), block_type, FABGEN3_STD_PLL_FEEDBACK_SELECT);

  switch (static_cast<int>(m_basic_info->get_device_enum())) {
    case 297:
    case 298:
      return;
    case 300:
    case 303:
      break;
    default:
      FABGEN3_REPORT("Unsupported device");
      return;
  }
  if (block_type != kBlockFastPll || m_rba_coord_map == nullptr) return;
  // Two fast PLLs whose feedback select has no bits of its own in the file.
  ASMDB_ARCH_GROUP_BLOCK_TYPE temp_block_type = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(0);
  for (unsigned icd_index : {6u, 7u}) {
    const int pll_index = m_rba_coord_map->calculate_pll_index(icd_index, temp_block_type);
    const bool fast = FABGEN3_CHECK(temp_block_type == kBlockFastPll, "temp_block_type == BLOCK_FAST_PLL");
    const bool found = FABGEN3_CHECK(pll_index != -1, "pll_index != -1");
    // No marker at index -1 or on the general kind's group.
    if (!fast || !found) continue;
    ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, kFeedbackSelect, -1, temp_block_type);
    if (group == nullptr) continue;
    group->set_mux_bit_value(-3, 0, static_cast<unsigned>(pll_index), 0);
    group->set_mux_bit_value(-5, 1, static_cast<unsigned>(pll_index), 0);
  }
}

void FABGEN3_GLEVOR_PLL_BUILDER::build_mpll_hssi_features_groups(ASMDB_DIE* die, int count,
                                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  fabgen3_build_std_pll_groups(die, instances(count), block_type, FABGEN3_STD_PLL_DPA_DIVIDER);
}

bool FABGEN3_GLEVOR_PLL_BUILDER::read_common_rba_cff_pll(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                         std::string bit_name, std::string field_name, int pll_index,
                                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  return fabgen3_read_std_common_pll_bit(parser, die, bit_name, field_name, pll_index, block_type, FABGEN3_THIS_FILE);
}

bool FABGEN3_GLEVOR_PLL_BUILDER::read_glevor_rba_cff_pll(FABGEN_RBA_FILE& file,
                                                         FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "P_CFF"
       << "\n";
  bool status = true;
  // Kept across lines so that reading a name reuses its buffer.
  std::string bit_name, field_name;
  while (status && parser->get_cff_name() == "P_CFF") {
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(0);
    const int pll_index = m_rba_coord_map != nullptr ? m_rba_coord_map->calculate_pll_index(parser, block_type) : -1;
    file >> bit_name;
    file >> field_name;
    if (!fabgen3_read_std_common_pll_bit(parser, die, bit_name, field_name, pll_index, block_type, FABGEN3_THIS_FILE))
      fabgen3_read_std_pll_bit(parser, die, bit_name, field_name, pll_index, block_type, FABGEN3_THIS_FILE);
    status = parser->read_rba_cff_prefix(file);
  }
  return status;
}
