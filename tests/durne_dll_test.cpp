// The DURNE DLL builder: its 40 single-instance groups in block types 47, 48, 49 and 94 with
// their maps and two defaults, the progress log, and the "$CRAM" reader: every "RDDR" bit
// once, the clock-split line, the names it ignores or reports, and the chain contract.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_durne_dll.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

const char* const DLL_PATH = "db/fabgen3/fabgen3_durne_dll";

ASMDB_ARCH_GROUP_TYPE type_of(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE block_of(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

// A group's key: (type, index, block type).
using KEY = std::tuple<int, int, int>;
// Where a line's bit went: the group's key and the mux bit, -1 for a switch's bit.
using WRITE = std::tuple<int, int, int, int>;

class DurneDllTest : public BUILDER_TEST<FABGEN3_DURNE_DLL_BUILDER> {
 protected:
  void build() {
    m_die.reset(MEM_NEW("TEST", "tests/durne_dll_test", ASMDB_DIE, 0u, false, 2u, 0u, 0u));
    for (int b : {47, 48, 49, 94})
      m_die->add_block_info(MEM_NEW("TEST", "tests/durne_dll_test", ASMDB_BLOCK_INFO, block_of(b), 1u));
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    m_builder.build_dll_groups(m_die.get(), m_die->get_block_info(block_of(47)));
  }
  // Reads "$CRAM" with the lines, then (unless `last`) a line of another block and "$CFF".
  bool read(const std::string& lines, bool last = false) {
    m_file = rba_text("$CRAM\n" + lines + (last ? "" : cram("DURNE_DQS", 1, "X") + "$CFF\n"));
    m_parser = parser_at_first_line(*m_file, &m_device.basic_info, &m_device.die_info);
    return m_builder.read_rba_cram_dll(*m_file, m_parser.get(), m_die.get());
  }
  static std::string dll(const std::string& name, int address) { return cram("DURNE_DLL", address, name); }

  std::vector<KEY> keys() const {
    std::vector<KEY> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      out.emplace_back(static_cast<int>(g->get_type()), g->get_index(), static_cast<int>(g->get_block_type()));
    }
    return out;
  }
  // Every place of the groups that holds `value`.
  std::set<WRITE> writes_of(int value) const {
    std::set<WRITE> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      const int type = static_cast<int>(g->get_type());
      const int block = static_cast<int>(g->get_block_type());
      if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
        if (d->get_bit_value(0) == value) out.insert({type, g->get_index(), block, -1});
      } else if (auto* m = dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(g)) {
        const std::vector<int> v = mux_values(m->get_mux(0, 0));
        for (std::size_t k = 0; k < v.size(); ++k)
          if (v[k] == value) out.insert({type, g->get_index(), block, static_cast<int>(k)});
      }
    }
    return out;
  }
  static std::vector<std::string> reports() {
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, DLL_PATH) << r.text;
    return report_texts();
  }
};

TEST_F(DurneDllTest, CensusShapesAndDefaults) {
  build();
  EXPECT_TRUE(reports().empty());
  std::vector<KEY> expected = {
      {2480, -1, 94}, {854, -1, 47}, {855, -1, 47}, {856, -1, 47}, {865, -1, 47}, {857, -1, 47}, {858, -1, 47},
      {859, -1, 47},  {860, -1, 47}, {861, -1, 48}, {861, -1, 49}, {866, -1, 48}, {866, -1, 49}, {862, -1, 47},
      {863, -1, 47},  {867, -1, 48}, {867, -1, 49}, {878, -1, 47}, {879, -1, 47}, {880, -1, 47}, {881, -1, 47}};
  for (int i = 0; i < 6; ++i) expected.emplace_back(885, i, 47);
  for (int i = 0; i < 6; ++i) expected.emplace_back(886, i, 47);
  for (int t : {887, 888, 889, 890, 891, 892, 884}) expected.emplace_back(t, -1, 47);
  EXPECT_EQ(keys(), expected);
  ASSERT_EQ(expected.size(), 40u);

  std::set<int> flag_false;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
    if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
      EXPECT_EQ(d->get_count(), 1u);
      if (!d->get_flag()) flag_false.insert(static_cast<int>(g->get_type()));
    } else {
      EXPECT_EQ(dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(g)->get_num_instances(), 1u) << g->get_type();
    }
  }
  EXPECT_EQ(flag_false, (std::set<int>{880, 889, 891}));

  // Encoded settings: six bits, no map.
  for (auto [type, blk] : std::vector<std::pair<int, int>>{{860, 47}, {867, 48}, {867, 49}}) {
    ASMDB_ARCH_GROUP_STD* g = fabgen_find_arch_group_std(m_die.get(), type_of(type), -1, block_of(blk));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_ENCODED);
    EXPECT_EQ(mux_values(g->get_mux(0, 0)), std::vector<int>(6, -1));
    EXPECT_EQ(g->get_aux_mux(0), nullptr);
  }

  std::vector<std::pair<int, int>> defaults;
  for (const ASMDB_DEFAULT_GROUP* g : m_die->get_default_groups()) {
    auto* d = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(g);
    ASSERT_NE(d, nullptr);
    defaults.emplace_back(static_cast<int>(d->get_group()->get_type()), d->get_setting());
  }
  EXPECT_EQ(defaults, (std::vector<std::pair<int, int>>{{879, 0}, {884, 0}}));
}

TEST_F(DurneDllTest, MapsOfTheMappedSelectors) {
  build();
  struct MAP_CASE {
    int type;
    unsigned bits;
    std::vector<int> map;
  };
  const std::vector<MAP_CASE> cases = {
      {855, 3, {-3, -3, -3, -3, -3, 6, 5, 4, 3, -3, 2, -3, 1, -3, -3, -3, 0}},   {858, 2, {1, 2}},
      {878, 25, {0, 1365, 4095, 2730, 16775850, 0, 27962026, 11184810}},         {879, 2, {3, 0}},
      {892, 3, {-3, -3, -3, -3, -3, -3, 3, -3, 2, -3, 1, -3, 0, -3, -3, -3, 0}}, {884, 2, {3, 0, 1, 2}},
  };
  for (const MAP_CASE& c : cases) {
    SCOPED_TRACE(c.type);
    ASMDB_ARCH_GROUP_STD* g = fabgen_find_arch_group_std(m_die.get(), type_of(c.type), -1, block_of(47));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_MAPPED_ENCODED);
    EXPECT_EQ(mux_values(g->get_mux(0, 0)), std::vector<int>(c.bits, -1));
    EXPECT_EQ(mux_values(g->get_aux_mux(0)), c.map);
  }
}

TEST_F(DurneDllTest, ProgressLogInTableOrder) {
  build();
  std::string expected =
      "DLL_DURNE_SEL_ADJPLLOUT\nDLL_ENABLE_KORRIN\nDLL_DELAY_CHAIN_LENGTH\nDLL_USE_UPNDNIN\nDLL_USE_UPNDNIN_ENABLE\n"
      "DLL_USE_ALOAD\nDLL_SET_DELAY_BUFFER_MODE\nDLL_USE_STATIC_DELAY_CONTROL\nDLL_SET_STATIC_DLL_SETTING\n"
      "DLL_OFFSET_CONTROL\nDLL_OFFSET_CONTROL\nDLL_ADD_OR_SUB_STATIC_OFFSET\nDLL_ADD_OR_SUB_STATIC_OFFSET\n"
      "DLL_USE_DQS_UPDATE_ENABLE\nDLL_USE_JITTER_COUNTER\nDLL_STATIC_OFFSET\nDLL_STATIC_OFFSET\n"
      "DLL_DELAYCTRLOUT_MUX_BROMIX\nDLL_USE_UPNDNOUT\nDLL_USE_DUAL_PHASE_COMPARATORS\n"
      "DLL_REDUCE_JITTER_FOR_DUAL_PHASE_DETECTORS\n";
  for (int i = 0; i < 6; ++i) expected += "DLL_OFFSET_INVERT " + std::to_string(i) + "\n";
  for (int i = 0; i < 6; ++i) expected += "DLL_OFFSET_INVERT_B " + std::to_string(i) + "\n";
  expected +=
      "DLL_ADD_OR_SUB_INVERT\nDLL_ADD_OR_SUB_INVERT_B\nDLL_UPNDNIN_ENABLE_INVERT\nDLL_ALOAD_INVERT\n"
      "DLL_UPNDNIN_INVERT\nDLL_PD_DELAY_CHAIN_LENGTH\nDLL_SELECT_CLOCK_SOURCE\n";
  EXPECT_EQ(log(), expected);
}

// RDDR0 to RDDR89, each at address 1000 + n, in one read: every bit of the 39 groups of block
// types 47 to 49 is set exactly once, by the number the table gives it.
TEST_F(DurneDllTest, EveryRddrBitOnce) {
  build();
  std::string lines;
  for (int n = 0; n <= 89; ++n) lines += dll("RDDR" + std::to_string(n), 1000 + n);
  EXPECT_TRUE(read(lines));
  EXPECT_TRUE(reports().empty());

  // Bit n's expected place; none for 5, 83 and 87 to 89.
  std::map<int, WRITE> expected;
  auto mux = [&](int first, int last, int type, int blk, int bit0) {
    for (int n = first; n <= last; ++n) expected[n] = {type, -1, blk, bit0 + n - first};
  };
  auto sw = [&](int n, int type, int blk = 47, int index = -1) { expected[n] = {type, index, blk, -1}; };
  sw(0, 854);
  mux(1, 2, 855, 47, 0);
  sw(3, 856);
  sw(4, 857);
  mux(6, 6, 858, 47, 1);
  mux(7, 12, 860, 47, 0);
  sw(13, 859);
  sw(14, 861, 48);
  sw(15, 862);
  sw(16, 863);
  mux(17, 17, 858, 47, 0);
  sw(18, 866, 48);
  mux(19, 24, 867, 48, 0);
  mux(25, 49, 878, 47, 0);
  sw(50, 865);
  mux(51, 56, 867, 49, 0);
  sw(57, 866, 49);
  sw(58, 861, 49);
  mux(59, 60, 879, 47, 0);
  mux(61, 62, 884, 47, 0);
  mux(63, 63, 855, 47, 2);
  sw(64, 880);
  sw(65, 881);
  for (int i = 0; i < 6; ++i) sw(66 + i, 885, 47, i);
  sw(72, 887);
  for (int i = 0; i < 6; ++i) sw(73 + i, 886, 47, i);
  sw(79, 888);
  sw(80, 889);
  sw(81, 890);
  sw(82, 891);
  mux(84, 86, 892, 47, 0);

  for (int n = 0; n <= 89; ++n) {
    SCOPED_TRACE(n);
    const std::set<WRITE> got = writes_of(1000 + n);
    if (expected.count(n) != 0) {
      EXPECT_EQ(got, std::set<WRITE>{expected[n]});
    } else {
      EXPECT_TRUE(got.empty());
    }
  }
  // No bit of block types 47 to 49 is left unset; the clock split's stays unset.
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
    SCOPED_TRACE(g->get_type());
    if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
      EXPECT_EQ(d->get_bit_value(0) == -1, g->get_type() == type_of(2480));
    } else {
      for (int v : mux_values(dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(g)->get_mux(0, 0))) EXPECT_NE(v, -1);
    }
  }
}

TEST_F(DurneDllTest, NamesReportedOrIgnored) {
  struct CASE {
    std::string type;
    std::string name;
    std::set<WRITE> writes;
    std::vector<std::string> reports;
  };
  const std::string unrecognized = "Unrecognized DLL bit";
  const std::vector<CASE> cases = {
      {"DURNE_DLL_CLK_SPLIT", "CR_MIGRATE_DLL", {{2480, -1, 94, -1}}, {}},
      {"DURNE_DLL_CLK_SPLIT", "X_CR_MIGRATE_DLL_Y", {{2480, -1, 94, -1}}, {}},
      {"DURNE_DLL_CLK_SPLIT", "RDDR3", {}, {unrecognized}},
      {"DURNE_DLL", "RDDR90", {}, {"unknown Bromix DLL CFF bit"}},
      {"DURNE_DLL", "RDDR4294967295", {}, {"unknown Bromix DLL CFF bit"}},
      {"DURNE_DLL", "RDDR5", {}, {}},
      {"DURNE_DLL", "RDDR88", {}, {}},
      // A longer name holding "RDDR" goes by its trailing number.
      {"DURNE_DLL", "XRDDR_49", {{878, -1, 47, 24}}, {}},
      {"DURNE_DLL", "S3NS4", {}, {}},
      {"DURNE_DLL", "XS3NS4", {}, {unrecognized}},
      {"DURNE_DLL", "CR_MIGRATE_DLL", {}, {unrecognized}},
      // A block whose name holds "DURNE_DLL" is read as DLL lines.
      {"X_DURNE_DLL_Y", "RDDR0", {{854, -1, 47, -1}}, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.type + " " + c.name);
    build();
    EXPECT_TRUE(read(cram(c.type.c_str(), 77, c.name)));
    EXPECT_EQ(writes_of(77), c.writes);
    EXPECT_EQ(reports(), c.reports);
  }
}

TEST_F(DurneDllTest, ChainContract) {
  build();
  // Another block's line: nothing taken.
  EXPECT_TRUE(read(cram("DURNE_DQS", 5, "RDDR0")));
  EXPECT_TRUE(writes_of(5).empty());
  EXPECT_EQ(m_parser->get_bit_type(), "DURNE_DQS");

  // Clock-split lines, then DLL lines: both passes take theirs and stop on the next block.
  build();
  EXPECT_TRUE(read(cram("DURNE_DLL_CLK_SPLIT", 6, "CR_MIGRATE_DLL") + dll("RDDR0", 7) + dll("RDDR3", 8)));
  EXPECT_EQ(writes_of(6), (std::set<WRITE>{{2480, -1, 94, -1}}));
  EXPECT_EQ(writes_of(8), (std::set<WRITE>{{856, -1, 47, -1}}));
  EXPECT_EQ(m_parser->get_bit_type(), "DURNE_DQS");

  // A clock-split line after a DLL line is a DLL line, and its name is not one.
  build();
  EXPECT_TRUE(read(dll("RDDR0", 7) + cram("DURNE_DLL_CLK_SPLIT", 6, "CR_MIGRATE_DLL")));
  EXPECT_TRUE(writes_of(6).empty());
  EXPECT_EQ(reports(), std::vector<std::string>{"Unrecognized DLL bit"});

  // The section ends on a DLL line.
  build();
  EXPECT_FALSE(read(dll("RDDR0", 7), true));
  EXPECT_EQ(writes_of(7), (std::set<WRITE>{{854, -1, 47, -1}}));
}

// Reading before the groups are built: nothing is set and nothing is reported.
TEST_F(DurneDllTest, NoGroupsNoWrites) {
  m_die.reset(MEM_NEW("TEST", "tests/durne_dll_test", ASMDB_DIE, 0u, false, 2u, 0u, 0u));
  EXPECT_TRUE(read(dll("RDDR0", 7) + dll("RDDR30", 8) + cram("DURNE_DLL_CLK_SPLIT", 9, "CR_MIGRATE_DLL")));
  EXPECT_EQ(m_die->get_num_arch_groups(), 0u);
  EXPECT_EQ(reports(), std::vector<std::string>{"Unrecognized DLL bit"});
}

}  // namespace
