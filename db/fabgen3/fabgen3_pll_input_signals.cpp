#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_pll_input_signals"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_pll_input_signals.h"
// clang-format on

#include <cstring>

namespace {

constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// Positions in FABGEN3_PLL_INPUT_SIGNALS in the group order.
const unsigned kGroupOrder[NUM_PLL_INPUT_SIGNALS] = {0, 1, 2, 3, 7, 8, 6, 4, 5, 10, 9};

}  // namespace

// clang-format off
const FABGEN3_PLL_INPUT_SIGNAL FABGEN3_PLL_INPUT_SIGNALS[NUM_PLL_INPUT_SIGNALS] = {
    {1, "PFDEN", T(746), "ASMDB_AT_PLL_PFD_ENA_INPUT", -1, T(746), "ASMDB_AT_PLL_PFD_ENA_INPUT", -1},
    {2, "NRESET", T(745), "ASMDB_AT_PLL_ARESET_INPUT", -1, T(745), "ASMDB_AT_PLL_ARESET_INPUT", -1},
    {3, "EXTSWITCH", T(744), "ASMDB_AT_PLL_CLOCK_SWITCH_INPUT", -1, T(744), "ASMDB_AT_PLL_CLOCK_SWITCH_INPUT", -1},
    {4, "SCANCLKEN", T(761), "ASMDB_AT_PLL_SCAN_CLOCK_ENABLE_INPUT", -1, T(761), "ASMDB_AT_PLL_SCAN_CLOCK_ENABLE_INPUT", -1},
    {5, "SCANCLK", T(755), "ASMDB_AT_PLL_SCAN_CLOCK_INPUT", -1, T(755), "ASMDB_AT_PLL_SCAN_CLOCK_INPUT", -1},
    {6, "SCANIN", T(754), "ASMDB_AT_PLL_SCAN_DATA_INPUT", -1, T(754), "ASMDB_AT_PLL_SCAN_DATA_INPUT", -1},
    {7, "PHASE_EN", T(759), "ASMDB_AT_PLL_PHASE_CLK_INPUT", -1, T(759), "ASMDB_AT_PLL_PHASE_CLK_INPUT", -1},
    {8, "UP_DN", T(758), "ASMDB_AT_PLL_PHASE_UP_DOWN_INPUT", -1, T(758), "ASMDB_AT_PLL_PHASE_UP_DOWN_INPUT", -1},
    {9, "CONF_UPDATE", T(760), "ASMDB_AT_PLL_CONFIG_UPDATE_INPUT", -1, T(760), "ASMDB_AT_PLL_CONFIG_UPDATE_INPUT", -1},
    {10, "CLKEN", T(749), "ASMDB_AT_PLL_EXTCLK_ENABLE_INPUT", -1, T(2311), "ASMDB_AT_PLL_BROMIX_EXTCLK_ENABLE_INPUT", 5},
    {11, "CNT_SEL", T(757), "ASMDB_AT_PLL_PHASE_COUNTER_SELECT_INPUT", 2, T(757), "ASMDB_AT_PLL_PHASE_COUNTER_SELECT_INPUT", 3},
};
// clang-format on

const FABGEN3_PLL_INPUT_SIGNAL* fabgen3_find_pll_input_signal_by_id_order(const char* name) {
  if (name == nullptr) return nullptr;
  for (const FABGEN3_PLL_INPUT_SIGNAL& signal : FABGEN3_PLL_INPUT_SIGNALS) {
    if (std::strstr(name, signal.name) != nullptr) return &signal;
  }
  return nullptr;
}

const FABGEN3_PLL_INPUT_SIGNAL* fabgen3_find_pll_input_signal_by_group_order(const char* name) {
  if (name == nullptr) return nullptr;
  for (unsigned position : kGroupOrder) {
    const FABGEN3_PLL_INPUT_SIGNAL& signal = FABGEN3_PLL_INPUT_SIGNALS[position];
    if (std::strstr(name, signal.name) != nullptr) return &signal;
  }
  return nullptr;
}
