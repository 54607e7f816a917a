// What the IO "$CRAM" readers share: the order of the BROMIX and SORVIK runs and the decoding
// of a first-stage line's (LAB line, node) pairs, which VESKA's reader takes too. Included after fabgen3_common.h
// (reports carry the includer's path: the templates are static, so each includer has its own
// copy; one shared copy would carry whichever path the linker kept).
#ifndef FABGEN3_IO_CRAM_RUNS_H
#define FABGEN3_IO_CRAM_RUNS_H

#include <string>

// The IO rows' runs in their order: clock-mux lines, first-stage LEIM lines, the fill-in
// (always, also after an empty run), second-stage LEIM lines. Returns whether the file goes on.
template <class CLKMUX_LINE, class LEIM_1_LINE, class FILL_IN, class LEIM_2_LINE>
static bool fabgen3_read_io_cram_runs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, bool more,
                                      CLKMUX_LINE clkmux_line, LEIM_1_LINE leim_1_line, FILL_IN fill_in,
                                      LEIM_2_LINE leim_2_line) {
  CERR << "IH_CLKMUX and IV_CLKMUX\n";
  while (more && (parser->get_prefix() == "IH_CLKMUX" || parser->get_prefix() == "IV_CLKMUX")) {
    clkmux_line();
    more = parser->read_rba_cram_prefix(file);
  }
  CERR << "IH_LEIM_1 and IV_LEIM_1\n";
  while (more && (parser->get_prefix() == "IH_LEIM_1" || parser->get_prefix() == "IV_LEIM_1")) {
    leim_1_line();
    more = parser->read_rba_cram_prefix(file);
  }
  fill_in();
  CERR << "IH/IV_LEIM_2\n";
  while (more && (parser->get_prefix() == "IH_LEIM_2" || parser->get_prefix() == "IV_LEIM_2")) {
    leim_2_line();
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}

// The (LAB line, node) pairs of a first-stage line into `line_index` (by node: the line's
// number, or `no_line` for "VCC") and `faulty_entries` (bit n: node n's line was reported,
// beyond `labline_limit` or not a LAB line; it stays in the triple, only its own records
// are skipped). A node the line does not name keeps its entry. False when a node index is
// beyond the three internal nodes: the line cannot say which bit it sets.
template <unsigned NODES>
static bool fabgen3_decode_io_leim_pairs(const std::string (&line_names)[NODES], const std::string (&node_names)[NODES],
                                         unsigned labline_limit, unsigned no_line, unsigned (&line_index)[NODES],
                                         unsigned& faulty_entries) {
  bool nodes_in_range = true;
  for (unsigned i = 0; i < NODES; ++i) {
    const unsigned node_index = static_cast<unsigned>(fabgen_get_index_from_string(node_names[i]));
    if (!FABGEN3_CHECK(node_index < NODES, "node_index < NUM_LEIM_INTERNAL_NODES")) {
      nodes_in_range = false;
      continue;
    }
    const std::string& line_name = line_names[i];
    unsigned& line = line_index[node_index];
    const unsigned faulty_bit = 1u << node_index;
    faulty_entries &= ~faulty_bit;
    line = static_cast<unsigned>(fabgen_get_index_from_string_at_end(line_name));
    if (line_name.find("LAB") != std::string::npos) {
      if (!FABGEN3_CHECK(line < labline_limit, "line_index[node_index] < labline_limit")) faulty_entries |= faulty_bit;
    } else if (line_name == "VCC") {
      line = no_line;
    } else {
      CERR << "ERROR: Illegal line name " << line_name << "\n";
      FABGEN3_REPORT("Error in RBA file");
      faulty_entries |= faulty_bit;
    }
  }
  return nodes_in_range;
}

#endif
