// Creates the configuration and interface groups of the DQS logic and leveling blocks on a die,
// then sets their bit positions from the RBA "$CRAM" and "$CFF" lines. The constructor numbers the
// DQS pads and counts the leveling banks per row kind, and those counts size the groups in the
// build phase. A "$CRAM" handler turns a function name into an instance and a group, and drops the
// bit when either is not found. The leveling handlers also record which IO bank sits at which
// place; the "$CFF" leveling reader looks banks up there, so it has to run after them. The
// destructor writes the leveling interface order into the information tree.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_dqs_logic"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_dqs_logic.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "fabgen3_bromix.h"
#include "fabgen3_dqs_logic_shared.h"
#include "fabgen3_refused_tokens.h"

namespace {

// These casts let the tables below hold group and block types as plain integers. Nothing checks
// the range, so a wrong number in a table is not caught here.
ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
// build_dqs_logic_interface_archgroups has a parameter of the same name, which hides this function
// in its body. Block types are therefore passed on from there as plain ints.
ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

// Block types.
constexpr int DQS_LOGIC_BLOCK = 51;
// DQS logic and leveling blocks have three block types apiece: the block itself and one interface
// type per row kind. A lookup has to use the type its group was built with, since the same group
// type can exist under both the HIO and the VIO number.
constexpr int DQS_LOGIC_IF_HIO = 52;
constexpr int DQS_LOGIC_IF_VIO = 53;
constexpr int LEVELING_BLOCK = 54;
// The two leveling interface numbers also serve as leaf types of the lists that the destructor
// writes under node 23, so changing one changes the information tree as well.
constexpr int LEVELING_IF_HIO = 55;
constexpr int LEVELING_IF_VIO = 56;

// Node of the information tree that holds integer lists by block type.
constexpr ASMDB_DIRT_TYPE GID_LIST_NODE = static_cast<ASMDB_DIRT_TYPE>(23);

// Elements of the DQS pad lookup.
constexpr DEV_ELEMENT_ENUM IO_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(163);
// The pad element finds the gid at a place, whereas the IO element above is used to check the
// physical implementation there. The two are not interchangeable.
constexpr DEV_ELEMENT_ENUM IO_PAD_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(602);

// A substring test, so a short name also matches inside a longer one: "CLK" is found in
// "OCT_HR_CLK". The lookups below therefore depend on the order of their tests.
bool contains(const std::string& name, const char* text) { return std::strstr(name.c_str(), text) != nullptr; }
unsigned trailing_number(const std::string& name) {
  return static_cast<unsigned>(fabgen_get_index_from_string_at_end(name.c_str()));
}

// ---------------------------------------------------------------- configuration groups

using PLAIN_TABLE_ROW = FABGEN3_DQS_PLAIN_ROW;
using NAMED_GROUP_ROW = FABGEN3_DQS_NAMED_ROW;
constexpr FABGEN3_DQS_GROUP_SHAPE SHAPE_PLAIN = FABGEN3_DQS_SHAPE_PLAIN;
// In the mapped rows below, the first number after the block type is the length of the braced list
// and the second is the number of configuration bits. Group 338 has 5 entries over 3 bits, which
// are CFF bits 2, 3 and 4.
constexpr FABGEN3_DQS_GROUP_SHAPE SHAPE_MAPPED = FABGEN3_DQS_SHAPE_MAPPED;
// Encoded rows have no list, so their first number is 0 and just the bit count matters. Group 401
// has 3 bits, placed by CFF bits 74 to 76.
constexpr FABGEN3_DQS_GROUP_SHAPE SHAPE_ENCODED = FABGEN3_DQS_SHAPE_ENCODED;
// A default of 0 is a real value in these tables, so a group without a default needs this separate
// marker.
constexpr int NO_DEFAULT = FABGEN3_DQS_NO_DEFAULT;

// A group of the DQS logic plain-group table: a DUMB group of block type 51.
// clang-format off
const PLAIN_TABLE_ROW DQS_LOGIC_PLAIN_ROWS[] = {
    {430, -1, false},
    {393, -1, false},
    {417,  0, false},
    {417,  1, false},
    {416,  0, false},
    {416,  1, false},
    {364,  0, false},
    {364,  1, false},
    {364,  2, false},
    {364,  3, false},
    {364,  4, false},
    {364,  5, false},
    {363, -1, false},
    {431,  0, false},
    {431,  1, false},
    {431,  2, false},
    {431,  3, false},
    {431,  4, false},
    {431,  5, false},
    {431,  6, false},
    {433, -1, true},
    {434, -1, true},
    {429, -1, true},
};
// clang-format on

// A named, unindexed group (block type 51 or 54).
// clang-format off
const NAMED_GROUP_ROW NAMED_GROUPS[] = {
    {"MIO_DQS_DELAY_CHAIN_PHASE_SETTING",        338, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 5, 3, {4, 0, 1, 2, 3},            0,          false},
    {"MIO_DQS_DELAY_CHAIN_DYNAMIC_CONTROL",      337, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},                         0,          false},
    {"MIO_DQS_DELAY_CHAIN_DELAY_BUFFER_MODE",    341, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 2, 1, {1, 0},                     0,          false},
    {"MIO_DQS_DELAY_CHAIN_CTRL_LATCHES_ENABLE",  342, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},                         NO_DEFAULT, true},
    {"MIO_DQS_UPDATE_ENABLE_INPUT",              345, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 7, 2, {1, 3, 2, 2, 0, -2, -2},    NO_DEFAULT, false},
    {"MIO_DQS_DELAY_CHAIN_DELAY_CTRL_INPUT",     346, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 7, 2, {0, 1, 2, 2, 2, -2, -2},    NO_DEFAULT, false},
    {"MIO_DQS_DELAY_CHAIN_OFFSET_CTRL_INPUT",    347, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 7, 3, {0, 1, 4, 4, 4, 2, 3},      NO_DEFAULT, false},
    {"MIO_DQS_T7_STATIC_DELAY_SETTING",          351, SHAPE_ENCODED, DQS_LOGIC_BLOCK, 0, 4, {},                         NO_DEFAULT, false},
    {"MIO_DQS_DELAY_CHAIN_DFT_SELECT",           353, SHAPE_ENCODED, DQS_LOGIC_BLOCK, 0, 4, {},                         NO_DEFAULT, false},
    {"MIO_DQS_T7_DYNAMIC_CONTROL",               354, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},                         0,          false},
    {"MIO_DQS_ENABLE_DQS_LOGIC",                 362, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},                         NO_DEFAULT, true},
    {"MIO_DQS_DELAY_CHAIN_DFT_ENABLE",           409, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},                         NO_DEFAULT, true},
    {"MIO_DQS_LOCAL_DQS_BUS_A_SELECT",           412, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 5, 2, {0, 2, 1, 3, -2},           NO_DEFAULT, false},
    {"MIO_DQS_LOCAL_DQS_BUS_B_SELECT",           413, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 5, 2, {0, 2, 1, 3, -2},           NO_DEFAULT, false},
};

// Only MOLTA dies (families 47 and 7) have these.
const NAMED_GROUP_ROW MOLTA_GROUPS[] = {
    {"MIO_SHIFT_REGISTER_LENGTH_SELECTION",        290, SHAPE_PLAIN, DQS_LOGIC_BLOCK, 0, 0, {}, NO_DEFAULT, true},
    {"MIO_DQS_T7_FINE_TUNE_STATIC_DELAY_SETTING",  439, SHAPE_PLAIN, DQS_LOGIC_BLOCK, 0, 0, {}, 0,          true},
    {"MIO_DQS_T7_FINE_TUNE_DYNAMIC_CONTROL",       440, SHAPE_PLAIN, DQS_LOGIC_BLOCK, 0, 0, {}, 0,          false},
    {"MIO_DQS_T11_FINE_TUNE_STATIC_DELAY_SETTING", 403, SHAPE_PLAIN, DQS_LOGIC_BLOCK, 0, 0, {}, 0,          true},
    {"MIO_DQS_T11_FINE_TUNE_DYNAMIC_CONTROL",      400, SHAPE_PLAIN, DQS_LOGIC_BLOCK, 0, 0, {}, 0,          false},
};

// A row's bit count has to equal the number of bits that DQS_LOGIC_CFF_BITS places in the group.
// Group 410, for example, has 4 bits here and is filled there by bits 89, 90, 130 and 131. Change
// both tables together.
const NAMED_GROUP_ROW COMMON_GROUPS[] = {
    {"MIO_DQS_USE_POST_AMBLE_REGISTER",         336, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               0,          true},
    {"MIO_DQS_POST_AMBLE_DELAY_CHAIN_LENGTH",   365, SHAPE_ENCODED, DQS_LOGIC_BLOCK, 0, 4, {},               9,          false},
    {"MIO_DQS_POST_AMBLE_USE_PHASECTRLIN",      366, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               0,          false},
    {"MIO_DQS_DELAY_DQS_ENABLE_BY_HALF_CYCLE",  372, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 3, 2, {2, 0, 1},        0,          false},
    {"MIO_DQS_LEVEL_DQS_ENABLE",                389, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               0,          false},
    {"MIO_DQS_USE_DDIO_OUT_DQSENA",             390, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               0,          false},
    {"MIO_DQS_DDIO_OUT_DQSENA_CLK_INVERT",      392, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               NO_DEFAULT, true},
    {"MIO_DQS_T11_DYNAMIC_CONTROL",             399, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               0,          false},
    {"MIO_DQS_T11_STATIC_DELAY_SETTING",        401, SHAPE_ENCODED, DQS_LOGIC_BLOCK, 0, 3, {},               NO_DEFAULT, false},
    {"MIO_DQS_DQSENA_ADD_PHASE_TRANSFER_REG",   420, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 5, 2, {3, 2, -2, -2, 0}, 1,         false},
    {"MIO_DQS_PSTAMBLE_CLK_INVERT_PHASE",       425, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 5, 2, {3, 2, -2, -2, 0}, 1,         false},
    {"MIO_DQS_RESYNC_USE_PHASECTRLIN",          355, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               0,          false},
    {"MIO_DQS_DQ_USE_PHASECTRLIN",              356, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               0,          false},
    {"MIO_DQS_DQS_USE_PHASECTRLIN",             357, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               0,          false},
    {"MIO_DQS_RESYNC_DELAY_CHAIN_LENGTH",       358, SHAPE_ENCODED, DQS_LOGIC_BLOCK, 0, 4, {},               9,          false},
    {"MIO_DQS_DQ_DELAY_CHAIN_LENGTH",           359, SHAPE_ENCODED, DQS_LOGIC_BLOCK, 0, 4, {},               11,         false},
    {"MIO_DQS_DQS_DELAY_CHAIN_LENGTH",          360, SHAPE_ENCODED, DQS_LOGIC_BLOCK, 0, 4, {},               11,         false},
    {"MIO_DQS_DQ_SELECT",                       361, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               NO_DEFAULT, true},
    {"MIO_DQS_USE_ZERO_DEGREE_CLOCKS",          367, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               0,          false},
    {"MIO_DQS_HALF_RATE_RESYNC_CLOCK_SELECT",   368, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               NO_DEFAULT, false},
    {"MIO_DQS_CLOCK_TO_CORE_SELECT",            369, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               NO_DEFAULT, false},
    {"MIO_DQS_CLOCK_DIVIDER_INPUT_SELECT",      370, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 3, 2, {2, 1, 0},        0,          false},
    {"MIO_DQS_CLOCK_DIVIDER_DQS_BUS_SELECT",    371, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               1,          true},
    {"MIO_DQS_CLOCK_DIVIDER_CLK_INVERT",        391, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               NO_DEFAULT, true},
    {"MIO_DQS_DIVCLK_PHASE_SELECT",             408, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 5, 2, {3, 2, -2, -2, 0}, NO_DEFAULT, false},
    {"MIO_DQS_ZERO_PHASE_CLK_SELECT",           418, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 5, 2, {0, -2, 1, 2, 3}, 4,          false},
    {"MIO_DQS_RSC_CLK_INVERT_PHASE",            424, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 5, 2, {3, 2, -2, -2, 0}, 1,         false},
    {"MIO_DQS_DQ_CLK_INVERT_PHASE",             426, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 5, 2, {3, 2, -2, -2, 0}, 1,         false},
    {"MIO_DQS_DQS_CLK_INVERT_PHASE",            427, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 5, 2, {3, 2, -2, -2, 0}, 1,         false},
    {"MIO_DQS_CLOCK_DIVIDER_USE_MASTERIN",      428, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               1,          true},
    {"MIO_DQS_USE_DDIO_OUT_OCTRT",              394, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               0,          false},
    {"MIO_DQS_OCTRT_ADD_OUTPUT_CYCLE_DELAY",    395, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 5, 2, {3, 2, -2, -2, 1}, 0,         false},
    {"MIO_DQS_USE_OUT_PHASE_ALIGN_OCTRT",       396, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               0,          false},
    {"MIO_DQS_USE_DDIO_OE_OCTRT",               397, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               1,          true},
    {"MIO_DQS_OCTRT_OUTPUT_SELECT",             398, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 5, 3, {4, 0, 1, 2, 3},  4,          false},
    {"MIO_DQS_T10_OCTRT_DYNAMIC_CONTROL",       404, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               0,          false},
    {"MIO_DQS_T10_OCTRT_STATIC_DELAY_SETTING",  405, SHAPE_ENCODED, DQS_LOGIC_BLOCK, 0, 3, {},               NO_DEFAULT, false},
    {"MIO_DQS_T9_OCTRT_DYNAMIC_CONTROL",        406, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               0,          false},
    {"MIO_DQS_T9_OCTRT_STATIC_DELAY_SETTING",   407, SHAPE_ENCODED, DQS_LOGIC_BLOCK, 0, 4, {},               NO_DEFAULT, false},
    {"MIO_DQS_OCTRT_ADD_PHASE_TRANSFER_REG",    419, SHAPE_MAPPED,  DQS_LOGIC_BLOCK, 5, 2, {3, 2, -2, -2, 0}, 1,         false},
    {"MIO_DQS_OCTRT_REG_CLOCK_SELECT",          432, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               1,          true},
    {"MIO_DQS_CONFIG_DFT_OUTPUT_SELECT",        410, SHAPE_ENCODED, DQS_LOGIC_BLOCK, 0, 4, {},               NO_DEFAULT, false},
    {"MIO_DQS_CONFIG_ENABLE_TEST_CAPTURE",      411, SHAPE_PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},               NO_DEFAULT, false},
};
// clang-format on

template <std::size_t N>
void add_named_groups(ASMDB_DIE* die, const NAMED_GROUP_ROW (&rows)[N], unsigned dqs_logic_count,
                      unsigned leveling_count) {
  // The instance count follows the row's own block type, because DQS logic blocks and leveling
  // blocks are counted separately. Passing both counts lets one table mix the two kinds.
  for (const NAMED_GROUP_ROW& row : rows)
    fabgen3_add_dqs_named_group(die, row, row.block_type == LEVELING_BLOCK ? leveling_count : dqs_logic_count);
}

// ---------------------------------------------------------------- interface groups

// The input LEIM groups of a DQS logic block; the position in the table is the input's
// slot among the block's 23 index caches.
struct INPUT_LEIM_ROW {
  // Group type of the input. find_dqs_logic_input repeats these numbers, so the two tables have to
  // agree.
  int type;
  // Index within the group type, or -1 for a type that has a single unindexed group. The same
  // value is needed to find the group again.
  int index;
};

// clang-format off
const INPUT_LEIM_ROW DQS_LOGIC_INPUT_ROWS[FABGEN3_BROMIX_DQS_LOGIC_BUILDER::NUM_DQS_LOGIC_INPUTS] = {
    {317, -1},  // NUPDATE
    {318, -1},  // NDIN
    {319,  0},  // NPOSTAMBLE0
    {319,  1},  // NPOSTAMBLE1
    {320,  0},  // NOCT0
    {320,  1},  // NOCT1
    {321,  0},  // NCORE_IN0
    {321,  1},
    {321,  2},
    {321,  3},
    {321,  4},
    {321,  5},  // NCORE_IN5
    {322, -1},  // NUPDTEN_CORE
    {323,  0},  // NEN0
    {323,  1},
    {323,  2},
    {323,  3},
    {323,  4},
    {323,  5},
    {323,  6},  // NEN6
    {324, -1},  // IOEHR_RSC_CLK
    {325, -1},  // OCT_HR_CLK
    {326, -1},  // any other clock
};
// clang-format on

// Leveling input LEIM groups (RSC_CLK, DQ_CLK, DQS_CLK) and clock-mux groups, by type.
const int LEVELING_INPUT_TYPES[] = {327, 328, 329};
// dqs_logic_clkmux_type returns these same numbers when a "$CRAM" line is read. A type missing
// here would leave that lookup without a group.
const int DQS_LOGIC_CLKMUX_TYPES[] = {330, 331, 332};
// Paired with the leveling clocks in find_leveling_input: 333 for RSC_CLK, 334 for DQ_CLK and 335
// for DQS_CLK.
const int LEVELING_CLKMUX_TYPES[] = {333, 334, 335};

// Adds one group of `count` instances that holds a single mux with `settings` settings. The mux
// goes in at position 0, and write_clkmux passes the same 0 when it sets a bit.
void add_clkmux_group(ASMDB_DIE* die, const ASMDB_TRANSLATOR* translator, int type, unsigned count, int block_type,
                      unsigned settings) {
  // Prints the group's name as progress output; it has no effect on the group.
  CERR << translator->get_user_string(T(type)) << "\n";
  ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, T(type), count, 1u, -1, B(block_type));
  ASMDB_SIMPLE_MUX* mux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, settings);
  group->add_mux(mux, 0);
  // The mux made here is deleted as soon as add_mux has returned. The group, in contrast, is
  // handed to the die and must not be deleted here.
  FABGEN3_DELETE(mux);
  die->add_arch_group(group);
}

// Clock-mux settings: 7 on horizontal rows, 10 on vertical rows.
unsigned clkmux_settings(bool is_vio) { return is_vio ? 10u : 7u; }

// ---------------------------------------------------------------- "$CFF" DQS logic bits

using CFF_BIT_ROW = FABGEN3_DQS_CFF_BIT_ROW;
// The rows with this test have a null name, so the name column must not be read for them.
constexpr FABGEN3_DQS_NAME_TEST TEST_NONE = FABGEN3_DQS_TEST_NONE;
constexpr FABGEN3_DQS_NAME_TEST TEST_EQUALS = FABGEN3_DQS_TEST_EQUALS;
// Lets one row cover a run of numbered names. The name alone does not identify a row:
// "ROCT_BYPASS_SEL" stands both at bits 70 to 71 and at bits 125 to 126, so the bit range has to
// be part of the match.
constexpr FABGEN3_DQS_NAME_TEST TEST_CONTAINS = FABGEN3_DQS_TEST_CONTAINS;
// Bits 106, 125, 126 and 137 to 143 have a row but no group. These rows keep the table free of
// gaps from bit 0 to bit 143, which is what NUM_DQS_LOGIC_CFF_BITS counts.
constexpr FABGEN3_DQS_BIT_GROUP GROUP_NONE = FABGEN3_DQS_GROUP_NONE;
constexpr FABGEN3_DQS_BIT_GROUP GROUP_PLAIN = FABGEN3_DQS_GROUP_PLAIN;
// Rows of this kind keep the index column at -1 and use the last column for the place within the
// group. Plain rows do the opposite: the last column stays -1, and the index column picks one of
// several groups of a type, as with 416 at index 0 and 1.
constexpr FABGEN3_DQS_BIT_GROUP GROUP_STD = FABGEN3_DQS_GROUP_STD;
// Used in rows that span several bits, where one fixed number could not serve them all. For group
// 398, bits 70 and 71 use it and the separate row for bit 72 goes on with 2. In group 364 it
// stands in the index column instead: bits 41 to 46 are six bits for the six indexed groups 0 to
// 5.
constexpr int FROM_BIT = FABGEN3_DQS_FROM_BIT;

// Bits of a DQS logic block: the function-name test and the group they set.
constexpr unsigned NUM_DQS_LOGIC_CFF_BITS = 144;

// clang-format off
const CFF_BIT_ROW DQS_LOGIC_CFF_BITS[] = {
    {  0,   0, false, TEST_EQUALS,   "RPSTAMBLE",          GROUP_PLAIN, 336, -1,       -1},
    {  1,   1, false, TEST_EQUALS,   "RDQSSEL",            GROUP_PLAIN, 337, -1,       -1},
    {  2,   3, false, TEST_CONTAINS, "RMUXSEL",            GROUP_STD,   338, -1,       FROM_BIT},
    {  4,   4, false, TEST_EQUALS,   "RDQSBYP",            GROUP_STD,   338, -1,       2},
    {  5,   5, false, TEST_EQUALS,   "RLOWNHIGH",          GROUP_STD,   341, -1,       0},
    {  6,   6, false, TEST_EQUALS,   "RNLATCHBYP",         GROUP_PLAIN, 342, -1,       -1},
    {  7,   8, false, TEST_CONTAINS, "RUPDTENSEL",         GROUP_STD,   345, -1,       FROM_BIT},
    {  9,  10, false, TEST_CONTAINS, "RDQSSET_SEL",        GROUP_STD,   346, -1,       FROM_BIT},
    { 11,  13, false, TEST_CONTAINS, "RPHOFFSET_SEL",      GROUP_STD,   347, -1,       FROM_BIT},
    { 14,  17, false, TEST_CONTAINS, "RDQSDEL",            GROUP_STD,   351, -1,       FROM_BIT},
    { 18,  21, false, TEST_CONTAINS, "RDFTSEL",            GROUP_STD,   353, -1,       FROM_BIT},
    { 22,  22, false, TEST_EQUALS,   "RDLY_SEL",           GROUP_PLAIN, 354, -1,       -1},
    { 23,  23, false, TEST_EQUALS,   "RORSC_RSC",          GROUP_PLAIN, 355, -1,       -1},
    { 24,  24, false, TEST_EQUALS,   "RORSC_DQ",           GROUP_PLAIN, 356, -1,       -1},
    { 25,  25, false, TEST_EQUALS,   "RORSC_DQS",          GROUP_PLAIN, 357, -1,       -1},
    { 26,  29, false, TEST_CONTAINS, "RRSCCLK_SEL",        GROUP_STD,   358, -1,       FROM_BIT},
    { 30,  33, false, TEST_CONTAINS, "RDQCLK_SEL",         GROUP_STD,   359, -1,       FROM_BIT},
    { 34,  37, false, TEST_CONTAINS, "RDQSCLK_SEL",        GROUP_STD,   360, -1,       FROM_BIT},
    { 38,  38, false, TEST_EQUALS,   "RDQ_SEL",            GROUP_PLAIN, 361, -1,       -1},
    { 39,  39, false, TEST_EQUALS,   "RPDOWN",             GROUP_PLAIN, 362, -1,       -1},
    { 40,  40, false, TEST_EQUALS,   "RPINVT_EN",          GROUP_PLAIN, 363, -1,       -1},
    { 41,  46, false, TEST_CONTAINS, "RPINVT",             GROUP_PLAIN, 364, FROM_BIT, -1},
    { 47,  50, false, TEST_CONTAINS, "RPSTCLK_SEL",        GROUP_STD,   365, -1,       FROM_BIT},
    { 51,  51, false, TEST_EQUALS,   "RORSC_PST",          GROUP_PLAIN, 366, -1,       -1},
    { 52,  52, false, TEST_EQUALS,   "RPDOWN_0CLK",        GROUP_PLAIN, 367, -1,       -1},
    { 53,  53, false, TEST_EQUALS,   "RHRCLK_SEL",         GROUP_PLAIN, 368, -1,       -1},
    { 54,  54, false, TEST_EQUALS,   "RRECSSCLK_SEL",      GROUP_PLAIN, 369, -1,       -1},
    { 55,  56, false, TEST_CONTAINS, "RDIVCLK",            GROUP_STD,   370, -1,       FROM_BIT},
    { 57,  57, false, TEST_EQUALS,   "NA",                 GROUP_PLAIN, 371, -1,       -1},
    { 58,  59, false, TEST_CONTAINS, "RTORHT",             GROUP_STD,   372, -1,       FROM_BIT},
    { 60,  60, false, TEST_EQUALS,   "RRSCBYP",            GROUP_PLAIN, 389, -1,       -1},
    { 61,  61, false, TEST_EQUALS,   "RHRBYP",             GROUP_PLAIN, 390, -1,       -1},
    { 62,  62, false, TEST_EQUALS,   "RDIVCLK_INV_SEL",    GROUP_PLAIN, 391, -1,       -1},
    { 63,  63, false, TEST_EQUALS,   "RHRRSCCLK_INV_SEL",  GROUP_PLAIN, 392, -1,       -1},
    { 64,  64, false, TEST_EQUALS,   "RDINVSEL",           GROUP_PLAIN, 393, -1,       -1},
    { 65,  65, false, TEST_EQUALS,   "ROCT_HR_SEL",        GROUP_PLAIN, 394, -1,       -1},
    { 66,  66, false, TEST_EQUALS,   "ROCT_1TALIGN_CRAM",  GROUP_STD,   395, -1,       0},
    { 67,  67, false, TEST_EQUALS,   "ROCT_1TALIGN_SEL",   GROUP_STD,   395, -1,       1},
    { 68,  68, false, TEST_EQUALS,   "ROCT_LEVELING_SEL",  GROUP_PLAIN, 396, -1,       -1},
    { 69,  69, false, TEST_EQUALS,   "ROCT_HALFT_SEL",     GROUP_PLAIN, 397, -1,       -1},
    { 70,  71, false, TEST_CONTAINS, "ROCT_BYPASS_SEL",    GROUP_STD,   398, -1,       FROM_BIT},
    { 72,  72, false, TEST_EQUALS,   "ROCT_BYPASS_VAL",    GROUP_STD,   398, -1,       2},
    { 73,  73, false, TEST_EQUALS,   "RT11_SEL",           GROUP_PLAIN, 399, -1,       -1},
    { 74,  76, false, TEST_CONTAINS, "RT11_DELAY",         GROUP_STD,   401, -1,       FROM_BIT},
    { 77,  77, false, TEST_EQUALS,   "RT10_SEL",           GROUP_PLAIN, 404, -1,       -1},
    { 78,  80, false, TEST_CONTAINS, "RT10_DELAY",         GROUP_STD,   405, -1,       FROM_BIT},
    { 81,  81, false, TEST_EQUALS,   "RT9_SEL",            GROUP_PLAIN, 406, -1,       -1},
    { 82,  85, false, TEST_CONTAINS, "RT9_DELAY",          GROUP_STD,   407, -1,       FROM_BIT},
    { 86,  86, false, TEST_EQUALS,   "RDIVCLK_PHASE_SEL",  GROUP_STD,   408, -1,       1},
    { 87,  87, false, TEST_EQUALS,   "RDIVCLK_PHASE_VAL",  GROUP_STD,   408, -1,       0},
    { 88,  88, false, TEST_EQUALS,   "RDFT_SEL",           GROUP_PLAIN, 409, -1,       -1},
    { 89,  90, false, TEST_CONTAINS, "RDFTSC_SEL",         GROUP_STD,   410, -1,       FROM_BIT},
    { 91,  91, false, TEST_EQUALS,   "RSC_SEL",            GROUP_PLAIN, 411, -1,       -1},
    { 92,  93, false, TEST_EQUALS,   "NA",                 GROUP_STD,   412, -1,       FROM_BIT},
    { 94,  95, false, TEST_EQUALS,   "NA",                 GROUP_STD,   413, -1,       FROM_BIT},
    { 96,  96, false, TEST_EQUALS,   "ROCT0_INV_SEL",      GROUP_PLAIN, 416, 0,        -1},
    { 97,  97, false, TEST_EQUALS,   "ROCT1_INV_SEL",      GROUP_PLAIN, 416, 1,        -1},
    { 98,  98, false, TEST_EQUALS,   "RPSTAMBLE0_INV_SEL", GROUP_PLAIN, 417, 0,        -1},
    { 99,  99, false, TEST_EQUALS,   "RPSTAMBLE1_INV_SEL", GROUP_PLAIN, 417, 1,        -1},
    {100, 101, false, TEST_CONTAINS, "RDQS_SEL",           GROUP_STD,   418, -1,       FROM_BIT},
    {102, 102, false, TEST_EQUALS,   "ROCTDLYBYP",         GROUP_STD,   419, -1,       0},
    {103, 103, false, TEST_EQUALS,   "ROCTDLY_SEL",        GROUP_STD,   419, -1,       1},
    {104, 104, false, TEST_EQUALS,   "RPSTDLYBYP",         GROUP_STD,   420, -1,       0},
    {105, 105, false, TEST_EQUALS,   "RPSTDLY_SEL",        GROUP_STD,   420, -1,       1},
    {106, 106, false, TEST_EQUALS,   "RADDI",              GROUP_NONE,  0,   -1,       -1},
    {107, 107, false, TEST_EQUALS,   "RPINV_RSCCLK",       GROUP_STD,   424, -1,       0},
    {108, 108, false, TEST_EQUALS,   "RPINV_PSTCLK",       GROUP_STD,   425, -1,       0},
    {109, 109, false, TEST_EQUALS,   "RPINV_DQCLK",        GROUP_STD,   426, -1,       0},
    {110, 110, false, TEST_EQUALS,   "RPINV_DQSCLK",       GROUP_STD,   427, -1,       0},
    {111, 111, false, TEST_EQUALS,   "RRSCCLK_INV_SEL",    GROUP_STD,   424, -1,       1},
    {112, 112, false, TEST_EQUALS,   "RPSTCLK_INV_SEL",    GROUP_STD,   425, -1,       1},
    {113, 113, false, TEST_EQUALS,   "RDQCLK_INV_SEL",     GROUP_STD,   426, -1,       1},
    {114, 114, false, TEST_EQUALS,   "RDQSCLK_INV_SEL",    GROUP_STD,   427, -1,       1},
    {115, 115, false, TEST_EQUALS,   "RDIV2_SEL",          GROUP_PLAIN, 428, -1,       -1},
    {116, 116, false, TEST_EQUALS,   "RCLKINVSEL",         GROUP_PLAIN, 429, -1,       -1},
    {117, 117, false, TEST_EQUALS,   "RUPDATEINVSEL",      GROUP_PLAIN, 430, -1,       -1},
    {118, 124, false, TEST_CONTAINS, "RENINVSEL",          GROUP_PLAIN, 431, FROM_BIT, -1},
    {125, 126, false, TEST_CONTAINS, "ROCT_BYPASS_SEL",    GROUP_NONE,  0,   -1,       -1},
    {127, 127, false, TEST_EQUALS,   "RDQS_IO_CLKSEL",     GROUP_PLAIN, 432, -1,       -1},
    {128, 128, false, TEST_EQUALS,   "RPINV_IOEHR",        GROUP_PLAIN, 433, -1,       -1},
    {129, 129, false, TEST_EQUALS,   "RPINV_OCTHR",        GROUP_PLAIN, 434, -1,       -1},
    {130, 130, false, TEST_EQUALS,   "RDFTSC_SEL2",        GROUP_STD,   410, -1,       2},
    {131, 131, false, TEST_EQUALS,   "RDFTSC_SEL3",        GROUP_STD,   410, -1,       3},
    {132, 132, true,  TEST_NONE,     nullptr,              GROUP_PLAIN, 439, -1,       -1},
    {133, 133, true,  TEST_NONE,     nullptr,              GROUP_PLAIN, 440, -1,       -1},
    {134, 134, true,  TEST_NONE,     nullptr,              GROUP_PLAIN, 403, -1,       -1},
    {135, 135, true,  TEST_NONE,     nullptr,              GROUP_PLAIN, 400, -1,       -1},
    {136, 136, true,  TEST_CONTAINS, "NA",                 GROUP_PLAIN, 290, -1,       -1},
    {137, 143, false, TEST_CONTAINS, "NA",                 GROUP_NONE,  0,   -1,       -1},
};
// clang-format on

const FABGEN3_DQS_CFF_TABLE DQS_LOGIC_CFF_TABLE = {DQS_LOGIC_CFF_BITS,
                                                   sizeof DQS_LOGIC_CFF_BITS / sizeof DQS_LOGIC_CFF_BITS[0],
                                                   NUM_DQS_LOGIC_CFF_BITS, "A0", "Unknown Bromix DQS Logic CFF bit: "};

// ---------------------------------------------------------------- "$CRAM" names

// DQS logic input of a function name: its group and its slot among the block's inputs.
struct DQS_LOGIC_INPUT {
  // Group type, one of those in DQS_LOGIC_INPUT_ROWS.
  int type;
  // Index of the group within its type, -1 when the type is not indexed.
  int index;
  // Row number in DQS_LOGIC_INPUT_ROWS, 0 to 22 for the inputs listed there. It selects the index
  // cache within the block's run of caches.
  unsigned position;
};

// The first of the names that the function name contains decides; an indexed input takes
// the name's trailing number as its index. False for none.
bool find_dqs_logic_input(const std::string& func_name, DQS_LOGIC_INPUT* input) {
  // The position is that of the input with number 0; the number found in the name is added to it.
  // Types and positions mirror DQS_LOGIC_INPUT_ROWS and have to move with it.
  struct NAME_ROW {
    const char* name;
    int type;
    bool indexed;
    unsigned position;
  };
  // "CLK" has to stay last. It is also part of "IOEHR_RSC_CLK" and "OCT_HR_CLK", so tested earlier
  // it would send those two clocks to group 326 and slot 22.
  static const NAME_ROW rows[] = {
      {"NUPDATE", 317, false, 0}, {"NDIN", 318, false, 1},           {"NPOSTAMBLE", 319, true, 2},
      {"NOCT", 320, true, 4},     {"NCORE_IN", 321, true, 6},        {"NUPDTEN_CORE", 322, false, 12},
      {"NEN", 323, true, 13},     {"IOEHR_RSC_CLK", 324, false, 20}, {"OCT_HR_CLK", 325, false, 21},
      {"CLK", 326, false, 22},
  };
  for (const NAME_ROW& row : rows) {
    if (!contains(func_name, row.name)) continue;
    // A name ending in NEN3 gives n = 3, so type 323, index 3 and position 13 + 3 = 16, which is
    // the row {323, 3} of the input table. The number is not checked against the table here; the
    // callers stop when no group is found under that index.
    const unsigned n = row.indexed ? trailing_number(func_name) : 0;
    input->type = row.type;
    input->index = row.indexed ? static_cast<int>(n) : -1;
    input->position = row.position + n;
    return true;
  }
  // The output is left untouched in this case, so the caller's initial values stay in force.
  return false;
}

// Leveling clock of a function name: its input LEIM group, its slot among the bank's three
// index caches and its clock-mux group. RSC_CLK is tested first.
struct LEVELING_INPUT {
  // Type of the input LEIM group, used for interconnect lines.
  int leim_type;
  // Place among the bank's index caches. It does not follow the order of the group types.
  unsigned slot;
  // Type of the clock-mux group that belongs to the same clock.
  int clkmux_type;
};
bool find_leveling_input(const std::string& func_name, LEVELING_INPUT* input) {
  // The slots run RSC, DQS, DQ while the types run RSC, DQ, DQS: DQS_CLK is type 329 in slot 1,
  // and DQ_CLK is type 328 in slot 2. Deriving the slot from the type would swap the caches of
  // these two clocks.
  static const struct {
    const char* name;
    LEVELING_INPUT input;
  } rows[] = {{"RSC_CLK", {327, 0, 333}}, {"DQS_CLK", {329, 1, 335}}, {"DQ_CLK", {328, 2, 334}}};
  for (const auto& row : rows) {
    if (contains(func_name, row.name)) {
      *input = row.input;
      return true;
    }
  }
  return false;
}

// Clock-mux group type of a DQS logic function name; 0 for none.
int dqs_logic_clkmux_type(const std::string& func_name) {
  // The two longer names come first because both contain "CLK", the catch-all test at the end. In
  // the other order, groups 330 and 331 would never be chosen.
  if (contains(func_name, "IOEHR_RSC_CLK")) return 330;
  if (contains(func_name, "OCT_HR_CLK")) return 331;
  if (contains(func_name, "CLK")) return 332;
  // 0 is no clock-mux type of this table, which lets the caller report the name as unknown.
  return 0;
}

}  // namespace

// ================================================================ construction

FABGEN3_BROMIX_DQS_LOGIC_BUILDER::FABGEN3_BROMIX_DQS_LOGIC_BUILDER(const DEV_BASIC_INFO* basic_info,
                                                                   DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                                                                   ASMDB_DIRT* dirt,
                                                                   FABGEN3_BROMIX_ADDRESS_MAP* addr_map)
    : m_basic_info(basic_info),
      m_die_info(die_info),
      m_pad_info(pad_info),
      m_dirt(dirt),
      m_address_map(addr_map),
      m_y_extent(0),
      m_x_extent(0),
      m_num_leveling_hio(0),
      m_num_leveling_vio(0),
      m_num_extra_dqs_logic_blocks(0) {
  // The numbering below fills these maps by reference. Their sizes later serve as block counts, so
  // an entry left in them would add an instance to the groups.
  FABGEN3_CHECK(this->m_dqs_padname_gid_map.size() == 0, "this->m_dqs_padname_gid_map.size() == 0");
  FABGEN3_CHECK(this->m_gid_to_dqs_map.size() == 0, "this->m_gid_to_dqs_map.size() == 0");
  FABGEN3_CHECK(this->m_gid_to_dqs_hio_map.size() == 0, "this->m_gid_to_dqs_hio_map.size() == 0");
  FABGEN3_CHECK(this->m_gid_to_dqs_vio_map.size() == 0, "this->m_gid_to_dqs_vio_map.size() == 0");

  // The bank names are needed for the count of leveling blocks, for the numbering of the extra
  // blocks and for decoding "$CRAM" names.
  FABGEN3_CHECK(this->m_pad_info->is_valid_vec_string_enum(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES),
                "this->m_pad_info->is_valid_vec_string_enum(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES)");
  // The order of the list is kept because the position is the IO bank id: a pad's bank id is used
  // directly as an index into m_io_bank_names.
  for (const std::string& name : m_pad_info->get_vec_string_data(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES))
    m_io_bank_names.push_back(name);

  // Counts over m_io_bank_names, so it has to come after the loop that fills the list; before it
  // the result would be 0.
  const unsigned num_leveling = get_num_leveling_blocks();
  // IO bank id to the row kind of its DQS pads (true: vertical).
  FABGEN3_DQS_LEVELING_BANKS leveling_banks;

  // DQS pads, in pad-list order; each bank takes the row kind of its first DQS pad.
  const FABGEN3_DQS_PAD_NUMBERING numbering = fabgen3_number_dqs_pads(
      m_pad_info, m_dirt, m_dqs_padname_gid_map, m_gid_to_dqs_map, m_gid_to_dqs_hio_map, m_gid_to_dqs_vio_map,
      [&](const DEV_PAD* dev_pad, FABGEN3_DQS_PAD_SIDE side) { leveling_banks.add(dev_pad, side, FABGEN3_THIS_FILE); },
      FABGEN3_THIS_FILE);
  // A running count. It starts at the number of DQS pads and is passed by address, so that the
  // extra blocks continue the numbering instead of reusing pad numbers.
  uint32_t dqs_count = numbering.dqs_count;

  // Extra DQS logic blocks of the vertical rows, numbered after the DQS pads.
  m_num_extra_dqs_logic_blocks =
      fabgen3_number_dqs_bank_entries(m_pad_info, m_io_bank_names, numbering.dqs_leaf, m_dqs_padname_gid_map,
                                      m_gid_to_dqs_map, &dqs_count, FABGEN3_THIS_FILE);

  // There is one entry per bank, so a bank with several DQS pads still counts once. The two totals
  // size the leveling interface groups of each row kind.
  for (const auto& bank : leveling_banks.banks()) {
    if (bank.second)
      ++m_num_leveling_vio;
    else
      ++m_num_leveling_hio;
  }
  // Two independent counts have to agree: banks that own a DQS pad, and bank names without a 'Q'.
  // The leveling block groups use the second count and the interface groups use the split of the
  // first.
  FABGEN3_CHECK((this->m_num_leveling_vio + this->m_num_leveling_hio) == num_leveling,
                "(this->m_num_leveling_vio + this->m_num_leveling_hio) == num_leveling");

  // The extents serve to mirror the coordinates found in "$CRAM" names. Each stays 0 when its
  // location description is missing.
  const DEV_LOCATION_DESC* loc_desc = m_basic_info->get_location_by_enum(DEV_LOCATION_X);
  if (FABGEN3_CHECK(loc_desc != nullptr, "loc_desc != NULL"))
    m_x_extent = loc_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT);
  loc_desc = m_basic_info->get_location_by_enum(DEV_LOCATION_Y);
  if (FABGEN3_CHECK(loc_desc != nullptr, "loc_desc != NULL"))
    m_y_extent = loc_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT);
}

// Returns null, after a report, when there is no information tree or it has no inner node 23. The
// caller has to test the result.
ASMDB_DIRT_INNER* FABGEN3_BROMIX_DQS_LOGIC_BUILDER::get_gid_list_node() const {
  if (!FABGEN3_CHECK(this->m_dirt != nullptr, "this->m_dirt != NULL")) return nullptr;
  ASMDB_DIRT* temp_dirt = m_dirt->get_child(GID_LIST_NODE);
  ASMDB_DIRT_INNER* node = temp_dirt != nullptr ? temp_dirt->get_inner() : nullptr;
  FABGEN3_CHECK(node != nullptr, "temp_dirt != NULL");
  return node;
}

// Decides two things that must stay in step: whether the groups of MOLTA_GROUPS are built, and the
// flag given to the "$CFF" reader. The table rows marked true, bits 132 to 136, refer to exactly
// those five groups.
bool FABGEN3_BROMIX_DQS_LOGIC_BUILDER::is_molta() const {
  const int family = m_basic_info->get_internal_family_view()->get_internal_family_enum();
  return family == 47 || family == 7;
}

// Counts the blocks that belong to DQS pads. m_gid_to_dqs_map holds the pads and the extra bank
// entries together, so the extra ones are taken off again.
unsigned FABGEN3_BROMIX_DQS_LOGIC_BUILDER::get_num_dqs_logic_blocks() const {
  // Pads that share a gid share an entry: the count must not wrap below 0.
  if (!FABGEN3_CHECK(m_gid_to_dqs_map.size() >= m_num_extra_dqs_logic_blocks,
                     "this->m_gid_to_dqs_map.size() >= this->m_num_extra_dqs_logic_blocks"))
    return 0;
  // With 40 entries of which 4 are extra blocks, the result is 36. build_dqs_logic_groups adds the
  // 4 back to size its groups.
  return static_cast<unsigned>(m_gid_to_dqs_map.size()) - m_num_extra_dqs_logic_blocks;
}

// A bank has a leveling block unless its name contains a capital 'Q' at any place. With the names
// 3A, 3B and QL the count is 2.
unsigned FABGEN3_BROMIX_DQS_LOGIC_BUILDER::get_num_leveling_blocks() const {
  unsigned count = 0;
  for (const std::string& name : m_io_bank_names)
    if (name.find('Q') == std::string::npos) ++count;
  return count;
}

// Turns an IO bank index into the instance number within one row kind's interface groups. The bank
// must already have been met by get_io_bank_index_from_func_name with the same is_vio; otherwise
// this reports and returns NO_INDEX.
unsigned FABGEN3_BROMIX_DQS_LOGIC_BUILDER::get_leveling_interface_index(unsigned io_bank_index, bool is_vio) const {
  const GID_INDEX_MAP* interface_map = is_vio ? &m_leveling_vio_interface_map : &m_leveling_hio_interface_map;
  const auto interface_iter = interface_map->find(io_bank_index);
  if (!FABGEN3_CHECK(interface_iter != interface_map->end(), "interface_iter != interface_map->end()")) return NO_INDEX;
  return interface_iter->second;
}

// ================================================================ destruction

FABGEN3_BROMIX_DQS_LOGIC_BUILDER::~FABGEN3_BROMIX_DQS_LOGIC_BUILDER() {
  // The flag is read through a validity test first, so a device that does not define it counts as
  // not LAB-only.
  const bool logic_only = m_basic_info->is_valid_bool_enum(DEV_BASIC_INFO_BOOL_LAB_ONLY) &&
                          m_basic_info->get_bool_data(DEV_BASIC_INFO_BOOL_LAB_ONLY);

  // The column maps are created with FABGEN3_NEW in get_io_bank_index_from_func_name and belong to
  // this object, so they are released here.
  for (auto& row : m_leveling_io_bank_map) {
    COLUMN_MAP* col_map = row.second;
    if (!FABGEN3_CHECK(col_map != nullptr, "col_map != NULL")) continue;
    FABGEN3_DELETE(col_map);
    row.second = nullptr;
  }

  const unsigned num_hio_leveling = static_cast<unsigned>(m_leveling_hio_interface_map.size());
  const unsigned num_vio_leveling = static_cast<unsigned>(m_leveling_vio_interface_map.size());
  const unsigned TOTAL_LEVELING = get_num_leveling_blocks();
  // The interface maps grow as leveling "$CRAM" lines are read. With LAB-only data they may be
  // empty, and the comparison with the bank count would then report without cause.
  if (!logic_only)
    FABGEN3_CHECK((num_hio_leveling + num_vio_leveling) == TOTAL_LEVELING,
                  "(num_hio_leveling + num_vio_leveling) == TOTAL_LEVELING");

  // Without node 23 the lists have no place; everything else is freed all the same.
  if (ASMDB_DIRT_INNER* node = get_gid_list_node()) {
    // List i holds the bank whose leveling interface index is i; it ends at the first index
    // that no bank has.
    const auto write_list = [node](int leaf_number, const GID_INDEX_MAP& interface_map) {
      // The node receives the leaf before it is filled, and the values go in through the same
      // pointer. The leaf is not deleted here because it is now part of the tree.
      ASMDB_DIRT_INTEGER* leaf = FABGEN3_NEW(ASMDB_DIRT_INTEGER, static_cast<ASMDB_DIRT_TYPE>(leaf_number));
      node->add_child(leaf);
      // Inverts the map from bank-to-index into index-to-bank. If bank 5 has index 0 and bank 2
      // has index 1, the list becomes 5, 2.
      std::map<uint32_t, uint32_t> bank_of_index;
      for (const auto& entry : interface_map) bank_of_index.emplace(entry.second, entry.first);
      // The loop has no upper limit of its own; it ends because the map is finite, so some index
      // is bound to be missing.
      for (uint32_t i = 0;; ++i) {
        const auto it = bank_of_index.find(i);
        if (it == bank_of_index.end()) break;
        leaf->add_value(it->second);
      }
      return leaf;
    };
    const ASMDB_DIRT_INTEGER* leveling_cache_hio = write_list(LEVELING_IF_HIO, m_leveling_hio_interface_map);
    // The length equals the map's size only if the indexes run from 0 without a gap or a
    // duplicate. Either fault would end the list early or drop a bank, and this check reports it.
    FABGEN3_CHECK(leveling_cache_hio->get_length() == num_hio_leveling,
                  "leveling_cache_hio->get_length() == num_hio_leveling");
    const ASMDB_DIRT_INTEGER* leveling_cache_vio = write_list(LEVELING_IF_VIO, m_leveling_vio_interface_map);
    FABGEN3_CHECK(leveling_cache_vio->get_length() == num_vio_leveling,
                  "leveling_cache_vio->get_length() == num_vio_leveling");
  }
}

// ================================================================ build phase

void FABGEN3_BROMIX_DQS_LOGIC_BUILDER::build_dqs_logic_groups(ASMDB_DIE* die) {
  // The block groups cover both row kinds and include the extra blocks, unlike the interface
  // groups, which are sized per row kind from the DQS pads alone.
  const unsigned dqs_logic_count = get_num_dqs_logic_blocks() + m_num_extra_dqs_logic_blocks;
  const unsigned leveling_count = get_num_leveling_blocks();

  fabgen3_add_dqs_plain_rows(die, DQS_LOGIC_PLAIN_ROWS, sizeof DQS_LOGIC_PLAIN_ROWS / sizeof DQS_LOGIC_PLAIN_ROWS[0],
                             dqs_logic_count, DQS_LOGIC_BLOCK);
  fabgen3_add_dqs_leveling_groups(die, leveling_count, LEVELING_BLOCK);
  add_named_groups(die, NAMED_GROUPS, dqs_logic_count, leveling_count);
  // The "$CFF" table has rows for these groups, so the same family test has to be used when the
  // bits are read.
  if (is_molta()) add_named_groups(die, MOLTA_GROUPS, dqs_logic_count, leveling_count);
  add_named_groups(die, COMMON_GROUPS, dqs_logic_count, leveling_count);
}

// Builds the interface groups of one row kind; the caller runs it once for each kind the die has.
// Instances are numbered within the row kind, so the counts come from that kind's map and bank
// total. The handlers check their instance numbers against the same values.
void FABGEN3_BROMIX_DQS_LOGIC_BUILDER::build_dqs_logic_interface_archgroups(ASMDB_DIE* die, unsigned A, unsigned B,
                                                                            unsigned C, bool is_vio) {
  // A new die: the groups found in another (whose address it may take) are not its own.
  m_fill_in_groups[is_vio].forget();
  const ASMDB_TRANSLATOR* translator = ASMDB_TRANSLATOR::get_instance();
  // Extra bank blocks are not part of these side maps' role as pad indexes: the constructor passes
  // just m_gid_to_dqs_map when it numbers them, so they get no interface instance.
  const unsigned dqs_logic_count =
      static_cast<unsigned>(is_vio ? m_gid_to_dqs_vio_map.size() : m_gid_to_dqs_hio_map.size());
  const unsigned leveling_count = is_vio ? m_num_leveling_vio : m_num_leveling_hio;
  const int dqs_logic_block = is_vio ? DQS_LOGIC_IF_VIO : DQS_LOGIC_IF_HIO;
  const int leveling_block = is_vio ? LEVELING_IF_VIO : LEVELING_IF_HIO;

  // One group per table row, thus 23 groups. Inputs with several lines, such as type 323 with
  // indexes 0 to 6, get a group for each line.
  for (const INPUT_LEIM_ROW& row : DQS_LOGIC_INPUT_ROWS)
    fabgen3_add_dqs_input_leim_group(die, row.type, row.index, dqs_logic_count, dqs_logic_block, A, B, C);
  // The leveling types are not indexed, hence -1; leveling_group looks them up with the same
  // value.
  for (int type : LEVELING_INPUT_TYPES)
    fabgen3_add_dqs_input_leim_group(die, type, -1, leveling_count, leveling_block, A, B, C);
  for (int type : DQS_LOGIC_CLKMUX_TYPES)
    add_clkmux_group(die, translator, type, dqs_logic_count, dqs_logic_block, clkmux_settings(is_vio));
  // The number of settings depends on the row kind, not on the kind of block, so leveling and DQS
  // logic muxes share clkmux_settings.
  for (int type : LEVELING_CLKMUX_TYPES)
    add_clkmux_group(die, translator, type, leveling_count, leveling_block, clkmux_settings(is_vio));
}

// ================================================================ LEIM hole filling

void FABGEN3_BROMIX_DQS_LOGIC_BUILDER::fill_in_half_populated_leim_archgroup(ASMDB_DIE* die, unsigned expected_holes,
                                                                             bool is_vio) {
  // The counts have to be the ones the groups were built with, because they say how many instances
  // are processed. Both methods derive them from the same maps and totals.
  const unsigned dqs_logic_count =
      static_cast<unsigned>(is_vio ? m_gid_to_dqs_vio_map.size() : m_gid_to_dqs_hio_map.size());
  const unsigned leveling_count = is_vio ? m_num_leveling_vio : m_num_leveling_hio;
  // The index is the bool itself: 0 for horizontal rows and 1 for vertical rows. Each kind keeps
  // its own list, and building that kind's groups makes the list forget what it holds.
  FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_STD>& groups = m_fill_in_groups[is_vio];
  groups.start_pass();
  // Handles one LEIM group. A group that is not found is reported and passed over, and the
  // remaining ones are still processed.
  const auto process = [&](int type, int index, int block_type, unsigned count) {
    ASMDB_ARCH_GROUP_STD* arch_group = groups.find(die, T(type), index, B(block_type));
    if (!FABGEN3_CHECK(arch_group != nullptr, "arch_group != NULL")) return;
    post_process_leim_archgroup(arch_group, expected_holes, count);
  };
  for (const INPUT_LEIM_ROW& row : DQS_LOGIC_INPUT_ROWS)
    process(row.type, row.index, is_vio ? DQS_LOGIC_IF_VIO : DQS_LOGIC_IF_HIO, dqs_logic_count);
  // The clock-mux groups are left out on purpose of this pass: it works on the same LEIM types
  // that the build phase made from A, B and C.
  for (int type : LEVELING_INPUT_TYPES) process(type, -1, is_vio ? LEVELING_IF_VIO : LEVELING_IF_HIO, leveling_count);
}

void FABGEN3_BROMIX_DQS_LOGIC_BUILDER::post_process_leim_archgroup(ASMDB_ARCH_GROUP_STD* group, unsigned expected_holes,
                                                                   unsigned instance_count) const {
  fabgen3_post_process_leim_instances(group, expected_holes, instance_count, FABGEN3_THIS_FILE);
}

// ================================================================ "$CFF" readers

bool FABGEN3_BROMIX_DQS_LOGIC_BUILDER::read_rba_cff_dqs_logic(FABGEN_RBA_FILE& file,
                                                              FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                              ASMDB_DIE* die) {
  // The pad-name map leads from a line's pad to its gid and the gid map from there to the block
  // instance, so both have to be complete; the constructor has filled them. The is_molta() flag
  // goes with the table rows that are marked true.
  return fabgen3_read_dqs_logic_cff(file, parser, die, DQS_LOGIC_CFF_TABLE, m_dqs_padname_gid_map, m_gid_to_dqs_map,
                                    is_molta(), FABGEN3_THIS_FILE);
}

// Takes over with the prefix of the first line already read by the parser. Each pass reads the
// rest of one line and then the prefix of the next, so on return the parser stands on the first
// line of another kind, ready for that line's reader. The result is false when no further line was
// found.
bool FABGEN3_BROMIX_DQS_LOGIC_BUILDER::read_rba_cff_leveling(FABGEN_RBA_FILE& rba_file,
                                                             FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser,
                                                             ASMDB_DIE* die) {
  const unsigned NUM_IO_BANKS = get_num_leveling_blocks();
  bool more = true;
  std::string bit_name;
  // `more` is tested first: after a failed prefix read the parser's name no longer describes a new
  // line and must not be relied on.
  while (more && rba_line_parser->get_cff_name() == "DDR_CFF_LEV") {
    // Created anew for each line and before the read, so that it reports on this line's token.
    const FABGEN3_REFUSED_TOKENS refused(rba_file);
    rba_file >> bit_name;
    // A line cut short writes nothing.
    if (refused.any()) {
      // The next prefix has to be read before going round again; otherwise the loop would stay on
      // the same line.
      more = rba_line_parser->read_rba_cff_prefix(rba_file);
      continue;
    }
    // The bit's number within the leveling block is the number at the end of the name, while the
    // position in the bit stream comes from the parser's bit address.
    const unsigned bit = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name.c_str()));
    const int bit_position = rba_line_parser->get_bit_address();

    // The bank that the "$CRAM" leveling lines recorded at the block's place.
    bool have_index = false;
    // A failure in one of the nested checks below leaves have_index false. The line then sets no
    // bit, but reading goes on with the next one.
    uint32_t leveling_index = 0;
    uint32_t x = 0, y = 0;
    // "$CFF" lines give an address-map position, whereas the bank map is keyed by the X and Y that
    // the "$CRAM" lines carried. The translation bridges the two.
    if (FABGEN3_CHECK(m_address_map != nullptr &&
                          m_address_map->get(static_cast<uint32_t>(rba_line_parser->get_x()),
                                             static_cast<uint32_t>(rba_line_parser->get_y()), nullptr, &x, &y),
                      "this->m_address_map->get(col, row, &map_str, &x, &y)")) {
      // The outer key is the row and the inner key the column, the same nesting that
      // get_io_bank_index_from_func_name writes.
      const auto row_iter = m_leveling_io_bank_map.find(y);
      if (FABGEN3_CHECK(row_iter != this->m_leveling_io_bank_map.end(),
                        "row_iter != this->m_leveling_io_bank_map.end()")) {
        const COLUMN_MAP* col_map = row_iter->second;
        if (FABGEN3_CHECK(col_map != nullptr, "col_map != NULL")) {
          const auto col_iter = col_map->find(x);
          if (FABGEN3_CHECK(col_iter != col_map->end(), "col_iter != col_map->end()")) {
            // This is the IO bank index, not the interface index. The groups of block type 54 have
            // one instance per bank over the whole die, so a place recorded with bank 4 writes
            // instance 4, whatever the bank's interface number is.
            leveling_index = col_iter->second;
            // The groups were built with this many instances, so a larger index would write
            // outside them.
            have_index = FABGEN3_CHECK(leveling_index < NUM_IO_BANKS, "leveling_index < NUM_IO_BANKS");
          }
        }
      }
    }

    // The bit belongs either to a mux or to a plain switch. The pointer of the other kind is null,
    // and when both are null the line has no effect.
    const FABGEN3_DQS_LEVELING_BIT target = fabgen3_find_dqs_leveling_bit(die, bit, LEVELING_BLOCK, FABGEN3_THIS_FILE);
    if (target.select != nullptr && have_index) target.select->set_mux_bit_value(bit_position, 0, leveling_index, 0);
    if (target.sw != nullptr && have_index) target.sw->set_bit_value(bit_position, leveling_index);
    more = rba_line_parser->read_rba_cff_prefix(rba_file);
  }
  return more;
}

// ================================================================ "$CRAM" name lookups

unsigned FABGEN3_BROMIX_DQS_LOGIC_BUILDER::get_io_bank_index_from_func_name(
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, const std::string& func_name, bool is_vio) {
  // A name without the leveling marker is reported, but the lookup still goes on; what decides is
  // the bank name at the end.
  FABGEN3_CHECK(contains(func_name, "RWLVLR"), "strstr(func_name.c_str(), \"RWLVLR\") != NULL");

  // The bank name is what follows the last "CLK"; a name without one names no bank.
  const std::size_t clk = func_name.rfind("CLK");
  uint32_t io_bank_index = 0;
  bool found = false;
  if (clk != std::string::npos) {
    // Skips the three letters of "CLK". The start may equal the length of the name, which compare
    // still accepts.
    const std::size_t start = clk + 3;
    for (std::size_t i = 0; i < m_io_bank_names.size() && !found; ++i) {
      // Compares the whole rest of the name, so a tail of "3A1" does not match bank 3A. For a name
      // ending in "CLK3A" the tail is "3A", and the result is that bank's position in the list.
      if (func_name.compare(start, std::string::npos, m_io_bank_names[i]) == 0) {
        io_bank_index = static_cast<uint32_t>(i);
        found = true;
      }
    }
  }
  // Leaves before anything is recorded, so an unknown bank name changes neither the place map nor
  // the interface map.
  if (!FABGEN3_CHECK(found, "found")) return NO_INDEX;

  const uint32_t row = static_cast<uint32_t>(rba_line_parser->get_y());
  const uint32_t col = static_cast<uint32_t>(rba_line_parser->get_x());
  // Remembers the bank at this line's place for read_rba_cff_leveling. The column map of a row is
  // created on first use and is owned by this object.
  auto row_iter = m_leveling_io_bank_map.find(row);
  if (row_iter == m_leveling_io_bank_map.end())
    row_iter = m_leveling_io_bank_map.emplace(row, FABGEN3_NEW(COLUMN_MAP)).first;
  COLUMN_MAP* col_map = row_iter->second;
  if (FABGEN3_CHECK(col_map != nullptr, "col_map != NULL")) {
    const auto col_iter = col_map->find(col);
    // The first line at a place decides. Later lines for the same place should name the same bank;
    // if one does not, that is reported and the first entry stays.
    if (col_iter == col_map->end())
      col_map->emplace(col, io_bank_index);
    else
      FABGEN3_CHECK(col_iter->second == io_bank_index, "col_iter->second == io_bank_index");
  }

  GID_INDEX_MAP& interface_map = is_vio ? m_leveling_vio_interface_map : m_leveling_hio_interface_map;
  // The size before the insertion is the next free index, so banks are numbered from 0 in the
  // order they first appear. The sequence 5, 2, 5 gives bank 5 index 0 and bank 2 index 1. This
  // dense numbering is what lets the destructor write its lists without gaps.
  const uint32_t interface_map_size = static_cast<uint32_t>(interface_map.size());
  const auto interface_iter = interface_map.find(io_bank_index);
  if (interface_iter == interface_map.end())
    interface_map.emplace(io_bank_index, interface_map_size);
  else
    FABGEN3_CHECK(interface_iter->second < interface_map_size, "interface_iter->second < interface_map_size");
  // Returns the IO bank index; leveling_instance gets the interface index from it in a second
  // step.
  return io_bank_index;
}

// Finds the DQS pad behind a node name and returns its number within the row kind. The name's
// coordinates are mirrored and translated to a die location, the pad there tells the IO bank, and
// the bank decides whether the DQS pad is at this place or one position further on.
unsigned FABGEN3_BROMIX_DQS_LOGIC_BUILDER::get_dqs_logic_interface_index(
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, const std::string& func_name, bool is_vio) const {
  (void)rba_line_parser;
  int64_t R = 0, C = 0;
  fabgen3_parse_dqs_logic_name(func_name, &R, &C, FABGEN3_THIS_FILE);

  // Mirrored against the extents, in 32-bit two's complement as the address map keys.
  const auto mirror = [](int32_t extent, int64_t n) { return static_cast<uint32_t>(extent - n - 1); };
  // With an extent of 60, R = 4 gives 60 - 4 - 1 = 55, so 0 and 59 change places. A value of 60 or
  // more wraps to a large unsigned number: 60 gives 4294967295.
  uint32_t prow2 = mirror(m_y_extent, R);
  uint32_t pcol2 = mirror(m_x_extent, C);
  uint32_t col = 0, row = 0;
  // Nothing can be looked up without a translated place, so the method ends here instead of using
  // column 0 and row 0.
  if (!FABGEN3_CHECK(m_address_map != nullptr && m_address_map->get(pcol2, prow2, nullptr, &col, &row),
                     "this->m_address_map->get(pcol2, prow2, &map_str, &col, &row)"))
    return NO_INDEX;
  DEV_LOCATION location;
  location[DEV_LOCATION_X] = static_cast<int>(col);
  location[DEV_LOCATION_Y] = static_cast<int>(row);
  // The pad is looked up at Z 0, and the shifts below change X or Y while keeping this Z.
  location[DEV_LOCATION_Z] = 0;

  const DEV_ELEMENT_DESC* io_desc = m_basic_info->get_element_by_enum(IO_ELEMENT);
  const DEV_ELEMENT_DESC* io_pad_desc = m_basic_info->get_element_by_enum(IO_PAD_ELEMENT);
  if (!FABGEN3_CHECK((io_desc != nullptr) && (io_pad_desc != nullptr), "(io_desc != NULL) && (io_pad_desc != NULL)"))
    return NO_INDEX;

  // At first this pad just serves to find the IO bank. Its gid is the final one only for banks
  // that need no shift.
  uint32_t gid = m_die_info->get_gid_at_location(location, io_pad_desc);
  FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
  const DEV_PAD* dev_pad = m_pad_info->get_pad_by_global_id(gid);
  if (!FABGEN3_CHECK(dev_pad != nullptr, "dev_pad != NULL")) return NO_INDEX;
  FABGEN3_CHECK(dev_pad->is_valid_int_enum(DEV_PAD_INT_IO_BANK_ID),
                "dev_pad->is_valid_int_enum(DEV_PAD_INT_IO_BANK_ID)");
  const uint32_t io_bank_id = static_cast<uint32_t>(dev_pad->get_int_data(DEV_PAD_INT_IO_BANK_ID));
  // The id indexes the name list directly, so it has to be within range before it is used.
  if (!FABGEN3_CHECK(io_bank_id < m_io_bank_names.size(), "io_bank_id < this->m_io_bank_names.size()")) return NO_INDEX;

  // The first character of the pad's bank name says where the DQS pad sits.
  const std::string& bank_name = m_io_bank_names[io_bank_id];
  // Takes the first character alone, so bank 3A counts as 3. An empty name gives -1 and lands in
  // the default case, like any number outside 1 to 8.
  const int bank_number = bank_name.empty() ? -1 : gen_atoi(bank_name.substr(0, 1));
  // For banks 1, 4, 6 and 7 the place from the name already holds the DQS pad, so location and gid
  // stay as they are.
  switch (bank_number) {
    case 1:
    case 4:
    case 6:
    case 7:
      break;
    case 3:
    case 8:
      // Banks 3 and 8 have the pad one column further on in the name's counting. Because of the
      // mirroring this lowers the key by one: with an extent of 100 and C = 10, it goes from 89 to
      // 88.
      pcol2 = mirror(m_x_extent, C + 1);
      if (!FABGEN3_CHECK(m_address_map->get(pcol2, prow2, nullptr, &col, &row),
                         "this->m_address_map->get(pcol2, prow2, &map_str, &col, &row)"))
        return NO_INDEX;
      // The lookup also overwrites `row`, but just X is taken over, so Y remains that of the first
      // translation.
      location[DEV_LOCATION_X] = static_cast<int>(col);
      // The gid has to be read again after the move; the old one still names the neighbouring pad.
      gid = m_die_info->get_gid_at_location(location, io_pad_desc);
      break;
    case 2:
    case 5:
      // The same shift along Y for banks 2 and 5: R + 1 is mirrored, and X keeps its first value.
      prow2 = mirror(m_y_extent, R + 1);
      if (!FABGEN3_CHECK(m_address_map->get(pcol2, prow2, nullptr, &col, &row),
                         "this->m_address_map->get(pcol2, prow2, &map_str, &col, &row)"))
        return NO_INDEX;
      location[DEV_LOCATION_Y] = static_cast<int>(row);
      gid = m_die_info->get_gid_at_location(location, io_pad_desc);
      break;
    default:
      // The bank is reported, and the lookup goes on with the place that was not shifted.
      FABGEN3_REPORT("bad DQS case found");
      break;
  }

  // Checks the final place, after any shift, with the IO element. A mismatch is reported and does
  // not stop the index lookup.
  const int phys_impl = fabgen3_dqs_io_phys_impl(m_die_info, location, io_desc, FABGEN3_THIS_FILE);
  FABGEN3_CHECK(phys_impl == DEV_PHYS_IMPL_DQS, "phys_impl == DEV_PHYS_IMPL_DQS");
  // The side map numbers the pads of one row kind, which is how the interface groups are laid out.
  // The die-wide number from m_gid_to_dqs_map would point to a wrong instance.
  return fabgen3_dqs_side_index(is_vio ? m_gid_to_dqs_vio_map : m_gid_to_dqs_hio_map, gid, NO_INDEX, FABGEN3_THIS_FILE);
}

// ================================================================ "$CRAM" handlers

void FABGEN3_BROMIX_DQS_LOGIC_BUILDER::write_clkmux(ASMDB_ARCH_GROUP_STD* group, unsigned instance, int bit_position,
                                                    const std::string& source_name, bool is_vio,
                                                    const char* unsupported_source) const {
  // Setting 0 stands for the CLKMXIN source, and the numbered clocks follow from 1. "CLKMXIN" has
  // to be tested first because it contains "CLK" itself.
  unsigned bit_index = 0;
  if (contains(source_name, "CLKMXIN")) {
    bit_index = 0;
  } else if (contains(source_name, "CLK")) {
    // The shift by one leaves setting 0 free: a source ending in CLK5 takes setting 6, the last
    // one on a horizontal row, and CLK8 takes setting 9, the last one on a vertical row.
    bit_index = trailing_number(source_name) + 1;
    // The limits repeat the numbers of clkmux_settings, with which the muxes were built. Change
    // them in both places.
    if (!FABGEN3_CHECK(bit_index < static_cast<uint32_t>(is_vio ? 10 : 7),
                       "bit_index < static_cast<DWORD>(is_vio ? 10 : 7)"))
      return;
  } else {
    // Setting 0 is the LEIM-driven input's: a source of no known kind does not take it.
    FABGEN3_REPORT(unsupported_source);
    return;
  }
  group->set_mux_bit_value(bit_position, bit_index, instance, 0);
}

void FABGEN3_BROMIX_DQS_LOGIC_BUILDER::write_input_leim_2(ASMDB_ARCH_GROUP_STD* group, unsigned instance,
                                                          int bit_position, unsigned stage2_setting) const {
  // The second-stage setting is passed on unchanged; no index cache is involved, unlike in the
  // first stage.
  fabgen3_write_leim_2(group, instance, bit_position, stage2_setting, FABGEN3_THIS_FILE);
}

void FABGEN3_BROMIX_DQS_LOGIC_BUILDER::write_input_leim_1(ASMDB_ARCH_GROUP_STD* group, unsigned instance,
                                                          int bit_position, unsigned* line_index,
                                                          FABGEN_MUX_INDEX_CACHE* cache) const {
  // The cache turns the combination of lines in line_index into a first-stage setting. It has to
  // be the cache of this block and this input, which the callers select.
  fabgen3_write_leim_first_stage(group, instance, bit_position, line_index, cache->get_mux_index(line_index),
                                 FABGEN3_DQS_LEIM_1_TEXTS, FABGEN3_THIS_FILE);
}

// Adds the range check against the row kind's block count to the name lookup. The callers then
// have a single failure value to test, NO_INDEX.
unsigned FABGEN3_BROMIX_DQS_LOGIC_BUILDER::dqs_logic_instance(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser,
                                                              const std::string& func_name, bool is_vio) const {
  const unsigned INDEX = get_dqs_logic_interface_index(rba_line_parser, func_name, is_vio);
  if (!FABGEN3_CHECK(INDEX < (is_vio ? this->m_gid_to_dqs_vio_map.size() : this->m_gid_to_dqs_hio_map.size()),
                     "INDEX < (is_vio ? this->m_gid_to_dqs_vio_map.size() : this->m_gid_to_dqs_hio_map.size())"))
    return NO_INDEX;
  return INDEX;
}

// Resolves a leveling name in two steps, first to the IO bank and then to the instance within the
// row kind. It is not const because the first step records the bank, its place and, for a new
// bank, its interface index. io_bank_index is written on success only.
unsigned FABGEN3_BROMIX_DQS_LOGIC_BUILDER::leveling_instance(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser,
                                                             const std::string& func_name, bool is_vio,
                                                             unsigned* io_bank_index) {
  const unsigned NUM_LEVELING_BLOCKS = get_num_leveling_blocks();
  const unsigned LEVELING_INDEX = get_io_bank_index_from_func_name(rba_line_parser, func_name, is_vio);
  // LEVELING_INDEX is a position in the full list of bank names, but the limit counts just the
  // names without a 'Q'. A leveling bank passes only if fewer than that many names stand before
  // it, so the names with a 'Q' belong at the end of the list.
  if (!FABGEN3_CHECK(LEVELING_INDEX < NUM_LEVELING_BLOCKS, "LEVELING_INDEX < NUM_LEVELING_BLOCKS")) return NO_INDEX;
  // Has to follow the call above, which is what enters the bank in the interface map.
  const unsigned INDEX = get_leveling_interface_index(LEVELING_INDEX, is_vio);
  if (!FABGEN3_CHECK(INDEX < NUM_LEVELING_BLOCKS, "INDEX < NUM_LEVELING_BLOCKS")) return NO_INDEX;
  // The row kind's groups have fewer instances than both kinds together.
  if (!FABGEN3_CHECK(INDEX < (is_vio ? this->m_num_leveling_vio : this->m_num_leveling_hio),
                     "INDEX < (is_vio ? this->m_num_leveling_vio : this->m_num_leveling_hio)"))
    return NO_INDEX;
  *io_bank_index = LEVELING_INDEX;
  return INDEX;
}

// Finds the LEIM group for an input name and also returns the input's slot, which the first-stage
// handler needs to select its cache. `flush` merely chooses how the error output ends the line.
// The result may be null, and the callers have to test for it.
ASMDB_ARCH_GROUP_STD* FABGEN3_BROMIX_DQS_LOGIC_BUILDER::dqs_logic_input_group(ASMDB_DIE* die,
                                                                              const std::string& func_name, bool is_vio,
                                                                              bool flush, unsigned* position) const {
  // These values remain if the name is unknown: after the report the lookup runs with type 0 and
  // index -1, and its result is checked like any other.
  DQS_LOGIC_INPUT input = {0, -1, 0};
  if (!find_dqs_logic_input(func_name, &input)) {
    CERR << func_name;
    if (flush)
      CERR << std::endl;
    else
      CERR << "\n";
    FABGEN3_REPORT("Don't know how to process this DQS Logic LEIM");
  }
  *position = input.position;
  ASMDB_ARCH_GROUP_STD* arch_group =
      fabgen_find_arch_group_std(die, T(input.type), input.index, B(is_vio ? DQS_LOGIC_IF_VIO : DQS_LOGIC_IF_HIO));
  FABGEN3_CHECK(arch_group != nullptr, "arch_group != NULL");
  return arch_group;
}

// Serves both the clock muxes and the LEIMs, since one table row gives the two group types of a
// clock. `clkmux` selects the type and the error text. The slot has meaning for the LEIM caches
// alone; the clock-mux handler ignores it.
ASMDB_ARCH_GROUP_STD* FABGEN3_BROMIX_DQS_LOGIC_BUILDER::leveling_group(ASMDB_DIE* die, const std::string& func_name,
                                                                       bool is_vio, bool clkmux, unsigned* slot) const {
  LEVELING_INPUT input = {0, 0, 0};
  if (!find_leveling_input(func_name, &input)) {
    CERR << func_name;
    if (clkmux) {
      CERR << "\n";
      FABGEN3_REPORT("Don't know how to process this LEVELING CLKMUX");
    } else {
      CERR << std::endl;
      FABGEN3_REPORT("Don't know how to process this LEVELING LEIM");
    }
  }
  *slot = input.slot;
  // Leveling groups are unindexed, so the clock decides the type and the row kind decides the
  // block type.
  ASMDB_ARCH_GROUP_STD* arch_group = fabgen_find_arch_group_std(die, T(clkmux ? input.clkmux_type : input.leim_type),
                                                                -1, B(is_vio ? LEVELING_IF_VIO : LEVELING_IF_HIO));
  FABGEN3_CHECK(arch_group != nullptr, "arch_group != NULL");
  return arch_group;
}

// Sets one clock-mux bit of a DQS logic block. The destination name gives the instance and the
// group, and the source name gives the setting. The instance comes first, so a name without a
// valid pad writes nothing.
void FABGEN3_BROMIX_DQS_LOGIC_BUILDER::handle_dqs_logic_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser,
                                                               ASMDB_DIE* die, const std::string& func_name,
                                                               const std::string& source_name, bool is_vio) {
  const unsigned INDEX = dqs_logic_instance(rba_line_parser, func_name, is_vio);
  if (INDEX == NO_INDEX) return;
  const int type = dqs_logic_clkmux_type(func_name);
  if (type == 0) {
    CERR << func_name << "\n";
    FABGEN3_REPORT("Don't know how to process this DQS Logic CLKMUX");
  }
  ASMDB_ARCH_GROUP_STD* arch_group =
      fabgen_find_arch_group_std(die, T(type), -1, B(is_vio ? DQS_LOGIC_IF_VIO : DQS_LOGIC_IF_HIO));
  // An unknown name goes on to the lookup with type 0 after its report, so this test is what ends
  // the method in that case.
  if (!FABGEN3_CHECK(arch_group != nullptr, "arch_group != NULL")) return;
  write_clkmux(arch_group, INDEX, rba_line_parser->get_bit_address(), source_name, is_vio,
               "unsupported DQS LOGIC CLKMUX source node");
}

// The source has already been reduced to a setting number by the caller, so just the destination
// has to be resolved here.
void FABGEN3_BROMIX_DQS_LOGIC_BUILDER::handle_dqs_logic_input_leim_2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser,
                                                                     ASMDB_DIE* die, const std::string& func_name,
                                                                     unsigned stage2_setting, bool is_vio) {
  const unsigned INDEX = dqs_logic_instance(rba_line_parser, func_name, is_vio);
  if (INDEX == NO_INDEX) return;
  // Required by the shared lookup but not used further: the second stage has no index cache.
  unsigned position = 0;
  ASMDB_ARCH_GROUP_STD* arch_group = dqs_logic_input_group(die, func_name, is_vio, false, &position);
  if (arch_group == nullptr) return;
  write_input_leim_2(arch_group, INDEX, rba_line_parser->get_bit_address(), stage2_setting);
}

// Sets a first-stage bit. Beyond the instance and the group it needs the index cache of this very
// input, since the setting depends on the combination of lines that the cache knows.
void FABGEN3_BROMIX_DQS_LOGIC_BUILDER::handle_dqs_logic_input_leim_1(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser,
                                                                     ASMDB_DIE* die, const std::string& func_name,
                                                                     unsigned* line_index,
                                                                     INDEX_CACHES& dqs_logic_index_cache,
                                                                     unsigned labline_limit, bool is_vio) {
  (void)labline_limit;
  const unsigned INDEX = dqs_logic_instance(rba_line_parser, func_name, is_vio);
  if (INDEX == NO_INDEX) return;
  unsigned position = 0;
  ASMDB_ARCH_GROUP_STD* arch_group = dqs_logic_input_group(die, func_name, is_vio, true, &position);
  if (arch_group == nullptr) return;
  // Horizontal-row blocks first; 64-bit so that no count wraps into a valid entry.
  const uint64_t block = (is_vio ? m_gid_to_dqs_hio_map.size() : 0) + INDEX;
  // The cache vector holds a run of 23 caches per block. With 20 horizontal blocks, vertical
  // instance 3 is block 23; its input NEN3 has position 16, so the entry is 23 * 23 + 16 = 545.
  const uint64_t cache_index = block * NUM_DQS_LOGIC_INPUTS + position;
  // Guards against a cache vector that was built for fewer blocks than the maps hold, and against
  // a position beyond the table.
  if (!FABGEN3_CHECK(cache_index < dqs_logic_index_cache.size(), "cache_index < dqs_logic_index_cache.size()")) return;
  // The group takes the instance within the row kind, while the cache was chosen with the number
  // over both kinds. Mixing up the two would go unnoticed on horizontal rows, where they are
  // equal.
  write_input_leim_1(arch_group, INDEX, rba_line_parser->get_bit_address(), line_index,
                     dqs_logic_index_cache[static_cast<std::size_t>(cache_index)]);
}

void FABGEN3_BROMIX_DQS_LOGIC_BUILDER::handle_leveling_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser,
                                                              ASMDB_DIE* die, const std::string& func_name,
                                                              const std::string& source_name, bool is_vio) {
  unsigned io_bank_index = 0, slot = 0;
  // Also records the bank at this line's place, as in the other two leveling handlers. A clock-mux
  // line alone is therefore enough for the "$CFF" reader to find the bank later.
  const unsigned INDEX = leveling_instance(rba_line_parser, func_name, is_vio, &io_bank_index);
  if (INDEX == NO_INDEX) return;
  ASMDB_ARCH_GROUP_STD* arch_group = leveling_group(die, func_name, is_vio, true, &slot);
  if (arch_group == nullptr) return;
  write_clkmux(arch_group, INDEX, rba_line_parser->get_bit_address(), source_name, is_vio,
               "unsupported LEVELING CLKMUX source node");
}

void FABGEN3_BROMIX_DQS_LOGIC_BUILDER::handle_leveling_input_leim_2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser,
                                                                    ASMDB_DIE* die, const std::string& func_name,
                                                                    unsigned stage2_setting, bool is_vio) {
  unsigned io_bank_index = 0, slot = 0;
  const unsigned INDEX = leveling_instance(rba_line_parser, func_name, is_vio, &io_bank_index);
  if (INDEX == NO_INDEX) return;
  // The false selects the LEIM type of the clock instead of its clock-mux type.
  ASMDB_ARCH_GROUP_STD* arch_group = leveling_group(die, func_name, is_vio, false, &slot);
  if (arch_group == nullptr) return;
  write_input_leim_2(arch_group, INDEX, rba_line_parser->get_bit_address(), stage2_setting);
}

// Differs from the DQS logic version in how the cache is chosen: caches are laid out per IO bank,
// so no offset for the row kind is needed.
void FABGEN3_BROMIX_DQS_LOGIC_BUILDER::handle_leveling_input_leim_1(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser,
                                                                    ASMDB_DIE* die, const std::string& func_name,
                                                                    unsigned* line_index,
                                                                    INDEX_CACHES& leveling_index_cache,
                                                                    unsigned labline_limit, bool is_vio) {
  (void)labline_limit;
  unsigned io_bank_index = 0, slot = 0;
  const unsigned INDEX = leveling_instance(rba_line_parser, func_name, is_vio, &io_bank_index);
  if (INDEX == NO_INDEX) return;
  ASMDB_ARCH_GROUP_STD* arch_group = leveling_group(die, func_name, is_vio, false, &slot);
  if (arch_group == nullptr) return;
  // The leveling caches are the IO bank's, not the interface instance's.
  const uint64_t cache_index = static_cast<uint64_t>(io_bank_index) * NUM_LEVELING_INPUTS + slot;
  // With three caches per bank, DQS_CLK of bank 4 uses entry 4 * 3 + 1 = 13. The vector must
  // therefore reach up to the highest bank index, even if that bank is the first instance of its
  // row kind.
  if (!FABGEN3_CHECK(cache_index < leveling_index_cache.size(), "cache_index < leveling_index_cache.size()")) return;
  // INDEX, the interface instance, addresses the group, and the bank index has already selected
  // the cache. For bank 5 seen first on its row kind these are 0 and 5.
  write_input_leim_1(arch_group, INDEX, rba_line_parser->get_bit_address(), line_index,
                     leveling_index_cache[static_cast<std::size_t>(cache_index)]);
}
