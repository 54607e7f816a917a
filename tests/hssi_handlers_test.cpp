// The interface-bit handlers of the HSSI base on a small test family: programmable-invert
// (RPI) bits and the RPI table, direct PMA bits, interface LEIM lines of both stages, the
// PMA/PCS interface bits, "hssi_interface.txt" for the bits no record takes, and the
// memory tracker after a whole round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "fabgen3_hssi.h"
#include "fabgen3_hssi_interface_index.h"
#include "fabgen3_molta_hssi.h"
#include "fabgen_device.h"
#include "fabgen_die_json.h"
#include "hssi_test_family.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

const char* const INTERFACE_FILE = "hssi_interface.txt";
const char* const UNKNOWN_BIT = "Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit.";
constexpr uint32_t NO_LINE = 0xFFFFFFFFu;

using FAMILY = TEST_HSSI_FAMILY<FABGEN3_MOLTA_HSSI_BUILDER>;

// A bit set in a DUMB group: (type, index, block type, instance) -> value.
using DUMB_BIT = std::tuple<int, int, int, unsigned, int>;

class HssiHandlersTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::remove(INTERFACE_FILE);
    add_standard_coord_map(m_device.dirt);
    m_builder = std::make_unique<FAMILY>(&m_device.basic_info, &m_device.die_info, m_device.dirt);
    // The MOLTA builder reports the gid maps this bare device leaves empty.
    MSG_INTERNAL_ERROR::clear_reports();
  }
  void TearDown() override {
    clear_caches();
    std::remove(INTERFACE_FILE);
    QUIET_HOST_TEST::TearDown();
  }
  void clear_caches() {
    for (auto& entry : m_caches) mem_delete_object(entry.second);
    m_caches.clear();
  }
  // A fresh die with the family's interface groups (52 LAB lines, 16 interface lines).
  void build() {
    m_die.reset(new_die());
    m_builder->build_hssi_interface_archgroups(m_die.get(), 52, 16, 3);
    MSG_INTERNAL_ERROR::clear_reports();
  }
  // Every bit set in a DUMB group of the die.
  std::vector<DUMB_BIT> dumb_bits() const {
    std::vector<DUMB_BIT> out;
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_DUMB* group = m_die->get_arch_group(g)->cast_to_dumb();
      if (group == nullptr) continue;
      for (unsigned i = 0; i < group->get_count(); ++i)
        if (group->get_bit_value(i) != -1)
          out.emplace_back(group->get_type(), group->get_index(), group->get_block_type(), i, group->get_bit_value(i));
    }
    return out;
  }
  // One interface LEIM line at RBA y 2 and device x 1 (or those given); no line indices: a
  // second-stage line.
  void leim(const std::string& name, uint32_t leim_number, const std::vector<uint32_t>& lines, uint32_t second_bit,
            int address, bool with_caches = true, int rba_y = 2, int x = 1) {
    m_file = rba_text("$CRAM\nHSSI_LEIM 0 " + std::to_string(rba_y) + " " + std::to_string(x) + " 0 0 " +
                      std::to_string(address) + "\n$CFF\n");
    // Reports and log stay: a test sees those of all its lines.
    m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&m_device.basic_info, &m_device.die_info, 0, 0, 0);
    EXPECT_TRUE(m_parser->read_section_name(*m_file));
    EXPECT_TRUE(m_parser->read_rba_cram_prefix(*m_file));
    m_builder->handle_hssi_interface_leim(m_parser.get(), m_die.get(), name, leim_number,
                                          with_caches ? &m_caches : nullptr, lines.empty() ? nullptr : lines.data(),
                                          second_bit);
  }
  ASMDB_HETEROGENEOUS_ENCODED_MUX* mux(int type, int index, int block, unsigned instance, unsigned slot) {
    ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(m_die.get(), GT(type), index, BT(block));
    return group == nullptr ? nullptr : dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(instance, slot));
  }
  std::vector<int> bits(int type, int index, int block, unsigned instance, unsigned slot) {
    return mux_values(mux(type, index, block, instance, slot));
  }
  std::vector<int> map(int type, int index, int block, unsigned instance, unsigned slot) {
    return mux_values(mux(type, index, block, instance, slot)->get_mapping_mux());
  }

  FABGEN_DEVICE m_device;
  std::unique_ptr<FAMILY> m_builder;
  DIE_PTR m_die;
  FABGEN3_HSSI_INDEX_CACHE_MAP m_caches;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

// ---------------------------------------------------------------- programmable-invert bits

// The invert table: a "_TXD" bus with its sub-groups (one placed before the primary), and
// two primaries that take the same "RXURSTPCS" names.
TABLE invert_table() {
  const auto txd = &HELPER::generic_str_match_followed_by_number;
  return {
      RECORD{1807, 4, 217, 8, "_TXD", txd, &HELPER::get_tx_pia_disp_val_arch_group, true, true},
      RECORD{1808, 44, 217, 8, "_TXD", txd, nullptr, false, true},
      RECORD{1809, 4, 217, 8, "_TXD", txd, &HELPER::get_tx_pia_disp_val_arch_group, true, true},
      RECORD{1811, 40, 217, 8, "_TXD", txd, &HELPER::get_molta_tx_pia_data_in_arch_group, true, true},
      RECORD{1713, 4, 68, 8, "RXURSTPCS", &HELPER::generic_str_match, &HELPER::get_cmu_urstpcs_arch_group, false, true},
      RECORD{1714, 4, 68, 8, "RXURSTPCS", &HELPER::generic_str_match, nullptr, false, true},
      // An unindexed primary leaves no bus index for its sub-group, whatever the name ends in.
      RECORD{1820, -1, 217, 8, "_RXD", txd, nullptr, false, true},
      RECORD{1821, 4, 217, 8, "_RXD", txd, &HELPER::get_tx_pia_disp_val_arch_group, true, true},
      RECORD{1500, -1, 68, 8, ""},  // no matcher: a write-back-like record takes nothing
  };
}

TEST_F(HssiHandlersTest, RpiBitsGoToEveryRecordThatTakesThemSubGroupsFromTheirPrimary) {
  m_builder->invert = invert_table();
  struct CASE {
    const char* name;
    std::vector<DUMB_BIT> bits;
    std::vector<std::string> reports;
    const char* file;  // expected "hssi_interface.txt"
  };
  const char* const RANGE = "bus_index >=0 && bus_index <static_cast<DWORD>(m_index_size)";
  const std::vector<CASE> cases = {
      // Quad L1 channel 2 is instance 3. The early sub-group had only the unset info.
      {"HSSI_QUADL1_PCS2_TXD10", {{1808, 10, 217, 3, 500}, {1809, 0, 217, 3, 500}}, {}, ""},
      {"HSSI_QUADL0_PCS1_TXD33", {{1808, 33, 217, 1, 500}, {1811, 30, 217, 1, 500}}, {}, ""},
      {"HSSI_QUADL1_PCS2_RXURSTPCS", {{1713, 2, 68, 3, 500}, {1714, 0, 68, 3, 500}}, {}, ""},
      {"HSSI_QUADL1_PCS2_RXD10", {{1820, -1, 217, 3, 500}}, {}, ""},
      {"HSSI_QUADL0_PCS1_TXD44", {}, {RANGE, "ret != NULL", "arch_group_dumb != NULL"}, ""},
      // The quad is unknown: no instance, so nothing is set, and the name counts as handled.
      {"HSSI_QUADZ9_PCS1_TXD3", {}, {"Unrecognized index found in the RBA: Z9"}, ""},
      {"HSSI_QUADL0_EXTRA_PDB", {}, {}, ""},
      {"HSSI_QUADL0_PCS0_NOTHING", {}, {UNKNOWN_BIT}, "RPI: HSSI_QUADL0_PCS0_NOTHING\n"},
  };
  for (const CASE& c : cases) {
    build();
    std::remove(INTERFACE_FILE);
    CERR.clear_captured();
    m_builder->handle_hssi_interface_rpi(m_die.get(), c.name, 500);
    EXPECT_EQ(dumb_bits(), c.bits) << c.name;
    EXPECT_EQ(report_texts(), c.reports) << c.name;
    EXPECT_EQ(read_file(INTERFACE_FILE), c.file) << c.name;
    EXPECT_EQ(log(), *c.file ? std::string("**** Unable to handle rpi: ") + c.name + "\n" : "") << c.name;
  }
}

TEST_F(HssiHandlersTest, RpiBitsFindTheirNameInTheTableAndAMissingKeyIsLoggedOnce) {
  m_builder->invert = invert_table();
  build();
  m_builder->insert_hssi_rpi_table("RPI_A", "HSSI_QUADL1_PCS2_RXURSTPCS");
  EXPECT_TRUE(m_builder->handle_rpi_bit(m_die.get(), "RPI_A", 1, 0, 700));
  EXPECT_EQ(dumb_bits(), (std::vector<DUMB_BIT>{{1713, 2, 68, 3, 700}, {1714, 0, 68, 3, 700}}));
  // The fourth argument changes nothing.
  EXPECT_TRUE(m_builder->handle_rpi_bit(m_die.get(), "RPI_A", 1, 9, 701));
  EXPECT_EQ(dumb_bits(), (std::vector<DUMB_BIT>{{1713, 2, 68, 3, 701}, {1714, 0, 68, 3, 701}}));
  EXPECT_EQ(log(), "");
  EXPECT_TRUE(report_texts().empty());

  // A key the table lacks: logged once, then handed on empty, which no record takes.
  EXPECT_TRUE(m_builder->handle_rpi_bit(m_die.get(), "RPI_A", 4, 0, 702));
  EXPECT_TRUE(m_builder->handle_rpi_bit(m_die.get(), "RPI_A", 4, 0, 703));
  EXPECT_EQ(log(), " not found:RPI_A_4\n**** Unable to handle rpi: \n**** Unable to handle rpi: \n");
  EXPECT_EQ(read_file(INTERFACE_FILE), "RPI: \nRPI: \n");
  EXPECT_EQ(report_texts(), (std::vector<std::string>{UNKNOWN_BIT, UNKNOWN_BIT}));
  EXPECT_EQ(m_builder->m_rpi_table.at("RPI_A_4"), "");
}

// ---------------------------------------------------------------- direct PMA bits

TEST_F(HssiHandlersTest, DirectPmaBitsTakeTheirInstanceFromTheChannelTheNameGives) {
  m_builder->rpmadirect = {
      RECORD{1850, 8, 219, 12, "RPMADIRECT", &HELPER::rpmadirect_bus_str_match, &HELPER::get_rpmadirect_bus_arch_group,
             false, true, false},
      RECORD{1847, -1, 233, 12, "RPMADIRECT", &HELPER::rpmadirect_pll_str_match, nullptr, false, true, false},
      // Records that take every name: one with no channel word, one with "CH".
      RECORD{1860, -1, 68, 12, "", &HELPER::cmu_testin_match, nullptr, false, true, false},
      RECORD{1861, -1, 219, 12, "", &HELPER::cmu_testin_match, nullptr, false, true, false},
  };
  struct CASE {
    const char* name;
    std::vector<DUMB_BIT> bits;
    std::vector<std::string> reports;
    std::vector<HSSI_INDEX_CALL> calls;
  };
  // Element 1; the family's instance is 1 plus the channel.
  const std::vector<CASE> cases = {
      // The bus record gives no instance; the channel does. The channel-less record reads
      // "CH2" as its channel, which is no number: reported, nothing set.
      {"CH2_RPMADIRECT30", {{1850, 3, 219, 3, 800}, {1861, -1, 219, 3, 800}}, {"found"}, {{1, 219, 2}, {1, 219, 2}}},
      {"CMU1_RPMADIRECT0", {{1847, -1, 233, 2, 800}}, {"found", "start != STL_STRING::npos"}, {{1, 233, 1}}},
      {"7_X", {{1860, -1, 68, 8, 800}}, {"start != STL_STRING::npos"}, {{1, 68, 7}}},
  };
  for (const CASE& c : cases) {
    build();
    m_builder->index_calls.clear();
    m_builder->handle_hssi_interface_rpmadirect(m_die.get(), c.name, 800, 1);
    EXPECT_EQ(dumb_bits(), c.bits) << c.name;
    EXPECT_EQ(report_texts(), c.reports) << c.name;
    EXPECT_EQ(m_builder->index_calls, c.calls) << c.name;
  }
  EXPECT_EQ(read_file(INTERFACE_FILE), "");
}

TEST_F(HssiHandlersTest, DirectPmaBitsNoRecordTakesAreWrittenDownUnlessIgnored) {
  m_builder->rpmadirect = {RECORD{1850, 8, 219, 12, "RPMADIRECT", &HELPER::rpmadirect_bus_str_match,
                                  &HELPER::get_rpmadirect_bus_arch_group, false, true, false}};
  build();
  m_builder->handle_hssi_interface_rpmadirect(m_die.get(), "CH2_RPMADIRECT35", 800, 1);
  m_builder->handle_hssi_interface_rpmadirect(m_die.get(), "CH2_EXTRA_RPMADIRECT35", 801, 1);
  m_builder->handle_hssi_interface_rpmadirect(m_die.get(), "CH0_RPMADIRECT6", 802, 1);
  EXPECT_TRUE(dumb_bits().empty());
  EXPECT_EQ(read_file(INTERFACE_FILE), "RPMADIRECT: CH2_RPMADIRECT35\nRPMADIRECT: CH0_RPMADIRECT6\n");
  EXPECT_EQ(log(),
            "**** Unable to handle rpmadirect: CH2_RPMADIRECT35\n**** Unable to handle rpmadirect: CH0_RPMADIRECT6\n");
  EXPECT_EQ(report_texts(), (std::vector<std::string>{UNKNOWN_BIT, UNKNOWN_BIT}));
}

// ---------------------------------------------------------------- interface LEIM lines

// The LEIM table: a CMU test-in record and a gated sub-group before the primary, the
// primary, a sub-group after it, a primary whose lookup fails on names without CMU or PMA,
// and a sub-group with a name of its own.
TABLE leim_table() {
  const auto generic = &HELPER::generic_str_match;
  const auto testin = &HELPER::get_cmu_testin_arch_group;
  return {
      RECORD{1360, 20, 228, 2, "", &HELPER::cmu_testin_match, testin, true},
      RECORD{1401, 20, 68, 8, "RXURSTPCS", generic, testin, true},
      RECORD{1345, 4, 68, 8, "RXURSTPCS", generic, &HELPER::get_cmu_urstpcs_arch_group},
      RECORD{1402, 20, 68, 8, "RXURSTPCS", generic, testin, true},
      RECORD{1350, 4, 68, 8, "RX_DET_CLK", generic, &HELPER::get_cmu_rx_det_clk_arch_group},
      RECORD{1403, 20, 68, 8, "ONLYSUB", generic, testin, true},
  };
}

TEST_F(HssiHandlersTest, FirstStageLineSetsItsBitAndTheCodesOfItsLabLines) {
  m_builder->leim = leim_table();
  build();
  const std::string name = "HSSI_QUADL1_PCS2_RXURSTPCS";
  leim(name, 81, {1, 2, 3}, 0, 900, true, 0);
  leim(name, 81, {4, NO_LINE, NO_LINE}, 0, 901, true, 0);
  leim(name, 81, {5, NO_LINE, 9}, 0, 902, true, 0);  // the key's third tuple: mux index 2
  EXPECT_TRUE(report_texts().empty());
  // The primary: channel 2 is group 2, quad L1 channel 2 instance 3.
  EXPECT_EQ(bits(1345, 2, 68, 3, 0), unset_but(16, {{0, 900}, {1, 901}, {2, 902}}));
  EXPECT_EQ(map(1345, 2, 68, 3, 0), unset_but(52, {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 4}, {9, 4}}));
  EXPECT_EQ(map(1345, 2, 68, 3, 1), unset_but(52, {{1, 1}, {2, 2}, {3, 4}, {4, 1}, {5, 1}, {9, 4}}));
  EXPECT_EQ(bits(1345, 2, 68, 3, 1), std::vector<int>(3, -1));
  // The sub-group after the primary and the test-in record (RBA y 0, LEIM 81: group 17,
  // device x 1: instance 1) share the name's cache; the sub-group before it is skipped.
  EXPECT_EQ(bits(1402, 17, 68, 1, 0), unset_but(16, {{0, 900}, {1, 901}, {2, 902}}));
  EXPECT_EQ(bits(1360, 17, 228, 1, 0), unset_but(16, {{0, 900}, {1, 901}, {2, 902}}));
  EXPECT_EQ(bits(1401, 17, 68, 1, 0), std::vector<int>(16, -1));
  ASSERT_EQ(m_caches.size(), 1u);
  EXPECT_EQ(m_caches.at(name)->get_num_indices(), 3u);
  EXPECT_EQ(m_caches.at(name)->get_tuple_size(), 3u);

  // A second-stage line sets one bit of mux 1 and touches no map and no cache.
  leim(name, 81, {}, 2, 903, true, 0);
  EXPECT_EQ(bits(1345, 2, 68, 3, 1), unset_but(3, {{2, 903}}));
  EXPECT_EQ(map(1345, 2, 68, 3, 1), unset_but(52, {{1, 1}, {2, 2}, {3, 4}, {4, 1}, {5, 1}, {9, 4}}));
  EXPECT_EQ(m_caches.at(name)->get_num_indices(), 3u);
  EXPECT_EQ(read_file(INTERFACE_FILE), "");
  EXPECT_TRUE(report_texts().empty());
}

// The lines of one LEIM come one after the other; a line takes the groups the last one found
// only where its name, LEIM number, row, device x and stage are the last one's. The CMU
// test-in record's group follows the row and the LEIM number (row x 40 + LEIM - 64), its
// instance the device x; the primary's group and instance follow the name alone. The name's
// cache numbers the line tuples for every group alike.
TEST_F(HssiHandlersTest, ALineReusesTheLastLinesGroupsOnlyAtTheSamePlace) {
  m_builder->leim = {
      RECORD{1360, 100, 228, 2, "", &HELPER::cmu_testin_match, &HELPER::get_cmu_testin_arch_group, true},
      RECORD{1345, 4, 68, 8, "RXURSTPCS", &HELPER::generic_str_match, &HELPER::get_cmu_urstpcs_arch_group}};
  m_builder->tables_fixed = true;
  build();
  struct LINE {
    uint32_t leim_number;
    std::vector<uint32_t> lines;  // none: a second-stage line (bit 1)
    int rba_y;
    int x;
  };
  const std::vector<LINE> lines = {
      {81, {1, 2, 3}, 0, 1},          // 950: group 17, instance 1, setting 0
      {81, {4, 5, 6}, 0, 1},          // 951: the same LEIM, setting 1
      {81, {7, 8, 9}, 1, 1},          // 952: row 1: group 57, setting 2
      {81, {7, 8, 9}, 1, 0},          // 953: instance 0
      {82, {7, 8, 9}, 1, 0},          // 954: LEIM 82: group 58
      {82, {}, 1, 0},                 // 955: its second stage
      {82, {10, NO_LINE, 11}, 1, 0},  // 956: its first stage again, setting 3
  };
  for (std::size_t i = 0; i < lines.size(); ++i)
    leim("HSSI_QUADL1_PCS2_RXURSTPCS", lines[i].leim_number, lines[i].lines, 1, 950 + static_cast<int>(i), true,
         lines[i].rba_y, lines[i].x);
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(bits(1360, 17, 228, 1, 0), unset_but(16, {{0, 950}, {1, 951}}));
  EXPECT_EQ(bits(1360, 57, 228, 1, 0), unset_but(16, {{2, 952}}));
  EXPECT_EQ(bits(1360, 57, 228, 0, 0), unset_but(16, {{2, 953}}));
  EXPECT_EQ(bits(1360, 58, 228, 0, 0), unset_but(16, {{2, 954}, {3, 956}}));
  EXPECT_EQ(bits(1360, 58, 228, 0, 1), unset_but(3, {{1, 955}}));
  EXPECT_EQ(bits(1345, 2, 68, 3, 0), unset_but(16, {{0, 950}, {1, 951}, {2, 954}, {3, 956}}));
  EXPECT_EQ(bits(1345, 2, 68, 3, 1), unset_but(3, {{1, 955}}));
  // What the lines remembered is forgotten when a read ends.
  EXPECT_GT(m_builder->num_remembered_names(), 0u);
  m_builder->forget_name_memos();
  EXPECT_EQ(m_builder->num_remembered_names(), 0u);
}

TEST_F(HssiHandlersTest, OnlyAPrimaryRecordMakesALeimNameHandled) {
  m_builder->leim = leim_table();
  struct CASE {
    const char* name;
    const char* file;
  };
  const std::vector<CASE> cases = {
      // The primary's lookup fails (no CMU or PMA in the name): handled all the same.
      {"HSSI_QUADL0_PCS1_RX_DET_CLK", ""},
      // Only sub-group records take it: the test-in record still sets its bit.
      {"HSSI_QUADL0_PCS1_ONLYSUB", "LEIM: HSSI_QUADL0_PCS1_ONLYSUB\n"},
      {"HSSI_QUADL0_EXTRA_ONLYSUB", ""},
  };
  for (const CASE& c : cases) {
    build();
    std::remove(INTERFACE_FILE);
    CERR.clear_captured();
    leim(c.name, 81, {7, 8, 9}, 0, 910, true, 0);
    EXPECT_EQ(read_file(INTERFACE_FILE), c.file) << c.name;
    EXPECT_EQ(report_texts(), *c.file ? std::vector<std::string>{UNKNOWN_BIT} : std::vector<std::string>{}) << c.name;
    EXPECT_EQ(log(), *c.file ? std::string("**** Unable to handle leim: ") + c.name + "\n" : "") << c.name;
    EXPECT_EQ(bits(1360, 17, 228, 1, 0)[0], 910) << c.name;  // the test-in record takes every name
    EXPECT_EQ(bits(1403, 17, 68, 1, 0), std::vector<int>(16, -1)) << c.name;
    for (int group = 0; group < 4; ++group)
      for (unsigned instance = 0; instance < 8; ++instance)
        EXPECT_EQ(bits(1350, group, 68, instance, 0), std::vector<int>(16, -1)) << c.name;
  }
}

TEST_F(HssiHandlersTest, UnnamedLeimsNumberTheirSettingsPerLeimAndInstance) {
  // Quad element 3 has the empty index string that "NA" resolves to.
  FABGEN_DEVICE device;
  add_coord_map(device.dirt, {{"QUAD", {{0, "L0"}, {3, ""}}}});
  m_builder = std::make_unique<FAMILY>(&device.basic_info, &device.die_info, device.dirt);
  m_builder->leim = {RECORD{1400, -1, 78, 8, "", &HELPER::cmu_testin_match}};
  build();
  leim("NA", 66, {1, 2, 3}, 0, 920);
  leim("NA", 67, {4, 5, 6}, 0, 921);
  leim("NA", 67, {1, 2, 3}, 0, 922);
  leim("NA", 68, {1, 2, 3}, 0, 923);
  std::vector<std::string> keys;
  for (const auto& entry : m_caches) keys.push_back(entry.first);
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"NA_66_3", "NA_67_3", "NA_68_3"}));
  // Each key numbers from 0: the same tuple under LEIM 67 is its second setting.
  EXPECT_EQ(bits(1400, -1, 78, 3, 0), unset_but(16, {{0, 923}, {1, 922}}));
  EXPECT_EQ(read_file(INTERFACE_FILE), "");
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(HssiHandlersTest, TheRewrittenNameIsTheOneWrittenDown) {
  // Only the CMU test-in record takes the name: group 2 x 40 + 67 - 64, instance 1 (device
  // x 1).
  m_builder->leim = {
      RECORD{1360, 100, 228, 2, "", &HELPER::cmu_testin_match, &HELPER::get_cmu_testin_arch_group, true}};
  build();
  leim("NA", 67, {1, 2, 3}, 0, 924);
  EXPECT_EQ(bits(1360, 83, 228, 1, 0), unset_but(16, {{0, 924}}));
  EXPECT_EQ(read_file(INTERFACE_FILE), "LEIM: NA_67_1\n");
  EXPECT_EQ(log(), "**** Unable to handle leim: NA_67_1\n");
}

TEST_F(HssiHandlersTest, LeimLinesThatWouldWriteOutsideTheirMuxesWriteNothingThere) {
  struct CASE {
    const char* what;
    const char* name;
    std::vector<uint32_t> lines;
    bool caches;
    std::vector<std::string> reports;
    std::vector<int> bits;  // mux 0 of group 2, instance 3
    std::vector<int> map0;
  };
  const char* const name = "HSSI_QUADL1_PCS2_RXURSTPCS";
  const std::vector<CASE> cases = {
      {"a LAB line past the map",
       name,
       {60, NO_LINE, 9},
       true,
       {"line_indicies[i] < map->get_size()"},
       unset_but(16, {{0, 930}}),
       unset_but(52, {{9, 1}})},
      {"no cache map",
       name,
       {1, 2, 3},
       false,
       {"cache_map != NULL"},
       std::vector<int>(16, -1),
       std::vector<int>(52, -1)},
      {"an unknown quad",
       "HSSI_QUADZ9_PCS2_RXURSTPCS",
       {1, 2, 3},
       true,
       {"Unrecognized index found in the RBA: Z9"},
       std::vector<int>(16, -1),
       std::vector<int>(52, -1)},
  };
  for (const CASE& c : cases) {
    m_builder->leim = {
        RECORD{1345, 4, 68, 8, "RXURSTPCS", &HELPER::generic_str_match, &HELPER::get_cmu_urstpcs_arch_group}};
    build();
    clear_caches();
    leim(c.name, 1, c.lines, 0, 930, c.caches);
    EXPECT_EQ(report_texts(), c.reports) << c.what;
    EXPECT_EQ(bits(1345, 2, 68, 3, 0), c.bits) << c.what;
    EXPECT_EQ(map(1345, 2, 68, 3, 0), c.map0) << c.what;
    EXPECT_EQ(read_file(INTERFACE_FILE), "") << c.what;
    // Only a line that reaches its writes numbers a setting.
    EXPECT_EQ(m_caches.size(), c.bits[0] == 930 ? 1u : 0u) << c.what;
  }
}

TEST_F(HssiHandlersTest, ALeimWithMoreSettingsThanFirstStageBitsGetsNoBitForTheExtraOnes) {
  m_builder->leim = {
      RECORD{1345, 4, 68, 8, "RXURSTPCS", &HELPER::generic_str_match, &HELPER::get_cmu_urstpcs_arch_group}};
  build();
  const char* const name = "HSSI_QUADL1_PCS2_RXURSTPCS";
  for (uint32_t k = 0; k < 17; ++k) leim(name, 1, {k, NO_LINE, NO_LINE}, 0, 1000 + static_cast<int>(k));
  // The 17th setting has no bit of a 16-bit first stage: reported, neither bit nor codes.
  EXPECT_EQ(report_texts(), std::vector<std::string>{"mux_index < mux->get_size() && mux_index < 32"});
  std::vector<int> expected_bits, expected_map(52, -1);
  for (int k = 0; k < 16; ++k) {
    expected_bits.push_back(1000 + k);
    expected_map[k] = 1 << k;
  }
  EXPECT_EQ(bits(1345, 2, 68, 3, 0), expected_bits);
  EXPECT_EQ(map(1345, 2, 68, 3, 0), expected_map);
  EXPECT_EQ(map(1345, 2, 68, 3, 1)[16], -1);
}

TEST_F(HssiHandlersTest, AnInstanceBeyondTheGroupIsReportedAndNotWritten) {
  m_builder->leim = {
      RECORD{1345, 4, 68, 8, "RXURSTPCS", &HELPER::generic_str_match, &HELPER::get_cmu_urstpcs_arch_group}};
  m_builder->invert = {RECORD{1714, 4, 68, 8, "RXURSTPCS", &HELPER::generic_str_match, nullptr, false, true}};
  m_builder->instance_of[{1, 68}] = 6;  // quad L1 channel 2: instance 8 of 8
  build();
  const char* const name = "HSSI_QUADL1_PCS2_RXURSTPCS";
  leim(name, 1, {1, 2, 3}, 0, 940);
  leim(name, 1, {}, 1, 941);
  m_builder->handle_hssi_interface_rpi(m_die.get(), name, 942);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"index < arch_group->get_num_instances()",
                                                      "index < arch_group->get_num_instances()",
                                                      "index < arch_group_dumb->get_count()"}));
  EXPECT_TRUE(dumb_bits().empty());
}

// ---------------------------------------------------------------- PMA/PCS interface bits

TEST_F(HssiHandlersTest, PmaPcsBitsPickOneOfThreeBitsByName) {
  m_builder->instance_of[{2, 68}] = 1;
  struct CASE {
    const char* name;
    int bit;  // -1: none set
  };
  const std::vector<CASE> cases = {
      {"CH0_RCMUPRBSIN", 0},          {"CH0_WRPBCKSELIN", 1}, {"CH0_PMASELIN", 2}, {"CH0_WRPBCKSELIN_PMASELIN", 1},
      {"CH0_RCMUPRBSIN_PMASELIN", 0}, {"CH0_OTHER", -1},      {"CH0_EXTRA", -1},  // the family is not asked
  };
  std::string file;
  for (const CASE& c : cases) {
    m_die.reset(new_die());
    ASMDB_ARCH_GROUP_STD* group =
        MEM_NEW("TEST", "tests/hssi_handlers_test", ASMDB_ARCH_GROUP_STD, GT(1854), 4u, 1u, -1, BT(68));
    const ASMDB_SIMPLE_MUX three(3);
    group->add_mux(&three, 0);
    m_die->add_arch_group(group);
    MSG_INTERNAL_ERROR::clear_reports();
    m_builder->index_calls.clear();
    m_builder->handle_hssi_interface_pma_pcs(m_die.get(), c.name, 950, 2);
    EXPECT_EQ(m_builder->index_calls, (std::vector<HSSI_INDEX_CALL>{{2, 68, -1}})) << c.name;
    EXPECT_EQ(mux_values(group->get_mux(1, 0)), c.bit < 0 ? std::vector<int>(3, -1) : unset_but(3, {{c.bit, 950}}))
        << c.name;
    EXPECT_EQ(report_texts(), c.bit < 0 ? std::vector<std::string>{UNKNOWN_BIT} : std::vector<std::string>{}) << c.name;
    if (c.bit < 0) file += std::string("PMA/PCS interface: ") + c.name + "\n";
  }
  EXPECT_EQ(read_file(INTERFACE_FILE), file);
  EXPECT_EQ(log(), "");  // no progress line for these
}

TEST_F(HssiHandlersTest, PmaPcsBitWithoutItsGroupIsReported) {
  m_die.reset(new_die());
  m_builder->handle_hssi_interface_pma_pcs(m_die.get(), "CH0_PMASELIN", 950, 2);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"arch_group != NULL"});
}

// ---------------------------------------------------------------- the file and the tracker

TEST_F(HssiHandlersTest, TheInterfaceFileIsAppendedAcrossRuns) {
  {
    std::FILE* f = std::fopen(INTERFACE_FILE, "w");
    ASSERT_NE(f, nullptr);
    std::fputs("LEIM: FROM_AN_EARLIER_RUN\n", f);
    std::fclose(f);
  }
  build();
  m_builder->handle_hssi_interface_rpi(m_die.get(), "HSSI_QUADL0_A", 1);
  m_builder->handle_hssi_interface_rpi(m_die.get(), "HSSI_QUADL0_B", 2);
  EXPECT_EQ(read_file(INTERFACE_FILE), "LEIM: FROM_AN_EARLIER_RUN\nRPI: HSSI_QUADL0_A\nRPI: HSSI_QUADL0_B\n");
}

TEST_F(HssiHandlersTest, ARoundOfBuildingAndReadingGivesBackAllItTook) {
  const std::size_t plugin_objects = mem_get_live_count("FABGEN3");
  const std::size_t all_objects = mem_get_live_count();
  const std::size_t stl_bytes = mem_get_stl_live_bytes();
  {
    FABGEN_DEVICE device;
    add_standard_coord_map(device.dirt);
    device.basic_info.add_element(static_cast<DEV_ELEMENT_ENUM>(397));
    ASSERT_TRUE(device.die_info.add_instance(static_cast<DEV_ELEMENT_ENUM>(397),
                                             DEV_STANDIN_DIE_INFO::INSTANCE{100, 0, 0, 0, {{0, 1}}, {}}));
    FAMILY builder(&device.basic_info, &device.die_info, device.dirt);
    FABGEN3_HSSI_BUILDER::GID_MAP gid_map;
    builder.build_gid_map(gid_map, BT(65), static_cast<DEV_PHYS_IMPL_ENUM>(1), static_cast<DEV_ELEMENT_ENUM>(397));
    builder.leim = leim_table();
    builder.invert = invert_table();
    builder.clkmux = {RECORD{1273, 2, 68, 3, "RX_DET_CLK"}};
    DIE_PTR die(new_die());
    builder.build_hssi_interface_archgroups(die.get(), 52, 16, 3);
    auto file = rba_text("$CRAM\nHSSI_LEIM 0 2 1 0 0 5\n$CFF\n");
    auto parser = parser_at_first_line(*file, &device.basic_info, &device.die_info);
    FABGEN3_HSSI_INDEX_CACHE_MAP caches;
    const uint32_t lines[3] = {1, 2, 3};
    builder.handle_hssi_interface_leim(parser.get(), die.get(), "HSSI_QUADL1_PCS2_RXURSTPCS", 1, &caches, lines, 0);
    builder.handle_hssi_interface_leim(parser.get(), die.get(), "NA", 1, &caches, lines, 0);
    builder.fill_in_half_populated_hssi_interface_leim_archgroups(die.get(), &caches);
    builder.insert_hssi_rpi_table("RPI_A", "HSSI_QUADL1_PCS2_RXURSTPCS");
    builder.handle_rpi_bit(die.get(), "RPI_A", 1, 0, 6);
    builder.handle_rpi_bit(die.get(), "RPI_B", 1, 0, 7);
    EXPECT_GT(mem_get_live_count("FABGEN3"), plugin_objects);
    for (auto& entry : caches) mem_delete_object(entry.second);
  }
  EXPECT_EQ(mem_get_live_count("FABGEN3"), plugin_objects);
  EXPECT_EQ(mem_get_live_count(), all_objects);
  EXPECT_EQ(mem_get_stl_live_bytes(), stl_bytes);
}

}  // namespace

// ---------------------------------------------------------------- finding a name's records

class HssiInterfaceIndexTest : public QUIET_HOST_TEST {};

// The hashed finder gives, for a name, the positions of the records whose matcher takes it,
// in table order: several records (primaries and sub-groups, a pattern that is a prefix of
// another's, the catch-all test-in record), none, and the same again when asked twice.
// Names whose matching reports are never remembered.
TEST_F(HssiInterfaceIndexTest, ANameGetsEveryRecordThatTakesItInTableOrder) {
  const auto generic = &HELPER::generic_str_match;
  const auto number = &HELPER::generic_str_match_followed_by_number;
  FABGEN3_HSSI_INTERFACE_INDEX index;
  TABLE& table = index.refill(true);
  const TABLE rows = {
      RECORD{1807, 4, 217, 8, "_TXD", number, nullptr, true},                      // 0
      RECORD{1808, 44, 217, 8, "_TXD", number},                                    // 1
      RECORD{1809, 4, 217, 8, "_TX", generic, nullptr, true},                      // 2: a prefix of "_TXD"
      RECORD{1713, 4, 68, 8, "RXURSTPCS", generic},                                // 3
      RECORD{1714, 4, 68, 8, "RXURSTPCS", generic},                                // 4
      RECORD{1500, -1, 68, 8, ""},                                                 // 5: no matcher
      RECORD{1847, -1, 233, 12, "RPMADIRECT", &HELPER::rpmadirect_pll_str_match},  // 6
      RECORD{1360, 20, 228, 2, "", &HELPER::cmu_testin_match, nullptr, true},      // 7
  };
  table.insert(table.end(), rows.begin(), rows.end());
  using POSITIONS = std::vector<uint32_t>;
  const std::vector<std::pair<const char*, POSITIONS>> cases = {
      {"HSSI_QUADL0_PCS1_TXD33", {0, 1, 2, 7}},
      {"HSSI_QUADL0_PCS1_TXD3A", {2, 7}},  // "_TXD" must end in digits
      {"HSSI_QUADL0_PCS1_TX", {2, 7}},
      {"HSSI_QUADL0_PCS1_RXURSTPCS", {3, 4, 7}},
      {"HSSI_QUADL0_CMU1_RXURSTPCS", {3, 4, 7}},  // the quad takes any unit on block 68
      {"HSSI_QUADL0_PMA1_TXD3", {7}},             // "_PCS" is needed on block 217
      {"CMU1_RPMADIRECT0", {6, 7}},
      {"CMU0_RPMADIRECT0", {7}},
      {"NA", {7}},
      {"", {7}},
  };
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : cases) {
      const FABGEN3_HSSI_INTERFACE_INDEX::POSITIONS* positions = index.remembered(c.first);
      ASSERT_NE(positions, nullptr) << c.first;
      EXPECT_EQ(POSITIONS(positions->begin(), positions->end()), c.second) << c.first;
    }
  }
  EXPECT_TRUE(report_texts().empty());

  // A CMU number that is no number: tried record by record, its report made as it is tried.
  EXPECT_TRUE(HELPER::matching_reports("CMUX1_RPMADIRECT0"));
  EXPECT_FALSE(HELPER::matching_reports("CMU12_RPMADIRECT0"));
  EXPECT_FALSE(HELPER::matching_reports("HSSI_QUADL0_PCS1_TXD3"));
  EXPECT_EQ(index.remembered("CMUX1_RPMADIRECT0"), nullptr);
  EXPECT_TRUE(report_texts().empty());
  std::vector<int> applied;
  index.for_each_match("CMUX1_RPMADIRECT0", [&](HELPER& record) {
    applied.push_back(record.m_arch_group_type);
    return false;
  });
  EXPECT_EQ(applied, (std::vector<int>{1360}));
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"found"}));

  // A table that may change is never remembered.
  index.refill(false).insert(index.table().end(), rows.begin(), rows.end());
  EXPECT_EQ(index.remembered("HSSI_QUADL0_PCS1_TXD33"), nullptr);
}

// A record that renames the name (an unnamed LEIM's own name) has the records after it
// matched against the new name, whether the old name's records were remembered or not.
TEST_F(HssiInterfaceIndexTest, RecordsAfterARenameAreMatchedAgainstTheNewName) {
  for (const bool fixed : {true, false}) {
    FABGEN3_HSSI_INTERFACE_INDEX index;
    TABLE& table = index.refill(fixed);
    const TABLE rows = {
        RECORD{1, 4, 68, 8, "", &HELPER::cmu_testin_match},
        RECORD{2, 4, 68, 8, "RXURSTPCS", &HELPER::generic_str_match},
        RECORD{3, 4, 68, 8, "", &HELPER::cmu_testin_match},
    };
    table.insert(table.end(), rows.begin(), rows.end());
    for (int round = 0; round < 2; ++round) {
      std::string name = "X";
      std::vector<int> applied;
      index.for_each_match(name, [&](HELPER& record) {
        applied.push_back(record.m_arch_group_type);
        if (name != "X") return false;
        name = "HSSI_QUADL0_PCS1_RXURSTPCS";
        return true;
      });
      EXPECT_EQ(applied, (std::vector<int>{1, 2, 3})) << fixed << round;
    }
  }
}

// With the family's tables fixed, the handlers find each name's records through the hash:
// a run of RPI, direct-PMA and LEIM bits (names taken by several records, by none, by the
// test-in record alone, renamed unnamed LEIMs, a matcher that reports, every name twice)
// gives the same die, reports, log and written-down names as trying every record each time.
TEST_F(HssiHandlersTest, FixedTablesGiveWhatTryingEveryRecordOnEveryBitGives) {
  const std::vector<const char*> rpi_names = {
      "HSSI_QUADL1_PCS2_TXD10", "HSSI_QUADL0_PCS1_TXD33", "HSSI_QUADL1_PCS2_RXURSTPCS", "HSSI_QUADL1_PCS2_RXD10",
      "HSSI_QUADL0_PCS1_TXD44", "HSSI_QUADZ9_PCS1_TXD3",  "HSSI_QUADL0_EXTRA_PDB",      "HSSI_QUADL0_PCS0_NOTHING"};
  const std::vector<const char*> rpmadirect_names = {"CH2_RPMADIRECT30", "CMU1_RPMADIRECT0", "CMUX1_RPMADIRECT0", "7_X",
                                                     "CH0_RPMADIRECT6"};
  const std::vector<const char*> leim_names = {"HSSI_QUADL1_PCS2_RXURSTPCS", "HSSI_QUADL0_PCS1_RX_DET_CLK",
                                               "HSSI_QUADL0_PCS1_ONLYSUB", "HSSI_QUADL0_EXTRA_ONLYSUB", "NA"};
  auto run = [&](bool fixed) {
    m_builder = std::make_unique<FAMILY>(&m_device.basic_info, &m_device.die_info, m_device.dirt);
    m_builder->tables_fixed = fixed;
    m_builder->invert = invert_table();
    m_builder->leim = leim_table();
    // Test-in groups for the rows the lines name, so that unnamed LEIMs get their own names.
    m_builder->leim[0] =
        RECORD{1360, 100, 228, 2, "", &HELPER::cmu_testin_match, &HELPER::get_cmu_testin_arch_group, true};
    m_builder->rpmadirect = {
        RECORD{1850, 8, 219, 12, "RPMADIRECT", &HELPER::rpmadirect_bus_str_match,
               &HELPER::get_rpmadirect_bus_arch_group, false, true, false},
        RECORD{1847, -1, 233, 12, "RPMADIRECT", &HELPER::rpmadirect_pll_str_match, nullptr, false, true, false},
        RECORD{1860, -1, 68, 12, "", &HELPER::cmu_testin_match, nullptr, false, true, false},
    };
    build();
    clear_caches();
    std::remove(INTERFACE_FILE);
    CERR.clear_captured();
    for (int round = 0; round < 2; ++round) {
      for (const char* name : rpi_names) m_builder->handle_hssi_interface_rpi(m_die.get(), name, 600 + round);
      for (const char* name : rpmadirect_names)
        m_builder->handle_hssi_interface_rpmadirect(m_die.get(), name, 610 + round, 1);
      // Each line twice: the second repeats the first one's decoding.
      for (const char* name : leim_names) {
        leim(name, 67 + round, {1, 2, 3}, 0, 620 + round);
        leim(name, 67 + round, {4, 5, 6}, 0, 640 + round);
        leim(name, 67, {}, 1, 630 + round);
        leim(name, 67, {}, 0, 650 + round);
      }
    }
    std::vector<std::string> keys;
    for (const auto& entry : m_caches) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    std::string out = fabgen_die_to_json(*m_die, nullptr, MSG_INTERNAL_ERROR::get_reports(), {});
    for (const std::string& key : keys) out += key + "\n";
    return out + log() + read_file(INTERFACE_FILE);
  };
  const std::string afresh = run(false);
  const std::string fixed = run(true);
  EXPECT_EQ(fixed, afresh);
  // The run reaches what it is meant to: renamed LEIMs, a matcher's report, unmatched names.
  EXPECT_NE(afresh.find("NA_68_1"), std::string::npos);
  EXPECT_NE(afresh.find("\"found\""), std::string::npos);
  EXPECT_NE(afresh.find("RPI: HSSI_QUADL0_PCS0_NOTHING"), std::string::npos);
}
