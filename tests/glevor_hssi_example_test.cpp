// The GLEVOR transceiver "$CFF" lines on the bundled example's device (one quad "Q0" with one
// channel of each kind, its central block, two hard IPs, one AUX block), read through the
// family builder from short RBA files: CSR lines whose channel is out of range or whose quad
// text names no quad, and the paths the interface reports of RPI bits carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "fabgen_unified_base_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using REPORTS = std::vector<std::pair<std::string, std::string>>;
using PLACES = std::set<std::string>;

const std::string DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/glevor_small.json";
const char* const CORE_PATH = "db/fabgen3/fabgen3_glevor_hssi";
const char* const INTERFACE_PATH = "db/fabgen3/fabgen3_glevor_hssi_interface";
const char* const HSSI_PATH = "db/fabgen3/fabgen3_hssi";
const char* const UNKNOWN_BIT = "Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit.";
const char* const UNKNOWN_CFF = "ERROR: Found unknown CFF bit in HSSI H_CFF_PCS section: ";
const char* const CHANNEL_RANGE = "(channel_index >= 0) && (channel_index < 4)";

// The example's frame up to its tables: version, blocks.
const char* const HEAD =
    "$VERSION\nLAB 1.0\nRBA_FORMAT 3\n$BLOCKS\n"
    "L 1 1 0 0 36 40 0 0\nL 1 2 40 0 36 40 0 0\nM 3 1 80 0 24 40 0 0\nC 0 1 0 0 0 0 0 0\nIH 0 2 0 0 0 0 0 0\n"
    "PLLCFF 9 1 0 0 0 0 4000 64\nHSSICFF 0 3 0 0 0 0 7040 0\nHSSICFF 0 3 0 0 0 0 7000 0\n"
    "HSSICFF 0 3 0 0 0 0 7103 0\n";

std::string pcs(int address, const std::string& name, const std::string& quad) {
  return "H_CFF_PCS 0 0 0 0 0 " + std::to_string(address) + " " + name + " " + quad + "\n";
}

// Where the die holds a bit address: "type:index:block@instance" for a DUMB bit,
// "...@instance/setting" for a muxed one, "local ..." for a twin's, "default" for a default bit.
PLACES places_of(ASMDB_DIE& die, int address) {
  PLACES out;
  const unsigned num_global = die.get_num_arch_groups();
  for (unsigned g = 0; g < num_global + die.get_num_local_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = g < num_global ? die.get_arch_group(g) : die.get_local_arch_group(g - num_global);
    const std::string head = std::string(g < num_global ? "" : "local ") + std::to_string(group->get_type()) + ":" +
                             std::to_string(group->get_index()) + ":" + std::to_string(group->get_block_type()) + "@";
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      for (unsigned i = 0; i < dumb->get_count(); ++i)
        if (dumb->get_bit_value(i) == address) out.insert(head + std::to_string(i));
      continue;
    }
    ASMDB_ARCH_GROUP_MUXED* muxed = group->cast_to_std();
    if (muxed == nullptr) muxed = group->cast_to_stlmap();
    if (muxed == nullptr) continue;
    for (unsigned i = 0; i < muxed->get_num_instances(); ++i)
      for (unsigned slot = 0; slot < muxed->get_num_mux_slots(); ++slot) {
        const ASMDB_MUX* mux = muxed->get_mux(i, slot);
        for (unsigned b = 0; mux != nullptr && b < mux->get_size(); ++b)
          if (mux->get_bit_value(b) == address) out.insert(head + std::to_string(i) + "/" + std::to_string(b));
      }
  }
  const std::vector<int> defaults = die.get_default_bits();
  if (std::find(defaults.begin(), defaults.end(), address) != defaults.end()) out.insert("default");
  return out;
}

REPORTS reports() {
  REPORTS out;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) out.emplace_back(r.text, r.path);
  return out;
}

class GlevorHssiExampleTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::remove("hssi_interface.txt");
    std::string error;
    ASSERT_TRUE(fabgen_load_device_file(DEVICE, m_device, error)) << error;
    m_builder.reset(
        fabgen3_generate_builder(&m_device.basic_info, &m_device.die_info, &m_device.pad_info, m_device.dirt));
    ASSERT_NE(m_builder, nullptr);
  }
  void TearDown() override {
    std::remove("hssi_interface.txt");
    QUIET_HOST_TEST::TearDown();
  }
  // Builds the die and reads the file of these tables and "$CFF" lines; reports start empty
  // for the read.
  void read(const std::string& tables, const std::string& cff) {
    m_die.reset(m_builder->build_asmdb(&m_device.basic_info));
    ASSERT_NE(m_die, nullptr);
    MSG_INTERNAL_ERROR::clear_reports();
    FABGEN_RBA_FILE file;
    file.open_text(std::string(HEAD) + "$TABLES\n" + tables + "$CRAM\n$CFF\n" + cff + "$DPRIO\n", "test.rba");
    m_builder->read_rba(file, m_die.get());
  }
  PLACES at(int address) { return places_of(*m_die, address); }

  FABGEN_DEVICE m_device;
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> m_builder;
  DIE_PTR m_die;
};

// A CSR line whose channel digit is past 3 keeps the writes whose place takes no channel (the
// quad's central block, and the quad-wide spread over its channels) and drops only the one on
// the channel's own block, which the index scheme refuses with its own report.
TEST_F(GlevorHssiExampleTest, ACsrChannelPastThreeDropsOnlyTheChannelsOwnWrite) {
  const std::string tables =
      "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH7_1 RDESKEWEN\n"
      "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH7_2 RPOWERDOWN\n"
      "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH7_3 RTXPCSCLKPWDN\n"
      "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH0_3 RTXPCSCLKPWDN\n";
  read(tables, pcs(61201, "CSR_CHNL_IN_CH7_1", "Q0") + pcs(61202, "CSR_CHNL_IN_CH7_2", "Q0") +
                   pcs(61203, "CSR_CHNL_IN_CH7_3", "Q0"));
  // Each line reports its channel once; the line on the channel's block also has the index
  // scheme's report for it.
  REPORTS expected(3, {CHANNEL_RANGE, CORE_PATH});
  expected.push_back({"Unexpected channel index", CORE_PATH});
  EXPECT_EQ(reports(), expected);
  // "RDESKEWEN" spreads over the quad's channels and sets the central block's bit.
  EXPECT_EQ(at(61201), (PLACES{"1080:-1:217@0", "1080:-1:68@0"}));
  EXPECT_EQ(at(61202), (PLACES{"1073:0:68@0"}));
  // The channel's own bit is set nowhere; on channel 0 it is the channel's.
  EXPECT_EQ(at(61203), PLACES{});
  read(tables, pcs(61204, "CSR_CHNL_IN_CH0_3", "Q0"));
  EXPECT_EQ(reports(), REPORTS{});
  EXPECT_EQ(at(61204), (PLACES{"1213:-1:218@0"}));
}

// A CSR line whose quad text names no quad: the index report, the handlers' judgement of the
// name with its report, and no write at all, neither the reader's nor a handler's own.
TEST_F(GlevorHssiExampleTest, AnUnknownQuadRunsTheHandlersReportsAndWritesNothing) {
  const std::string tables =
      "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH0_1 RDESKEWEN\n"
      "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH0_2 RNOSUCHBIT\n"
      "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH0_3 RPOWDNT\n"
      "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH0_4 RESERVED\n";
  read(tables, pcs(61300, "CSR_CHNL_IN_CH0_1", "Q9") + pcs(61301, "CSR_CHNL_IN_CH0_2", "Q9") +
                   pcs(61302, "CSR_CHNL_IN_CH0_3", "Q9") + pcs(61303, "CSR_CHNL_IN_CH0_4", "Q9"));
  const std::pair<std::string, std::string> index = {"Unrecognized index found in the RBA: Q9", HSSI_PATH};
  const std::pair<std::string, std::string> unknown = {std::string(UNKNOWN_CFF) + "RNOSUCHBIT", CORE_PATH};
  EXPECT_EQ(reports(), (REPORTS{index, index, unknown, index, index}));
  for (int address = 61300; address <= 61303; ++address) EXPECT_EQ(at(address), PLACES{}) << address;
  // On "Q0" the same names set their bits (the two-pass name on its TX and RX blocks).
  read(tables, pcs(61310, "CSR_CHNL_IN_CH0_1", "Q0") + pcs(61311, "CSR_CHNL_IN_CH0_2", "Q0") +
                   pcs(61312, "CSR_CHNL_IN_CH0_3", "Q0"));
  EXPECT_EQ(reports(), (REPORTS{unknown}));
  EXPECT_EQ(at(61310), (PLACES{"1080:-1:217@0", "1080:-1:68@0"}));
  EXPECT_EQ(at(61311), PLACES{});
  EXPECT_EQ(at(61312), (PLACES{"1213:-1:219@0", "1213:-1:220@0"}));
}

// RPI bits of "H_CFF_PCS" lines: the invert handler and the interface records report under
// the GLEVOR interface's path.
TEST_F(GlevorHssiExampleTest, RpiBitReportsCarryTheGlevorInterfacePath) {
  read("WDL_HSSI_RPI HSSI_QUADQ0_PCS0_TXD30 PCS_RPI8\n", pcs(61400, "PCS_RPI8", "Q0") + pcs(61401, "PCS_RPI9", "Q0"));
  const REPORTS got = reports();
  // The bus position past the 22-wide bus, its missing group, and the name no key gives.
  EXPECT_EQ(got, (REPORTS{{"bus_index >=0 && bus_index <static_cast<DWORD>(m_index_size)", INTERFACE_PATH},
                          {"ret != NULL", INTERFACE_PATH},
                          {"arch_group_dumb != NULL", INTERFACE_PATH},
                          {UNKNOWN_BIT, INTERFACE_PATH}}));
  EXPECT_EQ(at(61400), PLACES{});
  EXPECT_EQ(at(61401), PLACES{});
}

}  // namespace
