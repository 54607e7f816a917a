// Every signal of the OCT calibration block and of the temperature-sensing diode read through
// the BROMIX IO "$CRAM" reader: each signal numbers the triples of its first-stage lines with
// a cache of its own (one per block for the indexed OCT signals, one per input for the diode's
// offset inputs), so that a signal's first triple is setting 0 of its group whatever the
// other signals' lines before it. One first-stage line per signal, then a second one per
// signal, then a second-stage line per signal; each line's address is its own, and its bit is
// looked for on the whole die.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bromix_io_rig.h"
#include "msg_export.h"
#include "test_support.h"

using namespace bromix_io_rig;

namespace {

class BromixOctRowSweep : public QUIET_HOST_TEST {};

struct SIGNAL_ROW {
  std::string destination;
  int type;
  int index;
};

constexpr int OCT = 99;
constexpr int TSD = 135;

// The lines of the rows at software block (x, y): per row r, a first-stage line at 1000 + r
// with LAB line r at position 0, a second one at 2000 + r with LAB line r + 20 at position 2,
// and a second-stage line at 3000 + r naming node r mod 3. Checks that each bit is set at its
// row's group only and that nothing but the fill-ins' counts was reported.
void sweep(const std::vector<SIGNAL_ROW>& rows, int block_type, int x, int y) {
  READ_RIG rig;
  std::string first, second, stage_2;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::string n = std::to_string(r);
    const std::string tail = " " + rows[r].destination + " 0";
    first +=
        rba_line("IH_LEIM_1", 0, 0, x, y, 1000 + static_cast<int>(r), "0 LAB_" + n + " MXA0 VCC MXA1 VCC MXA2" + tail);
    second += rba_line("IH_LEIM_1", 0, 0, x, y, 2000 + static_cast<int>(r),
                       "0 VCC MXA0 VCC MXA1 LAB_" + std::to_string(r + 20) + " MXA2" + tail);
    stage_2 += rba_line("IH_LEIM_2", 0, 0, x, y, 3000 + static_cast<int>(r), "0 MXA" + std::to_string(r % 3) + tail);
  }
  rig.read(first + second + stage_2);
  // The fill-ins count the lines no test line gives; the blocks that no line reaches (DLL,
  // PLL, configuration block) report their own counts.
  for (const MSG_REPORT_RECORD& report : MSG_INTERNAL_ERROR::get_reports())
    EXPECT_TRUE(report.path == "db/fabgen3/fabgen3_bromix_dll" || report.path == "db/fabgen3/fabgen3_bromix_pll" ||
                report.path == "db/fabgen3/fabgen3_bromix_cb" ||
                report.text == "aux_hole_count == expected_number_of_aux_mux_holes" ||
                report.text == "missing_count == expected_number_of_level0_mux_holes")
        << report.path << ": " << report.text;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const SIGNAL_ROW& row = rows[r];
    SCOPED_TRACE(row.destination);
    const std::string group =
        "STD " + std::to_string(row.type) + " " + std::to_string(row.index) + " " + std::to_string(block_type) + " 0 ";
    const int a = static_cast<int>(r);
    EXPECT_EQ(places_of(*rig.die, 1000 + a), std::vector<std::string>{group + "0 0"});
    EXPECT_EQ(places_of(*rig.die, 2000 + a), std::vector<std::string>{group + "0 1"});
    EXPECT_EQ(places_of(*rig.die, 3000 + a), std::vector<std::string>{group + "1 " + std::to_string(r % 3)});
    // LAB line r is carried by setting 0 at position 0, LAB line r + 20 by setting 1 at position 2.
    const std::vector<int> aux = rig.aux_values(row.type, row.index, block_type);
    const std::vector<int> selection = rig.selection_values(row.type, row.index, block_type);
    ASSERT_GT(aux.size(), r + 20);
    ASSERT_GT(selection.size(), r + 20);
    EXPECT_EQ(aux[r], 0);
    EXPECT_EQ(selection[r], 0);
    EXPECT_EQ(aux[r + 20], 1);
    EXPECT_EQ(selection[r + 20], 2);
  }
}

TEST_F(BromixOctRowSweep, EachOctSignalNumbersItsOwnTriples) {
  // The device's one OCT block stands at (0, 3).
  sweep({{"OCT_CLKUSR", 1023, -1},
         {"OCT_NCLRUSR", 1028, -1},
         {"OCT_CLKENUSR", 1029, -1},
         {"OCT_ENSERUSR", 1054, 0},
         {"OCT_REGSCAN", 1055, 0},
         {"OCT_SER_DATA_FROM_CORE", 1056, 0}},
        OCT, 0, 3);
}

TEST_F(BromixOctRowSweep, EachDiodeSignalNumbersItsOwnTriples) {
  std::vector<SIGNAL_ROW> rows = {{"TSD_CLKUSR", 2389, -1},
                                  {"TSD_NCLRUSR", 2390, -1},
                                  {"TSD_CLKENUSR", 2391, -1},
                                  {"TSD_COMPOUT_TEST", 2402, -1},
                                  {"TSD_FDBK_CTRL_FROMCORE", 2401, -1}};
  for (int i = 0; i < 6; ++i) rows.push_back({"TSD_OFFSETUSR" + std::to_string(i), 2403, i});
  sweep(rows, TSD, 0, 0);
}

}  // namespace
