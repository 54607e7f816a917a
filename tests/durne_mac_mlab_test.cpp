// The DURNE DSP (MAC) and memory-LAB (MLAB) block builders: the groups and default settings of
// each block (census, mux shapes, progress log), the "$CRAM" readers as case tables (the DSP
// token table with its register, signal and data-invert tables; the MLAB tokens), the chain
// contract, lookups that find no group, and the faults the readers mend (a setting past its
// mux, a name too short for its letter, a RAM slot past the content).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_durne_mac.h"
#include "fabgen3_durne_mlab.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// The builder path that a report record carries. reports() compares each record's path with the
// one for the block under test, so a report raised under another path fails the test even when its
// text is the expected one.
const char* const MAC_PATH = "db/fabgen3/fabgen3_durne_mac";
const char* const MLAB_PATH = "db/fabgen3/fabgen3_durne_mlab";
// The reader reports a number out of range with the text of the failed condition, so these strings
// must match it character for character. In the tables RANGE_1 goes with the two-setting muxes,
// RANGE_3 with the four-setting ones, and RANGE_4 with names whose number picks a group rather
// than a setting.
const std::string RANGE_1 = "func_index >= 0 && func_index <= 1";
const std::string RANGE_3 = "func_index >= 0 && func_index <= 3";
const std::string RANGE_4 = "func_index >= 0 && func_index <= 4";

// Lets the plain type numbers of the expectation tables be passed to the group finders, which take
// the enum.
ASMDB_ARCH_GROUP_TYPE type_of(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// Where a line's bit went: (type, index, setting), setting -1 for a DUMB group's plain bit.
using WRITE = std::tuple<int, int, int>;

// Runs one block builder on a small die and finds out where the addresses went. A test calls
// build() first, because the reader writes into that die's groups, then read() with the bit lines,
// and then compares writes_of() and reports() with what it expects. read() keeps the die, so
// several reads after one build() add to the same groups. Base members are reached through this->
// because the base class depends on the template parameter.
template <class BUILDER>
class DurneBlockTest : public BUILDER_TEST<BUILDER> {
 protected:
  // Chooses between the two blocks for the whole fixture: any builder other than the MAC one is
  // treated as the MLAB one. A third block would need more than this flag, since the block number,
  // line prefix, report path and calls below hang on it.
  static constexpr bool IS_MAC = std::is_same<BUILDER, FABGEN3_DURNE_MAC_BUILDER>::value;
  static constexpr int BLOCK = IS_MAC ? 40 : 22;
  static ASMDB_ARCH_GROUP_BLOCK_TYPE block() { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(BLOCK); }
  static const char* prefix() { return IS_MAC ? "DURNE_MAC" : "DURNE_MLAB"; }

  // A die with the block's description, and (unless `groups` is false) its groups; the build's
  // log and reports are kept.
  void build(bool groups = true) {
    // Each call replaces the die, so addresses placed for an earlier case cannot turn up in a
    // later writes_of(). Replacing the die also makes group pointers taken from the former one
    // unusable, and m_info is set anew in the next step.
    this->m_die.reset(MEM_NEW("TEST", "tests/durne_mac_mlab_test", ASMDB_DIE, 0u, false, 2u, 0u, 0u));
    m_info = MEM_NEW("TEST", "tests/durne_mac_mlab_test", ASMDB_BLOCK_INFO, block(), 1u);
    this->m_die->add_block_info(m_info);
    // Clearing comes after the die and block description are made and before the groups are, so
    // what a test then sees comes from the group building and from later reads. read() itself has
    // no such clearing of reports: one raised during the build would show up among the reader's.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    // Leaves a die that knows the block but has no groups, for the tests in which every lookup of
    // the reader finds nothing.
    if (!groups) return;
    if constexpr (IS_MAC)
      this->m_builder.build_mac_groups(this->m_die.get(), m_info);
    else
      this->m_builder.build_mlab_groups(this->m_die.get(), m_info);
  }
  // Reads "$CRAM", the text, then "$CFF" (unless `last`); answers the reader's result.
  bool read(const std::string& lines, bool last = false) {
    // The lines must bring their own line ends, since "$CFF" is joined straight on. With `last`
    // the text stops after the final bit line, so the reader meets the end of the file instead of
    // another section; both endings are expected to give false.
    this->m_file = rba_text("$CRAM\n" + lines + (last ? "" : "$CFF\n"));
    // The file and parser are kept as members so that a test can ask, after the reader returns,
    // which prefix or section name the parser stopped on.
    this->m_parser = parser_at_first_line(*this->m_file, &this->m_device.basic_info, &this->m_device.die_info);
    // True means that a line of another block is waiting in the section, and false that the
    // section or the file has ended. The tests of the chain contract rest on this difference.
    return call_reader();
  }
  // The call must stay under `if constexpr`: the branch not taken is not instantiated, so each
  // builder needs just its own reader method. A plain `if` would not compile for either builder.
  bool call_reader() {
    if constexpr (IS_MAC)
      return this->m_builder.read_rba_cram_mac(*this->m_file, this->m_parser.get(), this->m_die.get());
    else
      return this->m_builder.read_rba_cram_mlab(*this->m_file, this->m_parser.get(), this->m_die.get());
  }
  static std::string bit_line(const std::string& name, int address) { return cram(prefix(), address, name); }

  // Every place of the block's groups that holds `value`.
  std::set<WRITE> writes_of(int value) const {
    // A set, so expectations do not depend on the order of the groups. Finding every holder,
    // rather than looking at the expected place alone, also catches an address written to a second
    // place. Unset bits hold -1, so searching for -1 would return nearly the whole die.
    std::set<WRITE> out;
    for (unsigned i = 0; i < this->m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = this->m_die->get_arch_group(i);
      const int type = static_cast<int>(g->get_type());
      if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
        // Looking at bit 0 is enough here, because the census tests check that the DUMB groups
        // have a count of 1. A group with more bits would need a loop, or writes to the others
        // would go unseen.
        if (d->get_bit_value(0) == value) out.insert({type, g->get_index(), -1});
      } else if (auto* m = dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(g)) {
        // Just the mux of instance 0, slot 0 is searched, which fits groups with one instance and
        // one slot. The position in the mux is the setting: after RRND3 is read at address 77, the
        // four-entry mux of type 2189 holds 77 in entry 3, which gives {2189, 0, 3}.
        const std::vector<int> v = mux_values(m->get_mux(0, 0));
        for (std::size_t k = 0; k < v.size(); ++k)
          if (v[k] == value) out.insert({type, g->get_index(), static_cast<int>(k)});
      }
    }
    return out;
  }
  // The reports, each checked to carry the builder's path.
  static std::vector<std::string> reports() {
    // The path check does not stop the test, so the texts are still returned and compared even
    // when a path differs; the text is printed to tell which report it was.
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      EXPECT_EQ(r.path, IS_MAC ? MAC_PATH : MLAB_PATH) << r.text;
    return report_texts();
  }

  // Points to the description handed to the current die and changes with each build(). The census
  // compares it with the pointer that the CALC groups hold, so it has to be the same object and
  // not an equal one.
  ASMDB_BLOCK_INFO* m_info = nullptr;
};

using DurneMacTest = DurneBlockTest<FABGEN3_DURNE_MAC_BUILDER>;
using DurneMlabTest = DurneBlockTest<FABGEN3_DURNE_MLAB_BUILDER>;

// The default settings: (type, index, setting) in the order added.
std::vector<WRITE> defaults(const ASMDB_DIE& die) {
  // Default groups that are not mux settings are passed over, so these lists say nothing about
  // other kinds. The vector keeps the order of addition, and the comparisons therefore check that
  // order too.
  std::vector<WRITE> out;
  for (const ASMDB_DEFAULT_GROUP* g : die.get_default_groups())
    if (auto* d = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(g))
      out.emplace_back(static_cast<int>(d->get_group()->get_type()), d->get_group()->get_index(), d->get_setting());
  return out;
}

// A read case: a bit name, where its line's address goes, what is reported.
struct READ_CASE {
  // Used whole as the last field of the line, so a case may put other text before or after a known
  // name to test how names are matched.
  std::string name;
  // Empty when the address must land nowhere. A case with both this and `reports` empty is
  // meaningful: the name is accepted and its number passes the range test, but no group exists for
  // it, as with RPICE4.
  std::set<WRITE> writes;
  std::vector<std::string> reports;
};

// ---------------------------------------------------------------- DSP build phase

TEST_F(DurneMacTest, CensusOfGroupsMuxesAndDefaults) {
  build();
  EXPECT_TRUE(report_texts().empty());
  // The total is 75 CALC groups and 156 DUMB groups, checked again by kind after the loop.
  ASSERT_EQ(m_die->get_num_arch_groups(), 231u);
  // (type, number of groups) in creation order: all indices of a type before the next type.
  std::vector<std::pair<int, int>> runs;
  std::set<int> calc_types, dumb_types;
  unsigned num_calc = 0, num_dumb = 0;
  std::map<int, std::vector<int>> indices;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
    const int type = static_cast<int>(g->get_type());
    EXPECT_EQ(g->get_block_type(), block());
    // A new run starts whenever the type differs from the previous group's. If a type came back
    // later it would get a second entry, so comparing `runs` checks both the counts and that the
    // groups of a type are created together.
    if (runs.empty() || runs.back().first != type) runs.emplace_back(type, 0);
    ++runs.back().second;
    // Kept in creation order and not sorted, because for type 2144 the order of the indices is
    // itself part of what is checked.
    indices[type].push_back(g->get_index());
    if (ASMDB_ARCH_GROUP_CALC* c = g->cast_to_calc()) {
      ++num_calc;
      calc_types.insert(type);
      EXPECT_EQ(c->get_block_info(), m_info);
      EXPECT_EQ(c->get_num_instances(), 1u);
      EXPECT_EQ(c->get_num_mux_slots(), 1u);
      EXPECT_EQ(c->get_position_mux(), nullptr);
      EXPECT_EQ(c->get_index_mux(), nullptr);
      EXPECT_EQ(c->get_aux_mux(0), nullptr);
      EXPECT_EQ(c->get_selection_mux(0), nullptr);
      const ASMDB_MUX* mux = c->get_mux(0, 0);
      ASSERT_NE(mux, nullptr);
      EXPECT_EQ(mux->get_kind(), ASMDB_MUX_KIND_ENCODED);
      // The size must match the numbers that the reader accepts. The six two-entry types are those
      // set by the RIPS, ROPS and RPLS names with settings 0 and 1, and 2189 and 2190 are those
      // set by RRND and RSAT with 0 to 3. Any other CALC group has one entry, which is why its
      // writes appear as setting 0.
      const unsigned size = type == 2153 || type == 2158 || type == 2169 || type == 2172 || type == 2163 || type == 2165
                                ? 2u
                            : type == 2189 || type == 2190 ? 4u
                                                           : 1u;
      // Before any line is read, each entry holds -1, the mark of a bit without an address.
      EXPECT_EQ(mux_values(mux), std::vector<int>(size, -1)) << type;
    } else {
      // A group that is not CALC has to be DUMB; a third kind stops the test here instead of being
      // counted wrongly.
      ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb();
      ASSERT_NE(d, nullptr);
      ++num_dumb;
      dumb_types.insert(type);
      EXPECT_TRUE(d->get_flag());
      EXPECT_EQ(d->get_count(), 1u);
    }
  }
  EXPECT_EQ(num_calc, 75u);
  EXPECT_EQ(calc_types.size(), 47u);
  EXPECT_EQ(num_dumb, 156u);
  // These four types make up the 156 DUMB groups: 2 of 2062, 2 of 2064, 8 of 2144 and 144 of 2141.
  // In the reader tables their writes carry -1 in place of a setting.
  EXPECT_EQ(dumb_types, (std::set<int>{2062, 2064, 2144, 2141}));
  using R = std::pair<int, int>;
  // There are 51 runs, which is the 47 CALC types plus the 4 DUMB ones. Moving a build step
  // changes this list even if the same groups result.
  EXPECT_EQ(runs, (std::vector<R>{R{2193, 1}, R{2188, 2}, R{2187, 2}, R{2195, 1}, R{2198, 1}, R{2072, 1}, R{2073, 1},
                                  R{2075, 2}, R{2076, 2}, R{2079, 1}, R{2080, 1}, R{2071, 2}, R{2153, 2}, R{2158, 2},
                                  R{2093, 1}, R{2094, 1}, R{2095, 1}, R{2096, 1}, R{2097, 1}, R{2098, 1}, R{2169, 2},
                                  R{2172, 2}, R{2082, 2}, R{2083, 1}, R{2084, 1}, R{2087, 2}, R{2086, 2}, R{2091, 1},
                                  R{2092, 1}, R{2163, 2}, R{2165, 2}, R{2199, 2}, R{2189, 1}, R{2190, 1}, R{2192, 2},
                                  R{2191, 1}, R{2053, 4}, R{2054, 4}, R{2055, 4}, R{2062, 2}, R{2064, 2}, R{2056, 2},
                                  R{2059, 1}, R{2065, 1}, R{2058, 1}, R{2066, 1}, R{2057, 1}, R{2144, 8}, R{2141, 144},
                                  R{2150, 2}, R{2148, 2}}));
  // Type 2144 is created with the even indices first and the odd ones after. The default settings
  // below follow the same order, while the reader picks the index from the letter, A being 0 and H
  // being 7.
  EXPECT_EQ(indices[2144], (std::vector<int>{0, 2, 4, 6, 1, 3, 5, 7}));
  // Type 2141 is created in plain rising order. The reversed runs of 18 seen in the reader tables
  // therefore come from the reader's mapping, not from the way the groups are made.
  std::vector<int> ascending(144);
  for (int i = 0; i < 144; ++i) ascending[i] = i;
  EXPECT_EQ(indices[2141], ascending);
  EXPECT_EQ(indices[2053], (std::vector<int>{0, 1, 2, 3}));
  // Indices stop at 3 for these types although the reader's range test admits 4. The missing group
  // is what makes RPICE4, RPICLK4 and RPICLR4 end without a write or a report.
  for (int type : {2053, 2054, 2055})
    EXPECT_EQ(fabgen_find_arch_group_calc(m_die.get(), type_of(type), 4, block()), nullptr) << type;
  // Setting 1, in the order of their groups.
  EXPECT_EQ(defaults(*m_die),
            (std::vector<WRITE>{WRITE{2195, 0, 1}, WRITE{2062, 0, 1}, WRITE{2062, 1, 1}, WRITE{2064, 0, 1},
                                WRITE{2064, 1, 1}, WRITE{2065, 0, 1}, WRITE{2066, 0, 1}, WRITE{2144, 0, 1},
                                WRITE{2144, 2, 1}, WRITE{2144, 4, 1}, WRITE{2144, 6, 1}, WRITE{2144, 1, 1},
                                WRITE{2144, 3, 1}, WRITE{2144, 5, 1}, WRITE{2144, 7, 1}}));
}

// Pins the build log line by line. It has 76 lines for 231 groups, so lines and groups do not
// match one to one, and repeated lines count. The comparison is exact: the blank after
// MAC_ROW_DATA_INVERT_VX and the one before MAC_ROW_PREG_DATA_VX are part of the expected text and
// must not be trimmed.
TEST_F(DurneMacTest, ProgressLog) {
  build();
  const std::vector<std::string> expected = {"MAC_SECOND_LEVEL_SUB",
                                             "MAC_ASYMMETRIC_SAT 0",
                                             "MAC_ASYMMETRIC_SAT 1",
                                             "MAC_BIAS_ROUND 0",
                                             "MAC_BIAS_ROUND 1",
                                             "MAC_CHAININZERO",
                                             "MAC_CASCADE_DELAY",
                                             "MAC_IREG_ZERO_ACC 0",
                                             "MAC_IREG_LOOPZERO 0",
                                             "MAC_IREG_SATAC 0",
                                             "MAC_IREG_SATAC 1",
                                             "MAC_IREG_ROUNDAC 0",
                                             "MAC_IREG_ROUNDAC 1",
                                             "MAC_IREG_SHFTR 0",
                                             "MAC_IREG_ROTATE 0",
                                             "MAC_IREG_SIGN 0",
                                             "MAC_IREG_SIGN 1",
                                             "MAC_ROW_ISELECT_CLK",
                                             "MAC_ROW_ISELECT_CLK",
                                             "MAC_ROW_ISELECT_CLR",
                                             "MAC_ROW_ISELECT_CLR",
                                             "MAC_OREG_LOOPZERO 0",
                                             "MAC_OREG_ZERO_CHAINOUT 0",
                                             "MAC_ROW_OREG_ROUNDAC",
                                             "MAC_ROW_OREG_SATAC",
                                             "MAC_ROW_OREG_SHFTR",
                                             "MAC_ROW_OREG_ROTATE",
                                             "MAC_ROW_OSELECT_CLK",
                                             "MAC_ROW_OSELECT_CLK",
                                             "MAC_ROW_OSELECT_CLR",
                                             "MAC_ROW_OSELECT_CLR",
                                             "MAC_PREG_SIGN 0",
                                             "MAC_PREG_SIGN 1",
                                             "MAC_PREG_ZERO_ACC 0",
                                             "MAC_PREG_LOOPZERO 0",
                                             "MAC_PREG_SATAC 0",
                                             "MAC_PREG_SATAC 1",
                                             "MAC_PREG_ROUNDAC 0",
                                             "MAC_PREG_ROUNDAC 1",
                                             "MAC_PREG_SHFTR 0",
                                             "MAC_PREG_ROTATE 0",
                                             "MAC_ROW_PSELECT_CLK",
                                             "MAC_ROW_PSELECT_CLK",
                                             "MAC_ROW_PSELECT_CLR",
                                             "MAC_ROW_PSELECT_CLR",
                                             "MAC_ROUND_POS",
                                             "MAC_SAT_POS",
                                             "MAC_FIRST_LEVEL_SUB",
                                             "MAC_FIRST_LEVEL_SUB",
                                             "MAC_SYMSAT_POS_SEL",
                                             "MAC_CE_INVERT 0",
                                             "MAC_CE_INVERT 1",
                                             "MAC_CE_INVERT 2",
                                             "MAC_CE_INVERT 3",
                                             "MAC_CLK_INVERT 0",
                                             "MAC_CLK_INVERT 1",
                                             "MAC_CLK_INVERT 2",
                                             "MAC_CLK_INVERT 3",
                                             "MAC_CLR_INVERT 0",
                                             "MAC_CLR_INVERT 1",
                                             "MAC_CLR_INVERT 2",
                                             "MAC_CLR_INVERT 3",
                                             "MAC_SIGN_INVERT 0",
                                             "MAC_SIGN_INVERT 1",
                                             "MAC_ZERO_CHAINOUT_INVERT 0",
                                             "MAC_ROTATE_INVERT 0",
                                             "MAC_LOOPZERO_INVERT 0",
                                             "MAC_SHFTR_INVERT 0",
                                             "MAC_ZERO_ACC_INVERT 0",
                                             "MAC_ROW_IREG_LOWER_DATA_VX",
                                             "MAC_ROW_IREG_LOWER_DATA_VX",
                                             "MAC_ROW_DATA_INVERT_VX ",
                                             "MAC_ROW_OREG_LOWER_DATA_VX",
                                             "MAC_ROW_OREG_LOWER_DATA_VX",
                                             " MAC_ROW_PREG_DATA_VX",
                                             " MAC_ROW_PREG_DATA_VX"};
  // Checks the list itself before it is used. A comma lost between two strings would join them
  // without a compile error and leave 75 entries, which this catches with a clearer message than a
  // mismatch of the whole log.
  ASSERT_EQ(expected.size(), 76u);
  EXPECT_EQ(CERR.get_captured_lines(), expected);
}

// ---------------------------------------------------------------- DSP reader

TEST_F(DurneMacTest, TokenTable) {
  // Each entry is read alone on a new die. Besides one or more names per kind, the table covers
  // what the row sweeps leave out: a bare RIREG with no letter, names that hold two known names, a
  // known name behind other text, and an unknown name.
  const READ_CASE cases[] = {
      // Fixed groups, setting 0.
      {"RACCSUB", {WRITE{2193, 0, 0}}, {}},
      {"RASYMSATA", {WRITE{2188, 0, 0}}, {}},
      {"RASYMSATB", {WRITE{2188, 1, 0}}, {}},
      {"RBIASRNDA", {WRITE{2187, 0, 0}}, {}},
      {"RBIASRNDB", {WRITE{2187, 1, 0}}, {}},
      {"RCHAININZERO", {WRITE{2195, 0, 0}}, {}},
      {"RDELAYREG", {WRITE{2198, 0, 0}}, {}},
      {"ROREGA", {WRITE{2150, 0, 0}}, {}},
      {"ROREGB", {WRITE{2150, 1, 0}}, {}},
      {"RPREGA", {WRITE{2148, 0, 0}}, {}},
      {"RPREGB", {WRITE{2148, 1, 0}}, {}},
      {"RSUBA", {WRITE{2192, 0, 0}}, {}},
      {"RSUBB", {WRITE{2192, 1, 0}}, {}},
      {"RSYMSAT_POS_SEL", {WRITE{2191, 0, 0}}, {}},
      // The register table.
      {"RIDIREG0", {WRITE{2079, 0, 0}}, {}},
      {"RIDIREG3", {WRITE{2075, 1, 0}}, {}},
      {"RIDIREG6", {WRITE{2073, 0, 0}}, {}},
      {"RIDIREG9", {WRITE{2076, 0, 0}}, {}},
      {"RIDIREG10", {}, {"Illegal"}},
      {"RODIREG0", {WRITE{2097, 0, 0}}, {}},
      {"RODIREG5", {WRITE{2095, 0, 0}}, {}},
      {"RODIREG6", {}, {"Illegal RBA bit"}},
      {"RPDIREG2", {WRITE{2082, 1, 0}}, {}},
      {"RPDIREG7", {WRITE{2082, 0, 0}}, {}},
      {"RPDIREG9", {WRITE{2086, 0, 0}}, {}},
      {"RPDIREG10", {}, {"Illegal"}},
      // The signal-invert table.
      {"RPIS0", {WRITE{2062, 0, -1}}, {}},
      {"RPIS11", {WRITE{2064, 1, -1}}, {}},
      {"RPIS21", {WRITE{2056, 1, 0}}, {}},
      {"RPIS31", {WRITE{2065, 0, 0}}, {}},
      {"RPIS50", {WRITE{2057, 0, 0}}, {}},
      {"RPIS2", {}, {"Illegal"}},
      {"RPIS12", {}, {"Illegal"}},
      {"RPIS51", {}, {"Illegal"}},
      // The data inverts: runs of 18 in reverse order.
      {"RPROGINV0", {WRITE{2141, 126, -1}}, {}},
      {"RPROGINV17", {WRITE{2141, 143, -1}}, {}},
      {"RPROGINV18", {WRITE{2141, 108, -1}}, {}},
      {"RPROGINV143", {WRITE{2141, 17, -1}}, {}},
      {"RPROGINV144", {}, {"Illegal index"}},
      // The input-register letter at position 5.
      {"RIREGA", {WRITE{2144, 0, -1}}, {}},
      {"RIREGH", {WRITE{2144, 7, -1}}, {}},
      {"RIREGI", {}, {"Illegal Bit name"}},
      {"RIREG", {}, {"Illegal Bit name"}},
      // The setting from the number.
      {"RIPSCLKA0", {WRITE{2153, 0, 0}}, {}},
      {"RIPSCLKB1", {WRITE{2153, 1, 1}}, {}},
      {"RIPSCLRB1", {WRITE{2158, 1, 1}}, {}},
      {"ROPSCLKA1", {WRITE{2169, 0, 1}}, {}},
      {"ROPSCLRB0", {WRITE{2172, 1, 0}}, {}},
      {"RPLSCLKB1", {WRITE{2163, 1, 1}}, {}},
      {"RPLSCLRA1", {WRITE{2165, 0, 1}}, {}},
      {"RRND3", {WRITE{2189, 0, 3}}, {}},
      {"RSAT0", {WRITE{2190, 0, 0}}, {}},
      // Past the mux: reported, nothing written.
      {"RIPSCLKA2", {}, {RANGE_1}},
      {"ROPSCLRB7", {}, {RANGE_1}},
      {"RRND4", {}, {RANGE_3}},
      {"RSAT9", {}, {RANGE_3}},
      // The group index from the number.
      {"RPICE0", {WRITE{2053, 0, 0}}, {}},
      {"RPICLK3", {WRITE{2054, 3, 0}}, {}},
      {"RPICLR2", {WRITE{2055, 2, 0}}, {}},
      // The range admits 4, but the inverts have groups 0 to 3 only: no group, nothing set.
      {"RPICE4", {}, {}},
      {"RPICE5", {}, {RANGE_4}},
      {"RNCE2", {}, {}},
      {"RNCE5", {}, {RANGE_4}},
      // The first name of the table that the bit name holds decides.
      {"RSUBA_RACCSUB", {WRITE{2193, 0, 0}}, {}},
      {"RPIS31_RPICE", {}, {RANGE_4}},
      {"X_RIPSCLKB1", {WRITE{2153, 1, 1}}, {}},
      // None of the names.
      {"RUNKNOWN3", {}, {"Unsupported DURNE MAC RBA bit"}},
  };
  for (const READ_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    build();
    // The file ends right after the single line, so the reader has no next block to report and
    // answers false, for faulty names as well: a bad name does not change the result.
    EXPECT_FALSE(read(bit_line(c.name, 77), true));
    EXPECT_EQ(writes_of(77), c.writes);
    EXPECT_EQ(reports(), c.reports);
    // An unknown name is both reported and logged. A known name with a bad number is reported but
    // not logged, so the log must stay empty for cases such as RPIS2.
    EXPECT_EQ(CERR.get_captured_lines(), c.name == "RUNKNOWN3"
                                             ? std::vector<std::string>{"DURNE Missing bit support: RUNKNOWN3"}
                                             : std::vector<std::string>{});
    // Nothing else took the address, and no group but the switch's holds the hole marker.
    EXPECT_TRUE(writes_of(-2).empty());
  }
}

// ---------------------------------------------------------------- DSP reader row sweeps

class DurneMacRowsTest : public DurneMacTest {
 protected:
  // Reads every case's line in one file (address 3000 + its place): each address lands where its
  // case says and nowhere else, and the reports come in line order.
  void sweep(const std::vector<READ_CASE>& cases) {
    // One die serves the whole list, so no two cases of a sweep may expect the same place: the
    // later line would replace the address of the earlier one and the earlier check would fail.
    build();
    std::string lines;
    std::vector<std::string> expected_reports;
    for (std::size_t k = 0; k < cases.size(); ++k) {
      // The address tells which case a write belongs to: the third case gets 3002, and finding
      // 3002 anywhere else than in its own expected place is an error.
      lines += bit_line(cases[k].name, 3000 + static_cast<int>(k));
      expected_reports.insert(expected_reports.end(), cases[k].reports.begin(), cases[k].reports.end());
    }
    EXPECT_FALSE(read(lines, true));
    for (std::size_t k = 0; k < cases.size(); ++k) {
      SCOPED_TRACE(cases[k].name);
      EXPECT_EQ(writes_of(3000 + static_cast<int>(k)), cases[k].writes);
    }
    // Reports carry no address, so they are matched by position: the expected texts are joined in
    // the order of the cases. Reordering the cases is harmless as long as each keeps its own
    // reports.
    EXPECT_EQ(reports(), expected_reports);
    // Holds because no sweep contains an unknown name. Such a name adds a log line and belongs in
    // the token table test instead.
    EXPECT_TRUE(log().empty());
  }
};

// The mapping follows no formula, so each row is spelled out. RIDIREG2 and RIDIREG7 go to indices
// 0 and 1 of type 2071, but RIDIREG3 and RIDIREG8 go to indices 1 and 0 of type 2075. The end of
// the range differs as well: RODIREG stops at 5 and the other two at 9, and RODIREG reports a
// longer text.
TEST_F(DurneMacRowsTest, RegisterTableRowByRow) {
  sweep({
      // Register bits, table A, and the first number past it.
      {"RIDIREG0", {WRITE{2079, 0, 0}}, {}}, {"RODIREG0", {WRITE{2097, 0, 0}}, {}},
      {"RPDIREG0", {WRITE{2091, 0, 0}}, {}}, {"RIDIREG1", {WRITE{2080, 0, 0}}, {}},
      {"RODIREG1", {WRITE{2098, 0, 0}}, {}}, {"RPDIREG1", {WRITE{2092, 0, 0}}, {}},
      {"RIDIREG2", {WRITE{2071, 0, 0}}, {}}, {"RODIREG2", {WRITE{2093, 0, 0}}, {}},
      {"RPDIREG2", {WRITE{2082, 1, 0}}, {}}, {"RIDIREG3", {WRITE{2075, 1, 0}}, {}},
      {"RODIREG3", {WRITE{2094, 0, 0}}, {}}, {"RPDIREG3", {WRITE{2087, 1, 0}}, {}},
      {"RIDIREG4", {WRITE{2076, 1, 0}}, {}}, {"RODIREG4", {WRITE{2096, 0, 0}}, {}},
      {"RPDIREG4", {WRITE{2086, 1, 0}}, {}}, {"RIDIREG5", {WRITE{2072, 0, 0}}, {}},
      {"RODIREG5", {WRITE{2095, 0, 0}}, {}}, {"RPDIREG5", {WRITE{2083, 0, 0}}, {}},
      {"RIDIREG6", {WRITE{2073, 0, 0}}, {}}, {"RODIREG6", {}, {"Illegal RBA bit"}},
      {"RPDIREG6", {WRITE{2084, 0, 0}}, {}}, {"RIDIREG7", {WRITE{2071, 1, 0}}, {}},
      {"RODIREG7", {}, {"Illegal RBA bit"}}, {"RPDIREG7", {WRITE{2082, 0, 0}}, {}},
      {"RIDIREG8", {WRITE{2075, 0, 0}}, {}}, {"RODIREG8", {}, {"Illegal RBA bit"}},
      {"RPDIREG8", {WRITE{2087, 0, 0}}, {}}, {"RIDIREG9", {WRITE{2076, 0, 0}}, {}},
      {"RODIREG9", {}, {"Illegal RBA bit"}}, {"RPDIREG9", {WRITE{2086, 0, 0}}, {}},
      {"RIDIREG10", {}, {"Illegal"}},        {"RODIREG10", {}, {"Illegal RBA bit"}},
      {"RPDIREG10", {}, {"Illegal"}},
  });
}

// Valid keys are sparse: 0, 1, 10, 11, 20, 21, 30, 31, 40, 41 and 50, and the 41 others up to 51
// are reported. Within a pair the last digit may pick the index, as in RPIS20 and RPIS21 for type
// 2056, or another type, as in RPIS30 for 2059 and RPIS31 for 2065. Some targets are DUMB bits and
// others muxes, hence -1 in some rows and 0 in others.
TEST_F(DurneMacRowsTest, SignalTableRowByRow) {
  sweep({
      // Signal inverts, table B: every key from 0 to 51.
      {"RPIS0", {WRITE{2062, 0, -1}}, {}}, {"RPIS1", {WRITE{2062, 1, -1}}, {}},  {"RPIS2", {}, {"Illegal"}},
      {"RPIS3", {}, {"Illegal"}},          {"RPIS4", {}, {"Illegal"}},           {"RPIS5", {}, {"Illegal"}},
      {"RPIS6", {}, {"Illegal"}},          {"RPIS7", {}, {"Illegal"}},           {"RPIS8", {}, {"Illegal"}},
      {"RPIS9", {}, {"Illegal"}},          {"RPIS10", {WRITE{2064, 0, -1}}, {}}, {"RPIS11", {WRITE{2064, 1, -1}}, {}},
      {"RPIS12", {}, {"Illegal"}},         {"RPIS13", {}, {"Illegal"}},          {"RPIS14", {}, {"Illegal"}},
      {"RPIS15", {}, {"Illegal"}},         {"RPIS16", {}, {"Illegal"}},          {"RPIS17", {}, {"Illegal"}},
      {"RPIS18", {}, {"Illegal"}},         {"RPIS19", {}, {"Illegal"}},          {"RPIS20", {WRITE{2056, 0, 0}}, {}},
      {"RPIS21", {WRITE{2056, 1, 0}}, {}}, {"RPIS22", {}, {"Illegal"}},          {"RPIS23", {}, {"Illegal"}},
      {"RPIS24", {}, {"Illegal"}},         {"RPIS25", {}, {"Illegal"}},          {"RPIS26", {}, {"Illegal"}},
      {"RPIS27", {}, {"Illegal"}},         {"RPIS28", {}, {"Illegal"}},          {"RPIS29", {}, {"Illegal"}},
      {"RPIS30", {WRITE{2059, 0, 0}}, {}}, {"RPIS31", {WRITE{2065, 0, 0}}, {}},  {"RPIS32", {}, {"Illegal"}},
      {"RPIS33", {}, {"Illegal"}},         {"RPIS34", {}, {"Illegal"}},          {"RPIS35", {}, {"Illegal"}},
      {"RPIS36", {}, {"Illegal"}},         {"RPIS37", {}, {"Illegal"}},          {"RPIS38", {}, {"Illegal"}},
      {"RPIS39", {}, {"Illegal"}},         {"RPIS40", {WRITE{2058, 0, 0}}, {}},  {"RPIS41", {WRITE{2066, 0, 0}}, {}},
      {"RPIS42", {}, {"Illegal"}},         {"RPIS43", {}, {"Illegal"}},          {"RPIS44", {}, {"Illegal"}},
      {"RPIS45", {}, {"Illegal"}},         {"RPIS46", {}, {"Illegal"}},          {"RPIS47", {}, {"Illegal"}},
      {"RPIS48", {}, {"Illegal"}},         {"RPIS49", {}, {"Illegal"}},          {"RPIS50", {WRITE{2057, 0, 0}}, {}},
      {"RPIS51", {}, {"Illegal"}},
  });
}

// The number after the name has two meanings here. For RIPS, ROPS, RPLS, RRND and RSAT it is the
// setting within one mux, with the letter A or B picking the group where there is one. For RPICE,
// RPICLK and RPICLR it is the group index, and the setting stays 0. RNCE passes its range test
// from 0 to 4 but places nothing, so changes to it must keep those lines silent.
TEST_F(DurneMacRowsTest, RangeTestedTokensRowByRow) {
  sweep({
      // Range-tested names: every number in range, then the first past it.
      {"RIPSCLKA0", {WRITE{2153, 0, 0}}, {}},
      {"RIPSCLKA1", {WRITE{2153, 0, 1}}, {}},
      {"RIPSCLKA2", {}, {"func_index >= 0 && func_index <= 1"}},
      {"RIPSCLKB0", {WRITE{2153, 1, 0}}, {}},
      {"RIPSCLKB1", {WRITE{2153, 1, 1}}, {}},
      {"RIPSCLKB2", {}, {"func_index >= 0 && func_index <= 1"}},
      {"RIPSCLRA0", {WRITE{2158, 0, 0}}, {}},
      {"RIPSCLRA1", {WRITE{2158, 0, 1}}, {}},
      {"RIPSCLRA2", {}, {"func_index >= 0 && func_index <= 1"}},
      {"RIPSCLRB0", {WRITE{2158, 1, 0}}, {}},
      {"RIPSCLRB1", {WRITE{2158, 1, 1}}, {}},
      {"RIPSCLRB2", {}, {"func_index >= 0 && func_index <= 1"}},
      {"ROPSCLKA0", {WRITE{2169, 0, 0}}, {}},
      {"ROPSCLKA1", {WRITE{2169, 0, 1}}, {}},
      {"ROPSCLKA2", {}, {"func_index >= 0 && func_index <= 1"}},
      {"ROPSCLKB0", {WRITE{2169, 1, 0}}, {}},
      {"ROPSCLKB1", {WRITE{2169, 1, 1}}, {}},
      {"ROPSCLKB2", {}, {"func_index >= 0 && func_index <= 1"}},
      {"ROPSCLRA0", {WRITE{2172, 0, 0}}, {}},
      {"ROPSCLRA1", {WRITE{2172, 0, 1}}, {}},
      {"ROPSCLRA2", {}, {"func_index >= 0 && func_index <= 1"}},
      {"ROPSCLRB0", {WRITE{2172, 1, 0}}, {}},
      {"ROPSCLRB1", {WRITE{2172, 1, 1}}, {}},
      {"ROPSCLRB2", {}, {"func_index >= 0 && func_index <= 1"}},
      {"RPLSCLKA0", {WRITE{2163, 0, 0}}, {}},
      {"RPLSCLKA1", {WRITE{2163, 0, 1}}, {}},
      {"RPLSCLKA2", {}, {"func_index >= 0 && func_index <= 1"}},
      {"RPLSCLKB0", {WRITE{2163, 1, 0}}, {}},
      {"RPLSCLKB1", {WRITE{2163, 1, 1}}, {}},
      {"RPLSCLKB2", {}, {"func_index >= 0 && func_index <= 1"}},
      {"RPLSCLRA0", {WRITE{2165, 0, 0}}, {}},
      {"RPLSCLRA1", {WRITE{2165, 0, 1}}, {}},
      {"RPLSCLRA2", {}, {"func_index >= 0 && func_index <= 1"}},
      {"RPLSCLRB0", {WRITE{2165, 1, 0}}, {}},
      {"RPLSCLRB1", {WRITE{2165, 1, 1}}, {}},
      {"RPLSCLRB2", {}, {"func_index >= 0 && func_index <= 1"}},
      {"RRND0", {WRITE{2189, 0, 0}}, {}},
      {"RRND1", {WRITE{2189, 0, 1}}, {}},
      {"RRND2", {WRITE{2189, 0, 2}}, {}},
      {"RRND3", {WRITE{2189, 0, 3}}, {}},
      {"RRND4", {}, {"func_index >= 0 && func_index <= 3"}},
      {"RSAT0", {WRITE{2190, 0, 0}}, {}},
      {"RSAT1", {WRITE{2190, 0, 1}}, {}},
      {"RSAT2", {WRITE{2190, 0, 2}}, {}},
      {"RSAT3", {WRITE{2190, 0, 3}}, {}},
      {"RSAT4", {}, {"func_index >= 0 && func_index <= 3"}},
      {"RNCE0", {}, {}},
      {"RNCE1", {}, {}},
      {"RNCE2", {}, {}},
      {"RNCE3", {}, {}},
      {"RNCE4", {}, {}},
      {"RNCE5", {}, {"func_index >= 0 && func_index <= 4"}},
      {"RPICE0", {WRITE{2053, 0, 0}}, {}},
      {"RPICE1", {WRITE{2053, 1, 0}}, {}},
      {"RPICE2", {WRITE{2053, 2, 0}}, {}},
      {"RPICE3", {WRITE{2053, 3, 0}}, {}},
      {"RPICE4", {}, {}},
      {"RPICE5", {}, {"func_index >= 0 && func_index <= 4"}},
      {"RPICLK0", {WRITE{2054, 0, 0}}, {}},
      {"RPICLK1", {WRITE{2054, 1, 0}}, {}},
      {"RPICLK2", {WRITE{2054, 2, 0}}, {}},
      {"RPICLK3", {WRITE{2054, 3, 0}}, {}},
      {"RPICLK4", {}, {}},
      {"RPICLK5", {}, {"func_index >= 0 && func_index <= 4"}},
      {"RPICLR0", {WRITE{2055, 0, 0}}, {}},
      {"RPICLR1", {WRITE{2055, 1, 0}}, {}},
      {"RPICLR2", {WRITE{2055, 2, 0}}, {}},
      {"RPICLR3", {WRITE{2055, 3, 0}}, {}},
      {"RPICLR4", {}, {}},
      {"RPICLR5", {}, {"func_index >= 0 && func_index <= 4"}},
      // Input registers: the letter at position 5, A to H, then the first past it.
      {"RIREGA", {WRITE{2144, 0, -1}}, {}},
      {"RIREGB", {WRITE{2144, 1, -1}}, {}},
      {"RIREGC", {WRITE{2144, 2, -1}}, {}},
      {"RIREGD", {WRITE{2144, 3, -1}}, {}},
      {"RIREGE", {WRITE{2144, 4, -1}}, {}},
      {"RIREGF", {WRITE{2144, 5, -1}}, {}},
      {"RIREGG", {WRITE{2144, 6, -1}}, {}},
      {"RIREGH", {WRITE{2144, 7, -1}}, {}},
      {"RIREGI", {}, {"Illegal Bit name"}},
  });
}

// Number n goes to index (7 - n / 18) * 18 + n % 18 with whole division: the eight runs of 18 are
// reversed, but the order inside a run is kept. For n = 40 the run is 2 and the rest 4, so the
// index is 5 * 18 + 4 = 94. The full list is written out so that the test does not share a formula
// with the reader.
TEST_F(DurneMacRowsTest, DataInvertsRowByRow) {
  sweep({
      // Data inverts, table C: every number, then the first past it.
      {"RPROGINV0", {WRITE{2141, 126, -1}}, {}},  {"RPROGINV1", {WRITE{2141, 127, -1}}, {}},
      {"RPROGINV2", {WRITE{2141, 128, -1}}, {}},  {"RPROGINV3", {WRITE{2141, 129, -1}}, {}},
      {"RPROGINV4", {WRITE{2141, 130, -1}}, {}},  {"RPROGINV5", {WRITE{2141, 131, -1}}, {}},
      {"RPROGINV6", {WRITE{2141, 132, -1}}, {}},  {"RPROGINV7", {WRITE{2141, 133, -1}}, {}},
      {"RPROGINV8", {WRITE{2141, 134, -1}}, {}},  {"RPROGINV9", {WRITE{2141, 135, -1}}, {}},
      {"RPROGINV10", {WRITE{2141, 136, -1}}, {}}, {"RPROGINV11", {WRITE{2141, 137, -1}}, {}},
      {"RPROGINV12", {WRITE{2141, 138, -1}}, {}}, {"RPROGINV13", {WRITE{2141, 139, -1}}, {}},
      {"RPROGINV14", {WRITE{2141, 140, -1}}, {}}, {"RPROGINV15", {WRITE{2141, 141, -1}}, {}},
      {"RPROGINV16", {WRITE{2141, 142, -1}}, {}}, {"RPROGINV17", {WRITE{2141, 143, -1}}, {}},
      {"RPROGINV18", {WRITE{2141, 108, -1}}, {}}, {"RPROGINV19", {WRITE{2141, 109, -1}}, {}},
      {"RPROGINV20", {WRITE{2141, 110, -1}}, {}}, {"RPROGINV21", {WRITE{2141, 111, -1}}, {}},
      {"RPROGINV22", {WRITE{2141, 112, -1}}, {}}, {"RPROGINV23", {WRITE{2141, 113, -1}}, {}},
      {"RPROGINV24", {WRITE{2141, 114, -1}}, {}}, {"RPROGINV25", {WRITE{2141, 115, -1}}, {}},
      {"RPROGINV26", {WRITE{2141, 116, -1}}, {}}, {"RPROGINV27", {WRITE{2141, 117, -1}}, {}},
      {"RPROGINV28", {WRITE{2141, 118, -1}}, {}}, {"RPROGINV29", {WRITE{2141, 119, -1}}, {}},
      {"RPROGINV30", {WRITE{2141, 120, -1}}, {}}, {"RPROGINV31", {WRITE{2141, 121, -1}}, {}},
      {"RPROGINV32", {WRITE{2141, 122, -1}}, {}}, {"RPROGINV33", {WRITE{2141, 123, -1}}, {}},
      {"RPROGINV34", {WRITE{2141, 124, -1}}, {}}, {"RPROGINV35", {WRITE{2141, 125, -1}}, {}},
      {"RPROGINV36", {WRITE{2141, 90, -1}}, {}},  {"RPROGINV37", {WRITE{2141, 91, -1}}, {}},
      {"RPROGINV38", {WRITE{2141, 92, -1}}, {}},  {"RPROGINV39", {WRITE{2141, 93, -1}}, {}},
      {"RPROGINV40", {WRITE{2141, 94, -1}}, {}},  {"RPROGINV41", {WRITE{2141, 95, -1}}, {}},
      {"RPROGINV42", {WRITE{2141, 96, -1}}, {}},  {"RPROGINV43", {WRITE{2141, 97, -1}}, {}},
      {"RPROGINV44", {WRITE{2141, 98, -1}}, {}},  {"RPROGINV45", {WRITE{2141, 99, -1}}, {}},
      {"RPROGINV46", {WRITE{2141, 100, -1}}, {}}, {"RPROGINV47", {WRITE{2141, 101, -1}}, {}},
      {"RPROGINV48", {WRITE{2141, 102, -1}}, {}}, {"RPROGINV49", {WRITE{2141, 103, -1}}, {}},
      {"RPROGINV50", {WRITE{2141, 104, -1}}, {}}, {"RPROGINV51", {WRITE{2141, 105, -1}}, {}},
      {"RPROGINV52", {WRITE{2141, 106, -1}}, {}}, {"RPROGINV53", {WRITE{2141, 107, -1}}, {}},
      {"RPROGINV54", {WRITE{2141, 72, -1}}, {}},  {"RPROGINV55", {WRITE{2141, 73, -1}}, {}},
      {"RPROGINV56", {WRITE{2141, 74, -1}}, {}},  {"RPROGINV57", {WRITE{2141, 75, -1}}, {}},
      {"RPROGINV58", {WRITE{2141, 76, -1}}, {}},  {"RPROGINV59", {WRITE{2141, 77, -1}}, {}},
      {"RPROGINV60", {WRITE{2141, 78, -1}}, {}},  {"RPROGINV61", {WRITE{2141, 79, -1}}, {}},
      {"RPROGINV62", {WRITE{2141, 80, -1}}, {}},  {"RPROGINV63", {WRITE{2141, 81, -1}}, {}},
      {"RPROGINV64", {WRITE{2141, 82, -1}}, {}},  {"RPROGINV65", {WRITE{2141, 83, -1}}, {}},
      {"RPROGINV66", {WRITE{2141, 84, -1}}, {}},  {"RPROGINV67", {WRITE{2141, 85, -1}}, {}},
      {"RPROGINV68", {WRITE{2141, 86, -1}}, {}},  {"RPROGINV69", {WRITE{2141, 87, -1}}, {}},
      {"RPROGINV70", {WRITE{2141, 88, -1}}, {}},  {"RPROGINV71", {WRITE{2141, 89, -1}}, {}},
      {"RPROGINV72", {WRITE{2141, 54, -1}}, {}},  {"RPROGINV73", {WRITE{2141, 55, -1}}, {}},
      {"RPROGINV74", {WRITE{2141, 56, -1}}, {}},  {"RPROGINV75", {WRITE{2141, 57, -1}}, {}},
      {"RPROGINV76", {WRITE{2141, 58, -1}}, {}},  {"RPROGINV77", {WRITE{2141, 59, -1}}, {}},
      {"RPROGINV78", {WRITE{2141, 60, -1}}, {}},  {"RPROGINV79", {WRITE{2141, 61, -1}}, {}},
      {"RPROGINV80", {WRITE{2141, 62, -1}}, {}},  {"RPROGINV81", {WRITE{2141, 63, -1}}, {}},
      {"RPROGINV82", {WRITE{2141, 64, -1}}, {}},  {"RPROGINV83", {WRITE{2141, 65, -1}}, {}},
      {"RPROGINV84", {WRITE{2141, 66, -1}}, {}},  {"RPROGINV85", {WRITE{2141, 67, -1}}, {}},
      {"RPROGINV86", {WRITE{2141, 68, -1}}, {}},  {"RPROGINV87", {WRITE{2141, 69, -1}}, {}},
      {"RPROGINV88", {WRITE{2141, 70, -1}}, {}},  {"RPROGINV89", {WRITE{2141, 71, -1}}, {}},
      {"RPROGINV90", {WRITE{2141, 36, -1}}, {}},  {"RPROGINV91", {WRITE{2141, 37, -1}}, {}},
      {"RPROGINV92", {WRITE{2141, 38, -1}}, {}},  {"RPROGINV93", {WRITE{2141, 39, -1}}, {}},
      {"RPROGINV94", {WRITE{2141, 40, -1}}, {}},  {"RPROGINV95", {WRITE{2141, 41, -1}}, {}},
      {"RPROGINV96", {WRITE{2141, 42, -1}}, {}},  {"RPROGINV97", {WRITE{2141, 43, -1}}, {}},
      {"RPROGINV98", {WRITE{2141, 44, -1}}, {}},  {"RPROGINV99", {WRITE{2141, 45, -1}}, {}},
      {"RPROGINV100", {WRITE{2141, 46, -1}}, {}}, {"RPROGINV101", {WRITE{2141, 47, -1}}, {}},
      {"RPROGINV102", {WRITE{2141, 48, -1}}, {}}, {"RPROGINV103", {WRITE{2141, 49, -1}}, {}},
      {"RPROGINV104", {WRITE{2141, 50, -1}}, {}}, {"RPROGINV105", {WRITE{2141, 51, -1}}, {}},
      {"RPROGINV106", {WRITE{2141, 52, -1}}, {}}, {"RPROGINV107", {WRITE{2141, 53, -1}}, {}},
      {"RPROGINV108", {WRITE{2141, 18, -1}}, {}}, {"RPROGINV109", {WRITE{2141, 19, -1}}, {}},
      {"RPROGINV110", {WRITE{2141, 20, -1}}, {}}, {"RPROGINV111", {WRITE{2141, 21, -1}}, {}},
      {"RPROGINV112", {WRITE{2141, 22, -1}}, {}}, {"RPROGINV113", {WRITE{2141, 23, -1}}, {}},
      {"RPROGINV114", {WRITE{2141, 24, -1}}, {}}, {"RPROGINV115", {WRITE{2141, 25, -1}}, {}},
      {"RPROGINV116", {WRITE{2141, 26, -1}}, {}}, {"RPROGINV117", {WRITE{2141, 27, -1}}, {}},
      {"RPROGINV118", {WRITE{2141, 28, -1}}, {}}, {"RPROGINV119", {WRITE{2141, 29, -1}}, {}},
      {"RPROGINV120", {WRITE{2141, 30, -1}}, {}}, {"RPROGINV121", {WRITE{2141, 31, -1}}, {}},
      {"RPROGINV122", {WRITE{2141, 32, -1}}, {}}, {"RPROGINV123", {WRITE{2141, 33, -1}}, {}},
      {"RPROGINV124", {WRITE{2141, 34, -1}}, {}}, {"RPROGINV125", {WRITE{2141, 35, -1}}, {}},
      {"RPROGINV126", {WRITE{2141, 0, -1}}, {}},  {"RPROGINV127", {WRITE{2141, 1, -1}}, {}},
      {"RPROGINV128", {WRITE{2141, 2, -1}}, {}},  {"RPROGINV129", {WRITE{2141, 3, -1}}, {}},
      {"RPROGINV130", {WRITE{2141, 4, -1}}, {}},  {"RPROGINV131", {WRITE{2141, 5, -1}}, {}},
      {"RPROGINV132", {WRITE{2141, 6, -1}}, {}},  {"RPROGINV133", {WRITE{2141, 7, -1}}, {}},
      {"RPROGINV134", {WRITE{2141, 8, -1}}, {}},  {"RPROGINV135", {WRITE{2141, 9, -1}}, {}},
      {"RPROGINV136", {WRITE{2141, 10, -1}}, {}}, {"RPROGINV137", {WRITE{2141, 11, -1}}, {}},
      {"RPROGINV138", {WRITE{2141, 12, -1}}, {}}, {"RPROGINV139", {WRITE{2141, 13, -1}}, {}},
      {"RPROGINV140", {WRITE{2141, 14, -1}}, {}}, {"RPROGINV141", {WRITE{2141, 15, -1}}, {}},
      {"RPROGINV142", {WRITE{2141, 16, -1}}, {}}, {"RPROGINV143", {WRITE{2141, 17, -1}}, {}},
      {"RPROGINV144", {}, {"Illegal index"}},
  });
}

// This one name touches two groups of type 2199. Group 0 receives the marker -2 instead of an
// address, and group 1 receives the address of the line. Reading the name twice shows that the
// marker stays and the address is overwritten.
TEST_F(DurneMacTest, TheSwitchBitMarksItsFirstGroupAndSetsTheSecond) {
  build();
  // The trailing line of another block makes the expected answer true; without it the reader would
  // run into "$CFF" and answer false.
  EXPECT_TRUE(read(bit_line("RPWRSWITCHA", 41) + bit_line("RPWRSWITCHA", 42) + cram("QCLKMUX", 1, "X")));
  EXPECT_EQ(writes_of(-2), (std::set<WRITE>{WRITE{2199, 0, 0}}));
  EXPECT_TRUE(writes_of(41).empty());  // the second line's address replaced it
  EXPECT_EQ(writes_of(42), (std::set<WRITE>{WRITE{2199, 1, 0}}));
  EXPECT_TRUE(report_texts().empty());
}

// The names are chosen to go through different lookups: a fixed group, the two-group switch, the
// letter, the data and signal tables with DUMB and mux targets, the register table and a numbered
// setting. Each must cope with a group that is not found.
TEST_F(DurneMacTest, WithoutTheGroupsALineSetsAndReportsNothing) {
  build(false);
  std::string lines;
  int address = 1;
  for (const char* name : {"RACCSUB", "RPWRSWITCHA", "RIREGA", "RPROGINV0", "RPIS0", "RPIS20", "RIDIREG3", "RRND3"})
    lines += bit_line(name, address++);
  EXPECT_TRUE(read(lines + cram("QCLKMUX", 1, "X")));
  EXPECT_TRUE(report_texts().empty());
  // Stopping on QCLKMUX shows that the reader went past its own eight lines although none of them
  // could be placed. A reader that gave up at the first missing group would leave a DURNE_MAC
  // prefix here.
  EXPECT_EQ(m_parser->get_prefix(), "QCLKMUX");
}

// Entered on another block's line it reads nothing; it takes its own run (bit types holding
// "DURNE_MAC") and stops at the next block's line or the section's end.
TEST_F(DurneMacTest, ChainContract) {
  build();
  // The block type of the line decides, not the bit name: RACCSUB is a known name but stands on a
  // QCLKMUX line. The reader's own line behind it is not reached either, since it does not search
  // ahead for its block.
  EXPECT_TRUE(read(cram("QCLKMUX", 5, "RACCSUB") + bit_line("RACCSUB", 6)));
  EXPECT_EQ(m_parser->get_prefix(), "QCLKMUX");
  EXPECT_TRUE(writes_of(5).empty());
  EXPECT_TRUE(writes_of(6).empty());
  EXPECT_TRUE(CERR.get_captured_lines().empty());

  // A prefix is accepted when it contains DURNE_MAC, so X_DURNE_MAC_Y still belongs to the run,
  // while DURNE_MRAM ends it. The die is the one from the first read, so the addresses differ from
  // read to read to keep the checks apart.
  EXPECT_TRUE(read(bit_line("RACCSUB", 7) + cram("X_DURNE_MAC_Y", 8, "RSUBA") + cram("DURNE_MRAM", 9, "RSUBB")));
  EXPECT_EQ(m_parser->get_prefix(), "DURNE_MRAM");
  EXPECT_EQ(writes_of(7), (std::set<WRITE>{WRITE{2193, 0, 0}}));
  EXPECT_EQ(writes_of(8), (std::set<WRITE>{WRITE{2192, 0, 0}}));
  EXPECT_TRUE(writes_of(9).empty());

  EXPECT_FALSE(read(bit_line("RSUBB", 10), true));
  EXPECT_EQ(writes_of(10), (std::set<WRITE>{WRITE{2192, 1, 0}}));
  // At the end of the section the reader also answers false, but the parser has already taken in
  // the next section's name, so the caller must go on from "$CFF" and not read the name again.
  EXPECT_FALSE(read(bit_line("RSUBB", 11)));
  EXPECT_EQ(m_parser->get_section_name(), "$CFF");
}

// A file lists a block's bits once per block: every line of a name writes at its own address
// (the later ones replacing the earlier), a faulty name reports at every line, and a second
// file on a new die writes into that die's groups.
TEST_F(DurneMacTest, RepeatedNamesWriteAndReportAtEveryLine) {
  // The second round repeats the same text on a new die and expects the same results, so anything
  // the reader might keep between files, such as a found group or a note that a name was already
  // reported, would show up here.
  for (int file = 0; file < 2; ++file) {
    SCOPED_TRACE(file);
    build();
    std::string lines;
    for (int copy = 0; copy < 3; ++copy) {
      // Restarts for each copy, so a name has the same last digits throughout: RACCSUB is at 0,
      // 100 and 200, and RIDIREG3 at 4, 104 and 204. Addresses from 200 up therefore belong to the
      // last copy.
      int k = 0;
      for (const char* name : {"RACCSUB", "RPWRSWITCHA", "RUNKNOWN3", "RIDIREG10", "RIDIREG3"})
        lines += bit_line(name, 100 * copy + k++);
    }
    EXPECT_TRUE(read(lines + cram("QCLKMUX", 1, "X")));
    // Gathers what the last copy placed. Two of its five names are faulty, which leaves three
    // places: 200 for RACCSUB, 201 for the second switch group and 204 for RIDIREG3.
    std::set<WRITE> last;
    for (int address = 200; address < 300; ++address)
      for (const WRITE& w : writes_of(address)) last.insert(w);
    EXPECT_EQ(last, (std::set<WRITE>{WRITE{2193, 0, 0}, WRITE{2199, 1, 0}, WRITE{2075, 1, 0}}));
    // No address of the first two copies may survive, because a later line with the same name
    // replaces the earlier one.
    for (int address = 0; address < 200; ++address) EXPECT_TRUE(writes_of(address).empty()) << address;
    EXPECT_EQ(writes_of(-2), (std::set<WRITE>{WRITE{2199, 0, 0}}));
    // Two faulty names in three copies give six reports, alternating in line order. Dropping
    // repeated reports would shorten this list.
    EXPECT_EQ(reports(),
              (std::vector<std::string>{"Unsupported DURNE MAC RBA bit", "Illegal", "Unsupported DURNE MAC RBA bit",
                                        "Illegal", "Unsupported DURNE MAC RBA bit", "Illegal"}));
    EXPECT_EQ(CERR.get_captured_lines(), std::vector<std::string>(3, "DURNE Missing bit support: RUNKNOWN3"));
  }
}

// ---------------------------------------------------------------- MLAB build phase

TEST_F(DurneMlabTest, CensusDefaultsAndLog) {
  // Everything about the MLAB build is small enough to compare whole: twelve groups, their
  // defaults and the log, each in order. Index -1 marks the types that have a single group and no
  // number in their name.
  build();
  EXPECT_TRUE(report_texts().empty());
  using G = std::tuple<char, int, int, bool>;  // kind, type, index, DUMB polarity
  std::vector<G> groups;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
    EXPECT_EQ(g->get_block_type(), block());
    ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb();
    if (d != nullptr) {
      EXPECT_EQ(d->get_count(), 1u);
    }
    // A group that is neither DUMB nor STD gets '?', which matches no expected entry. The last
    // field is false for the STD group simply because it has no DUMB flag to read.
    groups.emplace_back(d != nullptr                  ? 'D'
                        : g->cast_to_std() != nullptr ? 'S'
                                                      : '?',
                        static_cast<int>(g->get_type()), g->get_index(), d != nullptr && d->get_flag());
  }
  // Unlike in the DSP block, the DUMB flag is not the same for all groups: it is false for types
  // 677 and 679 and true for the others. Swapping two build calls or their flags would be noticed
  // here.
  EXPECT_EQ(groups, (std::vector<G>{G{'D', 677, 0, false}, G{'D', 677, 1, false}, G{'D', 678, 0, true},
                                    G{'D', 678, 1, true}, G{'D', 679, 0, false}, G{'D', 679, 1, false},
                                    G{'D', 679, 2, false}, G{'D', 679, 3, false}, G{'D', 680, -1, true},
                                    G{'D', 681, -1, true}, G{'D', 682, -1, true}, G{'S', 647, -1, false}}));
  // Type 678 defaults to 1 and type 679 to 0. Types 677 and 680 to 682 have no default setting,
  // and adding one would change this list.
  EXPECT_EQ(defaults(*m_die), (std::vector<WRITE>{WRITE{678, 0, 1}, WRITE{678, 1, 1}, WRITE{679, 0, 0},
                                                  WRITE{679, 1, 0}, WRITE{679, 2, 0}, WRITE{679, 3, 0}}));
  // The same type, index -1 and block are used for the lookup as in the census above; a search
  // with index 0 would ask for a different group.
  ASMDB_ARCH_GROUP_STD* content = fabgen_find_arch_group_std(m_die.get(), type_of(647), -1, block());
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_RAM);
  // The content mux has 640 entries, numbered 0 to 639. This size is the limit behind the
  // "bit_index < 640" report of the reader tests, so the two have to change together.
  EXPECT_EQ(mux_values(content->get_mux(0, 0)), std::vector<int>(640, -1));
  // Here the log has one line per group, twelve in all, with the index added to the name for the
  // types that have several groups.
  EXPECT_EQ(CERR.get_captured_lines(),
            (std::vector<std::string>{"PLIM_CLOCK_INVERT0", "PLIM_CLOCK_INVERT1", "PLIM_CLEAR_INVERT0",
                                      "PLIM_CLEAR_INVERT1", "PLIM_CE_INVERT0", "PLIM_CE_INVERT1", "PLIM_CE_INVERT2",
                                      "PLIM_CE_INVERT3", "PLIM_REG_READ_ADDRESS", "PLIM_REG_READ_DATAOUT",
                                      "PLIM_SELECT_READ_CLOCK", "RAM_CONTENT_DURNE_PLIM"}));
}

// ---------------------------------------------------------------- MLAB reader

TEST_F(DurneMlabTest, Tokens) {
  // Shows three outcomes besides a plain write. A number without a group, as in RCLKINV2, is
  // dropped silently; a slot past the content is reported; and a name with extra characters, as in
  // RCLKEN1, counts as unrecognized. RPULSE names are accepted and ignored. RROM99999999999 is too
  // large for a 32-bit number and must still be reported as out of range, not wrapped into a valid
  // slot.
  const READ_CASE cases[] = {
      {"RCLKEN", {WRITE{682, -1, -1}}, {}},
      {"RCLKEN1", {}, {"Unrecognized cram function"}},
      {"RCLKINV0", {WRITE{677, 0, -1}}, {}},
      {"RCLKINV1", {WRITE{677, 1, -1}}, {}},
      {"RCLKINV2", {}, {}},
      {"RDATAOUT", {WRITE{681, -1, -1}}, {}},
      {"RDATAOUT0", {}, {"Unrecognized cram function"}},
      {"RENAINV3", {WRITE{679, 3, -1}}, {}},
      {"RENAINV4", {}, {}},
      {"RNCLRINV1", {WRITE{678, 1, -1}}, {}},
      {"RNCLRINV2", {}, {}},
      {"RRADDR", {WRITE{680, -1, -1}}, {}},
      {"RROM0", {WRITE{647, -1, 0}}, {}},
      {"RROM639", {WRITE{647, -1, 639}}, {}},
      {"X_RROM17", {WRITE{647, -1, 17}}, {}},
      // Past the content: reported, nothing written.
      {"RROM640", {}, {"bit_index < 640"}},
      {"RROM99999999999", {}, {"bit_index < 640"}},
      {"RPULSE", {}, {}},
      {"RPULSE_WIDTH3", {}, {}},
      {"RSOMETHING", {}, {"Unrecognized cram function"}},
  };
  for (const READ_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    build();
    EXPECT_FALSE(read(bit_line(c.name, 55), true));
    EXPECT_EQ(writes_of(55), c.writes);
    EXPECT_EQ(reports(), c.reports);
    // Every token on its own log line, the unrecognised ones included.
    EXPECT_EQ(CERR.get_captured_lines(), std::vector<std::string>{c.name});
  }
}

// Every line of a repeated token is logged and writes at its own address; a faulty token
// reports at every line; a second file on a new die writes into that die's groups.
TEST_F(DurneMlabTest, RepeatedTokensLogWriteAndReportAtEveryLine) {
  // As in the DSP test, the second round runs on a new die and must behave like the first, with no
  // group, log line or report carried over.
  for (int file = 0; file < 2; ++file) {
    SCOPED_TRACE(file);
    build();
    std::string lines;
    std::vector<std::string> log;
    for (int copy = 0; copy < 3; ++copy)
      for (const char* name : {"RCLKINV1", "RROM5", "RSOMETHING", "RROM640", "RPULSE"}) {
        // The log grows by one per line, so its size modulo 5 is the place of the token in its
        // copy: for RROM5 in the last copy the size is 11, which gives 1 and address 201. The 5
        // has to equal the number of names, and the address must be computed before the name is
        // added.
        lines += bit_line(name, 100 * copy + static_cast<int>(log.size() % 5));
        log.push_back(name);
      }
    EXPECT_TRUE(read(lines + cram("DURNE_MEAB", 1, "X")));
    EXPECT_EQ(writes_of(200), (std::set<WRITE>{WRITE{677, 1, -1}}));
    EXPECT_EQ(writes_of(201), (std::set<WRITE>{WRITE{647, -1, 5}}));
    // Addresses 0, 1, 100 and 101 were replaced by the last copy. 202 to 204 belong to the
    // unrecognized token, the slot past the content and the ignored RPULSE, which place nothing
    // even in the last copy.
    for (int address : {0, 1, 100, 101, 202, 203, 204}) EXPECT_TRUE(writes_of(address).empty()) << address;
    EXPECT_EQ(reports(),
              (std::vector<std::string>{"Unrecognized cram function", "bit_index < 640", "Unrecognized cram function",
                                        "bit_index < 640", "Unrecognized cram function", "bit_index < 640"}));
    // The whole list of fifteen names is expected, faulty and ignored ones included. This differs
    // from the DSP reader, which logs just the names it does not know.
    EXPECT_EQ(CERR.get_captured_lines(), log);
  }
}

TEST_F(DurneMlabTest, ChainContractAndMissingGroups) {
  build();
  // Entered on a DURNE_MEAB line, the reader must neither place nor log anything, even though
  // RCLKEN is a token it knows and a line of its own follows.
  EXPECT_TRUE(read(cram("DURNE_MEAB", 5, "RCLKEN") + bit_line("RCLKEN", 6)));
  EXPECT_EQ(m_parser->get_prefix(), "DURNE_MEAB");
  EXPECT_TRUE(writes_of(6).empty());
  EXPECT_TRUE(CERR.get_captured_lines().empty());

  // A_DURNE_MLAB is taken because the prefix contains the block's name. The run ends at
  // DURNE_MEAB, whose RRADDR is a known token here but must be neither placed nor logged.
  EXPECT_TRUE(read(bit_line("RCLKEN", 7) + cram("A_DURNE_MLAB", 8, "RROM3") + cram("DURNE_MEAB", 9, "RRADDR")));
  EXPECT_EQ(m_parser->get_prefix(), "DURNE_MEAB");
  EXPECT_EQ(writes_of(7), (std::set<WRITE>{WRITE{682, -1, -1}}));
  EXPECT_EQ(writes_of(8), (std::set<WRITE>{WRITE{647, -1, 3}}));
  EXPECT_TRUE(writes_of(9).empty());
  EXPECT_EQ(CERR.get_captured_lines(), (std::vector<std::string>{"RCLKEN", "RROM3"}));

  // The section ends after the line, so the answer is false and the parser already holds the next
  // section's name.
  EXPECT_FALSE(read(bit_line("RRADDR", 10)));
  EXPECT_EQ(m_parser->get_section_name(), "$CFF");

  // Without the groups nothing is set and nothing reported.
  build(false);
  // The three tokens look for a single DUMB group, a numbered DUMB group and the content group, so
  // each kind of lookup is tried on a die that has none of them.
  EXPECT_FALSE(read(bit_line("RCLKEN", 11) + bit_line("RCLKINV0", 12) + bit_line("RROM5", 13)));
  EXPECT_TRUE(report_texts().empty());
}

}  // namespace
