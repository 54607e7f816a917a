// Builds the configuration groups of one kind of IO cell and puts them in the die. Each builder
// walks a constant table, makes one group per row with `count` instances, gives it its muxes and
// code map, and registers a default setting where the row has one. Cell numbers come from the
// class maps (global id to cell index), which also drive the passes that mark bits a pad lacks. A
// later step, one call per first-stage line, writes the line's bit address and its LAB line codes
// into the input groups made here, so those groups must exist first.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_io_cell_groups"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_io_cell_groups.h"

#include <iostream>

#include "fabgen3_veska_leim_map.h"

namespace {

using BLOCK_TYPE = ASMDB_ARCH_GROUP_BLOCK_TYPE;

constexpr BLOCK_TYPE block(int b) { return static_cast<BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE group_type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr DEV_PAD_BOOL_DATA_ENUM pad_bool(int n) { return static_cast<DEV_PAD_BOOL_DATA_ENUM>(n); }

// These numbers are repeated as the case labels of map_of, which switches on the plain integer. A
// block type added or renumbered here needs the same change there, or its map is not found and its
// cells are neither looked up nor marked.
const BLOCK_TYPE DEDPROG_BLOCK = block(3);
const BLOCK_TYPE HIO_BLOCK = block(4);
const BLOCK_TYPE VIO_BLOCK = block(5);
const BLOCK_TYPE JTAG_BLOCK = block(8);
const BLOCK_TYPE CLK_BLOCK = block(59);
const BLOCK_TYPE NEG_CLK_BLOCK = block(60);

// Pad boolean items.
enum : int {
  // Decides only for vertical IO, where it is tested ahead of PAD_LVDS_OUT.
  PAD_VIO_PSEUDO_DIFF = 10,
  PAD_CLKOUT = 14,
  // Overrides PAD_CLKOUT: a pad with both set is not a clock output pad.
  PAD_NOT_CLKOUT = 15,
  PAD_LVDS_IN = 61,
  PAD_LVDS_OUT = 62,
  // The boolean that withholds features from a pad. Most marking walks test it, on its own or
  // ahead of another boolean.
  PAD_FEATURE = 87,
  PAD_TRUE_DIFF_OUT = 115
};

// Pad boolean n: valid and set.
bool has_bool(const DEV_PAD* pad, int n) {
  // The validity test comes before the read, so an item the pad does not support is never read. A
  // null pad, an unsupported item and a cleared one all answer false, so `!has_bool` means "not
  // known to be set" and callers that mark on it also mark pads without the item.
  return pad != nullptr && pad->is_valid_bool_enum(pad_bool(n)) && pad->get_bool_data(pad_bool(n));
}

void log_name(const char* name, bool flush) {
  if (flush)
    CERR << name << std::endl;
  else
    CERR << name << "\n";
}

// ---------------------------------------------------------------- PIA input muxes

struct PIA_INPUT_ROW {
  // Type 248 has two rows told apart by index 0 and 1; the other types have a single group and
  // pass -1 as the index.
  int type;
  int index;
};
// One group per IO input signal, in the order of creation.
const PIA_INPUT_ROW PIA_INPUT_ROWS[] = {
    {248, 0}, {248, 1}, {257, -1}, {256, -1}, {253, -1}, {255, -1}, {254, -1}, {258, -1}, {251, -1}, {252, -1},
};

// ---------------------------------------------------------------- code maps

// Setting -> code of a mapped group's code map, in the order they are written.
struct CODE {
  // `setting` is the entry of the code map and `code` the value stored there: {3, 2} puts 2 into
  // entry 3.
  unsigned setting;
  int code;
};
// Setting 1 is written -2, a value that no pattern of the two mux bits equals; the other three
// settings take the codes 0, 2 and 3.
const CODE REG_FEEDS_PIN_OUT_CODES[] = {{0, 0}, {1, -2}, {3, 2}, {2, 3}};
// Three settings on two bits leave one pattern without a setting: 1 here, 2 in the two tables that
// follow.
const CODE USE_SCLR_INREG_CODES[] = {{0, 0}, {1, 2}, {2, 3}};
const CODE USE_SCLR_OUTREG_CODES[] = {{0, 0}, {1, 1}, {2, 3}};
const CODE USE_SCLR_OEREG_CODES[] = {{0, 0}, {1, 1}, {2, 3}};
// Seven settings share four codes: 0, 1 and 2 all have code 1, and 3 and 4 both have code 3. The
// code alone therefore does not tell these settings apart.
const CODE PIN_MODE_CODES[] = {{0, 1}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 0}, {6, 2}};
// The delays code each setting by its 3-bit mirror image.
const CODE DELAY_CODES[] = {{0, 0}, {4, 1}, {2, 2}, {6, 3}, {1, 4}, {5, 5}, {3, 6}, {7, 7}};
// Codes 0, 4 and 2 need three bits, and there are three settings, so the row's single width of 3
// serves for both.
const CODE VOD_CODES[] = {{0, 0}, {1, 4}, {2, 2}};
// Two settings on two bits, with the codes 3 and 0: setting 0 is the pattern with both bits set.
const CODE PRE_EMPHASIS_CODES[] = {{0, 3}, {1, 0}};

// Expands to two initializers, the `codes` and `num_codes` fields of a row. TABLE must be a real
// array: with a pointer the division would give a wrong count.
#define CODES(TABLE) TABLE, sizeof(TABLE) / sizeof(TABLE[0])

// ---------------------------------------------------------------- IO cell configuration

enum CELL_GROUP_KIND { CELL_DUMB, CELL_MAPPED };
// A row that becomes one group. Dumb rows use `flag` and leave `settings` and `bits` 0; mapped
// rows ignore `flag` and need `codes` to cover every setting below `settings`, since
// build_cell_cfg writes only the entries listed.
struct CELL_CFG_ROW {
  const char* name;  // progress-log text
  bool flush;        // the name is followed by std::endl (else by "\n")
  // Wins over `flush`: the name is then followed by the row's index, which tells the two delay
  // rows of type 312 apart in the log.
  bool log_index;    // the name is followed by the index and "\n"
  int type;
  CELL_GROUP_KIND kind;
  int index;
  bool flag;  // DUMB flag
  unsigned settings;
  // Must be wide enough for the largest code: the delay codes reach 7, hence 3 bits, while the pin
  // mode's seven settings need only 2 because its codes stop at 3.
  unsigned bits;
  // Setting 0 is a real default, so absence is -1 and the builder tests for >= 0.
  int default_setting;  // -1: none
  const CODE* codes;
  unsigned num_codes;
};
// clang-format off
const CELL_CFG_ROW CELL_CFG_ROWS[] = {
  // name                                  flush  index  type kind         idx flag   set bits def  codes
  {"IO_OEREG_CLK_INVERT",                  true,  false, 273, CELL_DUMB,   -1, true,  0,  0,   -1, nullptr, 0},
  {"IO_OUTREG_CLK_INVERT",                 true,  false, 276, CELL_DUMB,   -1, true,  0,  0,   -1, nullptr, 0},
  {"IO_INREG_CE_INVERT",                   true,  false, 277, CELL_DUMB,   -1, true,  0,  0,   -1, nullptr, 0},
  {"IO_INREG_CLK_INVERT",                  true,  false, 279, CELL_DUMB,   -1, true,  0,  0,   -1, nullptr, 0},
  {"IO_OE_INVERT",                         true,  false, 265, CELL_DUMB,   -1, false, 0,  0,   -1, nullptr, 0},
  {"IO_OEREG_CE_INVERT",                   true,  false, 266, CELL_DUMB,   -1, true,  0,  0,   -1, nullptr, 0},
  {"IO_OUTREG_CE_INVERT",                  true,  false, 280, CELL_DUMB,   -1, true,  0,  0,   -1, nullptr, 0},
  {"IO_CLR_INVERT",                        true,  false, 267, CELL_DUMB,   -1, true,  0,  0,   -1, nullptr, 0},
  {"IO_SCLR_INVERT",                       true,  false, 268, CELL_DUMB,   -1, true,  0,  0,   -1, nullptr, 0},
  {"IO_DATA_INVERT",                       true,  false, 305, CELL_DUMB,   0,  true,  0,  0,   -1, nullptr, 0},
  {"IO_DATA_INVERT",                       true,  false, 305, CELL_DUMB,   1,  true,  0,  0,   -1, nullptr, 0},
  {"IO_USE_CLR_INREG",                     true,  false, 306, CELL_DUMB,   -1, false, 0,  0,   -1, nullptr, 0},
  {"IO_USE_CLR_OEREG",                     true,  false, 269, CELL_DUMB,   -1, false, 0,  0,   -1, nullptr, 0},
  {"IO_USE_CLR_OUTREG",                    true,  false, 307, CELL_DUMB,   -1, false, 0,  0,   -1, nullptr, 0},
  {"IO_REG_FEEDS_PIN_OUT",                 true,  false, 308, CELL_MAPPED, -1, false, 4,  2,   0,  CODES(REG_FEEDS_PIN_OUT_CODES)},
  {"IO_INREG_POWERS_UP_HIGH",              false, false, 314, CELL_DUMB,   -1, true,  0,  0,   -1, nullptr, 0},
  {"IO_OUTREG_POWERS_UP_HIGH",             false, false, 315, CELL_DUMB,   -1, true,  0,  0,   -1, nullptr, 0},
  {"IO_OEREG_POWERS_UP_HIGH",              false, false, 270, CELL_DUMB,   -1, false, 0,  0,   0,  nullptr, 0},
  {"IO_USE_SCLR_INREG",                    true,  false, 316, CELL_MAPPED, -1, false, 3,  2,   -1, CODES(USE_SCLR_INREG_CODES)},
  {"IO_USE_SCLR_OUTREG",                   true,  false, 501, CELL_MAPPED, -1, false, 3,  2,   -1, CODES(USE_SCLR_OUTREG_CODES)},
  {"IO_USE_SCLR_OEREG",                    true,  false, 271, CELL_MAPPED, -1, false, 3,  2,   -1, CODES(USE_SCLR_OEREG_CODES)},
  {"IO_PIN_MODE",                          false, false, 502, CELL_MAPPED, -1, false, 7,  2,   1,  CODES(PIN_MODE_CODES)},
  {"IO_SET_CE_TO_OEREG_TIE_OFF",           true,  false, 272, CELL_DUMB,   -1, true,  0,  0,   -1, nullptr, 0},
  {"IO_SET_CE_TO_OUTREG_TIE_OFF",          true,  false, 505, CELL_DUMB,   -1, true,  0,  0,   -1, nullptr, 0},
  {"IO_SET_PAD_TO_CORE_DUAL_FUNC_DELAY ",  false, true,  312, CELL_MAPPED, 0,  false, 8,  3,   -1, CODES(DELAY_CODES)},
  {"IO_SET_PAD_TO_CORE_DUAL_FUNC_DELAY ",  false, true,  312, CELL_MAPPED, 1,  false, 8,  3,   -1, CODES(DELAY_CODES)},
  {"IO_SET_PAD_TO_INPUT_REG_DELAY",        true,  false, 506, CELL_MAPPED, -1, false, 8,  3,   -1, CODES(DELAY_CODES)},
  {"MIO_CLR_SELECT_DDIO_OE",               true,  false, 261, CELL_DUMB,   -1, true,  0,  0,   -1, nullptr, 0},
  {"MIO_DDIO_SELECT_REG",                  true,  false, 262, CELL_DUMB,   -1, true,  0,  0,   -1, nullptr, 0},
  {"MIO_OE_DELAY_SELECT",                  true,  false, 263, CELL_DUMB,   -1, true,  0,  0,   -1, nullptr, 0},
};
// clang-format on
const int PIN_MODE_TYPE = 502;

// ---------------------------------------------------------------- fast clock muxes

struct FAST_MUX_ROW {
  // Carries its own newline, as build_fast_muxes prints it without adding one.
  const char* name;  // written as it is
  int type;
};
const FAST_MUX_ROW FAST_MUX_ROWS[] = {{"IO_INREG_CLK_FAST_MUX\n", 259}, {"IO_OUTREG_CLK_FAST_MUX\n", 260}};
const unsigned FAST_MUX_SETTINGS = 7;

// ---------------------------------------------------------------- IO buffers

enum BUFFER_GROUP_KIND { BUFFER_DUMB, BUFFER_ENCODED, BUFFER_MAPPED };
// Block types a buffer group is created for.
enum BUFFER_CREATE { CREATE_ALL, CREATE_NOT_CLOCK_PAD, CREATE_HIO, CREATE_VIO, CREATE_HIO_VIO };
// Build-phase markers of a group: which IOs lack the feature (walk_buffer_group).
enum BUFFER_WALK {
  WALK_NONE,
  WALK_IOST_SELECT,
  WALK_PSEUDO_DIFF_OUTPUT,
  WALK_VOD,
  WALK_PRE_EMPHASIS,
  WALK_DIFF_OUTPUT,
  WALK_BUS_HOLD,
  WALK_PCI_CLAMP,
  WALK_DUTY_CYCLE,
  WALK_CORE_PLL_SELECT,
  WALK_TERMINATION_SELECT
};
// A row's `walk` has to suit its `kind`: walks that mark single mux bits need an encoded or mapped
// row, walks that mark a whole cell need a dumb row. The group pointer of the other sort is null
// when the walk runs.
struct BUFFER_ROW {
  const char* name;
  bool flush;
  int type;
  BUFFER_GROUP_KIND kind;
  // For a mapped row this one number sizes both the mux and its code map, so such a row must have
  // as many settings as bits. Dumb rows leave it 0.
  unsigned width;  // encoded or mapped mux bits (and the code map's settings)
  BUFFER_CREATE create;
  int default_setting;  // -1: none
  BUFFER_WALK walk;
  const CODE* codes;
  unsigned num_codes;
};
// clang-format off
const BUFFER_ROW BUFFER_ROWS[] = {
  // name                                  flush  type kind            width create                default walk                      codes
  {"ASMDB_AT_MIO_SELECT_IOST_DIRT",        true,  250, BUFFER_ENCODED, 4,    CREATE_ALL,           3,      WALK_IOST_SELECT,         nullptr, 0},
  {"MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT",   true,  249, BUFFER_DUMB,    0,    CREATE_NOT_CLOCK_PAD, -1,     WALK_PSEUDO_DIFF_OUTPUT,  nullptr, 0},
  {"MIO_USE_PULL_UP",                      true,  302, BUFFER_DUMB,    0,    CREATE_NOT_CLOCK_PAD, -1,     WALK_NONE,                nullptr, 0},
  {"MIO_SET_PULLUP_STRENGTH",              true,  244, BUFFER_ENCODED, 8,    CREATE_NOT_CLOCK_PAD, -1,     WALK_NONE,                nullptr, 0},
  {"MIO_SET_PULLDOWN_STRENGTH",            true,  243, BUFFER_ENCODED, 9,    CREATE_NOT_CLOCK_PAD, -1,     WALK_NONE,                nullptr, 0},
  {"MIO_SET_VOD",                          true,  230, BUFFER_MAPPED,  3,    CREATE_HIO,           1,      WALK_VOD,                 CODES(VOD_CODES)},
  {"MIO_SET_PRE_EMPHASIS_AMPLITUDE",       true,  231, BUFFER_MAPPED,  2,    CREATE_HIO,           1,      WALK_PRE_EMPHASIS,        CODES(PRE_EMPHASIS_CODES)},
  {"MIO_USE_DIFFERENTIAL_OUTPUT",          false, 232, BUFFER_DUMB,    0,    CREATE_HIO,           -1,     WALK_DIFF_OUTPUT,         nullptr, 0},
  {"MIO_USE_BUS_HOLD",                     true,  301, BUFFER_DUMB,    0,    CREATE_NOT_CLOCK_PAD, -1,     WALK_BUS_HOLD,            nullptr, 0},
  {"MIO_USE_PCI_DIODE_CLAMP",              false, 242, BUFFER_DUMB,    0,    CREATE_ALL,           -1,     WALK_PCI_CLAMP,           nullptr, 0},
  {"MIO_OUTPUT_DUTY_CYCLE",                true,  303, BUFFER_ENCODED, 2,    CREATE_NOT_CLOCK_PAD, 0,      WALK_DUTY_CYCLE,          nullptr, 0},
  {"MIO_SET_SLEW_RATE",                    true,  229, BUFFER_ENCODED, 2,    CREATE_NOT_CLOCK_PAD, -1,     WALK_NONE,                nullptr, 0},
  {"MIO_CORE_PLL_SELECT",                  false, 149, BUFFER_DUMB,    0,    CREATE_VIO,           -1,     WALK_CORE_PLL_SELECT,     nullptr, 0},
  {"MIO_TERMINATION_CONTROL_SELECT",       false, 152, BUFFER_DUMB,    0,    CREATE_HIO_VIO,       -1,     WALK_TERMINATION_SELECT,  nullptr, 0},
};
// clang-format on

bool buffer_group_created(BUFFER_CREATE create, BLOCK_TYPE block_type) {
  switch (create) {
    case CREATE_ALL:
      return true;
    case CREATE_NOT_CLOCK_PAD:
      // Excludes just the two clock pad types; JTAG_BLOCK and DEDPROG_BLOCK get these groups as
      // well as the horizontal and vertical IO.
      return block_type != CLK_BLOCK && block_type != NEG_CLK_BLOCK;
    case CREATE_HIO:
      return block_type == HIO_BLOCK;
    case CREATE_VIO:
      return block_type == VIO_BLOCK;
    case CREATE_HIO_VIO:
      return block_type == HIO_BLOCK || block_type == VIO_BLOCK;
  }
  return false;
}

}  // namespace

// Takes the allocation's path from `m_path`, so it works only inside a member function of a class
// that has that member.
#define IO_NEW(TYPE, ...) MEM_NEW("FABGEN3", m_path, TYPE, ##__VA_ARGS__)

// Needs item 14 set and item 15 not set. An item 15 that is not valid for the pad counts as not
// set, and a null pad answers false.
bool fabgen3_is_clkout_pad(const DEV_PAD* pad) {
  if (pad == nullptr || !pad->get_bool_data(pad_bool(PAD_CLKOUT))) return false;
  return !has_bool(pad, PAD_NOT_CLKOUT);
}

// Answers null for a block type outside the six, and hands on a class pointer that is itself null,
// so callers must test the result before they walk or search it.
const MEM_MAP<uint32_t, uint32_t>* FABGEN3_IO_CELL_GROUPS::map_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  switch (static_cast<int>(block_type)) {
    case 4:
      return m_classes.hio;
    case 5:
      return m_classes.vio;
    case 59:
      return m_classes.clk;
    case 60:
      return m_classes.neg_clk;
    case 8:
      return m_classes.jtag;
    case 3:
      return m_classes.dedprog;
    default:
      return nullptr;
  }
}

// Tries the six maps in a fixed order and takes the first that holds `gid`; an id found in two
// maps would be given the earlier kind, horizontal IO first. Returns the cell index within that
// kind and sets `block_type` to match, so the two must be used together.
int32_t FABGEN3_IO_CELL_GROUPS::find_cell(uint32_t gid, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const {
  // Reset before the search, so a failed lookup leaves block type 0 beside the -1 and not whatever
  // the caller had there.
  block_type = block(0);
  for (const BLOCK_TYPE kind : {HIO_BLOCK, VIO_BLOCK, CLK_BLOCK, NEG_CLK_BLOCK, JTAG_BLOCK, DEDPROG_BLOCK}) {
    const MEM_MAP<uint32_t, uint32_t>* map = map_of(kind);
    if (map == nullptr) continue;
    const auto it = map->find(gid);
    if (it == map->end()) continue;
    block_type = kind;
    return static_cast<int32_t>(it->second);
  }
  return -1;
}

// Makes two-stage groups: mux 0 is the first stage, mux 1 the second. The horizontal and vertical
// shapes differ in where the LAB line codes live, and fabgen3_write_io_first_stage must be told
// which one it has through `shared_aux`: true for the vertical shape, false for the horizontal
// one.
void FABGEN3_IO_CELL_GROUPS::build_pia_input_muxes(ASMDB_DIE* die, unsigned count,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned num_lab_lines,
                                                   unsigned num_first_stage, unsigned num_second_stage) const {
  const ASMDB_TRANSLATOR* translator = ASMDB_TRANSLATOR::get_instance();
  for (const PIA_INPUT_ROW& row : PIA_INPUT_ROWS) {
    CERR << translator->get_user_string(group_type(row.type)) << std::endl;
    ASMDB_ARCH_GROUP_STD* group = IO_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), count, 2u, row.index, block_type);
    if (block_type == HIO_BLOCK) {
      // Horizontal IO: each cell has its own line maps; the selection is fixed.
      {
        ASMDB_HETEROGENEOUS_ENCODED_MUX first_stage(num_first_stage, num_lab_lines);
        group->add_mux(&first_stage, 0);
      }
      group->add_selection_mux(IO_NEW(ASMDB_SIMPLE_MUX, num_lab_lines), 0);
      for (unsigned i = 0; i < num_lab_lines; ++i) group->set_selection_mux_bit_value(static_cast<int>(i), i, 0);
      // `num_second_stage` plays no part here; this second stage is sized by 2 and the number of
      // LAB lines.
      ASMDB_HETEROGENEOUS_ENCODED_MUX second_stage(2, num_lab_lines);
      group->add_mux(&second_stage, 1);
    } else {
      // Vertical IO: one aux mux, which the reader fills, maps the first stage of every cell.
      ASMDB_SIMPLE_MUX* aux = IO_NEW(ASMDB_SIMPLE_MUX, num_lab_lines);
      {
        ASMDB_MAPPED_SIMPLE_MUX first_stage(num_first_stage, aux);
        group->add_mux(&first_stage, 0);
      }
      // The same mux that the first stage was built on, registered as aux 0.
      // fabgen3_write_io_first_stage fetches it under that number, so the index must not change.
      group->add_aux_mux(aux, 0);
      // Gets no values here, unlike the horizontal branch, which fills its selection at once.
      group->add_selection_mux(IO_NEW(ASMDB_SIMPLE_MUX, num_lab_lines), 0);
      ASMDB_ENCODED_MUX second_stage(num_second_stage);
      group->add_mux(&second_stage, 1);
    }
    die->add_arch_group(group);
  }
}

// Handles each row in full before the next: log, group, default, codes, then the pin mode marks.
// Dumb rows have no mux of their own to add and leave the loop body early.
void FABGEN3_IO_CELL_GROUPS::build_cell_cfg(ASMDB_DIE* die, unsigned count,
                                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  for (const CELL_CFG_ROW& row : CELL_CFG_ROWS) {
    if (row.log_index)
      CERR << row.name << static_cast<unsigned>(row.index) << "\n";
    else
      log_name(row.name, row.flush);

    if (row.kind == CELL_DUMB) {
      ASMDB_ARCH_GROUP_DUMB* group =
          IO_NEW(ASMDB_ARCH_GROUP_DUMB, group_type(row.type), count, row.flag, row.index, block_type);
      die->add_arch_group(group);
      if (row.default_setting >= 0)
        die->add_default_group(IO_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
      continue;
    }

    ASMDB_ARCH_GROUP_STD* group = IO_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), count, 1u, row.index, block_type);
    ASMDB_SIMPLE_MUX* code_map = IO_NEW(ASMDB_SIMPLE_MUX, row.settings);
    {
      ASMDB_MAPPED_ENCODED_MUX mapped(row.bits, code_map);
      group->add_mux(&mapped, 0);
    }
    // Must come before the code loop below, which writes through the group to aux 0 and would
    // otherwise have no map to write to.
    group->add_aux_mux(code_map, 0);
    die->add_arch_group(group);
    if (row.default_setting >= 0) die->add_default_group(IO_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
    for (unsigned c = 0; c < row.num_codes; ++c)
      group->set_aux_mux_bit_value(row.codes[c].code, row.codes[c].setting, 0);

    // The cells of the feature block type whose pad has boolean 87 lack bit 1 of the pin
    // mode. The block type of the call is never changed by the walk: the rows after it stay
    // in the call's block type.
    if (row.type == PIN_MODE_TYPE && block_type == m_variant.feature_block) {
      const MEM_MAP<uint32_t, uint32_t>* map = map_of(block_type);
      // Leaves only this row: `continue` belongs to the loop over the table, so the rows after the
      // pin mode are still built.
      if (map == nullptr) continue;
      for (const auto& entry : *map) {
        const DEV_PAD* pad =
            m_classes.pad_info != nullptr ? m_classes.pad_info->get_pad_by_global_id(entry.first) : nullptr;
        // The map's value is the cell's instance in the group, not a pad number. Only bit 1 takes
        // the -3 marker; bit 0 is left as it was.
        if (has_bool(pad, PAD_FEATURE)) group->set_mux_bit_value(-3, 1, entry.second, 0);
      }
    }
  }
}

// Single-stage groups with a plain mux of seven entries, no code map and no default.
void FABGEN3_IO_CELL_GROUPS::build_fast_muxes(ASMDB_DIE* die, unsigned count,
                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  for (const FAST_MUX_ROW& row : FAST_MUX_ROWS) {
    CERR << row.name;
    ASMDB_ARCH_GROUP_STD* group = IO_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), count, 1u, -1, block_type);
    ASMDB_SIMPLE_MUX mux(FAST_MUX_SETTINGS);
    group->add_mux(&mux, 0);
    die->add_arch_group(group);
  }
}

void FABGEN3_IO_CELL_GROUPS::build_buffers(ASMDB_DIE* die, unsigned count,
                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  for (const BUFFER_ROW& row : BUFFER_ROWS) {
    // A row not meant for this block type is skipped before the log line, so the log names only
    // groups that are made.
    if (!buffer_group_created(row.create, block_type)) continue;
    log_name(row.name, row.flush);

    // One of the two typed pointers is set by the switch and the other stays null; `group` is the
    // same object under its base type, for the default setting.
    ASMDB_ARCH_GROUP_STD* std_group = nullptr;
    ASMDB_ARCH_GROUP_DUMB* dumb_group = nullptr;
    ASMDB_ARCH_GROUP_BASE* group = nullptr;
    switch (row.kind) {
      case BUFFER_DUMB:
        dumb_group = IO_NEW(ASMDB_ARCH_GROUP_DUMB, group_type(row.type), count, true, -1, block_type);
        group = dumb_group;
        die->add_arch_group(group);
        break;
      case BUFFER_ENCODED: {
        std_group = IO_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), count, 1u, -1, block_type);
        group = std_group;
        ASMDB_ENCODED_MUX mux(row.width);
        std_group->add_mux(&mux, 0);
        die->add_arch_group(group);
        break;
      }
      case BUFFER_MAPPED: {
        std_group = IO_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), count, 1u, -1, block_type);
        group = std_group;
        ASMDB_SIMPLE_MUX* code_map = IO_NEW(ASMDB_SIMPLE_MUX, row.width);
        {
          ASMDB_MAPPED_ENCODED_MUX mapped(row.width, code_map);
          std_group->add_mux(&mapped, 0);
        }
        // Attached before the codes are written, since they go through the group to aux 0.
        std_group->add_aux_mux(code_map, 0);
        die->add_arch_group(group);
        for (unsigned c = 0; c < row.num_codes; ++c)
          std_group->set_aux_mux_bit_value(row.codes[c].code, row.codes[c].setting, 0);
        break;
      }
    }
    if (row.default_setting >= 0) die->add_default_group(IO_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
    // Runs last because it writes markers into the cells of the group, whose muxes must already be
    // in place.
    walk_buffer_group(row.walk, std_group, dumb_group, block_type);
  }
}

// Works in two steps: the first switch decides whether this walk visits the block type at all,
// then one pass over the kind's map marks each cell by its pad's booleans. Bits that are not
// marked keep their value.
void FABGEN3_IO_CELL_GROUPS::walk_buffer_group(unsigned walk, ASMDB_ARCH_GROUP_STD* std_group,
                                               ASMDB_ARCH_GROUP_DUMB* dumb_group,
                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  const BLOCK_TYPE feature_block = m_variant.feature_block;
  // Which IO kinds each walk visits.
  bool walked = false;
  switch (walk) {
    case WALK_NONE:
      return;
    case WALK_IOST_SELECT:
      walked = block_type == HIO_BLOCK || block_type == VIO_BLOCK || block_type == NEG_CLK_BLOCK;
      break;
    case WALK_PSEUDO_DIFF_OUTPUT:
      walked = block_type == HIO_BLOCK || block_type == VIO_BLOCK;
      break;
    case WALK_CORE_PLL_SELECT:
      walked = block_type == VIO_BLOCK;
      break;
    case WALK_VOD:
    case WALK_PRE_EMPHASIS:
    case WALK_DIFF_OUTPUT:
      walked = block_type == HIO_BLOCK;
      break;
    case WALK_TERMINATION_SELECT:
      // Both conditions are needed: a variant without the flag gets the group but none of its
      // marks.
      walked = m_variant.marks_termination_select && block_type == feature_block;
      break;
    default:  // the walks of boolean 87
      // Reached by bus hold, PCI clamp and duty cycle. Their groups are made for more block types
      // than this, but only the variant's feature block is marked.
      walked = block_type == feature_block;
      break;
  }
  const MEM_MAP<uint32_t, uint32_t>* map = walked ? map_of(block_type) : nullptr;
  if (map == nullptr) return;

  // The cell index is the one stored with the gid in the walked map; a gid without a pad
  // marks nothing.
  for (const auto& entry : *map) {
    const DEV_PAD* pad =
        m_classes.pad_info != nullptr ? m_classes.pad_info->get_pad_by_global_id(entry.first) : nullptr;
    if (pad == nullptr) continue;
    const unsigned pin = entry.second;
    // Marks one bit of the cell's mux; `mark` below marks the whole cell of a dumb group. Each
    // uses its own group pointer, so a case must call the one that fits its row.
    auto mark_bit = [std_group, pin](unsigned bit, int marker) { std_group->set_mux_bit_value(marker, bit, pin, 0); };
    auto mark = [dumb_group, pin](int marker) { dumb_group->set_bit_value(marker, pin); };
    const bool feature = has_bool(pad, PAD_FEATURE);
    // Boolean 87 is tested before the true differential output buffer (115).
    const bool lacks_diff_out = feature || !has_bool(pad, PAD_TRUE_DIFF_OUT);
    switch (walk) {
      // The first match decides. A negative clock pad loses bit 3 whatever its booleans; a feature
      // pad in the feature block loses all four bits; any other pad loses bit 3 unless boolean 61
      // is set, in which case nothing is marked.
      case WALK_IOST_SELECT:
        if (block_type == NEG_CLK_BLOCK) {
          mark_bit(3, -5);
        } else if (block_type == feature_block && feature) {
          for (unsigned bit = 0; bit < 4; ++bit) mark_bit(bit, -5);
        } else if (!has_bool(pad, PAD_LVDS_IN)) {
          mark_bit(3, -5);
        }
        break;
      case WALK_PSEUDO_DIFF_OUTPUT:
        // A vertical pad with boolean 10 gets -5 even when boolean 62 is set. Otherwise a pad
        // without 62 gets -3, and one with it stays unmarked.
        if (block_type == VIO_BLOCK && has_bool(pad, PAD_VIO_PSEUDO_DIFF))
          mark(-5);
        else if (!has_bool(pad, PAD_LVDS_OUT))
          mark(-3);
        break;
      case WALK_VOD:
        // Here boolean 87 counts on any horizontal IO, whether or not that is the variant's
        // feature block.
        if (lacks_diff_out)
          for (unsigned bit = 0; bit < 3; ++bit) mark_bit(bit, -5);
        break;
      case WALK_PRE_EMPHASIS:
        if (lacks_diff_out)
          for (unsigned bit = 0; bit < 2; ++bit) mark_bit(bit, -3);
        break;
      case WALK_DIFF_OUTPUT:
        if (lacks_diff_out) mark(-3);
        break;
      case WALK_BUS_HOLD:
        // The marker's value is the variant's choice, while the other walks use fixed ones.
        if (feature) mark(m_variant.bus_hold_marker);
        break;
      case WALK_PCI_CLAMP:
      case WALK_TERMINATION_SELECT:
        if (feature) mark(-3);
        break;
      case WALK_DUTY_CYCLE:
        // The two bits take different markers, -3 for bit 0 and -5 for bit 1, so they cannot be
        // written in one loop as in the cases above.
        if (feature) {
          mark_bit(0, -3);
          mark_bit(1, -5);
        }
        break;
      case WALK_CORE_PLL_SELECT:
        if (!fabgen3_is_clkout_pad(pad)) mark(-3);
        break;
      default:
        break;
    }
  }
}

// Records one first-stage line, which joins three LAB lines to one bit. The cache turns the triple
// into a setting number, the bit address goes to that entry of mux 0, and each kept LAB line gets
// a code that leads back to the setting. `path` and `line` are used only to place the error
// reports.
void fabgen3_write_io_first_stage(ASMDB_ARCH_GROUP_STD* group, unsigned instance, int bit_address,
                                  const unsigned* line_index, unsigned faulty_entries, FABGEN_MUX_INDEX_CACHE* cache,
                                  FABGEN3_VESKA_RBA_LEIM_MAP* leim_map, unsigned leim_mux_id, bool shared_aux,
                                  const char* path, int line) {
  // Null arguments end the call silently, whereas the checks below report an internal error.
  if (group == nullptr || cache == nullptr || leim_map == nullptr) return;
  // Has to precede get_mux, which is asked for this instance.
  if (instance >= group->get_num_instances()) {
    MSG_INTERNAL_ERROR::report("instance < arch_group->get_num_instances()", "FABGEN3", path, line);
    return;
  }
  ASMDB_MUX* first_stage = group->get_mux(instance, 0);
  if (first_stage == nullptr) {
    MSG_INTERNAL_ERROR::report("first_stage_mux != NULL", "FABGEN3", path, line);
    return;
  }
  // Beyond the first stage's bits a triple has no setting: the line writes nothing, so no
  // code can land on another line's entry. A heterogeneous mux's code is a 32-bit word with
  // the setting's bit alone, so settings from 32 have none; an aux entry holds the setting
  // itself. The whole triple, faulty entries included, chooses the setting.
  const unsigned setting = cache->get_mux_index(line_index);
  // The limit of 32 guards the shift at the end: setting 31 gives the top bit of the word, and a
  // shift by 32 would be undefined. With a shared aux mux there is no shift, so only the mux's
  // size limits the setting.
  if (setting >= first_stage->get_size() || (!shared_aux && setting >= 32)) {
    MSG_INTERNAL_ERROR::report("mux_index < first_stage_mux->get_size()", "FABGEN3", path, line);
    return;
  }
  // From here on the line counts as written: the failures below are reported but do not take this
  // address back.
  group->set_mux_bit_value(bit_address, setting, instance, 0);

  ASMDB_SIMPLE_MUX* codes = nullptr;
  if (shared_aux) {
    codes = dynamic_cast<ASMDB_SIMPLE_MUX*>(group->get_aux_mux(0));
    if (codes == nullptr) MSG_INTERNAL_ERROR::report("aux_mux != NULL", "FABGEN3", path, line);
  } else {
    // Each horizontal cell maps its lines in its own first stage, so the codes written here touch
    // this instance alone, whereas aux 0 serves all cells of the group.
    ASMDB_HETEROGENEOUS_ENCODED_MUX* heterogeneous = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(first_stage);
    if (heterogeneous != nullptr)
      codes = heterogeneous->get_mapping_mux();
    else
      MSG_INTERNAL_ERROR::report("heterogeneous_mux != NULL", "FABGEN3", path, line);
  }
  unsigned kept[3];
  FABGEN3_VESKA_RBA_LEIM_MAP::keep_written_entries(line_index, faulty_entries, kept);
  if (codes != nullptr) {
    // Iterates by reference because an out-of-range line is replaced in `kept` itself. Both the
    // LEIM map and the code loop then skip it, while the valid lines of the same triple are still
    // written.
    for (unsigned& lab_line : kept) {
      if (lab_line == FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE || lab_line < codes->get_size()) continue;
      MSG_INTERNAL_ERROR::report("line_index < mapping_mux->get_size()", "FABGEN3", path, line);
      lab_line = FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE;
    }
  }
  // Stored after the range check and before the null test, so the LEIM map gets the triple even
  // when no code mux was found; the lines then went unchecked against a size.
  leim_map->store_line_indicies(leim_mux_id, kept);
  if (codes == nullptr) return;
  // For setting 5 a shared aux entry receives 5 and a heterogeneous entry 1 << 5 = 32. Constant
  // entries stand for no LAB line and get no code.
  for (const unsigned lab_line : kept) {
    if (lab_line == FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE) continue;
    if (shared_aux)
      group->set_aux_mux_bit_value(static_cast<int>(setting), lab_line, 0);
    else
      codes->set_bit_value(lab_line, static_cast<int>(1u << setting));
  }
}
