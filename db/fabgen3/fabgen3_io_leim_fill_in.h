// Completion of partly populated interface LEIM groups, shared by the IO builders' fill-ins
// (fabgen3_bromix_io_fill_in.cpp) and the DQS logic builders' (fabgen3_dqs_logic_shared.cpp):
// the RBA file names only the line entries and first-stage settings that exist, so the rest
// become holes (-2) and missing settings (-3). These passes run over every interface group
// on every file, so each mux is rewritten in one pass (fabgen3_input_holes.h) and the groups
// are found once per die (FABGEN3_DIE_GROUP_LIST, through its pass of requests).
#ifndef FABGEN3_IO_LEIM_FILL_IN_H
#define FABGEN3_IO_LEIM_FILL_IN_H

#include "fabgen3_die_group_list.h"
#include "fabgen_unified_base_export.h"

// Expected missing first-stage settings meaning "as many as are set".
constexpr unsigned FABGEN3_LEIM_AS_MANY_AS_SET = 0xFFFFFFFFu;

// The entries the hole pass covers when the two muxes differ in size (itself reported):
// every entry of the first (the IO groups), or only those both muxes have (the DQS logic).
enum FABGEN3_LEIM_HOLE_SPAN { FABGEN3_LEIM_HOLES_OVER_FIRST, FABGEN3_LEIM_HOLES_OVER_BOTH };

// Marks the entries unset in `first` as holes, in `second` too where it has the entry, and
// answers their number; the first mux decides. Reported, under `path`: sizes that differ
// (`size_text`), then each entry both muxes have that is unset in only one (`hole_text`),
// in entry order.
unsigned fabgen3_leim_mark_holes(ASMDB_MUX& first, ASMDB_MUX& second, FABGEN3_LEIM_HOLE_SPAN span,
                                 const char* size_text, const char* hole_text, const char* path);

// Marks the unset first-stage settings (slot 0) of instances 0 to `count` - 1 as missing and
// checks each instance's number (FABGEN3_LEIM_AS_MANY_AS_SET: as many as are set). An
// instance without a first stage is passed over, reported with `no_mux_text` unless null.
void fabgen3_leim_mark_missing(ASMDB_ARCH_GROUP_STD& group, unsigned count, unsigned expected_missing,
                               const char* no_mux_text, const char* path);

// The two heterogeneous stages (slots 0 and 1) of an instance; false when it has no such pair.
bool fabgen3_leim_heterogeneous_stages(const ASMDB_ARCH_GROUP_STD& group, unsigned instance,
                                       ASMDB_HETEROGENEOUS_ENCODED_MUX** first,
                                       ASMDB_HETEROGENEOUS_ENCODED_MUX** second);

#endif  // FABGEN3_IO_LEIM_FILL_IN_H
