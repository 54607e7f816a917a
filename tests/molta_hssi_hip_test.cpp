// The MOLTA PCIe hard IP on hand-built dies: its arch groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fabgen3_molta_hssi.h"
#include "fabgen_device.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_DIRT_TYPE DT(int t) { return static_cast<ASMDB_DIRT_TYPE>(t); }
const char* const PATH = "tests/molta_hssi_hip_test";

using BUILDER = FABGEN3_MOLTA_HSSI_BUILDER;

// A coordinate-map record: icd index, index text and software location.
struct RECORD {
  int icd;
  const char* text;
  int x, y;
};

ASMDB_DIRT_INNER* coord_map_block(const char* block_name, const std::vector<RECORD>& records) {
  auto integer = [](int type, int value) {
    ASMDB_DIRT_INTEGER* node = MEM_NEW("TEST", PATH, ASMDB_DIRT_INTEGER, DT(type));
    node->add_value(static_cast<unsigned>(value));
    return node;
  };
  ASMDB_DIRT_INNER* block = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(1));
  block->add_child(MEM_NEW("TEST", PATH, ASMDB_DIRT_STRING, DT(32), block_name));
  ASMDB_DIRT_INNER* list = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(40));
  for (const RECORD& r : records) {
    ASMDB_DIRT_INNER* e = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(2));
    e->add_child(integer(41, r.x));
    e->add_child(integer(42, r.y));
    e->add_child(integer(43, 0));
    e->add_child(integer(48, r.icd));
    e->add_child(MEM_NEW("TEST", PATH, ASMDB_DIRT_STRING, DT(49), r.text));
    list->add_child(e);
  }
  block->add_child(list);
  return block;
}

// A written position of a hard-IP group: type, group index, instance, bit (-1: a DUMB bit).
using POSITION = std::tuple<int, int, unsigned, int>;

class MoltaHssiHipTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 10);
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, 2);
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  }
  // `hips` hard IPs "H0", "H1", ... (icd 10, 11, ...) at x 2, y 0, 10, ...; two LC blocks
  // "LC0" (icd 7) and "LC1" (icd 8). The text "GHOST" (icd 19) is a hard-IP record with no
  // hard IP at its place.
  void make(int hips) {
    std::vector<RECORD> records;
    for (int i = 0; i < hips; ++i) {
      m_device->basic_info.add_element(static_cast<DEV_ELEMENT_ENUM>(695));
      ASSERT_TRUE(m_device->die_info.add_instance(
          static_cast<DEV_ELEMENT_ENUM>(695), DEV_STANDIN_DIE_INFO::INSTANCE{300u + i, 2, 10 * i, 0, {{0, 1}}, {}}));
      records.push_back({10 + i, kHipTexts[i], 2, 10 * i});
    }
    records.push_back({19, "GHOST", 3, 3});
    ASMDB_DIRT_INNER* map = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(40));
    map->add_child(coord_map_block("PCIE_HIP", records));
    map->add_child(coord_map_block("LC", {{7, "LC0", 5, 0}, {8, "LC1", 5, 10}}));
    m_device->dirt->add_child(map);
    m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  void build() {
    m_builder->build_hssi_hip_groups(m_die.get());
    m_groups = m_die->get_num_arch_groups();
  }
  // Reads "$CFF" lines with the hard-IP reader; its result and the prefix it stops at.
  std::pair<bool, std::string> read(const std::string& lines) {
    m_file = rba_text("$CFF\n" + lines);
    m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&m_device->basic_info, &m_device->die_info, 0, 0, 0);
    EXPECT_TRUE(m_parser->read_section_name(*m_file));
    EXPECT_TRUE(m_parser->read_rba_cff_prefix(*m_file));
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    const bool result = m_builder->read_rba_cff_hip(*m_file, m_parser.get(), m_die.get());
    return {result, m_parser->get_prefix()};
  }
  static std::string line(int address, const std::string& name, const std::string& index_text,
                          const char* kind = "H_CFF_HIP_LC") {
    return std::string(kind) + " 0 0 0 0 0 " + std::to_string(address) + " " + name + " " + index_text + "\n";
  }
  // Every written position of the hard-IP groups, with its address.
  std::map<POSITION, int> written() const {
    std::map<POSITION, int> out;
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
      const int type = group->get_type(), index = group->get_index();
      if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
        for (unsigned i = 0; i < dumb->get_count(); ++i)
          if (dumb->get_bit_value(i) != -1) out[POSITION(type, index, i, -1)] = dumb->get_bit_value(i);
      } else if (ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std()) {
        for (unsigned i = 0; i < std_group->get_num_instances(); ++i) {
          const ASMDB_MUX* mux = std_group->get_mux(i, 0);
          for (unsigned b = 0; b < mux->get_size(); ++b)
            if (mux->get_bit_value(b) != -1) out[POSITION(type, index, i, static_cast<int>(b))] = mux->get_bit_value(b);
        }
      }
    }
    return out;
  }

  static constexpr const char* kHipTexts[] = {"H0", "H1", "H2"};
  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<ASMDB_DIE, OBJECT_DELETER> m_die;
  std::unique_ptr<BUILDER> m_builder;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
  unsigned m_groups = 0;
};

// ---------------------------------------------------------------- groups

TEST_F(MoltaHssiHipTest, GroupCensusForZeroOneAndTwoHardIps) {
  for (int hips : {0, 1, 2}) {
    SCOPED_TRACE(hips);
    m_builder.reset();
    SetUp();
    make(hips);
    build();
    EXPECT_TRUE(log().empty()) << "no progress line";
    EXPECT_TRUE(report_texts().empty());
    ASSERT_EQ(m_die->get_num_arch_groups(), 268u);
    EXPECT_EQ(m_die->get_num_local_arch_groups(), 0u);
    EXPECT_TRUE(m_die->get_local_default_groups().empty());

    std::map<int, std::vector<int>> indexes;  // type -> indexes in creation order
    unsigned dumb = 0, encoded = 0, mapped = 0, bank = 0;
    for (unsigned g = 0; g < 268; ++g) {
      ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
      EXPECT_EQ(group->get_block_type(), BT(227));
      indexes[group->get_type()].push_back(group->get_index());
      if (ASMDB_ARCH_GROUP_DUMB* d = group->cast_to_dumb()) {
        ++dumb;
        EXPECT_EQ(d->get_count(), static_cast<unsigned>(hips));
        EXPECT_EQ(d->get_flag(), group->get_type() != 1466) << group->get_type();
        continue;
      }
      ASMDB_ARCH_GROUP_STD* s = group->cast_to_std();
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->get_num_instances(), static_cast<unsigned>(hips));
      EXPECT_EQ(s->get_num_mux_slots(), 1u);
      if (hips == 0) continue;
      switch (s->get_mux(0, 0)->get_kind()) {
        case ASMDB_MUX_KIND_ENCODED:
          ++encoded;
          EXPECT_EQ(s->get_aux_mux(0), nullptr);
          break;
        case ASMDB_MUX_KIND_MAPPED_ENCODED:
          ++mapped;
          break;
        case ASMDB_MUX_KIND_ENCODED_BANK:
          ++bank;
          break;
        default:
          ADD_FAILURE() << group->get_type();
      }
    }
    EXPECT_EQ(dumb, 168u);
    if (hips > 0) {
      EXPECT_EQ(std::make_tuple(encoded, mapped, bank), std::make_tuple(91u, 8u, 1u));
    }

    // Types 1463 to 1602 with no gap; the indexed families with exactly their indexes.
    ASSERT_EQ(indexes.size(), 140u);
    EXPECT_EQ(indexes.begin()->first, 1463);
    EXPECT_EQ(indexes.rbegin()->first, 1602);
    const std::map<int, int> families = {{1592, 75}, {1463, 7}, {1474, 8}, {1498, 5}, {1502, 8}, {1515, 7},
                                         {1596, 3},  {1598, 6}, {1599, 6}, {1600, 6}, {1601, 6}, {1602, 3}};
    for (const auto& entry : indexes) {
      const auto family = families.find(entry.first);
      std::vector<int> expected(family == families.end() ? 1 : family->second);
      for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i] = family == families.end() ? -1 : static_cast<int>(i);
      EXPECT_EQ(entry.second, expected) << entry.first;
    }

    // The eight defaults, setting 1, in order.
    std::vector<int> defaults;
    for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups()) {
      const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
      ASSERT_NE(setting, nullptr);
      EXPECT_EQ(setting->get_setting(), 1);
      defaults.push_back(setting->get_group()->get_type());
    }
    EXPECT_EQ(defaults, (std::vector<int>{1467, 1468, 1521, 1524, 1526, 1528, 1543, 1549}));
  }
}

TEST_F(MoltaHssiHipTest, GroupShapesOrderAndDefaultPlacement) {
  make(2);
  build();
  std::vector<std::pair<int, int>> order;
  for (unsigned g = 0; g < m_groups; ++g)
    order.emplace_back(m_die->get_arch_group(g)->get_type(), m_die->get_arch_group(g)->get_index());
  auto at = [&](int type, int index) {
    return std::find(order.begin(), order.end(), std::make_pair(type, index)) - order.begin();
  };
  EXPECT_EQ(order.front(), std::make_pair(1464, -1));
  EXPECT_EQ(order.back(), std::make_pair(1602, 2));
  EXPECT_EQ(at(1592, 74) + 1, at(1593, -1));
  EXPECT_EQ(at(1592, 0), at(1591, -1) + 1);
  EXPECT_GT(at(1465, -1), at(1595, -1));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(at(1599, i), at(1598, i) + 1);
    EXPECT_EQ(at(1601, i), at(1599, i) + 1) << "1601 before 1600";
    EXPECT_EQ(at(1600, i), at(1601, i) + 1);
  }
  EXPECT_LT(at(1600, 0), at(1598, 1)) << "index 0 of all four before any index 1";
  EXPECT_EQ(at(1597, -1) + 1, at(1602, 0));

  auto std_at = [&](int type, int index) {
    return m_builder->find_arch_group_std_hssi(m_die.get(), GT(type), index, BT(227), false);
  };
  // Widths of the main muxes; the bank mux's 72 positions.
  for (const auto& c : std::vector<std::pair<int, unsigned>>{
           {1557, 32}, {1600, 28}, {1532, 29}, {1517, 13}, {1593, 5}, {1595, 8}, {1598, 2}, {1484, 6}, {1602, 4}}) {
    ASSERT_NE(std_at(c.first, c.first >= 1598 ? 0 : -1), nullptr) << c.first;
    EXPECT_EQ(std_at(c.first, c.first >= 1598 ? 0 : -1)->get_mux(1, 0)->get_size(), c.second) << c.first;
  }
  const auto* bank = dynamic_cast<const ASMDB_ENCODED_BANK_MUX*>(std_at(1597, -1)->get_mux(1, 0));
  ASSERT_NE(bank, nullptr);
  EXPECT_EQ(std::make_tuple(bank->get_num_banks(), bank->get_width(), bank->get_size()), std::make_tuple(12u, 6u, 72u));

  // Codes of the mapped groups, shared by the instances.
  const std::vector<std::pair<int, std::vector<int>>> codes = {{1465, {14, 15, 0, 1, 4, 5, 6, 7}},
                                                               {1481, {0, 1, 2}},
                                                               {1484, {9, 53, 53, 53, 54, 36, 37, 53}},
                                                               {1520, {0, 1, 2, 3, 6, 7, 14, 15}},
                                                               {1558, {0, 1, 3}}};
  for (const auto& c : codes) {
    ASMDB_ARCH_GROUP_STD* group = std_at(c.first, -1);
    EXPECT_EQ(mux_values(group->get_aux_mux(0)), c.second) << c.first;
    const auto* mapped = dynamic_cast<const ASMDB_MAPPED_ENCODED_MUX*>(group->get_mux(1, 0));
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(mapped->get_aux_mux(), group->get_aux_mux(0)) << c.first;
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(mux_values(std_at(1602, i)->get_aux_mux(0)), (std::vector<int>{1, 4}));
  EXPECT_NE(std_at(1602, 0)->get_aux_mux(0), std_at(1602, 1)->get_aux_mux(0)) << "no mux shared between groups";

  // Every default names its own plain-bit group.
  for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups()) {
    ASMDB_ARCH_GROUP_BASE* group = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d)->get_group();
    EXPECT_EQ(group, m_die->find_any_arch_group(group->get_type(), -1, BT(227)));
    EXPECT_NE(group->cast_to_dumb(), nullptr);
  }
}

}  // namespace
