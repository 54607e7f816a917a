// The BROMIX IO builder's build phase: every IO group, default setting and progress line in
// order, the two interconnect shapes and their sizes from the LAB-line counts, the code maps,
// the build-phase markers, the MOLTA-only groups and the checks of the driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bromix_io_rig.h"
#include "test_support.h"

using namespace bromix_io_rig;

namespace {

const std::string DATA = std::string(FABGEN_TEST_DATA_DIR) + "/bromix_io/";
const std::string FEW_LINES = "Too few VIO LAB lines for the DLL and DQS logic interface groups";

class BromixIoGroupsTest : public QUIET_HOST_TEST {};

// A die built by an IO builder; the finders and readers of its groups.
struct BUILT {
  DIE_PTR die{MEM_NEW("TEST", "tests/bromix_io_groups_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u)};

  explicit BUILT(FABGEN3_BROMIX_IO_BUILDER& io) {
    CERR.clear_captured();
    MSG_INTERNAL_ERROR::clear_reports();
    io.build_io_groups(die.get());
  }
  ASMDB_ARCH_GROUP_BASE* group(int t, int index, int b) const {
    return fabgen_find_arch_group_base(die.get(), type(t), index, block(b));
  }
  ASMDB_ARCH_GROUP_STD* std_group(int t, int index, int b) const {
    ASMDB_ARCH_GROUP_BASE* g = group(t, index, b);
    return g != nullptr ? g->cast_to_std() : nullptr;
  }
  std::vector<int> mux(int t, int index, int b, unsigned instance, unsigned slot = 0) const {
    ASMDB_ARCH_GROUP_STD* g = std_group(t, index, b);
    return g != nullptr ? mux_values(g->get_mux(instance, slot)) : std::vector<int>{-99};
  }
  std::vector<int> aux(int t, int index, int b) const {
    ASMDB_ARCH_GROUP_STD* g = std_group(t, index, b);
    return g != nullptr ? mux_values(g->get_aux_mux(0)) : std::vector<int>{-99};
  }
  std::vector<int> bits(int t, int index, int b) const {
    ASMDB_ARCH_GROUP_BASE* g = group(t, index, b);
    ASMDB_ARCH_GROUP_DUMB* dumb = g != nullptr ? g->cast_to_dumb() : nullptr;
    std::vector<int> out;
    for (unsigned i = 0; dumb != nullptr && i < dumb->get_count(); ++i) out.push_back(dumb->get_bit_value(i));
    return dumb != nullptr ? out : std::vector<int>{-99};
  }
  std::set<std::pair<int, int>> keys(int b) const {
    std::set<std::pair<int, int>> out;
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
      const ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(g);
      if (group->get_block_type() == b) out.emplace(group->get_type(), group->get_index());
    }
    return out;
  }
};

unsigned log_lines() {
  const std::string text = CERR.get_captured_text();
  unsigned n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

// ---------------------------------------------------------------- the whole build

// The IO cell and buffer lines of build_groups.txt (type, index, shape, flag, widths, settings
// and default of each group, per block type) were checked line by line against the design's
// group tables, not copied from the builder's rows: where a row differs, the row is at fault.
TEST_F(BromixIoGroupsTest, BuildCreatesTheGroupsDefaultsAndLogLinesInOrder) {
  FAMILY family;
  BUILT built(family.io());
  EXPECT_EQ(CERR.get_captured_text(), read_file(DATA + "build_log.txt"));
  EXPECT_EQ(describe_groups(*built.die), read_file(DATA + "build_groups.txt"));
  // 488 of the IO builder and 64 DQS-logic interface groups (none of them with instances).
  EXPECT_EQ(built.die->get_num_arch_groups(), 552u);
  EXPECT_EQ(built.die->get_default_groups().size(), 57u);
  // The 39 on-chip termination groups (27 of two OCT blocks, 10 of the IO cells, 2 of no
  // OCT logic block) are built without one.
  EXPECT_EQ(log_lines(), 552u - 39u) << "one progress line per group";
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixIoGroupsTest, AnIoBlockTypeWithoutPadsStillGetsEveryGroup) {
  // Only HIO pads: the other three block types get their groups with no instances.
  BARE bare;
  bare.pad({10, "H0", {8, 3}, {}, {{7, "A0"}}});
  auto io = bare.make();
  BUILT built(*io);
  EXPECT_EQ(built.die->get_num_arch_groups(), 465u);
  EXPECT_EQ(built.die->get_default_groups().size(), 57u);
  for (const int b : {5, 59, 60}) {
    for (unsigned g = 0; g < built.die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* group = built.die->get_arch_group(g);
      if (group->get_block_type() != b) continue;
      const unsigned instances = group->cast_to_std() != nullptr ? group->cast_to_std()->get_num_instances()
                                                                 : group->cast_to_dumb()->get_count();
      EXPECT_EQ(instances, 0u) << b << " " << group->get_type();
    }
  }
  EXPECT_EQ(built.bits(232, 0, 4), std::vector<int>{-3});
}

// ---------------------------------------------------------------- interconnect groups

TEST_F(BromixIoGroupsTest, InterconnectShapesAndSizesFromTheLabLineCounts) {
  // The first-stage sizes of the vertical rows follow n = (V - V/2 + 2) / 3: 7 for V = 40 and
  // for V = 41; 1 for V = 4.
  struct CASE {
    unsigned hior;
    unsigned vio;
    unsigned vio_pia_first_stage;
    unsigned vio_inreg_clk_first_stage;
    unsigned vio_outreg_clk_first_stage;
  };
  const CASE cases[] = {{36, 40, 13, 15, 17}, {36, 41, 13, 15, 17}, {20, 4, 7, 9, 11}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.vio);
    FAMILY family;
    fabgen_set_num_associated_lablines("HIOR", c.hior);
    fabgen_set_num_associated_lablines("VIO", c.vio);
    BUILT built(family.io());

    // Vertical rows: the mapped shape, one aux mux and one selection mux of V entries,
    // left unset; a second stage of 3 settings.
    const struct {
      int type;
      int index;
      unsigned first_stage;
    } vio_groups[] = {{248, 0, c.vio_pia_first_stage},        {248, 3, c.vio_pia_first_stage},
                      {257, -1, c.vio_pia_first_stage},       {255, 1, c.vio_pia_first_stage},
                      {252, -1, c.vio_pia_first_stage},       {258, 0, c.vio_outreg_clk_first_stage},
                      {258, 1, c.vio_outreg_clk_first_stage}, {254, -1, c.vio_inreg_clk_first_stage}};
    for (const auto& g : vio_groups) {
      SCOPED_TRACE(g.type);
      ASMDB_ARCH_GROUP_STD* group = built.std_group(g.type, g.index, 5);
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(group->get_num_instances(), 2u);
      const auto* first = dynamic_cast<const ASMDB_MAPPED_SIMPLE_MUX*>(group->get_mux(1, 0));
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(first->get_size(), g.first_stage);
      EXPECT_EQ(first->get_aux_mux(), group->get_aux_mux(0)) << "every cell maps through the group's aux mux";
      EXPECT_EQ(mux_values(group->get_aux_mux(0)), std::vector<int>(c.vio, -1));
      EXPECT_EQ(mux_values(group->get_selection_mux(0)), std::vector<int>(c.vio, -1));
      EXPECT_EQ(group->get_mux(1, 1)->get_kind(), ASMDB_MUX_KIND_SIMPLE);
      EXPECT_EQ(group->get_mux(1, 1)->get_size(), 3u);
    }
    // Horizontal rows and clock pads: the heterogeneous shape, 12 first-stage settings over
    // H lines, the selection line i -> i, 3 second-stage settings over H lines, no aux mux.
    std::vector<int> identity(c.hior);
    for (unsigned i = 0; i < c.hior; ++i) identity[i] = static_cast<int>(i);
    for (const int b : {4, 59, 60})
      for (const auto& key :
           {std::make_pair(248, 2), std::make_pair(256, -1), std::make_pair(258, 1), std::make_pair(254, -1)}) {
        SCOPED_TRACE(std::to_string(b) + " " + std::to_string(key.first));
        ASMDB_ARCH_GROUP_STD* group = built.std_group(key.first, key.second, b);
        ASSERT_NE(group, nullptr);
        const auto* first = dynamic_cast<const ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(0, 0));
        const auto* second = dynamic_cast<const ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(0, 1));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(first->get_size(), 12u);
        EXPECT_EQ(first->get_num_lines(), c.hior);
        EXPECT_EQ(second->get_size(), 3u);
        EXPECT_EQ(second->get_num_lines(), c.hior);
        EXPECT_EQ(mux_values(group->get_selection_mux(0)), identity);
        EXPECT_EQ(group->get_aux_mux(0), nullptr);
      }
    // Only V = 4 leaves no first-stage setting for the DLL and DQS-logic interface groups:
    // the 17 DLL groups get first stages of size 0, which the host reports, and so do the
    // vertical DQS-logic interface groups.
    const std::vector<std::string> reports = report_texts();
    if (c.vio != 4) {
      EXPECT_TRUE(reports.empty());
      continue;
    }
    ASSERT_GT(reports.size(), 18u);
    EXPECT_EQ(reports.front(), FEW_LINES);
    EXPECT_EQ(std::count(reports.begin(), reports.end(), std::string("size > 0")),
              static_cast<std::ptrdiff_t>(reports.size() - 1));
  }
}

TEST_F(BromixIoGroupsTest, SecondStageSizeMattersOnlyForTheMappedShape) {
  BARE bare;
  bare.pad({10, "H0", {8, 3}, {}, {}});
  bare.pad({20, "V0", {8, 1}, {}, {}});
  auto io = bare.make();
  DIE_PTR die(MEM_NEW("TEST", "tests/bromix_io_groups_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  CERR.clear_captured();
  io->build_io_pia_input_mux_archgroups(die.get(), 1, block(4), 6, 4, 5);
  io->build_io_clk_leim_archgroups(die.get(), 1, block(5), 6, 4, 5);
  EXPECT_EQ(log_lines(), 14u);
  auto* hio = fabgen_find_arch_group_std(die.get(), type(251), -1, block(4));
  ASSERT_NE(hio, nullptr);
  EXPECT_EQ(hio->get_mux(0, 1)->get_size(), 3u);
  auto* vio_out = fabgen_find_arch_group_std(die.get(), type(258), 1, block(5));
  auto* vio_in = fabgen_find_arch_group_std(die.get(), type(254), -1, block(5));
  ASSERT_NE(vio_out, nullptr);
  ASSERT_NE(vio_in, nullptr);
  EXPECT_EQ(vio_out->get_mux(0, 0)->get_size(), 6u);
  EXPECT_EQ(vio_in->get_mux(0, 0)->get_size(), 4u);
  EXPECT_EQ(vio_out->get_mux(0, 1)->get_size(), 5u);
  EXPECT_EQ(CERR.get_captured_lines().back(), "MIO_LABLINE_TO_INREG_CLK");
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixIoGroupsTest, InterfaceGroupHasTheMappedShapeOnAnyBlockType) {
  BARE bare;
  auto io = bare.make();
  DIE_PTR die(MEM_NEW("TEST", "tests/bromix_io_groups_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  CERR.clear_captured();
  io->build_interface_leim_archgroup(die.get(), -1, type(1066), block(100), 24, 8, 3);
  io->build_interface_leim_archgroup(die.get(), 2, type(1023), block(4), 36, 12, 3);
  EXPECT_EQ(CERR.get_captured_text(), "") << "no progress line";
  ASSERT_EQ(die->get_num_arch_groups(), 2u);
  const struct {
    int type;
    int index;
    int block_type;
    unsigned lines;
    unsigned first_stage;
  } cases[] = {{1066, -1, 100, 24, 8}, {1023, 2, 4, 36, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    auto* group = fabgen_find_arch_group_std(die.get(), type(c.type), c.index, block(c.block_type));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->get_num_instances(), 1u);
    const auto* first = dynamic_cast<const ASMDB_MAPPED_SIMPLE_MUX*>(group->get_mux(0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_size(), c.first_stage);
    EXPECT_EQ(first->get_aux_mux(), group->get_aux_mux(0));
    EXPECT_EQ(mux_values(group->get_aux_mux(0)), std::vector<int>(c.lines, -1));
    EXPECT_EQ(mux_values(group->get_selection_mux(0)), std::vector<int>(c.lines, -1));
    EXPECT_EQ(group->get_mux(0, 1)->get_kind(), ASMDB_MUX_KIND_SIMPLE);
    EXPECT_EQ(group->get_mux(0, 1)->get_size(), 3u);
  }
}

// ---------------------------------------------------------------- codes and markers

TEST_F(BromixIoGroupsTest, CodeMapsOfTheMappedGroups) {
  FAMILY family;
  BUILT built(family.io());
  struct CASE {
    int type;
    int index;
    int block_type;
    std::vector<int> codes;
  };
  const CASE cases[] = {
      {271, -1, 4, {0, 1, 3}},
      {501, -1, 5, {0, 1, 3}},
      {316, -1, 59, {0, 2, 3}},
      {502, -1, 60, {0, 0, 0, 2, 2, 1, 3}},
      {309, -1, 4, {2, -2, 1, 0}},
      {235, 0, 4, {0, 1, 2, 3, 4}},
      {235, 1, 5, {0, 1, 2, 3, 4}},
      {234, 0, 59, {3, 0, 2, 1, 4}},
      {234, 1, 60, {3, 0, 2, 1, 4}},
      {297, -1, 4, {1, 0, 3, 2}},
      {206, -1, 5, {-2, 0, 1, 2, 3}},
      {293, -1, 4, {0, 3, 2, 1}},
      {294, -1, 4, {0, 1, 2, 3}},
      {295, -1, 60, {0, 1, 2, 3}},
      {230, -1, 4, {9, 18, 27, 63, -2, -2}},
      {228, -1, 5, {3, 2, 1, 0}},
      {227, -1, 60, {3, 2, 1, 0}},
      {231, -1, 59, {0, 5, 10, 15}},
      {303, -1, 60, {0, 5, 9, 13, 6, 10, 14, 7, 11, 15}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.block_type));
    EXPECT_EQ(built.aux(c.type, c.index, c.block_type), c.codes);
  }
}

// The device's pads (instance: pad): HIO 0 items 114, 115 and suffix A0; HIO 1 suffix B0;
// HIO 2 a PLL clock output, suffix B1; VIO 0 a PLL clock output with 115, suffix A1; VIO 1
// suffix A0; the clock pad has suffix B1, the negative clock pad A1.
TEST_F(BromixIoGroupsTest, BuildPhaseMarkers) {
  FAMILY family;
  BUILT built(family.io());
  const int U = -1;
  const std::vector<int> ALL_6(6, -3), ALL_4(4, -3), NONE_6(6, U), NONE_4(4, U);
  struct MUX_CASE {
    const char* what;
    int type;
    int block_type;
    unsigned instance;
    std::vector<int> values;
  };
  const MUX_CASE mux_cases[] = {
      {"IO standard: bit 2 only with 114", 250, 4, 0, {U, U, -5, U}},
      {"IO standard: bits 3 and 2 without 114", 250, 4, 1, {U, U, -5, -3}},
      {"IO standard VIO without 114", 250, 5, 1, {U, U, -5, -3}},
      {"IO standard clock pad", 250, 59, 0, {U, U, -5, U}},
      {"IO standard negative clock pad", 250, 60, 0, {U, U, -5, U}},
      {"VOD: suffix A0", 230, 4, 0, ALL_6},
      {"VOD: suffix B0", 230, 4, 1, NONE_6},
      {"VOD VIO: suffix A1", 230, 5, 0, ALL_6},
      {"VOD VIO: suffix A0", 230, 5, 1, ALL_6},
      {"VOD clock pad: no pass", 230, 59, 0, NONE_6},
      {"pre-emphasis: suffix A0", 231, 4, 0, ALL_4},
      {"pre-emphasis: suffix B1", 231, 4, 2, NONE_4},
      {"pin mode HIO", 502, 4, 0, {U, U}},
      {"pin mode VIO", 502, 5, 1, {U, U}},
      {"pin mode clock pad: bit 1 missing", 502, 59, 0, {U, -3}},
      {"pin mode negative clock pad", 502, 60, 0, {U, -3}},
  };
  for (const MUX_CASE& c : mux_cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(built.mux(c.type, -1, c.block_type, c.instance), c.values);
  }
  struct BIT_CASE {
    const char* what;
    int type;
    int index;
    int block_type;
    std::vector<int> bits;
  };
  const BIT_CASE bit_cases[] = {
      {"differential output HIO: without 115", 232, 0, 4, {U, -3, -3}},
      {"differential output HIO, index 1", 232, 1, 4, {U, -3, -3}},
      {"differential output VIO: unless PLL clock output with 115", 232, 0, 5, {U, -3}},
      {"differential output VIO, index 1", 232, 1, 5, {U, -3}},
      {"differential output clock pad: no pass", 232, 0, 59, {U}},
      {"LVDS termination: suffix B0 or B1", 233, -1, 4, {U, -3, -3}},
      {"LVDS termination clock pad: no pass", 233, -1, 59, {U}},
      {"core PLL select VIO: not a PLL clock output", 150, -1, 5, {U, -3}},
      {"core PLL select HIO", 150, -1, 4, {-3, -3, U}},
      {"pseudo-differential output: no pass", 249, -1, 4, {U, U, U}},
  };
  for (const BIT_CASE& c : bit_cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(built.bits(c.type, c.index, c.block_type), c.bits);
  }
  EXPECT_EQ(built.group(147, -1, 4), nullptr) << "no MOLTA-only group";
  EXPECT_EQ(built.group(232, 0, 60), nullptr);
  EXPECT_EQ(built.group(1064, -1, 5), nullptr);
  EXPECT_EQ(built.group(233, -1, 5), nullptr);
}

TEST_F(BromixIoGroupsTest, PinModeMarkSkipsAPadFiledUnderAnEarlierClassToo) {
  // A clock pad that is an HIO pad too answers the HIO class's index 1: that would name the
  // other clock pad's cell.
  BARE bare;
  bare.pad({10, "H0", {8, 3}, {}, {}});
  bare.pad({30, "C0", {9, 58, 63, 8, 3}, {}, {}});
  bare.pad({31, "C1", {9, 58, 63}, {}, {}});
  auto io = bare.make();
  BUILT built(*io);
  EXPECT_EQ(built.mux(502, -1, 59, 0), (std::vector<int>{-1, -1}));
  EXPECT_EQ(built.mux(502, -1, 59, 1), (std::vector<int>{-1, -3}));
}

// ---------------------------------------------------------------- fast muxes

TEST_F(BromixIoGroupsTest, FastMuxSizesByBlockType) {
  BARE bare;
  auto io = bare.make();
  DIE_PTR die(MEM_NEW("TEST", "tests/bromix_io_groups_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  struct CASE {
    int block_type;
    unsigned settings;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {4, 7, {}},
      {59, 7, {}},
      {60, 7, {}},
      {5, 10, {}},
      {6,
       0,
       {"Unsupported Block Type", "size > 0", "Unsupported Block Type", "size > 0", "Unsupported Block Type",
        "size > 0"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.block_type);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    io->build_io_cell_fast_muxes(die.get(), 2, block(c.block_type));
    EXPECT_EQ(CERR.get_captured_text(), "MIO_INREG_CLK_FAST_MUX\nMIO_OUTREG_CLK_FAST_MUX\nMIO_OUTREG_CLK_FAST_MUX\n");
    for (const auto& key : {std::make_pair(259, -1), std::make_pair(260, 0), std::make_pair(260, 1)}) {
      auto* group = fabgen_find_arch_group_std(die.get(), type(key.first), key.second, block(c.block_type));
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(group->get_num_instances(), 2u);
      EXPECT_EQ(group->get_mux(1, 0)->get_size(), c.settings);
    }
    EXPECT_EQ(report_texts(), c.reports);
  }
  EXPECT_EQ(fabgen_find_arch_group_std(die.get(), type(260), -1, block(4)), nullptr);
}

// ---------------------------------------------------------------- MOLTA

TEST_F(BromixIoGroupsTest, MoltaDevicesGetTheirOwnGroupsInPlace) {
  auto build = [](int family, std::string& description) {
    BARE bare(family, 424);
    bare.pad({10, "H0", {8, 3}, {}, {}});
    bare.pad({20, "V0", {8, 1}, {}, {}});
    bare.pad({30, "C0", {9, 58, 63}, {}, {}});
    bare.pad({31, "N0", {9, 58}, {}, {}});
    auto io = bare.make();
    BUILT built(*io);
    description = describe_groups(*built.die);
    std::pair<unsigned, unsigned> counts(built.die->get_num_arch_groups(),
                                         static_cast<unsigned>(built.die->get_default_groups().size()));
    return std::make_pair(counts, built.keys(4));
  };
  std::string bromix_text, molta_text;
  const auto bromix = build(48, bromix_text);
  const auto molta = build(47, molta_text);
  EXPECT_EQ(bromix.first, std::make_pair(465u, 57u));
  // Thirteen cell configuration groups (five with a default) and one buffer group more per
  // block type.
  EXPECT_EQ(molta.first, std::make_pair(521u, 77u));
  std::set<std::pair<int, int>> extra;
  for (const auto& key : molta.second)
    if (bromix.second.count(key) == 0) extra.insert(key);
  EXPECT_EQ(extra, (std::set<std::pair<int, int>>{{201, -1},
                                                  {202, -1},
                                                  {211, -1},
                                                  {214, -1},
                                                  {215, -1},
                                                  {218, -1},
                                                  {224, -1},
                                                  {207, -1},
                                                  {210, -1},
                                                  {222, -1},
                                                  {223, -1},
                                                  {208, -1},
                                                  {209, -1},
                                                  {147, -1}}));
  for (const auto& key : bromix.second) EXPECT_EQ(molta.second.count(key), 1u) << key.first;

  // In place: the MOLTA-only groups stand between the groups the tables put around them.
  auto position_of = [](const std::string& text, const std::string& line) { return text.find(line); };
  const std::string dc_static = "STD 224 -1 4 1 | encoded 4\n";
  EXPECT_LT(position_of(molta_text, "STD 203 -1 4 1 | encoded 3\n"), position_of(molta_text, dc_static));
  EXPECT_LT(position_of(molta_text, dc_static), position_of(molta_text, "STD 235 0 4 1"));
  const std::string sstl = "DUMB 147 -1 4 1 flag\n";
  EXPECT_LT(position_of(molta_text, "STD 227 -1 4 1"), position_of(molta_text, sstl));
  EXPECT_LT(position_of(molta_text, sstl), position_of(molta_text, "STD 231 -1 4 1"));
  EXPECT_EQ(position_of(bromix_text, sstl), std::string::npos);
}

TEST_F(BromixIoGroupsTest, MoltaOnlyGroupShapesAndDefaults) {
  BARE bare(7, 500);
  bare.pad({10, "H0", {8, 3}, {}, {}});
  auto io = bare.make();
  BUILT built(*io);
  struct CASE {
    int type;
    bool dumb;
    bool flag;
    int default_setting;  // -1: none
  };
  const CASE cases[] = {
      {201, true, false, 0}, {202, true, true, -1}, {211, true, false, 0}, {214, true, true, -1},
      {215, true, false, 0}, {218, true, true, -1}, {207, true, true, 0},  {210, true, true, -1},
      {222, true, true, -1}, {208, true, false, 0}, {147, true, true, -1},
  };
  std::map<const ASMDB_ARCH_GROUP_BASE*, int> defaults;
  for (const ASMDB_DEFAULT_GROUP* d : built.die->get_default_groups()) {
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
    ASSERT_NE(setting, nullptr);
    defaults[setting->get_group()] = setting->get_setting();
  }
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.type);
    ASMDB_ARCH_GROUP_BASE* group = built.group(c.type, -1, 4);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(group->cast_to_dumb(), nullptr);
    EXPECT_EQ(group->cast_to_dumb()->get_flag(), c.flag);
    EXPECT_EQ(defaults.count(group) ? defaults.at(group) : -1, c.default_setting);
  }
  EXPECT_EQ(built.aux(223, -1, 4), (std::vector<int>{-2, 0, 2, 3, 1, -2}));
  EXPECT_EQ(built.mux(224, -1, 4, 0).size(), 4u);
  EXPECT_EQ(built.mux(209, -1, 4, 0).size(), 3u);
  EXPECT_EQ(defaults.count(built.group(223, -1, 4)), 0u);
}

// ---------------------------------------------------------------- the driver's checks

TEST_F(BromixIoGroupsTest, InformationTreeNodesAreLookedUpDownToTheFirstMissingOne) {
  struct CASE {
    const char* what;
    const char* dirt;  // the description's "dirt"
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"all present",
       R"({ "type": 0, "children": [ { "type": 63, "children": [ { "type": 27, "children": [
         { "type": 233, "children": [] } ] } ] } ] })",
       {}},
      {"no temp node",
       R"({ "type": 0, "children": [ { "type": 63, "children": [ { "type": 27, "children": [] } ] } ] })",
       {"temp_dirt != NULL"}},
      {"no constant node",
       R"({ "type": 0, "children": [ { "type": 63, "children": [ { "type": 233, "children": [] } ] } ] })",
       {"constant_dirt != NULL"}},
      {"no device node", R"({ "type": 0, "children": [ { "type": 27, "children": [] } ] })", {"device_dirt != NULL"}},
  };
  const std::string text = read_file(DEVICE_FILE);
  const std::size_t dirt = text.find("\"dirt\"");
  ASSERT_NE(dirt, std::string::npos);
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    FAMILY family(text.substr(0, dirt) + "\"dirt\": " + c.dirt + "\n}\n");
    BUILT built(family.io());
    EXPECT_EQ(report_texts(), c.reports);
    // 488 of the IO builder and 64 DQS-logic interface groups (none of them with instances).
    EXPECT_EQ(built.die->get_num_arch_groups(), 552u);
  }
}

TEST_F(BromixIoGroupsTest, WithoutAFamilyBuilderTheSiblingStepsAreSkipped) {
  // Few VIO lines would leave no first-stage setting for the DLL and DQS-logic groups; with
  // no family builder to build them nothing is said of it.
  fabgen_set_num_associated_lablines("VIO", 4);
  BARE bare;
  bare.pad({10, "H0", {8, 3}, {}, {}});
  bare.root.add_child(new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(63)));
  STUB_OWNER stub;
  for (FABGEN_UNIFIED_BUILDER* owner :
       {static_cast<FABGEN_UNIFIED_BUILDER*>(&stub), static_cast<FABGEN_UNIFIED_BUILDER*>(nullptr)}) {
    auto io = bare.make(&bare.root, owner);
    BUILT built(*io);
    EXPECT_EQ(report_texts(), (std::vector<std::string>{"constant_dirt != NULL", "Unified Builder Missing"}));
    EXPECT_EQ(built.die->get_num_arch_groups(), 465u);
  }
  // No tree at all: the first lookup fails and nothing below it is sought.
  auto io = bare.make(nullptr, &stub);
  BUILT built(*io);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"device_dirt != NULL", "Unified Builder Missing"}));
}

}  // namespace

namespace {

// ---------------------------------------------------------------- the small device end to end

// The bundled BROMIX example holds this device's pads, pad sites, OCT blocks and tree nodes
// among its other blocks.
TEST_F(BromixIoGroupsTest, TheExampleBuildsAndReadsWithoutAReport) {
  MSG_INTERNAL_ERROR::clear_reports();
  FAMILY family(read_file(std::string(FABGEN_EXAMPLES_DIR) + "/bromix_small.json"));
  DIE_PTR die(family.builder->build_asmdb(&family.device.basic_info));
  ASSERT_NE(die, nullptr);
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(std::string(FABGEN_EXAMPLES_DIR) + "/bromix_small.rba"));
  family.builder->read_rba(file, die.get());
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  // The IO groups are there, with one instance per pad of their class.
  const struct {
    int type;
    int index;
    int block_type;
    unsigned instances;
  } groups[] = {{248, 0, 4, 3}, {248, 0, 5, 3}, {254, -1, 59, 1}, {502, -1, 60, 1}, {259, -1, 5, 3}};
  for (const auto& g : groups) {
    auto* group = fabgen_find_arch_group_std(die.get(), type(g.type), g.index, block(g.block_type));
    ASSERT_NE(group, nullptr) << g.type;
    EXPECT_EQ(group->get_num_instances(), g.instances) << g.type;
  }
  EXPECT_EQ(family.io().m_num_octs, 2u);
  EXPECT_EQ(family.io().m_padname_gid_map.at("P0B1L"), 5020u);
  EXPECT_EQ(family.io().m_padname_gid_map.at("P0B0L"), 5021u);
}

}  // namespace
