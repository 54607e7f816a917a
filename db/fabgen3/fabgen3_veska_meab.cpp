// Builds the arch groups of the MEAB block and then fills them with bit addresses from the $CRAM
// lines of an RBA file. The build phase walks constant tables and creates one group per input
// position, or per table row and loop counter, with its muxes, mapping values and default. The
// reader finds those groups again by type and index, so it has to run after the build and with the
// same family information. It takes runs of lines by prefix in a fixed order: the LEIM lines with
// their hole fill-in, then control, SEC, clock and RAM content. MEAB_CRAM_STATE carries the
// waiting line from one phase to the next. Setting numbers in the reader tables must stay within
// the mux sizes of the build tables.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_veska_meab"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_veska_meab.h"
#include "fabgen3_veska.h"

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "fabgen3_refused_tokens.h"
#include "fabgen3_veska_leim_map.h"

namespace {

// Cast once here, so that group creation, group lookup and the hole fill-in name the same block
// type.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE MEAB_BLOCK =
    static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(FABGEN3_VESKA_MEAB_BUILDER::MEAB_BLOCK_TYPE);
// Stands in a first-stage triple for an input tied to VCC or VSS. It also replaces an entry that
// must not be written, so the write loops have one value to skip.
constexpr unsigned NO_LINE = FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE;

// Information-tree node types.
enum MEAB_DIRT_NODE : int {
  DIRT_DEVICE = 63,
  // Looked up below two parents, the device node and the MEAB node, and so reaches two different
  // sets of constants.
  DIRT_CONSTANT = 27,
  DIRT_EAB = 58,
  DIRT_MEAB = 59,
  // Sits below the device constants, whereas the two ESB size nodes sit below the MEAB constants.
  DIRT_FAST_MUX_TERM = 176,
  DIRT_ESB_BIT_COLS = 209,
  DIRT_ESB_BIT_ROWS = 210
};

// Arch-group types of the MEAB.
enum MEAB_GROUP_TYPE : int {
  // MEAB_GROUP_ROWS repeats these values as plain numbers while the reader tables use the names. A
  // value changed here has to change there too, or the reader looks for a group that the build
  // made under another type.
  RAM_BYTE_ENABLE_INPUT = 570,
  RAM_BYTE_ENABLE_INPUT_B = 571,
  RAM_MS_READ_ADDRESS_INPUT = 572,
  RAM_MS_WRITE_ADDRESS_INPUT = 573,
  RAM_ADDRESS_STALL_INPUT = 574,
  RAM_ADDRESS_STALL_INPUT_B = 575,
  RAM_MS_DATA_INPUT = 576,
  RAM_MS_DATA_INPUT_B = 577,
  RAM_CE_FAST_MUX = 578,
  RAM_CLEAR_FAST_MUX = 581,
  RAM_CLOCK_FAST_MUX = 582,
  RAM_RE_FAST_MUX = 583,
  RAM_WE_FAST_MUX = 584,
  RAM_CE_INVERT = 586,
  RAM_CLEAR_INVERT = 587,
  RAM_CLOCK_INVERT = 588,
  RAM_READ_ENABLE_INVERT = 589,
  RAM_WRITE_ENABLE_INVERT = 590,
  RAM_DATA_WRITE_MODE = 591,
  RAM_DATA_WRITE_MODE_B = 592,
  RAM_REG_DATA_OUT = 593,
  RAM_REG_DATA_OUT_B = 594,
  RAM_SELECT_CLK_DATA_OUT = 599,
  RAM_SELECT_CLK_DATA_OUT_B = 600,
  RAM_SELECT_CLK_READ_ENABLE_READ_ADDRESS_B = 603,
  RAM_SELECT_CLK_BYTE_ENABLE_DATA_B = 604,
  RAM_CE_SELECT_INPUT = 610,
  RAM_CE_SELECT_INPUT_B = 611,
  RAM_CE_SELECT_CORE = 612,
  RAM_CE_SELECT_CORE_B = 613,
  RAM_ENABLE_CE_SELECT_OUTPUT = 614,
  RAM_CE_SELECT_OUTPUT_B = 615,
  RAM_SELECT_CLR_DATA_OUT = 618,
  RAM_SELECT_CLR_DATA_OUT_B = 619,
  RAM_SELECT_CLR_READ_ADDRESS_B = 620,
  RAM_USAGE_MODE = 624,
  RAM_USE_CLR_READ_ADDRESS = 630,
  RAM_USE_CLR_READ_ADDRESS_B = 631,
  RAM_USE_CLR_DATA_OUT = 634,
  RAM_USE_CLR_DATA_OUT_B = 635,
  RAM_USE_CLR_DATA_OUT_LATCH = 636,
  RAM_USE_CLR_DATA_OUT_LATCH_B = 637,
  RAM_CONTENT_JEV_MEAB = 645,
  RAM_USE_TRUE_DUAL_PORT_MODE = 648,
  RAM_USE_PACKED_MODE = 649,
  // Twelve control inputs share this type. As get_leim_arch_group assigns them, clocks take
  // indices 0 and 1, clock enables 2 to 5, clears 6 and 7, read enables 8 and 10, write enables 9
  // and 11.
  RAM_PIA_TO_INPUT_JEV = 650,
  RAM_NEW_DATA_MODE = 653,
  RAM_NEW_DATA_MODE_B = 654,
  RAM_VOLTAGE = 667
};

// ---------------------------------------------------------------- group tables

// Input positions of the MEAB that carry an interconnect group: index = position -
// index_base, the progress line shows position - log_base.
struct MEAB_INPUT_ROW {
  // Both ends are inclusive.
  unsigned first_position, last_position;
  const char* progress;
  int type;
  // The bases differ for the B byte enables and the B data: position 45 gets group index 0 but is
  // logged as 19 (45 - 26), and position 86 gets index 0 and is logged as 19 (86 - 67). Lookups
  // depend on index_base alone; log_base affects nothing but the progress text.
  unsigned index_base, log_base;
};

// Positions between the rows, such as 8, 9 or 21 to 24, get no group. Position 25 becomes write
// address index 12 (25 - 13), the index under which the signals A_ADDR 12 and A_ADDR12 are looked
// up.
const MEAB_INPUT_ROW MEAB_INPUT_ROWS[] = {
    {0, 7, "RAM_MS_READ_ADDRESS_INPUT\t", RAM_MS_READ_ADDRESS_INPUT, 0, 0},
    {10, 12, "RAM_MS_READ_ADDRESS_INPUT\t", RAM_MS_READ_ADDRESS_INPUT, 0, 0},
    {13, 20, "RAM_MS_WRITE_ADDRESS_INPUT\t", RAM_MS_WRITE_ADDRESS_INPUT, 13, 13},
    {25, 25, "RAM_MS_WRITE_ADDRESS_INPUT\t", RAM_MS_WRITE_ADDRESS_INPUT, 13, 13},
    {26, 29, "RAM_BYTE_ENABLE_INPUT\t", RAM_BYTE_ENABLE_INPUT, 26, 26},
    {31, 31, "RAM_ADDRESS_STALL_INPUT\t", RAM_ADDRESS_STALL_INPUT, 31, 31},
    {32, 32, "RAM_ADDRESS_STALL_INPUT_B\t", RAM_ADDRESS_STALL_INPUT_B, 32, 32},
    {33, 44, "RAM_PIA_TO_INPUT_JEV\t", RAM_PIA_TO_INPUT_JEV, 33, 33},
    {45, 46, "RAM_BYTE_ENABLE_INPUT_B\t", RAM_BYTE_ENABLE_INPUT_B, 45, 26},
    {49, 84, "RAM_MS_DATA_INPUT\t", RAM_MS_DATA_INPUT, 49, 49},
    {86, 103, "RAM_MS_DATA_INPUT_B\t", RAM_MS_DATA_INPUT_B, 86, 67},
};

// The interconnect groups that the fill-in completes, in its order.
struct MEAB_FILL_IN_ROW {
  // The index ranges repeat what MEAB_INPUT_ROWS yields: positions 49 to 84 less base 49 give data
  // inputs 0 to 35. An input added there needs a range here as well, or its unreached lines stay
  // at -1 instead of becoming holes.
  int type;
  int first_index, last_index;
};

// clang-format off
const MEAB_FILL_IN_ROW MEAB_FILL_IN_ROWS[] = {
    {RAM_MS_READ_ADDRESS_INPUT, 0, 7},
    {RAM_MS_READ_ADDRESS_INPUT, 10, 12},
    {RAM_MS_WRITE_ADDRESS_INPUT, 0, 7},
    {RAM_MS_WRITE_ADDRESS_INPUT, 12, 12},
    {RAM_MS_DATA_INPUT, 0, 35},
    {RAM_MS_DATA_INPUT_B, 0, 17},
    {RAM_BYTE_ENABLE_INPUT, 0, 3},
    {RAM_BYTE_ENABLE_INPUT_B, 0, 1},
    {RAM_ADDRESS_STALL_INPUT, 0, 0},
    {RAM_ADDRESS_STALL_INPUT_B, 0, 0},
    {RAM_PIA_TO_INPUT_JEV, 0, 11},
};
// clang-format on

enum MEAB_SHAPE {
  BIT,      // one encoded mux of 1
  BANK,     // an encoded bank mux of (1, 2)
  MSIMPLE,  // mapped simple mux of k settings over an aux mux of n settings
  MENC,     // mapped encoded mux of k bits over an aux mux of n settings
  FAST      // sized fast mux: mapped encoded mux of N + 2 bits over N + 13 settings, with the tail
};

// Devices a row is built for: all, those of internal family 14, the others.
enum MEAB_FAMILY_CONDITION { ALL, F14, NOT_F14 };

// Ties a group row to its mapping rows. Several group rows may share an id, as both data write
// modes do, and M_NONE leaves the mapping step out.
enum MEAB_MAPPING_ID {
  M_NONE,
  M_USAGE_MODE_14,
  M_USAGE_MODE,
  M_VOLTAGE,
  M_WRITE_MODE,
  M_CE_SELECT_A,
  M_CE_SELECT_B,
  M_CE_OUTPUT_A,
  M_CE_OUTPUT_B,
  M_REG_DATA_OUT,
  M_CLEAR_FAST,
  M_CLOCK_FAST,
  M_CE_FAST,
  M_RE_FAST,
  M_WE_FAST
};

constexpr int NONE = -1;  // no default setting
constexpr int LAST = -2;  // default of a sized fast mux: its last setting, N + 12
// Used as both ends of the loop range, so the loop body runs once with r = -1. The group therefore
// gets index -1, which is the index the reader passes for unindexed groups.
constexpr int NO_LOOP = -1;

// Mode, clock and control groups, in build order. A row with a loop range builds one group
// per loop counter r (its index); print_r appends r to the progress line. n and k: the aux
// mux's logical settings and the mapped mux's size (settings or bits) of a mapped shape.
struct MEAB_GROUP_ROW {
  const char* progress;
  int type;
  // Inclusive range; r becomes the group index and also picks the mapping rows.
  int first_r, last_r;
  bool print_r;
  MEAB_FAMILY_CONDITION family;
  MEAB_SHAPE shape;
  // Zero in the BIT and BANK rows, which do not use them, and in the FAST rows, whose sizes come
  // from the fast-mux term at run time.
  unsigned n, k;
  MEAB_MAPPING_ID mapping;
  int default_setting;
};

// The F14 and NOT_F14 rows exclude each other, so a device gets one RAM_USAGE_MODE group. Its 7
// bits in family 14 are RNLABDFT at 0 and the RCLREN bits at 1 to 6. Other families need 17,
// because their timer bits follow at 7 to 16. Family 14 keeps timer and power-down bits in the 18
// bits of RAM_VOLTAGE: 0 to 3 for power-down, 4 to 17 for the timers.
const MEAB_GROUP_ROW MEAB_GROUP_ROWS[] = {
    {"RAM_USAGE_MODE", 624, NO_LOOP, NO_LOOP, false, F14, MENC, 5, 7, M_USAGE_MODE_14, 1},
    {"RAM_USAGE_MODE", 624, NO_LOOP, NO_LOOP, false, NOT_F14, MENC, 5, 17, M_USAGE_MODE, 1},
    {"RAM_VOLTAGE", 667, NO_LOOP, NO_LOOP, false, F14, MENC, 13, 18, M_VOLTAGE, NONE},
    {"RAM_USE_TRUE_DUAL_PORT_MODE", 648, NO_LOOP, NO_LOOP, false, ALL, BIT, 0, 0, M_NONE, NONE},
    {"RAM_USE_PACKED_MODE", 649, NO_LOOP, NO_LOOP, false, ALL, BIT, 0, 0, M_NONE, NONE},
    {"RAM_DATA_WRITE_MODE", 591, NO_LOOP, NO_LOOP, false, ALL, MSIMPLE, 9, 6, M_WRITE_MODE, NONE},
    {"RAM_DATA_WRITE_MODE_B", 592, NO_LOOP, NO_LOOP, false, ALL, MSIMPLE, 9, 6, M_WRITE_MODE, NONE},
    {"RAM_NEW_DATA_MODE", 653, NO_LOOP, NO_LOOP, false, ALL, BIT, 0, 0, M_NONE, NONE},
    {"RAM_NEW_DATA_MODE_B", 654, NO_LOOP, NO_LOOP, false, ALL, BIT, 0, 0, M_NONE, NONE},
    {"RAM_USE_CLR_READ_ADDRESS", 630, NO_LOOP, NO_LOOP, false, ALL, BIT, 0, 0, M_NONE, NONE},
    {"RAM_USE_CLR_READ_ADDRESS_B", 631, NO_LOOP, NO_LOOP, false, ALL, BIT, 0, 0, M_NONE, NONE},
    {"RAM_USE_CLR_DATA_OUT", 634, NO_LOOP, NO_LOOP, false, ALL, BIT, 0, 0, M_NONE, NONE},
    {"RAM_USE_CLR_DATA_OUT_B", 635, NO_LOOP, NO_LOOP, false, ALL, BIT, 0, 0, M_NONE, NONE},
    {"RAM_USE_CLR_DATA_OUT_LATCH", 636, NO_LOOP, NO_LOOP, false, ALL, BIT, 0, 0, M_NONE, NONE},
    {"RAM_USE_CLR_DATA_OUT_LATCH_B", 637, NO_LOOP, NO_LOOP, false, ALL, BIT, 0, 0, M_NONE, NONE},
    {"RAM_SELECT_CLR_DATA_OUT", 618, NO_LOOP, NO_LOOP, false, ALL, BIT, 0, 0, M_NONE, NONE},
    {"RAM_SELECT_CLR_DATA_OUT_B", 619, NO_LOOP, NO_LOOP, false, ALL, BIT, 0, 0, M_NONE, NONE},
    {"RAM_SELECT_CLR_READ_ADDRESS_B", 620, NO_LOOP, NO_LOOP, false, ALL, BIT, 0, 0, M_NONE, NONE},
    {"RAM_SELECT_CLK_DATA_OUT", 599, NO_LOOP, NO_LOOP, false, ALL, BIT, 0, 0, M_NONE, 1},
    {"RAM_SELECT_CLK_DATA_OUT_B", 600, NO_LOOP, NO_LOOP, false, ALL, BIT, 0, 0, M_NONE, 1},
    {"RAM_SELECT_CLK_READ_ENABLE_READ_ADDRESS_B", 603, NO_LOOP, NO_LOOP, false, ALL, BANK, 0, 0, M_NONE, 1},
    {"RAM_SELECT_CLK_BYTE_ENABLE_DATA_B", 604, NO_LOOP, NO_LOOP, false, ALL, BIT, 0, 0, M_NONE, 1},
    {"RAM_CE_SELECT_INPUT\t", 610, NO_LOOP, NO_LOOP, false, ALL, MSIMPLE, 4, 2, M_CE_SELECT_A, NONE},
    {"RAM_CE_SELECT_INPUT_B\t", 611, NO_LOOP, NO_LOOP, false, ALL, MSIMPLE, 4, 2, M_CE_SELECT_B, NONE},
    {"RAM_CE_SELECT_CORE\t", 612, NO_LOOP, NO_LOOP, false, ALL, MSIMPLE, 4, 2, M_CE_SELECT_A, NONE},
    {"RAM_CE_SELECT_CORE_B\t", 613, NO_LOOP, NO_LOOP, false, ALL, MSIMPLE, 4, 2, M_CE_SELECT_B, NONE},
    {"RAM_ENABLE_CE_SELECT_OUTPUT\t", 614, NO_LOOP, NO_LOOP, false, ALL, MSIMPLE, 4, 1, M_CE_OUTPUT_A, NONE},
    {"RAM_CE_SELECT_OUTPUT_B\t", 615, NO_LOOP, NO_LOOP, false, ALL, MSIMPLE, 4, 1, M_CE_OUTPUT_B, NONE},
    {"RAM_REG_DATA_OUT", 593, NO_LOOP, NO_LOOP, false, ALL, MENC, 2, 1, M_REG_DATA_OUT, NONE},
    {"RAM_REG_DATA_OUT_B", 594, NO_LOOP, NO_LOOP, false, ALL, MENC, 2, 1, M_REG_DATA_OUT, NONE},
    {"RAM_CLEAR_INVERT\t", 587, 0, 1, true, ALL, BIT, 0, 0, M_NONE, NONE},
    {"RAM_CE_INVERT\t", 586, 0, 3, true, ALL, BIT, 0, 0, M_NONE, NONE},
    {"RAM_CLOCK_INVERT\t", 588, 0, 1, true, ALL, BIT, 0, 0, M_NONE, NONE},
    {"RAM_WRITE_ENABLE_INVERT", 590, 0, 1, false, ALL, BIT, 0, 0, M_NONE, 1},
    {"RAM_READ_ENABLE_INVERT", 589, 0, 1, false, ALL, BIT, 0, 0, M_NONE, 1},
    {"RAM_CLEAR_FAST_MUX\t", 581, 0, 1, true, ALL, FAST, 0, 0, M_CLEAR_FAST, LAST},
    {"RAM_CLOCK_FAST_MUX\t", 582, 0, 1, true, ALL, FAST, 0, 0, M_CLOCK_FAST, LAST},
    {"RAM_CE_FAST_MUX\t", 578, 0, 3, true, ALL, MENC, 12, 1, M_CE_FAST, NONE},
    {"RAM_RE_FAST_MUX\t", 583, 0, 1, false, ALL, FAST, 0, 0, M_RE_FAST, LAST},
    {"RAM_WE_FAST_MUX\t", 584, 0, 1, false, ALL, FAST, 0, 0, M_WE_FAST, LAST},
};

// Mapping values: logical settings first..last of the aux mux get the value, for loop
// counters r_first..r_last. VALUE_R and VALUE_ONE_MINUS_R stand for r and 1 - r.
constexpr int VALUE_R = INT_MIN;
constexpr int VALUE_ONE_MINUS_R = INT_MIN + 1;

// For a simple mapped mux the value is a physical setting number, for an encoded one a pattern of
// bits. The marker -2 is stored as it is.
struct MEAB_MAPPING_ROW {
  MEAB_MAPPING_ID mapping;
  // Inclusive range of logical settings. Every logical setting below the group's n should be
  // covered for each counter in use, since one without a row keeps the aux mux's initial value.
  unsigned first, last;
  int value;
  // The range 0 to 3 spans the longest loop, that of the four clock enables. M_CE_FAST splits it,
  // because muxes 0 and 1 choose between settings 2 and 3 while muxes 2 and 3 choose between 4 and
  // 5.
  int r_first, r_last;
};

// In the fast muxes, logical settings 0 to 11 line up with the RAM_PIA_TO_INPUT_JEV indices. E_CLR
// lands on inputs 7 and 6, and M_CLEAR_FAST maps exactly settings 6 and 7; E_RE lands on 8 and 10,
// and M_RE_FAST maps those. Renumbering the control inputs means changing both places. A value
// must also fit its mux, or it is dropped without a report: 130945 fits 17 bits because it is
// below 131072.
const MEAB_MAPPING_ROW MEAB_MAPPING_ROWS[] = {
    {M_USAGE_MODE_14, 0, 2, 1, 0, 3},
    {M_USAGE_MODE_14, 3, 4, -2, 0, 3},
    {M_USAGE_MODE, 0, 2, 130945, 0, 3},
    {M_USAGE_MODE, 3, 4, -2, 0, 3},
    {M_VOLTAGE, 0, 9, -2, 0, 3},
    {M_VOLTAGE, 10, 10, 245621, 0, 3},
    {M_VOLTAGE, 11, 11, -2, 0, 3},
    {M_VOLTAGE, 12, 12, 224986, 0, 3},
    {M_WRITE_MODE, 0, 0, 0, 0, 3},
    {M_WRITE_MODE, 1, 1, 1, 0, 3},
    {M_WRITE_MODE, 2, 2, 2, 0, 3},
    {M_WRITE_MODE, 3, 3, 3, 0, 3},
    {M_WRITE_MODE, 4, 4, 4, 0, 3},
    {M_WRITE_MODE, 5, 5, 3, 0, 3},
    {M_WRITE_MODE, 6, 6, 4, 0, 3},
    {M_WRITE_MODE, 7, 7, 5, 0, 3},
    {M_WRITE_MODE, 8, 8, 5, 0, 3},
    {M_CE_SELECT_A, 0, 0, 0, 0, 3},
    {M_CE_SELECT_A, 1, 1, -2, 0, 3},
    {M_CE_SELECT_A, 2, 2, 1, 0, 3},
    {M_CE_SELECT_A, 3, 3, -2, 0, 3},
    {M_CE_SELECT_B, 0, 0, -2, 0, 3},
    {M_CE_SELECT_B, 1, 1, 0, 0, 3},
    {M_CE_SELECT_B, 2, 2, -2, 0, 3},
    {M_CE_SELECT_B, 3, 3, 1, 0, 3},
    {M_CE_OUTPUT_A, 0, 0, 0, 0, 3},
    {M_CE_OUTPUT_A, 1, 3, -2, 0, 3},
    {M_CE_OUTPUT_B, 0, 0, -2, 0, 3},
    {M_CE_OUTPUT_B, 1, 1, 0, 0, 3},
    {M_CE_OUTPUT_B, 2, 3, -2, 0, 3},
    {M_REG_DATA_OUT, 0, 0, 1, 0, 3},
    {M_REG_DATA_OUT, 1, 1, 0, 0, 3},
    {M_CLEAR_FAST, 0, 5, -2, 0, 3},
    {M_CLEAR_FAST, 6, 6, VALUE_R, 0, 3},
    {M_CLEAR_FAST, 7, 7, VALUE_ONE_MINUS_R, 0, 3},
    {M_CLEAR_FAST, 8, 11, -2, 0, 3},
    {M_CLOCK_FAST, 0, 0, 0, 0, 3},
    {M_CLOCK_FAST, 1, 1, 1, 0, 3},
    {M_CLOCK_FAST, 2, 11, -2, 0, 3},
    {M_CE_FAST, 0, 1, -2, 0, 3},
    {M_CE_FAST, 2, 2, 0, 0, 1},
    {M_CE_FAST, 3, 3, 1, 0, 1},
    {M_CE_FAST, 4, 5, -2, 0, 1},
    {M_CE_FAST, 2, 3, -2, 2, 3},
    {M_CE_FAST, 4, 4, 0, 2, 3},
    {M_CE_FAST, 5, 5, 1, 2, 3},
    {M_CE_FAST, 6, 11, -2, 0, 3},
    {M_RE_FAST, 0, 7, -2, 0, 3},
    {M_RE_FAST, 8, 8, VALUE_ONE_MINUS_R, 0, 3},
    {M_RE_FAST, 9, 9, -2, 0, 3},
    {M_RE_FAST, 10, 10, VALUE_R, 0, 3},
    {M_RE_FAST, 11, 11, -2, 0, 3},
    {M_WE_FAST, 0, 8, -2, 0, 3},
    {M_WE_FAST, 9, 9, VALUE_R, 0, 3},
    {M_WE_FAST, 10, 10, -2, 0, 3},
    {M_WE_FAST, 11, 11, VALUE_ONE_MINUS_R, 0, 3},
};

// The fast-mux tail: bit patterns of logical settings 12 to 18 of every sized fast mux.
constexpr unsigned FAST_MUX_TAIL_FIRST = 12;
// Each pattern has bit 1 set, and the first six add one more bit: 6 is bits 1 and 2, 34 is bits 1
// and 5, 130 is bits 1 and 7. Clock lines write source n to bit n + 2, so source 3 is bit 5 and
// belongs to logical setting 15. The last pattern, 2, has bit 1 alone; with a term of 6 it sits at
// setting 18, which is the mux's default.
const int FAST_MUX_TAIL[] = {6, 10, 18, 34, 66, 130, 2};
// The tail needs logical settings up to 18 and bits up to 7: N + 13 > 18.
constexpr unsigned MIN_FAST_MUX_TERM = 6;

// ---------------------------------------------------------------- reader tables

enum CORE_CTL_MATCH { CONTAINS, EQUALS };
// Says where a matched bit name goes. The numbered actions rely on the number that the reader
// extracts from the name, the others ignore it.
enum CORE_CTL_ACTION {
  SET_SETTING,   // the row's group at the row's setting
  SET_NUMBER,    // the row's group at the number in the bit name
  CLEAR_ENABLE,  // by the number, MEAB_CLEAR_ENABLE_ROWS
  TIMER_A,       // by the number, MEAB_TIMER_ROWS
  TIMER_B,       //
  POWER_DOWN_A,  // default bit or RAM_VOLTAGE setting
  POWER_DOWN_B,  //
  IGNORED        // consumed without effect
};

// SW_M_CORE_CTL bit names, tested in this order; the first match decides.
struct CORE_CTL_ROW {
  CORE_CTL_MATCH match;
  const char* text;
  CORE_CTL_ACTION action;
  int type;
  // Read for SET_SETTING alone; the other actions get their setting from the number in the name or
  // from their own table.
  unsigned setting;
};

// No EQUALS text contains one of the CONTAINS texts: RACLREN0, for example, does not contain
// RCLREN, because an A follows the R. A new CONTAINS text that is part of an exact name has to
// come after that name's row, or it would catch the name first. RCLKINSEL and RCORECLKSEL are
// settings 0 and 1 of the same bank mux.
const CORE_CTL_ROW CORE_CTL_ROWS[] = {
    {CONTAINS, "RAMODE", SET_NUMBER, RAM_DATA_WRITE_MODE, 0},
    {CONTAINS, "RBMODE", SET_NUMBER, RAM_DATA_WRITE_MODE_B, 0},
    {EQUALS, "RDFTMODEA", SET_SETTING, RAM_NEW_DATA_MODE, 0},
    {EQUALS, "RDFTMODEB", SET_SETTING, RAM_NEW_DATA_MODE_B, 0},
    {EQUALS, "RMOD2_4K", SET_SETTING, RAM_USE_PACKED_MODE, 0},
    {EQUALS, "RTRUEDUAL", SET_SETTING, RAM_USE_TRUE_DUAL_PORT_MODE, 0},
    {EQUALS, "RACLREN0", SET_SETTING, RAM_USE_CLR_DATA_OUT, 0},
    {EQUALS, "RACLREN1", SET_SETTING, RAM_USE_CLR_DATA_OUT_LATCH, 0},
    {EQUALS, "RBCLREN0", SET_SETTING, RAM_USE_CLR_DATA_OUT_B, 0},
    {EQUALS, "RBCLREN1", SET_SETTING, RAM_USE_CLR_DATA_OUT_LATCH_B, 0},
    {CONTAINS, "RCLREN", CLEAR_ENABLE, 0, 0},
    {EQUALS, "RACLRSEL0", SET_SETTING, RAM_SELECT_CLR_DATA_OUT, 0},
    {EQUALS, "RBCLRSEL0", SET_SETTING, RAM_SELECT_CLR_DATA_OUT_B, 0},
    {EQUALS, "RCLRSEL1", SET_SETTING, RAM_SELECT_CLR_READ_ADDRESS_B, 0},
    {EQUALS, "RCLRSEL2", IGNORED, 0, 0},
    {EQUALS, "RCLRSEL3", IGNORED, 0, 0},
    {EQUALS, "RCLRSEL4", IGNORED, 0, 0},
    {EQUALS, "RACLKSEL0", SET_SETTING, RAM_SELECT_CLK_DATA_OUT, 0},
    {EQUALS, "RBCLKSEL0", SET_SETTING, RAM_SELECT_CLK_DATA_OUT_B, 0},
    {EQUALS, "RCLKINSEL", SET_SETTING, RAM_SELECT_CLK_READ_ENABLE_READ_ADDRESS_B, 0},
    {EQUALS, "RDCLKINSEL", SET_SETTING, RAM_SELECT_CLK_BYTE_ENABLE_DATA_B, 0},
    {EQUALS, "RCORECLKSEL", SET_SETTING, RAM_SELECT_CLK_READ_ENABLE_READ_ADDRESS_B, 1},
    {EQUALS, "RAASYNCHSEL", SET_SETTING, RAM_REG_DATA_OUT, 0},
    {EQUALS, "RBASYNCHSEL", SET_SETTING, RAM_REG_DATA_OUT_B, 0},
    {CONTAINS, "RATIMER", TIMER_A, 0, 0},
    {CONTAINS, "RBTIMER", TIMER_B, 0, 0},
    {CONTAINS, "RAPDWN", POWER_DOWN_A, 0, 0},
    {CONTAINS, "RBPDWN", POWER_DOWN_B, 0, 0},
    {EQUALS, "RWKPRECHG", IGNORED, 0, 0},
    {EQUALS, "T2D11", IGNORED, 0, 0},
    {EQUALS, "T0D16", IGNORED, 0, 0},
    {EQUALS, "T1D16", IGNORED, 0, 0},
    {EQUALS, "T2D16", IGNORED, 0, 0},
    {EQUALS, "N2D2", IGNORED, 0, 0},
    {EQUALS, "N0D3", IGNORED, 0, 0},
    {EQUALS, "N1D3", IGNORED, 0, 0},
    {EQUALS, "N2D3", IGNORED, 0, 0},
    {EQUALS, "N1D16", IGNORED, 0, 0},
    {CONTAINS, "RWKWRITE", IGNORED, 0, 0},
};

// "RCLREN" bits by their number 1 to 8.
struct CLEAR_ENABLE_ROW {
  // Has to equal the row's position plus 1, because the reader indexes the table with number - 1
  // instead of searching it.
  int number;
  int type;
  unsigned setting;
};

// clang-format off
const CLEAR_ENABLE_ROW CLEAR_ENABLE_ROWS[] = {
    {1, RAM_USAGE_MODE, 1},
    {2, RAM_USAGE_MODE, 2},
    {3, RAM_USE_CLR_READ_ADDRESS, 0},
    {4, RAM_USAGE_MODE, 3},
    {5, RAM_USAGE_MODE, 4},
    {6, RAM_USAGE_MODE, 5},
    {7, RAM_USE_CLR_READ_ADDRESS_B, 0},
    {8, RAM_USAGE_MODE, 6},
};
// clang-format on

// Timer bits by their number: the setting of RAM_USAGE_MODE (without the family-14 flag)
// or of RAM_VOLTAGE (with it); -1: the bit sets nothing.
struct TIMER_ROW {
  // The table is searched for this number, so the gaps between numbers are harmless, and a number
  // without a row sets nothing.
  int number;
  // Timer bit 11 of port A is setting 9 of RAM_USAGE_MODE, or setting 7 of RAM_VOLTAGE in family
  // 14. The value -1 occurs in the usage-mode columns for numbers 1 and 12; family 14 has a
  // setting for every listed number.
  int a_usage_mode, a_voltage, b_usage_mode, b_voltage;
};

// clang-format off
const TIMER_ROW TIMER_ROWS[] = {
    {0, 7, 4, 12, 11},
    {1, -1, 5, -1, 12},
    {2, 8, 6, 13, 13},
    {11, 9, 7, 14, 14},
    {12, -1, 8, -1, 15},
    {17, 10, 9, 15, 16},
    {18, 11, 10, 16, 17},
};
// clang-format on

// SW_M_SEC bit names.
struct SEC_ROW {
  const char* name;
  int type;
  // Mux index within the type, or -1 for the groups built without a loop.
  int index;
  unsigned setting;
};

// The index cannot be computed from the number in the name: RINSEL5 belongs to clock enable 1 and
// RINSEL3 to clock enable 2. Row order is free, but names have to be unique, because find_sec_row
// keeps the first row of a name.
const SEC_ROW SEC_ROWS[] = {
    {"RINSEL0", RAM_CLEAR_FAST_MUX, 0, 0},
    {"RINSEL1", RAM_CLEAR_FAST_MUX, 1, 0},
    {"RINSEL12", RAM_CLEAR_FAST_MUX, 0, 1},
    {"RINSEL13", RAM_CLEAR_FAST_MUX, 1, 1},
    {"RINSEL2", RAM_CE_FAST_MUX, 0, 0},
    {"RINSEL5", RAM_CE_FAST_MUX, 1, 0},
    {"RINSEL3", RAM_CE_FAST_MUX, 2, 0},
    {"RINSEL6", RAM_CE_FAST_MUX, 3, 0},
    {"RINSEL4", RAM_CLOCK_FAST_MUX, 0, 0},
    {"RINSEL7", RAM_CLOCK_FAST_MUX, 1, 0},
    {"RINSEL18", RAM_CLOCK_FAST_MUX, 0, 1},
    {"RINSEL19", RAM_CLOCK_FAST_MUX, 1, 1},
    {"RINSEL8", RAM_RE_FAST_MUX, 0, 0},
    {"RINSEL9", RAM_RE_FAST_MUX, 1, 0},
    {"RINSEL14", RAM_RE_FAST_MUX, 0, 1},
    {"RINSEL15", RAM_RE_FAST_MUX, 1, 1},
    {"RINSEL10", RAM_WE_FAST_MUX, 0, 0},
    {"RINSEL11", RAM_WE_FAST_MUX, 1, 0},
    {"RINSEL16", RAM_WE_FAST_MUX, 0, 1},
    {"RINSEL17", RAM_WE_FAST_MUX, 1, 1},
    {"RINV0", RAM_CLEAR_INVERT, 0, 0},
    {"RINV1", RAM_CLEAR_INVERT, 1, 0},
    {"RINV2", RAM_READ_ENABLE_INVERT, 0, 0},
    {"RINV3", RAM_READ_ENABLE_INVERT, 1, 0},
    {"RINV4", RAM_WRITE_ENABLE_INVERT, 0, 0},
    {"RINV5", RAM_WRITE_ENABLE_INVERT, 1, 0},
    {"RINV6", RAM_CE_INVERT, 0, 0},
    {"RINV9", RAM_CE_INVERT, 1, 0},
    {"RINV7", RAM_CE_INVERT, 2, 0},
    {"RINV10", RAM_CE_INVERT, 3, 0},
    {"RINV8", RAM_CLOCK_INVERT, 0, 0},
    {"RINV11", RAM_CLOCK_INVERT, 1, 0},
    {"RFIFO0", RAM_CE_SELECT_CORE, -1, 0},
    {"RFIFO1", RAM_CE_SELECT_CORE, -1, 1},
    {"RFIFO2", RAM_CE_SELECT_INPUT, -1, 0},
    {"RFIFO3", RAM_CE_SELECT_INPUT, -1, 1},
    {"RFIFO4", RAM_ENABLE_CE_SELECT_OUTPUT, -1, 0},
    {"RFIFO5", RAM_CE_SELECT_CORE_B, -1, 0},
    {"RFIFO6", RAM_CE_SELECT_CORE_B, -1, 1},
    {"RFIFO7", RAM_CE_SELECT_INPUT_B, -1, 0},
    {"RFIFO8", RAM_CE_SELECT_INPUT_B, -1, 1},
    {"RFIFO9", RAM_CE_SELECT_OUTPUT_B, -1, 0},
    {"RNLABDFT", RAM_USAGE_MODE, -1, 0},
};

// Clock inputs of the SW_M_CLKMUX and SW_M_CLKMUX_CORE lines.
struct CLOCK_INPUT_ROW {
  const char* name;
  int type;
  int index;
};

// These three names are accepted under SW_M_CLKMUX and the other five under SW_M_CLKMUX_CORE; a
// clock name that comes under the other prefix is reported and writes nothing.
const CLOCK_INPUT_ROW CLKMUX_ROWS[] = {
    {"LABCLKA", RAM_CLOCK_FAST_MUX, 0},
    {"LABCLKB", RAM_CLOCK_FAST_MUX, 1},
    {"LABCLKC", RAM_CLEAR_FAST_MUX, 0},
};

// clang-format off
const CLOCK_INPUT_ROW CLKMUX_CORE_ROWS[] = {
    {"LABCLKD", RAM_CLEAR_FAST_MUX, 1},
    {"LABCLKE", RAM_RE_FAST_MUX, 0},
    {"LABCLKF", RAM_RE_FAST_MUX, 1},
    {"LABCLKG", RAM_WE_FAST_MUX, 0},
    {"LABCLKH", RAM_WE_FAST_MUX, 1},
};
// clang-format on

// ---------------------------------------------------------------- helpers

ASMDB_ARCH_GROUP_TYPE group_type(int type) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(type); }

// Missing device information counts as another family. The build and the reader both ask here, and
// their answers have to agree: family-14 timer bits go to RAM_VOLTAGE, a group that is built for
// family 14 alone.
bool is_family_14(const DEV_BASIC_INFO* basic_info) {
  return basic_info != nullptr && basic_info->get_internal_family_view()->get_internal_family_enum() == 14;
}

// The child of a node type of the information tree, or null after reporting `what`. Below
// a node that is missing itself (reported already) nothing is looked up or reported.
ASMDB_DIRT* dirt_child(ASMDB_DIRT* parent, int type, const char* what) {
  if (parent == nullptr) return nullptr;
  ASMDB_DIRT* child = parent->get_child(static_cast<ASMDB_DIRT_TYPE>(type));
  if (child == nullptr) FABGEN3_REPORT(what);
  return child;
}

// A MEAB group by type and index; null for an index that no 32-bit group index can be.
ASMDB_ARCH_GROUP_CALC* find_meab_group(ASMDB_DIE* die, int type, long long index) {
  // The index arrives as a 64-bit value because callers compute it from an unsigned mux number, as
  // in n + 18. A number near the top of the unsigned range is refused here instead of wrapping
  // round to some valid index.
  if (index < INT_MIN || index > INT_MAX) return nullptr;
  return fabgen_find_arch_group_calc(die, group_type(type), static_cast<int>(index), MEAB_BLOCK);
}

// Creates the bare group. The caller still has to attach the muxes and hand the group to the die.
// slots is 2 for the input groups with their two LEIM stages and 1 for the rest.
ASMDB_ARCH_GROUP_CALC* new_meab_group(int type, ASMDB_BLOCK_INFO* block_info, unsigned slots, int index) {
  return FABGEN3_NEW(ASMDB_ARCH_GROUP_CALC, group_type(type), block_info, slots, index, 1u,
                     static_cast<ASMDB_LABELED_SIMPLE_MUX*>(nullptr), static_cast<ASMDB_LABELED_SIMPLE_MUX*>(nullptr),
                     MEAB_BLOCK);
}

// Stores a mapping value when the aux mux has the logical setting and the value fits the
// mapped mux (a physical setting below k, or a pattern of k bits); markers always fit.
void set_mapping_value(ASMDB_ARCH_GROUP_CALC* group, unsigned setting, int value, unsigned n, unsigned k,
                       bool encoded) {
  // Lets a table row or the fast-mux tail run past a small aux mux. With a fast-mux term of 0
  // there are 13 settings, so tail settings 13 to 18 are skipped here.
  if (setting >= n) return;
  if (value >= 0) {
    const unsigned long long v = static_cast<unsigned long long>(value);
    // For an encoded mux any bit above the lowest k disqualifies the value: 6 in 2 bits leaves 6
    // >> 2 = 1 and is dropped. From 32 bits on a non-negative int fits in any case, and skipping
    // the shift keeps its count below the width of the type.
    if (encoded ? (k < 32 && (v >> k) != 0) : v >= k) return;
  }
  group->set_aux_mux_bit_value(value, setting, 0);
}

// ---------------------------------------------------------------- reader state

struct MEAB_CRAM_STATE {
  // What the phases share. They run one after the other on the same object, and each leaves the
  // first line it does not own waiting for the next.
  FABGEN3_VESKA_MEAB_BUILDER* builder;
  FABGEN_RBA_FILE& file;
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser;
  ASMDB_DIE* die;
  // True while a line is waiting whose prefix has been read but whose tokens have not.
  bool section;
  bool family_14;
  // Null when its node is missing; the RAM content phase then consumes its lines without writing.
  ASMDB_DIRT* meab_constant_dirt;
  // Null when the die has no MEAB; default bits are then left out.
  ASMDB_BLOCK_INFO* block_info;
  // Upper limit for the line numbers in first-stage triples.
  unsigned num_pia_lines;

  // Whether the waiting line belongs to the phase: its prefix is the text (as == tells),
  // compared in place, since this runs once per configuration bit.
  bool takes(const char* prefix) const {
    // After the section's end the parser's prefix no longer describes a waiting line, so it must
    // not be compared.
    if (!section) return false;
    const std::string& p = parser->get_prefix();
    for (std::size_t i = 0; i < p.size(); ++i)
      if (prefix[i] == '\0' || p[i] != prefix[i]) return false;
    // Demands that both strings end together. With SW_M_CLKMUX waiting and SW_M_CLKMUX_CORE asked
    // for, the loop passes and this test finds an underscore, so the two clock phases do not take
    // each other's lines.
    return prefix[p.size()] == '\0';
  }
  // Every path through a phase's loop has to end here, including the one for refused tokens;
  // otherwise the same line would be waiting forever. The bit address has to be fetched before
  // this call, as the parser then moves on to the next line.
  void next_line() { section = parser->read_rba_cram_prefix(file); }
};

// Refuses and reports ids that would index outside the cache array: negative ones such as B_ADD 0
// (0 - 2 = -2), the -1 that stands for an overflow, and numbers beyond the last id.
bool cache_index_in_range(int32_t cache_index) {
  return FABGEN3_CHECK(cache_index >= 0 && cache_index < FABGEN3_VESKA_MEAB_BUILDER::NUM_INDEX_CACHES,
                       "(cache_index >= 0) && (cache_index < NUM_MEAB_INDEX_CACHES)");
}

// Writes a first-stage line into one of its groups: the bit at the setting when mux 0 has
// it (else nothing), the triple's written entries into the map, and their aux entries. An
// entry beyond the aux or the selection mux is reported and left out of both.
void write_first_stage(ASMDB_ARCH_GROUP_CALC* group, int address, unsigned setting, const unsigned* written,
                       unsigned mux_id, FABGEN3_VESKA_RBA_LEIM_MAP& leim_map) {
  const ASMDB_MUX* first_stage = group->get_mux(0, 0);
  // Tested before anything is written, so that a setting the mux lacks leaves the bit, the map and
  // the aux entries untouched together.
  if (!FABGEN3_CHECK(first_stage != nullptr && setting < first_stage->get_size(),
                     "first_stage_setting < first_stage_mux->get_size()"))
    return;
  const ASMDB_MUX* aux = group->get_aux_mux(0);
  const ASMDB_MUX* selection = group->get_selection_mux(0);
  unsigned kept[3];
  for (unsigned k = 0; k < 3; ++k) {
    kept[k] = written[k];
    if (kept[k] == NO_LINE) continue;
    // The selection mux is not written here, but it is filled later from the map. An entry too
    // large for it must therefore be kept out of the map already now.
    if (!FABGEN3_CHECK(
            aux != nullptr && selection != nullptr && kept[k] < aux->get_size() && kept[k] < selection->get_size(),
            "line_index[index] < (NUM_PIA_LINES_PER_MEAB_HACKED)"))
      kept[k] = NO_LINE;
  }
  group->set_mux_bit_value(address, setting, 0, 0);
  leim_map.store_line_indicies(mux_id, kept);
  for (unsigned k = 0; k < 3; ++k)
    if (kept[k] != NO_LINE) group->set_aux_mux_bit_value(static_cast<int>(setting), kept[k], 0);
}

// Turns each line's three inputs into a first-stage setting. Lines with the same triple on the
// same mux share a setting through that mux's cache, and a triple seen for the first time opens a
// new one.
void read_leim_1_lines(MEAB_CRAM_STATE& st, MEM_VECTOR<FABGEN_MUX_INDEX_CACHE*>& caches,
                       FABGEN3_VESKA_RBA_LEIM_MAP& leim_map) {
  CERR << "SW_M_LEIM_1\n";
  // Kept from line to line: a node that a line leaves out keeps the previous line's entry,
  // and whether it was reported (bit k of faulty_entries).
  unsigned line_index[3] = {NO_LINE, NO_LINE, NO_LINE};
  // Kept beside line_index rather than inside it: the cache has to see the triple as it was read,
  // while the writes leave the marked entries out.
  unsigned faulty_entries = 0;
  std::string signal_name, line_names[3], node_names[3];
  while (st.takes("SW_M_LEIM_1")) {
    const int address = st.parser->get_cram_bit_address();
    // Created before the first token is read, so that it covers the whole line.
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    unsigned mux_number = 0;
    int unused = 0;
    st.file >> mux_number >> signal_name;
    for (unsigned pair = 0; pair < 3; ++pair) st.file >> line_names[pair] >> node_names[pair];
    // The last field has no effect on the result, but it is read before the question about refused
    // tokens is asked.
    st.file >> unused;
    // A refused or missing token names no input: the triple kept from the line before stays as it is.
    if (refused.any()) {
      st.next_line();
      continue;
    }
    const int32_t cache_index = st.builder->get_cache_index(signal_name, mux_number);
    // A faulty entry costs only its own writes; a node the triple lacks drops the line.
    bool line_ok = true;
    for (unsigned pair = 0; pair < 3; ++pair) {
      const std::string& line_name = line_names[pair];
      const std::string& node_name = node_names[pair];
      // A name without a usable number gives a negative value, which the cast turns into a huge
      // one, so the single test below refuses it as well.
      const unsigned node = static_cast<unsigned>(fabgen_get_index_from_string_at_end(node_name));
      if (!FABGEN3_CHECK(node < 3, "index < 3")) {
        line_ok = false;  // the triple has no entry for it
        // The remaining pairs are still read into the kept triple, since later lines may leave
        // those nodes out and rely on them.
        continue;
      }
      const unsigned bit = 1u << node;
      // The new entry replaces the old one, so the old verdict on this node no longer holds.
      faulty_entries &= ~bit;
      if (line_name == "VCC" || line_name == "VSS") {
        line_index[node] = NO_LINE;
      } else {
        line_index[node] = static_cast<unsigned>(fabgen_get_index_from_string_at_end(line_name) % 100);
        if (!FABGEN3_CHECK(line_index[node] < st.num_pia_lines, "line_index[index] < (NUM_PIA_LINES_PER_MEAB_HACKED)"))
          faulty_entries |= bit;
      }
    }

    ASMDB_ARCH_GROUP_CALC* groups[2] = {nullptr, nullptr};
    st.builder->get_leim_arch_group(st.die, mux_number, signal_name, &groups[0], &groups[1]);
    // The group test comes first, so a signal that serves no group is not reported a second time
    // for its id.
    if ((groups[0] != nullptr || groups[1] != nullptr) && line_ok && cache_index_in_range(cache_index)) {
      // The whole triple, faulty entries included, chooses the setting.
      const unsigned setting = caches[cache_index]->get_mux_index(line_index);
      unsigned written[3];
      FABGEN3_VESKA_RBA_LEIM_MAP::keep_written_entries(line_index, faulty_entries, written);
      // Some signals feed two groups with the same bit. DINB 3 writes B data input 3 and data
      // input 21, both with mux id 47, so the two groups get identical settings.
      for (ASMDB_ARCH_GROUP_CALC* group : groups)
        if (group != nullptr)
          write_first_stage(group, address, setting, written, static_cast<unsigned>(cache_index), leim_map);
    }
    st.next_line();
  }
}

// The second stage has two settings: 2A lines write setting 0 and 2B lines setting 1. The function
// runs once for each prefix, 2A first, and after the first-stage lines, because the selection mux
// is derived from what those have put into the map.
void read_leim_2_lines(MEAB_CRAM_STATE& st, FABGEN3_VESKA_RBA_LEIM_MAP& leim_map, bool bit_2b) {
  const char* prefix = bit_2b ? "SW_M_LEIM_2B" : "SW_M_LEIM_2A";
  CERR << prefix << "\n";
  std::string signal_name, sources[2], destinations[2], polarities[2];
  while (st.takes(prefix)) {
    const int address = st.parser->get_cram_bit_address();
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    unsigned mux_number = 0;
    int unused = 0;
    st.file >> mux_number >> signal_name;
    for (unsigned i = 0; i < 2; ++i) st.file >> sources[i] >> destinations[i] >> polarities[i];
    st.file >> unused;
    if (refused.any()) {
      st.next_line();
      continue;
    }
    const int32_t cache_index = st.builder->get_cache_index(signal_name, mux_number);

    ASMDB_ARCH_GROUP_CALC* groups[2] = {nullptr, nullptr};
    st.builder->get_leim_arch_group(st.die, mux_number, signal_name, &groups[0], &groups[1]);
    // A line that serves no group (its signal was reported) stays out of the map: its mux
    // id would be another input's.
    if ((groups[0] != nullptr || groups[1] != nullptr) && cache_index_in_range(cache_index)) {
      const unsigned mux_id = static_cast<unsigned>(cache_index);
      if (bit_2b)
        leim_map.read_2B_line(mux_id, sources, destinations, polarities);
      else
        leim_map.read_2A_line(mux_id, sources, destinations, polarities);
      for (ASMDB_ARCH_GROUP_CALC* group : groups) {
        if (group == nullptr) continue;
        group->set_mux_bit_value(address, bit_2b ? 1 : 0, 1, 0);
        // Left to the 2B line, the last contribution to a mux id: by now the map holds the id's
        // first-stage triples, its 2A line and this line, which was read into it just above.
        if (bit_2b) leim_map.set_selection_mux(mux_id, group);
      }
    }
    st.next_line();
  }
}

// Sets the line's bit at one setting of mux 0; a setting beyond the mux writes nothing.
void set_setting_bit(MEAB_CRAM_STATE& st, int type, int index, unsigned setting, int address) {
  // Unindexed groups are found with index -1. A group that does not exist on this die is passed
  // over without a report, while a setting too large for an existing group is reported.
  ASMDB_ARCH_GROUP_CALC* group = find_meab_group(st.die, type, index);
  if (group == nullptr) return;
  const ASMDB_MUX* mux = group->get_mux(0, 0);
  if (!FABGEN3_CHECK(mux != nullptr && setting < mux->get_size(), "setting < mux->get_size()")) return;
  group->set_mux_bit_value(address, setting, 0, 0);
}

// For bits that belong to no group but have a fixed default: the address and its value are handed
// to the die.
void add_default_bit(MEAB_CRAM_STATE& st, int address, bool value) {
  if (st.block_info == nullptr) return;  // no MEAB on this die
  st.die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_BIT_CALC, address, st.block_info, value));
}

void read_power_down_bit(MEAB_CRAM_STATE& st, bool port_a, int number, int address) {
  // Outside family 14 no power-down bit is configurable: numbers 0 and 1 default to false and
  // number 2 to true, for both ports alike.
  if (!st.family_14) {
    if (number == 0 || number == 1)
      add_default_bit(st, address, false);
    else if (number == 2)
      add_default_bit(st, address, true);
    else
      FABGEN3_REPORT("Unexpected RAM Bit");
    return;
  }
  // In family 14, bits 1 and 2 become RAM_VOLTAGE settings 0 and 1 for port A and 2 and 3 for port
  // B. Bit 2 of port B, for example, is 2 + (2 - 1) = 3. The timer settings start right after
  // these, at 4.
  const unsigned first_voltage_setting = port_a ? 0 : 2;
  if (number == 0)
    add_default_bit(st, address, false);
  else if (number == 1 || number == 2)
    set_setting_bit(st, RAM_VOLTAGE, -1, first_voltage_setting + static_cast<unsigned>(number - 1), address);
  else
    FABGEN3_REPORT("Unexpected RAM Bit");
}

void read_core_ctl_lines(MEAB_CRAM_STATE& st) {
  CERR << "SW_M_CORE_CTL\n";
  std::string bit_name;
  while (st.takes("SW_M_CORE_CTL")) {
    const int address = st.parser->get_cram_bit_address();
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    st.file >> bit_name;
    if (refused.any()) {
      st.next_line();
      continue;
    }
    // Extracted for every name, although only the numbered actions use it.
    const int number = fabgen_get_index_from_string(bit_name);
    const CORE_CTL_ROW* match = nullptr;
    for (const CORE_CTL_ROW& row : CORE_CTL_ROWS) {
      if (row.match == EQUALS ? bit_name == row.text : bit_name.find(row.text) != std::string::npos) {
        match = &row;
        break;
      }
    }
    // An unknown name is reported, but its line is still consumed, so one odd bit does not stop
    // the phase.
    if (match == nullptr) {
      FABGEN3_REPORT("Error in RBA file");
    } else {
      switch (match->action) {
        case SET_SETTING:
          set_setting_bit(st, match->type, -1, match->setting, address);
          break;
        case SET_NUMBER:
          // The number itself is the setting: RAMODE3 writes setting 3 of the six. A number
          // outside the mux, a negative one included because of the cast, is refused in
          // set_setting_bit.
          set_setting_bit(st, match->type, -1, static_cast<unsigned>(number), address);
          break;
        case CLEAR_ENABLE:
          // Guards the direct table access below; numbers 1 to 8 address rows 0 to 7.
          if (number >= 1 && number <= 8) {
            const CLEAR_ENABLE_ROW& row = CLEAR_ENABLE_ROWS[number - 1];
            set_setting_bit(st, row.type, -1, row.setting, address);
          } else {
            FABGEN3_REPORT("Unexpected bit index");
          }
          break;
        case TIMER_A:
        case TIMER_B:
          for (const TIMER_ROW& row : TIMER_ROWS) {
            if (row.number != number) continue;
            // The same timer bit lives in a different group depending on the family, so the column
            // picked here and the type passed below have to switch together.
            const int setting = match->action == TIMER_A ? (st.family_14 ? row.a_voltage : row.a_usage_mode)
                                                         : (st.family_14 ? row.b_voltage : row.b_usage_mode);
            if (setting >= 0)
              set_setting_bit(st, st.family_14 ? RAM_VOLTAGE : RAM_USAGE_MODE, -1, static_cast<unsigned>(setting),
                              address);
            // Leaves the table loop, not the switch.
            break;
          }
          break;
        case POWER_DOWN_A:
        case POWER_DOWN_B:
          read_power_down_bit(st, match->action == POWER_DOWN_A, number, address);
          break;
        case IGNORED:
          break;
      }
    }
    st.next_line();
  }
}

const SEC_ROW* find_sec_row(const std::string& name) {
  // Built on the first call and kept, because the lookup runs once per SEC bit. The keys point
  // into the names of SEC_ROWS, string literals that live as long as the program, so no text is
  // copied.
  static const std::unordered_map<std::string_view, const SEC_ROW*> by_name = [] {
    std::unordered_map<std::string_view, const SEC_ROW*> m;
    for (const SEC_ROW& row : SEC_ROWS) m.emplace(row.name, &row);
    return m;
  }();
  const auto it = by_name.find(std::string_view(name));
  return it == by_name.end() ? nullptr : it->second;
}

void read_sec_lines(MEAB_CRAM_STATE& st) {
  CERR << "SW_M_SEC\n";
  std::string bit_name;
  while (st.takes("SW_M_SEC")) {
    const int address = st.parser->get_cram_bit_address();
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    st.file >> bit_name;
    if (refused.any()) {
      st.next_line();
      continue;
    }
    // A listed name writes its bit. A name containing N7D is consumed without effect, and any
    // other name is printed and reported.
    if (const SEC_ROW* row = find_sec_row(bit_name)) {
      set_setting_bit(st, row->type, row->index, row->setting, address);
    } else if (bit_name.find("N7D") == std::string::npos) {
      CERR << bit_name << std::endl;
      FABGEN3_REPORT("Error in RBA File - SW_M_SEC");
    }
    st.next_line();
  }
}

// Taking the table as an array reference keeps its length, so one function can walk tables of
// different sizes.
template <std::size_t N>
void read_clock_lines(MEAB_CRAM_STATE& st, const char* prefix, const CLOCK_INPUT_ROW (&rows)[N]) {
  CERR << prefix << "\n";
  std::string clock_name, source_name;
  while (st.takes(prefix)) {
    const int address = st.parser->get_cram_bit_address();
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    st.file >> clock_name >> source_name;
    if (refused.any()) {
      st.next_line();
      continue;
    }
    // Source n is setting n + 2; settings 0 and 1 come from SW_M_SEC bits.
    const unsigned setting = static_cast<unsigned>(fabgen_get_index_from_string(source_name)) + 2u;
    // Setting 2 is thus the first source. The sized fast muxes have N + 2 bits, which leaves room
    // for N sources after the two SEC bits.
    const CLOCK_INPUT_ROW* match = nullptr;
    for (const CLOCK_INPUT_ROW& row : rows) {
      if (clock_name == row.name) {
        match = &row;
        break;
      }
    }
    if (match == nullptr)
      FABGEN3_REPORT("Error in RBA File");
    else
      set_setting_bit(st, match->type, match->index, setting, address);
    st.next_line();
  }
}

// Places each content bit by column and row. The setting counts whole columns first, then rows
// within a column, and the columns are reordered so that even and odd physical columns form two
// halves.
void read_eram_lines(MEAB_CRAM_STATE& st) {
  CERR << "SW_M_ERAM\n";
  // One content bit per line: the group and the size nodes are found once. A missing size
  // node is still reported on every line.
  ASMDB_ARCH_GROUP_CALC* const group = find_meab_group(st.die, RAM_CONTENT_JEV_MEAB, -1);
  // A missing meab_constant_dirt was reported at the start of the call.
  ASMDB_DIRT* const meab_constant_dirt = st.meab_constant_dirt;
  // Asks the tree directly instead of using dirt_child, because a missing size node is reported
  // per line in the loop, not once here.
  ASMDB_DIRT* const cols_dirt = meab_constant_dirt != nullptr
                                    ? meab_constant_dirt->get_child(static_cast<ASMDB_DIRT_TYPE>(DIRT_ESB_BIT_COLS))
                                    : nullptr;
  ASMDB_DIRT* const rows_dirt = meab_constant_dirt != nullptr
                                    ? meab_constant_dirt->get_child(static_cast<ASMDB_DIRT_TYPE>(DIRT_ESB_BIT_ROWS))
                                    : nullptr;
  while (st.takes("SW_M_ERAM")) {
    const int address = st.parser->get_cram_bit_address();
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    unsigned column = 0, row = 0;
    st.file >> column >> row;
    if (refused.any()) {
      st.next_line();
      continue;
    }
    if (meab_constant_dirt != nullptr) {
      if (cols_dirt == nullptr) FABGEN3_REPORT("temp_dirt != NULL");
      if (rows_dirt == nullptr) FABGEN3_REPORT("temp_dirt != NULL");
    }
    if (cols_dirt != nullptr && rows_dirt != nullptr) {
      const unsigned num_esb_bit_cols = cols_dirt->get_int_data(0);
      const unsigned num_esb_bit_rows = rows_dirt->get_int_data(0);
      bool in_range = FABGEN3_CHECK(row < num_esb_bit_rows, "ram_row < num_esb_bit_rows");
      // The column test stands to the left of in_range so that it runs even after a bad row, and
      // both errors get reported.
      in_range = FABGEN3_CHECK(column < num_esb_bit_cols, "ram_col < num_esb_bit_cols") && in_range;
      const ASMDB_MUX* content = group != nullptr ? group->get_mux(0, 0) : nullptr;
      if (in_range && content != nullptr) {
        // Even physical columns first, the odd ones from logical column 18 on.
        const unsigned long long logical_column = column % 2 == 0 ? column / 2 : (column - 1) / 2 + 18;
        // With 36 columns the even ones fill logical columns 0 to 17 and the odd ones 18 to 35.
        // Physical column 5 becomes (5 - 1) / 2 + 18 = 20, so with 256 rows its row 3 is setting
        // 20 * 256 + 3 = 5123. The 64-bit product cannot wrap before the size check below.
        const unsigned long long setting = logical_column * num_esb_bit_rows + row;
        if (FABGEN3_CHECK(setting < content->get_size(), "ram_setting < num_esb_bit_cols * num_esb_bit_rows"))
          group->set_mux_bit_value(address, static_cast<unsigned>(setting), 0, 0);
      }
    }
    st.next_line();
  }
}

}  // namespace

// ---------------------------------------------------------------- build phase

void FABGEN3_VESKA_MEAB_BUILDER::build_meab_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info) {
  // Reported, but the build goes on. dirt_child passes a null parent through quietly, so one
  // missing node gives one report, and the sizes that depend on it fall back to 0.
  if (m_dirt == nullptr) FABGEN3_REPORT("m_dirt != NULL");
  ASMDB_DIRT* device_dirt = dirt_child(m_dirt, DIRT_DEVICE, "device_dirt != NULL");
  ASMDB_DIRT* constant_dirt = dirt_child(device_dirt, DIRT_CONSTANT, "constant_dirt != NULL");
  ASMDB_DIRT* eab_dirt = dirt_child(m_dirt, DIRT_EAB, "eab_dirt != NULL");
  ASMDB_DIRT* meab_dirt = dirt_child(eab_dirt, DIRT_MEAB, "meab_dirt != NULL");
  ASMDB_DIRT* meab_constant_dirt = dirt_child(meab_dirt, DIRT_CONSTANT, "meab_constant_dirt != NULL");
  ASMDB_DIRT* temp_dirt = dirt_child(constant_dirt, DIRT_FAST_MUX_TERM, "temp_dirt != NULL");
  // The fast-mux term N sizes the four sized fast muxes: N + 13 logical settings over N + 2
  // bits. Without its node it counts as 0.
  unsigned fast_mux_term = 0;
  if (temp_dirt != nullptr) {
    fast_mux_term = temp_dirt->get_int_data(0);
    // The result is not used: a smaller term is reported and the muxes are still built, with
    // set_mapping_value dropping the patterns that do not fit.
    FABGEN3_CHECK(fast_mux_term >= MIN_FAST_MUX_TERM, "fast_mux_term >= 6");
  }
  unsigned fast_mux_settings = 0, fast_mux_bits = 0;
  // Keeps the sum from wrapping to a tiny mux; on failure both sizes stay 0. With a term of 6 the
  // muxes get 19 logical settings over 8 bits.
  if (FABGEN3_CHECK(fast_mux_term <= UINT_MAX - 13u, "fast_mux_term + 13 <= UINT_MAX")) {
    fast_mux_settings = fast_mux_term + 13u;
    fast_mux_bits = fast_mux_term + 2u;
  }

  // The reader and the fill-in ask for the same count, so their line numbers match the width given
  // to the input groups here.
  const unsigned num_lines = fabgen_get_num_associated_lablines("MEAB");
  const bool family_14 = is_family_14(m_basic_info);

  CERR << "Creating MEAB architecture groups"
       << "\n";

  // Input groups: the interconnect shape, a two-stage LEIM per input.
  for (const MEAB_INPUT_ROW& row : MEAB_INPUT_ROWS) {
    for (unsigned a = row.first_position; a <= row.last_position; ++a) {
      CERR << row.progress << (a - row.log_base) << "\n";
      // The index subtracts index_base, not log_base, because the reader looks the group up by
      // this number.
      ASMDB_ARCH_GROUP_CALC* group = new_meab_group(row.type, block_info, 2, static_cast<int>(a - row.index_base));
      fabgen3_add_interconnect_muxes(group, 10, num_lines, 2);
      die->add_arch_group(group);
    }
  }

  // Mode, clock and control groups.
  for (const MEAB_GROUP_ROW& row : MEAB_GROUP_ROWS) {
    // Skips the variant meant for the other families, so no type and index pair is built twice.
    if ((row.family == F14 && !family_14) || (row.family == NOT_F14 && family_14)) continue;
    for (int r = row.first_r; r <= row.last_r; ++r) {
      if (row.print_r)
        CERR << row.progress << r << "\n";
      else
        CERR << row.progress << "\n";
      ASMDB_ARCH_GROUP_CALC* group = new_meab_group(row.type, block_info, 1, r);
      const bool sized = row.shape == FAST;
      const unsigned n = sized ? fast_mux_settings : row.n;
      const unsigned k = sized ? fast_mux_bits : row.k;
      switch (row.shape) {
        // The mux is a local that ends with its case block, so the group must not go on using its
        // address after add_mux. The same holds for the other shapes.
        case BIT: {
          ASMDB_ENCODED_MUX mux(1);
          group->add_mux(&mux, 0);
          break;
        }
        case BANK: {
          ASMDB_ENCODED_BANK_MUX mux(1, 2);
          group->add_mux(&mux, 0);
          break;
        }
        case MSIMPLE: {
          // One aux object goes to both the mapped mux and the group. The mapping values are
          // written through the group further down, so the aux mux has to be attached before that.
          ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, n);
          ASMDB_MAPPED_SIMPLE_MUX mux(k, aux);
          group->add_mux(&mux, 0);
          group->add_aux_mux(aux, 0);
          break;
        }
        case MENC:
        case FAST: {
          // The two encoded shapes differ only in where n and k come from; a FAST row has taken
          // them from the fast-mux term above.
          ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, n);
          ASMDB_MAPPED_ENCODED_MUX mux(k, aux);
          group->add_mux(&mux, 0);
          group->add_aux_mux(aux, 0);
          break;
        }
      }
      if (row.mapping != M_NONE) {
        // Decides how the fit is judged. With k = 2 the value 2 is no valid setting of a simple
        // mux, which has just 0 and 1, but it is a valid pattern of two bits.
        const bool encoded = row.shape != MSIMPLE;
        const int counter = r == NO_LOOP ? 0 : r;  // unindexed groups map as counter 0
        for (const MEAB_MAPPING_ROW& m : MEAB_MAPPING_ROWS) {
          // The whole table is scanned, since a mapping consists of several rows. For clock enable
          // 2 the rows with counters 0 to 1 are passed over and those with 2 to 3 apply.
          if (m.mapping != row.mapping || counter < m.r_first || counter > m.r_last) continue;
          const int value = m.value == VALUE_R ? counter : m.value == VALUE_ONE_MINUS_R ? 1 - counter : m.value;
          for (unsigned s = m.first; s <= m.last; ++s) set_mapping_value(group, s, value, n, k, encoded);
        }
        if (sized) {
          for (unsigned t = 0; t < sizeof(FAST_MUX_TAIL) / sizeof(FAST_MUX_TAIL[0]); ++t)
            set_mapping_value(group, FAST_MUX_TAIL_FIRST + t, FAST_MUX_TAIL[t], n, k, true);
        }
      }
      if (row.default_setting != NONE) {
        // A sized fast mux defaults to its last logical setting, N + 12.
        const bool last = row.default_setting == LAST;
        // When the sizes stayed 0, n - 1 wraps to the largest unsigned value; the test below then
        // leaves the default out rather than storing a meaningless setting.
        const unsigned setting = last ? n - 1 : static_cast<unsigned>(row.default_setting);
        if (!last || (n > 0 && setting <= INT_MAX))
          die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, static_cast<int>(setting)));
      }
      // Added last, once muxes, mapping values and default are in place.
      die->add_arch_group(group);
    }
  }

  // RAM content.
  CERR << "RAM_CONTENT_JEV_MEAB\n";
  ASMDB_ARCH_GROUP_CALC* content_group = new_meab_group(RAM_CONTENT_JEV_MEAB, block_info, 1, -1);
  ASMDB_DIRT* cols_dirt = dirt_child(meab_constant_dirt, DIRT_ESB_BIT_COLS, "temp_dirt != NULL");
  const unsigned num_esb_bit_cols = cols_dirt != nullptr ? cols_dirt->get_int_data(0) : 0;
  ASMDB_DIRT* rows_dirt = dirt_child(meab_constant_dirt, DIRT_ESB_BIT_ROWS, "temp_dirt != NULL");
  const unsigned num_esb_bit_rows = rows_dirt != nullptr ? rows_dirt->get_int_data(0) : 0;
  // Without both sizes the content group is added with no mux. The reader checks for a missing
  // content mux and skips the bit.
  if (cols_dirt != nullptr && rows_dirt != nullptr) {
    // Multiplied in 64 bits, because two 32-bit sizes can exceed the unsigned range that the mux
    // constructor takes.
    const unsigned long long num_bits = static_cast<unsigned long long>(num_esb_bit_cols) * num_esb_bit_rows;
    if (FABGEN3_CHECK(num_bits <= UINT_MAX, "num_esb_bit_cols * num_esb_bit_rows <= UINT_MAX")) {
      ASMDB_RAM_MUX content(static_cast<unsigned>(num_bits));
      content_group->add_mux(&content, 0);
    }
  }
  die->add_arch_group(content_group);
}

// ---------------------------------------------------------------- reader

int32_t FABGEN3_VESKA_MEAB_BUILDER::get_cache_index(const std::string& signal_name, unsigned mux_number) {
  // Gives each input mux its own id, packed without gaps: B_ADDR 0 to 7 keep their number, B_ADD
  // 10 to 12 become 8 to 10, A_ADDR 0 to 7 become 11 to 18, address 12 is 19, byte enables are 20
  // to 23, and so on up to E_WE 1 at 73. Changing one offset shifts a signal into its neighbour's
  // ids, mixing their caches and map entries.
  const long long n = mux_number;
  // Stays 0 for an unknown signal after the report, which is also the id of B_ADDR 0. Callers
  // therefore write only when get_leim_arch_group has named a group as well.
  long long cache_index = 0;
  if (signal_name == "B_ADDR")
    cache_index = n;
  else if (signal_name == "B_ADD")
    cache_index = n - 2;
  else if (signal_name == "A_ADDR")
    cache_index = mux_number == 12 ? 19 : n + 11;
  else if (signal_name == "A_ADDR12")
    cache_index = 19;
  else if (signal_name == "BE")
    cache_index = n + 20;
  else if (signal_name == "NADDSTL")
    cache_index = n + 24;
  else if (signal_name == "DINA")
    cache_index = n + 26;
  else if (signal_name == "DINB")
    cache_index = n + 44;
  else if (signal_name == "E_CLK")
    cache_index = n + 62;
  else if (signal_name == "E_CLR")
    cache_index = n + 64;
  else if (signal_name == "E_CLKEN")
    cache_index = n + 66;
  else if (signal_name == "E_RE")
    cache_index = n + 70;
  else if (signal_name == "E_WE")
    cache_index = n + 72;
  else
    FABGEN3_REPORT("Unexpected Index");
  // A huge mux number plus an offset can pass the 32-bit range; it becomes -1 instead of wrapping
  // to a valid id. Small negative results go through unchanged and are refused by the range check.
  return cache_index <= INT32_MAX ? static_cast<int32_t>(cache_index) : -1;
}

// Translates a signal and its mux number into the one or two groups that its bits configure. Types
// and indices are collected first and looked up at the end; an output stays null when the signal
// has no such group or the group was not built.
void FABGEN3_VESKA_MEAB_BUILDER::get_leim_arch_group(ASMDB_DIE* die, unsigned mux_number,
                                                     const std::string& signal_name, ASMDB_ARCH_GROUP_CALC** first,
                                                     ASMDB_ARCH_GROUP_CALC** second) {
  // Both outputs are required. If one is missing, the other is still cleared, so the caller does
  // not read an old pointer.
  if (first == nullptr || second == nullptr) {
    FABGEN3_REPORT("(calc1 != NULL) && (calc2 != NULL)");
    if (first != nullptr) *first = nullptr;
    if (second != nullptr) *second = nullptr;
    return;
  }
  *first = nullptr;
  *second = nullptr;
  // The pairs are swapped: E_CLKEN 0 is input 3 and E_CLKEN 1 is input 2. E_CLK is reversed in the
  // same way by 1 - n.
  static const int CLOCK_ENABLE_INDEX[4] = {3, 2, 5, 4};
  const long long n = mux_number;
  // Type 0 means no lookup; the branches that report leave it at 0 or put it back.
  int first_type = 0, second_type = 0;
  long long first_index = -1, second_index = -1;
  if (signal_name == "B_ADDR" || signal_name == "B_ADD") {
    // B_ADDR and B_ADD share one type, and both use the mux number unchanged as the index,
    // although get_cache_index shifts B_ADD by 2.
    first_type = RAM_MS_READ_ADDRESS_INPUT;
    first_index = n;
  } else if (signal_name == "A_ADDR") {
    first_type = RAM_MS_WRITE_ADDRESS_INPUT;
    first_index = n;
  } else if (signal_name == "A_ADDR12") {
    first_type = RAM_MS_WRITE_ADDRESS_INPUT;
    first_index = 12;
  } else if (signal_name == "BE") {
    first_type = RAM_BYTE_ENABLE_INPUT;
    first_index = n;
    // The upper two byte enables also serve port B: BE 3 sets input 3 of the first type and input
    // 1 of the B type.
    if (n >= 2) {
      second_type = RAM_BYTE_ENABLE_INPUT_B;
      second_index = n - 2;
    }
  } else if (signal_name == "NADDSTL") {
    // The two stall inputs are separate types with a single index 0, not two indices of one type.
    if (n == 0 || n == 1) {
      first_type = n == 0 ? RAM_ADDRESS_STALL_INPUT : RAM_ADDRESS_STALL_INPUT_B;
      first_index = 0;
    } else {
      FABGEN3_REPORT("Unexpected MEAB Input Signal");
    }
  } else if (signal_name == "DINA") {
    first_type = RAM_MS_DATA_INPUT;
    first_index = n;
  } else if (signal_name == "DINB") {
    first_type = RAM_MS_DATA_INPUT_B;
    first_index = n;
    // The B data lines double as the upper half of the 36 data inputs: DINB 5 configures B data
    // input 5 and data input 23.
    second_type = RAM_MS_DATA_INPUT;
    second_index = n + 18;
  } else if (signal_name == "E_CLK") {
    first_type = RAM_PIA_TO_INPUT_JEV;
    // Clock 0 is input 1 and clock 1 is input 0. Higher numbers turn negative and are stopped by
    // the index test at the end.
    first_index = 1 - n;
  } else if (signal_name == "E_CLR") {
    // Two clears, inputs 7 and 6 of the control group. Numbers 2 to 7 would land on a clock
    // enable's or a clock's input (E_CLR 2 on E_CLKEN 2's); from 8 on, 7 - n names no input
    // and the line finds no group, as any number past the inputs does.
    first_type = RAM_PIA_TO_INPUT_JEV;
    first_index = 7 - n;
    if (n >= 2 && n <= 7) {
      FABGEN3_REPORT("Unexpected MEAB Input Signal");
      first_type = 0;
    }
  } else if (signal_name == "E_CLKEN") {
    if (n < 4) {
      first_type = RAM_PIA_TO_INPUT_JEV;
      first_index = CLOCK_ENABLE_INDEX[n];
    } else {
      FABGEN3_REPORT("Unexpected Index");
    }
  } else if (signal_name == "E_RE" || signal_name == "E_WE") {
    // Only inputs 0 and 1 exist; another number would land on input 1's bits.
    if (FABGEN3_CHECK(n == 0 || n == 1, "eab_input_index == 1")) {
      first_type = RAM_PIA_TO_INPUT_JEV;
      if (signal_name == "E_RE")
        first_index = n == 0 ? 8 : 10;
      else
        first_index = n == 0 ? 11 : 9;
    }
  } else {
    FABGEN3_REPORT("Unexpected MEAB Input Signal");
  }
  // Indices below 0 come from mux numbers beyond the block's inputs.
  if (first_type != 0 && first_index >= 0) *first = find_meab_group(die, first_type, first_index);
  // Looked up independently of the first group, so one can be found while the other is not.
  if (second_type != 0 && second_index >= 0) *second = find_meab_group(die, second_type, second_index);
}

void FABGEN3_VESKA_MEAB_BUILDER::fill_in_unpopulated_pia_input_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                   int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  const unsigned num_lines = fabgen_get_num_associated_lablines("MEAB");
  ASMDB_ARCH_GROUP_CALC* group = fabgen_find_arch_group_calc(die, type, index, block_type);
  if (group == nullptr) return;  // not built on this die (LAB-only mode)
  ASMDB_MUX* aux = group->get_aux_mux(0);
  ASMDB_MUX* selection_mux = group->get_selection_mux(0);
  if (aux == nullptr || selection_mux == nullptr) return;
  // Limited to the smallest of the line count and the two mux sizes, so the loop stays inside both
  // muxes.
  unsigned lines = num_lines;
  if (aux->get_size() < lines) lines = aux->get_size();
  if (selection_mux->get_size() < lines) lines = selection_mux->get_size();
  unsigned count = 0;
  for (unsigned i = 0; i < lines; ++i) {
    // An aux entry still at -1 was given no first-stage setting. The selection mux has to agree
    // line by line, so this runs after the 2B lines have filled it; run earlier, it would report
    // every connected line.
    if (aux->get_bit_value(i) == -1) {
      FABGEN3_CHECK(selection_mux->get_bit_value(i) == -1, "selection_mux->get_bit_value(i) == -1");
      ++count;
      // Both muxes get the marker, which keeps them in step. A second run would no longer count
      // these lines, as they are not -1 any more.
      aux->set_bit_value(i, -2);
      selection_mux->set_bit_value(i, -2);
    } else {
      FABGEN3_CHECK(selection_mux->get_bit_value(i) != -1, "selection_mux->get_bit_value(i) != -1");
    }
  }
  // Widened so that the multiplication by 3 cannot overflow. The check expects more than half and
  // fewer than three quarters of the lines to be holes: with 40 lines, 21 to 29 pass. A miss is
  // reported and changes nothing.
  const unsigned long long holes = count;
  FABGEN3_CHECK(holes > num_lines / 2 && holes < static_cast<unsigned long long>(num_lines) * 3 / 4,
                "(count > (NUM_PIA_LINES_PER_MEAB / 2)) && (count < (NUM_PIA_LINES_PER_MEAB*3/4))");
}

bool FABGEN3_VESKA_MEAB_BUILDER::read_rba_cram_meab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                    ASMDB_DIE* die) {
  const bool family_14 = is_family_14(m_basic_info);
  if (m_dirt == nullptr) FABGEN3_REPORT("m_dirt != NULL");
  ASMDB_DIRT* eab_dirt = dirt_child(m_dirt, DIRT_EAB, "eab_dirt != NULL");
  ASMDB_DIRT* meab_dirt = dirt_child(eab_dirt, DIRT_MEAB, "meab_dirt != NULL");
  ASMDB_DIRT* meab_constant_dirt = dirt_child(meab_dirt, DIRT_CONSTANT, "meab_constant_dirt != NULL");

  // Lives from the first LEIM line to the fill-in and collects per mux id what the three LEIM
  // phases contribute.
  FABGEN3_VESKA_RBA_LEIM_MAP* leim_map = FABGEN3_NEW(FABGEN3_VESKA_RBA_LEIM_MAP);
  // The section flag starts as true, so the caller must already have a line waiting whose prefix
  // is read.
  MEAB_CRAM_STATE st{this,
                     file,
                     parser,
                     die,
                     true,
                     family_14,
                     meab_constant_dirt,
                     die->get_block_info(MEAB_BLOCK),
                     fabgen_get_num_associated_lablines("MEAB")};
  // One cache per id from get_cache_index, each keyed by a triple of lines. They are local to this
  // call, so setting numbers start afresh each time.
  MEM_VECTOR<FABGEN_MUX_INDEX_CACHE*> caches(NUM_INDEX_CACHES, nullptr);
  CERR << "Populate MEAB arch groups\n";
  for (FABGEN_MUX_INDEX_CACHE*& cache : caches) cache = FABGEN3_NEW(FABGEN_MUX_INDEX_CACHE, 3u);

  // This order is required: the first stage fills the map, 2A adds to it, and 2B completes it and
  // sets the selection muxes.
  read_leim_1_lines(st, caches, *leim_map);
  read_leim_2_lines(st, *leim_map, false);
  read_leim_2_lines(st, *leim_map, true);

  // Wrap-up of the LEIM lines: the caches' settings are all given out; every routing line
  // that no first-stage bit reaches becomes a hole.
  for (FABGEN_MUX_INDEX_CACHE*& cache : caches) {
    FABGEN3_DELETE(cache);
    cache = nullptr;
  }
  for (const MEAB_FILL_IN_ROW& row : MEAB_FILL_IN_ROWS)
    for (int index = row.first_index; index <= row.last_index; ++index)
      fill_in_unpopulated_pia_input_mux(die, group_type(row.type), index, MEAB_BLOCK);
  FABGEN3_DELETE(leim_map);

  // Each phase takes the run of lines that carry its prefix and may take none. A line whose phase
  // has already passed is not picked up again; it stays waiting, and the return value tells the
  // caller so.
  read_core_ctl_lines(st);
  read_sec_lines(st);
  read_clock_lines(st, "SW_M_CLKMUX", CLKMUX_ROWS);
  read_clock_lines(st, "SW_M_CLKMUX_CORE", CLKMUX_CORE_ROWS);
  read_eram_lines(st);
  return st.section;
}
