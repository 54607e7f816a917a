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
#include "mem_export.h"
#include "test_support.h"

namespace {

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

}  // namespace
