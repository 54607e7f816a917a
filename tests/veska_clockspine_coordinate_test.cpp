// The VESKA clocks builder's clock-spine $CRAM reader takes the clock-mux location or the PLL
// from the line's X and Y: two lines of one run that differ only in one of them reach the
// instances of their own places.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fabgen3_veska.h"
#include "fabgen3_veska_clocks.h"
#include "fabgen3_veska_leim_map.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

constexpr DEV_ELEMENT_ENUM CLKBUF_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(511);
constexpr DEV_ELEMENT_ENUM IO_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(163);
constexpr DEV_ELEMENT_ENUM PLL_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(50);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE CLKBUF_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(74);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE PLL_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(42);
const char* const PATH = "tests/veska_clockspine_coordinate_test";

// A 21 x 21 die: four kind-50 clock buffers on the left and four on the right edge, four
// kind-51 on the top and four on the bottom, numbered as the clock-mux index of their edge
// position (left 0-3, right 4-7, top 8-11, bottom 12-15); LVDS PLL 0 at corner 1 (0, 1) and
// PLL 1 at corner 2 (20, 19), with a two-bit feedback select group.
class VeskaClockSpineCoordinateTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 21);
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, 21);
    m_device->basic_info.add_element(CLKBUF_ELEMENT);
    m_device->basic_info.add_element(IO_ELEMENT);
    m_device->basic_info.add_element(PLL_ELEMENT);
    for (int k = 0; k < 4; ++k) {
      add_buffer(7000u + k, 0, 2 + k, 50, k);
      add_buffer(7010u + k, 20, 2 + k, 50, 4 + k);
      add_buffer(7020u + k, 2 + k, 20, 51, 8 + k);
      add_buffer(7030u + k, 2 + k, 0, 51, 12 + k);
    }
    ASSERT_TRUE(m_device->die_info.add_instance(PLL_ELEMENT, {900, 0, 1, 0, {{0, 31}}, {}}));
    ASSERT_TRUE(m_device->die_info.add_instance(PLL_ELEMENT, {901, 20, 19, 0, {{0, 31}}, {}}));
    m_coord_map.reset(
        MEM_NEW("TEST", PATH, FABGEN3_VESKA_RBA_COORD_MAP, &m_device->basic_info, &m_device->die_info, m_device->dirt));
    m_builder.reset(MEM_NEW("TEST", PATH, FABGEN3_VESKA_CLOCKS_BUILDER, &m_device->basic_info, &m_device->die_info,
                            m_device->dirt, nullptr, m_coord_map.get()));
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    m_builder->build_clocks_groups(m_die.get());
    auto* fb =
        MEM_NEW("TEST", PATH, ASMDB_ARCH_GROUP_STD, static_cast<ASMDB_ARCH_GROUP_TYPE>(739), 2u, 1u, -1, PLL_BLOCK);
    auto* mux = MEM_NEW("TEST", PATH, ASMDB_ENCODED_MUX, 2u);
    fb->add_mux(mux, 0);
    mem_delete_object(mux);
    m_die->add_arch_group(fb);
    MSG_INTERNAL_ERROR::clear_reports();
  }
  void TearDown() override {
    m_die.reset();
    m_builder.reset();
    m_coord_map.reset();
    QUIET_HOST_TEST::TearDown();
  }
  void add_buffer(unsigned gid, int x, int y, int kind, int index) {
    ASSERT_TRUE(m_device->die_info.add_instance(CLKBUF_ELEMENT, {gid, x, y, 0, {{0, kind}, {5, index}}, {}}));
  }
  void read(const std::string& lines) {
    m_file = rba_text("$CRAM\n" + lines + "$CFF\n");
    m_parser = parser_at_first_line(*m_file, &m_device->basic_info, &m_device->die_info);
    EXPECT_FALSE(m_builder->read_rba_cram_clockspine(*m_file, m_parser.get(), m_die.get()));
  }
  // Entry `position` of mux `slot` of an instance of an STD group.
  int entry(int type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block, unsigned instance, unsigned slot,
            unsigned position) {
    ASMDB_ARCH_GROUP_STD* g =
        fabgen_find_arch_group_std(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, block);
    if (g == nullptr || g->get_mux(instance, slot) == nullptr) return -99;
    return mux_values(g->get_mux(instance, slot)).at(position);
  }
  // Bit `i` of a DUMB group.
  int bit(int type, int index, unsigned i) {
    ASMDB_ARCH_GROUP_DUMB* g =
        fabgen_find_arch_group_dumb(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, CLKBUF_BLOCK);
    return g != nullptr ? g->get_bit_value(i) : -99;
  }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  OBJECT_PTR<FABGEN3_VESKA_RBA_COORD_MAP> m_coord_map;
  OBJECT_PTR<FABGEN3_VESKA_CLOCKS_BUILDER> m_builder;
  DIE_PTR m_die;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

TEST_F(VeskaClockSpineCoordinateTest, FeedbackPowerDownLinesThatDifferOnlyInXReachTheirEdgesPll) {
  // (0, 9) is on the left edge, whose corner PLL is 0; (20, 9) on the right, PLL 1.
  read(cram("C_FB_PWRDN", 0, 9, 500, "F") + cram("C_FB_PWRDN", 20, 9, 501, "F"));
  EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
  EXPECT_EQ(entry(739, -1, PLL_BLOCK, 0, 0, 0), 500);
  EXPECT_EQ(entry(739, -1, PLL_BLOCK, 1, 0, 0), 501);
}

TEST_F(VeskaClockSpineCoordinateTest, LinesThatDifferOnlyInYReachTheClockMuxOfTheirEdge) {
  // (7, 20) is on the top edge, whose clock muxes start at 8; (7, 0) on the bottom, at 12. The
  // bit name gives the clock mux of the edge: 2 for "DLY13", 3 for "RPSTAMBLE3".
  read(cram("C_GCLK_MUX", 7, 20, 502, "RPSTAMBLE3") + cram("C_GCLK_MUX", 7, 0, 503, "RPSTAMBLE3") +
       cram("C_DQS_DELAY", 7, 20, 500, "DLY13") + cram("C_DQS_DELAY", 7, 0, 501, "DLY13"));
  EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
  EXPECT_EQ(entry(2330, -1, CLKBUF_BLOCK, 10, 0, 3), 500);
  EXPECT_EQ(entry(2330, -1, CLKBUF_BLOCK, 14, 0, 3), 501);
  EXPECT_EQ(bit(2339, -1, 11), 502);
  EXPECT_EQ(bit(2339, -1, 15), 503);
}

TEST_F(VeskaClockSpineCoordinateTest, LinesThatDifferOnlyInXReachTheClockMuxOfTheirEdge) {
  // (0, 7) is on the left edge, whose clock muxes start at 0; (20, 7) on the right, at 4.
  read(cram("C_GCLK_MUX", 0, 7, 500, "RTSTENOUT0") + cram("C_GCLK_MUX", 20, 7, 501, "RTSTENOUT0"));
  EXPECT_TRUE(report_texts().empty()) << testing::PrintToString(report_texts());
  EXPECT_EQ(entry(2320, -1, CLKBUF_BLOCK, 0, 0, 0), 500);
  EXPECT_EQ(entry(2320, -1, CLKBUF_BLOCK, 4, 0, 0), 501);
}

}  // namespace
