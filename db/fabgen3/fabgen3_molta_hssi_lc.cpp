// Builds the arch groups of the LC block and places named configuration bits in them. One table,
// walked in creation order, gives each group's type number, kind, size and block; a second maps
// the words found in bit names to group types and to a bit of their code. The two tables meet
// through the type numbers alone, so a number changed in one has to be changed in the other. The
// groups must have been built before bits are handled, because the handler looks them up in the
// die and sets nothing when one isn't there.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_molta_hssi_lc"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_molta_hssi.h"
#include "fabgen3_bit_writes.h"
#include "fabgen3_hssi_aux.h"
#include "fabgen3_hssi_lc.h"
// clang-format on

// The MOLTA LC block: the 42 groups of its CMU (block type 232, but for the loop-filter
// reset), PLL (231) and clock divider (242), one unindexed group per setting over all LC
// instances, and the LC bits of the "H_CFF_HIP_LC" lines.

namespace {

// The tables hold block and group types as plain integers, and B and T cast them to the
// enumerations at the point of use. The cast checks nothing, so a mistyped number in a table still
// compiles.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
// The number of instances of this element on the die becomes the instance count of all the LC
// groups.
constexpr DEV_ELEMENT_ENUM kLcElement = static_cast<DEV_ELEMENT_ENUM>(697);
// Fills the second place of a code table. The two VCCEH_LOW entries pass 0 there instead.
constexpr int kNoCode = FABGEN3_HSSI_PAIRS::NO_CODE;

// ---------------------------------------------------------------- groups

using LC = FABGEN3_HSSI_LC_KIND;
using TARGET = FABGEN3_HSSI_LC_TARGET_KIND;
using RULE = FABGEN3_HSSI_LC_BIT_RULE;
using DEFAULT = FABGEN3_HSSI_LC_DEFAULT_RULE;
using LC_GROUP_ROW = FABGEN3_HSSI_LC_GROUP_ROW;
using LC_TARGET = FABGEN3_HSSI_LC_TARGET;
using LC_NUMBERED_TARGET = FABGEN3_HSSI_LC_NUMBERED_TARGET;
using LC_BIT_ROW = FABGEN3_HSSI_LC_BIT_ROW;

// Pastes NAME into the name of a shared code list: TABLE(RIPPLE_R, kNoCode) becomes {
// &FABGEN3_HSSI_LC_RIPPLE_R_CODES, kNoCode }.
#define TABLE(NAME, OTHER) \
  { &FABGEN3_HSSI_LC_##NAME##_CODES, OTHER }
// Stands in the DUMB and ENCODED rows. The build asks for a code map for MAPPED and STLMAP rows
// alone, so a row changed to one of those kinds needs a real table in this place.
constexpr FABGEN3_HSSI_LC_CODE_TABLE kNone = FABGEN3_HSSI_LC_NO_CODES;
// In creation order.
// clang-format off
const LC_GROUP_ROW kLcGroups[] = {
    {"VH_LC_CMU_RESET_LOOPFILTER",                     1605, LC::DUMB,    0, 0,  true,  231, kNone},
    {"VH_LC_CMU_USE_QUAD_RESET",                       1606, LC::DUMB,    0, 0,  true,  232, kNone},
    {"VH_LC_CMU_RESET_ALL_CMU_DFFS_AND_LOOPFILTER",    1607, LC::DUMB,    0, 0,  false, 232, kNone},
    {"VH_LC_CMU_CLKMUX_PDB",                           1608, LC::DUMB,    0, 0,  true,  232, kNone},
    {"VH_LC_CMU_VCCEH_RVCCHLOW_VCO",                   1609, LC::MAPPED,  1, 34, false, 232, TABLE(VCCEH_LOW, 0)},
    {"VH_LC_CMU_VCCEH_RVCCHLOW_CP",                    1610, LC::MAPPED,  1, 34, false, 232, TABLE(VCCEH_LOW, 0)},
    {"VH_LC_PLL_PDB",                                  1611, LC::DUMB,    0, 0,  true,  231, kNone},
    {"VH_LC_PLL_LOOP_FILTER_RIPPLE_C_CTRL",            1612, LC::ENCODED, 2, 0,  false, 231, kNone},
    {"VH_LC_PLL_LOOP_FILTER_RIPPLE_R_CTRL",            1613, LC::STLMAP,  2, 0,  false, 231, TABLE(RIPPLE_R, kNoCode)},
    {"VH_LC_PLL_CHARGE_PUMP_CURRENT_TEST_ENABLE",      1614, LC::DUMB,    0, 0,  true,  231, kNone},
    {"VH_LC_PLL_CHARGE_PUMP_UP_CURRENT_TEST_ENABLE",   1615, LC::DUMB,    0, 0,  true,  231, kNone},
    {"VH_LC_PLL_CHARGE_PUMP_DOWN_CURRENT_TEST_ENABLE", 1616, LC::DUMB,    0, 0,  true,  231, kNone},
    {"VH_LC_PLL_CHARGE_PUMP_CURRENT_CTRL",             1617, LC::STLMAP,  4, 0,  false, 231, TABLE(PUMP_CURRENT, kNoCode)},
    {"VH_LC_PLL_CHARGE_PUMP_MODE",                     1618, LC::DUMB,    0, 0,  true,  231, kNone},
    {"VH_LC_PLL_VCO_RANGE",                            1619, LC::MAPPED,  1, 2,  false, 231, TABLE(VCO_RANGE, kNoCode)},
    {"VH_LC_PLL_VOLT_REG_CTRL",                        1620, LC::ENCODED, 3, 0,  false, 231, kNone},
    {"VH_LC_PLL_VOLT_REG_OUTPUT",                      1621, LC::MAPPED,  3, 7,  false, 231, TABLE(VOLT_REG_OUTPUT, kNoCode)},
    {"VH_LC_PLL_CRU_CLOCK_SELECT",                     1622, LC::MAPPED,  4, 11, false, 231, TABLE(CRU_CLOCK_SELECT, kNoCode)},
    {"VH_LC_PLL_LOW_SPEED_TEST_SELECT",                1623, LC::ENCODED, 4, 0,  false, 231, kNone},
    {"VH_LC_PLL_VCO_POST_SCALE",                       1624, LC::STLMAP,  2, 0,  false, 231, TABLE(POST_SCALE, kNoCode)},
    {"VH_LC_PLL_MULTIPLY_BY",                          1625, LC::MAPPED,  4, 26, false, 231, TABLE(MULTIPLY_BY, kNoCode)},
    {"VH_LC_PLL_PREDIVIDE_BY",                         1626, LC::MAPPED,  3, 9,  false, 231, TABLE(PREDIVIDE_BY, kNoCode)},
    {"VH_LC_PLL_LOW_GEAR_PASSGATE_VOLT_SELECT",        1627, LC::DUMB,    0, 0,  true,  231, kNone},
    {"VH_LC_CLKDIV_CPULSE_DRIVE_TOP_SELECT",           1628, LC::ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_CPULSE_DRIVE_BOTTOM_SELECT",        1629, LC::ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_HFCLK_DRIVE_TOP_SELECT",            1630, LC::ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_HFCLK_DRIVE_BOTTOM_SELECT",         1631, LC::ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_LFCLK_DRIVE_TOP_SELECT",            1632, LC::ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_LFCLK_DRIVE_BOTTOM_SELECT",         1633, LC::ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_PCLK_DRIVE_TOP_SELECT",             1634, LC::ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_PCLK_DRIVE_BOTTOM_SELECT",          1635, LC::ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_HCLK_DRIVE_TOP_SELECT",             1636, LC::ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_HCLK_DRIVE_BOTTOM_SELECT",          1637, LC::ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_GEN2GEN1_DRIVE_TOP_SELECT",         1638, LC::ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_GEN2GEN1_DRIVE_BOTTOM_SELECT",      1639, LC::ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_PCIE_SW_DRIVE_SELECT",              1640, LC::DUMB,    0, 0,  true,  242, kNone},
    {"VH_LC_CLKDIV_ENABLE_DYNAMIC_DIVIDER",            1641, LC::DUMB,    0, 0,  true,  242, kNone},
    {"VH_LC_CLKDIV_USE_REFCLKIN_SELECT",               1646, LC::ENCODED, 2, 0,  false, 242, kNone},
    {"VH_LC_CLKDIV_CLKGENBUF_PDB",                     1643, LC::DUMB,    0, 0,  true,  242, kNone},
    {"VH_LC_CLKDIV_USE_REFCLK_POST_DIVIDER",           1645, LC::DUMB,    0, 0,  true,  242, kNone},
    {"VH_LC_CLKDIV_USE_VCO_BYPASS",                    1642, LC::DUMB,    0, 0,  true,  242, kNone},
    {"VH_LC_CLKDIV_DIVIDE_BY",                         1644, LC::MAPPED,  1, 6,  false, 242, TABLE(DIVIDE_BY, kNoCode)},
};
// clang-format on
#undef TABLE

// ---------------------------------------------------------------- LC bits

// clang-format off
const LC_NUMBERED_TARGET kCmuRdiv[] = {
    {2, 2, {TARGET::STD, {1626}, RULE::FIXED, 2, 0, DEFAULT::NONE}},
    {5, 5, {TARGET::STD, {1644}, RULE::FIXED, 0, 0, DEFAULT::NONE}},
};
// The number after this word picks the row, by first and last number, and the rows complete codes
// that other words begin. Number 9 is bit 3 of the four-bit group 1617, whose bits 0 to 2 come
// from "CMU_RISEL". Numbers 2 and 3 feed three two-bit groups at once, so 2 is taken off: number 3
// is bit 1 of 1634, 1636 and 1638. Numbers 12 to 19 are known but have no group.
const LC_NUMBERED_TARGET kCmuRreserved[] = {
    {0, 1,   {TARGET::STD,    {1629, 1631, 1633}, RULE::CFF,      0, 0, DEFAULT::ALWAYS}},
    {2, 3,   {TARGET::STD,    {1634, 1636, 1638}, RULE::CFF_LESS, 2, 0, DEFAULT::ALWAYS}},
    {4, 5,   {TARGET::STD,    {1635, 1637, 1639}, RULE::CFF_LESS, 4, 0, DEFAULT::ALWAYS}},
    {6, 6,   {TARGET::STD,    {1609},             RULE::FIXED,    0, 0, DEFAULT::NONE}},
    {7, 7,   {TARGET::STD,    {1610},             RULE::FIXED,    0, 0, DEFAULT::NONE}},
    {8, 8,   {TARGET::DUMB,   {1645},             RULE::FIXED,    0, 0, DEFAULT::NONE}},
    {9, 9,   {TARGET::STLMAP, {1617},             RULE::FIXED,    3, 0, DEFAULT::NONE}},
    {10, 10, {TARGET::DUMB,   {1642},             RULE::FIXED,    0, 0, DEFAULT::NONE}},
    {11, 11, {TARGET::DUMB,   {1627},             RULE::FIXED,    0, 0, DEFAULT::NONE}},
    {12, 19, {TARGET::NONE,   {},                 RULE::FIXED,    0, 0, DEFAULT::NONE}},
};
// A row with one group type. The last three places, which would name a numbered table, its length
// and its report text, stay empty. A row with several types, such as "CMU_RCLKMUX_SEL", has to be
// written out in full.
#define ROW(WORD, KIND, TYPE, BIT_RULE, BIT, BOUND, DEFAULT_RULE) \
  { WORD, {KIND, {TYPE}, BIT_RULE, BIT, BOUND, DEFAULT_RULE}, nullptr, 0, nullptr }
// A row whose target depends on the number in the name; its own target is left empty and the table
// supplies one. The length comes from sizeof, so TABLE must be the array itself and not a pointer
// to it.
#define NUMBERED(WORD, TABLE, REPORT) \
  { WORD, {TARGET::NONE, {}, RULE::FIXED, 0, 0, DEFAULT::NONE}, TABLE, sizeof TABLE / sizeof TABLE[0], REPORT }
// In test order: the first word the name holds decides, so a word that holds a later one
// comes before it ("CMU_RLCVCOVSEL", "CMU_RLST" before "CMU_RL"). A one-bit code without a
// bound of its own ("CMU_RCTL") is bounded by its width.
const LC_BIT_ROW kLcBitRows[] = {
    ROW("CMU_RCGB_PDB",    TARGET::DUMB,   1643, RULE::FIXED, 0, 0, DEFAULT::NONE),
    ROW("CMU_RCGB_X_EN",   TARGET::STD,    1646, RULE::CFF,   0, 2, DEFAULT::NONE),
    ROW("CMU_RCLKMUX_PDB", TARGET::DUMB,   1608, RULE::FIXED, 0, 0, DEFAULT::NONE),
    {"CMU_RCLKMUX_SEL", {TARGET::STD, {1628, 1630, 1632}, RULE::CFF, 0, 2, DEFAULT::IF_AT_MOST_1}, nullptr, 0, nullptr},
    ROW("CMU_RCRPLCTRL",   TARGET::STD,    1612, RULE::CFF,   0, 2, DEFAULT::NONE),
    ROW("CMU_RCRU_PDB",    TARGET::DUMB,   1611, RULE::FIXED, 0, 0, DEFAULT::NONE),
    ROW("CMU_RCTL",        TARGET::STD,    1619, RULE::CFF,   0, 1, DEFAULT::NONE),
    NUMBERED("CMU_RDIV", kCmuRdiv, "Unexpected CMU_RDIV index"),
    ROW("CMU_RDYNAMIC_SW", TARGET::DUMB,   1641, RULE::FIXED, 0, 0, DEFAULT::NONE),
    ROW("CMU_RIQSEL",      TARGET::STD,    1622, RULE::CFF,   0, 2, DEFAULT::NONE),
    ROW("CMU_RISEL",       TARGET::STLMAP, 1617, RULE::CFF,   0, 3, DEFAULT::NONE),
    ROW("CMU_RLCVCOVSEL",  TARGET::STD,    1620, RULE::CFF,   0, 3, DEFAULT::IF_1),
    ROW("CMU_RLST",        TARGET::STD,    1623, RULE::CFF,   0, 4, DEFAULT::NONE),
    ROW("CMU_RL",          TARGET::STLMAP, 1624, RULE::CFF,   0, 2, DEFAULT::NONE),
    ROW("CMU_RM_SEL",      TARGET::STD,    1626, RULE::CFF,   0, 2, DEFAULT::NONE),
    ROW("CMU_RM",          TARGET::STD,    1625, RULE::CFF,   0, 4, DEFAULT::NONE),
    ROW("CMU_RPCIE_SW_EN", TARGET::DUMB,   1640, RULE::FIXED, 0, 0, DEFAULT::NONE),
    ROW("CMU_RPFDBWCTRL",  TARGET::STLMAP, 1613, RULE::CFF,   0, 2, DEFAULT::NONE),
    ROW("CMU_RRCP_MODE",   TARGET::DUMB,   1618, RULE::FIXED, 0, 0, DEFAULT::NONE),
    ROW("CMU_RREFSEL",     TARGET::STD,    1622, RULE::CFF_PLUS, 2, 2, DEFAULT::NONE),
    NUMBERED("CMU_RRESERVED", kCmuRreserved, "Unexpected CMU_RRESERVED index"),
    ROW("CMU_RRGLA_ISEL",  TARGET::STD,    1621, RULE::CFF,   0, 3, DEFAULT::NONE),
    ROW("CMU_RTESTDNEN",   TARGET::DUMB,   1616, RULE::FIXED, 0, 0, DEFAULT::NONE),
    ROW("CMU_RTESTEN",     TARGET::DUMB,   1614, RULE::FIXED, 0, 0, DEFAULT::NONE),
    ROW("CMU_RTESTUPEN",   TARGET::DUMB,   1615, RULE::FIXED, 0, 0, DEFAULT::NONE),
    ROW("RCRU_URST",       TARGET::DUMB,   1605, RULE::FIXED, 0, 0, DEFAULT::NONE),
    ROW("RPLL_URST",       TARGET::DUMB,   1606, RULE::FIXED, 0, 0, DEFAULT::NONE),
    ROW("RRESET",          TARGET::DUMB,   1607, RULE::FIXED, 0, 0, DEFAULT::NONE),
};
#undef ROW
#undef NUMBERED
// clang-format on

}  // namespace

// Walks kLcGroups once and hands each row to the pair builder for its kind. The rows carry no
// sub-index and no local count, so each call passes -1 and 0 for them; handle_lc_bit looks the
// groups up with the same -1.
void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_lc_groups(ASMDB_DIE* die) {
  // Both the basic info and the element may be absent; either case ends in a null descriptor,
  // which the check below reports.
  const DEV_ELEMENT_DESC* lc_desc = m_basic_info != nullptr ? m_basic_info->get_element_by_enum(kLcElement) : nullptr;
  // Without the element the groups are still made, with no instance.
  uint32_t count = 0;
  // The check stands first so that a missing element is reported even when there is no die info to
  // count in.
  if (FABGEN3_CHECK(lc_desc != nullptr, "lc_desc != NULL") && m_die_info != nullptr)
    count = m_die_info->get_num_instances(lc_desc);
  // The order of the rows is the order in which the groups are created, and it isn't the order of
  // the type numbers: 1646 comes before 1643, and 1645 before 1642.
  for (const LC_GROUP_ROW& row : kLcGroups) {
    CERR << row.name << "\n";
    switch (row.kind) {
      case LC::DUMB:
        // A dumb group has a single on/off meaning, so the row's flag is passed where the other
        // kinds pass a width.
        m_pairs.build_dumb(die, T(row.type), count, 0, row.flag, -1, B(row.block_type));
        break;
      case LC::ENCODED:
        // The width is enough here, as an encoded group needs no code map.
        m_pairs.build_typical_encoded_mux(die, T(row.type), count, 0, -1, B(row.block_type), row.width);
        break;
      case LC::MAPPED:
        // The number of settings may be larger than the width can tell apart: 1625 has 26 settings
        // on 4 bits, so the code map decides which of them have a pattern.
        m_pairs.build_typical_mapped(die, T(row.type), count, 0, -1, B(row.block_type), row.settings, row.width,
                                     fabgen3_hssi_lc_code_map(row));
        break;
      case LC::STLMAP: {
        CODE_MAP codes = fabgen3_hssi_lc_code_map(row);
        // Unlike the mapped kind this one gets no number of settings, just the width and the map.
        build_arch_pair_typical_stlmapped(die, T(row.type), count, 0, -1, B(row.block_type), row.width, codes);
        break;
      }
    }
  }
}

// Finds the target for a bit by the words in its name, checks the number, then sets the bit in
// each group type the target lists. The caller passes the block type, and it must be the one the
// group was built on, such as 231 for type 1605, or the lookup asks for a group that wasn't made.
void FABGEN3_MOLTA_HSSI_BUILDER::handle_lc_bit(ASMDB_DIE* die, const std::string& name, int bit_address,
                                               uint32_t icd_index, uint32_t cff_index,
                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  // The -1 stands where per-channel blocks pass a channel; an LC block is placed by its quad index
  // and block type alone.
  const int instance = get_hssi_index(icd_index, block_type, -1);
  const LC_TARGET* target =
      fabgen3_hssi_lc_target_of(kLcBitRows, sizeof kLcBitRows / sizeof kLcBitRows[0], name, cff_index,
                                "Found unknown H_CFF_HIP_LC bit in LC section: ", FABGEN3_THIS_FILE);
  // A name without a target ends here, before a default bit or a group is touched.
  if (target == nullptr) return;
  // A number past the bound would be another name's bit, or no bit of the code.
  const bool in_bound =
      target->bound == 0 || FABGEN3_CHECK(cff_index < target->bound, fabgen3_cff_index_bound_text(target->bound));
  // Comes before the return below, so the default bit is recorded even when the number is past its
  // bound or the instance is negative.
  if (fabgen3_hssi_lc_adds_default_bit(*target, cff_index)) die->add_default_bit(bit_address);
  // Instance -1: the sub-block could not be placed (reported there).
  if (!in_bound || instance < 0) return;
  // Turns the number in the name into a bit of the group's code by the target's rule.
  // "CMU_RREFSEL" has CFF_PLUS with 2, so its number 1 is bit 3 of type 1622, whose bits 0 and 1
  // belong to "CMU_RIQSEL".
  const uint32_t bit = fabgen3_hssi_lc_bit_of(*target, cff_index);
  // The cast can't wrap, since negative instances have returned above.
  const unsigned at = static_cast<unsigned>(instance);
  // One bit may drive several groups: "CMU_RCLKMUX_SEL" sets the same bit number in 1628, 1630 and
  // 1632.
  for (int type : target->types) {
    // The unused places of the list are zero, so the first zero ends it. Type 0 can therefore not
    // be used as a target.
    if (type == 0) break;
    // A group the build did not make takes nothing.
    switch (target->kind) {
      // Targets without a group have an empty type list and leave the loop before the switch; the
      // case completes the list of kinds.
      case TARGET::NONE:
        break;
      case TARGET::DUMB:
        if (ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, T(type), -1, block_type))
          fabgen3_set_dumb_bit(group, bit_address, at);
        break;
      case TARGET::STD:
        if (ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, T(type), -1, block_type))
          fabgen3_set_std_bit(group, bit_address, bit, at, 0);
        break;
      case TARGET::STLMAP:
        // Found by another lookup than the other two kinds, but filled through the same setter as
        // a standard group, with the same bit number and instance.
        if (ASMDB_ARCH_GROUP_STLMAP* group = find_arch_group_stlmap_hssi(die, T(type), -1, block_type, false))
          fabgen3_set_std_bit(group, bit_address, bit, at, 0);
        break;
    }
  }
}
