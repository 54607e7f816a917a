// The 12-byte text of the BVP records: every length on both sides of the in-place limit keeps
// its characters and its terminator through copies, moves and assignments (from its own
// characters too), gives back its heap memory, and the wire record stays small.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "mem_compact_string.h"
#include "mem_export.h"

namespace {

std::string text_of_length(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('A' + i % 26);
  return s;
}

void expect_holds(const MEM_COMPACT_STRING& s, const std::string& expected) {
  EXPECT_EQ(s.size(), expected.size());
  EXPECT_EQ(std::string(s.c_str()), expected);  // the terminator is where the length says
  EXPECT_EQ(s.str(), expected);
  EXPECT_EQ(s, expected);
  EXPECT_EQ(s.empty(), expected.empty());
}

TEST(HostCompactString, EveryLengthAroundTheInPlaceLimitSurvivesCopiesMovesAndAssignments) {
  const std::size_t stl_bytes_before = mem_get_stl_live_bytes();
  for (std::size_t n : {0u, 1u, 7u, 10u, 11u, 12u, 13u, 40u, 300u}) {
    SCOPED_TRACE(n);
    const std::string expected = text_of_length(n);
    MEM_COMPACT_STRING a(expected.c_str());
    expect_holds(a, expected);
    EXPECT_EQ(a.on_heap(), n > 11);

    MEM_COMPACT_STRING copy(a);
    expect_holds(copy, expected);
    MEM_COMPACT_STRING moved(std::move(copy));
    expect_holds(moved, expected);
    expect_holds(copy, "");  // NOLINT(bugprone-use-after-move): a moved-from text is empty

    MEM_COMPACT_STRING assigned("x");
    assigned = a;
    expect_holds(assigned, expected);
    assigned = std::move(moved);
    expect_holds(assigned, expected);

    // A tail of its own characters, as a reader that trims a name in place would assign.
    if (n > 1) {
      assigned.assign(assigned.data() + 1, n - 1);
      expect_holds(assigned, expected.substr(1));
    }
    MEM_COMPACT_STRING& self = a;
    a = self;
    expect_holds(a, expected);
  }
  EXPECT_EQ(mem_get_stl_live_bytes(), stl_bytes_before);
}

TEST(HostCompactString, ComparesWithTextsOfEveryKind) {
  const MEM_COMPACT_STRING short_text("IQ_69030"), long_text("A_NODE_NAME_OF_MANY_CHARACTERS");
  EXPECT_TRUE(short_text == "IQ_69030");
  EXPECT_TRUE(short_text != "IQ_6903");
  EXPECT_TRUE(short_text == std::string("IQ_69030"));
  EXPECT_TRUE(long_text == MEM_COMPACT_STRING(std::string_view("A_NODE_NAME_OF_MANY_CHARACTERS")));
  EXPECT_TRUE(long_text != short_text);
  // A text that holds a zero keeps its length.
  const std::string with_zero("A\0B", 3);
  MEM_COMPACT_STRING z;
  z.assign(with_zero.data(), with_zero.size());
  EXPECT_EQ(z.size(), 3u);
  EXPECT_EQ(z.str(), with_zero);
}

TEST(HostCompactString, WireRecordsStaySmallAndGrowingListsKeepThem) {
  // Four texts and the numbers: a million wires in 68 MB.
  EXPECT_EQ(sizeof(MEM_COMPACT_STRING), 12u);
  EXPECT_LE(sizeof(ASMDB_VX_WIRE_DATA), 68u);
  MEM_DEQUE<ASMDB_VX_WIRE_DATA> wires;
  for (int i = 0; i < 5000; ++i) {
    ASMDB_VX_WIRE_DATA w;
    w.dst_node_name = i % 2 ? "LC_64800" : "A_NODE_NAME_LONGER_THAN_ELEVEN";
    w.dst_node_id = static_cast<unsigned>(i);
    wires.push_back(std::move(w));
  }
  EXPECT_EQ(wires[4999].dst_node_name, "LC_64800");
  EXPECT_EQ(wires[4998].dst_node_name, "A_NODE_NAME_LONGER_THAN_ELEVEN");
  EXPECT_EQ(wires[4998].dst_node_id, 4998u);
  EXPECT_TRUE(wires[0].src_node_name.empty());
}

}  // namespace
