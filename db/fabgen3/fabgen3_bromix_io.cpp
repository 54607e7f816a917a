// Sorts the device's pads into classes and creates the architecture groups of the IO cells and
// buffers, one instance per pad of a class. The constructor builds two kinds of map that the rest
// works from: gid to instance index for each class, and pad name to gid. The build phase takes its
// instance counts from the class maps, creates groups row by row from constant tables, and marks
// bits of particular pads. Name lookups go from the pieces of a pad name to a gid, then to a block
// type and index. A separate cache holds port names by tag, row, column and arrival.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_io"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_io.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "fabgen3_bromix.h"
#include "fabgen3_bromix_dll.h"
#include "fabgen3_bromix_dqs_logic.h"
#include "fabgen3_io_group_rows.h"
#include "fabgen3_molta.h"
#include "fabgen3_molta_hssi.h"

namespace {

using BLOCK_TYPE = ASMDB_ARCH_GROUP_BLOCK_TYPE;

// The tables below keep types and pad items as plain numbers. These casts turn a number into the
// host's enum at the point of use, without any range check, so a wrong number in a table still
// compiles.
constexpr BLOCK_TYPE block(int b) { return static_cast<BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE group_type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr DEV_PAD_BOOL_DATA_ENUM pad_bool(int n) { return static_cast<DEV_PAD_BOOL_DATA_ENUM>(n); }
constexpr DEV_PAD_INT_DATA_ENUM pad_int(int n) { return static_cast<DEV_PAD_INT_DATA_ENUM>(n); }
constexpr DEV_PAD_STRING_DATA_ENUM pad_string(int n) { return static_cast<DEV_PAD_STRING_DATA_ENUM>(n); }

// Block types under which the pad classes file their groups. The same value travels with a pad's
// index through the lookups, because an index alone is ambiguous: each class numbers its own pads.
// Types 63 and 64 are used here for counting pads, not for groups.
const BLOCK_TYPE DEDPROG_BLOCK = block(3);
const BLOCK_TYPE HIO_BLOCK = block(4);
const BLOCK_TYPE VIO_BLOCK = block(5);
const BLOCK_TYPE JTAG_BLOCK = block(8);
const BLOCK_TYPE CLK_BLOCK = block(59);
const BLOCK_TYPE NEG_CLK_BLOCK = block(60);
const BLOCK_TYPE HSSI_INPUT_BLOCK = block(63);
const BLOCK_TYPE HSSI_OUTPUT_BLOCK = block(64);

// Compared with the internal family number in set_family_flags. Both MOLTA numbers take the same
// path there; a number outside these three is reported.
const int FAMILY_MOLTA_A = 7;
const int FAMILY_MOLTA_B = 47;
const int FAMILY_BROMIX = 48;
// The MOLTA device whose transceiver pads count as ordinary clock pads; it has no
// transceiver interface groups either.
const int DEVICE_WITHOUT_HSSI_PADS = 424;
// First-stage settings of the transceiver interface groups.
const uint32_t HSSI_INTERFACE_LINES = 16;

// The pad sites: instances of this element are the lines of the pad table.
const DEV_ELEMENT_ENUM PAD_SITE_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(602);
// Written as the third coordinate of the pad table, between Y and Z.
const DEV_LOCATION_ENUM LOCATION_17 = static_cast<DEV_LOCATION_ENUM>(17);

// Information-tree nodes: the pad tables under the root; device, constant and one more
// node that the build phase expects below the root.
const ASMDB_DIRT_TYPE PAD_DIRT_TYPE = static_cast<ASMDB_DIRT_TYPE>(23);
// The three nodes are nested: 63 is looked up under the root, 27 under 63, and 233 under 27. A
// missing node therefore ends the walk.
const ASMDB_DIRT_TYPE DEVICE_DIRT_TYPE = static_cast<ASMDB_DIRT_TYPE>(63);
const ASMDB_DIRT_TYPE CONSTANT_DIRT_TYPE = static_cast<ASMDB_DIRT_TYPE>(27);
const ASMDB_DIRT_TYPE TEMP_DIRT_TYPE = static_cast<ASMDB_DIRT_TYPE>(233);

// Pad boolean items.
enum : int {
  // The values are the host's item numbers, so they are fixed from outside and the gaps are
  // intended. They reach the host through pad_bool.
  PAD_TOP = 1,
  PAD_BOTTOM = 2,
  PAD_LEFT = 3,
  PAD_RIGHT = 4,
  PAD_IO = 8,
  PAD_CLOCK = 9,
  PAD_PLL_CLKOUT = 10,
  PAD_CLKOUT = 14,
  PAD_JTAG = 47,
  PAD_DEDPROG = 55,
  PAD_CLOCK_SELECT = 58,
  PAD_LVDS_POSITIVE = 63,
  PAD_HSSI_INPUT = 65,
  PAD_HSSI_OUTPUT = 66,
  PAD_SIDE_CLOCK = 70,
  PAD_IOST_FEATURE = 114,
  PAD_TRUE_DIFF_OUT = 115
};
// Pad integer and string items.
const DEV_PAD_INT_DATA_ENUM PAD_INT_GID = pad_int(0);
// This item holds the partner's pad id, the argument of get_pad, and not its gid.
// calculate_lvds_index turns the id into a gid before it searches the class maps.
const DEV_PAD_INT_DATA_ENUM PAD_INT_LVDS_PARTNER = pad_int(8);
const DEV_PAD_INT_DATA_ENUM PAD_INT_SIDE_CLOCK_NUMBER = pad_int(33);
const DEV_PAD_STRING_DATA_ENUM PAD_STRING_1 = pad_string(1);
const DEV_PAD_STRING_DATA_ENUM PAD_STRING_NAME = pad_string(5);
// The suffix is tested for "A0", "A1", "B0" and "B1" when buffer groups are marked, and it becomes
// part of the extra name of a side clock pad.
const DEV_PAD_STRING_DATA_ENUM PAD_STRING_SUFFIX = pad_string(7);

// Pad boolean n: valid and set.
bool has_bool(const DEV_PAD* pad, int n) {
  // The order of the tests matters: the item is read once the pad is known to exist and to carry
  // that item. A null pad or an item the pad does not carry counts as clear, so a caller that
  // negates the answer treats both as lacking the feature.
  return pad != nullptr && pad->is_valid_bool_enum(pad_bool(n)) && pad->get_bool_data(pad_bool(n));
}

// A case-sensitive substring test, not a prefix test: "PLL" is found anywhere in the text.
bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// ================================================================ name lookups

// Position and polarity letters of a pad-position index; null: an unsupported index.
struct PAD_POSITION_LETTERS {
  // The two strings of an entry belong together: a lookup uses the polarity for clock and PLL
  // names and the position for the other names. Both are null in an unsupported entry.
  const char* position;
  const char* polarity;
};
// Cell numbering is dense: 0 to 3 stand for A0, B0, B1 and A1. Polarity alternates P, N, P, N
// along it.
const PAD_POSITION_LETTERS CELL_PAD_POSITIONS[] = {{"A0", "P"}, {"B0", "N"}, {"B1", "P"}, {"A1", "N"}};
// Buffer numbering has a gap at 2, so B1 is 3 and A1 is 4, one higher than in the cell numbering.
// Passing a cell position here would turn B1 into an unsupported index and A1 into B1, which is
// why the two lookups have separate entry points.
const PAD_POSITION_LETTERS BUFFER_PAD_POSITIONS[] = {
    {"A0", "P"}, {"B0", "N"}, {nullptr, nullptr}, {"B1", "P"}, {"A1", "N"}};

// Schematic port names by interface position: with the flag clear, then set.
const char* const SCHEMATIC_INTERFACE_NAMES[][2] = {
    {"CLKOUT00", "NA"},         {"CLKOUT01", "TXDAT9"},     {"CLKOUT02", "TXDAT4"},  {"CLKOUT03", "NA"},
    {"NCEOUT0", "FIFORST"},     {"NCEOUT1", "TXDAT8"},      {"NCEOUT2", "TXDAT3"},   {"NCEOUT3", "TXDAT0"},
    {"NSCLR0", "DPA_HOLD"},     {"NSCLR1", "DPARST"},       {"NSCLR2", "TXDAT6"},    {"NSCLR3", "TXDAT1"},
    {"NIOD1OUT0", "BSLIPCNTL"}, {"NIOD1OUT1", "DPASWITCH"}, {"NIOD1OUT2", "TXDAT5"}, {"NIOD1OUT3", "TXDAT2"},
    {"NCEIN0", "BSLIPRST"},     {"NCEIN1", "CORE_IN"},      {"NCEIN2", "TXDAT7"},    {"NCEIN3", "NA"},
    {"CSRENOUT", "NCSREN"},     {"CSRCLKOUT", "CSRCLK"},
};
// The table has 22 rows, so positions 0 to 21 can be converted. Deriving the count from the array
// keeps the range check in convert_schematic_interface in step when a row is added.
const unsigned NUM_SCHEMATIC_INTERFACES = sizeof(SCHEMATIC_INTERFACE_NAMES) / sizeof(SCHEMATIC_INTERFACE_NAMES[0]);

// ================================================================ build-phase tables

// ---------------------------------------------------------------- interconnect groups

struct LEIM_ROW {
  // A group is identified by its type together with its index. Types that come in several copies
  // number them from 0, such as 248 with 0 to 3; -1 is given where a type has a single group per
  // block type.
  int type;
  int index;
};
// The PIA input groups of an IO cell, in the order of creation.
const LEIM_ROW PIA_INPUT_ROWS[] = {
    {248, 0}, {248, 1}, {248, 2}, {248, 3}, {257, -1}, {256, -1}, {253, -1}, {255, 0}, {255, 1}, {251, -1}, {252, -1},
};
// The clock groups are kept out of the table above because their first stage may be larger. Type
// 258 is created twice, with index 0 and 1, and type 254 once with index -1.
const int OUTREG_CLK_LEIM_TYPE = 258;
const int INREG_CLK_LEIM_TYPE = 254;
// Extra first-stage settings of an output-register clock group of the mapped shape.
const unsigned OUTREG_CLK_EXTRA_SETTINGS = 2;
// Second-stage settings of the heterogeneous shape, whatever the caller asks.
const unsigned HETEROGENEOUS_SECOND_STAGE = 3;

// ---------------------------------------------------------------- cell configuration and buffers

enum GROUP_SHAPE { SHAPE_DUMB, SHAPE_ENCODED, SHAPE_MAPPED };
// On which calls a group is created.
enum CREATE_WHEN {
  // ALWAYS and MOLTA_ONLY ignore the block type; the other values ignore the family. The test
  // itself is in group_created.
  ALWAYS,
  MOLTA_ONLY,
  NOT_NEG_CLK,         // block type not 60
  NOT_VIO_OR_NEG_CLK,  // block type neither 5 nor 60
  VIO_ONLY,            // block type 5
  HIO_ONLY             // block type 4
};
// Build-phase markers of a buffer group (mark_buffer_group).
enum PAD_PASS { PASS_NONE, PASS_A, PASS_B, PASS_C, PASS_D, PASS_E };

// Setting -> code of a mapped group's code map, in the order they are written.
using CODE = FABGEN3_IO_CODE;
// One line of the group tables. Which fields count depends on the shape: a dumb group uses the
// flag, an encoded group the bits, and a mapped group the settings, bits and code map. The last
// two fields stay in this code: `when` decides whether the row applies to a call, and `pass` which
// marks the finished group receives. The order of the rows is the order in which groups reach the
// die.
struct GROUP_ROW {
  const char* name;  // progress-log text
  bool flush;        // followed by std::endl (else by "\n")
  int type;
  GROUP_SHAPE shape;
  int index;
  bool flag;            // DUMB groups
  unsigned settings;    // mapped groups: entries of the code map
  unsigned bits;        // encoded and mapped groups
  int default_setting;  // -1: none
  const CODE* codes;
  unsigned num_codes;
  CREATE_WHEN when;
  PAD_PASS pass;
};

// Expands to two initializers, the table and its length, which fill `codes` and `num_codes` of a
// GROUP_ROW. It needs the array itself: given a pointer, sizeof would produce a wrong length.
// NO_CODES fills the same two fields, so the fields after them keep their places.
#define CODES(TABLE) TABLE, sizeof(TABLE) / sizeof(TABLE[0])
#define NO_CODES nullptr, 0

// Three settings on two bits. Setting 2 takes code 3, with both bits set, and code 2 is not used
// by this map.
const CODE USE_SCLR_OEREG_CODES[] = {{0, 0}, {1, 1}, {2, 3}};
const CODE USE_SCLR_OUTREG_CODES[] = {{0, 0}, {1, 1}, {2, 3}};
// Unlike the two maps above, setting 1 has code 2 here, so the three tables cannot be merged into
// one.
const CODE USE_SCLR_INREG_CODES[] = {{0, 0}, {1, 2}, {2, 3}};
// Seven settings share four codes: 0, 1 and 2 all give code 0, and 3 and 4 both give code 2. Going
// back from a code to a setting is therefore ambiguous. Codes 2 and 3 have bit 1 set, the bit that
// mark_pin_mode marks on clock pads.
const CODE PIN_MODE_CODES[] = {{0, 0}, {1, 0}, {2, 0}, {3, 2}, {4, 2}, {5, 1}, {6, 3}};
// The pairs stand in code order, not setting order. Setting 1 is given -2, which is no two-bit
// pattern. The row's default is setting 0, which has code 2 and not code 0.
const CODE REG_FEEDS_PIN_OUT_CODES[] = {{3, 0}, {2, 1}, {0, 2}, {1, -2}};
const CODE INPUT_REGISTER_MODE_CODES[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
// Six settings on two bits: settings 1 to 4 use up the four possible codes, and settings 0 and 5
// get -2 instead of a pattern.
const CODE DUTY_CYCLE_EDGE_CODES[] = {{0, -2}, {1, 0}, {2, 2}, {3, 3}, {4, 1}, {5, -2}};
// The code differs from the setting for 0, 1 and 3. The default in the group rows is setting 1,
// whose code is 0, so the default corresponds to all three bits clear.
const CODE EXTRA_INPUT_MUX_MODE_CODES[] = {{1, 0}, {3, 1}, {2, 2}, {0, 3}, {4, 4}};
// Neighbouring settings are swapped: 0 and 1 exchange codes, and so do 2 and 3.
const CODE DQS_CLK_SELECTION_CODES[] = {{1, 0}, {0, 1}, {3, 2}, {2, 3}};
// From setting 1 on, the code is the setting minus one, so setting 4 has code 3. Setting 0 has no
// pattern of its own and gets -2, because two bits hold just four codes for five settings.
const CODE T4_STATIC_DELAY_CODES[] = {{0, -2}, {1, 0}, {2, 1}, {3, 2}, {4, 3}};
// Settings 1 and 3 exchange codes here, while the output and output-enable maps below use the
// setting itself as the code. Keep the three apart even though they have the same size.
const CODE HALF_RATE_INPUT_CODES[] = {{0, 0}, {3, 1}, {2, 2}, {1, 3}};
const CODE HALF_RATE_OUTPUT_CODES[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
const CODE HALF_RATE_OE_CODES[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
// Each real code repeats a three-bit value in the upper and lower half of the six bits: 9 is
// 001001, 18 is 010010, 27 is 011011 and 63 is 111111. Settings 4 and 5 exist in the map but have
// no pattern.
const CODE VOD_CODES[] = {{0, 9}, {1, 18}, {2, 27}, {3, 63}, {4, -2}, {5, -2}};
// The code is 3 minus the setting, so the default setting 3 of both slew-rate rows is code 0.
const CODE SLEW_RATE_CODES[] = {{0, 3}, {1, 2}, {2, 1}, {3, 0}};
// The code is five times the setting, which repeats the setting's two bits in both halves: setting
// 2 gives 10, binary 1010.
const CODE PRE_EMPHASIS_CODES[] = {{0, 0}, {1, 5}, {2, 10}, {3, 15}};
// Ten of the sixteen four-bit codes are used; 1, 2, 3, 4, 8 and 12 belong to no setting. The codes
// do not rise with the setting, for example setting 3 has code 13 and setting 4 has code 6, so
// they cannot be computed from it.
const CODE OUTPUT_DUTY_CYCLE_CODES[] = {{0, 0},  {1, 5},  {2, 9}, {3, 13}, {4, 6},
                                        {5, 10}, {6, 14}, {7, 7}, {8, 11}, {9, 15}};

// Has to equal the type of the "IO_PIN_MODE" row below: build_io_cell_cfg_archgroups recognises
// that row by this number to mark the clock pads.
const int PIN_MODE_TYPE = 502;

// The cell configuration groups of one IO block type, in the order of creation.
// clang-format off
const GROUP_ROW CELL_CFG_ROWS[] = {
  // name                                                 flush  type shape          idx flag   set bits def codes                             when        pass
  {"MIO_OE_INVERT",                                       true,  265, SHAPE_DUMB,    0,  false, 0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_OE_INVERT",                                       true,  265, SHAPE_DUMB,    1,  false, 0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_OEREG_CLK_INVERT",                                true,  273, SHAPE_DUMB,    0,  true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_OEREG_CLK_INVERT",                                true,  273, SHAPE_DUMB,    1,  true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_OUTREG_CLK_INVERT",                               true,  276, SHAPE_DUMB,    0,  true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_OUTREG_CLK_INVERT",                               true,  276, SHAPE_DUMB,    1,  true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_INREG_CLK_INVERT",                                true,  279, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_OEREG_CE_INVERT",                                 true,  266, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_OUTREG_CE_INVERT",                                true,  280, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_CLR_INVERT",                                      true,  267, SHAPE_DUMB,    -1, false, 0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_SCLR_INVERT",                                     true,  268, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_USE_CLR_OEREG",                                   true,  269, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_DATA0_INVERT",                                    true,  305, SHAPE_DUMB,    0,  true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_INREG_CE_INVERT",                                 true,  277, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_DATA1_INVERT",                                    true,  305, SHAPE_DUMB,    1,  true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_DATA2_INVERT",                                    true,  305, SHAPE_DUMB,    2,  true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_DATA3_INVERT",                                    true,  305, SHAPE_DUMB,    3,  true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_OEREG_POWERS_UP_HIGH",                            false, 270, SHAPE_DUMB,    -1, true,  0,  0,   1,  NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_CLR_SELECT_DDIO_OE",                              true,  261, SHAPE_DUMB,    -1, false, 0,  0,   0,  NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_SET_CE_TO_OEREG_TIE_OFF",                         true,  272, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_USE_SCLR_OEREG",                                  true,  271, SHAPE_MAPPED,  -1, false, 3,  2,   -1, CODES(USE_SCLR_OEREG_CODES),       ALWAYS,     PASS_NONE},
  {"MIO_USE_SCLR_OUTREG",                                 true,  501, SHAPE_MAPPED,  -1, false, 3,  2,   -1, CODES(USE_SCLR_OUTREG_CODES),      ALWAYS,     PASS_NONE},
  {"IO_USE_SCLR_INREG",                                   true,  316, SHAPE_MAPPED,  -1, false, 3,  2,   -1, CODES(USE_SCLR_INREG_CODES),       ALWAYS,     PASS_NONE},
  {"MIO_DQS_OPA_OUT_CLK_SELECTION_MUX",                   true,  296, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_SET_CE_TO_OUTREG_TIE_OFF",                        true,  505, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_USE_CLR_OUTREG",                                  true,  307, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_OUTREG_POWERS_UP_HIGH",                           false, 315, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_DDIO_SELECT_REG",                                 true,  262, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_USE_CLR_INREG",                                   true,  306, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"IO_INREG_POWERS_UP_HIGH",                             false, 314, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_SELECT_DQS_INPUT",                                false, 281, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_SELECT_NDQS_CLK_INPUT",                           false, 282, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_USE_T4_DELAY_OE",                                 false, 219, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"IO_PIN_MODE",                                         false, 502, SHAPE_MAPPED,  -1, false, 7,  2,   -1, CODES(PIN_MODE_CODES),             ALWAYS,     PASS_NONE},
  // Delay chains, duty cycle, rate and phase transfer.
  {"MIO_REG_FEEDS_PIN_OUT_BROMIX",                        true,  309, SHAPE_MAPPED,  -1, false, 4,  2,   0,  CODES(REG_FEEDS_PIN_OUT_CODES),    ALWAYS,     PASS_NONE},
  {"MIO_SET_T3_FOR_CDATA0IN",                             true,  204, SHAPE_ENCODED, -1, false, 0,  3,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_SET_T3_FOR_CDATA1IN",                             true,  205, SHAPE_ENCODED, -1, false, 0,  3,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_CFF_SCAN_CHAIN_SELECTION",                        false, 289, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_T1_STATIC_DELAY_CHAIN",                           true,  199, SHAPE_ENCODED, -1, false, 0,  4,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_SET_T8_DELAY_FOR_POS_CLK",                        true,  220, SHAPE_ENCODED, -1, false, 0,  2,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_SET_T8_DELAY_FOR_NEG_CLK",                        true,  221, SHAPE_ENCODED, -1, false, 0,  2,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_T1_DYNAMIC_CONTROL",                              false, 200, SHAPE_DUMB,    -1, false, 0,  0,   0,  NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_T9_STATIC_DELAY_SETTING",                         true,  217, SHAPE_ENCODED, -1, false, 0,  4,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_T9_DYNAMIC_CONTROL",                              false, 216, SHAPE_DUMB,    -1, false, 0,  0,   0,  NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_T1_FINE_TUNE_DYNAMIC_CONTROL",                    false, 201, SHAPE_DUMB,    -1, false, 0,  0,   0,  NO_CODES,                          MOLTA_ONLY, PASS_NONE},
  {"MIO_T1_FINE_TUNE_STATIC_DELAY_SETTING",               false, 202, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          MOLTA_ONLY, PASS_NONE},
  {"MIO_T10_FINE_TUNE_DYNAMIC_CONTROL",                   false, 211, SHAPE_DUMB,    -1, false, 0,  0,   0,  NO_CODES,                          MOLTA_ONLY, PASS_NONE},
  {"MIO_T10_FINE_TUNE_STATIC_DELAY_SETTING",              false, 214, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          MOLTA_ONLY, PASS_NONE},
  {"MIO_T9_FINE_TUNE_DYNAMIC_CONTROL",                    false, 215, SHAPE_DUMB,    -1, false, 0,  0,   0,  NO_CODES,                          MOLTA_ONLY, PASS_NONE},
  {"MIO_T9_FINE_TUNE_STATIC_DELAY_SETTING",               false, 218, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          MOLTA_ONLY, PASS_NONE},
  {"MIO_T10_STATIC_DELAY_SETTING",                        false, 213, SHAPE_ENCODED, -1, false, 0,  3,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_T10_DYNAMIC_CONTROL",                             false, 212, SHAPE_DUMB,    -1, false, 0,  0,   0,  NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_SET_T2_DELAY_CHAIN",                              true,  203, SHAPE_ENCODED, -1, false, 0,  3,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_OUTPUT_DUTY_CYCLE_STATIC_DELAY_SETTING",          false, 224, SHAPE_ENCODED, -1, false, 0,  4,   -1, NO_CODES,                          MOLTA_ONLY, PASS_NONE},
  {"MIO_SELECT_INPUT_REGISTER_MODE",                      true,  235, SHAPE_MAPPED,  0,  false, 5,  3,   0,  CODES(INPUT_REGISTER_MODE_CODES),  ALWAYS,     PASS_NONE},
  {"MIO_SELECT_INPUT_REGISTER_MODE",                      true,  235, SHAPE_MAPPED,  1,  false, 5,  3,   0,  CODES(INPUT_REGISTER_MODE_CODES),  ALWAYS,     PASS_NONE},
  {"MIO_T10_OUTPUT_SETTINGS_SHARED_WITH_OE_SETTINGS",     false, 207, SHAPE_DUMB,    -1, true,  0,  0,   0,  NO_CODES,                          MOLTA_ONLY, PASS_NONE},
  {"MIO_T10_OUTPUT_ONLY_FINE_TUNE_STATIC_DELAY_SETTING",  false, 210, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          MOLTA_ONLY, PASS_NONE},
  {"MIO_OUTPUT_DUTY_CYCLE_DYNAMIC_CONTROL",               false, 222, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          MOLTA_ONLY, PASS_NONE},
  {"MIO_SET_OUTPUT_DUTY_CYCLE_EDGE_SELECTION",            false, 223, SHAPE_MAPPED,  -1, false, 6,  2,   -1, CODES(DUTY_CYCLE_EDGE_CODES),      MOLTA_ONLY, PASS_NONE},
  {"MIO_T10_OUTPUT_ONLY_FINE_TUNE_DYNAMIC_CONTROL",       false, 208, SHAPE_DUMB,    -1, false, 0,  0,   0,  NO_CODES,                          MOLTA_ONLY, PASS_NONE},
  {"MIO_T10_OUTPUT_ONLY_STATIC_DELAY_SETTING",            false, 209, SHAPE_ENCODED, -1, false, 0,  3,   -1, NO_CODES,                          MOLTA_ONLY, PASS_NONE},
  {"MIO_SELECT_EXTRA_INPUT_MUX_MODE",                     true,  234, SHAPE_MAPPED,  0,  false, 5,  3,   1,  CODES(EXTRA_INPUT_MUX_MODE_CODES), ALWAYS,     PASS_NONE},
  {"MIO_SELECT_EXTRA_INPUT_MUX_MODE",                     true,  234, SHAPE_MAPPED,  1,  false, 5,  3,   1,  CODES(EXTRA_INPUT_MUX_MODE_CODES), ALWAYS,     PASS_NONE},
  {"MIO_DQS_CLK_SELECTION_MUX",                           false, 297, SHAPE_MAPPED,  -1, false, 4,  2,   -1, CODES(DQS_CLK_SELECTION_CODES),    ALWAYS,     PASS_NONE},
  {"MIO_USE_HALF_RATE_OE_MUX",                            false, 291, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_USE_HALF_RATE_OUTPUT_MUX",                        false, 292, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_SELECT_NEG_EDGE_OUT_REG",                         false, 304, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_SET_DYNAMIC_OUTPUT_CYCLE_DELAY",                  false, 198, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_SET_DYNAMIC_PHASE_TRANSFER_REG",                  false, 225, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_SET_T4_STATIC_DELAY_CHAIN",                       true,  206, SHAPE_MAPPED,  -1, false, 5,  2,   -1, CODES(T4_STATIC_DELAY_CODES),      ALWAYS,     PASS_NONE},
  {"MIO_HALF_RATE_INPUT_SELECTION_MUX",                   false, 293, SHAPE_MAPPED,  -1, false, 4,  2,   -1, CODES(HALF_RATE_INPUT_CODES),      ALWAYS,     PASS_NONE},
  {"MIO_HALF_RATE_OUTPUT_SELECTION_MUX",                  false, 294, SHAPE_MAPPED,  -1, false, 4,  2,   -1, CODES(HALF_RATE_OUTPUT_CODES),     ALWAYS,     PASS_NONE},
  {"MIO_HALF_RATE_OE_SELECTION_MUX",                      false, 295, SHAPE_MAPPED,  -1, false, 4,  2,   -1, CODES(HALF_RATE_OE_CODES),         ALWAYS,     PASS_NONE},
  {"MIO_OPA_OE_CLK_SELECTION",                            false, 283, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_DYNAMIC_OUTPUT_CYCLE_DELAY_SELECTION",            false, 285, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_DYNAMIC_OE_CYCLE_DELAY_SELECTION",                false, 284, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_DYNAMIC_PHASE_TRANSFER_OUT_SELECTION",            false, 288, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_ENABLE_INPUT_CYCLE_DELAY",                        false, 197, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_DYNAMIC_INPUT_CYCLE_DELAY_SELECTION",             false, 286, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_DYNAMIC_PHASE_TRANSFER_IN_SELECTION",             false, 287, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
  {"MIO_ENABLE_PHASE_TRANSFER_REG",                       false, 226, SHAPE_DUMB,    -1, true,  0,  0,   -1, NO_CODES,                          ALWAYS,     PASS_NONE},
};

// The buffer groups of one IO block type, in the order of creation.
const GROUP_ROW BUFFER_ROWS[] = {
  // name                                                 flush  type  shape          idx flag  set bits def codes                          when                pass
  {"ASMDB_AT_MIO_SELECT_IOST_DIRT",                       true,  250,  SHAPE_ENCODED, -1, false, 0, 4,   3,  NO_CODES,                       ALWAYS,             PASS_A},
  {"MIO_USE_DIFFERENTIAL_OUTPUT",                         true,  232,  SHAPE_DUMB,    0,  true,  0, 0,   -1, NO_CODES,                       NOT_NEG_CLK,        PASS_B},
  {"MIO_USE_DIFFERENTIAL_OUTPUT",                         true,  232,  SHAPE_DUMB,    1,  true,  0, 0,   -1, NO_CODES,                       NOT_NEG_CLK,        PASS_B},
  {"ASMDB_AT_MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT",         true,  249,  SHAPE_DUMB,    -1, true,  0, 0,   -1, NO_CODES,                       ALWAYS,             PASS_NONE},
  {"OCT_RESISTANCE_VARIATION",                            true,  1064, SHAPE_ENCODED, -1, false, 0, 2,   -1, NO_CODES,                       NOT_VIO_OR_NEG_CLK, PASS_NONE},
  {"MIO_LVDS_TERMINATION_ENABLE",                         true,  233,  SHAPE_DUMB,    -1, true,  0, 0,   -1, NO_CODES,                       NOT_VIO_OR_NEG_CLK, PASS_C},
  {"MIO_USE_BUS_HOLD",                                    true,  301,  SHAPE_DUMB,    -1, true,  0, 0,   -1, NO_CODES,                       ALWAYS,             PASS_NONE},
  {"MIO_USE_PULL_UP",                                     true,  302,  SHAPE_DUMB,    -1, true,  0, 0,   -1, NO_CODES,                       ALWAYS,             PASS_NONE},
  {"MIO_USE_PCI_DIODE_CLAMP",                             false, 242,  SHAPE_DUMB,    -1, true,  0, 0,   -1, NO_CODES,                       ALWAYS,             PASS_NONE},
  {"MIO_SET_PULLUP_STRENGTH",                             true,  244,  SHAPE_ENCODED, -1, false, 0, 7,   -1, NO_CODES,                       ALWAYS,             PASS_NONE},
  {"MIO_SET_PULLDOWN_STRENGTH",                           true,  243,  SHAPE_ENCODED, -1, false, 0, 7,   -1, NO_CODES,                       ALWAYS,             PASS_NONE},
  {"MIO_SET_VOD",                                         true,  230,  SHAPE_MAPPED,  -1, false, 6, 6,   -1, CODES(VOD_CODES),               NOT_NEG_CLK,        PASS_D},
  {"MIO_SET_SLEW_RATE",                                   true,  228,  SHAPE_MAPPED,  -1, false, 4, 2,   3,  CODES(SLEW_RATE_CODES),         ALWAYS,             PASS_NONE},
  {"MIO_SET_SLEW_RATE",                                   true,  227,  SHAPE_MAPPED,  -1, false, 4, 2,   3,  CODES(SLEW_RATE_CODES),         ALWAYS,             PASS_NONE},
  {"MIO_SSTL_LVDS_BUFFER_USED",                           false, 147,  SHAPE_DUMB,    -1, true,  0, 0,   -1, NO_CODES,                       MOLTA_ONLY,         PASS_NONE},
  {"MIO_SET_PRE_EMPHASIS_AMPLITUDE",                      true,  231,  SHAPE_MAPPED,  -1, false, 4, 4,   -1, CODES(PRE_EMPHASIS_CODES),      NOT_NEG_CLK,        PASS_D},
  {"MIO_OUTPUT_DUTY_CYCLE",                               true,  303,  SHAPE_MAPPED,  -1, false, 10, 4,  0,  CODES(OUTPUT_DUTY_CYCLE_CODES), ALWAYS,             PASS_NONE},
  {"MIO_BROMIX_CORE_PLL_SELECT",                          false, 150,  SHAPE_DUMB,    -1, true,  0, 0,   -1, NO_CODES,                       VIO_ONLY,           PASS_E},
  {"MIO_BROMIX_CORE_PLL_SELECT",                          false, 150,  SHAPE_DUMB,    -1, true,  0, 0,   -1, NO_CODES,                       HIO_ONLY,           PASS_E},
};
// clang-format on

bool group_created(CREATE_WHEN when, BLOCK_TYPE block_type, bool is_molta) {
  // Decides whether a table row applies to this block type and family. As an example, the row of
  // type 1064 is skipped for block types 5 and 60 but made for 4 and 59. The two rows of type 150
  // are alike except for this field: one answers for block type 5, the other for 4, so each of
  // these types gets one such group and the clock types get none.
  switch (when) {
    case ALWAYS:
      return true;
    case MOLTA_ONLY:
      return is_molta;
    case NOT_NEG_CLK:
      return block_type != NEG_CLK_BLOCK;
    case NOT_VIO_OR_NEG_CLK:
      return block_type != VIO_BLOCK && block_type != NEG_CLK_BLOCK;
    case VIO_ONLY:
      return block_type == VIO_BLOCK;
    case HIO_ONLY:
      return block_type == HIO_BLOCK;
  }
  // Reached for a value outside the enum; such a row creates no group.
  return false;
}

// Creates one group of a row and adds it, with its default setting and code map, to the
// die; the STD or DUMB view of it comes back through the outputs.
void add_row_group(ASMDB_DIE* die, const GROUP_ROW& row, unsigned count, BLOCK_TYPE block_type,
                   ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb_group) {
  // Indexed by GROUP_SHAPE, so the entries have to stay in the order dumb, encoded, mapped.
  // Reordering one side alone would create groups of the wrong shape without an error from the
  // compiler.
  static const FABGEN3_IO_GROUP_SHAPE shapes[] = {FABGEN3_IO_SHAPE_DUMB, FABGEN3_IO_SHAPE_ENCODED,
                                                  FABGEN3_IO_SHAPE_MAPPED};
  // The fields are initialized by position, so their order follows FABGEN3_IO_GROUP_ROW. `when`
  // and `pass` are left out because the callers act on them before and after this call.
  const FABGEN3_IO_GROUP_ROW shared_row = {row.name,
                                           row.flush ? FABGEN3_IO_LOG_FLUSH : FABGEN3_IO_LOG_NEWLINE,
                                           row.type,
                                           shapes[row.shape],
                                           row.index,
                                           row.flag,
                                           row.settings,
                                           row.bits,
                                           row.default_setting,
                                           row.codes,
                                           row.num_codes};
  // The callers set both outputs to null before the call and then use the one that fits the row's
  // shape.
  fabgen3_add_io_group_row(die, shared_row, count, block_type, std_group, dumb_group);
}

// ---------------------------------------------------------------- fast muxes

struct FAST_MUX_ROW {
  // The text carries its own newline, because it is logged without an added line end.
  const char* name;  // written as it is
  int type;
  int index;
};
// The three groups made for a block type: one of type 259, and two of type 260 told apart by their
// index.
const FAST_MUX_ROW FAST_MUX_ROWS[] = {{"MIO_INREG_CLK_FAST_MUX\n", 259, -1},
                                      {"MIO_OUTREG_CLK_FAST_MUX\n", 260, 0},
                                      {"MIO_OUTREG_CLK_FAST_MUX\n", 260, 1}};
// The fast muxes have a single stage, and the number of its settings depends on the row kind: 10
// for the vertical rows, 7 for the horizontal rows and both clock classes.
const unsigned VIO_FAST_MUX_SETTINGS = 10;
const unsigned FAST_MUX_SETTINGS = 7;

}  // namespace

// ================================================================ index caches

FABGEN_MUX_INDEX_CACHE* fabgen3_lookup_io_index_cache(const std::string& key,
                                                      FABGEN3_IO_INDEX_CACHE_MAP& index_cache_map) {
  // Finds the cache of a key or creates it on first use. Lines that share a key have to share a
  // cache, since a cache numbers the combinations of lines it is given and two caches could give
  // the same combination different numbers. The map stores the pointer, so the cache outlives this
  // call.
  const auto it = index_cache_map.find(key);
  if (it != index_cache_map.end()) return it->second;
  // The width 3 is the number of LAB lines in a first-stage combination, the same count as the
  // internal nodes of a line.
  FABGEN_MUX_INDEX_CACHE* cache = FABGEN3_NEW(FABGEN_MUX_INDEX_CACHE, 3u);
  index_cache_map.emplace(key, cache);
  return cache;
}

// ================================================================ construction

const char* const FABGEN3_BROMIX_IO_BUILDER::PAD_TABLE_FILE_NAME = "d:\\tmp\\io.dmp";

// Leaves the builder empty: null pointers, cleared flags and no pad maps. No pads are sorted and
// no table is written. The name and class lookups on such a builder find nothing.
FABGEN3_BROMIX_IO_BUILDER::FABGEN3_BROMIX_IO_BUILDER()
    : m_basic_info(nullptr),
      m_die_info(nullptr),
      m_pad_info(nullptr),
      m_dirt(nullptr),
      m_rba_coord_map(nullptr),
      m_num_octs(0),
      m_num_oct_logic_blocks(0),
      m_addr_map(nullptr),
      m_unified_builder(nullptr),
      m_has_hssi_pads(false),
      m_is_molta(false) {}

// Does all the pad work at once, so that the lookups are ready when construction ends.
// `basic_info` must not be null, because the family is read from it straight away. The failed
// checks here are reported and construction goes on; the steps that use the pad information or the
// tree test those pointers themselves.
FABGEN3_BROMIX_IO_BUILDER::FABGEN3_BROMIX_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                     const DEV_PAD_INFO* pad_info, ASMDB_DIRT_INNER* dirt,
                                                     FABGEN3_BROMIX_RBA_COORD_MAP* rba_coord_map,
                                                     FABGEN3_BROMIX_ADDRESS_MAP* addr_map,
                                                     FABGEN_UNIFIED_BUILDER* unified_builder)
    : m_basic_info(basic_info),
      m_die_info(die_info),
      m_pad_info(pad_info),
      m_dirt(dirt),
      m_rba_coord_map(rba_coord_map),
      m_num_octs(0),
      m_num_oct_logic_blocks(0),
      m_addr_map(addr_map),
      m_unified_builder(unified_builder),
      m_has_hssi_pads(false),
      m_is_molta(false) {
  FABGEN3_CHECK(m_unified_builder != nullptr, "m_unified_builder != NULL");
  // Has to run before sort_pads, which chooses its clock pad selection by m_has_hssi_pads.
  set_family_flags();
  FABGEN3_CHECK(m_basic_info->get_location_by_enum(DEV_LOCATION_X) != nullptr, "loc_desc != NULL");
  FABGEN3_CHECK(m_dirt != nullptr, "m_dirt != NULL");
  sort_pads(find_or_create_pad_node());

  // Every pad by name.
  const uint32_t total_pads = m_pad_info != nullptr ? m_pad_info->get_number_of_pads() : 0;
  // The name map is expected to be empty here, because later names overwrite earlier ones and
  // leftovers would mix with this device's pads.
  FABGEN3_CHECK(m_padname_gid_map.size() == 0, "m_padname_gid_map.size() == 0");
  FABGEN3_CHECK(m_dirt != nullptr, "dirt != NULL");
  fill_padname_gid_map(total_pads);
  initialize_oct();
  // Comes after sort_pads, since the category and index columns are read from the class maps.
  write_pad_table();
}

// Whatever a read left in the port-info cache (normally nothing: the reader empties it).
FABGEN3_BROMIX_IO_BUILDER::~FABGEN3_BROMIX_IO_BUILDER() { release_port_info(); }

// Derives the two flags that the constructors start as false. m_is_molta switches on the extra
// groups of the tables; m_has_hssi_pads changes how clock pads are sorted. They differ on one
// device: MOLTA device 424 sets the first and leaves the second clear.
void FABGEN3_BROMIX_IO_BUILDER::set_family_flags() {
  switch (static_cast<int>(m_basic_info->get_internal_family_view()->get_internal_family_enum())) {
    case FAMILY_BROMIX:
      break;
    case FAMILY_MOLTA_A:
    case FAMILY_MOLTA_B:
      m_is_molta = true;
      m_has_hssi_pads = static_cast<int>(m_basic_info->get_device_enum()) != DEVICE_WITHOUT_HSSI_PADS;
      break;
    default:
      // The pads are then classed as on a BROMIX device.
      FABGEN3_REPORT("Unknown Family");
      break;
  }
}

// Returns the one node that collects the pad tables. A node 23 that already exists is reused, so
// the tables are not spread over two nodes; a new node is linked under the root before it is
// returned.
ASMDB_DIRT_INNER* FABGEN3_BROMIX_IO_BUILDER::find_or_create_pad_node() {
  // Without a tree there is nothing to find or add to.
  if (m_dirt == nullptr) return nullptr;
  ASMDB_DIRT* child = m_dirt->get_child(PAD_DIRT_TYPE);
  if (child != nullptr) return child->get_inner();
  ASMDB_DIRT_INNER* node = FABGEN3_NEW(ASMDB_DIRT_INNER, PAD_DIRT_TYPE);
  m_dirt->add_child(node);
  return node;
}

// Fills the class maps from gid to instance index, which give both the instance counts of the
// groups and the instance of a pad. The host is called once per class with the pad items that
// define it, the pad node and the block type. A pad whose items fit two classes can be in both
// maps; the lookups settle this by their search order.
void FABGEN3_BROMIX_IO_BUILDER::sort_pads(ASMDB_DIRT_INNER* pad_node) {
  // The host fills plain maps; the builder keeps them on the tracked heap.
  std::map<unsigned, unsigned> pins;
  // Moves one class from the scratch map to its own map. Clearing the scratch map afterwards keeps
  // the pads of one class out of the next. insert does not replace a gid that the target already
  // holds.
  auto keep = [&pins](PIN_INDEX_MAP& map) {
    map.insert(pins.begin(), pins.end());
    pins.clear();
  };
  // The top and bottom items define block type 4, and the left and right items of the next call
  // define block type 5.
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_IO), pad_bool(PAD_TOP), false, pad_bool(PAD_BOTTOM), false,
                                        m_pad_info, pad_node, HIO_BLOCK);
  keep(m_gid_to_hio_index_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_IO), pad_bool(PAD_LEFT), false, pad_bool(PAD_RIGHT), false,
                                        m_pad_info, pad_node, VIO_BLOCK);
  keep(m_gid_to_vio_index_map);
  if (m_has_hssi_pads) {
    // Transceiver input pads are no clock pads.
    fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_CLOCK), pad_bool(PAD_CLOCK_SELECT), true,
                                          pad_bool(PAD_LVDS_POSITIVE), true, pad_bool(PAD_HSSI_INPUT), false,
                                          m_pad_info, pad_node, CLK_BLOCK);
    keep(m_gid_to_clk_index_map);
    // The same selection as the call before except for the LVDS polarity item, which is false
    // here. That item alone separates the clock class 59 from the negative clock class 60.
    fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_CLOCK), pad_bool(PAD_CLOCK_SELECT), true,
                                          pad_bool(PAD_LVDS_POSITIVE), false, pad_bool(PAD_HSSI_INPUT), false,
                                          m_pad_info, pad_node, NEG_CLK_BLOCK);
    keep(m_gid_to_neg_clk_index_map);
  } else {
    // Without transceiver pads the input item is left out of the selection. BROMIX devices come
    // this way, and so does MOLTA device 424.
    fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_CLOCK), pad_bool(PAD_CLOCK_SELECT), true,
                                          pad_bool(PAD_LVDS_POSITIVE), true, m_pad_info, pad_node, CLK_BLOCK);
    keep(m_gid_to_clk_index_map);
    fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_CLOCK), pad_bool(PAD_CLOCK_SELECT), true,
                                          pad_bool(PAD_LVDS_POSITIVE), false, m_pad_info, pad_node, NEG_CLK_BLOCK);
    keep(m_gid_to_neg_clk_index_map);
  }
  // The last classes are chosen by a single item, whatever side the pad is on.
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_JTAG), m_pad_info, pad_node, JTAG_BLOCK);
  keep(m_gid_to_jtag_index_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_DEDPROG), m_pad_info, pad_node, DEDPROG_BLOCK);
  keep(m_gid_to_dedprog_index_map);
  // Transceiver pads: counted, not kept. With them the classes are expected to account for
  // every pad.
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_HSSI_INPUT), m_pad_info, pad_node, HSSI_INPUT_BLOCK);
  // The size has to be taken before the map is cleared for the output pads.
  const uint32_t num_hssi_input = static_cast<uint32_t>(pins.size());
  pins.clear();
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_HSSI_OUTPUT), m_pad_info, pad_node, HSSI_OUTPUT_BLOCK);
  const uint32_t num_hssi_output = static_cast<uint32_t>(pins.size());
  pins.clear();

  // Without pad information the expected total is 0.
  const uint32_t total_pads = m_pad_info != nullptr ? m_pad_info->get_number_of_pads() : 0;
  const uint32_t num_hio = static_cast<uint32_t>(m_gid_to_hio_index_map.size());
  const uint32_t num_vio = static_cast<uint32_t>(m_gid_to_vio_index_map.size());
  const uint32_t num_clk = static_cast<uint32_t>(m_gid_to_clk_index_map.size());
  const uint32_t num_neg_clk = static_cast<uint32_t>(m_gid_to_neg_clk_index_map.size());
  const uint32_t num_jtag = static_cast<uint32_t>(m_gid_to_jtag_index_map.size());
  const uint32_t num_dedprog = static_cast<uint32_t>(m_gid_to_dedprog_index_map.size());
  // The sum adds map sizes. A pad in two classes is counted twice and a pad in none is left out,
  // and either one shifts the sum away from the total. A mismatch is reported and the maps stay as
  // they are.
  FABGEN3_CHECK(total_pads == num_hio + num_vio + num_clk + num_neg_clk + num_jtag + num_dedprog + num_hssi_input +
                                  num_hssi_output,
                "total_pads == num_hio + num_vio + num_clk + num_neg_clk + num_jtag + num_dedprog + num_hssi_input + "
                "num_hssi_output");
}

// Builds the map that calculate_named_io searches. The loop runs over pad ids; the value stored is
// the pad's gid, the key of the class maps, so one lookup leads to the next.
void FABGEN3_BROMIX_IO_BUILDER::fill_padname_gid_map(uint32_t total_pads) {
  char number[16];
  for (uint32_t i = 0; i < total_pads; ++i) {
    const DEV_PAD* pad = m_pad_info->get_pad(i);
    if (pad == nullptr) continue;
    const uint32_t pad_gid = static_cast<uint32_t>(pad->get_int_data(PAD_INT_GID));
    const std::string pad_name = pad->get_string_data(PAD_STRING_NAME);
    FABGEN3_CHECK(pad_gid != DEV_ILLEGAL_GLOBAL_ID, "pad_gid != DEV_ILLEGAL_GLOBAL_ID");
    // A high-speed side clock pad is also found as "P" <number> <suffix> <side>.
    if (contains(pad_name, "CLK") && pad->is_valid_bool_enum(pad_bool(PAD_SIDE_CLOCK)) &&
        pad->get_bool_data(pad_bool(PAD_SIDE_CLOCK))) {
      std::snprintf(number, sizeof number, "%d", pad->get_int_data(PAD_INT_SIDE_CLOCK_NUMBER));
      std::string suffix = pad->get_string_data(PAD_STRING_SUFFIX);
      // Suffix A1 is filed as B0. With number 3 on the left side the key becomes "P3B0L", which is
      // what calculate_named_io builds from prefix "P3", position 1 (letters B0) and suffix "L".
      if (suffix == "A1") suffix = "B0";
      std::string key = std::string("P") + number + suffix;
      // The side letter makes left and right pads with the same number and suffix different keys.
      // Left is tested first. A pad on neither side is reported and filed without a letter.
      if (pad->get_bool_data(pad_bool(PAD_LEFT)))
        key += "L";
      else if (pad->get_bool_data(pad_bool(PAD_RIGHT)))
        key += "R";
      else
        FABGEN3_REPORT("How do you have a high speed SIDE clk pin that's not on the SIDE?!!!");
      // An extra entry beside the pad's own name below, so the pad can be found both ways.
      m_padname_gid_map[key] = pad_gid;
    }
    // Assignment overwrites, so when two pads have the same name the one with the higher pad id is
    // kept.
    m_padname_gid_map[pad_name] = pad_gid;
  }
}

// Writes one tab-separated line per pad site: site number, four coordinates, then a text item, pad
// id, name, category and index of the pad. The lines follow the host's instance numbers.
void FABGEN3_BROMIX_IO_BUILDER::write_pad_table() const {
  std::ofstream out(PAD_TABLE_FILE_NAME, std::ios::out | std::ios::trunc);
  // A file that cannot be written is skipped: the table is for people only.
  if (!out) return;
  const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(PAD_SITE_ELEMENT);
  // The stream was opened with truncation, so on this path the old table is gone and the file
  // stays empty.
  if (elem_desc == nullptr) return;
  const uint32_t num_sites = m_die_info->get_num_instances(elem_desc);

  // Searched in this order, and the first map that holds the gid names the category. Pads found in
  // none of the five, such as those whose one class is the dedicated programming class, are listed
  // as UNKNOWN with index 0.
  const struct {
    const PIN_INDEX_MAP* map;
    const char* category;
  } categories[] = {
      {&m_gid_to_hio_index_map, "HIO"},
      {&m_gid_to_vio_index_map, "VIO"},
      {&m_gid_to_clk_index_map, "DEDICATED_CLOCK"},
      {&m_gid_to_neg_clk_index_map, "DEDICATED_NEGATIVE_CLOCK"},
      {&m_gid_to_jtag_index_map, "JTAG"},
  };
  std::string line;
  for (uint32_t i = 0; i < num_sites; ++i) {
    const uint32_t gid = m_die_info->get_gid_of_instance(elem_desc, i);
    // Every site starts from a cleared location: a coordinate the host leaves alone reads 0.
    DEV_LOCATION loc;
    m_die_info->get_location_of_gid(gid, loc);
    const DEV_PAD* pad = pad_of(gid);

    // One string is reused for all lines; clearing it here keeps the previous site's text out of
    // this one.
    line.clear();
    line += std::to_string(i);
    line += '\t';
    for (const DEV_LOCATION_ENUM coordinate : {DEV_LOCATION_X, DEV_LOCATION_Y, LOCATION_17, DEV_LOCATION_Z}) {
      line += std::to_string(loc[coordinate]);
      line += '\t';
    }
    if (pad != nullptr) {
      line += pad->get_string_data(PAD_STRING_1);
      line += '\t';
      line += std::to_string(m_pad_info->get_pad_id_by_global_id(gid));
      line += '\t';
      line += pad->get_string_data(PAD_STRING_NAME);
      line += '\t';
      // Stays in place when no map holds the gid.
      const char* category = "UNKNOWN";
      uint32_t index = 0;
      for (const auto& c : categories) {
        const auto it = c.map->find(gid);
        if (it == c.map->end()) continue;
        category = c.category;
        index = it->second;
        break;
      }
      line += category;
      line += '\t';
      line += std::to_string(index);
      line += '\t';
    } else {
      // Five fields, as many as in the other branch, so the columns line up for sites without a
      // pad.
      line += "NO_PAD\t-1\tNO_PAD\tN/A\t0\t";
    }
    line += '\n';
    // Each finished line reaches the file at once.
    out << line << std::flush;
  }
}

// The one place that turns a gid into a pad. Null pad information answers null, so callers have to
// test the result in both cases.
const DEV_PAD* FABGEN3_BROMIX_IO_BUILDER::pad_of(unsigned gid) const {
  return m_pad_info != nullptr ? m_pad_info->get_pad_by_global_id(gid) : nullptr;
}

// ================================================================ pads to instances

int32_t FABGEN3_BROMIX_IO_BUILDER::calculate_io_type_and_index(const unsigned& gid,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const {
  // Cleared first, so the failing returns below leave block type 0 together with the index -1.
  block_type = block(0);
  // No report here: the illegal gid stands for a lookup that has already failed. A real gid that
  // is in none of the classes is reported at the end.
  if (gid == DEV_ILLEGAL_GLOBAL_ID) return -1;
  const struct {
    const PIN_INDEX_MAP* map;
    BLOCK_TYPE block_type;
  } classes[] = {
      {&m_gid_to_hio_index_map, HIO_BLOCK},   {&m_gid_to_vio_index_map, VIO_BLOCK},
      {&m_gid_to_clk_index_map, CLK_BLOCK},   {&m_gid_to_neg_clk_index_map, NEG_CLK_BLOCK},
      {&m_gid_to_jtag_index_map, JTAG_BLOCK}, {&m_gid_to_dedprog_index_map, DEDPROG_BLOCK},
  };
  // The first class that holds the gid wins, so the order of the table is a rule. A pad filed both
  // as block type 4 and as 59 gets its index in type 4. mark_pin_mode depends on getting the block
  // type back to notice this.
  for (const auto& c : classes) {
    const auto it = c.map->find(gid);
    if (it == c.map->end()) continue;
    block_type = c.block_type;
    return static_cast<int32_t>(it->second);
  }
  FABGEN3_REPORT("Illegal io");
  return -1;
}

int32_t FABGEN3_BROMIX_IO_BUILDER::calculate_lvds_index(const unsigned& gid,
                                                        ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const {
  // Answers for the pad's differential partner, not for the pad itself: pad to partner pad id, to
  // partner gid, to class and index. The outcome for a pad without a partner is -1 with block type
  // 0.
  block_type = block(0);
  // Stays illegal when the pad is unknown, does not carry the partner item, or names an id outside
  // the pad list. These cases return -1 below without a report.
  uint32_t partner_gid = DEV_ILLEGAL_GLOBAL_ID;
  const DEV_PAD* pad = pad_of(gid);
  if (pad != nullptr && pad->is_valid_int_enum(PAD_INT_LVDS_PARTNER)) {
    // A partner id outside the pad list names no partner.
    const DEV_PAD* partner = m_pad_info->get_pad(static_cast<unsigned>(pad->get_int_data(PAD_INT_LVDS_PARTNER)));
    if (partner != nullptr) partner_gid = static_cast<uint32_t>(partner->get_int_data(PAD_INT_GID));
  }
  if (partner_gid == DEV_ILLEGAL_GLOBAL_ID) return -1;
  // Shorter than the table of calculate_io_type_and_index: the JTAG and dedicated programming
  // classes are not searched, so a partner found only there is reported as illegal.
  const struct {
    const PIN_INDEX_MAP* map;
    BLOCK_TYPE block_type;
  } classes[] = {
      {&m_gid_to_hio_index_map, HIO_BLOCK},
      {&m_gid_to_vio_index_map, VIO_BLOCK},
      {&m_gid_to_clk_index_map, CLK_BLOCK},
      {&m_gid_to_neg_clk_index_map, NEG_CLK_BLOCK},
  };
  for (const auto& c : classes) {
    const auto it = c.map->find(partner_gid);
    if (it == c.map->end()) continue;
    block_type = c.block_type;
    return static_cast<int32_t>(it->second);
  }
  FABGEN3_REPORT("Illegal io");
  return -1;
}

// For callers that count pad positions as the cells do, 0 to 3 without a gap: position 2 means B1.
int32_t FABGEN3_BROMIX_IO_BUILDER::calculate_io_gid_and_index(ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type, unsigned& io_gid,
                                                              unsigned pad_position, const std::string& prefix,
                                                              const std::string& suffix) {
  return calculate_named_io(block_type, io_gid, pad_position, prefix, suffix, false);
}

// For callers that count pad positions as the buffers do: 2 is unsupported, 3 means B1 and 4 means
// A1.
int32_t FABGEN3_BROMIX_IO_BUILDER::calculate_io_buffer_gid_and_index(ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type,
                                                                     unsigned& io_gid, unsigned pad_position,
                                                                     const std::string& prefix,
                                                                     const std::string& suffix) {
  return calculate_named_io(block_type, io_gid, pad_position, prefix, suffix, true);
}

// Builds a pad name from its pieces, looks up the gid and turns it into a block type and index.
// The gid comes back through `io_gid`, the index as the result. A name that is not in the map is
// reported and gives the illegal gid, block type 0 and -1.
int32_t FABGEN3_BROMIX_IO_BUILDER::calculate_named_io(ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type, unsigned& io_gid,
                                                      unsigned pad_position, const std::string& prefix,
                                                      const std::string& suffix, bool buffer_numbering) {
  const PAD_POSITION_LETTERS* letters = buffer_numbering ? BUFFER_PAD_POSITIONS : CELL_PAD_POSITIONS;
  const unsigned num_letters = buffer_numbering ? sizeof BUFFER_PAD_POSITIONS / sizeof BUFFER_PAD_POSITIONS[0]
                                                : sizeof CELL_PAD_POSITIONS / sizeof CELL_PAD_POSITIONS[0];
  const char* position = "";
  const char* polarity = "";
  // The range test has to come first, as the second test reads the entry. It also catches the null
  // entry in the middle of the buffer table.
  if (pad_position < num_letters && letters[pad_position].position != nullptr) {
    position = letters[pad_position].position;
    polarity = letters[pad_position].polarity;
  } else {
    FABGEN3_REPORT("Unsupported index");
  }
  // The gid is expected to arrive illegal, which shows a caller reusing a variable from an earlier
  // pad. The old value is reported but not used; the lookup below overwrites it.
  FABGEN3_CHECK(io_gid == DEV_ILLEGAL_GLOBAL_ID, "io_gid == DEV_ILLEGAL_GLOBAL_ID");

  // Clock and PLL pads are named by polarity, the others by position.
  std::string key = prefix;
  // The two name forms put the letters in different places. With position 1, prefix "CLK4" and
  // suffix "L" give "CLK4LN", while prefix "P3" and suffix "L" give "P3B0L". The first form takes
  // the polarity and puts it last; the second takes the position and puts it before the suffix.
  if (contains(prefix, "CLK") || contains(prefix, "PLL")) {
    key += suffix;
    key += polarity;
  } else {
    key += position;
    key += suffix;
  }
  const auto it = m_padname_gid_map.find(key);
  if (it != m_padname_gid_map.end()) {
    io_gid = it->second;
  } else {
    FABGEN3_REPORT("iter != m_padname_gid_map.end()");
    io_gid = DEV_ILLEGAL_GLOBAL_ID;
  }
  FABGEN3_CHECK(io_gid != DEV_ILLEGAL_GLOBAL_ID, "io_gid != DEV_ILLEGAL_GLOBAL_ID");
  // An illegal gid passes through quietly here, so the failed lookup is not reported a third time.
  return calculate_io_type_and_index(io_gid, block_type);
}

// Both items have to be set: 14 for a clock output and 10 for a PLL clock output. A null pad
// answers false, so the marking code can pass what pad_of returned.
bool FABGEN3_BROMIX_IO_BUILDER::is_pll_clkout_pad(const DEV_PAD* pad) const {
  return pad != nullptr && pad->get_bool_data(pad_bool(PAD_CLKOUT)) && pad->get_bool_data(pad_bool(PAD_PLL_CLKOUT));
}

// Translates a position into one of its two port names. Position 9 gives "NSCLR1" with the flag
// clear and "DPARST" with it set. For a position of 22 or more the name is left as the caller had
// it.
void FABGEN3_BROMIX_IO_BUILDER::convert_schematic_interface(unsigned position, bool flag, std::string& name) const {
  if (position >= NUM_SCHEMATIC_INTERFACES) {
    FABGEN3_REPORT("Bad Index");
    return;
  }
  name = SCHEMATIC_INTERFACE_NAMES[position][flag ? 1 : 0];
}

// ================================================================ port-info cache

void FABGEN3_BROMIX_IO_BUILDER::put_port_info(const std::string& tag, int32_t row, int32_t column,
                                              const std::string& port_name) {
  // The cache is nested four deep: tag, row, column and arrival. Each reference below is bound to
  // a pointer slot that operator[] creates as null on first use, so assigning to it stores the new
  // map in its parent.
  PORT_ROW_MAP*& row_col_map = m_port_info_map[tag];
  if (row_col_map == nullptr) row_col_map = FABGEN3_NEW(PORT_ROW_MAP);
  PORT_COLUMN_MAP*& port_map = (*row_col_map)[row];
  if (port_map == nullptr) port_map = FABGEN3_NEW(PORT_COLUMN_MAP);
  PORT_INDEX_MAP*& index_map = (*port_map)[column];
  if (index_map == nullptr) index_map = FABGEN3_NEW(PORT_INDEX_MAP);
  // The order of arrival is the key: the first name at a place gets index 0 and the second gets
  // index 1. A third is reported and dropped, and the first two stay.
  if (index_map->count(0) == 0)
    (*index_map)[0] = port_name;
  else if (index_map->count(1) == 0)
    (*index_map)[1] = port_name;
  else
    FABGEN3_REPORT("You CANNOT have more than two blocks driving an LEIM!!!");
}

// Frees the nested maps from the inside out: a level can be deleted once its children have been
// visited. The maps own their children as plain pointers, so clearing the outer map alone would
// leak them.
void FABGEN3_BROMIX_IO_BUILDER::release_port_info() {
  for (auto& tag : m_port_info_map) {
    PORT_ROW_MAP* row_col_map = tag.second;
    if (!FABGEN3_CHECK(row_col_map != nullptr, "row_col_map != NULL")) continue;
    for (auto& row : *row_col_map) {
      PORT_COLUMN_MAP* port_map = row.second;
      if (!FABGEN3_CHECK(port_map != nullptr, "port_map != NULL")) continue;
      for (auto& column : *port_map) {
        PORT_INDEX_MAP* index_map = column.second;
        if (FABGEN3_CHECK(index_map != nullptr, "index_map != NULL")) FABGEN3_DELETE(index_map);
      }
      FABGEN3_DELETE(port_map);
    }
    FABGEN3_DELETE(row_col_map);
  }
  // Removes the pointers that were just deleted. This makes a second call harmless, which matters
  // because the destructor calls this again after a reader has emptied the cache, and it lets the
  // cache be filled anew.
  m_port_info_map.clear();
}

void FABGEN3_BROMIX_IO_BUILDER::get_port_info(const std::string& tag, int32_t row, int32_t column, int32_t index,
                                              std::string& port_name) const {
  // Uses find at each level instead of operator[], so asking for a place that has no port adds no
  // entries to the cache.
  const auto tag_it = m_port_info_map.find(tag);
  if (tag_it == m_port_info_map.end()) {
    // An unknown tag is treated as a mistake of the caller: it is reported and the output stays
    // unchanged. An unknown row or column below is an ordinary answer, "NA".
    FABGEN3_REPORT("BAD TAG NAME!");
    return;
  }
  const auto row_it = tag_it->second->find(row);
  if (row_it == tag_it->second->end()) {
    port_name = "NA";
    return;
  }
  const auto column_it = row_it->second->find(column);
  if (column_it == row_it->second->end()) {
    port_name = "NA";
    return;
  }
  const auto index_it = column_it->second->find(index);
  if (index_it != column_it->second->end()) {
    port_name = index_it->second;
    return;
  }
  // A place holds at most two names. Index 1 where one block drives the place is a normal question
  // and gives "NA"; index 2 or more is reported and leaves the output unchanged.
  if (index > 1) {
    FABGEN3_REPORT("BAD INDEX");
    return;
  }
  port_name = "NA";
}

// ================================================================ build phase

void FABGEN3_BROMIX_IO_BUILDER::build_io_groups(ASMDB_DIE* die) {
  // A new die: the groups found in another (whose address it may take) are not its own.
  m_fill_in_groups.forget();
  // 1. The device, constant and temp nodes of the information tree; a missing node leaves
  // nothing to look below.
  ASMDB_DIRT* device_dirt = m_dirt != nullptr ? m_dirt->get_child(DEVICE_DIRT_TYPE) : nullptr;
  // The nodes are tested but not used further, so a missing one is reported once and the groups
  // are still built.
  if (FABGEN3_CHECK(device_dirt != nullptr, "device_dirt != NULL")) {
    ASMDB_DIRT* constant_dirt = device_dirt->get_child(CONSTANT_DIRT_TYPE);
    if (FABGEN3_CHECK(constant_dirt != nullptr, "constant_dirt != NULL")) {
      ASMDB_DIRT* temp_dirt = constant_dirt->get_child(TEMP_DIRT_TYPE);
      FABGEN3_CHECK(temp_dirt != nullptr, "temp_dirt != NULL");
    }
  }

  // 2. Instance counts and LAB-line counts.
  const unsigned num_hio = static_cast<unsigned>(m_gid_to_hio_index_map.size());
  // The class maps must be complete by now, because their sizes become the instance counts of the
  // groups and cannot follow later additions.
  const unsigned num_vio = static_cast<unsigned>(m_gid_to_vio_index_map.size());
  const unsigned num_clk = static_cast<unsigned>(m_gid_to_clk_index_map.size());
  const unsigned num_neg_clk = static_cast<unsigned>(m_gid_to_neg_clk_index_map.size());
  // The line counts size the muxes. For the vertical rows, half the lines (rounded up) divided by
  // three (rounded up) gives the base n. With 80 lines that is 40 and then 14, so the input groups
  // get 20 first-stage settings, the input clock 22, the output clocks 24, and the DLL and DQS
  // logic groups 12.
  const unsigned hior_lines = fabgen_get_num_associated_lablines("HIOR");
  const unsigned vio_lines = fabgen_get_num_associated_lablines("VIO");
  // Base of the vertical rows' first-stage sizes.
  const unsigned n = (vio_lines - vio_lines / 2 + 2) / 3;
  // The first-stage size for the horizontal rows and both clock classes, which share the "HIOR"
  // line count. The vertical rows use sizes derived from n instead.
  const unsigned row_first_stage = 12;
  const unsigned second_stage = 3;

  // 3, 4. The IO cells' interconnect groups.
  build_io_pia_input_mux_archgroups(die, num_hio, HIO_BLOCK, hior_lines, row_first_stage, second_stage);
  // The vertical rows are the one class whose groups take the mapped shape; the choice is made
  // from the block type inside the call.
  build_io_pia_input_mux_archgroups(die, num_vio, VIO_BLOCK, vio_lines, n + 6, second_stage);
  build_io_pia_input_mux_archgroups(die, num_clk, CLK_BLOCK, hior_lines, row_first_stage, second_stage);
  build_io_pia_input_mux_archgroups(die, num_neg_clk, NEG_CLK_BLOCK, hior_lines, row_first_stage, second_stage);
  build_io_clk_leim_archgroups(die, num_hio, HIO_BLOCK, hior_lines, row_first_stage, second_stage);
  // The base here is n + 8, and the output-register groups add two more settings themselves.
  build_io_clk_leim_archgroups(die, num_vio, VIO_BLOCK, vio_lines, n + 8, second_stage);
  build_io_clk_leim_archgroups(die, num_clk, CLK_BLOCK, hior_lines, row_first_stage, second_stage);
  build_io_clk_leim_archgroups(die, num_neg_clk, NEG_CLK_BLOCK, hior_lines, row_first_stage, second_stage);

  // 5. The owner's DLL and DQS-logic builders, and a MOLTA owner's transceiver builder (null
  // on a die without transceivers). Both casts are asked; a BROMIX owner comes first.
  FABGEN3_BROMIX_UNIFIED_BUILDER* bromix =
      m_unified_builder != nullptr ? m_unified_builder->cast_to_bromix_unified_builder() : nullptr;
  // Asked even when the first cast has answered; the branch below then ignores it.
  FABGEN3_MOLTA_UNIFIED_BUILDER* molta =
      m_unified_builder != nullptr ? m_unified_builder->cast_to_molta_unified_builder() : nullptr;
  FABGEN3_BROMIX_DLL_BUILDER* dll_builder = nullptr;
  FABGEN3_BROMIX_DQS_LOGIC_BUILDER* dqs_logic_builder = nullptr;
  FABGEN3_MOLTA_HSSI_BUILDER* hssi_builder = nullptr;
  // The transceiver builder stays null on this branch, so step 8 is skipped for a BROMIX owner.
  if (bromix != nullptr) {
    dll_builder = bromix->m_dll_builder;
    dqs_logic_builder = bromix->m_dqs_logic_builder;
  } else if (molta != nullptr) {
    dll_builder = molta->m_dll_builder;
    dqs_logic_builder = molta->m_dqs_logic_builder;
    hssi_builder = molta->m_hssi_builder;
  } else {
    // Without an owner the three builders stay null: their interface groups are left out, and the
    // IO builder's own groups are still made.
    FABGEN3_REPORT("Unified Builder Missing");
  }

  // 6, 7. The DLL and DQS-logic interface groups; without an owner there is no builder to
  // ask. Too few VIO lines leave no first-stage setting for them.
  if (dll_builder != nullptr && dqs_logic_builder != nullptr) {
    // Stays 0 when n is below 2. The values are unsigned, so n - 2 would wrap to a huge size for n
    // = 0 or 1. Six lines, for example, give 3 and then n = 1.
    unsigned vio_interface_first_stage = 0;
    if (FABGEN3_CHECK(n >= 2, "Too few VIO LAB lines for the DLL and DQS logic interface groups"))
      vio_interface_first_stage = n - 2;
    dll_builder->build_dll_interface_archgroups(die, vio_lines, vio_interface_first_stage, second_stage);
    // Called once per row kind. The last argument has to agree with the line count: the vertical
    // rows go with vio_lines and the reduced first stage, the horizontal rows below with
    // hior_lines and 12.
    dqs_logic_builder->build_dqs_logic_interface_archgroups(die, vio_lines, vio_interface_first_stage, second_stage,
                                                            true);
    dqs_logic_builder->build_dqs_logic_interface_archgroups(die, hior_lines, row_first_stage, second_stage, false);
  }
  // 8. The transceiver interface groups: MOLTA dies with transceivers, but not device 424.
  if (hssi_builder != nullptr && static_cast<int>(m_basic_info->get_device_enum()) != DEVICE_WITHOUT_HSSI_PADS)
    hssi_builder->build_hssi_interface_archgroups(die, hior_lines, HSSI_INTERFACE_LINES, second_stage);

  // 9-11. Cell configuration, fast muxes (block type 5 last) and buffers.
  build_io_cell_cfg_archgroups(die, num_hio, HIO_BLOCK);
  // The four calls per step differ in count and block type alone. Each count has to come from the
  // map of the same block type, because the marking steps use the indices of that map as
  // instances.
  build_io_cell_cfg_archgroups(die, num_vio, VIO_BLOCK);
  build_io_cell_cfg_archgroups(die, num_clk, CLK_BLOCK);
  build_io_cell_cfg_archgroups(die, num_neg_clk, NEG_CLK_BLOCK);
  build_io_cell_fast_muxes(die, num_hio, HIO_BLOCK);
  build_io_cell_fast_muxes(die, num_clk, CLK_BLOCK);
  build_io_cell_fast_muxes(die, num_neg_clk, NEG_CLK_BLOCK);
  build_io_cell_fast_muxes(die, num_vio, VIO_BLOCK);
  build_io_buffer_cff_archgroups(die, num_hio, HIO_BLOCK);
  build_io_buffer_cff_archgroups(die, num_vio, VIO_BLOCK);
  build_io_buffer_cff_archgroups(die, num_clk, CLK_BLOCK);
  build_io_buffer_cff_archgroups(die, num_neg_clk, NEG_CLK_BLOCK);

  // 12-14. On-chip termination, configuration block, bandgap.
  build_oct_calibration_archgroups(die);
  build_io_oct_archgroups(die, num_hio, HIO_BLOCK);
  build_io_oct_archgroups(die, num_vio, VIO_BLOCK);
  build_oct_logic_archgroups(die);
  build_configuration_archgroups(die);
  build_bgen_archgroups(die);
}

namespace {

// The two stages of an interconnect group: mapped shape (one aux mux of a first-stage
// setting per line, a second stage of `second_stage` settings) or heterogeneous shape (each
// instance maps its own lines; the selection is line i -> i; three second-stage settings).
void add_leim_muxes(ASMDB_ARCH_GROUP_STD* group, bool mapped, unsigned num_lab_lines, unsigned first_stage,
                    unsigned second_stage) {
  // In the mapped shape all instances share one aux mux, which says for each LAB line which
  // first-stage setting carries it. It is created first because the first-stage mux is built
  // around it.
  if (mapped) {
    ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lab_lines);
    {
      // A local object: the group keeps a copy of it, while the aux mux is handed over by pointer
      // and must not be deleted here.
      ASMDB_MAPPED_SIMPLE_MUX level_0(first_stage, aux);
      group->add_mux(&level_0, 0);
      group->add_aux_mux(aux, 0);
    }
    // Left unfilled here, unlike in the other shape: in the mapped shape it holds the position of
    // a line within its setting, which has to be recorded line by line.
    group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lab_lines), 0);
    ASMDB_SIMPLE_MUX stage_2(second_stage);
    group->add_mux(&stage_2, 1);
    return;
  }
  {
    // Sized by settings and by LAB lines, because each instance has its own map from lines to
    // settings and no aux mux is shared.
    ASMDB_HETEROGENEOUS_ENCODED_MUX level_0(first_stage, num_lab_lines);
    group->add_mux(&level_0, 0);
  }
  group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lab_lines), 0);
  // Every line selects itself, so the selection mux adds no information in this shape but can be
  // read in the same way as in the mapped one.
  for (unsigned i = 0; i < num_lab_lines; ++i) group->set_selection_mux_bit_value(static_cast<int>(i), i, 0);
  // The second stage is also mapped line by line, hence the line count as its second argument. The
  // caller's `second_stage` is not used on this path.
  ASMDB_HETEROGENEOUS_ENCODED_MUX stage_2(HETEROGENEOUS_SECOND_STAGE, num_lab_lines);
  group->add_mux(&stage_2, 1);
}

}  // namespace

// Creates the eleven groups of PIA_INPUT_ROWS for one block type. Each has one instance per pad
// and two mux slots, slot 0 for the first stage and slot 1 for the second.
void FABGEN3_BROMIX_IO_BUILDER::build_io_pia_input_mux_archgroups(ASMDB_DIE* die, unsigned count,
                                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                  unsigned num_lab_lines, unsigned num_first_stage,
                                                                  unsigned num_second_stage) {
  const ASMDB_TRANSLATOR* translator = ASMDB_TRANSLATOR::get_instance();
  for (const LEIM_ROW& row : PIA_INPUT_ROWS) {
    // The log text comes from the translator by type, so the table needs no names.
    CERR << translator->get_user_string(group_type(row.type)) << std::endl;
    ASMDB_ARCH_GROUP_STD* group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), count, 2u, row.index, block_type);
    // The muxes are added before the group is handed to the die, so the die receives a complete
    // group.
    add_leim_muxes(group, block_type == VIO_BLOCK, num_lab_lines, num_first_stage, num_second_stage);
    die->add_arch_group(group);
  }
}

// Creates two output-register clock groups and one input-register clock group for a block type.
// They are separate from the other input groups because their first stage may be larger.
void FABGEN3_BROMIX_IO_BUILDER::build_io_clk_leim_archgroups(ASMDB_DIE* die, unsigned count,
                                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                             unsigned num_lab_lines, unsigned num_first_stage,
                                                             unsigned num_second_stage) {
  const bool mapped = block_type == VIO_BLOCK;
  // The output-register clocks of the vertical rows have two settings more.
  const unsigned outreg_first_stage = mapped ? num_first_stage + OUTREG_CLK_EXTRA_SETTINGS : num_first_stage;
  for (const int index : {0, 1}) {
    CERR << "MIO_LABLINE_TO_OUTREG_CLK" << std::endl;
    ASMDB_ARCH_GROUP_STD* group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(OUTREG_CLK_LEIM_TYPE), count, 2u, index, block_type);
    // Takes the enlarged first stage. With n = 14 the vertical rows arrive with 22 settings and
    // these two groups get 24, while the input clock below keeps 22. The other block types use 12
    // for all three.
    add_leim_muxes(group, mapped, num_lab_lines, outreg_first_stage, num_second_stage);
    die->add_arch_group(group);
  }
  CERR << "MIO_LABLINE_TO_INREG_CLK" << std::endl;
  ASMDB_ARCH_GROUP_STD* group =
      FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(INREG_CLK_LEIM_TYPE), count, 2u, -1, block_type);
  add_leim_muxes(group, mapped, num_lab_lines, num_first_stage, num_second_stage);
  die->add_arch_group(group);
}

// Makes a group for a block that exists once: a single instance with two slots. It takes the
// mapped shape whatever the block type is, unlike the groups of the IO cells, where the block type
// decides.
void FABGEN3_BROMIX_IO_BUILDER::build_interface_leim_archgroup(ASMDB_DIE* die, int index, ASMDB_ARCH_GROUP_TYPE type,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                               unsigned num_lab_lines, unsigned num_first_stage,
                                                               unsigned num_second_stage) {
  ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, 1u, 2u, index, block_type);
  add_leim_muxes(group, true, num_lab_lines, num_first_stage, num_second_stage);
  die->add_arch_group(group);
}

// Walks the configuration table for one block type and creates the rows that apply. The family
// flag must be final by now, since it decides whether the MOLTA rows are included.
void FABGEN3_BROMIX_IO_BUILDER::build_io_cell_cfg_archgroups(ASMDB_DIE* die, unsigned count,
                                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  for (const GROUP_ROW& row : CELL_CFG_ROWS) {
    if (!group_created(row.when, block_type, m_is_molta)) continue;
    ASMDB_ARCH_GROUP_STD* std_group = nullptr;
    ASMDB_ARCH_GROUP_DUMB* dumb_group = nullptr;
    add_row_group(die, row, count, block_type, std_group, dumb_group);
    // The pin-mode row is mapped, so it is the standard view that is filled in. For block types
    // other than the two clock classes the call returns without a mark.
    if (row.type == PIN_MODE_TYPE) mark_pin_mode(std_group, block_type);
  }
}

// Writes -3 at bit 1 of slot 0 for the clock pads. Of the pin-mode codes, 2 and 3 have that bit
// set, which are the codes of settings 3, 4 and 6.
void FABGEN3_BROMIX_IO_BUILDER::mark_pin_mode(ASMDB_ARCH_GROUP_STD* group, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  // Clock pads have no bit 1: the pin mode's bit 0 alone.
  const PIN_INDEX_MAP* map = block_type == CLK_BLOCK       ? &m_gid_to_clk_index_map
                             : block_type == NEG_CLK_BLOCK ? &m_gid_to_neg_clk_index_map
                                                           : nullptr;
  if (map == nullptr) return;
  for (const auto& entry : *map) {
    ASMDB_ARCH_GROUP_BLOCK_TYPE found_type = block(0);
    // Asks for the index again instead of taking the one stored with the gid, because the answer
    // also shows which class claims the pad.
    const int32_t io_index = calculate_io_type_and_index(entry.first, found_type);
    // A pad filed under an earlier class too answers that class's index, which would name
    // another cell of this one: no mark for it.
    if (io_index < 0 || found_type != block_type) continue;
    // The value -3 stands where a bit address would otherwise go. The index was tested for -1
    // above, as the cast would turn that into a very large instance number.
    group->set_mux_bit_value(-3, 1, static_cast<unsigned>(io_index), 0);
  }
}

// Creates the three fast-mux groups of one block type. They have one slot, unlike the two-stage
// interconnect groups.
void FABGEN3_BROMIX_IO_BUILDER::build_io_cell_fast_muxes(ASMDB_DIE* die, unsigned count,
                                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  for (const FAST_MUX_ROW& row : FAST_MUX_ROWS) {
    CERR << row.name;
    ASMDB_ARCH_GROUP_STD* group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), count, 1u, row.index, block_type);
    // Stays 0 for an unsupported block type. That case is reported, and the group is still added
    // with an empty mux.
    unsigned settings = 0;
    if (block_type == VIO_BLOCK)
      settings = VIO_FAST_MUX_SETTINGS;
    else if (block_type == HIO_BLOCK || block_type == CLK_BLOCK || block_type == NEG_CLK_BLOCK)
      settings = FAST_MUX_SETTINGS;
    else
      FABGEN3_REPORT("Unsupported Block Type");
    // A local mux; the group works with its own copy after add_mux.
    ASMDB_SIMPLE_MUX mux(settings);
    group->add_mux(&mux, 0);
    die->add_arch_group(group);
  }
}

// Walks the buffer table in the same way as the configuration table, but here the row itself names
// the marking pass its group needs.
void FABGEN3_BROMIX_IO_BUILDER::build_io_buffer_cff_archgroups(ASMDB_DIE* die, unsigned count,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  for (const GROUP_ROW& row : BUFFER_ROWS) {
    if (!group_created(row.when, block_type, m_is_molta)) continue;
    ASMDB_ARCH_GROUP_STD* std_group = nullptr;
    ASMDB_ARCH_GROUP_DUMB* dumb_group = nullptr;
    add_row_group(die, row, count, block_type, std_group, dumb_group);
    // Marks the group directly after its creation, while the two views are at hand. Rows with
    // PASS_NONE return at once.
    mark_buffer_group(row.pass, std_group, dumb_group, block_type);
  }
}

// Writes negative marks into a new buffer group at the bits of particular pads. First it decides
// whether the pass concerns this block type, then it visits the pads of that class. Passes A and D
// write through the standard view and B, C and E through the dumb one, so the pass of a table row
// has to fit its shape.
void FABGEN3_BROMIX_IO_BUILDER::mark_buffer_group(unsigned pass, ASMDB_ARCH_GROUP_STD* std_group,
                                                  ASMDB_ARCH_GROUP_DUMB* dumb_group,
                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  // Which block types each pass visits.
  bool visits = false;
  switch (pass) {
    case PASS_A:
      visits =
          block_type == HIO_BLOCK || block_type == VIO_BLOCK || block_type == CLK_BLOCK || block_type == NEG_CLK_BLOCK;
      break;
    case PASS_B:
    case PASS_D:
    case PASS_E:
      visits = block_type == HIO_BLOCK || block_type == VIO_BLOCK;
      break;
    case PASS_C:
      // This pass serves the LVDS termination row, which is marked for block type 4 alone,
      // although the group is also created for type 59.
      visits = block_type == HIO_BLOCK;
      break;
    default:
      break;
  }
  if (!visits) return;
  // The last arm stands for block type 60: any type outside the four has already returned, because
  // no pass visits it.
  const PIN_INDEX_MAP& map = block_type == HIO_BLOCK   ? m_gid_to_hio_index_map
                             : block_type == VIO_BLOCK ? m_gid_to_vio_index_map
                             : block_type == CLK_BLOCK ? m_gid_to_clk_index_map
                                                       : m_gid_to_neg_clk_index_map;
  const bool is_io_row = block_type == HIO_BLOCK || block_type == VIO_BLOCK;

  // The instance is the pin index stored with the gid.
  for (const auto& entry : map) {
    // May be null for a gid the pad list does not know. The passes accept that: items then read as
    // clear and the suffix as empty.
    const DEV_PAD* pad = pad_of(entry.first);
    // Here the index of this class's own map is used directly, so a pad that is also in an earlier
    // class is marked in the group of this block type, where mark_pin_mode would skip it.
    const unsigned instance = entry.second;
    switch (pass) {
      case PASS_A:
        // Bit 3 is marked for row pads without item 114. Clock pads are left out of this test, so
        // their bit 3 keeps what the new group holds.
        if (is_io_row && !has_bool(pad, PAD_IOST_FEATURE)) std_group->set_mux_bit_value(-3, 3, instance, 0);
        // Bit 2 gets a different mark, -5, for all four classes and without looking at the pad.
        std_group->set_mux_bit_value(-5, 2, instance, 0);
        break;
      case PASS_B: {
        // The two row kinds have different conditions. A pad of block type 4 needs item 115; a pad
        // of type 5 must also be a PLL clock output pad. The table has two such groups per block
        // type, with index 0 and 1, and both get the same marks.
        const bool lacks = block_type == HIO_BLOCK ? !has_bool(pad, PAD_TRUE_DIFF_OUT)
                                                   : !(is_pll_clkout_pad(pad) && has_bool(pad, PAD_TRUE_DIFF_OUT));
        if (lacks) dumb_group->set_bit_value(-3, instance);
        break;
      }
      case PASS_C: {
        const std::string suffix = pad != nullptr ? pad->get_string_data(PAD_STRING_SUFFIX) : std::string();
        // Marks the B0 and B1 pads, while pass D marks the A0 and A1 pads. On block type 4 a pad
        // with one of these suffixes is thus marked either in the termination group or in the VOD
        // and pre-emphasis groups.
        if (contains(suffix, "B0") || contains(suffix, "B1")) dumb_group->set_bit_value(-3, instance);
        break;
      }
      case PASS_D: {
        const std::string suffix = pad != nullptr ? pad->get_string_data(PAD_STRING_SUFFIX) : std::string();
        if (contains(suffix, "A0") || contains(suffix, "A1")) {
          // The number of bits is read from the mux, since the two rows of this pass have
          // different widths. A missing mux counts as zero bits, so the loop below does nothing.
          const unsigned bits =
              std_group->get_mux(instance, 0) != nullptr ? std_group->get_mux(instance, 0)->get_size() : 0;
          // The whole mux of the instance is marked, not a single bit as in pass A.
          for (unsigned bit = 0; bit < bits; ++bit) std_group->set_mux_bit_value(-3, bit, instance, 0);
        }
        break;
      }
      case PASS_E:
        // The core PLL selection keeps its bit on pads that have both clock output items; the
        // other pads of the rows are marked.
        if (!is_pll_clkout_pad(pad)) dumb_group->set_bit_value(-3, instance);
        break;
      default:
        break;
    }
  }
}
