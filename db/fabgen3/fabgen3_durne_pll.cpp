#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_pll"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_pll.h"

#include <string>

#include "fabgen3_bromix_pll.h"
#include "fabgen3_name_numbers.h"
#include "fabgen3_refused_tokens.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE LR_PLL = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(42);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE TB_PLL = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(44);

const char* const UNEXPECTED_LVDS_BIT = "Unexpected RBA LVDS PLL Bit: %s, %s";

// The external-clock selects of a left/right PLL.
constexpr unsigned LR_EXTCLK_SELECTS = 2;

bool contains(const std::string& name, const char* text) { return name.find(text) != std::string::npos; }

// One line of a PLL block: its parser, die, block type, bit name and last number.
struct PLL_LINE {
  FABGEN_JEV_RBA_LINE_PARSER* parser;
  ASMDB_DIE* die;
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type;
  const std::string& name;
  unsigned n;

  void set(int type, int index, unsigned bit) const {
    fabgen3_set_pll_bit(parser, die, type, index, block_type, bit, FABGEN3_THIS_FILE);
  }
  void set_on(ASMDB_ARCH_GROUP_BLOCK_TYPE type_of_block, int type, unsigned bit) const {
    fabgen3_set_pll_bit(parser, die, type, -1, type_of_block, bit, FABGEN3_THIS_FILE);
  }
  void default_bit(bool value) const { fabgen3_add_pll_default_bit(parser, die, block_type, value); }
  // Every %s of the format takes the bit name.
  std::string message(const char* format) const {
    std::string text;
    stl_sprintf(text, format, name.c_str(), name.c_str());
    return text;
  }
  void report(const char* format) const { FABGEN3_REPORT(message(format)); }
  bool check(unsigned max, const char* text) const { return FABGEN3_CHECK(n <= max, text); }
};

// The output counters of a PLL of the block type, and so its counters' delay chains.
unsigned num_counters(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) { return block_type == TB_PLL ? 10 : 7; }

// Table B: the delay chains of the M, N and output counters; every test that holds applies.
void read_delay_chain(const PLL_LINE& line) {
  if (!line.check(4, "(mux_index >= 0) && (mux_index <=4)")) return;
  if (contains(line.name, "COUNTER_M")) line.set(810, -1, line.n);
  if (contains(line.name, "COUNTER_N")) line.set(811, -1, line.n);
  if (!contains(line.name, "COUNTER_C")) return;
  // One chain per "CR<k>DLY" of the PLL's counters. A name that holds none of them ("CR7DLY"
  // to "CR9DLY" of a left/right PLL, "CR10DLY") is a known bit that carries nothing.
  const unsigned num_chains = num_counters(line.block_type);
  const unsigned chains = fabgen3_pll_delay_chains(line.name, num_chains);
  for (unsigned k = 0; k < num_chains; ++k)
    if ((chains >> k & 1u) != 0) line.set(812 + static_cast<int>(k), -1, line.n);
}

// Steps D: the output counters; the counter is the name's number after "CR" ("CR3HI5...",
// "CR10HI5...").
void read_output_counter(const PLL_LINE& line) {
  unsigned counter = 0;
  // A rejected name still has its counter checked, but names no counter to write.
  const bool named = fabgen3_pll_counter_number(line.name, &counter) && contains(line.name, "CR");
  if (!named) line.report("Unexpected RBA PLL Bit: %s");
  bool counter_ok = true;
  if (line.block_type == TB_PLL)
    counter_ok = FABGEN3_CHECK(counter <= 10,
                               "(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_VERTICAL_COUNTER_BROMIX_MAX)");
  else
    counter_ok = FABGEN3_CHECK(counter <= 7,
                               "(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_HORIZONTAL_COUNTER_BROMIX_MAX)");
  if (!named || !counter_ok) return;
  // The bounds admit one counter more than the PLL has (7 on a left/right PLL, 10 on a
  // top/bottom one): no group holds its bits.
  if (counter >= num_counters(line.block_type)) {
    line.report("Unexpected RBA PLL Bit: %s");
    return;
  }
  const int c = static_cast<int>(counter);
  const unsigned n = line.n;
  const char* const range7 = "(mux_index >= 0) && (mux_index <= 7)";
  if (contains(line.name, "PRST")) {
    if (n >= 8 && n <= 10)
      line.set(718, c, n - 8);
    else if (line.check(7, range7))
      line.set(717, c, n);
  } else if (contains(line.name, "HI")) {
    if (n == 8)
      line.set(711, c, 0);
    else if (line.check(7, range7))
      line.set(712, c, n);
  } else if (contains(line.name, "LO")) {
    if (n == 8)
      line.set(711, c, 1);
    else if (line.check(7, range7))
      line.set(713, c, n);
  } else if (contains(line.name, "SEL")) {
    if (line.check(1, "(mux_index >= 0) && (mux_index <= 1)")) line.set(710, c, n);
  } else {
    line.report("Unexpected RBA PLL Bit: %s, %s");
  }
}

// Tables E and F: the M and N counters. Bit 8 of a high or low name is a multiplication-factor bit.
void read_m_n_counter(const PLL_LINE& line, bool m) {
  const char* const range7 = "(mux_index >= 0) && (mux_index <=7)";
  const unsigned n = line.n;
  const bool high = contains(line.name, "RHI");
  if (high || contains(line.name, "RLO")) {
    if (n == 8)
      line.set(m ? 697 : 704, -1, high ? 0 : 1);
    else if (line.check(7, range7))
      line.set(m ? (high ? 695 : 696) : (high ? 702 : 703), -1, n);
  } else if (m && contains(line.name, "CRPRST")) {
    if (n >= 8 && n <= 10)
      line.set(701, -1, n - 8);
    else if (line.check(7, range7))
      line.set(699, -1, n);
  } else if (m && contains(line.name, "SEL")) {
    if (line.check(1, "(mux_index >= 0) && (mux_index <=1)")) line.set(838, -1, n);
  } else {
    FABGEN3_REPORT("Unexpected RBA");
  }
}

// An unknown name: the progress line, then the report of the same text.
void report_unknown(const PLL_LINE& line, const char* log_prefix, const char* format) {
  const std::string text = line.message(format);
  CERR << log_prefix << text << "\n";
  FABGEN3_REPORT(text);
}

// The left/right PLLs' own bits.
void read_lr_bit(const PLL_LINE& line) {
  const unsigned n = line.n;
  if (contains(line.name, "CR_IN")) {
    if (!fabgen3_read_durne_pll_input_bit(line.parser, line.die, n, LR_PLL)) line.report(UNEXPECTED_LVDS_BIT);
  } else if (contains(line.name, "CRDPA_EN")) {
    line.set(2380, -1, n);
  } else if (contains(line.name, "CR_SEL") && contains(line.name, "EXTCLKOUT")) {
    // Three bits per external clock. The range admits eight selects, but these PLLs have two:
    // a number past their six bits names no select.
    if (line.check(23, "(mux_index >= 0) && (mux_index <= 23)")) {
      if (n / 3 < LR_EXTCLK_SELECTS)
        line.set(2454, static_cast<int>(n / 3), n % 3);
      else
        line.report(UNEXPECTED_LVDS_BIT);
    }
  } else if (contains(line.name, "CR_DSEL") && contains(line.name, "DLLMUX")) {
    if (n > 3) {
      line.report(UNEXPECTED_LVDS_BIT);
    } else {
      line.set(877, -1, n);
      line.default_bit(true);
    }
  } else if (!contains(line.name, "DUMMY")) {
    report_unknown(line, "SW_P_CFF_H: ", UNEXPECTED_LVDS_BIT);
  }
}

// The top/bottom PLLs' own bits.
void read_tb_bit(const PLL_LINE& line) {
  const unsigned n = line.n;
  if (contains(line.name, "CR_IN")) {
    if (!fabgen3_read_durne_pll_input_bit(line.parser, line.die, n, TB_PLL)) line.report(UNEXPECTED_LVDS_BIT);
  } else if (contains(line.name, "CR_SEL") && contains(line.name, "DLLMUX")) {
    if (n > 3) {
      line.report(UNEXPECTED_LVDS_BIT);
    } else {
      // The DLL select's default code has bit 2 clear.
      line.set(877, -1, n);
      line.default_bit(n != 2);
    }
  } else if (contains(line.name, "CR_SEL") && contains(line.name, "EXTCLKMUX")) {
    if (line.check(23, "(mux_index >= 0) && (mux_index <= 23)")) line.set(2454, static_cast<int>(n / 4), n % 4);
  } else if (!contains(line.name, "DUMMY") && !contains(line.name, "CR_TCLK_PNR")) {
    report_unknown(line, "SW_P_CFF_V: ", "Unexpected RBA GPLL Bit: %s, %s");
  }
}

void read_pll_line(const PLL_LINE& line) {
  const std::string& name = line.name;
  const unsigned n = line.n;
  if (name == "CR_PLLEN_CNTR_BLOCK") {
    line.set(689, -1, 0);
  } else if (contains(name, "CR_SO") && contains(name, "CLK_SWITCH")) {
    if (!fabgen3_read_pll_so_bit(line.parser, line.die, n, line.block_type))
      line.report("Unexpected RBA LVDS PLL Bit: %s");
  } else if (contains(name, "DLY") && contains(name, "COUNTER_")) {
    read_delay_chain(line);
  } else if (contains(name, "RDLY") && contains(name, "LVDSOUT")) {
    // Five bits each of four delays, which only the left/right PLLs have.
    if (n > 19)
      line.report("Unexpected RBA LVDS PLL Bit: %s ");
    else
      line.set_on(LR_PLL, 2407 + static_cast<int>(n / 5), n % 5);
  } else if (contains(name, "COUNTER_C")) {
    read_output_counter(line);
  } else if (contains(name, "COUNTER_M")) {
    read_m_n_counter(line, true);
  } else if (contains(name, "COUNTER_N")) {
    read_m_n_counter(line, false);
  } else if (fabgen3_read_durne_pll_rule_bit(line.parser, line.die, name, n, line.block_type, FABGEN3_THIS_FILE)) {
  } else if (contains(name, "CR_SEL") && contains(name, "CLKIN")) {
    // Two input-clock selects of three bits.
    if (n <= 2)
      line.set(685, 0, n);
    else if (n <= 5)
      line.set(685, 1, n - 3);
    else
      FABGEN3_REPORT("Ouch!");
  } else if (contains(name, "CR_PFDPW")) {
  } else if (line.block_type == TB_PLL) {
    read_tb_bit(line);
  } else {
    read_lr_bit(line);
  }
}

}  // namespace

void FABGEN3_DURNE_PLL_BUILDER::build_common_pll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info,
                                                        ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned num_counters) {
  fabgen3_build_durne_common_pll_groups(die, block_info, block_type, num_counters);
}

void FABGEN3_DURNE_PLL_BUILDER::build_pll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info_42,
                                                 ASMDB_BLOCK_INFO* block_info_44) {
  build_common_pll_groups(die, block_info_42, LR_PLL, 7);
  build_common_pll_groups(die, block_info_44, TB_PLL, 10);
  fabgen3_build_durne_pll_block_groups(die, block_info_42, block_info_44);
}

bool FABGEN3_DURNE_PLL_BUILDER::read_rba_cram_pll(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die) {
  bool more = true;
  std::string bit_name;
  while (more) {
    const std::string& prefix = parser->get_prefix();
    // A top/bottom name wins over a left/right one in the same prefix.
    const bool tb = contains(prefix, "DURNE_TB_GPLL");
    if (!tb && !contains(prefix, "DURNE_LR_FPLL")) break;
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> bit_name;
    // A line that ends before its bit name names no bit: it writes nothing.
    if (!refused.any()) {
      const unsigned n = static_cast<unsigned>(fabgen_get_last_index_from_string(bit_name));
      read_pll_line(PLL_LINE{parser, die, tb ? TB_PLL : LR_PLL, bit_name, n});
    }
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}
