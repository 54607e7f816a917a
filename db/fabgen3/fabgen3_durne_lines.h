// The "$CRAM" reader contract of the DURNE block builders whose groups are not built yet: each
// takes the consecutive lines of its own blocks, one bit name a line, and sets nothing, so a
// DURNE file reads through its whole chain. The readers that set bits (MLAB, MAC, SERDES/DPA,
// configuration block, TSD) test their block names with the same matcher. A line that ends
// before its bit name names no bit (the file reports it): each reader takes it and sets
// nothing, and the chain goes on with the next line.
#ifndef FABGEN3_DURNE_LINES_H
#define FABGEN3_DURNE_LINES_H

#include <cstddef>
#include <string_view>

#include "fabgen3_refused_tokens.h"
#include "fabgen_unified_base_export.h"

// How a reader recognises its block names: the whole prefix, or a prefix holding the name.
enum FABGEN3_DURNE_NAME_MATCH { DURNE_NAME_EXACT, DURNE_NAME_CONTAINS };

struct FABGEN3_DURNE_BLOCK_NAME {
  std::string_view name;  // its length known once: every line of a block is tested
  FABGEN3_DURNE_NAME_MATCH match;
};

// Whether the parser's current prefix is one of the names. Asked on every line of a block:
// inline, so a block's run of lines costs a compare each.
inline bool fabgen3_durne_is_block_line(const FABGEN_JEV_RBA_LINE_PARSER& parser, const FABGEN3_DURNE_BLOCK_NAME* names,
                                        std::size_t num_names) {
  for (std::size_t i = 0; i < num_names; ++i) {
    // The bit type itself, the usual line of either rule, first: one compare instead of a search.
    if (parser.prefix_is(names[i].name)) return true;
    if (names[i].match != DURNE_NAME_EXACT && parser.get_prefix().find(names[i].name) != std::string::npos) return true;
  }
  return false;
}

// From the current line on, while it is a line of one of the blocks: reads its bit name and
// the next line. Answers true while a line of the section is waiting (also when none was
// taken), false when the section has ended.
bool fabgen3_durne_take_block_lines(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                    const FABGEN3_DURNE_BLOCK_NAME* names, std::size_t num_names);
template <std::size_t N>
bool fabgen3_durne_take_block_lines(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                    const FABGEN3_DURNE_BLOCK_NAME (&names)[N]) {
  return fabgen3_durne_take_block_lines(file, parser, names, N);
}

#endif  // FABGEN3_DURNE_LINES_H
