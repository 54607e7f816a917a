// The LC block of the transceiver builders: the rows its group tables are made of, the code
// tables of its mapped settings, and the rules that take an LC bit name to its groups and bit.
// Each family gives its own group and bit-rule tables (their order, defaults and bounds
// differ); the code tables are every family's.
#ifndef FABGEN3_HSSI_LC_H
#define FABGEN3_HSSI_LC_H

#include <cstdint>
#include <string>

#include "fabgen3_hssi_pairs.h"

// ---------------------------------------------------------------- groups

struct FABGEN3_HSSI_LC_CODE_PAIR {
  unsigned setting;
  int code;
};
struct FABGEN3_HSSI_LC_CODE_LIST {
  const FABGEN3_HSSI_LC_CODE_PAIR* pairs;
  unsigned num_pairs;
};
// A setting-to-code table: the listed pairs; for a mapped group every other setting below
// `settings` has `other`.
// (A pointer to the list, so that a family's table of rows needs no initialisation at load.)
struct FABGEN3_HSSI_LC_CODE_TABLE {
  const FABGEN3_HSSI_LC_CODE_LIST* list;  // null: none
  int other;
};
constexpr FABGEN3_HSSI_LC_CODE_TABLE FABGEN3_HSSI_LC_NO_CODES = {nullptr, FABGEN3_HSSI_PAIRS::NO_CODE};

// The code tables of the LC settings.
extern const FABGEN3_HSSI_LC_CODE_LIST FABGEN3_HSSI_LC_VCCEH_LOW_CODES;     // "..._VCCEH_RVCCHLOW_..."
extern const FABGEN3_HSSI_LC_CODE_LIST FABGEN3_HSSI_LC_RIPPLE_R_CODES;      // "..._LOOP_FILTER_RIPPLE_R_CTRL"
extern const FABGEN3_HSSI_LC_CODE_LIST FABGEN3_HSSI_LC_PUMP_CURRENT_CODES;  // "..._CHARGE_PUMP_CURRENT_CTRL"
extern const FABGEN3_HSSI_LC_CODE_LIST FABGEN3_HSSI_LC_VCO_RANGE_CODES;     // "..._VCO_RANGE"
extern const FABGEN3_HSSI_LC_CODE_LIST FABGEN3_HSSI_LC_VOLT_REG_OUTPUT_CODES;
extern const FABGEN3_HSSI_LC_CODE_LIST FABGEN3_HSSI_LC_CRU_CLOCK_SELECT_CODES;
extern const FABGEN3_HSSI_LC_CODE_LIST FABGEN3_HSSI_LC_POST_SCALE_CODES;
extern const FABGEN3_HSSI_LC_CODE_LIST FABGEN3_HSSI_LC_MULTIPLY_BY_CODES;
extern const FABGEN3_HSSI_LC_CODE_LIST FABGEN3_HSSI_LC_PREDIVIDE_BY_CODES;
extern const FABGEN3_HSSI_LC_CODE_LIST FABGEN3_HSSI_LC_DIVIDE_BY_CODES;

enum class FABGEN3_HSSI_LC_KIND { DUMB, ENCODED, MAPPED, STLMAP };
struct FABGEN3_HSSI_LC_GROUP_ROW {
  const char* name;
  int type;
  FABGEN3_HSSI_LC_KIND kind;
  unsigned width;
  unsigned settings;  // MAPPED
  bool flag;          // DUMB
  int block_type;
  FABGEN3_HSSI_LC_CODE_TABLE codes;  // MAPPED, STLMAP
};

// The setting-to-code map of a row: a mapped group's covers every setting.
FABGEN3_HSSI_PAIRS::CODE_MAP fabgen3_hssi_lc_code_map(const FABGEN3_HSSI_LC_GROUP_ROW& row);

// ---------------------------------------------------------------- bits

enum class FABGEN3_HSSI_LC_TARGET_KIND { NONE, DUMB, STD, STLMAP };
enum class FABGEN3_HSSI_LC_BIT_RULE {
  CFF,       // the name's number
  CFF_PLUS,  // the name's number + `bit`
  CFF_LESS,  // the name's number - `bit`
  FIXED,     // `bit`
};
// When the line's address becomes a default bit of the die, by the name's number.
enum class FABGEN3_HSSI_LC_DEFAULT_RULE { NONE, ALWAYS, IF_AT_MOST_1, IF_1 };
// Where an LC bit goes: up to three groups of one kind, that bit of their code.
struct FABGEN3_HSSI_LC_TARGET {
  FABGEN3_HSSI_LC_TARGET_KIND kind;
  int types[3];  // 0: none
  FABGEN3_HSSI_LC_BIT_RULE rule;
  unsigned bit;
  unsigned bound;  // the name's number must be below it; 0: no bound
  FABGEN3_HSSI_LC_DEFAULT_RULE default_rule;
};
// A target chosen by the name's number.
struct FABGEN3_HSSI_LC_NUMBERED_TARGET {
  unsigned first, last;
  FABGEN3_HSSI_LC_TARGET target;
};
struct FABGEN3_HSSI_LC_BIT_ROW {
  const char* word;
  FABGEN3_HSSI_LC_TARGET target;                    // when `numbered` is null
  const FABGEN3_HSSI_LC_NUMBERED_TARGET* numbered;  // rows tested in order
  unsigned num_numbered;
  const char* numbered_report;  // for a number no row holds
};

// The target of the first row whose word the name holds (rows in test order), or null: a
// number that no numbered row holds is reported with the row's text, a name no row takes
// with `unknown_text` followed by the name (unless null). Reports carry `path`.
const FABGEN3_HSSI_LC_TARGET* fabgen3_hssi_lc_target_of(const FABGEN3_HSSI_LC_BIT_ROW* rows, unsigned num_rows,
                                                        const std::string& name, uint32_t index,
                                                        const char* unknown_text, const char* path);
// The same without the report of a name no row takes; `matched` tells whether a row's word
// was found, also where its number was reported.
const FABGEN3_HSSI_LC_TARGET* fabgen3_hssi_lc_find_target(const FABGEN3_HSSI_LC_BIT_ROW* rows, unsigned num_rows,
                                                          const std::string& name, uint32_t index, const char* path,
                                                          bool& matched);
// Whether the target makes the line's address a default bit for the name's number.
bool fabgen3_hssi_lc_adds_default_bit(const FABGEN3_HSSI_LC_TARGET& target, uint32_t index);
// The bit of the targets' code that the name's number sets.
uint32_t fabgen3_hssi_lc_bit_of(const FABGEN3_HSSI_LC_TARGET& target, uint32_t index);

#endif  // FABGEN3_HSSI_LC_H
