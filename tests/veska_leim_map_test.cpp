// The LEIM routing-mux map, driven as a block reader drives it: first-stage line groups, the
// 2A line(s), then each 2B line followed at once by the selection write, on small STD and
// CALC groups built here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_veska_leim_map.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// Checks how LEIM ids are tied to groups of routing lines and to second-stage settings, and which
// codes are then written to a target mux. A typical selection test stores triples of line numbers,
// feeds a 2A and then a 2B line through the helpers, triggers the write and compares the whole mux
// with an expected vector. BIT_2A, BIT_2B and MX_D each name a position in the triple, and the two
// polarities choose the code for the line at that position. Problems arrive in one shared list of
// reports, which must be emptied between steps so that a check sees only new ones.
constexpr unsigned VCC = FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE;
// Line numbers that a test expects to find written must stay below this size. Larger ones are
// reported and left out of the write, as the eight-line targets further down show.
constexpr unsigned LINES = 16;  // routing lines of the test muxes
const char* const MAP_PATH = "db/fabgen3/fabgen3_veska";

// Holds bare C strings, so an entry cannot carry text beyond a NUL byte. The NUL test therefore
// fills a LINE directly.
struct ENTRY {
  const char* source;
  const char* destination;
  const char* polarity;
};

// One 2A or 2B line, handed over as the readers do: three arrays of two strings.
struct LINE {
  std::string sources[2], destinations[2], polarities[2];
  LINE(ENTRY e0, ENTRY e1)
      : sources{e0.source, e1.source},
        destinations{e0.destination, e1.destination},
        polarities{e0.polarity, e1.polarity} {}
};

// The LINE is a named local so that its three arrays stay alive for the whole call, whatever the
// callee reads from them.
void read_2a(FABGEN3_VESKA_RBA_LEIM_MAP& map, unsigned id, ENTRY e0, ENTRY e1) {
  LINE line(e0, e1);
  map.read_2A_line(id, line.sources, line.destinations, line.polarities);
}
void read_2b(FABGEN3_VESKA_RBA_LEIM_MAP& map, unsigned id, ENTRY e0, ENTRY e1) {
  LINE line(e0, e1);
  map.read_2B_line(id, line.sources, line.destinations, line.polarities);
}
void store(FABGEN3_VESKA_RBA_LEIM_MAP& map, unsigned id, unsigned a, unsigned b, unsigned c) {
  const unsigned triple[3] = {a, b, c};
  map.store_line_indicies(id, triple);
}

// Copies the kept triples in their stored order, so a comparison also checks the order of the
// groups and of the lines inside each one. An id that was never stored gives an empty result
// instead of a failure.
std::vector<std::vector<unsigned>> stored(const FABGEN3_VESKA_RBA_LEIM_MAP& map, unsigned id) {
  std::vector<std::vector<unsigned>> out;
  auto it = map.m_line_indicies.find(id);
  if (it == map.m_line_indicies.end()) return out;
  for (const unsigned* t : *it->second) out.push_back({t[0], t[1], t[2]});
  return out;
}

// A mux's values with the given entries set and every other entry unset (-1).
std::vector<int> expect_values(const std::vector<std::pair<unsigned, int>>& set, unsigned size = LINES) {
  return unset_but(size, set);
}

// Groups of one LEIM: the selection mux in slot 0 (CALC as in the logic, memory and DSP
// blocks, STD as in the IO and clock blocks).
struct CALC_GROUP {
  // The group starts without a selection mux. The constructor adds one at slot 0, and selection()
  // reads that same slot back.
  ASMDB_ARCH_GROUP_CALC group{static_cast<ASMDB_ARCH_GROUP_TYPE>(60),      nullptr, 2, 1, 1, nullptr, nullptr,
                              static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(17)};
  explicit CALC_GROUP(unsigned lines = LINES) {
    group.add_selection_mux(MEM_NEW("TEST", "tests/veska_leim_map_test", ASMDB_SIMPLE_MUX, lines), 0);
  }
  std::vector<int> selection() const { return mux_values(group.get_selection_mux(0)); }
};
struct STD_GROUP {
  ASMDB_ARCH_GROUP_STD group{static_cast<ASMDB_ARCH_GROUP_TYPE>(100), 1, 2, 0,
                             static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(5)};
  explicit STD_GROUP(unsigned lines = LINES) {
    group.add_selection_mux(MEM_NEW("TEST", "tests/veska_leim_map_test", ASMDB_SIMPLE_MUX, lines), 0);
  }
  std::vector<int> selection() const { return mux_values(group.get_selection_mux(0)); }
};
// A group of several LEIMs, one per instance: slot 1 of each instance is a heterogeneous mux.
struct HETERO_GROUP {
  // The first number after the type gives three instances, so the valid instance numbers are 0 to
  // 2.
  ASMDB_ARCH_GROUP_STD group{static_cast<ASMDB_ARCH_GROUP_TYPE>(101), 3, 2, 0,
                             static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(5)};
  explicit HETERO_GROUP(unsigned lines = LINES) {
    // Both muxes handed to add_mux are locals that end with this constructor. What mux() returns
    // later must therefore belong to the group, with a separate mux for each instance.
    ASMDB_SIMPLE_MUX first(8);
    group.add_mux(&first, 0);
    ASMDB_HETEROGENEOUS_ENCODED_MUX second(2, lines);
    group.add_mux(&second, 1);
  }
  ASMDB_HETEROGENEOUS_ENCODED_MUX* mux(unsigned instance) const {
    // The cast gives null when slot 1 holds no heterogeneous mux. mapping() and bits() use the
    // result unchecked, so they may only be called with an instance that exists.
    return dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group.get_mux(instance, 1));
  }
  // The mapping mux has one entry per routing line and receives the selection codes. The mux's own
  // values, read by bits(), are a separate set of two entries.
  std::vector<int> mapping(unsigned instance) const { return mux_values(mux(instance)->get_mapping_mux()); }
  std::vector<int> bits(unsigned instance) const { return mux_values(mux(instance)); }
};

// 2A: bit 2A passes mux 0, the D node is fed by mux 2 with polarity pol_2a.
// 2B: bit 2B passes mux 1, the D path has polarity pol_2b.
void read_leim(FABGEN3_VESKA_RBA_LEIM_MAP& map, unsigned id, const char* pol_2a, const char* pol_2b) {
  read_2a(map, id, {"MXA0", "LEIM0", "BUF"}, {"MXA2", "MXA_D", pol_2a});
  read_2b(map, id, {"MXA1", "LEIM0", "BUF"}, {"MXA_D", "LEIM0", pol_2b});
}

class LeimMapTest : public ::testing::Test {
 protected:
  // The report list is static and outlives a test, so leftovers from an earlier one would
  // otherwise be counted here.
  void SetUp() override { MSG_INTERNAL_ERROR::clear_reports(); }
  // Compares the texts in order and then empties the list, so consecutive calls each cover only
  // what happened since the previous one. An empty argument asserts that nothing was reported.
  void expect_reports(std::vector<std::string> texts) {
    EXPECT_EQ(report_texts(), texts);
    for (const auto& r : MSG_INTERNAL_ERROR::get_reports()) {
      EXPECT_EQ(r.module, "FABGEN3");
      EXPECT_EQ(r.path, MAP_PATH) << r.text;
    }
    MSG_INTERNAL_ERROR::clear_reports();
  }
};

// ---------------------------------------------------------------- first-stage groups

TEST_F(LeimMapTest, LineGroupsKeepDistinctGroupsAndReportInconsistentOnes) {
  using T = std::vector<unsigned>;
  // The given triples go in one after another under a single id; kept lists those that must
  // remain, and reports holds one text per refused triple.
  struct CASE {
    const char* what;
    std::vector<T> given;
    std::vector<T> kept;
    std::vector<std::string> reports;
  };
  const std::string inconsistent = "Error in RBA file: Inconsistent LEIM_1 groups";
  const std::vector<CASE> cases = {
      {"first group", {{4, 7, 9}}, {{4, 7, 9}}, {}},
      {"repeat", {{4, 7, 9}, {4, 7, 9}}, {{4, 7, 9}}, {}},
      {"same lines in another order", {{4, 7, 9}, {9, 4, 7}}, {{4, 7, 9}}, {inconsistent}},
      {"disjoint", {{4, 7, 9}, {5, 8, 10}}, {{4, 7, 9}, {5, 8, 10}}, {}},
      {"one shared line", {{4, 7, 9}, {4, 8, 10}}, {{4, 7, 9}}, {inconsistent}},
      {"shared constant only",
       {{4, VCC, 9}, {5, VCC, 10}, {VCC, VCC, 11}},
       {{4, VCC, 9}, {5, VCC, 10}, {VCC, VCC, 11}},
       {}},
      // A shared constant found after the shared routing line must not hide it.
      {"shared line then shared constant", {{4, VCC, 9}, {4, VCC, 10}}, {{4, VCC, 9}}, {inconsistent}},
      {"shared constant then shared line", {{VCC, 4, 9}, {VCC, 5, 9}}, {{VCC, 4, 9}}, {inconsistent}},
      {"dropped group leaves later ones free",
       {{1, 2, 3}, {3, 4, 5}, {4, 5, 6}},
       {{1, 2, 3}, {4, 5, 6}},
       {inconsistent}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // A new map for each case keeps the groups of one case from conflicting with those of the
    // next.
    FABGEN3_VESKA_RBA_LEIM_MAP map;
    for (const T& t : c.given) store(map, 2, t[0], t[1], t[2]);
    EXPECT_EQ(stored(map, 2), c.kept);
    expect_reports(c.reports);
  }
}

TEST_F(LeimMapTest, SharedLineTestComparesOnlyRoutingLines) {
  FABGEN3_VESKA_RBA_LEIM_MAP map;
  const unsigned absent[3] = {1, 2, 3};
  // An id without any groups is a normal query: it answers -1 and false and reports nothing.
  EXPECT_EQ(map.index_in_use(0, absent), -1);
  EXPECT_FALSE(map.find_duplicate_index_array(0, absent));
  store(map, 0, 4, VCC, 9);
  const unsigned shares_vcc[3] = {5, VCC, 10};
  const unsigned shares_9[3] = {VCC, VCC, 9};
  const unsigned permuted[3] = {9, VCC, 4};
  const unsigned equal[3] = {4, VCC, 9};
  // The stored group is {4, VCC, 9}. The constant is the only number in common, and it does not
  // count as a shared line.
  EXPECT_EQ(map.index_in_use(0, shares_vcc), -1);
  // The return value is the shared line number itself, here 9, not a position in the triple.
  EXPECT_EQ(map.index_in_use(0, shares_9), 9);
  // Duplicates are compared position by position. A reordered triple is no duplicate, which is why
  // storing one ends in a conflict and not in a silent skip.
  EXPECT_FALSE(map.find_duplicate_index_array(0, permuted));
  EXPECT_TRUE(map.find_duplicate_index_array(0, equal));
  EXPECT_EQ(map.index_in_use(1, shares_9), -1);  // another mux id
  expect_reports({});
}

TEST_F(LeimMapTest, MuxIdsAndMapsAreIndependent) {
  FABGEN3_VESKA_RBA_LEIM_MAP a, b;
  store(a, 0, 4, 7, 9);
  store(a, 1, 4, 7, 9);
  store(b, 0, 4, 8, 10);
  EXPECT_EQ(stored(a, 0).size(), 1u);
  EXPECT_EQ(stored(a, 1).size(), 1u);
  EXPECT_EQ(stored(b, 0).size(), 1u);
  expect_reports({});
}

TEST_F(LeimMapTest, DestructorGivesBackEverything) {
  // Both baselines are taken before the map exists, and the inner block ends its life before they
  // are compared again.
  const std::size_t objects = mem_get_live_count("FABGEN3");
  const std::size_t stl_bytes = mem_get_stl_live_bytes();
  {
    FABGEN3_VESKA_RBA_LEIM_MAP map;
    // Each id receives two groups without a common routing line, such as {0, 10, VCC} and {20, 30,
    // VCC} for id 0, plus both second-stage records, so every kind of stored object has to be
    // released.
    for (unsigned id = 0; id < 4; ++id) {
      store(map, id, id, 10 + id, VCC);
      store(map, id, 20 + id, 30 + id, VCC);
      read_leim(map, id, "INV", "BUF");
    }
    // Shows that the counter really sees the map's objects; without this the equality after the
    // block could hold trivially.
    EXPECT_GT(mem_get_live_count("FABGEN3"), objects);
  }
  EXPECT_EQ(mem_get_live_count("FABGEN3"), objects);
  EXPECT_EQ(mem_get_stl_live_bytes(), stl_bytes);
  expect_reports({});
}

// ---------------------------------------------------------------- second-stage lines

TEST_F(LeimMapTest, SecondStageLinesFillTheRecords) {
  FABGEN3_VESKA_RBA_LEIM_MAP map;
  read_2a(map, 3, {"MXA0", "LEIM0", "BUF"}, {"MXA1", "MXA_D", "INV"});
  // These assertions must stop the test before operator[] is used below, since on a missing id it
  // would insert a null pointer that is then dereferenced.
  ASSERT_EQ(map.m_line_map.count(3), 1u);
  ASSERT_EQ(map.m_2_stage_map.count(3), 1u);
  // The references are taken once and read again after later lines, so the records have to be
  // changed in place and not replaced.
  const FABGEN3_LEIM_LINE_MAP& lines = *map.m_line_map[3];
  const FABGEN3_LEIM_2_STAGE_VALUES& pols = *map.m_2_stage_map[3];
  EXPECT_EQ(lines.BIT_2A, MX0);
  EXPECT_EQ(lines.MX_D, MX1);
  // A 2A line fills BIT_2A, MX_D and POL_2A; the two 2B fields keep their invalid markers until a
  // 2B line arrives.
  EXPECT_EQ(lines.BIT_2B, INVALID_LINE);
  EXPECT_EQ(pols.POL_2A, INV);
  EXPECT_EQ(pols.POL_2B, INVALID_POL);
  read_2b(map, 3, {"MXA2", "LEIM0", "BUF"}, {"MXA_D", "LEIM0", "BUF"});
  EXPECT_EQ(lines.BIT_2B, MX2);
  EXPECT_EQ(pols.POL_2B, BUF);
  // A repeat of either line changes nothing and reports nothing.
  read_2a(map, 3, {"MXA0", "LEIM0", "BUF"}, {"MXA1", "MXA_D", "INV"});
  read_2b(map, 3, {"MXA2", "LEIM0", "BUF"}, {"MXA_D", "LEIM0", "BUF"});
  EXPECT_EQ(lines.BIT_2A, MX0);
  EXPECT_EQ(lines.BIT_2B, MX2);
  EXPECT_EQ(lines.MX_D, MX1);
  expect_reports({});
}

// One entry per case, given as the first entry of a line whose second entry changes nothing
// that the case looks at.
TEST_F(LeimMapTest, SecondStageEntryVocabulary) {
  // Only the bit and polarity of the line under test are listed. The loop checks separately that
  // the other line's bit stays unset.
  struct CASE {
    const char* what;
    bool is_2b;
    ENTRY entry;
    FABGEN3_LEIM_LINE_ENUM bit;  // BIT_2A or BIT_2B after the line
    FABGEN3_LEIM_LINE_ENUM mx_d;
    FABGEN3_LEIM_POLARITY_ENUM pol;  // POL_2A or POL_2B after the line
    std::vector<std::string> reports;
  };
  // The destination decides how an entry is read. A first-stage source going to an output sets the
  // bit and ignores the polarity, so even "XX" passes. The D node going to an output sets only the
  // polarity. Any other destination is a feed of the D node and sets both MX_D and the polarity;
  // the two are handled separately, so a refused source still leaves a good polarity stored, and
  // the reverse.
  const std::vector<CASE> cases = {
      {"2A direct MX0", false, {"MX0", "LEIM", "XX"}, MX0, INVALID_LINE, INVALID_POL, {}},
      {"2A direct MXB1", false, {"MXB1", "MXOUT", "BUF"}, MX1, INVALID_LINE, INVALID_POL, {}},
      {"2A direct MX1", false, {"MX1", "LEIM0", "BUF"}, INVALID_LINE, INVALID_LINE, INVALID_POL, {"Illegal source"}},
      {"2A direct MX2", false, {"MX2", "LEIM0", "BUF"}, INVALID_LINE, INVALID_LINE, INVALID_POL, {"Illegal source"}},
      {"2B direct MX2", true, {"MX2", "LEIM1", "BUF"}, MX2, INVALID_LINE, INVALID_POL, {}},
      {"2B direct MX0", true, {"MX0", "LEIM0", "BUF"}, INVALID_LINE, INVALID_LINE, INVALID_POL, {"Illegal source"}},
      {"2B direct MX1", true, {"MX1", "LEIM0", "BUF"}, INVALID_LINE, INVALID_LINE, INVALID_POL, {"Illegal source"}},
      {"2A D feed MX1", false, {"MX1", "MXB_D", "BUF"}, INVALID_LINE, MX1, BUF, {}},
      {"2B D feed MX1", true, {"MX1", "MXB_D", "INV"}, INVALID_LINE, MX1, INV, {}},
      {"2A D path", false, {"MXD", "LEIM0", "INV"}, INVALID_LINE, INVALID_LINE, INV, {}},
      {"2B D path", true, {"MXB_D", "MXOUT", "BUF"}, INVALID_LINE, INVALID_LINE, BUF, {}},
      {"2A bad polarity",
       false,
       {"MXD", "LEIM0", "buf"},
       INVALID_LINE,
       INVALID_LINE,
       INVALID_POL,
       {"Illegal polarity"}},
      {"2B bad polarity", true, {"MXA2", "D", "X"}, INVALID_LINE, MX2, INVALID_POL, {"Illegal polarity"}},
      // Names one step from a first-stage name name none.
      {"2A direct MXC0", false, {"MXC0", "LEIM0", "BUF"}, INVALID_LINE, INVALID_LINE, INVALID_POL, {"Illegal source"}},
      {"2A D feed MX3", false, {"MX3", "MXA_D", "INV"}, INVALID_LINE, INVALID_LINE, INV, {"Illegal source"}},
      {"2B D feed MXA", true, {"MXA", "D", "BUF"}, INVALID_LINE, INVALID_LINE, BUF, {"Unrecognized source"}},
      {"2B D feed MXA00", true, {"MXA00", "D", "BUF"}, INVALID_LINE, INVALID_LINE, BUF, {"Unrecognized source"}},
      // Only the four output names are outputs: anything else is the D node.
      {"2A LEIM-like destination",
       false,
       {"MXA_D", "LEIM2", "BUF"},
       INVALID_LINE,
       INVALID_LINE,
       BUF,
       {"Illegal source"}},
      {"2B LEIM-like destination",
       true,
       {"MXA_D", "LEIMX", "INV"},
       INVALID_LINE,
       INVALID_LINE,
       INV,
       {"Unrecognized source"}},
  };
  const ENTRY neutral = {"MXA_D", "QQ", "ZZ"};  // a D feed whose source and polarity are refused
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    FABGEN3_VESKA_RBA_LEIM_MAP map;
    if (c.is_2b) {
      read_2a(map, 0, {"MXA_D", "LEIM0", "ZZ"}, {"MXA_D", "LEIM0", "ZZ"});  // creates empty records
      // The line above has refused polarities and so leaves reports of its own, which must not
      // count towards the case.
      MSG_INTERNAL_ERROR::clear_reports();
      read_2b(map, 0, c.entry, neutral);
    } else {
      read_2a(map, 0, c.entry, neutral);
    }
    const FABGEN3_LEIM_LINE_MAP& lines = *map.m_line_map.at(0);
    const FABGEN3_LEIM_2_STAGE_VALUES& pols = *map.m_2_stage_map.at(0);
    EXPECT_EQ(c.is_2b ? lines.BIT_2B : lines.BIT_2A, c.bit);
    // The field of the other line kind must stay untouched, which would reveal a 2A entry stored
    // as 2B or the reverse.
    EXPECT_EQ(c.is_2b ? lines.BIT_2A : lines.BIT_2B, INVALID_LINE);
    EXPECT_EQ(lines.MX_D, c.mx_d);
    EXPECT_EQ(c.is_2b ? pols.POL_2B : pols.POL_2A, c.pol);
    std::vector<std::string> expected = c.reports;
    // The neutral entry stands second in the line, so its two reports, source before polarity,
    // come after those of the case. The source text differs between 2A and 2B lines.
    expected.push_back(c.is_2b ? "Unrecognized source" : "Illegal source");
    expected.push_back("Illegal polarity");
    expect_reports(expected);
  }
}

// Every first-stage name in every column: an output destination of a 2A and of a 2B line,
// and the D node of either line. Each accepted name gives its mux, any other the line's report.
TEST_F(LeimMapTest, FirstStageNamesByColumn) {
  constexpr FABGEN3_LEIM_LINE_ENUM NO = INVALID_LINE;
  // The names with A or B are accepted in every column. The short names are restricted for
  // outputs: MX0 only on a 2A line, MX2 only on a 2B line, MX1 on neither. As a feed of the D node
  // all nine are accepted.
  const struct {
    const char* name;
    FABGEN3_LEIM_LINE_ENUM output_2a, output_2b, d_node;
  } names[] = {
      {"MXA0", MX0, MX0, MX0}, {"MXB0", MX0, MX0, MX0}, {"MX0", MX0, NO, MX0},
      {"MXA1", MX1, MX1, MX1}, {"MXB1", MX1, MX1, MX1}, {"MX1", NO, NO, MX1},
      {"MXA2", MX2, MX2, MX2}, {"MXB2", MX2, MX2, MX2}, {"MX2", NO, MX2, MX2},
  };
  const ENTRY neutral = {"MXA_D", "QQ", "ZZ"};  // a D feed whose source and polarity are refused
  for (const auto& n : names) {
    // Columns 0 and 1 are the output destinations of a 2A and a 2B line, columns 2 and 3 the D
    // node of the same two lines.
    for (int column = 0; column < 4; ++column) {
      const bool is_2b = column == 1 || column == 3;
      const bool d_node = column >= 2;
      SCOPED_TRACE(std::string(n.name) + " column " + std::to_string(column));
      const FABGEN3_LEIM_LINE_ENUM want = column == 0 ? n.output_2a : column == 1 ? n.output_2b : n.d_node;
      const ENTRY entry = {n.name, d_node ? "MXB_D" : "LEIM1", "BUF"};
      FABGEN3_VESKA_RBA_LEIM_MAP map;
      if (is_2b) {
        read_2a(map, 0, {"MXA_D", "LEIM0", "ZZ"}, {"MXA_D", "LEIM0", "ZZ"});  // creates empty records
        MSG_INTERNAL_ERROR::clear_reports();
        read_2b(map, 0, entry, neutral);
      } else {
        read_2a(map, 0, entry, neutral);
      }
      const FABGEN3_LEIM_LINE_MAP& lines = *map.m_line_map.at(0);
      EXPECT_EQ(lines.BIT_2A, column == 0 ? want : NO);
      EXPECT_EQ(lines.BIT_2B, column == 1 ? want : NO);
      EXPECT_EQ(lines.MX_D, d_node ? want : NO);
      const char* refused = is_2b ? "Unrecognized source" : "Illegal source";
      std::vector<std::string> expected;
      // On a 2B line the wording depends on the path: a refused direct source gives "Illegal
      // source", a refused D feed "Unrecognized source". MX1 in column 1 thus expects "Illegal
      // source", then the neutral entry's "Unrecognized source" and "Illegal polarity".
      if (want == NO) expected.push_back(column == 1 ? "Illegal source" : refused);
      expected.push_back(refused);
      expected.push_back("Illegal polarity");
      expect_reports(expected);
    }
  }
}

// A token is read as a C string: up to its first NUL byte.
TEST_F(LeimMapTest, SecondStageTokensEndAtANulByte) {
  using namespace std::string_literals;
  FABGEN3_VESKA_RBA_LEIM_MAP map;
  LINE line({"", "", ""}, {"", "", ""});
  line.sources[0] = "MXA0\0MXA1"s;
  line.destinations[0] = "LEIM\0X"s;
  // A direct path does not look at its polarity, so this text raises no report.
  line.polarities[0] = "XX";
  line.sources[1] = "MXB1\0"s;
  line.destinations[1] = "MXB_D"s;
  line.polarities[1] = "INV\0BUF"s;
  map.read_2A_line(0, line.sources, line.destinations, line.polarities);
  expect_reports({});
  EXPECT_EQ(map.m_line_map.at(0)->BIT_2A, MX0);
  EXPECT_EQ(map.m_line_map.at(0)->MX_D, MX1);
  EXPECT_EQ(map.m_2_stage_map.at(0)->POL_2A, INV);

  // Cut at the NUL, "MX" names no first-stage mux and "LE" no output.
  line.sources[0] = "MX\0A0"s;
  line.destinations[0] = "LEIM0"s;
  line.sources[1] = "MXA2"s;
  // "LE" is no output, so the entry counts as a feed of the D node. MXA2 is then compared with the
  // MX1 stored by the 2A line and reported, while BUF still fills the empty POL_2B.
  line.destinations[1] = "LE\0IM0"s;
  line.polarities[1] = "BUF"s;
  map.read_2B_line(0, line.sources, line.destinations, line.polarities);
  expect_reports({"Illegal source", "line_map->MX_D == MX2"});
  EXPECT_EQ(map.m_line_map.at(0)->BIT_2B, INVALID_LINE);
  EXPECT_EQ(map.m_2_stage_map.at(0)->POL_2B, BUF);
}

TEST_F(LeimMapTest, LaterLinesCompareWithWhatIsSet) {
  struct CASE {
    const char* what;
    std::vector<std::pair<bool, std::pair<ENTRY, ENTRY>>> lines;  // (is 2B, entries)
    // The initializers below follow the member order BIT_2A, BIT_2B, MX_D, and for the polarities
    // POL_2A, POL_2B.
    FABGEN3_LEIM_LINE_MAP expect_lines;
    FABGEN3_LEIM_2_STAGE_VALUES expect_pols;
    std::vector<std::string> reports;
  };
  const ENTRY a0 = {"MXA0", "LEIM0", "BUF"}, a2 = {"MXA2", "LEIM0", "BUF"}, b1 = {"MXB1", "LEIM1", "BUF"};
  const ENTRY b2 = {"MXB2", "LEIM0", "BUF"}, b0 = {"MXA0", "LEIM0", "BUF"};
  const ENTRY feed1_inv = {"MXA1", "MXA_D", "INV"}, feed2_buf = {"MXA2", "MXA_D", "BUF"};
  const ENTRY d_buf = {"MXA_D", "LEIM0", "BUF"}, d_inv = {"MXA_D", "LEIM0", "INV"};
  // The two line kinds treat set fields differently. The 2A line that creates the records writes
  // freely, so its second direct path replaces the first; each later 2A line only compares, and
  // reports a difference even where the field is still unset. A 2B line fills a field that is
  // unset and compares one that is set, even within the same line: MXA2 followed by MXA0 keeps MX2
  // and reports MX0. In no case does a reported value replace the stored one.
  const std::vector<CASE> cases = {
      {"first 2A: the later direct path wins",
       {{false, {a0, b1}}},
       {MX1, INVALID_LINE, INVALID_LINE},
       {INVALID_POL, INVALID_POL},
       {}},
      {"later 2A naming another mux keeps the stored one",
       {{false, {a0, feed1_inv}}, {false, {{"MXB2", "LEIM0", "BUF"}, feed1_inv}}},
       {MX0, INVALID_LINE, MX1},
       {INV, INVALID_POL},
       {"line_map->BIT_2A == MX2"}},
      {"later 2A with another D feed and polarity",
       {{false, {a0, feed1_inv}}, {false, {a0, feed2_buf}}},
       {MX0, INVALID_LINE, MX1},
       {INV, INVALID_POL},
       {"line_map->MX_D == MX2", "two_stage_values->POL_2A == BUF"}},
      {"later 2A naming a field the first left unset",
       {{false, {a0, a0}}, {false, {a0, d_inv}}},
       {MX0, INVALID_LINE, INVALID_LINE},
       {INVALID_POL, INVALID_POL},
       {"two_stage_values->POL_2A == INV"}},
      {"2B: two direct paths on different muxes",
       {{false, {a0, feed1_inv}}, {true, {a2, b0}}},
       {MX0, MX2, MX1},
       {INV, INVALID_POL},
       {"line_map->BIT_2B == MX0"}},
      {"2B D feed sets MX_D after a 2A line without one",
       {{false, {a0, d_buf}}, {true, {b2, {"MXB1", "MXB_D", "INV"}}}},
       {MX0, MX2, MX1},
       {BUF, INV},
       {}},
      {"2B D feed is compared after a 2A line with one",
       {{false, {a0, feed1_inv}}, {true, {b2, feed2_buf}}},
       {MX0, MX2, MX1},
       {INV, BUF},
       {"line_map->MX_D == MX2"}},
      {"2B polarity: first fills, later compares",
       {{false, {a0, feed1_inv}}, {true, {d_buf, d_inv}}, {true, {d_buf, a2}}},
       {MX0, MX2, MX1},
       {INV, BUF},
       {"two_stage_values->POL_2B == INV"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    FABGEN3_VESKA_RBA_LEIM_MAP map;
    // Both helpers have the same signature, so the flag simply picks the function to call. All
    // lines of a case use one id and therefore meet the same records.
    for (const auto& l : c.lines) (l.first ? read_2b : read_2a)(map, 5, l.second.first, l.second.second);
    const FABGEN3_LEIM_LINE_MAP& lines = *map.m_line_map.at(5);
    const FABGEN3_LEIM_2_STAGE_VALUES& pols = *map.m_2_stage_map.at(5);
    EXPECT_EQ(lines.BIT_2A, c.expect_lines.BIT_2A);
    EXPECT_EQ(lines.BIT_2B, c.expect_lines.BIT_2B);
    EXPECT_EQ(lines.MX_D, c.expect_lines.MX_D);
    EXPECT_EQ(pols.POL_2A, c.expect_pols.POL_2A);
    EXPECT_EQ(pols.POL_2B, c.expect_pols.POL_2B);
    expect_reports(c.reports);
  }
}

// ---------------------------------------------------------------- selection codes

// The codes of the three lines of one group (BIT_2A on line 5, BIT_2B on line 9, MX_D on
// line 12) for every polarity combination, in a CALC and an STD group.
TEST_F(LeimMapTest, SelectionCodesByPolarity) {
  struct CASE {
    const char* pol_2a;
    const char* pol_2b;
    int codes[3];
  };
  // The codes can be derived. MX_D gets 1 if POL_2A is BUF, plus 2 if POL_2B is BUF. BIT_2A gets
  // that number with its low bit flipped, BIT_2B the same number with its high bit flipped. For
  // INV/BUF, MX_D is 2, BIT_2A is 3 and BIT_2B is 0, so the three lines of a group always differ
  // in code.
  const CASE cases[] = {
      {"INV", "INV", {1, 2, 0}}, {"INV", "BUF", {3, 0, 2}}, {"BUF", "INV", {0, 3, 1}}, {"BUF", "BUF", {2, 1, 3}}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.pol_2a) + "/" + c.pol_2b);
    const std::vector<int> expected = expect_values({{5, c.codes[0]}, {9, c.codes[1]}, {12, c.codes[2]}});
    {
      FABGEN3_VESKA_RBA_LEIM_MAP map;
      CALC_GROUP calc;
      store(map, 1, 5, 9, 12);
      read_leim(map, 1, c.pol_2a, c.pol_2b);
      map.set_selection_mux(1, &calc.group);
      EXPECT_EQ(calc.selection(), expected);
    }
    {
      FABGEN3_VESKA_RBA_LEIM_MAP map;
      STD_GROUP std_group;
      store(map, 1, 5, 9, 12);
      read_leim(map, 1, c.pol_2a, c.pol_2b);
      map.set_selection_mux(1, &std_group.group);
      EXPECT_EQ(std_group.selection(), expected);
    }
    expect_reports({});
  }
}

// A reader's run: several groups, one of them refused, constants, one 2A and two 2B lines,
// each 2B line followed by the write.
TEST_F(LeimMapTest, ReaderRunWritesEveryKeptGroupAndSkipsConstants) {
  FABGEN3_VESKA_RBA_LEIM_MAP map;
  CALC_GROUP calc;
  // Roles by position: BIT_2A = mux 1, BIT_2B = mux 2, MX_D = mux 0.
  store(map, 0, 0, 1, 2);
  store(map, 0, 3, VCC, 4);
  store(map, 0, 3, VCC, 4);    // repeat
  store(map, 0, VCC, 5, VCC);  // shares only the constant
  store(map, 0, 6, 1, 7);      // shares line 1: refused
  expect_reports({"Error in RBA file: Inconsistent LEIM_1 groups"});
  read_2a(map, 0, {"MXB1", "LEIM0", "BUF"}, {"MXB0", "MXB_D", "BUF"});
  read_2b(map, 0, {"MXB2", "LEIM0", "BUF"}, {"MXB_D", "LEIM0", "INV"});
  map.set_selection_mux(0, &calc.group);
  // BUF/INV: BIT_2A 0, BIT_2B 3, MX_D 1.
  const std::vector<int> expected = expect_values({{1, 0}, {2, 3}, {0, 1}, {4, 3}, {3, 1}, {5, 0}});
  EXPECT_EQ(calc.selection(), expected);
  // A second 2B line of the same LEIM writes the same codes again.
  read_2b(map, 0, {"MXB2", "LEIM0", "BUF"}, {"MXB_D", "LEIM0", "INV"});
  map.set_selection_mux(0, &calc.group);
  EXPECT_EQ(calc.selection(), expected);
  expect_reports({});
}

TEST_F(LeimMapTest, ConstantAtEachRoleIsSkippedForEveryPolarity) {
  const char* pols[] = {"INV", "BUF"};
  for (int role = 0; role < 3; ++role) {
    for (const char* pol_2a : pols) {
      for (const char* pol_2b : pols) {
        SCOPED_TRACE(std::to_string(role) + pol_2a + pol_2b);
        unsigned triple[3] = {5, 9, 12};  // positions 0, 1, 2 = BIT_2A, BIT_2B, MX_D of read_leim
        triple[role] = VCC;
        FABGEN3_VESKA_RBA_LEIM_MAP map;
        CALC_GROUP full, partial;
        store(map, 1, 5, 9, 12);
        map.store_line_indicies(2, triple);
        read_leim(map, 1, pol_2a, pol_2b);
        read_leim(map, 2, pol_2a, pol_2b);
        map.set_selection_mux(1, &full.group);
        map.set_selection_mux(2, &partial.group);
        // The complete group serves as the reference, so this test needs no code table: the two
        // results may differ only in the line replaced by the constant.
        std::vector<int> expected = full.selection();
        expected[role == 0 ? 5 : role == 1 ? 9 : 12] = -1;
        EXPECT_EQ(partial.selection(), expected);
        expect_reports({});
      }
    }
  }
}

TEST_F(LeimMapTest, SameLineForTwoRolesIsReportedAndTheLaterCodeWins) {
  FABGEN3_VESKA_RBA_LEIM_MAP map;
  CALC_GROUP calc;
  store(map, 0, 5, 9, 12);
  read_2a(map, 0, {"MXA0", "LEIM0", "BUF"}, {"MXA0", "MXA_D", "INV"});  // BIT_2A and MX_D both mux 0
  read_2b(map, 0, {"MXA1", "LEIM0", "BUF"}, {"MXA_D", "LEIM0", "INV"});
  map.set_selection_mux(0, &calc.group);
  expect_reports({"line_map.BIT_2A != line_map.MX_D"});
  // INV/INV: BIT_2A 1, BIT_2B 2, MX_D 0; line 5 gets 1 and then 0.
  EXPECT_EQ(calc.selection(), expect_values({{5, 0}, {9, 2}}));
}

TEST_F(LeimMapTest, HeterogeneousMuxWritesOnlyItsInstance) {
  FABGEN3_VESKA_RBA_LEIM_MAP map;
  HETERO_GROUP hetero;
  store(map, 4, 5, 9, 12);
  store(map, 4, 0, VCC, 15);
  read_leim(map, 4, "BUF", "BUF");
  map.set_heterogeneous_mux(4, &hetero.group, 2);
  EXPECT_EQ(hetero.mapping(2), expect_values({{5, 2}, {9, 1}, {12, 3}, {0, 2}, {15, 3}}));
  EXPECT_EQ(hetero.mapping(0), expect_values({}));
  EXPECT_EQ(hetero.mapping(1), expect_values({}));
  // The codes go to the mapping mux alone; the mux's own two values and the neighbouring slot 0
  // must stay unset.
  EXPECT_EQ(hetero.bits(2), expect_values({}, 2));
  EXPECT_EQ(mux_values(hetero.group.get_mux(2, 0)), expect_values({}, 8));
  expect_reports({});
}

// ---------------------------------------------------------------- faulty input

TEST_F(LeimMapTest, MissingRecordsStopTheLineAndTheWrite) {
  FABGEN3_VESKA_RBA_LEIM_MAP map;
  CALC_GROUP calc;
  HETERO_GROUP hetero;
  // With a line group stored for this id, the missing records are the only cause left for the
  // reports that follow.
  store(map, 7, 5, 9, 12);
  // A 2B line before any 2A line: nothing is created, nothing written.
  read_2b(map, 7, {"MXA1", "LEIM0", "BUF"}, {"MXA_D", "LEIM0", "BUF"});
  // Both lookups are checked before the line is given up, hence two reports from one call.
  expect_reports({"select_iter != m_line_map.end()", "two_stage_iter != m_2_stage_map.end()"});
  EXPECT_EQ(map.m_line_map.count(7), 0u);
  EXPECT_EQ(map.m_2_stage_map.count(7), 0u);
  map.set_selection_mux(7, &calc.group);
  expect_reports({"select_iter != m_line_map.end()", "two_stage_iter != m_2_stage_map.end()"});
  map.set_heterogeneous_mux(7, &hetero.group, 0);
  expect_reports({"select_iter != m_line_map.end()", "two_stage_iter != m_2_stage_map.end()"});
  // Records but no line group.
  read_leim(map, 8, "INV", "INV");
  // Id 8 is the opposite case: its records exist, so the only report concerns the absent line
  // group.
  map.set_selection_mux(8, &calc.group);
  expect_reports({"line_iter != m_line_indicies.end()"});
  EXPECT_EQ(calc.selection(), expect_values({}));
  EXPECT_EQ(hetero.mapping(0), expect_values({}));
}

TEST_F(LeimMapTest, UnsetFieldsWriteNothing) {
  struct CASE {
    const char* what;
    ENTRY a[2], b[2];
    std::vector<std::string> reports;
  };
  // One unset field is enough to block the whole write. An unset line role gives a single report,
  // while an unset polarity gives its own report followed by "bad RBA processing". In the third
  // case both direct paths name mux 1, so they agree and add no report.
  const std::vector<CASE> cases = {
      {"no D feed",
       {{"MXA0", "LEIM0", "BUF"}, {"MXA_D", "LEIM0", "INV"}},
       {{"MXA1", "LEIM0", "BUF"}, {"MXA_D", "LEIM0", "BUF"}},
       {"line_map.MX_D != INVALID_LINE"}},
      {"invalid line name",
       {{"MXC0", "LEIM0", "BUF"}, {"MXA2", "MXA_D", "INV"}},
       {{"MXA1", "LEIM0", "BUF"}, {"MXA_D", "LEIM0", "BUF"}},
       {"Illegal source", "line_map.BIT_2A != INVALID_LINE"}},
      {"no 2B D path",
       {{"MXA0", "LEIM0", "BUF"}, {"MXA2", "MXA_D", "BUF"}},
       {{"MXA1", "LEIM0", "BUF"}, {"MXB1", "LEIM1", "BUF"}},
       {"two_stage_values.POL_2B != INVALID_POL", "bad RBA processing"}},
      {"invalid polarity",
       {{"MXA0", "LEIM0", "BUF"}, {"MXA2", "MXA_D", "XOR"}},
       {{"MXA1", "LEIM0", "BUF"}, {"MXA_D", "LEIM0", "BUF"}},
       {"Illegal polarity", "two_stage_values.POL_2A != INVALID_POL", "bad RBA processing"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    FABGEN3_VESKA_RBA_LEIM_MAP map;
    STD_GROUP std_group;
    HETERO_GROUP hetero;
    store(map, 0, 5, 9, 12);
    read_2a(map, 0, c.a[0], c.a[1]);
    read_2b(map, 0, c.b[0], c.b[1]);
    map.set_selection_mux(0, &std_group.group);
    // All entries must be unset, including the lines whose own role was known.
    EXPECT_EQ(std_group.selection(), expect_values({}));
    expect_reports(c.reports);
    map.set_heterogeneous_mux(0, &hetero.group, 1);
    EXPECT_EQ(hetero.mapping(1), expect_values({}));
    // The reading reports were raised once and are already cleared, while the second write repeats
    // only its own checks. The prefixes with a dot tell the two apart, since the readers'
    // comparison texts use an arrow: from "Illegal source" and "line_map.BIT_2A != INVALID_LINE"
    // only the latter remains.
    std::vector<std::string> again;
    for (const std::string& r : c.reports)
      if (r.find("line_map.") == 0 || r.find("two_stage_values.") == 0 || r == "bad RBA processing") again.push_back(r);
    expect_reports(again);
  }
}

TEST_F(LeimMapTest, LinesBeyondTheTargetAreReportedAndNotWritten) {
  FABGEN3_VESKA_RBA_LEIM_MAP map;
  CALC_GROUP calc(8);
  HETERO_GROUP hetero(8);
  store(map, 0, 5, 9, 2);   // line 9 lies beyond the eight-line muxes
  store(map, 0, 7, 0, 40);  // so does line 40
  read_leim(map, 0, "INV", "INV");
  map.set_selection_mux(0, &calc.group);
  EXPECT_EQ(calc.selection(), expect_values({{5, 1}, {2, 0}, {7, 1}, {0, 2}}, 8));
  expect_reports({"line_index < selection_mux->get_size()", "line_index < selection_mux->get_size()"});
  map.set_heterogeneous_mux(0, &hetero.group, 0);
  EXPECT_EQ(hetero.mapping(0), expect_values({{5, 1}, {2, 0}, {7, 1}, {0, 2}}, 8));
  expect_reports({"line_index < mapping_mux->get_size()", "line_index < mapping_mux->get_size()"});
}

TEST_F(LeimMapTest, MissingTargetsAreReportedAndNotUsed) {
  FABGEN3_VESKA_RBA_LEIM_MAP map;
  store(map, 0, 1, 2, 3);
  read_leim(map, 0, "INV", "INV");
  // No mux is added to this group, so it serves as a target without a selection mux and, further
  // down, without a heterogeneous one.
  ASMDB_ARCH_GROUP_STD no_selection(static_cast<ASMDB_ARCH_GROUP_TYPE>(100), 1, 2, 0,
                                    static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(5));
  map.set_selection_mux(0, &no_selection);
  expect_reports({"selection_mux != NULL"});
  // The cast gives the null pointer a definite group type for the call.
  map.set_selection_mux(0, static_cast<ASMDB_ARCH_GROUP_CALC*>(nullptr));
  expect_reports({"arch_group != NULL"});
  // No heterogeneous mux at that mux number, or none at all there.
  HETERO_GROUP hetero;
  // The group has instances 0 to 2, so 3 is the first number past the end.
  map.set_heterogeneous_mux(0, &hetero.group, 3);
  map.set_heterogeneous_mux(0, &no_selection, 0);
  std::vector<std::string> texts = report_texts();
  // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
  // reported.
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "heterogeneous_mux != NULL");
  // Only this text is counted, once per call, which leaves room for further reports raised along
  // the way.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "heterogeneous_mux != NULL"), 2);
  MSG_INTERNAL_ERROR::clear_reports();
}

}  // namespace
