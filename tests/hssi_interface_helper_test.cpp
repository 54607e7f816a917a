// The transceiver interface record: its dispatch, generic lookups and index caches, the
// block-word rule and the matchers, the CMU test-in rules, and the arch implementations,
// each as a table of names and what they give.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "fabgen3_hssi.h"
#include "fabgen3_molta_hssi.h"
#include "fabgen3_molta_hssi_interface.h"
#include "fabgen3_sorvik_hssi.h"
#include "fabgen_device.h"
#include "hssi_test_family.h"
#include "test_support.h"

namespace {

using SORVIK_FAMILY = TEST_HSSI_FAMILY<FABGEN3_SORVIK_HSSI_BUILDER>;
// Start value of the index output. A case that expects UNTOUCHED checks that the call gave up
// before writing an index, so this number must stay different from each index a case expects.
// Those are small instance numbers and clock indexes, so 12345 cannot be mistaken for one.
constexpr unsigned UNTOUCHED = 12345;
// INT_MIN is used instead of -1 because -1 is a real group index here: it is the index of an
// unindexed group, and the PCIe switch and core-in clock cases expect that group to be found.
constexpr int NO_GROUP = INT_MIN;  // the implementation writes no group

// Gives each test a bare device and a SORVIK-based builder to own the records under test. The base
// class's SetUp runs first, then the device gets its coordinate map, then the builder is made from
// pointers into that device. Reports raised by building are cleared, so a test that compares
// report texts starts from an empty list.
class HssiInterfaceHelperTest : public QUIET_HOST_TEST {
 protected:
  // The order matters: the builder takes m_device.dirt, so the coordinate map is added before the
  // builder is constructed, and the clearing of reports has to come after the construction that
  // raises them.
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    // The builder below is handed this same dirt, so the map must already be in it when the
    // constructor runs.
    add_standard_coord_map(m_device.dirt);
    // The builder receives bare pointers to the device's members. They stay valid because m_device
    // is declared before m_builder and is therefore destroyed after it.
    m_builder = std::make_unique<SORVIK_FAMILY>(&m_device.basic_info, &m_device.die_info, m_device.dirt);
    // The builder reports the transceiver elements this bare device lacks.
    MSG_INTERNAL_ERROR::clear_reports();
    // Sets the instance number that the 10G lookups give for these four block types. The 10G cases
    // name HSSI_10GL0 and expect index 4 from it. A value other than 0 shows that the number came
    // from this table and not from a default, so changing it means changing the 4 in those cases
    // too.
    for (int block : {223, 224, 234, 237}) m_builder->instance_of[{0, block}] = 4;
  }

  // Must stay declared above m_builder: members are destroyed in reverse order, so the builder
  // goes before the device its pointers refer to.
  FABGEN_DEVICE m_device;
  // Held by its test family type, not by the base builder type, because the tests fill instance_of
  // and the clock maps directly. Where a record needs an owner, the tests pass m_builder.get(), so
  // the fixture keeps the ownership.
  std::unique_ptr<SORVIK_FAMILY> m_builder;
};

// ---------------------------------------------------------------- matchers

struct MATCH_CASE {
  // A pointer to a member function of the record, called through ismatch. Null is allowed and
  // stands for a record without a matcher, which has to refuse the name.
  HELPER::STR_MATCH matcher;
  int type;
  int block;
  // What the matcher looks for in the name. It is left empty for the matchers that carry their own
  // words, and for the block-word rule, which has no pattern to find.
  const char* pattern;
  const char* name;
  bool accepted;
  // The exact report texts the match must raise, in order. Being accepted and being reported are
  // independent: CMU1A_RPMADIRECT0 is accepted and still reports "found".
  std::vector<std::string> reports;
};

// Runs each row on a record of its own, so no state of one match reaches the next. The row's type,
// block, pattern and matcher go into the record, and the name goes through ismatch as a caller
// would send it. The answer and the reports are both compared, so a name refused for the right
// reason but with an extra report fails too.
void check_matches(const std::vector<MATCH_CASE>& cases) {
  for (const MATCH_CASE& c : cases) {
    // The -1 is the index size of a record whose group is unindexed. The matchers are tried
    // without a die or an owner, so they have to decide from the record's own fields and the name
    // alone.
    HELPER record = RECORD{c.type, -1, c.block, 1, c.pattern, c.matcher};
    // Clearing comes before the match and not after it, so the texts read below belong to this row
    // even when an earlier row raised some.
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(record.ismatch(c.name), c.accepted) << c.name << " on " << c.type << "/" << c.block;
    // Also checked for rows with an empty list, which is how a match that should pass silently is
    // held to that.
    EXPECT_EQ(report_texts(), c.reports) << c.name;
  }
}

// Checks the rule that ties words in a name to the block types that may take it. Many rows come in
// pairs that keep the name and change the block, or the other way round: HSSI_LCL0_X is taken on
// 232 and refused on 230, and HSSI_QUADL0_CMU1_X is taken on 240 and refused on 239. A rule that
// became too wide or too narrow fails one half of such a pair.
TEST_F(HssiInterfaceHelperTest, BlockWordRuleTiesNamesToBlockTypes) {
  // The rule is used here as a matcher in its own right. Other matchers apply it on top of their
  // pattern, which is why it gets a table with empty patterns.
  const auto mode = &HELPER::match_mode;
  // Block 239 shows how narrow the rule is: it takes a PCSCU name but refuses PCS1 and CMU1 names.
  // Block 217 takes the same PCSCU name because the shorter word is found inside it. Block 68
  // takes the bare HSSI_QUADL0, while 65 refuses a name that goes on with PCS0. COREIN names on
  // block 78 pass even without the HSSI prefix.
  check_matches({
      {mode, 1, 78, "", "HSSI_QUADL0_PCS0_RX_COREIN", true, {}},
      {mode, 1, 78, "", "COREIN_ANYWHERE", true, {}},
      {mode, 1, 223, "", "HSSI_10GL0_X", true, {}},
      {mode, 1, 237, "", "HSSI_10GL0_X", true, {}},
      {mode, 1, 71, "", "HSSI_AUXL_X", true, {}},
      {mode, 1, 232, "", "HSSI_LCL0_X", true, {}},
      {mode, 1, 230, "", "HSSI_LCL0_X", false, {}},
      {mode, 1, 227, "", "HSSI_HIPL0_X", true, {}},
      {mode, 1, 227, "", "HSSI_QUADL0_X", false, {}},
      {mode, 1, 217, "", "HSSI_QUADL0_PCSCU_X", true, {}},  // "_PCS" is part of "_PCSCU"
      {mode, 1, 218, "", "HSSI_QUADL0_PMA0_X", false, {}},
      {mode, 1, 229, "", "HSSI_QUADL0_PMA0_X", true, {}},
      {mode, 1, 240, "", "HSSI_QUADL0_CMU1_X", true, {}},
      {mode, 1, 239, "", "HSSI_QUADL0_CMU1_X", false, {}},
      {mode, 1, 239, "", "HSSI_QUADL0_PCSCU_X", true, {}},
      {mode, 1, 239, "", "HSSI_QUADL0_PCS1_X", false, {}},
      {mode, 1, 68, "", "HSSI_QUADL0", true, {}},
      {mode, 1, 65, "", "HSSI_QUADL0_PCS0", false, {}},
      {mode, 1, 68, "", "HSSI_AUXL_X", false, {}},
  });
}

// Each matcher is given names that meet all of its conditions and names that break just one: the
// pattern, the block type, the record type or what follows the pattern. RXURSTPCS on block 217 is
// such a row: the pattern is in the name, but the name carries PMA1, so the block-word rule
// refuses it.
TEST_F(HssiInterfaceHelperTest, GeneralMatchersNeedTheirPatternAndTheirShape) {
  const auto generic = &HELPER::generic_str_match;
  // After the first place where the pattern occurs, the rest of the name must be digits or
  // nothing. "_TXD" leaves "12" in TXD12 and "" in TXD, both accepted, but "1A" in TXD1A, which is
  // refused. In TXDA_TXD3 the rest is "A_TXD3", so the later, well-formed TXD3 does not help.
  const auto number = &HELPER::generic_str_match_followed_by_number;
  // Needs the pattern, a PCS word and the right block type together: RXD passes on 219 with PCS1,
  // and fails on 219 with PMA1 and on 217 with PCS1.
  const auto rx_pcs = &HELPER::rx_pcs_str_match;
  // Works without a pattern because it knows its own words, UCMURX_PDB and URX_PDB. The leading U
  // counts: RX_PDB alone is refused, although it is the tail of both.
  const auto pdb = &HELPER::rx_power_down_str_match;
  // Here the record's type decides which reset words fit. The channel word RXURSTPMA passes on
  // 1347 and is refused on 1348. The CMU word RXURSTCMU0 passes on 1715 and 1716 and is refused on
  // 1349.
  const auto rxurst = &HELPER::rxurst_str_match;
  // Accepts even an empty name on block 228. The test-in implementations take the place from the
  // row and LEIM number in the primary info, so the name has nothing to add.
  const auto testin = &HELPER::cmu_testin_match;
  check_matches({
      {generic, 1, 68, "RXURSTPCS", "HSSI_QUADL0_PCS1_RXURSTPCS", true, {}},
      {generic, 1, 68, "", "HSSI_QUADL0_X", true, {}},
      {generic, 1, 68, "RXURSTPCS", "HSSI_QUADL0_PCS1_TXURSTPCS", false, {}},
      {generic, 1, 217, "RXURSTPCS", "HSSI_QUADL0_PMA1_RXURSTPCS", false, {}},
      {number, 1, 217, "_TXD", "HSSI_QUADL0_PCS1_TXD12", true, {}},
      {number, 1, 217, "_TXD", "HSSI_QUADL0_PCS1_TXD", true, {}},
      {number, 1, 217, "_TXD", "HSSI_QUADL0_PCS1_TXD1A", false, {}},
      {number, 1, 217, "_TXD", "HSSI_QUADL0_PCS1_TXDA_TXD3", false, {}},  // only the first occurrence
      {rx_pcs, 1, 219, "RXD", "HSSI_QUADL0_PCS1_RXD", true, {}},          // no block-word rule
      {rx_pcs, 1, 219, "RXD", "HSSI_QUADL0_PMA1_RXD", false, {}},
      {rx_pcs, 1, 217, "RXD", "HSSI_QUADL0_PCS1_RXD", false, {}},
      {pdb, 1, 68, "", "HSSI_QUADL0_PCSCU_UCMURX_PDB1", true, {}},
      {pdb, 1, 68, "", "HSSI_QUADL0_PMA2_URX_PDB", true, {}},
      {pdb, 1, 68, "", "HSSI_QUADL0_PMA2_RX_PDB", false, {}},
      {pdb, 1, 219, "", "HSSI_QUADL0_PMA2_URX_PDB", false, {}},
      {rxurst, 1347, 68, "", "HSSI_QUADL0_PMA2_RXURSTPMA", true, {}},
      {rxurst, 1715, 68, "", "HSSI_QUADL0_PCSCU_RXURSTCMU0", true, {}},
      {rxurst, 1348, 68, "", "HSSI_QUADL0_PMA2_RXURSTPMA", false, {}},
      {rxurst, 1716, 68, "", "HSSI_QUADL0_PCSCU_RXURSTCMU0", true, {}},
      {rxurst, 1349, 68, "", "HSSI_QUADL0_PCSCU_RXURSTCMU0", false, {}},
      {testin, 1, 228, "", "", true, {}},
      {nullptr, 1, 68, "", "HSSI_QUADL0_X", false, {}},  // a record without matcher takes nothing
  });
}

// These names have two parts, a unit such as CH0 or CMU1 and a bit name such as RPMADIRECT7, and a
// match needs both to suit the record. The rows sit on the edges of each bit range, one inside and
// one outside, so a range moved by one is caught.
TEST_F(HssiInterfaceHelperTest, PmaPcsMatchersReadUnitBitAndCmuNumbers) {
  // Two types share one bus without overlapping: 1849 takes bits 7 to 26 and 1850 takes bits 27 to
  // 34. Bit 27 is the row to watch: it is refused by the first and taken by the second, so a bit
  // is not claimed twice. The bus belongs to channels, so CMU0 is refused.
  const auto bus = &HELPER::rpmadirect_bus_str_match;
  // Which bits fit depends on the CMU number, with bits of CMU 0 lying three higher. Type 1847
  // takes bit 0 of CMU1 and bit 3 of CMU0, and type 1846 takes bit 1 of CMU1 and bit 4 of CMU0. In
  // CMU1A the number is still read as 1, so bit 0 matches, but the odd unit is reported.
  const auto pll = &HELPER::rpmadirect_pll_str_match;
  // The bit name has to equal the pattern, not just contain it, so RPCSBYPSS241 does not pass for
  // RPCSBYPSS24. The unit is checked against the block first: 239 takes CMU0 but not CMU1, and 221
  // refuses CMU0 here.
  const auto single = &HELPER::rpcsbypss_str_match;
  // Channels and CMUs both carry twenty data bits but start at different numbers: 2 to 21 on block
  // 220 for a channel, 0 to 19 on block 222 for a CMU. The arch implementation subtracts the same
  // start, so the two ranges have to change together.
  const auto din = &HELPER::rpcsbypss_din_match;
  // On block 221 the CMU number picks the bit: CMU0 goes with 21 and CMU1 with 20. On block 239
  // only CMU0 passes, on 233 both CMU0 and CMU1 do while CMU2 does not, and on 220 the CMU name is
  // refused. This matcher therefore accepts units on 221 that the single-bit matcher turns away.
  const auto cmu = &HELPER::rpcsbypss_cmu_match;
  // PLDCLK is also the tail of CMU_PLDCLK, so finding the pattern is not enough: block 234 has to
  // refuse the CMU name, which belongs to 235 and 236. A QUAD name is refused even with the right
  // word and block.
  const auto pldclk = &HELPER::high_speed_pldclk_str_match;
  check_matches({
      {bus, 1849, 219, "RPMADIRECT", "CH0_RPMADIRECT6", false, {}},
      {bus, 1849, 219, "RPMADIRECT", "CH0_RPMADIRECT7", true, {}},
      {bus, 1849, 219, "RPMADIRECT", "CH0_RPMADIRECT26", true, {}},
      {bus, 1849, 219, "RPMADIRECT", "CH0_RPMADIRECT27", false, {}},
      {bus, 1850, 219, "RPMADIRECT", "CH0_RPMADIRECT27", true, {}},
      {bus, 1850, 219, "RPMADIRECT", "CH0_RPMADIRECT34", true, {}},
      {bus, 1850, 219, "RPMADIRECT", "CH0_RPMADIRECT35", false, {}},
      {bus, 1850, 219, "RPMADIRECT", "CMU0_RPMADIRECT30", false, {}},
      {bus, 1850, 229, "RPMADIRECT", "CH0_RPMADIRECT30", false, {}},
      {pll, 1847, 233, "RPMADIRECT", "CMU1_RPMADIRECT0", true, {}},
      {pll, 1847, 233, "RPMADIRECT", "CMU0_RPMADIRECT3", true, {}},
      {pll, 1847, 233, "RPMADIRECT", "CMU0_RPMADIRECT0", false, {}},
      {pll, 1846, 233, "RPMADIRECT", "CMU1_RPMADIRECT1", true, {}},
      {pll, 1846, 233, "RPMADIRECT", "CMU0_RPMADIRECT4", true, {}},
      {pll, 1846, 233, "RPMADIRECT", "CMU_RPMADIRECT4", true, {}},  // no number: CMU 0, no report
      {pll, 1847, 233, "RPMADIRECT", "CMU1A_RPMADIRECT0", true, {"found"}},
      {pll, 1850, 233, "RPMADIRECT", "CMU1_RPMADIRECT0", false, {}},
      {pll, 1847, 233, "RPMADIRECT", "CH1_RPMADIRECT0", false, {}},
      {single, 1833, 219, "RPCSBYPSS24", "CH2_RPCSBYPSS24", true, {}},
      {single, 1833, 219, "RPCSBYPSS24", "CH2_RPCSBYPSS241", false, {}},  // compared whole
      {single, 1833, 219, "RPCSBYPSS24", "CMU0_RPCSBYPSS24", false, {}},
      {single, 1833, 219, "CH2", "CH2", true, {}},  // no "_": the whole name
      {single, 1840, 239, "RPCSBYPSS20", "CMU0_RPCSBYPSS20", true, {}},
      {single, 1840, 239, "RPCSBYPSS20", "CMU1_RPCSBYPSS20", false, {}},
      {single, 1840, 221, "RPCSBYPSS20", "CMU0_RPCSBYPSS20", false, {}},
      {din, 1841, 220, "RPCSBYPSS", "CH0_RPCSBYPSS1", false, {}},
      {din, 1841, 220, "RPCSBYPSS", "CH0_RPCSBYPSS2", true, {}},
      {din, 1841, 220, "RPCSBYPSS", "CH0_RPCSBYPSS21", true, {}},
      {din, 1841, 220, "RPCSBYPSS", "CH0_RPCSBYPSS22", false, {}},
      {din, 1841, 222, "RPCSBYPSS", "CMU0_RPCSBYPSS19", true, {}},
      {din, 1841, 222, "RPCSBYPSS", "CMU0_RPCSBYPSS20", false, {}},
      {cmu, 1833, 221, "RPCSBYPSS", "CMU0_RPCSBYPSS21", true, {}},
      {cmu, 1833, 221, "RPCSBYPSS", "CMU1_RPCSBYPSS20", true, {}},
      {cmu, 1833, 221, "RPCSBYPSS", "CMU0_RPCSBYPSS20", false, {}},
      {cmu, 1840, 239, "RPCSBYPSS20", "CMU0_RPCSBYPSS20", true, {}},
      {cmu, 1840, 239, "RPCSBYPSS20", "CMU1_RPCSBYPSS20", false, {}},
      {cmu, 1840, 233, "RPCSBYPSS20", "CMU0_RPCSBYPSS20", true, {}},
      {cmu, 1840, 233, "RPCSBYPSS20", "CMU1_RPCSBYPSS20", true, {}},
      {cmu, 1840, 233, "RPCSBYPSS20", "CMU2_RPCSBYPSS20", false, {}},
      {cmu, 1840, 220, "RPCSBYPSS20", "CMU0_RPCSBYPSS20", false, {}},
      {pldclk, 1359, 234, "PLDCLK", "HSSI_10GL0_PLDCLK", true, {}},
      {pldclk, 1359, 234, "PLDCLK", "HSSI_10GL0_CMU_PLDCLK", false, {}},
      {pldclk, 1359, 235, "CMU_PLDCLK", "HSSI_10GL0_CMU_PLDCLK", true, {}},
      {pldclk, 1359, 236, "CMU_PLDCLK", "HSSI_10GL0_CMU_PLDCLK", true, {}},
      {pldclk, 1359, 236, "CMU_PLDCLK", "HSSI_QUADL0_CMU_PLDCLK", false, {}},
  });
}

// match_mode_for_pma_pcs_if both tests and edits its argument. When the unit suits the block it
// cuts the name down to the bit name, which the PMA and PCS matchers can then compare. When it
// does not, the name must come back unchanged.
TEST_F(HssiInterfaceHelperTest, UnitCheckKeepsTheBitNameWhenItPasses) {
  struct CASE {
    int block;
    const char* name;
    bool passed;
    // The name after the call. For a refused row it repeats the input, which shows that a failed
    // check cuts nothing off.
    const char* after;
  };
  // The cut is made at the first underscore only, so CMU0_A_B leaves A_B. With no underscore the
  // name stays whole, as CH0 does, and with nothing behind the underscore an empty bit name is
  // left and the check still passes.
  const std::vector<CASE> cases = {
      {219, "CH0_RPCSBYPSS24", true, "RPCSBYPSS24"},
      {238, "CH0", true, "CH0"},
      {229, "CH0_", true, ""},
      {239, "CMU0_A_B", true, "A_B"},
      {239, "CMU1_A_B", false, "CMU1_A_B"},
      {233, "CMU1_X", true, "X"},
      {221, "CMU0_X", false, "CMU0_X"},
      {240, "CMU0_X", false, "CMU0_X"},
  };
  // The check is called directly on a record without matcher or pattern, since only the block type
  // and the unit word take part in it.
  for (const CASE& c : cases) {
    HELPER record = RECORD{1, -1, c.block, 1, ""};
    // A fresh string for each row, because the call takes it by reference and may shorten it.
    std::string name = c.name;
    EXPECT_EQ(record.match_mode_for_pma_pcs_if(name), c.passed) << c.name;
    EXPECT_EQ(name, c.after) << c.name;
  }
}

// Each of the four matchers is bound to one block type: 223 for receive, 224 for transmit, 234 for
// the PLL and 237 for the CMU. The rows repeat a good name on a wrong block, and a QUAD name on a
// right one, to show that the word alone does not let a name through.
TEST_F(HssiInterfaceHelperTest, TenGigMatchersKnowOnlyTheirBlockAndWords) {
  // The RX_OC words are judged by the last character of the name, which must be a digit: RX_OC3
  // and RX_OC_EN1 pass, RX_OC_EN and RX_OC5_EN do not. CALPD names are an exception and pass with
  // an X at the end. Failing the digit test does not end the search, so a later _RX_PDB can still
  // accept the name.
  const auto rx = &HELPER::extra10g_rx_pma_str_match;
  const auto tx = &HELPER::extra10g_tx_pma_str_match;
  const auto pll = &HELPER::extra10g_pll_str_match;
  // The CMU matcher has words of its own. CRU_FREQLOCK, which the PLL matcher takes on 234, is
  // refused on 237, while CMU_CRU_URST is taken there and refused on 234.
  const auto cmu = &HELPER::extra10g_cmu_str_match;
  check_matches({
      {rx, 1654, 223, "", "HSSI_10GL0_RX_OC_CALPDX", true, {}},
      {rx, 1654, 223, "", "HSSI_10GL0_RX_OC3", true, {}},
      {rx, 1654, 223, "", "HSSI_10GL0_RX_OC_EN", false, {}},
      {rx, 1654, 223, "", "HSSI_10GL0_RX_OC5_EN", false, {}},  // the last character decides
      {rx, 1654, 223, "", "HSSI_10GL0_RX_OC_EN1", true, {}},
      {rx, 1654, 223, "", "HSSI_10GL0_RX_OC_RX_PDB", true, {}},  // "_RX_PDB" comes after "RX_OC"
      {rx, 1654, 224, "", "HSSI_10GL0_RX_OC3", false, {}},
      {rx, 1654, 223, "", "HSSI_QUADL0_RX_OC3", false, {}},
      {tx, 1654, 224, "", "HSSI_10GL0_TXCLKSKEW1", true, {}},
      {tx, 1654, 223, "", "HSSI_10GL0_TXCLKSKEW1", false, {}},
      {tx, 1654, 224, "", "HSSI_10GL0_RX_OC1", false, {}},
      {pll, 1654, 234, "", "HSSI_10GL0_CRU_FREQLOCK", true, {}},
      {pll, 1654, 237, "", "HSSI_10GL0_CRU_FREQLOCK", false, {}},
      {cmu, 1654, 237, "", "HSSI_10GL0_CRU_FREQLOCK", false, {}},
      {cmu, 1654, 237, "", "HSSI_10GL0_CMU_CRU_URST", true, {}},
      {cmu, 1654, 234, "", "HSSI_10GL0_CMU_CRU_URST", false, {}},
      {cmu, 1654, 237, "", "HSSI_QUADL0_CMU0_SER_PDB", false, {}},
  });
}

// ---------------------------------------------------------------- CMU test-in rules

TEST_F(HssiInterfaceHelperTest, CmuTestinRulesPlaceTheTestinMuxesInEachRow) {
  // MOLTA counts 40 places to a row, and the last three, 37 to 39, are the clock muxes. The test
  // goes by the place within the row, so 77 qualifies as 40 + 37, in the second row.
  for (int i : {37, 38, 39, 77}) EXPECT_TRUE(HELPER::is_molta_cmu_testin_clkmux(i)) << i;
  // The negative numbers guard the remainder step. Wrapped into a row of 40, -1 would become 39
  // and -3 would become 37, both clock muxes, so a number below zero has to be refused outright.
  for (int i : {0, 36, 40, -1, -3}) EXPECT_FALSE(HELPER::is_molta_cmu_testin_clkmux(i)) << i;
  // SORVIK counts 104 places to a row. Its clock muxes lie in two stretches, 56 to 63 and 101 to
  // 103, and 160 is place 56 of the second row.
  for (int i : {56, 63, 101, 103, 160}) EXPECT_TRUE(HELPER::is_sorvik_cmu_testin_clkmux(i)) << i;
  // These are the neighbours of both stretches, plus two negatives chosen to look valid if
  // wrapped: -1 would become 103, and -48 would become 56.
  for (int i : {55, 64, 100, 104, -1, -48}) EXPECT_FALSE(HELPER::is_sorvik_cmu_testin_clkmux(i)) << i;
  // The expected index is the row times 104 plus the place of the input within the row.
  struct CASE {
    int row, input, index;
  };
  // Inputs 26 to 31 are moved to the places 56 to 61 in a mixed order, and the ones after them
  // close the gap by moving down six: 32 goes to 26 and 61 to 55. Input 25 and input 62 keep their
  // numbers. For row 2, input 27, the place is 60 and the index 2 * 104 + 60 = 268; for row 1,
  // input 62, it is 104 + 62 = 166.
  for (const CASE& c : std::vector<CASE>{{2, 27, 268},
                                         {0, 32, 26},
                                         {1, 62, 166},
                                         {0, 25, 25},
                                         {0, 26, 56},
                                         {0, 28, 58},
                                         {0, 29, 57},
                                         {0, 30, 59},
                                         {0, 31, 61},
                                         {0, 61, 55},
                                         {3, 0, 312}}) {
    // Starts at -1, which is no index, so a call that returned true without writing would fail the
    // comparison.
    int index = -1;
    EXPECT_TRUE(HELPER::get_sorvik_cmu_testin_index(c.row, c.input, index, "P")) << c.row << "/" << c.input;
    EXPECT_EQ(index, c.index) << c.row << "/" << c.input;
  }
  // Every input 0 to 61 of a row has its own place.
  std::vector<bool> taken(62, false);
  // With 62 inputs, places bounded to 0 to 61 and no place taken twice, the mapping must be one to
  // one. This catches a change that sends two inputs to the same mux, even for inputs the table
  // above does not list.
  for (int t = 0; t < 62; ++t) {
    int place = -1;
    // ASSERT and not EXPECT: place is used as a subscript of taken right after these two checks,
    // so the test has to stop when the value is not usable.
    ASSERT_TRUE(HELPER::get_sorvik_cmu_testin_index(0, t, place, "P")) << t;
    ASSERT_TRUE(place >= 0 && place < 62) << t;
    EXPECT_FALSE(taken[place]) << t;
    // Marks the place as used, so the next input that lands on it fails the check above.
    taken[place] = true;
  }
  // A LEIM number is bounded by its row's places (SORVIK 0 to 103, MOLTA's LEIMs 64 to 103):
  // past them, or below, it is reported and gives no index, never another row's.
  struct BOUND_CASE {
    // Chooses between the two functions. They differ in row width and in the first LEIM number, 0
    // for SORVIK and 64 for MOLTA.
    bool sorvik;
    int row, leim;
    int index;  // -1: reported, none given
  };
  // The good rows give row * 104 + LEIM for SORVIK, as in 104 + 103 = 207, and row * 40 + LEIM -
  // 64 for MOLTA, as in 80 + 39 = 119. The refused rows lie just outside. Without the bound, MOLTA
  // row 0 with LEIM 104 would give 40, the first place of row 1, and row 1 with LEIM 63 would give
  // 39, the last place of row 0.
  for (const BOUND_CASE& c : std::vector<BOUND_CASE>{{true, 0, 103, 103},
                                                     {true, 1, 103, 207},
                                                     {true, 0, 104, -1},
                                                     {true, 0, 120, -1},
                                                     {true, 2, -1, -1},
                                                     {false, 0, 64, 0},
                                                     {false, 0, 103, 39},
                                                     {false, 2, 103, 119},
                                                     {false, 0, 104, -1},
                                                     {false, 1, 63, -1},
                                                     {false, 0, 130, -1}}) {
    MSG_INTERNAL_ERROR::clear_reports();
    // A value that neither a good result nor the -1 of the table can equal, so the check below can
    // tell an output left alone from one overwritten with an error value.
    int index = -7;
    const bool given = c.sorvik ? HELPER::get_sorvik_cmu_testin_index(c.row, c.leim, index, "P")
                                : HELPER::get_molta_cmu_testin_index(c.row, c.leim, index, "P");
    EXPECT_EQ(given, c.index >= 0) << c.sorvik << " " << c.row << "/" << c.leim;
    // A refused call must leave the caller's index as it was, not set it to -1 or to a clamped
    // place.
    EXPECT_EQ(index, c.index >= 0 ? c.index : -7) << c.sorvik << " " << c.row << "/" << c.leim;
    // The report text is the condition that did not hold, so it also shows which family's bound
    // was applied. LEIM numbers below the range raise the same text as those above it, as SORVIK
    // with -1 and MOLTA with 63 do.
    const std::vector<std::string> reported =
        c.index >= 0 ? std::vector<std::string>{}
                     : std::vector<std::string>{c.sorvik ? "cmu_testin_slot < 104" : "cmu_testin_slot < 40"};
    EXPECT_EQ(report_texts(), reported) << c.sorvik << " " << c.row << "/" << c.leim;
  }
  // The last row of the table is a refused one, so its report would otherwise still be in the list
  // when the test ends.
  MSG_INTERNAL_ERROR::clear_reports();
}

// ---------------------------------------------------------------- arch implementations

// One call of an arch implementation on a record of the given type and block type (DUMB or
// STD groups), owned by the test's SORVIK-based family, on a die that holds the group the
// call should find.
struct IMPL_CASE {
  // Label printed when a check fails. The cases run in one loop, so this is what tells them apart
  // in the output.
  const char* what;
  // The member function under test. It is stored in the record and reached through
  // get_subarchgroup_info, the same way a lookup by a caller would reach it.
  HELPER::ARCH_IMPLEMENTATION implementation;
  // Used twice: for the record, and for the group put into the die. Several implementations also
  // choose their index rule by it, for example six-wide or two-wide.
  int type;
  int block;
  // Chooses the DUMB or STD kind for both the record and the group, and with it which of the two
  // group outputs must be written.
  bool dumb;
  // Read by the implementations that work from positions, such as the test-in and TX data ones.
  // Those that read the name get an unset info, which shows that they do not depend on it.
  PRIMARY_INFO info;
  // The counterpart of info: it is just "X" for implementations that work from positions and do
  // not read the name.
  const char* name;
  // To be read apart from the two outputs. A false result can go with a written index, as for
  // "disparity 33", or even with a written group, as for the core-in clock that is not found.
  // Callers therefore have to test the result before using either output.
  bool result;
  int arch_index;   // of the group written; NO_GROUP: none written
  int found_block;  // block type of that group; 0: the record's
  unsigned index;   // the index out; UNTOUCHED: not written
  // Reports do not imply failure. "rpmadirect 27 on 1849" reports a bit out of range and still
  // returns true with a group.
  std::vector<std::string> reports;
};

// Sets the five fields the implementations under test read and leaves the others at their
// defaults. Cases that use a test-in pass -1 as bus index, since their place comes from the row
// and the LEIM number. Mind the order of the arguments: all are plain ints, so swapping two of
// them still compiles.
PRIMARY_INFO info_of(int bus_index, int instance, int rba_y = 0, int sw_x = 0, int leim = 0) {
  PRIMARY_INFO info;
  info.m_bus_index = bus_index;
  info.m_instance_index = instance;
  info.m_rba_y = rba_y;
  info.m_sw_x = sw_x;
  info.m_leim_index = leim;
  return info;
}

// Runs each case against a die of its own that holds the expected group, or no group when none is
// expected. The implementation has to find that very object, so the pointer comparison checks
// type, block, kind and index at once. The owner is passed in because some implementations ask it
// for the instance number, and null is a valid argument for testing the ownerless path.
void check_implementations(FABGEN3_HSSI_BUILDER* owner, const std::vector<IMPL_CASE>& cases) {
  for (const IMPL_CASE& c : cases) {
    // The index size of 8 does not limit what an implementation may compute: the cases reach group
    // 268 through such a record. The matcher is null because the lookup is called without matching
    // first.
    HELPER record = RECORD{c.type, 8, c.block, 8, "", nullptr, c.implementation, false, c.dumb};
    record.m_hssi_builder = owner;
    // A new die for each case, so a group added for an earlier case cannot be found by mistake.
    DIE_PTR die(new_die());
    ASMDB_ARCH_GROUP_BASE* expected = nullptr;
    if (c.arch_index != NO_GROUP) {
      // The group normally has the record's block type. The PCIe switch lookups pick the block
      // from the name, so a record on 239 may have to find its group on 240, and the case then
      // states that block itself.
      const int block = c.found_block != 0 ? c.found_block : c.block;
      if (c.dumb)
        expected = MEM_NEW("TEST", "tests/hssi_interface_helper_test", ASMDB_ARCH_GROUP_DUMB, GT(c.type), 8u, true,
                           c.arch_index, BT(block));
      else
        expected = MEM_NEW("TEST", "tests/hssi_interface_helper_test", ASMDB_ARCH_GROUP_STD, GT(c.type), 8u, 1u,
                           c.arch_index, BT(block));
      // This is the only group the test adds. An index, type or block that is off by one therefore
      // finds nothing, instead of a neighbour that looks plausible.
      die->add_arch_group(expected);
    }
    // Outputs start at sentinels, so an output left alone shows.
    ASMDB_ARCH_GROUP_STD std_sentinel(GT(1), 1, 1, 0, BT(1));
    // The sentinels are ordinary objects on the stack that are not added to the die, so a lookup
    // cannot return them. Their addresses say "not written", which a null start value could not
    // tell apart from a lookup that wrote null.
    ASMDB_ARCH_GROUP_DUMB dumb_sentinel(GT(1), 1, false, 0, BT(1));
    ASMDB_ARCH_GROUP_STD* std_out = &std_sentinel;
    ASMDB_ARCH_GROUP_DUMB* dumb_out = &dumb_sentinel;
    unsigned index = UNTOUCHED;
    MSG_INTERNAL_ERROR::clear_reports();
    // The outputs are passed by reference, including the two pointers, so the call can redirect
    // them away from the sentinels.
    const bool result = record.get_subarchgroup_info(die.get(), c.name, c.info, std_out, dumb_out, index);
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(index, c.index) << c.what;
    EXPECT_EQ(report_texts(), c.reports) << c.what;
    // The two kinds of group have different pointer types, so both are turned into plain
    // addresses, and one set of checks serves DUMB and STD cases. For the match with expected,
    // which is a base pointer, the base part has to begin at the same address as the whole group.
    const void* written = c.dumb ? static_cast<const void*>(dumb_out) : static_cast<const void*>(std_out);
    const void* other = c.dumb ? static_cast<const void*>(std_out) : static_cast<const void*>(dumb_out);
    // Start value of the output that the record's kind does not use. A DUMB record must leave the
    // STD output alone, and the other way round.
    const void* other_sentinel =
        c.dumb ? static_cast<const void*>(&std_sentinel) : static_cast<const void*>(&dumb_sentinel);
    const void* sentinel = c.dumb ? static_cast<const void*>(&dumb_sentinel) : static_cast<const void*>(&std_sentinel);
    // When no group is expected, the output must still hold its sentinel. An implementation that
    // clears it to null fails here, even if it also returns false.
    EXPECT_EQ(written, c.arch_index != NO_GROUP ? static_cast<const void*>(expected) : sentinel) << c.what;
    EXPECT_EQ(other, other_sentinel) << c.what;
  }
}

// Covers the implementations whose group index follows from a position by simple arithmetic. The
// info supplies the bus, row and LEIM numbers for the first cases, and the digits at the end of
// the name supply the bit for the RPMADIRECT and RPCSBYPSS ones. The PCIe cases at the end look up
// the unindexed group, -1, and vary the block instead.
TEST_F(HssiInterfaceHelperTest, SimpleArchImplementationsComputeTheirGroupIndex) {
  // Left at its defaults. The two cases that give it to a position-based implementation have to be
  // refused: the LEIM number lies below the MOLTA range, and the bus index names no data bit.
  const PRIMARY_INFO unset;
  // The texts must match the reported condition to the letter, including the uneven spacing. Bit
  // 27 on type 1849 raises this one and is still looked up as 27 - 7 = 20, so the range check
  // warns and does not stop the lookup.
  const char* const bit7_26 = "(bit_index >=7) && (bit_index <=26)";
  // Range of the channel bits. Bit 1 is reported, then turned into 1 - 2 = -1, which happens to be
  // the index of the unindexed group. The case adds that group and expects it to be found.
  const char* const bit2_21 = "(bit_index >=2) && (bit_index <=21)";
  // Range of the CMU bits, which start at 0 and so keep their number as group index. Bit 20 is
  // reported and still looked up as group 20.
  const char* const bit0_19 = "(bit_index >=0) && (bit_index <=19)";
  // The TX bus is read in lanes of 11 bits. Bit 10 of a lane is the disparity value, bit 9 the
  // force and bit 8 the enable, and the group is the lane: 43 = 3 * 11 + 10 gives 3, and 41 = 3 *
  // 11 + 8 gives 3. MOLTA data keeps bits 0 to 9 and packs them by tens: 20 = 11 + 9 gives 19 and
  // 33 gives 30, while 10 and 43 are refused. MOLTA test-in LEIM 84 in row 3 gives 3 * 40 + 20 =
  // 140.
  check_implementations(m_builder.get(), {
                                             {"sorvik test-in",
                                              &HELPER::get_sorvik_cmu_testin_arch_group,
                                              1360,
                                              228,
                                              false,
                                              info_of(-1, 0, 2, 0, 27),
                                              "X",
                                              true,
                                              268,
                                              0,
                                              0,
                                              {}},
                                             {"sorvik test-in off x 0",
                                              &HELPER::get_sorvik_cmu_testin_arch_group,
                                              1360,
                                              228,
                                              false,
                                              info_of(-1, 0, 2, 1, 27),
                                              "X",
                                              false,
                                              NO_GROUP,
                                              0,
                                              UNTOUCHED,
                                              {}},
                                             {"molta test-in",
                                              &HELPER::get_cmu_testin_arch_group,
                                              1360,
                                              228,
                                              true,
                                              info_of(-1, 0, 3, 5, 84),
                                              "X",
                                              true,
                                              140,
                                              0,
                                              1,
                                              {}},
                                             {"molta test-in LEIM below the row's",
                                              &HELPER::get_cmu_testin_arch_group,
                                              1360,
                                              228,
                                              true,
                                              info_of(-1, 0, 3, 5, 20),
                                              "X",
                                              false,
                                              NO_GROUP,
                                              0,
                                              UNTOUCHED,
                                              {"cmu_testin_slot < 40"}},
                                             {"molta test-in unset",
                                              &HELPER::get_cmu_testin_arch_group,
                                              1360,
                                              228,
                                              false,
                                              unset,
                                              "X",
                                              false,
                                              NO_GROUP,
                                              0,
                                              UNTOUCHED,
                                              {"cmu_testin_slot < 40"}},
                                             {"disparity 43",
                                              &HELPER::get_tx_pia_disp_val_arch_group,
                                              1809,
                                              217,
                                              true,
                                              info_of(43, 5),
                                              "X",
                                              true,
                                              3,
                                              0,
                                              5,
                                              {}},
                                             {"disparity 33",
                                              &HELPER::get_tx_pia_disp_val_arch_group,
                                              1809,
                                              217,
                                              true,
                                              info_of(33, 5),
                                              "X",
                                              false,
                                              NO_GROUP,
                                              0,
                                              5,
                                              {}},
                                             {"force 9",
                                              &HELPER::get_tx_pia_force_disp_arch_group,
                                              1810,
                                              217,
                                              false,
                                              info_of(9, 2),
                                              "X",
                                              true,
                                              0,
                                              0,
                                              2,
                                              {}},
                                             {"force 42",
                                              &HELPER::get_tx_pia_force_disp_arch_group,
                                              1810,
                                              217,
                                              false,
                                              info_of(42, 2),
                                              "X",
                                              true,
                                              3,
                                              0,
                                              2,
                                              {}},
                                             {"force 10",
                                              &HELPER::get_tx_pia_force_disp_arch_group,
                                              1810,
                                              217,
                                              false,
                                              info_of(10, 2),
                                              "X",
                                              false,
                                              NO_GROUP,
                                              0,
                                              2,
                                              {}},
                                             {"enable 8",
                                              &HELPER::get_tx_pia_ctrl_enable_arch_group,
                                              1812,
                                              217,
                                              false,
                                              info_of(8, 2),
                                              "X",
                                              true,
                                              0,
                                              0,
                                              2,
                                              {}},
                                             {"enable 41",
                                              &HELPER::get_tx_pia_ctrl_enable_arch_group,
                                              1812,
                                              217,
                                              false,
                                              info_of(41, 2),
                                              "X",
                                              true,
                                              3,
                                              0,
                                              2,
                                              {}},
                                             {"data 33",
                                              &HELPER::get_molta_tx_pia_data_in_arch_group,
                                              1811,
                                              217,
                                              true,
                                              info_of(33, 6),
                                              "X",
                                              true,
                                              30,
                                              0,
                                              6,
                                              {}},
                                             {"data 8",
                                              &HELPER::get_molta_tx_pia_data_in_arch_group,
                                              1811,
                                              217,
                                              true,
                                              info_of(8, 6),
                                              "X",
                                              true,
                                              8,
                                              0,
                                              6,
                                              {}},
                                             {"data 20",
                                              &HELPER::get_molta_tx_pia_data_in_arch_group,
                                              1811,
                                              217,
                                              true,
                                              info_of(20, 6),
                                              "X",
                                              true,
                                              19,
                                              0,
                                              6,
                                              {}},
                                             {"data 43",
                                              &HELPER::get_molta_tx_pia_data_in_arch_group,
                                              1811,
                                              217,
                                              true,
                                              info_of(43, 6),
                                              "X",
                                              false,
                                              NO_GROUP,
                                              0,
                                              6,
                                              {}},
                                             {"data 10",
                                              &HELPER::get_molta_tx_pia_data_in_arch_group,
                                              1811,
                                              217,
                                              true,
                                              info_of(10, 6),
                                              "X",
                                              false,
                                              NO_GROUP,
                                              0,
                                              6,
                                              {}},
                                             {"data unset",
                                              &HELPER::get_molta_tx_pia_data_in_arch_group,
                                              1811,
                                              217,
                                              true,
                                              unset,
                                              "X",
                                              false,
                                              NO_GROUP,
                                              0,
                                              0,
                                              {}},
                                             {"rpmadirect 7",
                                              &HELPER::get_rpmadirect_bus_arch_group,
                                              1849,
                                              219,
                                              true,
                                              unset,
                                              "CH0_RPMADIRECT7",
                                              true,
                                              0,
                                              0,
                                              UNTOUCHED,
                                              {}},
                                             {"rpmadirect 27 on 1849",
                                              &HELPER::get_rpmadirect_bus_arch_group,
                                              1849,
                                              219,
                                              true,
                                              unset,
                                              "CH0_RPMADIRECT27",
                                              true,
                                              20,
                                              0,
                                              UNTOUCHED,
                                              {bit7_26}},
                                             {"rpmadirect 34",
                                              &HELPER::get_rpmadirect_bus_arch_group,
                                              1850,
                                              219,
                                              true,
                                              unset,
                                              "CH1_RPMADIRECT34",
                                              true,
                                              7,
                                              0,
                                              UNTOUCHED,
                                              {}},
                                             {"rpmadirect CMU",
                                              &HELPER::get_rpmadirect_bus_arch_group,
                                              1850,
                                              219,
                                              true,
                                              unset,
                                              "CMU0_RPMADIRECT30",
                                              false,
                                              NO_GROUP,
                                              0,
                                              UNTOUCHED,
                                              {}},
                                             {"rpmadirect type",
                                              &HELPER::get_rpmadirect_bus_arch_group,
                                              1846,
                                              219,
                                              true,
                                              unset,
                                              "CH0_RPMADIRECT30",
                                              false,
                                              NO_GROUP,
                                              0,
                                              UNTOUCHED,
                                              {}},
                                             {"din 21",
                                              &HELPER::get_rpcsbypss_din_arch_group,
                                              1841,
                                              220,
                                              true,
                                              unset,
                                              "CH0_RPCSBYPSS21",
                                              true,
                                              19,
                                              0,
                                              UNTOUCHED,
                                              {}},
                                             {"din 1",
                                              &HELPER::get_rpcsbypss_din_arch_group,
                                              1841,
                                              220,
                                              true,
                                              unset,
                                              "CH0_RPCSBYPSS1",
                                              true,
                                              -1,
                                              0,
                                              UNTOUCHED,
                                              {bit2_21}},
                                             {"din CMU 19",
                                              &HELPER::get_rpcsbypss_din_arch_group,
                                              1841,
                                              222,
                                              true,
                                              unset,
                                              "CMU1_RPCSBYPSS19",
                                              true,
                                              19,
                                              0,
                                              UNTOUCHED,
                                              {}},
                                             {"din CMU 20",
                                              &HELPER::get_rpcsbypss_din_arch_group,
                                              1841,
                                              222,
                                              true,
                                              unset,
                                              "CMU1_RPCSBYPSS20",
                                              true,
                                              20,
                                              0,
                                              UNTOUCHED,
                                              {bit0_19}},
                                             {"din neither",
                                              &HELPER::get_rpcsbypss_din_arch_group,
                                              1841,
                                              220,
                                              true,
                                              unset,
                                              "CMU0_RPCSBYPSS3",
                                              false,
                                              NO_GROUP,
                                              0,
                                              UNTOUCHED,
                                              {}},
                                             // The PCIe switch lookups choose the block type from the name.
                                             {"pcie CMU0",
                                              &HELPER::get_cmu_pcie_sw_arch_group,
                                              1780,
                                              239,
                                              true,
                                              unset,
                                              "HSSI_QUADL1_CMU0_PCIE_SW",
                                              true,
                                              -1,
                                              239,
                                              1,
                                              {}},
                                             {"pcie CMU1",
                                              &HELPER::get_cmu_pcie_sw_arch_group,
                                              1780,
                                              239,
                                              false,
                                              unset,
                                              "HSSI_QUADL1_CMU1_PCIE_SW",
                                              true,
                                              -1,
                                              240,
                                              2,
                                              {}},
                                             {"pcie neither",
                                              &HELPER::get_cmu_pcie_sw_arch_group,
                                              1780,
                                              239,
                                              false,
                                              unset,
                                              "HSSI_QUADL1_PMA0_PCIE_SW",
                                              false,
                                              NO_GROUP,
                                              0,
                                              UNTOUCHED,
                                              {}},
                                             {"pcie sub PMA",
                                              &HELPER::get_pcie_sw_sub_arch_group,
                                              1781,
                                              229,
                                              true,
                                              unset,
                                              "HSSI_QUADL1_PMA2_PCIE_SW",
                                              true,
                                              -1,
                                              229,
                                              3,
                                              {}},
                                             {"pcie sub both",
                                              &HELPER::get_pcie_sw_sub_arch_group,
                                              1781,
                                              229,
                                              true,
                                              unset,
                                              "HSSI_QUADL1_PMA2_CMU1_PCIE_SW",
                                              true,
                                              -1,
                                              233,
                                              3,
                                              {}},
                                             {"pcie sub neither",
                                              &HELPER::get_pcie_sw_sub_arch_group,
                                              1781,
                                              229,
                                              true,
                                              unset,
                                              "HSSI_QUADL1_PCS2_SW",
                                              false,
                                              NO_GROUP,
                                              0,
                                              UNTOUCHED,
                                              {}},
                                         });
}

// Checks lookups that share one run of groups between the channels of a quad and its CMUs.
// Channels take groups 0 to 3 and CMU n takes group 4 + n in the six-wide types. In a two-wide
// type, which holds CMU bits only, CMU n takes group n. The record's type decides which of the two
// applies, so the same name can give different groups.
TEST_F(HssiInterfaceHelperTest, QuadChannelAndCmuLookupsPlaceCmuBitsAfterTheChannels) {
  // Left unset on purpose: the quad, the channel and the CMU are all read from the name.
  const PRIMARY_INFO unset;
  // RXURSTCMU1 gives group 4 + 1 = 5 on type 1347 but group 1 on 1716. In CMU0_PMA1_RX_DET_CLK the
  // CMU word wins over the PMA one, so the group is 4 and not 1, yet the index out is still 1. For
  // channel names the index follows quad plus channel: QUADL1 with PCS2 gives 3. A name with
  // neither word leaves both outputs unwritten and raises no report.
  check_implementations(m_builder.get(), {
                                             {"urstpcs",
                                              &HELPER::get_cmu_urstpcs_arch_group,
                                              1345,
                                              68,
                                              false,
                                              unset,
                                              "HSSI_QUADL1_PCS2_RXURSTPCS",
                                              true,
                                              2,
                                              0,
                                              3,
                                              {}},
                                             {"power-down CMU",
                                              &HELPER::get_cmu_rx_power_down_arch_group,
                                              1349,
                                              68,
                                              false,
                                              unset,
                                              "HSSI_QUADL0_PCSCU_UCMURX_PDB1",
                                              true,
                                              5,
                                              0,
                                              0,
                                              {}},
                                             {"power-down channel",
                                              &HELPER::get_cmu_rx_power_down_arch_group,
                                              1717,
                                              68,
                                              true,
                                              unset,
                                              "HSSI_QUADL0_PMA3_URX_PDB",
                                              true,
                                              3,
                                              0,
                                              3,
                                              {}},
                                             {"power-down neither",
                                              &HELPER::get_cmu_rx_power_down_arch_group,
                                              1349,
                                              68,
                                              false,
                                              unset,
                                              "HSSI_QUADL0_PMA3_RX_PDB",
                                              false,
                                              NO_GROUP,
                                              0,
                                              UNTOUCHED,
                                              {}},
                                             {"reset CMU six-wide",
                                              &HELPER::get_cmu_rx_analog_reset_arch_group,
                                              1347,
                                              68,
                                              false,
                                              unset,
                                              "HSSI_QUADL0_PCSCU_RXURSTCMU1",
                                              true,
                                              5,
                                              0,
                                              0,
                                              {}},
                                             {"reset CMU two-wide",
                                              &HELPER::get_cmu_rx_analog_reset_arch_group,
                                              1716,
                                              68,
                                              true,
                                              unset,
                                              "HSSI_QUADL0_PCSCU_RXURSTCMU1",
                                              true,
                                              1,
                                              0,
                                              0,
                                              {}},
                                             {"reset channel",
                                              &HELPER::get_cmu_rx_analog_reset_arch_group,
                                              1715,
                                              68,
                                              true,
                                              unset,
                                              "HSSI_QUADL0_PMA2_RXURSTPMA",
                                              true,
                                              2,
                                              0,
                                              2,
                                              {}},
                                             {"reset neither",
                                              &HELPER::get_cmu_rx_analog_reset_arch_group,
                                              1715,
                                              68,
                                              true,
                                              unset,
                                              "HSSI_QUADL0_PMA2_RXURST",
                                              false,
                                              NO_GROUP,
                                              0,
                                              UNTOUCHED,
                                              {}},
                                             {"detect clock CMU0",
                                              &HELPER::get_cmu_rx_det_clk_arch_group,
                                              1350,
                                              68,
                                              false,
                                              unset,
                                              "HSSI_QUADL0_CMU0_PMA1_RX_DET_CLK",
                                              true,
                                              4,
                                              0,
                                              1,
                                              {}},
                                             {"detect clock CMU1",
                                              &HELPER::get_cmu_rx_det_clk_arch_group,
                                              1718,
                                              68,
                                              true,
                                              unset,
                                              "HSSI_QUADL1_CMU1_RX_DET_CLK",
                                              true,
                                              5,
                                              0,
                                              2,
                                              {}},
                                             {"detect clock PMA",
                                              &HELPER::get_cmu_rx_det_clk_arch_group,
                                              1273,
                                              68,
                                              false,
                                              unset,
                                              "HSSI_QUADL0_PMA2_RX_DET_CLK",
                                              true,
                                              2,
                                              0,
                                              2,
                                              {}},
                                             {"detect clock neither",
                                              &HELPER::get_cmu_rx_det_clk_arch_group,
                                              1273,
                                              68,
                                              false,
                                              unset,
                                              "HSSI_QUADL0_PCS2_RX_DET_CLK",
                                              false,
                                              NO_GROUP,
                                              0,
                                              UNTOUCHED,
                                              {}},
                                         });
}

// A quad has four channels: a channel number past 3 would name group 4 or 5, a CMU's bit of
// the six-wide families. It is reported and names no group; the number is read whole.
TEST_F(HssiInterfaceHelperTest, QuadChannelLookupsRefuseAChannelPastTheQuads) {
  // As in the test above, the channel is taken from the name, so the info plays no part in the
  // refusal.
  const PRIMARY_INFO unset;
  // The same text is expected from all three lookups, for the STD and the DUMB record alike.
  const std::vector<std::string> channel = {"Unexpected channel index"};
  // Channel 4 would give group 4, which is the place of CMU 0, so the mistake would set a real but
  // wrong bit. Channel 10 checks the reading of the number: taking only its first digit would give
  // channel 1 and pass without a report. The index stays UNTOUCHED, so the refusal has to come
  // before the instance is written.
  check_implementations(m_builder.get(),
                        {
                            {"power-down channel 4", &HELPER::get_cmu_rx_power_down_arch_group, 1349, 68, false, unset,
                             "HSSI_QUADL0_PMA4_URX_PDB", false, NO_GROUP, 0, UNTOUCHED, channel},
                            {"power-down channel 10", &HELPER::get_cmu_rx_power_down_arch_group, 1717, 68, true, unset,
                             "HSSI_QUADL0_PMA10_URX_PDB", false, NO_GROUP, 0, UNTOUCHED, channel},
                            {"reset channel 5", &HELPER::get_cmu_rx_analog_reset_arch_group, 1347, 68, false, unset,
                             "HSSI_QUADL0_PMA5_RXURSTPMA", false, NO_GROUP, 0, UNTOUCHED, channel},
                            {"detect clock channel 4", &HELPER::get_cmu_rx_det_clk_arch_group, 1350, 68, false, unset,
                             "HSSI_QUADL0_PMA4_RX_DET_CLK", false, NO_GROUP, 0, UNTOUCHED, channel},
                        });
}

// The 10G groups of a block are laid end to end, one run of bits for each signal word. An
// implementation finds the word, reads the number behind it, checks it against the length of that
// run and adds the run's start. The table takes bits at the ends of the runs, where a wrong start
// or length would show.
TEST_F(HssiInterfaceHelperTest, TenGigImplementationsMapSignalWordsToTheirRun) {
  const PRIMARY_INFO unset;
  // One text for each run length used below. Since the text names the last bit of the run, a case
  // also proves which run refused the number, not only that one did.
  const char* const r1 = "(bit_index >=0) && (bit_index <=1)";
  const char* const r2 = "(bit_index >=0) && (bit_index <=2)";
  const char* const r3 = "(bit_index >=0) && (bit_index <=3)";
  const char* const r4 = "(bit_index >=0) && (bit_index <=4)";
  const char* const r7 = "(bit_index >=0) && (bit_index <=7)";
  // Short names for the four implementations. They are bound to blocks 223, 224, 234 and 237 in
  // this order, which the block column below has to follow.
  const auto rx = &HELPER::get_extra10g_rx_pma_arch_group;
  const auto tx = &HELPER::get_extra10g_tx_pma_arch_group;
  const auto pll = &HELPER::get_extra10g_pll_arch_group;
  const auto cmu = &HELPER::get_extra10g_cmu_arch_group;
  // A shorter row than IMPL_CASE, holding just what differs between words. The loop below fills in
  // the rest, including the expected instance 4.
  struct WORD_CASE {
    HELPER::ARCH_IMPLEMENTATION implementation;
    int block;
    const char* name;
    int arch_index;  // NO_GROUP: none
    // The single range report expected, or null when the number fits its run.
    const char* report;
  };
  // Receive runs, from the bottom: RX_PDB at 0, RX_OC_CALPD at 1, RX_OC0 to 7 from 2, then EQG
  // from 10 and EQB from 13. EQA SET2 is 18 and EQ_DC1 is 20. In the RPDOF names the phase comes
  // first and the bit last: 903 is phase 90, bit 3, and gives 24, and 1802 is phase 180, bit 2,
  // and gives 31. Longer words must win over words they contain: CMU_RESETB_SER_PDB gives 5, not
  // the 0 of SER_PDB.
  const std::vector<WORD_CASE> words = {
      {rx, 223, "HSSI_10GL0_CRU_RLBK", 37, nullptr},
      {rx, 223, "HSSI_10GL0_CRU_RPDOF_03", 36, nullptr},
      {rx, 223, "HSSI_10GL0_CRU_RPDOF_1802", 31, nullptr},
      {rx, 223, "HSSI_10GL0_CRU_RPDOF_2700", 25, nullptr},
      {rx, 223, "HSSI_10GL0_CRU_RPDOF_903", 24, nullptr},
      {rx, 223, "HSSI_10GL0_CRU_RPDOF_180_2", NO_GROUP, r3},  // the phase missing from the number
      {rx, 223, "HSSI_10GL0_CRU_RPDOF_904", NO_GROUP, r3},
      {rx, 223, "HSSI_10GL0_RX_EQ_DC1", 20, nullptr},
      {rx, 223, "HSSI_10GL0_RX_EQ_DC2", NO_GROUP, r1},
      {rx, 223, "HSSI_10GL0_RX_EQA_SET2", 18, nullptr},
      {rx, 223, "HSSI_10GL0_RX_EQB_SET0", 13, nullptr},
      {rx, 223, "HSSI_10GL0_RX_EQG_SET0", 10, nullptr},
      {rx, 223, "HSSI_10GL0_RX_EQG_SET3", NO_GROUP, r2},
      {rx, 223, "HSSI_10GL0_RX_OC_CALPD", 1, nullptr},
      {rx, 223, "HSSI_10GL0_RX_OC_CALPD5", 1, nullptr},
      {rx, 223, "HSSI_10GL0_RX_OC0", 2, nullptr},
      {rx, 223, "HSSI_10GL0_RX_OC7", 9, nullptr},
      {rx, 223, "HSSI_10GL0_RX_OC8", NO_GROUP, r7},
      {rx, 223, "HSSI_10GL0_RX_PDB", 0, nullptr},
      {tx, 224, "HSSI_10GL0_VOD_SEL2", 2, nullptr},
      {tx, 224, "HSSI_10GL0_VOD_SEL5", NO_GROUP, r2},  // would be a "TXCLKSKEW" bit
      {tx, 224, "HSSI_10GL0_TXCLKSKEW0", 3, nullptr},
      {tx, 224, "HSSI_10GL0_PMPHS_1TAP4", 10, nullptr},
      {tx, 224, "HSSI_10GL0_PMPHS_1TAP5", NO_GROUP, r4},
      {pll, 234, "HSSI_10GL0_CRU_FREQLOCK", 0, nullptr},
      {pll, 234, "HSSI_10GL0_CRU_LF_RSTB", 1, nullptr},
      {pll, 234, "HSSI_10GL0_CRU_CH_RSTB", 2, nullptr},
      {pll, 234, "HSSI_10GL0_CRU_RPDOF_TEST0", 3, nullptr},
      {pll, 234, "HSSI_10GL0_CRU_RPDOF_TEST2", 5, nullptr},
      {pll, 234, "HSSI_10GL0_CRU_RPDOF_TEST3", NO_GROUP, r2},
      {cmu, 237, "HSSI_10GL0_SER_PDB", 0, nullptr},
      {cmu, 237, "HSSI_10GL0_CMU_CRU_URST", 3, nullptr},
      {cmu, 237, "HSSI_10GL0_CMU_RESETB_SER_PDB", 5, nullptr},
      {cmu, 237, "HSSI_10GL0_CMU_CLK_PDB_CMU_RSTN", 6, nullptr},
      {cmu, 237, "HSSI_10GL0_RGCMU_PDB", 1, nullptr},
      {cmu, 237, "HSSI_10GL0_LCCMU_PDB", 2, nullptr},
  };
  // Filled by the loop with two cases for each word, then with the cases that fit no word row, and
  // run in one go at the end.
  std::vector<IMPL_CASE> cases;
  // The word serves as label and as name. Index 4 is expected even where the number is refused,
  // because the instance is written before the word is worked out. Only the pointers are copied
  // into the cases, which is fine since the names are string literals.
  for (const WORD_CASE& w : words) {
    // Turns the optional text into the list that IMPL_CASE compares with, so null becomes "no
    // reports" and not a list with an empty entry.
    const std::vector<std::string> reports =
        w.report != nullptr ? std::vector<std::string>{w.report} : std::vector<std::string>{};
    // The LEIM record (STD, 1654) and its invert twin (DUMB, 1832) give the same group.
    for (bool dumb : {false, true})
      cases.push_back({w.name, w.implementation, dumb ? 1832 : 1654, w.block, dumb, unset, w.name,
                       w.arch_index != NO_GROUP, w.arch_index, 0, 4, reports});
  }
  // Without "HSSI_10G" nothing is written; on another block type the word is not found.
  cases.push_back({"not 10G", rx, 1654, 223, false, unset, "HSSI_QUADL0_RX_OC3", false, NO_GROUP, 0, UNTOUCHED, {}});
  // The same check for the PLL lookup, on a DUMB record this time: a QUAD name holding a PLL word
  // is turned away without a report and before the index is written.
  cases.push_back(
      {"not 10G", pll, 1654, 234, true, unset, "HSSI_QUADL0_CRU_FREQLOCK", false, NO_GROUP, 0, UNTOUCHED, {}});
  // The name is a proper receive word, but the record sits on the transmit block. The 10G prefix
  // is there, so the instance 4 of block 224 is written first. Only then does the search for the
  // word come up empty, which raises both reports.
  cases.push_back({"other block",
                   rx,
                   1654,
                   224,
                   false,
                   unset,
                   "HSSI_10GL0_RX_OC3",
                   false,
                   NO_GROUP,
                   0,
                   4,
                   {"ret", "Can't find the corresponding arch index."}});
  // The same for the CMU lookup on the PLL block. SER_PDB gives group 0 on 237, so the block alone
  // makes the difference here.
  cases.push_back({"other block",
                   cmu,
                   1654,
                   234,
                   false,
                   unset,
                   "HSSI_10GL0_SER_PDB",
                   false,
                   NO_GROUP,
                   0,
                   4,
                   {"ret", "Can't find the corresponding arch index."}});
  // The fixture's builder is the owner, because it holds the instance numbers set in SetUp that
  // the expected 4 comes from.
  check_implementations(m_builder.get(), cases);
}

// These implementations get their instance number from the builder that owns the record, so
// without one they cannot finish. They must report that and return false with both outputs
// unwritten, rather than follow a null pointer.
TEST_F(HssiInterfaceHelperTest, ImplementationsWithoutTheirOwnerReportAndGiveNothing) {
  const PRIMARY_INFO unset;
  // The text is the condition that did not hold. It is the only report expected, so the call has
  // to return right after it.
  const std::vector<std::string> no_owner = {"m_hssi_builder != NULL"};
  // The names and types are good ones: PCS2_RXURSTPCS gives group 2 and RX_OC3 belongs to the
  // receive run when an owner is set. That leaves the null owner as the only cause of the refusal.
  check_implementations(nullptr, {
                                     {"urstpcs", &HELPER::get_cmu_urstpcs_arch_group, 1345, 68, false, unset,
                                      "HSSI_QUADL1_PCS2_RXURSTPCS", false, NO_GROUP, 0, UNTOUCHED, no_owner},
                                     {"detect clock", &HELPER::get_cmu_rx_det_clk_arch_group, 1350, 68, false, unset,
                                      "HSSI_QUADL0_CMU0_RX_DET_CLK", false, NO_GROUP, 0, UNTOUCHED, no_owner},
                                     {"pcie", &HELPER::get_cmu_pcie_sw_arch_group, 1780, 239, true, unset,
                                      "HSSI_QUADL1_CMU0_PCIE_SW", false, NO_GROUP, 0, UNTOUCHED, no_owner},
                                     {"10G", &HELPER::get_extra10g_rx_pma_arch_group, 1654, 223, false, unset,
                                      "HSSI_10GL0_RX_OC3", false, NO_GROUP, 0, UNTOUCHED, no_owner},
                                 });
}

// ---------------------------------------------------------------- SORVIK core-in clocks

TEST_F(HssiInterfaceHelperTest, CoreInClockIndexComesFromBothSorvikMaps) {
  // The lookup takes two steps, from name to global id and from global id to clock index. The
  // three entries cover a name that passes both steps, a name that carries the illegal id
  // 0xFFFFFFFF, and a name whose id 301 has no entry in the second map.
  m_builder->m_hssi_pclk_map = {
      {"HSSI_QUADL0_PCS0_RX_COREIN", 300}, {"HSSI_QUADL0_PCS1_RX_COREIN", 0xFFFFFFFFu}, {"NO_CLOCK", 301}};
  // Ids 10 to 13 take the indexes 0 to 3, so id 300 gets 4. An index other than 0 shows that it
  // was read from this map.
  m_builder->m_gid_to_pclk = {{10, 0}, {11, 1}, {12, 2}, {13, 3}, {300, 4}};
  // A row gives a clock name, the index expected for it and the reports raised on the way.
  struct CASE {
    const char* name;
    int index;
    std::vector<std::string> reports;
  };
  // A failed step is reported but does not end the lookup, so the reports add up. An unknown name
  // fails all three checks, the illegal id fails the last two, and an id without a clock fails
  // just the last. In each of these rows the value returned is 666, which is no index of the map
  // above.
  const std::vector<CASE> cases = {
      {"HSSI_QUADL0_PCS0_RX_COREIN", 4, {}},
      {"HSSI_QUADL0_PCS2_RX_COREIN",
       666,
       {"gid_iter != m_hssi_pclk_map.end()", "gid != DEV_ILLEGAL_GLOBAL_ID", "iter != m_gid_to_pclk.end()"}},
      {"HSSI_QUADL0_PCS1_RX_COREIN", 666, {"gid != DEV_ILLEGAL_GLOBAL_ID", "iter != m_gid_to_pclk.end()"}},
      {"NO_CLOCK", 666, {"iter != m_gid_to_pclk.end()"}},
  };
  for (const CASE& c : cases) {
    // The path check below looks at the first report in the list, so reports from an earlier row
    // must be gone by then.
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(m_builder->get_sorvik_hssi_pclk_index(c.name), c.index) << c.name;
    EXPECT_EQ(report_texts(), c.reports) << c.name;
    // When a row raises reports, the first must carry the path of the SORVIK builder. When it
    // raises none, the expected path is compared with itself, so the check passes and there is no
    // access to an empty list.
    EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().empty() ? std::string("db/fabgen3/fabgen3_sorvik_hssi")
                                                        : MSG_INTERNAL_ERROR::get_reports()[0].path,
              "db/fabgen3/fabgen3_sorvik_hssi");
  }

  // The record's lookup: the unindexed group and the clock's index; a name the builder
  // cannot place, or an owner that is no SORVIK builder, gives none.
  FABGEN3_MOLTA_HSSI_BUILDER molta(nullptr, nullptr, nullptr);
  // Left unset, since the clock comes from the name and the group is the unindexed one.
  const PRIMARY_INFO unset;
  const auto pclk = &HELPER::get_sorvik_pclk_arch_group;
  // In the second case the group -1 is written although the result is false: the group is found
  // before the clock is looked up. The builder's 666 is not handed on, and the index stays
  // UNTOUCHED. A caller that looks only at the group pointer would take this for a success.
  check_implementations(
      m_builder.get(),
      {
          {"found", pclk, 1400, 78, false, unset, "HSSI_QUADL0_PCS0_RX_COREIN", true, -1, 0, 4, {}},
          {"not found",
           pclk,
           1400,
           78,
           true,
           unset,
           "HSSI_QUADL0_PCS2_RX_COREIN",
           false,
           -1,
           0,
           UNTOUCHED,
           {"gid_iter != m_hssi_pclk_map.end()", "gid != DEV_ILLEGAL_GLOBAL_ID", "iter != m_gid_to_pclk.end()"}},
      });
  // The MOLTA builder is made from null pointers because only its type matters: the lookup needs a
  // SORVIK builder, finds that the owner is not one and reports it. The clock name is the one that
  // succeeds above, and the group is written here too.
  check_implementations(&molta, {{"owner not SORVIK",
                                  pclk,
                                  1400,
                                  78,
                                  false,
                                  unset,
                                  "HSSI_QUADL0_PCS0_RX_COREIN",
                                  false,
                                  -1,
                                  0,
                                  UNTOUCHED,
                                  {"sorvik_hssi_builder != NULL"}}});
  // With no owner the report is the general one, raised before the question of the family comes
  // up. Unlike the lookups in the ownerless test above, this one has already written its group by
  // then.
  check_implementations(nullptr, {{"no owner",
                                   pclk,
                                   1400,
                                   78,
                                   false,
                                   unset,
                                   "HSSI_QUADL0_PCS0_RX_COREIN",
                                   false,
                                   -1,
                                   0,
                                   UNTOUCHED,
                                   {"m_hssi_builder != NULL"}}});
}

// ---------------------------------------------------------------- dispatch, generic lookups, caches

TEST_F(HssiInterfaceHelperTest, GenericLookupReadsTheBusIndexAfterThePattern) {
  // The text of the range report, compared letter by letter, so it repeats the condition with its
  // cast and spacing.
  const char* const RANGE = "bus_index >=0 && bus_index <static_cast<DWORD>(m_index_size)";
  struct CASE {
    const char* pattern;
    // Number of indexes the record's group has. With -1 the group is unindexed, and a number in
    // the name is ignored: TXD12 then finds group -1 without a report.
    int index_size;
    const char* name;
    // Index of the group put into the die, and so of the one the lookup must return. With NO_GROUP
    // the die stays empty and the lookup has to return null.
    int group;  // NO_GROUP: the group does not exist
    int looked_up;
    std::vector<std::string> reports;
  };
  // The bus index is read from just behind the pattern. In TX112 with pattern "_TX1" that leaves
  // 12, where reading from the first digit would give 112. An empty pattern leaves the whole name,
  // so RXD7 gives 7. Index 44 of 44 is one past the last and is reported, but the lookup still
  // goes on and returns a group 44 if the die has one.
  const std::vector<CASE> cases = {
      {"_TXD", -1, "HSSI_QUADL0_PCS0_TXD12", -1, -1, {}},
      {"_TXD", 44, "HSSI_QUADL0_PCS0_TXD12", 12, 12, {}},
      {"_TXD", 44, "HSSI_QUADL0_PCS0_TXD44", NO_GROUP, 44, {RANGE, "ret != NULL"}},
      {"_TXD", 44, "HSSI_QUADL0_PCS0_TXD44", 44, 44, {RANGE}},  // still looked up
      {"_TX1", 20, "HSSI_QUADL0_PCS0_TX112", 12, 12, {}},       // the pattern's own digit is not the bus's
      {"", 20, "RXD7", 7, 7, {}},
      {"_TXD", 44, "HSSI_QUADL0_PCS0_RXD3", NO_GROUP, 0, {"ret != NULL"}},  // no pattern, no bus index
  };
  for (const CASE& c : cases) {
    // STD and DUMB groups have separate lookup functions. Each row runs through both, which have
    // to agree on the index and on the reports.
    for (bool dumb : {false, true}) {
      // No matcher and no implementation: the generic lookups need only the type, index size,
      // block and pattern of the record, and no owner is set.
      HELPER record = RECORD{1808, c.index_size, 217, 4, c.pattern, nullptr, nullptr, false, dumb};
      DIE_PTR die(new_die());
      ASMDB_ARCH_GROUP_BASE* group = nullptr;
      if (c.group != NO_GROUP) {
        // The cast to the base type is needed for the conditional to compile, since its two
        // branches create unrelated pointer types. The base pointer is then also what the result
        // is compared with.
        group = dumb ? static_cast<ASMDB_ARCH_GROUP_BASE*>(MEM_NEW("TEST", "tests/hssi_interface_helper_test",
                                                                   ASMDB_ARCH_GROUP_DUMB, GT(1808), 4u, true, c.group,
                                                                   BT(217)))
                     : MEM_NEW("TEST", "tests/hssi_interface_helper_test", ASMDB_ARCH_GROUP_STD, GT(1808), 4u, 2u,
                               c.group, BT(217));
        die->add_arch_group(group);
      }
      MSG_INTERNAL_ERROR::clear_reports();
      // Cast to the base for the same reason as above. The comparison below is on the pointer, so
      // a lookup that found another group of the right type would not pass.
      const ASMDB_ARCH_GROUP_BASE* found =
          dumb ? static_cast<ASMDB_ARCH_GROUP_BASE*>(record.get_arch_group_dumb(die.get(), c.name))
               : record.get_arch_group_std(die.get(), c.name);
      // For a NO_GROUP row, group is null, so this also checks that a lookup that finds nothing
      // returns null.
      EXPECT_EQ(found, group) << c.name;
      EXPECT_EQ(report_texts(), c.reports) << c.name;
    }
  }
}

// Checks which calls a record passes on to its implementation and with what info. One record has a
// matcher and an implementation, the other has neither. The outputs are carried from one call to
// the next, so a call that should do nothing can be seen to leave earlier results in place.
TEST_F(HssiInterfaceHelperTest, DispatchCallsWhatTheRecordHolds) {
  DIE_PTR die(new_die());
  // Index 140 is what the MOLTA test-in rule gives for row 3 and LEIM 84: 3 * 40 + (84 - 64). The
  // call further down passes just these numbers.
  ASMDB_ARCH_GROUP_STD* at_140 = MEM_NEW("TEST", "t", ASMDB_ARCH_GROUP_STD, GT(1360), 2u, 2u, 140, BT(228));
  die->add_arch_group(at_140);
  // The true near the end is the one value that check_implementations sets to false for its
  // records. The implementation is reached through get_subarchgroup_info in both cases, so that
  // path does not depend on it.
  HELPER record =
      RECORD{1360, 100, 228, 2, "", &HELPER::cmu_testin_match, &HELPER::get_cmu_testin_arch_group, true, false};
  EXPECT_TRUE(record.has_specific_arch_implementation());
  // The outputs start at null here, not at sentinels, because the first call is expected to fail
  // and must leave them so.
  ASMDB_ARCH_GROUP_STD* std_out = nullptr;
  ASMDB_ARCH_GROUP_DUMB* dumb_out = nullptr;
  unsigned index = UNTOUCHED;
  // The specific implementation always gets the unset info, whatever the handler holds: its
  // LEIM number 0 is no test-in LEIM of a row.
  EXPECT_FALSE(record.get_specific_arch_implementation(die.get(), "X", std_out, dumb_out, index));
  // The refusal comes from the implementation itself, which shows that the call did reach it and
  // was not dropped on the way.
  EXPECT_EQ(report_texts(), std::vector<std::string>{"cmu_testin_slot < 40"});
  // Cleared here so that the check for an empty list at the end covers the calls that follow, and
  // only those.
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_EQ(std_out, nullptr);
  EXPECT_EQ(index, UNTOUCHED);
  // The same record and name succeed once the info is passed through: row 3 and LEIM 84 lead to
  // the group added above. The name "X" plays no part in it.
  EXPECT_TRUE(record.get_subarchgroup_info(die.get(), "X", info_of(-1, 0, 3, 5, 84), std_out, dumb_out, index));
  EXPECT_EQ(std_out, at_140);
  EXPECT_EQ(index, 1u);
  EXPECT_EQ(dumb_out, nullptr);

  // The shortest useful record, with null for matcher and implementation. It must answer false to
  // each call instead of calling through a null member pointer.
  HELPER plain = RECORD{1360, 100, 228, 2, "", nullptr, nullptr};
  EXPECT_FALSE(plain.has_specific_arch_implementation());
  EXPECT_FALSE(plain.ismatch("ANYTHING"));
  // The successful call left 1 in index, so it is set back to show whether the next two calls
  // write to it.
  index = UNTOUCHED;
  EXPECT_FALSE(plain.get_specific_arch_implementation(die.get(), "X", std_out, dumb_out, index));
  EXPECT_FALSE(plain.get_subarchgroup_info(die.get(), "X", info_of(-1, 0, 3, 5, 84), std_out, dumb_out, index));
  // Still the group of the earlier successful call: a record without an implementation neither
  // sets nor clears the output. Callers that reuse their variables must go by the returned false.
  EXPECT_EQ(std_out, at_140);
  EXPECT_EQ(index, UNTOUCHED);
  // Having no implementation is a normal state of a record, so it is not reported.
  EXPECT_TRUE(report_texts().empty());
}

// The lookup returns the cache stored under a key and makes one only when the key is new. The map
// belongs to the caller, and so do the caches in it, which is why the test deletes them itself at
// the end.
TEST_F(HssiInterfaceHelperTest, IndexCachesAreMadeOncePerKeyInTheCallersMap) {
  HELPER record = RECORD{1345, 4, 68, 2, "X"};
  // Kept outside the record, so the lifetime of the caches depends on this map's holder and not on
  // the record that made them.
  FABGEN3_HSSI_INDEX_CACHE_MAP caches;
  FABGEN_MUX_INDEX_CACHE* first = record.fabgen3_lookup_hssi_interface_index_cache("KEY_A", &caches);
  ASSERT_NE(first, nullptr);
  // The caches made here are keyed by three numbers, and code that fills or reads them has to pass
  // three.
  EXPECT_EQ(first->get_tuple_size(), 3u);
  // The same pointer has to come back. A second cache for the key would lose what was stored in
  // the first, and the overwritten one would no longer be reachable for deletion.
  EXPECT_EQ(record.fabgen3_lookup_hssi_interface_index_cache("KEY_A", &caches), first);
  FABGEN_MUX_INDEX_CACHE* second = record.fabgen3_lookup_hssi_interface_index_cache("KEY_B", &caches);
  EXPECT_NE(second, first);
  // Three lookups with two different keys leave two entries, so the repeated key added none.
  EXPECT_EQ(caches.size(), 2u);
  EXPECT_EQ(caches.at("KEY_B"), second);
  // Without a map there is nowhere to keep a cache, so none is made. The call reports this and
  // returns null, which callers have to allow for.
  EXPECT_EQ(record.fabgen3_lookup_hssi_interface_index_cache("KEY_C", nullptr), nullptr);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"cache_map != NULL"});
  // The map holds bare pointers and does not free them when it is destroyed. Each cache stands
  // under one key only, so this loop deletes each one once.
  for (auto& entry : caches) mem_delete_object(entry.second);
}

}  // namespace
