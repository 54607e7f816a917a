// The BROMIX clocks builder's clock-spine "$CFF" reader takes the clock buffer from the place
// the address map gives the line's X and Y: two lines of one run that differ only in one of
// them reach the buffers of their own places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bromix_class_rig.h"

namespace {

using namespace bromix_class_rig;
using V = std::vector<int>;

constexpr int QCLK = 76;

class BromixClockCffCoordinateTest : public BROMIX_CLASS_RIG {
 protected:
  // A BROMIX die of 21 x 41 with 4 GCLK and 64 QCLK networks. QCLK buffers at (0, 20) z 0-15
  // (networks 0-15), at (7, 0) z 4 (network 40) and at (0, 30) z 0 (network 50). The address
  // map holds the software positions (1, 20) at (0, 20), (7, 20) at (7, 0) and (1, 30) at
  // (0, 30). The bit name's number counts from the smallest z at the place.
  void SetUp() override {
    BROMIX_CLASS_RIG::SetUp();
    set_family(48);
    add_clock_elements(4, 64);
    for (int z = 0; z < 16; ++z) add_clkbuf({710u + z, 0, 20, z, 48, z});
    add_clkbuf({730, 7, 0, 4, 48, 40});
    add_clkbuf({740, 0, 30, 0, 48, 50});
    make_builders();
    map_block(1, 20, 0, 20);
    map_block(7, 20, 7, 0);
    map_block(1, 30, 0, 30);
    new_die();
    clocks()->build_clocks_groups(m_die.get());
    clear_reports();
  }
  static std::string line(int x, int y, int address, const char* rest, const char* prefix = "C_H_CLKMUX") {
    return std::string(prefix) + " 0 0 " + std::to_string(x) + " " + std::to_string(y) + " 0 " +
           std::to_string(address) + " " + rest + "\n";
  }
  // The enable-mode mux of a QCLK buffer.
  V enable_mode(unsigned instance) { return mux_values(std_group(2344, -1, QCLK)->get_mux(instance, 0)); }
};

TEST_F(BromixClockCffCoordinateTest, LinesThatDifferOnlyInXOrYReachTheBufferMappedThere) {
  struct CASE {
    const char* coordinate;
    int x2, y2;
    const char* bit;
    // Instances of the first line, at (1, 20), and the second: networks 0 and 40 or 50, with the
    // family's swapped QCLK ranges (40 is instance 34, 50 instance 60).
    unsigned instance1, instance2;
  };
  const CASE cases[] = {
      {"X", 7, 20, "a b SEL1 CR_QENSEL0", 0, 34},
      {"Y", 1, 30, "a b SEL1 CR_QENSEL0", 0, 60},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.coordinate);
    new_die();
    clocks()->build_clocks_groups(m_die.get());
    stand_on(line(1, 20, 500, c.bit) + line(c.x2, c.y2, 501, c.bit) + line(0, 0, 0, "", "X"), true);
    clear_reports();
    EXPECT_TRUE(clocks()->read_rba_cff_clockspine(*m_file, m_parser.get(), m_die.get()));
    EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
    EXPECT_EQ(enable_mode(c.instance1), (V{-1, 500}));
    EXPECT_EQ(enable_mode(c.instance2), (V{-1, 501}));
  }
}

}  // namespace
