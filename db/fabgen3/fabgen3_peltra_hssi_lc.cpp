// Two constant tables drive the LC code, tied together by the group type numbers.
// build_hssi_lc_groups walks the first and makes one group per row, sized by the CMU blocks per
// tank, with a default setting where the row has one. handle_lc_bit searches the second by bit
// name and writes the bit's address into one or several of those groups, so the groups must exist
// before any bit is placed. A type's block and kind must agree in both tables: the builder takes
// the block from the row, the bit handler from lc_block_of.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_peltra_hssi_lc"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_peltra_hssi.h"
#include "fabgen3_hssi_lc.h"
// clang-format on

// The PELTRA LC tank: the 42 groups of its CMU (block type 232), PLL (231) and clock divider
// (242), made in the LC-tank container (230) with one instance per such block of a tank, and
// the LC bits of the "$CRAM" LC lines. The code tables and the bit-rule engine are the LC
// engine's, shared with MOLTA; the order, the kinds, the defaults and the bounds are PELTRA's.

#include <string>

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr int kNoCode = FABGEN3_HSSI_PAIRS::NO_CODE;
// LC-tank groups are found through their wrappers.
constexpr FABGEN_AG_SEARCH_TYPE kWrapped = static_cast<FABGEN_AG_SEARCH_TYPE>(2);

// ---------------------------------------------------------------- groups

using LC = FABGEN3_HSSI_LC_KIND;
using TARGET = FABGEN3_HSSI_LC_TARGET_KIND;
using RULE = FABGEN3_HSSI_LC_BIT_RULE;
using DEFAULT = FABGEN3_HSSI_LC_DEFAULT_RULE;
using LC_GROUP_ROW = FABGEN3_HSSI_LC_GROUP_ROW;
using LC_TARGET = FABGEN3_HSSI_LC_TARGET;
using LC_NUMBERED_TARGET = FABGEN3_HSSI_LC_NUMBERED_TARGET;
using LC_BIT_ROW = FABGEN3_HSSI_LC_BIT_ROW;

// A group row and the default setting that follows its group (kNoDefault: none).
constexpr int kNoDefault = -1;
struct PELTRA_LC_ROW {
  // Which fields count depends on the kind: DUMB uses the flag, ENCODED the width, MAPPED the
  // settings count, width and codes, STLMAP the width and codes. For example, 1625 is MAPPED with
  // 26 settings in 4 bits, while 1612 is ENCODED with 2 bits and leaves the settings count at 0.
  LC_GROUP_ROW row;
  // A setting, not a bit code: 2 for group 1620, 3 for the drive selects 1628 to 1639. It is
  // signed so that kNoDefault can be told from setting 0.
  int default_setting;
};

// NAME is pasted into the name of a shared code table, whose address the row keeps. VCCEH_LOW is
// the one table given 0 as its second value here; the others get kNoCode.
#define TABLE(NAME, OTHER) \
  { &FABGEN3_HSSI_LC_##NAME##_CODES, OTHER }
// Filler for DUMB and ENCODED rows, whose build cases never ask for a code map.
constexpr FABGEN3_HSSI_LC_CODE_TABLE kNone = FABGEN3_HSSI_LC_NO_CODES;
// In creation order: the CMU, the PLL, the clock divider.
// clang-format off
const PELTRA_LC_ROW kLcGroups[] = {
    {{"VH_LC_CMU_USE_QUAD_RESET",                       1606, LC::DUMB,    0, 0,  true,  232, kNone}, kNoDefault},
    {{"VH_LC_CMU_RESET_ALL_CMU_DFFS_AND_LOOPFILTER",    1607, LC::DUMB,    0, 0,  false, 232, kNone}, kNoDefault},
    {{"VH_LC_CMU_CLKMUX_PDB",                           1608, LC::DUMB,    0, 0,  true,  232, kNone}, kNoDefault},
    {{"VH_LC_CMU_VCCEH_RVCCHLOW_VCO",                   1609, LC::MAPPED,  1, 34, false, 232, TABLE(VCCEH_LOW, 0)}, kNoDefault},
    {{"VH_LC_CMU_VCCEH_RVCCHLOW_CP",                    1610, LC::MAPPED,  1, 34, false, 232, TABLE(VCCEH_LOW, 0)}, kNoDefault},
    {{"VH_LC_CMU_RESET_LOOPFILTER",                     1605, LC::DUMB,    0, 0,  true,  231, kNone}, kNoDefault},
    {{"VH_LC_PLL_PDB",                                  1611, LC::DUMB,    0, 0,  true,  231, kNone}, kNoDefault},
    {{"VH_LC_PLL_LOOP_FILTER_RIPPLE_C_CTRL",            1612, LC::ENCODED, 2, 0,  false, 231, kNone}, kNoDefault},
    {{"VH_LC_PLL_LOOP_FILTER_RIPPLE_R_CTRL",            1613, LC::STLMAP,  2, 0,  false, 231, TABLE(RIPPLE_R, kNoCode)}, kNoDefault},
    {{"VH_LC_PLL_CHARGE_PUMP_CURRENT_TEST_ENABLE",      1614, LC::DUMB,    0, 0,  true,  231, kNone}, kNoDefault},
    {{"VH_LC_PLL_CHARGE_PUMP_UP_CURRENT_TEST_ENABLE",   1615, LC::DUMB,    0, 0,  true,  231, kNone}, kNoDefault},
    {{"VH_LC_PLL_CHARGE_PUMP_DOWN_CURRENT_TEST_ENABLE", 1616, LC::DUMB,    0, 0,  true,  231, kNone}, kNoDefault},
    {{"VH_LC_PLL_CHARGE_PUMP_CURRENT_CTRL",             1617, LC::MAPPED,  4, 22, false, 231, TABLE(PUMP_CURRENT, kNoCode)}, kNoDefault},
    {{"VH_LC_PLL_CHARGE_PUMP_MODE",                     1618, LC::DUMB,    0, 0,  true,  231, kNone}, kNoDefault},
    {{"VH_LC_PLL_VCO_RANGE",                            1619, LC::MAPPED,  1, 2,  false, 231, TABLE(VCO_RANGE, kNoCode)}, kNoDefault},
    {{"VH_LC_PLL_VOLT_REG_CTRL",                        1620, LC::ENCODED, 3, 0,  false, 231, kNone}, 2},
    {{"VH_LC_PLL_VOLT_REG_OUTPUT",                      1621, LC::MAPPED,  3, 7,  false, 231, TABLE(VOLT_REG_OUTPUT, kNoCode)}, kNoDefault},
    {{"VH_LC_PLL_CRU_CLOCK_SELECT",                     1622, LC::MAPPED,  4, 11, false, 231, TABLE(CRU_CLOCK_SELECT, kNoCode)}, kNoDefault},
    {{"VH_LC_PLL_LOW_SPEED_TEST_SELECT",                1623, LC::ENCODED, 4, 0,  false, 231, kNone}, kNoDefault},
    {{"VH_LC_PLL_VCO_POST_SCALE",                       1624, LC::MAPPED,  2, 9,  false, 231, TABLE(POST_SCALE, kNoCode)}, kNoDefault},
    {{"VH_LC_PLL_MULTIPLY_BY",                          1625, LC::MAPPED,  4, 26, false, 231, TABLE(MULTIPLY_BY, kNoCode)}, kNoDefault},
    {{"VH_LC_PLL_PREDIVIDE_BY",                         1626, LC::MAPPED,  3, 9,  false, 231, TABLE(PREDIVIDE_BY, kNoCode)}, kNoDefault},
    {{"VH_LC_PLL_LOW_GEAR_PASSGATE_VOLT_SELECT",        1627, LC::DUMB,    0, 0,  true,  231, kNone}, kNoDefault},
    {{"VH_LC_CLKDIV_CPULSE_DRIVE_TOP_SELECT",           1628, LC::ENCODED, 2, 0,  false, 242, kNone}, 3},
    {{"VH_LC_CLKDIV_CPULSE_DRIVE_BOTTOM_SELECT",        1629, LC::ENCODED, 2, 0,  false, 242, kNone}, 3},
    {{"VH_LC_CLKDIV_HFCLK_DRIVE_TOP_SELECT",            1630, LC::ENCODED, 2, 0,  false, 242, kNone}, 3},
    {{"VH_LC_CLKDIV_HFCLK_DRIVE_BOTTOM_SELECT",         1631, LC::ENCODED, 2, 0,  false, 242, kNone}, 3},
    {{"VH_LC_CLKDIV_LFCLK_DRIVE_TOP_SELECT",            1632, LC::ENCODED, 2, 0,  false, 242, kNone}, 3},
    {{"VH_LC_CLKDIV_LFCLK_DRIVE_BOTTOM_SELECT",         1633, LC::ENCODED, 2, 0,  false, 242, kNone}, 3},
    {{"VH_LC_CLKDIV_PCLK_DRIVE_TOP_SELECT",             1634, LC::ENCODED, 2, 0,  false, 242, kNone}, 3},
    {{"VH_LC_CLKDIV_PCLK_DRIVE_BOTTOM_SELECT",          1635, LC::ENCODED, 2, 0,  false, 242, kNone}, 3},
    {{"VH_LC_CLKDIV_HCLK_DRIVE_TOP_SELECT",             1636, LC::ENCODED, 2, 0,  false, 242, kNone}, 3},
    {{"VH_LC_CLKDIV_HCLK_DRIVE_BOTTOM_SELECT",          1637, LC::ENCODED, 2, 0,  false, 242, kNone}, 3},
    {{"VH_LC_CLKDIV_GEN2GEN1_DRIVE_TOP_SELECT",         1638, LC::ENCODED, 2, 0,  false, 242, kNone}, 3},
    {{"VH_LC_CLKDIV_GEN2GEN1_DRIVE_BOTTOM_SELECT",      1639, LC::ENCODED, 2, 0,  false, 242, kNone}, 3},
    {{"VH_LC_CLKDIV_PCIE_SW_DRIVE_SELECT",              1640, LC::DUMB,    0, 0,  true,  242, kNone}, kNoDefault},
    {{"VH_LC_CLKDIV_ENABLE_DYNAMIC_DIVIDER",            1641, LC::DUMB,    0, 0,  true,  242, kNone}, kNoDefault},
    {{"VH_LC_CLKDIV_USE_REFCLKIN_SELECT",               1646, LC::ENCODED, 2, 0,  false, 242, kNone}, kNoDefault},
    {{"VH_LC_CLKDIV_CLKGENBUF_PDB",                     1643, LC::DUMB,    0, 0,  true,  242, kNone}, kNoDefault},
    {{"VH_LC_CLKDIV_USE_REFCLK_POST_DIVIDER",           1645, LC::DUMB,    0, 0,  true,  242, kNone}, kNoDefault},
    {{"VH_LC_CLKDIV_USE_VCO_BYPASS",                    1642, LC::DUMB,    0, 0,  true,  242, kNone}, kNoDefault},
    {{"VH_LC_CLKDIV_DIVIDE_BY",                         1644, LC::MAPPED,  1, 6,  false, 242, TABLE(DIVIDE_BY, kNoCode)}, kNoDefault},
};
// clang-format on
#undef TABLE

// The block of an LC group type: the CMU's five, the clock divider's from 1628 up, else the PLL.
int lc_block_of(int type) {
  // 1605 lies just below this range and so falls through to the PLL, block 231, although its name
  // says CMU; its row in kLcGroups says 231 too. A type added to kLcGroups must get the same block
  // here as in its row, or its bits would be looked up in another block.
  if (type >= 1606 && type <= 1610) return 232;
  return type >= 1628 ? 242 : 231;
}

// ---------------------------------------------------------------- LC bits

// clang-format off
const LC_NUMBERED_TARGET kCmuRdiv[] = {
    {2, 2, {TARGET::STD, {1626}, RULE::FIXED, 2, 0, DEFAULT::NONE}},
    {5, 5, {TARGET::STD, {1644}, RULE::FIXED, 0, 0, DEFAULT::NONE}},
};
// One name whose numbers go to unrelated groups, so the number picks the target. Numbers 0 to 5
// each go to three drive selects at once, and in the CFF_LESS rows the operand equals the first
// number of the range. Number 9 supplies bit 3 of the 4-bit group 1617, whose lower three bits
// come from "CMU_RISEL". Numbers 12 to 19 are known but have no group, so they are accepted
// without a write.
const LC_NUMBERED_TARGET kCmuRreserved[] = {
    {0, 1,   {TARGET::STD,  {1629, 1631, 1633}, RULE::CFF,      0, 0, DEFAULT::NONE}},
    {2, 3,   {TARGET::STD,  {1634, 1636, 1638}, RULE::CFF_LESS, 2, 0, DEFAULT::NONE}},
    {4, 5,   {TARGET::STD,  {1635, 1637, 1639}, RULE::CFF_LESS, 4, 0, DEFAULT::NONE}},
    {6, 6,   {TARGET::STD,  {1609},             RULE::FIXED,    0, 0, DEFAULT::NONE}},
    {7, 7,   {TARGET::STD,  {1610},             RULE::FIXED,    0, 0, DEFAULT::NONE}},
    {8, 8,   {TARGET::DUMB, {1645},             RULE::FIXED,    0, 0, DEFAULT::NONE}},
    {9, 9,   {TARGET::STD,  {1617},             RULE::FIXED,    3, 0, DEFAULT::NONE}},
    {10, 10, {TARGET::DUMB, {1642},             RULE::FIXED,    0, 0, DEFAULT::NONE}},
    {11, 11, {TARGET::DUMB, {1627},             RULE::FIXED,    0, 0, DEFAULT::NONE}},
    {12, 19, {TARGET::NONE, {},                 RULE::FIXED,    0, 0, DEFAULT::NONE}},
};
// A row with a single group and no number table. A BOUND of 0 turns the range check off, which
// suits the FIXED rows, where the name's number does not choose the bit. Two names can share a
// group: "CMU_RIQSEL" and "CMU_RREFSEL" each bring two bits of the 4-bit group 1622, the second
// with CFF_PLUS and operand 2.
#define ROW(WORD, KIND, TYPE, BIT_RULE, BIT, BOUND) \
  { WORD, {KIND, {TYPE}, BIT_RULE, BIT, BOUND, DEFAULT::NONE}, nullptr, 0, nullptr }
// The row's own target is only a filler, as the real one comes from the number table. TABLE must
// be an array, not a pointer, for the sizeof division to give its length.
#define NUMBERED(WORD, TABLE, REPORT) \
  { WORD, {TARGET::NONE, {}, RULE::FIXED, 0, 0, DEFAULT::NONE}, TABLE, sizeof TABLE / sizeof TABLE[0], REPORT }
// In test order: the first word the name holds decides, so a word that holds a later one
// comes before it ("CMU_RLCVCOVSEL", "CMU_RLST" before "CMU_RL"). The one-bit "CMU_RCTL" is
// bounded by its width.
const LC_BIT_ROW kLcBitRows[] = {
    ROW("CMU_RCGB_PDB",    TARGET::DUMB,   1643, RULE::FIXED,    0, 0),
    ROW("CMU_RCGB_X_EN",   TARGET::STD,    1646, RULE::CFF,      0, 2),
    ROW("CMU_RCLKMUX_PDB", TARGET::DUMB,   1608, RULE::FIXED,    0, 0),
    {"CMU_RCLKMUX_SEL", {TARGET::STD, {1628, 1630, 1632}, RULE::CFF, 0, 2, DEFAULT::NONE}, nullptr, 0, nullptr},
    ROW("CMU_RCRPLCTRL",   TARGET::STD,    1612, RULE::CFF,      0, 2),
    ROW("CMU_RCRU_PDB",    TARGET::DUMB,   1611, RULE::FIXED,    0, 0),
    ROW("CMU_RCTL",        TARGET::STD,    1619, RULE::CFF,      0, 1),
    NUMBERED("CMU_RDIV", kCmuRdiv, "Unexpected CMU_RDIV index"),
    ROW("CMU_RDYNAMIC_SW", TARGET::DUMB,   1641, RULE::FIXED,    0, 0),
    ROW("CMU_RIQSEL",      TARGET::STD,    1622, RULE::CFF,      0, 2),
    ROW("CMU_RISEL",       TARGET::STD,    1617, RULE::CFF,      0, 3),
    ROW("CMU_RLCVCOVSEL",  TARGET::STD,    1620, RULE::CFF,      0, 3),
    ROW("CMU_RLST",        TARGET::STD,    1623, RULE::CFF,      0, 4),
    ROW("CMU_RL",          TARGET::STD,    1624, RULE::CFF,      0, 2),
    ROW("CMU_RM_SEL",      TARGET::STD,    1626, RULE::CFF,      0, 2),
    ROW("CMU_RM",          TARGET::STD,    1625, RULE::CFF,      0, 4),
    ROW("CMU_RPCIE_SW_EN", TARGET::DUMB,   1640, RULE::FIXED,    0, 0),
    ROW("CMU_RPFDBWCTRL",  TARGET::STLMAP, 1613, RULE::CFF,      0, 2),
    ROW("CMU_RRCP_MODE",   TARGET::DUMB,   1618, RULE::FIXED,    0, 0),
    ROW("CMU_RREFSEL",     TARGET::STD,    1622, RULE::CFF_PLUS, 2, 2),
    NUMBERED("CMU_RRESERVED", kCmuRreserved, "Unexpected CMU_RRESERVED index"),
    ROW("CMU_RRGLA_ISEL",  TARGET::STD,    1621, RULE::CFF,      0, 3),
    ROW("CMU_RTESTDNEN",   TARGET::DUMB,   1616, RULE::FIXED,    0, 0),
    ROW("CMU_RTESTEN",     TARGET::DUMB,   1614, RULE::FIXED,    0, 0),
    ROW("CMU_RTESTUPEN",   TARGET::DUMB,   1615, RULE::FIXED,    0, 0),
    ROW("RCRU_URST",       TARGET::DUMB,   1605, RULE::FIXED,    0, 0),
    ROW("RPLL_URST",       TARGET::DUMB,   1606, RULE::FIXED,    0, 0),
    ROW("RRESET",          TARGET::DUMB,   1607, RULE::FIXED,    0, 0),
    ROW("CMU_RCGB_M_SEL",  TARGET::NONE,   0,    RULE::FIXED,    0, 0),
};
#undef ROW
#undef NUMBERED
// clang-format on

// The report of a bit number outside its bound.
const char* bound_text(unsigned bound) {
  // The report text spells out the limit, so each bound needs its own literal.
  switch (bound) {
    case 1:
      return "(cram_index >= 0) && (cram_index < 1)";
    case 2:
      return "(cram_index >= 0) && (cram_index < 2)";
    case 3:
      return "(cram_index >= 0) && (cram_index < 3)";
    // Stands for a bound of 4, the largest in kLcBitRows; a row with a larger bound needs a case
    // of its own for the report to show the right limit.
    default:
      return "(cram_index >= 0) && (cram_index < 4)";
  }
}

}  // namespace

// Makes the groups strictly in table order, with one builder call per row chosen by its kind. The
// tank and CMU maps must be filled beforehand, since the instance count is taken from their sizes.
void FABGEN3_PELTRA_HSSI_BUILDER::build_hssi_lc_groups(ASMDB_DIE* die) {
  // The CMU blocks of one tank; no tank, no instance.
  const uint32_t tanks = static_cast<uint32_t>(m_gid_to_hssi_lc_tank.size());
  // The PLL and clock divider groups use this CMU count too. The division rounds down: 4 CMUs in 2
  // tanks give 2 instances, and 5 in 2 also give 2. Without tanks the count is 0, but the builder
  // calls below still run.
  const uint32_t count = tanks == 0 ? 0 : static_cast<uint32_t>(m_gid_to_lc_cmu.size()) / tanks;
  for (const PELTRA_LC_ROW& lc : kLcGroups) {
    const LC_GROUP_ROW& row = lc.row;
    CERR << row.name << "\n";
    // A new kind needs its own case here, because a row that matches none would only have its name
    // traced.
    switch (row.kind) {
      case LC::DUMB:
        // The index -1 marks a group that has no index; handle_lc_bit passes the same -1 to find
        // it again. The flag is true for every DUMB row but 1607.
        build_lc_tank_arch_dumb_mux(die, T(row.type), count, row.flag, -1, B(row.block_type));
        break;
      case LC::ENCODED:
        build_lc_tank_arch_typical_encoded_mux(die, T(row.type), count, -1, B(row.block_type), row.width);
        break;
      case LC::MAPPED:
        // The settings count goes before the width, the reverse of their order in the row.
        build_lc_tank_arch_typical_mapped(die, T(row.type), count, -1, B(row.block_type), row.settings, row.width,
                                          fabgen3_hssi_lc_code_map(row));
        break;
      case LC::STLMAP:
        // Takes no settings count, only the width and the code map. 1613 is the one group of this
        // kind, so its bits must go through handle_arch_stlmap.
        build_lc_tank_arch_typical_stlmapped(die, T(row.type), count, -1, B(row.block_type), row.width,
                                             fabgen3_hssi_lc_code_map(row));
        break;
    }
    // Runs after the switch so that the group is already made. The test must come before the cast,
    // which would turn -1 into a huge setting number.
    if (lc.default_setting != kNoDefault)
      set_default_for_ag(die, T(row.type), -1, B(row.block_type), static_cast<unsigned>(lc.default_setting));
  }
}

// Returns true when the name belongs to an LC row, even if nothing was written, and false when no
// row matches, so that the caller can tell an unknown name from one that is dealt with.
bool FABGEN3_PELTRA_HSSI_BUILDER::handle_lc_bit(ASMDB_DIE* die, std::string& name, int bit_address, unsigned icd_index,
                                                int channel_index) {
  // Read before the search, because the numbered rows need it to pick their target. As an unsigned
  // value, a negative result would become very large and fail any nonzero bound.
  const uint32_t n = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
  bool matched = false;
  // Two results come back: matched tells whether a row's word was found in the name, and the
  // pointer gives its target. A null target with matched set is a known name with nowhere to go,
  // which is taken below without a write.
  const LC_TARGET* target = fabgen3_hssi_lc_find_target(kLcBitRows, sizeof kLcBitRows / sizeof kLcBitRows[0], name, n,
                                                        FABGEN3_THIS_FILE, matched);
  if (!matched) return false;
  // A number past the bound would be no bit of the code: one report for the line, no write.
  if (target == nullptr || (target->bound != 0 && !FABGEN3_CHECK(n < target->bound, bound_text(target->bound))))
    return true;
  // Worked out once, as all groups of a target get the same bit. Targets from the number tables
  // have a bound of 0 and skip the check above, since their first and last numbers already limit
  // n.
  const uint32_t bit = fabgen3_hssi_lc_bit_of(*target, n);
  const unsigned channel = static_cast<unsigned>(channel_index);
  // The type list is ended by a 0, so one address can feed several groups: "CMU_RCLKMUX_SEL"
  // number 1 goes to 1628, 1630 and 1632. Targets of kind NONE list no type, and the loop stops at
  // once.
  for (int type : target->types) {
    if (type == 0) break;
    // Looked up per type, because the bit rows carry no block.
    const ASMDB_ARCH_GROUP_BLOCK_TYPE block = B(lc_block_of(type));
    switch (target->kind) {
      case TARGET::NONE:
        break;
      case TARGET::DUMB:
        // A dumb group takes no bit position, so the computed bit is left out.
        handle_arch_dumb(die, bit_address, T(type), block, -1, icd_index, channel, kWrapped);
        break;
      case TARGET::STD:
        // Serves both the ENCODED and the MAPPED groups; codes matter only when the group is
        // built.
        handle_arch_std(die, bit_address, T(type), block, -1, icd_index, channel, bit, kWrapped);
        break;
      case TARGET::STLMAP:
        handle_arch_stlmap(die, bit_address, T(type), block, -1, icd_index, channel, bit, kWrapped);
        break;
    }
  }
  // Also reached when no group was written, as for "CMU_RCGB_M_SEL".
  return true;
}
