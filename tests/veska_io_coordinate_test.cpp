// The VESKA IO builder's $CRAM reader takes the IO cell from the line's X and Y: two lines of
// one run that differ only in one of them reach the cells found there, on the device of
// veska_io_rig.h.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_support.h"
#include "veska_io_rig.h"

using namespace veska_io_rig;

namespace {

const int U = -1;

class VeskaIoCoordinateTest : public QUIET_HOST_TEST {};

std::string leim_1(int x, int y, int address) {
  return line("IH_LEIM_1", x, y, address, "CE_OUT0 NONE LAB_LINE5 NODE0 VCC NODE1 LAB_LINE9 NODE2 5");
}

TEST_F(VeskaIoCoordinateTest, LinesThatDifferOnlyInXOrYReachTheCellOfTheirPlace) {
  // HIO cells at (0,3) hold pads 100 (pin 0) and 101 (pin 1), at (9,3) pad 102 (pin 2); VIO
  // cells at (4,9) pads 200 and 201 (pins 0, 1), at (4,0) pads 202 and 203 (pins 2, 3). A VIO
  // line names the cells one column left of its X. The first line has address 900, the
  // second 901.
  struct CASE {
    const char* what;
    std::string lines;
    std::function<std::vector<int>(IO_RIG&)> written;
    std::vector<int> expected;  // by instance: the pin of the cell's pad
    unsigned writes = 1;        // of each address (a clock-enable line feeds two groups)
  };
  const CASE cases[] = {
      {"X, IRH_DCD_CFG: pad 100, then pad 102",
       line("IRH_DCD_CFG", 0, 3, 900, "IO_CFG1 0") + line("IRH_DCD_CFG", 9, 3, 901, "IO_CFG1 0"),
       [](IO_RIG& rig) { return rig.bits(273, -1, 4); },
       {900, U, 901}},
      {"X, IH_DCD_MUX: pad 100, then pad 102",
       line("IH_DCD_MUX", 0, 3, 900, "CLKIN GCLK7 0") + line("IH_DCD_MUX", 9, 3, 901, "CLKIN GCLK7 0"),
       [](IO_RIG& rig) {
         std::vector<int> first;
         for (unsigned i = 0; i < 3; ++i) first.push_back(rig.mux(259, -1, 4, i, 0).at(0));
         return first;
       },
       {900, U, 901}},
      {"X, IH_LEIM_1: pad 100, then pad 102",
       leim_1(0, 3, 900) + leim_1(9, 3, 901),
       [](IO_RIG& rig) {
         std::vector<int> first;
         for (unsigned i = 0; i < 3; ++i) first.push_back(rig.mux(257, -1, 4, i, 0).at(0));
         return first;
       },
       {900, U, 901},
       2},
      {"Y, IRV_DCD_CFG: pad 201, then pad 203",
       line("IRV_DCD_CFG", 5, 9, 900, "IO_CFG24 1") + line("IRV_DCD_CFG", 5, 0, 901, "IO_CFG24 1"),
       [](IO_RIG& rig) { return rig.bits(314, -1, 5); },
       {U, 900, U, 901}},
      {"Y, IV_DCD_MUX: pad 201, then pad 203",
       line("IV_DCD_MUX", 5, 9, 900, "CLKIN PCLK0 1") + line("IV_DCD_MUX", 5, 0, 901, "CLKIN PCLK0 1"),
       [](IO_RIG& rig) {
         std::vector<int> second;
         for (unsigned i = 0; i < 4; ++i) second.push_back(rig.mux(259, -1, 5, i, 0).at(1));
         return second;
       },
       {U, 900, U, 901}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    auto rig = make_rig();
    read_cram(*rig, c.lines);
    EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
    EXPECT_EQ(c.written(*rig), c.expected);
    EXPECT_EQ(rig->count_value(900), c.writes);
    EXPECT_EQ(rig->count_value(901), c.writes);
  }
}

}  // namespace
