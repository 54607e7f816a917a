#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_nixor_dim"
#include "fabgen3_common.h"

#include <string>

#include "fabgen3_nixor_dim.h"
#include "fabgen3_refused_tokens.h"

namespace {

// The DIM line kinds in the order the reader takes them, with the number of fields after
// the parser's that a line of the kind carries.
struct DIM_RUN {
  const char* prefix;
  unsigned tokens;
};
const DIM_RUN kDimRuns[] = {
    {"R_DIM_V4_2A", 10},
    {"R_DIM_V4_2B", 13},
    {"R_DIM_H4_2A", 10},
    {"R_DIM_H4_2B", 13},
};

}  // namespace

bool FABGEN3_NIXOR_DIM_BUILDER::read_rba_cram_dim(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die) {
  std::string skipped;  // kept across lines so that reading allocates nothing
  bool more = true;
  for (const DIM_RUN& run : kDimRuns) {
    while (more && parser->get_bit_type() == run.prefix) {
      const FABGEN3_REFUSED_TOKENS refused(file);
      for (unsigned k = 0; k < run.tokens; ++k) file >> skipped;
      if (!refused.any()) die->add_default_bit(parser->get_cram_bit_address());
      more = parser->read_rba_cram_prefix(file);
    }
  }
  return more;
}
