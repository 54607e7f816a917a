#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_mac"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_mac.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "fabgen3_refused_tokens.h"
#include "fabgen3_veska_leim_map.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE MAC_BLOCK_TYPE = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(40);
// Instance 2r of the row element stands for MAC row r; the MAC element is the block itself.
constexpr DEV_ELEMENT_ENUM MAC_ROW_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(282);
constexpr DEV_ELEMENT_ENUM MAC_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(262);
constexpr unsigned NUM_ROWS_PER_MAC = 4;
// The data inputs come in four blocks of this many, one block per LEIM-ID range.
constexpr unsigned NUM_DATA_INPUTS_PER_BLOCK = 18;
constexpr unsigned NUM_DATA_INPUTS = 4 * NUM_DATA_INPUTS_PER_BLOCK;
constexpr unsigned SECOND_STAGE_SIZE = 3;
constexpr unsigned NO_LINE = FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE;
constexpr int FAMILY_SORVIK = 40;
constexpr int DEVICE_432 = 432;

// Arch-group types of the MAC block.
enum MAC_GROUP_TYPE : int {
  NO_GROUP = 0,
  PIA_TO_CE = 2031,
  PIA_TO_CLK = 2032,
  PIA_TO_CLR = 2033,
  PIA_TO_SIGN = 2034,
  PIA_TO_ZERO_ACC = 2035,
  PIA_TO_ROUNDAC = 2039,
  PIA_TO_SATAC = 2041,
  PIA_TO_ROTATE = 2043,
  PIA_TO_SHFTR = 2044,
  PIA_TO_ZERO_CHAINOUT = 2045,
  PIA_TO_LOOPZERO = 2046,
  CLK_FAST_MUX = 2048,
  CLR_FAST_MUX = 2049,
  CE_INVERT = 2053,
  CLK_INVERT = 2054,
  CLR_INVERT = 2055,
  SIGN_INVERT = 2056,
  ZERO_ACC_INVERT = 2057,
  LOOPZERO_INVERT = 2058,
  ZERO_CHAINOUT_INVERT = 2059,
  ROUNDAC_INVERT = 2062,
  SATAC_INVERT = 2064,
  ROTATE_INVERT = 2065,
  SHFTR_INVERT = 2066,
  IREG_SIGN = 2071,
  IREG_ZERO_ACC = 2072,
  IREG_LOOPZERO = 2073,
  IREG_SATAC = 2075,
  IREG_ROUNDAC = 2076,
  IREG_SHFTR = 2079,
  IREG_ROTATE = 2080,
  PREG_SIGN = 2082,
  PREG_ZERO_ACC = 2083,
  PREG_LOOPZERO = 2084,
  PREG_ROUNDAC = 2086,
  PREG_SATAC = 2087,
  PREG_SHFTR = 2091,
  PREG_ROTATE = 2092,
  OREG_LOOPZERO = 2093,
  OREG_ZERO_CHAINOUT = 2094,
  ROW_OREG_ROUNDAC = 2095,
  ROW_OREG_SATAC = 2096,
  ROW_OREG_SHFTR = 2097,
  ROW_OREG_ROTATE = 2098,
  ENCODED_USAGE_MODE = 2136,
  ROW_DATA_INPUT = 2139,
  ROW_DATA_INVERT = 2140,
  ROW_IREG_LOWER_DATA = 2143,
  ROW_PREG_DATA = 2147,
  ROW_OREG_LOWER_DATA = 2149,
  ROW_ISELECT_CLK = 2153,
  ROW_ISELECT_CLR = 2158,
  ROW_PSELECT_CLK = 2163,
  ROW_PSELECT_CLR = 2165,
  ROW_OSELECT_CLK = 2169,
  ROW_OSELECT_CLR = 2172,
  CASCADE = 2181,
  CASCADE_1ST = 2182,
  CASCADE_OUT = 2183,
  BIAS_ROUND = 2187,
  ASYMMETRIC_SAT = 2188,
  ROUND_POS = 2189,
  SAT_POS = 2190,
  SYMSAT_POS_SEL = 2191,
  FIRST_LEVEL_SUB = 2192,
  SECOND_LEVEL_SUB = 2193,
  CHAINOUT = 2194,
  CHAININZERO = 2195,
  LOOPBACK = 2196,
  PWROFF = 2197,
  CASCADE_DELAY = 2198,
  SWITCH_INPUTS = 2199,
  HIGH_SPEED_LOW_POWER = 2200
};

ASMDB_ARCH_GROUP_CALC* find_mac_group(ASMDB_DIE* die, int type, int index) {
  return fabgen_find_arch_group_calc(die, static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, MAC_BLOCK_TYPE,
                                     FABGEN_AG_SEARCH_TYPE_DEFAULT);
}

bool contains(std::string_view text, const char* word) { return text.find(word) != std::string_view::npos; }

// The character at a position of a name; '\0' past its end, which no rule accepts.
char char_at(std::string_view name, std::size_t position) { return position < name.size() ? name[position] : '\0'; }

// Sets one bit of a group after checking the row argument and the setting against the
// group's own mux: a number from the file never reaches a mux entry that does not exist.
bool set_mac_bit(ASMDB_ARCH_GROUP_CALC* group, int address, unsigned setting, unsigned slot, unsigned row_argument) {
  if (!FABGEN3_CHECK(row_argument < group->get_num_instances(), "instance < arch_group_calc->get_num_instances()"))
    return false;
  ASMDB_MUX* mux = group->get_mux(row_argument, slot);
  if (!FABGEN3_CHECK(mux != nullptr, "mux != NULL")) return false;
  if (!FABGEN3_CHECK(setting < mux->get_size(), "position < mux->get_size()")) return false;
  group->set_mux_bit_value(address, setting, slot, row_argument);
  return true;
}

// The LEIM ID of a data input and the data input of a LEIM ID: the first two blocks of 18
// run backwards, the last two change places. The mapping is its own inverse.
unsigned data_input_of_leim_id(unsigned leim_id) {
  if (leim_id < 18) return 17 - leim_id;
  if (leim_id < 36) return 53 - leim_id;
  if (leim_id < 54) return leim_id + 18;
  if (leim_id < 72) return leim_id - 18;
  FABGEN3_REPORT("Illegal LEIM ID");
  return 0;
}

// ---------------------------------------------------------------- build-phase tables

// Mux layouts of the groups. P: a first stage mapped over an aux mux of one entry per LAB
// line, a selection mux of one entry per LAB line and a second stage of three settings;
// E: one encoded mux; S: one simple mux; M: an encoded mux mapped over an aux mux of codes.
enum MAC_LAYOUT : int {
  P_WIDE,                 // first stage of W settings
  P_NARROW,               // first stage of W - 2 settings
  P_BY_LEIM_ID,           // W - 2 for an odd LEIM ID, else W
  E_1,                    // 1 bit
  E_2,                    // 2 bits
  E_4,                    // 4 bits
  S_WIDE,                 // W settings
  M_USAGE_MODE,           // 3 bits over 19 usage modes
  M_HIGH_SPEED_LOW_POWER  // 2 bits over 2 settings, codes chosen by the device
};

bool is_two_stage_input(MAC_LAYOUT layout) { return layout == P_WIDE || layout == P_NARROW || layout == P_BY_LEIM_ID; }

enum MAC_KIND_FLAGS : unsigned {
  PLAIN = 0,
  LOG_COUNTER = 1,  // the progress line shows the counter after the name
  FLUSH = 2,        // the progress line is flushed
  ROWS = 4,         // four sub-units with the two row tables
  DEFAULT_1 = 8,    // default setting 1 for every group
  UNINDEXED = 16    // one group at index -1
};

struct MAC_GROUP_KIND {
  const char* name;
  int type;
  unsigned num_groups;
  unsigned flags;
  MAC_LAYOUT layout;
};

// clang-format off
const MAC_GROUP_KIND MAC_GROUP_KINDS[] = {
  {"MAC_ROW_DATA_INPUT",       ROW_DATA_INPUT,       72, LOG_COUNTER | ROWS,             P_BY_LEIM_ID},
  {"MAC_PIA_TO_SIGN",          PIA_TO_SIGN,           4, LOG_COUNTER,                    P_WIDE},
  {"MAC_PIA_TO_CLR",           PIA_TO_CLR,            4, LOG_COUNTER,                    P_WIDE},
  {"MAC_PIA_TO_ZERO_ACC",      PIA_TO_ZERO_ACC,       2, LOG_COUNTER,                    P_NARROW},
  {"MAC_PIA_TO_LOOPZERO",      PIA_TO_LOOPZERO,       2, LOG_COUNTER,                    P_WIDE},
  {"MAC_PIA_TO_ZERO_CHAINOUT", PIA_TO_ZERO_CHAINOUT,  2, LOG_COUNTER,                    P_WIDE},
  {"MAC_PIA_TO_ROUNDAC",       PIA_TO_ROUNDAC,        4, LOG_COUNTER,                    P_WIDE},
  {"MAC_PIA_TO_SATAC",         PIA_TO_SATAC,          4, LOG_COUNTER,                    P_WIDE},
  {"MAC_PIA_TO_SHFTR",         PIA_TO_SHFTR,          2, LOG_COUNTER,                    P_WIDE},
  {"MAC_PIA_TO_ROTATE",        PIA_TO_ROTATE,         2, LOG_COUNTER,                    P_WIDE},
  {"MAC_PIA_TO_CLK",           PIA_TO_CLK,            4, LOG_COUNTER,                    P_WIDE},
  {"MAC_PIA_TO_CE",            PIA_TO_CE,             4, LOG_COUNTER,                    P_NARROW},
  {"MAC_ENCODED_USAGE_MODE",   ENCODED_USAGE_MODE,    2, PLAIN,                          M_USAGE_MODE},
  {"MAC_ROW_DATA_INVERT",      ROW_DATA_INVERT,      72, LOG_COUNTER | ROWS | DEFAULT_1, E_1},
  {"MAC_IREG_SIGN",            IREG_SIGN,             4, LOG_COUNTER,                    E_1},
  {"MAC_IREG_ZERO_ACC",        IREG_ZERO_ACC,         2, LOG_COUNTER | FLUSH,            E_1},
  {"MAC_IREG_LOOPZERO",        IREG_LOOPZERO,         2, LOG_COUNTER | FLUSH,            E_1},
  {"MAC_IREG_SATAC",           IREG_SATAC,            4, LOG_COUNTER | FLUSH,            E_1},
  {"MAC_IREG_ROUNDAC",         IREG_ROUNDAC,          4, LOG_COUNTER | FLUSH,            E_1},
  {"MAC_IREG_SHFTR",           IREG_SHFTR,            2, LOG_COUNTER | FLUSH,            E_1},
  {"MAC_IREG_ROTATE",          IREG_ROTATE,           2, LOG_COUNTER | FLUSH,            E_1},
  {"MAC_ROW_IREG_LOWER_DATA",  ROW_IREG_LOWER_DATA,   4, ROWS | DEFAULT_1,               E_1},
  {"MAC_ROW_ISELECT_CLR",      ROW_ISELECT_CLR,       4, PLAIN,                          E_2},
  {"MAC_ROW_ISELECT_CLK",      ROW_ISELECT_CLK,       4, PLAIN,                          E_2},
  {"MAC_PREG_SIGN",            PREG_SIGN,             4, LOG_COUNTER,                    E_1},
  {"MAC_PREG_ZERO_ACC",        PREG_ZERO_ACC,         2, LOG_COUNTER | FLUSH,            E_1},
  {"MAC_PREG_LOOPZERO",        PREG_LOOPZERO,         2, LOG_COUNTER | FLUSH,            E_1},
  {"MAC_PREG_SATAC",           PREG_SATAC,            4, LOG_COUNTER | FLUSH,            E_1},
  {"MAC_PREG_ROUNDAC",         PREG_ROUNDAC,          4, LOG_COUNTER | FLUSH,            E_1},
  {"MAC_PREG_SHFTR",           PREG_SHFTR,            2, LOG_COUNTER | FLUSH,            E_1},
  {"MAC_PREG_ROTATE",          PREG_ROTATE,           2, LOG_COUNTER | FLUSH,            E_1},
  {"MAC_ROW_PREG_DATA",        ROW_PREG_DATA,         1, ROWS,                           E_1},
  {"MAC_ROW_PSELECT_CLR",      ROW_PSELECT_CLR,       4, PLAIN,                          E_2},
  {"MAC_ROW_PSELECT_CLK",      ROW_PSELECT_CLK,       4, PLAIN,                          E_2},
  {"MAC_ROW_OREG_LOWER_DATA",  ROW_OREG_LOWER_DATA,   1, ROWS,                           E_1},
  {"MAC_OREG_LOOPZERO",        OREG_LOOPZERO,         2, LOG_COUNTER | FLUSH,            E_1},
  {"MAC_OREG_ZERO_CHAINOUT",   OREG_ZERO_CHAINOUT,    2, LOG_COUNTER | FLUSH,            E_1},
  {"MAC_ROW_OREG_ROUNDAC",     ROW_OREG_ROUNDAC,      2, PLAIN,                          E_1},
  {"MAC_ROW_OREG_SATAC",       ROW_OREG_SATAC,        2, PLAIN,                          E_1},
  {"MAC_ROW_OREG_SHFTR",       ROW_OREG_SHFTR,        2, PLAIN,                          E_1},
  {"MAC_ROW_OREG_ROTATE",      ROW_OREG_ROTATE,       2, PLAIN,                          E_1},
  {"MAC_ROW_OSELECT_CLR",      ROW_OSELECT_CLR,       4, PLAIN,                          E_2},
  {"MAC_ROW_OSELECT_CLK",      ROW_OSELECT_CLK,       4, PLAIN,                          E_2},
  {"MAC_CLK_INVERT",           CLK_INVERT,            4, LOG_COUNTER,                    E_1},
  {"MAC_CE_INVERT",            CE_INVERT,             4, LOG_COUNTER,                    E_1},
  {"MAC_CLR_INVERT",           CLR_INVERT,            4, LOG_COUNTER,                    E_1},
  {"MAC_SIGN_INVERT",          SIGN_INVERT,           4, LOG_COUNTER,                    E_1},
  {"MAC_ZERO_ACC_INVERT",      ZERO_ACC_INVERT,       2, LOG_COUNTER,                    E_1},
  {"MAC_LOOPZERO_INVERT",      LOOPZERO_INVERT,       2, LOG_COUNTER,                    E_1},
  {"MAC_ZERO_CHAINOUT_INVERT", ZERO_CHAINOUT_INVERT,  2, LOG_COUNTER,                    E_1},
  {"MAC_ROUNDAC_INVERT",       ROUNDAC_INVERT,        4, LOG_COUNTER | DEFAULT_1,        E_1},
  {"MAC_SATAC_INVERT",         SATAC_INVERT,          4, LOG_COUNTER | DEFAULT_1,        E_1},
  {"MAC_ROTATE_INVERT",        ROTATE_INVERT,         2, LOG_COUNTER | DEFAULT_1,        E_1},
  {"MAC_SHFTR_INVERT",         SHFTR_INVERT,          2, LOG_COUNTER | DEFAULT_1,        E_1},
  {"MAC_CLK_FAST_MUX",         CLK_FAST_MUX,          4, LOG_COUNTER,                    S_WIDE},
  {"MAC_CLR_FAST_MUX",         CLR_FAST_MUX,          4, LOG_COUNTER,                    S_WIDE},
  {"MAC_BIAS_ROUND",           BIAS_ROUND,            4, LOG_COUNTER,                    E_1},
  {"MAC_ASYMMETRIC_SAT",       ASYMMETRIC_SAT,        4, LOG_COUNTER,                    E_1},
  {"MAC_ROUND_POS",            ROUND_POS,             2, PLAIN,                          E_4},
  {"MAC_SAT_POS",              SAT_POS,               2, PLAIN,                          E_4},
  {"MAC_SYMSAT_POS_SEL",       SYMSAT_POS_SEL,        2, PLAIN,                          E_1},
  {"MAC_CASCADE",              CASCADE,               2, PLAIN,                          E_1},
  {"MAC_CASCADE_1ST",          CASCADE_1ST,           2, PLAIN,                          E_1},
  {"MAC_CASCADE_OUT",          CASCADE_OUT,           2, PLAIN,                          E_1},
  {"MAC_FIRST_LEVEL_SUB",      FIRST_LEVEL_SUB,       4, PLAIN,                          E_1},
  {"MAC_SECOND_LEVEL_SUB",     SECOND_LEVEL_SUB,      2, PLAIN,                          E_1},
  {"MAC_LOOPBACK",             LOOPBACK,              2, PLAIN,                          E_1},
  {"MAC_CHAINOUT",             CHAINOUT,              2, PLAIN,                          E_1},
  {"MAC_CHAININZERO",          CHAININZERO,           2, DEFAULT_1,                      E_1},
  {"MAC_PWROFF",               PWROFF,                2, PLAIN,                          E_1},
  {"MAC_CASCADE_DELAY",        CASCADE_DELAY,         2, PLAIN,                          E_1},
  {"MAC_SWITCH_INPUTS",        SWITCH_INPUTS,         4, PLAIN,                          E_1},
  {"MAC_HIGH_SPEED_LOW_POWER", HIGH_SPEED_LOW_POWER,  1, UNINDEXED | DEFAULT_1,          M_HIGH_SPEED_LOW_POWER},
};
// clang-format on

// Code of the 3-bit encoded usage-mode mux for each usage mode (aux setting).
const int USAGE_MODE_CODES[] = {-5, -5, -5, -5, -5, -5, -5, 1, 2, 3, 5, 5, 0, 0, 0, 0, 4, 4, 6};

// Codes of the two settings of the high-speed/low-power mux, by device.
struct HIGH_SPEED_LOW_POWER_CODES {
  int setting_1;
  int setting_0;
};
HIGH_SPEED_LOW_POWER_CODES high_speed_low_power_codes(const DEV_BASIC_INFO* basic_info) {
  if (static_cast<int>(basic_info->get_device_enum()) == DEVICE_432) return {3, 0};
  if (static_cast<int>(basic_info->get_internal_family_view()->get_internal_family_enum()) == FAMILY_SORVIK)
    return {0, 0};
  return {0, 3};
}

// A two-stage input: the group owns the aux and the selection mux and keeps its own copy
// of the first and the second stage.
void add_two_stage_input_muxes(ASMDB_ARCH_GROUP_CALC* group, unsigned first_stage_width, unsigned num_lines) {
  ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lines);
  const ASMDB_MAPPED_SIMPLE_MUX first_stage(first_stage_width, aux);
  group->add_mux(&first_stage, 0);
  group->add_aux_mux(aux, 0);
  group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lines), 0);
  const ASMDB_SIMPLE_MUX second_stage(SECOND_STAGE_SIZE);
  group->add_mux(&second_stage, 1);
}

// An encoded mux mapped over an aux mux that holds the code of each setting.
void add_mapped_encoded_mux(ASMDB_ARCH_GROUP_CALC* group, unsigned bits, unsigned num_settings) {
  ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_settings);
  const ASMDB_MAPPED_ENCODED_MUX encoded(bits, aux);
  group->add_mux(&encoded, 0);
  group->add_aux_mux(aux, 0);
}

void add_encoded_mux(ASMDB_ARCH_GROUP_CALC* group, unsigned bits) {
  const ASMDB_ENCODED_MUX encoded(bits);
  group->add_mux(&encoded, 0);
}

// ---------------------------------------------------------------- reading-phase tables

// The input groups that the fill-in completes, in its order: for each index of a step,
// each type of the step.
struct MAC_FILL_IN_STEP {
  int num_indices;
  int types[5];
};
const MAC_FILL_IN_STEP MAC_FILL_IN_STEPS[] = {
    {72, {ROW_DATA_INPUT}},
    {2, {PIA_TO_ZERO_ACC, PIA_TO_LOOPZERO, PIA_TO_ZERO_CHAINOUT, PIA_TO_SHFTR, PIA_TO_ROTATE}},
    {4, {PIA_TO_SIGN, PIA_TO_ROUNDAC, PIA_TO_SATAC}},
    {4, {PIA_TO_CLK, PIA_TO_CE}},
    {4, {PIA_TO_CLR}},
};

// A control signal's group as the finders give it: one group per row, or a pair of kinds
// per two rows (even rows and odd rows, index row / 2; NO_GROUP: none, without a report).
struct MAC_CONTROL_GROUP {
  bool per_row;
  int type;      // per row; the even rows' type of a pair
  int odd_type;  // the odd rows' type of a pair
};

// clang-format off
// By control-signal letter 'A' to 'I'.
const MAC_CONTROL_GROUP MAC_SMUX_GROUPS[] = {
  {true,  PIA_TO_CLK,           NO_GROUP},       // A
  {true,  PIA_TO_CE,            NO_GROUP},       // B
  {true,  PIA_TO_CLR,           NO_GROUP},       // C
  {true,  PIA_TO_ROUNDAC,       NO_GROUP},       // D
  {true,  PIA_TO_SATAC,         NO_GROUP},       // E
  {true,  PIA_TO_SIGN,          NO_GROUP},       // F
  {false, PIA_TO_ZERO_CHAINOUT, PIA_TO_ROTATE},  // G
  {false, PIA_TO_LOOPZERO,      PIA_TO_SHFTR},   // H
  {false, PIA_TO_ZERO_ACC,      NO_GROUP},       // I
};

// By inverter index 0 to 5; the same control signals as the letters 'D' to 'I'.
const MAC_CONTROL_GROUP MAC_INVERT_GROUPS[] = {
  {true,  ROUNDAC_INVERT,       NO_GROUP},       // 0
  {true,  SATAC_INVERT,         NO_GROUP},       // 1
  {true,  SIGN_INVERT,          NO_GROUP},       // 2
  {false, ZERO_CHAINOUT_INVERT, ROTATE_INVERT},  // 3
  {false, LOOPZERO_INVERT,      SHFTR_INVERT},   // 4
  {false, ZERO_ACC_INVERT,      NO_GROUP},       // 5
};
// clang-format on

ASMDB_ARCH_GROUP_CALC* find_control_group(ASMDB_DIE* die, const MAC_CONTROL_GROUP& control, unsigned row,
                                          const char* bad_row) {
  if (control.per_row) return find_mac_group(die, control.type, static_cast<int>(row));
  if (row >= NUM_ROWS_PER_MAC) {
    FABGEN3_REPORT(bad_row);
    return nullptr;
  }
  const int type = row % 2 == 0 ? control.type : control.odd_type;
  return type == NO_GROUP ? nullptr : find_mac_group(die, type, static_cast<int>(row / 2));
}

// Row-select names. A rule matches a name that contains its text, or that equals it; the
// first rule that matches decides.
enum SLCT_MATCH : int { CONTAINS, EQUALS };
enum SLCT_ACTION : int {
  SET_GROUP,      // the rule's type at the rule's index
  SET_BY_NUMBER,  // the group that the name's number picks from the rule's list
  SET_PROGINV,    // a row data inverter, its index from the name's number
  SET_IREG,       // a lower-data input register, its index from the name's sixth character
  SET_HSWB,       // the high-speed/low-power mux, its setting from the row
  SET_RPIS,       // the inverter that the inverter finder gives
  ADD_DEFAULT_BIT,
  SET_NOTHING
};
enum SLCT_INDEX : int { BY_ROW, BY_HALF_ROW, INDEX_0 };
enum SLCT_FLAGS : unsigned {
  NUMBER_IS_SETTING = 1,  // the setting is the name's number
  ROW_ARGUMENT = 2,       // the row is the row argument
  ROW_CHECKED = 4         // a row above 3 is "Illegal index"
};

struct SLCT_GROUP {
  int type;
  SLCT_INDEX index;
};

struct SLCT_RULE {
  SLCT_MATCH match;
  const char* text;
  SLCT_ACTION action;
  int type;
  SLCT_INDEX index;
  unsigned flags;
  const SLCT_GROUP* numbered;  // SET_BY_NUMBER: the groups by number
  unsigned num_numbered;
  const char* bad_number;  // SET_BY_NUMBER: the report of a number past the list
};

// clang-format off
const SLCT_GROUP IREG_A_GROUPS[] = {{IREG_ZERO_ACC, BY_HALF_ROW}, {IREG_LOOPZERO, BY_HALF_ROW}, {IREG_SIGN, BY_ROW}, {IREG_SATAC, BY_ROW}, {IREG_ROUNDAC, BY_ROW}};
const SLCT_GROUP IREG_B_GROUPS[] = {{IREG_SHFTR, BY_HALF_ROW},    {IREG_ROTATE, BY_HALF_ROW},   {IREG_SIGN, BY_ROW}, {IREG_SATAC, BY_ROW}, {IREG_ROUNDAC, BY_ROW}};
const SLCT_GROUP PREG_A_GROUPS[] = {{PREG_ZERO_ACC, BY_HALF_ROW}, {PREG_LOOPZERO, BY_HALF_ROW}, {PREG_SIGN, BY_ROW}, {PREG_SATAC, BY_ROW}, {PREG_ROUNDAC, BY_ROW}};
const SLCT_GROUP PREG_B_GROUPS[] = {{PREG_SHFTR, BY_HALF_ROW},    {PREG_ROTATE, BY_HALF_ROW},   {PREG_SIGN, BY_ROW}, {PREG_SATAC, BY_ROW}, {PREG_ROUNDAC, BY_ROW}};
const SLCT_GROUP OREG_A_GROUPS[] = {{OREG_LOOPZERO, BY_HALF_ROW}, {OREG_ZERO_CHAINOUT, BY_HALF_ROW}, {ROW_OREG_SATAC, BY_HALF_ROW}, {ROW_OREG_ROUNDAC, BY_HALF_ROW}};
const SLCT_GROUP OREG_B_GROUPS[] = {{ROW_OREG_SHFTR, BY_HALF_ROW}, {ROW_OREG_ROTATE, BY_HALF_ROW}};

#define MAC_NUMBERED(GROUPS, REPORT) GROUPS, sizeof GROUPS / sizeof GROUPS[0], REPORT
const SLCT_RULE SLCT_RULES[] = {
  {CONTAINS, "RBIASRND",        SET_GROUP,       BIAS_ROUND,          BY_ROW,      0,                 nullptr, 0, nullptr},
  {CONTAINS, "RASYMSAT",        SET_GROUP,       ASYMMETRIC_SAT,      BY_ROW,      0,                 nullptr, 0, nullptr},
  {CONTAINS, "RSYMSAT_POS_SEL", SET_GROUP,       SYMSAT_POS_SEL,      BY_HALF_ROW, 0,                 nullptr, 0, nullptr},
  {CONTAINS, "RSUB",            SET_GROUP,       FIRST_LEVEL_SUB,     BY_ROW,      0,                 nullptr, 0, nullptr},
  {CONTAINS, "RPWRSWITCH",      SET_GROUP,       SWITCH_INPUTS,       BY_ROW,      0,                 nullptr, 0, nullptr},
  {CONTAINS, "RMODE",           SET_GROUP,       ENCODED_USAGE_MODE,  BY_HALF_ROW, NUMBER_IS_SETTING, nullptr, 0, nullptr},
  {EQUALS,   "RCASCADE",        SET_GROUP,       CASCADE,             BY_HALF_ROW, 0,                 nullptr, 0, nullptr},
  {EQUALS,   "RCASCADE_1ST",    SET_GROUP,       CASCADE_1ST,         BY_HALF_ROW, 0,                 nullptr, 0, nullptr},
  {EQUALS,   "RCHAINOUT",       SET_GROUP,       CHAINOUT,            BY_HALF_ROW, 0,                 nullptr, 0, nullptr},
  {EQUALS,   "RCHAININZERO",    SET_GROUP,       CHAININZERO,         BY_HALF_ROW, 0,                 nullptr, 0, nullptr},
  {EQUALS,   "RLOOPBACK",       SET_GROUP,       LOOPBACK,            BY_HALF_ROW, 0,                 nullptr, 0, nullptr},
  {EQUALS,   "RACCSUB",         SET_GROUP,       SECOND_LEVEL_SUB,    BY_HALF_ROW, 0,                 nullptr, 0, nullptr},
  {EQUALS,   "RTAPOUT",         SET_GROUP,       CASCADE_OUT,         BY_HALF_ROW, 0,                 nullptr, 0, nullptr},
  {EQUALS,   "RPWROFF",         SET_GROUP,       PWROFF,              BY_HALF_ROW, 0,                 nullptr, 0, nullptr},
  {CONTAINS, "RRND",            SET_GROUP,       ROUND_POS,           BY_HALF_ROW, NUMBER_IS_SETTING, nullptr, 0, nullptr},
  {CONTAINS, "RSAT",            SET_GROUP,       SAT_POS,             BY_HALF_ROW, NUMBER_IS_SETTING, nullptr, 0, nullptr},
  {CONTAINS, "RHSWB",           SET_HSWB,        HIGH_SPEED_LOW_POWER, INDEX_0,    0,                 nullptr, 0, nullptr},
  {CONTAINS, "RPROGINV",        SET_PROGINV,     ROW_DATA_INVERT,     INDEX_0,     ROW_ARGUMENT,      nullptr, 0, nullptr},
  {CONTAINS, "RIDIREGA",        SET_BY_NUMBER,   NO_GROUP,            INDEX_0,     0,                 MAC_NUMBERED(IREG_A_GROUPS, "Illegal RBA bit")},
  {CONTAINS, "RIDIREGB",        SET_BY_NUMBER,   NO_GROUP,            INDEX_0,     0,                 MAC_NUMBERED(IREG_B_GROUPS, "Illegal")},
  {CONTAINS, "RIREG",           SET_IREG,        ROW_IREG_LOWER_DATA, INDEX_0,     ROW_ARGUMENT,      nullptr, 0, nullptr},
  {CONTAINS, "RIPSCLR",         SET_GROUP,       ROW_ISELECT_CLR,     BY_ROW,      NUMBER_IS_SETTING | ROW_CHECKED, nullptr, 0, nullptr},
  {CONTAINS, "RIPSCLK",         SET_GROUP,       ROW_ISELECT_CLK,     BY_ROW,      NUMBER_IS_SETTING | ROW_CHECKED, nullptr, 0, nullptr},
  {EQUALS,   "RDELAYREG",       SET_GROUP,       CASCADE_DELAY,       BY_HALF_ROW, 0,                 nullptr, 0, nullptr},
  {CONTAINS, "RPDIREGA",        SET_BY_NUMBER,   NO_GROUP,            INDEX_0,     0,                 MAC_NUMBERED(PREG_A_GROUPS, "Illegal RBA bit")},
  {CONTAINS, "RPDIREGB",        SET_BY_NUMBER,   NO_GROUP,            INDEX_0,     0,                 MAC_NUMBERED(PREG_B_GROUPS, "Illegal")},
  {CONTAINS, "RPREG",           SET_GROUP,       ROW_PREG_DATA,       INDEX_0,     ROW_ARGUMENT,      nullptr, 0, nullptr},
  {CONTAINS, "RPLSCLR",         SET_GROUP,       ROW_PSELECT_CLR,     BY_ROW,      NUMBER_IS_SETTING | ROW_CHECKED, nullptr, 0, nullptr},
  {CONTAINS, "RPLSCLK",         SET_GROUP,       ROW_PSELECT_CLK,     BY_ROW,      NUMBER_IS_SETTING | ROW_CHECKED, nullptr, 0, nullptr},
  {CONTAINS, "ROREG",           SET_GROUP,       ROW_OREG_LOWER_DATA, INDEX_0,     ROW_ARGUMENT,      nullptr, 0, nullptr},
  {CONTAINS, "RODIREGA",        SET_BY_NUMBER,   NO_GROUP,            INDEX_0,     0,                 MAC_NUMBERED(OREG_A_GROUPS, "Illegal RBA bit")},
  {CONTAINS, "RODIREGB",        SET_BY_NUMBER,   NO_GROUP,            INDEX_0,     0,                 MAC_NUMBERED(OREG_B_GROUPS, "Illegal RBA bit")},
  {CONTAINS, "ROPSCLR",         SET_GROUP,       ROW_OSELECT_CLR,     BY_ROW,      NUMBER_IS_SETTING | ROW_CHECKED, nullptr, 0, nullptr},
  {CONTAINS, "ROPSCLK",         SET_GROUP,       ROW_OSELECT_CLK,     BY_ROW,      NUMBER_IS_SETTING | ROW_CHECKED, nullptr, 0, nullptr},
  {CONTAINS, "RPIS",            SET_RPIS,        NO_GROUP,            INDEX_0,     0,                 nullptr, 0, nullptr},
  {EQUALS,   "RPICLK",          SET_GROUP,       CLK_INVERT,          BY_ROW,      ROW_CHECKED,       nullptr, 0, nullptr},
  {EQUALS,   "RPICE",           SET_GROUP,       CE_INVERT,           BY_ROW,      ROW_CHECKED,       nullptr, 0, nullptr},
  {EQUALS,   "RPICLR",          SET_GROUP,       CLR_INVERT,          BY_ROW,      ROW_CHECKED,       nullptr, 0, nullptr},
  {EQUALS,   "RSMUXGCR",        SET_GROUP,       CLR_FAST_MUX,        BY_ROW,      0,                 nullptr, 0, nullptr},
  {EQUALS,   "RSMUXGCK",        SET_GROUP,       CLK_FAST_MUX,        BY_ROW,      0,                 nullptr, 0, nullptr},
  {EQUALS,   "RDFT",            ADD_DEFAULT_BIT, NO_GROUP,            INDEX_0,     0,                 nullptr, 0, nullptr},
  {EQUALS,   "RNCE",            SET_NOTHING,     NO_GROUP,            INDEX_0,     0,                 nullptr, 0, nullptr},
};
#undef MAC_NUMBERED
// clang-format on

const SLCT_RULE* find_slct_rule(std::string_view name) {
  for (const SLCT_RULE& rule : SLCT_RULES)
    if (rule.match == EQUALS ? name == rule.text : contains(name, rule.text)) return &rule;
  return nullptr;
}

int slct_index(SLCT_INDEX index, unsigned row) {
  switch (index) {
    case BY_ROW:
      return static_cast<int>(row);
    case BY_HALF_ROW:
      return static_cast<int>(row / 2);
    case INDEX_0:
      break;
  }
  return 0;
}

// The row data inverter of an "RPROGINV" number: the four blocks of 18 in reverse order,
// each keeping its inner order; -1 past the last block.
int row_data_invert_index(unsigned number) {
  if (number >= NUM_DATA_INPUTS) return -1;
  const unsigned block = number / NUM_DATA_INPUTS_PER_BLOCK;
  return static_cast<int>((3 - block) * NUM_DATA_INPUTS_PER_BLOCK + number % NUM_DATA_INPUTS_PER_BLOCK);
}

// The lower-data input register of an "RIREG" name's sixth character; -1 for another.
int ireg_index(char c) {
  if (c >= 'A' && c <= 'H') return (c - 'A') % 4;
  return -1;
}

// The first-stage cache of a control-signal letter: the narrow inputs ('B' and 'I') draw
// from the odd cache, like the odd LEIM IDs.
bool letter_takes_odd_cache(char letter) { return letter == 'B' || letter == 'I'; }

}  // namespace

// ================================================================ finders

ASMDB_ARCH_GROUP_CALC* fabgen_find_bromix_mac_smux_arch_group(ASMDB_DIE* die, char letter, unsigned row,
                                                              unsigned& row_argument) {
  row_argument = 0;
  const unsigned slot = static_cast<unsigned>(static_cast<unsigned char>(letter)) - 'A';
  if (slot >= sizeof MAC_SMUX_GROUPS / sizeof MAC_SMUX_GROUPS[0]) {
    FABGEN3_REPORT("Illegal dest code");
    return nullptr;
  }
  return find_control_group(die, MAC_SMUX_GROUPS[slot], row, "Illegal Row");
}

ASMDB_ARCH_GROUP_CALC* fabgen_find_bromix_mac_invert_arch_group(ASMDB_DIE* die, unsigned index, unsigned row,
                                                                unsigned& row_argument) {
  row_argument = 0;
  if (index >= sizeof MAC_INVERT_GROUPS / sizeof MAC_INVERT_GROUPS[0]) {
    FABGEN3_REPORT("Unexpected Index for RPIS");
    return nullptr;
  }
  return find_control_group(die, MAC_INVERT_GROUPS[index], row, "Unexpected Row");
}

// ================================================================ build phase

// Row r of the MAC block is read through instance 2r of the row element. The MAC holding
// it sits at the row's own x and y (its upper rows, 2 and 3) or two rows below (rows 0 and
// 1); the row element's z picks the row within the pair.
void FABGEN3_BROMIX_MAC_BUILDER::build_row_tables(ASMDB_DIE* die, ASMDB_LABELED_SIMPLE_MUX*& row_abs2loc,
                                                  ASMDB_LABELED_SIMPLE_MUX*& row2mac) {
  const DEV_ELEMENT_DESC* row_element = m_basic_info->get_element_by_enum(MAC_ROW_ELEMENT);
  const DEV_ELEMENT_DESC* mac_element = m_basic_info->get_element_by_enum(MAC_ELEMENT);
  // A device that describes neither element has no rows and no MACs.
  const unsigned num_row_instances = row_element != nullptr ? m_die_info->get_num_instances(row_element) : 0;
  const unsigned num_macs = mac_element != nullptr ? m_die_info->get_num_instances(mac_element) : 0;
  const uint64_t num_entries = static_cast<uint64_t>(num_macs) * NUM_ROWS_PER_MAC;

  row_abs2loc = FABGEN3_NEW(ASMDB_LABELED_SIMPLE_MUX, static_cast<unsigned>(num_entries), "row_abs2loc");
  row2mac = FABGEN3_NEW(ASMDB_LABELED_SIMPLE_MUX, static_cast<unsigned>(num_entries), "row2mac");

  DEV_LOCATION row_location;
  DEV_LOCATION probe_location;
  bool rows_fit = true;
  for (uint64_t j = 0; j < num_row_instances; j += 2) {
    const uint64_t row = j / 2;
    // The tables hold four rows per MAC; a row past them has no entry to go to.
    if (row >= num_entries) {
      rows_fit = false;
      break;
    }
    const unsigned row_gid = m_die_info->get_gid_of_instance(row_element, static_cast<unsigned>(j));
    // A failed lookup would leave the previous row's place in the reused location.
    if (!m_die_info->get_location_of_gid(row_gid, row_location)) continue;
    probe_location[DEV_LOCATION_X] = row_location[DEV_LOCATION_X];
    probe_location[DEV_LOCATION_Y] = row_location[DEV_LOCATION_Y];
    probe_location[DEV_LOCATION_Z] = 0;
    unsigned mac_gid = m_die_info->get_gid_at_location(probe_location, mac_element);
    if (mac_gid == DEV_ILLEGAL_GLOBAL_ID) {
      probe_location[DEV_LOCATION_Y] = row_location[DEV_LOCATION_Y] - 2;
      mac_gid = m_die_info->get_gid_at_location(probe_location, mac_element);
    }
    // A row without a MAC is marked in "row2mac" with -1, the instance of no MAC.
    const int mac_index = FABGEN3_CHECK(mac_gid != DEV_ILLEGAL_GLOBAL_ID, "mac_gid != DEV_ILLEGAL_GLOBAL_ID")
                              ? m_die_info->get_instance_index_of_gid(mac_gid)
                              : -1;
    const int half = (2 - (row_location[DEV_LOCATION_Y] - probe_location[DEV_LOCATION_Y])) / 2;
    const int local_row = (row_location[DEV_LOCATION_Z] - 2) / 2 + 2 * half;
    row_abs2loc->set_bit_value(static_cast<unsigned>(row), local_row);
    row2mac->set_bit_value(static_cast<unsigned>(row), mac_index);
  }
  FABGEN3_CHECK(rows_fit, "num_rows <= NUM_ROWS_PER_MAC * num_macs");
  die->add_labeled_simple_mux(row_abs2loc);
  die->add_labeled_simple_mux(row2mac);
}

void FABGEN3_BROMIX_MAC_BUILDER::build_mac_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info) {
  ASMDB_LABELED_SIMPLE_MUX* row_abs2loc = nullptr;
  ASMDB_LABELED_SIMPLE_MUX* row2mac = nullptr;
  build_row_tables(die, row_abs2loc, row2mac);
  m_fill_in_groups.forget();  // a new die: its groups are looked up anew
  const unsigned num_lines = fabgen_get_num_associated_lablines("MAC");
  // First-stage width: a third of half the LAB lines, rounded up; the narrow inputs have
  // two settings fewer, none when there are not that many.
  const unsigned width = (num_lines / 2 + 2) / 3;
  const unsigned narrow_width = FABGEN3_CHECK(width >= 2, "first_stage_width >= 2") ? width - 2 : 0;
  const HIGH_SPEED_LOW_POWER_CODES codes = high_speed_low_power_codes(m_basic_info);

  for (const MAC_GROUP_KIND& kind : MAC_GROUP_KINDS) {
    const bool rows = (kind.flags & ROWS) != 0;
    for (unsigned counter = 0; counter < kind.num_groups; ++counter) {
      const int index = (kind.flags & UNINDEXED) != 0 ? -1 : static_cast<int>(counter);
      CERR << kind.name;
      // The row kinds count 0 to 17 in each of their four blocks.
      if ((kind.flags & LOG_COUNTER) != 0) CERR << " " << counter % NUM_DATA_INPUTS_PER_BLOCK;
      if ((kind.flags & FLUSH) != 0)
        CERR << std::endl;
      else
        CERR << "\n";

      ASMDB_ARCH_GROUP_CALC* group =
          FABGEN3_NEW(ASMDB_ARCH_GROUP_CALC, static_cast<ASMDB_ARCH_GROUP_TYPE>(kind.type), block_info,
                      is_two_stage_input(kind.layout) ? 2u : 1u, index, rows ? NUM_ROWS_PER_MAC : 1u,
                      rows ? row_abs2loc : nullptr, rows ? row2mac : nullptr, MAC_BLOCK_TYPE);
      switch (kind.layout) {
        case P_WIDE:
          add_two_stage_input_muxes(group, width, num_lines);
          break;
        case P_NARROW:
          add_two_stage_input_muxes(group, narrow_width, num_lines);
          break;
        case P_BY_LEIM_ID:
          add_two_stage_input_muxes(group, data_input_of_leim_id(counter) % 2 != 0 ? narrow_width : width, num_lines);
          break;
        case E_1:
          add_encoded_mux(group, 1);
          break;
        case E_2:
          add_encoded_mux(group, 2);
          break;
        case E_4:
          add_encoded_mux(group, 4);
          break;
        case S_WIDE: {
          const ASMDB_SIMPLE_MUX fast_mux(width);
          group->add_mux(&fast_mux, 0);
          break;
        }
        case M_USAGE_MODE: {
          const unsigned num_modes = sizeof USAGE_MODE_CODES / sizeof USAGE_MODE_CODES[0];
          add_mapped_encoded_mux(group, 3, num_modes);
          for (unsigned mode = 0; mode < num_modes; ++mode)
            group->set_aux_mux_bit_value(USAGE_MODE_CODES[mode], mode, 0);
          break;
        }
        case M_HIGH_SPEED_LOW_POWER:
          add_mapped_encoded_mux(group, 2, 2);
          group->set_aux_mux_bit_value(codes.setting_1, 1, 0);
          group->set_aux_mux_bit_value(codes.setting_0, 0, 0);
          break;
      }
      die->add_arch_group(group);
      if ((kind.flags & DEFAULT_1) != 0) die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, 1));
    }
  }
}

// ================================================================ reading phase

ASMDB_ARCH_GROUP_CALC* FABGEN3_BROMIX_MAC_BUILDER::find_leim_group(ASMDB_DIE* die, unsigned leim_id,
                                                                   std::string_view destination, unsigned row,
                                                                   unsigned& row_argument,
                                                                   FABGEN_MUX_INDEX_CACHE* caches,
                                                                   FABGEN_MUX_INDEX_CACHE*& cache) {
  row_argument = 0;
  cache = nullptr;
  if (leim_id < NUM_DATA_INPUTS) {
    // Data inputs are read whatever the destination says.
    row_argument = row;
    if (caches != nullptr) cache = &caches[leim_id % 2];
    return find_mac_group(die, ROW_DATA_INPUT, static_cast<int>(data_input_of_leim_id(leim_id)));
  }
  if (contains(destination, "LSIM")) {
    // The control-signal letter follows "LSIM"; a name that ends there names none.
    const char letter = char_at(destination, 4);
    ASMDB_ARCH_GROUP_CALC* group = fabgen_find_bromix_mac_smux_arch_group(die, letter, row, row_argument);
    if (caches != nullptr) {
      if (static_cast<unsigned>(static_cast<unsigned char>(letter)) - 'A' > 8) {
        FABGEN3_REPORT("Unexpected Input");
        return nullptr;
      }
      cache = &caches[letter_takes_odd_cache(letter) ? 1 : 0];
    }
    return group;
  }
  if (destination != "NOTUSED") FABGEN3_REPORT("Unsupported destination");
  return nullptr;
}

// LEIM ID, three (line name, node name) pairs, destination, row: read and checked into what
// the line writes.
void FABGEN3_BROMIX_MAC_BUILDER::decode_leim_1_line(FABGEN_RBA_FILE& file, ASMDB_DIE* die,
                                                    FABGEN_MUX_INDEX_CACHE* caches, unsigned num_pia_lines,
                                                    LINE_TOKENS& tokens, LEIM_1_WRITES& writes) {
  const FABGEN3_REFUSED_TOKENS refused(file);
  unsigned leim_id = 0;
  unsigned row = 0;
  file >> leim_id;
  for (unsigned pair = 0; pair < 3; ++pair) file >> tokens.line_names[pair] >> tokens.node_names[pair];
  file >> tokens.destination >> row;
  // A token the file refused or could not give: the line writes nothing and numbers no triple.
  if (refused.any()) return;

  unsigned row_argument = 0;
  FABGEN_MUX_INDEX_CACHE* cache = nullptr;
  ASMDB_ARCH_GROUP_CALC* group = find_leim_group(die, leim_id, tokens.destination, row, row_argument, caches, cache);
  if (group == nullptr || cache == nullptr) return;

  // Entry n: the LAB line that reaches second-stage node n; a node the line does not name
  // stays without a line. A faulty entry costs only its own aux and selection writes; a
  // node past the second stage leaves the line without a triple, and it writes nothing.
  unsigned line_index[3] = {NO_LINE, NO_LINE, NO_LINE};
  unsigned faulty_entries = 0;
  bool line_ok = true;
  for (unsigned pair = 0; pair < 3; ++pair) {
    const std::string_view line_name = tokens.line_names[pair];
    const unsigned node_index = static_cast<unsigned>(fabgen_get_index_from_string(tokens.node_names[pair]));
    if (!FABGEN3_CHECK(node_index < 3, "node_index < 3")) {
      line_ok = false;
      continue;
    }
    line_index[node_index] = static_cast<unsigned>(fabgen_get_index_from_string_at_end(line_name));
    bool entry_ok = true;
    if (!contains(line_name, "LAB")) {
      CERR << "ERROR: Illegal line name " << line_name << "\n";
      FABGEN3_REPORT("Error in RBA file");
      entry_ok = false;
    } else {
      entry_ok =
          FABGEN3_CHECK(line_index[node_index] < num_pia_lines, "line_index[node_index] < NUM_PIA_LINES_PER_MAC");
    }
    const unsigned bit = 1u << node_index;
    faulty_entries = entry_ok ? (faulty_entries & ~bit) : (faulty_entries | bit);
  }
  if (!line_ok) return;

  // The whole triple, in node order and faulty entries included, chooses the setting. Past
  // the first stage it has no setting: the line writes nothing, so no aux entry points at a
  // setting that does not exist.
  const unsigned setting = cache->get_mux_index(line_index);
  const ASMDB_MUX* first_stage = group->get_mux(0, 0);
  if (!FABGEN3_CHECK(first_stage != nullptr, "first_stage_mux != NULL")) return;
  if (!FABGEN3_CHECK(setting < first_stage->get_size(), "mux_index < first_stage_mux->get_size()")) return;
  writes.group = group;
  writes.row_argument = row_argument;
  writes.setting = setting;
  FABGEN3_VESKA_RBA_LEIM_MAP::keep_written_entries(line_index, faulty_entries, writes.kept);
}

void FABGEN3_BROMIX_MAC_BUILDER::read_leim_1_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die, FABGEN_MUX_INDEX_CACHE* caches,
                                                  unsigned num_pia_lines, LINE_TOKENS& tokens, MAC_LEIM_1_MEMO& memo) {
  // The text after the leading fields decodes the same in every MAC block.
  const LEIM_1_WRITES& writes = memo.read(file, [&](FABGEN_RBA_FILE& f, LEIM_1_WRITES& decoded) {
    decode_leim_1_line(f, die, caches, num_pia_lines, tokens, decoded);
  });
  if (writes.group == nullptr) return;
  set_mac_bit(writes.group, parser->get_cram_bit_address(), writes.setting, 0, writes.row_argument);
  for (unsigned node = 0; node < 3; ++node) {
    if (writes.kept[node] == NO_LINE) continue;
    writes.group->set_aux_mux_bit_value(static_cast<int>(writes.setting), writes.kept[node], 0);
    writes.group->set_selection_mux_bit_value(static_cast<int>(node), writes.kept[node], 0);
  }
}

// LEIM ID, node name, destination, row.
void FABGEN3_BROMIX_MAC_BUILDER::read_leim_2_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die, LINE_TOKENS& tokens) {
  const FABGEN3_REFUSED_TOKENS refused(file);
  unsigned leim_id = 0;
  unsigned row = 0;
  file >> leim_id >> tokens.node_names[0] >> tokens.destination >> row;
  // A token the file refused or could not give: the line writes nothing.
  if (refused.any()) return;

  unsigned row_argument = 0;
  FABGEN_MUX_INDEX_CACHE* no_cache = nullptr;
  ASMDB_ARCH_GROUP_CALC* group =
      find_leim_group(die, leim_id, tokens.destination, row, row_argument, nullptr, no_cache);
  if (group == nullptr) return;
  // The node is the second-stage setting; past the three settings it names none.
  const unsigned node = static_cast<unsigned>(fabgen_get_index_from_string(tokens.node_names[0]));
  set_mac_bit(group, parser->get_cram_bit_address(), node, 1, row_argument);
}

// Row, bit name.
void FABGEN3_BROMIX_MAC_BUILDER::read_rowslct_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                   ASMDB_DIE* die, LINE_TOKENS& tokens) {
  const FABGEN3_REFUSED_TOKENS refused(file);
  unsigned row = 0;
  file >> row >> tokens.bit_name;
  // A token the file refused or could not give: the line writes nothing.
  if (refused.any()) return;
  const std::string_view name = tokens.bit_name;

  const SLCT_RULE* rule = find_slct_rule(name);
  if (rule == nullptr) {
    CERR << "Illegal name " << name << std::endl;
    FABGEN3_REPORT("Illegal function name");
    return;
  }
  const unsigned number = static_cast<unsigned>(fabgen_get_index_from_string(name));
  ASMDB_ARCH_GROUP_CALC* group = nullptr;
  unsigned setting = (rule->flags & NUMBER_IS_SETTING) != 0 ? number : 0;
  unsigned row_argument = (rule->flags & ROW_ARGUMENT) != 0 ? row : 0;
  switch (rule->action) {
    case SET_GROUP:
      if ((rule->flags & ROW_CHECKED) != 0 && row >= NUM_ROWS_PER_MAC) {
        FABGEN3_REPORT("Illegal index");
        return;
      }
      group = find_mac_group(die, rule->type, slct_index(rule->index, row));
      break;
    case SET_BY_NUMBER: {
      if (number >= rule->num_numbered) {
        FABGEN3_REPORT(rule->bad_number);
        return;
      }
      const SLCT_GROUP& numbered = rule->numbered[number];
      group = find_mac_group(die, numbered.type, slct_index(numbered.index, row));
      break;
    }
    case SET_PROGINV: {
      // Past the last inverter the number names none; index 0 belongs to another bit.
      const int index = row_data_invert_index(number);
      if (index < 0) {
        FABGEN3_REPORT("Illegal index");
        return;
      }
      group = find_mac_group(die, rule->type, index);
      break;
    }
    case SET_IREG: {
      const int index = ireg_index(char_at(name, 5));
      if (index < 0) {
        FABGEN3_REPORT("Illegal Bit name");
        return;
      }
      group = find_mac_group(die, rule->type, index);
      break;
    }
    case SET_HSWB:
      // Rows 1 and 3 hold settings 0 and 1; another row's bit would take setting 0's place.
      if (row != 1 && row != 3) {
        FABGEN3_REPORT("Illegal RHSWB bit location");
        return;
      }
      setting = row == 3 ? 1 : 0;
      group = find_mac_group(die, rule->type, -1);
      break;
    case SET_RPIS:
      group = fabgen_find_bromix_mac_invert_arch_group(die, number, row, row_argument);
      break;
    case ADD_DEFAULT_BIT: {
      // Without the MAC block description (logic-block-only die) there is nothing to default.
      ASMDB_BLOCK_INFO* block_info = die->get_block_info(MAC_BLOCK_TYPE);
      if (block_info != nullptr)
        die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_BIT_CALC, parser->get_cram_bit_address(), block_info, true));
      return;
    }
    case SET_NOTHING:
      return;
  }
  if (group != nullptr) set_mac_bit(group, parser->get_cram_bit_address(), setting, 0, row_argument);
}

// Row, destination, source.
void FABGEN3_BROMIX_MAC_BUILDER::read_clkmux_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die, LINE_TOKENS& tokens) {
  const FABGEN3_REFUSED_TOKENS refused(file);
  unsigned row = 0;
  file >> row >> tokens.destination >> tokens.source;
  // A token the file refused or could not give: the line writes nothing.
  if (refused.any()) return;
  int type = NO_GROUP;
  if (tokens.destination == "LABCLKA") {
    type = CLK_FAST_MUX;
  } else if (tokens.destination == "LABCLKB") {
    type = CLR_FAST_MUX;
  } else {
    if (!contains(tokens.destination, "NOTUSED")) FABGEN3_REPORT("Illegal destination");
    return;
  }
  ASMDB_ARCH_GROUP_CALC* group = find_mac_group(die, type, static_cast<int>(row));
  if (group == nullptr) return;
  // Setting 0 belongs to the row-select bit; a LAB clock source ending in k is setting k + 1.
  const unsigned setting = static_cast<unsigned>(fabgen_get_index_from_string_at_end(tokens.source)) + 1u;
  set_mac_bit(group, parser->get_cram_bit_address(), setting, 0, 0);
}

void FABGEN3_BROMIX_MAC_BUILDER::fill_in_half_populated_pia_input_group(ASMDB_ARCH_GROUP_CALC* group,
                                                                        unsigned num_pia_lines) {
  // A group the die does not hold (logic-block-only die) has nothing to complete.
  if (group == nullptr) return;
  ASMDB_MUX* aux_mux = group->get_aux_mux(0);
  ASMDB_MUX* selection_mux = group->get_selection_mux(0);
  if (aux_mux == nullptr || selection_mux == nullptr) return;
  const unsigned num_lines = std::min({num_pia_lines, aux_mux->get_size(), selection_mux->get_size()});

  // A line that only one of the two muxes leaves without an entry (-1) is reported, in line
  // order, before the holes are written (the reports read no entry, so they come out as if
  // each line's were made before its own writes).
  // No first-stage bit reaches a line still at -1: a hole (-2) in both muxes.
  const MEM_VECTOR<int>& aux_values = aux_mux->get_values();
  const int64_t holes = fabgen3_mark_holes(*aux_mux, *selection_mux, num_lines, [&aux_values](unsigned line) {
    if (aux_values[line] == -1) {
      // No first-stage bit reaches the line, yet its selection entry names a node.
      FABGEN3_REPORT("selection_mux->get_bit_value(i) == -1");
      return;
    }
    // A first-stage bit reaches the line, yet its selection entry names no
    // node.
    FABGEN3_REPORT("selection_mux->get_bit_value(i) != -1");
  });
  // A complete input reaches about half the LAB lines; compared signed, so a small line
  // count gives a negative lower bound rather than a wrapped one.
  const int64_t half = num_pia_lines / 2;
  FABGEN3_CHECK(holes >= half - 4 && holes <= half + 4,
                "(count >= (NUM_PIA_LINES_PER_MAC / 2)-4) && (count <= (NUM_PIA_LINES_PER_MAC / 2)+4)");
}

bool FABGEN3_BROMIX_MAC_BUILDER::read_rba_cram_mac(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                   ASMDB_DIE* die) {
  const unsigned num_pia_lines = fabgen_get_num_associated_lablines("MAC");
  // [0]: even LEIM IDs and the wide control inputs; [1]: odd LEIM IDs, 'B' and 'I'.
  FABGEN_MUX_INDEX_CACHE caches[2] = {FABGEN_MUX_INDEX_CACHE(3), FABGEN_MUX_INDEX_CACHE(3)};
  bool in_section = true;  // the caller has read the waiting line's prefix
  LINE_TOKENS tokens;
  m_leim_1_memo.clear();
  auto next_line = [&]() { in_section = parser->read_rba_cram_prefix(file); };
  auto in_run = [&](std::string_view prefix) { return in_section && parser->prefix_is(prefix); };

  CERR << "SW_D_LEIM_1\n";
  while (in_run("SW_D_LEIM_1")) {
    read_leim_1_line(file, parser, die, caches, num_pia_lines, tokens, m_leim_1_memo);
    next_line();
  }
  const auto& fill_in_groups = m_fill_in_groups.get(die, 0, [](FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_CALC>& groups) {
    for (const MAC_FILL_IN_STEP& step : MAC_FILL_IN_STEPS)
      for (int index = 0; index < step.num_indices; ++index)
        for (int type : step.types)
          if (type != NO_GROUP) groups.add(static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, MAC_BLOCK_TYPE);
  });
  for (const auto& entry : fill_in_groups) fill_in_half_populated_pia_input_group(entry.group, num_pia_lines);

  CERR << "SW_D_LEIM_2\n";
  while (in_run("SW_D_LEIM_2")) {
    read_leim_2_line(file, parser, die, tokens);
    next_line();
  }
  CERR << "SW_D_ROWSLCT\n";
  while (in_run("SW_D_ROWSLCT")) {
    read_rowslct_line(file, parser, die, tokens);
    next_line();
  }
  CERR << "SW_D_CLKMUX\n";
  while (in_run("SW_D_CLKMUX")) {
    read_clkmux_line(file, parser, die, tokens);
    next_line();
  }
  return in_section;
}

void FABGEN3_BROMIX_MAC_BUILDER::fill_in_half_populated_pia_input_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                      int index,
                                                                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  fill_in_half_populated_pia_input_group(
      fabgen_find_arch_group_calc(die, type, index, block_type, FABGEN_AG_SEARCH_TYPE_DEFAULT),
      fabgen_get_num_associated_lablines("MAC"));
}
