// The MOLTA interface LEIM and invert tables through the base's handlers, on the example's
// device (one quad, a 10G corner, an LC, an AUX block and a hard IP; 12 rows): the names of
// the buses and units whose groups the rows work out from the name reach exactly their
// groups and instances; and the example's LEIM groups are all complete after reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "fabgen3_molta.h"
#include "fabgen3_molta_hssi.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
const char* const PATH = "tests/molta_hssi_interface_leim_test";
const char* const INTERFACE_FILE = "hssi_interface.txt";

using BUILDER = FABGEN3_MOLTA_HSSI_BUILDER;
// A written bit: group type, index, block type, instance.
using PLACE = std::tuple<int, int, int, unsigned>;

// Every place of the die's groups that holds the address: bits of DUMB groups, and the
// first-stage mux (slot 0) of STD groups.
std::vector<PLACE> places_of(ASMDB_DIE* die, int address) {
  std::vector<PLACE> out;
  for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(g);
    const PLACE key{group->get_type(), group->get_index(), group->get_block_type(), 0};
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      for (unsigned i = 0; i < dumb->get_count(); ++i)
        if (dumb->get_bit_value(i) == address)
          out.emplace_back(std::get<0>(key), std::get<1>(key), std::get<2>(key), i);
    } else if (ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std()) {
      for (unsigned i = 0; i < std_group->get_num_instances(); ++i) {
        const std::vector<int> values = mux_values(std_group->get_mux(i, 0));
        if (std::find(values.begin(), values.end(), address) != values.end())
          out.emplace_back(std::get<0>(key), std::get<1>(key), std::get<2>(key), i);
      }
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

class MoltaHssiInterfaceLeimTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::remove(INTERFACE_FILE);
    std::string error;
    ASSERT_TRUE(fabgen_load_device_file(std::string(FABGEN_EXAMPLES_DIR) + "/molta_small.json", m_device, error))
        << error;
    m_builder = std::make_unique<BUILDER>(&m_device.basic_info, &m_device.die_info, m_device.dirt);
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    m_builder->build_hssi_interface_archgroups(m_die.get(), 48, 16, 3);
    MSG_INTERNAL_ERROR::clear_reports();
  }
  void TearDown() override {
    for (auto& entry : m_caches) mem_delete_object(entry.second);
    m_caches.clear();
    std::remove(INTERFACE_FILE);
    QUIET_HOST_TEST::TearDown();
  }
  // One first-stage line of block row 0, LEIM 64, device x 0, on LAB lines 0 to 2.
  void leim(const std::string& name, int address) {
    m_file = rba_text("$CRAM\nIH_LEIM_1 0 0 0 0 0 " + std::to_string(address) + "\n");
    m_parser = parser_at_first_line(*m_file, &m_device.basic_info, &m_device.die_info);
    const uint32_t lines[] = {0, 1, 2};
    m_builder->handle_hssi_interface_leim(m_parser.get(), m_die.get(), name, 64, &m_caches, lines, 0);
  }

  FABGEN_DEVICE m_device;
  std::unique_ptr<BUILDER> m_builder;
  std::unique_ptr<ASMDB_DIE, OBJECT_DELETER> m_die;
  FABGEN3_HSSI_INDEX_CACHE_MAP m_caches;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

// The invert groups of the LEIM groups below.
const std::map<int, int> kInvertType = {{1321, 1691}, {1322, 1692}, {1323, 1693}, {1324, 1694},
                                        {1325, 1695}, {1347, 1715}, {1348, 1716}, {1362, 1728}};

struct NAME_CASE {
  const char* name;
  std::vector<PLACE> leim;  // without the test-in LEIM every line of row 0, LEIM 64 reaches
};

// A transmit data bus bit: its bus group, and by its place in its group of eleven the data
// bit (0 to 9 less the dropped ones), the control enable (8), the forced disparity (9) or
// the disparity value (10). A quad CMU's receive reset: the six-wide group after the four
// channels and the two-wide one; a channel's the six-wide one alone. The PCIe switch of a
// CMU: the CMU0 or CMU1 divider's group and the CMU PLL's; of a channel: the channel
// divider's and the channel PLL's.
TEST_F(MoltaHssiInterfaceLeimTest, NamesWhoseGroupsTheRowsWorkOut) {
  const NAME_CASE cases[] = {
      {"HSSI_QUADL0_PCS1_TXD19", {{1321, 18, 218, 1}, {1322, 19, 218, 1}, {1323, 1, 218, 1}}},
      {"HSSI_QUADL0_PCS0_TXD9", {{1321, 9, 218, 0}, {1322, 9, 218, 0}, {1324, 0, 218, 0}}},
      {"HSSI_QUADL0_PCS2_TXD21", {{1322, 21, 218, 2}, {1325, 1, 218, 2}}},
      {"HSSI_QUADL0_PCS3_TXD43", {{1322, 43, 218, 3}, {1325, 3, 218, 3}}},
      {"HSSI_QUADL0_PCSCU_RXURSTCMU1", {{1347, 5, 68, 0}, {1348, 1, 68, 0}}},
      {"HSSI_QUADL0_PMA3_RXURSTPMA", {{1347, 3, 68, 0}}},
      {"HSSI_QUADL0_CMU1_PCIE_SW", {{1362, -1, 233, 1}, {1362, -1, 240, 0}}},
      {"HSSI_QUADL0_CMU0_PCIE_SW", {{1362, -1, 233, 0}, {1362, -1, 239, 0}}},
      {"HSSI_QUADL0_PMA2_PCIE_SW", {{1362, -1, 229, 2}, {1362, -1, 238, 2}}},
  };
  int address = 1000;
  for (const NAME_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    ++address;
    leim(c.name, address);
    std::vector<PLACE> expected = c.leim;
    expected.emplace_back(1360, 0, 228, 0u);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(places_of(m_die.get(), address), expected);

    ++address;
    m_builder->handle_hssi_interface_rpi(m_die.get(), c.name, address);
    expected.clear();
    for (const PLACE& p : c.leim)
      expected.emplace_back(kInvertType.at(std::get<0>(p)), std::get<1>(p), std::get<2>(p), std::get<3>(p));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(places_of(m_die.get(), address), expected);
    EXPECT_TRUE(report_texts().empty());
  }
  EXPECT_EQ(read_file(INTERFACE_FILE), "");
}

// The channel groups of a quad's CMU families come first, the two CMUs' after them at 4 and
// 5: a "_PMA" channel past the quad's four (read whole) names no group, is reported once per
// line and bit, and leaves the CMU's bit alone. Such a LEIM line sets no test-in bit either:
// the entry it would take holds the first line's.
TEST_F(MoltaHssiInterfaceLeimTest, AChannelPastTheQuadsNamesNoCmuGroup) {
  const char* const interface_path = "db/fabgen3/fabgen3_molta_hssi_interface";
  struct CASE {
    const char* name;
    std::vector<PLACE> leim;  // besides the test-in LEIM
    std::vector<std::string> reports;
  };
  const std::vector<std::string> channel = {"Unexpected channel index"};
  const CASE cases[] = {
      {"HSSI_QUADL0_PMA3_URX_PDB", {{1349, 3, 68, 0}}, {}},
      {"HSSI_QUADL0_PMA4_URX_PDB", {}, channel},
      {"HSSI_QUADL0_PMA10_URX_PDB", {}, channel},
      {"HSSI_QUADL0_PMA4_RXURSTPMA", {}, channel},
      {"HSSI_QUADL0_PMA5_RX_DET_CLK", {}, channel},
      // The CMU's own names keep their groups.
      {"HSSI_QUADL0_PCSCU_UCMURX_PDB0", {{1349, 4, 68, 0}}, {}},
  };
  const std::map<int, int> invert = {{1349, 1717}};
  int address = 2000;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    MSG_INTERNAL_ERROR::clear_reports();
    leim(c.name, ++address);
    std::vector<PLACE> expected = c.leim;
    if (c.reports.empty()) expected.emplace_back(1360, 0, 228, 0u);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(places_of(m_die.get(), address), expected);
    EXPECT_EQ(report_texts(), c.reports);
    for (const MSG_REPORT_RECORD& report : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(report.path, interface_path);

    MSG_INTERNAL_ERROR::clear_reports();
    m_builder->handle_hssi_interface_rpi(m_die.get(), c.name, ++address);
    expected.clear();
    for (const PLACE& p : c.leim)
      expected.emplace_back(invert.at(std::get<0>(p)), std::get<1>(p), std::get<2>(p), std::get<3>(p));
    EXPECT_EQ(places_of(m_die.get(), address), expected);
    EXPECT_EQ(report_texts(), c.reports);
  }
  EXPECT_EQ(read_file(INTERFACE_FILE), "");
}

// Unnamed lines reach the test-in LEIM of their row and LEIM number alone, at the instance
// of their device x; the name stays unhandled and, holding no "HSSI", is passed over.
TEST_F(MoltaHssiInterfaceLeimTest, UnnamedLinesReachTheirTestInLeim) {
  m_file = rba_text("$CRAM\nIH_LEIM_1 0 9 1 0 0 2001\n");
  m_parser = parser_at_first_line(*m_file, &m_device.basic_info, &m_device.die_info);
  const uint32_t lines[] = {3, 4, 5};
  m_builder->handle_hssi_interface_leim(m_parser.get(), m_die.get(), "NA", 103, &m_caches, lines, 0);
  EXPECT_EQ(places_of(m_die.get(), 2001), (std::vector<PLACE>{{1360, 399, 228, 1}}));
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(read_file(INTERFACE_FILE), "");
}

// The example's interface LEIMs after reading: 998 groups of the named rows and 400 test-in
// LEIMs (12 rows), every instance with its sixteen first-stage bits and no LAB line left
// unset; as many test-in clock muxes.
TEST_F(MoltaHssiInterfaceLeimTest, TheExamplesInterfaceLeimsAreComplete) {
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> builder(
      fabgen3_generate_builder(&m_device.basic_info, &m_device.die_info, &m_device.pad_info, m_device.dirt));
  ASSERT_NE(builder, nullptr);
  DIE_PTR die(builder->build_asmdb(&m_device.basic_info));
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(std::string(FABGEN_EXAMPLES_DIR) + "/molta_small.rba"));
  builder->read_rba(file, die.get());
  EXPECT_TRUE(report_texts().empty());
  FABGEN3_MOLTA_HSSI_BUILDER* hssi = builder->cast_to_molta_unified_builder()->m_hssi_builder;
  FABGEN3_HSSI_INTERFACE_TABLE rows;
  hssi->populate_hssi_interface_leim_arch_group(rows);
  unsigned groups = 0, testin = 0, instances = 0;
  for (const FABGEN3_MOLTA_HSSI_INTERFACE_HELPER& row : rows) {
    const int first = row.m_index_size == -1 ? -1 : 0;
    const int last = row.m_index_size == -1 ? -1 : row.m_index_size - 1;
    for (int index = first; index <= last; ++index) {
      ASMDB_ARCH_GROUP_STD* group =
          fabgen_find_arch_group_std(die.get(), row.m_arch_group_type, index, row.m_block_type);
      ASSERT_NE(group, nullptr) << row.m_arch_group_type << " " << index;
      ++(row.m_arch_group_type == GT(1360) ? testin : groups);
      for (unsigned i = 0; i < group->get_num_instances(); ++i, ++instances) {
        const std::vector<int> bits = mux_values(group->get_mux(i, 0));
        ASSERT_EQ(bits.size(), 16u);
        EXPECT_EQ(std::count(bits.begin(), bits.end(), -3), 0) << row.m_arch_group_type << " " << index << " " << i;
        const ASMDB_HETEROGENEOUS_ENCODED_MUX* mux =
            dynamic_cast<const ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(i, 0));
        ASSERT_NE(mux, nullptr);
        const std::vector<int> lines = mux_values(mux->get_mapping_mux());
        EXPECT_EQ(std::count(lines.begin(), lines.end(), -2), 0) << row.m_arch_group_type << " " << index << " " << i;
      }
    }
  }
  EXPECT_EQ(groups, 998u);
  EXPECT_EQ(testin, 400u);
  EXPECT_EQ(instances, 2429u);
  unsigned clock_muxes = 0;
  for (unsigned g = 0; g < die->get_num_arch_groups(); ++g)
    clock_muxes += die->get_arch_group(g)->get_type() == GT(1361) ? 1 : 0;
  EXPECT_EQ(clock_muxes, 400u);
}

}  // namespace
