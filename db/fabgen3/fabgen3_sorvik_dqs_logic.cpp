// Builds and fills the configuration groups of the DQS logic: one set has an instance for every
// DQS pad on the die, the other an instance for every DQS interface of one side, horizontal or
// vertical. The constructor numbers the pads into gid maps, and a pad's position there is the
// instance number that the later steps write to. The build methods must run first, because the
// "$CRAM" and "$CFF" handlers look groups up on the die by type, index and block type and write
// bit addresses into them. A "$CRAM" handler finds its interface either from a gid or from the row
// and column in a function name. The fill-in methods come last and complete LEIM groups that the
// file populates in part.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik_dqs_logic"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_sorvik_dqs_logic.h"

#include <cstring>

#include "fabgen3_bromix.h"

namespace {

ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

// Block types.
constexpr int DQS_LOGIC_BLOCK = 51;
constexpr int DQS_LOGIC_IF_HIO = 52;
constexpr int DQS_LOGIC_IF_VIO = 53;
// Groups of the two sides share type and index numbers, so the block type is what tells them
// apart. Creation and lookup must both take it from here, or a lookup would miss its group or
// reach the other side's.
int interface_block(bool is_vio) { return is_vio ? DQS_LOGIC_IF_VIO : DQS_LOGIC_IF_HIO; }

// Elements at a DQS IO's place: the IO (Z 1) and its pad (Z 31).
constexpr DEV_ELEMENT_ENUM IO_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(163);
constexpr DEV_ELEMENT_ENUM IO_PAD_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(602);
// The pad and the IO of one DQS share x and y, so the lookups below move between them by changing
// Z alone.
constexpr int IO_PAD_Z = 31;
constexpr int IO_Z = 1;

bool contains(const std::string& name, const char* text) { return std::strstr(name.c_str(), text) != nullptr; }

// Marks an unused position in a triple of LAB line numbers. It has to be skipped before the number
// is used as a mux entry.
constexpr unsigned NO_LINE = 0xFFFFFFFFu;
// LAB lines to a first-stage setting; a line's position in the triple, 0 to 2, is what the
// vertical selection mux stores.
constexpr unsigned LEIM_INTERNAL_NODES = 3;

// ---------------------------------------------------------------- configuration groups

// clang-format off
const FABGEN3_DQS_PLAIN_ROW PLAIN_ROWS[] = {
    {417,  0, false},
    {364,  0, false},
    {364,  1, false},
    {364,  2, false},
    {364,  3, false},
    {364,  4, false},
    {364,  5, false},
    {363, -1, false},
};

constexpr FABGEN3_DQS_GROUP_SHAPE PLAIN = FABGEN3_DQS_SHAPE_PLAIN;
constexpr FABGEN3_DQS_GROUP_SHAPE MAPPED = FABGEN3_DQS_SHAPE_MAPPED;
constexpr FABGEN3_DQS_GROUP_SHAPE ENCODED = FABGEN3_DQS_SHAPE_ENCODED;
constexpr int NO_DEFAULT = FABGEN3_DQS_NO_DEFAULT;

// In a MAPPED row the first number after the block is the length of the list in braces and the
// second the width in bits of its values. Type 338 has 5 settings in 3 bits, and its setting 0
// maps to 4, binary 100. Settings may share a value: in 345, settings 2 and 3 both map to 2.
// ENCODED rows have no list, just a width, which must match the bit numbers that CFF_BITS gives
// for the type: 352 is 5 wide and takes bits 0 to 4.
const FABGEN3_DQS_NAMED_ROW NAMED_ROWS[] = {
    {"MIO_DQS_DELAY_CHAIN_PHASE_SETTING",       338, MAPPED,  DQS_LOGIC_BLOCK, 5, 3, {4, 0, 1, 2, 3},         0,          false},
    {"MIO_DQS_DELAY_CHAIN_DELAY_BUFFER_MODE",   341, MAPPED,  DQS_LOGIC_BLOCK, 2, 1, {1, 0},                  0,          false},
    {"MIO_DQS_DELAY_CHAIN_CTRL_LATCHES_ENABLE", 342, PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},                      NO_DEFAULT, true},
    {"MIO_DQS_UPDATE_ENABLE_INPUT",             345, MAPPED,  DQS_LOGIC_BLOCK, 7, 2, {1, 3, 2, 2, 0, -2, -2}, NO_DEFAULT, false},
    {"MIO_DQS_DELAY_CHAIN_DELAY_CTRL_INPUT",    346, MAPPED,  DQS_LOGIC_BLOCK, 7, 2, {0, 1, 2, 2, 2, -2, -2}, NO_DEFAULT, false},
    {"MIO_DQS_DELAY_CHAIN_OFFSET_CTRL_INPUT",   347, MAPPED,  DQS_LOGIC_BLOCK, 7, 3, {0, 1, 4, 4, 4, 2, 3},   NO_DEFAULT, false},
    {"MIO_DQS_T7_COARSE_DELAY_SETTING",         352, ENCODED, DQS_LOGIC_BLOCK, 0, 5, {},                      NO_DEFAULT, false},
    {"MIO_DQS_DELAY_CHAIN_DFT_SELECT",          353, ENCODED, DQS_LOGIC_BLOCK, 0, 4, {},                      NO_DEFAULT, false},
    {"MIO_DQS_T7_DYNAMIC_CONTROL",              354, PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},                      0,          false},
    {"MIO_DQS_ENABLE_DQS_LOGIC",                362, PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},                      NO_DEFAULT, true},
    {"MIO_DQS_DELAY_CHAIN_DFT_ENABLE",          409, PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},                      NO_DEFAULT, true},
    {"MIO_DQS_BUS_A_MODE_SELECT",               441, MAPPED,  DQS_LOGIC_BLOCK, 5, 2, {0, 0, 1, 2, 3},         NO_DEFAULT, false},
    {"MIO_DQS_BUS_B_MODE_SELECT",               442, MAPPED,  DQS_LOGIC_BLOCK, 5, 2, {0, 0, 1, 2, 3},         NO_DEFAULT, false},
    {"MIO_DQS_USE_POST_AMBLE_REGISTER",         336, PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},                      0,          true},
    {"MIO_DQS_DELAY_DQS_ENABLE_BY_HALF_CYCLE",  372, MAPPED,  DQS_LOGIC_BLOCK, 3, 2, {2, 0, 1},               0,          false},
    {"MIO_DQS_T11_DYNAMIC_CONTROL",             399, PLAIN,   DQS_LOGIC_BLOCK, 0, 0, {},                      0,          false},
    {"MIO_DQS_T11_COARSE_DELAY_SETTING",        402, ENCODED, DQS_LOGIC_BLOCK, 0, 4, {},                      NO_DEFAULT, false},
};

// The input LEIM groups of an interface, in creation order; the position is the input's
// cache slot.
const struct {
  // Must agree with the types that input_group() derives from the signal name, since that is how a
  // created group is found again.
  int type;
  // Tells groups of one type apart; -1 stands for a type with a single, unindexed group.
  // input_group() has to ask with the same value, so NUPDTEN_CORE is looked up with -1 and
  // NPOSTAMBLE with 0.
  int index;
} INPUT_ROWS[FABGEN3_SORVIK_DQS_LOGIC_BUILDER::NUM_DQS_LOGIC_INPUTS] = {
    {319,  0},  // NPOSTAMBLE
    {321,  0},  // NCORE_IN0
    {321,  1},
    {321,  2},
    {321,  3},
    {321,  4},
    {321,  5},  // NCORE_IN5
    {322, -1},  // NUPDTEN_CORE
};
// clang-format on

// Post-amble clock groups of a side.
constexpr int POST_AMBLE_LEIM = 436;
constexpr int POST_AMBLE_INVERT = 437;
constexpr int POST_AMBLE_FAST_MUX = 438;
// Setting 0 is the CLKMXIN source and CLK source n takes setting n + 1. The vertical mux therefore
// has room for CLK sources 0 to 8 and the horizontal one for 0 to 5.
unsigned fast_mux_settings(bool is_vio) { return is_vio ? 10u : 7u; }

// ---------------------------------------------------------------- "$CFF" DQS bits

constexpr FABGEN3_DQS_NAME_TEST EQUALS = FABGEN3_DQS_TEST_EQUALS;
constexpr FABGEN3_DQS_NAME_TEST CONTAINS = FABGEN3_DQS_TEST_CONTAINS;
constexpr FABGEN3_DQS_BIT_GROUP NONE = FABGEN3_DQS_GROUP_NONE;
constexpr FABGEN3_DQS_BIT_GROUP DUMB = FABGEN3_DQS_GROUP_PLAIN;
constexpr FABGEN3_DQS_BIT_GROUP STD = FABGEN3_DQS_GROUP_STD;
// Used where one row covers a run of "$CFF" bits, so that the group index or mux bit follows from
// the bit itself: the six bits 24 to 29 serve the six groups of type 364. Where the order is not a
// plain run, the rows spell the number out: type 352 takes its bits 1 to 4 from "$CFF" bits 13 to
// 16, but its bit 0 from bit 43. The rows together cover bits 0 to 47 without a gap or overlap.
constexpr int FROM_BIT = FABGEN3_DQS_FROM_BIT;

// clang-format off
const FABGEN3_DQS_CFF_BIT_ROW CFF_BITS[] = {
    { 0,  0, false, EQUALS,   "RPSTAMBLE",         DUMB, 336, -1,       -1},
    { 1,  2, false, CONTAINS, "RMUXSEL",           STD,  338, -1,       FROM_BIT},
    { 3,  3, false, EQUALS,   "RDQSBYP",           STD,  338, -1,       2},
    { 4,  4, false, EQUALS,   "RLOWNHIGH",         STD,  341, -1,       0},
    { 5,  5, false, EQUALS,   "RNLATCHBYP",        DUMB, 342, -1,       -1},
    { 6,  7, false, CONTAINS, "RUPDTENSEL",        STD,  345, -1,       FROM_BIT},
    { 8,  9, false, CONTAINS, "RDQSSET_SEL",       STD,  346, -1,       FROM_BIT},
    {10, 12, false, CONTAINS, "RPHOFFSET_SEL",     STD,  347, -1,       FROM_BIT},
    {13, 13, false, CONTAINS, "RDQSDEL",           STD,  352, -1,       1},
    {14, 14, false, CONTAINS, "RDQSDEL",           STD,  352, -1,       2},
    {15, 15, false, CONTAINS, "RDQSDEL",           STD,  352, -1,       3},
    {16, 16, false, CONTAINS, "RDQSDEL",           STD,  352, -1,       4},
    {17, 20, false, CONTAINS, "RDFTSEL",           STD,  353, -1,       FROM_BIT},
    {21, 21, false, EQUALS,   "RDLY_SEL",          DUMB, 354, -1,       -1},
    {22, 22, false, EQUALS,   "RPDOWN",            DUMB, 362, -1,       -1},
    {23, 23, false, EQUALS,   "RPINVT_EN",         DUMB, 363, -1,       -1},
    {24, 29, false, CONTAINS, "RPINVT",            DUMB, 364, FROM_BIT, -1},
    {30, 31, false, CONTAINS, "RTORHT",            STD,  372, -1,       FROM_BIT},
    {32, 32, false, EQUALS,   "RT11_SEL",          DUMB, 399, -1,       -1},
    {33, 33, false, CONTAINS, "RT11_DELAY",        STD,  402, -1,       1},
    {34, 34, false, CONTAINS, "RT11_DELAY",        STD,  402, -1,       2},
    {35, 35, false, CONTAINS, "RT11_DELAY",        STD,  402, -1,       3},
    {36, 36, false, EQUALS,   "RDFT_SEL",          DUMB, 409, -1,       -1},
    {37, 38, false, EQUALS,   "NA",                STD,  441, -1,       FROM_BIT},
    {39, 40, false, EQUALS,   "NA",                STD,  442, -1,       FROM_BIT},
    {41, 41, false, EQUALS,   "RPSTAMBLE_INV_SEL", DUMB, 417, 0,        -1},
    {42, 42, false, EQUALS,   "RADDI",             NONE, 0,   -1,       -1},
    {43, 43, false, EQUALS,   "RT7_25PS",          STD,  352, -1,       0},
    {44, 44, false, EQUALS,   "RT11_25PS",         STD,  402, -1,       0},
    {45, 47, false, CONTAINS, "NA",                NONE, 0,   -1,       -1},
};
// clang-format on

const FABGEN3_DQS_CFF_TABLE CFF_TABLE = {CFF_BITS, sizeof CFF_BITS / sizeof CFF_BITS[0], 48, "B0",
                                         "Unknown Sorvik DQS Logic CFF bit: "};

}  // namespace

// ================================================================ construction

FABGEN3_SORVIK_DQS_LOGIC_BUILDER::FABGEN3_SORVIK_DQS_LOGIC_BUILDER(const DEV_BASIC_INFO* basic_info,
                                                                   DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                                                                   ASMDB_DIRT* dirt,
                                                                   FABGEN3_BROMIX_ADDRESS_MAP* address_map)
    : m_basic_info(basic_info),
      m_die_info(die_info),
      m_pad_info(pad_info),
      m_dirt(dirt),
      m_address_map(address_map),
      m_num_rows(0),
      m_num_cols(0),
      m_num_dqs_without_logic(0) {
  // Positions in these maps become instance numbers, so the numbering has to start from empty
  // maps.
  FABGEN3_CHECK(this->m_dqs_padname_gid_map.size() == 0, "this->m_dqs_padname_gid_map.size() == 0");
  FABGEN3_CHECK(this->m_gid_to_dqs_map.size() == 0, "this->m_gid_to_dqs_map.size() == 0");
  FABGEN3_CHECK(this->m_gid_to_dqs_hio_map.size() == 0, "this->m_gid_to_dqs_hio_map.size() == 0");
  FABGEN3_CHECK(this->m_gid_to_dqs_vio_map.size() == 0, "this->m_gid_to_dqs_vio_map.size() == 0");

  // Fills the map from pad name to gid and three gid maps: the whole die, the horizontal side and
  // the vertical side. A pad thus has two numbers, one among all DQS pads for the logic groups and
  // one within its side for the interface groups. The two must not be mixed.
  fabgen3_number_dqs_pads(m_pad_info, m_dirt, m_dqs_padname_gid_map, m_gid_to_dqs_map, m_gid_to_dqs_hio_map,
                          m_gid_to_dqs_vio_map, nullptr, FABGEN3_THIS_FILE);

  // The extents serve to mirror the coordinates of function names. If a location is missing, its
  // extent stays 0 and every later lookup by name counts as outside the die.
  const DEV_LOCATION_DESC* loc_desc = m_basic_info->get_location_by_enum(DEV_LOCATION_X);
  if (FABGEN3_CHECK(loc_desc != nullptr, "loc_desc != NULL"))
    m_num_cols = loc_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT);
  loc_desc = m_basic_info->get_location_by_enum(DEV_LOCATION_Y);
  if (FABGEN3_CHECK(loc_desc != nullptr, "loc_desc != NULL"))
    m_num_rows = loc_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT);
}

// The gid lists stay in the information tree, which the host owns.
FABGEN3_SORVIK_DQS_LOGIC_BUILDER::~FABGEN3_SORVIK_DQS_LOGIC_BUILDER() {}

unsigned FABGEN3_SORVIK_DQS_LOGIC_BUILDER::get_num_dqs_logic_blocks() const {
  // The DQS without logic are taken off here and added back in build_dqs_logic_groups(), so group
  // sizes follow the whole map.
  return static_cast<unsigned>(m_gid_to_dqs_map.size()) - m_num_dqs_without_logic;
}

// ================================================================ interface lookups

unsigned FABGEN3_SORVIK_DQS_LOGIC_BUILDER::get_dqs_logic_interface_index(unsigned gid, bool is_vio, bool& found) const {
  // Cleared first, so that each early return below means "not found". The 0 returned with it is
  // also a valid index, so a caller must test found before using the result.
  found = false;
  DEV_LOCATION location;
  m_die_info->get_location_of_gid(gid, location);
  if (location[DEV_LOCATION_Z] != IO_PAD_Z) return 0;

  const DEV_ELEMENT_DESC* io_desc = m_basic_info->get_element_by_enum(IO_ELEMENT);
  const DEV_ELEMENT_DESC* io_pad_desc = m_basic_info->get_element_by_enum(IO_PAD_ELEMENT);
  if (!FABGEN3_CHECK((io_desc != nullptr) && (io_pad_desc != nullptr), "(io_desc != NULL) && (io_pad_desc != NULL)"))
    return 0;
  // The side maps are searched by the gid of the pad element, so the pad is looked up again at
  // this location instead of relying on the gid that was passed in.
  const uint32_t pad_gid = m_die_info->get_gid_at_location(location, io_pad_desc);
  FABGEN3_CHECK(pad_gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
  FABGEN3_CHECK(m_pad_info->get_pad_by_global_id(pad_gid) != nullptr, "dev_pad != NULL");

  // Same x and y, but now the IO element: its physical implementation decides whether the place is
  // a DQS at all. An ordinary IO leaves found false.
  location[DEV_LOCATION_Z] = IO_Z;
  if (fabgen3_dqs_io_phys_impl(m_die_info, location, io_desc, FABGEN3_THIS_FILE) != DEV_PHYS_IMPL_DQS) return 0;

  found = true;
  // found says that the place is a DQS, not that it belongs to this side. The side's size is
  // handed over as the result for a pad that its map lacks, so the caller still has to check the
  // range.
  return fabgen3_dqs_side_index(side_map(is_vio), pad_gid, side_size(is_vio), FABGEN3_THIS_FILE);
}

unsigned FABGEN3_SORVIK_DQS_LOGIC_BUILDER::get_dqs_logic_interface_index(
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, const std::string& func_name, bool is_vio) const {
  (void)rba_line_parser;
  // One past the last valid index. Failures return it, so callers need just the one test against
  // the side's size and no separate flag.
  const unsigned miss = side_size(is_vio);
  int64_t R = 0, C = 0;
  fabgen3_parse_dqs_logic_name(func_name, &R, &C, FABGEN3_THIS_FILE);

  // The address map keys its rows by mirrored RBA coordinates; a row or column beyond the
  // die has no mirror and is a miss.
  uint32_t col = 0, row = 0;
  // Tested before the subtractions below, which would otherwise go negative and wrap when cast to
  // unsigned. It also fails for negative values from the name.
  const bool in_die = R >= 0 && C >= 0 && R < m_num_rows && C < m_num_cols;
  // With 100 rows, row 0 of the name becomes 99 and row 99 becomes 0; columns are mirrored in the
  // same way.
  const uint32_t prow2 = in_die ? static_cast<uint32_t>(m_num_rows - R - 1) : 0;
  const uint32_t pcol2 = in_die ? static_cast<uint32_t>(m_num_cols - C - 1) : 0;
  // The order of the tests matters: the address map is not asked for a place outside the die or
  // when there is no map. The call takes the column before the row.
  if (!FABGEN3_CHECK(in_die && m_address_map != nullptr && m_address_map->get(pcol2, prow2, nullptr, &col, &row),
                     "this->m_address_map->get(pcol2, prow2, &map_str, &col, &row)"))
    return miss;
  DEV_LOCATION location;
  // From here on the coordinates are device x and y as the address map gave them, no longer the
  // mirrored ones.
  location[DEV_LOCATION_X] = static_cast<int>(col);
  location[DEV_LOCATION_Y] = static_cast<int>(row);
  location[DEV_LOCATION_Z] = IO_PAD_Z;

  const DEV_ELEMENT_DESC* io_desc = m_basic_info->get_element_by_enum(IO_ELEMENT);
  const DEV_ELEMENT_DESC* io_pad_desc = m_basic_info->get_element_by_enum(IO_PAD_ELEMENT);
  if (!FABGEN3_CHECK((io_desc != nullptr) && (io_pad_desc != nullptr), "(io_desc != NULL) && (io_pad_desc != NULL)"))
    return miss;
  const uint32_t gid = m_die_info->get_gid_at_location(location, io_pad_desc);
  // Without a gid or a pad there is nothing to search the side map for, so both cases end as a
  // miss.
  if (!FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID")) return miss;
  if (!FABGEN3_CHECK(m_pad_info->get_pad_by_global_id(gid) != nullptr, "dev_pad != NULL")) return miss;

  location[DEV_LOCATION_Z] = IO_Z;
  const int phys_impl = fabgen3_dqs_io_phys_impl(m_die_info, location, io_desc, FABGEN3_THIS_FILE);
  FABGEN3_CHECK(phys_impl == DEV_PHYS_IMPL_DQS, "phys_impl == DEV_PHYS_IMPL_DQS");
  return fabgen3_dqs_side_index(side_map(is_vio), gid, miss, FABGEN3_THIS_FILE);
}

// ================================================================ build phase

void FABGEN3_SORVIK_DQS_LOGIC_BUILDER::build_dqs_logic_groups(ASMDB_DIE* die) {
  // One instance for each DQS pad of either side, including any without logic. This keeps instance
  // numbers equal to positions in the map of all pads, which the "$CFF" reader is given.
  const unsigned count = get_num_dqs_logic_blocks() + m_num_dqs_without_logic;
  fabgen3_add_dqs_plain_rows(die, PLAIN_ROWS, sizeof PLAIN_ROWS / sizeof PLAIN_ROWS[0], count, DQS_LOGIC_BLOCK);
  for (const FABGEN3_DQS_NAMED_ROW& row : NAMED_ROWS) fabgen3_add_dqs_named_group(die, row, count);
}

void FABGEN3_SORVIK_DQS_LOGIC_BUILDER::build_dqs_logic_interface_archgroups(ASMDB_DIE* die, unsigned lines,
                                                                            unsigned first_stage, unsigned second_stage,
                                                                            bool is_vio) {
  // A new die: the groups found in another (whose address it may take) are not its own.
  m_fill_in_groups[is_vio].forget();
  // Each group gets an instance for every interface of this side. The method is meant for one side
  // at a time and has to run for both, since the block type and the instance count differ.
  for (const auto& row : INPUT_ROWS)
    fabgen3_add_dqs_input_leim_group(die, row.type, row.index, side_size(is_vio), interface_block(is_vio), lines,
                                     first_stage, second_stage);
}

// Creates three groups for one side: the two-stage LEIM that brings LAB lines in, the fast mux
// that picks the clock source, and the inverter. The vertical LEIM is built from shared aux and
// selection muxes, the horizontal one from encoded muxes, and the "$CRAM" handler branches on the
// same flag. A change to one side's shape has to be made in both places.
void FABGEN3_SORVIK_DQS_LOGIC_BUILDER::build_dqs_logic_interface_post_amble_clk_archgroups(
    ASMDB_DIE* die, unsigned lines, unsigned first_stage, unsigned second_stage, bool is_vio) {
  const ASMDB_ARCH_GROUP_BLOCK_TYPE block = B(interface_block(is_vio));
  const unsigned n = side_size(is_vio);

  CERR << "MIO_DQS_LABLINE_TO_POST_AMBLE_CLOCK"
       << "\n";
  ASMDB_ARCH_GROUP_STD* leim = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, T(POST_AMBLE_LEIM), n, 2u, -1, block);
  if (is_vio) {
    // The vertical rows keep each LAB line's first-stage setting in one aux mux.
    ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, lines);
    // The mapped mux is tied to aux, which has one entry for each LAB line and tells which
    // first-stage setting carries that line.
    ASMDB_MAPPED_SIMPLE_MUX* first = FABGEN3_NEW(ASMDB_MAPPED_SIMPLE_MUX, first_stage, aux);
    leim->add_mux(first, 0);
    // aux is handed over and not deleted here, whereas first is deleted once it has been added.
    // The selection mux below is treated like aux.
    leim->add_aux_mux(aux, 0);
    FABGEN3_DELETE(first);
  } else {
    ASMDB_HETEROGENEOUS_ENCODED_MUX* first = FABGEN3_NEW(ASMDB_HETEROGENEOUS_ENCODED_MUX, first_stage, lines);
    leim->add_mux(first, 0);
    FABGEN3_DELETE(first);
  }
  leim->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, lines), 0);
  if (!is_vio)
    for (unsigned l = 0; l < lines; ++l) leim->set_selection_mux_bit_value(static_cast<int>(l), l, 0);
  // The cast gives both branches of the conditional a common pointer type; without it the two mux
  // classes would not match.
  ASMDB_MUX* second = is_vio ? static_cast<ASMDB_MUX*>(FABGEN3_NEW(ASMDB_SIMPLE_MUX, second_stage))
                             : FABGEN3_NEW(ASMDB_HETEROGENEOUS_ENCODED_MUX, second_stage, lines);
  leim->add_mux(second, 1);
  FABGEN3_DELETE(second);
  die->add_arch_group(leim);

  CERR << "MIO_DQS_POST_AMBLE_CLOCK_FAST_MUX"
       << "\n";
  // A single mux level, unlike the two of the LEIM.
  ASMDB_ARCH_GROUP_STD* fast_mux = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, T(POST_AMBLE_FAST_MUX), n, 1u, -1, block);
  ASMDB_SIMPLE_MUX* settings = FABGEN3_NEW(ASMDB_SIMPLE_MUX, fast_mux_settings(is_vio));
  fast_mux->add_mux(settings, 0);
  FABGEN3_DELETE(settings);
  die->add_arch_group(fast_mux);

  CERR << "IO_INREG_CLK_INVERT"
       << "\n";
  // A plain group keeps one bit address for each interface and no setting, which is why its
  // handler passes just an address and an instance.
  die->add_arch_group(FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, T(POST_AMBLE_INVERT), n, true, -1, block));
}

// ================================================================ "$CRAM" handlers

bool FABGEN3_SORVIK_DQS_LOGIC_BUILDER::post_amble_instance(unsigned gid, bool is_vio, unsigned* io_index) const {
  // Turns a gid into an instance that may be written to. Both answers are needed: the range test
  // stops a DQS that the side's map lacks, and found stops a place that is no DQS, for which the
  // index is 0 and would pass the range test on a side that has interfaces.
  bool found = false;
  *io_index = get_dqs_logic_interface_index(gid, is_vio, found);
  if (!FABGEN3_CHECK(*io_index < side_size(is_vio),
                     "io_index < (is_vio ? this->m_gid_to_dqs_vio_map.size() : this->m_gid_to_dqs_hio_map.size())"))
    return false;
  return found;
}

void FABGEN3_SORVIK_DQS_LOGIC_BUILDER::handle_dqs_logic_interface_post_amble_clk_leim(
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, ASMDB_DIE* die, unsigned* line_indices,
    unsigned second_stage_setting, unsigned& gid, FABGEN_MUX_INDEX_CACHE* cache, unsigned first_stage_setting,
    bool is_vio) {
  (void)cache;
  unsigned io_index = 0;
  if (!post_amble_instance(gid, is_vio, &io_index)) return;
  ASMDB_ARCH_GROUP_STD* arch_group =
      fabgen_find_arch_group_std(die, T(POST_AMBLE_LEIM), -1, B(interface_block(is_vio)));
  if (!FABGEN3_CHECK(arch_group != nullptr, "arch_group != NULL")) return;
  const int bit_address = rba_line_parser->get_bit_address();
  // A null line list marks a second-stage bit. In that case second_stage_setting counts and
  // first_stage_setting is ignored; with a list it is the other way round.
  if (line_indices == nullptr) {
    fabgen3_write_leim_2(arch_group, io_index, bit_address, second_stage_setting, FABGEN3_THIS_FILE);
    return;
  }
  if (!is_vio) {
    fabgen3_write_leim_first_stage(arch_group, io_index, bit_address, line_indices, first_stage_setting,
                                   FABGEN3_DQS_LEIM_1_TEXTS, FABGEN3_THIS_FILE);
    return;
  }
  // Vertical rows: the line's setting and position go to the shared aux and selection muxes.
  const ASMDB_MUX* first_stage = arch_group->get_mux(io_index, 0);
  const ASMDB_MUX* aux = arch_group->get_aux_mux(0);
  const ASMDB_MUX* selection = arch_group->get_selection_mux(0);
  if (first_stage == nullptr || aux == nullptr || selection == nullptr) return;
  // The vertical path writes straight to the muxes, so the setting is checked here, before any of
  // the three writes below.
  if (!FABGEN3_CHECK(first_stage_setting < first_stage->get_size(), "first_stage_setting < first_stage->get_size()"))
    return;
  // The bit address belongs to this interface, while the aux and selection entries written next
  // carry no instance and are shared by all interfaces of the side. The interfaces must therefore
  // agree on which lines form a setting.
  arch_group->set_mux_bit_value(bit_address, first_stage_setting, io_index, 0);
  for (unsigned p = 0; p < LEIM_INTERNAL_NODES; ++p) {
    const unsigned l = line_indices[p];
    // An absent line, or one beyond either mux, is skipped on its own and the rest of the triple
    // is still written.
    if (l == NO_LINE || l >= aux->get_size() || l >= selection->get_size()) continue;
    arch_group->set_aux_mux_bit_value(static_cast<int>(first_stage_setting), l, 0);
    arch_group->set_selection_mux_bit_value(static_cast<int>(p), l, 0);
  }
}

void FABGEN3_SORVIK_DQS_LOGIC_BUILDER::handle_dqs_logic_post_amble_clkmux(
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, ASMDB_DIE* die, const std::string& source,
    const std::string& destination, unsigned source_number, unsigned& gid, bool is_vio) {
  unsigned io_index = 0;
  if (!post_amble_instance(gid, is_vio, &io_index)) return;
  unsigned setting = 0;
  // Has to be tested before "CLK", which is also part of "CLKMXIN"; in the other order the
  // dedicated input would be taken for a numbered clock.
  if (contains(source, "CLKMXIN")) {
    setting = 0;
  } else if (contains(source, "CLK")) {
    // Setting 0 is taken, so the numbered clocks move up by one: source 3 becomes setting 4.
    setting = source_number + 1;
  } else {
    FABGEN3_REPORT("unsupported IO CLK MUX source node");
    return;
  }
  // Other destinations are passed over without a report. The source has been tested by then, so an
  // unsupported one is reported whatever its destination.
  if (!contains(destination, "CLKIN")) return;
  ASMDB_ARCH_GROUP_STD* arch_group =
      fabgen_find_arch_group_std(die, T(POST_AMBLE_FAST_MUX), -1, B(interface_block(is_vio)));
  if (arch_group == nullptr) return;
  // A CLK source beyond the fast mux has no setting to take.
  const ASMDB_MUX* fast_mux = arch_group->get_mux(io_index, 0);
  // On the vertical side, with 10 settings, source 8 gives setting 9 and is written, while source
  // 9 gives 10 and is refused.
  if (fast_mux == nullptr || !FABGEN3_CHECK(setting < fast_mux->get_size(), "setting < fast_mux->get_size()")) return;
  arch_group->set_mux_bit_value(rba_line_parser->get_bit_address(), setting, io_index, 0);
}

void FABGEN3_SORVIK_DQS_LOGIC_BUILDER::handle_dqs_logic_post_amble_clk_invert(
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, ASMDB_DIE* die, unsigned& gid, bool is_vio) {
  unsigned io_index = 0;
  if (!post_amble_instance(gid, is_vio, &io_index)) return;
  ASMDB_ARCH_GROUP_DUMB* arch_group =
      fabgen_find_arch_group_dumb(die, T(POST_AMBLE_INVERT), -1, B(interface_block(is_vio)));
  if (arch_group == nullptr) return;
  arch_group->set_bit_value(rba_line_parser->get_bit_address(), io_index);
}

// Common lookup for both LEIM stages: the name's row and column give the instance, its signal text
// gives the group and the cache slot. On null the caller must write nothing, and instance and slot
// may then hold leftovers.
ASMDB_ARCH_GROUP_STD* FABGEN3_SORVIK_DQS_LOGIC_BUILDER::input_group(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser,
                                                                    ASMDB_DIE* die, const std::string& func_name,
                                                                    bool is_vio, unsigned* instance,
                                                                    unsigned* slot) const {
  const unsigned INDEX = get_dqs_logic_interface_index(rba_line_parser, func_name, is_vio);
  if (!FABGEN3_CHECK(INDEX < side_size(is_vio),
                     "INDEX < (is_vio ? this->m_gid_to_dqs_vio_map.size() : this->m_gid_to_dqs_hio_map.size())"))
    return nullptr;
  *instance = INDEX;
  // The index stays -1 unless a branch sets it, which is what the unindexed NUPDTEN_CORE group
  // needs.
  int type = 0, index = -1;
  if (contains(func_name, "NPOSTAMBLE")) {
    type = 319;
    index = 0;
    *slot = 0;
  } else if (contains(func_name, "NCORE_IN")) {
    type = 321;
    // NCORE_IN3 gives index 3 and slot 4, since NPOSTAMBLE holds slot 0. NCORE_IN6 would give slot
    // 7, the one of NUPDTEN_CORE, but no group is created with index 6, so the result is null and
    // the slot goes unused.
    const unsigned k = static_cast<unsigned>(fabgen_get_index_from_string_at_end(func_name.c_str()));
    index = static_cast<int>(k);
    *slot = k + 1;
  } else if (contains(func_name, "NUPDTEN_CORE")) {
    type = 322;
    *slot = 7;
  } else {
    CERR << func_name << "\n";
    FABGEN3_REPORT("Don't know how to process this DQS Logic LEIM");
  }
  // An unknown input asks for type 0, which has no group here.
  ASMDB_ARCH_GROUP_STD* arch_group = fabgen_find_arch_group_std(die, T(type), index, B(interface_block(is_vio)));
  FABGEN3_CHECK(arch_group != nullptr, "arch_group != NULL");
  // Returns null for an unknown signal even if the search for type 0 should find something.
  return type == 0 ? nullptr : arch_group;
}

void FABGEN3_SORVIK_DQS_LOGIC_BUILDER::handle_dqs_logic_input_leim_1(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser,
                                                                     ASMDB_DIE* die, const std::string& func_name,
                                                                     unsigned* line_index,
                                                                     INDEX_CACHES& dqs_logic_index_cache,
                                                                     unsigned labline_limit, bool is_vio) {
  (void)labline_limit;
  unsigned INDEX = 0, slot = 0;
  ASMDB_ARCH_GROUP_STD* arch_group = input_group(rba_line_parser, die, func_name, is_vio, &INDEX, &slot);
  if (arch_group == nullptr) return;
  // HIO interfaces first; 64-bit so that no count wraps into a valid entry.
  const uint64_t interface = (is_vio ? m_gid_to_dqs_hio_map.size() : 0) + uint64_t{INDEX};
  // The caches lie interface by interface, one for each input. With 10 horizontal interfaces,
  // NCORE_IN3 of vertical interface 2 uses entry (10 + 2) * 8 + 4 = 100. The caller's vector must
  // be laid out in this way and cover both sides.
  const uint64_t cache_index = interface * NUM_DQS_LOGIC_INPUTS + slot;
  if (!FABGEN3_CHECK(cache_index < dqs_logic_index_cache.size(), "cache_index < dqs_logic_index_cache.size()")) return;
  FABGEN_MUX_INDEX_CACHE* cache = dqs_logic_index_cache[static_cast<std::size_t>(cache_index)];
  if (cache == nullptr) return;
  // The cache turns the triple of lines into a first-stage setting. Each input of each interface
  // has its own, so settings are numbered independently of the other inputs.
  fabgen3_write_leim_first_stage(arch_group, INDEX, rba_line_parser->get_bit_address(), line_index,
                                 cache->get_mux_index(line_index), FABGEN3_DQS_LEIM_1_TEXTS, FABGEN3_THIS_FILE);
}

void FABGEN3_SORVIK_DQS_LOGIC_BUILDER::handle_dqs_logic_input_leim_2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser,
                                                                     ASMDB_DIE* die, const std::string& func_name,
                                                                     unsigned stage2_setting, bool is_vio) {
  unsigned INDEX = 0, slot = 0;
  // A second-stage bit comes with its setting already known, so the slot is not used and no cache
  // is needed.
  ASMDB_ARCH_GROUP_STD* arch_group = input_group(rba_line_parser, die, func_name, is_vio, &INDEX, &slot);
  if (arch_group == nullptr) return;
  fabgen3_write_leim_2(arch_group, INDEX, rba_line_parser->get_bit_address(), stage2_setting, FABGEN3_THIS_FILE);
}

// ================================================================ completion of LEIM groups

void FABGEN3_SORVIK_DQS_LOGIC_BUILDER::fill_in_half_populated_leim_archgroup(
    ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index, unsigned expected_number_of_aux_mux_holes,
    unsigned expected_number_of_level0_mux_holes, bool is_vio) {
  // Completes one group named by the caller. A group that the die does not have is passed over
  // without a report, unlike in the overload that runs through the whole input list.
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, type, index, B(interface_block(is_vio)));
  if (group == nullptr) return;
  fabgen3_fill_in_leim_homogeneous(group, side_size(is_vio), expected_number_of_aux_mux_holes,
                                   expected_number_of_level0_mux_holes, FABGEN3_THIS_FILE);
}

void FABGEN3_SORVIK_DQS_LOGIC_BUILDER::fill_in_half_populated_leim_heterogeneous_archgroup(
    ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index, unsigned expected_number_of_aux_mux_holes,
    unsigned expected_number_of_level0_mux_holes, bool is_vio) {
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, type, index, B(interface_block(is_vio)));
  if (group == nullptr) return;
  // Same lookup as for the homogeneous form, but for groups whose settings sit in encoded muxes,
  // the kind built above for the horizontal post-amble LEIM.
  fabgen3_fill_in_leim_heterogeneous(group, side_size(is_vio), expected_number_of_aux_mux_holes,
                                     expected_number_of_level0_mux_holes, FABGEN3_THIS_FILE);
}

void FABGEN3_SORVIK_DQS_LOGIC_BUILDER::post_process_leim_archgroup(ASMDB_ARCH_GROUP_STD* group, unsigned expected_holes,
                                                                   unsigned instance_count) const {
  fabgen3_post_process_leim_instances(group, expected_holes, instance_count, FABGEN3_THIS_FILE);
}

void FABGEN3_SORVIK_DQS_LOGIC_BUILDER::fill_in_half_populated_leim_archgroup(ASMDB_DIE* die, unsigned expected_holes,
                                                                             bool is_vio) {
  // Each side keeps its own list of found groups, which building that side's input groups clears.
  // A pass over a new die therefore has to follow that build step.
  FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_STD>& groups = m_fill_in_groups[is_vio];
  // Must come before the searches of each pass, which then ask for the groups in the fixed order
  // of INPUT_ROWS.
  groups.start_pass();
  for (const auto& row : INPUT_ROWS) {
    ASMDB_ARCH_GROUP_STD* arch_group = groups.find(die, T(row.type), row.index, B(interface_block(is_vio)));
    // A missing group is reported, and the remaining inputs are still completed.
    if (!FABGEN3_CHECK(arch_group != nullptr, "arch_group != NULL")) continue;
    post_process_leim_archgroup(arch_group, expected_holes, side_size(is_vio));
  }
}

// ================================================================ "$CFF" reader

bool FABGEN3_SORVIK_DQS_LOGIC_BUILDER::read_rba_cff_dqs_logic(FABGEN_RBA_FILE& file,
                                                              FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                              ASMDB_DIE* die) {
  // The map of all pads goes in rather than a side's, because the groups that CFF_TABLE names were
  // created with one instance for each DQS pad of the die.
  return fabgen3_read_dqs_logic_cff(file, parser, die, CFF_TABLE, m_dqs_padname_gid_map, m_gid_to_dqs_map, false,
                                    FABGEN3_THIS_FILE);
}
