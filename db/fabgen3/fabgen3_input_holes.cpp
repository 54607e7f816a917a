#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_input_holes"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_input_holes.h"

#include <algorithm>

// Out of line: inlined into a caller, the loops would take the caller's coverage.
ASMDB_NO_COVERAGE __attribute__((noinline)) unsigned fabgen3_next_unmatched_hole(const ASMDB_MUX& aux,
                                                                                 const ASMDB_MUX& selection,
                                                                                 unsigned from, unsigned lines) {
  const MEM_VECTOR<int>& aux_values = aux.get_values();
  const MEM_VECTOR<int>& selection_values = selection.get_values();
  const unsigned end = std::min({lines, aux.get_size(), selection.get_size()});
  for (unsigned line = from; line < end; ++line)
    if ((aux_values[line] == -1) != (selection_values[line] == -1)) return line;
  return lines;
}

ASMDB_NO_COVERAGE __attribute__((noinline)) unsigned fabgen3_fill_input_holes(ASMDB_MUX& aux, ASMDB_MUX& selection,
                                                                              unsigned lines) {
  return aux.replace_values_paired(selection, -1, -2, std::min(lines, selection.get_size()), [](unsigned) {});
}
