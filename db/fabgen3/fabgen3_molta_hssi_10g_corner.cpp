// Two constant tables drive this code: one lists the groups to create, the other maps each bit
// name of an "H_CFF_PMA_10G" line to an action and a group. build_hssi_10g_corner_groups turns the
// first table into groups on the die, and read_rba_cff_10g later finds those groups again by type,
// sub-index and block type and writes bit addresses into them. The build therefore has to run
// before the read, and a key changed in one table must change in the other. The two share no other
// state: each line is resolved from its own name and index text, and a line that cannot be placed
// leaves the groups as they were.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_molta_hssi_10g_corner"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_molta_hssi.h"
#include "fabgen3_bit_writes.h"
#include "fabgen3_hssi_aux.h"
#include "fabgen3_refused_tokens.h"
// clang-format on

#include <cstdint>

// The MOLTA 10G corner: the fixed set of 63 groups of its receiver (block type 223),
// transmitter (224), reference-clock input (225), three PLLs (234 RX CDR, 235 LC tank, 236
// ring VCO), corner-wide switches (237, 241), four instances each, and its "H_CFF_PMA_10G"
// lines.

namespace {

// B and T let the tables below hold plain integers; the cast to the enum type happens where a row
// is used.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
// Marks a setting that the mux has but no code selects.
constexpr int kNoCode = FABGEN3_HSSI_PAIRS::NO_CODE;
// Passed as the global count of every group here, with a local count of 0, so the reader works on
// the global groups.
constexpr uint32_t kCornerInstances = 4;
// The index text of a line is resolved against this block type, whatever block the bit itself
// belongs to.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kCornerBlock = B(226);
// Block type handed to the interface handler for the "PMASELIN" and "WRPBCKSELIN" bits.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kCentralBlock = B(237);

// ---------------------------------------------------------------- code maps

struct CODE_PAIR {
  // Key in the group's code map, often a physical value such as a divider or a resistance, so the
  // keys may have gaps.
  unsigned setting;
  // Value of the configuration bits that selects the setting; bit 0 is the one a name numbered 0
  // writes.
  int code;
};
// Pairs an array with its length, so that maps of different sizes fit in one table.
struct CODE_MAP_ROW {
  const CODE_PAIR* pairs;
  unsigned num_pairs;
};
// Mapped maps: settings of the aux mux (every other one has no code); STL-mapped maps:
// setting values in the order written.
const CODE_PAIR kMapA[] = {{1, 0}, {30, 6}, {31, 5}, {32, 4}};
// Used with 22 settings: 0, 4 and 5 get codes 4, 0 and 1, and the other nineteen keep "no code".
const CODE_PAIR kMapB[] = {{0, 4}, {4, 0}, {5, 1}};
// The code is the inverse of the setting: code 0 selects setting 1.
const CODE_PAIR kMapC[] = {{0, 1}, {1, 0}};
// The three code bits come from two names: the "_M_SEL" bits give bits 0 and 1, the "_DIV" bit
// gives bit 2. Setting 8 has code 6 (binary 110), so it needs the "_DIV" bit and "_M_SEL" number
// 1.
const CODE_PAIR kMapD[] = {{1, 0}, {2, 1}, {4, 2}, {8, 6}};
// Shared by both charge-pump currents of the RX CDR and by that of the ring VCO; the LC tank has
// its own map, kMapL.
const CODE_PAIR kMapE[] = {{5, 0}, {10, 1}, {20, 2}, {30, 3}, {40, 4}};
const CODE_PAIR kMapF[] = {{8, 2}, {16, 4}, {32, 6}, {40, 7}};
// The codes fall as the settings rise: 170 has code 3 and 600 has code 0.
const CODE_PAIR kMapG[] = {{170, 3}, {240, 2}, {300, 1}, {600, 0}};
const CODE_PAIR kMapH[] = {{1600, 0}, {3200, 1}, {6400, 2}, {9600, 3}};
// Same settings as kMapP, but the codes of 3 and 4 are swapped: here 3 has code 1 and 4 has code
// 2. The RX CDR uses this one, the LC tank and the ring VCO use kMapP, so the two cannot be
// merged.
const CODE_PAIR kMapI[] = {{1, 0}, {3, 1}, {4, 2}, {9, 3}};
const CODE_PAIR kMapJ[] = {{0, 0}, {5, 1}, {10, 2}, {15, 3}, {20, 4}};
// Used with three settings, so setting 2 exists but has no code.
const CODE_PAIR kMapK[] = {{0, 0}, {1, 1}};
// Codes 8 to 12 need a fourth bit, which does not come from "RLCISEL" but from "RRESERVED" number
// 1. Setting 200 has code 12 (binary 1100): "RLCISEL" number 2 together with that reserved bit.
const CODE_PAIR kMapL[] = {{20, 0},  {24, 8},  {40, 1},   {48, 9},  {80, 2},
                           {96, 10}, {120, 3}, {144, 11}, {160, 4}, {200, 12}};
// No setting has code 1, and setting 50 with code 8 is the one that needs the fourth bit.
const CODE_PAIR kMapM[] = {{2, 0}, {8, 2}, {10, 3}, {16, 4}, {20, 5}, {32, 6}, {40, 7}, {50, 8}};
// kMapA with setting 33 added on code 7; the reference-clock termination uses it, the receiver and
// transmitter use kMapA.
const CODE_PAIR kMapN[] = {{1, 0}, {30, 6}, {31, 5}, {32, 4}, {33, 7}};
// Differs from kMapB in setting 0 alone: its code is 2 instead of 4, because the reference-clock
// group is two bits wide and code 4 would not fit.
const CODE_PAIR kMapO[] = {{0, 2}, {4, 0}, {5, 1}};
const CODE_PAIR kMapP[] = {{1, 0}, {3, 2}, {4, 1}, {9, 3}};
// The ring VCO's counterpart of kMapH. Both hold 1600 and 3200, but 3200 is code 2 here and code 1
// there.
const CODE_PAIR kMapQ[] = {{1600, 0}, {2400, 1}, {3200, 2}, {4000, 3}};
const CODE_PAIR kMapR[] = {{0, 0}, {1, 1}, {3, 3}, {4, 2}};
// Takes the length from the array type, so M must be the array itself and not a pointer to it.
#define MAP(M) \
  { M, sizeof M / sizeof M[0] }
// Indexed by MAP_ID, so the order here must be the order of that enum; a new map goes at the same
// place in both.
const CODE_MAP_ROW kMaps[] = {MAP(kMapA), MAP(kMapB), MAP(kMapC), MAP(kMapD), MAP(kMapE), MAP(kMapF),
                              MAP(kMapG), MAP(kMapH), MAP(kMapI), MAP(kMapJ), MAP(kMapK), MAP(kMapL),
                              MAP(kMapM), MAP(kMapN), MAP(kMapO), MAP(kMapP), MAP(kMapQ), MAP(kMapR)};
#undef MAP
// Positions in kMaps. The second one is Bm because B already names the cast function in this
// namespace. NO_MAP equals the number of maps, so it must stay last and must be tested for before
// indexing.
enum MAP_ID { A, Bm, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, NO_MAP };

// ---------------------------------------------------------------- groups

enum CORNER_KIND { KIND_DUMB, KIND_ENCODED, KIND_MAPPED, KIND_STLMAP };
// One group to create. Type, index and block type together form the key by which the reader finds
// it, so no two rows may share all three.
struct CORNER_GROUP_ROW {
  // Used for the log line alone; nothing looks a group up by it.
  const char* name;
  int type;
  CORNER_KIND kind;
  // Tells apart groups that share type and block type, such as the five of type 1935 on block 237
  // (0 to 4); -1 where the type and block type are already unique.
  int index;
  int block_type;
  // Number of code bits; 0 for dumb groups, which have no code.
  unsigned width;
  // Must be larger than the greatest setting in the row's map, for instance 41 for kMapE, whose
  // last setting is 40. It may be larger still, and the surplus settings stay without a code.
  unsigned settings;  // KIND_MAPPED
  // NO_MAP for dumb and encoded groups, which are built without a code map.
  MAP_ID map;
  // Passed through to build_dumb; VH_QUAD_ENABLE is the one dumb row that has it false.
  bool flag;  // KIND_DUMB
};
// In creation order.
// clang-format off
const CORNER_GROUP_ROW kCornerGroups[] = {
    {"VH_REFCLK_DIVIDER_ENABLE_DIVIDER",                          1137, KIND_DUMB,    -1, 225, 0, 0,  NO_MAP, true},
    {"VH_TX_ENABLE_TRANSMITTER (0)",                              1165, KIND_DUMB,     0, 224, 0, 0,  NO_MAP, true},
    {"VH_USE_EXTRA_10G_IN (0)",                                   1935, KIND_DUMB,     0, 237, 0, 0,  NO_MAP, true},
    {"VH_USE_EXTRA_10G_IN (1)",                                   1935, KIND_DUMB,     1, 237, 0, 0,  NO_MAP, true},
    {"VH_USE_EXTRA_10G_IN (2)",                                   1935, KIND_DUMB,     2, 237, 0, 0,  NO_MAP, true},
    {"VH_QUAD_ENABLE",                                            1073, KIND_DUMB,    -1, 237, 0, 0,  NO_MAP, false},
    {"VH_RX_INPUT_BUFFER_ENABLE (0)",                             1166, KIND_DUMB,     0, 223, 0, 0,  NO_MAP, true},
    {"VH_RX_TERMINATION_RESISTOR",                                1189, KIND_MAPPED,  -1, 223, 3, 40, A,      false},
    {"VH_RX_COMMON_MODE",                                         1194, KIND_MAPPED,  -1, 223, 3, 22, Bm,     false},
    {"VH_PLL_ENABLE (RX CDR)",                                    1136, KIND_DUMB,    -1, 234, 0, 0,  NO_MAP, true},
    {"VH_PLL_CHARGE_PUMP_MODE (RX CDR)",                          1121, KIND_DUMB,    -1, 234, 0, 0,  NO_MAP, true},
    {"VH_PLL_LOOP_FILTER_RIPPLE_C_CONTROL (RX CDR)",              1122, KIND_ENCODED, -1, 234, 2, 0,  NO_MAP, false},
    {"VH_CMU_PLL_VCO_RANGE (RX CDR)",                             1111, KIND_MAPPED,  -1, 234, 1, 2,  C,      false},
    {"VH_PLL_PREDIVIDE_BY (RX CDR)",                              1125, KIND_MAPPED,  -1, 234, 3, 9,  D,      false},
    {"VH_PLL_CHARGE_PUMP_CURRENT_CTRL (RX CDR)",                  1128, KIND_MAPPED,  -1, 234, 3, 41, E,      false},
    {"VH_PLL_PD_CHARGE_PUMP_CURRENT_CTRL (RX CDR)",               1129, KIND_MAPPED,  -1, 234, 3, 41, E,      false},
    {"VH_PLL_MULTIPLY_BY (RX CDR)",                               1126, KIND_MAPPED,  -1, 234, 4, 41, F,      false},
    {"VH_PLL_PD_LOOP_FILTER_R_CONTROL (RX CDR)",                  1124, KIND_STLMAP,  -1, 234, 2, 0,  G,      false},
    {"VH_PLL_LOOP_FILTER_R_CONTROL (RX CDR)",                     1123, KIND_STLMAP,  -1, 234, 2, 0,  H,      false},
    {"VH_USE_EXTRA_10G_IN (3)",                                   1935, KIND_DUMB,     3, 237, 0, 0,  NO_MAP, true},
    {"VH_PLL_CRU_CLOCK_SELECT (RX CDR)",                          1120, KIND_MAPPED,  -1, 234, 2, 11, I,      false},
    {"VH_PLL_CHARGE_PUMP_VOLTAGE_REG_CTRL (RX CDR)",              1130, KIND_STLMAP,  -1, 234, 3, 0,  J,      false},
    {"VH_CMU_PLL_CHARGE_PUMP_DN_CURRENT_TEST_ENABLE (RX CDR)",    1110, KIND_DUMB,    -1, 234, 0, 0,  NO_MAP, true},
    {"VH_CMU_PLL_CHARGE_PUMP_UP_CURRENT_TEST_ENABLE (RX CDR)",    1109, KIND_DUMB,    -1, 234, 0, 0,  NO_MAP, true},
    {"VH_CMU_PLL_CHARGE_PUMP_CURRENT_TEST_ENABLE (RX CDR)",       1108, KIND_DUMB,    -1, 234, 0, 0,  NO_MAP, true},
    {"VH_RX_ALLOW_VCO_BYPASS_V2 (RX CDR)",                        1895, KIND_MAPPED,  -1, 223, 1, 3,  K,      false},
    {"VH_TX_ENABLE_TRANSMITTER (1)",                              1165, KIND_DUMB,     1, 224, 0, 0,  NO_MAP, true},
    {"VH_RX_ANALOG_POWER",                                        1934, KIND_DUMB,    -1, 224, 0, 0,  NO_MAP, true},
    {"VH_PLL_ENABLE (LC Tank)",                                   1136, KIND_DUMB,    -1, 235, 0, 0,  NO_MAP, true},
    {"VH_CMU_PLL_VCO_RANGE (LC Tank)",                            1111, KIND_MAPPED,  -1, 235, 1, 2,  C,      false},
    {"VH_PLL_PREDIVIDE_BY (LC Tank)",                             1125, KIND_MAPPED,  -1, 235, 3, 9,  D,      false},
    {"VH_CMU_PLL_CHARGE_PUMP_DN_CURRENT_TEST_ENABLE (LC Tank)",   1110, KIND_DUMB,    -1, 235, 0, 0,  NO_MAP, true},
    {"VH_CMU_PLL_CHARGE_PUMP_UP_CURRENT_TEST_ENABLE (LC Tank)",   1109, KIND_DUMB,    -1, 235, 0, 0,  NO_MAP, true},
    {"VH_CMU_PLL_CHARGE_PUMP_CURRENT_TEST_ENABLE (LC Tank)",      1108, KIND_DUMB,    -1, 235, 0, 0,  NO_MAP, true},
    {"VH_PLL_CHARGE_PUMP_MODE (LC Tank)",                         1121, KIND_DUMB,    -1, 235, 0, 0,  NO_MAP, true},
    {"VH_PLL_LOOP_FILTER_RIPPLE_C_CONTROL (LC Tank)",             1122, KIND_ENCODED, -1, 235, 2, 0,  NO_MAP, false},
    {"VH_PLL_CHARGE_PUMP_CURRENT_CTRL (LC Tank)",                 1128, KIND_STLMAP,  -1, 235, 4, 0,  L,      false},
    {"VH_PLL_LOOP_FILTER_R_CONTROL (LC Tank)",                    1123, KIND_STLMAP,  -1, 235, 2, 0,  H,      false},
    {"VH_PLL_CHARGE_PUMP_VOLTAGE_REG_CTRL (LC Tank)",             1130, KIND_STLMAP,  -1, 235, 3, 0,  J,      false},
    {"VH_PLL_MULTIPLY_BY (LC Tank)",                              1126, KIND_MAPPED,  -1, 235, 4, 51, M,      false},
    {"VH_RX_TERMINATION_RESISTOR (REFCLK)",                       1189, KIND_MAPPED,  -1, 225, 3, 40, N,      false},
    {"VH_RX_COMMON_MODE (REFCLK)",                                1194, KIND_MAPPED,  -1, 225, 2, 22, O,      false},
    {"VH_PLL_CRU_CLOCK_SELECT (LC Tank)",                         1120, KIND_MAPPED,  -1, 235, 2, 11, P,      false},
    {"VH_PLL_CRU_CLOCK_SELECT (Ring VCO)",                        1120, KIND_MAPPED,  -1, 236, 2, 11, P,      false},
    {"VH_PLL_ENABLE (Ring VCO)",                                  1136, KIND_DUMB,    -1, 236, 0, 0,  NO_MAP, true},
    {"VH_CMU_PLL_VCO_RANGE (Ring VCO)",                           1111, KIND_MAPPED,  -1, 236, 1, 2,  C,      false},
    {"VH_PLL_PREDIVIDE_BY (Ring VCO)",                            1125, KIND_MAPPED,  -1, 236, 3, 9,  D,      false},
    {"VH_CMU_PLL_CHARGE_PUMP_DN_CURRENT_TEST_ENABLE (Ring VCO)",  1110, KIND_DUMB,    -1, 236, 0, 0,  NO_MAP, true},
    {"VH_CMU_PLL_CHARGE_PUMP_UP_CURRENT_TEST_ENABLE (Ring VCO)",  1109, KIND_DUMB,    -1, 236, 0, 0,  NO_MAP, true},
    {"VH_CMU_PLL_CHARGE_PUMP_CURRENT_TEST_ENABLE (Ring VCO)",     1108, KIND_DUMB,    -1, 236, 0, 0,  NO_MAP, true},
    {"VH_PLL_CHARGE_PUMP_MODE (Ring VCO)",                        1121, KIND_DUMB,    -1, 236, 0, 0,  NO_MAP, true},
    {"VH_PLL_LOOP_FILTER_RIPPLE_C_CONTROL (Ring VCO)",            1122, KIND_ENCODED, -1, 236, 2, 0,  NO_MAP, false},
    {"VH_PLL_CHARGE_PUMP_CURRENT_CTRL (Ring VCO)",                1128, KIND_MAPPED,  -1, 236, 3, 41, E,      false},
    {"VH_PLL_LOOP_FILTER_R_CONTROL (Ring VCO)",                   1123, KIND_STLMAP,  -1, 236, 2, 0,  Q,      false},
    {"VH_PLL_CHARGE_PUMP_VOLTAGE_REG_CTRL (Ring VCO)",            1130, KIND_STLMAP,  -1, 236, 3, 0,  J,      false},
    {"VH_PLL_MULTIPLY_BY (Ring VCO)",                             1126, KIND_MAPPED,  -1, 236, 4, 51, M,      false},
    {"VH_10G_CORNER_USE_RING_VCO_PLL (0)",                        1937, KIND_DUMB,     0, 241, 0, 0,  NO_MAP, true},
    {"VH_10G_CORNER_USE_RING_VCO_PLL (1)",                        1937, KIND_DUMB,     1, 241, 0, 0,  NO_MAP, true},
    {"VH_USE_EXTRA_10G_IN (4)",                                   1935, KIND_DUMB,     4, 237, 0, 0,  NO_MAP, true},
    {"VH_USE_TX_POWERDN",                                         1936, KIND_DUMB,    -1, 224, 0, 0,  NO_MAP, true},
    {"VH_TX_TERMINATION_RESISTOR",                                1188, KIND_MAPPED,  -1, 224, 3, 40, A,      false},
    {"VH_TX_COMMON_MODE",                                         1196, KIND_MAPPED,  -1, 224, 2, 17, R,      false},
    {"VH_RX_INPUT_BUFFER_ENABLE (1)",                             1166, KIND_DUMB,     1, 223, 0, 0,  NO_MAP, true},
};
// clang-format on
constexpr int kQuadEnableType = 1073;  // the only group with a default setting (0)

// ---------------------------------------------------------------- "H_CFF_PMA_10G" names

enum CORNER_ACTION {
  // The name is known, so it must have a row: without one the reader would report it as unknown.
  ACT_SKIP,       // nothing, no report
  // The handler works out the setting from the name itself, so the row's code bit is not applied
  // for this action.
  ACT_INTERFACE,  // the interface handler, block type 237
  ACT_RPI,        // "10G_" + the name through the RPI table
  // The bit has no group; a number out of range is still reported.
  ACT_BOUND,      // the bound test alone
  // The number in the name plays no part; the row alone picks the group.
  ACT_DUMB,
  // Writes the code bit given by the row, or else by the name's number.
  ACT_STD,
  ACT_STLMAP,
  ACT_RREFSEL,    // the clock selects of the ring VCO, then the LC tank
  ACT_RRESERVED,  // number 1: code bit 3 of the LC tank's charge-pump current
};
// One word to look for in a bit name, and what to do with a bit whose name holds it.
struct CORNER_NAME_ROW {
  const char* word;
  CORNER_ACTION action;
  // Type, index and block type repeat the key of a row of kCornerGroups for the actions that write
  // a group.
  int type;
  int index;
  int block_type;
  // Needed where one code is split over several names: "RCRU_DIV" writes bit 2 of the predivider
  // code whose bits 0 and 1 come from "RCRU_M_SEL".
  int code_bit;    // -1: the name's number
  // For a code bit this counts the bits the name supplies, not the group's width: "RLCISEL" has 3
  // in a group of width 4, so numbers 0 to 2 pass and 3 is reported.
  unsigned bound;  // the name's number must be below it; 0: no bound
};
// In test order: the first word the name holds decides ("RCRU_ISELPD" before "RCRU_ISEL",
// "RCRU_M_SEL" before "RCRU_M"). A one-bit code without a bound of its own (the "_CTL"
// names, "RCRU_VCOBYPASS") is bounded by its width.
// clang-format off
const CORNER_NAME_ROW kCornerNames[] = {
    {"NU",                     ACT_SKIP,      0,    0,  0,   -1, 0},
    {"PMASELIN",               ACT_INTERFACE, 1855, -1, 237,  1, 0},
    {"RPI",                    ACT_RPI,       0,    0,  0,   -1, 0},
    {"WRPBCKSELIN",            ACT_INTERFACE, 1855, -1, 237,  0, 0},
    {"RCLKSKEW",               ACT_BOUND,     0,    0,  0,   -1, 3},
    {"RCMU_CLKMUX_PDB",        ACT_DUMB,      1165, 0,  224, -1, 0},
    {"RCMU_CLK_DIV",           ACT_DUMB,      1137, -1, 225, -1, 0},
    {"RCMU_CLK_PDB",           ACT_DUMB,      1935, 0,  237, -1, 0},
    {"RCMU_PLL_URST",          ACT_DUMB,      1935, 1,  237, -1, 0},
    {"RCMU_URST",              ACT_DUMB,      1935, 2,  237, -1, 0},
    {"RRESET",                 ACT_DUMB,      1073, -1, 237, -1, 0},
    {"RRX_IB_PDB",             ACT_DUMB,      1166, 0,  223, -1, 0},
    {"RRX_LST",                ACT_BOUND,     0,    0,  0,   -1, 4},
    {"RRX_TERM",               ACT_STD,       1189, -1, 223, -1, 3},
    {"RRX_VTT",                ACT_STD,       1194, -1, 223, -1, 3},
    {"RRX_CRU_PDB",            ACT_DUMB,      1136, -1, 234, -1, 0},
    {"RCRU_CP_MODE",           ACT_DUMB,      1121, -1, 234, -1, 0},
    {"RCRU_CRPLCTRL",          ACT_STD,       1122, -1, 234, -1, 2},
    {"RCRU_CTL",               ACT_STD,       1111, -1, 234, -1, 1},
    {"RCRU_CTN",               ACT_BOUND,     0,    0,  0,   -1, 3},
    {"RCRU_CTP",               ACT_BOUND,     0,    0,  0,   -1, 3},
    {"RCRU_DIV",               ACT_STD,       1125, -1, 234,  2, 0},
    {"RCRU_FREF_CLKLOW_DIV",   ACT_SKIP,      0,    0,  0,   -1, 0},
    {"RCRU_ISELPD",            ACT_STD,       1129, -1, 234, -1, 3},
    {"RCRU_ISEL",              ACT_STD,       1128, -1, 234, -1, 3},
    {"RCRU_LST",               ACT_BOUND,     0,    0,  0,   -1, 4},
    {"RCRU_M_SEL",             ACT_STD,       1125, -1, 234, -1, 2},
    {"RCRU_M",                 ACT_STD,       1126, -1, 234, -1, 4},
    {"RCRU_PDBWCTRL",          ACT_STLMAP,    1124, -1, 234, -1, 2},
    {"RCRU_PFDBWCTRL",         ACT_STLMAP,    1123, -1, 234, -1, 2},
    {"RCRU_LEVSHIFT_PWR_CTRL", ACT_SKIP,      0,    0,  0,   -1, 0},
    {"RCRU_PLL_URST",          ACT_DUMB,      1935, 3,  237, -1, 0},
    {"RCRU_REFSEL",            ACT_STD,       1120, -1, 234, -1, 2},
    {"RCRU_RGLA_ISEL",         ACT_STLMAP,    1130, -1, 234, -1, 3},
    {"RCRU_RGLA_VCO",          ACT_BOUND,     0,    0,  0,   -1, 2},
    {"RCRU_TESTDNEN",          ACT_DUMB,      1110, -1, 234, -1, 0},
    {"RCRU_TESTEN",            ACT_DUMB,      1108, -1, 234, -1, 0},
    {"RCRU_TESTUPEN",          ACT_DUMB,      1109, -1, 234, -1, 0},
    {"RCRU_VCOBYPASS",         ACT_STD,       1895, -1, 223, -1, 1},
    {"RCMU_CGB_PDB",           ACT_DUMB,      1165, 1,  224, -1, 0},
    {"RHIGHV",                 ACT_DUMB,      1934, -1, 224, -1, 0},
    {"RLOWV",                  ACT_SKIP,      0,    0,  0,   -1, 0},
    {"RLCCMU_CRU_PDB",         ACT_DUMB,      1136, -1, 235, -1, 0},
    {"RLCCMU_CTL",             ACT_STD,       1111, -1, 235, -1, 1},
    {"RLCCMU_DIV",             ACT_STD,       1125, -1, 235,  2, 0},
    {"RLCCMU_LST",             ACT_BOUND,     0,    0,  0,   -1, 4},
    {"RLCCMU_M_SEL",           ACT_STD,       1125, -1, 235, -1, 2},
    {"RLCCPTESTDNEN",          ACT_DUMB,      1110, -1, 235, -1, 0},
    {"RLCCPTESTEN",            ACT_DUMB,      1108, -1, 235, -1, 0},
    {"RLCCPTESTUPEN",          ACT_DUMB,      1109, -1, 235, -1, 0},
    {"RLCCP_MODE",             ACT_DUMB,      1121, -1, 235, -1, 0},
    {"RLCCRPLCTRL",            ACT_STD,       1122, -1, 235, -1, 2},
    {"RLCISEL",                ACT_STLMAP,    1128, -1, 235, -1, 3},
    {"RLCPFDBWCTRL",           ACT_STLMAP,    1123, -1, 235, -1, 2},
    {"RLCRGLA_ISEL",           ACT_STLMAP,    1130, -1, 235, -1, 3},
    {"RLCVCOVSEL",             ACT_BOUND,     0,    0,  0,   -1, 3},
    {"RLC_MDIV",               ACT_STD,       1126, -1, 235, -1, 4},
    {"RREFCLK_LST",            ACT_BOUND,     0,    0,  0,   -1, 4},
    {"RREFCLK_TERM",           ACT_STD,       1189, -1, 225, -1, 3},
    {"RREFCLK_VTT",            ACT_STD,       1194, -1, 225, -1, 2},
    {"RREFSEL",                ACT_RREFSEL,   1120, -1, 235, -1, 2},
    {"RRESERVED",              ACT_RRESERVED, 1128, -1, 235,  3, 0},
    {"RRGCMU_CRU_PDB",         ACT_DUMB,      1136, -1, 236, -1, 0},
    {"RRGCMU_CTL",             ACT_STD,       1111, -1, 236, -1, 1},
    {"RRGCMU_DIV",             ACT_STD,       1125, -1, 236,  2, 0},
    {"RRGCMU_LST",             ACT_BOUND,     0,    0,  0,   -1, 4},
    {"RRGCMU_M_SEL",           ACT_STD,       1125, -1, 236, -1, 2},
    {"RRGCPTESTDNEN",          ACT_DUMB,      1110, -1, 236, -1, 0},
    {"RRGCPTESTEN",            ACT_DUMB,      1108, -1, 236, -1, 0},
    {"RRGCPTESTUPEN",          ACT_DUMB,      1109, -1, 236, -1, 0},
    {"RRGCP_MODE",             ACT_DUMB,      1121, -1, 236, -1, 0},
    {"RRGCRPLCTRL",            ACT_STD,       1122, -1, 236, -1, 2},
    {"RRGISEL",                ACT_STD,       1128, -1, 236, -1, 3},
    {"RRGPFDBWCTRL",           ACT_STLMAP,    1123, -1, 236, -1, 2},
    {"RRGRGLA_ISEL",           ACT_STLMAP,    1130, -1, 236, -1, 3},
    {"RRGVCOVSEL",             ACT_BOUND,     0,    0,  0,   -1, 3},
    {"RRG_MDIV",               ACT_STD,       1126, -1, 236, -1, 4},
    {"RRG_SEL",                ACT_DUMB,      1937, 0,  241, -1, 0},
    {"RTCLK_SEL",              ACT_DUMB,      1937, 1,  241, -1, 0},
    {"RTX_CGB_PDB",            ACT_DUMB,      1935, 4,  237, -1, 0},
    {"RTX_LST",                ACT_BOUND,     0,    0,  0,   -1, 4},
    {"RTX_OB_PDB",             ACT_DUMB,      1936, -1, 224, -1, 0},
    {"RTX_TERM",               ACT_STD,       1188, -1, 224, -1, 3},
    {"RTX_VTT",                ACT_STD,       1196, -1, 224, -1, 2},
    {"RURX_PDB",               ACT_DUMB,      1166, 1,  223, -1, 0},
    {"RVCCHLOW",               ACT_SKIP,      0,    0,  0,   -1, 0},
    {"R_DESER_PHSEL",          ACT_BOUND,     0,    0,  0,   -1, 2},
    {"R_DFT_SEL",              ACT_BOUND,     0,    0,  0,   -1, 3},
    {"KW_CLKMUX",              ACT_BOUND,     0,    0,  0,   -1, 10},
};
// clang-format on
constexpr int kRingVcoBlock = 236;  // "RREFSEL" writes the ring VCO's clock select first

// Scans the table from the top for a word found anywhere in the name, not just at its start. A new
// word that contains an existing one must be placed above it, and a name holding "NU" in any
// position stops at the first row. The result points into the constant table; null means that no
// word matched.
const CORNER_NAME_ROW* corner_name_of(const std::string& name) {
  for (const CORNER_NAME_ROW& row : kCornerNames)
    if (name.find(row.word) != std::string::npos) return &row;
  return nullptr;
}

}  // namespace

// Walks the table once and builds one group per row with the pair builder of the row's kind. The
// code map is put together in two steps: "no code" for each setting, then the codes of the row's
// map over it.
void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_10g_corner_groups(ASMDB_DIE* die) {
  for (const CORNER_GROUP_ROW& row : kCornerGroups) {
    CERR << row.name << " -- 10G\n";
    // Made anew for each row, so that no setting of the previous group's map is carried over.
    CODE_MAP codes;
    // A mapped mux needs an entry for each of its settings. With kMapD and 9 settings, 0, 3, 5, 6
    // and 7 end up without a code while 1, 2, 4 and 8 get 0, 1, 2 and 6. An STL-mapped group skips
    // this step and holds just the settings listed.
    if (row.kind == KIND_MAPPED)
      for (unsigned s = 0; s < row.settings; ++s) codes[s] = kNoCode;
    if (row.map != NO_MAP)
      for (unsigned i = 0; i < kMaps[row.map].num_pairs; ++i)
        codes[kMaps[row.map].pairs[i].setting] = kMaps[row.map].pairs[i].code;
    // The kinds differ in what they pass on: dumb groups a flag, encoded ones a width, STL-mapped
    // ones a width and codes, mapped ones also the number of settings.
    switch (row.kind) {
      case KIND_DUMB:
        m_pairs.build_dumb(die, T(row.type), kCornerInstances, 0, row.flag, row.index, B(row.block_type));
        break;
      case KIND_ENCODED:
        m_pairs.build_typical_encoded_mux(die, T(row.type), kCornerInstances, 0, row.index, B(row.block_type),
                                          row.width);
        break;
      case KIND_MAPPED:
        m_pairs.build_typical_mapped(die, T(row.type), kCornerInstances, 0, row.index, B(row.block_type), row.settings,
                                     row.width, codes);
        break;
      case KIND_STLMAP:
        m_pairs.build_typical_stlmapped(die, T(row.type), kCornerInstances, 0, row.index, B(row.block_type), row.width,
                                        codes);
        break;
    }
    // The default is attached to the last group in the die's list, so this must directly follow
    // the build of that row; a group added in between would get the default instead.
    if (row.type == kQuadEnableType)
      die->add_default_group(
          FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, die->get_arch_group(die->get_num_arch_groups() - 1), 0));
  }
}

// Expects the parser to have read the prefix of the current line already. Takes lines while they
// are of this kind and leaves the first one of another kind with its prefix read for the next
// reader. Returns false when the lines have run out.
bool FABGEN3_MOLTA_HSSI_BUILDER::read_rba_cff_10g(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die) {
  // Tested before the parser's name in the loop, so that no line is looked at after the last one.
  bool more = true;
  // Kept across lines so that their storage is reused.
  std::string name, index_text, rpi_name;
  while (more && gen_strcmp(parser->get_cff_name().c_str(), "H_CFF_PMA_10G") == 0) {
    // Created before the two tokens are read so that it covers both, and created again for each
    // line so that one bad line does not affect the next.
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> name >> index_text;
    // A line cut short writes nothing.
    if (refused.any()) {
      // The next prefix has to be read here too; otherwise the loop would meet the same line name
      // again.
      more = parser->read_rba_cff_prefix(file);
      continue;
    }
    // Keeps a failed lookup apart from a real index 0; each write below depends on it.
    bool recognized = false;
    uint32_t icd_index = static_cast<uint32_t>(get_index_from_rba_string(kCornerBlock, index_text, &recognized));
    // Taken now because reading the next prefix moves the parser on to another line.
    const int bit_address = parser->get_bit_address();
    // The number at the end of the name, normally the code bit. As it is unsigned, a negative
    // result would become a huge value and fail any bound.
    uint32_t cff_index = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
    // At most one of these three is set by the switch, and the writes after it act on whichever is
    // not null. Leaving all of them null is how a line ends without a write there.
    ASMDB_ARCH_GROUP_DUMB* dumb = nullptr;
    ASMDB_ARCH_GROUP_STD* std_group = nullptr;
    ASMDB_ARCH_GROUP_STLMAP* stlmap = nullptr;
    // An unknown index text names no corner (icd index 0 would be another corner's): the
    // line's reports stand, its writes do not.
    auto instance_in = [&](ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
      // Each block type numbers its instances through its own gid map, so the index must be asked
      // for with the block type of the group being written, not with that of the corner. Channel
      // -1: these blocks are not looked up by channel.
      return recognized ? get_hssi_index(icd_index, block_type, -1) : -1;
    };
    const CORNER_NAME_ROW* row = corner_name_of(name);
    // A number past the bound would be another name's bit, or no bit of the code.
    const bool in_bound = row == nullptr || row->bound == 0 ||
                          FABGEN3_CHECK(cff_index < row->bound, fabgen3_cff_index_bound_text(row->bound));
    // An unknown name is reported and then dropped; the loop goes on with the next line.
    if (row == nullptr) {
      FABGEN3_REPORT("Found unknown H_CFF_PMA_10G bit in CFF section: " + name);
    } else {
      switch (row->action) {
        case ACT_SKIP:
        // The bound was already tested, and reported if exceeded, before the switch, so nothing is
        // left to do.
        case ACT_BOUND:
          break;
        case ACT_INTERFACE:
          if (recognized) handle_hssi_interface_aux_lc_10g(die, name, bit_address, icd_index, kCentralBlock);
          break;
        case ACT_RPI:
          // The line's block, worked out again as the invert bits key it.
          icd_index = static_cast<uint32_t>(get_index_from_rba_string(kCornerBlock, index_text, &recognized));
          cff_index = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
          if (recognized) {
            // The RPI table is searched with the prefix in front; the name itself stays unchanged.
            rpi_name = "10G_";
            rpi_name += name;
            handle_rpi_bit(die, rpi_name, icd_index, cff_index, bit_address);
          }
          break;
        case ACT_DUMB:
          // No bound test is needed, because a dumb group has no code bit that the number could
          // overrun.
          dumb = fabgen_find_arch_group_dumb(die, T(row->type), row->index, B(row->block_type));
          break;
        case ACT_STD:
          // Out of range leaves the pointer null, which suppresses the write below.
          if (in_bound) std_group = fabgen_find_arch_group_std(die, T(row->type), row->index, B(row->block_type));
          break;
        case ACT_STLMAP:
          if (in_bound) stlmap = fabgen_find_arch_group_stlmap(die, T(row->type), row->index, B(row->block_type));
          break;
        // One bit drives two groups. The ring VCO's is written right here, and the LC tank's goes
        // through std_group like any other; "RREFSEL" number 1 thus sets code bit 1 in both. If
        // the ring VCO's group or instance is not found, the LC tank is still handled.
        case ACT_RREFSEL:
          if (!in_bound) break;
          if (ASMDB_ARCH_GROUP_STD* ring_vco = fabgen_find_arch_group_std(die, T(row->type), -1, B(kRingVcoBlock))) {
            const int instance = instance_in(B(kRingVcoBlock));
            if (instance >= 0)
              fabgen3_set_std_bit(ring_vco, bit_address, cff_index, static_cast<unsigned>(instance), 0);
          }
          std_group = fabgen_find_arch_group_std(die, T(row->type), row->index, B(row->block_type));
          break;
        // Number 1 goes to the LC tank's charge-pump current, 0, 2 and 3 are accepted without
        // effect, and anything above 3 is reported.
        case ACT_RRESERVED:
          if (cff_index == 1)
            stlmap = fabgen_find_arch_group_stlmap(die, T(row->type), row->index, B(row->block_type));
          else if (cff_index > 3)
            FABGEN3_REPORT("invalid HSSI_10G_CORNER RRESERVED bit index");
          break;
      }
      // Has to come after the switch, since the "RRESERVED" case still tests the name's own
      // number. For that name the number 1 becomes code bit 3 here; for "RCRU_DIV" whatever number
      // the name has becomes 2.
      if (row->code_bit >= 0 && row->action != ACT_INTERFACE) cff_index = static_cast<uint32_t>(row->code_bit);
    }
    // Instance -1: the corner's block could not be placed (reported there).
    if (dumb != nullptr) {
      const int instance = instance_in(dumb->get_block_type());
      // A dumb group takes no code bit, so the address and the instance are enough.
      if (instance >= 0) fabgen3_set_dumb_bit(dumb, bit_address, static_cast<unsigned>(instance));
    }
    if (std_group != nullptr) {
      const int instance = instance_in(std_group->get_block_type());
      if (instance >= 0) fabgen3_set_std_bit(std_group, bit_address, cff_index, static_cast<unsigned>(instance), 0);
    }
    if (stlmap != nullptr) {
      // Written in the same way as a standard group, since the number is a code bit here too and
      // not a setting.
      const int instance = instance_in(stlmap->get_block_type());
      if (instance >= 0) fabgen3_set_std_bit(stlmap, bit_address, cff_index, static_cast<unsigned>(instance), 0);
    }
    // Reached by each complete line, including unknown and skipped ones, so the loop moves on in
    // every case.
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}
