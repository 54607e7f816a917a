// Holds the setting-to-code tables of the LC block and the lookups that take an LC bit name and
// its number to a target. For groups, a row's code table is expanded into a map from setting to
// code. For bits, the name picks a row by the word it contains, the number may pick among that
// row's targets, and target and number together give the code bit and the default-bit answer.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_hssi_lc"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_hssi_lc.h"

namespace {

constexpr int kNoCode = FABGEN3_HSSI_PAIRS::NO_CODE;

}  // namespace

// The pairs are variable arguments because the commas inside their braces split them. NAME needs
// its extern declaration in the header, else the const list would have internal linkage and other
// sources could not link to it.
#define CODES(NAME, ...)                                          \
  namespace {                                                     \
  const FABGEN3_HSSI_LC_CODE_PAIR NAME##_PAIRS[] = {__VA_ARGS__}; \
  }                                                               \
  const FABGEN3_HSSI_LC_CODE_LIST NAME = {NAME##_PAIRS, sizeof NAME##_PAIRS / sizeof NAME##_PAIRS[0]}

CODES(FABGEN3_HSSI_LC_VCCEH_LOW_CODES, {25, 1});
CODES(FABGEN3_HSSI_LC_RIPPLE_R_CODES, {1600, 0}, {2400, 1}, {3200, 2}, {4000, 3});
CODES(FABGEN3_HSSI_LC_PUMP_CURRENT_CODES, {0, kNoCode}, {1, kNoCode}, {2, 0}, {3, 8}, {4, kNoCode}, {5, 1}, {6, 9},
      {7, 2}, {8, 10}, {9, 3}, {10, 11}, {11, 4}, {12, 12}, {13, kNoCode}, {14, kNoCode}, {15, 3}, {16, 11}, {17, 4},
      {18, 12}, {19, kNoCode}, {20, 6}, {21, 14});
CODES(FABGEN3_HSSI_LC_VCO_RANGE_CODES, {0, 0}, {1, 1});
// Settings may share a code, here 3 and 4 with code 3, so a code does not lead back to one
// setting.
CODES(FABGEN3_HSSI_LC_VOLT_REG_OUTPUT_CODES, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 4}, {6, 2});
CODES(FABGEN3_HSSI_LC_CRU_CLOCK_SELECT_CODES, {0, kNoCode}, {1, 0}, {2, 4}, {3, 8}, {4, 9}, {5, 10}, {6, 12}, {7, 13},
      {8, 14}, {9, 11}, {10, 15});
CODES(FABGEN3_HSSI_LC_POST_SCALE_CODES, {0, kNoCode}, {1, 0}, {2, 1}, {3, kNoCode}, {4, 2}, {5, kNoCode}, {6, kNoCode},
      {7, kNoCode}, {8, 3});
CODES(FABGEN3_HSSI_LC_MULTIPLY_BY_CODES, {1, 0}, {4, 2}, {5, 3}, {8, 4}, {10, 5}, {16, 6}, {20, 7}, {25, 8});
CODES(FABGEN3_HSSI_LC_PREDIVIDE_BY_CODES, {1, 0}, {2, 1}, {4, 2}, {8, 6});
CODES(FABGEN3_HSSI_LC_DIVIDE_BY_CODES, {4, 0}, {5, 1});
#undef CODES

// A mapped row is filled with `other` first so that the listed pairs overwrite it: 6 settings with
// the divide-by list give `other` for 0 to 3, then code 0 for 4 and code 1 for 5. Other kinds hold
// the listed settings alone.
FABGEN3_HSSI_PAIRS::CODE_MAP fabgen3_hssi_lc_code_map(const FABGEN3_HSSI_LC_GROUP_ROW& row) {
  FABGEN3_HSSI_PAIRS::CODE_MAP codes;
  if (row.kind == FABGEN3_HSSI_LC_KIND::MAPPED)
    for (unsigned s = 0; s < row.settings; ++s) codes[s] = row.codes.other;
  const FABGEN3_HSSI_LC_CODE_LIST* list = row.codes.list;
  if (list != nullptr)
    for (unsigned i = 0; i < list->num_pairs; ++i) codes[list->pairs[i].setting] = list->pairs[i].code;
  return codes;
}

// The first word found settles the row; a number that row does not hold ends the search instead of
// moving on to later rows. A word contained in a longer one must therefore come after it. The
// result points into the caller's tables, and its `bound` is not tested here.
const FABGEN3_HSSI_LC_TARGET* fabgen3_hssi_lc_target_of(const FABGEN3_HSSI_LC_BIT_ROW* rows, unsigned num_rows,
                                                        const std::string& name, uint32_t index,
                                                        const char* unknown_text, const char* path) {
  for (unsigned r = 0; r < num_rows; ++r) {
    const FABGEN3_HSSI_LC_BIT_ROW& row = rows[r];
    if (name.find(row.word) == std::string::npos) continue;
    if (row.numbered == nullptr) return &row.target;
    // Both ends are inclusive, and where ranges overlap the earlier one wins.
    for (unsigned i = 0; i < row.num_numbered; ++i)
      if (index >= row.numbered[i].first && index <= row.numbered[i].last) return &row.numbered[i].target;
    FABGEN3_REPORT_AT(path, row.numbered_report);
    return nullptr;
  }
  if (unknown_text != nullptr) FABGEN3_REPORT_AT(path, unknown_text + name);
  return nullptr;
}

const FABGEN3_HSSI_LC_TARGET* fabgen3_hssi_lc_find_target(const FABGEN3_HSSI_LC_BIT_ROW* rows, unsigned num_rows,
                                                          const std::string& name, uint32_t index, const char* path,
                                                          bool& matched) {
  matched = false;
  for (unsigned r = 0; r < num_rows; ++r)
    if (name.find(rows[r].word) != std::string::npos) {
      matched = true;
      // The word is already known to match this single row, so the null unknown text is not
      // reached.
      return fabgen3_hssi_lc_target_of(rows + r, 1, name, index, nullptr, path);
    }
  return nullptr;
}

bool fabgen3_hssi_lc_adds_default_bit(const FABGEN3_HSSI_LC_TARGET& target, uint32_t index) {
  using DEFAULT = FABGEN3_HSSI_LC_DEFAULT_RULE;
  return target.default_rule == DEFAULT::ALWAYS || (target.default_rule == DEFAULT::IF_AT_MOST_1 && index <= 1) ||
         (target.default_rule == DEFAULT::IF_1 && index == 1);
}

// For number 7 and `bit` 4, CFF gives 7, CFF_PLUS 11, CFF_LESS 3 and FIXED 4. CFF_LESS needs a
// number of at least `bit`, as the unsigned difference wraps below zero.
uint32_t fabgen3_hssi_lc_bit_of(const FABGEN3_HSSI_LC_TARGET& target, uint32_t index) {
  switch (target.rule) {
    case FABGEN3_HSSI_LC_BIT_RULE::CFF:
      return index;
    case FABGEN3_HSSI_LC_BIT_RULE::CFF_PLUS:
      return index + target.bit;
    case FABGEN3_HSSI_LC_BIT_RULE::CFF_LESS:
      return index - target.bit;
    case FABGEN3_HSSI_LC_BIT_RULE::FIXED:
      break;
  }
  return target.bit;
}
