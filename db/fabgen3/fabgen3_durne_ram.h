// What the DURNE MEAB (block type 38) and MRAM (block type 39) builders share: the group
// stretches both blocks have alike (made by the RAM group maker of fabgen3_bromix_ram as STD
// and DUMB groups), the tree walk of their readers, and the reader engine: the bit-name
// classification, the numbered-bit tables and the writing of a line's bit. Each block keeps
// its own tables, texts and report path.
#ifndef FABGEN3_DURNE_RAM_H
#define FABGEN3_DURNE_RAM_H

#include <cstddef>
#include <string_view>

#include "fabgen3_bromix_ram.h"
#include "fabgen_unified_base_export.h"

// ---------------------------------------------------------------- build phase

// The shared stretches, in each block's build order: the two bank groups; the write-option and
// clear groups; the data-out clock select; the two read-enable clock selects; the clock-enable
// select groups with the output registers, inversions and enables; the two latch-clear groups.
void fabgen3_durne_ram_build_bank_groups(const FABGEN3_RAM_BUILD& build);
void fabgen3_durne_ram_build_clear_groups(const FABGEN3_RAM_BUILD& build);
void fabgen3_durne_ram_build_clock_data_out_group(const FABGEN3_RAM_BUILD& build);
void fabgen3_durne_ram_build_read_enable_groups(const FABGEN3_RAM_BUILD& build);
void fabgen3_durne_ram_build_control_groups(const FABGEN3_RAM_BUILD& build);
void fabgen3_durne_ram_build_latch_groups(const FABGEN3_RAM_BUILD& build);

// A block's own group table.
struct FABGEN3_DURNE_RAM_GROUP_TABLE {
  const FABGEN3_RAM_GROUP_ROW* rows;
  std::size_t num_rows;
};
template <std::size_t N>
constexpr FABGEN3_DURNE_RAM_GROUP_TABLE fabgen3_durne_ram_table(const FABGEN3_RAM_GROUP_ROW (&rows)[N]) {
  return {rows, N};
}
constexpr FABGEN3_DURNE_RAM_GROUP_TABLE DURNE_RAM_NO_TABLE = {nullptr, 0};

// A block's own tables, in the order they are built between the shared stretches.
struct FABGEN3_DURNE_RAM_LAYOUT {
  FABGEN3_DURNE_RAM_GROUP_TABLE mode, write_mode, clear_select, clock_data_out_b, clock_select, content;
  bool content_before_latch;  // the content group comes before the latch groups
  // Built last, its default settings after its groups; DURNE_RAM_NO_TABLE: none.
  FABGEN3_DURNE_RAM_GROUP_TABLE tail;
};

// Every group of a block: its own tables and the shared stretches, in build order.
void fabgen3_durne_ram_build_groups(const FABGEN3_RAM_BUILD& build, const FABGEN3_DURNE_RAM_LAYOUT& layout);

// Short forms for the blocks' group-table rows.
namespace fabgen3_durne_ram_rows {
constexpr FABGEN3_RAM_SIZE none() { return {0, false}; }
constexpr FABGEN3_RAM_SIZE fixed(unsigned n) { return {n, false}; }
constexpr FABGEN3_RAM_LOG NAME = RAM_LOG_NAME;
constexpr int NO_DEFAULT = RAM_NO_DEFAULT;
constexpr FABGEN3_RAM_CODES NO_CODES = RAM_NO_CODES;
}  // namespace fabgen3_durne_ram_rows

// ---------------------------------------------------------------- reading phase

// Where a numbered bit goes.
enum FABGEN3_DURNE_RAM_TARGET_KIND {
  DURNE_RAM_NONE,        // nothing
  DURNE_RAM_MUX_BIT,     // bit `bit` of mux 0 of the STD group (type, index)
  DURNE_RAM_PLAIN,       // the bit of the DUMB group (type, index)
  DURNE_RAM_DEFAULT_BIT  // a default bit of the block
};
struct FABGEN3_DURNE_RAM_TARGET {
  FABGEN3_DURNE_RAM_TARGET_KIND kind;
  int type;
  int index;
  unsigned bit;
};
constexpr FABGEN3_DURNE_RAM_TARGET DURNE_MUX_BIT(int type, int index, unsigned bit) {
  return {DURNE_RAM_MUX_BIT, type, index, bit};
}
constexpr FABGEN3_DURNE_RAM_TARGET DURNE_PLAIN(int type, int index) { return {DURNE_RAM_PLAIN, type, index, 0}; }
constexpr FABGEN3_DURNE_RAM_TARGET DURNE_NOTHING = {DURNE_RAM_NONE, 0, 0, 0};
constexpr FABGEN3_DURNE_RAM_TARGET DURNE_DEFAULT = {DURNE_RAM_DEFAULT_BIT, 0, 0, 0};

// The targets of one numbered bit, in the order they are written (first, second, third).
struct FABGEN3_DURNE_RAM_BIT_ROW {
  unsigned bit;
  FABGEN3_DURNE_RAM_TARGET targets[3];
};
// Whether a table holds `count` rows, each at its own bit number.
template <std::size_t N>
constexpr bool fabgen3_durne_ram_rows_in_order(const FABGEN3_DURNE_RAM_BIT_ROW (&rows)[N], std::size_t count) {
  for (std::size_t i = 0; i < N; ++i)
    if (rows[i].bit != i) return false;
  return N == count;
}

// A table of numbered bits and what an index past it gets: no report (null), a fixed text, or
// a text with the index in place of %d.
struct FABGEN3_DURNE_RAM_BITS {
  const FABGEN3_DURNE_RAM_BIT_ROW* rows;
  unsigned count;
  const char* above_text;
  bool above_text_has_index;
};

// A name the reader passes over: the whole name, or a name holding it.
struct FABGEN3_DURNE_RAM_IGNORED {
  const char* text;
  bool whole;
};

// Control bits ("RSECMUX") of the embedded RAM, numbered 0 to 79; the large RAM's differ in a
// few rows.
constexpr unsigned DURNE_RAM_NUM_SEC_BITS = 80;
// clang-format off
inline constexpr FABGEN3_DURNE_RAM_BIT_ROW FABGEN3_DURNE_MEAB_SEC_ROWS[DURNE_RAM_NUM_SEC_BITS] = {
    {0, {DURNE_MUX_BIT(624, -1, 12)}},
    {1, {DURNE_PLAIN(589, 0)}},
    {2, {DURNE_NOTHING}},
    {3, {DURNE_NOTHING}},
    {4, {DURNE_MUX_BIT(624, -1, 13)}},
    {5, {DURNE_PLAIN(589, 1)}},
    {6, {DURNE_NOTHING}},
    {7, {DURNE_NOTHING}},
    {8, {DURNE_MUX_BIT(624, -1, 14)}},
    {9, {DURNE_PLAIN(590, 0)}},
    {10, {DURNE_NOTHING}},
    {11, {DURNE_NOTHING}},
    {12, {DURNE_MUX_BIT(624, -1, 15)}},
    {13, {DURNE_PLAIN(590, 1)}},
    {14, {DURNE_NOTHING}},
    {15, {DURNE_NOTHING}},
    {16, {DURNE_NOTHING}},
    {17, {DURNE_NOTHING}},
    {18, {DURNE_PLAIN(630, -1)}},
    {19, {DURNE_NOTHING}},
    {20, {DURNE_PLAIN(579, -1)}},
    {21, {DURNE_NOTHING}},
    {22, {DURNE_NOTHING}},
    {23, {DURNE_NOTHING}},
    {24, {DURNE_PLAIN(634, -1)}},
    {25, {DURNE_NOTHING}},
    {26, {DURNE_PLAIN(587, 0)}},
    {27, {DURNE_PLAIN(618, -1)}},
    {28, {DURNE_NOTHING}},
    {29, {DURNE_NOTHING}},
    {30, {DURNE_PLAIN(580, -1)}},
    {31, {DURNE_NOTHING}},
    {32, {DURNE_NOTHING}},
    {33, {DURNE_NOTHING}},
    {34, {DURNE_PLAIN(635, -1)}},
    {35, {DURNE_NOTHING}},
    {36, {DURNE_PLAIN(587, 1)}},
    {37, {DURNE_MUX_BIT(619, -1, 0)}},
    {38, {DURNE_NOTHING}},
    {39, {DURNE_NOTHING}},
    {40, {DURNE_PLAIN(631, -1)}},
    {41, {DURNE_MUX_BIT(620, -1, 0)}},
    {42, {DURNE_NOTHING}},
    {43, {DURNE_NOTHING}},
    {44, {DURNE_NOTHING}},
    {45, {DURNE_MUX_BIT(610, 0, 0), DURNE_MUX_BIT(612, 0, 0)}},
    {46, {DURNE_MUX_BIT(610, 0, 1), DURNE_MUX_BIT(610, 2, 0)}},
    {47, {DURNE_MUX_BIT(612, 0, 1), DURNE_MUX_BIT(612, 2, 0)}},
    {48, {DURNE_MUX_BIT(614, -1, 0)}},
    {49, {DURNE_PLAIN(599, -1)}},
    {50, {DURNE_PLAIN(605, 0)}},
    {51, {DURNE_PLAIN(586, 0)}},
    {52, {DURNE_NOTHING}},
    {53, {DURNE_NOTHING}},
    {54, {DURNE_NOTHING}},
    {55, {DURNE_PLAIN(588, 0)}},
    {56, {DURNE_NOTHING}},
    {57, {DURNE_PLAIN(586, 2)}},
    {58, {DURNE_PLAIN(605, 2)}},
    {59, {DURNE_NOTHING}},
    {60, {DURNE_MUX_BIT(604, -1, 0)}},
    {61, {DURNE_MUX_BIT(601, 0, 0)}},
    {62, {DURNE_MUX_BIT(611, 1, 1), DURNE_MUX_BIT(611, 3, 0)}},
    {63, {DURNE_MUX_BIT(602, 0, 0)}},
    {64, {DURNE_NOTHING}},
    {65, {DURNE_MUX_BIT(602, 1, 0), DURNE_MUX_BIT(613, 1, 1), DURNE_MUX_BIT(613, 3, 0)}},
    {66, {DURNE_MUX_BIT(611, 1, 0), DURNE_MUX_BIT(613, 1, 0)}},
    {67, {DURNE_MUX_BIT(600, -1, 0)}},
    {68, {DURNE_MUX_BIT(615, -1, 0)}},
    {69, {DURNE_NOTHING}},
    {70, {DURNE_NOTHING}},
    {71, {DURNE_PLAIN(586, 3)}},
    {72, {DURNE_NOTHING}},
    {73, {DURNE_PLAIN(588, 1)}},
    {74, {DURNE_PLAIN(605, 3)}},
    {75, {DURNE_PLAIN(605, 1)}},
    {76, {DURNE_NOTHING}},
    {77, {DURNE_PLAIN(586, 1)}},
    {78, {DURNE_NOTHING}},
    {79, {DURNE_NOTHING}},
};
// clang-format on
static_assert(fabgen3_durne_ram_rows_in_order(FABGEN3_DURNE_MEAB_SEC_ROWS, DURNE_RAM_NUM_SEC_BITS),
              "control bits out of order");

// What one block's reader knows.
struct FABGEN3_DURNE_RAM_READER {
  const char* prefix;  // the block's bit type, compared whole
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type;
  const char* path;  // report path of the block's builder
  FABGEN3_DURNE_RAM_BITS core_a, core_b, sec;
  const char* content_text;  // a name holding it is a RAM content bit
  const FABGEN3_DURNE_RAM_IGNORED* ignored;
  std::size_t num_ignored;
  int content_type;                          // the content group, index -1
  unsigned (*fold_column)(unsigned column);  // null: none
  unsigned long long (*column_map)(unsigned column);
  bool sizes_per_bit;  // the content sizes are read from the tree for every content bit
};

// State of one reader call.
struct FABGEN3_DURNE_RAM_READ {
  ASMDB_DIE* die;
  ASMDB_BLOCK_INFO* block_info;         // for default bits; null: none on this die
  ASMDB_DIRT* constant_dirt;            // the block's constant node; null: missing (reported)
  ASMDB_ARCH_GROUP_STD* content_group;  // looked up on entry when the sizes are too
  bool has_sizes;                       // the sizes read on entry are there
  unsigned num_cols, num_rows;
};

// The reader contract over the block's lines: while the current line is one of the block's,
// reads its bit name, classifies it, writes its bit, and reads the next line. Answers the last
// prefix result (true when no line was taken).
bool fabgen3_durne_ram_read_lines(const FABGEN3_DURNE_RAM_READER& reader, FABGEN3_DURNE_RAM_READ& st,
                                  FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser);

// One bit name at an address (the classification and the write of one line).
void fabgen3_durne_ram_read_bit(const FABGEN3_DURNE_RAM_READER& reader, const FABGEN3_DURNE_RAM_READ& st,
                                std::string_view bit_name, int address);

#endif  // FABGEN3_DURNE_RAM_H
