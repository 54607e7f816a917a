// Builds the arch groups of the BROMIX MRAM block on a die, then places bit addresses in them from
// the block's lines in an RBA file. The build phase walks constant row tables and picks some
// groups by family. The reader takes the interconnect lines first, resolving each input name to an
// index cache and an input group, then fills the unconnected entries and goes on to the control,
// clock-mux, port and content lines. Both phases rely on the same type and index numbers, so a
// group must be built before a line can reach it.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_mram"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_mram.h"

#include <climits>
#include <string>
#include <string_view>

#include "fabgen3_bromix_ram.h"
#include "fabgen3_refused_tokens.h"

namespace {

// The header keeps the block type as a plain int; this cast copy is what group creation and
// lookups here pass on, so both name the same block.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE MRAM_BLOCK =
    static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(FABGEN3_BROMIX_MRAM_BUILDER::MRAM_BLOCK_TYPE);
// Used by the build phase and by the reader to find the block's entry in m_dirt, so both phases
// take their constants from the same place.
constexpr int DIRT_MRAM = 60;
// Group type shared by MRAM_CONTENT_ROW, which creates the group, and read_eram_lines, which
// writes its bits. The two must stay equal or content lines would look for a group that was not
// built.
constexpr int RAM_CONTENT_BROMIX_MRAM = 646;
constexpr int RAM_USE_MIF = 623;
// The fixed configuration bit of "RAM_USE_MIF", in the option-register range.
constexpr unsigned RAM_USE_MIF_ADDRESS = 0x8800009Au;
// Message text for a failed check, not an expression that is evaluated. The limit compared at run
// time is st.num_lines, the associated LAB line count for "MRAM".
constexpr const char* LINE_INDEX_TEXT = "line_index[index] < (NUM_PIA_LINES_PER_MRAM)";
constexpr const char* NOT_NA_TEXT = "!gen_strcmp(eab_input_string.c_str(), \"NA\")";

// Families 47 and 7 differ from family 48 in the closing delay group: type 665 with 15 bits in
// place of type 664 with 14. This test decides it in the build and in the reader, so both must go
// on using it.
bool is_molta(int family) { return family == 47 || family == 7; }
// The families that get the "RAM_ENABLE_DCD" groups and bits.
bool has_enable_dcd(int family) { return family == 48 || is_molta(family); }

// ---------------------------------------------------------------- group tables

// clang-format off
const FABGEN3_RAM_INPUT_ROW MRAM_INPUT_ROWS[] = {
    {0, 13, 0, "RAM_MS_READ_ADDRESS_INPUT\t", 572},
    {14, 27, 14, "RAM_MS_WRITE_ADDRESS_INPUT\t", 573},
    {28, 35, 28, "RAM_BYTE_ENABLE_INPUT\t", 570},
    {36, 39, 36, "RAM_BYTE_ENABLE_INPUT_B\t", 571},
    {40, 40, 40, "RAM_ADDRESS_STALL_INPUT\t", 574},
    {41, 41, 41, "RAM_ADDRESS_STALL_INPUT_B\t", 575},
    {42, 53, 42, "RAM_PIA_TO_INPUT_JEV\t", 650},
    {54, 125, 54, "RAM_MS_DATA_INPUT\t", 576},
    {126, 161, 126, "RAM_MS_DATA_INPUT_B\t", 577},
};

// In these code tables the position is the setting and the value its code; -2 marks a setting
// without one. The table length must equal the second braced number of the rows using it, here 5.
// The code 62 is 111110 in binary and fits the row's 6 bits.
const int USAGE_MODE_CODES[] = {62, 62, 62, -2, -2};
const int USAGE_MODE_B_CODES[] = {0, 0, 0, -2, -2};
// Setting 1 has code 3, both bits of group 658. The two bits come from different ports: bit 4 of
// "RXCOREA" supplies bit 0 and bit 4 of "RXCOREB" supplies bit 1.
const int ENABLE_ECC_CODES[] = {0, 3};
// The codes run against the settings: setting 0 has code 1 and setting 1 has code 0. Swapping them
// for a tidier order would invert the meaning of the bit.
const int ENABLE_DCD_CODES[] = {1, 0, -2};
// Four of the eleven settings have a code: 5, 6, 8 and 9 map to 0, 1, 2 and 3, the four positions
// of the one-hot mux. The rows give 9 as their default, which is the entry holding code 3.
const int WRITE_MODE_CODES[] = {-2, -2, -2, -2, -2, 0, 1, -2, 2, 3, -2};
// Each code is below 16384, so it fits the 14 bits of group 664. Settings 2 and 4 share the code
// 6665, so a code read back does not always identify one setting.
const int DELAY_CODES[] = {6409, 3333, 6665, 3589, 6665};

// The block modes (the "RAM_ENABLE_DCD" line stands once before both groups), then the
// write-mode and new-data-mode groups.
const FABGEN3_RAM_GROUP_ROW MRAM_MODE_ROWS[] = {
    {"RAM_USAGE_MODE", RAM_LOG_NAME, 624, -1, -1, RAM_CODED, {6, false}, {5, false}, fabgen3_ram_codes(USAGE_MODE_CODES), RAM_NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_USAGE_MODE_B", RAM_LOG_NAME, 625, -1, -1, RAM_CODED, {1, false}, {5, false}, fabgen3_ram_codes(USAGE_MODE_B_CODES), RAM_NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_USE_TRUE_DUAL_PORT_MODE", RAM_LOG_NAME, 648, -1, -1, RAM_BANK, {0, false}, {0, false}, RAM_NO_CODES, RAM_NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_USE_PACKED_MODE", RAM_LOG_NAME, 649, -1, -1, RAM_BANK, {0, false}, {0, false}, RAM_NO_CODES, RAM_NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_ENABLE_ECC", RAM_LOG_NAME, 658, -1, -1, RAM_CODED, {2, false}, {2, false}, fabgen3_ram_codes(ENABLE_ECC_CODES), 0, false, RAM_ALWAYS},
    {"RAM_ENABLE_DCD", RAM_LOG_NAME, 657, 0, 0, RAM_CODED, {1, false}, {3, false}, fabgen3_ram_codes(ENABLE_DCD_CODES), RAM_NO_DEFAULT, false, RAM_IF_KNOWN},
    {nullptr, RAM_LOG_NONE, 657, 1, 1, RAM_CODED, {1, false}, {3, false}, fabgen3_ram_codes(ENABLE_DCD_CODES), RAM_NO_DEFAULT, false, RAM_IF_KNOWN},
    {"RAM_DATA_WRITE_MODE", RAM_LOG_NAME, 591, -1, -1, RAM_ONE_HOT, {4, false}, {11, false}, fabgen3_ram_codes(WRITE_MODE_CODES), 9, false, RAM_ALWAYS},
    {"RAM_DATA_WRITE_MODE_B", RAM_LOG_NAME, 592, -1, -1, RAM_ONE_HOT, {4, false}, {11, false}, fabgen3_ram_codes(WRITE_MODE_CODES), 9, false, RAM_ALWAYS},
    {"RAM_NEW_DATA_MODE", RAM_LOG_NAME, 653, -1, -1, RAM_ENCODED, {1, false}, {0, false}, RAM_NO_CODES, 0, true, RAM_ALWAYS},
    {"RAM_NEW_DATA_MODE_B", RAM_LOG_NAME, 654, -1, -1, RAM_ENCODED, {1, false}, {0, false}, RAM_NO_CODES, 0, true, RAM_ALWAYS},
};

// Kept apart from MRAM_MODE_ROWS because the build creates the select, clock-enable and fast-mux
// groups between the two, and joining the tables would change the order of creation.
const FABGEN3_RAM_GROUP_ROW MRAM_CONTENT_ROW[] = {
    {"RAM_CONTENT_BROMIX_MRAM\n", RAM_LOG_WHOLE, RAM_CONTENT_BROMIX_MRAM, -1, -1, RAM_CONTENT, {0, false}, {0, false}, RAM_NO_CODES, RAM_NO_DEFAULT, false, RAM_ALWAYS},
};

// The closing delay group of one index: BROMIX's, and the one of the MOLTA families.
const FABGEN3_RAM_GROUP_ROW MEPP_RAM_DELAY_ROW = {"MEPP_RAM_DELAY", RAM_LOG_NAME, 664, 0, 1, RAM_CODED, {14, false}, {5, false}, fabgen3_ram_codes(DELAY_CODES), RAM_NO_DEFAULT, false, RAM_ALWAYS};
// Bit 14, the one that group 664 lacks, is supplied by bit 0 of each port, whose entry in the
// MOLTA column is a delay bit and in the other column is empty. This group is encoded without a
// code table.
const FABGEN3_RAM_GROUP_ROW WIDE_DELAY_ROW = {nullptr, RAM_LOG_NONE, 665, 0, 1, RAM_ENCODED, {15, false}, {0, false}, RAM_NO_CODES, RAM_NO_DEFAULT, false, RAM_ALWAYS};
// clang-format on

// ---------------------------------------------------------------- reader tables

// The input groups the hole filling completes, in its order.
const FABGEN3_RAM_INDEX_RANGE MRAM_FILL_IN_ROWS[] = {
    {572, 0, 13}, {573, 0, 13}, {570, 0, 7},  {571, 0, 3},  {574, 0, 0},
    {575, 0, 0},  {576, 0, 71}, {577, 0, 35}, {650, 0, 11},
};

// The index cache of a control input at each LEIM index it may come on.
struct MRAM_CONTROL_SLOT {
  // Matched exactly; an index missing from the list of its signal has no cache.
  unsigned leim_index;
  // Position among the 162 caches. The control inputs of group type 650 take 42 to 53, the range
  // that MRAM_INPUT_ROWS gives that type.
  int cache_index;
};

// LEIM index 12 leads to cache 42 and group index 0 of type 650, and 13 to cache 43 and index 1. A
// change here needs the matching change in get_leim_arch_group.
const MRAM_CONTROL_SLOT AB_CLK_SLOTS[] = {{12, 42}, {13, 43}};
const MRAM_CONTROL_SLOT AB_CLKEN_SLOTS[] = {{10, 45}, {11, 44}, {14, 46}, {15, 47}};
const MRAM_CONTROL_SLOT AB_CLR_SLOTS[] = {{6, 48}, {7, 49}};
// Read and write enables interleave: "AB_RE" takes caches 50 and 52, "AB_WE" 51 and 53. Less 42,
// these are the group indexes 8, 10, 9 and 11 that get_leim_arch_group returns.
const MRAM_CONTROL_SLOT AB_RE_SLOTS[] = {{2, 50}, {3, 52}};
const MRAM_CONTROL_SLOT AB_WE_SLOTS[] = {{4, 51}, {5, 53}};

// The array is taken by reference so that its length N is deduced and each list can have its own
// size. A miss is reported and answered with 999, which line_group rejects because it lies past
// the last cache.
template <std::size_t N>
long long control_slot(const MRAM_CONTROL_SLOT (&slots)[N], unsigned leim_index) {
  for (const MRAM_CONTROL_SLOT& s : slots)
    if (s.leim_index == leim_index) return s.cache_index;
  FABGEN3_REPORT("Unexpected index");
  return FABGEN3_BROMIX_MRAM_BUILDER::NO_CACHE_INDEX;
}

// clang-format off
// Port A ("RXCOREA") bits: the column of family 48 (and unknown families), then that of the
// MOLTA families. The delay group is type 664 on the first and type 665 on the second.
constexpr FABGEN3_RAM_BIT_ROW PORT_A_ROWS[] = {
    {0, {RAM_NONE}, {RAM_DELAY_BIT(0, 14)}},
    {1, {RAM_BIT(636, -1, 0)}, {RAM_AS_EARLY}},
    {2, {RAM_NONE}, {RAM_AS_EARLY}},
    {3, {RAM_NONE}, {RAM_AS_EARLY}},
    {4, {RAM_BIT(658, -1, 0)}, {RAM_AS_EARLY}},
    {5, {RAM_BIT(591, -1, 0)}, {RAM_AS_EARLY}},
    {6, {RAM_BIT(591, -1, 1)}, {RAM_AS_EARLY}},
    {7, {RAM_BIT(591, -1, 2)}, {RAM_AS_EARLY}},
    {8, {RAM_BIT(591, -1, 3)}, {RAM_AS_EARLY}},
    {9, {RAM_BIT(649, -1, 0)}, {RAM_AS_EARLY}},
    {10, {RAM_DELAY_BIT(0, 0)}, {RAM_AS_EARLY}},
    {11, {RAM_DELAY_BIT(0, 1)}, {RAM_AS_EARLY}},
    {12, {RAM_DELAY_BIT(0, 2)}, {RAM_AS_EARLY}},
    {13, {RAM_DELAY_BIT(0, 3)}, {RAM_AS_EARLY}},
    {14, {RAM_DELAY_BIT(0, 4)}, {RAM_AS_EARLY}},
    {15, {RAM_DELAY_BIT(0, 5)}, {RAM_AS_EARLY}},
    {16, {RAM_DELAY_BIT(0, 6)}, {RAM_AS_EARLY}},
    {17, {RAM_DELAY_BIT(0, 7)}, {RAM_AS_EARLY}},
    {18, {RAM_DELAY_BIT(0, 8)}, {RAM_AS_EARLY}},
    {19, {RAM_DELAY_BIT(0, 9)}, {RAM_AS_EARLY}},
    {20, {RAM_BIT(655, -1, 0)}, {RAM_AS_EARLY}},
    {21, {RAM_BIT(648, -1, 0)}, {RAM_AS_EARLY}},
    {22, {RAM_BIT(593, -1, 0)}, {RAM_AS_EARLY}},
    {23, {RAM_BIT(653, -1, 0)}, {RAM_AS_EARLY}},
    {24, {RAM_DELAY_BIT(0, 10)}, {RAM_AS_EARLY}},
    {25, {RAM_DELAY_BIT(0, 11)}, {RAM_AS_EARLY}},
    {26, {RAM_DELAY_BIT(0, 12)}, {RAM_AS_EARLY}},
    {27, {RAM_DELAY_BIT(0, 13)}, {RAM_AS_EARLY}},
    {28, {RAM_BIT(624, -1, 0)}, {RAM_AS_EARLY}},
    {29, {RAM_DEFAULT, RAM_DCD_BIT(0)}, {RAM_AS_EARLY}},
    {30, {RAM_BIT(662, -1, 0)}, {RAM_AS_EARLY}},
    {31, {RAM_BIT(624, -1, 5), RAM_BIT(662, -1, 1)}, {RAM_AS_EARLY}},
    {32, {RAM_NONE}, {RAM_AS_EARLY}},
};

// Port B ("RXCOREB") bits.
constexpr FABGEN3_RAM_BIT_ROW PORT_B_ROWS[] = {
    {0, {RAM_NONE}, {RAM_DELAY_BIT(1, 14)}},
    {1, {RAM_NONE}, {RAM_AS_EARLY}},
    {2, {RAM_BIT(637, -1, 0)}, {RAM_AS_EARLY}},
    {3, {RAM_NONE}, {RAM_AS_EARLY}},
    {4, {RAM_BIT(658, -1, 1)}, {RAM_AS_EARLY}},
    {5, {RAM_BIT(592, -1, 0)}, {RAM_AS_EARLY}},
    {6, {RAM_BIT(592, -1, 1)}, {RAM_AS_EARLY}},
    {7, {RAM_BIT(592, -1, 2)}, {RAM_AS_EARLY}},
    {8, {RAM_BIT(592, -1, 3)}, {RAM_AS_EARLY}},
    {9, {RAM_BIT(649, -1, 1)}, {RAM_AS_EARLY}},
    {10, {RAM_DELAY_BIT(1, 0)}, {RAM_AS_EARLY}},
    {11, {RAM_DELAY_BIT(1, 1)}, {RAM_AS_EARLY}},
    {12, {RAM_DELAY_BIT(1, 2)}, {RAM_AS_EARLY}},
    {13, {RAM_DELAY_BIT(1, 3)}, {RAM_AS_EARLY}},
    {14, {RAM_DELAY_BIT(1, 4)}, {RAM_AS_EARLY}},
    {15, {RAM_DELAY_BIT(1, 5)}, {RAM_AS_EARLY}},
    {16, {RAM_DELAY_BIT(1, 6)}, {RAM_AS_EARLY}},
    {17, {RAM_DELAY_BIT(1, 7)}, {RAM_AS_EARLY}},
    {18, {RAM_DELAY_BIT(1, 8)}, {RAM_AS_EARLY}},
    {19, {RAM_DELAY_BIT(1, 9)}, {RAM_AS_EARLY}},
    {20, {RAM_BIT(656, -1, 0)}, {RAM_AS_EARLY}},
    {21, {RAM_BIT(648, -1, 1)}, {RAM_AS_EARLY}},
    {22, {RAM_BIT(594, -1, 0)}, {RAM_AS_EARLY}},
    {23, {RAM_BIT(654, -1, 0)}, {RAM_AS_EARLY}},
    {24, {RAM_DELAY_BIT(1, 10)}, {RAM_AS_EARLY}},
    {25, {RAM_DELAY_BIT(1, 11)}, {RAM_AS_EARLY}},
    {26, {RAM_DELAY_BIT(1, 12)}, {RAM_AS_EARLY}},
    {27, {RAM_DELAY_BIT(1, 13)}, {RAM_AS_EARLY}},
    {28, {RAM_BIT(625, -1, 0)}, {RAM_AS_EARLY}},
    {29, {RAM_DEFAULT, RAM_DCD_BIT(1)}, {RAM_AS_EARLY}},
    {30, {RAM_NONE}, {RAM_AS_EARLY}},
    {31, {RAM_NONE}, {RAM_AS_EARLY}},
    {32, {RAM_NONE}, {RAM_AS_EARLY}},
};

// Two destination names share a group here, such as "R3_CLKMX0" and "R3_MEMCLKACLR" on type 581
// index 0. The type 585 rows have one name each.
const FABGEN3_RAM_CLOCK_ROW CLOCK_MUX_ROWS[] = {
    {"R3_CLKMX0", 581, 0, 2},
    {"R3_MEMCLKACLR", 581, 0, 2},
    {"R3_CLKMX1", 581, 1, 2},
    {"R3_MEMCLKBCLR", 581, 1, 2},
    {"R3_CLKMX2", 582, 0, 2},
    {"R3_MEMCLKACLK", 582, 0, 2},
    {"R3_CLKMX3", 582, 1, 2},
    {"R3_MEMCLKBCLK", 582, 1, 2},
    {"MEMCLKAREWE", 585, 0, 0},
    {"MEMCLKBREWE", 585, 1, 0},
};
// clang-format on
static_assert(fabgen3_ram_rows_in_order(PORT_A_ROWS, 33), "port A bits out of order");
// The reader uses the bit number directly as the row number, so row k must describe bit k. Both
// tables must also keep the same length, 33, because the bound check in read_core_ctl_lines takes
// its limit from port A for either port.
static_assert(fabgen3_ram_rows_in_order(PORT_B_ROWS, 33), "port B bits out of order");

// Only lines of this row act on the control and clock-mux groups.
constexpr unsigned ACTIVE_ROW = 3;

// RBA columns above 287 lose 8 (288 to 295 fold onto 280 to 287); the columns then lie in
// eight banks of 72, column c in bank c mod 8.

bool contains(const std::string& name, const char* text) { return name.find(text) != std::string::npos; }

// ---------------------------------------------------------------- reader runs

// The line's input group, or null when it has none or no cache of its own: a control input
// at a LEIM index outside its list would write another input's bits.
ASMDB_ARCH_GROUP_CALC* line_group(FABGEN3_BROMIX_MRAM_BUILDER& builder, const FABGEN3_RAM_READ& st, unsigned leim_index,
                                  unsigned sub_index, const std::string& eab_input_string, int* cache_index) {
  *cache_index = builder.get_cache_index(eab_input_string, leim_index);
  // Stays null when the name leads to no group, for example a control input on a sub-index other
  // than 3.
  ASMDB_ARCH_GROUP_CALC* group = nullptr;
  builder.get_leim_arch_group(st.die, leim_index, sub_index, eab_input_string, &group);
  // One range test covers both failures: the answer 999 for a name without a cache, and a number
  // beyond the block. "DIN_B36", for example, gives 36 + 126 = 162, one past the last cache, so
  // the line gets no group.
  if (*cache_index < 0 || *cache_index >= static_cast<int>(FABGEN3_BROMIX_MRAM_BUILDER::NUM_INDEX_CACHES))
    return nullptr;
  return group;
}

// `caches`: the builder's, fresh for this file.
void read_leim_1_lines(FABGEN3_BROMIX_MRAM_BUILDER& builder, FABGEN3_RAM_READ& st, FABGEN3_RAM_INDEX_CACHES& caches) {
  CERR << "SW_MR_LEIM_1\n";
  std::string eab_input_string;
  // Each path through the loop has to end in next_line, the early continue included; otherwise the
  // same line would be taken again.
  while (st.takes("SW_MR_LEIM_1")) {
    const int address = st.address();
    // Created before the first extraction, so that any() covers all the tokens of this line.
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    unsigned leim_index = 0, row = 0;
    // A string_view owns no characters, so the names are evaluated before next_line moves the file
    // on.
    std::string_view source_names[3], node_names[3];
    st.file >> leim_index;
    for (unsigned pair = 0; pair < 3; ++pair) st.file >> source_names[pair] >> node_names[pair];
    st.file >> eab_input_string >> row;
    // A token the file refused or could not give: the line writes nothing and numbers no triple.
    if (refused.any()) {
      st.next_line();
      continue;
    }
    // Every line starts without lines: a position it does not name holds none.
    unsigned line_index[3] = {RAM_NO_LINE, RAM_NO_LINE, RAM_NO_LINE};
    bool nodes_ok = true;
    for (unsigned pair = 0; pair < 3; ++pair) {
      const std::string_view source_name = source_names[pair], node_name = node_names[pair];
      // The number at the end of the node name, not the order of the pairs on the line, decides
      // the place in the triple. If the pair for node 2 comes first, its source still goes to
      // line_index[2]. The unsigned cast makes a negative number fail the range check as well.
      const unsigned index = static_cast<unsigned>(fabgen_get_index_from_string_at_end(node_name));
      if (!FABGEN3_CHECK(index < 3, "index < 3")) {
        nodes_ok = false;  // the triple has no place for it: the line writes nothing
        continue;
      }
      // "VCC" is reported but treated like "VSS": the position holds no line and the rest of the
      // triple is still used.
      if (source_name == "VCC") {
        line_index[index] = RAM_NO_LINE;
        FABGEN3_REPORT("incorrect source_name");
      } else if (source_name == "VSS") {
        line_index[index] = RAM_NO_LINE;
      } else {
        // Any other source is taken as a LAB line, identified by the number at the end of its
        // name.
        line_index[index] = static_cast<unsigned>(fabgen_get_index_from_string_at_end(source_name));
        FABGEN3_CHECK(line_index[index] < st.num_lines, LINE_INDEX_TEXT);
      }
    }
    int cache_index = 0;
    ASMDB_ARCH_GROUP_CALC* group = line_group(builder, st, leim_index, row, eab_input_string, &cache_index);
    if (group != nullptr && nodes_ok) {
      // Asking the cache gives the triple its setting number, so it is done after the tokens,
      // nodes and group have been accepted. A rejected line must not use up one of the settings:
      // there are six, and a setting of 6 or more is not written.
      const unsigned setting = caches[static_cast<unsigned>(cache_index)]->get_mux_index(line_index);
      if (FABGEN3_CHECK(setting < FABGEN3_BROMIX_MRAM_BUILDER::FIRST_STAGE_WIDTH,
                        "first_stage_setting < first_stage_mux->get_size()"))
        fabgen3_ram_write_first_stage(st, group, setting, line_index, address, LINE_INDEX_TEXT);
    }
    st.next_line();
  }
}

// Writes the second-stage bits of the input groups, in mux 1. The node number selects the bit, so
// no triple is involved and the index caches are left unchanged.
void read_leim_2_lines(FABGEN3_BROMIX_MRAM_BUILDER& builder, FABGEN3_RAM_READ& st) {
  CERR << "SW_MR_LEIM_2\n";
  std::string_view node_name;  // read in place
  std::string eab_input_string;
  while (st.takes("SW_MR_LEIM_2")) {
    const int address = st.address();
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    unsigned leim_index = 0, row = 0;
    st.file >> leim_index >> node_name >> eab_input_string >> row;
    // A token the file refused or could not give: the line writes nothing.
    if (refused.any()) {
      st.next_line();
      continue;
    }
    // The cache number is not used further here, but line_group still needs it: an input without a
    // valid cache is dropped in the second stage just as in the first.
    int cache_index = 0;
    ASMDB_ARCH_GROUP_CALC* group = line_group(builder, st, leim_index, row, eab_input_string, &cache_index);
    if (group != nullptr) {
      // The second stage has three nodes; another number would name no bit.
      const unsigned node = static_cast<unsigned>(fabgen_get_index_from_string(node_name));
      if (FABGEN3_CHECK(node < 3, "index < 3")) group->set_mux_bit_value(address, node, 1, 0);
    }
    st.next_line();
  }
}

// Control bits are identified by the number in the function name and take effect on row 3; lines
// for other rows are read and passed over without a write.
void read_sec_lines(FABGEN3_RAM_READ& st) {
  CERR << "SW_MR_SEC\n";
  std::string func_name;
  while (st.takes("SW_MR_SEC")) {
    const int address = st.address();
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    unsigned row = 0;
    st.file >> func_name >> row;
    // A token the file refused or could not give: the line writes nothing.
    if (refused.any()) {
      st.next_line();
      continue;
    }
    // This check reports an unexpected name but does not stop the line; the row test below decides
    // whether anything is written.
    FABGEN3_CHECK(contains(func_name, "RSECMUX"), "strstr(func_name.c_str(), \"RSECMUX\")");
    // The usage-mode bits of the control bits are those of the later families' MEAB.
    if (row == ACTIVE_ROW)
      fabgen3_ram_apply_sec_bit(st, static_cast<unsigned>(fabgen_get_index_from_string(func_name)), true, address);
    st.next_line();
  }
}

// The destination name selects a row of CLOCK_MUX_ROWS and the number at the end of the source
// name is handed on with it. A refused line or another row falls through to next_line without a
// write.
void read_clock_mux_lines(FABGEN3_RAM_READ& st) {
  CERR << "SW_MR_CLKMUX\n";
  std::string destination, source;
  while (st.takes("SW_MR_CLKMUX")) {
    const int address = st.address();
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    unsigned row = 0;
    st.file >> destination >> source >> row;
    // A token the file refused or could not give: the line writes nothing.
    if (!refused.any() && row == ACTIVE_ROW)
      fabgen3_ram_apply_clock_mux(st, CLOCK_MUX_ROWS, sizeof CLOCK_MUX_ROWS / sizeof CLOCK_MUX_ROWS[0], destination,
                                  static_cast<unsigned>(fabgen_get_index_from_string_at_end(source)), address);
    st.next_line();
  }
}

// Applies one port bit per line. These lines carry no row number, so ACTIVE_ROW plays no part;
// `molta` selects the table column instead. For example, "RXCOREA" bit 0 writes nothing for family
// 48 but is delay bit 14 of index 0 for family 47.
void read_core_ctl_lines(FABGEN3_RAM_READ& st, bool molta) {
  CERR << "SW_MR_CORE_CTL\n";
  std::string func_name;
  while (st.takes("SW_MR_CORE_CTL")) {
    const int address = st.address();
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    st.file >> func_name;
    // A line cut short writes nothing.
    if (refused.any()) {
      st.next_line();
      continue;
    }
    // A name with neither port word leaves the pointer null, and the line is skipped without a
    // report.
    const FABGEN3_RAM_BIT_ROW* rows = contains(func_name, "RXCOREA")   ? PORT_A_ROWS
                                      : contains(func_name, "RXCOREB") ? PORT_B_ROWS
                                                                       : nullptr;
    if (rows != nullptr) {
      const unsigned bit = static_cast<unsigned>(fabgen_get_index_from_string(func_name));
      if (FABGEN3_CHECK(bit < sizeof PORT_A_ROWS / sizeof PORT_A_ROWS[0], "Unexpected bit index"))
        fabgen3_ram_apply_bit_row(st, rows[bit], molta, address);
    }
    st.next_line();
  }
}

// Places the content bits. The column is folded before it is used: column 290, for example,
// becomes 282, which lies in bank 2 because 282 = 35 * 8 + 2. The row is passed on as read.
void read_eram_lines(FABGEN3_RAM_READ& st) {
  CERR << "SW_MR_ERAM\n";
  while (st.takes("SW_MR_ERAM")) {
    const int address = st.address();
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    unsigned column = 0, row = 0;
    st.file >> column >> row;
    // A token the file refused or could not give: the line writes nothing.
    if (!refused.any())
      fabgen3_ram_write_content_bit(st, RAM_CONTENT_BROMIX_MRAM, fabgen3_ram_fold_mram_column(column), row,
                                    fabgen3_ram_mram_content_column, address);
    st.next_line();
  }
}

}  // namespace

// ---------------------------------------------------------------- build phase

void FABGEN3_BROMIX_MRAM_BUILDER::build_mram_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info) {
  const FABGEN3_RAM_TREE tree = fabgen3_ram_read_build_tree(m_dirt, DIRT_MRAM, "mram_dirt != NULL",
                                                            "mram_constant_dirt != NULL", FABGEN3_THIS_FILE);
  // This count sizes the input groups. The reader and the hole filling ask for it under the same
  // name, so their line numbers refer to the same width.
  const unsigned num_lines = fabgen_get_num_associated_lablines("MRAM");
  CERR << "Creating ORBAL architecture groups"
       << "\n";
  m_fill_in_groups.forget();  // a new die: its groups are looked up anew
  FABGEN3_RAM_BUILD build{die,    block_info, MRAM_BLOCK, FABGEN3_THIS_FILE,        tree.has_t,
                          tree.t, false,      false,      tree.block_constant_dirt, RAM_GROUPS_CALC,
                          false};
  fabgen3_ram_build_input_groups(build, MRAM_INPUT_ROWS, sizeof MRAM_INPUT_ROWS / sizeof MRAM_INPUT_ROWS[0],
                                 FIRST_STAGE_WIDTH, num_lines);
  // The family is asked right before the "RAM_ENABLE_DCD" groups.
  build.known = has_enable_dcd(fabgen3_ram_family(m_basic_info));
  // Has to follow the assignment to build.known, since the two "RAM_ENABLE_DCD" rows are marked
  // RAM_IF_KNOWN.
  fabgen3_ram_build_groups(build, MRAM_MODE_ROWS);
  fabgen3_ram_build_select_groups(build);
  fabgen3_ram_build_clock_enable_groups(build);
  fabgen3_ram_build_fast_mux_groups(build);
  fabgen3_ram_build_groups(build, MRAM_CONTENT_ROW);
  fabgen3_ram_build_latch_groups(build);

  CERR << "RAM_USE_MIF" << std::endl;
  // A single one-instance group whose bit address is a constant, so the build places the bit
  // itself instead of waiting for a line of the file. The address is also registered as a default
  // bit of the die.
  ASMDB_ARCH_GROUP_DUMB* mif =
      FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, static_cast<ASMDB_ARCH_GROUP_TYPE>(RAM_USE_MIF), 1u, false, -1, MRAM_BLOCK);
  die->add_arch_group(mif);
  mif->set_bit_value(static_cast<int>(RAM_USE_MIF_ADDRESS), 0);
  die->add_default_bit(static_cast<int>(RAM_USE_MIF_ADDRESS));

  fabgen3_ram_build_high_speed_group(build);

  // Closing delay groups: the family is asked once per index.
  for (int index = 0; index < 2; ++index) {
    // Family 48 gets type 664, families 47 and 7 get type 665. Any other family reaches the report
    // on both passes and is left without a delay group.
    const int family = fabgen3_ram_family(m_basic_info);
    if (family == 48)
      fabgen3_ram_build_group(build, MEPP_RAM_DELAY_ROW, index);
    else if (is_molta(family))
      fabgen3_ram_build_group(build, WIDE_DELAY_ROW, index);
    else
      FABGEN3_REPORT("Unexpected Family");
  }
}

// ---------------------------------------------------------------- lookups

int FABGEN3_BROMIX_MRAM_BUILDER::get_cache_index(const std::string& eab_input_string, unsigned leim_index) {
  // Kept as long long so that adding an offset cannot overflow an int; the range is tested when
  // the result is narrowed at the end. For the named buses the offset is the start of the cache
  // range: "BE_A5" gives 5 + 28 = 33.
  const long long n = fabgen_get_index_from_string_at_end(eab_input_string);
  // Stands for "NA", which is a normal way to say that no input is named, and for an unknown name,
  // which is also reported. "AB_CLK" is compared whole further down because "AB_CLKEN" contains
  // it.
  long long cache_index = NO_CACHE_INDEX;
  if (contains(eab_input_string, "ADD_A"))
    cache_index = n;
  else if (contains(eab_input_string, "ADD_B"))
    cache_index = n <= 13 ? n + 14 : n + 126;
  else if (contains(eab_input_string, "BE_A"))
    cache_index = n + 28;
  else if (contains(eab_input_string, "BE_B"))
    cache_index = n + 36;
  else if (eab_input_string == "A_ADDSTL")
    cache_index = 40;
  else if (eab_input_string == "B_ADDSTL")
    cache_index = 41;
  else if (eab_input_string == "AB_CLK")
    cache_index = control_slot(AB_CLK_SLOTS, leim_index);
  else if (contains(eab_input_string, "AB_CLKEN"))
    cache_index = control_slot(AB_CLKEN_SLOTS, leim_index);
  else if (eab_input_string == "AB_CLR")
    cache_index = control_slot(AB_CLR_SLOTS, leim_index);
  else if (eab_input_string == "AB_RE")
    cache_index = control_slot(AB_RE_SLOTS, leim_index);
  else if (eab_input_string == "AB_WE")
    cache_index = control_slot(AB_WE_SLOTS, leim_index);
  else if (contains(eab_input_string, "DIN_A"))
    cache_index = n + 54;
  else if (contains(eab_input_string, "DIN_B"))
    cache_index = n + 126;
  else if (eab_input_string != "NA")
    FABGEN3_REPORT(NOT_NA_TEXT);
  // A number too large for an index names no input of the block.
  return cache_index <= INT_MAX ? static_cast<int>(cache_index) : NO_CACHE_INDEX;
}

// Mirrors the name tests of get_cache_index, and line_group calls both for each line, so a new
// input name has to be added to both. Each early return leaves *calc1 null.
void FABGEN3_BROMIX_MRAM_BUILDER::get_leim_arch_group(ASMDB_DIE* die, unsigned leim_index, unsigned sub_index,
                                                      const std::string& eab_input_string,
                                                      ASMDB_ARCH_GROUP_CALC** calc1) {
  if (!FABGEN3_CHECK(calc1 != nullptr, "calc1 != NULL")) return;
  *calc1 = nullptr;
  const long long n = fabgen_get_index_from_string_at_end(eab_input_string);
  // Widened to a signed type so that subtracting 12 from a small LEIM index gives a negative
  // number rather than wrapping to a huge unsigned one.
  const long long leim = leim_index;
  const bool control = eab_input_string == "A_ADDSTL" || eab_input_string == "B_ADDSTL" ||
                       eab_input_string == "AB_CLK" || contains(eab_input_string, "AB_CLKEN") ||
                       eab_input_string == "AB_CLR" || eab_input_string == "AB_RE" || eab_input_string == "AB_WE";
  // Index 0 is also the final answer for the two address stall inputs, whose group types 574 and
  // 575 have one instance each.
  int type = 0;
  long long index = 0;
  if (contains(eab_input_string, "ADD_B")) {
    // "ADD_B" numbers above 13 share the groups of "DIN_B": "ADD_B20" and "DIN_B20" both reach
    // type 577 index 20, and get_cache_index gives both cache 146. The limit of 13 must therefore
    // be the same in the two methods.
    type = n <= 13 ? 572 : 577;
    index = n;
  } else if (contains(eab_input_string, "ADD_A")) {
    type = 573;
    index = n;
  } else if (contains(eab_input_string, "BE_A")) {
    type = 570;
    index = n;
  } else if (contains(eab_input_string, "BE_B")) {
    type = 571;
    index = n;
  } else if (control) {
    // Lines for other sub-indexes are expected, so they return null without a report.
    if (sub_index != 3) return;
    if (eab_input_string == "A_ADDSTL") {
      type = 574;
    } else if (eab_input_string == "B_ADDSTL") {
      type = 575;
    } else if (eab_input_string == "AB_CLK") {
      type = 650;
      index = leim - 12;
    } else if (contains(eab_input_string, "AB_CLKEN")) {
      type = 650;
      if (leim_index == 10)
        index = 2;
      else if (leim_index == 11)
        index = 3;
      else if (leim_index == 14)
        index = 4;
      else if (leim_index == 15)
        index = 5;
      else {
        FABGEN3_REPORT("Unexpected Index");
        return;
      }
    } else if (eab_input_string == "AB_CLR") {
      type = 650;
      // LEIM indexes 6 and 7 already equal the group indexes, so no offset is needed; adding 42
      // gives their caches, 48 and 49.
      index = leim;
    } else if (eab_input_string == "AB_RE") {
      type = 650;
      index = 8;
      if (leim_index != 2) {
        // An index other than 2 or 3 is reported here and still gets group index 10, but
        // control_slot has no cache for it, so line_group drops the line. The write enable below
        // works the same way with 4 and 5.
        FABGEN3_CHECK(leim_index == 3, "leim_index == 3");
        index = 10;
      }
    } else {
      type = 650;
      index = 9;
      if (leim_index != 4) {
        FABGEN3_CHECK(leim_index == 5, "leim_index == 5");
        index = 11;
      }
    }
  } else if (contains(eab_input_string, "DIN_A")) {
    type = 576;
    index = n;
  } else if (contains(eab_input_string, "DIN_B")) {
    type = 577;
    index = n;
  } else {
    if (eab_input_string != "NA") FABGEN3_REPORT(NOT_NA_TEXT);
    return;
  }
  // Tested before the cast below, because a number outside the int range could otherwise turn into
  // the index of an existing group.
  if (index < INT_MIN || index > INT_MAX) return;
  *calc1 =
      fabgen_find_arch_group_calc(die, static_cast<ASMDB_ARCH_GROUP_TYPE>(type), static_cast<int>(index), MRAM_BLOCK);
}

// Looks the group up by type and index and asks for the line count on each call. A caller that
// already holds both can use the group form directly.
void FABGEN3_BROMIX_MRAM_BUILDER::fill_in_unpopulated_pia_input_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                    int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  fill_in_unpopulated_pia_input_group(fabgen_find_arch_group_calc(die, type, index, block_type),
                                      fabgen_get_num_associated_lablines("MRAM"));
}

void FABGEN3_BROMIX_MRAM_BUILDER::fill_in_unpopulated_pia_input_group(ASMDB_ARCH_GROUP_CALC* group,
                                                                      unsigned num_lines) {
  // The numbers 3 and 4 form the upper limit of the hole check, three quarters of the lines. By
  // the check text, a group with 60 lines should have more than 30 holes and fewer than 45.
  fabgen3_ram_fill_in_pia_input_group(
      group, num_lines, 3, 4, "(count > (NUM_PIA_LINES_PER_MRAM / 2)) && (count < (NUM_PIA_LINES_PER_MRAM*3/4))",
      FABGEN3_THIS_FILE);
}

// ---------------------------------------------------------------- reader

bool FABGEN3_BROMIX_MRAM_BUILDER::read_rba_cram_mram(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die) {
  const int family = fabgen3_ram_family(m_basic_info);
  ASMDB_DIRT* mram_constant_dirt = fabgen3_ram_read_block_constant_dirt(
      m_dirt, DIRT_MRAM, "mram_dirt != NULL", "mram_constant_dirt != NULL", FABGEN3_THIS_FILE);
  // Positional initialisation: the values must stay in the member order of FABGEN3_RAM_READ. The
  // delay type is chosen here, so the port tables can say "delay bit" without naming 664 or 665.
  FABGEN3_RAM_READ st{file,
                      parser,
                      die,
                      MRAM_BLOCK,
                      FABGEN3_THIS_FILE,
                      true,
                      has_enable_dcd(family),
                      is_molta(family) ? 665 : 664,
                      die->get_block_info(MRAM_BLOCK),
                      mram_constant_dirt,
                      fabgen_get_num_associated_lablines("MRAM")};

  // Setting numbers belong to one file, so the caches start afresh before the first interconnect
  // line. Their number, 162, matches the inputs listed in MRAM_INPUT_ROWS, 0 to 161.
  m_index_caches.start(NUM_INDEX_CACHES);
  read_leim_1_lines(*this, st, m_index_caches);
  read_leim_2_lines(*this, st);
  // Must follow the interconnect lines: a LAB line counts as a hole when no first-stage line has
  // connected it, so filling earlier would mark lines that are still to be connected.
  fabgen3_ram_fill_in_inputs(*this, die, MRAM_FILL_IN_ROWS, MRAM_BLOCK, m_fill_in_groups, st.num_lines);

  // The remaining runs are taken in this fixed order. Each reader stops at the first line of
  // another kind, so a run that comes later in the file than its reader's turn is left for the
  // caller.
  read_sec_lines(st);
  read_clock_mux_lines(st);
  read_core_ctl_lines(st, is_molta(family));
  read_eram_lines(st);
  return st.more;
}
