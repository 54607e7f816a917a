// The PELTRA hard-IP group table and the hard-IP bits of the LC lines on the one-tank device of
// tests/data/peltra_hssi: the census of the groups, the trace lines, the codes and defaults,
// every CSR bit placed once, and the address, dispatch and CSR cases.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "fabgen3_peltra_hssi.h"
#include "fabgen_device.h"
#include "hip_csr_landing.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

using hip_csr_landing::add_bars;
using hip_csr_landing::CSR_LANDING;
using hip_csr_landing::CSR_RUN;
using hip_csr_landing::expand_runs;
using hip_csr_landing::kNothing;
using hip_csr_landing::kRun;

using json = nlohmann::json;
using BUILDER = FABGEN3_PELTRA_HSSI_BUILDER;
using TEXTS = std::vector<std::string>;

constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr FABGEN_AG_SEARCH_TYPE WRAPPED = static_cast<FABGEN_AG_SEARCH_TYPE>(2);

const std::string DEVICE_FILE = std::string(FABGEN_TEST_DATA_DIR) + "/peltra_hssi/device.json";
// The LC tank of the fixture, as an LC line names it.
constexpr unsigned kTank = 30;

class PeltraHssiHipTest : public QUIET_HOST_TEST {
 protected:
  void TearDown() override {
    m_builder.reset();
    m_die.reset();
    m_device.reset();
    DEV_PART_MANAGER::clear_base_devices();
    QUIET_HOST_TEST::TearDown();
  }
  // The links, then the hard-IP table alone, its log and reports kept.
  void build() {
    m_device = std::make_unique<FABGEN_DEVICE>();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(json::parse(read_file(DEVICE_FILE)).dump(), "peltra_hssi", *m_device, error))
        << error;
    m_builder.reset(MEM_NEW("TEST", "tests/peltra_hssi_hip_test", BUILDER, &m_device->basic_info, &m_device->die_info,
                            m_device->dirt));
    m_die.reset(MEM_NEW("TEST", "tests/peltra_hssi_hip_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    m_die->add_block_info(MEM_NEW("TEST", "tests/peltra_hssi_hip_test", ASMDB_BLOCK_INFO, BT(230), 1u));
    m_builder->build_block_to_container_index_maps(m_die.get());
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    m_builder->build_hssi_hip_groups(m_die.get());
  }
  ASMDB_ARCH_GROUP_STD* std_group(int type, int index = -1) const {
    return fabgen_find_arch_group_std(m_die.get(), GT(type), index, BT(227), WRAPPED);
  }
  ASMDB_ARCH_GROUP_DUMB* dumb_group(int type, int index = -1) const {
    return fabgen_find_arch_group_dumb(m_die.get(), GT(type), index, BT(227), WRAPPED);
  }
  bool hip_bit(const std::string& name, int address) {
    std::string text = name;
    return m_builder->handle_hip_bit(m_die.get(), text, address, kTank, -1);
  }
  // Every LC-tank group bit of the hard IP: (type, index, bit) -> address (-1 unset).
  std::map<std::tuple<int, int, int>, int> placed() const {
    std::map<std::tuple<int, int, int>, int> bits;
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      const ASMDB_ARCH_GROUP_CERBERUS* wrapper = m_die->get_arch_group(g)->cast_to_cerberus();
      if (wrapper == nullptr) continue;
      const ASMDB_ARCH_GROUP_BASE* inner = wrapper->get_arch_group();
      if (static_cast<int>(inner->get_block_type()) != 230) continue;
      const int type = static_cast<int>(wrapper->get_type());
      if (inner->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB) {
        bits[{type, wrapper->get_index(), 0}] = static_cast<const ASMDB_ARCH_GROUP_DUMB*>(inner)->get_bit_value(0);
        continue;
      }
      const std::vector<int> values = mux_values(static_cast<const ASMDB_ARCH_GROUP_STD*>(inner)->get_mux(0, 0));
      for (std::size_t b = 0; b < values.size(); ++b)
        bits[{type, wrapper->get_index(), static_cast<int>(b)}] = values[b];
    }
    return bits;
  }
  unsigned default_bit_rules() const {
    unsigned n = 0;
    for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups())
      if (const auto* calc = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(d)) {
        ++n;
        EXPECT_TRUE(calc->get_value());
      }
    return n;
  }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  OBJECT_PTR<BUILDER> m_builder;
  DIE_PTR m_die;
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// ================================================================ groups

TEST_F(PeltraHssiHipTest, CensusOfTheGroups) {
  build();
  EXPECT_TRUE(report_texts().empty());
  ASSERT_EQ(m_die->get_num_arch_groups(), 272u);
  std::map<int, unsigned> per_container;
  std::map<std::tuple<int, int>, unsigned> keys;
  unsigned dumb = 0, encoded = 0, mapped = 0, bank = 0;
  for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_CERBERUS* wrapper = m_die->get_arch_group(g)->cast_to_cerberus();
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(static_cast<int>(wrapper->get_block_type()), 227);
    ASSERT_NE(wrapper->get_first_labeled_mux(), nullptr);
    const ASMDB_ARCH_GROUP_BASE* inner = wrapper->get_arch_group();
    ++per_container[static_cast<int>(inner->get_block_type())];
    ++keys[{static_cast<int>(wrapper->get_type()), wrapper->get_index()}];
    if (inner->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB) {
      const auto* d = static_cast<const ASMDB_ARCH_GROUP_DUMB*>(inner);
      ++dumb;
      EXPECT_EQ(d->get_count(), 1u);
      EXPECT_EQ(d->get_flag(), wrapper->get_type() != GT(1466)) << wrapper->get_type();
    } else {
      ASSERT_EQ(inner->get_kind(), ASMDB_ARCH_GROUP_KIND_STD);
      const auto* s = static_cast<const ASMDB_ARCH_GROUP_STD*>(inner);
      EXPECT_EQ(s->get_num_instances(), 1u);
      if (wrapper->get_type() == GT(1597))
        ++bank;
      else
        ++(s->get_aux_mux(0) != nullptr ? mapped : encoded);
    }
  }
  for (const auto& [key, n] : keys) EXPECT_EQ(n, 1u) << std::get<0>(key) << " " << std::get<1>(key);
  EXPECT_EQ(per_container, (std::map<int, unsigned>{{230, 268}, {256, 4}}));
  // Dumb: 43 + 75 plain, 38 vectors, 12 BAR, 2 quad-side; encoded: 79 plain, 12 BAR.
  EXPECT_EQ(std::make_tuple(dumb, encoded, mapped, bank), std::make_tuple(170u, 91u, 10u, 1u));

  // Indexed families and no unindexed twin.
  for (int index = 0; index <= 74; ++index) EXPECT_NE(dumb_group(1592, index), nullptr) << index;
  EXPECT_EQ(dumb_group(1592, 75), nullptr);
  EXPECT_EQ(dumb_group(1592), nullptr);
  for (const auto& [type, last] : std::vector<std::pair<int, int>>{
           {1463, 6}, {1474, 7}, {1498, 4}, {1502, 7}, {1515, 6}, {1596, 2}, {1599, 5}, {1601, 5}}) {
    EXPECT_NE(dumb_group(type, last), nullptr) << type;
    EXPECT_EQ(dumb_group(type, last + 1), nullptr) << type;
  }
  EXPECT_EQ(std_group(1602), nullptr);
  // Widths, as tabled.
  const std::vector<std::pair<int, unsigned>> widths = {{1510, 2},  {1480, 3},  {1470, 4},  {1593, 5},  {1594, 5},
                                                        {1511, 6},  {1595, 8},  {1530, 11}, {1572, 12}, {1517, 13},
                                                        {1488, 16}, {1565, 20}, {1491, 24}, {1532, 29}, {1557, 32},
                                                        {1465, 4},  {1481, 2},  {1484, 6},  {1520, 4},  {1558, 2}};
  for (const auto& [type, width] : widths) {
    ASSERT_NE(std_group(type), nullptr) << type;
    EXPECT_EQ(std_group(type)->get_mux(0, 0)->get_size(), width) << type;
  }
  EXPECT_EQ(std_group(1598, 3)->get_mux(0, 0)->get_size(), 2u);
  EXPECT_EQ(std_group(1600, 5)->get_mux(0, 0)->get_size(), 28u);
  EXPECT_EQ(std_group(1602, 2)->get_mux(0, 0)->get_size(), 4u);
  EXPECT_EQ(std_group(1597)->get_mux(0, 0)->get_size(), 72u);
  EXPECT_EQ(std_group(1860)->get_mux(0, 0)->get_size(), 2u);
}

TEST_F(PeltraHssiHipTest, CodesAndDefaults) {
  build();
  auto codes = [&](int type, int index = -1) { return mux_values(std_group(type, index)->get_aux_mux(0)); };
  EXPECT_EQ(codes(1465), (std::vector<int>{14, 15, 0, 1, 4, 5, 6, 7}));
  EXPECT_EQ(codes(1481), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(codes(1484), (std::vector<int>{9, 53, 53, 53, 54, 36, 37, 53}));
  EXPECT_EQ(codes(1520), (std::vector<int>{0, 1, 2, 3, 6, 7, 14, 15}));
  EXPECT_EQ(codes(1558), (std::vector<int>{0, 1, 3}));
  for (int index = 0; index <= 2; ++index) EXPECT_EQ(codes(1602, index), (std::vector<int>{1, 1}));
  EXPECT_EQ(codes(1860), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(codes(1861), (std::vector<int>{0, 2, 3}));

  // Ten defaults, each right after its group: the eight plain ones of 1, the bias ones of 2.
  std::vector<std::pair<int, int>> defaults;
  for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups()) {
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
    ASSERT_NE(setting, nullptr);
    ASSERT_NE(setting->get_group()->cast_to_cerberus(), nullptr);
    defaults.emplace_back(static_cast<int>(setting->get_group()->get_type()), setting->get_setting());
  }
  EXPECT_EQ(defaults, (std::vector<std::pair<int, int>>{{1467, 1},
                                                        {1468, 1},
                                                        {1521, 1},
                                                        {1524, 1},
                                                        {1526, 1},
                                                        {1528, 1},
                                                        {1543, 1},
                                                        {1549, 1},
                                                        {1860, 2},
                                                        {1861, 2}}));
  // The quad-side wrappers hang on the member links.
  const ASMDB_ARCH_GROUP_CERBERUS* up =
      fabgen_find_arch_group_base(m_die.get(), GT(1373), -1, BT(227))->cast_to_cerberus();
  const ASMDB_ARCH_GROUP_CERBERUS* down =
      fabgen_find_arch_group_base(m_die.get(), GT(1861), -1, BT(227))->cast_to_cerberus();
  ASSERT_TRUE(up != nullptr && down != nullptr);
  EXPECT_EQ(up->get_first_labeled_mux(), m_builder->m_pcie_hip_to_pma_quad_up);
  EXPECT_EQ(down->get_first_labeled_mux(), m_builder->m_pcie_hip_to_pma_quad_dn);
}

TEST_F(PeltraHssiHipTest, TraceLines) {
  build();
  const TEXTS lines = lines_of(log());
  ASSERT_EQ(lines.size(), 73u);
  EXPECT_EQ(lines.back(), "");
  EXPECT_EQ(TEXTS(lines.begin(), lines.begin() + 6),
            (TEXTS{"VH_HIP_ENUM_PCIE_MODE", "VH_HIP_ENUM_CORE_CLK_SOURCE", "VH_HIP_ENUM_PCIE_MODE",
                   "VH_HIP_ENUM_COMPLETION_TIMEOUT", "VH_HIP_ENUM_BAR_IO_WINDOW_SIZE", "VH_HIP_BITVEC_VC_ENABLE 0"}));
  EXPECT_EQ(lines[5 + 7 + 7], "VH_HIP_BITVEC_LANE_MASK 7");
  EXPECT_EQ(lines[5 + 38], "VH_HIP_BAR_64BIT_MEM_SPACE 0");
  EXPECT_EQ(TEXTS(lines.begin() + 43 + 20, lines.end()),
            (TEXTS{"VH_HIP_BAR_64BIT_MEM_SPACE 5", "VH_HIP_BAR_IO_SPACE 5", "VH_HIP_BAR_PREFETCHABLE 5",
                   "VH_HIP_BAR_SIZE_MASK 5", "VH_HIP_CLOCK_STEALING", "VH_HIP_PWRDWN_N", "VH_HIP_WRPBCK",
                   "VH_HIP_BIAS_CT", "VH_HIP_MRAM_BIAS_CT", ""}));
}

// Every group of the table, in creation order, read back as tabled: kind, flag or width,
// number of settings, index and the container it sits in.
TEST_F(PeltraHssiHipTest, EveryGroupRowAsTabled) {
  build();
  ASSERT_TRUE(report_texts().empty());
  struct ROW {
    int type;
    char kind;  // 'D' dumb, 'E' encoded, 'M' mapped, 'B' bank
    int width;  // dumb: the flag; otherwise the bits
  };
  // The plain rows, ascending; 1592 is made once per index.
  const std::vector<ROW> plain = {
      {1464, 'D', 1},  {1466, 'D', 0},  {1467, 'D', 1},  {1468, 'D', 1},  {1469, 'D', 1},  {1470, 'E', 4},
      {1471, 'D', 1},  {1472, 'D', 1},  {1473, 'D', 1},  {1475, 'D', 1},  {1476, 'D', 1},  {1477, 'E', 8},
      {1478, 'E', 5},  {1479, 'D', 1},  {1480, 'E', 3},  {1482, 'D', 1},  {1483, 'D', 1},  {1485, 'D', 1},
      {1486, 'D', 1},  {1487, 'D', 1},  {1488, 'E', 16}, {1489, 'E', 16}, {1490, 'E', 8},  {1491, 'E', 24},
      {1492, 'E', 16}, {1493, 'E', 16}, {1494, 'D', 1},  {1495, 'E', 3},  {1496, 'D', 1},  {1497, 'D', 1},
      {1499, 'D', 1},  {1500, 'E', 3},  {1501, 'E', 4},  {1503, 'E', 3},  {1504, 'D', 1},  {1505, 'D', 1},
      {1506, 'D', 1},  {1507, 'E', 3},  {1508, 'E', 3},  {1509, 'E', 3},  {1510, 'E', 2},  {1511, 'E', 6},
      {1512, 'D', 1},  {1513, 'E', 3},  {1514, 'E', 3},  {1516, 'E', 8},  {1517, 'E', 13}, {1518, 'E', 8},
      {1519, 'E', 8},  {1521, 'D', 1},  {1522, 'D', 1},  {1523, 'D', 1},  {1524, 'D', 1},  {1525, 'E', 3},
      {1526, 'D', 1},  {1527, 'D', 1},  {1528, 'D', 1},  {1529, 'D', 1},  {1530, 'E', 11}, {1531, 'E', 3},
      {1532, 'E', 29}, {1533, 'E', 3},  {1534, 'E', 29}, {1535, 'D', 1},  {1536, 'D', 1},  {1537, 'E', 16},
      {1538, 'E', 16}, {1539, 'E', 4},  {1540, 'E', 8},  {1541, 'E', 8},  {1542, 'D', 1},  {1543, 'D', 1},
      {1544, 'E', 3},  {1545, 'E', 3},  {1546, 'D', 1},  {1547, 'D', 1},  {1548, 'D', 1},  {1549, 'D', 1},
      {1550, 'D', 1},  {1551, 'D', 1},  {1552, 'E', 4},  {1553, 'E', 4},  {1554, 'E', 5},  {1555, 'E', 5},
      {1556, 'D', 1},  {1557, 'E', 32}, {1559, 'E', 2},  {1560, 'E', 4},  {1561, 'E', 4},  {1562, 'E', 8},
      {1563, 'E', 4},  {1564, 'E', 8},  {1565, 'E', 20}, {1566, 'E', 11}, {1567, 'E', 11}, {1568, 'E', 5},
      {1569, 'E', 5},  {1570, 'E', 8},  {1571, 'E', 8},  {1572, 'E', 12}, {1573, 'E', 8},  {1574, 'E', 8},
      {1575, 'E', 8},  {1576, 'E', 12}, {1577, 'E', 8},  {1578, 'E', 12}, {1579, 'E', 8},  {1580, 'E', 8},
      {1581, 'E', 8},  {1582, 'E', 12}, {1583, 'E', 11}, {1584, 'E', 11}, {1585, 'E', 11}, {1586, 'E', 11},
      {1587, 'E', 11}, {1588, 'E', 11}, {1589, 'E', 11}, {1590, 'E', 11}, {1591, 'E', 11}, {1593, 'E', 5},
      {1594, 'E', 5},  {1595, 'E', 8}};
  std::vector<std::string> expected;
  auto add = [&](int type, int index, char kind, int width, int values = 0, int container = 230) {
    expected.push_back(std::to_string(type) + ":" + std::to_string(index) + " " + kind + std::to_string(width) + "/" +
                       std::to_string(values) + " in " + std::to_string(container));
  };
  for (const ROW& r : plain) {
    add(r.type, -1, r.kind, r.width);
    if (r.type == 1591)
      for (int index = 0; index <= 74; ++index) add(1592, index, 'D', 1);
  }
  add(1465, -1, 'M', 4, 8);
  add(1481, -1, 'M', 2, 3);
  add(1484, -1, 'M', 6, 8);
  add(1520, -1, 'M', 4, 8);
  add(1558, -1, 'M', 2, 3);
  for (const auto& [type, last] :
       std::vector<std::pair<int, int>>{{1463, 6}, {1474, 7}, {1498, 4}, {1502, 7}, {1515, 6}, {1596, 2}})
    for (int index = 0; index <= last; ++index) add(type, index, 'D', 1);
  for (int bar = 0; bar <= 5; ++bar) {
    add(1598, bar, 'E', 2);
    add(1599, bar, 'D', 1);
    add(1601, bar, 'D', 1);
    add(1600, bar, 'E', 28);
  }
  add(1597, -1, 'B', 72);
  for (int index = 0; index <= 2; ++index) add(1602, index, 'M', 4, 2);
  add(1858, -1, 'D', 1, 0, 256);
  add(1373, -1, 'D', 1, 0, 256);
  add(1860, -1, 'M', 2, 3, 256);
  add(1861, -1, 'M', 2, 3, 256);

  std::vector<std::string> got;
  for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
    const ASMDB_ARCH_GROUP_CERBERUS* wrapper = m_die->get_arch_group(g)->cast_to_cerberus();
    ASSERT_NE(wrapper, nullptr);
    ASSERT_EQ(static_cast<int>(wrapper->get_block_type()), 227);
    const ASMDB_ARCH_GROUP_BASE* inner = wrapper->get_arch_group();
    EXPECT_EQ(inner->get_index(), wrapper->get_index());
    char kind = 'D';
    int width = 0, values = 0;
    if (inner->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB) {
      const auto* dumb = static_cast<const ASMDB_ARCH_GROUP_DUMB*>(inner);
      EXPECT_EQ(dumb->get_count(), 1u);
      width = dumb->get_flag() ? 1 : 0;
    } else {
      ASSERT_EQ(inner->get_kind(), ASMDB_ARCH_GROUP_KIND_STD);
      const auto* muxed = static_cast<const ASMDB_ARCH_GROUP_STD*>(inner);
      EXPECT_EQ(muxed->get_num_instances(), 1u);
      EXPECT_EQ(muxed->get_num_mux_slots(), 1u);
      const ASMDB_MUX* mux = muxed->get_mux(0, 0);
      ASSERT_NE(mux, nullptr);
      width = static_cast<int>(mux->get_size());
      switch (mux->get_kind()) {
        case ASMDB_MUX_KIND_ENCODED:
          kind = 'E';
          break;
        case ASMDB_MUX_KIND_MAPPED_ENCODED:
          kind = 'M';
          break;
        case ASMDB_MUX_KIND_ENCODED_BANK:
          kind = 'B';
          EXPECT_EQ(static_cast<const ASMDB_ENCODED_BANK_MUX*>(mux)->get_num_banks(), 24u);
          EXPECT_EQ(static_cast<const ASMDB_ENCODED_BANK_MUX*>(mux)->get_width(), 3u);
          break;
        default:
          kind = '?';
      }
      if (muxed->get_aux_mux(0) != nullptr) values = static_cast<int>(muxed->get_aux_mux(0)->get_size());
    }
    got.push_back(std::to_string(static_cast<int>(wrapper->get_type())) + ":" + std::to_string(wrapper->get_index()) +
                  " " + kind + std::to_string(width) + "/" + std::to_string(values) + " in " +
                  std::to_string(static_cast<int>(inner->get_block_type())));
  }
  EXPECT_EQ(got, expected);
}

// ================================================================ bits

// Every CSR number and every address bit once: each bit of the 268 LC-tank groups is set,
// each by its own line, and five default-bit rules are made.
TEST_F(PeltraHssiHipTest, EveryCsrBitPlacedOnce) {
  build();
  ASSERT_EQ(m_builder->get_hssi_index(kTank, BT(227), -1), 0);
  MSG_INTERNAL_ERROR::clear_reports();
  for (int i = 0; i <= 1685; ++i) EXPECT_TRUE(hip_bit("CSR_HIP_IN" + std::to_string(i), 100000 + i));
  for (int i = 0; i <= 4; ++i) {
    EXPECT_TRUE(hip_bit("HIP_PORT_ADDR" + std::to_string(i), 200000 + i));
    EXPECT_TRUE(hip_bit("HIP_DEV_ADDR" + std::to_string(i), 200010 + i));
  }
  for (int i = 0; i <= 7; ++i) EXPECT_TRUE(hip_bit("HIP_BASE_ADDR" + std::to_string(i), 200020 + i));
  EXPECT_TRUE(report_texts().empty());
  const auto bits = placed();
  std::set<int> addresses;
  for (const auto& [key, address] : bits) {
    EXPECT_NE(address, -1) << std::get<0>(key) << " " << std::get<1>(key) << " " << std::get<2>(key);
    EXPECT_TRUE(addresses.insert(address).second) << address;
  }
  EXPECT_EQ(bits.size(), addresses.size());
  EXPECT_EQ(default_bit_rules(), 5u);
  std::set<int> rules;
  for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups())
    if (const auto* calc = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(d)) {
      rules.insert(calc->get_address());
      ASSERT_NE(calc->get_block_info(), nullptr);
      EXPECT_EQ(static_cast<int>(calc->get_block_info()->get_block_type()), 230);
    }
  EXPECT_EQ(rules, (std::set<int>{100280, 100353, 101632, 101648, 101664}));
}

TEST_F(PeltraHssiHipTest, DispatchBoundsAndSpotChecks) {
  build();
  struct CASE {
    const char* name;
    bool taken;
    int type;  // 0: nothing placed
    int index;
    int bit;
    const char* report;
  };
  const std::vector<CASE> cases = {
      {"HIP_PORT_ADDR4", true, 1594, -1, 4, nullptr},
      {"HIP_PORT_ADDR5", true, 0, 0, 0, "Unexpected HIP_PORT_ADDR index"},
      {"HIP_DEV_ADDR5", true, 0, 0, 0, "Unexpected HIP_DEV_ADDR index"},
      {"HIP_BASE_ADDR7", true, 1595, -1, 7, nullptr},
      {"HIP_BASE_ADDR8", true, 0, 0, 0, "Unexpected HIP_BASE_ADDR index"},
      {"HIP_DEV_ADDR_CSR_HIP_IN2", true, 1593, -1, 2, nullptr},  // the address tests come first
      {"HIP_WRPBCKSELIN3", true, 0, 0, 0, nullptr},
      {"HIP_OTHER1", false, 0, 0, 0, nullptr},
      {"CSR_HIP_IN0", true, 0, 0, 0, nullptr},
      {"CSR_HIP_IN1", true, 1463, 0, 0, nullptr},
      {"CSR_HIP_IN7", true, 1463, 6, 0, nullptr},
      {"CSR_HIP_IN90", true, 1602, 0, 0, nullptr},
      {"CSR_HIP_IN104", true, 1602, 2, 3, nullptr},
      {"CSR_HIP_IN344", true, 1523, -1, 0, nullptr},
      {"CSR_HIP_IN345", true, 1522, -1, 0, nullptr},
      {"CSR_HIP_IN373", true, 1532, -1, 0, nullptr},
      {"CSR_HIP_IN512", true, 1599, 0, 0, nullptr},
      {"CSR_HIP_IN703", true, 1600, 5, 27, nullptr},
      {"CSR_HIP_IN735", true, 1557, -1, 31, nullptr},
      {"CSR_HIP_IN1586", true, 1596, 2, 0, nullptr},
      {"CSR_HIP_IN1587", true, 1597, -1, 36, nullptr},
      {"CSR_HIP_IN1640", true, 1597, -1, 51, nullptr},
      {"CSR_HIP_IN_RESERVED8", true, 1597, -1, 51, nullptr},
      {"CSR_HIP_IN1678", true, 1597, -1, 35, nullptr},
      {"CSR_HIP_IN1685", true, 1484, -1, 5, nullptr},
      {"CSR_HIP_IN_RESERVED53", true, 1484, -1, 5, nullptr},
      {"CSR_HIP_IN_RESERVED54", true, 0, 0, 0, nullptr},
      {"CSR_HIP_IN1686", true, 0, 0, 0, nullptr},
      {"CSR_HIP_IN_RESERVED99999999999", true, 0, 0, 0, nullptr},  // past the map, however large
  };
  for (const CASE& c : cases) {
    build();
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(hip_bit(c.name, 777), c.taken) << c.name;
    EXPECT_EQ(report_texts(), c.report == nullptr ? TEXTS{} : TEXTS{c.report}) << c.name;
    std::vector<std::tuple<int, int, int>> set;
    for (const auto& [key, address] : placed())
      if (address == 777) set.push_back(key);
    const std::vector<std::tuple<int, int, int>> expected =
        c.type == 0 ? std::vector<std::tuple<int, int, int>>{}
                    : std::vector<std::tuple<int, int, int>>{{c.type, c.index, c.bit}};
    EXPECT_EQ(set, expected) << c.name;
    EXPECT_EQ(default_bit_rules(), 0u) << c.name;
  }
  for (const char* name :
       {"CSR_HIP_IN280", "CSR_HIP_IN353", "CSR_HIP_IN_RESERVED0", "CSR_HIP_IN_RESERVED16", "CSR_HIP_IN_RESERVED32"}) {
    build();
    EXPECT_TRUE(hip_bit(name, 55)) << name;
    EXPECT_EQ(default_bit_rules(), 1u) << name;
    for (const auto& [key, address] : placed()) EXPECT_NE(address, 55) << name;
  }
}

// Where each CSR number lands, transcribed run by run: a dumb or std bit of a group at its
// index and position, a default-bit rule of the LC tank, or nothing. Every number 0 to 1685
// is read once on one die, each at its own address; then the reserved numbers on another.
std::vector<CSR_LANDING> csr_landings() {
  // clang-format off
  const CSR_RUN runs[] = {
    {1, 7, 'D', 1463, kRun, 0},
    {9, 9, 'D', 1464, -1, 0},
    {12, 15, 'S', 1465, -1, kRun},
    {23, 23, 'D', 1466, -1, 0},
    {24, 24, 'D', 1467, -1, 0},
    {26, 26, 'D', 1468, -1, 0},
    {27, 27, 'D', 1469, -1, 0},
    {28, 31, 'S', 1470, -1, kRun},
    {32, 32, 'D', 1471, -1, 0},
    {33, 33, 'D', 1472, -1, 0},
    {34, 34, 'D', 1473, -1, 0},
    {35, 42, 'D', 1474, kRun, 0},
    {43, 43, 'D', 1475, -1, 0},
    {48, 48, 'D', 1476, -1, 0},
    {64, 71, 'S', 1477, -1, kRun},
    {75, 79, 'S', 1478, -1, kRun},
    {80, 80, 'D', 1479, -1, 0},
    {81, 83, 'S', 1480, -1, kRun},
    {84, 85, 'S', 1481, -1, kRun},
    {86, 86, 'D', 1482, -1, 0},
    {87, 87, 'D', 1483, -1, 0},
    {90, 90, 'S', 1602, 0, 0},
    {91, 91, 'S', 1602, 0, 1},
    {92, 92, 'S', 1602, 1, 0},
    {93, 93, 'S', 1602, 1, 1},
    {94, 94, 'S', 1602, 2, 0},
    {95, 95, 'S', 1602, 2, 1},
    {96, 96, 'D', 1485, -1, 0},
    {97, 97, 'D', 1486, -1, 0},
    {98, 98, 'D', 1487, -1, 0},
    {99, 99, 'S', 1602, 0, 2},
    {100, 100, 'S', 1602, 0, 3},
    {101, 101, 'S', 1602, 1, 2},
    {102, 102, 'S', 1602, 1, 3},
    {103, 103, 'S', 1602, 2, 2},
    {104, 104, 'S', 1602, 2, 3},
    {108, 111, 'S', 1552, -1, kRun},
    {112, 115, 'S', 1553, -1, kRun},
    {116, 120, 'S', 1554, -1, kRun},
    {121, 125, 'S', 1555, -1, kRun},
    {126, 126, 'D', 1556, -1, 0},
    {128, 143, 'S', 1488, -1, kRun},
    {144, 159, 'S', 1489, -1, kRun},
    {160, 167, 'S', 1490, -1, kRun},
    {168, 191, 'S', 1491, -1, kRun},
    {192, 207, 'S', 1492, -1, kRun},
    {208, 223, 'S', 1493, -1, kRun},
    {224, 224, 'D', 1494, -1, 0},
    {230, 232, 'S', 1495, -1, kRun},
    {233, 233, 'D', 1496, -1, 0},
    {234, 234, 'D', 1497, -1, 0},
    {235, 239, 'D', 1498, kRun, 0},
    {240, 240, 'D', 1499, -1, 0},
    {241, 243, 'S', 1500, -1, kRun},
    {244, 247, 'S', 1501, -1, kRun},
    {248, 255, 'D', 1502, kRun, 0},
    {256, 258, 'S', 1503, -1, kRun},
    {259, 259, 'D', 1504, -1, 0},
    {260, 260, 'D', 1505, -1, 0},
    {261, 261, 'D', 1506, -1, 0},
    {262, 264, 'S', 1507, -1, kRun},
    {265, 267, 'S', 1508, -1, kRun},
    {268, 270, 'S', 1509, -1, kRun},
    {272, 273, 'S', 1510, -1, kRun},
    {274, 279, 'S', 1511, -1, kRun},
    {280, 280, 'R', 0, 0, 0},
    {281, 281, 'D', 1512, -1, 0},
    {282, 284, 'S', 1513, -1, kRun},
    {285, 287, 'S', 1514, -1, kRun},
    {288, 294, 'D', 1515, kRun, 0},
    {298, 305, 'S', 1516, -1, kRun},
    {307, 319, 'S', 1517, -1, kRun},
    {320, 327, 'S', 1518, -1, kRun},
    {328, 335, 'S', 1519, -1, kRun},
    {336, 339, 'S', 1520, -1, kRun},
    {340, 340, 'D', 1521, -1, 0},
    {344, 344, 'D', 1523, -1, 0},
    {345, 345, 'D', 1522, -1, 0},
    {346, 346, 'D', 1524, -1, 0},
    {347, 349, 'S', 1525, -1, kRun},
    {350, 350, 'D', 1526, -1, 0},
    {351, 351, 'D', 1527, -1, 0},
    {352, 352, 'D', 1528, -1, 0},
    {353, 353, 'R', 0, 0, 0},
    {358, 358, 'D', 1529, -1, 0},
    {359, 369, 'S', 1530, -1, kRun},
    {370, 372, 'S', 1531, -1, kRun},
    {373, 401, 'S', 1532, -1, kRun},
    {402, 404, 'S', 1533, -1, kRun},
    {405, 433, 'S', 1534, -1, kRun},
    {434, 434, 'D', 1535, -1, 0},
    {435, 435, 'D', 1536, -1, 0},
    {436, 451, 'S', 1537, -1, kRun},
    {452, 467, 'S', 1538, -1, kRun},
    {468, 471, 'S', 1539, -1, kRun},
    {472, 479, 'S', 1540, -1, kRun},
    {480, 487, 'S', 1541, -1, kRun},
    {488, 488, 'D', 1542, -1, 0},
    {490, 490, 'D', 1543, -1, 0},
    {493, 495, 'S', 1544, -1, kRun},
    {496, 498, 'S', 1545, -1, kRun},
    {499, 499, 'D', 1546, -1, 0},
    {500, 500, 'D', 1547, -1, 0},
    {704, 735, 'S', 1557, -1, kRun},
    {736, 737, 'S', 1558, -1, kRun},
    {738, 739, 'S', 1559, -1, kRun},
    {788, 791, 'S', 1560, -1, kRun},
    {792, 795, 'S', 1561, -1, kRun},
    {796, 803, 'S', 1562, -1, kRun},
    {805, 808, 'S', 1563, -1, kRun},
    {809, 816, 'S', 1564, -1, kRun},
    {817, 836, 'S', 1565, -1, kRun},
    {837, 847, 'S', 1566, -1, kRun},
    {848, 858, 'S', 1567, -1, kRun},
    {859, 863, 'S', 1568, -1, kRun},
    {864, 868, 'S', 1569, -1, kRun},
    {872, 879, 'S', 1570, -1, kRun},
    {880, 887, 'S', 1571, -1, kRun},
    {888, 899, 'S', 1572, -1, kRun},
    {900, 907, 'S', 1573, -1, kRun},
    {908, 915, 'S', 1574, -1, kRun},
    {916, 923, 'S', 1575, -1, kRun},
    {924, 935, 'S', 1576, -1, kRun},
    {944, 951, 'S', 1577, -1, kRun},
    {952, 963, 'S', 1578, -1, kRun},
    {964, 971, 'S', 1579, -1, kRun},
    {972, 979, 'S', 1580, -1, kRun},
    {980, 987, 'S', 1581, -1, kRun},
    {988, 999, 'S', 1582, -1, kRun},
    {1392, 1402, 'S', 1591, -1, kRun},
    {1404, 1404, 'D', 1548, -1, 0},
    {1405, 1405, 'D', 1549, -1, 0},
    {1406, 1406, 'D', 1550, -1, 0},
    {1407, 1407, 'D', 1551, -1, 0},
    {1408, 1418, 'S', 1583, -1, kRun},
    {1419, 1429, 'S', 1584, -1, kRun},
    {1430, 1440, 'S', 1585, -1, kRun},
    {1441, 1451, 'S', 1586, -1, kRun},
    {1456, 1466, 'S', 1587, -1, kRun},
    {1467, 1477, 'S', 1588, -1, kRun},
    {1478, 1488, 'S', 1589, -1, kRun},
    {1489, 1499, 'S', 1590, -1, kRun},
    {1504, 1578, 'D', 1592, kRun, 0},
    {1680, 1685, 'S', 1484, -1, kRun},
  };
  // The reserved block's bank-mux positions, by offset 3 to 14 and block start.
  const int bank[12][6] = {
      {36, 37, 38, 0, 1, 2},    {39, 40, 41, 3, 4, 5},    {42, 43, 44, 6, 7, 8},    {45, 46, 47, 9, 10, 11},
      {12, 13, 14, 48, 49, 50}, {15, 16, 17, 51, 52, 53}, {18, 19, 20, 54, 55, 56}, {21, 22, 23, 57, 58, 59},
      {24, 25, 26, 60, 61, 62}, {63, 64, 65, 27, 28, 29}, {66, 67, 68, 30, 31, 32}, {69, 70, 71, 33, 34, 35},
  };
  // clang-format on
  std::vector<CSR_LANDING> out = expand_runs(runs, 1686);
  add_bars(out);
  // The reserved block: six blocks of 16.
  for (int block = 0; block < 6; ++block) {
    const int start = 1584 + 16 * block;
    for (int offset = 0; offset < 16; ++offset) out[start + offset] = {0, 0, 0, 0};
    if (block >= 3) out[start] = {'R', 0, 0, 0};
    if (block < 3) out[start + 2] = {'D', 1596, block == 0 ? 2 : block - 1, 0};
    for (int offset = 3; offset <= 14; ++offset) out[start + offset] = {'S', 1597, -1, bank[offset - 3][block]};
  }
  return out;
}

TEST_F(PeltraHssiHipTest, EveryCsrNumberLandsOnItsGroup) {
  const std::vector<CSR_LANDING> expected = csr_landings();
  const CSR_LANDING nothing = kNothing;
  // What one die holds at address base + n after the lines were read.
  auto landings = [&](int base, int count) {
    std::vector<CSR_LANDING> out(count, kNothing);
    for (const auto& [key, address] : placed()) {
      if (address < base || address >= base + count) continue;
      const auto [type, index, bit] = key;
      CSR_LANDING& l = out[address - base];
      EXPECT_EQ(l.kind, 0) << address - base << " placed twice";
      l = {dumb_group(type, index) != nullptr ? 'D' : 'S', type, index, bit};
    }
    for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups())
      if (const auto* calc = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(d)) {
        const int n = calc->get_address() - base;
        EXPECT_TRUE(n >= 0 && n < count) << calc->get_address();
        if (n < 0 || n >= count) continue;
        EXPECT_EQ(out[n].kind, 0) << n << " placed twice";
        out[n] = {'R', 0, 0, 0};
      }
    return out;
  };
  build();
  MSG_INTERNAL_ERROR::clear_reports();
  for (int i = 0; i <= 1686; ++i) EXPECT_TRUE(hip_bit("CSR_HIP_IN" + std::to_string(i), 100000 + i));
  EXPECT_TRUE(report_texts().empty());
  const std::vector<CSR_LANDING> got = landings(100000, 1687);
  for (int i = 0; i <= 1686; ++i) EXPECT_EQ(got[i], i <= 1685 ? expected[i] : nothing) << "CSR_HIP_IN" << i;

  // The reserved numbers n are 1632 + n; 54 is past the map.
  build();
  MSG_INTERNAL_ERROR::clear_reports();
  for (int n = 0; n <= 54; ++n) EXPECT_TRUE(hip_bit("CSR_HIP_IN_RESERVED" + std::to_string(n), 300000 + n));
  EXPECT_TRUE(report_texts().empty());
  const std::vector<CSR_LANDING> reserved = landings(300000, 55);
  for (int n = 0; n <= 54; ++n)
    EXPECT_EQ(reserved[n], n <= 53 ? expected[1632 + n] : nothing) << "CSR_HIP_IN_RESERVED" << n;
}

}  // namespace
