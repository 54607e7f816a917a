// The GLEVOR IO "$CRAM" reader's transceiver side, on the small transceiver die of
// tests/data/glevor_hssi (interface rows 2 to 27) with 48 LAB lines: "HSSIIN" LEIM lines and
// "IH_HSSI_CLKIN" lines reach the interface groups through the whole reader, and an IO cell of
// the second HIO set at the line's place sends the line to the second LEIM map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_glevor.h"
#include "fabgen3_glevor_hssi.h"
#include "fabgen3_glevor_io.h"
#include "fabgen_unified_base_export.h"
#include "glevor_io_dies.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using S = std::vector<std::string>;
using glevor_io_dies::INTERFACE_FILE;
constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

// A "$CRAM" line at RBA row `row` whose block is at (x, row).
std::string at(const char* prefix, int x, int row, int address, const std::string& rest) {
  return std::string(prefix) + " 0 " + std::to_string(row) + " " + std::to_string(x) + " " + std::to_string(row) +
         " 0 " + std::to_string(address) + " " + rest + "\n";
}

// "type:index:block@instance/slot.setting" of every mux entry that holds the address.
S hits(ASMDB_DIE* die, int address) {
  S out;
  for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_STD* group = die->get_arch_group(g)->cast_to_std();
    if (group == nullptr) continue;
    const std::string key = std::to_string(group->get_type()) + ":" + std::to_string(group->get_index()) + ":" +
                            std::to_string(group->get_block_type()) + "@";
    for (unsigned i = 0; i < group->get_num_instances(); ++i)
      for (unsigned slot = 0; slot < group->get_num_mux_slots(); ++slot) {
        const std::vector<int> values = mux_values(group->get_mux(i, slot));
        for (unsigned b = 0; b < values.size(); ++b)
          if (values[b] == address)
            out.push_back(key + std::to_string(i) + "/" + std::to_string(slot) + "." + std::to_string(b));
      }
  }
  return out;
}

// The reports but the fill-ins' counts (the die's other group instances get no line).
S line_reports() {
  S out;
  for (const std::string& text : report_texts())
    if (text != "aux_hole_count == expected_number_of_aux_mux_holes" &&
        text != "missing_count == expected_number_of_level0_mux_holes")
      out.push_back(text);
  return out;
}

class GlevorIoHssiTest : public QUIET_HOST_TEST, protected glevor_io_dies::TRANSCEIVER_IO_DIE {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    set_up();
  }
  void TearDown() override {
    tear_down();
    QUIET_HOST_TEST::TearDown();
  }
};

TEST_F(GlevorIoHssiTest, HssiinLinesOfBothStagesReachTheirRowsGroupAndTheTestInGroup) {
  const std::string signal = "HSSI_QUADQ1_PCS2_POLINV_RX";
  read(at("IH_LEIM_1", 0, 3, 500, "HSSIIN5 " + signal + " LAB_0 MXA0 LAB_7 MXA1 VCC MXA2 0") +
       at("IH_LEIM_1", 0, 3, 501, "HSSIIN5 " + signal + " LAB_1 MXA0 LAB_2 MXA1 LAB_3 MXA2 0") +
       at("IH_LEIM_2A", 0, 3, 502, "HSSIIN5 " + signal + " MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
       at("IH_LEIM_2B", 0, 3, 503, "HSSIIN5 " + signal + " MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0"));
  // Channel 2 of quad 1, and the test-in group of row 3, LEIM 5 (32 + 5).
  EXPECT_EQ(hits(&m_die, 500), (S{"1294:-1:217@6/0.0", "1360:37:228@0/0.0"}));
  EXPECT_EQ(hits(&m_die, 501), (S{"1294:-1:217@6/0.1", "1360:37:228@0/0.1"}));
  EXPECT_EQ(hits(&m_die, 502), (S{"1294:-1:217@6/1.0", "1360:37:228@0/1.0"}));
  EXPECT_EQ(hits(&m_die, 503), (S{"1294:-1:217@6/1.1", "1360:37:228@0/1.1"}));
  // The interface LEIM maps serve one file: the reader leaves them empty.
  EXPECT_TRUE(hssi().m_hssi_interface_leim_maps[0].m_line_indicies.empty());
  EXPECT_TRUE(hssi().m_hssi_interface_leim_maps[1].m_line_indicies.empty());
  EXPECT_TRUE(hssi().m_hssi_interface_leim_maps[0].m_2_stage_map.empty());
  EXPECT_EQ(line_reports(), S{});
}

// Both stages of a line whose place holds a pad of the second HIO set go to that set's LEIM
// map: the 2B line finds the triples there and writes the second-stage codes without a report.
TEST_F(GlevorIoHssiTest, BothStagesOfALineOfTheSecondHioSetMeetInOneMap) {
  const std::string signal = "HSSI_QUADQ1_PCS2_POLINV_RX";
  read(at("IH_LEIM_1", 0, 4, 600, "HSSIIN0 " + signal + " LAB_0 MXA0 LAB_7 MXA1 VCC MXA2 0") +
       at("IH_LEIM_2A", 0, 4, 601, "HSSIIN0 " + signal + " MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
       at("IH_LEIM_2B", 0, 4, 602, "HSSIIN0 " + signal + " MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0"));
  EXPECT_EQ(hits(&m_die, 600), (S{"1294:-1:217@6/0.0", "1360:64:228@0/0.0"}));
  EXPECT_EQ(hits(&m_die, 602), (S{"1294:-1:217@6/1.1", "1360:64:228@0/1.1"}));
  EXPECT_EQ(line_reports(), S{});
}

TEST_F(GlevorIoHssiTest, ClockInLinesTakeTargetMuxAndSourceInTheirOrder) {
  // First name: the clock mux; second: the target; third: the source.
  read(at("IH_HSSI_CLKIN", 0, 2, 700, "HSSI_CLKMUX5 HSSI_QUADQ0_PCS1_PLD_RX_CLK HSSIIN7 0") +
       at("IH_HSSI_CLKIN", 0, 30, 701, "HSSI_CLKMUX5 HSSI_HIPH0_PLD_CLK IOR2 0"));
  EXPECT_EQ(hits(&m_die, 700), (S{"1283:-1:217@1/2.0", "1360:7:228@0/2.0", "1276:-1:217@1/0.0", "1361:5:228@0/0.0"}));
  EXPECT_EQ(hits(&m_die, 701), (S{"1279:-1:227@0/0.3"})) << "the clock-mux row of an IOR source has no window";
  // The test-in clock mux the "HSSIIN" line reached still has unset inputs: it counts twice.
  EXPECT_EQ(line_reports(), S{"m_hssi_interface_cmu_testin_width == static_cast<DWORD>(testin_fast_mux_not_set + "
                              "m_hssi_clk2leim_map.size())"});
  EXPECT_TRUE(hssi().m_hssi_clk2leim_map.empty()) << "the clock records serve one file";
}

// After the passes the reader runs both fill-ins: a group instance that got every setting over
// 42 LAB lines keeps 6 holes and no missing setting; what no line set is marked.
TEST_F(GlevorIoHssiTest, TheTearDownFillsInTheInterfaceGroups) {
  std::string lines = at("IH_HSSI_CLKIN", 0, 2, 799, "HSSI_CLKMUX3 HSSI_QUADQ0_PCS1_PLD_RX_CLK IOR0 0");
  for (int s = 0; s < 14; ++s)
    lines += at("IH_LEIM_1", 0, 3, 800 + s,
                "HSSIIN5 HSSI_QUADQ1_PCS2_POLINV_RX LAB_" + std::to_string(3 * s) + " MXA0 LAB_" +
                    std::to_string(3 * s + 1) + " MXA1 LAB_" + std::to_string(3 * s + 2) + " MXA2 0");
  read(lines);
  ASMDB_ARCH_GROUP_STD* polinv = fabgen_find_arch_group_std(&m_die, GT(1294), -1, BT(217));
  ASSERT_NE(polinv, nullptr);
  auto* filled = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(polinv->get_mux(6, 0));
  ASSERT_NE(filled, nullptr);
  std::vector<int> settings;
  for (int s = 0; s < 14; ++s) settings.push_back(800 + s);
  EXPECT_EQ(mux_values(filled), settings);
  std::vector<int> codes;
  for (int line = 0; line < 48; ++line) codes.push_back(line < 42 ? 1 << (line / 3) : -2);
  EXPECT_EQ(mux_values(filled->get_mapping_mux()), codes);
  EXPECT_EQ(mux_values(polinv->get_mux(6, 2)), std::vector<int>{-5});
  // An instance no line reached: every setting missing, every line a hole.
  auto* empty = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(polinv->get_mux(0, 0));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(mux_values(empty), std::vector<int>(14, -3));
  EXPECT_EQ(mux_values(empty->get_mapping_mux()), std::vector<int>(48, -2));
  // The test-in clock mux of the clock line: its input 1 (IOR0) kept, the others marked.
  ASMDB_ARCH_GROUP_STD* testin = fabgen_find_arch_group_std(&m_die, GT(1361), 3, BT(228));
  ASSERT_NE(testin, nullptr);
  EXPECT_EQ(mux_values(testin->get_mux(0, 0)), (std::vector<int>{-5, 799, -3, -3, -3, -3, -3}));
  // The filled instance is not among the count reports; the other instances are.
  const S reports = report_texts();
  EXPECT_NE(std::find(reports.begin(), reports.end(), "missing_count == expected_number_of_level0_mux_holes"),
            reports.end());
  EXPECT_NE(std::find(reports.begin(), reports.end(), "aux_hole_count == expected_number_of_aux_mux_holes"),
            reports.end());
}

// A die the interface groups were not built on (the transceiver builder made them on another)
// has no interface line and nothing to fill in: its lines write and report nothing.
TEST_F(GlevorIoHssiTest, ADieWithoutTheInterfaceGroupsTakesItsLinesSilently) {
  ASMDB_DIE other{0, false, 0, 0, 0};
  FABGEN_RBA_FILE file;
  file.open_text("$CRAM\n" + at("IH_HSSI_CLKIN", 0, 2, 950, "HSSI_CLKMUX5 HSSI_QUADQ0_PCS1_PLD_RX_CLK HSSIIN7 0") +
                 at("IH_LEIM_1", 0, 3, 951, "HSSIIN5 HSSI_QUADQ1_PCS2_POLINV_RX LAB_0 MXA0 LAB_7 MXA1 VCC MXA2 0") +
                 at("IH_LEIM_1", 0, 3, 952, "HSSIIN5 HSSI_NOTHING LAB_0 MXA0 LAB_7 MXA1 VCC MXA2 0") + "$DPRIO\n");
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&m_device->basic_info, &m_device->die_info, 0, 0, 0);
  ASSERT_TRUE(parser.read_section_name(file));
  ASSERT_TRUE(parser.read_rba_cram_prefix(file));
  EXPECT_FALSE(m_owner->m_io_builder->read_rba_cram_io(file, &parser, &other));
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(other.get_num_arch_groups(), 0u);
  EXPECT_FALSE(std::ifstream(INTERFACE_FILE).good());
  // The die the groups were built on still gets its interface lines.
  read(at("IH_LEIM_1", 0, 3, 953, "HSSIIN5 HSSI_QUADQ1_PCS2_POLINV_RX LAB_0 MXA0 LAB_7 MXA1 VCC MXA2 0"));
  EXPECT_EQ(hits(&m_die, 953), (S{"1294:-1:217@6/0.0", "1360:37:228@0/0.0"}));
}

}  // namespace
