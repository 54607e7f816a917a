// The SORVIK transceiver name tables row by row, each expectation written from the rule
// tables of the clock-divider, PLL, RX PMA and TX PMA handlers and from the PCS name tables
// (transmit, receive, quad central; the PCS tables are MOLTA's too), not read from the
// plug-in's own tables: one name per rule goes through the "H_CFF_PCS_6G" reader and the
// "$DPRIO" QUAD reader on a two-quad die, and must land on the group, instance and bit the
// rule gives. Also the setting-to-code maps of the mapped and stlmapped PMA rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fabgen3_sorvik_hssi.h"
#include "fabgen_device.h"
#include "hssi_test_family.h"
#include "hssi_test_rig.h"
#include "sorvik_hssi_rig.h"
#include "test_support.h"

namespace {

using namespace sorvik_hssi_rig;

// No interface tables: the PMA rows and handlers need none.
class NO_INTERFACE_BUILDER : public FABGEN3_SORVIK_HSSI_BUILDER {
 public:
  using FABGEN3_SORVIK_HSSI_BUILDER::FABGEN3_SORVIK_HSSI_BUILDER;
  // Leaves the table as it came in, so the builder runs without interface inversion data. The cast
  // to void only marks the parameter as used.
  void populate_hssi_interface_invert_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override { (void)table; }
};

// Quads "L0" (icd 3, at y 10) and "L1" (icd 4, at y 40); each quad's data-channel blocks in
// channel order and its two CMU channels, so that in quad L0 a block's instance is its
// channel (0 to 3, or CMU channel 0 and 1).
class SorvikHssiPmaRowsTest : public SORVIK_HSSI_DIE_RIG {
 protected:
  // The base SetUp has to run first, because it sets the x extent and device number of the die.
  // The quads, hard IPs and place map follow, and the builder comes last, so the device and tree
  // it is given pointers to are already filled in, whether it reads them now or later.
  void SetUp() override {
    SORVIK_HSSI_DIE_RIG::SetUp();
    add_standard_die();
    m_builder = std::make_unique<NO_INTERFACE_BUILDER>(&m_device.basic_info, &m_device.die_info, m_device.dirt);
  }
  // Replaces the die by an empty one and lets the same builder lay out its PMA and PCS groups
  // again; the old die is freed by the deleter of m_die. Tests must call this before any read or
  // lookup, since m_die starts out null. Only the die is renewed: name translations registered
  // with m_builder carry over.
  void fresh_die() {
    m_die.reset(new_die());
    m_builder->build_hssi_pma_groups(m_die.get());
    m_builder->build_hssi_pcs_groups(m_die.get());
    // Drops whatever was reported while the groups were built, so that it cannot be taken for a
    // report of a later read.
    MSG_INTERNAL_ERROR::clear_reports();
  }
  using READER = bool (FABGEN3_SORVIK_HSSI_BUILDER::*)(FABGEN_RBA_FILE&, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z*,
                                                       ASMDB_DIE*);
  // Runs one section text through the given reader and into m_die. The reader is a member pointer,
  // so one helper serves both the "$CFF" and the "$DPRIO" entry points. Its bool result is not
  // looked at; callers judge a read by the positions on the die and by the reports.
  void read(const std::string& section, const std::string& lines, READER reader) {
    // The file and the parser are owned by this local, so it has to stay alive until the reader
    // returns. section_text has already consumed the section name and prefix and cleared the
    // reports, so the reports found afterwards come from the reader alone.
    SORVIK_HSSI_TEXT text = section_text(section, lines);
    FABGEN_RBA_FILE& file = *text.file;
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* const parser = text.parser.get();
    (m_builder.get()->*reader)(file, parser, m_die.get());
  }
  // One bit name of quad L0 at the address: through a CSR name of the channel (data
  // channels) or of the CMU channel (names with "RCMUN_") in "$CFF", or a "$DPRIO" line.
  void read_name(bool dprio, int address, int channel, const std::string& name) {
    // A "$DPRIO" line spells out the address, the channel and the standard name itself, so no
    // translation is needed. The first clock-divider case, for example, becomes "QUAD 101 1
    // RCMUN_DELAY_SEL".
    if (dprio) {
      read("$DPRIO", "QUAD " + std::to_string(address) + " " + std::to_string(channel) + " " + name + "\n",
           &FABGEN3_SORVIK_HSSI_BUILDER::read_rba_dprio_quad);
      return;
    }
    // Central CSR names of numbers 320 to 639 are CMU channel 1's.
    std::string csr = name.find("RCMUN_") != std::string::npos
                          ? "CSR_CENTRL_IN_" + std::to_string(channel == 0 ? 77 : 400)
                          : "CSR_CHNL_IN_CH" + std::to_string(channel) + "_77";
    // The "$CFF" line carries a CSR name only, so its pairing with the standard name is registered
    // before the read. RCRU_LST3 on channel 2 goes in as CSR_CHNL_IN_CH2_77, and RCMUN_CLK_PDB on
    // CMU channel 1 as CSR_CENTRL_IN_400. Rows on one channel reuse the same CSR name with the
    // same builder, so each call has to take the place of the pairing before it.
    std::string standard = name;
    m_builder->process_hssi_quad_dprio_translation_tables(csr, standard);
    // Must follow the translation call, and uses csr as that call left it. The "L0" after the CSR
    // name is the icd index text of the first quad in the place map, which ties the bit to the
    // quad at y 10.
    read("$CFF", cram("H_CFF_PCS_6G", address, csr + " L0"), &FABGEN3_SORVIK_HSSI_BUILDER::read_rba_cff_6g_pcs);
  }

  // Made once per test in SetUp and kept across dies. It is given pointers into m_device, which is
  // a member of the base class and is therefore destroyed after this one.
  std::unique_ptr<NO_INTERFACE_BUILDER> m_builder;
  // Owns the current die. A die is released through mem_delete_object and not through plain
  // delete, so the deleter is a function pointer and has to be supplied here, even while the
  // pointer is null. Being declared after m_builder, the die is destroyed before the builder.
  std::unique_ptr<ASMDB_DIE, void (*)(ASMDB_DIE*)> m_die{nullptr, [](ASMDB_DIE* d) { mem_delete_object(d); }};
};

// "type:sub:block@instance/bit" of every position that holds the address (no bit for DUMB
// groups), in the global or the local list, sorted.
std::vector<std::string> hits(const ASMDB_DIE* die, bool local, int address) {
  // `local` picks the list: "$CFF" reads are expected in the global groups and "$DPRIO" reads in
  // the quad-local ones.
  std::vector<std::string> found = hssi_address_hits(die, local, address);
  // The order is that of text, not of numbers, and makes the result independent of the order of
  // groups on the die. Callers sort their expected list the same way before comparing.
  std::sort(found.begin(), found.end());
  return found;
}

// One name and the full list of positions it must reach. The number after a row is the rule it
// exercises, and a rule has several rows where the data and CMU spellings, or the two CMU
// channels, behave differently.
struct RULE_CASE {
  const char* name;
  int channel;  // data channel, or CMU channel for "RCMUN_" names
  // An empty list is an expectation too: the name must be accepted without a report and leave its
  // address nowhere on the die. Two entries mean that one name sets a bit in two blocks, as
  // RPOWDNT does in 220 and 238.
  std::vector<std::string> hits;
};

// Clock-divider handler: block 238, or with "RCMUN_" 239 on CMU channel 0 and 240 on 1.
const RULE_CASE kClkdivRuleCases[] = {
    {"RCMUN_DELAY_SEL", 1, {"1114:-1:240@0/2"}},                 // 1
    {"RCGB_CMU_SEL0", 2, {"1115:-1:238@2/0"}},                   // 2
    {"RCMUN_CGB_CMU_SEL0", 0, {"1115:-1:239@0/0"}},              // 2
    {"RCGB_M_SEL1", 3, {"1116:-1:238@3/1"}},                     // 3
    {"RCMUN_CGB_M_SEL0", 1, {"1116:-1:240@0/0"}},                // 3
    {"RCMUN_CGB_X_EN1", 0, {"1114:-1:239@0/1"}},                 // 4
    {"RCMUN_CGB_X_EN0", 1, {}},                                  // 4
    {"RCMUN_CLK_PDB", 1, {"1071:-1:72@1"}},                      // 5
    {"RCMUN_CLK_DIV2_20", 1, {"1137:-1:72@1/0"}},                // 6
    {"RCMUN_DYNAMIC_SW", 1, {"1117:-1:240@0"}},                  // 7
    {"RCMUN_FASTSD3", 0, {"2458:-1:239@0/3"}},                   // 8
    {"RCMUN_IQCLK_SEL", 0, {"1072:-1:239@0"}},                   // 9
    {"RCMUN_CMU_MODE", 1, {"2458:-1:240@0/8"}},                  // 10
    {"RCMUN_PDOF_TEST2", 1, {"2458:-1:240@0/6"}},                // 11
    {"RCMUN_PMADWIDTH_TX", 0, {"1119:-1:239@0"}},                // 12
    {"RCMUN_PMADWIDTH_TX", 1, {}},                               // 12
    {"RCMUN_PMA_DOUBLEWIDTH_TX", 0, {"1118:-1:239@0"}},          // 13
    {"RCMUN_RESERVED16", 1, {"2458:-1:240@0/9"}},                // 14
    {"RCMUN_RESERVED18", 0, {"1093:-1:239@0"}},                  // 15
    {"RCMUN_RESERVED19", 1, {"1114:-1:240@0/0"}},                // 16
    {"RCMUN_TERM2", 1, {"1138:-1:72@1/2"}},                      // 17
    {"RCMUN_TEST_FASTSD", 0, {"2458:-1:239@0/7"}},               // 18
    {"RPOWDNT", 1, {"1213:-1:220@1", "1213:-1:238@1"}},          // 19 (TX PMA pass 0)
    {"RCMUN_POWDNT", 1, {"1213:-1:240@0"}},                      // 19
    {"RTX_CGB_PDB", 0, {"1165:-1:220@0/1", "1165:-1:238@0/1"}},  // 20
    {"RCMUN_TX_CGB_PDB", 0, {"1165:-1:239@0/1"}},                // 20
    {"RTX_OB_PDB0", 3, {"1165:-1:220@3/0", "1165:-1:238@3/0"}},  // 21
    {"RCMUN_TX_OB_PDB", 1, {"1165:-1:240@0/0"}},                 // 21: bit 0 alone
};

// PLL handler: block 229, or 233 with "RCMUN_".
const RULE_CASE kPllRuleCases[] = {
    {"RPOWDNR", 2, {"1210:-1:229@2"}},              // 1
    {"RCMUN_POWDNR", 1, {"1210:-1:233@1"}},         // 1
    {"RCMUN_FBCLK_SEL1", 1, {"1075:-1:233@1/1"}},   // 2
    {"RCMUN_RESERVED3", 0, {"1075:-1:233@0/1"}},    // 3
    {"RCMUN_RXURST", 1, {"1158:-1:233@1"}},         // 4
    {"RCP_MODE", 2, {"1121:-1:229@2"}},             // 5
    {"RCMUN_RCP_MODE", 1, {"1121:-1:233@1"}},       // 5
    {"RCRU_CMU_MODE", 2, {"1113:-1:229@2"}},        // 6
    {"RCRU_CRPLCTRL1", 2, {"1122:-1:229@2/1"}},     // 7
    {"RCRU_CTL0", 2, {"1111:-1:229@2/0"}},          // 8
    {"RCRU_DIV2", 2, {"1125:-1:229@2/2"}},          // 9
    {"RCRU_ISELPD2", 2, {"1129:-1:229@2/2"}},       // 10
    {"RCRU_ISEL1", 2, {"1128:-1:229@2/1"}},         // 11
    {"RCMUN_ISEL0", 1, {"1128:-1:233@1/0"}},        // 11
    {"RCRU_LST3", 2, {"1134:-1:229@2/3"}},          // 12
    {"RCMUN_LOWV", 1, {}},                          // 13
    {"RCRU_L1", 2, {"1127:-1:229@2/1"}},            // 14
    {"RCMUN_L0", 1, {"1127:-1:233@1/0"}},           // 14
    {"RCRU_M_SEL1", 2, {"1125:-1:229@2/1"}},        // 15
    {"RCRU_M3", 2, {"1126:-1:229@2/3"}},            // 16
    {"RCMUN_M2", 1, {"1126:-1:233@1/2"}},           // 16
    {"RCRU_PDBWCTRL1", 2, {"1124:-1:229@2/1"}},     // 17
    {"RCRU_PDFL", 2, {"2475:-1:229@2"}},            // 18
    {"RCRU_PDOF_TEST2", 2, {"1132:-1:229@2/2"}},    // 19
    {"RCRU_PDOF_0I3", 2, {"1133:-1:229@2/3"}},      // 20
    {"RCRU_PDOF_90I2", 2, {"1133:-1:229@2/6"}},     // 21
    {"RCRU_PDOF_180I1", 2, {"1133:-1:229@2/9"}},    // 22
    {"RCMUN_PDOF_270I0", 1, {"1133:-1:233@1/12"}},  // 23
    {"RCRU_PFDBWCTRL0", 2, {"1123:-1:229@2/0"}},    // 24
    {"RCRU_RGLA_ISEL2", 2, {"1130:-1:229@2/2"}},    // 25
    {"RCRU_SD_SEL", 2, {"1131:-1:229@2"}},          // 26
    {"RCRU_TESTDNEN", 2, {"1110:-1:229@2"}},        // 27
    {"RCRU_TESTEN", 2, {"1108:-1:229@2"}},          // 28
    {"RCMUN_TESTUPEN", 1, {"1109:-1:233@1"}},       // 29
    {"RIQCLK_SEL1", 2, {"1120:-1:229@2/1"}},        // 30
    {"RCMUN_IQSEL0", 1, {"1120:-1:233@1/0"}},       // 30
    {"RPMA_RESERVED3", 2, {"1120:-1:229@2/5"}},     // 31
    {"RREFCLK_SEL0", 2, {"1120:-1:229@2/2"}},       // 32
    {"RRX_REFCLK", 2, {"1120:-1:229@2/4"}},         // 33
    {"RRX_CRU_PDB", 2, {"1136:0:229@2"}},           // 34
    {"RCMUN_CRU_PDB", 1, {"1136:0:233@1"}},         // 34
    {"RRX_CRU_RST", 2, {"1136:1:229@2"}},           // 35
    {"RCMUN_RX_CMU_RST", 1, {"1136:1:233@1"}},      // 35
};

// RX PMA handler: block 219.
const RULE_CASE kRxRuleCases[] = {
    {"RCRU_IGNORE_PHSLCK", 2, {"1889:-1:219@2"}},                // 1
    {"REQA_SET0", 2, {"1160:-1:219@2"}},                         // 2
    {"REQB_SET0", 2, {"1161:-1:219@2"}},                         // 3
    {"REQC_SET0", 2, {"1162:-1:219@2"}},                         // 4
    {"REQD_SET0", 2, {"1163:-1:219@2"}},                         // 5
    {"REQV_SET0", 2, {"1164:-1:219@2"}},                         // 6
    {"REYE_MONITOR3", 2, {"1930:-1:219@2/3"}},                   // 7, 0 to 5
    {"REYE_MONITOR6", 2, {"1929:-1:219@2/0"}},                   // 7, 6 and up
    {"RLTD", 2, {"1893:-1:219@2"}},                              // 8
    {"RLTR", 2, {"1892:-1:219@2"}},                              // 9
    {"RRX_ROC_IP", 2, {"1920:-1:219@2/1"}},                      // 10
    {"RPMADWIDTH_RX", 2, {"1919:-1:219@2/0"}},                   // 11
    {"RPMA_DOUBLEWIDTH_RX", 2, {"1919:-1:219@2/1"}},             // 12
    {"RPMA_RESERVED16", 2, {"1934:-1:219@2", "1934:-1:220@2"}},  // 13 (TX PMA pass 0)
    {"RPMA_RESERVED2", 2, {"1895:-1:219@2/1"}},                  // 14
    {"RPPM_CNT_RESET", 2, {"1928:-1:219@2"}},                    // 15
    {"RPPM_GEN1_2XCNT_EN", 2, {"1932:-1:219@2"}},                // 16
    {"RPPM_POST_EIDLE_DEL", 2, {"1933:-1:219@2"}},               // 17
    {"RPPMSEL4", 2, {"1931:-1:219@2/4"}},                        // 18
    {"RREVLB_SW", 2, {"1879:-1:219@2/0"}},                       // 19: bit 0 alone
    {"RRX_IB_PDB", 2, {"1166:-1:219@2"}},                        // 20
    {"RRX_SDLV3", 2, {"1190:-1:219@2/3"}},                       // 21
    {"RRX_SD_OFF4", 2, {"1193:-1:219@2/4"}},                     // 22
    {"RRX_S_RDLPBK", 2, {"1879:-1:219@2/1"}},                    // 23
    {"RRXURSTPMA", 2, {"1158:-1:219@2"}},                        // 24
    {"RRX_BIT_DC2", 2, {"1181:-1:219@2/2"}},                     // 25
    {"RRX_LST4", 2, {"1179:-1:219@2/4"}},                        // 26
    {"RRX_OC_EN", 2, {"1920:-1:219@2/0"}},                       // 27
    {"RRX_SD_FORCE", 2, {"1885:-1:219@2"}},                      // 28
    {"RRX_SD_ON3", 2, {"1192:-1:219@2/3"}},                      // 29
    {"RRX_TERM_SEL1", 2, {"1189:-1:219@2/1"}},                   // 30
    {"RRX_VTT2", 2, {"1194:-1:219@2/2"}},                        // 31
    {"RS_LPBK", 2, {"1888:-1:219@2"}},                           // 32
    {"RURX_PDB", 2, {"1156:-1:219@2"}},                          // 33
    {"RVCOBYPASS1", 2, {"1895:-1:219@2/1"}},                     // 34
    {"RFASTSD3", 2, {}},                                         // 35
    {"RTEST_FASTSD", 2, {}},                                     // 36
    {"R_DFE_2T2", 2, {}},                                        // 37
    {"R_DFE_1T1", 2, {}},                                        // 38
    {"RRX_OC_CALPD", 2, {}},                                     // 39
    {"RRX_OC7", 2, {}},                                          // 40
    {"RFORCE0_FREQDET", 2, {}},                                  // 41
    {"RFORCE1_FREQDET", 2, {}},                                  // 42
};

// TX PMA handler: block 220.
const RULE_CASE kTxRuleCases[] = {
    {"RCGB_DELAY_SEL", 2, {"1144:-1:220@2/2"}},                  // 1
    {"RCGB_X_EN0", 2, {"1144:-1:220@2/0", "1145:-1:220@2/0"}},   // 2, both passes
    {"RCRU_RLBK", 2, {"1880:-1:220@2"}},                         // 3
    {"RIMPCTRL", 2, {"1170:-1:220@2"}},                          // 4
    {"RLOWV1", 2, {}},                                           // 5
    {"RPCLKSEL", 2, {"1146:-1:220@2"}},                          // 6
    {"RPCS_SD_SEL", 2, {"1147:-1:220@2"}},                       // 7
    {"RPMADWIDTH_TX", 2, {"1914:-1:220@2/0"}},                   // 8
    {"RPMA_DOUBLEWIDTH_TX", 2, {"1914:-1:220@2/1"}},             // 9
    {"RPMA_RESERVED17", 2, {"1148:-1:220@2"}},                   // 10
    {"RPOWDNT", 3, {"1213:-1:220@3", "1213:-1:238@3"}},          // 11 (clock divider pass 1)
    {"RPRE_EM_1T_NO_PCIE3", 2, {"1176:0:220@2/3"}},              // 12
    {"RPRE_EM_1T_A4", 2, {"1176:1:220@2/4"}},                    // 13
    {"RPRE_EM_1T_B0", 2, {"1176:2:220@2/0"}},                    // 14
    {"RPRE_EM_1T_C2", 2, {"1176:3:220@2/2"}},                    // 15
    {"RRX_DET1", 2, {"1208:-1:220@2/1"}},                        // 16
    {"RSLEW0", 2, {"1154:-1:220@2/0"}},                          // 17
    {"RTX_CGB_PDB", 2, {"1165:-1:220@2/1", "1165:-1:238@2/1"}},  // 18
    {"RTX_LST2", 2, {"1174:-1:220@2/2"}},                        // 19
    {"RTX_OB_PDB", 2, {"1165:-1:220@2/0", "1165:-1:238@2/0"}},   // 20: bit 0 alone
    {"RTX_TERM_SEL2", 2, {"1188:-1:220@2/2"}},                   // 21
    {"RTX_VTT1", 2, {"1196:-1:220@2/1"}},                        // 22
    {"RVOD_SEL_NON_PCIE1", 2, {"1178:0:220@2/1"}},               // 23
    {"R_DFT_SEL2", 2, {}},                                       // 24
};

// Checks the PMA rule tables, each case on a die of its own. Because nothing is left over from the
// case before, two names that share a position can stand in one table, such as RPMA_RESERVED2 and
// RVOCBYPASS1, which both land on bit 1 of type 1895.
class SorvikHssiPmaRuleRowsTest : public SorvikHssiPmaRowsTest {
 protected:
  // Takes a pointer and a length because the tables are plain arrays of different sizes. The whole
  // table runs first as "$CFF" and then as "$DPRIO", and must give the same positions both times.
  void check(const RULE_CASE* cases, std::size_t n) {
    // The flag does double duty: it selects the section to write and, as the `local` argument of
    // hits(), the list in which the address must turn up.
    for (const bool dprio : {false, true}) {
      SCOPED_TRACE(dprio ? "$DPRIO" : "$CFF");
      // Below 256: a "ROC_IP" line of the DPRIO registers above 15 is passed over.
      int address = 100;
      // The address is raised before use, so the cases run from 101 up. The receive and PLL tables
      // have 43 rows each and end at 143, well below the limit of 256.
      for (std::size_t k = 0; k < n; ++k) {
        const RULE_CASE& c = cases[k];
        // Besides giving an empty die, this clears the reports, so a failure is charged to the
        // right name.
        fresh_die();
        read_name(dprio, ++address, c.channel, c.name);
        // The table is const and its hits are written in reading order, so a copy is sorted to
        // match what hits() returns.
        std::vector<std::string> expected = c.hits;
        std::sort(expected.begin(), expected.end());
        // Compares complete lists: a bit that also landed in an unexpected group fails the case
        // just as an absent one does.
        EXPECT_EQ(hits(m_die.get(), dprio, address), expected) << c.name << " on channel " << c.channel;
        // The other list must stay untouched: a "$CFF" read may not write a quad-local group, nor
        // a "$DPRIO" read a global one.
        EXPECT_TRUE(hits(m_die.get(), !dprio, address).empty()) << c.name;
        // Also holds for the names with no position. Passing over such a name is a silent outcome,
        // not an error.
        EXPECT_EQ(report_texts(), std::vector<std::string>{}) << c.name << " on channel " << c.channel;
      }
    }
  }
};

// The instance depends on the block. Blocks 239 and 240 belong to one CMU channel each and so have
// instance 0 in quad L0, while block 72 counts both channels: on channel 1, RCMUN_DELAY_SEL gives
// 240@0 but RCMUN_CLK_PDB gives 72@1. Some names count on one CMU channel only, as
// RCMUN_PMADWIDTH_TX does on channel 0.
TEST_F(SorvikHssiPmaRuleRowsTest, ClockDividerRules) { check(kClkdivRuleCases, std::size(kClkdivRuleCases)); }
// Data and CMU spellings share the type and differ in the block, as RPOWDNR at 229@2 and
// RCMUN_POWDNR at 233@1 do. Several names may also fill one group at different offsets. In type
// 1133 each phase takes four bits, so RCRU_PDOF_90I2 is bit 4 + 2 = 6, RCRU_PDOF_180I1 is 8 + 1 =
// 9 and RCMUN_PDOF_270I0 is 12.
TEST_F(SorvikHssiPmaRuleRowsTest, PllRules) { check(kPllRuleCases, std::size(kPllRuleCases)); }
// REYE_MONITOR is split over two types: indexes 0 to 5 keep their number in type 1930, and from 6
// up the bit is the index less 6 in type 1929, so REYE_MONITOR6 becomes bit 0 there. The rows from
// rule 35 on expect no position at all.
TEST_F(SorvikHssiPmaRuleRowsTest, RxRules) { check(kRxRuleCases, std::size(kRxRuleCases)); }
// For the RPRE_EM_1T names the sub index tells the variants apart: NO_PCIE is 0, A is 1, B is 2
// and C is 3, all under type 1176. RCGB_X_EN0 is the name that lands in two types of the same
// block, 1144 and 1145.
TEST_F(SorvikHssiPmaRuleRowsTest, TxRules) { check(kTxRuleCases, std::size(kTxRuleCases)); }

// ---------------------------------------------------------------- PCS name tables

// The PCS name tables, transmit (block 218), receive (block 217) and quad central, one name
// per row on data channel 1 of quad L0 (channel 0 for the quad-central names, whose
// quad-wide groups have one instance per quad). A name the rows record as missing has no position
// but the channel's -3 in `missing`.
struct PCS_CASE {
  // Goes to read_name as it stands. None of the PCS names contains "RCMUN_", so in "$CFF" they
  // travel under a data-channel CSR name, the quad-central ones included.
  const char* name;
  int channel;
  // Same text form as in RULE_CASE. A quad-central name that drives the channels lists one entry
  // for each of the four instances, as RDSKCHRP3 does with bit 3 of 1086 on 217@0 to 217@3.
  std::vector<std::string> hits;
  // Null, the default, means that the row makes no claim about -3 entries. Where it is set, the
  // text has no bit part, because the entry belongs to a whole DUMB instance.
  const char* missing = nullptr;
};

// clang-format off
const PCS_CASE kTxPcsCases[] = {
    {"RTXFIFO_LOWLATENCY_EN", 1, {"1230:-1:218@1"}},  // 1
    {"RTXWRCLKSEL0", 1, {"1216:-1:218@1/0"}},  // 2
    {"RPHFIFOURSTTX", 1, {"1225:-1:218@1"}},  // 3
    {"RGE_XAUI_TX", 1, {"1228:-1:218@1"}},  // 4
    {"RIB_FORCE_DISP", 1, {"1223:-1:218@1/1"}},  // 5
    {"RFORCE_DISP", 1, {"1223:-1:218@1/0"}},  // 6
    {"RTXRDCLKSEL0", 1, {"1217:-1:218@1/0"}},  // 7
    {"RFORCE_KCHAR", 1, {"1907:-1:218@1"}},  // 8
    {"RFORCE_ECHAR", 1, {"1908:-1:218@1"}},  // 9
    {"RPHFIFOPLDENTX", 1, {"1226:-1:218@1"}},  // 10
    {"RFREERUN_TX", 1, {"1911:-1:218@1"}},  // 11
    {"RREV_LOOPBK", 1, {"1215:-1:218@1"}},  // 12
    {"RDWIDTH_TX", 1, {"1905:-1:218@1"}},  // 13
    {"RTXFIFO_DIS", 1, {}, "1214:-1:218@1"},  // 14: recorded as missing
    {"RTXURSTPCS", 1, {"1229:-1:218@1"}},  // 15
    {"RPRBS_SEL2", 1, {"1211:-1:217@1/6", "1206:-1:218@1/4"}},  // 16
    {"RENPOLINV_TX", 1, {"1909:-1:218@1"}},  // 17
    {"RBIST_SEL1", 1, {"1211:-1:217@1/8", "1206:-1:218@1/6"}},  // 18
    {"RPRBSEN_TX", 1, {"1206:-1:218@1/0"}},  // 19
    {"RENSYMSWAP_TX", 1, {"1224:-1:218@1"}},  // 20
    {"RCXPAT_CHNL_EN1", 1, {"1261:-1:217@1/1", "1261:-1:218@1/1"}},  // 21
    {"RENDEC_TX", 1, {"1912:-1:218@1/0"}},  // 22
    {"RCASCADED_8B10B_EN_TX", 1, {"1912:-1:218@1/1"}},  // 23
    {"R8B10B_ENC_IBM_EN", 1, {"1199:-1:218@1"}},  // 24
    {"RTXPCSBYPASS_EN", 1, {"2431:-1:218@1"}},  // 25
    {"RENBITREV_TX", 1, {"1910:-1:218@1"}},  // 26
    {"RBISTEN_TX", 1, {"1206:-1:218@1/1"}},  // 27
    {"RCID_LEN_TX1", 1, {"2443:-1:218@1/1"}},  // 28
    {"RTXSWING_SEL_ENA", 1, {"2432:-1:218@1"}},  // 29
    {"RCID_PATTERN_TX", 1, {"2445:-1:218@1"}},  // 30
    {"RTX_ELEC_IDLE_DELAY1", 1, {"2448:-1:218@1/1"}},  // 31
    {"RTX_PIPE_ENABLE", 1, {"2411:-1:218@1/1"}},  // 32
    {"RTXPCSCLKPWDN", 1, {"1213:-1:218@1"}},  // 33
    {"RTXBITSLIP_EN", 1, {"2430:-1:218@1"}},  // 34
    {"RSELF_SW_EN_TX", 1, {"2446:-1:218@1"}},  // 35
    {"RPIPELINE_BYPASS_TX", 1, {"2425:-1:218@1"}},  // 36
    {"RPHFIFO_REGMODE_TX", 1, {"2435:-1:218@1"}},  // 37
};

// Nearly the whole table lands in block 217; RRXPCSCLKPWDN goes to 219 and RPCS_WRAPBACK_EN to
// 218. RCOMP_PAT is split by sub index at 20, so RCOMP_PAT25 is bit 25 - 20 = 5 of sub 1, the same
// bit number that RCOMP_PAT5 has in sub 0.
const PCS_CASE kRxPcsCases[] = {
    {"RRX_RD_CLK_SEL0", 1, {"1219:-1:217@1/0"}},  // 1
    {"RRCVD_CLK_SEL1", 1, {"1222:-1:217@1/1"}},  // 2
    {"RBISTEN_RX", 1, {"1211:-1:217@1/1"}},  // 3
    {"RCLK_2_SEL1", 1, {"1221:-1:217@1/1"}},  // 4
    {"RCLK_1_SEL1", 1, {"1220:-1:217@1/1"}},  // 5
    {"RBIST_CLR_RX", 1, {"1211:-1:217@1/3"}},  // 6
    {"RRXURSTPCS", 1, {"1203:-1:217@1"}},  // 7
    {"RPRBS_CLR_RSLT_RX", 1, {"1211:-1:217@1/2"}},  // 8
    {"RALL_ONE_DECT_ONLY", 1, {"1212:-1:217@1"}},  // 9
    {"RRXPCSBYPASS_EN", 1, {"2428:-1:217@1"}},  // 10
    {"RFREERUN_RX", 1, {"1899:-1:217@1"}},  // 11
    {"RPRBSEN_RX", 1, {"1211:-1:217@1/0"}},  // 12
    {"RCOMP_PAT_PORN", 1, {"1867:-1:217@1"}},  // 13
    {"RCOMP_PAT5", 1, {"1248:0:217@1/5"}},  // 14, below 20
    {"RCOMP_PAT25", 1, {"1248:1:217@1/5"}},  // 14, 20 and up
    {"RCOMP_SIZE1", 1, {"1244:-1:217@1/1"}},  // 15
    {"RDIS_RX_DISP", 1, {"1866:-1:217@1"}},  // 16
    {"RESYNC_BADCG_EN", 1, {}},  // 17
    {"RENCDT_RISING", 1, {"1865:-1:217@1"}},  // 18
    {"RKCHAR", 1, {"1871:-1:217@1"}},  // 19
    {"RENUMBER1", 1, {"1245:-1:217@1/1"}},  // 20
    {"ROSNUMBER1", 1, {"1243:-1:217@1/1"}},  // 21
    {"RWA_6G_EN", 1, {"1864:-1:217@1"}},  // 22
    {"RSYNC_SM_DIS", 1, {"1869:-1:217@1"}},  // 23
    {"RIB_INV_CD1", 1, {"1247:-1:217@1/1"}},  // 24
    {"RBYSYNC_POLINV_EN", 1, {"1873:-1:217@1"}},  // 25
    {"RBITLOC_REV_EN", 1, {"1874:-1:217@1"}},  // 26
    {"ROSBASED", 1, {"1870:-1:217@1"}},  // 27
    {"RKNUMBER1", 1, {"1242:-1:217@1/1"}},  // 28
    {"RGNUMBER1", 1, {"1246:-1:217@1/1"}},  // 29
    {"RRLV_EN", 1, {"1884:-1:217@1"}},  // 30
    {"RRUNDISP1", 1, {"1240:-1:217@1/1"}},  // 31
    {"R8B10B_DEC_IBM_EN0", 1, {"1204:-1:217@1"}},  // 32
    {"R8B10B_DEC_IBM_EN1", 1, {}},  // 32
    {"RLP20BEN", 1, {"1877:-1:217@1"}},  // 33
    {"RBYTE_REV_EN", 1, {"1872:-1:217@1"}},  // 34
    {"RFORCE_SIG_DET_PCS", 1, {"1205:-1:217@1"}},  // 35
    {"RENDEC_RX", 1, {"1912:-1:217@1/0"}},  // 36
    {"RCASCADED_8B10B_EN_RX", 1, {"1912:-1:217@1/1"}},  // 37
    {"RENPOLINV_RX", 1, {"1898:-1:217@1"}},  // 38
    {"RAUTOBTALG_DIS", 1, {"1868:-1:217@1"}},  // 39
    {"RCLKCMPSQ1P1", 1, {"1249:-1:217@1/1"}},  // 40
    {"RCLKCMPINSERTPAD", 1, {"1238:-1:217@1"}},  // 41
    {"RTRUEBAC2BAC", 1, {"1876:-1:217@1"}},  // 42
    {"RMATCHEN", 1, {"1201:-1:217@1"}},  // 43
    {"RGENERICFIFO", 1, {}},  // 44
    {"RCLKCMPSQMD", 1, {"1237:-1:217@1"}},  // 45
    {"RSKPSETBASED", 1, {"1875:-1:217@1"}},  // 46
    {"RCLKCMPSQ1N1", 1, {"1250:-1:217@1/1"}},  // 47
    {"RDEL_THRESHOLD1", 1, {"1253:-1:217@1/1"}},  // 48
    {"RINS_THRESHOLD1", 1, {"1256:-1:217@1/1"}},  // 49
    {"RFULL_THRESHOLD1", 1, {"1255:-1:217@1/1"}},  // 50
    {"RCLKCMP_PIPE_EN", 1, {"2411:-1:217@1/2"}},  // 51
    {"RSTART_THRESHOLD1", 1, {"1257:-1:217@1/1"}},  // 52
    {"RPMA_DONE_GEN_ENA", 1, {}},  // 53
    {"RHIP_ENA", 1, {"2420:-1:217@1"}},  // 54
    {"REMPTY_THRESHOLD1", 1, {"1254:-1:217@1/1"}},  // 55
    {"RPMA_DONE_COUNT1", 1, {"2427:-1:217@1/1"}},  // 56
    {"RAUTO_SPEED_ENA", 1, {"2413:-1:217@1"}},  // 57
    {"RFREQ_SEL0", 1, {"2418:-1:217@1/0"}},  // 58
    {"RBYTORDPLDEN", 1, {"1881:-1:217@1"}},  // 59
    {"RCMPFIFOURST", 1, {"1235:-1:217@1"}},  // 60
    {"RTEST_BUS_SEL1", 1, {"1241:-1:217@1/1"}},  // 61
    {"RBYTEORDEN1", 1, {"1882:-1:217@1/1"}},  // 62
    {"RBYTORD_2SYM_EN0", 1, {"2439:-1:217@1/0"}},  // 63
    {"RPHFIFOURSTRX", 1, {"1232:-1:217@1"}},  // 64
    {"RRXFIFO_DIS", 1, {}, "1218:-1:217@1"},  // 65: recorded as missing
    {"RRXFIFO_LOWLATENCY_EN", 1, {"1231:-1:217@1"}},  // 66
    {"RAUTOINSDIS", 1, {"1883:-1:217@1"}},  // 67
    {"RINVALID_CODE_ERR_ONLY", 1, {"2422:-1:217@1"}},  // 68
    {"RDWIDTH_RX", 1, {"1862:-1:217@1"}},  // 69
    {"RPHFIFOPLDENRX", 1, {"1233:-1:217@1"}},  // 70
    {"RBYTORDPAT1", 1, {"1252:-1:217@1/1"}},  // 71
    {"RBYTORDPAD1", 1, {"1251:-1:217@1/1"}},  // 72
    {"REIDLE_COM_DETECT1", 1, {"2416:-1:217@1/1"}},  // 73
    {"RPHYSTATUS_DELAY1", 1, {"2436:-1:217@1/1"}},  // 74
    {"RLOAD_SHREG_DEL", 1, {}},  // 75
    {"REIDLEINFERENABLE", 1, {"2417:-1:217@1"}},  // 76
    {"RRX_PIPE_ENABLE", 1, {"2411:-1:217@1/1"}},  // 77
    {"RRX_DETECT_BYPASS", 1, {"1207:-1:217@1"}},  // 78
    {"RK285DETECT", 1, {"2423:-1:217@1"}},  // 79
    {"RIND_ERROR_REPORTING", 1, {"2421:-1:217@1"}},  // 80
    {"RPHYSTATUS_RST_TOGGLE", 1, {"1915:-1:217@1"}},  // 81
    {"RBYTORD_ZORT", 1, {"2415:-1:217@1"}},  // 82
    {"RRXPCSCLKPWDN", 1, {"1210:-1:219@1"}},  // 83
    {"RBYTORD_6G_MASK_EN", 1, {"2414:-1:217@1"}},  // 84
    {"RCDR_CTRL_EN", 1, {"2440:-1:217@1"}},  // 85
    {"RWAIT_COUNT1", 1, {"2433:-1:217@1/1"}},  // 86
    {"RFTS_COUNT1", 1, {"2419:-1:217@1/1"}},  // 87
    {"RCID_LEN_RX1", 1, {"2442:-1:217@1/1"}},  // 88
    {"RCID_PATTERN_RX", 1, {"2444:-1:217@1"}},  // 89
    {"RPPM_MEAS_DELAY", 1, {}},  // 90
    {"RAUTO_DEASSERT_PC_RST_CNT1", 1, {"2434:-1:217@1/1"}},  // 91
    {"RPIPELINE_BYPASS_RX", 1, {"2426:-1:217@1"}},  // 92
    {"RAUTO_PC_EN_CNT1", 1, {"2412:-1:217@1/1"}},  // 93
    {"RSELF_SW_EN_RX", 1, {"2447:-1:217@1"}},  // 94
    {"RPHFIFO_REGMODE_RX", 1, {"2435:-1:217@1"}},  // 95
    {"RCID_EN", 1, {"2441:-1:217@1"}},  // 96
    {"RRXVALID_MASK", 1, {"2429:-1:217@1"}},  // 97
    {"RMASK_COUNT1", 1, {"2424:-1:217@1/1"}},  // 98
    {"RGEN1_SIGDET_ENA", 1, {"2452:-1:217@1"}},  // 99
    {"RIEI_EIOS_PRIORITY_DIS", 1, {"2451:-1:217@1"}},  // 100
    {"RWAIT_FOR_PHFIFO_CNT1", 1, {"2437:-1:217@1/1"}},  // 101
    {"RERR_FLAGS_SEL", 1, {"2453:-1:217@1"}},  // 102
    {"RPCS_WRAPBACK_EN", 1, {"1857:-1:218@1"}},  // 103
};

// The rows show three kinds of target: the one instance of block 68 or 239 in the quad, the four
// channel instances of 217 or 218, or none. RDESKEWEN reaches both the channels and block 68,
// which makes five positions from a single line.
const PCS_CASE kCentralPcsCases[] = {
    {"RPOWERDOWN", 0, {"1073:0:68@0"}},  // 1
    {"RS_LPBK_ALL", 0, {}},  // 2
    {"RENDEC_DATA_SEL_RX", 0, {"2411:-1:217@0/0", "2411:-1:217@1/0", "2411:-1:217@2/0", "2411:-1:217@3/0"}},  // 3
    {"RTEST_BUS_CENTRL_SEL1", 0, {"1085:-1:68@0/1"}},  // 4
    {"RRESET", 0, {"1073:1:68@0"}},  // 5
    {"RENDEC_DATA_SEL_TX", 0, {"2411:-1:218@0/0", "2411:-1:218@1/0", "2411:-1:218@2/0", "2411:-1:218@3/0"}},  // 6
    {"RPHFIFO_MASTER_SEL_TX", 0, {}},  // 7
    {"RDESKEWEN", 0, {"1080:-1:217@0", "1080:-1:217@1", "1080:-1:217@2", "1080:-1:217@3", "1080:-1:68@0"}},  // 8
    {"RX16_X12_SEL_TX", 0, {}},  // 9
    {"RPHFIFO_MASTER_SEL_RX", 0, {}},  // 10
    {"RPLLURST", 0, {"1074:-1:68@0"}},  // 11
    {"RINDV_TX", 0, {"1083:-1:218@0/0", "1083:-1:218@1/0", "1083:-1:218@2/0", "1083:-1:218@3/0"}},  // 12
    {"RMASTER_TX", 0, {"1081:-1:218@0/0", "1081:-1:218@1/0", "1081:-1:218@2/0", "1081:-1:218@3/0"}},  // 13
    {"RMASTER_UP_TX", 0, {"2438:1:68@0"}},  // 14
    {"RINDV_RX", 0, {"1083:-1:217@0/0", "1083:-1:217@1/0", "1083:-1:217@2/0", "1083:-1:217@3/0"}},  // 15
    {"RMASTER_RX", 0, {"1081:-1:217@0/0", "1081:-1:217@1/0", "1081:-1:217@2/0", "1081:-1:217@3/0"}},  // 16
    {"RMASTER_UP_RX", 0, {"2438:0:68@0"}},  // 17
    {"RX16_X12_SEL_RX", 0, {}},  // 18
    {"RNENBPIN", 0, {}},  // 19
    {"RDSKCHRP3", 0, {"1086:-1:217@0/3", "1086:-1:217@1/3", "1086:-1:217@2/3", "1086:-1:217@3/3"}},  // 20
    {"RALGNOPT", 0, {"1078:-1:68@0"}},  // 21
    {"RXAUI_ZORT_EN_RX", 0, {"2449:-1:68@0"}},  // 22
    {"RXAUI_ZORT_EN_TX", 0, {"2450:-1:68@0"}},  // 23
    {"RFREERUN_CENTRL", 0, {"1077:-1:239@0"}},  // 24
    {"RCENTRL_CLK_SEL", 0, {"1076:-1:239@0"}},  // 25
    {"RDSKPOSDISP", 0, {"1084:-1:217@0", "1084:-1:217@1", "1084:-1:217@2", "1084:-1:217@3"}},  // 26
    {"RREFCLK_OUT_DIV2", 0, {"1079:-1:239@0"}},  // 27
};
// clang-format on

// Where a bit is recorded as missing: "type:sub:block@instance" of the DUMB entries that
// hold -3.
std::vector<std::string> missing(const ASMDB_DIE* die, bool local) {
  // Collects over the whole die and not for one address: a -3 entry holds no address, so hits()
  // cannot find it. The result keeps the order of the die's list and is not sorted, which is
  // enough for a comparison with a single expected entry.
  std::vector<std::string> found;
  const unsigned n = local ? die->get_num_local_arch_groups() : die->get_num_arch_groups();
  for (unsigned g = 0; g < n; ++g) {
    // The cast gives null for a group of another kind, and those are skipped.
    ASMDB_ARCH_GROUP_DUMB* dumb = (local ? die->get_local_arch_group(g) : die->get_arch_group(g))->cast_to_dumb();
    if (dumb == nullptr) continue;
    // In a DUMB group the index of an entry is the instance, hence the "@i" with no bit after it.
    // For RTXFIFO_DIS on channel 1 the entry is 1214:-1:218@1.
    for (unsigned i = 0; i < dumb->get_count(); ++i)
      if (dumb->get_bit_value(i) == -3)
        found.push_back(std::to_string(dumb->get_type()) + ":" + std::to_string(dumb->get_index()) + ":" +
                        std::to_string(dumb->get_block_type()) + "@" + std::to_string(i));
  }
  // Empty when nothing on the die is recorded as missing.
  return found;
}

// Checks the PCS name tables. Unlike the PMA fixture it keeps one die for a whole table and
// section, so positions pile up from row to row and a name must land correctly beside those
// already read.
class SorvikHssiPcsRowsTest : public SorvikHssiPmaRowsTest {
 protected:
  // For each section, reads the rows one after another into a shared die and checks after each row
  // just the address it used.
  void check(const PCS_CASE* cases, std::size_t n) {
    for (const bool dprio : {false, true}) {
      SCOPED_TRACE(dprio ? "$DPRIO" : "$CFF");
      // Stands outside the row loop on purpose of the `missing` check below: -3 entries of earlier
      // rows stay on the die. A table can therefore hold at most one row with `missing` set, or
      // the comparison with a one-entry list would fail.
      fresh_die();
      // Distinct addresses are what keeps the rows apart on the shared die. The receive table is
      // the longest with 105 rows and ends at address 205, still below 256.
      int address = 100;
      for (std::size_t k = 0; k < n; ++k) {
        const PCS_CASE& c = cases[k];
        // Several rows may set different bits of one group: RPRBSEN_RX, RBISTEN_RX,
        // RPRBS_CLR_RSLT_RX and RBIST_CLR_RX fill bits 0 to 3 of type 1211 on the same instance.
        read_name(dprio, ++address, c.channel, c.name);
        std::vector<std::string> expected = c.hits;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(hits(m_die.get(), dprio, address), expected) << c.name << " on channel " << c.channel;
        EXPECT_TRUE(hits(m_die.get(), !dprio, address).empty()) << c.name;
        // Runs in addition to the hits check, which for such a row expects an empty list: the
        // address itself is stored nowhere and only the -3 mark remains.
        if (c.missing != nullptr) {
          EXPECT_EQ(missing(m_die.get(), dprio), std::vector<std::string>{c.missing}) << c.name;
        }
        // The reports belong to this row alone although the die is shared, since section_text
        // clears them before each read.
        EXPECT_EQ(report_texts(), std::vector<std::string>{}) << c.name << " on channel " << c.channel;
      }
    }
  }
};

// Two of the transmit names also set a receive bit, at another offset: RPRBS_SEL2 is bit 6 of 1211
// in block 217 but bit 4 of 1206 in block 218, and RBIST_SEL1 is bit 8 in the first and bit 6 in
// the second.
TEST_F(SorvikHssiPcsRowsTest, TransmitNames) { check(kTxPcsCases, std::size(kTxPcsCases)); }
TEST_F(SorvikHssiPcsRowsTest, ReceiveNames) { check(kRxPcsCases, std::size(kRxPcsCases)); }
// The rows all use channel 0, even where the expected positions cover the four channels of the
// quad.
TEST_F(SorvikHssiPcsRowsTest, QuadCentralNames) { check(kCentralPcsCases, std::size(kCentralPcsCases)); }

// ---------------------------------------------------------------- setting-to-code maps

ASMDB_ARCH_GROUP_BASE* find_group(const ASMDB_DIE* die, int type, int sub, int block, bool local) {
  // Finds a group by type, sub index and block in the chosen list; a sub of -1 is compared like
  // any other value and is not a wildcard. The first match is returned. The die keeps ownership,
  // so the pointer is good only until the next fresh_die().
  const unsigned n = local ? die->get_num_local_arch_groups() : die->get_num_arch_groups();
  for (unsigned g = 0; g < n; ++g) {
    ASMDB_ARCH_GROUP_BASE* group = local ? die->get_local_arch_group(g) : die->get_arch_group(g);
    if (group->get_type() == type && group->get_index() == sub && group->get_block_type() == block) return group;
  }
  // Callers have to test for null before they cast the result.
  return nullptr;
}

// Spells out a long, mostly empty code list from its few encoded settings. With {{0, 0}, {3, 3}}
// and 17 settings the result has 17 entries: 0 at index 0, 3 at index 3 and -2 in the other
// fifteen.
std::vector<int> codes_from(std::initializer_list<std::pair<int, int>> listed, int settings) {
  std::vector<int> codes(static_cast<std::size_t>(settings), -2);
  // The index is not checked, so each listed setting must lie from 0 to settings - 1. If a setting
  // is listed twice, the later code stands.
  for (const auto& c : listed) codes[static_cast<std::size_t>(c.first)] = c.second;
  return codes;
}

// A mapped row: the code of each setting from 0 up (-2: no encoding), global group and twin.
TEST_F(SorvikHssiPmaRowsTest, MappedRowsCodes) {
  // No text is read in this test: the codes come from building the groups alone.
  fresh_die();
  // The position in `codes` is the setting and the value is its code. The length counts as well,
  // so trailing -2 entries must be written out.
  struct CASE {
    int type, sub, block;
    std::vector<int> codes;
  };
  // Shared by types 1192 and 1193: setting 0 has no encoding, and settings 1 to 14 have their own
  // number as code.
  const std::vector<int> hysteresis = {-2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  // Shared by type 1120 in the data block 229 and the CMU block 233. The codes do not rise with
  // the setting: setting 8 is 14, setting 9 is 11 and setting 10 is 15.
  const std::vector<int> cru_clock = {-2, 0, 4, 8, 9, 10, 12, 13, 14, 11, 15};
  // Reading a row: {0, -2, 2, -2, 8} gives setting 2 the code 2 and setting 4 the code 8, while 1
  // and 3 cannot be encoded. Codes need not be unique, as in type 1879, where settings 0 and 2
  // both have code 1.
  const CASE cases[] = {
      {1173, 0, 229, {0, -2, 2, -2, 8}},
      {1173, 1, 233, {0, -2, 2, -2, 8}},
      {1075, -1, 233, {2, 3, 1}},
      {1178, 0, 220, {-2, 1, 2, -2, 3, 7, 4, 5}},
      {1176, 3, 220, codes_from({{0, 0}, {1, 1}, {5, 5}, {9, 9}, {13, 13}, {17, 17}, {21, 21}, {23, 23}}, 32)},
      {1154, -1, 220, {0, 3, 2, 1, -2, -2, -2, -2, -2}},
      {1196, -1, 220, codes_from({{0, 0}, {3, 3}}, 17)},
      {1188, -1, 220, codes_from({{1, 4}, {30, 6}, {32, 4}}, 40)},
      {1189, -1, 219, codes_from({{1, 0}, {30, 6}}, 40)},
      {1138, -1, 72, codes_from({{1, 0}, {30, 6}}, 40)},
      {1144, -1, 220, {0, -2, 1, 5, 2, 3, -2, -2}},
      {1145, -1, 220, {0, 1, 2, 3}},
      {1114, -1, 240, {0, 1, 5, 2, 3}},
      {1114, -1, 239, {0, 1, 5, 2, 3}},
      {1192, -1, 219, hysteresis},
      {1193, -1, 219, hysteresis},
      {1190, -1, 219, {-2, 7, 6, 5, 4, 3, 2, 1, 0}},
      {1895, -1, 219, {0, 1, 2}},
      {1879, -1, 219, {1, 2, 1}},
      {1194, -1, 219, codes_from({{0, 4}, {4, 0}, {5, 1}}, 22)},
      {1920, -1, 219, {0, 3}},
      {1120, -1, 229, cru_clock},
      {1120, -1, 233, cru_clock},
      {1111, -1, 233, {0, 1}},
      {1125, -1, 229, {-2, 0, 1, -2, 2, -2, -2, -2, 6}},
      {1127, -1, 233, {-2, 0, 1, -2, 2, -2, -2, -2, 3}},
      {1130, -1, 229, {0, 1, 2, -2, 3, 4, -2}},
      {1132, -1, 229, {0, 1, 2, 3, 4}},
      {1115, -1, 240, {0, 0, 1, -2, -2, -2, -2}},
      {1116, -1, 238, {3, 0, 1, -2, 2}},
  };
  for (const CASE& c : cases)
    for (const bool local : {false, true}) {
      // Without this the lookup in the local list would give null for type 1173 and the assertion
      // below would end the test.
      if (local && c.type == 1173) continue;  // the only row without quad-local twins
      ASMDB_ARCH_GROUP_BASE* g = find_group(m_die.get(), c.type, c.sub, c.block, local);
      // ASSERT and not EXPECT, because the next statement uses the group as a std group. A failure
      // leaves the test, so the rows after it are not checked.
      ASSERT_TRUE(g != nullptr && g->cast_to_std() != nullptr) << c.type << ":" << c.sub << ":" << c.block;
      // Compares the whole vector of the group's first mux, which catches a wrong code, an
      // encoding for a setting that should have none, and a wrong number of settings.
      EXPECT_EQ(mux_values(g->cast_to_std()->get_aux_mux(0)), c.codes)
          << c.type << ":" << c.sub << ":" << c.block << " local " << local;
    }
}

// A stlmapped row: its setting-to-code pairs; settings without an encoding have no entry.
TEST_F(SorvikHssiPmaRowsTest, StlmappedRowsCodes) {
  // Like the mapped test, this looks only at what the build step lays out.
  fresh_die();
  using MAP = ASMDB_INDEX_MAP_WRAPPER::MAP;
  // Needs no sub index, since the lookup below passes -1 for each row. The map is keyed by the
  // setting's own value, which suits sparse settings such as 1600 to 9600, where a list by
  // position would be nearly all -2.
  struct CASE {
    int type, block;
    MAP map;
  };
  // Shared by types 1128 and 1129. Setting 3 has no entry, so from there the code falls behind the
  // setting: 4 becomes 3 and 5 becomes 4.
  const MAP charge_pump = {{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}};
  // Codes may skip values or run against the settings: type 1181 goes from code 1 to 3, type 1126
  // has no code 1, and in type 1124 the largest setting, 600, has code 0.
  const CASE cases[] = {
      {1914, 220, {{8, 0}, {10, 1}, {16, 2}, {20, 3}}},
      {1919, 219, {{8, 0}, {10, 1}, {16, 2}, {20, 3}}},
      {1181, 219, {{0, 0}, {3, 1}, {6, 3}}},
      {1123, 233, {{1600, 0}, {3200, 1}, {6400, 2}, {9600, 3}}},
      {1124, 229, {{170, 3}, {240, 2}, {300, 1}, {600, 0}}},
      {1126, 233, {{1, 0}, {4, 2}, {5, 3}, {8, 4}, {10, 5}, {16, 6}, {20, 7}, {25, 8}}},
      {1128, 229, charge_pump},
      {1129, 233, charge_pump},
  };
  // Each row is checked in the global and in the local list, with no exception here.
  for (const CASE& c : cases)
    for (const bool local : {false, true}) {
      ASMDB_ARCH_GROUP_BASE* g = find_group(m_die.get(), c.type, -1, c.block, local);
      // Guards the cast used in the next statement: a group of another kind fails here and ends
      // the test before it is dereferenced.
      ASSERT_TRUE(g != nullptr && g->cast_to_stlmap() != nullptr) << c.type << ":" << c.block;
      // get_map() hands back a pointer, so it is dereferenced to compare contents. Map equality
      // needs the same keys and the same codes, so an additional setting fails as well as an
      // absent one.
      EXPECT_EQ(*g->cast_to_stlmap()->get_aux_map(0)->get_map(), c.map)
          << c.type << ":" << c.block << " local " << local;
    }
}

}  // namespace
