#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_tsd"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_tsd.h"

#include <string>

#include "fabgen3_durne_lines.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE TSD_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(135);

ASMDB_ARCH_GROUP_TYPE group_type(int type) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(type); }

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

const FABGEN3_DURNE_BLOCK_NAME BLOCK_NAMES[] = {{"DURNE_ADCTSD", DURNE_NAME_CONTAINS}};

constexpr int NO_DEFAULT = -1;

// The one-bit controls, in the order of creation.
const int DUMB_ARCH_GROUP_TYPES[] = {2385, 2386, 2387, 2388, 2392, 2404};
const bool DUMB_ARCH_GROUP_POLARITIES[] = {true, true, false, true, true, true};
const int DUMB_ARCH_GROUP_DEFAULTS[] = {NO_DEFAULT, NO_DEFAULT, NO_DEFAULT, NO_DEFAULT, 1, NO_DEFAULT};
constexpr unsigned NUM_DUMB = sizeof DUMB_ARCH_GROUP_TYPES / sizeof DUMB_ARCH_GROUP_TYPES[0];
static_assert(NUM_DUMB == sizeof DUMB_ARCH_GROUP_POLARITIES / sizeof(bool), "one polarity per type");
static_assert(NUM_DUMB == sizeof DUMB_ARCH_GROUP_DEFAULTS / sizeof(int), "one default per type");

// A one-bit code over a setting map: setting -> code, written in this order.
struct SETTING_CODE {
  unsigned setting;
  int code;
};
struct MAPPED_ROW {
  const char* name;
  int type;
  SETTING_CODE codes[2];
  int default_setting;
};
// clang-format off
const MAPPED_ROW MAPPED_ROWS[] = {
    {"ASMDB_AT_TSD_CALIBRATION_TEMPERATURE", 2394, {{25, 1}, {85, 0}}, NO_DEFAULT},
    {"ASMDB_AT_TSD_CLOCK_DIVIDER_SELECT",    2398, {{40, 1}, {80, 0}}, 40},
};
// clang-format on

// The 8-bit reference codes.
struct CODE_ROW {
  const char* name;
  int type;
  int default_setting;
};
const unsigned CODE_BITS = 8;
// clang-format off
const CODE_ROW CODE_ROWS[] = {
    {"ASMDB_AT_TSD_REF_TEMP_25C_CODE", 2405, 153},
    {"ASMDB_AT_TSD_REF_TEMP_85C_CODE", 2406, 213},
};
// clang-format on

// ---------------------------------------------------------------- "DURNE_ADCTSD" bits

enum TSD_RULE {
  TSD_DUMB,     // the bit of DUMB `type`
  TSD_STLMAP,   // bit 0 of the mapped group `type`
  TSD_CODE,     // bit b (the trailing number, 0 to 7) of STD `type`
  TSD_OFFSET,   // no group; b checked against 0 to 5
  TSD_IGNORED,  // no group
};
struct TSD_ROW {
  const char* word;
  TSD_RULE rule;
  int type;
};
// Tested in this order, each a substring test: the first that matches decides ("ROFFSET" only
// for names holding neither "ROFFSETADJSEL" nor "ROFFSETSMBYP").
// clang-format off
const TSD_ROW TSD_ROWS[] = {
    {"FCNWB",         TSD_DUMB,    2404},
    {"RTSDEN",        TSD_DUMB,    2385},
    {"RCLKENUSRINV",  TSD_DUMB,    2388},
    {"RNCLRUSRINV",   TSD_DUMB,    2387},
    {"RCLKUSRINV",    TSD_DUMB,    2386},
    {"RCLKDIVEN",     TSD_DUMB,    2392},
    {"RREF25C85C",    TSD_STLMAP,  2394},
    {"RCODE25C",      TSD_CODE,    2405},
    {"RCODE85C",      TSD_CODE,    2406},
    {"ROFFSETADJSEL", TSD_IGNORED, 0},
    {"ROFFSET",       TSD_OFFSET,  0},
    {"RCLKDIV40N80",  TSD_STLMAP,  2398},
    {"ROFFSETSMBYP",  TSD_IGNORED, 0},
    {"RALTREF",       TSD_IGNORED, 0},
};
// clang-format on

const TSD_ROW* find_row(const std::string& bit_name) {
  for (const TSD_ROW& row : TSD_ROWS) {
    if (!contains(bit_name, row.word)) continue;
    if (row.rule == TSD_OFFSET && contains(bit_name, "ROFFSETSMBYP")) continue;
    return &row;
  }
  return nullptr;
}

void read_bit(ASMDB_DIE* die, const std::string& bit_name, int address) {
  const TSD_ROW* row = find_row(bit_name);
  if (row == nullptr) {
    FABGEN3_REPORT("Invalid TSD CRAM bit name.");
    return;
  }
  const unsigned b = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
  switch (row->rule) {
    case TSD_DUMB: {
      ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, group_type(row->type), -1, TSD_BLOCK);
      if (FABGEN3_CHECK(group != nullptr, "arch_group_dumb != NULL")) group->set_bit_value(address, 0);
      break;
    }
    case TSD_STLMAP: {
      ASMDB_ARCH_GROUP_STLMAP* group = fabgen_find_arch_group_stlmap(die, group_type(row->type), -1, TSD_BLOCK);
      if (FABGEN3_CHECK(group != nullptr, "arch_group_stl != NULL")) group->set_mux_bit_value(address, 0, 0, 0);
      break;
    }
    case TSD_CODE: {
      if (!FABGEN3_CHECK(b < CODE_BITS, "bit_index < 8")) break;
      ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(row->type), -1, TSD_BLOCK);
      if (FABGEN3_CHECK(group != nullptr, "arch_group_std != NULL")) group->set_mux_bit_value(address, b, 0, 0);
      break;
    }
    case TSD_OFFSET:
      // The offset has no group: its bits are checked and dropped.
      FABGEN3_CHECK(b < 6, "bit_index < 6");
      break;
    case TSD_IGNORED:
      break;
  }
}

}  // namespace

// ---------------------------------------------------------------- build phase

void FABGEN3_DURNE_TSD_BUILDER::build_tsd_groups(ASMDB_DIE* die) {
  const ASMDB_TRANSLATOR* translator = ASMDB_TRANSLATOR::get_instance();
  for (unsigned r = 0; r < NUM_DUMB; ++r) {
    const ASMDB_ARCH_GROUP_TYPE type = group_type(DUMB_ARCH_GROUP_TYPES[r]);
    CERR << translator->get_user_string(type) << "\n";
    ASMDB_ARCH_GROUP_DUMB* group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, type, 1u, DUMB_ARCH_GROUP_POLARITIES[r], -1, TSD_BLOCK);
    die->add_arch_group(group);
    if (DUMB_ARCH_GROUP_DEFAULTS[r] != NO_DEFAULT)
      die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, DUMB_ARCH_GROUP_DEFAULTS[r]));
  }
  for (const MAPPED_ROW& row : MAPPED_ROWS) {
    CERR << row.name << "\n";
    ASMDB_ARCH_GROUP_STLMAP* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STLMAP, group_type(row.type), 1u, 1u, -1, TSD_BLOCK);
    // The group takes the map wrapper; its mux copy refers to the same map.
    ASMDB_INDEX_MAP_WRAPPER* map = FABGEN3_NEW(ASMDB_INDEX_MAP_WRAPPER, nullptr);
    {
      const ASMDB_STL_MAPPED_ENCODED_MUX mux(1, map);
      group->add_mux(&mux, 0);
    }
    group->add_aux_map(map, 0);
    for (const SETTING_CODE& code : row.codes) group->set_aux_mux_bit_value(code.code, code.setting, 0);
    die->add_arch_group(group);
    if (row.default_setting != NO_DEFAULT)
      die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
  }
  for (const CODE_ROW& row : CODE_ROWS) {
    CERR << row.name << "\n";
    ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), 1u, 1u, -1, TSD_BLOCK);
    {
      const ASMDB_ENCODED_MUX mux(CODE_BITS);
      group->add_mux(&mux, 0);
    }
    die->add_arch_group(group);
    die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
  }
}

// ---------------------------------------------------------------- reader

bool FABGEN3_DURNE_TSD_BUILDER::read_rba_cram_tsd(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                  ASMDB_DIE* die) {
  bool more = true;
  std::string bit_name;
  while (more && fabgen3_durne_is_block_line(*parser, BLOCK_NAMES, 1)) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> bit_name;
    // A line that ends before its bit name names no bit: it writes nothing.
    if (!refused.any()) read_bit(die, bit_name, parser->get_cram_bit_address());
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}
