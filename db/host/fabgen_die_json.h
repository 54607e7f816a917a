// The die as JSON (docs/host.md): deterministic, objects in the order they were added.
#ifndef FABGEN_DIE_JSON_H
#define FABGEN_DIE_JSON_H

#include <string>
#include <vector>

#include "asmdb_export.h"
#include "msg_export.h"

std::string fabgen_die_to_json(const ASMDB_DIE& die, const ASMDB_DIRT* dirt,
                               const std::vector<MSG_REPORT_RECORD>& reports, const std::vector<std::string>& log);

// One paragraph: groups by kind, block descriptions, bits set, entries still unset, reports.
std::string fabgen_die_summary(const ASMDB_DIE& die, std::size_t report_count);

#endif  // FABGEN_DIE_JSON_H
