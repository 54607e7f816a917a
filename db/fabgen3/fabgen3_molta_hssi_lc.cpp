#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_molta_hssi_lc"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_molta_hssi.h"
#include "fabgen3_bit_writes.h"
#include "fabgen3_hssi_aux.h"
// clang-format on

// The MOLTA LC block: the 42 groups of its CMU (block type 232, but for the loop-filter
// reset), PLL (231) and clock divider (242), one unindexed group per setting over all LC
// instances, and the LC bits of the "H_CFF_HIP_LC" lines.

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr DEV_ELEMENT_ENUM kLcElement = static_cast<DEV_ELEMENT_ENUM>(697);
constexpr int kNoCode = FABGEN3_HSSI_PAIRS::NO_CODE;

// ---------------------------------------------------------------- groups

struct CODE_PAIR {
  unsigned setting;
  int code;
};
// A setting-to-code table: the listed pairs; for a mapped group every other setting below
// `settings` has `other`.
struct CODE_TABLE {
  const CODE_PAIR* pairs;
  unsigned num_pairs;
  int other;
};
#define CODES(NAME, ...)                          \
  const CODE_PAIR NAME##_PAIRS[] = {__VA_ARGS__}; \
  const unsigned NAME##_SIZE = sizeof NAME##_PAIRS / sizeof NAME##_PAIRS[0]

CODES(kVccehLow, {25, 1});
CODES(kRippleR, {1600, 0}, {2400, 1}, {3200, 2}, {4000, 3});
CODES(kPumpCurrent, {0, kNoCode}, {1, kNoCode}, {2, 0}, {3, 8}, {4, kNoCode}, {5, 1}, {6, 9}, {7, 2}, {8, 10}, {9, 3},
      {10, 11}, {11, 4}, {12, 12}, {13, kNoCode}, {14, kNoCode}, {15, 3}, {16, 11}, {17, 4}, {18, 12}, {19, kNoCode},
      {20, 6}, {21, 14});
CODES(kVcoRange, {0, 0}, {1, 1});
CODES(kVoltRegOutput, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 4}, {6, 2});
CODES(kCruClockSelect, {0, kNoCode}, {1, 0}, {2, 4}, {3, 8}, {4, 9}, {5, 10}, {6, 12}, {7, 13}, {8, 14}, {9, 11},
      {10, 15});
CODES(kPostScale, {0, kNoCode}, {1, 0}, {2, 1}, {3, kNoCode}, {4, 2}, {5, kNoCode}, {6, kNoCode}, {7, kNoCode}, {8, 3});
CODES(kMultiplyBy, {1, 0}, {4, 2}, {5, 3}, {8, 4}, {10, 5}, {16, 6}, {20, 7}, {25, 8});
CODES(kPredivideBy, {1, 0}, {2, 1}, {4, 2}, {8, 6});
CODES(kDivideBy, {4, 0}, {5, 1});
#undef CODES
#define TABLE(NAME, OTHER) \
  { NAME##_PAIRS, NAME##_SIZE, OTHER }

enum LC_KIND { LC_DUMB, LC_ENCODED, LC_MAPPED, LC_STLMAP };
struct LC_GROUP_ROW {
  const char* name;
  int type;
  LC_KIND kind;
  unsigned width;
  unsigned settings;  // LC_MAPPED
  bool flag;          // LC_DUMB
  int block_type;
  CODE_TABLE codes;  // LC_MAPPED, LC_STLMAP
};
constexpr CODE_TABLE kNone = {nullptr, 0, kNoCode};
// In creation order.
// clang-format off
const LC_GROUP_ROW kLcGroups[] = {
    {"VH_LC_CMU_RESET_LOOPFILTER",                     1605, LC_DUMB,    0, 0,  true,  231, kNone},
    {"VH_LC_CMU_USE_QUAD_RESET",                       1606, LC_DUMB,    0, 0,  true,  232, kNone},
    {"VH_LC_CMU_RESET_ALL_CMU_DFFS_AND_LOOPFILTER",    1607, LC_DUMB,    0, 0,  false, 232, kNone},
    {"VH_LC_CMU_CLKMUX_PDB",                           1608, LC_DUMB,    0, 0,  true,  232, kNone},
    {"VH_LC_CMU_VCCEH_RVCCHLOW_VCO",                   1609, LC_MAPPED,  1, 34, false, 232, TABLE(kVccehLow, 0)},
    {"VH_LC_CMU_VCCEH_RVCCHLOW_CP",                    1610, LC_MAPPED,  1, 34, false, 232, TABLE(kVccehLow, 0)},
    {"VH_LC_PLL_PDB",                                  1611, LC_DUMB,    0, 0,  true,  231, kNone},
    {"VH_LC_PLL_LOOP_FILTER_RIPPLE_C_CTRL",            1612, LC_ENCODED, 2, 0,  false, 231, kNone},
    {"VH_LC_PLL_LOOP_FILTER_RIPPLE_R_CTRL",            1613, LC_STLMAP,  2, 0,  false, 231, TABLE(kRippleR, kNoCode)},
    {"VH_LC_PLL_CHARGE_PUMP_CURRENT_TEST_ENABLE",      1614, LC_DUMB,    0, 0,  true,  231, kNone},
    {"VH_LC_PLL_CHARGE_PUMP_UP_CURRENT_TEST_ENABLE",   1615, LC_DUMB,    0, 0,  true,  231, kNone},
    {"VH_LC_PLL_CHARGE_PUMP_DOWN_CURRENT_TEST_ENABLE", 1616, LC_DUMB,    0, 0,  true,  231, kNone},
    {"VH_LC_PLL_CHARGE_PUMP_CURRENT_CTRL",             1617, LC_STLMAP,  4, 0,  false, 231, TABLE(kPumpCurrent, kNoCode)},
    {"VH_LC_PLL_CHARGE_PUMP_MODE",                     1618, LC_DUMB,    0, 0,  true,  231, kNone},
    {"VH_LC_PLL_VCO_RANGE",                            1619, LC_MAPPED,  1, 2,  false, 231, TABLE(kVcoRange, kNoCode)},
    {"VH_LC_PLL_VOLT_REG_CTRL",                        1620, LC_ENCODED, 3, 0,  false, 231, kNone},
    {"VH_LC_PLL_VOLT_REG_OUTPUT",                      1621, LC_MAPPED,  3, 7,  false, 231, TABLE(kVoltRegOutput, kNoCode)},
    {"VH_LC_PLL_CRU_CLOCK_SELECT",                     1622, LC_MAPPED,  4, 11, false, 231, TABLE(kCruClockSelect, kNoCode)},
    {"VH_LC_PLL_LOW_SPEED_TEST_SELECT",                1623, LC_ENCODED, 4, 0,  false, 231, kNone},
    {"VH_LC_PLL_VCO_POST_SCALE",                       1624, LC_STLMAP,  2, 0,  false, 231, TABLE(kPostScale, kNoCode)},
    {"VH_LC_PLL_MULTIPLY_BY",                          1625, LC_MAPPED,  4, 26, false, 231, TABLE(kMultiplyBy, kNoCode)},
    {"VH_LC_PLL_PREDIVIDE_BY",                         1626, LC_MAPPED,  3, 9,  false, 231, TABLE(kPredivideBy, kNoCode)},
    {"VH_LC_PLL_LOW_GEAR_PASSGATE_VOLT_SELECT",        1627, LC_DUMB,    0, 0,  true,  231, kNone},
    {"VH_LC_CLKDIV_CPULSE_DRIVE_TOP_SELECT",           1628, LC_ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_CPULSE_DRIVE_BOTTOM_SELECT",        1629, LC_ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_HFCLK_DRIVE_TOP_SELECT",            1630, LC_ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_HFCLK_DRIVE_BOTTOM_SELECT",         1631, LC_ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_LFCLK_DRIVE_TOP_SELECT",            1632, LC_ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_LFCLK_DRIVE_BOTTOM_SELECT",         1633, LC_ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_PCLK_DRIVE_TOP_SELECT",             1634, LC_ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_PCLK_DRIVE_BOTTOM_SELECT",          1635, LC_ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_HCLK_DRIVE_TOP_SELECT",             1636, LC_ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_HCLK_DRIVE_BOTTOM_SELECT",          1637, LC_ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_GEN2GEN1_DRIVE_TOP_SELECT",         1638, LC_ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_GEN2GEN1_DRIVE_BOTTOM_SELECT",      1639, LC_ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_PCIE_SW_DRIVE_SELECT",              1640, LC_DUMB,    0, 0,  true,  242, kNone},
    {"VH_LC_CLKDIV_ENABLE_DYNAMIC_DIVIDER",            1641, LC_DUMB,    0, 0,  true,  242, kNone},
    {"VH_LC_CLKDIV_USE_REFCLKIN_SELECT",               1646, LC_ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_CLKGENBUF_PDB",                     1643, LC_DUMB,    0, 0,  true,  242, kNone},
    {"VH_LC_CLKDIV_USE_REFCLK_POST_DIVIDER",           1645, LC_DUMB,    0, 0,  true,  242, kNone},
    {"VH_LC_CLKDIV_USE_VCO_BYPASS",                    1642, LC_DUMB,    0, 0,  true,  242, kNone},
    {"VH_LC_CLKDIV_DIVIDE_BY",                         1644, LC_MAPPED,  1, 6,  false, 242, TABLE(kDivideBy, kNoCode)},
};
// clang-format on
#undef TABLE

// The setting-to-code map of a row: a mapped group's covers every setting.
FABGEN3_HSSI_PAIRS::CODE_MAP code_map_of(const LC_GROUP_ROW& row) {
  FABGEN3_HSSI_PAIRS::CODE_MAP codes;
  if (row.kind == LC_MAPPED)
    for (unsigned s = 0; s < row.settings; ++s) codes[s] = row.codes.other;
  for (unsigned i = 0; i < row.codes.num_pairs; ++i) codes[row.codes.pairs[i].setting] = row.codes.pairs[i].code;
  return codes;
}

// ---------------------------------------------------------------- LC bits

enum LC_TARGET_KIND { TARGET_NONE, TARGET_DUMB, TARGET_STD, TARGET_STLMAP };
enum LC_BIT_RULE {
  BIT_CFF,       // the name's number
  BIT_CFF_PLUS,  // the name's number + `bit`
  BIT_CFF_LESS,  // the name's number - `bit`
  BIT_FIXED,     // `bit`
};
enum LC_DEFAULT_RULE { DEFAULT_NONE, DEFAULT_ALWAYS, DEFAULT_IF_AT_MOST_1, DEFAULT_IF_1 };
// Where an LC bit goes: up to three groups of one kind, that bit of their code.
struct LC_TARGET {
  LC_TARGET_KIND kind;
  int types[3];  // 0: none
  LC_BIT_RULE rule;
  unsigned bit;
  unsigned bound;  // the name's number must be below it; 0: no bound
  LC_DEFAULT_RULE default_rule;
};
// A target chosen by the name's number.
struct LC_NUMBERED_TARGET {
  unsigned first, last;
  LC_TARGET target;
};
struct LC_BIT_ROW {
  const char* word;
  LC_TARGET target;                    // when `numbered` is null
  const LC_NUMBERED_TARGET* numbered;  // rows tested in order
  unsigned num_numbered;
  const char* numbered_report;  // for a number no row holds
};

// clang-format off
const LC_NUMBERED_TARGET kCmuRdiv[] = {
    {2, 2, {TARGET_STD, {1626}, BIT_FIXED, 2, 0, DEFAULT_NONE}},
    {5, 5, {TARGET_STD, {1644}, BIT_FIXED, 0, 0, DEFAULT_NONE}},
};
const LC_NUMBERED_TARGET kCmuRreserved[] = {
    {0, 1,   {TARGET_STD,    {1629, 1631, 1633}, BIT_CFF,      0, 0, DEFAULT_ALWAYS}},
    {2, 3,   {TARGET_STD,    {1634, 1636, 1638}, BIT_CFF_LESS, 2, 0, DEFAULT_ALWAYS}},
    {4, 5,   {TARGET_STD,    {1635, 1637, 1639}, BIT_CFF_LESS, 4, 0, DEFAULT_ALWAYS}},
    {6, 6,   {TARGET_STD,    {1609},             BIT_FIXED,    0, 0, DEFAULT_NONE}},
    {7, 7,   {TARGET_STD,    {1610},             BIT_FIXED,    0, 0, DEFAULT_NONE}},
    {8, 8,   {TARGET_DUMB,   {1645},             BIT_FIXED,    0, 0, DEFAULT_NONE}},
    {9, 9,   {TARGET_STLMAP, {1617},             BIT_FIXED,    3, 0, DEFAULT_NONE}},
    {10, 10, {TARGET_DUMB,   {1642},             BIT_FIXED,    0, 0, DEFAULT_NONE}},
    {11, 11, {TARGET_DUMB,   {1627},             BIT_FIXED,    0, 0, DEFAULT_NONE}},
    {12, 19, {TARGET_NONE,   {},                 BIT_FIXED,    0, 0, DEFAULT_NONE}},
};
#define ROW(WORD, KIND, TYPE, RULE, BIT, BOUND, DEFAULT) \
  { WORD, {KIND, {TYPE}, RULE, BIT, BOUND, DEFAULT}, nullptr, 0, nullptr }
#define NUMBERED(WORD, TABLE, REPORT) \
  { WORD, {TARGET_NONE, {}, BIT_FIXED, 0, 0, DEFAULT_NONE}, TABLE, sizeof TABLE / sizeof TABLE[0], REPORT }
// In test order: the first word the name holds decides, so a word that holds a later one
// comes before it ("CMU_RLCVCOVSEL", "CMU_RLST" before "CMU_RL"). A one-bit code without a
// bound of its own ("CMU_RCTL") is bounded by its width.
const LC_BIT_ROW kLcBitRows[] = {
    ROW("CMU_RCGB_PDB",    TARGET_DUMB,   1643, BIT_FIXED, 0, 0, DEFAULT_NONE),
    ROW("CMU_RCGB_X_EN",   TARGET_STD,    1646, BIT_CFF,   0, 2, DEFAULT_NONE),
    ROW("CMU_RCLKMUX_PDB", TARGET_DUMB,   1608, BIT_FIXED, 0, 0, DEFAULT_NONE),
    {"CMU_RCLKMUX_SEL", {TARGET_STD, {1628, 1630, 1632}, BIT_CFF, 0, 2, DEFAULT_IF_AT_MOST_1}, nullptr, 0, nullptr},
    ROW("CMU_RCRPLCTRL",   TARGET_STD,    1612, BIT_CFF,   0, 2, DEFAULT_NONE),
    ROW("CMU_RCRU_PDB",    TARGET_DUMB,   1611, BIT_FIXED, 0, 0, DEFAULT_NONE),
    ROW("CMU_RCTL",        TARGET_STD,    1619, BIT_CFF,   0, 1, DEFAULT_NONE),
    NUMBERED("CMU_RDIV", kCmuRdiv, "Unexpected CMU_RDIV index"),
    ROW("CMU_RDYNAMIC_SW", TARGET_DUMB,   1641, BIT_FIXED, 0, 0, DEFAULT_NONE),
    ROW("CMU_RIQSEL",      TARGET_STD,    1622, BIT_CFF,   0, 2, DEFAULT_NONE),
    ROW("CMU_RISEL",       TARGET_STLMAP, 1617, BIT_CFF,   0, 3, DEFAULT_NONE),
    ROW("CMU_RLCVCOVSEL",  TARGET_STD,    1620, BIT_CFF,   0, 3, DEFAULT_IF_1),
    ROW("CMU_RLST",        TARGET_STD,    1623, BIT_CFF,   0, 4, DEFAULT_NONE),
    ROW("CMU_RL",          TARGET_STLMAP, 1624, BIT_CFF,   0, 2, DEFAULT_NONE),
    ROW("CMU_RM_SEL",      TARGET_STD,    1626, BIT_CFF,   0, 2, DEFAULT_NONE),
    ROW("CMU_RM",          TARGET_STD,    1625, BIT_CFF,   0, 4, DEFAULT_NONE),
    ROW("CMU_RPCIE_SW_EN", TARGET_DUMB,   1640, BIT_FIXED, 0, 0, DEFAULT_NONE),
    ROW("CMU_RPFDBWCTRL",  TARGET_STLMAP, 1613, BIT_CFF,   0, 2, DEFAULT_NONE),
    ROW("CMU_RRCP_MODE",   TARGET_DUMB,   1618, BIT_FIXED, 0, 0, DEFAULT_NONE),
    ROW("CMU_RREFSEL",     TARGET_STD,    1622, BIT_CFF_PLUS, 2, 2, DEFAULT_NONE),
    NUMBERED("CMU_RRESERVED", kCmuRreserved, "Unexpected CMU_RRESERVED index"),
    ROW("CMU_RRGLA_ISEL",  TARGET_STD,    1621, BIT_CFF,   0, 3, DEFAULT_NONE),
    ROW("CMU_RTESTDNEN",   TARGET_DUMB,   1616, BIT_FIXED, 0, 0, DEFAULT_NONE),
    ROW("CMU_RTESTEN",     TARGET_DUMB,   1614, BIT_FIXED, 0, 0, DEFAULT_NONE),
    ROW("CMU_RTESTUPEN",   TARGET_DUMB,   1615, BIT_FIXED, 0, 0, DEFAULT_NONE),
    ROW("RCRU_URST",       TARGET_DUMB,   1605, BIT_FIXED, 0, 0, DEFAULT_NONE),
    ROW("RPLL_URST",       TARGET_DUMB,   1606, BIT_FIXED, 0, 0, DEFAULT_NONE),
    ROW("RRESET",          TARGET_DUMB,   1607, BIT_FIXED, 0, 0, DEFAULT_NONE),
};
#undef ROW
#undef NUMBERED
// clang-format on

const LC_TARGET* lc_target_of(const std::string& name, uint32_t cff_index) {
  for (const LC_BIT_ROW& row : kLcBitRows) {
    if (name.find(row.word) == std::string::npos) continue;
    if (row.numbered == nullptr) return &row.target;
    for (unsigned i = 0; i < row.num_numbered; ++i)
      if (cff_index >= row.numbered[i].first && cff_index <= row.numbered[i].last) return &row.numbered[i].target;
    FABGEN3_REPORT(row.numbered_report);
    return nullptr;
  }
  FABGEN3_REPORT("Found unknown H_CFF_HIP_LC bit in LC section: " + name);
  return nullptr;
}

}  // namespace

void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_lc_groups(ASMDB_DIE* die) {
  const DEV_ELEMENT_DESC* lc_desc = m_basic_info != nullptr ? m_basic_info->get_element_by_enum(kLcElement) : nullptr;
  // Without the element the groups are still made, with no instance.
  uint32_t count = 0;
  if (FABGEN3_CHECK(lc_desc != nullptr, "lc_desc != NULL") && m_die_info != nullptr)
    count = m_die_info->get_num_instances(lc_desc);
  for (const LC_GROUP_ROW& row : kLcGroups) {
    CERR << row.name << "\n";
    switch (row.kind) {
      case LC_DUMB:
        m_pairs.build_dumb(die, T(row.type), count, 0, row.flag, -1, B(row.block_type));
        break;
      case LC_ENCODED:
        m_pairs.build_typical_encoded_mux(die, T(row.type), count, 0, -1, B(row.block_type), row.width);
        break;
      case LC_MAPPED:
        m_pairs.build_typical_mapped(die, T(row.type), count, 0, -1, B(row.block_type), row.settings, row.width,
                                     code_map_of(row));
        break;
      case LC_STLMAP: {
        CODE_MAP codes = code_map_of(row);
        build_arch_pair_typical_stlmapped(die, T(row.type), count, 0, -1, B(row.block_type), row.width, codes);
        break;
      }
    }
  }
}

void FABGEN3_MOLTA_HSSI_BUILDER::handle_lc_bit(ASMDB_DIE* die, const std::string& name, int bit_address,
                                               uint32_t icd_index, uint32_t cff_index,
                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  const int instance = get_hssi_index(icd_index, block_type, -1);
  const LC_TARGET* target = lc_target_of(name, cff_index);
  if (target == nullptr) return;
  // A number past the bound would be another name's bit, or no bit of the code.
  const bool in_bound =
      target->bound == 0 || FABGEN3_CHECK(cff_index < target->bound, fabgen3_cff_index_bound_text(target->bound));
  if (target->default_rule == DEFAULT_ALWAYS || (target->default_rule == DEFAULT_IF_AT_MOST_1 && cff_index <= 1) ||
      (target->default_rule == DEFAULT_IF_1 && cff_index == 1))
    die->add_default_bit(bit_address);
  // Instance -1: the sub-block could not be placed (reported there).
  if (!in_bound || instance < 0) return;
  uint32_t bit = target->bit;
  if (target->rule == BIT_CFF) bit = cff_index;
  if (target->rule == BIT_CFF_PLUS) bit = cff_index + target->bit;
  if (target->rule == BIT_CFF_LESS) bit = cff_index - target->bit;
  const unsigned at = static_cast<unsigned>(instance);
  for (int type : target->types) {
    if (type == 0) break;
    // A group the build did not make takes nothing.
    switch (target->kind) {
      case TARGET_NONE:
        break;
      case TARGET_DUMB:
        if (ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, T(type), -1, block_type))
          fabgen3_set_dumb_bit(group, bit_address, at);
        break;
      case TARGET_STD:
        if (ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, T(type), -1, block_type))
          fabgen3_set_std_bit(group, bit_address, bit, at, 0);
        break;
      case TARGET_STLMAP:
        if (ASMDB_ARCH_GROUP_STLMAP* group = find_arch_group_stlmap_hssi(die, T(type), -1, block_type, false))
          fabgen3_set_std_bit(group, bit_address, bit, at, 0);
        break;
    }
  }
}
