// The DURNE SERDES/DPA and IO register-block rows read row by row (both builders serve PELTRA
// as well): every receiver and transmitter bit-name rule at both ends of its number range (the
// first and the last number taken, and the first one past it, which is reported and writes
// nothing), each of the receiver's six invert bits, the whole-name rules against a longer name
// and the contained-word rules inside one, the logged name of every group row, and the RIO
// lines of the register block, which write only bits of their own. The lists are written out
// here, not taken from the builders' tables; the cases the builders' own tests already read
// are not repeated.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"
#include "fabgen3_durne_io.h"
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

// The progress log names every group row once, in the order the groups are made.
TEST_F(DurneSerdesRioRowsTest, EveryGroupRowLogsItsName) {
  const std::vector<std::string> names = {
      "SERDES_RX_ROLLOVER_BITSLIP",
      "DPA_SOFT_CDR_ENABLE",
      "ASMDB_AT_DPA_DESER_FACTOR",
      "DPA_HOLD_ENABLE",
      "DPA_RESET",
      "RX_DPA_SWITCH_ENABLE",
      "DPA_ENABLE",
      "DPA_HOLD_FIFO_UNTIL_LOCK",
      "RX_ENABLE_LOOPBACK_PATH",
      "TX_ENABLE_LOOPBACK_PATH",
      "DPA_ENABLE_INITIAL_PHASE_SELECT",
      "DPA_SELECT_CLOCK_PHASE",
      "DPA_RISING_EDGE_DETECT",
      "RX_ENGR_DELAY",
      "SERDES_RX_SELECT_FCLK",
      "ASMDB_AT_SERDES_RX_SELECT_LOADEN",
      "RX_SELECT_CLK_EDGE_TRIGGER",
      "DPA_WRAPBACK",
      "DPA_DEBUG",
      "DPA_UNLOCK_CONF",
      "DPA_PASS_CLK_UP_OR_DOWN",
      "SERDES_INVERT_FCLK",
      "DPA_CLK_OUT_ENABLE",
      "TX_ENGR_DELAY",
      "ASMDB_AT_SERDES_TX_SELECT_FCLK",
      "ASMDB_AT_SERDES_TX_SELECT_LOADEN",
      "SERDES_TX_SELECT_OUTPUT_SIGNAL",
      "RX_DPA_BITSLIPCNTL_INVERT",
      "RX_BITSLIP_RESET_INVERT",
      "RX_DPA_RESET_INVERT",
      "RX_DPA_HOLD_INVERT",
      "RX_DPA_SWITCH_INVERT",
      "RX_DPA_FIFO_RESET_INVERT",
      "TX_DATA_INVERT",
      "ASMDB_AT_VX_SCAN_CHAIN_BYPASS",
  };
  build();
  std::string expected;
  for (const std::string& n : names) expected += n + "\n";
  EXPECT_EQ(log(), expected);
  EXPECT_TRUE(reports().empty());
}

// ---------------------------------------------------------------- register-block RIO lines

// Every bit of the register block has one RIO index, so the 128 lines give the same die in
// either order; a line that also wrote a bit of another index would leave its own address
// there when it comes last. (The bits each index sets are checked in the IO builder's tests,
// in increasing order, where a write onto a later index's bit is covered up.)
class DurneRegisterRioRowsTest : public QUIET_HOST_TEST {
 protected:
  // Each (block type, type, index, bit) with its value, bit -1 for a DUMB group.
  using STATE = std::vector<std::tuple<int, int, int, int, int>>;

  STATE read_rio_lines(bool backwards) {
    FABGEN_DEVICE device;
    std::string error;
    EXPECT_TRUE(
        fabgen_load_device_file(std::string(FABGEN_TEST_DATA_DIR) + "/durne_io/peltra_pads.json", device, error))
        << error;
    device.basic_info.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(28));
    FABGEN3_DURNE_IO_BUILDER builder(&device.basic_info, &device.die_info, &device.pad_info, device.dirt);
    DIE_PTR die(MEM_NEW("TEST", "tests/durne_serdes_rio_rows_test", ASMDB_DIE, 0u, false, 2u, 0u, 0u));
    die->add_block_info(MEM_NEW("TEST", "tests/durne_serdes_rio_rows_test", ASMDB_BLOCK_INFO, block(200), 1u));
    builder.build_io_reg_archgroups(die.get());
    builder.build_clk_reg_archgroups(die.get());
    std::string lines;
    for (int n = 0; n < 128; ++n) {
      const int i = backwards ? 127 - n : n;
      lines += cram("DURNE_DDIO", 1000 + i, "RIO" + std::to_string(i));
    }
    std::unique_ptr<FABGEN_RBA_FILE> file = rba_text("$CRAM\n" + lines + "$CFF\n");
    std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> parser =
        parser_at_first_line(*file, &device.basic_info, &device.die_info);
    // The section ends after the last line.
    EXPECT_FALSE(builder.read_rba_cram_io(*file, parser.get(), die.get()));
    EXPECT_TRUE(report_texts().empty());

    STATE out;
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(g);
      const int b = static_cast<int>(group->get_block_type());
      const int type = static_cast<int>(group->get_type());
      if (ASMDB_ARCH_GROUP_DUMB* d = group->cast_to_dumb()) {
        out.emplace_back(b, type, group->get_index(), -1, d->get_bit_value(0));
      } else {
        const std::vector<int> v = mux_values(group->cast_to_std()->get_mux(0, 0));
        for (std::size_t k = 0; k < v.size(); ++k)
          out.emplace_back(b, type, group->get_index(), static_cast<int>(k), v[k]);
      }
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(DurneRegisterRioRowsTest, EachLineWritesOnlyItsOwnBits) {
  const STATE forwards = read_rio_lines(false);
  const STATE backwards = read_rio_lines(true);
  ASSERT_EQ(forwards.size(), backwards.size());
  for (std::size_t i = 0; i < forwards.size(); ++i) {
    const auto& [b, type, index, bit, value] = forwards[i];
    EXPECT_EQ(forwards[i], backwards[i]) << "type " << type << "/" << index << " bit " << bit << " on " << b;
    // Every bit a line supplies holds one of the lines' addresses.
    EXPECT_TRUE(value < 0 || (value >= 1000 && value < 1128)) << value;
  }
}

}  // namespace
