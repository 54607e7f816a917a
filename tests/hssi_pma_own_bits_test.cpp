// Numbers in transceiver bit names whose group the name shares with names of fixed bits: the
// transmitter enable (1165, bit 1 "RTX_CGB_PDB"'s), the reverse serial loopback (1879, bit 1
// "RRX_S_RDLPBK"'s), the PLL pre-divider (1125, bits 0 and 1 "RCRU_M_SEL"'s), SORVIK's
// tied-off bits (2458), PELTRA's protocol hint (2411) and MOLTA's GPLL clock buffers (1135); in
// GLEVOR the transmitter enable of the TX and RX PMA blocks.
// Each case reads the bundled example with the line of the bit's owner added, then with a
// line whose number lies past its name's own bits as well: that line is reported by each
// group it goes to (text and source path), and the die is the die without it, the owner's bit
// where it was. A name without a number, or with its own, still sets its bit.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "example_lines.h"
#include "test_support.h"

namespace {

using example_lines::REPORTS;
using PLACES = std::set<std::string>;
// A line added to the example: after the last line that holds `after`.
using ADDED = example_lines::ADDED_LINE;

const char* const PELTRA_PMA = "db/fabgen3/fabgen3_peltra_hssi_pma";
const char* const PELTRA_PCS = "db/fabgen3/fabgen3_peltra_hssi_pcs";
const char* const SORVIK_PMA = "db/fabgen3/fabgen3_sorvik_hssi_pma";
const char* const MOLTA_PMA = "db/fabgen3/fabgen3_molta_hssi_pma";
const char* const GLEVOR_PMA = "db/fabgen3/fabgen3_glevor_hssi_pma";

// A PELTRA PMA-section line of quad 0.
ADDED pma(int address, const std::string& name) {
  return {"DURNE_HSSI_PMA", "DURNE_HSSI_PMA_QUAD_0 0 0 11 4 0 " + std::to_string(address) + " " + name};
}
// A "$DPRIO" line of the quad's channel (SORVIK, MOLTA).
ADDED quad(int address, int channel, const std::string& name) {
  return {"QUAD ", "QUAD " + std::to_string(address) + " " + std::to_string(channel) + " " + name};
}
// A GLEVOR "$DPRIO" line, with the "$TABLES" row that makes its name one of the device's.
std::vector<ADDED> glevor_quad(int address, int channel, const std::string& name) {
  return {{"HSSI_DPRIO_RBA_MAP", "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH0_" + std::to_string(address) + " " + name},
          quad(address, channel, name)};
}
// A "$TABLES" translation row and a "$CFF" line of quad "L0" naming it.
std::vector<ADDED> pcs_6g(const char* frame, int address, const std::string& csr, const std::string& name) {
  return {{"HSSI_DPRIO_RBA_MAP", "HSSI_DPRIO_RBA_MAP " + csr + " " + name},
          {"H_CFF_PCS_6G", std::string("H_CFF_PCS_6G ") + frame + " " + std::to_string(address) + " " + csr + " L0"}};
}
// A MOLTA "H_CFF_PMA_6G" line of quad "L0".
ADDED pma_6g(int address, const std::string& name) {
  return {"H_CFF_PMA_6G", "H_CFF_PMA_6G 0 1 0 1 0 " + std::to_string(address) + " " + name + " L0"};
}

// One fault: the owner's lines and where its bit stands, then the line past its own bits and
// what it reports.
struct CASE {
  const char* example;
  const char* what;
  std::vector<ADDED> owner;
  int owner_address;
  PLACES owner_places;
  std::vector<ADDED> line;
  int address;
  REPORTS reports;
};

// A sound line: where its bit lands, with no report.
struct SOUND {
  const char* example;
  std::vector<ADDED> line;
  int address;
  PLACES places;
};

class HssiPmaOwnBitsTest : public QUIET_HOST_TEST {
 protected:
  void TearDown() override {
    std::remove("hssi_interface.txt");
    m_example.reset();
    QUIET_HOST_TEST::TearDown();
  }
  // Reads the example with the lines added, each after the last line that holds its anchor (so
  // that it joins the run of the readers that take such lines), into a fresh die of a fresh
  // builder: the die as JSON; the reports are those of the read.
  std::string read(const std::string& example, const std::vector<ADDED>& added) {
    if (example != m_name) {
      EXPECT_TRUE(m_example.load(example)) << m_example.m_error;
      m_text = example_lines::example_rba(example);
      m_name = example;
    }
    if (!m_example.read(example_lines::with_lines(m_text, added, true))) return {};
    return m_example.die_json();
  }
  PLACES at(int address) const {
    if (m_example.m_die == nullptr) return PLACES{};
    const std::vector<std::string> places = example_lines::places_of(*m_example.m_die, address);
    return PLACES(places.begin(), places.end());
  }

  std::string m_name;
  std::string m_text;
  example_lines::EXAMPLE_READER m_example;
};

std::vector<ADDED> join(std::vector<ADDED> a, const std::vector<ADDED>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const char* const SORVIK_FRAME = "19 6 19 6 0";
const char* const MOLTA_FRAME = "0 1 0 1 0";

// clang-format off
const std::vector<CASE>& cases() {
  static const std::vector<CASE> all = {
      // PELTRA: the TX PMA's bit and the clock divider's, a report for each.
      {"peltra_small", "a transmitter enable past bit 0", {pma(77001, "RTX_CGB_PDB")}, 77001,
       {"1165:-1:220@0/1", "1165:-1:238@0/1"}, {pma(77002, "RTX_OB_PDB1")}, 77002,
       {{PELTRA_PMA, "cram_index == 0"}, {PELTRA_PMA, "cram_index == 0"}}},
      {"peltra_small", "the number read whole", {pma(77001, "RTX_CGB_PDB")}, 77001,
       {"1165:-1:220@0/1", "1165:-1:238@0/1"}, {pma(77002, "RTX_OB_PDB10")}, 77002,
       {{PELTRA_PMA, "cram_index == 0"}, {PELTRA_PMA, "cram_index == 0"}}},
      {"peltra_small", "a central transmitter enable past bit 0", {pma(77003, "RCMUN_TX_CGB_PDB")}, 77003,
       {"1165:-1:222@0/1", "1165:-1:239@0/1"}, {pma(77004, "RCMUN_TX_OB_PDB1")}, 77004,
       {{PELTRA_PMA, "cram_index == 0"}, {PELTRA_PMA, "cram_index == 0"}}},
      {"peltra_small", "a reverse loopback past bit 0", {pma(77005, "RRX_S_RDLPBK")}, 77005,
       {"1879:-1:219@0/1"}, {pma(77006, "RREVLB_SW1")}, 77006, {{PELTRA_PMA, "cram_index == 0"}}},
      {"peltra_small", "a central reverse loopback past bit 0", {pma(77007, "RCMUN_S_RDLPBK")}, 77007,
       {"1879:-1:221@0/1"}, {pma(77008, "RCMUN_REVLB_SW1")}, 77008, {{PELTRA_PMA, "cram_index == 0"}}},
      {"peltra_small", "a receive data select past bit 0", {pma(77009, "RRX_PIPE_ENABLE")}, 77009,
       {"2411:-1:217@0/1"}, {pma(77010, "RENDEC_DATA_SEL_RX1")}, 77010,
       {{PELTRA_PCS, "(cram_index >= 0) && (cram_index < 1)"}}},
      {"peltra_small", "a transmit data select past bit 0", {pma(77011, "RTX_PIPE_ENABLE")}, 77011,
       {"2411:-1:218@0/1"}, {pma(77012, "RENDEC_DATA_SEL_TX1")}, 77012,
       {{PELTRA_PCS, "(cram_index >= 0) && (cram_index < 1)"}}},
      // SORVIK: the "$DPRIO" twins, then the "$CFF" groups.
      {"sorvik_small", "a transmitter enable past bit 0", {quad(77001, 2, "RTX_CGB_PDB")}, 77001,
       {"local 1165:-1:220@2/1", "local 1165:-1:238@2/1"}, {quad(77002, 2, "RTX_OB_PDB1")}, 77002,
       {{SORVIK_PMA, "cff_index == 0"}, {SORVIK_PMA, "cff_index == 0"}}},
      {"sorvik_small", "a central transmitter enable past bit 0", {quad(77003, 1, "RCMUN_TX_CGB_PDB")}, 77003,
       {"local 1165:-1:240@0/1"}, {quad(77004, 1, "RCMUN_TX_OB_PDB1")}, 77004, {{SORVIK_PMA, "cff_index == 0"}}},
      {"sorvik_small", "a reverse loopback past bit 0", {quad(77005, 2, "RRX_S_RDLPBK")}, 77005,
       {"local 1879:-1:219@2/1"}, {quad(77006, 2, "RREVLB_SW1")}, 77006, {{SORVIK_PMA, "cff_index == 0"}}},
      {"sorvik_small", "a pre-divider bit on a multiplier select's", {quad(77007, 1, "RCRU_M_SEL1")}, 77007,
       {"local 1125:-1:229@1/1"}, {quad(77008, 1, "RCRU_DIV2_1")}, 77008, {{SORVIK_PMA, "cff_index == 2"}}},
      {"sorvik_small", "a phase detector test past its three tied-off bits", {quad(77009, 0, "RCMUN_TEST_FASTSD")},
       77009, {"local 2458:-1:239@0/7"}, {quad(77010, 0, "RCMUN_PDOF_TEST3")}, 77010,
       {{SORVIK_PMA, "(cff_index >= 0) && (cff_index < 3)"}}},
      {"sorvik_small", "a signal detect past its four tied-off bits", {quad(77011, 0, "RCMUN_PDOF_TEST0")}, 77011,
       {"local 2458:-1:239@0/4"}, {quad(77012, 0, "RCMUN_FASTSD4")}, 77012,
       {{SORVIK_PMA, "(cff_index >= 0) && (cff_index < 4)"}}},
      {"sorvik_small", "a transmitter enable past bit 0 in the global groups",
       pcs_6g(SORVIK_FRAME, 77013, "CSR_CHNL_IN_CH2_9901", "RTX_CGB_PDB"), 77013,
       {"1165:-1:220@2/1", "1165:-1:238@2/1"}, pcs_6g(SORVIK_FRAME, 77014, "CSR_CHNL_IN_CH2_9902", "RTX_OB_PDB1"),
       77014, {{SORVIK_PMA, "cff_index == 0"}, {SORVIK_PMA, "cff_index == 0"}}},
      // MOLTA: the same lines, and the GPLL clock buffers of "H_CFF_PMA_6G".
      {"molta_small", "a transmitter enable past bit 0", {quad(77001, 2, "RTX_CGB_PDB")}, 77001,
       {"local 1165:-1:220@2/1", "local 1165:-1:238@2/1"}, {quad(77002, 2, "RTX_OB_PDB1")}, 77002,
       {{MOLTA_PMA, "cff_index == 0"}, {MOLTA_PMA, "cff_index == 0"}}},
      {"molta_small", "a central transmitter enable past bit 0", {quad(77003, 1, "RCMUN_TX_CGB_PDB")}, 77003,
       {"local 1165:-1:222@1/1", "local 1165:-1:240@0/1"}, {quad(77004, 1, "RCMUN_TX_OB_PDB1")}, 77004,
       {{MOLTA_PMA, "cff_index == 0"}, {MOLTA_PMA, "cff_index == 0"}}},
      {"molta_small", "a reverse loopback past bit 0", {quad(77005, 2, "RRX_S_RDLPBK")}, 77005,
       {"local 1879:-1:219@2/1"}, {quad(77006, 2, "RREVLB_SW1")}, 77006, {{MOLTA_PMA, "cff_index == 0"}}},
      {"molta_small", "a central reverse loopback past bit 0", {quad(77007, 1, "RCMUN_S_RDLPBK")}, 77007,
       {"local 1879:-1:221@1/1"}, {quad(77008, 1, "RCMUN_REVLB_SW1")}, 77008, {{MOLTA_PMA, "cff_index == 0"}}},
      {"molta_small", "a pre-divider bit on a multiplier select's", {quad(77009, 0, "RCRU_M_SEL0")}, 77009,
       {"local 1125:-1:229@0/0"}, {quad(77010, 0, "RCRU_DIV2_0")}, 77010, {{MOLTA_PMA, "cff_index == 2"}}},
      {"molta_small", "a transmitter enable past bit 0 in the global groups",
       pcs_6g(MOLTA_FRAME, 77011, "CSR_CHNL_IN_CH2_9901", "RTX_CGB_PDB"), 77011,
       {"1165:-1:220@2/1", "1165:-1:238@2/1"}, pcs_6g(MOLTA_FRAME, 77012, "CSR_CHNL_IN_CH2_9902", "RTX_OB_PDB1"),
       77012, {{MOLTA_PMA, "cff_index == 0"}, {MOLTA_PMA, "cff_index == 0"}}},
      {"molta_small", "a GPLL clock enable on the PLL enable's buffer", {pma_6g(77013, "CH1_RGPLLEN0")}, 77013,
       {"1135:-1:65@0/2"}, {pma_6g(77014, "CH0_GCLKEN2")}, 77014, {{MOLTA_PMA, "cff_index < 2"}}},
      {"molta_small", "a GPLL PLL enable on the next pair's clock enable", {pma_6g(77015, "CH2_GCLKEN0")}, 77015,
       {"1135:-1:65@0/3"}, {pma_6g(77016, "CH1_RGPLLEN1")}, 77016, {{MOLTA_PMA, "cff_index == 0"}}},
      // GLEVOR: the TX PMA's bit, then the RX PMA's.
      {"glevor_small", "a transmitter enable past bit 0", glevor_quad(79001, 0, "RTX_CGB_PDB"), 79001,
       {"local 1165:-1:220@0/1", "local 1165:-1:219@0/1"}, glevor_quad(79002, 0, "RTX_OB_PDB1"), 79002,
       {{GLEVOR_PMA, "cff_index == 0"}, {GLEVOR_PMA, "cff_index == 0"}}},
  };
  return all;
}

// The names' own bits, a name without a number counting as 0.
const std::vector<SOUND>& sound_lines() {
  static const std::vector<SOUND> all = {
      {"peltra_small", {pma(77101, "RTX_OB_PDB")}, 77101, {"1165:-1:220@0/0", "1165:-1:238@0/0"}},
      {"peltra_small", {pma(77102, "RCMUN_TX_OB_PDB0")}, 77102, {"1165:-1:222@0/0", "1165:-1:239@0/0"}},
      {"peltra_small", {pma(77103, "RREVLB_SW")}, 77103, {"1879:-1:219@0/0"}},
      {"peltra_small", {pma(77104, "RENDEC_DATA_SEL_TX")}, 77104,
       {"2411:-1:218@0/0", "2411:-1:218@1/0", "2411:-1:218@2/0", "2411:-1:218@3/0"}},
      {"sorvik_small", {quad(77101, 3, "RTX_OB_PDB")}, 77101, {"local 1165:-1:220@3/0", "local 1165:-1:238@3/0"}},
      {"sorvik_small", {quad(77102, 2, "RREVLB_SW0")}, 77102, {"local 1879:-1:219@2/0"}},
      {"sorvik_small", {quad(77103, 0, "RCRU_DIV2")}, 77103, {"local 1125:-1:229@0/2"}},
      {"sorvik_small", {quad(77104, 0, "RCMUN_FASTSD3")}, 77104, {"local 2458:-1:239@0/3"}},
      {"sorvik_small", {quad(77105, 0, "RCMUN_PDOF_TEST2")}, 77105, {"local 2458:-1:239@0/6"}},
      {"molta_small", {quad(77101, 1, "RTX_OB_PDB")}, 77101, {"local 1165:-1:220@1/0", "local 1165:-1:238@1/0"}},
      {"molta_small", {quad(77102, 0, "RCMUN_REVLB_SW")}, 77102, {"local 1879:-1:221@0/0"}},
      {"molta_small", {quad(77103, 1, "RCMUN_DIV2")}, 77103, {"local 1125:-1:233@1/2"}},
      {"molta_small", {pma_6g(77104, "CH0_GCLKEN1")}, 77104, {"1135:-1:65@0/1"}},
      {"molta_small", {pma_6g(77105, "CH3_RGPLLEN")}, 77105, {"1135:-1:65@0/5"}},
      {"glevor_small", glevor_quad(79101, 0, "RTX_OB_PDB"), 79101, {"local 1165:-1:220@0/0", "local 1165:-1:219@0/0"}},
  };
  return all;
}
// clang-format on

TEST_F(HssiPmaOwnBitsTest, ANumberPastTheNamesOwnBitsIsReportedAndWritesNothing) {
  for (const CASE& c : cases()) {
    SCOPED_TRACE(std::string(c.example) + ": " + c.what);
    const std::string without = read(c.example, c.owner);
    EXPECT_EQ(example_lines::reports(), REPORTS{});
    EXPECT_EQ(at(c.owner_address), c.owner_places);
    const std::string with = read(c.example, join(c.owner, c.line));
    EXPECT_EQ(example_lines::reports(), c.reports);
    EXPECT_EQ(at(c.address), PLACES{});
    EXPECT_EQ(at(c.owner_address), c.owner_places);
    // Nothing else of the die moved either.
    EXPECT_TRUE(with == without);
  }
}

TEST_F(HssiPmaOwnBitsTest, TheNamesOwnBitsAreSetWithoutAReport) {
  for (const SOUND& s : sound_lines()) {
    SCOPED_TRACE(std::string(s.example) + ": " + s.line.front().line);
    read(s.example, s.line);
    EXPECT_EQ(example_lines::reports(), REPORTS{});
    EXPECT_EQ(at(s.address), s.places);
  }
}

}  // namespace
