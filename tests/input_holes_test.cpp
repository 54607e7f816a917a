// The two fill-in passes every input group shares: unset entries of two paired muxes become
// holes (the first mux decides, each disagreement is called back in entry order while the
// entries are still as they were), and unset entries of one mux become missing settings.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_input_holes.h"
#include "test_support.h"

namespace {

void fill(ASMDB_MUX& mux, const std::vector<int>& values) {
  for (unsigned e = 0; e < values.size(); ++e) mux.set_bit_value(e, values[e]);
}

class INPUT_HOLES_TEST : public QUIET_HOST_TEST {};

TEST_F(INPUT_HOLES_TEST, HolePassMarksTheFirstMuxesUnsetEntriesAndCallsBackWhereTheMuxesDisagree) {
  struct CASE {
    const char* name;
    std::vector<int> first, second;
    unsigned limit;
    unsigned holes;
    std::vector<int> first_after, second_after;
    // Each call back: the entry, and the two entries as the call back read them.
    std::vector<std::vector<int>> differ;
  };
  const std::vector<CASE> cases = {
      {"agreeing", {-1, 4, -1}, {-1, 7, -1}, 3, 2, {-2, 4, -2}, {-2, 7, -2}, {}},
      {"disagreeing", {-1, 4, 5, -1}, {3, -1, 6, -1}, 4, 2, {-2, 4, 5, -2}, {-2, -1, 6, -2}, {{0, -1, 3}, {1, 4, -1}}},
      // Past the limit nothing is read or written.
      {"limited", {-1, -1, -1}, {5, -1, 5}, 2, 2, {-2, -2, -1}, {-2, -2, 5}, {{0, -1, 5}}},
      {"limit past both", {-1, 2}, {-1, -1}, 9, 1, {-2, 2}, {-2, -1}, {{1, 2, -1}}},
      // A longer first mux: its own extra entries become holes, with no call back.
      {"longer first", {1, -1, -1}, {-1}, 3, 2, {1, -2, -2}, {-1}, {{0, 1, -1}}},
      {"longer second", {-1}, {-1, -1, -1}, 3, 1, {-2}, {-2, -1, -1}, {}},
      {"nothing unset", {0, 1}, {2, 3}, 2, 0, {0, 1}, {2, 3}, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    ASMDB_SIMPLE_MUX first(static_cast<unsigned>(c.first.size()));
    ASMDB_SIMPLE_MUX second(static_cast<unsigned>(c.second.size()));
    fill(first, c.first);
    fill(second, c.second);
    std::vector<std::vector<int>> differ;
    const unsigned holes = fabgen3_mark_holes(first, second, c.limit, [&](unsigned entry) {
      differ.push_back({static_cast<int>(entry), first.get_values()[entry], second.get_values()[entry]});
    });
    EXPECT_EQ(holes, c.holes);
    EXPECT_EQ(mux_values(&first), c.first_after);
    EXPECT_EQ(mux_values(&second), c.second_after);
    EXPECT_EQ(differ, c.differ);
  }
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(INPUT_HOLES_TEST, MissingPassMarksEveryUnsetEntry) {
  const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases = {
      {{-1, 3, -1, -2}, {-3, 3, -3, -2}},
      {{0, 1}, {0, 1}},
      {{-1}, {-3}},
  };
  for (const auto& c : cases) {
    ASMDB_SIMPLE_MUX mux(static_cast<unsigned>(c.first.size()));
    fill(mux, c.first);
    unsigned unset = 0;
    for (int v : c.first) unset += v == -1 ? 1 : 0;
    EXPECT_EQ(fabgen3_mark_missing(mux), unset);
    EXPECT_EQ(mux_values(&mux), c.second);
  }
}

}  // namespace
