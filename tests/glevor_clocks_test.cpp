// The GLEVOR clock builder: the census of the clock buffers and the layout of the clock-mux
// index space (small and large dies), the list of clock-buffer gids and its trace, the clock
// groups, the clock-mux blocks and indices of RBA lines, the clock-spine "$CRAM" reader and
// the clock-buffer input handlers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fabgen3_glevor.h"
#include "fabgen3_glevor_clocks.h"
#include "fabgen3_veska_leim_map.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

constexpr DEV_ELEMENT_ENUM CLKBUF_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(511);
constexpr DEV_ELEMENT_ENUM IO_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(163);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE CLKBUF_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(74);
constexpr unsigned NONE = 0xFFFFFFFFu;
const char* const ILLEGAL = "illegal clkmux location.";
const char* const OUT_OF_SYNC = "m_lower_left_col out of sunc. the blk_list file migth have changed";
const char* const CLOCKS_PATH = "db/fabgen3/fabgen3_glevor_clocks";

using S = std::vector<std::string>;

struct CLKBUF {
  unsigned gid;
  int x, y;
  int kind;   // physical implementation; -1: missing
  int index;  // clock-network index; -1: missing
};

class GlevorClocksTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    new_device(300);
  }
  void TearDown() override {
    m_builder.reset();
    m_die.reset();
    QUIET_HOST_TEST::TearDown();
  }
  // A 60 x 60 die of the device number with the clock-buffer and IO elements described.
  void new_device(int device, bool with_io = true) {
    m_builder.reset();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(41));
    m_device->basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(device));
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 60);  // max X 59
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, 60);  // max Y 59
    m_device->basic_info.add_element(CLKBUF_ELEMENT);
    if (with_io) m_device->basic_info.add_element(IO_ELEMENT);
  }
  void add(const CLKBUF& b) {
    DEV_STANDIN_DIE_INFO::INSTANCE inst{b.gid, b.x, b.y, 0, {}, {}};
    if (b.kind >= 0) inst.ints[0] = b.kind;
    if (b.index >= 0) inst.ints[5] = b.index;
    ASSERT_TRUE(m_device->die_info.add_instance(CLKBUF_ELEMENT, inst));
  }
  // c50 kind-50 buffers on the right edge, c51 kind-51 on the bottom edge, c47 kind-47;
  // clock-network indices 0, 1, ... in that order.
  void add_counts(unsigned c50, unsigned c51, unsigned c47) {
    unsigned gid = 7000;
    int index = 0;
    for (unsigned i = 0; i < c50; ++i) add({gid++, 59, 1 + static_cast<int>(i), 50, index++});
    for (unsigned i = 0; i < c51; ++i) add({gid++, 1 + static_cast<int>(i), 0, 51, index++});
    for (unsigned i = 0; i < c47; ++i) add({gid++, 59, 1, 47, index++});
  }
  FABGEN3_GLEVOR_CLOCKS_BUILDER& make_builder(FABGEN3_GLEVOR_RBA_COORD_MAP* coord_map = nullptr) {
    m_builder.reset(MEM_NEW("TEST", "tests/glevor_clocks_test", FABGEN3_GLEVOR_CLOCKS_BUILDER, &m_device->basic_info,
                            &m_device->die_info, m_device->dirt, nullptr, coord_map));
    return *m_builder;
  }
  void build() {
    m_die.reset(MEM_NEW("TEST", "tests/glevor_clocks_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    m_builder->build_clocks_groups(m_die.get());
  }
  // Makes the parser hold one "$CRAM" line at (x, y) with the bit address.
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* line(int x, int y, int address = 0) {
    m_file = rba_text("$CRAM\n" + cram("IH_LEIM_1", x, y, address, "") + "$CFF\n");
    m_parser = parser_at_first_line(*m_file, &m_device->basic_info, &m_device->die_info);
    return m_parser.get();
  }
  bool read(const std::string& lines) {
    m_file = rba_text("$CRAM\n" + lines + "$CFF\n");
    m_parser = parser_at_first_line(*m_file, &m_device->basic_info, &m_device->die_info);
    return m_builder->read_rba_cram_clockspine(*m_file, m_parser.get(), m_die.get());
  }
  ASMDB_ARCH_GROUP_STD* std_group(int type, int index) {
    return fabgen_find_arch_group_std(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, CLKBUF_BLOCK);
  }
  ASMDB_ARCH_GROUP_DUMB* dumb_group(int type, int index) {
    return fabgen_find_arch_group_dumb(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, CLKBUF_BLOCK);
  }
  // Indices of the die's groups of the type, in order.
  std::vector<int> indices_of(int type) {
    std::vector<int> out;
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g)
      if (m_die->get_arch_group(g)->get_type() == type) out.push_back(m_die->get_arch_group(g)->get_index());
    return out;
  }
  // Every position of the die's block-74 groups that holds a value other than -1, as
  // "type/index/instance/slot/position=value" (selection muxes as slot "s"), the fixed
  // enable-and-invert codes and selection entries left out.
  S written() {
    S out;
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* base = m_die->get_arch_group(g);
      const std::string key = std::to_string(base->get_type()) + "/" + std::to_string(base->get_index()) + "/";
      if (ASMDB_ARCH_GROUP_DUMB* d = base->cast_to_dumb()) {
        for (unsigned i = 0; i < d->get_count(); ++i)
          if (d->get_bit_value(i) != -1)
            out.push_back(key + std::to_string(i) + "=" + std::to_string(d->get_bit_value(i)));
        continue;
      }
      ASMDB_ARCH_GROUP_STD* s = base->cast_to_std();
      if (s == nullptr) continue;
      auto add_mux = [&](const ASMDB_MUX* m, const std::string& where) {
        if (m == nullptr) return;
        for (unsigned p = 0; p < m->get_size(); ++p)
          if (m->get_values()[p] != -1)
            out.push_back(key + where + "/" + std::to_string(p) + "=" + std::to_string(m->get_values()[p]));
      };
      for (unsigned slot = 0; slot < s->get_num_mux_slots(); ++slot) {
        for (unsigned i = 0; i < s->get_num_instances(); ++i)
          add_mux(s->get_mux(i, slot), std::to_string(i) + "/" + std::to_string(slot));
        if (base->get_type() != 2320) add_mux(s->get_aux_mux(slot), "a" + std::to_string(slot));
        if (slot == 0) add_mux(s->get_selection_mux(slot), "s0");
      }
    }
    return out;
  }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  OBJECT_PTR<FABGEN3_GLEVOR_CLOCKS_BUILDER> m_builder;
  DIE_PTR m_die;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

// ---------------------------------------------------------------- construction

TEST_F(GlevorClocksTest, CensusLaysOutSmallAndLargeDies) {
  struct CASE {
    int device;
    unsigned c50, c51, c47;
    unsigned num_gclks, per_block, right, upper, lower, tokens, locations;
    int top, bottom;
    bool large;
    S reports;
  } cases[] = {
      {300, 14, 14, 1, 28, 7, 7, 0, 0, 9, 4, 14, 21, false, {}},     // 29 buffers: small
      {300, 12, 12, 6, 24, 6, 12, 34, 33, 11, 4, 18, 24, true, {}},  // 30 buffers: large
      {301, 12, 12, 6, 24, 6, 12, 34, 33, 11, 4, 18, 24, true, {}},
      {303, 15, 15, 0, 30, 6, 12, 46, 45, 11, 5, 18, 24, true, {}},
      {297, 15, 15, 0, 30, 6, 12, 0, 0, 11, 5, 18, 24, true, {"ILLEGAL GLEVOR DEVICE. Fill an SPR to brill"}},
      {300, 30, 0, 0, 30, 6, 12, 34, 33, 11, 5, 18, 24, true, {"num_gclk_2_wide != 0"}},
      {300, 8, 0, 3, 8, 4, 4, 0, 0, 9, 2, -1, -1, false, {}},  // kind 47 counts only for the size
      {300, 7, 7, 0, 14, 3, 3, 0, 0, 9, 4, 7, 10, false, {}},  // odd N50: 3 per block
      {300, 1, 4, 0, 5, 0, 0, 0, 0, 9, 0, 1, 3, false, {"m_num_clkmux_per_block != 0"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.device) + ": " + std::to_string(c.c50) + "/" + std::to_string(c.c51) + "/" +
                 std::to_string(c.c47));
    new_device(c.device);
    add_counts(c.c50, c.c51, c.c47);
    MSG_INTERNAL_ERROR::clear_reports();
    FABGEN3_GLEVOR_CLOCKS_BUILDER& b = make_builder();
    // The right-edge buffers lie off a large die's left rows only at X 0: no location report.
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_EQ(b.m_num_gclks, c.num_gclks);
    EXPECT_EQ(b.m_num_clkmux_per_block, c.per_block);
    EXPECT_EQ(b.m_left_clkmux_base, 0u);
    EXPECT_EQ(b.m_right_clkmux_base, c.right);
    EXPECT_EQ(b.m_top_clkmux_base, c.top);
    EXPECT_EQ(b.m_bottom_clkmux_base, c.bottom);
    EXPECT_EQ(b.m_upper_left_col, c.upper);
    EXPECT_EQ(b.m_lower_left_col, c.lower);
    EXPECT_EQ(b.m_is_large_device, c.large);
    EXPECT_EQ(b.m_has_clk_delay_ctrl_holes, c.large);
    EXPECT_EQ(b.m_num_clk1_line_tokens, c.tokens);
    EXPECT_EQ(b.get_num_clkmux_locations(), c.locations);
    EXPECT_EQ(b.m_max_x, 59u);
    EXPECT_EQ(b.m_max_y, 59u);
  }
}

TEST_F(GlevorClocksTest, GidListAndTraceFollowTheClockNetworkIndices) {
  new_device(298);
  // Index 1 missing, index 0 twice (the later buffer wins), index 9 beyond the list, a kind-47
  // buffer with an index of its own (never mapped), one buffer off every edge.
  add({500, 0, 3, 50, 0});
  add({501, 59, 3, 50, 2});
  add({502, 0, 4, 50, 0});
  add({503, 59, 4, 50, 9});
  add({504, 7, 7, 47, 3});
  add({505, 7, 8, 51, 3});
  add({506, 7, 0, 51, 5});
  ASMDB_DIRT_INNER* existing =
      MEM_NEW("TEST", "tests/glevor_clocks_test", ASMDB_DIRT_INNER, static_cast<ASMDB_DIRT_TYPE>(23));
  m_device->dirt->add_child(existing);
  FABGEN3_GLEVOR_CLOCKS_BUILDER& b = make_builder();
  EXPECT_EQ(report_texts(), S{"Invalid clkmux location!!"});
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, CLOCKS_PATH);
  EXPECT_EQ(b.m_num_gclks, 6u);
  EXPECT_EQ(log(),
            "BRILL: 0\t500\t1\nBRILL: 2\t501\t2\nBRILL: 0\t502\t2\nBRILL: 9\t503\t3\n7, 8\nBRILL: 3\t505\t4\n"
            "BRILL: 5\t506\t5\n"
            "BRILL: 0\t502\nBRILL: 1\t0\nBRILL: 2\t501\nBRILL: 3\t505\nBRILL: 4\t0\nBRILL: 5\t506\n");

  std::vector<const ASMDB_DIRT*> children;
  m_device->dirt->get_children(children);
  ASSERT_EQ(children.size(), 1u) << "the existing node of type 23 is used";
  const ASMDB_DIRT* list = existing->get_child(static_cast<ASMDB_DIRT_TYPE>(74));
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->get_integer(), nullptr);
  EXPECT_EQ(list->get_integer()->get_values(), std::vector<unsigned>({502, 0, 501, 505, 0, 506}));
  EXPECT_EQ(b.m_gclk_index_to_gid_map.size(), 5u);
  EXPECT_EQ(b.m_gclk_index_to_gid_map.count(1), 0u) << "reading the list adds no entry";
}

TEST_F(GlevorClocksTest, LargeDieChecksTheLeftRowsOfItsBuffers) {
  for (int k = 0; k < 30; ++k) add({600u + k, 59, 1 + k, k < 15 ? 50 : 51, k});
  add({700, 0, 34, 50, 30});
  add({701, 0, 33, 50, 31});
  add({702, 0, 35, 50, 32});  // off the left rows
  make_builder();
  EXPECT_EQ(report_texts(), S{OUT_OF_SYNC});
}

TEST_F(GlevorClocksTest, FailedQueriesSkipTheBufferAndMissingDescriptionsLeaveNothing) {
  new_device(300);
  add({500, 0, 3, 50, 0});
  add({501, 59, 3, 50, 1});
  add({502, 0, 4, 60, 2});    // unknown kind: reported, not counted, still mapped
  add({503, 59, 4, 50, -1});  // no clock-network index: counted, reported, not mapped
  add({504, 0, 5, -1, 3});    // no kind: reported, neither counted nor mapped
  FABGEN3_GLEVOR_CLOCKS_BUILDER& b = make_builder();
  EXPECT_EQ(report_texts(),
            S({"unknown Veska clock buffer physical implementation",
               "die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_clkbuf_type)",
               "die_info->get_int_data(clkbuf_gid, DEV_DIE_INFO_INT_CLOCK_NETWORK_INDEX, &clkbuf_index)",
               "die_info->get_int_data(clkbuf_gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_clkbuf_type)"}));
  EXPECT_EQ(b.m_num_gclks, 3u);
  EXPECT_EQ(b.m_gclk_index_to_gid_map.at(2), 502u);
  EXPECT_EQ(b.m_gclk_index_to_gid_map.count(3), 0u);

  MSG_INTERNAL_ERROR::clear_reports();
  FABGEN_DEVICE bare;
  auto* none = MEM_NEW("TEST", "tests/glevor_clocks_test", FABGEN3_GLEVOR_CLOCKS_BUILDER, &bare.basic_info,
                       &bare.die_info, nullptr, nullptr, nullptr);
  EXPECT_EQ(report_texts(),
            S({"elem_desc != NULL", "loc_desc != NULL", "loc_desc != NULL", "dirt != NULL", "elem_desc != NULL"}));
  EXPECT_EQ(none->m_num_gclks, 0u);
  EXPECT_EQ(none->m_max_x, 0u);
  EXPECT_EQ(none->get_num_clkmux_locations(), 0u);
  mem_delete_object(none);
}

// ---------------------------------------------------------------- groups

TEST_F(GlevorClocksTest, GroupsOfTheThreeLayouts) {
  struct CASE {
    int device;
    unsigned c50, c51, c47;
    std::vector<int> corein, dyn;  // first and last index
    unsigned count;                // COREIN groups
    unsigned sides;
    unsigned holes;
  } cases[] = {
      {300, 8, 0, 0, {0, 7}, {0, 15}, 8, 1, 0},       // no VIO side: all on HIOL
      {300, 8, 8, 0, {0, 15}, {0, 31}, 16, 2, 0},     // N / 2 per side
      {300, 7, 8, 0, {0, 13}, {0, 27}, 14, 2, 0},     // odd N: (N - 1) / 2 per side
      {300, 15, 15, 0, {0, 29}, {0, 59}, 30, 2, 60},  // large: 18 HIOL, 12 VIO
  };

  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.c50) + "/" + std::to_string(c.c51));
    new_device(c.device);
    add_counts(c.c50, c.c51, c.c47);
    make_builder();
    CERR.clear_captured();
    MSG_INTERNAL_ERROR::clear_reports();
    build();
    EXPECT_EQ(report_texts(), S{});
    std::string side =
        "CLKBUF_INPUT_CLKPIN INDEX\nASMDB_AT_CLKBUF_INTERFACE_COREIN\nCLKBUF_INTERFACE_DYN_MUXCTL\n"
        "CLKBUF_INTERFACE_ENOUT\n";
    std::string expected_log =
        "CLKBUF_DYNAMIC_SWITCH_ENABLE\nCLKBUF_DYNAMIC_SWITCH_ENABLE\nCLKBUF_CLK_INPUT_SELECT\nCLKBUF_ENABLE_MODE\n"
        "ASMDB_AT_CLKBUF_ENABLE_AND_INVERT\nCLK_DELAY_CTRL_MOSSEL\n";
    for (unsigned s = 0; s < c.sides; ++s) expected_log += side;
    EXPECT_EQ(log(), expected_log);
    const std::vector<int> corein = indices_of(2333);
    const std::vector<int> dyn = indices_of(2334);
    ASSERT_FALSE(corein.empty());
    EXPECT_EQ(corein.front(), c.corein.front());
    EXPECT_EQ(corein.back(), c.corein.back());
    EXPECT_EQ(corein.size(), c.count);
    EXPECT_EQ(dyn.front(), c.dyn.front());
    EXPECT_EQ(dyn.back(), c.dyn.back());
    EXPECT_EQ(dyn.size(), 2 * corein.size());
    EXPECT_EQ(indices_of(2336), corein);
    EXPECT_EQ(indices_of(2309), std::vector<int>({0, 1}));
    ASMDB_ARCH_GROUP_DUMB* enable_mode = dumb_group(2339, -1);
    ASSERT_NE(enable_mode, nullptr);
    EXPECT_EQ(enable_mode->get_count(), c.c50 + c.c51);
    unsigned holes = 0;
    for (const std::string& w : written()) holes += w.rfind("2330/-1/", 0) == 0 && w.find("=-2") != std::string::npos;
    EXPECT_EQ(holes, c.holes);
  }

  // The fixed values: defaults, codes, selection mux 1 of COREIN, the mux sizes.
  ASMDB_ARCH_GROUP_STD* enable_invert = std_group(2320, -1);
  ASSERT_NE(enable_invert, nullptr);
  EXPECT_EQ(mux_values(enable_invert->get_aux_mux(0)), std::vector<int>({1, 0, 2, -3}));
  ASMDB_ARCH_GROUP_STD* delay = std_group(2330, -1);
  EXPECT_EQ(mux_values(delay->get_mux(11, 0)), std::vector<int>(5, -2));
  EXPECT_EQ(mux_values(delay->get_mux(12, 0)), std::vector<int>(5, -1));
  EXPECT_EQ(std_group(2318, -1)->get_mux(0, 0)->get_size(), 4u);
  ASSERT_EQ(m_die->get_default_groups().size(), 2u);
  ASMDB_ARCH_GROUP_STD* corein = std_group(2333, 18);
  ASSERT_NE(corein, nullptr);
  const unsigned vio_lines = fabgen_get_num_associated_lablines("VIO");
  EXPECT_EQ(mux_values(corein->get_selection_mux(1)), std::vector<int>(vio_lines, 1));
  EXPECT_EQ(corein->get_mux(0, 0)->get_size(), (vio_lines + 2) / 3);
  EXPECT_EQ(corein->get_mux(0, 2)->get_size(), 1u);
}

TEST_F(GlevorClocksTest, FirstStageSizeIsTheCeilingOfAThirdOfTheLines) {
  const unsigned cases[][2] = {{1, 1}, {3, 1}, {4, 2}, {0, 0}};
  for (const auto& c : cases) {
    new_device(300);
    add_counts(4, 0, 0);
    make_builder();
    fabgen_set_num_associated_lablines("HIOL", c[0]);
    MSG_INTERNAL_ERROR::clear_reports();
    build();
    ASMDB_ARCH_GROUP_STD* corein = std_group(2333, 0);
    ASSERT_NE(corein, nullptr);
    EXPECT_EQ(corein->get_mux(0, 0)->get_size(), c[1]) << c[0] << " lines";
    EXPECT_EQ(corein->get_aux_mux(0)->get_size(), c[0]);
  }
}

TEST_F(GlevorClocksTest, MissingIoDescriptionIsReportedAndTheBuildGoesOn) {
  new_device(300, false);
  add_counts(4, 4, 0);
  make_builder();
  MSG_INTERNAL_ERROR::clear_reports();
  build();
  EXPECT_EQ(report_texts(), S{"io_desc != NULL"});
  EXPECT_EQ(m_die->get_num_arch_groups(), 6u + 2 * 16u);
}

// ---------------------------------------------------------------- blocks and indices

TEST_F(GlevorClocksTest, LocationAndIndexOfALine) {
  struct CASE {
    unsigned c50, c51;
    int x, y;
    unsigned n;
    int location;
    unsigned index;
    S reports;
  } cases[] = {
      // Small with top and bottom: 7 per block.
      {14, 14, 0, 5, 3, 0, 3, {}},
      {14, 14, 59, 5, 3, 1, 10, {}},
      {14, 14, 5, 59, 3, 2, 17, {}},
      {14, 14, 5, 0, 3, 3, 24, {}},
      {14, 14, 0, 0, 3, 3, 24, {}},           // the bottom edge wins at a corner
      {14, 14, 59, 59, 3, 2, 17, {}},         // and the top edge at the other
      {14, 14, 0, 5, 7, 0, NONE, {ILLEGAL}},  // mux 7 would be the right block's first
      {14, 14, 5, 5, 0, -1, NONE, {ILLEGAL}},
      // Fewer kind-51 buffers: the bottom base (5) falls into the top block's number (2).
      // The block number, which picks a block's cache, is refused; the index is base + n.
      {4, 2, 5, 59, 0, 2, 4, {}},
      {4, 2, 5, 0, 0, -1, 5, {}},
      {4, 2, 5, 0, 1, -1, NONE, {ILLEGAL}},  // past the bottom block's one mux
      // The top block's number (8 / 4) is past the two blocks: both block numbers are
      // refused, and both indices are sound.
      {8, 2, 5, 59, 0, -1, 8, {}},
      {8, 2, 5, 0, 0, -1, 9, {}},
      // Small without top and bottom.
      {16, 0, 5, 59, 0, -1, NONE, {ILLEGAL}},
      {16, 0, 5, 0, 0, -1, NONE, {ILLEGAL}},
      {16, 0, 59, 5, 7, 1, 15, {}},
      // Large, device 300.
      {15, 15, 0, 34, 2, 1, 8, {}},
      {15, 15, 0, 33, 2, 0, 2, {}},
      {15, 15, 0, 35, 2, -1, NONE, {OUT_OF_SYNC}},
      {15, 15, 59, 5, 5, 2, 17, {}},
      {15, 15, 5, 59, 0, 3, 18, {}},
      {15, 15, 5, 0, 5, 4, 29, {}},
      {15, 15, 5, 0, 6, 4, NONE, {ILLEGAL}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.c50) + "/" + std::to_string(c.c51) + " at " + std::to_string(c.x) + ", " +
                 std::to_string(c.y) + " mux " + std::to_string(c.n));
    new_device(300);
    add_counts(c.c50, c.c51, 0);
    FABGEN3_GLEVOR_CLOCKS_BUILDER& b = make_builder();
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* p = line(c.x, c.y);
    const int location = b.get_clkmux_location(p);
    EXPECT_EQ(location, c.location);
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(b.calculate_clkmux_index(p, c.n), c.index);
    EXPECT_EQ(report_texts(), c.reports);
  }
}

// ---------------------------------------------------------------- clock-spine reader

TEST_F(GlevorClocksTest, ClockSpineLinesSetTheirBits) {
  add_counts(14, 14, 0);  // small: 7 muxes per block, left base 0, right 7
  make_builder();
  build();
  struct CASE {
    std::string line;
    S written;
    S reports;
  } cases[] = {
      {cram("C_SP_PWRDN", 0, 5, 11, "R_PWRDN3 PLLFB4"), {}, {}},  // bit below 10: default bit
      {cram("C_SP_PWRDN", 0, 5, 11, "R_PWRDN10 CLKIN4"), {}, {}},
      {cram("C_SP_PWRDN", 0, 5, 11, "R_PWRDN12 CLKIN4"), {}, {"bit_index == MAX_C_SP_PWRDN_BIT_INDEX"}},
      {cram("C_SP_ROWCLK_2", 0, 5, 11, "VSS CLK"), {}, {}},
      {cram("C_GCLK_MUX", 0, 5, 11, "RMXCTL5"), {"2309/1/2=11"}, {}},
      {cram("C_GCLK_MUX", 0, 5, 11, "RMXCTL4"), {"2309/0/2=11"}, {}},
      {cram("C_GCLK_MUX", 59, 5, 11, "RPSTAMBLE1"), {"2339/-1/8=11"}, {}},
      {cram("C_GCLK_MUX", 0, 5, 11, "RTSTENOUT2"), {"2320/-1/2/0/0=11"}, {}},
      {cram("C_GCLK_MUX", 0, 5, 11, "RPIENOUT2"), {"2320/-1/2/0/1=11"}, {}},
      {cram("C_GCLK_MUX", 0, 5, 11, "RENOUTCTRL2"), {}, {}},
      {cram("C_GCLK_MUX", 0, 5, 11, "RSELDQS2"), {}, {}},
      {cram("C_GCLK_MUX", 0, 5, 11, "RBOGUS2"), {}, {"unsupported clock mux bit."}},
      {cram("C_GCLK_MUX", 0, 5, 11, "RMXCTL14"), {}, {ILLEGAL}},  // mux 7 of a 7-mux block
      {cram("C_GCLK_SEL", 0, 5, 11, "X 3 SELPLL0"), {"2318/-1/3/0/3=11"}, {}},
      {cram("C_GCLK_SEL", 0, 5, 11, "X 3 RSEL2"), {"2318/-1/3/0/2=11"}, {}},
      // Bit 3 is SELPLL's: a "SEL<n>" name owns bits 0 to 2 alone.
      {cram("C_GCLK_SEL", 0, 5, 11, "X 3 RSEL3"), {}, {"Unsuported C_GCLK_SEL bit"}},
      {cram("C_GCLK_SEL", 0, 5, 11, "X 3 RSEL4"), {}, {"Unsuported C_GCLK_SEL bit"}},
      {cram("C_GCLK_SEL", 0, 5, 11, "X 3 RSEL"), {"2318/-1/3/0/0=11"}, {}},  // no number: bit 0
      {cram("C_GCLK_SEL", 0, 5, 11, "X 3 RFOO1"), {}, {"Unsuported C_GCLK_SEL bit"}},
      // The clock mux is taken before the name test: a misplaced line with an unsupported
      // name gets both reports, off the edges and past the block alike.
      {cram("C_GCLK_SEL", 7, 7, 11, "X 3 RFOO1"), {}, {ILLEGAL, "Unsuported C_GCLK_SEL bit"}},
      {cram("C_GCLK_SEL", 0, 5, 11, "X 7 RFOO1"), {}, {ILLEGAL, "Unsuported C_GCLK_SEL bit"}},
      {cram("C_GCLK_SEL", 7, 7, 11, "X 3 SELPLL"), {}, {ILLEGAL}},
      {cram("C_DQS_DELAY", 0, 5, 11, "RDLY13"), {"2330/-1/2/0/3=11"}, {}},
      {cram("C_DQS_DELAY", 7, 7, 11, "RDLY13"), {}, {ILLEGAL}},
      {cram("C_FB_PWRDN", 0, 5, 11, "RFB2"), {}, {"bit_index == 0 || bit_index == 1"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.line);
    build();
    EXPECT_FALSE(read(c.line));
    EXPECT_EQ(written(), c.written);
    EXPECT_EQ(report_texts(), c.reports);
  }
}

TEST_F(GlevorClocksTest, DefaultBitsAndBannersOfTheReader) {
  add_counts(8, 8, 0);
  make_builder();
  build();
  const std::string lines =
      cram("C_SP_PWRDN", 0, 5, 11, "R_PWRDN3 PLLFB4") + cram("C_SP_PWRDN", 0, 5, 12, "R_PWRDN10 CLKIN") +
      cram("C_SP_ROWCLK_1", 0, 5, 13, "1 2 3 4 5 6 7 8 9") + cram("C_SP_ROWCLK_2", 0, 5, 14, "VSS CLK") +
      cram("C_SP_ROWCLK_2", 0, 5, 15, "CLK VSS") + cram("C_SP_VIOCLK_1", 0, 5, 30, "CLK VSS 3 4 5 6 7 8 9") +
      cram("C_SP_VIOCLK_2", 0, 5, 16, "A VSS") + cram("C_GCLK_DQS", 0, 5, 17, "a b c") + cram("C_DFT", 0, 5, 18, "a") +
      cram("C_PLL_MUX", 0, 5, 19, "a b") + cram("C_RPLL_MUX", 0, 5, 20, "a b") + cram("WB_SEL", 0, 5, 21, "a");
  EXPECT_TRUE(read(lines));
  EXPECT_EQ(m_parser->get_bit_type(), "WB_SEL");
  EXPECT_EQ(m_die->get_default_bits(), std::vector<int>({11, 12, 15, 16}));
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(log(), "C_SP_PWRDN\nC_GCLK_MUX\nC_GCLK_SEL\nC_DQS_DELAY\nC_DFT\nC_FB_PWRDN\nC_PLL_MUX\nC_PLL_MUX\n");
  EXPECT_EQ(written(), S{});
}

TEST_F(GlevorClocksTest, LargeDieReadsElevenTokensOnItsRowClockLines) {
  add_counts(15, 15, 0);
  make_builder();
  build();
  EXPECT_TRUE(read(cram("C_SP_ROWCLK_1", 0, 5, 13, "1 2 3 4 5 6 7 8 9 10 11") + cram("WB_SEL", 0, 5, 21, "a")));
  EXPECT_EQ(m_parser->get_bit_type(), "WB_SEL");
  EXPECT_EQ(report_texts(), S{});
}

// The PLL feedback bits: two fast PLLs at (0, 1) and (0, 2) whose coordinate-map entries hold
// the ICD indices 1 and 4; the feedback-select group of the fast PLLs has two instances.
TEST_F(GlevorClocksTest, PllFeedbackBitsMeetTheirPlls) {
  const DEV_ELEMENT_ENUM pll = static_cast<DEV_ELEMENT_ENUM>(50);
  m_device->basic_info.add_element(pll);
  ASSERT_TRUE(m_device->die_info.add_instance(pll, {100, 0, 1, 0, {{0, 552}}, {}}));
  ASSERT_TRUE(m_device->die_info.add_instance(pll, {101, 0, 2, 0, {{0, 552}}, {}}));
  auto leaf = [](int type, int value) {
    auto* node = new ASMDB_DIRT_INTEGER(static_cast<ASMDB_DIRT_TYPE>(type));
    node->add_value(static_cast<unsigned>(value));
    return node;
  };
  auto* coord_map = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(40));
  auto* block_node = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(7));
  block_node->add_child(new ASMDB_DIRT_STRING(static_cast<ASMDB_DIRT_TYPE>(32), "PLL"));
  auto* data = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(40));
  const int entries[][3] = {{1, 0, 1}, {4, 0, 2}};  // ICD, device X, Y
  for (const auto& e : entries) {
    auto* entry = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(9));
    entry->add_child(leaf(48, e[0]));
    entry->add_child(leaf(41, e[1]));
    entry->add_child(leaf(42, e[2]));
    entry->add_child(leaf(43, 0));
    data->add_child(entry);
  }
  block_node->add_child(data);
  coord_map->add_child(block_node);
  m_device->dirt->add_child(coord_map);
  auto map = std::make_unique<FABGEN3_GLEVOR_RBA_COORD_MAP>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
  add_counts(14, 14, 0);
  make_builder(map.get());
  struct CASE {
    std::string line;
    S written;
    std::vector<int> default_bits;
    S reports;
  } cases[] = {
      {cram("C_SP_PWRDN", 0, 5, 11, "R_PWRDN10 PLLFB4"), {"739/-1/1/0/1=11"}, {}, {}},
      {cram("C_SP_PWRDN", 0, 5, 11, "R_PWRDN10 PLLFB5"), {}, {11}, {}},  // no PLL of ICD 5
      // Above bit 10: reported; a PLL found gets no bit, a PLL not found leaves the default bit.
      {cram("C_SP_PWRDN", 0, 5, 11, "R_PWRDN12 PLLFB4"), {}, {}, {"bit_index == MAX_C_SP_PWRDN_BIT_INDEX"}},
      {cram("C_SP_PWRDN", 0, 5, 11, "R_PWRDN12 PLLFB5"), {}, {11}, {"bit_index == MAX_C_SP_PWRDN_BIT_INDEX"}},
      // Device 300's clock-spine point (RBA X 41, Y 66) belongs to the PLL of ICD 1.
      {"C_FB_PWRDN 41 66 0 5 0 11 RFB0\n", {"739/-1/0/0/0=11"}, {}, {}},
      {"C_FB_PWRDN 41 66 0 5 0 11 RFB1\n", {}, {}, {}},  // no second PLL there: nothing
      {"C_FB_PWRDN 41 66 0 5 0 11 RFB2\n", {}, {}, {"bit_index == 0 || bit_index == 1"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.line);
    build();
    auto* fb =
        MEM_NEW("TEST", "tests/glevor_clocks_test", ASMDB_ARCH_GROUP_STD, static_cast<ASMDB_ARCH_GROUP_TYPE>(739), 2u,
                1u, -1, static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(42));
    {
      const ASMDB_ENCODED_MUX mux(2);
      fb->add_mux(&mux, 0);
    }
    m_die->add_arch_group(fb);
    EXPECT_FALSE(read(c.line));
    EXPECT_EQ(written(), c.written);
    EXPECT_EQ(m_die->get_default_bits(), c.default_bits);
    EXPECT_EQ(report_texts(), c.reports);
  }
  m_builder.reset();
}

// ---------------------------------------------------------------- clock-buffer input handlers

TEST_F(GlevorClocksTest, InterfaceLinesFillTheInterfaceGroups) {
  add_counts(14, 14, 0);
  make_builder();
  fabgen_set_num_associated_lablines("HIOL", 9);
  build();
  FABGEN_MUX_INDEX_CACHE cache(3);
  FABGEN3_VESKA_RBA_LEIM_MAP map;
  unsigned triple[3] = {5, NONE, 7};
  // DYN_CMXCTL3 at the left block: mux number 1, group 2 x 1 + 1.
  m_builder->handle_ioim1(line(0, 5, 21), m_die.get(), "X_DYN_CMXCTL3", 3, triple, &cache, &map);
  EXPECT_EQ(written(), S({"2334/3/0/0/0=21", "2334/3/a0/5=0", "2334/3/a0/7=0"}));
  unsigned second[3] = {1, 2, 3};
  m_builder->handle_ioim1(line(0, 5, 22), m_die.get(), "X_COREIN2", 2, second, &cache, &map);
  unsigned beyond[3] = {4, 9, NONE};  // LAB line 9 is past the 9 lines
  m_builder->handle_ioim1(line(0, 5, 23), m_die.get(), "X_ENOUT1", 1, beyond, &cache, &map);
  EXPECT_EQ(report_texts(), S{"line_indicies[k] < aux_mux->get_size()"});
  MSG_INTERNAL_ERROR::clear_reports();
  // (Each line clears the reports: they are checked line by line.)
  unsigned fourth[3] = {0, 0, 0};
  m_builder->handle_ioim1(line(0, 5, 24), m_die.get(), "X_ENOUT1", 1, fourth, &cache, &map);  // setting 3 of 3
  EXPECT_EQ(report_texts(), S{"mux_index < mux->get_size()"});
  m_builder->handle_ioim1(line(0, 5, 25), m_die.get(), "X_NOTHING1", 1, fourth, &cache, &map);
  EXPECT_EQ(report_texts(), S{"Invalid clkbuf interface signal name!"});
  m_builder->handle_ioim1(line(7, 7, 26), m_die.get(), "X_ENOUT1", 1, fourth, &cache, &map);
  EXPECT_EQ(report_texts(), S{ILLEGAL});
  EXPECT_EQ(written(), S({"2333/2/0/0/1=22", "2333/2/a0/1=1", "2333/2/a0/2=1", "2333/2/a0/3=1", "2334/3/0/0/0=21",
                          "2334/3/a0/5=0", "2334/3/a0/7=0", "2336/1/0/0/2=23", "2336/1/a0/4=2"}));

  // Second stage: a 2A line sets bit 0 of mux 1, an unknown name is ignored silently.
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder->handle_ioim2(line(0, 5, 31), m_die.get(), "X_COREIN2", 2, 0, 0, &map);
  m_builder->handle_ioim2(line(0, 5, 32), m_die.get(), "X_NOTHING2", 2, 0, 0, &map);
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(mux_values(std_group(2333, 2)->get_mux(0, 1)), std::vector<int>({31, -1}));

  // Level 2: one transceiver clock line, then the fill-in marks the rest.
  m_builder->handle_hssi_interface_clkmux(line(59, 5, 41), m_die.get(), "COREIN4", "A", "HSSIIN", 4);
  m_builder->fill_in_hssi_level2(m_die.get());
  EXPECT_EQ(mux_values(std_group(2333, 11)->get_mux(0, 2)), std::vector<int>({41}));
  for (int i = 0; i < 28; ++i)
    if (i != 11) {
      EXPECT_EQ(mux_values(std_group(2333, i)->get_mux(0, 2)), std::vector<int>({-5})) << i;
    }
  EXPECT_EQ(report_texts(), S{});
}

TEST_F(GlevorClocksTest, PlaceholderOnlyReports) {
  add_counts(4, 0, 0);
  make_builder();
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_EQ(m_builder->calculate_leim_to_gclk_mux_id(true, "COREIN0"), 0u);
  EXPECT_EQ(report_texts(), S{"Please implement this function before calling it!"});
  EXPECT_TRUE(FABGEN3_GLEVOR_CLOCKS_BUILDER::is_clkbuf_destination("R1_DYN_CMXCTL3"));
  EXPECT_FALSE(FABGEN3_GLEVOR_CLOCKS_BUILDER::is_clkbuf_destination("R1_DATAIN3"));
}

}  // namespace
