// The VESKA IO builder's OCT calibration "$CFF" lines take the OCT block from the line's X and
// Y (the Z from the name): two lines of one run that differ only in X or Y reach the blocks
// there. A die of its own: the blocks of veska_io_rig.h differ in two coordinates at least.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "test_support.h"
#include "veska_io_rig.h"

using namespace veska_io_rig;

namespace {

const int U = -1;

class VeskaOctCoordinateTest : public QUIET_HOST_TEST {};

// A 10 x 10 VESKA die with four OCT blocks of Z 2 (plain names), index: place: 0 (0,3),
// 1 (9,3), 2 (0,6), 3 (9,6); no pads or IO cells.
struct OCT_RIG {
  DEV_BASIC_INFO basic;
  DEV_STANDIN_DIE_INFO die_info;
  DEV_PAD_INFO pads;
  ASMDB_DIRT_INNER root{static_cast<ASMDB_DIRT_TYPE>(0)};
  std::unique_ptr<FABGEN3_VESKA_UNIFIED_BUILDER> owner;
  ASMDB_DIE die{0, false, 0, 0, 0};

  OCT_RIG() {
    basic.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(12));
    basic.set_device_enum(static_cast<DEV_DEVICE_ENUM>(96));
    basic.set_location_extent(DEV_LOCATION_X, 10);
    basic.set_location_extent(DEV_LOCATION_Y, 10);
    basic.add_element(element(602));
    basic.add_element(element(548));
    const int places[][2] = {{0, 3}, {9, 3}, {0, 6}, {9, 6}};
    unsigned gid = 5480;
    for (const auto& p : places) die_info.add_instance(element(548), {gid++, p[0], p[1], 2, {}, {}});
    owner = std::make_unique<FABGEN3_VESKA_UNIFIED_BUILDER>(&basic, &die_info, &pads, &root);
    owner->m_io_builder->build_io_groups(&die);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  std::vector<int> bits(int t) {
    ASMDB_ARCH_GROUP_DUMB* g = fabgen_find_arch_group_dumb(&die, type(t), -1, block(99));
    if (g == nullptr) return {-99};
    std::vector<int> out;
    for (unsigned i = 0; i < g->get_count(); ++i) out.push_back(g->get_bit_value(i));
    return out;
  }
};

TEST_F(VeskaOctCoordinateTest, CffLinesThatDifferOnlyInXOrYReachTheBlockThere) {
  struct CASE {
    const char* coordinate;
    int x2, y2;
    std::vector<int> expected;  // "RPWRDN": a bit per block
  };
  const CASE cases[] = {
      {"X", 9, 3, {500, 501, U, U}},
      {"Y", 0, 6, {500, U, 501, U}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.coordinate);
    OCT_RIG rig;
    FABGEN_RBA_FILE file;
    file.open_text("$CFF\n" + line("OCT_CFF", 0, 3, 500, "x OCT RPWRDN") +
                   line("OCT_CFF", c.x2, c.y2, 501, "x OCT RPWRDN") + "$DPRIO\n");
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&rig.basic, &rig.die_info, 0, 0, 0);
    ASSERT_TRUE(parser.read_section_name(file));
    ASSERT_TRUE(parser.read_rba_cff_prefix(file));
    rig.owner->m_io_builder->read_rba_cff_io(file, &parser, &rig.die);
    EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
    EXPECT_EQ(rig.bits(1014), c.expected);
  }
}

}  // namespace
