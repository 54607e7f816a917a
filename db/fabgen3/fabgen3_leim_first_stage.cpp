// Records one first-stage line of a two-stage LEIM: the bit address goes into the first stage, and
// each routing line gets a code in the mapping muxes of both stages, the setting in one and the
// node in the other. The conditions that refuse the write are tested before the first change, so a
// false return leaves the group as it was.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_leim_first_stage"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_leim_first_stage.h"

ASMDB_HETEROGENEOUS_ENCODED_MUX* fabgen3_heterogeneous_mux(ASMDB_ARCH_GROUP_STD* group, unsigned instance,
                                                           unsigned slot) {
  ASMDB_MUX* const mux = group->get_mux(instance, slot);
  // The order matters: the null test guards the kind query, and the kind test guards the static
  // cast, which checks nothing itself.
  return mux != nullptr && mux->get_kind() == ASMDB_MUX_KIND_HETEROGENEOUS_ENCODED
             ? static_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(mux)
             : nullptr;
}

bool fabgen3_write_leim_first_stage(ASMDB_ARCH_GROUP_STD* group, unsigned instance, int bit_address,
                                    const unsigned* line_index, unsigned setting, const FABGEN3_LEIM_1_TEXTS& texts,
                                    const char* path) {
  if (texts.instance != nullptr && !FABGEN3_CHECK_AT(path, instance < group->get_num_instances(), texts.instance))
    return false;
  ASMDB_HETEROGENEOUS_ENCODED_MUX* first_stage = fabgen3_heterogeneous_mux(group, instance, 0);
  ASMDB_HETEROGENEOUS_ENCODED_MUX* second_stage = fabgen3_heterogeneous_mux(group, instance, 1);
  if (first_stage == nullptr || second_stage == nullptr) {
    if (texts.stages != nullptr) FABGEN3_REPORT_AT(path, texts.stages);
    return false;
  }
  // The setting is a bit of the first stage and the shift of its code, a 32-bit word: a LEIM
  // with more settings than either gets none of them.
  if (!FABGEN3_CHECK_AT(path, setting < first_stage->get_size() && setting < 32, texts.setting)) return false;
  group->set_mux_bit_value(bit_address, setting, instance, 0);
  ASMDB_SIMPLE_MUX* map0 = first_stage->get_mapping_mux();
  ASMDB_SIMPLE_MUX* map1 = second_stage->get_mapping_mux();
  // The caller's array must hold three entries, one per node, unused ones included.
  for (unsigned node = 0; node < 3; ++node) {
    const unsigned line = line_index[node];
    if (line == FABGEN3_LEIM_NO_LINE) continue;
    // Both maps are tested before either is written, so a line never gets a code in only one
    // stage.
    if (line >= map0->get_size() || line >= map1->get_size()) {
      if (texts.line != nullptr) FABGEN3_REPORT_AT(path, texts.line);
      continue;
    }
    // Setting 4 with node 2 gives the line code 16 in the first map and 4 in the second.
    map0->set_bit_value(line, static_cast<int>(1u << setting));
    map1->set_bit_value(line, static_cast<int>(1u << node));
  }
  return true;
}
