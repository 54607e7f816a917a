// The GLEVOR transceiver lines of the bundled example (examples/glevor_small.{json,rba}) with a
// number the file refuses: a "$DPRIO" "QUAD" line whose channel is no number, or one past 32
// bits, writes nothing (the file's 0 would be channel 0's bit), neither on its first take nor on
// the second take of a bit the transmitter and the receiver share; the die is the example's
// without the line and the file's report is the line's only one.
#include <gtest/gtest.h>

#include <cstdio>

#include "refused_number_lines.h"
#include "test_support.h"

namespace {

class GlevorHssiRefusedNumbersTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::remove("hssi_interface.txt");
  }
  void TearDown() override {
    std::remove("hssi_interface.txt");
    QUIET_HOST_TEST::TearDown();
  }
};

// "QUAD ADDRESS CHANNEL NAME": the channel is token 2. The lines: a name no translation row
// lists, the two-take "RPOWDNT", a receive bit and a row that sets its bit on the quad's
// channels.
TEST_F(GlevorHssiRefusedNumbersTest, AQuadLineWithARefusedChannelWritesNothing) {
  const refused_numbers::REFUSED_LINE lines[] = {
      {"QUAD 60100 ", 2},
      {"QUAD 61120 ", 2},
      {"QUAD 61121 ", 2},
      {"QUAD 61122 ", 2},
  };
  refused_numbers::expect_refused_lines_write_nothing("glevor_small", lines);
}

}  // namespace
