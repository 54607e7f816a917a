// Describes the DQS part of a die and gives its groups their bit addresses, mostly by walking
// constant tables. The constructor numbers the DQS pads and the bank entries and files each DQS
// pad under its clock-tree sub-location. The build methods then create switches and muxes on the
// die, one method per block type or family of rows. The two "$CRAM" readers come last: they turn a
// bit name into a type, an index and a block type, look that group up and store the address. Rows
// of the build tables and of DQS_BITS must therefore agree in these three numbers, because a
// lookup that fails mostly passes in silence.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_dqs"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_dqs.h"

#include <array>
#include <cstring>
#include <iterator>

#include "fabgen3.h"
#include "fabgen3_durne_lines.h"
#include "gen_export.h"

namespace {

// T and B let the tables and calls below use plain ints; neither checks that the number is a known
// enumerator.
ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

// A substring test, so the text may stand anywhere in the name; equals, below, compares the whole
// name.
bool contains(const std::string& name, const char* text) { return std::strstr(name.c_str(), text) != nullptr; }
bool equals(const std::string& name, const char* text) { return gen_strcmp(name.c_str(), text) == 0; }

// Information-tree nodes.
constexpr ASMDB_DIRT_TYPE CLOCK_TREE_NODE = static_cast<ASMDB_DIRT_TYPE>(170);

// Pad data.
constexpr int PAD_BOOL_DQS = 24;
// The pad string read with this number is compared with built names such as "P5A0L", so it has to
// deliver the pin name in that form.
constexpr DEV_PAD_STRING_DATA_ENUM PAD_STRING_NAME = static_cast<DEV_PAD_STRING_DATA_ENUM>(5);

// Block types.
constexpr int LEVELING_BLOCK = 54;
// Named because the reader needs it apart from the tables: the bit of type 362 is written to the
// row's block type and to this one.
constexpr int DQS_DELAY_CHAIN_BLOCK = 196;
// Block type of the groups with index 0 to 11. The clock-tree rows of DQS_BITS carry the same
// number, so change both together.
constexpr int CLOCK_TREE_BLOCK = 137;
// The unindexed clock-tree groups (sub-location 12) are on this block type, whatever type
// the indexed ones get.
constexpr int CLOCK_TREE_UNINDEXED_BLOCK = 136;
// Sub-locations 0 to 11 double as group indexes. Number 12, the one after them, stands for the
// group with index -1.
constexpr unsigned NUM_INDEXED_SUB_LOCATIONS = 12;
constexpr ASM_CLOCK_TREE_SUB_LOCATION UNINDEXED_SUB_LOCATION = static_cast<ASM_CLOCK_TREE_SUB_LOCATION>(12);

// ---------------------------------------------------------------- clock-tree pin tables

// Pin n of a side ("P<n>A0<side>") and its sub-location.
struct CT_PIN {
  // {5, 7} on side L stands for pin "P5A0L" at sub-location 7. Several pins may share a
  // sub-location: for base device 223, P5A0L, P19A0L and P41A0L are all at 7.
  uint8_t n;
  uint8_t sub_location;
};
// The side letter becomes the last character of the pin name. The pins are held by pointer and
// count, since the sides differ in length.
struct CT_SIDE {
  char side;
  const CT_PIN* pins;
  std::size_t num_pins;
};
// Ties a base device to its sides. A device may have fewer than four, as 227 does, so loops must
// go by num_sides.
struct CT_TABLE {
  int base_device;
  const CT_SIDE* sides;
  std::size_t num_sides;
};

// clang-format off
const CT_PIN PINS_223_L[] = {{5, 7}, {6, 1}, {8, 8}, {9, 2}, {11, 10}, {12, 4}, {14, 12}, {16, 6}, {17, 0}, {19, 7}, {20, 1}, {22, 9}, {23, 3}, {30, 8}, {31, 2}, {33, 10}, {34, 4}, {36, 11}, {37, 5}, {39, 12}, {41, 7}, {42, 1}, {44, 9}, {45, 3}, {47, 10}, {48, 4}};
// In this table, as in the other sides, neighbouring pins such as 5 and 6 have sub-locations six
// apart (4 and 10), one from 0 to 5 and one from 6 to 11. Sub-location 12 stands outside this
// pairing.
const CT_PIN PINS_223_R[] = {{5, 4}, {6, 10}, {8, 3}, {9, 9}, {11, 1}, {12, 7}, {14, 12}, {16, 5}, {17, 11}, {19, 4}, {20, 10}, {22, 2}, {23, 8}, {30, 3}, {31, 9}, {33, 1}, {34, 7}, {36, 0}, {37, 6}, {39, 12}, {41, 4}, {42, 10}, {44, 2}, {45, 8}, {47, 1}, {48, 7}};
const CT_PIN PINS_223_T[] = {{1, 0}, {2, 6}, {4, 1}, {5, 7}, {7, 3}, {8, 9}, {10, 4}, {11, 10}, {13, 0}, {14, 6}, {16, 1}, {17, 7}, {19, 3}, {20, 9}, {22, 4}, {23, 10}, {25, 0}, {26, 6}, {28, 12}, {37, 12}, {39, 3}, {40, 9}, {42, 0}, {43, 6}, {45, 1}, {46, 7}, {48, 3}, {49, 9}, {51, 4}, {52, 10}, {54, 0}, {55, 6}, {57, 1}, {58, 7}, {60, 3}, {61, 9}, {63, 4}, {64, 10}};
const CT_PIN PINS_223_B[] = {{1, 10}, {2, 4}, {4, 9}, {5, 3}, {7, 7}, {8, 1}, {10, 6}, {11, 0}, {13, 10}, {14, 4}, {16, 9}, {17, 3}, {19, 7}, {20, 1}, {22, 6}, {23, 0}, {25, 9}, {26, 3}, {28, 12}, {37, 12}, {39, 6}, {40, 0}, {42, 10}, {43, 4}, {45, 9}, {46, 3}, {48, 7}, {49, 1}, {51, 6}, {52, 0}, {54, 10}, {55, 4}, {57, 9}, {58, 3}, {60, 7}, {61, 1}, {63, 6}, {64, 0}};

const CT_PIN PINS_219_L[] = {{4, 7}, {5, 1}, {7, 8}, {8, 2}, {11, 12}, {13, 8}, {14, 2}, {21, 8}, {22, 2}, {24, 12}, {27, 8}, {28, 2}, {30, 9}, {31, 3}};
const CT_PIN PINS_219_R[] = {{4, 3}, {5, 9}, {7, 2}, {8, 8}, {11, 12}, {13, 2}, {14, 8}, {21, 2}, {22, 8}, {24, 12}, {27, 2}, {28, 8}, {30, 1}, {31, 7}};
const CT_PIN PINS_219_T[] = {{1, 0}, {2, 6}, {4, 1}, {5, 7}, {7, 3}, {8, 9}, {11, 0}, {12, 6}, {14, 12}, {21, 2}, {22, 8}, {25, 1}, {26, 7}, {28, 3}, {29, 9}, {31, 4}, {32, 10}};
const CT_PIN PINS_219_B[] = {{1, 10}, {2, 4}, {4, 9}, {5, 3}, {7, 7}, {8, 1}, {11, 8}, {12, 2}, {19, 12}, {21, 6}, {22, 0}, {25, 9}, {26, 3}, {28, 7}, {29, 1}, {31, 6}, {32, 0}};

// The left side of 221 has the numbers that 219 has on its right, without pins 8 and 27, and the
// right side has those of 219's left. A change to 219 cannot simply be copied to the same side
// here.
const CT_PIN PINS_221_L[] = {{4, 3}, {5, 9}, {7, 2}, {11, 12}, {13, 2}, {14, 8}, {21, 2}, {22, 8}, {24, 12}, {28, 8}, {30, 1}, {31, 7}};
const CT_PIN PINS_221_R[] = {{4, 7}, {5, 1}, {7, 8}, {11, 12}, {13, 8}, {14, 2}, {21, 8}, {22, 2}, {24, 12}, {28, 2}, {30, 9}, {31, 3}};
// Equal to the top side of 219 without pins 4, 5, 28 and 29; the bottom side below lacks the same
// four pins.
const CT_PIN PINS_221_T[] = {{1, 0}, {2, 6}, {7, 3}, {8, 9}, {11, 0}, {12, 6}, {14, 12}, {21, 2}, {22, 8}, {25, 1}, {26, 7}, {31, 4}, {32, 10}};
const CT_PIN PINS_221_B[] = {{1, 10}, {2, 4}, {7, 7}, {8, 1}, {11, 8}, {12, 2}, {19, 12}, {21, 6}, {22, 0}, {25, 9}, {26, 3}, {31, 6}, {32, 0}};

const CT_PIN PINS_228_L[] = {{4, 7}, {5, 1}, {7, 8}, {8, 2}, {10, 10}, {11, 4}, {13, 12}, {17, 8}, {18, 2}, {20, 9}, {21, 3}, {23, 11}, {24, 5}};
const CT_PIN PINS_228_R[] = {{4, 5}, {5, 11}, {7, 3}, {8, 9}, {10, 2}, {11, 8}, {15, 12}, {17, 4}, {18, 10}, {20, 2}, {21, 8}, {23, 1}, {24, 7}};
const CT_PIN PINS_228_T[] = {{1, 0}, {2, 6}, {4, 1}, {5, 7}, {7, 3}, {8, 9}, {11, 0}, {12, 6}, {14, 1}, {15, 7}, {17, 0}, {18, 6}, {20, 12}, {29, 12}, {31, 3}, {32, 9}, {34, 1}, {35, 7}, {37, 2}, {38, 8}, {41, 1}, {42, 7}, {44, 3}, {45, 9}, {47, 4}, {48, 10}};
const CT_PIN PINS_228_B[] = {{1, 10}, {2, 4}, {4, 9}, {5, 3}, {7, 7}, {8, 1}, {11, 8}, {12, 2}, {14, 7}, {15, 1}, {17, 9}, {18, 3}, {20, 12}, {29, 12}, {31, 6}, {32, 0}, {34, 7}, {35, 1}, {37, 6}, {38, 0}, {41, 9}, {42, 3}, {44, 7}, {45, 1}, {47, 6}, {48, 0}};

// Left and right repeat the sub-locations of 223 with each pin number one lower: 223 has {5, 7}
// where this has {4, 7}.
const CT_PIN PINS_229_L[] = {{4, 7}, {5, 1}, {7, 8}, {8, 2}, {10, 10}, {11, 4}, {13, 12}, {15, 6}, {16, 0}, {18, 7}, {19, 1}, {21, 9}, {22, 3}, {29, 8}, {30, 2}, {32, 10}, {33, 4}, {35, 11}, {36, 5}, {38, 12}, {40, 7}, {41, 1}, {43, 9}, {44, 3}, {46, 10}, {47, 4}};
const CT_PIN PINS_229_R[] = {{4, 4}, {5, 10}, {7, 3}, {8, 9}, {10, 1}, {11, 7}, {13, 12}, {15, 5}, {16, 11}, {18, 4}, {19, 10}, {21, 2}, {22, 8}, {29, 3}, {30, 9}, {32, 1}, {33, 7}, {35, 0}, {36, 6}, {38, 12}, {40, 4}, {41, 10}, {43, 2}, {44, 8}, {46, 1}, {47, 7}};
// The top and bottom sides hold the same entries as those of 228, but as separate arrays, so a
// change to one device leaves the other as it was.
const CT_PIN PINS_229_T[] = {{1, 0}, {2, 6}, {4, 1}, {5, 7}, {7, 3}, {8, 9}, {11, 0}, {12, 6}, {14, 1}, {15, 7}, {17, 0}, {18, 6}, {20, 12}, {29, 12}, {31, 3}, {32, 9}, {34, 1}, {35, 7}, {37, 2}, {38, 8}, {41, 1}, {42, 7}, {44, 3}, {45, 9}, {47, 4}, {48, 10}};
const CT_PIN PINS_229_B[] = {{1, 10}, {2, 4}, {4, 9}, {5, 3}, {7, 7}, {8, 1}, {11, 8}, {12, 2}, {14, 7}, {15, 1}, {17, 9}, {18, 3}, {20, 12}, {29, 12}, {31, 6}, {32, 0}, {34, 7}, {35, 1}, {37, 6}, {38, 0}, {41, 9}, {42, 3}, {44, 7}, {45, 1}, {47, 6}, {48, 0}};

// The three sides of 227 have the same entries as the left, top and bottom sides of 219.
const CT_PIN PINS_227_L[] = {{4, 7}, {5, 1}, {7, 8}, {8, 2}, {11, 12}, {13, 8}, {14, 2}, {21, 8}, {22, 2}, {24, 12}, {27, 8}, {28, 2}, {30, 9}, {31, 3}};
const CT_PIN PINS_227_T[] = {{1, 0}, {2, 6}, {4, 1}, {5, 7}, {7, 3}, {8, 9}, {11, 0}, {12, 6}, {14, 12}, {21, 2}, {22, 8}, {25, 1}, {26, 7}, {28, 3}, {29, 9}, {31, 4}, {32, 10}};
const CT_PIN PINS_227_B[] = {{1, 10}, {2, 4}, {4, 9}, {5, 3}, {7, 7}, {8, 1}, {11, 8}, {12, 2}, {19, 12}, {21, 6}, {22, 0}, {25, 9}, {26, 3}, {28, 7}, {29, 1}, {31, 6}, {32, 0}};

// std::size takes the counts from the arrays, so a pin can be added to a table without touching
// this line.
const CT_SIDE SIDES_223[] = {{'L', PINS_223_L, std::size(PINS_223_L)}, {'R', PINS_223_R, std::size(PINS_223_R)}, {'T', PINS_223_T, std::size(PINS_223_T)}, {'B', PINS_223_B, std::size(PINS_223_B)}};
const CT_SIDE SIDES_219[] = {{'L', PINS_219_L, std::size(PINS_219_L)}, {'R', PINS_219_R, std::size(PINS_219_R)}, {'T', PINS_219_T, std::size(PINS_219_T)}, {'B', PINS_219_B, std::size(PINS_219_B)}};
const CT_SIDE SIDES_221[] = {{'L', PINS_221_L, std::size(PINS_221_L)}, {'R', PINS_221_R, std::size(PINS_221_R)}, {'T', PINS_221_T, std::size(PINS_221_T)}, {'B', PINS_221_B, std::size(PINS_221_B)}};
const CT_SIDE SIDES_228[] = {{'L', PINS_228_L, std::size(PINS_228_L)}, {'R', PINS_228_R, std::size(PINS_228_R)}, {'T', PINS_228_T, std::size(PINS_228_T)}, {'B', PINS_228_B, std::size(PINS_228_B)}};
const CT_SIDE SIDES_229[] = {{'L', PINS_229_L, std::size(PINS_229_L)}, {'R', PINS_229_R, std::size(PINS_229_R)}, {'T', PINS_229_T, std::size(PINS_229_T)}, {'B', PINS_229_B, std::size(PINS_229_B)}};
// There is no right side: a DQS pad with a pin name ending in R would not be in the map for this
// device, and the constructor would leave it out of node 170.
const CT_SIDE SIDES_227[] = {{'L', PINS_227_L, std::size(PINS_227_L)}, {'T', PINS_227_T, std::size(PINS_227_T)}, {'B', PINS_227_B, std::size(PINS_227_B)}};

// Compared in this order; the first equal base device decides.
const CT_TABLE CLOCK_TREE_TABLES[] = {
    {223, SIDES_223, std::size(SIDES_223)},
    {219, SIDES_219, std::size(SIDES_219)},
    {221, SIDES_221, std::size(SIDES_221)},
    {228, SIDES_228, std::size(SIDES_228)},
    {229, SIDES_229, std::size(SIDES_229)},
    {227, SIDES_227, std::size(SIDES_227)},
};
// clang-format on

// RDQS clock-tree base names; a name's position is its sub-location.
const char* const RDQS_SUB_LOCATION_NAMES[] = {"RDQS1_1", "RDQS1_2", "RDQS1_3", "RDQS1_4", "RDQS1_5",
                                               "RDQS1_6", "RDQS2_1", "RDQS2_2", "RDQS2_3", "RDQS2_4",
                                               "RDQS2_5", "RDQS2_6", "RDQS1"};
// The positions run from 0 for "RDQS1_1" to 12 for "RDQS1". The enum's MAX value must therefore be
// 13, which is also what a failed name lookup returns.
static_assert(std::size(RDQS_SUB_LOCATION_NAMES) == ASM_CLOCK_TREE_SUB_LOCATION_MAX, "one name per sub-location");

// ---------------------------------------------------------------- groups

using NAMED_ROW = FABGEN3_DQS_NAMED_ROW;
using PLAIN_ROW = FABGEN3_DQS_PLAIN_ROW;
// Short names keep the row tables readable; SWITCH stands for the plain shape, a group with a
// single bit and no mux.
constexpr FABGEN3_DQS_GROUP_SHAPE SWITCH = FABGEN3_DQS_SHAPE_PLAIN;
constexpr FABGEN3_DQS_GROUP_SHAPE MAPPED = FABGEN3_DQS_SHAPE_MAPPED;
constexpr FABGEN3_DQS_GROUP_SHAPE ENCODED = FABGEN3_DQS_SHAPE_ENCODED;
constexpr int NO_DEFAULT = FABGEN3_DQS_NO_DEFAULT;

// N is deduced from the array, so a table cannot be passed with a wrong length. The -1 makes the
// groups unindexed; the indexed clock-tree groups call fabgen3_add_dqs_named_group directly.
template <std::size_t N>
void add_named(ASMDB_DIE* die, const NAMED_ROW (&rows)[N], ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  for (const NAMED_ROW& row : rows) fabgen3_add_dqs_named_group(die, row, 1, -1, block_type);
}
// Plain rows carry their own index, so no index is passed here: the rows of type 431 become groups
// 0 to 6, while an index of -1 makes an unindexed group.
template <std::size_t N>
void add_plain(ASMDB_DIE* die, const PLAIN_ROW (&rows)[N], ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  fabgen3_add_dqs_plain_rows(die, rows, N, 1, block_type);
}

// Each family's rows in creation order; a row's block type is the one the driver passes.
// clang-format off
const PLAIN_ROW IO_DQS_CONFIG_ROWS[] = {
    {430, -1, false},
    {393, -1, false},
    {431,  0, false},
    {431,  1, false},
    {431,  2, false},
    {431,  3, false},
    {431,  4, false},
    {431,  5, false},
    {431,  6, false},
    {429, -1, true},
    {290, -1, true},
    {362, -1, true},
    {411, -1, false},
};

// The width of a mux has to match its bits in DQS_BITS. Type 358 is 4 wide and filled by bits 26
// to 29; type 424 is 2 wide, with mux bit 0 from bit 107 and mux bit 1 from bit 111.
const NAMED_ROW IO_CLOCK_DIVIDER_ROWS[] = {
    {"MIO_DQS_ZERO_PHASE_CLK_SELECT",         418, MAPPED,  164, 5, 2, {0, -2, 1, 2, 3},  4,          false},
    {"MIO_DQS_RSC_CLK_INVERT_PHASE",          424, MAPPED,  164, 5, 2, {3, 2, -2, -2, 0}, 1,          false},
    {"MIO_DQS_PSTAMBLE_CLK_INVERT_PHASE",     425, MAPPED,  164, 5, 2, {3, 2, -2, -2, 0}, 1,          false},
    {"MIO_DQS_DQ_CLK_INVERT_PHASE",           426, MAPPED,  164, 5, 2, {3, 2, -2, -2, 0}, 1,          false},
    {"MIO_DQS_DQS_CLK_INVERT_PHASE",          427, MAPPED,  164, 5, 2, {3, 2, -2, -2, 0}, 1,          false},
    {"MIO_DQS_CLOCK_DIVIDER_USE_MASTERIN",    428, SWITCH,  164, 0, 0, {},                1,          true},
    {"MIO_DQS_HR_RSC_CLK_INVERT",             433, SWITCH,  164, 0, 0, {},                NO_DEFAULT, true},
    {"MIO_DQS_RESYNC_USE_PHASECTRLIN",        355, SWITCH,  164, 0, 0, {},                0,          false},
    {"MIO_DQS_DQ_USE_PHASECTRLIN",            356, SWITCH,  164, 0, 0, {},                0,          false},
    {"MIO_DQS_DQS_USE_PHASECTRLIN",           357, SWITCH,  164, 0, 0, {},                0,          false},
    {"MIO_DQS_RESYNC_DELAY_CHAIN_LENGTH",     358, ENCODED, 164, 0, 4, {},                9,          false},
    {"MIO_DQS_DQ_DELAY_CHAIN_LENGTH",         359, ENCODED, 164, 0, 4, {},                11,         false},
    {"MIO_DQS_DQS_DELAY_CHAIN_LENGTH",        360, ENCODED, 164, 0, 4, {},                11,         false},
    {"MIO_DQS_DQ_SELECT",                     361, SWITCH,  164, 0, 0, {},                NO_DEFAULT, true},
    {"MIO_DQS_POST_AMBLE_DELAY_CHAIN_LENGTH", 365, ENCODED, 164, 0, 4, {},                9,          false},
    {"MIO_DQS_POST_AMBLE_USE_PHASECTRLIN",    366, SWITCH,  164, 0, 0, {},                0,          false},
    {"MIO_DQS_USE_ZERO_DEGREE_CLOCKS",        367, SWITCH,  164, 0, 0, {},                0,          false},
    {"MIO_DQS_HALF_RATE_RESYNC_CLOCK_SELECT", 368, SWITCH,  164, 0, 0, {},                NO_DEFAULT, false},
    {"MIO_DQS_CLOCK_TO_CORE_SELECT",          369, SWITCH,  164, 0, 0, {},                NO_DEFAULT, false},
    {"MIO_DQS_CLOCK_DIVIDER_INPUT_SELECT",    370, MAPPED,  164, 3, 2, {2, 1, 0},         0,          false},
    {"MIO_DQS_CLOCK_DIVIDER_CLK_INVERT",      391, SWITCH,  164, 0, 0, {},                NO_DEFAULT, true},
    {"MIO_DQS_DIVCLK_PHASE_SELECT",           408, MAPPED,  164, 5, 2, {3, 2, -2, -2, 0}, NO_DEFAULT, false},
};

// One switch on block type 160, reached by bit 0 of the "DURNE_DQS" lines.
const NAMED_ROW DQS_ENABLE_ROWS[] = {
    {"MIO_DQS_USE_POST_AMBLE_REGISTER", 336, SWITCH, 160, 0, 0, {}, 0, true},
};

// Type 362 appears here and in IO_DQS_CONFIG_ROWS, on block types 196 and 177. Bit 39 serves both
// groups, so removing either row would leave half of that bit's work undone.
const NAMED_ROW DQS_DELAY_CHAIN_ROWS[] = {
    {"MIO_DQS_DELAY_CHAIN_DYNAMIC_CONTROL",     337, SWITCH, 196, 0, 0, {},                      0,          false},
    {"MIO_DQS_DELAY_CHAIN_PHASE_SETTING",       338, MAPPED, 196, 5, 3, {4, 0, 1, 2, 3},         0,          false},
    {"MIO_DQS_DELAY_CHAIN_DELAY_BUFFER_MODE",   341, MAPPED, 196, 2, 1, {1, 0},                  0,          false},
    {"MIO_DQS_DELAY_CHAIN_CTRL_LATCHES_ENABLE", 342, SWITCH, 196, 0, 0, {},                      NO_DEFAULT, true},
    {"MIO_DQS_UPDATE_ENABLE_INPUT",             345, MAPPED, 196, 7, 2, {1, 3, 2, 2, 0, -2, -2}, NO_DEFAULT, false},
    {"MIO_DQS_DELAY_CHAIN_DELAY_CTRL_INPUT",    346, MAPPED, 196, 7, 2, {0, 1, 2, 2, 2, -2, -2}, NO_DEFAULT, false},
    {"MIO_DQS_DELAY_CHAIN_OFFSET_CTRL_INPUT",   347, MAPPED, 196, 7, 3, {0, 1, 4, 4, 4, 2, 3},   NO_DEFAULT, false},
    {"MIO_DQS_ENABLE_DQS_LOGIC",                362, SWITCH, 196, 0, 0, {},                      NO_DEFAULT, true},
};
// The six groups of type 364 take bits 41 to 46 in order, with index 0 for bit 41 and index 5 for
// bit 46. Type 363 has one unindexed group, for bit 40.
const PLAIN_ROW DQS_DELAY_CHAIN_PLAIN_ROWS[] = {
    {364,  0, false},
    {364,  1, false},
    {364,  2, false},
    {364,  3, false},
    {364,  4, false},
    {364,  5, false},
    {363, -1, false},
};

// Type 395 gets its two mux bits from bits 66 and 67, type 419 from bits 102 and 103; the two
// switches belong to bits 68 and 127.
const NAMED_ROW OPA_FOR_RTENA_ROWS[] = {
    {"MIO_DQS_OCTRT_ADD_OUTPUT_CYCLE_DELAY", 395, MAPPED, 165, 5, 2, {3, 2, -2, -2, 1}, 0, false},
    {"MIO_DQS_USE_OUT_PHASE_ALIGN_OCTRT",    396, SWITCH, 165, 0, 0, {},                0, false},
    {"MIO_DQS_OCTRT_ADD_PHASE_TRANSFER_REG", 419, MAPPED, 165, 5, 2, {3, 2, -2, -2, 0}, 1, false},
    {"MIO_DQS_OCTRT_REG_CLOCK_SELECT",       432, SWITCH, 165, 0, 0, {},                1, true},
};

// Type 372 has three codes in two bits, filled by bits 58 and 59. Type 420 takes its two from bits
// 104 and 105, well away from the others of this block type.
const NAMED_ROW DQS_ENABLE_CTRL_ROWS[] = {
    {"MIO_DQS_DELAY_DQS_ENABLE_BY_HALF_CYCLE", 372, MAPPED, 161, 3, 2, {2, 0, 1},         0, false},
    {"MIO_DQS_LEVEL_DQS_ENABLE",               389, SWITCH, 161, 0, 0, {},                0, false},
    {"MIO_DQS_DQSENA_ADD_PHASE_TRANSFER_REG",  420, MAPPED, 161, 5, 2, {3, 2, -2, -2, 0}, 1, false},
};

// Five codes need three bits, so type 398 is filled by bits 70 to 72; the switch above it has bit
// 69.
const NAMED_ROW OCT_CONTROL_ROWS[] = {
    {"MIO_DQS_USE_DDIO_OE_OCTRT",   397, SWITCH, 153, 0, 0, {},              1, true},
    {"MIO_DQS_OCTRT_OUTPUT_SELECT", 398, MAPPED, 153, 5, 3, {4, 0, 1, 2, 3}, 4, false},
};

const NAMED_ROW HALF_RATE_RTENA_ROWS[] = {
    {"MIO_DQS_USE_DDIO_OUT_OCTRT", 394, SWITCH, 176, 0, 0, {}, 0, false},
};
// Type 416 has indexes 0 and 1 for bits 96 and 97. They are added after the named row of the same
// block type, which fixes the creation order.
const PLAIN_ROW HALF_RATE_RTENA_PLAIN_ROWS[] = {
    {416,  0, false},
    {416,  1, false},
    {434, -1, true},
};

// The static delay is a plain 4-bit number from bits 14 to 17. The fine-tune switches have the
// late numbers 132 and 133, so the bits of this family are not neighbours.
const NAMED_ROW T7_DELAY_CHAIN_ROWS[] = {
    {"MIO_DQS_T7_STATIC_DELAY_SETTING",           351, ENCODED, 173, 0, 4, {}, NO_DEFAULT, false},
    {"MIO_DQS_T7_DYNAMIC_CONTROL",                354, SWITCH,  173, 0, 0, {}, 0,          false},
    {"MIO_DQS_T7_FINE_TUNE_STATIC_DELAY_SETTING", 439, SWITCH,  173, 0, 0, {}, 0,          true},
    {"MIO_DQS_T7_FINE_TUNE_DYNAMIC_CONTROL",      440, SWITCH,  173, 0, 0, {}, 0,          false},
};

// Laid out like the T7 rows, but the static delay is 3 bits wide, from bits 74 to 76. The rows
// follow creation order and not type order: 400 comes after 403.
const NAMED_ROW T11_DELAY_CHAIN_ROWS[] = {
    {"MIO_DQS_T11_DYNAMIC_CONTROL",                399, SWITCH,  169, 0, 0, {}, 0,          false},
    {"MIO_DQS_T11_STATIC_DELAY_SETTING",           401, ENCODED, 169, 0, 3, {}, NO_DEFAULT, false},
    {"MIO_DQS_T11_FINE_TUNE_STATIC_DELAY_SETTING", 403, SWITCH,  169, 0, 0, {}, 0,          true},
    {"MIO_DQS_T11_FINE_TUNE_DYNAMIC_CONTROL",      400, SWITCH,  169, 0, 0, {}, 0,          false},
};

const NAMED_ROW HALF_RATE_DQSENA_ROWS[] = {
    {"MIO_DQS_USE_DDIO_OUT_DQSENA",        390, SWITCH, 152, 0, 0, {}, 0,          false},
    {"MIO_DQS_DDIO_OUT_DQSENA_CLK_INVERT", 392, SWITCH, 152, 0, 0, {}, NO_DEFAULT, true},
};
// Indexes 0 and 1 belong to bits 98 and 99. A third row would also need a longer range in DQS_BITS
// to be reached.
const PLAIN_ROW HALF_RATE_DQSENA_PLAIN_ROWS[] = {
    {417, 0, false},
    {417, 1, false},
};

// Four bits of delay, from bits 82 to 85, where the T10 table below has three, from bits 78 to 80.
const NAMED_ROW T9_RTENA_DELAY_CHAIN_ROWS[] = {
    {"MIO_DQS_T9_OCTRT_DYNAMIC_CONTROL",      406, SWITCH,  174, 0, 0, {}, 0,          false},
    {"MIO_DQS_T9_OCTRT_STATIC_DELAY_SETTING", 407, ENCODED, 174, 0, 4, {}, NO_DEFAULT, false},
};

const NAMED_ROW T10_RTENA_DELAY_CHAIN_ROWS[] = {
    {"MIO_DQS_T10_OCTRT_DYNAMIC_CONTROL",      404, SWITCH,  175, 0, 0, {}, 0,          false},
    {"MIO_DQS_T10_OCTRT_STATIC_DELAY_SETTING", 405, ENCODED, 175, 0, 3, {}, NO_DEFAULT, false},
};

// Built once per sub-location: indexed 0 to 11, then unindexed.
const NAMED_ROW CLOCK_TREE_ROWS[] = {
    {"MIO_DQS_CLOCK_DIVIDER_DQS_BUS_SELECT", 371, SWITCH, 137, 0, 0, {},                1,          true},
    {"MIO_DQS_LOCAL_DQS_BUS_A_SELECT",       412, MAPPED, 137, 5, 2, {0, 2, 1, 3, -2}, NO_DEFAULT, false},
    {"MIO_DQS_LOCAL_DQS_BUS_B_SELECT",       413, MAPPED, 137, 5, 2, {0, 2, 1, 3, -2}, NO_DEFAULT, false},
};
// clang-format on

// ---------------------------------------------------------------- "$CRAM" DQS bits

enum DQS_BIT_KIND {
  BIT_NONE,          // accepted, nothing set
  BIT_SWITCH,        // the bit of a DUMB group
  BIT_SELECTOR,      // bit `bit` of the main mux of an STD group
  BIT_ENABLE_LOGIC,  // the switch on the row's block type, then the one of the delay chain
  BIT_CT_SWITCH,     // a clock-tree switch: index and block type from the sub-location
  BIT_CT_SELECTOR,   // a clock-tree selector, likewise
};
// Index or mux bit given by the bit number: the number less the row's first number.
constexpr int FROM_BIT = FABGEN3_DQS_FROM_BIT;
// Bit numbers run from 0 to 143. The coverage check compares the end of the rows with this count,
// so it must change together with the last row.
constexpr int NUM_DQS_BITS = 144;

// Bit numbers `first` to `last` of a "DURNE_DQS" line.
struct DQS_BIT_ROW {
  // Both ends belong to the range; a single bit has first equal to last.
  int first;
  int last;
  DQS_BIT_KIND kind;
  int type;
  // -1 finds an unindexed group. With FROM_BIT the index is counted from `first`: bit 43 in the
  // row 41 to 46 gives index 2 of type 364.
  int index;
  int block_type;
  // Used by the selector kinds. With FROM_BIT, bit 28 in the row 26 to 29 becomes mux bit 2; a
  // fixed number serves a bit that stands apart, as bit 4 does for mux bit 2 of type 338.
  int bit;
};

// clang-format off
constexpr DQS_BIT_ROW DQS_BITS[] = {
    {  0,   0, BIT_SWITCH,       336, -1,       160, 0},
    {  1,   1, BIT_SWITCH,       337, -1,       196, 0},
    {  2,   3, BIT_SELECTOR,     338, -1,       196, FROM_BIT},
    {  4,   4, BIT_SELECTOR,     338, -1,       196, 2},
    {  5,   5, BIT_SELECTOR,     341, -1,       196, 0},
    {  6,   6, BIT_SWITCH,       342, -1,       196, 0},
    {  7,   8, BIT_SELECTOR,     345, -1,       196, FROM_BIT},
    {  9,  10, BIT_SELECTOR,     346, -1,       196, FROM_BIT},
    { 11,  13, BIT_SELECTOR,     347, -1,       196, FROM_BIT},
    { 14,  17, BIT_SELECTOR,     351, -1,       173, FROM_BIT},
    { 18,  21, BIT_SELECTOR,     353, -1,        51, FROM_BIT},
    { 22,  22, BIT_SWITCH,       354, -1,       173, 0},
    { 23,  23, BIT_SWITCH,       355, -1,       164, 0},
    { 24,  24, BIT_SWITCH,       356, -1,       164, 0},
    { 25,  25, BIT_SWITCH,       357, -1,       164, 0},
    { 26,  29, BIT_SELECTOR,     358, -1,       164, FROM_BIT},
    { 30,  33, BIT_SELECTOR,     359, -1,       164, FROM_BIT},
    { 34,  37, BIT_SELECTOR,     360, -1,       164, FROM_BIT},
    { 38,  38, BIT_SWITCH,       361, -1,       164, 0},
    { 39,  39, BIT_ENABLE_LOGIC, 362, -1,       177, 0},
    { 40,  40, BIT_SWITCH,       363, -1,       196, 0},
    { 41,  46, BIT_SWITCH,       364, FROM_BIT, 196, 0},
    { 47,  50, BIT_SELECTOR,     365, -1,       164, FROM_BIT},
    { 51,  51, BIT_SWITCH,       366, -1,       164, 0},
    { 52,  52, BIT_SWITCH,       367, -1,       164, 0},
    { 53,  53, BIT_SWITCH,       368, -1,       164, 0},
    { 54,  54, BIT_SWITCH,       369, -1,       164, 0},
    { 55,  56, BIT_SELECTOR,     370, -1,       164, FROM_BIT},
    { 57,  57, BIT_CT_SWITCH,    371, -1,       137, 0},
    { 58,  59, BIT_SELECTOR,     372, -1,       161, FROM_BIT},
    { 60,  60, BIT_SWITCH,       389, -1,       161, 0},
    { 61,  61, BIT_SWITCH,       390, -1,       152, 0},
    { 62,  62, BIT_SWITCH,       391, -1,       164, 0},
    { 63,  63, BIT_SWITCH,       392, -1,       152, 0},
    { 64,  64, BIT_SWITCH,       393, -1,       177, 0},
    { 65,  65, BIT_SWITCH,       394, -1,       176, 0},
    { 66,  66, BIT_SELECTOR,     395, -1,       165, 0},
    { 67,  67, BIT_SELECTOR,     395, -1,       165, 1},
    { 68,  68, BIT_SWITCH,       396, -1,       165, 0},
    { 69,  69, BIT_SWITCH,       397, -1,       153, 0},
    { 70,  71, BIT_SELECTOR,     398, -1,       153, FROM_BIT},
    { 72,  72, BIT_SELECTOR,     398, -1,       153, 2},
    { 73,  73, BIT_SWITCH,       399, -1,       169, 0},
    { 74,  76, BIT_SELECTOR,     401, -1,       169, FROM_BIT},
    { 77,  77, BIT_SWITCH,       404, -1,       175, 0},
    { 78,  80, BIT_SELECTOR,     405, -1,       175, FROM_BIT},
    { 81,  81, BIT_SWITCH,       406, -1,       174, 0},
    { 82,  85, BIT_SELECTOR,     407, -1,       174, FROM_BIT},
    { 86,  86, BIT_SELECTOR,     408, -1,       164, 1},
    { 87,  87, BIT_SELECTOR,     408, -1,       164, 0},
    { 88,  88, BIT_SWITCH,       409, -1,        51, 0},
    { 89,  90, BIT_SELECTOR,     410, -1,        51, FROM_BIT},
    { 91,  91, BIT_SWITCH,       411, -1,       177, 0},
    { 92,  93, BIT_CT_SELECTOR,  412, -1,       137, FROM_BIT},
    { 94,  95, BIT_CT_SELECTOR,  413, -1,       137, FROM_BIT},
    { 96,  97, BIT_SWITCH,       416, FROM_BIT, 176, 0},
    { 98,  99, BIT_SWITCH,       417, FROM_BIT, 152, 0},
    {100, 101, BIT_SELECTOR,     418, -1,       164, FROM_BIT},
    {102, 103, BIT_SELECTOR,     419, -1,       165, FROM_BIT},
    {104, 105, BIT_SELECTOR,     420, -1,       161, FROM_BIT},
    {106, 106, BIT_NONE,           0, -1,         0, 0},
    {107, 107, BIT_SELECTOR,     424, -1,       164, 0},
    {108, 108, BIT_SELECTOR,     425, -1,       164, 0},
    {109, 109, BIT_SELECTOR,     426, -1,       164, 0},
    {110, 110, BIT_SELECTOR,     427, -1,       164, 0},
    {111, 111, BIT_SELECTOR,     424, -1,       164, 1},
    {112, 112, BIT_SELECTOR,     425, -1,       164, 1},
    {113, 113, BIT_SELECTOR,     426, -1,       164, 1},
    {114, 114, BIT_SELECTOR,     427, -1,       164, 1},
    {115, 115, BIT_SWITCH,       428, -1,       164, 0},
    {116, 116, BIT_SWITCH,       429, -1,       177, 0},
    {117, 117, BIT_SWITCH,       430, -1,       177, 0},
    {118, 124, BIT_SWITCH,       431, FROM_BIT, 177, 0},
    {125, 126, BIT_NONE,           0, -1,         0, 0},
    {127, 127, BIT_SWITCH,       432, -1,       165, 0},
    {128, 128, BIT_SWITCH,       433, -1,       164, 0},
    {129, 129, BIT_SWITCH,       434, -1,       176, 0},
    {130, 130, BIT_SELECTOR,     410, -1,        51, 2},
    {131, 131, BIT_SELECTOR,     410, -1,        51, 3},
    {132, 132, BIT_SWITCH,       439, -1,       173, 0},
    {133, 133, BIT_SWITCH,       440, -1,       173, 0},
    {134, 134, BIT_SWITCH,       403, -1,       169, 0},
    {135, 135, BIT_SWITCH,       400, -1,       169, 0},
    {136, 136, BIT_SWITCH,       290, -1,       177, 0},
    {137, 143, BIT_NONE,           0, -1,         0, 0},
};
// clang-format on
constexpr std::size_t NUM_DQS_BIT_ROWS = std::size(DQS_BITS);

// Bit number to its row, made at compile time; the rows must cover 0 to 143 in order.
constexpr std::array<uint8_t, NUM_DQS_BITS> dqs_row_of_bit() {
  // Starts with zeros, so a bit number without a row would quietly use row 0, the switch of type
  // 336. The static_assert below rules that out. Entries are bytes, so the table must stay at 256
  // rows or fewer.
  std::array<uint8_t, NUM_DQS_BITS> rows{};
  for (std::size_t r = 0; r < NUM_DQS_BIT_ROWS; ++r)
    for (int n = DQS_BITS[r].first; n <= DQS_BITS[r].last; ++n)
      rows[static_cast<std::size_t>(n)] = static_cast<uint8_t>(r);
  return rows;
}
// Walks the rows with the next bit number expected, so one comparison finds a gap, an overlap or a
// wrong order. After the row 2 to 3 it expects 4; a row starting at 5 or at 3 fails. The second
// condition refuses a row that ends before it begins.
constexpr bool dqs_rows_cover_bits() {
  int next = 0;
  for (const DQS_BIT_ROW& row : DQS_BITS) {
    if (row.first != next || row.last < row.first) return false;
    next = row.last + 1;
  }
  // The last row ends at 143, which leaves next at 144. Without this test, rows missing at the end
  // would go unnoticed.
  return next == NUM_DQS_BITS;
}
static_assert(dqs_rows_cover_bits(), "the DQS bit rows cover 0 to 143 in order");
constexpr std::array<uint8_t, NUM_DQS_BITS> DQS_ROW_OF_BIT = dqs_row_of_bit();

// The names without "RDQS" that are taken without a group.
const char* const DQS_ECO_NAMES[] = {"RCLKIN_ECO", "RIOEHR_RSCCLK_ECO", "ROCT_HRCLK_ECO", "S3NS4"};
// The leveling lines of bit number 0 that set nothing.
const char* const LEVELING_ECO_NAMES[] = {"RRSC_CLK_ECO", "RDQ_CLK_ECO", "RDQS_CLK_ECO"};

// Matched as a part of the line's bit type, not as the whole. The two readers have separate lists
// and therefore accept different lines.
const FABGEN3_DURNE_BLOCK_NAME DQS_NAMES[] = {{"DURNE_DQS", DURNE_NAME_CONTAINS}};
const FABGEN3_DURNE_BLOCK_NAME LEVELING_NAMES[] = {{"DURNE_LEVELLING_DELAY_CHAINS", DURNE_NAME_CONTAINS}};

}  // namespace

// ================================================================ construction

FABGEN3_DURNE_DQS_BUILDER::FABGEN3_DURNE_DQS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                     const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt)
    : m_basic_info(basic_info),
      m_die_info(die_info),
      m_pad_info(pad_info),
      m_dirt(dirt),
      m_y_extent(0),
      m_x_extent(0),
      m_num_leveling(0),
      m_num_bank_entries(0) {
  // The numbering below fills these maps, and their sizes are used as counts afterwards, so they
  // are expected to start empty.
  FABGEN3_CHECK(this->m_dqs_padname_gid_map.size() == 0, "this->m_dqs_padname_gid_map.size() == 0");
  FABGEN3_CHECK(this->m_gid_to_dqs_map.size() == 0, "this->m_gid_to_dqs_map.size() == 0");
  FABGEN3_CHECK(this->m_gid_to_dqs_gpio_map.size() == 0, "this->m_gid_to_dqs_gpio_map.size() == 0");

  // Zero pads when there is no pad information, which also keeps the clock-tree loop further down
  // from touching the null pointer.
  const unsigned num_pads = m_pad_info != nullptr ? m_pad_info->get_number_of_pads() : 0;

  // Without the names the list stays empty: no bank entry gets a key.
  if (FABGEN3_CHECK(
          m_pad_info != nullptr && this->m_pad_info->is_valid_vec_string_enum(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES),
          "this->m_pad_info->is_valid_vec_string_enum(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES)")) {
    for (const std::string& name : m_pad_info->get_vec_string_data(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES))
      m_io_bank_names.push_back(name);
  }
  // Counted from the bank names alone and kept for comparison with the number of banks that the
  // DQS pads themselves lead to.
  const int num_leveling = get_num_leveling_blocks();

  // DQS pads: lists 51 to 53 under node 23 (found or added), the gpio map numbered by the
  // DQS count that includes the pad; each IO bank keeps the row kind of its first DQS pad.
  FABGEN3_DQS_LEVELING_BANKS leveling_banks;
  // The callback hands each reported pad to leveling_banks while the numbering runs, so its bank
  // list is complete just after this call and must not be read before it.
  const FABGEN3_DQS_PAD_NUMBERING numbering = fabgen3_number_dqs_pads(
      m_pad_info, m_dirt, m_dqs_padname_gid_map, m_gid_to_dqs_map, m_gid_to_dqs_gpio_map, m_gid_to_dqs_gpio_map,
      [&](const DEV_PAD* dev_pad, FABGEN3_DQS_PAD_SIDE side) { leveling_banks.add(dev_pad, side, FABGEN3_THIS_FILE); },
      FABGEN3_THIS_FILE, FABGEN3_DQS_NODE_FIND_OR_ADD, FABGEN3_DQS_NUMBER_DQS_COUNT);

  // Bank entries, numbered after the DQS pads.
  uint32_t dqs_count = numbering.dqs_count;
  // Goes on from the count the pads reached, so the numbers of bank entries do not collide with
  // those of pads. The number of entries is kept because they share a map with the pads and
  // get_num_dqs_logic_blocks has to take them off again.
  m_num_bank_entries = static_cast<int>(fabgen3_number_dqs_bank_entries(m_pad_info, m_io_bank_names, numbering.dqs_leaf,
                                                                        m_dqs_padname_gid_map, m_gid_to_dqs_map,
                                                                        &dqs_count, FABGEN3_THIS_FILE));

  // The count found through the pads is the one stored; the count from the names serves the check
  // below.
  m_num_leveling = static_cast<int>(leveling_banks.banks().size());
  FABGEN3_CHECK(this->m_num_leveling == num_leveling, "this->m_num_leveling == num_leveling");

  // One pointer is used for X and then for Y. If a description is absent, the extent keeps the 0
  // from the initializer list.
  const DEV_LOCATION_DESC* loc_desc = m_basic_info->get_location_by_enum(DEV_LOCATION_X);
  if (FABGEN3_CHECK(loc_desc != nullptr, "loc_desc != NULL"))
    m_x_extent = loc_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT);
  loc_desc = m_basic_info->get_location_by_enum(DEV_LOCATION_Y);
  if (FABGEN3_CHECK(loc_desc != nullptr, "loc_desc != NULL"))
    m_y_extent = loc_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT);

  // A local map from pin name to sub-location, needed just for this constructor. It stays empty
  // for a base device without a table, and then each DQS pad fails the lookup below.
  CLOCKTREE_MAP dqs_clocktree_map;
  populate_clocktree_map(dqs_clocktree_map);

  // A new node 170 at every construction; without a root the pads are still looked up.
  ASMDB_DIRT_INNER* ct_node = nullptr;
  if (FABGEN3_CHECK(this->m_dirt != nullptr, "this->m_dirt != NULL")) {
    ASMDB_DIRT_INNER* root = m_dirt->get_inner();
    if (FABGEN3_CHECK(root != nullptr, "this->m_dirt->get_inner() != NULL")) {
      // The new node is hung under the root before it has children; the loop below adds them as
      // pads turn up, so a sub-location without pads gets no leaf.
      ct_node = FABGEN3_NEW(ASMDB_DIRT_INNER, CLOCK_TREE_NODE);
      root->add_child(ct_node);
    }
  }

  for (unsigned i = 0; i < num_pads; ++i) {
    const DEV_PAD* dev_pad = m_pad_info->get_pad(i);
    if (!FABGEN3_CHECK(dev_pad != nullptr, "dev_pad != NULL")) continue;
    // Pads without the DQS flag are passed over without a report.
    if (!fabgen3_dqs_pad_bool(dev_pad, PAD_BOOL_DQS)) continue;
    const uint32_t gid = static_cast<uint32_t>(dev_pad->get_int_data(DEV_PAD_INT_GID));
    // The result is not used: the check speaks up about an illegal id, and the pad still goes
    // through the steps below.
    FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
    const auto ct_iter = dqs_clocktree_map.find(dev_pad->get_string_data(PAD_STRING_NAME));
    // A pin the table lacks has no sub-location: the pad is left out of node 170.
    if (!FABGEN3_CHECK(ct_iter != dqs_clocktree_map.end(), "ct_iter != dqs_clocktree_map.end()")) continue;
    const ASM_CLOCK_TREE_SUB_LOCATION ct_sublocation = ct_iter->second;
    FABGEN3_CHECK(ct_sublocation != ASM_CLOCK_TREE_SUB_LOCATION_MAX,
                  "ct_sublocation != ASM_CLOCK_TREE_SUB_LOCATION_MAX");
    // Stands after the map lookup so that a pin absent from the table is noticed even if there is
    // no tree to fill.
    if (ct_node == nullptr) continue;
    // The sub-location number itself serves as the node type, so the children of node 170 have
    // types 0 to 12.
    const auto leaf_type = static_cast<ASMDB_DIRT_TYPE>(ct_sublocation);
    ASMDB_DIRT* child = ct_node->get_child(leaf_type);
    ASMDB_DIRT_INTEGER* leaf = child != nullptr ? child->get_integer() : nullptr;
    // The first pad of a sub-location creates the leaf and later ones share it. With base device
    // 223, P5A0L creates leaf 7, and P19A0L and P41A0L add their ids to it.
    if (child == nullptr) {
      leaf = FABGEN3_NEW(ASMDB_DIRT_INTEGER, leaf_type);
      ct_node->add_child(leaf);
    }
    if (leaf == nullptr) continue;  // node 170 is new: its children are this loop's leaves
    // A linear search that ends at the first match. Its result feeds the check alone; the id is
    // added in either case.
    bool ct_already_stored = false;
    for (unsigned v = 0; v < leaf->get_length() && !ct_already_stored; ++v)
      ct_already_stored = leaf->get_int_data(v) == gid;
    FABGEN3_CHECK(!ct_already_stored, "!ct_already_stored");
    leaf->add_value(gid);
  }
}

// Counts the bank names without a capital Q: a name like "3A" counts, a name like "QL1" does not.
// With no names loaded the result is 0.
int FABGEN3_DURNE_DQS_BUILDER::get_num_leveling_blocks() const {
  int count = 0;
  for (const std::string& name : m_io_bank_names)
    if (name.find('Q') == std::string::npos) ++count;
  return count;
}

// Pads and bank entries were numbered into the same map, so the entries are taken off its size: 40
// ids with 8 bank entries leave 32. The result holds once the constructor has finished both
// numbering steps.
int FABGEN3_DURNE_DQS_BUILDER::get_num_dqs_logic_blocks() const {
  return static_cast<int>(m_gid_to_dqs_map.size()) - m_num_bank_entries;
}

// Fills the map for one base device, adding to what it already holds. Devices that share a base
// device get the same pins.
void FABGEN3_DURNE_DQS_BUILDER::populate_clocktree_map(CLOCKTREE_MAP& map) const {
  const int base_device = fabgen3_get_base_device(m_basic_info->get_device_enum());
  for (const CT_TABLE& table : CLOCK_TREE_TABLES) {
    if (table.base_device != base_device) continue;
    std::string pin;
    for (std::size_t s = 0; s < table.num_sides; ++s) {
      const CT_SIDE& side = table.sides[s];
      for (std::size_t p = 0; p < side.num_pins; ++p) {
        // Built in the form "P", number, "A0", side, so {5, 7} on side L gives the key "P5A0L"
        // with the value 7. The string is reused from pin to pin.
        pin = "P";
        pin += std::to_string(side.pins[p].n);
        pin += "A0";
        pin += side.side;
        map[pin] = static_cast<ASM_CLOCK_TREE_SUB_LOCATION>(side.pins[p].sub_location);
      }
    }
    // Leaves after the first matching table, so the report below is reached only when no table
    // matched.
    return;
  }
  FABGEN3_REPORT("DQS clock tree mapping table not found for device.");
}

// Takes the name by value because it cuts it. "RDQS1_3_57" with index 57 becomes "RDQS1_3", which
// stands at position 2; "RDQS1_57" becomes "RDQS1", position 12. An unknown name gives
// ASM_CLOCK_TREE_SUB_LOCATION_MAX.
ASM_CLOCK_TREE_SUB_LOCATION FABGEN3_DURNE_DQS_BUILDER::get_dqs_clock_tree_sub_index(int index, std::string name) const {
  std::string suffix;
  // The caller passes 57 or 92 to 95, whose suffixes cannot be confused with the "_1" to "_6"
  // inside the names. With an index of 1, "RDQS1_1_1" would be cut at the first "_1" and taken for
  // "RDQS1".
  stl_sprintf(suffix, "_%d", index);
  // The first occurrence counts, wherever it stands.
  const std::size_t end = name.find(suffix);
  // Without the suffix the name stays whole and is still tried against the table.
  if (FABGEN3_CHECK(end != std::string::npos, "end != STL_STRING::npos")) name.resize(end);
  for (std::size_t i = 0; i < std::size(RDQS_SUB_LOCATION_NAMES); ++i)
    if (name == RDQS_SUB_LOCATION_NAMES[i]) return static_cast<ASM_CLOCK_TREE_SUB_LOCATION>(i);
  FABGEN3_REPORT("Unable to parse RDQS57/92/93/94/95 bit");
  return ASM_CLOCK_TREE_SUB_LOCATION_MAX;
}

// ================================================================ build phase

void FABGEN3_DURNE_DQS_BUILDER::build_dqs_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_51, ASMDB_BLOCK_INFO* info_196,
                                                 ASMDB_BLOCK_INFO* info_177) {
  (void)info_51, (void)info_196, (void)info_177;
  // The order of these calls is the order of creation. Each block type given here is part of the
  // key the readers search with, so it must equal the one in the matching rows of DQS_BITS. The
  // block numbers inside the named rows are not what add_named passes on.
  build_io_dqs_config_archgroups(die, B(177));
  build_io_clock_divider_archgroups(die, B(164));
  build_leveling_delay_chain_archgroups(die, B(LEVELING_BLOCK));
  build_dqs_enable_archgroups(die, B(160));
  build_dqs_delay_chain_archgroups(die, B(DQS_DELAY_CHAIN_BLOCK));
  build_opa_for_rtena_archgroups(die, B(165));
  build_dqs_enable_ctrl_archgroups(die, B(161));
  build_oct_control_archgroups(die, B(153));
  build_half_rate_rtena_archgroups(die, B(176));
  build_t7_delay_chain_archgroups(die, B(173));
  build_t11_delay_chain_archgroups(die, B(169));
  build_half_rate_dqsena_archgroups(die, B(152));
  build_t9_rtena_delay_chain_archgroups(die, B(174));
  build_t10_rtena_delay_chain_archgroups(die, B(175));
  // Runs last and is the one method here that also uses a block type of its own, for the unindexed
  // groups.
  build_dqs_clock_tree_archgroups(die, B(CLOCK_TREE_BLOCK));
}

void FABGEN3_DURNE_DQS_BUILDER::build_io_dqs_config_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  add_plain(die, IO_DQS_CONFIG_ROWS, block_type);
}

void FABGEN3_DURNE_DQS_BUILDER::build_io_clock_divider_archgroups(ASMDB_DIE* die,
                                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  add_named(die, IO_CLOCK_DIVIDER_ROWS, block_type);
}

void FABGEN3_DURNE_DQS_BUILDER::build_leveling_delay_chain_archgroups(ASMDB_DIE* die,
                                                                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  // These groups come from a shared helper and not from a table here. The leveling reader looks
  // them up with LEVELING_BLOCK, the same constant that build_dqs_groups passes in.
  fabgen3_add_dqs_leveling_groups(die, 1, block_type);
}

void FABGEN3_DURNE_DQS_BUILDER::build_dqs_enable_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  add_named(die, DQS_ENABLE_ROWS, block_type);
}

void FABGEN3_DURNE_DQS_BUILDER::build_dqs_delay_chain_archgroups(ASMDB_DIE* die,
                                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  // Named rows first, then the plain ones: both calls add to the same block type, and their order
  // is kept in the die.
  add_named(die, DQS_DELAY_CHAIN_ROWS, block_type);
  add_plain(die, DQS_DELAY_CHAIN_PLAIN_ROWS, block_type);
}

void FABGEN3_DURNE_DQS_BUILDER::build_opa_for_rtena_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  add_named(die, OPA_FOR_RTENA_ROWS, block_type);
}

void FABGEN3_DURNE_DQS_BUILDER::build_dqs_enable_ctrl_archgroups(ASMDB_DIE* die,
                                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  add_named(die, DQS_ENABLE_CTRL_ROWS, block_type);
}

void FABGEN3_DURNE_DQS_BUILDER::build_oct_control_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  add_named(die, OCT_CONTROL_ROWS, block_type);
}

void FABGEN3_DURNE_DQS_BUILDER::build_half_rate_rtena_archgroups(ASMDB_DIE* die,
                                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  // The switch comes before the two indexed groups and the unindexed one of the plain table.
  add_named(die, HALF_RATE_RTENA_ROWS, block_type);
  add_plain(die, HALF_RATE_RTENA_PLAIN_ROWS, block_type);
}

void FABGEN3_DURNE_DQS_BUILDER::build_t7_delay_chain_archgroups(ASMDB_DIE* die,
                                                                ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  add_named(die, T7_DELAY_CHAIN_ROWS, block_type);
}

void FABGEN3_DURNE_DQS_BUILDER::build_t11_delay_chain_archgroups(ASMDB_DIE* die,
                                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  add_named(die, T11_DELAY_CHAIN_ROWS, block_type);
}

void FABGEN3_DURNE_DQS_BUILDER::build_half_rate_dqsena_archgroups(ASMDB_DIE* die,
                                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  add_named(die, HALF_RATE_DQSENA_ROWS, block_type);
  add_plain(die, HALF_RATE_DQSENA_PLAIN_ROWS, block_type);
}

void FABGEN3_DURNE_DQS_BUILDER::build_t9_rtena_delay_chain_archgroups(ASMDB_DIE* die,
                                                                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  add_named(die, T9_RTENA_DELAY_CHAIN_ROWS, block_type);
}

void FABGEN3_DURNE_DQS_BUILDER::build_t10_rtena_delay_chain_archgroups(ASMDB_DIE* die,
                                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  add_named(die, T10_RTENA_DELAY_CHAIN_ROWS, block_type);
}

void FABGEN3_DURNE_DQS_BUILDER::build_dqs_clock_tree_archgroups(ASMDB_DIE* die,
                                                                ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  // Each row's run over the indexed sub-locations, then the three unindexed groups.
  for (const NAMED_ROW& row : CLOCK_TREE_ROWS)
    for (unsigned s = 0; s < NUM_INDEXED_SUB_LOCATIONS; ++s)
      fabgen3_add_dqs_named_group(die, row, 1, static_cast<int>(s), block_type);
  // The same three rows with index -1 on block type 136. Together with 3 times 12 indexed groups
  // this makes 39. The row's own block number is not used, so the constant has to match the one
  // the reader picks for sub-location 12.
  for (const NAMED_ROW& row : CLOCK_TREE_ROWS) fabgen3_add_dqs_named_group(die, row, 1, -1, CLOCK_TREE_UNINDEXED_BLOCK);
}

// ================================================================ "$CRAM" readers

bool FABGEN3_DURNE_DQS_BUILDER::read_rba_cram_dqs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die) {
  bool more = true;
  std::string bit_name;  // kept across lines so that its storage is reused
  // The prefix of the current line has been read before each test, also on entry. A line of
  // another type ends the loop and is left for the next reader.
  while (more && fabgen3_durne_is_block_line(*parser, DQS_NAMES, std::size(DQS_NAMES))) {
    // Has to exist before the extraction that it is asked about afterwards.
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> bit_name;
    // A line that ends before its bit name names no bit: it writes nothing.
    if (refused.any()) {
      // Moving on to the next prefix before continue is what lets the loop advance; without it the
      // same cut-short line would come round again.
      more = parser->read_rba_cram_prefix(file);
      continue;
    }
    // The number at the end of the name selects the row: 57 for "RDQS1_3_57". The middle part
    // matters for the clock-tree bits alone.
    int n = fabgen_get_index_from_string_at_end(bit_name);
    const int address = parser->get_bit_address();
    // A name without "RDQS" can still end in a digit, as "S3NS4" does. Setting -1 keeps that digit
    // from being taken for a DQS bit number.
    if (!contains(bit_name, "RDQS")) n = -1;

    // The switch below sets at most one of these two pointers, and the writes at the end of the
    // loop test both. Whatever leaves them null, such as BIT_NONE, a group not found or an unknown
    // bit, writes nothing there.
    ASMDB_ARCH_GROUP_DUMB* sw = nullptr;
    ASMDB_ARCH_GROUP_STD* selector = nullptr;
    unsigned mux_bit = 0;
    if (n == -1) {
      bool eco = false;
      for (const char* text : DQS_ECO_NAMES) eco = eco || contains(bit_name, text);
      // Reports a name that is not on the list. Either way both pointers stay null, so nothing is
      // written.
      FABGEN3_CHECK(eco,
                    "(strstr(num_str.c_str(), \"RCLKIN_ECO\")) || (strstr(num_str.c_str(), \"RIOEHR_RSCCLK_ECO\")) || "
                    "(strstr(num_str.c_str(), \"ROCT_HRCLK_ECO\")) || (strstr(num_str.c_str(), \"S3NS4\"))");
    } else if (n >= 0 && n < NUM_DQS_BITS) {
      // The range test above must come first: the table has exactly 144 entries, and the cast
      // would turn a negative number into a huge position.
      const DQS_BIT_ROW& row = DQS_BITS[DQS_ROW_OF_BIT[static_cast<std::size_t>(n)]];
      const int offset = n - row.first;
      const int index = row.index == FROM_BIT ? offset : row.index;
      // Worked out for each kind but used with a selector alone. Bit 9 starts its row and gives
      // mux bit 0 of type 346; bit 10 gives mux bit 1.
      mux_bit = static_cast<unsigned>(row.bit == FROM_BIT ? offset : row.bit);
      switch (row.kind) {
        case BIT_NONE:
          break;
        case BIT_SWITCH:
          sw = fabgen_find_arch_group_dumb(die, T(row.type), index, B(row.block_type));
          break;
        case BIT_SELECTOR:
          selector = fabgen_find_arch_group_std(die, T(row.type), index, B(row.block_type));
          break;
        // The sole kind that writes to two groups. The group on the row's block type 177 is
        // written on the spot, because the common write below has room for one switch; the one on
        // block type 196 goes there. Each is looked up on its own, so if one is absent the other
        // is still written.
        case BIT_ENABLE_LOGIC:
          // One bit for both enables: the configuration block's and the delay chain's.
          if (ASMDB_ARCH_GROUP_DUMB* first = fabgen_find_arch_group_dumb(die, T(row.type), index, B(row.block_type)))
            first->set_bit_value(address, 0);
          sw = fabgen_find_arch_group_dumb(die, T(row.type), index, B(DQS_DELAY_CHAIN_BLOCK));
          break;
        case BIT_CT_SWITCH:
        case BIT_CT_SELECTOR: {
          // The bit number says which kind of group is meant and the rest of the name says where:
          // bits 57 and 92 to 95 occur once per sub-location, so the number alone would not
          // identify a group.
          const ASM_CLOCK_TREE_SUB_LOCATION dqs_clock_tree_sub_index = get_dqs_clock_tree_sub_index(n, bit_name);
          FABGEN3_CHECK(dqs_clock_tree_sub_index != ASM_CLOCK_TREE_SUB_LOCATION_MAX,
                        "dqs_clock_tree_sub_index != ASM_CLOCK_TREE_SUB_LOCATION_MAX");
          // "RDQS1_3_57" leads to index 2 on block type 137, "RDQS1_57" to index -1 on block type
          // 136. Index and block type have to switch together, as they do in the build method.
          const bool unindexed = dqs_clock_tree_sub_index == UNINDEXED_SUB_LOCATION;
          const int ct_index = unindexed ? -1 : static_cast<int>(dqs_clock_tree_sub_index);
          const int ct_block = unindexed ? CLOCK_TREE_UNINDEXED_BLOCK : row.block_type;
          if (row.kind == BIT_CT_SWITCH) {
            sw = fabgen_find_arch_group_dumb(die, T(row.type), ct_index, B(ct_block));
          } else {
            selector = fabgen_find_arch_group_std(die, T(row.type), ct_index, B(ct_block));
            // Only the bus A selector's absence is reported.
            if (row.type == 412) FABGEN3_CHECK(selector != nullptr, "arch_group_std != NULL");
          }
          break;
        }
      }
    } else {
      // Reached by numbers from 144 upwards and by negative ones other than -1. The line is
      // reported and the loop goes on.
      FABGEN3_REPORT("Unknown DURNE DQS Logic CFF bit: " + bit_name);
    }
    if (sw != nullptr) sw->set_bit_value(address, 0);
    // Address and mux bit come from the same line: the address tells where the bit lies, mux_bit
    // which bit of the selection it is.
    if (selector != nullptr) selector->set_mux_bit_value(address, mux_bit, 0, 0);
    more = parser->read_rba_cram_prefix(file);
  }
  // False when the prefix read found no further line, true when a line of another type is waiting
  // with its prefix read.
  return more;
}

bool FABGEN3_DURNE_DQS_BUILDER::read_rba_cram_leveling(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                       ASMDB_DIE* die) {
  // Follows the same protocol as read_rba_cram_dqs: the first prefix is already read on entry, and
  // the last one read is left for the caller.
  bool more = true;
  std::string bit_name;
  while (more && fabgen3_durne_is_block_line(*parser, LEVELING_NAMES, std::size(LEVELING_NAMES))) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> bit_name;
    if (refused.any()) {
      // As in the DQS reader, a cut-short line sets nothing but must still be stepped over.
      more = parser->read_rba_cram_prefix(file);
      continue;
    }
    const int address = parser->get_bit_address();
    // Unsigned, so a negative number becomes a very large one and cannot pass the test for 0
    // below.
    const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
    bool eco = false;
    // The number alone is not enough, since a real leveling bit may also be number 0. The names
    // are compared whole, so a longer name that merely contains one of them is still handled as a
    // bit.
    if (n == 0)
      for (const char* text : LEVELING_ECO_NAMES) eco = eco || equals(bit_name, text);
    if (!eco) {
      // The helper turns the number into a target group on block type 54. It gets no address, so
      // storing it is left to the two tests below.
      const FABGEN3_DQS_LEVELING_BIT target = fabgen3_find_dqs_leveling_bit(die, n, LEVELING_BLOCK, FABGEN3_THIS_FILE);
      if (target.sw != nullptr) target.sw->set_bit_value(address, 0);
      // Writes mux bit 0 whatever n is; unlike in the DQS reader, no mux bit is derived from the
      // number here.
      if (target.select != nullptr) target.select->set_mux_bit_value(address, 0, 0, 0);
    }
    more = parser->read_rba_cram_prefix(file);
  }
  // Same meaning as in read_rba_cram_dqs, so the readers can be called one after another on the
  // same parser.
  return more;
}
