// Builds the SERDES and phase-alignment setting groups of a die, then sets their bits from
// configuration lines. The build turns the rows of GROUP_ROWS into groups through add_group; the
// reader looks up a line's bit name in RX_BITS or TX_BITS and sets one bit in the group that the
// row points to. The two halves meet only through the numbers for group type, index and block
// type, so a number changed in one table has to change in the other. The build must run first,
// because a bit whose group isn't found on the die is dropped without a report.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_serdes_dpa"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_serdes_dpa.h"

#include <string>

#include "fabgen3_bit_writes.h"
#include "fabgen3_durne_lines.h"
#include "fabgen3_serdes_dpa_rows.h"

namespace {

constexpr int RX = 128;
constexpr int TX = 129;
constexpr int BOTH = -1;  // a row of two groups: 128, then 129
constexpr int TX_LOOPBACK_TYPE = 2005;
// Must agree with the 0 to 9 range of the "RPI" row in TX_BITS: the build makes groups with these
// indexes and the reader finds one by the number in the bit name.
constexpr int NUM_TX_DATA_INVERTS = 10;

// The tables hold plain ints, and these casts turn them into the database's enum types at the
// point of use. The compiler therefore can't catch a wrong number in a row.
ASMDB_ARCH_GROUP_TYPE group_type(int type) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(type); }
ASMDB_ARCH_GROUP_BLOCK_TYPE block(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

// read_run passes a count of 1 with these arrays, so a second name added here has no effect until
// that count changes too.
const FABGEN3_DURNE_BLOCK_NAME RX_BLOCK[] = {{"DURNE_RX_DES", DURNE_NAME_EXACT}};
const FABGEN3_DURNE_BLOCK_NAME TX_BLOCK[] = {{"DURNE_TX_SER", DURNE_NAME_EXACT}};

// ---------------------------------------------------------------- group rows

enum SHAPE { DUMB, ENCODED, MAPPED, DATA_INVERTS };
// Marks a row that gets no default setting; a real default must never equal it.
constexpr int NO_DEFAULT = -1000;
// The shape decides which fields count: polarity for DUMB and DATA_INVERTS, width for ENCODED,
// mapped for MAPPED, where it must not be null. The other fields are placeholders that add_group
// doesn't read for that shape.
struct GROUP_ROW {
  const char* name;
  SHAPE shape;
  int type;
  bool polarity;  // DUMB
  int block_type;
  unsigned width;  // ENCODED
  const FABGEN3_SERDES_MAPPED_CODES* mapped;
  int default_setting;
};
// In the order of creation, one progress line a row.
// clang-format off
const GROUP_ROW GROUP_ROWS[] = {
    {"SERDES_RX_ROLLOVER_BITSLIP",       ENCODED,      2003, true,  RX,   4, nullptr, NO_DEFAULT},
    {"DPA_SOFT_CDR_ENABLE",              DUMB,         1989, true,  RX,   0, nullptr, NO_DEFAULT},
    {"ASMDB_AT_DPA_DESER_FACTOR",        ENCODED,      1990, true,  RX,   4, nullptr, NO_DEFAULT},
    {"DPA_HOLD_ENABLE",                  DUMB,         1981, true,  RX,   0, nullptr, NO_DEFAULT},
    {"DPA_RESET",                        DUMB,         2204, true,  RX,   0, nullptr, NO_DEFAULT},
    {"RX_DPA_SWITCH_ENABLE",             DUMB,         1982, true,  RX,   0, nullptr, NO_DEFAULT},
    {"DPA_ENABLE",                       DUMB,         1978, true,  RX,   0, nullptr, NO_DEFAULT},
    {"DPA_HOLD_FIFO_UNTIL_LOCK",         MAPPED,       1983, true,  RX,   0, &FABGEN3_SERDES_HOLD_FIFO_UNTIL_LOCK, NO_DEFAULT},
    {"RX_ENABLE_LOOPBACK_PATH",          DUMB,         2006, true,  BOTH, 0, nullptr, NO_DEFAULT},
    {"TX_ENABLE_LOOPBACK_PATH",          MAPPED,       2005, true,  BOTH, 0, &FABGEN3_SERDES_TX_LOOPBACK, NO_DEFAULT},
    {"DPA_ENABLE_INITIAL_PHASE_SELECT",  DUMB,         1991, true,  RX,   0, nullptr, NO_DEFAULT},
    {"DPA_SELECT_CLOCK_PHASE",           ENCODED,      1979, true,  RX,   3, nullptr, NO_DEFAULT},
    {"DPA_RISING_EDGE_DETECT",           DUMB,         1988, true,  RX,   0, nullptr, NO_DEFAULT},
    {"RX_ENGR_DELAY",                    ENCODED,      1986, true,  RX,   2, nullptr, NO_DEFAULT},
    {"SERDES_RX_SELECT_FCLK",            ENCODED,      1999, true,  RX,   2, nullptr, NO_DEFAULT},
    {"ASMDB_AT_SERDES_RX_SELECT_LOADEN", ENCODED,      2000, true,  RX,   2, nullptr, NO_DEFAULT},
    {"RX_SELECT_CLK_EDGE_TRIGGER",       DUMB,         1998, true,  RX,   0, nullptr, NO_DEFAULT},
    {"DPA_WRAPBACK",                     DUMB,         1985, true,  RX,   0, nullptr, NO_DEFAULT},
    {"DPA_DEBUG",                        DUMB,         1984, true,  RX,   0, nullptr, NO_DEFAULT},
    {"DPA_UNLOCK_CONF",                  DUMB,         1980, true,  RX,   0, nullptr, NO_DEFAULT},
    {"DPA_PASS_CLK_UP_OR_DOWN",          MAPPED,       1993, true,  RX,   0, &FABGEN3_SERDES_PASS_CLK_UP_OR_DOWN, NO_DEFAULT},
    {"SERDES_INVERT_FCLK",               DUMB,         2004, false, TX,   0, nullptr, NO_DEFAULT},
    {"DPA_CLK_OUT_ENABLE",               DUMB,         1992, true,  RX,   0, nullptr, NO_DEFAULT},
    {"TX_ENGR_DELAY",                    ENCODED,      1987, true,  TX,   2, nullptr, NO_DEFAULT},
    {"ASMDB_AT_SERDES_TX_SELECT_FCLK",   ENCODED,      2001, true,  TX,   2, nullptr, NO_DEFAULT},
    {"ASMDB_AT_SERDES_TX_SELECT_LOADEN", ENCODED,      2002, true,  TX,   2, nullptr, NO_DEFAULT},
    {"SERDES_TX_SELECT_OUTPUT_SIGNAL",   MAPPED,       2017, true,  TX,   0, &FABGEN3_SERDES_TX_OUTPUT_SIGNAL, NO_DEFAULT},
    {"RX_DPA_BITSLIPCNTL_INVERT",        DUMB,         1974, true,  RX,   0, nullptr, NO_DEFAULT},
    {"RX_BITSLIP_RESET_INVERT",          DUMB,         1952, true,  RX,   0, nullptr, NO_DEFAULT},
    {"RX_DPA_RESET_INVERT",              DUMB,         1953, true,  RX,   0, nullptr, NO_DEFAULT},
    {"RX_DPA_HOLD_INVERT",               DUMB,         1954, true,  RX,   0, nullptr, NO_DEFAULT},
    {"RX_DPA_SWITCH_INVERT",             DUMB,         1955, true,  RX,   0, nullptr, NO_DEFAULT},
    {"RX_DPA_FIFO_RESET_INVERT",         DUMB,         1956, true,  RX,   0, nullptr, NO_DEFAULT},
    {"TX_DATA_INVERT",                   DATA_INVERTS, 2015, true,  TX,   0, nullptr, NO_DEFAULT},
    {"ASMDB_AT_VX_SCAN_CHAIN_BYPASS",    DUMB,         2474, true,  BOTH, 0, nullptr, 1},
};
// clang-format on

// The receiver's programmable-invert bits 0 to 5.
const int RX_INVERT_TYPES[] = {1953, 1954, 1955, 1956, 1952, 1974};

// ---------------------------------------------------------------- bit-name rules

using ROW = FABGEN3_SERDES_BIT_ROW;
// Tested in this order; the first that matches decides.
// clang-format off
const ROW RX_BITS[] = {
    {false, "RBSLIPCFG",  FABGEN3_SERDES_BIT_K,     2003, RX, 0, 3, FABGEN3_SERDES_RANGE_03},
    {true,  "RCDRENABLE", FABGEN3_SERDES_DUMB,      1989, RX, 0, 0, nullptr},
    {false, "RDEFACT",    FABGEN3_SERDES_BIT_K,     1990, RX, 0, 3, FABGEN3_SERDES_RANGE_03},
    {true,  "RDN",        FABGEN3_SERDES_FIXED_BIT, 1993, RX, 0, 0, nullptr},
    {true,  "RDPAHOLD",   FABGEN3_SERDES_DUMB,      1981, RX, 0, 0, nullptr},
    {true,  "RDPARST",    FABGEN3_SERDES_DUMB,      2204, RX, 0, 0, nullptr},
    {true,  "RDPASWITCH", FABGEN3_SERDES_DUMB,      1982, RX, 0, 0, nullptr},
    {true,  "RENDPA",     FABGEN3_SERDES_DUMB,      1978, RX, 0, 0, nullptr},
    {true,  "RFIFOLOCK",  FABGEN3_SERDES_BIT_K,     1983, RX, 0, 0, nullptr},
    {false, "RLOOPBACK",  FABGEN3_SERDES_LOOPBACK,  0,    RX, 1, 3, FABGEN3_SERDES_RANGE_13},
    {true,  "RPHENABLE",  FABGEN3_SERDES_DUMB,      1991, RX, 0, 0, nullptr},
    {false, "RPRST",      FABGEN3_SERDES_BIT_K,     1979, RX, 0, 2, FABGEN3_SERDES_RANGE_02},
    {true,  "RRISEDGE",   FABGEN3_SERDES_DUMB,      1988, RX, 0, 0, nullptr},
    {false, "RRXDLY",     FABGEN3_SERDES_BIT_K,     1986, RX, 0, 1, FABGEN3_SERDES_RANGE_01},
    {false, "RRXFCLKMX",  FABGEN3_SERDES_BIT_K,     1999, RX, 0, 1, FABGEN3_SERDES_RANGE_01},
    {false, "RRXLOADMX",  FABGEN3_SERDES_BIT_K,     2000, RX, 0, 1, FABGEN3_SERDES_RANGE_01},
    {true,  "RSELECT",    FABGEN3_SERDES_DUMB,      1998, RX, 0, 0, nullptr},
    {true,  "RTEST2",     FABGEN3_SERDES_DUMB,      1985, RX, 0, 0, nullptr},
    {true,  "RTEST",      FABGEN3_SERDES_DUMB,      1984, RX, 0, 0, nullptr},
    {true,  "RUNLOCK1",   FABGEN3_SERDES_DUMB,      1980, RX, 0, 0, nullptr},
    {true,  "RUP",        FABGEN3_SERDES_FIXED_BIT, 1993, RX, 1, 1, nullptr},
    {false, "RPI_DPA",    FABGEN3_SERDES_RX_INVERT, 0,    RX, 0, 5, nullptr},
    {false, "RSCANBYP",   FABGEN3_SERDES_DUMB,      2474, RX, 0, 0, nullptr},
};
// The block type in a row names the group's side, not the line's. "RDPACLKOUT" arrives on a
// transmitter line but sets type 1992, which GROUP_ROWS creates under the receiver, so its row
// says RX.
const ROW TX_BITS[] = {
    {true,  "RCLKPHASE",  FABGEN3_SERDES_DUMB,         2004, TX, 0, 0, nullptr},
    {true,  "RDPACLKOUT", FABGEN3_SERDES_DUMB,         1992, RX, 0, 0, nullptr},
    {false, "RLOOPBACK",  FABGEN3_SERDES_LOOPBACK,     0,    TX, 1, 3, FABGEN3_SERDES_RANGE_13},
    {false, "RTXDLY",     FABGEN3_SERDES_BIT_K,        1987, TX, 0, 1, FABGEN3_SERDES_RANGE_01},
    {false, "RTXFCLKMX",  FABGEN3_SERDES_BIT_K,        2001, TX, 0, 1, FABGEN3_SERDES_RANGE_01},
    {false, "RTXLOADMX",  FABGEN3_SERDES_BIT_K,        2002, TX, 0, 1, FABGEN3_SERDES_RANGE_01},
    {false, "RTXMODE",    FABGEN3_SERDES_BIT_K,        2017, TX, 0, 1, FABGEN3_SERDES_RANGE_01},
    {false, "RPI",        FABGEN3_SERDES_INDEXED_DUMB, 2015, TX, 0, 9, FABGEN3_SERDES_RANGE_09},
    {false, "RSCANBYP",   FABGEN3_SERDES_DUMB,         2474, TX, 0, 0, nullptr},
};
// clang-format on

void set_dumb(ASMDB_DIE* die, int type, int index, int block_type, int address) {
  // A group that isn't on the die is skipped silently. The index is -1 except for the transmitter
  // data inverts, and it must be the one add_group used.
  if (ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, group_type(type), index, block(block_type)))
    fabgen3_set_dumb_bit(group, address, 0);
}
// The STD groups here are all created with index -1, so the lookup needs only the type and the
// block type.
void set_std(ASMDB_DIE* die, int type, int block_type, unsigned bit, int address) {
  if (ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(type), -1, block(block_type)))
    fabgen3_set_std_bit(group, address, bit, 0, 0);
}

// One line's bit. A number that fails its range check is reported and writes nothing.
template <std::size_t N>
void read_bit(ASMDB_DIE* die, const ROW (&rows)[N], const std::string& name, int address) {
  // The cast makes a negative result a very large number, so an upper bound check also rejects it.
  const unsigned k = static_cast<unsigned>(fabgen_get_index_from_string_at_end(name));
  const ROW* row = fabgen3_find_serdes_bit_row(rows, name);
  if (row == nullptr) {
    fabgen3_report_unexpected_serdes_bit(name);
    return;
  }
  // Runs before the switch so that the cases can use k directly as a bit number or group index.
  // The ranges follow the group widths: "RDEFACT" accepts 0 to 3 because type 1990 is created with
  // width 4.
  if (!fabgen3_serdes_k_in_range(*row, k)) return;
  switch (row->action) {
    case FABGEN3_SERDES_DUMB:
      set_dumb(die, row->type, -1, row->block_type, address);
      break;
    case FABGEN3_SERDES_INDEXED_DUMB:
      // Here k selects the group, not a bit: "RPI" with number 7 sets the single bit of the type
      // 2015 group with index 7.
      set_dumb(die, row->type, static_cast<int>(k), row->block_type, address);
      break;
    case FABGEN3_SERDES_BIT_K:
      set_std(die, row->type, row->block_type, k, address);
      break;
    case FABGEN3_SERDES_FIXED_BIT:
      // The bit comes from the row, since these names don't supply it: "RDN" sets bit 0 and "RUP"
      // bit 1 of the same type 1993 group.
      set_std(die, row->type, row->block_type, row->first, address);
      break;
    // The braces give the constant below its own scope; without them the later case labels would
    // jump past its initialization, which C++ doesn't allow.
    case FABGEN3_SERDES_LOOPBACK: {
      // Both loopback groups of the line's own side.
      const FABGEN3_SERDES_LOOPBACK_BIT bit = fabgen3_serdes_loopback_bit(k, row->block_type, row->block_type);
      // The number on a loopback line decides the kind of group as well as the bit: type 2006 was
      // built as a DUMB group and type 2005 as a STD one, and each kind has its own lookup.
      if (bit.dumb)
        set_dumb(die, bit.type, -1, bit.block_type, address);
      else
        set_std(die, bit.type, bit.block_type, bit.bit, address);
      break;
    }
    case FABGEN3_SERDES_RX_INVERT:
      // The "RPI_DPA" row has no range entry, so its bound is tested here. It protects the array
      // index below: last is 5 and RX_INVERT_TYPES has six entries.
      if (k > row->last) {
        FABGEN3_REPORT("Unexpected programable invert index for the RX");
        break;
      }
      // The number picks a group type instead of an index. For example, 4 gives type 1952, the
      // group that GROUP_ROWS lists as RX_BITSLIP_RESET_INVERT.
      set_dumb(die, RX_INVERT_TYPES[k], -1, row->block_type, address);
      break;
    case FABGEN3_SERDES_CONSUMED:
      break;
  }
}

// The lines of one side's run.
template <std::size_t N>
bool read_run(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
              const FABGEN3_DURNE_BLOCK_NAME* block_name, const ROW (&rows)[N], std::string& name, bool more) {
  // The prefix of the first line has already been read when the loop starts, so the test looks at
  // the line that is waiting. When more is false on entry, the file and the parser aren't touched.
  while (more && fabgen3_durne_is_block_line(*parser, block_name, 1)) {
    // Created anew for each line and before the extraction, so that it covers just this line's
    // token.
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> name;
    // A line that ends before its bit name names no bit: it writes nothing.
    if (!refused.any()) read_bit(die, rows, name, parser->get_cram_bit_address());
    // Needed after a refused line as well; otherwise the parser would still hold the same block
    // name and the loop would not move on.
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}

// Creates one group and adds it to the die. The block type and index are passed separately because
// a row can stand for several groups: BOTH isn't a real block type, and the row doesn't hold the
// data invert indexes.
void add_group(ASMDB_DIE* die, const GROUP_ROW& row, int block_type, int index) {
  ASMDB_ARCH_GROUP_BASE* added = nullptr;
  if (row.shape == DUMB || row.shape == DATA_INVERTS) {
    // The only place where polarity is used. "SERDES_INVERT_FCLK" is the one row that passes
    // false.
    added = FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, group_type(row.type), 1u, row.polarity, index, block(block_type));
    die->add_arch_group(added);
  } else {
    ASMDB_ARCH_GROUP_STD* group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), 1u, 1u, index, block(block_type));
    if (row.shape == ENCODED) {
      // The width is the number of bits that the reader can set later, so it must cover the
      // highest number the matching bit row accepts.
      const ASMDB_ENCODED_MUX mux(row.width);
      group->add_mux(&mux, 0);
    } else {
      // The group keeps a copy of the mapped mux and takes the aux mux.
      ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, row.mapped->settings);
      const ASMDB_MAPPED_ENCODED_MUX mux(row.mapped->width, aux);
      group->add_mux(&mux, 0);
      // The aux mux has to be in the group before the codes are written, because the loop below
      // reaches it through the group. Each setting s receives the code at position s of the row's
      // table.
      group->add_aux_mux(aux, 0);
      for (unsigned s = 0; s < row.mapped->settings; ++s) group->set_aux_mux_bit_value(row.mapped->codes[s], s, 0);
    }
    die->add_arch_group(group);
    // No line supplies the transmitter loopback's second bit.
    if (row.type == TX_LOOPBACK_TYPE && block_type == TX) group->set_mux_bit_value(-5, 1, 0, 0);
    added = group;
  }
  // Comes last because the default setting refers to the finished group. The scan chain bypass row
  // is the only one with a default, and as it is a BOTH row it yields two settings of 1, one a
  // side.
  if (row.default_setting != NO_DEFAULT)
    die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, added, row.default_setting));
}

}  // namespace

void FABGEN3_DURNE_SERDES_DPA_BUILDER::build_serdes_dpa_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info) {
  (void)block_info;
  // The 35 rows make 47 groups: 31 rows give one each, the three BOTH rows give two each, and the
  // data invert row gives ten.
  for (const GROUP_ROW& row : GROUP_ROWS) {
    CERR << row.name << "\n";
    if (row.shape == DATA_INVERTS) {
      // These groups share a type and a block type and differ only in the index.
      for (int i = 0; i < NUM_TX_DATA_INVERTS; ++i) add_group(die, row, row.block_type, i);
    } else if (row.block_type == BOTH) {
      add_group(die, row, RX, -1);
      add_group(die, row, TX, -1);
    } else {
      add_group(die, row, row.block_type, -1);
    }
  }
}

// Expects the first line's prefix to have been read by the caller. A true result means that a line
// which neither run took is still waiting, with its prefix read, for the next reader in the chain.
bool FABGEN3_DURNE_SERDES_DPA_BUILDER::read_rba_cram_serdes_dpa(FABGEN_RBA_FILE& file,
                                                                FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                ASMDB_DIE* die) {
  std::string name;
  // Receiver lines are taken only before the transmitter lines. One that follows a transmitter
  // line ends the second run and is left waiting.
  const bool more = read_run(file, parser, die, RX_BLOCK, RX_BITS, name, true);
  // If the file ended in the first run, more is false and this call returns false at once.
  return read_run(file, parser, die, TX_BLOCK, TX_BITS, name, more);
}
