#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_veska_mac"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_veska.h"
#include "fabgen3_veska_mac.h"
// clang-format on

#include <algorithm>
#include <cstdint>
#include <memory>

#include "fabgen3_refused_tokens.h"
#include "fabgen3_veska_leim_map.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE MAC_BLOCK_TYPE = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(40);
// A MAC row is a pair of instances of this element; the MAC block itself is the second.
constexpr DEV_ELEMENT_ENUM MAC_ROW_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(282);
constexpr DEV_ELEMENT_ENUM MAC_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(262);
// The row groups come in two halves (X and Y) of this many rows.
constexpr unsigned NUM_MAC_ROWS_PER_HALF = 18;
constexpr unsigned FAST_MUX_SIZE = 7;
constexpr unsigned NO_LINE = FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE;

constexpr int ROW_DATA_INPUT = 2139;
constexpr int PIA_TO_SIGN = 2034;
constexpr int PIA_TO_CLR = 2033;
constexpr int PIA_TO_CLK = 2032;
constexpr int PIA_TO_CE = 2031;
constexpr int ROW_DATA_INVERT = 2140;
constexpr int IREG_SIGN = 2071;
constexpr int USE_NINE_BIT_DATA_WIDTH_PER_ROW = 2138;
constexpr int ROW_IREG_UPPER_DATA = 2145;
constexpr int ROW_IREG_LOWER_DATA = 2143;
constexpr int ROW_OREG_UPPER_DATA = 2151;
constexpr int SIGN_INVERT = 2056;
constexpr int CLK_INVERT = 2054;
constexpr int CE_INVERT = 2053;
constexpr int CLR_INVERT = 2055;
constexpr int CLK_FAST_MUX = 2048;
constexpr int CLR_FAST_MUX = 2049;
constexpr int NO_GROUP = 0;

ASMDB_ARCH_GROUP_CALC* find_mac_group(ASMDB_DIE* die, int type, int index) {
  return fabgen_find_arch_group_calc(die, static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, MAC_BLOCK_TYPE,
                                     FABGEN_AG_SEARCH_TYPE_DEFAULT);
}

// ---------------------------------------------------------------- build phase

enum MAC_GROUP_SHAPE {
  INTERCONNECT_SHAPE,  // first stage over an aux mux, a selection mux, second stage of 2 bits
  SINGLE_BIT_SHAPE,    // one encoded mux of 1
  FAST_MUX_SHAPE       // one simple mux of 7
};

// Settings of the first-stage mux of an interconnect group, in units of k.
enum MAC_FIRST_STAGE_SIZE {
  NO_FIRST_STAGE,
  DOUBLE_EVERY_THIRD,  // 2k when the counter is a multiple of 3, else k
  DOUBLE_FIRST,        // 2k for counter 0, else k
  SINGLE_K             // k
};

// One family of groups. Counter i runs 0..per_half-1 inside each half h; the index is
// first_index + h * per_half + i, and the progress line shows i when log_counter is set
// (the other texts end in their own line break).
struct MAC_GROUP_FAMILY {
  const char* log_text;
  bool log_counter;
  int type;
  int first_index;
  unsigned halves;
  unsigned per_half;
  bool row_tables;
  MAC_GROUP_SHAPE shape;
  MAC_FIRST_STAGE_SIZE first_stage;
};

// clang-format off
const MAC_GROUP_FAMILY MAC_GROUP_FAMILIES[] = {
  {"MAC_ROW_DATA_INPUT ",                              true,  ROW_DATA_INPUT,                   0, 2, NUM_MAC_ROWS_PER_HALF, true,  INTERCONNECT_SHAPE, DOUBLE_EVERY_THIRD},
  {"MAC_PIA_TO_SIGN ",                                 true,  PIA_TO_SIGN,                      0, 1, 2,                     false, INTERCONNECT_SHAPE, DOUBLE_FIRST},
  {"MAC_PIA_TO_CLR ",                                  true,  PIA_TO_CLR,                       0, 1, 1,                     false, INTERCONNECT_SHAPE, SINGLE_K},
  {"MAC_PIA_TO_CLK ",                                  true,  PIA_TO_CLK,                       0, 1, 1,                     false, INTERCONNECT_SHAPE, SINGLE_K},
  {"MAC_PIA_TO_CE ",                                   true,  PIA_TO_CE,                        0, 1, 1,                     false, INTERCONNECT_SHAPE, SINGLE_K},
  {"MAC_ROW_DATA_INVERT ",                             true,  ROW_DATA_INVERT,                  0, 2, NUM_MAC_ROWS_PER_HALF, true,  SINGLE_BIT_SHAPE,   NO_FIRST_STAGE},
  {"MAC_IREG_SIGN ",                                   true,  IREG_SIGN,                        0, 1, 2,                     false, SINGLE_BIT_SHAPE,   NO_FIRST_STAGE},
  {"ASMDB_AT_MAC_USE_NINE_BIT_DATA_WIDTH_PER_ROW\n",   false, USE_NINE_BIT_DATA_WIDTH_PER_ROW, -1, 1, 1,                     true,  SINGLE_BIT_SHAPE,   NO_FIRST_STAGE},
  {"MAC_ROW_IREG_UPPER_DATA\n",                        false, ROW_IREG_UPPER_DATA,              0, 1, 2,                     true,  SINGLE_BIT_SHAPE,   NO_FIRST_STAGE},
  {"MAC_ROW_IREG_LOWER_DATA\n",                        false, ROW_IREG_LOWER_DATA,              0, 1, 2,                     true,  SINGLE_BIT_SHAPE,   NO_FIRST_STAGE},
  {"MAC_ROW_OREG_UPPER_DATA\n",                        false, ROW_OREG_UPPER_DATA,              0, 1, 2,                     true,  SINGLE_BIT_SHAPE,   NO_FIRST_STAGE},
  {"MAC_SIGN_INVERT ",                                 true,  SIGN_INVERT,                      0, 1, 2,                     false, SINGLE_BIT_SHAPE,   NO_FIRST_STAGE},
  {"MAC_CLK_INVERT ",                                  true,  CLK_INVERT,                       0, 1, 1,                     false, SINGLE_BIT_SHAPE,   NO_FIRST_STAGE},
  {"MAC_CE_INVERT ",                                   true,  CE_INVERT,                        0, 1, 1,                     false, SINGLE_BIT_SHAPE,   NO_FIRST_STAGE},
  {"MAC_CLR_INVERT ",                                  true,  CLR_INVERT,                       0, 1, 1,                     false, SINGLE_BIT_SHAPE,   NO_FIRST_STAGE},
  {"MAC_CLK_FAST_MUX ",                                true,  CLK_FAST_MUX,                     0, 1, 1,                     false, FAST_MUX_SHAPE,     NO_FIRST_STAGE},
  {"MAC_CLR_FAST_MUX ",                                true,  CLR_FAST_MUX,                     0, 1, 1,                     false, FAST_MUX_SHAPE,     NO_FIRST_STAGE},
};
// clang-format on

unsigned first_stage_size(MAC_FIRST_STAGE_SIZE rule, unsigned counter, unsigned k) {
  switch (rule) {
    case DOUBLE_EVERY_THIRD:
      return counter % 3 == 0 ? 2 * k : k;
    case DOUBLE_FIRST:
      return counter == 0 ? 2 * k : k;
    case SINGLE_K:
      return k;
    case NO_FIRST_STAGE:
      break;
  }
  return 0;
}

void add_group_muxes(ASMDB_ARCH_GROUP_CALC* group, const MAC_GROUP_FAMILY& family, unsigned counter, unsigned num_lines,
                     unsigned k) {
  switch (family.shape) {
    case INTERCONNECT_SHAPE: {
      // The first stage maps each LAB line through the aux mux; the group owns the aux and
      // the selection mux, and keeps its own copy of the first and second stage.
      fabgen3_add_interconnect_muxes(group, first_stage_size(family.first_stage, counter, k), num_lines, 2);
      break;
    }
    case SINGLE_BIT_SHAPE: {
      const ASMDB_ENCODED_MUX bit(1);
      group->add_mux(&bit, 0);
      break;
    }
    case FAST_MUX_SHAPE: {
      const ASMDB_SIMPLE_MUX fast_mux(FAST_MUX_SIZE);
      group->add_mux(&fast_mux, 0);
      break;
    }
  }
}

unsigned num_mux_slots(MAC_GROUP_SHAPE shape) { return shape == INTERCONNECT_SHAPE ? 2 : 1; }

// ---------------------------------------------------------------- reading phase

// LEIM mux ids (first number of every SW_D_LEIM line) by range: the group they address is
// type at index mux_id + index_offset.
struct MAC_LEIM_MUX_RANGE {
  unsigned first_mux_id;
  unsigned last_mux_id;
  int type;
  int index_offset;
};

// clang-format off
const MAC_LEIM_MUX_RANGE MAC_LEIM_MUX_RANGES[] = {
  { 0,  8, ROW_DATA_INPUT,   0},
  { 9, 17, ROW_DATA_INPUT,   9},
  {18, 18, PIA_TO_SIGN,    -18},
  {19, 19, PIA_TO_CLK,     -19},
  {20, 20, PIA_TO_CE,      -20},
  {21, 21, NO_GROUP,         0},  // read and dropped, without a message
  {22, 22, PIA_TO_CLR,     -22},
  {23, 23, PIA_TO_SIGN,    -22},
  {24, 32, ROW_DATA_INPUT,   3},
  {33, 41, ROW_DATA_INPUT, -24},
};
// clang-format on
constexpr unsigned NUM_MAC_LEIM_MUX_IDS = 42;

// The PIA-input groups that the fill-in completes, in its order.
struct MAC_PIA_INPUT_GROUPS {
  int type;
  int count;
};
const MAC_PIA_INPUT_GROUPS MAC_PIA_INPUT_FILL_ORDER[] = {
    {ROW_DATA_INPUT, 2 * NUM_MAC_ROWS_PER_HALF}, {PIA_TO_SIGN, 2}, {PIA_TO_CLK, 1}, {PIA_TO_CE, 1}, {PIA_TO_CLR, 1},
};

// SW_D_SLCT names matched whole (names that contain a row or register word are tried
// first, in the reader).
struct MAC_NAMED_BIT {
  const char* name;
  int type;
  int index;
};
// clang-format off
const MAC_NAMED_BIT MAC_SLCT_BITS[] = {
  {"RSPLIT",  USE_NINE_BIT_DATA_WIDTH_PER_ROW, -1},
  {"RIUREGX", ROW_IREG_UPPER_DATA,              0},
  {"RIUREGY", ROW_IREG_UPPER_DATA,              1},
  {"RILREGX", ROW_IREG_LOWER_DATA,              0},
  {"RILREGY", ROW_IREG_LOWER_DATA,              1},
  {"ROLREG",  ROW_OREG_UPPER_DATA,              0},  // no lower-data output-register group exists
  {"ROUREG",  ROW_OREG_UPPER_DATA,              1},
};

// SW_D_SEC names. NO_GROUP: accepted, sets nothing ("RNCE"), or the default bit ("RDFT").
const MAC_NAMED_BIT MAC_SEC_BITS[] = {
  {"RPICLR",   CLR_INVERT,   0},
  {"RNCE",     NO_GROUP,     0},
  {"RSMUXGCK", CLK_FAST_MUX, 0},
  {"RPICLK",   CLK_INVERT,   0},
  {"RSMUXGCR", CLR_FAST_MUX, 0},
  {"RPICE",    CE_INVERT,    0},
  {"RPISIGNX", SIGN_INVERT,  0},
  {"RPISIGNY", SIGN_INVERT,  1},
  {"RDFT",     NO_GROUP,     0},
};
// clang-format on

template <std::size_t N>
const MAC_NAMED_BIT* find_named_bit(const MAC_NAMED_BIT (&table)[N], const std::string& name) {
  for (const MAC_NAMED_BIT& bit : table)
    if (name == bit.name) return &bit;
  return nullptr;
}

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

struct LEIM_MAP_DELETER {
  void operator()(FABGEN3_VESKA_RBA_LEIM_MAP* map) const { FABGEN3_DELETE(map); }
};

}  // namespace

// ---------------------------------------------------------------- build phase

// Row r of the MAC is read through instance 2r of the row element: "row2mac" tells which
// MAC instance sits at the row's place, "row_abs2loc" the row's offset from the place the
// MAC lookup answered.
void FABGEN3_VESKA_MAC_BUILDER::build_row_tables(ASMDB_DIE* die, ASMDB_LABELED_SIMPLE_MUX*& row_abs2loc,
                                                 ASMDB_LABELED_SIMPLE_MUX*& row2mac) {
  const DEV_ELEMENT_DESC* row_element = m_basic_info->get_element_by_enum(MAC_ROW_ELEMENT);
  const DEV_ELEMENT_DESC* mac_element = m_basic_info->get_element_by_enum(MAC_ELEMENT);
  const unsigned num_row_instances = row_element != nullptr ? m_die_info->get_num_instances(row_element) : 0;
  const unsigned num_macs = mac_element != nullptr ? m_die_info->get_num_instances(mac_element) : 0;

  row_abs2loc = FABGEN3_NEW(ASMDB_LABELED_SIMPLE_MUX, num_macs, "row_abs2loc");
  row2mac = FABGEN3_NEW(ASMDB_LABELED_SIMPLE_MUX, num_macs, "row2mac");

  // The tables hold one entry per MAC; rows beyond that have no entry to go to.
  const uint64_t num_mac_rows = (static_cast<uint64_t>(num_row_instances) + 1) / 2;
  FABGEN3_CHECK(num_mac_rows <= num_macs, "num_mac_rows <= num_macs");

  DEV_LOCATION row_location;
  DEV_LOCATION lookup_location;
  for (uint64_t i = 0; i < num_row_instances; i += 2) {
    const unsigned row = static_cast<unsigned>(i / 2);
    if (row >= num_macs) break;
    const unsigned row_gid = m_die_info->get_gid_of_instance(row_element, static_cast<unsigned>(i));
    // A failed lookup would leave the previous row's place in the reused location.
    if (!m_die_info->get_location_of_gid(row_gid, row_location)) continue;
    lookup_location[DEV_LOCATION_X] = row_location[DEV_LOCATION_X];
    lookup_location[DEV_LOCATION_Y] = row_location[DEV_LOCATION_Y];
    lookup_location[DEV_LOCATION_Z] = 0;
    const unsigned mac_gid = m_die_info->get_gid_at_location(lookup_location, mac_element);
    const int mac_index = m_die_info->get_instance_index_of_gid(mac_gid);
    const int offset = static_cast<int>(static_cast<uint32_t>(lookup_location[DEV_LOCATION_Y]) -
                                        static_cast<uint32_t>(row_location[DEV_LOCATION_Y]));
    row_abs2loc->set_bit_value(row, offset);
    row2mac->set_bit_value(row, mac_index);
  }
  die->add_labeled_simple_mux(row_abs2loc);
  die->add_labeled_simple_mux(row2mac);
}

void FABGEN3_VESKA_MAC_BUILDER::build_mac_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info) {
  ASMDB_LABELED_SIMPLE_MUX* row_abs2loc = nullptr;
  ASMDB_LABELED_SIMPLE_MUX* row2mac = nullptr;
  const unsigned num_lines = fabgen_get_num_associated_lablines("MAC");
  // Settings of a first stage: ceil(floor(L / 2) / 3).
  const unsigned k = (num_lines / 2 + 2) / 3;
  build_row_tables(die, row_abs2loc, row2mac);

  for (const MAC_GROUP_FAMILY& family : MAC_GROUP_FAMILIES) {
    for (unsigned half = 0; half < family.halves; ++half) {
      for (unsigned counter = 0; counter < family.per_half; ++counter) {
        const int index = family.first_index + static_cast<int>(half * family.per_half + counter);
        CERR << family.log_text;
        if (family.log_counter) CERR << counter << "\n";
        ASMDB_ARCH_GROUP_CALC* group =
            FABGEN3_NEW(ASMDB_ARCH_GROUP_CALC, static_cast<ASMDB_ARCH_GROUP_TYPE>(family.type), block_info,
                        num_mux_slots(family.shape), index, 1u, family.row_tables ? row_abs2loc : nullptr,
                        family.row_tables ? row2mac : nullptr, MAC_BLOCK_TYPE);
        add_group_muxes(group, family, counter, num_lines, k);
        die->add_arch_group(group);
      }
    }
  }
}

// ---------------------------------------------------------------- reading phase

ASMDB_ARCH_GROUP_CALC* FABGEN3_VESKA_MAC_BUILDER::find_leim_group(ASMDB_DIE* die, unsigned mux_id) {
  if (mux_id >= NUM_MAC_LEIM_MUX_IDS) {
    FABGEN3_REPORT("Unsupported destination");
    return nullptr;
  }
  for (const MAC_LEIM_MUX_RANGE& range : MAC_LEIM_MUX_RANGES) {
    if (mux_id < range.first_mux_id || mux_id > range.last_mux_id) continue;
    if (range.type == NO_GROUP) return nullptr;
    return find_mac_group(die, range.type, static_cast<int>(mux_id) + range.index_offset);
  }
  return nullptr;
}

// mux id, a name, three (source line, first-stage node) pairs, a number.
void FABGEN3_VESKA_MAC_BUILDER::read_leim_1_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                 ASMDB_DIE* die, FABGEN3_VESKA_RBA_LEIM_MAP& leim_map,
                                                 FABGEN_MUX_INDEX_CACHE* caches, unsigned num_pia_lines,
                                                 LINE_TOKENS& tokens) {
  const FABGEN3_REFUSED_TOKENS refused(file);
  unsigned mux_id = 0;
  unsigned unused = 0;
  file >> mux_id >> tokens.name;
  for (unsigned pair = 0; pair < 3; ++pair) file >> tokens.sources[pair] >> tokens.nodes[pair];
  file >> unused;
  if (refused.any()) return;

  ASMDB_ARCH_GROUP_CALC* group = find_leim_group(die, mux_id);
  if (group == nullptr) return;

  // A node the line leaves out stays unconnected. A faulty entry costs only its own writes;
  // a node the triple lacks leaves the line without a triple, and it writes nothing.
  unsigned line_index[3] = {NO_LINE, NO_LINE, NO_LINE};
  unsigned faulty_entries = 0;
  bool line_ok = true;
  for (unsigned pair = 0; pair < 3; ++pair) {
    const std::string& source = tokens.sources[pair];
    const int node_index = fabgen_get_index_from_string(tokens.nodes[pair]);
    if (!FABGEN3_CHECK(node_index < 3, "node_index < 3")) {
      line_ok = false;
      continue;
    }
    line_index[node_index] = static_cast<unsigned>(fabgen_get_index_from_string_at_end(source));
    bool entry_ok = true;
    if (contains(source, "LAB")) {
      entry_ok =
          FABGEN3_CHECK(line_index[node_index] < num_pia_lines, "line_index[node_index] < NUM_PIA_LINES_PER_MAC");
    } else if (source == "VCC") {
      line_index[node_index] = NO_LINE;
    } else {
      CERR << "ERROR: Illegal line name " << source << "\n";
      FABGEN3_REPORT("Error in RBA file");
      entry_ok = false;
    }
    const unsigned bit = 1u << node_index;
    faulty_entries = entry_ok ? (faulty_entries & ~bit) : (faulty_entries | bit);
  }
  if (!line_ok) return;

  // The whole triple, faulty entries included, chooses the setting.
  const unsigned setting = caches[mux_id % 3].get_mux_index(line_index);
  const ASMDB_MUX* first_stage = group->get_mux(0, 0);
  if (first_stage == nullptr) return;
  if (!FABGEN3_CHECK(setting < first_stage->get_size(), "mux_index < first_stage_mux->get_size()")) return;
  group->set_mux_bit_value(parser->get_cram_bit_address(), setting, 0, 0);
  unsigned kept[3];
  FABGEN3_VESKA_RBA_LEIM_MAP::keep_written_entries(line_index, faulty_entries, kept);
  leim_map.store_line_indicies(mux_id, kept);
  for (unsigned node = 0; node < 3; ++node)
    if (kept[node] != NO_LINE) group->set_aux_mux_bit_value(static_cast<int>(setting), kept[node], 0);
}

// mux id, a name, two (source, destination, polarity) entries, a number.
void FABGEN3_VESKA_MAC_BUILDER::read_leim_2_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                 ASMDB_DIE* die, FABGEN3_VESKA_RBA_LEIM_MAP& leim_map, bool is_2b,
                                                 LINE_TOKENS& tokens) {
  const FABGEN3_REFUSED_TOKENS refused(file);
  unsigned mux_id = 0;
  unsigned unused = 0;
  file >> mux_id >> tokens.name;
  for (unsigned entry = 0; entry < 2; ++entry)
    file >> tokens.sources[entry] >> tokens.destinations[entry] >> tokens.polarities[entry];
  file >> unused;
  if (refused.any()) return;

  if (is_2b)
    leim_map.read_2B_line(mux_id, tokens.sources, tokens.destinations, tokens.polarities);
  else
    leim_map.read_2A_line(mux_id, tokens.sources, tokens.destinations, tokens.polarities);
  ASMDB_ARCH_GROUP_CALC* group = find_leim_group(die, mux_id);
  if (group == nullptr) return;
  group->set_mux_bit_value(parser->get_cram_bit_address(), is_2b ? 1 : 0, 1, 0);
  if (is_2b) leim_map.set_selection_mux(mux_id, group);
}

void FABGEN3_VESKA_MAC_BUILDER::read_slct_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                               const std::string& name) {
  int type = NO_GROUP;
  int index = 0;
  const bool row_x = contains(name, "RIPIX");
  if (row_x || contains(name, "RIPIY")) {
    // The number picks the row within its half; beyond the half it would name the other
    // half's row (or no row).
    const int row = fabgen_get_index_from_string(name);
    if (!FABGEN3_CHECK(row < static_cast<int>(NUM_MAC_ROWS_PER_HALF), "row_index < NUM_MAC_ROWS_PER_HALF")) return;
    type = ROW_DATA_INVERT;
    index = row_x ? row : row + static_cast<int>(NUM_MAC_ROWS_PER_HALF);
  } else if (contains(name, "RIDIREGA")) {
    type = IREG_SIGN;
    index = 0;
  } else if (contains(name, "RIDIREGB")) {
    type = IREG_SIGN;
    index = 1;
  } else if (const MAC_NAMED_BIT* bit = find_named_bit(MAC_SLCT_BITS, name)) {
    type = bit->type;
    index = bit->index;
  } else {
    CERR << "Illegal name " << name << std::endl;
    FABGEN3_REPORT("Illegal function name");
    return;
  }
  ASMDB_ARCH_GROUP_CALC* group = find_mac_group(die, type, index);
  if (group != nullptr) group->set_mux_bit_value(parser->get_cram_bit_address(), 0, 0, 0);
}

void FABGEN3_VESKA_MAC_BUILDER::read_sec_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                              const std::string& name) {
  const MAC_NAMED_BIT* bit = find_named_bit(MAC_SEC_BITS, name);
  if (bit == nullptr) {
    FABGEN3_REPORT("Unexpected SW_D_SEC bit");
    return;
  }
  if (name == "RDFT") {
    // Without the MAC block description (logic-block-only die) there is nothing to default.
    ASMDB_BLOCK_INFO* block_info = die->get_block_info(MAC_BLOCK_TYPE);
    if (block_info != nullptr)
      die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_BIT_CALC, parser->get_cram_bit_address(), block_info, true));
    return;
  }
  if (bit->type == NO_GROUP) return;
  ASMDB_ARCH_GROUP_CALC* group = find_mac_group(die, bit->type, bit->index);
  if (group != nullptr) group->set_mux_bit_value(parser->get_cram_bit_address(), 0, 0, 0);
}

void FABGEN3_VESKA_MAC_BUILDER::read_clkmux_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                 const std::string& destination, const std::string& source) {
  int type = NO_GROUP;
  if (destination == "LABCLKA") {
    type = CLK_FAST_MUX;
  } else if (destination == "LABCLKB") {
    type = CLR_FAST_MUX;
  } else if (contains(destination, "NOTUSED")) {
    return;
  } else {
    FABGEN3_REPORT("Illegal destination");
    return;
  }
  ASMDB_ARCH_GROUP_CALC* group = find_mac_group(die, type, 0);
  if (group == nullptr) return;
  const ASMDB_MUX* fast_mux = group->get_mux(0, 0);
  if (fast_mux == nullptr) return;
  // Setting 0 belongs to the SW_D_SEC bit; the clock lines take 1 and up.
  const int64_t setting = static_cast<int64_t>(fabgen_get_index_from_string(source)) + 1;
  if (!FABGEN3_CHECK(setting < static_cast<int64_t>(fast_mux->get_size()), "setting < fast_mux->get_size()")) return;
  group->set_mux_bit_value(parser->get_cram_bit_address(), static_cast<unsigned>(setting), 0, 0);
}

void FABGEN3_VESKA_MAC_BUILDER::fill_in_half_populated_pia_input_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                     int index,
                                                                     ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  const unsigned num_pia_lines = fabgen_get_num_associated_lablines("MAC");
  // A group the die does not hold (logic-block-only die) has nothing to complete.
  ASMDB_ARCH_GROUP_CALC* group =
      fabgen_find_arch_group_calc(die, type, index, block_type, FABGEN_AG_SEARCH_TYPE_DEFAULT);
  if (group == nullptr) return;
  const ASMDB_MUX* aux_mux = group->get_aux_mux(0);
  const ASMDB_MUX* selection_mux = group->get_selection_mux(0);
  if (aux_mux == nullptr || selection_mux == nullptr) return;
  const unsigned num_lines = std::min({num_pia_lines, aux_mux->get_size(), selection_mux->get_size()});

  unsigned count = 0;
  for (unsigned line = 0; line < num_lines; ++line) {
    if (aux_mux->get_bit_value(line) == -1) {
      // No first-stage bit reaches this line: a hole in both muxes.
      FABGEN3_CHECK(selection_mux->get_bit_value(line) == -1, "selection_mux->get_bit_value(i) == -1");
      ++count;
      group->set_aux_mux_bit_value(-2, line, 0);
      group->set_selection_mux_bit_value(-2, line, 0);
    } else {
      FABGEN3_CHECK(selection_mux->get_bit_value(line) != -1, "selection_mux->get_bit_value(i) != -1");
    }
  }
  FABGEN3_CHECK(count <= (num_pia_lines / 2) + 1, "count <= (NUM_PIA_LINES_PER_MAC / 2)+1");
}

bool FABGEN3_VESKA_MAC_BUILDER::read_rba_cram_mac(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die) {
  bool in_section = true;  // the caller has read the waiting line's prefix
  FABGEN_MUX_INDEX_CACHE caches[3] = {FABGEN_MUX_INDEX_CACHE(3), FABGEN_MUX_INDEX_CACHE(3), FABGEN_MUX_INDEX_CACHE(3)};
  std::unique_ptr<FABGEN3_VESKA_RBA_LEIM_MAP, LEIM_MAP_DELETER> leim_map(FABGEN3_NEW(FABGEN3_VESKA_RBA_LEIM_MAP));
  const unsigned num_pia_lines = fabgen_get_num_associated_lablines("MAC");
  LINE_TOKENS tokens;
  auto next_line = [&]() { in_section = parser->read_rba_cram_prefix(file); };
  auto in_phase = [&](const char* prefix) { return in_section && parser->get_bit_type() == prefix; };

  CERR << "SW_D_LEIM_1\n";
  while (in_phase("SW_D_LEIM_1")) {
    read_leim_1_line(file, parser, die, *leim_map, caches, num_pia_lines, tokens);
    next_line();
  }
  CERR << "SW_D_LEIM_2A\n";
  while (in_phase("SW_D_LEIM_2A")) {
    read_leim_2_line(file, parser, die, *leim_map, false, tokens);
    next_line();
  }
  CERR << "SW_D_LEIM_2B\n";
  while (in_phase("SW_D_LEIM_2B")) {
    read_leim_2_line(file, parser, die, *leim_map, true, tokens);
    next_line();
  }

  for (const MAC_PIA_INPUT_GROUPS& groups : MAC_PIA_INPUT_FILL_ORDER)
    for (int index = 0; index < groups.count; ++index)
      fill_in_half_populated_pia_input_mux(die, static_cast<ASMDB_ARCH_GROUP_TYPE>(groups.type), index, MAC_BLOCK_TYPE);

  CERR << "SW_D_SLCT\n";
  while (in_phase("SW_D_SLCT")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> tokens.name;
    if (!refused.any()) read_slct_line(parser, die, tokens.name);
    next_line();
  }
  CERR << "SW_D_SEC\n";
  while (in_phase("SW_D_SEC")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> tokens.name;
    if (!refused.any()) read_sec_line(parser, die, tokens.name);
    next_line();
  }
  CERR << "SW_D_CLKMUX\n";
  while (in_phase("SW_D_CLKMUX")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> tokens.destinations[0] >> tokens.sources[0];
    if (!refused.any()) read_clkmux_line(parser, die, tokens.destinations[0], tokens.sources[0]);
    next_line();
  }
  return in_section;
}
