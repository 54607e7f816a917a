#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_veska_lab"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_veska_lab.h"
// clang-format on

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "fabgen3_refused_tokens.h"
#include "fabgen3_veska_leim_map.h"

namespace {

const ASMDB_ARCH_GROUP_BLOCK_TYPE LAB_BLOCK_TYPE = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(17);
const DEV_ELEMENT_ENUM LE_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(508);
const DEV_ELEMENT_ENUM LAB_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(227);

// Settings of the input muxes of letters A and C, and of B and D.
const unsigned SMALL_LEIM_MUX_SIZE = 8;
const unsigned LARGE_LEIM_MUX_SIZE = 10;
const unsigned NUM_INPUT_LETTERS = 4;
// LE-level LEIM maps of one reader call: LE numbers 0 to 15.
const unsigned NUM_LE_LEIM_MAPS = 16;

// Arch-group types of the LAB.
enum LAB_GROUP_TYPE : int {
  LE_LUT_FUNCTION = 3,
  LE_CLEAR_SELECT = 6,
  LE_CLOCK_SELECT = 7,
  LE_USE_SYNC_CLEAR_A = 9,
  LE_USE_SYNC_CLEAR_B = 10,
  LE_USE_CARRY = 11,
  LE_USE_REG_CASCADE = 15,
  LE_USE_REGISTER_FEEDBACK = 18,
  LE_REG_OUT_JEV = 19,
  LE_LUT_INPUT = 21,
  LAB_ENABLE_CE = 53,
  LAB_ENABLE_SYNC_SIGNALS = 59,
  LAB_PIA_TO_INPUT = 60,
  LAB_CE_FAST_MUX = 61,
  LAB_CLEAR_FAST_MUX = 62,
  LAB_CLOCK_FAST_MUX = 63,
  LAB_SYNC_CLR_FAST_MUX = 67,
  LAB_INVERT = 69,
  LAB_CLR_INVERT_PAIR = 70,
  LAB_SYNC_LOAD_FAST_MUX_MAG = 74
};

ASMDB_ARCH_GROUP_CALC* find_lab_group(ASMDB_DIE* die, int type, int index) {
  return fabgen_find_arch_group_calc(die, static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, LAB_BLOCK_TYPE,
                                     FABGEN_AG_SEARCH_TYPE_DEFAULT);
}

// ---------------------------------------------------------------- build-phase tables

enum LAB_MUX_KIND : int { MUX_NONE, MUX_SIMPLE, MUX_ENCODED, MUX_DECISION, MUX_MAPPED_SIMPLE, MUX_MAPPED_ENCODED };
enum LAB_ARCH : int { ARCH_NO, ARCH_YES, ARCH_LAST_INDEX };

// One row of LAB groups after the input muxes. A mapped mux in slot 0 sits over an aux
// simple mux of aux_size settings; aux and selection entries are listed index by index.
struct LAB_GROUP_ROW {
  const char* name;  // progress-log text; a loop row's text is followed by the index
  int type;
  int first_index;
  int last_index;
  bool loop;
  bool le_level;  // one instance per LE of the LAB, with the LE tables
  LAB_MUX_KIND mux0;
  unsigned mux0_size;
  unsigned aux_size;
  bool selection;  // a selection simple mux of aux_size settings
  LAB_MUX_KIND mux1;
  unsigned mux1_size;
  const int* aux;
  const int* selection_values;
  LAB_ARCH arch;
  int default_setting;  // -1: none
};

const int CLOCK_FAST_AUX[] = {
    6,  6,  -2, -2, 0, 1, 2, 3, 4, 5,  // index 0
    -2, -2, 6,  6,  0, 1, 2, 3, 4, 5,  // index 1
};
const int CLOCK_FAST_SELECTION[] = {
    0,  1,  -2, -2, -5, -5, -5, -5, -5, -5,  // index 0
    -2, -2, 1,  0,  -5, -5, -5, -5, -5, -5,  // index 1
};
const int CLEAR_FAST_AUX[] = {
    2,  3,  -2, -2, 0, 0, 0, 0, 0, 0, 0,  // index 0
    -2, -2, 2,  3,  0, 0, 0, 0, 0, 0, 0,  // index 1
};
const int CLEAR_FAST_SELECTION[] = {
    -5, -5, -5, -5, 0, 1, 2, 3, 4, 5, -5,  // index 0
    -5, -5, -5, -5, 0, 1, 2, 3, 4, 5, -5,  // index 1
};
const int CE_FAST_AUX[] = {
    -2, -2, 0,  1,   // index 0
    1,  0,  -2, -2,  // index 1
};
const int SYNC_CLR_FAST_AUX[] = {-2, -2, 1, 0};
const int SYNC_LOAD_FAST_AUX[] = {0, 1, -2, -2};
const int ENABLE_SYNC_SIGNALS_AUX[] = {1, 3, 0, 2, 5, 4};
const int REG_OUT_AUX[] = {
    0, 1, 0,  // index 0
    0, 1, 0,  // index 1
    0, 1, 0,  // index 2
};

// clang-format off
const LAB_GROUP_ROW LAB_GROUP_ROWS[] = {
  // name                          type                        first last loop  LE     mux0                size aux sel    mux1         size aux entries                 selection entries     arch             default
  {"LAB_CLOCK_FAST_MUX ",         LAB_CLOCK_FAST_MUX,          0,    1,  true,  false, MUX_MAPPED_SIMPLE,  7,   10, true,  MUX_ENCODED, 1,   CLOCK_FAST_AUX,          CLOCK_FAST_SELECTION, ARCH_NO,         -1},
  {"LAB_CLEAR_FAST_MUX ",         LAB_CLEAR_FAST_MUX,          0,    1,  true,  false, MUX_MAPPED_ENCODED, 2,   11, true,  MUX_SIMPLE,  6,   CLEAR_FAST_AUX,          CLEAR_FAST_SELECTION, ARCH_NO,         10},
  {"LAB_CE_FAST_MUX ",            LAB_CE_FAST_MUX,             0,    1,  true,  false, MUX_MAPPED_ENCODED, 1,   4,  false, MUX_NONE,    0,   CE_FAST_AUX,             nullptr,              ARCH_NO,         -1},
  {"LAB_SYNC_CLR_FAST_MUX",       LAB_SYNC_CLR_FAST_MUX,       0,    0,  false, false, MUX_MAPPED_ENCODED, 1,   4,  false, MUX_NONE,    0,   SYNC_CLR_FAST_AUX,       nullptr,              ARCH_NO,         -1},
  {"LAB_SYNC_LOAD_FAST_MUX_MAG",  LAB_SYNC_LOAD_FAST_MUX_MAG,  0,    0,  false, false, MUX_MAPPED_ENCODED, 1,   4,  false, MUX_NONE,    0,   SYNC_LOAD_FAST_AUX,      nullptr,              ARCH_NO,         -1},
  {"LAB_INVERT ",                 LAB_INVERT,                  0,    5,  true,  false, MUX_ENCODED,        1,   0,  false, MUX_NONE,    0,   nullptr,                 nullptr,              ARCH_LAST_INDEX, -1},
  {"LAB_CLR_INVERT_PAIR",         LAB_CLR_INVERT_PAIR,         6,    6,  false, false, MUX_ENCODED,        2,   0,  false, MUX_NONE,    0,   nullptr,                 nullptr,              ARCH_YES,        2},
  {"LAB_ENABLE_CE ",              LAB_ENABLE_CE,               0,    1,  true,  false, MUX_ENCODED,        1,   0,  false, MUX_NONE,    0,   nullptr,                 nullptr,              ARCH_YES,        0},
  {"LAB_ENABLE_SYNC_SIGNALS",     LAB_ENABLE_SYNC_SIGNALS,     -1,   -1, false, false, MUX_MAPPED_ENCODED, 3,   6,  false, MUX_NONE,    0,   ENABLE_SYNC_SIGNALS_AUX, nullptr,              ARCH_NO,         0},
  {"LE_REG_OUT_JEV ",             LE_REG_OUT_JEV,              0,    2,  true,  true,  MUX_MAPPED_ENCODED, 1,   3,  false, MUX_NONE,    0,   REG_OUT_AUX,             nullptr,              ARCH_NO,         0},
  {"LE_CLOCK_SELECT",             LE_CLOCK_SELECT,             -1,   -1, false, true,  MUX_ENCODED,        1,   0,  false, MUX_NONE,    0,   nullptr,                 nullptr,              ARCH_YES,        1},
  {"LE_CLEAR_SELECT",             LE_CLEAR_SELECT,             -1,   -1, false, true,  MUX_ENCODED,        1,   0,  false, MUX_NONE,    0,   nullptr,                 nullptr,              ARCH_YES,        1},
  {"LE_USE_SYNC_CLEAR",           LE_USE_SYNC_CLEAR_A,         -1,   -1, false, true,  MUX_DECISION,       2,   0,  false, MUX_NONE,    0,   nullptr,                 nullptr,              ARCH_NO,         -1},
  {"LE_USE_SYNC_CLEAR",           LE_USE_SYNC_CLEAR_B,         -1,   -1, false, true,  MUX_DECISION,       2,   0,  false, MUX_NONE,    0,   nullptr,                 nullptr,              ARCH_NO,         -1},
  {"LE_USE_REG_CASCADE",          LE_USE_REG_CASCADE,          -1,   -1, false, true,  MUX_ENCODED,        1,   0,  false, MUX_NONE,    0,   nullptr,                 nullptr,              ARCH_YES,        0},
  {"LE_USE_CARRY",                LE_USE_CARRY,                -1,   -1, false, true,  MUX_ENCODED,        1,   0,  false, MUX_NONE,    0,   nullptr,                 nullptr,              ARCH_YES,        -1},
  {"LE_USE_REGISTER_FEEDBACK",    LE_USE_REGISTER_FEEDBACK,    -1,   -1, false, true,  MUX_ENCODED,        1,   0,  false, MUX_NONE,    0,   nullptr,                 nullptr,              ARCH_NO,         -1},
  {"LE_LUT_FUNCTION",             LE_LUT_FUNCTION,             -1,   -1, false, true,  MUX_ENCODED,        16,  0,  false, MUX_NONE,    0,   nullptr,                 nullptr,              ARCH_NO,         -1},
};
// clang-format on

// A mux for add_mux, which copies it. Mapped muxes point at the group's aux mux.
void add_plain_mux(ASMDB_ARCH_GROUP_CALC* group, LAB_MUX_KIND kind, unsigned size, ASMDB_SIMPLE_MUX* aux,
                   unsigned slot) {
  switch (kind) {
    case MUX_SIMPLE: {
      ASMDB_SIMPLE_MUX mux(size);
      group->add_mux(&mux, slot);
      break;
    }
    case MUX_ENCODED: {
      ASMDB_ENCODED_MUX mux(size);
      group->add_mux(&mux, slot);
      break;
    }
    case MUX_DECISION: {
      ASMDB_DECISION_MUX mux(false, true);
      group->add_mux(&mux, slot);
      break;
    }
    case MUX_MAPPED_SIMPLE: {
      ASMDB_MAPPED_SIMPLE_MUX mux(size, aux);
      group->add_mux(&mux, slot);
      break;
    }
    case MUX_MAPPED_ENCODED: {
      ASMDB_MAPPED_ENCODED_MUX mux(size, aux);
      group->add_mux(&mux, slot);
      break;
    }
    case MUX_NONE:
      break;
  }
}

// ---------------------------------------------------------------- reader tables

// Input mux names of interconnect lines: a stem and the letter A to D. LAB-level (LE
// number -1): "NLSIMA" to "NLSIMD"; LE-level: "NLEIMOUTA" to "NLEIMOUTD".
constexpr char LAB_INPUT_MUX_STEM[] = "NLSIM";
constexpr char LE_INPUT_MUX_STEM[] = "NLEIMOUT";

// A group written by one LE-mode or control bit: type, index, mux slot, position.
struct LAB_BIT_TARGET {
  int type;
  int index;
  unsigned slot;
  unsigned position;
};

// LE-mode bits: the first family whose text the bit name contains chooses, its row with
// the name's trailing number names the group. LE_USE_SYNC_CLEAR_A stands for both sync groups.
struct LAB_LEMODE_FAMILY {
  std::string_view text;
  const char* unknown;  // report for a number without a row
};
const LAB_LEMODE_FAMILY LAB_LEMODE_FAMILIES[] = {
    {"RBCTL_REG", "unknown RBCTL_REG bit in LAB RBA section"},
    {"RBCTL_IN", "unknown RBCTL_IN bit in LAB RBA section"},
    {"RBCTL_OUT", "unknown RBCTL_OUT bit in LAB RBA section"},
};
struct LAB_LEMODE_ROW {
  unsigned family;  // into LAB_LEMODE_FAMILIES
  unsigned n;
  LAB_BIT_TARGET target;
};
// clang-format off
const LAB_LEMODE_ROW LAB_LEMODE_ROWS[] = {
  // family     n  group                     index slot position
  {0,           0, {LE_USE_REG_CASCADE,       -1,  0,   0}},
  {0,           1, {LE_USE_SYNC_CLEAR_A,      -1,  0,   0}},
  {0,           2, {LE_CLOCK_SELECT,          -1,  0,   0}},
  {0,           3, {LE_CLEAR_SELECT,          -1,  0,   0}},
  {1,           0, {LE_USE_CARRY,             -1,  0,   0}},
  {1,           1, {LE_USE_REGISTER_FEEDBACK, -1,  0,   0}},
  {2,           1, {LE_REG_OUT_JEV,           0,   0,   0}},
  {2,           2, {LE_REG_OUT_JEV,           1,   0,   0}},
  {2,           0, {LE_REG_OUT_JEV,           2,   0,   0}},
};
// clang-format on

// LAB-wide control bits "RSMUX<n>". Bit 0 also sets LAB_SYNC_LOAD_FAST_MUX_MAG first.
const LAB_BIT_TARGET LAB_RSMUX_TARGETS[] = {
    {LAB_CLOCK_FAST_MUX, 0, 1, 0},     // 0
    {LAB_CE_FAST_MUX, 0, 0, 0},        // 1
    {LAB_CLOCK_FAST_MUX, 1, 1, 0},     // 2
    {LAB_CE_FAST_MUX, 1, 0, 0},        // 3
    {LAB_CLEAR_FAST_MUX, 0, 0, 0},     // 4
    {LAB_CLEAR_FAST_MUX, 1, 0, 0},     // 5
    {LAB_SYNC_CLR_FAST_MUX, 0, 0, 0},  // 6
    {LAB_CLOCK_FAST_MUX, 0, 0, 6},     // 7
    {LAB_CLOCK_FAST_MUX, 1, 0, 6},     // 8
};
// Of the clock fast mux's seven positions the clock-mux lines take the six clock lines;
// position 6, the local line, is the RSMUX7 and RSMUX8 bits'.
const unsigned LAB_CLOCK_LOCAL_POSITION = 6;
// LAB-wide control bits "RSCNT<n>", mux slot 0. Bit 15 is a default bit of the LAB block.
const unsigned LAB_RSCNT_DEFAULT_BIT = 15;
const LAB_BIT_TARGET LAB_RSCNT_TARGETS[] = {
    {LAB_ENABLE_CE, 0, 0, 0},             // 0
    {LAB_INVERT, 1, 0, 0},                // 1
    {LAB_INVERT, 0, 0, 0},                // 2
    {LAB_ENABLE_CE, 1, 0, 0},             // 3
    {LAB_INVERT, 3, 0, 0},                // 4
    {LAB_INVERT, 2, 0, 0},                // 5
    {LAB_CLEAR_FAST_MUX, 0, 0, 1},        // 6
    {LAB_CLR_INVERT_PAIR, 6, 0, 0},       // 7
    {LAB_CLEAR_FAST_MUX, 1, 0, 1},        // 8
    {LAB_CLR_INVERT_PAIR, 6, 0, 1},       // 9
    {LAB_INVERT, 5, 0, 0},                // 10
    {LAB_ENABLE_SYNC_SIGNALS, -1, 0, 0},  // 11
    {LAB_INVERT, 4, 0, 0},                // 12
    {LAB_ENABLE_SYNC_SIGNALS, -1, 0, 1},  // 13
    {LAB_ENABLE_SYNC_SIGNALS, -1, 0, 2},  // 14
};

// Token tests of the reading loops, which run once per configuration bit: short texts are
// compared in place, without a library call per test.
inline bool contains(std::string_view name, std::string_view text) {
  const std::size_t n = text.size();
  if (name.size() < n) return false;
  // Line names start with the text they are tested for ("LAB_12" for "LAB").
  if (std::memcmp(name.data(), text.data(), n) == 0) return true;
  for (std::size_t i = 1; i + n <= name.size(); ++i) {
    std::size_t k = 0;
    while (k < n && name[i + k] == text[k]) ++k;
    if (k == n) return true;
  }
  return false;
}

// Whether the token, as a C string, is the text (as strcmp of its c_str() tells): a token
// with a NUL byte reads only up to it. The text has none.
inline bool equals(std::string_view token, std::string_view text) {
  const std::size_t n = text.size();
  if (token.size() < n || (token.size() > n && token[n] != '\0')) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (token[i] != text[i]) return false;
  return true;
}

// Sets one bit of a group after checking the instance and the position against the
// group's own mux: a number from the file never reaches a mux entry that does not exist.
void set_lab_bit(ASMDB_ARCH_GROUP_CALC* group, int value, unsigned position, unsigned slot, unsigned instance) {
  if (!FABGEN3_CHECK(instance < group->get_num_instances(), "instance < arch_group_calc->get_num_instances()")) return;
  ASMDB_MUX* mux = group->get_mux(instance, slot);
  if (!FABGEN3_CHECK(mux != nullptr, "mux != NULL")) return;
  if (!FABGEN3_CHECK(position < mux->get_size(), "position < mux->get_size()")) return;
  mux->set_bit_value(position, value);  // the group's own mux, checked above
}

// The letter (0 to 3) of an interconnect line's mux name, or -1. The token is compared as
// a C string (as `equals` does): stem, letter, then the token's end or a NUL byte.
template <std::size_t STEM_SIZE>
inline int letter_of(std::string_view mux_name, const char (&stem)[STEM_SIZE]) {
  const std::size_t n = STEM_SIZE;  // the stem's characters and the letter
  if (mux_name.size() < n || (mux_name.size() > n && mux_name[n] != '\0')) return -1;
  if (std::memcmp(mux_name.data(), stem, n - 1) != 0) return -1;
  const unsigned letter = static_cast<unsigned>(mux_name[n - 1] - 'A');
  return letter < NUM_INPUT_LETTERS ? static_cast<int>(letter) : -1;
}
inline int input_letter(int le_number, std::string_view mux_name) {
  return le_number == -1 ? letter_of(mux_name, LAB_INPUT_MUX_STEM) : letter_of(mux_name, LE_INPUT_MUX_STEM);
}

}  // namespace

// ---------------------------------------------------------------- sizes

FABGEN3_VESKA_LAB_BUILDER::LAB_SIZES FABGEN3_VESKA_LAB_BUILDER::get_lab_sizes() const {
  LAB_SIZES sizes;
  sizes.num_le = fabgen_get_num_elem(LE_ELEMENT, m_basic_info, m_die_info);
  sizes.num_lab = fabgen_get_num_elem(LAB_ELEMENT, m_basic_info, m_die_info);
  // A die without LABs has no LE count per LAB; everything that needs it is left out.
  sizes.num_le_per_lab = sizes.num_lab != 0 ? sizes.num_le / sizes.num_lab : 0;
  sizes.num_pia_lines = fabgen_get_num_associated_lablines("LAB");
  sizes.num_input_lines = sizes.num_le_per_lab + sizes.num_pia_lines;
  return sizes;
}

// ---------------------------------------------------------------- build phase

void FABGEN3_VESKA_LAB_BUILDER::build_le_tables(ASMDB_DIE* die, const LAB_SIZES& sizes,
                                                ASMDB_LABELED_SIMPLE_MUX*& abs_to_loc,
                                                ASMDB_LABELED_SIMPLE_MUX*& to_lab) {
  const DEV_ELEMENT_DESC* le_desc = m_basic_info->get_element_by_enum(LE_ELEMENT);
  const DEV_ELEMENT_DESC* lab_desc = m_basic_info->get_element_by_enum(LAB_ELEMENT);
  abs_to_loc = FABGEN3_NEW(ASMDB_LABELED_SIMPLE_MUX, sizes.num_le, std::string("le_comb_abs_to_loc"));
  to_lab = FABGEN3_NEW(ASMDB_LABELED_SIMPLE_MUX, sizes.num_le, std::string("le_comb_to_lab"));
  DEV_LOCATION location;
  for (unsigned i = 0; i < sizes.num_le; ++i) {
    unsigned gid = m_die_info->get_gid_of_instance(le_desc, i);
    m_die_info->get_location_of_gid(gid, location);
    // LEs sit at every other Z of their LAB's place.
    abs_to_loc->set_bit_value(i, location[DEV_LOCATION_Z] / 2);
    location[DEV_LOCATION_Z] = 0;
    unsigned lab_gid = m_die_info->get_gid_at_location(location, lab_desc);
    to_lab->set_bit_value(i, m_die_info->get_instance_index_of_gid(lab_gid));
  }
  die->add_labeled_simple_mux(abs_to_loc);
  die->add_labeled_simple_mux(to_lab);
}

// The eight two-stage input muxes: per letter a LAB-level PIA input mux and an LE-level
// LUT input mux, built side by side. Their entries come from the reader.
void FABGEN3_VESKA_LAB_BUILDER::build_input_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info, const LAB_SIZES& sizes,
                                                   ASMDB_LABELED_SIMPLE_MUX* abs_to_loc,
                                                   ASMDB_LABELED_SIMPLE_MUX* to_lab) {
  for (unsigned letter = 0; letter < NUM_INPUT_LETTERS; ++letter) {
    const int index = static_cast<int>(letter);
    const unsigned settings = (letter % 2 == 0) ? SMALL_LEIM_MUX_SIZE : LARGE_LEIM_MUX_SIZE;
    CERR << "LAB_PIA_TO_INPUT " << index << "\n";
    ASMDB_ARCH_GROUP_CALC* lab_group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_CALC, static_cast<ASMDB_ARCH_GROUP_TYPE>(LAB_PIA_TO_INPUT), block_info, 2u, index,
                    1u, nullptr, nullptr, LAB_BLOCK_TYPE);
    CERR << "LE_LUT_INPUT " << index << "\n";
    ASMDB_ARCH_GROUP_CALC* le_group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_CALC, static_cast<ASMDB_ARCH_GROUP_TYPE>(LE_LUT_INPUT), block_info, 2u, index,
                    sizes.num_le_per_lab, abs_to_loc, to_lab, LAB_BLOCK_TYPE);
    ASMDB_ARCH_GROUP_CALC* groups[2] = {lab_group, le_group};
    for (ASMDB_ARCH_GROUP_CALC* group : groups) {
      ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, sizes.num_input_lines);
      add_plain_mux(group, MUX_MAPPED_SIMPLE, settings, aux, 0);
      group->add_aux_mux(aux, 0);
    }
    for (ASMDB_ARCH_GROUP_CALC* group : groups)
      group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, sizes.num_input_lines), 0);
    for (ASMDB_ARCH_GROUP_CALC* group : groups) add_plain_mux(group, MUX_ENCODED, 2, nullptr, 1);
    die->add_arch_group(lab_group);
    die->add_arch_group(le_group);
  }
}

void FABGEN3_VESKA_LAB_BUILDER::build_lab_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info) {
  if (!FABGEN3_CHECK(die != nullptr, "die != NULL")) return;
  if (!FABGEN3_CHECK(m_basic_info != nullptr, "m_basic_info != NULL")) return;
  if (!FABGEN3_CHECK(m_die_info != nullptr, "m_die_info != NULL")) return;
  const LAB_SIZES sizes = get_lab_sizes();
  // Every LAB group and both LE tables are sized by the LEs of one LAB: a die without
  // LABs gets none of them.
  if (sizes.num_lab == 0) return;

  ASMDB_LABELED_SIMPLE_MUX* abs_to_loc = nullptr;
  ASMDB_LABELED_SIMPLE_MUX* to_lab = nullptr;
  build_le_tables(die, sizes, abs_to_loc, to_lab);
  build_input_groups(die, block_info, sizes, abs_to_loc, to_lab);

  for (const LAB_GROUP_ROW& row : LAB_GROUP_ROWS) {
    for (int index = row.first_index; index <= row.last_index; ++index) {
      const unsigned pass = static_cast<unsigned>(index - row.first_index);
      if (row.loop)
        CERR << row.name << index << "\n";
      else
        CERR << row.name << "\n";
      const unsigned slots = row.mux1 != MUX_NONE ? 2 : 1;
      ASMDB_ARCH_GROUP_CALC* group =
          FABGEN3_NEW(ASMDB_ARCH_GROUP_CALC, static_cast<ASMDB_ARCH_GROUP_TYPE>(row.type), block_info, slots, index,
                      row.le_level ? sizes.num_le_per_lab : 1u, row.le_level ? abs_to_loc : nullptr,
                      row.le_level ? to_lab : nullptr, LAB_BLOCK_TYPE);
      ASMDB_SIMPLE_MUX* aux = nullptr;
      if (row.aux_size != 0) aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, row.aux_size);
      add_plain_mux(group, row.mux0, row.mux0_size, aux, 0);
      if (aux != nullptr) group->add_aux_mux(aux, 0);
      if (row.selection) group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, row.aux_size), 0);
      add_plain_mux(group, row.mux1, row.mux1_size, nullptr, 1);
      if (row.aux != nullptr)
        for (unsigned s = 0; s < row.aux_size; ++s)
          group->set_aux_mux_bit_value(row.aux[pass * row.aux_size + s], s, 0);
      if (row.selection_values != nullptr)
        for (unsigned s = 0; s < row.aux_size; ++s)
          group->set_selection_mux_bit_value(row.selection_values[pass * row.aux_size + s], s, 0);
      if (row.arch == ARCH_YES || (row.arch == ARCH_LAST_INDEX && index == row.last_index))
        group->set_mux_arch_value(false, 0);
      die->add_arch_group(group);
      if (row.default_setting >= 0)
        die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
    }
  }
}

// ---------------------------------------------------------------- reader

// State of one reader call.
struct FABGEN3_VESKA_LAB_BUILDER::READ_STATE {
  ASMDB_DIE* die = nullptr;
  LAB_SIZES sizes;
  ASMDB_BLOCK_INFO* block_info = nullptr;
  // One first-stage setting per distinct line-index triple, per letter; shared by the
  // LAB-level and every LE-level input mux of the letter.
  FABGEN_MUX_INDEX_CACHE caches[NUM_INPUT_LETTERS] = {FABGEN_MUX_INDEX_CACHE(3), FABGEN_MUX_INDEX_CACHE(3),
                                                      FABGEN_MUX_INDEX_CACHE(3), FABGEN_MUX_INDEX_CACHE(3)};
  // Mux id: the letter.
  FABGEN3_VESKA_RBA_LEIM_MAP lab_map;
  FABGEN3_VESKA_RBA_LEIM_MAP le_maps[NUM_LE_LEIM_MAPS];
  // Entry n: the input line connected into first-stage mux n; kept from line to line.
  unsigned line_index[3] = {0, 0, 0};
  // Bit n: entry n of line_index was reported when a line set it (see keep_written_entries).
  unsigned faulty_entries = 0;
  // First-stage groups already in a LEIM map, so that a repeat line (one per block of the
  // file) skips the map's search: [map: LAB, then LE 0 to 15][letter][setting], bit f set
  // when the group of the setting's triple with faulty entries f is stored. The setting
  // names the triple (the letter's cache gives each triple its own), the faulty entries and
  // the group's input count (fixed) give what is kept of it; groups are never removed.
  uint8_t stored_groups[1 + NUM_LE_LEIM_MAPS][NUM_INPUT_LETTERS][LARGE_LEIM_MUX_SIZE] = {};
  // [0]: LAB_PIA_TO_INPUT, [1]: LE_LUT_INPUT, by letter; null when the die has none.
  ASMDB_ARCH_GROUP_CALC* input_groups[2][NUM_INPUT_LETTERS] = {};
  // The LAB group of a type and index (-1 to 6), found in the die once per call: the
  // clock-mux, LE-mode and control lines name a few groups over and over, and the reader
  // adds no group.
  ASMDB_ARCH_GROUP_CALC* group(int type, int index) {
    if (type < 0 || type >= NUM_GROUP_TYPES || index < -1 || index + 1 >= NUM_GROUP_INDICES)
      return find_lab_group(die, type, index);
    GROUP_SLOT& slot = groups[type][index + 1];
    if (!slot.found) {
      slot.group = find_lab_group(die, type, index);
      slot.found = true;
    }
    return slot.group;
  }
  static constexpr int NUM_GROUP_TYPES = LAB_SYNC_LOAD_FAST_MUX_MAG + 1;
  static constexpr int NUM_GROUP_INDICES = 8;
  struct GROUP_SLOT {
    ASMDB_ARCH_GROUP_CALC* group = nullptr;
    bool found = false;
  };
  GROUP_SLOT groups[NUM_GROUP_TYPES][NUM_GROUP_INDICES];
  // Tokens of the current line, read in place (valid until the next line is read).
  std::string_view mux_name;
  std::string_view name;
  // Tokens of the 2A and 2B lines, read in place as the names above.
  std::string_view sources[2];
  std::string_view destinations[2];
  std::string_view polarities[2];
};

namespace {

// An LE number names an instance of the LE-level groups; interconnect lines also need
// one of the LE-level LEIM maps.
bool check_le_number(int le_number, unsigned num_le_per_lab, bool needs_map) {
  if (!FABGEN3_CHECK(le_number >= 0, "le_number >= 0")) return false;
  if (!FABGEN3_CHECK(static_cast<unsigned>(le_number) < num_le_per_lab, "le_number < NUM_LE_PER_LAB")) return false;
  if (needs_map && !FABGEN3_CHECK(static_cast<unsigned>(le_number) < NUM_LE_LEIM_MAPS, "le_number < NUM_LE_LEIM_MAPS"))
    return false;
  return true;
}

inline bool is_bit_type(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, std::string_view bit_type) {
  // The plain comparison answers every line of a run; the C-string rule only a field with a
  // NUL byte.
  return parser->prefix_is(bit_type) || equals(parser->get_bit_type(), bit_type);
}

}  // namespace

// Reads a first-stage line's text after its leading fields into the state's line indices,
// checking it; answers whether the line may write. `out` gets what the text sets.
bool FABGEN3_VESKA_LAB_BUILDER::decode_leim_1_text(FABGEN_RBA_FILE& file, READ_STATE& state, LEIM_1_TEXT& out) {
  const unsigned num_pia = state.sizes.num_pia_lines;
  const FABGEN3_REFUSED_TOKENS refused(file);
  int le_number = 0;
  int unused = 0;
  std::string_view names[3];
  std::string_view node_names[3];
  file >> le_number >> state.mux_name;
  for (unsigned pair = 0; pair < 3; ++pair) file >> names[pair] >> node_names[pair];
  file >> unused;
  // A refused or missing token names no line: the triple kept from the line before stays as it is.
  if (refused.any()) return false;
  // A faulty entry costs only its own writes; a line without an input mux of its own (an
  // unknown mux name or LE number) or with a node the triple lacks writes nothing.
  bool line_ok = true;
  for (unsigned pair = 0; pair < 3; ++pair) {
    const std::string_view name = names[pair];
    const std::string_view node_name = node_names[pair];
    const int node_index = fabgen_get_index_from_string_at_end(node_name);
    if (!FABGEN3_CHECK(node_index < 3, "node_index < 3")) {
      line_ok = false;
      continue;
    }
    unsigned& entry = state.line_index[node_index];
    const unsigned bit = 1u << node_index;
    entry = static_cast<unsigned>(fabgen_get_index_from_string_at_end(name));
    bool entry_ok = true;
    if (contains(name, "LAB")) {
      entry_ok = FABGEN3_CHECK(entry < num_pia, "line_index[node_index] < NUM_PIA_LINES_PER_LAB");
    } else if (contains(name, "LOCAL")) {
      entry_ok = FABGEN3_CHECK(entry < state.sizes.num_le_per_lab, "line_index[node_index] < NUM_LE_PER_LAB");
      entry += num_pia;
    } else {
      std::cerr << "ERROR:\tIllegal\tline name " << name << "\n";
      FABGEN3_REPORT("Error in\tRBA file");
      entry_ok = false;
    }
    state.faulty_entries = entry_ok ? (state.faulty_entries & ~bit) : (state.faulty_entries | bit);
    out.set_entries |= bit;
    out.entries[node_index] = entry;
  }
  const int letter = input_letter(le_number, state.mux_name);
  if (letter < 0) {
    FABGEN3_REPORT("Error in\tRBA file");
    line_ok = false;
  }
  if (line_ok && le_number != -1) line_ok = check_le_number(le_number, state.sizes.num_le_per_lab, true);
  out.le_number = le_number;
  out.letter = letter;
  return line_ok;
}

bool FABGEN3_VESKA_LAB_BUILDER::read_leim_1_lines(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  READ_STATE& state) {
  bool section = true;
  while (section && is_bit_type(parser, "SW_L_LEIM_1")) {
    // The line's text after its leading fields, decoded once per text: a line of a text
    // decoded before sets the same entries, and its checks made no report.
    bool decoded = false;
    bool line_ok = true;
    const LEIM_1_TEXT& text = m_leim_1_memo.read(file, [&](FABGEN_RBA_FILE& f, LEIM_1_TEXT& out) {
      decoded = true;
      line_ok = decode_leim_1_text(f, state, out);
    });
    if (!decoded) {
      for (unsigned n = 0; n < 3; ++n)
        if ((text.set_entries >> n & 1u) != 0) {
          state.line_index[n] = text.entries[n];
          state.faulty_entries &= ~(1u << n);
        }
    }
    const int le_number = text.le_number;
    const int letter = text.letter;
    ASMDB_ARCH_GROUP_CALC* group = nullptr;
    if (line_ok) {
      group = state.input_groups[le_number == -1 ? 0 : 1][letter];
      line_ok = FABGEN3_CHECK(group != nullptr, "arch_group_calc != NULL");
    }
    if (line_ok) {
      // The whole triple, faulty entries included, chooses the setting.
      const unsigned mux_index = state.caches[letter].get_mux_index(state.line_index);
      if (letter % 2 == 0)
        line_ok = FABGEN3_CHECK(mux_index < SMALL_LEIM_MUX_SIZE, "mux_index < SMALL_LEIM_MUX_SIZE");
      else
        line_ok = FABGEN3_CHECK(mux_index < LARGE_LEIM_MUX_SIZE, "mux_index < LARGE_LEIM_MUX_SIZE");
      if (line_ok) {
        const unsigned instance = le_number == -1 ? 0u : static_cast<unsigned>(le_number);
        set_lab_bit(group, parser->get_cram_bit_address(), mux_index, 0, instance);
        // Every input line written must be a setting of the aux and selection muxes.
        ASMDB_MUX* aux = group->get_aux_mux(0);
        const ASMDB_MUX* selection = group->get_selection_mux(0);
        const unsigned inputs =
            (aux != nullptr && selection != nullptr) ? std::min(aux->get_size(), selection->get_size()) : 0u;
        unsigned kept[3];
        FABGEN3_VESKA_RBA_LEIM_MAP::keep_written_entries(state.line_index, state.faulty_entries, kept);
        for (unsigned n = 0; n < 3; ++n)
          if (kept[n] != FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE &&
              !FABGEN3_CHECK(kept[n] < inputs, "line_index[n] < NUM_INPUT_LINES"))
            kept[n] = FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE;
        FABGEN3_VESKA_RBA_LEIM_MAP& map = le_number == -1 ? state.lab_map : state.le_maps[le_number];
        uint8_t& stored = state.stored_groups[le_number + 1][letter][mux_index];
        const uint8_t stored_bit = static_cast<uint8_t>(1u << state.faulty_entries);
        if ((stored & stored_bit) == 0) {
          map.store_line_indicies(static_cast<unsigned>(letter), kept);
          // A group refused as inconsistent is not stored: its next line is reported again.
          if (map.find_duplicate_index_array(static_cast<unsigned>(letter), kept)) stored |= stored_bit;
        }
        for (unsigned n = 0; n < 3; ++n)
          if (kept[n] != FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE)
            aux->set_bit_value(kept[n], static_cast<int>(mux_index));  // checked above
      }
    }
    section = parser->read_rba_cram_prefix(file);
  }
  return section;
}

// Input lines that no first-stage bit reaches become holes; every input mux must reach
// three lines per first-stage setting.
void FABGEN3_VESKA_LAB_BUILDER::fill_input_holes(READ_STATE& state) {
  // Without LABs there are no input muxes to fill.
  if (state.sizes.num_lab == 0) return;
  for (unsigned level : {1u, 0u}) {
    for (unsigned letter = 0; letter < NUM_INPUT_LETTERS; ++letter) {
      ASMDB_ARCH_GROUP_CALC* group = state.input_groups[level][letter];
      if (!FABGEN3_CHECK(group != nullptr, "arch_group_calc != NULL")) continue;
      ASMDB_MUX* aux = group->get_aux_mux(0);
      ASMDB_MUX* selection = group->get_selection_mux(0);
      if (!FABGEN3_CHECK(aux != nullptr, "aux_mux != NULL")) continue;
      if (!FABGEN3_CHECK(selection != nullptr, "selection_mux != NULL")) continue;
      const unsigned inputs = std::min(state.sizes.num_input_lines, std::min(aux->get_size(), selection->get_size()));
      unsigned count = 0;
      for (unsigned i = 0; i < inputs; ++i) {
        // Selection codes come only from the 2B lines, which follow.
        FABGEN3_CHECK(selection->get_bit_value(i) == -1, "selection_mux->get_bit_value(i) == -1");
        if (aux->get_bit_value(i) == -1) {
          group->set_aux_mux_bit_value(-2, i, 0);
          group->set_selection_mux_bit_value(-2, i, 0);
        } else {
          ++count;
        }
      }
      if (letter % 2 == 0)
        FABGEN3_CHECK(count == (SMALL_LEIM_MUX_SIZE * 3), "count == (SMALL_LEIM_MUX_SIZE*3)");
      else
        FABGEN3_CHECK(count == (LARGE_LEIM_MUX_SIZE * 3), "count == (LARGE_LEIM_MUX_SIZE*3)");
    }
  }
}

bool FABGEN3_VESKA_LAB_BUILDER::read_leim_2_lines(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  READ_STATE& state, bool is_2b) {
  bool section = true;
  const std::string_view bit_type = is_2b ? "SW_L_LEIM_2B" : "SW_L_LEIM_2A";
  while (section && is_bit_type(parser, bit_type)) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    int le_number = 0;
    int unused = 0;
    file >> le_number >> state.mux_name;
    for (unsigned entry = 0; entry < 2; ++entry)
      file >> state.sources[entry] >> state.destinations[entry] >> state.polarities[entry];
    file >> unused;
    if (refused.any()) {
      section = parser->read_rba_cram_prefix(file);
      continue;
    }
    const int letter = input_letter(le_number, state.mux_name);
    // An unknown mux name or LE number names no LEIM: the line writes nothing.
    bool line_ok = FABGEN3_CHECK(letter >= 0, "Error in\tRBA file");
    if (line_ok && le_number != -1) line_ok = check_le_number(le_number, state.sizes.num_le_per_lab, true);
    ASMDB_ARCH_GROUP_CALC* group = nullptr;
    if (line_ok) {
      group = state.input_groups[le_number == -1 ? 0 : 1][letter];
      line_ok = FABGEN3_CHECK(group != nullptr, "arch_group_calc != NULL");
    }
    if (line_ok) {
      const unsigned instance = le_number == -1 ? 0u : static_cast<unsigned>(le_number);
      set_lab_bit(group, parser->get_cram_bit_address(), is_2b ? 1u : 0u, 1, instance);
      FABGEN3_VESKA_RBA_LEIM_MAP& map = le_number == -1 ? state.lab_map : state.le_maps[le_number];
      if (is_2b) {
        map.read_2B_line(static_cast<unsigned>(letter), state.sources, state.destinations, state.polarities);
        map.set_selection_mux(static_cast<unsigned>(letter), group);
      } else {
        map.read_2A_line(static_cast<unsigned>(letter), state.sources, state.destinations, state.polarities);
      }
    }
    section = parser->read_rba_cram_prefix(file);
  }
  return section;
}

bool FABGEN3_VESKA_LAB_BUILDER::read_clkmux_lines(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  READ_STATE& state) {
  bool section = true;
  while (section && is_bit_type(parser, "SW_L_CLKMUX")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> state.mux_name >> state.name;
    if (refused.any()) {
      section = parser->read_rba_cram_prefix(file);
      continue;
    }
    const unsigned position = static_cast<unsigned>(fabgen_get_index_from_string(state.name));
    const int address = parser->get_cram_bit_address();
    LAB_BIT_TARGET targets[2];
    unsigned num_targets = 0;
    const bool clock = equals(state.mux_name, "LABCLKA") || equals(state.mux_name, "LABCLKB");
    if (clock && position == LAB_CLOCK_LOCAL_POSITION) {
      // Not a clock line: the line would take the local line's bit.
      FABGEN3_REPORT("Error in\tRBA file");
      section = parser->read_rba_cram_prefix(file);
      continue;
    }
    if (equals(state.mux_name, "LABCLKA")) {
      targets[num_targets++] = {LAB_CLOCK_FAST_MUX, 0, 0, position};
    } else if (equals(state.mux_name, "LABCLKB")) {
      targets[num_targets++] = {LAB_CLOCK_FAST_MUX, 1, 0, position};
    } else if (equals(state.mux_name, "LABCLKC")) {
      targets[num_targets++] = {LAB_CLEAR_FAST_MUX, 0, 1, position};
      targets[num_targets++] = {LAB_CLEAR_FAST_MUX, 1, 1, position};
    } else {
      FABGEN3_REPORT("Error in\tRBA file");
    }
    // An unknown mux name finds no group either, and says so.
    if (num_targets == 0) FABGEN3_REPORT("arch_group_calc != NULL");
    for (unsigned t = 0; t < num_targets; ++t) {
      ASMDB_ARCH_GROUP_CALC* group = state.group(targets[t].type, targets[t].index);
      if (!FABGEN3_CHECK(group != nullptr, "arch_group_calc != NULL")) continue;
      set_lab_bit(group, address, targets[t].position, targets[t].slot, 0);
    }
    section = parser->read_rba_cram_prefix(file);
  }
  return section;
}

bool FABGEN3_VESKA_LAB_BUILDER::read_lut_lines(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                               READ_STATE& state) {
  bool section = true;
  ASMDB_ARCH_GROUP_CALC* group = state.group(LE_LUT_FUNCTION, -1);
  while (section && is_bit_type(parser, "SW_L_LUT")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    int le_number = 0;
    file >> le_number >> state.name;
    if (refused.any()) {
      section = parser->read_rba_cram_prefix(file);
      continue;
    }
    const unsigned bit = static_cast<unsigned>(fabgen_get_index_from_string_at_end(state.name));
    if (check_le_number(le_number, state.sizes.num_le_per_lab, false) &&
        FABGEN3_CHECK(group != nullptr, "arch_group_calc != NULL"))
      set_lab_bit(group, parser->get_cram_bit_address(), bit, 0, static_cast<unsigned>(le_number));
    section = parser->read_rba_cram_prefix(file);
  }
  return section;
}

bool FABGEN3_VESKA_LAB_BUILDER::read_lemode_lines(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  READ_STATE& state) {
  bool section = true;
  while (section && is_bit_type(parser, "SW_L_LEMODE")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    int le_number = 0;
    file >> le_number >> state.name;
    if (refused.any()) {
      section = parser->read_rba_cram_prefix(file);
      continue;
    }
    const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string_at_end(state.name));
    const LAB_BIT_TARGET* target = nullptr;
    const unsigned num_families = sizeof(LAB_LEMODE_FAMILIES) / sizeof(LAB_LEMODE_FAMILIES[0]);
    unsigned family = 0;
    while (family < num_families && !contains(state.name, LAB_LEMODE_FAMILIES[family].text)) ++family;
    if (family == num_families) {
      FABGEN3_REPORT("found unknown bit in LE mode RBA section");
    } else {
      for (const LAB_LEMODE_ROW& row : LAB_LEMODE_ROWS)
        if (row.family == family && row.n == n) target = &row.target;
      if (target == nullptr) FABGEN3_REPORT(LAB_LEMODE_FAMILIES[family].unknown);
    }
    // A bit that names no group writes nothing (not even into the previous line's group).
    if (target != nullptr && check_le_number(le_number, state.sizes.num_le_per_lab, false)) {
      const int address = parser->get_cram_bit_address();
      const unsigned instance = static_cast<unsigned>(le_number);
      if (target->type == LE_USE_SYNC_CLEAR_A) {
        // One bit drives both sync groups: position 1 is the bit, position 0 is missing.
        for (int type : {LE_USE_SYNC_CLEAR_A, LE_USE_SYNC_CLEAR_B}) {
          ASMDB_ARCH_GROUP_CALC* group = state.group(type, -1);
          if (!FABGEN3_CHECK(group != nullptr, "arch_group_calc != NULL")) continue;
          set_lab_bit(group, address, 1, 0, instance);
          set_lab_bit(group, -3, 0, 0, instance);
        }
      } else {
        ASMDB_ARCH_GROUP_CALC* group = state.group(target->type, target->index);
        if (FABGEN3_CHECK(group != nullptr, "arch_group_calc != NULL"))
          set_lab_bit(group, address, target->position, target->slot, instance);
      }
    }
    section = parser->read_rba_cram_prefix(file);
  }
  return section;
}

bool FABGEN3_VESKA_LAB_BUILDER::read_sec_lines(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                               READ_STATE& state) {
  bool section = true;
  const unsigned num_rsmux = sizeof(LAB_RSMUX_TARGETS) / sizeof(LAB_RSMUX_TARGETS[0]);
  const unsigned num_rscnt = sizeof(LAB_RSCNT_TARGETS) / sizeof(LAB_RSCNT_TARGETS[0]);
  while (section && is_bit_type(parser, "SW_L_SEC")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> state.name;
    if (refused.any()) {
      section = parser->read_rba_cram_prefix(file);
      continue;
    }
    const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string_at_end(state.name));
    const int address = parser->get_cram_bit_address();
    const LAB_BIT_TARGET* target = nullptr;
    if (contains(state.name, "RSMUX")) {
      if (n < num_rsmux) {
        target = &LAB_RSMUX_TARGETS[n];
        if (n == 0) {
          ASMDB_ARCH_GROUP_CALC* group = state.group(LAB_SYNC_LOAD_FAST_MUX_MAG, 0);
          if (FABGEN3_CHECK(group != nullptr, "arch_group_calc != NULL")) set_lab_bit(group, address, 0, 0, 0);
        }
      } else {
        FABGEN3_REPORT("unknown RSMUX bit in LAB RBA section");
      }
    } else if (contains(state.name, "RSCNT")) {
      if (n < num_rscnt) {
        target = &LAB_RSCNT_TARGETS[n];
      } else if (n == LAB_RSCNT_DEFAULT_BIT) {
        if (FABGEN3_CHECK(state.block_info != nullptr, "block_info != NULL"))
          state.die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_BIT_CALC, address, state.block_info, true));
      } else {
        FABGEN3_REPORT("unknown RSCNT bit in LAB RBA section");
      }
    } else {
      FABGEN3_REPORT("found unknown bit in LAB-wide Control Block RBA section");
    }
    if (target != nullptr) {
      ASMDB_ARCH_GROUP_CALC* group = state.group(target->type, target->index);
      if (FABGEN3_CHECK(group != nullptr, "arch_group_calc != NULL"))
        set_lab_bit(group, address, target->position, target->slot, 0);
    }
    section = parser->read_rba_cram_prefix(file);
  }
  return section;
}

bool FABGEN3_VESKA_LAB_BUILDER::read_rba_cram_lab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die) {
  if (!FABGEN3_CHECK(parser != nullptr, "parser != NULL")) return false;
  if (!FABGEN3_CHECK(die != nullptr, "die != NULL")) return true;
  // The state holds seventeen LEIM maps and four caches: keep it off the stack.
  READ_STATE* state = FABGEN3_NEW(READ_STATE);
  state->die = die;
  state->sizes = get_lab_sizes();
  state->block_info = die->get_block_info(LAB_BLOCK_TYPE);
  for (unsigned letter = 0; letter < NUM_INPUT_LETTERS; ++letter) {
    state->input_groups[0][letter] = find_lab_group(die, LAB_PIA_TO_INPUT, static_cast<int>(letter));
    state->input_groups[1][letter] = find_lab_group(die, LE_LUT_INPUT, static_cast<int>(letter));
  }

  bool section = true;
  m_leim_1_memo.clear();
  CERR << "SW_L_LEIM_1\n";
  section = read_leim_1_lines(file, parser, *state);
  fill_input_holes(*state);
  CERR << "SW_L_LEIM_2A\n";
  if (section) section = read_leim_2_lines(file, parser, *state, false);
  CERR << "SW_L_LEIM_2B\n";
  if (section) section = read_leim_2_lines(file, parser, *state, true);
  CERR << "SW_L_CLKMUX\n";
  if (section) section = read_clkmux_lines(file, parser, *state);
  CERR << "SW_L_LUT\n";
  if (section) section = read_lut_lines(file, parser, *state);
  CERR << "SW_L_LEMODE\n";
  if (section) section = read_lemode_lines(file, parser, *state);
  CERR << "SW_L_SEC\n";
  if (section) section = read_sec_lines(file, parser, *state);

  FABGEN3_DELETE(state);
  return section;
}
