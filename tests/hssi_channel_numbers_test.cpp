// Channel numbers that the transceiver readers of PELTRA, SORVIK, MOLTA and GLEVOR take from a
// bit name ("CH<n>_IQCLKEN", "CSR_CHNL_IN_CH<n>_...", "CSR_CHNL_IN_RESERVED_CH<n>..."), on
// each family's bundled example: a few lines (and translation rows) added to the example's
// file. The number is read whole; one past the quad's channels gets its report and writes
// nothing on a block the channel picks, so the die is the example's but for the quad's own
// blocks; one in range lands where its whole value says. A channel that picks another's block
// (a data channel's CMU bit, a GLEVOR central number) is reported and written nowhere either.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "example_lines.h"
#include "fabgen_device.h"
#include "test_support.h"

namespace {

using example_lines::REPORTS;

const char* const PELTRA_HSSI = "db/fabgen3/fabgen3_peltra_hssi";
const char* const PELTRA_PMA = "db/fabgen3/fabgen3_peltra_hssi_pma";
const char* const SORVIK_HSSI = "db/fabgen3/fabgen3_sorvik_hssi";
const char* const SORVIK_PMA = "db/fabgen3/fabgen3_sorvik_hssi_pma";
const char* const MOLTA_HSSI = "db/fabgen3/fabgen3_molta_hssi";
const char* const MOLTA_PMA = "db/fabgen3/fabgen3_molta_hssi_pma";
const char* const GLEVOR_HSSI = "db/fabgen3/fabgen3_glevor_hssi";
const char* const RANGE = "(channel_index >= 0) && (channel_index < 4)";
const char* const UNEXPECTED = "Unexpected channel index";
const char* const EVEN = "(channel_index == 0) || (channel_index == 2)";
const char* const ODD = "(channel_index == 1) || (channel_index == 3)";
const char* const NO_GID = "gid != DEV_ILLEGAL_GLOBAL_ID";
const char* const NOT_MAPPED = "iter != gid_map->end()";
const char* const CMU_1 = "channel_index == 1";
const char* const GLEVOR_CENTRAL =
    "Unexpected CSR_CENTRL_IN bit - There are no central channels in Glevor - except for the PCS CMU";

struct CASE {
  const char* what;
  std::string rows;    // translation rows, put among the example's
  std::string anchor;  // the example's line the new lines follow
  std::string lines;
  REPORTS reports;
  std::vector<std::string> changes;  // none: the die is the example's
};

class HssiChannelNumbersTest : public QUIET_HOST_TEST {
 protected:
  void TearDown() override {
    m_example.reset();
    DEV_PART_MANAGER::clear_base_devices();
    QUIET_HOST_TEST::TearDown();
  }
  // Reads the example's file with each case's rows, without and then with its lines.
  void run(const std::string& example, const std::vector<CASE>& cases) {
    ASSERT_TRUE(m_example.load(example)) << m_example.m_error;
    const std::string text = example_lines::example_rba(example);
    ASSERT_FALSE(text.empty());
    std::map<std::string, std::map<std::string, int>> dies_with_rows;  // by the rows
    for (const CASE& c : cases) {
      SCOPED_TRACE(c.what);
      // The rows go among the example's translation rows, the lines after the first line that
      // holds the anchor.
      const std::string with_rows = example_lines::with_lines_after(text, "HSSI_DPRIO_RBA_MAP ", c.rows);
      const std::string with_lines = example_lines::with_lines_after(with_rows, c.anchor, c.lines);
      ASSERT_FALSE(with_rows.empty());
      ASSERT_FALSE(with_lines.empty());
      if (dies_with_rows.find(c.rows) == dies_with_rows.end()) {
        REPORTS first_reports;
        dies_with_rows[c.rows] = read(with_rows, first_reports);
        EXPECT_EQ(first_reports, REPORTS{}) << "the example with the rows alone reads cleanly";
      }
      const std::map<std::string, int>& before = dies_with_rows[c.rows];
      REPORTS case_reports;
      const std::map<std::string, int> after = read(with_lines, case_reports);
      EXPECT_EQ(case_reports, c.reports);
      EXPECT_EQ(example_lines::changed_entries(before, after), c.changes);
    }
  }

 private:
  std::map<std::string, int> read(const std::string& text, REPORTS& out) {
    if (!m_example.read(text)) {
      ADD_FAILURE() << "no builder";
      return {};
    }
    out = example_lines::reports();
    return example_lines::entries_of(*m_example.m_die);
  }

  example_lines::EXAMPLE_READER m_example;
};

// A "$CRAM" PMA line of the example's quad 0, and one "$CFF" line of a quad.
std::string pma(int address, const std::string& name) {
  return "DURNE_HSSI_PMA_QUAD_0 0 0 11 4 0 " + std::to_string(address) + " " + name + "\n";
}
std::string cff(const char* kind, int address, const std::string& name, const char* quad) {
  return std::string(kind) + " 0 0 0 0 0 " + std::to_string(address) + " " + name + " " + quad + "\n";
}

// The quad's dedicated clock paths: the channel is the number after "CH". Channel 20 is no
// "CH2" (the example's "CH2_IQCLKEN3" keeps its bit), channel 11 no "CH1"; "CH02" is channel 2.
// CSR names: "CH31" is no channel 3 (the example's "CH3_POWDNT" keeps its bits), a reserved
// name's "CH12" no channel 1; each gets the row's report, and the index scheme's for the two
// channel blocks the bit goes to.
TEST_F(HssiChannelNumbersTest, PeltraReadsTheWholeChannelNumber) {
  const std::string iq = "DURNE_HSSI_PMA_QUAD_0 0 0 11 4 0 34132 CH2_IQCLKEN3";
  const std::string powdnt = "UQ_CSR_CHNL_IN_CH3_POWDNT";
  const REPORTS csr_reports = {{PELTRA_HSSI, RANGE}, {PELTRA_HSSI, UNEXPECTED}, {PELTRA_HSSI, UNEXPECTED}};
  const std::vector<CASE> cases = {
      {"a clock enable of channel 20", "", iq, pma(36001, "CH20_IQCLKEN3"), {{PELTRA_PMA, EVEN}}, {}},
      {"a GPLL enable of channel 11", "", iq, pma(36002, "CH11_RGPLLEN0"), {{PELTRA_PMA, ODD}}, {}},
      {"channel 02", "", iq, pma(36003, "CH02_GCLKEN1"), {}, {"1135:-1:65@0/0/4=-1->36003"}},
      {"a CSR name of channel 31",
       "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH31_POWDNT RPOWDNT\n",
       powdnt,
       pma(36004, "UQ_CSR_CHNL_IN_CH31_POWDNT"),
       csr_reports,
       {}},
      {"a reserved CSR name of channel 12",
       "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_RESERVED_CH12_POWDNT RPOWDNT\n",
       powdnt,
       pma(36005, "UQ_CSR_CHNL_IN_RESERVED_CH12_POWDNT"),
       csr_reports,
       {}},
  };
  run("peltra_small", cases);
}

// "H_CFF_PMA_6G": channel 20 is no "CH2", 11 no "CH1", 21 no "CH2". "H_CFF_PCS_6G": a CSR name
// of channel 12 is no channel 1's (the example's "CSR_CHNL_IN_CH1_41" keeps its bit), and
// picks no CMU clock divider either (the example's CMU 1 divider bit, of "CSR_CENTRL_IN_400",
// stays); "CH03" is channel 3.
TEST_F(HssiChannelNumbersTest, SorvikReadsTheWholeChannelNumber) {
  const std::string iq = "CH2_IQCLKEN11 L0";
  const std::string csr = "CSR_CHNL_IN_CH1_41 L0";
  const std::vector<CASE> cases = {
      {"a clock enable of channel 20",
       "",
       iq,
       cff("H_CFF_PMA_6G", 36001, "CH20_IQCLKEN3", "L0"),
       {{SORVIK_PMA, EVEN}},
       {}},
      {"a GPLL enable of channel 11",
       "",
       iq,
       cff("H_CFF_PMA_6G", 36002, "CH11_RGPLLEN0", "L0"),
       {{SORVIK_PMA, ODD}},
       {}},
      {"a GPLL enable of channel 21",
       "",
       iq,
       cff("H_CFF_PMA_6G", 36003, "CH21_GCLKEN0", "L0"),
       {{SORVIK_PMA, EVEN}},
       {}},
      {"a CSR name of channel 12",
       "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH12_41 RFREERUN_RX\n",
       csr,
       cff("H_CFF_PCS_6G", 36004, "CSR_CHNL_IN_CH12_41", "L0"),
       {{SORVIK_HSSI, RANGE}, {SORVIK_HSSI, UNEXPECTED}},
       {}},
      {"a CMU bit of channel 12",
       "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH12_9 RCMUN_DYNAMIC_SW\n",
       "CSR_CENTRL_IN_400 L0",
       cff("H_CFF_PCS_6G", 36005, "CSR_CHNL_IN_CH12_9", "L0"),
       {{SORVIK_HSSI, RANGE}},
       {}},
      {"a CSR name of channel 03",
       "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH03_41 RFREERUN_RX\n",
       csr,
       cff("H_CFF_PCS_6G", 36006, "CSR_CHNL_IN_CH03_41", "L0"),
       {},
       {"1899:-1:217@3=-1->36006"}},
  };
  run("sorvik_small", cases);
}

// "H_CFF_PCS_6G", SORVIK and MOLTA: the clock divider of a CMU bit ("RCMUN_...") is CMU 0's for
// channel 0 and CMU 1's for any other, so a CSR name of data channel 2 or 3 would take CMU 1's
// divider bit (SORVIK's example's "CSR_CENTRL_IN_400" keeps it): the index scheme's report, and
// no write. Channel 1 writes CMU 1's divider.
TEST_F(HssiChannelNumbersTest, SorvikAndMoltaCmuBitsOfADataChannelTakeNoCmuDivider) {
  const std::string central = "CSR_CENTRL_IN_400 L0";
  const std::vector<CASE> sorvik = {
      {"a CMU bit of channel 2",
       "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH2_9 RCMUN_DYNAMIC_SW\n",
       central,
       cff("H_CFF_PCS_6G", 36101, "CSR_CHNL_IN_CH2_9", "L0"),
       {{SORVIK_HSSI, CMU_1}},
       {}},
      {"a CMU bit of channel 3",
       "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH3_9 RCMUN_IQCLK_SEL\n",
       central,
       cff("H_CFF_PCS_6G", 36102, "CSR_CHNL_IN_CH3_9", "L0"),
       {{SORVIK_HSSI, CMU_1}},
       {}},
      {"a CMU bit of channel 1",
       "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH1_9 RCMUN_IQCLK_SEL\n",
       central,
       cff("H_CFF_PCS_6G", 36104, "CSR_CHNL_IN_CH1_9", "L0"),
       {},
       {"1072:-1:240@0=-1->36104"}},
  };
  run("sorvik_small", sorvik);
  const std::string molta_csr = "CSR_CHNL_IN_CH3_DYNSW L0";
  const std::vector<CASE> molta = {
      {"a CMU bit of channel 2",
       "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH2_IQ RCMUN_IQCLK_SEL\n",
       molta_csr,
       cff("H_CFF_PCS_6G", 36111, "CSR_CHNL_IN_CH2_IQ", "L0"),
       {{MOLTA_HSSI, CMU_1}},
       {}},
      {"a CMU bit of channel 1",
       "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH1_IQ RCMUN_IQCLK_SEL\n",
       molta_csr,
       cff("H_CFF_PCS_6G", 36112, "CSR_CHNL_IN_CH1_IQ", "L0"),
       {},
       {"1072:-1:240@0=-1->36112"}},
  };
  run("molta_small", molta);
}

// "H_CFF_PMA_6G": channel 20 is no "CH2" (the example's "CH2_IQCLKEN3" keeps its bit), 11 no
// "CH1"; a name without a channel number is channel 0. "H_CFF_PCS_6G": channel 12 is no
// channel 1 (the example's "CSR_CHNL_IN_CH1_TXFIFO" keeps its bit).
TEST_F(HssiChannelNumbersTest, MoltaReadsTheWholeChannelNumber) {
  const std::string iq = "CH2_IQCLKEN3 L0";
  const std::string csr = "CSR_CHNL_IN_CH1_TXFIFO L0";
  const std::vector<CASE> cases = {
      {"a clock enable of channel 20",
       "",
       iq,
       cff("H_CFF_PMA_6G", 36001, "CH20_IQCLKEN3", "L0"),
       {{MOLTA_HSSI, EVEN}},
       {}},
      {"a clock enable without a channel number",
       "",
       iq,
       cff("H_CFF_PMA_6G", 36002, "CHX_IQCLKEN7", "L0"),
       {},
       {"1171:-1:65@0/0/7=-1->36002"}},
      {"a GPLL enable of channel 11",
       "",
       iq,
       cff("H_CFF_PMA_6G", 36003, "CH11_RGPLLEN0", "L0"),
       {{MOLTA_PMA, "channel_index < 4"}},
       {}},
      {"a CSR name of channel 12",
       "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH12_TXFIFO RTXFIFO_LOWLATENCY_EN\n",
       csr,
       cff("H_CFF_PCS_6G", 36004, "CSR_CHNL_IN_CH12_TXFIFO", "L0"),
       {{MOLTA_HSSI, RANGE}, {MOLTA_HSSI, UNEXPECTED}},
       {}},
  };
  run("molta_small", cases);
}

// "H_CFF_PCS_6G": a CSR name of a channel past the quad's keeps the writes whose place takes no
// channel (the quad's central block, the quad-wide spread over its channels) and drops those on
// a channel's block, which the index scheme refuses with its report.
TEST_F(HssiChannelNumbersTest, MoltaCsrChannelPastTheQuadDropsOnlyTheChannelBlocksWrites) {
  const std::string csr = "CSR_CHNL_IN_CH1_TXFIFO L0";
  const std::vector<CASE> cases = {
      {"a quad-central bit of channel 12",
       "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH12_URST RPLLURST\n",
       csr,
       cff("H_CFF_PCS_6G", 36201, "CSR_CHNL_IN_CH12_URST", "L0"),
       {{MOLTA_HSSI, RANGE}},
       {"1074:-1:68@0=-1->36201"}},
      {"a quad-wide bit of channel 4",
       "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH4_DESKEW RDESKEWEN\n",
       csr,
       cff("H_CFF_PCS_6G", 36202, "CSR_CHNL_IN_CH4_DESKEW", "L0"),
       {{MOLTA_HSSI, RANGE}},
       {"1080:-1:217@0=-1->36202", "1080:-1:217@1=-1->36202", "1080:-1:217@2=-1->36202", "1080:-1:217@3=-1->36202",
        "1080:-1:68@0=-1->36202"}},
      {"a two-pass channel bit of channel 12",
       "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH12_POWDNT RPOWDNT\n",
       csr,
       cff("H_CFF_PCS_6G", 36203, "CSR_CHNL_IN_CH12_POWDNT", "L0"),
       {{MOLTA_HSSI, RANGE}, {MOLTA_HSSI, UNEXPECTED}, {MOLTA_HSSI, UNEXPECTED}},
       {}},
  };
  run("molta_small", cases);
}

// "H_CFF_PCS": a CSR name of channel 10 is no channel 1 nor 0 (the example's "CSR_CHNL_IN_CH0_20"
// keeps its bits); "CH03" is channel 3, which the example's one-channel quad lacks, so it lands
// on none of channel 0's bits either.
TEST_F(HssiChannelNumbersTest, GlevorReadsTheWholeChannelNumber) {
  const std::string csr = "CSR_CHNL_IN_CH0_20 Q0";
  const std::vector<CASE> cases = {
      {"a CSR name of channel 10",
       "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH10_20 RPOWDNT\n",
       csr,
       cff("H_CFF_PCS", 36001, "CSR_CHNL_IN_CH10_20", "Q0"),
       {{GLEVOR_HSSI, RANGE}, {GLEVOR_HSSI, UNEXPECTED}, {GLEVOR_HSSI, UNEXPECTED}},
       {}},
      {"a CSR name of channel 03",
       "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH03_20 RPOWDNT\n",
       csr,
       cff("H_CFF_PCS", 36002, "CSR_CHNL_IN_CH03_20", "Q0"),
       {{GLEVOR_HSSI, NO_GID}, {GLEVOR_HSSI, NOT_MAPPED}, {GLEVOR_HSSI, NO_GID}, {GLEVOR_HSSI, NOT_MAPPED}},
       {}},
  };
  run("glevor_small", cases);
}

// "H_CFF_PCS": a CSR name without a channel whose number is 320 or more gets the central report
// and names no channel, so a channel's block gets no write (channel 0 from 640 on would take the
// example's "CSR_CHNL_IN_CH0_20" bits, channel 1 from 320 on a channel the quad lacks); the quad's
// central block and the quad-wide spread over its channels keep theirs.
TEST_F(HssiChannelNumbersTest, GlevorCentralNumbersPast319WriteNoChannelBlock) {
  const std::string csr = "CSR_CHNL_IN_CH0_20 Q0";
  const REPORTS central = {{GLEVOR_HSSI, GLEVOR_CENTRAL}};
  const std::vector<CASE> cases = {
      {"a channel bit of central number 700",
       "HSSI_DPRIO_RBA_MAP CSR_CENTRL_IN_700 RPOWDNT\n",
       csr,
       cff("H_CFF_PCS", 36301, "CSR_CENTRL_IN_700", "Q0"),
       central,
       {}},
      {"a channel bit of central number 400",
       "HSSI_DPRIO_RBA_MAP CSR_CENTRL_IN_400 RPOWDNT\n",
       csr,
       cff("H_CFF_PCS", 36302, "CSR_CENTRL_IN_400", "Q0"),
       central,
       {}},
      {"a central block's bit of central number 700",
       "HSSI_DPRIO_RBA_MAP CSR_CENTRL_IN_700 RPOWERDOWN\n",
       csr,
       cff("H_CFF_PCS", 36303, "CSR_CENTRL_IN_700", "Q0"),
       central,
       {"1073:0:68@0=-1->36303"}},
      {"a quad-wide bit of central number 400",
       "HSSI_DPRIO_RBA_MAP CSR_CENTRL_IN_400 RDESKEWEN\n",
       csr,
       cff("H_CFF_PCS", 36304, "CSR_CENTRL_IN_400", "Q0"),
       central,
       {"1080:-1:217@0=-1->36304", "1080:-1:68@0=-1->36304"}},
  };
  run("glevor_small", cases);
}

}  // namespace
