// The two passes that complete partly populated input groups after their first-stage lines
// (the LAB, MLAB, MAC, MEAB and MRAM input groups, the IO and DQS logic interface LEIM groups,
// the transceiver interface LEIM groups): entries that no line set (-1) become holes (-2) in
// two paired muxes, or missing settings (-3) in one. They run over every such mux of the die on
// every file, so each is one tight loop, out of line and left out of the fuzz build's coverage
// (its compares say nothing about the input); the callers make the reports (covered).
#ifndef FABGEN3_INPUT_HOLES_H
#define FABGEN3_INPUT_HOLES_H

#include <type_traits>

#include "fabgen_unified_base_export.h"

// Called where the two muxes disagree: the entry, and the context it was given with.
using FABGEN3_HOLE_DIFFER = void (*)(void* context, unsigned entry);

// Every entry among the first `limit` of `first` (at most its size) that holds -1 becomes -2,
// in `second` too where it has the entry; answers how many. Where both muxes have the entry
// and only one holds -1, on_differ(context, entry) is called first, in entry order, before the
// entry is written (it still reads both entries as they were).
unsigned fabgen3_mark_holes(ASMDB_MUX& first, ASMDB_MUX& second, unsigned limit, FABGEN3_HOLE_DIFFER on_differ,
                            void* context);
// The same with any callable on_differ(entry), which stays a covered function of the caller's.
template <class ON_DIFFER>
unsigned fabgen3_mark_holes(ASMDB_MUX& first, ASMDB_MUX& second, unsigned limit, ON_DIFFER&& on_differ) {
  using CALLABLE = std::remove_reference_t<ON_DIFFER>;
  return fabgen3_mark_holes(
      first, second, limit, [](void* context, unsigned entry) { (*static_cast<CALLABLE*>(context))(entry); },
      const_cast<void*>(static_cast<const void*>(&on_differ)));
}
// Every entry of the mux that holds -1 becomes -3; answers how many.
unsigned fabgen3_mark_missing(ASMDB_MUX& mux);

#endif  // FABGEN3_INPUT_HOLES_H
