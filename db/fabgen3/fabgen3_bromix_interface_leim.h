// Interface LEIM groups of the BROMIX small blocks (on-chip termination, configuration block
// and bandgap, temperature-sensing diode, DLL): the two-stage interconnect through which core
// LAB lines reach a block's control inputs. Slot 0 holds the first stage, a mapped simple mux
// over an aux simple mux with one entry per LAB line (the first-stage setting that carries
// the line); the selection mux of slot 0 gives each line's position (0 to 2) within its
// setting; slot 1 holds the second stage, a simple mux. Included after fabgen3_common.h:
// reports carry the includer's path.
#ifndef FABGEN3_BROMIX_INTERFACE_LEIM_H
#define FABGEN3_BROMIX_INTERFACE_LEIM_H

#include "asmdb_export.h"
#include "fabgen3_bit_writes.h"
#include "fabgen_unified_base_export.h"

// A position of a first-stage triple that no LAB line takes.
constexpr unsigned FABGEN3_NO_LAB_LINE = 0xFFFFFFFFu;

// Adds the muxes of the mapped shape to a new group of two slots; the group owns the aux and
// selection muxes and keeps copies of the others.
static inline void fabgen3_add_interface_leim_muxes(ASMDB_ARCH_GROUP_STD* group, unsigned num_lab_lines,
                                                    unsigned num_first_stage, unsigned num_second_stage) {
  ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lab_lines);
  {
    ASMDB_MAPPED_SIMPLE_MUX first_stage(num_first_stage, aux);
    group->add_mux(&first_stage, 0);
  }
  group->add_aux_mux(aux, 0);
  group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lab_lines), 0);
  ASMDB_SIMPLE_MUX second_stage(num_second_stage);
  group->add_mux(&second_stage, 1);
}

// The first-stage setting of a triple, or false (reported) when the triple's number lies
// beyond the first stage of `instance`: such a line has no bit to give and no setting to
// record for its LAB lines.
static inline bool fabgen3_first_stage_setting(const ASMDB_ARCH_GROUP_STD* group, unsigned instance,
                                               FABGEN_MUX_INDEX_CACHE* cache, const unsigned* line_indices,
                                               unsigned* setting) {
  if (!FABGEN3_CHECK(cache != nullptr, "index_cache != NULL")) return false;
  if (!FABGEN3_CHECK(instance < group->get_num_instances(), "instance < arch_group->get_num_instances()")) return false;
  *setting = cache->get_mux_index(line_indices);
  const ASMDB_MUX* first_stage = group->get_mux(instance, 0);
  return FABGEN3_CHECK(first_stage != nullptr && *setting < first_stage->get_size(), "mux_index < mux->get_size()");
}

// Records, for each given LAB line of the triple, the first-stage setting that carries it
// (aux mux) and its position in the triple (selection mux). A line beyond the muxes is
// reported and not recorded; the other positions still are.
static inline void fabgen3_record_lab_lines(ASMDB_ARCH_GROUP_STD* group, const unsigned* line_indices,
                                            unsigned setting) {
  const ASMDB_MUX* aux = group->get_aux_mux(0);
  const ASMDB_MUX* selection = group->get_selection_mux(0);
  for (unsigned position = 0; position < 3; ++position) {
    const unsigned line = line_indices[position];
    if (line == FABGEN3_NO_LAB_LINE) continue;
    if (!FABGEN3_CHECK(aux != nullptr && selection != nullptr && line < aux->get_size() && line < selection->get_size(),
                       "line_index < aux_mux->get_size()"))
      continue;
    group->set_aux_mux_bit_value(static_cast<int>(setting), line, 0);
    group->set_selection_mux_bit_value(static_cast<int>(position), line, 0);
  }
}

// One interconnect line of instance `instance`: a first-stage line (three LAB lines, -1 where
// a position is empty) gives its bit to the setting that `cache` numbers its triple with; a
// second-stage line (no LAB lines) gives it to its setting of slot 1.
static inline void fabgen3_set_interface_leim_line(ASMDB_ARCH_GROUP_STD* group, unsigned instance,
                                                   FABGEN_MUX_INDEX_CACHE* cache, int address,
                                                   const unsigned* line_indices, unsigned setting) {
  if (line_indices == nullptr) {
    fabgen3_set_std_bit(group, address, setting, instance, 1);
    return;
  }
  unsigned first_stage_setting = 0;
  if (!fabgen3_first_stage_setting(group, instance, cache, line_indices, &first_stage_setting)) return;
  group->set_mux_bit_value(address, first_stage_setting, instance, 0);
  fabgen3_record_lab_lines(group, line_indices, first_stage_setting);
}

#endif  // FABGEN3_BROMIX_INTERFACE_LEIM_H
