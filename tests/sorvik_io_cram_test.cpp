// The SORVIK IO builder's "$CRAM" reader: its runs and banners, the LAB-line triple of the
// first stage, the routing of clock-mux and LEIM lines by the node they drive (IO register
// cuts, clock-mux drivers, the PLL feedback fast mux, DPA pads), the faults that write
// nothing, the fill-in between the LEIM runs and the release of its working state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bromix_io_rig.h"
#include "fabgen3_sorvik.h"
#include "fabgen3_sorvik_io.h"
#include "test_support.h"

using namespace bromix_io_rig;

namespace {

const std::string UNKNOWN_PAD = "iter != m_padname_gid_map.end()";

// The read device of tests/data/bromix_io as a SORVIK die (family 40) with the given LAB-line
// counts. Its pads: HIO IO1A0L (0), IO1B0L (1), IO1B1L (2), IO1A1L (3), IO2A0R (4); VIO
// IO3A0T (0), IO3B0T (1), IO3A0B (2); pad sites at (2, 3) with Z 0, 31 and 93 (IO1A0L,
// IO1B0L, a JTAG pad); an LVDS PLL at RBA row 6, column 1; an OCT block at (0, 3).
std::string sorvik_device_text(unsigned hiol, unsigned vio) {
  std::string text = read_device_text(40);
  const std::string lablines = "\"lablines\": { \"HIOR\": 36, \"VIO\": 40 }";
  text.replace(
      text.find(lablines), lablines.size(),
      "\"lablines\": { \"HIOL\": " + std::to_string(hiol) + ", \"HIOR\": 48, \"VIO\": " + std::to_string(vio) + " }");
  return text;
}

struct SORVIK_RIG {
  FABGEN_DEVICE device;
  std::unique_ptr<FABGEN3_SORVIK_UNIFIED_BUILDER, BUILDER_DELETER> builder;
  DIE_PTR die;
  std::unique_ptr<FABGEN_RBA_FILE> file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> parser;

  explicit SORVIK_RIG(unsigned hiol = 48, unsigned vio = 60, bool logic_block_only = false,
                      bool crossed_serdes_channels = false) {
    std::string error;
    std::string text = sorvik_device_text(hiol, vio);
    if (crossed_serdes_channels) text = with_crossed_serdes_channels(text);
    if (logic_block_only) text.replace(text.find("\"58\": false"), 11, "\"58\": true");
    EXPECT_TRUE(fabgen_load_device_text(text, "device.json", device, error)) << error;
    builder.reset(MEM_NEW("TEST", "tests/sorvik_io_cram_test", FABGEN3_SORVIK_UNIFIED_BUILDER, &device.basic_info,
                          &device.die_info, &device.pad_info, device.dirt));
    die.reset(builder->build_asmdb(&device.basic_info));
    FABGEN_RBA_FILE blocks;
    blocks.open_text("$BLOCKS\nPLL_LRCFF 0 5 0 0 0 0 7 1\n");
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z blocks_parser(&device.basic_info, &device.die_info, 0, 0, 0);
    blocks_parser.read_section_name(blocks);
    builder->read_rba_blocks_section(blocks, &blocks_parser, die.get());
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  FABGEN3_SORVIK_IO_BUILDER& io() const { return *builder->m_io_builder; }
  bool read(const std::string& lines) {
    file = rba_text("$CRAM\n" + lines);
    parser = parser_at_first_line(*file, &device.basic_info, &device.die_info);
    return io().read_rba_cram_io_routed(*file, parser.get(), die.get());
  }
  ASMDB_ARCH_GROUP_STD* std_group(int t, int index, int b) const {
    return fabgen_find_arch_group_std(die.get(), type(t), index, block(b));
  }
  int bit(int t, int index, int b, unsigned instance, unsigned slot, unsigned position) const {
    const ASMDB_ARCH_GROUP_STD* g = std_group(t, index, b);
    const ASMDB_MUX* mux = g != nullptr ? g->get_mux(instance, slot) : nullptr;
    return mux != nullptr && position < mux->get_size() ? mux->get_bit_value(position) : -100;
  }
  std::vector<int> map_values(int t, int index, int b, unsigned instance, unsigned slot) const {
    const ASMDB_ARCH_GROUP_STD* g = std_group(t, index, b);
    const auto* het =
        g != nullptr ? dynamic_cast<const ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(instance, slot)) : nullptr;
    return het != nullptr ? mux_values(het->get_mapping_mux()) : std::vector<int>();
  }
  std::vector<int> aux_values(int t, int index, int b) const {
    const ASMDB_ARCH_GROUP_STD* g = std_group(t, index, b);
    return g != nullptr ? mux_values(g->get_aux_mux(0)) : std::vector<int>();
  }
};

// Lines: prefix, RBA X and Y, device X and Y, Z 0, bit address, then the reader's tokens.
std::string clkmux(const char* prefix, const std::string& destination, const std::string& source, int address,
                   int rba_x = 0, int rba_y = 0, int x = 0, int y = 0) {
  return rba_line(prefix, rba_x, rba_y, x, y, address, "0 " + destination + " " + source);
}
std::string leim_1(const char* prefix, const std::string& pairs, const std::string& destination, int address,
                   int rba_x = 0, int rba_y = 0, int x = 0, int y = 0) {
  return rba_line(prefix, rba_x, rba_y, x, y, address, "0 " + pairs + " " + destination + " 0");
}
std::string leim_2(const char* prefix, const std::string& source, const std::string& destination, int address,
                   int rba_x = 0, int rba_y = 0, int x = 0, int y = 0) {
  return rba_line(prefix, rba_x, rba_y, x, y, address, "0 " + source + " " + destination + " 0");
}
const std::string PAIRS = "LAB_1 MXA0 LAB_2 MXA1 VCC MXA2";

// The reports that are not the fill-in's (whose groups get no line in most cases here).
std::vector<std::string> reports_but_fill_in() {
  static const char* const fill_in_texts[] = {
      "aux_hole_count == expected_number_of_aux_mux_holes", "missing_count == expected_number_of_level0_mux_holes",
      "index_cache_map->size() == (m_rba_coord_map->get_num_lvds_plls()*NUM_SORVIK_LVDS_PLL_LEIM_SIGNALS)",
      "Unknown PLL LEIM type!\n", "index_cache_map->size() == 18"};
  std::vector<std::string> out;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) {
    bool keep = r.path == "db/fabgen3/fabgen3_sorvik_io";
    for (const char* t : fill_in_texts) keep = keep && r.text != t;
    if (keep) out.push_back(r.text);
  }
  return out;
}

class SorvikIoCramTest : public QUIET_HOST_TEST {};

// ================================================================ runs

TEST_F(SorvikIoCramTest, TheThreeRunsTakeTheirLinesInOrderWithTheirBanners) {
  struct CASE {
    const char* name;
    std::string lines;
    bool result;
    std::string next_prefix;  // where the parser stands afterwards ("" at the end)
  };
  const std::string clock = clkmux("IH_CLKMUX", "NA", "HCLKMXIN1", 11);
  const std::string first = leim_1("IV_LEIM_1", PAIRS, "TPD0", 12);
  const std::string second = leim_2("IV_LEIM_2", "MXA0", "TPD0", 13);
  const std::string meab = rba_line("SW_M_LEIM_1", 0, 0, 0, 0, 14, "0");
  const CASE cases[] = {
      {"no IO line", meab, true, "SW_M_LEIM_1"},
      {"all three runs", clock + first + second + meab, true, "SW_M_LEIM_1"},
      {"no clock-mux line", first + second + meab, true, "SW_M_LEIM_1"},
      {"a clock-mux line after the first stage", first + clock + second, true, "IH_CLKMUX"},
      {"a first-stage line after the second stage", second + first, true, "IV_LEIM_1"},
      {"the section ends in the clock-mux run", clock, false, ""},
      {"the section ends in the second stage", first + second, false, ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    SORVIK_RIG rig;
    EXPECT_EQ(rig.read(c.lines), c.result);
    if (c.result) {
      EXPECT_EQ(rig.parser->get_prefix(), c.next_prefix);
    }
    const std::string log = CERR.get_captured_text();
    EXPECT_EQ(log.find("IH_CLKMUX and IV_CLKMUX\n"), 0u) << log;
    const std::size_t second_banner = log.find("IH_LEIM_1 and IV_LEIM_1\n");
    const std::size_t third_banner = log.find("IH/IV_LEIM_2\n");
    ASSERT_NE(second_banner, std::string::npos);
    ASSERT_NE(third_banner, std::string::npos);
    // The fill-in runs between them, whatever the runs read.
    EXPECT_LT(second_banner, third_banner);
    EXPECT_GT(count_reports_of("aux_hole_count == expected_number_of_aux_mux_holes"), 0);
    EXPECT_TRUE(reports_but_fill_in().empty()) << ::testing::PrintToString(reports_but_fill_in());
    EXPECT_EQ(rig.io().m_pll_leim_types, nullptr);
  }
}

TEST_F(SorvikIoCramTest, WithoutItsFamilyBuilderTheReaderTakesNothingAndKeepsNothing) {
  SORVIK_RIG rig;
  STUB_OWNER stranger;
  FABGEN_UNIFIED_BUILDER* own = rig.io().m_unified_builder;
  rig.io().m_unified_builder = &stranger;
  const std::size_t before = mem_get_live_count("FABGEN3");
  EXPECT_TRUE(rig.read(leim_1("IH_LEIM_1", PAIRS, "RHIOREGIO1LNOE0", 5)));
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
  rig.io().m_unified_builder = own;
  EXPECT_EQ(report_texts(), std::vector<std::string>{"sorvik_unified_builder != NULL"});
  EXPECT_EQ(rig.parser->get_prefix(), "IH_LEIM_1");
  EXPECT_EQ(CERR.get_captured_text(), "");
  EXPECT_EQ(rig.io().m_pll_leim_types, nullptr);
  EXPECT_EQ(rig.bit(255, -1, 4, 0, 0, 0), -1);
}

TEST_F(SorvikIoCramTest, NoCacheOutlivesTheReader) {
  SORVIK_RIG rig;
  std::string lines;
  for (int k = 0; k < 3; ++k) {
    lines += leim_1("IH_LEIM_1", "LAB_" + std::to_string(3 * k) + " MXA0 LAB_1 MXA1 VCC MXA2", "HCLKNETWK_GCKDRV0",
                    10 + k, 1, 0);
    lines += leim_1("IH_LEIM_1", PAIRS, "RHIOREGIO1LNOE" + std::to_string(k), 20 + k);
    lines += leim_1("IV_LEIM_1", PAIRS, "LRPLLR6C1PFDEN", 30 + k);
    lines += leim_1("IV_LEIM_1", PAIRS, "CTRLBLK_CRC_NCRCERROR", 40 + k);
    lines += leim_1("IH_LEIM_1", PAIRS, "DPA0_IOREG_DPA12", 50 + k, 0, 0, 2, 3);
  }
  lines += leim_2("IH_LEIM_2", "MXA1", "RHIOREGIO1LNOE0", 60);
  const std::size_t before = mem_get_live_count("FABGEN3");
  rig.read(lines);
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
  EXPECT_EQ(rig.io().m_pll_leim_types, nullptr);
}

// ================================================================ the first-stage triple

TEST_F(SorvikIoCramTest, TheTripleTakesLabLinesVccAndReportsLinesBeyondItsSide) {
  // HIOL 40, VIO 20: an IH line's lines must lie below 40, an IV line's below 20.
  struct CASE {
    const char* name;
    const char* prefix;
    std::string pairs;
    int limit_reports;
    int illegal_reports;
    std::vector<std::pair<unsigned, int>> map_0;  // line -> code in the first map (setting 0)
  };
  const CASE cases[] = {
      {"VCC stores no line", "IH_LEIM_1", "LAB_1 MXA0 LAB_2 MXA1 VCC MXA2", 0, 0, {{1, 1}, {2, 1}}},
      {"node order", "IH_LEIM_1", "LAB_7 MXA2 LAB_5 MXA0 LAB_6 MXA1", 0, 0, {{5, 1}, {6, 1}, {7, 1}}},
      {"a horizontal line at its limit", "IH_LEIM_1", "LAB_40 MXA0 LAB_39 MXA1 VCC MXA2", 1, 0, {{39, 1}}},
      {"a vertical line at its limit", "IV_LEIM_1", "LAB_20 MXA0 LAB_19 MXA1 VCC MXA2", 1, 0, {}},
      {"a vertical line's limit is not the horizontal one", "IV_LEIM_1", "LAB_25 MXA0 VCC MXA1 VCC MXA2", 1, 0, {}},
      // The illegal name's number keys the cache but reaches nothing.
      {"an illegal name", "IH_LEIM_1", "FOO_3 MXA0 LAB_4 MXA1 VCC MXA2", 0, 1, {{4, 1}}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    SORVIK_RIG rig(40, 20);
    const bool vertical = std::string(c.prefix) == "IV_LEIM_1";
    rig.read(leim_1(c.prefix, c.pairs, vertical ? "VIOREGIO3TNOE0" : "RHIOREGIO1LNOE0", 77));
    EXPECT_EQ(count_reports_of("line_index[node_index] < labline_limit"), c.limit_reports);
    EXPECT_EQ(count_reports_of("Error in RBA file"), c.illegal_reports);
    if (c.illegal_reports != 0) {
      EXPECT_NE(CERR.get_captured_text().find("ERROR: Illegal line name FOO_3\n"), std::string::npos);
    }
    // The line is routed with its setting whatever was reported.
    EXPECT_EQ(rig.bit(255, -1, vertical ? 5 : 4, 0, 0, 0), 77);
    if (!vertical) {
      std::vector<int> expected(40, -2);
      for (const auto& e : c.map_0) expected[e.first] = e.second;
      EXPECT_EQ(rig.map_values(255, -1, 4, 0, 0), expected);
    }
  }
}

TEST_F(SorvikIoCramTest, ASlotKeepsItsLineUntilALineNamesItsNodeAgain) {
  SORVIK_RIG rig;
  // The first line names nodes 0 and 1 only (node 1 twice): node 2 starts without a line.
  // The second line (a name of no pad) names nodes 0 and 2, the third node 0 alone: it keeps
  // node 1's LAB_3 from the first line and node 2's LAB_10 from the second.
  rig.read(leim_1("IH_LEIM_1", "LAB_1 MXA0 LAB_2 MXA1 LAB_3 MXA1", "RHIOREGIO1LNOE0", 5) +
           leim_1("IH_LEIM_1", "LAB_4 MXA0 LAB_9 MXA0 LAB_10 MXA2", "RHIOREGIO1BNOE0", 6) +
           leim_1("IH_LEIM_1", "LAB_11 MXA0 LAB_12 MXA0 LAB_13 MXA0", "RHIOREGIO1LNOE1", 7));
  // IO1A0L: lines 1 (node 0) and 3 (node 1, the later pair).
  std::vector<int> map_1 = std::vector<int>(48, -2);
  map_1[1] = 1;
  map_1[3] = 2;
  EXPECT_EQ(rig.map_values(255, -1, 4, 0, 1), map_1);
  // IO1B0L: node 0 line 13, node 1 line 3, node 2 line 10.
  map_1 = std::vector<int>(48, -2);
  map_1[13] = 1;
  map_1[3] = 2;
  map_1[10] = 4;
  EXPECT_EQ(rig.map_values(255, -1, 4, 1, 1), map_1);
  EXPECT_EQ(count_reports_of(UNKNOWN_PAD), 1);
}

TEST_F(SorvikIoCramTest, ANodeBeyondTheThirdWritesNothing) {
  SORVIK_RIG rig;
  rig.read(leim_1("IH_LEIM_1", "LAB_1 MXA0 LAB_2 MXA3 VCC MXA2", "RHIOREGIO1LNOE0", 5) +
           leim_1("IH_LEIM_1", "LAB_1 MXA0 LAB_2 MXA1 VCC MXA2", "RHIOREGIO1LNOE1", 6));
  EXPECT_EQ(count_reports_of("node_index < NUM_LEIM_INTERNAL_NODES"), 1);
  EXPECT_EQ(rig.bit(255, -1, 4, 0, 0, 0), -3);  // missing after the fill-in: no line set it
  EXPECT_EQ(rig.bit(255, -1, 4, 1, 0, 0), 6);
  // The second line's node 1 is its own LAB_2, not the dropped line's.
  EXPECT_EQ(rig.map_values(255, -1, 4, 1, 1)[2], 2);
}

TEST_F(SorvikIoCramTest, SecondStageSettingIsTheSourceNodesNumber) {
  SORVIK_RIG rig;
  rig.read(leim_1("IH_LEIM_1", PAIRS, "RHIOREGIO1LNOE0", 5) + leim_2("IH_LEIM_2", "MXA2", "RHIOREGIO1LNOE0", 8) +
           leim_2("IV_LEIM_2", "MXA1", "VIOREGIO3TNOE1", 9));
  EXPECT_EQ(rig.bit(255, -1, 4, 0, 1, 2), 8);
  EXPECT_EQ(rig.bit(255, -1, 5, 1, 1, 1), 9);
}

// ================================================================ routing

TEST_F(SorvikIoCramTest, IoRegisterNamesAreCutByRowAndSignal) {
  struct CASE {
    const char* name;
    std::string line;
    int type, index, block;
    unsigned instance, slot, position;
    int unknown_fast_mux, unknown_leim, unknown_pad;
  };
  const CASE cases[] = {
      // Clock mux: "CLKIN" and a digit (6), "CLKOUT" and a digit (7); "RCLK2" is setting 3.
      {"input clock", clkmux("IH_CLKMUX", "RHIOREGIO1LCLKIN1", "RCLK2", 31), 259, -1, 4, 1, 0, 3, 0, 0, 0},
      {"output clock", clkmux("IH_CLKMUX", "RHIOREGIO1LCLKOUT1", "HCLKMXIN0", 31), 260, -1, 4, 1, 0, 0, 0, 0, 0},
      {"vertical input clock", clkmux("IV_CLKMUX", "VIOREGIO3TCLKIN1", "VCLKMXIN0", 31), 259, -1, 5, 1, 0, 0, 0, 0, 0},
      // LEIM destinations: "NIOD1OUT" and a digit (9), "NOE" (4), "NACLR" (6), "NCEOUT" (7).
      {"data", leim_1("IH_LEIM_1", PAIRS, "RHIOREGIO1LNIOD1OUT3", 31), 248, 1, 4, 2, 0, 0, 0, 0, 0},
      {"output enable", leim_1("IH_LEIM_1", PAIRS, "DHIOREGIO2RNOE0", 31), 255, -1, 4, 4, 0, 0, 0, 0, 0},
      {"clear", leim_1("IV_LEIM_1", PAIRS, "VIOREGIO3BNACLR0", 31), 251, -1, 5, 2, 0, 0, 0, 0, 0},
      {"output clock enable", leim_1("IH_LEIM_1", PAIRS, "RHIOREGIO1LNCEOUT2", 31), 257, -1, 4, 3, 0, 0, 0, 0, 0},
      {"second stage", leim_2("IH_LEIM_2", "MXA1", "RHIOREGIO1LNSCLR1", 31), 252, -1, 4, 1, 1, 1, 0, 0, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    SORVIK_RIG rig;
    rig.read(c.line);
    EXPECT_EQ(rig.bit(c.type, c.index, c.block, c.instance, c.slot, c.position), 31);
    EXPECT_EQ(count_reports_of("Unknown Fast Mux Destination"), c.unknown_fast_mux);
    EXPECT_EQ(count_reports_of("Unknown LEIM Destination"), c.unknown_leim);
  }
  // An unknown clock signal is cut as a "CLKOUT" one ("IO1LXCLKAB1" less 7 leaves IO1, L and
  // port 1, a pad) but names no fast mux; a name shorter than its cut names no pad; a LEIM
  // signal the cut does not know cuts nothing (the pad letter is the last character).
  SORVIK_RIG rig;
  rig.read(clkmux("IH_CLKMUX", "RHIOREGIO1LXCLKAB1", "RCLK0", 4) + leim_1("IH_LEIM_1", PAIRS, "RHIOREGNOE0", 5) +
           leim_1("IH_LEIM_1", PAIRS, "RHIOREGIO1XYL", 6));
  EXPECT_EQ(count_reports_of("Unknown Fast Mux Destination"), 1);
  EXPECT_EQ(count_reports_of("unsupported IO CLK MUX type"), 1);
  EXPECT_EQ(count_reports_of(UNKNOWN_PAD), 2);
  EXPECT_EQ(count_reports_of("Unknown LEIM Destination"), 1);
}

TEST_F(SorvikIoCramTest, ClockMuxNodesPassTheirLinesToUpToTwoDrivers) {
  // Two blocks recorded at RBA (1, 0), one at (2, 0), none at (3, 0).
  const std::string records = clkmux("IH_CLKMUX", "RHIOREGIO1LCLKIN0", "HCLKMX3", 1, 1, 0) +
                              clkmux("IH_CLKMUX", "RHIOREGIO2RCLKOUT0", "HCLKMX3", 2, 1, 0) +
                              clkmux("IH_CLKMUX", "NA", "HCLKMX3", 3, 2, 0) +
                              clkmux("IH_CLKMUX", "RHIOREGIO1LCLKOUT1", "HCLKMX3", 4, 2, 0);
  SORVIK_RIG rig;
  rig.read(records + leim_1("IH_LEIM_1", PAIRS, "HCLKMX3", 50, 1, 0) + leim_1("IH_LEIM_1", PAIRS, "HCLKMX3", 51, 2, 0) +
           leim_1("IH_LEIM_1", PAIRS, "HCLKMX3", 52, 3, 0) + leim_2("IH_LEIM_2", "MXA2", "HCLKMX3", 53, 1, 0));
  EXPECT_EQ(rig.bit(254, -1, 4, 0, 0, 0), 50);  // IO1A0L's input clock
  EXPECT_EQ(rig.bit(258, -1, 4, 4, 0, 0), 50);  // IO2A0R's output clock
  EXPECT_EQ(rig.bit(258, -1, 4, 1, 0, 0), 51);  // the "NA" record is position 0, IO1B0L position 1
  EXPECT_EQ(rig.bit(254, -1, 4, 0, 1, 2), 53);
  EXPECT_EQ(rig.bit(258, -1, 4, 4, 1, 2), 53);
  EXPECT_TRUE(reports_but_fill_in().empty()) << ::testing::PrintToString(reports_but_fill_in());
  // The fast muxes of the clock-mux lines themselves: "HCLKMX3" is clock 3, setting 4.
  EXPECT_EQ(rig.bit(259, -1, 4, 0, 0, 4), 1);
  EXPECT_EQ(rig.bit(260, -1, 4, 4, 0, 4), 2);

  // A third block is refused; a driver of no known kind is reported and dropped.
  SORVIK_RIG more;
  more.read(records + clkmux("IH_CLKMUX", "RHIOREGIO1BCLKIN0", "HCLKMX3", 5, 1, 0) +
            clkmux("IV_CLKMUX", "SOMETHING", "VCLKMX1", 6, 4, 0) + leim_1("IV_LEIM_1", PAIRS, "VCLKMX1", 54, 4, 0));
  EXPECT_EQ(count_reports_of("You CANNOT have more than two blocks driving an LEIM!!!"), 1);
  EXPECT_EQ(count_reports_of("Unsupported CLK Destination"), 2);
  EXPECT_NE(CERR.get_captured_text().find("ERROR: Unsupported CLK Destination - SOMETHING\n"), std::string::npos);
}

TEST_F(SorvikIoCramTest, PllFeedbackFastMux) {
  struct CASE {
    const char* name;
    const char* prefix;
    const char* source;
    std::vector<int> mux;  // the PLL's 9 settings
    int unexpected;
  };
  const std::vector<int> unset(9, -1);
  const CASE cases[] = {
      {"horizontal clock", "IH_CLKMUX", "RCLK3", {-1, -1, -1, 40, -1, -1, -3, -3, -3}, 0},
      {"horizontal, silent", "IH_CLKMUX", "HCLK2", unset, 0},
      {"horizontal, wrong kind", "IH_CLKMUX", "VIOCLK2", unset, 1},
      {"vertical clock", "IV_CLKMUX", "VIOCLK2", {-1, -1, 40, -1, -1, -1, -1, -1, -1}, 0},
      {"vertical, silent", "IV_CLKMUX", "VCLK2", unset, 0},
      {"vertical, wrong kind", "IV_CLKMUX", "RCLK2", unset, 1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    SORVIK_RIG rig;
    rig.read(clkmux(c.prefix, "LRPLLPLLR6C1FBIN", c.source, 40));
    ASMDB_ARCH_GROUP_STD* group = rig.std_group(2315, -1, 42);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(mux_values(group->get_mux(0, 0)), c.mux);
    EXPECT_EQ(count_reports_of("Unexpected PLL Fast Mux feedback input!"), c.unexpected);
  }
  // No PLL there, or a horizontal setting past 5 (past the mux too): reported, nothing written
  // but the marks.
  SORVIK_RIG rig;
  rig.read(clkmux("IH_CLKMUX", "LRPLLPLLR9C9FBIN", "RCLK3", 40) + clkmux("IH_CLKMUX", "LRPLLPLLR6C1FBIN", "RCLK9", 41));
  EXPECT_EQ(count_reports_of("pll_index != -1"), 1);
  EXPECT_EQ(count_reports_of("Unexpected PLL Fast Mux feedback input!"), 1);
  EXPECT_EQ(count_reports_of("mux_bit < mux->get_size()"), 0);
  EXPECT_EQ(mux_values(rig.std_group(2315, -1, 42)->get_mux(0, 0)),
            (std::vector<int>{-1, -1, -1, -1, -1, -1, -3, -3, -3}));
}

TEST_F(SorvikIoCramTest, DpaNodesReachThePadOfTheirSchematicFunction) {
  // The node's number picks the schematic port; its number times 31 is the pad site's Z at the
  // line's place (2, 3): 0 IO1A0L, 31 IO1B0L, 62 nothing, 93 a JTAG pad.
  struct CASE {
    unsigned number;
    int type, index;
    int instance;  // -1: no IO cell written
  };
  const CASE cases[] = {
      {12, 248, 1, 0},   // "NIOD1OUT0"
      {13, 248, 1, 1},   // "NIOD1OUT1"
      {9, 252, -1, 1},   // "NSCLR1"
      {17, 253, -1, 1},  // "NCEIN1"
      {15, 248, 1, -1},  // "NIOD1OUT2": Z 62, no site
      {14, 248, 1, -1},  // "NIOD1OUT3": Z 93, a JTAG pad, no such group
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.number);
    SORVIK_RIG rig;
    rig.read(leim_1("IH_LEIM_1", PAIRS, "DPA1_IOREG_DPA" + std::to_string(c.number), 70, 0, 0, 2, 3));
    for (unsigned instance = 0; instance < 2; ++instance)
      EXPECT_EQ(rig.bit(c.type, c.index, 4, instance, 0, 0), static_cast<int>(instance) == c.instance ? 70 : -3);
  }
  // A number without a port ("Bad Index") reaches no IO cell; a clock-mux DPA number above 3
  // is reported and converted all the same ("NCEOUT0": an output clock type it is not).
  SORVIK_RIG rig;
  rig.read(clkmux("IH_CLKMUX", "DPA1_IOREG_DPA4", "RCLK0", 60, 0, 0, 2, 3) +
           leim_1("IH_LEIM_1", PAIRS, "DPA1_IOREG_DPA22", 70, 0, 0, 2, 3));
  EXPECT_EQ(count_reports_of("loc[DEV_LOCATION_Z] < 4"), 1);
  EXPECT_EQ(count_reports_of("unsupported IO CLK MUX type"), 1);
  EXPECT_EQ(count_reports_of("Bad Index"), 1);
  EXPECT_EQ(count_reports_of("Error in RBA file"), 0);
}

// The TX data groups count transmitter channels: a DPA place's clock select goes to its
// transmitter, whatever number its receiver has.
TEST_F(SorvikIoCramTest, DpaClockSelectsGoToTheTransmitterChannel) {
  SORVIK_RIG rig(48, 60, false, true);
  map_crossed_dpa_blocks(rig.builder->m_addr_map);
  rig.read(clkmux("IH_CLKMUX", "DPA_R4C3_IOREG_DPA1", "HCLKMXIN1", 502, 0, 0, 2, 3) +
           clkmux("IH_CLKMUX", "DPA_R4C3_IOREG_DPA2", "HCLKMXIN2", 504, 0, 0, 2, 3) +
           clkmux("IH_CLKMUX", "DPA_R4C5_IOREG_DPA1", "HCLKMXIN1", 505, 0, 0, 2, 3) +
           leim_1("IH_LEIM_1", PAIRS, "DPA_R4C3_IOREG_DPA1", 501, 0, 0, 2, 3) +
           leim_1("IH_LEIM_1", PAIRS, "DPA_R4C3_IOREG_DPA2", 503, 0, 0, 2, 3));
  expect_clock_selects_on_the_transmitter(*rig.die, "db/fabgen3/fabgen3_sorvik");
}

TEST_F(SorvikIoCramTest, DestinationsOfOtherBlocksAndTheirReports) {
  struct CASE {
    const char* name;
    std::string lines;
    std::vector<std::string> reports;
    std::string log;
  };
  const CASE cases[] = {
      {"TPD, second stage", leim_2("IH_LEIM_2", "MXA0", "TPD_X", 1), {}, ""},
      // Passed to the transceivers, which know no such name and say nothing.
      {"no destination, horizontal",
       leim_1("IH_LEIM_1", PAIRS, "NA", 1) + leim_2("IH_LEIM_2", "MXA0", "NA", 2),
       {},
       ""},
      {"no destination, vertical", leim_1("IV_LEIM_1", PAIRS, "NA", 1), {}, ""},
      {"TPD, first stage", leim_1("IH_LEIM_1", PAIRS, "TPD_X", 1), {}, ""},
      {"unknown, first stage", leim_1("IH_LEIM_1", PAIRS, "XYZ0", 1), {"Unexpected IO output name"}, ""},
      {"unknown, second stage",
       leim_2("IH_LEIM_2", "MXA0", "XYZ0", 1),
       {"Unsupported LEIM destination"},
       "ERROR: Unsupported LEIM destination - XYZ0\n"},
      {"unknown clock-mux destination",
       clkmux("IV_CLKMUX", "XYZ0", "VCLK0", 1),
       {"Unsupported CLK Destination"},
       "ERROR: Unsupported CLK Destination - XYZ0\n"},
      {"a transceiver on a vertical row", leim_2("IV_LEIM_2", "MXA0", "HSSI_X", 1), {"!is_vio"}, ""},
      {"a DLL on a horizontal row", leim_2("IH_LEIM_2", "MXA0", "DLL_X", 1), {"is_vio"}, ""},
      {"the PLL's kind is recorded before its index is tested",
       leim_1("IH_LEIM_1", PAIRS, "LRPLLR6C1PFDEN", 1) + leim_1("IV_LEIM_1", PAIRS, "LRPLLR6C1NRESET", 2),
       {"m_pll_leim_types[pll_index] == FABGEN3_PLL_LEIM_TYPE_VIO"},
       ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove("hssi_interface.txt");
    SORVIK_RIG rig;
    rig.read(c.lines);
    // An unmatched transceiver name is logged there; "NA" is no transceiver's.
    if (std::string(c.name).find("no destination") == 0) {
      EXPECT_FALSE(std::ifstream("hssi_interface.txt").good());
    }
    std::vector<std::string> reports;
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      for (const std::string& expected : c.reports)
        if (r.text == expected) reports.push_back(r.text);
    EXPECT_EQ(reports, c.reports);
    if (!c.log.empty()) {
      EXPECT_NE(CERR.get_captured_text().find(c.log), std::string::npos);
    }
    if (c.reports.empty()) {
      EXPECT_TRUE(reports_but_fill_in().empty()) << ::testing::PrintToString(reports_but_fill_in());
    }
  }
}

TEST_F(SorvikIoCramTest, PllInterconnectLinesReachTheirPll) {
  SORVIK_RIG rig;
  rig.read(leim_1("IH_LEIM_1", PAIRS, "LRPLLR6C1PFDEN", 21) + leim_1("IH_LEIM_1", PAIRS, "LRPLLR9C9PFDEN", 22) +
           leim_2("IH_LEIM_2", "MXA1", "LRPLLR6C1PFDEN", 23));
  EXPECT_EQ(rig.bit(746, -1, 42, 0, 0, 0), 21);
  EXPECT_EQ(rig.bit(746, -1, 42, 0, 1, 1), 23);
  EXPECT_EQ(count_reports_of("pll_index != -1"), 1);
}

TEST_F(SorvikIoCramTest, DestinationsOfSiblingBlocksReachTheirGroups) {
  // The OCT block stands at (0, 3); the configuration block's groups have one instance.
  struct CASE {
    const char* name;
    std::string line;
    int type, index, block;
    unsigned slot, position;
  };
  const CASE cases[] = {
      {"OCT, first stage", leim_1("IV_LEIM_1", PAIRS, "OCT_CLKUSR", 81, 0, 0, 0, 3), 1023, -1, 99, 0, 0},
      {"OCT clear, heterogeneous", leim_1("IV_LEIM_1", PAIRS, "OCTNCLRUSR", 81, 0, 0, 0, 3), 1028, -1, 99, 0, 0},
      {"OCT, second stage", leim_2("IV_LEIM_2", "MXA2", "OCT_SCANIN", 81, 0, 0, 0, 3), 1024, -1, 99, 1, 2},
      {"configuration block", leim_1("IV_LEIM_1", PAIRS, "CTRLBLK_RU_DIN", 81), 557, -1, 13, 0, 0},
      {"PLL input", leim_2("IH_LEIM_2", "MXA1", "LRPLLR6C1SCANCLK", 81), 755, -1, 42, 1, 1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    SORVIK_RIG rig;
    rig.read(c.line);
    EXPECT_EQ(rig.bit(c.type, c.index, c.block, 0, c.slot, c.position), 81);
  }
  // No OCT block at the line's place: reported, nothing written (not OCT 0's bit).
  SORVIK_RIG rig;
  rig.read(leim_1("IV_LEIM_1", PAIRS, "OCT_CLKUSR", 81, 0, 0, 5, 5));
  EXPECT_EQ(count_reports_of("found"), 1);
  EXPECT_NE(rig.bit(1023, -1, 99, 0, 0, 0), 81);
}

TEST_F(SorvikIoCramTest, LogicBlockOnlyRoutesTheLinesAndWritesNothing) {
  SORVIK_RIG rig(48, 60, true);
  const unsigned groups = rig.die->get_num_arch_groups();
  const std::size_t before = mem_get_live_count("FABGEN3");
  EXPECT_FALSE(rig.read(clkmux("IH_CLKMUX", "RHIOREGIO1LCLKIN0", "HCLKMX3", 1, 1, 0) +
                        leim_1("IH_LEIM_1", PAIRS, "HCLKMX3", 2, 1, 0) +
                        leim_1("IV_LEIM_1", PAIRS, "LRPLLR6C1PFDEN", 3) + leim_2("IH_LEIM_2", "MXA0", "DPA1_X3", 4)));
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
  EXPECT_EQ(rig.die->get_num_arch_groups(), groups);
  // The lines are routed: the PLL line names a PLL that this mode never paired (the "$BLOCKS"
  // reader pairs none), and the PLL fill-in still counts the caches of the PLL lines.
  EXPECT_EQ(reports_but_fill_in(), std::vector<std::string>{"pll_index != -1"});
  EXPECT_EQ(count_reports_of("index_cache_map->size() == "
                             "(m_rba_coord_map->get_num_lvds_plls()*NUM_SORVIK_LVDS_PLL_LEIM_SIGNALS)"),
            1);
  // The other fill-ins complete groups this mode never made: they do not run.
  EXPECT_EQ(count_reports_of("aux_hole_count == expected_number_of_aux_mux_holes"), 0);
  EXPECT_NE(CERR.get_captured_text().find("IH/IV_LEIM_2\n"), std::string::npos);
}

TEST_F(SorvikIoCramTest, AFaultyLineGetsTheSameReportInLogicBlockOnlyMode) {
  struct CASE {
    const char* what;
    std::string line;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"clock-mux line to no known node", clkmux("IH_CLKMUX", "FOO0", "HCLKMX3", 1), {"Unsupported CLK Destination"}},
      {"first-stage line to no known node", leim_1("IH_LEIM_1", PAIRS, "FOO0", 2), {"Unexpected IO output name"}},
      {"second-stage line to no known node", leim_2("IV_LEIM_2", "MXA0", "FOO0", 3), {"Unsupported LEIM destination"}},
      {"an IO register name too short",
       leim_1("IH_LEIM_1", PAIRS, "RHIOREGIO", 4),
       {"Unknown LEIM Destination", UNKNOWN_PAD, "io_gid != DEV_ILLEGAL_GLOBAL_ID"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool logic_block_only : {false, true}) {
      SCOPED_TRACE(logic_block_only ? "logic blocks only" : "full die");
      SORVIK_RIG rig(48, 60, logic_block_only);
      rig.read(c.line);
      EXPECT_EQ(reports_but_fill_in(), c.reports);
    }
  }
}

namespace {

// The bundled example's die, with its "$BLOCKS" and "$TABLES" read (the DQS interfaces are
// found through the address map), and its IO interconnect lines ("$CRAM" clock-mux and LEIM
// lines) ready to be routed.
struct EXAMPLE_CRAM {
  FABGEN_DEVICE device;
  std::unique_ptr<FABGEN3_SORVIK_UNIFIED_BUILDER, BUILDER_DELETER> builder;
  DIE_PTR die;
  std::string lines;
  unsigned first_stage = 0;
  unsigned second_stage = 0;
  unsigned clkmux = 0;
  std::unique_ptr<FABGEN_RBA_FILE> file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> parser;

  EXAMPLE_CRAM() {
    std::string error;
    EXPECT_TRUE(fabgen_load_device_text(read_file(std::string(FABGEN_EXAMPLES_DIR) + "/sorvik_small.json"),
                                        "sorvik_small.json", device, error))
        << error;
    builder.reset(MEM_NEW("TEST", "tests/sorvik_io_cram_test", FABGEN3_SORVIK_UNIFIED_BUILDER, &device.basic_info,
                          &device.die_info, &device.pad_info, device.dirt));
    die.reset(builder->build_asmdb(&device.basic_info));
    const std::string text = read_file(std::string(FABGEN_EXAMPLES_DIR) + "/sorvik_small.rba");
    const std::size_t cram_start = text.find("\n$CRAM\n");
    EXPECT_NE(cram_start, std::string::npos);
    if (cram_start == std::string::npos) return;
    FABGEN_RBA_FILE head;
    head.open_text(text.substr(0, cram_start + 1));
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z head_parser(&device.basic_info, &device.die_info, builder->m_int_data_7,
                                                  builder->m_int_data_8, builder->m_int_data_9);
    head_parser.read_section_name(head);
    builder->read_rba_blocks_section(head, &head_parser, die.get());
    builder->read_rba_tables_section(head, &head_parser, die.get());
    std::size_t at = cram_start + 1;
    while (at < text.size() && text.compare(at, 5, "$CFF\n") != 0) {
      const std::size_t end = text.find('\n', at);
      const std::string line = text.substr(at, end - at);
      const std::string kind = line.size() > 9 ? line.substr(3, 6) : "";
      first_stage += kind == "LEIM_1" ? 1 : 0;
      second_stage += kind == "LEIM_2" ? 1 : 0;
      clkmux += kind == "CLKMUX" ? 1 : 0;
      if (kind == "LEIM_1" || kind == "LEIM_2" || kind == "CLKMUX") lines += line + "\n";
      at = end + 1;
    }
  }
  // Routes the lines; the more-lines flag.
  bool read() {
    MSG_INTERNAL_ERROR::clear_reports();
    file = rba_text("$CRAM\n" + lines);
    parser = parser_at_first_line(*file, &device.basic_info, &device.die_info);
    return builder->m_io_builder->read_rba_cram_io_routed(*file, parser.get(), die.get());
  }
};

}  // namespace

TEST_F(SorvikIoCramTest, TheExamplesIoLinesMeetEveryIoRowAndPllCount) {
  EXAMPLE_CRAM example;
  ASSERT_FALSE(example.lines.empty());
  DIE_PTR& die = example.die;
  const unsigned first_stage = example.first_stage;
  // The DQS logic inputs: eight on each row kind, 12 and 8 first-stage lines each.
  const unsigned dqs_first_stage = 8u * 12u + 8u * 8u;
  const unsigned dqs_second_stage = 2u * 8u * 3u;
  EXPECT_FALSE(example.read());
  // The DQS logic's input groups of both row kinds meet their expected holes (48 - 36 and
  // 60 / 2 + 6), and so do its post-amble clock groups, which the DQS pads' input-register
  // clock lines reach.
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
    EXPECT_NE(r.path, "db/fabgen3/fabgen3_sorvik_dqs_logic") << r.text;
  // Every line set its bit: the inputs' triples are distinct, so no two lines share a setting.
  unsigned first_bits = 0;
  unsigned second_bits = 0;
  const int groups[][2] = {{319, 0}, {321, 0}, {321, 1}, {321, 2}, {321, 3}, {321, 4}, {321, 5}, {322, -1}};
  for (int b : {52, 53}) {
    for (const auto& g : groups) {
      ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die.get(), type(g[0]), g[1], block(b));
      ASSERT_NE(group, nullptr);
      for (int v : mux_values(group->get_mux(0, 0))) first_bits += v >= 20000 ? 1 : 0;
      for (int v : mux_values(group->get_mux(0, 1))) second_bits += v >= 20000 ? 1 : 0;
    }
  }
  EXPECT_EQ(first_bits, dqs_first_stage);
  EXPECT_EQ(second_bits, dqs_second_stage);
  EXPECT_LT(dqs_first_stage, first_stage);
  EXPECT_TRUE(reports_but_fill_in().empty()) << ::testing::PrintToString(reports_but_fill_in());

  // The IO cells: six horizontal ones with 12 holes and no missing setting in every group,
  // five vertical ones sharing each group's lines (no hole but the input-register clock's 12)
  // with 12 of 20 settings missing each. The PLL's inputs report nothing.
  const int rows[][2] = {{248, 0},  {248, 1},  {251, -1}, {252, -1}, {257, -1},
                         {256, -1}, {253, -1}, {255, -1}, {254, -1}, {258, -1}};
  auto count_of = [](const std::vector<int>& v, int value) { return std::count(v.begin(), v.end(), value); };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r[0]) + " " + std::to_string(r[1]));
    const ASMDB_ARCH_GROUP_STD* hio = fabgen_find_arch_group_std(die.get(), type(r[0]), r[1], block(4));
    ASSERT_NE(hio, nullptr);
    ASSERT_EQ(hio->get_num_instances(), 6u);
    for (unsigned i = 0; i < 6; ++i) {
      const auto* het = dynamic_cast<const ASMDB_HETEROGENEOUS_ENCODED_MUX*>(hio->get_mux(i, 0));
      ASSERT_NE(het, nullptr);
      EXPECT_EQ(count_of(mux_values(het->get_mapping_mux()), -2), 12) << i;
      EXPECT_EQ(count_of(mux_values(het), -3), 0) << i;
    }
    const ASMDB_ARCH_GROUP_STD* vio = fabgen_find_arch_group_std(die.get(), type(r[0]), r[1], block(5));
    ASSERT_NE(vio, nullptr);
    ASSERT_EQ(vio->get_num_instances(), 5u);
    EXPECT_EQ(count_of(mux_values(vio->get_aux_mux(0)), -2), r[0] == 254 ? 12 : 0);
    for (unsigned i = 0; i < 5; ++i) EXPECT_EQ(count_of(mux_values(vio->get_mux(i, 0)), -3), 12) << i;
  }
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
    EXPECT_NE(r.path, "db/fabgen3/fabgen3_bromix_pll") << r.text;
}

TEST_F(SorvikIoCramTest, TheExamplesIoLinesCompleteEveryFillIn) {
  // Every interface group the fill-in completes has the lines it expects: the IO cells, the
  // LVDS PLL, the SERDES/DPA channel, the configuration block (18 destinations), the clock
  // buffers, both OCT blocks, the transceiver interface LEIMs, the DLL (17 groups) and the DQS
  // logic. Nothing reports and no transceiver name goes to the unmatched-name file.
  EXAMPLE_CRAM example;
  ASSERT_FALSE(example.lines.empty());
  std::remove("hssi_interface.txt");
  EXPECT_FALSE(example.read());
  EXPECT_EQ(report_texts(), std::vector<std::string>());
  EXPECT_FALSE(std::ifstream("hssi_interface.txt").good());

  // A transceiver interface LEIM instance: all sixteen first-stage settings set and all 48
  // LAB lines mapped.
  auto expect_complete = [&](int t, int index, int b, unsigned instance) {
    SCOPED_TRACE(std::to_string(t) + " " + std::to_string(index) + " " + std::to_string(instance));
    const ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(example.die.get(), type(t), index, block(b));
    ASSERT_NE(group, nullptr);
    ASSERT_LT(instance, group->get_num_instances());
    const auto* first = dynamic_cast<const ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(instance, 0));
    ASSERT_NE(first, nullptr);
    const std::vector<int> settings = mux_values(first);
    EXPECT_EQ(settings.size(), 16u);
    EXPECT_EQ(std::count_if(settings.begin(), settings.end(), [](int v) { return v >= 0; }), 16);
    const std::vector<int> map = mux_values(first->get_mapping_mux());
    EXPECT_EQ(map.size(), 48u);
    EXPECT_EQ(std::count_if(map.begin(), map.end(), [](int v) { return v < 0; }), 0);
  };
  // The CMU test-in LEIMs: 104 a row on the rows between the die's edge rows (Y extent 12).
  for (int index = 0; index < 104 * 10; ++index) expect_complete(1360, index, 228, 0);
  EXPECT_EQ(fabgen_find_arch_group_std(example.die.get(), type(1360), 104 * 10, block(228)), nullptr);
  // Named ones: a receive PCS control of each channel, a hard-IP data bit, the transmit data
  // bus of a channel through its sub-groups, the AUX calibration clock, the core-in clock.
  for (unsigned channel = 0; channel < 4; ++channel) expect_complete(1284, -1, 217, channel);
  expect_complete(1446, 63, 227, 0);
  expect_complete(1322, 32, 218, 3);
  expect_complete(1647, -1, 71, 0);
  expect_complete(1342, -1, 78, 0);

  // The example's transceiver lines: sixteen for each named signal and each test-in LEIM.
  std::istringstream in(example.lines);
  std::string line;
  unsigned named = 0;
  unsigned unnamed = 0;
  while (std::getline(in, line)) {
    if (line.compare(0, 10, "IH_LEIM_1 ") != 0) continue;
    named += line.find(" HSSI_") != std::string::npos ? 1 : 0;
    unnamed += line.find(" NA 0") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(unnamed, 16u * 104u * 10u);
  EXPECT_GT(named, 16u * 700u);
  EXPECT_EQ(named % 16u, 0u);
}

// ================================================================ fill-in

TEST_F(SorvikIoCramTest, FillInExpectsHolesFromTheSidesLineCounts) {
  // HIOL 40: every HIO cell's group expects 4 holes; with every cell's input reaching lines 0
  // to 35 no HIO group reports. The VIO cells expect no hole and 12 missing settings.
  SORVIK_RIG rig(40, 60);
  const char* const signals[] = {"NIOD0OUT", "NIOD1OUT", "NACLR", "NSCLR", "NCEOUT", "NCEIN", "NOE", "CLKIN", "CLKOUT"};
  const char* const pads[] = {"IO1L", "IO1L", "IO1L", "IO1L", "IO2R"};
  const unsigned ports[] = {0, 1, 3, 2, 0};
  std::string lines;
  int address = 100;
  for (unsigned p = 0; p < 5; ++p) {
    for (const char* signal : signals) {
      const bool clock = std::string(signal).find("CLK") != std::string::npos;
      const std::string node = "HCLKMX" + std::to_string(p);
      if (clock)
        lines = clkmux("IH_CLKMUX", std::string("RHIOREG") + pads[p] + signal + std::to_string(ports[p]), node,
                       address++, 10 + p, clock && std::string(signal) == "CLKIN" ? 0 : 1) +
                lines;
    }
  }
  for (unsigned p = 0; p < 5; ++p) {
    for (const char* signal : signals) {
      const std::string s(signal);
      const bool clock = s.find("CLK") != std::string::npos;
      for (unsigned t = 0; t < 12; ++t) {
        const std::string pairs = "LAB_" + std::to_string(3 * t) + " MXA0 LAB_" + std::to_string(3 * t + 1) +
                                  " MXA1 LAB_" + std::to_string(3 * t + 2) + " MXA2";
        if (clock)
          lines += leim_1("IH_LEIM_1", pairs, "HCLKMX" + std::to_string(p), address++, 10 + p, s == "CLKIN" ? 0 : 1);
        else
          lines +=
              leim_1("IH_LEIM_1", pairs, std::string("RHIOREG") + pads[p] + s + std::to_string(ports[p]), address++);
      }
    }
  }
  rig.read(lines);
  EXPECT_EQ(count_reports_of("num_hiol_lablines >= 36"), 0);
  const int holes = count_reports_of("aux_hole_count == expected_number_of_aux_mux_holes");
  const int missing = count_reports_of("missing_count == expected_number_of_level0_mux_holes");
  const int rows[][2] = {{248, 0},  {248, 1},  {251, -1}, {252, -1}, {257, -1},
                         {256, -1}, {253, -1}, {255, -1}, {254, -1}, {258, -1}};
  for (const auto& r : rows) {
    for (unsigned i = 0; i < 5; ++i) {
      const std::vector<int> map = rig.map_values(r[0], r[1], 4, i, 0);
      EXPECT_EQ(std::count(map.begin(), map.end(), -2), 4) << r[0] << " " << r[1] << " " << i;
    }
  }
  // Without the lines every HIO cell of the ten groups reports both counts (40 holes, 12
  // missing settings): 50 reports more of each.
  SORVIK_RIG bare(40, 60);
  bare.read(rba_line("SW_M_LEIM_1", 0, 0, 0, 0, 14, "0"));
  EXPECT_EQ(count_reports_of("aux_hole_count == expected_number_of_aux_mux_holes") - holes, 50);
  EXPECT_EQ(count_reports_of("missing_count == expected_number_of_level0_mux_holes") - missing, 50);
}

TEST_F(SorvikIoCramTest, TooFewHorizontalLinesExpectNoHoles) {
  SORVIK_RIG rig(30, 60);
  rig.read(rba_line("SW_M_LEIM_1", 0, 0, 0, 0, 14, "0"));
  EXPECT_EQ(count_reports_of("num_hiol_lablines >= 36"), 1);
}

}  // namespace

TEST_F(SorvikIoCramTest, LinesOfBothStagesThatDifferOnlyInRbaXOrYReachTheDriversRecordedThere) {
  // A clock-mux node of one name recorded at two places, each with a driver of its own; LEIM
  // lines of both stages that differ only in that coordinate (and their address) must reach
  // the driver of their own place.
  struct CASE {
    const char* coordinate;
    int x2, y2;  // the second place; the first is RBA (1, 0)
  };
  for (const CASE& c : {CASE{"RBA X", 2, 0}, CASE{"RBA Y", 1, 1}}) {
    SCOPED_TRACE(c.coordinate);
    SORVIK_RIG rig;
    rig.read(clkmux("IH_CLKMUX", "RHIOREGIO1LCLKIN0", "HCLKMX3", 1, 1, 0) +
             clkmux("IH_CLKMUX", "RHIOREGIO1LCLKOUT1", "HCLKMX3", 2, c.x2, c.y2) +
             leim_1("IH_LEIM_1", PAIRS, "HCLKMX3", 50, 1, 0) + leim_1("IH_LEIM_1", PAIRS, "HCLKMX3", 51, c.x2, c.y2) +
             leim_2("IH_LEIM_2", "MXA2", "HCLKMX3", 53, 1, 0) + leim_2("IH_LEIM_2", "MXA2", "HCLKMX3", 54, c.x2, c.y2));
    EXPECT_EQ(rig.bit(254, -1, 4, 0, 0, 0), 50);  // IO1A0L's input clock
    EXPECT_EQ(rig.bit(258, -1, 4, 1, 0, 0), 51);  // IO1B0L's output clock
    EXPECT_EQ(rig.bit(254, -1, 4, 0, 1, 2), 53);
    EXPECT_EQ(rig.bit(258, -1, 4, 1, 1, 2), 54);
    EXPECT_TRUE(reports_but_fill_in().empty()) << ::testing::PrintToString(reports_but_fill_in());
  }
}

namespace {

// Every position of the die's groups that holds `address`: "type/index/block:instance:slot:position".
std::vector<std::string> positions_of(const ASMDB_DIE& die, int address) {
  std::vector<std::string> out;
  for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die.get_arch_group(g);
    const std::string id = std::to_string(static_cast<int>(group->get_type())) + "/" +
                           std::to_string(group->get_index()) + "/" +
                           std::to_string(static_cast<int>(group->get_block_type())) + ":";
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      for (unsigned i = 0; i < dumb->get_count(); ++i)
        if (dumb->get_bit_value(i) == address) out.push_back(id + std::to_string(i));
      continue;
    }
    ASMDB_ARCH_GROUP_STD* s = group->cast_to_std();
    if (s == nullptr) continue;
    for (unsigned i = 0; i < s->get_num_instances(); ++i)
      for (unsigned slot = 0; slot < s->get_num_mux_slots(); ++slot) {
        const std::vector<int> bits = mux_values(s->get_mux(i, slot));
        for (unsigned p = 0; p < bits.size(); ++p)
          if (bits[p] == address)
            out.push_back(id + std::to_string(i) + ":" + std::to_string(slot) + ":" + std::to_string(p));
      }
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

// Each destination text of the two LEIM stages' tables, and each clock-mux driver text of
// theirs, takes a line of its own on the bundled example's die in both stages, and must reach
// its route's groups: IO cells, clock buffers, the transceivers, DPA channel and pad, DQS
// logic, DLL, configuration block, OCT. The PLL and TPD rows, reached by other tests, are not
// repeated. "type/index/block:instance:slot:position" of every position holding a line's
// address.
TEST_F(SorvikIoCramTest, EveryDestinationAndDriverTextTakesItsRouteInBothStages) {
  struct NODE {
    const char* prefix;  // "IH" or "IV"
    const char* driver;  // the clock-mux node's first driver; the second drives nothing
    int x, y;            // device place of the lines
    std::vector<std::string> clkmux, first, second;
  };
  // One clock-mux node "HCLKMX5" (or "VCLKMX5") at RBA (30 + k, 0) per driver. The second
  // driver, a PLL feedback fast mux, takes nothing in either stage.
  // The clock-mux lines themselves reach the input-register clock's fast mux of a vertical IO
  // cell ("RCLK" sources only; "VCLKMX5" is clock 5, setting 6) and a DPA pad's output clock.
  const NODE nodes[] = {
      {"IH", "DHIOREGIO2LCLKIN0", 9, 9, {}, {"254/-1/4:0:0:0"}, {"254/-1/4:0:1:2"}},
      {"IV", "VIOREGIO4TCLKIN2", 9, 9, {"259/-1/5:0:0:6"}, {"254/-1/5:0:0:0"}, {"254/-1/5:0:1:2"}},
      {"IH", "DQS1R8C19_NPOSTAMBLE", 0, 3, {}, {"319/0/52:0:0:0"}, {"319/0/52:0:1:2"}},
      {"IH",
       "DPA_R8C19_IOREG_DPA1",
       0,
       3,
       {"260/-1/4:5:0:6"},
       {"2013/9/61:0:0:0", "258/-1/4:5:0:0"},
       {"2013/9/61:0:1:2", "258/-1/4:5:1:2"}},
      {"IH", "CTRLBLK_ED_SHIFTNLD", 0, 3, {}, {"539/-1/10:0:0:0"}, {"539/-1/10:0:1:2"}},
      {"IH", "OCT_CLKUSR", 0, 3, {}, {"1023/-1/99:0:0:0"}, {"1023/-1/99:0:1:2"}},
      {"IH", "HSSI_QUADL0_PCS0_RX_COREIN", 1, 0, {}, {"1342/-1/78:0:0:0"}, {"1342/-1/78:0:1:2"}},
      // A PLL feedback name holding "DPA": the DPA route in the first stage (its IO cell; the
      // name is no channel's), none in the second.
      {"IH", "LRPLLPLLR6C1_IOREG_DPA1", 0, 3, {}, {"258/-1/4:5:0:1"}, {}},
  };
  struct DESTINATION {
    const char* prefix;
    const char* name;
    int rba_y, x, y;
    std::vector<std::string> first, second;
  };
  const DESTINATION destinations[] = {
      {"IH", "DHIOREGIO2LNIOD0OUT0", 0, 9, 9, {"248/0/4:0:0:0"}, {"248/0/4:0:1:1"}},
      {"IV", "VIOREGIO4TNIOD0OUT2", 0, 9, 9, {"248/0/5:0:0:0"}, {"248/0/5:0:1:1"}},
      // A horizontal clock buffer also drives the transceivers' CMU test-in LEIM.
      {"IH",
       "HCLKNETWK_ENOUT_G0",
       0,
       0,
       6,
       {"1360/0/228:0:0:0", "2348/0/74:0:0:0"},
       {"1360/0/228:0:1:1", "2348/0/74:0:1:1"}},
      {"IV", "VCLKNETWK_ENOUT_G0", 0, 8, 0, {"2348/2/74:0:0:0"}, {"2348/2/74:0:1:1"}},
      {"IH", "CCLKNETWK_ENOUT_G0", 0, 19, 6, {"2348/4/74:0:0:0"}, {"2348/4/74:0:1:1"}},
      {"IH", "HSSI_QUADL0_PCS0_RX_COREIN", 0, 1, 0, {"1342/-1/78:0:0:1"}, {"1342/-1/78:0:1:1"}},
      {"IH",
       "DPA_R8C19_IOREG_DPA17",
       0,
       0,
       3,
       {"2013/0/61:0:0:0", "253/-1/4:5:0:0"},
       {"2013/0/61:0:1:1", "253/-1/4:5:1:1"}},
      {"IH", "DQS1R8C19_NPOSTAMBLE", 3, 0, 3, {"319/0/52:0:0:1"}, {"319/0/52:0:1:1"}},
      {"IV", "DLL_NDLLRST", 0, 15, 8, {"872/-1/47:0:0:0"}, {"872/-1/47:0:1:1"}},
      {"IH", "CTRLBLK_ED_SHIFTNLD", 0, 0, 3, {"539/-1/10:0:0:1"}, {"539/-1/10:0:1:1"}},
  };
  EXAMPLE_CRAM example;
  std::string& lines = example.lines;
  lines.clear();
  const auto at = [](const char* prefix, const char* kind) { return std::string(prefix) + kind; };
  const auto node_of = [](const char* prefix) { return std::string(prefix) == "IH" ? "HCLKMX5" : "VCLKMX5"; };
  const int num_nodes = static_cast<int>(std::size(nodes));
  const int num_destinations = static_cast<int>(std::size(destinations));
  for (int k = 0; k < num_nodes; ++k) {
    const NODE& n = nodes[k];
    lines += clkmux(at(n.prefix, "_CLKMUX").c_str(), n.driver, node_of(n.prefix), 800 + k, 30 + k, 0, n.x, n.y);
    lines +=
        clkmux(at(n.prefix, "_CLKMUX").c_str(), "LRPLLPLLR6C1FBIN", node_of(n.prefix), 820 + k, 30 + k, 0, n.x, n.y);
  }
  for (int k = 0; k < num_nodes; ++k) {
    const NODE& n = nodes[k];
    // A triple of its own: nodes that reach one IO cell take settings of their own.
    const std::string pairs = "LAB_" + std::to_string(20 + k) + " MXA0 VCC MXA1 VCC MXA2";
    lines += leim_1(at(n.prefix, "_LEIM_1").c_str(), pairs, node_of(n.prefix), 900 + k, 30 + k, 0, n.x, n.y);
  }
  for (int k = 0; k < num_destinations; ++k) {
    const DESTINATION& d = destinations[k];
    lines += leim_1(at(d.prefix, "_LEIM_1").c_str(), "LAB_7 MXA0 LAB_8 MXA1 LAB_9 MXA2", d.name, 950 + k, 0, d.rba_y,
                    d.x, d.y);
  }
  for (int k = 0; k < num_nodes; ++k) {
    const NODE& n = nodes[k];
    lines += leim_2(at(n.prefix, "_LEIM_2").c_str(), "MXA2", node_of(n.prefix), 1000 + k, 30 + k, 0, n.x, n.y);
  }
  for (int k = 0; k < num_destinations; ++k) {
    const DESTINATION& d = destinations[k];
    lines += leim_2(at(d.prefix, "_LEIM_2").c_str(), "MXA1", d.name, 1050 + k, 0, d.rba_y, d.x, d.y);
  }
  EXPECT_FALSE(example.read());
  for (int k = 0; k < num_nodes; ++k) {
    SCOPED_TRACE(nodes[k].driver);
    EXPECT_EQ(positions_of(*example.die, 800 + k), nodes[k].clkmux);
    EXPECT_EQ(positions_of(*example.die, 820 + k), std::vector<std::string>{});
    EXPECT_EQ(positions_of(*example.die, 900 + k), nodes[k].first);
    EXPECT_EQ(positions_of(*example.die, 1000 + k), nodes[k].second);
  }
  for (int k = 0; k < num_destinations; ++k) {
    SCOPED_TRACE(destinations[k].name);
    EXPECT_EQ(positions_of(*example.die, 950 + k), destinations[k].first);
    EXPECT_EQ(positions_of(*example.die, 1050 + k), destinations[k].second);
  }
  // The clock-mux lines of the drivers that are no clock-mux destination.
  EXPECT_EQ(reports_but_fill_in(), std::vector<std::string>(2, "Unsupported CLK Destination"));
}

// One signal of a triple sweep: its destination name, the place of its block's lines, and its
// group and instance as positions_of names them ("type/index/block:instance").
struct TRIPLE_SIGNAL {
  const char* destination;
  int x, y;
  std::string group;
};
// On the example's die, one first-stage line per signal (LAB line r at place 0), then a second
// with a new triple (LAB line r + 20 at place 2), then a second-stage line, each at an address
// of its own (4000, 5000 and 6000 + r) that is looked for among the positions `keep` takes: a
// signal's first triple is setting 0 of its group and the second setting 1, whatever the other
// signals' lines before them, and the second stage sets the place it names.
void sweep_triples(EXAMPLE_CRAM& example, const std::vector<TRIPLE_SIGNAL>& signals,
                   const std::function<bool(const std::string&)>& keep) {
  std::string first, second, stage_2;
  for (int r = 0; r < static_cast<int>(signals.size()); ++r) {
    const TRIPLE_SIGNAL& s = signals[r];
    const std::string n = std::to_string(r);
    first += leim_1("IH_LEIM_1", "LAB_" + n + " MXA0 VCC MXA1 VCC MXA2", s.destination, 4000 + r, 0, 0, s.x, s.y);
    second += leim_1("IH_LEIM_1", "VCC MXA0 VCC MXA1 LAB_" + std::to_string(r + 20) + " MXA2", s.destination, 5000 + r,
                     0, 0, s.x, s.y);
    stage_2 += leim_2("IH_LEIM_2", "MXA" + std::to_string(r % 3), s.destination, 6000 + r, 0, 0, s.x, s.y);
  }
  example.lines = first + second + stage_2;
  EXPECT_FALSE(example.read());
  EXPECT_TRUE(reports_but_fill_in().empty()) << ::testing::PrintToString(reports_but_fill_in());
  const auto kept_positions_of = [&](int address) {
    std::vector<std::string> out;
    for (const std::string& p : positions_of(*example.die, address))
      if (keep(p)) out.push_back(p);
    return out;
  };
  for (int r = 0; r < static_cast<int>(signals.size()); ++r) {
    SCOPED_TRACE(signals[r].destination);
    const std::string& group = signals[r].group;
    EXPECT_EQ(kept_positions_of(4000 + r), std::vector<std::string>{group + ":0:0"});
    EXPECT_EQ(kept_positions_of(5000 + r), std::vector<std::string>{group + ":0:1"});
    EXPECT_EQ(kept_positions_of(6000 + r), std::vector<std::string>{group + ":1:" + std::to_string(r % 3)});
  }
}

// Each OCT interface signal numbers the triples of its first-stage lines with a cache of its
// own, the same for every OCT block, and the clear signal with the cache of its destination
// name: a signal's first triple is setting 0 of its group whatever the other signals' lines
// before it. On the example's die, at its second OCT block (the first is unscanned); each
// line's address is looked for on the whole die.
TEST_F(SorvikIoCramTest, EachOctSignalNumbersItsOwnTriples) {
  struct SIGNAL {
    const char* destination;
    int type;
    bool heterogeneous;
  };
  const SIGNAL signals[] = {{"OCT_CLKUSR", 1023, false},     {"OCTNCLRUSR", 1028, true},
                            {"OCT_SCAN_CLK", 1026, false},   {"OCT_SCAN_SHFTMUX", 1027, false},
                            {"OCT_SCAN_INMUX", 1025, false}, {"OCT_SCANIN", 1024, false}};
  constexpr int OCT = 99;
  constexpr unsigned INSTANCE = 1;  // the OCT block at (19, 6)
  std::vector<TRIPLE_SIGNAL> rows;
  for (const SIGNAL& s : signals)
    rows.push_back(
        {s.destination, 19, 6, std::to_string(s.type) + "/-1/" + std::to_string(OCT) + ":" + std::to_string(INSTANCE)});
  EXAMPLE_CRAM example;
  sweep_triples(example, rows, [](const std::string&) { return true; });
  for (const MSG_REPORT_RECORD& report : MSG_INTERNAL_ERROR::get_reports())
    EXPECT_TRUE(report.path != "db/fabgen3/fabgen3_sorvik_oct" ||
                report.text == "aux_hole_count == expected_number_of_aux_mux_holes" ||
                report.text == "missing_count == expected_number_of_level0_mux_holes")
        << report.text;
  for (int r = 0; r < static_cast<int>(std::size(signals)); ++r) {
    const SIGNAL& s = signals[r];
    SCOPED_TRACE(s.destination);
    const ASMDB_ARCH_GROUP_STD* g = fabgen_find_arch_group_std(example.die.get(), type(s.type), -1, block(OCT));
    ASSERT_NE(g, nullptr);
    const unsigned a = static_cast<unsigned>(r);
    if (s.heterogeneous) {
      // The line maps: slot 0 by the setting that carries the line, slot 1 by its place.
      const auto* stage_0 = dynamic_cast<const ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(INSTANCE, 0));
      const auto* stage_1 = dynamic_cast<const ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(INSTANCE, 1));
      ASSERT_NE(stage_0, nullptr);
      ASSERT_NE(stage_1, nullptr);
      const std::vector<int> map_0 = mux_values(stage_0->get_mapping_mux());
      const std::vector<int> map_1 = mux_values(stage_1->get_mapping_mux());
      ASSERT_GT(map_0.size(), a + 20);
      ASSERT_GT(map_1.size(), a + 20);
      EXPECT_EQ(map_0[a], 1 << 0);
      EXPECT_EQ(map_0[a + 20], 1 << 1);
      EXPECT_EQ(map_1[a], 1 << 0);
      EXPECT_EQ(map_1[a + 20], 1 << 2);
      continue;
    }
    // LAB line r is carried by setting 0 at place 0, LAB line r + 20 by setting 1 at place 2.
    const std::vector<int> aux = mux_values(g->get_aux_mux(0));
    const std::vector<int> selection = mux_values(g->get_selection_mux(0));
    ASSERT_GT(aux.size(), a + 20);
    ASSERT_GT(selection.size(), a + 20);
    EXPECT_EQ(aux[a], 0);
    EXPECT_EQ(selection[a], 0);
    EXPECT_EQ(aux[a + 20], 1);
    EXPECT_EQ(selection[a + 20], 2);
  }
}

// Each clock-buffer interface signal numbers the triples of its first-stage lines with the
// cache of its own kind for its clock buffer or QCLK network: the global buffer's core input,
// enable output and two switch selects at (0, 6), the QCLK network's core input and enable
// output at (0, 5), all of index 0. Each bit must land once among the clock groups (the
// horizontal ones also reach the transceivers' test-in LEIM, checked elsewhere).
TEST_F(SorvikIoCramTest, EachClockBufferSignalNumbersItsOwnTriples) {
  const std::vector<TRIPLE_SIGNAL> signals = {
      {"HCLKNETWK_GCKDRV0", 0, 6, "2345/0/74:0"},          {"HCLKNETWK_ENOUT_G0", 0, 6, "2348/0/74:0"},
      {"HCLKNETWK_SWITCH_0_SELECT0", 0, 6, "2346/0/74:0"}, {"HCLKNETWK_SWITCH_1_SELECT0", 0, 6, "2347/0/74:0"},
      {"HCLKNETWK_QCKDRV0", 0, 5, "2345/0/76:0"},          {"HCLKNETWK_ENOUT_Q0", 0, 5, "2348/0/76:0"},
  };
  EXAMPLE_CRAM example;
  sweep_triples(example, signals, [](const std::string& p) {
    return p.find("/74:") != std::string::npos || p.find("/76:") != std::string::npos;
  });
}
