// The MOLTA transceiver PCS on hand-built dies: the group pairs of the PCS build (census,
// setting maps, defaults, progress log, degenerate counts).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fabgen3_molta_hssi.h"
#include "fabgen_device.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr DEV_ELEMENT_ENUM EL(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }
const char* const PATH = "tests/molta_hssi_pcs_test";

using BUILDER = FABGEN3_MOLTA_HSSI_BUILDER;

class MoltaHssiPcsTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 10);
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, 2);
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  }
  void add(int element, unsigned gid, int x, int y, int z, int phys) {
    m_device->basic_info.add_element(EL(element));
    ASSERT_TRUE(
        m_device->die_info.add_instance(EL(element), DEV_STANDIN_DIE_INFO::INSTANCE{gid, x, y, z, {{0, phys}}, {}}));
  }
  // Elements only: `channels` TX PCS channels and `quads` quads.
  void counts_only(unsigned channels, unsigned quads) {
    for (unsigned i = 0; i < channels; ++i) add(693, 200 + i, 1, static_cast<int>(i), 140, 1);
    for (unsigned q = 0; q < quads; ++q) add(397, 100 + q, 1 + 6 * static_cast<int>(q), 0, 135, 470);
  }
  void make(bool build = true) {
    m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    if (build) {
      testing::internal::CaptureStderr();
      m_builder->build_hssi_pcs_groups(m_die.get());
      m_build_err = testing::internal::GetCapturedStderr();
    }
  }

  std::vector<ASMDB_ARCH_GROUP_BASE*> groups(bool local) const {
    std::vector<ASMDB_ARCH_GROUP_BASE*> out;
    const unsigned n = local ? m_die->get_num_local_arch_groups() : m_die->get_num_arch_groups();
    for (unsigned g = 0; g < n; ++g) out.push_back(local ? m_die->get_local_arch_group(g) : m_die->get_arch_group(g));
    return out;
  }
  ASMDB_ARCH_GROUP_BASE* find(int type, int block, int index, bool local) const {
    for (ASMDB_ARCH_GROUP_BASE* g : groups(local))
      if (static_cast<int>(g->get_type()) == type && static_cast<int>(g->get_block_type()) == block &&
          g->get_index() == index)
        return g;
    return nullptr;
  }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<ASMDB_DIE, OBJECT_DELETER> m_die;
  std::unique_ptr<BUILDER> m_builder;
  std::string m_build_err;
};

// ---------------------------------------------------------------- build

TEST_F(MoltaHssiPcsTest, GroupCensusOnTwoQuads) {
  counts_only(8, 2);
  make();
  EXPECT_TRUE(report_texts().empty());
  const std::vector<ASMDB_ARCH_GROUP_BASE*> global = groups(false), local = groups(true);
  ASSERT_EQ(global.size(), 149u);
  ASSERT_EQ(local.size(), 147u);
  auto count_kind = [](const std::vector<ASMDB_ARCH_GROUP_BASE*>& list, ASMDB_ARCH_GROUP_KIND kind) {
    return std::count_if(list.begin(), list.end(), [&](ASMDB_ARCH_GROUP_BASE* g) { return g->get_kind() == kind; });
  };
  EXPECT_EQ(count_kind(global, ASMDB_ARCH_GROUP_KIND_DUMB), 92);
  EXPECT_EQ(count_kind(global, ASMDB_ARCH_GROUP_KIND_STD), 57);
  // Twins follow their global groups in the same order, less the two address groups.
  std::vector<ASMDB_ARCH_GROUP_BASE*> twinned;
  for (ASMDB_ARCH_GROUP_BASE* g : global)
    if (g->get_type() != GT(1088) && g->get_type() != GT(1089)) twinned.push_back(g);
  for (std::size_t i = 0; i < local.size(); ++i) {
    EXPECT_EQ(local[i]->get_type(), twinned[i]->get_type()) << i;
    EXPECT_EQ(local[i]->get_block_type(), twinned[i]->get_block_type()) << i;
    EXPECT_EQ(local[i]->get_index(), twinned[i]->get_index()) << i;
    EXPECT_EQ(local[i]->get_kind(), twinned[i]->get_kind()) << i;
  }
  EXPECT_EQ(global.front()->get_type(), GT(1905));
  EXPECT_EQ(local.back()->get_type(), GT(1079));
  EXPECT_EQ(local.back()->get_block_type(), BT(239));

  // Kind, counts and width (encoded) or flag (dumb) of rows of every form.
  struct CASE {
    int type, block, index;
    ASMDB_ARCH_GROUP_KIND kind;
    unsigned global_count, local_count;  // local 0: no twin
    int width_or_flag;
  };
  const std::vector<CASE> cases = {
      {1905, 218, -1, ASMDB_ARCH_GROUP_KIND_DUMB, 8, 4, 1}, {1911, 218, -1, ASMDB_ARCH_GROUP_KIND_DUMB, 8, 4, 0},
      {1206, 218, -1, ASMDB_ARCH_GROUP_KIND_STD, 8, 4, 7},  {1211, 217, -1, ASMDB_ARCH_GROUP_KIND_STD, 8, 4, 9},
      {1248, 217, 0, ASMDB_ARCH_GROUP_KIND_STD, 8, 4, 20},  {1248, 217, 1, ASMDB_ARCH_GROUP_KIND_STD, 8, 4, 20},
      {1210, 219, -1, ASMDB_ARCH_GROUP_KIND_DUMB, 8, 4, 0}, {2450, 68, -1, ASMDB_ARCH_GROUP_KIND_DUMB, 2, 1, 1},
      {2449, 68, -1, ASMDB_ARCH_GROUP_KIND_DUMB, 2, 1, 1},  {1073, 68, 0, ASMDB_ARCH_GROUP_KIND_DUMB, 2, 1, 0},
      {1073, 68, 1, ASMDB_ARCH_GROUP_KIND_DUMB, 2, 1, 0},   {2438, 68, 1, ASMDB_ARCH_GROUP_KIND_DUMB, 2, 1, 1},
      {1088, 68, -1, ASMDB_ARCH_GROUP_KIND_STD, 2, 0, 5},   {1089, 68, -1, ASMDB_ARCH_GROUP_KIND_STD, 2, 0, 5},
      {1085, 68, -1, ASMDB_ARCH_GROUP_KIND_STD, 2, 1, 4},   {1077, 239, -1, ASMDB_ARCH_GROUP_KIND_DUMB, 2, 1, 0},
      {1079, 239, -1, ASMDB_ARCH_GROUP_KIND_DUMB, 2, 1, 1}, {2427, 217, -1, ASMDB_ARCH_GROUP_KIND_STD, 8, 4, 18},
      {1869, 217, -1, ASMDB_ARCH_GROUP_KIND_DUMB, 8, 4, 0}, {1261, 218, -1, ASMDB_ARCH_GROUP_KIND_STD, 8, 4, 2},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.block) + "/" + std::to_string(c.index));
    for (bool is_local : {false, true}) {
      ASMDB_ARCH_GROUP_BASE* g = find(c.type, c.block, c.index, is_local);
      if (is_local && c.local_count == 0) {
        EXPECT_EQ(g, nullptr);
        continue;
      }
      ASSERT_NE(g, nullptr) << is_local;
      EXPECT_EQ(g->get_kind(), c.kind);
      const unsigned count = is_local ? c.local_count : c.global_count;
      if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
        EXPECT_EQ(d->get_count(), count);
        EXPECT_EQ(d->get_flag(), c.width_or_flag != 0);
      } else {
        ASMDB_ARCH_GROUP_STD* s = g->cast_to_std();
        EXPECT_EQ(s->get_num_instances(), count);
        EXPECT_EQ(s->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_ENCODED);
        EXPECT_EQ(s->get_mux(0, 0)->get_size(), static_cast<unsigned>(c.width_or_flag));
      }
    }
  }
}

TEST_F(MoltaHssiPcsTest, SettingMapsOfTheMappedRows) {
  counts_only(8, 2);
  make();
  const int H = -2;
  struct CASE {
    int type, block;
    unsigned bits;
    std::vector<int> codes;  // per setting
  };
  std::vector<int> hint_rx = {1, 0, H, H, H, 1, 1, 1, 1, 7, 7, 1, 1, 1, 1, 1, 1, 1, H, 1, 1, 1, H, H, H, H};
  std::vector<int> hint_tx = hint_rx;
  hint_tx[9] = hint_tx[10] = 3;
  std::vector<int> align_length(41, H);
  const int lengths[] = {7, 8, 10, 16, 20, 32, 40};
  for (int code = 0; code < 7; ++code) align_length[lengths[code]] = code;
  std::vector<int> refclk(30, H);
  refclk[0] = 0;
  refclk[1] = 1;
  const std::vector<CASE> cases = {
      {1912, 218, 2, {0, 1, 3}},
      {1216, 218, 1, {1, 0}},
      {1217, 218, 1, refclk},
      {1083, 218, 1, {1, 0, 0, 1, 1, 0, 0, H}},
      {1081, 218, 1, {1, 0, 1}},
      {1223, 218, 2, {2, 1, 0}},
      {2448, 218, 3, {H, H, H, 0, 1, 2, 3, 4, 5, 6, 7}},
      {1219, 217, 1, {H, H, H, H, 1, 0}},
      {1222, 217, 2, {0, 2, 1, H, H, H}},
      {1220, 217, 2, {0, 2, 1, 3, H, H}},
      {1221, 217, 2, {0, 1, 2, H, 3, H}},
      {1083, 217, 1, {1, 0, 0, 1, 1, 0, 0, H}},
      {1081, 217, 1, {1, 0, 1}},
      {1912, 217, 2, {0, 1, 3}},
      {1244, 217, 3, align_length},
      {1882, 217, 2, {0, H, H, H, H, H, H, H, 1, 2, 3}},
      {2418, 217, 1, {0, 1}},
      {2439, 217, 1, {0, 0, 0, 0, 1, 1, 1}},
      {2411, 217, 3, hint_rx},
      {2411, 218, 2, hint_tx},
  };
  unsigned mapped = 0;
  for (ASMDB_ARCH_GROUP_BASE* g : groups(false)) {
    ASMDB_ARCH_GROUP_STD* s = g->cast_to_std();
    if (s != nullptr && s->get_mux(0, 0)->get_kind() == ASMDB_MUX_KIND_MAPPED_ENCODED) ++mapped;
  }
  EXPECT_EQ(mapped, cases.size());
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.block));
    for (bool is_local : {false, true}) {
      ASMDB_ARCH_GROUP_BASE* g = find(c.type, c.block, -1, is_local);
      ASSERT_TRUE(g != nullptr && g->cast_to_std() != nullptr) << is_local;
      ASMDB_ARCH_GROUP_STD* s = g->cast_to_std();
      EXPECT_EQ(s->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_MAPPED_ENCODED);
      EXPECT_EQ(s->get_mux(0, 0)->get_size(), c.bits);
      EXPECT_EQ(mux_values(s->get_aux_mux(0)), c.codes) << is_local;
    }
  }
}

TEST_F(MoltaHssiPcsTest, DefaultsFollowTheirPairsInOrder) {
  counts_only(8, 2);
  make();
  struct EXPECTED {
    int type, block, index, setting;
  };
  const std::vector<EXPECTED> expected = {
      {1213, 218, -1, 0}, {1210, 219, -1, 0}, {1211, 217, -1, 12}, {1073, 68, 0, 0}, {1073, 68, 1, 0}};
  for (bool is_local : {false, true}) {
    const auto& defaults = is_local ? m_die->get_local_default_groups() : m_die->get_default_groups();
    ASSERT_EQ(defaults.size(), expected.size()) << is_local;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const auto* d = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(defaults[i]);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->get_group(), find(expected[i].type, expected[i].block, expected[i].index, is_local)) << i;
      EXPECT_EQ(d->get_setting(), expected[i].setting) << i;
    }
  }
}

TEST_F(MoltaHssiPcsTest, ProgressLogHasALinePerRowAndPass) {
  counts_only(8, 2);
  make();
  const std::vector<std::string> lines = CERR.get_captured_lines();
  ASSERT_EQ(lines.size(), 149u);
  const std::map<std::size_t, std::string> expected = {
      {0, "VH_TX_USE_DOUBLE_DATA_MODE"},
      {9, "VH_CMU_BONDED_QUAD_MODE (TX)"},
      {30, "TX_RCID_PATTERN"},
      {47, "VH_CMU_BONDED_QUAD_MODE (RX)"},
      {50, "VH_RX_ALIGN_PATTERN 0"},
      {51, "VH_RX_ALIGN_PATTERN 1"},
      {52, "VH_RX_ALIGN_PATTERN_LENGTH"},
      {73, "RX_RATE_MATCH_FIFO_MODE_BOOL"},
      {134, "VH_CMU_USE_QUAD_RESET"},
      {135, "VH_PROTOCOL_HINT"},
      {136, "VH_PROTOCOL_HINT"},
      {138, "VH_QUAD_ENABLE 0 BLOCK_VH_CMU"},
      {139, "VH_QUAD_ENABLE 1 BLOCK_VH_CMU"},
      {141, "VH_PCS_BONDED_MASTER_UP,0"},
      {148, "VH_CMU_USE_CORECLK_OUT_POST_DIVIDER"},
  };
  for (const auto& e : expected) EXPECT_EQ(lines[e.first], e.second) << e.first;
  // Each line names its group: the encoded group of the first alignment-pattern line is
  // the 51st group made.
  EXPECT_EQ(m_die->get_arch_group(50)->get_type(), GT(1248));
  EXPECT_EQ(m_die->get_arch_group(50)->get_index(), 0);
  EXPECT_EQ(m_die->get_arch_group(139)->get_type(), GT(1073));
  EXPECT_EQ(m_die->get_arch_group(139)->get_index(), 1);
}

TEST_F(MoltaHssiPcsTest, DegenerateCounts) {
  struct CASE {
    unsigned channels, quads;
    unsigned twins;
    unsigned channel_twin_count;  // instances of a channel twin; 0: none
  };
  const std::vector<CASE> cases = {
      {10, 4, 147, 2},  // the remainder dropped
      {2, 4, 13, 0},    // fewer channels than quads
      {0, 2, 13, 0},
      {4, 0, 13, 0},  // channels but no quad: no channels per quad
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.channels) + " / " + std::to_string(c.quads));
    m_builder.reset();
    SetUp();
    counts_only(c.channels, c.quads);
    make();
    EXPECT_EQ(m_die->get_num_arch_groups(), 149u);
    EXPECT_EQ(m_die->get_num_local_arch_groups(), c.twins);
    ASMDB_ARCH_GROUP_BASE* tx_channel = find(1213, 218, -1, false);
    ASSERT_NE(tx_channel, nullptr);
    EXPECT_EQ(tx_channel->cast_to_dumb()->get_count(), c.channels);
    ASMDB_ARCH_GROUP_BASE* quad = find(1074, 68, -1, false);
    EXPECT_EQ(quad->cast_to_dumb()->get_count(), c.quads);
    EXPECT_EQ(find(1074, 68, -1, true)->cast_to_dumb()->get_count(), 1u) << "a quad twin always";
    ASMDB_ARCH_GROUP_BASE* twin = find(1905, 218, -1, true);
    EXPECT_EQ(twin != nullptr ? twin->cast_to_dumb()->get_count() : 0u, c.channel_twin_count);
    if (c.twins == 147) {
      EXPECT_TRUE(report_texts().empty());
      EXPECT_EQ(m_die->get_local_default_groups().size(), 5u);
      continue;
    }
    // The three channel rows with a default miss their twin, in row order.
    EXPECT_EQ(report_texts(), (std::vector<std::string>{"found", "found", "found"}));
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      EXPECT_EQ(r.path, "db/fabgen3/fabgen3_molta_hssi");
    const std::size_t first = m_build_err.find(asmdb_get_user_string(GT(1213)));
    const std::size_t second = m_build_err.find(asmdb_get_user_string(GT(1210)));
    const std::size_t third = m_build_err.find(asmdb_get_user_string(GT(1211)));
    EXPECT_TRUE(first != std::string::npos && first < second && second < third && third != std::string::npos)
        << m_build_err;
    EXPECT_EQ(m_die->get_default_groups().size(), 5u);
    EXPECT_EQ(m_die->get_local_default_groups().size(), 2u) << "the quad-enable twins";
  }
}

TEST_F(MoltaHssiPcsTest, SharedTypesAreTwoGroupsOneByBlock) {
  counts_only(8, 2);
  make();
  struct CASE {
    int type, block_a, block_b;
  };
  for (const CASE& c : std::vector<CASE>{{1912, 218, 217},
                                         {1083, 218, 217},
                                         {1081, 218, 217},
                                         {2435, 218, 217},
                                         {1261, 218, 217},
                                         {2411, 217, 218},
                                         {1080, 217, 68}}) {
    for (bool is_local : {false, true}) {
      ASMDB_ARCH_GROUP_BASE* a =
          m_builder->find_arch_group_base_hssi(m_die.get(), GT(c.type), -1, BT(c.block_a), is_local);
      ASMDB_ARCH_GROUP_BASE* b =
          m_builder->find_arch_group_base_hssi(m_die.get(), GT(c.type), -1, BT(c.block_b), is_local);
      ASSERT_TRUE(a != nullptr && b != nullptr) << c.type;
      EXPECT_NE(a, b) << c.type;
      EXPECT_EQ(a->get_block_type(), BT(c.block_a));
      EXPECT_EQ(b->get_block_type(), BT(c.block_b));
    }
  }
  EXPECT_EQ(find(1210, 217, -1, false), nullptr) << "the receive channel flag lies in block 219";
  EXPECT_EQ(find(1248, 217, -1, false), nullptr) << "the alignment pattern is indexed";
  EXPECT_TRUE(report_texts().empty());
}

}  // namespace
