// The interface LEIM fill-in's shared pieces: the hole pass over two muxes (either span, with
// the reports of entries that disagree) and the missing pass over an instance's first stages.
// The groups found once per die are tested with their list (fabgen3_die_group_list_test).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_io_leim_fill_in.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

#define NEW_OBJ(TYPE, ...) MEM_NEW("FILLTEST", "tests/io_leim_fill_in_test", TYPE, ##__VA_ARGS__)

const char* const PATH = "tests/io_leim_fill_in_test";

ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

DIE_PTR new_die() { return DIE_PTR(NEW_OBJ(ASMDB_DIE, 384u, false, 1u, 0u, 2u)); }

ASMDB_ARCH_GROUP_STD* add_std(ASMDB_DIE* die, int type, int index, int block_type) {
  ASMDB_ARCH_GROUP_STD* group = NEW_OBJ(ASMDB_ARCH_GROUP_STD, T(type), 1u, 1u, index, B(block_type));
  die->add_arch_group(group);
  return group;
}

void fill(ASMDB_MUX& mux, const std::vector<int>& values) {
  for (unsigned e = 0; e < values.size(); ++e) mux.set_bit_value(e, values[e]);
}

class IO_LEIM_FILL_IN_TEST : public QUIET_HOST_TEST {};

TEST_F(IO_LEIM_FILL_IN_TEST, HolePassMarksTheFirstMuxesUnsetEntriesAndReportsEachDisagreement) {
  struct CASE {
    const char* name;
    std::vector<int> first, second;
    FABGEN3_LEIM_HOLE_SPAN span;
    unsigned holes;
    std::vector<int> first_after, second_after;
    std::vector<std::string> reports;
  };
  const std::string SIZE = "size", HOLE = "hole";
  const std::vector<CASE> cases = {
      {"agreeing", {-1, 4, -1}, {-1, 7, -1}, FABGEN3_LEIM_HOLES_OVER_FIRST, 2, {-2, 4, -2}, {-2, 7, -2}, {}},
      // Only the first mux decides; each disagreement is reported once, in entry order.
      {"disagreeing", {-1, 4, 5}, {3, -1, 6}, FABGEN3_LEIM_HOLES_OVER_FIRST, 1, {-2, 4, 5}, {-2, -1, 6}, {HOLE, HOLE}},
      // A longer first mux: over the first, its own extra entries are marked too.
      {"longer first, over first",
       {-1, 1, -1, -1},
       {-1, 1},
       FABGEN3_LEIM_HOLES_OVER_FIRST,
       3,
       {-2, 1, -2, -2},
       {-2, 1},
       {SIZE}},
      // Over both, they are left alone.
      {"longer first, over both",
       {-1, 1, -1, -1},
       {-1, 1},
       FABGEN3_LEIM_HOLES_OVER_BOTH,
       1,
       {-2, 1, -1, -1},
       {-2, 1},
       {SIZE}},
      // A longer second mux keeps its extra entries either way.
      {"longer second", {-1, 1}, {-1, -1, -1}, FABGEN3_LEIM_HOLES_OVER_FIRST, 1, {-2, 1}, {-2, -1, -1}, {SIZE, HOLE}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    MSG_INTERNAL_ERROR::clear_reports();
    ASMDB_SIMPLE_MUX first(static_cast<unsigned>(c.first.size()));
    ASMDB_SIMPLE_MUX second(static_cast<unsigned>(c.second.size()));
    fill(first, c.first);
    fill(second, c.second);
    EXPECT_EQ(fabgen3_leim_mark_holes(first, second, c.span, SIZE.c_str(), HOLE.c_str(), PATH), c.holes);
    EXPECT_EQ(mux_values(&first), c.first_after);
    EXPECT_EQ(mux_values(&second), c.second_after);
    EXPECT_EQ(report_texts(), c.reports);
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, PATH);
  }
}

TEST_F(IO_LEIM_FILL_IN_TEST, MissingPassCountsEachInstanceAndReportsAMissingStageOnlyWhenAsked) {
  DIE_PTR die = new_die();
  ASMDB_ARCH_GROUP_STD* group = NEW_OBJ(ASMDB_ARCH_GROUP_STD, T(900), 2u, 2u, -1, B(4));
  die->add_arch_group(group);
  ASMDB_SIMPLE_MUX stage(3);
  group->add_mux(&stage, 0);
  group->set_mux_bit_value(11, 1, 0, 0);
  group->set_mux_bit_value(12, 0, 1, 0);
  group->set_mux_bit_value(13, 2, 1, 0);
  // Instance 0 has two unset settings, instance 1 one; instance 2 does not exist.
  fabgen3_leim_mark_missing(*group, 2, 2, "mux != NULL", PATH);
  EXPECT_EQ(mux_values(group->get_mux(0, 0)), (std::vector<int>{-3, 11, -3}));
  EXPECT_EQ(mux_values(group->get_mux(1, 0)), (std::vector<int>{12, -3, 13}));
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"missing_count == expected_number_of_level0_mux_holes"}));

  // Already marked: nothing missing now, which "as many as are set" finds wrong for both.
  MSG_INTERNAL_ERROR::clear_reports();
  fabgen3_leim_mark_missing(*group, 2, FABGEN3_LEIM_AS_MANY_AS_SET, nullptr, PATH);
  EXPECT_EQ(report_texts(), (std::vector<std::string>(2, "missing_count == filled_count")));

  // A group without first stages: reported per instance only with a text.
  ASMDB_ARCH_GROUP_STD* bare = add_std(die.get(), 901, -1, 4);
  MSG_INTERNAL_ERROR::clear_reports();
  fabgen3_leim_mark_missing(*bare, 1, 0, nullptr, PATH);
  EXPECT_TRUE(report_texts().empty());
  fabgen3_leim_mark_missing(*bare, 1, 0, "mux != NULL", PATH);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"mux != NULL"}));
}

}  // namespace
