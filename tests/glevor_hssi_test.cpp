// The GLEVOR transceiver builder on the small die of tests/data/glevor_hssi: its gid maps and
// hard-IP order, the index scheme, the hard IP of a quad, the arch pairs and their finders,
// the "$TABLES" rows, the "H_CFF_PCS", AUX and "QUAD" readers and the "$CFF" chain.
#define FABGEN3_THIS_FILE "tests/glevor_hssi_test"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_hssi_quad_bits.h"
// clang-format on

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fabgen3_glevor_hssi.h"
#include "hssi_test_family.h"
#include "hssi_test_rig.h"
#include "test_support.h"

namespace {

const std::string DATA_DIR = std::string(FABGEN_TEST_DATA_DIR) + "/glevor_hssi/";
// Reports carry the path of the part that raised them, and the tests compare against these three.
// The path matters because one text can come from two parts: an unknown quad in the hard IP test
// raises "found" once under CORE_PATH and once under INTERFACE_PATH.
const char* const CORE_PATH = "db/fabgen3/fabgen3_glevor_hssi";
const char* const INTERFACE_PATH = "db/fabgen3/fabgen3_glevor_hssi_interface";
const char* const AUX_PATH = "db/fabgen3/fabgen3_glevor_hssi_aux";

using GID_MAP = std::map<uint32_t, uint32_t>;
// Copies a map into an ordered std::map, so that one comparison with a GID_MAP literal serves
// whatever map type the builder's member has, and a failure prints in gid order.
template <class MAP>
GID_MAP plain(const MAP& map) {
  return GID_MAP(map.begin(), map.end());
}

// The instance count of a group of any kind.
unsigned instances_of(ASMDB_ARCH_GROUP_BASE* group) {
  // The casts are tried in turn and the first that is not null gives the count. A group that is
  // none of the three kinds yields 0, the same as an empty group, so an expected count of 0 does
  // not prove the kind.
  if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) return dumb->get_count();
  if (ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std()) return std_group->get_num_instances();
  if (ASMDB_ARCH_GROUP_STLMAP* stl = group->cast_to_stlmap()) return stl->get_num_instances();
  return 0;
}

// (text, path) of every report so far.
std::vector<std::pair<std::string, std::string>> reports_with_paths() {
  // Pairs each text with its path in the order the reports were raised. Comparing the whole vector
  // therefore checks number, order and origin at once, where report_texts() would check the texts
  // alone.
  std::vector<std::pair<std::string, std::string>> out;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) out.emplace_back(r.text, r.path);
  return out;
}

// The builder over the fixture device, a die, and a "$CFF" or "$DPRIO" text to read.
class GlevorHssiTest : public QUIET_HOST_TEST {
 protected:
  // The base set-up comes first, then the device is loaded, because the builder is constructed
  // from pointers into m_device. A failed load is fatal here, so gtest does not run the test body
  // with a builder that was never made.
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(read_file(DATA_DIR + "device.json"), "device.json", m_device, error)) << error;
    m_builder = std::make_unique<FABGEN3_GLEVOR_HSSI_BUILDER>(&m_device.basic_info, &m_device.die_info, m_device.dirt);
    // The constructor's reports have to be saved before clear_reports() below drops them. The gid
    // map test checks this copy, while the other tests start with an empty list and see just what
    // they caused themselves.
    m_construction_reports = report_texts();
    // The die starts without arch groups. A test that needs groups must build them itself before
    // it reads lines that set their bits.
    m_die.reset(MEM_NEW("TEST", "tests/glevor_hssi_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  // The parser stands on the first line of the section; reports and log start empty.
  void open(const std::string& section, const std::string& lines) {
    // Puts the section name in front of the lines and makes a new parser, so a test may call this
    // repeatedly. The section name has to be read before the first prefix, since the section
    // decides which of the two prefix readers fits. Afterwards the prefix of the first line is
    // already taken, which is the state the section readers expect on entry.
    m_file = rba_text(section + "\n" + lines);
    m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&m_device.basic_info, &m_device.die_info, 0, 0, 0);
    ASSERT_TRUE(m_parser->read_section_name(*m_file));
    if (section == "$DPRIO")
      m_parser->read_rba_dprio_prefix(*m_file);
    else
      m_parser->read_rba_cff_prefix(*m_file);
    // Cleared once more after the text is parsed this far, so what a test finds later comes from
    // the reader under test and from neither the set-up nor an earlier case.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  // The channel is unsigned so that a test can write a number above the signed 32-bit range, such
  // as 4000000000.
  std::string dprio_line(int address, unsigned channel, const std::string& name) {
    return "QUAD " + std::to_string(address) + " " + std::to_string(channel) + " " + name + "\n";
  }
  // The address groups of the quad central units, as the PCS groups have them.
  void build_address_groups() {
    // Two global instances, one for each of the two central units of the fixture, and a local
    // count of 0, so no twin is made. The mux has five settings: a hit "1088:-1:68@1/3" is group
    // type 1088, index -1, block type 68, instance 1, setting 3, and setting 5 is already out of
    // range.
    m_builder->build_arch_pair_typical_encoded_mux(m_die.get(), GT(1088), 2, 0, -1, BT(68), 5);
    m_builder->build_arch_pair_typical_encoded_mux(m_die.get(), GT(1089), 2, 0, -1, BT(68), 5);
  }

  // Members are destroyed in reverse order of declaration. The builder and the parser are given
  // pointers into m_device, so it has to stay the first member in order to outlive them.
  FABGEN_DEVICE m_device;
  std::unique_ptr<FABGEN3_GLEVOR_HSSI_BUILDER> m_builder;
  std::vector<std::string> m_construction_reports;
  DIE_PTR m_die;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

// ---------------------------------------------------------------- construction

TEST_F(GlevorHssiTest, GidMapsNumberTheInstancesOfImplementationOneInDieOrder) {
  // The message after << is evaluated only when the expectation fails, and then the vector is not
  // empty. That is why front() may stand here although the expected state has no first element.
  EXPECT_TRUE(m_construction_reports.empty()) << m_construction_reports.front();
  // The quad of another implementation (8050, between the two) takes no index.
  EXPECT_EQ(plain(m_builder->m_gid_to_quad_map), (GID_MAP{{8000, 0}, {8100, 1}, {8400, 2}}));
  // Quad 8400 has an index of its own in the quad map but no central unit here, so the two maps
  // differ in size and a quad index is not necessarily a valid central unit index.
  EXPECT_EQ(plain(m_builder->m_gid_to_cmu_map), (GID_MAP{{8001, 0}, {8101, 1}}));
  GID_MAP rx_pcs, tx_pcs, rx_pma, tx_pma;
  for (uint32_t q = 0; q < 2; ++q) {
    for (uint32_t c = 0; c < 4; ++c) {
      // The fixture numbers its blocks by 100 per quad and 10 per channel, with the four block
      // kinds on consecutive gids. For q = 1 and c = 2 the gid is 8130 and the index 4 * 1 + 2 =
      // 6, so 8130, 8131, 8132 and 8133 stand in the four maps with index 6.
      const uint32_t gid = 8010 + 100 * q + 10 * c, index = 4 * q + c;
      rx_pcs[gid] = index;
      tx_pcs[gid + 1] = index;
      rx_pma[gid + 2] = index;
      tx_pma[gid + 3] = index;
    }
  }
  EXPECT_EQ(plain(m_builder->m_gid_to_rx_pcs_map), rx_pcs);
  EXPECT_EQ(plain(m_builder->m_gid_to_tx_pcs_map), tx_pcs);
  EXPECT_EQ(plain(m_builder->m_gid_to_rx_pma_map), rx_pma);
  EXPECT_EQ(plain(m_builder->m_gid_to_tx_pma_map), tx_pma);
  EXPECT_EQ(plain(m_builder->m_gid_to_pcie_hip), (GID_MAP{{8200, 0}, {8201, 1}}));
  EXPECT_EQ(plain(m_builder->m_gid_to_aux_map), (GID_MAP{{8300, 0}}));
  // Hard IP 8201 lies lower.
  EXPECT_EQ(plain(m_builder->m_left_gid_to_pcie_hip), (GID_MAP{{0, 8201}, {1, 8200}}));

  // The gid lists in the information tree, one per block type in the order built.
  const ASMDB_DIRT* lists = m_device.dirt->get_child(DT(23));
  ASSERT_NE(lists, nullptr);
  std::vector<const ASMDB_DIRT*> children;
  lists->get_children(children);
  std::vector<std::pair<int, std::vector<unsigned>>> got;
  for (const ASMDB_DIRT* child : children)
    got.emplace_back(static_cast<int>(child->get_type()), child->get_integer()->get_values());
  // Fatal on a wrong size, because the lines below index got[0] to got[7] directly.
  ASSERT_EQ(got.size(), 8u);
  EXPECT_EQ(got[0], (std::pair<int, std::vector<unsigned>>{65, {8000, 8100, 8400}}));
  EXPECT_EQ(got[1], (std::pair<int, std::vector<unsigned>>{68, {8001, 8101}}));
  // For the four channel lists just the type and its position are checked. Their order is 218,
  // 217, 220, 219, not ascending, and it is the order in which the bare device test expects the
  // constructor's reports.
  EXPECT_EQ(got[2].first, 218);
  EXPECT_EQ(got[3].first, 217);
  EXPECT_EQ(got[4].first, 220);
  EXPECT_EQ(got[5].first, 219);
  EXPECT_EQ(got[6], (std::pair<int, std::vector<unsigned>>{227, {8200, 8201}}));
  EXPECT_EQ(got[7], (std::pair<int, std::vector<unsigned>>{71, {8300}}));

  // Tables and interface members start empty; the interface window holds no line.
  EXPECT_TRUE(m_builder->m_quad_dprio_translation_map.empty());
  EXPECT_TRUE(m_builder->m_quad_dprio_reverse_translation_map.empty());
  EXPECT_TRUE(m_builder->m_hssi_clk2leim_map.empty());
  EXPECT_TRUE(m_builder->m_rpi_table.empty());
  EXPECT_EQ(m_builder->m_hssi_interface_line_count, 0u);
  // An empty window is expressed by a low bound above the high bound, so the two must not both
  // start at 0, which would read as a window holding coordinate 0.
  EXPECT_GT(m_builder->m_hssi_interface_low_coord, m_builder->m_hssi_interface_high_coord);
  EXPECT_EQ(m_builder->m_hssi_interface_cmu_testin_width, 0u);
  // The family casts return the builder itself for its own family and null for the others, so a
  // caller can test the result in place of a type tag.
  EXPECT_EQ(m_builder->cast_to_glevor_hssi_builder(), m_builder.get());
  EXPECT_EQ(m_builder->cast_to_sorvik_hssi_builder(), nullptr);
  EXPECT_EQ(m_builder->cast_to_molta_hssi_builder(), nullptr);
}

using GlevorHssiBareTest = QUIET_HOST_TEST;

// Separates two causes of an empty map. An element that is described but has no instance gives a
// "gid_map = 0" report naming block type and element, while an element the device does not
// describe gives "elem_desc != NULL". Neither stops the constructor, which goes on to the next
// map.
TEST_F(GlevorHssiBareTest, ElementsWithoutInstancesLeaveTheirMapsEmptyAndAreReported) {
  FABGEN_DEVICE device;
  device.basic_info.set_location_extent(DEV_LOCATION_X, 20);
  for (int element : {397, 587, 693, 691, 694, 692, 695})
    device.basic_info.add_element(static_cast<DEV_ELEMENT_ENUM>(element));
  // Element 589 is not even described.
  FABGEN3_GLEVOR_HSSI_BUILDER builder(&device.basic_info, &device.die_info, device.dirt);
  // The order is the order in which the constructor builds its maps, ending with the AUX map.
  // Moving one of those steps changes this list and also the order of the gid lists in the
  // information tree.
  const std::vector<std::string> expected = {
      "gid_map = 0: block_type=65, phys_impl_enum=1, dev_element=397",
      "gid_map = 0: block_type=68, phys_impl_enum=1, dev_element=587",
      "gid_map = 0: block_type=218, phys_impl_enum=1, dev_element=693",
      "gid_map = 0: block_type=217, phys_impl_enum=1, dev_element=691",
      "gid_map = 0: block_type=220, phys_impl_enum=1, dev_element=694",
      "gid_map = 0: block_type=219, phys_impl_enum=1, dev_element=692",
      "gid_map = 0: block_type=227, phys_impl_enum=1, dev_element=695",
      "elem_desc != NULL",
  };
  EXPECT_EQ(report_texts(), expected);
  EXPECT_TRUE(builder.m_gid_to_pcie_hip.empty());
  EXPECT_TRUE(builder.m_left_gid_to_pcie_hip.empty());
  EXPECT_TRUE(builder.m_gid_to_aux_map.empty());

  // Without AUX blocks the nine groups are still made, with no instance.
  DIE_PTR die(MEM_NEW("TEST", "tests/glevor_hssi_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  // Drops the eight construction reports, so that the comparison below sees the single one raised
  // by build_hssi_aux_groups().
  MSG_INTERNAL_ERROR::clear_reports();
  CERR.clear_captured();
  builder.build_hssi_aux_groups(die.get());
  EXPECT_EQ(reports_with_paths(), (std::vector<std::pair<std::string, std::string>>{{"aux_desc != NULL", AUX_PATH}}));
  // The group count does not depend on the number of AUX blocks: the missing description is
  // reported once, and the nine groups are then added with 0 instances. The check is fatal because
  // the loop asks for groups 0 to 8.
  ASSERT_EQ(die->get_num_arch_groups(), 9u);
  for (unsigned g = 0; g < 9; ++g) EXPECT_EQ(instances_of(die->get_arch_group(g)), 0u);
}

// Ranks follow y first and the gid second, not die order. Gid 52 at y 3 gets rank 0, gids 60 and
// 70 share y 5 and get ranks 1 and 2, and gid 40 at y 7 gets rank 3. Gid 40 lies at x 15 of an
// extent of 20, which raises the report but does not cost it its rank.
TEST_F(GlevorHssiBareTest, HardIpsAreRankedByYThenGidAndARightHalfOneIsReportedButRanked) {
  FABGEN_DEVICE device;
  device.basic_info.set_location_extent(DEV_LOCATION_X, 20);
  device.basic_info.add_element(static_cast<DEV_ELEMENT_ENUM>(695));
  struct HIP {
    unsigned gid;
    int x, y;
  };
  // In die order: two at y 5 (the larger gid first), one lower, one on the right half.
  for (const HIP& hip : std::vector<HIP>{{70, 1, 5}, {60, 2, 5}, {52, 3, 3}, {40, 15, 7}})
    ASSERT_TRUE(device.die_info.add_instance(static_cast<DEV_ELEMENT_ENUM>(695),
                                             DEV_STANDIN_DIE_INFO::INSTANCE{hip.gid, hip.x, hip.y, 7, {{0, 1}}, {}}));
  FABGEN3_GLEVOR_HSSI_BUILDER builder(&device.basic_info, &device.die_info, device.dirt);
  EXPECT_EQ(plain(builder.m_left_gid_to_pcie_hip), (GID_MAP{{0, 52}, {1, 60}, {2, 70}, {3, 40}}));
  std::vector<std::pair<std::string, std::string>> hip_reports;
  // This device describes element 695 alone, so the constructor also has reports to make about the
  // elements it lacks. The filter keeps the one text that concerns the hard IPs, and it must occur
  // exactly once, for gid 40.
  for (const auto& r : reports_with_paths())
    if (r.first == "is_left_gid(gid)") hip_reports.push_back(r);
  EXPECT_EQ(hip_reports, (std::vector<std::pair<std::string, std::string>>{{"is_left_gid(gid)", INTERFACE_PATH}}));
}

// ---------------------------------------------------------------- index scheme

TEST_F(GlevorHssiTest, IndicesComeFromTheListedPlaceMovedToTheBlock) {
  // A channel of -1 means that none is given, and an index of -1 that nothing was found. The
  // reports show how far the lookup went, so a case fixes the path taken as well as the result.
  struct CASE {
    uint32_t icd_index;
    int block_type;
    int channel;
    int index;
    std::vector<std::string> reports;
  };
  // Channel cases count four to a quad: quad icd 1 with channel 1 gives 4 + 1 = 5. Two misses show
  // that checks do not stop at the first report: place 9 with channel 7 is reported for the place
  // and for the channel, and place 7 has no gid but is still looked up in the map. Place 5 does
  // have a gid, so just the map lookup fails.
  const std::vector<CASE> cases = {
      // Quads and their central units read no channel.
      {0, 65, -1, 0, {}},
      {1, 65, 1, 1, {}},
      {0, 68, 1, 0, {}},
      {1, 68, -1, 1, {}},
      // Channels lie at y + 0, 6, 13, 19; the quad icd 1 channels follow the first quad's.
      {0, 217, 0, 0, {}},
      {0, 217, 3, 3, {}},
      {1, 218, 1, 5, {}},
      {1, 219, 2, 6, {}},
      {0, 220, 2, 2, {}},
      {1, 220, 3, 7, {}},
      // The hard IPs and the AUX block at their own places; a channel is only a warning.
      {0, 227, -1, 0, {}},
      {1, 227, -1, 1, {}},
      {1, 227, 0, 1, {"channel_index == -1"}},
      {0, 71, -1, 0, {}},
      {0, 71, 2, 0, {"channel_index == -1"}},
      // Misses: nothing is looked up after the place is missing or the channel is none.
      {9, 65, -1, -1, {"found"}},
      {9, 217, 7, -1, {"found", "Unexpected channel index"}},
      {0, 217, 4, -1, {"Unexpected channel index"}},
      {0, 218, -1, -1, {"Unexpected channel index"}},
      {0, 226, -1, -1, {"Unexpected ASMDB_ARCH_GROUP_BLOCK_TYPE"}},
      // A listed place without a quad; one with a quad of another implementation.
      {7, 65, -1, -1, {"gid != DEV_ILLEGAL_GLOBAL_ID", "iter != gid_map->end()"}},
      {5, 65, -1, -1, {"iter != gid_map->end()"}},
  };
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(m_builder->get_hssi_index(c.icd_index, BT(c.block_type), c.channel), c.index)
        << c.icd_index << " " << c.block_type << " " << c.channel;
    EXPECT_EQ(report_texts(), c.reports) << c.icd_index << " " << c.block_type << " " << c.channel;
    // A report from the index scheme has to carry the core path, whichever block type was asked
    // for, the hard IP and AUX types included.
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, CORE_PATH);
  }
}

TEST_F(GlevorHssiTest, AQuadGivesTheHardIpOfItsRankAndItsPlaceOnTheStandardOutput) {
  struct CASE {
    uint32_t icd_index;
    int hip;
    std::string out;
    std::vector<std::pair<std::string, std::string>> reports;
  };
  // The expected hip is the instance number, not the rank. Quad icd 0 leads to rank 1, which the
  // left map gives as gid 8200, and that gid is instance 0. Quad icd 1 leads to gid 8201, which is
  // rank 0 but instance 1. Mixing up the two numberings would swap these results.
  const std::vector<CASE> cases = {
      // Quad icd 0 is served by rank 1, the hard IP at y 45 (instance 0).
      {0, 0, "x=2 y=10 z=22\n", {}},
      {1, 1, "x=2 y=40 z=22\n", {}},
      // A quad without a hard IP (on the right half, too): no rank-0 stand-in.
      {2, -1, "x=14 y=30 z=22\n", {{"The quad that was specified is not associated with a HIP!", INTERFACE_PATH}}},
      // An unknown quad: the last quad walked is printed, and no hard IP is named.
      {9, -1, "x=14 y=30 z=22\n", {{"found", CORE_PATH}, {"found", INTERFACE_PATH}}},
  };
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    // The place is printed straight to standard output, not to the log, as the empty log after the
    // loop confirms. gtest allows one capture of a stream at a time, so the text must be fetched
    // before the next case starts its own.
    testing::internal::CaptureStdout();
    const int hip = m_builder->convert_quad2hip_index(c.icd_index);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.out) << c.icd_index;
    EXPECT_EQ(hip, c.hip) << c.icd_index;
    EXPECT_EQ(reports_with_paths(), c.reports) << c.icd_index;
  }
  EXPECT_EQ(log(), "");
}

// ---------------------------------------------------------------- arch pairs

TEST_F(GlevorHssiTest, PairBuildersAddAGlobalGroupAndATwinByTheirCounts) {
  // (global groups, local groups) added for global count 0 or 3 and local count 0 or 4.
  struct CASE {
    const char* builder;
    unsigned global_count, local_count, globals, locals;
  };
  // The local group appears only for a local count above 0, whatever the builder. The global group
  // is made even for a count of 0, except by the encoded builder, which then adds none. So
  // "encoded" with 0/4 leaves a die with a local group and no global one, and code that takes the
  // global group for granted has to allow for that.
  const std::vector<CASE> cases = {
      {"dumb", 0, 0, 1, 0},    {"dumb", 0, 4, 1, 1},    {"dumb", 3, 0, 1, 0},    {"dumb", 3, 4, 1, 1},
      {"encoded", 0, 0, 0, 0}, {"encoded", 0, 4, 0, 1}, {"encoded", 3, 0, 1, 0}, {"encoded", 3, 4, 1, 1},
      {"mapped", 0, 0, 1, 0},  {"mapped", 0, 4, 1, 1},  {"mapped", 3, 0, 1, 0},  {"mapped", 3, 4, 1, 1},
      {"stl", 0, 0, 1, 0},     {"stl", 0, 4, 1, 1},     {"stl", 3, 0, 1, 0},     {"stl", 3, 4, 1, 1},
  };
  for (const CASE& c : cases) {
    // A new die for each case, because the expected numbers are totals and groups of an earlier
    // case would be counted along.
    DIE_PTR die(MEM_NEW("TEST", "tests/glevor_hssi_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    const std::string b = c.builder;
    if (b == "dumb")
      m_builder->build_arch_pair_dumb(die.get(), GT(1213), c.global_count, c.local_count, false, -1, BT(218));
    else if (b == "encoded")
      m_builder->build_arch_pair_typical_encoded_mux(die.get(), GT(1211), c.global_count, c.local_count, -1, BT(217),
                                                     9);
    else if (b == "mapped")
      m_builder->build_arch_pair_typical_mapped(die.get(), GT(1912), c.global_count, c.local_count, -1, BT(218), 3, 1,
                                                {{0, 0}, {1, 1}, {2, -2}});
    else
      m_builder->build_arch_pair_typical_stlmapped(die.get(), GT(1914), c.global_count, c.local_count, -1, BT(220), 1,
                                                   {{8, 0}, {10, 1}});
    const std::string what = b + " " + std::to_string(c.global_count) + "/" + std::to_string(c.local_count);
    ASSERT_EQ(die->get_num_arch_groups(), c.globals) << what;
    ASSERT_EQ(die->get_num_local_arch_groups(), c.locals) << what;
    // Guarded because the encoded builder may have added no global group, and then there is no
    // group 0 to ask.
    if (c.globals == 1) {
      EXPECT_EQ(instances_of(die->get_arch_group(0)), c.global_count) << what;
    }
    if (c.locals == 1) {
      EXPECT_EQ(instances_of(die->get_local_arch_group(0)), c.local_count) << what;
    }
  }
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(GlevorHssiTest, MappedPairsCarryTheirCodesEachInItsOwnGroup) {
  ASMDB_DIE* die = m_die.get();
  // The braces pair a setting with its code. The third setting gets -2, a code that the std group
  // stores like the others, while the stlmapped builder treats it differently, as the 1181 pair
  // below shows.
  m_builder->build_arch_pair_typical_mapped(die, GT(1912), 8, 4, -1, BT(218), 3, 1, {{0, 0}, {1, 1}, {2, -2}});
  m_builder->build_arch_pair_typical_mapped(die, GT(1920), 8, 4, -1, BT(219), 3, 1, {{0, 1}});
  m_builder->build_arch_pair_typical_stlmapped(die, GT(1914), 8, 4, -1, BT(220), 1, {{8, 0}, {10, 1}});
  m_builder->build_arch_pair_typical_stlmapped(die, GT(1181), 8, 4, -1, BT(219), 4, {{0, 0}, {1, -2}});
  for (bool local : {false, true}) {
    ASMDB_ARCH_GROUP_STD* mapped = m_builder->find_arch_group_std_hssi(die, GT(1912), -1, BT(218), local);
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(mux_values(mapped->get_aux_mux(0)), (std::vector<int>{0, 1, -2}));
    ASMDB_ARCH_GROUP_STD* partial = m_builder->find_arch_group_std_hssi(die, GT(1920), -1, BT(219), local);
    ASSERT_NE(partial, nullptr);
    // A setting the table does not list stays at -1. The pair was built with three settings and
    // {0, 1} alone, hence 1, -1, -1. This keeps "no code given" apart from an explicit -2.
    EXPECT_EQ(mux_values(partial->get_aux_mux(0)), (std::vector<int>{1, -1, -1}));
    ASMDB_ARCH_GROUP_STLMAP* stl = m_builder->find_arch_group_stlmap_hssi(die, GT(1914), -1, BT(220), local);
    ASSERT_NE(stl, nullptr);
    // The map is keyed by the setting itself, so the sparse settings 8 and 10 need no filler
    // entries between them, unlike in the std group.
    EXPECT_EQ(*stl->get_aux_map(0)->get_map(), (ASMDB_INDEX_MAP_WRAPPER::MAP{{8, 0}, {10, 1}}));
    ASMDB_ARCH_GROUP_STLMAP* holed = m_builder->find_arch_group_stlmap_hssi(die, GT(1181), -1, BT(219), local);
    ASSERT_NE(holed, nullptr);
    // Of {0, 0} and {1, -2} just the first arrives: an entry with code -2 is left out of the map,
    // so a lookup of setting 1 finds nothing instead of the value -2.
    EXPECT_EQ(*holed->get_aux_map(0)->get_map(), (ASMDB_INDEX_MAP_WRAPPER::MAP{{0, 0}}));
  }
  // The twin is another group with its own muxes and codes.
  ASMDB_ARCH_GROUP_STD* global = m_builder->find_arch_group_std_hssi(die, GT(1912), -1, BT(218), false);
  ASMDB_ARCH_GROUP_STD* twin = m_builder->find_arch_group_std_hssi(die, GT(1912), -1, BT(218), true);
  ASSERT_NE(global, twin);
  EXPECT_NE(global->get_aux_mux(0), twin->get_aux_mux(0));
  // Writes an address and a code to the global group and then reads the twin, which must still
  // show -1 for the address and its old codes. A pair that shared a mux would pass the value
  // checks above and fail here.
  global->set_mux_bit_value(77, 0, 0, 0);
  global->set_aux_mux_bit_value(5, 0, 0);
  EXPECT_EQ(mux_values(twin->get_mux(0, 0)), std::vector<int>{-1});
  EXPECT_EQ(mux_values(twin->get_aux_mux(0)), (std::vector<int>{0, 1, -2}));
  ASMDB_ARCH_GROUP_STLMAP* stl_global = m_builder->find_arch_group_stlmap_hssi(die, GT(1914), -1, BT(220), false);
  ASMDB_ARCH_GROUP_STLMAP* stl_twin = m_builder->find_arch_group_stlmap_hssi(die, GT(1914), -1, BT(220), true);
  // Adds a setting that neither map had. It must not turn up in the twin, which shows that the two
  // groups do not share one map object.
  stl_global->set_aux_mux_bit_value(3, 12, 0);
  EXPECT_EQ(stl_twin->get_aux_map(0)->get_map()->count(12), 0u);
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(GlevorHssiTest, FindersAndDefaultsReportAMissingGroupOnTheErrorStreamOnly) {
  ASMDB_DIE* die = m_die.get();
  m_builder->build_arch_pair_dumb(die, GT(1213), 8, 4, false, -1, BT(218));
  m_builder->build_arch_pair_typical_encoded_mux(die, GT(1088), 2, 0, -1, BT(68), 5);
  // Two groups with one key: the first added is found.
  m_builder->build_arch_pair_dumb(die, GT(1213), 5, 0, true, -1, BT(218));
  ASMDB_ARCH_GROUP_DUMB* global = m_builder->find_arch_group_dumb_hssi(die, GT(1213), -1, BT(218), false);
  ASMDB_ARCH_GROUP_DUMB* twin = m_builder->find_arch_group_dumb_hssi(die, GT(1213), -1, BT(218), true);
  ASSERT_NE(global, nullptr);
  ASSERT_NE(twin, nullptr);
  // Count and flag tell the two groups of the same key apart: the first was built with 8 and
  // false, the second with 5 and true.
  EXPECT_EQ(global->get_count(), 8u);
  EXPECT_EQ(twin->get_count(), 4u);
  EXPECT_FALSE(global->get_flag());

  m_builder->set_default_for_pair(die, GT(1213), -1, BT(218), 0);
  // One call for the pair files one default in the global list and one in the local list, as both
  // groups exist.
  EXPECT_EQ(die->get_default_groups().size(), 1u);
  EXPECT_EQ(die->get_local_default_groups().size(), 1u);
  EXPECT_TRUE(report_texts().empty());

  // The address group has no twin: its default is the global one alone.
  testing::internal::CaptureStderr();
  m_builder->set_default_for_pair(die, GT(1088), -1, BT(68), 3);
  // No group of type 1999 was built, and the next call passes no die at all. Both are handled as a
  // group that is not found: a null result and a report, no crash.
  EXPECT_EQ(m_builder->find_arch_group_std_hssi(die, GT(1999), -1, BT(68), false), nullptr);
  EXPECT_EQ(m_builder->find_arch_group_stlmap_hssi(nullptr, GT(1088), -1, BT(68), false), nullptr);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(die->get_default_groups().size(), 2u);
  EXPECT_EQ(die->get_local_default_groups().size(), 1u);
  const std::string missing = "Missing Arch Group.  Arch Group Type : ";
  std::size_t lines = 0;
  // Each search starts one character after the last match, so the loop counts the messages and
  // ends when none is left. Three are expected: the missing twin of 1088, the type 1999 and the
  // null die.
  for (std::size_t at = err.find(missing); at != std::string::npos; at = err.find(missing, at + 1)) ++lines;
  EXPECT_EQ(lines, 3u) << err;
  EXPECT_NE(err.find(" Block Type : "), std::string::npos);
  EXPECT_EQ(reports_with_paths(), (std::vector<std::pair<std::string, std::string>>(3, {"found", CORE_PATH})));
  EXPECT_EQ(log().find("Missing"), std::string::npos);
}

TEST_F(GlevorHssiTest, OnlyTheWholeNameReservedIsPassedOverInSilence) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"RESERVED", true}, {"", false}, {"reserved", false}, {"RESERVED1", false}, {"XRESERVED", false}};
  // The comparison is exact and case-sensitive, so "RESERVED1" and an empty name go on to the
  // later rules.
  for (const auto& c : cases) EXPECT_EQ(m_builder->ignore_rba_h_cff_pcs_bit(c.first), c.second) << c.first;
}

// ---------------------------------------------------------------- "$TABLES" rows

TEST_F(GlevorHssiTest, TranslationRowsGoBothWaysAndTheLaterRowHolds) {
  // Three of the four rows bring a new CSR name and the third repeats CSR_A, which moves it from
  // RTX_A to RTX_C with one report. The fourth repeats RTX_B on the other side, which is not
  // reported. Both maps end with three entries, and the reverse map still holds RTX_A beside
  // RTX_C, both leading to CSR_A.
  std::vector<std::pair<std::string, std::string>> rows = {
      {"CSR_A", "RTX_A"}, {"CSR_B", "RTX_B"}, {"CSR_A", "RTX_C"}, {"CSR_D", "RTX_B"}};
  for (auto& row : rows) EXPECT_TRUE(m_builder->process_hssi_quad_dprio_translation_tables(row.first, row.second));
  EXPECT_EQ(reports_with_paths(), (std::vector<std::pair<std::string, std::string>>{
                                      {"iter == this->m_quad_dprio_translation_map.end()", CORE_PATH}}));
  EXPECT_EQ(m_builder->m_quad_dprio_translation_map.size(), 3u);
  EXPECT_EQ(m_builder->m_quad_dprio_translation_map.at("CSR_A"), "RTX_C");
  EXPECT_EQ(m_builder->m_quad_dprio_translation_map.at("CSR_D"), "RTX_B");
  EXPECT_EQ(m_builder->m_quad_dprio_reverse_translation_map.size(), 3u);
  EXPECT_EQ(m_builder->m_quad_dprio_reverse_translation_map.at("RTX_A"), "CSR_A");
  EXPECT_EQ(m_builder->m_quad_dprio_reverse_translation_map.at("RTX_B"), "CSR_D");
  EXPECT_EQ(m_builder->m_quad_dprio_reverse_translation_map.at("RTX_C"), "CSR_A");

  // The next file brings its own rows: a name it gives again is no repeat.
  m_builder->insert_hssi_rpi_table("AUX_RPI", "HSSI_AUXA0_RPI3");
  // Empties both translation maps and the RPI table together. Without this call between two files,
  // the first row given again below would raise the repeat report.
  m_builder->clear_rba_tables();
  EXPECT_TRUE(m_builder->m_quad_dprio_translation_map.empty());
  EXPECT_TRUE(m_builder->m_quad_dprio_reverse_translation_map.empty());
  EXPECT_TRUE(m_builder->m_rpi_table.empty());
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_TRUE(m_builder->process_hssi_quad_dprio_translation_tables(rows[0].first, rows[0].second));
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(GlevorHssiTest, RpiRowsAreFiledUnderTheirBlocksNumber) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"AUX_RPI", "HSSI_AUXA0_RPI3"},          // AUX: its icd index
      {"HIP_RPI", "HSSI_HIPH1_DL_CTRL"},       // hard IP icd 1: instance 1
      {"HIP_RPI", "HSSI_HIPH0_DL_CTRL"},       // hard IP icd 0: instance 0
      {"PCS_RPI", "HSSI_QUADQ1_PCS2_POLINV"},  // quad: its icd index
      {"PCS_RPI", "HSSI_QUADQ9_PCS2_POLINV"},  // no such quad: not filed
      {"AUX_RPI", "HSSI_AUXA0_RPI4"},          // a later row replaces the entry
  };
  // The key is the first name plus "_" and a block number taken from the second name:
  // HSSI_HIPH1_DL_CTRL holds H1, which gives HIP_RPI_1. The bits of one RPI name can thus lead to
  // different signals on different blocks.
  for (const auto& row : rows) m_builder->insert_hssi_rpi_table(row.first, row.second);
  const std::map<std::string, std::string> expected = {{"AUX_RPI_0", "HSSI_AUXA0_RPI4"},
                                                       {"HIP_RPI_1", "HSSI_HIPH1_DL_CTRL"},
                                                       {"HIP_RPI_0", "HSSI_HIPH0_DL_CTRL"},
                                                       {"PCS_RPI_1", "HSSI_QUADQ1_PCS2_POLINV"}};
  // Copied into an ordered map so that the comparison does not depend on the map type of the
  // member.
  const std::map<std::string, std::string> filed(m_builder->m_rpi_table.begin(), m_builder->m_rpi_table.end());
  EXPECT_EQ(filed, expected);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Unrecognized index found in the RBA: Q9"});
}

// ---------------------------------------------------------------- "H_CFF_PCS"

TEST_F(GlevorHssiTest, CsrNamesGiveTheirChannelByGlevorsRules) {
  struct CASE {
    // The name goes in as given and comes back as "cut", without what stood before "CSR_". A
    // result of false still leaves a channel behind, for instance 7 for CH7, so a caller must test
    // the result before using the channel.
    const char* name;
    const char* cut;
    int channel;
    bool ok;
    std::vector<std::string> reports;
  };
  const char* const quads = "Unexpected multiple quads are not supported in Glevor yet";
  const char* const central =
      "Unexpected CSR_CENTRL_IN bit - There are no central channels in Glevor - except for the PCS CMU";
  const char* const range = "(channel_index >= 0) && (channel_index < 4)";
  // The central names go by their trailing number in blocks of 320: up to 319 is accepted as
  // channel 0, 320 to 639 gives channel 1 and a report, and 640 gives 0 with the same report.
  // RESERVED400 falls in the middle block by the same rule and therefore gives 1.
  const std::vector<CASE> cases = {
      {"CSR_CHNL_IN_CH2_17", "CSR_CHNL_IN_CH2_17", 2, true, {}},
      {"CSR_CHNL_IN_RESERVED_CH3", "CSR_CHNL_IN_RESERVED_CH3", 3, true, {}},
      {"CSR_CHNL_IN_CH7_1", "CSR_CHNL_IN_CH7_1", 7, false, {range}},
      // The number is read whole: "CH03" is channel 3, "CH10" no channel 1.
      {"CSR_CHNL_IN_CH03_20", "CSR_CHNL_IN_CH03_20", 3, true, {}},
      {"CSR_CHNL_IN_CH10_20", "CSR_CHNL_IN_CH10_20", 10, false, {range}},
      {"CSR_CHNL_IN_RESERVED_CH31", "CSR_CHNL_IN_RESERVED_CH31", 31, false, {range}},
      // Past the name, or no digit there: the number of an empty text, 0.
      {"CSR_CHNL_IN_CH", "CSR_CHNL_IN_CH", 0, true, {}},
      {"CSR_CHNL_IN_CHX", "CSR_CHNL_IN_CHX", 0, true, {}},
      // Reserved without "_CH": by its trailing number.
      {"CSR_CHNL_IN_RESERVED400", "CSR_CHNL_IN_RESERVED400", 1, false, {central}},
      {"DQ_CSR_CHNL_IN_CH1_0", "CSR_CHNL_IN_CH1_0", 1, true, {quads}},
      {"UQ_CSR_CENTRL_IN_5", "CSR_CENTRL_IN_5", 0, true, {quads}},
      {"CSR_CENTRL_IN_319", "CSR_CENTRL_IN_319", 0, true, {}},
      // From 320 on: the central report, and a channel that is only the value to go on with.
      {"CSR_CENTRL_IN_320", "CSR_CENTRL_IN_320", 1, false, {central}},
      {"CSR_CENTRL_IN_639", "CSR_CENTRL_IN_639", 1, false, {central}},
      {"CSR_CENTRL_IN_640", "CSR_CENTRL_IN_640", 0, false, {central}},
      // No 16-to-23 rule for reserved central names.
      {"CSR_CENTRL_IN_RESERVED16", "CSR_CENTRL_IN_RESERVED16", 0, true, {}},
  };
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    std::string name = c.name;
    // Preset to a value no case expects, so a path that forgets to write the channel cannot pass
    // by chance.
    int channel = -5;
    EXPECT_EQ(fabgen3_hssi_csr_channel(name, channel, FABGEN3_GLEVOR_HSSI_BUILDER::csr_rules()), c.ok) << c.name;
    EXPECT_EQ(name, c.cut) << c.name;
    EXPECT_EQ(channel, c.channel) << c.name;
    EXPECT_EQ(report_texts(), c.reports) << c.name;
  }
}

TEST_F(GlevorHssiTest, PcsLinesAreDecidedByTheFirstRuleTheirNameMeets) {
  build_address_groups();
  // The RPI bits' rows name signals the interface passes over.
  m_builder->insert_hssi_rpi_table("PMA_RPI5", "HSSI_QUADQ0_EXTRA_A");
  m_builder->insert_hssi_rpi_table("PCS_RPI4", "HSSI_QUADQ0_EXTRA_B");
  // The three rows cover the outcomes of a translation: a name the handlers do not know, one from
  // the central names, and "RESERVED", which is dropped without a report.
  std::vector<std::pair<std::string, std::string>> rows = {
      {"CSR_CHNL_IN_CH2_5", "RTX_FOO"}, {"CSR_CENTRL_IN_320", "RCMU_BAR"}, {"CSR_CHNL_IN_CH1_0", "RESERVED"}};
  for (auto& row : rows) m_builder->process_hssi_quad_dprio_translation_tables(row.first, row.second);
  const char* const unknown = "ERROR: Found unknown CFF bit in HSSI H_CFF_PCS section: ";
  struct CASE {
    const char* name;
    const char* quad;
    std::vector<std::string> reports;
    std::vector<std::string> hits;  // positions holding the line's address
    bool default_bit;
  };
  // The order of the rules shows in the reports. CSR_CENTRL_IN_RESERVED700 raises no central
  // report because the reserved rule is met before the number is looked at. A prefix such as "DQ_"
  // adds a report but the line is still translated. PMA_RPI28 on the unknown Q9 is reported and
  // still becomes a default bit.
  const std::vector<CASE> cases = {
      // CSR names go through the translation to the handlers, which take none yet.
      {"CSR_CHNL_IN_CH2_5", "Q0", {std::string(unknown) + "RTX_FOO"}, {}, false},
      {"DQ_CSR_CHNL_IN_CH2_5",
       "Q0",
       {"Unexpected multiple quads are not supported in Glevor yet", std::string(unknown) + "RTX_FOO"},
       {},
       false},
      {"CSR_CENTRL_IN_320",
       "Q1",
       {"Unexpected CSR_CENTRL_IN bit - There are no central channels in Glevor - except for the PCS CMU",
        std::string(unknown) + "RCMU_BAR"},
       {},
       false},
      {"CSR_CHNL_IN_CH1_0", "Q0", {}, {}, false},  // translated to "RESERVED"
      {"CSR_CHNL_IN_CH3_9", "Q0", {}, {}, false},  // not in the table
      {"CSR_CHNL_IN_CH7_9", "Q0", {"(channel_index >= 0) && (channel_index < 4)"}, {}, false},
      // "RESERVED" outside a reserved channel word comes first.
      {"CSR_CENTRL_IN_RESERVED700", "Q0", {}, {}, false},
      {"RESERVED_DEV_ADDR3", "Q0", {}, {}, false},
      // Address bits: the bit of the quad's central unit.
      {"CMU_DEV_ADDR3", "Q1", {}, {"1088:-1:68@1/3"}, false},
      {"CMU_PORT_ADDR0", "Q0", {}, {"1089:-1:68@0/0"}, false},
      {"CMU_DEV_ADDR5", "Q0", {"setting < mux->get_size()"}, {}, false},
      {"CMU_DEV_ADDR2", "Q9", {"Unrecognized index found in the RBA: Q9"}, {}, false},
      // RPI bits: four PMA numbers are default bits, whichever quad the line names.
      {"PMA_RPI4", "Q0", {}, {}, true},
      {"PMA_RPI13", "Q1", {}, {}, true},
      {"PMA_RPI22", "Q0", {}, {}, true},
      {"PMA_RPI28", "Q9", {"Unrecognized index found in the RBA: Q9"}, {}, true},
      {"PMA_RPI5", "Q0", {}, {}, false},
      {"PCS_RPI4", "Q0", {}, {}, false},
      {"SOMETHING_ELSE", "Q0", {}, {}, false},
  };
  // The die is shared by the cases, so each gets an address of its own. A search for that address
  // then finds what this one line wrote, even with the bits of earlier cases still in place.
  int address = 100;
  for (const CASE& c : cases) {
    ++address;
    open("$CFF", hssi_cff_line("H_CFF_PCS", address, c.name, c.quad));
    const std::size_t defaults = m_die->get_default_bits().size();
    // False means that the section ended. The single line was taken even where it was reported, so
    // a bad line does not hold up the reader.
    EXPECT_FALSE(m_builder->read_rba_cff_pcs(*m_file, m_parser.get(), m_die.get())) << c.name;
    EXPECT_EQ(report_texts(), c.reports) << c.name;
    EXPECT_EQ(hssi_address_hits(m_die.get(), false, address), c.hits) << c.name;
    EXPECT_EQ(m_die->get_default_bits().size(), defaults + (c.default_bit ? 1 : 0)) << c.name;
    // back() is asked only when a bit was added; otherwise it would show the default bit of an
    // earlier case, or there might be none.
    if (c.default_bit) {
      EXPECT_EQ(m_die->get_default_bits().back(), address) << c.name;
    }
  }
}

// ---------------------------------------------------------------- "$CFF" chain

TEST_F(GlevorHssiTest, TheCffChainTakesItsRunsInOrderAndStopsAtAnyOtherLine) {
  m_builder->build_hssi_aux_groups(m_die.get());
  struct CASE {
    const char* what;
    std::string lines;
    bool more;
    std::string stopped_at;
    unsigned default_bits;
  };
  // The lines differ in what they leave behind: the PCS, AUX, IFRESERVED and IFCLK lines add one
  // default bit each, the HIP and PMA lines none. Counting default bits therefore tells how many
  // lines were really read.
  const std::string hip = hssi_cff_line("H_CFF_HIP", 1, "HSSI_PLD_WRPBCK", "H0");
  const std::string pcs = hssi_cff_line("H_CFF_PCS", 2, "PMA_RPI4", "Q0");
  const std::string pma = hssi_cff_line("H_CFF_PMA", 3, "Q0_TXVR0", "Q0");  // passed over
  const std::string aux = hssi_cff_line("H_CFF_PMA_AUX", 4, "RBG_LST0", "A0");
  const std::string ifreserved = "H_CFF_IFRESERVED 0 0 0 0 0 5 X\n";
  const std::string ifclk = "H_CFF_IFCLK 0 0 0 0 0 6 X Y\n";
  const std::string other = "H_CFF_OTHER 0 0 0 0 0 7 X\n";
  // The runs come in a fixed order and a run may be missing, but none is taken up again. The first
  // case counts 1 + 1 + 1 + 1 = 4; the second, with PCS and IFCLK doubled, 2 + 1 + 1 + 2 = 6. In
  // the third the PMA run has passed when a PCS line comes, so the reader stops there with 0 and
  // the AUX line behind it stays unread.
  const std::vector<CASE> cases = {
      {"every run, then another line", hip + pcs + pma + aux + ifreserved + ifclk + other, true, "H_CFF_OTHER", 4},
      {"every run to the section's end", hip + hip + pcs + pcs + pma + aux + ifreserved + ifclk + ifclk, false, "", 6},
      {"a PCS line after the PMA run", hip + pma + pcs + aux, true, "H_CFF_PCS", 0},
      {"an AUX line after the reserved ones", aux + ifreserved + aux, true, "H_CFF_PMA_AUX", 2},
      {"no line of the chain", other + pcs, true, "H_CFF_OTHER", 0},
      {"a 6G PCS line is none of them", hssi_cff_line("H_CFF_PCS_6G", 9, "PMA_RPI4", "Q0"), true, "H_CFF_PCS_6G", 0},
  };
  for (const CASE& c : cases) {
    // The expected default bits are totals for one case, so the die must not carry any from the
    // case before.
    DIE_PTR die(MEM_NEW("TEST", "tests/glevor_hssi_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    m_builder->build_hssi_aux_groups(die.get());
    open("$CFF", c.lines);
    // True means that a line is left, and its prefix stays in the parser for whoever reads next.
    // At the section's end there is no such line, which is why the prefix is compared only in the
    // other case.
    EXPECT_EQ(m_builder->read_rba_cff_hssi(*m_file, m_parser.get(), die.get()), c.more) << c.what;
    if (c.more) {
      EXPECT_EQ(m_parser->get_prefix(), c.stopped_at) << c.what;
    }
    EXPECT_EQ(die->get_default_bits().size(), c.default_bits) << c.what;
    EXPECT_TRUE(report_texts().empty()) << c.what << ": " << report_texts().front();
  }
  // The PCS reader alone holds on a line of another kind, having read nothing.
  open("$CFF", pma + pcs);
  // On entry the reader checks the prefix that open() has already taken. It must not read ahead
  // before that check, or the PMA line would be lost to the next reader.
  EXPECT_TRUE(m_builder->read_rba_cff_pcs(*m_file, m_parser.get(), m_die.get()));
  EXPECT_EQ(m_parser->get_prefix(), "H_CFF_PMA");
}

// ---------------------------------------------------------------- "$DPRIO"

TEST_F(GlevorHssiTest, QuadLinesOfTheTableGoToTheHandlersAndTheOthersPassInSilence) {
  // DPRIO lines carry the second name of a row, so they are looked up in the reverse direction.
  // RTX_FOO is found and RNOT_IN_TABLE is not, and the CSR name, being a first name, is not found
  // either.
  std::vector<std::pair<std::string, std::string>> rows = {{"CSR_CHNL_IN_CH0_1", "RTX_FOO"},
                                                           {"CSR_CHNL_IN_CH0_2", "RESERVED"}};
  for (auto& row : rows) m_builder->process_hssi_quad_dprio_translation_tables(row.first, row.second);
  // A CFF name of the table is no DPRIO name; a DPRIO name that no handler takes is
  // reported, unless it is "RESERVED".
  open("$DPRIO", dprio_line(10, 2, "RTX_FOO") + dprio_line(11, 1, "CSR_CHNL_IN_CH0_1") + dprio_line(12, 3, "RESERVED") +
                     dprio_line(13, 0, "RNOT_IN_TABLE") + dprio_line(14, 4000000000u, "RTX_FOO") +
                     "NOT_QUAD 15 0 RTX_FOO\n");
  EXPECT_TRUE(m_builder->read_rba_dprio_quad(*m_file, m_parser.get(), m_die.get()));
  EXPECT_EQ(m_parser->get_prefix(), "NOT_QUAD");
  // Two reports for six lines: the RTX_FOO lines with channels 2 and 4000000000. The second number
  // fits in 32 bits, so it is accepted as a number and the line reaches the handlers like the
  // first.
  EXPECT_EQ(report_texts(), std::vector<std::string>(2, "Found unknown CFF/DPRIO bit in HSSI QUAD section: RTX_FOO"));
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, CORE_PATH);

  // The section's end ends the reader.
  open("$DPRIO", dprio_line(20, 0, "RESERVED"));
  EXPECT_FALSE(m_builder->read_rba_dprio_quad(*m_file, m_parser.get(), m_die.get()));
  EXPECT_TRUE(report_texts().empty());
}

// ---------------------------------------------------------------- AUX block

TEST_F(GlevorHssiTest, AuxGroupsAreNineInTableOrderOnePerAuxBlock) {
  m_builder->build_hssi_aux_groups(m_die.get());
  EXPECT_TRUE(report_texts().empty());
  // Type 2472 stands second, so the order is that of the table and not ascending. The log below
  // names the groups in the same order, and a new row has to be added at the same position in both
  // lists.
  const std::vector<int> types = {1268, 2472, 1262, 1263, 1264, 1265, 1266, 1267, 1269};
  ASSERT_EQ(m_die->get_num_arch_groups(), types.size());
  std::string names;
  for (unsigned g = 0; g < types.size(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
    EXPECT_EQ(group->get_type(), types[g]);
    EXPECT_EQ(group->get_index(), -1);
    EXPECT_EQ(group->get_block_type(), 71);
    EXPECT_EQ(instances_of(group), 1u);
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      // Among the groups that are dumb ones, 1262 is the exception with a false flag. The groups
      // for the numbered bits R_BIT_TX and R_BIT_RX are addressed by instance and setting instead.
      EXPECT_EQ(dumb->get_flag(), types[g] != 1262);
    }
  }
  EXPECT_EQ(log(),
            "VH_AUX_ENABLE_BANDGAP\nVH_AUX_BYPASS_BANDGAP_VOLTAGE\nVH_AUX_USE_CONTINUOUS_CALIBRATION_MODE\n"
            "VH_AUX_ENABLE_RX_CALIBRATION_TEST_WRITE\nVH_AUX_ENABLE_TX_CALIBRATION_TEST_WRITE\n"
            "VH_AUX_SEND_RX_CALIBRATION_STATUS\nVH_AUX_RX_CALIBRATION_WRITE_TEST_VALUE\n"
            "VH_AUX_TX_CALIBRATION_WRITE_TEST_VALUE\nVH_AUX_ENABLE_RTEST\n");
}

TEST_F(GlevorHssiTest, AuxBitsGoWhereTheFirstKeyOfTheirNameSays) {
  m_builder->build_hssi_aux_groups(m_die.get());
  // The RPI bit's row names a signal the interface passes over.
  m_builder->insert_hssi_rpi_table("RPI_RTEST_NU", "HSSI_AUXA0_EXTRA");
  // The AUX interface group, as the interface build makes it: three settings in slot 0.
  ASMDB_ARCH_GROUP_STD* interface =
      MEM_NEW("TEST", "tests/glevor_hssi_test", ASMDB_ARCH_GROUP_STD, GT(1855), 1u, 1u, -1, BT(71));
  // Three settings, of which the cases below use 0 for WRPBCKSELIN and 1 for PMASELIN. The mux is
  // deleted here after it was added, while the group itself goes to the die and is not deleted by
  // the test.
  ASMDB_ENCODED_MUX* mux = MEM_NEW("TEST", "tests/glevor_hssi_test", ASMDB_ENCODED_MUX, 3u);
  interface->add_mux(mux, 0);
  mem_delete_object(mux);
  m_die->add_arch_group(interface);
  const char* const unknown = "Found unknown H_CFF_AUX bit in CFF section: ";
  struct CASE {
    const char* name;
    const char* index_text;
    // An entry reads type, index and block type, then the instance after "@" and, for a group with
    // settings, the setting after "/". R_BIT_TX4 on A0 gives "1267:-1:71@0/4".
    std::vector<std::string> hits;
    bool default_bit;
    std::vector<std::string> reports;
  };
  // The number at the end of a name has its own range: 0 to 4 for R_BIT, 0 to 3 for RBG_LST and 0
  // to 1 for IMPCTRL, and one past the end is reported and writes nothing. In the last two
  // families number 0 is a default bit and the higher numbers tried write nothing. RBG_BYPASS does
  // both, a group bit and a default bit, and on the unknown A7 the default bit alone remains.
  const std::vector<CASE> cases = {
      {"BG_PDB", "A0", {"1268:-1:71@0"}, false, {}},
      {"RBG_BYPASS", "A0", {"2472:-1:71@0"}, true, {}},
      {"RZTXWR", "A0", {"1264:-1:71@0"}, false, {}},
      {"RZRXWR", "A0", {"1263:-1:71@0"}, false, {}},
      {"RZCAL", "A0", {"1262:-1:71@0"}, false, {}},
      {"RZ50_SELECT", "A0", {"1265:-1:71@0"}, false, {}},
      {"RTEST", "A0", {"1269:-1:71@0"}, false, {}},
      {"R_BIT_TX4", "A0", {"1267:-1:71@0/4"}, false, {}},
      {"R_BIT_RX0", "A0", {"1266:-1:71@0/0"}, false, {}},
      {"R_BIT_TX5", "A0", {}, false, {"(cff_index >= 0) && (cff_index < 5)"}},
      {"WRPBCKSELIN", "A0", {"1855:-1:71@0/0"}, false, {}},
      {"PMASELIN", "A0", {"1855:-1:71@0/1"}, false, {}},
      {"RBG_LST0", "A0", {}, true, {}},
      {"RBG_LST3", "A0", {}, false, {}},
      {"RBG_LST4", "A0", {}, false, {"(cff_index >= 0) && (cff_index < 4)"}},
      {"R_TX_IMPCTRL0", "A0", {}, true, {}},
      {"R_RX_IMPCTRL1", "A0", {}, false, {}},
      {"R_RX_IMPCTRL2", "A0", {}, false, {"(cff_index >= 0) && (cff_index < 2)"}},
      // The RPI row comes first, whatever later key the name holds; its signal is passed over.
      {"RPI_RTEST_NU", "A0", {}, false, {}},
      {"RATB_EN", "A0", {}, false, {}},
      {"X_NU_Y", "A0", {}, false, {}},
      {"BOGUS", "A0", {}, false, {std::string(unknown) + "BOGUS"}},
      // An AUX block the coordinate map does not list: its default bit stands, no group bit.
      {"RBG_BYPASS", "A7", {}, true, {"Unrecognized index found in the RBA: A7"}},
      {"BG_PDB", "A7", {}, false, {"Unrecognized index found in the RBA: A7"}},
  };
  int address = 300;
  for (const CASE& c : cases) {
    ++address;
    open("$CFF", hssi_cff_line("H_CFF_PMA_AUX", address, c.name, c.index_text));
    // Taken before the read, since the die collects default bits over the cases and only the
    // difference belongs to this line.
    const std::size_t defaults = m_die->get_default_bits().size();
    EXPECT_FALSE(m_builder->read_rba_cff_aux(*m_file, m_parser.get(), m_die.get())) << c.name;
    EXPECT_EQ(hssi_address_hits(m_die.get(), false, address), c.hits) << c.name;
    EXPECT_EQ(m_die->get_default_bits().size(), defaults + (c.default_bit ? 1 : 0)) << c.name;
    EXPECT_EQ(report_texts(), c.reports) << c.name;
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      if (r.text.rfind("Unrecognized", 0) != 0) {
        // The index lookup that reports an unrecognized block is shared with the other readers and
        // does not report under the AUX path, so its text is left out of this check.
        EXPECT_EQ(r.path, AUX_PATH) << c.name;
      }
  }
  EXPECT_EQ(log().find("not found"), std::string::npos);
}

// ---------------------------------------------------------------- memory

TEST_F(GlevorHssiTest, TheBuilderGivesBackEverythingItHeld) {
  const std::size_t before = mem_get_live_count("FABGEN3");
  {
    // A second builder next to the one of the fixture, in a scope of its own, so that its
    // destructor has run before the live count is read again. The rows give its tables something
    // to release.
    FABGEN3_GLEVOR_HSSI_BUILDER builder(&m_device.basic_info, &m_device.die_info, m_device.dirt);
    std::string first = "CSR_A", second = "RTX_A";
    builder.process_hssi_quad_dprio_translation_tables(first, second);
    builder.insert_hssi_rpi_table("AUX_RPI", "HSSI_AUXA0_RPI3");
  }
  // Only the gid lists it handed to the information tree stay.
  const std::size_t kept = mem_get_live_count("FABGEN3") - before;
  // Eight is the number of gid lists the first test finds in the information tree, one per block
  // type. The tree belongs to the device, so the lists outlive the builder; a ninth list would
  // raise this number, and any other difference points to a table entry that was not released.
  EXPECT_EQ(kept, 8u);
}

}  // namespace
