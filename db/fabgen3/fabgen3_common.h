// Included first by every source file of the plug-in. Before including it, a source file
// defines FABGEN3_THIS_FILE as its path without extension (e.g. "db/fabgen3/fabgen3_veska"):
// reports and allocation sites carry it.
#ifndef FABGEN3_COMMON_H
#define FABGEN3_COMMON_H

#ifndef FABGEN3_THIS_FILE
#error "define FABGEN3_THIS_FILE before including fabgen3_common.h"
#endif

// Statics of every source file, in this order: the tracker registration, the standard
// streams, then the host header's link-name constants.
#include "mem_export.h"
namespace {
MEM_INITIALIZER fabgen3_mem_initializer("FABGEN3");
}
#include <iostream>

#include "asmdb_export.h"
#include "fabgen_unified_base_export.h"

#if defined(FABGEN3_BUILDING_PLUGIN)
#define FABGEN3_EXPORT __attribute__((visibility("default")))
#else
#define FABGEN3_EXPORT
#endif

// Report a message or a failed condition (its text as given) and go on.
#define FABGEN3_REPORT(TEXT) MSG_INTERNAL_ERROR::report((TEXT), "FABGEN3", FABGEN3_THIS_FILE, __LINE__)
// Evaluates to the condition; reports TEXT when it is false.
#define FABGEN3_CHECK(COND, TEXT) \
  ((COND) ? true : (MSG_INTERNAL_ERROR::report((TEXT), "FABGEN3", FABGEN3_THIS_FILE, __LINE__), false))
// The same for code that several families share: its reports carry the source path of the
// family code that called it (PATH), as that family's own checks do.
#define FABGEN3_REPORT_AT(PATH, TEXT) MSG_INTERNAL_ERROR::report((TEXT), "FABGEN3", (PATH), __LINE__)
#define FABGEN3_CHECK_AT(PATH, COND, TEXT) \
  ((COND) ? true : (MSG_INTERNAL_ERROR::report((TEXT), "FABGEN3", (PATH), __LINE__), false))
// Tracked allocation of a plug-in object; owners release with FABGEN3_DELETE.
#define FABGEN3_NEW(TYPE, ...) MEM_NEW("FABGEN3", FABGEN3_THIS_FILE, TYPE, ##__VA_ARGS__)
#define FABGEN3_DELETE(P) mem_delete_object(P)

#endif  // FABGEN3_COMMON_H
