// The MOLTA transceiver PMA tables row by row, each expectation written from the tables of
// the PMA bit rules and of the setting-to-code maps (not read from the plug-in's own
// tables): every rule of the five PMA bit handlers sends one of its names through the
// "$DPRIO" and the "$CFF" reader on a one-quad die, and every mapped and stlmapped row's
// codes are compared entry by entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fabgen3_molta_hssi.h"
#include "fabgen_device.h"
#include "mem_export.h"
#include "molta_hssi_pma_rig.h"
#include "test_support.h"

namespace {

using namespace molta_hssi_pma_rig;

// Adds nothing to the rig. It gives the tests here a suite name of their own and serves as the
// base of the rule fixture further down, so a helper placed here would reach both the rule tests
// and the map tests.
class MoltaHssiPmaRowsTest : public MOLTA_HSSI_PMA_RIG {};

// ---------------------------------------------------------------- bit rules

// One name per rule (two where the data and the CMU form go to different blocks), on a data
// channel 2 or a CMU channel 1 unless the rule needs another; the positions it must land on,
// all passes of the line together ("type:sub:block@instance/bit", no bit for DUMB groups).
struct RULE_CASE {
  // The bare bit name, without channel prefix. Its trailing number is not always the bit it lands
  // on: "RCRU_PDOF_180I0" belongs on bit 8 (8 + 0) and "RCMUN_PDOF_270I3" on bit 15 (12 + 3), so
  // the expected bit can't be copied from the name.
  const char* name;
  // On a one-quad die the instance in a hit equals this channel, except on blocks 239 and 240,
  // which have a single instance there: "RCMUN_POWDNT" on channel 1 gives 222@1 but 240@0.
  int channel;
  // The complete set for the name, in any order. An empty list is an expectation too: the name
  // must be accepted, set no bit and raise no report.
  std::vector<std::string> hits;
};

// Clock-divider handler: block 238, or with "RCMUN_" 239 on channel 0 and 240 otherwise.
const RULE_CASE kClkdivRuleCases[] = {
    {"RTX_CGB_PDB", 2, {"1165:-1:220@2/1", "1165:-1:238@2/1"}},                         // 1 (TX pass 0)
    {"RCMUN_TX_CGB_PDB", 0, {"1165:-1:222@0/1", "1165:-1:239@0/1"}},                    // 1
    {"RTX_OB_PDB0", 2, {"1165:-1:220@2/0", "1165:-1:238@2/0"}},                         // 2
    {"RPOWDNT", 2, {"1213:-1:220@2", "1213:-1:238@2"}},                                 // 3
    {"RCMUN_POWDNT", 1, {"1213:-1:222@1", "1213:-1:240@0"}},                            // 3
    {"RCGB_CMU_SEL0", 2, {"1115:-1:238@2/0"}},                                          // 4
    {"RCMUN_CGB_CMU_SEL0", 0, {"1115:-1:239@0/0"}},                                     // 4
    {"RCGB_M_SEL1", 2, {"1116:-1:238@2/1"}},                                            // 5
    {"RCMUN_CGB_M_SEL1", 1, {"1116:-1:240@0/1"}},                                       // 5
    {"RDYNAMIC_SW", 2, {"1117:-1:229@2", "1117:-1:238@2"}},                             // 6 (PLL pass 0)
    {"RCMUN_IQCLK_SEL", 1, {"1072:-1:240@0"}},                                          // 7
    {"RCMUN_RESERVED18", 0, {"1093:-1:239@0"}},                                         // 8
    {"RCMUN_CGB_X_EN1", 0, {"1144:-1:222@0/1", "1145:-1:222@0/1", "1114:-1:239@0/1"}},  // 9
    {"RCMUN_DELAY_SEL", 1, {"1144:-1:222@1/2", "1114:-1:240@0/2"}},                     // 10
    {"RCMUN_RESERVED19", 0, {"1145:-1:222@0/0", "1114:-1:239@0/0"}},                    // 11
    {"RCMUN_PMADWIDTH_TX", 0, {"1914:-1:222@0/0", "1119:-1:239@0"}},                    // 12
    {"RCMUN_PMA_DOUBLEWIDTH_TX", 0, {"1914:-1:222@0/1", "1118:-1:239@0"}},              // 13
};

// PLL handler: block 229, or 233 with "RCMUN_".
const RULE_CASE kPllRuleCases[] = {
    {"RPOWDNR", 2, {"1210:-1:229@2"}},                            // 1
    {"RCMUN_POWDNR", 1, {"1210:-1:233@1"}},                       // 1
    {"RRX_CRU_PDB", 2, {"1136:0:229@2"}},                         // 2
    {"RCMUN_CRU_PDB", 1, {"1136:0:233@1"}},                       // 2
    {"RRX_CRU_RST", 2, {"1136:1:229@2"}},                         // 3
    {"RCMUN_RX_CMU_RST", 1, {"1136:1:233@1"}},                    // 3
    {"RCMUN_RXURST", 1, {"1158:-1:221@1", "1158:-1:233@1"}},      // 4 (RX pass 0)
    {"RCMUN_TERM2", 1, {"1189:-1:221@1/2", "1138:-1:72@1/2"}},    // 5 (RX pass 0)
    {"RREFCLK_SEL1", 2, {"1120:-1:229@2/3"}},                     // 6
    {"RCMUN_REFSEL0", 1, {"1120:-1:233@1/2"}},                    // 6
    {"RIQCLK_SEL1", 2, {"1120:-1:229@2/1"}},                      // 7
    {"RCMUN_IQSEL0", 1, {"1120:-1:233@1/0"}},                     // 7
    {"RRX_REFCLK", 2, {"1120:-1:229@2/4"}},                       // 8
    {"RPMA_RESERVED3", 2, {"1120:-1:229@2/5"}},                   // 9
    {"RCP_MODE", 2, {"1121:-1:229@2"}},                           // 10
    {"RCMUN_RCP_MODE", 1, {"1121:-1:233@1"}},                     // 10
    {"RCRU_CRPLCTRL1", 2, {"1122:-1:229@2/1"}},                   // 11
    {"RCRU_CTL0", 2, {"1111:-1:229@2/0"}},                        // 12
    {"RCMUN_CTL0", 1, {"1111:-1:233@1/0"}},                       // 12
    {"RCRU_CMU_MODE", 2, {"1113:-1:229@2"}},                      // 13
    {"RCRU_PFDBWCTRL1", 2, {"1123:-1:229@2/1"}},                  // 14
    {"RCMUN_PDBWCTRL0", 1, {"1124:-1:233@1/0"}},                  // 15
    {"RCRU_TESTUPEN", 2, {"1109:-1:229@2"}},                      // 16
    {"RCRU_TESTEN", 2, {"1108:-1:229@2"}},                        // 17
    {"RCRU_TESTDNEN", 2, {"1110:-1:229@2"}},                      // 18
    {"RCRU_DIV2", 2, {"1125:-1:229@2/2"}},                        // 19
    {"RCRU_M_SEL0", 2, {"1125:-1:229@2/0"}},                      // 20
    {"RCRU_M2", 2, {"1126:-1:229@2/2"}},                          // 21
    {"RCMUN_M3", 1, {"1126:-1:233@1/3"}},                         // 21
    {"RCRU_LST2", 2, {"1134:-1:229@2/2"}},                        // 22
    {"RCRU_L0", 2, {"1127:-1:229@2/0"}},                          // 23
    {"RCRU_ISELPD1", 2, {"1129:-1:229@2/1"}},                     // 24
    {"RCRU_ISEL1", 2, {"1128:-1:229@2/1"}},                       // 25
    {"RCRU_RGLA_ISEL2", 2, {"1130:-1:229@2/2"}},                  // 26
    {"RCMUN_RGLA_ISEL1", 1, {"1130:-1:233@1/1"}},                 // 26
    {"RCRU_SD_SEL", 2, {"1131:-1:229@2"}},                        // 27
    {"RCRU_PDOF_TEST1", 2, {"1132:-1:229@2/1"}},                  // 28
    {"RCRU_PDOF_0I3", 2, {"1133:-1:229@2/3"}},                    // 29
    {"RCRU_PDOF_90I1", 2, {"1133:-1:229@2/5"}},                   // 30
    {"RCRU_PDOF_180I0", 2, {"1133:-1:229@2/8"}},                  // 31
    {"RCMUN_PDOF_270I3", 1, {"1133:-1:233@1/15"}},                // 32
    {"RCRU_PDFL", 2, {"2475:-1:229@2"}},                          // 33
    {"RCMUN_PDFL", 1, {"2475:-1:233@1"}},                         // 33
    {"RCMUN_DYNAMIC_SW", 1, {"1117:-1:233@1", "1117:-1:240@0"}},  // 34
};

// CMU PMA handler: every rule names its block.
const RULE_CASE kCmuRuleCases[] = {
    {"RCMUN_CLK_PDB", 1, {"1071:-1:72@1"}},        // 1
    {"RCMUN_CLK_DIV2_20", 1, {"1137:-1:72@1/0"}},  // 2
    {"RCMUN_RX_DET_PDB", 1, {"1209:-1:222@1"}},    // 3
    {"RCMUN_FBCLK_SEL1", 1, {"1075:-1:233@1/1"}},  // 4
    {"RCMUN_EQA_SET1", 1, {"1160:-1:221@1/1"}},    // 5
    {"RCMUN_EQB_SET0", 1, {"1161:-1:221@1/0"}},    // 6
    {"RCMUN_EQC_SET1", 1, {"1162:-1:221@1/1"}},    // 7
    {"RCMUN_EQD_SET0", 1, {"1163:-1:221@1/0"}},    // 8
    {"RCMUN_EQV_SET1", 1, {"1164:-1:221@1/1"}},    // 9
    {"RCMUN_D2A_RES5", 1, {}},                     // 10
    {"RCMUN_DETECT_ON", 1, {}},                    // 11
    {"RCMUN_RESERVED3", 0, {"1075:-1:233@0/1"}},   // 12
};

// RX PMA handler: block 219, or 221 with "RCMUN_".
const RULE_CASE kRxRuleCases[] = {
    {"RPMADWIDTH_RX", 2, {"1919:-1:219@2/0"}},                    // 1
    {"RCMUN_PMADWIDTH_RX", 1, {"1919:-1:221@1/0"}},               // 1
    {"RPMA_DOUBLEWIDTH_RX", 2, {"1919:-1:219@2/1"}},              // 2
    {"RRX_SD_ON3", 2, {"1192:-1:219@2/3"}},                       // 3
    {"RCMUN_RX_SD_ON1", 1, {"1192:-1:221@1/1"}},                  // 3
    {"RRX_SD_OFF4", 2, {"1193:-1:219@2/4"}},                      // 4
    {"RRX_SDLV2", 2, {"1190:-1:219@2/2"}},                        // 5
    {"RRX_SD_FORCE", 2, {"1885:-1:219@2"}},                       // 6
    {"RCMUN_SD_FORCE", 1, {"1885:-1:221@1"}},                     // 6
    {"RVCOBYPASS0", 2, {"1895:-1:219@2/0"}},                      // 7
    {"RPMA_RESERVED2", 2, {"1895:-1:219@2/1"}},                   // 8
    {"RCMUN_RESERVED2", 1, {"1895:-1:221@1/1"}},                  // 8
    {"RRX_IB_PDB", 2, {"1166:-1:219@2"}},                         // 9
    {"RURX_PDB", 2, {"1156:-1:219@2"}},                           // 10
    {"RRXURSTPMA", 2, {"1158:-1:219@2"}},                         // 11
    {"RADCE_RST", 2, {"1159:-1:219@2/2"}},                        // 12
    {"RADCE_PDB", 2, {"1159:-1:219@2/0"}},                        // 13
    {"RADCE_ADAPT", 2, {"1159:-1:219@2/1"}},                      // 14
    {"RS_LPBK", 2, {"1888:-1:219@2"}},                            // 15
    {"RRX_S_RDLPBK", 2, {"1879:-1:219@2/1"}},                     // 16
    {"RREVLB_SW0", 2, {"1879:-1:219@2/0"}},                       // 17
    {"RRX_LST4", 2, {"1179:-1:219@2/4"}},                         // 18
    {"RLTD", 2, {"1893:-1:219@2"}},                               // 19
    {"RLTR", 2, {"1892:-1:219@2"}},                               // 20
    {"RCRU_IGNORE_PHSLCK", 2, {"1889:-1:219@2"}},                 // 21
    {"RRX_VTT1", 2, {"1194:-1:219@2/1"}},                         // 22
    {"RCMUN_RX_VTT2", 1, {"1194:-1:221@1/2", "1194:-1:72@1/2"}},  // 22, 23
    {"RRX_BIT_DC3", 2, {"1181:-1:219@2/3"}},                      // 24
    {"RRX_TERM_SEL2", 2, {"1189:-1:219@2/2"}},                    // 25
    {"RF_LPF1", 2, {"1921:-1:219@2/1"}},                          // 26
    {"RF_HPF0", 2, {"1922:-1:219@2/0"}},                          // 27
    {"RLF_OS3", 2, {"1923:-1:219@2/3"}},                          // 28
    {"RHF_OS2", 2, {"1924:-1:219@2/2"}},                          // 29
    {"REQA_SET2", 2, {"1160:-1:219@2/2"}},                        // 30
    {"REQB_SET1", 2, {"1161:-1:219@2/1"}},                        // 31
    {"REQC_SET0", 2, {"1162:-1:219@2/0"}},                        // 32
    {"REQD_SET2", 2, {"1163:-1:219@2/2"}},                        // 33
    {"REQV_SET1", 2, {"1164:-1:219@2/1"}},                        // 34
    {"RRGEN_SET2", 2, {"1167:-1:219@2/2"}},                       // 35
    {"RSEQ_SEL1", 2, {"1168:-1:219@2/1"}},                        // 36
    {"RADCE_LFLCK3", 2, {}},                                      // 37
    {"RADCE_HFLCK14", 2, {}},                                     // 38
    {"RHYST_LF2", 2, {}},                                         // 39
    {"RHYST_HF1", 2, {}},                                         // 40
    {"RLOCK_LF_OVD", 2, {}},                                      // 41
    {"RRX_TEST3", 2, {}},                                         // 42
    {"RFASTSD3", 2, {}},                                          // 43
    {"RTEST_FASTSD", 2, {}},                                      // 44
    {"R_DFE_2T2", 2, {}},                                         // 45
    {"R_DFE_1T0", 2, {}},                                         // 46
    {"RCLKDIV3", 2, {"1927:-1:219@2/3"}},                         // 47
    {"RDC_FREQ1", 2, {}},                                         // 48
    {"RRGEN_VOD2", 2, {"1925:-1:219@2/2"}},                       // 49
    {"RD2A_RES1", 2, {}},                                         // 50
    {"RRECT_ADJ0", 2, {}},                                        // 51
    {"RRGEN_BW1", 2, {"1926:-1:219@2/1"}},                        // 52
    {"RADCE_DIGITAL9", 2, {}},                                    // 53
    {"RPPM_POST_EIDLE_DEL", 2, {"1933:-1:219@2"}},                // 54
    {"RPPM_GEN1_2XCNT_EN", 2, {"1932:-1:219@2"}},                 // 55
    {"RPPMSEL5", 2, {"1931:-1:219@2/5"}},                         // 56
    {"RPPM_CNT_RESET", 2, {"1928:-1:219@2"}},                     // 57
    {"REYE_MONITOR4", 2, {"1930:-1:219@2/4"}},                    // 58, below 6
    {"RCMUN_EYE_MONITOR6", 1, {"1929:-1:221@1/0"}},               // 58, 6 and up
    {"RRX_OC_EN", 2, {"1920:-1:219@2/0"}},                        // 59
    {"RCMUN_ROC_IP", 1, {"1920:-1:221@1/1"}},                     // 60
    {"RRX_OC_CALPD", 2, {}},                                      // 61
    {"RRX_OC7", 2, {}},                                           // 62
    {"RFORCE0_FREQDET", 2, {}},                                   // 63
    {"RFORCE1_FREQDET", 2, {}},                                   // 64
    {"RPMA_RESERVED16", 2, {"1934:-1:220@2", "1934:-1:219@2"}},   // 65 (TX pass 0)
    {"RPMA_RESERVED30", 2, {"2477:-1:219@2/0"}},                  // 66
    {"RPMA_RESERVED31", 2, {"2477:-1:219@2/1"}},                  // 67
    {"RPMA_RESERVED12", 2, {"2477:-1:219@2/2"}},                  // 68
    {"RPMA_RESERVED25", 2, {"2478:-1:219@2/0"}},                  // 69
    {"RPMA_RESERVED24", 2, {"2478:-1:219@2/1"}},                  // 70
    {"RPMA_RESERVED21", 2, {"2478:-1:219@2/2"}},                  // 71
    {"RPMA_RESERVED26", 2, {"2479:-1:219@2/0"}},                  // 72
    {"RPMA_RESERVED29", 2, {"2479:-1:219@2/3"}},                  // 72
};

// TX PMA handler: block 220, or 222 with "RCMUN_".
const RULE_CASE kTxRuleCases[] = {
    {"RPMADWIDTH_TX", 2, {"1914:-1:220@2/0"}},                    // 4
    {"RCMUN_PMADWIDTH_TX", 1, {"1914:-1:222@1/0"}},               // 4, channel 1: one pass
    {"RPMA_DOUBLEWIDTH_TX", 2, {"1914:-1:220@2/1"}},              // 5
    {"RPRE_EM_1T_NO_PCIE4", 2, {"1176:0:220@2/4"}},               // 6
    {"RCMUN_PRE_EM_1T3", 1, {"1176:0:222@1/3"}},                  // 6
    {"RPRE_EM_1T_A1", 2, {"1176:1:220@2/1"}},                     // 7
    {"RPRE_EM_1T_B3", 2, {"1176:2:220@2/3"}},                     // 8
    {"RPRE_EM_1T_C0", 2, {"1176:3:220@2/0"}},                     // 9
    {"RPRE_EM_2T3", 2, {"1175:-1:220@2/3"}},                      // 10
    {"RSIG_INV_2T", 2, {"1197:-1:220@2"}},                        // 11
    {"RCMUN_SIG_INV_2T", 1, {"1197:-1:222@1"}},                   // 11
    {"RPRE_EM_PT2", 2, {"1177:-1:220@2/2"}},                      // 12
    {"RSIG_INV_PTAP", 2, {"1198:-1:220@2"}},                      // 13
    {"RSLEW1", 2, {"1154:-1:220@2/1"}},                           // 14
    {"RCMUN_RSLEW0", 1, {"1154:-1:222@1/0"}},                     // 14
    {"RTX_VTT1", 2, {"1196:-1:220@2/1"}},                         // 15
    {"RTX_LST3", 2, {"1174:-1:220@2/3"}},                         // 16
    {"RRX_DET1", 2, {"1208:-1:220@2/1"}},                         // 17
    {"RCMUN_RX_DET0", 1, {"1208:-1:222@1/0"}},                    // 17
    {"RTX_TERM_SEL2", 2, {"1188:-1:220@2/2"}},                    // 18
    {"RCRU_RLBK", 2, {"1880:-1:220@2"}},                          // 19
    {"RPCLKSEL", 2, {"1146:-1:220@2"}},                           // 20
    {"RVOD_SEL_NON_PCIE2", 2, {"1178:0:220@2/2"}},                // 21
    {"RCMUN_VOD_SEL1", 1, {"1178:0:222@1/1"}},                    // 21
    {"RVOD_SELA1", 2, {"1178:1:220@2/1"}},                        // 22
    {"RVOD_SELB2", 2, {"1178:2:220@2/2"}},                        // 23
    {"RVOD_SELC0", 2, {"1178:3:220@2/0"}},                        // 24
    {"RVOD_SELD1", 2, {"1178:4:220@2/1"}},                        // 25
    {"RPCS_SD_SEL", 2, {"1147:-1:220@2"}},                        // 26
    {"RLOWV2", 2, {}},                                            // 27
    {"RCGB_X_EN1", 2, {"1144:-1:220@2/1", "1145:-1:220@2/1"}},    // 28, 29
    {"RCMUN_CGB_X_EN0", 1, {"1144:-1:222@1/0"}},                  // 28, 30 without group
    {"RCGB_DELAY_SEL", 2, {"1144:-1:220@2/2"}},                   // 31
    {"RCMUN_HT_SEL", 1, {"1144:-1:222@1/3"}},                     // 32
    {"RIMPCTRL", 2, {"1170:-1:220@2"}},                           // 34
    {"R_DFT_SEL2", 2, {}},                                        // 35
    {"RCMUN_RESERVED16", 1, {"1934:-1:222@1", "1934:-1:221@1"}},  // 36 (RX pass 1)
    {"RPMA_RESERVED17", 2, {"1148:-1:220@2"}},                    // 37
    {"RCMUN_RESERVED17", 1, {"1148:-1:222@1"}},                   // 37
};

// A fixture of its own for the rule tables, so that check() can use the rig's protected state
// while the tests stay one-liners.
class MoltaHssiPmaRuleRowsTest : public MoltaHssiPmaRowsTest {
 protected:
  // Runs a whole table through both readers. Each row is written at an address of its own, and the
  // bits are then looked up by that address, so rows can share a die without disturbing each
  // other. The length comes in separately because the array decays to a pointer.
  void check(const RULE_CASE* cases, std::size_t n) {
    // True goes first and works on the quad-local groups, false on the global ones. The
    // expectations are the same for both, since with one quad the two lists number their instances
    // alike.
    for (const bool local : {true, false}) {
      SCOPED_TRACE(local ? "$DPRIO" : "$CFF");
      // GoogleTest has already called this once before the test body. It is called again by hand
      // for each reader, so that the second one gets a newly built die and not the one that holds
      // the bits of the first.
      SetUp();
      // The die with its counts must exist before build(), which makes the PMA groups on it.
      quad_die();
      build();
      // A report left over from building would otherwise be charged to the first row. On failure
      // the assertion returns from check(), so the remaining reader is skipped as well.
      ASSERT_TRUE(report_texts().empty());
      // Only uniqueness within one die matters. The counter is raised before use, so the first row
      // gets 5001, and both readers can use the same numbers because each has its own die.
      int address = 5000;
      for (std::size_t k = 0; k < n; ++k) {
        const RULE_CASE& c = cases[k];
        ++address;
        // Choosing the reader also chooses where the bits go, so the same flag must be handed to
        // hits() below; with the wrong one the lookup would search the list that was not written.
        if (local)
          read_dprio(address, c.channel, c.name);
        else
          read_pcs_6g(address, c.channel, c.name);
        std::vector<std::string> got = hits(m_die.get(), local, address);
        // Copied because the tables are const and the list is about to be sorted.
        std::vector<std::string> expected = c.hits;
        // The die's order of groups need not be the order in which a row lists its passes:
        // "RPMA_RESERVED16" names block 220 before 219. Both sides are sorted as text, and since
        // they stay vectors a bit set twice would still fail.
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        // A non-fatal check, so one wrong row doesn't hide the ones after it; the name and channel
        // in the message identify the row.
        EXPECT_EQ(got, expected) << c.name << " on channel " << c.channel;
        // Needed above all for rows without hits. A name that fails its range check sets no bit
        // either, so an empty hit list alone can't tell "R_DFE_2T2" being accepted from it being
        // rejected; the report can.
        EXPECT_EQ(report_texts(), std::vector<std::string>{}) << c.name << " on channel " << c.channel;
      }
    }
  }
};

// Many of these names are shared with another handler, and the row then holds the bits of both:
// "RPOWDNT" sets 1213 on block 220 in the TX pass and on block 238 in the divider pass. Channel 0
// or 1 on the "RCMUN_" rows decides between blocks 239 and 240.
TEST_F(MoltaHssiPmaRuleRowsTest, ClockDividerRules) { check(kClkdivRuleCases, std::size(kClkdivRuleCases)); }
// Several names share one group here and differ by an offset. In 1120 the "RIQCLK_SEL" bits start
// at 0, the "RREFCLK_SEL" bits at 2, and "RRX_REFCLK" and "RPMA_RESERVED3" sit on 4 and 5. In 1133
// each phase owns four bits, so "RCRU_PDOF_90I1" lands on 4 + 1 = 5.
TEST_F(MoltaHssiPmaRuleRowsTest, PllRules) { check(kPllRuleCases, std::size(kPllRuleCases)); }
// "RCMUN_CLK_DIV2_20" shows an index that doesn't start at zero: 20 lands on bit 0.
// "RCMUN_RESERVED3" shares bit 1 of 1075 with "RCMUN_FBCLK_SEL1" and is tried on channel 0, so
// both instances of that group are reached.
TEST_F(MoltaHssiPmaRuleRowsTest, CmuRules) { check(kCmuRuleCases, std::size(kCmuRuleCases)); }
// The eye monitor bits are split between two groups: numbers below 6 go to 1930 unchanged, the
// others to 1929 less 6, so "RCMUN_EYE_MONITOR6" is bit 0. The reserved numbers follow no single
// offset: 30, 31 and 12 become bits 0, 1 and 2 of 2477, while 25, 24 and 21 become bits 0, 1 and 2
// of 2478.
TEST_F(MoltaHssiPmaRuleRowsTest, RxRules) { check(kRxRuleCases, std::size(kRxRuleCases)); }
// The sub-index matters here: the suffixes A, B and C select sub-groups 1, 2 and 3 of 1176, and A
// to D sub-groups 1 to 4 of 1178, with the plain forms in sub-group 0. The TX bits of
// "RTX_CGB_PDB", "RTX_OB_PDB0" and "RPOWDNT" are expected in the clock-divider table.
TEST_F(MoltaHssiPmaRuleRowsTest, TxRules) { check(kTxRuleCases, std::size(kTxRuleCases)); }

// ---------------------------------------------------------------- setting-to-code maps

// A mapped row: the code of each setting from 0 up, -2 where the setting has no encoding.
struct MAPPED_CASE {
  // Plain numbers as they appear in a hit string, turned into the enum types by GT() and BT() at
  // the lookup. A sub of -1 stands for a row without sub-groups.
  int type, sub, block;
  // The position in the list is the setting. The length counts as well, so trailing -2 entries
  // must be written out.
  std::vector<int> codes;
};

// One list for 1188, 1189 and 1138. It covers settings 0 to 39 although just five have a code, and
// the codes don't follow the order of the settings: 30 gives 6, 31 gives 5, 32 gives 4, but 33
// gives 7.
std::vector<int> termination_codes() {
  std::vector<int> codes(40, -2);
  codes[1] = 0;
  codes[30] = 6;
  codes[31] = 5;
  codes[32] = 4;
  codes[33] = 7;
  return codes;
}

// Settings 0 to n-1 with -2 from the first listed count on.
std::vector<int> padded(std::vector<int> codes, std::size_t n) {
  // Only lengthens as long as n is at least the number of codes given; a smaller n would cut codes
  // off. padded({0, 1, -2, 3, 2}, 17) keeps settings 0 to 4 and fills 5 to 16 with -2. The
  // argument is a copy, so the caller's list is untouched.
  codes.resize(n, -2);
  return codes;
}

// Looks up each listed group in the global and in the quad-local list and compares its complete
// code table, so an error in a single entry or in the table's length shows.
TEST_F(MoltaHssiPmaRowsTest, MappedRowsCodes) {
  // One quad with four channels and two CMU channels: enough for the channel, CMU and divider
  // blocks to get quad-local twins, which the loop below needs.
  counted_die(1, 4, 2);
  build();
  // Several settings share a code: 1 to 6 all give 1, and 7 gives 2. The table can therefore not
  // be read backwards from code to setting.
  const std::vector<int> equalizer = {0, 1, 1, 1, 1, 1, 1, 2};
  // Setting 0 has no code; from 1 to 14 the code equals the setting.
  const std::vector<int> hysteresis = {-2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  // Almost ascending, with one exception: setting 9 gives 11, between 14 for setting 8 and 15 for
  // setting 10. The largest code, 15, still fits the four-bit group on block 233, so one list
  // serves both blocks.
  const std::vector<int> cru_clock = {-2, 0, 4, 8, 9, 10, 12, 13, 14, 11, 15};
  // The same type can have different codes on different blocks. For 1144, block 222 encodes
  // settings 1, 6 and 7 as 4, 8 and 12, where block 220 has -2; codes 8 and 12 need the fourth bit
  // that its mux lacks.
  const MAPPED_CASE cases[] = {
      {1173, 0, 229, {0, 1, 2, 4, 8}},
      {1173, 1, 233, {0, 1, 2, 4, 8}},
      {1075, -1, 233, {2, 3, 1}},
      {1178, 0, 222, {0, 1, 2, 6, 3, 7, 4, 5}},
      {1178, 4, 220, {0, 1, 2, 6, 3, 7, 4, 5}},
      {1154, -1, 220, {0, 3, 2, 1, -2, -2, -2, -2, -2}},
      {1196, -1, 222, padded({0, 1, -2, 3, 2}, 17)},
      {1188, -1, 220, termination_codes()},
      {1189, -1, 221, termination_codes()},
      {1138, -1, 72, termination_codes()},
      {1144, -1, 220, {0, -2, 1, 5, 2, 3, -2, -2}},
      {1144, -1, 222, {0, 4, 1, 5, 2, 3, 8, 12}},
      {1145, -1, 220, {0, 1, 2, 3}},
      {1114, -1, 239, {0, 1, 5, 2, 3}},
      {1192, -1, 219, hysteresis},
      {1193, -1, 221, hysteresis},
      {1190, -1, 219, {-2, 7, 6, 5, 4, 3, 2, 1, 0}},
      {1895, -1, 221, {0, 1, 2}},
      {1159, -1, 219, {1, 1, -2}},
      {1879, -1, 219, {1, 2, 1}},
      {1194, -1, 72, padded({4, -2, 1, -2, 0, 1}, 22)},
      {1160, -1, 221, equalizer},
      {1161, -1, 221, equalizer},
      {1162, -1, 221, equalizer},
      {1163, -1, 221, equalizer},
      {1164, -1, 221, equalizer},
      {1929, -1, 219, {-2, 0, 1, 2, 3}},
      {1920, -1, 219, {0, 3}},
      {1920, -1, 221, {0, 3}},
      {2477, -1, 219, {-2, 0, 4, 5, 6, 7}},
      {2478, -1, 219, {-2, 3, 1, 0, 2, 7, 5, 4, 6}},
      {2479, -1, 219, {-2, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {1120, -1, 229, cru_clock},
      {1120, -1, 233, cru_clock},
      {1111, -1, 229, {0, 1}},
      {1125, -1, 233, {-2, 0, 1, -2, 2, -2, -2, -2, 6}},
      {1127, -1, 229, {-2, 0, 1, -2, 2, -2, -2, -2, 3}},
      {1130, -1, 229, {0, 1, 2, 3, 3, 4, 2}},
      {1132, -1, 233, {0, 1, 2, 3, 4}},
      {1115, -1, 238, {0, 0, 1, -2, -2, -2, -2}},
      {1116, -1, 240, {3, 0, 1, -2, 2}},
  };
  // Each row is checked twice, so a twin built from another table than its global group would be
  // noticed.
  for (const MAPPED_CASE& c : cases)
    for (const bool local : {false, true}) {
      // Without the skip the local lookup would come back empty and the assertion below would end
      // the test at the very first row.
      if (local && c.type == 1173) continue;  // the only row without quad-local twins
      ASMDB_ARCH_GROUP_STD* g = m_builder->find_arch_group_std_hssi(m_die.get(), GT(c.type), c.sub, BT(c.block), local);
      // Fatal because the group is dereferenced next. It also ends the test, so the rows after a
      // missing group stay unchecked.
      ASSERT_NE(g, nullptr) << c.type << ":" << c.sub << ":" << c.block;
      // Compares whole vectors: an extra or a missing trailing entry fails like a wrong code.
      EXPECT_EQ(mux_values(g->get_aux_mux(0)), c.codes)
          << c.type << ":" << c.sub << ":" << c.block << " local " << local;
    }
}

// A stlmapped row: its setting-to-code pairs; settings without an encoding have no entry.
TEST_F(MoltaHssiPmaRowsTest, StlmappedRowsCodes) {
  // The same counts as for the mapped rows, so that each group listed here exists in both lists.
  counted_die(1, 4, 2);
  build();
  using MAP = ASMDB_INDEX_MAP_WRAPPER::MAP;
  // There is no sub-index field because these groups are all looked up with -1.
  struct CASE {
    int type, block;
    MAP map;
  };
  // Two independent bits: bit 1 separates 8 and 10 from 16 and 20, bit 0 separates 8 from 10 and
  // 16 from 20. This fits the bit rules, where "RPMADWIDTH_TX" lands on bit 0 and
  // "RPMA_DOUBLEWIDTH_TX" on bit 1 of 1914.
  const MAP width_factor = {{8, 0}, {10, 1}, {16, 2}, {20, 3}};
  // Not one to one: settings 4 and 13 share code 3, settings 5 and 14 share code 4, and code 5 has
  // no setting. 1128 and 1129 use the same pairs.
  const MAP charge_pump = {{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}, {13, 3}, {14, 4}, {19, 6}};
  // The direction differs between rows: 1123 counts up with its setting, while 1124 counts down
  // from 170 at code 3 to 600 at code 0. The codes of 1181 add one set bit per step: 0, 1, 3, 7,
  // 15.
  const CASE cases[] = {
      {1914, 220, width_factor},
      {1914, 222, width_factor},
      {1919, 219, width_factor},
      {1919, 221, width_factor},
      {1181, 219, {{0, 0}, {3, 1}, {6, 3}, {9, 7}, {12, 15}}},
      {1123, 229, {{1600, 0}, {3200, 1}, {6400, 2}, {9600, 3}}},
      {1124, 233, {{170, 3}, {240, 2}, {300, 1}, {600, 0}}},
      {1126, 229, {{1, 0}, {4, 2}, {5, 3}, {8, 4}, {10, 5}, {16, 6}, {20, 7}, {25, 8}}},
      {1128, 229, charge_pump},
      {1129, 233, charge_pump},
  };
  // No row is skipped for the local pass, because each of these groups has a quad-local twin.
  for (const CASE& c : cases)
    for (const bool local : {false, true}) {
      ASMDB_ARCH_GROUP_STLMAP* g =
          m_builder->find_arch_group_stlmap_hssi(m_die.get(), GT(c.type), -1, BT(c.block), local);
      // Stops before the null group would be used in the comparison.
      ASSERT_NE(g, nullptr) << c.type << ":" << c.block;
      // The getter returns a pointer, so it is dereferenced to compare contents and not addresses.
      // Map equality also catches an entry too many, such as one for a setting without an
      // encoding.
      EXPECT_EQ(*g->get_aux_map(0)->get_map(), c.map) << c.type << ":" << c.block << " local " << local;
    }
}

}  // namespace
