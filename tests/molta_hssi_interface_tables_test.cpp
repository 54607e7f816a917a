// The MOLTA transceiver interface tables (invert, clock mux, wrap-back, direct PMA, PCS
// bypass) on a die whose gid maps all differ in size, so that every record's instance
// count shows which map it was taken from.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fabgen3_molta_hssi.h"
#include "fabgen_device.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

// Instances of a DUMB or STD group.
unsigned instances_of(ASMDB_ARCH_GROUP_BASE* group) {
  if (group->cast_to_dumb() != nullptr) return group->cast_to_dumb()->get_count();
  return group->cast_to_std() != nullptr ? group->cast_to_std()->get_num_instances() : ~0u;
}

constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr DEV_ELEMENT_ENUM EL(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }

using BUILDER = FABGEN3_MOLTA_HSSI_BUILDER;
using HELPER = FABGEN3_MOLTA_HSSI_INTERFACE_HELPER;
using POPULATE = void (*)(BUILDER&, FABGEN3_HSSI_INTERFACE_TABLE&);

// Block type, element and physical implementation of each gid map the tables count.
struct MAP_KIND {
  int block_type, element, phys;
};
const MAP_KIND kMaps[] = {{65, 397, 470},  {68, 587, 459},  {71, 589, 1},    {217, 691, 1},   {221, 692, 459},
                          {223, 692, 460}, {224, 694, 460}, {227, 695, 1},   {229, 194, 469}, {231, 194, 474},
                          {232, 587, 474}, {233, 194, 470}, {234, 194, 473}, {235, 194, 471}, {236, 194, 472},
                          {237, 587, 460}, {238, 696, 464}, {240, 696, 466}};

// The map a record of the block type counts with: the receive PCS map for the channel
// blocks, the CMU receive map for the CMU transmitter, the regular divider map for CMU0's.
int count_block(int block_type) {
  if (block_type >= 218 && block_type <= 220) return 217;
  if (block_type == 222) return 221;
  if (block_type == 239) return 240;
  return block_type;
}

class MoltaHssiInterfaceTablesTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 10);
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, 3);
    // Map k holds k + 1 blocks.
    unsigned gid = 1000;
    for (std::size_t k = 0; k < sizeof kMaps / sizeof kMaps[0]; ++k) {
      m_device->basic_info.add_element(EL(kMaps[k].element));
      for (std::size_t n = 0; n <= k; ++n, ++gid) {
        ASSERT_TRUE(m_device->die_info.add_instance(
            EL(kMaps[k].element),
            DEV_STANDIN_DIE_INFO::INSTANCE{gid, 1, static_cast<int>(gid % 50), 0, {{0, kMaps[k].phys}}, {}}));
      }
      m_count[kMaps[k].block_type] = static_cast<uint32_t>(k + 1);
    }
    m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<BUILDER> m_builder;
  std::map<int, uint32_t> m_count;  // block type -> entries of its gid map
};

struct TABLE_CASE {
  const char* name;
  POPULATE populate;
  std::size_t rows;
  bool is_dumb;
  bool dumb_default;
  std::size_t with_default;        // rows whose groups get the default 1
  std::vector<unsigned> sub_rows;  // 1-based
};

const TABLE_CASE kTables[] = {
    {"invert",
     [](BUILDER& b, FABGEN3_HSSI_INTERFACE_TABLE& t) { b.populate_hssi_interface_invert_arch_group(t); },
     196,
     true,
     true,
     181,
     {68, 71, 74, 75, 76, 77}},
    {"clkmux",
     [](BUILDER& b, FABGEN3_HSSI_INTERFACE_TABLE& t) { b.populate_hssi_interface_clkmux_arch_group(t); },
     16,
     false,
     true,
     0,
     {16}},
    {"wrpbck",
     [](BUILDER& b, FABGEN3_HSSI_INTERFACE_TABLE& t) { b.populate_hssi_interface_wrpbck_arch_group(t); },
     3,
     true,
     true,
     0,
     {}},
    {"rpmadirect",
     [](BUILDER& b, FABGEN3_HSSI_INTERFACE_TABLE& t) { b.populate_hssi_interface_rpmadirect_arch_group(t); },
     15,
     true,
     false,
     0,
     {}},
    {"rpcsbypss",
     [](BUILDER& b, FABGEN3_HSSI_INTERFACE_TABLE& t) { b.populate_hssi_interface_rpcsbypss_arch_group(t); },
     14,
     true,
     false,
     0,
     {10, 12}},
};

TEST_F(MoltaHssiInterfaceTablesTest, EveryTableAppendsItsRowsWithTheCountsOfTheNamedMaps) {
  for (const TABLE_CASE& c : kTables) {
    SCOPED_TRACE(c.name);
    FABGEN3_HSSI_INTERFACE_TABLE rows;
    rows.emplace_back(GT(1), -1, BT(68), 9u, true, false, "KEEP", false, &HELPER::generic_str_match, nullptr, false, 0);
    c.populate(*m_builder, rows);
    c.populate(*m_builder, rows);
    EXPECT_TRUE(report_texts().empty());
    ASSERT_EQ(rows.size(), 1 + 2 * c.rows);
    EXPECT_EQ(rows[0].m_pattern, "KEEP");
    std::size_t with_default = 0;
    std::vector<unsigned> sub_rows;
    for (unsigned i = 1; i <= c.rows; ++i) {
      const HELPER& a = rows[i];
      const HELPER& b = rows[i + c.rows];
      EXPECT_TRUE(a.m_arch_group_type == b.m_arch_group_type && a.m_pattern == b.m_pattern &&
                  a.m_index_size == b.m_index_size && a.m_block_type == b.m_block_type &&
                  a.m_num_instances == b.m_num_instances && a.m_str_match == b.m_str_match &&
                  a.m_arch_implementation == b.m_arch_implementation)
          << i;
      EXPECT_EQ(a.m_is_dumb, c.is_dumb) << i;
      EXPECT_EQ(a.m_dumb_default, c.dumb_default) << i;
      EXPECT_EQ(a.m_hssi_builder, nullptr) << i;
      if (a.m_has_default) {
        ++with_default;
        EXPECT_EQ(a.m_default_value, 1) << i;
      } else {
        EXPECT_EQ(a.m_default_value, 0) << i;
      }
      if (a.m_is_subarchgroup) sub_rows.push_back(i);
      const int block = a.m_block_type;
      // The clock mux's CMU test-in row has two instances of its own.
      const uint32_t expected = block == 228 ? 2u : m_count[count_block(block)];
      EXPECT_EQ(a.m_num_instances, expected) << i << " block " << block;
    }
    EXPECT_EQ(with_default, c.with_default);
    EXPECT_EQ(sub_rows, c.sub_rows);
  }
}

// Rows checked field by field against the table text.
struct ROW_CASE {
  const char* table;
  unsigned row;  // 1-based
  const char* pattern;
  int type, index_size, block_type;
  HELPER::STR_MATCH match;
  HELPER::ARCH_IMPLEMENTATION arch;
  bool has_default;
};

TEST_F(MoltaHssiInterfaceTablesTest, SampleRowsHoldTheirValues) {
  const ROW_CASE cases[] = {
      {"invert", 1, "A1A2_SIZE", 1656, -1, 217, &HELPER::generic_str_match, nullptr, true},
      {"invert", 12, "WRENABLE_TX", 1703, -1, 218, &HELPER::generic_str_match, nullptr, false},
      {"invert", 14, "RDENABLE_RX", 1662, -1, 217, &HELPER::generic_str_match, nullptr, false},
      {"invert", 26, "RXPOLARITY", 1288, -1, 217, &HELPER::generic_str_match, nullptr, true},
      {"invert", 55, "RXURST", 1715, 6, 68, &HELPER::rxurst_str_match, &HELPER::get_cmu_rx_analog_reset_arch_group,
       true},
      {"invert", 69, "PCIE_SW", 1728, -1, 239, &HELPER::generic_str_match, &HELPER::get_cmu_pcie_sw_arch_group, false},
      {"invert", 74, "_TXD", 1691, 40, 218, &HELPER::generic_str_match_followed_by_number,
       &HELPER::get_molta_tx_pia_data_in_arch_group, true},
      {"invert", 124, "LMI_ADDR", 1778, 12, 227, &HELPER::generic_str_match, nullptr, true},
      {"invert", 178, "S_LPBK", 1669, -1, 223, &HELPER::generic_str_match, nullptr, true},
      {"invert", 196, "", 1832, 6, 234, &HELPER::extra10g_pll_str_match, &HELPER::get_extra10g_pll_arch_group, true},
      {"clkmux", 3, "RX_DET_CLK", 1273, 6, 68, &HELPER::generic_str_match, &HELPER::get_cmu_rx_det_clk_arch_group,
       false},
      {"clkmux", 7, "PCSCU_REFCLK_DIG", 1068, -1, 239, &HELPER::generic_str_match, nullptr, false},
      {"clkmux", 16, "", 1361, 40, 228, &HELPER::cmu_testin_match, &HELPER::get_cmu_testin_arch_group, false},
      {"wrpbck", 3, "", 1373, -1, 227, nullptr, nullptr, false},
      {"rpmadirect", 5, "RPMADIRECT", 1849, 20, 219, &HELPER::rpmadirect_bus_str_match,
       &HELPER::get_rpmadirect_bus_arch_group, false},
      {"rpmadirect", 11, "RPMADIRECT0", 1844, -1, 239, &HELPER::rpcsbypss_str_match, nullptr, false},
      {"rpmadirect", 15, "RPMADIRECT", 1847, -1, 233, &HELPER::rpmadirect_pll_str_match, nullptr, false},
      {"rpcsbypss", 2, "RPCSBYPSS", 1833, -1, 221, &HELPER::rpcsbypss_cmu_match, nullptr, false},
      {"rpcsbypss", 14, "RPCSBYPSS", 1841, 20, 222, &HELPER::rpcsbypss_din_match, &HELPER::get_rpcsbypss_din_arch_group,
       false},
  };
  for (const ROW_CASE& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " row " + std::to_string(c.row));
    FABGEN3_HSSI_INTERFACE_TABLE rows;
    for (const TABLE_CASE& t : kTables)
      if (std::string(t.name) == c.table) t.populate(*m_builder, rows);
    ASSERT_GE(rows.size(), c.row);
    const HELPER& r = rows[c.row - 1];
    EXPECT_EQ(r.m_pattern, c.pattern);
    EXPECT_EQ(r.m_arch_group_type, GT(c.type));
    EXPECT_EQ(r.m_index_size, c.index_size);
    EXPECT_EQ(r.m_block_type, BT(c.block_type));
    EXPECT_TRUE(r.m_str_match == c.match);
    EXPECT_TRUE(r.m_arch_implementation == c.arch);
    EXPECT_EQ(r.m_has_default, c.has_default);
  }
}

TEST_F(MoltaHssiInterfaceTablesTest, InvertTableCensus) {
  FABGEN3_HSSI_INTERFACE_TABLE rows;
  m_builder->populate_hssi_interface_invert_arch_group(rows);
  ASSERT_EQ(rows.size(), 196u);
  std::set<int> types, blocks;
  // Member pointers have no order: counted by their position in this list.
  const HELPER::STR_MATCH kinds[] = {&HELPER::generic_str_match, &HELPER::generic_str_match_followed_by_number,
                                     &HELPER::high_speed_pldclk_str_match, &HELPER::rx_pcs_str_match,
                                     &HELPER::rxurst_str_match};
  int matchers[5] = {};
  int unindexed = 0, with_arch = 0;
  for (const HELPER& r : rows) {
    types.insert(r.m_arch_group_type);
    blocks.insert(r.m_block_type);
    for (int k = 0; k < 5; ++k) matchers[k] += r.m_str_match == kinds[k];
    unindexed += r.m_index_size == -1;
    with_arch += r.m_arch_implementation != nullptr;
  }
  EXPECT_EQ(types.size(), 166u);
  EXPECT_EQ(blocks.size(), 22u);
  EXPECT_EQ(unindexed, 138);
  EXPECT_EQ(with_arch, 18);
  EXPECT_EQ(std::vector<int>(matchers, matchers + 5), (std::vector<int>{173, 11, 3, 2, 2}));
}

TEST_F(MoltaHssiInterfaceTablesTest, ClockMuxTestInRowFollowsTheExtent) {
  for (int extent : {2, 3, 5}) {
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, extent);
    FABGEN3_HSSI_INTERFACE_TABLE rows;
    m_builder->populate_hssi_interface_clkmux_arch_group(rows);
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[15].m_index_size, 40 * extent - 80) << extent;
  }
}

// The base's build from the tables: STD LEIM groups and clock muxes (one per index of
// their test-in rows), DUMB groups per index of the invert, wrap-back and direct-PMA rows,
// and the invert defaults less the eight groups the base leaves without one.
TEST_F(MoltaHssiInterfaceTablesTest, BaseBuildCensus) {
  for (int extent : {2, 3}) {
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, extent);
    std::unique_ptr<ASMDB_DIE> die(
        MEM_NEW("TEST", "tests/molta_hssi_interface_tables_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    MSG_INTERNAL_ERROR::clear_reports();
    m_builder->FABGEN3_HSSI_BUILDER::build_hssi_interface_archgroups(die.get(), 4, 16, 3);
    EXPECT_TRUE(report_texts().empty());
    std::map<int, unsigned> dumb_by_type, std_by_type;
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(g);
      if (group->cast_to_std() != nullptr)
        ++std_by_type[group->get_type()];
      else
        ++dumb_by_type[group->get_type()];
    }
    unsigned dumb = 0, std_groups = 0;
    for (const auto& e : dumb_by_type) dumb += e.second;
    for (const auto& e : std_by_type) std_groups += e.second;
    // 998 invert, 3 wrap-back, 41 direct-PMA groups.
    EXPECT_EQ(dumb, 998u + 3 + 41) << extent;
    EXPECT_EQ(dumb_by_type[1371] + dumb_by_type[1372] + dumb_by_type[1373], 3u);
    // 998 LEIM groups and the test-in LEIMs; 20 clock muxes and the test-in clock muxes.
    EXPECT_EQ(std_groups, 998u + 20 + 2 * (40 * extent - 80)) << extent;
    EXPECT_EQ(std_by_type[1360], 40u * extent - 80) << extent;
    EXPECT_EQ(std_by_type[1361], 40u * extent - 80) << extent;
    EXPECT_EQ(die->get_default_groups().size(), 975u) << extent;
  }
}

// The MOLTA build adds, after the base's groups, 52 PCS-bypass DUMB groups and the nine
// fixed groups, the seven mapped ones each after its default.
TEST_F(MoltaHssiInterfaceTablesTest, MoltaBuildAddsPcsBypassAndFixedGroups) {
  std::unique_ptr<ASMDB_DIE> base(
      MEM_NEW("TEST", "tests/molta_hssi_interface_tables_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  std::unique_ptr<ASMDB_DIE> die(
      MEM_NEW("TEST", "tests/molta_hssi_interface_tables_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  m_builder->FABGEN3_HSSI_BUILDER::build_hssi_interface_archgroups(base.get(), 4, 16, 3);
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder->build_hssi_interface_archgroups(die.get(), 4, 16, 3);
  EXPECT_TRUE(report_texts().empty());
  const unsigned first = base->get_num_arch_groups();
  ASSERT_EQ(die->get_num_arch_groups(), first + 52 + 9);
  std::map<int, std::set<int>> bypass_indexes;  // type -> indexes
  for (unsigned g = first; g < first + 52; ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(g);
    EXPECT_EQ(group->cast_to_std(), nullptr) << g;
    bypass_indexes[group->get_type()].insert(group->get_index());
  }
  EXPECT_EQ(bypass_indexes.size(), 9u);
  EXPECT_EQ(bypass_indexes[1841].size(), 20u);
  EXPECT_EQ(bypass_indexes[1840], std::set<int>{-1});
  // The fixed groups in order: type, block type, instance count (block type -> map size).
  struct FIXED {
    int type, block;
    uint32_t count;
  };
  const FIXED fixed[] = {{1856, 65, m_count[65]}, {1858, 227, m_count[227]}, {1854, 68, m_count[68]},
                         {1855, 71, m_count[71]}, {1855, 232, 0u},           {1855, 237, 0u},
                         {1859, 68, m_count[68]}, {1860, 227, m_count[227]}, {1861, 227, m_count[227]}};
  for (unsigned k = 0; k < 9; ++k) {
    ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(first + 52 + k);
    EXPECT_EQ(group->get_type(), GT(fixed[k].type)) << k;
    EXPECT_EQ(group->get_block_type(), BT(fixed[k].block)) << k;
    EXPECT_EQ(group->get_index(), -1) << k;
    EXPECT_EQ(instances_of(group), fixed[k].count) << k;
  }
  // Eight hard IPs: the power-down bits in a bank mux.
  EXPECT_NE(die->get_arch_group(first + 53)->cast_to_std(), nullptr);
  EXPECT_EQ(die->get_arch_group(first + 52)->cast_to_std(), nullptr);
  EXPECT_EQ(die->get_default_groups().size(), base->get_default_groups().size() + 7);
}

// The seven groups with a mapped mux row by row, on a die that has one LC block and one 10G
// corner too: type, block type, instances, width of the mapped mux, the codes of the three
// settings (the mapped mux's own map) and the default setting, in row order.
TEST_F(MoltaHssiInterfaceTablesTest, MappedFixedGroupsRowByRow) {
  for (const auto& block : std::vector<std::pair<int, unsigned>>{{697, 5000}, {698, 5001}}) {
    m_device->basic_info.add_element(EL(block.first));
    ASSERT_TRUE(m_device->die_info.add_instance(EL(block.first),
                                                DEV_STANDIN_DIE_INFO::INSTANCE{block.second, 2, 0, 0, {{0, 1}}, {}}));
  }
  m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
  std::unique_ptr<ASMDB_DIE> die(
      MEM_NEW("TEST", "tests/molta_hssi_interface_tables_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder->build_hssi_interface_archgroups(die.get(), 4, 16, 3);
  EXPECT_TRUE(report_texts().empty());
  struct ROW {
    int type, block;
    uint32_t count, bits;
    std::vector<int> codes;
    int default_setting;
  };
  const ROW rows[] = {
      {1854, 68, m_count[68], 3, {4, 2, 1}, 0},   {1855, 71, m_count[71], 2, {0, 1, 2}, 0},
      {1855, 232, 1u, 2, {0, 1, 2}, 0},           {1855, 237, 1u, 2, {0, 1, 2}, 0},
      {1859, 68, m_count[68], 2, {0, 2, 3}, 2},   {1860, 227, m_count[227], 2, {0, 2, 3}, 2},
      {1861, 227, m_count[227], 2, {3, 2, 0}, 2},
  };
  const unsigned first = die->get_num_arch_groups() - 7;
  const std::vector<ASMDB_DEFAULT_GROUP*>& defaults = die->get_default_groups();
  ASSERT_GE(defaults.size(), 7u);
  for (unsigned k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    const ROW& row = rows[k];
    ASMDB_ARCH_GROUP_STD* group = die->get_arch_group(first + k)->cast_to_std();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->get_type(), GT(row.type));
    EXPECT_EQ(group->get_block_type(), BT(row.block));
    ASSERT_EQ(group->get_num_instances(), row.count);
    const auto* mux = dynamic_cast<const ASMDB_MAPPED_ENCODED_MUX*>(group->get_mux(0, 0));
    ASSERT_NE(mux, nullptr);
    EXPECT_EQ(mux->get_size(), row.bits);
    EXPECT_EQ(mux_values(mux->get_aux_mux()), row.codes);
    EXPECT_EQ(mux->get_aux_mux(), group->get_aux_mux(0));
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(defaults[defaults.size() - 7 + k]);
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->get_group(), group);
    EXPECT_EQ(setting->get_setting(), row.default_setting);
  }
}

// The hard-IP power-down group: DUMB up to three hard IPs, a bank mux from four on.
TEST_F(MoltaHssiInterfaceTablesTest, HardIpPowerDownGroupByNumberOfHardIps) {
  for (int hips : {0, 1, 2, 3, 4, 5, 8}) {
    SCOPED_TRACE(hips);
    FABGEN_DEVICE device;
    device.basic_info.set_location_extent(DEV_LOCATION_Y, 3);
    device.basic_info.add_element(EL(695));
    for (int n = 0; n < hips; ++n)
      ASSERT_TRUE(device.die_info.add_instance(
          EL(695), DEV_STANDIN_DIE_INFO::INSTANCE{static_cast<unsigned>(900 + n), 1, n, 0, {{0, 1}}, {}}));
    BUILDER builder(&device.basic_info, &device.die_info, device.dirt);
    std::unique_ptr<ASMDB_DIE> die(
        MEM_NEW("TEST", "tests/molta_hssi_interface_tables_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    builder.build_hssi_interface_archgroups(die.get(), 4, 16, 3);
    ASMDB_ARCH_GROUP_BASE* found = nullptr;
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g)
      if (die->get_arch_group(g)->get_type() == GT(1858)) found = die->get_arch_group(g);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(instances_of(found), static_cast<unsigned>(hips));
    EXPECT_EQ(found->cast_to_std() != nullptr, hips >= 4);
  }
}

// Bias-control bits: the number at the end picks the bit of the two-bit mux; a larger
// number or a missing group is reported and writes nothing.
TEST_F(MoltaHssiInterfaceTablesTest, BiasControlBits) {
  std::unique_ptr<ASMDB_DIE> die(
      MEM_NEW("TEST", "tests/molta_hssi_interface_tables_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  m_builder->build_hssi_interface_archgroups(die.get(), 4, 16, 3);
  struct CASE {
    const char* name;
    int type, block;
    unsigned instance;
    int position;  // -1: no write
    const char* report;
  };
  const CASE cases[] = {
      {"HSSI_PMA_SIDE_PCS_BIAS_CTL0", 1859, 68, 1, 0, nullptr},
      {"HSSI_PMA_SIDE_HIP_BIAS_CTL1", 1860, 227, 2, 1, nullptr},
      {"HSSI_PMA_SIDE_HIP_MRAM_BIAS1", 1861, 227, 0, 1, nullptr},
      {"HSSI_PMA_SIDE_PCS_BIAS_CTL2", 1859, 68, 0, -1,
       "Bias control bit number out of range: HSSI_PMA_SIDE_PCS_BIAS_CTL2"},
      {"HSSI_PMA_SIDE_PCS_BIAS_CTL0", 1859, 65, 0, -1, "arch_group != NULL"},
  };
  int address = 100;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    MSG_INTERNAL_ERROR::clear_reports();
    m_builder->handle_hssi_interface_bias_ct(die.get(), c.name, ++address, c.instance, GT(c.type), BT(c.block));
    const std::vector<std::string> expected =
        c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{};
    EXPECT_EQ(report_texts(), expected);
    if (c.position < 0) continue;
    ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die.get(), GT(c.type), -1, BT(c.block));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->get_mux(c.instance, 0)->get_bit_value(static_cast<unsigned>(c.position)), address);
  }
}

// Select bits of the AUX, LC and 10G-corner lines: "WRPBCKSELIN" bit 0 (taking precedence),
// "PMASELIN" bit 1; a name with neither is recorded in the interface file and writes nothing.
TEST_F(MoltaHssiInterfaceTablesTest, AuxLcAnd10gSelectBits) {
  std::unique_ptr<ASMDB_DIE> die(
      MEM_NEW("TEST", "tests/molta_hssi_interface_tables_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  // Without the group nothing happens.
  m_builder->handle_hssi_interface_aux_lc_10g(die.get(), "HSSI_AUX_PMASELIN", 5, 0, BT(71));
  EXPECT_TRUE(report_texts().empty());
  m_builder->build_hssi_interface_archgroups(die.get(), 4, 16, 3);
  std::remove("hssi_interface.txt");
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder->handle_hssi_interface_aux_lc_10g(die.get(), "HSSI_AUX_OTHER", 7, 0, BT(71));
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit."}));
  EXPECT_EQ(read_file("hssi_interface.txt"), "aux, lc, or 10g interface: HSSI_AUX_OTHER\n");
  std::remove("hssi_interface.txt");
}

}  // namespace
