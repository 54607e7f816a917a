// Sorts a die's pads into kinds of IO cell, builds their configuration groups, and routes the IO
// lines of an RBA file's "$CRAM" and "$CFF" sections to those groups. The constructor's census
// gives the maps that turn a gid or pad name into a cell index, and both the build phase and the
// readers depend on them. A "$CRAM" line can feed several destinations at once, so the reader
// offers it in turn to the IO cell, transceiver interface, control block, OCT block and clock or
// PLL handlers. Caches and LEIM maps shared between lines live in one CRAM_STATE for the length of
// a single call.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_io"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_glevor_io.h"
#include "fabgen3_dirt_nodes.h"

#include <limits>
#include <map>
#include <vector>

#include "fabgen3_glevor.h"
#include "fabgen3_glevor_clocks.h"
#include "fabgen3_glevor_hssi.h"
#include "fabgen3_index_cache_holders.h"
#include "fabgen3_io_cell_lines.h"
#include "fabgen3_io_cram_runs.h"
#include "fabgen3_name_numbers.h"
#include "fabgen3_rba_frame.h"
#include "fabgen3_refused_tokens.h"
#include "fabgen3_reported_line.h"
#include "fabgen3_veska_leim_map.h"

namespace {

using BLOCK_TYPE = ASMDB_ARCH_GROUP_BLOCK_TYPE;

// The cast does no range check, so the number given must be the host's own code for the block
// type.
constexpr BLOCK_TYPE block(int b) { return static_cast<BLOCK_TYPE>(b); }
constexpr DEV_PAD_BOOL_DATA_ENUM pad_bool(int n) { return static_cast<DEV_PAD_BOOL_DATA_ENUM>(n); }

// These codes are used in two directions: the census passes them to the host when it files the pad
// classes, and the readers compare them with the block type that comes back for a gid. A changed
// number has to hold for both.
const BLOCK_TYPE DEDPROG_BLOCK = block(3);
const BLOCK_TYPE HIO_BLOCK = block(4);
const BLOCK_TYPE VIO_BLOCK = block(5);
const BLOCK_TYPE JTAG_BLOCK = block(8);
const BLOCK_TYPE CLK_BLOCK = block(59);
const BLOCK_TYPE NEG_CLK_BLOCK = block(60);
const BLOCK_TYPE HSSI_INPUT_BLOCK = block(63);
const BLOCK_TYPE HSSI_OUTPUT_BLOCK = block(64);

// Node of the information tree under which the host files the pad classes.
const ASMDB_DIRT_TYPE IO_DIRT_TYPE = static_cast<ASMDB_DIRT_TYPE>(23);

// Pad boolean items of the census.
enum : int {
  // Item numbers of the host's pad booleans. The four side items are used in the negative by the
  // census: a pad is placed by the sides it is not on.
  PAD_TOP = 1,
  PAD_BOTTOM = 2,
  PAD_LEFT = 3,
  PAD_RIGHT = 4,
  PAD_IO = 8,
  PAD_CLOCK = 9,
  PAD_JTAG = 47,
  PAD_DEDPROG = 55,
  PAD_LVDS_POSITIVE = 63,
  PAD_HSSI_INPUT = 65,
  PAD_HSSI_OUTPUT = 66
};
const DEV_PAD_INT_DATA_ENUM PAD_INT_GID = static_cast<DEV_PAD_INT_DATA_ENUM>(0);
const DEV_PAD_STRING_DATA_ENUM PAD_STRING_NAME = static_cast<DEV_PAD_STRING_DATA_ENUM>(5);

// The transceiver interface groups take 14 first-stage muxes and a second stage of 2,
// whatever the HIO lines give.
const unsigned HSSI_INTERFACE_LINES = 14;
const unsigned HSSI_LEIM_INPUTS = 2;

constexpr unsigned CONSTANT_LINE = FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE;
const BLOCK_TYPE FAST_PLL_BLOCK = block(42);
const BLOCK_TYPE GENERAL_PLL_BLOCK = block(44);
// The control block's instance and block type as the reader hands them on.
const unsigned CB_INDEX = 0;
const BLOCK_TYPE CB_BLOCK = block(7);
// The IO element of a "$CRAM" line's place; its pad lies at sub-location 7 x the pad number.
const DEV_ELEMENT_ENUM IO_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(602);
// Pad number 0 lies at sub-location 0, pad 1 at 7 and pad 3 at 21.
const unsigned IO_SUBLOCATION_STEP = 7;
// An HIO pad with this boolean valid and set uses the second HIO set of caches and map.
const int PAD_HIO_SET = 4;

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
// compare() clamps the length to the text's end, so a text shorter than the part compares unequal
// instead of throwing: "HSS" does not begin with "HSSI".
bool begins_with(const std::string& text, const char* part) {
  return text.compare(0, std::char_traits<char>::length(part), part) == 0;
}
bool is_prefix(const std::string& prefix, const char* name) { return gen_strcmp(prefix.c_str(), name) == 0; }
// The cast means that a negative result of the host helper would come out as a very large number:
// -1 becomes 4294967295 with a 32-bit unsigned.
unsigned number_at_end(const std::string& name) {
  return static_cast<unsigned>(fabgen_get_index_from_string_at_end(name));
}

// A line of a vertical IO row names the cell one row below its Y. Y comes from the file: the
// smallest int has no row below it and stays as it is, a place outside the die like any other.
void lower_y(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) {
  // Changes the parser itself, so it must run once per line and before a place is worked out from
  // it: a second call would move the cell another row down. Y 5 becomes 4. The test is needed
  // because subtracting from the smallest int is signed overflow, which is undefined.
  if (parser->get_y() != std::numeric_limits<int>::min()) parser->set_y(parser->get_y() - 1);
}

// The control block's tile name on each device; a second name beginning with it names a
// control-block input.
struct CB_TILE {
  int device;
  const char* tile;
};
// Tiles are written here without leading zeros, because begins_with_tile drops zeros from the name
// alone; "R01C33" in this table would match nothing. A device that is not listed has no
// control-block inputs at all.
const CB_TILE CB_TILES[] = {{297, "R1C33"}, {298, "R6C52"}, {300, "R1C81"}, {303, "R13C117"}};

// Whether the name begins with the tile's name, its row and column compared as numbers: a
// leading zero is how a number is written, so "R01C033_ED_CLK" lies on tile "R1C33".
bool begins_with_tile(const std::string& name, const char* tile) {
  // i walks the name and j the tile; they part when zeros are skipped. For "R01C033_ED_CLK"
  // against "R1C33", i jumps from 1 to 2 at the row and from 4 to 5 at the column, and the five
  // tile characters then match.
  std::size_t i = 0;
  for (std::size_t j = 0; tile[j] != '\0'; ++j, ++i) {
    // Zeros are dropped just at the start of a number, which is a tile digit with no digit before
    // it. The last zero stays when no digit follows it, so a plain 0 still compares as 0.
    if (fabgen3_is_digit(tile[j]) && (j == 0 || !fabgen3_is_digit(tile[j - 1])))
      while (i + 1 < name.size() && name[i] == '0' && fabgen3_is_digit(name[i + 1])) ++i;
    // The length test comes first, since the name may end before the tile does; such a name does
    // not match.
    if (i >= name.size() || name[i] != tile[j]) return false;
  }
  return true;
}

// "$CFF" pad bits. The number a name carries must name a bit of its mux: RINBUF 4 bits,
// RPCDN 8 (bit 8 of its mux is "RPCDNEXTRA"'s), RPCDP 8, RPCDSR 2, RLVDSA 2 (named 1 and 2),
// RLVDSB 3.
const char* const IO_IGNORED_BITS[] = {"RDEBUG",  "REXTRA",  "REXTRA0", "REXTRA1", "REXTRA2",
                                       "REXTRA3", "REXTRA4", "REXTRA5", "RUNUSED", "UNUSED"};
// Shorter than the IO list: it stops at "REXTRA2" and has neither of the unused names, so a clock
// pad's table treats fewer names as ignorable.
const char* const CLOCK_PAD_IGNORED_BITS[] = {"RDEBUG", "REXTRA", "REXTRA0", "REXTRA1", "REXTRA2"};
// clang-format off
const FABGEN3_IO_CFF_ROW HIO_CFF_ROWS[] = {
  {IO_CFF_IS,       "RPULLUP",    302, true,  IO_CFF_FIXED,            0, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RAMBH",      301, true,  IO_CFF_FIXED,            0, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "ROPDRAIN",   502, false, IO_CFF_FIXED,            1, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RLVDSIE",    250, false, IO_CFF_FIXED,            3, IO_CFF_PARTNER_ALSO},
  {IO_CFF_IS,       "RLVDSOE",    249, true,  IO_CFF_FIXED,            0, IO_CFF_PARTNER_ALSO},
  {IO_CFF_CONTAINS, "RINBUF",     250, false, IO_CFF_FROM_NAME,        3, IO_CFF_PARTNER_NONE},
  {IO_CFF_CONTAINS, "RSSTL2IE",   250, false, IO_CFF_FIXED,            2, IO_CFF_PARTNER_NONE},
  {IO_CFF_CONTAINS, "RPCDNEXTRA", 243, false, IO_CFF_FIXED,            8, IO_CFF_PARTNER_NONE},
  {IO_CFF_CONTAINS, "RPCDN",      243, false, IO_CFF_FROM_NAME,        7, IO_CFF_PARTNER_NONE},
  {IO_CFF_CONTAINS, "RPCDP",      244, false, IO_CFF_FROM_NAME,        7, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RPCI",       242, true,  IO_CFF_FIXED,            0, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RPDLY",      303, false, IO_CFF_FIXED,            1, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RNDLY",      303, false, IO_CFF_FIXED,            0, IO_CFF_PARTNER_NONE},
  {IO_CFF_CONTAINS, "RPCDSR",     229, false, IO_CFF_FROM_NAME,        1, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RLVDSA3",    0,   false, IO_CFF_FIXED,            0, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RLVDSA0",    232, true,  IO_CFF_FIXED,            0, IO_CFF_PARTNER_ALSO},
  {IO_CFF_CONTAINS, "RLVDSA",     231, false, IO_CFF_FROM_NAME_LESS_1, 1, IO_CFF_PARTNER_ALSO},
  {IO_CFF_IS,       "RLVDSB3",    0,   false, IO_CFF_FIXED,            0, IO_CFF_PARTNER_NONE},
  {IO_CFF_CONTAINS, "RLVDSB",     230, false, IO_CFF_FROM_NAME,        2, IO_CFF_PARTNER_ALSO},
  {IO_CFF_IS,       "ROCTSEL",    152, true,  IO_CFF_FIXED,            0, IO_CFF_PARTNER_NONE},
  {IO_CFF_ONE_OF,   nullptr,      0,   false, IO_CFF_FIXED,            0, IO_CFF_PARTNER_NONE},
};
// Differs from the HIO table in having two rows for the PLL clock output, no "RLVDSA" or "RLVDSB"
// rows, and a required partner for "RLVDSIE" and "RLVDSOE". A name that contains "RPCDNEXTRA" also
// contains "RPCDN", so the longer one stands first; keep that order when adding rows. Where the
// bit comes from the name, the number before the partner column is the highest one: 3 for the four
// bits of "RINBUF".
const FABGEN3_IO_CFF_ROW VIO_CFF_ROWS[] = {
  {IO_CFF_IS,       "RPLLCLKOUT",  149, true,  IO_CFF_FIXED,     0, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RPLLCLKOUT0", 149, true,  IO_CFF_FIXED,     0, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RPULLUP",     302, true,  IO_CFF_FIXED,     0, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RAMBH",       301, true,  IO_CFF_FIXED,     0, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "ROPDRAIN",    502, false, IO_CFF_FIXED,     1, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RLVDSIE",     250, false, IO_CFF_FIXED,     3, IO_CFF_PARTNER_REQUIRED},
  {IO_CFF_IS,       "RLVDSOE",     249, true,  IO_CFF_FIXED,     0, IO_CFF_PARTNER_REQUIRED},
  {IO_CFF_CONTAINS, "RINBUF",      250, false, IO_CFF_FROM_NAME, 3, IO_CFF_PARTNER_NONE},
  {IO_CFF_CONTAINS, "RSSTL2IE",    250, false, IO_CFF_FIXED,     2, IO_CFF_PARTNER_NONE},
  {IO_CFF_CONTAINS, "RPCDNEXTRA",  243, false, IO_CFF_FIXED,     8, IO_CFF_PARTNER_NONE},
  {IO_CFF_CONTAINS, "RPCDN",       243, false, IO_CFF_FROM_NAME, 7, IO_CFF_PARTNER_NONE},
  {IO_CFF_CONTAINS, "RPCDP",       244, false, IO_CFF_FROM_NAME, 7, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RPCI",        242, true,  IO_CFF_FIXED,     0, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RPDLY",       303, false, IO_CFF_FIXED,     1, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RNDLY",       303, false, IO_CFF_FIXED,     0, IO_CFF_PARTNER_NONE},
  {IO_CFF_CONTAINS, "RPCDSR",      229, false, IO_CFF_FROM_NAME, 1, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "ROCTSEL",     152, true,  IO_CFF_FIXED,     0, IO_CFF_PARTNER_NONE},
  {IO_CFF_ONE_OF,   nullptr,       0,   false, IO_CFF_FIXED,     0, IO_CFF_PARTNER_NONE},
};
// Clock pads have four named bits and the closing row. "RLVDSIE" carries its own partner mode
// here, different from the modes in the HIO and VIO tables.
const FABGEN3_IO_CFF_ROW CLOCK_PAD_CFF_ROWS[] = {
  {IO_CFF_IS,       "RLVDSIE",  250, false, IO_CFF_FIXED,     3, IO_CFF_PARTNER_CLOCK_PAD_ONLY},
  {IO_CFF_CONTAINS, "RINBUF",   250, false, IO_CFF_FROM_NAME, 3, IO_CFF_PARTNER_NONE},
  {IO_CFF_CONTAINS, "RSSTL2IE", 250, false, IO_CFF_FIXED,     2, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RPCI",     242, true,  IO_CFF_FIXED,     0, IO_CFF_PARTNER_NONE},
  {IO_CFF_ONE_OF,   nullptr,    0,   false, IO_CFF_FIXED,     0, IO_CFF_PARTNER_NONE},
};
// clang-format on
const FABGEN3_IO_CFF_TABLE HIO_CFF_TABLE = {HIO_CFF_ROWS, sizeof(HIO_CFF_ROWS) / sizeof(HIO_CFF_ROWS[0]),
                                            IO_IGNORED_BITS, sizeof(IO_IGNORED_BITS) / sizeof(IO_IGNORED_BITS[0])};
// The row count comes from the array's size, so a row added to the table is counted without a
// change here. This works on the arrays themselves; a pointer in their place would give a wrong
// count.
const FABGEN3_IO_CFF_TABLE VIO_CFF_TABLE = {VIO_CFF_ROWS, sizeof(VIO_CFF_ROWS) / sizeof(VIO_CFF_ROWS[0]),
                                            IO_IGNORED_BITS, sizeof(IO_IGNORED_BITS) / sizeof(IO_IGNORED_BITS[0])};
const FABGEN3_IO_CFF_TABLE CLOCK_PAD_CFF_TABLE = {
    CLOCK_PAD_CFF_ROWS, sizeof(CLOCK_PAD_CFF_ROWS) / sizeof(CLOCK_PAD_CFF_ROWS[0]), CLOCK_PAD_IGNORED_BITS,
    sizeof(CLOCK_PAD_IGNORED_BITS) / sizeof(CLOCK_PAD_IGNORED_BITS[0])};
// The order is HIO, VIO, clock pad. The three tables are handed on together, and the block type of
// the cell goes with them to the bit reader.
const FABGEN3_IO_CFF_TABLES CFF_TABLES = {&HIO_CFF_TABLE, &VIO_CFF_TABLE, &CLOCK_PAD_CFF_TABLE};

}  // namespace

// ================================================================ construction

FABGEN3_GLEVOR_IO_BUILDER::FABGEN3_GLEVOR_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                     const DEV_PAD_INFO* pad_info, ASMDB_DIRT_INNER* dirt,
                                                     FABGEN_UNIFIED_BUILDER* unified_builder,
                                                     FABGEN3_GLEVOR_RBA_COORD_MAP* rba_coord_map)
    : m_basic_info(basic_info),
      m_die_info(die_info),
      m_pad_info(pad_info),
      m_dirt(dirt),
      m_unified_builder(unified_builder),
      m_rba_coord_map(rba_coord_map) {
  // The location is fetched for the check below and not kept. Without basic info it is null and
  // the check reports it.
  const DEV_LOCATION_DESC* loc_desc =
      m_basic_info != nullptr ? m_basic_info->get_location_by_enum(DEV_LOCATION_X) : nullptr;
  // FABGEN3_CHECK gives back the result of its test, and later code branches on that. Here the
  // result is dropped, so construction goes on after a failed check.
  FABGEN3_CHECK(loc_desc != nullptr, "loc_desc != NULL");
  FABGEN3_CHECK(m_dirt != nullptr, "m_dirt != NULL");

  // The pad classes are filed under the node of type 23, made when the tree has none.
  // Without a tree the census still runs, with no node to file under.
  ASMDB_DIRT_INNER* io_node = fabgen3_find_or_add_inner_child(m_dirt, IO_DIRT_TYPE);

  // The host fills plain maps; the builder keeps them on the tracked heap.
  std::map<unsigned, unsigned> pins;
  // Moves one class into its member map and empties the shared map for the next class. Without the
  // clear, the pads of one census would be carried into the following one and counted twice.
  auto keep = [&pins](PIN_INDEX_MAP& map) {
    map.insert(pins.begin(), pins.end());
    pins.clear();
  };
  // The false after an item asks for pads where that boolean is not set. HIO cells are therefore
  // the IO pads that are on neither the top nor the bottom, and the VIO cells below are those on
  // neither the left nor the right.
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_IO), pad_bool(PAD_TOP), false, pad_bool(PAD_BOTTOM), false,
                                        m_pad_info, io_node, HIO_BLOCK);
  keep(m_gid_to_hio_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_IO), pad_bool(PAD_LEFT), false, pad_bool(PAD_RIGHT), false,
                                        m_pad_info, io_node, VIO_BLOCK);
  keep(m_gid_to_vio_map);
  // Both clock classes start from the same clock boolean and are split by the LVDS-positive one:
  // true here, false for the negative class. A clock pad thus falls in one of the two.
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_CLOCK), pad_bool(PAD_LVDS_POSITIVE), true, m_pad_info,
                                        io_node, CLK_BLOCK);
  keep(m_gid_to_clk_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_CLOCK), pad_bool(PAD_LVDS_POSITIVE), false, m_pad_info,
                                        io_node, NEG_CLK_BLOCK);
  keep(m_gid_to_neg_clk_map);
  // JTAG and dedicated programming pads are picked by a single boolean, with no second condition
  // to keep them apart from other classes. The total check further down is what shows an overlap.
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_JTAG), m_pad_info, io_node, JTAG_BLOCK);
  keep(m_gid_to_jtag_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_DEDPROG), m_pad_info, io_node, DEDPROG_BLOCK);
  keep(m_gid_to_dedprog_map);
  // Transceiver pads that are not clock pads: counted, not kept.
  std::map<unsigned, unsigned> hssi_input;
  std::map<unsigned, unsigned> hssi_output;
  // Clock pads are left out because the two clock classes have counted them already. These maps
  // serve for their sizes, but the host still gets the node to file the classes under.
  fabgen_construct_gid_to_pin_index_map(hssi_input, pad_bool(PAD_HSSI_INPUT), pad_bool(PAD_CLOCK), false, m_pad_info,
                                        io_node, HSSI_INPUT_BLOCK);
  fabgen_construct_gid_to_pin_index_map(hssi_output, pad_bool(PAD_HSSI_OUTPUT), pad_bool(PAD_CLOCK), false, m_pad_info,
                                        io_node, HSSI_OUTPUT_BLOCK);

  // The eight kinds together are expected to account for every pad.
  const std::size_t num_hio = m_gid_to_hio_map.size();
  const std::size_t num_vio = m_gid_to_vio_map.size();
  const std::size_t num_clk = m_gid_to_clk_map.size();
  const std::size_t num_neg_clk = m_gid_to_neg_clk_map.size();
  const std::size_t num_jtag = m_gid_to_jtag_map.size();
  const std::size_t num_dedprog = m_gid_to_dedprog_map.size();
  const std::size_t num_hssi_input = hssi_input.size();
  const std::size_t num_hssi_output = hssi_output.size();
  // Zero without pad info, which also keeps the loop below from touching the null pointer.
  const unsigned total_pads = m_pad_info != nullptr ? m_pad_info->get_number_of_pads() : 0;
  // A pad that falls in two classes raises the sum, and a pad in none lowers it. With 100 pads of
  // which one is both JTAG and IO, the sum would be 101 and the check would report it; the maps
  // stay as they are.
  FABGEN3_CHECK(total_pads == num_hio + num_vio + num_clk + num_neg_clk + num_jtag + num_dedprog + num_hssi_input +
                                  num_hssi_output,
                "total_pads == num_hio + num_vio + num_clk + num_neg_clk + num_jtag + num_dedprog + num_hssi_input + "
                "num_hssi_output");

  FABGEN3_CHECK(m_padname_gid_map.size() == 0, "m_padname_gid_map.size() == 0");
  FABGEN3_CHECK(dirt != nullptr, "dirt != NULL");

  // Every pad's name to its gid; a later pad of the same name wins, and a pad without a gid
  // is still entered.
  for (unsigned i = 0; i < total_pads; ++i) {
    const DEV_PAD* pad = m_pad_info->get_pad(i);
    if (pad == nullptr) continue;
    const unsigned pad_gid = static_cast<unsigned>(pad->get_int_data(PAD_INT_GID));
    const std::string pad_name = pad->get_string_data(PAD_STRING_NAME);
    // Reports and carries on, so the name is entered with the illegal gid. The "$CFF" reader can
    // then tell a known pad without a gid, which it drops quietly, from an unknown name, which it
    // reports.
    FABGEN3_CHECK(pad_gid != DEV_ILLEGAL_GLOBAL_ID, "pad_gid != DEV_ILLEGAL_GLOBAL_ID");
    m_padname_gid_map[pad_name] = pad_gid;
  }
}

FABGEN3_GLEVOR_IO_BUILDER::~FABGEN3_GLEVOR_IO_BUILDER() {}

// Discards its text. Callers may leave their calls in place, at the cost of making the string.
void FABGEN3_GLEVOR_IO_BUILDER::print_debug(std::string text) const { (void)text; }

void FABGEN3_GLEVOR_IO_BUILDER::print_debug_current_rba_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                             std::string text,
                                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  (void)parser;
  (void)text;
  (void)block_type;
}

bool FABGEN3_GLEVOR_IO_BUILDER::is_clkout_pad(DEV_PAD* pad) { return fabgen3_is_clkout_pad(pad); }

// The result points into this builder's maps and copies none of them, so it must not outlive the
// builder. The pointers are given by position, in the order of the struct's fields. Transceiver
// pads have no entry.
FABGEN3_IO_PAD_CLASSES FABGEN3_GLEVOR_IO_BUILDER::pad_classes() const {
  return {m_pad_info,         &m_gid_to_hio_map,    &m_gid_to_vio_map, &m_gid_to_clk_map, &m_gid_to_neg_clk_map,
          &m_gid_to_jtag_map, &m_gid_to_dedprog_map};
}

FABGEN3_IO_CELL_GROUPS FABGEN3_GLEVOR_IO_BUILDER::cell_groups() const {
  // GLEVOR's vertical IOs are the ones whose boolean 87 removes bits; they lose the bus hold
  // with -3, and the termination control select too.
  static const FABGEN3_IO_CELL_VARIANT kVariant = {VIO_BLOCK, -3, true};
  // A new helper is made on each call, so it sees the maps as they are at that moment. The variant
  // is static, so it outlasts the helpers made from it.
  return FABGEN3_IO_CELL_GROUPS(pad_classes(), kVariant, FABGEN3_THIS_FILE);
}

// ================================================================ pads to cells

int32_t FABGEN3_GLEVOR_IO_BUILDER::calculate_io_type_and_index(const unsigned& gid,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const {
  // Set before the first exit, so a caller does not see a block type left from an earlier call
  // when the result is -1.
  block_type = block(0);
  // An illegal gid returns without a report, unlike a gid that names a pad of no known class,
  // which is reported at the end.
  if (gid == DEV_ILLEGAL_GLOBAL_ID) return -1;
  const int32_t index = cell_groups().find_cell(gid, block_type);
  if (index >= 0) return index;
  // A gid of no pad shows an empty name.
  const DEV_PAD* pad = m_pad_info != nullptr ? m_pad_info->get_pad_by_global_id(gid) : nullptr;
  // Without pad info the message falls back to pad -1 and an empty name.
  const int pad_id = m_pad_info != nullptr ? static_cast<int>(m_pad_info->get_pad_id_by_global_id(gid)) : -1;
  const std::string name = pad != nullptr ? pad->get_string_data(PAD_STRING_NAME) : std::string();
  std::string message;
  stl_sprintf(message, "Illegal io!  pad: %d - %s", pad_id, name.c_str());
  FABGEN3_REPORT(message.c_str());
  return -1;
}

// ================================================================ build phase

void FABGEN3_GLEVOR_IO_BUILDER::build_io_groups(ASMDB_DIE* die) {
  // The census fixes the number of groups: one count per class, taken from the size of its map.
  // The pad classes must therefore be complete before this runs, which the constructor sees to.
  const unsigned num_hio = static_cast<unsigned>(m_gid_to_hio_map.size());
  const unsigned num_vio = static_cast<unsigned>(m_gid_to_vio_map.size());
  const unsigned num_clk = static_cast<unsigned>(m_gid_to_clk_map.size());
  const unsigned num_neg_clk = static_cast<unsigned>(m_gid_to_neg_clk_map.size());
  // The "$CRAM" reader asks for the same two counts under the same names and uses them as the
  // limit for LAB line numbers. The two places must stay in step, or lines would be checked
  // against a size the muxes were not built with.
  const unsigned hio_lines = fabgen_get_num_associated_lablines("HIOL");
  const unsigned vio_lines = fabgen_get_num_associated_lablines("VIO");
  // One first-stage mux per group of up to three LAB lines.
  const unsigned hio_first_stage = (hio_lines + 2) / 3;
  // Adding 2 before dividing rounds up: 40, 41 and 42 lines give 14 muxes, 43 give 15, and no
  // lines give none.
  const unsigned vio_first_stage = (vio_lines + 2) / 3;
  const unsigned second_stage = 2;

  build_io_pia_input_mux_archgroups(die, num_hio, HIO_BLOCK, hio_lines, hio_first_stage, second_stage);
  build_io_pia_input_mux_archgroups(die, num_vio, VIO_BLOCK, vio_lines, vio_first_stage, second_stage);
  build_io_cell_cfg_archgroups(die, num_hio, HIO_BLOCK);
  build_io_cell_cfg_archgroups(die, num_vio, VIO_BLOCK);
  build_io_cell_fast_muxes(die, num_hio, HIO_BLOCK);
  build_io_cell_fast_muxes(die, num_vio, VIO_BLOCK);
  build_io_buffer_cff_archgroups(die, num_hio, HIO_BLOCK);
  build_io_buffer_cff_archgroups(die, num_vio, VIO_BLOCK);
  // Of the group kinds built here, the two clock classes get the buffer groups alone; they have no
  // input muxes, cell configuration or fast muxes. JTAG and dedicated programming pads get no
  // groups from this method.
  build_io_buffer_cff_archgroups(die, num_clk, CLK_BLOCK);
  build_io_buffer_cff_archgroups(die, num_neg_clk, NEG_CLK_BLOCK);
  build_oct_calibration_archgroups(die);
  // The OCT interface is sized like an HIO cell, from the horizontal LAB lines and first stage.
  build_oct_calibration_interface_archgroups(die, hio_lines, hio_first_stage, second_stage);

  // An owner that is not the GLEVOR family builder has no transceivers to connect.
  FABGEN3_GLEVOR_UNIFIED_BUILDER* glevor =
      m_unified_builder != nullptr ? m_unified_builder->cast_to_glevor_unified_builder() : nullptr;
  if (glevor == nullptr || glevor->m_hssi_builder == nullptr) return;
  // The LAB lines are the HIO ones, but both stage sizes are the fixed constants and not the
  // values worked out above.
  glevor->m_hssi_builder->build_hssi_interface_archgroups(die, hio_lines, HSSI_INTERFACE_LINES, HSSI_LEIM_INPUTS);
}

void FABGEN3_GLEVOR_IO_BUILDER::build_io_pia_input_mux_archgroups(ASMDB_DIE* die, unsigned count,
                                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                  unsigned num_lab_lines, unsigned num_first_stage,
                                                                  unsigned num_second_stage) {
  cell_groups().build_pia_input_muxes(die, count, block_type, num_lab_lines, num_first_stage, num_second_stage);
}

void FABGEN3_GLEVOR_IO_BUILDER::build_io_cell_cfg_archgroups(ASMDB_DIE* die, unsigned count,
                                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  cell_groups().build_cell_cfg(die, count, block_type);
}

void FABGEN3_GLEVOR_IO_BUILDER::build_io_cell_fast_muxes(ASMDB_DIE* die, unsigned count,
                                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  cell_groups().build_fast_muxes(die, count, block_type);
}

void FABGEN3_GLEVOR_IO_BUILDER::build_io_buffer_cff_archgroups(ASMDB_DIE* die, unsigned count,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  cell_groups().build_buffers(die, count, block_type);
}

// ================================================================ pads and IO cell lines

int32_t FABGEN3_GLEVOR_IO_BUILDER::calculate_lvds_index(const unsigned& gid,
                                                        ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const {
  return fabgen3_find_io_lvds_partner(pad_classes(), gid, block_type, FABGEN3_THIS_FILE);
}

uint32_t FABGEN3_GLEVOR_IO_BUILDER::calculate_leim_mux_id(bool is_vio, const std::string& signal_name) const {
  return fabgen3_io_leim_mux_id(is_vio, signal_name, FABGEN3_THIS_FILE);
}

// The HIO and VIO versions call the same shared handler and differ in one argument, the flag
// before the file name: false here, true for the vertical one.
void FABGEN3_GLEVOR_IO_BUILDER::handle_ioim1_for_hio(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                     const std::string& signal_name, unsigned* line_index,
                                                     unsigned io_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                     FABGEN_MUX_INDEX_CACHE* const* caches,
                                                     FABGEN3_VESKA_RBA_LEIM_MAP* leim_map, unsigned faulty_entries) {
  fabgen3_handle_io_leim_1(parser, die, signal_name, line_index, io_index, block_type, caches, leim_map, faulty_entries,
                           false, FABGEN3_THIS_FILE);
}

void FABGEN3_GLEVOR_IO_BUILDER::handle_ioim1_for_vio(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                     const std::string& signal_name, unsigned* line_index,
                                                     unsigned io_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                     FABGEN_MUX_INDEX_CACHE* const* caches,
                                                     FABGEN3_VESKA_RBA_LEIM_MAP* leim_map, unsigned faulty_entries) {
  fabgen3_handle_io_leim_1(parser, die, signal_name, line_index, io_index, block_type, caches, leim_map, faulty_entries,
                           true, FABGEN3_THIS_FILE);
}

void FABGEN3_GLEVOR_IO_BUILDER::handle_ioim2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                             const std::string& signal_name, unsigned stage2_bit, unsigned io_index,
                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                             FABGEN3_VESKA_RBA_LEIM_MAP* leim_map, unsigned leim_mux_id, bool is_vio) {
  fabgen3_handle_io_leim_2(parser, die, signal_name, stage2_bit, io_index, block_type, leim_map, leim_mux_id, is_vio,
                           FABGEN3_THIS_FILE);
}

void FABGEN3_GLEVOR_IO_BUILDER::handle_dcd_mux_for_strict_io_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                       ASMDB_DIE* die, const std::string& source_name,
                                                                       const std::string& kind_name,
                                                                       unsigned source_index, unsigned io_index,
                                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  fabgen3_handle_io_dcd_mux(parser, die, source_name, kind_name, source_index, io_index, block_type, FABGEN3_THIS_FILE);
}

void FABGEN3_GLEVOR_IO_BUILDER::handle_dcd_cfg_rio_for_strict_io_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                           ASMDB_DIE* die,
                                                                           const std::string& config_name,
                                                                           unsigned io_index,
                                                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  fabgen3_handle_io_dcd_cfg(parser, die, config_name, io_index, block_type, FABGEN3_THIS_FILE);
}

// ================================================================ "$CRAM" reader

// Everything one call keeps: the caches and LEIM maps of every destination instance, and the
// tokens of the current line (reused, so a line allocates nothing).
struct FABGEN3_GLEVOR_IO_BUILDER::CRAM_STATE {
  using CACHE = FABGEN_MUX_INDEX_CACHE;
  using MAP = FABGEN3_VESKA_RBA_LEIM_MAP;

  // Chooses the control block's tile. The default 0 is in no row of the tile table, so no line is
  // taken for a control-block input.
  unsigned device = 0;
  unsigned hio_lines = 0;
  unsigned vio_lines = 0;
  FABGEN3_GLEVOR_UNIFIED_BUILDER* glevor = nullptr;  // null: no clock or transceiver call
  // The transceiver builder when its interface groups were built on this die, else null: a
  // die without them (logic-array blocks alone) gets no interface line or fill-in.
  FABGEN3_GLEVOR_HSSI_BUILDER* hssi = nullptr;

  // The first index is the HIO set from hio_set_of and the second the input signal. The two sets
  // have separate caches and maps, so lines for pads of different sets do not mix.
  CACHE* hio_caches[2][NUM_IO_INPUT_SIGNALS] = {};
  MAP* hio_maps[2] = {};
  CACHE* vio_caches[NUM_IO_INPUT_SIGNALS] = {};
  MAP* vio_map = nullptr;
  std::vector<CACHE*> clkmux_caches;
  std::vector<MAP*> clkmux_maps;
  // OCT blocks, like clock-mux locations, have a single cache per instance, whereas IO cells, the
  // control block and the PLLs have one for each of their input signals.
  CACHE* oct_caches[NUM_OCT_BLOCKS] = {};
  MAP* oct_maps[NUM_OCT_BLOCKS] = {};
  CACHE* cb_caches[NUM_CB_LEIM_SIGNALS] = {};
  MAP* cb_map = nullptr;
  CACHE* mpll_caches[NUM_M_PLLS][NUM_PLL_LEIM_SIGNALS] = {};
  MAP* mpll_maps[NUM_M_PLLS] = {};
  CACHE* gpll_caches[NUM_G_PLLS][NUM_PLL_LEIM_SIGNALS] = {};
  MAP* gpll_maps[NUM_G_PLLS] = {};
  // Filled through the interface handler while LEIM lines are read and used again by the fill-in
  // step after the last line, so it has to last for the whole call.
  FABGEN3_CACHE_MAP_HOLDER hssi_caches;

  std::string first_name;
  std::string second_name;
  std::string third_name;
  std::string lab_line_names[NUM_LEIM_INTERNAL_NODES];
  std::string node_names[NUM_LEIM_INTERNAL_NODES];
  std::string sources[2];
  std::string destinations[2];
  std::string polarities[2];
  std::string token;
  // One value is written out for each of the three nodes, because C++ would set an entry without
  // its own value to 0, not to CONSTANT_LINE. First-stage lines reset the array themselves;
  // second-stage lines do not read it.
  unsigned line_index[NUM_LEIM_INTERNAL_NODES] = {CONSTANT_LINE, CONSTANT_LINE, CONSTANT_LINE};

  // What FABGEN3_NEW makes here must go back through FABGEN3_DELETE, as release() and the
  // destructor do. Mixing in plain new or delete would break that pairing.
  static CACHE* new_cache() { return FABGEN3_NEW(FABGEN_MUX_INDEX_CACHE, 3u); }
  static MAP* new_map() { return FABGEN3_NEW(FABGEN3_VESKA_RBA_LEIM_MAP); }
  // Taking the array by reference lets the compiler work out its length, so the loop covers the
  // whole array whatever the signal count is. release() is built the same way and undoes exactly
  // this.
  template <std::size_t N>
  static void make(CACHE* (&caches)[N], MAP*& map) {
    for (CACHE*& cache : caches) cache = new_cache();
    map = new_map();
  }
  template <std::size_t N>
  static void release(CACHE* (&caches)[N], MAP*& map) {
    for (CACHE*& cache : caches) FABGEN3_DELETE(cache);
    FABGEN3_DELETE(map);
  }

  // Both clock-mux vectors get their size before the body runs and are then filled by index. With
  // a count of 0 they stay empty, which route_clock_line takes as "no clock destination".
  explicit CRAM_STATE(unsigned num_clkmux_locations)
      : clkmux_caches(num_clkmux_locations), clkmux_maps(num_clkmux_locations) {
    for (unsigned set = 0; set < 2; ++set) make(hio_caches[set], hio_maps[set]);
    make(vio_caches, vio_map);
    for (unsigned k = 0; k < num_clkmux_locations; ++k) {
      clkmux_caches[k] = new_cache();
      clkmux_maps[k] = new_map();
    }
    for (unsigned k = 0; k < NUM_OCT_BLOCKS; ++k) {
      oct_caches[k] = new_cache();
      oct_maps[k] = new_map();
    }
    make(cb_caches, cb_map);
    for (unsigned p = 0; p < NUM_M_PLLS; ++p) make(mpll_caches[p], mpll_maps[p]);
    for (unsigned p = 0; p < NUM_G_PLLS; ++p) make(gpll_caches[p], gpll_maps[p]);
  }
  // Must release whatever the constructor made; a new cache or map array needs a line in both. The
  // state is a local of read_rba_cram_io, so leaving that method frees everything.
  ~CRAM_STATE() {
    for (unsigned p = 0; p < NUM_M_PLLS; ++p) release(mpll_caches[p], mpll_maps[p]);
    for (unsigned p = 0; p < NUM_G_PLLS; ++p) release(gpll_caches[p], gpll_maps[p]);
    release(cb_caches, cb_map);
    for (unsigned k = 0; k < NUM_OCT_BLOCKS; ++k) {
      FABGEN3_DELETE(oct_caches[k]);
      FABGEN3_DELETE(oct_maps[k]);
    }
    for (std::size_t k = 0; k < clkmux_caches.size(); ++k) {
      FABGEN3_DELETE(clkmux_caches[k]);
      FABGEN3_DELETE(clkmux_maps[k]);
    }
    hssi_caches.clear();
    for (unsigned set = 0; set < 2; ++set) release(hio_caches[set], hio_maps[set]);
    release(vio_caches, vio_map);
  }
  // A copy would hold the same raw pointers, and the two destructors would then free them twice.
  CRAM_STATE(const CRAM_STATE&) = delete;
  CRAM_STATE& operator=(const CRAM_STATE&) = delete;

  // Records a second-stage line in a map under a mux id.
  void record_stage_2(MAP* map, unsigned mux_id, unsigned stage2_bit) const {
    // Bit 0 stands for a 2A line and 1 for a 2B line. The names come from the state's token
    // arrays, so this must be called while they still hold the current line, and before the
    // second-stage handler that is given the same map.
    if (stage2_bit == 0)
      map->read_2A_line(mux_id, sources, destinations, polarities);
    else
      map->read_2B_line(mux_id, sources, destinations, polarities);
  }

  // Whether the second name begins with the control block's tile of the device.
  bool names_cb_input(const std::string& name) const {
    // The row of the device decides alone. On device 297 "R1C33_X" is an input, while "R1C33_NC_X"
    // is not, because names with "_NC_" are excluded even on the right tile.
    for (const CB_TILE& tile : CB_TILES)
      if (static_cast<int>(device) == tile.device) return begins_with_tile(name, tile.tile) && !contains(name, "_NC_");
    return false;
  }
};

// Gives the gid, and through its references the cell index and block type; the index is -1 when
// the place has no pad or the pad no class. DCD lines use it. LEIM lines take the same steps one
// by one, because they record the second stage between finding the gid and the cell.
unsigned FABGEN3_GLEVOR_IO_BUILDER::find_io_cell(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, unsigned pad_number,
                                                 int32_t& io_index, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const {
  unsigned gid = DEV_ILLEGAL_GLOBAL_ID;
  parser->calculate_block_gid(gid, IO_ELEMENT, IO_SUBLOCATION_STEP * pad_number);
  io_index = -1;
  block_type = block(0);
  if (gid != DEV_ILLEGAL_GLOBAL_ID) io_index = calculate_io_type_and_index(gid, block_type);
  return gid;
}

unsigned FABGEN3_GLEVOR_IO_BUILDER::hio_set_of(unsigned gid) const {
  // The second HIO set is the one of pads with boolean item 4 set; a gid without a pad is in the first.
  const DEV_PAD* pad =
      gid != DEV_ILLEGAL_GLOBAL_ID && m_pad_info != nullptr ? m_pad_info->get_pad_by_global_id(gid) : nullptr;
  // The boolean is asked for validity before it is read; a pad for which it is not valid counts as
  // being in the first set.
  return pad != nullptr && pad->is_valid_bool_enum(pad_bool(PAD_HIO_SET)) && pad->get_bool_data(pad_bool(PAD_HIO_SET))
             ? 1u
             : 0u;
}

void FABGEN3_GLEVOR_IO_BUILDER::read_cram_hssi_clkin_line(FABGEN_RBA_FILE& file,
                                                          FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                          CRAM_STATE& state) {
  // Made before the tokens are read and asked after the last one, so that it covers the whole
  // line.
  const FABGEN3_REFUSED_TOKENS refused(file);
  unsigned number = 0;
  // The number at the end is read to take it off the line and is not used.
  file >> state.first_name >> state.second_name >> state.third_name >> number;
  // Checked before the interface code gets the line's names.
  if (refused.any()) return;
  if (state.glevor == nullptr) return;
  if (state.hssi != nullptr)
    state.hssi->handle_hssi_interface_clkmux(parser, die, state.second_name, state.first_name, state.third_name);
  // The interface handler above gets the line in either case. The clock builder gets it too when
  // the second name has "COREIN" and the third "HSSIIN", so a single line can set both.
  if (contains(state.second_name, "COREIN") && contains(state.third_name, "HSSIIN"))
    route_clock_hssi_clkin(parser, die, state);
}

// Reads one LEIM line of either stage and gives it to each block it feeds. The destinations are
// tested on their own, so a line can reach more than one; the clock and PLL branches at the end
// are the exception and exclude each other.
void FABGEN3_GLEVOR_IO_BUILDER::read_cram_leim_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                    ASMDB_DIE* die, CRAM_STATE& state, bool first_stage) {
  const std::string& prefix = parser->get_bit_type();
  // The calling loop lets in just two first-stage prefixes, so whatever is not "IH_LEIM_1" is the
  // vertical one. Second-stage prefixes come in four forms and are told apart by "IV_".
  const bool is_vio = first_stage ? !is_prefix(prefix, "IH_LEIM_1") : contains(prefix, "IV_");
  // A first-stage prefix has no "_2A" and gives 1 here; the value has no effect, since the
  // first-stage branches do not read it.
  const unsigned stage2_bit = contains(prefix, "_2A") ? 0u : 1u;
  const FABGEN3_REFUSED_TOKENS refused(file);
  unsigned number = 0;
  file >> state.first_name >> state.second_name;
  if (first_stage) {
    for (unsigned pair = 0; pair < NUM_LEIM_INTERNAL_NODES; ++pair)
      file >> state.lab_line_names[pair] >> state.node_names[pair];
  } else {
    for (unsigned entry = 0; entry < 2; ++entry)
      file >> state.sources[entry] >> state.destinations[entry] >> state.polarities[entry];
  }
  // Vertical lines carry one more token before the number. It has to be read though it is not
  // used, or the number would be taken from the wrong place.
  if (is_vio) file >> state.token;
  file >> number;
  // Checked before any destination, the transceiver interface among them, gets the line.
  if (refused.any()) return;
  // The line begins here: the reports of the checks below count for every handler of it.
  FABGEN3_REPORTED_LINE line;
  // The pad number is the one at the end of the first name, not the number that closes the line.
  const unsigned pad_number = number_at_end(state.first_name);
  // Must come before the gid is calculated and before the OCT and clock lookups, which take their
  // place from the same parser.
  if (is_vio) lower_y(parser);

  // A node the line does not name is no line; a faulty entry keys the caches as read, at
  // every destination, and is no line in codes, aux entries and maps. A node past the three
  // leaves the line unplaced.
  unsigned* line_index = state.line_index;
  unsigned faulty_entries = 0;
  if (first_stage) {
    // The state is shared by all lines, so the array still holds the previous line's values.
    // Without the reset, a node not named here would keep an old line number.
    for (unsigned n = 0; n < NUM_LEIM_INTERNAL_NODES; ++n) line_index[n] = CONSTANT_LINE;
    // Horizontal and vertical rows can differ in their number of LAB lines, so a line number is
    // checked against the count of its own kind of row.
    const unsigned labline_limit = is_vio ? state.vio_lines : state.hio_lines;
    if (!fabgen3_decode_io_leim_pairs(state.lab_line_names, state.node_names, labline_limit, CONSTANT_LINE,
                                      state.line_index, faulty_entries))
      return;
  }

  int32_t io_index = -1;
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block(0);
  unsigned gid = DEV_ILLEGAL_GLOBAL_ID;
  parser->calculate_block_gid(gid, IO_ELEMENT, IO_SUBLOCATION_STEP * pad_number);
  ASMDB_ARCH_GROUP_BLOCK_TYPE pll_block_type = block(0);
  const int32_t pll_index =
      m_rba_coord_map != nullptr ? m_rba_coord_map->calculate_pll_index(state.second_name.c_str(), pll_block_type) : -1;

  // The blocks the line feeds besides an IO cell, each tested once.
  const bool to_interface = begins_with(state.second_name, "HSSI") || begins_with(state.second_name, "NC_HSSI");
  // This test looks at the first name, where the interface test above looks at the second. The one
  // above keeps a line away from the IO cell; this one sends it to the transceiver handler.
  const bool to_hssi_leim = begins_with(state.first_name, "HSSIIN");
  const bool to_cb = state.names_cb_input(state.second_name);
  const bool to_oct = contains(state.second_name, "OCTNCLRUSR") || contains(state.second_name, "OCTCLKUSR");
  const bool to_clock = contains(state.second_name, "COREIN") || contains(state.second_name, "DYN_CMXCTL") ||
                        contains(state.second_name, "ENOUT");

  // IO cell. A pad number past the cells of the place names none: the line has no IO
  // destination (a file may serve a variant of the device with fewer cells).
  if (gid != DEV_ILLEGAL_GLOBAL_ID && !to_interface) {
    // Worked out for vertical lines too, but used for horizontal ones alone, since there is a
    // single set of VIO caches and a single VIO map.
    const unsigned hio_index = hio_set_of(gid);
    FABGEN3_VESKA_RBA_LEIM_MAP* map = is_vio ? state.vio_map : state.hio_maps[hio_index];
    FABGEN_MUX_INDEX_CACHE* const* caches = is_vio ? state.vio_caches : state.hio_caches[hio_index];
    uint32_t leim_mux_id = 0;
    if (!first_stage) {
      // Recorded before the block type is known: the map holds the line whatever the cell.
      leim_mux_id = calculate_leim_mux_id(is_vio, state.first_name);
      state.record_stage_2(map, leim_mux_id, stage2_bit);
    }
    // Besides finding the cell, this reports a pad that belongs to no class, so a line on such a
    // pad leaves a message and goes on to the other destinations.
    io_index = calculate_io_type_and_index(gid, block_type);
    // The gid may also belong to a clock, JTAG or programming pad. Those have no LEIM groups, so
    // the line stops here for the IO cell.
    if (io_index >= 0 && (block_type == HIO_BLOCK || block_type == VIO_BLOCK)) {
      const unsigned cell = static_cast<unsigned>(io_index);
      if (!first_stage)
        handle_ioim2(parser, die, state.first_name, stage2_bit, cell, block_type, map, leim_mux_id, is_vio);
      else if (is_vio)
        handle_ioim1_for_vio(parser, die, state.first_name, line_index, cell, block_type, caches, map, faulty_entries);
      else
        handle_ioim1_for_hio(parser, die, state.first_name, line_index, cell, block_type, caches, map, faulty_entries);
    }
  }

  // Transceiver interface. The LEIM map is the one of the line's own pad's HIO set, so both
  // stages of one interface mux land in the same map. A line reported above (a faulty LAB
  // entry, a vertical row) hands its record on: its CMU test-in write is weighed.
  if (to_hssi_leim) {
    FABGEN3_CHECK(!is_vio, "!is_vio");
    FABGEN3_GLEVOR_HSSI_BUILDER* hssi = state.hssi;
    if (hssi != nullptr) {
      // An illegal gid gives set 0, so the line is still handled when its place has no pad.
      const uint32_t side = hio_set_of(gid);
      if (first_stage)
        hssi->handle_hssi_interface_leim(parser, die, state.second_name, pad_number, state.hssi_caches.get(),
                                         line_index, 0, side, 0, nullptr, nullptr, nullptr, faulty_entries,
                                         line.if_touched());
      else
        hssi->handle_hssi_interface_leim(parser, die, state.second_name, pad_number, state.hssi_caches.get(), nullptr,
                                         stage2_bit, side, 1, state.destinations, state.sources, state.polarities, 0,
                                         line.if_touched());
    }
  }

  // Control block.
  if (to_cb) route_cb_line(parser, die, state, first_stage, stage2_bit, faulty_entries);

  // OCT block: its map keeps both interface signals under mux id 0.
  if (to_oct) {
    // The index is unsigned, so a negative result would turn into a huge number and fail the
    // single comparison below. That test must stay ahead of the array accesses.
    const uint32_t oct_index = get_oct_archgroup_index(parser, state.second_name);
    if (FABGEN3_CHECK(oct_index < NUM_OCT_BLOCKS, "oct_index >= 0 && static_cast<DWORD>(oct_index) < NUM_OCT_BLOCKS")) {
      if (first_stage) {
        handle_oct_ioim1(parser, die, state.second_name, line_index, state.oct_caches[oct_index],
                         state.oct_maps[oct_index], faulty_entries);
      } else {
        // Recorded first, because the handler on the next line is given the same map. The 0 in
        // both calls is the mux id and has to be the same in each.
        state.record_stage_2(state.oct_maps[oct_index], 0, stage2_bit);
        handle_oct_ioim2(parser, die, state.second_name, stage2_bit, 0, state.oct_maps[oct_index]);
      }
    }
  }

  // Clock buffer, else PLL input.
  if (to_clock) {
    // Clock names win: a name with "COREIN", "DYN_CMXCTL" or "ENOUT" is not tried as a PLL input,
    // even if a PLL index was found for it above.
    route_clock_line(parser, die, state, first_stage, stage2_bit, faulty_entries);
  } else if (pll_index != -1) {
    uint32_t leim_mux_id = 0;
    if (!first_stage) {
      leim_mux_id = calculate_pll_leim_mux_id(state.second_name);
      // A name that is no PLL input ends the line before anything is recorded. The control block
      // does this differently and records such a name under id 0.
      if (leim_mux_id == 0) return;
    }
    FABGEN_MUX_INDEX_CACHE* const* caches = nullptr;
    FABGEN3_VESKA_RBA_LEIM_MAP* map = nullptr;
    if (pll_block_type == FAST_PLL_BLOCK) {
      // The index selects a row of the fast-PLL arrays, so it is checked before use; one out of
      // range drops the line. The other branch does the same with its own count.
      if (!FABGEN3_CHECK(pll_index >= 0 && pll_index < static_cast<int32_t>(NUM_M_PLLS),
                         "pll_index >= 0 && pll_index < (int)NUM_M_PLLS"))
        return;
      caches = state.mpll_caches[pll_index];
      map = state.mpll_maps[pll_index];
    } else {
      if (!FABGEN3_CHECK(pll_index >= 0 && pll_index < static_cast<int32_t>(NUM_G_PLLS),
                         "pll_index >= 0 && pll_index < (int)NUM_G_PLLS"))
        return;
      // A block type other than the general PLL is reported, but the line is still handled with
      // the general-PLL caches.
      FABGEN3_CHECK(pll_block_type == GENERAL_PLL_BLOCK, "pll_block_type == BLOCK_GENERAL_PLL");
      caches = state.gpll_caches[pll_index];
      map = state.gpll_maps[pll_index];
    }
    const unsigned pll = static_cast<unsigned>(pll_index);
    if (first_stage) {
      handle_ioim1_for_pll(parser, die, state.second_name, line_index, pll, pll_block_type, caches, map,
                           faulty_entries);
    } else {
      state.record_stage_2(map, leim_mux_id, stage2_bit);
      handle_ioim2_for_pll(parser, die, state.second_name, state.destinations[0], pll, pll_block_type, stage2_bit, map);
    }
  }
}

// `kind`: 0 a DCD configuration line, 1 "IH_DCD_MUX", 2 "IV_DCD_MUX".
void FABGEN3_GLEVOR_IO_BUILDER::read_cram_dcd_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                   ASMDB_DIE* die, CRAM_STATE& state, int kind) {
  const FABGEN3_REFUSED_TOKENS refused(file);
  unsigned pad_number = 0;
  bool is_vio = false;
  if (kind == 0) {
    // The calling loop admits two configuration prefixes, so one that is not "IRH_DCD_CFG" is the
    // vertical "IRV_DCD_CFG".
    is_vio = !is_prefix(parser->get_bit_type(), "IRH_DCD_CFG");
    file >> state.first_name >> pad_number;
  } else {
    is_vio = kind == 2;
    // Mux kind, then source node.
    file >> state.first_name >> state.second_name >> pad_number;
  }
  if (refused.any()) return;
  // The row is lowered before find_io_cell turns the parser's place into a gid; in the other order
  // a vertical line would reach the cell one row too high.
  if (is_vio) lower_y(parser);
  int32_t io_index = -1;
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block(0);
  const unsigned gid = find_io_cell(parser, pad_number, io_index, block_type);
  if (gid == DEV_ILLEGAL_GLOBAL_ID || io_index < 0) return;
  const unsigned cell = static_cast<unsigned>(io_index);
  if (kind == 0) {
    // A configuration line is accepted for either kind of IO cell, while a mux line must match:
    // "IV_DCD_MUX" on a cell that is not a VIO one is dropped, as is "IH_DCD_MUX" on one that is
    // not HIO.
    if (block_type == HIO_BLOCK || block_type == VIO_BLOCK)
      handle_dcd_cfg_rio_for_strict_io_locations(parser, die, state.first_name, cell, block_type);
  } else if (block_type == (is_vio ? VIO_BLOCK : HIO_BLOCK)) {
    // The file gives the mux kind first and the source second, but the handler takes the source
    // first. The source index is the number at the end of its name, such as 12 for a name ending
    // in "12".
    handle_dcd_mux_for_strict_io_locations(parser, die, state.second_name, state.first_name,
                                           number_at_end(state.second_name), cell, block_type);
  }
}

// Expects the parser to hold a prefix already and leaves it on the first line that belongs to no
// loop here. The loops run once each in a fixed order, so a section that comes out of turn is left
// to the caller. The result is false when no further prefix could be read.
bool FABGEN3_GLEVOR_IO_BUILDER::read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                 ASMDB_DIE* die) {
  const unsigned device = m_basic_info != nullptr ? static_cast<unsigned>(m_basic_info->get_device_enum()) : 0;
  const unsigned hio_lines = fabgen_get_num_associated_lablines("HIOL");
  const unsigned vio_lines = fabgen_get_num_associated_lablines("VIO");
  FABGEN3_GLEVOR_UNIFIED_BUILDER* glevor =
      m_unified_builder != nullptr ? m_unified_builder->cast_to_glevor_unified_builder() : nullptr;
  // Reported, but reading goes on: IO cells, the control block, OCT blocks and PLLs do not need
  // the GLEVOR builder. Clock and transceiver destinations are skipped.
  if (glevor == nullptr) FABGEN3_REPORT("Unified Builder Missing");
  CRAM_STATE state(count_clkmux_locations(glevor));
  state.device = device;
  state.hio_lines = hio_lines;
  state.vio_lines = vio_lines;
  state.glevor = glevor;
  FABGEN3_GLEVOR_HSSI_BUILDER* hssi = glevor != nullptr ? glevor->m_hssi_builder : nullptr;
  // The pointer is set when the groups exist on this die, and a null one switches off the
  // interface calls for the whole file.
  if (hssi != nullptr && hssi->interface_groups_built(die)) state.hssi = hssi;

  bool more = true;
  CERR << "IH_HSSI_CLKIN\n";
  // The end test comes first in each loop, so a prefix is not compared once reading has failed.
  // The body takes the rest of the line, and the next prefix is read just after it.
  while (more && is_prefix(parser->get_bit_type(), "IH_HSSI_CLKIN")) {
    read_cram_hssi_clkin_line(file, parser, die, state);
    more = parser->read_rba_cram_prefix(file);
  }
  CERR << "IH_LEIM_1 and IV_LEIM_1\n";
  while (more && (is_prefix(parser->get_bit_type(), "IH_LEIM_1") || is_prefix(parser->get_bit_type(), "IV_LEIM_1"))) {
    read_cram_leim_line(file, parser, die, state, true);
    more = parser->read_rba_cram_prefix(file);
  }
  CERR << "IH/IV_LEIM_2A/2B\n";
  // 2A and 2B lines may follow each other in any mixture. They come after the first stage, so the
  // maps hold the whole first stage by the time the second-stage handlers use them.
  while (more && (is_prefix(parser->get_bit_type(), "IH_LEIM_2A") || is_prefix(parser->get_bit_type(), "IH_LEIM_2B") ||
                  is_prefix(parser->get_bit_type(), "IV_LEIM_2A") || is_prefix(parser->get_bit_type(), "IV_LEIM_2B"))) {
    read_cram_leim_line(file, parser, die, state, false);
    more = parser->read_rba_cram_prefix(file);
  }
  CERR << "IRH_DCD_CFG and IRV_DCD_CFG\n";
  while (more &&
         (is_prefix(parser->get_bit_type(), "IRH_DCD_CFG") || is_prefix(parser->get_bit_type(), "IRV_DCD_CFG"))) {
    read_cram_dcd_line(file, parser, die, state, 0);
    more = parser->read_rba_cram_prefix(file);
  }
  while (more && is_prefix(parser->get_bit_type(), "IH_DCD_MUX")) {
    read_cram_dcd_line(file, parser, die, state, 1);
    more = parser->read_rba_cram_prefix(file);
  }
  while (more && is_prefix(parser->get_bit_type(), "IV_DCD_MUX")) {
    read_cram_dcd_line(file, parser, die, state, 2);
    more = parser->read_rba_cram_prefix(file);
  }

  // The transceiver and clock groups the file populates only in part.
  if (glevor != nullptr) {
    // Has to wait until the last line is read, since what is still to be completed depends on what
    // the lines have put in the caches. It also has to run before the state, which owns those
    // caches, goes away.
    fill_in_transceiver_interface(die, state);
    fill_in_clock_hssi_level2(die, state);
  }
  return more;
}

// ================================================================ "$CFF" reader

void FABGEN3_GLEVOR_IO_BUILDER::read_cff_pad_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                  const std::string& pad_name, const std::string& bit_name,
                                                  bool is_vio) {
  // A name of no pad has no gid: the line is dropped rather than read for another pad.
  const auto iter = m_padname_gid_map.find(pad_name);
  if (iter == m_padname_gid_map.end()) {
    FABGEN3_REPORT("iter != m_padname_gid_map.end()");
    return;
  }
  const unsigned gid = iter->second;
  if (gid == DEV_ILLEGAL_GLOBAL_ID) return;
  // Horizontal lines pass a null pad on; just the vertical ones look it up.
  const DEV_PAD* pad = is_vio && m_pad_info != nullptr ? m_pad_info->get_pad_by_global_id(gid) : nullptr;
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block(0);
  const int32_t cell = calculate_io_type_and_index(gid, block_type);
  // The partner's block type is not used: its bits go to the cell's own block type's groups.
  ASMDB_ARCH_GROUP_BLOCK_TYPE partner_block_type = block(0);
  // The LVDS partner is looked up for every bit, whether or not its row uses one; the partner mode
  // in the table decides.
  const int32_t lvds_index = calculate_lvds_index(gid, partner_block_type);
  fabgen3_read_io_cff_pad_bit(parser->get_bit_address(), die, bit_name, is_vio, pad, cell, block_type, lvds_index,
                              CFF_TABLES, FABGEN3_THIS_FILE);
}

bool FABGEN3_GLEVOR_IO_BUILDER::read_rba_cff_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                ASMDB_DIE* die) {
  print_debug("\nPROCESSING IO CFF section\n\n");
  std::string unused;
  std::string name;
  std::string bit_name;
  bool more = true;
  // The sections are read in the order IOH_CFF, IOV_CFF, VR_TEST, VR_TRIM, OCT_CFF, and a section
  // that does not occur is passed over.
  while (more && is_prefix(parser->get_cff_name(), "IOH_CFF")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> unused >> name >> bit_name;
    // A refused line is dropped alone: the next prefix is read in either case, so the section goes
    // on.
    if (!refused.any()) read_cff_pad_line(parser, die, name, bit_name, false);
    more = parser->read_rba_cff_prefix(file);
  }
  while (more && is_prefix(parser->get_cff_name(), "IOV_CFF")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> unused >> name >> bit_name;
    // Names that start with "NOTUSED3" stand for no pad and are skipped before the lookup, which
    // would report them as unknown. The comparison covers eight characters, so a longer name with
    // that start is skipped too.
    if (!refused.any() && name.compare(0, 8, "NOTUSED3") != 0) read_cff_pad_line(parser, die, name, bit_name, true);
    more = parser->read_rba_cff_prefix(file);
  }
  while (more && is_prefix(parser->get_cff_name(), "VR_TEST")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> bit_name;
    if (!refused.any()) fabgen3_read_io_vr_test_bit(die, bit_name, parser->get_bit_address(), FABGEN3_THIS_FILE);
    more = parser->read_rba_cff_prefix(file);
  }
  while (more && is_prefix(parser->get_cff_name(), "VR_TRIM")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> bit_name;
    // Gets neither the die nor the bit address, unlike the test bits above, so a trim line is
    // judged by its name and sets no group.
    if (!refused.any()) fabgen3_read_io_vr_trim_bit(bit_name, FABGEN3_THIS_FILE);
    more = parser->read_rba_cff_prefix(file);
  }
  while (more && is_prefix(parser->get_cff_name(), "OCT_CFF")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> unused >> name >> bit_name;
    // Spare bits, known by "REXTRA" in the name, are dropped here and do not reach the OCT
    // handler.
    if (!refused.any() && !contains(bit_name, "REXTRA")) handle_cff_for_oct_calibration(parser, die, name, bit_name);
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}

// ================================================================ clock and control-block destinations

unsigned FABGEN3_GLEVOR_IO_BUILDER::count_clkmux_locations(FABGEN3_GLEVOR_UNIFIED_BUILDER* glevor) const {
  // One set per clock-mux block the die really has (none when a block has no muxes).
  if (glevor == nullptr || glevor->m_clocks_builder == nullptr) return 0;
  return glevor->m_clocks_builder->get_num_clkmux_locations();
}

void FABGEN3_GLEVOR_IO_BUILDER::route_clock_hssi_clkin(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                       CRAM_STATE& state) {
  FABGEN3_GLEVOR_CLOCKS_BUILDER* clocks = state.glevor != nullptr ? state.glevor->m_clocks_builder : nullptr;
  if (clocks == nullptr) return;
  clocks->handle_hssi_interface_clkmux(parser, die, state.second_name, state.first_name, state.third_name,
                                       number_at_end(state.second_name));
}

void FABGEN3_GLEVOR_IO_BUILDER::route_clock_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                 CRAM_STATE& state, bool first_stage, unsigned stage2_bit,
                                                 unsigned faulty_entries) {
  FABGEN3_GLEVOR_CLOCKS_BUILDER* clocks = state.glevor != nullptr ? state.glevor->m_clocks_builder : nullptr;
  // No sets means that the die has no clock-mux locations, so there is nothing to index and the
  // location is not asked for.
  if (clocks == nullptr || state.clkmux_caches.empty()) return;
  // -1 was reported by the clocks builder; a block past the sets has none to use.
  const int location = clocks->get_clkmux_location(parser);
  if (location < 0) return;
  if (!FABGEN3_CHECK(static_cast<std::size_t>(location) < state.clkmux_caches.size(),
                     "clkmux_location < num_clkmux_locations"))
    return;
  // The number at the end of the second name goes to the clock builder with the name itself, in
  // both stages.
  const unsigned m = number_at_end(state.second_name);
  if (first_stage) {
    clocks->handle_ioim1(parser, die, state.second_name, m, state.line_index, state.clkmux_caches[location],
                         state.clkmux_maps[location], faulty_entries);
  } else {
    // Each location has a map of its own, so the single mux id 0 is enough to keep its
    // second-stage lines.
    state.record_stage_2(state.clkmux_maps[location], 0, stage2_bit);
    clocks->handle_ioim2(parser, die, state.second_name, m, stage2_bit, 0, state.clkmux_maps[location]);
  }
}

void FABGEN3_GLEVOR_IO_BUILDER::route_cb_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                              CRAM_STATE& state, bool first_stage, unsigned stage2_bit,
                                              unsigned faulty_entries) {
  if (first_stage) {
    handle_ioim1_for_cb(parser, die, state.second_name, state.line_index, CB_INDEX, CB_BLOCK, state.cb_caches,
                        state.cb_map, faulty_entries);
    return;
  }
  // A name of no input is recorded under mux id 0 all the same.
  const unsigned leim_mux_id = calculate_cb_leim_mux_id(state.second_name);
  // Reports without stopping, so both the record and the handler below still run for an id of 0.
  FABGEN3_CHECK(leim_mux_id != 0, "leim_mux_id != 0");
  state.record_stage_2(state.cb_map, leim_mux_id, stage2_bit);
  handle_ioim2_for_cb(parser, die, state.second_name, state.destinations[0], CB_INDEX, CB_BLOCK, stage2_bit,
                      state.cb_map);
}

void FABGEN3_GLEVOR_IO_BUILDER::fill_in_transceiver_interface(ASMDB_DIE* die, CRAM_STATE& state) {
  // Taken from the family builder and not from state.hssi, which is null when the interface groups
  // were not built. The clearing at the end thus happens on such a die as well.
  FABGEN3_GLEVOR_HSSI_BUILDER* hssi = state.glevor != nullptr ? state.glevor->m_hssi_builder : nullptr;
  if (hssi == nullptr) return;
  // Groups the build never made have nothing to complete.
  if (state.hssi != nullptr) {
    hssi->fill_in_half_populated_hssi_interface_leim_archgroups(die, state.hssi_caches.get());
    hssi->fill_in_hssi_interface_cmutestin_clkmux_archgroups(die, state.hssi_caches.get());
  }
  // The interface's LEIM lines and clock records serve this file alone: a builder that reads
  // another starts from none, and keeps nothing of this one past the reading.
  for (FABGEN3_VESKA_RBA_LEIM_MAP& map : hssi->m_hssi_interface_leim_maps) map.clear();
  // These records belong to the transceiver builder and outlive the CRAM_STATE, so its destructor
  // does not touch them. They must be emptied after the two fill-in calls above, not before.
  hssi->m_hssi_clk2leim_map.clear();
}

// Hands over to the clock builder, which needs nothing from the state but the pointer to it.
// Without that builder the step does nothing.
void FABGEN3_GLEVOR_IO_BUILDER::fill_in_clock_hssi_level2(ASMDB_DIE* die, CRAM_STATE& state) {
  if (state.glevor != nullptr && state.glevor->m_clocks_builder != nullptr)
    state.glevor->m_clocks_builder->fill_in_hssi_level2(die);
}
