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
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "fabgen_die_json.h"
#include "fabgen_unified_base_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using REPORTS = std::vector<std::pair<std::string, std::string>>;
using PLACES = std::set<std::string>;

const char* const PELTRA_PMA = "db/fabgen3/fabgen3_peltra_hssi_pma";
const char* const PELTRA_PCS = "db/fabgen3/fabgen3_peltra_hssi_pcs";
const char* const SORVIK_PMA = "db/fabgen3/fabgen3_sorvik_hssi_pma";
const char* const MOLTA_PMA = "db/fabgen3/fabgen3_molta_hssi_pma";
const char* const GLEVOR_PMA = "db/fabgen3/fabgen3_glevor_hssi_pma";

// A line added to the example: after the last line that begins with `after`.
struct ADDED {
  const char* after;
  std::string line;
};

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

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The example's text with the lines added, each after the last line that begins with its
// anchor (so that it joins the run of the readers that take such lines).
std::string with_lines(const std::string& text, const std::vector<ADDED>& added) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (const ADDED& a : added) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind(a.after, 0) == 0) at = i + 1;
    EXPECT_NE(at, 0u) << "no line begins with " << a.after;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), a.line);
  }
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

void add_places(ASMDB_ARCH_GROUP_BASE* group, const std::string& head, int address, PLACES& out) {
  if (ASMDB_ARCH_GROUP_CERBERUS* wrapper = group->cast_to_cerberus()) group = wrapper->get_arch_group();
  if (group->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB) {
    const auto* dumb = static_cast<const ASMDB_ARCH_GROUP_DUMB*>(group);
    for (unsigned s = 0; s < dumb->get_num_stored_instances(); ++s)
      if (dumb->get_stored_bit_value(s) == address) out.insert(head + std::to_string(s));
    return;
  }
  if (group->get_kind() != ASMDB_ARCH_GROUP_KIND_STD && group->get_kind() != ASMDB_ARCH_GROUP_KIND_STLMAP) return;
  const auto* muxed = static_cast<const ASMDB_ARCH_GROUP_MUXED*>(group);
  for (unsigned s = 0; s < muxed->get_num_stored_instances(); ++s)
    for (unsigned slot = 0; slot < muxed->get_num_mux_slots(); ++slot) {
      const ASMDB_MUX* mux = muxed->get_stored_mux(s, slot);
      for (unsigned b = 0; mux != nullptr && b < mux->get_size(); ++b)
        if (mux->get_bit_value(b) == address) out.insert(head + std::to_string(s) + "/" + std::to_string(b));
    }
}

// Every place of the die that holds the address: "type:index:block@instance" ("/bit" for a
// muxed group), "local ..." for a quad's twin; the groups a container wraps under the
// container's key.
PLACES places_of(const ASMDB_DIE& die, int address) {
  PLACES out;
  const auto head = [](const ASMDB_ARCH_GROUP_BASE* g, bool local) {
    return std::string(local ? "local " : "") + std::to_string(static_cast<int>(g->get_type())) + ":" +
           std::to_string(g->get_index()) + ":" + std::to_string(static_cast<int>(g->get_block_type())) + "@";
  };
  for (unsigned i = 0; i < die.get_num_arch_groups(); ++i)
    add_places(die.get_arch_group(i), head(die.get_arch_group(i), false), address, out);
  for (unsigned i = 0; i < die.get_num_local_arch_groups(); ++i)
    add_places(die.get_local_arch_group(i), head(die.get_local_arch_group(i), true), address, out);
  return out;
}

REPORTS reports() {
  REPORTS out;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) out.emplace_back(r.text, r.path);
  return out;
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
    m_die.reset();
    m_builder.reset();
    QUIET_HOST_TEST::TearDown();
  }
  // Reads the example with the lines added into a fresh die of a fresh builder: the die as
  // JSON; the reports are those of the read.
  std::string read(const std::string& example, const std::vector<ADDED>& added) {
    m_die.reset();
    m_builder.reset();
    const std::string base = std::string(FABGEN_EXAMPLES_DIR) + "/" + example;
    if (example != m_example) {
      m_device = std::make_unique<FABGEN_DEVICE>();
      std::string error;
      EXPECT_TRUE(fabgen_load_device_file(base + ".json", *m_device, error)) << error;
      m_text = read_text(base + ".rba");
      m_example = example;
    }
    m_builder.reset(
        fabgen3_generate_builder(&m_device->basic_info, &m_device->die_info, &m_device->pad_info, m_device->dirt));
    if (m_builder == nullptr) return {};
    m_die.reset(m_builder->build_asmdb(&m_device->basic_info));
    if (m_die == nullptr) return {};
    MSG_INTERNAL_ERROR::clear_reports();
    FABGEN_RBA_FILE file;
    file.open_text(with_lines(m_text, added), example + ".rba");
    m_builder->read_rba(file, m_die.get());
    return fabgen_die_to_json(*m_die, nullptr, {}, {});
  }
  PLACES at(int address) const { return m_die != nullptr ? places_of(*m_die, address) : PLACES{}; }

  std::string m_example;
  std::string m_text;
  std::unique_ptr<FABGEN_DEVICE> m_device;
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> m_builder;
  DIE_PTR m_die;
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
       {{"cram_index == 0", PELTRA_PMA}, {"cram_index == 0", PELTRA_PMA}}},
      {"peltra_small", "the number read whole", {pma(77001, "RTX_CGB_PDB")}, 77001,
       {"1165:-1:220@0/1", "1165:-1:238@0/1"}, {pma(77002, "RTX_OB_PDB10")}, 77002,
       {{"cram_index == 0", PELTRA_PMA}, {"cram_index == 0", PELTRA_PMA}}},
      {"peltra_small", "a central transmitter enable past bit 0", {pma(77003, "RCMUN_TX_CGB_PDB")}, 77003,
       {"1165:-1:222@0/1", "1165:-1:239@0/1"}, {pma(77004, "RCMUN_TX_OB_PDB1")}, 77004,
       {{"cram_index == 0", PELTRA_PMA}, {"cram_index == 0", PELTRA_PMA}}},
      {"peltra_small", "a reverse loopback past bit 0", {pma(77005, "RRX_S_RDLPBK")}, 77005,
       {"1879:-1:219@0/1"}, {pma(77006, "RREVLB_SW1")}, 77006, {{"cram_index == 0", PELTRA_PMA}}},
      {"peltra_small", "a central reverse loopback past bit 0", {pma(77007, "RCMUN_S_RDLPBK")}, 77007,
       {"1879:-1:221@0/1"}, {pma(77008, "RCMUN_REVLB_SW1")}, 77008, {{"cram_index == 0", PELTRA_PMA}}},
      {"peltra_small", "a receive data select past bit 0", {pma(77009, "RRX_PIPE_ENABLE")}, 77009,
       {"2411:-1:217@0/1"}, {pma(77010, "RENDEC_DATA_SEL_RX1")}, 77010,
       {{"(cram_index >= 0) && (cram_index < 1)", PELTRA_PCS}}},
      {"peltra_small", "a transmit data select past bit 0", {pma(77011, "RTX_PIPE_ENABLE")}, 77011,
       {"2411:-1:218@0/1"}, {pma(77012, "RENDEC_DATA_SEL_TX1")}, 77012,
       {{"(cram_index >= 0) && (cram_index < 1)", PELTRA_PCS}}},
      // SORVIK: the "$DPRIO" twins, then the "$CFF" groups.
      {"sorvik_small", "a transmitter enable past bit 0", {quad(77001, 2, "RTX_CGB_PDB")}, 77001,
       {"local 1165:-1:220@2/1", "local 1165:-1:238@2/1"}, {quad(77002, 2, "RTX_OB_PDB1")}, 77002,
       {{"cff_index == 0", SORVIK_PMA}, {"cff_index == 0", SORVIK_PMA}}},
      {"sorvik_small", "a central transmitter enable past bit 0", {quad(77003, 1, "RCMUN_TX_CGB_PDB")}, 77003,
       {"local 1165:-1:240@0/1"}, {quad(77004, 1, "RCMUN_TX_OB_PDB1")}, 77004, {{"cff_index == 0", SORVIK_PMA}}},
      {"sorvik_small", "a reverse loopback past bit 0", {quad(77005, 2, "RRX_S_RDLPBK")}, 77005,
       {"local 1879:-1:219@2/1"}, {quad(77006, 2, "RREVLB_SW1")}, 77006, {{"cff_index == 0", SORVIK_PMA}}},
      {"sorvik_small", "a pre-divider bit on a multiplier select's", {quad(77007, 1, "RCRU_M_SEL1")}, 77007,
       {"local 1125:-1:229@1/1"}, {quad(77008, 1, "RCRU_DIV2_1")}, 77008, {{"cff_index == 2", SORVIK_PMA}}},
      {"sorvik_small", "a phase detector test past its three tied-off bits", {quad(77009, 0, "RCMUN_TEST_FASTSD")},
       77009, {"local 2458:-1:239@0/7"}, {quad(77010, 0, "RCMUN_PDOF_TEST3")}, 77010,
       {{"(cff_index >= 0) && (cff_index < 3)", SORVIK_PMA}}},
      {"sorvik_small", "a signal detect past its four tied-off bits", {quad(77011, 0, "RCMUN_PDOF_TEST0")}, 77011,
       {"local 2458:-1:239@0/4"}, {quad(77012, 0, "RCMUN_FASTSD4")}, 77012,
       {{"(cff_index >= 0) && (cff_index < 4)", SORVIK_PMA}}},
      {"sorvik_small", "a transmitter enable past bit 0 in the global groups",
       pcs_6g(SORVIK_FRAME, 77013, "CSR_CHNL_IN_CH2_9901", "RTX_CGB_PDB"), 77013,
       {"1165:-1:220@2/1", "1165:-1:238@2/1"}, pcs_6g(SORVIK_FRAME, 77014, "CSR_CHNL_IN_CH2_9902", "RTX_OB_PDB1"),
       77014, {{"cff_index == 0", SORVIK_PMA}, {"cff_index == 0", SORVIK_PMA}}},
      // MOLTA: the same lines, and the GPLL clock buffers of "H_CFF_PMA_6G".
      {"molta_small", "a transmitter enable past bit 0", {quad(77001, 2, "RTX_CGB_PDB")}, 77001,
       {"local 1165:-1:220@2/1", "local 1165:-1:238@2/1"}, {quad(77002, 2, "RTX_OB_PDB1")}, 77002,
       {{"cff_index == 0", MOLTA_PMA}, {"cff_index == 0", MOLTA_PMA}}},
      {"molta_small", "a central transmitter enable past bit 0", {quad(77003, 1, "RCMUN_TX_CGB_PDB")}, 77003,
       {"local 1165:-1:222@1/1", "local 1165:-1:240@0/1"}, {quad(77004, 1, "RCMUN_TX_OB_PDB1")}, 77004,
       {{"cff_index == 0", MOLTA_PMA}, {"cff_index == 0", MOLTA_PMA}}},
      {"molta_small", "a reverse loopback past bit 0", {quad(77005, 2, "RRX_S_RDLPBK")}, 77005,
       {"local 1879:-1:219@2/1"}, {quad(77006, 2, "RREVLB_SW1")}, 77006, {{"cff_index == 0", MOLTA_PMA}}},
      {"molta_small", "a central reverse loopback past bit 0", {quad(77007, 1, "RCMUN_S_RDLPBK")}, 77007,
       {"local 1879:-1:221@1/1"}, {quad(77008, 1, "RCMUN_REVLB_SW1")}, 77008, {{"cff_index == 0", MOLTA_PMA}}},
      {"molta_small", "a pre-divider bit on a multiplier select's", {quad(77009, 0, "RCRU_M_SEL0")}, 77009,
       {"local 1125:-1:229@0/0"}, {quad(77010, 0, "RCRU_DIV2_0")}, 77010, {{"cff_index == 2", MOLTA_PMA}}},
      {"molta_small", "a transmitter enable past bit 0 in the global groups",
       pcs_6g(MOLTA_FRAME, 77011, "CSR_CHNL_IN_CH2_9901", "RTX_CGB_PDB"), 77011,
       {"1165:-1:220@2/1", "1165:-1:238@2/1"}, pcs_6g(MOLTA_FRAME, 77012, "CSR_CHNL_IN_CH2_9902", "RTX_OB_PDB1"),
       77012, {{"cff_index == 0", MOLTA_PMA}, {"cff_index == 0", MOLTA_PMA}}},
      {"molta_small", "a GPLL clock enable on the PLL enable's buffer", {pma_6g(77013, "CH1_RGPLLEN0")}, 77013,
       {"1135:-1:65@0/2"}, {pma_6g(77014, "CH0_GCLKEN2")}, 77014, {{"cff_index < 2", MOLTA_PMA}}},
      {"molta_small", "a GPLL PLL enable on the next pair's clock enable", {pma_6g(77015, "CH2_GCLKEN0")}, 77015,
       {"1135:-1:65@0/3"}, {pma_6g(77016, "CH1_RGPLLEN1")}, 77016, {{"cff_index == 0", MOLTA_PMA}}},
      // GLEVOR: the TX PMA's bit, then the RX PMA's.
      {"glevor_small", "a transmitter enable past bit 0", glevor_quad(79001, 0, "RTX_CGB_PDB"), 79001,
       {"local 1165:-1:220@0/1", "local 1165:-1:219@0/1"}, glevor_quad(79002, 0, "RTX_OB_PDB1"), 79002,
       {{"cff_index == 0", GLEVOR_PMA}, {"cff_index == 0", GLEVOR_PMA}}},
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
    EXPECT_EQ(reports(), REPORTS{});
    EXPECT_EQ(at(c.owner_address), c.owner_places);
    const std::string with = read(c.example, join(c.owner, c.line));
    EXPECT_EQ(reports(), c.reports);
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
    EXPECT_EQ(reports(), REPORTS{});
    EXPECT_EQ(at(s.address), s.places);
  }
}

}  // namespace
