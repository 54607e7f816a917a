#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_pll"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_bromix_pll.h"
// clang-format on

#include <algorithm>
#include <climits>
#include <cstring>

#include "fabgen3_bromix.h"
#include "fabgen3_name_numbers.h"
#include "fabgen3_refused_tokens.h"
#include "fabgen3_sorvik_io.h"
#include "fabgen3_veska.h"

namespace {

constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
// The PLL of VESKA and NIXOR, and the LVDS (left/right) PLL of BROMIX, SORVIK and MOLTA.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockPll = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(42);
// The general (top/bottom) PLL of BROMIX and MOLTA.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockGeneralPll = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(44);

const char* const kUnsupportedFamily = "unsupported family!";
const char* const kUnexpectedLvdsBit = "Unexpected RBA LVDS PLL Bit: %s, %s";
const char* const kUnexpectedBit = "Unexpected RBA PLL Bit: %s, %s";

// ---------------------------------------------------------------- families

enum PLL_FAMILY { FAMILY_VESKA_LIKE, FAMILY_BROMIX_MOLTA, FAMILY_SORVIK, FAMILY_OTHER };

PLL_FAMILY pll_family(const DEV_BASIC_INFO* basic_info) {
  const int family = basic_info != nullptr ? basic_info->get_internal_family_view()->get_internal_family_enum() : 0;
  switch (family) {
    case 12:
    case 14:
    case 46:
      return FAMILY_VESKA_LIKE;
    case 48:
    case 7:
    case 47:
      return FAMILY_BROMIX_MOLTA;
    case 40:
      return FAMILY_SORVIK;
    default:
      return FAMILY_OTHER;
  }
}

// ---------------------------------------------------------------- build phase

enum PLL_ARCH_OFF {
  ARCH_KEEP,            // no arch value
  ARCH_OFF_BEFORE_MUX,  // switched off right after the group is made
  ARCH_OFF_AFTER_MUX    // switched off once the mux is in, before the group goes to the die
};

// Aux value of the unindexed counter-input mux's setting 8, which depends on the family.
constexpr int AUX_BY_FAMILY = INT_MIN;
// An aux value that exists on fast PLLs (block type 42) only: AUX_FAST_ONLY + v is v there and
// -2 (no encoding) on general PLLs.
constexpr int AUX_FAST_ONLY = INT_MIN + 64;

// One group row: a CALC group on the PLL block description with, in mux slot 0, an encoded
// mux of `width` bits (settings 0) or a mapped mux of `width` bits over an aux simple mux
// of `settings` entries. The aux entries take `aux` (one value per setting), or map A / B of
// the 8-bit counters. `num_indices` 0 makes one group without index, n makes n groups with
// the indices 0 to n - 1.
struct PLL_GROUP_ROW {
  const char* name;
  int type;
  unsigned num_indices;
  unsigned width;
  unsigned settings;
  const int* aux;
  char aux_map;
  int default_setting;
  PLL_ARCH_OFF arch;
  bool flush;
};

// Aux values of the mapped muxes.
const int kAuxMultFactor3[] = {1, 0, 2};
const int kAuxCounterInputMux9[] = {2, 2, -2, -2, -2, 0, 1, -2, AUX_BY_FAMILY};
const int kAuxCounterInputMux8[] = {2, 2, -2, -2, -2, 0, 1, -2};
const int kAuxMultFactor5[] = {1, 0, 2, 0, 3};
const int kAuxSelfReset[] = {0, 3};
const int kAuxTestClock[] = {1, 1};
const int kAuxVeskaUsageMode[] = {4, 1, -2, 0, -2, -2, -2};
const int kAuxScanClockInvert[] = {0, 2};
const int kAuxDpaDivider[] = {-2, 0, 1, -2, 3};
const int kAuxBromixUsageModeLvds[] = {31, 9, 9, 0, -2, 18, -2};
const int kAuxSorvikUsageModeLvds[] = {31, 10, -2, 0, -2, 18, -2};
const int kAuxOtherUsageModeLvds[] = {31, -1, -1, 0, -2, 18, -2};
const int kAuxBromixUsageModeGeneral[] = {31, 9, 9, 0, -2, -2, -2};
const int kAuxExtclkInvert[] = {0, 2};
const int kAuxGlevorCounterInputMux10[] = {2, 2, -2, -2, -2, 0, -2, -2, -2, AUX_FAST_ONLY + 1};
const int kAuxGlevorUsageMode[] = {4, 1, -2, 0, -2, -2, -2, AUX_FAST_ONLY + 4};
const int kAuxFeedbackSelect[] = {2, -2, -2, 1, -2, -2, -2};

constexpr unsigned kCounterSettings = 257;

// clang-format off
// The groups every PLL has, before the per-counter rows.
const PLL_GROUP_ROW kCommonRowsHead[] = {
    {"PLL_ENABLE_PLL", 689, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, true},
    {"PLL_M_HIGH_COUNTER", 695, 0, 8, kCounterSettings, nullptr, 'A', -1, ARCH_KEEP, false},
    {"PLL_M_LOW_COUNTER", 696, 0, 8, kCounterSettings, nullptr, 'A', -1, ARCH_KEEP, false},
    {"PLL_M_PRESET", 699, 0, 8, kCounterSettings, nullptr, 'B', -1, ARCH_KEEP, false},
    {"PLL_M_TAB_SELECT", 701, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_M_MULT_FACTOR", 697, 0, 2, 3, kAuxMultFactor3, 0, -1, ARCH_KEEP, false},
    {"PLL_COUNTER_INPUT_MUX", 838, 0, 2, 9, kAuxCounterInputMux9, 0, -1, ARCH_KEEP, false},
    {"PLL_N_HIGH_COUNTER", 702, 0, 8, kCounterSettings, nullptr, 'B', -1, ARCH_KEEP, false},
    {"PLL_N_LOW_COUNTER", 703, 0, 8, kCounterSettings, nullptr, 'A', -1, ARCH_KEEP, false},
    {"PLL_N_MULT_FACTOR", 704, 0, 2, 3, kAuxMultFactor3, 0, -1, ARCH_KEEP, false},
};
// The groups of one output counter (made with the counter's number as index).
const PLL_GROUP_ROW kCommonRowsCounter[] = {
    {"PLL_OUTPUT_COUNTER_MULT_FACTOR", 711, 0, 2, 5, kAuxMultFactor5, 0, -1, ARCH_KEEP, false},
    {"PLL_OUTPUT_COUNTER_HIGH_COUNTER", 712, 0, 8, kCounterSettings, nullptr, 'B', -1, ARCH_KEEP, false},
    {"PLL_OUTPUT_COUNTER_LOW_COUNTER", 713, 0, 8, kCounterSettings, nullptr, 'A', -1, ARCH_KEEP, false},
    {"PLL_OUTPUT_COUNTER_PRESET", 717, 0, 8, kCounterSettings, nullptr, 'B', -1, ARCH_KEEP, false},
    {"PLL_OUTPUT_COUNTER_PHASE", 718, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_COUNTER_INPUT_MUX", 710, 0, 2, 8, kAuxCounterInputMux8, 0, 0, ARCH_KEEP, false},
};
// The groups every PLL has, after the per-counter rows.
const PLL_GROUP_ROW kCommonRowsTail[] = {
    {"PLL_VCO_RANGE_DETECTOR_ENABLE", 830, 0, 2, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_VCO_RANGE_DETECTOR_HIGH_VREF", 828, 0, 2, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_VCO_RANGE_DETECTOR_LOW_VREF", 829, 0, 2, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_VOLTAGE_REGULATOR_OUTPUT_MODE", 832, 0, 2, 0, nullptr, 0, 1, ARCH_KEEP, false},
    {"PLL_VOLTAGE_REGULATOR_TEST_MODE", 831, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_VOLTAGE_REGULATOR_OUTPUT_VOLTAGE", 833, 0, 4, 0, nullptr, 0, 2, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_PFD_ENA", 834, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_LOCK_DETECT_BYPASS_ENA", 835, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_SELF_RESET_ENA", 836, 0, 2, 2, kAuxSelfReset, 0, -1, ARCH_KEEP, false},
    {"PLL_UNLOCK_FILTER_COUNTER", 840, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_LOCK_FILTER_COUNTER", 841, 0, 12, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_SELECT_TEST_CLOCK", 839, 0, 1, 2, kAuxTestClock, 0, -1, ARCH_KEEP, false},
    {"PLL_VCO_PHASE_CONTROL", 771, 0, 16, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_SO_ENABLE", 780, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_SO_CLOCK_EDGE_MONITOR_CONTROL", 787, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, true},
    {"PLL_SO_CONTROL_MODE", 788, 0, 1, 0, nullptr, 0, -1, ARCH_OFF_BEFORE_MUX, true},
    {"PLL_SO_COUNTER", 784, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_LOCK_WINDOW_UI_C", 827, 0, 4, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_VCO_DIVIDE_BY_2", 728, 0, 1, 0, nullptr, 0, -1, ARCH_OFF_BEFORE_MUX, true},
};

// VESKA and NIXOR groups before the feedback select and the input groups: the delay chains
// (GLEVOR's too), then the usage mode.
const PLL_GROUP_ROW kPllDelayRows[] = {
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C0", 812, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C1", 813, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C2", 814, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C3", 815, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C4", 816, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_N", 811, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_M", 810, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_INPUT_COMP_DELAY_BITS", 684, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_FB_COMP_DELAY_BITS", 686, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
};
const PLL_GROUP_ROW kVeskaRowsUsageMode[] = {
    {"PLL_USAGE_MODE", 693, 0, 3, 7, kAuxVeskaUsageMode, 0, -1, ARCH_KEEP, false},
};
// After the feedback select (GLEVOR's analog groups too).
const PLL_GROUP_ROW kVeskaRowsLoop[] = {
    {"PLL_CHARGE_PUMP_CURRENT", 768, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_LOOP_FILTER_R", 769, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_LOOP_FILTER_C", 770, 0, 2, 0, nullptr, 0, -1, ARCH_KEEP, false},
};
// The inversion and enable groups of the PLL inputs, after the input groups (GLEVOR's
// inverter groups too).
const PLL_GROUP_ROW kVeskaRowsTail[] = {
    {"ASMDB_AT_PLL_PHASE_COUNTER_SELECT_INVERT", 822, 3, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_PHASE_UP_DOWN_INVERT", 823, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_PHASE_CLK_INVERT", 824, 0, 1, 0, nullptr, 0, 1, ARCH_KEEP, false},
    {"PLL_SCAN_DATA_INVERT", 732, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_SCAN_CLOCK_INVERT", 733, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_SCAN_CLOCK_INVERT", 773, 0, 2, 2, kAuxScanClockInvert, 0, 0, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CONFIG_UPDATE_INVERT", 825, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_SCAN_CLOCK_ENABLE_INVERT", 826, 0, 1, 0, nullptr, 0, 1, ARCH_KEEP, false},
    {"PLL_CLOCK_SWITCH_INVERT", 724, 0, 1, 0, nullptr, 0, 1, ARCH_KEEP, false},
    {"PLL_PFD_ENA_INVERT", 727, 0, 1, 0, nullptr, 0, 1, ARCH_KEEP, false},
    {"PLL_ARESET_INVERT", 726, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_EXTCLK_ENA", 730, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_EXTCLK_ENA", 837, 0, 1, 0, nullptr, 0, -1, ARCH_OFF_AFTER_MUX, false},
};

// BROMIX, SORVIK and MOLTA groups of one PLL kind beyond the common ones. Rows before the
// delay chains of counters C7 to C9 (10 counters) or the C3 to C6 clock delays (other counts).
const PLL_GROUP_ROW kBromixRowsHead[] = {
    {"PLL_WRAPBACK_SELECT", 2376, 9, 2, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_CHARGE_PUMP_CURRENT", 768, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_LOOP_FILTER_R", 769, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_LOOP_FILTER_C", 770, 0, 2, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_PHASE_COUNTER_SELECT_INVERT", 822, 4, 1, 0, nullptr, 0, -1, ARCH_OFF_AFTER_MUX, false},
    {"ASMDB_AT_PLL_PHASE_UP_DOWN_INVERT", 823, 0, 1, 0, nullptr, 0, -1, ARCH_OFF_AFTER_MUX, false},
    {"ASMDB_AT_PLL_PHASE_CLK_INVERT", 824, 0, 1, 0, nullptr, 0, 1, ARCH_OFF_AFTER_MUX, false},
    {"PLL_SCAN_DATA_INVERT", 732, 0, 1, 0, nullptr, 0, -1, ARCH_OFF_AFTER_MUX, false},
    {"PLL_SCAN_CLOCK_INVERT", 733, 0, 1, 0, nullptr, 0, -1, ARCH_OFF_AFTER_MUX, false},
    {"ASMDB_AT_PLL_CONFIG_UPDATE_INVERT", 825, 0, 1, 0, nullptr, 0, 1, ARCH_OFF_AFTER_MUX, false},
    {"ASMDB_AT_PLL_SCAN_CLOCK_ENABLE_INVERT", 826, 0, 1, 0, nullptr, 0, 1, ARCH_OFF_AFTER_MUX, false},
    {"PLL_CLOCK_SWITCH_INVERT", 724, 0, 1, 0, nullptr, 0, 1, ARCH_OFF_AFTER_MUX, false},
    {"PLL_PFD_ENA_INVERT", 727, 0, 1, 0, nullptr, 0, 1, ARCH_OFF_AFTER_MUX, false},
    {"PLL_ARESET_INVERT", 726, 0, 1, 0, nullptr, 0, 0, ARCH_OFF_AFTER_MUX, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C0", 812, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C1", 813, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C2", 814, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C3", 815, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C4", 816, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C5", 817, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C6", 818, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
};
const PLL_GROUP_ROW kBromixRowsTenCounters[] = {
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C7", 819, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C8", 820, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C9", 821, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
};
const PLL_GROUP_ROW kBromixRowsOtherCounts[] = {
    {"ASMDB_AT_PLL_BROMIX_C3_SCLK_DELAY", 2407, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_BROMIX_C4_SCLK_DELAY", 2408, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_BROMIX_C5_LOADEN_DELAY", 2409, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_BROMIX_C6_LOADEN_DELAY", 2410, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
};
const PLL_GROUP_ROW kBromixRowsTail[] = {
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_N", 811, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_M", 810, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_INPUT_COMP_DELAY_BITS", 684, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_FB_COMP_DELAY_BITS", 686, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"DLL_CLKMUX_IN_CLK_SELECT_BROMIX", 877, 0, 4, 0, nullptr, 0, -1, ARCH_KEEP, false},
};

// Groups of build_bromix_pll_groups beyond the two tables above; the number of indices
// of the external-clock groups is filled in by family.
const PLL_GROUP_ROW kBromixDpaDivider = {"PLL_DPA_DIVIDER", 2380, 0, 2, 5, kAuxDpaDivider, 0, -1, ARCH_KEEP, false};
const PLL_GROUP_ROW kBromixExtclkInvert = {"ASMDB_AT_PLL_BROMIX_EXTCLK_INVERT", 2313, 0, 2, 2, kAuxExtclkInvert, 0, 0, ARCH_KEEP, false};
const PLL_GROUP_ROW kBromixExtclkEnable = {"ASMDB_AT_PLL_BROMIX_EXTCLK_ENABLE", 2312, 0, 1, 0, nullptr, 0, -1, ARCH_OFF_AFTER_MUX, false};
const PLL_GROUP_ROW kBromixExtclkEnableInvert = {"ASMDB_AT_PLL_EXTCLK_ENABLE_INVERT", 2314, 0, 1, 0, nullptr, 0, 0, ARCH_OFF_AFTER_MUX, false};

// GLEVOR: the common rows but for the M-counter input mux, which has ten settings, and the
// voltage regulator, whose group comes before the test mode and differs by PLL kind.
const PLL_GROUP_ROW kGlevorCounterInputMux = {"PLL_COUNTER_INPUT_MUX", 838, 0, 2, 10, kAuxGlevorCounterInputMux10, 0, -1, ARCH_KEEP, false};
const PLL_GROUP_ROW kGlevorRegulatorFast = {"PLL_VOLTAGE_REGULATOR_GLEVOR", 2541, 0, 6, 0, nullptr, 0, 2, ARCH_KEEP, false};
const PLL_GROUP_ROW kGlevorRegulatorGeneral = {"PLL_VOLTAGE_REGULATOR_OUTPUT_VOLTAGE", 2541, 0, 4, 0, nullptr, 0, 2, ARCH_KEEP, false};
// Rows of the tail after the regulator group (plain bits are DUMB groups whose flag is false
// where the row switches the arch value off).
const PLL_GROUP_ROW kGlevorRowsTail[] = {
    {"PLL_VOLTAGE_REGULATOR_TEST_MODE", 831, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_PFD_ENA", 834, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_LOCK_DETECT_BYPASS_ENA", 835, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_SELF_RESET_ENA", 836, 0, 2, 2, kAuxSelfReset, 0, -1, ARCH_KEEP, false},
    {"PLL_UNLOCK_FILTER_COUNTER", 840, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_LOCK_FILTER_COUNTER", 841, 0, 12, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_SELECT_TEST_CLOCK", 839, 0, 1, 2, kAuxTestClock, 0, -1, ARCH_KEEP, false},
    {"PLL_VCO_PHASE_CONTROL", 771, 0, 16, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_SO_ENABLE", 780, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_SO_CLOCK_EDGE_MONITOR_CONTROL", 787, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, true},
    {"PLL_SO_CONTROL_MODE", 788, 0, 1, 0, nullptr, 0, -1, ARCH_OFF_BEFORE_MUX, true},
    {"PLL_SO_COUNTER", 784, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_LOCK_WINDOW_UI_C", 827, 0, 4, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_VCO_DIVIDE_BY_2", 728, 0, 1, 0, nullptr, 0, -1, ARCH_OFF_BEFORE_MUX, true},
};
// Number of rows of kCommonRowsTail that GLEVOR shares, before the test mode.
constexpr unsigned kGlevorSharedTailRows = 4;
const PLL_GROUP_ROW kGlevorUsageMode = {"PLL_USAGE_MODE", 693, 0, 3, 8, kAuxGlevorUsageMode, 0, -1, ARCH_KEEP, false};
const PLL_GROUP_ROW kGlevorFeedbackSelect = {"PLL_FEEDBACK_SELECT", 739, 0, 2, 7, kAuxFeedbackSelect, 0, 0, ARCH_KEEP, true};

// Input interconnect groups of VESKA and NIXOR PLLs, in creation order (positions in
// FABGEN3_PLL_INPUT_SIGNALS). The counter select comes as three groups, the name written
// before each.
const unsigned kVeskaInputOrder[] = {0, 1, 2, 5, 4, 7, 6, 8, 3, 10, 9};
// Input interconnect groups of BROMIX, SORVIK and MOLTA PLLs, in creation order; the
// name is written once before each run of groups.
const unsigned kBromixInputOrder[] = {0, 1, 2, 3, 7, 8, 6, 4, 5, 9, 10};
// clang-format on

// The aux value of setting 8 of the unindexed counter-input mux: -2 (VESKA, NIXOR, BROMIX),
// 1 (MOLTA, SORVIK); for another family a report and no value.
bool counter_input_mux_setting_8(const DEV_BASIC_INFO* basic_info, int* value) {
  const int family = basic_info != nullptr ? basic_info->get_internal_family_view()->get_internal_family_enum() : 0;
  switch (family) {
    case 12:
    case 14:
    case 46:
    case 48:
      *value = -2;
      return true;
    case 7:
    case 47:
    case 40:
      *value = 1;
      return true;
    default:
      FABGEN3_REPORT(kUnsupportedFamily);
      return false;
  }
}

// Makes one group of a row (with the given index), hands it to the die, sets its aux
// values and its default setting.
void add_row_group(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                   const PLL_GROUP_ROW& row, int index, const DEV_BASIC_INFO* basic_info) {
  CERR << row.name;
  // A name ending in a blank is followed by the group's index.
  if (row.name[0] != '\0' && row.name[std::strlen(row.name) - 1] == ' ') CERR << static_cast<unsigned>(index);
  if (row.flush)
    CERR << std::endl;
  else
    CERR << "\n";
  ASMDB_ARCH_GROUP_CALC* group =
      FABGEN3_NEW(ASMDB_ARCH_GROUP_CALC, T(row.type), block_info, 1u, index, 1u, nullptr, nullptr, block_type);
  if (row.arch == ARCH_OFF_BEFORE_MUX) group->set_mux_arch_value(false, 0);
  if (row.settings == 0) {
    ASMDB_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_ENCODED_MUX, row.width);
    group->add_mux(mux, 0);
    FABGEN3_DELETE(mux);
  } else {
    ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, row.settings);
    ASMDB_MAPPED_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_MAPPED_ENCODED_MUX, row.width, aux);
    group->add_mux(mux, 0);
    FABGEN3_DELETE(mux);
    group->add_aux_mux(aux, 0);
  }
  if (row.arch == ARCH_OFF_AFTER_MUX) group->set_mux_arch_value(false, 0);
  die->add_arch_group(group);
  if (row.aux != nullptr) {
    for (unsigned s = 0; s < row.settings; ++s) {
      int value = row.aux[s];
      if (value == AUX_BY_FAMILY && !counter_input_mux_setting_8(basic_info, &value)) continue;
      group->set_aux_mux_bit_value(value, s, 0);
    }
  } else if (row.aux_map == 'A' || row.aux_map == 'B') {
    // Settings 0 to 255 are the count itself, 256 codes as 0; map B has no count 0.
    for (unsigned s = 0; s + 1 < row.settings; ++s) group->set_aux_mux_bit_value(static_cast<int>(s), s, 0);
    group->set_aux_mux_bit_value(0, row.settings - 1, 0);
    if (row.aux_map == 'B') group->set_aux_mux_bit_value(-2, 0, 0);
  }
  if (row.default_setting >= 0)
    die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
}

// Makes one group of a row in the form without block description, `num_plls` instances: a
// DUMB group for a plain bit (one bit, no settings; its flag is false where the row switches
// the arch value off), else a STD group with the row's mux. Aux values as add_row_group's.
void add_std_row_group(ASMDB_DIE* die, unsigned num_plls, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                       const PLL_GROUP_ROW& row, int index) {
  if (row.flush)
    CERR << row.name << std::endl;
  else
    CERR << row.name << "\n";
  if (row.width == 1 && row.settings == 0) {
    ASMDB_ARCH_GROUP_DUMB* bit =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, T(row.type), num_plls, row.arch == ARCH_KEEP, index, block_type);
    die->add_arch_group(bit);
    if (row.default_setting >= 0)
      die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, bit, row.default_setting));
    return;
  }
  ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, T(row.type), num_plls, 1u, index, block_type);
  if (row.settings == 0) {
    ASMDB_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_ENCODED_MUX, row.width);
    group->add_mux(mux, 0);
    FABGEN3_DELETE(mux);
  } else {
    ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, row.settings);
    ASMDB_MAPPED_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_MAPPED_ENCODED_MUX, row.width, aux);
    group->add_mux(mux, 0);
    group->add_aux_mux(aux, 0);
    FABGEN3_DELETE(mux);
  }
  die->add_arch_group(group);
  if (row.aux != nullptr) {
    for (unsigned s = 0; s < row.settings; ++s) {
      int value = row.aux[s];
      if (value >= AUX_FAST_ONLY - 8 && value <= AUX_FAST_ONLY + 8)
        value = block_type == kBlockPll ? value - AUX_FAST_ONLY : -2;
      group->set_aux_mux_bit_value(value, s, 0);
    }
  } else if (row.aux_map == 'A' || row.aux_map == 'B') {
    // Map B has no count 0: its code -2 comes first.
    if (row.aux_map == 'B') group->set_aux_mux_bit_value(-2, 0, 0);
    for (unsigned s = row.aux_map == 'B' ? 1 : 0; s + 1 < row.settings; ++s)
      group->set_aux_mux_bit_value(static_cast<int>(s), s, 0);
    group->set_aux_mux_bit_value(0, row.settings - 1, 0);
  }
  if (row.default_setting >= 0)
    die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
}

// The rows of a table in order, in the form without block description.
void add_std_row_groups(ASMDB_DIE* die, unsigned num_plls, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                        const PLL_GROUP_ROW* rows, unsigned n) {
  for (unsigned r = 0; r < n; ++r) {
    const PLL_GROUP_ROW& row = rows[r];
    if (row.num_indices == 0) {
      add_std_row_group(die, num_plls, block_type, row, -1);
    } else {
      for (unsigned i = 0; i < row.num_indices; ++i)
        add_std_row_group(die, num_plls, block_type, row, static_cast<int>(i));
    }
  }
}
template <unsigned N>
void add_std_row_groups(ASMDB_DIE* die, unsigned num_plls, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                        const PLL_GROUP_ROW (&rows)[N]) {
  add_std_row_groups(die, num_plls, block_type, rows, N);
}

// The rows of a table in order; a row with indices makes one group per index.
template <unsigned N>
void add_row_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                    const PLL_GROUP_ROW (&rows)[N], const DEV_BASIC_INFO* basic_info) {
  for (const PLL_GROUP_ROW& row : rows) {
    if (row.num_indices == 0) {
      add_row_group(die, block_info, block_type, row, -1, basic_info);
    } else {
      for (unsigned i = 0; i < row.num_indices; ++i)
        add_row_group(die, block_info, block_type, row, static_cast<int>(i), basic_info);
    }
  }
}

// One row with `count` groups, indices 0 to count - 1.
void add_indexed_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                        const PLL_GROUP_ROW& row, unsigned count, const DEV_BASIC_INFO* basic_info) {
  for (unsigned i = 0; i < count; ++i) add_row_group(die, block_info, block_type, row, static_cast<int>(i), basic_info);
}

// One PLL input interconnect group: the STD group with a heterogeneous first stage of b1
// bits over n lines (slot 0), a selection mux whose setting i holds i, and a heterogeneous
// second stage of b2 bits (slot 1).
void add_pll_leim_group(ASMDB_DIE* die, unsigned num_plls, ASMDB_ARCH_GROUP_TYPE group_type,
                        ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int index, unsigned n, unsigned b1, unsigned b2) {
  ASMDB_ARCH_GROUP_STD* arch_group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type, num_plls, 2u, index, block_type);
  if (!FABGEN3_CHECK(arch_group != nullptr, "arch_group != NULL")) return;
  ASMDB_HETEROGENEOUS_ENCODED_MUX* first_stage = FABGEN3_NEW(ASMDB_HETEROGENEOUS_ENCODED_MUX, b1, n);
  arch_group->add_mux(first_stage, 0);
  FABGEN3_DELETE(first_stage);
  ASMDB_SIMPLE_MUX* selection = FABGEN3_NEW(ASMDB_SIMPLE_MUX, n);
  arch_group->add_selection_mux(selection, 0);
  for (unsigned i = 0; i < n; ++i) arch_group->set_selection_mux_bit_value(static_cast<int>(i), i, 0);
  ASMDB_HETEROGENEOUS_ENCODED_MUX* second_stage = FABGEN3_NEW(ASMDB_HETEROGENEOUS_ENCODED_MUX, b2, n);
  arch_group->add_mux(second_stage, 1);
  FABGEN3_DELETE(second_stage);
  die->add_arch_group(arch_group);
}

// The fast feedback mux of one PLL kind: one simple mux of `settings` per PLL.
void add_fast_feedback_group(ASMDB_DIE* die, unsigned num_plls, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                             unsigned settings) {
  CERR << "ASMDB_AT_PLL_FB_FAST_MUX"
       << "\n";
  ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, T(2315), num_plls, 1u, -1, block_type);
  ASMDB_SIMPLE_MUX* mux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, settings);
  group->add_mux(mux, 0);
  FABGEN3_DELETE(mux);
  die->add_arch_group(group);
}

// ---------------------------------------------------------------- reading phase

unsigned bit_index_of(const std::string& name) {
  return static_cast<unsigned>(fabgen_get_index_from_string_at_end(name.c_str()));
}

bool contains(const std::string& name, const char* text) { return std::strstr(name.c_str(), text) != nullptr; }
bool equals(const std::string& name, const char* text) { return gen_strcmp(name.c_str(), text) == 0; }

void report_bit(const char* format, const std::string& bit_name, const std::string& field_name) {
  std::string message;
  stl_sprintf(message, format, bit_name.c_str(), field_name.c_str());
  FABGEN3_REPORT(message);
}

// Records the current line's bit as mux bit `bit` of the CALC group (type, index, block
// type). A group the die does not hold (a die built for its logic blocks only) takes
// nothing; a bit beyond the group's mux is reported and not written.
void set_pll_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, int type, int index,
                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned bit, const char* path = FABGEN3_THIS_FILE) {
  ASMDB_ARCH_GROUP_CALC* group =
      fabgen_find_arch_group_calc(die, T(type), index, block_type, FABGEN_AG_SEARCH_TYPE_DEFAULT);
  if (group == nullptr) return;
  const ASMDB_MUX* mux = group->get_mux(0, 0);
  if (mux == nullptr) return;
  if (!FABGEN3_CHECK_AT(path, bit < mux->get_size(), "mux_bit < mux->get_size()")) return;
  group->set_mux_bit_value(parser->get_bit_address(), bit, 0, 0);
}

// A calculated default bit at the current line's address on the block description of the
// block type; nothing when the die holds no such description.
void add_default_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                     bool value) {
  ASMDB_BLOCK_INFO* block_info = die->get_block_info(block_type);
  if (block_info == nullptr) return;
  die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_BIT_CALC, parser->get_bit_address(), block_info, value));
}

// A range check of a rule: false (with the report) when the bit index is above `max`. A
// bit reported so is not written: past the check it lies outside the group's mux or on
// another bit name's position.
bool in_range(unsigned n, unsigned max, const char* text, const char* path = FABGEN3_THIS_FILE) {
  return FABGEN3_CHECK_AT(path, n <= max, text);
}

// Bit-name rules made of one test and a range of bit indices per group.
enum PLL_NAME_TEST : unsigned char { BIT_EQUALS, BIT_CONTAINS, FIELD_EQUALS };
enum PLL_FIELD_TEST : unsigned char { ANY_FIELD, FIELD_IS, FIELD_HAS, FIELD_LACKS };
constexpr unsigned NO_MAX = UINT_MAX;
constexpr unsigned LAST = UINT_MAX;

// Bit indices first to last go to the group of `type` (index -1) as mux bit
// `bit` + (n - first), or as mux bit `bit` whatever n is when `fixed` is set.
struct PLL_BIT_SEGMENT {
  unsigned first, last;
  int type;
  bool fixed;
  unsigned bit;
};

// A rule matches when the name test and the field test hold. A bit index above `max` is
// reported with `range_text` and writes nothing; an index in no segment writes nothing.
struct PLL_BIT_RULE {
  PLL_NAME_TEST test;
  const char* text;
  PLL_FIELD_TEST field_test;
  const char* field_text;
  unsigned max;
  const char* range_text;
  unsigned num_segments;
  PLL_BIT_SEGMENT segments[3];
};

// clang-format off
// The PLL bits every family shares.
const PLL_BIT_RULE kCommonRules[] = {
    {BIT_EQUALS, "CR_PLLEN", ANY_FIELD, nullptr, NO_MAX, nullptr, 1, {{0, LAST, 689, true, 0}}},
    {BIT_CONTAINS, "CR_VR", ANY_FIELD, nullptr, 6, "(mux_index >= 0) && (mux_index <=6)", 2, {{0, 1, 832, false, 0}, {2, 5, 833, false, 0}}},
    {BIT_CONTAINS, "CR_LFD", ANY_FIELD, nullptr, 5, "(mux_index >= 0) && (mux_index <=5)", 2, {{0, 1, 829, false, 0}, {4, 5, 828, false, 0}}},
    {BIT_CONTAINS, "CR_CM", ANY_FIELD, nullptr, 1, "(mux_index >=0) && (mux_index <=1)", 1, {{0, 1, 830, false, 0}}},
    {BIT_EQUALS, "CR_T0", ANY_FIELD, nullptr, NO_MAX, nullptr, 1, {{0, LAST, 831, true, 0}}},
    {BIT_EQUALS, "CR_T1", ANY_FIELD, nullptr, NO_MAX, nullptr, 0, {}},
    {BIT_EQUALS, "CR_PFDEN", ANY_FIELD, nullptr, NO_MAX, nullptr, 1, {{0, LAST, 834, true, 0}}},
    {BIT_EQUALS, "CSRLCKTEST", ANY_FIELD, nullptr, NO_MAX, nullptr, 1, {{0, LAST, 835, true, 0}}},
    {BIT_CONTAINS, "CSRUNLCK", ANY_FIELD, nullptr, 2, "(mux_index >= 0) && (mux_index <= 2)", 1, {{0, 2, 840, false, 0}}},
    {BIT_CONTAINS, "CSRLCK", ANY_FIELD, nullptr, 11, "(mux_index >= 0) && (mux_index <= 11)", 1, {{0, 11, 841, false, 0}}},
    {BIT_CONTAINS, "CR_BIT", ANY_FIELD, nullptr, 1, "(mux_index >= 0) && (mux_index <= 1)", 1, {{0, 1, 836, false, 0}}},
    {BIT_EQUALS, "CR_TCLK0", ANY_FIELD, nullptr, NO_MAX, nullptr, 1, {{0, LAST, 839, true, 0}}},
    {BIT_EQUALS, "CR_TCLK1", ANY_FIELD, nullptr, NO_MAX, nullptr, 0, {}},
    {BIT_CONTAINS, "CR_ENVCOP", ANY_FIELD, nullptr, 7, "(mux_index >=0) && (mux_index <=7)", 1, {{0, 7, 771, false, 8}}},
    {BIT_CONTAINS, "CRENABLE", ANY_FIELD, nullptr, 7, "(mux_index >= 0) && (mux_index <= 7)", 1, {{0, 7, 771, false, 0}}},
    {BIT_CONTAINS, "CR_LOCK", ANY_FIELD, nullptr, 3, "(mux_index >= 0) && (mux_index <=3)", 1, {{0, 3, 827, false, 0}}},
    {BIT_EQUALS, "CRBYPASS", ANY_FIELD, nullptr, NO_MAX, nullptr, 1, {{0, LAST, 728, true, 0}}},
    {FIELD_EQUALS, "UNUSED", ANY_FIELD, nullptr, NO_MAX, nullptr, 0, {}},
    {FIELD_EQUALS, "DUMMY", ANY_FIELD, nullptr, NO_MAX, nullptr, 0, {}},
};

// VESKA and NIXOR: usage mode, feedback and delays (between the counters and the inputs).
const PLL_BIT_RULE kVeskaRulesMiddle[] = {
    {BIT_CONTAINS, "SEL", FIELD_IS, "FBMUX", 1, "(mux_index >= 0) && (mux_index <= 1)", 1, {{0, 1, 693, false, 0}}},
    {BIT_EQUALS, "CR_FB", ANY_FIELD, nullptr, NO_MAX, nullptr, 1, {{0, LAST, 693, true, 2}}},
    {BIT_CONTAINS, "CRDLY", FIELD_IS, "FBCLK_DELAY", NO_MAX, nullptr, 1, {{0, LAST, 686, false, 0}}},
    {BIT_CONTAINS, "CRDLY", FIELD_IS, "REFCLK_DELAY", NO_MAX, nullptr, 1, {{0, LAST, 684, false, 0}}},
};
// VESKA and NIXOR: loop filter and charge pump (after the inputs).
const PLL_BIT_RULE kVeskaRulesTail[] = {
    {BIT_CONTAINS, "CR_LFR", ANY_FIELD, nullptr, 4, "(mux_index >= 0) && (mux_index <= 4)", 1, {{0, 4, 769, false, 0}}},
    {BIT_CONTAINS, "CR_LFC", ANY_FIELD, nullptr, 1, "(mux_index >= 0) && (mux_index <= 1)", 1, {{0, 1, 770, false, 0}}},
    {BIT_CONTAINS, "CR_CP", ANY_FIELD, nullptr, 8, "(mux_index >= 3) && (mux_index <= 8)", 1, {{0, 2, 768, false, 0}}},
};
// GLEVOR: the regulator bits in place of the common rule's (indices 2 to 5 and 7 to 8 on the
// 2541 group, 6 without a bit), then the family rules before the SO bits and the input
// clock select after the feedback rules.
const PLL_BIT_RULE kGlevorRegulatorRule = {BIT_CONTAINS, "CR_VR", ANY_FIELD, nullptr, 8, "(mux_index >= 0) && (mux_index <=8)", 3, {{0, 1, 832, false, 0}, {2, 5, 2541, false, 0}, {7, 8, 2541, false, 4}}};
const PLL_BIT_RULE kGlevorRulesHead[] = {
    {FIELD_EQUALS, "IQTXRXCLKMUX", ANY_FIELD, nullptr, 1, "(mux_index >= 0) && (mux_index <= 1)", 0, {}},
};
const PLL_BIT_RULE kGlevorClockInputRule = {BIT_CONTAINS, "SEL", FIELD_HAS, "CLKIN", 3, "(mux_index >= 0) && (mux_index <= 3)", 0, {}};
// BROMIX, SORVIK and MOLTA: usage mode, delays, loop filter and charge pump (after the counters).
const PLL_BIT_RULE kBromixRulesTail[] = {
    {BIT_CONTAINS, "SEL", FIELD_IS, "FBCLK_MUX", 1, "(mux_index >= 0) && (mux_index <= 1)", 1, {{0, 1, 693, false, 0}}},
    {BIT_EQUALS, "CR_FB", ANY_FIELD, nullptr, NO_MAX, nullptr, 1, {{0, LAST, 693, true, 2}}},
    {BIT_CONTAINS, "CR_SEL", FIELD_HAS, "CLKIN", 5, "(mux_index >= 0) && (mux_index <= 5)", 0, {}},
    {BIT_CONTAINS, "SEL", FIELD_HAS, "REFCLK_MUX", 1, "(mux_index >= 0) && (mux_index <= 1)", 1, {{0, 1, 693, false, 3}}},
    {BIT_CONTAINS, "CRDLY", FIELD_IS, "FBCLK_DELAY", NO_MAX, nullptr, 1, {{0, LAST, 686, false, 0}}},
    {BIT_CONTAINS, "CRDLY", FIELD_IS, "REFCLK_DELAY", NO_MAX, nullptr, 1, {{0, LAST, 684, false, 0}}},
    {BIT_CONTAINS, "CR_LFR", ANY_FIELD, nullptr, 4, "(mux_index >= 0) && (mux_index <= 4)", 1, {{0, 4, 769, false, 0}}},
    {BIT_CONTAINS, "CR_LFC", ANY_FIELD, nullptr, 1, "(mux_index >= 0) && (mux_index <= 1)", 1, {{0, 1, 770, false, 0}}},
    {BIT_CONTAINS, "CR_CP", ANY_FIELD, nullptr, 8, "(mux_index >= 3) && (mux_index <= 8)", 1, {{0, 2, 768, false, 0}}},
    {BIT_CONTAINS, "CR_PFDPW", ANY_FIELD, nullptr, NO_MAX, nullptr, 0, {}},
};
// clang-format on

// Applies the first rule of the table that matches the line; false when none does.
template <unsigned N>
bool apply_bit_rules(const PLL_BIT_RULE (&rules)[N], FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die,
                     const std::string& bit_name, const std::string& field_name, unsigned n,
                     ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const char* path = FABGEN3_THIS_FILE) {
  for (const PLL_BIT_RULE& rule : rules) {
    bool match = false;
    switch (rule.test) {
      case BIT_EQUALS:
        match = equals(bit_name, rule.text);
        break;
      case BIT_CONTAINS:
        match = contains(bit_name, rule.text);
        break;
      case FIELD_EQUALS:
        match = equals(field_name, rule.text);
        break;
    }
    if (match && rule.field_test == FIELD_IS) match = equals(field_name, rule.field_text);
    if (match && rule.field_test == FIELD_HAS) match = contains(field_name, rule.field_text);
    if (match && rule.field_test == FIELD_LACKS) match = !contains(field_name, rule.field_text);
    if (!match) continue;
    if (rule.max != NO_MAX && !in_range(n, rule.max, rule.range_text, path)) return true;
    for (unsigned s = 0; s < rule.num_segments; ++s) {
      const PLL_BIT_SEGMENT& segment = rule.segments[s];
      if (n < segment.first || n > segment.last) continue;
      set_pll_bit(parser, die, segment.type, -1, block_type,
                  segment.fixed ? segment.bit : segment.bit + n - segment.first, path);
      break;
    }
    return true;
  }
  return false;
}

// The SO bits ("CR_SO"), the same for every family: false when the bit index is above 7.
bool read_so_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, unsigned n,
                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  switch (n) {
    case 0:
      set_pll_bit(parser, die, 780, -1, block_type, 0);
      return true;
    case 1:
      set_pll_bit(parser, die, 788, -1, block_type, 0);
      return true;
    case 2:
      add_default_bit(parser, die, block_type, true);
      return true;
    case 3:
    case 4:
    case 5:
      set_pll_bit(parser, die, 784, -1, block_type, n - 3);
      return true;
    case 6:
      return true;
    case 7:
      set_pll_bit(parser, die, 787, -1, block_type, 0);
      return true;
    default:
      return false;
  }
}

// The inversion and enable bits of the PLL inputs ("CR_IN"). Bit indices first to last go
// to the group of `type`: at index `index` + `index_step` * (n - first) and mux bit
// `bit_step` * (n - first), or, for paired rows, at index `index` + (n - first) / 2 and mux
// bit (n - first) % 2. Type 0 consumes the bit without effect. Rows under the family rule
// are recorded on BROMIX and MOLTA only.
struct PLL_INPUT_BIT_ROW {
  unsigned first, last;
  int type;
  int index;
  int index_step;
  unsigned bit_step;
  bool paired;
  bool family_rule;
};

// clang-format off
const PLL_INPUT_BIT_ROW kVeskaInputBits[] = {
    {0, 2, 822, 2, -1, 0, false, false},
    {3, 3, 823, -1, 0, 0, false, false},
    {4, 4, 824, -1, 0, 0, false, false},
    {5, 5, 732, -1, 0, 0, false, false},
    {6, 6, 733, -1, 0, 0, false, false},
    {7, 8, 773, -1, 0, 1, false, false},
    {9, 9, 825, -1, 0, 0, false, false},
    {10, 10, 826, -1, 0, 0, false, false},
    {11, 11, 724, -1, 0, 0, false, false},
    {12, 12, 727, -1, 0, 0, false, false},
    {13, 13, 726, -1, 0, 0, false, false},
    {14, 14, 730, -1, 0, 0, false, false},
    {15, 15, 837, -1, 0, 0, false, false},
};
// Top/bottom PLLs.
const PLL_INPUT_BIT_ROW kBromixInputBitsV[] = {
    {0, 2, 822, 3, -1, 0, false, false},
    {3, 3, 823, -1, 0, 0, false, false},
    {4, 4, 824, -1, 0, 0, false, false},
    {5, 5, 732, -1, 0, 0, false, false},
    {6, 6, 733, -1, 0, 0, false, false},
    {7, 8, 0, -1, 0, 0, false, false},
    {9, 9, 825, -1, 0, 0, false, false},
    {10, 10, 826, -1, 0, 0, false, false},
    {11, 11, 724, -1, 0, 0, false, false},
    {12, 12, 727, -1, 0, 0, false, false},
    {13, 13, 726, -1, 0, 0, false, false},
    {14, 15, 2314, 0, 1, 0, false, false},
    {16, 16, 822, 0, 0, 0, false, false},
    {17, 20, 2314, 2, 1, 0, false, false},
    {21, 26, 2312, 0, 1, 0, false, false},
    {27, 38, 2313, 0, 0, 0, true, false},
    {39, 56, 2376, 0, 0, 0, true, false},
};
// Left/right PLLs.
const PLL_INPUT_BIT_ROW kBromixInputBitsH[] = {
    {0, 2, 822, 2, -1, 0, false, false},
    {3, 3, 823, -1, 0, 0, false, false},
    {4, 4, 824, -1, 0, 0, false, false},
    {5, 5, 732, -1, 0, 0, false, false},
    {6, 6, 733, -1, 0, 0, false, false},
    {7, 7, 822, 3, 0, 0, false, false},
    {8, 8, 0, -1, 0, 0, false, false},
    {9, 9, 825, -1, 0, 0, false, false},
    {10, 10, 826, -1, 0, 0, false, false},
    {11, 11, 724, -1, 0, 0, false, false},
    {12, 12, 727, -1, 0, 0, false, false},
    {13, 13, 726, -1, 0, 0, false, false},
    {14, 14, 2314, 1, 0, 0, false, true},
    {15, 15, 2314, 0, 0, 0, false, true},
    {16, 17, 2312, 0, 1, 0, false, true},
    {18, 21, 2313, 0, 0, 0, true, true},
    {22, 39, 2376, 0, 0, 0, true, false},
};
// clang-format on

// Records a "CR_IN" bit with bit index n by the rows of a table (n is known to be in the
// table's range). `basic_info` decides the family rule, unless the caller's PLLs always have
// the external-clock groups (`family_rule_holds`).
template <unsigned N>
void read_input_bit(const PLL_INPUT_BIT_ROW (&rows)[N], FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, unsigned n,
                    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const DEV_BASIC_INFO* basic_info,
                    bool family_rule_holds = false) {
  for (const PLL_INPUT_BIT_ROW& row : rows) {
    if (n < row.first || n > row.last) continue;
    if (row.type == 0) return;
    if (row.family_rule && !family_rule_holds) {
      // SORVIK's left/right PLLs have one external-clock group of each kind and take none
      // of these bits.
      const PLL_FAMILY family = pll_family(basic_info);
      if (family == FAMILY_SORVIK) return;
      if (family != FAMILY_BROMIX_MOLTA) {
        FABGEN3_REPORT(kUnsupportedFamily);
        return;
      }
    }
    const unsigned k = n - row.first;
    const int index =
        row.paired ? row.index + static_cast<int>(k / 2) : row.index + row.index_step * static_cast<int>(k);
    const unsigned bit = row.paired ? k % 2 : row.bit_step * k;
    set_pll_bit(parser, die, row.type, index, block_type, bit);
    return;
  }
}

// Reads the two tokens that follow a $CFF line head; false when the line ends before them
// (the file reports it): such a line names no bit.
bool read_names(FABGEN_RBA_FILE& file, std::string& bit_name, std::string& field_name) {
  const FABGEN3_REFUSED_TOKENS refused(file);
  file >> bit_name;
  file >> field_name;
  return !refused.any();
}

// The output counter index a VESKA counter line names in its field name; false (with the
// report) when there is no such counter.
constexpr unsigned ASM_PLL_COUNTER_VESKA_MAX = 4;
constexpr const char* kVeskaCounterCheck = "(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_COUNTER_VESKA_MAX)";

// The delay chains of the M, N and output counters that a field name holds ("RDLY" lines of
// VESKA, NIXOR and GLEVOR): every counter it names, as its group type (810, 811, then 812 +
// k for Ck). A chain Ck is named by "COUNTER_C<k>"; its number is read whole, so a longer
// number whose first digit is that of a chain ("COUNTER_C12", "COUNTER_C05", "COUNTER_C01")
// would be read as that chain's and answers `past` true. One that begins with 5 to 9
// ("COUNTER_C5", "COUNTER_C7") is a counter without a chain, which such lines may name and
// which carries nothing.
struct DELAY_CHAINS {
  bool m = false, n = false;
  unsigned counters = 0;  // bit k: chain Ck
  bool past = false;
};
DELAY_CHAINS delay_chains_of(const std::string& field_name) {
  DELAY_CHAINS chains;
  chains.m = contains(field_name, "COUNTER_M");
  chains.n = contains(field_name, "COUNTER_N");
  fabgen3_for_each_number_after(field_name, "COUNTER_C", [&](unsigned k, std::string_view digits) {
    const unsigned digit = static_cast<unsigned>(digits[0] - '0');
    if (digit > ASM_PLL_COUNTER_VESKA_MAX) return;
    if (k == digit)
      chains.counters |= 1u << k;
    else
      chains.past = true;
  });
  return chains;
}
bool veska_counter_index(const std::string& field_name, unsigned* counter) {
  *counter = static_cast<unsigned>(fabgen_get_index_from_string_at_end(field_name.c_str()));
  return FABGEN3_CHECK(*counter <= ASM_PLL_COUNTER_VESKA_MAX, kVeskaCounterCheck);
}

// ---------------------------------------------------------------- bits of the STD-form groups

// Where a bit of the groups without block description goes: the instance of the line's PLL
// in the STD or DUMB group of the PLL's kind. Reports carry the calling family's path.
struct STD_PLL_BIT_TARGET {
  FABGEN_JEV_RBA_LINE_PARSER* parser;
  ASMDB_DIE* die;
  int pll_index;
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type;
  const char* path;
};

// Mux bit `bit` of the STD group (type, index), or the bit of the DUMB group when the type
// is a plain bit's. No group (no PLL at the line, a kind without the group, a counter the
// die lacks) takes nothing; a bit beyond the mux is reported and not written.
void set_std_pll_bit(const STD_PLL_BIT_TARGET& t, int type, int index, unsigned bit) {
  if (t.pll_index < 0) return;
  const unsigned instance = static_cast<unsigned>(t.pll_index);
  if (ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(t.die, T(type), index, t.block_type)) {
    const ASMDB_MUX* mux = instance < group->get_num_instances() ? group->get_mux(instance, 0) : nullptr;
    if (mux == nullptr) return;
    if (!FABGEN3_CHECK_AT(t.path, bit < mux->get_size(), "mux_bit < mux->get_size()")) return;
    group->set_mux_bit_value(t.parser->get_bit_address(), bit, instance, 0);
    return;
  }
  ASMDB_ARCH_GROUP_DUMB* dumb = fabgen_find_arch_group_dumb(t.die, T(type), index, t.block_type);
  if (dumb == nullptr || instance >= dumb->get_count()) return;
  if (!FABGEN3_CHECK_AT(t.path, bit == 0, "mux_bit < mux->get_size()")) return;
  dumb->set_bit_value(t.parser->get_bit_address(), instance);
}

bool std_in_range(const STD_PLL_BIT_TARGET& t, unsigned n, unsigned max, const char* text) {
  return FABGEN3_CHECK_AT(t.path, n <= max, text);
}

void report_std_bit(const STD_PLL_BIT_TARGET& t, const std::string& bit_name, const std::string& field_name) {
  std::string message;
  stl_sprintf(message, kUnexpectedLvdsBit, bit_name.c_str(), field_name.c_str());
  FABGEN3_REPORT_AT(t.path, message);
}

// Whether the rule's tests hold for the line.
bool rule_matches(const PLL_BIT_RULE& rule, const std::string& bit_name, const std::string& field_name) {
  bool match = false;
  switch (rule.test) {
    case BIT_EQUALS:
      match = equals(bit_name, rule.text);
      break;
    case BIT_CONTAINS:
      match = contains(bit_name, rule.text);
      break;
    case FIELD_EQUALS:
      match = equals(field_name, rule.text);
      break;
  }
  if (match && rule.field_test == FIELD_IS) match = equals(field_name, rule.field_text);
  if (match && rule.field_test == FIELD_HAS) match = contains(field_name, rule.field_text);
  return match;
}

// Applies one matching rule: the range check, then the segment of the bit index.
void apply_std_rule(const PLL_BIT_RULE& rule, const STD_PLL_BIT_TARGET& t, unsigned n) {
  if (rule.max != NO_MAX && !std_in_range(t, n, rule.max, rule.range_text)) return;
  for (unsigned s = 0; s < rule.num_segments; ++s) {
    const PLL_BIT_SEGMENT& segment = rule.segments[s];
    if (n < segment.first || n > segment.last) continue;
    set_std_pll_bit(t, segment.type, -1, segment.fixed ? segment.bit : segment.bit + n - segment.first);
    return;
  }
}

// The first matching rule of the table (`swap` standing in for the rule with its text): true
// when one matched.
template <unsigned N>
bool apply_std_bit_rules(const PLL_BIT_RULE (&rules)[N], const STD_PLL_BIT_TARGET& t, const std::string& bit_name,
                         const std::string& field_name, unsigned n, const PLL_BIT_RULE* swap = nullptr) {
  for (const PLL_BIT_RULE& table_rule : rules) {
    const PLL_BIT_RULE& rule =
        swap != nullptr && table_rule.text != nullptr && std::strcmp(table_rule.text, swap->text) == 0 ? *swap
                                                                                                       : table_rule;
    if (!rule_matches(rule, bit_name, field_name)) continue;
    apply_std_rule(rule, t, n);
    return true;
  }
  return false;
}

// The output counter of a counter line's field name; false when the die has no group for it.
// Above the check's bound it is reported; counter 5 passes the check but names no counter of
// the PLL, so it is reported as an unexpected bit rather than dropped without a word.
bool std_counter_index(const STD_PLL_BIT_TARGET& t, const std::string& bit_name, const std::string& field_name,
                       unsigned* counter) {
  *counter = static_cast<unsigned>(fabgen_get_index_from_string_at_end(field_name.c_str()));
  if (!FABGEN3_CHECK_AT(t.path, *counter <= ASM_PLL_COUNTER_VESKA_MAX + 1, kVeskaCounterCheck)) return false;
  if (*counter <= ASM_PLL_COUNTER_VESKA_MAX) return true;
  report_std_bit(t, bit_name, field_name);
  return false;
}

// The family rules of a line the common rules declined (counters, SO, usage mode, delays,
// inputs, loop filter).
void read_std_pll_bit(const STD_PLL_BIT_TARGET& t, const std::string& bit_name, const std::string& field_name,
                      unsigned n) {
  // The DPA divider, fast PLLs only.
  if (contains(bit_name, "CRDPA_EN")) {
    // Both checks report; either failing drops the bit.
    const bool in_range = std_in_range(t, n, 1, "(mux_index >= 0) && (mux_index <= 1)");
    const bool fast = FABGEN3_CHECK_AT(t.path, t.block_type == kBlockPll, "block_type == BLOCK_FAST_PLL");
    if (in_range && fast) set_std_pll_bit(t, 2380, -1, n);
    return;
  }
  if (apply_std_bit_rules(kGlevorRulesHead, t, bit_name, field_name, n)) return;
  if (contains(bit_name, "CR_SO")) {
    switch (n) {
      case 0:
        set_std_pll_bit(t, 780, -1, 0);
        return;
      case 1:
        set_std_pll_bit(t, 788, -1, 0);
        return;
      case 2:
        // A bit of the die, but only where the line's PLL has its groups (not on a die of
        // logic blocks only, not for a line without a PLL).
        if (t.pll_index >= 0 && fabgen_find_arch_group_dumb(t.die, T(780), -1, t.block_type) != nullptr)
          t.die->add_default_bit(t.parser->get_bit_address());
        return;
      case 3:
      case 4:
      case 5:
        set_std_pll_bit(t, 784, -1, n - 3);
        return;
      case 6:
        return;
      case 7:
        set_std_pll_bit(t, 787, -1, 0);
        return;
      default:
        report_std_bit(t, bit_name, field_name);
        return;
    }
  }
  // Delay chains: every counter the field name holds.
  if (contains(bit_name, "RDLY") && contains(field_name, "COUNTER_")) {
    if (!std_in_range(t, n, 4, "(mux_index >= 0) && (mux_index <=4)")) return;
    const DELAY_CHAINS chains = delay_chains_of(field_name);
    // A counter past the chains has no bit (the chain its first digits name is another's).
    FABGEN3_CHECK_AT(t.path, !chains.past, kVeskaCounterCheck);
    if (chains.m) set_std_pll_bit(t, 810, -1, n);
    if (chains.n) set_std_pll_bit(t, 811, -1, n);
    for (unsigned k = 0; k <= ASM_PLL_COUNTER_VESKA_MAX; ++k)
      if ((chains.counters >> k & 1u) != 0) set_std_pll_bit(t, 812 + static_cast<int>(k), -1, n);
    return;
  }
  unsigned counter = 0;
  // Presets, the M counter's tab select and the output counters' phase.
  if (contains(bit_name, "CRPRST")) {
    if (contains(field_name, "COUNTER_M")) {
      if (n >= 8 && n <= 10)
        set_std_pll_bit(t, 701, -1, n - 8);
      else if (std_in_range(t, n, 7, "(mux_index >= 0) && (mux_index <=7)"))
        set_std_pll_bit(t, 699, -1, n);
    } else if (contains(field_name, "COUNTER_C")) {
      const bool has_group = std_counter_index(t, bit_name, field_name, &counter);
      if (n >= 8 && n <= 10) {
        if (has_group) set_std_pll_bit(t, 718, static_cast<int>(counter), n - 8);
      } else if (std_in_range(t, n, 7, "(mux_index >= 0) && (mux_index <= 7)") && has_group) {
        set_std_pll_bit(t, 717, static_cast<int>(counter), n);
      }
    } else {
      report_std_bit(t, bit_name, field_name);
    }
    return;
  }
  // High and low counts; bit 8 is a multiplication-factor bit.
  const bool high = contains(bit_name, "RHI");
  if ((high || contains(bit_name, "RLO")) && contains(field_name, "COUNTER_")) {
    const unsigned mult_bit = high ? 0 : 1;
    if (contains(field_name, "COUNTER_M")) {
      if (n == 8)
        set_std_pll_bit(t, 697, -1, mult_bit);
      else if (std_in_range(t, n, 7, "(mux_index >= 0) && (mux_index <=7)"))
        set_std_pll_bit(t, high ? 695 : 696, -1, n);
    } else if (contains(field_name, "COUNTER_N")) {
      if (n == 8)
        set_std_pll_bit(t, 704, -1, mult_bit);
      else if (std_in_range(t, n, 7, "(mux_index >= 0) && (mux_index <=7)"))
        set_std_pll_bit(t, high ? 702 : 703, -1, n);
    } else if (contains(field_name, "COUNTER_C")) {
      const bool has_group = std_counter_index(t, bit_name, field_name, &counter);
      if (n == 8) {
        if (has_group) set_std_pll_bit(t, 711, static_cast<int>(counter), mult_bit);
      } else if (std_in_range(t, n, 7, "(mux_index >= 0) && (mux_index <= 7)") && has_group) {
        set_std_pll_bit(t, high ? 712 : 713, static_cast<int>(counter), n);
      }
    } else {
      report_std_bit(t, bit_name, field_name);
    }
    return;
  }
  // Counter input selects.
  if (contains(bit_name, "SEL") && contains(field_name, "COUNTER_")) {
    if (contains(field_name, "COUNTER_M")) {
      if (std_in_range(t, n, 1, "(mux_index >= 0) && (mux_index <=1)")) set_std_pll_bit(t, 838, -1, n);
    } else if (contains(field_name, "COUNTER_C")) {
      const bool has_group = std_counter_index(t, bit_name, field_name, &counter);
      if (std_in_range(t, n, 1, "(mux_index >= 0) && (mux_index <= 1)") && has_group)
        set_std_pll_bit(t, 710, static_cast<int>(counter), n);
    } else {
      report_std_bit(t, bit_name, field_name);
    }
    return;
  }
  // Usage mode, compensation delays; the input clock select (no bits of its own) comes
  // between them, and no name passes both.
  if (apply_std_bit_rules(kVeskaRulesMiddle, t, bit_name, field_name, n)) return;
  if (rule_matches(kGlevorClockInputRule, bit_name, field_name)) {
    apply_std_rule(kGlevorClockInputRule, t, n);
    return;
  }
  // Inversion and enable bits of the PLL inputs.
  if (contains(bit_name, "CR_IN")) {
    if (n > 15) {
      report_std_bit(t, bit_name, field_name);
      return;
    }
    for (const PLL_INPUT_BIT_ROW& row : kVeskaInputBits) {
      if (n < row.first || n > row.last) continue;
      const unsigned k = n - row.first;
      set_std_pll_bit(t, row.type, row.index + row.index_step * static_cast<int>(k), row.bit_step * k);
      return;
    }
    return;
  }
  // Loop filter, charge pump.
  if (apply_std_bit_rules(kVeskaRulesTail, t, bit_name, field_name, n)) return;
  report_std_bit(t, bit_name, field_name);
}

}  // namespace

// ---------------------------------------------------------------- build phase

void FABGEN3_BROMIX_PLL_BUILDER::build_common_pll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info,
                                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                         unsigned num_counters) {
  add_row_groups(die, block_info, block_type, kCommonRowsHead, m_basic_info);
  for (unsigned i = 0; i < num_counters; ++i) {
    for (const PLL_GROUP_ROW& row : kCommonRowsCounter)
      add_row_group(die, block_info, block_type, row, static_cast<int>(i), m_basic_info);
  }
  add_row_groups(die, block_info, block_type, kCommonRowsTail, m_basic_info);
}

void FABGEN3_BROMIX_PLL_BUILDER::build_common_bromix_pll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info,
                                                                ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                unsigned num_counters) {
  add_row_groups(die, block_info, block_type, kBromixRowsHead, m_basic_info);
  if (num_counters == 10)
    add_row_groups(die, block_info, block_type, kBromixRowsTenCounters, m_basic_info);
  else
    add_row_groups(die, block_info, block_type, kBromixRowsOtherCounts, m_basic_info);
  add_row_groups(die, block_info, block_type, kBromixRowsTail, m_basic_info);
}

void FABGEN3_BROMIX_PLL_BUILDER::build_bromix_pll_leim(ASMDB_DIE* die, unsigned num_plls,
                                                       ASMDB_ARCH_GROUP_TYPE group_type,
                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int index) {
  const unsigned hior_lines = fabgen_get_num_associated_lablines("HIOR");
  const unsigned vio_lines = fabgen_get_num_associated_lablines("VIO");
  unsigned n = 0, b1 = 0, b2 = 0;
  if (block_type == kBlockPll) {
    // One first-stage bit per three of the side's 36 lines, whatever the device's count.
    n = hior_lines;
    b1 = (36 + 2) / 3;
    b2 = 3;
  } else if (block_type == kBlockGeneralPll) {
    n = vio_lines;
    b1 = (24 + 2) / 3;
    b2 = 3;
  } else {
    FABGEN3_REPORT("Unexpected PLL block type");
  }
  add_pll_leim_group(die, num_plls, group_type, block_type, index, n, b1, b2);
}

void FABGEN3_BROMIX_PLL_BUILDER::build_veska_pll_leim(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info,
                                                      FABGEN3_VESKA_RBA_COORD_MAP* coord_map,
                                                      ASMDB_ARCH_GROUP_TYPE group_type, int index) {
  (void)block_info;
  const unsigned n = fabgen_get_num_associated_lablines("HIOL");
  const unsigned num_plls = coord_map != nullptr ? coord_map->get_num_lvds_plls() : 0;
  add_pll_leim_group(die, num_plls, group_type, kBlockPll, index, n, (n + 2) / 3, 2);
}

void FABGEN3_BROMIX_PLL_BUILDER::build_veska_pll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info,
                                                        FABGEN3_VESKA_RBA_COORD_MAP* coord_map) {
  // Without an owner the feedback select is built as for a device with the flag clear.
  FABGEN3_CHECK(this->m_unified_builder != nullptr, "this->m_unified_builder != NULL");
  build_common_pll_groups(die, block_info, kBlockPll, 5);
  add_row_groups(die, block_info, kBlockPll, kPllDelayRows, m_basic_info);
  add_row_groups(die, block_info, kBlockPll, kVeskaRowsUsageMode, m_basic_info);

  // The feedback select: one mux per PLL, one bit wide on the devices whose flag is set.
  FABGEN3_VESKA_UNIFIED_BUILDER* veska =
      m_unified_builder != nullptr ? m_unified_builder->cast_to_veska_unified_builder() : nullptr;
  const bool one_bit = veska != nullptr && veska->m_variant_device;
  const unsigned width = one_bit ? 1 : 2;
  const unsigned num_plls = coord_map != nullptr ? coord_map->get_num_lvds_plls() : 0;
  CERR << "PLL_FEEDBACK_SELECT" << std::endl;
  ASMDB_ARCH_GROUP_STD* feedback = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, T(739), num_plls, 1u, -1, kBlockPll);
  ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, 7u);
  ASMDB_MAPPED_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_MAPPED_ENCODED_MUX, width, aux);
  feedback->add_mux(mux, 0);
  FABGEN3_DELETE(mux);
  feedback->add_aux_mux(aux, 0);
  die->add_arch_group(feedback);
  const int feedback_values[7] = {one_bit ? 0 : 2, -2, -2, 1, -2, -2, -2};
  for (unsigned s = 0; s < 7; ++s) feedback->set_aux_mux_bit_value(feedback_values[s], s, 0);
  die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, feedback, 0));

  add_row_groups(die, block_info, kBlockPll, kVeskaRowsLoop, m_basic_info);
  for (unsigned position : kVeskaInputOrder) {
    const FABGEN3_PLL_INPUT_SIGNAL& signal = FABGEN3_PLL_INPUT_SIGNALS[position];
    if (signal.veska_max_index < 0) {
      CERR << signal.veska_progress_name << "\n";
      build_veska_pll_leim(die, block_info, coord_map, signal.veska_group_type, -1);
    } else {
      for (int k = 0; k <= signal.veska_max_index; ++k) {
        CERR << signal.veska_progress_name << "\n";
        build_veska_pll_leim(die, block_info, coord_map, signal.veska_group_type, k);
      }
    }
  }
  add_row_groups(die, block_info, kBlockPll, kVeskaRowsTail, m_basic_info);
}

// ---------------------------------------------------------------- groups without block description

void fabgen3_build_std_pll_common_groups(ASMDB_DIE* die, unsigned num_plls, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                         unsigned num_counters) {
  for (const PLL_GROUP_ROW& row : kCommonRowsHead)
    add_std_row_group(die, num_plls, block_type, row.type == 838 ? kGlevorCounterInputMux : row, -1);
  for (unsigned i = 0; i < num_counters; ++i) {
    for (const PLL_GROUP_ROW& row : kCommonRowsCounter)
      add_std_row_group(die, num_plls, block_type, row, static_cast<int>(i));
  }
  static_assert(sizeof kCommonRowsTail / sizeof kCommonRowsTail[0] > kGlevorSharedTailRows, "shared tail rows");
  add_std_row_groups(die, num_plls, block_type, kCommonRowsTail, kGlevorSharedTailRows);
  add_std_row_group(die, num_plls, block_type, block_type == kBlockPll ? kGlevorRegulatorFast : kGlevorRegulatorGeneral,
                    -1);
  add_std_row_groups(die, num_plls, block_type, kGlevorRowsTail);
}

void fabgen3_build_std_pll_groups(ASMDB_DIE* die, unsigned num_plls, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                  FABGEN3_STD_PLL_ROWS rows) {
  switch (rows) {
    case FABGEN3_STD_PLL_INVERTERS:
      add_std_row_groups(die, num_plls, block_type, kVeskaRowsTail);
      break;
    case FABGEN3_STD_PLL_DELAYS:
      add_std_row_groups(die, num_plls, block_type, kPllDelayRows);
      break;
    case FABGEN3_STD_PLL_ANALOG:
      add_std_row_groups(die, num_plls, block_type, kVeskaRowsLoop);
      break;
    case FABGEN3_STD_PLL_USAGE_MODE:
      add_std_row_group(die, num_plls, block_type, kGlevorUsageMode, -1);
      break;
    case FABGEN3_STD_PLL_FEEDBACK_SELECT:
      add_std_row_group(die, num_plls, block_type, kGlevorFeedbackSelect, -1);
      break;
    case FABGEN3_STD_PLL_DPA_DIVIDER:
      add_std_row_group(die, num_plls, block_type, kBromixDpaDivider, -1);
      break;
  }
}

void fabgen3_build_std_pll_leim_groups(ASMDB_DIE* die, unsigned num_plls, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  for (unsigned position : kVeskaInputOrder) {
    const FABGEN3_PLL_INPUT_SIGNAL& signal = FABGEN3_PLL_INPUT_SIGNALS[position];
    const int last = signal.veska_max_index < 0 ? -1 : signal.veska_max_index;
    for (int k = signal.veska_max_index < 0 ? -1 : 0; k <= last; ++k) {
      CERR << signal.veska_progress_name << "\n";
      // The lab-line count is asked afresh for every group.
      const unsigned n = fabgen_get_num_associated_lablines("HIOL");
      add_pll_leim_group(die, num_plls, signal.veska_group_type, block_type, k, n, (n + 2) / 3, 2);
    }
  }
}

void FABGEN3_BROMIX_PLL_BUILDER::build_bromix_pll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* lvds_block_info,
                                                         ASMDB_BLOCK_INFO* general_block_info,
                                                         FABGEN3_BROMIX_RBA_COORD_MAP* coord_map) {
  const unsigned num_lvds = coord_map != nullptr ? coord_map->get_num_lvds_plls() : 0;
  const unsigned num_general = coord_map != nullptr ? coord_map->get_num_general_plls() : 0;
  // Each family switch asks anew and reports an unknown family on its own.
  auto bromix_molta = [this]() {
    const PLL_FAMILY family = pll_family(m_basic_info);
    if (family != FAMILY_BROMIX_MOLTA && family != FAMILY_SORVIK) FABGEN3_REPORT(kUnsupportedFamily);
    return family == FAMILY_BROMIX_MOLTA;
  };
  auto family_now = [this]() {
    const PLL_FAMILY family = pll_family(m_basic_info);
    if (family != FAMILY_BROMIX_MOLTA && family != FAMILY_SORVIK) FABGEN3_REPORT(kUnsupportedFamily);
    return family;
  };

  // 1. External clock outputs per LVDS PLL; none for a family this builder does not know.
  const PLL_FAMILY family = family_now();
  const unsigned e = family == FAMILY_BROMIX_MOLTA ? 2 : family == FAMILY_SORVIK ? 1 : 0;

  // 2, 3. The common groups of both kinds (the general PLLs' in the reverse order).
  build_common_pll_groups(die, lvds_block_info, kBlockPll, 7);
  build_common_bromix_pll_groups(die, lvds_block_info, kBlockPll, 7);
  if (bromix_molta()) {
    build_common_bromix_pll_groups(die, general_block_info, kBlockGeneralPll, 10);
    build_common_pll_groups(die, general_block_info, kBlockGeneralPll, 10);
  }

  // 4, 5, 6. DPA divider and usage modes.
  add_row_group(die, lvds_block_info, kBlockPll, kBromixDpaDivider, -1, m_basic_info);
  const PLL_FAMILY usage_family = family_now();
  PLL_GROUP_ROW usage = {"PLL_USAGE_MODE", 693, 0, 5, 7, kAuxOtherUsageModeLvds, 0, -1, ARCH_KEEP, false};
  if (usage_family == FAMILY_BROMIX_MOLTA) usage.aux = kAuxBromixUsageModeLvds;
  if (usage_family == FAMILY_SORVIK) usage.aux = kAuxSorvikUsageModeLvds;
  add_row_group(die, lvds_block_info, kBlockPll, usage, -1, m_basic_info);
  if (bromix_molta()) {
    usage.aux = kAuxBromixUsageModeGeneral;
    add_row_group(die, general_block_info, kBlockGeneralPll, usage, -1, m_basic_info);
  }

  // 7, 8, 9. External clock outputs: e per LVDS PLL, six per general PLL.
  for (const PLL_GROUP_ROW* row : {&kBromixExtclkInvert, &kBromixExtclkEnable, &kBromixExtclkEnableInvert}) {
    add_indexed_groups(die, lvds_block_info, kBlockPll, *row, e, m_basic_info);
    if (bromix_molta()) add_indexed_groups(die, general_block_info, kBlockGeneralPll, *row, 6, m_basic_info);
  }

  // 10. Fast feedback muxes.
  const PLL_FAMILY feedback_family = family_now();
  if (feedback_family == FAMILY_BROMIX_MOLTA) {
    add_fast_feedback_group(die, num_lvds, kBlockPll, 6);
    add_fast_feedback_group(die, num_general, kBlockGeneralPll, 9);
  } else if (feedback_family == FAMILY_SORVIK) {
    add_fast_feedback_group(die, num_lvds, kBlockPll, 9);
  }

  // 11, 12. Input interconnect groups, the general PLLs' first.
  auto add_inputs = [this, die](unsigned num_plls, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned num_extclk) {
    for (unsigned position : kBromixInputOrder) {
      const FABGEN3_PLL_INPUT_SIGNAL& signal = FABGEN3_PLL_INPUT_SIGNALS[position];
      CERR << signal.bromix_progress_name << "\n";
      if (signal.bromix_max_index < 0) {
        build_bromix_pll_leim(die, num_plls, signal.bromix_group_type, block_type, -1);
      } else {
        const unsigned count = position == 9 ? num_extclk : static_cast<unsigned>(signal.bromix_max_index) + 1;
        for (unsigned k = 0; k < count; ++k)
          build_bromix_pll_leim(die, num_plls, signal.bromix_group_type, block_type, static_cast<int>(k));
      }
    }
  };
  if (bromix_molta()) add_inputs(num_general, kBlockGeneralPll, 6);
  add_inputs(num_lvds, kBlockPll, e);
}

// ---------------------------------------------------------------- reading phase

bool fabgen3_pll_counter_number(const std::string& bit_name, unsigned* counter) {
  const unsigned char third = bit_name.size() > 2 ? static_cast<unsigned char>(bit_name[2]) : 0;
  *counter = static_cast<unsigned>(third) - static_cast<unsigned>('0');
  if (*counter > 9) return false;
  // Every digit of the number: "CR1" would name counter 1 for "CR10" to "CR19".
  constexpr unsigned CAP = 1000000;
  for (std::size_t i = 3; i < bit_name.size() && bit_name[i] >= '0' && bit_name[i] <= '9'; ++i)
    *counter = std::min(CAP, *counter * 10 + static_cast<unsigned>(bit_name[i] - '0'));
  return true;
}

bool FABGEN3_BROMIX_PLL_BUILDER::read_common_rba_cff_pll(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die,
                                                         std::string bit_name, std::string field_name,
                                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  return apply_bit_rules(kCommonRules, parser, die, bit_name, field_name, bit_index_of(bit_name), block_type);
}

bool FABGEN3_BROMIX_PLL_BUILDER::read_common_bromix_rba_cff_pll(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die,
                                                                std::string bit_name, std::string field_name,
                                                                ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  const unsigned n = bit_index_of(bit_name);
  if (read_common_rba_cff_pll(parser, die, bit_name, field_name, block_type)) return true;

  // A: the SO bits.
  if (contains(bit_name, "CR_SO")) {
    if (!read_so_bit(parser, die, n, block_type)) report_bit(kUnexpectedLvdsBit, bit_name, field_name);
    return true;
  }

  // B: delay chains of the M, N and output counters (independent tests).
  if (contains(bit_name, "DLY") && contains(field_name, "COUNTER_")) {
    if (!in_range(n, 4, "(mux_index >= 0) && (mux_index <=4)")) return true;
    if (contains(field_name, "COUNTER_M")) set_pll_bit(parser, die, 810, -1, block_type, n);
    if (contains(field_name, "COUNTER_N")) set_pll_bit(parser, die, 811, -1, block_type, n);
    const unsigned num_delay_chains = block_type == kBlockGeneralPll ? 10 : 7;
    if (contains(field_name, "COUNTER_C")) {
      // "CR10DLY" and up name no chain of either PLL kind: the line is consumed and writes
      // nothing, as "CR7DLY" to "CR9DLY" on a left/right PLL.
      const unsigned chains = fabgen3_pll_delay_chains(bit_name, num_delay_chains);
      for (unsigned k = 0; k < num_delay_chains; ++k)
        if ((chains >> k & 1u) != 0) set_pll_bit(parser, die, 812 + static_cast<int>(k), -1, block_type, n);
    }
    return true;
  }

  // C: output counters; the counter is the bit name's number after "CR" (CR3HI5, CR10HI5).
  if (contains(field_name, "COUNTER_C")) {
    unsigned k = 0;
    // A name that is no counter bit names no counter: its digit would land on another counter's bit.
    if (!fabgen3_pll_counter_number(bit_name, &k) || !contains(bit_name, "CR")) {
      report_bit(kUnexpectedBit, bit_name, field_name);
      return true;
    }
    // No group exists for a counter beyond the block type's last one.
    if (block_type == kBlockPll) {
      if (!FABGEN3_CHECK(k <= 6,
                         "(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_HORIZONTAL_COUNTER_BROMIX_MAX)"))
        return true;
    } else if (!FABGEN3_CHECK(k <= 9,
                              "(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_VERTICAL_COUNTER_BROMIX_MAX)")) {
      return true;
    }
    const int counter = static_cast<int>(k);
    if (contains(bit_name, "PRST")) {
      if (n >= 8 && n <= 10)
        set_pll_bit(parser, die, 718, counter, block_type, n - 8);
      else if (in_range(n, 7, "(mux_index >= 0) && (mux_index <= 7)"))
        set_pll_bit(parser, die, 717, counter, block_type, n);
    } else if (contains(bit_name, "HI")) {
      if (n == 8)
        set_pll_bit(parser, die, 711, counter, block_type, 0);
      else if (in_range(n, 7, "(mux_index >= 0) && (mux_index <= 7)"))
        set_pll_bit(parser, die, 712, counter, block_type, n);
    } else if (contains(bit_name, "LO")) {
      if (n == 8)
        set_pll_bit(parser, die, 711, counter, block_type, 1);
      else if (in_range(n, 7, "(mux_index >= 0) && (mux_index <= 7)"))
        set_pll_bit(parser, die, 713, counter, block_type, n);
    } else if (contains(bit_name, "SEL")) {
      if (in_range(n, 1, "(mux_index >= 0) && (mux_index <= 1)")) set_pll_bit(parser, die, 710, counter, block_type, n);
    } else {
      report_bit(kUnexpectedBit, bit_name, field_name);
    }
    return true;
  }

  // D: the M counter's preset and tab select.
  if (contains(bit_name, "CRPRST")) {
    if (!contains(field_name, "COUNTER_M")) {
      report_bit(kUnexpectedLvdsBit, bit_name, field_name);
    } else if (n >= 8 && n <= 10) {
      set_pll_bit(parser, die, 701, -1, block_type, n - 8);
    } else if (in_range(n, 7, "(mux_index >= 0) && (mux_index <=7)")) {
      set_pll_bit(parser, die, 699, -1, block_type, n);
    }
    return true;
  }

  // E, F, G: the M and N counters.
  if (contains(field_name, "COUNTER_")) {
    const bool high = contains(bit_name, "RHI");
    if (high || contains(bit_name, "RLO")) {
      const unsigned mult_bit = high ? 0 : 1;
      if (contains(field_name, "COUNTER_M")) {
        if (n == 8)
          set_pll_bit(parser, die, 697, -1, block_type, mult_bit);
        else if (in_range(n, 7, "(mux_index >= 0) && (mux_index <=7)"))
          set_pll_bit(parser, die, high ? 695 : 696, -1, block_type, n);
      } else if (contains(field_name, "COUNTER_N")) {
        if (n == 8)
          set_pll_bit(parser, die, 704, -1, block_type, mult_bit);
        else if (in_range(n, 7, "(mux_index >= 0) && (mux_index <=7)"))
          set_pll_bit(parser, die, high ? 702 : 703, -1, block_type, n);
      } else {
        report_bit(kUnexpectedLvdsBit, bit_name, field_name);
      }
      return true;
    }
    if (contains(bit_name, "SEL")) {
      if (!contains(field_name, "COUNTER_M"))
        report_bit(kUnexpectedLvdsBit, bit_name, field_name);
      else if (in_range(n, 1, "(mux_index >= 0) && (mux_index <=1)"))
        set_pll_bit(parser, die, 838, -1, block_type, n);
      return true;
    }
  }

  // H to Q.
  return apply_bit_rules(kBromixRulesTail, parser, die, bit_name, field_name, n, block_type);
}

namespace {

// The VESKA and NIXOR bits beyond the common ones, on block type 42. Every line is consumed.
void read_veska_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, const std::string& bit_name,
                    const std::string& field_name, unsigned n) {
  // 1: the SO bits.
  if (contains(bit_name, "CR_SO")) {
    if (!read_so_bit(parser, die, n, kBlockPll)) report_bit(kUnexpectedLvdsBit, bit_name, field_name);
    return;
  }
  // 2: delay chains; every counter the field name holds.
  if (contains(bit_name, "RDLY") && contains(field_name, "COUNTER_")) {
    if (!in_range(n, 4, "(mux_index >= 0) && (mux_index <=4)")) return;
    const DELAY_CHAINS chains = delay_chains_of(field_name);
    // A counter past the chains has no bit (the chain its first digits name is another's).
    FABGEN3_CHECK(!chains.past, kVeskaCounterCheck);
    if (chains.m) set_pll_bit(parser, die, 810, -1, kBlockPll, n);
    if (chains.n) set_pll_bit(parser, die, 811, -1, kBlockPll, n);
    for (unsigned k = 0; k <= ASM_PLL_COUNTER_VESKA_MAX; ++k)
      if ((chains.counters >> k & 1u) != 0) set_pll_bit(parser, die, 812 + static_cast<int>(k), -1, kBlockPll, n);
    return;
  }
  unsigned counter = 0;
  // 3: presets, the M counter's tab select and the output counters' phase.
  if (contains(bit_name, "CRPRST")) {
    if (contains(field_name, "COUNTER_M")) {
      if (n >= 8 && n <= 10)
        set_pll_bit(parser, die, 701, -1, kBlockPll, n - 8);
      else if (in_range(n, 7, "(mux_index >= 0) && (mux_index <=7)"))
        set_pll_bit(parser, die, 699, -1, kBlockPll, n);
    } else if (contains(field_name, "COUNTER_C")) {
      if (!veska_counter_index(field_name, &counter)) return;
      if (n >= 8 && n <= 10)
        set_pll_bit(parser, die, 718, static_cast<int>(counter), kBlockPll, n - 8);
      else if (in_range(n, 7, "(mux_index >= 0) && (mux_index <= 7)"))
        set_pll_bit(parser, die, 717, static_cast<int>(counter), kBlockPll, n);
    } else {
      report_bit(kUnexpectedLvdsBit, bit_name, field_name);
    }
    return;
  }
  // 4, 5: high and low counts; bit 8 is a multiplication-factor bit.
  const bool high = contains(bit_name, "RHI");
  if ((high || contains(bit_name, "RLO")) && contains(field_name, "COUNTER_")) {
    const unsigned mult_bit = high ? 0 : 1;
    if (contains(field_name, "COUNTER_M")) {
      if (n == 8)
        set_pll_bit(parser, die, 697, -1, kBlockPll, mult_bit);
      else if (in_range(n, 7, "(mux_index >= 0) && (mux_index <=7)"))
        set_pll_bit(parser, die, high ? 695 : 696, -1, kBlockPll, n);
    } else if (contains(field_name, "COUNTER_N")) {
      if (n == 8)
        set_pll_bit(parser, die, 704, -1, kBlockPll, mult_bit);
      else if (in_range(n, 7, "(mux_index >= 0) && (mux_index <=7)"))
        set_pll_bit(parser, die, high ? 702 : 703, -1, kBlockPll, n);
    } else if (contains(field_name, "COUNTER_C")) {
      if (!veska_counter_index(field_name, &counter)) return;
      if (n == 8)
        set_pll_bit(parser, die, 711, static_cast<int>(counter), kBlockPll, mult_bit);
      else if (in_range(n, 7, "(mux_index >= 0) && (mux_index <= 7)"))
        set_pll_bit(parser, die, high ? 712 : 713, static_cast<int>(counter), kBlockPll, n);
    } else {
      report_bit(kUnexpectedLvdsBit, bit_name, field_name);
    }
    return;
  }
  // 6: counter input selects.
  if (contains(bit_name, "SEL") && contains(field_name, "COUNTER_")) {
    if (contains(field_name, "COUNTER_M")) {
      if (in_range(n, 1, "(mux_index >= 0) && (mux_index <=1)")) set_pll_bit(parser, die, 838, -1, kBlockPll, n);
    } else if (contains(field_name, "COUNTER_C")) {
      if (!veska_counter_index(field_name, &counter)) return;
      if (in_range(n, 1, "(mux_index >= 0) && (mux_index <= 1)"))
        set_pll_bit(parser, die, 710, static_cast<int>(counter), kBlockPll, n);
    } else {
      report_bit(kUnexpectedLvdsBit, bit_name, field_name);
    }
    return;
  }
  // 7 to 10: usage mode, compensation delays.
  if (apply_bit_rules(kVeskaRulesMiddle, parser, die, bit_name, field_name, n, kBlockPll)) return;
  // 11: inversion and enable bits of the PLL inputs.
  if (contains(bit_name, "CR_IN")) {
    if (n > 15)
      report_bit(kUnexpectedLvdsBit, bit_name, field_name);
    else
      read_input_bit(kVeskaInputBits, parser, die, n, kBlockPll, nullptr);
    return;
  }
  // 12 to 14: loop filter, charge pump.
  if (apply_bit_rules(kVeskaRulesTail, parser, die, bit_name, field_name, n, kBlockPll)) return;
  report_bit(kUnexpectedLvdsBit, bit_name, field_name);
}

// An unrecognised BROMIX PLL bit: the reader's prefix and the message go to the progress
// log before the report.
void report_unrecognised_bit(const char* log_prefix, const std::string& bit_name, const std::string& field_name) {
  std::string message;
  stl_sprintf(message, kUnexpectedLvdsBit, bit_name.c_str(), field_name.c_str());
  CERR << log_prefix << message << "\n";
  FABGEN3_REPORT(message);
}

}  // namespace

bool FABGEN3_BROMIX_PLL_BUILDER::read_bromix_rba_cff_pll_v(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                           ASMDB_DIE* die) {
  CERR << "SW_P_CFF_TB"
       << "\n";
  bool status = true;
  std::string bit_name, field_name;
  while (status && equals(parser->get_cff_name(), "SW_P_CFF_TB")) {
    if (!read_names(file, bit_name, field_name)) {
      status = parser->read_rba_cff_prefix(file);
      continue;
    }
    const unsigned n = bit_index_of(bit_name);
    if (read_common_bromix_rba_cff_pll(parser, die, bit_name, field_name, kBlockGeneralPll)) {
    } else if (contains(bit_name, "CR_IN")) {
      if (n > 56)
        report_bit(kUnexpectedLvdsBit, bit_name, field_name);
      else
        read_input_bit(kBromixInputBitsV, parser, die, n, kBlockGeneralPll, m_basic_info);
    } else if (contains(bit_name, "CR_SEL") && contains(field_name, "DLLMUX")) {
      // The DLL select's default code has bit 2 clear.
      if (n > 3) {
        report_bit(kUnexpectedLvdsBit, bit_name, field_name);
      } else {
        set_pll_bit(parser, die, 877, -1, kBlockGeneralPll, n);
        add_default_bit(parser, die, kBlockGeneralPll, n != 2);
      }
    } else if (contains(bit_name, "CR_SEL") && contains(field_name, "EXTCLKMUX")) {
      // Six external-clock selects of four bits, each defaulting to the code with bit 2 clear.
      if (n > 23)
        report_bit(kUnexpectedLvdsBit, bit_name, field_name);
      else
        add_default_bit(parser, die, kBlockGeneralPll, n % 4 != 2);
    } else {
      report_unrecognised_bit("SW_P_CFF_V: ", bit_name, field_name);
    }
    status = parser->read_rba_cff_prefix(file);
  }
  return status;
}

bool FABGEN3_BROMIX_PLL_BUILDER::read_bromix_rba_cff_pll_h(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                           ASMDB_DIE* die) {
  CERR << "SW_P_CFF_LR"
       << "\n";
  bool status = true;
  std::string bit_name, field_name;
  while (status && equals(parser->get_cff_name(), "SW_P_CFF_LR")) {
    if (!read_names(file, bit_name, field_name)) {
      status = parser->read_rba_cff_prefix(file);
      continue;
    }
    const unsigned n = bit_index_of(bit_name);
    if (read_common_bromix_rba_cff_pll(parser, die, bit_name, field_name, kBlockPll)) {
    } else if (contains(bit_name, "CR_IN")) {
      if (n > 39)
        report_bit(kUnexpectedLvdsBit, bit_name, field_name);
      else
        read_input_bit(kBromixInputBitsH, parser, die, n, kBlockPll, m_basic_info);
    } else if (contains(bit_name, "RDLY") && contains(field_name, "LVDSOUT")) {
      // Five bits each of the C3 and C4 clock delays and the C5 and C6 load-enable delays.
      if (n > 19)
        report_bit(kUnexpectedLvdsBit, bit_name, field_name);
      else
        set_pll_bit(parser, die, 2407 + static_cast<int>(n / 5), -1, kBlockPll, n % 5);
    } else if (contains(bit_name, "CRDPA_EN")) {
      set_pll_bit(parser, die, 2380, -1, kBlockPll, n);
    } else if (contains(bit_name, "CR_SEL") && contains(field_name, "EXTCLKOUT")) {
      // Not recorded.
    } else if (contains(bit_name, "CR_DSEL") && contains(field_name, "DLLMUX")) {
      if (n > 3) {
        report_bit(kUnexpectedLvdsBit, bit_name, field_name);
      } else {
        set_pll_bit(parser, die, 877, -1, kBlockPll, n);
        add_default_bit(parser, die, kBlockPll, true);
      }
    } else {
      report_unrecognised_bit("SW_P_CFF_H: ", bit_name, field_name);
    }
    status = parser->read_rba_cff_prefix(file);
  }
  return status;
}

bool FABGEN3_BROMIX_PLL_BUILDER::read_veska_rba_cff_pll(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                        ASMDB_DIE* die) {
  CERR << "P_CFF"
       << "\n";
  bool status = true;
  std::string bit_name, field_name;
  while (status && equals(parser->get_cff_name(), "SW_P_CFF")) {
    if (!read_names(file, bit_name, field_name)) {
      status = parser->read_rba_cff_prefix(file);
      continue;
    }
    const unsigned n = bit_index_of(bit_name);
    if (!read_common_rba_cff_pll(parser, die, bit_name, field_name, kBlockPll))
      read_veska_bit(parser, die, bit_name, field_name, n);
    status = parser->read_rba_cff_prefix(file);
  }
  return status;
}

// ================================================================ SORVIK PLL interconnect

void FABGEN3_SORVIK_IO_BUILDER::check_and_set_pll_leim_type(int pll_index, int is_vio) {
  const uint32_t num_plls = m_rba_coord_map != nullptr ? m_rba_coord_map->get_num_lvds_plls() : 0;
  if (!FABGEN3_CHECK(static_cast<uint32_t>(pll_index) < num_plls,
                     "(DWORD)pll_index < m_rba_coord_map->get_num_lvds_plls()"))
    return;
  // Outside a "$CRAM" reader there is no record to keep.
  if (m_pll_leim_types == nullptr) return;
  FABGEN3_PLL_LEIM_TYPE& kind = m_pll_leim_types[pll_index];
  if (kind == 0) {
    kind = is_vio != 0 ? FABGEN3_PLL_LEIM_TYPE_VIO : FABGEN3_PLL_LEIM_TYPE_HIO;
  } else if (is_vio != 0) {
    FABGEN3_CHECK(kind == FABGEN3_PLL_LEIM_TYPE_VIO, "m_pll_leim_types[pll_index] == FABGEN3_PLL_LEIM_TYPE_VIO");
  } else {
    FABGEN3_CHECK(kind == FABGEN3_PLL_LEIM_TYPE_HIO, "m_pll_leim_types[pll_index] == FABGEN3_PLL_LEIM_TYPE_HIO");
  }
}

namespace {

// The SORVIK LVDS PLL's input interconnect groups, in the order of the fill-in.
struct SORVIK_PLL_LEIM_GROUP {
  int type;
  int index;
};
const SORVIK_PLL_LEIM_GROUP SORVIK_PLL_LEIM_GROUPS[] = {
    {746, -1}, {745, -1}, {744, -1}, {761, -1}, {758, -1}, {760, -1}, {759, -1},
    {755, -1}, {754, -1}, {2311, 0}, {757, 0},  {757, 1},  {757, 2},  {757, 3},
};
static_assert(sizeof SORVIK_PLL_LEIM_GROUPS / sizeof SORVIK_PLL_LEIM_GROUPS[0] == NUM_SORVIK_LVDS_PLL_LEIM_SIGNALS,
              "one group per PLL input signal");

}  // namespace

void FABGEN3_SORVIK_IO_BUILDER::fill_in_half_populated_sorvik_pll_leim_archgroups(
    ASMDB_DIE* die, FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map) {
  const uint32_t num_plls = m_rba_coord_map != nullptr ? m_rba_coord_map->get_num_lvds_plls() : 0;
  const size_t num_caches = index_cache_map != nullptr ? index_cache_map->size() : 0;
  FABGEN3_CHECK(num_caches == static_cast<size_t>(num_plls) * NUM_SORVIK_LVDS_PLL_LEIM_SIGNALS,
                "index_cache_map->size() == (m_rba_coord_map->get_num_lvds_plls()*NUM_SORVIK_LVDS_PLL_LEIM_SIGNALS)");
  for (const SORVIK_PLL_LEIM_GROUP& g : SORVIK_PLL_LEIM_GROUPS)
    fill_in_sorvik_pll_leim_heterogeneous_archgroup(die, static_cast<ASMDB_ARCH_GROUP_TYPE>(g.type), g.index, kBlockPll,
                                                    num_plls);
}

void FABGEN3_SORVIK_IO_BUILDER::fill_in_sorvik_pll_leim_heterogeneous_archgroup(ASMDB_DIE* die,
                                                                                ASMDB_ARCH_GROUP_TYPE type, int index,
                                                                                ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                                unsigned pll_count) {
  ASMDB_ARCH_GROUP_STD* group = die != nullptr ? fabgen_find_arch_group_std(die, type, index, block_type) : nullptr;
  if (group == nullptr) return;
  const unsigned lines = fabgen_get_num_associated_lablines("HIOR");
  // Expectations carry over to a later PLL whose kind was never set.
  unsigned expected_aux_holes = 0xFFFFFFFFu;
  unsigned expected_level0_holes = 0xFFFFFFFFu;
  for (unsigned i = 0; i < pll_count; ++i) {
    const int kind = m_pll_leim_types != nullptr ? m_pll_leim_types[i] : 0;
    if (kind == FABGEN3_PLL_LEIM_TYPE_HIO) {
      expected_aux_holes = lines - 36;
      expected_level0_holes = 0;
    } else if (kind == FABGEN3_PLL_LEIM_TYPE_VIO) {
      expected_aux_holes = lines - 24;
      expected_level0_holes = 4;
    } else {
      FABGEN3_REPORT("Unknown PLL LEIM type!\n");
    }
    if (!FABGEN3_CHECK(i < group->get_num_instances(), "instance < arch_group->get_num_instances()")) break;
    auto* stage_0 = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(i, 0));
    auto* stage_1 = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(i, 1));
    if (!FABGEN3_CHECK(stage_0 != nullptr && stage_1 != nullptr, "heterogeneous_mux != NULL")) continue;
    ASMDB_SIMPLE_MUX* map_0 = stage_0->get_mapping_mux();
    ASMDB_SIMPLE_MUX* map_1 = stage_1->get_mapping_mux();
    const unsigned size_0 = map_0->get_size();
    const unsigned size_1 = map_1->get_size();
    FABGEN3_CHECK(size_0 == size_1, "map_mux0_size == map_mux1_size");
    unsigned aux_holes = 0;
    for (unsigned j = 0; j < size_0; ++j) {
      const bool hole_0 = map_0->get_bit_value(j) == -1;
      // A position the second map lacks counts as one that agrees.
      const bool hole_1 = j < size_1 ? map_1->get_bit_value(j) == -1 : hole_0;
      FABGEN3_CHECK(hole_0 == hole_1, "hole_in_map_mux0 == hole_in_map_mux1");
      if (!hole_0) continue;
      ++aux_holes;
      map_0->set_bit_value(j, -2);
      if (j < size_1) map_1->set_bit_value(j, -2);
    }
    FABGEN3_CHECK(aux_holes == expected_aux_holes, "aux_hole_count == expected_number_of_aux_mux_holes");
    unsigned missing = 0;
    for (unsigned b = 0; b < stage_0->get_size(); ++b) {
      if (stage_0->get_bit_value(b) != -1) continue;
      ++missing;
      group->set_mux_bit_value(-3, b, i, 0);
    }
    FABGEN3_CHECK(missing == expected_level0_holes, "missing_count == expected_number_of_level0_mux_holes");
  }
}

// ================================================================ DURNE and PELTRA PLLs

namespace {

const int kAuxDurneCounterInputMux9[] = {2, 2, -2, -2, -2, 0, 1, -2, 1};
const int kAuxDurneUsageModeLr[] = {31, 9, 9, 0, 0, 18, -2};
const int kAuxDurneUsageModeTb[] = {31, 9, 9, 0, 0, -2, -2};

// clang-format off
// A name ending in a blank is written with the group's index after it.
const PLL_GROUP_ROW kDurneRowsHead[] = {
    {"PLL_WRAPBACK_SELECT", 2376, 9, 2, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_INPUT_CLOCK_SELECT ", 685, 2, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_ENABLE_PLL", 689, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, true},
    {"ASMDB_AT_PLL_PHASE_COUNTER_SELECT_INVERT", 822, 4, 1, 0, nullptr, 0, -1, ARCH_OFF_AFTER_MUX, false},
    {"ASMDB_AT_PLL_PHASE_UP_DOWN_INVERT", 823, 0, 1, 0, nullptr, 0, -1, ARCH_OFF_AFTER_MUX, false},
    {"ASMDB_AT_PLL_PHASE_CLK_INVERT", 824, 0, 1, 0, nullptr, 0, 1, ARCH_OFF_AFTER_MUX, false},
    {"PLL_SCAN_DATA_INVERT", 732, 0, 1, 0, nullptr, 0, -1, ARCH_OFF_AFTER_MUX, false},
    {"PLL_SCAN_CLOCK_INVERT", 733, 0, 1, 0, nullptr, 0, -1, ARCH_OFF_AFTER_MUX, false},
    {"ASMDB_AT_PLL_CONFIG_UPDATE_INVERT", 825, 0, 1, 0, nullptr, 0, 1, ARCH_OFF_AFTER_MUX, false},
    {"ASMDB_AT_PLL_SCAN_CLOCK_ENABLE_INVERT", 826, 0, 1, 0, nullptr, 0, 1, ARCH_OFF_AFTER_MUX, false},
    {"PLL_CLOCK_SWITCH_INVERT", 724, 0, 1, 0, nullptr, 0, 1, ARCH_OFF_AFTER_MUX, false},
    {"PLL_PFD_ENA_INVERT", 727, 0, 1, 0, nullptr, 0, 1, ARCH_OFF_AFTER_MUX, false},
    {"PLL_ARESET_INVERT", 726, 0, 1, 0, nullptr, 0, 0, ARCH_OFF_AFTER_MUX, false},
    {"PLL_CHARGE_PUMP_CURRENT", 768, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_LOOP_FILTER_R", 769, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_LOOP_FILTER_C", 770, 0, 2, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_SO_ENABLE", 780, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_SO_CLOCK_EDGE_MONITOR_CONTROL", 787, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, true},
    {"PLL_SO_CONTROL_MODE", 788, 0, 1, 0, nullptr, 0, -1, ARCH_OFF_BEFORE_MUX, true},
    {"PLL_SO_COUNTER", 784, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_N", 811, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_M", 810, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C0", 812, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C1", 813, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C2", 814, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C3", 815, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C4", 816, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C5", 817, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_CGA_DELAY_CHAIN_COUNTER_C6", 818, 0, 5, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_INPUT_COMP_DELAY_BITS", 684, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_FB_COMP_DELAY_BITS", 686, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"DLL_CLKMUX_IN_CLK_SELECT_BROMIX", 877, 0, 4, 0, nullptr, 0, -1, ARCH_KEEP, false},
};
// After the output counters' rows.
const PLL_GROUP_ROW kDurneRowsTail[] = {
    {"PLL_VCO_RANGE_DETECTOR_ENABLE", 830, 0, 2, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_VCO_RANGE_DETECTOR_HIGH_VREF", 828, 0, 2, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_VCO_RANGE_DETECTOR_LOW_VREF", 829, 0, 2, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_VOLTAGE_REGULATOR_OUTPUT_MODE", 832, 0, 2, 0, nullptr, 0, 1, ARCH_KEEP, false},
    {"PLL_VOLTAGE_REGULATOR_TEST_MODE", 831, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_VOLTAGE_REGULATOR_OUTPUT_VOLTAGE", 833, 0, 4, 0, nullptr, 0, 2, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_PFD_ENA", 834, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_LOCK_DETECT_BYPASS_ENA", 835, 0, 1, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_SELF_RESET_ENA", 836, 0, 2, 2, kAuxSelfReset, 0, -1, ARCH_KEEP, false},
    {"PLL_UNLOCK_FILTER_COUNTER", 840, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_LOCK_FILTER_COUNTER", 841, 0, 12, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_SELECT_TEST_CLOCK", 839, 0, 1, 2, kAuxTestClock, 0, -1, ARCH_KEEP, false},
    {"PLL_VCO_PHASE_CONTROL", 771, 0, 16, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"ASMDB_AT_PLL_LOCK_WINDOW_UI_C", 827, 0, 4, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_VCO_DIVIDE_BY_2", 728, 0, 1, 0, nullptr, 0, -1, ARCH_OFF_BEFORE_MUX, true},
    {"PLL_M_HIGH_COUNTER", 695, 0, 8, kCounterSettings, nullptr, 'A', -1, ARCH_KEEP, false},
    {"PLL_M_LOW_COUNTER", 696, 0, 8, kCounterSettings, nullptr, 'A', -1, ARCH_KEEP, false},
    {"PLL_M_PRESET", 699, 0, 8, kCounterSettings, nullptr, 'B', -1, ARCH_KEEP, false},
    {"PLL_M_TAB_SELECT", 701, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false},
    {"PLL_M_MULT_FACTOR", 697, 0, 2, 3, kAuxMultFactor3, 0, -1, ARCH_KEEP, false},
    {"PLL_COUNTER_INPUT_MUX", 838, 0, 2, 9, kAuxDurneCounterInputMux9, 0, -1, ARCH_KEEP, false},
    {"PLL_N_HIGH_COUNTER", 702, 0, 8, kCounterSettings, nullptr, 'B', -1, ARCH_KEEP, false},
    {"PLL_N_LOW_COUNTER", 703, 0, 8, kCounterSettings, nullptr, 'A', -1, ARCH_KEEP, false},
    {"PLL_N_MULT_FACTOR", 704, 0, 2, 3, kAuxMultFactor3, 0, -1, ARCH_KEEP, false},
};
const PLL_GROUP_ROW kDurneSelectExtClk = {"ASMDB_AT_PLL_SELECT_EXT_CLK", 2454, 0, 3, 0, nullptr, 0, -1, ARCH_KEEP, false};

// The bits both DURNE PLL block types share, after the counters (one name a line: the tests
// that the other families make on a field name are made on the bit name).
const PLL_BIT_RULE kDurneRules[] = {
    {BIT_CONTAINS, "CR_LFR", ANY_FIELD, nullptr, 4, "(mux_index >= 0) && (mux_index <= 4)", 1, {{0, 4, 769, false, 0}}},
    {BIT_CONTAINS, "CR_LFC", ANY_FIELD, nullptr, 1, "(mux_index >= 0) && (mux_index <= 1)", 1, {{0, 1, 770, false, 0}}},
    {BIT_CONTAINS, "CR_CP", ANY_FIELD, nullptr, 8, "(mux_index >= 3) && (mux_index <= 8)", 1, {{0, 2, 768, false, 0}}},
    {BIT_CONTAINS, "CR_CM", ANY_FIELD, nullptr, 1, "(mux_index >=0) && (mux_index <=1)", 1, {{0, 1, 830, false, 0}}},
    {BIT_CONTAINS, "CR_LFD", ANY_FIELD, nullptr, 5, "(mux_index >= 0) && (mux_index <=5)", 2, {{0, 1, 829, false, 0}, {4, 5, 828, false, 0}}},
    {BIT_CONTAINS, "CR_VR", ANY_FIELD, nullptr, 6, "(mux_index >= 0) && (mux_index <=6)", 2, {{0, 1, 832, false, 0}, {2, 5, 833, false, 0}}},
    {BIT_EQUALS, "CR_T0_PLL_CORE", ANY_FIELD, nullptr, NO_MAX, nullptr, 1, {{0, LAST, 831, true, 0}}},
    {BIT_EQUALS, "CR_T1_PLL_CORE", ANY_FIELD, nullptr, NO_MAX, nullptr, 0, {}},
    {BIT_EQUALS, "CR_PFDEN_CNTR_BLOCK", ANY_FIELD, nullptr, NO_MAX, nullptr, 1, {{0, LAST, 834, true, 0}}},
    {BIT_EQUALS, "CSRLCKTEST_LOCK_FILTER", ANY_FIELD, nullptr, NO_MAX, nullptr, 1, {{0, LAST, 835, true, 0}}},
    {BIT_CONTAINS, "CR_BIT", ANY_FIELD, nullptr, 1, "(mux_index >= 0) && (mux_index <= 1)", 1, {{0, 1, 836, false, 0}}},
    {BIT_CONTAINS, "CSRUNLCK", ANY_FIELD, nullptr, 2, "(mux_index >= 0) && (mux_index <= 2)", 1, {{0, 2, 840, false, 0}}},
    {BIT_CONTAINS, "CSRLCK", FIELD_LACKS, "TEST", 11, "(mux_index >= 0) && (mux_index <= 11)", 1, {{0, 11, 841, false, 0}}},
    {BIT_EQUALS, "CR_TCLK0_TEST_MUX", ANY_FIELD, nullptr, NO_MAX, nullptr, 1, {{0, LAST, 839, true, 0}}},
    {BIT_EQUALS, "CR_TCLK1_TEST_MUX", ANY_FIELD, nullptr, NO_MAX, nullptr, 0, {}},
    {BIT_CONTAINS, "CR_ENVCOP", ANY_FIELD, nullptr, 7, "(mux_index >=0) && (mux_index <=7)", 1, {{0, 7, 771, false, 8}}},
    {BIT_CONTAINS, "CRENABLE", ANY_FIELD, nullptr, 7, "(mux_index >= 0) && (mux_index <= 7)", 1, {{0, 7, 771, false, 0}}},
    {BIT_CONTAINS, "CR_LOCK", ANY_FIELD, nullptr, 3, "(mux_index >= 0) && (mux_index <=3)", 1, {{0, 3, 827, false, 0}}},
    {BIT_EQUALS, "CRBYPASS_VCO_DIV", ANY_FIELD, nullptr, NO_MAX, nullptr, 1, {{0, LAST, 728, true, 0}}},
    {BIT_CONTAINS, "CRDLY", FIELD_HAS, "FBCLK_DELAY", NO_MAX, nullptr, 1, {{0, LAST, 686, false, 0}}},
    {BIT_CONTAINS, "CRDLY", FIELD_HAS, "REFCLK_DELAY", NO_MAX, nullptr, 1, {{0, LAST, 684, false, 0}}},
    {BIT_CONTAINS, "SEL", FIELD_HAS, "FBCLK_MUX", 1, "(mux_index >= 0) && (mux_index <= 1)", 1, {{0, 1, 693, false, 0}}},
    {BIT_EQUALS, "CR_FB_TEST_MUX", ANY_FIELD, nullptr, NO_MAX, nullptr, 1, {{0, LAST, 693, true, 2}}},
    {BIT_CONTAINS, "SEL", FIELD_HAS, "REFCLK_MUX", 1, "(mux_index >= 0) && (mux_index <= 1)", 1, {{0, 1, 693, false, 3}}},
};
// clang-format on

}  // namespace

void fabgen3_build_durne_common_pll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info,
                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned num_counters) {
  add_row_groups(die, block_info, block_type, kDurneRowsHead, nullptr);
  if (num_counters == 10)
    add_row_groups(die, block_info, block_type, kBromixRowsTenCounters, nullptr);
  else
    add_row_groups(die, block_info, block_type, kBromixRowsOtherCounts, nullptr);
  for (unsigned i = 0; i < num_counters; ++i) {
    for (const PLL_GROUP_ROW& row : kCommonRowsCounter)
      add_row_group(die, block_info, block_type, row, static_cast<int>(i), nullptr);
  }
  add_row_groups(die, block_info, block_type, kDurneRowsTail, nullptr);
}

void fabgen3_build_durne_pll_block_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* lr_pll_info,
                                          ASMDB_BLOCK_INFO* tb_pll_info) {
  PLL_GROUP_ROW usage = {"PLL_USAGE_MODE", 693, 0, 5, 7, kAuxDurneUsageModeLr, 0, -1, ARCH_KEEP, false};
  add_row_group(die, lr_pll_info, kBlockPll, usage, -1, nullptr);
  usage.aux = kAuxDurneUsageModeTb;
  add_row_group(die, tb_pll_info, kBlockGeneralPll, usage, -1, nullptr);
  add_row_group(die, lr_pll_info, kBlockPll, kBromixDpaDivider, -1, nullptr);
  // Two external clocks on the left/right PLLs, six on the top/bottom ones.
  add_indexed_groups(die, lr_pll_info, kBlockPll, kBromixExtclkInvert, 2, nullptr);
  add_indexed_groups(die, tb_pll_info, kBlockGeneralPll, kBromixExtclkInvert, 6, nullptr);
  add_indexed_groups(die, lr_pll_info, kBlockPll, kBromixExtclkEnable, 2, nullptr);
  add_indexed_groups(die, tb_pll_info, kBlockGeneralPll, kBromixExtclkEnable, 6, nullptr);
  PLL_GROUP_ROW select = kDurneSelectExtClk;
  add_indexed_groups(die, lr_pll_info, kBlockPll, select, 2, nullptr);
  select.width = 4;
  select.default_setting = 11;
  add_indexed_groups(die, tb_pll_info, kBlockGeneralPll, select, 6, nullptr);
  add_indexed_groups(die, lr_pll_info, kBlockPll, kBromixExtclkEnableInvert, 2, nullptr);
  add_indexed_groups(die, tb_pll_info, kBlockGeneralPll, kBromixExtclkEnableInvert, 6, nullptr);
}

void fabgen3_set_pll_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, int type, int index,
                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned bit, const char* path) {
  set_pll_bit(parser, die, type, index, block_type, bit, path);
}

void fabgen3_add_pll_default_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die,
                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool value) {
  add_default_bit(parser, die, block_type, value);
}

bool fabgen3_read_pll_so_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, unsigned n,
                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  return read_so_bit(parser, die, n, block_type);
}

bool fabgen3_read_durne_pll_rule_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, const std::string& bit_name,
                                     unsigned n, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const char* path) {
  return apply_bit_rules(kDurneRules, parser, die, bit_name, bit_name, n, block_type, path);
}

bool fabgen3_read_durne_pll_input_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, unsigned n,
                                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  if (block_type == kBlockGeneralPll) {
    if (n > 56) return false;
    read_input_bit(kBromixInputBitsV, parser, die, n, block_type, nullptr, true);
  } else {
    if (n > 39) return false;
    read_input_bit(kBromixInputBitsH, parser, die, n, block_type, nullptr, true);
  }
  return true;
}

// ================================================================ STD-form PLL bits

bool fabgen3_read_std_common_pll_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, const std::string& bit_name,
                                     const std::string& field_name, int pll_index,
                                     ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const char* path) {
  const STD_PLL_BIT_TARGET target = {parser, die, pll_index, block_type, path};
  return apply_std_bit_rules(kCommonRules, target, bit_name, field_name, bit_index_of(bit_name), &kGlevorRegulatorRule);
}

void fabgen3_read_std_pll_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, const std::string& bit_name,
                              const std::string& field_name, int pll_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                              const char* path) {
  const STD_PLL_BIT_TARGET target = {parser, die, pll_index, block_type, path};
  read_std_pll_bit(target, bit_name, field_name, bit_index_of(bit_name));
}
