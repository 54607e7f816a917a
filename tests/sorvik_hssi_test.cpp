// The SORVIK transceiver builder on a small hand-built die: its gid maps and their lists in
// the information tree, the index scheme from icd index, block type and channel to
// instances, the hard-IP numbering, the clock-input table and the core-in clock names.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fabgen3_sorvik_hssi.h"
#include "fabgen_device.h"
#include "hssi_test_family.h"
#include "sorvik_hssi_rig.h"
#include "test_support.h"

namespace {

using GID_MAP = FABGEN3_HSSI_BUILDER::GID_MAP;
// The path that reports of the index scheme and of the core-in clock indexing must carry; tests
// compare it with the path stored in the report. The AUX groups report under a different path,
// which ends in "_aux", so this constant does not fit their reports.
const char* const PATH = "db/fabgen3/fabgen3_sorvik_hssi";
constexpr int NO = -1;  // the index of a block the scheme cannot place

using namespace sorvik_hssi_rig;

// Fixture for builder tests on the rig's hand-built die. A test first fills m_device with
// elements, places and a device enum, and then calls build(), because the gid maps are already
// complete when the constructor returns. The tests then read those maps, call single handlers, and
// compare the collected reports with the exact texts they expect.
class SorvikHssiTest : public SORVIK_HSSI_DIE_RIG {
 protected:
  // Makes a new builder from the device as it stands now and returns a reference to it. The new
  // object replaces the one held in m_builder, so a reference from an earlier call must not be
  // used after the next call. A changed element or device enum shows in the gid maps only after
  // another build().
  FABGEN3_SORVIK_HSSI_BUILDER& build() {
    m_builder = std::make_unique<FABGEN3_SORVIK_HSSI_BUILDER>(&m_device.basic_info, &m_device.die_info, m_device.dirt);
    return *m_builder;
  }
  // The gid lists under node 23: (node type, gids) in tree order.
  std::vector<std::pair<int, std::vector<unsigned>>> gid_lists() const {
    // Reads the lists back from the information tree, which is a second output of the builder
    // besides its maps. A missing node 23 gives an empty result, so callers that take back() rely
    // on at least one list being there. Each child of the node must hold an integer list, since it
    // is read without a check.
    std::vector<std::pair<int, std::vector<unsigned>>> out;
    const ASMDB_DIRT* node = m_device.dirt->get_child(DT(23));
    if (node == nullptr) return out;
    std::vector<const ASMDB_DIRT*> children;
    node->get_children(children);
    for (const ASMDB_DIRT* child : children) out.emplace_back(child->get_type(), child->get_integer()->get_values());
    return out;
  }

  std::unique_ptr<FABGEN3_SORVIK_HSSI_BUILDER> m_builder;
};

// ---------------------------------------------------------------- gid maps

TEST_F(SorvikHssiTest, GidMapsSplitSharedElementsByImplementationAndListThemInTableOrder) {
  // The standard die has two quads, with gids from 1000 and from 2000, two hard IPs and one AUX
  // block. It has no element for the core-in clocks, which is why the build leaves exactly one
  // report.
  add_standard_die();
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  // Only the core-in clocks are missing on this die.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"elem_desc != NULL"}));
  EXPECT_EQ(b.cast_to_sorvik_hssi_builder(), &b);

  // A gid map goes from gid to instance index. The indices count from 0 without gaps within one
  // map, whatever the distance between the gids: 1000 becomes 0 and 2000 becomes 1.
  EXPECT_EQ(b.m_gid_to_quad_map, (GID_MAP{{1000, 0}, {2000, 1}}));
  // Element 194 enumerates channel and CMU PLLs in turn; each map counts its own.
  EXPECT_EQ(b.m_gid_to_cdr_pll,
            (GID_MAP{{1014, 0}, {1024, 1}, {1034, 2}, {1044, 3}, {2014, 4}, {2024, 5}, {2034, 6}, {2044, 7}}));
  // The same element gives the channel PLLs above and these CMU PLLs. PLL 1060 is instance 0 here
  // although four channel PLLs of its quad have smaller gids, and 2060 is instance 2 because each
  // quad has two CMU PLLs.
  EXPECT_EQ(b.m_gid_to_cmu_pll, (GID_MAP{{1060, 0}, {1070, 1}, {2060, 2}, {2070, 3}}));
  EXPECT_EQ(b.m_gid_to_cmu0_clkdiv, (GID_MAP{{1062, 0}, {2062, 1}}));
  EXPECT_EQ(b.m_gid_to_cmu1_clkdiv, (GID_MAP{{1072, 0}, {2072, 1}}));
  // Two quads of four channels give eight dividers. Only the count is compared here.
  EXPECT_EQ(b.m_gid_to_channel_clkdiv.size(), 8u);
  // Instance order, not gid order: the larger gid was added first.
  EXPECT_EQ(b.m_gid_to_pcie_hip, (GID_MAP{{400, 1}, {500, 0}}));
  EXPECT_EQ(b.m_gid_to_aux, (GID_MAP{{600, 0}}));

  // The lists must come in the order of the builder's table, not sorted by block type: 218 stands
  // before 217, and 72 before 71. Type 78 has no list on this die because its element is missing;
  // an element that exists without an instance gives an empty list instead.
  const auto lists = gid_lists();
  std::vector<int> types;
  for (const auto& list : lists) types.push_back(list.first);
  EXPECT_EQ(types, (std::vector<int>{65, 68, 218, 217, 220, 219, 227, 229, 233, 238, 239, 240, 72, 71}));
  // Position 6 is the list of block type 227 and position 8 that of 233. The position of a gid in
  // its list is its instance index, so 500 before 400 agrees with the map that gives 500 index 0
  // and 400 index 1.
  EXPECT_EQ(lists[6].second, (std::vector<unsigned>{500, 400}));
  EXPECT_EQ(lists[8].second, (std::vector<unsigned>{1060, 1070, 2060, 2070}));
}

TEST_F(SorvikHssiTest, HardIpsOfDevice286AreThoseOfTheirOwnImplementation) {
  // The arguments are element, gid, x, y, z and physical implementation. This hard IP has
  // implementation 1, while device 286 looks for 548, so the first build finds none and leaves its
  // map empty.
  add(695, 500, 3, 60, 7, 1);
  m_device.basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(286));
  // No hard IP of the row's implementation: the map stays empty, reported.
  EXPECT_TRUE(build().m_gid_to_pcie_hip.empty());
  const auto reports = report_texts();
  EXPECT_NE(
      std::find(reports.begin(), reports.end(), "gid_map = 0: block_type=227, phys_impl_enum=548, dev_element=695"),
      reports.end());
  // A second hard IP, this time of implementation 548. From here on the die holds one of each
  // kind, and the device enum alone decides which of them the map gets: 510 for device 286 and 500
  // for device 292.
  add(695, 510, 3, 20, 7, 548);
  struct CASE {
    int device;
    GID_MAP hips;
  };
  // In both cases the hard IP that is picked has index 0. The one of the other implementation is
  // left out before counting and leaves no gap. The device enum has to be set before build(),
  // because the map is made during construction.
  for (const CASE& c : std::vector<CASE>{{286, {{510, 0}}}, {292, {{500, 0}}}}) {
    m_device.basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(c.device));
    EXPECT_EQ(build().m_gid_to_pcie_hip, c.hips) << c.device;
  }
}

// ---------------------------------------------------------------- index scheme

TEST_F(SorvikHssiTest, IndexSchemePlacesEveryBlockTypeAtItsOffsetAndZ) {
  // A lookup goes from the icd index to the place of the block, adds the block type's offset in y
  // and its z, takes the gid found there and looks it up in the gid map of the type. The cases run
  // through the types with valid channels first and then through the faulty ones.
  add_standard_die();
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  struct CASE {
    unsigned icd;
    int block_type;
    int channel;
    int index;
    std::vector<std::string> reports;
  };
  // On this die icd 3 and 4 are quad instances 0 and 1. A block with four channels per quad has
  // index 4 * quad + channel, so channel 1 of quad 4 gives 5. A block with two per quad has 2 *
  // quad + channel, so CMU channel 1 of quad 4 gives 3. A block that exists once per quad takes
  // the quad's own index. Icd 5 and 6 are the hard IPs, and icd 0 is the AUX block.
  const std::vector<CASE> cases = {
      {3, 65, -1, 0, {}},
      {4, 65, 3, 1, {}},  // the channel is not read
      {4, 68, 2, 1, {}},
      {3, 217, 0, 0, {}},
      {3, 217, 3, 3, {}},
      {4, 218, 1, 5, {}},
      {3, 219, 2, 2, {}},  // y + 12, z 137
      {4, 220, 3, 7, {}},
      {3, 229, 1, 1, {}},  // y + 3, z 135: the channel PLL, not the CMU PLL
      {4, 238, 2, 6, {}},
      {3, 233, 1, 1, {}},  // y + 9, z 135
      {4, 233, 0, 2, {}},
      {4, 72, 1, 3, {}},
      {4, 239, 0, 1, {}},
      {3, 240, 1, 0, {}},
      {5, 227, -1, 0, {}},
      {6, 227, -1, 1, {}},
      {0, 71, -1, 0, {}},
      // Fixed blocks keep their place whatever the channel; the report is a warning.
      {3, 239, 1, 0, {"channel_index == 0"}},
      {4, 240, -1, 1, {"channel_index == 1"}},
      {6, 227, 0, 1, {"channel_index == -1"}},
      {0, 71, 2, 0, {"channel_index == -1"}},
      // A channel that is none of the block's names no block.
      {3, 219, -1, NO, {"Unexpected channel index"}},
      {3, 217, 4, NO, {"Unexpected channel index"}},
      {3, 233, 2, NO, {"Unexpected channel index"}},
      {3, 72, -1, NO, {"Unexpected channel index"}},
      {9, 65, -1, NO, {"found"}},
      {3, 66, -1, NO, {"Unexpected ASMDB_ARCH_GROUP_BLOCK_TYPE"}},
  };
  // The reports are cleared before each lookup, so that the expected list holds the texts of that
  // one call. An index of -1 must come with a report, while a report alone does not mean failure:
  // a fixed block with an odd channel still gets its index.
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(b.get_hssi_index(c.icd, BT(c.block_type), c.channel), c.index)
        << c.icd << " " << c.block_type << " " << c.channel;
    EXPECT_EQ(report_texts(), c.reports) << c.icd << " " << c.block_type << " " << c.channel;
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, PATH);
  }
}

TEST_F(SorvikHssiTest, IndexSchemeReportsFaultyPlacesAndBlocksItCannotFind) {
  // Quad 1 has no block at its place; quad 2 lacks its y; quad 3 appears twice (the first
  // counts); one entry lacks its icd index; a block at its place is not of the map's
  // implementation.
  add(397, 10, 2, 10, 135, 1);
  // This second quad becomes instance 1. If the later of the two entries for icd 3 were used, the
  // lookup below would give 1 instead of 0.
  add(397, 11, 2, 70, 135, 1);
  add(587, 12, 2, 16, 139, 1);  // not 459: not in the CMU PCS map
  // Each row is icd index, x, y and z, and -1 leaves the field out. The row without an icd index
  // stands first, so every lookup passes it and reports it before it reaches its own row. That is
  // why each expected list starts with the same text.
  add_place_map(m_device.dirt,
                {{"QUAD", {{-1, 2, 5, 135}, {1, 2, 90, 135}, {2, 2, -1, 135}, {3, 2, 10, 135}, {3, 2, 70, 135}}}});
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  struct CASE {
    unsigned icd;
    int block_type;
    int index;
    std::vector<std::string> reports;
  };
  // The four cases fail at successive steps. Icd 3 resolves to gid 10 and index 0. Icd 1 has a
  // place but no block there. Icd 2 has no y to look at. For type 68 of icd 3 the lookup finds gid
  // 12 at y 10 + 6 = 16, but that gid is in no entry of the map for its type.
  const std::vector<CASE> cases = {
      {3, 65, 0, {"icd_index != NULL"}},
      {1, 65, NO, {"icd_index != NULL", "gid != DEV_ILLEGAL_GLOBAL_ID"}},
      {2, 65, NO, {"icd_index != NULL", "sw_loc_y != NULL"}},
      {3, 68, NO, {"icd_index != NULL", "iter != gid_map->end()"}},
  };
  // The channel is -1 throughout, which both block types of these cases accept, so no channel
  // report mixes into the expected texts.
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(b.get_hssi_index(c.icd, BT(c.block_type), -1), c.index) << c.icd;
    EXPECT_EQ(report_texts(), c.reports) << c.icd;
  }
}

// ---------------------------------------------------------------- hard IPs

TEST_F(SorvikHssiTest, HardIpsAreNumberedByYAndEqualYKeepsGidOrder) {
  // Gid 400 is at y 20 and gid 500 further up. The added hard IP shares y 20 with 400, so the test
  // shows both the sorting by y and the order among equals.
  add_standard_die();
  add(695, 450, 30, 20, 7, 1);  // same y as gid 400, on the right half
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  // The right-half hard IP is reported and numbered all the same.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"elem_desc != NULL", "is_left_gid(gid)"}));
  // Here the key is the hard IP's number and the value its gid, the reverse of the other gid maps.
  // The number follows y, while the instance index on the next line follows the order of adding:
  // gid 500 has number 2 but index 0. Converting a quad to its hard IP needs both maps, one after
  // the other.
  EXPECT_EQ(b.m_left_gid_to_pcie_hip, (GID_MAP{{0, 400}, {1, 450}, {2, 500}}));
  EXPECT_EQ(b.m_gid_to_pcie_hip, (GID_MAP{{400, 1}, {450, 2}, {500, 0}}));
}

TEST_F(SorvikHssiTest, WithoutHardIpsNoQuadHasOne) {
  // The last argument gives the quad item 19 with the value 0, the number of the hard IP that
  // serves it. The die has no hard IP, so the number leads nowhere.
  add(397, 10, 2, 10, 135, 1, {{19, 0}});
  add_place_map(m_device.dirt, {{"QUAD", {{3, 2, 10, 135}}}});
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  EXPECT_TRUE(b.m_left_gid_to_pcie_hip.empty());
  MSG_INTERNAL_ERROR::clear_reports();
  // The quad itself is found and has a number, so the failure comes from the lookup of number 0 in
  // the empty map. It is reported and gives -1 rather than index 0.
  EXPECT_EQ(b.convert_quad2hip_index(3), NO);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"index_iter != m_left_gid_to_pcie_hip.end()"});
}

TEST_F(SorvikHssiTest, QuadToHardIpGivesTheServingHardIpOrNone) {
  // Three more quads are placed beside the two standard ones. Each of them breaks a different step
  // of the conversion from quad to number, from number to gid, and from gid to instance index.
  add_standard_die({{7, 30, 80, 135}, {8, 2, 100, 135}, {9, 2, 120, 135}});
  add(397, 3000, 30, 80, 135, 1, {{19, 1}});  // right half
  add(397, 3100, 2, 100, 135, 1, {{19, 7}});  // a number no hard IP has
  add(397, 3200, 2, 120, 135, 1);             // no hard IP
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  struct CASE {
    unsigned icd;
    int index;
    std::vector<std::string> reports;
  };
  // Quad 7 carries number 1, which does exist, yet gets none because it lies on the right half:
  // the side is checked before the number counts. Quad 8 fails at the number and quad 9 has no
  // number at all. Icd 11 has no place, so no quad is found for it.
  const std::vector<CASE> cases = {
      {3, 0, {}},  // hard IP number 1: gid 500, index 0
      {4, 1, {}},  // number 0: gid 400, index 1
      {7, NO, {"is_left_gid(quad_gid)"}},
      {8, NO, {"index_iter != m_left_gid_to_pcie_hip.end()"}},
      {9, NO, {"The quad that was specified is not associated with a HIP!"}},
      {11, NO, {"found"}},
  };
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(b.convert_quad2hip_index(c.icd), c.index) << c.icd;
    EXPECT_EQ(report_texts(), c.reports) << c.icd;
  }
}

TEST_F(SorvikHssiTest, ClockInputsMapToTheirLeimLines) {
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  // The table is indexed by the clock input's number. Later tests rely on two of its entries:
  // input 1 belongs to LEIM 62 and input 4 to LEIM 28.
  const int expected[] = {26, 62, 27, 63, 28, 31, 29, 30, 101, 102, 103};
  MSG_INTERNAL_ERROR::clear_reports();
  for (unsigned n = 0; n < 11; ++n) EXPECT_EQ(b.get_corresponding_leim_index(n), expected[n]) << n;
  EXPECT_TRUE(report_texts().empty());
  // The parameter is unsigned, so a value of -1 from a caller arrives as 0xFFFFFFFF. The single
  // upper bound therefore catches it together with 11, the first number past the table. Both give
  // -1 and one report each.
  for (unsigned n : {11u, 0xFFFFFFFFu}) EXPECT_EQ(b.get_corresponding_leim_index(n), -1) << n;
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"hclkmxin_number <= 10", "hclkmxin_number <= 10"}));
}

// ---------------------------------------------------------------- core-in clocks

TEST_F(SorvikHssiTest, CoreInClocksAreIndexedInInstanceOrderAndNamedByTheBaseDevicesTable) {
  // Device 900 is set as the die's device and 288 as its base device. The clock names come from
  // the table of the base device, so the names in the comments below are those of 288.
  m_device.basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(900));
  DEV_PART_MANAGER::set_base_device(static_cast<DEV_DEVICE_ENUM>(900), static_cast<DEV_DEVICE_ENUM>(288));
  add(511, 70, 0, 7, 127, 49);   // "HSSI_QUADL0_PCS0_TX_COREIN" on 288
  add(511, 71, 0, 6, 20, 49);    // "HSSI_QUADL0_PCS0_RX_COREIN"
  add(511, 72, 1, 11, 127, 49);  // not on the left edge
  add(511, 73, 0, 11, 127, 48);  // another implementation
  add(511, 74, 0, 18, 127, 49);  // no name at y 18 on 288
  add(511, 75, 0, 46, 5, 49);    // "HSSI_QUADL1_PCS3_TX_COREIN", wrong z
  add(511, 76, 0, 6, 127, 49);   // the same y again: the name goes to the later one
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  // The die has no quad, and most elements are missing altogether. Those reports are filtered out,
  // so that only the texts about single clock buffers remain to be compared.
  const auto reports = report_texts_except({"gid_map = 0: block_type=65, phys_impl_enum=1, dev_element=397"});
  std::vector<std::string> pclk_reports;
  for (const std::string& r : reports)
    if (r.find("elem_desc") == std::string::npos) pclk_reports.push_back(r);
  EXPECT_EQ(pclk_reports,
            (std::vector<std::string>{"Don't know how to processs this hssi clock buf.",
                                      "location[DEV_LOCATION_Z] == 127 || location[DEV_LOCATION_Z] == 20"}));
  // Filtering comes before numbering: 72 is off the left edge and 73 has another implementation,
  // so neither uses up an index. A buffer without a name (74) or with an unexpected z (75) still
  // gets its index. Otherwise the indices after it would shift.
  EXPECT_EQ(b.m_gid_to_pclk, (GID_MAP{{70, 0}, {71, 1}, {74, 2}, {75, 3}, {76, 4}}));
  // Five clocks are indexed but only three names exist. Gid 74 has no name, and 71 and 76 share
  // one, which ends up pointing to 76.
  EXPECT_EQ(b.m_hssi_pclk_map.size(), 3u);
  EXPECT_EQ(gid_lists().back(), (std::pair<int, std::vector<unsigned>>{78, {70, 71, 74, 75, 76}}));

  struct CASE {
    const char* name;
    int index;
    size_t reports;
  };
  // A name is turned into a gid and the gid into an index. The receive clock of PCS0 gives 4, the
  // index of gid 76, because the later buffer took over the name. An unknown name fails at the
  // name, at the gid and at the index, which makes three reports, and the result is 666.
  for (const CASE& c : std::vector<CASE>{{"HSSI_QUADL0_PCS0_TX_COREIN", 0, 0},
                                         {"HSSI_QUADL0_PCS0_RX_COREIN", 4, 0},
                                         {"HSSI_QUADL1_PCS3_TX_COREIN", 3, 0},
                                         {"HSSI_QUADL2_PCS0_RX_COREIN", 666, 3}}) {
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(b.get_sorvik_hssi_pclk_index(c.name), c.index) << c.name;
    EXPECT_EQ(report_texts().size(), c.reports) << c.name;
  }
}

TEST_F(SorvikHssiTest, CoreInClocksOfAnUnknownDeviceAreIndexedButNotNamed) {
  struct CASE {
    int device;
    size_t names;
    std::vector<std::string> reports;
  };
  const std::string UNKNOWN_Y = "Don't know how to processs this hssi clock buf.";
  const std::string INVALID = "Invalid SORVIK device.";
  // The number of names depends on the device table, the number of indexed clocks does not. Device
  // 296 names all three y positions. Device 286 names one and reports the two others. Device 77
  // has no table, so each of the three clocks gives a report.
  const std::vector<CASE> cases = {
      {296, 3, {}},
      {286, 1, {UNKNOWN_Y, UNKNOWN_Y}},  // 286 names y 13 alone
      {77, 0, {INVALID, INVALID, INVALID}},
  };
  add(511, 70, 0, 3, 127, 49);   // 296: "HSSI_QUADL0_PCS0_RX_COREIN"
  add(511, 71, 0, 89, 127, 49);  // 296: "HSSI_QUADL3_PCS3_TX_COREIN"
  add(511, 72, 0, 13, 127, 49);  // 296: "HSSI_QUADL0_CMU0_RX_COREIN"; 286: "HSSI_QUADL0_PCS0_RX_COREIN"
  // The clocks stay on the die throughout, and each round makes a new builder for another device.
  // The index map must come out the same each time, since naming a clock and numbering it are
  // separate steps.
  for (const CASE& c : cases) {
    m_device.basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(c.device));
    MSG_INTERNAL_ERROR::clear_reports();
    FABGEN3_SORVIK_HSSI_BUILDER& b = build();
    std::vector<std::string> pclk_reports;
    for (const std::string& r : report_texts())
      if (r.find("elem_desc") == std::string::npos && r.find("gid_map = 0") == std::string::npos)
        pclk_reports.push_back(r);
    EXPECT_EQ(b.m_gid_to_pclk, (GID_MAP{{70, 0}, {71, 1}, {72, 2}})) << c.device;
    EXPECT_EQ(b.m_hssi_pclk_map.size(), c.names) << c.device;
    EXPECT_EQ(pclk_reports, c.reports) << c.device;
  }
  // The loop ended with device 77, for which no name was stored, so the lookup gives 666. On
  // device 286 the same name belongs to y 13, which is gid 72 with index 2. On device 296 it
  // belongs to y 3, which is gid 70 with index 0.
  EXPECT_EQ(build().get_sorvik_hssi_pclk_index("HSSI_QUADL0_PCS0_RX_COREIN"), 666);
  m_device.basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(286));
  EXPECT_EQ(build().get_sorvik_hssi_pclk_index("HSSI_QUADL0_PCS0_RX_COREIN"), 2);
}

TEST_F(SorvikHssiTest, NoCoreInClockStillAddsItsEmptyList) {
  // The element exists but has no instance. This differs from a missing element: the map is
  // reported as empty and an empty list is still added to the tree.
  m_device.basic_info.add_element(static_cast<DEV_ELEMENT_ENUM>(511));
  build();
  const auto reports = report_texts();
  // The report and the list are both taken from the end, which holds because the core-in clocks
  // are the last map the builder makes.
  EXPECT_EQ(reports.back(), "gid_map = 0: block_type=78, phys_impl_enum=49, dev_element=511");
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().back().path, PATH);
  EXPECT_EQ(gid_lists().back(), (std::pair<int, std::vector<unsigned>>{78, {}}));
}

// ---------------------------------------------------------------- interface bits

TEST_F(SorvikHssiTest, InterfaceBitsOfNoTransceiverOrOfTheListedKindsAreIgnored) {
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  struct CASE {
    const char* name;
    bool ignored;
  };
  // The empty name, "CORE_RPI" and the lower-case "hssi_quad" hold no upper-case "HSSI" and are
  // ignored. Of the names that do hold it, the listed kinds are ignored and a plain clock name is
  // not. Being on the list does not stop a write: the invert test further down sets a
  // "RTESTBUS_SEL3" bit, because a record takes that name.
  for (const CASE& c : std::vector<CASE>{{"", true},
                                         {"HSSI_QUADL0_EXTRA_RPI", true},
                                         {"CORE_RPI", true},
                                         {"HSSI_QUADL0_RTESTBUS_SEL", true},
                                         {"HSSI_AUX_MRAM_RED_SCSEL", true},
                                         {"HSSI_AUX_MRAM_RED_SCLK", true},
                                         {"HSSI_QUADL0_RPMADIRECT3", true},
                                         {"HSSI_QUADL0_PCS0_RX_COREIN", false},
                                         {"hssi_quad", true}})
    EXPECT_EQ(b.ignore_hssi_interface_bit(c.name), c.ignored) << c.name;
}

// ---------------------------------------------------------------- AUX block

std::vector<int> bits_of(const ASMDB_ARCH_GROUP_DUMB* group) {
  // One value per instance: the address of the bit set there, or -1 where nothing has been set.
  std::vector<int> out;
  for (unsigned i = 0; i < group->get_count(); ++i) out.push_back(group->get_bit_value(i));
  return out;
}

// The builder with an empty invert table, so that RPI bits find no record.
class AUX_BUILDER : public FABGEN3_SORVIK_HSSI_BUILDER {
 public:
  using FABGEN3_SORVIK_HSSI_BUILDER::FABGEN3_SORVIK_HSSI_BUILDER;
  // The table is left as it was passed in, so no record can match an RPI name. The other tables of
  // the builder are not touched by this class.
  void populate_hssi_interface_invert_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override { (void)table; }
};

// Fixture for the AUX block. It keeps a builder for the whole test and a die that fresh_die() can
// replace, so that each case starts with unset groups while the gid map and the place map stay as
// they are.
class SorvikHssiAuxTest : public SorvikHssiTest {
 protected:
  void SetUp() override {
    SorvikHssiTest::SetUp();
    // AUX blocks "L" (icd 0) and "R" (icd 1), instances 1 and 0.
    add(589, 601, 30, 5, 9, 1);
    // Gid 600 is added second and so becomes instance 1, although it is block "L" with icd index
    // 0. Instance and icd index thus differ for both blocks, and mixing them up would change the
    // expected results.
    add(589, 600, 1, 5, 9, 1);
    add_place_map(m_device.dirt, {{"AUX", {{0, 1, 5, 9, "L"}, {1, 30, 5, 9, "R"}}}});
    m_aux = std::make_unique<AUX_BUILDER>(&m_device.basic_info, &m_device.die_info, m_device.dirt);
    fresh_die();
  }
  // An empty die but for group 1855 as the interface groups make it.
  void fresh_die() {
    // The old die is deleted here with the groups it owns, so pointers to its groups end with this
    // call. Group 1855 has to be put in by hand, because build_hssi_aux_groups() does not make it,
    // while two AUX bits are written to it.
    m_die.reset(new_die());
    ASMDB_ARCH_GROUP_STD* g =
        MEM_NEW("TEST", "tests/sorvik_hssi_test", ASMDB_ARCH_GROUP_STD, GT(1855), 2u, 1u, -1, BT(71));
    ASMDB_SIMPLE_MUX* aux = MEM_NEW("TEST", "tests/sorvik_hssi_test", ASMDB_SIMPLE_MUX, 3u);
    ASMDB_MAPPED_ENCODED_MUX* mux = MEM_NEW("TEST", "tests/sorvik_hssi_test", ASMDB_MAPPED_ENCODED_MUX, 2u, aux);
    g->add_mux(mux, 0);
    g->add_aux_mux(aux, 0);
    // The mux is deleted right after it has been added, and the group is used later on, so this
    // relies on add_mux() keeping a mux of its own. The aux mux is handed over and not deleted
    // here.
    mem_delete_object(mux);
    m_die->add_arch_group(g);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  // Reads a group of block type 71 without a sub-index. The group must already be on the die,
  // since the result of the search is passed on without a check.
  std::vector<int> dumb(int type) const {
    return bits_of(fabgen_find_arch_group_dumb(m_die.get(), GT(type), -1, BT(71)));
  }
  std::vector<int> std_bits(int type, unsigned instance) const {
    return mux_values(fabgen_find_arch_group_std(m_die.get(), GT(type), -1, BT(71))->get_mux(instance, 0));
  }
  // Reads the text's "$CFF" lines from the first; the result of the reader.
  bool read(const std::string& lines, std::string* next = nullptr) {
    // Builds a text with one section, puts a parser on its first line and runs the AUX reader from
    // there. The result is true when the reader stopped at a line of another kind, whose name is
    // then in next, and false when the section ended.
    auto file = rba_text("$CFF\n" + lines);
    auto parser = parser_at_first_line(*file, &m_device.basic_info, &m_device.die_info, true);
    const bool more = m_aux->read_rba_cff_aux(*file, parser.get(), m_die.get());
    if (next != nullptr) *next = parser->get_cff_name();
    return more;
  }
  static std::string aux(int address, const std::string& bit, const char* index = "L") {
    return cram("H_CFF_PMA_AUX", address, bit + " " + index);
  }

  std::unique_ptr<AUX_BUILDER> m_aux;
  std::unique_ptr<ASMDB_DIE, void (*)(ASMDB_DIE*)> m_die{nullptr, [](ASMDB_DIE* d) { mem_delete_object(d); }};
};

TEST_F(SorvikHssiAuxTest, NineGroupsAreLoggedAndBuiltOnePerAuxBlock) {
  m_aux->build_hssi_aux_groups(m_die.get());
  EXPECT_EQ(CERR.get_captured_text(),
            "VH_AUX_ENABLE_BANDGAP\nVH_AUX_BYPASS_BANDGAP_VOLTAGE\nVH_AUX_USE_CONTINUOUS_CALIBRATION_MODE\n"
            "VH_AUX_ENABLE_RX_CALIBRATION_TEST_WRITE\nVH_AUX_ENABLE_TX_CALIBRATION_TEST_WRITE\n"
            "VH_AUX_SEND_RX_CALIBRATION_STATUS\nVH_AUX_RX_CALIBRATION_WRITE_TEST_VALUE\n"
            "VH_AUX_TX_CALIBRATION_WRITE_TEST_VALUE\nVH_AUX_ENABLE_RTEST\n");
  ASSERT_EQ(m_die->get_num_arch_groups(), 10u);
  // The types stand in the order of the names in the log above, so one list checks both the order
  // and the kind of each group. The die already held group 1855, which is why ten groups are
  // counted and the loop looks at position i + 1.
  const int types[] = {1268, 2472, 1262, 1263, 1264, 1265, 1266, 1267, 1269};
  for (unsigned i = 0; i < 9; ++i) {
    ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i + 1);
    EXPECT_EQ(g->get_type(), GT(types[i]));
    EXPECT_EQ(g->get_index(), -1);
    EXPECT_EQ(g->get_block_type(), BT(71));
    if (types[i] == 1266 || types[i] == 1267) {
      ASSERT_NE(g->cast_to_std(), nullptr);
      EXPECT_EQ(g->cast_to_std()->get_num_instances(), 2u);
      // Types 1266 and 1267 have five bits per AUX block, which matches the range check on the
      // "HSSI_AUX_R_BIT_" numbers: 0 to 4 are accepted and 5 is reported.
      EXPECT_EQ(g->cast_to_std()->get_mux(1, 0)->get_size(), 5u);
    } else {
      ASSERT_NE(g->cast_to_dumb(), nullptr);
      EXPECT_EQ(g->cast_to_dumb()->get_count(), 2u);
      EXPECT_EQ(g->cast_to_dumb()->get_flag(), types[i] != 1262) << types[i];
    }
  }
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(m_die->get_num_local_arch_groups(), 0u);
}

TEST_F(SorvikHssiAuxTest, WithoutTheAuxElementTheGroupsHaveNoInstance) {
  // This device has no AUX element. The groups are still made, with a count of 0, so that a search
  // for them finds something; the missing element is reported once.
  FABGEN_DEVICE bare;
  AUX_BUILDER b(&bare.basic_info, &bare.die_info, bare.dirt);
  MSG_INTERNAL_ERROR::clear_reports();
  b.build_hssi_aux_groups(m_die.get());
  EXPECT_EQ(report_texts(), std::vector<std::string>{"aux_desc != NULL"});
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, "db/fabgen3/fabgen3_sorvik_hssi_aux");
  EXPECT_EQ(fabgen_find_arch_group_dumb(m_die.get(), GT(1268), -1, BT(71))->get_count(), 0u);
}

TEST_F(SorvikHssiAuxTest, EachKeySetsItsTargetForTheLinesAuxBlock) {
  m_aux->build_hssi_aux_groups(m_die.get());
  // defaults holds the default bits the die has after the one line was read. The group bits
  // expected for the case are not kept here but in a separate map further down, because many of
  // the names set none.
  struct CASE {
    const char* bit;
    const char* index;
    std::vector<int> defaults;
    std::vector<std::string> reports;
  };
  // Address 50; the AUX block "L" is instance 1, "R" instance 0.
  const std::vector<CASE> cases = {
      {"HSSI_AUX_BG_PDB", "L", {}, {}},
      {"HSSI_AUX_RBG_LST0", "L", {50}, {}},
      {"HSSI_AUX_RBG_LST3", "L", {}, {}},
      {"HSSI_AUX_RBG_LST4", "L", {}, {"(cff_index >= 0) && (cff_index < 4)"}},
      {"HSSI_AUX_RBG_BYPASS", "R", {50}, {}},
      {"HSSI_AUX_RZTXWR", "L", {}, {}},
      {"HSSI_AUX_RZRXWR", "R", {}, {}},
      {"HSSI_AUX_RZCAL", "L", {}, {}},
      {"HSSI_AUX_RZ50_SELECT", "L", {}, {}},
      {"HSSI_AUX_R_TX_IMPCTRL0", "L", {50}, {}},
      {"HSSI_AUX_R_RX_IMPCTRL1", "L", {}, {}},
      {"HSSI_AUX_R_RX_IMPCTRL2", "L", {}, {"(cff_index >= 0) && (cff_index < 2)"}},
      {"HSSI_AUX_R_BIT_TX3", "L", {}, {}},
      {"HSSI_AUX_R_BIT_RX0", "R", {}, {}},
      {"HSSI_AUX_R_BIT_RX5", "R", {}, {"(cff_index >= 0) && (cff_index < 5)"}},
      {"HSSI_AUX_RTEST", "L", {}, {}},
      {"HSSI_AUX_RATB_EN", "L", {}, {}},
      {"HSSI_AUX_NU7", "L", {}, {}},
      {"HSSI_AUX_WRPBCKSELIN", "L", {}, {}},
      {"HSSI_AUX_PMASELIN", "R", {}, {}},
      {"HSSI_AUX_BOGUS", "L", {}, {"Found unknown H_CFF_AUX bit in CFF section: HSSI_AUX_BOGUS"}},
      {"HSSI_AUX_BG_PDB", "Q", {}, {"Unrecognized index found in the RBA: Q"}},
      // A default bit is the address's, not the block's: it stands for a block the text
      // does not name, while the block's own writes do not happen.
      {"HSSI_AUX_RBG_LST0", "Q", {50}, {"Unrecognized index found in the RBA: Q"}},
      {"HSSI_AUX_RBG_BYPASS", "Q", {50}, {"Unrecognized index found in the RBA: Q"}},
      {"HSSI_AUX_R_RX_IMPCTRL2",
       "Q",
       {},
       {"Unrecognized index found in the RBA: Q", "(cff_index >= 0) && (cff_index < 2)"}},
      {"HSSI_AUX_PMASELIN", "Q", {}, {"Unrecognized index found in the RBA: Q"}},
  };
  // Each case gets a new die with new groups, so a bit from one line cannot pass for that of the
  // next. The line is the only one in its text, therefore the reader returns false.
  for (const CASE& c : cases) {
    fresh_die();
    m_aux->build_hssi_aux_groups(m_die.get());
    EXPECT_FALSE(read(aux(50, c.bit, c.index))) << c.bit;
    EXPECT_EQ(m_die->get_default_bits(), c.defaults) << c.bit;
    EXPECT_EQ(report_texts(), c.reports) << c.bit;
    // Every bit set on the die, as "type:instance:bit".
    std::vector<std::string> set;
    // Walks all groups, not just the one expected, so that a stray write shows up too. Group 1855
    // stands first because it was added first.
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
      const std::string type = std::to_string(group->get_type());
      if (group->cast_to_dumb() != nullptr) {
        const std::vector<int> bits = bits_of(group->cast_to_dumb());
        for (unsigned i = 0; i < bits.size(); ++i)
          if (bits[i] != -1) set.push_back(type + ":" + std::to_string(i) + ":" + std::to_string(bits[i]));
      } else {
        // Two is the number of AUX blocks on this die. For a mux only the number of the bit is
        // noted, not the address.
        for (unsigned i = 0; i < 2; ++i) {
          const std::vector<int> bits = mux_values(group->cast_to_std()->get_mux(i, 0));
          for (unsigned k = 0; k < bits.size(); ++k)
            if (bits[k] != -1) set.push_back(type + ":" + std::to_string(i) + ":b" + std::to_string(k));
        }
      }
    }
    // The key is the bit name with the block letter directly behind it. "HSSI_AUX_BG_PDB" on "L"
    // sets instance 1 of group 1268 to address 50, and "HSSI_AUX_PMASELIN" on "R" sets bit 1 of
    // instance 0 in group 1855. A case without an entry must set no group bit at all. That covers
    // the default-only names, the ignored ones and those of the unknown block "Q".
    static const std::map<std::string, std::vector<std::string>> expected = {
        {"HSSI_AUX_BG_PDBL", {"1268:1:50"}},    {"HSSI_AUX_RBG_BYPASSR", {"2472:0:50"}},
        {"HSSI_AUX_RZTXWRL", {"1264:1:50"}},    {"HSSI_AUX_RZRXWRR", {"1263:0:50"}},
        {"HSSI_AUX_RZCALL", {"1262:1:50"}},     {"HSSI_AUX_RZ50_SELECTL", {"1265:1:50"}},
        {"HSSI_AUX_R_BIT_TX3L", {"1267:1:b3"}}, {"HSSI_AUX_R_BIT_RX0R", {"1266:0:b0"}},
        {"HSSI_AUX_RTESTL", {"1269:1:50"}},     {"HSSI_AUX_WRPBCKSELINL", {"1855:1:b0"}},
        {"HSSI_AUX_PMASELINR", {"1855:0:b1"}},
    };
    const auto it = expected.find(std::string(c.bit) + c.index);
    EXPECT_EQ(set, it != expected.end() ? it->second : std::vector<std::string>{}) << c.bit << " " << c.index;
  }
}

TEST_F(SorvikHssiAuxTest, ReaderTakesItsRunAndStopsAtAnotherName) {
  m_aux->build_hssi_aux_groups(m_die.get());
  // The reader is given a text that starts with another kind of line. It must leave that line to
  // the next reader and must not search ahead for its own kind, so the AUX line behind it stays
  // unread.
  std::string next;
  // Another name at hand: nothing read.
  EXPECT_TRUE(read(cram("H_CFF_HIP", 7, "X L") + aux(50, "HSSI_AUX_BG_PDB"), &next));
  EXPECT_EQ(next, "H_CFF_HIP");
  EXPECT_EQ(dumb(1268), (std::vector<int>{-1, -1}));
  // Now two AUX lines stand first and both are taken. Address 50 belongs to "L", which is instance
  // 1, and 51 to "R", which is instance 0, so the list reads 51, 50.
  EXPECT_TRUE(read(aux(50, "HSSI_AUX_BG_PDB") + aux(51, "HSSI_AUX_BG_PDB", "R") + cram("H_CFF_HIP", 7, "X L"), &next));
  EXPECT_EQ(next, "H_CFF_HIP");
  EXPECT_EQ(dumb(1268), (std::vector<int>{51, 50}));
}

TEST_F(SorvikHssiAuxTest, RpiBitsAreLookedUpUnderTheirAuxKey) {
  // The key is "AUX_", the bit name and the icd index of the block. Block "R" has icd index 1 but
  // instance 0, so the 1 at the end shows that the icd index is used. The name found in the table
  // sets nothing here, as the invert table is empty.
  m_aux->m_rpi_table["AUX_HSSI_AUX_RPI_EXTRA3_1"] = "HSSI_AUX_EXTRA";
  EXPECT_FALSE(read(aux(50, "HSSI_AUX_RPI_EXTRA3", "R") + aux(51, "HSSI_AUX_RPI_EXTRA4", "R")));
  // The first key is in the table; the second is logged.
  EXPECT_EQ(CERR.get_captured_text(), " not found:AUX_HSSI_AUX_RPI_EXTRA4_1\n");
  EXPECT_TRUE(report_texts().empty());
}

// ---------------------------------------------------------------- clock-mux select bits

TEST_F(SorvikHssiTest, ClockMuxSelectBitsGoWhereTheirNumberSays) {
  add_standard_die();
  // Core-in clocks of quad L0 on base device 292: PCS2 TX at y 17, CMU0 RX at y 13.
  add(511, 80, 0, 17, 127, 49);
  // The clocks get the indices 0 and 1 in this order. CH2 lines of quad L0 therefore write to
  // instance 0 of group 1343 and CMU lines to instance 1.
  add(511, 81, 0, 13, 127, 49);
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  // Describes one group to put on the die: type, sub-index, block type and number of instances,
  // and whether it holds single bits or a mux per instance.
  struct GROUP {
    int type, sub, block;
    unsigned instances;
    bool dumb;
  };
  // The counts follow the two quads of the die: 8 for blocks with four per quad, 4 for two per
  // quad, 2 for one per quad. Group 1343 has one instance for each of the two core-in clocks.
  const std::vector<GROUP> groups = {{1343, -1, 78, 2, false}, {1902, -1, 218, 8, true}, {1900, -1, 217, 8, true},
                                     {1904, -1, 239, 2, true}, {1173, 0, 229, 8, false}, {1173, 1, 229, 8, false},
                                     {1173, 0, 233, 4, false}, {1173, 1, 233, 4, false}, {1172, 0, 65, 2, false},
                                     {1172, 1, 65, 2, false},  {1172, 2, 65, 2, false}};
  // set lists every bit the call must leave behind, in the order of the groups list. An empty set
  // with empty reports means that the name is known and passed over.
  struct CASE {
    const char* bit;
    const char* quad;
    std::vector<std::string> set;  // "type/sub/block:instance:bit=value"
    std::vector<std::string> reports;
  };
  // The number after "CLKMUXSEL" picks the group and the bit, and the prefix picks the instance.
  // CH1 number 4 in quad L1 sets instance 4 * 1 + 1 = 5 of group 1902. Number 18 goes to one group
  // for the whole quad, so the channel moves the bit instead: 4 for CH0 and 16 for CH2. Two of the
  // CMU numbers write the marker -3 instead of the address 70.
  const std::vector<CASE> cases = {
      {"CH2_CLKMUXSEL1", "L0", {"1343/-1/78:0:1=70"}, {}},
      {"CH2_CLKMUXSEL3",
       "L0",
       {},
       {"gid_iter != m_hssi_pclk_map.end()", "gid != DEV_ILLEGAL_GLOBAL_ID",
        "iter != m_gid_to_pclk.end()"}},  // no PCS2 RX clock here
      {"CH1_CLKMUXSEL4", "L1", {"1902/-1/218:5=70"}, {}},
      {"CH3_CLKMUXSEL5", "L0", {"1900/-1/217:3=70"}, {}},
      {"CH2_CLKMUXSEL8", "L1", {"1173/0/229:6:2=70"}, {}},
      {"CH0_CLKMUXSEL13", "L0", {"1173/1/229:0:3=70"}, {}},
      {"CH0_CLKMUXSEL18", "L0", {"1172/0/65:0:4=70"}, {}},
      {"CH2_CLKMUXSEL18", "L0", {"1172/0/65:0:16=70"}, {}},
      {"CH2_CLKMUXSEL15", "L1", {"1172/1/65:1:1=70"}, {}},
      {"CH2_CLKMUXSEL17", "L1", {"1172/2/65:1:1=70"}, {}},
      {"CH1_CLKMUXSEL20", "L0", {}, {}},
      {"CH3_CLKMUXSEL31", "L0", {}, {}},
      {"CH3_CLKMUXSEL32", "L0", {}, {"Found unknown H_CFF_PMA_6G bit in CFF section: CH3_CLKMUXSEL32"}},
      {"CH4_CLKMUXSEL6", "L0", {}, {"Unexpected channel index"}},
      {"CHX_CLKMUXSEL4", "L0", {}, {"Unable to extract channel index"}},
      {"CMU_CLKMUXSEL9", "L0", {"1343/-1/78:1:1=70"}, {}},
      {"CMU_CLKMUXSEL11", "L1", {"1904/-1/239:1=70"}, {}},
      {"CMU_CLKMUXSEL13", "L0", {"1173/0/233:1:1=-3"}, {}},
      {"CMU_CLKMUXSEL18", "L1", {"1173/1/233:3:2=-3"}, {}},
      {"CMU_CLKMUXSEL21", "L1", {"1173/0/233:2:1=70"}, {}},
      {"CMU_CLKMUXSEL27", "L0", {"1173/1/233:0:3=70"}, {}},
      {"CMU_CLKMUXSEL7", "L0", {}, {}},
      {"CMU_CLKMUXSEL10", "L0", {}, {}},
      {"CMU_CLKMUXSEL30", "L0", {}, {}},
      {"CMU_CLKMUXSEL40", "L0", {}, {"Found unknown H_CFF_PMA_6G bit in CFF section: CMU_CLKMUXSEL40"}},
      {"XYZ_CLKMUXSEL4", "L0", {}, {}},
      {"CH1_CLKMUXSEL4", "Q9", {}, {"Unrecognized index found in the RBA: Q9"}},
  };
  // Each case has its own die, because the handler only adds bits and a leftover would appear in
  // the next result. The builder is shared, as its maps do not depend on the die.
  for (const CASE& c : cases) {
    std::unique_ptr<ASMDB_DIE, void (*)(ASMDB_DIE*)> die(new_die(), [](ASMDB_DIE* d) { mem_delete_object(d); });
    for (const GROUP& g : groups) {
      if (g.dumb) {
        die->add_arch_group(MEM_NEW("TEST", "tests/sorvik_hssi_test", ASMDB_ARCH_GROUP_DUMB, GT(g.type), g.instances,
                                    true, g.sub, BT(g.block)));
      } else {
        ASMDB_ARCH_GROUP_STD* std_group = MEM_NEW("TEST", "tests/sorvik_hssi_test", ASMDB_ARCH_GROUP_STD, GT(g.type),
                                                  g.instances, 1u, g.sub, BT(g.block));
        // One width serves all the muxes here. It has to exceed the highest bit of the cases,
        // which is 16.
        ASMDB_ENCODED_MUX* mux = MEM_NEW("TEST", "tests/sorvik_hssi_test", ASMDB_ENCODED_MUX, 28u);
        std_group->add_mux(mux, 0);
        mem_delete_object(mux);
        die->add_arch_group(std_group);
      }
    }
    // Cleared after the groups are in place and just before the call, so that the reports compared
    // below come from the handler alone.
    MSG_INTERNAL_ERROR::clear_reports();
    b.handle_ch_or_cmu_clkmuxsel(die.get(), c.bit, 70, c.quad);
    std::vector<std::string> set;
    // The same list that made the groups is used to read them back. The sub-index and block type
    // are part of the text, since type 1173 occurs four times and could not be told apart
    // otherwise.
    for (const GROUP& g : groups) {
      const std::string id = std::to_string(g.type) + "/" + std::to_string(g.sub) + "/" + std::to_string(g.block) + ":";
      ASMDB_ARCH_GROUP_BASE* group = die->find_any_arch_group(GT(g.type), g.sub, BT(g.block));
      for (unsigned i = 0; i < g.instances; ++i) {
        if (g.dumb) {
          const int v = group->cast_to_dumb()->get_bit_value(i);
          if (v != -1) set.push_back(id + std::to_string(i) + "=" + std::to_string(v));
          continue;
        }
        const std::vector<int> bits = mux_values(group->cast_to_std()->get_mux(i, 0));
        for (unsigned k = 0; k < bits.size(); ++k)
          if (bits[k] != -1)
            set.push_back(id + std::to_string(i) + ":" + std::to_string(k) + "=" + std::to_string(bits[k]));
      }
    }
    EXPECT_EQ(set, c.set) << c.bit << " " << c.quad;
    EXPECT_EQ(report_texts(), c.reports) << c.bit << " " << c.quad;
  }
}

}  // namespace

// ---------------------------------------------------------------- transceiver readers

namespace {

// The standard die with the groups the 6G PCS reader places bits in itself (two quads each),
// and a builder whose invert table is empty, so that RPI bits find no record.
class SorvikHssiReaderTest : public SorvikHssiTest {
 protected:
  // The elements must be on the die before the reader's builder is made, since its gid maps are
  // filled during construction. The die with the groups comes last and is replaced between the
  // cases.
  void SetUp() override {
    SorvikHssiTest::SetUp();
    add_standard_die();
    m_reader = std::make_unique<AUX_BUILDER>(&m_device.basic_info, &m_device.die_info, m_device.dirt);
    fresh_die();
  }
  void fresh_die() {
    m_die.reset(new_die());
    // The device and port address groups: one mux of five bits per quad. A sixth address bit is
    // therefore refused by the size check, which one of the cases relies on.
    for (int type : {1088, 1089}) {
      ASMDB_ARCH_GROUP_STD* g =
          MEM_NEW("TEST", "tests/sorvik_hssi_test", ASMDB_ARCH_GROUP_STD, GT(type), 2u, 1u, -1, BT(68));
      ASMDB_ENCODED_MUX* mux = MEM_NEW("TEST", "tests/sorvik_hssi_test", ASMDB_ENCODED_MUX, 5u);
      g->add_mux(mux, 0);
      mem_delete_object(mux);
      m_die->add_arch_group(g);
    }
    // Single-bit groups with one instance per quad, which the direct route of the 6G PCS reader
    // writes to.
    for (int type : {1856, 1371, 1372})
      m_die->add_arch_group(
          MEM_NEW("TEST", "tests/sorvik_hssi_test", ASMDB_ARCH_GROUP_DUMB, GT(type), 2u, true, -1, BT(65)));
    // The PMA groups, for the names the handler chain and the PMA readers take.
    m_reader->build_hssi_pma_groups(m_die.get());
    MSG_INTERNAL_ERROR::clear_reports();
  }
  // Enters a translation from a CSR name to a standard name. The entry lives in the builder and
  // outlasts fresh_die(), so several translations can be set up once and then used by many cases.
  void translate(std::string csr, std::string standard) {
    m_reader->process_hssi_quad_dprio_translation_tables(csr, standard);
  }
  // Reads the "$CFF" (or "$DPRIO") text from its first line with `reader`; the result, and
  // the name of the line the reader stopped at.
  template <class READER>
  bool read(const std::string& section, const std::string& lines, READER reader, std::string* next = nullptr) {
    // The text object holds both the file and its parser, and has to live until the name of the
    // last line has been fetched. The log is cleared just before the call, so that it holds the
    // lines of this reader only.
    SORVIK_HSSI_TEXT text = section_text(section, lines);
    FABGEN_RBA_FILE& file = *text.file;
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* const parser = text.parser.get();
    CERR.clear_captured();
    // The reader comes in as a pointer to a member function, so the readers for both kinds of
    // section share one harness. The result tells whether a line is left at which the reader
    // stopped.
    const bool more = (m_reader.get()->*reader)(file, parser, m_die.get());
    // The two sections keep the kind of a line in different places: a "$CFF" line in its CFF name,
    // a "$DPRIO" line in its block name.
    if (next != nullptr) *next = section == "$CFF" ? parser->get_cff_name() : parser->get_block_name();
    return more;
  }
  static std::string cff(const char* kind, int address, const std::string& rest) { return cram(kind, address, rest); }
  // A line of the "$DPRIO" section carries the channel as a number of its own, whereas a "$CFF"
  // line has it inside the CSR name.
  static std::string dprio(int address, int channel, const std::string& name) {
    return "QUAD " + std::to_string(address) + " " + std::to_string(channel) + " " + name + "\n";
  }
  // Every bit set on the die (or its local twins), as "type:instance=value" (DUMB) or
  // "type:instance:bit=value".
  std::vector<std::string> set_bits(bool local = false) const {
    // The "$CFF" readers write to the die's groups and the "$DPRIO" reader to their local twins,
    // so the flag picks the list to look at. The block type is not part of the text: two equal
    // entries stand for two groups of one type with different block types.
    std::vector<std::string> out;
    const unsigned groups = local ? m_die->get_num_local_arch_groups() : m_die->get_num_arch_groups();
    for (unsigned g = 0; g < groups; ++g) {
      ASMDB_ARCH_GROUP_BASE* group = local ? m_die->get_local_arch_group(g) : m_die->get_arch_group(g);
      const std::string id = std::to_string(static_cast<int>(group->get_type())) + ":";
      if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
        for (unsigned i = 0; i < dumb->get_count(); ++i)
          if (dumb->get_bit_value(i) != -1)
            out.push_back(id + std::to_string(i) + "=" + std::to_string(dumb->get_bit_value(i)));
        continue;
      }
      // STD and STLMAP groups alike.
      ASMDB_ARCH_GROUP_MUXED* std_group = group->cast_to_std();
      if (std_group == nullptr) std_group = group->cast_to_stlmap();
      if (std_group == nullptr) continue;
      for (unsigned i = 0; i < std_group->get_num_instances(); ++i) {
        const std::vector<int> bits = mux_values(std_group->get_mux(i, 0));
        for (unsigned k = 0; k < bits.size(); ++k)
          if (bits[k] != -1)
            out.push_back(id + std::to_string(i) + ":" + std::to_string(k) + "=" + std::to_string(bits[k]));
      }
    }
    return out;
  }

  std::unique_ptr<AUX_BUILDER> m_reader;
  std::unique_ptr<ASMDB_DIE, void (*)(ASMDB_DIE*)> m_die{nullptr, [](ASMDB_DIE* d) { mem_delete_object(d); }};
};

using READER = bool (FABGEN3_SORVIK_HSSI_BUILDER::*)(FABGEN_RBA_FILE&, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z*, ASMDB_DIE*);
// The first reader walks a whole stretch of transceiver lines and hands it to readers for the
// single kinds; the others are called directly to test one kind alone.
const READER kCffHssi = &FABGEN3_SORVIK_HSSI_BUILDER::read_rba_cff_hssi;
const READER kPcs6g = &FABGEN3_SORVIK_HSSI_BUILDER::read_rba_cff_6g_pcs;
const READER kHipLc = &FABGEN3_SORVIK_HSSI_BUILDER::read_rba_cff_hip_lc;
const READER kDprioQuad = &FABGEN3_SORVIK_HSSI_BUILDER::read_rba_dprio_quad;

}  // namespace

TEST_F(SorvikHssiReaderTest, DispatcherHandsTheStretchToTheReadersInOrderAndDropsTheClockMuxLines) {
  // The reader's die has the PMA groups but not those of the AUX block. Without them the AUX line
  // of the stretch would have no group to write to.
  m_reader->build_hssi_aux_groups(m_die.get());
  std::string next;
  // One line of each kind, three inter-quad clock-mux lines of one token, then another kind.
  const std::string stretch = cff("H_CFF_PCS_6G", 10, "PCS_PWRDWN_N L1") + cff("H_CFF_PMA_6G", 11, "CH9_NOTUSED L0") +
                              cff("H_CFF_PMA_AUX", 12, "HSSI_AUX_BG_PDB A") + cff("H_CFF_HIP", 13, "HIP_FOO L0") +
                              cff("H_CFF_HIP_LC", 14, "CMU_FOO L0") + cff("C_CFF_IQ_CLKMUX", 15, "T0") +
                              cff("C_CFF_IQ_CLKMUX", 16, "T1") + cff("C_CFF_IQ_CLKMUX", 17, "T2") +
                              cff("BG_TRIM", 18, "T3");
  EXPECT_TRUE(read("$CFF", stretch, kCffHssi, &next));
  EXPECT_EQ(next, "BG_TRIM");
  // Only two lines set a bit. The PCS line of "L1" goes to instance 1 with address 10, and the AUX
  // line to instance 0 with address 12. The clock-mux lines leave no bit and no report.
  EXPECT_EQ(set_bits(), (std::vector<std::string>{"1856:1=10", "1268:0=12"}));
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"Found unknown H_CFF_HIP bit in CFF section: HIP_FOO",
                                                      "Found unknown H_CFF_HIP_LC bit in CFF section: CMU_FOO"}));

  // more is the dispatcher's result: false when the section ended inside the stretch, true when a
  // line is left for somebody else.
  struct CASE {
    const char* name;
    std::string lines;
    bool more;
    const char* next;
  };
  // The dispatcher goes through its readers once, in a fixed order. A 6G PCS line after a hard-IP
  // LC line is therefore not taken; it stays at hand as the next line. An unrelated line at the
  // start makes it return at once, even if a known kind follows.
  const std::vector<CASE> cases = {
      {"not a transceiver line: nothing is read", cff("BG_TRIM", 1, "T0") + cff("C_CFF_IQ_CLKMUX", 2, "T1"), true,
       "BG_TRIM"},
      {"the section ends in the 6G PCS run", cff("H_CFF_PCS_6G", 1, "PCS_NOTHING L0") + "$DPRIO\n", false, ""},
      {"a kind after a later kind is left", cff("H_CFF_HIP_LC", 1, "LC_NU L0") + cff("H_CFF_PCS_6G", 2, "X L0"), true,
       "H_CFF_PCS_6G"},
      {"the section ends in the clock-mux lines", cff("C_CFF_IQ_CLKMUX", 1, "T0") + "$DPRIO\n", false, ""},
  };
  for (const CASE& c : cases) {
    next.clear();
    EXPECT_EQ(read("$CFF", c.lines, kCffHssi, &next), c.more) << c.name;
    // At the end of a section there is no line whose name could be compared.
    if (c.more) {
      EXPECT_EQ(next, c.next) << c.name;
    }
    EXPECT_TRUE(report_texts().empty()) << c.name;
  }
}

TEST_F(SorvikHssiReaderTest, PcsLinesGoByCsrTranslationOrByTheirOwnKind) {
  // The digit after "CH" in a CSR name is the channel, and the rest only has to match the table.
  // CH7 is entered on purpose: the translation succeeds, and the channel check is what refuses it.
  translate("CSR_CHNL_IN_CH0_5", "RVOD_SELB3");
  translate("CSR_CHNL_IN_CH2_6", "RFOO_SEL1");
  translate("CSR_CHNL_IN_CH0_7", "RPMA_RESERVED5");
  translate("CSR_CHNL_IN_CH0_8", "RPMA_RESERVED16");
  translate("CSR_CENTRL_IN_9", "RCMUN_RESERVED17");
  translate("CSR_CENTRL_IN_10", "RROC_IP1");
  translate("CSR_CHNL_IN_CH3_11", "RROC_IP2");
  translate("CSR_CHNL_IN_CH7_12", "RVOD_SELA1");
  MSG_INTERNAL_ERROR::clear_reports();
  // The index text of the quad is part of the line here, so that an unknown quad can be tried as
  // well.
  struct CASE {
    std::string line;
    std::vector<std::string> set;
    std::vector<std::string> reports;
  };
  const std::string unknown = "Found unknown CFF bit in HSSI H_CFF_PCS_6G section: ";
  const std::string bad_channel = "(channel_index >= 0) && (channel_index < 4)";
  // A name is first tried as a CSR name, with a leading "DQ_" or "UQ_" removed, and its
  // translation goes to the handlers. A CSR name without an entry is dropped silently, but a
  // translated name that no handler knows is reported. Other names are handled by their own kind:
  // "HSSI_DEV_ADDR3" on "L1" sets bit 3 of instance 1.
  const std::vector<CASE> cases = {
      // CSR route: translated names go to the handlers; none takes these.
      {"CSR_CHNL_IN_CH0_5 L0", {}, {}},     // ignore list
      {"DQ_CSR_CHNL_IN_CH0_5 L0", {}, {}},  // the same name once "DQ_" is cut
      {"UQ_CSR_CHNL_IN_CH2_6 L0", {}, {unknown + "RFOO_SEL1"}},
      {"CSR_CHNL_IN_CH1_99 L0", {}, {}},  // not in the table
      {"CSR_CHNL_IN_CH0_7 L0", {}, {}},   // reserved: passed over
      // A reserved name the handlers know: transmit, then receive analog power.
      {"CSR_CHNL_IN_CH0_8 L0", {"1934:0=40", "1934:0=40"}, {}},
      {"CSR_CENTRL_IN_9 L0", {}, {}},   // not among them in "$CFF"
      {"CSR_CENTRL_IN_10 L0", {}, {}},  // "ROC_IP" of a central CSR name
      {"CSR_CHNL_IN_CH3_11 L0", {"1920:3:1=40"}, {}},
      {"CSR_CHNL_IN_CH7_12 L0", {}, {bad_channel}},
      {"CSR_CHNL_IN_CH L0", {}, {bad_channel}},  // too short for its digit
      // Direct route.
      {"PCS_PWRDWN_N L1", {"1856:1=40"}, {}},
      {"PMA_WRPBCK0 L0", {"1371:0=40"}, {}},
      {"PCS_WRPBCK L1", {"1372:1=40"}, {}},
      {"PMA_WRPBCK_NU L0", {}, {}},
      {"HSSI_DEV_ADDR3 L1", {"1088:1:3=40"}, {}},
      {"HSSI_PORT_ADDR0 L0", {"1089:0:0=40"}, {}},
      {"HSSI_DEV_ADDR5 L0", {}, {"setting < mux->get_size()"}},  // past the five-bit address
      {"PCS_RESERVED_PWRDWN_N L0", {}, {}},                      // a reserved name sets nothing
      {"PCS_SOMETHING L0", {}, {}},
      {"PCS_PWRDWN_N Q9", {}, {"Unrecognized index found in the RBA: Q9"}},
  };
  // fresh_die() gives each case unset groups and clears the reports, while the translations made
  // above stay in the builder. The extra line at the end gives the reader something to stop at, so
  // it returns true every time.
  for (const CASE& c : cases) {
    fresh_die();
    std::string next;
    EXPECT_TRUE(read("$CFF", cff("H_CFF_PCS_6G", 40, c.line) + cff("BG_TRIM", 1, "T"), kPcs6g, &next)) << c.line;
    EXPECT_EQ(next, "BG_TRIM") << c.line;
    EXPECT_EQ(set_bits(), c.set) << c.line;
    EXPECT_EQ(report_texts(), c.reports) << c.line;
  }
}

TEST_F(SorvikHssiReaderTest, IgnoreListHoldsItsWordsAnywhereInTheName) {
  struct CASE {
    const char* name;
    bool ignored;
  };
  // A name is ignored if a listed word occurs anywhere in it, so "XRADCE_Y" counts despite its
  // first letter. The match needs the whole word and its case: "RVOD_SEL" is too short although
  // "RVOD_SELD0" is ignored, and "rcmun_x" is refused although "RCMUN_CMU_MODE" is ignored.
  const std::vector<CASE> cases = {{"RCMUN_CMU_MODE", true}, {"XRADCE_Y", true},    {"RVOD_SELD0", true},
                                   {"RSIG_INV_PTAP2", true}, {"REQV_SET1_3", true}, {"RRX_TEST", true},
                                   {"RVOD_SEL", false},      {"REQA_SET3", false},  {"", false},
                                   {"rcmun_x", false},       {"RDYNAMIC_SW", true}, {"RLOCK_LF_OVD", true}};
  for (const CASE& c : cases) EXPECT_EQ(m_reader->ignore_rba_cff_6g_pcs_bit(c.name), c.ignored) << c.name;
}

TEST_F(SorvikHssiReaderTest, HardIpRpiBitsAreKeyedByTheQuadsHardIp) {
  // Quad L0 (icd 3) is served by hard IP number 1, which is instance 1; L1 by instance 0.
  m_reader->m_rpi_table["HIP_RPI_INV_0"] = "HIP_SIGNAL";
  EXPECT_TRUE(read("$CFF",
                   cff("H_CFF_PCS_6G", 40, "HIP_RPI_INV L1") + cff("H_CFF_PCS_6G", 41, "HIP_RPI_INV L0") +
                       cff("H_CFF_PCS_6G", 42, "HIP_RPI_INV L0") + cff("BG_TRIM", 1, "T"),
                   kPcs6g));
  // The absent key is logged once and entered empty.
  EXPECT_EQ(CERR.get_captured_text(), "*****not found:HIP_RPI_INV_1\n");
  EXPECT_EQ(m_reader->m_rpi_table.at("HIP_RPI_INV_1"), "");
  EXPECT_TRUE(report_texts().empty());

  // A quad without a hard IP: reported, and no key is made.
  const std::size_t keys = m_reader->m_rpi_table.size();
  // The new quad gets no place for icd index 9, so the conversion to a hard IP fails at its first
  // step.
  add(397, 3000, 2, 70, 135, 1);
  add_place_map(m_device.dirt, {});
  MSG_INTERNAL_ERROR::clear_reports();
  CERR.clear_captured();
  // The handler returns true although it could not find the hard IP: the name is one of its own,
  // and nobody else should try it. It stops before building a key, so the table keeps its size and
  // nothing is logged.
  EXPECT_TRUE(m_reader->handle_hip_rpi_bit(m_die.get(), "HIP_RPI_INV", 9, 0, 43));
  EXPECT_EQ(report_texts(), std::vector<std::string>{"found"});
  EXPECT_EQ(m_reader->m_rpi_table.size(), keys);
  EXPECT_EQ(CERR.get_captured_text(), "");

  // Channel RPI bits go to the base under the quad's icd index.
  EXPECT_TRUE(read("$CFF", cff("H_CFF_PCS_6G", 44, "PCS_RPI_INV L0") + cff("BG_TRIM", 1, "T"), kPcs6g));
  // The number at the end is 3, the icd index of quad L0, and not its instance index 0.
  EXPECT_EQ(CERR.get_captured_text(), " not found:PCS_RPI_INV_3\n");
}

TEST_F(SorvikHssiReaderTest, HipLcLinesOfTheClockMuxKindsReachTheHandlerAndOthersAreReported) {
  // One case may hold several lines, because the handling of a kind also depends on a run of lines
  // being read to its end.
  struct CASE {
    std::string lines;
    bool more;
    std::vector<std::string> reports;
    std::vector<std::string> set = {};
  };
  const std::string other = cff("BG_TRIM", 1, "T");
  // The clock-mux names are tested first and the passed-over "LC_NU" afterwards, so a name that
  // holds both still reaches the handler. "LC_NU" may stand anywhere, as in "XLC_NUY", but "LC_N"
  // is not enough. One select line writes the same bit to three groups.
  const std::vector<CASE> cases = {
      {cff("H_CFF_HIP_LC", 5, "CMU_RCLKMUX_PDB L0") + cff("H_CFF_HIP_LC", 6, "CMU_RCLKMUX_SEL1 L0") +
           cff("H_CFF_HIP_LC", 7, "CMU_RRESERVED9 L0") + cff("H_CFF_HIP_LC", 8, "CMU_RPCIE_SW_EN L0") +
           cff("H_CFF_HIP_LC", 9, "XLC_NUY L0") + other,
       true,
       {},
       {"1608:0=5", "1628:0:1=6", "1630:0:1=6", "1632:0:1=6"}},
      // A clock-mux kind before the passed-over one; without a number it is bit 0.
      {cff("H_CFF_HIP_LC", 5, "CMU_RRESERVED_LC_NU L0") + other, true, {}, {"1629:0:0=5", "1631:0:0=5", "1633:0:0=5"}},
      {cff("H_CFF_HIP_LC", 5, "CMU_RCLKMUX_FOO L0") + cff("H_CFF_HIP_LC", 6, "LC_N L0") + other,
       true,
       {"Found unknown H_CFF_HIP_LC bit in CFF section: CMU_RCLKMUX_FOO",
        "Found unknown H_CFF_HIP_LC bit in CFF section: LC_N"}},
      {cff("H_CFF_HIP_LC", 5, "CMU_RCLKMUX_SEL0 Q9") + other, true, {"Unrecognized index found in the RBA: Q9"}},
      {cff("H_CFF_HIP_LC", 5, "LC_NU L0") + "$DPRIO\n", false, {}},
      // The index text second: "L0" as a bit name is unknown.
      {cff("H_CFF_HIP_LC", 5, "L0 CMU_RCLKMUX_PDB") + other,
       true,
       {"Unrecognized index found in the RBA: CMU_RCLKMUX_PDB", "Found unknown H_CFF_HIP_LC bit in CFF section: L0"}},
      {other, true, {}},
  };
  // The die is replaced at the end of the round, which also clears the reports. The first case
  // uses the die made by SetUp.
  for (const CASE& c : cases) {
    std::string next;
    EXPECT_EQ(read("$CFF", c.lines, kHipLc, &next), c.more) << c.lines;
    if (c.more) {
      EXPECT_EQ(next, "BG_TRIM") << c.lines;
    }
    EXPECT_EQ(report_texts(), c.reports) << c.lines;
    EXPECT_EQ(set_bits(), c.set) << c.lines;
    fresh_die();
  }
}

TEST_F(SorvikHssiReaderTest, HipLcLinesOfAnUnknownQuadKeepTheirDefaultBits) {
  // The default bit is the line's own address: it stands without a quad; the group writes,
  // which would land on quad 0's instance, do not.
  struct CASE {
    std::string name;
    std::vector<int> defaults;
    std::vector<std::string> reports = {};
  };
  const std::string unknown = "Unrecognized index found in the RBA: Q9";
  // The names with numbers 1, 3 and 5 keep their default bit, while 7 is passed over and 10 is out
  // of range. The power-down name has a group bit but no default bit, so without a quad nothing of
  // it remains.
  const std::vector<CASE> cases = {
      {"CMU_RCLKMUX_SEL0", {5}},
      {"CMU_RCLKMUX_SEL1", {5}},
      {"CMU_RCLKMUX_SEL2", {}, {"(cff_index >= 0) && (cff_index < 2)"}},
      {"CMU_RRESERVED1", {5}},
      {"CMU_RRESERVED3", {5}},
      {"CMU_RRESERVED5", {5}},
      {"CMU_RRESERVED7", {}},
      {"CMU_RRESERVED10", {}, {"Unexpected CMU_RRESERVED index"}},
      {"CMU_RCLKMUX_PDB", {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(read("$CFF", cff("H_CFF_HIP_LC", 5, c.name + " Q9") + cff("BG_TRIM", 1, "T"), kHipLc));
    // The unknown quad is reported first, and then the line is handled all the same, so a fault in
    // its number adds a second report.
    std::vector<std::string> reports = {unknown};
    reports.insert(reports.end(), c.reports.begin(), c.reports.end());
    EXPECT_EQ(report_texts(), reports);
    EXPECT_EQ(m_die->get_default_bits(), c.defaults);
    EXPECT_EQ(set_bits(), std::vector<std::string>{});
    fresh_die();
  }
  // A known quad: the same default bit, and the quad's group bits.
  EXPECT_TRUE(read("$CFF", cff("H_CFF_HIP_LC", 5, "CMU_RRESERVED3 L0") + cff("BG_TRIM", 1, "T"), kHipLc));
  EXPECT_EQ(report_texts(), std::vector<std::string>{});
  EXPECT_EQ(m_die->get_default_bits(), std::vector<int>{5});
  // Number 3 means bit 1 of the second pair of group sets. The numbers count two per set: 0 is bit
  // 0 of the set that starts at 1629, 3 is bit 1 of the set at 1634, and 4 is bit 0 of the set at
  // 1635.
  EXPECT_EQ(set_bits(), (std::vector<std::string>{"1634:0:1=5", "1638:0:1=5"}));
}

TEST_F(SorvikHssiReaderTest, QuadLinesPassOverReservedAndHighRocIpNamesAndReportUnknownOnes) {
  struct CASE {
    std::string lines;
    bool more;
    std::vector<std::string> reports;
    std::vector<std::string> set = {};  // in the local twins
  };
  // An unknown name is reported once and reading goes on with the next line. A name on the ignore
  // list or a reserved one gives no report.
  const std::string unknown = "Found unknown CFF/DPRIO bit in HSSI QUAD section: ";
  const std::string hip = "HIP 8192 0 H0 H1\n";
  // The register number is the address divided by 16: 255 / 16 = 15 and 256 / 16 = 16. So the
  // first "RROC_IP" line writes its bit and the second, one address further, does not. Reserved
  // names are passed over unless a handler knows them, as it does for number 17.
  const std::vector<CASE> cases = {
      {dprio(4096, 0, "RPMA_RESERVED5") + dprio(4097, 1, "RCMUN_RESERVED7") + hip, true, {}},
      {dprio(4096, 0, "RPMA_RESERVED17") + dprio(4097, 3, "RFOO") + hip, true, {unknown + "RFOO"}, {"1148:0=4096"}},
      {dprio(4096, 2, "RVOD_SELA0") + dprio(4097, 0, "RADCE_X") + hip, true, {}},
      // Register 15 (address 240 to 255) reaches the handlers, 16 does not.
      {dprio(255, 0, "RROC_IP1") + dprio(256, 0, "RROC_IP2") + hip, true, {}, {"1920:0:1=255"}},
      {dprio(4096, 0, "RFOO") + "", false, {unknown + "RFOO"}},
      {hip, true, {}},
  };
  for (const CASE& c : cases) {
    std::string next;
    EXPECT_EQ(read("$DPRIO", c.lines, kDprioQuad, &next), c.more) << c.lines;
    if (c.more) {
      EXPECT_EQ(next, "HIP") << c.lines;
    }
    EXPECT_EQ(report_texts(), c.reports) << c.lines;
    // The lines of this section describe one quad on its own and belong to the local twins. The
    // die's own groups have to stay unset.
    EXPECT_TRUE(set_bits().empty());
    EXPECT_EQ(set_bits(true), c.set) << c.lines;
    fresh_die();
  }
}

// ---------------------------------------------------------------- PCS and PMA groups

namespace {

// The die's groups of one list as "type/index/block:instances:kind", kind D(flag), E(width),
// M(settings/bits) or L(bits).
std::vector<std::string> pcs_pma_census(const ASMDB_DIE& die, bool local) {
  // Gives each group a short text with its identity, its number of instances and its shape, so
  // that long lists of groups can be compared as strings. The mux size is read from instance 0 and
  // stands for all of them.
  std::vector<std::string> out;
  const unsigned n = local ? die.get_num_local_arch_groups() : die.get_num_arch_groups();
  for (unsigned g = 0; g < n; ++g) {
    const ASMDB_ARCH_GROUP_BASE* group = local ? die.get_local_arch_group(g) : die.get_arch_group(g);
    std::string id = std::to_string(static_cast<int>(group->get_type())) + "/" + std::to_string(group->get_index()) +
                     "/" + std::to_string(static_cast<int>(group->get_block_type())) + ":";
    // The cast functions are not const, which is the only reason for the const_cast; the group is
    // not changed.
    if (const ASMDB_ARCH_GROUP_DUMB* dumb = const_cast<ASMDB_ARCH_GROUP_BASE*>(group)->cast_to_dumb()) {
      out.push_back(id + std::to_string(dumb->get_count()) + ":D" + (dumb->get_flag() ? "1" : "0"));
      continue;
    }
    ASMDB_ARCH_GROUP_BASE* base = const_cast<ASMDB_ARCH_GROUP_BASE*>(group);
    if (ASMDB_ARCH_GROUP_STD* std_group = base->cast_to_std()) {
      const ASMDB_MUX* aux = std_group->get_aux_mux(0);
      // A group without an instance has no mux to ask, so its width is shown as "?" instead.
      const ASMDB_MUX* mux = std_group->get_num_instances() > 0 ? std_group->get_mux(0, 0) : nullptr;
      const std::string bits = mux != nullptr ? std::to_string(mux->get_size()) : "?";
      out.push_back(id + std::to_string(std_group->get_num_instances()) +
                    (aux != nullptr ? ":M" + std::to_string(aux->get_size()) + "/" + bits : ":E" + bits));
    } else if (ASMDB_ARCH_GROUP_STLMAP* stlmap = base->cast_to_stlmap()) {
      const ASMDB_MUX* mux = stlmap->get_num_instances() > 0 ? stlmap->get_mux(0, 0) : nullptr;
      out.push_back(id + std::to_string(stlmap->get_num_instances()) + ":L" +
                    (mux != nullptr ? std::to_string(mux->get_size()) : "?"));
    }
  }
  return out;
}

// Tells whether the exact text is in the list. Order and repeats do not matter.
bool holds(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

TEST_F(SorvikHssiTest, PmaAndPcsGroupsOfTwoQuadsCountLogAndShapeEveryRow) {
  add_standard_die();
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  std::unique_ptr<ASMDB_DIE, void (*)(ASMDB_DIE*)> die(new_die(), [](ASMDB_DIE* d) { mem_delete_object(d); });
  MSG_INTERNAL_ERROR::clear_reports();
  // The counts below are totals for the two build calls, so the log and the reports have to start
  // empty.
  CERR.clear_captured();
  b.build_hssi_pma_groups(die.get());
  b.build_hssi_pcs_groups(die.get());
  EXPECT_TRUE(report_texts().empty());
  // These totals are worth comparing with the die of one quad further down. There the number of
  // local twins and of defaults is the same and ten fewer global groups exist.
  EXPECT_EQ(die->get_num_arch_groups(), 298u);
  EXPECT_EQ(die->get_num_local_arch_groups(), 273u);
  EXPECT_EQ(die->get_default_groups().size() + die->get_local_default_groups().size(), 96u);
  const std::vector<std::string>& log = CERR.get_captured_lines();
  ASSERT_EQ(log.size(), 251u);
  EXPECT_EQ(log.front(), "VH_CHANNEL_INTERQUAD_CLOCK_BUFFERS");
  EXPECT_EQ(log.back(), "VH_CMU_USE_CORECLK_OUT_POST_DIVIDER");
  // 60 lines of clocking, transmitters and receivers, 22 of the PLLs, 20 of the clock
  // dividers and LC tree, then the PCS rows.
  const std::vector<std::pair<std::size_t, const char*>> marks = {
      {4, "VH_CMU_USE_REFCLK_DIV"},         {59, "VH_RX_EQUALIZER_CTRL_V"},     {60, "VH_PLL_ENABLE"},
      {81, "VH_PLL_ENABLE_FAST_LOCK_CTRL"}, {82, "VH_CLKDIV_INCLK_SELECT"},     {89, "VH_LC_CMU_CLKMUX_PDB"},
      {101, "VH_SORVIK_TIED_OFF_BITS"},     {102, "VH_TX_USE_DOUBLE_DATA_MODE"}};
  for (const auto& mark : marks) EXPECT_EQ(log[mark.first], mark.second) << mark.first;
  for (const char* line : {"ASMDB_AT_VH_CHANNEL_CALIBRATION_BUFFERS_DRIVE_MOLTA", "VH_CMU_BONDED_QUAD_MODE (TX)",
                           "TX_RCID_PATTERN", "VH_RX_ALIGN_PATTERN 1", "VH_QUAD_ENABLE 0 BLOCK_VH_CMU",
                           "VH_SORVIK_TIED_OFF_BITS", "VH_PLL_ENABLE_FAST_LOCK_CTRL"})
    EXPECT_TRUE(holds(log, line)) << line;

  // Two quads of four channels, two CMU PLLs, two reference-clock dividers, one central and
  // one CMU clock divider each.
  const std::vector<std::string> global = pcs_pma_census(*die, false);
  const std::vector<std::string> local = pcs_pma_census(*die, true);
  struct ROW {
    const char* global;
    const char* local;  // nullptr: no twin
  };
  // A twin describes a single quad, so it has half the instances of this die: 8 become 4, 4 become
  // 2 and 2 become 1. The shape stays the same. The LC clock tree has one instance fewer than
  // there are central clock dividers, here 2 - 1 = 1.
  const std::vector<ROW> rows = {
      {"1171/-1/65:2:E24", nullptr},
      {"1172/2/65:2:E2", nullptr},
      {"1173/1/233:4:M5/4", nullptr},
      {"1213/-1/239:2:D0", "1213/-1/239:1:D0"},
      {"1914/-1/220:8:L2", "1914/-1/220:4:L2"},
      {"1176/3/220:8:M32/5", "1176/3/220:4:M32/5"},
      {"1120/-1/229:8:M11/6", "1120/-1/229:4:M11/6"},
      {"1120/-1/233:4:M11/4", "1120/-1/233:2:M11/4"},
      {"1136/1/233:4:D0", "1136/1/233:2:D0"},
      {"1904/-1/239:2:D1", nullptr},
      // The LC clock tree skips one central clock divider.
      {"1608/-1/239:1:D1", nullptr},
      {"1639/-1/239:1:E2", nullptr},
      {"2458/-1/240:2:E10", "2458/-1/240:1:E10"},
      {"1902/-1/218:8:D1", nullptr},
      {"1088/-1/68:2:E5", nullptr},
      {"2411/-1/217:8:M26/3", "2411/-1/217:4:M26/3"},
      {"1073/1/68:2:D0", "1073/1/68:1:D0"},
  };
  for (const ROW& row : rows) {
    EXPECT_TRUE(holds(global, row.global)) << row.global;
    if (row.local != nullptr) {
      EXPECT_TRUE(holds(local, row.local)) << row.local;
    }
  }
  // Settings without a code carry -2; the receivers' termination lost setting 32's code.
  const ASMDB_ARCH_GROUP_STD* tx_term = fabgen_find_arch_group_std(die.get(), GT(1188), -1, BT(220));
  const ASMDB_ARCH_GROUP_STD* rx_term = fabgen_find_arch_group_std(die.get(), GT(1189), -1, BT(219));
  ASSERT_TRUE(tx_term != nullptr && rx_term != nullptr);
  // The aux mux of a group holds one code per setting. The two termination tables have the same
  // length and differ in single entries: setting 1 has code 4 for the transmitter and 0 for the
  // receiver.
  const std::vector<int> tx_codes = mux_values(tx_term->get_aux_mux(0));
  const std::vector<int> rx_codes = mux_values(rx_term->get_aux_mux(0));
  ASSERT_EQ(tx_codes.size(), 40u);
  ASSERT_EQ(rx_codes.size(), 40u);
  EXPECT_EQ((std::vector<int>{tx_codes[0], tx_codes[1], tx_codes[30], tx_codes[32]}), (std::vector<int>{-2, 4, 6, 4}));
  EXPECT_EQ((std::vector<int>{rx_codes[0], rx_codes[1], rx_codes[30], rx_codes[32]}), (std::vector<int>{-2, 0, 6, -2}));
  const ASMDB_ARCH_GROUP_STD* pclk = fabgen_find_arch_group_std(die.get(), GT(1145), -1, BT(220));
  ASSERT_NE(pclk, nullptr);
  EXPECT_EQ(mux_values(pclk->get_aux_mux(0)), (std::vector<int>{0, 1, 2, 3}));
  // Defaults are settings: the tied-off bits 964 and the loop filter's 3200 on both twins.
  std::vector<std::string> defaults;
  // Collects the defaults whose setting is above 100, so the many small ones do not clutter the
  // comparison. The global list is walked before the local one, which is why the six expected
  // entries come twice in the same order.
  for (const auto* list : {&die->get_default_groups(), &die->get_local_default_groups()})
    for (const ASMDB_DEFAULT_GROUP* d : *list)
      if (const auto* m = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d))
        if (m->get_setting() > 100)
          defaults.push_back(std::to_string(static_cast<int>(m->get_group()->get_type())) + "/" +
                             std::to_string(static_cast<int>(m->get_group()->get_block_type())) + "=" +
                             std::to_string(m->get_setting()));
  EXPECT_EQ(defaults, (std::vector<std::string>{"1123/229=3200", "1123/233=3200", "1124/229=300", "1124/233=300",
                                                "2458/240=964", "2458/239=964", "1123/229=3200", "1123/233=3200",
                                                "1124/229=300", "1124/233=300", "2458/240=964", "2458/239=964"}));
}

TEST_F(SorvikHssiTest, OneQuadHasTheSameTwinsButNoLcClockTree) {
  // A single quad without a hard IP: gid 1000 at x 2 and y 10, with -1 in place of the hard IP's
  // number. The place map needs its row so that the quad can be found by icd index.
  add_quad(1000, 2, 10, -1);
  add_place_map(m_device.dirt, {{"QUAD", {{3, 2, 10, 135, "L0"}}}});
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  std::unique_ptr<ASMDB_DIE, void (*)(ASMDB_DIE*)> die(new_die(), [](ASMDB_DIE* d) { mem_delete_object(d); });
  MSG_INTERNAL_ERROR::clear_reports();
  b.build_hssi_pma_groups(die.get());
  b.build_hssi_pcs_groups(die.get());
  EXPECT_TRUE(report_texts().empty());
  // The ten encoded LC selects have no instance and so no group; the LC power-down keeps an
  // empty one.
  EXPECT_EQ(die->get_num_arch_groups(), 288u);
  // The local twins describe one quad whatever the die holds, so their number is the same as on
  // the die with two.
  EXPECT_EQ(die->get_num_local_arch_groups(), 273u);
  EXPECT_EQ(die->get_default_groups().size() + die->get_local_default_groups().size(), 96u);
  const std::vector<std::string> global = pcs_pma_census(*die, false);
  // With one central clock divider the LC tree has 1 - 1 = 0 instances. The single-bit group is
  // still made with a count of 0, while the encoded select with no instance is left out.
  EXPECT_TRUE(holds(global, "1608/-1/239:0:D1"));
  EXPECT_FALSE(holds(global, "1628/-1/239:0:E2"));
  // For one quad the global group and its twin have the same four instances.
  EXPECT_TRUE(holds(global, "1213/-1/220:4:D0"));
  EXPECT_TRUE(holds(pcs_pma_census(*die, true), "1213/-1/220:4:D0"));
}

TEST_F(SorvikHssiTest, WithoutQuadsNoChannelRowHasATwinAndTheLcTreeIsEmpty) {
  // No transceiver at all: the gid maps are reported empty, every count is 0.
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  std::unique_ptr<ASMDB_DIE, void (*)(ASMDB_DIE*)> die(new_die(), [](ASMDB_DIE* d) { mem_delete_object(d); });
  b.build_hssi_pma_groups(die.get());
  b.build_hssi_pcs_groups(die.get());
  // The LC tree has one instance fewer than the die has central clock dividers. With no divider at
  // all the unsigned subtraction would wrap round to a huge count, so the count has to stop at 0.
  const std::vector<std::string> global = pcs_pma_census(*die, false);
  // Not 2^32 - 1 LC instances.
  EXPECT_TRUE(holds(global, "1608/-1/239:0:D1"));
  // Only the quad-wide rows, of one instance per quad, keep their twins.
  for (const std::string& twin : pcs_pma_census(*die, true))
    EXPECT_TRUE(twin.find("/68:1:") != std::string::npos || twin.find("/239:1:") != std::string::npos) << twin;
}

TEST_F(SorvikHssiReaderTest, StandardBitsReachTheirGroupsThroughBothReaders) {
  m_reader->build_hssi_pcs_groups(m_die.get());
  // One name is tried through both sections: as a translated CSR name for the global groups and as
  // a plain line for the local twins. The quad is L0, where instance and channel are the same, so
  // both lists usually look alike.
  struct CASE {
    const char* name;
    int channel;  // of the "$CFF" CSR name and of the "$DPRIO" line
    std::vector<std::string> global;
    std::vector<std::string> local;
    std::vector<std::string> reports;  // the same in both modes
  };
  const std::string too_many = "Too many passes over one HSSI bit: ";
  // A number in a name is not always the bit it sets. "REYE_MONITOR5" is bit 5 of group 1930, but
  // number 7 is bit 1 of group 1929, that is 7 - 6. Two equal entries mean two groups of one type
  // under different block types. A name that goes to two groups is also checked twice, which is
  // why "RTX_OB_PDB1" gives the same report two times.
  const std::vector<CASE> cases = {
      {"RPPMSEL3", 1, {"1931:1:3=40"}, {"1931:1:3=40"}, {}},
      {"RRX_VTT2", 0, {"1194:0:2=40"}, {"1194:0:2=40"}, {}},
      {"REYE_MONITOR7", 2, {"1929:2:1=40"}, {"1929:2:1=40"}, {}},
      {"REYE_MONITOR5", 2, {"1930:2:5=40"}, {"1930:2:5=40"}, {}},
      {"RRX_OC_EN", 0, {"1920:0:0=40"}, {"1920:0:0=40"}, {}},
      {"RRX_OC_CALPD", 0, {}, {}, {}},
      {"RRX_OC5", 0, {}, {}, {}},
      {"RRX_DET1", 3, {"1208:3:1=40"}, {"1208:3:1=40"}, {}},
      // Two groups, one per pass; the clock divider ends the transmitter's pairs.
      {"RCGB_X_EN1", 2, {"1144:2:1=40", "1145:2:1=40"}, {"1144:2:1=40", "1145:2:1=40"}, {}},
      {"RPOWDNT", 1, {"1213:1=40", "1213:1=40"}, {"1213:1=40", "1213:1=40"}, {}},
      {"RTX_CGB_PDB", 0, {"1165:0:1=40", "1165:0:1=40"}, {"1165:0:1=40", "1165:0:1=40"}, {}},
      {"RTX_OB_PDB0", 3, {"1165:3:0=40", "1165:3:0=40"}, {"1165:3:0=40", "1165:3:0=40"}, {}},
      // A name that two handlers take on every pass ends after two.
      {"RPOWDNT_RLTD", 0, {"1213:0=40", "1893:0=40"}, {"1213:0=40", "1893:0=40"}, {too_many + "RPOWDNT_RLTD"}},
      // Order: the pattern inside another comes later.
      {"RCRU_ISELPD2", 1, {"1129:1:2=40"}, {"1129:1:2=40"}, {}},
      {"RCRU_ISEL2", 1, {"1128:1:2=40"}, {"1128:1:2=40"}, {}},
      {"RCRU_LST3", 0, {"1134:0:3=40"}, {"1134:0:3=40"}, {}},
      {"RCRU_L1", 0, {"1127:0:1=40"}, {"1127:0:1=40"}, {}},
      {"RCRU_PDOF_180I2", 3, {"1133:3:10=40"}, {"1133:3:10=40"}, {}},
      {"RREFCLK_SEL1", 2, {"1120:2:3=40"}, {"1120:2:3=40"}, {}},
      {"RRX_REFCLK", 2, {"1120:2:4=40"}, {"1120:2:4=40"}, {}},
      {"RRX_CRU_RST", 1, {"1136:1=40"}, {"1136:1=40"}, {}},
      {"RCGB_M_SEL1", 0, {"1116:0:1=40"}, {"1116:0:1=40"}, {}},
      // A failed range check: reported, nothing written.
      {"RCRU_M_SEL2", 0, {}, {}, {"(cff_index >= 0) && (cff_index < 2)"}},
      {"RPPMSEL6", 0, {}, {}, {"cff_index < 6"}},
      {"RCGB_X_EN2", 0, {}, {}, {"cff_index < 2"}},
      // A number past the name's own bits in a group it shares: bit 1 of 1165 is
      // "RTX_CGB_PDB"'s, bit 1 of 1879 "RRX_S_RDLPBK"'s, bits 0 and 1 of 1125 "RCRU_M_SEL"'s.
      // Reported by each group the line goes to.
      {"RTX_OB_PDB1", 3, {}, {}, {"cff_index == 0", "cff_index == 0"}},
      {"RREVLB_SW1", 2, {}, {}, {"cff_index == 0"}},
      {"RCRU_DIV2_1", 1, {}, {}, {"cff_index == 2"}},
      // Names of the PCS tables; some set the bit themselves, on the line's channel or the
      // quad's.
      {"RTXPCSCLKPWDN", 2, {"1213:2=40"}, {"1213:2=40"}, {}},
      {"RTXFIFO_DIS", 1, {"1214:1=-3"}, {"1214:1=-3"}, {}},
      {"RINDV_TX",
       2,
       {"1083:0:0=40", "1083:1:0=40", "1083:2:0=40", "1083:3:0=40"},
       {"1083:0:0=40", "1083:1:0=40", "1083:2:0=40", "1083:3:0=40"},
       {}},
      {"RENDEC_DATA_SEL_RX",
       0,
       {"2411:0:0=40", "2411:1:0=40", "2411:2:0=40", "2411:3:0=40"},
       {"2411:0:0=40", "2411:1:0=40", "2411:2:0=40", "2411:3:0=40"},
       {}},
  };
  for (const CASE& c : cases) {
    // The die is replaced before each of the two passes, so the second does not see bits of the
    // first. The PCS groups have to be added each time, since fresh_die() only makes the PMA
    // groups.
    fresh_die();
    m_reader->build_hssi_pcs_groups(m_die.get());
    const std::string csr = "CSR_CHNL_IN_CH" + std::to_string(c.channel) + "_77";
    // Cases of one channel share the same CSR name, so this call has to replace the translation of
    // the case before it.
    translate(csr, c.name);
    EXPECT_TRUE(read("$CFF", cff("H_CFF_PCS_6G", 40, csr + " L0") + cff("BG_TRIM", 1, "T"), kPcs6g)) << c.name;
    std::vector<std::string> bits = set_bits();
    // The order in which the die lists its groups is of no interest here, so the texts are sorted.
    // The expected lists are written in sorted order as well.
    std::sort(bits.begin(), bits.end());
    EXPECT_EQ(bits, c.global) << c.name;
    // One kind of report is left out of the comparison on this route. The other route below is
    // compared in full.
    EXPECT_EQ(report_texts_except({"instance < arch_group_dumb->get_count()"}), c.reports) << c.name;

    fresh_die();
    m_reader->build_hssi_pcs_groups(m_die.get());
    EXPECT_TRUE(read("$DPRIO", dprio(40, c.channel, c.name) + "HIP 8192 0 H0 H1\n", kDprioQuad)) << c.name;
    bits = set_bits(true);
    std::sort(bits.begin(), bits.end());
    EXPECT_EQ(bits, c.local) << c.name;
    EXPECT_EQ(report_texts(), c.reports) << c.name;
  }
}

TEST_F(SorvikHssiReaderTest, CmuBitsGoToTheCentralOrCmuClockDividerAndPlls) {
  m_reader->build_hssi_pcs_groups(m_die.get());
  // The channel counts the two CMU channels of the quad here, not the four data channels.
  struct CASE {
    const char* name;
    int channel;  // CMU channel 0 or 1
    std::vector<std::string> global;
    std::vector<std::string> local;
    std::vector<std::string> reports;
  };
  // Some numbers carry an offset. "RCMUN_CLK_DIV2_21" is bit 21 - 20 = 1, and "RCMUN_PDOF_TEST1"
  // is bit 4 + 1 = 5 of the tied-off bits, behind the four of the signal detect. Several names
  // take effect for one of the two channels only: "RCMUN_PMADWIDTH_TX" sets its bit for channel 0
  // and is passed over without a report for channel 1.
  const std::vector<CASE> cases = {
      {"RCMUN_DYNAMIC_SW", 1, {"1117:0=40"}, {"1117:0=40"}, {}},
      {"RCMUN_IQCLK_SEL", 0, {"1072:0=40"}, {"1072:0=40"}, {}},
      {"RCMUN_CGB_X_EN1", 0, {"1114:0:1=40"}, {"1114:0:1=40"}, {}},
      {"RCMUN_CGB_X_EN0", 0, {}, {}, {}},
      {"RCMUN_CLK_DIV2_21", 1, {"1137:1:1=40"}, {"1137:1:1=40"}, {}},
      {"RCMUN_CLK_DIV2_19", 1, {}, {}, {"(cff_index >= 20) && (cff_index < 22)"}},
      {"RCMUN_PDOF_TEST1", 0, {"2458:0:5=40"}, {"2458:0:5=40"}, {}},
      // The tied-off bits: 0 to 3 the signal detect's, 4 to 6 the phase detector test's, 7
      // "RCMUN_TEST_FASTSD"'s; bit 1 of 1165 is "RCMUN_TX_CGB_PDB"'s.
      {"RCMUN_FASTSD3", 1, {"2458:0:3=40"}, {"2458:0:3=40"}, {}},
      {"RCMUN_FASTSD4", 1, {}, {}, {"(cff_index >= 0) && (cff_index < 4)"}},
      {"RCMUN_PDOF_TEST3", 0, {}, {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"RCMUN_TX_OB_PDB1", 1, {}, {}, {"cff_index == 0"}},
      {"RCMUN_PMADWIDTH_TX", 0, {"1119:0=40"}, {"1119:0=40"}, {}},
      {"RCMUN_PMADWIDTH_TX", 1, {}, {}, {}},
      {"RCMUN_RXURST", 1, {"1158:1=40"}, {"1158:1=40"}, {}},
      {"RCMUN_LOWV", 0, {}, {}, {}},
      {"RCMUN_LST3", 1, {"1134:1:3=40"}, {"1134:1:3=40"}, {}},
      {"RCMUN_POWDNT", 1, {"1213:0=40"}, {"1213:0=40"}, {}},
  };
  for (const CASE& c : cases) {
    fresh_die();
    m_reader->build_hssi_pcs_groups(m_die.get());
    // Central CSR names of numbers 320 to 639 are CMU channel 1's.
    const std::string csr = "CSR_CENTRL_IN_" + std::to_string(c.channel == 0 ? 77 : 400);
    // The central CSR names have no channel digit, so the channel follows from the number: 77 is
    // below 320 and means channel 0, 400 means channel 1.
    translate(csr, c.name);
    EXPECT_TRUE(read("$CFF", cff("H_CFF_PCS_6G", 40, csr + " L0") + cff("BG_TRIM", 1, "T"), kPcs6g)) << c.name;
    std::vector<std::string> bits = set_bits();
    std::sort(bits.begin(), bits.end());
    EXPECT_EQ(bits, c.global) << c.name;
    EXPECT_EQ(report_texts(), c.reports) << c.name;

    fresh_die();
    m_reader->build_hssi_pcs_groups(m_die.get());
    EXPECT_TRUE(read("$DPRIO", dprio(40, c.channel, c.name) + "HIP 8192 0 H0 H1\n", kDprioQuad)) << c.name;
    bits = set_bits(true);
    std::sort(bits.begin(), bits.end());
    EXPECT_EQ(bits, c.local) << c.name;
    EXPECT_EQ(report_texts(), c.reports) << c.name;
  }
}

TEST_F(SorvikHssiReaderTest, Pma6gLinesSetTheClockBuffersOrGoToTheirHandlers) {
  struct CASE {
    std::string line;
    std::vector<std::string> set;
    std::vector<std::string> reports;
  };
  const std::string iq_channel = "(channel_index == 0) || (channel_index == 2)";
  // Two channels share the mux of their quad, each with its own half. "CH2_IQCLKEN11" is bit 12 +
  // 11 = 23. In group 1135 a half has three bits, two for "GCLKEN" and one for "RGPLLEN":
  // "CH2_GCLKEN1" is 3 + 1 = 4, and "CH3_RGPLLEN0" is 3 + 2 = 5. Number 12 of "IQCLKEN" is
  // refused, because on channel 0 it would name the first bit of the other half.
  const std::vector<CASE> cases = {
      {"CH0_IQCLKEN11 L0", {"1171:0:11=30"}, {}},
      {"CH2_IQCLKEN11 L1", {"1171:1:23=30"}, {}},
      {"CH0_GCLKEN1 L0", {"1135:0:1=30"}, {}},
      {"CH2_GCLKEN1 L0", {"1135:0:4=30"}, {}},
      {"CH1_RGPLLEN0 L0", {"1135:0:2=30"}, {}},
      {"CH3_RGPLLEN0 L1", {"1135:1:5=30"}, {}},
      // A failed check names another channel's or buffer's bit: reported, nothing written.
      {"CH1_IQCLKEN3 L0", {}, {iq_channel}},
      {"CH0_IQCLKEN12 L0", {}, {"cff_index < 12"}},
      {"CH0_GCLKEN2 L0", {}, {"cff_index < 2"}},
      {"CH1_RGPLLEN1 L0", {}, {"cff_index == 0"}},
      {"CH2_RGPLLEN0 L0", {}, {"(channel_index == 1) || (channel_index == 3)"}},
      {"IQ L0", {}, {"Found unknown H_CFF_PMA_6G bit in CFF section: IQ"}},
      {"C_IQCLKEN1 L0", {"1171:0:1=30"}, {}},  // a third character that is no digit: channel 0
      {"CH0_IQCLKEN1 Q9", {}, {"Unrecognized index found in the RBA: Q9"}},
      // Passed over, order first: a name with "CSR" or "NU" before "RPMADIRECT".
      {"CH0_RPCSBYPSS_PMASELIN L0", {}, {}},
      {"CH0_CSR_RPMADIRECT L0", {}, {}},
      {"CH0_NU_RPMADIRECT L0", {}, {}},
      {"CH0_GCLK_SEL1 L0", {}, {}},
      {"CH0_IQTXRXCLK_UP_DN_SEL L0", {}, {}},
      {"CH0_FOO L0", {}, {"Found unknown H_CFF_PMA_6G bit in CFF section: CH0_FOO"}},
  };
  // The die is replaced for each line. Bits are compared in the order of the die's groups, which
  // is enough because a line sets at most one.
  for (const CASE& c : cases) {
    fresh_die();
    EXPECT_TRUE(read("$CFF", cff("H_CFF_PMA_6G", 30, c.line) + cff("BG_TRIM", 1, "T"),
                     &FABGEN3_SORVIK_HSSI_BUILDER::read_rba_cff_6g_pma))
        << c.line;
    std::vector<std::string> bits = set_bits();
    EXPECT_EQ(bits, c.set) << c.line;
    EXPECT_EQ(report_texts(), c.reports) << c.line;
  }
}

TEST_F(SorvikHssiReaderTest, LcClockMuxBitsDriveTheirSelectsAndBecomeDefaultBits) {
  // default_bit says whether the line's address, 7 in all cases, also has to become a default bit
  // of the die. This is independent of the group bits.
  struct CASE {
    const char* name;
    const char* quad;
    std::vector<std::string> set;
    bool default_bit;
    std::vector<std::string> reports;
  };
  const std::string past = "instance < arch_group->get_num_instances()";
  // The select names write one bit to two or three groups at once. On quad L1 the instance would
  // be 1, but two dividers give the tree only instance 0, so each of the three writes is refused
  // and reported. The default bit depends on the address alone and is kept.
  const std::vector<CASE> cases = {
      {"CMU_RCLKMUX_PDB3", "L0", {"1608:0=7"}, false, {}},
      {"CMU_RCLKMUX_SEL1", "L0", {"1628:0:1=7", "1630:0:1=7", "1632:0:1=7"}, true, {}},
      {"CMU_RRESERVED0", "L0", {"1629:0:0=7", "1631:0:0=7", "1633:0:0=7"}, true, {}},
      {"CMU_RRESERVED3", "L0", {"1634:0:1=7", "1638:0:1=7"}, true, {}},
      {"CMU_RRESERVED4", "L0", {"1635:0:0=7", "1639:0:0=7"}, true, {}},
      {"CMU_RRESERVED7", "L0", {}, false, {}},
      {"CMU_RRESERVED10", "L0", {}, false, {"Unexpected CMU_RRESERVED index"}},
      {"CMU_RCLKMUX_SEL2", "L0", {}, false, {"(cff_index >= 0) && (cff_index < 2)"}},
      // The last central clock divider has no LC instance: reported, the default bit stays.
      {"CMU_RCLKMUX_SEL0", "L1", {}, true, {past, past, past}},
      {"CMU_RCLKMUX_PDB", "L1", {}, false, {"instance < arch_group_dumb->get_count()"}},
  };
  for (const CASE& c : cases) {
    fresh_die();
    EXPECT_TRUE(
        read("$CFF", cff("H_CFF_HIP_LC", 7, std::string(c.name) + " " + c.quad) + cff("BG_TRIM", 1, "T"), kHipLc))
        << c.name;
    EXPECT_EQ(set_bits(), c.set) << c.name;
    EXPECT_EQ(m_die->get_default_bits(), c.default_bit ? std::vector<int>{7} : std::vector<int>{}) << c.name;
    EXPECT_EQ(report_texts(), c.reports) << c.name;
  }
  // A caller other than the reader may hand any name.
  fresh_die();
  // The reader filters the names before it calls this handler. The direct call shows that the
  // handler also reports a name it does not know.
  m_reader->handle_lc_clkmux_bit(m_die.get(), 3, "CMU_FOO", 7);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Found unknown LC CLKMUX bit in handle_lc_clkmux(): CMU_FOO"});
}

// ---------------------------------------------------------------- interface groups

namespace {

// The builder with empty interface tables: only the groups no table record describes.
class NO_TABLES_BUILDER : public FABGEN3_SORVIK_HSSI_BUILDER {
 public:
  using FABGEN3_SORVIK_HSSI_BUILDER::FABGEN3_SORVIK_HSSI_BUILDER;
  // Each table that describes interface groups is emptied here. What the build still makes must
  // come from code that does not depend on table records.
  void populate_hssi_interface_leim_arch_group(FABGEN3_HSSI_INTERFACE_TABLE&) override {}
  void populate_hssi_interface_invert_arch_group(FABGEN3_HSSI_INTERFACE_TABLE&) override {}
  void populate_hssi_interface_clkmux_arch_group(FABGEN3_HSSI_INTERFACE_TABLE&) override {}
  void populate_hssi_interface_wrpbck_arch_group(FABGEN3_HSSI_INTERFACE_TABLE&) override {}
  void populate_hssi_interface_rpmadirect_arch_group(FABGEN3_HSSI_INTERFACE_TABLE&) override {}
};

}  // namespace

TEST_F(SorvikHssiTest, InterfaceSelectsAndQuadPowerDownBitsFollowTheTableGroups) {
  add_standard_die();
  // Core-in clocks of quad L0 on base device 292.
  add(511, 80, 0, 17, 127, 49);
  add(511, 81, 0, 13, 127, 49);
  add(511, 82, 0, 3, 127, 49);
  NO_TABLES_BUILDER b(&m_device.basic_info, &m_device.die_info, m_device.dirt);
  MSG_INTERNAL_ERROR::clear_reports();
  CERR.clear_captured();
  DIE_PTR die(new_die());
  // The second number becomes the count of interface lines. The groups made here do not depend on
  // the first.
  b.build_hssi_interface_archgroups(die.get(), 24, 16, 3);
  EXPECT_EQ(b.m_num_interface_lines, 16u);

  struct GROUP {
    int type, block_type;
    unsigned instances;
    std::vector<int> codes;  // the aux entries; empty: a DUMB group
    int default_setting;
  };
  // One group of clock selects with an instance per core-in clock, one per CMU PCS, one per AUX
  // block, and single bits per quad. codes lists the code of each setting; the default is the
  // position of a setting in that list, not a code. In group 1854 setting 0 is the default and has
  // code 4.
  const std::vector<GROUP> expected = {
      {1343, 78, 3, {0, 1, 2}, 2},
      {1854, 68, 2, {4, 2, 1}, 0},
      {1855, 71, 1, {0, 1, 2}, 0},
      {1856, 65, 2, {}, -1},
  };
  ASSERT_EQ(die->get_num_arch_groups(), expected.size());
  std::vector<std::pair<const ASMDB_ARCH_GROUP_BASE*, int>> defaults;
  // Every default must be a mux setting, so the cast is asserted. The list is kept in the die's
  // order.
  for (const ASMDB_DEFAULT_GROUP* d : die->get_default_groups()) {
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
    ASSERT_NE(setting, nullptr);
    defaults.emplace_back(setting->get_group(), setting->get_setting());
  }
  std::vector<std::pair<const ASMDB_ARCH_GROUP_BASE*, int>> expected_defaults;
  // Goes through the groups in the order in which they were made and gathers the defaults that
  // should exist. The single-bit group adds none, so three of the four groups have a default.
  for (unsigned i = 0; i < expected.size(); ++i) {
    const GROUP& e = expected[i];
    ASMDB_ARCH_GROUP_BASE* g = die->get_arch_group(i);
    EXPECT_EQ(g->get_type(), GT(e.type));
    EXPECT_EQ(g->get_index(), -1);
    EXPECT_EQ(g->get_block_type(), BT(e.block_type));
    if (e.codes.empty()) {
      ASSERT_NE(g->cast_to_dumb(), nullptr);
      EXPECT_EQ(g->cast_to_dumb()->get_count(), e.instances);
      EXPECT_TRUE(g->cast_to_dumb()->get_flag());
      continue;
    }
    ASMDB_ARCH_GROUP_STD* s = g->cast_to_std();
    ASSERT_NE(s, nullptr) << e.type;
    EXPECT_EQ(s->get_num_instances(), e.instances) << e.type;
    EXPECT_EQ(mux_values(s->get_aux_mux(0)), e.codes) << e.type;
    expected_defaults.emplace_back(g, e.default_setting);
  }
  // Comparing pairs of group pointer and setting also proves that each default belongs to the
  // right group.
  EXPECT_EQ(defaults, expected_defaults);
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(CERR.get_captured_text(), "");
}

namespace {

// The builder with empty LEIM and invert tables: the clock-mux, wrap-back and PMA-direct
// tables are its own.
class SMALL_TABLES_BUILDER : public FABGEN3_SORVIK_HSSI_BUILDER {
 public:
  using FABGEN3_SORVIK_HSSI_BUILDER::FABGEN3_SORVIK_HSSI_BUILDER;
  // With the LEIM and invert tables empty, the clock-mux, wrap-back and PMA-direct groups stand at
  // the start of the die, and their positions can be written down directly.
  void populate_hssi_interface_leim_arch_group(FABGEN3_HSSI_INTERFACE_TABLE&) override {}
  void populate_hssi_interface_invert_arch_group(FABGEN3_HSSI_INTERFACE_TABLE&) override {}
};

// (type, index, block type, instances, kind) of a die's groups, kind "S" STD or "D" DUMB.
std::vector<std::string> group_census(const ASMDB_DIE& die, unsigned first, unsigned last) {
  // Lists the groups from first up to but not including last. A group in that range has to be
  // single-bit or STD, because any other kind would fail the second cast.
  std::vector<std::string> out;
  for (unsigned g = first; g < last; ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die.get_arch_group(g);
    const ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb();
    const unsigned instances = dumb != nullptr ? dumb->get_count() : group->cast_to_std()->get_num_instances();
    out.push_back(std::to_string(static_cast<int>(group->get_type())) + "/" + std::to_string(group->get_index()) + "/" +
                  std::to_string(static_cast<int>(group->get_block_type())) + "/" + std::to_string(instances) +
                  (dumb != nullptr ? "D" : "S"));
  }
  return out;
}

}  // namespace

TEST_F(SorvikHssiTest, ClockMuxWrapBackAndPmaDirectTablesMakeTheirGroups) {
  add_standard_die();
  add(511, 80, 0, 17, 127, 49);
  // The y extent sets the number of test-in groups, 104 for each row beyond the first two: 3 gives
  // 104, 2 gives none and 5 gives 312.
  struct CASE {
    int y_extent;  // 0: no location 14
    unsigned testin_groups;
    std::vector<std::string> reports;
  };
  // The case without a y extent has to come first. The device is shared by all rounds, and once an
  // extent is set it is not taken away again.
  for (const CASE& c : std::vector<CASE>{{0, 0, {"loc_desc != NULL"}}, {3, 104, {}}, {2, 0, {}}, {5, 312, {}}}) {
    FABGEN_DEVICE& d = m_device;
    if (c.y_extent != 0) d.basic_info.set_location_extent(DEV_LOCATION_Y, c.y_extent);
    SMALL_TABLES_BUILDER b(&d.basic_info, &d.die_info, d.dirt);
    MSG_INTERNAL_ERROR::clear_reports();
    DIE_PTR die(new_die());
    b.build_hssi_interface_archgroups(die.get(), 24, 16, 3);
    EXPECT_EQ(report_texts(), c.reports) << c.y_extent;
    // Eleven single clock-mux groups, four "RX_DET_CLK" groups, the test-in groups, three
    // wrap-back groups, eight PMA-direct bus groups and four single ones, then the selects.
    const unsigned table_groups = 11 + 4 + c.testin_groups + 3 + 8 + 4;
    // The tables give 30 groups besides the test-in ones, and the last four are the selects that
    // do not come from a table.
    ASSERT_EQ(die->get_num_arch_groups(), table_groups + 4) << c.y_extent;
    const std::vector<std::string> clkmux = {"1277/-1/78/1S",  "1276/-1/217/8S", "1275/-1/218/8S", "1273/0/68/2S",
                                             "1273/1/68/2S",   "1273/2/68/2S",   "1273/3/68/2S",   "1272/-1/68/2S",
                                             "1271/-1/229/8S", "1271/-1/233/4S", "1068/-1/239/2S", "1280/-1/227/2S",
                                             "1278/-1/227/2S", "1279/-1/227/2S", "1281/-1/71/1S"};
    EXPECT_EQ(group_census(*die, 0, 15), clkmux) << c.y_extent;
    // The test-in groups follow the first 15 groups, so the first is at position 15 and the last
    // at 14 + testin_groups. Each is a separate group with its own sub-index and a mux of seven
    // settings.
    if (c.testin_groups != 0) {
      EXPECT_EQ(group_census(*die, 15, 16), std::vector<std::string>{"1361/0/228/1S"});
      EXPECT_EQ(group_census(*die, 14 + c.testin_groups, 15 + c.testin_groups),
                std::vector<std::string>{"1361/" + std::to_string(c.testin_groups - 1) + "/228/1S"});
      EXPECT_EQ(die->get_arch_group(15)->cast_to_std()->get_mux(0, 0)->get_size(), 7u);
    }
    // Everything after the test-in groups moves with their number, hence the computed start. The
    // 15 groups from here are the three wrap-back groups, eight for the PMA-direct bus and four
    // single ones.
    const unsigned rest = 15 + c.testin_groups;
    std::vector<std::string> others = {"1371/-1/65/2D", "1372/-1/65/2D", "1373/-1/227/2D"};
    for (int i = 0; i < 8; ++i) others.push_back("1850/" + std::to_string(i) + "/219/8D");
    for (const char* g : {"1847/-1/229/8D", "1847/-1/233/4D", "1852/-1/239/2D", "1851/-1/219/8D"}) others.push_back(g);
    EXPECT_EQ(group_census(*die, rest, rest + 15), others) << c.y_extent;
    // The flag differs between the two tables: wrap-back groups have it set, PMA-direct groups do
    // not.
    EXPECT_TRUE(die->get_arch_group(rest)->cast_to_dumb()->get_flag());
    EXPECT_FALSE(die->get_arch_group(rest + 3)->cast_to_dumb()->get_flag());
    EXPECT_EQ(die->get_default_groups().size(), 3u) << "the selects' defaults only";
  }

  // A table already holding records keeps them; the clock-mux records follow.
  m_device.basic_info.set_location_extent(DEV_LOCATION_Y, 3);
  // Calls the table functions directly. They append to the vector they are given, so three
  // wrap-back records stay in front and thirteen clock-mux records follow. The last of them is the
  // test-in record, with a width of 104 * (3 - 2).
  SMALL_TABLES_BUILDER b(&m_device.basic_info, &m_device.die_info, m_device.dirt);
  FABGEN3_HSSI_INTERFACE_TABLE table;
  b.populate_hssi_interface_wrpbck_arch_group(table);
  b.populate_hssi_interface_clkmux_arch_group(table);
  ASSERT_EQ(table.size(), 16u);
  EXPECT_EQ(table[0].m_arch_group_type, GT(1371));
  EXPECT_EQ(table[3].m_arch_group_type, GT(1277));
  EXPECT_EQ(table[15].m_index_size, 104);
  EXPECT_EQ(table[15].m_num_instances, 1u);
}

TEST_F(SorvikHssiTest, TestInWidthOfAHugeExtentIsZeroAndReported) {
  struct CASE {
    int y_extent;
    int width;
    std::vector<std::string> reports;
  };
  // 104 x (extent - 2) fits an int up to an extent of 20648883.
  const std::vector<CASE> cases = {
      {20648883, 2147483624, {}},
      {20648884, 0, {"index_size fits an int"}},
      {INT_MAX, 0, {"index_size fits an int"}},
      {1, 0, {"extent >= 2"}},
      {INT_MIN, 0, {"extent >= 2"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.y_extent);
    m_device.basic_info.set_location_extent(DEV_LOCATION_Y, c.y_extent);
    SMALL_TABLES_BUILDER b(&m_device.basic_info, &m_device.die_info, m_device.dirt);
    MSG_INTERNAL_ERROR::clear_reports();
    FABGEN3_HSSI_INTERFACE_TABLE table;
    b.populate_hssi_interface_clkmux_arch_group(table);
    // The record is appended even when its width is 0. The table keeps its length and the bad
    // extent only costs the test-in groups.
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.back().m_index_size, c.width);
    EXPECT_EQ(report_texts(), c.reports);
  }
}

TEST_F(SorvikHssiTest, PmaDirectBitsLandInTheRecordTheirNameMatches) {
  add_standard_die();
  // An extent of 2 gives no test-in groups, which keeps the die small. These groups play no part
  // here.
  m_device.basic_info.set_location_extent(DEV_LOCATION_Y, 2);
  SMALL_TABLES_BUILDER b(&m_device.basic_info, &m_device.die_info, m_device.dirt);
  DIE_PTR die(new_die());
  b.build_hssi_interface_archgroups(die.get(), 24, 16, 3);
  // A file left over from an earlier run would spoil the check at the end of the test that none
  // has been written.
  std::remove("hssi_interface.txt");
  struct CASE {
    const char* name;
    std::vector<std::string> set;  // "type/index/block:instance"
  };
  // Quad L0 (icd 3) is instance 0: its channels are instances 0 to 3, its CMU blocks 0.
  const std::vector<CASE> cases = {
      {"CH0_RPMADIRECT27", {"1850/0/219:0"}},
      {"CH3_RPMADIRECT34", {"1850/7/219:3"}},
      {"CH1_RPMADIRECT35", {"1851/-1/219:1"}},
      {"CH2_RPMADIRECT5", {"1847/-1/229:2"}},
      {"CMU0_RPMADIRECT2", {"1852/-1/239:0"}},
      {"CMU1_RPMADIRECT0", {"1847/-1/233:1"}},
      {"CMU0_RPMADIRECT3", {"1847/-1/233:0"}},
      {"CMU1_RPMADIRECT3", {}},
      {"CH0_RPMADIRECT26", {}},
      {"CH0_RPMADIRECT6", {}},
  };
  // The die is kept, and all its single bits are set back to -1 before each name. Without this the
  // bits of the names before would be found again, as they all use address 77.
  for (const CASE& c : cases) {
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g)
      if (ASMDB_ARCH_GROUP_DUMB* dumb = die->get_arch_group(g)->cast_to_dumb())
        for (unsigned i = 0; i < dumb->get_count(); ++i) dumb->set_bit_value(-1, i);
    MSG_INTERNAL_ERROR::clear_reports();
    b.handle_hssi_interface_rpmadirect(die.get(), c.name, 77, 3);
    std::vector<std::string> set;
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_DUMB* dumb = die->get_arch_group(g)->cast_to_dumb();
      if (dumb == nullptr) continue;
      for (unsigned i = 0; i < dumb->get_count(); ++i)
        if (dumb->get_bit_value(i) == 77)
          set.push_back(std::to_string(static_cast<int>(dumb->get_type())) + "/" + std::to_string(dumb->get_index()) +
                        "/" + std::to_string(static_cast<int>(dumb->get_block_type())) + ":" + std::to_string(i));
    }
    EXPECT_EQ(set, c.set) << c.name;
    EXPECT_TRUE(report_texts().empty()) << c.name;
  }
  // Names that no record matches are dropped without a report and without a line in the file.
  EXPECT_FALSE(std::ifstream("hssi_interface.txt").good());
}

TEST_F(SorvikHssiTest, ClockMuxLinesSetTheirSettingAndTieTheTestInLeim) {
  add_standard_die();
  m_device.basic_info.set_location_extent(DEV_LOCATION_Y, 5);  // test-in indices 0 to 311
  SMALL_TABLES_BUILDER b(&m_device.basic_info, &m_device.die_info, m_device.dirt);
  DIE_PTR die(new_die());
  b.build_hssi_interface_archgroups(die.get(), 24, 16, 3);
  // The test-in LEIM group the LEIM table would make at index 266 (row 2, slot 58).
  ASMDB_ARCH_GROUP_STD* leim =
      MEM_NEW("TEST", "tests/sorvik_hssi_test", ASMDB_ARCH_GROUP_STD, GT(1360), 1u, 3u, 266, BT(228));
  // The builder's LEIM table is empty, so this one group is made by hand. It has three mux slots
  // but only the third is filled, with the single bit that ties the LEIM to the clock mux.
  ASMDB_ENCODED_MUX* one_bit = MEM_NEW("TEST", "tests/sorvik_hssi_test", ASMDB_ENCODED_MUX, 1u);
  leim->add_mux(one_bit, 2);
  mem_delete_object(one_bit);
  die->add_arch_group(leim);
  std::remove("hssi_interface.txt");

  // target is the destination and source the input of the clock-mux line. They are passed to the
  // handler directly; only the row, the block column and the address come from the parsed text.
  struct CASE {
    const char* target;
    const char* source;
    int rba_y, x, address;
    std::vector<std::string> set;  // "type/index:instance:setting"
    std::vector<std::string> reports;
  };
  // The cases keep only a pointer into this string, so it has to outlive them.
  const std::string pld_rx = "HSSI_QUADL0_PCS1_PLD_RX_CLK";
  // An "HCLKMXIN" input writes setting 0 and "RCLK" with number n writes setting n + 1: "RCLK5" is
  // setting 6, the last of seven, and "RCLK6" is refused. Only the "HCLKMXIN" line records the
  // destination, with its row, block column and LEIM. Input 4 is LEIM 28 with slot 58, so in row 2
  // the index is 2 * 104 + 58 = 266.
  const std::vector<CASE> cases = {
      // The test-in record takes every destination: setting 0 of the 1361 group at row 2,
      // slot 58, and bit 0 of the test-in LEIM's third mux.
      {"HSSI_CMU_TESTIN_A", "HCLKMXIN4", 2, 0, 500, {"1361/266:0:0=500", "1360/266:0:2/0=500"}, {}},
      // A later "RCLK" line of the destination finds the recorded row, whatever its own.
      {"HSSI_CMU_TESTIN_A", "RCLK3", 4, 0, 501, {"1361/266:0:4=501"}, {}},
      {"HSSI_CMU_TESTIN_B", "RCLK3", 2, 0, 502, {}, {}},
      // Block column 1: recorded, no test-in bit.
      {"HSSI_CMU_TESTIN_C", "HCLKMXIN4", 2, 1, 503, {}, {}},
      {"HSSI_CMU_TESTIN_C", "RCLK0", 2, 0, 504, {}, {}},
      // A named record: its own group at the name's instance (channel 1 of quad L0).
      {pld_rx.c_str(), "HCLKMXIN1", 3, 1, 505, {"1276/-1:1:0=505"}, {}},
      {pld_rx.c_str(), "RCLK5", 3, 1, 506, {"1276/-1:1:6=506"}, {}},
      {pld_rx.c_str(), "RCLK6", 3, 1, 507, {}, {"bit_index < 7"}},
      {"HSSI_QUADL0_PCS2_PLD_RX_CLK", "XCLK", 3, 1, 508, {}, {"Invalid HSSI INTERFACE fast mux input signal."}},
      // An input number past the table: no record of it, no test-in bit; setting 0 stays.
      {"HSSI_QUADL0_PCS3_PLD_RX_CLK", "HCLKMXIN11", 3, 0, 509, {"1276/-1:3:0=509"}, {"hclkmxin_number <= 10"}},
  };
  // The builder is shared by all cases on purpose, because the recorded destinations have to carry
  // over from one line to the next. The order of the cases therefore matters: the "RCLK3" line of
  // destination A finds row 2 only because the line before recorded it.
  for (const CASE& c : cases) {
    // Every group's bits unset.
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
      // The bits are cleared instead of making a new die. A slot may be without a mux, as the
      // first two of the hand-made LEIM group are, so each one is checked before use.
      ASMDB_ARCH_GROUP_STD* s = die->get_arch_group(g)->cast_to_std();
      if (s == nullptr) continue;
      for (unsigned i = 0; i < s->get_num_instances(); ++i)
        for (unsigned slot = 0; slot < s->get_num_mux_slots(); ++slot)
          if (ASMDB_MUX* mux = s->get_mux(i, slot))
            for (unsigned k = 0; k < mux->get_size(); ++k) s->set_mux_bit_value(-1, k, i, slot);
    }
    // The numbers of the line are RBA X, RBA Y, X, Y, Z and the address. The last two words only
    // fill the line.
    auto file = rba_text("$CRAM\nIH_CLKMUX 0 " + std::to_string(c.rba_y) + " " + std::to_string(c.x) + " " +
                         std::to_string(c.rba_y) + " 0 " + std::to_string(c.address) + " D S\n");
    auto parser = parser_at_first_line(*file, &m_device.basic_info, &m_device.die_info);
    b.handle_hssi_interface_clkmux(parser.get(), die.get(), c.target, c.source);
    std::vector<std::string> set;
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_STD* s = die->get_arch_group(g)->cast_to_std();
      if (s == nullptr) continue;
      const std::string id = std::to_string(static_cast<int>(s->get_type())) + "/" + std::to_string(s->get_index());
      for (unsigned i = 0; i < s->get_num_instances(); ++i)
        for (unsigned slot = 0; slot < s->get_num_mux_slots(); ++slot) {
          const std::vector<int> bits = mux_values(s->get_mux(i, slot));
          for (unsigned k = 0; k < bits.size(); ++k) {
            if (bits[k] == -1) continue;
            // The slot is written out only when it is not 0, so the tie bit in the third slot
            // appears as "2/0".
            const std::string where = slot == 0 ? std::to_string(k) : std::to_string(slot) + "/" + std::to_string(k);
            set.push_back(id + ":" + std::to_string(i) + ":" + where + "=" + std::to_string(bits[k]));
          }
        }
    }
    EXPECT_EQ(set, c.set) << c.target << " " << c.source;
    EXPECT_EQ(report_texts(), c.reports) << c.target << " " << c.source;
  }
  // The recorded test-in LEIMs: row, block column and LEIM number of the "HCLKMXIN" line.
  const auto& map = b.m_primary_arch_info_map;
  // Three destinations have been recorded: A, C and the receive clock of PCS1. Destination B only
  // had an "RCLK" line, PCS2 had an invalid source, and the input of PCS3 has no LEIM.
  ASSERT_EQ(map.size(), 3u);
  const FABGEN3_MOLTA_HSSI_INTERFACE_PRIMARY_ARCH_INFO& a = map.at("HSSI_CMU_TESTIN_A");
  // The record still holds row 2, although a later line of the same destination stood in row 4.
  EXPECT_EQ(std::vector<int>({a.m_group_type, a.m_bus_index, a.m_group_block_type, a.m_instance_index, a.m_rba_y,
                              a.m_sw_x, a.m_leim_index}),
            std::vector<int>({4459, -1, 483, 0, 2, 0, 28}));
  EXPECT_EQ(map.at("HSSI_CMU_TESTIN_C").m_sw_x, 1);
  EXPECT_EQ(map.at(pld_rx).m_leim_index, 62);
  EXPECT_FALSE(std::ifstream("hssi_interface.txt").good()) << "the test-in record takes every destination";
}

namespace {

// A clock-mux table of two plain records for receive clocks: the first names a group type the
// die never got (1290), the second the die's 1276 groups but for channel 1 alone.
class MISSING_GROUP_BUILDER : public SMALL_TABLES_BUILDER {
 public:
  using SMALL_TABLES_BUILDER::SMALL_TABLES_BUILDER;
  // Replaces the whole clock-mux table, so this builder has no test-in record either and no line
  // can take one.
  void populate_hssi_interface_clkmux_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override {
    using IH = FABGEN3_MOLTA_HSSI_INTERFACE_HELPER;
    // The first pattern occurs in the receive clock name of every channel and the second only in
    // that of channel 1. For channel 1 both records match, and the failing one comes first.
    table.push_back(
        IH(GT(1290), -1, BT(217), 4, true, false, "PLD_RX_CLK", false, &IH::generic_str_match, nullptr, false, 0));
    table.push_back(
        IH(GT(1276), -1, BT(217), 4, true, false, "PCS1_PLD_RX_CLK", false, &IH::generic_str_match, nullptr, false, 0));
  }
};

}  // namespace

// A record whose group is missing loses its own write alone: the records after it still
// write, and a fast-mux input is recorded for the destination all the same.
TEST_F(SorvikHssiTest, ClockMuxRecordWithoutItsGroupLosesOnlyItsOwnWrite) {
  add_standard_die();
  m_device.basic_info.set_location_extent(DEV_LOCATION_Y, 5);
  DIE_PTR die(new_die());
  // The die gets its groups from a builder with the normal clock-mux table, so that group 1276
  // exists. That builder lives only for this statement; the groups belong to the die and stay.
  SMALL_TABLES_BUILDER(&m_device.basic_info, &m_device.die_info, m_device.dirt)
      .build_hssi_interface_archgroups(die.get(), 24, 16, 3);
  // Another table is used for handling the lines than for making the groups. This is how a record
  // can name a group the die does not have.
  MISSING_GROUP_BUILDER b(&m_device.basic_info, &m_device.die_info, m_device.dirt);
  std::remove("hssi_interface.txt");
  MSG_INTERNAL_ERROR::clear_reports();
  ASMDB_ARCH_GROUP_STD* rx = fabgen_find_arch_group_std(die.get(), GT(1276), -1, BT(217));
  ASSERT_NE(rx, nullptr);
  // One missing group gives two reports, one from the search and one from the code that wanted to
  // write.
  const std::vector<std::string> missing = {"ret != NULL", "arch_group != NULL"};

  struct CASE {
    const char* target;
    const char* source;
    int address;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      // Both records take the name: the second writes setting 0 and then 3 of channel 1.
      {"HSSI_QUADL0_PCS1_PLD_RX_CLK", "HCLKMXIN1", 505, missing},
      {"HSSI_QUADL0_PCS1_PLD_RX_CLK", "RCLK2", 506, missing},
      // Only the first takes the name: nothing is written, but the input is recorded.
      {"HSSI_QUADL0_PCS2_PLD_RX_CLK", "HCLKMXIN4", 507, missing},
      // A faulty source of a record without its group: both faults are reported.
      {"HSSI_QUADL0_PCS2_PLD_RX_CLK", "RCLK6", 508, {"ret != NULL", "arch_group != NULL", "bit_index < 7"}},
  };
  for (const CASE& c : cases) {
    // Block column 1: no test-in LEIM to tie.
    auto file = rba_text("$CRAM\nIH_CLKMUX 0 2 1 2 0 " + std::to_string(c.address) + " D S\n");
    auto parser = parser_at_first_line(*file, &m_device.basic_info, &m_device.die_info);
    // Each line is offered to both records, in the order of the table. After the failed write of
    // the first the handler must go on to the second and then to recording the destination.
    b.handle_hssi_interface_clkmux(parser.get(), die.get(), c.target, c.source);
    EXPECT_EQ(report_texts(), c.reports) << c.target << " " << c.source;
    MSG_INTERNAL_ERROR::clear_reports();
  }
  // "HCLKMXIN1" wrote 505 to setting 0 and "RCLK2" wrote 506 to setting 2 + 1 = 3. The other five
  // settings stay unset, and so do the other channels of quad L0.
  EXPECT_EQ(mux_values(rx->get_mux(1, 0)), (std::vector<int>{505, -1, -1, 506, -1, -1, -1}));
  for (unsigned i : {0u, 2u, 3u}) EXPECT_EQ(mux_values(rx->get_mux(i, 0)), std::vector<int>(7, -1)) << i;

  // Row 2, column 1 and the input's test-in LEIM, for the test-in record of later lines.
  const auto& map = b.m_primary_arch_info_map;
  // Both destinations are recorded, also the one for which no group was written. Input 1 belongs
  // to LEIM 62 and input 4 to LEIM 28. The faulty "RCLK6" line did not remove or change the record
  // of its destination.
  ASSERT_EQ(map.size(), 2u);
  for (const auto& [target, leim] : {std::pair<std::string, int>{"HSSI_QUADL0_PCS1_PLD_RX_CLK", 62},
                                     std::pair<std::string, int>{"HSSI_QUADL0_PCS2_PLD_RX_CLK", 28}}) {
    const FABGEN3_MOLTA_HSSI_INTERFACE_PRIMARY_ARCH_INFO& e = map.at(target);
    EXPECT_EQ(std::vector<int>({e.m_group_type, e.m_bus_index, e.m_group_block_type, e.m_instance_index, e.m_rba_y,
                                e.m_sw_x, e.m_leim_index}),
              std::vector<int>({4459, -1, 483, 0, 2, 1, leim}))
        << target;
  }
}

namespace {

// The builder whose LEIM table holds the CMU test-in record alone.
class TESTIN_BUILDER : public SMALL_TABLES_BUILDER {
 public:
  using SMALL_TABLES_BUILDER::SMALL_TABLES_BUILDER;
  // The width is fixed at 104 * 10 - 208 = 832. It equals 104 * (10 - 2), so tests with this
  // builder have to set the y extent to 10 to get just as many test-in clock-mux groups.
  void populate_hssi_interface_leim_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override {
    using IH = FABGEN3_MOLTA_HSSI_INTERFACE_HELPER;
    table.push_back(IH(GT(1360), 104 * 10 - 208, BT(228), 1, true, false, "", true, &IH::cmu_testin_match,
                       &IH::get_sorvik_cmu_testin_arch_group, false, 0));
  }
};

// A "$CRAM" line of RBA row `rba_y` and block column `x` with the address, and a parser on it.
std::unique_ptr<FABGEN_RBA_FILE> line_at(int rba_y, int x, int address) {
  // The RBA Y is also used for the y of the block, since only the row and the column matter to the
  // callers.
  return rba_text("$CRAM\nIH_LEIM_1 0 " + std::to_string(rba_y) + " " + std::to_string(x) + " " +
                  std::to_string(rba_y) + " 0 " + std::to_string(address) + " D S\n");
}

}  // namespace

TEST_F(SorvikHssiTest, TestInLeimLinesSetTheirRowsLeimGroup) {
  add_standard_die();
  m_device.basic_info.set_location_extent(DEV_LOCATION_Y, 10);  // 832 test-in indices
  TESTIN_BUILDER b(&m_device.basic_info, &m_device.die_info, m_device.dirt);
  DIE_PTR die(new_die());
  b.build_hssi_interface_archgroups(die.get(), 48, 16, 3);
  MSG_INTERNAL_ERROR::clear_reports();
  // The lambdas hold a reference to die itself, so they look at the current die even after it has
  // been swapped.
  auto group_at = [&](int index) { return fabgen_find_arch_group_std(die.get(), GT(1360), index, BT(228)); };
  auto stage = [&](int index, unsigned slot) {
    return dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group_at(index)->get_mux(0, slot));
  };
  // Hides the constant of the same name outside. Here it marks a place among the three routing
  // lines at which the bit drives none.
  const unsigned NO = 0xFFFFFFFFu;
  // leim and the row give the group, and values decides the stage: with routing lines first_bit is
  // set in the first stage, without them second_bit in the second.
  struct CASE {
    const char* name;
    int rba_y, x;
    unsigned leim, first_bit;
    std::vector<unsigned> values;  // empty: a second-stage line
    unsigned second_bit;
    int index;  // the group written (-1: none)
    std::vector<std::string> reports;
  };
  // The index is 104 * row + slot, where the slot depends on the LEIM. In row 3 LEIM 28 has slot
  // 58 and index 370, LEIM 40 has slot 34 and index 346, and LEIM 70 keeps 70 and gives 382.
  // Number 110 would run into the slots of the next row and is refused.
  const std::vector<CASE> cases = {
      {"first stage, row 3, LEIM 28", 3, 0, 28, 5, {12, NO, 40}, 0, 370, {}},
      {"second stage, LEIM 40", 3, 0, 40, 2, {}, 2, 346, {}},
      {"LEIM 70 keeps its number", 3, 0, 70, 1, {}, 1, 382, {}},
      {"block column 1", 3, 1, 28, 5, {12, NO, 40}, 0, -1, {}},
      {"a slot of the next row", 3, 0, 110, 0, {}, 0, -1, {"cmu_testin_slot < 104"}},
      {"a bit past the first stage",
       3,
       0,
       28,
       16,
       {1, NO, NO},
       0,
       -1,
       {"mux_index < mux->get_size() && mux_index < 32"}},
      {"a line past the map", 3, 0, 29, 0, {48, NO, NO}, 0, 369, {"line_indicies[i] < map->get_size()"}},
  };
  // Each case gets a die with new groups. The old die moves into fresh by the swap and is deleted
  // at the end of the round.
  for (const CASE& c : cases) {
    DIE_PTR fresh(new_die());
    die.swap(fresh);
    b.build_hssi_interface_archgroups(die.get(), 48, 16, 3);
    MSG_INTERNAL_ERROR::clear_reports();
    auto file = line_at(c.rba_y, c.x, 600);
    auto parser = parser_at_first_line(*file, &m_device.basic_info, &m_device.die_info);
    // The handler takes a plain pointer to the values, and the case is const, so it gets a copy. A
    // null pointer tells it that the line belongs to the second stage.
    std::vector<unsigned> values = c.values;
    b.handle_hssi_interface_cmu_testin_clk_leim(parser.get(), die.get(), "HCLKNETWK_X", c.leim, c.first_bit,
                                                values.empty() ? nullptr : values.data(), c.second_bit);
    EXPECT_EQ(report_texts(), c.reports) << c.name;
    // Every written bit of every test-in LEIM group, as "index:slot:bit=value".
    std::vector<std::string> set;
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_STD* s = die->get_arch_group(g)->cast_to_std();
      if (s == nullptr || s->get_type() != GT(1360)) continue;
      for (unsigned slot = 0; slot < 2; ++slot) {
        const std::vector<int> bits = mux_values(s->get_mux(0, slot));
        for (unsigned k = 0; k < bits.size(); ++k)
          if (bits[k] != -1)
            set.push_back(std::to_string(s->get_index()) + ":" + std::to_string(slot) + ":" + std::to_string(k) + "=" +
                          std::to_string(bits[k]));
      }
    }
    std::vector<std::string> expected;
    // Slot 0 is the first stage and slot 1 the second. Without a report exactly one bit is set,
    // with the address 600.
    if (c.index >= 0 && c.reports.empty())
      expected.push_back(std::to_string(c.index) + ":" +
                         (c.values.empty() ? "1:" + std::to_string(c.second_bit) : "0:" + std::to_string(c.first_bit)) +
                         "=600");
    // The routing line past the map is reported only after the bit itself has been written, so
    // this case has both a report and a bit.
    if (c.index >= 0 && !c.reports.empty()) expected.push_back(std::to_string(c.index) + ":0:0=600");
    EXPECT_EQ(set, expected) << c.name;
  }
  // The first case's codes: each named routing line gets the bit's code in the first stage
  // and its node's in the second.
  DIE_PTR fresh(new_die());
  die.swap(fresh);
  b.build_hssi_interface_archgroups(die.get(), 48, 16, 3);
  auto file = line_at(3, 0, 600);
  auto parser = parser_at_first_line(*file, &m_device.basic_info, &m_device.die_info);
  unsigned values[] = {12, NO, 40};
  b.handle_hssi_interface_cmu_testin_clk_leim(parser.get(), die.get(), "HCLKNETWK_X", 28, 5, values, 0);
  EXPECT_EQ(stage(370, 0)->get_mapping_mux()->get_bit_value(12), 32);
  EXPECT_EQ(stage(370, 0)->get_mapping_mux()->get_bit_value(40), 32);
  EXPECT_EQ(stage(370, 1)->get_mapping_mux()->get_bit_value(12), 1);
  EXPECT_EQ(stage(370, 1)->get_mapping_mux()->get_bit_value(40), 4);
  EXPECT_EQ(stage(370, 1)->get_mapping_mux()->get_bit_value(0), -1);
}

// The test-in LEIM lines and the test-in clock-mux lines take their group's row from the
// line's RBA Y and tie nothing outside block column 0 (software X): two lines of one run that
// differ only in one of these reach their own row's group, or none.
TEST_F(SorvikHssiTest, TestInLinesThatDifferOnlyInRbaYOrXReachTheirOwnRowOrNone) {
  add_standard_die();
  m_device.basic_info.set_location_extent(DEV_LOCATION_Y, 10);  // 832 test-in indices
  // Both lines of a case stand in one text and go through one parser and one builder, so a value
  // kept from the first line would show up in the result of the second.
  struct CASE {
    const char* name;
    bool clkmux;  // an "HCLKMXIN4" clock-mux line, else a second-stage test-in LEIM line
    const char* first;
    const char* second;                              // "RBA_X RBA_Y X Y Z" of each line
    std::vector<std::string> first_set, second_set;  // "type/index:instance:slot/bit=address"
  };
  const std::vector<CASE> cases = {
      // LEIM 40 is slot 34 of its row: index 346 in row 3, 450 in row 4.
      {"LEIM, RBA Y", false, "0 3 0 0 0", "0 4 0 0 0", {"1360/346:0:1/2=600"}, {"1360/450:0:1/2=600"}},
      {"LEIM, X", false, "0 3 0 0 0", "0 3 1 0 0", {"1360/346:0:1/2=600"}, {}},
      // Input 4 is LEIM 28, slot 58: index 266 in row 2, 370 in row 3; setting 0 of the test-in
      // clock mux and the tie bit of its LEIM's third mux.
      {"clock mux, RBA Y",
       true,
       "0 2 0 0 0",
       "0 3 0 0 0",
       {"1360/266:0:2/0=600", "1361/266:0:0/0=600"},
       {"1360/370:0:2/0=600", "1361/370:0:0/0=600"}},
      {"clock mux, X", true, "0 2 0 0 0", "0 2 1 0 0", {"1360/266:0:2/0=600", "1361/266:0:0/0=600"}, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // A new builder for each case, because it remembers the destinations of the clock-mux lines,
    // and all the cases use the same one.
    TESTIN_BUILDER b(&m_device.basic_info, &m_device.die_info, m_device.dirt);
    DIE_PTR die(new_die());
    b.build_hssi_interface_archgroups(die.get(), 48, 16, 3);
    MSG_INTERNAL_ERROR::clear_reports();
    // Every set bit of the test-in groups, cleared as it is listed.
    auto take = [&]() {
      // Returns what has been set since the last call and unsets it again. So the second call sees
      // only the bits of the second line, although both lines have the address 600.
      std::vector<std::string> set;
      for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
        ASMDB_ARCH_GROUP_STD* s = die->get_arch_group(g)->cast_to_std();
        if (s == nullptr || (s->get_type() != GT(1360) && s->get_type() != GT(1361))) continue;
        for (unsigned i = 0; i < s->get_num_instances(); ++i)
          for (unsigned slot = 0; slot < s->get_num_mux_slots(); ++slot) {
            const std::vector<int> bits = mux_values(s->get_mux(i, slot));
            for (unsigned k = 0; k < bits.size(); ++k) {
              if (bits[k] < 0) continue;  // unset or a fill-in marker
              set.push_back(std::to_string(static_cast<int>(s->get_type())) + "/" + std::to_string(s->get_index()) +
                            ":" + std::to_string(i) + ":" + std::to_string(slot) + "/" + std::to_string(k) + "=" +
                            std::to_string(bits[k]));
              s->set_mux_bit_value(-1, k, i, slot);
            }
          }
      }
      std::sort(set.begin(), set.end());
      return set;
    };
    const char* prefix = c.clkmux ? "IH_CLKMUX " : "IH_LEIM_2 ";
    // The two lines differ only in the five numbers after the prefix. The address and the trailing
    // words are the same.
    auto file = rba_text(std::string("$CRAM\n") + prefix + c.first + " 600 D S\n" + prefix + c.second + " 600 D S\n");
    auto parser = parser_at_first_line(*file, &m_device.basic_info, &m_device.die_info);
    auto read = [&]() {
      if (c.clkmux)
        b.handle_hssi_interface_clkmux(parser.get(), die.get(), "HSSI_CMU_TESTIN_A", "HCLKMXIN4");
      else
        b.handle_hssi_interface_cmu_testin_clk_leim(parser.get(), die.get(), "HCLKNETWK_X", 40, 0, nullptr, 2);
    };
    read();
    EXPECT_EQ(take(), c.first_set);
    // Moves the parser from the first line to the second. The row and the column have to be taken
    // from there by the next call.
    ASSERT_TRUE(parser->read_rba_cram_prefix(*file));
    read();
    EXPECT_EQ(take(), c.second_set);
    EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  }
}

TEST_F(SorvikHssiTest, TestInFillInMarksWhatNoLineSetAndChecksTheCount) {
  add_standard_die();
  m_device.basic_info.set_location_extent(DEV_LOCATION_Y, 10);
  // sources are the inputs of one destination, each given in a line of its own with its own
  // address.
  struct CASE {
    const char* name;
    std::vector<std::string> sources;  // clock-mux lines of one destination at row 2, column 0
    std::vector<std::string> reports;
  };
  const std::vector<CASE> cases = {
      {"no clock-mux line", {}, {}},
      {"all seven settings of index 266", {"HCLKMXIN4", "RCLK0", "RCLK1", "RCLK2", "RCLK3", "RCLK4", "RCLK5"}, {}},
      {"setting 0 alone", {"HCLKMXIN4"}, {"num_indexes == (int)(num_not_set + m_hssi_clk2leim_map.size() )"}},
  };
  for (const CASE& c : cases) {
    TESTIN_BUILDER builder(&m_device.basic_info, &m_device.die_info, m_device.dirt);
    DIE_PTR die(new_die());
    builder.build_hssi_interface_archgroups(die.get(), 24, 16, 3);
    int address = 700;
    for (const std::string& source : c.sources) {
      // The addresses count up from 700, so input k of the list leaves 700 + k in the mux. All the
      // lines stand in row 2, column 0.
      auto file = line_at(2, 0, address++);
      auto parser = parser_at_first_line(*file, &m_device.basic_info, &m_device.die_info);
      builder.handle_hssi_interface_clkmux(parser.get(), die.get(), "HSSI_CMU_TESTIN_A", source);
    }
    MSG_INTERNAL_ERROR::clear_reports();
    // Marks what no line has set. It also checks that the indices not set and the recorded
    // destinations together make up all 832 indices: 832 + 0 with no line, 831 + 1 with a complete
    // group. A group with setting 0 alone breaks this sum and is reported.
    builder.fill_in_hssi_interface_cmutestin_clkmux_archgroups(die.get(), nullptr);
    EXPECT_EQ(report_texts(), c.reports) << c.name;
    auto clkmux = [&](int index) {
      return mux_values(fabgen_find_arch_group_std(die.get(), GT(1361), index, BT(228))->get_mux(0, 0));
    };
    auto tie = [&](int index) {
      return mux_values(fabgen_find_arch_group_std(die.get(), GT(1360), index, BT(228))->get_mux(0, 2));
    };
    // The fill-in uses two markers: -5 for setting 0 and -3 for the six others. Both differ from
    // -1, which means that nothing has been written at all.
    const std::vector<int> unset = {-5, -3, -3, -3, -3, -3, -3};
    EXPECT_EQ(clkmux(0), unset) << c.name;
    EXPECT_EQ(clkmux(831), unset) << c.name;
    // Slot 56 is the first slot with a tie bit, and an unused tie gets -5 like setting 0. Index
    // 831 is the last one, 7 * 104 + 103.
    EXPECT_EQ(tie(56), std::vector<int>{-5}) << c.name;
    EXPECT_EQ(tie(831), std::vector<int>{-5}) << c.name;  // slot 103 of row 7
    // Slot 55 lies just before the range with a tie bit, so its group has two mux slots, and the
    // fill-in must not look for a third.
    EXPECT_EQ(fabgen_find_arch_group_std(die.get(), GT(1360), 55, BT(228))->get_num_mux_slots(), 2u);
    std::vector<int> at_266 = unset;
    // Only the settings without a line are filled in. In the last case 700 stays in setting 0 and
    // the other six become -3.
    for (std::size_t k = 0; k < c.sources.size(); ++k) at_266[k] = 700 + static_cast<int>(k);
    EXPECT_EQ(clkmux(266), at_266) << c.name;
    // The tie bit has the address of the "HCLKMXIN" line, which is the first source. The "RCLK"
    // lines do not touch it.
    EXPECT_EQ(tie(266), std::vector<int>{c.sources.empty() ? -5 : 700}) << c.name;
  }

  // Without a Y extent there is nothing to walk.
  FABGEN_DEVICE bare;
  // This device has no y extent, so the number of indices cannot be worked out. The call reports
  // it and returns without needing any group on the die.
  TESTIN_BUILDER none(&bare.basic_info, &bare.die_info, bare.dirt);
  MSG_INTERNAL_ERROR::clear_reports();
  DIE_PTR die(new_die());
  none.fill_in_hssi_interface_cmutestin_clkmux_archgroups(die.get(), nullptr);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"loc_desc != NULL"});
}

// ---------------------------------------------------------------- LEIM and invert tables

namespace {

using HELPER = FABGEN3_MOLTA_HSSI_INTERFACE_HELPER;

// A record's fields apart from type, group kind and default, for comparing the two tables.
std::string signal_fields(const HELPER& r) {
  // The matcher is reduced to one letter, generic or other, so two different special matchers look
  // the same in this text. A comparison that needs the exact one has to compare the function
  // pointers as well.
  return r.m_pattern + "/" + std::to_string(static_cast<int>(r.m_block_type)) + "/" + std::to_string(r.m_index_size) +
         "/" + std::to_string(r.m_num_instances) + "/" + (r.m_dumb_default ? "t" : "f") +
         (r.m_is_subarchgroup ? "s" : "-") + (r.m_str_match == &HELPER::generic_str_match ? "g" : "o");
}

// Groups a record makes: its width, or one.
unsigned groups_of(const HELPER& r) { return r.m_index_size == -1 ? 1u : static_cast<unsigned>(r.m_index_size); }

}  // namespace

class SorvikHssiTablesTest : public SorvikHssiTest {
 protected:
  // Gid maps of distinct sizes where rows borrow another block type's count: 217 has one
  // receive PCS more than 218 and 219, 240 one CMU1 divider more than 239.
  void SetUp() override {
    SorvikHssiTest::SetUp();
    add_standard_die();
    // With exactly one clock the count of the first LEIM record differs from that of the quads and
    // channels.
    add(511, 80, 0, 17, 127, 49);   // one core-in clock
    add(691, 3000, 2, 70, 139, 1);  // a receive PCS of no quad
    add(696, 3001, 2, 70, 136, 466);
    // An extent of 4 gives 104 * (4 - 2) = 208 test-in indices, in the rows 0 and 1.
    m_device.basic_info.set_location_extent(DEV_LOCATION_Y, 4);  // 208 test-in indices
  }
};

TEST_F(SorvikHssiTablesTest, LeimAndInvertTablesHoldTheSignalsInOrder) {
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  // The sizes are checked first. If two of these maps had the same size, a record that took its
  // count from the wrong one would go unnoticed.
  ASSERT_EQ(b.m_gid_to_rx_pcs.size(), 9u);
  ASSERT_EQ(b.m_gid_to_tx_pcs.size(), 8u);
  ASSERT_EQ(b.m_gid_to_cmu1_clkdiv.size(), 3u);
  FABGEN3_HSSI_INTERFACE_TABLE leim, invert;
  MSG_INTERNAL_ERROR::clear_reports();
  b.populate_hssi_interface_leim_arch_group(leim);
  b.populate_hssi_interface_invert_arch_group(invert);
  EXPECT_TRUE(report_texts().empty());
  // The LEIM table has two records more than the invert table: the core-in clock at its start and
  // the test-in record at its end have no invert bits.
  ASSERT_EQ(leim.size(), 138u);
  ASSERT_EQ(invert.size(), 136u);

  // Invert record i is LEIM record i + 1 but for type, group kind and default.
  for (std::size_t i = 0; i < invert.size(); ++i) {
    EXPECT_EQ(signal_fields(invert[i]), signal_fields(leim[i + 1])) << i;
    // signal_fields() does not tell special matchers apart, so the pointers are compared in
    // addition.
    EXPECT_EQ(invert[i].m_str_match, leim[i + 1].m_str_match) << i;
    EXPECT_EQ(invert[i].m_arch_implementation, leim[i + 1].m_arch_implementation) << i;
    EXPECT_NE(invert[i].m_arch_group_type, leim[i + 1].m_arch_group_type) << i;
    EXPECT_TRUE(invert[i].m_is_dumb) << i;
  }
  for (const HELPER& r : leim) {
    EXPECT_FALSE(r.m_is_dumb || r.m_has_default || r.m_default_value != 0) << r.m_pattern;
    EXPECT_TRUE(r.m_dumb_default && r.m_hssi_builder == nullptr) << r.m_pattern;
  }

  // The invert records without default; every other one has default 1.
  std::vector<std::string> no_default;
  // A record without a default must also have the value 0, which is why the value is part of the
  // text.
  for (const HELPER& r : invert) {
    if (r.m_has_default) {
      EXPECT_EQ(r.m_default_value, 1) << r.m_pattern;
    } else {
      no_default.push_back(r.m_pattern + ":" + std::to_string(r.m_default_value));
    }
  }
  EXPECT_EQ(no_default,
            (std::vector<std::string>{"WRENABLE_TX:0", "RDENABLE_RX:0", "PCSCU_MDIO_DIS:0", "PCSCU_SCAN_MODE_N:0",
                                      "PCSCU_SCAN_SHIFT_N:0", "PCSCU_SER_SHIFT_LOAD:0", "DL_INH_DLLP:0",
                                      "HIP_MDIO_DIS:0", "HIP_SER_SHIFT_LOAD:0", "TL_SLOTCLK_CFG:0"}));

  // A sample of each stretch: LEIM position, pattern, block type, count, width, LEIM and
  // invert types, the matcher and arch implementation, sub-group.
  struct CASE {
    std::size_t position;
    const char* pattern;
    int block_type;
    uint32_t count;
    int width;
    int leim_type;
    int invert_type;
    HELPER::STR_MATCH match;
    HELPER::ARCH_IMPLEMENTATION arch;
    bool subgroup;
  };
  const auto G = &HELPER::generic_str_match;
  const auto N = &HELPER::generic_str_match_followed_by_number;
  const std::vector<CASE> cases = {
      {1, "COREIN", 78, 1, -1, 1342, 0, G, &HELPER::get_sorvik_pclk_arch_group, false},
      {2, "A1A2_SIZE", 217, 9, -1, 1284, 1656, G, nullptr, false},
      {8, "EIDLEINFERSEL", 218, 9, 3, 1307, 1677, G, nullptr, false},
      {17, "PLD_TX_CLK", 218, 9, -1, 1331, 1701, G, nullptr, false},
      {27, "RXPOLARITY", 217, 9, -1, 1287, 1288, G, nullptr, false},
      {32, "LTD", 219, 9, -1, 1303, 1673, &HELPER::rx_pcs_str_match, nullptr, false},
      {34, "RTESTBUS_SEL", 219, 9, 4, 1341, 1711, G, nullptr, false},
      {35, "RX_DET_CLK", 68, 2, 4, 1350, 1718, G, &HELPER::get_cmu_rx_det_clk_arch_group, false},
      {42, "RXURST", 68, 2, 2, 1348, 1716, &HELPER::rxurst_str_match, &HELPER::get_cmu_rx_analog_reset_arch_group,
       false},
      {45, "PDB", 68, 2, 6, 1349, 1717, &HELPER::rx_power_down_str_match, &HELPER::get_cmu_rx_power_down_arch_group,
       false},
      {50, "PLDCLK", 233, 4, -1, 1359, 1727, G, nullptr, false},
      {51, "PCSCU_REFCLK_DIG", 239, 3, -1, 1363, 1729, G, nullptr, false},
      {52, "_TXD", 218, 9, 33, 1322, 1692, N, nullptr, false},
      {56, "_TXD", 218, 9, 3, 1325, 1695, N, &HELPER::get_tx_pia_disp_val_arch_group, true},
      {57, "BIST_SCANEN", 227, 2, -1, 1374, 1736, G, nullptr, false},
      {61, "BISTEN_RPL", 227, 2, -1, 1379, 1741, G, nullptr, false},
      {92, "DL_VCID_MAP", 227, 2, 24, 1410, 1772, G, nullptr, false},
      {94, "HIP_MDC", 227, 2, -1, 1412, 1774, G, nullptr, false},
      {102, "MODE", 227, 2, 2, 1420, 1782, N, nullptr, false},
      {113, "TEST_IN_HIP", 227, 2, 40, 1433, 1795, G, nullptr, false},
      {127, "TX_DATA_VC0_1", 227, 2, 64, 1447, 1809, G, nullptr, false},
      {128, "TX_EOP_VC0_0", 227, 2, -1, 1450, 1812, G, nullptr, false},
      {134, "EXTRAIN", 227, 2, 12, 1462, 1824, G, nullptr, false},
      {135, "CAL_CLK", 71, 1, -1, 1647, 1825, G, nullptr, false},
      {137, "TEST_CNTL", 71, 1, -1, 1649, 1827, G, nullptr, false},
      {138, "", 228, 1, 208, 1360, 0, &HELPER::cmu_testin_match, &HELPER::get_sorvik_cmu_testin_arch_group, true},
  };
  // position counts from 1, so the LEIM record is at position - 1. The invert table lacks the
  // first LEIM record, and the matching record is one place further down, at position - 2.
  for (const CASE& c : cases) {
    const HELPER& r = leim[c.position - 1];
    EXPECT_EQ(r.m_pattern, c.pattern) << c.position;
    EXPECT_EQ(r.m_block_type, BT(c.block_type)) << c.position;
    EXPECT_EQ(r.m_num_instances, c.count) << c.position;
    EXPECT_EQ(r.m_index_size, c.width) << c.position;
    EXPECT_EQ(r.m_arch_group_type, GT(c.leim_type)) << c.position;
    EXPECT_EQ(r.m_str_match, c.match) << c.position;
    EXPECT_EQ(r.m_arch_implementation, c.arch) << c.position;
    EXPECT_EQ(r.m_is_subarchgroup, c.subgroup) << c.position;
    if (c.invert_type != 0) {
      EXPECT_EQ(invert[c.position - 2].m_arch_group_type, GT(c.invert_type)) << c.position;
    }
  }

  // Groups per stretch (LEIM positions 1-17, 18-34, 35-56, 57-93, 94-113, 114-138).
  const std::size_t ends[] = {17, 34, 56, 93, 113, 138};
  // A record with a width makes one group per bit and a record without one makes a single group.
  // The first stretch has 17 records, one of them with a width of 3, which gives 16 + 3 = 19
  // groups.
  std::vector<unsigned> per_stretch;
  std::size_t first = 0;
  for (std::size_t end : ends) {
    unsigned groups = 0;
    for (std::size_t i = first; i < end; ++i) groups += groups_of(leim[i]);
    per_stretch.push_back(groups);
    first = end;
  }
  // Together these are 791 groups, 583 of them before the test-in groups. The test of the complete
  // die below finds the first test-in group at position 583 for this reason.
  EXPECT_EQ(per_stretch, (std::vector<unsigned>{19, 27, 109, 130, 110, 188 + 208}));

  // Appended to what the vector holds: two calls give the table twice.
  b.populate_hssi_interface_invert_arch_group(invert);
  ASSERT_EQ(invert.size(), 272u);
  // The second call starts again with the first record, at position 136, and leaves the records
  // before it as they are.
  EXPECT_EQ(signal_fields(invert[136]), signal_fields(invert[0]));
}

// Every record of both tables against its row: position, pattern, block type, the gid map
// its count comes from, width, LEIM and invert types, invert default, matcher, arch
// implementation and sub-group flag.
TEST_F(SorvikHssiTablesTest, EveryLeimAndInvertRecordHoldsItsRowsFields) {
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  FABGEN3_HSSI_INTERFACE_TABLE leim, invert;
  b.populate_hssi_interface_leim_arch_group(leim);
  b.populate_hssi_interface_invert_arch_group(invert);
  ASSERT_EQ(leim.size(), 138u);
  ASSERT_EQ(invert.size(), 136u);
  // The count by the block type of the gid map it is read from; 0: the constant 1.
  const std::map<int, std::size_t> counts = {
      {78, b.m_gid_to_pclk.size()},         {217, b.m_gid_to_rx_pcs.size()},  {68, b.m_gid_to_cmu_pcs.size()},
      {240, b.m_gid_to_cmu1_clkdiv.size()}, {229, b.m_gid_to_cdr_pll.size()}, {233, b.m_gid_to_cmu_pll.size()},
      {227, b.m_gid_to_pcie_hip.size()},    {71, b.m_gid_to_aux.size()},      {0, 1}};
  // The width comes from the y extent set in SetUp and changes with it.
  const int kTestIn = 208;  // the test-in width of a y extent of 4: 4 * 104 - 208
  // A row gives both positions. Where the invert position is 0, the signal has no invert record
  // and the two invert fields are not read.
  struct ROW {
    std::size_t leim_position, invert_position;  // 1-based; 0: no invert record
    const char* pattern;
    // The block type of a record and the map its count comes from can differ. Records of type 218
    // count the receive PCS blocks of 217, so they have 9 instances on this die and not 8. Type
    // 239 likewise takes its count of 3 from the map of 240.
    int block, count_of, width, leim_type, invert_type;
    int invert_default;  // -1: none
    HELPER::STR_MATCH match;
    HELPER::ARCH_IMPLEMENTATION arch;
    bool subgroup;
  };
  // clang-format off
  const ROW rows[] = {
      {1, 0, "COREIN", 78, 78, -1, 1342, 0, 0, &HELPER::generic_str_match, &HELPER::get_sorvik_pclk_arch_group, false},
      {2, 1, "A1A2_SIZE", 217, 217, -1, 1284, 1656, 1, &HELPER::generic_str_match, nullptr, false},
      {3, 2, "BITLOC_REV_EN", 217, 217, -1, 1295, 1665, 1, &HELPER::generic_str_match, nullptr, false},
      {4, 3, "BITSLIP", 217, 217, -1, 1286, 1658, 1, &HELPER::generic_str_match, nullptr, false},
      {5, 4, "BYTE_REV_EN", 217, 217, -1, 1296, 1666, 1, &HELPER::generic_str_match, nullptr, false},
      {6, 5, "BYTORDPLD", 217, 217, -1, 1291, 1661, 1, &HELPER::generic_str_match, nullptr, false},
      {7, 6, "CMPFIFOURST", 217, 217, -1, 1298, 1668, 1, &HELPER::generic_str_match, nullptr, false},
      {8, 7, "EIDLEINFERSEL", 218, 217, 3, 1307, 1677, 1, &HELPER::generic_str_match, nullptr, false},
      {9, 8, "ENCDT", 217, 217, -1, 1285, 1657, 1, &HELPER::generic_str_match, nullptr, false},
      {10, 9, "PHFIFOURST_RX", 217, 217, -1, 1297, 1667, 1, &HELPER::generic_str_match, nullptr, false},
      {11, 10, "PHFIFOURST_TX", 218, 217, -1, 1329, 1699, 1, &HELPER::generic_str_match, nullptr, false},
      {12, 11, "WRDISABLE_RX", 217, 217, -1, 1293, 1663, 1, &HELPER::generic_str_match, nullptr, false},
      {13, 12, "WRENABLE_TX", 218, 217, -1, 1333, 1703, -1, &HELPER::generic_str_match, nullptr, false},
      {14, 13, "RDDISABLE_TX", 218, 217, -1, 1332, 1702, 1, &HELPER::generic_str_match, nullptr, false},
      {15, 14, "RDENABLE_RX", 217, 217, -1, 1292, 1662, -1, &HELPER::generic_str_match, nullptr, false},
      {16, 15, "PLD_RX_CLK", 217, 217, -1, 1283, 1655, 1, &HELPER::generic_str_match, nullptr, false},
      {17, 16, "PLD_TX_CLK", 218, 217, -1, 1331, 1701, 1, &HELPER::generic_str_match, nullptr, false},
      {18, 17, "POLINV_RX", 217, 217, -1, 1294, 1664, 1, &HELPER::generic_str_match, nullptr, false},
      {19, 18, "POLINV_TX", 218, 217, -1, 1330, 1700, 1, &HELPER::generic_str_match, nullptr, false},
      {20, 19, "TXELECIDLE", 218, 217, -1, 1328, 1698, 1, &HELPER::generic_str_match, nullptr, false},
      {21, 20, "TXDEEMPH", 218, 217, -1, 1334, 1704, 1, &HELPER::generic_str_match, nullptr, false},
      {22, 21, "TXDETECTRXLOOPBACK", 218, 217, -1, 1327, 1697, 1, &HELPER::generic_str_match, nullptr, false},
      {23, 22, "TXMARGIN", 218, 217, 3, 1335, 1705, 1, &HELPER::generic_str_match, nullptr, false},
      {24, 23, "TXSWING", 218, 217, -1, 1336, 1706, 1, &HELPER::generic_str_match, nullptr, false},
      {25, 24, "TX_BOUNDARY_SEL", 218, 217, 5, 1337, 1707, 1, &HELPER::generic_str_match, nullptr, false},
      {26, 25, "REV_LOOPBK", 218, 217, -1, 1319, 1689, 1, &HELPER::generic_str_match, nullptr, false},
      {27, 26, "RXPOLARITY", 217, 217, -1, 1287, 1288, 1, &HELPER::generic_str_match, nullptr, false},
      {28, 27, "POWERDOWN", 218, 217, 2, 1326, 1696, 1, &HELPER::generic_str_match, nullptr, false},
      {29, 28, "PRBS_CID_EN", 218, 217, -1, 1338, 1708, 1, &HELPER::generic_str_match, nullptr, false},
      {30, 29, "RATE", 217, 217, -1, 1339, 1709, 1, &HELPER::generic_str_match, nullptr, false},
      {31, 30, "LTR", 217, 217, -1, 1304, 1674, 1, &HELPER::generic_str_match, nullptr, false},
      {32, 31, "LTD", 219, 217, -1, 1303, 1673, 1, &HELPER::rx_pcs_str_match, nullptr, false},
      {33, 32, "S_LPBK", 219, 217, -1, 1300, 1670, 1, &HELPER::rx_pcs_str_match, nullptr, false},
      {34, 33, "RTESTBUS_SEL", 219, 217, 4, 1341, 1711, 1, &HELPER::generic_str_match, nullptr, false},
      {35, 34, "RX_DET_CLK", 68, 68, 4, 1350, 1718, 1, &HELPER::generic_str_match, &HELPER::get_cmu_rx_det_clk_arch_group, false},
      {36, 35, "PCSCU_MDC", 68, 68, -1, 1353, 1721, 1, &HELPER::generic_str_match, nullptr, false},
      {37, 36, "PCSCU_MDIO_DIS", 68, 68, -1, 1352, 1720, -1, &HELPER::generic_str_match, nullptr, false},
      {38, 37, "PCSCU_MDIO_IN", 68, 68, -1, 1354, 1722, 1, &HELPER::generic_str_match, nullptr, false},
      {39, 38, "PCSCU_PLLURST", 68, 68, -1, 1351, 1719, 1, &HELPER::generic_str_match, nullptr, false},
      {40, 39, "PCSCU_PMA_CRAM_TEST", 68, 68, -1, 1356, 1724, 1, &HELPER::generic_str_match, nullptr, false},
      {41, 40, "RXURST", 68, 68, 6, 1347, 1715, 1, &HELPER::rxurst_str_match, &HELPER::get_cmu_rx_analog_reset_arch_group, false},
      {42, 41, "RXURST", 68, 68, 2, 1348, 1716, 1, &HELPER::rxurst_str_match, &HELPER::get_cmu_rx_analog_reset_arch_group, false},
      {43, 42, "RXURSTPCS", 68, 68, 4, 1345, 1713, 1, &HELPER::generic_str_match, &HELPER::get_cmu_urstpcs_arch_group, false},
      {44, 43, "TXURSTPCS", 68, 68, 4, 1346, 1714, 1, &HELPER::generic_str_match, &HELPER::get_cmu_urstpcs_arch_group, false},
      {45, 44, "PDB", 68, 68, 6, 1349, 1717, 1, &HELPER::rx_power_down_str_match, &HELPER::get_cmu_rx_power_down_arch_group, false},
      {46, 45, "PCSCU_SCAN_MODE_N", 68, 68, -1, 1357, 1725, -1, &HELPER::generic_str_match, nullptr, false},
      {47, 46, "PCSCU_SCAN_SHIFT_N", 68, 68, -1, 1358, 1726, -1, &HELPER::generic_str_match, nullptr, false},
      {48, 47, "PCSCU_SER_SHIFT_LOAD", 68, 68, -1, 1355, 1723, -1, &HELPER::generic_str_match, nullptr, false},
      {49, 48, "PLDCLK", 229, 229, -1, 1359, 1727, 1, &HELPER::generic_str_match, nullptr, false},
      {50, 49, "PLDCLK", 233, 233, -1, 1359, 1727, 1, &HELPER::generic_str_match, nullptr, false},
      {51, 50, "PCSCU_REFCLK_DIG", 239, 240, -1, 1363, 1729, 1, &HELPER::generic_str_match, nullptr, false},
      {52, 51, "_TXD", 218, 217, 33, 1322, 1692, 1, &HELPER::generic_str_match_followed_by_number, nullptr, false},
      {53, 52, "_TXD", 218, 217, 30, 1321, 1691, 1, &HELPER::generic_str_match_followed_by_number, &HELPER::get_molta_tx_pia_data_in_arch_group, true},
      {54, 53, "_TXD", 218, 217, 3, 1323, 1693, 1, &HELPER::generic_str_match_followed_by_number, &HELPER::get_tx_pia_ctrl_enable_arch_group, true},
      {55, 54, "_TXD", 218, 217, 3, 1324, 1694, 1, &HELPER::generic_str_match_followed_by_number, &HELPER::get_tx_pia_force_disp_arch_group, true},
      {56, 55, "_TXD", 218, 217, 3, 1325, 1695, 1, &HELPER::generic_str_match_followed_by_number, &HELPER::get_tx_pia_disp_val_arch_group, true},
      {57, 56, "BIST_SCANEN", 227, 227, -1, 1374, 1736, 1, &HELPER::generic_str_match, nullptr, false},
      {58, 57, "BIST_SCANIN", 227, 227, -1, 1375, 1737, 1, &HELPER::generic_str_match, nullptr, false},
      {59, 58, "BIST_TESTEN", 227, 227, -1, 1376, 1738, 1, &HELPER::generic_str_match, nullptr, false},
      {60, 59, "BISTEN_RCV0", 227, 227, -1, 1377, 1739, 1, &HELPER::generic_str_match, nullptr, false},
      {61, 60, "BISTEN_RPL", 227, 227, -1, 1379, 1741, 1, &HELPER::generic_str_match, nullptr, false},
      {62, 61, "SCAN_MODE_N", 227, 227, -1, 1380, 1742, 1, &HELPER::generic_str_match, nullptr, false},
      {63, 62, "CORE_CLK_IN", 227, 227, -1, 1381, 1743, 1, &HELPER::generic_str_match, nullptr, false},
      {64, 63, "CORE_CRST", 227, 227, -1, 1382, 1744, 1, &HELPER::generic_str_match, nullptr, false},
      {65, 64, "CORE_POR", 227, 227, -1, 1383, 1745, 1, &HELPER::generic_str_match, nullptr, false},
      {66, 65, "CORE_RST", 227, 227, -1, 1384, 1746, 1, &HELPER::generic_str_match, nullptr, false},
      {67, 66, "CORE_SRST", 227, 227, -1, 1385, 1747, 1, &HELPER::generic_str_match, nullptr, false},
      {68, 67, "CPL_ERR", 227, 227, 7, 1386, 1748, 1, &HELPER::generic_str_match, nullptr, false},
      {69, 68, "CPL_PENDING", 227, 227, -1, 1387, 1749, 1, &HELPER::generic_str_match, nullptr, false},
      {70, 69, "MRAM_REGSCANEN", 227, 227, -1, 1388, 1750, 1, &HELPER::generic_str_match, nullptr, false},
      {71, 70, "MRAM_REGSCANIN", 227, 227, -1, 1389, 1751, 1, &HELPER::generic_str_match, nullptr, false},
      {72, 71, "MRAM_HIP_TEST_ENABLE", 227, 227, -1, 1390, 1752, 1, &HELPER::generic_str_match, nullptr, false},
      {73, 72, "DBG_PIPEX1_RX", 227, 227, 15, 1391, 1753, 1, &HELPER::generic_str_match, nullptr, false},
      {74, 73, "DL_ASPM_CR0", 227, 227, -1, 1392, 1754, 1, &HELPER::generic_str_match, nullptr, false},
      {75, 74, "DL_COMCLK_REG", 227, 227, -1, 1393, 1755, 1, &HELPER::generic_str_match, nullptr, false},
      {76, 75, "DL_CTRL_LINK2", 227, 227, 13, 1394, 1756, 1, &HELPER::generic_str_match, nullptr, false},
      {77, 76, "DL_DATA_UPFC", 227, 227, 12, 1395, 1757, 1, &HELPER::generic_str_match, nullptr, false},
      {78, 77, "DL_HDR_UPFC", 227, 227, 8, 1396, 1758, 1, &HELPER::generic_str_match, nullptr, false},
      {79, 78, "DL_INH_DLLP", 227, 227, -1, 1397, 1759, -1, &HELPER::generic_str_match, nullptr, false},
      {80, 79, "DL_MAXPLOAD_DCR", 227, 227, 3, 1398, 1760, 1, &HELPER::generic_str_match, nullptr, false},
      {81, 80, "DL_REQ_PHYCFG", 227, 227, 4, 1399, 1761, 1, &HELPER::generic_str_match, nullptr, false},
      {82, 81, "DL_REQ_PHYPM", 227, 227, 4, 1400, 1762, 1, &HELPER::generic_str_match, nullptr, false},
      {83, 82, "DL_REQ_UPFC", 227, 227, -1, 1401, 1763, 1, &HELPER::generic_str_match, nullptr, false},
      {84, 83, "DL_REQ_WAKE", 227, 227, -1, 1402, 1764, 1, &HELPER::generic_str_match, nullptr, false},
      {85, 84, "DL_RX_ECRCCHK", 227, 227, -1, 1403, 1765, 1, &HELPER::generic_str_match, nullptr, false},
      {86, 85, "DL_SND_UPFC", 227, 227, -1, 1404, 1766, 1, &HELPER::generic_str_match, nullptr, false},
      {87, 86, "DL_TX_REQ_PM", 227, 227, -1, 1405, 1767, 1, &HELPER::generic_str_match, nullptr, false},
      {88, 87, "DL_TX_TYP_PM", 227, 227, 3, 1406, 1768, 1, &HELPER::generic_str_match, nullptr, false},
      {89, 88, "DL_TXCFG_EXTSY", 227, 227, -1, 1407, 1769, 1, &HELPER::generic_str_match, nullptr, false},
      {90, 89, "DL_TYP_UPFC", 227, 227, 2, 1408, 1770, 1, &HELPER::generic_str_match, nullptr, false},
      {91, 90, "DL_VC_CTRL", 227, 227, 8, 1409, 1771, 1, &HELPER::generic_str_match, nullptr, false},
      {92, 91, "DL_VCID_MAP", 227, 227, 24, 1410, 1772, 1, &HELPER::generic_str_match, nullptr, false},
      {93, 92, "DL_VCID_UPFC", 227, 227, 3, 1411, 1773, 1, &HELPER::generic_str_match, nullptr, false},
      {94, 93, "HIP_MDC", 227, 227, -1, 1412, 1774, 1, &HELPER::generic_str_match, nullptr, false},
      {95, 94, "HIP_MDIO_DIS", 227, 227, -1, 1413, 1775, -1, &HELPER::generic_str_match, nullptr, false},
      {96, 95, "HIP_MDIO_IN", 227, 227, -1, 1414, 1776, 1, &HELPER::generic_str_match, nullptr, false},
      {97, 96, "HIP_SER_SHIFT_LOAD", 227, 227, -1, 1415, 1777, -1, &HELPER::generic_str_match, nullptr, false},
      {98, 97, "LMI_ADDR", 227, 227, 12, 1416, 1778, 1, &HELPER::generic_str_match, nullptr, false},
      {99, 98, "LMI_DIN", 227, 227, 32, 1417, 1779, 1, &HELPER::generic_str_match, nullptr, false},
      {100, 99, "LMI_RDEN", 227, 227, -1, 1418, 1780, 1, &HELPER::generic_str_match, nullptr, false},
      {101, 100, "LMI_WREN", 227, 227, -1, 1419, 1781, 1, &HELPER::generic_str_match, nullptr, false},
      {102, 101, "MODE", 227, 227, 2, 1420, 1782, 1, &HELPER::generic_str_match_followed_by_number, nullptr, false},
      {103, 102, "PHY_RST", 227, 227, -1, 1421, 1783, 1, &HELPER::generic_str_match, nullptr, false},
      {104, 103, "PHY_SRST", 227, 227, -1, 1422, 1784, 1, &HELPER::generic_str_match, nullptr, false},
      {105, 104, "PLD_CLK", 227, 227, -1, 1423, 1785, 1, &HELPER::generic_str_match, nullptr, false},
      {106, 105, "PLD_RST", 227, 227, -1, 1424, 1786, 1, &HELPER::generic_str_match, nullptr, false},
      {107, 106, "PLD_SRST", 227, 227, -1, 1425, 1787, 1, &HELPER::generic_str_match, nullptr, false},
      {108, 107, "RX_MASK_VC0", 227, 227, -1, 1426, 1788, 1, &HELPER::generic_str_match, nullptr, false},
      {109, 108, "RX_READY_VC0", 227, 227, -1, 1428, 1790, 1, &HELPER::generic_str_match, nullptr, false},
      {110, 109, "SCAN_EN", 227, 227, -1, 1430, 1792, 1, &HELPER::generic_str_match, nullptr, false},
      {111, 110, "SWDN_IN", 227, 227, 3, 1431, 1793, 1, &HELPER::generic_str_match, nullptr, false},
      {112, 111, "SWUP_IN", 227, 227, 7, 1432, 1794, 1, &HELPER::generic_str_match, nullptr, false},
      {113, 112, "TEST_IN_HIP", 227, 227, 40, 1433, 1795, 1, &HELPER::generic_str_match, nullptr, false},
      {114, 113, "TL_AER_MSI_NUM", 227, 227, 5, 1434, 1796, 1, &HELPER::generic_str_match, nullptr, false},
      {115, 114, "TL_APP_INTA_STS", 227, 227, -1, 1435, 1797, 1, &HELPER::generic_str_match, nullptr, false},
      {116, 115, "TL_APP_MSI_NUM", 227, 227, 5, 1436, 1798, 1, &HELPER::generic_str_match, nullptr, false},
      {117, 116, "TL_APP_MSI_REQ", 227, 227, -1, 1437, 1799, 1, &HELPER::generic_str_match, nullptr, false},
      {118, 117, "TL_APP_MSI_TC", 227, 227, 3, 1438, 1800, 1, &HELPER::generic_str_match, nullptr, false},
      {119, 118, "TL_HPG_CTRLER", 227, 227, 5, 1439, 1801, 1, &HELPER::generic_str_match, nullptr, false},
      {120, 119, "TL_PEX_MSI_NUM", 227, 227, 5, 1440, 1802, 1, &HELPER::generic_str_match, nullptr, false},
      {121, 120, "TL_PM_AUXPWR", 227, 227, -1, 1441, 1803, 1, &HELPER::generic_str_match, nullptr, false},
      {122, 121, "TL_PM_DATA", 227, 227, 10, 1442, 1804, 1, &HELPER::generic_str_match, nullptr, false},
      {123, 122, "TL_PM_EVENT", 227, 227, -1, 1443, 1805, 1, &HELPER::generic_str_match, nullptr, false},
      {124, 123, "TL_PME_TO_CR", 227, 227, -1, 1444, 1806, 1, &HELPER::generic_str_match, nullptr, false},
      {125, 124, "TL_SLOTCLK_CFG", 227, 227, -1, 1445, 1807, -1, &HELPER::generic_str_match, nullptr, false},
      {126, 125, "TX_DATA_VC0_0", 227, 227, 64, 1446, 1808, 1, &HELPER::generic_str_match, nullptr, false},
      {127, 126, "TX_DATA_VC0_1", 227, 227, 64, 1447, 1809, 1, &HELPER::generic_str_match, nullptr, false},
      {128, 127, "TX_EOP_VC0_0", 227, 227, -1, 1450, 1812, 1, &HELPER::generic_str_match, nullptr, false},
      {129, 128, "TX_EOP_VC0_1", 227, 227, -1, 1451, 1813, 1, &HELPER::generic_str_match, nullptr, false},
      {130, 129, "TX_ERR_VC0", 227, 227, -1, 1454, 1816, 1, &HELPER::generic_str_match, nullptr, false},
      {131, 130, "TX_SOP_VC0_0", 227, 227, -1, 1456, 1818, 1, &HELPER::generic_str_match, nullptr, false},
      {132, 131, "TX_SOP_VC0_1", 227, 227, -1, 1457, 1819, 1, &HELPER::generic_str_match, nullptr, false},
      {133, 132, "TX_VALID_VC0", 227, 227, -1, 1460, 1822, 1, &HELPER::generic_str_match, nullptr, false},
      {134, 133, "EXTRAIN", 227, 227, 12, 1462, 1824, 1, &HELPER::generic_str_match, nullptr, false},
      {135, 134, "CAL_CLK", 71, 71, -1, 1647, 1825, 1, &HELPER::generic_str_match, nullptr, false},
      {136, 135, "CAL_PDB", 71, 71, -1, 1648, 1826, 1, &HELPER::generic_str_match, nullptr, false},
      {137, 136, "TEST_CNTL", 71, 71, -1, 1649, 1827, 1, &HELPER::generic_str_match, nullptr, false},
      {138, 0, "", 228, 0, kTestIn, 1360, 0, 0, &HELPER::cmu_testin_match, &HELPER::get_sorvik_cmu_testin_arch_group, true},
  };
  // clang-format on
  ASSERT_EQ(std::size(rows), leim.size());
  // Counts the rows that have an invert record. Their positions must run from 1 without a gap, and
  // the final count must equal the size of the table, so no invert record can escape the
  // comparison.
  std::size_t inverts = 0;
  for (const ROW& row : rows) {
    SCOPED_TRACE(std::to_string(row.leim_position) + " " + row.pattern);
    // The written position has to agree with the place of the row in the array, which is found
    // from the addresses. This catches a row that was left out or moved.
    ASSERT_EQ(row.leim_position, static_cast<std::size_t>(&row - rows) + 1);
    const HELPER& l = leim[row.leim_position - 1];
    EXPECT_EQ(l.m_pattern, row.pattern);
    EXPECT_EQ(l.m_block_type, BT(row.block));
    ASSERT_EQ(counts.count(row.count_of), 1u);
    EXPECT_EQ(l.m_num_instances, counts.at(row.count_of));
    EXPECT_EQ(l.m_index_size, row.width);
    EXPECT_EQ(l.m_arch_group_type, GT(row.leim_type));
    EXPECT_EQ(l.m_str_match, row.match);
    EXPECT_EQ(l.m_arch_implementation, row.arch);
    EXPECT_EQ(l.m_is_subarchgroup, row.subgroup);
    EXPECT_FALSE(l.m_is_dumb || l.m_has_default || l.m_default_value != 0);
    // The first and the last row end here, since they have no invert record.
    if (row.invert_position == 0) continue;
    ++inverts;
    ASSERT_EQ(row.invert_position, inverts);
    const HELPER& i = invert[row.invert_position - 1];
    EXPECT_EQ(i.m_pattern, row.pattern);
    EXPECT_EQ(i.m_block_type, BT(row.block));
    EXPECT_EQ(i.m_num_instances, counts.at(row.count_of));
    EXPECT_EQ(i.m_index_size, row.width);
    EXPECT_EQ(i.m_arch_group_type, GT(row.invert_type));
    EXPECT_EQ(i.m_str_match, row.match);
    EXPECT_EQ(i.m_arch_implementation, row.arch);
    EXPECT_EQ(i.m_is_subarchgroup, row.subgroup);
    EXPECT_TRUE(i.m_is_dumb && i.m_dumb_default);
    EXPECT_EQ(i.m_has_default, row.invert_default >= 0);
    // A row without a default holds -1, for which the record must have 0. A row with one holds the
    // value itself.
    EXPECT_EQ(i.m_default_value, std::max(row.invert_default, 0));
  }
  EXPECT_EQ(inverts, invert.size());
}

TEST_F(SorvikHssiTablesTest, EmptyGidMapsStillGiveEveryRecordAndNoYExtentNoTestInGroups) {
  // This device has an x extent and a device enum but no elements and no y extent. It does not use
  // the die that SetUp prepared.
  FABGEN_DEVICE bare;
  bare.basic_info.set_location_extent(DEV_LOCATION_X, 40);
  bare.basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(292));
  FABGEN3_SORVIK_HSSI_BUILDER b(&bare.basic_info, &bare.die_info, bare.dirt);
  FABGEN3_HSSI_INTERFACE_TABLE leim, invert;
  MSG_INTERNAL_ERROR::clear_reports();
  b.populate_hssi_interface_leim_arch_group(leim);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"loc_desc != NULL"});
  // The reports were compared before this call, so the one text expected above comes from the LEIM
  // table alone. The test-in record there is the one that needs the y extent.
  b.populate_hssi_interface_invert_arch_group(invert);
  ASSERT_EQ(leim.size(), 138u);
  ASSERT_EQ(invert.size(), 136u);
  // The number of records does not depend on the die; only their counts drop to 0. The last record
  // is left out, as its count is the constant 1.
  for (std::size_t i = 0; i + 1 < leim.size(); ++i) EXPECT_EQ(leim[i].m_num_instances, 0u) << leim[i].m_pattern;
  EXPECT_EQ(leim.back().m_num_instances, 1u);
  // Its width of 0 means that no test-in group will be made, even though the record is there.
  EXPECT_EQ(leim.back().m_index_size, 0);
}

TEST_F(SorvikHssiTablesTest, DieGetsEveryInterfaceGroupAndTheInvertDefaults) {
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  DIE_PTR die(new_die());
  MSG_INTERNAL_ERROR::clear_reports();
  b.build_hssi_interface_archgroups(die.get(), 48, 16, 3);
  EXPECT_TRUE(report_texts().empty());
  // The fixed part is 583 LEIM groups, 582 invert groups and 34 others, together 1199. The 208
  // test-in indices count twice, once as LEIM groups and once as clock-mux groups.
  ASSERT_EQ(die->get_num_arch_groups(), 1199u + 208u * 2u);
  // Of the 582 invert groups 10 belong to records without a default and 5 are left out by the
  // base, which leaves 567. The three selects bring the number to 570.
  ASSERT_EQ(die->get_default_groups().size(), 570u);

  // In order: the LEIM groups (the test-in ones last), the invert groups, then the others.
  EXPECT_EQ(group_census(*die, 0, 2), (std::vector<std::string>{"1342/-1/78/1S", "1284/-1/217/9S"}));
  EXPECT_EQ(group_census(*die, 583, 584), std::vector<std::string>{"1360/0/228/1S"});
  EXPECT_EQ(group_census(*die, 790, 792), (std::vector<std::string>{"1360/207/228/1S", "1656/-1/217/9D"}));
  EXPECT_EQ(group_census(*die, 1372, 1374), (std::vector<std::string>{"1827/-1/71/1D", "1277/-1/78/1S"}));
  // The test-in LEIM groups of slots 56 to 63 and 101 to 103 have the third mux.
  for (int index : {55, 56, 63, 64, 100, 101, 103, 104, 160}) {
    ASMDB_ARCH_GROUP_STD* g = fabgen_find_arch_group_std(die.get(), GT(1360), index, BT(228));
    ASSERT_NE(g, nullptr) << index;
    // The slot is the index within its row. Index 160 is 104 + 56 and has the third mux, while
    // index 104 is slot 0 of the next row and has not.
    const unsigned slot = static_cast<unsigned>(index % 104);
    EXPECT_EQ(g->get_num_mux_slots(), (slot >= 56 && slot <= 63) || slot >= 101 ? 3u : 2u) << index;
  }

  // Invert defaults per stretch (invert positions 1-16, 17-33, 34-55, 56-92, 93-112, 113-136):
  // the base leaves out the LMI_ADDR 6 and 7, TEST_IN_HIP 3, TX_DATA_VC0_0 59 and
  // TX_DATA_VC0_1 32 defaults.
  FABGEN3_HSSI_INTERFACE_TABLE invert;
  b.populate_hssi_interface_invert_arch_group(invert);
  // The defaults on the die only lead to a group and its type, so this map is needed to sort them
  // by stretch. The two records that share type 1727 lie in the same stretch.
  std::map<int, std::size_t> stretch_of_type;
  const std::size_t ends[] = {16, 33, 55, 92, 112, 136};
  std::size_t stretch = 0;
  for (std::size_t i = 0; i < invert.size(); ++i) {
    // ends holds the first position after each stretch, counted from 0. The stretch moves on as
    // soon as that position is reached.
    if (i == ends[stretch]) ++stretch;
    stretch_of_type[static_cast<int>(invert[i].m_arch_group_type)] = stretch;
  }
  std::vector<unsigned> defaults(6, 0);
  // A set of pointers to the groups that have a default, for the look at single indices below.
  std::set<const ASMDB_ARCH_GROUP_BASE*> with_default;
  for (const ASMDB_DEFAULT_GROUP* d : die->get_default_groups()) {
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
    ASSERT_NE(setting, nullptr);
    with_default.insert(setting->get_group());
    const int type = static_cast<int>(setting->get_group()->get_type());
    const auto it = stretch_of_type.find(type);
    if (it == stretch_of_type.end()) continue;  // the selects
    ++defaults[it->second];
    EXPECT_EQ(setting->get_setting(), 1) << type;
  }
  // The third stretch has 109 invert groups and loses the four records without a default, which
  // gives 105. In the last one 188 groups lose "TL_SLOTCLK_CFG" and the two left-out "TX_DATA"
  // bits, which gives 185.
  EXPECT_EQ(defaults, (std::vector<unsigned>{16, 27, 105, 129, 105, 185}));
  for (const auto& pair : std::vector<std::pair<int, int>>{{1808, 59}, {1809, 32}, {1778, 6}, {1795, 3}}) {
    // The neighbours are looked at as well, to show that only the single index is left out. For
    // type 1778 index 7 is also without a default, so it is excepted next to 6.
    for (int index : {pair.second - 1, pair.second, pair.second + 1}) {
      ASMDB_ARCH_GROUP_DUMB* g = fabgen_find_arch_group_dumb(die.get(), GT(pair.first), index, BT(227));
      ASSERT_NE(g, nullptr) << pair.first << "/" << index;
      EXPECT_EQ(with_default.count(g) != 0, index != pair.second && !(pair.first == 1778 && index == 7))
          << pair.first << "/" << index;
    }
  }
}

TEST_F(SorvikHssiTablesTest, InvertBitsReachTheGroupsTheirNameSelects) {
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  DIE_PTR die(new_die());
  b.build_hssi_interface_archgroups(die.get(), 48, 16, 3);
  // The check further down that no file exists only means something if none was there before.
  std::remove("hssi_interface.txt");
  // The names cover single signals, buses and the special matchers. The "_TXD" positions split
  // into groups of 11, in which 0 to 9 are data, and 8, 9 and 10 also or only select one of three
  // control groups. Position 31 is 2 * 11 + 9: bit 31 of the whole bus, data bit 2 * 10 + 9 = 29,
  // and sub-index 2 of group 1694. For position 33 the data bit would be 30, one past the last.
  struct CASE {
    const char* name;
    std::vector<std::string> set;  // "type/index/block:instance"
    std::vector<std::string> reports;
  };
  // Quad L0 (icd 3): channel c is instance c of the channel blocks, its CMU block 0.
  const std::vector<CASE> cases = {
      {"HSSI_QUADL0_PCS1_PLD_RX_CLK", {"1655/-1/217:1"}, {}},
      {"HSSI_QUADL0_PCSCU_PLD_RX_CLK", {"1655/-1/217:0"}, {}},
      // "_TXD" positions: the whole bus and the sub-groups the position belongs to.
      {"HSSI_QUADL0_PCS2_TXD10", {"1692/10/218:2", "1695/0/218:2"}, {}},
      {"HSSI_QUADL0_PCS2_TXD8", {"1692/8/218:2", "1691/8/218:2", "1693/0/218:2"}, {}},
      {"HSSI_QUADL0_PCS0_TXD31", {"1692/31/218:0", "1691/29/218:0", "1694/2/218:0"}, {}},
      // Position 33 is past the bus, and its data bit 30 past the data-in groups.
      {"HSSI_QUADL0_PCS0_TXD33",
       {},
       {"bus_index >=0 && bus_index <static_cast<DWORD>(m_index_size)", "ret != NULL", "arch_group_dumb != NULL",
        "arch_group_dumb != NULL"}},
      {"HSSI_QUADL0_PCSCU_RXURSTCMU1", {"1715/5/68:0", "1716/1/68:0"}, {}},
      {"HSSI_QUADL0_PMA2_RXURSTPMA", {"1715/2/68:0"}, {}},
      {"HSSI_QUADL0_PCS3_RXURSTPCS", {"1713/3/68:0"}, {}},
      {"HSSI_QUADL0_PCSCU_UCMURX_PDB0", {"1717/4/68:0"}, {}},
      {"HSSI_QUADL0_PMA1_URX_PDB", {"1717/1/68:0"}, {}},
      {"HSSI_QUADL0_PMA1_RX_DET_CLK", {"1718/1/68:0"}, {}},
      // "CMU0" asks for group 4 of a four-group row: reported, nothing set.
      {"HSSI_QUADL0_CMU0_RX_DET_CLK", {}, {"arch_group_dumb != NULL"}},
      {"HSSI_QUADL0_PMA3_PLDCLK", {"1727/-1/229:3"}, {}},
      {"HSSI_QUADL0_CMU1_PLDCLK", {"1727/-1/233:1"}, {}},
      {"HSSI_QUADL0_PCS1_LTD", {"1673/-1/219:1"}, {}},
      {"HSSI_QUADL0_PMA0_RTESTBUS_SEL3", {"1711/3/219:0"}, {}},
      {"HSSI_QUADL0_PCS1_TXMARGIN2", {"1705/2/218:1"}, {}},
      {"HSSI_AUXA_CAL_PDB", {"1826/-1/71:0"}, {}},
      // The CMU power-down of quad L1 (icd 4): its CMU block is instance 1.
      {"HSSI_QUADL1_PCSCU_UCMURX_PDB1", {"1717/5/68:1"}, {}},
  };
  // All the names are tried on one die with the same address, so every single bit is unset before
  // each of them.
  for (const CASE& c : cases) {
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g)
      if (ASMDB_ARCH_GROUP_DUMB* dumb = die->get_arch_group(g)->cast_to_dumb())
        for (unsigned i = 0; i < dumb->get_count(); ++i) dumb->set_bit_value(-1, i);
    MSG_INTERNAL_ERROR::clear_reports();
    // Offers the name to all the records of the invert table. One name may match several of them,
    // and then each writes its own group.
    b.handle_hssi_interface_rpi(die.get(), c.name, 77);
    std::vector<std::string> set;
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_DUMB* dumb = die->get_arch_group(g)->cast_to_dumb();
      if (dumb == nullptr) continue;
      for (unsigned i = 0; i < dumb->get_count(); ++i)
        if (dumb->get_bit_value(i) == 77)
          set.push_back(std::to_string(static_cast<int>(dumb->get_type())) + "/" + std::to_string(dumb->get_index()) +
                        "/" + std::to_string(static_cast<int>(dumb->get_block_type())) + ":" + std::to_string(i));
    }
    // Both lists are sorted, because the records come in table order and the expected texts in the
    // order that reads best.
    std::sort(set.begin(), set.end());
    std::vector<std::string> expected = c.set;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(set, expected) << c.name;
    EXPECT_EQ(report_texts(), c.reports) << c.name;
  }
  // Every name above was taken by a record, so none has been written to the file, not even those
  // whose group was missing.
  EXPECT_FALSE(std::ifstream("hssi_interface.txt").good());

  // A name no record takes and the ignore rule refuses: its line in the file and the report.
  MSG_INTERNAL_ERROR::clear_reports();
  // A further character behind the number keeps the name from matching the "_TXD" records. The
  // name on the next line holds the pattern of a hard-IP record but names a quad, and is not taken
  // either.
  b.handle_hssi_interface_rpi(die.get(), "HSSI_QUADL0_PCS0_TXD3_X", 78);
  b.handle_hssi_interface_rpi(die.get(), "HSSI_QUADL0_PCS0_TX_DATA_VC0_0", 79);
  EXPECT_EQ(report_texts(), std::vector<std::string>(2,
                                                     "Unknown HSSI INTERFACE bit.  See hssi_interface.txt for "
                                                     "offending bit."));
  std::ifstream file("hssi_interface.txt");
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The file is opened for appending: the second name follows the first and does not replace it.
  // The prefix tells the RPI names from those of LEIM lines.
  EXPECT_EQ(text, "RPI: HSSI_QUADL0_PCS0_TXD3_X\nRPI: HSSI_QUADL0_PCS0_TX_DATA_VC0_0\n");
  std::remove("hssi_interface.txt");
}

TEST_F(SorvikHssiTablesTest, LeimLinesReachTheirSignalAndInColumnZeroTheirTestInGroup) {
  FABGEN3_SORVIK_HSSI_BUILDER& b = build();
  DIE_PTR die(new_die());
  b.build_hssi_interface_archgroups(die.get(), 48, 16, 3);
  std::remove("hssi_interface.txt");
  // The handler gets the name and the LEIM number directly. The row and the block column come from
  // the parsed line and decide whether a test-in group is set as well.
  struct CASE {
    const char* name;
    int rba_y, x;
    unsigned leim;
    std::vector<std::string> set;  // "type/index:instance" of the second-stage bit 2
    std::vector<std::string> reports;
  };
  const std::string unknown = "Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit.";
  // In block column 0 a line sets two bits: that of its signal and that of the test-in group at
  // 104 * row + slot. Row 1 with LEIM 27 is 104 + 60 = 164. The two writes are independent, so an
  // unknown name still sets its test-in bit, and a missing test-in group does not stop the signal.
  // Position 19 of "_TXD" is 11 + 8: data bit 18 and sub-index 1 of group 1323.
  const std::vector<CASE> cases = {
      // Row 1, LEIM 27: test-in slot 60.
      {"HSSI_QUADL0_PCS1_PLD_RX_CLK", 1, 0, 27, {"1283/-1:1", "1360/164:0"}, {}},
      {"HSSI_QUADL0_PCS1_PLD_RX_CLK", 1, 1, 27, {"1283/-1:1"}, {}},
      // Row 0, LEIM 70: a name no record takes still sets its test-in bit, and is reported.
      {"HSSI_QUADL0_PCS1_XYZ", 0, 0, 70, {"1360/70:0"}, {unknown}},
      // Row 2 is past the die's 208 test-in indices: no group, reported, nothing set there.
      {"HSSI_QUADL0_PCS1_PLD_RX_CLK", 2, 0, 0, {"1283/-1:1"}, {"arch_group != NULL"}},
      {"HSSI_QUADL0_CMU1_RX_DET_CLK", 0, 1, 0, {}, {"arch_group != NULL"}},
      // The sub-group "_TXD" records follow the bus record.
      {"HSSI_QUADL0_PCS0_TXD19", 0, 1, 0, {"1321/18:0", "1322/19:0", "1323/1:0"}, {}},
  };
  // Each case gets an address of its own, so the die need not be cleared in between: the search
  // below only accepts bits with the address of the current case.
  int address = 600;
  for (const CASE& c : cases) {
    ++address;
    auto file = rba_text("$CRAM\nIH_LEIM_2 0 " + std::to_string(c.rba_y) + " " + std::to_string(c.x) + " " +
                         std::to_string(c.rba_y) + " 0 " + std::to_string(address) + " 0 IN2 D 0\n");
    auto parser = parser_at_first_line(*file, &m_device.basic_info, &m_device.die_info);
    // The null pointers for the first stage make this a second-stage line, and the last argument
    // is the bit to set there.
    b.handle_hssi_interface_leim(parser.get(), die.get(), c.name, c.leim, nullptr, nullptr, 2);
    std::vector<std::string> set;
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_STD* s = die->get_arch_group(g)->cast_to_std();
      if (s == nullptr || s->get_num_mux_slots() < 2) continue;
      for (unsigned i = 0; i < s->get_num_instances(); ++i) {
        const ASMDB_MUX* mux = s->get_mux(i, 1);
        // The size is checked first, because only a mux with more than two bits can hold bit 2.
        if (mux != nullptr && mux->get_size() > 2 && mux->get_bit_value(2) == address)
          set.push_back(std::to_string(static_cast<int>(s->get_type())) + "/" + std::to_string(s->get_index()) + ":" +
                        std::to_string(i));
      }
    }
    std::sort(set.begin(), set.end());
    EXPECT_EQ(set, c.set) << c.name << " " << c.rba_y << " " << c.x;
    EXPECT_EQ(report_texts(), c.reports) << c.name << " " << c.rba_y << " " << c.x;
  }
  std::ifstream file("hssi_interface.txt");
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The only line comes from the name that no record takes. The lines whose group was missing had
  // matched a record, so they were reported but not written to the file.
  EXPECT_EQ(text, "LEIM: HSSI_QUADL0_PCS1_XYZ\n");
  std::remove("hssi_interface.txt");
}
