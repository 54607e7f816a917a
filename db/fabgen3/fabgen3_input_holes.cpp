#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_input_holes"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_input_holes.h"

namespace {

constexpr int kUnset = -1;
constexpr int kHole = -2;
constexpr int kMissing = -3;

}  // namespace

// Out of line: inlined into a caller, the loops would take the caller's coverage.
ASMDB_NO_COVERAGE __attribute__((noinline)) unsigned fabgen3_mark_holes(ASMDB_MUX& first, ASMDB_MUX& second,
                                                                        unsigned limit, FABGEN3_HOLE_DIFFER on_differ,
                                                                        void* context) {
  return first.replace_values_paired(second, kUnset, kHole, limit,
                                     [on_differ, context](unsigned entry) { on_differ(context, entry); });
}

ASMDB_NO_COVERAGE __attribute__((noinline)) unsigned fabgen3_mark_missing(ASMDB_MUX& mux) {
  return mux.replace_values(kUnset, kMissing);
}
