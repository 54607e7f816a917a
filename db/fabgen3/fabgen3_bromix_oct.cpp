#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_oct"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
// On-chip termination operations of the BROMIX IO builder.
#include "fabgen3_bromix_io.h"
#include "fabgen3_veska.h"

namespace {

const FABGEN3_PREFIX_RUN kOctRuns[] = {{"O_CFFOCT", 0}};

}  // namespace

bool FABGEN3_BROMIX_IO_BUILDER::read_rba_cff_oct(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                 ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cff_prefix, kOctRuns,
                                  sizeof kOctRuns / sizeof kOctRuns[0]);
}
