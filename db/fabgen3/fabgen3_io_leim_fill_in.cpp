// Turns what stayed unset in two-stage LEIM muxes into explicit holes and missing settings, one
// pass for each, and offers a helper that fetches the stage pair of an instance.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_io_leim_fill_in"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_io_leim_fill_in.h"

#include <algorithm>

#include "fabgen3_input_holes.h"

unsigned fabgen3_leim_mark_holes(ASMDB_MUX& first, ASMDB_MUX& second, FABGEN3_LEIM_HOLE_SPAN span,
                                 const char* size_text, const char* hole_text, const char* path) {
  const unsigned size = first.get_size();
  FABGEN3_CHECK_AT(path, size == second.get_size(), size_text);
  // A size mismatch does not stop the pass. With sizes 30 and 28, the span over the first mux
  // gives a limit of 30, so entries 28 and 29 exist in the first mux alone; the other span stops
  // at 28.
  const unsigned limit = span == FABGEN3_LEIM_HOLES_OVER_FIRST ? size : std::min(size, second.get_size());
  return fabgen3_mark_holes(first, second, limit, [path, hole_text](unsigned) { FABGEN3_REPORT_AT(path, hole_text); });
}

void fabgen3_leim_mark_missing(ASMDB_ARCH_GROUP_STD& group, unsigned count, unsigned expected_missing,
                               const char* no_mux_text, const char* path) {
  for (unsigned i = 0; i < count; ++i) {
    ASMDB_MUX* first_stage = group.get_mux(i, 0);
    if (first_stage == nullptr) {
      if (no_mux_text != nullptr) FABGEN3_REPORT_AT(path, no_mux_text);
      continue;
    }
    const unsigned missing = fabgen3_mark_missing(*first_stage);
    // With 12 settings of which 6 are unset, both numbers are 6 and the as-many-as-set check
    // passes; an odd size can never pass it.
    const unsigned filled = first_stage->get_size() - missing;
    if (expected_missing == FABGEN3_LEIM_AS_MANY_AS_SET)
      FABGEN3_CHECK_AT(path, missing == filled, "missing_count == filled_count");
    else
      FABGEN3_CHECK_AT(path, missing == expected_missing, "missing_count == expected_number_of_level0_mux_holes");
  }
}

bool fabgen3_leim_heterogeneous_stages(const ASMDB_ARCH_GROUP_STD& group, unsigned instance,
                                       ASMDB_HETEROGENEOUS_ENCODED_MUX** first,
                                       ASMDB_HETEROGENEOUS_ENCODED_MUX** second) {
  *first = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group.get_mux(instance, 0));
  *second = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group.get_mux(instance, 1));
  // Both outputs are written even on false, and one of them may then be non-null, so the result
  // has to be tested first.
  return *first != nullptr && *second != nullptr;
}
