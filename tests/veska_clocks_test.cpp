// The VESKA clocks builder: clock-buffer counts and the clock-mux numbering, the list of
// clock-buffer gids in the information tree, clock-mux locations and indices of RBA lines,
// the clock-buffer interface line handlers, the clock-buffer and interface groups, and the
// clock-spine $CRAM reader.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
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
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE HIO_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(4);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE VIO_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(5);
constexpr unsigned NONE = 0xFFFFFFFFu;
const char* const ILLEGAL = "illegal clkmux location.";
const char* const CLOCKS_PATH = "db/fabgen3/fabgen3_veska_clocks";
const char* const SPINE_BANNERS =
    "C_SP_PWRDN\nC_GCLK_MUX\nC_GCLK_SEL\nC_DQS_DELAY\nC_DFT\nC_FB_PWRDN\nC_PLL_MUX\nC_RPLL_MUX\n";

using V = std::vector<int>;
using S = std::vector<std::string>;

struct CLKBUF {
  unsigned gid;
  int x, y;
  int kind;   // physical implementation (item 0); -1: the item is missing
  int index;  // clock-network index (item 5); -1: the item is missing
};

class VeskaClocksTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    new_device();
  }
  // A 21 x 21 die with the clock-buffer, IO (unless left out) and PLL elements described,
  // without instances.
  void new_device(bool with_io = true) {
    m_builder.reset();
    m_coord_map.reset();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 21);  // max X 20
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, 21);  // max Y 20
    m_device->basic_info.add_element(CLKBUF_ELEMENT);
    if (with_io) m_device->basic_info.add_element(IO_ELEMENT);
    m_device->basic_info.add_element(PLL_ELEMENT);
  }
  void TearDown() override {
    m_builder.reset();
    m_coord_map.reset();
    QUIET_HOST_TEST::TearDown();
  }

  void add(const CLKBUF& b) {
    DEV_STANDIN_DIE_INFO::INSTANCE inst{b.gid, b.x, b.y, 0, {}, {}};
    if (b.kind >= 0) inst.ints[0] = b.kind;
    if (b.index >= 0) inst.ints[5] = b.index;
    ASSERT_TRUE(m_device->die_info.add_instance(CLKBUF_ELEMENT, inst));
  }
  // c50 kind-50 buffers on the left edge, then c51 kind-51 buffers on the bottom edge,
  // then c47 kind-47 buffers; clock-network indices 0, 1, ... in that order.
  void add_counts(unsigned c50, unsigned c51, unsigned c47) {
    unsigned gid = 7000;
    int index = 0;
    for (unsigned i = 0; i < c50; ++i) add({gid++, 0, 1 + static_cast<int>(i), 50, index++});
    for (unsigned i = 0; i < c51; ++i) add({gid++, 1 + static_cast<int>(i), 0, 51, index++});
    for (unsigned i = 0; i < c47; ++i) add({gid++, 0, 1, 47, index++});
  }
  // Eight kind-50 buffers (four left, four right) and eight kind-51 (four top, four
  // bottom), each numbered as the clock-mux index of its edge position.
  void add_equal_edges() {
    for (int k = 0; k < 4; ++k) {
      add({7000u + k, 0, 2 + k, 50, k});
      add({7010u + k, 20, 2 + k, 50, 4 + k});
      add({7020u + k, 2 + k, 20, 51, 8 + k});
      add({7030u + k, 2 + k, 0, 51, 12 + k});
    }
  }
  // Two LVDS PLLs: index 0 at corner 1 (0, 1), index 1 at corner 2 (20, 19).
  void add_plls() {
    DEV_STANDIN_DIE_INFO::INSTANCE a{900, 0, 1, 0, {{0, 31}}, {}};
    DEV_STANDIN_DIE_INFO::INSTANCE b{901, 20, 19, 0, {{0, 31}}, {}};
    ASSERT_TRUE(m_device->die_info.add_instance(PLL_ELEMENT, a));
    ASSERT_TRUE(m_device->die_info.add_instance(PLL_ELEMENT, b));
  }
  FABGEN3_VESKA_CLOCKS_BUILDER& make_builder() {
    m_coord_map.reset(MEM_NEW("TEST", "tests/veska_clocks_test", FABGEN3_VESKA_RBA_COORD_MAP, &m_device->basic_info,
                              &m_device->die_info, m_device->dirt));
    m_builder.reset(MEM_NEW("TEST", "tests/veska_clocks_test", FABGEN3_VESKA_CLOCKS_BUILDER, &m_device->basic_info,
                            &m_device->die_info, m_device->dirt, nullptr, m_coord_map.get()));
    return *m_builder;
  }
  void new_die() { m_die.reset(MEM_NEW("TEST", "tests/veska_clocks_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u)); }
  // A die with the clock groups of the builder (and, when asked, a PLL feedback select of
  // `fb_bits` bits for `fb_plls` PLLs).
  void build(unsigned fb_bits = 0, unsigned fb_plls = 2) {
    new_die();
    m_builder->build_clocks_groups(m_die.get());
    if (fb_bits != 0) {
      auto* fb = MEM_NEW("TEST", "tests/veska_clocks_test", ASMDB_ARCH_GROUP_STD,
                         static_cast<ASMDB_ARCH_GROUP_TYPE>(739), fb_plls, 1u, -1, PLL_BLOCK);
      auto* mux = MEM_NEW("TEST", "tests/veska_clocks_test", ASMDB_ENCODED_MUX, fb_bits);
      fb->add_mux(mux, 0);
      mem_delete_object(mux);
      m_die->add_arch_group(fb);
    }
  }
  // Makes the parser hold one $CRAM line at (x, y) with the bit address.
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* line(int x, int y, int address = 0, const char* prefix = "IH_LEIM_1") {
    m_file = std::make_unique<FABGEN_RBA_FILE>();
    m_file->open_text("$CRAM\n" + std::string(prefix) + " 0 0 " + std::to_string(x) + " " + std::to_string(y) + " 0 " +
                      std::to_string(address) + "\n$CFF\n");
    m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&m_device->basic_info, &m_device->die_info, 0, 0, 0);
    EXPECT_TRUE(m_parser->read_section_name(*m_file));
    EXPECT_TRUE(m_parser->read_rba_cram_prefix(*m_file));
    return m_parser.get();
  }
  // Reads "$CRAM" with the lines (then "$CFF"); answers the reader's result.
  bool read(const std::string& lines) {
    m_file = rba_text("$CRAM\n" + lines + "$CFF\n");
    return read_open_file();
  }
  bool read_open_file() {
    m_parser = parser_at_first_line(*m_file, &m_device->basic_info, &m_device->die_info);
    return m_builder->read_rba_cram_clockspine(*m_file, m_parser.get(), m_die.get());
  }

  ASMDB_ARCH_GROUP_STD* std_group(int type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block = CLKBUF_BLOCK) {
    return fabgen_find_arch_group_std(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, block);
  }
  ASMDB_ARCH_GROUP_DUMB* dumb_group(int type, int index) {
    return fabgen_find_arch_group_dumb(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, CLKBUF_BLOCK);
  }
  // Every position of the die's groups that holds a value other than -1, as
  // "type/index/instance/slot/position=value" (aux and selection muxes as slot "a"/"s").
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
        add_mux(s->get_aux_mux(slot), "a" + std::to_string(slot));
        add_mux(s->get_selection_mux(slot), "s" + std::to_string(slot));
      }
    }
    return out;
  }
  // The written positions apart from the fixed code table of the enable-and-invert group.
  S written_bits() {
    S out;
    for (const std::string& w : written())
      if (w.rfind("2320/-1/a0/", 0) != 0) out.push_back(w);
    return out;
  }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  OBJECT_PTR<FABGEN3_VESKA_RBA_COORD_MAP> m_coord_map;
  OBJECT_PTR<FABGEN3_VESKA_CLOCKS_BUILDER> m_builder;
  DIE_PTR m_die;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

// ---------------------------------------------------------------- construction

struct COUNT_CASE {
  unsigned c50, c51, c47;
  unsigned num_gclks, per_edge, left, right, top, bottom, num_locations;
  int locations[4];  // of a line on the left, right, top, bottom edge
};

TEST_F(VeskaClocksTest, CountsFixTheBasesAndTheLocationsOfEachEdge) {
  const COUNT_CASE cases[] = {
      {8, 8, 0, 16, 4, 0, 4, 8, 12, 4, {0, 1, 2, 3}},
      {8, 0, 2, 8, 4, 0, 4, NONE, NONE, 2, {0, 1, -1, -1}},  // kind 47 counts nowhere
      {9, 8, 0, 17, 4, 0, 4, 9, 13, 4, {0, 1, 2, 3}},
      {8, 16, 0, 24, 4, 0, 4, 8, 16, 6, {0, 1, 2, 4}},
      // Unequal kinds: the bottom quotient falls on the top edge's location.
      {8, 4, 0, 12, 4, 0, 4, 8, 10, 3, {0, 1, 2, -1}},
      // One kind-51 buffer: top and bottom have none along them.
      {8, 1, 0, 9, 4, 0, 4, 8, 8, 2, {0, 1, -1, -1}},
      // Fewer than two kind-50 buffers: no clock-mux locations at all.
      {1, 0, 0, 1, 0, 0, 0, NONE, NONE, 0, {-1, -1, -1, -1}},
      {0, 4, 0, 4, 0, 0, 0, 0, 2, 0, {-1, -1, -1, -1}},
      {0, 0, 0, 0, 0, 0, 0, NONE, NONE, 0, {-1, -1, -1, -1}},
  };
  for (const COUNT_CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.c50) + "/" + std::to_string(c.c51) + "/" + std::to_string(c.c47));
    new_device();
    add_counts(c.c50, c.c51, c.c47);
    MSG_INTERNAL_ERROR::clear_reports();
    FABGEN3_VESKA_CLOCKS_BUILDER& b = make_builder();
    EXPECT_EQ(b.m_num_gclks, c.num_gclks);
    EXPECT_EQ(b.m_clkmuxes_per_edge, c.per_edge);
    EXPECT_EQ(b.m_left_clkmux_base, c.left);
    EXPECT_EQ(b.m_right_clkmux_base, c.right);
    EXPECT_EQ(b.m_top_clkmux_base, c.top);
    EXPECT_EQ(b.m_bottom_clkmux_base, c.bottom);
    EXPECT_EQ(b.m_max_x, 20u);
    EXPECT_EQ(b.m_max_y, 20u);
    EXPECT_EQ(b.get_num_clkmux_locations(), c.num_locations);
    const int places[4][2] = {{0, 7}, {20, 7}, {7, 20}, {7, 0}};
    for (int e = 0; e < 4; ++e) {
      MSG_INTERNAL_ERROR::clear_reports();
      EXPECT_EQ(b.get_clkmux_location(line(places[e][0], places[e][1])), c.locations[e]) << "edge " << e;
      EXPECT_EQ(report_texts(), c.locations[e] == -1 ? S{ILLEGAL} : S{}) << "edge " << e;
      if (c.locations[e] != -1) {
        EXPECT_LT(static_cast<unsigned>(c.locations[e]), c.num_locations);
      }
    }
  }
}

TEST_F(VeskaClocksTest, GidListFollowsTheClockNetworkIndices) {
  // Index 1 missing, index 0 twice (the later buffer wins), index 9 beyond the list, a
  // kind-47 buffer with an index of its own (never mapped).
  add({500, 0, 3, 50, 0});
  add({501, 20, 3, 50, 2});
  add({502, 0, 4, 50, 0});
  add({503, 20, 4, 50, 9});
  add({504, 0, 5, 47, 3});
  ASMDB_DIRT_INNER* existing =
      MEM_NEW("TEST", "tests/veska_clocks_test", ASMDB_DIRT_INNER, static_cast<ASMDB_DIRT_TYPE>(23));
  m_device->dirt->add_child(existing);
  FABGEN3_VESKA_CLOCKS_BUILDER& b = make_builder();
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(b.m_num_gclks, 4u);

  // One node of type 23 (the coordinate map and the clocks builder both used it), holding
  // the PLL list (type 42) and then the clock-buffer list (type 74).
  std::vector<const ASMDB_DIRT*> children;
  m_device->dirt->get_children(children);
  ASSERT_EQ(children.size(), 1u);
  EXPECT_EQ(children[0], existing);
  const ASMDB_DIRT* list = existing->get_child(static_cast<ASMDB_DIRT_TYPE>(74));
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->get_integer(), nullptr);
  EXPECT_EQ(list->get_integer()->get_values(), std::vector<unsigned>({502, 0, 501, 0}));
  EXPECT_EQ(b.m_gclk_map.size(), 5u);  // 0, 1 (entered with 0), 2, 3 (entered with 0), 9
  EXPECT_EQ(b.m_gclk_map.at(1), 0u);
  EXPECT_EQ(b.m_gclk_map.at(9), 503u);
  EXPECT_EQ(b.m_gclk_map.count(3), 1u);
  EXPECT_EQ(b.m_gclk_map.at(3), 0u) << "the kind-47 buffer is not mapped";
}

TEST_F(VeskaClocksTest, ConstructionFaultsAreReportedAndLeaveTheBufferOut) {
  add({500, 0, 3, 50, 0});
  add({501, 3, 5, 50, 1});    // on no edge: logged and reported, still mapped
  add({502, 0, 4, 60, 2});    // unknown kind: reported, not counted (but mapped)
  add({503, 20, 4, 51, -1});  // no clock-network index: counted, reported, not mapped
  add({504, 0, 5, -1, 3});    // no kind: reported, neither counted nor mapped
  FABGEN3_VESKA_CLOCKS_BUILDER& b = make_builder();
  EXPECT_EQ(
      report_texts(),
      S({"unknown Veska clock buffer physical implementation",
         "die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_clkbuf_type)", "Invalid clkmux location!!",
         "die_info->get_int_data(clkbuf_gid, DEV_DIE_INFO_INT_CLOCK_NETWORK_INDEX, &clkbuf_index)",
         "die_info->get_int_data(clkbuf_gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_clkbuf_type)"}));
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, CLOCKS_PATH);
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].module, "FABGEN3");
  EXPECT_EQ(CERR.get_captured_text(), "3, 5\n");
  EXPECT_EQ(b.m_num_gclks, 3u);
  EXPECT_EQ(b.m_clkmuxes_per_edge, 1u);
  EXPECT_EQ(b.m_gclk_map.at(1), 501u);
  EXPECT_EQ(b.m_gclk_map.at(2), 502u);
  EXPECT_EQ(b.m_gclk_map.count(3), 0u);
}

TEST_F(VeskaClocksTest, MissingIoDescriptionIsReportedAndTheBuildGoesOn) {
  new_device(false);
  add_counts(4, 4, 0);
  make_builder();
  EXPECT_EQ(report_texts(), S{});
  build();
  EXPECT_EQ(report_texts(), S{"io_desc != NULL"});
  EXPECT_EQ(m_die->get_num_arch_groups(), 6u + 2 * 16u);
}

TEST_F(VeskaClocksTest, MissingDescriptionsAreReported) {
  FABGEN_DEVICE bare;
  auto* b = MEM_NEW("TEST", "tests/veska_clocks_test", FABGEN3_VESKA_CLOCKS_BUILDER, &bare.basic_info, &bare.die_info,
                    bare.dirt, nullptr, nullptr);
  EXPECT_EQ(report_texts(), S({"elem_desc != NULL", "loc_desc != NULL", "loc_desc != NULL", "elem_desc != NULL"}));
  EXPECT_EQ(b->m_num_gclks, 0u);
  EXPECT_EQ(b->get_num_clkmux_locations(), 0u);
  mem_delete_object(b);
}

// ---------------------------------------------------------------- locations and indices

TEST_F(VeskaClocksTest, ClockMuxIndexIsTheEdgeBasePlusThePosition) {
  struct CASE {
    unsigned c50, c51;
    int x, y;
    unsigned n;
    unsigned index;  // NONE: reported as an illegal location
  };
  const CASE cases[] =
      {
          {8, 8, 0, 7, 3, 3},     {8, 8, 20, 7, 0, 4},   {8, 8, 20, 7, 3, 7},   {8, 8, 7, 20, 2, 10},
          {8, 8, 7, 0, 3, 15},    {8, 8, 0, 0, 1, 13},   {8, 8, 20, 20, 0, 8},  {8, 8, 5, 5, 0, NONE},
          {8, 8, 0, 7, 4, NONE},   // past the left edge: would be the right edge's first clock mux
          {8, 8, 7, 0, 4, NONE},   // past the bottom edge: no such clock buffer
          {8, 0, 7, 20, 0, NONE},  // no top buffers: base -1 must not wrap
          {8, 0, 7, 0, 1, NONE},   // ... onto the left edge's clock mux 0
          {8, 4, 7, 0, 1, 11},    {8, 4, 7, 0, 2, NONE}, {1, 0, 0, 7, 0, NONE},
      };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.c50) + "/" + std::to_string(c.c51) + " (" + std::to_string(c.x) + ", " +
                 std::to_string(c.y) + ") n " + std::to_string(c.n));
    new_device();
    add_counts(c.c50, c.c51, 0);
    FABGEN3_VESKA_CLOCKS_BUILDER& b = make_builder();
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(b.calculate_clkmux_index(line(c.x, c.y), c.n), c.index);
    EXPECT_EQ(report_texts(), c.index == NONE ? S{ILLEGAL} : S{});
  }
}

TEST_F(VeskaClocksTest, ClockLinesMoveToTheirCornerPll) {
  m_device->basic_info.set_location_extent(DEV_LOCATION_Y, 31);  // max Y 30
  FABGEN3_VESKA_CLOCKS_BUILDER& b = make_builder();
  const int cases[][4] = {{7, 0, 20, 1}, {7, 30, 0, 29}, {0, 9, 0, 1}, {20, 9, 20, 29}, {20, 30, 0, 29}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c[0]) + ", " + std::to_string(c[1]));
    MSG_INTERNAL_ERROR::clear_reports();
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* p = line(c[0], c[1]);
    b.convert_clock_to_pll_coord(p);
    EXPECT_EQ(p->get_x(), c[2]);
    EXPECT_EQ(p->get_y(), c[3]);
    EXPECT_EQ(report_texts(), c[0] == 0 && c[1] == 0 ? S{"Unexpected coordinates"} : S{});
  }
}

TEST_F(VeskaClocksTest, LeimToGclkMuxIdIsTheFirstNameFound) {
  FABGEN3_VESKA_CLOCKS_BUILDER& b = make_builder();
  EXPECT_EQ(b.calculate_leim_to_gclk_mux_id(false, "COREIN3"), 3u);
  EXPECT_EQ(b.calculate_leim_to_gclk_mux_id(true, "DYN_CMXCTL0"), 105u);
  EXPECT_EQ(b.calculate_leim_to_gclk_mux_id(false, "X_DYN_CMXCTL9_Y"), 14u);
  EXPECT_EQ(b.calculate_leim_to_gclk_mux_id(false, "DYN_CMXCTL10"), 6u);
  EXPECT_EQ(b.calculate_leim_to_gclk_mux_id(false, "ENOUT1"), 15u);
  EXPECT_EQ(b.calculate_leim_to_gclk_mux_id(true, ""), 115u);
  // Each name of the table at its own id; a number past the last one names no entry.
  const std::pair<const char*, unsigned> names[] = {
      {"COREIN0", 0},      {"COREIN1", 1},      {"COREIN2", 2},      {"COREIN4", 4},     {"COREIN5", 15},
      {"DYN_CMXCTL1", 6},  {"DYN_CMXCTL2", 7},  {"DYN_CMXCTL3", 8},  {"DYN_CMXCTL4", 9}, {"DYN_CMXCTL5", 10},
      {"DYN_CMXCTL6", 11}, {"DYN_CMXCTL7", 12}, {"DYN_CMXCTL8", 13},
  };
  for (const auto& [name, id] : names) EXPECT_EQ(b.calculate_leim_to_gclk_mux_id(false, name), id) << name;
  EXPECT_EQ(report_texts(), S{});
}

// ---------------------------------------------------------------- build phase

TEST_F(VeskaClocksTest, ClockBufferGroupsWithTheirKeysShapesDefaultsAndLog) {
  add_equal_edges();
  fabgen_set_num_associated_lablines("HIOL", 7);
  fabgen_set_num_associated_lablines("VIO", 4);
  make_builder();
  build();
  EXPECT_EQ(report_texts(), S{});
  // 6 clock-buffer groups, then 4 x 8 per side on two sides.
  ASSERT_EQ(m_die->get_num_arch_groups(), 6u + 2 * 32u);
  struct ROW {
    int type, index;
    bool dumb;
  };
  const ROW rows[] = {{2309, 0, true},  {2309, 1, true},   {2318, -1, false},
                      {2339, -1, true}, {2320, -1, false}, {2330, -1, false}};
  for (unsigned g = 0; g < 6; ++g) {
    ASMDB_ARCH_GROUP_BASE* base = m_die->get_arch_group(g);
    EXPECT_EQ(base->get_type(), rows[g].type);
    EXPECT_EQ(base->get_index(), rows[g].index);
    EXPECT_EQ(base->get_block_type(), CLKBUF_BLOCK);
    if (rows[g].dumb) {
      ASSERT_NE(base->cast_to_dumb(), nullptr);
      EXPECT_EQ(base->cast_to_dumb()->get_count(), 16u);
      EXPECT_EQ(base->cast_to_dumb()->get_flag(), rows[g].type == 2309);
    } else {
      ASSERT_NE(base->cast_to_std(), nullptr);
      EXPECT_EQ(base->cast_to_std()->get_num_instances(), 16u);
      EXPECT_EQ(base->cast_to_std()->get_num_mux_slots(), 1u);
    }
  }
  EXPECT_EQ(std_group(2318, -1)->get_mux(15, 0)->get_kind(), ASMDB_MUX_KIND_ENCODED);
  EXPECT_EQ(std_group(2318, -1)->get_mux(15, 0)->get_size(), 3u);
  EXPECT_EQ(std_group(2330, -1)->get_mux(0, 0)->get_size(), 5u);
  ASMDB_ARCH_GROUP_STD* enable = std_group(2320, -1);
  const ASMDB_MUX* mapped = enable->get_mux(3, 0);
  ASSERT_EQ(mapped->get_kind(), ASMDB_MUX_KIND_MAPPED_ENCODED);
  EXPECT_EQ(mapped->get_size(), 2u);
  EXPECT_EQ(static_cast<const ASMDB_MAPPED_ENCODED_MUX*>(mapped)->get_aux_mux(), enable->get_aux_mux(0));
  EXPECT_EQ(mux_values(enable->get_aux_mux(0)), V({1, 0, 2, -3}));

  // Two defaults, each added before its group: 7 for the input select, 0 for enable-and-invert.
  const auto& defaults = m_die->get_default_groups();
  ASSERT_EQ(defaults.size(), 2u);
  auto* d0 = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(defaults[0]);
  auto* d1 = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(defaults[1]);
  ASSERT_TRUE(d0 != nullptr && d1 != nullptr);
  EXPECT_EQ(d0->get_group(), std_group(2318, -1));
  EXPECT_EQ(d0->get_setting(), 7);
  EXPECT_EQ(d1->get_group(), enable);
  EXPECT_EQ(d1->get_setting(), 0);

  const std::string side =
      "CLKBUF_INPUT_CLKPIN "
      "INDEX\nASMDB_AT_CLKBUF_INTERFACE_COREIN\nCLKBUF_INTERFACE_DYN_MUXCTL\nCLKBUF_INTERFACE_ENOUT\n";
  EXPECT_EQ(CERR.get_captured_text(),
            "CLKBUF_DYNAMIC_SWITCH_ENABLE\nCLKBUF_DYNAMIC_SWITCH_ENABLE\nCLKBUF_CLK_INPUT_SELECT\nCLKBUF_ENABLE_MODE\n"
            "ASMDB_AT_CLKBUF_ENABLE_AND_INVERT\nCLK_DELAY_CTRL_MOSSEL\n" +
                side + side);

  // Side 4 (HIOL, 7 lines) covers clock muxes 0 to 7, side 5 (VIO, 4 lines) 8 to 15.
  for (int k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    const unsigned lines = k < 8 ? 7 : 4;
    for (int type : {2333, 2336}) {
      ASMDB_ARCH_GROUP_STD* g = std_group(type, k);
      ASSERT_NE(g, nullptr);
      EXPECT_EQ(g->get_aux_mux(0)->get_size(), lines);
    }
    for (int i : {2 * k, 2 * k + 1}) ASSERT_NE(std_group(2334, i), nullptr);
  }
  EXPECT_EQ(std_group(2333, 16), nullptr);
  EXPECT_EQ(std_group(2334, 32), nullptr);
}

TEST_F(VeskaClocksTest, WithoutTopAndBottomBuffersOneSideCoversAll) {
  add_counts(6, 0, 0);
  make_builder();
  build();
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(m_die->get_num_arch_groups(), 6u + 24u);
  EXPECT_NE(std_group(2333, 5), nullptr);
  EXPECT_NE(std_group(2334, 11), nullptr);
  EXPECT_EQ(std_group(2336, 6), nullptr);
}

TEST_F(VeskaClocksTest, BothKindsWithAnOddTotalGiveHalfTheCountPerSide) {
  add_counts(4, 3, 0);  // N = 7: each side gets 3
  make_builder();
  build();
  EXPECT_EQ(m_die->get_num_arch_groups(), 6u + 2 * 12u);
  EXPECT_NE(std_group(2333, 2), nullptr);  // side 4: 0 to 2
  EXPECT_EQ(std_group(2333, 3), nullptr);
  EXPECT_NE(std_group(2333, 4), nullptr);  // side 5: from the top base 4, to 6
  EXPECT_NE(std_group(2334, 13), nullptr);
  EXPECT_EQ(std_group(2334, 14), nullptr);
}

TEST_F(VeskaClocksTest, InterfaceGroupsOfOneSide) {
  add_equal_edges();
  FABGEN3_VESKA_CLOCKS_BUILDER& b = make_builder();
  new_die();
  b.build_clkmux_interface_archgroups(m_die.get(), 4, HIO_BLOCK, 7, 3, 2);
  ASSERT_EQ(m_die->get_num_arch_groups(), 16u);
  std::vector<std::pair<int, int>> keys;
  for (unsigned g = 0; g < 16; ++g) {
    ASMDB_ARCH_GROUP_STD* s = m_die->get_arch_group(g)->cast_to_std();
    ASSERT_NE(s, nullptr);
    keys.emplace_back(s->get_type(), s->get_index());
    EXPECT_EQ(s->get_block_type(), CLKBUF_BLOCK);
    EXPECT_EQ(s->get_num_instances(), 1u);
    ASSERT_EQ(s->get_num_mux_slots(), 2u);
    const ASMDB_MUX* first = s->get_mux(0, 0);
    ASSERT_EQ(first->get_kind(), ASMDB_MUX_KIND_MAPPED_SIMPLE);
    EXPECT_EQ(first->get_size(), 3u);
    EXPECT_EQ(static_cast<const ASMDB_MAPPED_SIMPLE_MUX*>(first)->get_aux_mux(), s->get_aux_mux(0));
    EXPECT_EQ(s->get_aux_mux(0)->get_size(), 7u);
    EXPECT_EQ(s->get_selection_mux(0)->get_size(), 7u);
    EXPECT_NE(s->get_selection_mux(0), s->get_aux_mux(0));
    EXPECT_EQ(s->get_mux(0, 1)->get_kind(), ASMDB_MUX_KIND_ENCODED);
    EXPECT_EQ(s->get_mux(0, 1)->get_size(), 2u);
  }
  const std::vector<std::pair<int, int>> expected = {{2333, 0}, {2333, 1}, {2333, 2}, {2333, 3}, {2334, 0}, {2334, 1},
                                                     {2334, 2}, {2334, 3}, {2334, 4}, {2334, 5}, {2334, 6}, {2334, 7},
                                                     {2336, 0}, {2336, 1}, {2336, 2}, {2336, 3}};
  EXPECT_EQ(keys, expected);
  EXPECT_TRUE(m_die->get_default_groups().empty());

  // Any other IO block type starts at the top base.
  new_die();
  b.build_clkmux_interface_archgroups(m_die.get(), 8, static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(9), 7, 3, 2);
  EXPECT_EQ(m_die->get_arch_group(0)->get_index(), 8);
  EXPECT_NE(std_group(2334, 31), nullptr);
  EXPECT_EQ(std_group(2334, 15), nullptr);

  // Count 0: the four log lines and nothing else.
  new_die();
  CERR.clear_captured();
  b.build_clkmux_interface_archgroups(m_die.get(), 0, VIO_BLOCK, 7, 3, 2);
  EXPECT_EQ(m_die->get_num_arch_groups(), 0u);
  EXPECT_EQ(CERR.get_captured_text(),
            "CLKBUF_INPUT_CLKPIN INDEX\nASMDB_AT_CLKBUF_INTERFACE_COREIN\nCLKBUF_INTERFACE_DYN_MUXCTL\n"
            "CLKBUF_INTERFACE_ENOUT\n");
  EXPECT_EQ(report_texts(), S{});
}

TEST_F(VeskaClocksTest, SideWithoutBuffersGetsNoInterfaceGroups) {
  add_counts(8, 0, 0);
  FABGEN3_VESKA_CLOCKS_BUILDER& b = make_builder();
  new_die();
  b.build_clkmux_interface_archgroups(m_die.get(), 4, VIO_BLOCK, 7, 3, 2);
  EXPECT_EQ(m_die->get_num_arch_groups(), 0u);
}

// ---------------------------------------------------------------- interface lines

class VeskaClocksInterfaceTest : public VeskaClocksTest {
 protected:
  void SetUp() override {
    VeskaClocksTest::SetUp();
    add_equal_edges();
    fabgen_set_num_associated_lablines("HIOL", 12);  // first stage 4
    fabgen_set_num_associated_lablines("VIO", 12);
    make_builder();
    build();
    MSG_INTERNAL_ERROR::clear_reports();
  }
  void ioim1(int x, int y, int address, const std::string& dest, unsigned t0, unsigned t1, unsigned t2,
             unsigned faulty_entries = 0) {
    unsigned triple[3] = {t0, t1, t2};
    m_builder->handle_ioim1(line(x, y, address), m_die.get(), dest, fabgen_get_index_from_string_at_end(dest), triple,
                            &m_cache, &m_map, faulty_entries);
  }
  void ioim2(int x, int y, int address, const std::string& dest, unsigned half) {
    m_builder->handle_ioim2(line(x, y, address), m_die.get(), dest, fabgen_get_index_from_string_at_end(dest), half, 0,
                            &m_map);
  }
  void second_stage_records() {
    const std::string s2a[2] = {"MXA0", "MXA1"}, d2a[2] = {"LEIM0", "MXA_D"}, p2a[2] = {"BUF", "INV"};
    const std::string s2b[2] = {"MXA2", "MXA_D"}, d2b[2] = {"LEIM0", "LEIM0"}, p2b[2] = {"BUF", "BUF"};
    m_map.read_2A_line(0, s2a, d2a, p2a);
    m_map.read_2B_line(0, s2b, d2b, p2b);
  }

  FABGEN_MUX_INDEX_CACHE m_cache{3};
  FABGEN3_VESKA_RBA_LEIM_MAP m_map;
};

TEST_F(VeskaClocksInterfaceTest, FirstStageLinesSetTheSettingAndRecordTheTriple) {
  ioim1(0, 7, 111, "COREIN2", 4, NONE, 9);  // left edge: group 2333/2
  ioim1(0, 9, 112, "ENOUT1", 4, NONE, 9);   // same triple: same setting
  ioim1(0, 9, 113, "ENOUT1", 0, 1, 2);      // a new triple: the next setting
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(written_bits(),
            S({"2333/2/0/0/0=111", "2333/2/a0/4=0", "2333/2/a0/9=0", "2336/1/0/0/0=112", "2336/1/0/0/1=113",
               "2336/1/a0/0=1", "2336/1/a0/1=1", "2336/1/a0/2=1", "2336/1/a0/4=0", "2336/1/a0/9=0"}));
  ASSERT_EQ(m_map.m_line_indicies.count(0), 1u);
  ASSERT_EQ(m_map.m_line_indicies.at(0)->size(), 2u);
  const unsigned* stored = m_map.m_line_indicies.at(0)->at(0);
  EXPECT_EQ(std::vector<unsigned>(stored, stored + 3), std::vector<unsigned>({4, NONE, 9}));
}

TEST_F(VeskaClocksInterfaceTest, SignalNamesPickTheGroupAndIndex) {
  ioim1(20, 7, 201, "DYN_CMXCTL5", 1, 2, 3);  // right: 2 x (4 + 2) + 1
  ioim1(7, 20, 202, "COREIN2", 1, 2, 3);      // top: 8 + 2
  ioim1(0, 7, 203, "ENOUT0", 1, 2, 3);        // left: 0
  ioim1(7, 0, 204, "DYN_CMXCTL6", 1, 2, 3);   // bottom: 2 x (12 + 3)
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(std_group(2334, 13)->get_mux(0, 0)->get_bit_value(0), 201);
  EXPECT_EQ(std_group(2333, 10)->get_mux(0, 0)->get_bit_value(0), 202);
  EXPECT_EQ(std_group(2336, 0)->get_mux(0, 0)->get_bit_value(0), 203);
  EXPECT_EQ(std_group(2334, 30)->get_mux(0, 0)->get_bit_value(0), 204);
}

TEST_F(VeskaClocksInterfaceTest, SecondStageLinesSetTheirBitAndTheSecondWritesTheSelection) {
  ioim1(0, 7, 111, "COREIN2", 4, NONE, 9);
  second_stage_records();
  ioim2(0, 7, 120, "COREIN2", 0);
  EXPECT_EQ(std_group(2333, 2)->get_mux(0, 1)->get_bit_value(0), 120);
  EXPECT_EQ(mux_values(std_group(2333, 2)->get_selection_mux(0)), V(12, -1));
  ioim2(0, 7, 121, "COREIN2", 1);
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(mux_values(std_group(2333, 2)->get_mux(0, 1)), V({120, 121}));
  // 2A passes node 0 (line 4) with INV, 2B node 2 (line 9) with BUF: codes 3 and 0.
  V selection(12, -1);
  selection[4] = 3;
  selection[9] = 0;
  EXPECT_EQ(mux_values(std_group(2333, 2)->get_selection_mux(0)), selection);
  // A name of no interface signal: the second stage ignores it, the first stage reports it.
  ioim2(0, 7, 122, "FOO3", 1);
  EXPECT_EQ(report_texts(), S{});
  ioim1(0, 7, 123, "FOO3", 1, 2, 3);
  EXPECT_EQ(report_texts(), S{"Invalid clkbuf interface signal name!"});
}

TEST_F(VeskaClocksInterfaceTest, FaultyLinesAreReportedAndWriteNothing) {
  const S before = written_bits();
  struct CASE {
    int x, y;
    const char* dest;
    unsigned t[3];
    S expected;
  };
  const CASE cases[] = {
      {0, 7, "COREIN4", {0, 1, 2}, {ILLEGAL}},      // past the left edge
      {0, 7, "DYN_CMXCTL8", {0, 1, 2}, {ILLEGAL}},  // clock buffer 4 of the edge
      {5, 5, "ENOUT0", {0, 1, 2}, {ILLEGAL}},       // on no edge
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.dest);
    MSG_INTERNAL_ERROR::clear_reports();
    ioim1(c.x, c.y, 300, c.dest, c.t[0], c.t[1], c.t[2]);
    EXPECT_EQ(report_texts(), c.expected);
    if (c.expected == S{ILLEGAL}) ioim2(c.x, c.y, 301, c.dest, 0);
  }
  EXPECT_EQ(written_bits(), before);
  EXPECT_TRUE(m_map.m_line_indicies.empty());

  // A fifth triple has no first-stage setting (4 settings): reported, nothing written.
  ioim1(0, 7, 310, "COREIN1", 0, 1, 2);
  ioim1(0, 7, 311, "COREIN1", 3, 4, 5);
  ioim1(0, 7, 312, "COREIN1", 6, 7, 8);
  ioim1(0, 7, 313, "COREIN1", 9, 10, 11);
  MSG_INTERNAL_ERROR::clear_reports();
  const S four = written_bits();
  ioim1(0, 7, 314, "COREIN1", 0, NONE, NONE);
  EXPECT_EQ(report_texts(), S{"mux_index < mux->get_size()"});
  EXPECT_EQ(written_bits(), four);
}

// A line past the aux mux (12 lines), and an entry the reader marks as faulty, cost only
// their own aux entries, map records and codes; the whole triple still chooses the setting.
TEST_F(VeskaClocksInterfaceTest, AnEntryPastTheAuxMuxOrMarkedFaultyCostsOnlyItsOwnWrites) {
  ioim1(0, 7, 300, "COREIN1", 0, 12, 2);
  EXPECT_EQ(report_texts(), S{"line_indicies[k] < aux_mux->get_size()"});
  MSG_INTERNAL_ERROR::clear_reports();
  ioim1(0, 7, 301, "COREIN1", 3, 4, 5, 1u << 1);
  second_stage_records();
  ioim2(0, 7, 310, "COREIN1", 0);
  ioim2(0, 7, 311, "COREIN1", 1);
  EXPECT_EQ(report_texts(), S{});
  // Codes: node 0 (2A, INV) 3, node 1 (D) 2, node 2 (2B, BUF) 0.
  EXPECT_EQ(written_bits(), S({"2333/1/0/0/0=300", "2333/1/0/0/1=301", "2333/1/a0/0=0", "2333/1/a0/2=0",
                               "2333/1/a0/3=1", "2333/1/a0/5=1", "2333/1/s0/0=3", "2333/1/s0/2=0", "2333/1/s0/3=3",
                               "2333/1/s0/5=0", "2333/1/0/1/0=310", "2333/1/0/1/1=311"}));
  ASSERT_EQ(m_map.m_line_indicies.at(0)->size(), 2u);
  const unsigned* stored = m_map.m_line_indicies.at(0)->at(1);
  EXPECT_EQ(std::vector<unsigned>(stored, stored + 3), std::vector<unsigned>({3, NONE, 5}));
  // The same lines with a constant where the faulty entry was are another triple: their bit
  // takes a setting of its own, not the faulty line's.
  ioim1(0, 7, 320, "COREIN1", 3, NONE, 5);
  EXPECT_EQ(mux_values(std_group(2333, 1)->get_mux(0, 0)), V({300, 301, 320, -1}));
}

TEST_F(VeskaClocksInterfaceTest, WithoutTheGroupsLinesWriteNothingAndReportNothing) {
  new_die();  // as in logic-block-only mode: no clock groups
  ioim1(0, 7, 111, "COREIN2", 4, NONE, 9);
  second_stage_records();
  ioim2(0, 7, 121, "COREIN2", 1);
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(m_die->get_num_arch_groups(), 0u);
  EXPECT_TRUE(m_map.m_line_indicies.empty());
}

// ---------------------------------------------------------------- clock-spine reader

class VeskaClockSpineTest : public VeskaClocksTest {
 protected:
  void SetUp() override {
    VeskaClocksTest::SetUp();
    add_equal_edges();
    add_plls();
    make_builder();
    build(2);
    MSG_INTERNAL_ERROR::clear_reports();
  }
};

TEST_F(VeskaClockSpineTest, FixtureWithEveryRunReadsWithoutAReport) {
  m_file = std::make_unique<FABGEN_RBA_FILE>();
  ASSERT_TRUE(m_file->open(std::string(FABGEN_TEST_DATA_DIR) + "/veska_clocks/clockspine.rba"));
  EXPECT_FALSE(read_open_file());
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(m_parser->get_section_name(), "$CFF");
  EXPECT_EQ(CERR.get_captured_text(), SPINE_BANNERS);
  EXPECT_EQ(m_die->get_default_bits(), V({100, 101, 104, 107}));
  EXPECT_EQ(written_bits(),
            S({"2309/1/10=109", "2318/-1/6/0/1=115", "2339/-1/2=110", "2320/-1/5/0/0=111", "2320/-1/15/0/1=112",
               "2330/-1/10/0/3=116", "739/-1/0/0/0=118", "739/-1/0/0/1=102", "739/-1/1/0/0=119"}));
}

TEST_F(VeskaClockSpineTest, ForeignLineIsLeftPendingAfterEveryBanner) {
  EXPECT_TRUE(read(cram("CB_LEIM_1", 0, 0, 5, "0 x a b c d e f 0")));
  EXPECT_EQ(m_parser->get_bit_type(), "CB_LEIM_1");
  EXPECT_EQ(CERR.get_captured_text(), SPINE_BANNERS);
  EXPECT_EQ(report_texts(), S{});
}

TEST_F(VeskaClockSpineTest, LineOfAnEarlierStageAfterALaterOneIsNotTaken) {
  EXPECT_TRUE(read(cram("C_GCLK_MUX", 0, 7, 1, "RMXCTL0") + cram("C_SP_PWRDN", 0, 0, 2, "PWRDN0 X")));
  EXPECT_EQ(m_parser->get_bit_type(), "C_SP_PWRDN");
  EXPECT_TRUE(m_die->get_default_bits().empty());
  EXPECT_EQ(written_bits(), S{"2309/0/0=1"});
}

TEST_F(VeskaClockSpineTest, PowerDownBitsBecomeDefaultsOrFeedbackSelects) {
  // Bit 12 is reported; its feedback select would be bit 10's: it sets none.
  EXPECT_FALSE(read(cram("C_SP_PWRDN", 0, 0, 10, "PWRDN3 CLK_PLLFB2") + cram("C_SP_PWRDN", 0, 0, 11, "PWRDN10 GCLK") +
                    cram("C_SP_PWRDN", 0, 0, 12, "PWRDN12 PLLFB1") + cram("C_SP_PWRDN", 0, 0, 13, "PWRDN10 PLLFB2")));
  EXPECT_EQ(report_texts(), S{"bit_index == MAX_C_SP_PWRDN_BIT_INDEX"});
  EXPECT_EQ(m_die->get_default_bits(), V({10, 11}));
  EXPECT_EQ(written_bits(), S({"739/-1/1/0/1=13"}));
}

// A power-down bit above 10 is bit 10 read wrongly: with a feedback source it is reported and
// leaves bit 10's feedback select (bit 1 of the PLL's group 739) as bit 10's line set it,
// before or after it; with another source it stays a default bit.
TEST_F(VeskaClockSpineTest, PowerDownBitAboveTenSetsNoFeedbackSelect) {
  struct CASE {
    std::string lines;
    V defaults;
  };
  const std::string bit_10 = cram("C_SP_PWRDN", 0, 0, 20, "PWRDN10 PLLFB1");
  const CASE cases[] = {
      {bit_10 + cram("C_SP_PWRDN", 0, 0, 21, "PWRDN11 PLLFB1"), {}},
      {cram("C_SP_PWRDN", 0, 0, 21, "PWRDN11 PLLFB1") + bit_10, {}},
      {bit_10 + cram("C_SP_PWRDN", 0, 0, 21, "PWRDN100 PLLFB1"), {}},
      {bit_10 + cram("C_SP_PWRDN", 0, 0, 21, "PWRDN11 PLLFB2"), {}},
      {bit_10 + cram("C_SP_PWRDN", 0, 0, 21, "PWRDN11 GCLK1"), {21}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.lines);
    build(2);
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_FALSE(read(c.lines));
    EXPECT_EQ(report_texts(), S{"bit_index == MAX_C_SP_PWRDN_BIT_INDEX"});
    EXPECT_EQ(written_bits(), S{"739/-1/0/0/1=20"});
    EXPECT_EQ(m_die->get_default_bits(), c.defaults);
  }
}

// A feedback source names its PLL by the corner's design index, 1 to 4. Any other number is
// reported and names no PLL: not the one at (0, 0), which is no corner.
TEST_F(VeskaClockSpineTest, FeedbackSourceOfNoCornerSetsNothing) {
  DEV_STANDIN_DIE_INFO::INSTANCE origin{902, 0, 0, 0, {{0, 31}}, {}};
  ASSERT_TRUE(m_device->die_info.add_instance(PLL_ELEMENT, origin));  // PLL 2
  make_builder();
  for (const char* source : {"PLLFB5", "PLLFB0", "PLLFB", "PLLFB12", "PLLFB21"}) {
    SCOPED_TRACE(source);
    build(2, 3);
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_FALSE(read(cram("C_SP_PWRDN", 0, 0, 1, std::string("PWRDN10 ") + source)));
    EXPECT_EQ(report_texts(), S({"Unexpected PLL IC design index", "pll_index != -1"}));
    EXPECT_EQ(written_bits(), S{});
    EXPECT_TRUE(m_die->get_default_bits().empty());
  }
}

TEST_F(VeskaClockSpineTest, ClockMuxBitsByKind) {
  EXPECT_FALSE(read(cram("C_GCLK_MUX", 7, 20, 1, "RMXCTL5") + cram("C_GCLK_MUX", 7, 20, 2, "RMXCTL4") +
                    cram("C_GCLK_MUX", 7, 0, 3, "RPSTAMBLE3") + cram("C_GCLK_MUX", 0, 7, 4, "RTSTENOUT0") +
                    cram("C_GCLK_MUX", 0, 7, 5, "RPIENOUT0") + cram("C_GCLK_MUX", 0, 7, 6, "RENOUTCTRL1") +
                    cram("C_GCLK_MUX", 0, 7, 7, "RSELDQS1") + cram("C_GCLK_MUX", 0, 7, 8, "RFOO1")));
  EXPECT_EQ(report_texts(), S{"unsupported clock mux bit."});
  EXPECT_EQ(written_bits(), S({"2309/0/10=2", "2309/1/10=1", "2339/-1/15=3", "2320/-1/0/0/0=4", "2320/-1/0/0/1=5"}));
}

TEST_F(VeskaClockSpineTest, InputSelectAndDelayBits) {
  EXPECT_FALSE(read(cram("C_GCLK_SEL", 7, 0, 1, "T 3 SEL2") + cram("C_DQS_DELAY", 7, 20, 2, "DLY13") +
                    cram("C_DQS_DELAY", 20, 7, 3, "DLY0")));
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(written_bits(), S({"2318/-1/15/0/2=1", "2330/-1/4/0/0=3", "2330/-1/10/0/3=2"}));
}

TEST_F(VeskaClockSpineTest, FeedbackPowerDownOnEachEdge) {
  // Left and right lines reach the PLLs at corners 1 and 2; top and bottom corners have none.
  EXPECT_FALSE(read(cram("C_FB_PWRDN", 0, 9, 1, "F") + cram("C_FB_PWRDN", 20, 9, 2, "F") +
                    cram("C_FB_PWRDN", 7, 20, 3, "F") + cram("C_FB_PWRDN", 7, 0, 4, "F")));
  EXPECT_EQ(report_texts(), S({"pll_index != -1", "pll_index != -1"}));
  EXPECT_EQ(written_bits(), S({"739/-1/0/0/0=1", "739/-1/1/0/0=2"}));
}

TEST_F(VeskaClockSpineTest, FaultyLinesAreReportedAndWriteNothing) {
  struct CASE {
    std::string lines;
    S expected;
  };
  const CASE cases[] = {
      {cram("C_GCLK_MUX", 5, 5, 1, "RMXCTL0"), {ILLEGAL}},
      {cram("C_GCLK_MUX", 0, 7, 1, "RPSTAMBLE4"), {ILLEGAL}},  // past the left edge
      {cram("C_GCLK_MUX", 0, 7, 1, "RMXCTL9"), {ILLEGAL}},     // clock buffer 4
      {cram("C_GCLK_SEL", 7, 0, 1, "T 4 SEL0"), {ILLEGAL}},
      {cram("C_GCLK_SEL", 7, 0, 1, "T 0 SEL3"), {"mux_bit < mux->get_size()"}},
      {cram("C_DQS_DELAY", 0, 7, 1, "DLY20"), {ILLEGAL}},
      {cram("C_SP_PWRDN", 0, 0, 1, "PWRDN10 PLLFB3"), {"gid != DEV_ILLEGAL_GLOBAL_ID", "pll_index != -1"}},
      {cram("C_SP_PWRDN", 0, 0, 1, "PWRDN10 PLLFB7"), {"Unexpected PLL IC design index", "pll_index != -1"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.lines);
    EXPECT_FALSE(read(c.lines));
    EXPECT_EQ(report_texts(), c.expected);
    EXPECT_EQ(written_bits(), S{});
    EXPECT_TRUE(m_die->get_default_bits().empty());
  }
}

TEST_F(VeskaClockSpineTest, OneBitFeedbackSelectRefusesBitOne) {
  build(1);
  EXPECT_FALSE(read(cram("C_SP_PWRDN", 0, 0, 1, "PWRDN10 PLLFB1") + cram("C_FB_PWRDN", 0, 9, 2, "F")));
  EXPECT_EQ(report_texts(), S{"mux_bit < mux->get_size()"});
  EXPECT_EQ(written_bits(), S{"739/-1/0/0/0=2"});
}

TEST_F(VeskaClockSpineTest, NoTopOrBottomBuffersWritesNothingThere) {
  new_device();
  add_counts(8, 0, 0);
  add_plls();
  make_builder();
  build(2);
  // Base -1 plus 1 would be the left edge's clock mux 0.
  EXPECT_FALSE(read(cram("C_GCLK_MUX", 7, 20, 1, "RMXCTL2") + cram("C_GCLK_MUX", 7, 0, 2, "RPSTAMBLE1")));
  EXPECT_EQ(report_texts(), S({ILLEGAL, ILLEGAL}));
  EXPECT_EQ(written_bits(), S{});
}

TEST_F(VeskaClockSpineTest, WithoutGroupsLinesWriteNothing) {
  new_die();  // logic-block-only mode builds no clock or PLL group
  m_file = std::make_unique<FABGEN_RBA_FILE>();
  ASSERT_TRUE(m_file->open(std::string(FABGEN_TEST_DATA_DIR) + "/veska_clocks/clockspine.rba"));
  EXPECT_FALSE(read_open_file());
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(m_die->get_num_arch_groups(), 0u);
  // Default bits belong to no group: they are kept.
  EXPECT_EQ(m_die->get_default_bits(), V({100, 101, 104, 107}));
}

}  // namespace
