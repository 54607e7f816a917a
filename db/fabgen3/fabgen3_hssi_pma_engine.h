// Engines of the transceiver PMA that the quad-based families (MOLTA, SORVIK, GLEVOR) share, each
// family keeping its own tables as data:
// - group rows: each row line makes its pairs (a global group and its quad-local twin,
//   see fabgen3_hssi_pairs.h) on its blocks and sub-indexes, then its default settings;
// - bit rules: an ordered list of name tests that turns an RBA bit name of a PMA block
//   into the group that owns the bit and the bit's index in the group's mux.
#ifndef FABGEN3_HSSI_PMA_ENGINE_H
#define FABGEN3_HSSI_PMA_ENGINE_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "fabgen3_hssi_pairs.h"

// ---------------------------------------------------------------- group rows

enum FABGEN3_PMA_ROW_KIND { PMA_ENCODED, PMA_DUMB, PMA_MAPPED, PMA_STLMAPPED };

struct FABGEN3_PMA_CODE {
  unsigned setting;
  int code;
};
// A setting-to-code map: settings 0 to `listed` - 1 are listed with the code -2 (no
// encoding) unless `codes` gives theirs; the entries of `codes` are listed whatever `listed`.
struct FABGEN3_PMA_CODES {
  const FABGEN3_PMA_CODE* codes;
  unsigned num_codes;
  unsigned listed;
};

// A block of a row line with its global and quad-local counts, given as slots of the
// family's count array (a local count of 0 makes no twin).
struct FABGEN3_PMA_BLOCK {
  int block_type;  // 0: no further block
  unsigned global_count;
  unsigned local_count;
};

constexpr int FABGEN3_PMA_NO_DEFAULT = -1;

// One line of a row: the same call on every block (in order) and, within a block, on
// every sub-index from `first_sub` to `last_sub`; then the default setting on each of the
// default blocks. Consecutive lines with the same name form one row, logged once.
struct FABGEN3_PMA_ROW {
  const char* name;
  int type;
  FABGEN3_PMA_ROW_KIND kind;
  unsigned arg;   // ENCODED and STLMAPPED: the width; DUMB: the default bit; MAPPED: the settings
  unsigned bits;  // MAPPED: the bits
  FABGEN3_PMA_BLOCK blocks[5];
  int first_sub, last_sub;
  FABGEN3_PMA_CODES codes;  // MAPPED and STLMAPPED
  int default_value;
  int default_blocks[5];  // 0: no further block
  // The line starts a setting of its own, logged again, though the line before has its name.
  bool again = false;
  // A count slot: the row is built once for each sub-index j below that count (first_sub
  // and last_sub unused), each pass logged and defaulted on its own; -1: no loop.
  int loop_count = -1;
};

// Where the lines' groups go: the quad-based families build pairs; a family that wraps its
// groups in containers gives its own.
class FABGEN3_PMA_ROW_SINK {
 public:
  using CODE_MAP = FABGEN3_HSSI_PAIRS::CODE_MAP;
  virtual ~FABGEN3_PMA_ROW_SINK() = default;
  // The line's group on the block, at the sub-index; `codes` for the mapped kinds.
  virtual void build(ASMDB_DIE* die, const FABGEN3_PMA_ROW& row, const FABGEN3_PMA_BLOCK& block, int sub,
                     const unsigned* counts, const CODE_MAP& codes) const = 0;
  // The line's default on the group of the block at the sub-index (the line's first, or
  // the pass's).
  virtual void set_default(ASMDB_DIE* die, const FABGEN3_PMA_ROW& row, int block, int sub) const = 0;
};

// Runs the rows in order: the progress log gets each row's name before its groups.
// `counts` holds the family's counts by slot; `path` is the source path of the reports.
void fabgen3_build_pma_rows(ASMDB_DIE* die, const FABGEN3_HSSI_PAIRS& pairs, const FABGEN3_PMA_ROW* rows,
                            std::size_t num_rows, const unsigned* counts, const char* path);
void fabgen3_build_pma_rows(ASMDB_DIE* die, const FABGEN3_PMA_ROW_SINK& sink, const FABGEN3_PMA_ROW* rows,
                            std::size_t num_rows, const unsigned* counts, const char* path);

// ---------------------------------------------------------------- bit rules

enum FABGEN3_PMA_TEST {
  PMA_CONTAINS,  // the name contains one of the texts
  PMA_EQUALS,    // the name is one of the texts
  // The name contains the first text, or it contains the second and is exactly one
  // character longer than it.
  PMA_CONTAINS_SECOND_ONE_LONGER,
  // The name contains the first text on any pass, or the second on the rule's pass.
  PMA_CONTAINS_SECOND_ON_PASS,
};
enum FABGEN3_PMA_GROUP_KIND {
  PMA_NO_GROUP,
  PMA_STD_GROUP,
  PMA_DUMB_GROUP,
  PMA_STLMAP_GROUP,
  // The name is not the handler's (on this pass): the handler answers false and no later
  // rule is tried.
  PMA_DECLINE,
};
enum FABGEN3_PMA_INDEX_OP { PMA_INDEX_KEEP, PMA_INDEX_SET, PMA_INDEX_ADD, PMA_INDEX_SUB };
enum FABGEN3_PMA_REPEAT {
  PMA_REPEAT_KEEP,
  PMA_REPEAT_TRUE,
  PMA_REPEAT_FALSE,
  PMA_REPEAT_IF_SECOND,             // true when the name contains the second text, else kept
  PMA_REPEAT_IF_SECOND_ELSE_FALSE,  // true when the name contains the second text, else false
  PMA_REPEAT_IF_CMU_CHANNEL_0,      // true for a CMU name on channel 0, else kept
  PMA_REPEAT_IF_CMU_ELSE_FALSE,     // true for a CMU name, else false
  PMA_REPEAT_IF_UPPER_ELSE_FALSE,   // true when the upper group was taken, else false
};
enum FABGEN3_PMA_REQUIRE {
  PMA_REQUIRE_NONE,
  PMA_REQUIRE_BLOCK,
  PMA_REQUIRE_CHANNEL,
  // Not a check: on any channel but the first required one the name is taken without group.
  PMA_REQUIRE_CHANNEL_ELSE_NO_GROUP,
};

constexpr int FABGEN3_PMA_ANY_PASS = -1;
constexpr int FABGEN3_PMA_BLOCK_RULE = -1;  // the block the handler chose for the name

struct FABGEN3_PMA_GROUP {
  FABGEN3_PMA_GROUP_KIND kind;
  int type;
  int sub;
  int block;  // or FABGEN3_PMA_BLOCK_RULE
};
// The bit index from the name must lie in [low, high); high 0: no check. `goes_on`: the
// range is the bits the name owns in a group it shares with other names; a number past them
// would be another name's bit, and the line goes on to its other groups all the same, each
// checking the number on its own.
struct FABGEN3_PMA_RANGE {
  unsigned low, high;
  const char* text;
  bool goes_on = false;
};

struct FABGEN3_PMA_RULE {
  FABGEN3_PMA_TEST test;
  const char* texts[4];
  int pass;  // or FABGEN3_PMA_ANY_PASS
  FABGEN3_PMA_GROUP group;
  FABGEN3_PMA_RANGE range;
  FABGEN3_PMA_INDEX_OP op;
  unsigned operand;
  FABGEN3_PMA_REPEAT repeat;
  // A check whose failure is reported only: the block is one of the two, or the
  // channel is the first.
  FABGEN3_PMA_REQUIRE require;
  int required[2];
  const char* require_text;
  // From this index up (after `op`; 0: never) the bit is `upper_group`'s, at the index
  // less `upper_minus`.
  unsigned upper;
  FABGEN3_PMA_GROUP upper_group;
  unsigned upper_minus;
  // The rule takes only names whose index (as read) lies in [first_index, last_index]:
  // rules of one text can split its indexes between them without a report.
  uint32_t first_index = 0;
  uint32_t last_index = UINT32_MAX;
};

// What a handler call knows of the bit name besides the name.
struct FABGEN3_PMA_CALL {
  bool local;   // among the quad-local twins
  int block;    // the handler's block for the name
  bool cmu;     // the name is one of a CMU channel
  int channel;  // the line's channel
  uint32_t pass;
};

// The bit a rule names: the group in the output of its kind (none for a name taken
// without group) and the index in its mux.
struct FABGEN3_PMA_BIT {
  ASMDB_ARCH_GROUP_STLMAP* stlmap = nullptr;
  ASMDB_ARCH_GROUP_STD* std_group = nullptr;
  ASMDB_ARCH_GROUP_DUMB* dumb = nullptr;
  uint32_t index = 0;
};

// The first rule that takes the name decides: true, with `bit` and `repeat` written as
// the rule says. A failed range check is reported and names no group: the index would
// lie past the mux or on another name's bit; the name is taken and `repeat` kept (written
// as the rule says after a check of the name's own bits, so that the line goes on). False,
// with nothing written, when no rule takes the name or a declining rule does (then
// `declined`, when given, is set).
bool fabgen3_apply_pma_rules(const FABGEN3_PMA_RULE* rules, std::size_t num_rules, const FABGEN3_HSSI_PAIRS& pairs,
                             ASMDB_DIE* die, const std::string& name, const FABGEN3_PMA_CALL& call, const char* path,
                             FABGEN3_PMA_BIT& bit, bool& repeat, bool* declined = nullptr);

// The rule that takes the name, without finding its group, for a family that places the
// bits itself: true with `match` and `repeat` written as above, `match.group` null where no
// group is named (a failed range check, a name taken without group); false, with nothing
// written, when no rule takes the name or a declining rule does (then `declined`, when
// given, is set).
struct FABGEN3_PMA_MATCH {
  const FABGEN3_PMA_RULE* rule = nullptr;
  const FABGEN3_PMA_GROUP* group = nullptr;
  uint32_t index = 0;
};
bool fabgen3_match_pma_rule(const FABGEN3_PMA_RULE* rules, std::size_t num_rules, const std::string& name,
                            const FABGEN3_PMA_CALL& call, const char* path, FABGEN3_PMA_MATCH& match, bool& repeat,
                            bool* declined = nullptr);

// The same for a family's standard-bit handler: the bit goes into the handler's outputs,
// which are written only when a rule takes the name.
template <std::size_t N>
bool fabgen3_apply_pma_rules(const FABGEN3_PMA_RULE (&rules)[N], const FABGEN3_HSSI_PAIRS& pairs, ASMDB_DIE* die,
                             const std::string& name, const FABGEN3_PMA_CALL& call, const char* path,
                             ASMDB_ARCH_GROUP_STLMAP*& stlmap, ASMDB_ARCH_GROUP_STD*& std_group,
                             ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting, bool& repeat) {
  FABGEN3_PMA_BIT bit;
  if (!fabgen3_apply_pma_rules(rules, N, pairs, die, name, call, path, bit, repeat)) return false;
  stlmap = bit.stlmap;
  std_group = bit.std_group;
  dumb = bit.dumb;
  setting = bit.index;
  return true;
}

#endif  // FABGEN3_HSSI_PMA_ENGINE_H
