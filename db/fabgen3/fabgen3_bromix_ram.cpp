// Turns tables of RAM configuration groups into group objects on a die, then fills their mux
// entries with bit addresses while an RBA file is read. The build half works on a
// FABGEN3_RAM_BUILD: each table row gives type, index range, mux shape, sizes, codes and default,
// and one generic routine makes the group and hands it to the die. The read half works on a
// FABGEN3_RAM_READ: it maps a control bit, clock destination, input line or content cell to a
// group and setting, and stores the address there. The die links the two halves, so building has
// to come first: fabgen3_ram_set_bit drops an address without a report when its group is absent.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_ram"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_ram.h"

#include <climits>
#include <cstring>
#include <string>

#include "fabgen3_index_cache_holders.h"

// Reports go out under the calling builder's path.
#define RAM_REPORT(PATH, TEXT) MSG_INTERNAL_ERROR::report((TEXT), "FABGEN3", (PATH), __LINE__)
// Yields the outcome of the condition, so a caller can report and bail out in one expression. The
// condition is evaluated once, and the text only when it fails.
#define RAM_CHECK(PATH, COND, TEXT) ((COND) ? true : (RAM_REPORT(PATH, TEXT), false))

namespace {

// Information-tree node types.
constexpr int DIRT_DEVICE = 63;
constexpr int DIRT_CONSTANT = 27;
constexpr int DIRT_EAB = 58;
constexpr int DIRT_FAST_MUX_TERM = 176;
constexpr int DIRT_ESB_BIT_COLS = 209;
constexpr int DIRT_ESB_BIT_ROWS = 210;

ASMDB_ARCH_GROUP_TYPE group_type(int type) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(type); }

// Row sizes stay symbolic until a build supplies T: size_of turns fixed(4) into 4 for every T, and
// t_plus(13) into 19 when T is 6.
constexpr FABGEN3_RAM_SIZE fixed(unsigned n) { return {n, false}; }
constexpr FABGEN3_RAM_SIZE t_plus(unsigned n) { return {n, true}; }

// Short names for the tables below.
constexpr FABGEN3_RAM_LOG NAME = RAM_LOG_NAME;
constexpr FABGEN3_RAM_LOG INDEX = RAM_LOG_NAME_INDEX;
constexpr FABGEN3_RAM_LOG WHOLE = RAM_LOG_WHOLE;
constexpr int NO_DEFAULT = RAM_NO_DEFAULT;
// Resolved to settings - 1 when the group is built, so the default of a mux sized by T moves with
// T.
constexpr int LAST = RAM_LAST_SETTING;
constexpr FABGEN3_RAM_CODES NO_CODES = RAM_NO_CODES;

// ---------------------------------------------------------------- codes

const int WRITE_OPTION_CODES[] = {-2, 0, 0, 1};
// Setting 0 sets the bit, setting 1 clears it.
const int TWO_WAY_CODES[] = {1, 0};

// Entry s is the value stored for setting s of the aux mux. In each wide and narrow pair 0 and -5
// trade places: the A tables do so at settings 0 and 2, the B tables at 1 and 3. An edit to one
// table therefore needs its partner checked as well.
const int CE_SELECT_A_WIDE_CODES[] = {0, -2, -5, -2};
const int CE_SELECT_A_NARROW_CODES[] = {-5, -2, 0, -2};
const int CE_SELECT_B_WIDE_CODES[] = {-2, 0, -2, -5};
const int CE_SELECT_B_NARROW_CODES[] = {-2, -5, -2, 0};
const int CE_SELECT_OUTPUT_A_CODES[] = {0, -2, -2, -2};
const int CE_SELECT_OUTPUT_B_CODES[] = {-2, 0, -2, -2};

// The fast-mux codes are those of T = 6: settings 0 to 18.
const int CLEAR_FAST_CODES[] = {-2, -2, -2, -2, -2, -2, 0, 1, -2, -2, -2, -2, 6, 10, 18, 34, 66, 130, 2};
// The largest code, 130, needs 8 bits, which is just what t_plus(2) gives the mux when T is 6.
// Setting 18 is the last one at that T, so it is also the default that LAST picks, with code 2.
const int CLOCK_FAST_CODES[] = {0, 1, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, 6, 10, 18, 34, 66, 130, 2};
// Settings 12 to 18 all share code 2, so two fixed bits are enough here whatever T is; only the
// number of settings grows with T.
const int RE_FAST_CODES[] = {-2, -2, -2, -2, -2, -2, -2, -2, 0, -2, 1, -2, 2, 2, 2, 2, 2, 2, 2};
const int WE_FAST_CODES[] = {-2, -2, -2, -2, -2, -2, -2, -2, -2, 0, -2, 1, 2, 2, 2, 2, 2, 2, 2};
// The low table serves indexes 0 and 1 of group type 578 and the high table indexes 2 and 3. They
// differ only in which two of the twelve settings carry codes 0 and 1: 2 and 3 in the low one, 4
// and 5 in the high one.
const int CE_FAST_LOW_CODES[] = {-2, -2, 0, 1, -2, -2, -2, -2, -2, -2, -2, -2};
const int CE_FAST_HIGH_CODES[] = {-2, -2, -2, -2, 0, 1, -2, -2, -2, -2, -2, -2};

const int HIGH_SPEED_CODES[] = {1, 0};

// ---------------------------------------------------------------- shared group tables

// clang-format off
const FABGEN3_RAM_GROUP_ROW SELECT_ROWS[] = {
    {"RAM_WRITE_OPTION", NAME, 655, -1, -1, RAM_CODED, fixed(1), fixed(4), fabgen3_ram_codes(WRITE_OPTION_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_WRITE_OPTION_B", NAME, 656, -1, -1, RAM_CODED, fixed(1), fixed(4), fabgen3_ram_codes(WRITE_OPTION_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_USE_CLR_READ_ADDRESS", NAME, 630, -1, -1, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_USE_CLR_READ_ADDRESS_B", NAME, 631, -1, -1, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_USE_CLR_DATA_OUT", NAME, 634, -1, -1, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_USE_CLR_DATA_OUT_B", NAME, 635, -1, -1, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_SELECT_CLR_DATA_OUT", NAME, 618, -1, -1, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_SELECT_CLR_DATA_OUT_B", NAME, 619, -1, -1, RAM_CODED, fixed(1), fixed(2), fabgen3_ram_codes(TWO_WAY_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_SELECT_CLR_READ_ADDRESS_B", NAME, 620, -1, -1, RAM_CODED, fixed(1), fixed(2), fabgen3_ram_codes(TWO_WAY_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_SELECT_CLK_DATA_OUT", NAME, 599, -1, -1, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, 1, false, RAM_ALWAYS},
    {"RAM_SELECT_CLK_DATA_OUT_B", NAME, 600, -1, -1, RAM_CODED, fixed(1), fixed(2), fabgen3_ram_codes(TWO_WAY_CODES), 1, false, RAM_ALWAYS},
    {"RAM_SELECT_CLK_READ_ENABLE_B", NAME, 602, 0, 0, RAM_CODED, fixed(1), fixed(2), fabgen3_ram_codes(TWO_WAY_CODES), 1, false, RAM_ALWAYS},
    {"RAM_SELECT_CLK_READ_ENABLE_B", NAME, 602, 1, 1, RAM_DECISION, fixed(0), fixed(2), NO_CODES, 1, true, RAM_ALWAYS},
    {"RAM_SELECT_CLK_READ_ADDRESS_B", NAME, 601, 0, 0, RAM_CODED, fixed(1), fixed(2), fabgen3_ram_codes(TWO_WAY_CODES), 1, false, RAM_ALWAYS},
    {"RAM_SELECT_CLK_BYTE_ENABLE_DATA_B", NAME, 604, -1, -1, RAM_CODED, fixed(1), fixed(2), fabgen3_ram_codes(TWO_WAY_CODES), 1, false, RAM_ALWAYS},
};

// Types 610 and 612 use the even indexes 0 and 2, types 611 and 613 the odd indexes 1 and 3. The
// first index of each type has a mux of width 2 and the second one of width 1. SEC_ROWS addresses
// the groups by these same indexes, so the two tables have to change together.
const FABGEN3_RAM_GROUP_ROW CE_SELECT_ROWS[] = {
    {"RAM_CE_SELECT_INPUT\t", NAME, 610, 0, 0, RAM_ONE_HOT, fixed(2), fixed(4), fabgen3_ram_codes(CE_SELECT_A_WIDE_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_CE_SELECT_INPUT\t", NAME, 610, 2, 2, RAM_ONE_HOT, fixed(1), fixed(4), fabgen3_ram_codes(CE_SELECT_A_NARROW_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_CE_SELECT_INPUT_B\t", NAME, 611, 1, 1, RAM_ONE_HOT, fixed(2), fixed(4), fabgen3_ram_codes(CE_SELECT_B_WIDE_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_CE_SELECT_INPUT_B\t", NAME, 611, 3, 3, RAM_ONE_HOT, fixed(1), fixed(4), fabgen3_ram_codes(CE_SELECT_B_NARROW_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_CE_SELECT_CORE\t", NAME, 612, 0, 0, RAM_ONE_HOT, fixed(2), fixed(4), fabgen3_ram_codes(CE_SELECT_A_WIDE_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_CE_SELECT_CORE\t", NAME, 612, 2, 2, RAM_ONE_HOT, fixed(1), fixed(4), fabgen3_ram_codes(CE_SELECT_A_NARROW_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_CE_SELECT_CORE_B\t", NAME, 613, 1, 1, RAM_ONE_HOT, fixed(2), fixed(4), fabgen3_ram_codes(CE_SELECT_B_WIDE_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_CE_SELECT_CORE_B\t", NAME, 613, 3, 3, RAM_ONE_HOT, fixed(1), fixed(4), fabgen3_ram_codes(CE_SELECT_B_NARROW_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_ENABLE_CE_SELECT_OUTPUT\t", NAME, 614, -1, -1, RAM_ONE_HOT, fixed(1), fixed(4), fabgen3_ram_codes(CE_SELECT_OUTPUT_A_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_CE_SELECT_OUTPUT_B\t", NAME, 615, -1, -1, RAM_ONE_HOT, fixed(1), fixed(4), fabgen3_ram_codes(CE_SELECT_OUTPUT_B_CODES), NO_DEFAULT, false, RAM_ALWAYS},
};

const FABGEN3_RAM_GROUP_ROW OUTPUT_REGISTER_ROWS[] = {
    {"RAM_REG_DATA_OUT", NAME, 593, -1, -1, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_REG_DATA_OUT_B", NAME, 594, -1, -1, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
};

// Rows are built from top to bottom, and a row with a range adds all its indexes before the next
// row starts. Types 605 and 578 are split into single-index rows so that they alternate: 605 index
// 0, 578 index 0, 605 index 1 and so on. Rows holding a t_plus size drop out when the build has no
// T.
const FABGEN3_RAM_GROUP_ROW FAST_MUX_ROWS[] = {
    {"RAM_CLEAR_INVERT\t", INDEX, 587, 0, 1, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_CE_INVERT\t", INDEX, 586, 0, 3, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_CLOCK_INVERT\t", INDEX, 588, 0, 1, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_WRITE_ENABLE_INVERT", NAME, 590, 0, 1, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, 1, false, RAM_ALWAYS},
    {"RAM_READ_ENABLE_INVERT", NAME, 589, 0, 1, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, 1, false, RAM_ALWAYS},
    {"RAM_ENABLE_CLEAR", NAME, 579, -1, -1, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, 0, true, RAM_ALWAYS},
    {"RAM_ENABLE_CLEAR_B", NAME, 580, -1, -1, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, 0, true, RAM_ALWAYS},
    {"RAM_CLEAR_FAST_MUX\t", INDEX, 581, 0, 1, RAM_CODED, t_plus(2), t_plus(13), fabgen3_ram_codes(CLEAR_FAST_CODES), LAST, false, RAM_ALWAYS},
    {"RAM_CLOCK_FAST_MUX\t", INDEX, 582, 0, 1, RAM_CODED, t_plus(2), t_plus(13), fabgen3_ram_codes(CLOCK_FAST_CODES), LAST, false, RAM_ALWAYS},
    {"RAM_ENABLE_CE", NAME, 605, 0, 0, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, 0, true, RAM_ALWAYS},
    {"RAM_CE_FAST_MUX\t", INDEX, 578, 0, 0, RAM_CODED, fixed(1), fixed(12), fabgen3_ram_codes(CE_FAST_LOW_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_ENABLE_CE", NAME, 605, 1, 1, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, 0, true, RAM_ALWAYS},
    {"RAM_CE_FAST_MUX\t", INDEX, 578, 1, 1, RAM_CODED, fixed(1), fixed(12), fabgen3_ram_codes(CE_FAST_LOW_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_ENABLE_CE", NAME, 605, 2, 2, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, 0, true, RAM_ALWAYS},
    {"RAM_CE_FAST_MUX\t", INDEX, 578, 2, 2, RAM_CODED, fixed(1), fixed(12), fabgen3_ram_codes(CE_FAST_HIGH_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_ENABLE_CE", NAME, 605, 3, 3, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, 0, true, RAM_ALWAYS},
    {"RAM_CE_FAST_MUX\t", INDEX, 578, 3, 3, RAM_CODED, fixed(1), fixed(12), fabgen3_ram_codes(CE_FAST_HIGH_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_RE_FAST_MUX\t", NAME, 583, 0, 1, RAM_CODED, fixed(2), t_plus(13), fabgen3_ram_codes(RE_FAST_CODES), LAST, false, RAM_ALWAYS},
    {"RAM_WE_FAST_MUX\t", NAME, 584, 0, 1, RAM_CODED, fixed(2), t_plus(13), fabgen3_ram_codes(WE_FAST_CODES), LAST, false, RAM_ALWAYS},
    {"RAM_WERE_FAST_MUX\t", NAME, 585, 0, 1, RAM_SIMPLE, fixed(0), t_plus(0), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
};

const FABGEN3_RAM_GROUP_ROW LATCH_ROWS[] = {
    {"RAM_USE_CLR_DATA_OUT_LATCH", NAME, 636, -1, -1, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_USE_CLR_DATA_OUT_LATCH_B", NAME, 637, -1, -1, RAM_ENCODED, fixed(1), fixed(0), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
};

// WHOLE prints the name as it stands, with no line end added, so the name has to carry its own
// newline. The default is setting 1, whose code is 0.
const FABGEN3_RAM_GROUP_ROW HIGH_SPEED_ROW[] = {
    {"RAM_HIGH_SPEED_LOW_POWER\n", WHOLE, 662, -1, -1, RAM_CODED, fixed(2), fixed(2), fabgen3_ram_codes(HIGH_SPEED_CODES), 1, false, RAM_ALWAYS},
};
// clang-format on

ASMDB_ARCH_GROUP_CALC* new_calc_group(const FABGEN3_RAM_BUILD& build, int type, unsigned slots, int index) {
  // The slots argument is 1 for table rows and 2 for input groups, whose two stages go into slots
  // 0 and 1. The two null muxes are cast because a bare nullptr passed through FABGEN3_NEW might
  // not take on the pointer type needed.
  return FABGEN3_NEW(ASMDB_ARCH_GROUP_CALC, group_type(type), build.block_info, slots, index, 1u,
                     static_cast<ASMDB_LABELED_SIMPLE_MUX*>(nullptr), static_cast<ASMDB_LABELED_SIMPLE_MUX*>(nullptr),
                     build.block_type);
}

// Decides whether a row takes part in this build. The tables above all say RAM_ALWAYS, so the
// other cases matter only for rows passed in by a caller. RAM_IF_EARLY and RAM_IF_LATER exclude
// each other, which lets one table hold two variants of a group.
bool row_applies(const FABGEN3_RAM_BUILD& build, FABGEN3_RAM_WHEN when) {
  switch (when) {
    case RAM_ALWAYS:
      return true;
    case RAM_IF_EARLY:
      return !build.later;
    case RAM_IF_LATER:
      return build.later;
    case RAM_IF_KNOWN:
      return build.known;
  }
  // A value outside the enumeration leaves the row out.
  return false;
}

// Meaningful for a t_plus size only when build.has_t is set. fabgen3_ram_build_groups tests that
// first, and fabgen3_ram_read_build_tree accepts T only if T + 13 fits in 32 bits, so a base above
// 13 would need that limit raised.
unsigned size_of(const FABGEN3_RAM_BUILD& build, FABGEN3_RAM_SIZE size) {
  return size.base + (size.plus_t ? build.t : 0u);
}

// The content mux: columns x rows from the block's constant node. Without a size node, or
// with a product beyond 32 bits, the group gets no mux.
void add_content_mux(const FABGEN3_RAM_BUILD& build, ASMDB_ARCH_GROUP_MUXED* group) {
  // Both nodes are looked up before either result is tested, so that two missing nodes give two
  // reports.
  ASMDB_DIRT* cols_dirt =
      fabgen3_ram_dirt_child(build.constant_dirt, DIRT_ESB_BIT_COLS, "temp_dirt != NULL", build.path);
  ASMDB_DIRT* rows_dirt =
      fabgen3_ram_dirt_child(build.constant_dirt, DIRT_ESB_BIT_ROWS, "temp_dirt != NULL", build.path);
  if (cols_dirt == nullptr || rows_dirt == nullptr) return;
  // Widening the first factor makes the product 64 bits wide. In 32 bits, 65536 columns by 65536
  // rows would wrap to 0 and pass the check below.
  const unsigned long long num_bits =
      static_cast<unsigned long long>(cols_dirt->get_int_data(0)) * rows_dirt->get_int_data(0);
  if (!RAM_CHECK(build.path, num_bits <= UINT_MAX, "num_esb_bit_cols * num_esb_bit_rows <= UINT_MAX")) return;
  const ASMDB_RAM_MUX content(static_cast<unsigned>(num_bits));
  group->add_mux(&content, 0);
}

}  // namespace

// Makes one group from one row: log line, group, mux, default, then the hand-over to the die. It
// does not look at row.when or build.has_t, so a caller that comes here without
// fabgen3_ram_build_groups has to make those tests itself.
void fabgen3_ram_build_group(const FABGEN3_RAM_BUILD& build, const FABGEN3_RAM_GROUP_ROW& row, int index) {
  switch (row.log) {
    case RAM_LOG_NONE:
      break;
    case RAM_LOG_NAME:
      CERR << row.name << "\n";
      break;
    case RAM_LOG_NAME_INDEX:
      CERR << row.name << index << "\n";
      break;
    case RAM_LOG_WHOLE:
      CERR << row.name;
      break;
  }
  // Computed for every shape, though not every shape uses them: an encoded mux takes only bits, a
  // simple mux only settings, and the bank, decision and content muxes neither. A LAST default
  // still reads settings.
  const unsigned bits = size_of(build, row.bits);
  const unsigned settings = size_of(build, row.settings);
  ASMDB_ARCH_GROUP_BASE* added = nullptr;
  // A dumb group has no mux, so the codes, sizes and arch_false of its row have no effect. A
  // default setting is still honoured.
  if (row.shape == RAM_DUMB_TRUE || row.shape == RAM_DUMB_FALSE) {
    added = FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, group_type(row.type), 1u, row.shape == RAM_DUMB_TRUE, index,
                        build.block_type);
  } else {
    // Both kinds are held through their common muxed base, so the switch below serves either. The
    // cast on the first branch gives the conditional expression one pointer type.
    ASMDB_ARCH_GROUP_MUXED* group =
        build.group_kind == RAM_GROUPS_STD
            ? static_cast<ASMDB_ARCH_GROUP_MUXED*>(
                  FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), 1u, 1u, index, build.block_type))
            : new_calc_group(build, row.type, 1, index);
    added = group;
    switch (row.shape) {
      case RAM_ENCODED: {
        const ASMDB_ENCODED_MUX mux(bits);
        group->add_mux(&mux, 0);
        break;
      }
      case RAM_BANK: {
        const ASMDB_ENCODED_BANK_MUX mux(1, 2);
        group->add_mux(&mux, 0);
        break;
      }
      case RAM_CODED:
      case RAM_ONE_HOT: {
        // The one aux mux is given both to the mapped mux, which is built around it, and to the
        // group. It has to be added to the group before the codes are written, because the writes
        // go through the group. With CE_SELECT_A_WIDE_CODES, for example, setting 2 receives -5.
        ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, settings);
        if (row.shape == RAM_CODED) {
          const ASMDB_MAPPED_ENCODED_MUX mux(bits, aux);
          group->add_mux(&mux, 0);
        } else {
          const ASMDB_MAPPED_SIMPLE_MUX mux(bits, aux);
          group->add_mux(&mux, 0);
        }
        group->add_aux_mux(aux, 0);
        // Codes only where the aux mux has the setting: a table written for another T may
        // name more settings than the mux holds.
        for (unsigned s = 0; s < row.codes.count && s < settings; ++s)
          group->set_aux_mux_bit_value(row.codes.codes[s], s, 0);
        break;
      }
      case RAM_DECISION: {
        const ASMDB_DECISION_MUX mux(false, true);
        group->add_mux(&mux, 0);
        // Entry 1 of the first stage is missing (-3): instance 0, slot 0 in either kind.
        if (ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std())
          std_group->set_mux_bit_value(-3, 1, 0, 0);
        else if (ASMDB_ARCH_GROUP_CALC* calc_group = group->cast_to_calc())
          calc_group->set_mux_bit_value(-3, 1, 0, 0);
        break;
      }
      case RAM_SIMPLE: {
        const ASMDB_SIMPLE_MUX mux(settings);
        group->add_mux(&mux, 0);
        break;
      }
      case RAM_CONTENT:
        add_content_mux(build, group);
        break;
      // These shapes took the branch without a mux above; the cases are here so that the switch
      // names every shape.
      case RAM_DUMB_TRUE:
      case RAM_DUMB_FALSE:
        break;
    }
    if (row.arch_false) group->set_mux_arch_value(false, 0);
  }
  ASMDB_DEFAULT_MUX_SETTING* default_setting = nullptr;
  if (row.default_setting != RAM_NO_DEFAULT) {
    const bool last = row.default_setting == RAM_LAST_SETTING;
    // With no settings at all, settings - 1 would wrap to the largest unsigned value, so a LAST
    // row then gets no default. With T at 6, t_plus(13) gives 19 settings and the default becomes
    // 18.
    if (!last || (settings > 0 && settings - 1 <= INT_MAX)) {
      const int setting = last ? static_cast<int>(settings - 1) : row.default_setting;
      default_setting = FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, added, setting);
    }
  }
  // Only one of the two add_default_group calls can run. The builder picks through
  // default_after_group whether the die receives the default before or after the group; the group
  // object exists by now in both cases, since the default refers to it.
  if (default_setting != nullptr && !build.default_after_group) build.die->add_default_group(default_setting);
  build.die->add_arch_group(added);
  if (default_setting != nullptr && build.default_after_group) build.die->add_default_group(default_setting);
}

// Builds the two-stage input groups, one per position with both ends of the range included. The
// index counts from index_base: positions 5 to 7 with a base of 5 give indexes 0 to 2.
void fabgen3_ram_build_input_groups(const FABGEN3_RAM_BUILD& build, const FABGEN3_RAM_INPUT_ROW* rows,
                                    std::size_t num_rows, unsigned first_stage_width, unsigned num_lines) {
  for (std::size_t r = 0; r < num_rows; ++r) {
    const FABGEN3_RAM_INPUT_ROW& row = rows[r];
    for (unsigned p = row.first_position; p <= row.last_position; ++p) {
      const int index = static_cast<int>(p - row.index_base);
      CERR << row.name << index << "\n";
      ASMDB_ARCH_GROUP_CALC* group = new_calc_group(build, row.type, 2, index);
      // The aux and selection muxes have one entry per line. For a given line the aux entry names
      // the first-stage setting and the selection entry names the second-stage input;
      // fabgen3_ram_write_first_stage fills both.
      ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lines);
      const ASMDB_MAPPED_SIMPLE_MUX first_stage(first_stage_width, aux);
      group->add_mux(&first_stage, 0);
      group->add_aux_mux(aux, 0);
      group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lines), 0);
      // Three inputs, matching the three line indexes that fabgen3_ram_write_first_stage takes for
      // one setting.
      const ASMDB_SIMPLE_MUX second_stage(3);
      group->add_mux(&second_stage, 1);
      build.die->add_arch_group(group);
    }
  }
}

void fabgen3_ram_build_select_groups(const FABGEN3_RAM_BUILD& build) { fabgen3_ram_build_groups(build, SELECT_ROWS); }
// Adds the CE select groups first and the output register groups, types 593 and 594, after them. A
// builder that wants only the former calls fabgen3_ram_build_ce_select_groups, and calling both
// would add the CE select groups twice.
void fabgen3_ram_build_clock_enable_groups(const FABGEN3_RAM_BUILD& build) {
  fabgen3_ram_build_ce_select_groups(build);
  fabgen3_ram_build_groups(build, OUTPUT_REGISTER_ROWS);
}
void fabgen3_ram_build_ce_select_groups(const FABGEN3_RAM_BUILD& build) {
  fabgen3_ram_build_groups(build, CE_SELECT_ROWS);
}
void fabgen3_ram_build_fast_mux_groups(const FABGEN3_RAM_BUILD& build) {
  fabgen3_ram_build_groups(build, FAST_MUX_ROWS);
}
void fabgen3_ram_build_latch_groups(const FABGEN3_RAM_BUILD& build) { fabgen3_ram_build_groups(build, LATCH_ROWS); }
void fabgen3_ram_build_high_speed_group(const FABGEN3_RAM_BUILD& build) {
  fabgen3_ram_build_groups(build, HIGH_SPEED_ROW);
}

// Walks a table in order, so the order of the rows is the order in which the die receives the
// groups and the log its lines.
void fabgen3_ram_build_groups(const FABGEN3_RAM_BUILD& build, const FABGEN3_RAM_GROUP_ROW* rows, std::size_t num_rows) {
  for (std::size_t r = 0; r < num_rows; ++r) {
    const FABGEN3_RAM_GROUP_ROW& row = rows[r];
    if (!row_applies(build, row.when)) continue;
    // Without T the groups it sizes cannot be made.
    if (!build.has_t && (row.bits.plus_t || row.settings.plus_t)) continue;
    // A row with -1 for both ends passes once and builds a single group with index -1. The reading
    // phase looks such groups up under that same -1.
    for (int index = row.first_index; index <= row.last_index; ++index) fabgen3_ram_build_group(build, row, index);
  }
}

// A null parent gives null without a report, because the step that failed to find it has already
// made one. Lookups can thus be chained without tests in between: if the first node of a chain is
// missing, there is one report and not one for each level below.
ASMDB_DIRT* fabgen3_ram_dirt_child(ASMDB_DIRT* parent, int type, const char* text, const char* path) {
  if (parent == nullptr) return nullptr;
  ASMDB_DIRT* child = parent->get_child(static_cast<ASMDB_DIRT_TYPE>(type));
  if (child == nullptr) RAM_REPORT(path, text);
  return child;
}

// Starts a chain. Nothing has reported a null root before this point, so it is reported here, with
// the same text as a missing child.
ASMDB_DIRT* fabgen3_ram_root_child(ASMDB_DIRT* root, int type, const char* text, const char* path) {
  if (root == nullptr) {
    RAM_REPORT(path, text);
    return nullptr;
  }
  return fabgen3_ram_dirt_child(root, type, text, path);
}

// Follows two branches: root, device, constant, fast-mux term for T, and root, EAB, block,
// constant for the content sizes. A gap in one branch does not stop the other, so the block
// constant node can be there without T and the reverse. The sequence of the lookups fixes the
// sequence of the reports.
FABGEN3_RAM_TREE fabgen3_ram_read_build_tree(ASMDB_DIRT* root, int block_node_type, const char* block_text,
                                             const char* block_constant_text, const char* path) {
  ASMDB_DIRT* device_dirt = fabgen3_ram_root_child(root, DIRT_DEVICE, "device_dirt != NULL", path);
  ASMDB_DIRT* constant_dirt = fabgen3_ram_dirt_child(device_dirt, DIRT_CONSTANT, "constant_dirt != NULL", path);
  FABGEN3_RAM_TREE tree{nullptr, false, 0};
  tree.block_constant_dirt =
      fabgen3_ram_read_block_constant_dirt(root, block_node_type, block_text, block_constant_text, path);
  ASMDB_DIRT* temp_dirt = fabgen3_ram_dirt_child(constant_dirt, DIRT_FAST_MUX_TERM, "temp_dirt != NULL", path);
  if (temp_dirt != nullptr) {
    // The value is stored even when the check below refuses it, so has_t has to be consulted
    // before t.
    tree.t = temp_dirt->get_int_data(0);
    // A term so large that T + 13 wraps would size the fast muxes from the wrapped value.
    tree.has_t = RAM_CHECK(path, tree.t <= UINT_MAX - 13u, "fast_mux_term + 13 <= UINT_MAX");
  }
  return tree;
}

ASMDB_DIRT* fabgen3_ram_read_block_constant_dirt(ASMDB_DIRT* root, int block_node_type, const char* block_text,
                                                 const char* block_constant_text, const char* path) {
  ASMDB_DIRT* eab_dirt = fabgen3_ram_root_child(root, DIRT_EAB, "eab_dirt != NULL", path);
  ASMDB_DIRT* block_dirt = fabgen3_ram_dirt_child(eab_dirt, block_node_type, block_text, path);
  return fabgen3_ram_dirt_child(block_dirt, DIRT_CONSTANT, block_constant_text, path);
}

// Gives -1 when there is no device information, so the result has to be compared with family
// values and not used as an index.
int fabgen3_ram_family(const DEV_BASIC_INFO* basic_info) {
  if (basic_info == nullptr) return -1;
  return static_cast<int>(basic_info->get_internal_family_view()->get_internal_family_enum());
}

// ---------------------------------------------------------------- reading phase

namespace {

// clang-format off
constexpr FABGEN3_RAM_BIT_ROW SEC_ROWS[] = {
    {0, {RAM_BIT(624, -1, 12)}, {RAM_BIT(624, -1, 1)}},
    {1, {RAM_BIT(589, 0, 0)}, {RAM_AS_EARLY}},
    {2, {RAM_BIT(583, 0, 0)}, {RAM_AS_EARLY}},
    {3, {RAM_BIT(583, 0, 1)}, {RAM_AS_EARLY}},
    {4, {RAM_BIT(624, -1, 13)}, {RAM_BIT(624, -1, 2)}},
    {5, {RAM_BIT(589, 1, 0)}, {RAM_AS_EARLY}},
    {6, {RAM_BIT(583, 1, 0)}, {RAM_AS_EARLY}},
    {7, {RAM_BIT(583, 1, 1)}, {RAM_AS_EARLY}},
    {8, {RAM_BIT(624, -1, 14)}, {RAM_BIT(624, -1, 3)}},
    {9, {RAM_BIT(590, 0, 0)}, {RAM_AS_EARLY}},
    {10, {RAM_BIT(584, 0, 0)}, {RAM_AS_EARLY}},
    {11, {RAM_BIT(584, 0, 1)}, {RAM_AS_EARLY}},
    {12, {RAM_BIT(624, -1, 15)}, {RAM_BIT(624, -1, 4)}},
    {13, {RAM_BIT(590, 1, 0)}, {RAM_AS_EARLY}},
    {14, {RAM_BIT(584, 1, 0)}, {RAM_AS_EARLY}},
    {15, {RAM_BIT(584, 1, 1)}, {RAM_AS_EARLY}},
    {16, {RAM_NONE}, {RAM_AS_EARLY}},
    {17, {RAM_NONE}, {RAM_AS_EARLY}},
    {18, {RAM_BIT(630, -1, 0)}, {RAM_AS_EARLY}},
    {19, {RAM_NONE}, {RAM_AS_EARLY}},
    {20, {RAM_BIT(579, -1, 0)}, {RAM_AS_EARLY}},
    {21, {RAM_BIT(581, 0, 0)}, {RAM_AS_EARLY}},
    {22, {RAM_NONE}, {RAM_AS_EARLY}},
    {23, {RAM_NONE}, {RAM_AS_EARLY}},
    {24, {RAM_BIT(634, -1, 0)}, {RAM_AS_EARLY}},
    {25, {RAM_BIT(581, 0, 1)}, {RAM_AS_EARLY}},
    {26, {RAM_BIT(587, 0, 0)}, {RAM_AS_EARLY}},
    {27, {RAM_BIT(618, -1, 0)}, {RAM_AS_EARLY}},
    {28, {RAM_NONE}, {RAM_AS_EARLY}},
    {29, {RAM_NONE}, {RAM_AS_EARLY}},
    {30, {RAM_BIT(580, -1, 0)}, {RAM_AS_EARLY}},
    {31, {RAM_BIT(581, 1, 0)}, {RAM_AS_EARLY}},
    {32, {RAM_NONE}, {RAM_AS_EARLY}},
    {33, {RAM_NONE}, {RAM_AS_EARLY}},
    {34, {RAM_BIT(635, -1, 0)}, {RAM_AS_EARLY}},
    {35, {RAM_BIT(581, 1, 1)}, {RAM_AS_EARLY}},
    {36, {RAM_BIT(587, 1, 0)}, {RAM_AS_EARLY}},
    {37, {RAM_BIT(619, -1, 0)}, {RAM_AS_EARLY}},
    {38, {RAM_NONE}, {RAM_AS_EARLY}},
    {39, {RAM_NONE}, {RAM_AS_EARLY}},
    {40, {RAM_BIT(631, -1, 0)}, {RAM_AS_EARLY}},
    {41, {RAM_BIT(620, -1, 0)}, {RAM_AS_EARLY}},
    {42, {RAM_NONE}, {RAM_AS_EARLY}},
    {43, {RAM_NONE}, {RAM_AS_EARLY}},
    {44, {RAM_DEFAULT}, {RAM_AS_EARLY}},
    {45, {RAM_BIT(610, 0, 0), RAM_BIT(612, 0, 0)}, {RAM_AS_EARLY}},
    {46, {RAM_BIT(610, 0, 1), RAM_BIT(610, 2, 0)}, {RAM_AS_EARLY}},
    {47, {RAM_BIT(612, 0, 1), RAM_BIT(612, 2, 0)}, {RAM_AS_EARLY}},
    {48, {RAM_BIT(614, -1, 0)}, {RAM_AS_EARLY}},
    {49, {RAM_BIT(599, -1, 0)}, {RAM_AS_EARLY}},
    {50, {RAM_BIT(605, 0, 0)}, {RAM_AS_EARLY}},
    {51, {RAM_BIT(586, 0, 0)}, {RAM_AS_EARLY}},
    {52, {RAM_BIT(578, 0, 0)}, {RAM_AS_EARLY}},
    {53, {RAM_BIT(582, 0, 0)}, {RAM_AS_EARLY}},
    {54, {RAM_BIT(582, 0, 1)}, {RAM_AS_EARLY}},
    {55, {RAM_BIT(588, 0, 0)}, {RAM_AS_EARLY}},
    {56, {RAM_BIT(578, 2, 0)}, {RAM_AS_EARLY}},
    {57, {RAM_BIT(586, 2, 0)}, {RAM_AS_EARLY}},
    {58, {RAM_BIT(605, 2, 0)}, {RAM_AS_EARLY}},
    {59, {RAM_NONE}, {RAM_AS_EARLY}},
    {60, {RAM_BIT(604, -1, 0)}, {RAM_AS_EARLY}},
    {61, {RAM_BIT(601, 0, 0)}, {RAM_AS_EARLY}},
    {62, {RAM_BIT(611, 1, 1), RAM_BIT(611, 3, 0)}, {RAM_AS_EARLY}},
    {63, {RAM_BIT(602, 0, 0)}, {RAM_AS_EARLY}},
    {64, {RAM_NONE}, {RAM_AS_EARLY}},
    {65, {RAM_BIT(602, 1, 0), RAM_BIT(613, 1, 1), RAM_BIT(613, 3, 0)}, {RAM_AS_EARLY}},
    {66, {RAM_BIT(611, 1, 0), RAM_BIT(613, 1, 0)}, {RAM_AS_EARLY}},
    {67, {RAM_BIT(600, -1, 0)}, {RAM_AS_EARLY}},
    {68, {RAM_BIT(615, -1, 0)}, {RAM_AS_EARLY}},
    {69, {RAM_NONE}, {RAM_AS_EARLY}},
    {70, {RAM_BIT(582, 1, 0)}, {RAM_AS_EARLY}},
    {71, {RAM_BIT(586, 3, 0)}, {RAM_AS_EARLY}},
    {72, {RAM_BIT(578, 3, 0)}, {RAM_AS_EARLY}},
    {73, {RAM_BIT(588, 1, 0)}, {RAM_AS_EARLY}},
    {74, {RAM_BIT(605, 3, 0)}, {RAM_AS_EARLY}},
    {75, {RAM_BIT(605, 1, 0)}, {RAM_AS_EARLY}},
    {76, {RAM_BIT(578, 1, 0)}, {RAM_AS_EARLY}},
    {77, {RAM_BIT(586, 1, 0)}, {RAM_AS_EARLY}},
    {78, {RAM_BIT(582, 1, 1)}, {RAM_AS_EARLY}},
    {79, {RAM_NONE}, {RAM_AS_EARLY}},
};
// clang-format on
static_assert(fabgen3_ram_rows_in_order(SEC_ROWS, NUM_RAM_SEC_BITS), "control bits out of order");

}  // namespace

// Once the file has run out this is false for every prefix and the parser is not asked, so a chain
// of tests on the prefix simply falls through.
bool FABGEN3_RAM_READ::takes(const char* prefix) const { return more && parser->prefix_is(prefix); }

// Has to run once before the first call of takes, and again after each line dealt with, since it
// is what sets more from the parser.
void FABGEN3_RAM_READ::next_line() { more = parser->read_rba_cram_prefix(file); }

// The line is an argument because __LINE__ in here would name this function for every report and
// not the place that found the trouble.
void FABGEN3_RAM_READ::report(const char* text, int line) const {
  MSG_INTERNAL_ERROR::report(text, "FABGEN3", path, line);
}

// The index is wider than int so that an oversized number from the caller is turned away and not
// cut down: 4294967296 cut to 32 bits would be 0 and find the group with index 0. Null means that
// this die has no such group.
ASMDB_ARCH_GROUP_CALC* fabgen3_ram_find(const FABGEN3_RAM_READ& st, int type, long long index) {
  if (index < INT_MIN || index > INT_MAX) return nullptr;
  return fabgen_find_arch_group_calc(st.die, group_type(type), static_cast<int>(index), st.block_type);
}

// Stores an address in one entry of the group's first mux, at instance 0 and slot 0. An absent
// group is passed over in silence, as a die need not have every group.
void fabgen3_ram_set_bit(const FABGEN3_RAM_READ& st, int type, long long index, unsigned setting, int address) {
  ASMDB_ARCH_GROUP_CALC* group = fabgen3_ram_find(st, type, index);
  if (group == nullptr) return;
  const ASMDB_MUX* mux = group->get_mux(0, 0);
  // A group without a mux and a setting past its end get the same report, and nothing is written
  // in either case.
  if (!RAM_CHECK(st.path, mux != nullptr && setting < mux->get_size(), "setting < mux->get_size()")) return;
  group->set_mux_bit_value(address, setting, 0, 0);
}

void fabgen3_ram_add_default_bit(const FABGEN3_RAM_READ& st, int address) {
  if (st.block_info == nullptr) return;  // no block description of this block on the die
  st.die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_BIT_CALC, address, st.block_info, true));
}

// Sends one address to as many as three targets. Only the kind of the first later entry is tested:
// RAM_SAME there means the early list applies, anything else replaces the early list as a whole,
// so a later list has to name all its targets again.
void fabgen3_ram_apply_bit_row(const FABGEN3_RAM_READ& st, const FABGEN3_RAM_BIT_ROW& row, bool later, int address) {
  const FABGEN3_RAM_TARGET* targets = later && row.later[0].kind != RAM_SAME ? row.later : row.early;
  for (unsigned i = 0; i < 3; ++i) {
    const FABGEN3_RAM_TARGET& t = targets[i];
    switch (t.kind) {
      case RAM_NOTHING:
      case RAM_SAME:
        break;
      case RAM_SET:
        fabgen3_ram_set_bit(st, t.type, t.index, t.setting, address);
        break;
      // The group type comes from st.delay_type and not from the row, so one table can serve
      // blocks whose delay groups differ in type.
      case RAM_DELAY:
        fabgen3_ram_set_bit(st, st.delay_type, t.index, t.setting, address);
        break;
      case RAM_DEFAULT_BIT:
        fabgen3_ram_add_default_bit(st, address);
        break;
      case RAM_ENABLE_DCD:
        // If st.known is false the address is dropped without a report.
        if (st.known) fabgen3_ram_set_bit(st, t.type, t.index, t.setting, address);
        break;
    }
  }
}

// The bit number is used directly as the row number in SEC_ROWS, which the static_assert on the
// row order makes valid. Bit 46, for example, stores its address in setting 1 of type 610 index 0
// and in setting 0 of type 610 index 2. Only bits 0, 4, 8 and 12 differ when later is set: bit 0
// goes to setting 12 of type 624 early and to setting 1 later.
void fabgen3_ram_apply_sec_bit(const FABGEN3_RAM_READ& st, unsigned bit, bool later, int address) {
  if (!RAM_CHECK(st.path, bit < NUM_RAM_SEC_BITS, "Unaccounted SW_M_SEC Bit")) return;
  fabgen3_ram_apply_bit_row(st, SEC_ROWS[bit], later, address);
}

// Finds the destination by exact name and adds the row's offset to the source to get the setting.
// The first match ends the search, so a second row with the same name would have no effect. A name
// found in no row is reported.
void fabgen3_ram_apply_clock_mux(const FABGEN3_RAM_READ& st, const FABGEN3_RAM_CLOCK_ROW* rows, std::size_t num_rows,
                                 const std::string& destination, unsigned source, int address) {
  for (std::size_t r = 0; r < num_rows; ++r) {
    if (destination == rows[r].name) {
      // Added in 64 bits because a wrapped sum would look like a valid low setting: source
      // 4294967295 with offset 4 would become 3. The comparison with the real mux size follows in
      // fabgen3_ram_set_bit.
      const unsigned long long setting = static_cast<unsigned long long>(source) + rows[r].offset;
      if (RAM_CHECK(st.path, setting <= UINT_MAX, "setting < mux->get_size()"))
        fabgen3_ram_set_bit(st, rows[r].type, rows[r].index, static_cast<unsigned>(setting), address);
      return;
    }
  }
  RAM_REPORT(st.path, "Error in RBA File");
}

void fabgen3_ram_write_first_stage(const FABGEN3_RAM_READ& st, ASMDB_ARCH_GROUP_CALC* group, unsigned setting,
                                   const unsigned* line_index, int address, const char* line_text) {
  group->set_mux_bit_value(address, setting, 0, 0);
  const ASMDB_MUX* aux = group->get_aux_mux(0);
  const ASMDB_MUX* selection = group->get_selection_mux(0);
  for (unsigned k = 0; k < 3; ++k) {
    const unsigned line = line_index[k];
    // A line at or past the LAB lines was reported when it was read: its entries would be
    // another line's.
    if (line == RAM_NO_LINE || line >= st.num_lines) continue;
    // A line that does not fit is reported and skipped by itself; the remaining lines are still
    // written.
    if (!RAM_CHECK(st.path,
                   aux != nullptr && selection != nullptr && line < aux->get_size() && line < selection->get_size(),
                   line_text))
      continue;
    group->set_aux_mux_bit_value(static_cast<int>(setting), line, 0);
    group->set_selection_mux_bit_value(static_cast<int>(k), line, 0);
  }
}

// Leaves exactly count caches ready for a new file. When the count changes the old caches are
// destroyed, so no pointer or reference to one may be kept across this call.
void FABGEN3_RAM_INDEX_CACHES::start(unsigned count) {
  // The caches of the last file when there are as many: only the used ones are made again.
  if (m_caches.size() == count) {
    fabgen3_renew_used_caches(m_caches.data(), m_caches.size());
    return;
  }
  // Made in place: the kept storage takes them without an allocation.
  m_caches.clear();
  // Reserving the full number first keeps emplace_back from moving caches already made.
  m_caches.reserve(count);
  for (unsigned i = 0; i < count; ++i) m_caches.emplace_back(3u);
}

void fabgen3_ram_fill_in_pia_input_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned num_lines,
                                       unsigned upper_numerator, unsigned upper_denominator, const char* count_text,
                                       const char* path) {
  fabgen3_ram_fill_in_pia_input_group(fabgen_find_arch_group_calc(die, type, index, block_type), num_lines,
                                      upper_numerator, upper_denominator, count_text, path);
}

// Closes an input group after its lines have been read: lines without a first-stage setting are
// marked as holes and mismatches between the aux and selection entries are reported. It has to
// come after the last fabgen3_ram_write_first_stage for the group, or lines still to be written
// would be treated as holes.
void fabgen3_ram_fill_in_pia_input_group(ASMDB_ARCH_GROUP_CALC* group, unsigned num_lines, unsigned upper_numerator,
                                         unsigned upper_denominator, const char* count_text, const char* path) {
  if (group == nullptr) return;  // not built on this die
  ASMDB_MUX* aux = group->get_aux_mux(0);
  ASMDB_MUX* selection_mux = group->get_selection_mux(0);
  if (aux == nullptr || selection_mux == nullptr) return;
  // Cut to the smaller of the two muxes so that no entry past either end is touched. The limits
  // checked at the end still use num_lines.
  unsigned lines = num_lines;
  if (aux->get_size() < lines) lines = aux->get_size();
  if (selection_mux->get_size() < lines) lines = selection_mux->get_size();
  const unsigned count = fabgen3_mark_holes(*aux, *selection_mux, lines, [aux, path](unsigned i) {
    if (aux->get_values()[i] == -1) RAM_REPORT(path, "selection_mux->get_bit_value(i) == -1");
    // The line is no first-stage line's, yet its selection entry names a node (above), or
    // it is one's, yet its selection entry names none (below). Either report comes before
    // the line's holes are written and reads no entry: the reports come out as if each
    // line's were made before its own writes.
    if (aux->get_values()[i] != -1) RAM_REPORT(path, "selection_mux->get_bit_value(i) != -1");
  });
  // Multiplying before dividing keeps the fraction: 44 lines at 3/4 give 33, where 3/4 alone would
  // be 0 in integers. The count must then lie from 23 to 32, above half the lines and below the
  // bound. A zero denominator makes the bound 0, which no count can meet, so the check then
  // reports.
  const unsigned long long upper =
      upper_denominator == 0 ? 0 : static_cast<unsigned long long>(num_lines) * upper_numerator / upper_denominator;
  RAM_CHECK(path, count > num_lines / 2 && count < upper, count_text);
}

// Even columns fill the entries from 0 and odd columns those from 18: columns 0, 1, 2 and 3 go to
// 0, 18, 1 and 19. For columns 0 to 35 each result from 0 to 35 occurs once.
unsigned long long fabgen3_ram_meab_content_column(unsigned column) {
  return column % 2 == 0 ? column / 2 : (column - 1) / 2 + 18ull;
}
// Columns from 288 on move down by 8, so 288 becomes 280 while 287 stays. Columns 280 to 287 are
// thus reached from two ranges.
unsigned fabgen3_ram_fold_mram_column(unsigned column) { return column > 287 ? column - 8 : column; }
// Groups columns by their remainder modulo 8, with 72 entries for each remainder: column 1 goes to
// 72, column 8 to 1 and column 575 to 7 * 72 + 71 = 575. Columns 0 to 575 map one to one onto 0 to
// 575.
unsigned long long fabgen3_ram_mram_content_column(unsigned column) { return (column % 8) * 72ull + column / 8; }

// Reads both sizes or neither: on false the outputs are left untouched and must not be used. A
// null constant node gives false without a further report.
bool fabgen3_ram_content_sizes(ASMDB_DIRT* constant_dirt, const char* path, unsigned* num_cols, unsigned* num_rows) {
  ASMDB_DIRT* cols_dirt = fabgen3_ram_dirt_child(constant_dirt, DIRT_ESB_BIT_COLS, "temp_dirt != NULL", path);
  ASMDB_DIRT* rows_dirt = fabgen3_ram_dirt_child(constant_dirt, DIRT_ESB_BIT_ROWS, "temp_dirt != NULL", path);
  if (cols_dirt == nullptr || rows_dirt == nullptr) return false;
  *num_cols = cols_dirt->get_int_data(0);
  *num_rows = rows_dirt->get_int_data(0);
  return true;
}

// Entries are laid out column after column, with the column mapped first. With
// fabgen3_ram_meab_content_column, 128 rows, column 3 and row 5, the mapped column is 19 and the
// entry 19 * 128 + 5 = 2437. The output is written only when true is returned.
bool fabgen3_ram_content_setting(unsigned num_cols, unsigned num_rows, unsigned column, unsigned row,
                                 unsigned long long (*column_map)(unsigned column), unsigned content_size,
                                 const char* path, unsigned* setting) {
  // Past either bound the entry would be another bit's.
  bool in_range = RAM_CHECK(path, row < num_rows, "ram_row < num_esb_bit_rows");
  // The check stands to the left of in_range so that it runs, and reports, even when the row has
  // already failed.
  in_range = RAM_CHECK(path, column < num_cols, "ram_col < num_esb_bit_cols") && in_range;
  if (!in_range) return false;
  const unsigned long long entry = column_map(column) * num_rows + row;
  // Needed on top of the two range checks because the map can send a column that is in range past
  // the last one: column 3 maps to 19 even in a block of only 10 columns.
  if (!RAM_CHECK(path, entry < content_size, "ram_setting < num_esb_bit_cols * num_esb_bit_rows")) return false;
  *setting = static_cast<unsigned>(entry);
  return true;
}

// Stores the address of one memory cell. The content group is looked up under index -1, and the
// caller chooses the column map that fits the block.
void fabgen3_ram_write_content_bit(const FABGEN3_RAM_READ& st, int content_type, unsigned column, unsigned row,
                                   unsigned long long (*column_map)(unsigned column), int address) {
  ASMDB_ARCH_GROUP_CALC* group = fabgen3_ram_find(st, content_type, -1);
  // Both sizes are looked up for every line; a missing constant node was reported at the start.
  unsigned num_esb_bit_cols = 0, num_esb_bit_rows = 0;
  if (!fabgen3_ram_content_sizes(st.constant_dirt, st.path, &num_esb_bit_cols, &num_esb_bit_rows)) return;
  // The checks report whether or not the die has the group.
  const ASMDB_MUX* content = group != nullptr ? group->get_mux(0, 0) : nullptr;
  unsigned setting = 0;
  // Without a content mux there is no size to compare with, so UINT_MAX stands in for it and the
  // row and column checks still do their work.
  if (!fabgen3_ram_content_setting(num_esb_bit_cols, num_esb_bit_rows, column, row, column_map,
                                   content != nullptr ? content->get_size() : UINT_MAX, st.path, &setting))
    return;
  if (content == nullptr) return;  // no content group, or no content mux was made (reported in the build)
  group->set_mux_bit_value(address, setting, 0, 0);
}
