// The GLEVOR PCIe hard IP on hand-built dies: its arch groups, and the "H_CFF_HIP" reader
// with its bit kinds, the address bits, the CSR_HIP_IN map, the wrap-back bit and the lines
// whose hard IP or group cannot be found.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "fabgen3_glevor_hssi.h"
#include "fabgen_device.h"
#include "hssi_test_rig.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

// The group and block types are written as plain numbers throughout, so these casts are the one
// place where a number becomes the enum that the library calls take.
constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_DIRT_TYPE DT(int t) { return static_cast<ASMDB_DIRT_TYPE>(t); }
const char* const PATH = "tests/glevor_hssi_hip_test";

using BUILDER = FABGEN3_GLEVOR_HSSI_BUILDER;
using POSITION = HSSI_POSITION;
using KEY = std::pair<int, int>;  // type, group index

// The die. Hard IP gid 500 (y 60) is instance 0 and gid 400 (y 20) instance 1, in the die
// information's order. Their index texts "H0" (icd 5) and "H1" (icd 6) end in the
// instance, not the icd index. "H9" (icd 8) is a second text of instance 0's place, "GHOST"
// a record with no hard IP at its place.
class GlevorHssiHipTest : public QUIET_HOST_TEST {
 protected:
  // Gives a test an empty device and die to start from. A test must still call make_die before
  // build or read, because only make_die creates the builder.
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device = std::make_unique<FABGEN_DEVICE>();
    fresh_die();
  }
  // Replaces only the die: the device and the builder stay. A loop over cases calls this and then
  // build(), so that addresses and default bits placed by one case cannot show up in the next.
  void fresh_die() { m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u)); }
  // The order of calls decides the instance number: the first hard IP added becomes instance 0 and
  // the second instance 1. The place (3, y, 7) has to equal the place in the coordinate record,
  // since that is what ties an index text to this gid. A failing ASSERT here leaves only this
  // helper, not the test that called it.
  void add_hip(unsigned gid, int y) {
    m_device->basic_info.add_element(static_cast<DEV_ELEMENT_ENUM>(695));
    ASSERT_TRUE(m_device->die_info.add_instance(static_cast<DEV_ELEMENT_ENUM>(695),
                                                DEV_STANDIN_DIE_INFO::INSTANCE{gid, 3, y, 7, {{0, 1}}, {}}));
  }
  // `hips` hard IPs (1 or 2) and their coordinate map; 0: none and no map.
  void make_die(int hips) {
    m_device = std::make_unique<FABGEN_DEVICE>();
    fresh_die();
    std::vector<HSSI_COORD_RECORD> records;
    if (hips >= 1) {
      add_hip(500, 60);
      records.push_back({5, "H0", 3, 60, 7});
      records.push_back({8, "H9", 3, 60, 7});
    }
    if (hips >= 2) {
      add_hip(400, 20);
      records.push_back({6, "H1", 3, 20, 7});
    }
    // No hard IP is ever added at y 33, so this text is found in the map but leads to no gid. With
    // no hard IPs the record goes unused, because the map is then not attached at all.
    records.push_back({19, "GHOST", 3, 33, 7});
    if (hips > 0) {
      ASMDB_DIRT_INNER* map = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(40));
      map->add_child(hssi_coord_map_block(PATH, "PCIE_HIP", records));
      m_device->dirt->add_child(map);
    }
    // The builder is given pointers into the device, so it is made last, once the instances and
    // the map are in place. Reports and captured text from the setup are dropped afterwards, which
    // lets a test compare the complete list of reports with what its own lines caused.
    m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  // The hard-IP groups, then the wrap-back interface group.
  void build() {
    // The count of groups is taken between the two steps, so a loop up to m_groups visits the
    // hard-IP groups and leaves out the wrap-back group 1373. That group gets one bit per hard IP,
    // which makes the number of hard IPs the limit for a wrap-back instance.
    m_builder->build_hssi_hip_groups(m_die.get());
    m_groups = m_die->get_num_arch_groups();
    m_die->add_arch_group(MEM_NEW("TEST", PATH, ASMDB_ARCH_GROUP_DUMB, GT(1373),
                                  static_cast<unsigned>(m_builder->m_gid_to_pcie_hip.size()), true, -1, BT(227)));
  }
  // The first value tells whether a line is still waiting when the reader returns, and the second
  // is the kind of that line. Reading is additive: several calls on one die gather their bits in
  // it.
  std::pair<bool, std::string> read(const std::string& lines) {
    return hssi_read_cff(*m_device, m_file, m_parser, lines,
                         [this](FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) {
                           return m_builder->read_rba_cff_hip(file, parser, m_die.get());
                         });
  }
  static std::string line(int address, const std::string& name, const std::string& index_text,
                          const char* kind = "H_CFF_HIP") {
    return hssi_cff_line(kind, address, name, index_text);
  }
  // Maps a position (type, group index, instance, bit) to the address it holds, with bit -1 for a
  // DUMB group. Default bits are not among the positions, so tests check them separately through
  // get_default_bits().
  std::map<POSITION, int> written() const { return hssi_written_positions(m_die.get()); }
  ASMDB_ARCH_GROUP_STD* std_at(int type, int index) const {
    return m_builder->find_arch_group_std_hssi(m_die.get(), GT(type), index, BT(227), false);
  }

  // Members are destroyed in reverse order of declaration, so the builder goes before the device
  // it points into. Keep the device declared ahead of it.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<ASMDB_DIE, OBJECT_DELETER> m_die;
  std::unique_ptr<BUILDER> m_builder;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
  unsigned m_groups = 0;
};

// The creation order: the types 1464 to 1595 in ascending order (1592 with indexes 0 to
// 74) but the mapped and indexed ones, then those.
std::vector<KEY> expected_order() {
  // Types left out of the ascending run because they come later in the order. The ranges 1577 to
  // 1582 and 1587 to 1590, skipped in the loop below, are different: those ten types are not built
  // at all.
  const std::set<int> later = {1463, 1465, 1474, 1481, 1484, 1498, 1502, 1515, 1520, 1558};
  std::vector<KEY> order;
  for (int t = 1464; t <= 1595; ++t) {
    if (later.count(t) != 0 || (t >= 1577 && t <= 1582) || (t >= 1587 && t <= 1590)) continue;
    if (t == 1592) {
      for (int i = 0; i <= 74; ++i) order.emplace_back(t, i);
    } else {
      order.emplace_back(t, -1);
    }
  }
  for (int t : {1465, 1481, 1484, 1520, 1558}) order.emplace_back(t, -1);
  // The second number of each pair is the last index, not a count: {1463, 6} stands for the seven
  // groups 0 to 6.
  for (const auto& family : std::vector<KEY>{{1463, 6}, {1474, 7}, {1498, 4}, {1502, 7}, {1515, 6}})
    for (int i = 0; i <= family.second; ++i) order.emplace_back(family.first, i);
  order.emplace_back(1596, 0);
  order.emplace_back(1596, 2);
  // The index is the outer loop, so the four types alternate: 1598, 1599, 1601 and 1600 for index
  // 0, then the same four for index 1. Type 1601 comes before 1600 in each round.
  for (int i = 0; i <= 5; ++i)
    for (int t : {1598, 1599, 1601, 1600}) order.emplace_back(t, i);
  return order;
}

// ---------------------------------------------------------------- groups

TEST_F(GlevorHssiHipTest, GroupCensusWithTwoHardIpsAndWithNone) {
  // Number of inputs of a mux by type. A type that is missing here is not checked for its width.
  const std::map<int, unsigned> widths = {{1470, 4},  {1477, 8}, {1478, 5},  {1480, 3},  {1488, 16}, {1491, 24},
                                          {1510, 2},  {1511, 6}, {1517, 13}, {1530, 11}, {1532, 29}, {1534, 29},
                                          {1557, 32}, {1559, 2}, {1565, 20}, {1572, 12}, {1583, 9},  {1591, 11},
                                          {1593, 5},  {1594, 5}, {1595, 8},  {1598, 2},  {1600, 28}, {1465, 4},
                                          {1481, 2},  {1484, 6}, {1520, 4},  {1558, 2}};
  // The codes held by the aux mux of each mapped group, in order. They need not be distinct: 1484
  // has 53 at positions 1, 2, 3 and 7. Each code fits the width given above, for example 54 in the
  // six inputs of 1484.
  const std::vector<std::pair<int, std::vector<int>>> codes = {{1465, {14, 15, 0, 1, 4, 5, 6, 7}},
                                                               {1481, {0, 1, 2}},
                                                               {1484, {9, 53, 53, 53, 54, 36, 37, 53}},
                                                               {1520, {0, 1, 2, 3, 6, 7, 14, 15}},
                                                               {1558, {0, 1, 3}}};
  // The set of groups and their order must not depend on the number of hard IPs. With none, the
  // same groups exist with zero instances.
  for (int hips : {2, 0}) {
    SCOPED_TRACE(hips);
    // The old builder is dropped first because make_die replaces the device it points into before
    // it creates the new builder.
    m_builder.reset();
    make_die(hips);
    m_builder->build_hssi_hip_groups(m_die.get());
    EXPECT_TRUE(log().empty()) << "no progress line";
    EXPECT_TRUE(report_texts().empty());
    EXPECT_EQ(m_die->get_num_local_arch_groups(), 0u);
    EXPECT_TRUE(m_die->get_default_groups().empty());
    EXPECT_TRUE(m_die->get_default_bits().empty());
    EXPECT_TRUE(m_die->get_block_infos().empty());
    // The total follows from expected_order: 112 single types and 75 indexes of 1592 in the
    // ascending run, 5 mapped groups, 35 in the indexed families, 2 of type 1596 and 6 * 4 = 24 in
    // the last rounds, which makes 253. The three kinds counted below add up to the same: 167 + 81
    // + 5.
    ASSERT_EQ(m_die->get_num_arch_groups(), 253u);

    std::vector<KEY> order;
    unsigned dumb = 0, encoded = 0, mapped = 0;
    for (unsigned g = 0; g < 253; ++g) {
      ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
      const int type = group->get_type();
      order.emplace_back(type, group->get_index());
      EXPECT_EQ(group->get_block_type(), BT(227));
      if (ASMDB_ARCH_GROUP_DUMB* d = group->cast_to_dumb()) {
        ++dumb;
        EXPECT_EQ(d->get_count(), static_cast<unsigned>(hips));
        // Among the DUMB groups, type 1466 alone is expected with its flag off.
        EXPECT_EQ(d->get_flag(), type != 1466) << type;
        continue;
      }
      ASMDB_ARCH_GROUP_STD* s = group->cast_to_std();
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->get_num_instances(), static_cast<unsigned>(hips));
      EXPECT_EQ(s->get_num_mux_slots(), 1u);
      // The mapped groups hold an aux mux; with no instance there is no mux to ask for its kind.
      (s->get_aux_mux(0) != nullptr ? mapped : encoded) += 1;
      if (hips == 0) continue;
      for (unsigned i = 0; i < 2; ++i) {
        const ASMDB_MUX_KIND kind = s->get_mux(i, 0)->get_kind();
        EXPECT_EQ(kind, s->get_aux_mux(0) != nullptr ? ASMDB_MUX_KIND_MAPPED_ENCODED : ASMDB_MUX_KIND_ENCODED) << type;
        const auto width = widths.find(type);
        if (width != widths.end()) {
          EXPECT_EQ(s->get_mux(i, 0)->get_size(), width->second) << type;
        }
      }
    }
    EXPECT_EQ(order, expected_order());
    EXPECT_EQ(dumb, 167u);
    EXPECT_EQ(encoded, 81u);
    EXPECT_EQ(mapped, 5u);

    for (const auto& c : codes) {
      ASMDB_ARCH_GROUP_STD* group = std_at(c.first, -1);
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(mux_values(group->get_aux_mux(0)), c.second) << c.first;
      if (hips == 0) continue;
      // The second instance is asked, not the first, to show that its mux points at the aux mux
      // owned by the group and not at a separate copy.
      const auto* mux = dynamic_cast<const ASMDB_MAPPED_ENCODED_MUX*>(group->get_mux(1, 0));
      ASSERT_NE(mux, nullptr);
      EXPECT_EQ(mux->get_aux_mux(), group->get_aux_mux(0)) << "the group's own copy reads the codes";
    }
    // Keys that are never built.
    for (const KEY& key : std::vector<KEY>{{1596, 1}, {1592, -1}, {1577, -1}, {1592, 75}})
      EXPECT_EQ(m_die->find_any_arch_group(GT(key.first), key.second, BT(227)), nullptr)
          << key.first << "/" << key.second;
  }
}

// ---------------------------------------------------------------- the whole map

TEST_F(GlevorHssiHipTest, EveryCsrIndexPlacesItsOneBitOnAOneHardIpDie) {
  make_die(1);
  build();
  std::string lines;
  // Each address is 10000 plus the CSR index, so the addresses are distinct and a failure message
  // shows directly which index went wrong.
  for (int k = 0; k <= 1306; ++k) lines += line(10000 + k, "CSR_HIP_IN" + std::to_string(k), "H0");
  const auto r = read(lines + line(1, "X", "Q0", "H_CFF_PCS"));
  EXPECT_TRUE(r.first);
  EXPECT_EQ(r.second, "H_CFF_PCS");
  EXPECT_EQ(report_texts(), std::vector<std::string>{});
  EXPECT_EQ(log(), "");

  // The default bits, in line order.
  std::vector<int> defaults;
  // There are 30 default bits. Together with the 933 group positions counted below, that leaves at
  // least 344 of the 1307 lines that place nothing, and these draw no report either.
  for (int k : {280,  353,  1136, 1141, 1142, 1148, 1152, 1157, 1158, 1164, 1189, 1190, 1196, 1198, 1205,
                1206, 1212, 1214, 1254, 1256, 1259, 1262, 1270, 1272, 1275, 1278, 1288, 1290, 1304, 1306})
    defaults.push_back(10000 + k);
  EXPECT_EQ(m_die->get_default_bits(), defaults);

  // Every DUMB bit and every STD input but those of the address groups holds one address.
  const std::map<POSITION, int> positions = written();
  std::set<int> addresses;
  unsigned dumb = 0, inputs = 0;
  for (unsigned g = 0; g < m_groups; ++g) {
    ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
    const int type = group->get_type(), index = group->get_index();
    // The three address groups are filled by the HIP_PORT_ADDR, HIP_DEV_ADDR and HIP_BASE_ADDR
    // names, none of which is read here, so they have to stay empty.
    if (type >= 1593 && type <= 1595) continue;
    if (group->cast_to_dumb() != nullptr) {
      ++dumb;
      EXPECT_EQ(positions.count(POSITION(type, index, 0, -1)), 1u) << type << "/" << index;
      continue;
    }
    const unsigned size = group->cast_to_std()->get_mux(0, 0)->get_size();
    for (unsigned b = 0; b < size; ++b) {
      ++inputs;
      EXPECT_EQ(positions.count(POSITION(type, index, 0, static_cast<int>(b))), 1u) << type << "/" << index << " " << b;
    }
  }
  for (const auto& p : positions) {
    // The insertion fails on a repeated address, which proves that no CSR index sets two
    // positions.
    EXPECT_TRUE(addresses.insert(p.second).second) << "address placed twice: " << p.second;
    EXPECT_FALSE(std::get<0>(p.first) >= 1593 && std::get<0>(p.first) <= 1595) << std::get<0>(p.first);
    EXPECT_NE(std::get<0>(p.first), 1373);
  }
  EXPECT_EQ(dumb, 167u);
  EXPECT_EQ(inputs, 766u);
  // The loop above found an address at each expected position. An equal total therefore means that
  // no address landed anywhere else.
  EXPECT_EQ(positions.size(), 766u + 167u);
  // The formula's blocks.
  EXPECT_EQ(positions.at(POSITION(1599, 3, 0, -1)), 10608);
  // The figures fit blocks of 32 CSR indexes that start at 512 + 32 * group index. Block 3 starts
  // at 608 with the bit of 1599, and 610 is the second input of 1598. Block 5 starts at 672, so
  // 1601 sits at 675 and the last of the 28 inputs of 1600 at 676 + 27 = 703.
  EXPECT_EQ(positions.at(POSITION(1598, 3, 0, 1)), 10610);
  EXPECT_EQ(positions.at(POSITION(1601, 5, 0, -1)), 10675);
  EXPECT_EQ(positions.at(POSITION(1600, 5, 0, 27)), 10703);
  EXPECT_EQ(positions.at(POSITION(1596, 0, 0, -1)), 11213);
  EXPECT_EQ(positions.at(POSITION(1596, 2, 0, -1)), 11197);
}

// The names with two words pin the order of the rules: the wrap-back word wins over HIP_PORT_ADDR,
// that over HIP_DEV_ADDR, and that over both HIP_BASE_ADDR and CSR_HIP_IN. Moving a rule in the
// reader changes which group such a line reaches.
TEST_F(GlevorHssiHipTest, BoundariesOfTheMapAndPrecedenceOfTheWords) {
  make_die(2);
  struct CASE {
    const char* name;
    int type, index, bit;  // bit -1: a DUMB bit; type 0: nothing; type 1: a default bit
  };
  // A RESERVED number counts from CSR index 1184: RESERVED29 is 1213 and reaches group 1596 index
  // 0, RESERVED48 is 1232 and reaches input 0 of 1484, and RESERVED122 is 1306, the last index of
  // the map. The largest 32-bit number is included because adding 1184 to it in 32 bits would wrap
  // round to 1183. Indexes in a gap or past the end place nothing and are not reported.
  const std::vector<CASE> cases = {
      {"CSR_HIP_IN0", 0, 0, 0},
      {"CSR_HIP_IN1", 1463, 0, -1},
      {"CSR_HIP_IN7", 1463, 6, -1},
      {"CSR_HIP_IN8", 0, 0, 0},
      {"CSR_HIP_IN9", 1464, -1, -1},
      {"CSR_HIP_IN16", 0, 0, 0},
      {"CSR_HIP_IN98", 1487, -1, -1},
      {"CSR_HIP_IN108", 1552, -1, 0},
      {"CSR_HIP_IN113", 1553, -1, 1},
      {"CSR_HIP_IN125", 1555, -1, 4},
      {"CSR_HIP_IN128", 1488, -1, 0},
      {"CSR_HIP_IN191", 1491, -1, 23},
      {"CSR_HIP_IN280", 1, 0, 0},
      {"CSR_HIP_IN344", 1523, -1, -1},
      {"CSR_HIP_IN345", 1522, -1, -1},
      {"CSR_HIP_IN511", 0, 0, 0},
      {"CSR_HIP_IN958", 1550, -1, -1},
      {"CSR_HIP_IN1130", 1592, 74, -1},
      {"CSR_HIP_IN1184", 0, 0, 0},
      {"CSR_HIP_IN1232", 1484, -1, 0},
      {"CSR_HIP_IN1306", 1, 0, 0},
      {"CSR_HIP_IN1307", 0, 0, 0},
      {"CSR_HIP_IN1685", 0, 0, 0},
      {"CSR_HIP_IN_RESERVED0", 0, 0, 0},
      {"CSR_HIP_IN_RESERVED13", 1596, 2, -1},
      {"CSR_HIP_IN_RESERVED29", 1596, 0, -1},
      {"CSR_HIP_IN_RESERVED48", 1484, -1, 0},
      {"CSR_HIP_IN_RESERVED53", 1484, -1, 5},
      {"CSR_HIP_IN_RESERVED122", 1, 0, 0},
      {"CSR_HIP_IN_RESERVED123", 0, 0, 0},
      {"CSR_HIP_IN_RESERVED4294967295", 0, 0, 0},
      {"HIP_PORT_ADDR4", 1594, -1, 4},
      {"HIP_DEV_ADDR0", 1593, -1, 0},
      {"HIP_BASE_ADDR7", 1595, -1, 7},
      {"HIP_BASE_ADDR", 1595, -1, 0},  // no number: bit 0
      // Two words: the earlier rule takes the line.
      {"CSR_HIP_IN_HIP_DEV_ADDR2", 1593, -1, 2},
      {"HIP_DEV_ADDR_HIP_PORT_ADDR3", 1594, -1, 3},
      {"HIP_BASE_ADDR_HIP_DEV_ADDR1", 1593, -1, 1},
      {"HIP_PORT_ADDR_HSSI_PLD_WRPBCK1", 1373, -1, -1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_die();
    build();
    // "H1": instance 1, icd index 6.
    read(line(777, c.name, "H1"));
    EXPECT_TRUE(report_texts().empty());
    std::map<POSITION, int> expected;
    // Types 0 and 1 leave the expected map empty, so a default bit that also reached a group would
    // fail the case.
    if (c.type > 1) expected[POSITION(c.type, c.index, 1, c.bit)] = 777;
    EXPECT_EQ(written(), expected);
    EXPECT_EQ(m_die->get_default_bits(), c.type == 1 ? std::vector<int>{777} : std::vector<int>{});
  }
}

TEST_F(GlevorHssiHipTest, EachLineGoesToTheInstanceItsIndexTextNames) {
  make_die(2);
  build();
  // "H9" shares the place of "H0", so address 4 lands on instance 0. "P0" appears in no coordinate
  // record and still draws no report, because a wrap-back line only uses the number at its end.
  read(line(1, "CSR_HIP_IN9", "H0") + line(2, "CSR_HIP_IN9", "H1") + line(3, "HIP_PORT_ADDR2", "H1") +
       line(4, "HIP_PORT_ADDR2", "H9") + line(5, "HSSI_PLD_WRPBCK_X1", "H1") + line(6, "HSSI_PLD_WRPBCK", "P0"));
  EXPECT_TRUE(report_texts().empty());
  // The wrap-back instance is the number ending the text, unresolved.
  EXPECT_EQ(written(), (std::map<POSITION, int>{{POSITION(1464, -1, 0, -1), 1},
                                                {POSITION(1464, -1, 1, -1), 2},
                                                {POSITION(1594, -1, 1, 2), 3},
                                                {POSITION(1594, -1, 0, 2), 4},
                                                {POSITION(1373, -1, 1, -1), 5},
                                                {POSITION(1373, -1, 0, -1), 6}}));
}

// ---------------------------------------------------------------- the reader

TEST_F(GlevorHssiHipTest, ChainProtocol) {
  make_die(2);
  build();
  // The reader stops at once on a line of another kind, even though one of its own follows. The
  // kind is compared as a whole word: H_CFF_HIP_LC merely begins with H_CFF_HIP and does not
  // match.
  auto r = read(line(1, "HIP_PORT_ADDR1", "H0", "H_CFF_HIP_LC") + line(2, "HIP_PORT_ADDR2", "H0"));
  EXPECT_TRUE(r.first);
  EXPECT_EQ(r.second, "H_CFF_HIP_LC") << "another kind's line is left alone";
  EXPECT_TRUE(written().empty());

  r = read(line(1, "HIP_PORT_ADDR1", "H0") + line(2, "HIP_DEV_ADDR3", "H0") + line(3, "HIP_PORT_ADDR2", "H0") +
           line(4, "X", "Q0", "H_CFF_PCS"));
  EXPECT_TRUE(r.first);
  EXPECT_EQ(r.second, "H_CFF_PCS") << "left on the fourth line";

  // The section ends right after this line, so nothing is left to hand on and the result is false,
  // yet the line itself is still placed. The expected map covers all three reads on the same die;
  // its address 1 comes from the second read, as the first placed nothing.
  r = read(line(5, "HIP_PORT_ADDR3", "H0") + "$DPRIO\n");
  EXPECT_FALSE(r.first) << "the section's last line";
  EXPECT_EQ(written(), (std::map<POSITION, int>{{POSITION(1594, -1, 0, 1), 1},
                                                {POSITION(1593, -1, 0, 3), 2},
                                                {POSITION(1594, -1, 0, 2), 3},
                                                {POSITION(1594, -1, 0, 3), 5}}));
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(GlevorHssiHipTest, NumbersOutsideTheirFieldAndUnknownNamesAreReportedAndPlaceNothing) {
  make_die(2);
  build();
  // Ports and devices take bits 0 to 4, base addresses 0 to 7, and the wrap-back instance must be
  // below the two hard IPs, so most of these numbers are the first one past the end. The huge ones
  // guard against narrowing: 4294967296 cut to 32 bits would be 0, a valid instance, and
  // 4294967295 taken as signed would be -1. "CSR_HIP" lacks the "_IN" that its rule looks for.
  read(line(1, "HIP_PORT_ADDR5", "H0") + line(2, "HIP_DEV_ADDR5", "H0") + line(3, "HIP_BASE_ADDR8", "H0") +
       line(4, "HIP_DEV_ADDR4294967295", "H0") + line(5, "HSSI_PLD_WRPBCK", "H2") +
       line(6, "HSSI_PLD_WRPBCK", "H4294967296") + line(7, "XCVR_MISC0", "H0") + line(8, "CSR_HIP", "H0") +
       line(9, "HIP_PORT_ADDR1", "H1"));
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"Unexpected HIP_PORT_ADDR index", "Unexpected HIP_DEV_ADDR index",
                                      "Unexpected HIP_BASE_ADDR index", "Unexpected HIP_DEV_ADDR index",
                                      "Unexpected HSSI_PLD_WRPBCK index", "Unexpected HSSI_PLD_WRPBCK index",
                                      "Found unknown H_CFF_HIP bit in CFF section: XCVR_MISC0",
                                      "Found unknown H_CFF_HIP bit in CFF section: CSR_HIP"}));
  EXPECT_EQ(written(), (std::map<POSITION, int>{{POSITION(1594, -1, 1, 1), 9}})) << "reading goes on";
}

TEST_F(GlevorHssiHipTest, LinesWhoseHardIpCannotBeFoundPlaceNoGroupBit) {
  make_die(2);
  const std::string unknown = "Unrecognized index found in the RBA: ";
  struct CASE {
    std::string name, text;
    std::vector<std::string> reports;
    std::vector<int> defaults;
  };
  // The index text is looked up before the name is judged, so even a line that only sets a default
  // bit reports an unknown text. CSR_HIP_IN_RESERVED5 is such a line, since 1184 + 5 = 1189 is one
  // of the default bits. "GHOST" draws two reports because its record is found and the search
  // fails only at the hard IP itself.
  const std::vector<CASE> cases = {
      // Icd index 0 is no hard IP's here, but would be on another die: nothing is placed.
      {"CSR_HIP_IN12", "NOWHERE", {unknown + "NOWHERE"}, {}},
      {"CSR_HIP_IN1", "NOWHERE", {unknown + "NOWHERE"}, {}},
      {"HIP_DEV_ADDR1", "NOWHERE", {unknown + "NOWHERE"}, {}},
      // The text is resolved first: an unknown one is reported with the number.
      {"HIP_DEV_ADDR7", "NOWHERE", {unknown + "NOWHERE", "Unexpected HIP_DEV_ADDR index"}, {}},
      // A default bit belongs to no hard IP.
      {"CSR_HIP_IN280", "NOWHERE", {unknown + "NOWHERE"}, {5}},
      {"CSR_HIP_IN_RESERVED5", "NOWHERE", {unknown + "NOWHERE"}, {5}},
      // A record with no hard IP at its place: the index scheme's sentinel.
      {"CSR_HIP_IN13", "GHOST", {"gid != DEV_ILLEGAL_GLOBAL_ID", "iter != gid_map->end()"}, {}},
      {"HIP_BASE_ADDR2", "GHOST", {"gid != DEV_ILLEGAL_GLOBAL_ID", "iter != gid_map->end()"}, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name + " " + c.text);
    fresh_die();
    build();
    read(line(5, c.name, c.text));
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(m_die->get_default_bits(), c.defaults);
  }
}

TEST_F(GlevorHssiHipTest, RpiBitsGoToTheHandlerUnderTheNumberEndingTheIndexText) {
  make_die(2);
  build();
  // A name the interface passes over, filed under hard IP 7: no index lookup, so the unknown
  // text reports nothing; the rule comes before "CSR_HIP_IN".
  m_builder->m_rpi_table["HIP_RPI_CSR_HIP_IN9_7"] = "X_NC_Y";
  // The table key is the name, an underscore and the number ending the index text, which gives
  // HIP_RPI_CSR_HIP_IN9_7 for this first line. If the CSR_HIP_IN rule ran first, the unknown text
  // would be reported and this test would fail.
  auto r =
      read(line(1, "HIP_RPI_CSR_HIP_IN9", "NOWHERE7") + line(2, "CSR_HIP_IN9", "H1") + line(9, "X", "Q0", "H_CFF_PCS"));
  EXPECT_TRUE(r.first);
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(log(), "");
  EXPECT_EQ(written(), (std::map<POSITION, int>{{POSITION(1464, -1, 1, -1), 2}})) << "the RPI line writes no group";
  // A key not in the table is traced, entered, and reading goes on.
  r = read(line(3, "HIP_RPI5", "H1") + line(4, "X", "Q0", "H_CFF_PCS"));
  EXPECT_TRUE(r.first);
  EXPECT_EQ(r.second, "H_CFF_PCS");
  // Only the beginning of the log is compared, so further output after the trace line is allowed.
  // The failed lookup also adds its key, so finding a key in the table later does not mean that
  // the interface knew it.
  EXPECT_EQ(log().rfind("*****not found:HIP_RPI5_1\n", 0), 0u) << log();
  EXPECT_EQ(m_builder->m_rpi_table.count("HIP_RPI5_1"), 1u);
}

TEST_F(GlevorHssiHipTest, MissingGroupsAreReportedByTheFinderAndAMissingWrapBackGroupSilently) {
  make_die(2);
  // build() is left out on purpose, so the die has no groups. The finder prints its message to
  // stderr, which is why it is captured here and not looked for in log(). Of the five lines, the
  // two CSR bits and the base address give one report each, while the wrap-back line and the
  // default bit give none.
  testing::internal::CaptureStderr();
  read(line(1, "CSR_HIP_IN1", "H0") + line(2, "CSR_HIP_IN12", "H0") + line(3, "HIP_BASE_ADDR0", "H0") +
       line(4, "HSSI_PLD_WRPBCK", "H0") + line(5, "CSR_HIP_IN280", "H0"));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"found", "found", "found"}));
  EXPECT_NE(err.find("Missing Arch Group."), std::string::npos);
  EXPECT_EQ(m_die->get_default_bits(), std::vector<int>{5}) << "a default bit needs no group";
}

}  // namespace
