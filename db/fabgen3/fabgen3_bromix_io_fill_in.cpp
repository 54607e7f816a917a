#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_io_fill_in"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
// The IO builder's completion of partly populated interface LEIM groups, shared by every
// interface fill-in: the RBA file names only the line entries and first-stage settings that
// exist, so the rest become holes (-2) and missing settings (-3), and their numbers are
// checked against what the caller expects. The passes themselves serve the DQS logic and
// transceiver builders too (fabgen3_io_leim_fill_in.h).
#include "fabgen3_io_leim_fill_in.h"

#include "fabgen3_bromix_io.h"

namespace {

// The group to complete, with at least `count` instances; null after a report.
ASMDB_ARCH_GROUP_STD* find_group(FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_STD>& groups, ASMDB_DIE* die,
                                 ASMDB_ARCH_GROUP_TYPE type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                 unsigned count) {
  ASMDB_ARCH_GROUP_STD* group = groups.find(die, type, index, block_type);
  if (!FABGEN3_CHECK(group != nullptr, "arch_group != NULL")) return nullptr;
  if (!FABGEN3_CHECK(count <= group->get_num_instances(), "count <= arch_group->get_num_instances()")) return nullptr;
  return group;
}

}  // namespace

void FABGEN3_BROMIX_IO_BUILDER::fill_in_half_populated_leim_archgroup(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                      int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                      unsigned count,
                                                                      unsigned expected_number_of_aux_mux_holes,
                                                                      unsigned expected_number_of_level0_mux_holes) {
  ASMDB_ARCH_GROUP_STD* group = find_group(m_fill_in_groups, die, type, index, block_type, count);
  if (group == nullptr) return;
  ASMDB_MUX* aux = group->get_aux_mux(0);
  ASMDB_MUX* selection = group->get_selection_mux(0);
  if (FABGEN3_CHECK(aux != nullptr && selection != nullptr, "aux_mux != NULL && selection_mux != NULL")) {
    const unsigned holes =
        fabgen3_leim_mark_holes(*aux, *selection, FABGEN3_LEIM_HOLES_OVER_FIRST, "aux_mux_size == selection_mux_size",
                                "hole_in_aux_mux == hole_in_selection_mux", FABGEN3_THIS_FILE);
    FABGEN3_CHECK(holes == expected_number_of_aux_mux_holes, "aux_hole_count == expected_number_of_aux_mux_holes");
  }
  fabgen3_leim_mark_missing(*group, count, expected_number_of_level0_mux_holes, "mux != NULL", FABGEN3_THIS_FILE);
}

void FABGEN3_BROMIX_IO_BUILDER::fill_in_half_populated_leim_heterogeneous_archgroup(
    ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned count,
    unsigned expected_number_of_aux_mux_holes, unsigned expected_number_of_level0_mux_holes) {
  ASMDB_ARCH_GROUP_STD* group = find_group(m_fill_in_groups, die, type, index, block_type, count);
  if (group == nullptr) return;
  // The holes of every instance first, then the missing settings.
  for (unsigned i = 0; i < count; ++i) {
    ASMDB_HETEROGENEOUS_ENCODED_MUX* first_stage = nullptr;
    ASMDB_HETEROGENEOUS_ENCODED_MUX* second_stage = nullptr;
    if (!FABGEN3_CHECK(fabgen3_leim_heterogeneous_stages(*group, i, &first_stage, &second_stage),
                       "heterogeneous_mux != NULL"))
      continue;
    const unsigned holes = fabgen3_leim_mark_holes(*first_stage->get_mapping_mux(), *second_stage->get_mapping_mux(),
                                                   FABGEN3_LEIM_HOLES_OVER_FIRST, "map_mux0_size == map_mux1_size",
                                                   "hole_in_map_mux0 == hole_in_map_mux1", FABGEN3_THIS_FILE);
    FABGEN3_CHECK(holes == expected_number_of_aux_mux_holes, "aux_hole_count == expected_number_of_aux_mux_holes");
  }
  fabgen3_leim_mark_missing(*group, count, expected_number_of_level0_mux_holes, "mux != NULL", FABGEN3_THIS_FILE);
}
