// The SORVIK transceiver builder's arch pairs: a global group and its local twin per
// setting, their codes, their defaults, and the finders of the two group lists.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fabgen3_sorvik_hssi.h"
#include "hssi_test_family.h"
#include "test_support.h"

namespace {

using CODES = FABGEN3_SORVIK_HSSI_BUILDER::SETTING_CODES;
// Leading part of the stderr line expected when a lookup misses; the defaults test appends the
// type and block type strings to it.
const std::string MISSING_1088 = "Missing Arch Group.  Arch Group Type : ";

// Fixture for the pair tests: a builder made with three null arguments, and a fresh die for the
// groups. Tests that need an empty die in mid-run reset m_die or make another.
class SorvikHssiPairsTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_builder = std::make_unique<FABGEN3_SORVIK_HSSI_BUILDER>(nullptr, nullptr, nullptr);
    m_die.reset(new_die());
    // Cleared last, so a report raised while the builder or the die was made cannot show up in a
    // test's report checks.
    MSG_INTERNAL_ERROR::clear_reports();
  }
  // The instance counts of the groups of that identity in the global and the local list.
  std::pair<std::vector<unsigned>, std::vector<unsigned>> counts(int type, int index, int block) const {
    // Both lists are walked in order and a group counts only when type, index and block type all
    // match. An empty vector means no such group, while {0} means a group that exists with a count
    // of zero; the first test relies on that difference.
    std::pair<std::vector<unsigned>, std::vector<unsigned>> out;
    // The count is read through a different getter per kind, so the group is cast first. One that
    // is neither dumb nor std is taken to be stlmap.
    auto count_of = [](ASMDB_ARCH_GROUP_BASE* g) {
      if (g->cast_to_dumb() != nullptr) return g->cast_to_dumb()->get_count();
      if (g->cast_to_std() != nullptr) return g->cast_to_std()->get_num_instances();
      return g->cast_to_stlmap()->get_num_instances();
    };
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      if (g->get_type() == GT(type) && g->get_index() == index && g->get_block_type() == BT(block))
        out.first.push_back(count_of(g));
    }
    for (unsigned i = 0; i < m_die->get_num_local_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_local_arch_group(i);
      if (g->get_type() == GT(type) && g->get_index() == index && g->get_block_type() == BT(block))
        out.second.push_back(count_of(g));
    }
    return out;
  }

  // Declared before m_die, so it is destroyed after it: members go in reverse order.
  std::unique_ptr<FABGEN3_SORVIK_HSSI_BUILDER> m_builder;
  // The deleter is stored here once, and reset() with a new die keeps it, so replaced dies are
  // also freed through mem_delete_object.
  std::unique_ptr<ASMDB_DIE, std::function<void(ASMDB_DIE*)>> m_die{nullptr,
                                                                    [](ASMDB_DIE* d) { mem_delete_object(d); }};
};

// Runs four build functions against three pairs of counts, giving twelve builds, and checks the
// resulting groups first by their counts and then through the finders.
TEST_F(SorvikHssiPairsTest, EachKindBuildsItsGlobalGroupAndTwinByTheCounts) {
  const CODES codes = {{0, 0}, {1, 1}};
  struct CASE {
    const char* kind;
    std::function<void(ASMDB_DIE*, unsigned, unsigned)> build;
    // Whether a global count of zero still leaves a global group with count 0. It is false for the
    // encoded kind, where no global group is expected at all.
    bool global_at_zero;
  };
  FABGEN3_SORVIK_HSSI_BUILDER& b = *m_builder;
  const std::vector<CASE> cases = {
      {"dumb",
       [&](ASMDB_DIE* d, unsigned g, unsigned l) { b.build_arch_pair_dumb(d, GT(1500), g, l, true, 2, BT(217)); },
       true},
      {"encoded",
       [&](ASMDB_DIE* d, unsigned g, unsigned l) {
         b.build_arch_pair_typical_encoded_mux(d, GT(1500), g, l, 2, BT(217), 3);
       },
       false},
      {"mapped",
       [&](ASMDB_DIE* d, unsigned g, unsigned l) {
         b.build_arch_pair_typical_mapped(d, GT(1500), g, l, 2, BT(217), 2, 1, codes);
       },
       true},
      {"stlmapped",
       [&](ASMDB_DIE* d, unsigned g, unsigned l) {
         b.build_arch_pair_typical_stlmapped(d, GT(1500), g, l, 2, BT(217), 1, codes);
       },
       true},
  };
  using COUNTS = std::pair<std::vector<unsigned>, std::vector<unsigned>>;
  for (const CASE& c : cases) {
    struct COUNT_CASE {
      unsigned global, local;
      COUNTS expected;
    };
    // A local count of zero gives no twin for any kind. With 0/4 the expectation depends on the
    // kind: dumb gives {{0}, {4}}, encoded gives {{}, {4}}.
    const std::vector<COUNT_CASE> count_cases = {
        {8, 2, {{8}, {2}}},
        {3, 0, {{3}, {}}},
        {0, 4, {c.global_at_zero ? std::vector<unsigned>{0} : std::vector<unsigned>{}, {4}}},
    };
    for (const COUNT_CASE& cc : count_cases) {
      // A new die per case keeps groups of the same identity from earlier builds out of the
      // counts.
      m_die.reset(new_die());
      c.build(m_die.get(), cc.global, cc.local);
      EXPECT_EQ(counts(1500, 2, 217), cc.expected) << c.kind << " " << cc.global << "/" << cc.local;
      // The twin's lookup finds the local group, the global lookup the global one.
      MSG_INTERNAL_ERROR::clear_reports();
      // The last argument picks the list: false searches the global groups, true the local ones.
      ASMDB_ARCH_GROUP_BASE* global = b.find_arch_group_base_hssi(m_die.get(), GT(1500), 2, BT(217), false);
      ASMDB_ARCH_GROUP_BASE* local = b.find_arch_group_base_hssi(m_die.get(), GT(1500), 2, BT(217), true);
      EXPECT_EQ(global != nullptr, !cc.expected.first.empty()) << c.kind;
      EXPECT_EQ(local != nullptr, !cc.expected.second.empty()) << c.kind;
      if (global != nullptr && local != nullptr) {
        EXPECT_NE(global, local);
      }
    }
  }
  // Reports are cleared before each pair of lookups, so this sees only those of the last case,
  // stlmapped with 0/4, where both groups are expected to exist.
  EXPECT_TRUE(report_texts().size() <= 1u);
}

TEST_F(SorvikHssiPairsTest, MappedPairsWriteEveryCodeAndStlmappedPairsSkipTheUncoded) {
  // Setting 1 carries the negative code -2 and setting 3 is left out, so the mapped pair must keep
  // the two apart: -2 is written as given, and the absent one reads -1.
  const CODES codes = {{0, 0}, {1, -2}, {2, 3}};
  m_builder->build_arch_pair_typical_mapped(m_die.get(), GT(1500), 4, 1, -1, BT(217), 4, 2, codes);
  ASMDB_ARCH_GROUP_STD* global = m_builder->find_arch_group_std_hssi(m_die.get(), GT(1500), -1, BT(217), false);
  ASMDB_ARCH_GROUP_STD* local = m_builder->find_arch_group_std_hssi(m_die.get(), GT(1500), -1, BT(217), true);
  ASSERT_NE(global, nullptr);
  ASSERT_NE(local, nullptr);
  // The fourth setting has no entry: it keeps -1.
  EXPECT_EQ(mux_values(global->get_aux_mux(0)), (std::vector<int>{0, -2, 3, -1}));
  EXPECT_EQ(mux_values(local->get_aux_mux(0)), (std::vector<int>{0, -2, 3, -1}));
  EXPECT_NE(global->get_aux_mux(0), local->get_aux_mux(0));
  EXPECT_EQ(global->get_mux(3, 0)->get_size(), 2u);
  // Writing through the global group must leave the twin's entry 1 at -2, which shows that the two
  // share no storage, beyond having different pointers.
  global->set_aux_mux_bit_value(1, 1, 0);
  EXPECT_EQ(mux_values(local->get_aux_mux(0))[1], -2);

  // Here the keys are sparse values instead of positions 0 to 3, and 6400 has the negative code.
  const CODES rates = {{1600, 0}, {3200, 1}, {6400, -2}, {9600, 3}};
  m_builder->build_arch_pair_typical_stlmapped(m_die.get(), GT(1501), 4, 1, 0, BT(229), 2, rates);
  ASMDB_ARCH_GROUP_STLMAP* g = m_builder->find_arch_group_stlmap_hssi(m_die.get(), GT(1501), 0, BT(229), false);
  ASMDB_ARCH_GROUP_STLMAP* l = m_builder->find_arch_group_stlmap_hssi(m_die.get(), GT(1501), 0, BT(229), true);
  ASSERT_NE(g, nullptr);
  ASSERT_NE(l, nullptr);
  // The 6400 entry is dropped altogether, not stored as -2, so three of the four rates remain.
  const ASMDB_INDEX_MAP_WRAPPER::MAP expected = {{1600, 0}, {3200, 1}, {9600, 3}};
  EXPECT_EQ(*g->get_aux_map(0)->get_map(), expected);
  EXPECT_EQ(*l->get_aux_map(0)->get_map(), expected);
  // Equal contents but distinct map objects: each twin has its own.
  EXPECT_NE(g->get_aux_map(0)->get_map(), l->get_aux_map(0)->get_map());
  EXPECT_EQ(g->get_mux(0, 0)->get_size(), 2u);
  // All four lookups in this test hit, so no report may have been raised.
  EXPECT_TRUE(report_texts().empty());
}

// The first pair has both members and the second only a global one, because its local count is 0.
// Setting a default must then still reach the global group, with one miss reported for the absent
// twin.
TEST_F(SorvikHssiPairsTest, DefaultsGoToBothMembersOrToTheOneFound) {
  m_builder->build_arch_pair_dumb(m_die.get(), GT(1500), 4, 1, false, -1, BT(68));
  m_builder->set_default_for_pair(m_die.get(), GT(1500), -1, BT(68), 1);
  m_builder->build_arch_pair_typical_encoded_mux(m_die.get(), GT(1088), 4, 0, -1, BT(68), 5);
  // Capture starts after the first pair is done, so the text compared below comes from the second
  // call alone.
  testing::internal::CaptureStderr();
  m_builder->set_default_for_pair(m_die.get(), GT(1088), -1, BT(68), 3);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err,
            MISSING_1088 + asmdb_get_user_string(GT(1088)) + " Block Type : " + asmdb_get_user_string(BT(68)) + "\n");
  // A single report for the whole test: the complete first pair raised none, and the second raised
  // one, for its local lookup.
  EXPECT_EQ(report_texts(), std::vector<std::string>{"found"});
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, "db/fabgen3/fabgen3_sorvik_hssi");

  const auto& globals = m_die->get_default_groups();
  const auto& locals = m_die->get_local_default_groups();
  // Two global defaults against one local: the second pair adds nothing to the local list.
  ASSERT_EQ(globals.size(), 2u);
  ASSERT_EQ(locals.size(), 1u);
  // The default lists hold base pointers, so the group and setting are read through the mux
  // setting type.
  auto record = [](ASMDB_DEFAULT_GROUP* d) { return dynamic_cast<ASMDB_DEFAULT_MUX_SETTING*>(d); };
  EXPECT_EQ(record(globals[0])->get_group(), m_die->get_arch_group(0));
  EXPECT_EQ(record(globals[0])->get_setting(), 1);
  EXPECT_EQ(record(locals[0])->get_group(), m_die->get_local_arch_group(0));
  // The encoded group was built second, hence position 1 in the global list, and its default was
  // likewise set second.
  EXPECT_EQ(record(globals[1])->get_group(), m_die->get_arch_group(1));
  EXPECT_EQ(record(globals[1])->get_setting(), 3);
}

TEST_F(SorvikHssiPairsTest, FindersTakeTheFirstOfAnIdentityAndSeeGroupsAddedLater) {
  FABGEN3_SORVIK_HSSI_BUILDER& b = *m_builder;
  testing::internal::CaptureStderr();
  // An empty list misses.
  EXPECT_EQ(b.find_arch_group_base_hssi(m_die.get(), GT(1500), 0, BT(219), true), nullptr);
  b.build_arch_pair_dumb(m_die.get(), GT(1500), 4, 1, true, 0, BT(219));
  // Same identity as the pair before, with other counts. The finders must go on returning position
  // 0 in both lists, not this later pair.
  b.build_arch_pair_dumb(m_die.get(), GT(1500), 8, 2, true, 0, BT(219));
  b.build_arch_pair_dumb(m_die.get(), GT(1500), 8, 2, true, -1, BT(219));
  ASMDB_ARCH_GROUP_DUMB* local = b.find_arch_group_dumb_hssi(m_die.get(), GT(1500), 0, BT(219), true);
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local, m_die->get_local_arch_group(0));
  EXPECT_EQ(b.find_arch_group_dumb_hssi(m_die.get(), GT(1500), 0, BT(219), false), m_die->get_arch_group(0));
  // Index -1 is matched like any other index, so it finds the third pair at position 2 and not the
  // earlier ones with index 0.
  EXPECT_EQ(b.find_arch_group_dumb_hssi(m_die.get(), GT(1500), -1, BT(219), true), m_die->get_local_arch_group(2));
  // Another kind of that identity: the typed finder gives none, with no report of its own.
  EXPECT_EQ(b.find_arch_group_std_hssi(m_die.get(), GT(1500), 0, BT(219), true), nullptr);
  // Misses: other index, block type or type.
  EXPECT_EQ(b.find_arch_group_base_hssi(m_die.get(), GT(1500), 1, BT(219), true), nullptr);
  EXPECT_EQ(b.find_arch_group_base_hssi(m_die.get(), GT(1500), 0, BT(220), false), nullptr);
  EXPECT_EQ(b.find_arch_group_base_hssi(m_die.get(), GT(1501), 0, BT(219), true), nullptr);
  // A second die is looked up in its own lists.
  std::unique_ptr<ASMDB_DIE, std::function<void(ASMDB_DIE*)>> other(new_die(),
                                                                    [](ASMDB_DIE* d) { mem_delete_object(d); });
  // The first die holds this very identity, yet the new die has no groups, so the lookup must
  // miss. The same call succeeds after the build below, so an earlier miss must not be remembered.
  EXPECT_EQ(b.find_arch_group_base_hssi(other.get(), GT(1500), 0, BT(219), true), nullptr);
  b.build_arch_pair_dumb(other.get(), GT(1500), 4, 1, true, 0, BT(219));
  EXPECT_EQ(b.find_arch_group_base_hssi(other.get(), GT(1500), 0, BT(219), true), other->get_local_arch_group(0));
  const std::string err = testing::internal::GetCapturedStderr();
  // Five base lookups miss: the empty list, the wrong index, block type and type, and the empty
  // second die. The std lookup that hit a dumb group adds none.
  EXPECT_EQ(report_texts(), std::vector<std::string>(5, "found"));
  // Each miss also prints one line to stderr, so the newline count must match the five reports.
  size_t lines = 0;
  for (char ch : err) lines += ch == '\n';
  EXPECT_EQ(lines, 5u);
}

}  // namespace
