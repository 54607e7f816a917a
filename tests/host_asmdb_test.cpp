// The host's configuration database: muxes, arch groups, block descriptions, the die and
// its finders, the information tree and the block-type names.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "asmdb_internal.h"
#include "fabgen_die_json.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// The tests write group, block, data and node types as bare numbers. C++ does not convert an int
// to an enum by itself, so these four helpers do the cast.
ASMDB_ARCH_GROUP_TYPE T(int v) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(v); }
ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int v) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(v); }
ASMDB_BLOCK_INFO_DATA_TYPE DT(int v) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(v); }
ASMDB_DIRT_TYPE NT(int v) { return static_cast<ASMDB_DIRT_TYPE>(v); }
// Search types passed to the finders. With 0 a finder looks at the kind of the die's own group;
// with 2 it matches a wrapper by the wrapper's key and answers the group held inside it.
const FABGEN_AG_SEARCH_TYPE PLAIN = static_cast<FABGEN_AG_SEARCH_TYPE>(0);
const FABGEN_AG_SEARCH_TYPE WRAPPED = static_cast<FABGEN_AG_SEARCH_TYPE>(2);

// Allocates through MEM_NEW, so the object enters the live count that the fixture compares. The ##
// before __VA_ARGS__ drops the comma when a type is built without arguments, as the index map's
// MAP is.
#define NEW_OBJ(TYPE, ...) MEM_NEW("HOSTTEST", "tests/host_asmdb_test", TYPE, ##__VA_ARGS__)

// The five constructor arguments come back in this order from get_args(), and a test below
// compares them with 384, false, 1, 0 and 2, so changing them here breaks that test. The die goes
// with its DIE_PTR, so a local one is released before TearDown counts.
DIE_PTR new_die() { return DIE_PTR(NEW_OBJ(ASMDB_DIE, 384u, false, 1u, 0u, 2u)); }

// Every test on this fixture is also a leak test: SetUp notes the tracker's two counters and
// TearDown expects the same numbers again. Locals of a test body are gone by then, so whatever
// still raises a counter was handed to an owner that did not release it, or was never released by
// the test.
class HostAsmdbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The report list is static and outlives a test, so without clearing it an earlier test's
    // reports would be counted here.
    MSG_INTERNAL_ERROR::clear_reports();
    // A baseline rather than zero: objects already alive before the test are no fault of it.
    m_live = mem_get_live_count();
    m_stl = mem_get_stl_live_bytes();
  }
  void TearDown() override {
    // Compared for equality, so a count below the baseline, from releasing something the test did
    // not create, fails too.
    EXPECT_EQ(mem_get_live_count(), m_live) << "tracked objects leaked";
    EXPECT_EQ(mem_get_stl_live_bytes(), m_stl) << "tracked container memory leaked";
  }
  // Returns a copy of the list as it stands now; each call reads it afresh, so it can be used
  // again after more reports have come in.
  static std::vector<MSG_REPORT_RECORD> reports() { return MSG_INTERNAL_ERROR::get_reports(); }

  std::size_t m_live = 0;
  std::size_t m_stl = 0;
};

// ---------------------------------------------------------------- muxes

TEST_F(HostAsmdbTest, MuxKindsSizesAndUnsetStart) {
  // These two live on the stack and the mapped muxes below only point at them. Deleting such a mux
  // or its clone must leave the target alone, or the release would hit a stack object.
  ASMDB_SIMPLE_MUX aux(3);
  ASMDB_INDEX_MAP_WRAPPER map(nullptr);
  // Holds a factory instead of a finished mux, so each mux is created and released within its own
  // round of the loop.
  struct CASE {
    std::function<ASMDB_MUX*()> make;
    ASMDB_MUX_KIND kind;
    unsigned size;
  };
  // The expected size follows from the constructor arguments by kind. Bank muxes multiply theirs,
  // so 24 and 3 give 72 entries; the decision mux takes two flags and has 2 entries; the
  // heterogeneous mux counts only its first argument, since 52 is its number of lines.
  const std::vector<CASE> cases = {
      {[] { return NEW_OBJ(ASMDB_MUX, 2u); }, ASMDB_MUX_KIND_PLAIN, 2},
      {[] { return NEW_OBJ(ASMDB_SIMPLE_MUX, 5u); }, ASMDB_MUX_KIND_SIMPLE, 5},
      {[] { return NEW_OBJ(ASMDB_RAM_MUX, 640u); }, ASMDB_MUX_KIND_RAM, 640},
      {[] { return NEW_OBJ(ASMDB_ENCODED_MUX, 3u); }, ASMDB_MUX_KIND_ENCODED, 3},
      {[] { return NEW_OBJ(ASMDB_ENCODED_BANK_MUX, 24u, 3u); }, ASMDB_MUX_KIND_ENCODED_BANK, 72},
      {[] { return NEW_OBJ(ASMDB_SIMPLE_BANK_MUX, 1u, 3u); }, ASMDB_MUX_KIND_SIMPLE_BANK, 3},
      {[] { return NEW_OBJ(ASMDB_DECISION_MUX, false, true); }, ASMDB_MUX_KIND_DECISION, 2},
      {[] { return NEW_OBJ(ASMDB_HETEROGENEOUS_ENCODED_MUX, 4u, 52u); }, ASMDB_MUX_KIND_HETEROGENEOUS_ENCODED, 4},
      {[&] { return NEW_OBJ(ASMDB_MAPPED_SIMPLE_MUX, 6u, &aux); }, ASMDB_MUX_KIND_MAPPED_SIMPLE, 6},
      {[&] { return NEW_OBJ(ASMDB_MAPPED_ENCODED_MUX, 2u, &aux); }, ASMDB_MUX_KIND_MAPPED_ENCODED, 2},
      {[&] { return NEW_OBJ(ASMDB_STL_MAPPED_ENCODED_MUX, 4u, &map); }, ASMDB_MUX_KIND_STL_MAPPED_ENCODED, 4},
      {[] { return NEW_OBJ(ASMDB_LABELED_SIMPLE_MUX, 10u, std::string("row2mac")); }, ASMDB_MUX_KIND_LABELED_SIMPLE,
       10},
  };
  for (const CASE& c : cases) {
    ASMDB_MUX* mux = c.make();
    EXPECT_EQ(mux->get_kind(), c.kind);
    EXPECT_EQ(mux->get_size(), c.size);
    // Entries start at -1, which stands for "not set". Many expectations further down rely on it
    // for positions they never write.
    EXPECT_EQ(mux_values(mux), std::vector<int>(c.size, -1));
    // The copy a group keeps is of the same kind and content.
    ASMDB_MUX* copy = mux->clone();
    EXPECT_EQ(copy->get_kind(), c.kind);
    EXPECT_EQ(mux_values(copy), mux_values(mux));
    // The clone is an object of its own, so both need a release; dropping either one shows up in
    // TearDown.
    mem_delete_object(copy);
    mem_delete_object(mux);
  }
  // Two lengths in one mux: 4 entries of its own, and a mapping mux with one entry for each of the
  // 52 lines, also unset at the start.
  ASMDB_HETEROGENEOUS_ENCODED_MUX het(4, 52);
  EXPECT_EQ(het.get_num_lines(), 52u);
  EXPECT_EQ(mux_values(het.get_mapping_mux()), std::vector<int>(52, -1));
  EXPECT_TRUE(reports().empty());
}

// Construction never fails outright: a size that is refused leaves a mux of size 0 and a report. A
// size above the limit gives two reports, first for the limit and then for the zero size it ends
// up with.
TEST_F(HostAsmdbTest, SizeZeroIsReportedAndOversizedMuxIsEmpty) {
  ASMDB_SIMPLE_MUX empty(0);
  EXPECT_EQ(empty.get_size(), 0u);
  // ASSERT rather than EXPECT, because the next lines index the list and would read past its end
  // if it were empty.
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(reports()[0].text, "size > 0");
  EXPECT_EQ(reports()[0].module, "FABGEN3");
  EXPECT_EQ(reports()[0].path, "db/h/asmdb_export");

  // Starts the list over, so that indexes 0 and 1 below belong to the oversized mux alone.
  MSG_INTERNAL_ERROR::clear_reports();
  // A wrapped unsigned (0 - 1) must not become a 16 GB allocation.
  ASMDB_ENCODED_MUX huge(static_cast<unsigned>(-1));
  EXPECT_EQ(huge.get_size(), 0u);
  ASSERT_EQ(reports().size(), 2u);
  EXPECT_EQ(reports()[0].text, "size <= ASMDB_MUX::MAX_ENTRIES");
  EXPECT_EQ(reports()[1].text, "size > 0");
  // With size 0 even position 0 is out of range. The list was not cleared since the two
  // constructor reports, so this one makes three.
  huge.set_bit_value(0, 5);  // reported, no write into nothing
  EXPECT_EQ(reports().size(), 3u);
}

// Positions run from 0 to size - 1. For size 4, the write at 3 is the last valid one and the write
// at 4 the first to be refused.
TEST_F(HostAsmdbTest, MuxPositionOutOfRangeIsReportedWithPositionAndSize) {
  ASMDB_SIMPLE_MUX mux(4);
  mux.set_bit_value(3, 11);
  mux.set_bit_value(4, 12);
  // A refused read answers -1, the same as an unset entry, so only the report tells the two apart.
  EXPECT_EQ(mux.get_bit_value(9), -1);
  EXPECT_EQ(mux_values(&mux), (std::vector<int>{-1, -1, -1, 11}));
  ASSERT_EQ(reports().size(), 2u);
  EXPECT_EQ(reports()[0].text, "set_bit_value: mux position 4 out of range (size 4)");
  EXPECT_EQ(reports()[1].text, "get_bit_value: mux position 9 out of range (size 4)");
  // Position errors carry another module and path than the constructor's size checks, which report
  // under FABGEN3.
  for (const MSG_REPORT_RECORD& r : reports()) {
    EXPECT_EQ(r.module, "ASMDB");
    EXPECT_EQ(r.path, "db/host/asmdb_mux");
  }
}

// ---------------------------------------------------------------- groups

TEST_F(HostAsmdbTest, AddMuxCopiesPerInstance) {
  // Arguments are type, instances, slots, index and block type: three instances with one slot
  // each.
  ASMDB_ARCH_GROUP_STD group(T(100), 3, 1, -1, BT(17));
  ASMDB_ENCODED_MUX* mine = NEW_OBJ(ASMDB_ENCODED_MUX, 2u);
  // Set before add_mux(), so the 77 is part of the content that each instance's copy receives.
  mine->set_bit_value(0, 77);
  group.add_mux(mine, 0);
  // Collects the pointers to prove that the instances do not share a mux: one copy used twice
  // would leave fewer than three in the set.
  std::set<ASMDB_MUX*> copies;
  for (unsigned i = 0; i < 3; ++i) {
    ASMDB_MUX* m = group.get_mux(i, 0);
    ASSERT_NE(m, nullptr);
    EXPECT_NE(m, mine);
    EXPECT_EQ(m->get_kind(), ASMDB_MUX_KIND_ENCODED);
    EXPECT_EQ(mux_values(m), (std::vector<int>{77, -1}));
    copies.insert(m);
  }
  EXPECT_EQ(copies.size(), 3u);
  // Value, position, instance, slot: 5 goes to position 1 of instance 1 only. Instance 0 and the
  // caller's own mux must still read 77, -1 afterwards.
  group.set_mux_bit_value(5, 1, 1, 0);
  EXPECT_EQ(mux_values(group.get_mux(1, 0)), (std::vector<int>{77, 5}));
  EXPECT_EQ(mux_values(group.get_mux(0, 0)), (std::vector<int>{77, -1}));
  EXPECT_EQ(mux_values(mine), (std::vector<int>{77, -1}));
  mem_delete_object(mine);  // the caller's object; the group keeps its copies
  EXPECT_EQ(group.get_mux(2, 0)->get_bit_value(0), 77);
  EXPECT_TRUE(reports().empty());
}

TEST_F(HostAsmdbTest, MappedCopiesPointAtTheSlotsAuxEvenWhenItComesLater) {
  ASMDB_ARCH_GROUP_STD group(T(101), 2, 2, 0, BT(74));
  ASMDB_SIMPLE_MUX* aux = new ASMDB_SIMPLE_MUX(4);  // plain new: the group releases it all the same
  // The mapped mux keeps a bare pointer to aux. Its per-instance copies keep the same pointer, so
  // one aux serves the whole slot.
  ASMDB_MAPPED_ENCODED_MUX* mapped = NEW_OBJ(ASMDB_MAPPED_ENCODED_MUX, 2u, aux);
  // Ownership differs between the two calls: add_mux() copies, so the caller still has to delete
  // its mux, while add_aux_mux() takes the very object, which the caller must not delete
  // afterwards. Deleting the mapped mux in between leaves aux alive.
  group.add_mux(mapped, 1);
  mem_delete_object(mapped);
  group.add_aux_mux(aux, 1);
  EXPECT_EQ(group.get_aux_mux(1), aux);  // kept at its address
  for (unsigned i = 0; i < 2; ++i) {
    auto* copy = dynamic_cast<ASMDB_MAPPED_ENCODED_MUX*>(group.get_mux(i, 1));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get_aux_mux(), aux);
  }
  // Value, position, slot, with no instance, as the aux mux is shared: both this 3 and the direct
  // write below are then read through instance 1's copy.
  group.set_aux_mux_bit_value(3, 2, 1);
  aux->set_bit_value(1, 2);  // the caller may keep writing through its pointer
  auto* copy = dynamic_cast<ASMDB_MAPPED_ENCODED_MUX*>(group.get_mux(1, 1));
  EXPECT_EQ(copy->get_aux_mux()->get_bit_value(2), 3);
  EXPECT_EQ(copy->get_aux_mux()->get_bit_value(1), 2);
  // A valid slot without an aux mux answers null and makes no report, unlike a slot out of range.
  EXPECT_EQ(group.get_aux_mux(0), nullptr);
  EXPECT_TRUE(reports().empty());
}

TEST_F(HostAsmdbTest, HeterogeneousCopiesHaveTheirOwnLineMap) {
  ASMDB_ARCH_GROUP_STD group(T(102), 2, 1, -1, BT(4));
  // Three entries and five lines. On the stack, which is fine for add_mux() since the group keeps
  // copies only.
  ASMDB_HETEROGENEOUS_ENCODED_MUX het(3, 5);
  het.get_mapping_mux()->set_bit_value(0, 1);
  group.add_mux(&het, 0);
  auto* a = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group.get_mux(0, 0));
  auto* b = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group.get_mux(1, 0));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Unlike an aux mux, the line map belongs to its mux and is cloned with it. Sharing it would
  // make a line set for one instance change the others.
  EXPECT_NE(a->get_mapping_mux(), b->get_mapping_mux());
  a->get_mapping_mux()->set_bit_value(4, 16);
  EXPECT_EQ(mux_values(a->get_mapping_mux()), (std::vector<int>{1, -1, -1, -1, 16}));
  EXPECT_EQ(mux_values(b->get_mapping_mux()), (std::vector<int>{1, -1, -1, -1, -1}));
  EXPECT_EQ(mux_values(het.get_mapping_mux()), (std::vector<int>{1, -1, -1, -1, -1}));
}

TEST_F(HostAsmdbTest, CalcAndStdTakeInstanceAndSlotInTheirOwnOrder) {
  // 3 instances x 2 slots: a swapped order would land on another mux or be refused.
  ASMDB_ARCH_GROUP_STD std_group(T(103), 3, 2, -1, BT(17));
  // The calc group counts slots before instances in its constructor: 2 slots, index -1, 3
  // instances. The std group above has the same shape with the two counts the other way round.
  ASMDB_ARCH_GROUP_CALC calc(T(104), nullptr, 2, -1, 3, nullptr, nullptr, BT(17));
  ASMDB_SIMPLE_MUX mux(4);
  for (unsigned s = 0; s < 2; ++s) {
    std_group.add_mux(&mux, s);
    calc.add_mux(&mux, s);
  }
  // Instance 2 and slot 1 are chosen because they cannot be exchanged unnoticed: taken as instance
  // 1 and slot 2, the write would be refused, as slots end at 1.
  std_group.set_mux_bit_value(7, 3, /*instance*/ 2, /*slot*/ 1);
  calc.set_mux_bit_value(7, 3, /*slot*/ 1, /*instance*/ 2);
  // Reading takes the instance first in both kinds, although calc's setter takes the slot first.
  EXPECT_EQ(std_group.get_mux(2, 1)->get_bit_value(3), 7);
  EXPECT_EQ(calc.get_mux(2, 1)->get_bit_value(3), 7);
  // The stlmap group follows the std order in both constructor and setter.
  ASMDB_ARCH_GROUP_STLMAP stl(T(105), 3, 2, -1, BT(17));
  stl.add_mux(&mux, 1);
  stl.set_mux_bit_value(8, 0, /*instance*/ 2, /*slot*/ 1);
  EXPECT_EQ(stl.get_mux(2, 1)->get_bit_value(0), 8);
  EXPECT_TRUE(reports().empty());
}

TEST_F(HostAsmdbTest, ArchValueMayBeSetBeforeTheSlotsMux) {
  ASMDB_ARCH_GROUP_CALC calc(T(106), nullptr, 2, 0, 1, nullptr, nullptr, BT(17));
  // Asks whether a value was given at all, which get_mux_arch_value() cannot show, since false is
  // also a value one can set.
  EXPECT_FALSE(calc.has_mux_arch_value(1));
  calc.set_mux_arch_value(true, 1);
  // Slot 0 never gets a mux in this test, and its value must be kept all the same.
  calc.set_mux_arch_value(false, 0);
  ASMDB_ENCODED_MUX mux(2);
  // Adding the mux afterwards must not reset the value already stored for slot 1.
  calc.add_mux(&mux, 1);
  EXPECT_TRUE(calc.has_mux_arch_value(1));
  EXPECT_TRUE(calc.get_mux_arch_value(1));
  EXPECT_TRUE(calc.has_mux_arch_value(0));
  EXPECT_FALSE(calc.get_mux_arch_value(0));
  EXPECT_TRUE(reports().empty());
}

TEST_F(HostAsmdbTest, StlmapSettingsGoToTheSlotsIndexMap) {
  ASMDB_ARCH_GROUP_STLMAP group(T(107), 1, 1, -1, BT(218));
  // Ownership passes along a chain: the wrapper takes the raw map and the group takes the wrapper.
  // Nothing is deleted by hand here, and TearDown would show a link that fails to release.
  auto* raw_map = NEW_OBJ(ASMDB_INDEX_MAP_WRAPPER::MAP);
  auto* wrapper = NEW_OBJ(ASMDB_INDEX_MAP_WRAPPER, raw_map);
  ASMDB_STL_MAPPED_ENCODED_MUX mux(3, wrapper);
  // The copy is made before the group knows the wrapper, yet it must point at the same wrapper as
  // the one added next.
  group.add_mux(&mux, 0);
  group.add_aux_map(wrapper, 0);
  // For this kind the second argument is a map key, not a position, so it has no upper bound from
  // a mux size: key 9600 gets 5 and key 1600 gets 2.
  group.set_aux_mux_bit_value(5, 9600, 0);
  group.set_aux_mux_bit_value(2, 1600, 0);
  EXPECT_EQ(group.get_aux_map(0), wrapper);
  EXPECT_EQ(*wrapper->get_map(), (std::map<unsigned, unsigned>{{1600, 2}, {9600, 5}}));
  EXPECT_EQ(dynamic_cast<ASMDB_STL_MAPPED_ENCODED_MUX*>(group.get_mux(0, 0))->get_index_map(), wrapper);
  // Without a map the slot gets one on the first setting.
  ASMDB_ARCH_GROUP_STLMAP bare(T(108), 1, 1, -1, BT(218));
  // The map created here belongs to the group, which must release it as it would one handed over.
  bare.set_aux_mux_bit_value(1, 3200, 0);
  ASSERT_NE(bare.get_aux_map(0), nullptr);
  EXPECT_EQ(bare.get_aux_map(0)->get_map()->at(3200), 1u);
  EXPECT_TRUE(reports().empty());
}

// Every accessor out of range: exactly one ASMDB report and nothing written anywhere (the
// die's dump is unchanged).
TEST_F(HostAsmdbTest, OutOfRangeAccessReportsAndWritesNothing) {
  // One group of each kind goes onto the die, all of them small, so that the first index past the
  // end is easy to name: mux position 3, aux position 4, instance 2 or 3, slot 1 or 2.
  DIE_PTR die = new_die();
  auto* info = NEW_OBJ(ASMDB_BLOCK_INFO, BT(17), 4u);
  // Two entries for data type 1 make index 2 the first one refused; data type 3 stays without
  // entries for the last case.
  info->initialize_data_type(DT(1), 2);
  die->add_block_info(info);
  auto* std_group = NEW_OBJ(ASMDB_ARCH_GROUP_STD, T(200), 2u, 2u, -1, BT(17));
  ASMDB_ENCODED_MUX mux(3);
  std_group->add_mux(&mux, 0);
  std_group->add_mux(&mux, 1);
  // Only slot 0 gets an aux and a selection mux. Slot 1 is then a valid slot with nothing in it,
  // which the two "missing" cases need.
  std_group->add_aux_mux(NEW_OBJ(ASMDB_SIMPLE_MUX, 4u), 0);
  std_group->add_selection_mux(NEW_OBJ(ASMDB_SIMPLE_MUX, 4u), 0);
  die->add_arch_group(std_group);
  // One slot and two instances, so in calc's order the call with slot 0 and instance 2 fails on
  // the instance, and the one with slot 1 and instance 0 on the slot.
  auto* calc = NEW_OBJ(ASMDB_ARCH_GROUP_CALC, T(201), info, 1u, -1, 2u, nullptr, nullptr, BT(17));
  calc->add_mux(&mux, 0);
  die->add_arch_group(calc);
  auto* dumb = NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(202), 3u, true, -1, BT(17));
  die->add_arch_group(dumb);
  auto* stl = NEW_OBJ(ASMDB_ARCH_GROUP_STLMAP, T(203), 1u, 1u, -1, BT(17));
  stl->add_mux(&mux, 0);
  die->add_arch_group(stl);
  // Taken after all valid setup and before the first case; any later difference is a write that
  // should have been refused.
  const std::string before = fabgen_die_to_json(*die, nullptr, {}, {});

  struct CASE {
    const char* name;
    std::function<void()> run;
    const char* text;  // the report's text, when worth pinning down
  };
  // The lambdas capture by reference and use objects the die owns, so they may run only while the
  // die is alive. The -1 cases become 4294967295 as unsigned: a bounds check that adds one before
  // comparing would wrap to 0 and let them through.
  const std::vector<CASE> cases = {
      {"std position", [&] { std_group->set_mux_bit_value(1, 3, 0, 0); },
       "set_mux_bit_value: mux position 3 out of range (size 3)"},
      {"std instance", [&] { std_group->set_mux_bit_value(1, 0, 2, 0); },
       "set_mux_bit_value: instance 2 out of range (instances 2)"},
      {"std slot", [&] { std_group->set_mux_bit_value(1, 0, 0, 2); },
       "set_mux_bit_value: slot 2 out of range (slots 2)"},
      {"std instance -1", [&] { std_group->set_mux_bit_value(1, 0, static_cast<unsigned>(-1), 0); }, nullptr},
      {"aux position", [&] { std_group->set_aux_mux_bit_value(1, 4, 0); }, nullptr},
      {"aux slot", [&] { std_group->set_aux_mux_bit_value(1, 0, 2); }, nullptr},
      {"aux missing", [&] { std_group->set_aux_mux_bit_value(1, 0, 1); },
       "set_aux_mux_bit_value: slot 1 has no aux mux"},
      {"selection position", [&] { std_group->set_selection_mux_bit_value(1, 4, 0); }, nullptr},
      {"selection slot", [&] { std_group->set_selection_mux_bit_value(1, 0, 5); }, nullptr},
      {"selection missing", [&] { std_group->set_selection_mux_bit_value(1, 0, 1); }, nullptr},
      {"arch slot", [&] { std_group->set_mux_arch_value(true, 2); }, nullptr},
      {"add_mux slot", [&] { std_group->add_mux(&mux, 2); }, nullptr},
      {"get_mux instance", [&] { EXPECT_EQ(std_group->get_mux(2, 0), nullptr); },
       "get_mux: instance 2 out of range (instances 2)"},
      {"get_mux slot", [&] { EXPECT_EQ(std_group->get_mux(0, 2), nullptr); }, nullptr},
      {"get_aux_mux slot", [&] { EXPECT_EQ(std_group->get_aux_mux(2), nullptr); }, nullptr},
      {"get_selection_mux slot", [&] { EXPECT_EQ(std_group->get_selection_mux(2), nullptr); }, nullptr},
      {"calc instance", [&] { calc->set_mux_bit_value(1, 0, 0, 2); }, nullptr},
      {"calc slot", [&] { calc->set_mux_bit_value(1, 0, 1, 0); }, nullptr},
      {"dumb set", [&] { dumb->set_bit_value(1, 3); }, "set_bit_value: instance 3 out of range (instances 3)"},
      {"dumb get", [&] { EXPECT_EQ(dumb->get_bit_value(3), -1); }, nullptr},
      {"stlmap aux slot", [&] { stl->set_aux_mux_bit_value(1, 100, 1); }, nullptr},
      {"stlmap instance", [&] { stl->set_mux_bit_value(1, 0, 1, 0); }, nullptr},
      {"block data index", [&] { info->add_block_data(DT(1), 5, 6, 2); },
       "add_block_data: index 2 out of range (size 2)"},
      {"block data index -1", [&] { info->add_block_data(DT(1), 5, static_cast<unsigned>(-1)); }, nullptr},
      {"block data type", [&] { info->add_block_data(DT(3), 5, 0); }, "add_block_data: data type 3 not initialised"},
  };
  for (const CASE& c : cases) {
    // Cleared for each case, so that exactly one report can be demanded of each.
    MSG_INTERNAL_ERROR::clear_reports();
    c.run();
    ASSERT_EQ(reports().size(), 1u) << c.name;
    EXPECT_EQ(reports()[0].module, "ASMDB") << c.name;
    if (c.text != nullptr) {
      EXPECT_EQ(reports()[0].text, c.text) << c.name;
    }
    // Compared after each case rather than once at the end, so a failure names the case that wrote
    // something.
    EXPECT_EQ(fabgen_die_to_json(*die, nullptr, {}, {}), before) << c.name;
  }
}

TEST_F(HostAsmdbTest, HandedOverObjectsAreReleasedWithTheDie) {
  {
    DIE_PTR die = new_die();
    auto* info = NEW_OBJ(ASMDB_BLOCK_INFO, BT(17), 10u);
    info->initialize_data_type(DT(1), 10);
    die->add_block_info(info);
    // The labeled muxes are on the die's list and are also passed to the calc group, and pos to
    // the wrapper as well. However many objects refer to them, they must be released exactly once.
    auto* pos = new ASMDB_LABELED_SIMPLE_MUX(10, "le_comb_abs_to_loc");  // plain new
    auto* idx = NEW_OBJ(ASMDB_LABELED_SIMPLE_MUX, 10u, std::string("le_comb_to_lab"));
    die->add_labeled_simple_mux(pos);
    die->add_labeled_simple_mux(idx);
    auto* calc = NEW_OBJ(ASMDB_ARCH_GROUP_CALC, T(300), info, 2u, -1, 10u, pos, idx, BT(17));
    auto* aux = new ASMDB_SIMPLE_MUX(4);
    // On the stack and pointing at aux. The copies made by add_mux() keep that pointer, and the
    // next call gives aux itself to the group.
    ASMDB_MAPPED_SIMPLE_MUX mapped(4, aux);
    calc->add_mux(&mapped, 0);
    calc->add_aux_mux(aux, 0);
    calc->add_selection_mux(NEW_OBJ(ASMDB_SIMPLE_MUX, 4u), 1);
    // A second aux for the slot replaces the first, which stays alive for the copies.
    calc->add_aux_mux(NEW_OBJ(ASMDB_SIMPLE_MUX, 4u), 0);
    // Instance 9 is the last of ten. Following its copy's pointer to the aux mux would touch freed
    // memory had the replaced aux been released too early.
    EXPECT_EQ(dynamic_cast<ASMDB_MAPPED_SIMPLE_MUX*>(calc->get_mux(9, 0))->get_aux_mux()->get_size(), 4u);
    die->add_arch_group(calc);

    // Never added to the die directly: it is handed to the wrapper group below, and its release
    // depends on the wrapper's.
    auto* stl = new ASMDB_ARCH_GROUP_STLMAP(T(301), 2, 1, -1, BT(218));
    // Replaced by the next add_aux_map() for slot 0. The group has to release the first wrapper as
    // well as the second.
    auto* wrapper = new ASMDB_INDEX_MAP_WRAPPER(new ASMDB_INDEX_MAP_WRAPPER::MAP());
    stl->add_aux_map(wrapper, 0);
    stl->add_aux_map(NEW_OBJ(ASMDB_INDEX_MAP_WRAPPER, nullptr), 0);
    stl->add_aux_map(NEW_OBJ(ASMDB_INDEX_MAP_WRAPPER, nullptr), 3);  // out of range: reported, released
    auto* cerberus = NEW_OBJ(ASMDB_ARCH_GROUP_CERBERUS, T(302), -1, BT(218), pos, nullptr);
    cerberus->set_arch_group(stl);
    die->add_arch_group(cerberus);
    auto* dumb = NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(303), 2u, false, 0, BT(17));
    die->add_local_arch_group(dumb);
    // The settings refer to groups and to a block description that the die owns too, so releasing
    // a setting must not release what it refers to.
    die->add_default_group(NEW_OBJ(ASMDB_DEFAULT_MUX_SETTING, calc, 1));
    die->add_default_group(new ASMDB_DEFAULT_BIT_CALC(12, info, true));
    die->add_local_default_group(NEW_OBJ(ASMDB_DEFAULT_MUX_SETTING, dumb, 0));
    // An out-of-range aux slot: the handed-over mux is released, not leaked.
    calc->add_aux_mux(NEW_OBJ(ASMDB_SIMPLE_MUX, 2u), 7);
    // Objects stay at their address after being handed over.
    EXPECT_EQ(die->get_arch_group(0), calc);
    // The die's list answers the wrapper group itself; the group inside is reached only through
    // the wrapper.
    EXPECT_EQ(die->get_arch_group(1), cerberus);
    EXPECT_EQ(die->get_local_arch_group(0), dumb);
    EXPECT_EQ(die->get_block_info(BT(17)), info);
    EXPECT_EQ(cerberus->get_arch_group(), stl);
    // dumb has two instances, and 44 goes to the second. Reading it back through the die proves
    // that the die holds this object and not a copy.
    dumb->set_bit_value(44, 1);  // written through the pointer after adding
    EXPECT_EQ(die->get_local_arch_group(0)->cast_to_dumb()->get_bit_value(1), 44);
    // One report from the index map offered for slot 3 of a one-slot group, one from the aux mux
    // offered for slot 7 of a two-slot group.
    EXPECT_EQ(reports().size(), 2u);
  }
  // TearDown checks the tracker: nothing the die was given is left.
}

// Objects handed over more than once (on both lists, twice on one, as well as inside a
// wrapper) and null entries: the die releases each object once, whatever the order of the
// lists.
TEST_F(HostAsmdbTest, ObjectsHandedOverTwiceAreReleasedOnce) {
  // Run in both orders, since a release that walks the lists could meet the inner group either
  // before or after its wrapper.
  for (bool wrapped_first : {true, false}) {
    SCOPED_TRACE(wrapped_first);
    // Created inside the loop, so each round ends with a complete release of everything given to
    // this die.
    DIE_PTR die = new_die();
    auto* info = NEW_OBJ(ASMDB_BLOCK_INFO, BT(17), 10u);
    die->add_block_info(info);
    die->add_block_info(info);
    auto* label = NEW_OBJ(ASMDB_LABELED_SIMPLE_MUX, 10u, std::string("le_comb_to_lab"));
    die->add_labeled_simple_mux(label);
    die->add_labeled_simple_mux(label);
    auto* dumb = NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(303), 2u, false, 0, BT(17));
    die->add_arch_group(dumb);
    die->add_local_arch_group(dumb);
    die->add_arch_group(dumb);
    die->add_arch_group(nullptr);
    auto* local = NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(304), 2u, false, 0, BT(17));
    die->add_local_arch_group(local);
    die->add_local_arch_group(local);
    // A group inside a wrapper, the group on the die's list too: the wrapper releases it.
    auto* inner = NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(305), 2u, false, 0, BT(218));
    auto* cerberus = NEW_OBJ(ASMDB_ARCH_GROUP_CERBERUS, T(302), -1, BT(218), nullptr, nullptr);
    cerberus->set_arch_group(inner);
    // In the first round the inner group is on the local list and added before the wrapper; in the
    // second it is on the same list as the wrapper and comes after it.
    if (wrapped_first) die->add_local_arch_group(inner);
    die->add_arch_group(cerberus);
    if (!wrapped_first) die->add_arch_group(inner);
    // The setting points at a group that is on the local list twice, and is itself once on the
    // global default list and twice on the local one.
    auto* setting = NEW_OBJ(ASMDB_DEFAULT_MUX_SETTING, local, 0);
    die->add_default_group(setting);
    die->add_local_default_group(setting);
    die->add_local_default_group(setting);
    die->add_default_group(nullptr);
  }
  // TearDown checks the tracker: every object released, none twice (which would be fatal).
}

TEST_F(HostAsmdbTest, DirtTreeOwnsItsChildrenAndAnswersLookups) {
  // The tree is a root over gids and name, with two leaves of the same type below gids. Only the
  // root is deleted at the end, whichever way the nodes were allocated.
  auto* root = NEW_OBJ(ASMDB_DIRT_INNER, NT(0));
  auto* gids = new ASMDB_DIRT_INNER(NT(23));
  auto* leaf_a = NEW_OBJ(ASMDB_DIRT_INTEGER, NT(42));
  auto* leaf_b = NEW_OBJ(ASMDB_DIRT_INTEGER, NT(42));
  auto* name = NEW_OBJ(ASMDB_DIRT_STRING, NT(32), std::string("LAB"));
  root->add_child(gids);
  root->add_child(name);
  // A null child is ignored: the root still reports two children further down.
  root->add_child(nullptr);
  gids->add_child(leaf_a);
  gids->add_child(leaf_b);
  leaf_a->add_value(7);  // appended after add_child, still seen
  leaf_a->add_value(9);
  EXPECT_EQ(root->get_child(NT(23)), gids);
  EXPECT_EQ(root->get_child(NT(99)), nullptr);
  EXPECT_EQ(gids->get_child(NT(42)), leaf_a);  // the first of that type
  EXPECT_EQ(leaf_a->get_child(NT(42)), nullptr);
  std::vector<const ASMDB_DIRT*> children;
  root->get_children(children);
  EXPECT_EQ(children, (std::vector<const ASMDB_DIRT*>{gids, name}));
  // Length depends on the node's kind: children for an inner node, stored values for an integer
  // leaf. Both happen to be 2 here.
  EXPECT_EQ(root->get_length(), 2u);
  EXPECT_EQ(leaf_a->get_length(), 2u);
  EXPECT_EQ(leaf_a->get_int_data(1), 9u);
  // Reading past the end gives 0, and for strings an empty one, as does asking a node for the
  // wrong kind of data. A stored 0 looks the same, so get_length() is what tells them apart.
  EXPECT_EQ(leaf_a->get_int_data(2), 0u);
  EXPECT_EQ(name->get_string_data(0), "LAB");
  EXPECT_EQ(name->get_string_data(1), "");
  EXPECT_EQ(leaf_a->get_string_data(0), "");
  // These conversions answer null unless the node is of the kind asked for, which lets a caller
  // test the kind and convert in one step.
  EXPECT_EQ(name->get_inner(), nullptr);
  EXPECT_EQ(name->get_integer(), nullptr);
  EXPECT_EQ(static_cast<ASMDB_DIRT*>(leaf_b)->get_integer(), leaf_b);
  mem_delete_object(static_cast<ASMDB_DIRT*>(root));  // children go with it (checked in TearDown)
}

TEST_F(HostAsmdbTest, ArchGroupNodesAreRememberedPerRootAndGroup) {
  // Both roots are created outside the die's scope, because the nodes belong to the root's tree
  // and must outlast the die.
  auto* root = NEW_OBJ(ASMDB_DIRT_INNER, NT(0));
  auto* other_root = NEW_OBJ(ASMDB_DIRT_INNER, NT(0));
  ASMDB_DIRT_INTEGER leaf(NT(5));
  {
    DIE_PTR die = new_die();
    // The two groups share type and block type and differ only by index, so a memory keyed by type
    // alone would confuse them.
    auto* g1 = NEW_OBJ(ASMDB_ARCH_GROUP_STD, T(2345), 1u, 2u, 0, BT(74));
    auto* g2 = NEW_OBJ(ASMDB_ARCH_GROUP_STD, T(2345), 1u, 2u, 1, BT(74));
    die->add_arch_group(g1);
    die->add_arch_group(g2);
    // Looking up does not create: before the create call the answer is null.
    EXPECT_EQ(fabgen_get_dirt_for_arch_group(root, g1), nullptr);
    // Does two things: it adds a new inner node as a child of the root and remembers it for this
    // pair of root and group. Another group or another root still finds nothing.
    ASMDB_DIRT_INNER* node = fabgen_create_dirt_for_arch_group(root, NT(0), g1);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->get_type(), NT(0));
    EXPECT_EQ(fabgen_get_dirt_for_arch_group(root, g1), node);
    EXPECT_EQ(fabgen_get_dirt_for_arch_group(root, g2), nullptr);
    EXPECT_EQ(fabgen_get_dirt_for_arch_group(other_root, g1), nullptr);
    std::vector<const ASMDB_DIRT*> children;
    root->get_children(children);
    EXPECT_EQ(children, (std::vector<const ASMDB_DIRT*>{node}));
    // Left for the root to release, together with the node it is added to.
    node->add_child(NEW_OBJ(ASMDB_DIRT_INTEGER, NT(145)));
    EXPECT_EQ(fabgen_create_dirt_for_arch_group(nullptr, NT(0), g1), nullptr);
    EXPECT_EQ(fabgen_create_dirt_for_arch_group(&leaf, NT(0), g1), nullptr);  // not an inner node
    EXPECT_EQ(fabgen_get_dirt_for_arch_group(nullptr, g1), nullptr);
    // The die forgets its groups' nodes when it goes.
    die.reset();
    // The group is gone by now and only its address is passed, so the lookup must not read through
    // it. A remembered entry left behind could also be found by a later group that gets the same
    // address.
    EXPECT_EQ(fabgen_get_dirt_for_arch_group(root, g1), nullptr);
  }
  // The die forgot the nodes but did not delete them; they are still the root's children and go
  // with it here.
  mem_delete_object(static_cast<ASMDB_DIRT*>(root));
  mem_delete_object(static_cast<ASMDB_DIRT*>(other_root));
  EXPECT_TRUE(reports().empty());
}

// ---------------------------------------------------------------- block descriptions

TEST_F(HostAsmdbTest, BlockInfoStoresEntriesByDataTypeAndIndex) {
  ASMDB_BLOCK_INFO info(BT(42), 0);
  EXPECT_EQ(info.get_block_type(), BT(42));
  EXPECT_EQ(info.get_count(), 0u);
  // Initialised in the order 8, 3, 1, while get_data_types() answers them in ascending order.
  info.initialize_data_type(DT(8), 1);
  info.initialize_data_type(DT(3), 4);
  info.initialize_data_type(DT(1), 2);
  EXPECT_EQ(info.get_data_types(), (std::vector<int>{1, 3, 8}));
  EXPECT_EQ(info.get_size(DT(3)), 4u);
  EXPECT_EQ(info.get_size(DT(2)), 0u);
  // The last argument is the index and one to three values stand before it: 17 at index 2, then 5
  // and 6 at index 0, then 1, 2 and 3 at index 1. The entry's count tells how many of its values
  // were given.
  info.add_block_data(DT(3), 17, 2);
  info.add_block_data(DT(8), 5, 6, 0);
  info.add_block_data(DT(1), 1, 2, 3, 1);
  const ASMDB_BLOCK_INFO::ENTRY* e = info.get_block_data(DT(3), 2);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->count, 1u);
  EXPECT_EQ(e->values[0], 17u);
  e = info.get_block_data(DT(8), 0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->count, 2u);
  EXPECT_EQ(e->values[1], 6u);
  e = info.get_block_data(DT(1), 1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->count, 3u);
  EXPECT_EQ(e->values[2], 3u);
  EXPECT_EQ(info.get_block_data(DT(3), 0), nullptr);  // never written
  EXPECT_EQ(info.get_block_data(DT(2), 0), nullptr);  // never initialised
  EXPECT_TRUE(reports().empty());
  // Initialising again starts the type over.
  info.initialize_data_type(DT(3), 1);
  // The size falls from 4 to 1 and the old entry does not survive.
  EXPECT_EQ(info.get_size(DT(3)), 1u);
  EXPECT_EQ(info.get_block_data(DT(3), 0), nullptr);
}

TEST_F(HostAsmdbTest, BlockInfoAppendFillsTheSizedEntriesThenGrows) {
  ASMDB_BLOCK_INFO info(BT(22), 1);
  info.initialize_data_type(DT(1), 1);
  // Without an index, values go to the next free entry: 4 fills the single entry made above, then
  // 8 and 12 extend the list to three.
  for (unsigned x : {4u, 8u, 12u}) info.add_block_data(DT(1), x);
  ASSERT_EQ(info.get_size(DT(1)), 3u);
  for (unsigned i = 0; i < 3; ++i) {
    const ASMDB_BLOCK_INFO::ENTRY* e = info.get_block_data(DT(1), i);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->count, 1u);
    EXPECT_EQ(e->values[0], 4u * (i + 1));
  }
  EXPECT_TRUE(reports().empty());
  // Appending grows a data type but does not create one; type 2 has to be initialised first.
  info.add_block_data(DT(2), 1);
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(reports()[0].text, "add_block_data: data type 2 not initialised");
  ASMDB_BLOCK_INFO huge(BT(17), 0);
  // The size is -1 as unsigned, 4294967295. It is refused with a report and the type is left
  // without entries.
  huge.initialize_data_type(DT(1), static_cast<unsigned>(-1));
  EXPECT_EQ(huge.get_size(DT(1)), 0u);
  EXPECT_EQ(reports().size(), 2u);
}

TEST_F(HostAsmdbTest, DieGivesTheFirstBlockInfoOfAType) {
  DIE_PTR die = new_die();
  auto* first = NEW_OBJ(ASMDB_BLOCK_INFO, BT(99), 1u);
  auto* second = NEW_OBJ(ASMDB_BLOCK_INFO, BT(99), 1u);
  die->add_block_info(first);
  // The second description of the same type is kept and released with the die, though a lookup by
  // type never answers it.
  die->add_block_info(second);
  EXPECT_EQ(die->get_block_info(BT(99)), first);
  EXPECT_EQ(die->get_block_info(BT(9)), nullptr);
  EXPECT_EQ(die->get_block_infos().size(), 2u);
  unsigned a, c, d, e;
  bool b;
  // Fills its arguments in the constructor's order. The flag is checked separately because the
  // others are compared as a list of unsigned numbers.
  die->get_args(a, b, c, d, e);
  EXPECT_EQ(std::vector<unsigned>({a, c, d, e}), std::vector<unsigned>({384, 1, 0, 2}));
  EXPECT_FALSE(b);
}

// ---------------------------------------------------------------- finders

TEST_F(HostAsmdbTest, FindersAnswerTheFirstGroupOfTheKindWithTheKey) {
  DIE_PTR die = new_die();
  // std1 and std2 have the same key and dumb shares it too, though of another kind. As dumb is
  // added first, the std finder has to pass over it, while the base finder answers it.
  auto* std1 = NEW_OBJ(ASMDB_ARCH_GROUP_STD, T(500), 1u, 1u, -1, BT(17));
  auto* std2 = NEW_OBJ(ASMDB_ARCH_GROUP_STD, T(500), 1u, 1u, -1, BT(17));
  auto* dumb = NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(500), 1u, true, -1, BT(17));
  auto* calc = NEW_OBJ(ASMDB_ARCH_GROUP_CALC, T(501), nullptr, 1u, 0, 1u, nullptr, nullptr, BT(17));
  auto* stl = NEW_OBJ(ASMDB_ARCH_GROUP_STLMAP, T(502), 1u, 1u, 3, BT(218));
  auto* local = NEW_OBJ(ASMDB_ARCH_GROUP_STD, T(503), 1u, 1u, -1, BT(17));
  die->add_arch_group(dumb);
  die->add_arch_group(std1);
  die->add_arch_group(std2);
  die->add_arch_group(calc);
  die->add_arch_group(stl);
  die->add_local_arch_group(local);
  ASMDB_DIE* d = die.get();
  EXPECT_EQ(fabgen_find_arch_group_std(d, T(500), -1, BT(17)), std1);
  EXPECT_EQ(fabgen_find_arch_group_dumb(d, T(500), -1, BT(17)), dumb);
  EXPECT_EQ(fabgen_find_arch_group_base(d, T(500), -1, BT(17)), dumb);  // first of any kind
  EXPECT_EQ(fabgen_find_arch_group_calc(d, T(501), 0, BT(17), PLAIN), calc);
  EXPECT_EQ(fabgen_find_arch_group_stlmap(d, T(502), 3, BT(218)), stl);
  // Kind, index, type and block type all count.
  EXPECT_EQ(fabgen_find_arch_group_std(d, T(501), 0, BT(17)), nullptr);
  // Index -1 is a value like any other and not a wildcard: the calc group has index 0, so this
  // finds nothing.
  EXPECT_EQ(fabgen_find_arch_group_calc(d, T(501), -1, BT(17)), nullptr);
  EXPECT_EQ(fabgen_find_arch_group_calc(d, T(501), 0, BT(19)), nullptr);
  EXPECT_EQ(fabgen_find_arch_group_stlmap(d, T(500), -1, BT(17)), nullptr);
  // Local groups are not in the global index.
  EXPECT_EQ(fabgen_find_arch_group_std(d, T(503), -1, BT(17)), nullptr);
  EXPECT_EQ(fabgen_find_arch_group_base(d, T(503), -1, BT(17)), nullptr);
  // A null die is a plain "not found"; the last line checks that it makes no report.
  EXPECT_EQ(fabgen_find_arch_group_std(nullptr, T(500), -1, BT(17)), nullptr);
  EXPECT_EQ(fabgen_find_arch_group_base(nullptr, T(500), -1, BT(17)), nullptr);
  EXPECT_TRUE(reports().empty());
}

TEST_F(HostAsmdbTest, WrappedGroupsAreFoundWithSearchTypeTwo) {
  DIE_PTR die = new_die();
  // Wrapper and inner group share type and index and differ in block type, 218 against 256, so
  // each lookup shows whose key was used.
  auto* inner = NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(1900), 4u, true, -1, BT(256));
  auto* wrapper = NEW_OBJ(ASMDB_ARCH_GROUP_CERBERUS, T(1900), -1, BT(218), nullptr, nullptr);
  wrapper->set_arch_group(inner);
  die->add_arch_group(wrapper);
  auto* plain = NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(1901), 1u, true, -1, BT(71));
  die->add_arch_group(plain);
  ASMDB_DIE* d = die.get();
  EXPECT_EQ(fabgen_find_arch_group_dumb(d, T(1900), -1, BT(218), WRAPPED), inner);
  // The key is the wrapper's, but the kind asked for is checked against the group inside, which is
  // a dumb one.
  EXPECT_EQ(fabgen_find_arch_group_std(d, T(1900), -1, BT(218), WRAPPED), nullptr);  // wrong kind inside
  EXPECT_EQ(fabgen_find_arch_group_dumb(d, T(1900), -1, BT(218), PLAIN), nullptr);
  // The inner group's own key leads nowhere, since only the wrapper was added to the die.
  EXPECT_EQ(fabgen_find_arch_group_dumb(d, T(1900), -1, BT(256), PLAIN), nullptr);
  EXPECT_EQ(fabgen_find_arch_group_base(d, T(1900), -1, BT(218)), wrapper);
  EXPECT_EQ(fabgen_find_arch_group_dumb(d, T(1901), -1, BT(71), PLAIN), plain);
  // A wrapped search does not fall back to a group that stands on the die by itself.
  EXPECT_EQ(fabgen_find_arch_group_dumb(d, T(1901), -1, BT(71), WRAPPED), nullptr);
}

TEST_F(HostAsmdbTest, FindersFindEachOfManyGroups) {
  DIE_PTR die = new_die();
  // 500 types times 100 indexes. i % 500 and i / 500 together determine i, so no key occurs twice:
  // group 1234 has type 1234, index 2 and block type 18.
  const int n = 50000;
  std::vector<ASMDB_ARCH_GROUP_DUMB*> groups;
  for (int i = 0; i < n; ++i) {
    groups.push_back(NEW_OBJ(ASMDB_ARCH_GROUP_DUMB, T(1000 + i % 500), 1u, true, i / 500, BT(17 + i % 3)));
    die->add_arch_group(groups.back());
  }
  // Many groups share a type and a block type: each must still be found by its own index.
  // (How fast the finders are is the benchmark's business, not a test's.)
  int found = 0;
  // Goes backwards and repeats four times, so the answers must not depend on the order of adding
  // or on an earlier lookup.
  for (int round = 0; round < 4; ++round)
    for (int i = n - 1; i >= 0; --i)
      found += fabgen_find_arch_group_dumb(die.get(), T(1000 + i % 500), i / 500, BT(17 + i % 3)) == groups[i];
  // Each match adds 1 to one sum, which gives a single check of 200000 lookups.
  EXPECT_EQ(found, 4 * n);
}

// ---------------------------------------------------------------- names

TEST_F(HostAsmdbTest, BlockTypeNamesRoundTrip) {
  const auto table = asmdb_get_block_type_names();
  // An empty table would let the loop below pass without checking anything.
  ASSERT_GT(table.size(), 100u);
  std::set<std::string> names;
  for (const auto& entry : table) {
    // Names must be unique, or looking a name up could not lead back to its own number.
    EXPECT_TRUE(names.insert(entry.second).second) << "duplicate name " << entry.second;
    EXPECT_TRUE(asmdb_exists_asmdb_arch_group_block_type_by_string(entry.second.c_str())) << entry.second;
    EXPECT_EQ(asmdb_get_asmdb_arch_group_block_type_by_string(entry.second.c_str()), BT(entry.first));
    EXPECT_EQ(asmdb_get_user_string(BT(entry.first)), entry.second);
    EXPECT_EQ(asmdb_get_debug_string(BT(entry.first)), entry.second);
    EXPECT_EQ(ASMDB_TRANSLATOR::get_instance()->get_user_string(BT(entry.first)), entry.second);
  }
  // The round trip alone would still pass if two names in the table changed places; these nine
  // pairs tie names to their numbers.
  const std::map<std::string, int> fixed = {{"LAB", 17}, {"MLAB", 19}, {"MEAB", 38}, {"MRAM", 39}, {"MAC", 40},
                                            {"PLL", 42}, {"GPLL", 44}, {"HIO", 4},   {"VIO", 5}};
  for (const auto& f : fixed) EXPECT_EQ(asmdb_get_asmdb_arch_group_block_type_by_string(f.first.c_str()), BT(f.second));
}

TEST_F(HostAsmdbTest, UnknownNamesAndTypes) {
  // Case and trailing blanks count in a lookup, and the fallback strings made up for unnamed
  // numbers are not accepted as names.
  for (const char* name : {"lab", "LAB ", "", "BLOCK_TYPE_1000", "ARCH_GROUP_17"}) {
    EXPECT_FALSE(asmdb_exists_asmdb_arch_group_block_type_by_string(name)) << name;
    // An unknown name gives type 0 and no error, so a caller that has to know whether a name
    // exists asks the exists function.
    EXPECT_EQ(asmdb_get_asmdb_arch_group_block_type_by_string(name), BT(0)) << name;
  }
  EXPECT_FALSE(asmdb_exists_asmdb_arch_group_block_type_by_string(nullptr));
  EXPECT_EQ(asmdb_get_asmdb_arch_group_block_type_by_string(nullptr), BT(0));
  // A number without a name is still printable, as a prefix and the number; group types use the
  // same scheme with their own prefix.
  EXPECT_EQ(asmdb_get_user_string(BT(1000)), "BLOCK_TYPE_1000");
  EXPECT_EQ(asmdb_get_user_string(T(2318)), "ARCH_GROUP_2318");
  EXPECT_EQ(asmdb_get_debug_string(T(17)), "ARCH_GROUP_17");
  EXPECT_EQ(ASMDB_TRANSLATOR::get_instance()->get_user_string(T(5)), "ARCH_GROUP_5");
  EXPECT_EQ(ASMDB_TRANSLATOR::get_instance(), ASMDB_TRANSLATOR::get_instance());
}

// The fill-in primitives against a per-entry model of the same rule.
TEST(HostMuxReplace, ReplaceValuesAndPairedFormMatchAnEntryByEntryModel) {
  // The two muxes' starting values, with -1 as the value to replace, and the limit on how many
  // entries are looked at.
  struct CASE {
    std::vector<int> first, second;
    unsigned limit;
  };
  const CASE cases[] = {
      {{-1, 5, -1, 7}, {-1, 6, -1, 8}, 99},  // agreeing holes
      {{-1, 5, 7}, {3, -1, 7}, 99},          // disagreeing both ways
      {{-1, -1, -1, -1}, {-1, 2}, 99},       // second shorter: beyond it only the first changes
      {{-1, 2}, {-1, -1, -1, -1}, 99},       // second longer: its tail is left alone
      {{-1, -1, -1}, {-1, 4, -1}, 2},        // a limit below both sizes
      {{-1}, {-1}, 0},                       // nothing to do
      // longer muxes, taken several entries at a time: agreeing, disagreeing in the first
      // entries or only in the last, a shorter second mux, a limit inside a run
      {{-1, 1, -1, -1, 2, 3, -1, 4, -1, -1, 5}, {-1, 7, -1, -1, 8, 9, -1, 6, -1, -1, 0}, 99},
      {{1, -1, -1, 2, -1, 3, 4, -1, -1, -1, -1, 5}, {1, -1, -1, 2, -1, -1, 4, -1, 6, -1, -1, 5}, 99},
      {{-1, -1, -1, -1, -1, -1, -1, -1, -1, 3}, {-1, -1, -1, -1, -1, -1, -1, -1, 2, 3}, 99},
      {{-1, 2, -1, -1, -1, 6, -1, -1, 1, -1, -1, -1, 7}, {-1, 5, -1, -1, -1, 4}, 99},
      {{-1, 2, -1, -1, -1, 6, -1, -1, 1, -1, -1, -1}, {-1, 5, -1, -1, -1, 4, -1, 1, 1, -1, -1, -1}, 7},
  };
  for (const CASE& c : cases) {
    // The model works out the result one entry at a time. For {-1, 5, 7} and {3, -1, 7}: entry 0
    // is replaced in both muxes and differs, entry 1 only differs, entry 2 does nothing. That
    // leaves {-2, 5, 7} and {-2, -1, 7}, one replacement and differing entries 0 and 1.
    std::vector<int> want_first = c.first, want_second = c.second;
    std::vector<unsigned> want_differ;
    unsigned want = 0;
    // The shorter of limit and first mux ends the run: limit 99 with 4 entries gives 4, limit 7
    // with 12 entries gives 7.
    const std::size_t end = std::min<std::size_t>(c.limit, c.first.size());
    for (std::size_t e = 0; e < end; ++e) {
      const bool both = e < c.second.size();
      const bool here = c.first[e] == -1;
      // Records an entry when exactly one of the two muxes has -1 there. Past the end of the
      // second mux there is nothing to compare.
      if (both && here != (c.second[e] == -1)) want_differ.push_back(static_cast<unsigned>(e));
      if (!here) continue;
      ++want;
      want_first[e] = -2;
      // The first mux alone decides. The second mux's entry is overwritten even when it held a
      // value, and its own -1 stays where the first mux has one set.
      if (both) want_second[e] = -2;
    }
    ASMDB_MUX first(static_cast<unsigned>(c.first.size())), second(static_cast<unsigned>(c.second.size()));
    for (unsigned e = 0; e < c.first.size(); ++e) first.set_bit_value(e, c.first[e]);
    for (unsigned e = 0; e < c.second.size(); ++e) second.set_bit_value(e, c.second[e]);
    std::vector<unsigned> differ;
    // The callback receives the differing positions, and they are compared as a list, so they must
    // arrive in ascending order. The return value counts entries replaced in the first mux only.
    EXPECT_EQ(first.replace_values_paired(second, -1, -2, c.limit, [&](unsigned e) { differ.push_back(e); }), want);
    EXPECT_EQ(std::vector<int>(first.get_values().begin(), first.get_values().end()), want_first);
    EXPECT_EQ(std::vector<int>(second.get_values().begin(), second.get_values().end()), want_second);
    EXPECT_EQ(differ, want_differ);

    // A fresh mux, because the paired call has already changed the first one.
    ASMDB_MUX single(static_cast<unsigned>(c.first.size()));
    for (unsigned e = 0; e < c.first.size(); ++e) single.set_bit_value(e, c.first[e]);
    const unsigned unset = static_cast<unsigned>(std::count(c.first.begin(), c.first.end(), -1));
    // The form for one mux has no limit and returns how many entries it changed. As -3 occurs in
    // none of the inputs, counting it afterwards finds exactly those entries.
    EXPECT_EQ(single.replace_values(-1, -3), unset);
    EXPECT_EQ(single.replace_values(-1, -3), 0u);  // nothing left to replace
    EXPECT_EQ(std::count(single.get_values().begin(), single.get_values().end(), -3), static_cast<long>(unset));
  }
}

}  // namespace
