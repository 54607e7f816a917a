// Supplies the memory tables for block type 38 and runs the shared RAM code over them, once to
// build the arch groups and once to read the block's "$CRAM" lines. The group tables, joined in
// MEAB_LAYOUT, say what the build adds to the die; the port tables, joined in MEAB_READER, map
// each bit index to a group type, group index and mux bit. The two sides meet only through those
// numbers, so a type, index or width changed on one side must be changed on the other. Both
// operations take the MEAB constant node from m_dirt, which must be set first.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_meab"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_meab.h"

#include "fabgen3_bromix_ram.h"
#include "fabgen3_durne_ram.h"

namespace {

// Used by both the build and the reader, so groups are looked up under the same block type they
// were added with.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE MEAB_BLOCK =
    static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(FABGEN3_DURNE_MEAB_BUILDER::MEAB_BLOCK_TYPE);
// Information-tree node types.
constexpr int DIRT_DEVICE = 63;
constexpr int DIRT_CONSTANT = 27;
constexpr int DIRT_MEAB = 59;
// Names the content group in CONTENT_ROW and again in MEAB_READER; the two must stay the same type
// for content bits to reach the group built for them.
constexpr int RAM_CONTENT_JEV_MEAB = 645;

using namespace fabgen3_durne_ram_rows;

// ---------------------------------------------------------------- group tables

const int USAGE_MODE_CODES[] = {0x1F246, 0x1F246, 0x1F246, -2, -2};
// A code is a bit pattern over the group's mux. 0x123 sets bits 0, 1, 5 and 8, which CORE_B_ROWS
// feeds from port B indices 10, 12, 16 and 25.
const int USAGE_MODE_B_CODES[] = {0x123, 0x123, 0x123, -2, -2};
const int DELAY_CODES[] = {1, 1, 1, 1, -2};
// Nine settings over six bits. Codes repeat (settings 3 and 5 are both 8, 4 and 6 both 16, 7 and 8
// both 32), so a code does not identify its setting.
const int WRITE_MODE_CODES[] = {1, 2, 4, 8, 16, 8, 16, 32, 32};
// Differs from port A in settings 7 and 8: 96 is 32 + 64, so bits 5 and 6 are both set and the mux
// needs seven bits. Bit 6 comes from port A index 1, while bits 0 to 5 come from port B indices 3
// to 8.
const int WRITE_MODE_B_CODES[] = {1, 2, 4, 8, 16, 8, 16, 96, 96};
// Setting 0 sets the single bit and setting 1 clears it, so a row whose default is 1 starts with
// the bit clear.
const int TWO_WAY_CODES[] = {1, 0};
const int ENABLE_DCD_CODES[] = {1, 0, -2};

// clang-format off
const FABGEN3_RAM_GROUP_ROW MODE_ROWS[] = {
    {"RAM_USAGE_MODE", NAME, 624, -1, -1, RAM_CODED, fixed(17), fixed(5), fabgen3_ram_codes(USAGE_MODE_CODES), 1, false, RAM_ALWAYS},
    {"RAM_USAGE_MODE_B", NAME, 625, -1, -1, RAM_CODED, fixed(11), fixed(5), fabgen3_ram_codes(USAGE_MODE_B_CODES), 1, false, RAM_ALWAYS},
    {"MEPP_RAM_DELAY", NAME, 664, 0, 1, RAM_CODED, fixed(2), fixed(5), fabgen3_ram_codes(DELAY_CODES), 0, false, RAM_ALWAYS},
};

// The position in a code table is the setting number, so the count in the second fixed() has to
// match the table's length, here 9. The two RAM_DUMB_TRUE rows have no mux and hence no width or
// codes; the reader reaches them through DURNE_PLAIN at index 23 of each port.
const FABGEN3_RAM_GROUP_ROW WRITE_MODE_ROWS[] = {
    {"RAM_DATA_WRITE_MODE", NAME, 591, -1, -1, RAM_CODED, fixed(6), fixed(9), fabgen3_ram_codes(WRITE_MODE_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_DATA_WRITE_MODE_B", NAME, 592, -1, -1, RAM_CODED, fixed(7), fixed(9), fabgen3_ram_codes(WRITE_MODE_B_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_NEW_DATA_MODE", NAME, 653, -1, -1, RAM_DUMB_TRUE, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_NEW_DATA_MODE_B", NAME, 654, -1, -1, RAM_DUMB_TRUE, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
};

// Unlike the clock selects below, which use the same two codes, these rows carry no default
// setting.
const FABGEN3_RAM_GROUP_ROW CLEAR_SELECT_ROWS[] = {
    {"RAM_SELECT_CLR_DATA_OUT_B", NAME, 619, -1, -1, RAM_CODED, fixed(1), fixed(2), fabgen3_ram_codes(TWO_WAY_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_SELECT_CLR_READ_ADDRESS_B", NAME, 620, -1, -1, RAM_CODED, fixed(1), fixed(2), fabgen3_ram_codes(TWO_WAY_CODES), NO_DEFAULT, false, RAM_ALWAYS},
};

// Kept apart from CLOCK_SELECT_ROWS because the layout gives it a slot of its own, just ahead of
// them.
const FABGEN3_RAM_GROUP_ROW CLOCK_DATA_OUT_B_ROW[] = {
    {"RAM_SELECT_CLK_DATA_OUT_B", NAME, 600, -1, -1, RAM_CODED, fixed(1), fixed(2), fabgen3_ram_codes(TWO_WAY_CODES), 1, false, RAM_ALWAYS},
};

// Type 601 is built with index 0, while its neighbour 604 has no index (-1); a lookup has to use
// the matching value.
const FABGEN3_RAM_GROUP_ROW CLOCK_SELECT_ROWS[] = {
    {"RAM_SELECT_CLK_READ_ADDRESS_B", NAME, 601, 0, 0, RAM_CODED, fixed(1), fixed(2), fabgen3_ram_codes(TWO_WAY_CODES), 1, false, RAM_ALWAYS},
    {"RAM_SELECT_CLK_BYTE_ENABLE_DATA_B", NAME, 604, -1, -1, RAM_CODED, fixed(1), fixed(2), fabgen3_ram_codes(TWO_WAY_CODES), 1, false, RAM_ALWAYS},
};

// The name brings its own newline, unlike the NAME rows. No width is given here, since the size
// comes from the constant node passed to the build.
const FABGEN3_RAM_GROUP_ROW CONTENT_ROW[] = {
    {"RAM_CONTENT_JEV_MEAB\n", RAM_LOG_WHOLE, RAM_CONTENT_JEV_MEAB, -1, -1, RAM_CONTENT, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
};

// Its default settings follow the groups.
const FABGEN3_RAM_GROUP_ROW ENABLE_DCD_ROW[] = {
    {"RAM_ENABLE_DCD", NAME, 657, 0, 1, RAM_CODED, fixed(1), fixed(3), fabgen3_ram_codes(ENABLE_DCD_CODES), 0, false, RAM_ALWAYS},
};
// clang-format on

const FABGEN3_DURNE_RAM_LAYOUT MEAB_LAYOUT = {
    fabgen3_durne_ram_table(MODE_ROWS),
    fabgen3_durne_ram_table(WRITE_MODE_ROWS),
    fabgen3_durne_ram_table(CLEAR_SELECT_ROWS),
    fabgen3_durne_ram_table(CLOCK_DATA_OUT_B_ROW),
    fabgen3_durne_ram_table(CLOCK_SELECT_ROWS),
    fabgen3_durne_ram_table(CONTENT_ROW),
    false,
    fabgen3_durne_ram_table(ENABLE_DCD_ROW),
};

// ---------------------------------------------------------------- reader tables

// clang-format off
// Port A ("RXCOREA") bits.
constexpr FABGEN3_DURNE_RAM_BIT_ROW CORE_A_ROWS[] = {
    {0, {DURNE_PLAIN(636, -1)}},
    {1, {DURNE_MUX_BIT(592, -1, 6)}},
    {2, {DURNE_NOTHING}},
    {3, {DURNE_MUX_BIT(591, -1, 0)}},
    {4, {DURNE_MUX_BIT(591, -1, 1)}},
    {5, {DURNE_MUX_BIT(591, -1, 2)}},
    {6, {DURNE_MUX_BIT(591, -1, 3)}},
    {7, {DURNE_MUX_BIT(591, -1, 4)}},
    {8, {DURNE_MUX_BIT(591, -1, 5)}},
    {9, {DURNE_MUX_BIT(649, -1, 0)}},
    {10, {DURNE_MUX_BIT(624, -1, 1)}},
    {11, {DURNE_NOTHING}},
    {12, {DURNE_MUX_BIT(624, -1, 2)}},
    {13, {DURNE_MUX_BIT(624, -1, 3)}},
    {14, {DURNE_MUX_BIT(624, -1, 4)}},
    {15, {DURNE_MUX_BIT(624, -1, 5)}},
    {16, {DURNE_MUX_BIT(624, -1, 6)}},
    {17, {DURNE_MUX_BIT(624, -1, 7)}},
    {18, {DURNE_MUX_BIT(664, 0, 0)}},
    {19, {DURNE_MUX_BIT(664, 0, 1)}},
    {20, {DURNE_MUX_BIT(655, -1, 0)}},
    {21, {DURNE_MUX_BIT(648, -1, 0)}},
    {22, {DURNE_PLAIN(593, -1)}},
    {23, {DURNE_PLAIN(653, -1)}},
    {24, {DURNE_MUX_BIT(624, -1, 8)}},
    {25, {DURNE_MUX_BIT(624, -1, 9)}},
    {26, {DURNE_MUX_BIT(624, -1, 10)}},
    {27, {DURNE_MUX_BIT(624, -1, 11)}},
    {28, {DURNE_MUX_BIT(624, -1, 0)}},
    {29, {DURNE_MUX_BIT(657, 0, 0)}},
    {30, {DURNE_NOTHING}},
    {31, {DURNE_MUX_BIT(624, -1, 16)}},
    {32, {DURNE_NOTHING}},
    {33, {DURNE_NOTHING}},
    {34, {DURNE_NOTHING}},
    {35, {DURNE_NOTHING}},
};

// Port B ("RXCOREB") bits.
constexpr FABGEN3_DURNE_RAM_BIT_ROW CORE_B_ROWS[] = {
    {0, {DURNE_NOTHING}},
    {1, {DURNE_NOTHING}},
    {2, {DURNE_NOTHING}},
    {3, {DURNE_MUX_BIT(592, -1, 0)}},
    {4, {DURNE_MUX_BIT(592, -1, 1)}},
    {5, {DURNE_MUX_BIT(592, -1, 2)}},
    {6, {DURNE_MUX_BIT(592, -1, 3)}},
    {7, {DURNE_MUX_BIT(592, -1, 4)}},
    {8, {DURNE_MUX_BIT(592, -1, 5)}},
    {9, {DURNE_MUX_BIT(649, -1, 1)}},
    {10, {DURNE_MUX_BIT(625, -1, 0)}},
    {11, {DURNE_NOTHING}},
    {12, {DURNE_MUX_BIT(625, -1, 1)}},
    {13, {DURNE_MUX_BIT(625, -1, 2)}},
    {14, {DURNE_MUX_BIT(625, -1, 3)}},
    {15, {DURNE_MUX_BIT(625, -1, 4)}},
    {16, {DURNE_MUX_BIT(625, -1, 5)}},
    {17, {DURNE_MUX_BIT(625, -1, 6)}},
    {18, {DURNE_MUX_BIT(664, 1, 0)}},
    {19, {DURNE_MUX_BIT(664, 1, 1)}},
    {20, {DURNE_MUX_BIT(656, -1, 0)}},
    {21, {DURNE_MUX_BIT(648, -1, 1)}},
    {22, {DURNE_PLAIN(594, -1)}},
    {23, {DURNE_PLAIN(654, -1)}},
    {24, {DURNE_MUX_BIT(625, -1, 7)}},
    {25, {DURNE_MUX_BIT(625, -1, 8)}},
    {26, {DURNE_MUX_BIT(625, -1, 9)}},
    {27, {DURNE_MUX_BIT(625, -1, 10)}},
    {28, {DURNE_PLAIN(637, -1)}},
    {29, {DURNE_MUX_BIT(657, 1, 0)}},
    {30, {DURNE_NOTHING}},
    {31, {DURNE_NOTHING}},
};
// clang-format on
static_assert(fabgen3_durne_ram_rows_in_order(CORE_A_ROWS, 36), "port A bits out of order");
// Every index has a row, with DURNE_NOTHING where a bit writes nothing, so a row's position equals
// its key. The lengths 36 and 32 are repeated in MEAB_READER and must change together with the
// tables.
static_assert(fabgen3_durne_ram_rows_in_order(CORE_B_ROWS, 32), "port B bits out of order");

// MEAB_READER takes the length with sizeof, so a name can be added here without touching a count.
const FABGEN3_DURNE_RAM_IGNORED IGNORED_NAMES[] = {
    {"RPWRDN", false},     {"ERAM_SPEC_", false},        {"RROM", false}, {"RBLCLAMP", true}, {"RTESTCHIP", true},
    {"RDCD_H3NS4", false}, {"RNBIG_RDONE_PULSE", false},
};

const FABGEN3_DURNE_RAM_READER MEAB_READER = {
    "DURNE_MEAB",
    MEAB_BLOCK,
    FABGEN3_THIS_FILE,
    {CORE_A_ROWS, 36, "Unexpected bit index", false},
    {CORE_B_ROWS, 32, "Unexpected bit index", false},
    {FABGEN3_DURNE_MEAB_SEC_ROWS, DURNE_RAM_NUM_SEC_BITS, "Unaccounted SW_M_SEC Bit", false},
    "ER_R",
    IGNORED_NAMES,
    sizeof IGNORED_NAMES / sizeof IGNORED_NAMES[0],
    RAM_CONTENT_JEV_MEAB,
    nullptr,
    fabgen3_ram_meab_content_column,
    true,
};

}  // namespace

// ---------------------------------------------------------------- build phase

void FABGEN3_DURNE_MEAB_BUILDER::build_meab_groups(ASMDB_DIE* die) {
  // The device constant node is only checked; the MEAB constant node sizes the content.
  ASMDB_DIRT* device_dirt = fabgen3_ram_root_child(m_dirt, DIRT_DEVICE, "device_dirt != NULL", FABGEN3_THIS_FILE);
  fabgen3_ram_dirt_child(device_dirt, DIRT_CONSTANT, "constant_dirt != NULL", FABGEN3_THIS_FILE);
  ASMDB_DIRT* meab_constant_dirt = fabgen3_ram_read_block_constant_dirt(
      m_dirt, DIRT_MEAB, "meab_dirt != NULL", "meab_constant_dirt != NULL", FABGEN3_THIS_FILE);
  // The fields are filled by position and several are plain false values, so a field inserted or
  // moved in FABGEN3_RAM_BUILD can change their meaning here and still compile.
  const FABGEN3_RAM_BUILD build{die,   nullptr, MEAB_BLOCK,         FABGEN3_THIS_FILE, false, 0,
                                false, false,   meab_constant_dirt, RAM_GROUPS_STD,    false};
  fabgen3_durne_ram_build_groups(build, MEAB_LAYOUT);
}

// ---------------------------------------------------------------- reader

bool FABGEN3_DURNE_MEAB_BUILDER::read_rba_cram_meab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                    ASMDB_DIE* die) {
  // Made afresh for each call, so nothing read for one run of lines carries over to the next.
  FABGEN3_DURNE_RAM_READ st{};
  st.die = die;
  st.constant_dirt = fabgen3_ram_read_block_constant_dirt(m_dirt, DIRT_MEAB, "meab_dirt != NULL",
                                                          "meab_constant_dirt != NULL", FABGEN3_THIS_FILE);
  // Logged once per call and before any line is examined, so it appears even when the current line
  // belongs to another block.
  CERR << "MEAB" << std::endl;
  // The parser must already hold the prefix of the current line. A true result means a line is
  // still waiting, and the caller should offer it to another reader before reading a new prefix.
  return fabgen3_durne_ram_read_lines(MEAB_READER, st, file, parser);
}
