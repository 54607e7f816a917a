// The first-stage LEIM write of a clock-buffer interface group, shared by the clock builders
// whose IO interconnect lines reach clock-buffer interface signals (VESKA and GLEVOR).
// Included after fabgen3_common.h: reports carry the includer's path (internal linkage).
#ifndef FABGEN3_CLOCK_INTERFACE_LEIM_H
#define FABGEN3_CLOCK_INTERFACE_LEIM_H

#include "asmdb_export.h"
#include "fabgen3_veska_leim_map.h"
#include "fabgen_unified_base_export.h"

// Sets the group's first-stage setting of the line's triple at `address` and records the
// triple's lines in its aux mux and in the LEIM map. The setting must be one of the
// first-stage mux, otherwise the line writes nothing; a line beyond the aux mux costs only
// its own entry.
static inline void fabgen3_write_clock_interface_leim_1(ASMDB_ARCH_GROUP_STD* group, int address,
                                                        const unsigned* line_indicies, FABGEN_MUX_INDEX_CACHE* cache,
                                                        FABGEN3_VESKA_RBA_LEIM_MAP* leim_map, unsigned faulty_entries) {
  constexpr unsigned kNoLine = FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE;
  if (!FABGEN3_CHECK(cache != nullptr, "cache != NULL")) return;
  if (!FABGEN3_CHECK(leim_map != nullptr, "leim_map != NULL")) return;
  const ASMDB_MUX* aux = group->get_aux_mux(0);
  const ASMDB_MUX* first_stage = group->get_mux(0, 0);
  if (!FABGEN3_CHECK(aux != nullptr, "aux_mux != NULL")) return;
  if (!FABGEN3_CHECK(first_stage != nullptr, "mux != NULL")) return;
  const unsigned mux_index = cache->get_mux_index(line_indicies);
  if (!FABGEN3_CHECK(mux_index < first_stage->get_size(), "mux_index < mux->get_size()")) return;
  unsigned kept[3];
  FABGEN3_VESKA_RBA_LEIM_MAP::keep_written_entries(line_indicies, faulty_entries, kept);
  for (unsigned& entry : kept)
    if (entry != kNoLine && !FABGEN3_CHECK(entry < aux->get_size(), "line_indicies[k] < aux_mux->get_size()"))
      entry = kNoLine;

  group->set_mux_bit_value(address, mux_index, 0, 0);
  leim_map->store_line_indicies(0, kept);
  for (const unsigned entry : kept)
    if (entry != kNoLine) group->set_aux_mux_bit_value(static_cast<int>(mux_index), entry, 0);
}

#endif  // FABGEN3_CLOCK_INTERFACE_LEIM_H
