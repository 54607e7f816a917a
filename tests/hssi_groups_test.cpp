// The interface arch groups that the HSSI base builds from a family's five tables, the CMU
// test-in groups by family, and the fill-in of the half-populated interface LEIM muxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fabgen3_glevor_hssi.h"
#include "fabgen3_hssi.h"
#include "fabgen3_molta_hssi.h"
#include "fabgen3_sorvik_hssi.h"
#include "fabgen_device.h"
#include "hssi_test_family.h"
#include "test_support.h"

namespace {

// What the die holds of one group.
struct GROUP_ROW {
  ASMDB_ARCH_GROUP_KIND kind;
  int type;
  int index;
  int block_type;
  unsigned instances;
  unsigned slots_or_flag;  // mux slots of an STD group, the flag of a DUMB group
  bool operator==(const GROUP_ROW& o) const {
    return kind == o.kind && type == o.type && index == o.index && block_type == o.block_type &&
           instances == o.instances && slots_or_flag == o.slots_or_flag;
  }
};
std::ostream& operator<<(std::ostream& out, const GROUP_ROW& r) {
  return out << "{" << r.kind << ", " << r.type << ", " << r.index << ", " << r.block_type << ", " << r.instances
             << ", " << r.slots_or_flag << "}";
}

std::vector<GROUP_ROW> census(const ASMDB_DIE* die) {
  std::vector<GROUP_ROW> out;
  for (unsigned i = 0; i < die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = die->get_arch_group(i);
    if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb())
      out.push_back({g->get_kind(), g->get_type(), g->get_index(), g->get_block_type(), d->get_count(), d->get_flag()});
    else if (ASMDB_ARCH_GROUP_STD* s = g->cast_to_std())
      out.push_back({g->get_kind(), g->get_type(), g->get_index(), g->get_block_type(), s->get_num_instances(),
                     s->get_num_mux_slots()});
  }
  return out;
}

constexpr ASMDB_ARCH_GROUP_KIND STD = ASMDB_ARCH_GROUP_KIND_STD;
constexpr ASMDB_ARCH_GROUP_KIND DUMB = ASMDB_ARCH_GROUP_KIND_DUMB;

std::vector<int> iota(int n, int first = 0) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(first + i);
  return v;
}

template <class FAMILY>
class HssiGroupsTestOf : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_builder = std::make_unique<FAMILY>(&m_device.basic_info, &m_device.die_info, m_device.dirt);
    // A SORVIK builder reports the transceiver elements this bare device lacks.
    MSG_INTERNAL_ERROR::clear_reports();
    m_die.reset(new_die());
  }
  ASMDB_ARCH_GROUP_STD* std_group(int type, int index, int block) {
    return fabgen_find_arch_group_std(m_die.get(), GT(type), index, BT(block));
  }
  ASMDB_HETEROGENEOUS_ENCODED_MUX* first_stage(int type, int index, int block, unsigned instance) {
    return dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(std_group(type, index, block)->get_mux(instance, 0));
  }
  ASMDB_HETEROGENEOUS_ENCODED_MUX* second_stage(int type, int index, int block, unsigned instance) {
    return dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(std_group(type, index, block)->get_mux(instance, 1));
  }

  FABGEN_DEVICE m_device;
  std::unique_ptr<FAMILY> m_builder;
  DIE_PTR m_die;
};

using HssiGroupsTest = HssiGroupsTestOf<TEST_HSSI_FAMILY<>>;

// ---------------------------------------------------------------- interface groups

TEST_F(HssiGroupsTest, EveryRecordAndIndexOfTheFiveTablesGetsItsGroupInTableOrder) {
  m_builder->leim = {RECORD{1345, 4, 68, 3, "RXURSTPCS"}, RECORD{1400, -1, 78, 2, "COREIN"},
                     RECORD{1401, 0, 68, 2, "NONE"}};
  m_builder->invert = {
      RECORD{1713, 2, 68, 3, "RXURSTPCS", nullptr, nullptr, false, true, false, true, 1},
      RECORD{1720, -1, 217, 4, "X", nullptr, nullptr, false, true, true, false, 0},
  };
  m_builder->clkmux = {RECORD{1273, 2, 68, 3, "RX_DET_CLK"}};
  m_builder->wrpbck = {RECORD{1500, -1, 68, 3, "", nullptr, nullptr, false, true, true, true, 1}};
  m_builder->rpmadirect = {RECORD{1850, 2, 219, 4, "RPMADIRECT", nullptr, nullptr, false, true, false, true, 1}};
  m_builder->build_hssi_interface_archgroups(m_die.get(), 52, 16, 3);

  const std::vector<GROUP_ROW> expected = {
      {STD, 1345, 0, 68, 3, 2},   {STD, 1345, 1, 68, 3, 2},  {STD, 1345, 2, 68, 3, 2},   {STD, 1345, 3, 68, 3, 2},
      {STD, 1400, -1, 78, 2, 2},  {DUMB, 1713, 0, 68, 3, 0}, {DUMB, 1713, 1, 68, 3, 0},  {DUMB, 1720, -1, 217, 4, 1},
      {STD, 1273, 0, 68, 3, 1},   {STD, 1273, 1, 68, 3, 1},  {DUMB, 1500, -1, 68, 3, 1}, {DUMB, 1850, 0, 219, 4, 0},
      {DUMB, 1850, 1, 219, 4, 0},
  };
  EXPECT_EQ(census(m_die.get()), expected);
  // Defaults only for the invert record that asks for one.
  const auto& defaults = m_die->get_default_groups();
  ASSERT_EQ(defaults.size(), 2u);
  for (unsigned i = 0; i < 2; ++i) {
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(defaults[i]);
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->get_group(), m_die->get_arch_group(5 + i));
    EXPECT_EQ(setting->get_setting(), 1);
  }
  EXPECT_EQ(m_builder->m_num_interface_lines, 16u);
  EXPECT_EQ(m_builder->populate_calls, 5);
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(log(), "");
}

TEST_F(HssiGroupsTest, LeimGroupsHaveTwoHeterogeneousMuxesAndAnIdentitySelectionMux) {
  m_builder->leim = {RECORD{1345, 1, 68, 2, "RXURSTPCS"}};
  m_builder->clkmux = {RECORD{1273, -1, 68, 2, "RX_DET_CLK"}};
  m_builder->build_hssi_interface_archgroups(m_die.get(), 10, 16, 3);
  ASMDB_ARCH_GROUP_STD* group = std_group(1345, 0, 68);
  ASSERT_NE(group, nullptr);
  for (unsigned i = 0; i < 2; ++i) {
    ASMDB_HETEROGENEOUS_ENCODED_MUX* mux0 = first_stage(1345, 0, 68, i);
    ASMDB_HETEROGENEOUS_ENCODED_MUX* mux1 = second_stage(1345, 0, 68, i);
    ASSERT_NE(mux0, nullptr);
    ASSERT_NE(mux1, nullptr);
    EXPECT_EQ(mux0->get_size(), 16u);
    EXPECT_EQ(mux0->get_num_lines(), 10u);
    EXPECT_EQ(mux1->get_size(), 3u);
    EXPECT_EQ(mux1->get_num_lines(), 10u);
  }
  EXPECT_EQ(mux_values(group->get_selection_mux(0)), iota(10));
  EXPECT_EQ(group->get_selection_mux(1), nullptr);
  ASMDB_ARCH_GROUP_STD* clock = std_group(1273, -1, 68);
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->get_mux(1, 0)->get_kind(), ASMDB_MUX_KIND_SIMPLE);
  EXPECT_EQ(mux_values(clock->get_mux(1, 0)), std::vector<int>(7, -1));
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(HssiGroupsTest, InvertDefaultsLeaveOutTheEightPairs) {
  struct PAIR {
    int type;
    std::vector<int> without;
  };
  const std::vector<PAIR> pairs = {{1795, {3}}, {1809, {32}}, {1811, {50, 54, 55}}, {1808, {59}}, {1778, {6, 7}}};
  for (const PAIR& p : pairs)
    m_builder->invert.push_back(RECORD{p.type, 60, 227, 1, "X", nullptr, nullptr, false, true, true, true, 1});
  // Another type keeps every default, even at those indices.
  m_builder->invert.push_back(RECORD{1779, 60, 227, 1, "X", nullptr, nullptr, false, true, true, true, 0});
  m_builder->build_hssi_interface_archgroups(m_die.get(), 4, 16, 3);
  ASSERT_EQ(m_die->get_num_arch_groups(), 6u * 60u);
  std::vector<std::vector<int>> missing(pairs.size() + 1);
  unsigned d = 0;
  const auto& defaults = m_die->get_default_groups();
  for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
    if (d < defaults.size() && dynamic_cast<ASMDB_DEFAULT_MUX_SETTING*>(defaults[d])->get_group() == group)
      ++d;
    else
      missing[g / 60].push_back(group->get_index());
  }
  EXPECT_EQ(d, defaults.size());
  for (unsigned p = 0; p < pairs.size(); ++p) EXPECT_EQ(missing[p], pairs[p].without) << pairs[p].type;
  EXPECT_TRUE(missing.back().empty());
}

// ---------------------------------------------------------------- CMU test-in groups by family

template <class FAMILY>
std::vector<int> testin_indices(const char* what, unsigned reports_expected) {
  FABGEN_DEVICE device;
  FAMILY builder(&device.basic_info, &device.die_info, device.dirt);
  builder.leim = {RECORD{1360, 110, 228, 2, "", &HELPER::cmu_testin_match, &HELPER::get_cmu_testin_arch_group, true},
                  RECORD{1360, -1, 228, 2, "", &HELPER::cmu_testin_match}};
  DIE_PTR die(new_die());
  MSG_INTERNAL_ERROR::clear_reports();
  // The base's table groups alone (the SORVIK builder adds its own selects after them).
  builder.FABGEN3_HSSI_BUILDER::build_hssi_interface_archgroups(die.get(), 5, 16, 3);
  EXPECT_EQ(count_reports_of("Family not supported."), static_cast<int>(reports_expected)) << what;
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), reports_expected) << what;
  std::vector<int> out;
  for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_STD* group = die->get_arch_group(g)->cast_to_std();
    if (group->get_num_mux_slots() == 2) continue;
    EXPECT_EQ(group->get_num_mux_slots(), 3u) << what;
    out.push_back(group->get_index());
    // The test-in mux: a second selection mux of 1s and a one-bit encoded mux.
    EXPECT_EQ(mux_values(group->get_selection_mux(1)), std::vector<int>(5, 1)) << what;
    EXPECT_EQ(group->get_mux(1, 2)->get_kind(), ASMDB_MUX_KIND_ENCODED) << what;
    EXPECT_EQ(group->get_mux(1, 2)->get_size(), 1u) << what;
    EXPECT_EQ(mux_values(group->get_selection_mux(0)), iota(5)) << what;
  }
  EXPECT_EQ(die->get_num_arch_groups(), 111u) << what;
  return out;
}

using HssiCmuTestinTest = QUIET_HOST_TEST;

TEST_F(HssiCmuTestinTest, EachFamilyPlacesItsTestinMuxesByItsRule) {
  // SORVIK: places 56 to 63 and 101 to 103 of each row of 104; MOLTA and GLEVOR: 37 to 39
  // of each row of 40; the unindexed record's -1 is never one.
  const std::vector<int> sorvik = {56, 57, 58, 59, 60, 61, 62, 63, 101, 102, 103};
  const std::vector<int> molta = {37, 38, 39, 77, 78, 79};
  EXPECT_EQ(testin_indices<TEST_HSSI_FAMILY<FABGEN3_SORVIK_HSSI_BUILDER>>("SORVIK", 0), sorvik);
  EXPECT_EQ(testin_indices<TEST_HSSI_FAMILY<FABGEN3_MOLTA_HSSI_BUILDER>>("MOLTA", 0), molta);
  EXPECT_EQ(testin_indices<TEST_HSSI_FAMILY<FABGEN3_GLEVOR_HSSI_BUILDER>>("GLEVOR", 0), molta);
  // Any other family: every group of type 1360 is reported and made an ordinary one.
  EXPECT_EQ(testin_indices<TEST_HSSI_FAMILY<>>("other", 111), std::vector<int>{});
}

// ---------------------------------------------------------------- LEIM fill-in

// A die whose interface LEIM record has `instances` instances over L LAB lines; instance i
// gets `wired[i]` interface lines, line k taking LAB lines 3k, 3k+1 and 3k+2 and driving
// first-stage bit k.
template <class FAMILY>
class FillInTest : public HssiGroupsTestOf<FAMILY> {
 protected:
  void build(unsigned lab_lines, unsigned instances) {
    fabgen_set_num_associated_lablines("HIOR", lab_lines);
    this->m_builder->leim = {RECORD{1345, -1, 68, instances, "RXURSTPCS"}, RECORD{1346, 0, 68, instances, "NONE"}};
    this->m_builder->build_hssi_interface_archgroups(this->m_die.get(), lab_lines, 16, 3);
  }
  void wire(unsigned instance, unsigned lines) {
    ASMDB_HETEROGENEOUS_ENCODED_MUX* mux0 = this->first_stage(1345, -1, 68, instance);
    ASMDB_HETEROGENEOUS_ENCODED_MUX* mux1 = this->second_stage(1345, -1, 68, instance);
    for (unsigned k = 0; k < lines; ++k) {
      mux0->set_bit_value(k, 1000 + static_cast<int>(k));
      for (unsigned n = 0; n < 3; ++n) {
        mux0->get_mapping_mux()->set_bit_value(3 * k + n, 1 << k);
        mux1->get_mapping_mux()->set_bit_value(3 * k + n, 1 << n);
      }
    }
  }
  // No -1 left in the input maps or in mux 0's bits.
  void expect_complete(unsigned instance) {
    for (ASMDB_HETEROGENEOUS_ENCODED_MUX* mux :
         {this->first_stage(1345, -1, 68, instance), this->second_stage(1345, -1, 68, instance)})
      for (int v : mux_values(mux->get_mapping_mux())) EXPECT_NE(v, -1);
    for (int v : mux_values(this->first_stage(1345, -1, 68, instance))) EXPECT_NE(v, -1);
  }
};

using HssiFillInTest = FillInTest<TEST_HSSI_FAMILY<>>;
using HssiSorvikFillInTest = FillInTest<TEST_HSSI_FAMILY<FABGEN3_SORVIK_HSSI_BUILDER>>;

const char* const AUX_COUNT = "aux_hole_count == expected_number_of_aux_mux_holes";
const char* const MISSING_COUNT = "missing_count == expected_number_of_level0_mux_holes";
const char* const SORVIK_AUX_COUNT =
    "(aux_hole_count ==NUM_UNUSED_LAB_LINES_PER_HIO_16 ) || (aux_hole_count ==NUM_UNUSED_LAB_LINES_PER_HIO_12 )";
const char* const SORVIK_MISSING_COUNT = "(missing_count == 0) || (missing_count == 4)";

TEST_F(HssiFillInTest, EveryInterfaceLineWiredGivesTheExpectedHolesAndNoMissingBit) {
  build(52, 3);
  for (unsigned i = 0; i < 3; ++i) wire(i, i == 1 ? 12 : 16);
  m_builder->fill_in_half_populated_hssi_interface_leim_archgroups(m_die.get(), nullptr);
  // Instance 1 has 12 lines: 16 holes instead of 4 and 4 missing bits instead of none.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{AUX_COUNT, MISSING_COUNT}));
  for (unsigned i = 0; i < 3; ++i) expect_complete(i);
  const std::vector<int> map0 = mux_values(first_stage(1345, -1, 68, 0)->get_mapping_mux());
  EXPECT_EQ(map0[47], 1 << 15);
  EXPECT_EQ(std::vector<int>(map0.begin() + 48, map0.end()), std::vector<int>(4, -2));
  EXPECT_EQ(mux_values(second_stage(1345, -1, 68, 0)->get_mapping_mux())[48], -2);
  const std::vector<int> bits1 = mux_values(first_stage(1345, -1, 68, 1));
  EXPECT_EQ(std::vector<int>(bits1.begin() + 12, bits1.end()), std::vector<int>(4, -3));
  // Second-stage bits are left for the second-stage lines.
  EXPECT_EQ(mux_values(second_stage(1345, -1, 68, 0)), std::vector<int>(3, -1));

  // Run again: nothing is unset any more, so every instance misses its 4 holes.
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder->fill_in_half_populated_hssi_interface_leim_archgroups(m_die.get(), nullptr);
  EXPECT_EQ(count_reports_of(AUX_COUNT), 3);
  EXPECT_EQ(count_reports_of(MISSING_COUNT), 0);
}

TEST_F(HssiSorvikFillInTest, SorvikTakesSixteenOrTwelveWiredLinesAndNothingElse) {
  build(52, 4);
  const unsigned wired[] = {16, 12, 14, 0};
  for (unsigned i = 0; i < 4; ++i) wire(i, wired[i]);
  m_builder->fill_in_half_populated_hssi_interface_leim_archgroups(m_die.get(), nullptr);
  // 14 lines: 10 holes and 2 missing bits; none: 52 holes and 16 missing bits.
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{SORVIK_AUX_COUNT, SORVIK_AUX_COUNT, SORVIK_MISSING_COUNT, SORVIK_MISSING_COUNT}));
  for (unsigned i = 0; i < 4; ++i) expect_complete(i);
}

TEST_F(HssiFillInTest, MapsThatDisagreeAreReportedAndTheFirstStageMapDecides) {
  build(52, 1);
  wire(0, 16);
  ASMDB_HETEROGENEOUS_ENCODED_MUX* mux0 = first_stage(1345, -1, 68, 0);
  ASMDB_HETEROGENEOUS_ENCODED_MUX* mux1 = second_stage(1345, -1, 68, 0);
  mux1->get_mapping_mux()->set_bit_value(50, 4);   // set in mux 1 only: a hole, overwritten
  mux1->get_mapping_mux()->set_bit_value(10, -1);  // set in mux 0 only: not a hole, stays -1
  m_builder->fill_in_half_populated_hssi_interface_leim_archgroups(m_die.get(), nullptr);
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"hole_in_map_mux0 == hole_in_map_mux1", "hole_in_map_mux0 == hole_in_map_mux1"}));
  EXPECT_EQ(mux0->get_mapping_mux()->get_bit_value(50), -2);
  EXPECT_EQ(mux1->get_mapping_mux()->get_bit_value(50), -2);
  EXPECT_EQ(mux1->get_mapping_mux()->get_bit_value(10), -1);
  EXPECT_EQ(mux0->get_mapping_mux()->get_bit_value(10), 1 << 3);
}

TEST_F(HssiFillInTest, ExpectedCountsAsGivenOrMissingAsManyAsFilled) {
  ASMDB_ARCH_GROUP_STD* group =
      MEM_NEW("TEST", "tests/hssi_groups_test", ASMDB_ARCH_GROUP_STD, GT(77), 2u, 2u, 3, BT(68));
  const ASMDB_HETEROGENEOUS_ENCODED_MUX mux0(16, 10);
  const ASMDB_HETEROGENEOUS_ENCODED_MUX mux1(3, 8);  // a map two entries short
  group->add_mux(&mux0, 0);
  group->add_mux(&mux1, 1);
  m_die->add_arch_group(group);
  // Instance 0: 8 bits set, 8 unset; instance 1: 9 set, 7 unset.
  for (unsigned b = 0; b < 9; ++b) {
    if (b < 8) group->set_mux_bit_value(100, b, 0, 0);
    group->set_mux_bit_value(100, b, 1, 0);
  }
  m_builder->fill_in_half_populated_leim_heterogeneous_archgroup(m_die.get(), GT(77), 3, BT(68), 2, 8, 0xFFFFFFFFu);
  // The walk covers the 8 entries both maps have: 8 holes each, as expected.
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"map_mux0_size == map_mux1_size", "map_mux0_size == map_mux1_size",
                                      "missing_count == filled_count"}));
  const std::vector<int> map0 =
      mux_values(dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(0, 0))->get_mapping_mux());
  EXPECT_EQ(map0, (std::vector<int>{-2, -2, -2, -2, -2, -2, -2, -2, -1, -1}));

  MSG_INTERNAL_ERROR::clear_reports();
  m_builder->fill_in_half_populated_leim_heterogeneous_archgroup(m_die.get(), GT(77), 3, BT(68), 2, 0, 0);
  EXPECT_EQ(count_reports_of(MISSING_COUNT), 0);  // nothing is missing any more
}

TEST_F(HssiFillInTest, InstancesPastTheGroupAreLookedUpAndReportedInEachPass) {
  ASMDB_ARCH_GROUP_STD* group =
      MEM_NEW("TEST", "tests/hssi_groups_test", ASMDB_ARCH_GROUP_STD, GT(78), 1u, 2u, 3, BT(68));
  const ASMDB_HETEROGENEOUS_ENCODED_MUX mux0(4, 6);
  const ASMDB_HETEROGENEOUS_ENCODED_MUX mux1(3, 6);
  group->add_mux(&mux0, 0);
  group->add_mux(&mux1, 1);
  m_die->add_arch_group(group);
  // Two instances asked for, one built: the second is looked up (and reported) for both of
  // its stages in the hole pass and again for its first stage in the missing pass; the first
  // is completed as usual.
  m_builder->fill_in_half_populated_leim_heterogeneous_archgroup(m_die.get(), GT(78), 3, BT(68), 2, 6, 4);
  const std::vector<std::string> texts = report_texts();
  ASSERT_EQ(texts.size(), 5u);
  for (unsigned i : {0u, 1u, 3u}) EXPECT_NE(texts[i].find("get_mux"), std::string::npos) << texts[i];
  EXPECT_EQ(texts[2], "mux != NULL");
  EXPECT_EQ(texts[4], "mux != NULL");
  EXPECT_EQ(mux_values(group->get_mux(0, 0)), (std::vector<int>{-3, -3, -3, -3}));
  EXPECT_EQ(mux_values(dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(0, 1))->get_mapping_mux()),
            (std::vector<int>(6, -2)));
}

TEST_F(HssiFillInTest, AGroupMissingFromTheDieIsReportedAndSkipped) {
  build(52, 1);
  m_builder->leim.push_back(RECORD{1999, -1, 68, 1, "NEVER_BUILT"});
  wire(0, 16);
  m_builder->fill_in_half_populated_hssi_interface_leim_archgroups(m_die.get(), nullptr);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"arch_group != NULL"});
}

// The groups the fill-in completes are found once per die when the family's table stays as
// it is, and afresh on every call otherwise; either way each call completes the die it is
// given, with the same reports: a second die of the same builder, the first die again (its
// holes already marked), and a die on which no interface group was built.
using HssiFillInPerDieTest = QUIET_HOST_TEST;

TEST_F(HssiFillInPerDieTest, EachCallCompletesTheDieItIsGivenWithTheSameReports) {
  fabgen_set_num_associated_lablines("HIOR", 52);
  const std::vector<std::string> none;
  for (const bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "fixed table" : "table fetched on every call");
    FABGEN_DEVICE device;
    TEST_HSSI_FAMILY<> builder(&device.basic_info, &device.die_info, device.dirt);
    builder.tables_fixed = fixed;
    builder.leim = {RECORD{1345, -1, 68, 2, "RXURSTPCS"}, RECORD{1346, 2, 68, 2, "NONE"}};
    auto first_stage = [](ASMDB_DIE* die, int type, int index, unsigned instance, unsigned slot) {
      ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, GT(type), index, BT(68));
      return dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(instance, slot));
    };
    // Every instance of every group gets its 16 interface lines: 4 holes, no missing bit.
    auto build_and_wire = [&](ASMDB_DIE* die) {
      builder.build_hssi_interface_archgroups(die, 52, 16, 3);
      for (const std::pair<int, int>& group : {std::make_pair(1345, -1), {1346, 0}, {1346, 1}})
        for (unsigned i = 0; i < 2; ++i)
          for (unsigned k = 0; k < 16; ++k) {
            first_stage(die, group.first, group.second, i, 0)->set_bit_value(k, 1000 + static_cast<int>(k));
            for (unsigned n = 0; n < 3; ++n) {
              first_stage(die, group.first, group.second, i, 0)->get_mapping_mux()->set_bit_value(3 * k + n, 1);
              first_stage(die, group.first, group.second, i, 1)->get_mapping_mux()->set_bit_value(3 * k + n, 1);
            }
          }
    };
    auto fill_in = [&](ASMDB_DIE* die) {
      MSG_INTERNAL_ERROR::clear_reports();
      builder.fill_in_half_populated_hssi_interface_leim_archgroups(die, nullptr);
      return report_texts();
    };
    DIE_PTR first(new_die());
    build_and_wire(first.get());
    EXPECT_EQ(fill_in(first.get()), none);
    const std::vector<int> first_map = mux_values(first_stage(first.get(), 1346, 1, 1, 0)->get_mapping_mux());
    EXPECT_EQ(std::vector<int>(first_map.begin() + 48, first_map.end()), std::vector<int>(4, -2));

    DIE_PTR second(new_die());
    build_and_wire(second.get());
    EXPECT_EQ(fill_in(second.get()), none);
    for (unsigned slot = 0; slot < 2; ++slot) {
      const std::vector<int> map = mux_values(first_stage(second.get(), 1346, 1, 1, slot)->get_mapping_mux());
      EXPECT_EQ(std::vector<int>(map.begin() + 48, map.end()), std::vector<int>(4, -2)) << slot;
    }
    // The first die again: nothing is unset any more, so every instance misses its 4 holes.
    EXPECT_EQ(fill_in(first.get()), std::vector<std::string>(6, "aux_hole_count == expected_number_of_aux_mux_holes"));
    // A die without the groups (perhaps where the second one was): each is reported.
    second.reset();
    DIE_PTR bare(new_die());
    EXPECT_EQ(fill_in(bare.get()), std::vector<std::string>(3, "arch_group != NULL"));
    // Each build makes the five tables; a fixed LEIM table is made once more, for the first
    // fill-in, another one for every fill-in.
    EXPECT_EQ(builder.populate_calls, fixed ? 11 : 14);
  }
}

}  // namespace
