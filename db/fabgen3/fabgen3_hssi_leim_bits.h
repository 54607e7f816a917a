// Bits of the two-stage interface LEIM groups of the transceiver builders: a first-stage
// line sets its bit in mux 0 and gives each routing line it names, in the input maps, the
// code of that bit (mux 0) and of its LEIM node (mux 1). Included after fabgen3_common.h:
// reports carry the includer's path, so each source file has its own copy (internal linkage).
#ifndef FABGEN3_HSSI_LEIM_BITS_H
#define FABGEN3_HSSI_LEIM_BITS_H

#include <cstdint>

#include "asmdb_export.h"

// A routing-line value of a LEIM node that has no line.
static constexpr uint32_t FABGEN3_HSSI_NO_LINE = 0xFFFFFFFFu;

// The mux of that slot of one instance when it is a two-stage (heterogeneous) one, else
// null. Told by its kind, which only that class has: the fill-ins ask for every instance on
// every file, and a dynamic cast compared type names each time.
static inline ASMDB_HETEROGENEOUS_ENCODED_MUX* fabgen3_hssi_leim_mux(ASMDB_ARCH_GROUP_STD* group, uint32_t instance,
                                                                     uint32_t slot) {
  ASMDB_MUX* const mux = group->get_mux(instance, slot);
  return mux != nullptr && mux->get_kind() == ASMDB_MUX_KIND_HETEROGENEOUS_ENCODED
             ? static_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(mux)
             : nullptr;
}

// A first-stage line on one instance: bit `mux_index` of mux 0, and the codes of the three
// routing lines (FABGEN3_HSSI_NO_LINE: none). A bit past mux 0 or past a 32-bit code, or a
// line past the input maps, is reported and not written.
static inline void fabgen3_hssi_set_leim_first_stage(ASMDB_ARCH_GROUP_STD* group, int bit_address, uint32_t mux_index,
                                                     uint32_t instance, const uint32_t* line_indices) {
  if (!FABGEN3_CHECK(instance < group->get_num_instances(), "index < arch_group->get_num_instances()")) return;
  ASMDB_HETEROGENEOUS_ENCODED_MUX* mux0 = fabgen3_hssi_leim_mux(group, instance, 0);
  ASMDB_HETEROGENEOUS_ENCODED_MUX* mux1 = fabgen3_hssi_leim_mux(group, instance, 1);
  if (!FABGEN3_CHECK(mux0 != nullptr && mux1 != nullptr, "mux != NULL")) return;
  // The code of the bit is a 32-bit word: a LEIM with more settings than mux 0 has bits
  // (or than a code can hold) gets none of them.
  if (!FABGEN3_CHECK(mux_index < mux0->get_size() && mux_index < 32, "mux_index < mux->get_size() && mux_index < 32"))
    return;
  group->set_mux_bit_value(bit_address, mux_index, instance, 0);
  for (uint32_t node = 0; node < 3; ++node) {
    const uint32_t line = line_indices[node];
    if (line == FABGEN3_HSSI_NO_LINE) continue;
    if (!FABGEN3_CHECK(line < mux0->get_num_lines() && line < mux1->get_num_lines(),
                       "line_indicies[i] < map->get_size()"))
      continue;
    mux0->get_mapping_mux()->set_bit_value(line, static_cast<int>(1u << mux_index));
    mux1->get_mapping_mux()->set_bit_value(line, static_cast<int>(1u << node));
  }
}

#endif  // FABGEN3_HSSI_LEIM_BITS_H
