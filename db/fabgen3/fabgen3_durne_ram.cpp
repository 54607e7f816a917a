// Builds the configuration groups that two RAM block types have in common, and turns the bit lines
// of those blocks into bit addresses stored in the groups. Building runs through constant row
// tables, interleaved with the tables a block passes in its layout. Reading goes line by line: the
// bit name picks a numbered-bit table or the RAM content path, and the address is then written to
// groups looked up on the die, so the groups have to be built first. Nothing is kept here between
// calls; what differs between blocks comes in through the reader description and the read state.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_ram"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_ram.h"

#include <climits>
#include <string>

#include "fabgen3_refused_tokens.h"

// Reports go out under the calling builder's path.
#define DURNE_RAM_REPORT(PATH, TEXT) MSG_INTERNAL_ERROR::report((TEXT), "FABGEN3", (PATH), __LINE__)
// Yields the condition as a bool, so it can stand alone or inside an if. A failed check reports
// and then evaluates to false through the comma operator; it does not leave the function, so the
// caller decides whether to go on.
#define DURNE_RAM_CHECK(PATH, COND, TEXT) ((COND) ? true : (DURNE_RAM_REPORT(PATH, TEXT), false))

namespace {

// The target tables hold group types as plain int, while the lookups take the enum type.
ASMDB_ARCH_GROUP_TYPE group_type(int type) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(type); }

using namespace fabgen3_durne_ram_rows;
constexpr FABGEN3_RAM_LOG INDEX = RAM_LOG_NAME_INDEX;

// One code for each of the four settings, matching the fixed(4) in the rows that use it; settings
// 1 and 2 share code 0.
const int WRITE_OPTION_CODES[] = {-2, 0, 0, 1};
// Setting 0 sets the bit, setting 1 clears it.
const int TWO_WAY_CODES[] = {1, 0};

// clang-format off
const FABGEN3_RAM_GROUP_ROW BANK_ROWS[] = {
    {"RAM_USE_TRUE_DUAL_PORT_MODE", NAME, 648, -1, -1, RAM_BANK, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_USE_PACKED_MODE", NAME, 649, -1, -1, RAM_BANK, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
};

// The block's own write_mode table is built before these rows and its clear_select table after
// them, so moving a row to another table changes the build order.
const FABGEN3_RAM_GROUP_ROW CLEAR_ROWS[] = {
    {"RAM_WRITE_OPTION", NAME, 655, -1, -1, RAM_CODED, fixed(1), fixed(4), fabgen3_ram_codes(WRITE_OPTION_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_WRITE_OPTION_B", NAME, 656, -1, -1, RAM_CODED, fixed(1), fixed(4), fabgen3_ram_codes(WRITE_OPTION_CODES), NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_USE_CLR_READ_ADDRESS", NAME, 630, -1, -1, RAM_DUMB_TRUE, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_USE_CLR_READ_ADDRESS_B", NAME, 631, -1, -1, RAM_DUMB_TRUE, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_USE_CLR_DATA_OUT", NAME, 634, -1, -1, RAM_DUMB_TRUE, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_USE_CLR_DATA_OUT_B", NAME, 635, -1, -1, RAM_DUMB_TRUE, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_SELECT_CLR_DATA_OUT", NAME, 618, -1, -1, RAM_DUMB_TRUE, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
};

// A table of its own although it has one row: the block's clear_select groups come before it and
// its clock_data_out_b groups right after.
const FABGEN3_RAM_GROUP_ROW CLOCK_DATA_OUT_ROW[] = {
    {"RAM_SELECT_CLK_DATA_OUT", NAME, 599, -1, -1, RAM_DUMB_TRUE, none(), none(), NO_CODES, 1, false, RAM_ALWAYS},
};

// Both rows share type 602 and differ by index: index 0 is coded through TWO_WAY_CODES, index 1 is
// a decision group without codes. In the control-bit table of the header, bit 63 writes index 0
// and bit 65 writes index 1.
const FABGEN3_RAM_GROUP_ROW READ_ENABLE_ROWS[] = {
    {"RAM_SELECT_CLK_READ_ENABLE_B", NAME, 602, 0, 0, RAM_CODED, fixed(1), fixed(2), fabgen3_ram_codes(TWO_WAY_CODES), 1, false, RAM_ALWAYS},
    {"RAM_SELECT_CLK_READ_ENABLE_B", NAME, 602, 1, 1, RAM_DECISION, none(), fixed(2), NO_CODES, 1, true, RAM_ALWAYS},
};

// After the clock-enable selects of the shared RAM stretch.
const FABGEN3_RAM_GROUP_ROW CONTROL_ROWS[] = {
    {"RAM_REG_DATA_OUT", NAME, 593, -1, -1, RAM_DUMB_TRUE, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_REG_DATA_OUT_B", NAME, 594, -1, -1, RAM_DUMB_TRUE, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_CLEAR_INVERT\t", INDEX, 587, 0, 1, RAM_DUMB_TRUE, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_CE_INVERT\t", INDEX, 586, 0, 3, RAM_DUMB_TRUE, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_CLOCK_INVERT\t", INDEX, 588, 0, 1, RAM_DUMB_TRUE, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_WRITE_ENABLE_INVERT", NAME, 590, 0, 1, RAM_DUMB_TRUE, none(), none(), NO_CODES, 1, false, RAM_ALWAYS},
    {"RAM_READ_ENABLE_INVERT", NAME, 589, 0, 1, RAM_DUMB_TRUE, none(), none(), NO_CODES, 1, false, RAM_ALWAYS},
    {"RAM_ENABLE_CLEAR", NAME, 579, -1, -1, RAM_DUMB_FALSE, none(), none(), NO_CODES, 0, false, RAM_ALWAYS},
    {"RAM_ENABLE_CLEAR_B", NAME, 580, -1, -1, RAM_DUMB_FALSE, none(), none(), NO_CODES, 0, false, RAM_ALWAYS},
    {"RAM_ENABLE_CE", NAME, 605, 0, 3, RAM_DUMB_FALSE, none(), none(), NO_CODES, 0, false, RAM_ALWAYS},
};

// Kept apart from CONTROL_ROWS because a layout may place the block's content group between the
// two.
const FABGEN3_RAM_GROUP_ROW LATCH_ROWS[] = {
    {"RAM_USE_CLR_DATA_OUT_LATCH", NAME, 636, -1, -1, RAM_DUMB_TRUE, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_USE_CLR_DATA_OUT_LATCH_B", NAME, 637, -1, -1, RAM_DUMB_TRUE, none(), none(), NO_CODES, NO_DEFAULT, false, RAM_ALWAYS},
};
// clang-format on

bool contains(std::string_view name, const char* text) { return name.find(text) != std::string_view::npos; }

// The line's numbered bit: its row's targets, or the table's report past its end.
struct LINE_GROUPS {
  // Filled from slot 0 in target order. A slot stays null when the die lacks the group, so a null
  // slot may be followed by a used one.
  ASMDB_ARCH_GROUP_STD* std_group[3] = {nullptr, nullptr, nullptr};
  // Bit number within mux 0 of the group in the same slot.
  unsigned mux_bit[3] = {0, 0, 0};
  // One slot is enough for a row that has a single plain target; a line is expected to use either
  // this or the STD slots, which write_line checks.
  ASMDB_ARCH_GROUP_DUMB* dumb_group = nullptr;
};

// Stores the address in the groups gathered for one line. The checks on mixing STD and DUMB
// targets only report, and the writes still happen; the bound check on a mux bit does stop that
// one write.
void write_line(const FABGEN3_DURNE_RAM_READER& reader, const LINE_GROUPS& g, int address) {
  for (unsigned k = 0; k < 3; ++k) {
    ASMDB_ARCH_GROUP_STD* group = g.std_group[k];
    if (group == nullptr) continue;
    DURNE_RAM_CHECK(reader.path, g.dumb_group == nullptr, "arch_group_dumb == NULL");
    const ASMDB_MUX* mux = group->get_mux(0, 0);
    // A mux of size 2 takes bits 0 and 1, so bit 2 is reported here. The loop then moves on, and
    // the line's other targets are still written.
    if (!DURNE_RAM_CHECK(reader.path, mux != nullptr && g.mux_bit[k] < mux->get_size(), "mux_bit < mux->get_size()"))
      continue;
    group->set_mux_bit_value(address, g.mux_bit[k], 0, 0);
  }
  if (g.dumb_group != nullptr) {
    DURNE_RAM_CHECK(reader.path, g.std_group[0] == nullptr, "arch_group_std == NULL");
    DURNE_RAM_CHECK(reader.path, g.std_group[1] == nullptr, "arch_group_std2 == NULL");
    DURNE_RAM_CHECK(reader.path, g.std_group[2] == nullptr, "arch_group_std3 == NULL");
    g.dumb_group->set_bit_value(address, 0);
  }
}

// Takes the number out of the bit name, uses it as the row index of the given table, and gathers
// that row's targets before write_line stores the address. Indexing works only because row i
// describes bit i, which fabgen3_durne_ram_rows_in_order can assert at compile time.
void numbered_bit(const FABGEN3_DURNE_RAM_READER& reader, const FABGEN3_DURNE_RAM_READ& st,
                  const FABGEN3_DURNE_RAM_BITS& bits, std::string_view bit_name, int address) {
  // A negative number counts as above every bound.
  const int number = fabgen_get_index_from_string(bit_name);
  // The conversion wraps, so -1 becomes the largest unsigned value and fails the single test
  // against the count below.
  const unsigned index = static_cast<unsigned>(number);
  if (index >= bits.count) {
    if (bits.above_text == nullptr) return;
    if (!bits.above_text_has_index) {
      DURNE_RAM_REPORT(reader.path, bits.above_text);
    } else {
      std::string text;
      // The text serves as the format string and must hold exactly one %d. The signed number is
      // passed, so a negative index is shown as negative.
      stl_sprintf(text, bits.above_text, number);
      DURNE_RAM_REPORT(reader.path, text);
    }
    return;
  }
  LINE_GROUPS g;
  unsigned num_std = 0;
  // A row may fill several slots: control bit 65 gives 602 index 1 bit 0, 613 index 1 bit 1 and
  // 613 index 3 bit 0, all for one address. Targets left out of a row are zero-initialised, which
  // is DURNE_RAM_NONE, so they are skipped.
  for (const FABGEN3_DURNE_RAM_TARGET& t : bits.rows[index].targets) {
    switch (t.kind) {
      case DURNE_RAM_NONE:
        break;
      case DURNE_RAM_MUX_BIT:
        // A group the die lacks is skipped: the line's bit is dropped without a report.
        g.std_group[num_std] = fabgen_find_arch_group_std(st.die, group_type(t.type), t.index, reader.block_type);
        g.mux_bit[num_std] = t.bit;
        // Advances even when the lookup found nothing, which keeps group and mux bit paired. It
        // cannot pass 3, as a row has three targets.
        ++num_std;
        break;
      case DURNE_RAM_PLAIN:
        g.dumb_group = fabgen_find_arch_group_dumb(st.die, group_type(t.type), t.index, reader.block_type);
        break;
      case DURNE_RAM_DEFAULT_BIT:
        // Without the block's description there is nothing to attach it to.
        if (st.block_info != nullptr)
          st.die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_BIT_CALC, address, st.block_info, true));
        break;
    }
  }
  write_line(reader, g, address);
}

// Turns a row and column from the bit name into a setting of the content mux and stores the
// address there. For a name ending in "_R3_C17", the part before "_C" gives row 3 and the end
// gives column 17.
void content_bit(const FABGEN3_DURNE_RAM_READER& reader, const FABGEN3_DURNE_RAM_READ& st, std::string_view bit_name,
                 int address) {
  // The row is the number before the first "_C", the column the number that ends the name.
  const std::size_t cut = bit_name.find("_C");
  if (cut == std::string_view::npos) {
    std::string text;
    stl_sprintf(text, "Unrecognized cram name: %s", std::string(bit_name).c_str());
    DURNE_RAM_REPORT(reader.path, text);
    return;
  }
  unsigned column = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
  const unsigned row = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name.substr(0, cut)));
  // Folding comes before the setting is worked out, so the column map and the size limits see the
  // folded column.
  if (reader.fold_column != nullptr) column = reader.fold_column(column);

  ASMDB_ARCH_GROUP_STD* group = st.content_group;
  unsigned num_cols = st.num_cols, num_rows = st.num_rows;
  bool has_sizes = st.has_sizes;
  // With this flag the group and sizes are fetched anew for every content bit, and the values in
  // the read state go unused; otherwise those found on entry serve all lines of the call.
  if (reader.sizes_per_bit) {
    group = fabgen_find_arch_group_std(st.die, group_type(reader.content_type), -1, reader.block_type);
    has_sizes = fabgen3_ram_content_sizes(st.constant_dirt, reader.path, &num_cols, &num_rows);
  }
  // Without the sizes the bit has no place (the missing node is reported).
  if (!has_sizes) return;
  const ASMDB_MUX* content = group != nullptr ? group->get_mux(0, 0) : nullptr;
  unsigned setting = 0;
  // Runs even when the die has no content group; UINT_MAX then stands in for the mux size, so the
  // missing group sets no limit of its own.
  if (!fabgen3_ram_content_setting(num_cols, num_rows, column, row, reader.column_map,
                                   content != nullptr ? content->get_size() : UINT_MAX, reader.path, &setting))
    return;
  if (content == nullptr) return;  // no content group on this die: the line is consumed
  group->set_mux_bit_value(address, setting, 0, 0);
}

}  // namespace

void fabgen3_durne_ram_build_bank_groups(const FABGEN3_RAM_BUILD& build) { fabgen3_ram_build_groups(build, BANK_ROWS); }
void fabgen3_durne_ram_build_clear_groups(const FABGEN3_RAM_BUILD& build) {
  fabgen3_ram_build_groups(build, CLEAR_ROWS);
}
void fabgen3_durne_ram_build_clock_data_out_group(const FABGEN3_RAM_BUILD& build) {
  fabgen3_ram_build_groups(build, CLOCK_DATA_OUT_ROW);
}
void fabgen3_durne_ram_build_read_enable_groups(const FABGEN3_RAM_BUILD& build) {
  fabgen3_ram_build_groups(build, READ_ENABLE_ROWS);
}
void fabgen3_durne_ram_build_control_groups(const FABGEN3_RAM_BUILD& build) {
  // These come first because the group order is part of the block's build order.
  fabgen3_ram_build_ce_select_groups(build);
  fabgen3_ram_build_groups(build, CONTROL_ROWS);
}
void fabgen3_durne_ram_build_latch_groups(const FABGEN3_RAM_BUILD& build) {
  fabgen3_ram_build_groups(build, LATCH_ROWS);
}

// Alternates the block's own tables with the shared stretches. The sequence of calls is the build
// order itself, so a new group has to go in at its proper place, not simply at the end.
void fabgen3_durne_ram_build_groups(const FABGEN3_RAM_BUILD& build, const FABGEN3_DURNE_RAM_LAYOUT& layout) {
  const auto own = [&build](const FABGEN3_DURNE_RAM_GROUP_TABLE& table) {
    fabgen3_ram_build_groups(build, table.rows, table.num_rows);
  };
  own(layout.mode);
  fabgen3_durne_ram_build_bank_groups(build);
  own(layout.write_mode);
  fabgen3_durne_ram_build_clear_groups(build);
  own(layout.clear_select);
  fabgen3_durne_ram_build_clock_data_out_group(build);
  own(layout.clock_data_out_b);
  fabgen3_durne_ram_build_read_enable_groups(build);
  own(layout.clock_select);
  fabgen3_durne_ram_build_control_groups(build);
  // The only point where the order depends on the block: the content group goes either just before
  // or just after the latch-clear groups.
  if (layout.content_before_latch) {
    own(layout.content);
    fabgen3_durne_ram_build_latch_groups(build);
  } else {
    fabgen3_durne_ram_build_latch_groups(build);
    own(layout.content);
  }
  if (layout.tail.rows != nullptr) {
    // Works on a copy, so default_after_group applies to the tail alone and the caller's build
    // description stays as it was.
    FABGEN3_RAM_BUILD tail_build = build;
    tail_build.default_after_group = true;
    fabgen3_ram_build_groups(tail_build, layout.tail.rows, layout.tail.num_rows);
  }
}

// The first match wins, so the order of tests matters: a name holding both "RXCOREA" and the
// content text is treated as a core bit. The ignore list is consulted last and cannot hide a name
// that one of the earlier tests accepts.
void fabgen3_durne_ram_read_bit(const FABGEN3_DURNE_RAM_READER& reader, const FABGEN3_DURNE_RAM_READ& st,
                                std::string_view bit_name, int address) {
  if (contains(bit_name, "RXCOREA")) {
    numbered_bit(reader, st, reader.core_a, bit_name, address);
  } else if (contains(bit_name, "RXCOREB")) {
    numbered_bit(reader, st, reader.core_b, bit_name, address);
  } else if (contains(bit_name, "RSECMUX")) {
    numbered_bit(reader, st, reader.sec, bit_name, address);
  } else if (contains(bit_name, reader.content_text)) {
    content_bit(reader, st, bit_name, address);
  } else {
    for (std::size_t i = 0; i < reader.num_ignored; ++i) {
      const FABGEN3_DURNE_RAM_IGNORED& ignored = reader.ignored[i];
      // A whole entry must equal the entire name, while any other entry matches anywhere inside
      // it. Either way the line is consumed without a write or a report.
      if (ignored.whole ? bit_name == ignored.text : contains(bit_name, ignored.text)) return;
    }
    std::string text;
    stl_sprintf(text, "Unrecognized cram name: %s", std::string(bit_name).c_str());
    DURNE_RAM_REPORT(reader.path, text);
  }
}

bool fabgen3_durne_ram_read_lines(const FABGEN3_DURNE_RAM_READER& reader, FABGEN3_DURNE_RAM_READ& st,
                                  FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) {
  bool more = true;
  std::string_view bit_name;  // read in place: decoded before the next line
  // The flag is tested first, so the parser's prefix is not looked at once a read has answered
  // false.
  while (more && parser->prefix_is(reader.prefix)) {
    // Taken before the next prefix is read, since the parser then moves on to another line.
    const int address = parser->get_cram_bit_address();
    // Set up before the name is read, so that the test after the read covers that token.
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> bit_name;
    // A line that ends before its bit name names no bit: it writes nothing.
    if (!refused.any()) fabgen3_durne_ram_read_bit(reader, st, bit_name, address);
    // Reached for refused and unrecognized names too, so one bad line does not stop the section.
    more = parser->read_rba_cram_prefix(file);
  }
  // True means the loop stopped at a line with another prefix, which is still waiting in the
  // parser for the next reader; false means the last prefix read failed to give a line.
  return more;
}
