// Creates the die's DLL configuration groups from one table, then gives them their bit addresses
// from the "$CRAM" lines with the help of a second table. build_dll_groups walks GROUP_ROWS and
// adds switches and muxes to the die; read_rba_cram_dll takes the number at the end of a bit name,
// finds its row in BIT_ROWS and passes it to set_bit. The two halves meet through the die alone: a
// group is found again by type, index and block type, so these three must agree in both tables.
// Build before reading, because a bit whose group is not found is skipped without a report.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_dll"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_dll.h"

#include <string>

#include "fabgen3_bit_writes.h"
#include "fabgen3_dll_codes.h"
#include "fabgen3_refused_tokens.h"

namespace {

using BLOCK_TYPE = ASMDB_ARCH_GROUP_BLOCK_TYPE;

// The tables hold plain ints, and these two helpers turn them into the library's enums. The cast
// checks nothing, so a mistyped number compiles and shows up later as a group that is not found.
constexpr BLOCK_TYPE block(int b) { return static_cast<BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE group_type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// ---------------------------------------------------------------- groups

enum SHAPE { SWITCH, ENCODED, MAPPED };

// Position is the setting and value is its code: setting 0 has code 3, setting 1 has code 0,
// setting 2 has code 1 and setting 3 has code 2.
const int SELECT_CLOCK_SOURCE_CODES[] = {3, 0, 1, 2};
// Fills two neighbouring fields of a GROUP_ROW, codes and num_codes, from one name. TABLE has to
// be a real array, since sizeof on a pointer would give a wrong count; NO_CODES fills the same two
// fields for rows without codes.
#define CODES(TABLE) TABLE, sizeof(TABLE) / sizeof(TABLE[0])
#define NO_CODES nullptr, 0

// One row makes one group, or num_indexes groups for an indexed switch. The shape decides which
// fields are read: flag and num_indexes matter to switches, bits to encoded and mapped muxes,
// codes and default_setting to mapped ones. The same type may stand in two rows if the block type
// differs, as 861, 866 and 867 do on block types 48 and 49.
struct GROUP_ROW {
  const char* log;  // progress-log line; an indexed row adds its index
  int type;
  SHAPE shape;
  bool flag;  // switches
  int block_type;
  unsigned num_indexes;  // 0: one unindexed group; n: indexes 0 to n - 1
  unsigned bits;         // encoded and mapped groups
  const int* codes;      // mapped groups: the code of each setting
  unsigned num_codes;
  int default_setting;  // -1: none
};
// In the order of creation.
// clang-format off
const GROUP_ROW GROUP_ROWS[] = {
  {"DLL_DURNE_SEL_ADJPLLOUT",                    2480, SWITCH,  true,  94, 0, 0,  NO_CODES,                                    -1},
  {"DLL_ENABLE_KORRIN",                          854,  SWITCH,  true,  47, 0, 0,  NO_CODES,                                    -1},
  {"DLL_DELAY_CHAIN_LENGTH",                     855,  MAPPED,  false, 47, 0, 3,  CODES(FABGEN3_DLL_DELAY_CHAIN_CODES_7),      -1},
  {"DLL_USE_UPNDNIN",                            856,  SWITCH,  true,  47, 0, 0,  NO_CODES,                                    -1},
  {"DLL_USE_UPNDNIN_ENABLE",                     865,  SWITCH,  true,  47, 0, 0,  NO_CODES,                                    -1},
  {"DLL_USE_ALOAD",                              857,  SWITCH,  true,  47, 0, 0,  NO_CODES,                                    -1},
  {"DLL_SET_DELAY_BUFFER_MODE",                  858,  MAPPED,  false, 47, 0, 2,  CODES(FABGEN3_DLL_DELAY_BUFFER_MODE_CODES),  -1},
  {"DLL_USE_STATIC_DELAY_CONTROL",               859,  SWITCH,  true,  47, 0, 0,  NO_CODES,                                    -1},
  {"DLL_SET_STATIC_DLL_SETTING",                 860,  ENCODED, false, 47, 0, 6,  NO_CODES,                                    -1},
  {"DLL_OFFSET_CONTROL",                         861,  SWITCH,  true,  48, 0, 0,  NO_CODES,                                    -1},
  {"DLL_OFFSET_CONTROL",                         861,  SWITCH,  true,  49, 0, 0,  NO_CODES,                                    -1},
  {"DLL_ADD_OR_SUB_STATIC_OFFSET",               866,  SWITCH,  true,  48, 0, 0,  NO_CODES,                                    -1},
  {"DLL_ADD_OR_SUB_STATIC_OFFSET",               866,  SWITCH,  true,  49, 0, 0,  NO_CODES,                                    -1},
  {"DLL_USE_DQS_UPDATE_ENABLE",                  862,  SWITCH,  true,  47, 0, 0,  NO_CODES,                                    -1},
  {"DLL_USE_JITTER_COUNTER",                     863,  SWITCH,  true,  47, 0, 0,  NO_CODES,                                    -1},
  {"DLL_STATIC_OFFSET",                          867,  ENCODED, false, 48, 0, 6,  NO_CODES,                                    -1},
  {"DLL_STATIC_OFFSET",                          867,  ENCODED, false, 49, 0, 6,  NO_CODES,                                    -1},
  {"DLL_DELAYCTRLOUT_MUX_BROMIX",                878,  MAPPED,  false, 47, 0, 25, CODES(FABGEN3_DLL_DELAYCTRLOUT_CODES),       -1},
  {"DLL_USE_UPNDNOUT",                           879,  MAPPED,  false, 47, 0, 2,  CODES(FABGEN3_DLL_USE_UPNDNOUT_CODES),       0},
  {"DLL_USE_DUAL_PHASE_COMPARATORS",             880,  SWITCH,  false, 47, 0, 0,  NO_CODES,                                    -1},
  {"DLL_REDUCE_JITTER_FOR_DUAL_PHASE_DETECTORS", 881,  SWITCH,  true,  47, 0, 0,  NO_CODES,                                    -1},
  {"DLL_OFFSET_INVERT ",                         885,  SWITCH,  true,  47, 6, 0,  NO_CODES,                                    -1},
  {"DLL_OFFSET_INVERT_B ",                       886,  SWITCH,  true,  47, 6, 0,  NO_CODES,                                    -1},
  {"DLL_ADD_OR_SUB_INVERT",                      887,  SWITCH,  true,  47, 0, 0,  NO_CODES,                                    -1},
  {"DLL_ADD_OR_SUB_INVERT_B",                    888,  SWITCH,  true,  47, 0, 0,  NO_CODES,                                    -1},
  {"DLL_UPNDNIN_ENABLE_INVERT",                  889,  SWITCH,  false, 47, 0, 0,  NO_CODES,                                    -1},
  {"DLL_ALOAD_INVERT",                           890,  SWITCH,  true,  47, 0, 0,  NO_CODES,                                    -1},
  {"DLL_UPNDNIN_INVERT",                         891,  SWITCH,  false, 47, 0, 0,  NO_CODES,                                    -1},
  {"DLL_PD_DELAY_CHAIN_LENGTH",                  892,  MAPPED,  false, 47, 0, 3,  CODES(FABGEN3_DLL_PD_DELAY_CHAIN_CODES),     -1},
  {"DLL_SELECT_CLOCK_SOURCE",                    884,  MAPPED,  false, 47, 0, 2,  CODES(SELECT_CLOCK_SOURCE_CODES),            0},
};
// clang-format on

// ---------------------------------------------------------------- "DURNE_DLL" bits

// What "RDDR" bits `first` to `last` set: the bit of a switch (index `index`, or `index` +
// (n - first) for a run of indexed switches), or bit `bit` + (n - first) of a group's mux.
enum BIT_EFFECT { BIT_NONE, BIT_SWITCH, BIT_SWITCH_RUN, BIT_MUX };
struct BIT_ROW {
  unsigned first;
  unsigned last;
  BIT_EFFECT effect;
  int type;
  int block_type;
  // -1 finds the unindexed group, the same value that build_dll_groups gives to a row with
  // num_indexes 0.
  int index;
  // Lets several rows fill one mux whose bits are not neighbours on the "RDDR" side. The three
  // bits of type 855 come from bits 1 and 2 (mux bits 0 and 1) and from bit 63 (mux bit 2); type
  // 858 gets mux bit 1 from bit 6 and mux bit 0 from bit 17.
  unsigned bit;
};
// clang-format off
constexpr BIT_ROW BIT_ROWS[] = {
  {0,  0,  BIT_SWITCH,     854, 47, -1, 0},
  {1,  2,  BIT_MUX,        855, 47, -1, 0},
  {3,  3,  BIT_SWITCH,     856, 47, -1, 0},
  {4,  4,  BIT_SWITCH,     857, 47, -1, 0},
  {5,  5,  BIT_NONE,       0,   0,  -1, 0},
  {6,  6,  BIT_MUX,        858, 47, -1, 1},
  {7,  12, BIT_MUX,        860, 47, -1, 0},
  {13, 13, BIT_SWITCH,     859, 47, -1, 0},
  {14, 14, BIT_SWITCH,     861, 48, -1, 0},
  {15, 15, BIT_SWITCH,     862, 47, -1, 0},
  {16, 16, BIT_SWITCH,     863, 47, -1, 0},
  {17, 17, BIT_MUX,        858, 47, -1, 0},
  {18, 18, BIT_SWITCH,     866, 48, -1, 0},
  {19, 24, BIT_MUX,        867, 48, -1, 0},
  {25, 49, BIT_MUX,        878, 47, -1, 0},
  {50, 50, BIT_SWITCH,     865, 47, -1, 0},
  {51, 56, BIT_MUX,        867, 49, -1, 0},
  {57, 57, BIT_SWITCH,     866, 49, -1, 0},
  {58, 58, BIT_SWITCH,     861, 49, -1, 0},
  {59, 60, BIT_MUX,        879, 47, -1, 0},
  {61, 62, BIT_MUX,        884, 47, -1, 0},
  {63, 63, BIT_MUX,        855, 47, -1, 2},
  {64, 64, BIT_SWITCH,     880, 47, -1, 0},
  {65, 65, BIT_SWITCH,     881, 47, -1, 0},
  {66, 71, BIT_SWITCH_RUN, 885, 47, 0,  0},
  {72, 72, BIT_SWITCH,     887, 47, -1, 0},
  {73, 78, BIT_SWITCH_RUN, 886, 47, 0,  0},
  {79, 79, BIT_SWITCH,     888, 47, -1, 0},
  {80, 80, BIT_SWITCH,     889, 47, -1, 0},
  {81, 81, BIT_SWITCH,     890, 47, -1, 0},
  {82, 82, BIT_SWITCH,     891, 47, -1, 0},
  {83, 83, BIT_NONE,       0,   0,  -1, 0},
  {84, 86, BIT_MUX,        892, 47, -1, 0},
  {87, 89, BIT_NONE,       0,   0,  -1, 0},
};
// clang-format on
constexpr unsigned LAST_BIT = 89;

// The row of bit n (n at most LAST_BIT); a table of one row per bit, made once.
struct BIT_LOOKUP {
  // An entry points into BIT_ROWS, or stays null where no row covers the bit. The present rows
  // cover 0 to 89 without a gap; if two rows overlapped, the later one would win.
  const BIT_ROW* rows[LAST_BIT + 1] = {};
  constexpr BIT_LOOKUP() {
    for (const BIT_ROW& row : BIT_ROWS)
      for (unsigned n = row.first; n <= row.last; ++n) rows[n] = &row;
  }
};
// Being constexpr, the table is worked out by the compiler, so a row that ran past LAST_BIT would
// write outside the array and stop the build.
constexpr BIT_LOOKUP BIT_LOOKUP_TABLE;

// Expects n to lie within row.first to row.last, as the lookup table ensures; the unsigned
// subtraction would wrap for a smaller n.
void set_bit(ASMDB_DIE* die, const BIT_ROW& row, unsigned n, int address) {
  const unsigned offset = n - row.first;
  switch (row.effect) {
    case BIT_NONE:
      break;
    case BIT_SWITCH:
    case BIT_SWITCH_RUN: {
      // In a run the index follows the bit number: bit 68 lies in the row that starts at 66, so it
      // belongs to index 2 of type 885. A single switch uses the row's own index.
      const int index = row.effect == BIT_SWITCH_RUN ? row.index + static_cast<int>(offset) : row.index;
      ASMDB_ARCH_GROUP_DUMB* group =
          fabgen_find_arch_group_dumb(die, group_type(row.type), index, block(row.block_type));
      if (group != nullptr) fabgen3_set_dumb_bit(group, address, 0);
      break;
    }
    case BIT_MUX: {
      // Bit 30 lies in the row that starts at 25 with mux bit 0, so it becomes mux bit 5 of type
      // 878; bit 63 has offset 0 and a row value of 2, so it becomes mux bit 2 of type 855.
      ASMDB_ARCH_GROUP_STD* group =
          fabgen_find_arch_group_std(die, group_type(row.type), row.index, block(row.block_type));
      if (group != nullptr) fabgen3_set_std_bit(group, address, row.bit + offset, 0, 0);
      break;
    }
  }
}

}  // namespace

void FABGEN3_DURNE_DLL_BUILDER::build_dll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info) {
  (void)block_info;
  for (const GROUP_ROW& row : GROUP_ROWS) {
    const ASMDB_ARCH_GROUP_TYPE type = group_type(row.type);
    const BLOCK_TYPE block_type = block(row.block_type);
    switch (row.shape) {
      case SWITCH:
        // A count of 0 still makes one pass, which creates the unindexed group. A count of 6 makes
        // groups 0 to 5, matching the six-bit runs 66 to 71 and 73 to 78 in BIT_ROWS.
        for (unsigned i = 0; i < (row.num_indexes != 0 ? row.num_indexes : 1u); ++i) {
          CERR << row.log;
          // The log texts of the indexed rows end in a space, so the index is printed apart from
          // the name.
          if (row.num_indexes != 0) CERR << i;
          CERR << "\n";
          const int index = row.num_indexes != 0 ? static_cast<int>(i) : -1;
          die->add_arch_group(FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, type, 1u, row.flag, index, block_type));
        }
        break;
      case ENCODED: {
        CERR << row.log << "\n";
        ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, 1u, 1u, -1, block_type);
        {
          // An encoded mux needs just its width, which must match the span of its bit rows: 6 for
          // type 860, filled by bits 7 to 12.
          ASMDB_ENCODED_MUX mux(row.bits);
          group->add_mux(&mux, 0);
        }
        die->add_arch_group(group);
        break;
      }
      case MAPPED: {
        CERR << row.log << "\n";
        ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, 1u, 1u, -1, block_type);
        die->add_arch_group(group);
        // The auxiliary mux has one entry per setting and is created first, because the mapped mux
        // takes it in its constructor. The same object is then added to the group as well, and the
        // loop below fills it.
        ASMDB_SIMPLE_MUX* map = FABGEN3_NEW(ASMDB_SIMPLE_MUX, row.num_codes);
        {
          ASMDB_MAPPED_ENCODED_MUX mux(row.bits, map);
          group->add_mux(&mux, 0);
        }
        group->add_aux_mux(map, 0);
        // Stores the code of setting s at position s. For type 884 the stored values are 3, 0, 1
        // and 2 in that order.
        for (unsigned s = 0; s < row.num_codes; ++s) group->set_aux_mux_bit_value(row.codes[s], s, 0);
        // Setting 0 is a valid default, hence the test against zero and not for non-zero. Types
        // 879 and 884 have one; -1 adds nothing.
        if (row.default_setting >= 0)
          die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
        break;
      }
    }
  }
}

bool FABGEN3_DURNE_DLL_BUILDER::read_rba_cram_dll(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die) {
  // On entry the prefix of the first line has already been read, so the parser can be asked for
  // its bit type at once.
  bool more = true;
  std::string name;
  // The clock-split lines come first; one after a DLL line is read below as a DLL line.
  while (more && contains(parser->get_bit_type(), "DURNE_DLL_CLK_SPLIT")) {
    // Made before the name is extracted and asked after it, so that it can tell whether this
    // extraction was refused. Keep the three statements in this order.
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> name;
    if (refused.any()) {
      // A line that ends before its bit name names no bit: it writes nothing.
    } else if (contains(name, "CR_MIGRATE_DLL")) {
      // Type 2480 on block type 94 is the first row of GROUP_ROWS, the one group here that
      // BIT_ROWS does not mention.
      ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, group_type(2480), -1, block(94));
      if (group != nullptr) fabgen3_set_dumb_bit(group, parser->get_cram_bit_address(), 0);
    } else {
      FABGEN3_REPORT("Unrecognized DLL bit");
    }
    // Reached on each path, also after a cut-short or unrecognized line; otherwise the loop would
    // test the same line for ever.
    more = parser->read_rba_cram_prefix(file);
  }
  // "DURNE_DLL" is also part of "DURNE_DLL_CLK_SPLIT", so this test accepts both kinds of line.
  // That is why the split loop has to run first.
  while (more && contains(parser->get_bit_type(), "DURNE_DLL")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> name;
    if (refused.any()) {
      // Cut short: as above.
    } else if (contains(name, "RDDR")) {
      // A negative number turns into a very large unsigned one, so the single upper-bound check
      // below rejects it too and protects the table access.
      const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string_at_end(name));
      if (FABGEN3_CHECK(n <= LAST_BIT, "unknown Bromix DLL CFF bit")) {
        const BIT_ROW* row = BIT_LOOKUP_TABLE.rows[n];
        if (row != nullptr) set_bit(die, *row, n, parser->get_cram_bit_address());
      }
    } else if (name != "S3NS4") {
      // The name "S3NS4" is accepted and sets nothing; another name without "RDDR" is reported and
      // the line is passed over.
      FABGEN3_REPORT("Unrecognized DLL bit");
    }
    more = parser->read_rba_cram_prefix(file);
  }
  // True means that a line of some other bit type is waiting with its prefix already read, so the
  // next reader must not read the prefix again.
  return more;
}
