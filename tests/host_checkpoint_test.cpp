// Putting a die back as it was built (ASMDB_DIE_CHECKPOINT): every value a reader can
// write comes back, what it appended goes (and is released), and a die whose make-up
// changed is refused and left as it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "asmdb_checkpoint.h"
#include "asmdb_export.h"
#include "fabgen_die_json.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

ASMDB_ARCH_GROUP_TYPE T(int v) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(v); }
ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int v) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(v); }
ASMDB_BLOCK_INFO_DATA_TYPE DT(int v) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(v); }
ASMDB_DIRT_TYPE NT(int v) { return static_cast<ASMDB_DIRT_TYPE>(v); }

#define NEW_OBJ(TYPE, ...) MEM_NEW("HOSTTEST", "tests/host_checkpoint_test", TYPE, ##__VA_ARGS__)

// A die with one group of every kind, mux kinds with state of their own, a block
// description, labelled muxes, defaults and bits, some of it already written, and an
// information tree: the shape a builder leaves before the RBA file is read.
class HostCheckpointTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_live = mem_get_live_count();
    m_die.reset(NEW_OBJ(ASMDB_DIE, 384u, false, 1u, 0u, 2u));
    m_info = NEW_OBJ(ASMDB_BLOCK_INFO, BT(17), 4u);
    m_info->initialize_data_type(DT(1), 2);
    m_info->initialize_data_type(DT(2), 1);
    m_info->add_block_data(DT(1), 7, 0);
    m_die->add_block_info(m_info);

    m_std = NEW_OBJ(ASMDB_ARCH_GROUP_STD, T(200), 2u, 2u, -1, BT(17));
    m_aux = NEW_OBJ(ASMDB_SIMPLE_MUX, 3u);
    ASMDB_MAPPED_SIMPLE_MUX mapped(3, m_aux);
    m_std->add_mux(&mapped, 0);
    ASMDB_HETEROGENEOUS_ENCODED_MUX hetero(2, 3);
    m_std->add_mux(&hetero, 1);
    m_std->add_aux_mux(m_aux, 0);
    m_std->add_selection_mux(NEW_OBJ(ASMDB_DECISION_MUX), 1);
    m_std->set_mux_bit_value(11, 0, 0, 0);
    m_std->set_mux_arch_value(true, 0);
    m_die->add_arch_group(m_std);

    m_position = NEW_OBJ(ASMDB_LABELED_SIMPLE_MUX, 2u, std::string("le_comb_abs_to_loc"));
    m_die->add_labeled_simple_mux(m_position);
    m_calc = NEW_OBJ(ASMDB_ARCH_GROUP_CALC, T(201), m_info, 1u, -1, 2u, m_position, nullptr, BT(17));
    ASMDB_ENCODED_MUX encoded(2);
    m_calc->add_mux(&encoded, 0);
    m_die->add_arch_group(m_calc);

    m_dumb = NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(202), 3u, true, -1, BT(17));
    m_die->add_local_arch_group(m_dumb);

    m_stl = NEW_OBJ(ASMDB_ARCH_GROUP_STLMAP, T(203), 1u, 2u, -1, BT(17));
    m_map = NEW_OBJ(ASMDB_INDEX_MAP_WRAPPER, nullptr);
    m_stl->add_aux_map(m_map, 0);
    m_stl->set_aux_mux_bit_value(1, 1600, 0);
    ASMDB_STL_MAPPED_ENCODED_MUX stl_mux(2, m_map);
    m_stl->add_mux(&stl_mux, 0);
    m_cerberus = NEW_OBJ(ASMDB_ARCH_GROUP_CERBERUS, T(204), -1, BT(218), m_position, nullptr);
    m_cerberus->set_arch_group(m_stl);
    m_die->add_arch_group(m_cerberus);

    m_die->add_default_group(NEW_OBJ(ASMDB_DEFAULT_MUX_SETTING, m_std, 1));
    m_die->add_local_default_group(NEW_OBJ(ASMDB_DEFAULT_BIT_CALC, 33, m_info, true));
    m_die->add_default_bit(5);
    m_die->add_forced_bit(6);
    m_die->set_version("{ built }");

    m_dirt.reset(NEW_OBJ(ASMDB_DIRT_INNER, NT(0)));
    m_inner = NEW_OBJ(ASMDB_DIRT_INNER, NT(23));
    m_dirt->add_child(m_inner);
    m_leaf = NEW_OBJ(ASMDB_DIRT_INTEGER, NT(42));
    m_leaf->add_value(1);
    m_inner->add_child(m_leaf);
  }
  void TearDown() override {
    m_die.reset();
    m_dirt.reset();
    EXPECT_EQ(mem_get_live_count(), m_live) << "tracked objects leaked";
    QUIET_HOST_TEST::TearDown();
  }

  std::string json() const { return fabgen_die_to_json(*m_die, m_dirt.get(), {}, {}); }

  std::size_t m_live = 0;
  DIE_PTR m_die;
  OBJECT_PTR<ASMDB_DIRT_INNER> m_dirt;
  ASMDB_BLOCK_INFO* m_info = nullptr;
  ASMDB_ARCH_GROUP_STD* m_std = nullptr;
  ASMDB_SIMPLE_MUX* m_aux = nullptr;
  ASMDB_LABELED_SIMPLE_MUX* m_position = nullptr;
  ASMDB_ARCH_GROUP_CALC* m_calc = nullptr;
  ASMDB_ARCH_GROUP_DUMB* m_dumb = nullptr;
  ASMDB_ARCH_GROUP_STLMAP* m_stl = nullptr;
  ASMDB_INDEX_MAP_WRAPPER* m_map = nullptr;
  ASMDB_ARCH_GROUP_CERBERUS* m_cerberus = nullptr;
  ASMDB_DIRT_INNER* m_inner = nullptr;
  ASMDB_DIRT_INTEGER* m_leaf = nullptr;
};

// Everything a reader writes, written twice over with a restore between: the die is the
// die as built each time, and what was appended is released.
TEST_F(HostCheckpointTest, WhatReadingWritesIsPutBack) {
  // A group with a record in the tree as built.
  ASMDB_DIRT_INNER* built_record = fabgen_create_dirt_for_arch_group(m_dirt.get(), NT(76), m_calc);
  const std::string built = json();
  const std::size_t live = mem_get_live_count();
  ASMDB_DIE_CHECKPOINT checkpoint(*m_die, m_dirt.get());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    m_std->set_mux_bit_value(100, 1, 1, 0);
    m_std->set_mux_bit_value(101, 0, 0, 0);  // overwrites a value set when built
    m_std->set_mux_bit_value(102, 1, 0, 1);
    static_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(m_std->get_mux(1, 1))->get_mapping_mux()->set_bit_value(2, 3);
    m_std->set_aux_mux_bit_value(4, 2, 0);
    m_std->set_selection_mux_bit_value(1, 0, 1);
    m_std->set_mux_arch_value(false, 0);
    m_std->set_mux_arch_value(true, 1);  // never set when built
    m_calc->set_mux_bit_value(103, 1, 0, 1);
    m_position->set_bit_value(0, 9);
    m_dumb->set_bit_value(104, 2);
    m_stl->set_aux_mux_bit_value(2, 1600, 0);
    m_stl->set_aux_mux_bit_value(3, 3200, 0);
    m_stl->set_mux_bit_value(105, 0, 0, 0);
    m_info->add_block_data(DT(1), 8, 9, 0);
    m_info->add_block_data(DT(1), 10, 1);
    m_info->add_block_data(DT(2), 11);
    m_info->add_block_data(DT(2), 12);  // appended: the table grows
    m_info->set_version("2.0");
    m_die->set_version("{ read }");
    m_die->add_default_group(NEW_OBJ(ASMDB_DEFAULT_BIT_CALC, 34, m_info, false));
    m_die->add_local_default_group(NEW_OBJ(ASMDB_DEFAULT_MUX_SETTING, m_calc, 0));
    m_die->add_default_bit(7);
    m_die->add_forced_bit(8);
    m_die->base_nodes.emplace_back();
    m_die->fringe_nodes.emplace_back();
    m_die->wires.emplace_back();  // the BVP lists, read after the RBA file
    m_leaf->add_value(2);
    m_leaf->get_values()[0] = 5;
    // Records of groups (one replacing the group's record as built) and a node below a kept one.
    ASMDB_DIRT_INNER* record = fabgen_create_dirt_for_arch_group(m_dirt.get(), NT(77), m_std);
    record->add_child(NEW_OBJ(ASMDB_DIRT_INTEGER, NT(78)));
    fabgen_create_dirt_for_arch_group(m_dirt.get(), NT(79), m_calc);
    m_inner->add_child(NEW_OBJ(ASMDB_DIRT_INTEGER, NT(44)));
    ASSERT_NE(json(), built);

    EXPECT_TRUE(checkpoint.restore());
    EXPECT_EQ(json(), built);
    EXPECT_EQ(mem_get_live_count(), live) << "the defaults and tree nodes added after the checkpoint are released";
    EXPECT_EQ(fabgen_get_dirt_for_arch_group(m_dirt.get(), m_std), nullptr);
    EXPECT_EQ(fabgen_get_dirt_for_arch_group(m_dirt.get(), m_calc), built_record);
  }
  EXPECT_TRUE(checkpoint.restore()) << "nothing written: nothing to put back";
  EXPECT_EQ(json(), built);
}

// A default handed over again, or twice, after the checkpoint is released once, and one the
// die held before stays.
TEST_F(HostCheckpointTest, DefaultsAddedTwiceAreReleasedOnce) {
  ASMDB_DIE_CHECKPOINT checkpoint(*m_die, m_dirt.get());
  const std::size_t live = mem_get_live_count();
  const std::string built = json();
  auto* added = NEW_OBJ(ASMDB_DEFAULT_BIT_CALC, 35, m_info, true);
  m_die->add_default_group(added);
  m_die->add_local_default_group(added);
  m_die->add_default_group(m_die->get_default_groups()[0]);
  EXPECT_TRUE(checkpoint.restore());
  EXPECT_EQ(json(), built);
  EXPECT_EQ(mem_get_live_count(), live);
}

// Muxes and DUMB groups of many lengths, around the lengths where the copy changes its way
// (a few values at a time, and one copy call for long ones), each written in full: every
// entry comes back to its own vector, none is left out at a length's end, none spills over.
TEST_F(HostCheckpointTest, ValuesOfEveryLengthArePutBack) {
  const std::vector<unsigned> lengths = {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 66, 257, 4096};
  const unsigned slots = static_cast<unsigned>(lengths.size());
  auto* group = NEW_OBJ(ASMDB_ARCH_GROUP_STD, T(220), 2u, slots + 1, -1, BT(17));
  std::vector<ASMDB_ARCH_GROUP_DUMB*> dumbs;
  for (unsigned slot = 0; slot < slots; ++slot) {
    ASMDB_SIMPLE_MUX mux(lengths[slot]);
    group->add_mux(&mux, slot);
    group->add_aux_mux(NEW_OBJ(ASMDB_SIMPLE_MUX, lengths[slot]), slot);
    dumbs.push_back(NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(221), lengths[slot], false, static_cast<int>(slot), BT(17)));
    m_die->add_local_arch_group(dumbs.back());
  }
  // A heterogeneous mux whose mapping mux is a long one.
  ASMDB_HETEROGENEOUS_ENCODED_MUX hetero(3, 70);
  group->add_mux(&hetero, slots);
  m_die->add_arch_group(group);

  // Every vector of values the test writes, with a value of its own for each entry.
  std::vector<std::function<void(int)>> writers;
  for (unsigned slot = 0; slot <= slots; ++slot) {
    for (unsigned instance = 0; instance < 2; ++instance) {
      ASMDB_MUX* mux = group->get_mux(instance, slot);
      writers.push_back([mux](int base) {
        for (unsigned i = 0; i < mux->get_size(); ++i) mux->set_bit_value(i, base + static_cast<int>(i));
      });
    }
    if (slot < slots) {
      ASMDB_MUX* aux = group->get_aux_mux(slot);
      writers.push_back([aux](int base) {
        for (unsigned i = 0; i < aux->get_size(); ++i) aux->set_bit_value(i, base + static_cast<int>(i));
      });
      ASMDB_ARCH_GROUP_DUMB* dumb = dumbs[slot];
      writers.push_back([dumb](int base) {
        for (unsigned i = 0; i < dumb->get_count(); ++i) dumb->set_bit_value(base + static_cast<int>(i), i);
      });
    }
  }
  ASMDB_SIMPLE_MUX* mapping =
      static_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(1, slots))->get_mapping_mux();
  writers.push_back([mapping](int base) {
    for (unsigned i = 0; i < mapping->get_size(); ++i) mapping->set_bit_value(i, base + static_cast<int>(i));
  });
  // Values as built: each vector its own.
  for (std::size_t w = 0; w < writers.size(); ++w) writers[w](static_cast<int>(w) * 10000);
  const std::string built = json();

  ASMDB_DIE_CHECKPOINT checkpoint(*m_die, m_dirt.get());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (auto& write : writers) write(-7 - round);
    ASSERT_NE(json(), built);
    EXPECT_TRUE(checkpoint.restore());
    EXPECT_EQ(json(), built);
  }
  // The writers go slot by slot: the mux of each instance, the aux mux, the DUMB group.
  for (unsigned slot = 0; slot < slots; ++slot) {
    SCOPED_TRACE(lengths[slot]);
    const int base = static_cast<int>(slot * 4 + 2) * 10000;
    const int last = static_cast<int>(lengths[slot]) - 1;
    const MEM_VECTOR<int>& aux = group->get_aux_mux(slot)->get_values();
    ASSERT_EQ(aux.size(), lengths[slot]);
    EXPECT_EQ(aux.front(), base);
    EXPECT_EQ(aux.back(), base + last);
    EXPECT_EQ(dumbs[slot]->get_bit_value(lengths[slot] - 1), base + 10000 + last);
  }
}

// A mux whose values were given another length (no mux of the die does that; one of a
// plug-in could) gets its kept length and values back.
class REGROWN_MUX : public ASMDB_SIMPLE_MUX {
 public:
  explicit REGROWN_MUX(unsigned n) : ASMDB_SIMPLE_MUX(n) {}
  void regrow(std::size_t n) { m_values.assign(n, 5); }
};

TEST_F(HostCheckpointTest, AMuxOfAnotherLengthGetsItsValuesBack) {
  auto* group = NEW_OBJ(ASMDB_ARCH_GROUP_STD, T(222), 1u, 1u, -1, BT(17));
  auto* mux = NEW_OBJ(REGROWN_MUX, 3u);
  group->add_aux_mux(mux, 0);
  m_die->add_arch_group(group);
  mux->set_bit_value(1, 40);
  const std::string built = json();
  ASMDB_DIE_CHECKPOINT checkpoint(*m_die, m_dirt.get());
  for (std::size_t length : {0u, 1u, 2u, 4u, 100u}) {
    SCOPED_TRACE(length);
    mux->regrow(length);
    m_std->set_mux_bit_value(100, 1, 1, 0);
    EXPECT_TRUE(checkpoint.restore());
    EXPECT_EQ(mux->get_values(), MEM_VECTOR<int>({-1, 40, -1}));
    EXPECT_EQ(json(), built);
  }
}

// A change of the die's make-up cannot be undone by copying values back: the checkpoint
// refuses, and leaves the die as the change left it (the caller builds a new one).
TEST_F(HostCheckpointTest, AChangedMakeUpIsRefused) {
  struct CASE {
    const char* name;
    std::function<void()> change;
  };
  const std::vector<CASE> cases = {
      {"kept group added again", [&] { m_die->add_arch_group(m_std); }},
      {"kept group wrapped by a new wrapper",
       [&] {
         ASMDB_ARCH_GROUP_CERBERUS* wrapper =
             NEW_OBJ(ASMDB_ARCH_GROUP_CERBERUS, T(214), 0, BT(218), m_position, nullptr);
         wrapper->set_arch_group(m_std);
         m_die->add_arch_group(wrapper);
       }},
      {"local group added",
       [&] { m_die->add_local_arch_group(NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(211), 1u, false, -1, BT(17))); }},
      {"block description added", [&] { m_die->add_block_info(NEW_OBJ(ASMDB_BLOCK_INFO, BT(18), 1u)); }},
      {"labelled mux added",
       [&] { m_die->add_labeled_simple_mux(NEW_OBJ(ASMDB_LABELED_SIMPLE_MUX, 1u, std::string("x"))); }},
      {"mux replaced",
       [&] {
         ASMDB_SIMPLE_MUX mux(4);
         m_calc->add_mux(&mux, 0);
       }},
      {"aux mux replaced", [&] { m_std->add_aux_mux(NEW_OBJ(ASMDB_SIMPLE_MUX, 3u), 0); }},
      {"selection mux added", [&] { m_std->add_selection_mux(NEW_OBJ(ASMDB_SIMPLE_MUX, 2u), 0); }},
      {"aux map made", [&] { m_stl->set_aux_mux_bit_value(1, 7, 1); }},
      {"aux map replaced", [&] { m_stl->add_aux_map(NEW_OBJ(ASMDB_INDEX_MAP_WRAPPER, nullptr), 0); }},
      {"wrapped group replaced",
       [&] { m_cerberus->set_arch_group(NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(212), 1u, false, -1, BT(17))); }}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ASMDB_DIE_CHECKPOINT checkpoint(*m_die, m_dirt.get());
    m_std->set_mux_bit_value(100, 1, 1, 0);
    m_die->add_default_bit(7);
    c.change();
    const std::string changed = json();
    EXPECT_FALSE(checkpoint.restore());
    EXPECT_EQ(json(), changed);
  }
}

// The checkpoint looks at the make-up only when some die changed since it last found it as
// kept: a change of another die costs it a comparison, not the die, and a change after
// that is still seen.
TEST_F(HostCheckpointTest, AChangeOfAnotherDieIsNotOneOfThisDie) {
  ASMDB_DIE_CHECKPOINT checkpoint(*m_die, m_dirt.get());
  const std::string built = json();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASMDB_DIE other(1u, false, 0u, 0u, 0u);
    other.add_arch_group(NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(213), 1u, false, -1, BT(17)));
    m_std->set_mux_bit_value(100, 1, 1, 0);
    m_dumb->set_bit_value(9, 2);
    EXPECT_TRUE(checkpoint.restore());
    EXPECT_EQ(json(), built);
  }
  m_std->add_aux_mux(NEW_OBJ(ASMDB_SIMPLE_MUX, 3u), 0);
  EXPECT_FALSE(checkpoint.restore());
}

// A reader may add global groups (a builder that makes groups from the file's tables): they
// go, with whatever they wrap, and the finder answers as it did when the die was kept, also
// for a key a kept group holds.
TEST_F(HostCheckpointTest, GroupsAddedSinceAreRemoved) {
  const std::string built = json();
  const std::size_t live = mem_get_live_count();
  ASMDB_DIE_CHECKPOINT checkpoint(*m_die, m_dirt.get());
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ASMDB_ARCH_GROUP_DUMB* added = NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(210), 1u, false, -1, BT(17));
    m_die->add_arch_group(added);
    // The same key as a kept group: the kept one stays the one found.
    m_die->add_arch_group(NEW_OBJ(ASMDB_ARCH_GROUP_STD, T(200), 1u, 1u, -1, BT(17)));
    ASMDB_ARCH_GROUP_CERBERUS* wrapper = NEW_OBJ(ASMDB_ARCH_GROUP_CERBERUS, T(215), 0, BT(220), m_position, nullptr);
    wrapper->set_arch_group(NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(215), 1u, false, 0, BT(218)));
    m_die->add_arch_group(wrapper);
    m_die->add_default_group(NEW_OBJ(ASMDB_DEFAULT_MUX_SETTING, m_std, 0));
    fabgen_create_dirt_for_arch_group(m_dirt.get(), NT(77), added);
    m_std->set_mux_bit_value(100, 1, 1, 0);
    ASSERT_EQ(m_die->find_any_arch_group(T(210), -1, BT(17)), added);  // and remembered as the last found
    ASSERT_TRUE(checkpoint.restore());
    EXPECT_EQ(json(), built);
    EXPECT_EQ(mem_get_live_count(), live);
    EXPECT_EQ(m_die->find_any_arch_group(T(210), -1, BT(17)), nullptr);
    EXPECT_EQ(m_die->find_arch_group(ASMDB_ARCH_GROUP_KIND_DUMB, T(210), -1, BT(17)), nullptr);
    EXPECT_EQ(m_die->find_any_arch_group(T(215), 0, BT(220)), nullptr);
    EXPECT_EQ(m_die->find_any_arch_group(T(200), -1, BT(17)), m_std);
    EXPECT_EQ(m_die->get_num_arch_groups(), 3u);
  }
  // Still the make-up it checks: a kept group's mux replaced after a round of added groups.
  m_die->add_arch_group(NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(210), 1u, false, -1, BT(17)));
  m_std->add_aux_mux(NEW_OBJ(ASMDB_SIMPLE_MUX, 3u), 0);
  EXPECT_FALSE(checkpoint.restore());
}

}  // namespace
