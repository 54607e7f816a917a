// The OCT readers of the BROMIX IO builder under BROMIX, SORVIK and MOLTA owners take the OCT
// block from the line's X and Y: two lines of one run that differ only in one of them reach the
// blocks found there, on the device of tests/data/bromix_small_blocks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bromix_small_blocks_rig.h"
#include "test_support.h"

using namespace small_blocks_rig;

namespace {

const int OCT = 99;
const int U = -1;

class OctCoordinateTest : public QUIET_HOST_TEST {};

// OCT blocks: 0 at (0, 3), 1 at (19, 5), 2 at (6, 0), 3 at (6, 11), 4 at (0, 0).
TEST_F(OctCoordinateTest, CffLinesThatDifferOnlyInXOrYReachTheBlockMappedThere) {
  // The first line, at (2, 7), is mapped to block 3; the second, at the case's place, to block
  // 0. "ROCTCSR5" is a bit of one group with a bit per block.
  struct CASE {
    const char* coordinate;
    int col, row;
  };
  for (const int family : {48, 40, 7}) {
    for (const CASE& c : {CASE{"X", 5, 7}, CASE{"Y", 2, 4}}) {
      SCOPED_TRACE(std::to_string(family) + " " + c.coordinate);
      FAMILY f(family);
      f.map_position(2, 7, 6, 11);
      f.map_position(static_cast<unsigned>(c.col), static_cast<unsigned>(c.row), 0, 3);
      DIE_PTR die = new_die();
      f.io->build_oct_calibration_archgroups(die.get());
      LINE line(f.device, cram("O_CFFOCT", 2, 7, 500, "ROCTCSR5") + cram("O_CFFOCT", c.col, c.row, 501, "ROCTCSR5"),
                true);
      EXPECT_FALSE(f.io->read_rba_cff_oct(*line.file, line.parser.get(), die.get()));
      EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
      EXPECT_EQ(bits(die.get(), 1019, -1, OCT), (std::vector<int>{501, U, U, 500, U, U}));
    }
  }
}

TEST_F(OctCoordinateTest, InterconnectLinesThatDifferOnlyInXOrYReachTheBlockThere) {
  // "OCT_REGSCAN" lines have a group per block; the first line is at the first place, the
  // second at the other. The handler gets the parser standing on each line in turn.
  struct CASE {
    const char* coordinate;
    int x1, y1, block1;
    int x2, y2, block2;
  };
  for (const int family : {48, 40, 7}) {
    for (const CASE& c : {CASE{"X", 0, 0, 4, 6, 0, 2}, CASE{"Y", 6, 11, 3, 6, 0, 2}}) {
      SCOPED_TRACE(std::to_string(family) + " " + c.coordinate);
      FAMILY f(family);
      DIE_PTR die = new_die();
      f.io->build_oct_calibration_archgroups(die.get());
      FABGEN_MUX_INDEX_CACHE clkusr(3), nclrusr(3), clkenusr(3);
      std::vector<std::unique_ptr<FABGEN_MUX_INDEX_CACHE>> owned;
      std::vector<FABGEN_MUX_INDEX_CACHE*> regscan, enserusr, ser_data;
      for (auto* array : {&regscan, &enserusr, &ser_data}) {
        for (unsigned i = 0; i < 10; ++i) {
          owned.push_back(std::make_unique<FABGEN_MUX_INDEX_CACHE>(3));
          array->push_back(owned.back().get());
        }
      }
      unsigned lines[3] = {4, 0, 6};
      const std::string text = cram("IH_LEIM_1", c.x1, c.y1, 500, "") + cram("IH_LEIM_1", c.x2, c.y2, 501, "");
      LINE line(f.device, text);
      f.io->handle_oct_interface_leim(line.parser.get(), die.get(), "OCT_REGSCAN", 7, lines, 0, &clkusr, &nclrusr,
                                      &clkenusr, regscan.data(), enserusr.data(), ser_data.data());
      ASSERT_TRUE(line.parser->read_rba_cram_prefix(*line.file));
      f.io->handle_oct_interface_leim(line.parser.get(), die.get(), "OCT_REGSCAN", 7, lines, 0, &clkusr, &nclrusr,
                                      &clkenusr, regscan.data(), enserusr.data(), ser_data.data());
      EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
      EXPECT_EQ(mux(die.get(), 1055, c.block1, OCT).at(0), 500);
      EXPECT_EQ(mux(die.get(), 1055, c.block2, OCT).at(0), 501);
    }
  }
}

}  // namespace
