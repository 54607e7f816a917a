#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_clocks"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_clocks.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "fabgen3_refused_tokens.h"

namespace {

ASMDB_ARCH_GROUP_TYPE group_type(int type) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(type); }
ASMDB_ARCH_GROUP_BLOCK_TYPE block_type(int type) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(type); }

bool contains(std::string_view text, const char* part) { return text.find(part) != std::string_view::npos; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

const char* const UNKNOWN_BIT = "Error: unknown bit name.";

// ---------------------------------------------------------------- build phase

// A CALC group on its block description with an encoded mux of `bits` in slot 0, handed to
// the die, and its default setting when it has one.
constexpr int NO_DEFAULT = -1;
void add_calc_group(ASMDB_DIE* die, int type, ASMDB_BLOCK_INFO* info, int index, int block, unsigned bits,
                    int default_setting = NO_DEFAULT) {
  ASMDB_ARCH_GROUP_CALC* group =
      FABGEN3_NEW(ASMDB_ARCH_GROUP_CALC, group_type(type), info, 1u, index, 1u, nullptr, nullptr, block_type(block));
  ASMDB_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_ENCODED_MUX, bits);
  group->add_mux(mux, 0);
  FABGEN3_DELETE(mux);
  die->add_arch_group(group);
  if (default_setting != NO_DEFAULT)
    die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, default_setting));
}

void add_dumb_group(ASMDB_DIE* die, int type, int index, int block) {
  die->add_arch_group(FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, group_type(type), 1u, true, index, block_type(block)));
}

// The SERDES channel kinds of the LVDS clock connections, made for each channel in this order.
struct CHANNEL_KIND {
  const char* log_text;  // followed by the channel number
  int type;
  unsigned bits;
};
// clang-format off
const CHANNEL_KIND CHANNEL_KINDS[] = {
    {"SERDES_RX_SELECT_FCLK_MELDEN ",   2022, 2},
    {"SERDES_TX_SELECT_FCLK_MELDEN ",   2023, 2},
    {"SERDES_RX_SELECT_LOADEN_MELDEN ", 2025, 2},
    {"SERDES_TX_SELECT_LOADEN_MELDEN ", 2024, 2},
    {"ENABLE_HSSI_INPUT_DURNE ",        2019, 1},
    {"ENABLE_HSSI_OUTPUT_DURNE",        2021, 1},
};
// clang-format on
constexpr int FIRST_CHANNEL = 1;
constexpr int LAST_CHANNEL = 22;
constexpr int NUM_TX_RX_CLOCK_MUX_SELECTS = 4;

// The clock-mux programmable inverts: per block type, the kinds made for each of four indices,
// then the run of type 2352.
constexpr int PROG_INV_V_BLOCK = 243;
constexpr int PROG_INV_H_BLOCK = 244;
constexpr int PROG_INV_SIDE_BLOCK = 245;
constexpr int PROG_INV_RUN = 2352;

// ---------------------------------------------------------------- clock-spine lines

// Where a row takes its number from: none, the digits ending the name, the same where a name
// without them counts as 0 (and passes the row's check), the first digits of the name, or the
// channel and bit of a "TXRX_CLKIN" name.
enum SPINE_NUMBER : unsigned char {
  NUMBER_NONE,
  NUMBER_TRAILING,
  NUMBER_TRAILING_OR_0,
  NUMBER_EMBEDDED,
  NUMBER_CHANNEL
};
enum SPINE_ACTION : unsigned char { SET_CALC, SET_STD, SET_DUMB, DEFAULT_BIT };
// An index or bit given by the line's number (for NUMBER_CHANNEL: the channel as index, the
// bit as bit).
constexpr short FROM_NUMBER = -100;
constexpr signed char NO_CHECK = -1;

struct SPINE_TARGET {
  SPINE_ACTION action;
  short type;  // unused for DEFAULT_BIT
  short index;
  short block;
  short bit;  // unused for SET_DUMB and DEFAULT_BIT
};
struct SPINE_ROW {
  unsigned char phase;
  const char* text;
  SPINE_NUMBER number;
  signed char max;  // the check "number <= max"; NO_CHECK: none
  unsigned char num_targets;
  SPINE_TARGET targets[2];
  // Where the check admits a number that the targets lack: the largest one they have, checked
  // once the number passes (reported with its own bound); NO_CHECK: the check's bound.
  signed char own_max = NO_CHECK;
};

// The phases in the order the reader walks them; a line belongs to one when its prefix holds
// the text.
const char* const SPINE_PHASES[] = {
    "QCLKMUX",        "G_TB_CLKMUX",     "G_LR_CLKMUX",     "GCLKMUX",        "CLKMUX_DELAY",
    "Q_PLLFB_CLKMUX", "VG_PLLFB_CLKMUX", "HG_PLLFB_CLKMUX", "REF_PLL_CLKMUX", "CLKMUX_SWITCH_CLK",
    "PCLKMUX",        "TXRX_CLKIN",      "LVDS_CLK_INT",    "DPA_LVDS_MUX",
};
constexpr unsigned NUM_SPINE_PHASES = sizeof SPINE_PHASES / sizeof SPINE_PHASES[0];
constexpr unsigned CHANNEL_PHASE = 12;  // its unknown names have a message of their own

constexpr short N = FROM_NUMBER;
// The bit names of each phase (numbered from 1), tested in this order by substring: the first
// that the name holds decides. A row without targets takes the line and sets nothing.
// clang-format off
const SPINE_ROW SPINE_ROWS[] = {
    {1, "ENBOUTCTRL", NUMBER_NONE, NO_CHECK, 0, {}},
    {1, "QCLKDECIN", NUMBER_TRAILING, 3, 1, {{SET_CALC, 2341, -1, 76, N}}},
    {1, "QENSELA", NUMBER_NONE, NO_CHECK, 1, {{SET_CALC, 2344, -1, 76, 1}}},
    {1, "QENSELB", NUMBER_NONE, NO_CHECK, 1, {{SET_CALC, 2344, -1, 76, 0}}},
    {2, "ENBOUTCTRL", NUMBER_NONE, NO_CHECK, 0, {}},
    {2, "GCLKDECIN", NUMBER_TRAILING, 4, 1, {{SET_CALC, 2341, -1, 81, N}}},
    {2, "GENSELB", NUMBER_NONE, NO_CHECK, 1, {{SET_CALC, 2344, -1, 81, 0}}},
    {2, "GENSELA", NUMBER_NONE, NO_CHECK, 1, {{SET_CALC, 2344, -1, 81, 1}}},
    {3, "ENBOUTCTRL", NUMBER_NONE, NO_CHECK, 0, {}},
    {3, "GCLKDECIN", NUMBER_TRAILING, 5, 1, {{SET_CALC, 2341, -1, 82, N}}},
    {3, "GENSELB", NUMBER_NONE, NO_CHECK, 1, {{SET_CALC, 2344, -1, 82, 0}}},
    {3, "GENSELA", NUMBER_NONE, NO_CHECK, 1, {{SET_CALC, 2344, -1, 82, 1}}},
    {4, "ENBOUTCTRL", NUMBER_NONE, NO_CHECK, 0, {}},
    {4, "GCLKDECIN", NUMBER_TRAILING, 5, 2, {{SET_CALC, 2341, -1, 81, N}, {SET_CALC, 2341, -1, 82, N}}},
    {4, "GENSELB", NUMBER_NONE, NO_CHECK, 2, {{SET_CALC, 2344, -1, 81, 0}, {SET_CALC, 2344, -1, 82, 0}}},
    {4, "GENSELA", NUMBER_NONE, NO_CHECK, 2, {{SET_CALC, 2344, -1, 81, 1}, {SET_CALC, 2344, -1, 82, 1}}},
    // The check admits 4, but the delays have bits 0 to 3.
    {5, "DSEL", NUMBER_TRAILING, 4, 2, {{SET_CALC, 2357, -1, 246, N}, {SET_CALC, 2357, -1, 247, N}}, 3},
    {5, "RTESTCHIP", NUMBER_NONE, NO_CHECK, 0, {}},
    {6, "SELQCKFB", NUMBER_NONE, NO_CHECK, 1, {{SET_CALC, 2326, -1, 91, 0}}},
    {7, "SELGCKFB", NUMBER_TRAILING, 1, 1, {{SET_CALC, 2326, -1, 89, N}}},
    {8, "SELGCKFB", NUMBER_NONE, NO_CHECK, 2, {{SET_CALC, 2326, -1, 88, 0}, {SET_CALC, 2326, -1, 90, 0}}},
    {9, "RFCKSL", NUMBER_TRAILING, 2, 1, {{SET_CALC, 2325, -1, 92, N}}},
    {10, "SEL0_A", NUMBER_NONE, NO_CHECK, 1, {{SET_CALC, 2340, 0, 79, 0}}},
    {10, "SEL1_A", NUMBER_NONE, NO_CHECK, 1, {{SET_CALC, 2340, 0, 79, 1}}},
    {10, "SEL0_B", NUMBER_NONE, NO_CHECK, 1, {{SET_CALC, 2340, 1, 79, 0}}},
    {10, "SEL1_B", NUMBER_NONE, NO_CHECK, 1, {{SET_CALC, 2340, 1, 79, 1}}},
    {10, "SEL0_C", NUMBER_NONE, NO_CHECK, 1, {{SET_CALC, 2340, 2, 79, 0}}},
    {10, "SEL1_C", NUMBER_NONE, NO_CHECK, 1, {{SET_CALC, 2340, 2, 79, 1}}},
    {10, "SEL0_D", NUMBER_NONE, NO_CHECK, 1, {{SET_CALC, 2340, 3, 79, 0}}},
    {10, "SEL1_D", NUMBER_NONE, NO_CHECK, 1, {{SET_CALC, 2340, 3, 79, 1}}},
    // Bit 2 of the PCLK mux is "RTBCLK"'s: an "RCLKMUX" number past 1 names no bit of its own,
    // and is reported as the checked numbers are.
    {11, "RCLKMUX", NUMBER_TRAILING_OR_0, 1, 1, {{SET_STD, 2383, -1, 77, N}}},
    {11, "RPI_CORE_IN", NUMBER_NONE, NO_CHECK, 1, {{SET_DUMB, 2382, -1, 77, 0}}},
    {11, "RTBCLK", NUMBER_NONE, NO_CHECK, 1, {{SET_STD, 2383, -1, 77, 2}}},
    {12, "RLVDSIE", NUMBER_CHANNEL, NO_CHECK, 1, {{SET_CALC, 2019, N, 97, N}}},
    {12, "RLVDSOE", NUMBER_CHANNEL, NO_CHECK, 1, {{SET_CALC, 2021, N, 97, N}}},
    {12, "CRTXFCLKMX", NUMBER_CHANNEL, NO_CHECK, 1, {{SET_CALC, 2023, N, 97, N}}},
    {12, "CRTXLOADMX", NUMBER_CHANNEL, NO_CHECK, 1, {{SET_CALC, 2024, N, 97, N}}},
    {12, "CRRXFCLKMX", NUMBER_CHANNEL, NO_CHECK, 1, {{SET_CALC, 2022, N, 97, N}}},
    {12, "CRRXLOADMX", NUMBER_CHANNEL, NO_CHECK, 1, {{SET_CALC, 2025, N, 97, N}}},
    // The check admits 4, but the clock-mux selects are 0 to 3: a fifth finds no group and
    // sets nothing.
    {12, "CR_RCLKMUXSEL", NUMBER_EMBEDDED, 4, 1, {{SET_CALC, 2027, N, 97, 0}}},
    {13, "RENCLKBUFT", NUMBER_EMBEDDED, 3, 1, {{DEFAULT_BIT, 0, -1, 95, 0}}},
    {13, "RDPACLKMXT", NUMBER_NONE, NO_CHECK, 1, {{SET_CALC, 1966, -1, 95, 0}}},
    {13, "RDPACKNTRIT", NUMBER_NONE, NO_CHECK, 1, {{SET_DUMB, 2476, 0, 95, 0}}},
    {13, "RENCLKBUFB", NUMBER_EMBEDDED, 3, 1, {{DEFAULT_BIT, 0, -1, 95, 0}}},
    {13, "RDPACLKMXB", NUMBER_NONE, NO_CHECK, 1, {{SET_CALC, 1965, -1, 95, 0}}},
    {13, "RDPACKNTRIB", NUMBER_NONE, NO_CHECK, 1, {{SET_DUMB, 2476, 1, 95, 0}}},
    {14, "RDPACKNTRI", NUMBER_NONE, NO_CHECK, 1, {{SET_DUMB, 2476, -1, 96, 0}}},
    {14, "RENCLKBUF", NUMBER_EMBEDDED, 1, 1, {{DEFAULT_BIT, 0, -1, 96, 0}}},
};
// clang-format on
constexpr unsigned NUM_SPINE_ROWS = sizeof SPINE_ROWS / sizeof SPINE_ROWS[0];

// The range-check texts, by bound.
const char* const RANGE_TEXTS[] = {
    "(mux_index >= 0) && (mux_index <= 0)", "(mux_index >= 0) && (mux_index <= 1)",
    "(mux_index >= 0) && (mux_index <= 2)", "(mux_index >= 0) && (mux_index <= 3)",
    "(mux_index >= 0) && (mux_index <= 4)", "(mux_index >= 0) && (mux_index <= 5)",
};

// The number a row reads, and whether the name holds one where the row looks for it.
struct LINE_NUMBER {
  unsigned value = 0;
  bool present = false;
};
LINE_NUMBER read_number(SPINE_NUMBER kind, std::string_view name) {
  LINE_NUMBER n;
  if (kind == NUMBER_TRAILING || kind == NUMBER_TRAILING_OR_0) {
    n.present = kind == NUMBER_TRAILING_OR_0 || (!name.empty() && is_digit(name.back()));
    n.value = static_cast<unsigned>(fabgen_get_index_from_string_at_end(name));
  } else if (kind == NUMBER_EMBEDDED) {
    for (char c : name) n.present = n.present || is_digit(c);
    n.value = static_cast<unsigned>(fabgen_get_index_from_string(name));
  }
  return n;
}

// A "TXRX_CLKIN" name: every digit before the second underscore joins the channel (letters
// between them are passed over); the text after it is the bit, read whole ("_2_10" is bit 10,
// "_2_01" bit 1, "_2_" bit 0). Both are held far from wrapping; a bit text that holds anything
// but digits names no bit.
struct CHANNEL_BIT {
  std::int64_t channel = 0;
  std::int64_t bit = 0;
  bool bit_is_number = true;
};
constexpr std::int64_t CHANNEL_CAP = 1000000;
CHANNEL_BIT parse_channel_bit(std::string_view name) {
  CHANNEL_BIT cb;
  unsigned underscores = 0;
  for (char c : name) {
    if (underscores >= 2) {
      if (is_digit(c))
        cb.bit = std::min(CHANNEL_CAP, cb.bit * 10 + (c - '0'));
      else
        cb.bit_is_number = false;
    } else if (is_digit(c)) {
      cb.channel = std::min(CHANNEL_CAP, cb.channel * 10 + (c - '0'));
    } else if (c == '_') {
      ++underscores;
    }
  }
  return cb;
}

// The bits of a channel group's mux, by its type.
unsigned channel_kind_bits(int type) {
  for (const CHANNEL_KIND& kind : CHANNEL_KINDS)
    if (kind.type == type) return kind.bits;
  return 0;
}

// Sets a mux bit of a group at the address; a missing group, or a bit its mux lacks, takes
// nothing (a name may carry a bit that only the other group of its pair has).
template <class GROUP>
void set_mux_bit(GROUP* group, int address, std::int64_t bit) {
  if (group == nullptr || bit < 0) return;
  const ASMDB_MUX* mux = group->get_mux(0, 0);
  if (mux == nullptr || bit >= static_cast<std::int64_t>(mux->get_size())) return;
  group->set_mux_bit_value(address, static_cast<unsigned>(bit), 0, 0);
}

void apply_target(ASMDB_DIE* die, const SPINE_TARGET& target, int address, std::int64_t index_value,
                  std::int64_t bit_value) {
  const std::int64_t index = target.index == FROM_NUMBER ? index_value : target.index;
  const std::int64_t bit = target.bit == FROM_NUMBER ? bit_value : target.bit;
  // An index from the name beyond any group's names none.
  if (index < -1 || index > LAST_CHANNEL) return;
  const int idx = static_cast<int>(index);
  switch (target.action) {
    case SET_CALC:
      set_mux_bit(fabgen_find_arch_group_calc(die, group_type(target.type), idx, block_type(target.block),
                                              FABGEN_AG_SEARCH_TYPE_DEFAULT),
                  address, bit);
      break;
    case SET_STD:
      set_mux_bit(fabgen_find_arch_group_std(die, group_type(target.type), idx, block_type(target.block),
                                             FABGEN_AG_SEARCH_TYPE_DEFAULT),
                  address, bit);
      break;
    case SET_DUMB: {
      ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(
          die, group_type(target.type), idx, block_type(target.block), FABGEN_AG_SEARCH_TYPE_DEFAULT);
      if (group != nullptr) group->set_bit_value(address, 0);
      break;
    }
    case DEFAULT_BIT: {
      ASMDB_BLOCK_INFO* info = die->get_block_info(block_type(target.block));
      if (info != nullptr) die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_BIT_CALC, address, info, true));
      break;
    }
  }
}

// A "TXRX_CLKIN" bit name that names no bit of its phase.
void report_channel_bit(std::string_view name) {
  std::string message;
  stl_sprintf(message, "They!! Unexpected RBA LVDS PLL Bit: %s", std::string(name).c_str());
  FABGEN3_REPORT(message);
}

void read_spine_line(ASMDB_DIE* die, unsigned phase, std::string_view name, int address) {
  const SPINE_ROW* row = nullptr;
  for (unsigned r = 0; r < NUM_SPINE_ROWS && row == nullptr; ++r) {
    if (SPINE_ROWS[r].phase == phase && contains(name, SPINE_ROWS[r].text)) row = &SPINE_ROWS[r];
  }
  if (row == nullptr) {
    if (phase == CHANNEL_PHASE) {
      report_channel_bit(name);
    } else {
      FABGEN3_REPORT(UNKNOWN_BIT);
    }
    return;
  }
  std::int64_t index_value = 0, bit_value = 0;
  bool write = true;
  if (row->number == NUMBER_CHANNEL) {
    const CHANNEL_BIT cb = parse_channel_bit(name);
    index_value = cb.channel;
    bit_value = cb.bit;
    // A channel without its groups, or a bit past the channel's mux, is no bit of this name:
    // it would land on no group, or on another name's.
    const unsigned bits = channel_kind_bits(row->targets[0].type);
    if (cb.channel < FIRST_CHANNEL || cb.channel > LAST_CHANNEL || !cb.bit_is_number ||
        cb.bit >= static_cast<std::int64_t>(bits)) {
      report_channel_bit(name);
      return;
    }
  } else if (row->number != NUMBER_NONE) {
    const LINE_NUMBER n = read_number(row->number, name);
    index_value = bit_value = n.value;
    // A name without the number the check reads fails it, as a negative number would.
    if (row->max != NO_CHECK)
      write = FABGEN3_CHECK(n.present && n.value <= static_cast<unsigned>(row->max), RANGE_TEXTS[row->max]);
    if (write && row->own_max != NO_CHECK)
      write = FABGEN3_CHECK(n.value <= static_cast<unsigned>(row->own_max), RANGE_TEXTS[row->own_max]);
  }
  for (unsigned t = 0; t < row->num_targets; ++t) {
    // A default bit is the line's whatever its number; a group write needs a good one.
    if (write || row->targets[t].action == DEFAULT_BIT)
      apply_target(die, row->targets[t], address, index_value, bit_value);
  }
}

// ---------------------------------------------------------------- level-shifter lines

constexpr unsigned LAST_CR_SEL = 39;

// The programmable-invert group of a "CR_SEL" bit n in a block type; false: the block type
// does not use the bit.
bool prog_inv_group(unsigned n, int block, int* type, int* index) {
  struct SPAN {
    int block;
    unsigned first, last;
    int type;
  };
  // clang-format off
  static const SPAN SPANS[] = {
      {PROG_INV_V_BLOCK,    0, 19, PROG_INV_RUN}, {PROG_INV_V_BLOCK,    24, 27, 2353},
      {PROG_INV_V_BLOCK,   28, 31, 2355},         {PROG_INV_V_BLOCK,    32, 35, 2356},
      {PROG_INV_H_BLOCK,    0, 11, PROG_INV_RUN}, {PROG_INV_H_BLOCK,    16, 19, 2354},
      {PROG_INV_H_BLOCK,   20, 23, 2355},         {PROG_INV_H_BLOCK,    24, 27, 2356},
      {PROG_INV_SIDE_BLOCK, 0,  5, PROG_INV_RUN},
  };
  // clang-format on
  for (const SPAN& span : SPANS) {
    if (span.block != block || n < span.first || n > span.last) continue;
    *type = span.type;
    *index = static_cast<int>(n - (span.type == PROG_INV_RUN ? 0 : span.first));
    return true;
  }
  return false;
}

void read_level_shifter_line(ASMDB_DIE* die, std::string_view name, int address) {
  if (contains(name, "LVLBYP")) return;
  if (contains(name, "CR_SEL")) {
    const LINE_NUMBER n = read_number(NUMBER_TRAILING, name);
    for (int block : {PROG_INV_V_BLOCK, PROG_INV_H_BLOCK, PROG_INV_SIDE_BLOCK}) {
      // A name without its number fails as a number past the last bit does.
      if (!n.present || n.value > LAST_CR_SEL) {
        FABGEN3_REPORT("Bad CR_SEL Index");
        continue;
      }
      int type = 0, index = 0;
      if (!prog_inv_group(n.value, block, &type, &index)) continue;
      set_mux_bit(
          fabgen_find_arch_group_calc(die, group_type(type), index, block_type(block), FABGEN_AG_SEARCH_TYPE_DEFAULT),
          address, 0);
    }
    return;
  }
  if (contains(name, "NMOSBYP")) return;
  FABGEN3_REPORT(UNKNOWN_BIT);
}

}  // namespace

FABGEN3_DURNE_CLOCKS_BUILDER::FABGEN3_DURNE_CLOCKS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                           ASMDB_DIRT_INNER* dirt,
                                                           FABGEN_UNIFIED_BUILDER* unified_builder)
    : m_basic_info(basic_info), m_die_info(die_info), m_dirt(dirt), m_unified_builder(unified_builder) {}

void FABGEN3_DURNE_CLOCKS_BUILDER::build_clocks_lvds_connect_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_95,
                                                                    ASMDB_BLOCK_INFO* info_96,
                                                                    ASMDB_BLOCK_INFO* info_97) {
  (void)info_96;  // the DPA LVDS muxes get no connection group
  for (int channel = FIRST_CHANNEL; channel <= LAST_CHANNEL; ++channel) {
    for (const CHANNEL_KIND& kind : CHANNEL_KINDS) {
      CERR << kind.log_text << static_cast<unsigned>(channel) << "\n";
      add_calc_group(die, kind.type, info_97, channel, 97, kind.bits);
    }
  }
  for (int j = 0; j < NUM_TX_RX_CLOCK_MUX_SELECTS; ++j) {
    CERR << "SERDES_TX_RX_CLOCK_MUX_SEL_DURNE"
         << "\n";
    add_calc_group(die, 2027, info_97, j, 97, 1);
  }
  CERR << "CENTER_PLL_FEEDS_UPPER_SERDES"
       << "\n";
  add_calc_group(die, 1966, info_95, -1, 95, 1);
  CERR << "CENTER_PLL_FEEDS_LOWER_SERDES"
       << "\n";
  add_calc_group(die, 1965, info_95, -1, 95, 1);
}

void FABGEN3_DURNE_CLOCKS_BUILDER::build_clocks_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_76,
                                                       ASMDB_BLOCK_INFO* info_81, ASMDB_BLOCK_INFO* info_82,
                                                       ASMDB_BLOCK_INFO* info_90, ASMDB_BLOCK_INFO* info_88,
                                                       ASMDB_BLOCK_INFO* info_89, ASMDB_BLOCK_INFO* info_91,
                                                       ASMDB_BLOCK_INFO* info_92, ASMDB_BLOCK_INFO* info_79,
                                                       ASMDB_BLOCK_INFO* info_77, ASMDB_BLOCK_INFO* info_247,
                                                       ASMDB_BLOCK_INFO* info_246) {
  (void)info_77;  // the PCLK groups are not bound to a description
  CERR << "CLKBUF_INPUT_SELECT"
       << "\n";
  add_calc_group(die, 2341, info_76, -1, 76, 4, 15);
  add_calc_group(die, 2341, info_82, -1, 82, 6, 31);
  add_calc_group(die, 2341, info_81, -1, 81, 5, 31);
  CERR << "CLKBUF_ENABLE_MODE_BROMIX"
       << "\n";
  add_calc_group(die, 2344, info_76, -1, 76, 2, 3);
  add_calc_group(die, 2344, info_81, -1, 81, 2, 3);
  add_calc_group(die, 2344, info_82, -1, 82, 2, 3);
  CERR << "CLKBUF_PLL_FEEDBACK_SELECT"
       << "\n";
  add_calc_group(die, 2326, info_90, -1, 90, 1);
  add_calc_group(die, 2326, info_88, -1, 88, 1);
  add_calc_group(die, 2326, info_91, -1, 91, 1);
  add_calc_group(die, 2326, info_89, -1, 89, 2);
  CERR << "CLKBUF_CORNER_PLL_SELECT_DURNE"
       << "\n";
  add_calc_group(die, 2325, info_92, -1, 92, 3);
  CERR << "DPA_CLKTREE_ENA"
       << "\n";
  add_dumb_group(die, 2476, 0, 95);
  add_dumb_group(die, 2476, 1, 95);
  add_dumb_group(die, 2476, -1, 96);
  for (int i = 0; i < 4; ++i) add_calc_group(die, 2340, info_79, i, 79, 2);
  CERR << "CLKBUF_PROG_DELAY"
       << "\n";
  add_calc_group(die, 2357, info_246, -1, 246, 4);
  add_calc_group(die, 2357, info_247, -1, 247, 4);
  CERR << "PCLK"
       << "\n";
  ASMDB_ARCH_GROUP_STD* pclk = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(2383), 1u, 1u, -1, block_type(77));
  ASMDB_SIMPLE_MUX* codes = FABGEN3_NEW(ASMDB_SIMPLE_MUX, 5u);
  ASMDB_MAPPED_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_MAPPED_ENCODED_MUX, 3u, codes);
  pclk->add_mux(mux, 0);
  pclk->add_aux_mux(codes, 0);
  FABGEN3_DELETE(mux);
  die->add_arch_group(pclk);
  const int PCLK_CODES[] = {1, 2, 3, 0, 7};  // by setting
  for (unsigned s = 0; s < 5; ++s) pclk->set_aux_mux_bit_value(PCLK_CODES[s], s, 0);
  add_dumb_group(die, 2382, -1, 77);
}

void FABGEN3_DURNE_CLOCKS_BUILDER::build_clk_prog_inv_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_243,
                                                             ASMDB_BLOCK_INFO* info_244, ASMDB_BLOCK_INFO* info_245) {
  CERR << "BLOCK_V_CLKMUX_PROG_INV"
       << "\n";
  for (int i = 0; i < 4; ++i) {
    for (int type : {2353, 2355, 2356}) add_calc_group(die, type, info_243, i, PROG_INV_V_BLOCK, 1);
  }
  for (int j = 0; j < 20; ++j) add_calc_group(die, PROG_INV_RUN, info_243, j, PROG_INV_V_BLOCK, 1);
  CERR << "BLOCK_H_CLKMUX_PROG_INV"
       << "\n";
  for (int j = 0; j < 4; ++j) {
    for (int type : {2354, 2355, 2356}) add_calc_group(die, type, info_244, j, PROG_INV_H_BLOCK, 1);
  }
  for (int j = 0; j < 12; ++j) add_calc_group(die, PROG_INV_RUN, info_244, j, PROG_INV_H_BLOCK, 1);
  // The side block type's groups come under the second banner once more.
  CERR << "BLOCK_H_CLKMUX_PROG_INV"
       << "\n";
  for (int j = 0; j < 6; ++j) add_calc_group(die, PROG_INV_RUN, info_245, j, PROG_INV_SIDE_BLOCK, 1);
}

bool FABGEN3_DURNE_CLOCKS_BUILDER::read_rba_cram_clockspine(FABGEN_RBA_FILE& file,
                                                            FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  bool more = true;
  std::string_view bit_name;  // read in place
  for (unsigned p = 0; p < NUM_SPINE_PHASES; ++p) {
    while (more && contains(parser->get_prefix(), SPINE_PHASES[p])) {
      const FABGEN3_REFUSED_TOKENS refused(file);
      file >> bit_name;
      // A line that ends before its bit name names no bit: it writes nothing.
      if (!refused.any()) read_spine_line(die, p + 1, bit_name, parser->get_cram_bit_address());
      more = parser->read_rba_cram_prefix(file);
    }
  }
  return more;
}

bool FABGEN3_DURNE_CLOCKS_BUILDER::read_rba_cram_clockspine_prog_invert(FABGEN_RBA_FILE& file,
                                                                        FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                        ASMDB_DIE* die) {
  bool more = true;
  std::string_view bit_name;
  while (more && contains(parser->get_prefix(), "DURNE_LEVEL_SHIFTER")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> bit_name;
    if (!refused.any()) read_level_shifter_line(die, bit_name, parser->get_cram_bit_address());
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}
