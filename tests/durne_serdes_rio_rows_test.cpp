// The DURNE SERDES/DPA rows read row by row (the builder serves PELTRA as well): every
// receiver and transmitter bit-name rule at both ends of its number range (the first and the
// last number taken, and the first one past it, which is reported and writes nothing), each of
// the receiver's six invert bits, the whole-name rules against a longer name and the
// contained-word rules inside one, and every group row with its logged name and its groups.
// The lists are written out here, not taken from the builder's tables; the cases the
// builder's own tests already read are not repeated. (The IO register block's RIO lines are
// swept in the IO builder's tests.)
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"
#include "fabgen3_durne_serdes_dpa.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

const char* const PATH = "db/fabgen3/fabgen3_durne_serdes_dpa";
const std::string R01 = "(mux_index >= 0) && (mux_index <= 1)";
const std::string R03 = "(mux_index >= 0) && (mux_index <= 3)";
const std::string R13 = "(mux_index >= 1) && (mux_index <= 3)";
const std::string HEY = "Hey! Unexpected RBA Bit: ";
const char* const RX = "DURNE_RX_DES";
const char* const TX = "DURNE_TX_SER";

ASMDB_ARCH_GROUP_BLOCK_TYPE block(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

// Where a line's bit went: (block type, type, index, mux entry), entry -1 for a DUMB bit.
using WRITE = std::tuple<int, int, int, int>;

class DurneSerdesRioRowsTest : public BUILDER_TEST<FABGEN3_DURNE_SERDES_DPA_BUILDER> {
 protected:
  void build() {
    m_die.reset(MEM_NEW("TEST", "tests/durne_serdes_rio_rows_test", ASMDB_DIE, 0u, false, 2u, 0u, 0u));
    for (int b : {128, 129})
      m_die->add_block_info(MEM_NEW("TEST", "tests/durne_serdes_rio_rows_test", ASMDB_BLOCK_INFO, block(b), 1u));
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    m_builder.build_serdes_dpa_groups(m_die.get(), nullptr);
  }
  bool read(const std::string& lines) {
    m_file = rba_text("$CRAM\n" + lines + "$CFF\n");
    m_parser = parser_at_first_line(*m_file, &m_device.basic_info, &m_device.die_info);
    return m_builder.read_rba_cram_serdes_dpa(*m_file, m_parser.get(), m_die.get());
  }
  // Every bit of every group (of both block types) that holds the value.
  std::set<WRITE> writes_of(int value) const {
    std::set<WRITE> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      const int b = static_cast<int>(g->get_block_type());
      const int type = static_cast<int>(g->get_type());
      if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
        if (d->get_bit_value(0) == value) out.insert({b, type, g->get_index(), -1});
      } else if (auto* m = dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(g)) {
        const std::vector<int> v = mux_values(m->get_mux(0, 0));
        for (std::size_t k = 0; k < v.size(); ++k)
          if (v[k] == value) out.insert({b, type, g->get_index(), static_cast<int>(k)});
      }
    }
    return out;
  }
  static std::vector<std::string> reports() {
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, PATH) << r.text;
    return report_texts();
  }
};

// One line of a side's block, and where its bit must land (nothing where a report is due).
struct CASE {
  const char* side;
  std::string name;
  std::set<WRITE> writes;
  std::vector<std::string> reports;
};

TEST_F(DurneSerdesRioRowsTest, EveryBitRuleAtTheEndsOfItsRange) {
  const std::vector<CASE> cases = {
      // Receiver rules with a number range: the ends not read elsewhere.
      {RX, "RBSLIPCFG0", {{128, 2003, -1, 0}}, {}},
      {RX, "RDEFACT0", {{128, 1990, -1, 0}}, {}},
      {RX, "RDEFACT3", {{128, 1990, -1, 3}}, {}},
      {RX, "RDEFACT4", {}, {R03}},
      {RX, "RPRST0", {{128, 1979, -1, 0}}, {}},
      {RX, "RRXDLY0", {{128, 1986, -1, 0}}, {}},
      {RX, "RRXDLY2", {}, {R01}},
      {RX, "RRXFCLKMX1", {{128, 1999, -1, 1}}, {}},
      {RX, "RRXFCLKMX2", {}, {R01}},
      {RX, "RRXLOADMX0", {{128, 2000, -1, 0}}, {}},
      {RX, "RRXLOADMX2", {}, {R01}},
      // The invert bits 1 and 2 (0 and 3 to 6 are read elsewhere).
      {RX, "RPI_DPA1", {{128, 1954, -1, -1}}, {}},
      {RX, "RPI_DPA2", {{128, 1955, -1, -1}}, {}},
      // A whole-name rule takes no longer name; a contained word is found anywhere.
      {RX, "XRCDRENABLE", {}, {HEY + "XRCDRENABLE"}},
      {RX, "XRDN", {}, {HEY + "XRDN"}},
      {RX, "XRDPAHOLD", {}, {HEY + "XRDPAHOLD"}},
      {RX, "XRDPARST", {}, {HEY + "XRDPARST"}},
      {RX, "XRDPASWITCH", {}, {HEY + "XRDPASWITCH"}},
      {RX, "XRENDPA", {}, {HEY + "XRENDPA"}},
      {RX, "XRFIFOLOCK", {}, {HEY + "XRFIFOLOCK"}},
      {RX, "XRPHENABLE", {}, {HEY + "XRPHENABLE"}},
      {RX, "XRRISEDGE", {}, {HEY + "XRRISEDGE"}},
      {RX, "XRSELECT", {}, {HEY + "XRSELECT"}},
      {RX, "XRTEST2", {}, {HEY + "XRTEST2"}},
      {RX, "XRTEST", {}, {HEY + "XRTEST"}},
      {RX, "XRUNLOCK1", {}, {HEY + "XRUNLOCK1"}},
      {RX, "XRUP", {}, {HEY + "XRUP"}},
      {RX, "X_RSCANBYP_Y", {{128, 2474, -1, -1}}, {}},
      // Transmitter rules with a number range.
      {TX, "RLOOPBACK0", {}, {R13}},
      {TX, "RTXDLY0", {{129, 1987, -1, 0}}, {}},
      {TX, "RTXDLY2", {}, {R01}},
      {TX, "RTXFCLKMX0", {{129, 2001, -1, 0}}, {}},
      {TX, "RTXFCLKMX2", {}, {R01}},
      {TX, "RTXLOADMX1", {{129, 2002, -1, 1}}, {}},
      {TX, "RTXLOADMX2", {}, {R01}},
      {TX, "RTXMODE0", {{129, 2017, -1, 0}}, {}},
      {TX, "XRCLKPHASE", {}, {HEY + "XRCLKPHASE"}},
      {TX, "XRDPACLKOUT", {}, {HEY + "XRDPACLKOUT"}},
      {TX, "X_RSCANBYP_Y", {{129, 2474, -1, -1}}, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.side) + " " + c.name);
    build();
    EXPECT_TRUE(read(cram(c.side, 77, c.name) + cram("OTHER", 1, "X")));
    EXPECT_EQ(m_parser->get_prefix(), "OTHER");
    EXPECT_EQ(writes_of(77), c.writes);
    EXPECT_EQ(reports(), c.reports);
  }
}

// Every group row as the design's table writes it, in the order the groups are made: its
// logged name (once per row), then each of its groups with its kind, type, index and block
// type, a DUMB group's polarity, the bit slots of mux 0 (their number, the mux's width, and
// the one marker the build writes) and the entries of a mapped group's aux mux. A row with
// another type, block, index or width, or in another place, fails at that row.
TEST_F(DurneSerdesRioRowsTest, EveryGroupRowLogsItsNameAndMakesItsGroups) {
  enum KIND { DUMB, ENCODED, MAPPED };
  struct GROUP {
    KIND kind;
    int type, index, block;
    bool polarity;          // DUMB
    std::vector<int> bits;  // STD: mux 0 as built
    std::vector<int> aux;   // MAPPED: the code of each setting
  };
  struct ROW {
    const char* name;
    std::vector<GROUP> groups;
  };
  const std::vector<int> U1 = {-1}, U2 = {-1, -1}, U3 = {-1, -1, -1}, U4 = {-1, -1, -1, -1};
  auto dumb = [](int type, int block, bool polarity = true, int index = -1) {
    return GROUP{DUMB, type, index, block, polarity, {}, {}};
  };
  auto encoded = [](int type, int block, const std::vector<int>& bits) {
    return GROUP{ENCODED, type, -1, block, false, bits, {}};
  };
  auto mapped = [](int type, int block, const std::vector<int>& bits, const std::vector<int>& aux) {
    return GROUP{MAPPED, type, -1, block, false, bits, aux};
  };
  std::vector<GROUP> data_inverts;
  for (int i = 0; i < 10; ++i) data_inverts.push_back(dumb(2015, 129, true, i));
  const std::vector<ROW> rows = {
      {"SERDES_RX_ROLLOVER_BITSLIP", {encoded(2003, 128, U4)}},
      {"DPA_SOFT_CDR_ENABLE", {dumb(1989, 128)}},
      {"ASMDB_AT_DPA_DESER_FACTOR", {encoded(1990, 128, U4)}},
      {"DPA_HOLD_ENABLE", {dumb(1981, 128)}},
      {"DPA_RESET", {dumb(2204, 128)}},
      {"RX_DPA_SWITCH_ENABLE", {dumb(1982, 128)}},
      {"DPA_ENABLE", {dumb(1978, 128)}},
      {"DPA_HOLD_FIFO_UNTIL_LOCK", {mapped(1983, 128, U1, {1, -2})}},
      {"RX_ENABLE_LOOPBACK_PATH", {dumb(2006, 128), dumb(2006, 129)}},
      // The transmitter's twin has no second bit.
      {"TX_ENABLE_LOOPBACK_PATH", {mapped(2005, 128, U2, {1, 2, 3, 0}), mapped(2005, 129, {-1, -5}, {1, 2, 3, 0})}},
      {"DPA_ENABLE_INITIAL_PHASE_SELECT", {dumb(1991, 128)}},
      {"DPA_SELECT_CLOCK_PHASE", {encoded(1979, 128, U3)}},
      {"DPA_RISING_EDGE_DETECT", {dumb(1988, 128)}},
      {"RX_ENGR_DELAY", {encoded(1986, 128, U2)}},
      {"SERDES_RX_SELECT_FCLK", {encoded(1999, 128, U2)}},
      {"ASMDB_AT_SERDES_RX_SELECT_LOADEN", {encoded(2000, 128, U2)}},
      {"RX_SELECT_CLK_EDGE_TRIGGER", {dumb(1998, 128)}},
      {"DPA_WRAPBACK", {dumb(1985, 128)}},
      {"DPA_DEBUG", {dumb(1984, 128)}},
      {"DPA_UNLOCK_CONF", {dumb(1980, 128)}},
      {"DPA_PASS_CLK_UP_OR_DOWN", {mapped(1993, 128, U2, {-5, 1, 2, -5})}},
      {"SERDES_INVERT_FCLK", {dumb(2004, 129, false)}},
      {"DPA_CLK_OUT_ENABLE", {dumb(1992, 128)}},
      {"TX_ENGR_DELAY", {encoded(1987, 129, U2)}},
      {"ASMDB_AT_SERDES_TX_SELECT_FCLK", {encoded(2001, 129, U2)}},
      {"ASMDB_AT_SERDES_TX_SELECT_LOADEN", {encoded(2002, 129, U2)}},
      {"SERDES_TX_SELECT_OUTPUT_SIGNAL", {mapped(2017, 129, U2, {0, 1, 2, 3})}},
      {"RX_DPA_BITSLIPCNTL_INVERT", {dumb(1974, 128)}},
      {"RX_BITSLIP_RESET_INVERT", {dumb(1952, 128)}},
      {"RX_DPA_RESET_INVERT", {dumb(1953, 128)}},
      {"RX_DPA_HOLD_INVERT", {dumb(1954, 128)}},
      {"RX_DPA_SWITCH_INVERT", {dumb(1955, 128)}},
      {"RX_DPA_FIFO_RESET_INVERT", {dumb(1956, 128)}},
      {"TX_DATA_INVERT", data_inverts},
      {"ASMDB_AT_VX_SCAN_CHAIN_BYPASS", {dumb(2474, 128), dumb(2474, 129)}},
  };
  build();
  std::string expected_log;
  std::size_t count = 0;
  for (const ROW& r : rows) {
    expected_log += std::string(r.name) + "\n";
    count += r.groups.size();
  }
  EXPECT_EQ(log(), expected_log);
  EXPECT_TRUE(reports().empty());
  ASSERT_EQ(m_die->get_num_arch_groups(), count);
  unsigned next = 0;
  for (const ROW& r : rows) {
    for (const GROUP& expected : r.groups) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(next++);
      SCOPED_TRACE(std::string(r.name) + " " + std::to_string(expected.type) + "/" + std::to_string(expected.index) +
                   " on " + std::to_string(expected.block));
      EXPECT_EQ(static_cast<int>(g->get_type()), expected.type);
      EXPECT_EQ(g->get_index(), expected.index);
      EXPECT_EQ(static_cast<int>(g->get_block_type()), expected.block);
      if (expected.kind == DUMB) {
        ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->get_flag(), expected.polarity);
        EXPECT_EQ(d->get_bit_value(0), -1);
        continue;
      }
      ASMDB_ARCH_GROUP_STD* s = g->cast_to_std();
      ASSERT_NE(s, nullptr);
      ASSERT_NE(s->get_mux(0, 0), nullptr);
      EXPECT_EQ(s->get_mux(0, 0)->get_kind(),
                expected.kind == ENCODED ? ASMDB_MUX_KIND_ENCODED : ASMDB_MUX_KIND_MAPPED_ENCODED);
      EXPECT_EQ(mux_values(s->get_mux(0, 0)), expected.bits);
      EXPECT_EQ(mux_values(s->get_aux_mux(0)), expected.aux);
    }
  }
}

}  // namespace
