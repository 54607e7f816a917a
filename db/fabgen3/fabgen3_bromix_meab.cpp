#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_meab"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_meab.h"

#include <string>
#include <string_view>

#include "fabgen3_bromix_ram.h"
#include "fabgen3_refused_tokens.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE MEAB_BLOCK =
    static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(FABGEN3_BROMIX_MEAB_BUILDER::MEAB_BLOCK_TYPE);
constexpr int DIRT_MEAB = 59;
constexpr int RAM_CONTENT_JEV_MEAB = 645;
constexpr const char* LINE_INDEX_TEXT = "line_index[index] < (NUM_PIA_LINES_PER_MEAB_HACKED)";

// The family switch: later families keep the delay bits in the type-665 groups; known
// families get the "RAM_ENABLE_DCD" groups.
struct MEAB_FAMILY {
  bool later;
  bool known;
};

MEAB_FAMILY meab_family(const DEV_BASIC_INFO* basic_info) {
  switch (fabgen3_ram_family(basic_info)) {
    case 48:
      return {false, true};
    case 40:
    case 7:
    case 47:
      return {true, true};
    default:
      FABGEN3_REPORT("Unexpected Family");
      return {false, false};
  }
}

// ---------------------------------------------------------------- group tables

// clang-format off
const FABGEN3_RAM_INPUT_ROW MEAB_INPUT_ROWS[] = {
    {0, 7, 0, "RAM_MS_READ_ADDRESS_INPUT\t", 572},
    {9, 12, 0, "RAM_MS_READ_ADDRESS_INPUT\t", 572},
    {13, 25, 13, "RAM_MS_WRITE_ADDRESS_INPUT\t", 573},
    {26, 29, 26, "RAM_BYTE_ENABLE_INPUT\t", 570},
    {31, 31, 31, "RAM_ADDRESS_STALL_INPUT\t", 574},
    {32, 32, 32, "RAM_ADDRESS_STALL_INPUT_B\t", 575},
    {33, 44, 33, "RAM_PIA_TO_INPUT_JEV\t", 650},
    {45, 46, 45, "RAM_BYTE_ENABLE_INPUT_B\t", 571},
    {49, 84, 49, "RAM_MS_DATA_INPUT\t", 576},
    {86, 103, 86, "RAM_MS_DATA_INPUT_B\t", 577},
};

const int VOLTAGE_CODES[] = {-2, -2, -2, -2, -2, -2, -2, -2, -2, 3, -2, 0};
const int USAGE_MODE_EARLY_CODES[] = {129292, 129292, 129292, -2, -2};
const int USAGE_MODE_LATER_CODES[] = {62, 62, 62, -2, -2};
const int USAGE_MODE_B_CODES[] = {1158, 1158, 1158, -2, -2};
const int DELAY_CODES[] = {1, 1, 2, 2, -2};
const int WRITE_MODE_A_CODES[] = {1, 2, 4, 8, 16, 8, 16, 32, 32};
const int WRITE_MODE_B_CODES[] = {1, 2, 4, 8, 16, 8, 16, 96, 96};
const int ENABLE_DCD_CODES[] = {1, 0, -2};

// The block modes, then the write-mode, delay and new-data-mode groups.
const FABGEN3_RAM_GROUP_ROW MEAB_MODE_ROWS[] = {
    {"RAM_VOLTAGE", RAM_LOG_NAME, 667, -1, -1, RAM_CODED, {2, false}, {12, false}, fabgen3_ram_codes(VOLTAGE_CODES), RAM_NO_DEFAULT, false, RAM_IF_EARLY},
    {"RAM_USAGE_MODE", RAM_LOG_NAME, 624, -1, -1, RAM_CODED, {17, false}, {5, false}, fabgen3_ram_codes(USAGE_MODE_EARLY_CODES), RAM_NO_DEFAULT, false, RAM_IF_EARLY},
    {"RAM_USAGE_MODE", RAM_LOG_NAME, 624, -1, -1, RAM_CODED, {6, false}, {5, false}, fabgen3_ram_codes(USAGE_MODE_LATER_CODES), RAM_NO_DEFAULT, false, RAM_IF_LATER},
    {"RAM_USAGE_MODE_B", RAM_LOG_NAME, 625, -1, -1, RAM_CODED, {11, false}, {5, false}, fabgen3_ram_codes(USAGE_MODE_B_CODES), RAM_NO_DEFAULT, false, RAM_IF_EARLY},
    {"MEPP_RAM_DELAY", RAM_LOG_NAME, 664, 0, 1, RAM_CODED, {2, false}, {5, false}, fabgen3_ram_codes(DELAY_CODES), 0, false, RAM_IF_EARLY},
    {"RAM_USE_TRUE_DUAL_PORT_MODE", RAM_LOG_NAME, 648, -1, -1, RAM_BANK, {0, false}, {0, false}, RAM_NO_CODES, RAM_NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_USE_PACKED_MODE", RAM_LOG_NAME, 649, -1, -1, RAM_BANK, {0, false}, {0, false}, RAM_NO_CODES, RAM_NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_DATA_WRITE_MODE", RAM_LOG_NAME, 591, -1, -1, RAM_CODED, {6, false}, {9, false}, fabgen3_ram_codes(WRITE_MODE_A_CODES), RAM_NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_DATA_WRITE_MODE_B", RAM_LOG_NAME, 592, -1, -1, RAM_CODED, {7, false}, {9, false}, fabgen3_ram_codes(WRITE_MODE_B_CODES), RAM_NO_DEFAULT, false, RAM_ALWAYS},
    {nullptr, RAM_LOG_NONE, 665, 0, 1, RAM_ENCODED, {16, false}, {0, false}, RAM_NO_CODES, RAM_NO_DEFAULT, false, RAM_IF_LATER},
    {"RAM_NEW_DATA_MODE", RAM_LOG_NAME, 653, -1, -1, RAM_ENCODED, {1, false}, {0, false}, RAM_NO_CODES, RAM_NO_DEFAULT, false, RAM_ALWAYS},
    {"RAM_NEW_DATA_MODE_B", RAM_LOG_NAME, 654, -1, -1, RAM_ENCODED, {1, false}, {0, false}, RAM_NO_CODES, RAM_NO_DEFAULT, false, RAM_ALWAYS},
};

const FABGEN3_RAM_GROUP_ROW MEAB_CONTENT_ROW[] = {
    {"RAM_CONTENT_JEV_MEAB\n", RAM_LOG_WHOLE, RAM_CONTENT_JEV_MEAB, -1, -1, RAM_CONTENT, {0, false}, {0, false}, RAM_NO_CODES, RAM_NO_DEFAULT, false, RAM_ALWAYS},
};

const FABGEN3_RAM_GROUP_ROW MEAB_CLOSING_ROWS[] = {
    {"RAM_ENABLE_DCD", RAM_LOG_NAME, 657, 0, 1, RAM_CODED, {1, false}, {3, false}, fabgen3_ram_codes(ENABLE_DCD_CODES), RAM_NO_DEFAULT, false, RAM_IF_KNOWN},
};
// clang-format on

// ---------------------------------------------------------------- LEIM table

// The input groups a LEIM drives: type 0 for none. Where it drives two, the first is a
// port-B data input and the second a port-A data input.
struct MEAB_LEIM_ROW {
  unsigned leim;
  int type1, index1;
  int type2, index2;
};

// clang-format off
constexpr MEAB_LEIM_ROW MEAB_LEIM_ROWS[] = {
    {0, 577, 0, 576, 18},
    {1, 577, 1, 576, 19},
    {2, 577, 2, 576, 20},
    {3, 577, 3, 576, 21},
    {4, 577, 4, 576, 22},
    {5, 577, 5, 576, 23},
    {6, 577, 6, 576, 24},
    {7, 577, 7, 576, 25},
    {8, 650, 6, 0, 0},
    {9, 650, 7, 0, 0},
    {10, 574, 0, 0, 0},
    {11, 575, 0, 0, 0},
    {12, 650, 8, 0, 0},
    {13, 650, 10, 0, 0},
    {14, 650, 9, 0, 0},
    {15, 650, 11, 0, 0},
    {16, 650, 2, 0, 0},
    {17, 650, 3, 0, 0},
    {18, 650, 4, 0, 0},
    {19, 650, 5, 0, 0},
    {20, 650, 0, 0, 0},
    {21, 650, 1, 0, 0},
    {22, 577, 8, 576, 26},
    {23, 572, 7, 0, 0},
    {24, 572, 6, 0, 0},
    {25, 572, 5, 0, 0},
    {26, 572, 4, 0, 0},
    {27, 572, 3, 0, 0},
    {28, 572, 2, 0, 0},
    {29, 572, 1, 0, 0},
    {30, 572, 0, 0, 0},
    {31, 572, 9, 0, 0},
    {32, 572, 10, 0, 0},
    {33, 572, 11, 0, 0},
    {34, 577, 17, 576, 35},
    {35, 572, 12, 0, 0},
    {36, 577, 15, 576, 33},
    {37, 577, 16, 576, 34},
    {38, 577, 13, 576, 31},
    {39, 577, 14, 576, 32},
    {40, 577, 11, 576, 29},
    {41, 577, 12, 576, 30},
    {42, 577, 9, 576, 27},
    {43, 577, 10, 576, 28},
    {44, 573, 7, 0, 0},
    {45, 573, 6, 0, 0},
    {46, 573, 5, 0, 0},
    {47, 573, 4, 0, 0},
    {48, 573, 3, 0, 0},
    {49, 573, 2, 0, 0},
    {50, 573, 1, 0, 0},
    {51, 573, 0, 0, 0},
    {52, 570, 3, 0, 0},
    {53, 570, 2, 0, 0},
    {54, 570, 1, 0, 0},
    {55, 570, 0, 0, 0},
    {56, 573, 12, 0, 0},
    {57, 573, 11, 0, 0},
    {58, 573, 10, 0, 0},
    {59, 573, 9, 0, 0},
    {60, 576, 0, 0, 0},
    {61, 573, 8, 0, 0},
    {62, 0, 0, 0, 0},
    {63, 576, 1, 0, 0},
    {64, 571, 0, 0, 0},
    {65, 571, 1, 0, 0},
    {66, 576, 17, 0, 0},
    {67, 0, 0, 0, 0},
    {68, 576, 15, 0, 0},
    {69, 576, 16, 0, 0},
    {70, 576, 13, 0, 0},
    {71, 576, 14, 0, 0},
    {72, 576, 11, 0, 0},
    {73, 576, 12, 0, 0},
    {74, 576, 9, 0, 0},
    {75, 576, 10, 0, 0},
    {76, 576, 8, 0, 0},
    {77, 576, 7, 0, 0},
    {78, 576, 6, 0, 0},
    {79, 576, 5, 0, 0},
    {80, 576, 4, 0, 0},
    {81, 576, 3, 0, 0},
    {82, 576, 2, 0, 0},
    {83, 0, 0, 0, 0},
};
// clang-format on

constexpr bool leim_rows_in_order() {
  for (unsigned i = 0; i < sizeof MEAB_LEIM_ROWS / sizeof MEAB_LEIM_ROWS[0]; ++i)
    if (MEAB_LEIM_ROWS[i].leim != i) return false;
  return sizeof MEAB_LEIM_ROWS / sizeof MEAB_LEIM_ROWS[0] == FABGEN3_BROMIX_MEAB_BUILDER::NUM_LEIMS;
}
static_assert(leim_rows_in_order(), "LEIM rows out of order");

// The input groups the hole filling completes, in its order.
const FABGEN3_RAM_INDEX_RANGE MEAB_FILL_IN_ROWS[] = {
    {572, 0, 7}, {572, 9, 12}, {573, 0, 12}, {576, 0, 35}, {577, 0, 17},
    {570, 0, 3}, {571, 0, 1},  {574, 0, 0},  {575, 0, 0},  {650, 0, 11},
};

// ---------------------------------------------------------------- mode-bit tables

// clang-format off
// Port A ("RXCOREA") bits: BROMIX column, then the column of the later families.
constexpr FABGEN3_RAM_BIT_ROW PORT_A_ROWS[] = {
    {0, {RAM_BIT(636, -1, 0)}, {RAM_AS_EARLY}},
    {1, {RAM_BIT(592, -1, 6)}, {RAM_AS_EARLY}},
    {2, {RAM_NONE}, {RAM_AS_EARLY}},
    {3, {RAM_BIT(591, -1, 0)}, {RAM_AS_EARLY}},
    {4, {RAM_BIT(591, -1, 1)}, {RAM_AS_EARLY}},
    {5, {RAM_BIT(591, -1, 2)}, {RAM_AS_EARLY}},
    {6, {RAM_BIT(591, -1, 3)}, {RAM_AS_EARLY}},
    {7, {RAM_BIT(591, -1, 4)}, {RAM_AS_EARLY}},
    {8, {RAM_BIT(591, -1, 5)}, {RAM_AS_EARLY}},
    {9, {RAM_BIT(649, -1, 0)}, {RAM_AS_EARLY}},
    {10, {RAM_BIT(624, -1, 1)}, {RAM_DELAY_BIT(0, 0)}},
    {11, {RAM_BIT(667, -1, 0)}, {RAM_DELAY_BIT(0, 1)}},
    {12, {RAM_BIT(624, -1, 2)}, {RAM_DELAY_BIT(0, 2)}},
    {13, {RAM_BIT(624, -1, 3)}, {RAM_DELAY_BIT(0, 3)}},
    {14, {RAM_BIT(624, -1, 4)}, {RAM_DELAY_BIT(0, 4)}},
    {15, {RAM_BIT(624, -1, 5)}, {RAM_DELAY_BIT(0, 5)}},
    {16, {RAM_BIT(624, -1, 6)}, {RAM_DELAY_BIT(0, 6)}},
    {17, {RAM_BIT(624, -1, 7)}, {RAM_DELAY_BIT(0, 7)}},
    {18, {RAM_BIT(664, 0, 0)}, {RAM_DELAY_BIT(0, 8)}},
    {19, {RAM_BIT(664, 0, 1)}, {RAM_DELAY_BIT(0, 9)}},
    {20, {RAM_BIT(655, -1, 0)}, {RAM_AS_EARLY}},
    {21, {RAM_BIT(648, -1, 0)}, {RAM_AS_EARLY}},
    {22, {RAM_BIT(593, -1, 0)}, {RAM_AS_EARLY}},
    {23, {RAM_BIT(653, -1, 0)}, {RAM_AS_EARLY}},
    {24, {RAM_BIT(624, -1, 8)}, {RAM_DELAY_BIT(0, 10)}},
    {25, {RAM_BIT(624, -1, 9)}, {RAM_DELAY_BIT(0, 11)}},
    {26, {RAM_BIT(624, -1, 10)}, {RAM_DELAY_BIT(0, 12)}},
    {27, {RAM_BIT(624, -1, 11)}, {RAM_DELAY_BIT(0, 13)}},
    {28, {RAM_BIT(624, -1, 0)}, {RAM_AS_EARLY}},
    {29, {RAM_DEFAULT, RAM_DCD_BIT(0)}, {RAM_AS_EARLY}},
    {30, {RAM_BIT(662, -1, 0)}, {RAM_AS_EARLY}},
    {31, {RAM_BIT(624, -1, 16), RAM_BIT(662, -1, 1)}, {RAM_BIT(624, -1, 5), RAM_BIT(662, -1, 1)}},
    {32, {RAM_NONE}, {RAM_AS_EARLY}},
    {33, {RAM_NONE}, {RAM_DELAY_BIT(0, 14)}},
    {34, {RAM_NONE}, {RAM_DELAY_BIT(0, 15)}},
    {35, {RAM_NONE}, {RAM_AS_EARLY}},
};

// Port B ("RXCOREB") bits.
constexpr FABGEN3_RAM_BIT_ROW PORT_B_ROWS[] = {
    {0, {RAM_NONE}, {RAM_DELAY_BIT(1, 14)}},
    {1, {RAM_NONE}, {RAM_DELAY_BIT(1, 15)}},
    {2, {RAM_NONE}, {RAM_AS_EARLY}},
    {3, {RAM_BIT(592, -1, 0)}, {RAM_AS_EARLY}},
    {4, {RAM_BIT(592, -1, 1)}, {RAM_AS_EARLY}},
    {5, {RAM_BIT(592, -1, 2)}, {RAM_AS_EARLY}},
    {6, {RAM_BIT(592, -1, 3)}, {RAM_AS_EARLY}},
    {7, {RAM_BIT(592, -1, 4)}, {RAM_AS_EARLY}},
    {8, {RAM_BIT(592, -1, 5)}, {RAM_AS_EARLY}},
    {9, {RAM_BIT(649, -1, 1)}, {RAM_AS_EARLY}},
    {10, {RAM_BIT(625, -1, 0)}, {RAM_DELAY_BIT(1, 0)}},
    {11, {RAM_BIT(667, -1, 1)}, {RAM_DELAY_BIT(1, 1)}},
    {12, {RAM_BIT(625, -1, 1)}, {RAM_DELAY_BIT(1, 2)}},
    {13, {RAM_BIT(625, -1, 2)}, {RAM_DELAY_BIT(1, 3)}},
    {14, {RAM_BIT(625, -1, 3)}, {RAM_DELAY_BIT(1, 4)}},
    {15, {RAM_BIT(625, -1, 4)}, {RAM_DELAY_BIT(1, 5)}},
    {16, {RAM_BIT(625, -1, 5)}, {RAM_DELAY_BIT(1, 6)}},
    {17, {RAM_BIT(625, -1, 6)}, {RAM_DELAY_BIT(1, 7)}},
    {18, {RAM_BIT(664, 1, 0)}, {RAM_DELAY_BIT(1, 8)}},
    {19, {RAM_BIT(664, 1, 1)}, {RAM_DELAY_BIT(1, 9)}},
    {20, {RAM_BIT(656, -1, 0)}, {RAM_AS_EARLY}},
    {21, {RAM_BIT(648, -1, 1)}, {RAM_AS_EARLY}},
    {22, {RAM_BIT(594, -1, 0)}, {RAM_AS_EARLY}},
    {23, {RAM_BIT(654, -1, 0)}, {RAM_AS_EARLY}},
    {24, {RAM_BIT(625, -1, 7)}, {RAM_DELAY_BIT(1, 10)}},
    {25, {RAM_BIT(625, -1, 8)}, {RAM_DELAY_BIT(1, 11)}},
    {26, {RAM_BIT(625, -1, 9)}, {RAM_DELAY_BIT(1, 12)}},
    {27, {RAM_BIT(625, -1, 10)}, {RAM_DELAY_BIT(1, 13)}},
    {28, {RAM_BIT(637, -1, 0)}, {RAM_AS_EARLY}},
    {29, {RAM_DEFAULT, RAM_DCD_BIT(1)}, {RAM_AS_EARLY}},
    {30, {RAM_NONE}, {RAM_AS_EARLY}},
    {31, {RAM_NONE}, {RAM_AS_EARLY}},
};
// clang-format on
static_assert(fabgen3_ram_rows_in_order(PORT_A_ROWS, 36), "port A bits out of order");
static_assert(fabgen3_ram_rows_in_order(PORT_B_ROWS, 32), "port B bits out of order");

const FABGEN3_RAM_CLOCK_ROW CLOCK_MUX_ROWS[] = {
    {"MEMCLKACLR", 581, 0, 2}, {"MEMCLKBCLR", 581, 1, 2},  {"MEMCLKACLK", 582, 0, 2},
    {"MEMCLKBCLK", 582, 1, 2}, {"MEMCLKAREWE", 585, 0, 0}, {"MEMCLKBREWE", 585, 1, 0},
};

bool contains(std::string_view name, const char* text) { return name.find(text) != std::string_view::npos; }

// ---------------------------------------------------------------- reader runs

// `caches`: the builder's, fresh for this file.
void read_leim_1_lines(FABGEN3_BROMIX_MEAB_BUILDER& builder, FABGEN3_RAM_READ& st, FABGEN3_RAM_INDEX_CACHES& caches) {
  CERR << "SW_M_LEIM_1\n";
  std::string_view unused_name;  // read in place
  while (st.takes("SW_M_LEIM_1")) {
    const int address = st.address();
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    unsigned leim_index = 0, unused = 0;
    std::string_view line_names[3], node_names[3];
    st.file >> leim_index;
    for (unsigned pair = 0; pair < 3; ++pair) st.file >> line_names[pair] >> node_names[pair];
    st.file >> unused_name >> unused;
    // A token the file refused or could not give: the line writes nothing and numbers no triple.
    if (refused.any()) {
      st.next_line();
      continue;
    }
    ASMDB_ARCH_GROUP_CALC* calc1 = nullptr;
    ASMDB_ARCH_GROUP_CALC* calc2 = nullptr;
    builder.get_leim_arch_group(st.die, leim_index, &calc1, &calc2);
    // Every line starts without lines: a node it does not name holds none.
    unsigned line_index[3] = {RAM_NO_LINE, RAM_NO_LINE, RAM_NO_LINE};
    bool nodes_ok = true;
    for (unsigned pair = 0; pair < 3; ++pair) {
      const std::string_view line_name = line_names[pair], node_name = node_names[pair];
      const unsigned node = static_cast<unsigned>(fabgen_get_index_from_string_at_end(node_name));
      if (!FABGEN3_CHECK(node < 3, "index < 3")) {
        nodes_ok = false;  // the triple has no place for it: the line writes nothing
        continue;
      }
      if (line_name == "VCC" || line_name == "VSS") {
        line_index[node] = RAM_NO_LINE;
      } else {
        line_index[node] = static_cast<unsigned>(fabgen_get_index_from_string_at_end(line_name) % 100);
        FABGEN3_CHECK(line_index[node] < st.num_lines, LINE_INDEX_TEXT);
      }
    }
    if (nodes_ok && (calc1 != nullptr || calc2 != nullptr)) {
      // Both groups of a LEIM number their first-stage bits through its one cache.
      const unsigned setting = caches[leim_index]->get_mux_index(line_index);
      if (FABGEN3_CHECK(setting < FABGEN3_BROMIX_MEAB_BUILDER::FIRST_STAGE_WIDTH,
                        "first_stage_setting < first_stage_mux->get_size()")) {
        for (ASMDB_ARCH_GROUP_CALC* group : {calc1, calc2})
          if (group != nullptr) fabgen3_ram_write_first_stage(st, group, setting, line_index, address, LINE_INDEX_TEXT);
      }
    }
    st.next_line();
  }
}

void read_leim_2_lines(FABGEN3_BROMIX_MEAB_BUILDER& builder, FABGEN3_RAM_READ& st) {
  CERR << "SW_M_LEIM_2\n";
  std::string_view destination, node_name, unused_name;  // read in place
  while (st.takes("SW_M_LEIM_2")) {
    const int address = st.address();
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    unsigned unused = 0;
    st.file >> destination >> node_name >> unused_name >> unused;
    // A token the file refused or could not give: the line writes nothing.
    if (refused.any()) {
      st.next_line();
      continue;
    }
    ASMDB_ARCH_GROUP_CALC* calc1 = nullptr;
    ASMDB_ARCH_GROUP_CALC* calc2 = nullptr;
    builder.get_leim_arch_group(st.die, static_cast<unsigned>(fabgen_get_index_from_string_at_end(destination)), &calc1,
                                &calc2);
    if (calc1 != nullptr || calc2 != nullptr) {
      // The second stage has three nodes; another number would name no bit.
      const unsigned node = static_cast<unsigned>(fabgen_get_index_from_string(node_name));
      if (FABGEN3_CHECK(node < 3, "index < 3")) {
        for (ASMDB_ARCH_GROUP_CALC* group : {calc1, calc2})
          if (group != nullptr) group->set_mux_bit_value(address, node, 1, 0);
      }
    }
    st.next_line();
  }
}

void read_core_ctl_lines(FABGEN3_RAM_READ& st, bool later) {
  CERR << "SW_M_CORE_CTL\n";
  std::string func_name;
  while (st.takes("SW_M_CORE_CTL")) {
    const int address = st.address();
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    st.file >> func_name;
    // A line cut short writes nothing.
    if (refused.any()) {
      st.next_line();
      continue;
    }
    const unsigned bit = static_cast<unsigned>(fabgen_get_index_from_string(func_name));
    if (contains(func_name, "RXCOREA")) {
      if (FABGEN3_CHECK(bit < sizeof PORT_A_ROWS / sizeof PORT_A_ROWS[0], "Unexpected bit index"))
        fabgen3_ram_apply_bit_row(st, PORT_A_ROWS[bit], later, address);
    } else if (contains(func_name, "RXCOREB")) {
      if (FABGEN3_CHECK(bit < sizeof PORT_B_ROWS / sizeof PORT_B_ROWS[0], "Unexpected bit index"))
        fabgen3_ram_apply_bit_row(st, PORT_B_ROWS[bit], later, address);
    }
    st.next_line();
  }
}

void read_sec_lines(FABGEN3_RAM_READ& st, bool later) {
  CERR << "SW_M_SEC\n";
  std::string func_name;
  while (st.takes("SW_M_SEC")) {
    const int address = st.address();
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    st.file >> func_name;
    // A line cut short writes nothing.
    if (refused.any()) {
      st.next_line();
      continue;
    }
    FABGEN3_CHECK(contains(func_name, "RSECMUX"), "strstr(func_name.c_str(), \"RSECMUX\")");
    fabgen3_ram_apply_sec_bit(st, static_cast<unsigned>(fabgen_get_index_from_string(func_name)), later, address);
    st.next_line();
  }
}

void read_clock_mux_lines(FABGEN3_RAM_READ& st) {
  CERR << "SW_M_CLKMUX\n";
  std::string clock_name, source_name;
  while (st.takes("SW_M_CLKMUX")) {
    const int address = st.address();
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    st.file >> clock_name >> source_name;
    // A line cut short writes nothing.
    if (!refused.any())
      fabgen3_ram_apply_clock_mux(st, CLOCK_MUX_ROWS, sizeof CLOCK_MUX_ROWS / sizeof CLOCK_MUX_ROWS[0], clock_name,
                                  static_cast<unsigned>(fabgen_get_index_from_string(source_name)), address);
    st.next_line();
  }
}

void read_eram_lines(FABGEN3_RAM_READ& st) {
  CERR << "SW_M_ERAM\n";
  while (st.takes("SW_M_ERAM")) {
    const int address = st.address();
    const FABGEN3_REFUSED_TOKENS refused(st.file);
    unsigned column = 0, row = 0;
    st.file >> column >> row;
    // A token the file refused or could not give: the line writes nothing.
    if (!refused.any())
      fabgen3_ram_write_content_bit(st, RAM_CONTENT_JEV_MEAB, column, row, fabgen3_ram_meab_content_column, address);
    st.next_line();
  }
}

}  // namespace

// ---------------------------------------------------------------- build phase

void FABGEN3_BROMIX_MEAB_BUILDER::build_meab_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info) {
  const FABGEN3_RAM_TREE tree = fabgen3_ram_read_build_tree(m_dirt, DIRT_MEAB, "meab_dirt != NULL",
                                                            "meab_constant_dirt != NULL", FABGEN3_THIS_FILE);
  const unsigned num_lines = fabgen_get_num_associated_lablines("MEAB");
  CERR << "Creating MEAB architecture groups"
       << "\n";
  const MEAB_FAMILY family = meab_family(m_basic_info);
  m_fill_in_groups.forget();  // a new die: its groups are looked up anew
  const FABGEN3_RAM_BUILD build{die,    block_info,   MEAB_BLOCK,   FABGEN3_THIS_FILE,        tree.has_t,
                                tree.t, family.later, family.known, tree.block_constant_dirt, RAM_GROUPS_CALC,
                                false};
  fabgen3_ram_build_input_groups(build, MEAB_INPUT_ROWS, sizeof MEAB_INPUT_ROWS / sizeof MEAB_INPUT_ROWS[0],
                                 FIRST_STAGE_WIDTH, num_lines);
  fabgen3_ram_build_groups(build, MEAB_MODE_ROWS);
  fabgen3_ram_build_select_groups(build);
  fabgen3_ram_build_clock_enable_groups(build);
  fabgen3_ram_build_fast_mux_groups(build);
  fabgen3_ram_build_latch_groups(build);
  fabgen3_ram_build_groups(build, MEAB_CONTENT_ROW);
  fabgen3_ram_build_high_speed_group(build);
  fabgen3_ram_build_groups(build, MEAB_CLOSING_ROWS);
}

// ---------------------------------------------------------------- lookups

void FABGEN3_BROMIX_MEAB_BUILDER::get_leim_arch_group(ASMDB_DIE* die, unsigned leim_index,
                                                      ASMDB_ARCH_GROUP_CALC** calc1, ASMDB_ARCH_GROUP_CALC** calc2) {
  if (calc1 == nullptr || calc2 == nullptr) {
    FABGEN3_REPORT("(calc1 != NULL) && (calc2 != NULL)");
    if (calc1 != nullptr) *calc1 = nullptr;
    if (calc2 != nullptr) *calc2 = nullptr;
    return;
  }
  *calc1 = nullptr;
  *calc2 = nullptr;
  if (!FABGEN3_CHECK(leim_index < NUM_LEIMS, "Unexpected Index")) return;
  const MEAB_LEIM_ROW& row = MEAB_LEIM_ROWS[leim_index];
  if (row.type1 != 0)
    *calc1 = fabgen_find_arch_group_calc(die, static_cast<ASMDB_ARCH_GROUP_TYPE>(row.type1), row.index1, MEAB_BLOCK);
  if (row.type2 != 0)
    *calc2 = fabgen_find_arch_group_calc(die, static_cast<ASMDB_ARCH_GROUP_TYPE>(row.type2), row.index2, MEAB_BLOCK);
}

void FABGEN3_BROMIX_MEAB_BUILDER::fill_in_unpopulated_pia_input_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                    int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  fill_in_unpopulated_pia_input_group(fabgen_find_arch_group_calc(die, type, index, block_type),
                                      fabgen_get_num_associated_lablines("MEAB"));
}

void FABGEN3_BROMIX_MEAB_BUILDER::fill_in_unpopulated_pia_input_group(ASMDB_ARCH_GROUP_CALC* group,
                                                                      unsigned num_lines) {
  fabgen3_ram_fill_in_pia_input_group(
      group, num_lines, 4, 5, "(count > (NUM_PIA_LINES_PER_MEAB / 2)) && (count < (NUM_PIA_LINES_PER_MEAB*4/5))",
      FABGEN3_THIS_FILE);
}

// ---------------------------------------------------------------- reader

bool FABGEN3_BROMIX_MEAB_BUILDER::read_rba_cram_meab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die) {
  const MEAB_FAMILY family = meab_family(m_basic_info);
  ASMDB_DIRT* meab_constant_dirt = fabgen3_ram_read_block_constant_dirt(
      m_dirt, DIRT_MEAB, "meab_dirt != NULL", "meab_constant_dirt != NULL", FABGEN3_THIS_FILE);
  FABGEN3_RAM_READ st{file,
                      parser,
                      die,
                      MEAB_BLOCK,
                      FABGEN3_THIS_FILE,
                      true,
                      family.known,
                      665,
                      die->get_block_info(MEAB_BLOCK),
                      meab_constant_dirt,
                      fabgen_get_num_associated_lablines("MEAB")};

  CERR << "Populate MEAB arch groups\n";
  m_index_caches.start(NUM_LEIMS);
  read_leim_1_lines(*this, st, m_index_caches);
  read_leim_2_lines(*this, st);
  fabgen3_ram_fill_in_inputs(*this, die, MEAB_FILL_IN_ROWS, MEAB_BLOCK, m_fill_in_groups, st.num_lines);

  read_core_ctl_lines(st, family.later);
  read_sec_lines(st, family.later);
  read_clock_mux_lines(st);
  read_eram_lines(st);
  return st.more;
}
