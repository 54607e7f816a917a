// Works in three steps over groups that the die holds. The build methods turn the constant tables
// into empty groups sized by the instance counts; the line handlers then find a group again by its
// type number and block type and store one bit address per call; the fill method at last completes
// the interface groups for the LAB lines that the data does not cover. The type numbers are thus
// the link between the steps, and a number changed in a build table has to change in the reader
// tables and handlers too. The build step has to come first, because a handler that finds no group
// writes nothing.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik_oct"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
// On-chip termination of the SORVIK IO builder: the calibration settings, interface LEIM and
// fast-mux groups of the OCT calibration blocks (block type 99, one instance per element 548)
// and the OCT logic group (block type 100, one instance per element 625), the "$CRAM" lines
// that place their interconnect bits, the "$CFF" "O_CFFOCT" lines and the completion of the
// interface groups. Every group is unindexed.
#include <string>

#include "fabgen3_bit_writes.h"
#include "fabgen3_bromix_interface_leim.h"
#include "fabgen3_input_cache_key.h"
#include "fabgen3_oct_rows.h"
#include "fabgen3_refused_tokens.h"
#include "fabgen3_sorvik_io.h"

namespace {

using BLOCK_TYPE = ASMDB_ARCH_GROUP_BLOCK_TYPE;
constexpr ASMDB_ARCH_GROUP_TYPE group_type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
// Matches the part anywhere in the text, so names may carry prefixes and suffixes, and the order
// of tests decides when a text holds two of the parts looked for.
bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

const BLOCK_TYPE OCT_BLOCK = static_cast<BLOCK_TYPE>(99);
const BLOCK_TYPE OCT_LOGIC_BLOCK = static_cast<BLOCK_TYPE>(100);
const DEV_ELEMENT_ENUM OCT_LOGIC_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(625);
const DEV_DIE_INFO_INT_ENUM OCT_LOGIC_X_ITEM = static_cast<DEV_DIE_INFO_INT_ENUM>(11);
const DEV_DIE_INFO_INT_ENUM OCT_LOGIC_Y_ITEM = static_cast<DEV_DIE_INFO_INT_ENUM>(12);

// The "VIO" LAB lines that the RBA file populates for each interface group.
const unsigned POPULATED_LINES = 24;
// Position 0 is the clock-mux input and positions 1 to 9 belong to "VIOCLKR" 0 to 8, as
// handle_oct_fast_mux numbers them.
const unsigned FAST_MUX_INPUTS = 10;
// Instances whose scan inputs no line drives: their scan muxes are missing from the build.
const unsigned UNSCANNED_OCTS[] = {0, 2};

// ---------------------------------------------------------------- calibration settings

using CAL = FABGEN3_OCT_CAL_KIND;
// Group 1053: 33 settings of which only 1, 4 and 32 exist, as 2-bit codes.
const FABGEN3_OCT_AUX_CODE RESISTANCE_CODES[] = {{1, 0}, {32, 2}, {4, 3}};
// Expands to two initializers, the table and its entry count, which fill the last two members of a
// calibration row. The argument has to be an array, since sizeof on a pointer would give a wrong
// count.
#define AUX_CODES(TABLE) TABLE, sizeof(TABLE) / sizeof(TABLE[0])
// clang-format off
const FABGEN3_OCT_CAL_ROW RESISTANCE_ROW =
  {nullptr, 1053, CAL::MAPPED_ENCODED, true, 32, 2, 33, AUX_CODES(RESISTANCE_CODES)};
// The -1 in these rows means that no default setting is added for the group.
const FABGEN3_OCT_CAL_ROW OWN_ROWS[] = {
  {"OCT_CAL_RUP_COMP_CAP_ENABLE",         1057, CAL::DUMB,           true,  -1, 0, 0,  nullptr, 0},
  {"OCT_CAL_RDN_COMP_CAP_ENABLE",         1058, CAL::DUMB,           true,  -1, 0, 0,  nullptr, 0},
  {"OCT_CAL_DFT_WRAPBACK_MUX_0",          1059, CAL::DUMB,           true,  -1, 0, 0,  nullptr, 0},
  {"OCT_CAL_DFT_WRAPBACK_MUX_1",          1060, CAL::DUMB,           true,  -1, 0, 0,  nullptr, 0},
  {"OCT_CAL_DFT_WRAPBACK_MUX_2",          1061, CAL::DUMB,           true,  -1, 0, 0,  nullptr, 0},
  {"OCT_CAL_DFT_WRAPBACK_MUX_3",          1062, CAL::DUMB,           true,  -1, 0, 0,  nullptr, 0},
};
// clang-format on
// The calibration groups in their order of creation.
const FABGEN3_OCT_CAL_RUN CAL_ROWS[] = {
    FABGEN3_OCT_CAL_ROWS_BEFORE_DIVIDER,
    {&RESISTANCE_ROW, 1},
    FABGEN3_OCT_CAL_ROWS_AFTER_DIVIDER,
    fabgen3_oct_cal_run(OWN_ROWS),
};

// "ROCTCSR" bit n: the group and position it sets (type 0: nothing).
using ROCTCSR_BIT = FABGEN3_OCT_CSR_BIT;
// clang-format off
const ROCTCSR_BIT ROCTCSR_BITS[] = {
  {1016, true, 0}, {1014, true, 0}, {1010, true, 0}, {1037, true, 0},                      // 0-3
  {1017, false, 0}, {1017, false, 1}, {1017, false, 2}, {1017, false, 3},                  // 4-7
  {1017, false, 4}, {1017, false, 5}, {1017, false, 6}, {1017, false, 7},                  // 8-11
  {1036, true, 0}, {1019, true, 0}, {1053, false, 1}, {1038, true, 0},                     // 12-15
  {1053, false, 0}, {1018, false, 0}, {1018, false, 1}, {1018, false, 2},                  // 16-19
  {1018, false, 3}, {1018, false, 4}, {1018, false, 5}, {1018, false, 6},                  // 20-23
  {1018, false, 7}, {1039, true, 0}, {1040, true, 0}, {1041, true, 0},                     // 24-27
  {1059, true, 0}, {1060, true, 0}, {1061, true, 0}, {1062, true, 0},                      // 28-31
  {1057, true, 0}, {1058, true, 0}, {0, true, 0}, {0, true, 0},                            // 32-35
};
// clang-format on
const unsigned NUM_ROCTCSR_BITS = sizeof ROCTCSR_BITS / sizeof ROCTCSR_BITS[0];

// ---------------------------------------------------------------- interface groups

enum IF_KIND : unsigned char { IF_STANDARD, IF_HETEROGENEOUS, IF_FAST_MUX };
// One row makes one group, and the kind chooses which muxes it gets. The rows are also the order
// in which the groups are added to the die.
struct IF_ROW {
  const char* name;  // null: no progress line
  int type;
  IF_KIND kind;
  bool unscanned_missing;  // instances 0 and 2 missing from the build
};
// clang-format off
const IF_ROW IF_ROWS[] = {
  {"OCT_CAL_PIA_TO_CLOCK",          1023, IF_STANDARD,      false},
  {"OCT_CAL_PIA_TO_CLEAR",          1028, IF_HETEROGENEOUS, false},
  {"OCT_CAL_PIA_TO_SCAN_CLOCK",     1026, IF_STANDARD,      true},
  {"OCT_CAL_PIA_TO_SCAN_SHIFT_MUX", 1027, IF_STANDARD,      true},
  {"OCT_CAL_PIA_TO_SCAN_IN_MUX",    1025, IF_STANDARD,      true},
  {"OCT_CAL_PIA_TO_SCAN_IN",        1024, IF_STANDARD,      true},
  {nullptr,                         1032, IF_FAST_MUX,      false},
  {nullptr,                         1033, IF_FAST_MUX,      true},
};
// clang-format on

// The standard interface signals in the order they are tested, with the reader's cache (in
// the order "CLKUSR", "SCAN_CLK", "SCANIN", "SCAN_INMUX", "SCAN_SHFTMUX").
struct OCT_SIGNAL {
  const char* name;
  int type;
  // Index into the caches array of handle_oct_interface_leim, not the place of the signal in this
  // table: "SCANIN" is tested last but uses cache 2.
  unsigned cache;
};
// The first name found in the function name wins. None of these names contains another
// ("SCAN_INMUX" does not hold "SCANIN"), so the order matters only for a text that holds two of
// them.
const OCT_SIGNAL OCT_SIGNALS[] = {
    {"CLKUSR", 1023, 0}, {"SCAN_CLK", 1026, 1}, {"SCAN_SHFTMUX", 1027, 4}, {"SCAN_INMUX", 1025, 3}, {"SCANIN", 1024, 2},
};

// Marks every position of `slot` missing on the unscanned instances the group has.
void mark_unscanned(ASMDB_ARCH_GROUP_STD* group, unsigned slot, unsigned positions) {
  for (unsigned instance : UNSCANNED_OCTS) {
    // A die with few OCT blocks may lack instance 2 or both: with two instances only instance 0 is
    // marked, with none nothing is.
    if (instance >= group->get_num_instances()) continue;
    // The value -3 stands where a bit address would otherwise go and marks the position as
    // missing. The slot's mux has to be in the group already.
    for (unsigned p = 0; p < positions; ++p) group->set_mux_bit_value(-3, p, instance, slot);
  }
}

}  // namespace

// ================================================================ build phase

void FABGEN3_SORVIK_IO_BUILDER::build_oct_calibration_archgroups(ASMDB_DIE* die) {
  // Walks the runs as one long list, so the order within each run and the order of the runs
  // together fix the order of creation. m_num_octs has to be set by now, as it sizes the groups.
  for (const FABGEN3_OCT_CAL_RUN& run : CAL_ROWS)
    for (const FABGEN3_OCT_CAL_ROW& row : run) {
      if (row.name != nullptr) CERR << row.name << "\n";
      if (row.kind == CAL::DUMB) {
        // A dumb group needs no mux: its bits are later set by instance alone, without a position.
        ASMDB_ARCH_GROUP_DUMB* group =
            FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, group_type(row.type), m_num_octs, row.flag, -1, OCT_BLOCK);
        die->add_arch_group(group);
        // Here the group goes to the die before its default, the reverse of the mapped groups
        // below. A negative setting means no default, while 0 is a real one.
        if (row.default_setting >= 0)
          die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
        continue;
      }
      if (row.kind == CAL::ENCODED) {
        ASMDB_ARCH_GROUP_STD* group =
            FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), m_num_octs, 1u, -1, OCT_BLOCK);
        ASMDB_ENCODED_MUX mux(row.size);
        group->add_mux(&mux, 0);
        die->add_arch_group(group);
        continue;
      }
      // The helper returns the group ready with its muxes. The default is added without a sign
      // test, so a row of this kind needs a real setting, such as the 32 of RESISTANCE_ROW, which
      // has code 2.
      ASMDB_ARCH_GROUP_STD* group = fabgen3_new_oct_mapped_group(row, m_num_octs, OCT_BLOCK);
      // Its default comes before the group.
      die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
      die->add_arch_group(group);
    }
}

// The stage arguments are the numbers of positions of the two muxes of an interface group: slot 0
// is the first stage, slot 1 the second. The handlers below write to the same slots.
void FABGEN3_SORVIK_IO_BUILDER::build_oct_calibration_interface_archgroups(ASMDB_DIE* die, unsigned lines,
                                                                           unsigned first_stage,
                                                                           unsigned second_stage) {
  for (const IF_ROW& row : IF_ROWS) {
    if (row.name != nullptr) CERR << row.name << "\n";
    ASMDB_ARCH_GROUP_STD* group = nullptr;
    switch (row.kind) {
      case IF_STANDARD:
        group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), m_num_octs, 2u, -1, OCT_BLOCK);
        fabgen3_add_interface_leim_muxes(group, lines, first_stage, second_stage);
        // Both stages are marked, each over its own number of positions, and only after the helper
        // has added the muxes.
        if (row.unscanned_missing) {
          mark_unscanned(group, 0, first_stage);
          mark_unscanned(group, 1, second_stage);
        }
        break;
      case IF_HETEROGENEOUS: {
        group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), m_num_octs, 2u, -1, OCT_BLOCK);
        {
          // This is the mux of slot 0, which handle_oct_interface_leim_heterogeneous calls
          // stage_0; the stage_2 below is its stage_1.
          ASMDB_HETEROGENEOUS_ENCODED_MUX stage_1(first_stage, lines);
          group->add_mux(&stage_1, 0);
        }
        group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, lines), 0);
        for (unsigned l = 0; l < lines; ++l) group->set_selection_mux_bit_value(static_cast<int>(l), l, 0);
        ASMDB_HETEROGENEOUS_ENCODED_MUX stage_2(second_stage, lines);
        group->add_mux(&stage_2, 1);
        break;
      }
      case IF_FAST_MUX: {
        group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), m_num_octs, 1u, -1, OCT_BLOCK);
        ASMDB_SIMPLE_MUX mux(FAST_MUX_INPUTS);
        group->add_mux(&mux, 0);
        // Of the two fast-mux groups only 1033, the scan clock's, has the missing instances; 1032
        // keeps its ten positions on all of them.
        if (row.unscanned_missing) mark_unscanned(group, 0, FAST_MUX_INPUTS);
        break;
      }
    }
    // The group is added once its muxes and missing marks are complete. A new kind needs its own
    // case above, since group would still be null here.
    die->add_arch_group(group);
  }
}

void FABGEN3_SORVIK_IO_BUILDER::build_oct_logic_archgroups(ASMDB_DIE* die) {
  // Without the basic info, the die info or the element the count is 0, and the group is still
  // created, with no instances.
  const DEV_ELEMENT_DESC* elem =
      m_basic_info != nullptr ? m_basic_info->get_element_by_enum(OCT_LOGIC_ELEMENT) : nullptr;
  // A die without the element has no OCT logic block.
  m_num_oct_logic_blocks = elem != nullptr && m_die_info != nullptr ? m_die_info->get_num_instances(elem) : 0;
  ASMDB_ARCH_GROUP_STD* group =
      FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(1067), m_num_oct_logic_blocks, 1u, -1, OCT_LOGIC_BLOCK);
  // Holds the code of each of the three settings, while the mapped mux below holds the two bits
  // that the code is read from.
  ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, 3u);
  {
    ASMDB_MAPPED_ENCODED_MUX mux(2, aux);
    group->add_mux(&mux, 0);
  }
  group->add_aux_mux(aux, 0);
  // The first argument is the code and the second the setting: codes 0, 2 and 3 give settings 0, 1
  // and 2. Code 1 belongs to no setting.
  group->set_aux_mux_bit_value(0, 0, 0);
  group->set_aux_mux_bit_value(2, 1, 0);
  group->set_aux_mux_bit_value(3, 2, 0);
  die->add_arch_group(group);
}

// ================================================================ "$CRAM" lines

void FABGEN3_SORVIK_IO_BUILDER::handle_oct_fast_mux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                    const std::string& fast_mux_name, const std::string& input_name,
                                                    int oct_index) {
  // Type 0 means that the mux name was not recognized. The input name is still examined after
  // that, so a line with both names wrong gets both reports before anything returns.
  int type = 0;
  if (contains(fast_mux_name, "OCTCLKUSR")) {
    type = 1032;
  } else if (contains(fast_mux_name, "OCT_SCAN_CLK")) {
    type = 1033;
  } else {
    FABGEN3_REPORT("Unexpected OCT Fast mux");
  }
  unsigned position = 0;
  if (contains(input_name, "VIOCLKR")) {
    // The shift by one leaves position 0 to the clock-mux input: a name ending in 3 gives position
    // 4.
    position = static_cast<unsigned>(fabgen_get_index_from_string_at_end(input_name)) + 1;
  } else if (!contains(input_name, "VCLKMXIN")) {
    // Position 0 is the clock-mux input's: an unknown input gets no bit.
    FABGEN3_REPORT("Invalid OCT CLKUSR fast mux input signal.");
    return;
  }
  // A negative index means that there is no OCT block to write to, so the line is dropped without
  // a report.
  if (type == 0 || oct_index < 0) return;
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(type), -1, OCT_BLOCK);
  if (group == nullptr) return;
  fabgen3_set_std_bit(group, parser->get_cram_bit_address(), position, static_cast<unsigned>(oct_index), 0);
}

void FABGEN3_SORVIK_IO_BUILDER::handle_oct_interface_leim(
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& func_name, unsigned,
    unsigned* line_indices, unsigned level1_setting, FABGEN_MUX_INDEX_CACHE* clkusr_cache,
    FABGEN_MUX_INDEX_CACHE* scan_clk_cache, FABGEN_MUX_INDEX_CACHE* scanin_cache,
    FABGEN_MUX_INDEX_CACHE* scan_inmux_cache, FABGEN_MUX_INDEX_CACHE* scan_shftmux_cache, int oct_index) {
  // Stays null when no name matches, which is the test for an unknown signal below.
  const OCT_SIGNAL* signal = nullptr;
  for (const OCT_SIGNAL& s : OCT_SIGNALS) {
    if (!contains(func_name, s.name)) continue;
    signal = &s;
    break;
  }
  if (signal == nullptr) {
    FABGEN3_REPORT("Unrecognized LEIM signal name.");
    return;
  }
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(signal->type), -1, OCT_BLOCK);
  // The group check stands first so that it is made even when the index is negative.
  if (!FABGEN3_CHECK(group != nullptr, "arch_group != NULL") || oct_index < 0) return;
  // The order has to agree with the cache numbers in OCT_SIGNALS. If only one of them changed, the
  // lines of one signal would be numbered in the cache of another.
  FABGEN_MUX_INDEX_CACHE* const caches[] = {clkusr_cache, scan_clk_cache, scanin_cache, scan_inmux_cache,
                                            scan_shftmux_cache};
  fabgen3_set_interface_leim_line(group, static_cast<unsigned>(oct_index), caches[signal->cache],
                                  parser->get_cram_bit_address(), line_indices, level1_setting);
}

void FABGEN3_SORVIK_IO_BUILDER::handle_oct_interface_leim_heterogeneous(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                        ASMDB_DIE* die, const std::string& func_name,
                                                                        unsigned* line_indices, unsigned level1_setting,
                                                                        FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map,
                                                                        int oct_index) {
  if (!contains(func_name, "NCLRUSR")) {
    FABGEN3_REPORT("Unrecognized LEIM signal name.");
    return;
  }
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(1028), -1, OCT_BLOCK);
  if (!FABGEN3_CHECK(group != nullptr, "arch_group != NULL") || oct_index < 0) return;
  const unsigned instance = static_cast<unsigned>(oct_index);
  const int address = parser->get_cram_bit_address();
  // Null line indices mark a second-stage line: its position is level1_setting itself, in slot 1,
  // and neither the cache nor the line maps are involved. A first-stage line does not use
  // level1_setting.
  if (line_indices == nullptr) {
    fabgen3_set_std_bit(group, address, level1_setting, instance, 1);
    return;
  }
  // Tested only here because a second-stage line does not need the map and may come without one.
  if (!FABGEN3_CHECK(index_cache_map != nullptr, "index_cache_map != NULL")) return;
  // One cache for the input, whatever the name holds besides "NCLRUSR" and whichever OCT block
  // the line is of: a name read as the input ("OCTNCLRUSR_X") numbers its triple among the
  // input's lines and replaces no other line's setting.
  std::string key;
  FABGEN_MUX_INDEX_CACHE* cache =
      fabgen3_lookup_io_index_cache(fabgen3_input_cache_key(key, FABGEN3_OCT_INPUT_KEY, {1028}), *index_cache_map);
  unsigned setting = 0;
  // A setting past the first stage (or past the 32 codes of the line maps) gets no bit.
  if (!fabgen3_first_stage_setting(group, instance, cache, line_indices, &setting) ||
      !FABGEN3_CHECK(setting < 32, "mux_index < mux->get_size()"))
    return;
  // The first-stage bit is stored before the line maps are touched, so it stays even if the cast
  // below fails or a line is skipped.
  group->set_mux_bit_value(address, setting, instance, 0);
  auto* stage_0 = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(instance, 0));
  auto* stage_1 = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(instance, 1));
  if (!FABGEN3_CHECK(stage_0 != nullptr && stage_1 != nullptr, "heterogeneous_mux != NULL")) return;
  for (unsigned i = 0; i < 3; ++i) {
    const unsigned line = line_indices[i];
    if (line == FABGEN3_NO_LAB_LINE) continue;
    // A line outside either map is skipped by itself; the rest of the triple is still written.
    if (!FABGEN3_CHECK(line < stage_0->get_num_lines() && line < stage_1->get_num_lines(),
                       "line_index < mapping_mux->get_size()"))
      continue;
    stage_0->get_mapping_mux()->set_bit_value(line, static_cast<int>(1u << setting));
    stage_1->get_mapping_mux()->set_bit_value(line, static_cast<int>(1u << i));
  }
}

void FABGEN3_SORVIK_IO_BUILDER::fill_in_half_populated_oct_leim_archgroups(ASMDB_DIE* die) {
  const unsigned lines = fabgen_get_num_associated_lablines("VIO");
  // The lines left over after the populated ones: 30 lines would give 6 holes. The subtraction is
  // unsigned, so the line count has to be at least 24.
  const unsigned holes = lines - POPULATED_LINES;
  fill_in_half_populated_leim_archgroup(die, group_type(1023), -1, OCT_BLOCK, m_num_octs, holes, 0);
  // Group 1028 needs its own call because its heterogeneous muxes keep line maps that the standard
  // groups do not have. The fast-mux groups have no LAB lines and are not filled.
  fill_in_half_populated_leim_heterogeneous_archgroup(die, group_type(1028), -1, OCT_BLOCK, m_num_octs, holes, 0);
  for (int type : {1026, 1024, 1025, 1027})
    fill_in_half_populated_leim_archgroup(die, group_type(type), -1, OCT_BLOCK, m_num_octs, holes, 0);
}

// ================================================================ "$CFF" lines

bool FABGEN3_SORVIK_IO_BUILDER::read_rba_cff_oct(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                 ASMDB_DIE* die) {
  // On entry the prefix of the first line has already been read. Each pass reads the rest of one
  // line and then the next prefix, so on return the parser holds the first line of another name,
  // still unread past its prefix, or the prefix read has returned false.
  bool more = true;
  std::string bit_name;
  while (more && parser->get_cff_name() == "O_CFFOCT") {
    // Made before the name is read, so that the test after the read covers this line's token. It
    // is made anew for each line.
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> bit_name;
    // A line cut short writes nothing.
    if (refused.any()) {
      // The next prefix has to be read here too, as continue skips the read at the end of the loop
      // and the same line would otherwise be taken again.
      more = parser->read_rba_cff_prefix(file);
      continue;
    }
    const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
    const int address = parser->get_bit_address();
    if (contains(bit_name, "ROCTCSR")) {
      unsigned oct = 0;
      // No OCT block at the line's place ("found"): the line has no instance to write.
      const bool located = locate_oct_index(parser, true, &oct);
      // The range test comes before the table is indexed and is made whether or not a block was
      // located. Bits 34 and 35 pass it but have type 0, so they are accepted and write nothing;
      // 36 and up are reported.
      if (n >= NUM_ROCTCSR_BITS) {
        FABGEN3_REPORT("Unexpected Bit");
      } else if (located && ROCTCSR_BITS[n].type != 0) {
        // The bits of one group need not be neighbours: bit 16 sets position 0 of group 1053 and
        // bit 14 its position 1, and the two together form the resistance code.
        const ROCTCSR_BIT& bit = ROCTCSR_BITS[n];
        if (bit.dumb) {
          ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, group_type(bit.type), -1, OCT_BLOCK);
          if (group != nullptr) fabgen3_set_dumb_bit(group, address, oct);
        } else {
          ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(bit.type), -1, OCT_BLOCK);
          if (group != nullptr) fabgen3_set_std_bit(group, address, bit.entry, oct, 0);
        }
      }
    } else {
      // An OCT logic bit: the block whose items 11 and 12 are the line's X + 1 and Y + 1.
      const int x = parser->get_x() + 1;
      const int y = parser->get_y() + 1;
      const DEV_ELEMENT_DESC* elem =
          m_basic_info != nullptr ? m_basic_info->get_element_by_enum(OCT_LOGIC_ELEMENT) : nullptr;
      // The same count as in build_oct_logic_archgroups, so an instance found here lies within the
      // group built there.
      const unsigned count = elem != nullptr && m_die_info != nullptr ? m_die_info->get_num_instances(elem) : 0;
      unsigned instance = 0;
      bool found = false;
      // The increment still runs after the pass that sets found, so the loop ends one past the
      // match: a match at instance 0 leaves instance at 1.
      for (; instance < count && !found; ++instance) {
        const unsigned gid = m_die_info->get_gid_of_instance(elem, instance);
        int item_x = 0;
        int item_y = 0;
        // The coordinates are compared only if both items could be read; an instance that lacks
        // one is passed over.
        found = m_die_info->get_int_data(gid, OCT_LOGIC_X_ITEM, &item_x) &&
                m_die_info->get_int_data(gid, OCT_LOGIC_Y_ITEM, &item_y) && item_x == x && item_y == y;
      }
      if (FABGEN3_CHECK(found, "found")) {
        ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(1067), -1, OCT_LOGIC_BLOCK);
        // Takes back the extra increment of the loop. The number at the end of the bit name is the
        // position within the two-bit code.
        if (group != nullptr) fabgen3_set_std_bit(group, address, n, instance - 1, 0);
      }
    }
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}
