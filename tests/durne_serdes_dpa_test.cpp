// The DURNE SERDES/DPA builder: its receiver and transmitter groups (census, muxes, codes,
// markers, defaults, progress log), the "$CRAM" reader's receiver and transmitter rules as
// case tables, the two runs of the chain contract, and the numbers out of range that write
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_durne_serdes_dpa.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// The path that each internal error report has to carry; reports() checks it on every record.
const char* const PATH = "db/fabgen3/fabgen3_durne_serdes_dpa";
// Expected report texts for an index out of range, compared character for character. The two
// digits in a constant's name are the lowest and highest index allowed, so R13 means 1 to 3, not
// 13.
const std::string R01 = "(mux_index >= 0) && (mux_index <= 1)";
const std::string R02 = "(mux_index >= 0) && (mux_index <= 2)";
const std::string R03 = "(mux_index >= 0) && (mux_index <= 3)";
const std::string R09 = "(mux_index >= 0) && (mux_index <= 9)";
const std::string R13 = "(mux_index >= 1) && (mux_index <= 3)";

// Casts that let the tables below hold plain integers for types and blocks.
ASMDB_ARCH_GROUP_TYPE type_of(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE block(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

// Where a line's bit went: (block type, type, index, setting), setting -1 for a DUMB bit.
using WRITE = std::tuple<int, int, int, int>;

// Fixture for one die, one "$CRAM" text and the parser over it. build() has to run first, because
// it creates the die that read(), writes_of() and std_group() work on.
class DurneSerdesDpaTest : public BUILDER_TEST<FABGEN3_DURNE_SERDES_DPA_BUILDER> {
 protected:
  // Replaces the die, so a test that calls this in a loop starts each case with no bits written.
  // With groups false the die has its two blocks but no groups.
  void build(bool groups = true) {
    m_die.reset(MEM_NEW("TEST", "tests/durne_serdes_dpa_test", ASMDB_DIE, 0u, false, 2u, 0u, 0u));
    for (int b : {128, 129})
      m_die->add_block_info(MEM_NEW("TEST", "tests/durne_serdes_dpa_test", ASMDB_BLOCK_INFO, block(b), 1u));
    // Cleared after the die is set up and before the builder runs, so the reports and log a test
    // sees come from the builder alone. read() does not clear them, so reports pile up over
    // several reads.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    if (groups) m_builder.build_serdes_dpa_groups(m_die.get(), nullptr);
  }
  // With last set there is no "$CFF" line after the section, so the text ends inside "$CRAM". The
  // parser is kept in a member so that a test can check at which line the reader stopped.
  bool read(const std::string& lines, bool last = false) {
    m_file = rba_text("$CRAM\n" + lines + (last ? "" : "$CFF\n"));
    m_parser = parser_at_first_line(*m_file, &m_device.basic_info, &m_device.die_info);
    return m_builder.read_rba_cram_serdes_dpa(*m_file, m_parser.get(), m_die.get());
  }
  // Finds a bit by its number, searching every group on the die, so a write to a wrong group shows
  // up as well as a missing one. Tests need positive numbers not used elsewhere on the die, since
  // unset mux entries hold -1 and other negative markers. Only mux (0, 0) of a muxed group is
  // searched, not its aux mux.
  std::set<WRITE> writes_of(int value) const {
    std::set<WRITE> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      const int b = static_cast<int>(g->get_block_type());
      const int type = static_cast<int>(g->get_type());
      if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
        if (d->get_bit_value(0) == value) out.insert({b, type, g->get_index(), -1});
      } else if (auto* m = dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(g)) {
        // The position in the mux is the setting: RBSLIPCFG3 with bit 77 leaves 77 at position 3
        // and gives {128, 2003, -1, 3}.
        const std::vector<int> v = mux_values(m->get_mux(0, 0));
        for (std::size_t k = 0; k < v.size(); ++k)
          if (v[k] == value) out.insert({b, type, g->get_index(), static_cast<int>(k)});
      }
    }
    return out;
  }
  // Use this rather than report_texts() directly, so that the path of each report is checked too.
  static std::vector<std::string> reports() {
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, PATH) << r.text;
    return report_texts();
  }
  // Looks up with index -1, so it suits the groups that have no index and not the ten of type
  // 2015.
  ASMDB_ARCH_GROUP_STD* std_group(int b, int type) const {
    return fabgen_find_arch_group_std(m_die.get(), type_of(type), -1, block(b));
  }
};

// One bit name with the writes and reports it must cause. In both tables a case expects either one
// write or one report.
struct READ_CASE {
  std::string name;
  std::set<WRITE> writes;
  std::vector<std::string> reports;
};

TEST_F(DurneSerdesDpaTest, CensusMuxesCodesAndDefaults) {
  build();
  EXPECT_TRUE(reports().empty());
  // 29 groups on block 128 and 18 on block 129.
  ASSERT_EQ(m_die->get_num_arch_groups(), 47u);
  std::map<int, std::vector<int>> types_by_block;
  std::vector<int> invert_indices;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
    const int type = static_cast<int>(g->get_type());
    types_by_block[static_cast<int>(g->get_block_type())].push_back(type);
    // Type 2015 is the only one with real indices; every other group must have -1.
    if (type == 2015)
      invert_indices.push_back(g->get_index());
    else
      EXPECT_EQ(g->get_index(), -1) << type;
    if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
      EXPECT_EQ(d->get_flag(), type != 2004) << type;
    }
  }
  // A vector rather than a set, so the order of creation is checked along with the values.
  EXPECT_EQ(invert_indices, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // These lists are in creation order, so moving a row in the builder breaks them even when the
  // same groups are made.
  EXPECT_EQ(types_by_block[128],
            (std::vector<int>{2003, 1989, 1990, 1981, 2204, 1982, 1978, 1983, 2006, 2005, 1991, 1979, 1988, 1986, 1999,
                              2000, 1998, 1985, 1984, 1980, 1993, 1992, 1974, 1952, 1953, 1954, 1955, 1956, 2474}));
  EXPECT_EQ(types_by_block[129], (std::vector<int>{2006, 2005, 2004, 1987, 2001, 2002, 2017, 2015, 2015, 2015, 2015,
                                                   2015, 2015, 2015, 2015, 2015, 2015, 2474}));
  // Encoded widths.
  const std::map<std::pair<int, int>, unsigned> widths = {{{128, 2003}, 4}, {{128, 1990}, 4}, {{128, 1979}, 3},
                                                          {{128, 1986}, 2}, {{128, 1999}, 2}, {{128, 2000}, 2},
                                                          {{129, 1987}, 2}, {{129, 2001}, 2}, {{129, 2002}, 2}};
  // Before any line is read, each mux entry is still -1. Type 1979 has width 3, hence {-1, -1,
  // -1}, which fits RPRST0 to RPRST2 in the receiver table.
  for (const auto& [where, width] : widths) {
    ASMDB_ARCH_GROUP_STD* g = std_group(where.first, where.second);
    // A fatal assert, because the lines after it dereference the group.
    ASSERT_NE(g, nullptr) << where.second;
    EXPECT_EQ(g->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_ENCODED);
    EXPECT_EQ(mux_values(g->get_mux(0, 0)), std::vector<int>(width, -1)) << where.second;
  }
  // Mapped codes; the transmitter loopback's second bit is unsupplied on 129 only.
  const std::map<std::pair<int, int>, std::pair<std::vector<int>, std::vector<int>>> mapped = {
      {{128, 1983}, {{-1}, {1, -2}}},
      {{128, 2005}, {{-1, -1}, {1, 2, 3, 0}}},
      {{129, 2005}, {{-1, -5}, {1, 2, 3, 0}}},
      {{128, 1993}, {{-1, -1}, {-5, 1, 2, -5}}},
      {{129, 2017}, {{-1, -1}, {0, 1, 2, 3}}}};
  // The first vector is the mux with one entry a bit, the second the aux mux with one entry a
  // code: one bit gives two entries, two bits give four.
  for (const auto& [where, values] : mapped) {
    ASMDB_ARCH_GROUP_STD* g = std_group(where.first, where.second);
    ASSERT_NE(g, nullptr) << where.second;
    EXPECT_EQ(g->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_MAPPED_ENCODED);
    EXPECT_EQ(mux_values(g->get_mux(0, 0)), values.first) << where.first << "/" << where.second;
    EXPECT_EQ(mux_values(g->get_aux_mux(0)), values.second) << where.second;
  }
  // Default groups of other kinds are skipped by the cast; the rest are compared in the order the
  // die holds them.
  std::vector<std::tuple<int, int, int>> defaults;
  for (const ASMDB_DEFAULT_GROUP* g : m_die->get_default_groups())
    if (auto* d = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(g))
      defaults.emplace_back(static_cast<int>(d->get_group()->get_block_type()),
                            static_cast<int>(d->get_group()->get_type()), d->get_setting());
  EXPECT_EQ(defaults, (std::vector<std::tuple<int, int, int>>{{128, 2474, 1}, {129, 2474, 1}}));
}

TEST_F(DurneSerdesDpaTest, ProgressLogHasOneLineARow) {
  build();
  const std::string text = log();
  std::vector<std::string> lines;
  // Splits at each newline; text after the last newline would not be counted.
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(text.substr(at, end - at));
  // Fewer lines than the 47 groups, so the log does not go group by group.
  ASSERT_EQ(lines.size(), 35u);
  EXPECT_EQ(lines.front(), "SERDES_RX_ROLLOVER_BITSLIP");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "TX_DATA_INVERT"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "TX_ENABLE_LOOPBACK_PATH"), 1);
  EXPECT_EQ(lines.back(), "ASMDB_AT_VX_SCAN_CHAIN_BYPASS");
}

TEST_F(DurneSerdesDpaTest, ReceiverBitNames) {
  const std::string hey = "Hey! Unexpected RBA Bit: ";
  // Numbered names need not map straight to settings. RLOOPBACK1 and RLOOPBACK3 are settings 0 and
  // 1 of type 2005, while RLOOPBACK2 goes to type 2006. RPI_DPA0 goes to type 1953, but RPI_DPA4
  // to 1952 and RPI_DPA5 to 1974.
  const std::vector<READ_CASE> cases = {
      {"RBSLIPCFG3", {{128, 2003, -1, 3}}, {}},
      {"RBSLIPCFG4", {}, {R03}},
      {"RCDRENABLE", {{128, 1989, -1, -1}}, {}},
      {"RDEFACT2", {{128, 1990, -1, 2}}, {}},
      {"RDN", {{128, 1993, -1, 0}}, {}},
      {"RUP", {{128, 1993, -1, 1}}, {}},
      {"RDPAHOLD", {{128, 1981, -1, -1}}, {}},
      {"RDPARST", {{128, 2204, -1, -1}}, {}},
      {"RDPASWITCH", {{128, 1982, -1, -1}}, {}},
      {"RENDPA", {{128, 1978, -1, -1}}, {}},
      {"RFIFOLOCK", {{128, 1983, -1, 0}}, {}},
      {"RLOOPBACK1", {{128, 2005, -1, 0}}, {}},
      {"RLOOPBACK2", {{128, 2006, -1, -1}}, {}},
      {"RLOOPBACK3", {{128, 2005, -1, 1}}, {}},
      {"RLOOPBACK0", {}, {R13}},
      {"RLOOPBACK4", {}, {R13}},
      {"RPHENABLE", {{128, 1991, -1, -1}}, {}},
      {"RPRST2", {{128, 1979, -1, 2}}, {}},
      {"RPRST3", {}, {R02}},
      {"X_RPRST1", {{128, 1979, -1, 1}}, {}},
      {"RRISEDGE", {{128, 1988, -1, -1}}, {}},
      {"RRXDLY1", {{128, 1986, -1, 1}}, {}},
      {"RRXFCLKMX0", {{128, 1999, -1, 0}}, {}},
      {"RRXLOADMX1", {{128, 2000, -1, 1}}, {}},
      {"RSELECT", {{128, 1998, -1, -1}}, {}},
      {"RTEST2", {{128, 1985, -1, -1}}, {}},
      {"RTEST", {{128, 1984, -1, -1}}, {}},
      {"RUNLOCK1", {{128, 1980, -1, -1}}, {}},
      {"RPI_DPA0", {{128, 1953, -1, -1}}, {}},
      {"RPI_DPA3", {{128, 1956, -1, -1}}, {}},
      {"RPI_DPA4", {{128, 1952, -1, -1}}, {}},
      {"RPI_DPA5", {{128, 1974, -1, -1}}, {}},
      {"RPI_DPA6", {}, {"Unexpected programable invert index for the RX"}},
      {"RSCANBYP", {{128, 2474, -1, -1}}, {}},
      // Whole-name rows do not match longer names; transmitter names are unknown here.
      {"RTEST3", {}, {hey + "RTEST3"}},
      {"RCLKPHASE", {}, {hey + "RCLKPHASE"}},
  };
  for (const READ_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    build();
    // The "OTHER" line ends the run before the section does, which is why true is expected even
    // for a name that is reported and writes nothing.
    EXPECT_TRUE(read(cram("DURNE_RX_DES", 77, c.name) + cram("OTHER", 1, "X")));
    EXPECT_EQ(writes_of(77), c.writes);
    EXPECT_EQ(reports(), c.reports);
  }
}

TEST_F(DurneSerdesDpaTest, TransmitterBitNames) {
  const std::string hey = "Hey! Unexpected RBA Bit: ";
  // RDPACLKOUT is the exception here: it comes on a transmitter line but is stored on block 128.
  // The RLOOPBACK names also occur in the receiver table, and the line's prefix decides which
  // block they go to. RPI10 shows that the whole number is read, not just its first digit.
  const std::vector<READ_CASE> cases = {
      {"RCLKPHASE", {{129, 2004, -1, -1}}, {}},
      {"RDPACLKOUT", {{128, 1992, -1, -1}}, {}},
      {"RLOOPBACK1", {{129, 2005, -1, 0}}, {}},
      {"RLOOPBACK2", {{129, 2006, -1, -1}}, {}},
      {"RLOOPBACK3", {{129, 2005, -1, 1}}, {}},
      {"RLOOPBACK4", {}, {R13}},
      {"RTXDLY1", {{129, 1987, -1, 1}}, {}},
      {"RTXFCLKMX1", {{129, 2001, -1, 1}}, {}},
      {"RTXLOADMX0", {{129, 2002, -1, 0}}, {}},
      {"RTXMODE1", {{129, 2017, -1, 1}}, {}},
      {"RTXMODE2", {}, {R01}},
      {"RPI0", {{129, 2015, 0, -1}}, {}},
      {"RPI7", {{129, 2015, 7, -1}}, {}},
      {"RPI9", {{129, 2015, 9, -1}}, {}},
      {"RPI10", {}, {R09}},
      {"RSCANBYP", {{129, 2474, -1, -1}}, {}},
      {"RTEST", {}, {hey + "RTEST"}},
  };
  for (const READ_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    build();
    EXPECT_TRUE(read(cram("DURNE_TX_SER", 77, c.name) + cram("OTHER", 1, "X")));
    EXPECT_EQ(writes_of(77), c.writes);
    EXPECT_EQ(reports(), c.reports);
  }
}

TEST_F(DurneSerdesDpaTest, ChainContract) {
  // One die serves all the reads below, so each line has its own bit number and writes_of() can
  // tell them apart.
  build();
  // Another block first: nothing taken.
  EXPECT_TRUE(read(cram("DURNE_RX_DES_2", 1, "RTEST") + cram("DURNE_RX_DES", 2, "RTEST")));
  // The prefix is compared whole, so "DURNE_RX_DES_2" does not count as "DURNE_RX_DES". The parser
  // stays on that line, and the matching line behind it is not reached.
  EXPECT_EQ(m_parser->get_prefix(), "DURNE_RX_DES_2");
  EXPECT_TRUE(writes_of(2).empty());
  // Receiver lines, then transmitter lines, then another block.
  EXPECT_TRUE(read(cram("DURNE_RX_DES", 3, "RTEST") + cram("DURNE_TX_SER", 4, "RPI1") + cram("DURNE_OCT", 5, "X")));
  // The parser is left on the first line that belongs to neither run, ready for the next reader.
  EXPECT_EQ(m_parser->get_prefix(), "DURNE_OCT");
  EXPECT_EQ(writes_of(3), (std::set<WRITE>{{128, 1984, -1, -1}}));
  EXPECT_EQ(writes_of(4), (std::set<WRITE>{{129, 2015, 1, -1}}));
  // Transmitter lines first: the receiver lines after them are left over.
  EXPECT_TRUE(read(cram("DURNE_TX_SER", 6, "RPI2") + cram("DURNE_RX_DES", 7, "RTEST2")));
  // The receiver run comes first and is not tried again after the transmitter run.
  EXPECT_EQ(m_parser->get_prefix(), "DURNE_RX_DES");
  EXPECT_EQ(writes_of(6), (std::set<WRITE>{{129, 2015, 2, -1}}));
  EXPECT_TRUE(writes_of(7).empty());
  // The end of the section inside either run.
  EXPECT_FALSE(read(cram("DURNE_RX_DES", 8, "RENDPA"), true));
  // False means the section ran out, true that a line is still waiting in the parser.
  EXPECT_FALSE(read(cram("DURNE_TX_SER", 9, "RCLKPHASE"), true));
  // Covers all five reads, as nothing has cleared the reports since build().
  EXPECT_TRUE(reports().empty());
}

TEST_F(DurneSerdesDpaTest, LinesWithoutGroupsSetNothing) {
  // Without groups, good names for a single bit, a mux and an indexed group are passed over
  // silently, and the reader still goes on to the "OTHER" line.
  build(false);
  EXPECT_TRUE(read(cram("DURNE_RX_DES", 1, "RTEST") + cram("DURNE_RX_DES", 2, "RPRST1") +
                   cram("DURNE_TX_SER", 3, "RPI4") + cram("OTHER", 4, "X")));
  EXPECT_TRUE(reports().empty());
  // The reader does not create a group that it fails to find.
  EXPECT_EQ(m_die->get_num_arch_groups(), 0u);
}

}  // namespace
