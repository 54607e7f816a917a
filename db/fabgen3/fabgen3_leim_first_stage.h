// The first-stage write of a heterogeneous (two-stage) LEIM, which the DQS logic builders and
// the transceiver interface builders make alike: bit s of the first stage, and for each of the
// three routing lines the codes 1 << s and 1 << node in the two stages' line maps. The callers
// word their checks differently, so each gives its own report texts.
#ifndef FABGEN3_LEIM_FIRST_STAGE_H
#define FABGEN3_LEIM_FIRST_STAGE_H

#include "asmdb_export.h"

// A routing-line value of a LEIM node that has no line.
constexpr unsigned FABGEN3_LEIM_NO_LINE = 0xFFFFFFFFu;

// The report texts of a first-stage write. A null text leaves its case to pass without a report
// (an instance past the group is then reported by the group's own lookup).
struct FABGEN3_LEIM_1_TEXTS {
  const char* instance;  // the instance is past the group
  const char* stages;    // the instance has no pair of heterogeneous stages
  const char* setting;   // the setting is past the first stage or past a 32-bit code
  const char* line;      // a routing line is past a stage's line map
};

// The mux in `slot` of one instance when it is a heterogeneous one, else null. Told by its
// kind, which only that class has: a dynamic cast compared type names on every line.
ASMDB_HETEROGENEOUS_ENCODED_MUX* fabgen3_heterogeneous_mux(ASMDB_ARCH_GROUP_STD* group, unsigned instance,
                                                           unsigned slot);

// A first-stage line on one instance: bit `setting` of the first stage, and the codes of the
// three routing lines (FABGEN3_LEIM_NO_LINE: none). A setting that cannot be written is
// reported and nothing is written; a line past the maps only skips its own codes. Reports
// carry `path`. Whether the first stage's bit was set.
bool fabgen3_write_leim_first_stage(ASMDB_ARCH_GROUP_STD* group, unsigned instance, int bit_address,
                                    const unsigned* line_index, unsigned setting, const FABGEN3_LEIM_1_TEXTS& texts,
                                    const char* path);

#endif  // FABGEN3_LEIM_FIRST_STAGE_H
