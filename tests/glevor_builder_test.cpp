// The GLEVOR family builder: construction (devices, loads, owned objects, release), its PLL
// coordinate map, build_asmdb (block descriptions, logic-block-only mode) and read_rba with
// its frame: the version section, "$BLOCKS", "$TABLES", the "$CRAM", "$CFF" and "$DPRIO"
// chains and the section and end checks. Devices are built here; RBA files are short texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"
#include "fabgen3_glevor.h"
#include "fabgen3_glevor_cb.h"
#include "fabgen3_glevor_clocks.h"
#include "fabgen3_glevor_hssi.h"
#include "fabgen3_glevor_io.h"
#include "fabgen3_glevor_option_reg.h"
#include "fabgen3_glevor_pll.h"
#include "fabgen3_veska_lab.h"
#include "fabgen3_veska_mac.h"
#include "fabgen3_veska_meab.h"
#include "fabgen_unified_base_export.h"
#include "family_builder_support.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using namespace family_builder_support;

const char* const GLEVOR_PATH = "db/fabgen3/fabgen3_glevor";
std::vector<std::string> glevor_reports() { return reports_from(GLEVOR_PATH); }

constexpr int GENERAL = 551;
constexpr int FAST = 552;
const std::vector<AT> DEFAULT_PLLS = {{51, 0, 1, GENERAL}, {52, 9, 1, FAST}, {53, 9, 2, FAST}};

// A small GLEVOR device: 4 x 6 CRAM, two LABs at (1, 1) and (1, 2), one MEAB at (3, 1), two
// MACs at (5, 1) and (5, 4), the PLLs given, X extent 10 and Y extent 8, and one of each
// transceiver element (physical implementation 1, the hard IP on the left half) for the
// transceiver builder's gid maps.
void make_device(DEV_BASIC_INFO& basic, DEV_STANDIN_DIE_INFO& die, int device, const std::vector<AT>& plls,
                 bool with_pll_element = true, bool with_meab_element = true) {
  basic.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(41));
  basic.set_device_enum(static_cast<DEV_DEVICE_ENUM>(device));
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(7), 4);
  basic.set_int_data(DEV_BASIC_INFO_INT_CRAM_COLS, 6);
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(9), 1);
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(11), 2);
  basic.set_location_extent(DEV_LOCATION_X, 10);
  basic.set_location_extent(DEV_LOCATION_Y, 8);
  add_instances(basic, die, LAB, {{1000, 1, 1, 0}, {1001, 1, 2, 0}});
  if (with_meab_element) add_instances(basic, die, MEAB, {{2000, 3, 1, 0}});
  add_instances(basic, die, MAC, {{3000, 5, 1, 0}, {3001, 5, 4, 0}});
  if (with_pll_element) add_instances(basic, die, PLL, plls);
  // Quad, CMU, RX/TX PCS, RX/TX PMA, hard IP, AUX block.
  const int transceiver_elements[] = {397, 587, 691, 693, 692, 694, 695, 589};
  unsigned gid = 8000;
  for (int element : transceiver_elements)
    add_instances(basic, die, static_cast<DEV_ELEMENT_ENUM>(element), {{gid++, 2, 20, 1}});
  // Clock buffers, seven on each edge (kind 50 left and right, 51 top and bottom), numbered
  // in that order: clock muxes 0-6 left, 7-13 right, 14-20 top, 21-27 bottom. The IO element
  // is described for the clock builder.
  const DEV_ELEMENT_ENUM clkbuf = static_cast<DEV_ELEMENT_ENUM>(511);
  basic.add_element(clkbuf);
  basic.add_element(static_cast<DEV_ELEMENT_ENUM>(163));
  const int edges[4][3] = {{0, 1, 50}, {9, 1, 50}, {1, 7, 51}, {1, 0, 51}};
  int index = 0;
  for (const auto& edge : edges) {
    for (int k = 0; k < 7; ++k) {
      DEV_STANDIN_DIE_INFO::INSTANCE inst{static_cast<unsigned>(9000 + index), edge[0], edge[1], k, {}, {}};
      inst.ints[0] = edge[2];
      inst.ints[5] = index++;
      die.add_instance(clkbuf, inst);
    }
  }
}

// The die's default bits that are not option-register bits.
std::vector<int> non_option_default_bits(const ASMDB_DIE& die) {
  std::vector<int> out;
  for (const int bit : die.get_default_bits())
    if ((static_cast<unsigned>(bit) & 0xF8000000u) != 0x88000000u) out.push_back(bit);
  return out;
}

// A die information that records its releases.
class RECORDING_DIE_INFO : public DEV_STANDIN_DIE_INFO {
 public:
  void release_data(DEV_DIE_INFO_TYPE kind) override {
    m_released.push_back(kind);
    DEV_STANDIN_DIE_INFO::release_data(kind);
  }
  std::vector<DEV_DIE_INFO_TYPE> m_released;
};

class GlevorBuilderTest : public QUIET_HOST_TEST {
 protected:
  struct DEVICE {
    DEV_BASIC_INFO basic;
    DEV_STANDIN_DIE_INFO die;
  };

  // A builder on a fresh device. Boolean 58 is left not valid when `lab_only` is -1.
  std::unique_ptr<FABGEN3_GLEVOR_UNIFIED_BUILDER> make_builder(int device = 298, int lab_only = -1,
                                                               const std::vector<AT>& plls = DEFAULT_PLLS) {
    m_builder.reset();
    m_dev = std::make_unique<DEVICE>();
    make_device(m_dev->basic, m_dev->die, device, plls);
    if (lab_only >= 0) m_dev->basic.set_bool_data(DEV_BASIC_INFO_BOOL_LAB_ONLY, lab_only != 0);
    return std::make_unique<FABGEN3_GLEVOR_UNIFIED_BUILDER>(&m_dev->basic, &m_dev->die, &m_pads, &m_root);
  }

  // Builds the die and reads `rba` into it; reports and log start empty for the read.
  DIE_PTR read(FABGEN3_GLEVOR_UNIFIED_BUILDER& builder, const std::string& rba) {
    DIE_PTR die(builder.build_asmdb(&m_dev->basic));
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    FABGEN_RBA_FILE file;
    file.open_text(rba, "test.rba");
    builder.read_rba(file, die.get());
    return die;
  }
  // A builder on device `device` reading a file of the given sections' lines.
  DIE_PTR read_sections(const std::string& blocks, const std::string& tables, const std::string& cram = "",
                        const std::string& cff = "", const std::string& dprio = "", int device = 298) {
    m_builder = make_builder(device);
    return read(*m_builder, "$VERSION\n$BLOCKS\n" + blocks + "$TABLES\n" + tables + "$CRAM\n" + cram + "$CFF\n" + cff +
                                "$DPRIO\n" + dprio);
  }

  // The PLL-select nodes (type 141) of the root, in order.
  std::vector<const ASMDB_DIRT*> pll_select_nodes() const {
    std::vector<const ASMDB_DIRT*> children, out;
    m_root.get_children(children);
    for (const ASMDB_DIRT* c : children)
      if (c->get_type() == 141) out.push_back(c);
    return out;
  }
  // The leaves of a PLL-select node: (number, values) in order.
  static std::vector<std::pair<int, std::vector<unsigned>>> leaves(const ASMDB_DIRT* node) {
    std::vector<const ASMDB_DIRT*> children;
    node->get_children(children);
    std::vector<std::pair<int, std::vector<unsigned>>> out;
    for (const ASMDB_DIRT* c : children) {
      const auto* leaf = dynamic_cast<const ASMDB_DIRT_INTEGER*>(c);
      out.emplace_back(static_cast<int>(c->get_type()), leaf != nullptr ? leaf->get_values() : std::vector<unsigned>{});
    }
    return out;
  }

  std::unique_ptr<DEVICE> m_dev = std::make_unique<DEVICE>();
  DEV_PAD_INFO m_pads;
  ASMDB_DIRT_INNER m_root{ASMDB_DIRT_TYPE_ARCH_GROUP};
  std::unique_ptr<FABGEN3_GLEVOR_UNIFIED_BUILDER> m_builder;
};

// ================================================================ construction

TEST_F(GlevorBuilderTest, DeviceListAndTheOneSpineFlag) {
  const std::pair<int, bool> cases[] = {{297, true},  {298, true},  {300, true},  {303, true},
                                        {299, false}, {301, false}, {302, false}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("device " + std::to_string(c.first));
    MSG_INTERNAL_ERROR::clear_reports();
    auto builder = make_builder(c.first);
    EXPECT_FALSE(builder->m_is_1_spine_device);
    EXPECT_EQ(glevor_reports(), c.second ? std::vector<std::string>{} : std::vector<std::string>{"Unsupported device"});
    // An unsupported device still gets every object.
    EXPECT_NE(builder->m_hssi_builder, nullptr);
    EXPECT_NE(builder->m_mac_builder, nullptr) << "the DSP builder exists on 297 too";
  }
}

TEST_F(GlevorBuilderTest, EntryGivesTheBuilderAndItsCastsAreItsOwn) {
  make_device(m_dev->basic, m_dev->die, 300, DEFAULT_PLLS);
  FABGEN_UNIFIED_BUILDER* builder = fabgen3_generate_builder(&m_dev->basic, &m_dev->die, &m_pads, &m_root);
  ASSERT_NE(builder, nullptr);
  EXPECT_EQ(report_texts(), std::vector<std::string>{});
  auto* glevor = builder->cast_to_glevor_unified_builder();
  EXPECT_EQ(glevor, dynamic_cast<FABGEN3_GLEVOR_UNIFIED_BUILDER*>(builder));
  EXPECT_EQ(builder->cast_to_veska_unified_builder(), nullptr);
  EXPECT_EQ(builder->cast_to_bromix_unified_builder(), nullptr);
  EXPECT_EQ(builder->cast_to_sorvik_unified_builder(), nullptr);
  EXPECT_EQ(builder->cast_to_molta_unified_builder(), nullptr);
  EXPECT_EQ(builder->cast_to_nixor_unified_builder(), nullptr);
  EXPECT_TRUE(builder->builder_uses_rba());
  EXPECT_FALSE(builder->builder_uses_bvp());
  mem_delete_object(builder);
}

TEST_F(GlevorBuilderTest, ItemsAndOwnedObjectsAreWired) {
  auto builder = make_builder();
  FABGEN3_GLEVOR_UNIFIED_BUILDER* self = builder.get();
  EXPECT_EQ(self->m_int_data_7, 4u);
  EXPECT_EQ(self->m_cram_cols, 6u);
  EXPECT_EQ(self->m_int_data_7_x_cram_cols, 24u);
  EXPECT_EQ(self->m_int_data_9, 1u);
  EXPECT_EQ(self->m_int_data_11, 2u);
  EXPECT_EQ(self->m_basic_info, &m_dev->basic);
  EXPECT_EQ(self->m_die_info, &m_dev->die);

  const ASMDB_DIRT* root = &m_root;
  auto fields = [&](const auto* b) {
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_basic_info, &m_dev->basic);
    EXPECT_EQ(b->m_die_info, &m_dev->die);
    EXPECT_EQ(static_cast<const ASMDB_DIRT*>(b->m_dirt), root);
  };
  fields(self->m_lab_builder);
  fields(self->m_meab_builder);
  fields(self->m_mac_builder);
  fields(self->m_option_reg_builder);
  fields(self->m_cb_builder);
  fields(self->m_pll_builder);
  fields(self->m_io_builder);
  fields(self->m_clocks_builder);
  ASSERT_NE(self->m_rba_coord_map, nullptr);
  // The family builder and its coordinate map, handed to the IO, PLL and clock builders.
  EXPECT_EQ(self->m_io_builder->m_unified_builder, self);
  EXPECT_EQ(self->m_io_builder->m_rba_coord_map, self->m_rba_coord_map);
  EXPECT_EQ(self->m_io_builder->m_pad_info, &m_pads);
  EXPECT_EQ(self->m_pll_builder->m_unified_builder, self);
  EXPECT_EQ(self->m_pll_builder->m_rba_coord_map, self->m_rba_coord_map);
  EXPECT_EQ(self->m_clocks_builder->m_unified_builder, self);
  EXPECT_EQ(self->m_clocks_builder->m_rba_coord_map, self->m_rba_coord_map);
  ASSERT_NE(self->m_hssi_builder, nullptr);
  EXPECT_EQ(self->m_hssi_builder->cast_to_glevor_hssi_builder(), self->m_hssi_builder);
}

TEST_F(GlevorBuilderTest, LoadFailuresAreReportedAndBothReleasesAskedForInOrder) {
  const std::string place = "m_die_info->load_data(DEV_DIE_INFO_TYPE_PLACE)";
  const std::string route = "m_die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE)";
  struct CASE {
    bool place_fails, route_fails;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {false, false, {}}, {true, false, {place}}, {false, true, {route}}, {true, true, {place, route}}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.place_fails) + std::to_string(c.route_fails));
    MSG_INTERNAL_ERROR::clear_reports();
    DEV_BASIC_INFO basic;
    RECORDING_DIE_INFO die;
    make_device(basic, die, 297, DEFAULT_PLLS);
    die.set_load_fails(DEV_DIE_INFO_TYPE_PLACE, c.place_fails);
    die.set_load_fails(DEV_DIE_INFO_TYPE_ROUTE, c.route_fails);
    {
      FABGEN3_GLEVOR_UNIFIED_BUILDER builder(&basic, &die, &m_pads, &m_root);
      EXPECT_EQ(glevor_reports(), c.reports);
      EXPECT_NE(builder.m_hssi_builder, nullptr) << "the builder is complete";
      EXPECT_TRUE(die.m_released.empty());
    }
    EXPECT_EQ(die.m_released, (std::vector<DEV_DIE_INFO_TYPE>{DEV_DIE_INFO_TYPE_PLACE, DEV_DIE_INFO_TYPE_ROUTE}));
  }
}

TEST_F(GlevorBuilderTest, DestructorLeavesNothingOfTheBuilderInTheTracker) {
  const std::size_t before = mem_get_live_count("FABGEN3");
  {
    ASMDB_DIRT_INNER root(ASMDB_DIRT_TYPE_ARCH_GROUP);
    make_device(m_dev->basic, m_dev->die, 298, DEFAULT_PLLS);
    FABGEN_UNIFIED_BUILDER* builder = fabgen3_generate_builder(&m_dev->basic, &m_dev->die, &m_pads, &root);
    EXPECT_GT(mem_get_live_count("FABGEN3"), before);
    mem_delete_object(builder);
    EXPECT_FALSE(m_dev->die.is_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_FALSE(m_dev->die.is_loaded(DEV_DIE_INFO_TYPE_ROUTE));
  }
  // With the tree gone too (it keeps the nodes the coordinate map added), nothing is left.
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
}

// A die information whose gid kinds cannot be read: the coordinate map, the second object
// the builder creates, throws.
class THROWING_KIND_DIE_INFO : public DEV_STANDIN_DIE_INFO {
 public:
  int get_kind_of_gid(unsigned, int) const override { throw std::out_of_range("kind"); }
};

TEST_F(GlevorBuilderTest, ConstructorThatThrowsFreesWhatItMadeAndReleasesTheDieData) {
  const std::size_t before = mem_get_live_count("FABGEN3");
  {
    THROWING_KIND_DIE_INFO die;
    ASMDB_DIRT_INNER root(ASMDB_DIRT_TYPE_ARCH_GROUP);
    make_device(m_dev->basic, die, 298, DEFAULT_PLLS);
    EXPECT_THROW(fabgen3_generate_builder(&m_dev->basic, &die, &m_pads, &root), std::out_of_range);
    EXPECT_FALSE(die.is_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_FALSE(die.is_loaded(DEV_DIE_INFO_TYPE_ROUTE));
  }
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
}

// ================================================================ coordinate map

// The integer lists under node 23: (number, values) in order.
std::vector<std::pair<int, std::vector<unsigned>>> gid_lists(const ASMDB_DIRT_INNER& root) {
  std::vector<std::pair<int, std::vector<unsigned>>> out;
  const ASMDB_DIRT* node = root.get_child(static_cast<ASMDB_DIRT_TYPE>(23));
  if (node == nullptr) return out;
  std::vector<const ASMDB_DIRT*> children;
  node->get_children(children);
  for (const ASMDB_DIRT* c : children) {
    const auto* leaf = dynamic_cast<const ASMDB_DIRT_INTEGER*>(c);
    out.emplace_back(static_cast<int>(c->get_type()), leaf != nullptr ? leaf->get_values() : std::vector<unsigned>{});
  }
  return out;
}

TEST_F(GlevorBuilderTest, CoordinateMapNumbersEachKindInInstanceOrder) {
  struct CASE {
    const char* name;
    std::vector<AT> plls;
    std::vector<std::pair<unsigned, unsigned>> fast, general;  // gid, index
    std::vector<std::string> reports;
  };
  const std::string sum = "m_num_mplls + m_num_gplls == total_plls";
  const CASE cases[] = {
      {"general, fast, fast, general",
       {{60, 0, 1, GENERAL}, {61, 0, 2, FAST}, {62, 0, 3, FAST}, {63, 0, 4, GENERAL}},
       {{61, 0}, {62, 1}},
       {{60, 0}, {63, 1}},
       {}},
      {"a third kind between two fast PLLs",
       {{61, 0, 2, FAST}, {64, 0, 3, 31}, {62, 0, 4, FAST}},
       {{61, 0}, {62, 1}},
       {},
       {"Unknow PLL type", sum}},
      {"none", {}, {}, {}, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    ASMDB_DIRT_INNER root(ASMDB_DIRT_TYPE_ARCH_GROUP);
    DEV_BASIC_INFO basic;
    DEV_STANDIN_DIE_INFO die;
    make_device(basic, die, 298, c.plls);
    MSG_INTERNAL_ERROR::clear_reports();
    FABGEN3_GLEVOR_RBA_COORD_MAP map(&basic, &die, &root);
    EXPECT_EQ(glevor_reports(), c.reports);
    std::vector<unsigned> fast_gids, general_gids;
    for (const auto& f : c.fast) {
      EXPECT_EQ(map.m_gid_to_mpll_index_map.at(f.first), f.second);
      fast_gids.push_back(f.first);
    }
    for (const auto& g : c.general) {
      EXPECT_EQ(map.m_gid_to_gpll_index_map.at(g.first), g.second);
      general_gids.push_back(g.first);
    }
    EXPECT_EQ(map.m_gid_to_mpll_index_map.size(), c.fast.size());
    EXPECT_EQ(map.m_gid_to_gpll_index_map.size(), c.general.size());
    EXPECT_EQ(map.m_num_mplls, static_cast<int32_t>(c.fast.size()));
    EXPECT_EQ(map.m_num_gplls, static_cast<int32_t>(c.general.size()));
    EXPECT_EQ(gid_lists(root),
              (std::vector<std::pair<int, std::vector<unsigned>>>{{42, fast_gids}, {44, general_gids}}));
    EXPECT_EQ(map.m_x_extent, 10) << "the extent as given, not the largest coordinate";
    EXPECT_EQ(map.m_y_extent, 8);
  }
}

TEST_F(GlevorBuilderTest, CoordinateMapReusesNodeTwentyThree) {
  ASMDB_DIRT_INNER root(ASMDB_DIRT_TYPE_ARCH_GROUP);
  auto* node = MEM_NEW("TEST", "tests/glevor_builder_test", ASMDB_DIRT_INNER, static_cast<ASMDB_DIRT_TYPE>(23));
  root.add_child(node);
  auto* earlier = MEM_NEW("TEST", "tests/glevor_builder_test", ASMDB_DIRT_INTEGER, static_cast<ASMDB_DIRT_TYPE>(77));
  earlier->add_value(5);
  node->add_child(earlier);
  make_device(m_dev->basic, m_dev->die, 298, DEFAULT_PLLS);
  FABGEN3_GLEVOR_RBA_COORD_MAP map(&m_dev->basic, &m_dev->die, &root);
  std::vector<const ASMDB_DIRT*> top;
  root.get_children(top);
  EXPECT_EQ(top.size(), 1u) << "no second node 23";
  EXPECT_EQ(gid_lists(root),
            (std::vector<std::pair<int, std::vector<unsigned>>>{{77, {5}}, {42, {52, 53}}, {44, {51}}}));
}

TEST_F(GlevorBuilderTest, CoordinateMapWithoutTreeElementOrAxes) {
  {
    SCOPED_TRACE("no tree: the PLLs are numbered, no list is made");
    make_device(m_dev->basic, m_dev->die, 298, DEFAULT_PLLS);
    FABGEN3_GLEVOR_RBA_COORD_MAP map(&m_dev->basic, &m_dev->die, nullptr);
    EXPECT_EQ(glevor_reports(), std::vector<std::string>{"m_dirt != NULL"});
    EXPECT_EQ(map.m_num_mplls, 2);
    EXPECT_EQ(map.m_num_gplls, 1);
  }
  {
    SCOPED_TRACE("no PLL element: no PLLs");
    MSG_INTERNAL_ERROR::clear_reports();
    ASMDB_DIRT_INNER root(ASMDB_DIRT_TYPE_ARCH_GROUP);
    DEV_BASIC_INFO basic;
    DEV_STANDIN_DIE_INFO die;
    make_device(basic, die, 298, {}, false);
    FABGEN3_GLEVOR_RBA_COORD_MAP map(&basic, &die, &root);
    EXPECT_EQ(glevor_reports(), std::vector<std::string>{"elem_desc != NULL"});
    EXPECT_EQ(map.m_num_mplls + map.m_num_gplls, 0);
    EXPECT_EQ(gid_lists(root), (std::vector<std::pair<int, std::vector<unsigned>>>{{42, {}}, {44, {}}}));
  }
  {
    SCOPED_TRACE("no axes: extents 0");
    MSG_INTERNAL_ERROR::clear_reports();
    ASMDB_DIRT_INNER root(ASMDB_DIRT_TYPE_ARCH_GROUP);
    DEV_BASIC_INFO basic;
    DEV_STANDIN_DIE_INFO die;
    basic.add_element(PLL);
    FABGEN3_GLEVOR_RBA_COORD_MAP map(&basic, &die, &root);
    EXPECT_EQ(glevor_reports(), (std::vector<std::string>{"loc_desc != NULL", "loc_desc != NULL"}));
    EXPECT_EQ(map.m_x_extent, 0);
    EXPECT_EQ(map.m_y_extent, 0);
  }
}

// ================================================================ build phase

TEST_F(GlevorBuilderTest, BlockDescriptionsByDeviceAndMode) {
  struct CASE {
    int device;
    int lab_only;
    std::vector<EXPECTED_BLOCK> blocks;
  };
  const EXPECTED_BLOCK lab = {17, 6, {1, 2}, {2, 1}};
  const EXPECTED_BLOCK meab = {38, 6, {1, 2}, {1, 1}};
  const EXPECTED_BLOCK mac = {40, 6, {1, 2}, {2, 1}};
  const EXPECTED_BLOCK hssi = {228, 0, {3, 8}, {1, 1}};
  const CASE cases[] = {
      {298, -1, {lab, meab, mac, hssi}},
      {298, 0, {lab, meab, mac, hssi}},
      {298, 1, {lab}},
      {297, -1, {lab, meab, hssi}},
      {297, 1, {lab}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE("device " + std::to_string(c.device) + ", boolean 58 " + std::to_string(c.lab_only));
    auto builder = make_builder(c.device, c.lab_only);
    DIE_PTR die(builder->build_asmdb(&m_dev->basic));
    expect_blocks(*die, c.blocks);
    // The groups come in build order: LAB, then IO, then MEAB, then MAC (none on 297 and in the
    // logic-array-only mode), then the transceiver AUX block's (71; not in that mode); every
    // group sits on its block description's type or the AUX block's. The PLL groups (block
    // types 42 and 44, no block description) are left out here.
    std::vector<int> blocks;
    for (unsigned i = 0; i < die->get_num_arch_groups(); ++i) {
      const int b = die->get_arch_group(i)->get_block_type();
      if (b == 42 || b == 44) continue;
      if (blocks.empty() || blocks.back() != b) blocks.push_back(b);
    }
    std::vector<int> expected;
    for (const EXPECTED_BLOCK& e : c.blocks)
      if (e.type != 228) expected.push_back(e.type);
    // Right after the LAB's come the IO groups (no block description): the HIO and VIO
    // cells' four runs, the clock pads' buffers and the OCT blocks.
    const int io_blocks[] = {4, 5, 4, 5, 4, 5, 4, 5, 59, 60, 99};
    if (expected.size() > 1) expected.insert(expected.begin() + 1, std::begin(io_blocks), std::end(io_blocks));
    // The IO build ends with the transceiver interface groups: one per row and index of the
    // LEIM, invert, clock-mux and wrap-back tables, then the fixed CMU and AUX groups.
    if (expected.size() > 1 && builder->m_hssi_builder != nullptr) {
      FABGEN3_GLEVOR_HSSI_BUILDER& hssi = *builder->m_hssi_builder;
      std::vector<int> interface_blocks;
      for (auto fill : {&FABGEN3_GLEVOR_HSSI_BUILDER::populate_hssi_interface_leim_arch_group,
                        &FABGEN3_GLEVOR_HSSI_BUILDER::populate_hssi_interface_invert_arch_group,
                        &FABGEN3_GLEVOR_HSSI_BUILDER::populate_hssi_interface_clkmux_arch_group,
                        &FABGEN3_GLEVOR_HSSI_BUILDER::populate_hssi_interface_wrpbck_arch_group}) {
        FABGEN3_HSSI_INTERFACE_TABLE table;
        (hssi.*fill)(table);
        for (const FABGEN3_GLEVOR_HSSI_INTERFACE_HELPER& row : table)
          if (row.m_index_size != 0) interface_blocks.push_back(static_cast<int>(row.m_block_type));
      }
      interface_blocks.push_back(68);
      interface_blocks.push_back(71);
      expected.insert(expected.begin() + 1 + std::size(io_blocks), interface_blocks.begin(), interface_blocks.end());
    }
    // After the AUX block's come the PCS groups, run by run of one block type in row order.
    const int pcs_blocks[] = {218, 68, 218, 217, 219, 217, 219, 217, 68, 217, 68, 217, 218, 68};
    // Before them the PMA groups: the channel clocks, the transmitter, the receiver.
    const int pma_blocks[] = {65, 218, 217, 68, 220, 219, 220, 219, 220, 219, 220, 217, 219};
    if (c.lab_only != 1) {
      // The clock, control-block and option-register groups come before the PMA and AUX groups.
      expected.insert(expected.end(), {74, 7, 73});
      expected.insert(expected.end(), std::begin(pma_blocks), std::end(pma_blocks));
      expected.push_back(71);
      expected.insert(expected.end(), std::begin(pcs_blocks), std::end(pcs_blocks));
      // The hard-IP groups come last.
      expected.push_back(227);
    }
    // Runs of one block type are one entry, as above.
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    EXPECT_EQ(blocks, expected);
    EXPECT_EQ(glevor_reports(), std::vector<std::string>{});
  }
}

TEST_F(GlevorBuilderTest, BlockWithoutElementHasNoInstances) {
  make_device(m_dev->basic, m_dev->die, 298, DEFAULT_PLLS, true, false);
  FABGEN3_GLEVOR_UNIFIED_BUILDER builder(&m_dev->basic, &m_dev->die, &m_pads, &m_root);
  MSG_INTERNAL_ERROR::clear_reports();
  DIE_PTR die(builder.build_asmdb(&m_dev->basic));
  EXPECT_EQ(glevor_reports(), std::vector<std::string>{"elem_desc != NULL"});
  expect_blocks(*die,
                {{17, 6, {1, 2}, {2, 1}}, {38, 6, {1, 2}, {0, 1}}, {40, 6, {1, 2}, {2, 1}}, {228, 0, {3, 8}, {1, 1}}});
}

// ================================================================ reading: the frame

TEST_F(GlevorBuilderTest, EmptySectionsReadWithoutReport) {
  DIE_PTR die = read_sections("", "");
  EXPECT_EQ(report_texts(), std::vector<std::string>{});
  for (const char* banner :
       {"Reading Versions", "Reading BLOCKs", "Reading TABLES", "Reading CRAM", "Reading CFF", "Reading DPRIO"})
    EXPECT_TRUE(logged(banner)) << banner;
  EXPECT_EQ(die->get_version(), "{ }");
  const auto nodes = pll_select_nodes();
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_TRUE(leaves(nodes[0]).empty());
}

TEST_F(GlevorBuilderTest, VersionLinesStampTheDieAndTheBlocks) {
  m_builder = make_builder(297);
  DIE_PTR die =
      read(*m_builder, "$VERSION\nLAB 1.0\nMAC 7\nTOOL 2 b\nLAB 1.1\n$BLOCKS\n$TABLES\n$CRAM\n$CFF\n$DPRIO\n");
  EXPECT_EQ(report_texts(), std::vector<std::string>{});
  EXPECT_EQ(die->get_version(), "{ { LAB 1.0 } { MAC 7 } { TOOL 2 b } { LAB 1.1 } }");
  EXPECT_EQ(die->get_block_info(block(17))->get_version(), "1.1");
  EXPECT_EQ(die->get_block_info(block(40)), nullptr) << "no MAC description on 297";
  EXPECT_TRUE(logged("TOOL -> 2 b"));
}

TEST_F(GlevorBuilderTest, FileWithoutVersionSectionIsReadAsOneAndTheChecksReport) {
  m_builder = make_builder();
  read(*m_builder, "$BLOCKS\n$TABLES\n$CRAM\n$CFF\n$DPRIO\n");
  EXPECT_EQ(glevor_reports(), (std::vector<std::string>{section_check("$BLOCKS"), section_check("$TABLES"),
                                                        section_check("$CRAM"), section_check("$CFF")}));
}

TEST_F(GlevorBuilderTest, WrapBackSelectLinesAreDefaultBits) {
  // (The LAB and MEAB readers, asked with no lines of theirs, report their muxes incomplete.)
  DIE_PTR die = read_sections("", "", cram("WB_SEL", 700, "WB0") + cram("WB_SEL", 702, "WB1"));
  EXPECT_EQ(glevor_reports(), std::vector<std::string>{});
  EXPECT_EQ(reports_from("db/fabgen3/fabgen3_glevor_cb"), std::vector<std::string>{});
  EXPECT_EQ(non_option_default_bits(*die), (std::vector<int>{700, 702}));
}

TEST_F(GlevorBuilderTest, CramLineLeftOverIsReportedAndTheRestCascades) {
  // A LAB line after an IO line: the LAB reader has passed. The line stays, so "$CRAM" is
  // still the section at the "$CFF" check, and the file is not read to its end.
  DIE_PTR die = read_sections("", "", cram("IH_LEIM_1", 10, "X") + cram("SW_L_SEC", 11, "RSCNT0"));
  EXPECT_TRUE(logged("RBA bit type: SW_L_SEC"));
  EXPECT_TRUE(logged("RBA line: 6"));
  EXPECT_EQ(glevor_reports(),
            (std::vector<std::string>{"the RBA file has not been completely processed", section_check("$CFF"),
                                      section_check("$DPRIO"), "RBA processing error"}));
}

TEST_F(GlevorBuilderTest, DspLinesOnDevice297AreLeftOver) {
  read_sections("", "", cram("WB_SEL", 700, "WB0") + cram("SW_D_LEIM_1", 20, "0 X"), "", "", 297);
  EXPECT_TRUE(logged("RBA bit type: SW_D_LEIM_1"));
  EXPECT_EQ(count_reports_of("the RBA file has not been completely processed"), 1);
}

TEST_F(GlevorBuilderTest, CramSectionThatEndsInTheChainLeavesNothing) {
  // The clock-spine lines end the section: the control-block and DSP readers are not asked.
  read_sections("", "", cram("C_SP_PWRDN", 30, "X") + cram("C_RPLL_MUX", 31, "X"));
  EXPECT_EQ(glevor_reports(), std::vector<std::string>{});
}

TEST_F(GlevorBuilderTest, StrayCffLineIsReportedByTheDprioCheck) {
  // An empty coordinate map: the PLL line finds no PLL, silently.
  m_root.add_child(new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(40)));
  read_sections("", "", "", cram("P_CFF", 40, "CR_T1 UNUSED") + cram("IOH_CFF", 41, "X") + cram("STRAY_CFF", 42, "X"),
                "QUAD 4096 0 CSR\n");
  EXPECT_EQ(glevor_reports(), (std::vector<std::string>{section_check("$DPRIO"), "RBA processing error"}));
}

TEST_F(GlevorBuilderTest, CffAndDprioChainsTakeTheirLines) {
  // The IO reader takes a line of an unused pad and an OCT line it skips; the transceiver reader
  // the hard-IP, PMA and interface-clock lines, the last a default bit of the die.
  m_root.add_child(new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(40)));
  DIE_PTR die = read_sections("", "", "",
                              cram("P_CFF", 40, "CR_T1 UNUSED") + cram("IOV_CFF", 41, "0 NOTUSED3 X") +
                                  cram("OCT_CFF", 42, "0 B REXTRA") + cram("H_CFF_HIP", 43, "HSSI_PLD_WRPBCK H0") +
                                  cram("H_CFF_PMA", 44, "X_TXVR Q0") + cram("H_CFF_IFCLK", 45, "X Y"),
                              "QUAD 4096 0 CSR\nQUAD 4097 0 CSR\n");
  // The PMA line's quad text is looked up, and this device has no quads.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"found", "Unrecognized index found in the RBA: Q0"}));
  EXPECT_EQ(non_option_default_bits(*die), (std::vector<int>{45}));
}

// ================================================================ "$BLOCKS"

// A "$BLOCKS" row at (x, y) with its six block values.
std::string block_row(const char* kind, int x, int y, std::vector<unsigned> v) {
  std::string row = std::string(kind) + " " + std::to_string(x) + " " + std::to_string(y);
  for (unsigned value : v) row += " " + std::to_string(value);
  return row + "\n";
}
std::string hssicff(unsigned value) { return block_row("HSSICFF", 0, 0, {0, 0, 0, 0, value, 0}); }

TEST_F(GlevorBuilderTest, BlockRowsGiveTheBlockData) {
  DIE_PTR die =
      read_sections(block_row("L", 1, 2, {40, 0, 36, 40, 0, 0}) + block_row("L", 7, 7, {9, 9, 9, 9, 0, 0}) +
                        block_row("L", 1, 1, {0, 0, 37, 41, 0, 0}) + block_row("M", 3, 1, {80, 1, 24, 40, 0, 0}) +
                        block_row("D", 5, 9, {7, 7, 7, 7, 0, 0}) + block_row("D", 5, 4, {120, 2, 25, 41, 0, 0}) +
                        block_row("C", 0, 0, {0, 0, 0, 0, 0, 0}) + block_row("PLLCFF", 9, 1, {0, 0, 0, 0, 5, 6}) +
                        block_row("VRCFF", 0, 0, {0, 0, 0, 0, 0, 0}) + hssicff(40) + hssicff(36) + hssicff(44),
                    "");
  EXPECT_EQ(report_texts(), std::vector<std::string>{});
  // The second LAB's row comes first: data type 2 comes from it, at entry 0. A row at a place
  // without a block adds nothing.
  expect_data(*die, 17, {{1, 1, {40, 0}}, {1, 0, {0, 0}}, {2, 0, {36, 40}}});
  expect_data(*die, 38, {{1, 0, {80, 1}}, {2, 0, {24, 40}}});
  expect_data(*die, 40, {{1, 1, {120, 2}}, {1, 0, {}}, {2, 0, {25, 41}}});
  expect_data(*die, 228, {{3, 0, {36}}, {8, 0, {9}}});
}

TEST_F(GlevorBuilderTest, TransceiverCffRange) {
  struct CASE {
    const char* name;
    std::vector<unsigned> values;
    std::vector<unsigned> start, size;  // entry 0 of data types 3 and 8; empty: nothing added
  };
  const CASE cases[] = {
      {"one row", {12}, {12}, {1}},
      {"a 0 in the run starts afresh", {40, 0, 50, 52}, {50}, {3}},
      {"all 0", {0, 0}, {}, {}},
      {"no rows", {}, {}, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    std::string rows;
    for (unsigned v : c.values) rows += hssicff(v);
    DIE_PTR die = read_sections(rows, "");
    EXPECT_EQ(report_texts(), std::vector<std::string>{});
    expect_data(*die, 228, {{3, 0, c.start}, {8, 0, c.size}});
    EXPECT_EQ(die->get_block_info(block(228))->get_block_data(data(3), 0) != nullptr, !c.start.empty());
  }
}

TEST_F(GlevorBuilderTest, BlockRowsOutOfOrderStopTheSection) {
  const std::string l_row = block_row("L", 1, 1, {1, 2, 3, 4, 0, 0});
  // The row left stands where "$TABLES" should: every later reader starts one line early, so
  // each check reports, the "$CRAM" header is taken for a leftover line (or, where the next
  // row is read as a table row, "!status"), and the file is not read to its end.
  const std::vector<std::string> cascade = {
      section_check("$TABLES"), section_check("$CRAM"),  "the RBA file has not been completely processed",
      section_check("$CFF"),    section_check("$DPRIO"), "RBA processing error"};
  const std::vector<std::string> cascade_table_row = {section_check("$TABLES"), "!status",
                                                      section_check("$CRAM"),   section_check("$CFF"),
                                                      section_check("$DPRIO"),  "RBA processing error"};
  struct CASE {
    const char* name;
    std::string rows;
    int device;
    const std::vector<std::string>& reports;
  };
  const CASE cases[] = {
      {"L after M", block_row("M", 3, 1, {1, 2, 3, 4, 0, 0}) + l_row, 298, cascade},
      {"D on 297", block_row("D", 5, 1, {1, 2, 3, 4, 0, 0}) + hssicff(10), 297, cascade_table_row},
      {"CB is no kind of the section", block_row("CB", 0, 0, {0, 0, 0, 0, 0, 0}), 298, cascade},
      {"HSSICFF before PLLCFF", hssicff(10) + block_row("PLLCFF", 0, 0, {0, 0, 0, 0, 0, 0}), 298, cascade},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    DIE_PTR die = read_sections(c.rows, "", "", "", "", c.device);
    EXPECT_EQ(glevor_reports(), c.reports);
    EXPECT_EQ(die->get_block_info(block(17))->get_block_data(data(1), 0), nullptr);
  }
}

TEST_F(GlevorBuilderTest, LogicArrayOnlyTakesTheOtherRowsSilently) {
  m_builder = make_builder(298, 1);
  DIE_PTR die =
      read(*m_builder, "$VERSION\n$BLOCKS\n" + block_row("L", 1, 1, {1, 2, 3, 4, 0, 0}) +
                           block_row("M", 3, 1, {1, 2, 3, 4, 0, 0}) + block_row("D", 5, 1, {1, 2, 3, 4, 0, 0}) +
                           hssicff(10) + "$TABLES\n$CRAM\n$CFF\n$DPRIO\n");
  EXPECT_EQ(report_texts(), std::vector<std::string>{});
  expect_data(*die, 17, {{1, 0, {1, 2}}, {2, 0, {3, 4}}});
  EXPECT_EQ(die->get_block_infos().size(), 1u);
}

// ================================================================ "$TABLES"

// A "C_GCLK_1" row at X and Y token numbers, with its mux number, select and source tokens.
std::string gclk_1(int x, int y, int mux, const char* select, const char* source) {
  return "C_GCLK_1 X" + std::to_string(x) + " Y" + std::to_string(y) + " t MUX" + std::to_string(mux) + " " + select +
         " t t " + source + " t\n";
}

TEST_F(GlevorBuilderTest, TableRowsOfEveryKindWithTheirTokenCounts) {
  read_sections("", "WB_BUF a b\nC_GCLK_DEC 1 2 3 4 5 6 7 8 9 10\n" + gclk_1(1, 1, 3, "PLLSELB", "PLL2") +
                        "C_GCLK_2 1 2 3 4 5 6 7\n" + gclk_1(1, 2, 4, "XPLLSELBX", "VSS") +
                        gclk_1(1, 2, 5, "CLKSEL", "PLL1") +
                        "HSSI_DPRIO_RBA_MAP CSR_A DPRIO_A\nWDL_HSSI_DFT a b\nWDL_HSSI_DFT c d\n");
  // A row read short or long would leave a host report ("expected more tokens").
  EXPECT_EQ(report_texts(), std::vector<std::string>{});
  const auto nodes = pll_select_nodes();
  ASSERT_EQ(nodes.size(), 1u);
  // The leaves carry the clock mux's index: mux 3 of the bottom block (X 0, Y 0) is 21 + 3,
  // mux 4 of the left block 4.
  EXPECT_EQ(leaves(nodes[0]), (std::vector<std::pair<int, std::vector<unsigned>>>{{24, {2}}, {4, {0}}}));
  EXPECT_EQ(m_builder->m_hssi_builder->m_quad_dprio_translation_map.at("CSR_A"), "DPRIO_A");
}

TEST_F(GlevorBuilderTest, PllNumberOfTheSourceToken) {
  struct CASE {
    const char* source;
    std::vector<unsigned> values;  // empty: the leaf gets none
    std::vector<std::string> reports;
  };
  const std::string range = "pll_index > 0 && pll_index < 10";
  // The whole number after "PLL" is the PLL. PLL 0 (none there is 0) is reported and stored as
  // 0; one past 9 is reported and stores nothing, since 12 read as 1 would be PLL 1's.
  const CASE cases[] = {
      {"PLL4", {4}, {}},
      {"CLK_PLL7_OUT", {7}, {}},
      {"VSS", {0}, {}},
      {"PLL_VSS", {0}, {}},
      {"PLL9", {9}, {}},
      {"PLL07", {7}, {}},
      {"PLL3A1", {3}, {}},
      {"PLL0", {0}, {range}},
      {"PLLX", {0}, {range}},
      {"XPLL", {0}, {range}},
      {"CLK3", {}, {"pll_str"}},
      {"PLL12", {}, {range}},
      {"PLL10", {}, {range}},
      {"CLK_PLL21_OUT", {}, {range}},
      {"PLL99999999999", {}, {range}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.source);
    read_sections("", gclk_1(1, 2, 2, "PLLSELB", c.source));
    EXPECT_EQ(glevor_reports(), c.reports);
    const auto nodes = pll_select_nodes();
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(leaves(nodes.back()), (std::vector<std::pair<int, std::vector<unsigned>>>{{2, c.values}}));
  }
}

TEST_F(GlevorBuilderTest, TwoRowsForOneMuxGiveTwoLeaves) {
  read_sections("", gclk_1(1, 4, 6, "PLLSELB", "PLL1") + gclk_1(1, 5, 6, "PLLSELB", "PLL3"));
  EXPECT_EQ(glevor_reports(), std::vector<std::string>{"dirt_int == NULL"});
  EXPECT_EQ(leaves(pll_select_nodes()[0]), (std::vector<std::pair<int, std::vector<unsigned>>>{{6, {1}}, {6, {3}}}));
}

TEST_F(GlevorBuilderTest, ClockMuxWithoutIndexGivesTheAllOnesLeaf) {
  // X token 3, Y token 3: hardware (2, 2), where the clock builder knows no clock mux.
  read_sections("", gclk_1(3, 3, 1, "PLLSELB", "PLL5"));
  EXPECT_EQ(reports_from("db/fabgen3/fabgen3_glevor_clocks"), std::vector<std::string>{"illegal clkmux location."});
  EXPECT_EQ(leaves(pll_select_nodes()[0]), (std::vector<std::pair<int, std::vector<unsigned>>>{{-1, {5}}}));
}

TEST_F(GlevorBuilderTest, EachReadAddsItsOwnPllSelectNodeAndReadsWithItsOwnTables) {
  m_builder = make_builder();
  const std::string rba = "$VERSION\n$BLOCKS\n$TABLES\n" + gclk_1(1, 1, 0, "PLLSELB", "PLL1") +
                          "HSSI_DPRIO_RBA_MAP CSR_A DPRIO_A\n$CRAM\n$CFF\n$DPRIO\n";
  read(*m_builder, rba);
  read(*m_builder, rba);
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty()) << "the translation of the first read is forgotten";
  const auto nodes = pll_select_nodes();
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(leaves(nodes[1]).size(), 1u);
}

TEST_F(GlevorBuilderTest, TableRowOutOfOrderStopsTheSection) {
  read_sections("", gclk_1(1, 1, 0, "PLLSELB", "PLL1") + "WB_BUF a b\nHSSI_DPRIO_RBA_MAP CSR_A DPRIO_A\n");
  EXPECT_EQ(glevor_reports(), (std::vector<std::string>{
                                  "!status", section_check("$CRAM"), "the RBA file has not been completely processed",
                                  section_check("$CFF"), section_check("$DPRIO"), "RBA processing error"}));
  EXPECT_TRUE(m_builder->m_hssi_builder->m_quad_dprio_translation_map.empty()) << "the later rows are not read";
}

TEST_F(GlevorBuilderTest, DprioRowsWhoseFirstNameBeginsWithCapitalNAAreSkipped) {
  read_sections("",
                "HSSI_DPRIO_RBA_MAP NA D1\nHSSI_DPRIO_RBA_MAP NAME D2\nHSSI_DPRIO_RBA_MAP Na D3\n"
                "HSSI_DPRIO_RBA_MAP nA D4\nHSSI_DPRIO_RBA_MAP N D5\nHSSI_DPRIO_RBA_MAP Na D6\n");
  const auto& map = m_builder->m_hssi_builder->m_quad_dprio_translation_map;
  EXPECT_EQ(map.size(), 3u);
  EXPECT_EQ(map.count("NA") + map.count("NAME"), 0u);
  EXPECT_EQ(map.at("nA"), "D4");
  EXPECT_EQ(map.at("N"), "D5");
  EXPECT_EQ(map.at("Na"), "D6");
  // Filed twice: reported, the later translation holds.
  EXPECT_EQ(reports_from("db/fabgen3/fabgen3_glevor_hssi"),
            std::vector<std::string>{"iter == this->m_quad_dprio_translation_map.end()"});
}

TEST_F(GlevorBuilderTest, RpiRowsReachTheTransceiverBuilderSecondNameFirst) {
  // The first name is the RBA name: its quad text "7" is no quad the tree knows.
  read_sections("", "WDL_HSSI_RPI HSSI_QUAD7_PCS0_RX_INV RPI_RX_INV\n");
  EXPECT_EQ(report_texts_except({"m_dirt != NULL", "coord_map_node != NULL"}),
            std::vector<std::string>{"Unrecognized index found in the RBA: 7"});
}

TEST_F(GlevorBuilderTest, TablesWithoutTreeReadTheRowsAndWriteNoNode) {
  make_device(m_dev->basic, m_dev->die, 298, DEFAULT_PLLS);
  FABGEN3_GLEVOR_UNIFIED_BUILDER builder(&m_dev->basic, &m_dev->die, &m_pads, nullptr);
  DIE_PTR die(builder.build_asmdb(&m_dev->basic));
  MSG_INTERNAL_ERROR::clear_reports();
  FABGEN_RBA_FILE file;
  file.open_text("$VERSION\n$BLOCKS\n$TABLES\n" + gclk_1(1, 1, 0, "PLLSELB", "PLL1") +
                     "HSSI_DPRIO_RBA_MAP CSR_A DPRIO_A\n$CRAM\n$CFF\n$DPRIO\n",
                 "test.rba");
  builder.read_rba(file, die.get());
  EXPECT_EQ(glevor_reports(), std::vector<std::string>{"this->m_dirt != NULL"});
  EXPECT_EQ(builder.m_hssi_builder->m_quad_dprio_translation_map.at("CSR_A"), "DPRIO_A");
  EXPECT_TRUE(pll_select_nodes().empty());
}

}  // namespace
