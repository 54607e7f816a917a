#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_io_fill_in"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
// The IO builder's completion of partly populated interface LEIM groups, shared by every
// interface fill-in: the RBA file names only the line entries and first-stage settings that
// exist, so the rest become holes (-2) and missing settings (-3), and their numbers are
// checked against what the caller expects.
#include "fabgen3_bromix_io.h"

#include <algorithm>

namespace {

constexpr int kUnset = -1;
constexpr int kHole = -2;
constexpr int kMissing = -3;
// Expected missing settings of "as many as are set".
constexpr unsigned kAsManyAsSet = 0xFFFFFFFFu;

// Marks the entries unset in `first` as holes in both muxes and answers their number. An
// entry unset in only one of the two is reported; the comparison runs over the entries both
// muxes have. (Runs on every group of the IO rows for every file: the values are read
// straight from the muxes, only the holes go through the setter.)
unsigned mark_holes(ASMDB_MUX* first, ASMDB_MUX* second, const char* size_text, const char* hole_text) {
  FABGEN3_CHECK(first->get_size() == second->get_size(), size_text);
  const MEM_VECTOR<int>& first_values = first->get_values();
  const MEM_VECTOR<int>& second_values = second->get_values();
  const unsigned size = first->get_size();
  const unsigned common = std::min(size, second->get_size());
  unsigned holes = 0;
  for (unsigned e = 0; e < size; ++e) {
    const bool unset_in_first = first_values[e] == kUnset;
    if (e < common) FABGEN3_CHECK(unset_in_first == (second_values[e] == kUnset), hole_text);
    if (!unset_in_first) continue;
    ++holes;
    first->set_bit_value(e, kHole);
    if (e < common) second->set_bit_value(e, kHole);
  }
  return holes;
}

// Marks the unset first-stage settings of each instance as missing and checks their number.
void mark_missing(ASMDB_ARCH_GROUP_STD* group, unsigned count, unsigned expected_missing) {
  for (unsigned i = 0; i < count; ++i) {
    ASMDB_MUX* first_stage = group->get_mux(i, 0);
    if (!FABGEN3_CHECK(first_stage != nullptr, "mux != NULL")) continue;
    const MEM_VECTOR<int>& values = first_stage->get_values();
    const unsigned size = first_stage->get_size();
    unsigned missing = 0;
    for (unsigned s = 0; s < size; ++s) {
      if (values[s] != kUnset) continue;
      first_stage->set_bit_value(s, kMissing);
      ++missing;
    }
    const unsigned filled = size - missing;
    if (expected_missing == kAsManyAsSet)
      FABGEN3_CHECK(missing == filled, "missing_count == filled_count");
    else
      FABGEN3_CHECK(missing == expected_missing, "missing_count == expected_number_of_level0_mux_holes");
  }
}

// The group to complete, with at least `count` instances; null after a report.
ASMDB_ARCH_GROUP_STD* find_group(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned count) {
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, type, index, block_type);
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
  ASMDB_ARCH_GROUP_STD* group = find_group(die, type, index, block_type, count);
  if (group == nullptr) return;
  ASMDB_MUX* aux = group->get_aux_mux(0);
  ASMDB_MUX* selection = group->get_selection_mux(0);
  if (FABGEN3_CHECK(aux != nullptr && selection != nullptr, "aux_mux != NULL && selection_mux != NULL")) {
    const unsigned holes =
        mark_holes(aux, selection, "aux_mux_size == selection_mux_size", "hole_in_aux_mux == hole_in_selection_mux");
    FABGEN3_CHECK(holes == expected_number_of_aux_mux_holes, "aux_hole_count == expected_number_of_aux_mux_holes");
  }
  mark_missing(group, count, expected_number_of_level0_mux_holes);
}

void FABGEN3_BROMIX_IO_BUILDER::fill_in_half_populated_leim_heterogeneous_archgroup(
    ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned count,
    unsigned expected_number_of_aux_mux_holes, unsigned expected_number_of_level0_mux_holes) {
  ASMDB_ARCH_GROUP_STD* group = find_group(die, type, index, block_type, count);
  if (group == nullptr) return;
  // The holes of every instance first, then the missing settings.
  for (unsigned i = 0; i < count; ++i) {
    auto* first_stage = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(i, 0));
    auto* second_stage = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(i, 1));
    if (!FABGEN3_CHECK(first_stage != nullptr && second_stage != nullptr, "heterogeneous_mux != NULL")) continue;
    const unsigned holes = mark_holes(first_stage->get_mapping_mux(), second_stage->get_mapping_mux(),
                                      "map_mux0_size == map_mux1_size", "hole_in_map_mux0 == hole_in_map_mux1");
    FABGEN3_CHECK(holes == expected_number_of_aux_mux_holes, "aux_hole_count == expected_number_of_aux_mux_holes");
  }
  mark_missing(group, count, expected_number_of_level0_mux_holes);
}
