// What the BROMIX MEAB (block type 38) and MRAM (block type 39) builders share: the maker of
// their arch groups from constant tables, the group stretches both blocks have alike, and the
// reading steps both "$CRAM" readers take alike (two-stage input writes, hole filling, mode and
// control bits from bit tables, clock-mux bits, RAM content bits). The DURNE MEAB and MRAM
// builders make their groups with the same maker (as STD and DUMB groups) and place their RAM
// content bits by the same rules.
//
// Reports carry the path of the builder that asks (each block keeps its own), so every entry
// takes that path.
#ifndef FABGEN3_BROMIX_RAM_H
#define FABGEN3_BROMIX_RAM_H

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fabgen3_die_group_list.h"
#include "fabgen3_input_holes.h"
#include "fabgen_unified_base_export.h"

// ---------------------------------------------------------------- build phase

// How a group is announced on the progress log.
enum FABGEN3_RAM_LOG {
  RAM_LOG_NONE,        // no line
  RAM_LOG_NAME,        // the name, then "\n"
  RAM_LOG_NAME_INDEX,  // the name, the group's index in decimal, then "\n"
  RAM_LOG_WHOLE        // the name, which ends in "\n", as one write
};

// The mux of a single-slot group.
enum FABGEN3_RAM_SHAPE {
  RAM_ENCODED,    // ASMDB_ENCODED_MUX(bits)
  RAM_BANK,       // ASMDB_ENCODED_BANK_MUX(1, 2)
  RAM_CODED,      // ASMDB_MAPPED_ENCODED_MUX(bits) over an aux mux of `settings`, one code each
  RAM_ONE_HOT,    // ASMDB_MAPPED_SIMPLE_MUX(bits) over an aux mux of `settings`, one bit number each
  RAM_DECISION,   // ASMDB_DECISION_MUX; its entry 1 holds -3, arch value false
  RAM_SIMPLE,     // ASMDB_SIMPLE_MUX(settings)
  RAM_CONTENT,    // ASMDB_RAM_MUX(columns x rows), sized from the block's constant node
  RAM_DUMB_TRUE,  // no mux: an ASMDB_ARCH_GROUP_DUMB of one bit, polarity true
  RAM_DUMB_FALSE  // the same, polarity false
};

// The kind of group the muxed shapes make.
enum FABGEN3_RAM_GROUP_KIND {
  RAM_GROUPS_CALC,  // ASMDB_ARCH_GROUP_CALC(type, block description, 1, index, 1, ...)
  RAM_GROUPS_STD    // ASMDB_ARCH_GROUP_STD(type, 1, 1, index, block type)
};

// Which dies get a row. "Later" families are those whose MEAB keeps its delay bits in the
// type-665 groups; "known" families are those the block's family switch recognises.
enum FABGEN3_RAM_WHEN { RAM_ALWAYS, RAM_IF_EARLY, RAM_IF_LATER, RAM_IF_KNOWN };

// A mux size: `base`, plus the fast-mux term T of the information tree when `plus_t`.
struct FABGEN3_RAM_SIZE {
  unsigned base;
  bool plus_t;
};

struct FABGEN3_RAM_CODES {
  const int* codes;  // codes of settings 0, 1, ...; null: none
  unsigned count;
};
template <std::size_t N>
constexpr FABGEN3_RAM_CODES fabgen3_ram_codes(const int (&codes)[N]) {
  return {codes, static_cast<unsigned>(N)};
}
constexpr FABGEN3_RAM_CODES RAM_NO_CODES = {nullptr, 0};

constexpr int RAM_NO_DEFAULT = INT_MIN;
constexpr int RAM_LAST_SETTING = INT_MIN + 1;  // default: the last setting of the aux mux

// One kind of single-slot group: one group per index from first_index to last_index (-1 for
// a group without index), each announced, made, coded and defaulted alike.
struct FABGEN3_RAM_GROUP_ROW {
  const char* name;
  FABGEN3_RAM_LOG log;
  int type;
  int first_index, last_index;
  FABGEN3_RAM_SHAPE shape;
  FABGEN3_RAM_SIZE bits;
  FABGEN3_RAM_SIZE settings;
  FABGEN3_RAM_CODES codes;
  int default_setting;  // RAM_NO_DEFAULT, RAM_LAST_SETTING or a setting
  bool arch_false;      // set_mux_arch_value(false, 0) after the mux
  FABGEN3_RAM_WHEN when;
};

// A range of input positions that carry two-stage input groups of one type; the index of
// position p is p - index_base.
struct FABGEN3_RAM_INPUT_ROW {
  unsigned first_position, last_position, index_base;
  const char* name;
  int type;
};

// What one build call knows when it makes groups.
struct FABGEN3_RAM_BUILD {
  ASMDB_DIE* die;
  ASMDB_BLOCK_INFO* block_info;
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type;
  const char* path;           // report path of the calling builder
  bool has_t;                 // false: the node of T is missing; groups sized by T are left out
  unsigned t;                 // the fast-mux term T
  bool later, known;          // the family flags the rows' conditions test
  ASMDB_DIRT* constant_dirt;  // the block's constant node (content sizes); null: missing
  FABGEN3_RAM_GROUP_KIND group_kind;
  bool default_after_group;  // a row's default setting goes to the die after its group
};

// Two-stage input groups: per position a CALC group of two slots, a mapped simple first stage
// of `first_stage_width` bits over an aux mux of `num_lines` entries, a selection mux of
// `num_lines` entries and a simple second stage of 3 bits.
void fabgen3_ram_build_input_groups(const FABGEN3_RAM_BUILD& build, const FABGEN3_RAM_INPUT_ROW* rows,
                                    std::size_t num_rows, unsigned first_stage_width, unsigned num_lines);
// The group of one row and index, whatever the row's condition.
void fabgen3_ram_build_group(const FABGEN3_RAM_BUILD& build, const FABGEN3_RAM_GROUP_ROW& row, int index);
// The groups of the rows whose condition holds, in table order.
void fabgen3_ram_build_groups(const FABGEN3_RAM_BUILD& build, const FABGEN3_RAM_GROUP_ROW* rows, std::size_t num_rows);
template <std::size_t N>
void fabgen3_ram_build_groups(const FABGEN3_RAM_BUILD& build, const FABGEN3_RAM_GROUP_ROW (&rows)[N]) {
  fabgen3_ram_build_groups(build, rows, N);
}

// The stretches both blocks build alike. In build order: the write-option, clear and
// clock-select groups; the clock-enable select and output-register groups; the inversions,
// enables and fast muxes. Then, where each block puts them, the two latch-clear groups and
// the speed/power group.
void fabgen3_ram_build_select_groups(const FABGEN3_RAM_BUILD& build);
void fabgen3_ram_build_clock_enable_groups(const FABGEN3_RAM_BUILD& build);
// The first part of the clock-enable stretch alone: the clock-enable select groups (types 610
// to 613 at their indices, 614, 615), as the DURNE blocks have them too.
void fabgen3_ram_build_ce_select_groups(const FABGEN3_RAM_BUILD& build);
void fabgen3_ram_build_fast_mux_groups(const FABGEN3_RAM_BUILD& build);
void fabgen3_ram_build_latch_groups(const FABGEN3_RAM_BUILD& build);
void fabgen3_ram_build_high_speed_group(const FABGEN3_RAM_BUILD& build);

// The child of a node type of the information tree, or null after reporting `text`. Below a
// node that is missing itself nothing is looked up or reported.
ASMDB_DIRT* fabgen3_ram_dirt_child(ASMDB_DIRT* parent, int type, const char* text, const char* path);
// The same under the root, where a missing root is a missing child (reported).
ASMDB_DIRT* fabgen3_ram_root_child(ASMDB_DIRT* root, int type, const char* text, const char* path);

// The tree nodes a build reads, looked up in this order, each missing one reported with its
// text: the device node (63) and its constant node (27) under the root; the memory node (58)
// under the root, the block's node (`block_node_type`) under it and the block's constant node
// (27) under that; the fast-mux term node (176) under the device's constant node, whose
// integer 0 is T.
struct FABGEN3_RAM_TREE {
  ASMDB_DIRT* block_constant_dirt;  // null: missing
  bool has_t;                       // false: T's node is missing, or T + 13 would wrap (reported)
  unsigned t;
};
FABGEN3_RAM_TREE fabgen3_ram_read_build_tree(ASMDB_DIRT* root, int block_node_type, const char* block_text,
                                             const char* block_constant_text, const char* path);
// The reader's lookups: the memory node, the block's node and the block's constant node.
ASMDB_DIRT* fabgen3_ram_read_block_constant_dirt(ASMDB_DIRT* root, int block_node_type, const char* block_text,
                                                 const char* block_constant_text, const char* path);
// The internal family number; -1 without basic information.
int fabgen3_ram_family(const DEV_BASIC_INFO* basic_info);

// ---------------------------------------------------------------- reading phase

// Where a line's configuration bit goes.
enum FABGEN3_RAM_TARGET_KIND {
  RAM_NOTHING,
  RAM_SET,          // setting `setting` of mux 0 of group (type, index)
  RAM_DELAY,        // the same on the block's delay group of that index
  RAM_DEFAULT_BIT,  // a default bit of the block
  RAM_ENABLE_DCD,   // setting 0 of "RAM_ENABLE_DCD" of that index, on known families only
  RAM_SAME          // (later column only) as the early column
};
struct FABGEN3_RAM_TARGET {
  FABGEN3_RAM_TARGET_KIND kind;
  int type;
  int index;
  unsigned setting;
};
constexpr FABGEN3_RAM_TARGET RAM_BIT(int type, int index, unsigned setting) { return {RAM_SET, type, index, setting}; }
constexpr FABGEN3_RAM_TARGET RAM_DELAY_BIT(int index, unsigned setting) { return {RAM_DELAY, 0, index, setting}; }
constexpr FABGEN3_RAM_TARGET RAM_DCD_BIT(int index) { return {RAM_ENABLE_DCD, 657, index, 0}; }
constexpr FABGEN3_RAM_TARGET RAM_NONE = {RAM_NOTHING, 0, 0, 0};
constexpr FABGEN3_RAM_TARGET RAM_DEFAULT = {RAM_DEFAULT_BIT, 0, 0, 0};
constexpr FABGEN3_RAM_TARGET RAM_AS_EARLY = {RAM_SAME, 0, 0, 0};

// The targets of one numbered bit (bit `bit` of its table), on early and on later families;
// a later column that starts with RAM_AS_EARLY is the early one.
struct FABGEN3_RAM_BIT_ROW {
  unsigned bit;
  FABGEN3_RAM_TARGET early[3];
  FABGEN3_RAM_TARGET later[3];
};
// Whether a table holds `count` rows, each at its own bit number.
template <std::size_t N>
constexpr bool fabgen3_ram_rows_in_order(const FABGEN3_RAM_BIT_ROW (&rows)[N], std::size_t count) {
  for (std::size_t i = 0; i < N; ++i)
    if (rows[i].bit != i) return false;
  return N == count;
}

// The control bits of the "SW_M_SEC" and "SW_MR_SEC" lines are numbered below this.
constexpr unsigned NUM_RAM_SEC_BITS = 80;

// A clock-mux destination: setting source + offset of mux 0 of group (type, index).
struct FABGEN3_RAM_CLOCK_ROW {
  const char* name;
  int type;
  int index;
  unsigned offset;
};

// State of one "$CRAM" reader call.
struct FABGEN3_RAM_READ {
  FABGEN_RBA_FILE& file;
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser;
  ASMDB_DIE* die;
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type;
  const char* path;
  bool more;                     // the last prefix result
  bool known;                    // whether "RAM_ENABLE_DCD" bits are set
  int delay_type;                // the type of the block's delay groups
  ASMDB_BLOCK_INFO* block_info;  // for default bits; null: none on this die
  ASMDB_DIRT* constant_dirt;     // the block's constant node; null: missing (reported)
  unsigned num_lines;            // LAB lines per block

  // Whether the waiting line is one of the run's: its prefix is `prefix`, compared in place.
  bool takes(const char* prefix) const;
  void next_line();
  int address() const { return parser->get_cram_bit_address(); }
  void report(const char* text, int line) const;
};

// The group (type, index) of the block; null when the die has none.
ASMDB_ARCH_GROUP_CALC* fabgen3_ram_find(const FABGEN3_RAM_READ& st, int type, long long index);
// The line's bit at one setting of mux 0; nothing when the group is missing, a report and no
// write for a setting beyond the mux.
void fabgen3_ram_set_bit(const FABGEN3_RAM_READ& st, int type, long long index, unsigned setting, int address);
// A default bit of the block (true); nothing without a block description.
void fabgen3_ram_add_default_bit(const FABGEN3_RAM_READ& st, int address);
// The targets of one bit-table row, in order, from its later column when `later`.
void fabgen3_ram_apply_bit_row(const FABGEN3_RAM_READ& st, const FABGEN3_RAM_BIT_ROW& row, bool later, int address);
// A control bit: above the table it is reported, otherwise its row applies.
void fabgen3_ram_apply_sec_bit(const FABGEN3_RAM_READ& st, unsigned bit, bool later, int address);
// A clock-mux line: the row of its destination (exact name), or "Error in RBA File".
void fabgen3_ram_apply_clock_mux(const FABGEN3_RAM_READ& st, const FABGEN3_RAM_CLOCK_ROW* rows, std::size_t num_rows,
                                 const std::string& destination, unsigned source, int address);

// No LAB line on a first-stage input.
constexpr unsigned RAM_NO_LINE = UINT_MAX;
// A first-stage line's bit in one input group: setting `setting` of the first stage (the
// caller has checked it against the first-stage width), and for every node k whose line L is
// within the LAB lines, aux entry L := setting and selection entry L := k. A line at or past
// the LAB lines (reported when it was read) gets no entry.
void fabgen3_ram_write_first_stage(const FABGEN3_RAM_READ& st, ASMDB_ARCH_GROUP_CALC* group, unsigned setting,
                                   const unsigned* line_index, int address, const char* line_text);

// The index caches of a reader: `count` caches of three-line tuples, one per input (or per
// LEIM), fresh for every file (start). The builder keeps them from file to file, so a file
// allocates none.
class FABGEN3_RAM_INDEX_CACHES {
 public:
  void start(unsigned count);
  FABGEN_MUX_INDEX_CACHE* operator[](unsigned i) { return &m_caches[i]; }

 private:
  std::vector<FABGEN_MUX_INDEX_CACHE> m_caches;
};

// Input groups of one type, index first to last.
struct FABGEN3_RAM_INDEX_RANGE {
  int type;
  int first_index, last_index;
};
// The hole filling of every input group of the ranges, in order, through the builder's own
// fill_in_unpopulated_pia_input_group; it runs whether or not a line reached the group. The
// groups are looked up once per die (`groups`, kept by the builder).
template <class BUILDER, std::size_t N>
void fabgen3_ram_fill_in_inputs(BUILDER& builder, ASMDB_DIE* die, const FABGEN3_RAM_INDEX_RANGE (&ranges)[N],
                                ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_CALC>& groups, unsigned num_lines) {
  const auto& found = groups.get(die, 0, [&](FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_CALC>& list) {
    for (const FABGEN3_RAM_INDEX_RANGE& range : ranges)
      for (int index = range.first_index; index <= range.last_index; ++index)
        list.add(static_cast<ASMDB_ARCH_GROUP_TYPE>(range.type), index, block_type);
  });
  for (const auto& entry : found) builder.fill_in_unpopulated_pia_input_group(entry.group, num_lines);
}

// Hole filling of one input group: every LAB line that no first-stage line reached becomes -2
// in its aux and selection mux, and the number of such holes must lie strictly between
// num_lines / 2 and num_lines * upper_numerator / upper_denominator (else `count_text`).
// A die without the group is left alone.
void fabgen3_ram_fill_in_pia_input_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned num_lines,
                                       unsigned upper_numerator, unsigned upper_denominator, const char* count_text,
                                       const char* path);
// The same on a group already found (null: nothing).
void fabgen3_ram_fill_in_pia_input_group(ASMDB_ARCH_GROUP_CALC* group, unsigned num_lines, unsigned upper_numerator,
                                         unsigned upper_denominator, const char* count_text, const char* path);

// The RAM content layouts. MEAB: the even RBA columns first, the odd ones from logical column
// 18 on. MRAM: a column above 287 is folded back by 8 first; the array is interleaved eight ways
// over 72 logical columns. The 18 and 72 are fixed, whatever the column count.
unsigned long long fabgen3_ram_meab_content_column(unsigned column);
unsigned fabgen3_ram_fold_mram_column(unsigned column);
unsigned long long fabgen3_ram_mram_content_column(unsigned column);

// The content sizes from the block's constant node: columns (node 209) and rows (node 210),
// each missing one reported ("temp_dirt != NULL"). Answers whether both are there.
bool fabgen3_ram_content_sizes(ASMDB_DIRT* constant_dirt, const char* path, unsigned* num_cols, unsigned* num_rows);
// The entry of a content bit in a content mux of `content_size` entries: the row and column
// checks (row first, both reported), then column_map(column) x rows + row. A failed check, or
// an entry beyond the mux (reported), answers false: nothing is to be written.
bool fabgen3_ram_content_setting(unsigned num_cols, unsigned num_rows, unsigned column, unsigned row,
                                 unsigned long long (*column_map)(unsigned column), unsigned content_size,
                                 const char* path, unsigned* setting);
// A RAM content line: the content sizes from the block's constant node (each missing one
// reported), the row and column checks, then the entry column_map(column) x rows + row of the
// content group's mux. A failed check writes nothing, and neither does an entry beyond the mux.
void fabgen3_ram_write_content_bit(const FABGEN3_RAM_READ& st, int content_type, unsigned column, unsigned row,
                                   unsigned long long (*column_map)(unsigned column), int address);

#endif  // FABGEN3_BROMIX_RAM_H
