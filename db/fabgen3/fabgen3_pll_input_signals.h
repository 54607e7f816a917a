// The PLL input signals every PLL family has: the list, and the finders that the IO and PLL
// builders of VESKA, NIXOR, BROMIX, SORVIK, MOLTA and GLEVOR use to find the input
// interconnect group an interconnect line's destination name names.
#ifndef FABGEN3_PLL_INPUT_SIGNALS_H
#define FABGEN3_PLL_INPUT_SIGNALS_H

#include "asmdb_export.h"

// One PLL input signal. A destination name names the signal when it contains `name`.
// `id` is the signal's leim_mux_id (the key of its index cache and LEIM-map record); for
// "CNT_SEL" it is the base 11, and a name ending in k has the id 11 + k. The group is of
// `veska_group_type` on a VESKA, NIXOR or GLEVOR die and of `bromix_group_type` on a
// BROMIX, SORVIK or MOLTA die; its index is -1 where the max index is -1, otherwise the k
// that ends the name (0 to the max index).
struct FABGEN3_PLL_INPUT_SIGNAL {
  unsigned id;
  const char* name;
  ASMDB_ARCH_GROUP_TYPE veska_group_type;
  const char* veska_progress_name;
  int veska_max_index;
  ASMDB_ARCH_GROUP_TYPE bromix_group_type;
  const char* bromix_progress_name;
  int bromix_max_index;
};

constexpr unsigned NUM_PLL_INPUT_SIGNALS = 11;
// Id of a name that names no PLL input.
constexpr unsigned PLL_INPUT_SIGNAL_NONE = 0;
// Base id of the counter-select bus ("CNT_SEL"): bit k has the id 11 + k.
constexpr unsigned PLL_INPUT_SIGNAL_CNT_SEL = 11;

// The signals in id order (ids 1 to 10, then "CNT_SEL").
extern const FABGEN3_PLL_INPUT_SIGNAL FABGEN3_PLL_INPUT_SIGNALS[NUM_PLL_INPUT_SIGNALS];

// The signal a destination name names, or null. "SCANCLKEN" contains "SCANCLK" and
// "CLKEN", so it is tested before both. Two test orders are in use: the id order (1 to 10,
// then "CNT_SEL"), by which the mux id is found, and the group order ("PFDEN", "NRESET",
// "EXTSWITCH", "SCANCLKEN", "UP_DN", "CONF_UPDATE", "PHASE_EN", "SCANCLK", "SCANIN",
// "CNT_SEL", "CLKEN"), by which the group is found. They agree on every real signal name.
const FABGEN3_PLL_INPUT_SIGNAL* fabgen3_find_pll_input_signal_by_id_order(const char* name);
const FABGEN3_PLL_INPUT_SIGNAL* fabgen3_find_pll_input_signal_by_group_order(const char* name);

#endif  // FABGEN3_PLL_INPUT_SIGNALS_H
