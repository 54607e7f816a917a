// What the BROMIX block readers keep from file to file: the input groups found once per die
// (FABGEN3_DIE_GROUP_LIST). Whether a kept reader reads each file as a fresh one does is
// checked on every fuzz seed (fuzz_regression_test).
#include <gtest/gtest.h>

#include <vector>

#include "asmdb_export.h"
#include "fabgen3_die_group_list.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

#define NEW_OBJ(TYPE, ...) MEM_NEW("HOSTTEST", "tests/fabgen3_reader_storage_test", TYPE, ##__VA_ARGS__)

ASMDB_ARCH_GROUP_TYPE T(int v) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(v); }
ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int v) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(v); }

DIE_PTR new_die() { return DIE_PTR(NEW_OBJ(ASMDB_DIE, 384u, false, 1u, 0u, 2u)); }

ASMDB_ARCH_GROUP_CALC* add_group(ASMDB_DIE* die, int type, int index) {
  auto* group = NEW_OBJ(ASMDB_ARCH_GROUP_CALC, T(type), nullptr, 1u, index, 1u, nullptr, nullptr, BT(38));
  die->add_arch_group(group);
  return group;
}

// The list of groups (type 576, index 0 and 1), counting how often it is made.
const std::vector<ASMDB_ARCH_GROUP_CALC*>& list_of(FABGEN3_DIE_GROUP_LIST& list, ASMDB_DIE* die, int& made) {
  return list.get(die, [&](std::vector<ASMDB_ARCH_GROUP_CALC*>& groups) {
    ++made;
    for (int index = 0; index < 2; ++index) groups.push_back(fabgen_find_arch_group_calc(die, T(576), index, BT(38)));
  });
}

TEST(FabgenReaderStorageTest, GroupListIsMadeOncePerDieAndAgainWhenTheDieChanges) {
  DIE_PTR die = new_die();
  ASMDB_ARCH_GROUP_CALC* first = add_group(die.get(), 576, 0);
  FABGEN3_DIE_GROUP_LIST list;
  int made = 0;
  EXPECT_EQ(list_of(list, die.get(), made), (std::vector<ASMDB_ARCH_GROUP_CALC*>{first, nullptr}));
  EXPECT_EQ(list_of(list, die.get(), made), (std::vector<ASMDB_ARCH_GROUP_CALC*>{first, nullptr}));
  EXPECT_EQ(made, 1);

  // A group added since: the key that had none now has one.
  ASMDB_ARCH_GROUP_CALC* second = add_group(die.get(), 576, 1);
  EXPECT_EQ(list_of(list, die.get(), made), (std::vector<ASMDB_ARCH_GROUP_CALC*>{first, second}));
  EXPECT_EQ(made, 2);

  // Another die.
  DIE_PTR other = new_die();
  EXPECT_EQ(list_of(list, other.get(), made), (std::vector<ASMDB_ARCH_GROUP_CALC*>{nullptr, nullptr}));
  EXPECT_EQ(made, 3);
}

}  // namespace
