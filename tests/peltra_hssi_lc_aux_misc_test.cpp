// The PELTRA LC-tank, AUX and IQ-tap/CMU-feedback group tables and their bit handlers on the
// device of tests/data/peltra_hssi (LC tank 30, AUX block 40, CMU feedback 50, corner and
// centre IQ taps 51 and 52): the censuses, the codes and defaults, and the handlers' cases.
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
// (group type, index, block type, bit) of a placed bit.
using PLACE = std::tuple<int, int, int, int>;
using PLACES = std::vector<PLACE>;

// Group types stand as plain numbers in this file's tables, and this cast turns them into the enum
// at each lookup. Nothing checks the number, so a mistyped one compiles and shows only when a
// lookup misses.
constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
// Search mode for groups held inside a CERBERUS wrapper. The LC lookups pass it with the wrapper's
// block type (231, 232 or 242) and get the inner group back; the AUX and IQ-tap lookups use PLAIN.
constexpr FABGEN_AG_SEARCH_TYPE WRAPPED = static_cast<FABGEN_AG_SEARCH_TYPE>(2);
constexpr FABGEN_AG_SEARCH_TYPE PLAIN = static_cast<FABGEN_AG_SEARCH_TYPE>(0);

const std::string DEVICE_FILE = std::string(FABGEN_TEST_DATA_DIR) + "/peltra_hssi/device.json";
// These two indexes are what the LC and AUX handlers receive, so they have to match device.json.
// An index that cannot be resolved places nothing, as the end of AuxBits shows with 99.
constexpr unsigned kTank = 30;
constexpr unsigned kAux = 40;

// Owns one device, one builder and one die. build() replaces all three, so a test may call it once
// per case and find its probe address in no group beforehand.
class PeltraHssiLcAuxMiscTest : public QUIET_HOST_TEST {
 protected:
  void TearDown() override {
    // The builder was constructed from pointers into the device, so it goes first and the device
    // last of the three. The part manager's base devices are static state that would otherwise
    // outlive this test.
    m_builder.reset();
    m_die.reset();
    m_device.reset();
    DEV_PART_MANAGER::clear_base_devices();
    QUIET_HOST_TEST::TearDown();
  }
  // The links, then the LC, AUX and misc tables; the log and reports of the tables kept.
  void build(const json& description = json::parse(read_file(DEVICE_FILE))) {
    m_device = std::make_unique<FABGEN_DEVICE>();
    std::string error;
    // The description goes back to text because the loader takes text; that lets a test edit the
    // JSON first, as NoLcTankCountsNoInstance does. The assertion leaves build() alone, with the
    // loader's message.
    ASSERT_TRUE(fabgen_load_device_text(description.dump(), "peltra_hssi", *m_device, error)) << error;
    m_builder.reset(MEM_NEW("TEST", "tests/peltra_hssi_lc_aux_misc_test", BUILDER, &m_device->basic_info,
                            &m_device->die_info, m_device->dirt));
    m_die.reset(MEM_NEW("TEST", "tests/peltra_hssi_lc_aux_misc_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    // AuxBits expects its default-bit rules to carry a block info of type 71, and a bare die has
    // none until one is added here.
    m_die->add_block_info(MEM_NEW("TEST", "tests/peltra_hssi_lc_aux_misc_test", ASMDB_BLOCK_INFO, BT(71), 1u));
    // The index maps come before the groups, and what this step logs or reports is discarded just
    // below, so the censuses see the table builders' output alone.
    m_builder->build_block_to_container_index_maps(m_die.get());
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    m_builder->build_hssi_lc_groups(m_die.get());
    m_builder->build_hssi_aux_groups(m_die.get());
    m_builder->build_hssi_misc_groups(m_die.get());
  }
  // Every bit set at `address`, over all groups of the die.
  PLACES placed_at(int address) const {
    // The whole die is scanned instead of just the expected group, so a bit written to a wrong
    // group, or twice, appears as an extra entry. Entries come in die order, which is the order a
    // CASE must list its places in.
    PLACES out;
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
      int block = static_cast<int>(group->get_block_type());
      // For a wrapped group the block type must be taken from the wrapper, since the inner one
      // reports 230 for every wrapped group of these tables. Type and index are then read from the
      // inner group.
      if (ASMDB_ARCH_GROUP_CERBERUS* wrapper = group->cast_to_cerberus()) {
        block = static_cast<int>(wrapper->get_block_type());
        group = wrapper->get_arch_group();
      }
      const int type = static_cast<int>(group->get_type());
      const int index = group->get_index();
      std::vector<std::vector<int>> values;  // per instance: the bits
      switch (group->get_kind()) {
        // A dumb group holds one value per instance, so its hits are given as bit 0.
        case ASMDB_ARCH_GROUP_KIND_DUMB: {
          const auto* d = static_cast<const ASMDB_ARCH_GROUP_DUMB*>(group);
          for (unsigned i = 0; i < d->get_num_stored_instances(); ++i) values.push_back({d->get_bit_value(i)});
          break;
        }
        // Mux slot 0 is the one read, and the position within its values becomes the bit number of
        // the hit.
        case ASMDB_ARCH_GROUP_KIND_STD: {
          const auto* s = static_cast<const ASMDB_ARCH_GROUP_STD*>(group);
          for (unsigned i = 0; i < s->get_num_stored_instances(); ++i) values.push_back(mux_values(s->get_mux(i, 0)));
          break;
        }
        // Needed for group 1613, whose settings live in a map: without this branch CMU_RPFDBWCTRL1
        // would seem to land nowhere.
        case ASMDB_ARCH_GROUP_KIND_STLMAP: {
          const auto* s = static_cast<const ASMDB_ARCH_GROUP_STLMAP*>(group);
          for (unsigned i = 0; i < s->get_num_stored_instances(); ++i) values.push_back(mux_values(s->get_mux(i, 0)));
          break;
        }
        default:
          break;
      }
      // The instance number is dropped, so the same bit written to two instances gives two equal
      // tuples and still fails the comparison with a single expected place.
      for (const std::vector<int>& bits : values)
        for (std::size_t b = 0; b < bits.size(); ++b)
          if (bits[b] == address) out.emplace_back(type, index, block, static_cast<int>(b));
    }
    return out;
  }
  // Picks the bit rules out of the die's default list, which also holds the mux settings made
  // while the tables were built. Each becomes (address, block type), with -1 for a rule that has
  // no block info.
  std::vector<std::pair<int, int>> default_bit_rules() const {
    std::vector<std::pair<int, int>> rules;
    for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups())
      if (const auto* calc = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(d))
        rules.emplace_back(calc->get_address(), calc->get_block_info() == nullptr
                                                    ? -1
                                                    : static_cast<int>(calc->get_block_info()->get_block_type()));
    return rules;
  }
  std::size_t num_default_settings() const {
    std::size_t n = 0;
    for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups())
      n += dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d) != nullptr ? 1 : 0;
    return n;
  }

  // Declared ahead of the builder that points into it, so destruction in reverse order would also
  // free the device after the builder.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  OBJECT_PTR<BUILDER> m_builder;
  DIE_PTR m_die;
};

// Splits on newlines. A closing newline adds no empty entry, so "a\nb\n" gives two lines and the
// size can be compared with a count of trace lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// ================================================================ censuses

TEST_F(PeltraHssiLcAuxMiscTest, Censuses) {
  build();
  EXPECT_TRUE(report_texts().empty());
  // 42 LC groups (types 1605 to 1646), 9 AUX groups (1262 to 1269 and 2472) and 20 misc groups
  // (four single ones plus four families of four). A wrong total stops the test here.
  ASSERT_EQ(m_die->get_num_arch_groups(), 42u + 9u + 20u);
  std::map<int, unsigned> per_block;
  std::map<std::tuple<int, int, int>, unsigned> keys;
  std::vector<int> unflagged;
  for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
    int block = static_cast<int>(group->get_block_type());
    if (ASMDB_ARCH_GROUP_CERBERUS* wrapper = group->cast_to_cerberus()) {
      block = static_cast<int>(wrapper->get_block_type());
      group = wrapper->get_arch_group();
      // 230 is the placeholder the wrapped LC groups carry inside; the block type that lookups go
      // by sits on the wrapper.
      EXPECT_EQ(static_cast<int>(group->get_block_type()), 230);
    }
    ++per_block[block];
    // Lookups go by type, index and block type together, so a second group with the same key could
    // not be told from the first. The loop after this one requires each key once.
    ++keys[{static_cast<int>(group->get_type()), group->get_index(), block}];
    if (group->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB) {
      const auto* d = static_cast<const ASMDB_ARCH_GROUP_DUMB*>(group);
      EXPECT_EQ(d->get_count(), 1u) << group->get_type();
      // Collected in die order, which is why the expected list has the LC type 1607 ahead of the
      // AUX type 1262 although its number is higher.
      if (!d->get_flag()) unflagged.push_back(static_cast<int>(group->get_type()));
    }
  }
  for (const auto& [key, n] : keys) EXPECT_EQ(n, 1u) << std::get<0>(key);
  // The sums agree with the total above: 5 + 18 + 19 = 42 for LC, 9 for AUX, and 15 + 4 + 1 = 20
  // for misc, where 15 is three single groups plus three families of four.
  EXPECT_EQ(per_block,
            (std::map<int, unsigned>{{232, 5}, {231, 18}, {242, 19}, {71, 9}, {258, 15}, {259, 4}, {260, 1}}));
  EXPECT_EQ(unflagged, (std::vector<int>{1607, 1262}));
  // Four groups of four bits give each family 16 select bits, numbered 0 to 15. MiscBits relies on
  // this split when it expects number 15 in group 3, bit 3.
  for (int index = 0; index <= 3; ++index) {
    for (const auto& [type, block] :
         std::vector<std::pair<int, int>>{{2537, 258}, {2538, 259}, {2539, 258}, {2540, 258}}) {
      ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(m_die.get(), GT(type), index, BT(block), PLAIN);
      ASSERT_NE(group, nullptr) << type;
      EXPECT_EQ(group->get_mux(0, 0)->get_size(), 4u);
    }
  }
  EXPECT_EQ(fabgen_find_arch_group_std(m_die.get(), GT(1267), -1, BT(71), PLAIN)->get_mux(0, 0)->get_size(), 5u);

  // Codes.
  auto codes = [&](int type, int block) {
    // Reads a mapped group's table from setting to code: the position in the vector is the
    // setting, the value its code, and -2 marks a setting without a code.
    return mux_values(fabgen_find_arch_group_std(m_die.get(), GT(type), -1, BT(block), WRAPPED)->get_aux_mux(0));
  };
  // Of the 34 settings, 25 alone gets code 1. The others get 0 and not -2, so they are all
  // accepted.
  std::vector<int> vcceh(34, 0);
  vcceh[25] = 1;
  EXPECT_EQ(codes(1609, 232), vcceh);
  // Several settings may share a code: 9 and 15 both give 3. Setting 21 gives 14, binary 1110,
  // which needs the fourth bit that CMU_RRESERVED9 supplies beside the three CMU_RISEL bits.
  EXPECT_EQ(codes(1617, 231),
            (std::vector<int>{-2, -2, 0, 8, -2, 1, 9, 2, 10, 3, 11, 4, 12, -2, -2, 3, 11, 4, 12, -2, 6, 14}));
  // Codes do not rise with the settings: 8 gives 14 but 9 gives 11. The lower two of the four bits
  // come from CMU_RIQSEL and the upper two from CMU_RREFSEL.
  EXPECT_EQ(codes(1622, 231), (std::vector<int>{-2, 0, 4, 8, 9, 10, 12, 13, 14, 11, 15}));
  EXPECT_EQ(codes(1624, 231), (std::vector<int>{-2, 0, 1, -2, 2, -2, -2, -2, 3}));
  // Differs from 1624 in its last entry: setting 8 gives 6, binary 110, so both CMU_RM_SEL1 (bit
  // 1) and CMU_RDIV2 (bit 2) are set.
  EXPECT_EQ(codes(1626, 231), (std::vector<int>{-2, 0, 1, -2, 2, -2, -2, -2, 6}));
  EXPECT_EQ(codes(1644, 242), (std::vector<int>{-2, -2, -2, -2, 0, 1}));
  // This group is keyed by the setting's own value, 1600 to 4000, in a map; a vector indexed by
  // setting would need 4001 entries.
  ASMDB_ARCH_GROUP_STLMAP* ripple = fabgen_find_arch_group_stlmap(m_die.get(), GT(1613), -1, BT(231), WRAPPED);
  ASSERT_NE(ripple, nullptr);
  EXPECT_EQ(*ripple->get_aux_map(0)->get_map(),
            (ASMDB_INDEX_MAP_WRAPPER::MAP{{1600, 0}, {2400, 1}, {3200, 2}, {4000, 3}}));

  // Defaults: 1620 = 2, then 1628 to 1639 = 3.
  std::vector<std::pair<int, int>> defaults;
  for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups()) {
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
    // Building the tables adds mux settings alone. Bit rules come later, from the AUX handler, so
    // one found here would be out of place.
    ASSERT_NE(setting, nullptr);
    defaults.emplace_back(static_cast<int>(setting->get_group()->get_type()), setting->get_setting());
  }
  std::vector<std::pair<int, int>> expected = {{1620, 2}};
  // Twelve types, 1628 to 1639, which makes 13 defaults in all. The comparison covers their order
  // too.
  for (int type = 1628; type <= 1639; ++type) expected.emplace_back(type, 3);
  EXPECT_EQ(defaults, expected);

  // 42 + 9 + 20 trace lines.
  const TEXTS lines = lines_of(log());
  // One line per group here, so the log has as many lines as the die has groups.
  ASSERT_EQ(lines.size(), 71u);
  EXPECT_EQ(lines[0], "VH_LC_CMU_USE_QUAD_RESET");
  EXPECT_EQ(lines[5], "VH_LC_CMU_RESET_LOOPFILTER");
  EXPECT_EQ(lines[41], "VH_LC_CLKDIV_DIVIDE_BY");
  EXPECT_EQ(lines[42], "VH_AUX_ENABLE_BANDGAP");
  EXPECT_EQ(lines[51], "DURNE_IQTAP_CENTER_QCLK_TOP_SEL");
  EXPECT_EQ(TEXTS(lines.begin() + 55, lines.begin() + 60),
            (TEXTS{"IQTAP_GCLK_SELECT", "IQTAP_QCLK_CORNER_SELECT", "IQTAP_QCLK_CENTER_TOP_SELECT",
                   "IQTAP_QCLK_CENTER_BOTTOM_SELECT", "IQTAP_GCLK_SELECT"}));
}

TEST_F(PeltraHssiLcAuxMiscTest, NoLcTankCountsNoInstance) {
  json description = json::parse(read_file(DEVICE_FILE));
  // Takes the LC tank out of the device. The group must still be created, with a count of zero, so
  // that later lookups do not miss.
  description["elements"].erase("697");
  build(description);
  ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(m_die.get(), GT(1606), -1, BT(232), WRAPPED);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->get_count(), 0u);
}

// ================================================================ LC bits

TEST_F(PeltraHssiLcAuxMiscTest, LcBits) {
  // A row with taken true and no places is a name the handler recognises without storing its
  // address. With a report as well, the index was out of range: the name still counts as taken.
  struct CASE {
    const char* name;
    bool taken;
    PLACES places;  // block type of each place: the wrapper's
    const char* report;
  };
  // The number at the end of a name is usually the bit index, checked against the width:
  // CMU_RCLKMUX_SEL1 fills bit 1 of three groups, CMU_RCLKMUX_SEL5 fails "< 2". For CMU_RRESERVED
  // the number picks the target instead: 4 and 5 are bits 0 and 1 of the same three groups.
  const std::vector<CASE> cases = {
      {"CMU_RCGB_PDB_CMU_RTESTEN", true, {{1643, -1, 242, 0}}, nullptr},
      {"CMU_RCGB_X_EN1", true, {{1646, -1, 242, 1}}, nullptr},
      {"CMU_RCLKMUX_SEL1", true, {{1628, -1, 242, 1}, {1630, -1, 242, 1}, {1632, -1, 242, 1}}, nullptr},
      {"CMU_RCLKMUX_SEL5", true, {}, "(cram_index >= 0) && (cram_index < 2)"},
      {"CMU_RCRPLCTRL2", true, {}, "(cram_index >= 0) && (cram_index < 2)"},
      {"CMU_RCTL0", true, {{1619, -1, 231, 0}}, nullptr},
      {"CMU_RCTL1", true, {}, "(cram_index >= 0) && (cram_index < 1)"},
      {"CMU_RDIV2", true, {{1626, -1, 231, 2}}, nullptr},
      {"CMU_RDIV5", true, {{1644, -1, 242, 0}}, nullptr},
      {"CMU_RDIV3", true, {}, "Unexpected CMU_RDIV index"},
      {"CMU_RIQSEL1", true, {{1622, -1, 231, 1}}, nullptr},
      {"CMU_RREFSEL1", true, {{1622, -1, 231, 3}}, nullptr},
      {"CMU_RISEL2", true, {{1617, -1, 231, 2}}, nullptr},
      {"CMU_RLCVCOVSEL2", true, {{1620, -1, 231, 2}}, nullptr},
      {"CMU_RLST3", true, {{1623, -1, 231, 3}}, nullptr},
      {"CMU_RL1", true, {{1624, -1, 231, 1}}, nullptr},
      {"CMU_RM_SEL1", true, {{1626, -1, 231, 1}}, nullptr},
      {"CMU_RM3", true, {{1625, -1, 231, 3}}, nullptr},
      {"CMU_RPFDBWCTRL1", true, {{1613, -1, 231, 1}}, nullptr},
      {"CMU_RRESERVED4", true, {{1635, -1, 242, 0}, {1637, -1, 242, 0}, {1639, -1, 242, 0}}, nullptr},
      {"CMU_RRESERVED6", true, {{1609, -1, 232, 0}}, nullptr},
      {"CMU_RRESERVED9", true, {{1617, -1, 231, 3}}, nullptr},
      {"CMU_RRESERVED11", true, {{1627, -1, 231, 0}}, nullptr},
      {"CMU_RRESERVED15", true, {}, nullptr},
      {"CMU_RRESERVED20", true, {}, "Unexpected CMU_RRESERVED index"},
      {"CMU_RRGLA_ISEL3", true, {}, "(cram_index >= 0) && (cram_index < 3)"},
      {"RCRU_URST", true, {{1605, -1, 231, 0}}, nullptr},
      {"RPLL_URST", true, {{1606, -1, 232, 0}}, nullptr},
      {"RRESET", true, {{1607, -1, 232, 0}}, nullptr},
      {"CMU_RCGB_M_SEL1", true, {}, nullptr},
      // The rest of the rows, and each range at its last index and its first past it.
      {"CMU_RCGB_X_EN2", true, {}, "(cram_index >= 0) && (cram_index < 2)"},
      {"CMU_RCLKMUX_PDB", true, {{1608, -1, 232, 0}}, nullptr},
      {"CMU_RCRPLCTRL1", true, {{1612, -1, 231, 1}}, nullptr},
      {"CMU_RCRU_PDB", true, {{1611, -1, 231, 0}}, nullptr},
      {"CMU_RDYNAMIC_SW", true, {{1641, -1, 242, 0}}, nullptr},
      {"CMU_RIQSEL2", true, {}, "(cram_index >= 0) && (cram_index < 2)"},
      {"CMU_RISEL3", true, {}, "(cram_index >= 0) && (cram_index < 3)"},
      {"CMU_RLCVCOVSEL3", true, {}, "(cram_index >= 0) && (cram_index < 3)"},
      {"CMU_RLST4", true, {}, "(cram_index >= 0) && (cram_index < 4)"},
      {"CMU_RL2", true, {}, "(cram_index >= 0) && (cram_index < 2)"},
      {"CMU_RM_SEL2", true, {}, "(cram_index >= 0) && (cram_index < 2)"},
      {"CMU_RM4", true, {}, "(cram_index >= 0) && (cram_index < 4)"},
      {"CMU_RPCIE_SW_EN", true, {{1640, -1, 242, 0}}, nullptr},
      {"CMU_RPFDBWCTRL2", true, {}, "(cram_index >= 0) && (cram_index < 2)"},
      {"CMU_RRCP_MODE", true, {{1618, -1, 231, 0}}, nullptr},
      {"CMU_RREFSEL2", true, {}, "(cram_index >= 0) && (cram_index < 2)"},
      {"CMU_RRESERVED1", true, {{1629, -1, 242, 1}, {1631, -1, 242, 1}, {1633, -1, 242, 1}}, nullptr},
      {"CMU_RRESERVED3", true, {{1634, -1, 242, 1}, {1636, -1, 242, 1}, {1638, -1, 242, 1}}, nullptr},
      {"CMU_RRESERVED5", true, {{1635, -1, 242, 1}, {1637, -1, 242, 1}, {1639, -1, 242, 1}}, nullptr},
      {"CMU_RRESERVED7", true, {{1610, -1, 232, 0}}, nullptr},
      {"CMU_RRESERVED8", true, {{1645, -1, 242, 0}}, nullptr},
      {"CMU_RRESERVED10", true, {{1642, -1, 242, 0}}, nullptr},
      {"CMU_RRESERVED19", true, {}, nullptr},
      {"CMU_RRGLA_ISEL2", true, {{1621, -1, 231, 2}}, nullptr},
      {"CMU_RTESTDNEN", true, {{1616, -1, 231, 0}}, nullptr},
      {"CMU_RTESTEN", true, {{1614, -1, 231, 0}}, nullptr},
      {"CMU_RTESTUPEN", true, {{1615, -1, 231, 0}}, nullptr},
      {"LC_OTHER", false, {}, nullptr},
  };
  // Each row gets a fresh die, so the address 4242 can be reused and a hit can come from that row
  // alone.
  for (const CASE& c : cases) {
    build();
    MSG_INTERNAL_ERROR::clear_reports();
    std::string name = c.name;
    EXPECT_EQ(m_builder->handle_lc_bit(m_die.get(), name, 4242, kTank, -1), c.taken) << c.name;
    // The list is compared whole, so a second report after the expected one fails the row too.
    EXPECT_EQ(report_texts(), c.report == nullptr ? TEXTS{} : TEXTS{c.report}) << c.name;
    EXPECT_EQ(placed_at(4242), c.places) << c.name;
  }
}

// ================================================================ AUX bits

TEST_F(PeltraHssiLcAuxMiscTest, AuxBits) {
  struct CASE {
    const char* name;
    bool taken;
    PLACES places;
    // True when the bit must also leave a default rule. That is independent of places: RBG_BYPASS
    // has both, RBG_LST0 has the rule alone.
    bool default_rule;
    const char* report;
  };
  // In the ranged names that leave rules, index 0 makes the rule; the last index in range, such as
  // RBG_LST3, is accepted without one. R_BIT_TX and R_BIT_RX go by index into the five bits of
  // 1267 and 1266.
  const std::vector<CASE> cases = {
      {"RATB_EN_BG_PDB", true, {}, false, nullptr},
      {"BG_PDB_RTEST", true, {{1268, -1, 71, 0}}, false, nullptr},
      {"RBG_LST0", true, {}, true, nullptr},
      {"RBG_LST3", true, {}, false, nullptr},
      {"RBG_LST4", true, {}, false, "(cff_index >= 0) && (cff_index < 4)"},
      {"RBG_BYPASS", true, {{2472, -1, 71, 0}}, true, nullptr},
      {"RZCAL", true, {{1262, -1, 71, 0}}, false, nullptr},
      {"R_TX_IMPCTRL0", true, {}, true, nullptr},
      {"R_RX_IMPCTRL1", true, {}, false, nullptr},
      {"R_RX_IMPCTRL2", true, {}, false, "(cff_index >= 0) && (cff_index < 2)"},
      {"R_BIT_TX3", true, {{1267, -1, 71, 3}}, false, nullptr},
      {"R_BIT_RX0", true, {{1266, -1, 71, 0}}, false, nullptr},
      {"R_BIT_TX5", true, {}, false, "(cff_index >= 0) && (cff_index < 5)"},
      {"RTEST", true, {{1269, -1, 71, 0}}, false, nullptr},
      {"X_NU_Y", true, {}, false, nullptr},
      {"AUX_OTHER", false, {}, false, nullptr},
      // The rest of the rows, and each range at its last number and the first past it.
      {"RZTXWR", true, {{1264, -1, 71, 0}}, false, nullptr},
      {"RZRXWR", true, {{1263, -1, 71, 0}}, false, nullptr},
      {"RZ50_SELECT", true, {{1265, -1, 71, 0}}, false, nullptr},
      {"R_TX_IMPCTRL1", true, {}, false, nullptr},
      {"R_TX_IMPCTRL2", true, {}, false, "(cff_index >= 0) && (cff_index < 2)"},
      {"R_RX_IMPCTRL0", true, {}, true, nullptr},
      {"R_BIT_TX4", true, {{1267, -1, 71, 4}}, false, nullptr},
      {"R_BIT_RX4", true, {{1266, -1, 71, 4}}, false, nullptr},
      {"R_BIT_RX5", true, {}, false, "(cff_index >= 0) && (cff_index < 5)"},
  };
  for (const CASE& c : cases) {
    build();
    MSG_INTERNAL_ERROR::clear_reports();
    std::string name = c.name;
    EXPECT_EQ(m_builder->handle_hssi_aux_bit(m_die.get(), name, 777, kAux), c.taken) << c.name;
    EXPECT_EQ(report_texts(), c.report == nullptr ? TEXTS{} : TEXTS{c.report}) << c.name;
    EXPECT_EQ(placed_at(777), c.places) << c.name;
    // A rule has to hold the address just written and block type 71, the block info that build()
    // put on the die.
    const std::vector<std::pair<int, int>> rules =
        c.default_rule ? std::vector<std::pair<int, int>>{{777, 71}} : std::vector<std::pair<int, int>>{};
    EXPECT_EQ(default_bit_rules(), rules) << c.name;
  }
  // An AUX block that the line's index does not name: reported by the lookup, no write.
  build();
  MSG_INTERNAL_ERROR::clear_reports();
  std::string name = "RTEST";
  // The answer is true even though nothing is written: it says the name was recognised, not that
  // the bit found a place.
  EXPECT_TRUE(m_builder->handle_hssi_aux_bit(m_die.get(), name, 778, 99));
  EXPECT_FALSE(report_texts().empty());
  EXPECT_TRUE(placed_at(778).empty());
}

// ================================================================ misc bits

TEST_F(PeltraHssiLcAuxMiscTest, MiscBits) {
  struct CASE {
    const char* name;
    // Chosen to suit the row: 50 for the group on block 260, 51 for those on 259 and 52 for those
    // on 258.
    unsigned icd_index;
    bool taken;
    PLACES places;
    // The default lets rows without a report leave the field out.
    const char* report = nullptr;
  };
  // A select number n lands in group n / 4 at bit n % 4: GCLK_SEL5 gives group 1, bit 1, and
  // QCLK_SEL6 group 1, bit 2. Names without a number are matched whole, so QCLK_TOP_SEL1 is
  // refused.
  const std::vector<CASE> cases = {
      {"QCLK_TOP_SEL", 52, true, {{2533, -1, 258, 0}}},
      {"QCLK_TOP_SEL1", 52, false, {}},
      {"QCLK_BOTTOM_SEL", 52, true, {{2534, -1, 258, 0}}},
      {"GPLLCLKSEL", 52, true, {{2535, -1, 258, 0}}},
      {"C5_MIGRATION", 50, true, {{2536, -1, 260, 0}}},
      {"GCLK_SEL0", 52, true, {{2537, 0, 258, 0}}},
      {"GCLK_SEL5", 52, true, {{2537, 1, 258, 1}}},
      {"GCLK_SEL15", 52, true, {{2537, 3, 258, 3}}},
      {"GCLK_SEL_QCLK_SEL2", 52, true, {{2537, 0, 258, 2}}},
      {"QCLK_MID_TOP_SEL4", 52, true, {{2539, 1, 258, 0}}},
      {"QCLK_MID_BOTTOM_SEL7", 52, true, {{2540, 1, 258, 3}}},
      {"QCLK_SEL6", 51, true, {{2538, 1, 259, 2}}},
      {"OTHER", 52, false, {}},
      // Each selection family at its last number (bit 3 of group 3) and the first past it.
      {"QCLK_MID_TOP_SEL15", 52, true, {{2539, 3, 258, 3}}},
      {"QCLK_MID_TOP_SEL16", 52, true, {}, "arch_group_std != NULL"},
      {"QCLK_MID_BOTTOM_SEL15", 52, true, {{2540, 3, 258, 3}}},
      {"QCLK_MID_BOTTOM_SEL16", 52, true, {}, "arch_group_std != NULL"},
      {"QCLK_SEL15", 51, true, {{2538, 3, 259, 3}}},
      {"QCLK_SEL16", 51, true, {}, "arch_group_std != NULL"},
  };
  for (const CASE& c : cases) {
    build();
    MSG_INTERNAL_ERROR::clear_reports();
    std::string name = c.name;
    EXPECT_EQ(m_builder->handle_hssi_misc_standard_bit(m_die.get(), name, 888, c.icd_index, 0, 0, 0), c.taken)
        << c.name;
    EXPECT_EQ(report_texts(), c.report == nullptr ? TEXTS{} : TEXTS{c.report}) << c.name;
    EXPECT_EQ(placed_at(888), c.places) << c.name;
  }
  // Bit 16 names a fifth group, which does not exist.
  build();
  MSG_INTERNAL_ERROR::clear_reports();
  std::string name = "GCLK_SEL16";
  // No index check catches 16: 16 / 4 gives group 4, and the report comes from the failed group
  // lookup. The name is still taken.
  EXPECT_TRUE(m_builder->handle_hssi_misc_standard_bit(m_die.get(), name, 889, 52, 0, 0, 0));
  EXPECT_EQ(report_texts(), (TEXTS{"arch_group_std != NULL"}));
}

}  // namespace
