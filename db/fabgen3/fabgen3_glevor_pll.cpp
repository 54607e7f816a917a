// Creates the arch groups of the fast and general PLLs, fills them from the "P_CFF" lines and
// records the interconnect lines that enter PLL inputs. The coordinate map ties the first two
// together: it gives the PLL counts at build time, then the PLL index and block type of each line
// read. Most of the work goes to shared standard-PLL functions, with the block type telling the
// two kinds apart. The readers look groups up on the die, so the build has to run before them. The
// IO builder's operations at the end handle the two mux stages of a PLL input, which share one mux
// id in the LEIM map.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_pll"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_glevor_pll.h"

#include "fabgen3_bromix_pll.h"
#include "fabgen3_glevor.h"
#include "fabgen3_glevor_io.h"
#include "fabgen3_io_cell_groups.h"
#include "fabgen3_io_cell_lines.h"
#include "fabgen3_refused_tokens.h"
#include "fabgen3_veska_leim_map.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockFastPll = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(42);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockGeneralPll = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(44);
// The group type sought for the feedback marks in build_usage_mode_groups; without a group of this
// type no mark is placed.
constexpr ASMDB_ARCH_GROUP_TYPE kFeedbackSelect = static_cast<ASMDB_ARCH_GROUP_TYPE>(739);

// Clamps before the cast: a count of -1 gives 0 instances, where a bare cast would give
// 4294967295.
unsigned instances(int count) { return count > 0 ? static_cast<unsigned>(count) : 0u; }

}  // namespace

void FABGEN3_GLEVOR_PLL_BUILDER::build_glevor_pll_groups(ASMDB_DIE* die) {
  // The check's result is not used, so the build goes on without a unified builder;
  // build_usage_mode_groups tests the pointer again.
  FABGEN3_CHECK(this->m_unified_builder != nullptr, "this->m_unified_builder != NULL");
  // Without a coordinate map both counts are 0, and every step below still runs with zero
  // instances.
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
  // The last argument picks which groups the shared function makes; the delay and analog steps
  // differ from this one only in that constant.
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
  // With no builder, or a cast that gives null, the one-spine check is skipped; the groups below
  // are built either way.
  FABGEN3_GLEVOR_UNIFIED_BUILDER* glevor =
      m_unified_builder != nullptr ? m_unified_builder->cast_to_glevor_unified_builder() : nullptr;
  if (glevor != nullptr) FABGEN3_CHECK(!glevor->m_is_1_spine_device, "!is_1_spine_device");
  fabgen3_build_std_pll_groups(die, instances(count), block_type, FABGEN3_STD_PLL_USAGE_MODE);
  // Has to come before the marks at the end of this method, which look the feedback-select group
  // up on the die.
  fabgen3_build_std_pll_groups(die, instances(count), block_type, FABGEN3_STD_PLL_FEEDBACK_SELECT);

  // The groups exist by now whatever the device is; the switch decides only whether marks follow.
  switch (static_cast<int>(m_basic_info->get_device_enum())) {
    case 297:
    case 298:
      return;
    case 300:
    case 303:
      break;
    default:
      // This method runs once per PLL kind, so one build on such a device reports twice.
      FABGEN3_REPORT("Unsupported device");
      return;
  }
  // The call for the general PLLs ends here, so the marks are placed once, during the fast PLLs'
  // call.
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
    // The arguments are address, mux bit, instance and mux slot: bit 0 gets -3 and bit 1 gets -5,
    // negative values where a real bit would have its address.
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
  // The "P_CFF" loop below calls this shared function directly, so a change made only in this
  // wrapper does not reach it.
  return fabgen3_read_std_common_pll_bit(parser, die, bit_name, field_name, pll_index, block_type, FABGEN3_THIS_FILE);
}

// Expects the first line's prefix to be read already. Each pass takes the bit and field names,
// then reads the next prefix, so on a normal exit the parser holds the first line that is not
// "P_CFF", ready for the next reader. The result is false once reading a prefix fails.
bool FABGEN3_GLEVOR_PLL_BUILDER::read_glevor_rba_cff_pll(FABGEN_RBA_FILE& file,
                                                         FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "P_CFF"
       << "\n";
  bool status = true;
  // Kept across lines so that reading a name reuses its buffer.
  std::string bit_name, field_name;
  while (status && parser->get_cff_name() == "P_CFF") {
    // Made before the two reads so that it covers both of them.
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> bit_name;
    file >> field_name;
    if (refused.any()) {
      // A line with a refused token sets no bit, but the next prefix must still be read, or the
      // loop would test the same line again.
      status = parser->read_rba_cff_prefix(file);
      continue;
    }
    // Reset for each line, because the lookup fills it by reference; without a map it stays 0 and
    // the index is -1.
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(0);
    const int pll_index = m_rba_coord_map != nullptr ? m_rba_coord_map->calculate_pll_index(parser, block_type) : -1;
    // A true result means the bit was recorded or deliberately dropped, so only bits that are not
    // common reach the second reader, whose result is not used.
    if (!fabgen3_read_std_common_pll_bit(parser, die, bit_name, field_name, pll_index, block_type, FABGEN3_THIS_FILE))
      fabgen3_read_std_pll_bit(parser, die, bit_name, field_name, pll_index, block_type, FABGEN3_THIS_FILE);
    status = parser->read_rba_cff_prefix(file);
  }
  return status;
}

// ================================================================ PLL input interconnect lines
// (operations of the IO builder, whose "$CRAM" reader hands them the lines into PLL inputs)

namespace {

// The PLL input group a destination name names, tested in the group order ("UP_DN" and
// "CONF_UPDATE" before "SCANCLK", "CNT_SEL" before "CLKEN"); the counter-select bus takes its
// index from the name's trailing number. Null when it names none or the group is missing.
ASMDB_ARCH_GROUP_STD* find_pll_input_group(ASMDB_DIE* die, const std::string& name,
                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  const FABGEN3_PLL_INPUT_SIGNAL* signal = fabgen3_find_pll_input_signal_by_group_order(name.c_str());
  if (signal == nullptr) return nullptr;
  // Only the counter-select bus has a group per index: a name ending in 3 asks for group index 3,
  // while other signals ask for -1.
  const int index = signal->id == PLL_INPUT_SIGNAL_CNT_SEL ? fabgen_get_index_from_string_at_end(name) : -1;
  return fabgen_find_arch_group_std(die, signal->veska_group_type, index, block_type, FABGEN_AG_SEARCH_TYPE_DEFAULT);
}

}  // namespace

// Each counter-select line has a mux id of its own, counted up from the base: a trailing 2 gives
// PLL_INPUT_SIGNAL_CNT_SEL + 2. Both handlers below must get the same id for a signal, since it is
// their key in the LEIM map.
uint32_t FABGEN3_GLEVOR_IO_BUILDER::calculate_pll_leim_mux_id(const std::string& name) const {
  const FABGEN3_PLL_INPUT_SIGNAL* signal = fabgen3_find_pll_input_signal_by_id_order(name.c_str());
  if (signal == nullptr) return PLL_INPUT_SIGNAL_NONE;
  if (signal->id == PLL_INPUT_SIGNAL_CNT_SEL)
    return PLL_INPUT_SIGNAL_CNT_SEL + static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
  return signal->id;
}

void FABGEN3_GLEVOR_IO_BUILDER::handle_ioim1_for_pll(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                     const std::string& name, unsigned* line_index, unsigned pll_index,
                                                     ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                     FABGEN_MUX_INDEX_CACHE* const* caches,
                                                     FABGEN3_VESKA_RBA_LEIM_MAP* leim_map, unsigned faulty_entries) {
  // Looked up before the mux id, so a name that has no group returns without reaching the id
  // check.
  ASMDB_ARCH_GROUP_STD* group = find_pll_input_group(die, name, block_type);
  if (group == nullptr || caches == nullptr) return;
  const uint32_t leim_mux_id = calculate_pll_leim_mux_id(name);
  // Mux id 0 has no cache; an id past the thirteen neither (no group takes such a name).
  if (!FABGEN3_CHECK(leim_mux_id != 0 && leim_mux_id <= NUM_PLL_LEIM_SIGNALS, "leim_mux_id != 0")) return;
  // Ids start at 1 and the array at 0, so id 1 uses caches[0]. The caller's array therefore needs
  // an entry for each of the NUM_PLL_LEIM_SIGNALS ids.
  fabgen3_write_io_first_stage(group, pll_index, parser->get_cram_bit_address(), line_index, faulty_entries,
                               caches[leim_mux_id - 1], leim_map, leim_mux_id, false, FABGEN3_THIS_FILE, __LINE__);
}

void FABGEN3_GLEVOR_IO_BUILDER::handle_ioim2_for_pll(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                     const std::string& name, const std::string& source,
                                                     unsigned pll_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                     unsigned stage2_bit, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map) {
  (void)source;
  ASMDB_ARCH_GROUP_STD* group = find_pll_input_group(die, name, block_type);
  if (group == nullptr) return;
  // Writes to mux slot 1, the second stage; if the bit cannot be set, the mux is not completed
  // either.
  if (!fabgen3_set_io_std_bit(group, parser->get_cram_bit_address(), stage2_bit, pll_index, 1, FABGEN3_THIS_FILE,
                              __LINE__))
    return;
  const uint32_t leim_mux_id = calculate_pll_leim_mux_id(name);
  if (!FABGEN3_CHECK(leim_mux_id != 0, "leim_mux_id != 0")) return;
  // Bit 1 completes the mux: the group goes to the map under the id its first-stage lines used.
  // Bit 0 sets only its own address.
  if (stage2_bit == 1 && leim_map != nullptr) leim_map->set_heterogeneous_mux(leim_mux_id, group, pll_index);
}
