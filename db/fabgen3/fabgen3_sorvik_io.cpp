// Creates the IO architecture groups of a die, then fills them with the bit addresses found in the
// lines of a configuration file. The constructor sorts the pads into one gid-to-pin-index map per
// class and a map from pad name to gid. build_io_groups takes the sizes of those maps as instance
// counts and puts negative markers into buffer cells whose pads lack a capability. The line
// handlers go the other way: IO name to gid, gid to block type and cell index, then a write into
// the group found by type, index and block type. Tables drive both halves, so a group's numbers
// must agree between the table that creates it and the one that fills it. The order is fixed:
// constructor, build_io_groups, then the readers, since a write whose group does not exist yet is
// dropped without a report.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik_io"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_sorvik_io.h"

#include <cstdio>
#include <map>
#include <string>

#include "fabgen3_bit_writes.h"
#include "fabgen3_bromix_dll.h"
#include "fabgen3_bromix_interface_leim.h"
#include "fabgen3_dirt_nodes.h"
#include "fabgen3_input_cache_key.h"
#include "fabgen3_io_group_rows.h"
#include "fabgen3_refused_tokens.h"
#include "fabgen3_sorvik.h"
#include "fabgen3_sorvik_dqs_logic.h"
#include "fabgen3_sorvik_hssi.h"

namespace {

using BLOCK_TYPE = ASMDB_ARCH_GROUP_BLOCK_TYPE;

// The cast takes a number without checking that it is an enumerator, so a wrong one compiles and
// shows up only as groups that are not found later.
constexpr BLOCK_TYPE block_type(int b) { return static_cast<BLOCK_TYPE>(b); }
constexpr DEV_PAD_BOOL_DATA_ENUM pad_bool(int n) { return static_cast<DEV_PAD_BOOL_DATA_ENUM>(n); }

// Groups are created and looked up again under these block types. If building and reading disagree
// on one, the lookup returns null and the line's bit is left out without a message.
const BLOCK_TYPE DEDPROG_BLOCK = block_type(3);
const BLOCK_TYPE HIO_BLOCK = block_type(4);
const BLOCK_TYPE VIO_BLOCK = block_type(5);
const BLOCK_TYPE JTAG_BLOCK = block_type(8);
const BLOCK_TYPE CLK_BLOCK = block_type(59);
const BLOCK_TYPE NEG_CLK_BLOCK = block_type(60);
// The two transceiver classes serve only the pad count in sort_sorvik_pads. They have no entry in
// calculate_io_type_and_index, so a gid that belongs to no other class ends there in the "Illegal
// io" report.
const BLOCK_TYPE HSSI_INPUT_BLOCK = block_type(63);
const BLOCK_TYPE HSSI_OUTPUT_BLOCK = block_type(64);

// The information-tree node of the pin-index tables.
const ASMDB_DIRT_TYPE PAD_DIRT_TYPE = static_cast<ASMDB_DIRT_TYPE>(23);

// Pad boolean items.
enum : int {
  // Top and bottom are the tests that pick the HIO pads, left and right those for the VIO pads.
  // Bottom, right and top also give the letter that ends a side clock's second key.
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
  PAD_PSEUDO_DIFF_OUT = 62,
  PAD_LVDS_POSITIVE = 63,
  PAD_HSSI_INPUT = 65,
  PAD_HSSI_OUTPUT = 66,
  PAD_SIDE_CLOCK = 70,
  // These two capabilities decide five of the buffer markings between them. OCT resistance and
  // LVDS termination need the input buffer without the output buffer; VOD, pre-emphasis and the
  // differential output look at the output buffer alone.
  PAD_TRUE_DIFF_IN = 114,
  PAD_TRUE_DIFF_OUT = 115
};
// Pad integer and string items.
const DEV_PAD_INT_DATA_ENUM PAD_INT_GID = static_cast<DEV_PAD_INT_DATA_ENUM>(0);
// Printed as a plain decimal after the "P" of a side clock's second key, without leading zeros.
const DEV_PAD_INT_DATA_ENUM PAD_INT_SIDE_CLOCK_NUMBER = static_cast<DEV_PAD_INT_DATA_ENUM>(33);
const DEV_PAD_STRING_DATA_ENUM PAD_STRING_NAME = static_cast<DEV_PAD_STRING_DATA_ENUM>(5);
const DEV_PAD_STRING_DATA_ENUM PAD_STRING_SUFFIX = static_cast<DEV_PAD_STRING_DATA_ENUM>(7);

// A capability: pad boolean n valid and set.
bool has_bool(const DEV_PAD* pad, int n) {
  // Validity is asked first and the && stops there, so a pad that does not carry the item counts
  // as lacking the capability and its value is not read.
  return pad->is_valid_bool_enum(pad_bool(n)) && pad->get_bool_data(pad_bool(n));
}

// ================================================================ interconnect groups

struct PIA_INPUT_ROW {
  // The architecture group type. handle_leim_for_io looks the group up again by this number and
  // the index beside it, so a change here needs the same change in IO_LEIM_ROWS.
  int type;
  // -1 marks a group without an index. Only type 248 has two instances of the row, 0 and 1, one
  // for each data output: a node with "NIOD1OUT" goes to {248, 1}.
  int index;
};
// The PIA input groups of an IO cell, in the order of creation.
const PIA_INPUT_ROW PIA_INPUT_ROWS[] = {
    {248, 0}, {248, 1}, {257, -1}, {256, -1}, {253, -1}, {255, -1}, {254, -1}, {258, -1}, {251, -1}, {252, -1},
};

// The heterogeneous shape: each instance maps its own lines into both stages; the selection
// gives line j setting j.
void add_heterogeneous_leim_muxes(ASMDB_ARCH_GROUP_STD* group, unsigned lines, unsigned first_stage,
                                  unsigned second_stage) {
  {
    // Built from the number of settings and the number of LAB lines. write_io_first_stage later
    // holds a setting against this mux's size and a line against the size of its mapping mux, so
    // the two arguments must not be swapped.
    ASMDB_HETEROGENEOUS_ENCODED_MUX stage_1(first_stage, lines);
    group->add_mux(&stage_1, 0);
  }
  group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, lines), 0);
  for (unsigned j = 0; j < lines; ++j) group->set_selection_mux_bit_value(static_cast<int>(j), j, 0);
  // The second stage has the same line count, because a LAB line gets an entry in both mapping
  // muxes: which first-stage setting reaches it here above, and which place in its triple it has
  // in this one.
  ASMDB_HETEROGENEOUS_ENCODED_MUX stage_2(second_stage, lines);
  group->add_mux(&stage_2, 1);
}

// ================================================================ cell configuration

const FABGEN3_IO_CODE REG_FEEDS_PIN_OUT_CODES[] = {{0, 0}, {1, -2}, {3, 2}, {2, 3}};
// Each pair is a setting and its code over the group's bits; the rows using this table give three
// settings on two bits. Setting 1 is code 2 here but code 1 for the output and OE registers, so
// the input register cannot share their tables.
const FABGEN3_IO_CODE USE_SCLR_INREG_CODES[] = {{0, 0}, {1, 2}, {2, 3}};
const FABGEN3_IO_CODE USE_SCLR_OUTREG_CODES[] = {{0, 0}, {1, 1}, {2, 3}};
const FABGEN3_IO_CODE USE_SCLR_OEREG_CODES[] = {{0, 0}, {1, 1}, {2, 3}};
// Several settings share a code: 0, 1 and 2 are code 1, while 3 and 4 are code 3. Reading the two
// bits back therefore does not tell which of those settings was meant.
const FABGEN3_IO_CODE PIN_MODE_CODES[] = {{0, 1}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 0}, {6, 2}};
// The pairs are not in the order of the settings, so look a setting up by its first number and not
// by its place: setting 3 is the second pair and has code 1.
const FABGEN3_IO_CODE INPUT_REGISTER_MODE_CODES[] = {{0, 0}, {3, 1}, {2, 2}, {4, 3}, {1, -2}, {5, 4}};
// Must stay equal to the input register mode table. DCD bits 45 to 50 write one address into both
// group 235 and group 435, so the same physical bits are decoded through both tables.
const FABGEN3_IO_CODE DQS_BUS_TO_CORE_CODES[] = {{0, 0}, {3, 1}, {2, 2}, {4, 3}, {1, -2}, {5, 4}};
// From setting 1 on the code is 2n - 1, so setting 3 is code 5 and setting 6 is code 11. The
// largest code is above 7, which is why the row asks for four bits.
const FABGEN3_IO_CODE OE_DELAY_CODES[] = {{0, 0}, {1, 1}, {2, 3}, {3, 5}, {4, 7}, {5, 9}, {6, 11}};
// Settings 0, 1 and 2 are all code 0; from 3 on the code is the setting less 2, up to 5 for
// setting 7. Eight settings therefore still fit three bits.
const FABGEN3_IO_CODE TCO_DELAY_CODES[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}};

// Short names for the columns of the two group tables below. They are undefined again right after
// the second table, so that words as common as DUMB or CODES do not reach the rest of the code.
#define FLUSH FABGEN3_IO_LOG_FLUSH
#define NEWLINE FABGEN3_IO_LOG_NEWLINE
#define WITH_INDEX FABGEN3_IO_LOG_INDEX
#define DUMB FABGEN3_IO_SHAPE_DUMB
#define ENCODED FABGEN3_IO_SHAPE_ENCODED
#define MAPPED FABGEN3_IO_SHAPE_MAPPED
#define CODES FABGEN3_IO_CODES
#define NO_CODES FABGEN3_IO_NO_CODES

// The configuration groups of one IO block type, in the order of creation.
// clang-format off
const FABGEN3_IO_GROUP_ROW CELL_CFG_ROWS[] = {
  // name                                 log         type shape    idx flag   set bits def codes
  {"IO_OEREG_CLK_INVERT",                 FLUSH,      273, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"IO_OUTREG_CLK_INVERT",                FLUSH,      276, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"IO_INREG_CE_INVERT",                  FLUSH,      277, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"IO_INREG_CLK_INVERT",                 FLUSH,      279, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"IO_OE_INVERT",                        FLUSH,      265, DUMB,    -1, false, 0,  0,   -1, NO_CODES},
  {"IO_OEREG_CE_INVERT",                  FLUSH,      266, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"IO_OUTREG_CE_INVERT",                 FLUSH,      280, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"IO_CLR_INVERT",                       FLUSH,      267, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"IO_SCLR_INVERT",                      FLUSH,      268, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"IO_DATA_INVERT",                      FLUSH,      305, DUMB,    0,  true,  0,  0,   -1, NO_CODES},
  {"IO_DATA_INVERT",                      FLUSH,      305, DUMB,    1,  true,  0,  0,   -1, NO_CODES},
  {"IO_USE_CLR_INREG",                    FLUSH,      306, DUMB,    -1, false, 0,  0,   -1, NO_CODES},
  {"IO_USE_CLR_OEREG",                    FLUSH,      269, DUMB,    -1, false, 0,  0,   -1, NO_CODES},
  {"IO_USE_CLR_OUTREG",                   FLUSH,      307, DUMB,    -1, false, 0,  0,   -1, NO_CODES},
  {"IO_REG_FEEDS_PIN_OUT",                FLUSH,      308, MAPPED,  -1, false, 4,  2,   0,  CODES(REG_FEEDS_PIN_OUT_CODES)},
  {"IO_INREG_POWERS_UP_HIGH",             NEWLINE,    314, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"IO_OUTREG_POWERS_UP_HIGH",            NEWLINE,    315, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"IO_OEREG_POWERS_UP_HIGH",             NEWLINE,    270, DUMB,    -1, false, 0,  0,   0,  NO_CODES},
  {"IO_USE_SCLR_INREG",                   FLUSH,      316, MAPPED,  -1, false, 3,  2,   -1, CODES(USE_SCLR_INREG_CODES)},
  {"IO_USE_SCLR_OUTREG",                  FLUSH,      501, MAPPED,  -1, false, 3,  2,   -1, CODES(USE_SCLR_OUTREG_CODES)},
  {"IO_USE_SCLR_OEREG",                   FLUSH,      271, MAPPED,  -1, false, 3,  2,   -1, CODES(USE_SCLR_OEREG_CODES)},
  // DQS inputs, pin mode, tie-offs, input-register mode, DDIO, delays.
  {"MIO_SELECT_DQS_INPUT",                NEWLINE,    281, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"MIO_SELECT_NDQS_CLK_INPUT",           NEWLINE,    282, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"IO_PIN_MODE",                         NEWLINE,    502, MAPPED,  -1, false, 7,  2,   1,  CODES(PIN_MODE_CODES)},
  {"IO_SET_CE_TO_OEREG_TIE_OFF",          FLUSH,      272, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"IO_SET_CE_TO_OUTREG_TIE_OFF",         FLUSH,      505, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"MIO_SELECT_INPUT_REGISTER_MODE",      FLUSH,      235, MAPPED,  0,  false, 6,  3,   0,  CODES(INPUT_REGISTER_MODE_CODES)},
  {"MIO_SELECT_INPUT_REGISTER_MODE",      FLUSH,      235, MAPPED,  1,  false, 6,  3,   0,  CODES(INPUT_REGISTER_MODE_CODES)},
  {"MIO_DQS_BUS_TO_CORE_SELECT",          FLUSH,      435, MAPPED,  0,  false, 6,  3,   0,  CODES(DQS_BUS_TO_CORE_CODES)},
  {"MIO_DQS_BUS_TO_CORE_SELECT",          FLUSH,      435, MAPPED,  1,  false, 6,  3,   0,  CODES(DQS_BUS_TO_CORE_CODES)},
  {"MIO_CLR_SELECT_DDIO_OE",              FLUSH,      261, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"MIO_DDIO_SELECT_REG",                 FLUSH,      262, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"MIO_OE_DELAY_SELECT",                 FLUSH,      263, MAPPED,  -1, false, 7,  4,   -1, CODES(OE_DELAY_CODES)},
  {"MIO_TCO_DELAY_SELECT",                FLUSH,      264, MAPPED,  -1, false, 8,  3,   -1, CODES(TCO_DELAY_CODES)},
  {"MIO_NDQS_BUS_DRIVES_CLOCK",           FLUSH,      443, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"MIO_DQS_BUS_DRIVES_CLOCK",            FLUSH,      444, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"MIO_SYNCREG_CLK_INVERT",              FLUSH,      278, DUMB,    -1, true,  0,  0,   -1, NO_CODES},
  {"MIO_SET_IO_DATAIN_DELAY ",            WITH_INDEX, 313, ENCODED, 0,  false, 0,  6,   -1, NO_CODES},
  {"MIO_SET_IO_DATAIN_DELAY ",            WITH_INDEX, 313, ENCODED, 1,  false, 0,  6,   -1, NO_CODES},
  {"MIO_DQS_LOCAL_CLOCK_DELAY_CHAIN",     NEWLINE,    299, ENCODED, -1, false, 0,  3,   -1, NO_CODES},
  {"MIO_NDQS_LOCAL_CLOCK_DELAY_CHAIN",    NEWLINE,    300, ENCODED, -1, false, 0,  3,   -1, NO_CODES},
};
// clang-format on

// ================================================================ fast muxes

struct FAST_MUX_ROW {
  // Must end in its own newline: build_io_cell_fast_muxes writes the text without std::endl, and a
  // row without one would run into the next progress line.
  const char* name;  // written as it is
  int type;
};
// Types 259 and 260 are the ones handle_clk_mux_for_strict_io_locations looks for when the
// destination contains "CLKIN" or "CLKOUT".
const FAST_MUX_ROW FAST_MUX_ROWS[] = {{"IO_INREG_CLK_FAST_MUX\n", 259}, {"IO_OUTREG_CLK_FAST_MUX\n", 260}};
// Input 0 is the one from "CLKMXIN" and clock n uses input n + 1. Seven inputs thus leave room for
// clocks 0 to 5 on a horizontal row, and the ten inputs of the other case for clocks 0 to 8.
const unsigned HIO_FAST_MUX_INPUTS = 7;
const unsigned FAST_MUX_INPUTS = 10;

// ================================================================ buffers

// The block types a buffer group is created for.
enum BUILT_FOR {
  // build_io_groups asks for buffers of block types 4, 5, 59 and 60, and such a group is built in
  // all four calls.
  FOR_ALL,
  FOR_IO_ROWS,    // 4 and 5
  FOR_NOT_CLOCK,  // neither 59 nor 60
  FOR_VIO         // 5
};
// The build-phase markers of a buffer group (mark_sorvik_buffer_group).
enum MARKING {
  // No cell is touched at build time; addresses come from the file's lines alone.
  MARK_NONE,
  MARK_IOST_SELECT,     // 250: bit 3 -3 without a true differential input buffer (4, 5); bit 2 -5
  MARK_PSEUDO_DIFF,     // 249: -3 without capability 62 (on block type 5 also for PLL clock outputs)
  MARK_OCT_RESISTANCE,  // 1064: both bits -5 unless the pad has the true differential input buffer only
  MARK_LVDS_TERM,       // 233: -3 unless the pad has the true differential input buffer only
  MARK_VOD,             // 230: three bits -5 without the true differential output buffer
  MARK_PRE_EMPHASIS,    // 231: two bits -3 without the true differential output buffer
  MARK_DIFF_OUTPUT,     // 232: -3 without the true differential output buffer
  MARK_CORE_PLL         // 151: -3 unless a PLL clock output pad
};
struct BUFFER_ROW {
  // Passed to the same helper as the cell configuration rows, so its columns mean the same in both
  // tables.
  FABGEN3_IO_GROUP_ROW group;
  BUILT_FOR built_for;
  // Has to fit the group's shape. The marking code writes through the std group for ENCODED and
  // MAPPED rows and through the dumb group for DUMB rows.
  MARKING marking;
  bool logged_always;  // the progress line also comes in calls that build no group
};

// Three settings on three bits, with codes 0, 2 and 4: bit 0 is clear in each of them, although
// the group still has a place for its address.
const FABGEN3_IO_CODE VOD_CODES[] = {{0, 0}, {1, 2}, {2, 4}};
// The codes run against the settings: both bits set is setting 0, and both bits clear is setting
// 1. A cell with no bit set must therefore not be read as setting 0.
const FABGEN3_IO_CODE PRE_EMPHASIS_CODES[] = {{0, 3}, {1, 0}};

// clang-format off
const BUFFER_ROW BUFFER_ROWS[] = {
  // name                                     log      type  shape    idx flag  set bits def codes                       built for      marking              always
  {{"ASMDB_AT_MIO_SELECT_IOST_DIRT",          FLUSH,   250,  ENCODED, -1, false, 0, 4,   3,  NO_CODES},                  FOR_ALL,       MARK_IOST_SELECT,    false},
  {{"MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT",     FLUSH,   249,  DUMB,    -1, true,  0, 0,   -1, NO_CODES},                  FOR_IO_ROWS,   MARK_PSEUDO_DIFF,    false},
  {{"OCT_RESISTANCE_VARIATION",               FLUSH,   1064, ENCODED, -1, false, 0, 2,   -1, NO_CODES},                  FOR_IO_ROWS,   MARK_OCT_RESISTANCE, false},
  {{"MIO_LVDS_TERMINATION_ENABLE",            FLUSH,   233,  DUMB,    -1, true,  0, 0,   -1, NO_CODES},                  FOR_IO_ROWS,   MARK_LVDS_TERM,      false},
  {{"MIO_USE_PULL_UP",                        FLUSH,   302,  DUMB,    -1, true,  0, 0,   -1, NO_CODES},                  FOR_IO_ROWS,   MARK_NONE,           false},
  {{"MIO_USE_PCI_DIODE_CLAMP",                NEWLINE, 242,  DUMB,    -1, true,  0, 0,   -1, NO_CODES},                  FOR_ALL,       MARK_NONE,           false},
  {{"MIO_SET_PULLUP_STRENGTH",                FLUSH,   244,  ENCODED, -1, false, 0, 10,  -1, NO_CODES},                  FOR_IO_ROWS,   MARK_NONE,           false},
  {{"MIO_SET_PULLDOWN_STRENGTH",              FLUSH,   243,  ENCODED, -1, false, 0, 10,  -1, NO_CODES},                  FOR_IO_ROWS,   MARK_NONE,           false},
  {{"MIO_SET_VOD",                            FLUSH,   230,  MAPPED,  -1, false, 3, 3,   1,  CODES(VOD_CODES)},          FOR_IO_ROWS,   MARK_VOD,            true},
  {{"MIO_SSTL_LVDS_BUFFER_USED",              NEWLINE, 147,  DUMB,    -1, true,  0, 0,   -1, NO_CODES},                  FOR_ALL,       MARK_NONE,           false},
  {{"MIO_SET_PRE_EMPHASIS_AMPLITUDE",         FLUSH,   231,  MAPPED,  -1, false, 2, 2,   1,  CODES(PRE_EMPHASIS_CODES)}, FOR_NOT_CLOCK, MARK_PRE_EMPHASIS,   false},
  {{"MIO_USE_DIFFERENTIAL_OUTPUT",            NEWLINE, 232,  DUMB,    -1, true,  0, 0,   -1, NO_CODES},                  FOR_IO_ROWS,   MARK_DIFF_OUTPUT,    false},
  {{"MIO_USE_BUS_HOLD",                       FLUSH,   301,  DUMB,    -1, true,  0, 0,   -1, NO_CODES},                  FOR_NOT_CLOCK, MARK_NONE,           false},
  {{"MIO_SORVIK_CORE_PLL_SELECT",             NEWLINE, 151,  DUMB,    -1, true,  0, 0,   -1, NO_CODES},                  FOR_VIO,       MARK_CORE_PLL,       false},
  {{"MIO_SET_SLEW_RATE",                      FLUSH,   229,  DUMB,    -1, true,  0, 0,   -1, NO_CODES},                  FOR_NOT_CLOCK, MARK_NONE,           false},
  {{"MIO_TERMINATION_CONTROL_SELECT",         NEWLINE, 152,  DUMB,    -1, true,  0, 0,   -1, NO_CODES},                  FOR_IO_ROWS,   MARK_NONE,           false},
};
// clang-format on

#undef FLUSH
#undef NEWLINE
#undef WITH_INDEX
#undef DUMB
#undef ENCODED
#undef MAPPED
#undef CODES
#undef NO_CODES

// Decides by block type alone. FOR_NOT_CLOCK is a test by exclusion, so a block type newly passed
// to the buffer builder would get those groups at once, while FOR_IO_ROWS and FOR_VIO would leave
// it out.
bool buffer_group_built(BUILT_FOR built_for, BLOCK_TYPE block) {
  switch (built_for) {
    case FOR_ALL:
      return true;
    case FOR_IO_ROWS:
      return block == HIO_BLOCK || block == VIO_BLOCK;
    case FOR_NOT_CLOCK:
      return block != CLK_BLOCK && block != NEG_CLK_BLOCK;
    case FOR_VIO:
      return block == VIO_BLOCK;
  }
  // Reached only by a value outside the enumeration; such a row builds nothing.
  return false;
}

}  // namespace

// ================================================================ construction

FABGEN3_SORVIK_IO_BUILDER::FABGEN3_SORVIK_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                     const DEV_PAD_INFO* pad_info, ASMDB_DIRT_INNER* dirt,
                                                     FABGEN_UNIFIED_BUILDER* unified_builder,
                                                     FABGEN3_BROMIX_ADDRESS_MAP* addr_map,
                                                     FABGEN3_BROMIX_RBA_COORD_MAP* rba_coord_map)
    : FABGEN3_BROMIX_IO_BUILDER() {
  // The members are set before anything else because the pad sorting and the name map below read
  // m_pad_info. Only the pointers are stored, and the build and read calls use them again, so the
  // objects must live as long as the builder is in use.
  m_basic_info = basic_info;
  m_die_info = die_info;
  m_pad_info = pad_info;
  m_dirt = dirt;
  m_rba_coord_map = rba_coord_map;
  m_unified_builder = unified_builder;
  m_addr_map = addr_map;

  // basic_info is dereferenced here without a test, so it must not be null. The code below does
  // test pad_info, die_info and the address map where it uses them directly.
  FABGEN3_CHECK(m_basic_info->get_location_by_enum(DEV_LOCATION_X) != nullptr, "loc_desc != NULL");
  FABGEN3_CHECK(m_dirt != nullptr, "m_dirt != NULL");
  // Without a tree there is no node to find or add to; the pads are still sorted.
  ASMDB_DIRT_INNER* pad_node = fabgen3_find_or_add_inner_child(m_dirt, PAD_DIRT_TYPE);
  // The pin-index maps must be complete before any group is built, since their sizes become the
  // instance counts and their values the cell numbers.
  sort_sorvik_pads(pad_node);
  // The map is filled by plain assignment, so an entry already there under the same key would be
  // replaced silently. An empty map at this point rules that out for entries from elsewhere.
  FABGEN3_CHECK(m_padname_gid_map.size() == 0, "m_padname_gid_map.size() == 0");
  FABGEN3_CHECK(m_dirt != nullptr, "dirt != NULL");
  fill_sorvik_padname_gid_map();
  initialize_oct();
}

// Sorts the pads class by class into the member maps and checks the total at the end. One scratch
// map serves all the calls, so it has to be empty again before each class.
void FABGEN3_SORVIK_IO_BUILDER::sort_sorvik_pads(ASMDB_DIRT_INNER* pad_node) {
  // The host fills plain maps; the builder keeps them on the tracked heap.
  std::map<unsigned, unsigned> pins;
  // Copies the scratch map into a member and empties it. Without the clear, the pads of one class
  // would be carried into the map of the next. insert leaves a gid already in the member as it is.
  auto keep = [&pins](PIN_INDEX_MAP& map) {
    map.insert(pins.begin(), pins.end());
    pins.clear();
  };
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_IO), pad_bool(PAD_TOP), false, pad_bool(PAD_BOTTOM), false,
                                        m_pad_info, pad_node, HIO_BLOCK);
  keep(m_gid_to_hio_index_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_IO), pad_bool(PAD_LEFT), false, pad_bool(PAD_RIGHT), false,
                                        m_pad_info, pad_node, VIO_BLOCK);
  keep(m_gid_to_vio_index_map);
  // A clock pad may also be a transceiver input pad; a negative clock pad may not.
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_CLOCK), pad_bool(PAD_CLOCK_SELECT), true,
                                        pad_bool(PAD_LVDS_POSITIVE), true, m_pad_info, pad_node, CLK_BLOCK);
  keep(m_gid_to_clk_index_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_CLOCK), pad_bool(PAD_CLOCK_SELECT), true,
                                        pad_bool(PAD_HSSI_INPUT), false, pad_bool(PAD_LVDS_POSITIVE), false, m_pad_info,
                                        pad_node, NEG_CLK_BLOCK);
  keep(m_gid_to_neg_clk_index_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_JTAG), m_pad_info, pad_node, JTAG_BLOCK);
  keep(m_gid_to_jtag_index_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_DEDPROG), m_pad_info, pad_node, DEDPROG_BLOCK);
  keep(m_gid_to_dedprog_index_map);
  // Transceiver pads: counted, not kept.
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_HSSI_INPUT), m_pad_info, pad_node, HSSI_INPUT_BLOCK);
  // Taken before the clear below, and the clear comes before the output pads, so that neither
  // class is counted in the other's number.
  const uint32_t num_hssi_input = static_cast<uint32_t>(pins.size());
  pins.clear();
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_HSSI_OUTPUT), m_pad_info, pad_node, HSSI_OUTPUT_BLOCK);
  const uint32_t num_hssi_output = static_cast<uint32_t>(pins.size());

  const uint32_t total_pads = m_pad_info != nullptr ? m_pad_info->get_number_of_pads() : 0;
  const uint32_t num_hio = static_cast<uint32_t>(m_gid_to_hio_index_map.size());
  const uint32_t num_vio = static_cast<uint32_t>(m_gid_to_vio_index_map.size());
  const uint32_t num_clk = static_cast<uint32_t>(m_gid_to_clk_index_map.size());
  const uint32_t num_neg_clk = static_cast<uint32_t>(m_gid_to_neg_clk_index_map.size());
  const uint32_t num_jtag = static_cast<uint32_t>(m_gid_to_jtag_index_map.size());
  const uint32_t num_dedprog = static_cast<uint32_t>(m_gid_to_dedprog_index_map.size());
  // Holds when each pad falls into exactly one class. A pad in two classes makes the sum too large
  // and a pad in none makes it too small; one of each would cancel out, so an equal total is a
  // strong hint and not a proof.
  FABGEN3_CHECK(total_pads == num_hio + num_vio + num_clk + num_neg_clk + num_jtag + num_dedprog + num_hssi_input +
                                  num_hssi_output,
                "total_pads == num_hio + num_vio + num_clk + num_neg_clk + num_jtag + "
                "num_dedprog+num_hssi_input+num_hssi_output");
}

// Gives calculate_io_gid_and_index its lookup table. Each pad is entered under its name, and side
// clocks under a second key as well. With equal keys the later pad wins, because the entry is
// assigned and not inserted.
void FABGEN3_SORVIK_IO_BUILDER::fill_sorvik_padname_gid_map() {
  const uint32_t total_pads = m_pad_info != nullptr ? m_pad_info->get_number_of_pads() : 0;
  // Large enough for a 32-bit int: at most ten digits, a sign and the terminator make 12
  // characters. snprintf is given the size and cannot write past the end.
  char number[16];
  for (uint32_t i = 0; i < total_pads; ++i) {
    const DEV_PAD* pad = m_pad_info->get_pad(i);
    if (pad == nullptr) continue;
    const uint32_t pad_gid = static_cast<uint32_t>(pad->get_int_data(PAD_INT_GID));
    const std::string pad_name = pad->get_string_data(PAD_STRING_NAME);
    FABGEN3_CHECK(pad_gid != DEV_ILLEGAL_GLOBAL_ID, "pad_gid != DEV_ILLEGAL_GLOBAL_ID");
    m_padname_gid_map[pad_name] = pad_gid;
    // A clock pad with boolean 70 is also found as "P" <number> <suffix> <side letter>.
    if (pad_name.find("CLK") == std::string::npos || !has_bool(pad, PAD_SIDE_CLOCK)) continue;
    std::snprintf(number, sizeof number, "%d", pad->get_int_data(PAD_INT_SIDE_CLOCK_NUMBER));
    // For example, number 4 and suffix "N" on a bottom pad give "P4NB".
    std::string key = std::string("P") + number + pad->get_string_data(PAD_STRING_SUFFIX);
    // The sides are tested in the order bottom, right, top, and the first one set gives the
    // letter. A left pad has no letter of its own and is reported.
    if (pad->get_bool_data(pad_bool(PAD_BOTTOM)))
      key += "B";
    else if (pad->get_bool_data(pad_bool(PAD_RIGHT)))
      key += "R";
    else if (pad->get_bool_data(pad_bool(PAD_TOP)))
      key += "T";
    else
      FABGEN3_REPORT("Unexpected Side");
    m_padname_gid_map[key] = pad_gid;
  }
}

// ================================================================ build phase

void FABGEN3_SORVIK_IO_BUILDER::build_io_groups(ASMDB_DIE* die) {
  // A new die: the groups found in another (whose address it may take) are not its own.
  m_fill_in_groups.forget();
  // The counts are map sizes while the cells are addressed by the maps' values, so the pin indices
  // of a class have to run from 0 to its size less 1.
  const unsigned num_hio = static_cast<unsigned>(m_gid_to_hio_index_map.size());
  const unsigned num_vio = static_cast<unsigned>(m_gid_to_vio_index_map.size());
  const unsigned num_clk = static_cast<unsigned>(m_gid_to_clk_index_map.size());
  const unsigned num_neg_clk = static_cast<unsigned>(m_gid_to_neg_clk_index_map.size());
  // The line counts are asked for by row name and handed to every builder below that makes
  // interface groups, so all the muxes of one row kind agree on the range of LAB line numbers.
  const unsigned hio_lines = fabgen_get_num_associated_lablines("HIOL");
  const unsigned vio_lines = fabgen_get_num_associated_lablines("VIO");
  // Ceilings of a third of the VIO lines and of a third of their larger half.
  const unsigned vio_third = (vio_lines + 2) / 3;
  // With 52 VIO lines, for example, the third is 54 / 3 = 18. The larger half is 26, and 28 / 3
  // gives 9. That leaves 7 first-stage settings for the DLL groups and 18 - 12 = 6 for the DQS
  // logic groups.
  const unsigned vio_half_third = (vio_lines - vio_lines / 2 + 2) / 3;
  const unsigned row_first_stage = 12;
  const unsigned hssi_first_stage = 16;
  const unsigned oct_first_stage = 8;
  // Three, because a first-stage setting passes a triple of LAB lines and the second stage picks
  // one of them. It has to equal NUM_LEIM_INTERNAL_NODES, which the line handlers loop over.
  const unsigned second_stage = 3;

  // May be null, either without a unified builder or when the cast gives none. The groups of the
  // transceiver, DLL and DQS builders are then left out, and the IO groups below are still built.
  FABGEN3_SORVIK_UNIFIED_BUILDER* sorvik =
      m_unified_builder != nullptr ? m_unified_builder->cast_to_sorvik_unified_builder() : nullptr;
  if (sorvik != nullptr) {
    // Too few VIO lines would wrap these first stages: they get no setting.
    unsigned dll_first_stage = 0;
    if (FABGEN3_CHECK(vio_half_third >= 2, "Too few VIO LAB lines for the DLL interface groups"))
      dll_first_stage = vio_half_third - 2;
    unsigned vio_dqs_first_stage = 0;
    if (FABGEN3_CHECK(vio_third >= row_first_stage, "Too few VIO LAB lines for the DQS logic interface groups"))
      vio_dqs_first_stage = vio_third - row_first_stage;
    // Each of the three builders is tested by itself, so an absent one is reported and costs only
    // its own groups.
    if (FABGEN3_CHECK(sorvik->m_hssi_builder != nullptr, "m_hssi_builder != NULL"))
      sorvik->m_hssi_builder->build_hssi_interface_archgroups(die, hio_lines, hssi_first_stage, second_stage);
    if (FABGEN3_CHECK(sorvik->m_dll_builder != nullptr, "m_dll_builder != NULL"))
      sorvik->m_dll_builder->build_dll_interface_archgroups(die, vio_lines, dll_first_stage, second_stage);
    FABGEN3_SORVIK_DQS_LOGIC_BUILDER* dqs = sorvik->m_dqs_logic_builder;
    if (FABGEN3_CHECK(dqs != nullptr, "m_dqs_logic_builder != NULL")) {
      // The last argument is true for the calls with VIO lines and false for those with HIO lines;
      // the line count and first-stage size have to be changed along with it.
      dqs->build_dqs_logic_interface_archgroups(die, vio_lines, vio_dqs_first_stage, second_stage, true);
      dqs->build_dqs_logic_interface_archgroups(die, hio_lines, row_first_stage, second_stage, false);
      // The post-amble clock groups take the same first-stage sizes as the IO inputs built further
      // down: 12 on horizontal rows and the full third on vertical ones. handle_leim_for_io passes
      // the setting it found for a CLKIN line on to these groups, so a smaller first stage could
      // not hold it.
      dqs->build_dqs_logic_interface_post_amble_clk_archgroups(die, hio_lines, row_first_stage, second_stage, false);
      dqs->build_dqs_logic_interface_post_amble_clk_archgroups(die, vio_lines, vio_third, second_stage, true);
    }
  }

  build_io_pia_input_mux_archgroups(die, num_hio, HIO_BLOCK, hio_lines, row_first_stage, second_stage);
  build_io_pia_input_mux_archgroups(die, num_vio, VIO_BLOCK, vio_lines, vio_third, second_stage);
  build_io_cell_cfg_archgroups(die, num_hio, HIO_BLOCK);
  build_io_cell_cfg_archgroups(die, num_vio, VIO_BLOCK);
  build_io_cell_fast_muxes(die, num_hio, HIO_BLOCK);
  build_io_cell_fast_muxes(die, num_vio, VIO_BLOCK);
  build_io_buffer_cff_archgroups(die, num_hio, HIO_BLOCK);
  build_io_buffer_cff_archgroups(die, num_vio, VIO_BLOCK);
  // Clock pads get buffer groups only. They have no interconnect inputs, cell configuration or
  // fast muxes here, and buffer_group_built leaves them just the rows marked FOR_ALL.
  build_io_buffer_cff_archgroups(die, num_clk, CLK_BLOCK);
  build_io_buffer_cff_archgroups(die, num_neg_clk, NEG_CLK_BLOCK);
  build_oct_calibration_archgroups(die);
  build_oct_calibration_interface_archgroups(die, vio_lines, oct_first_stage, second_stage);
  build_oct_logic_archgroups(die);
  build_sorvik_cb_archgroups(die);
}

void FABGEN3_SORVIK_IO_BUILDER::build_io_pia_input_mux_archgroups(ASMDB_DIE* die, unsigned count,
                                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block, unsigned lines,
                                                                  unsigned first_stage, unsigned second_stage) {
  const ASMDB_TRANSLATOR* translator = ASMDB_TRANSLATOR::get_instance();
  // The two row kinds get different mux classes. write_io_first_stage depends on this choice: for
  // a horizontal row it casts both stages to the heterogeneous class and records nothing about the
  // lines if the cast fails.
  const bool heterogeneous = block == HIO_BLOCK;
  for (const PIA_INPUT_ROW& row : PIA_INPUT_ROWS) {
    const ASMDB_ARCH_GROUP_TYPE type = static_cast<ASMDB_ARCH_GROUP_TYPE>(row.type);
    CERR << translator->get_user_string(type) << std::endl;
    // Two stages: stage 0 receives the bits that choose a triple of LAB lines, stage 1 the bits
    // that choose one line of the triple.
    ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, count, 2u, row.index, block);
    if (heterogeneous)
      add_heterogeneous_leim_muxes(group, lines, first_stage, second_stage);
    else
      fabgen3_add_interface_leim_muxes(group, lines, first_stage, second_stage);
    die->add_arch_group(group);
  }
}

void FABGEN3_SORVIK_IO_BUILDER::build_io_cell_cfg_archgroups(ASMDB_DIE* die, unsigned count,
                                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block) {
  for (const FABGEN3_IO_GROUP_ROW& row : CELL_CFG_ROWS) {
    // Filled in by the helper but not used further here. The cell groups need no markers, and the
    // line handlers find the groups again in the die by type, index and block type.
    ASMDB_ARCH_GROUP_STD* std_group = nullptr;
    ASMDB_ARCH_GROUP_DUMB* dumb_group = nullptr;
    fabgen3_add_io_group_row(die, row, count, block, std_group, dumb_group);
  }
}

void FABGEN3_SORVIK_IO_BUILDER::build_io_cell_fast_muxes(ASMDB_DIE* die, unsigned count,
                                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block) {
  const unsigned inputs = block == HIO_BLOCK ? HIO_FAST_MUX_INPUTS : FAST_MUX_INPUTS;
  for (const FAST_MUX_ROW& row : FAST_MUX_ROWS) {
    CERR << row.name;
    // A single stage without an index, so its writer uses stage 0 and looks the group up with
    // index -1.
    ASMDB_ARCH_GROUP_STD* group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, static_cast<ASMDB_ARCH_GROUP_TYPE>(row.type), count, 1u, -1, block);
    ASMDB_SIMPLE_MUX mux(inputs);
    group->add_mux(&mux, 0);
    die->add_arch_group(group);
  }
}

void FABGEN3_SORVIK_IO_BUILDER::build_io_buffer_cff_archgroups(ASMDB_DIE* die, unsigned count,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block) {
  for (const BUFFER_ROW& row : BUFFER_ROWS) {
    if (!buffer_group_built(row.built_for, block)) {
      // Only the MIO_SET_VOD row asks for this. Its name is thus also printed in the two clock pad
      // calls, where no group follows it.
      if (row.logged_always) CERR << row.group.name << std::endl;
      continue;
    }
    ASMDB_ARCH_GROUP_STD* std_group = nullptr;
    ASMDB_ARCH_GROUP_DUMB* dumb_group = nullptr;
    fabgen3_add_io_group_row(die, row.group, count, block, std_group, dumb_group);
    // Must follow the creation at once, because the pointers to the new group are known only
    // within this turn of the loop.
    mark_sorvik_buffer_group(row.marking, std_group, dumb_group, block);
  }
}

// Covers the four classes that have buffer groups. For any other block type, such as the JTAG or
// dedicated programming pads, the result is null and the caller marks nothing.
const FABGEN3_BROMIX_IO_BUILDER::PIN_INDEX_MAP* FABGEN3_SORVIK_IO_BUILDER::io_map(
    ASMDB_ARCH_GROUP_BLOCK_TYPE block) const {
  switch (static_cast<int>(block)) {
    case 4:
      return &m_gid_to_hio_index_map;
    case 5:
      return &m_gid_to_vio_index_map;
    case 59:
      return &m_gid_to_clk_index_map;
    case 60:
      return &m_gid_to_neg_clk_index_map;
    default:
      return nullptr;
  }
}

// Goes through the pads of one class and writes a negative marker in the place of an address for
// cells whose pad lacks what the group configures. This happens at build time, before any line of
// the file supplies a real address. A row's shape and its case here belong together: turning a
// DUMB row into an ENCODED one means moving its case to the other pointer.
void FABGEN3_SORVIK_IO_BUILDER::mark_sorvik_buffer_group(int marking, ASMDB_ARCH_GROUP_STD* std_group,
                                                         ASMDB_ARCH_GROUP_DUMB* dumb_group,
                                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block) {
  if (marking == MARK_NONE) return;
  const bool io_row = block == HIO_BLOCK || block == VIO_BLOCK;
  // Only the IO rows are marked, but for the IO standard's bit 2, which the clock pads get too.
  if (!io_row && marking != MARK_IOST_SELECT) return;
  const PIN_INDEX_MAP* map = io_map(block);
  if (map == nullptr) return;
  // The cell is the walked entry's pin index: a gid that another class holds too names
  // another cell there, and the block type stays the one this call builds.
  for (const auto& entry : *map) {
    const unsigned cell = entry.second;
    const DEV_PAD* pad = m_pad_info != nullptr ? m_pad_info->get_pad_by_global_id(entry.first) : nullptr;
    if (marking == MARK_IOST_SELECT) {
      // Bit 3 exists only with a true differential input buffer; no cell uses bit 2.
      if (io_row && pad != nullptr && !has_bool(pad, PAD_TRUE_DIFF_IN)) fabgen3_set_std_bit(std_group, -3, 3, cell, 0);
      // Done for each cell of the map, with or without a pad, and also on clock blocks, unlike the
      // marker for bit 3.
      fabgen3_set_std_bit(std_group, -5, 2, cell, 0);
      continue;
    }
    // A gid without a pad has no capabilities to test: its cell is left to the file.
    if (pad == nullptr) continue;
    const bool true_diff_in = has_bool(pad, PAD_TRUE_DIFF_IN);
    const bool true_diff_out = has_bool(pad, PAD_TRUE_DIFF_OUT);
    switch (marking) {
      case MARK_PSEUDO_DIFF: {
        // On block type 5 a PLL clock output pad is marked even if it has the capability. These
        // same pads are the ones that keep their bit in group 151, see MARK_CORE_PLL.
        bool missing = !has_bool(pad, PAD_PSEUDO_DIFF_OUT);
        if (block == VIO_BLOCK && is_pllclkout_pad(pad)) missing = true;
        if (missing) fabgen3_set_dumb_bit(dumb_group, -3, cell);
        break;
      }
      case MARK_OCT_RESISTANCE:
        // Of the four combinations, only input buffer yes and output buffer no keeps the bits.
        // Both buffers, the output buffer alone and neither buffer are all marked.
        if (!(true_diff_in && !true_diff_out)) {
          fabgen3_set_std_bit(std_group, -5, 0, cell, 0);
          fabgen3_set_std_bit(std_group, -5, 1, cell, 0);
        }
        break;
      case MARK_LVDS_TERM:
        if (!(true_diff_in && !true_diff_out)) fabgen3_set_dumb_bit(dumb_group, -3, cell);
        break;
      case MARK_VOD:
        // The loop covers the three bits the MIO_SET_VOD row declares, and the next case the two
        // bits of pre-emphasis. If a row's bit count changes, its bound has to change too, or some
        // bits stay unmarked.
        if (!true_diff_out)
          for (unsigned bit = 0; bit < 3; ++bit) fabgen3_set_std_bit(std_group, -5, bit, cell, 0);
        break;
      case MARK_PRE_EMPHASIS:
        if (!true_diff_out)
          for (unsigned bit = 0; bit < 2; ++bit) fabgen3_set_std_bit(std_group, -3, bit, cell, 0);
        break;
      case MARK_DIFF_OUTPUT:
        if (!true_diff_out) fabgen3_set_dumb_bit(dumb_group, -3, cell);
        break;
      case MARK_CORE_PLL:
        // The test is the reverse of the one in the pseudo-differential case. Block type 4 does
        // not come here, since the row is built for block type 5 only.
        if (!is_pllclkout_pad(pad)) fabgen3_set_dumb_bit(dumb_group, -3, cell);
        break;
      default:
        break;
    }
  }
}

bool FABGEN3_SORVIK_IO_BUILDER::is_pllclkout_pad(const DEV_PAD* pad) const { return is_pll_clkout_pad(pad); }

// ================================================================ IO names

namespace {

struct PORT_LETTER {
  // Used in the keys of ordinary IOs, between the two parts of the name.
  const char* port;
  // Used instead of the port for clock and PLL names, at the end of the key.
  const char* letter;
};
// The port index counts through A0, B0, A1, B1. Even indices are thus "P" and odd ones "N"; index
// 2 is port "A1" with letter "P".
const PORT_LETTER PORTS_BY_INDEX[] = {{"A0", "P"}, {"B0", "N"}, {"A1", "P"}, {"B1", "N"}};

// Schematic port names by IO sub-location: with the flag set, then clear. Within each four
// of the clear column the suffixes run 0, 1, 3, 2.
const char* const SCHEMATIC_NAMES[][2] = {
    {"NA", "CLKOUT0"},          {"TXDAT9", "CLKOUT1"},      {"TXDAT4", "CLKOUT3"},   {"NA", "CLKOUT2"},
    {"FIFORST", "NCEOUT0"},     {"TXDAT8", "NCEOUT1"},      {"TXDAT3", "NCEOUT3"},   {"TXDAT0", "NCEOUT2"},
    {"DPA_HOLD", "NSCLR0"},     {"DPARST", "NSCLR1"},       {"TXDAT6", "NSCLR3"},    {"TXDAT1", "NSCLR2"},
    {"BSLIPCNTL", "NIOD1OUT0"}, {"DPASWITCH", "NIOD1OUT1"}, {"TXDAT5", "NIOD1OUT3"}, {"TXDAT2", "NIOD1OUT2"},
    {"BSLIPRST", "NCEIN0"},     {"CORE_IN", "NCEIN1"},      {"TXDAT7", "NCEIN3"},    {"NA", "NCEIN2"},
    {"NCSREN", "CSRENOUT"},     {"CSRCLK", "CSRCLKOUT"},
};
// Follows the table: 22 rows at present, so indices 0 to 21 are accepted.
const unsigned NUM_SCHEMATIC_NAMES = sizeof SCHEMATIC_NAMES / sizeof SCHEMATIC_NAMES[0];

// Interconnect mux ids by signal: the first contained name decides ("DOUTX" before "DOUT").
struct LEIM_MUX_ID {
  const char* signal;
  unsigned id;
};
const LEIM_MUX_ID LEIM_MUX_IDS[] = {{"DOUTX", 1},  {"DOUT", 2}, {"OE", 3},   {"CE_IN", 4},
                                    {"CE_OUT", 5}, {"ACLR", 6}, {"SCLR", 7}, {"CLK", 8}};

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

// Builds the pad name from its pieces, finds the gid and returns the cell index, with the block
// type and gid as further results. A name split as "X7" and "B" with index 2 and no port gives
// "X7A1B". A clock name split as "CLK1" and "2" with index 1 gives "CLK12N". If the caller
// supplies a port, the index is not used and a clock name gets no letter. A failed lookup returns
// -1 with block type 0.
int32_t FABGEN3_SORVIK_IO_BUILDER::calculate_io_gid_and_index(ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type, unsigned& io_gid,
                                                              unsigned port_index, std::string first_part,
                                                              std::string second_part, std::string port) {
  std::string letter;
  // A port of fewer than two characters counts as not given. The DCD handler relies on this and
  // passes an empty one, while the names of real ports, such as "A0", have two.
  if (port.size() < 2) {
    if (port_index < sizeof PORTS_BY_INDEX / sizeof PORTS_BY_INDEX[0]) {
      port = PORTS_BY_INDEX[port_index].port;
      letter = PORTS_BY_INDEX[port_index].letter;
    } else {
      FABGEN3_REPORT("Unsupported index");
    }
  }
  std::string key = first_part;
  // Clock and PLL pads carry no port in their name, so the port is dropped and the polarity letter
  // is appended instead.
  if (contains(first_part, "CLK") || contains(first_part, "PLL")) {
    key += second_part;
    key += letter;
  } else {
    key += port;
    key += second_part;
  }
  // Callers must set the gid to the illegal value before each call. That is why
  // handle_cfflvd_for_io declares it inside its loop over the ports.
  FABGEN3_CHECK(io_gid == DEV_ILLEGAL_GLOBAL_ID, "io_gid == DEV_ILLEGAL_GLOBAL_ID");
  const auto it = m_padname_gid_map.find(key);
  if (it != m_padname_gid_map.end()) {
    io_gid = it->second;
  } else {
    // The unknown name is only reported. The illegal gid then makes the call below return block
    // type 0 and index -1, which write_io_dumb and write_io_std take as no IO.
    FABGEN3_REPORT("iter != m_padname_gid_map.end()");
    io_gid = DEV_ILLEGAL_GLOBAL_ID;
  }
  FABGEN3_CHECK(io_gid != DEV_ILLEGAL_GLOBAL_ID, "io_gid != DEV_ILLEGAL_GLOBAL_ID");
  return calculate_io_type_and_index(io_gid, block_type);
}

int32_t FABGEN3_SORVIK_IO_BUILDER::calculate_io_type_and_index(const unsigned& gid,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const {
  // Reset first, so that both ways of failing leave block type 0 together with the result -1 and
  // no value from an earlier call survives.
  block_type = static_cast<BLOCK_TYPE>(0);
  if (gid == DEV_ILLEGAL_GLOBAL_ID) return -1;
  const struct {
    const PIN_INDEX_MAP* map;
    BLOCK_TYPE block;
  } classes[] = {
      {&m_gid_to_hio_index_map, HIO_BLOCK},   {&m_gid_to_vio_index_map, VIO_BLOCK},
      {&m_gid_to_clk_index_map, CLK_BLOCK},   {&m_gid_to_neg_clk_index_map, NEG_CLK_BLOCK},
      {&m_gid_to_jtag_index_map, JTAG_BLOCK}, {&m_gid_to_dedprog_index_map, DEDPROG_BLOCK},
  };
  // The order decides for a gid that is held by more than one class: the first map that has it
  // gives the block type and the index. Moving the entries could send such a pad's bits to another
  // group.
  for (const auto& c : classes) {
    const auto it = c.map->find(gid);
    if (it == c.map->end()) continue;
    block_type = c.block;
    return static_cast<int32_t>(it->second);
  }
  FABGEN3_REPORT("Illegal io");
  return -1;
}

// Index 5 gives "TXDAT8" with the flag and "NCEOUT1" without it. For an index beyond the table the
// caller's name stays as it was.
void FABGEN3_SORVIK_IO_BUILDER::convert_schematic_interface(unsigned index, bool flag, std::string& name) const {
  if (index >= NUM_SCHEMATIC_NAMES) {
    FABGEN3_REPORT("Bad Index");
    return;
  }
  name = SCHEMATIC_NAMES[index][flag ? 0 : 1];
}

unsigned FABGEN3_SORVIK_IO_BUILDER::calculate_leim_mux_id(bool flag, const std::string& signal) const {
  unsigned id = 0;
  bool found = false;
  // The first row contained in the signal ends the search, so a name that matches several rows
  // takes the id of the earliest one.
  for (const LEIM_MUX_ID& row : LEIM_MUX_IDS) {
    if (!contains(signal, row.signal)) continue;
    id = row.id;
    found = true;
    break;
  }
  if (!found) {
    CERR << signal << std::endl;
    FABGEN3_REPORT("Error in RBA file");
  }
  // The flag moves the ids to a range of their own: a signal with "SCLR" is 7 without it and 107
  // with it. An unknown signal gives 0 or 100 after the report.
  return flag ? id + 100 : id;
}

// ================================================================ readers

bool FABGEN3_SORVIK_IO_BUILDER::read_rba_cff_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                ASMDB_DIE* die) {
  // True while a line's prefix has been parsed and its line is still waiting. The sections are
  // taken in a fixed order: DCD, DQS logic, CFFCFG, CFFLVD, DLL. Each loop stops at the first name
  // that is not its own and leaves that prefix for the next reader. False means that the prefix
  // read failed, and every later section is then skipped. If the result is true, the caller still
  // has a prefix to deal with.
  bool more = true;
  FABGEN3_SORVIK_UNIFIED_BUILDER* sorvik =
      m_unified_builder != nullptr ? m_unified_builder->cast_to_sorvik_unified_builder() : nullptr;
  std::string bit_name;
  std::string io_name;
  std::string port;
  unsigned port_index = 0;
  // The test of more comes first, so the parser's name is not looked at once there is no further
  // line.
  while (more && (parser->get_cff_name() == "IRH_DCD_CFG" || parser->get_cff_name() == "IRV_DCD_CFG")) {
    // Anything other than the horizontal name counts as vertical. That is enough here because the
    // loop condition admits just the two names.
    const bool is_vertical = parser->get_cff_name() != "IRH_DCD_CFG";
    // Made anew for each line before its tokens are read, and asked afterwards, so it speaks for
    // this line.
    const FABGEN3_REFUSED_TOKENS refused(file);
    // A DCD line has three tokens, while the CFFCFG and CFFLVD lines have a fourth. All of them
    // have to be read even where one is not needed, or the next prefix would start in the middle
    // of a line.
    file >> bit_name >> io_name >> port_index;
    // A token the file refused or could not give: the line writes nothing.
    if (!refused.any()) handle_dcdcfg_for_io(is_vertical, parser, die, bit_name, io_name, port_index);
    // Done for a refused line too, so that a bad token costs its own line and not the rest of the
    // section.
    more = parser->read_rba_cff_prefix(file);
  }
  if (more && sorvik != nullptr && sorvik->m_dqs_logic_builder != nullptr)
    more = sorvik->m_dqs_logic_builder->read_rba_cff_dqs_logic(file, parser, die);
  while (more && (parser->get_cff_name() == "IOH_CFFCFG" || parser->get_cff_name() == "IOV_CFFCFG")) {
    const bool is_vertical = parser->get_cff_name() != "IOH_CFFCFG";
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> bit_name >> io_name >> port_index >> port;
    // A token the file refused or could not give: the line writes nothing.
    if (!refused.any()) handle_cffcfg_for_io(is_vertical, parser, die, bit_name, io_name, port_index, port);
    more = parser->read_rba_cff_prefix(file);
  }
  while (more && (parser->get_cff_name() == "IOH_CFFLVD" || parser->get_cff_name() == "IOV_CFFLVD")) {
    const bool is_vertical = parser->get_cff_name() != "IOH_CFFLVD";
    const FABGEN3_REFUSED_TOKENS refused(file);
    // The fourth token is not the handler's.
    file >> bit_name >> io_name >> port_index >> port;
    // A token the file refused or could not give: the line writes nothing.
    if (!refused.any()) handle_cfflvd_for_io(is_vertical, parser, die, bit_name, io_name, port_index);
    more = parser->read_rba_cff_prefix(file);
  }
  if (more && sorvik != nullptr && sorvik->m_dll_builder != nullptr)
    more = sorvik->m_dll_builder->read_rba_cff_dll(file, parser, die);
  return more;
}

// ================================================================ IO cell lines

namespace {

// An IO cell input: the text its node name contains, its group(s) and, on a vertical row, the
// key of the cache that all cells of the row share. Type 0: the line is not the cell's.
struct IO_LEIM_ROW {
  // Matched as a part of the node name. "DQS_BUS" stands first with type 0, so a node of that bus
  // is passed over even if its name also contains, say, "CLKIN".
  const char* text;
  int type;
  int index;
  // Only "NCEOUT" has one. Its lines write the same address and setting into group 257 and group
  // 256.
  int second_type;  // 0: none; unindexed
  std::string vio_key;
};
// In the order they are tested: the first contained text decides.
// clang-format off
const IO_LEIM_ROW IO_LEIM_ROWS[] = {
  {"DQS_BUS",  0,   -1, 0,   ""},
  {"CLKIN",    254, -1, 0,   "MIO_LABLINE_TO_INREG_CLK"},
  {"NCEIN",    253, -1, 0,   "MIO_LABLINE_TO_INREG_CE"},
  {"NIOD0OUT", 248, 0,  0,   "MIO_LABLINE_TO_DATA0"},
  {"NIOD1OUT", 248, 1,  0,   "MIO_LABLINE_TO_DATA1"},
  {"IOPCLK0",  0,   -1, 0,   ""},
  {"NOE",      255, -1, 0,   "MIO_LABLINE_TO_OE"},
  {"NCEOUT",   257, -1, 256, "MIO_LABLINE_TO_OUTREG_CE"},
  {"NACLR",    251, -1, 0,   "MIO_LABLINE_TO_CLR"},
  {"NSCLR",    252, -1, 0,   "MIO_LABLINE_TO_SCLR"},
  {"CLKOUT",   258, -1, 0,   "MIO_LABLINE_TO_OUTREG_CLK"},
};
// clang-format on
const int CLKIN_ROW = 1;

// The number of LAB lines behind one first-stage setting, and so also the length of the array that
// line_indices points to.
constexpr unsigned NUM_LEIM_INTERNAL_NODES = 3;
// A first-stage setting k is recorded as 1 << k in the heterogeneous line maps.
constexpr unsigned MAX_MAPPED_SETTINGS = 32;

ASMDB_ARCH_GROUP_TYPE group_type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// The first-stage bit of `instance` at `setting` and the record of the triple's good LAB
// lines: aux and selection muxes on a vertical row, 1 << setting and 1 << position in the
// heterogeneous stages' line maps on a horizontal one. A setting or line beyond the muxes
// is reported and not written.
void write_io_first_stage(ASMDB_ARCH_GROUP_STD* group, unsigned instance, int address, unsigned setting,
                          const unsigned* line_indices, unsigned faulty_entries, bool is_vio) {
  // Tested before the muxes are fetched, because get_mux is asked for this very instance.
  if (!FABGEN3_CHECK(instance < group->get_num_instances(), "instance < arch_group->get_num_instances()")) return;
  const ASMDB_MUX* first_stage = group->get_mux(instance, 0);
  if (!FABGEN3_CHECK(first_stage != nullptr && setting < first_stage->get_size() && setting < MAX_MAPPED_SETTINGS,
                     "mux_index < mux->get_size()"))
    return;
  // The address is written even if all three lines are faulty; the mask below only affects which
  // lines are recorded as reachable.
  group->set_mux_bit_value(address, setting, instance, 0);
  unsigned good[NUM_LEIM_INTERNAL_NODES];
  for (unsigned j = 0; j < NUM_LEIM_INTERNAL_NODES; ++j)
    good[j] = (faulty_entries & (1u << j)) != 0 ? FABGEN3_NO_LAB_LINE : line_indices[j];
  if (is_vio) {
    fabgen3_record_lab_lines(group, good, setting);
    return;
  }
  // These casts succeed only for groups built by add_heterogeneous_leim_muxes. If one fails, the
  // first-stage address above has already been written and just the line maps stay as they were.
  auto* stage_0 = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(instance, 0));
  auto* stage_1 = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(instance, 1));
  if (!FABGEN3_CHECK(stage_0 != nullptr && stage_1 != nullptr, "heterogeneous_mux != NULL")) return;
  ASMDB_SIMPLE_MUX* map_0 = stage_0->get_mapping_mux();
  ASMDB_SIMPLE_MUX* map_1 = stage_1->get_mapping_mux();
  for (unsigned j = 0; j < NUM_LEIM_INTERNAL_NODES; ++j) {
    const unsigned line = good[j];
    if (line == FABGEN3_NO_LAB_LINE) continue;
    // A line beyond the maps is skipped by itself; the other lines of the triple are still
    // recorded.
    if (!FABGEN3_CHECK(line < map_0->get_size() && line < map_1->get_size(), "line_index < mapping_mux->get_size()"))
      continue;
    // Setting 4 with the triple 10, 27, 33 puts 16 at all three lines of the first map, and 1, 2
    // and 4 at them in the second. The value is assigned and not combined, so a line seen again
    // keeps the last one. The shift is done unsigned, and the limit of 32 settings above keeps it
    // defined.
    map_0->set_bit_value(line, static_cast<int>(1u << setting));
    map_1->set_bit_value(line, static_cast<int>(1u << j));
  }
}

}  // namespace

void FABGEN3_SORVIK_IO_BUILDER::handle_leim_for_io(bool is_vio, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                   ASMDB_DIE* die, const std::string& node, unsigned* line_indices,
                                                   unsigned second_stage_setting, unsigned instance,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type, unsigned& io_gid,
                                                   FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map, std::string key,
                                                   unsigned faulty_entries) {
  // The method serves two kinds of call. With line_indices the bit belongs to the first stage and
  // the setting is looked up from the triple; without them it belongs to the second stage and the
  // setting is given. The row stays at -1 as long as no input has been recognised.
  int row = -1;
  ASMDB_ARCH_GROUP_STD* groups[2] = {nullptr, nullptr};
  // The caller's key, where no row takes the line; else the vertical row's numbering of the
  // input, the caller's, or the input's own at this cell.
  std::string input_key;
  const std::string* cache_key = &key;
  // Block type 0 means the IO was not found. No group is then looked for and nothing is written,
  // but the cache for the caller's key is still looked up further down.
  if (block_type != static_cast<BLOCK_TYPE>(0)) {
    const int num_rows = static_cast<int>(sizeof IO_LEIM_ROWS / sizeof IO_LEIM_ROWS[0]);
    // The loop has no body: it stops at the first row whose text the node contains, or at num_rows
    // if there is none.
    for (row = 0; row < num_rows && !contains(node, IO_LEIM_ROWS[row].text); ++row) {
    }
    if (row == num_rows) {
      row = -1;
      CERR << node << std::endl;
      FABGEN3_REPORT("Error in RBA file");
    } else if (IO_LEIM_ROWS[row].type != 0) {
      const IO_LEIM_ROW& r = IO_LEIM_ROWS[row];
      groups[0] = fabgen_find_arch_group_std(die, group_type(r.type), r.index, block_type);
      // The second group is looked up only when the first exists. The loops below depend on this
      // when they stop at the first null.
      if (groups[0] != nullptr && r.second_type != 0)
        groups[1] = fabgen_find_arch_group_std(die, group_type(r.second_type), -1, block_type);
      // The result is a reference whose address is kept. input_key is handed in as storage for a
      // key put together in the call, so it is declared outside this block and is still alive when
      // the cache is looked up.
      if (line_indices != nullptr)
        cache_key =
            &fabgen3_io_cell_cache_key(input_key, is_vio, r.vio_key, key, block_type, instance, r.type, r.index);
    }
  }
  // Interconnect lines carry a CRAM bit address, while the "$CFF" handlers below ask the parser
  // for get_bit_address instead.
  const int address = parser->get_cram_bit_address();
  FABGEN_MUX_INDEX_CACHE* cache = nullptr;
  unsigned setting = 0;
  if (line_indices != nullptr) {
    // The cache exists afterwards even when no group takes the line.
    if (index_cache_map != nullptr) cache = fabgen3_lookup_io_index_cache(*cache_key, *index_cache_map);
    for (ASMDB_ARCH_GROUP_STD* group : groups) {
      if (group == nullptr || cache == nullptr) break;
      // For "NCEOUT" both groups ask the same cache for the same triple, so 257 and 256 follow one
      // numbering.
      setting = cache->get_mux_index(line_indices);
      write_io_first_stage(group, instance, address, setting, line_indices, faulty_entries, is_vio);
    }
  } else {
    for (ASMDB_ARCH_GROUP_STD* group : groups) {
      if (group == nullptr) break;
      // Stage 1, the choice of one line from the triple. No cache is needed, as the caller knows
      // the setting.
      fabgen3_set_std_bit(group, address, second_stage_setting, instance, 1);
    }
  }
  // Only the input register clock goes on to the DQS logic builder, whose post-amble clock is fed
  // by the same line. It gets the cache and the setting found above. The setting is still 0 if no
  // group took the line, and for a second-stage line the cache is null.
  if (row != CLKIN_ROW) return;
  FABGEN3_SORVIK_UNIFIED_BUILDER* sorvik =
      m_unified_builder != nullptr ? m_unified_builder->cast_to_sorvik_unified_builder() : nullptr;
  if (sorvik == nullptr || sorvik->m_dqs_logic_builder == nullptr) return;
  sorvik->m_dqs_logic_builder->handle_dqs_logic_interface_post_amble_clk_leim(
      parser, die, line_indices, second_stage_setting, io_gid, line_indices != nullptr ? cache : nullptr,
      line_indices != nullptr ? setting : 0, is_vio);
}

// Writes one bit of the input or output clock mux. The source name gives the setting and the
// destination name gives the group. A name that fits neither list is reported and the line writes
// nothing.
void FABGEN3_SORVIK_IO_BUILDER::handle_clk_mux_for_strict_io_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                       ASMDB_DIE* die, const std::string& source,
                                                                       const std::string& destination,
                                                                       unsigned clock_number, unsigned instance,
                                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  unsigned setting = 0;
  // Has to be tested before "CLK", because "CLKMXIN" contains that text too and would otherwise be
  // numbered like a clock.
  if (contains(source, "CLKMXIN")) {
    setting = 0;
  } else if (contains(source, "CLK")) {
    // Moved up by one because setting 0 is taken by "CLKMXIN": clock 3 is setting 4.
    setting = clock_number + 1;
  } else {
    FABGEN3_REPORT("unsupported IO CLK MUX source node");
    return;
  }
  int type = 0;
  if (contains(destination, "CLKIN")) {
    type = 259;
  } else if (contains(destination, "CLKOUT")) {
    type = 260;
  } else {
    FABGEN3_REPORT("unsupported IO CLK MUX type");
    return;
  }
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(type), -1, block_type);
  // The fast muxes exist for block types 4 and 5 only, so a clock pad or an IO that was not found
  // ends here.
  if (group == nullptr) return;
  fabgen3_set_std_bit(group, parser->get_cram_bit_address(), setting, instance, 0);
}

// ================================================================ "$CFF" IO lines

namespace {

// The value calculate_io_type_and_index leaves behind when it finds no IO.
const BLOCK_TYPE NO_BLOCK = block_type(0);
const BLOCK_TYPE SERDES_DPA_BLOCK = block_type(61);
const DEV_ELEMENT_ENUM SERDES_RX_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(66);
const DEV_ELEMENT_ENUM SERDES_TX_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(67);
// The receiver and the transmitter are looked up at the same x and y. Only this sub-location and
// the element tell them apart.
const int SERDES_RX_Z = 125;
const int SERDES_TX_Z = 126;

// The IO name's first part (all but the last character) and its last character; false for an
// empty name, which names no IO.
bool split_io_name(const std::string& io_name, std::string& first_part, std::string& second_part) {
  // "X7B" is split into "X7" and "B". A name of one character gives an empty first part, and the
  // test for an empty name keeps size() - 1 from wrapping.
  if (io_name.empty()) return false;
  first_part.assign(io_name, 0, io_name.size() - 1);
  second_part.assign(io_name, io_name.size() - 1, 1);
  return true;
}

// One bit of an IO's group. No IO (block type 0 or index -1) or no such group under the IO's
// block type: nothing.
void write_io_dumb(ASMDB_DIE* die, int type, int index, BLOCK_TYPE block, int32_t io_index, int address) {
  if (block == NO_BLOCK || io_index < 0) return;
  ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, group_type(type), index, block);
  // The index is known not to be negative here, so the cast to unsigned keeps its value.
  if (group != nullptr) fabgen3_set_dumb_bit(group, address, static_cast<unsigned>(io_index));
}
void write_io_std(ASMDB_DIE* die, int type, int index, BLOCK_TYPE block, int32_t io_index, unsigned setting,
                  int address) {
  if (block == NO_BLOCK || io_index < 0) return;
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(type), index, block);
  if (group != nullptr) fabgen3_set_std_bit(group, address, setting, static_cast<unsigned>(io_index), 0);
}

// The instance of element `e` at the place the address map gives the line's block, at
// sub-location `z`; -1 when there is none. A block the map lacks is looked up at (0, 0).
int instance_at_block(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info,
                      const FABGEN3_BROMIX_ADDRESS_MAP* addr_map, const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                      DEV_ELEMENT_ENUM e, int z) {
  uint32_t x = 0;
  uint32_t y = 0;
  std::string tag;
  if (addr_map != nullptr)
    addr_map->get(static_cast<uint32_t>(parser->get_x()), static_cast<uint32_t>(parser->get_y()), &tag, &x, &y);
  DEV_LOCATION loc;
  loc[DEV_LOCATION_X] = static_cast<int>(x);
  loc[DEV_LOCATION_Y] = static_cast<int>(y);
  loc[DEV_LOCATION_Z] = z;
  const DEV_ELEMENT_DESC* elem = basic_info != nullptr ? basic_info->get_element_by_enum(e) : nullptr;
  if (elem == nullptr || die_info == nullptr) return -1;
  // The place first gives a gid and the gid then gives the instance number. Without an element at
  // this place the result is -1, which is how callers learn that the block has no receiver or
  // transmitter.
  const unsigned gid = die_info->get_gid_at_location(loc, elem);
  if (gid == DEV_ILLEGAL_GLOBAL_ID) return -1;
  return die_info->get_instance_index_of_gid(gid);
}

// A DCD configuration bit: a DUMB bit of `type` (and of `second_type`), or a setting of the
// STD `type` (and of `second_type`, same index). Type 0: nothing.
struct DCD_ROW {
  // Repeats the row's own position. It lets the compiler prove that DCD_ROWS[bit] is the row of
  // that number, and it is compared once more for bit 57.
  int bit;
  bool is_std;
  int type;
  // 0 ends the list of types. Where it is set, one address goes into two groups: bit 2 into 266
  // and 280, bits 45 to 50 into 235 and 435.
  int second_type;
  int index;
  // Not read for rows that are not STD. For the others it is the bit of the mux, so consecutive
  // rows often count it downwards.
  unsigned setting;
};
// One row per bit number, in order.
// clang-format off
constexpr DCD_ROW DCD_ROWS[] = {
  // bit std    type second index setting
  {0,  false, 265, 0,   -1, 0},  // IO_OE_INVERT
  {1,  false, 273, 0,   -1, 0},  // IO_OEREG_CLK_INVERT
  {2,  false, 266, 280, -1, 0},  // IO_OEREG_CE_INVERT, IO_OUTREG_CE_INVERT
  {3,  false, 267, 0,   -1, 0},  // IO_CLR_INVERT
  {4,  false, 268, 0,   -1, 0},  // IO_SCLR_INVERT
  {5,  false, 272, 0,   -1, 0},  // IO_SET_CE_TO_OEREG_TIE_OFF
  {6,  true,  271, 0,   -1, 0},  // IO_USE_SCLR_OEREG
  {7,  true,  271, 0,   -1, 1},
  {8,  false, 269, 0,   -1, 0},  // IO_USE_CLR_OEREG
  {9,  false, 270, 0,   -1, 0},  // IO_OEREG_POWERS_UP_HIGH
  {10, true,  502, 0,   -1, 0},  // IO_PIN_MODE
  {11, false, 0,   0,   -1, 0},
  {12, false, 305, 0,   0,  0},  // IO_DATA_INVERT
  {13, false, 276, 0,   -1, 0},  // IO_OUTREG_CLK_INVERT
  {14, true,  501, 0,   -1, 1},  // IO_USE_SCLR_OUTREG
  {15, false, 505, 0,   -1, 0},  // IO_SET_CE_TO_OUTREG_TIE_OFF
  {16, false, 307, 0,   -1, 0},  // IO_USE_CLR_OUTREG
  {17, true,  501, 0,   -1, 0},  // IO_USE_SCLR_OUTREG
  {18, false, 315, 0,   -1, 0},  // IO_OUTREG_POWERS_UP_HIGH
  {19, true,  308, 0,   -1, 1},  // IO_REG_FEEDS_PIN_OUT
  {20, true,  308, 0,   -1, 0},
  {21, false, 277, 0,   -1, 0},  // IO_INREG_CE_INVERT
  {22, false, 306, 0,   -1, 0},  // IO_USE_CLR_INREG
  {23, false, 279, 0,   -1, 0},  // IO_INREG_CLK_INVERT
  {24, false, 314, 0,   -1, 0},  // IO_INREG_POWERS_UP_HIGH
  {25, true,  316, 0,   -1, 0},  // IO_USE_SCLR_INREG
  {26, true,  316, 0,   -1, 1},
  {27, false, 282, 0,   -1, 0},  // MIO_SELECT_NDQS_CLK_INPUT
  {28, false, 281, 0,   -1, 0},  // MIO_SELECT_DQS_INPUT
  {29, true,  313, 0,   0,  1},  // MIO_SET_IO_DATAIN_DELAY 0
  {30, true,  313, 0,   0,  0},
  {31, true,  313, 0,   1,  1},  // MIO_SET_IO_DATAIN_DELAY 1
  {32, true,  313, 0,   1,  0},
  {33, true,  313, 0,   0,  5},
  {34, true,  313, 0,   0,  4},
  {35, true,  313, 0,   0,  3},
  {36, true,  313, 0,   0,  2},
  {37, false, 262, 0,   -1, 0},  // MIO_DDIO_SELECT_REG
  {38, false, 305, 0,   1,  0},  // IO_DATA_INVERT 1
  {39, true,  263, 0,   -1, 0},  // MIO_OE_DELAY_SELECT
  {40, true,  313, 0,   1,  5},
  {41, true,  313, 0,   1,  4},
  {42, true,  313, 0,   1,  3},
  {43, true,  313, 0,   1,  2},
  {44, false, 261, 0,   -1, 0},  // MIO_CLR_SELECT_DDIO_OE
  {45, true,  235, 435, 1,  2},  // MIO_SELECT_INPUT_REGISTER_MODE, MIO_DQS_BUS_TO_CORE_SELECT 1
  {46, true,  235, 435, 1,  1},
  {47, true,  235, 435, 1,  0},
  {48, true,  235, 435, 0,  2},  // the same, index 0
  {49, true,  235, 435, 0,  1},
  {50, true,  235, 435, 0,  0},
  {51, true,  299, 0,   -1, 2},  // MIO_DQS_LOCAL_CLOCK_DELAY_CHAIN
  {52, true,  299, 0,   -1, 1},
  {53, true,  299, 0,   -1, 0},
  {54, true,  300, 0,   -1, 2},  // MIO_NDQS_LOCAL_CLOCK_DELAY_CHAIN
  {55, true,  300, 0,   -1, 1},
  {56, true,  300, 0,   -1, 0},
  {57, false, 278, 0,   -1, 0},  // MIO_SYNCREG_CLK_INVERT, then the DQS post-amble clock invert
  {58, false, 443, 0,   -1, 0},  // MIO_NDQS_BUS_DRIVES_CLOCK
  {59, false, 444, 0,   -1, 0},  // MIO_DQS_BUS_DRIVES_CLOCK
  {60, true,  263, 0,   -1, 3},  // MIO_OE_DELAY_SELECT
  {61, true,  263, 0,   -1, 2},
  {62, true,  263, 0,   -1, 1},
  {63, true,  264, 0,   -1, 2},  // MIO_TCO_DELAY_SELECT
  {64, true,  264, 0,   -1, 1},
  {65, true,  264, 0,   -1, 0},
};
// clang-format on
constexpr unsigned NUM_DCD_BITS = sizeof DCD_ROWS / sizeof DCD_ROWS[0];
// Evaluated by the compiler in the assertion below, so a row that is left out, doubled or
// misplaced stops the build instead of sending bits to the wrong group.
constexpr bool dcd_rows_in_order() {
  for (unsigned i = 0; i < NUM_DCD_BITS; ++i)
    if (DCD_ROWS[i].bit != static_cast<int>(i)) return false;
  return true;
}
// 66 rows are bits 0 to 65. A further bit needs a new row at the end and a new number here.
static_assert(NUM_DCD_BITS == 66 && dcd_rows_in_order(), "one DCD row per bit number, in order");
const int DQS_POST_AMBLE_INVERT_BIT = 57;

}  // namespace

// Offers the bit to up to three takers: the SERDES receiver and transmitter of the line's block,
// the IO cell, and for bit 57 also the DQS logic. An IO that is not found does not end the method,
// since the SERDES parts are located by the line's block and not by the IO's name.
void FABGEN3_SORVIK_IO_BUILDER::handle_dcdcfg_for_io(bool is_vertical, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die, const std::string& bit_name,
                                                     const std::string& io_name, unsigned port_index) {
  // If the number came back negative, the cast would make it a very large value, which the range
  // test against NUM_DCD_BITS refuses.
  const unsigned bit = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
  BLOCK_TYPE block = NO_BLOCK;
  unsigned gid = DEV_ILLEGAL_GLOBAL_ID;
  int32_t io_index = -1;
  std::string first_part;
  std::string second_part;
  if (split_io_name(io_name, first_part, second_part))
    io_index = calculate_io_gid_and_index(block, gid, port_index, first_part, second_part, "");
  else
    FABGEN3_REPORT("iter != m_padname_gid_map.end()");

  // A horizontal line's block may hold a SERDES receiver and transmitter with bits of their own.
  if (!is_vertical) {
    // Asked with the receiver's own element and sub-location. A result of -1 means that the block
    // has none, and both receiver handlers are skipped.
    const int rx = instance_at_block(m_basic_info, m_die_info, m_addr_map, parser, SERDES_RX_ELEMENT, SERDES_RX_Z);
    if (rx >= 0) {
      handle_dcd_cfg_rio_for_rx_locations(parser, die, bit, static_cast<unsigned>(rx), port_index);
      handle_dcd_cfg_rio_for_rx_outputs(parser, die, static_cast<int>(bit), rx, static_cast<int>(port_index));
    }
    const int tx = instance_at_block(m_basic_info, m_die_info, m_addr_map, parser, SERDES_TX_ELEMENT, SERDES_TX_Z);
    if (tx >= 0) handle_dcd_cfg_rio_for_tx_locations(parser, die, bit, static_cast<unsigned>(tx), port_index);
  }

  // Comes after the SERDES part on purpose of order: those handlers also get the lines whose bit
  // name does not contain "IO". For the IO cell such a line ends here, silently if it is named as
  // unused and with a report otherwise.
  if (!contains(bit_name, "IO")) {
    if (!contains(bit_name, "UNUSED")) FABGEN3_REPORT("Invalid Confivguration for Strict IO");
    return;
  }
  // Has to stand before the table is indexed, because the number comes straight from the file.
  if (bit >= NUM_DCD_BITS) {
    FABGEN3_REPORT("Error in RBA file");
    return;
  }
  const DCD_ROW& row = DCD_ROWS[bit];
  // Bit 11 is the one row without a group; it is known and writes nothing.
  if (row.type == 0) return;
  const int address = parser->get_bit_address();
  // Bit 48, for example, writes the same address as setting 2 of index 0 in group 235 and then in
  // group 435.
  for (int type : {row.type, row.second_type}) {
    if (type == 0) break;
    if (row.is_std)
      write_io_std(die, type, row.index, block, io_index, row.setting, address);
    else
      write_io_dumb(die, type, row.index, block, io_index, address);
  }
  // For bit 57 the address has gone into group 278 by now, and the DQS logic builder gets the same
  // line for its own invert bit. The gid is passed as the lookup left it, which is the illegal
  // value if the IO was not found.
  if (row.bit != DQS_POST_AMBLE_INVERT_BIT) return;
  FABGEN3_SORVIK_UNIFIED_BUILDER* sorvik =
      m_unified_builder != nullptr ? m_unified_builder->cast_to_sorvik_unified_builder() : nullptr;
  if (sorvik != nullptr && sorvik->m_dqs_logic_builder != nullptr)
    sorvik->m_dqs_logic_builder->handle_dqs_logic_post_amble_clk_invert(parser, die, gid, is_vertical);
}

namespace {

enum CFFCFG_ACTION : unsigned char {
  CFFCFG_DUMB,          // the bit of the IO
  CFFCFG_STD_FIXED,     // `setting` of the IO's mux
  CFFCFG_STD_NUMBERED,  // the name's number as the setting of the IO's mux
  CFFCFG_SLEW_RATE,     // the bit of the IO when the name's number is 1
  CFFCFG_IGNORED        // nothing
};
struct CFFCFG_ROW {
  const char* name;
  // Names with a number in them can match only by containment, since the number is not part of the
  // text here. Names that stand for a single bit are compared as a whole.
  bool exact;  // equality, else containment
  CFFCFG_ACTION action;
  int type;
  // Read for CFFCFG_STD_FIXED only, which here means the "ROPDRAIN" row.
  unsigned setting;
};
// In the order they are tested: the first row that holds decides.
// clang-format off
const CFFCFG_ROW CFFCFG_ROWS[] = {
  {"RPULLUP",       true,  CFFCFG_DUMB,         302, 0},  // MIO_USE_PULL_UP
  {"RAMBH",         true,  CFFCFG_DUMB,         301, 0},  // MIO_USE_BUS_HOLD
  {"ROPDRAIN",      true,  CFFCFG_STD_FIXED,    502, 1},  // IO_PIN_MODE
  {"RINBUF",        false, CFFCFG_STD_NUMBERED, 250, 0},  // ASMDB_AT_MIO_SELECT_IOST_DIRT
  {"RPCDN",         false, CFFCFG_STD_NUMBERED, 243, 0},  // MIO_SET_PULLDOWN_STRENGTH
  {"RPCDP",         false, CFFCFG_STD_NUMBERED, 244, 0},  // MIO_SET_PULLUP_STRENGTH
  {"RPCI",          true,  CFFCFG_DUMB,         242, 0},  // MIO_USE_PCI_DIODE_CLAMP
  {"RPDLY",         false, CFFCFG_IGNORED,      0,   0},
  {"RNDLY",         false, CFFCFG_IGNORED,      0,   0},
  {"RPCDSR",        false, CFFCFG_SLEW_RATE,    229, 0},  // MIO_SET_SLEW_RATE
  {"ROCTSEL",       true,  CFFCFG_DUMB,         152, 0},  // MIO_TERMINATION_CONTROL_SELECT
  {"RDEBUG",        true,  CFFCFG_IGNORED,      0,   0},
  {"RPLLCLKOUT_A",  true,  CFFCFG_DUMB,         151, 0},  // MIO_SORVIK_CORE_PLL_SELECT
  {"RPLLCLKOUT_B",  true,  CFFCFG_DUMB,         151, 0},
  {"RPLLCLKOUT0_A", true,  CFFCFG_DUMB,         151, 0},
  {"RPLLCLKOUT0_B", true,  CFFCFG_DUMB,         151, 0},
  {"REXTRA",        false, CFFCFG_IGNORED,      0,   0},
};
// clang-format on

// The PLL clock-output bits name their own port.
struct FIXED_PORT {
  const char* name;
  const char* port;
};
const FIXED_PORT CFFCFG_FIXED_PORTS[] = {
    {"RPLLCLKOUT_A", "A0"}, {"RPLLCLKOUT_B", "B0"}, {"RPLLCLKOUT0_A", "A1"}, {"RPLLCLKOUT0_B", "B1"}};

}  // namespace

// Finds the IO first and the meaning of the bit second. A line without an IO therefore leaves
// before its bit name is looked at, and an unknown name on such a line is not reported.
void FABGEN3_SORVIK_IO_BUILDER::handle_cffcfg_for_io(bool is_vertical, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die, const std::string& func_name,
                                                     const std::string& io_name, unsigned port_index,
                                                     const std::string& port) {
  (void)is_vertical;
  std::string io_port = port;
  // Replaces the port read from the line. As these ports have two characters, the line's port
  // index has no say in the lookup either.
  for (const FIXED_PORT& f : CFFCFG_FIXED_PORTS)
    if (func_name == f.name) io_port = f.port;
  BLOCK_TYPE block = NO_BLOCK;
  unsigned gid = DEV_ILLEGAL_GLOBAL_ID;
  int32_t io_index = 0;
  // The port as read from the line is tested, not the replaced one, so "NA" skips the lookup for
  // the PLL names too. The gid then stays illegal and the method returns below, before the
  // starting value 0 of io_index could be taken for a cell.
  if (port != "NA") {
    std::string first_part;
    std::string second_part;
    if (split_io_name(io_name, first_part, second_part))
      io_index = calculate_io_gid_and_index(block, gid, port_index, first_part, second_part, io_port);
    else
      FABGEN3_REPORT("iter != m_padname_gid_map.end()");
  }
  // Only the horizontal form is a known block; a vertical line is reported and read alike.
  FABGEN3_CHECK(parser->get_cff_name() == "IOH_CFFCFG",
                "!gen_strcmp (rba_line_parser->get_cff_name().c_str(), \"IOH_CFFCFG\")");
  // Ends both the "NA" lines and those whose name was not found. The latter have been reported by
  // the lookup already.
  if (gid == DEV_ILLEGAL_GLOBAL_ID) return;

  const CFFCFG_ROW* row = nullptr;
  for (const CFFCFG_ROW& r : CFFCFG_ROWS) {
    if (r.exact ? func_name == r.name : contains(func_name, r.name)) {
      row = &r;
      break;
    }
  }
  if (row == nullptr) {
    FABGEN3_REPORT("RBA error");
    return;
  }
  const int address = parser->get_bit_address();
  // Taken from the name for every row, but used only by the numbered and the slew rate actions.
  const unsigned number = static_cast<unsigned>(fabgen_get_index_from_string(func_name));
  switch (row->action) {
    case CFFCFG_DUMB:
      write_io_dumb(die, row->type, -1, block, io_index, address);
      break;
    case CFFCFG_STD_FIXED:
      // "ROPDRAIN" supplies setting 1 of IO_PIN_MODE, while setting 0 of the same group comes from
      // DCD bit 10. The two bits of that group are thus filled by two different kinds of line.
      write_io_std(die, row->type, -1, block, io_index, row->setting, address);
      break;
    case CFFCFG_STD_NUMBERED:
      // The number in the name is the bit of the encoded mux: a name with "RPCDN" and the number 3
      // writes setting 3 of group 243.
      write_io_std(die, row->type, -1, block, io_index, number, address);
      break;
    case CFFCFG_SLEW_RATE:
      // The group has a single bit per IO. Numbers other than 1 are accepted without a report and
      // write nothing.
      if (number == 1) write_io_dumb(die, row->type, -1, block, io_index, address);
      break;
    case CFFCFG_IGNORED:
      break;
  }
}

namespace {

// PORTS_A and PORTS_B stand for two ports each, 0 and 1. PORTS_TRANSMITTER does not use the IO's
// name at all, and PORTS_NONE ends the line.
enum LVDS_PORTS : unsigned char { PORTS_NONE, PORTS_A, PORTS_B, PORTS_TRANSMITTER };
enum LVDS_CHECK : unsigned char { CHECK_NONE, CHECK_IN_BUFFER, CHECK_OUT_BUFFER };
enum LVDS_VALUE : unsigned char {
  VALUE_DUMB,           // the IO's bit
  VALUE_FIXED,          // `setting`
  VALUE_NUMBER_LESS_1,  // n - 1; n = 3 nothing
  VALUE_NUMBER,         // n; for `skip_3`, n = 3 nothing
};
struct LVDS_ROW {
  const char* name;
  bool exact;
  LVDS_PORTS ports;
  // Concerns the pad's capability and leads to a report only; it does not decide whether the bit
  // is written.
  LVDS_CHECK check;
  int type;  // 0: no group
  LVDS_VALUE value;
  unsigned setting;
  // Names numbered 3 are known but have no bit in the group, so they are left out before a setting
  // is worked out.
  bool skip_3;
};
// In the order they are tested: the first row that holds decides.
// clang-format off
const LVDS_ROW LVDS_ROWS[] = {
  {"RLVDSIE_A",   true,  PORTS_A,           CHECK_IN_BUFFER,  250,  VALUE_FIXED,         3, false},
  {"RLVDSIE_B",   true,  PORTS_B,           CHECK_IN_BUFFER,  250,  VALUE_FIXED,         3, false},
  {"RTXDAT",      false, PORTS_TRANSMITTER, CHECK_NONE,       2011, VALUE_DUMB,          0, false},
  {"RLVDSA_B0",   false, PORTS_B,           CHECK_OUT_BUFFER, 232,  VALUE_DUMB,          0, false},
  {"RLVDSA_B",    false, PORTS_B,           CHECK_NONE,       231,  VALUE_NUMBER_LESS_1, 0, true},
  {"RLVDSB_B",    false, PORTS_B,           CHECK_NONE,       230,  VALUE_NUMBER,        0, true},
  {"RLBACK",      false, PORTS_NONE,        CHECK_NONE,       0,    VALUE_DUMB,          0, false},
  {"RLDINOPT_A",  true,  PORTS_A,           CHECK_NONE,       147,  VALUE_DUMB,          0, false},
  {"RLDINOPT_B",  true,  PORTS_B,           CHECK_NONE,       147,  VALUE_DUMB,          0, false},
  {"REXTRA",      false, PORTS_NONE,        CHECK_NONE,       0,    VALUE_DUMB,          0, false},
  {"RLVDSOE_A",   true,  PORTS_A,           CHECK_NONE,       249,  VALUE_DUMB,          0, false},
  {"RLVDSOE_B",   true,  PORTS_B,           CHECK_NONE,       249,  VALUE_DUMB,          0, false},
  {"RLVDSRDEN_A", true,  PORTS_A,           CHECK_NONE,       233,  VALUE_DUMB,          0, false},
  {"RRDSEL",      false, PORTS_A,           CHECK_NONE,       1064, VALUE_NUMBER,        0, false},
};
// clang-format on
const DEV_PAD_BOOL_DATA_ENUM TRUE_DIFF_IN = static_cast<DEV_PAD_BOOL_DATA_ENUM>(114);
const DEV_PAD_BOOL_DATA_ENUM TRUE_DIFF_OUT = static_cast<DEV_PAD_BOOL_DATA_ENUM>(115);

}  // namespace

void FABGEN3_SORVIK_IO_BUILDER::handle_cfflvd_for_io(bool is_vertical, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die, const std::string& bit_name,
                                                     const std::string& io_name, unsigned port_index) {
  (void)is_vertical;
  std::string first_part;
  std::string second_part;
  // Remembered here and reported only further down, because ignored and transmitter lines do not
  // need a valid IO name.
  const bool named = split_io_name(io_name, first_part, second_part);
  const LVDS_ROW* row = nullptr;
  // The order matters for names that contain one another. "RLVDSA_B0" is tested before "RLVDSA_B",
  // so number 0 becomes the single bit of group 232, and the other numbers go on to the
  // pre-emphasis group 231.
  for (const LVDS_ROW& r : LVDS_ROWS) {
    if (r.exact ? bit_name == r.name : contains(bit_name, r.name)) {
      row = &r;
      break;
    }
  }
  if (row == nullptr) {
    FABGEN3_REPORT("Unexpected Bit");
    return;
  }
  if (row->ports == PORTS_NONE) return;
  const int address = parser->get_bit_address();
  // The transmitter is found by the line's block, as in handle_dcdcfg_for_io, and the cell is its
  // instance number under block type 61 instead of a pin index.
  if (row->ports == PORTS_TRANSMITTER) {
    const int tx = instance_at_block(m_basic_info, m_die_info, m_addr_map, parser, SERDES_TX_ELEMENT, SERDES_TX_Z);
    if (tx < 0) return;
    ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, group_type(row->type), -1, SERDES_DPA_BLOCK);
    if (group != nullptr) fabgen3_set_dumb_bit(group, address, static_cast<unsigned>(tx));
    return;
  }
  const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string(bit_name));
  unsigned setting = row->setting;
  // "RLVDSA_B1" and "RLVDSA_B2" are settings 0 and 1 of group 231, and "RLVDSA_B3" writes nothing.
  // "RLVDSB_B2" is setting 2 of group 230, without the shift.
  if (row->value == VALUE_NUMBER_LESS_1 || row->value == VALUE_NUMBER) {
    if (row->skip_3 && n == 3) return;
    // n - 1 of a name numbered 0 wraps past every setting: the checked write refuses it.
    setting = row->value == VALUE_NUMBER_LESS_1 ? n - 1 : n;
  }
  if (!named) {
    FABGEN3_REPORT("iter != m_padname_gid_map.end()");
    return;
  }
  const char* const a_ports[] = {"A0", "A1"};
  const char* const b_ports[] = {"B0", "B1"};
  // One line serves both ports of its letter, so the same address goes into two cells. With the IO
  // name "X7B" and the B ports these are the pads "X7B0B" and "X7B1B". A port that is not found is
  // reported and the other one is still written. For a CLK or PLL name the port is not part of the
  // key, and both turns reach the same pad.
  for (const char* port : row->ports == PORTS_A ? a_ports : b_ports) {
    BLOCK_TYPE block = NO_BLOCK;
    unsigned gid = DEV_ILLEGAL_GLOBAL_ID;
    const int32_t io_index = calculate_io_gid_and_index(block, gid, port_index, first_part, second_part, port);
    const DEV_PAD* pad =
        m_pad_info != nullptr && gid != DEV_ILLEGAL_GLOBAL_ID ? m_pad_info->get_pad_by_global_id(gid) : nullptr;
    // An IO the lookup did not find (reported there) has no pad to check and no bit.
    if (row->check != CHECK_NONE && pad != nullptr) {
      // A pad that fails the check still gets its bit: the report is a warning.
      if (row->check == CHECK_IN_BUFFER)
        FABGEN3_CHECK(pad->is_valid_bool_enum(TRUE_DIFF_IN) && pad->get_bool_data(TRUE_DIFF_IN),
                      "(dev_pad->is_valid_bool_enum(DEV_PAD_BOOL_HAS_TRUE_DIFFERENTIAL_IN_BUFFER)) && "
                      "(dev_pad->get_bool_data(DEV_PAD_BOOL_HAS_TRUE_DIFFERENTIAL_IN_BUFFER))");
      else
        FABGEN3_CHECK(pad->is_valid_bool_enum(TRUE_DIFF_OUT) && pad->get_bool_data(TRUE_DIFF_OUT),
                      "(dev_pad->is_valid_bool_enum(DEV_PAD_BOOL_HAS_TRUE_DIFFERENTIAL_OUT_BUFFER)) && "
                      "(dev_pad->get_bool_data(DEV_PAD_BOOL_HAS_TRUE_DIFFERENTIAL_OUT_BUFFER))");
    }
    // The fixed and the numbered values share one path, since setting already holds the right
    // number for either of them.
    if (row->value == VALUE_DUMB)
      write_io_dumb(die, row->type, -1, block, io_index, address);
    else
      write_io_std(die, row->type, -1, block, io_index, setting, address);
  }
}
