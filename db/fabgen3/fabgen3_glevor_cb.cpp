#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_cb"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_glevor_cb.h"

#include <string_view>

void FABGEN3_GLEVOR_CB_BUILDER::build_cb_groups(ASMDB_DIE* die) { (void)die; }

bool FABGEN3_GLEVOR_CB_BUILDER::read_rba_cram_cb(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                 ASMDB_DIE* die) {
  bool more = true;
  std::string_view token;
  while (more && parser->prefix_is("WB_SEL")) {
    file >> token;
    die->add_default_bit(parser->get_cram_bit_address());
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}
