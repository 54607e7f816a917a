#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_tsd"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_tsd.h"

#include <string>

#include "fabgen3_bit_writes.h"
#include "fabgen3_bromix_interface_leim.h"
#include "fabgen3_bromix_io.h"
#include "fabgen3_refused_tokens.h"

namespace {

constexpr ASMDB_ARCH_GROUP_TYPE group_type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

const ASMDB_ARCH_GROUP_BLOCK_TYPE TSD_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(135);

// The one-bit controls, in the order of creation, and their polarities.
const int DUMB_ARCH_GROUP_TYPES[] = {2385, 2386, 2387, 2388, 2392, 2393, 2395, 2397, 2400, 2399};
const bool DUMB_ARCH_GROUP_POLARITIES[] = {true, true, false, true, true, true, true, true, true, true};
static_assert(sizeof(DUMB_ARCH_GROUP_TYPES) / sizeof(int) == sizeof(DUMB_ARCH_GROUP_POLARITIES) / sizeof(bool),
              "one polarity per type");

// Calibration temperature (settings: degrees Celsius) and clock divider (settings: divide
// ratios): a one-bit code over settings of which two have codes; the others are holes.
struct SETTING_CODE {
  unsigned setting;
  int code;
};
struct CODED_GROUP {
  const char* name;
  int type;
  unsigned settings;
  SETTING_CODE codes[2];  // in the order written
};
const CODED_GROUP CALIBRATION_TEMPERATURE = {"ASMDB_AT_TSD_CALIBRATION_TEMPERATURE", 2394, 86, {{25, 1}, {85, 0}}};
const CODED_GROUP CLOCK_DIVIDER_SELECT = {"ASMDB_AT_TSD_CLOCK_DIVIDER_SELECT", 2398, 81, {{80, 0}, {40, 1}}};
const int OFFSET_CODE_TYPE = 2396;
const unsigned OFFSET_CODE_BITS = 6;

// The unindexed interface groups ("CLKUSR", "NCLRUSR", "CLKENUSR", "FDBK_CTRL_FROMCORE",
// "COMPOUT_TEST"), then the offset inputs, one group per input.
const int LEIM_ARCH_GROUP_TYPES[] = {2389, 2390, 2391, 2401, 2402};
const int OFFSET_INPUT_TYPE = 2403;
// The "HIOR" lines that the RBA file populates, three to a first-stage setting.
const unsigned POPULATED_LINES = 36;
const unsigned FIRST_STAGE_SETTINGS = 12;
const unsigned SECOND_STAGE_SETTINGS = 3;

// ---------------------------------------------------------------- "T_CFFADCTSD" bits

enum TSD_EFFECT {
  TSD_DUMB,        // the DUMB bit of `type`
  TSD_STD,         // bit `bit` of the mux of `type`
  TSD_STD_NUMBER,  // the bit that the name's trailing number gives
  TSD_CODE,        // a default bit of the die when the trailing number is in `default_numbers`
};
struct TSD_CFF_ROW {
  const char* word;
  TSD_EFFECT effect;
  int type;
  unsigned bit;
  bool default_bit;          // the line's bit is also a default bit of the die
  unsigned default_numbers;  // TSD_CODE: bit b set for trailing number b
};
// The bits of the 25 and 85 degree reference codes that default to 1 (codes 153 and 213).
const unsigned CODE_25C_DEFAULTS = (1u << 0) | (1u << 3) | (1u << 4) | (1u << 7);
const unsigned CODE_85C_DEFAULTS = (1u << 0) | (1u << 2) | (1u << 4) | (1u << 6) | (1u << 7);
// Tested in this order; the first word the name contains decides ("ROFFSET" only for names
// that are neither of the other two "ROFFSET" words).
// clang-format off
const TSD_CFF_ROW TSD_CFF_ROWS[] = {
  {"RTSDEN",        TSD_DUMB,       2385, 0, false, 0},
  {"RCLKENUSRINV",  TSD_DUMB,       2388, 0, false, 0},
  {"RNCLRUSRINV",   TSD_DUMB,       2387, 0, false, 0},
  {"RCLKUSRINV",    TSD_DUMB,       2386, 0, false, 0},
  {"RCLKDIVEN",     TSD_DUMB,       2392, 0, true,  0},
  {"RREF25C85C",    TSD_STD,        2394, 0, false, 0},
  {"RCODE25C",      TSD_CODE,       0,    0, false, CODE_25C_DEFAULTS},
  {"RCODE85C",      TSD_CODE,       0,    0, false, CODE_85C_DEFAULTS},
  {"RDFTWRBK",      TSD_DUMB,       2393, 0, false, 0},
  {"ROFFSETADJSEL", TSD_DUMB,       2395, 0, false, 0},
  {"ROFFSET",       TSD_STD_NUMBER, 2396, 0, false, 0},
  {"RDFTCOMPOUT",   TSD_DUMB,       2397, 0, false, 0},
  {"RCLKDIV40N80",  TSD_STD,        2398, 0, true,  0},
  {"ROFFSETSMBYP",  TSD_DUMB,       2399, 0, false, 0},
  {"RALTREF",       TSD_DUMB,       2400, 0, false, 0},
};
// clang-format on

const TSD_CFF_ROW* find_cff_row(const std::string& bit_name) {
  for (const TSD_CFF_ROW& row : TSD_CFF_ROWS) {
    if (!contains(bit_name, row.word)) continue;
    if (row.effect == TSD_STD_NUMBER && contains(bit_name, "ROFFSETSMBYP")) continue;
    return &row;
  }
  return nullptr;
}

}  // namespace

// ================================================================ build phase

void FABGEN3_BROMIX_TSD_BUILDER::build_interface_leim_archgroup(ASMDB_DIE* die, int index, ASMDB_ARCH_GROUP_TYPE type,
                                                                ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                unsigned num_lab_lines, unsigned num_first_stage,
                                                                unsigned num_second_stage) {
  ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, 1u, 2u, index, block_type);
  fabgen3_add_interface_leim_muxes(group, num_lab_lines, num_first_stage, num_second_stage);
  die->add_arch_group(group);
}

void FABGEN3_BROMIX_TSD_BUILDER::build_tsd_groups(ASMDB_DIE* die) {
  const ASMDB_TRANSLATOR* translator = ASMDB_TRANSLATOR::get_instance();
  const unsigned num_dumb = sizeof(DUMB_ARCH_GROUP_TYPES) / sizeof(DUMB_ARCH_GROUP_TYPES[0]);
  for (unsigned r = 0; r < num_dumb; ++r) {
    const ASMDB_ARCH_GROUP_TYPE type = group_type(DUMB_ARCH_GROUP_TYPES[r]);
    CERR << translator->get_user_string(type) << "\n";
    die->add_arch_group(FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, type, 1u, DUMB_ARCH_GROUP_POLARITIES[r], -1, TSD_BLOCK));
  }

  for (const CODED_GROUP* coded : {&CALIBRATION_TEMPERATURE, &CLOCK_DIVIDER_SELECT}) {
    CERR << coded->name << "\n";
    ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(coded->type), 1u, 1u, -1, TSD_BLOCK);
    ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, coded->settings);
    {
      ASMDB_MAPPED_ENCODED_MUX mux(1, aux);
      group->add_mux(&mux, 0);
    }
    group->add_aux_mux(aux, 0);
    for (const SETTING_CODE& code : coded->codes) group->set_aux_mux_bit_value(code.code, code.setting, 0);
    for (unsigned s = 0; s < aux->get_size(); ++s)
      if (aux->get_bit_value(s) == -1) group->set_aux_mux_bit_value(-2, s, 0);
    die->add_arch_group(group);
  }

  CERR << "ASMDB_AT_TSD_OFFSET_CODE\n";
  ASMDB_ARCH_GROUP_STD* offset_code =
      FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(OFFSET_CODE_TYPE), 1u, 1u, -1, TSD_BLOCK);
  {
    ASMDB_ENCODED_MUX mux(OFFSET_CODE_BITS);
    offset_code->add_mux(&mux, 0);
  }
  die->add_arch_group(offset_code);

  const unsigned n = fabgen_get_num_associated_lablines("HIOR");
  for (const int type : LEIM_ARCH_GROUP_TYPES) {
    CERR << translator->get_user_string(group_type(type)) << "\n";
    build_interface_leim_archgroup(die, -1, group_type(type), TSD_BLOCK, n, FIRST_STAGE_SETTINGS,
                                   SECOND_STAGE_SETTINGS);
  }
  CERR << "ASMDB_AT_TSD_OFFSET_INPUT\n";
  for (unsigned i = 0; i < NUM_OFFSET_INPUTS; ++i)
    build_interface_leim_archgroup(die, static_cast<int>(i), group_type(OFFSET_INPUT_TYPE), TSD_BLOCK, n,
                                   FIRST_STAGE_SETTINGS, SECOND_STAGE_SETTINGS);
}

// ================================================================ reading phase

void FABGEN3_BROMIX_TSD_BUILDER::handle_tsd_interface_leim(
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& func_name, unsigned,
    unsigned* line_indices, unsigned setting, FABGEN_MUX_INDEX_CACHE& clkusr_cache,
    FABGEN_MUX_INDEX_CACHE& nclrusr_cache, FABGEN_MUX_INDEX_CACHE& clkenusr_cache,
    FABGEN_MUX_INDEX_CACHE& compout_test_cache, FABGEN_MUX_INDEX_CACHE& fdbk_ctrl_fromcore_cache,
    FABGEN_MUX_INDEX_CACHE** offset_caches) {
  const unsigned number = static_cast<unsigned>(fabgen_get_index_from_string_at_end(func_name));
  FABGEN3_CHECK(contains(func_name, "TSD"), "strstr(func_name.c_str(), \"TSD\") != NULL");
  // Each word is tested on its own: a later one replaces an earlier one.
  const struct {
    const char* word;
    int type;
    FABGEN_MUX_INDEX_CACHE* cache;
  } signals[] = {{"CLKUSR", 2389, &clkusr_cache},
                 {"CLKENUSR", 2391, &clkenusr_cache},
                 {"NCLRUSR", 2390, &nclrusr_cache},
                 {"COMPOUT_TEST", 2402, &compout_test_cache},
                 {"FDBK_CTRL_FROMCORE", 2401, &fdbk_ctrl_fromcore_cache}};
  int type = 0;
  int index = -1;
  FABGEN_MUX_INDEX_CACHE* cache = nullptr;
  for (const auto& signal : signals) {
    if (!contains(func_name, signal.word)) continue;
    type = signal.type;
    cache = signal.cache;
  }
  if (contains(func_name, "OFFSETUSR")) {
    // An input number without a group has no cache either.
    type = number < NUM_OFFSET_INPUTS ? OFFSET_INPUT_TYPE : 0;
    index = static_cast<int>(number);
    cache = number < NUM_OFFSET_INPUTS && offset_caches != nullptr ? offset_caches[number] : nullptr;
  }
  if (type == 0) {
    FABGEN3_REPORT("Unrecognized LEIM signal name.");
    return;
  }
  // Without the TSD groups (logic-block-only builds) the line has nothing to set.
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(type), index, TSD_BLOCK);
  if (group == nullptr) return;
  fabgen3_set_interface_leim_line(group, 0, cache, parser->get_cram_bit_address(), line_indices, setting);
}

bool FABGEN3_BROMIX_TSD_BUILDER::read_rba_cff_tsd(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                  ASMDB_DIE* die) {
  bool more = true;
  std::string bit_name;
  while (more && contains(parser->get_cff_name(), "T_CFFADCTSD")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> bit_name;
    // A line cut short writes nothing.
    if (refused.any()) {
      more = parser->read_rba_cff_prefix(file);
      continue;
    }
    const TSD_CFF_ROW* row = find_cff_row(bit_name);
    const int address = parser->get_bit_address();
    const unsigned number = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
    if (row == nullptr) {
      FABGEN3_REPORT("Invalid TSD CFF bit name.");
    } else {
      if (row->default_bit) die->add_default_bit(address);
      switch (row->effect) {
        case TSD_CODE:
          if (number < 32 && (row->default_numbers >> number & 1u) != 0) die->add_default_bit(address);
          break;
        case TSD_DUMB: {
          ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, group_type(row->type), -1, TSD_BLOCK);
          if (group != nullptr) fabgen3_set_dumb_bit(group, address, 0);
          break;
        }
        case TSD_STD:
        case TSD_STD_NUMBER: {
          // An offset bit beyond the six-bit code is reported and not written.
          ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(row->type), -1, TSD_BLOCK);
          if (group != nullptr)
            fabgen3_set_std_bit(group, address, row->effect == TSD_STD_NUMBER ? number : row->bit, 0, 0);
          break;
        }
      }
    }
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}

// ================================================================ completion (IO builder)

void FABGEN3_BROMIX_IO_BUILDER::fill_in_half_populated_tsd_leim_archgroups(ASMDB_DIE* die) {
  const unsigned n = fabgen_get_num_associated_lablines("HIOR");
  for (const int type : LEIM_ARCH_GROUP_TYPES)
    fill_in_half_populated_leim_archgroup(die, group_type(type), -1, TSD_BLOCK, 1, n - POPULATED_LINES, 0);
  for (unsigned i = 0; i < FABGEN3_BROMIX_TSD_BUILDER::NUM_OFFSET_INPUTS; ++i)
    fill_in_half_populated_leim_archgroup(die, group_type(OFFSET_INPUT_TYPE), static_cast<int>(i), TSD_BLOCK, 1,
                                          n - POPULATED_LINES, 0);
}
