// The SORVIK PCIe hard IP on hand-built dies: its arch groups, and the "H_CFF_HIP" reader
// with its bit kinds, the address bits, the CSR_HIP_IN map, the wrap-back and RPI bits of
// the quad's hard IP, and the lines whose block cannot be found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fabgen3_sorvik_hssi.h"
#include "fabgen_device.h"
#include "hip_csr_landing.h"
#include "hssi_test_rig.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

using hip_csr_landing::add_bars;
using hip_csr_landing::CSR_LANDING;
using hip_csr_landing::CSR_RUN;
using hip_csr_landing::expand_runs;
using hip_csr_landing::kNothing;
using hip_csr_landing::kRun;

// The tests write group, block and map-node types as plain numbers, and these three casts turn
// such a number into the enum the plug-in's interfaces take. The expected tables can then hold
// ints and be compared with the getters' results directly.
constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_DIRT_TYPE DT(int t) { return static_cast<ASMDB_DIRT_TYPE>(t); }
const char* const PATH = "tests/sorvik_hssi_hip_test";

using BUILDER = FABGEN3_SORVIK_HSSI_BUILDER;

using RECORD = HSSI_COORD_RECORD;

// Adds this file's PATH to the shared helper's arguments, so the map blocks built here carry the
// same path string as the objects this file creates through MEM_NEW.
ASMDB_DIRT_INNER* coord_map_block(const char* block_name, const std::vector<RECORD>& records) {
  return hssi_coord_map_block(PATH, block_name, records);
}

using POSITION = HSSI_POSITION;

// The die (x extent 40: x below 20 is the left half). Hard IP gid 500 at y 60 is instance
// 0, gid 400 at y 20 instance 1; by y, gid 400 is hard IP number 0 and 500 number 1.
// Quad "L0" (icd 3, y 10) is served by number 1 (instance 0), quad "L1" (icd 4, y 40) by
// number 0 (instance 1). The hard-IP texts are the quads' the other way round: "L0" is the
// hard IP at y 20 (instance 1), "L1" the one at y 60 (instance 0). "Q2" is a quad with no
// hard IP, "H9" a hard-IP text only, "GHOST" a hard-IP record with no hard IP at its place.
class SorvikHssiHipTest : public QUIET_HOST_TEST {
 protected:
  // Leaves the device without elements and without a builder. A test must call make_hips_only or
  // make_standard_die before it uses m_builder, because both end in make_builder, which hands the
  // builder pointers into this device.
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 40);
    m_device->basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(292));
    fresh_die();
  }
  // Replaces the die by one without arch groups and leaves the builder and its tables as they are.
  // m_groups still holds the old count afterwards, so call build() before using order() or looping
  // up to m_groups.
  void fresh_die() { m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u)); }
  // The map `more` is taken by value and its entry 0 is set to 1 here, overwriting whatever the
  // caller passed under that key. The ASSERT inside this void helper ends the helper only: after a
  // failed insertion the calling test runs on with the element missing.
  void add(int element, unsigned gid, int x, int y, int z, std::map<int, int> more = {}) {
    m_device->basic_info.add_element(static_cast<DEV_ELEMENT_ENUM>(element));
    more[0] = 1;
    ASSERT_TRUE(m_device->die_info.add_instance(static_cast<DEV_ELEMENT_ENUM>(element),
                                                DEV_STANDIN_DIE_INFO::INSTANCE{gid, x, y, z, more, {}}));
  }
  // Only `hips` hard IPs, no quad: for the group census.
  void make_hips_only(int hips) {
    // Spreads the hard IPs over distinct gids and heights, so that no two share a place: with
    // three, gids 300, 301 and 302 stand at y 0, 10 and 20.
    for (int i = 0; i < hips; ++i) add(695, 300u + static_cast<unsigned>(i), 3, 10 * i, 7);
    make_builder();
  }
  // The value under key 19 is the number, counted by y, of the hard IP that serves the quad. Quad
  // 1000 holds 1, the hard IP at y 60; quad 2000 holds 0, the one at y 20; quad 3000 has no such
  // entry and so stands for a quad without a hard IP. Swapping these values would undo the
  // crossing that lets the tests tell the two lookups apart.
  void make_standard_die() {
    add(397, 1000, 2, 10, 135, {{19, 1}});
    add(397, 2000, 2, 40, 135, {{19, 0}});
    add(397, 3000, 2, 70, 135);
    add(695, 500, 3, 60, 7);
    add(695, 400, 3, 20, 7);
    ASMDB_DIRT_INNER* map = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(40));
    map->add_child(coord_map_block("QUAD", {{3, "L0", 2, 10, 135}, {4, "L1", 2, 40, 135}, {7, "Q2", 2, 70, 135}}));
    // "H9" repeats the place of "L1" (3, 60, 7), so two texts lead to one hard IP. "GHOST" names y
    // 33, where no element was added, so its record is found but no gid can be.
    map->add_child(coord_map_block(
        "PCIE_HIP", {{6, "L0", 3, 20, 7}, {5, "L1", 3, 60, 7}, {8, "H9", 3, 60, 7}, {19, "GHOST", 3, 33, 7}}));
    m_device->dirt->add_child(map);
    make_builder();
  }
  // Clears the reports and the captured output after construction, so that anything the
  // constructor emits does not count in a test's exact comparison of report_texts() or log().
  // Elements and the coordinate map are put in place before this call.
  void make_builder() {
    m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  // The hard-IP groups and the wrap-back interface group.
  void build() {
    // Needs a builder and an empty die. The group of type 1373 is added by hand because
    // build_hssi_hip_groups does not make it, and it gets one bit per hard IP, the place where
    // wrap-back bits land.
    m_builder->build_hssi_hip_groups(m_die.get());
    m_die->add_arch_group(MEM_NEW("TEST", PATH, ASMDB_ARCH_GROUP_DUMB, GT(1373),
                                  static_cast<unsigned>(m_builder->m_gid_to_pcie_hip.size()), true, -1, BT(227)));
    // Being added last, the 1373 group sits at index count - 1, which is also the number of
    // hard-IP groups before it: 248 groups on the die give 247. Loops that run below m_groups
    // therefore skip it.
    m_groups = m_die->get_num_arch_groups() - 1;
  }
  // Reads "$CFF" lines with the hard-IP reader; its result and the prefix it stops at.
  std::pair<bool, std::string> read(const std::string& lines) {
    // The first part of the result is true when the reader stopped at a line of another kind,
    // whose prefix is then the second part, and false when the section ran out. The lambda adds
    // the current die to the reader's arguments, so a read fills whichever die fresh_die made
    // last.
    return hssi_read_cff(*m_device, m_file, m_parser, lines,
                         [this](FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) {
                           return m_builder->read_rba_cff_hip(file, parser, m_die.get());
                         });
  }
  // The kind defaults to the one this reader accepts; tests pass another kind to give the reader a
  // line at which it has to stop.
  static std::string line(int address, const std::string& name, const std::string& index_text,
                          const char* kind = "H_CFF_HIP") {
    return hssi_cff_line(kind, address, name, index_text);
  }

  // Every written position of the die's groups, with its address.
  std::map<POSITION, int> written() const { return hssi_written_positions(m_die.get()); }
  // Lists type and index of the hard-IP groups in creation order, without the hand-added 1373
  // group. It is empty until build() has set m_groups.
  std::vector<std::pair<int, int>> order() const {
    std::vector<std::pair<int, int>> out;
    for (unsigned g = 0; g < m_groups; ++g)
      out.emplace_back(m_die->get_arch_group(g)->get_type(), m_die->get_arch_group(g)->get_index());
    return out;
  }

  // Members are destroyed in reverse order of declaration, so the builder, which was given
  // pointers into the device, goes before the device. Keep the device declared ahead of it.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<ASMDB_DIE, OBJECT_DELETER> m_die;
  std::unique_ptr<BUILDER> m_builder;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
  // Number of hard-IP groups on the current die and, equally, the index of the 1373 group; set by
  // build() alone.
  unsigned m_groups = 0;
};

// ---------------------------------------------------------------- groups

TEST_F(SorvikHssiHipTest, GroupCensusWithThreeHardIpsAndWithNone) {
  // The types of 1463 to 1604 that are never made.
  const std::set<int> absent = {1485, 1486, 1487, 1550, 1553, 1555, 1577, 1578, 1579, 1580,
                                1581, 1582, 1587, 1588, 1589, 1590, 1596, 1597, 1602};
  // Number of indexes for each type that is made more than once. The sizes add up to 134; the 142
  // types from 1463 to 1604 less the 19 absent ones leave 123, of which 113 are made once with
  // index -1. Together that is 134 + 113 = 247, the count asserted below.
  const std::map<int, int> indexed = {{1592, 75}, {1463, 7}, {1474, 8}, {1498, 5}, {1502, 8},
                                      {1515, 7},  {1598, 6}, {1599, 6}, {1600, 6}, {1601, 6}};
  // The run with no hard IP shows that the set of groups does not depend on how many hard IPs the
  // device has; only the instance counts do.
  for (int hips : {3, 0}) {
    SCOPED_TRACE(hips);
    // The old builder was given pointers into the old device, so it is dropped before the device
    // is replaced, and the new one is made only once the new elements are in.
    m_builder.reset();
    m_device = std::make_unique<FABGEN_DEVICE>();
    fresh_die();
    make_hips_only(hips);
    // Calls the plug-in directly instead of build(), so the hand-added 1373 group does not enter
    // the census of 247.
    m_builder->build_hssi_hip_groups(m_die.get());
    EXPECT_TRUE(log().empty()) << "no progress line";
    EXPECT_TRUE(report_texts().empty());
    ASSERT_EQ(m_die->get_num_arch_groups(), 247u);
    EXPECT_EQ(m_die->get_num_local_arch_groups(), 0u);
    EXPECT_TRUE(m_die->get_local_default_groups().empty());
    EXPECT_TRUE(m_die->get_block_infos().empty());

    std::map<int, std::vector<int>> indexes;  // type -> indexes in creation order
    unsigned dumb = 0, encoded = 0, mapped = 0, std_groups = 0;
    for (unsigned g = 0; g < 247; ++g) {
      ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
      EXPECT_EQ(group->get_block_type(), BT(227));
      indexes[group->get_type()].push_back(group->get_index());
      if (ASMDB_ARCH_GROUP_DUMB* d = group->cast_to_dumb()) {
        ++dumb;
        EXPECT_EQ(d->get_count(), static_cast<unsigned>(hips));
        // Type 1466 is the one plain-bit group made with its flag false; the other 162 have it
        // true.
        EXPECT_EQ(d->get_flag(), group->get_type() != 1466) << group->get_type();
        continue;
      }
      ASMDB_ARCH_GROUP_STD* s = group->cast_to_std();
      ASSERT_NE(s, nullptr);
      ++std_groups;
      EXPECT_EQ(s->get_num_instances(), static_cast<unsigned>(hips));
      EXPECT_EQ(s->get_num_mux_slots(), 1u);
      // Without hard IPs the groups have no instances, so there is no mux to ask for its kind.
      if (hips == 0) continue;
      for (unsigned i = 0; i < 3; ++i) {
        const ASMDB_MUX_KIND kind = s->get_mux(i, 0)->get_kind();
        EXPECT_TRUE(kind == ASMDB_MUX_KIND_ENCODED || kind == ASMDB_MUX_KIND_MAPPED_ENCODED) << group->get_type();
        // Counts the group once, by its first instance, while the check above covers all three.
        // The two counters thus add up to the number of STD groups, 79 + 5 = 84.
        if (i == 0) (kind == ASMDB_MUX_KIND_ENCODED ? encoded : mapped) += 1;
      }
    }
    EXPECT_EQ(dumb, 163u);
    EXPECT_EQ(std_groups, 84u);
    // With no hard IP the loop above skipped the kinds, both counters are still 0 and the
    // comparison would fail.
    if (hips > 0) {
      EXPECT_EQ(std::make_pair(encoded, mapped), std::make_pair(79u, 5u));
    }

    // Every type of 1463 to 1604 but the absent ones, each with exactly its indexes.
    std::set<int> types;
    for (const auto& entry : indexes) types.insert(entry.first);
    std::set<int> expected_types;
    for (int t = 1463; t <= 1604; ++t)
      if (absent.count(t) == 0) expected_types.insert(t);
    EXPECT_EQ(types, expected_types);
    for (const auto& entry : indexes) {
      const auto family = indexed.find(entry.first);
      // A family of n gets the expected list 0 to n - 1, any other type the single entry -1. Type
      // 1498 must give {0, 1, 2, 3, 4} and type 1464 {-1}. Since the collected list keeps creation
      // order, this also fails when a family is made out of order or an index is made twice.
      std::vector<int> expected(family == indexed.end() ? 1 : family->second);
      for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i] = family == indexed.end() ? -1 : static_cast<int>(i);
      EXPECT_EQ(entry.second, expected) << entry.first;
    }

    // The eight defaults, setting 1, in order, each naming its own plain-bit group.
    std::vector<int> defaults;
    for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups()) {
      const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
      // The dereferences below rely on this stop: a default group of another class gives null from
      // the cast.
      ASSERT_NE(setting, nullptr);
      EXPECT_EQ(setting->get_setting(), 1);
      EXPECT_EQ(setting->get_group(), m_die->find_any_arch_group(setting->get_group()->get_type(), -1, BT(227)));
      EXPECT_NE(setting->get_group()->cast_to_dumb(), nullptr);
      defaults.push_back(setting->get_group()->get_type());
    }
    EXPECT_EQ(defaults, (std::vector<int>{1467, 1468, 1521, 1524, 1526, 1528, 1543, 1549}));
  }
}

TEST_F(SorvikHssiHipTest, GroupOrderWidthsAndCodes) {
  make_hips_only(2);
  build();
  const std::vector<std::pair<int, int>> o = order();
  // Gives the offset of a group in creation order, or o.size() when there is no such group. The
  // check that index 75 of type 1592 does not exist uses that second result.
  auto at = [&](int type, int index) { return std::find(o.begin(), o.end(), std::make_pair(type, index)) - o.begin(); };
  EXPECT_EQ(o.front(), std::make_pair(1464, -1));
  EXPECT_EQ(o.back(), std::make_pair(1604, -1));
  EXPECT_EQ(at(1603, -1) + 1, at(1604, -1));
  // The generated list ascends by type; 1592 sits between 1591 and 1593.
  for (std::size_t g = 1; g < 181; ++g) EXPECT_LE(o[g - 1].first, o[g].first) << g;
  EXPECT_EQ(at(1592, 0), at(1591, -1) + 1);
  EXPECT_EQ(at(1592, 74) + 1, at(1593, -1));
  EXPECT_EQ(at(1592, 75), static_cast<long>(o.size()));
  // Then the mapped groups, the indexed plain-bit families, and the four per index: each
  // place (type, first index, last index) right after the one before, in index order.
  const std::vector<std::tuple<int, int, int>> after = {{1595, -1, -1}, {1465, -1, -1}, {1481, -1, -1}, {1484, -1, -1},
                                                        {1520, -1, -1}, {1558, -1, -1}, {1463, 0, 6},   {1474, 0, 7},
                                                        {1498, 0, 4},   {1502, 0, 7},   {1515, 0, 6},   {1598, 0, 0}};
  // Entry 0 only anchors the chain: type 1595 is the last of the 181 ascending groups. Each later
  // entry must begin right behind the last index of the one before. The counts close at 181 + 5
  // mapped + 35 in the five plain-bit families + 24 per index + the final two = 247. The entry for
  // 1598 covers just its first group, because its six indexes are interleaved with three other
  // types in the next loop.
  for (std::size_t k = 1; k < after.size(); ++k) {
    const int type = std::get<0>(after[k]), first = std::get<1>(after[k]), last = std::get<2>(after[k]);
    const auto& before = after[k - 1];
    EXPECT_EQ(at(std::get<0>(before), std::get<2>(before)) + 1, at(type, first)) << type;
    for (int i = first + 1; i <= last; ++i) EXPECT_EQ(at(type, i), at(type, i - 1) + 1) << type << "/" << i;
  }
  // For each index the four groups stand together as 1598, 1599, 1601, 1600, so sorting these
  // groups by type would break the order.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(at(1599, i), at(1598, i) + 1);
    EXPECT_EQ(at(1601, i), at(1599, i) + 1) << "1601 before 1600";
    EXPECT_EQ(at(1600, i), at(1601, i) + 1);
  }
  EXPECT_EQ(at(1600, 5) + 1, at(1603, -1));

  auto std_at = [&](int type, int index) {
    return m_builder->find_arch_group_std_hssi(m_die.get(), GT(type), index, BT(227), false);
  };
  // The third number is the mux size in bits, and it has to agree with the run of CSR numbers that
  // fills the group: 1557 is 32 bits wide and takes numbers 704 to 735. For a mapped group it is
  // the width of the code, not the count of settings. 1465 has eight settings but 4 bits, as its
  // largest code is 15; 1484 needs 6 bits for code 54.
  for (const auto& c : std::vector<std::tuple<int, int, unsigned>>{{1557, -1, 32},
                                                                   {1600, 5, 28},
                                                                   {1532, -1, 29},
                                                                   {1491, -1, 24},
                                                                   {1565, -1, 20},
                                                                   {1517, -1, 13},
                                                                   {1583, -1, 9},
                                                                   {1511, -1, 6},
                                                                   {1593, -1, 5},
                                                                   {1594, -1, 5},
                                                                   {1595, -1, 8},
                                                                   {1598, 0, 2},
                                                                   {1465, -1, 4},
                                                                   {1484, -1, 6}}) {
    ASMDB_ARCH_GROUP_STD* group = std_at(std::get<0>(c), std::get<1>(c));
    ASSERT_NE(group, nullptr) << std::get<0>(c);
    EXPECT_EQ(group->get_mux(1, 0)->get_size(), std::get<2>(c)) << std::get<0>(c);
  }
  // Codes of the mapped groups, by setting; the mapped mux reads them from the aux mux.
  const std::vector<std::pair<int, std::vector<int>>> codes = {{1465, {14, 15, 0, 1, 4, 5, 6, 7}},
                                                               {1481, {0, 1, 2}},
                                                               {1484, {9, 53, 53, 53, 54, 36, 37, 53}},
                                                               {1520, {0, 1, 2, 3, 6, 7, 14, 15}},
                                                               {1558, {0, 1, 3}}};
  // The mux is taken from instance 1 and its aux mux compared by pointer, so the instance must
  // refer to the group's own code table and not to a copy with equal values.
  for (const auto& c : codes) {
    ASMDB_ARCH_GROUP_STD* group = std_at(c.first, -1);
    EXPECT_EQ(mux_values(group->get_aux_mux(0)), c.second) << c.first;
    const auto* mapped = dynamic_cast<const ASMDB_MAPPED_ENCODED_MUX*>(group->get_mux(1, 0));
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(mapped->get_aux_mux(), group->get_aux_mux(0)) << c.first;
  }
  // A plainly encoded group such as 1557 has no code table at all.
  EXPECT_EQ(std_at(1557, -1)->get_aux_mux(0), nullptr);
}

// ---------------------------------------------------------------- the whole map

TEST_F(SorvikHssiHipTest, EveryBitOfTwoHardIpsIsPlacedOnceByItsOwnLines) {
  make_standard_die();
  build();
  // Collects all lines of both hard IPs for one read. One hard IP contributes 1632 + 54 + 5 + 5 +
  // 8 = 1704 lines, so the two together use 3408 addresses, from 100 to 3507.
  std::string lines;
  std::map<int, unsigned> hip_of_address;  // each line has an address of its own
  // "L1" names hard IP instance 0, "L0" instance 1.
  for (const char* text : {"L1", "L0"}) {
    const unsigned hip = std::string(text) == "L1" ? 0 : 1;
    auto add_line = [&](const std::string& name) {
      // The map gains one entry per line, so its size serves as the running number that keeps the
      // addresses distinct.
      const int address = 100 + static_cast<int>(hip_of_address.size());
      hip_of_address[address] = hip;
      lines += line(address, name, text);
    };
    // Stops at 1631 because the reserved names cover the rest of the map: reserved number n is CSR
    // number 1632 + n. Going on to 1685 here would write those bits a second time from other
    // addresses.
    for (int n = 0; n <= 1631; ++n) add_line("CSR_HIP_IN" + std::to_string(n));
    for (int n = 0; n <= 53; ++n) add_line("CSR_HIP_IN_RESERVED" + std::to_string(n));
    for (int n = 0; n <= 4; ++n) add_line("HIP_PORT_ADDR" + std::to_string(n));
    for (int n = 0; n <= 4; ++n) add_line("HIP_DEV_ADDR" + std::to_string(n));
    for (int n = 0; n <= 7; ++n) add_line("HIP_BASE_ADDR" + std::to_string(n));
  }
  // The closing line of another kind makes the reader return true with that prefix, which proves
  // that it went through all the lines before it.
  const auto r = read(lines + line(1, "X", "Y", "H_CFF_HIP_LC"));
  EXPECT_TRUE(r.first);
  EXPECT_EQ(r.second, "H_CFF_HIP_LC");
  EXPECT_EQ(report_texts(), std::vector<std::string>{});

  const std::map<POSITION, int> positions = written();
  // Shared between the group positions and the default bits, so an address that landed in both
  // would fail the insertion as well.
  std::set<int> used;
  for (const auto& p : positions) {
    EXPECT_TRUE(used.insert(p.second).second) << "address placed twice: " << p.second;
    EXPECT_EQ(hip_of_address.at(p.second), std::get<2>(p.first)) << "on its own hard IP's instance";
    EXPECT_NE(std::get<0>(p.first), 1373);
  }
  int defaults = 0;
  for (int a : m_die->get_default_bits()) {
    ++defaults;
    EXPECT_TRUE(used.insert(a).second) << a;
  }
  EXPECT_EQ(defaults, 2 * 18);
  // Lines whose address turned up nowhere. One hard IP's 1704 lines split into 938 group bits, 18
  // default bits and 748 numbers that place nothing.
  EXPECT_EQ(static_cast<int>(hip_of_address.size() - used.size()), 2 * 748) << "the empty indexes";

  // Every DUMB instance and every STD bit of the 247 groups is set.
  unsigned bits = 0;
  // Goes from the groups back to the map, the opposite direction to the loop above: a group bit
  // that no line reaches shows up here. The size is read from instance 0 and summed once per
  // group, so `bits` is the total of one hard IP.
  for (unsigned g = 0; g < m_groups; ++g) {
    ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
    const int type = group->get_type(), index = group->get_index();
    const unsigned size = group->cast_to_dumb() != nullptr ? 1 : group->cast_to_std()->get_mux(0, 0)->get_size();
    bits += size;
    for (unsigned i = 0; i < 2; ++i) {
      if (group->cast_to_dumb() != nullptr) {
        EXPECT_EQ(positions.count(POSITION(type, index, i, -1)), 1u) << type << "/" << index;
        continue;
      }
      for (unsigned b = 0; b < size; ++b)
        EXPECT_EQ(positions.count(POSITION(type, index, i, static_cast<int>(b))), 1u)
            << type << "/" << index << " " << b;
    }
  }
  EXPECT_EQ(positions.size(), 2u * bits);
  // The 1686 CSR numbers less 748 empty and 18 default ones leave 920 group bits. The last 18 are
  // the address bits, 5 for the port, 5 for the device and 8 for the base, which gives 938.
  EXPECT_EQ(bits, 1686u - 748u - 18u + 18u) << "the map's group entries and the address bits";
}

TEST_F(SorvikHssiHipTest, SpotChecksOfTheMap) {
  make_standard_die();
  struct CASE {
    const char* name;
    int type, index, bit;  // bit -1: a DUMB bit; type 0: nothing; type 1: a default bit
  };
  // Mostly the ends of runs and the numbers around gaps, where an offset error shows first.
  // Numbers 344 and 345 go to types 1523 and 1522, against the order of the types. Numbers 1680
  // and reserved 48 reach the same bit, since 1632 + 48 = 1680. Names that place nothing,
  // including numbers past the map, must do so without a report.
  const std::vector<CASE> cases = {
      {"CSR_HIP_IN0", 0, 0, 0},
      {"CSR_HIP_IN1", 1463, 0, -1},
      {"CSR_HIP_IN8", 0, 0, 0},
      {"CSR_HIP_IN12", 1465, -1, 0},
      {"CSR_HIP_IN15", 1465, -1, 3},
      {"CSR_HIP_IN96", 0, 0, 0},
      {"CSR_HIP_IN280", 1, 0, 0},
      {"CSR_HIP_IN344", 1523, -1, -1},
      {"CSR_HIP_IN345", 1522, -1, -1},
      {"CSR_HIP_IN390", 1534, -1, 28},
      {"CSR_HIP_IN512", 1599, 0, -1},
      {"CSR_HIP_IN515", 1601, 0, -1},
      {"CSR_HIP_IN545", 1598, 1, 0},
      {"CSR_HIP_IN703", 1600, 5, 27},
      {"CSR_HIP_IN735", 1557, -1, 31},
      {"CSR_HIP_IN1406", 0, 0, 0},
      {"CSR_HIP_IN1443", 1586, -1, 8},
      {"CSR_HIP_IN1578", 1592, 74, -1},
      {"CSR_HIP_IN1579", 0, 0, 0},
      {"CSR_HIP_IN1584", 1603, -1, -1},
      {"CSR_HIP_IN1600", 1604, -1, -1},
      {"CSR_HIP_IN1612", 1, 0, 0},
      {"CSR_HIP_IN1680", 1484, -1, 0},
      {"CSR_HIP_IN1686", 0, 0, 0},
      {"CSR_HIP_IN_RESERVED0", 0, 0, 0},
      {"CSR_HIP_IN_RESERVED1", 1, 0, 0},
      {"CSR_HIP_IN_RESERVED48", 1484, -1, 0},
      {"CSR_HIP_IN_RESERVED53", 1484, -1, 5},
      {"CSR_HIP_IN_RESERVED54", 0, 0, 0},
      {"CSR_HIP_IN_RESERVED4294967295", 0, 0, 0},
      {"HIP_PORT_ADDR4", 1594, -1, 4},
      {"HIP_DEV_ADDR0", 1593, -1, 0},
      {"HIP_BASE_ADDR7", 1595, -1, 7},
      {"HIP_BASE_ADDR", 1595, -1, 0},  // no number: bit 0
      {"X_NU_RHIP_Y", 0, 0, 0},
      // The address words come before "CSR_HIP_IN", and a wrap-back name with "NU" goes on.
      {"CSR_HIP_IN_HIP_DEV_ADDR2", 1593, -1, 2},
      {"HIP_WRPBCK_NU_HIP_PORT_ADDR1", 1594, -1, 1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // A new die for each name, so that the comparison with written() sees this one line and
    // nothing left over from earlier cases.
    fresh_die();
    build();
    read(line(777, c.name, "L0"));
    EXPECT_TRUE(report_texts().empty());
    std::map<POSITION, int> expected;
    // Instance 1, because the text "L0" names the hard IP at y 20. Types 0 and 1 are markers of
    // this table and leave the expected map empty.
    if (c.type > 1) expected[POSITION(c.type, c.index, 1, c.bit)] = 777;
    EXPECT_EQ(written(), expected);
    EXPECT_EQ(m_die->get_default_bits(), c.type == 1 ? std::vector<int>{777} : std::vector<int>{});
  }
}

// Where each CSR number lands, transcribed run by run: a dumb or std bit of a group at its
// index and position, a default bit of the die, or nothing.
std::vector<CSR_LANDING> csr_landings() {
  // clang-format off
  const CSR_RUN runs[] = {
    {1, 7, 'D', 1463, kRun, 0},
    {9, 9, 'D', 1464, -1, 0},
    {12, 15, 'S', 1465, -1, kRun},
    {23, 23, 'D', 1466, -1, 0},
    {24, 24, 'D', 1467, -1, 0},
    {26, 26, 'D', 1468, -1, 0},
    {27, 27, 'D', 1469, -1, 0},
    {28, 31, 'S', 1470, -1, kRun},
    {32, 32, 'D', 1471, -1, 0},
    {33, 33, 'D', 1472, -1, 0},
    {34, 34, 'D', 1473, -1, 0},
    {35, 42, 'D', 1474, kRun, 0},
    {43, 43, 'D', 1475, -1, 0},
    {48, 48, 'D', 1476, -1, 0},
    {64, 71, 'S', 1477, -1, kRun},
    {75, 79, 'S', 1478, -1, kRun},
    {80, 80, 'D', 1479, -1, 0},
    {81, 83, 'S', 1480, -1, kRun},
    {84, 85, 'S', 1481, -1, kRun},
    {86, 86, 'D', 1482, -1, 0},
    {87, 87, 'D', 1483, -1, 0},
    {108, 111, 'S', 1552, -1, kRun},
    {116, 120, 'S', 1554, -1, kRun},
    {126, 126, 'D', 1556, -1, 0},
    {128, 143, 'S', 1488, -1, kRun},
    {144, 159, 'S', 1489, -1, kRun},
    {160, 167, 'S', 1490, -1, kRun},
    {168, 191, 'S', 1491, -1, kRun},
    {192, 207, 'S', 1492, -1, kRun},
    {208, 223, 'S', 1493, -1, kRun},
    {224, 224, 'D', 1494, -1, 0},
    {230, 232, 'S', 1495, -1, kRun},
    {233, 233, 'D', 1496, -1, 0},
    {234, 234, 'D', 1497, -1, 0},
    {235, 239, 'D', 1498, kRun, 0},
    {240, 240, 'D', 1499, -1, 0},
    {241, 243, 'S', 1500, -1, kRun},
    {244, 247, 'S', 1501, -1, kRun},
    {248, 255, 'D', 1502, kRun, 0},
    {256, 258, 'S', 1503, -1, kRun},
    {259, 259, 'D', 1504, -1, 0},
    {260, 260, 'D', 1505, -1, 0},
    {261, 261, 'D', 1506, -1, 0},
    {262, 264, 'S', 1507, -1, kRun},
    {265, 267, 'S', 1508, -1, kRun},
    {268, 270, 'S', 1509, -1, kRun},
    {272, 273, 'S', 1510, -1, kRun},
    {274, 279, 'S', 1511, -1, kRun},
    {280, 280, 'R', 0, 0, 0},
    {281, 281, 'D', 1512, -1, 0},
    {282, 284, 'S', 1513, -1, kRun},
    {285, 287, 'S', 1514, -1, kRun},
    {288, 294, 'D', 1515, kRun, 0},
    {298, 305, 'S', 1516, -1, kRun},
    {307, 319, 'S', 1517, -1, kRun},
    {320, 327, 'S', 1518, -1, kRun},
    {328, 335, 'S', 1519, -1, kRun},
    {336, 339, 'S', 1520, -1, kRun},
    {340, 340, 'D', 1521, -1, 0},
    {344, 344, 'D', 1523, -1, 0},
    {345, 345, 'D', 1522, -1, 0},
    {346, 346, 'D', 1524, -1, 0},
    {347, 349, 'S', 1525, -1, kRun},
    {350, 350, 'D', 1526, -1, 0},
    {351, 351, 'D', 1527, -1, 0},
    {352, 352, 'D', 1528, -1, 0},
    {353, 353, 'R', 0, 0, 0},
    {358, 358, 'D', 1529, -1, 0},
    {359, 361, 'S', 1533, -1, kRun},
    {362, 390, 'S', 1534, -1, kRun},
    {391, 393, 'S', 1531, -1, kRun},
    {394, 422, 'S', 1532, -1, kRun},
    {423, 433, 'S', 1530, -1, kRun},
    {434, 434, 'D', 1535, -1, 0},
    {435, 435, 'D', 1536, -1, 0},
    {436, 451, 'S', 1537, -1, kRun},
    {452, 467, 'S', 1538, -1, kRun},
    {468, 471, 'S', 1539, -1, kRun},
    {472, 479, 'S', 1540, -1, kRun},
    {480, 487, 'S', 1541, -1, kRun},
    {488, 488, 'D', 1542, -1, 0},
    {490, 490, 'D', 1543, -1, 0},
    {493, 495, 'S', 1544, -1, kRun},
    {496, 498, 'S', 1545, -1, kRun},
    {499, 499, 'D', 1546, -1, 0},
    {500, 500, 'D', 1547, -1, 0},
    {704, 735, 'S', 1557, -1, kRun},
    {736, 737, 'S', 1558, -1, kRun},
    {738, 739, 'S', 1559, -1, kRun},
    {788, 791, 'S', 1560, -1, kRun},
    {792, 795, 'S', 1561, -1, kRun},
    {796, 803, 'S', 1562, -1, kRun},
    {805, 808, 'S', 1563, -1, kRun},
    {809, 816, 'S', 1564, -1, kRun},
    {817, 836, 'S', 1565, -1, kRun},
    {837, 847, 'S', 1566, -1, kRun},
    {848, 858, 'S', 1567, -1, kRun},
    {859, 863, 'S', 1568, -1, kRun},
    {864, 868, 'S', 1569, -1, kRun},
    {872, 879, 'S', 1570, -1, kRun},
    {880, 887, 'S', 1571, -1, kRun},
    {888, 899, 'S', 1572, -1, kRun},
    {900, 907, 'S', 1573, -1, kRun},
    {908, 915, 'S', 1574, -1, kRun},
    {916, 923, 'S', 1575, -1, kRun},
    {924, 935, 'S', 1576, -1, kRun},
    {1392, 1402, 'S', 1591, -1, kRun},
    {1404, 1404, 'D', 1548, -1, 0},
    {1405, 1405, 'D', 1549, -1, 0},
    {1407, 1407, 'D', 1551, -1, 0},
    {1408, 1416, 'S', 1583, -1, kRun},
    {1417, 1425, 'S', 1584, -1, kRun},
    {1426, 1434, 'S', 1585, -1, kRun},
    {1435, 1443, 'S', 1586, -1, kRun},
    {1504, 1578, 'D', 1592, kRun, 0},
    {1584, 1584, 'D', 1603, -1, 0},
    {1587, 1587, 'R', 0, 0, 0},
    {1589, 1589, 'R', 0, 0, 0},
    {1593, 1593, 'R', 0, 0, 0},
    {1596, 1596, 'R', 0, 0, 0},
    {1600, 1600, 'D', 1604, -1, 0},
    {1603, 1603, 'R', 0, 0, 0},
    {1605, 1605, 'R', 0, 0, 0},
    {1609, 1609, 'R', 0, 0, 0},
    {1612, 1612, 'R', 0, 0, 0},
    {1633, 1633, 'R', 0, 0, 0},
    {1635, 1635, 'R', 0, 0, 0},
    {1639, 1639, 'R', 0, 0, 0},
    {1641, 1641, 'R', 0, 0, 0},
    {1649, 1649, 'R', 0, 0, 0},
    {1651, 1651, 'R', 0, 0, 0},
    {1655, 1655, 'R', 0, 0, 0},
    {1657, 1657, 'R', 0, 0, 0},
    {1680, 1685, 'S', 1484, -1, kRun},
  };
  // clang-format on
  std::vector<CSR_LANDING> out = expand_runs(runs, 1686);
  // The runs above have no entry from 501 to 703. The spot checks show six blocks of 32 from 512
  // on: one bit of 1599, two of 1598, one of 1601 and 28 of 1600. So 545 = 512 + 32 + 1 is bit 0
  // of 1598 at index 1, and 703 = 512 + 5 * 32 + 31 is bit 27 of 1600 at index 5.
  add_bars(out);
  return out;
}

// Every "CSR_HIP_IN" number 0 to 1686 read once on one die, each at its own address, on
// hard IP "L0" (instance 1); then the reserved numbers 0 to 54 on another. The reserved
// number n is 1632 + n; 54 is past the map.
TEST_F(SorvikHssiHipTest, EveryCsrNumberLandsOnItsGroup) {
  make_standard_die();
  const std::vector<CSR_LANDING> expected = csr_landings();
  const CSR_LANDING nothing = kNothing;
  // What the die holds at address base + n after the lines were read.
  auto landings = [&](int base, int count) {
    std::vector<CSR_LANDING> out(count, nothing);
    for (const auto& [position, address] : written()) {
      const auto [type, index, instance, bit] = position;
      EXPECT_EQ(instance, 1u) << type << ":" << index << " on the line's hard IP";
      EXPECT_TRUE(address >= base && address < base + count) << address;
      // The check above records a stray address without stopping the test, so this skip is what
      // keeps the index into `out` in range.
      if (address < base || address >= base + count) continue;
      CSR_LANDING& l = out[address - base];
      EXPECT_EQ(l.kind, 0) << address - base << " placed twice";
      // Brings a position into the notation of the run table: a plain bit, marked by -1 in the
      // position, becomes 'D' with bit 0, and a mux bit becomes 'S' with its own bit number.
      l = {bit < 0 ? 'D' : 'S', type, index, bit < 0 ? 0 : bit};
    }
    // Default bits hang on the die and carry no group or instance, so only their address can be
    // checked. They too must not claim a number that a group bit already took.
    for (int address : m_die->get_default_bits()) {
      const int n = address - base;
      EXPECT_TRUE(n >= 0 && n < count) << address;
      if (n < 0 || n >= count) continue;
      EXPECT_EQ(out[n].kind, 0) << n << " placed twice";
      out[n] = {'R', 0, 0, 0};
    }
    return out;
  };
  // Builds the groups anew before reading, because the reader looks them up on the die. The base
  // is far above the highest number, so a bare CSR number taken for an address would fall outside
  // the range checked in landings().
  auto read_all = [&](const char* word, int last, int base) {
    fresh_die();
    build();
    std::string lines;
    for (int n = 0; n <= last; ++n) lines += line(base + n, word + std::to_string(n), "L0");
    read(lines);
    EXPECT_TRUE(report_texts().empty()) << word;
    return landings(base, last + 1);
  };

  const std::vector<CSR_LANDING> got = read_all("CSR_HIP_IN", 1686, 100000);
  // The expected table has 1686 entries, 0 to 1685. Number 1686 is the first past it, must place
  // nothing, and is kept from indexing the table by the condition.
  for (int i = 0; i <= 1686; ++i) EXPECT_EQ(got[i], i <= 1685 ? expected[i] : nothing) << "CSR_HIP_IN" << i;

  const std::vector<CSR_LANDING> reserved = read_all("CSR_HIP_IN_RESERVED", 54, 300000);
  for (int n = 0; n <= 54; ++n)
    EXPECT_EQ(reserved[n], n <= 53 ? expected[1632 + n] : nothing) << "CSR_HIP_IN_RESERVED" << n;
}

// ---------------------------------------------------------------- the reader

TEST_F(SorvikHssiHipTest, ChainProtocol) {
  make_standard_die();
  build();
  // The very first line is of another kind, so the reader returns at once and the line of its own
  // kind behind it stays unread.
  auto r = read(line(1, "HIP_PORT_ADDR1", "L1", "H_CFF_PMA_AUX") + line(2, "HIP_PORT_ADDR2", "L1"));
  EXPECT_TRUE(r.first);
  EXPECT_EQ(r.second, "H_CFF_PMA_AUX") << "another kind's line is left alone";
  EXPECT_TRUE(written().empty());

  // The unused bit in the middle is passed over without a report or a placement, and reading goes
  // on to the line after it.
  r = read(line(1, "HIP_PORT_ADDR1", "L1") + line(2, "NU_RHIP3", "L1") + line(3, "HIP_PORT_ADDR2", "L1") +
           line(4, "X", "L1", "H_CFF_HIP_LC"));
  EXPECT_TRUE(r.first);
  EXPECT_EQ(r.second, "H_CFF_HIP_LC") << "left on the fourth line";

  r = read(line(5, "HIP_PORT_ADDR3", "L1") + "$DPRIO\n");
  EXPECT_FALSE(r.first) << "the section's last line";
  // The die was kept through all three reads, so the result is their sum. Address 2 belonged to
  // the unused bit and is absent, and the bit number comes from the name: HIP_PORT_ADDR2 at
  // address 3 sets bit 2. The text "L1" puts everything on instance 0.
  EXPECT_EQ(written(),
            (std::map<POSITION, int>{
                {POSITION(1594, -1, 0, 1), 1}, {POSITION(1594, -1, 0, 2), 3}, {POSITION(1594, -1, 0, 3), 5}}));
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(SorvikHssiHipTest, AddressBitsAboveTheirFieldAndUnknownNamesAreReported) {
  make_standard_die();
  build();
  // Each field is tried with the first number past its width: 5 for the two 5-bit fields, 8 for
  // the 8-bit one. The largest 32-bit unsigned value must be refused in the same way.
  // "HIP_WRPBCK_NU2" is not accepted as a wrap-back bit, and "CSR_HIP" lacks the "_IN" part. The
  // six reports come in line order, so a refused line does not end the reading.
  read(line(1, "HIP_PORT_ADDR5", "L0") + line(2, "HIP_DEV_ADDR5", "L0") + line(3, "HIP_BASE_ADDR8", "L0") +
       line(4, "HIP_DEV_ADDR4294967295", "L0") + line(5, "HIP_WRPBCK_NU2", "L0") + line(6, "CSR_HIP", "L0"));
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"Unexpected HIP_PORT_ADDR index", "Unexpected HIP_DEV_ADDR index",
                                                      "Unexpected HIP_BASE_ADDR index", "Unexpected HIP_DEV_ADDR index",
                                                      "Found unknown H_CFF_HIP bit in CFF section: HIP_WRPBCK_NU2",
                                                      "Found unknown H_CFF_HIP bit in CFF section: CSR_HIP"}));
  EXPECT_TRUE(written().empty());
}

TEST_F(SorvikHssiHipTest, WrapBackAndRpiBitsGoToTheQuadsHardIpTheOthersToTheTextsOwn) {
  make_standard_die();
  build();
  // The key is the bit name, an underscore and the instance of the hard IP that serves the quad.
  // Quad "L1" is served by instance 1, so the fifth line finds this entry and logs nothing.
  m_builder->m_rpi_table["HIP_RPI_INV3_1"] = "HIP_SIGNAL";
  // "L0": quad L0 is served by instance 0, hard IP L0 is instance 1; "L1" the other way.
  read(line(1, "HIP_WRPBCK7", "L0") + line(2, "HIP_WRPBCK", "L1") + line(3, "CSR_HIP_IN9", "L0") +
       line(4, "CSR_HIP_IN9", "L1") + line(5, "HIP_RPI_INV3", "L1") + line(6, "HIP_RPI_INV3", "L0") +
       line(7, "HIP_RPI_INV3", "L0") + line(8, "HIP_RPI_INV_WRPBCK", "L1"));
  EXPECT_TRUE(report_texts().empty());
  // The same text leads to opposite instances: "L0" puts the wrap-back bit on instance 0 but
  // CSR_HIP_IN9 on instance 1. The 7 in "HIP_WRPBCK7" has no effect on the position, as the group
  // holds a single bit per hard IP. The RPI lines, addresses 5 to 8, set no group bit.
  EXPECT_EQ(written(), (std::map<POSITION, int>{{POSITION(1373, -1, 0, -1), 1},
                                                {POSITION(1373, -1, 1, -1), 2},
                                                {POSITION(1464, -1, 1, -1), 3},
                                                {POSITION(1464, -1, 0, -1), 4}}));
  // RPI keys carry the quad's hard IP: L1's (1) is in the table; L0's (0) is logged once
  // and entered empty; an RPI name holding "HIP_WRPBCK" is an RPI bit.
  EXPECT_EQ(log(), "*****not found:HIP_RPI_INV3_0\n*****not found:HIP_RPI_INV_WRPBCK_1\n");
  EXPECT_EQ(m_builder->m_rpi_table.at("HIP_RPI_INV3_0"), "");
}

TEST_F(SorvikHssiHipTest, LinesWhoseBlockCannotBeFoundPlaceNothing) {
  make_standard_die();
  build();
  const std::string unknown = "Unrecognized index found in the RBA: ";
  struct CASE {
    std::string name, text;
    std::vector<std::string> reports;
    std::map<POSITION, int> set;
    std::vector<int> defaults;
  };
  // The number of reports shows which lookups a line goes through. CSR and address bits look the
  // text up both as a quad and as a hard IP, so "NOWHERE" is reported twice; wrap-back and RPI
  // bits need just the quad and report it once. A failed quad lookup does not stop a CSR bit whose
  // hard IP is known, as the "H9" case shows.
  const std::vector<CASE> cases = {
      // Neither a quad nor a hard IP: both lookups report, nothing is set.
      {"CSR_HIP_IN12", "NOWHERE", {unknown + "NOWHERE", unknown + "NOWHERE"}, {}, {}},
      {"HIP_DEV_ADDR1", "NOWHERE", {unknown + "NOWHERE", unknown + "NOWHERE"}, {}, {}},
      {"HIP_WRPBCK", "NOWHERE", {unknown + "NOWHERE"}, {}, {}},
      {"HIP_RPI_INV3", "NOWHERE", {unknown + "NOWHERE"}, {}, {}},
      // A default bit belongs to no hard IP.
      {"CSR_HIP_IN280", "NOWHERE", {unknown + "NOWHERE", unknown + "NOWHERE"}, {}, {5}},
      // A quad that is no hard IP: the hard-IP lookup's report, nothing set.
      {"CSR_HIP_IN9", "Q2", {unknown + "Q2"}, {}, {}},
      // A hard IP that is no quad: the quad lookup's report stays, the bit is set.
      {"CSR_HIP_IN9", "H9", {unknown + "H9"}, {{POSITION(1464, -1, 0, -1), 5}}, {}},
      {"HIP_WRPBCK", "H9", {unknown + "H9"}, {}, {}},
      // A hard-IP record with no hard IP at its place.
      {"CSR_HIP_IN13", "GHOST", {unknown + "GHOST", "gid != DEV_ILLEGAL_GLOBAL_ID"}, {}, {}},
      // A quad with no hard IP.
      {"HIP_WRPBCK", "Q2", {"The quad that was specified is not associated with a HIP!"}, {}, {}},
      {"HIP_RPI_INV3", "Q2", {"The quad that was specified is not associated with a HIP!"}, {}, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name + " " + c.text);
    fresh_die();
    build();
    // The die is new for each case but the builder and its RPI table are not, so the size is taken
    // just before the read. A line without a usable quad must not leave a key behind, nor log one
    // as not found.
    const std::size_t keys = m_builder->m_rpi_table.size();
    read(line(5, c.name, c.text));
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_EQ(written(), c.set);
    EXPECT_EQ(m_die->get_default_bits(), c.defaults);
    EXPECT_EQ(m_builder->m_rpi_table.size(), keys) << "no RPI key";
    EXPECT_EQ(log(), "");
  }
}

// build() is left out on purpose, so the blocks are found but the die has no group to put a bit
// in.
TEST_F(SorvikHssiHipTest, MissingGroupsAreReportedByTheFinderAndAMissingWrapBackGroupSilently) {
  make_standard_die();
  // The finder's message goes to stderr and not into the reports, so the capture has to begin
  // before the read.
  testing::internal::CaptureStderr();
  read(line(1, "CSR_HIP_IN1", "L0") + line(2, "CSR_HIP_IN12", "L0") + line(3, "HIP_BASE_ADDR0", "L0") +
       line(4, "HIP_WRPBCK", "L0"));
  const std::string err = testing::internal::GetCapturedStderr();
  // Four lines give three reports: the plain bit, the mux bit and the address bit each raise one,
  // while the wrap-back line finds no 1373 group and adds none.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"found", "found", "found"}));
  EXPECT_NE(err.find("Missing Arch Group."), std::string::npos);
}

}  // namespace
