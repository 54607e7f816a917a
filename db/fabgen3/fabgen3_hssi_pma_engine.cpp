// Interprets the PMA tables: rows of groups to build, and ordered rules that turn a bit name into
// a group and index. For rows, the runner logs the name, fills a code map and walks blocks and
// sub-indexes, handing each to a sink; the sink here forwards to the pairs object. For rules, the
// matcher picks the first rule that takes the name, and the apply step then looks up the named
// group in the pairs. The groups a rule names must already be built, since the lookup only finds
// and never creates.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_hssi_pma_engine"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_hssi_pma_engine.h"
// clang-format on

#include <cstring>

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// The order of the two loops matters: the placeholders go in first so that real codes overwrite
// them. With listed 4 and one entry of setting 2, code 5, the map holds NO_CODE for 0, 1 and 3,
// and 5 for setting 2. Entries already in the map are not removed, so callers empty it between
// rows.
void fill_codes(const FABGEN3_PMA_CODES& codes, FABGEN3_HSSI_PAIRS::CODE_MAP& map) {
  for (unsigned setting = 0; setting < codes.listed; ++setting) map[setting] = FABGEN3_HSSI_PAIRS::NO_CODE;
  for (unsigned i = 0; i < codes.num_codes; ++i) map[codes.codes[i].setting] = codes.codes[i].code;
}

bool contains(const std::string& name, const char* text) {
  return text != nullptr && name.find(text) != std::string::npos;
}

// Null slots are skipped before either comparison, because comparing a std::string with a null
// pointer is undefined.
bool any_text(const FABGEN3_PMA_RULE& rule, const std::string& name, bool equal) {
  for (const char* text : rule.texts)
    if (text != nullptr && (equal ? name == text : contains(name, text))) return true;
  return false;
}

bool takes(const FABGEN3_PMA_RULE& rule, const std::string& name, uint32_t pass, uint32_t n) {
  // Tested before the text, so a name whose number is outside the rule's inclusive bounds falls
  // through to later rules without a report.
  if (n < rule.first_index || n > rule.last_index) return false;
  const bool on_pass = rule.pass == FABGEN3_PMA_ANY_PASS || static_cast<uint32_t>(rule.pass) == pass;
  switch (rule.test) {
    case PMA_CONTAINS:
      return on_pass && any_text(rule, name, false);
    case PMA_EQUALS:
      return on_pass && any_text(rule, name, true);
    case PMA_CONTAINS_SECOND_ONE_LONGER:
      // The contains call also proves the second text non-null before strlen reads it. For a text
      // "AB", the name "AB3" passes with size 3 = 2 + 1, while "AB12" does not.
      return on_pass && (contains(name, rule.texts[0]) ||
                         (contains(name, rule.texts[1]) && name.size() == std::strlen(rule.texts[1]) + 1));
    case PMA_CONTAINS_SECOND_ON_PASS:
      // The pass limits the second text alone, so on_pass stands inside the second operand and not
      // in front of both.
      return contains(name, rule.texts[0]) || (on_pass && contains(name, rule.texts[1]));
  }
  return false;
}

void find(const FABGEN3_PMA_GROUP& group, const FABGEN3_PMA_CALL& call, const FABGEN3_HSSI_PAIRS& pairs, ASMDB_DIE* die,
          FABGEN3_PMA_BIT& bit) {
  if (group.kind == PMA_NO_GROUP) return;
  const int block = group.block == FABGEN3_PMA_BLOCK_RULE ? call.block : group.block;
  ASMDB_ARCH_GROUP_BASE* found = pairs.find(die, T(group.type), group.sub, B(block), call.local);
  // A group that is not found leaves the pointers null, yet the name still counts as taken and the
  // bit keeps its index.
  if (found == nullptr) return;
  switch (group.kind) {
    case PMA_STD_GROUP:
      bit.std_group = found->cast_to_std();
      break;
    case PMA_DUMB_GROUP:
      bit.dumb = found->cast_to_dumb();
      break;
    case PMA_STLMAP_GROUP:
      bit.stlmap = found->cast_to_stlmap();
      break;
    case PMA_NO_GROUP:
    case PMA_DECLINE:
      break;
  }
}

// The repeat flag as the rule writes it; `upper`: the rule's upper group was taken.
void write_repeat(const FABGEN3_PMA_RULE& rule, const std::string& name, const FABGEN3_PMA_CALL& call, bool upper,
                  bool& repeat) {
  switch (rule.repeat) {
    case PMA_REPEAT_KEEP:
      break;
    case PMA_REPEAT_TRUE:
      repeat = true;
      break;
    case PMA_REPEAT_FALSE:
      repeat = false;
      break;
    case PMA_REPEAT_IF_SECOND:
      // A missing second text counts as not contained, so the flag keeps the caller's value.
      if (contains(name, rule.texts[1])) repeat = true;
      break;
    case PMA_REPEAT_IF_SECOND_ELSE_FALSE:
      repeat = contains(name, rule.texts[1]);
      break;
    case PMA_REPEAT_IF_CMU_CHANNEL_0:
      if (call.cmu && call.channel == 0) repeat = true;
      break;
    case PMA_REPEAT_IF_CMU_ELSE_FALSE:
      repeat = call.cmu;
      break;
    case PMA_REPEAT_IF_UPPER_ELSE_FALSE:
      repeat = upper;
      break;
  }
}

// One build pass of a row line over its blocks and the sub-indexes first to last, then its
// default settings (on the first sub-index).
void build_row(ASMDB_DIE* die, const FABGEN3_PMA_ROW_SINK& sink, const FABGEN3_PMA_ROW& row, const unsigned* counts,
               const FABGEN3_HSSI_PAIRS::CODE_MAP& aux_map, int first_sub, int last_sub) {
  for (const FABGEN3_PMA_BLOCK& block : row.blocks) {
    if (block.block_type == 0) break;
    for (int sub = first_sub; sub <= last_sub; ++sub) sink.build(die, row, block, sub, counts, aux_map);
  }
  // Defaults come after the block loop because they are set on groups that loop has built.
  if (row.default_value != FABGEN3_PMA_NO_DEFAULT)
    for (int block : row.default_blocks) {
      if (block == 0) break;
      sink.set_default(die, row, block, first_sub);
    }
}

}  // namespace

namespace {

// The pairs of the quad-based families.
class PAIRS_SINK : public FABGEN3_PMA_ROW_SINK {
 public:
  // Keeps only a reference, so the pairs object must outlive the sink.
  explicit PAIRS_SINK(const FABGEN3_HSSI_PAIRS& pairs) : m_pairs(pairs) {}
  void build(ASMDB_DIE* die, const FABGEN3_PMA_ROW& row, const FABGEN3_PMA_BLOCK& block, int sub,
             const unsigned* counts, const CODE_MAP& codes) const override {
    const unsigned global_count = counts[block.global_count];
    const unsigned local_count = counts[block.local_count];
    switch (row.kind) {
      case PMA_ENCODED:
        m_pairs.build_typical_encoded_mux(die, T(row.type), global_count, local_count, sub, B(block.block_type),
                                          row.arg);
        break;
      case PMA_DUMB:
        m_pairs.build_dumb(die, T(row.type), global_count, local_count, row.arg != 0, sub, B(block.block_type));
        break;
      case PMA_MAPPED:
        m_pairs.build_typical_mapped(die, T(row.type), global_count, local_count, sub, B(block.block_type), row.arg,
                                     row.bits, codes);
        break;
      case PMA_STLMAPPED:
        m_pairs.build_typical_stlmapped(die, T(row.type), global_count, local_count, sub, B(block.block_type), row.arg,
                                        codes);
        break;
    }
  }
  void set_default(ASMDB_DIE* die, const FABGEN3_PMA_ROW& row, int block, int sub) const override {
    // The caller filters out the -1 that marks "no default", so it never reaches this unsigned
    // conversion.
    m_pairs.set_default_for_pair(die, T(row.type), sub, B(block), static_cast<unsigned>(row.default_value));
  }

 private:
  const FABGEN3_HSSI_PAIRS& m_pairs;
};

}  // namespace

void fabgen3_build_pma_rows(ASMDB_DIE* die, const FABGEN3_HSSI_PAIRS& pairs, const FABGEN3_PMA_ROW* rows,
                            std::size_t num_rows, const unsigned* counts, const char* path) {
  // The temporary sink lives until the call returns, which is long enough because the runner does
  // not keep it.
  fabgen3_build_pma_rows(die, PAIRS_SINK(pairs), rows, num_rows, counts, path);
}

void fabgen3_build_pma_rows(ASMDB_DIE* die, const FABGEN3_PMA_ROW_SINK& sink, const FABGEN3_PMA_ROW* rows,
                            std::size_t num_rows, const unsigned* counts, const char* path) {
  FABGEN3_HSSI_PAIRS::CODE_MAP aux_map;
  const char* logged = nullptr;
  for (std::size_t r = 0; r < num_rows; ++r) {
    const FABGEN3_PMA_ROW& row = rows[r];
    const bool mapped = row.kind == PMA_MAPPED || row.kind == PMA_STLMAPPED;
    if (row.loop_count >= 0) {
      // Each pass is a row of its own: its trace, a fresh map, its groups.
      const unsigned passes = counts[row.loop_count];
      for (unsigned j = 0; j < passes; ++j) {
        CERR << std::string(row.name) + "\n";
        if (mapped) fill_codes(row.codes, aux_map);
        // First and last are both j, so a count of 3 gives three passes on sub-indexes 0, 1 and 2,
        // each setting its default on its own j.
        build_row(die, sink, row, counts, aux_map, static_cast<int>(j), static_cast<int>(j));
        aux_map.clear();
      }
      logged = row.name;
      continue;
    }
    // The null test must come first, as strcmp cannot take a null pointer. Lines named X, X, Y log
    // X once and then Y.
    if (logged == nullptr || row.again || std::strcmp(logged, row.name) != 0) {
      CERR << std::string(row.name) + "\n";
      logged = row.name;
    }
    if (mapped) fill_codes(row.codes, aux_map);
    build_row(die, sink, row, counts, aux_map, row.first_sub, row.last_sub);
    if (mapped) {
      // The map is shared by all rows, so codes left here would leak into the next mapped row.
      aux_map.clear();
      FABGEN3_CHECK_AT(path, aux_map.size() == 0, "aux_map.size() == 0");
    }
  }
}

bool fabgen3_match_pma_rule(const FABGEN3_PMA_RULE* rules, std::size_t num_rules, const std::string& name,
                            const FABGEN3_PMA_CALL& call, const char* path, FABGEN3_PMA_MATCH& match, bool& repeat,
                            bool* declined) {
  if (declined != nullptr) *declined = false;
  const uint32_t n = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
  for (std::size_t r = 0; r < num_rules; ++r) {
    const FABGEN3_PMA_RULE& rule = rules[r];
    // The first match ends the search, so a narrow rule has to stand before a broader one that
    // would also take its names.
    if (!takes(rule, name, call.pass, n)) continue;
    if (rule.group.kind == PMA_DECLINE) {
      if (declined != nullptr) *declined = true;
      return false;
    }
    match = FABGEN3_PMA_MATCH();
    match.rule = &rule;
    match.index = n;
    // The range is tested on the number as read, before the operation shifts it. With low 0 and
    // high 8, 7 passes and 8 fails.
    const bool in_range = rule.range.high == 0 || (n >= rule.range.low && n < rule.range.high);
    if (!in_range) FABGEN3_REPORT_AT(path, rule.range.text);
    if (rule.require == PMA_REQUIRE_BLOCK)
      FABGEN3_CHECK_AT(path, call.block == rule.required[0] || call.block == rule.required[1], rule.require_text);
    else if (rule.require == PMA_REQUIRE_CHANNEL)
      FABGEN3_CHECK_AT(path, call.channel == rule.required[0], rule.require_text);
    if (!in_range) {
      // The upper group was not considered, so a flag that depends on it becomes false.
      if (rule.range.goes_on) write_repeat(rule, name, call, false, repeat);
      return true;
    }

    uint32_t index = n;
    switch (rule.op) {
      case PMA_INDEX_KEEP:
        break;
      case PMA_INDEX_SET:
        index = rule.operand;
        break;
      case PMA_INDEX_ADD:
        index = n + rule.operand;
        break;
      case PMA_INDEX_SUB:
        // Only behind a range check that keeps it from wrapping.
        index = n - rule.operand;
        break;
    }
    // Compared after the operation. With upper 8 and upper_minus 8, index 10 goes to the upper
    // group at 2, while 7 stays in the lower group at 7.
    const bool upper = rule.upper != 0 && index >= rule.upper;
    const FABGEN3_PMA_GROUP& group = upper ? rule.upper_group : rule.group;
    if (upper) index -= rule.upper_minus;
    match.index = index;

    // Written before the channel test, so a name taken without a group still updates the flag.
    write_repeat(rule, name, call, upper, repeat);
    if (rule.require == PMA_REQUIRE_CHANNEL_ELSE_NO_GROUP && call.channel != rule.required[0]) return true;
    // Points into the rule table, which must therefore outlive the match.
    if (group.kind != PMA_NO_GROUP) match.group = &group;
    return true;
  }
  return false;
}

bool fabgen3_apply_pma_rules(const FABGEN3_PMA_RULE* rules, std::size_t num_rules, const FABGEN3_HSSI_PAIRS& pairs,
                             ASMDB_DIE* die, const std::string& name, const FABGEN3_PMA_CALL& call, const char* path,
                             FABGEN3_PMA_BIT& bit, bool& repeat, bool* declined) {
  FABGEN3_PMA_MATCH match;
  if (!fabgen3_match_pma_rule(rules, num_rules, name, call, path, match, repeat, declined)) return false;
  // Reset only once a rule has taken the name, so a refusal leaves the caller's bit untouched and
  // a success carries over no earlier group.
  bit = FABGEN3_PMA_BIT();
  bit.index = match.index;
  if (match.group != nullptr) find(*match.group, call, pairs, die, bit);
  return true;
}
