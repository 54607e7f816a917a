#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_mac"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_mac.h"

#include <cstddef>
#include <string_view>

#include "fabgen3_durne_lines.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE MAC_BLOCK =
    static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(FABGEN3_DURNE_MAC_BUILDER::MAC_BLOCK_TYPE);

ASMDB_ARCH_GROUP_TYPE group_type(int type) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(type); }

const FABGEN3_DURNE_BLOCK_NAME BLOCK_NAMES[] = {{"DURNE_MAC", DURNE_NAME_CONTAINS}};

// ---------------------------------------------------------------- group table

enum MAC_KIND { MAC_CALC, MAC_DUMB };

// How a row announces its groups on the progress log.
enum MAC_LOG {
  LOG_EACH,      // every group: its name, and its index after a name that ends in a blank
  LOG_PER_PASS,  // once before each of two passes: the even indices, then the odd ones
  LOG_ONCE,      // once before the row, without index
  LOG_NONE
};

constexpr unsigned MAX_TYPES = 4;

// All indices of the first type, then all of the next; CALC groups hold one encoded mux of
// `bits` bits. A defaulted group gets setting 1, added right after it.
struct MAC_GROUP_ROW {
  const char* names[MAX_TYPES];  // per type; null past the last
  MAC_KIND kind;
  int types[MAX_TYPES];  // 0 past the last
  int first_index, last_index;
  unsigned bits;
  bool default_1;
  MAC_LOG log;
};

// clang-format off
const MAC_GROUP_ROW MAC_GROUP_ROWS[] = {
    {{"MAC_SECOND_LEVEL_SUB"}, MAC_CALC, {2193}, 0, 0, 1, false, LOG_EACH},
    {{"MAC_ASYMMETRIC_SAT "}, MAC_CALC, {2188}, 0, 1, 1, false, LOG_EACH},
    {{"MAC_BIAS_ROUND "}, MAC_CALC, {2187}, 0, 1, 1, false, LOG_EACH},
    {{"MAC_CHAININZERO"}, MAC_CALC, {2195}, 0, 0, 1, true, LOG_EACH},
    {{"MAC_CASCADE_DELAY"}, MAC_CALC, {2198}, 0, 0, 1, false, LOG_EACH},
    {{"MAC_IREG_ZERO_ACC ", "MAC_IREG_LOOPZERO "}, MAC_CALC, {2072, 2073}, 0, 0, 1, false, LOG_EACH},
    {{"MAC_IREG_SATAC ", "MAC_IREG_ROUNDAC "}, MAC_CALC, {2075, 2076}, 0, 1, 1, false, LOG_EACH},
    {{"MAC_IREG_SHFTR ", "MAC_IREG_ROTATE "}, MAC_CALC, {2079, 2080}, 0, 0, 1, false, LOG_EACH},
    {{"MAC_IREG_SIGN "}, MAC_CALC, {2071}, 0, 1, 1, false, LOG_EACH},
    {{"MAC_ROW_ISELECT_CLK", "MAC_ROW_ISELECT_CLR"}, MAC_CALC, {2153, 2158}, 0, 1, 2, false, LOG_EACH},
    {{"MAC_OREG_LOOPZERO ", "MAC_OREG_ZERO_CHAINOUT "}, MAC_CALC, {2093, 2094}, 0, 0, 1, false, LOG_EACH},
    {{"MAC_ROW_OREG_ROUNDAC", "MAC_ROW_OREG_SATAC", "MAC_ROW_OREG_SHFTR", "MAC_ROW_OREG_ROTATE"}, MAC_CALC, {2095, 2096, 2097, 2098}, 0, 0, 1, false, LOG_EACH},
    {{"MAC_ROW_OSELECT_CLK", "MAC_ROW_OSELECT_CLR"}, MAC_CALC, {2169, 2172}, 0, 1, 2, false, LOG_EACH},
    {{"MAC_PREG_SIGN "}, MAC_CALC, {2082}, 0, 1, 1, false, LOG_EACH},
    {{"MAC_PREG_ZERO_ACC ", "MAC_PREG_LOOPZERO "}, MAC_CALC, {2083, 2084}, 0, 0, 1, false, LOG_EACH},
    {{"MAC_PREG_SATAC ", "MAC_PREG_ROUNDAC "}, MAC_CALC, {2087, 2086}, 0, 1, 1, false, LOG_EACH},
    {{"MAC_PREG_SHFTR ", "MAC_PREG_ROTATE "}, MAC_CALC, {2091, 2092}, 0, 0, 1, false, LOG_EACH},
    {{"MAC_ROW_PSELECT_CLK", "MAC_ROW_PSELECT_CLR"}, MAC_CALC, {2163, 2165}, 0, 1, 2, false, LOG_EACH},
    {{nullptr}, MAC_CALC, {2199}, 0, 1, 1, false, LOG_NONE},
    {{"MAC_ROUND_POS", "MAC_SAT_POS"}, MAC_CALC, {2189, 2190}, 0, 0, 4, false, LOG_EACH},
    {{"MAC_FIRST_LEVEL_SUB"}, MAC_CALC, {2192}, 0, 1, 1, false, LOG_EACH},
    {{"MAC_SYMSAT_POS_SEL"}, MAC_CALC, {2191}, 0, 0, 1, false, LOG_EACH},
    {{"MAC_CE_INVERT ", "MAC_CLK_INVERT ", "MAC_CLR_INVERT "}, MAC_CALC, {2053, 2054, 2055}, 0, 3, 1, false, LOG_EACH},
    {{nullptr}, MAC_DUMB, {2062}, 0, 1, 0, true, LOG_NONE},
    {{nullptr}, MAC_DUMB, {2064}, 0, 1, 0, true, LOG_NONE},
    {{"MAC_SIGN_INVERT "}, MAC_CALC, {2056}, 0, 1, 1, false, LOG_EACH},
    {{"MAC_ZERO_CHAINOUT_INVERT "}, MAC_CALC, {2059}, 0, 0, 1, false, LOG_EACH},
    {{"MAC_ROTATE_INVERT "}, MAC_CALC, {2065}, 0, 0, 1, true, LOG_EACH},
    {{"MAC_LOOPZERO_INVERT "}, MAC_CALC, {2058}, 0, 0, 1, false, LOG_EACH},
    {{"MAC_SHFTR_INVERT "}, MAC_CALC, {2066}, 0, 0, 1, true, LOG_EACH},
    {{"MAC_ZERO_ACC_INVERT "}, MAC_CALC, {2057}, 0, 0, 1, false, LOG_EACH},
    {{"MAC_ROW_IREG_LOWER_DATA_VX"}, MAC_DUMB, {2144}, 0, 7, 0, true, LOG_PER_PASS},
    {{"MAC_ROW_DATA_INVERT_VX "}, MAC_DUMB, {2141}, 0, 143, 0, false, LOG_ONCE},
    {{"MAC_ROW_OREG_LOWER_DATA_VX"}, MAC_CALC, {2150}, 0, 1, 1, false, LOG_EACH},
    {{" MAC_ROW_PREG_DATA_VX"}, MAC_CALC, {2148}, 0, 1, 1, false, LOG_EACH},
};
// clang-format on
static_assert(sizeof MAC_GROUP_ROWS / sizeof MAC_GROUP_ROWS[0] == 35, "DSP group rows");

void log_group(const char* name, int index) {
  const std::string_view text(name);
  if (!text.empty() && text.back() == ' ')
    CERR << name << index << "\n";
  else
    CERR << name << "\n";
}

void build_group(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info, const MAC_GROUP_ROW& row, int type, int index) {
  ASMDB_ARCH_GROUP_BASE* group = nullptr;
  if (row.kind == MAC_CALC) {
    ASMDB_ARCH_GROUP_CALC* calc = FABGEN3_NEW(ASMDB_ARCH_GROUP_CALC, group_type(type), block_info, 1u, index, 1u,
                                              static_cast<ASMDB_LABELED_SIMPLE_MUX*>(nullptr),
                                              static_cast<ASMDB_LABELED_SIMPLE_MUX*>(nullptr), MAC_BLOCK);
    // The group keeps a copy of the mux.
    const ASMDB_ENCODED_MUX mux(row.bits);
    calc->add_mux(&mux, 0);
    group = calc;
  } else {
    group = FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, group_type(type), 1u, true, index, MAC_BLOCK);
  }
  die->add_arch_group(group);
  if (row.default_1) die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, 1));
}

// ---------------------------------------------------------------- token table

// What a bit name does.
enum MAC_RULE {
  RULE_FIXED,        // setting 0 of the CALC group (type, index)
  RULE_SETTING,      // setting func_index (0 to max) of the CALC group (type, index)
  RULE_INDEXED,      // setting 0 of the CALC group (type, func_index), func_index 0 to max
  RULE_NO_GROUP,     // func_index 0 to max; nothing to set
  RULE_REGISTER,     // the register table, column `index`
  RULE_LETTER,       // the DUMB group (type, letter - 'A') of the letter at position 5
  RULE_DATA_INVERT,  // the DUMB group (type, index of the data invert n)
  RULE_SWITCH,       // groups (type, 0) with -2 and (type, 1) with the address
  RULE_SIGNALS       // the signal-invert table
};

struct MAC_TOKEN_ROW {
  const char* name;
  MAC_RULE rule;
  int type;
  int index;
  unsigned max;  // RULE_SETTING, RULE_INDEXED, RULE_NO_GROUP
};

const char* const RANGE_1 = "func_index >= 0 && func_index <= 1";
const char* const RANGE_3 = "func_index >= 0 && func_index <= 3";
const char* const RANGE_4 = "func_index >= 0 && func_index <= 4";

const char* range_text(unsigned max) { return max == 1 ? RANGE_1 : max == 3 ? RANGE_3 : RANGE_4; }

// In order: the first name a bit name holds decides.
// clang-format off
const MAC_TOKEN_ROW MAC_TOKEN_ROWS[] = {
    {"RACCSUB", RULE_FIXED, 2193, 0, 0},
    {"RASYMSATA", RULE_FIXED, 2188, 0, 0},
    {"RASYMSATB", RULE_FIXED, 2188, 1, 0},
    {"RBIASRNDA", RULE_FIXED, 2187, 0, 0},
    {"RBIASRNDB", RULE_FIXED, 2187, 1, 0},
    {"RCHAININZERO", RULE_FIXED, 2195, 0, 0},
    {"RDELAYREG", RULE_FIXED, 2198, 0, 0},
    {"RIDIREG", RULE_REGISTER, 0, 0, 0},
    {"RIPSCLKA", RULE_SETTING, 2153, 0, 1},
    {"RIPSCLKB", RULE_SETTING, 2153, 1, 1},
    {"RIPSCLRA", RULE_SETTING, 2158, 0, 1},
    {"RIPSCLRB", RULE_SETTING, 2158, 1, 1},
    {"RIREG", RULE_LETTER, 2144, 0, 0},
    {"RODIREG", RULE_REGISTER, 0, 1, 0},
    {"ROPSCLKA", RULE_SETTING, 2169, 0, 1},
    {"ROPSCLKB", RULE_SETTING, 2169, 1, 1},
    {"ROPSCLRA", RULE_SETTING, 2172, 0, 1},
    {"ROPSCLRB", RULE_SETTING, 2172, 1, 1},
    {"ROREGA", RULE_FIXED, 2150, 0, 0},
    {"ROREGB", RULE_FIXED, 2150, 1, 0},
    {"RPDIREG", RULE_REGISTER, 0, 2, 0},
    {"RPLSCLKA", RULE_SETTING, 2163, 0, 1},
    {"RPLSCLKB", RULE_SETTING, 2163, 1, 1},
    {"RPLSCLRA", RULE_SETTING, 2165, 0, 1},
    {"RPLSCLRB", RULE_SETTING, 2165, 1, 1},
    {"RPREGA", RULE_FIXED, 2148, 0, 0},
    {"RPREGB", RULE_FIXED, 2148, 1, 0},
    {"RPROGINV", RULE_DATA_INVERT, 2141, 0, 0},
    {"RPWRSWITCHA", RULE_SWITCH, 2199, 0, 0},
    {"RRND", RULE_SETTING, 2189, 0, 3},
    {"RSAT", RULE_SETTING, 2190, 0, 3},
    {"RSUBA", RULE_FIXED, 2192, 0, 0},
    {"RSUBB", RULE_FIXED, 2192, 1, 0},
    {"RSYMSAT_POS_SEL", RULE_FIXED, 2191, 0, 0},
    {"RNCE", RULE_NO_GROUP, 0, 0, 4},
    {"RPICE", RULE_INDEXED, 2053, 0, 4},
    {"RPICLK", RULE_INDEXED, 2054, 0, 4},
    {"RPICLR", RULE_INDEXED, 2055, 0, 4},
    {"RPIS", RULE_SIGNALS, 0, 0, 0},
};
// clang-format on
static_assert(sizeof MAC_TOKEN_ROWS / sizeof MAC_TOKEN_ROWS[0] == 39, "DSP bit names");

// A CALC group (type, index); type 0: none.
struct MAC_CALC_REF {
  int type;
  int index;
};

// The register bits: func_index -> the groups of the input ("RIDIREG"), output ("RODIREG")
// and pipeline ("RPDIREG") registers.
// clang-format off
const MAC_CALC_REF MAC_REGISTER_ROWS[][3] = {
    {{2079, 0}, {2097, 0}, {2091, 0}},
    {{2080, 0}, {2098, 0}, {2092, 0}},
    {{2071, 0}, {2093, 0}, {2082, 1}},
    {{2075, 1}, {2094, 0}, {2087, 1}},
    {{2076, 1}, {2096, 0}, {2086, 1}},
    {{2072, 0}, {2095, 0}, {2083, 0}},
    {{2073, 0}, {0, 0}, {2084, 0}},
    {{2071, 1}, {0, 0}, {2082, 0}},
    {{2075, 0}, {0, 0}, {2087, 0}},
    {{2076, 0}, {0, 0}, {2086, 0}},
};
// clang-format on
constexpr unsigned NUM_REGISTER_ROWS = sizeof MAC_REGISTER_ROWS / sizeof MAC_REGISTER_ROWS[0];
const char* const REGISTER_TEXTS[3] = {"Illegal", "Illegal RBA bit", "Illegal"};

// The signal inverts ("RPIS"): func_index -> a DUMB or a CALC group.
struct MAC_SIGNAL_ROW {
  unsigned key;
  MAC_KIND kind;
  int type;
  int index;
};
// clang-format off
const MAC_SIGNAL_ROW MAC_SIGNAL_ROWS[] = {
    {0, MAC_DUMB, 2062, 0},
    {1, MAC_DUMB, 2062, 1},
    {10, MAC_DUMB, 2064, 0},
    {11, MAC_DUMB, 2064, 1},
    {20, MAC_CALC, 2056, 0},
    {21, MAC_CALC, 2056, 1},
    {30, MAC_CALC, 2059, 0},
    {31, MAC_CALC, 2065, 0},
    {40, MAC_CALC, 2058, 0},
    {41, MAC_CALC, 2066, 0},
    {50, MAC_CALC, 2057, 0},
};
// clang-format on

// The data inverts run in eight runs of 18, taken in reverse order.
constexpr unsigned NUM_DATA_INVERTS = 144;
constexpr unsigned DATA_INVERT_RUN = 18;
int data_invert_index(unsigned n) {
  return static_cast<int>((7 - n / DATA_INVERT_RUN) * DATA_INVERT_RUN + n % DATA_INVERT_RUN);
}

bool contains(std::string_view name, const char* text) { return name.find(text) != std::string_view::npos; }

ASMDB_ARCH_GROUP_CALC* find_calc(ASMDB_DIE* die, int type, int index) {
  return fabgen_find_arch_group_calc(die, group_type(type), index, MAC_BLOCK, FABGEN_AG_SEARCH_TYPE_DEFAULT);
}
ASMDB_ARCH_GROUP_DUMB* find_dumb(ASMDB_DIE* die, int type, int index) {
  return fabgen_find_arch_group_dumb(die, group_type(type), index, MAC_BLOCK, FABGEN_AG_SEARCH_TYPE_DEFAULT);
}

using MAC_WRITE = FABGEN3_DURNE_MAC_BUILDER::MAC_WRITE;
using MAC_WRITES = FABGEN3_DURNE_MAC_BUILDER::MAC_WRITES;

// Setting `setting` of mux 0 of a group found, at the line's address or a fixed value;
// nothing without the group.
void set_calc(MAC_WRITES& out, ASMDB_ARCH_GROUP_CALC* group, unsigned setting, bool at_address = true, int value = 0) {
  if (group == nullptr) return;
  MAC_WRITE& w = out.writes[out.count++];
  w.calc = group;
  w.setting = setting;
  w.at_address = at_address;
  w.value = value;
}
void set_dumb(MAC_WRITES& out, ASMDB_ARCH_GROUP_DUMB* group) {
  if (group == nullptr) return;
  MAC_WRITE& w = out.writes[out.count++];
  w.dumb = group;
}

// The writes of a bit name; the groups are found as the name is decoded, the writes made
// after (finding a group writes nothing).
void decode_bit(ASMDB_DIE* die, std::string_view bit_name, MAC_WRITES& out) {
  const MAC_TOKEN_ROW* row = nullptr;
  for (const MAC_TOKEN_ROW& r : MAC_TOKEN_ROWS)
    if (contains(bit_name, r.name)) {
      row = &r;
      break;
    }
  if (row == nullptr) {
    CERR << "DURNE Missing bit support: " << bit_name << "\n";
    FABGEN3_REPORT("Unsupported DURNE MAC RBA bit");
    return;
  }
  // Unsigned: a negative number fails every range test.
  const unsigned func_index = static_cast<unsigned>(fabgen_get_index_from_string(bit_name));
  switch (row->rule) {
    case RULE_FIXED:
      set_calc(out, find_calc(die, row->type, row->index), 0);
      break;
    case RULE_SETTING:
      // Past the range the setting lies past the group's mux: reported, nothing written.
      if (!FABGEN3_CHECK(func_index <= row->max, range_text(row->max))) break;
      set_calc(out, find_calc(die, row->type, row->index), func_index);
      break;
    case RULE_INDEXED:
      if (!FABGEN3_CHECK(func_index <= row->max, range_text(row->max))) break;
      // The range admits index 4, which has no group (the inverts have 0 to 3): such a line
      // finds none and sets nothing.
      set_calc(out, find_calc(die, row->type, static_cast<int>(func_index)), 0);
      break;
    case RULE_NO_GROUP:
      FABGEN3_CHECK(func_index <= row->max, range_text(row->max));
      break;
    case RULE_REGISTER: {
      const unsigned column = static_cast<unsigned>(row->index);
      const MAC_CALC_REF* ref = func_index < NUM_REGISTER_ROWS ? &MAC_REGISTER_ROWS[func_index][column] : nullptr;
      if (ref == nullptr || ref->type == 0) {
        FABGEN3_REPORT(REGISTER_TEXTS[column]);
        break;
      }
      set_calc(out, find_calc(die, ref->type, ref->index), 0);
      break;
    }
    case RULE_LETTER: {
      // A name too short to hold the letter is as illegal as a letter past 'H'.
      const char letter = bit_name.size() > 5 ? bit_name[5] : '\0';
      if (letter < 'A' || letter > 'H') {
        FABGEN3_REPORT("Illegal Bit name");
        break;
      }
      set_dumb(out, find_dumb(die, row->type, letter - 'A'));
      break;
    }
    case RULE_DATA_INVERT:
      if (func_index >= NUM_DATA_INVERTS) {
        FABGEN3_REPORT("Illegal index");
        break;
      }
      set_dumb(out, find_dumb(die, row->type, data_invert_index(func_index)));
      break;
    case RULE_SWITCH:
      // The first group's setting has no configuration bit of its own.
      set_calc(out, find_calc(die, row->type, 0), 0, false, -2);
      set_calc(out, find_calc(die, row->type, 1), 0);
      break;
    case RULE_SIGNALS: {
      const MAC_SIGNAL_ROW* signal = nullptr;
      for (const MAC_SIGNAL_ROW& s : MAC_SIGNAL_ROWS)
        if (s.key == func_index) {
          signal = &s;
          break;
        }
      if (signal == nullptr) {
        FABGEN3_REPORT("Illegal");
        break;
      }
      if (signal->kind == MAC_DUMB)
        set_dumb(out, find_dumb(die, signal->type, signal->index));
      else
        set_calc(out, find_calc(die, signal->type, signal->index), 0);
      break;
    }
  }
}

void write_bit(const MAC_WRITES& writes, int address) {
  for (unsigned n = 0; n < writes.count; ++n) {
    const MAC_WRITE& w = writes.writes[n];
    const int value = w.at_address ? address : w.value;
    if (w.calc != nullptr)
      w.calc->set_mux_bit_value(value, w.setting, 0, 0);
    else
      w.dumb->set_bit_value(value, 0);
  }
}

}  // namespace

// ---------------------------------------------------------------- build phase

void FABGEN3_DURNE_MAC_BUILDER::build_mac_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info) {
  for (const MAC_GROUP_ROW& row : MAC_GROUP_ROWS) {
    if (row.log == LOG_ONCE) CERR << row.names[0] << "\n";
    for (unsigned t = 0; t < MAX_TYPES && row.types[t] != 0; ++t) {
      if (row.log == LOG_PER_PASS) {
        for (int pass = 0; pass < 2; ++pass) {
          CERR << row.names[t] << "\n";
          for (int index = row.first_index + pass; index <= row.last_index; index += 2)
            build_group(die, block_info, row, row.types[t], index);
        }
        continue;
      }
      for (int index = row.first_index; index <= row.last_index; ++index) {
        if (row.log == LOG_EACH) log_group(row.names[t], index);
        build_group(die, block_info, row, row.types[t], index);
      }
    }
  }
}

// ---------------------------------------------------------------- reader

bool FABGEN3_DURNE_MAC_BUILDER::read_rba_cram_mac(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die) {
  bool more = true;
  m_memo.clear();
  while (more && fabgen3_durne_is_block_line(*parser, BLOCK_NAMES, 1)) {
    const int address = parser->get_cram_bit_address();
    const MAC_WRITES& writes = m_memo.read(file, [die](FABGEN_RBA_FILE& f, MAC_WRITES& out) {
      const FABGEN3_REFUSED_TOKENS refused(f);
      std::string_view bit_name;  // read in place: decoded before the next line
      f >> bit_name;
      // A line that ends before its bit name names no bit: it writes nothing.
      if (!refused.any()) decode_bit(die, bit_name, out);
    });
    write_bit(writes, address);
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}
