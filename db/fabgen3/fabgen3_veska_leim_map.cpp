#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_veska_leim_map"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_veska_leim_map.h"
// clang-format on

#include <string_view>

// The map belongs to the VESKA family's source: its reports and allocations are filed there,
// whichever family's reader drives it.
#undef FABGEN3_THIS_FILE
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_veska"

namespace {

using TRIPLE_VECTOR = FABGEN3_VESKA_RBA_LEIM_MAP::TRIPLE_VECTOR;
constexpr unsigned CONSTANT_LINE = FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE;

// ---------------------------------------------------------------- token vocabulary

// Destinations that name the LEIM output; any other destination is the D node.
constexpr std::string_view OUTPUT_DESTINATIONS[] = {"LEIM0", "LEIM1", "LEIM", "MXOUT"};
// Sources that name the D node.
constexpr std::string_view D_SOURCES[] = {"MXA_D", "MXB_D", "MXD"};

// First-stage mux names, and in which column each is accepted: with an output destination in
// a 2A line, with an output destination in a 2B line (a D-node destination accepts them all).
struct FIRST_STAGE_NAME {
  std::string_view name;
  FABGEN3_LEIM_LINE_ENUM mux;
  bool output_2a;
  bool output_2b;
};
const FIRST_STAGE_NAME FIRST_STAGE_NAMES[] = {
    {"MXA0", MX0, true, true}, {"MXB0", MX0, true, true}, {"MX0", MX0, true, false},
    {"MXA1", MX1, true, true}, {"MXB1", MX1, true, true}, {"MX1", MX1, false, false},
    {"MXA2", MX2, true, true}, {"MXB2", MX2, true, true}, {"MX2", MX2, false, true},
};

enum LEIM_COLUMN { OUTPUT_COLUMN_2A, OUTPUT_COLUMN_2B, D_NODE_COLUMN };

// The token as a C string reads it: up to its first NUL byte. Compared exactly with a text,
// it answers what strcmp of the token's c_str() would. The second-stage lines come once per
// configuration bit: their tokens are cut once and then compared in place.
std::string_view as_c_string(std::string_view token) {
  std::size_t n = 0;
  while (n < token.size() && token[n] != '\0') ++n;
  return token.substr(0, n);
}

template <std::size_t N>
bool is_one_of(std::string_view token, const std::string_view (&names)[N]) {
  for (std::string_view name : names)
    if (token == name) return true;
  return false;
}

// The row of FIRST_STAGE_NAMES that a source is, or -1. The rows go by number: "MXA<n>",
// "MXB<n>", "MX<n>" for n 0 to 2, so the name's form gives the row, which is then compared.
int first_stage_row(std::string_view source) {
  if (source.size() < 3 || source.size() > 4) return -1;
  const unsigned n = static_cast<unsigned>(source.back() - '0');
  if (n > 2) return -1;
  const int row = 3 * static_cast<int>(n) + (source.size() == 3 ? 2 : source[2] == 'B' ? 1 : 0);
  return source == FIRST_STAGE_NAMES[row].name ? row : -1;
}

// The first-stage mux that a source names in a column, or INVALID_LINE.
FABGEN3_LEIM_LINE_ENUM first_stage_mux(std::string_view source, LEIM_COLUMN column) {
  const int index = first_stage_row(source);
  if (index < 0) return INVALID_LINE;
  const FIRST_STAGE_NAME& row = FIRST_STAGE_NAMES[index];
  const bool accepted = column == D_NODE_COLUMN || (column == OUTPUT_COLUMN_2A ? row.output_2a : row.output_2b);
  return accepted ? row.mux : INVALID_LINE;
}

// ---------------------------------------------------------------- applying one entry

// How a line treats a field: the first 2A line of a mux id writes it, later 2A lines only
// compare it, 2B lines fill it while unset and compare it afterwards.
enum FIELD_MODE { FIELD_WRITE, FIELD_COMPARE, FIELD_FILL };

const char* const BIT_2A_TEXTS[] = {"line_map->BIT_2A == MX0", "line_map->BIT_2A == MX1", "line_map->BIT_2A == MX2"};
const char* const BIT_2B_TEXTS[] = {"line_map->BIT_2B == MX0", "line_map->BIT_2B == MX1", "line_map->BIT_2B == MX2"};
const char* const MX_D_TEXTS[] = {"line_map->MX_D == MX0", "line_map->MX_D == MX1", "line_map->MX_D == MX2"};
// [polarity]: INV, BUF
const char* const POL_2A_TEXTS[] = {"two_stage_values->POL_2A == INV", "two_stage_values->POL_2A == BUF"};
const char* const POL_2B_TEXTS[] = {"two_stage_values->POL_2B == INV", "two_stage_values->POL_2B == BUF"};

template <class E>
void apply_field(E& field, E value, E invalid, FIELD_MODE mode, const char* text) {
  if (mode == FIELD_WRITE || (mode == FIELD_FILL && field == invalid)) {
    field = value;
    return;
  }
  if (field != value) FABGEN3_REPORT(text);
}

// What one line does with its fields.
struct LINE_RULES {
  LEIM_COLUMN output_column;
  const char* d_feed_source_text;   // a D feed whose source names no first-stage mux
  const char* const* output_texts;  // BIT_2A_TEXTS or BIT_2B_TEXTS
  const char* const* polarity_texts;
  bool is_2a;
};
const LINE_RULES RULES_2A = {OUTPUT_COLUMN_2A, "Illegal source", BIT_2A_TEXTS, POL_2A_TEXTS, true};
const LINE_RULES RULES_2B = {OUTPUT_COLUMN_2B, "Unrecognized source", BIT_2B_TEXTS, POL_2B_TEXTS, false};

// The polarity of a D path or D feed. A missing two-stage record (the maps out of step) still
// gets the token checked but nothing is written or compared.
void apply_polarity(std::string_view token, FABGEN3_LEIM_2_STAGE_VALUES* two_stage_values, FIELD_MODE mode,
                    const LINE_RULES& rules) {
  FABGEN3_LEIM_POLARITY_ENUM polarity;
  if (token == "BUF")
    polarity = BUF;
  else if (token == "INV")
    polarity = INV;
  else {
    FABGEN3_REPORT("Illegal polarity");
    return;
  }
  if (two_stage_values == nullptr) return;
  FABGEN3_LEIM_POLARITY_ENUM& field = rules.is_2a ? two_stage_values->POL_2A : two_stage_values->POL_2B;
  apply_field(field, polarity, INVALID_POL, mode, rules.polarity_texts[polarity]);
}

// Entry i of a 2A or 2B line: destination first, then source, then (where used) polarity.
// The tokens are compared as C strings.
void apply_entry(std::string_view source_token, std::string_view destination_token, std::string_view polarity_token,
                 FABGEN3_LEIM_LINE_MAP* line_map, FABGEN3_LEIM_2_STAGE_VALUES* two_stage_values, FIELD_MODE mode,
                 const LINE_RULES& rules) {
  const std::string_view source = as_c_string(source_token);
  const std::string_view destination = as_c_string(destination_token);
  const std::string_view polarity = as_c_string(polarity_token);
  if (is_one_of(destination, OUTPUT_DESTINATIONS)) {
    if (is_one_of(source, D_SOURCES)) {
      // D path: the bit's polarity.
      apply_polarity(polarity, two_stage_values, mode, rules);
      return;
    }
    // Direct path: the first-stage mux that the bit passes to the output; polarity unused.
    const FABGEN3_LEIM_LINE_ENUM mux = first_stage_mux(source, rules.output_column);
    if (mux == INVALID_LINE) {
      FABGEN3_REPORT("Illegal source");
      return;
    }
    FABGEN3_LEIM_LINE_ENUM& field = rules.is_2a ? line_map->BIT_2A : line_map->BIT_2B;
    apply_field(field, mux, INVALID_LINE, mode, rules.output_texts[mux]);
    return;
  }
  // D feed: the first-stage mux that feeds the D node, then the bit's polarity.
  const FABGEN3_LEIM_LINE_ENUM mux = first_stage_mux(source, D_NODE_COLUMN);
  if (mux == INVALID_LINE)
    FABGEN3_REPORT(rules.d_feed_source_text);
  else
    apply_field(line_map->MX_D, mux, INVALID_LINE, mode, MX_D_TEXTS[mux]);
  apply_polarity(polarity, two_stage_values, mode, rules);
}

// ---------------------------------------------------------------- selection codes

// Codes by [POL_2A][POL_2B] (INV 0, BUF 1), for the lines of BIT_2A, BIT_2B and MX_D. BUF in
// POL_2A inverts the low bit of the INV/INV codes, BUF in POL_2B the high bit.
const int SELECTION_CODES[2][2][3] = {
    {{1, 2, 0}, {3, 0, 2}},  // POL_2A INV: POL_2B INV, BUF
    {{0, 3, 1}, {2, 1, 3}},  // POL_2A BUF: POL_2B INV, BUF
};

// The records of a mux id, checked for a selection write. Every check is reported on its own;
// false when a record is missing or a line field is unset, so nothing can be decoded.
bool find_selection_records(const FABGEN3_VESKA_RBA_LEIM_MAP& map, unsigned mux_id,
                            const FABGEN3_LEIM_LINE_MAP** line_map_out,
                            const FABGEN3_LEIM_2_STAGE_VALUES** two_stage_values_out,
                            const TRIPLE_VECTOR** triples_out) {
  bool usable = true;
  const auto select_iter = map.m_line_map.find(mux_id);
  if (FABGEN3_CHECK(select_iter != map.m_line_map.end(), "select_iter != m_line_map.end()")) {
    const FABGEN3_LEIM_LINE_MAP& line_map = *select_iter->second;
    usable &= FABGEN3_CHECK(line_map.BIT_2A != INVALID_LINE, "line_map.BIT_2A != INVALID_LINE");
    usable &= FABGEN3_CHECK(line_map.BIT_2B != INVALID_LINE, "line_map.BIT_2B != INVALID_LINE");
    usable &= FABGEN3_CHECK(line_map.MX_D != INVALID_LINE, "line_map.MX_D != INVALID_LINE");
    // Two fields on one first-stage line are reported; the later code for that line wins.
    FABGEN3_CHECK(line_map.BIT_2A != line_map.BIT_2B, "line_map.BIT_2A != line_map.BIT_2B");
    FABGEN3_CHECK(line_map.BIT_2A != line_map.MX_D, "line_map.BIT_2A != line_map.MX_D");
    FABGEN3_CHECK(line_map.BIT_2B != line_map.MX_D, "line_map.BIT_2B != line_map.MX_D");
    *line_map_out = &line_map;
  } else {
    usable = false;
  }
  const auto two_stage_iter = map.m_2_stage_map.find(mux_id);
  if (FABGEN3_CHECK(two_stage_iter != map.m_2_stage_map.end(), "two_stage_iter != m_2_stage_map.end()")) {
    const FABGEN3_LEIM_2_STAGE_VALUES& two_stage_values = *two_stage_iter->second;
    FABGEN3_CHECK(two_stage_values.POL_2A != INVALID_POL, "two_stage_values.POL_2A != INVALID_POL");
    FABGEN3_CHECK(two_stage_values.POL_2B != INVALID_POL, "two_stage_values.POL_2B != INVALID_POL");
    *two_stage_values_out = &two_stage_values;
  } else {
    usable = false;
  }
  const auto line_iter = map.m_line_indicies.find(mux_id);
  if (FABGEN3_CHECK(line_iter != map.m_line_indicies.end(), "line_iter != m_line_indicies.end()"))
    *triples_out = line_iter->second;
  else
    usable = false;
  return usable;
}

// The code row of the polarities, or null (reported) when one of them is not set.
const int* selection_code_row(const FABGEN3_LEIM_2_STAGE_VALUES& two_stage_values) {
  const int pol_2a = two_stage_values.POL_2A;
  const int pol_2b = two_stage_values.POL_2B;
  if (pol_2a != INV && pol_2a != BUF) {
    FABGEN3_REPORT("bad RBA processing");
    return nullptr;
  }
  if (pol_2b != INV && pol_2b != BUF) {
    FABGEN3_REPORT("bad RBA processing");
    return nullptr;
  }
  return SELECTION_CODES[pol_2a][pol_2b];
}

// Writes the three codes of every stored group, group by group in order of storage. Constant
// entries are skipped; a line beyond the target mux is reported and not written.
template <class WRITE>
void write_selection_codes(const FABGEN3_LEIM_LINE_MAP& line_map, const TRIPLE_VECTOR& triples, const int* codes,
                           unsigned target_size, const char* range_text, WRITE write) {
  const FABGEN3_LEIM_LINE_ENUM roles[3] = {line_map.BIT_2A, line_map.BIT_2B, line_map.MX_D};
  for (const unsigned* triple : triples) {
    for (int role = 0; role < 3; ++role) {
      const unsigned line = triple[roles[role]];
      if (line == CONSTANT_LINE) continue;
      if (!FABGEN3_CHECK(line < target_size, range_text)) continue;
      write(line, codes[role]);
    }
  }
}

// set_selection_mux of STD and CALC groups: selection mux 0 of the group.
void set_group_selection_mux(const FABGEN3_VESKA_RBA_LEIM_MAP& map, unsigned mux_id,
                             ASMDB_ARCH_GROUP_MUXED* arch_group) {
  const FABGEN3_LEIM_LINE_MAP* line_map = nullptr;
  const FABGEN3_LEIM_2_STAGE_VALUES* two_stage_values = nullptr;
  const TRIPLE_VECTOR* triples = nullptr;
  if (!find_selection_records(map, mux_id, &line_map, &two_stage_values, &triples)) return;
  const int* codes = selection_code_row(*two_stage_values);
  if (codes == nullptr) return;
  if (!FABGEN3_CHECK(arch_group != nullptr, "arch_group != NULL")) return;
  ASMDB_MUX* selection_mux = arch_group->get_selection_mux(0);
  if (!FABGEN3_CHECK(selection_mux != nullptr, "selection_mux != NULL")) return;
  // Every line is checked against the mux before it is written: the write goes to the mux
  // itself (a 2B line rewrites every stored group, once per configuration bit).
  write_selection_codes(*line_map, *triples, codes, selection_mux->get_size(), "line_index < selection_mux->get_size()",
                        [selection_mux](unsigned line, int code) { selection_mux->set_bit_value(line, code); });
}

}  // namespace

// ---------------------------------------------------------------- the map

FABGEN3_VESKA_RBA_LEIM_MAP::FABGEN3_VESKA_RBA_LEIM_MAP() {}

FABGEN3_VESKA_RBA_LEIM_MAP::~FABGEN3_VESKA_RBA_LEIM_MAP() { clear(); }

void FABGEN3_VESKA_RBA_LEIM_MAP::store_line_indicies(unsigned mux_id, const unsigned* line_indicies) {
  auto line_iter = m_line_indicies.find(mux_id);
  if (line_iter != m_line_indicies.end()) {
    // A repeat (the common case on big files) is found on the triples in hand.
    for (const unsigned* triple : *line_iter->second)
      if (triple[0] == line_indicies[0] && triple[1] == line_indicies[1] && triple[2] == line_indicies[2]) return;
    if (index_in_use(mux_id, line_indicies) != -1) {
      FABGEN3_REPORT("Error in RBA file: Inconsistent LEIM_1 groups");
      return;
    }
  } else {
    line_iter = m_line_indicies.emplace(mux_id, FABGEN3_NEW(TRIPLE_VECTOR)).first;
  }
  // The triple is allocated only once it is kept: repeats are the common case on big files.
  static const MEM_TRACKER_THUNK triple_site = {"unsigned[3]", 3 * sizeof(unsigned), __LINE__, "FABGEN3"};
  unsigned* triple =
      static_cast<unsigned*>(mem_new_array_wrapper(3 * sizeof(unsigned), &triple_site, FABGEN3_THIS_FILE));
  for (int n = 0; n < 3; ++n) triple[n] = line_indicies[n];
  line_iter->second->push_back(triple);
}

bool FABGEN3_VESKA_RBA_LEIM_MAP::find_duplicate_index_array(unsigned mux_id, const unsigned* line_indicies) const {
  const auto line_iter = m_line_indicies.find(mux_id);
  if (line_iter == m_line_indicies.end()) return false;
  for (const unsigned* triple : *line_iter->second)
    if (triple[0] == line_indicies[0] && triple[1] == line_indicies[1] && triple[2] == line_indicies[2]) return true;
  return false;
}

int32_t FABGEN3_VESKA_RBA_LEIM_MAP::index_in_use(unsigned mux_id, const unsigned* line_indicies) const {
  const auto line_iter = m_line_indicies.find(mux_id);
  if (line_iter == m_line_indicies.end()) return -1;
  // Only routing lines count: groups of one LEIM often share a constant input, and a shared
  // constant must neither refuse a group nor hide a shared routing line.
  for (const unsigned* triple : *line_iter->second) {
    for (int given = 0; given < 3; ++given) {
      const unsigned line = line_indicies[given];
      if (line == CONSTANT_LINE) continue;
      if (triple[0] == line || triple[1] == line || triple[2] == line) return static_cast<int32_t>(line);
    }
  }
  return -1;
}

void FABGEN3_VESKA_RBA_LEIM_MAP::read_2A_line(unsigned mux_id, const std::string_view* sources,
                                              const std::string_view* destinations,
                                              const std::string_view* polarities) {
  const auto select_iter = m_line_map.find(mux_id);
  const auto two_stage_iter = m_2_stage_map.find(mux_id);
  if (select_iter == m_line_map.end()) {
    // First 2A line of this LEIM: both records are created and written without comparing.
    FABGEN3_CHECK(two_stage_iter == m_2_stage_map.end(), "two_stage_iter == m_2_stage_map.end()");
    FABGEN3_LEIM_LINE_MAP* line_map = FABGEN3_NEW(FABGEN3_LEIM_LINE_MAP);
    // Should the maps ever be out of step, the polarity record already there is kept rather
    // than lost.
    FABGEN3_LEIM_2_STAGE_VALUES* two_stage_values =
        two_stage_iter != m_2_stage_map.end() ? two_stage_iter->second : FABGEN3_NEW(FABGEN3_LEIM_2_STAGE_VALUES);
    for (int i = 0; i < 2; ++i)
      apply_entry(sources[i], destinations[i], polarities[i], line_map, two_stage_values, FIELD_WRITE, RULES_2A);
    m_line_map.emplace(mux_id, line_map);
    m_2_stage_map.emplace(mux_id, two_stage_values);
    return;
  }
  // A later 2A line must agree with the first.
  FABGEN3_LEIM_2_STAGE_VALUES* two_stage_values = nullptr;
  if (FABGEN3_CHECK(two_stage_iter != m_2_stage_map.end(), "two_stage_iter != m_2_stage_map.end()"))
    two_stage_values = two_stage_iter->second;
  for (int i = 0; i < 2; ++i)
    apply_entry(sources[i], destinations[i], polarities[i], select_iter->second, two_stage_values, FIELD_COMPARE,
                RULES_2A);
}

void FABGEN3_VESKA_RBA_LEIM_MAP::read_2B_line(unsigned mux_id, const std::string_view* sources,
                                              const std::string_view* destinations,
                                              const std::string_view* polarities) {
  const auto select_iter = m_line_map.find(mux_id);
  const auto two_stage_iter = m_2_stage_map.find(mux_id);
  const bool has_line_map = FABGEN3_CHECK(select_iter != m_line_map.end(), "select_iter != m_line_map.end()");
  const bool has_two_stage =
      FABGEN3_CHECK(two_stage_iter != m_2_stage_map.end(), "two_stage_iter != m_2_stage_map.end()");
  // No 2A line yet: there is nothing to fill in or compare with.
  if (!has_line_map || !has_two_stage) return;
  for (int i = 0; i < 2; ++i)
    apply_entry(sources[i], destinations[i], polarities[i], select_iter->second, two_stage_iter->second, FIELD_FILL,
                RULES_2B);
}

namespace {
// Two-entry views of two-entry string arrays.
struct ENTRY_VIEWS {
  explicit ENTRY_VIEWS(const std::string* strings) : views{strings[0], strings[1]} {}
  std::string_view views[2];
};
}  // namespace

void FABGEN3_VESKA_RBA_LEIM_MAP::read_2A_line(unsigned mux_id, const std::string* sources,
                                              const std::string* destinations, const std::string* polarities) {
  read_2A_line(mux_id, ENTRY_VIEWS(sources).views, ENTRY_VIEWS(destinations).views, ENTRY_VIEWS(polarities).views);
}

void FABGEN3_VESKA_RBA_LEIM_MAP::read_2B_line(unsigned mux_id, const std::string* sources,
                                              const std::string* destinations, const std::string* polarities) {
  read_2B_line(mux_id, ENTRY_VIEWS(sources).views, ENTRY_VIEWS(destinations).views, ENTRY_VIEWS(polarities).views);
}

void FABGEN3_VESKA_RBA_LEIM_MAP::set_selection_mux(unsigned mux_id, ASMDB_ARCH_GROUP_STD* arch_group) {
  set_group_selection_mux(*this, mux_id, arch_group);
}

void FABGEN3_VESKA_RBA_LEIM_MAP::set_selection_mux(unsigned mux_id, ASMDB_ARCH_GROUP_CALC* arch_group) {
  set_group_selection_mux(*this, mux_id, arch_group);
}

void FABGEN3_VESKA_RBA_LEIM_MAP::set_heterogeneous_mux(unsigned mux_id, ASMDB_ARCH_GROUP_STD* arch_group,
                                                       unsigned mux_number) {
  const FABGEN3_LEIM_LINE_MAP* line_map = nullptr;
  const FABGEN3_LEIM_2_STAGE_VALUES* two_stage_values = nullptr;
  const TRIPLE_VECTOR* triples = nullptr;
  if (!find_selection_records(*this, mux_id, &line_map, &two_stage_values, &triples)) return;
  if (!FABGEN3_CHECK(arch_group != nullptr, "arch_group != NULL")) return;
  ASMDB_HETEROGENEOUS_ENCODED_MUX* heterogeneous_mux =
      dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(arch_group->get_mux(mux_number, 1));
  if (!FABGEN3_CHECK(heterogeneous_mux != nullptr, "heterogeneous_mux != NULL")) return;
  const int* codes = selection_code_row(*two_stage_values);
  if (codes == nullptr) return;
  ASMDB_SIMPLE_MUX* mapping_mux = heterogeneous_mux->get_mapping_mux();
  write_selection_codes(*line_map, *triples, codes, mapping_mux->get_size(), "line_index < mapping_mux->get_size()",
                        [mapping_mux](unsigned line, int code) { mapping_mux->set_bit_value(line, code); });
}

void FABGEN3_VESKA_RBA_LEIM_MAP::clear() {
  for (auto& entry : m_line_indicies) {
    for (unsigned* triple : *entry.second) mem_delete_wrapper(triple, "FABGEN3");
    FABGEN3_DELETE(entry.second);
  }
  for (auto& entry : m_line_map) FABGEN3_DELETE(entry.second);
  for (auto& entry : m_2_stage_map) FABGEN3_DELETE(entry.second);
  m_line_indicies.clear();
  m_line_map.clear();
  m_2_stage_map.clear();
}
