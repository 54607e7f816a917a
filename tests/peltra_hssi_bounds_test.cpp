// PELTRA transceiver bits whose number comes from the bit name: a number that would land on
// another name's, channel's or block's bit is reported and writes nothing, while the
// neighbouring well-formed line keeps its bit. A few "$CRAM" lines on the bundled example's
// device: the PLL pre-divider, the quad's dedicated clock paths, the CMU block's channel
// getters and the IQ-tap groups on a second centre tap.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "example_lines.h"
#include "fabgen_device.h"
#include "test_support.h"

namespace {

using json = nlohmann::json;
using example_lines::REPORT;

const char* const EXAMPLE = "peltra_small";
const char* const PMA_PATH = "db/fabgen3/fabgen3_peltra_hssi_pma";
const char* const INTERFACE_PATH = "db/fabgen3/fabgen3_peltra_hssi_interface";
const char* const HSSI_PATH = "db/fabgen3/fabgen3_peltra_hssi";

// A "$CRAM" line of a transceiver block.
std::string line(const std::string& block, int address, const std::string& name) {
  return block + " 0 0 0 0 0 " + std::to_string(address) + " " + name + "\n";
}
std::string quad0(int address, const std::string& name) { return line("DURNE_HSSI_PMA_QUAD_0", address, name); }

// The example's "$TABLES" rows (the transceiver groups of the hard IP come from them), then
// the case's.
std::string rba(const std::string& tables, const std::string& cram) {
  static const std::string example = [] {
    const std::string text = example_lines::example_rba(EXAMPLE);
    const std::size_t begin = text.find("$TABLES\n");
    const std::size_t end = text.find("$CRAM\n");
    return begin == std::string::npos || end == std::string::npos ? std::string() : text.substr(begin, end - begin);
  }();
  return "$VERSION\n$BLOCKS\n" + example + tables + "$CRAM\n" + cram + "$CFF\nCFF_X 0 0 0 0 0 1 TOKEN\n";
}

struct CASE {
  const char* what;
  std::string tables;
  std::string cram;
  std::vector<REPORT> reports;
  // Each line's address and the bits it set (none for a refused line).
  std::vector<std::pair<int, std::vector<std::string>>> hits;
};

class PeltraHssiBoundsTest : public QUIET_HOST_TEST {
 protected:
  void TearDown() override {
    m_example.reset();
    DEV_PART_MANAGER::clear_base_devices();
    QUIET_HOST_TEST::TearDown();
  }
  // The example's device, changed by `edit` first.
  void load(void (*edit)(json&) = nullptr) {
    json device = json::parse(example_lines::example_json(EXAMPLE));
    if (edit != nullptr) edit(device);
    ASSERT_TRUE(m_example.load_text(device.dump(), "peltra_small.json")) << m_example.m_error;
  }
  // Each case read into a fresh die of a fresh builder: its reports, and where each of its
  // lines' addresses landed in the die.
  void run(const std::vector<CASE>& cases) {
    for (const CASE& c : cases) {
      SCOPED_TRACE(c.what);
      ASSERT_TRUE(m_example.read(rba(c.tables, c.cram)));
      EXPECT_EQ(example_lines::reports(), c.reports);
      for (const auto& [address, hits] : c.hits)
        EXPECT_EQ(example_lines::places_of(*m_example.m_die, address), hits) << address;
    }
  }

  example_lines::EXAMPLE_READER m_example;
};

// Of the three bits of 1125, 0 and 1 are "RCRU_M_SEL"'s: the pre-divider places only its 2.
TEST_F(PeltraHssiBoundsTest, PllPredividerTakesOnlyItsOwnBit) {
  load();
  const REPORT own_bit = {PMA_PATH, "cram_index == 2"};
  run({
      {"the pre-divider and the multiplier select",
       "",
       quad0(100, "RCRU_DIV2") + quad0(101, "RCRU_M_SEL0") + quad0(102, "RCMUN_DIV2"),
       {},
       {{100, {"1125:-1:229@0/2"}}, {101, {"1125:-1:229@0/0"}}, {102, {"1125:-1:233@0/2"}}}},
      {"past the field",
       "",
       quad0(100, "RCRU_DIV27") + quad0(101, "RCMUN_DIV21"),
       {own_bit, own_bit},
       {{100, {}}, {101, {}}}},
      {"on the multiplier select's bits",
       "",
       quad0(100, "RCRU_M_SEL0") + quad0(101, "RCRU_M_SEL1") + quad0(102, "RCRU_DIV2_0") + quad0(103, "RCRU_DIV2_1"),
       {own_bit, own_bit},
       {{100, {"1125:-1:229@0/0"}}, {101, {"1125:-1:229@0/1"}}, {102, {}}, {103, {}}}},
  });
}

// Channel 0 owns bits 0-11 of 1171 and channel 2 bits 12-23; of 1135, channels 0 and 2 own
// two "_GCLKEN" bits each (0-1, 3-4) and channels 1 and 3 one "_RGPLLEN" bit each (2, 5).
TEST_F(PeltraHssiBoundsTest, DedicatedClockPathsStayOnTheirChannelsBits) {
  load();
  const REPORT iq = {PMA_PATH, "cram_index < 12"};
  const REPORT gpll = {PMA_PATH, "cram_index == 0"};
  run({
      {"the example's lines and the ends of each channel's bits",
       "",
       quad0(100, "CH2_IQCLKEN3") + quad0(101, "CH0_IQCLKEN11") + quad0(102, "CH2_IQCLKEN11") +
           quad0(103, "CH1_RGPLLEN0") + quad0(104, "CH3_RGPLLEN0") + quad0(105, "CH2_GCLKEN0"),
       {},
       {{100, {"1171:-1:65@0/15"}},
        {101, {"1171:-1:65@0/11"}},
        {102, {"1171:-1:65@0/23"}},
        {103, {"1135:-1:65@0/2"}},
        {104, {"1135:-1:65@0/5"}},
        {105, {"1135:-1:65@0/3"}}}},
      {"channel 0 numbered into channel 2's half",
       "",
       quad0(100, "CH2_IQCLKEN3") + quad0(101, "CH0_IQCLKEN15") + quad0(102, "CH0_IQCLKEN12"),
       {iq, iq},
       {{100, {"1171:-1:65@0/15"}}, {101, {}}, {102, {}}}},
      {"channel 2 numbered past the field", "", quad0(100, "CH2_IQCLKEN12"), {iq}, {{100, {}}}},
      {"channel 1 numbered onto channels 2 and 3",
       "",
       quad0(100, "CH2_GCLKEN0") + quad0(101, "CH2_GCLKEN1") + quad0(102, "CH3_RGPLLEN0") + quad0(103, "CH1_RGPLLEN1") +
           quad0(104, "CH1_RGPLLEN2") + quad0(105, "CH1_RGPLLEN3"),
       {gpll, gpll, gpll},
       {{100, {"1135:-1:65@0/3"}},
        {101, {"1135:-1:65@0/4"}},
        {102, {"1135:-1:65@0/5"}},
        {103, {}},
        {104, {}},
        {105, {}}}},
      {"channel 3 numbered past the field", "", quad0(100, "CH3_RGPLLEN1"), {gpll}, {{100, {}}}},
      // The channel check stays the only report of a line on the wrong channel.
      {"a wrong channel",
       "",
       quad0(100, "CH1_IQCLKEN15"),
       {{PMA_PATH, "(channel_index == 0) || (channel_index == 2)"}},
       {{100, {}}}},
  });
}

// The CMU block's six-wide groups hold the quad's channels 0-3, then the two CMUs at 4 and
// 5: a channel digit of 4 or 5 would be a CMU's bit.
TEST_F(PeltraHssiBoundsTest, CmuGettersTakeOnlyTheQuadsFourChannels) {
  load();
  auto rpi = [](const std::string& key, const std::string& value) {
    return "WDL_HSSI_RPI HSSI_PMA_QUAD_0_PLD_SIDE_" + value + " QUAD_RPI_" + key + "\n";
  };
  const REPORT channel = {INTERFACE_PATH, "Unexpected channel index"};
  run({
      {"power-down: the CMU's bit, channel 3's, and channel 5 on the CMU's",
       rpi("CMU1_UCMURX_PDB1", "CMU1_UCMURX_PDB1") + rpi("CH3_URX_PDB", "CH3_URX_PDB") +
           rpi("CH5_URX_PDB", "CH5_URX_PDB") + rpi("CH4_URX_PDB", "CH4_URX_PDB"),
       quad0(100, "RPI_CMU1_UCMURX_PDB1") + quad0(101, "RPI_CH3_URX_PDB") + quad0(102, "RPI_CH5_URX_PDB") +
           quad0(103, "RPI_CH4_URX_PDB"),
       {channel, channel},
       {{100, {"1717:5:68@0"}}, {101, {"1717:3:68@0"}}, {102, {}}, {103, {}}}},
      {"analog reset",
       rpi("CMU0_RXURSTCMU0", "CMU0_RXURSTCMU0") + rpi("CH2_RXURSTPMA", "CH2_RXURSTPMA") +
           rpi("CH4_RXURSTPMA", "CH4_RXURSTPMA") + rpi("CH5_RXURSTPMA", "CH5_RXURSTPMA"),
       quad0(100, "RPI_CMU0_RXURSTCMU0") + quad0(101, "RPI_CH2_RXURSTPMA") + quad0(102, "RPI_CH4_RXURSTPMA") +
           quad0(103, "RPI_CH5_RXURSTPMA"),
       {channel, channel},
       {{100, {"1715:4:68@0", "1716:0:68@0"}}, {101, {"1715:2:68@0"}}, {102, {}}, {103, {}}}},
      {"detect clock",
       rpi("CMU1_RX_DET_CLK", "CMU1_RX_DET_CLK") + rpi("CH0_RX_DET_CLK", "CH0_RX_DET_CLK") +
           rpi("CH5_RX_DET_CLK", "CH5_RX_DET_CLK"),
       quad0(100, "RPI_CMU1_RX_DET_CLK") + quad0(101, "RPI_CH0_RX_DET_CLK") + quad0(102, "RPI_CH5_RX_DET_CLK"),
       {channel},
       {{100, {"1718:5:68@0"}}, {101, {"1718:0:68@0"}}, {102, {}}}},
  });
}

// The IQ-tap and CMU-feedback groups have one instance each: a second centre tap has none.
TEST_F(PeltraHssiBoundsTest, ASecondCentreIqTapHasNoInstance) {
  load([](json& device) {
    device["elements"]["807"]["instances"].push_back(
        {{"gid", 7233}, {"x", 70}, {"y", 40}, {"z", 0}, {"int", {{"0", 1}}}});
    for (json& kind : device["dirt"]["children"][2]["children"]) {
      if (kind["children"][0]["string"] != "IQ_TAP_CENTER") continue;
      kind["children"][1]["children"].push_back({{"type", 2},
                                                 {"children",
                                                  {{{"type", 41}, {"ints", {70}}},
                                                   {{"type", 42}, {"ints", {40}}},
                                                   {{"type", 43}, {"ints", {0}}},
                                                   {{"type", 48}, {"ints", {53}}},
                                                   {{"type", 49}, {"string", "DURNE_HSSI_CENTER_IQ_1"}}}}});
    }
  });
  run({
      {"the first tap's bits, then the second's",
       "",
       line("DURNE_HSSI_CENTER_IQ", 100, "QCLK_TOP_SEL") + line("DURNE_HSSI_CENTER_IQ", 101, "GCLK_SEL5") +
           line("DURNE_HSSI_CENTER_IQ_1", 102, "QCLK_TOP_SEL") + line("DURNE_HSSI_CENTER_IQ_1", 103, "GCLK_SEL5") +
           line("DURNE_HSSI_CENTER_IQ_1", 104, "QCLK_MID_TOP_SEL0"),
       {{HSSI_PATH, "instance < arch_group->get_count()"},
        {HSSI_PATH, "instance < arch_group->get_num_instances()"},
        {HSSI_PATH, "instance < arch_group->get_num_instances()"}},
       {{100, {"2533:-1:258@0"}}, {101, {"2537:1:258@0/1"}}, {102, {}}, {103, {}}, {104, {}}}},
  });
}

}  // namespace
