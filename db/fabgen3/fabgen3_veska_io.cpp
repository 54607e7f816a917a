// Sorts a die's pads into IO classes, builds the IO groups sized by these classes and fills groups
// with bit addresses read from the $CRAM and $CFF sections. The constructor makes six maps from
// pad gid to pin index; their sizes give the instance counts in build_io_groups, and the readers
// use them to turn a pad gid back into an instance. Each reader starts on a prefix that is already
// parsed, takes runs of line kinds in a fixed order and leaves the first line it does not know for
// the next reader. Groups must exist before reading, because lines are written into groups found
// in the die.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_veska_io"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_veska_io.h"
// clang-format on

#include <cstring>
#include <limits>
#include <map>
#include <string>

#include "fabgen3_bromix_pll.h"
#include "fabgen3_dirt_nodes.h"
#include "fabgen3_io_cell_groups.h"
#include "fabgen3_io_cell_lines.h"
#include "fabgen3_io_cram_runs.h"
#include "fabgen3_nixor.h"
#include "fabgen3_refused_tokens.h"
#include "fabgen3_veska.h"
#include "fabgen3_veska_clocks.h"
#include "fabgen3_veska_leim_map.h"

namespace {

using BLOCK_TYPE = ASMDB_ARCH_GROUP_BLOCK_TYPE;
// Stands for a first-stage node without a LAB line. The line_index array is refilled with it
// before each first-stage line is decoded, so it must stay distinct from any real LAB line number.
constexpr unsigned CONSTANT_LINE = FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE;

constexpr BLOCK_TYPE block(int b) { return static_cast<BLOCK_TYPE>(b); }
constexpr DEV_PAD_BOOL_DATA_ENUM pad_bool(int n) { return static_cast<DEV_PAD_BOOL_DATA_ENUM>(n); }

// The first six block types have a pad map each: the constructor files the map's list under that
// number, and calculate_io_type_and_index hands a number of this kind back to say which class a
// pad belongs to. PLL_BLOCK has no pad map here; it is used to look up PLL input groups.
const BLOCK_TYPE DEDPROG_BLOCK = block(3);
const BLOCK_TYPE HIO_BLOCK = block(4);
const BLOCK_TYPE VIO_BLOCK = block(5);
const BLOCK_TYPE JTAG_BLOCK = block(8);
const BLOCK_TYPE CLK_BLOCK = block(59);
const BLOCK_TYPE NEG_CLK_BLOCK = block(60);
const BLOCK_TYPE PLL_BLOCK = block(42);

// The IO element of a $CRAM line's place; its sub-location is 7 x the IO number.
const DEV_ELEMENT_ENUM IO_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(602);
const unsigned IO_SUBLOCATION_STEP = 7;
// Node of the information tree under which the IO tables are filed.
const ASMDB_DIRT_TYPE IO_DIRT_TYPE = static_cast<ASMDB_DIRT_TYPE>(23);

// A VIO line names the IO cell one column left of its X. X comes from the file: the smallest
// int has no column left of it and stays as it is, a place outside the die like any other.
void shift_vio_x(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) {
  if (parser->get_x() != std::numeric_limits<int>::min()) parser->set_x(parser->get_x() - 1);
}

// Pad boolean items.
enum : int {
  // The values are positions in the pad's boolean data, handed on unchanged by pad_bool, so they
  // follow the pad database and cannot be renumbered here.
  PAD_TOP = 1,
  PAD_BOTTOM = 2,
  PAD_LEFT = 3,
  PAD_RIGHT = 4,
  PAD_IO = 8,
  PAD_CLOCK = 9,
  PAD_VIO_PSEUDO_DIFF = 10,
  PAD_CLKOUT = 14,
  PAD_NOT_CLKOUT = 15,
  PAD_JTAG = 47,
  PAD_DEDPROG = 55,
  PAD_CLOCK_SELECT = 58,
  PAD_LVDS_IN = 61,
  PAD_LVDS_OUT = 62,
  PAD_LVDS_POSITIVE = 63,
  PAD_HIO_FEATURE = 87,
  PAD_TRUE_DIFF_OUT = 115
};
// Pad integer items.
const DEV_PAD_INT_DATA_ENUM PAD_INT_GID = static_cast<DEV_PAD_INT_DATA_ENUM>(0);
const DEV_PAD_STRING_DATA_ENUM PAD_STRING_NAME = static_cast<DEV_PAD_STRING_DATA_ENUM>(5);

// Pad boolean n: valid and set.
bool has_bool(const DEV_PAD* pad, int n) {
  // The validity test comes before the read, so an item the pad does not carry counts as not set.
  // A null pad gives false too, which lets callers pass the result of pad_of without a test of
  // their own.
  return pad != nullptr && pad->is_valid_bool_enum(pad_bool(n)) && pad->get_bool_data(pad_bool(n));
}

// Matches anywhere in the text, not just at its start: "IV_LEIM_2A" contains both "IV_" and "_2A".
// Rows or tests for a longer name must therefore come before those for a name it contains.
bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// ================================================================ reading-phase tables

// ---------------------------------------------------------------- $CFF pad bits

// Bit names that are known and carry nothing.
const char* const IO_IGNORED_BITS[] = {"RDEBUG",  "REXTRA",  "REXTRA0", "REXTRA1", "REXTRA2",
                                       "REXTRA3", "REXTRA4", "REXTRA5", "RUNUSED", "UNUSED"};
// Shorter than the IO list: REXTRA3 to REXTRA5, RUNUSED and UNUSED are accepted for an IO pad but
// are not in this list.
const char* const CLOCK_PAD_IGNORED_BITS[] = {"RDEBUG", "REXTRA", "REXTRA0", "REXTRA1", "REXTRA2"};

// clang-format off
// The rows of each chain are tried in order; the first that matches decides. A name that
// gives a bit beyond `bit` (or that no row takes) is "RBA error".
const FABGEN3_IO_CFF_ROW HIO_CFF_ROWS[] = {
  {IO_CFF_IS,       "RPULLUP",    302, true,  IO_CFF_FIXED,            0, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RAMBH",      301, true,  IO_CFF_FIXED,            0, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "ROPDRAIN",   502, false, IO_CFF_FIXED,            1, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RLVDSIE",    250, false, IO_CFF_FIXED,            3, IO_CFF_PARTNER_ALSO},
  {IO_CFF_IS,       "RLVDSOE",    249, true,  IO_CFF_FIXED,            0, IO_CFF_PARTNER_ALSO},
  {IO_CFF_CONTAINS, "RINBUF",     250, false, IO_CFF_FROM_NAME,        1, IO_CFF_PARTNER_NONE},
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
// The order of rows is part of the meaning. "RPCDNEXTRA" also contains "RPCDN", so its row must
// stand first to give the fixed bit 8; "RPCDN5" falls through to the next row and gives bit 5,
// within that row's limit of 7. Compared with the HIO chain, this one adds the RPLLCLKOUT names,
// has no RLVDSA or RLVDSB rows, and demands a partner for RLVDSIE and RLVDSOE where HIO merely
// includes it.
const FABGEN3_IO_CFF_ROW VIO_CFF_ROWS[] = {
  {IO_CFF_IS,       "RPLLCLKOUT",  149, true,  IO_CFF_FIXED,     0, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RPLLCLKOUT0", 149, true,  IO_CFF_FIXED,     0, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RPULLUP",     302, true,  IO_CFF_FIXED,     0, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RAMBH",       301, true,  IO_CFF_FIXED,     0, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "ROPDRAIN",    502, false, IO_CFF_FIXED,     1, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RLVDSIE",     250, false, IO_CFF_FIXED,     3, IO_CFF_PARTNER_REQUIRED},
  {IO_CFF_IS,       "RLVDSOE",     249, true,  IO_CFF_FIXED,     0, IO_CFF_PARTNER_REQUIRED},
  {IO_CFF_CONTAINS, "RINBUF",      250, false, IO_CFF_FROM_NAME, 1, IO_CFF_PARTNER_NONE},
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
// The names here are a subset of those in the IO chains. A bit such as RPULLUP or RPDLY, valid on
// an IO pad, finds no row on a clock pad. RINBUF takes its bit from the name with 1 as the
// highest, while RSSTL2IE and RLVDSIE supply the fixed bits 2 and 3 of the same item 250.
const FABGEN3_IO_CFF_ROW CLOCK_PAD_CFF_ROWS[] = {
  {IO_CFF_IS,       "RLVDSIE",  250, false, IO_CFF_FIXED,     3, IO_CFF_PARTNER_CLOCK_PAD_ONLY},
  {IO_CFF_CONTAINS, "RINBUF",   250, false, IO_CFF_FROM_NAME, 1, IO_CFF_PARTNER_NONE},
  {IO_CFF_CONTAINS, "RSSTL2IE", 250, false, IO_CFF_FIXED,     2, IO_CFF_PARTNER_NONE},
  {IO_CFF_IS,       "RPCI",     242, true,  IO_CFF_FIXED,     0, IO_CFF_PARTNER_NONE},
  {IO_CFF_ONE_OF,   nullptr,    0,   false, IO_CFF_FIXED,     0, IO_CFF_PARTNER_NONE},
};
// clang-format on

const FABGEN3_IO_CFF_TABLE HIO_CFF_TABLE = {HIO_CFF_ROWS, sizeof(HIO_CFF_ROWS) / sizeof(HIO_CFF_ROWS[0]),
                                            IO_IGNORED_BITS, sizeof(IO_IGNORED_BITS) / sizeof(IO_IGNORED_BITS[0])};
// Both counts are computed from the arrays, so a new row or ignored name needs no other edit. Its
// position still matters, since the first matching row decides. The horizontal and vertical tables
// share one ignored list; a name added there is accepted on both sides.
const FABGEN3_IO_CFF_TABLE VIO_CFF_TABLE = {VIO_CFF_ROWS, sizeof(VIO_CFF_ROWS) / sizeof(VIO_CFF_ROWS[0]),
                                            IO_IGNORED_BITS, sizeof(IO_IGNORED_BITS) / sizeof(IO_IGNORED_BITS[0])};
const FABGEN3_IO_CFF_TABLE CLOCK_PAD_CFF_TABLE = {
    CLOCK_PAD_CFF_ROWS, sizeof(CLOCK_PAD_CFF_ROWS) / sizeof(CLOCK_PAD_CFF_ROWS[0]), CLOCK_PAD_IGNORED_BITS,
    sizeof(CLOCK_PAD_IGNORED_BITS) / sizeof(CLOCK_PAD_IGNORED_BITS[0])};
// The members are filled by position: horizontal, vertical, clock pad. read_cff_pad_line hands
// over all three together with the pad's block type and the side of the line, and the choice of
// chain is made further down.
const FABGEN3_IO_CFF_TABLES CFF_TABLES = {&HIO_CFF_TABLE, &VIO_CFF_TABLE, &CLOCK_PAD_CFF_TABLE};

// ---------------------------------------------------------------- $CRAM line kinds

bool is_prefix(const std::string& prefix, const char* name) { return gen_strcmp(prefix.c_str(), name) == 0; }

// These tests are the loop conditions of read_rba_cram_io. A kind that none of them accepts ends
// the run and is left for the next reader in the chain.
bool is_leim_1(const std::string& p) { return is_prefix(p, "IH_LEIM_1") || is_prefix(p, "IV_LEIM_1"); }
// The four kinds form a single run, so 2A and 2B lines, and lines of both IO sides, may alternate
// in the file. Splitting them into separate loops would end the reading at the first change of
// kind that goes back to an earlier loop.
bool is_leim_2(const std::string& p) {
  return is_prefix(p, "IH_LEIM_2A") || is_prefix(p, "IH_LEIM_2B") || is_prefix(p, "IV_LEIM_2A") ||
         is_prefix(p, "IV_LEIM_2B");
}
bool is_dcd_cfg(const std::string& p) { return is_prefix(p, "IRH_DCD_CFG") || is_prefix(p, "IRV_DCD_CFG"); }

bool names_oct_signal(const std::string& name) { return contains(name, "OCTNCLRUSR") || contains(name, "OCTCLKUSR"); }
// Decides between two exclusive destinations: a line whose second name matches goes to the clocks
// builder, and just a line that does not match is considered for a PLL input, even where the place
// also has a PLL.
bool names_clock_buffer_signal(const std::string& name) {
  return contains(name, "COREIN") || contains(name, "DYN_CMXCTL") || contains(name, "ENOUT");
}

// Takes the whole trailing number, so a name ending in 12 yields 12 and not 2. The cast would turn
// a negative result into a very large number, which matters to code that uses the value as an
// index.
unsigned number_at_end(const std::string& name) {
  return static_cast<unsigned>(fabgen_get_index_from_string_at_end(name));
}

// ---------------------------------------------------------------- PLL input lines

// The PLL input handlers belong to the PLL builder's source: their reports are filed there.
const char* const PLL_SOURCE = "db/fabgen3/fabgen3_bromix_pll";
// A macro and not a function, so that __LINE__ is the line where the report is raised. The path
// comes from PLL_SOURCE, while the line number counts in the present source.
#define PLL_REPORT(TEXT) MSG_INTERNAL_ERROR::report((TEXT), "FABGEN3", PLL_SOURCE, __LINE__)

}  // namespace

// ================================================================ construction

FABGEN3_VESKA_IO_BUILDER::FABGEN3_VESKA_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                   const DEV_PAD_INFO* pad_info, ASMDB_DIRT_INNER* dirt,
                                                   FABGEN_UNIFIED_BUILDER* unified_builder,
                                                   FABGEN3_VESKA_RBA_COORD_MAP* rba_coord_map)
    : m_basic_info(basic_info),
      m_die_info(die_info),
      m_pad_info(pad_info),
      m_dirt(dirt),
      m_unified_builder(unified_builder),
      m_rba_coord_map(rba_coord_map) {
  // Fetched just to be checked. A null basic_info yields a null description here, so one check
  // covers both a missing info object and a device without an X location.
  const DEV_LOCATION_DESC* loc_desc =
      m_basic_info != nullptr ? m_basic_info->get_location_by_enum(DEV_LOCATION_X) : nullptr;
  FABGEN3_CHECK(loc_desc != nullptr, "loc_desc != NULL");
  FABGEN3_CHECK(m_dirt != nullptr, "m_dirt != NULL");

  // The IO tables are filed under the node of type 23, created when the tree has none.
  ASMDB_DIRT_INNER* io_node = fabgen3_find_or_add_inner_child(m_dirt, IO_DIRT_TYPE);

  // The host fills plain maps; the builder keeps them on the tracked heap.
  std::map<unsigned, unsigned> pins;
  // One local map serves all six calls below. Clearing it after the copy keeps the pads of one
  // class from being carried into the map of the next, which would give a pad two classes and
  // upset the pad count checked further down.
  auto keep = [&pins](PIN_INDEX_MAP& map) {
    map.insert(pins.begin(), pins.end());
    pins.clear();
  };
  // Horizontal IOs are asked for by the top and bottom edge items, vertical IOs by left and right.
  // Each call returns its map in `pins` and receives io_node and the block type for the list in
  // the information tree; `keep` must follow before the next call reuses `pins`.
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_IO), pad_bool(PAD_TOP), false, pad_bool(PAD_BOTTOM), false,
                                        m_pad_info, io_node, HIO_BLOCK);
  keep(m_hio_gid_to_pin_index_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_IO), pad_bool(PAD_LEFT), false, pad_bool(PAD_RIGHT), false,
                                        m_pad_info, io_node, VIO_BLOCK);
  keep(m_vio_gid_to_pin_index_map);
  // This call and the next differ just in the last flag, the one that goes with PAD_LVDS_POSITIVE,
  // and in the block type. That flag splits the selected clock pads into the CLK and NEG_CLK
  // classes, so the two calls must be changed together.
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_CLOCK), pad_bool(PAD_CLOCK_SELECT), true,
                                        pad_bool(PAD_LVDS_POSITIVE), true, m_pad_info, io_node, CLK_BLOCK);
  keep(m_clk_gid_to_pin_index_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_CLOCK), pad_bool(PAD_CLOCK_SELECT), true,
                                        pad_bool(PAD_LVDS_POSITIVE), false, m_pad_info, io_node, NEG_CLK_BLOCK);
  keep(m_neg_clk_gid_to_pin_index_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_JTAG), m_pad_info, io_node, JTAG_BLOCK);
  keep(m_jtag_gid_to_pin_index_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_DEDPROG), m_pad_info, io_node, DEDPROG_BLOCK);
  keep(m_dedprog_gid_to_pin_index_map);

  // The six kinds together are expected to account for every pad.
  const std::size_t num_hio = m_hio_gid_to_pin_index_map.size();
  const std::size_t num_vio = m_vio_gid_to_pin_index_map.size();
  const std::size_t num_clk = m_clk_gid_to_pin_index_map.size();
  const std::size_t num_neg_clk = m_neg_clk_gid_to_pin_index_map.size();
  const std::size_t num_jtag = m_jtag_gid_to_pin_index_map.size();
  const std::size_t num_dedprog = m_dedprog_gid_to_pin_index_map.size();
  // Without pad info the total is 0, which then has to match six empty maps. It also keeps the
  // name loop below from running, so m_pad_info is not dereferenced there when it is null.
  const unsigned total_pads = m_pad_info != nullptr ? m_pad_info->get_number_of_pads() : 0;
  // The sum is compared as a whole: a pad that belongs to no class makes the total larger than the
  // sum, and a pad that lands in two classes makes it smaller. A new pad class must be added here
  // as well as above.
  FABGEN3_CHECK(total_pads == num_hio + num_vio + num_clk + num_neg_clk + num_jtag + num_dedprog,
                "total_pads == num_hio + num_vio + num_clk + num_neg_clk + num_jtag + num_dedprog");

  FABGEN3_CHECK(m_padname_gid_map.size() == 0, "m_padname_gid_map.size() == 0");
  FABGEN3_CHECK(dirt != nullptr, "dirt != NULL");

  // Every pad's name to its gid; a later pad of the same name wins.
  for (unsigned i = 0; i < total_pads; ++i) {
    const DEV_PAD* pad = m_pad_info->get_pad(i);
    if (pad == nullptr) continue;
    const unsigned pad_gid = static_cast<unsigned>(pad->get_int_data(PAD_INT_GID));
    const std::string pad_name = pad->get_string_data(PAD_STRING_NAME);
    // read_cff_pad_line tests a gid found by name against the same illegal id before it uses it.
    FABGEN3_CHECK(pad_gid != DEV_ILLEGAL_GLOBAL_ID, "pad_gid != DEV_ILLEGAL_GLOBAL_ID");
    m_padname_gid_map[pad_name] = pad_gid;
  }
}

FABGEN3_VESKA_IO_BUILDER::~FABGEN3_VESKA_IO_BUILDER() {}

bool FABGEN3_VESKA_IO_BUILDER::is_clkout_pad(const DEV_PAD* pad) const { return fabgen3_is_clkout_pad(pad); }

// Does nothing with the text, but callers still pay for building the string they pass.
void FABGEN3_VESKA_IO_BUILDER::print_debug(const std::string& text) const { (void)text; }

void FABGEN3_VESKA_IO_BUILDER::print_debug_current_rba_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                            const std::string& text,
                                                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  (void)parser;
  (void)text;
  (void)block_type;
}

// Gives null when the builder has no pad info. Callers pass the result to has_bool, which accepts
// null.
const DEV_PAD* FABGEN3_VESKA_IO_BUILDER::pad_of(unsigned gid) const {
  return m_pad_info != nullptr ? m_pad_info->get_pad_by_global_id(gid) : nullptr;
}

// Tries the owner as VESKA first, then as NIXOR. The report is for a missing owner or one of
// neither family; an owner's pointer is returned as it stands, so the result must be tested for
// null. read_rba_cram_io calls this afresh each time, because the pointer may not be set yet while
// this builder is being constructed.
FABGEN3_VESKA_CLOCKS_BUILDER* FABGEN3_VESKA_IO_BUILDER::find_clocks_builder() const {
  if (m_unified_builder != nullptr) {
    FABGEN3_VESKA_UNIFIED_BUILDER* veska = m_unified_builder->cast_to_veska_unified_builder();
    if (veska != nullptr) return veska->m_clocks_builder;
    FABGEN3_NIXOR_UNIFIED_BUILDER* nixor = m_unified_builder->cast_to_nixor_unified_builder();
    if (nixor != nullptr) return nixor->m_clocks_builder;
  }
  FABGEN3_REPORT("Unified Builder Missing");
  return nullptr;
}

// True just for a VESKA owner whose m_variant_device is set. A missing owner, or one that does not
// cast to the VESKA builder, counts as the ordinary numbering.
bool FABGEN3_VESKA_IO_BUILDER::owner_has_oct_variant_numbering() const {
  if (m_unified_builder == nullptr) return false;
  const FABGEN3_VESKA_UNIFIED_BUILDER* veska = m_unified_builder->cast_to_veska_unified_builder();
  return veska != nullptr && veska->m_variant_device;
}

// ================================================================ pads to instances

int32_t FABGEN3_VESKA_IO_BUILDER::calculate_io_type_and_index(const unsigned& gid,
                                                              ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const {
  // The output is reset before anything can fail, so a block type left over from an earlier pad
  // cannot reach the caller. An illegal gid returns -1 without a report, as it simply means no
  // cell; a real gid that no class holds returns a negative index and is reported. Callers must
  // check the block type or the sign before they cast the index to unsigned.
  block_type = block(0);
  if (gid == DEV_ILLEGAL_GLOBAL_ID) return -1;
  const int32_t index = cell_groups().find_cell(gid, block_type);
  if (index < 0) FABGEN3_REPORT("Illegal io");
  return index;
}

int32_t FABGEN3_VESKA_IO_BUILDER::calculate_lvds_index(const unsigned& gid,
                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const {
  // Passes the six maps by pointer, so the search sees the builder's current maps and nothing is
  // copied. The block type written here is that of the partner, not of `gid`, and the caller must
  // keep it apart from the pad's own.
  const FABGEN3_IO_PAD_CLASSES classes = {m_pad_info,
                                          &m_hio_gid_to_pin_index_map,
                                          &m_vio_gid_to_pin_index_map,
                                          &m_clk_gid_to_pin_index_map,
                                          &m_neg_clk_gid_to_pin_index_map,
                                          &m_jtag_gid_to_pin_index_map,
                                          &m_dedprog_gid_to_pin_index_map};
  return fabgen3_find_io_lvds_partner(classes, gid, block_type, FABGEN3_THIS_FILE);
}

// ================================================================ build phase

void FABGEN3_VESKA_IO_BUILDER::build_io_groups(ASMDB_DIE* die) {
  // A map's size is used as the number of instances of its class, since pin indices taken from the
  // same map later select the instance to write. Pads must therefore not be added to the maps
  // after the groups have been built.
  const unsigned num_hio = static_cast<unsigned>(m_hio_gid_to_pin_index_map.size());
  const unsigned num_vio = static_cast<unsigned>(m_vio_gid_to_pin_index_map.size());
  const unsigned num_clk = static_cast<unsigned>(m_clk_gid_to_pin_index_map.size());
  const unsigned num_neg_clk = static_cast<unsigned>(m_neg_clk_gid_to_pin_index_map.size());
  const unsigned hio_lines = fabgen_get_num_associated_lablines("HIOL");
  const unsigned vio_lines = fabgen_get_num_associated_lablines("VIO");
  // One first-stage mux per group of up to three LAB lines.
  const unsigned hio_first_stage = (hio_lines + 2) / 3;
  // Adding 2 before dividing by 3 rounds up: 18 lines give 20 / 3 = 6 muxes, 19 lines give 21 / 3
  // = 7, and no lines give 2 / 3 = 0.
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
  // Clock pads get buffer groups but no input muxes, cell settings or fast muxes. A $CRAM line
  // whose place resolves to a clock pad is accordingly not passed to the IO cell handlers, which
  // are called for HIO_BLOCK and VIO_BLOCK only.
  build_io_buffer_cff_archgroups(die, num_clk, CLK_BLOCK);
  build_io_buffer_cff_archgroups(die, num_neg_clk, NEG_CLK_BLOCK);
  build_oct_calibration_archgroups(die);
  // The OCT interface is sized with the horizontal line counts, so a change to hio_lines or its
  // first-stage count changes these groups along with the HIO input muxes.
  build_oct_calibration_interface_archgroups(die, hio_lines, hio_first_stage, second_stage);
}

// Makes a new helper for each call. kVariant is static, so it outlives the returned object, while
// the classes carry pointers to the builder's maps; the helper should not be kept longer than the
// builder.
FABGEN3_IO_CELL_GROUPS FABGEN3_VESKA_IO_BUILDER::cell_groups() const {
  // VESKA's horizontal IOs are the ones whose boolean 87 removes bits; they lose the bus hold
  // with -5 and keep the termination control select.
  static const FABGEN3_IO_CELL_VARIANT kVariant = {HIO_BLOCK, -5, false};
  const FABGEN3_IO_PAD_CLASSES classes = {m_pad_info,
                                          &m_hio_gid_to_pin_index_map,
                                          &m_vio_gid_to_pin_index_map,
                                          &m_clk_gid_to_pin_index_map,
                                          &m_neg_clk_gid_to_pin_index_map,
                                          &m_jtag_gid_to_pin_index_map,
                                          &m_dedprog_gid_to_pin_index_map};
  return FABGEN3_IO_CELL_GROUPS(classes, kVariant, FABGEN3_THIS_FILE);
}

// This method and the next three forward to the shared cell code. `count` has to be the size of
// the map for `block_type`: with a smaller number, the highest pin indices of that map would have
// no instance.
void FABGEN3_VESKA_IO_BUILDER::build_io_pia_input_mux_archgroups(ASMDB_DIE* die, unsigned count,
                                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                 unsigned num_lab_lines, unsigned num_first_stage,
                                                                 unsigned num_second_stage) {
  cell_groups().build_pia_input_muxes(die, count, block_type, num_lab_lines, num_first_stage, num_second_stage);
}

void FABGEN3_VESKA_IO_BUILDER::build_io_cell_cfg_archgroups(ASMDB_DIE* die, unsigned count,
                                                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  cell_groups().build_cell_cfg(die, count, block_type);
}

void FABGEN3_VESKA_IO_BUILDER::build_io_cell_fast_muxes(ASMDB_DIE* die, unsigned count,
                                                        ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  cell_groups().build_fast_muxes(die, count, block_type);
}

void FABGEN3_VESKA_IO_BUILDER::build_io_buffer_cff_archgroups(ASMDB_DIE* die, unsigned count,
                                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  cell_groups().build_buffers(die, count, block_type);
}

// ================================================================ checked writes

bool FABGEN3_VESKA_IO_BUILDER::set_std_bit(ASMDB_ARCH_GROUP_STD* group, int value, unsigned bit, unsigned instance,
                                           unsigned slot, const char* path, int line) {
  // The result tells the caller whether to go on: handle_ioim2_for_pll stops on false, so a line
  // whose bit was not accepted does not go on to set a selection mux. `path` and `line` name the
  // caller's place for the report.
  return fabgen3_set_io_std_bit(group, value, bit, instance, slot, path, line);
}

bool FABGEN3_VESKA_IO_BUILDER::set_dumb_bit(ASMDB_ARCH_GROUP_DUMB* group, int value, unsigned instance,
                                            const char* path, int line) {
  return fabgen3_set_io_dumb_bit(group, value, instance, path, line);
}

void FABGEN3_VESKA_IO_BUILDER::write_first_stage(ASMDB_ARCH_GROUP_STD* group, unsigned instance, int bit_address,
                                                 const unsigned* line_index, unsigned faulty_entries,
                                                 FABGEN_MUX_INDEX_CACHE* cache, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map,
                                                 unsigned leim_mux_id, bool shared_aux, const char* path, int line) {
  // An entry marked in `faulty_entries` still takes part in choosing the mux setting, and just its
  // own write is skipped. `cache`, `leim_map` and `leim_mux_id` must belong to the same
  // destination, because the second-stage lines look under that id in that map.
  fabgen3_write_io_first_stage(group, instance, bit_address, line_index, faulty_entries, cache, leim_map, leim_mux_id,
                               shared_aux, path, line);
}

// ================================================================ IO cell interconnect lines

uint32_t FABGEN3_VESKA_IO_BUILDER::calculate_leim_mux_id(bool is_vio, const std::string& signal_name) const {
  // The id is the key under which a second-stage line is recorded in the map and then handled.
  // Both stages must derive it from the same signal name and IO side, or the 2B line would not
  // find the records that belong to it.
  return fabgen3_io_leim_mux_id(is_vio, signal_name, FABGEN3_THIS_FILE);
}

// Differs from the VIO handler below just in the side flag given to the shared code. `caches`
// points to an array with one cache per IO input signal; for horizontal IOs the caller must first
// choose the array and the map of the right set.
void FABGEN3_VESKA_IO_BUILDER::handle_ioim1_for_hio(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                    const std::string& signal_name, unsigned* line_index,
                                                    unsigned io_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                    FABGEN_MUX_INDEX_CACHE* const* caches,
                                                    FABGEN3_VESKA_RBA_LEIM_MAP* leim_map, unsigned faulty_entries) {
  fabgen3_handle_io_leim_1(parser, die, signal_name, line_index, io_index, block_type, caches, leim_map, faulty_entries,
                           false, FABGEN3_THIS_FILE);
}

void FABGEN3_VESKA_IO_BUILDER::handle_ioim1_for_vio(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                    const std::string& signal_name, unsigned* line_index,
                                                    unsigned io_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                    FABGEN_MUX_INDEX_CACHE* const* caches,
                                                    FABGEN3_VESKA_RBA_LEIM_MAP* leim_map, unsigned faulty_entries) {
  fabgen3_handle_io_leim_1(parser, die, signal_name, line_index, io_index, block_type, caches, leim_map, faulty_entries,
                           true, FABGEN3_THIS_FILE);
}

// Expects the line to be recorded in `leim_map` under `leim_mux_id` already. `stage2_bit` is 0 for
// a 2A line and 1 for a 2B line.
void FABGEN3_VESKA_IO_BUILDER::handle_ioim2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                            const std::string& signal_name, unsigned stage2_bit, unsigned io_index,
                                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                            FABGEN3_VESKA_RBA_LEIM_MAP* leim_map, unsigned leim_mux_id, bool is_vio) {
  fabgen3_handle_io_leim_2(parser, die, signal_name, stage2_bit, io_index, block_type, leim_map, leim_mux_id, is_vio,
                           FABGEN3_THIS_FILE);
}

// ================================================================ strict-IO DCD lines

void FABGEN3_VESKA_IO_BUILDER::handle_dcd_cfg_rio_for_strict_io_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                          ASMDB_DIE* die,
                                                                          const std::string& config_name,
                                                                          unsigned io_index,
                                                                          ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  fabgen3_handle_io_dcd_cfg(parser, die, config_name, io_index, block_type, FABGEN3_THIS_FILE);
}

void FABGEN3_VESKA_IO_BUILDER::handle_dcd_mux_for_strict_io_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                      ASMDB_DIE* die, const std::string& source_name,
                                                                      const std::string& kind_name,
                                                                      unsigned source_index, unsigned io_index,
                                                                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  fabgen3_handle_io_dcd_mux(parser, die, source_name, kind_name, source_index, io_index, block_type, FABGEN3_THIS_FILE);
}

// ================================================================ PLL input interconnect lines

uint32_t FABGEN3_VESKA_IO_BUILDER::get_pll_input_bus_index(const FABGEN3_PLL_INPUT_SIGNAL& signal,
                                                           const std::string& name) const {
  // "CNT_SEL12" is bus 12, not bus 2: the whole number counts. Bus 0 would take a name of
  // no bus onto CNT_SEL0's group, so such a name writes nothing.
  const bool ends_in_digit = !name.empty() && static_cast<unsigned>(name.back() - '0') < 10u;
  // The digit test above casts to unsigned so that one comparison covers both ends: '/' - '0' is
  // -1, which wraps to a huge value and fails "< 10". A name without a final digit gets bus 0 here
  // only as a filler, and the next line refuses it.
  const unsigned bus = ends_in_digit ? static_cast<unsigned>(fabgen_get_index_from_string_at_end(name)) : 0u;
  // With a highest index of 3, "CNT_SEL3" returns 3, while "CNT_SEL12" is reported and returns
  // NO_PLL_INPUT_BUS. A negative veska_max_index would become a huge limit in the cast, so
  // find_pll_input_group calls this method only for signals whose limit is at least 0.
  if (ends_in_digit && bus <= static_cast<unsigned>(signal.veska_max_index)) return bus;
  PLL_REPORT("Unexpected CNT_SEL index in RBA");
  return NO_PLL_INPUT_BUS;
}

// Each CNT_SEL bus is a mux of its own, so the buses take consecutive ids from
// PLL_INPUT_SIGNAL_CNT_SEL on: bus 3 gets that id plus 3. Any further signal id must stay out of
// this range, or two destinations would share a cache and a map record. An unknown name or a
// refused bus yields PLL_INPUT_SIGNAL_NONE.
uint32_t FABGEN3_VESKA_IO_BUILDER::calculate_pll_leim_mux_id(const std::string& name) const {
  const FABGEN3_PLL_INPUT_SIGNAL* signal = fabgen3_find_pll_input_signal_by_id_order(name.c_str());
  if (signal == nullptr) return PLL_INPUT_SIGNAL_NONE;
  if (signal->id != PLL_INPUT_SIGNAL_CNT_SEL) return signal->id;
  const uint32_t bus = get_pll_input_bus_index(*signal, name);
  return bus == NO_PLL_INPUT_BUS ? PLL_INPUT_SIGNAL_NONE : PLL_INPUT_SIGNAL_CNT_SEL + bus;
}

namespace {

// The PLL input group a destination name names; null when it names none.
ASMDB_ARCH_GROUP_STD* find_pll_input_group(const FABGEN3_VESKA_IO_BUILDER& builder, ASMDB_DIE* die,
                                           const std::string& name) {
  // Searches in group order, whereas calculate_pll_leim_mux_id searches in id order. The two
  // lookups answer different questions about the same name, so a new signal has to be found by
  // both.
  const FABGEN3_PLL_INPUT_SIGNAL* signal = fabgen3_find_pll_input_signal_by_group_order(name.c_str());
  if (signal == nullptr) return nullptr;
  // Stays -1 for a signal that is not a bus; a bus signal replaces it with its bus number, so each
  // bus leads to a group of its own.
  int index = -1;
  if (signal->veska_max_index >= 0) {
    const uint32_t bus = builder.get_pll_input_bus_index(*signal, name);
    if (bus == FABGEN3_VESKA_IO_BUILDER::NO_PLL_INPUT_BUS) return nullptr;  // reported
    index = static_cast<int>(bus);
  }
  return fabgen_find_arch_group_std(die, signal->veska_group_type, index, PLL_BLOCK, FABGEN_AG_SEARCH_TYPE_DEFAULT);
}

}  // namespace

void FABGEN3_VESKA_IO_BUILDER::handle_ioim1_for_pll(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                    const std::string& name, unsigned* line_index, unsigned pll_index,
                                                    FABGEN_MUX_INDEX_CACHE* const* caches,
                                                    FABGEN3_VESKA_RBA_LEIM_MAP* leim_map, unsigned faulty_entries) {
  // Lines at a PLL's place come here whatever their second name is, provided it is not a
  // clock-buffer signal. A name that is no PLL input therefore just ends the handling without a
  // report, since the line may serve an IO cell or an OCT block.
  ASMDB_ARCH_GROUP_STD* group = find_pll_input_group(*this, die, name);
  if (group == nullptr) return;
  const uint32_t leim_mux_id = calculate_pll_leim_mux_id(name);
  // Ids count from 1, so id 1 uses caches[0] and id NUM_PLL_LEIM_SIGNALS the last one. The check
  // keeps id 0 from wrapping the subtraction below and a larger id from reading past the array.
  if (leim_mux_id == 0 || leim_mux_id > NUM_PLL_LEIM_SIGNALS) {
    PLL_REPORT("leim_mux_id != 0");
    return;
  }
  write_first_stage(group, pll_index, parser->get_cram_bit_address(), line_index, faulty_entries,
                    caches[leim_mux_id - 1], leim_map, leim_mux_id, false, PLL_SOURCE, __LINE__);
}

void FABGEN3_VESKA_IO_BUILDER::handle_ioim2_for_pll(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                    const std::string& name, const std::string& source,
                                                    unsigned pll_index, unsigned stage2_bit,
                                                    FABGEN3_VESKA_RBA_LEIM_MAP* leim_map) {
  (void)source;
  ASMDB_ARCH_GROUP_STD* group = find_pll_input_group(*this, die, name);
  if (group == nullptr) return;
  // The second-stage bit is written first, and the mux id matters only if that succeeded. Leaving
  // here keeps a 2B line with a refused bit from reaching set_heterogeneous_mux.
  if (!set_std_bit(group, parser->get_cram_bit_address(), stage2_bit, pll_index, 1, PLL_SOURCE, __LINE__)) return;
  const uint32_t leim_mux_id = calculate_pll_leim_mux_id(name);
  if (leim_mux_id == 0) {
    PLL_REPORT("leim_mux_id != 0");
    return;
  }
  // Acts on the 2B line alone, because by then the reader has recorded both halves under this id.
  // The 2A line of a mux must therefore come before its 2B line in the file.
  if (stage2_bit == 1 && leim_map != nullptr) leim_map->set_heterogeneous_mux(leim_mux_id, group, pll_index);
}

// ================================================================ $CRAM reader

// Everything one call keeps: the index caches and LEIM maps of every destination, and the
// tokens of the current line (reused, so a line allocates nothing).
struct FABGEN3_VESKA_IO_BUILDER::CRAM_STATE {
  unsigned hio_lines = 0;
  unsigned vio_lines = 0;
  // Null when the owner has no clocks builder to offer; clkmux_location then answers -1, and
  // clock-buffer lines are passed over.
  FABGEN3_VESKA_CLOCKS_BUILDER* clocks = nullptr;
  // Must not exceed MAX_CLKMUX_LOCATIONS: the constructor below uses it as a loop limit over
  // arrays of that size without checking it.
  unsigned num_clkmux_locations = 0;  // locations with a cache and a map

  FABGEN_MUX_INDEX_CACHE* vio_caches[NUM_IO_INPUT_SIGNALS] = {};
  FABGEN3_VESKA_RBA_LEIM_MAP* vio_map = nullptr;
  // Horizontal IOs have two complete sets of caches and maps, chosen by hio_set_of, while vertical
  // IOs share one. Both stages must pick the same set for a pad, or a second-stage line would look
  // in a map that its first-stage lines did not fill.
  FABGEN_MUX_INDEX_CACHE* hio_caches[2][NUM_IO_INPUT_SIGNALS] = {};
  FABGEN3_VESKA_RBA_LEIM_MAP* hio_maps[2] = {};
  FABGEN_MUX_INDEX_CACHE* oct_caches[NUM_OCT_BLOCKS] = {};
  FABGEN3_VESKA_RBA_LEIM_MAP* oct_maps[NUM_OCT_BLOCKS] = {};
  // Entries from num_clkmux_locations on stay null, so an index must pass through clkmux_location
  // before it is used here.
  FABGEN_MUX_INDEX_CACHE* clkmux_caches[MAX_CLKMUX_LOCATIONS] = {};
  FABGEN3_VESKA_RBA_LEIM_MAP* clkmux_maps[MAX_CLKMUX_LOCATIONS] = {};
  // One cache for each PLL and each mux id, stored at id - 1, while pll_maps has one map per PLL
  // that is keyed by the mux id itself.
  FABGEN_MUX_INDEX_CACHE* pll_caches[MAX_LEIM_PLLS][NUM_PLL_LEIM_SIGNALS] = {};
  FABGEN3_VESKA_RBA_LEIM_MAP* pll_maps[MAX_LEIM_PLLS] = {};

  std::string first_name;
  std::string second_name;
  std::string lab_line_names[NUM_LEIM_INTERNAL_NODES];
  std::string node_names[NUM_LEIM_INTERNAL_NODES];
  std::string sources[2];
  std::string destinations[2];
  std::string polarities[2];
  std::string token;
  unsigned line_index[NUM_LEIM_INTERNAL_NODES] = {CONSTANT_LINE, CONSTANT_LINE, CONSTANT_LINE};

  // Objects made here are owned by the state and released in its destructor, which has to use
  // FABGEN3_DELETE to match FABGEN3_NEW. Copying is deleted below because two states would release
  // the same pointers.
  static FABGEN_MUX_INDEX_CACHE* new_cache() { return FABGEN3_NEW(FABGEN_MUX_INDEX_CACHE, 3u); }
  static FABGEN3_VESKA_RBA_LEIM_MAP* new_map() { return FABGEN3_NEW(FABGEN3_VESKA_RBA_LEIM_MAP); }

  explicit CRAM_STATE(unsigned clkmux_locations) : num_clkmux_locations(clkmux_locations) {
    for (auto& cache : vio_caches) cache = new_cache();
    vio_map = new_map();
    for (unsigned set = 0; set < 2; ++set) {
      for (auto& cache : hio_caches[set]) cache = new_cache();
      hio_maps[set] = new_map();
    }
    for (unsigned k = 0; k < NUM_OCT_BLOCKS; ++k) {
      oct_caches[k] = new_cache();
      oct_maps[k] = new_map();
    }
    for (unsigned k = 0; k < num_clkmux_locations; ++k) {
      clkmux_caches[k] = new_cache();
      clkmux_maps[k] = new_map();
    }
    for (unsigned p = 0; p < MAX_LEIM_PLLS; ++p) {
      for (auto& cache : pll_caches[p]) cache = new_cache();
      pll_maps[p] = new_map();
    }
  }
  ~CRAM_STATE() {
    for (auto* cache : vio_caches) FABGEN3_DELETE(cache);
    FABGEN3_DELETE(vio_map);
    for (unsigned set = 0; set < 2; ++set) {
      for (auto* cache : hio_caches[set]) FABGEN3_DELETE(cache);
      FABGEN3_DELETE(hio_maps[set]);
    }
    for (unsigned k = 0; k < NUM_OCT_BLOCKS; ++k) {
      FABGEN3_DELETE(oct_caches[k]);
      FABGEN3_DELETE(oct_maps[k]);
    }
    // Runs to the full array size and not to num_clkmux_locations. The slots that the constructor
    // did not fill still hold the null from their initialisers.
    for (unsigned k = 0; k < MAX_CLKMUX_LOCATIONS; ++k) {
      FABGEN3_DELETE(clkmux_caches[k]);
      FABGEN3_DELETE(clkmux_maps[k]);
    }
    for (unsigned p = 0; p < MAX_LEIM_PLLS; ++p) {
      for (auto* cache : pll_caches[p]) FABGEN3_DELETE(cache);
      FABGEN3_DELETE(pll_maps[p]);
    }
  }
  CRAM_STATE(const CRAM_STATE&) = delete;
  CRAM_STATE& operator=(const CRAM_STATE&) = delete;

  // Records a second-stage line in a map under a mux id.
  void record_stage_2(FABGEN3_VESKA_RBA_LEIM_MAP* map, unsigned mux_id, unsigned stage2_bit) const {
    // Reads the sources, destinations and polarities of the current line straight from the state,
    // so it must be called after the tokens were read and before the next line overwrites them.
    if (stage2_bit == 0)
      map->read_2A_line(mux_id, sources, destinations, polarities);
    else
      map->read_2B_line(mux_id, sources, destinations, polarities);
  }

  // The clock-mux location of the line, or -1 when it has none this call can serve.
  int32_t clkmux_location(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) const {
    // A missing clocks builder was reported when the call began; a die without locations
    // has no clock-buffer interfaces.
    if (clocks == nullptr || num_clkmux_locations == 0) return -1;
    const int32_t location = clocks->get_clkmux_location(parser);
    if (location == -1) return -1;  // reported by the clocks builder
    // The sign is tested before the cast to unsigned. With 4 usable locations, 0 to 3 pass and 4
    // is reported. This also covers locations cut off when read_rba_cram_io limits the count,
    // which have neither cache nor map.
    if (location < 0 || static_cast<unsigned>(location) >= num_clkmux_locations) {
      FABGEN3_REPORT("clkmux_location < num_clkmux_locations");
      return -1;
    }
    return location;
  }
};

unsigned FABGEN3_VESKA_IO_BUILDER::find_io_cell(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, unsigned io_number,
                                                int32_t& io_index, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const {
  // An IO number past the cells of the place names none: the line has no IO destination (one
  // file may serve variants of the device with fewer cells).
  unsigned gid = DEV_ILLEGAL_GLOBAL_ID;
  // The gid starts as illegal, so it keeps that value if no block is found at the place. IO number
  // 2, for example, asks for sub-location 14. For a vertical line the caller must have shifted X
  // already, or the neighbouring column would be searched. A valid gid alone does not prove an IO
  // cell: the class may be another one, so callers also test `block_type`.
  parser->calculate_block_gid(gid, IO_ELEMENT, IO_SUBLOCATION_STEP * io_number);
  io_index = -1;
  block_type = block(0);
  if (gid != DEV_ILLEGAL_GLOBAL_ID) io_index = calculate_io_type_and_index(gid, block_type);
  return gid;
}

// Splits the horizontal pads by the right-side item alone. A pad without that item, or a gid
// without a pad, falls into set 0, so the result is a usable index in each case.
unsigned FABGEN3_VESKA_IO_BUILDER::hio_set_of(unsigned gid) const { return has_bool(pad_of(gid), PAD_RIGHT) ? 1u : 0u; }

void FABGEN3_VESKA_IO_BUILDER::read_cram_leim_1_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die, CRAM_STATE& state) {
  // Anything other than IH_LEIM_1 counts as vertical. That holds because the reading loop lets in
  // just IH_LEIM_1 and IV_LEIM_1.
  const bool is_vio = !is_prefix(parser->get_bit_type(), "IH_LEIM_1");
  const unsigned labline_limit = is_vio ? state.vio_lines : state.hio_lines;
  // Created before the first token is read and asked after the last one, so that it covers the
  // whole line.
  const FABGEN3_REFUSED_TOKENS refused(file);
  unsigned number = 0;
  file >> state.first_name >> state.second_name;
  for (unsigned pair = 0; pair < NUM_LEIM_INTERNAL_NODES; ++pair)
    file >> state.lab_line_names[pair] >> state.node_names[pair];
  // A vertical line carries one token more than a horizontal one. Its value is not used, but it
  // must be consumed, or it would be taken for the number that follows.
  if (is_vio) file >> state.token;
  file >> number;
  // Leaves before X is shifted or anything is written, so a line with a refused token has no
  // effect. The caller still reads the next prefix and goes on with the run.
  if (refused.any()) return;
  const unsigned io_number = number_at_end(state.first_name);
  const unsigned clock_interface_index = number_at_end(state.second_name);
  // Must come before all lookups by place below: the PLL index, the IO cell, the OCT block and the
  // clock-mux location use the shifted X. An X of 1 in the file becomes 0, the column that the
  // clock-mux numbering treats as the left edge.
  if (is_vio) shift_vio_x(parser);

  // A node the line does not name keeps no LAB line of an earlier line. A faulty entry is
  // used as read to choose the setting, and only its own writes are skipped (every handler
  // gets the mask); a node the triple lacks leaves the line without a triple: it is dropped.
  unsigned* line_index = state.line_index;
  for (unsigned n = 0; n < NUM_LEIM_INTERNAL_NODES; ++n) line_index[n] = CONSTANT_LINE;
  unsigned faulty_entries = 0;
  if (!fabgen3_decode_io_leim_pairs(state.lab_line_names, state.node_names, labline_limit, CONSTANT_LINE,
                                    state.line_index, faulty_entries))
    return;

  int32_t io_index = -1;
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block(0);
  // One line may have several destinations, and each is tested independently: the IO cell through
  // the first name, the OCT block through the second, and then either a clock-buffer interface or
  // a PLL input. The same bit address can thus be entered in more than one group. Without a
  // coordinate map no line has a PLL.
  const int32_t pll_index = m_rba_coord_map != nullptr ? m_rba_coord_map->calculate_pll_index(parser) : -1;
  const bool to_oct = names_oct_signal(state.second_name);
  const bool to_clock_buffer = names_clock_buffer_signal(state.second_name);
  const unsigned gid = find_io_cell(parser, io_number, io_index, block_type);

  // IO cell.
  if (gid != DEV_ILLEGAL_GLOBAL_ID && (block_type == HIO_BLOCK || block_type == VIO_BLOCK)) {
    if (is_vio) {
      handle_ioim1_for_vio(parser, die, state.first_name, line_index, static_cast<unsigned>(io_index), block_type,
                           state.vio_caches, state.vio_map, faulty_entries);
    } else {
      // Uses the pad's gid, not its pin index, to pick the set. read_cram_leim_2_line makes the
      // same choice, which keeps both stages of a mux in one map.
      const unsigned set = hio_set_of(gid);
      handle_ioim1_for_hio(parser, die, state.first_name, line_index, static_cast<unsigned>(io_index), block_type,
                           state.hio_caches[set], state.hio_maps[set], faulty_entries);
    }
  }

  // OCT block.
  if (to_oct) {
    // The cast makes an all-ones result read as -1, the answer for a place without an OCT block.
    // Other values outside the range are reported and dropped, since they must not index the OCT
    // caches and maps.
    const int32_t oct_index = static_cast<int32_t>(get_oct_archgroup_index(parser, state.second_name));
    if (oct_index >= 0 && static_cast<unsigned>(oct_index) < NUM_OCT_BLOCKS) {
      handle_oct_ioim1(parser, die, state.second_name, line_index, state.oct_caches[oct_index],
                       state.oct_maps[oct_index], faulty_entries);
    } else {
      FABGEN3_REPORT("oct_index >= 0 && static_cast<DWORD>(oct_index) < NUM_OCT_BLOCKS");
      // No block at the place: the handler reports it and sets nothing.
      if (oct_index == -1)
        handle_oct_ioim1(parser, die, state.second_name, line_index, nullptr, nullptr, faulty_entries);
    }
  }

  // Clock-buffer interface, else PLL input.
  if (to_clock_buffer) {
    // A location of -1 needs no report here: the clocks builder or clkmux_location has made it, or
    // the die has no clock-buffer interfaces to serve.
    const int32_t location = state.clkmux_location(parser);
    if (location >= 0)
      state.clocks->handle_ioim1(parser, die, state.second_name, clock_interface_index, line_index,
                                 state.clkmux_caches[location], state.clkmux_maps[location], faulty_entries);
  } else if (pll_index != -1) {
    // The value -1, for no PLL, was sorted out above. This test stops other negative values and
    // those from MAX_LEIM_PLLS on before they index the PLL caches and maps.
    if (pll_index < 0 || pll_index >= static_cast<int32_t>(MAX_LEIM_PLLS))
      FABGEN3_REPORT("pll_index >= 0 && pll_index < 4");
    else
      handle_ioim1_for_pll(parser, die, state.second_name, line_index, static_cast<unsigned>(pll_index),
                           state.pll_caches[pll_index], state.pll_maps[pll_index], faulty_entries);
  }
}

void FABGEN3_VESKA_IO_BUILDER::read_cram_leim_2_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die, CRAM_STATE& state) {
  const bool is_vio = contains(parser->get_bit_type(), "IV_");
  // Two kinds of 2A and two of 2B reach this method, so anything without "_2A" is a 2B line. The
  // value is used both as the bit number within the second stage and as the choice between the two
  // record methods of the map.
  const unsigned stage2_bit = contains(parser->get_bit_type(), "_2A") ? 0u : 1u;
  const FABGEN3_REFUSED_TOKENS refused(file);
  unsigned number = 0;
  file >> state.first_name >> state.second_name;
  // Each entry: source, destination, polarity, as the LEIM map reads them.
  for (unsigned entry = 0; entry < 2; ++entry)
    file >> state.sources[entry] >> state.destinations[entry] >> state.polarities[entry];
  if (is_vio) file >> state.token;
  file >> number;
  if (refused.any()) return;
  const unsigned clock_interface_index = number_at_end(state.second_name);
  const unsigned io_number = number_at_end(state.first_name);
  if (is_vio) shift_vio_x(parser);

  int32_t io_index = -1;
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block(0);
  const int32_t pll_index = m_rba_coord_map != nullptr ? m_rba_coord_map->calculate_pll_index(parser) : -1;
  const bool to_oct = names_oct_signal(state.second_name);
  const bool to_clock_buffer = names_clock_buffer_signal(state.second_name);
  const unsigned gid = find_io_cell(parser, io_number, io_index, block_type);

  // IO cell: the line is recorded before its handler, so a 2B line finds both records.
  if (gid != DEV_ILLEGAL_GLOBAL_ID) {
    // The record is made for any pad found at the place, before its class is known; just the
    // handler below is limited to horizontal and vertical IO cells.
    const uint32_t leim_mux_id = calculate_leim_mux_id(is_vio, state.first_name);
    FABGEN3_VESKA_RBA_LEIM_MAP* map = is_vio ? state.vio_map : state.hio_maps[hio_set_of(gid)];
    state.record_stage_2(map, leim_mux_id, stage2_bit);
    if (block_type == HIO_BLOCK || block_type == VIO_BLOCK)
      handle_ioim2(parser, die, state.first_name, stage2_bit, static_cast<unsigned>(io_index), block_type, map,
                   leim_mux_id, is_vio);
  }

  // OCT block: its map keeps both interface signals under mux id 0.
  if (to_oct) {
    // Unlike the first-stage reader, a missing block is not reported here before the handler is
    // called. The handler gets a null map in that case, and nothing is recorded because there is
    // no map to record into.
    const int32_t oct_index = static_cast<int32_t>(get_oct_archgroup_index(parser, state.second_name));
    if (oct_index >= 0 && static_cast<unsigned>(oct_index) < NUM_OCT_BLOCKS) {
      state.record_stage_2(state.oct_maps[oct_index], 0, stage2_bit);
      handle_oct_ioim2(parser, die, state.second_name, stage2_bit, 0, state.oct_maps[oct_index]);
    } else if (oct_index == -1) {
      handle_oct_ioim2(parser, die, state.second_name, stage2_bit, 0, nullptr);
    } else {
      FABGEN3_REPORT("oct_index >= 0 && static_cast<DWORD>(oct_index) < NUM_OCT_BLOCKS");
    }
  }

  // Clock-buffer interface (mux id 0 of the location's map), else PLL input.
  if (to_clock_buffer) {
    const int32_t location = state.clkmux_location(parser);
    if (location >= 0) {
      // The record must precede the handler: for a 2B line the clocks builder writes the group's
      // selection mux from this map's records under the same id, 0, that is passed to it.
      state.record_stage_2(state.clkmux_maps[location], 0, stage2_bit);
      state.clocks->handle_ioim2(parser, die, state.second_name, clock_interface_index, stage2_bit, 0,
                                 state.clkmux_maps[location]);
    }
  } else if (pll_index != -1) {
    if (pll_index < 0 || pll_index >= static_cast<int32_t>(MAX_LEIM_PLLS)) {
      FABGEN3_REPORT("pll_index >= 0 && pll_index < 4");
    } else {
      const uint32_t leim_mux_id = calculate_pll_leim_mux_id(state.second_name);
      // An id of 0 means that the second name is no usable PLL input. The line is left out of the
      // map as well as of the handler, so no record is filed under an id that belongs to no
      // signal.
      if (leim_mux_id != 0) {
        state.record_stage_2(state.pll_maps[pll_index], leim_mux_id, stage2_bit);
        handle_ioim2_for_pll(parser, die, state.second_name, state.sources[0], static_cast<unsigned>(pll_index),
                             stage2_bit, state.pll_maps[pll_index]);
      }
    }
  }
}

void FABGEN3_VESKA_IO_BUILDER::read_cram_dcd_cfg_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                      ASMDB_DIE* die, CRAM_STATE& state) {
  // These lines give the IO number as a token of its own, whereas the LEIM lines hide it at the
  // end of the first name.
  const bool is_vio = !is_prefix(parser->get_bit_type(), "IRH_DCD_CFG");
  const FABGEN3_REFUSED_TOKENS refused(file);
  unsigned io_number = 0;
  file >> state.first_name >> io_number;
  if (refused.any()) return;
  if (is_vio) shift_vio_x(parser);
  int32_t io_index = -1;
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block(0);
  const unsigned gid = find_io_cell(parser, io_number, io_index, block_type);
  // Accepts either IO class for both line kinds. The DCD mux reader is stricter and wants the
  // class that matches the side of the line.
  if (gid != DEV_ILLEGAL_GLOBAL_ID && (block_type == HIO_BLOCK || block_type == VIO_BLOCK))
    handle_dcd_cfg_rio_for_strict_io_locations(parser, die, state.first_name, static_cast<unsigned>(io_index),
                                               block_type);
}

void FABGEN3_VESKA_IO_BUILDER::read_cram_dcd_mux_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                      ASMDB_DIE* die, CRAM_STATE& state, bool is_vio) {
  const FABGEN3_REFUSED_TOKENS refused(file);
  unsigned io_number = 0;
  // Mux kind, then source node.
  file >> state.first_name >> state.second_name >> io_number;
  if (refused.any()) return;
  if (is_vio) shift_vio_x(parser);
  int32_t io_index = -1;
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block(0);
  const unsigned gid = find_io_cell(parser, io_number, io_index, block_type);
  // The block type must agree with the side of the run, so a horizontal line that lands on a
  // vertical cell is dropped. The file gives the mux kind first and the source second, while the
  // handler takes the source first, hence the swapped names; the number at the end of the source
  // name becomes the source index.
  if (gid != DEV_ILLEGAL_GLOBAL_ID && block_type == (is_vio ? VIO_BLOCK : HIO_BLOCK))
    handle_dcd_mux_for_strict_io_locations(parser, die, state.second_name, state.first_name,
                                           number_at_end(state.second_name), static_cast<unsigned>(io_index),
                                           block_type);
}

// Enters with a prefix already parsed. Each loop handles a line and then reads the next prefix, so
// the first line of a foreign kind stays in the parser for the next reader. A loop may run zero
// times, but the order is fixed: a first-stage line that follows a second-stage line is not taken
// here. The result is false once no further prefix could be read, and true when a line is waiting.
bool FABGEN3_VESKA_IO_BUILDER::read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                ASMDB_DIE* die) {
  const unsigned hio_lines = fabgen_get_num_associated_lablines("HIOL");
  const unsigned vio_lines = fabgen_get_num_associated_lablines("VIO");
  // The family builder creates its clocks builder after this one: look it up per call.
  FABGEN3_VESKA_CLOCKS_BUILDER* clocks = find_clocks_builder();
  unsigned num_clkmux_locations = clocks != nullptr ? clocks->get_num_clkmux_locations() : 0;
  if (num_clkmux_locations > MAX_CLKMUX_LOCATIONS) {
    FABGEN3_REPORT("num_clkmux_locations <= MAX_CLKMUX_LOCATIONS");
    // Keeps the state's constructor within its arrays. Lines for a location beyond the limit are
    // still read, but clkmux_location reports them and they are not written.
    num_clkmux_locations = MAX_CLKMUX_LOCATIONS;
  }
  // Lives for the whole call because the second-stage lines depend on what the first-stage lines
  // left in the caches and maps. A further call starts with empty ones, so both runs of a mux must
  // be read in the same call.
  CRAM_STATE state(num_clkmux_locations);
  state.hio_lines = hio_lines;
  state.vio_lines = vio_lines;
  state.clocks = clocks;

  bool more = true;
  CERR << "IH_LEIM_1 and IV_LEIM_1\n";
  while (more && is_leim_1(parser->get_bit_type())) {
    read_cram_leim_1_line(file, parser, die, state);
    more = parser->read_rba_cram_prefix(file);
  }
  CERR << "IH/IV_LEIM_2A/2B\n";
  while (more && is_leim_2(parser->get_bit_type())) {
    read_cram_leim_2_line(file, parser, die, state);
    more = parser->read_rba_cram_prefix(file);
  }
  CERR << "IRH_DCD_CFG and IRV_DCD_CFG\n";
  while (more && is_dcd_cfg(parser->get_bit_type())) {
    read_cram_dcd_cfg_line(file, parser, die, state);
    more = parser->read_rba_cram_prefix(file);
  }
  // For the mux lines the side comes from the loop that takes them and is passed as the last
  // argument, so each side needs its own loop.
  while (more && is_prefix(parser->get_bit_type(), "IH_DCD_MUX")) {
    read_cram_dcd_mux_line(file, parser, die, state, false);
    more = parser->read_rba_cram_prefix(file);
  }
  while (more && is_prefix(parser->get_bit_type(), "IV_DCD_MUX")) {
    read_cram_dcd_mux_line(file, parser, die, state, true);
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}

// ================================================================ $CFF reader

void FABGEN3_VESKA_IO_BUILDER::read_cff_pad_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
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
  // Looked up for vertical lines only; the reader of horizontal bits is given a null pad.
  const DEV_PAD* pad = is_vio ? pad_of(gid) : nullptr;
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block(0);
  const int32_t pin = calculate_io_type_and_index(gid, block_type);
  ASMDB_ARCH_GROUP_BLOCK_TYPE partner_block_type = block(0);
  // Worked out for each bit, before it is known whether the matching row involves the partner. The
  // partner's block type is needed as an output argument but is not passed on, so the bit reader
  // knows the partner by its index alone.
  const int32_t lvds_index = calculate_lvds_index(gid, partner_block_type);
  fabgen3_read_io_cff_pad_bit(parser->get_bit_address(), die, bit_name, is_vio, pad, pin, block_type, lvds_index,
                              CFF_TABLES, FABGEN3_THIS_FILE);
}

// Follows the same protocol as the $CRAM reader: a prefix is already parsed on entry, the five
// runs are taken in a fixed order, each may be empty, and the result says whether a line is left
// for the next reader.
bool FABGEN3_VESKA_IO_BUILDER::read_rba_cff_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                               ASMDB_DIE* die) {
  print_debug("\nPROCESSING IO CFF section\n\n");
  std::string unused;
  std::string name;
  std::string bit_name;
  bool more = true;

  while (more && is_prefix(parser->get_cff_name(), "IOH_CFF")) {
    // Made anew for each line, so a refused token drops just its own line. The next prefix is read
    // in either case; skipping that read would process the same prefix again with the tokens of
    // another line.
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> unused >> name >> bit_name;
    if (!refused.any()) read_cff_pad_line(parser, die, name, bit_name, false);
    more = parser->read_rba_cff_prefix(file);
  }
  while (more && is_prefix(parser->get_cff_name(), "IOV_CFF")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> unused >> name >> bit_name;
    if (!refused.any()) read_cff_pad_line(parser, die, name, bit_name, true);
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
    // Receives neither the die nor the bit address, so a VR_TRIM line can have its name examined
    // but sets no bit in a group.
    if (!refused.any()) fabgen3_read_io_vr_trim_bit(bit_name, FABGEN3_THIS_FILE);
    more = parser->read_rba_cff_prefix(file);
  }
  while (more && is_prefix(parser->get_cff_name(), "OCT_CFF")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> unused >> name >> bit_name;
    // OCT bits do not pass through the pad tables and their ignored lists, so the spare bits are
    // filtered here. The test is by content: REXTRA and numbered names such as REXTRA2 are both
    // skipped without a report.
    if (!refused.any() && !contains(bit_name, "REXTRA")) handle_cff_for_oct_calibration(parser, die, name, bit_name);
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}
