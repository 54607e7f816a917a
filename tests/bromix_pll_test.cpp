// The shared PLL builder: the PLL groups of VESKA (and NIXOR) and of BROMIX, SORVIK and
// MOLTA dies, the PLL input signal list and input interconnect groups, and the $CFF PLL
// readers with their bit-name rules, on hand-made dies and small RBA texts.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "example_lines.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_pll.h"
#include "fabgen3_veska.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "pll_test_rig.h"
#include "test_support.h"

using example_lines::places_of;
using namespace pll_test_rig;

namespace {

// Group types are kept as plain numbers in the expected tables, so that keys can be compared as
// int tuples; this turns such a number back into the enum for the calls that need it.
ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// An owner that is no VESKA family builder (a NIXOR die's owner answers the VESKA cast with
// null in the same way).
class OTHER_OWNER : public FABGEN_UNIFIED_BUILDER {
 public:
  // The tests use this object only by address, as the owner handed to build_veska, so a null
  // device description and stub overrides are enough. What matters is its dynamic type: the object
  // is present, yet is no VESKA builder, which is a different case from a null owner.
  OTHER_OWNER() : FABGEN_UNIFIED_BUILDER(nullptr) {}
  ASMDB_DIE* build_asmdb(const DEV_BASIC_INFO*) override { return nullptr; }
  void read_rba(FABGEN_RBA_FILE&, ASMDB_DIE*) override {}
};

// A group key: kind ('S' STD, 'C' CALC), type, index, block type.
using KEY = std::tuple<char, int, int, int>;
// A recorded bit: block type, group type, index, mux bit.
using WRITE = std::tuple<int, int, int, unsigned>;
// A default bit: block type, value.
using DEFAULT_BIT = std::tuple<int, bool>;

// Answers 0 to n-1, and an empty vector for n of zero or less. It serves as the identity part of
// the 8-bit aux maps and as the expected selection mux, where entry i names line i.
std::vector<int> iota_values(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(i);
  return v;
}

// Fixture for the build tests and the base of the two reader fixtures. The usual order is to build
// a die with one of the rig's build functions, then to look at it through the query helpers; the
// readers need the groups of a built die as the place to record their addresses.
class PllTest : public PLL_DIE_TEST {
 protected:
  // Group keys of the die in the order added.
  std::vector<KEY> keys(int block_type = 0) const {
    // The order is that of the die's group list, so comparing the result with an expected list
    // checks the creation order as well as the contents. Block type 0 means no filter. A group
    // that is neither STD nor CALC gets '?', which matches no expected key.
    std::vector<KEY> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      if (block_type != 0 && g->get_block_type() != block_type) continue;
      const char kind = g->get_kind() == ASMDB_ARCH_GROUP_KIND_STD    ? 'S'
                        : g->get_kind() == ASMDB_ARCH_GROUP_KIND_CALC ? 'C'
                                                                      : '?';
      out.emplace_back(kind, g->get_type(), g->get_index(), g->get_block_type());
    }
    return out;
  }
  // Default settings: group type, index, block type, setting.
  std::vector<std::tuple<int, int, int, int>> default_settings() const {
    // The die keeps default settings and default bits in one list. The cast picks the settings and
    // skips the rest; the bits are looked up by defaults_at.
    std::vector<std::tuple<int, int, int, int>> out;
    for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups()) {
      const auto* s = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
      if (s == nullptr) continue;
      out.emplace_back(s->get_group()->get_type(), s->get_group()->get_index(), s->get_group()->get_block_type(),
                       s->get_setting());
    }
    return out;
  }
  // Answers null when the die has no such group, which some tests check for. The cast of the CALC
  // arm to the muxed base gives both arms of the conditional one pointer type.
  ASMDB_ARCH_GROUP_MUXED* group(int type, int index, int block_type) const {
    ASMDB_ARCH_GROUP_BASE* g = m_die->find_any_arch_group(T(type), index, B(block_type));
    return g == nullptr ? nullptr
                        : (g->cast_to_calc() != nullptr ? static_cast<ASMDB_ARCH_GROUP_MUXED*>(g->cast_to_calc())
                                                        : g->cast_to_std());
  }
  // The group must exist, since the result of group() is used unchecked. A test that expects a
  // missing group or a missing aux mux has to ask group() directly.
  std::vector<int> aux(int type, int index, int block_type) const {
    return mux_values(group(type, index, block_type)->get_aux_mux(0));
  }
  // Looks at instance 0 alone, and the group must exist. The slot matters for the input groups,
  // whose slot 0 is the first mux stage and slot 1 the second.
  unsigned mux_size(int type, int index, int block_type, unsigned slot = 0) const {
    return group(type, index, block_type)->get_mux(0, slot)->get_size();
  }

  // Bits recorded at an address (instance 0, slot 0 of every group) and default bits there.
  std::vector<WRITE> writes_at(int address) const {
    // Searches the whole die for the address instead of looking into the expected cell, so a bit
    // recorded in the wrong group, or in two groups, shows up too. If address 7003 sits in entry 1
    // of group 832 of an LVDS PLL, the answer is {LVDS, 832, -1, 1}.
    std::vector<WRITE> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      ASMDB_ARCH_GROUP_CALC* calc = g->cast_to_calc();
      // STD groups are left out, so this helper can't see what is recorded in a die built of STD
      // groups; the tests of that form use places_of.
      if (calc == nullptr) continue;
      const std::vector<int> v = mux_values(calc->get_mux(0, 0));
      for (unsigned p = 0; p < v.size(); ++p)
        if (v[p] == address) out.emplace_back(g->get_block_type(), g->get_type(), g->get_index(), p);
    }
    return out;
  }
  std::vector<DEFAULT_BIT> defaults_at(int address) const {
    // A default bit belongs to a block description and not to a mux, so writes_at doesn't find it.
    // One line may yield both kinds: CR_DSEL2 records a mux bit and a default bit at the same
    // address.
    std::vector<DEFAULT_BIT> out;
    for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups()) {
      const auto* bit = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(d);
      if (bit == nullptr || bit->get_address() != address) continue;
      out.emplace_back(bit->get_block_info()->get_block_type(), bit->get_value());
    }
    return out;
  }

  // Reads "$CFF" and the text with one of the readers; answers the reader's result.
  enum READER { VESKA_READER, LR_READER, TB_READER };
  bool read(READER reader, const std::string& text) {
    // File and parser are members because tests go on using them after the reader returns: they
    // ask the parser for the CFF name it stopped at, or let a second reader continue from there.
    // The die isn't rebuilt, so several reads add to the same groups.
    m_file = rba_text("$CFF\n" + text);
    m_parser = parser_at_first_line(*m_file, &dev().basic_info, &dev().die_info, true);
    switch (reader) {
      case VESKA_READER:
        // A reader answers true when it stops at a line of another CFF name and false when its
        // lines run to the end of the text. The tests of the reader's run rely on both answers.
        return m_builder.read_veska_rba_cff_pll(*m_file, m_parser.get(), m_die.get());
      case LR_READER:
        return m_builder.read_bromix_rba_cff_pll_h(*m_file, m_parser.get(), m_die.get());
      case TB_READER:
        return m_builder.read_bromix_rba_cff_pll_v(*m_file, m_parser.get(), m_die.get());
    }
    // Reached only for a value outside the three enumerators, as each case above returns.
    return false;
  }
  static std::string line(const char* cff_name, int address, const std::string& bit, const std::string& field) {
    // Builds one line of a CFF section. line("SW_P_CFF", 7001, "CR_VR0", "X") gives "SW_P_CFF 0 1
    // 0 1 0 7001 CR_VR0 X" and a newline. The newline is part of the result, so lines can be
    // joined with plus to form a run.
    return std::string(cff_name) + " 0 1 0 1 0 " + std::to_string(address) + " " + bit + " " + field + "\n";
  }
  static std::vector<std::string> report_paths() {
    std::vector<std::string> out;
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) out.push_back(r.path);
    return out;
  }
  static std::vector<std::string> log_lines() {
    std::vector<std::string> out;
    std::istringstream in(log());
    // getline yields no extra empty string after a final newline, so the size of the result is the
    // number of log lines and can be compared with the number of groups.
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }

  // A new device for a new die (tests that loop over dies).
  void fresh() {
    // The old set-up is taken down before the device is replaced, and the new one is made last so
    // that it works with the new device. Settings made before this call belong to the previous
    // round, so a loop sets its family and line counts after it.
    TearDown();
    new_device();
    SetUp();
  }

  OTHER_OWNER m_other_owner;
};

// ---------------------------------------------------------------- expected keys

// The common groups of one PLL block type with n output counters.
std::vector<KEY> common_keys(int block, unsigned n) {
  // The length is 29 + 6n: ten groups, then six for each counter, then nineteen. That is 59 for
  // the five VESKA counters, 71 for seven and 89 for ten. The six groups of one counter stand
  // together, so the list runs by counter and not by type.
  std::vector<KEY> k;
  for (int t : {689, 695, 696, 699, 701, 697, 838, 702, 703, 704}) k.emplace_back('C', t, -1, block);
  for (unsigned i = 0; i < n; ++i)
    for (int t : {711, 712, 713, 717, 718, 710}) k.emplace_back('C', t, static_cast<int>(i), block);
  for (int t : {830, 828, 829, 832, 831, 833, 834, 835, 836, 840, 841, 839, 771, 780, 787, 788, 784, 827, 728})
    k.emplace_back('C', t, -1, block);
  return k;
}

std::vector<KEY> veska_keys() {
  // The 59 common groups are followed by 42 more, which puts the feedback select 739 at position
  // 69 and the first input group 746 at position 73. The progress log is checked at these
  // positions, so an insertion here moves them.
  std::vector<KEY> k = common_keys(LVDS, 5);
  for (int t : {812, 813, 814, 815, 816, 811, 810, 684, 686, 693}) k.emplace_back('C', t, -1, LVDS);
  k.emplace_back('S', 739, -1, LVDS);
  for (int t : {768, 769, 770}) k.emplace_back('C', t, -1, LVDS);
  for (int t : {746, 745, 744, 754, 755, 758, 759, 760, 761}) k.emplace_back('S', t, -1, LVDS);
  for (int i = 0; i < 3; ++i) k.emplace_back('S', 757, i, LVDS);
  k.emplace_back('S', 749, -1, LVDS);
  for (int i = 0; i < 3; ++i) k.emplace_back('C', 822, i, LVDS);
  for (int t : {823, 824, 732, 733, 773, 825, 826, 724, 727, 726, 730, 837}) k.emplace_back('C', t, -1, LVDS);
  return k;
}

// The groups of build_common_bromix_pll_groups.
std::vector<KEY> bromix_common_keys(int block, unsigned counters) {
  // The length is 41 for seven counters and 40 for ten. Both have the delay groups 812 to 818 of
  // the first seven counters; what follows depends on the count.
  std::vector<KEY> k;
  for (int i = 0; i < 9; ++i) k.emplace_back('C', 2376, i, block);
  for (int t : {768, 769, 770}) k.emplace_back('C', t, -1, block);
  for (int i = 0; i < 4; ++i) k.emplace_back('C', 822, i, block);
  for (int t : {823, 824, 732, 733, 825, 826, 724, 727, 726, 812, 813, 814, 815, 816, 817, 818})
    k.emplace_back('C', t, -1, block);
  // With ten counters, three more delay groups 819 to 821 serve counters 7 to 9. Otherwise the
  // four groups 2407 to 2410 take their place, which the left/right reader fills from the RDLY
  // bits of LVDSOUT.
  if (counters == 10)
    for (int t : {819, 820, 821}) k.emplace_back('C', t, -1, block);
  else
    for (int t : {2407, 2408, 2409, 2410}) k.emplace_back('C', t, -1, block);
  for (int t : {811, 810, 684, 686, 877}) k.emplace_back('C', t, -1, block);
  return k;
}

std::vector<KEY> bromix_input_keys(int block, unsigned extclk) {
  // The length is 13 plus the number of external clocks: 19 for the six of a general PLL, 15 for
  // two and 14 for one. The types come in another order than in the VESKA list, where 744 is
  // followed by 754 and 755.
  std::vector<KEY> k;
  for (int t : {746, 745, 744, 761, 758, 760, 759, 755, 754}) k.emplace_back('S', t, -1, block);
  for (unsigned i = 0; i < extclk; ++i) k.emplace_back('S', 2311, static_cast<int>(i), block);
  for (int i = 0; i < 4; ++i) k.emplace_back('S', 757, i, block);
  return k;
}

// Every group of a BROMIX (B/M true) or SORVIK die, in creation order.
std::vector<KEY> bromix_keys(bool bromix_molta) {
  // The number of external clocks of an LVDS PLL. It sets how many indexed groups of 2313, 2312,
  // 2314 and 2311 are expected for the LVDS block; the general block has six of each.
  const unsigned e = bromix_molta ? 2 : 1;
  std::vector<KEY> k = common_keys(LVDS, 7);
  for (const KEY& x : bromix_common_keys(LVDS, 7)) k.push_back(x);
  if (bromix_molta) {
    // The two block types are built in opposite order: for LVDS the common groups come first, for
    // general PLLs the BROMIX groups do. Swapping these two loops breaks the comparison although
    // the set of groups stays the same.
    for (const KEY& x : bromix_common_keys(GENERAL, 10)) k.push_back(x);
    for (const KEY& x : common_keys(GENERAL, 10)) k.push_back(x);
  }
  k.emplace_back('C', 2380, -1, LVDS);
  k.emplace_back('C', 693, -1, LVDS);
  if (bromix_molta) k.emplace_back('C', 693, -1, GENERAL);
  // The outer loop runs over types and the inner ones over block types, so the LVDS groups and the
  // general groups of one type stand next to each other in the list.
  for (int t : {2313, 2312, 2314}) {
    for (unsigned i = 0; i < e; ++i) k.emplace_back('C', t, static_cast<int>(i), LVDS);
    if (bromix_molta)
      for (int i = 0; i < 6; ++i) k.emplace_back('C', t, i, GENERAL);
  }
  k.emplace_back('S', 2315, -1, LVDS);
  if (bromix_molta) k.emplace_back('S', 2315, -1, GENERAL);
  // The input groups are the one place where the general block comes before the LVDS block.
  if (bromix_molta)
    for (const KEY& x : bromix_input_keys(GENERAL, 6)) k.push_back(x);
  for (const KEY& x : bromix_input_keys(LVDS, e)) k.push_back(x);
  return k;
}

// ---------------------------------------------------------------- PLL input signals

TEST(PllInputSignalTest, SignalNamesGiveIdGroupAndIndexRange) {
  struct CASE {
    const char* name;
    unsigned id;
    int veska_type;
    int bromix_type;
  };
  // SCANCLKEN also holds the names SCANCLK and CLKEN, so it gets id 4 only if it is tried before
  // both, in either order of search. CLKEN3 and PHASE_CNT_SEL2 carry an index digit after the
  // signal name, which doesn't disturb the match. The external-clock enable is the only signal
  // here whose group type differs between the families, 749 against 2311.
  const CASE cases[] = {
      {"PLL_PFDEN", 1, 746, 746}, {"XNRESET", 2, 745, 745},         {"EXTSWITCH", 3, 744, 744},
      {"SCANCLKEN", 4, 761, 761}, {"SCANCLK", 5, 755, 755},         {"SCANIN", 6, 754, 754},
      {"PHASE_EN", 7, 759, 759},  {"PHASE_UP_DN", 8, 758, 758},     {"CONF_UPDATE", 9, 760, 760},
      {"CLKEN3", 10, 749, 2311},  {"PHASE_CNT_SEL2", 11, 757, 757},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    for (const FABGEN3_PLL_INPUT_SIGNAL* s :
         {fabgen3_find_pll_input_signal_by_id_order(c.name), fabgen3_find_pll_input_signal_by_group_order(c.name)}) {
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->id, c.id);
      EXPECT_EQ(s->veska_group_type, c.veska_type);
      EXPECT_EQ(s->bromix_group_type, c.bromix_type);
    }
  }
  // A name that holds no known signal gives null in both searches. For a null name only the
  // id-order search is checked.
  EXPECT_EQ(fabgen3_find_pll_input_signal_by_id_order("OCTNCLRUSR"), nullptr);
  EXPECT_EQ(fabgen3_find_pll_input_signal_by_group_order("OCTNCLRUSR"), nullptr);
  EXPECT_EQ(fabgen3_find_pll_input_signal_by_id_order(nullptr), nullptr);
  // The counter select takes indices 0 to 2 on VESKA and 0 to 3 on BROMIX; the BROMIX
  // external-clock enable 0 to 5.
  EXPECT_EQ(FABGEN3_PLL_INPUT_SIGNALS[10].veska_max_index, 2);
  EXPECT_EQ(FABGEN3_PLL_INPUT_SIGNALS[10].bromix_max_index, 3);
  // The table is indexed from 0 while the ids start at 1, so entry 9 is the signal with id 10. The
  // bound -1 goes with a group that is created without an index, as group 749 is on VESKA.
  EXPECT_EQ(FABGEN3_PLL_INPUT_SIGNALS[9].veska_max_index, -1);
  EXPECT_EQ(FABGEN3_PLL_INPUT_SIGNALS[9].bromix_max_index, 5);
  EXPECT_STREQ(FABGEN3_PLL_INPUT_SIGNALS[9].bromix_progress_name, "ASMDB_AT_PLL_BROMIX_EXTCLK_ENABLE_INPUT");
}

TEST(PllInputSignalTest, TheTwoTestOrdersDifferOnlyOnNamesHoldingTwoSignals) {
  // "SCANCLK" comes before "UP_DN" in the id order and after it in the group order.
  EXPECT_EQ(fabgen3_find_pll_input_signal_by_id_order("SCANCLK_UP_DN")->id, 5u);
  // The first signal found in the name wins. In group order type 758, id 8, is tried before type
  // 755, id 5, so the same name that gave 5 above gives 8 here.
  EXPECT_EQ(fabgen3_find_pll_input_signal_by_group_order("SCANCLK_UP_DN")->id, 8u);
}

// ---------------------------------------------------------------- VESKA groups

TEST_F(PllTest, VeskaGroupsInOrderWithTheirDefaults) {
  build_veska(&m_other_owner);
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(keys(), veska_keys());
  EXPECT_EQ(keys().size(), 59u + 42u);
  // One progress line per group, in the same order.
  const std::vector<std::string> lines = log_lines();
  ASSERT_EQ(lines.size(), keys().size());
  // The positions follow from the group counts: 10 is the first group of counter 0, 69 is 59
  // common groups plus ten, and 73 lies after the feedback select and the three groups 768 to 770.
  EXPECT_EQ(lines.front(), "PLL_ENABLE_PLL");
  EXPECT_EQ(lines[10], "PLL_OUTPUT_COUNTER_MULT_FACTOR");
  EXPECT_EQ(lines[69], "PLL_FEEDBACK_SELECT");
  EXPECT_EQ(lines[73], "ASMDB_AT_PLL_PFD_ENA_INPUT");
  EXPECT_EQ(lines.back(), "PLL_EXTCLK_ENA");
  // The defaults appear in the order in which their groups are created. Each of the five counters
  // adds one for group 710, then 832 and 833 follow from the common groups, and the last six come
  // from the groups that VESKA adds.
  const std::vector<std::tuple<int, int, int, int>> expected_defaults = {
      {710, 0, LVDS, 0},  {710, 1, LVDS, 0},  {710, 2, LVDS, 0},  {710, 3, LVDS, 0},  {710, 4, LVDS, 0},
      {832, -1, LVDS, 1}, {833, -1, LVDS, 2}, {739, -1, LVDS, 0}, {824, -1, LVDS, 1}, {773, -1, LVDS, 0},
      {826, -1, LVDS, 1}, {724, -1, LVDS, 1}, {727, -1, LVDS, 1}};
  EXPECT_EQ(default_settings(), expected_defaults);
}

TEST_F(PllTest, CommonGroupShapesAndAuxValues) {
  build_veska(&m_other_owner);
  // Both maps have 257 entries for a mux of 8 bits: settings 0 to 255 stand for themselves and the
  // additional setting 256 maps to 0. They differ in entry 0 alone, which is 0 in the first map
  // and -2 in the second.
  std::vector<int> map_a = iota_values(256), map_b = iota_values(256);
  map_a.push_back(0);
  map_b.push_back(0);
  map_b[0] = -2;
  for (int t : {695, 696, 703}) EXPECT_EQ(aux(t, -1, LVDS), map_a) << t;
  for (int t : {699, 702}) EXPECT_EQ(aux(t, -1, LVDS), map_b) << t;
  EXPECT_EQ(aux(713, 4, LVDS), map_a);
  for (int t : {712, 717}) EXPECT_EQ(aux(t, 0, LVDS), map_b) << t;
  EXPECT_EQ(mux_size(695, -1, LVDS), 8u);
  EXPECT_EQ(aux(697, -1, LVDS), (std::vector<int>{1, 0, 2}));
  // Groups 838 and 710 agree in their first eight settings. Group 838 has a ninth, at position 8,
  // and that is the entry which depends on the family.
  EXPECT_EQ(aux(838, -1, LVDS), (std::vector<int>{2, 2, -2, -2, -2, 0, 1, -2, -2}));
  EXPECT_EQ(aux(710, 3, LVDS), (std::vector<int>{2, 2, -2, -2, -2, 0, 1, -2}));
  EXPECT_EQ(aux(711, 0, LVDS), (std::vector<int>{1, 0, 2, 0, 3}));
  EXPECT_EQ(aux(836, -1, LVDS), (std::vector<int>{0, 3}));
  EXPECT_EQ(aux(839, -1, LVDS), (std::vector<int>{1, 1}));
  EXPECT_EQ(aux(693, -1, LVDS), (std::vector<int>{4, 1, -2, 0, -2, -2, -2}));
  EXPECT_EQ(mux_size(693, -1, LVDS), 3u);
  EXPECT_EQ(aux(773, -1, LVDS), (std::vector<int>{0, 2}));
  EXPECT_EQ(mux_size(841, -1, LVDS), 12u);
  EXPECT_EQ(mux_size(771, -1, LVDS), 16u);
  EXPECT_EQ(mux_size(718, 2, LVDS), 3u);
  EXPECT_EQ(mux_size(812, -1, LVDS), 5u);
  // Encoded groups have no aux mux; only 788, 728 and 837 have their arch value (off).
  EXPECT_EQ(group(689, -1, LVDS)->get_aux_mux(0), nullptr);
  // Goes over every group of the die, so an arch value added to a group by mistake is found as
  // well as one that is missing. A new group with an arch value has to be added to the condition
  // below.
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
    ASMDB_ARCH_GROUP_MUXED* m =
        g->cast_to_calc() != nullptr ? static_cast<ASMDB_ARCH_GROUP_MUXED*>(g->cast_to_calc()) : g->cast_to_std();
    const bool off = g->get_type() == 788 || g->get_type() == 728 || g->get_type() == 837;
    EXPECT_EQ(m->has_mux_arch_value(0), off) << g->get_type();
    if (off) {
      EXPECT_FALSE(m->get_mux_arch_value(0));
    }
    // The checks on block description and single instance hold for CALC groups. The STD groups are
    // exempt, because they have one instance for each PLL of the die.
    if (g->cast_to_calc() != nullptr) {
      EXPECT_EQ(g->cast_to_calc()->get_num_instances(), 1u);
      EXPECT_EQ(g->cast_to_calc()->get_block_info(), m_die->get_block_info(B(LVDS)));
    }
  }
}

TEST_F(PllTest, CounterInputSettingEightDependsOnTheFamily) {
  // Each pair is a family number and the expected entry 8 of group 838. The value -2 belongs to a
  // known family without that setting, whereas -1 is what remains when the family is unknown, and
  // in that case a report is expected too.
  const std::vector<std::pair<int, int>> cases = {{12, -2}, {14, -2}, {46, -2}, {48, -2},
                                                  {7, 1},   {47, 1},  {40, 1},  {99, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    set_family(c.first);
    wire_builder(nullptr);
    new_die();
    ASMDB_BLOCK_INFO* info = add_block_info(LVDS, 1);
    // Drops what the set-up has reported, so that the comparison below counts only the reports of
    // build_common_pll_groups. This matters for family 99.
    MSG_INTERNAL_ERROR::clear_reports();
    m_builder.build_common_pll_groups(m_die.get(), info, B(LVDS), 2);
    EXPECT_EQ(aux(838, -1, LVDS)[8], c.second);
    EXPECT_EQ(report_texts(), c.first == 99 ? std::vector<std::string>{FAMILY_REPORT} : std::vector<std::string>{});
    // Two counters give 29 + 6 * 2 = 41 groups for each family, the unknown one included: the
    // report doesn't stop the build.
    EXPECT_EQ(keys().size(), 29u + 12u);
    EXPECT_EQ(aux(710, 1, LVDS).size(), 8u);
  }
}

TEST_F(PllTest, NoCountersGivesTheUnindexedGroupsOnly) {
  // A count of zero is accepted and simply leaves out the counter loop. The defaults of group 710
  // vanish with it, while those of 832 and 833 remain because they don't belong to a counter.
  set_family(12);
  wire_builder(nullptr);
  new_die();
  ASMDB_BLOCK_INFO* info = add_block_info(LVDS, 1);
  m_builder.build_common_pll_groups(m_die.get(), info, B(LVDS), 0);
  EXPECT_EQ(keys(), common_keys(LVDS, 0));
  EXPECT_EQ(default_settings(), (std::vector<std::tuple<int, int, int, int>>{{832, -1, LVDS, 1}, {833, -1, LVDS, 2}}));
}

TEST_F(PllTest, FeedbackSelectWidthFollowsTheOwnersFlag) {
  struct CASE {
    const char* what;
    int device;
    bool variant;
    bool veska_owner;
    unsigned width;
    int setting_0;
  };
  // With the flag set the feedback select has one mux bit and its setting 0 encodes as 0; in the
  // other cases it has two bits and setting 0 encodes as 2. Setting 3 encodes as 1 in both forms,
  // so the remaining entries of the aux map are shared.
  const CASE cases[] = {{"VESKA, flag set", 112, true, true, 1, 0},
                        {"VESKA, flag clear", 96, false, true, 2, 2},
                        {"owner without the VESKA cast", 96, false, false, 2, 2}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // The device is declared before the builder that holds pointers into it, so it is destroyed
    // after the builder. It is separate from the rig's own device, which fresh() replaces below.
    FABGEN_DEVICE device;
    device.basic_info.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(12));
    device.basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(c.device));
    std::unique_ptr<FABGEN3_VESKA_UNIFIED_BUILDER, OBJECT_DELETER> veska(
        MEM_NEW("TEST", "tests/bromix_pll_test", FABGEN3_VESKA_UNIFIED_BUILDER, &device.basic_info, &device.die_info,
                &device.pad_info, device.dirt));
    // Checks the assumption of the case itself: the device number must give the flag named in the
    // table. Otherwise the width checked below would prove nothing.
    ASSERT_EQ(veska->m_variant_device, c.variant);
    FABGEN_UNIFIED_BUILDER* owner = c.veska_owner ? static_cast<FABGEN_UNIFIED_BUILDER*>(veska.get()) : &m_other_owner;
    m_die.reset();
    m_veska_map.reset();
    fresh();
    build_veska(owner);
    EXPECT_TRUE(report_texts().empty());
    ASMDB_ARCH_GROUP_MUXED* feedback = group(739, -1, LVDS);
    ASSERT_NE(feedback->cast_to_std(), nullptr);
    EXPECT_EQ(feedback->get_num_instances(), 2u);  // one per LVDS PLL of the map
    EXPECT_EQ(mux_size(739, -1, LVDS), c.width);
    // Instance 1 is checked here, whereas mux_size looks at instance 0, so both PLL instances are
    // covered.
    EXPECT_EQ(feedback->get_mux(1, 0)->get_kind(), ASMDB_MUX_KIND_MAPPED_ENCODED);
    EXPECT_EQ(aux(739, -1, LVDS), (std::vector<int>{c.setting_0, -2, -2, 1, -2, -2, -2}));
  }
}

TEST_F(PllTest, MissingOwnerIsReportedAndBuildsAsForAClearFlag) {
  // A null owner is a failed check, not a stop: there is one report, and then the full set of
  // groups with the two-bit feedback select. An owner of another type gives the same die without a
  // report.
  build_veska(nullptr);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"this->m_unified_builder != NULL"});
  EXPECT_EQ(report_paths(), std::vector<std::string>{BROMIX_PLL_PATH});
  EXPECT_EQ(keys(), veska_keys());
  EXPECT_EQ(mux_size(739, -1, LVDS), 2u);
}

TEST_F(PllTest, VeskaInputGroupsFollowTheHiolLineCount) {
  // The count 25 isn't a multiple of three and shows the rounding: (25 + 2) / 3 = 9 bits in the
  // first stage, against (24 + 2) / 3 = 8. The second stage has two bits for either count.
  for (const unsigned lines : {25u, 24u}) {
    SCOPED_TRACE(lines);
    fresh();
    // The line count has to be set before the build, as the first-stage width, the number of lines
    // and the selection mux are all taken from it at that time.
    fabgen_set_num_associated_lablines("HIOL", lines);
    build_veska(&m_other_owner);
    // The three keys stand for the forms of input group: one without index, the last of an indexed
    // run, and the external-clock enable that VESKA has as a single group.
    for (const auto& key : std::vector<std::pair<int, int>>{{746, -1}, {757, 2}, {749, -1}}) {
      ASMDB_ARCH_GROUP_MUXED* g = group(key.first, key.second, LVDS);
      ASSERT_NE(g->cast_to_std(), nullptr);
      EXPECT_EQ(g->get_num_instances(), 2u);
      const auto* first = dynamic_cast<const ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(1, 0));
      const auto* second = dynamic_cast<const ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(1, 1));
      ASSERT_NE(first, nullptr);
      ASSERT_NE(second, nullptr);
      EXPECT_EQ(first->get_size(), (lines + 2) / 3);
      EXPECT_EQ(first->get_num_lines(), lines);
      EXPECT_EQ(second->get_size(), 2u);
      EXPECT_EQ(second->get_num_lines(), lines);
      EXPECT_EQ(mux_values(g->get_selection_mux(0)), iota_values(static_cast<int>(lines)));
    }
  }
}

// ---------------------------------------------------------------- BROMIX groups

TEST_F(PllTest, BromixCoordinateMapCountsPllsByKind) {
  set_family(48);
  add_plls({31, 27, 5, 31});
  // The map also numbers clock buffers and places PLLs on the X axis: a die with both.
  dev().basic_info.add_element(static_cast<DEV_ELEMENT_ENUM>(511));
  dev().basic_info.set_location_extent(DEV_LOCATION_X, 10);
  FABGEN3_BROMIX_RBA_COORD_MAP map(&dev().basic_info, &dev().die_info, dev().dirt);
  // Two of the four elements count as LVDS PLLs and one as general; the remaining one is reported
  // and counted nowhere.
  EXPECT_EQ(map.get_num_lvds_plls(), 2u);
  EXPECT_EQ(map.get_num_general_plls(), 1u);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Unknow PLL type"});
  // Each kind has its own numbering from zero. The second LVDS PLL therefore has index 1, although
  // a general PLL lies between the two, and the only general PLL has index 0.
  EXPECT_EQ(map.get_gid_to_lvds_pll_index_map().at(53), 1u);
  EXPECT_EQ(map.get_gid_to_regular_pll_index_map().at(51), 0u);
}

TEST_F(PllTest, BromixAndMoltaDiesGetBothPllKinds) {
  for (const int family : {48, 7, 47}) {
    SCOPED_TRACE(family);
    fresh();
    fabgen_set_num_associated_lablines("HIOR", 40);
    fabgen_set_num_associated_lablines("VIO", 20);
    build_bromix(family);
    EXPECT_TRUE(report_texts().empty());
    EXPECT_EQ(keys(), bromix_keys(true));
    // The sums are 71 common + 41 BROMIX + 3 single groups (2380, 693, 2315) + 6 external-clock +
    // 15 input groups = 136 for LVDS, and 89 + 40 + 2 + 18 + 19 = 168 for general PLLs.
    EXPECT_EQ(keys(LVDS).size(), 136u);
    EXPECT_EQ(keys(GENERAL).size(), 168u);
    unsigned defaults_42 = 0, defaults_44 = 0;
    // The conditional yields one of the two counters itself, not a copy, so the increment after
    // the parentheses changes the counter of the block type that the default belongs to.
    for (const auto& d : default_settings()) (std::get<2>(d) == LVDS ? defaults_42 : defaults_44)++;
    EXPECT_EQ(defaults_42, 19u);
    EXPECT_EQ(defaults_44, 30u);
    // Among the three families this entry is the one checked value that differs; groups, counts
    // and the other aux maps are expected to be the same for all of them.
    EXPECT_EQ(aux(838, -1, GENERAL)[8], family == 48 ? -2 : 1);
    EXPECT_EQ(aux(693, -1, LVDS), (std::vector<int>{31, 9, 9, 0, -2, 18, -2}));
    EXPECT_EQ(aux(693, -1, GENERAL), (std::vector<int>{31, 9, 9, 0, -2, -2, -2}));
    EXPECT_EQ(mux_size(693, -1, LVDS), 5u);
    EXPECT_EQ(aux(2380, -1, LVDS), (std::vector<int>{-2, 0, 1, -2, 3}));
    EXPECT_EQ(aux(2313, 5, GENERAL), (std::vector<int>{0, 2}));
    EXPECT_FALSE(group(2312, 1, LVDS)->get_mux_arch_value(0));
    EXPECT_TRUE(group(2312, 1, LVDS)->has_mux_arch_value(0));
    EXPECT_FALSE(group(724, -1, GENERAL)->get_mux_arch_value(0));
    EXPECT_FALSE(group(2376, 8, LVDS)->has_mux_arch_value(0));
    // Fast feedback: one simple mux per PLL of the kind.
    EXPECT_EQ(group(2315, -1, LVDS)->get_num_instances(), 2u);
    EXPECT_EQ(mux_size(2315, -1, LVDS), 6u);
    EXPECT_EQ(group(2315, -1, GENERAL)->get_num_instances(), 1u);
    EXPECT_EQ(mux_size(2315, -1, GENERAL), 9u);
    // Input groups: fixed first-stage widths, settings from the line counts.
    ASMDB_ARCH_GROUP_MUXED* lvds_input = group(2311, 1, LVDS);
    EXPECT_EQ(lvds_input->get_num_instances(), 2u);
    EXPECT_EQ(mux_size(2311, 1, LVDS, 0), 12u);
    EXPECT_EQ(mux_size(2311, 1, LVDS, 1), 3u);
    EXPECT_EQ(dynamic_cast<const ASMDB_HETEROGENEOUS_ENCODED_MUX*>(lvds_input->get_mux(0, 0))->get_num_lines(), 40u);
    EXPECT_EQ(mux_values(lvds_input->get_selection_mux(0)), iota_values(40));
    ASMDB_ARCH_GROUP_MUXED* general_input = group(757, 3, GENERAL);
    EXPECT_EQ(general_input->get_num_instances(), 1u);
    EXPECT_EQ(mux_size(757, 3, GENERAL, 0), 8u);
    EXPECT_EQ(dynamic_cast<const ASMDB_HETEROGENEOUS_ENCODED_MUX*>(general_input->get_mux(0, 1))->get_num_lines(), 20u);
    // The progress log: one line per group, except that a run of indexed input groups has
    // its name once (general: 6 + 4 groups, LVDS: 2 + 4 groups).
    const std::vector<std::string> lines = log_lines();
    // The 304 groups are 136 + 168. The runs of 2311 and 757 write one line each, so 8 lines fall
    // away for general PLLs and 4 for LVDS, which leaves 292.
    EXPECT_EQ(lines.size(), 304u - (5u + 3u) - (1u + 3u));
    // Position 71 lies after the 29 + 6 * 7 common LVDS groups, 112 after the 41 BROMIX groups
    // that follow, and 152 after the 40 BROMIX groups of the general block, where its common
    // groups begin.
    EXPECT_EQ(lines[71], "PLL_WRAPBACK_SELECT");   // LVDS: common groups first
    EXPECT_EQ(lines[112], "PLL_WRAPBACK_SELECT");  // general: its own groups first
    EXPECT_EQ(lines[152], "PLL_ENABLE_PLL");
  }
}

TEST_F(PllTest, SorvikDieGetsTheLvdsPllsAlone) {
  build_bromix(40, {31, 31, 31});
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(keys(), bromix_keys(false));
  // One external clock instead of two takes away one group each of 2313, 2312, 2314 and 2311, so
  // 136 becomes 132. No group of the general block is created.
  EXPECT_EQ(keys().size(), 132u);
  EXPECT_EQ(default_settings().size(), 17u);
  EXPECT_EQ(aux(838, -1, LVDS)[8], 1);
  // Entries 1 and 2 of the usage mode depend on the family: 10 and -2 here, 9 and 9 for the
  // families with both PLL kinds. The LVDS value 18 at entry 5 is the same in both cases.
  EXPECT_EQ(aux(693, -1, LVDS), (std::vector<int>{31, 10, -2, 0, -2, 18, -2}));
  EXPECT_EQ(group(2315, -1, LVDS)->get_num_instances(), 3u);
  EXPECT_EQ(mux_size(2315, -1, LVDS), 9u);
  EXPECT_EQ(group(2311, 1, LVDS), nullptr);
}

TEST_F(PllTest, BromixBuildWithNoPllsStillCreatesTheGroups) {
  // The groups follow from the family and not from the PLLs found. Without PLLs the STD groups
  // exist with zero instances, so code that walks the instances must accept an empty range.
  build_bromix(48, {});
  EXPECT_EQ(keys(), bromix_keys(true));
  EXPECT_EQ(group(2315, -1, LVDS)->get_num_instances(), 0u);
  EXPECT_EQ(group(746, -1, GENERAL)->get_num_instances(), 0u);
}

TEST_F(PllTest, UnknownFamilyIsReportedAtEverySwitchAndGetsNoExternalClocks) {
  build_bromix(99, {31});
  // Ten is the number of reports that one build makes for an unknown family. It has to be adjusted
  // when a family switch is added to this path or taken from it.
  std::vector<std::string> expected(10, FAMILY_REPORT);
  EXPECT_EQ(report_texts(), expected);
  // No general PLL groups, no external-clock or fast-feedback groups, usage settings 1
  // and 2 unset.
  EXPECT_TRUE(keys(GENERAL).empty());
  EXPECT_EQ(group(2313, 0, LVDS), nullptr);
  EXPECT_EQ(group(2311, 0, LVDS), nullptr);
  EXPECT_EQ(group(2315, -1, LVDS), nullptr);
  EXPECT_EQ(aux(693, -1, LVDS), (std::vector<int>{31, -1, -1, 0, -2, 18, -2}));
  // The counter-select inputs are created whatever the family is, up to index 3. The
  // external-clock inputs are missing above because their number comes from a family switch.
  EXPECT_NE(group(757, 3, LVDS), nullptr);
}

TEST_F(PllTest, BromixInputGroupOfAnotherBlockTypeIsReportedAndEmpty) {
  set_family(48);
  wire_builder(nullptr);
  new_die();
  // Calls the builder of one input group directly with block type 43, which is neither LVDS nor
  // general. There is no width for it, so the muxes are created with size 0 and each of them may
  // add a report of its own.
  m_builder.build_bromix_pll_leim(m_die.get(), 2, T(746), B(43), -1);
  // The muxes of no size report their own check.
  ASSERT_FALSE(report_texts().empty());
  EXPECT_EQ(report_texts()[0], "Unexpected PLL block type");
  // Only the text of the further reports is fixed and not their number. The first report must be
  // the one about the block type, as it names the cause.
  for (unsigned i = 1; i < report_texts().size(); ++i) EXPECT_EQ(report_texts()[i], "size > 0");
  ASMDB_ARCH_GROUP_MUXED* g = group(746, -1, 43);
  ASSERT_NE(g, nullptr);
  // The group is still added with both of its instances, so a caller finds a group and not a gap,
  // but its muxes and its selection mux have no entries.
  EXPECT_EQ(g->get_num_instances(), 2u);
  EXPECT_EQ(g->get_mux(0, 0)->get_size(), 0u);
  EXPECT_EQ(g->get_selection_mux(0)->get_size(), 0u);
}

// ---------------------------------------------------------------- $CFF readers

struct BIT_CASE {
  const char* bit;
  const char* field;
  // Listed in the order of the die's groups, as writes_at gives them. If writes, reports and
  // defaults are all empty, the case says that the bit is known and consumed without effect, which
  // differs from a bit that is reported.
  std::vector<WRITE> writes;
  std::vector<std::string> reports;
  std::vector<DEFAULT_BIT> defaults;
};

class PllReadTest : public PllTest {
 protected:
  // Reads a text of a single line into the die as it stands, so earlier reads stay recorded.
  bool read_one(READER reader, const char* cff_name, int address, const std::string& bit, const std::string& field) {
    return read(reader, line(cff_name, address, bit, field));
  }
  // Reads each case as one line at its own address on the same die and checks every bit and
  // default bit recorded at that address, and the reports.
  void run(READER reader, const char* cff_name, const std::vector<BIT_CASE>& cases) {
    // The first case is read at address 7001 and each later one at the next. A later case may set
    // the same mux bit again and so replace an earlier address; that does no harm, because each
    // case is checked before the next is read.
    int address = 7000;
    for (const BIT_CASE& c : cases) {
      SCOPED_TRACE(std::string(cff_name) + " " + c.bit + " " + c.field);
      ++address;
      // False means that the reader took the line and came to the end of the text. This holds for
      // a reported bit as well, so a bad line doesn't end the run.
      EXPECT_FALSE(read_one(reader, cff_name, address, c.bit, c.field));
      EXPECT_EQ(writes_at(address), c.writes);
      EXPECT_EQ(defaults_at(address), c.defaults);
      EXPECT_EQ(report_texts(), c.reports);
      for (const std::string& path : report_paths()) EXPECT_EQ(path, BROMIX_PLL_PATH);
    }
  }
};

std::string lvds(const char* bit, const char* field) {
  // The text says LVDS for either PLL kind: the top/bottom reader reports the bits of general PLLs
  // with the same words, so the expected tables of both readers use this function.
  return std::string("Unexpected RBA LVDS PLL Bit: ") + bit + ", " + field;
}
std::string unexpected(const char* bit, const char* field) {
  // The text without LVDS belongs to BROMIX counter bits whose name can't be split into CR, a
  // number and a known part, such as CRXHI2, CR3XX2 or a bare CR.
  return std::string("Unexpected RBA PLL Bit: ") + bit + ", " + field;
}

// The reports are compared character by character, spaces included. The spelling differs between
// the checks, for example "<=6" here and "<= 7" elsewhere, so these strings must not be brought to
// one style.
const char* const R6 = "(mux_index >= 0) && (mux_index <=6)";
const char* const R5 = "(mux_index >= 0) && (mux_index <=5)";
// This report comes from recording a bit beyond the size of the mux. It is seen for bits such as
// CRDLY3 and CRDPA_EN2, for which no narrower range is reported first.
const char* const MUX_BIT = "mux_bit < mux->get_size()";
// The three limits differ by PLL: counter 4 is the last on VESKA, 6 on left/right PLLs and 9 on
// top/bottom PLLs. The cases below take the last valid counter and the one after it.
const char* const VESKA_COUNTER = "(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_COUNTER_VESKA_MAX)";
const char* const H_COUNTER = "(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_HORIZONTAL_COUNTER_BROMIX_MAX)";
const char* const V_COUNTER = "(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_VERTICAL_COUNTER_BROMIX_MAX)";

// The bits every family shares, as the VESKA reader hands them on (block type 42).
TEST_F(PllReadTest, CommonBitRules) {
  build_veska(&m_other_owner);
  // A number in the name is often shared out among groups. CR_VR0 and CR_VR1 are bits 0 and 1 of
  // 832, CR_VR2 to CR_VR5 are bits 0 to 3 of 833, CR_VR6 is consumed and CR_VR7 is out of range.
  // In the 16-bit group 771, CRENABLE fills bits 0 to 7 and CR_ENVCOP bits 8 to 15, so CR_ENVCOP3
  // is bit 8 + 3 = 11.
  const std::vector<BIT_CASE> cases = {
      {"CR_PLLEN", "X", {{LVDS, 689, -1, 0}}, {}, {}},
      {"CR_VR0", "X", {{LVDS, 832, -1, 0}}, {}, {}},
      {"CR_VR1", "X", {{LVDS, 832, -1, 1}}, {}, {}},
      {"CR_VR2", "X", {{LVDS, 833, -1, 0}}, {}, {}},
      {"CR_VR5", "X", {{LVDS, 833, -1, 3}}, {}, {}},
      {"CR_VR6", "X", {}, {}, {}},
      {"CR_VR7", "X", {}, {R6}, {}},
      {"CR_LFD1", "X", {{LVDS, 829, -1, 1}}, {}, {}},
      {"CR_LFD2", "X", {}, {}, {}},
      {"CR_LFD3", "X", {}, {}, {}},
      {"CR_LFD4", "X", {{LVDS, 828, -1, 0}}, {}, {}},
      {"CR_LFD5", "X", {{LVDS, 828, -1, 1}}, {}, {}},
      {"CR_LFD6", "X", {}, {R5}, {}},
      {"CR_CM1", "X", {{LVDS, 830, -1, 1}}, {}, {}},
      {"CR_CM2", "X", {}, {"(mux_index >=0) && (mux_index <=1)"}, {}},
      {"CR_T0", "X", {{LVDS, 831, -1, 0}}, {}, {}},
      {"CR_T1", "X", {}, {}, {}},
      {"CR_PFDEN", "X", {{LVDS, 834, -1, 0}}, {}, {}},
      {"CSRLCKTEST", "X", {{LVDS, 835, -1, 0}}, {}, {}},
      {"CSRUNLCK2", "X", {{LVDS, 840, -1, 2}}, {}, {}},
      {"CSRUNLCK3", "X", {}, {"(mux_index >= 0) && (mux_index <= 2)"}, {}},
      {"CSRLCK11", "X", {{LVDS, 841, -1, 11}}, {}, {}},
      {"CSRLCK12", "X", {}, {"(mux_index >= 0) && (mux_index <= 11)"}, {}},
      {"CR_BIT1", "X", {{LVDS, 836, -1, 1}}, {}, {}},
      {"CR_BIT2", "X", {}, {"(mux_index >= 0) && (mux_index <= 1)"}, {}},
      {"CR_TCLK0", "X", {{LVDS, 839, -1, 0}}, {}, {}},
      {"CR_TCLK1", "X", {}, {}, {}},
      {"CR_ENVCOP3", "X", {{LVDS, 771, -1, 11}}, {}, {}},
      {"CR_ENVCOP8", "X", {}, {"(mux_index >=0) && (mux_index <=7)"}, {}},
      {"CRENABLE3", "X", {{LVDS, 771, -1, 3}}, {}, {}},
      // Bit 8 of the phase control is CR_ENVCOP0's.
      {"CRENABLE8", "X", {}, {"(mux_index >= 0) && (mux_index <= 7)"}, {}},
      {"CR_LOCK3", "X", {{LVDS, 827, -1, 3}}, {}, {}},
      {"CR_LOCK4", "X", {}, {"(mux_index >= 0) && (mux_index <=3)"}, {}},
      {"CRBYPASS", "X", {{LVDS, 728, -1, 0}}, {}, {}},
      {"CR_SO3", "UNUSED", {}, {}, {}},
      {"ANYTHING", "DUMMY", {}, {}, {}},
      {"CR_VR3", "UNUSED", {{LVDS, 833, -1, 1}}, {}, {}},
  };
  // The last three cases show that the bit name is tried before the field: CR_VR3 is recorded
  // although its field is UNUSED, whereas a name without a rule of its own is skipped without a
  // report when the field is UNUSED or DUMMY.
  run(VESKA_READER, "SW_P_CFF", cases);
}

// On VESKA the counter is named by the field and not by the bit, so the same bit name leads to
// different groups. RHI8 goes to 711 of counter 2 for COUNTER_C2 and to 697 for COUNTER_M.
TEST_F(PllReadTest, VeskaBitRules) {
  build_veska(&m_other_owner);
  // Preset bits 0 to 7 go to the eight-bit group and those from 8 on to the small one, so CRPRST9
  // is bit 9 - 8 = 1 of 701 or 718. Bit 8 of RHI and RLO likewise leaves the count groups and
  // becomes bit 0 or 1 of 711, 697 or 704. CR_IN0 to CR_IN2 run backwards through group 822:
  // CR_IN0 is index 2 and CR_IN2 is index 0.
  const std::vector<BIT_CASE> cases = {
      {"CR_SO0", "SO", {{LVDS, 780, -1, 0}}, {}, {}},
      {"CR_SO1", "SO", {{LVDS, 788, -1, 0}}, {}, {}},
      {"CR_SO2", "SO", {}, {}, {{LVDS, true}}},
      {"CR_SO4", "SO", {{LVDS, 784, -1, 1}}, {}, {}},
      {"CR_SO6", "SO", {}, {}, {}},
      {"CR_SO7", "SO", {{LVDS, 787, -1, 0}}, {}, {}},
      {"CR_SO8", "SO", {}, {lvds("CR_SO8", "SO")}, {}},
      {"RDLY3", "COUNTER_C4", {{LVDS, 816, -1, 3}}, {}, {}},
      {"RDLY3", "COUNTER_C5", {}, {}, {}},
      {"RDLY2", "COUNTER_M", {{LVDS, 810, -1, 2}}, {}, {}},
      {"RDLY5", "COUNTER_M", {}, {"(mux_index >= 0) && (mux_index <=4)"}, {}},
      {"CRPRST9", "COUNTER_M", {{LVDS, 701, -1, 1}}, {}, {}},
      {"CRPRST3", "COUNTER_M", {{LVDS, 699, -1, 3}}, {}, {}},
      {"CRPRST11", "COUNTER_M", {}, {"(mux_index >= 0) && (mux_index <=7)"}, {}},
      {"CRPRST9", "COUNTER_C1", {{LVDS, 718, 1, 1}}, {}, {}},
      {"CRPRST2", "COUNTER_C1", {{LVDS, 717, 1, 2}}, {}, {}},
      {"CRPRST3", "COUNTER_N", {}, {lvds("CRPRST3", "COUNTER_N")}, {}},
      {"CRPRST2", "COUNTER_C5", {}, {VESKA_COUNTER}, {}},
      {"RHI8", "COUNTER_C2", {{LVDS, 711, 2, 0}}, {}, {}},
      {"RLO8", "COUNTER_C2", {{LVDS, 711, 2, 1}}, {}, {}},
      {"RHI8", "COUNTER_M", {{LVDS, 697, -1, 0}}, {}, {}},
      {"RLO8", "COUNTER_N", {{LVDS, 704, -1, 1}}, {}, {}},
      {"RHI3", "COUNTER_M", {{LVDS, 695, -1, 3}}, {}, {}},
      {"RLO7", "COUNTER_N", {{LVDS, 703, -1, 7}}, {}, {}},
      {"RHI3", "COUNTER_C0", {{LVDS, 712, 0, 3}}, {}, {}},
      {"RLO9", "COUNTER_C0", {}, {"(mux_index >= 0) && (mux_index <= 7)"}, {}},
      {"RHI1", "COUNTER_X", {}, {lvds("RHI1", "COUNTER_X")}, {}},
      {"RHI1", "COUNTER_C7", {}, {VESKA_COUNTER}, {}},
      {"SEL1", "COUNTER_M", {{LVDS, 838, -1, 1}}, {}, {}},
      {"SEL2", "COUNTER_M", {}, {"(mux_index >= 0) && (mux_index <=1)"}, {}},
      {"SEL0", "COUNTER_C3", {{LVDS, 710, 3, 0}}, {}, {}},
      {"SEL1", "COUNTER_N", {}, {lvds("SEL1", "COUNTER_N")}, {}},
      {"SEL1", "FBMUX", {{LVDS, 693, -1, 1}}, {}, {}},
      // Bit 2 of the usage mode is CR_FB's.
      {"SEL2", "FBMUX", {}, {"(mux_index >= 0) && (mux_index <= 1)"}, {}},
      {"CR_FB", "FBMUX", {{LVDS, 693, -1, 2}}, {}, {}},
      {"SEL1", "OTHER", {}, {lvds("SEL1", "OTHER")}, {}},
      {"CRDLY2", "FBCLK_DELAY", {{LVDS, 686, -1, 2}}, {}, {}},
      {"CRDLY1", "REFCLK_DELAY", {{LVDS, 684, -1, 1}}, {}, {}},
      {"CRDLY3", "FBCLK_DELAY", {}, {MUX_BIT}, {}},
      {"CR_IN0", "INV", {{LVDS, 822, 2, 0}}, {}, {}},
      {"CR_IN2", "INV", {{LVDS, 822, 0, 0}}, {}, {}},
      {"CR_IN7", "INV", {{LVDS, 773, -1, 0}}, {}, {}},
      {"CR_IN8", "INV", {{LVDS, 773, -1, 1}}, {}, {}},
      {"CR_IN13", "INV", {{LVDS, 726, -1, 0}}, {}, {}},
      {"CR_IN14", "INV", {{LVDS, 730, -1, 0}}, {}, {}},
      {"CR_IN15", "INV", {{LVDS, 837, -1, 0}}, {}, {}},
      {"CR_IN16", "INV", {}, {lvds("CR_IN16", "INV")}, {}},
      {"CR_LFR4", "LF", {{LVDS, 769, -1, 4}}, {}, {}},
      {"CR_LFR5", "LF", {}, {"(mux_index >= 0) && (mux_index <= 4)"}, {}},
      {"CR_LFC1", "LF", {{LVDS, 770, -1, 1}}, {}, {}},
      {"CR_LFC2", "LF", {}, {"(mux_index >= 0) && (mux_index <= 1)"}, {}},
      {"CR_CP2", "CP", {{LVDS, 768, -1, 2}}, {}, {}},
      {"CR_CP5", "CP", {}, {}, {}},
      {"CR_CP9", "CP", {}, {"(mux_index >= 3) && (mux_index <= 8)"}, {}},
      {"FOO3", "BAR", {}, {lvds("FOO3", "BAR")}, {}},
  };
  // CR_CP shows three outcomes of one name: bit 2 is recorded, bit 5 lies in the range 3 to 8 that
  // carries nothing, and bit 9 is reported. CR_SO2 has no mux bit at all and leaves only a default
  // bit of value true.
  run(VESKA_READER, "SW_P_CFF", cases);
}

// The BROMIX bits beyond the common ones, through the left/right reader (block type 42).
TEST_F(PllReadTest, BromixCommonBitRulesOnLeftRightPlls) {
  build_bromix(48);
  // The counter of a BROMIX output bit is taken from the bit name: CR3HI2 is recorded for counter
  // 3 although its field says COUNTER_C5. The usage mode 693 is filled from three fields: SEL of
  // FBCLK_MUX gives bits 0 and 1, CR_FB bit 2, and SEL of REFCLK_MUX starts at bit 3, so its SEL1
  // is bit 4.
  const std::vector<BIT_CASE> cases = {
      {"CR_SO3", "UNUSED", {}, {}, {}},
      {"CR_SO2", "SO", {}, {}, {{LVDS, true}}},
      {"CR_SO5", "SO", {{LVDS, 784, -1, 2}}, {}, {}},
      {"CR_SO8", "SO", {}, {lvds("CR_SO8", "SO")}, {}},
      {"CR3DLY2", "COUNTER_C3", {{LVDS, 815, -1, 2}}, {}, {}},
      {"CR8DLY1", "COUNTER_C8", {}, {}, {}},
      {"RDLY1", "COUNTER_M", {{LVDS, 810, -1, 1}}, {}, {}},
      {"RDLY4", "COUNTER_N", {{LVDS, 811, -1, 4}}, {}, {}},
      {"CR0DLY5", "COUNTER_C0", {}, {"(mux_index >= 0) && (mux_index <=4)"}, {}},
      {"CR3HI2", "COUNTER_C5", {{LVDS, 712, 3, 2}}, {}, {}},
      {"CR3HI8", "COUNTER_C3", {{LVDS, 711, 3, 0}}, {}, {}},
      {"CR3LO8", "COUNTER_C3", {{LVDS, 711, 3, 1}}, {}, {}},
      {"CR6LO7", "COUNTER_C6", {{LVDS, 713, 6, 7}}, {}, {}},
      {"CR3PRST9", "COUNTER_C3", {{LVDS, 718, 3, 1}}, {}, {}},
      {"CR3PRST4", "COUNTER_C3", {{LVDS, 717, 3, 4}}, {}, {}},
      {"CR3PRST11", "COUNTER_C3", {}, {"(mux_index >= 0) && (mux_index <= 7)"}, {}},
      {"CR3SEL1", "COUNTER_C3", {{LVDS, 710, 3, 1}}, {}, {}},
      {"CR3SEL2", "COUNTER_C3", {}, {"(mux_index >= 0) && (mux_index <= 1)"}, {}},
      {"CR7HI0", "COUNTER_C7", {}, {H_COUNTER}, {}},
      // The whole number is the counter: never counter 1 or 6 of the first digit.
      {"CR10HI2", "COUNTER_C10", {}, {H_COUNTER}, {}},
      {"CR13SEL0", "COUNTER_C13", {}, {H_COUNTER}, {}},
      {"CR64LO1", "COUNTER_C64", {}, {H_COUNTER}, {}},
      {"CRXHI2", "COUNTER_C1", {}, {unexpected("CRXHI2", "COUNTER_C1")}, {}},
      {"XY3HI2", "COUNTER_C3", {}, {unexpected("XY3HI2", "COUNTER_C3")}, {}},
      {"CR3XX2", "COUNTER_C3", {}, {unexpected("CR3XX2", "COUNTER_C3")}, {}},
      // A name too short for the counter digit.
      {"CR", "COUNTER_C1", {}, {unexpected("CR", "COUNTER_C1")}, {}},
      {"CRPRST9", "COUNTER_M", {{LVDS, 701, -1, 1}}, {}, {}},
      {"CRPRST5", "COUNTER_M", {{LVDS, 699, -1, 5}}, {}, {}},
      {"CRPRST9", "COUNTER_N", {}, {lvds("CRPRST9", "COUNTER_N")}, {}},
      {"RHI8", "COUNTER_M", {{LVDS, 697, -1, 0}}, {}, {}},
      {"RHI8", "COUNTER_N", {{LVDS, 704, -1, 0}}, {}, {}},
      {"RLO8", "COUNTER_M", {{LVDS, 697, -1, 1}}, {}, {}},
      {"RLO3", "COUNTER_N", {{LVDS, 703, -1, 3}}, {}, {}},
      {"RHI9", "COUNTER_M", {}, {"(mux_index >= 0) && (mux_index <=7)"}, {}},
      {"RHI2", "COUNTER_X", {}, {lvds("RHI2", "COUNTER_X")}, {}},
      {"SEL1", "COUNTER_M", {{LVDS, 838, -1, 1}}, {}, {}},
      {"SEL1", "COUNTER_N", {}, {lvds("SEL1", "COUNTER_N")}, {}},
      {"CR_FB", "FB", {{LVDS, 693, -1, 2}}, {}, {}},
      {"SEL1", "FBCLK_MUX", {{LVDS, 693, -1, 1}}, {}, {}},
      {"SEL2", "FBCLK_MUX", {}, {"(mux_index >= 0) && (mux_index <= 1)"}, {}},
      {"SEL1", "REFCLK_MUX", {{LVDS, 693, -1, 4}}, {}, {}},
      {"SEL2", "REFCLK_MUX0", {}, {"(mux_index >= 0) && (mux_index <= 1)"}, {}},
      {"CR_SEL3", "CLKIN0", {}, {}, {}},
      {"CR_SEL6", "CLKIN0", {}, {"(mux_index >= 0) && (mux_index <= 5)"}, {}},
      {"CRDLY2", "FBCLK_DELAY", {{LVDS, 686, -1, 2}}, {}, {}},
      {"CRDLY0", "REFCLK_DELAY", {{LVDS, 684, -1, 0}}, {}, {}},
      {"CR_LFR2", "LF", {{LVDS, 769, -1, 2}}, {}, {}},
      {"CR_LFC1", "LF", {{LVDS, 770, -1, 1}}, {}, {}},
      {"CR_CP2", "CP", {{LVDS, 768, -1, 2}}, {}, {}},
      {"CR_CP3", "CP", {}, {}, {}},
      {"CR_CP9", "CP", {}, {"(mux_index >= 3) && (mux_index <= 8)"}, {}},
      {"CR_PFDPW1", "PFD", {}, {}, {}},
  };
  // CR8DLY1 is expected to vanish here without a report, since a left/right PLL has no delay group
  // for counter 8, whereas CR7HI0 is reported as out of range. The delay bits and the count bits
  // thus treat a counter that is too high differently.
  run(LR_READER, "SW_P_CFF_LR", cases);
}

TEST_F(PllReadTest, BromixCommonBitRulesOnTopBottomPlls) {
  build_bromix(48);
  // The same names as for left/right PLLs now lead to the general block, and counters 7 to 9 are
  // valid. The counter 99999999999 doesn't fit an int; it must be reported as out of range and
  // must not wrap round to a counter that exists.
  const std::vector<BIT_CASE> cases = {
      {"CR_PLLEN", "EN", {{GENERAL, 689, -1, 0}}, {}, {}},
      {"CR_VR3", "VR", {{GENERAL, 833, -1, 1}}, {}, {}},
      {"CR_SO2", "SO", {}, {}, {{GENERAL, true}}},
      {"CR8DLY1", "COUNTER_C8", {{GENERAL, 820, -1, 1}}, {}, {}},
      {"CR9DLY4", "COUNTER_C9", {{GENERAL, 821, -1, 4}}, {}, {}},
      {"CR7HI0", "COUNTER_C7", {{GENERAL, 712, 7, 0}}, {}, {}},
      {"CR9SEL0", "COUNTER_C9", {{GENERAL, 710, 9, 0}}, {}, {}},
      // The whole number is the counter: never counter 1 of the first digit.
      {"CR10HI0", "COUNTER_C10", {}, {V_COUNTER}, {}},
      {"CR11SEL0", "COUNTER_C11", {}, {V_COUNTER}, {}},
      {"CR99999999999PRST1", "COUNTER_C1", {}, {V_COUNTER}, {}},
      {"CRXHI0", "COUNTER_C9", {}, {unexpected("CRXHI0", "COUNTER_C9")}, {}},
  };
  run(TB_READER, "SW_P_CFF_TB", cases);
}

TEST_F(PllReadTest, LeftRightReaderBits) {
  build_bromix(48);
  // Runs of numbers are split by division. CR_IN18 onwards is (n - 18) / 2 for the index and the
  // remainder for the bit of 2313, so 21 gives index 1, bit 1; from 22 on the same holds for 2376,
  // and 39 gives index 8, bit 1. RDLY of LVDSOUT has five bits in each group: 12 is group 2407 +
  // 2, bit 2. Two runs go backwards: CR_IN14 is index 1 of 2314 and CR_IN15 index 0.
  const std::vector<BIT_CASE> cases = {
      {"CR_IN0", "INV", {{LVDS, 822, 2, 0}}, {}, {}},
      {"CR_IN7", "INV", {{LVDS, 822, 3, 0}}, {}, {}},
      {"CR_IN8", "INV", {}, {}, {}},
      {"CR_IN13", "INV", {{LVDS, 726, -1, 0}}, {}, {}},
      {"CR_IN14", "INV", {{LVDS, 2314, 1, 0}}, {}, {}},
      {"CR_IN15", "INV", {{LVDS, 2314, 0, 0}}, {}, {}},
      {"CR_IN17", "INV", {{LVDS, 2312, 1, 0}}, {}, {}},
      {"CR_IN18", "INV", {{LVDS, 2313, 0, 0}}, {}, {}},
      {"CR_IN21", "INV", {{LVDS, 2313, 1, 1}}, {}, {}},
      {"CR_IN22", "INV", {{LVDS, 2376, 0, 0}}, {}, {}},
      {"CR_IN39", "INV", {{LVDS, 2376, 8, 1}}, {}, {}},
      {"CR_IN40", "INV", {}, {lvds("CR_IN40", "INV")}, {}},
      {"RDLY12", "LVDSOUT", {{LVDS, 2409, -1, 2}}, {}, {}},
      {"RDLY0", "LVDSOUT", {{LVDS, 2407, -1, 0}}, {}, {}},
      {"RDLY19", "LVDSOUT", {{LVDS, 2410, -1, 4}}, {}, {}},
      {"RDLY20", "LVDSOUT", {}, {lvds("RDLY20", "LVDSOUT")}, {}},
      {"CRDPA_EN1", "DPA", {{LVDS, 2380, -1, 1}}, {}, {}},
      {"CRDPA_EN2", "DPA", {}, {MUX_BIT}, {}},
      {"CR_SEL1", "EXTCLKOUT0", {}, {}, {}},
      {"CR_DSEL2", "DLLMUX", {{LVDS, 877, -1, 2}}, {}, {{LVDS, true}}},
      {"CR_DSEL4", "DLLMUX", {}, {lvds("CR_DSEL4", "DLLMUX")}, {}},
  };
  run(LR_READER, "SW_P_CFF_LR", cases);
}

TEST_F(PllReadTest, TopBottomReaderBits) {
  build_bromix(7);
  // The inversion numbers differ from those of the left/right reader. CR_IN0 is index 3 - 0 of
  // 822, and index 0 is CR_IN16, which lies within the run for 2314: 14 is index 0 there, but 18
  // is index 18 - 15 = 3. For 2313 the pairs start at 27, so 38 gives index 5, bit 1; for 2376
  // they start at 39, so 56 gives index 8, bit 1.
  const std::vector<BIT_CASE> cases = {
      {"CR_IN0", "INV", {{GENERAL, 822, 3, 0}}, {}, {}},
      {"CR_IN2", "INV", {{GENERAL, 822, 1, 0}}, {}, {}},
      {"CR_IN16", "INV", {{GENERAL, 822, 0, 0}}, {}, {}},
      {"CR_IN7", "INV", {}, {}, {}},
      {"CR_IN8", "INV", {}, {}, {}},
      {"CR_IN14", "INV", {{GENERAL, 2314, 0, 0}}, {}, {}},
      {"CR_IN18", "INV", {{GENERAL, 2314, 3, 0}}, {}, {}},
      {"CR_IN20", "INV", {{GENERAL, 2314, 5, 0}}, {}, {}},
      {"CR_IN26", "INV", {{GENERAL, 2312, 5, 0}}, {}, {}},
      {"CR_IN28", "INV", {{GENERAL, 2313, 0, 1}}, {}, {}},
      {"CR_IN38", "INV", {{GENERAL, 2313, 5, 1}}, {}, {}},
      {"CR_IN56", "INV", {{GENERAL, 2376, 8, 1}}, {}, {}},
      {"CR_IN57", "INV", {}, {lvds("CR_IN57", "INV")}, {}},
      {"CR_SEL2", "DLLMUX", {{GENERAL, 877, -1, 2}}, {}, {{GENERAL, false}}},
      {"CR_SEL1", "DLLMUX", {{GENERAL, 877, -1, 1}}, {}, {{GENERAL, true}}},
      {"CR_SEL4", "DLLMUX", {}, {lvds("CR_SEL4", "DLLMUX")}, {}},
      {"CR_SEL6", "EXTCLKMUX", {}, {}, {{GENERAL, false}}},
      {"CR_SEL7", "EXTCLKMUX", {}, {}, {{GENERAL, true}}},
      {"CR_SEL24", "EXTCLKMUX", {}, {lvds("CR_SEL24", "EXTCLKMUX")}, {}},
  };
  // The selects of DLLMUX record a mux bit and a default bit, those of EXTCLKMUX a default bit
  // alone. The default value depends on the number: among the cases it is true for 1 and 7 and
  // false for 2 and 6, so both values are covered.
  run(TB_READER, "SW_P_CFF_TB", cases);
}

TEST_F(PllReadTest, ExternalClockInputBitsOfLeftRightPllsFollowTheFamily) {
  for (const int family : {40, 99}) {
    SCOPED_TRACE(family);
    fresh();
    build_bromix(family, {31});
    // For family 40 these bits carry nothing on a left/right PLL and are consumed silently; for an
    // unknown family the same bits are reported. Neither records an address, which is why all
    // three can share address 9000.
    for (const char* bit : {"CR_IN14", "CR_IN16", "CR_IN18"}) {
      EXPECT_FALSE(read_one(LR_READER, "SW_P_CFF_LR", 9000, bit, "INV"));
      EXPECT_TRUE(writes_at(9000).empty());
      EXPECT_EQ(report_texts(), family == 40 ? std::vector<std::string>{} : std::vector<std::string>{FAMILY_REPORT});
    }
  }
}

TEST_F(PllReadTest, UnrecognisedBitsAreLoggedWithTheReadersPrefix) {
  build_bromix(48);
  // The log gets the reader's banner and then the message, whose prefix ends in _H or _V and so
  // isn't the CFF name of the line. The report holds the message without that prefix.
  EXPECT_FALSE(read_one(LR_READER, "SW_P_CFF_LR", 9000, "FOO1", "BAR"));
  EXPECT_EQ(log(), "SW_P_CFF_LR\nSW_P_CFF_H: Unexpected RBA LVDS PLL Bit: FOO1, BAR\n");
  EXPECT_EQ(report_texts(), std::vector<std::string>{lvds("FOO1", "BAR")});
  EXPECT_FALSE(read_one(TB_READER, "SW_P_CFF_TB", 9001, "FOO2", "BAR"));
  EXPECT_EQ(log(), "SW_P_CFF_TB\nSW_P_CFF_V: Unexpected RBA LVDS PLL Bit: FOO2, BAR\n");
  // An index out of range is reported without a log line.
  EXPECT_FALSE(read_one(LR_READER, "SW_P_CFF_LR", 9002, "CR_IN40", "INV"));
  EXPECT_EQ(log(), "SW_P_CFF_LR\n");
}

TEST_F(PllReadTest, ReadersTakeTheirRunAndStopAtAnotherCffName) {
  build_bromix(48);
  // The first line is not the reader's: only the banner.
  EXPECT_TRUE(read(VESKA_READER, line("IOH_CFF", 1, "A", "B")));
  EXPECT_EQ(log(), "P_CFF\n");
  EXPECT_EQ(m_parser->get_cff_name(), "IOH_CFF");
  EXPECT_TRUE(read(TB_READER, line("SW_P_CFF_LR", 1, "CR_PLLEN", "EN")));
  EXPECT_EQ(log(), "SW_P_CFF_TB\n");
  EXPECT_EQ(m_parser->get_cff_name(), "SW_P_CFF_LR");
  // A run, then the next reader's line; the whole name is compared.
  EXPECT_TRUE(read(LR_READER, line("SW_P_CFF_LR", 11, "CR_PLLEN", "EN") + line("SW_P_CFF_LR", 12, "CR_T0", "T") +
                                  line("SW_P_CFF_TB", 13, "CR_PLLEN", "EN")));
  EXPECT_EQ(writes_at(11), (std::vector<WRITE>{{LVDS, 689, -1, 0}}));
  EXPECT_EQ(writes_at(12), (std::vector<WRITE>{{LVDS, 831, -1, 0}}));
  EXPECT_TRUE(writes_at(13).empty());
  EXPECT_EQ(m_parser->get_cff_name(), "SW_P_CFF_TB");
  // The second reader is called directly with the same file and parser, as read() would replace
  // both. It finds the line that the first reader stopped at, which proves that the line was
  // looked at but not consumed.
  EXPECT_FALSE(m_builder.read_bromix_rba_cff_pll_v(*m_file, m_parser.get(), m_die.get()));
  EXPECT_EQ(writes_at(13), (std::vector<WRITE>{{GENERAL, 689, -1, 0}}));
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(PllReadTest, VeskaReaderStopsAtALongerCffName) {
  build_veska(&m_other_owner);
  // SW_P_CFF is the beginning of SW_P_CFF_LR, so a comparison of the beginning alone would take
  // the second line as a VESKA one and record address 22.
  EXPECT_TRUE(read(VESKA_READER, line("SW_P_CFF", 21, "CR_PLLEN", "EN") + line("SW_P_CFF_LR", 22, "CR_T0", "T")));
  EXPECT_EQ(writes_at(21), (std::vector<WRITE>{{LVDS, 689, -1, 0}}));
  EXPECT_TRUE(writes_at(22).empty());
  EXPECT_EQ(m_parser->get_cff_name(), "SW_P_CFF_LR");
}

// Every SW_P_CFF bit of a VESKA PLL: every mux bit of every PLL group that the lines set
// is set exactly once, and nothing is reported.
TEST_F(PllReadTest, AFullVeskaPllSectionSetsEveryBitWithoutAReport) {
  build_veska(&m_other_owner);
  std::ifstream in(std::string(FABGEN_TEST_DATA_DIR) + "/pll/veska_pll_cff.rba");
  ASSERT_TRUE(in.good());
  std::stringstream text;
  text << in.rdbuf();
  // The file and the parser are set up by hand here. The section name and the first CFF prefix
  // have to be read before the reader is called, because it expects the parser to stand at the
  // first line.
  m_file = std::make_unique<FABGEN_RBA_FILE>();
  m_file->open_text(text.str());
  m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&dev().basic_info, &dev().die_info, 0, 0, 0);
  ASSERT_TRUE(m_parser->read_section_name(*m_file));
  ASSERT_TRUE(m_parser->read_rba_cff_prefix(*m_file));
  EXPECT_FALSE(m_builder.read_veska_rba_cff_pll(*m_file, m_parser.get(), m_die.get()));
  EXPECT_TRUE(m_file->get_end_flag());
  EXPECT_TRUE(report_texts().empty());
  // A multiset keeps repeated addresses, so its size counts recorded cells, and the comparison
  // with a plain set at the end shows whether an address was recorded twice.
  std::multiset<int> addresses;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_CALC* calc = m_die->get_arch_group(i)->cast_to_calc();
    if (calc == nullptr) continue;
    for (const int v : mux_values(calc->get_mux(0, 0))) {
      // An entry of -1 is one that no line has set, so this check asks for a complete section: no
      // bit of a CALC group may be left over.
      EXPECT_NE(v, -1) << "group " << calc->get_type() << " index " << calc->get_index();
      addresses.insert(v);
    }
  }
  EXPECT_EQ(defaults_at(40000 + 291), (std::vector<DEFAULT_BIT>{{LVDS, true}}));
  // This address belongs to the default bit and stands in no mux, so the loop above can't find it.
  // With it the total is 335 mux bits + 1 = 336.
  addresses.insert(40000 + 291);
  // 336 lines, each at its own address, each recorded once.
  EXPECT_EQ(addresses.size(), 336u);
  EXPECT_EQ(std::set<int>(addresses.begin(), addresses.end()).size(), 336u);
}

// A die built for its logic blocks alone has no PLL groups or block description: the
// lines write nothing and report nothing.
TEST_F(PllReadTest, LogicBlockOnlyDieTakesNothing) {
  // Only an empty die is made, with no block description and no call of a build function. The
  // readers thus meet missing groups and, for CR_SO2 and CR_SEL7, a missing block to attach a
  // default bit to.
  set_family(48);
  wire_builder(nullptr);
  new_die();
  const std::string lines = line("SW_P_CFF", 1, "CR_SO2", "SO") + line("SW_P_CFF", 2, "RHI3", "COUNTER_C1") +
                            line("SW_P_CFF", 3, "CR_IN7", "INV") + line("SW_P_CFF", 4, "CR_PLLEN", "EN");
  EXPECT_FALSE(read(VESKA_READER, lines));
  EXPECT_FALSE(read(TB_READER, line("SW_P_CFF_TB", 5, "CR_SEL1", "DLLMUX") +
                                   line("SW_P_CFF_TB", 6, "CR_SEL7", "EXTCLKMUX") +
                                   line("SW_P_CFF_TB", 7, "CR3HI2", "COUNTER_C3")));
  EXPECT_FALSE(read(LR_READER, line("SW_P_CFF_LR", 8, "CR_IN14", "INV") + line("SW_P_CFF_LR", 9, "CR_SO2", "SO")));
  EXPECT_TRUE(report_texts().empty());
  EXPECT_TRUE(m_die->get_default_groups().empty());
  EXPECT_EQ(m_die->get_num_arch_groups(), 0u);
}

// Every entry of every mux of every group (each instance and slot), in die order, and the
// addresses of the default bits: what a line that writes nothing leaves unchanged.
std::vector<std::vector<int>> die_entries(ASMDB_DIE* die) {
  // Unlike writes_at, this takes in the STD groups and each instance and slot, so two equal
  // snapshots leave no unseen place in a mux where an address was added or replaced.
  std::vector<std::vector<int>> out;
  for (unsigned i = 0; i < die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = die->get_arch_group(i);
    ASMDB_ARCH_GROUP_MUXED* muxed =
        g->cast_to_calc() != nullptr ? static_cast<ASMDB_ARCH_GROUP_MUXED*>(g->cast_to_calc()) : g->cast_to_std();
    if (muxed == nullptr) continue;
    for (unsigned instance = 0; instance < muxed->get_num_instances(); ++instance)
      for (unsigned slot = 0; slot < muxed->get_num_mux_slots(); ++slot)
        out.push_back(mux_values(muxed->get_mux(instance, slot)));
  }
  // The default addresses form the last row, which is added even when empty, so a new default bit
  // makes two snapshots differ.
  std::vector<int> defaults;
  for (const ASMDB_DEFAULT_GROUP* d : die->get_default_groups())
    if (const auto* bit = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(d)) defaults.push_back(bit->get_address());
  out.push_back(defaults);
  return out;
}

// The counter of a VESKA delay-chain line is the whole number after "COUNTER_C": "COUNTER_C12"
// is counter 12, not C1's chain. A counter past the chains that begins with a chain's digit
// would be read as that chain's: it is reported and writes nothing; the other counters the
// field name holds are written as usual. A counter past the chains that names none of them
// (C5, the one such lines name, C6, C50) carries nothing and is not reported (VeskaBitRules).
TEST_F(PllReadTest, DelayChainCounterIsTheWholeNumberAfterItsName) {
  build_veska(&m_other_owner);
  // The first digit picks the chain and the whole number must then agree with it. In COUNTER_C01
  // the digit 0 picks chain 0 but the number is 1, so it is reported; COUNTER_C00 agrees and is
  // recorded in 812. COUNTER_C50 begins with 5, which is no chain, and is silent, as is a number
  // too large for an int. Each counter in a field is judged by itself.
  const std::vector<BIT_CASE> cases = {
      {"RDLY2", "COUNTER_C12", {}, {VESKA_COUNTER}, {}},
      {"RDLY4", "COUNTER_C10", {}, {VESKA_COUNTER}, {}},
      {"RDLY0", "COUNTER_C49", {}, {VESKA_COUNTER}, {}},
      {"RDLY3", "COUNTER_C05", {}, {VESKA_COUNTER}, {}},
      {"RDLY3", "COUNTER_C5", {}, {}, {}},
      {"RDLY1", "COUNTER_C6", {}, {}, {}},
      {"RDLY2", "COUNTER_C50", {}, {}, {}},
      {"RDLY3", "COUNTER_C99999999999", {}, {}, {}},
      // Read as C0's chain by its first digit, but the number is 1.
      {"RDLY1", "COUNTER_C01", {}, {VESKA_COUNTER}, {}},
      {"RDLY1", "COUNTER_C00", {{LVDS, 812, -1, 1}}, {}, {}},
      {"RDLY2", "COUNTER_C1_COUNTER_C3", {{LVDS, 813, -1, 2}, {LVDS, 815, -1, 2}}, {}, {}},
      // The M chain of the line is written; the counter past the chains is not.
      {"RDLY2", "COUNTER_M_COUNTER_C12", {{LVDS, 810, -1, 2}}, {VESKA_COUNTER}, {}},
      {"RDLY2", "COUNTER_C13_COUNTER_C4", {{LVDS, 816, -1, 2}}, {VESKA_COUNTER}, {}},
      // No number names no counter.
      {"RDLY1", "COUNTER_C", {}, {}, {}},
      {"RDLY1", "COUNTER_CX1", {}, {}, {}},
  };
  run(VESKA_READER, "SW_P_CFF", cases);
}

// The line of the report: "RDLY2 COUNTER_C12" after the example's C1 line leaves the C1 chain's
// bit 2, and every other entry of the die, as they were.
TEST_F(PllReadTest, ACounterPastTheDelayChainsLeavesTheDieAsItWas) {
  build_veska(&m_other_owner);
  EXPECT_FALSE(read(VESKA_READER, line("SW_P_CFF", 40261, "RDLY2", "COUNTER_C1") +
                                      line("SW_P_CFF", 40262, "RDLY2", "COUNTER_C2") +
                                      line("SW_P_CFF", 40263, "RDLY2", "COUNTER_M")));
  ASSERT_TRUE(report_texts().empty());
  // The snapshot is taken after the three valid lines and before the line in question. The chains
  // then hold real addresses, so a replaced entry is noticed and not only a newly filled one.
  const std::vector<std::vector<int>> before = die_entries(m_die.get());
  EXPECT_FALSE(read(VESKA_READER, line("SW_P_CFF", 40264, "RDLY2", "COUNTER_C12")));
  EXPECT_EQ(die_entries(m_die.get()), before);
  // If COUNTER_C12 were taken for C1, bit 2 of group 813 would now hold 40264 and this search for
  // 40261 would find nothing.
  EXPECT_EQ(writes_at(40261), (std::vector<WRITE>{{LVDS, 813, -1, 2}}));
  EXPECT_EQ(report_texts(), std::vector<std::string>{VESKA_COUNTER});
  EXPECT_EQ(report_paths(), std::vector<std::string>{BROMIX_PLL_PATH});
}

// The BROMIX chains of the output counters: a chain is a "CR<k>DLY" of the name. A name with
// none of them ("CR10DLY", never C1's, or "CR01DLY") names no chain and, as "CR7DLY" to "CR9DLY"
// on a left/right PLL, is consumed without a write or a report.
TEST_F(PllReadTest, CounterDelayChainNumbersAreReadWhole) {
  build_bromix(48);
  // The number must be followed at once by DLY and have no leading zero. CR12DLY3 is dropped
  // although its field names COUNTER_C1, because the field doesn't choose the chain here.
  run(LR_READER, "SW_P_CFF_LR",
      {
          {"CR6DLY4", "COUNTER_C6", {{LVDS, 818, -1, 4}}, {}, {}},
          {"CR01DLY2", "COUNTER_C1", {}, {}, {}},
          {"CR9DLY0", "COUNTER_C9", {}, {}, {}},
          {"CR10DLY2", "COUNTER_C10", {}, {}, {}},
          {"CR12DLY3", "COUNTER_C1", {}, {}, {}},
          {"CR64DLY0", "COUNTER_C6", {}, {}, {}},
          // Digits not followed by "DLY" name no chain.
          {"CR1XDLY2", "COUNTER_C1", {}, {}, {}},
      });
  // run() starts again at address 7001. On the same die the first case of the second table would
  // also find the CR6DLY4 bit that the first table recorded at that address, so a new die is
  // needed.
  fresh();
  build_bromix(48);
  run(TB_READER, "SW_P_CFF_TB",
      {
          {"CR9DLY3", "COUNTER_C9", {{GENERAL, 821, -1, 3}}, {}, {}},
          {"CR09DLY1", "COUNTER_C9", {}, {}, {}},
          {"CR10DLY1", "COUNTER_C10", {}, {}, {}},
          {"CR19DLY4", "COUNTER_C1", {}, {}, {}},
      });
}

// The same counters in the engine's form without block description (GLEVOR): STD groups, one
// instance per PLL, reports on the caller's path.
class StdPllDelayChainTest : public PllTest {
 protected:
  static constexpr const char* kCallerPath = "db/fabgen3/fabgen3_glevor_pll";
  // The base set-up comes first, as the die needs it. The groups are made for two PLLs, which
  // gives the lines a valid instance 1, and the reports are cleared so that each test starts with
  // none.
  void SetUp() override {
    PllTest::SetUp();
    new_die();
    fabgen3_build_std_pll_groups(m_die.get(), 2, B(LVDS), FABGEN3_STD_PLL_DELAYS);
    MSG_INTERNAL_ERROR::clear_reports();
  }
  // Reads one "P_CFF" line at the address for PLL instance 1.
  void read_line(int address, const std::string& bit, const std::string& owner) {
    m_file = rba_text("$CFF\nP_CFF 0 1 0 1 0 " + std::to_string(address) + " " + bit + " " + owner + "\n");
    m_parser = parser_at_first_line(*m_file, &dev().basic_info, &dev().die_info, true);
    // Bit and owner are passed as arguments although they also stand in the text of the line. The
    // instance is 1 and not 0, so a record that ignores the instance shows up in the expected
    // places.
    fabgen3_read_std_pll_bit(m_parser.get(), m_die.get(), bit, owner, 1, B(LVDS), kCallerPath);
  }
};

TEST_F(StdPllDelayChainTest, CounterIsTheWholeNumberAfterItsName) {
  const char* const kCounter = "(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_COUNTER_VESKA_MAX)";
  struct CASE {
    const char* bit;
    const char* owner;
    std::vector<std::string> places;
    std::vector<std::string> reports;
  };
  // A place is written as type:index:block type@instance/bit, so "813:-1:42@1/2" is bit 2 of group
  // 813 in instance 1. The rule is that of the VESKA reader: C40 and C04 begin with a chain's
  // digit but have another number and are reported, while C512 begins with 5 and is silent.
  const CASE cases[] = {
      {"CRRDLY2", "COUNTER_C1", {"813:-1:42@1/2"}, {}},
      {"CRRDLY2", "COUNTER_C12", {}, {kCounter}},
      {"CRRDLY4", "COUNTER_C40", {}, {kCounter}},
      {"CRRDLY4", "COUNTER_C05", {}, {kCounter}},
      // Past the chains and naming none of them: consumed silently.
      {"CRRDLY0", "COUNTER_C7", {}, {}},
      {"CRRDLY3", "COUNTER_C5", {}, {}},
      {"CRRDLY3", "COUNTER_C512", {}, {}},
      {"CRRDLY1", "COUNTER_C04", {}, {kCounter}},
      {"CRRDLY3", "COUNTER_N_COUNTER_C21", {"811:-1:42@1/3"}, {kCounter}},
      {"CRRDLY1", "COUNTER_X", {}, {}},
  };
  int address = 9000;
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.bit) + " " + c.owner);
    // The reports are cleared before each line, so the comparison below sees those of one case
    // only.
    MSG_INTERNAL_ERROR::clear_reports();
    read_line(++address, c.bit, c.owner);
    // places_of is used because the groups of this form are STD, which writes_at passes over.
    EXPECT_EQ(places_of(*m_die, address), c.places);
    EXPECT_EQ(report_texts(), c.reports);
    for (const std::string& path : report_paths()) EXPECT_EQ(path, kCallerPath);
  }
}

TEST_F(StdPllDelayChainTest, ACounterPastTheChainsLeavesTheDieAsItWas) {
  read_line(60009, "CRRDLY2", "COUNTER_C1");
  read_line(60010, "CRRDLY2", "COUNTER_N");
  ASSERT_TRUE(report_texts().empty());
  // The snapshot includes instance 1, where the two lines above were recorded, so a C12 line taken
  // for C1 would show as a changed entry in group 813.
  const std::vector<std::vector<int>> before = die_entries(m_die.get());
  read_line(60011, "CRRDLY2", "COUNTER_C12");
  EXPECT_EQ(die_entries(m_die.get()), before);
  EXPECT_EQ(places_of(*m_die, 60009), std::vector<std::string>{"813:-1:42@1/2"});
  EXPECT_EQ(report_texts().size(), 1u);
  EXPECT_EQ(report_paths(), std::vector<std::string>{kCallerPath});
}

}  // namespace
