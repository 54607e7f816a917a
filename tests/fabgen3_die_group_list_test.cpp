// The groups a reader finds once per die (FABGEN3_DIE_GROUP_LIST): kept while the die is the
// one it was made for, as it stands, and made again otherwise; a pass of requests answers
// exactly what the die's finder answers. Whether a kept reader reads each file as a fresh one
// does is checked on every fuzz seed (fuzz_regression_test).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_die_group_list.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

#define NEW_OBJ(TYPE, ...) MEM_NEW("HOSTTEST", "tests/fabgen3_die_group_list_test", TYPE, ##__VA_ARGS__)

ASMDB_ARCH_GROUP_TYPE T(int v) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(v); }
ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int v) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(v); }

DIE_PTR new_die() { return DIE_PTR(NEW_OBJ(ASMDB_DIE, 384u, false, 1u, 0u, 2u)); }

ASMDB_ARCH_GROUP_CALC* new_calc(int type, int index) {
  return NEW_OBJ(ASMDB_ARCH_GROUP_CALC, T(type), nullptr, 1u, index, 1u, nullptr, nullptr, BT(38));
}
ASMDB_ARCH_GROUP_CALC* add_group(ASMDB_DIE* die, int type, int index) {
  ASMDB_ARCH_GROUP_CALC* group = new_calc(type, index);
  die->add_arch_group(group);
  return group;
}
ASMDB_ARCH_GROUP_STD* add_std(ASMDB_DIE* die, int type, int index, int block_type) {
  ASMDB_ARCH_GROUP_STD* group = NEW_OBJ(ASMDB_ARCH_GROUP_STD, T(type), 1u, 1u, index, BT(block_type));
  die->add_arch_group(group);
  return group;
}

using CALC_LIST = FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_CALC>;

// A die built in place, so that the next one takes its address (as a die made after another
// was deleted may).
class REUSED_DIE {
 public:
  ~REUSED_DIE() { destroy(); }
  ASMDB_DIE* make() {
    destroy();
    m_die = new (&m_storage) ASMDB_DIE(384u, false, 1u, 0u, 2u);
    return m_die;
  }
  ASMDB_DIE* get() const { return m_die; }

 private:
  void destroy() {
    if (m_die != nullptr) m_die->~ASMDB_DIE();
    m_die = nullptr;
  }
  std::aligned_storage_t<sizeof(ASMDB_DIE), alignof(ASMDB_DIE)> m_storage;
  ASMDB_DIE* m_die = nullptr;
};

TEST(FabgenDieGroupListTest, ListIsKeptForTheDieAsItStandsAndMadeAgainOtherwise) {
  // The list: the groups of type 576, index 0 and 1, on the die asked for.
  CALC_LIST list;
  std::map<std::string, ASMDB_ARCH_GROUP_CALC*> named;  // "" names no group
  named[""] = nullptr;
  DIE_PTR die_owner = new_die();
  DIE_PTR other_owner = new_die();
  ASMDB_DIE* const die = die_owner.get();
  ASMDB_DIE* const other = other_owner.get();
  REUSED_DIE reused;
  ASMDB_DIE* const null_die = nullptr;
  ASMDB_DIE* reused_die = nullptr;
  named["a"] = add_group(die, 576, 0);

  struct STEP {
    const char* name;
    std::function<void()> change;  // what happens before the call
    ASMDB_DIE* const* die;         // the die asked for
    int64_t shape;
    bool made;                        // the call makes the list (again)
    std::vector<std::string> listed;  // the groups it answers
  };
  const auto nothing = [] {};
  const std::vector<STEP> steps = {
      {"first call", nothing, &die, 0, true, {"a", ""}},
      {"same die again", nothing, &die, 0, false, {"a", ""}},
      // A group added since: the key that had none now has one.
      {"groups added", [&] { named["b"] = add_group(die, 576, 1); }, &die, 0, true, {"a", "b"}},
      {"same die again after that", nothing, &die, 0, false, {"a", "b"}},
      // A group under a key the list does not hold still makes it anew.
      {"unlisted group added", [&] { add_group(die, 577, 0); }, &die, 0, true, {"a", "b"}},
      {"second die", nothing, &other, 0, true, {"", ""}},
      {"second die again", nothing, &other, 0, false, {"", ""}},
      {"first die again", nothing, &die, 0, true, {"a", "b"}},
      {"shape changed", nothing, &die, 7, true, {"a", "b"}},
      {"same shape again", nothing, &die, 7, false, {"a", "b"}},
      {"forgotten", [&] { list.forget(); }, &die, 7, true, {"a", "b"}},
      // A null die has no list to keep.
      {"null die", nothing, &null_die, 0, true, {"", ""}},
      {"null die again", nothing, &null_die, 0, true, {"", ""}},
      {"die in place",
       [&] {
         reused_die = reused.make();
         named["x"] = add_group(reused_die, 576, 0);
       },
       &reused_die,
       0,
       true,
       {"x", ""}},
      // Another die at the same address, with as many groups: only its last group differs.
      {"last group replaced",
       [&] {
         ASMDB_ARCH_GROUP_CALC* y = new_calc(576, 0);  // made while x lives: another address
         reused_die = reused.make();
         reused_die->add_arch_group(y);
         named["y"] = y;
       },
       &reused_die,
       0,
       true,
       {"y", ""}},
      {"that die again", nothing, &reused_die, 0, false, {"y", ""}},
      // Another die at the same address whose group takes the deleted group's address (the
      // allocator hands the block just freed out first): as many groups, the same last one.
      {"die and group in the deleted ones' places",
       [&] {
         reused_die = reused.make();
         named["z"] = add_group(reused_die, 576, 0);
       },
       &reused_die,
       0,
       true,
       {"z", ""}},
  };
  int made = 0;
  for (const STEP& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    ASMDB_DIE* asked = *step.die;
    const int made_before = made;
    const std::vector<CALC_LIST::ENTRY>& entries = list.get(asked, step.shape, [&](CALC_LIST& groups) {
      ++made;
      for (int index = 0; index < 2; ++index) groups.add(T(576), index, BT(38));
    });
    EXPECT_EQ(made - made_before, step.made ? 1 : 0);
    std::vector<ASMDB_ARCH_GROUP_CALC*> expected, listed;
    for (const std::string& name : step.listed) expected.push_back(named.at(name));
    for (const CALC_LIST::ENTRY& entry : entries) listed.push_back(entry.group);
    EXPECT_EQ(listed, expected);
    // Whatever was kept, each answer is the finder's.
    for (int index = 0; index < 2 && index < static_cast<int>(entries.size()); ++index)
      EXPECT_EQ(entries[index].group, fabgen_find_arch_group_calc(asked, T(576), index, BT(38)));
    EXPECT_TRUE(list.is_for(asked, step.shape) || asked == nullptr);
  }
}

TEST(FabgenDieGroupListTest, EntryWithoutAGroupIsLookedUpAgainOnUse) {
  DIE_PTR die = new_die();
  ASMDB_ARCH_GROUP_STD* a = add_std(die.get(), 900, 0, 4);
  using LIST = FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_STD>;
  const LIST::ENTRY listed{a, T(900), 5, BT(4), 2};  // the listed group stands, whatever the key
  const LIST::ENTRY missing{nullptr, T(900), 0, BT(4), 2};
  const LIST::ENTRY still_missing{nullptr, T(900), 1, BT(4), 2};
  EXPECT_EQ(LIST::group_of(die.get(), listed), a);
  EXPECT_EQ(LIST::group_of(die.get(), missing), a);
  EXPECT_EQ(LIST::group_of(die.get(), still_missing), nullptr);
  EXPECT_EQ(LIST::group_of(nullptr, missing), nullptr);
  // The caller's count travels with the entry.
  LIST list;
  const auto& entries = list.get(die.get(), 3, [](LIST& groups) { groups.add(T(900), 0, BT(4), 2); });
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].group, a);
  EXPECT_EQ(entries[0].instances, 2u);
}

class DIE_GROUP_LIST_PASS_TEST : public QUIET_HOST_TEST {};

TEST_F(DIE_GROUP_LIST_PASS_TEST, GroupsFoundOncePerDieAnswerAsTheFinderDoes) {
  DIE_PTR die = new_die();
  ASMDB_ARCH_GROUP_STD* a = add_std(die.get(), 900, 0, 4);
  ASMDB_ARCH_GROUP_STD* b = add_std(die.get(), 900, 1, 4);
  add_std(die.get(), 900, 0, 4);  // a second group of a's key: the finder keeps the first
  FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_STD> groups;
  const auto pass = [&](ASMDB_DIE* d, std::vector<int> indexes) {
    groups.start_pass();
    std::vector<ASMDB_ARCH_GROUP_STD*> found;
    for (const int index : indexes) {
      found.push_back(groups.find(d, T(900), index, BT(4)));
      EXPECT_EQ(found.back(), fabgen_find_arch_group_std(d, T(900), index, BT(4))) << "index " << index;
    }
    return found;
  };
  using FOUND = std::vector<ASMDB_ARCH_GROUP_STD*>;
  EXPECT_EQ(pass(die.get(), {0, 1, 2}), (FOUND{a, b, nullptr}));
  EXPECT_EQ(pass(die.get(), {0, 1, 2}), (FOUND{a, b, nullptr}));
  // Another order in a pass: each request still gets its own group.
  EXPECT_EQ(pass(die.get(), {1, 2, 0}), (FOUND{b, nullptr, a}));
  // The die gains the group that was missing: the next pass finds it.
  ASMDB_ARCH_GROUP_STD* c = add_std(die.get(), 900, 2, 4);
  EXPECT_EQ(pass(die.get(), {0, 1, 2}), (FOUND{a, b, c}));
  // Another die answers with its own groups.
  DIE_PTR other = new_die();
  ASMDB_ARCH_GROUP_STD* d = add_std(other.get(), 900, 1, 4);
  EXPECT_EQ(pass(other.get(), {0, 1, 2}), (FOUND{nullptr, d, nullptr}));
  // A null die has no group; forget() starts afresh.
  EXPECT_EQ(pass(nullptr, {0}), (FOUND{nullptr}));
  groups.forget();
  EXPECT_EQ(pass(die.get(), {2, 0}), (FOUND{c, a}));
  EXPECT_TRUE(report_texts().empty());
}

}  // namespace
