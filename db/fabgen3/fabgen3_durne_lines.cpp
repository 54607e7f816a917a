#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_lines"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_lines.h"

#include <string_view>

bool fabgen3_durne_take_block_lines(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                    const FABGEN3_DURNE_BLOCK_NAME* names, std::size_t num_names) {
  bool more = true;
  std::string_view bit_name;  // read in place; nothing is set from it yet
  while (more && fabgen3_durne_is_block_line(*parser, names, num_names)) {
    file >> bit_name;
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}
