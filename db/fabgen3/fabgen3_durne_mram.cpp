// The large-RAM block (type 39) is described here almost wholly by constant tables, which shared
// RAM helpers turn into arch groups and into placed bits. The build phase hands MRAM_LAYOUT to the
// group builder; the "$CRAM" reader hands MRAM_READER to the line reader. The two sides meet in
// the group type numbers: a layout row that creates group 625 is filled by the bit rows that name
// 625, so a changed type or size must change in both. Both phases take the block's constants from
// the information tree, so m_dirt must be set first, and the groups must be built before lines are
// read.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_mram"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_mram.h"

#include "fabgen3_bromix_ram.h"
#include "fabgen3_durne_ram.h"

namespace {

// The header's plain block number in the enum type that the tables and the group lookups take.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE MRAM_BLOCK =
    static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(FABGEN3_DURNE_MRAM_BUILDER::MRAM_BLOCK_TYPE);
// Information-tree node type.
constexpr int DIRT_MRAM = 60;
// Creation, the reader table and the lookup in read_rba_cram_mram share this group type; if one of
// them differed, the content group would not be found.
constexpr int RAM_CONTENT_BROMIX_MRAM = 646;

using namespace fabgen3_durne_ram_rows;

// ---------------------------------------------------------------- group tables

const int USAGE_MODE_CODES[] = {1567482, 1567482, 2079394, -2, -2};
// Indexed by setting: settings 0 and 1 share a code, and -2 marks settings 3 and 4 as having none.
// The codes must fit the 16 bits given in the group's row; 47778 has bit 15 as its highest, which
// "RXCOREB" bit 0 places.
const int USAGE_MODE_B_CODES[] = {27386, 27386, 47778, -2, -2};
// Setting 1 has code 3, both bits of group 658. Bit 0 comes from "RXCOREA" 4 and bit 1 from
// "RXCOREB" 4, so the two ports together make up this one group.
const int ENABLE_ECC_CODES[] = {0, 3};
// Settings 5, 6, 8 and 9 select bits 0 to 3.
const int WRITE_MODE_CODES[] = {-2, -2, -2, -2, -2, 0, 1, -2, 2, 3, -2};

// clang-format off
const FABGEN3_RAM_GROUP_ROW MODE_ROWS[] = {
    {"RAM_USAGE_MODE", NAME, 624, -1, -1, RAM_CODED, fixed(21), fixed(5), fabgen3_ram_codes(USAGE_MODE_CODES), 1, false, RAM_ALWAYS},
    {"RAM_USAGE_MODE_B", NAME, 625, -1, -1, RAM_CODED, fixed(16), fixed(5), fabgen3_ram_codes(USAGE_MODE_B_CODES), 1, false, RAM_ALWAYS},
};

// In the one-hot rows a code is a bit number, not a bit pattern. The default setting 9 has code 3,
// so it stands for bit 3, which bit 8 of "RXCOREA" places for group 591 and bit 8 of "RXCOREB" for
// 592.
const FABGEN3_RAM_GROUP_ROW WRITE_MODE_ROWS[] = {
    {"RAM_ENABLE_ECC", NAME, 658, -1, -1, RAM_CODED, fixed(2), fixed(2), fabgen3_ram_codes(ENABLE_ECC_CODES), 0, false, RAM_ALWAYS},
    {"RAM_DATA_WRITE_MODE", NAME, 591, -1, -1, RAM_ONE_HOT, fixed(4), fixed(11), fabgen3_ram_codes(WRITE_MODE_CODES), 9, false, RAM_ALWAYS},
    {"RAM_DATA_WRITE_MODE_B", NAME, 592, -1, -1, RAM_ONE_HOT, fixed(4), fixed(11), fabgen3_ram_codes(WRITE_MODE_CODES), 9, false, RAM_ALWAYS},
    {"RAM_NEW_DATA_MODE", NAME, 653, -1, -1, RAM_DUMB_FALSE, none(), none(), NO_CODES, 0, false, RAM_ALWAYS},
    {"RAM_NEW_DATA_MODE_B", NAME, 654, -1, -1, RAM_DUMB_FALSE, none(), none(), NO_CODES, 0, false, RAM_ALWAYS},
};

// These two groups get no default setting, unlike the clock selects below. Their bits come from
// control bits 37 and 41 in SEC_DIFFERENCES.
const FABGEN3_RAM_GROUP_ROW CLEAR_SELECT_ROWS[] = {
    {"RAM_SELECT_CLR_DATA_OUT_B", NAME, 619, -1, -1, RAM_DUMB_FALSE, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_SELECT_CLR_READ_ADDRESS_B", NAME, 620, -1, -1, RAM_DUMB_FALSE, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
};

// A table of one row, because the layout takes it as a slot of its own ahead of the other clock
// selects. Control bit 67 places it.
const FABGEN3_RAM_GROUP_ROW CLOCK_DATA_OUT_B_ROW[] = {
    {"RAM_SELECT_CLK_DATA_OUT_B", NAME, 600, -1, -1, RAM_DUMB_FALSE, none(), none(), NO_CODES, 1, false, RAM_ALWAYS},
};

// Control bits 61 and 60 place these two, in that order; both default to setting 1.
const FABGEN3_RAM_GROUP_ROW CLOCK_SELECT_ROWS[] = {
    {"RAM_SELECT_CLK_READ_ADDRESS_B", NAME, 601, -1, -1, RAM_DUMB_FALSE, none(), none(), NO_CODES, 1, false, RAM_ALWAYS},
    {"RAM_SELECT_CLK_BYTE_ENABLE_DATA_B", NAME, 604, -1, -1, RAM_DUMB_FALSE, none(), none(), NO_CODES, 1, false, RAM_ALWAYS},
};

// The name carries its own line end, unlike the NAME rows, and goes with RAM_LOG_WHOLE. The row
// itself gives no sizes or codes.
const FABGEN3_RAM_GROUP_ROW CONTENT_ROW[] = {
    {"RAM_CONTENT_BROMIX_MRAM\n", RAM_LOG_WHOLE, RAM_CONTENT_BROMIX_MRAM, -1, -1, RAM_CONTENT, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
};
// clang-format on

// The content group comes before the latch groups here.
const FABGEN3_DURNE_RAM_LAYOUT MRAM_LAYOUT = {
    fabgen3_durne_ram_table(MODE_ROWS),
    fabgen3_durne_ram_table(WRITE_MODE_ROWS),
    fabgen3_durne_ram_table(CLEAR_SELECT_ROWS),
    fabgen3_durne_ram_table(CLOCK_DATA_OUT_B_ROW),
    fabgen3_durne_ram_table(CLOCK_SELECT_ROWS),
    fabgen3_durne_ram_table(CONTENT_ROW),
    true,
    DURNE_RAM_NO_TABLE,
};

// ---------------------------------------------------------------- reader tables

// clang-format off
// Port A ("RXCOREA") bits.
constexpr FABGEN3_DURNE_RAM_BIT_ROW CORE_A_ROWS[] = {
    {0, {DURNE_MUX_BIT(624, -1, 19)}},
    {1, {DURNE_PLAIN(636, -1)}},
    {2, {DURNE_NOTHING}},
    {3, {DURNE_NOTHING}},
    {4, {DURNE_MUX_BIT(658, -1, 0)}},
    {5, {DURNE_MUX_BIT(591, -1, 0)}},
    {6, {DURNE_MUX_BIT(591, -1, 1)}},
    {7, {DURNE_MUX_BIT(591, -1, 2)}},
    {8, {DURNE_MUX_BIT(591, -1, 3)}},
    {9, {DURNE_MUX_BIT(649, -1, 0)}},
    {10, {DURNE_MUX_BIT(624, -1, 1)}},
    {11, {DURNE_MUX_BIT(624, -1, 2)}},
    {12, {DURNE_MUX_BIT(624, -1, 3)}},
    {13, {DURNE_MUX_BIT(624, -1, 4)}},
    {14, {DURNE_MUX_BIT(624, -1, 5)}},
    {15, {DURNE_MUX_BIT(624, -1, 6)}},
    {16, {DURNE_MUX_BIT(624, -1, 7)}},
    {17, {DURNE_MUX_BIT(624, -1, 8)}},
    {18, {DURNE_MUX_BIT(624, -1, 9)}},
    {19, {DURNE_MUX_BIT(624, -1, 10)}},
    {20, {DURNE_MUX_BIT(655, -1, 0)}},
    {21, {DURNE_MUX_BIT(648, -1, 0)}},
    {22, {DURNE_PLAIN(593, -1)}},
    {23, {DURNE_PLAIN(653, -1)}},
    {24, {DURNE_MUX_BIT(624, -1, 11)}},
    {25, {DURNE_MUX_BIT(624, -1, 12)}},
    {26, {DURNE_MUX_BIT(624, -1, 13)}},
    {27, {DURNE_MUX_BIT(624, -1, 14)}},
    {28, {DURNE_MUX_BIT(624, -1, 0)}},
    {29, {DURNE_DEFAULT}},
    {30, {DURNE_NOTHING}},
    {31, {DURNE_MUX_BIT(624, -1, 20)}},
    {32, {DURNE_NOTHING}},
};

// Port B ("RXCOREB") bits.
constexpr FABGEN3_DURNE_RAM_BIT_ROW CORE_B_ROWS[] = {
    {0, {DURNE_MUX_BIT(625, -1, 15)}},
    {1, {DURNE_NOTHING}},
    {2, {DURNE_PLAIN(637, -1)}},
    {3, {DURNE_NOTHING}},
    {4, {DURNE_MUX_BIT(658, -1, 1)}},
    {5, {DURNE_MUX_BIT(592, -1, 0)}},
    {6, {DURNE_MUX_BIT(592, -1, 1)}},
    {7, {DURNE_MUX_BIT(592, -1, 2)}},
    {8, {DURNE_MUX_BIT(592, -1, 3)}},
    {9, {DURNE_MUX_BIT(649, -1, 1)}},
    {10, {DURNE_MUX_BIT(625, -1, 1)}},
    {11, {DURNE_MUX_BIT(625, -1, 2)}},
    {12, {DURNE_MUX_BIT(625, -1, 3)}},
    {13, {DURNE_MUX_BIT(625, -1, 4)}},
    {14, {DURNE_MUX_BIT(625, -1, 5)}},
    {15, {DURNE_MUX_BIT(625, -1, 6)}},
    {16, {DURNE_MUX_BIT(625, -1, 7)}},
    {17, {DURNE_MUX_BIT(625, -1, 8)}},
    {18, {DURNE_MUX_BIT(625, -1, 9)}},
    {19, {DURNE_MUX_BIT(625, -1, 10)}},
    {20, {DURNE_MUX_BIT(656, -1, 0)}},
    {21, {DURNE_MUX_BIT(648, -1, 1)}},
    {22, {DURNE_PLAIN(594, -1)}},
    {23, {DURNE_PLAIN(654, -1)}},
    {24, {DURNE_MUX_BIT(625, -1, 11)}},
    {25, {DURNE_MUX_BIT(625, -1, 12)}},
    {26, {DURNE_MUX_BIT(625, -1, 13)}},
    {27, {DURNE_MUX_BIT(625, -1, 14)}},
    {28, {DURNE_MUX_BIT(625, -1, 0)}},
    {29, {DURNE_DEFAULT}},
    {30, {DURNE_NOTHING}},
    {31, {DURNE_NOTHING}},
    {32, {DURNE_NOTHING}},
};

// Where the large RAM's control bits differ from the embedded RAM's.
constexpr FABGEN3_DURNE_RAM_BIT_ROW SEC_DIFFERENCES[] = {
    {0, {DURNE_MUX_BIT(624, -1, 15)}},
    {4, {DURNE_MUX_BIT(624, -1, 16)}},
    {8, {DURNE_MUX_BIT(624, -1, 17)}},
    {12, {DURNE_MUX_BIT(624, -1, 18)}},
    {37, {DURNE_PLAIN(619, -1)}},
    {41, {DURNE_PLAIN(620, -1)}},
    {60, {DURNE_PLAIN(604, -1)}},
    {61, {DURNE_PLAIN(601, -1)}},
    {67, {DURNE_PLAIN(600, -1)}},
};
// clang-format on
static_assert(fabgen3_durne_ram_rows_in_order(CORE_A_ROWS, 33), "port A bits out of order");
// Both port tables hold 33 rows, bits 0 to 32, and MRAM_READER repeats that count. A bit that
// carries nothing still has its DURNE_NOTHING row, so that no number is skipped.
static_assert(fabgen3_durne_ram_rows_in_order(CORE_B_ROWS, 33), "port B bits out of order");

// The control bits the reader knows: 0 to 77; 78 and above are passed over without a report.
constexpr unsigned NUM_SEC_BITS = 78;
// The array is wrapped in a struct because a function cannot return a bare array, and
// make_sec_table has to return it by value.
struct SEC_TABLE {
  FABGEN3_DURNE_RAM_BIT_ROW rows[NUM_SEC_BITS];
};
// Starts from the embedded RAM's control rows and replaces those that differ, so bit 67 ends up as
// the plain bit of group 600 while bit 66 keeps the shared row. The copy must come first, or it
// would undo the replacements.
constexpr SEC_TABLE make_sec_table() {
  SEC_TABLE t{};
  for (unsigned i = 0; i < NUM_SEC_BITS; ++i) t.rows[i] = FABGEN3_DURNE_MEAB_SEC_ROWS[i];
  for (const FABGEN3_DURNE_RAM_BIT_ROW& row : SEC_DIFFERENCES) t.rows[row.bit] = row;
  return t;
}
// Being constexpr, the table is made at compile time, so a row in SEC_DIFFERENCES with a bit of 78
// or more fails to compile instead of writing past the end. MRAM_READER keeps a pointer into it.
constexpr SEC_TABLE SEC_ROWS = make_sec_table();

// MRAM_READER takes the number of names from the size of this array, so a new name needs no other
// change.
const FABGEN3_DURNE_RAM_IGNORED IGNORED_NAMES[] = {
    {"RPWRDN_HALF", true}, {"RPWRDN", true},     {"HID", false},       {"ERAM_SPEC_", false},
    {"RBLCLAMP", false},   {"RMEMDECAP", false}, {"RTESTCHIP", false}, {"RDCD_H3NS4", false},
};

// The two port tables come with a message for a bit outside their 33 rows; the control table has a
// null message, in line with the silent passing over of bits from 78 on. The initializers are
// positional and must follow the order of the struct's members.
const FABGEN3_DURNE_RAM_READER MRAM_READER = {
    "DURNE_MRAM",
    MRAM_BLOCK,
    FABGEN3_THIS_FILE,
    {CORE_A_ROWS, 33, "Unexpected MRAM RXCOREA bit: %d", true},
    {CORE_B_ROWS, 33, "Unexpected MRAM RXCOREB bit: %d", true},
    {SEC_ROWS.rows, NUM_SEC_BITS, nullptr, false},
    "ER_",
    IGNORED_NAMES,
    sizeof IGNORED_NAMES / sizeof IGNORED_NAMES[0],
    RAM_CONTENT_BROMIX_MRAM,
    fabgen3_ram_fold_mram_column,
    fabgen3_ram_mram_content_column,
    false,
};

}  // namespace

// ---------------------------------------------------------------- build phase

void FABGEN3_DURNE_MRAM_BUILDER::build_mram_groups(ASMDB_DIE* die) {
  // Needs m_dirt, which the family builder fills in. The two texts are the conditions named if the
  // node or its constants are missing.
  ASMDB_DIRT* mram_constant_dirt = fabgen3_ram_read_block_constant_dirt(
      m_dirt, DIRT_MRAM, "mram_dirt != NULL", "mram_constant_dirt != NULL", FABGEN3_THIS_FILE);
  // The values are matched by position, and several neighbours are plain flags, so two of them
  // swapped would still compile.
  const FABGEN3_RAM_BUILD build{die,   nullptr, MRAM_BLOCK,         FABGEN3_THIS_FILE, false, 0,
                                false, false,   mram_constant_dirt, RAM_GROUPS_STD,    false};
  fabgen3_durne_ram_build_groups(build, MRAM_LAYOUT);
}

// ---------------------------------------------------------------- reader

bool FABGEN3_DURNE_MRAM_BUILDER::read_rba_cram_mram(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                    ASMDB_DIE* die) {
  // Everything the lines need, looked up once per call, whether or not a line follows.
  FABGEN3_DURNE_RAM_READ st{};
  // The braces above start the whole state at zero or null, so a member not assigned below has a
  // known value. The state lasts for this one call.
  st.die = die;
  st.block_info = die->get_block_info(MRAM_BLOCK);
  st.constant_dirt = fabgen3_ram_read_block_constant_dirt(m_dirt, DIRT_MRAM, "mram_dirt != NULL",
                                                          "mram_constant_dirt != NULL", FABGEN3_THIS_FILE);
  st.content_group =
      fabgen_find_arch_group_std(die, static_cast<ASMDB_ARCH_GROUP_TYPE>(RAM_CONTENT_BROMIX_MRAM), -1, MRAM_BLOCK);
  // Failure to get the sizes does not stop the reading here; the outcome travels in has_sizes
  // along with the column and row counts.
  st.has_sizes = fabgen3_ram_content_sizes(st.constant_dirt, FABGEN3_THIS_FILE, &st.num_cols, &st.num_rows);
  // The result is passed on unchanged: true tells the caller that a line is still waiting for
  // another reader of the chain.
  return fabgen3_durne_ram_read_lines(MRAM_READER, st, file, parser);
}
