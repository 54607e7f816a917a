// Creates the block descriptions of a die for each build step and later fills them with block
// positions read from the file. The lists of block types at the top feed
// FABGEN3_DURNE_STEP_DESCRIPTIONS::add, which registers a description on the die; the "$BLOCKS"
// reader finds it there again by type and appends one x and one y entry a line. Two parallel
// tables drive that reader: BLOCK_GROUPS gives the order and the names of the kinds, BLOCK_TARGETS
// the descriptions each kind fills. The descriptions must exist before the reading starts, since
// positions for a missing one are dropped.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_steps"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_steps.h"

#include <cstring>
#include <string>
#include <string_view>

// ---------------------------------------------------------------- build phase

const int FABGEN3_DURNE_STEP_MLAB[1] = {22};
// The extern declarations in the included header give these const arrays external linkage; without
// them each array would be local to this source file. The sizes must match the header.
const int FABGEN3_DURNE_STEP_MEAB[1] = {38};
const int FABGEN3_DURNE_STEP_MRAM[1] = {39};
const int FABGEN3_DURNE_STEP_MAC[1] = {40};
// Keep the size equal to the number of entries. With fewer entries C++ fills the rest with 0, and
// add would then make a description for block type 0. Three of these types, 174 to 176, are filled
// by the "DQS" lines and not by the IO kinds.
const int FABGEN3_DURNE_STEP_IO[53] = {151, 178, 179, 180, 181, 182, 142, 206, 176, 195, 204, 193, 205, 194,
                                       148, 212, 210, 211, 144, 145, 201, 209, 189, 187, 188, 143, 186, 185,
                                       190, 191, 197, 198, 199, 200, 174, 175, 168, 167, 166, 183, 141, 140,
                                       146, 184, 139, 138, 147, 149, 213, 150, 214, 171, 172};
// The order is that of creation only. The build looks descriptions up by type, so it can pass 42
// before 44 to the PLL builder.
const int FABGEN3_DURNE_STEP_PLL[2] = {44, 42};
const int FABGEN3_DURNE_STEP_LVDS_CONNECT[3] = {95, 96, 97};
const int FABGEN3_DURNE_STEP_SERDES_DPA[2] = {128, 129};
const int FABGEN3_DURNE_STEP_OCT[2] = {99, 100};
// Type 54 gets its positions from the "LEVELLING_DELAY_CHAINS" lines, the other thirteen from the
// "DQS" lines.
const int FABGEN3_DURNE_STEP_DQS[14] = {54, 51, 196, 136, 137, 177, 152, 153, 165, 160, 161, 169, 173, 164};
const int FABGEN3_DURNE_STEP_CLOCKS[12] = {76, 82, 81, 90, 88, 89, 91, 92, 79, 77, 246, 247};
const int FABGEN3_DURNE_STEP_PROG_INV[3] = {243, 244, 245};
const int FABGEN3_DURNE_STEP_CB[1] = {9};
const int FABGEN3_DURNE_STEP_TSD[1] = {135};
// The "DLL" lines fill 47, 48 and 49; the "DLL_CLK_SPLIT" lines fill 94.
const int FABGEN3_DURNE_STEP_DLL[4] = {47, 48, 49, 94};

// Appends without looking for an earlier description of the same type: a repeated type is added to
// the die again, and the lookup table keeps the newer pointer.
void FABGEN3_DURNE_STEP_DESCRIPTIONS::add(const int* types, std::size_t num_types) {
  for (std::size_t i = 0; i < num_types; ++i) {
    const int type = types[i];
    ASMDB_BLOCK_INFO* info =
        MEM_NEW("FABGEN3", m_site, ASMDB_BLOCK_INFO, static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(type), 1u);
    // Data type 1 later takes the x values and data type 2 the y values that
    // fabgen3_read_durne_block_kinds adds.
    info->initialize_data_type(static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(1), 1);
    info->initialize_data_type(static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(2), 1);
    m_die->add_block_info(info);
    // The bound protects only the lookup table. A type outside it still gets a description on the
    // die, but operator[] answers null for it.
    if (type >= 0 && type < NUM_TYPES) m_by_type[type] = info;
  }
}

// ---------------------------------------------------------------- "$BLOCKS"

namespace {

ASMDB_BLOCK_INFO_DATA_TYPE data_type(int t) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE block_type(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }

// What a block line stores into a description: its software coordinates, or 0 and 0.
enum BLOCK_VALUE { SW_XY, ZERO };
// Where a missing description is reported ("offset_cache != NULL"): once before the group's
// lines, at each line, both, or never.
enum BLOCK_CHECK { CHECK_NONE, CHECK_ONCE, CHECK_EACH_LINE, CHECK_ONCE_AND_EACH_LINE };

// One description that a kind's lines write to. The group counts from 1 while BLOCK_GROUPS is
// indexed from 0, so group 8 belongs to BLOCK_GROUPS[7], "CLKMUX_DELAY".
struct BLOCK_TARGET {
  unsigned group;
  int type;
  BLOCK_VALUE value;
  BLOCK_CHECK check;
};

// The position in the array is the kind's number, so inserting a kind shifts the groups of all
// later rows in BLOCK_TARGETS.
struct BLOCK_GROUP {
  const char* keyword;
  bool contains;       // false: the whole block name
  const char* banner;  // written for every line of the group; null: none
};

// The groups in the order the reader takes them.
const BLOCK_GROUP BLOCK_GROUPS[] = {
    {"MLAB", false, nullptr},
    {"MEAB", false, nullptr},
    {"MRAM", false, nullptr},
    {"MAC", false, nullptr},
    {"QCLKMUX", false, "Q CLKMUX"},
    {"G_TB_CLKMUX", false, nullptr},
    {"G_LR_CLKMUX", false, nullptr},
    {"CLKMUX_DELAY", false, "CLKMUX_DELAY"},
    {"Q_PLLFB_CLKMUX", false, nullptr},
    {"VG_PLLFB_CLKMUX", false, nullptr},
    {"HG_PLLFB_CLKMUX", false, nullptr},
    {"REF_PLL_CLKMUX", false, nullptr},
    {"CLKMUX_SWITCH_CLK", false, nullptr},
    {"PCLKMUX", false, "PCLKMUX"},
    {"TXRX_CLKIN", false, nullptr},
    {"LVDS_CLK_INT", false, nullptr},
    {"DPA_LVDS_MUX", true, nullptr},
    {"RX_DES", false, "SERDES"},
    {"TX_SER", false, nullptr},
    {"OCT_LOGIC", false, nullptr},
    {"OCT", false, nullptr},
    {"JTAG", false, nullptr},
    {"ADCTSD", true, nullptr},
    {"LEVEL_SHIFTER", true, nullptr},
    {"DLL_CLK_SPLIT", false, nullptr},
    {"DLL", false, nullptr},
    {"DQS", true, "DQS"},
    {"IO_TB_MUX", true, nullptr},
    {"IO_OCT", false, "OCT"},
    {"IO_LVDS_IN", false, "LVDS"},
    {"IO_LVDS_OUT", false, nullptr},
    {"IO", false, "IO"},
    {"DDIO", false, "DDIO"},
    {"LEVELLING_DELAY_CHAINS", false, "LEVLLING DELAY CHAINs"},
    {"TB_GPLL", true, "PLLs"},
    {"LR_FPLL", true, nullptr},
    // The transceiver kinds, read by the families with transceivers only.
    {"HSSI_PMA_QUAD", true, "HSSI PMA QUAD"},
    {"HSSI_LC", true, "HSSI LC"},
    {"HSSI_AUX", true, "HSSI AUX"},
    {"HSSI_CMU_FB", true, "HSSI PLL FEEDBACK MUX"},
    {"HSSI_CENTER_IQ", true, "HSSI CENTER IQ TAP"},
    {"HSSI_CORNER_IQ", true, "HSSI CORNER IQ TAP"},
};
constexpr unsigned NUM_BLOCK_GROUPS = sizeof BLOCK_GROUPS / sizeof BLOCK_GROUPS[0];
// The kinds before the transceiver kinds.
constexpr unsigned NUM_FABRIC_BLOCK_GROUPS = 36;
// The transceiver kinds must stay at the end, because a family without them simply stops after the
// first 36.
static_assert(NUM_BLOCK_GROUPS == NUM_FABRIC_BLOCK_GROUPS + 6, "six transceiver kinds");

// The descriptions each group's lines add to, by group (numbered from 1) and in the order
// written. The feedback-clock groups pair with the clock types: Q to 91, VG to 89, HG to 88
// and 90.
constexpr BLOCK_TARGET BLOCK_TARGETS[] = {
    {1, 22, SW_XY, CHECK_ONCE},
    {2, 38, SW_XY, CHECK_ONCE},
    {3, 39, SW_XY, CHECK_NONE},
    {4, 40, SW_XY, CHECK_NONE},
    {5, 76, SW_XY, CHECK_ONCE},
    {6, 81, SW_XY, CHECK_ONCE},
    {7, 82, SW_XY, CHECK_ONCE},
    {8, 246, SW_XY, CHECK_EACH_LINE},
    {8, 247, SW_XY, CHECK_EACH_LINE},
    {9, 91, SW_XY, CHECK_ONCE},
    {10, 89, SW_XY, CHECK_ONCE},
    {11, 88, SW_XY, CHECK_EACH_LINE},
    {11, 90, SW_XY, CHECK_EACH_LINE},
    {12, 92, SW_XY, CHECK_ONCE},
    {13, 79, SW_XY, CHECK_ONCE},
    {14, 77, SW_XY, CHECK_ONCE},
    {15, 97, SW_XY, CHECK_ONCE},
    {16, 95, SW_XY, CHECK_ONCE},
    {17, 96, SW_XY, CHECK_ONCE},
    {18, 128, SW_XY, CHECK_ONCE},
    {19, 129, SW_XY, CHECK_ONCE},
    {20, 100, SW_XY, CHECK_ONCE},
    {21, 99, SW_XY, CHECK_ONCE},
    {22, 9, SW_XY, CHECK_ONCE},
    {23, 135, SW_XY, CHECK_EACH_LINE},
    {24, 243, SW_XY, CHECK_EACH_LINE},
    {24, 244, SW_XY, CHECK_EACH_LINE},
    {24, 245, SW_XY, CHECK_EACH_LINE},
    {25, 94, SW_XY, CHECK_ONCE},
    {26, 47, SW_XY, CHECK_ONCE},
    {26, 48, SW_XY, CHECK_EACH_LINE},
    {26, 49, SW_XY, CHECK_EACH_LINE},
    {27, 51, SW_XY, CHECK_ONCE},
    {27, 196, SW_XY, CHECK_EACH_LINE},
    {27, 177, SW_XY, CHECK_EACH_LINE},
    {27, 137, SW_XY, CHECK_EACH_LINE},
    {27, 136, SW_XY, CHECK_EACH_LINE},
    {27, 160, SW_XY, CHECK_EACH_LINE},
    {27, 161, SW_XY, CHECK_EACH_LINE},
    {27, 152, SW_XY, CHECK_EACH_LINE},
    {27, 153, SW_XY, CHECK_EACH_LINE},
    {27, 176, SW_XY, CHECK_EACH_LINE},
    {27, 175, SW_XY, CHECK_EACH_LINE},
    {27, 174, SW_XY, CHECK_EACH_LINE},
    {27, 165, SW_XY, CHECK_EACH_LINE},
    {27, 169, SW_XY, CHECK_EACH_LINE},
    {27, 173, SW_XY, CHECK_EACH_LINE},
    {27, 164, SW_XY, CHECK_EACH_LINE},
    {28, 178, SW_XY, CHECK_ONCE_AND_EACH_LINE},
    {29, 151, SW_XY, CHECK_ONCE},
    {30, 181, SW_XY, CHECK_EACH_LINE},
    {30, 179, SW_XY, CHECK_EACH_LINE},
    {30, 180, SW_XY, CHECK_EACH_LINE},
    {31, 182, SW_XY, CHECK_EACH_LINE},
    {32, 148, SW_XY, CHECK_NONE},
    {32, 146, SW_XY, CHECK_EACH_LINE},
    {32, 147, SW_XY, CHECK_EACH_LINE},
    {32, 212, SW_XY, CHECK_EACH_LINE},
    {32, 210, SW_XY, CHECK_EACH_LINE},
    {32, 211, SW_XY, CHECK_EACH_LINE},
    {32, 149, ZERO, CHECK_EACH_LINE},
    {32, 150, ZERO, CHECK_EACH_LINE},
    {32, 213, ZERO, CHECK_EACH_LINE},
    {32, 214, ZERO, CHECK_EACH_LINE},
    {33, 142, SW_XY, CHECK_EACH_LINE},
    {33, 206, ZERO, CHECK_EACH_LINE},
    {33, 195, SW_XY, CHECK_EACH_LINE},
    {33, 204, ZERO, CHECK_EACH_LINE},
    {33, 193, SW_XY, CHECK_EACH_LINE},
    {33, 205, ZERO, CHECK_EACH_LINE},
    {33, 194, SW_XY, CHECK_EACH_LINE},
    {33, 144, SW_XY, CHECK_EACH_LINE},
    {33, 145, SW_XY, CHECK_EACH_LINE},
    {33, 201, SW_XY, CHECK_EACH_LINE},
    {33, 209, SW_XY, CHECK_EACH_LINE},
    {33, 143, SW_XY, CHECK_EACH_LINE},
    {33, 189, SW_XY, CHECK_EACH_LINE},
    {33, 187, SW_XY, CHECK_EACH_LINE},
    {33, 188, SW_XY, CHECK_EACH_LINE},
    {33, 186, SW_XY, CHECK_EACH_LINE},
    {33, 185, SW_XY, CHECK_EACH_LINE},
    {33, 190, SW_XY, CHECK_EACH_LINE},
    {33, 191, SW_XY, CHECK_EACH_LINE},
    {33, 197, SW_XY, CHECK_EACH_LINE},
    {33, 198, SW_XY, CHECK_EACH_LINE},
    {33, 199, SW_XY, CHECK_EACH_LINE},
    {33, 200, SW_XY, CHECK_EACH_LINE},
    {33, 183, SW_XY, CHECK_EACH_LINE},
    {33, 184, SW_XY, CHECK_EACH_LINE},
    {33, 141, SW_XY, CHECK_EACH_LINE},
    {33, 139, SW_XY, CHECK_EACH_LINE},
    {33, 140, SW_XY, CHECK_EACH_LINE},
    {33, 138, SW_XY, CHECK_EACH_LINE},
    {33, 168, SW_XY, CHECK_EACH_LINE},
    {33, 167, SW_XY, CHECK_EACH_LINE},
    {33, 166, SW_XY, CHECK_EACH_LINE},
    {33, 171, SW_XY, CHECK_EACH_LINE},
    {33, 172, SW_XY, CHECK_EACH_LINE},
    {34, 54, SW_XY, CHECK_EACH_LINE},
    {35, 44, SW_XY, CHECK_ONCE},
    {36, 42, SW_XY, CHECK_ONCE},
    {37, 256, SW_XY, CHECK_EACH_LINE},
    {38, 230, SW_XY, CHECK_EACH_LINE},
    {39, 71, SW_XY, CHECK_EACH_LINE},
    {40, 260, SW_XY, CHECK_EACH_LINE},
    {41, 258, SW_XY, CHECK_EACH_LINE},
    {42, 259, SW_XY, CHECK_EACH_LINE},
};
constexpr unsigned NUM_BLOCK_TARGETS = sizeof BLOCK_TARGETS / sizeof BLOCK_TARGETS[0];
// The most descriptions one group writes (the DDIO group).
constexpr unsigned MAX_GROUP_TARGETS = 34;

// Checked at compile time, because the reader walks BLOCK_TARGETS once and keeps a kind's rows in
// arrays of MAX_GROUP_TARGETS entries. Group numbers may stay the same or rise by one: a 7
// straight after a 5 fails, and so does a 5 after a 6.
constexpr bool block_targets_in_group_order() {
  unsigned group = 1, in_group = 0;
  for (const BLOCK_TARGET& t : BLOCK_TARGETS) {
    if (t.group == group + 1) {
      ++group;
      in_group = 0;
    }
    // The count goes up only for a row in the right group. The DDIO kind reaches exactly 34, so
    // one more row there needs a larger MAX_GROUP_TARGETS.
    if (t.group != group || ++in_group > MAX_GROUP_TARGETS) return false;
  }
  // Fails when the rows end before the last kind, for instance after a kind is added to
  // BLOCK_GROUPS without any targets.
  return group == NUM_BLOCK_GROUPS;
}
static_assert(block_targets_in_group_order(), "block targets out of group order");

// A keyword with contains set may stand anywhere in the block name, so it could also take lines
// meant for a later kind; the order of the kinds matters for that reason.
bool matches(const BLOCK_GROUP& group, const std::string& block_name) {
  return group.contains ? std::strstr(block_name.c_str(), group.keyword) != nullptr
                        : gen_strcmp(block_name.c_str(), group.keyword) == 0;
}

// The table's rows of a kind (numbered from 0): [first, end).
void kind_rows(unsigned kind, unsigned& first, unsigned& end) {
  // Relies on the ascending group order. Kind 7 looks for group 8 and skips the seven rows of
  // groups 1 to 7, which gives first 7 and end 9, the rows for types 246 and 247.
  first = 0;
  while (first < NUM_BLOCK_TARGETS && BLOCK_TARGETS[first].group < kind + 1) ++first;
  end = first;
  while (end < NUM_BLOCK_TARGETS && BLOCK_TARGETS[end].group == kind + 1) ++end;
}

}  // namespace

// Makes a single forward pass over kinds and lines together. A kind without lines is passed over,
// but a kind once passed isn't tried again, so a line that comes later than its place in the table
// stops the reading there.
void fabgen3_read_durne_block_kinds(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die,
                                    const FABGEN3_BLOCK_KINDS_READING& how, const char* report_path) {
  const unsigned num_groups = how.transceiver_kinds ? NUM_BLOCK_GROUPS : NUM_FABRIC_BLOCK_GROUPS;
  bool more = parser->read_rba_blocks_prefix(file);
  unsigned first = 0;  // the group's first row of BLOCK_TARGETS
  for (unsigned g = 0; g < num_groups; ++g) {
    const BLOCK_GROUP& group = BLOCK_GROUPS[g];
    // Starts where the previous kind ended, so the whole table is walked once over the outer loop.
    unsigned end = first;
    while (end < NUM_BLOCK_TARGETS && BLOCK_TARGETS[end].group == g + 1) ++end;
    // The group's descriptions, looked up once; the missing ones reported where the table
    // (or the family) says.
    ASMDB_BLOCK_INFO* infos[MAX_GROUP_TARGETS];
    bool check_at_line[MAX_GROUP_TARGETS];
    for (unsigned t = first; t < end; ++t) {
      // May be null. The lookup and the single report below happen even when the file has no line
      // of this kind.
      infos[t - first] = die->get_block_info(block_type(BLOCK_TARGETS[t].type));
      const BLOCK_CHECK check = BLOCK_TARGETS[t].check;
      // check_every_line overrules the table, CHECK_NONE included, and the condition below then
      // leaves out the single report so that a missing description isn't reported an extra time.
      check_at_line[t - first] = how.check_every_line || check == CHECK_EACH_LINE || check == CHECK_ONCE_AND_EACH_LINE;
      if (!how.check_every_line && (check == CHECK_ONCE || check == CHECK_ONCE_AND_EACH_LINE))
        FABGEN3_CHECK_AT(report_path, infos[t - first] != nullptr, "offset_cache != NULL");
    }
    // Only the "DLL_CLK_SPLIT" kind depends on the family's flag; for the other kinds the
    // comparison is already true.
    const bool calculate = how.calculate_dll_clk_split || std::strcmp(group.keyword, "DLL_CLK_SPLIT") != 0;
    while (more && matches(group, parser->get_block_name())) {
      if (group.banner != nullptr) CERR << group.banner << std::endl;
      // Has to come before x and y are fetched, since the values stored below are the calculated
      // ones.
      if (calculate) parser->calculate_sw_block_coordinates(1, 1);
      const unsigned x = static_cast<unsigned>(parser->get_x());
      const unsigned y = static_cast<unsigned>(parser->get_y());
      for (unsigned t = first; t < end; ++t) {
        ASMDB_BLOCK_INFO* info = infos[t - first];
        // Reports again for each line and each missing description, so one absent type in a kind
        // with ten lines gives ten reports.
        if (check_at_line[t - first]) FABGEN3_CHECK_AT(report_path, info != nullptr, "offset_cache != NULL");
        if (info == nullptr) continue;  // nothing is stored into a missing description
        // A ZERO target still gets an entry for each line, so its entries keep pace with the
        // others. An "IO" line at (12, 7) adds 12 and 7 to type 148, but 0 and 0 to type 149.
        const bool zero = BLOCK_TARGETS[t].value == ZERO;
        info->add_block_data(data_type(1), zero ? 0u : x);
        info->add_block_data(data_type(2), zero ? 0u : y);
      }
      // Moves to the next line, which is tested against the same kind first and then, if it
      // doesn't match, against the later ones.
      more = parser->read_rba_blocks_prefix(file);
    }
    // Needed even when no line matched; otherwise the next kind would look for its rows at the
    // wrong place and find none.
    first = end;
  }
}

unsigned fabgen3_durne_num_block_kinds(bool transceiver_kinds) {
  return transceiver_kinds ? NUM_BLOCK_GROUPS : NUM_FABRIC_BLOCK_GROUPS;
}

// The types pointer refers to a static table, so it stays valid and the caller must not free it.
// For a kind past the end the outputs are left as they were.
bool fabgen3_durne_block_kind(unsigned kind, const char*& prefix, const int*& types, unsigned& num_types) {
  // The limit is the full table: kinds 36 to 41, the transceiver kinds, are answered here whatever
  // a family reads.
  if (kind >= NUM_BLOCK_GROUPS) return false;
  // Built once, on the first call. The copy is needed because the caller gets a plain int array,
  // while BLOCK_TARGETS stores the types inside larger rows.
  static const auto table = [] {
    // The struct lets the lambda return the array by value, which a bare array can't do. Entries
    // beyond a kind's own types stay 0, so num_types must be used as the limit.
    struct TYPES {
      int types[NUM_BLOCK_GROUPS][MAX_GROUP_TARGETS] = {};
    } t;
    for (unsigned k = 0; k < NUM_BLOCK_GROUPS; ++k) {
      unsigned first = 0, end = 0;
      kind_rows(k, first, end);
      for (unsigned r = first; r < end; ++r) t.types[k][r - first] = BLOCK_TARGETS[r].type;
    }
    return t;
  }();
  unsigned first = 0, end = 0;
  kind_rows(kind, first, end);
  prefix = BLOCK_GROUPS[kind].keyword;
  types = table.types[kind];
  num_types = end - first;
  return true;
}

// ---------------------------------------------------------------- "$CFF"

bool fabgen3_step_over_cff_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser) {
  // On false nothing more is read, so whatever ended the empty section is left for the next
  // reader.
  if (!parser->read_rba_cff_prefix(file)) return false;
  std::string_view token;
  // The token is read only to move past it; its text isn't used.
  file >> token;
  // The result is dropped on purpose: the return value tells whether this section had a line, not
  // whether another one follows.
  parser->read_rba_cff_prefix(file);
  return true;
}
