// The MOLTA PCIe hard IP on hand-built dies: its arch groups, and the "H_CFF_HIP_LC" reader
// with its dispatch, the address bits and the CSR_HIP_IN map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fabgen3_molta_hssi.h"
#include "fabgen_device.h"
#include "hssi_test_rig.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

// GT, BT and DT turn plain numbers into the enum types the interface expects, so the tables below
// can hold group and block types as ints and compare them with what get_type() returns.
constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_DIRT_TYPE DT(int t) { return static_cast<ASMDB_DIRT_TYPE>(t); }
const char* const PATH = "tests/molta_hssi_hip_test";

using BUILDER = FABGEN3_MOLTA_HSSI_BUILDER;

using RECORD = HSSI_COORD_RECORD;

// Binds PATH so callers pass only the block name and its records. Each record is an icd index, an
// index text, and an x and y, as in {7, "LC0", 5, 0}.
ASMDB_DIRT_INNER* coord_map_block(const char* block_name, const std::vector<RECORD>& records) {
  return hssi_coord_map_block(PATH, block_name, records);
}

using POSITION = HSSI_POSITION;

// Fixture that runs the builder against a small device. A test calls make(hips) to fill the device
// and create the builder, then build() to put the arch groups on the die, then read() to feed it
// lines, and finally compares written(), the die's default bits and the collected reports. build()
// has to come before read() for bits to land, because the reader looks up groups that already
// exist on the die.
class MoltaHssiHipTest : public QUIET_HOST_TEST {
 protected:
  // Replaces the device and the die with empty ones. It leaves m_builder alone, so a test that
  // calls it again by hand must drop the old builder first, since that builder was given pointers
  // into the device being replaced.
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 10);
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, 2);
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  }
  // `hips` hard IPs "H0", "H1", ... (icd 10, 11, ...) at x 2, y 0, 10, ...; two LC blocks
  // "LC0" (icd 7) and "LC1" (icd 8). The text "GHOST" (icd 19) is a hard-IP record with no
  // hard IP at its place.
  void make(int hips) {
    // The coordinate records and the device instances are filled side by side and must agree on
    // place: the reader goes from an index text to its record, and from the record's position to
    // the instance. Hard IP 1 is "H1", icd 10 + 1 = 11, at x 2, y 10 in both.
    std::vector<RECORD> records;
    for (int i = 0; i < hips; ++i) {
      m_device->basic_info.add_element(static_cast<DEV_ELEMENT_ENUM>(695));
      // A failed ASSERT here leaves only make(), not the calling test, so later failures in that
      // test may just follow from this one.
      ASSERT_TRUE(m_device->die_info.add_instance(
          static_cast<DEV_ELEMENT_ENUM>(695), DEV_STANDIN_DIE_INFO::INSTANCE{300u + i, 2, 10 * i, 0, {{0, 1}}, {}}));
      records.push_back({10 + i, kHipTexts[i], 2, 10 * i});
    }
    // Added after the loop, so "GHOST" is known as a text even with zero hard IPs. No instance is
    // ever added at 3, 3, which lets a test tell an unknown text from a known text with nothing at
    // its place.
    records.push_back({19, "GHOST", 3, 3});
    ASMDB_DIRT_INNER* map = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(40));
    map->add_child(coord_map_block("PCIE_HIP", records));
    map->add_child(coord_map_block("LC", {{7, "LC0", 5, 0}, {8, "LC1", 5, 10}}));
    m_device->dirt->add_child(map);
    m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    // Drops whatever the setup reported or logged, so that the expectations in a test see just
    // what build() and read() produce.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  void build() {
    m_builder->build_hssi_hip_groups(m_die.get());
    // Remembers the group count for the loops in the tests. It is stale once the die is replaced,
    // until build() runs again.
    m_groups = m_die->get_num_arch_groups();
  }
  // Reads "$CFF" lines with the hard-IP reader; its result and the prefix it stops at.
  std::pair<bool, std::string> read(const std::string& lines) {
    // The bool is true when the reader stopped at a $CFF line of another kind, whose prefix is the
    // second value, and false when the section ended first. ChainProtocol pins down both outcomes.
    return hssi_read_cff(*m_device, m_file, m_parser, lines,
                         [this](FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) {
                           return m_builder->read_rba_cff_hip(file, parser, m_die.get());
                         });
  }
  // The kind defaults to the one this reader accepts; tests pass another kind to make it stop.
  static std::string line(int address, const std::string& name, const std::string& index_text,
                          const char* kind = "H_CFF_HIP_LC") {
    return hssi_cff_line(kind, address, name, index_text);
  }

  // Every written position of the hard-IP groups, with its address.
  std::map<POSITION, int> written() const { return hssi_written_positions(m_die.get()); }

  // make() indexes this array with the hard IP number, so it can be asked for three hard IPs at
  // most.
  static constexpr const char* kHipTexts[] = {"H0", "H1", "H2"};
  // Members are destroyed in reverse order, so the parser goes before the file, and the builder
  // before the die and the device whose parts it was given.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<ASMDB_DIE, OBJECT_DELETER> m_die;
  std::unique_ptr<BUILDER> m_builder;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
  unsigned m_groups = 0;
};

// ---------------------------------------------------------------- groups

TEST_F(MoltaHssiHipTest, GroupCensusForZeroOneAndTwoHardIps) {
  // The zero case shows that the groups themselves do not depend on the device: the same 268 are
  // created, just with no instances in them.
  for (int hips : {0, 1, 2}) {
    SCOPED_TRACE(hips);
    // The builder goes first because SetUp() destroys the device it points into. The fresh die
    // matters too, as otherwise the groups of the previous round would still be counted.
    m_builder.reset();
    SetUp();
    make(hips);
    build();
    EXPECT_TRUE(log().empty()) << "no progress line";
    EXPECT_TRUE(report_texts().empty());
    // An ASSERT, because the loop below uses 268 as its bound and would ask for groups that do not
    // exist if there were fewer.
    ASSERT_EQ(m_die->get_num_arch_groups(), 268u);
    EXPECT_EQ(m_die->get_num_local_arch_groups(), 0u);
    EXPECT_TRUE(m_die->get_local_default_groups().empty());

    std::map<int, std::vector<int>> indexes;  // type -> indexes in creation order
    unsigned dumb = 0, encoded = 0, mapped = 0, bank = 0;
    for (unsigned g = 0; g < 268; ++g) {
      ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
      EXPECT_EQ(group->get_block_type(), BT(227));
      indexes[group->get_type()].push_back(group->get_index());
      // Plain-bit groups carry one bit per hard IP and have no mux, so they are checked here and
      // skip the mux checks. Type 1466 is the one type whose flag is expected to be false.
      if (ASMDB_ARCH_GROUP_DUMB* d = group->cast_to_dumb()) {
        ++dumb;
        EXPECT_EQ(d->get_count(), static_cast<unsigned>(hips));
        EXPECT_EQ(d->get_flag(), group->get_type() != 1466) << group->get_type();
        continue;
      }
      ASMDB_ARCH_GROUP_STD* s = group->cast_to_std();
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->get_num_instances(), static_cast<unsigned>(hips));
      EXPECT_EQ(s->get_num_mux_slots(), 1u);
      // With no hard IP there is no instance 0 whose mux could be asked for its kind, so the three
      // mux tallies stay zero and are not compared in that round.
      if (hips == 0) continue;
      switch (s->get_mux(0, 0)->get_kind()) {
        case ASMDB_MUX_KIND_ENCODED:
          ++encoded;
          EXPECT_EQ(s->get_aux_mux(0), nullptr);
          break;
        case ASMDB_MUX_KIND_MAPPED_ENCODED:
          ++mapped;
          break;
        case ASMDB_MUX_KIND_ENCODED_BANK:
          ++bank;
          break;
        default:
          ADD_FAILURE() << group->get_type();
      }
    }
    // 168 plain-bit groups and 100 mux groups make up the 268. The 100 split into 91 encoded, 8
    // mapped (types 1465, 1481, 1484, 1520, 1558 and the three groups of 1602) and the single bank
    // mux, type 1597.
    EXPECT_EQ(dumb, 168u);
    if (hips > 0) {
      EXPECT_EQ(std::make_tuple(encoded, mapped, bank), std::make_tuple(91u, 8u, 1u));
    }

    // Types 1463 to 1602 with no gap; the indexed families with exactly their indexes.
    ASSERT_EQ(indexes.size(), 140u);
    // With 140 distinct types, a lowest of 1463 and a highest of 1602 prove there is no gap, since
    // 1602 - 1463 + 1 = 140.
    EXPECT_EQ(indexes.begin()->first, 1463);
    EXPECT_EQ(indexes.rbegin()->first, 1602);
    // Type to number of groups, for types that have more than one. The twelve families hold 140
    // groups and the other 128 types one each, which again gives 268.
    const std::map<int, int> families = {{1592, 75}, {1463, 7}, {1474, 8}, {1498, 5}, {1502, 8}, {1515, 7},
                                         {1596, 3},  {1598, 6}, {1599, 6}, {1600, 6}, {1601, 6}, {1602, 3}};
    for (const auto& entry : indexes) {
      const auto family = families.find(entry.first);
      // Builds the index list a type must show in creation order: 0, 1, 2 for family 1602, and a
      // lone -1 for a type outside the table, such as 1464. A duplicated, skipped or out-of-order
      // index makes the lists differ.
      std::vector<int> expected(family == families.end() ? 1 : family->second);
      for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i] = family == families.end() ? -1 : static_cast<int>(i);
      EXPECT_EQ(entry.second, expected) << entry.first;
    }

    // The eight defaults, setting 1, in order.
    std::vector<int> defaults;
    // Comparing the types as a vector fixes the order of the defaults as well as their number, so
    // a new default has to be added here at its right place.
    for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups()) {
      const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
      ASSERT_NE(setting, nullptr);
      EXPECT_EQ(setting->get_setting(), 1);
      defaults.push_back(setting->get_group()->get_type());
    }
    EXPECT_EQ(defaults, (std::vector<int>{1467, 1468, 1521, 1524, 1526, 1528, 1543, 1549}));
  }
}

// Checks what the census leaves open: the order of groups across types, the mux widths and code
// lists, and which group each default refers to.
TEST_F(MoltaHssiHipTest, GroupShapesOrderAndDefaultPlacement) {
  make(2);
  build();
  std::vector<std::pair<int, int>> order;
  for (unsigned g = 0; g < m_groups; ++g)
    order.emplace_back(m_die->get_arch_group(g)->get_type(), m_die->get_arch_group(g)->get_index());
  // Gives the creation position of a type and index pair, or order.size() when there is no such
  // group.
  auto at = [&](int type, int index) {
    return std::find(order.begin(), order.end(), std::make_pair(type, index)) - order.begin();
  };
  EXPECT_EQ(order.front(), std::make_pair(1464, -1));
  EXPECT_EQ(order.back(), std::make_pair(1602, 2));
  EXPECT_EQ(at(1592, 74) + 1, at(1593, -1));
  EXPECT_EQ(at(1592, 0), at(1591, -1) + 1);
  // Creation order does not follow the type numbers: the mapped group 1465 comes later than the
  // address group 1595, although 1464 is the very first group.
  EXPECT_GT(at(1465, -1), at(1595, -1));
  // These four families are created interleaved, one index at a time, in the order 1598, 1599,
  // 1601, 1600. Index 0 of all four is followed by index 0 + 1 of 1598, and so on up to index 5.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(at(1599, i), at(1598, i) + 1);
    EXPECT_EQ(at(1601, i), at(1599, i) + 1) << "1601 before 1600";
    EXPECT_EQ(at(1600, i), at(1601, i) + 1);
  }
  EXPECT_LT(at(1600, 0), at(1598, 1)) << "index 0 of all four before any index 1";
  EXPECT_EQ(at(1597, -1) + 1, at(1602, 0));

  auto std_at = [&](int type, int index) {
    return m_builder->find_arch_group_std_hssi(m_die.get(), GT(type), index, BT(227), false);
  };
  // Widths of the main muxes; the bank mux's 72 positions.
  for (const auto& c : std::vector<std::pair<int, unsigned>>{
           {1557, 32}, {1600, 28}, {1532, 29}, {1517, 13}, {1593, 5}, {1595, 8}, {1598, 2}, {1484, 6}, {1602, 4}}) {
    // Picks index 0 for the indexed families and -1 for the single groups. The cut at 1598 holds
    // for the types listed here; 1592 and 1596 are also indexed but are plain-bit groups and have
    // no mux to measure.
    ASSERT_NE(std_at(c.first, c.first >= 1598 ? 0 : -1), nullptr) << c.first;
    // Measured on instance 1, which shows that the second hard IP got a mux of the full width too.
    EXPECT_EQ(std_at(c.first, c.first >= 1598 ? 0 : -1)->get_mux(1, 0)->get_size(), c.second) << c.first;
  }
  const auto* bank = dynamic_cast<const ASMDB_ENCODED_BANK_MUX*>(std_at(1597, -1)->get_mux(1, 0));
  ASSERT_NE(bank, nullptr);
  // Twelve banks of six bits give the 72 positions, so bit b of bank n sits at 6 * n + b. The map
  // tables below rely on this numbering.
  EXPECT_EQ(std::make_tuple(bank->get_num_banks(), bank->get_width(), bank->get_size()), std::make_tuple(12u, 6u, 72u));

  // Codes of the mapped groups, shared by the instances.
  const std::vector<std::pair<int, std::vector<int>>> codes = {{1465, {14, 15, 0, 1, 4, 5, 6, 7}},
                                                               {1481, {0, 1, 2}},
                                                               {1484, {9, 53, 53, 53, 54, 36, 37, 53}},
                                                               {1520, {0, 1, 2, 3, 6, 7, 14, 15}},
                                                               {1558, {0, 1, 3}}};
  for (const auto& c : codes) {
    ASMDB_ARCH_GROUP_STD* group = std_at(c.first, -1);
    EXPECT_EQ(mux_values(group->get_aux_mux(0)), c.second) << c.first;
    const auto* mapped = dynamic_cast<const ASMDB_MAPPED_ENCODED_MUX*>(group->get_mux(1, 0));
    ASSERT_NE(mapped, nullptr);
    // Compares pointers, not contents: instance 1 must refer to the very aux mux that the group
    // holds, rather than to an equal copy.
    EXPECT_EQ(mapped->get_aux_mux(), group->get_aux_mux(0)) << c.first;
  }
  // The three groups of 1602 have equal code lists, so the pointer comparison after this is what
  // shows they are separate muxes.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(mux_values(std_at(1602, i)->get_aux_mux(0)), (std::vector<int>{1, 4}));
  EXPECT_NE(std_at(1602, 0)->get_aux_mux(0), std_at(1602, 1)->get_aux_mux(0)) << "no mux shared between groups";

  // Every default names its own plain-bit group.
  for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups()) {
    ASMDB_ARCH_GROUP_BASE* group = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d)->get_group();
    // Looking the group up again by type and index -1 must lead to the same object, which proves
    // the default points at a group on this die and not at a detached one.
    EXPECT_EQ(group, m_die->find_any_arch_group(group->get_type(), -1, BT(227)));
    EXPECT_NE(group->cast_to_dumb(), nullptr);
  }
}

// ---------------------------------------------------------------- the whole map

TEST_F(MoltaHssiHipTest, EveryBitOfTwoHardIpsIsPlacedOnceByItsOwnLines) {
  make(2);
  build();
  std::string lines;
  int silent = 0, defaults = 0;
  // Its size doubles as the address counter. Each hard IP has 1703 names (1631 + 54 + 5 + 5 + 8),
  // so the first uses addresses 100 to 1802 and the second 1803 to 3505.
  std::map<int, unsigned> hip_of_address;  // each line has an address of its own
  for (unsigned hip = 0; hip < 2; ++hip) {
    const std::string text = kHipTexts[hip];
    auto add = [&](const std::string& name) {
      const int address = 100 + static_cast<int>(hip_of_address.size());
      hip_of_address[address] = hip;
      lines += line(address, name, text);
    };
    for (int n = 1; n <= 1631; ++n) add("CSR_HIP_IN" + std::to_string(n));
    // The reserved names carry the numbering on past 1631: RESERVED0 behaves as CSR 1632 and
    // RESERVED53 as CSR 1685, as the two tables in the following tests show.
    for (int n = 0; n <= 53; ++n) add("CSR_HIP_IN_RESERVED" + std::to_string(n));
    for (int n = 0; n <= 4; ++n) add("HIP_PORT_ADDR" + std::to_string(n));
    for (int n = 0; n <= 4; ++n) add("HIP_DEV_ADDR" + std::to_string(n));
    for (int n = 0; n <= 7; ++n) add("HIP_BASE_ADDR" + std::to_string(n));
  }
  // The closing line is of another kind, so the reader must stop there and return true. Its
  // address 1 lies outside the range used above and would fail the lookups below if it were
  // placed.
  const auto r = read(lines + line(1, "X", "Y", "H_CFF_PMA_AUX"));
  EXPECT_TRUE(r.first);
  EXPECT_EQ(r.second, "H_CFF_PMA_AUX");
  // Names without a place in the map are passed over without a report, so the list stays empty
  // despite the silent lines counted below.
  EXPECT_EQ(report_texts(), std::vector<std::string>{});

  const std::map<POSITION, int> positions = written();
  std::set<int> used;
  for (const auto& p : positions) {
    // insert() reports false for an address seen before, so a line that sets two positions is
    // caught here. The same set is used for the default bits, which also rules out a line being
    // both placed and a default.
    EXPECT_TRUE(used.insert(p.second).second) << "address placed twice: " << p.second;
    // Element 2 of a position is the instance number, which has to equal the hard IP whose text
    // was on the line.
    EXPECT_EQ(hip_of_address.at(p.second), std::get<2>(p.first)) << "on its own hard IP's instance";
  }
  // Default bits are kept as bare addresses without an instance, so they can be counted but not
  // tied to a hard IP. Each hard IP has five of them: CSR 280, 353, 1632, 1648 and 1664.
  for (int a : m_die->get_default_bits()) {
    ++defaults;
    EXPECT_TRUE(used.insert(a).second) << a;
  }
  // Lines that ended up nowhere: 3406 lines less 2288 placed and 10 defaults leaves 1108, which is
  // 554 for each hard IP.
  silent = static_cast<int>(hip_of_address.size()) - static_cast<int>(used.size());
  EXPECT_EQ(defaults, 2 * 5);
  EXPECT_EQ(silent, 2 * 554);

  // Every DUMB instance and every STD bit of the 268 groups is set; 1593-1595 only by the
  // address lines.
  for (unsigned g = 0; g < m_groups; ++g) {
    ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
    const int type = group->get_type(), index = group->get_index();
    for (unsigned i = 0; i < 2; ++i) {
      if (group->cast_to_dumb() != nullptr) {
        // Plain-bit groups have no bit number, so their positions carry -1 there.
        EXPECT_EQ(positions.count(POSITION(type, index, i, -1)), 1u) << type << "/" << index;
        continue;
      }
      const unsigned size = group->cast_to_std()->get_mux(i, 0)->get_size();
      for (unsigned b = 0; b < size; ++b)
        EXPECT_EQ(positions.count(POSITION(type, index, i, static_cast<int>(b))), 1u)
            << type << "/" << index << " " << b;
    }
  }
  // Sums the bits of one hard IP, a plain-bit group counting as one and a mux group as its width.
  // The result, 1131 - 5 + 18 = 1144, equals the 1703 names less 554 silent and 5 default ones.
  // Since every position was found above, the size check shows there are no extra ones.
  unsigned bits = 0;
  for (unsigned g = 0; g < m_groups; ++g) {
    ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
    bits += group->cast_to_dumb() != nullptr ? 1 : group->cast_to_std()->get_mux(0, 0)->get_size();
  }
  EXPECT_EQ(positions.size(), 2u * bits);
  EXPECT_EQ(bits, 1131u - 5u + 18u) << "the map's entries less its default bits, and the address bits";
}

// Takes single names one at a time on a clean die, so a wrong placement is tied to its name and
// side effects of that one line show up.
TEST_F(MoltaHssiHipTest, SpotChecksOfTheMap) {
  make(2);
  build();
  struct CASE {
    const char* name;
    int type, index, bit;  // bit -1: a DUMB bit; type 0: nothing; type 1: a default bit
  };
  // Picks the irregular places of the map. Group 1602/0 gets bits 0 and 1 from CSR 90 and 91 but
  // bits 2 and 3 from 99 and 100; family 1596 starts with index 2 at CSR 1586, then 0 at 1602 and
  // 1 at 1618. In the bank mux, CSR 1588 is bit 0 of bank 1, so position 6. The reserved number
  // with eleven digits does not fit 32 bits and must place nothing.
  const std::vector<CASE> cases = {
      {"CSR_HIP_IN0", 0, 0, 0},
      {"CSR_HIP_IN1", 1463, 0, -1},
      {"CSR_HIP_IN7", 1463, 6, -1},
      {"CSR_HIP_IN8", 0, 0, 0},
      {"CSR_HIP_IN9", 1464, -1, -1},
      {"CSR_HIP_IN15", 1465, -1, 3},
      {"CSR_HIP_IN90", 1602, 0, 0},
      {"CSR_HIP_IN95", 1602, 2, 1},
      {"CSR_HIP_IN99", 1602, 0, 2},
      {"CSR_HIP_IN104", 1602, 2, 3},
      {"CSR_HIP_IN280", 1, 0, 0},
      {"CSR_HIP_IN344", 1523, -1, -1},
      {"CSR_HIP_IN345", 1522, -1, -1},
      {"CSR_HIP_IN390", 1534, -1, 28},
      {"CSR_HIP_IN511", 0, 0, 0},
      {"CSR_HIP_IN545", 1598, 1, 0},
      {"CSR_HIP_IN703", 1600, 5, 27},
      {"CSR_HIP_IN720", 1557, -1, 16},
      {"CSR_HIP_IN721", 1557, -1, 17},
      {"CSR_HIP_IN1000", 0, 0, 0},
      {"CSR_HIP_IN1403", 0, 0, 0},
      {"CSR_HIP_IN1404", 1548, -1, -1},
      {"CSR_HIP_IN1578", 1592, 74, -1},
      {"CSR_HIP_IN1579", 0, 0, 0},
      {"CSR_HIP_IN1586", 1596, 2, -1},
      {"CSR_HIP_IN1602", 1596, 0, -1},
      {"CSR_HIP_IN1618", 1596, 1, -1},
      {"CSR_HIP_IN1588", 1597, -1, 6},
      {"CSR_HIP_IN1603", 1597, -1, 1},
      {"CSR_HIP_IN1678", 1597, -1, 71},
      {"CSR_HIP_IN1680", 1484, -1, 0},
      {"CSR_HIP_IN1686", 0, 0, 0},
      {"CSR_HIP_IN_RESERVED0", 1, 0, 0},
      {"CSR_HIP_IN_RESERVED1", 0, 0, 0},
      {"CSR_HIP_IN_RESERVED3", 1597, -1, 3},
      {"CSR_HIP_IN_RESERVED53", 1484, -1, 5},
      {"CSR_HIP_IN_RESERVED54", 0, 0, 0},
      {"CSR_HIP_IN_RESERVED99999999999", 0, 0, 0},
      {"HIP_PORT_ADDR4", 1594, -1, 4},
      {"HIP_DEV_ADDR0", 1593, -1, 0},
      {"HIP_BASE_ADDR7", 1595, -1, 7},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // A new die for each case keeps the previous bit out of written(), and its groups have to be
    // built again. The builder and the device are reused.
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    build();
    // "H1" is used so that the bit must land on instance 1; a reader that fell back to instance 0
    // would be noticed.
    read(line(777, c.name, "H1"));
    EXPECT_TRUE(report_texts().empty());
    std::map<POSITION, int> expected;
    // Types 0 and 1 leave the expected map empty, so for those names any written position is a
    // failure.
    if (c.type > 1) expected[POSITION(c.type, c.index, 1, c.bit)] = 777;
    EXPECT_EQ(written(), expected);
    EXPECT_EQ(m_die->get_default_bits(), c.type == 1 ? std::vector<int>{777} : std::vector<int>{});
  }
}

// Every row of the CSR_HIP_IN map at its first and last index, and the first index past
// each row that no other row holds: the bit lands on the row's type, group index and bit (a
// run's group index or bit stepping with the index) of the line's own hard IP, or is a
// default bit, or places nothing; no other position is written.
TEST_F(MoltaHssiHipTest, EveryRowOfTheCsrMapAtItsEnds) {
  make(2);
  build();
  struct CASE {
    int csr;
    int type, index, bit;  // bit -1: a DUMB bit; type 0: nothing; type 1: a default bit
  };
  // clang-format off
  const CASE cases[] = {
      {0, 0, 0, 0}, {1, 1463, 0, -1}, {7, 1463, 6, -1}, {8, 0, 0, 0}, {9, 1464, -1, -1}, {10, 0, 0, 0},
      {12, 1465, -1, 0}, {15, 1465, -1, 3}, {16, 0, 0, 0}, {23, 1466, -1, -1}, {24, 1467, -1, -1}, {25, 0, 0, 0},
      {26, 1468, -1, -1}, {28, 1470, -1, 0}, {31, 1470, -1, 3}, {32, 1471, -1, -1}, {33, 1472, -1, -1},
      {34, 1473, -1, -1}, {35, 1474, 0, -1}, {42, 1474, 7, -1}, {43, 1475, -1, -1}, {44, 0, 0, 0}, {48, 1476, -1, -1},
      {49, 0, 0, 0}, {71, 1477, -1, 7}, {72, 0, 0, 0}, {75, 1478, -1, 0}, {79, 1478, -1, 4}, {80, 1479, -1, -1},
      {83, 1480, -1, 2}, {84, 1481, -1, 0}, {85, 1481, -1, 1}, {86, 1482, -1, -1}, {87, 1483, -1, -1},
      {90, 1602, 0, 0}, {91, 1602, 0, 1}, {92, 1602, 1, 0}, {93, 1602, 1, 1}, {94, 1602, 2, 0}, {95, 1602, 2, 1},
      {97, 1486, -1, -1}, {98, 1487, -1, -1}, {99, 1602, 0, 2}, {100, 1602, 0, 3}, {101, 1602, 1, 2},
      {103, 1602, 2, 2}, {104, 1602, 2, 3}, {105, 0, 0, 0}, {108, 1552, -1, 0}, {111, 1552, -1, 3},
      {115, 1553, -1, 3}, {116, 1554, -1, 0}, {120, 1554, -1, 4}, {121, 1555, -1, 0}, {125, 1555, -1, 4},
      {126, 1556, -1, -1}, {127, 0, 0, 0}, {128, 1488, -1, 0}, {143, 1488, -1, 15}, {144, 1489, -1, 0},
      {160, 1490, -1, 0}, {167, 1490, -1, 7}, {168, 1491, -1, 0}, {191, 1491, -1, 23}, {192, 1492, -1, 0},
      {208, 1493, -1, 0}, {223, 1493, -1, 15}, {224, 1494, -1, -1}, {225, 0, 0, 0}, {230, 1495, -1, 0},
      {232, 1495, -1, 2}, {233, 1496, -1, -1}, {234, 1497, -1, -1}, {235, 1498, 0, -1}, {239, 1498, 4, -1},
      {241, 1500, -1, 0}, {243, 1500, -1, 2}, {244, 1501, -1, 0}, {247, 1501, -1, 3}, {248, 1502, 0, -1},
      {256, 1503, -1, 0}, {258, 1503, -1, 2}, {259, 1504, -1, -1}, {260, 1505, -1, -1}, {261, 1506, -1, -1},
      {262, 1507, -1, 0}, {264, 1507, -1, 2}, {265, 1508, -1, 0}, {267, 1508, -1, 2}, {268, 1509, -1, 0},
      {271, 0, 0, 0}, {272, 1510, -1, 0}, {273, 1510, -1, 1}, {274, 1511, -1, 0}, {279, 1511, -1, 5}, {280, 1, 0, 0},
      {281, 1512, -1, -1}, {282, 1513, -1, 0}, {284, 1513, -1, 2}, {285, 1514, -1, 0}, {287, 1514, -1, 2},
      {294, 1515, 6, -1}, {295, 0, 0, 0}, {298, 1516, -1, 0}, {305, 1516, -1, 7}, {306, 0, 0, 0}, {307, 1517, -1, 0},
      {319, 1517, -1, 12}, {320, 1518, -1, 0}, {327, 1518, -1, 7}, {328, 1519, -1, 0}, {335, 1519, -1, 7},
      {339, 1520, -1, 3}, {340, 1521, -1, -1}, {341, 0, 0, 0}, {344, 1523, -1, -1}, {345, 1522, -1, -1},
      {347, 1525, -1, 0}, {349, 1525, -1, 2}, {350, 1526, -1, -1}, {351, 1527, -1, -1}, {352, 1528, -1, -1},
      {353, 1, 0, 0}, {354, 0, 0, 0}, {358, 1529, -1, -1}, {359, 1533, -1, 0}, {361, 1533, -1, 2}, {362, 1534, -1, 0},
      {390, 1534, -1, 28}, {391, 1531, -1, 0}, {393, 1531, -1, 2}, {394, 1532, -1, 0}, {422, 1532, -1, 28},
      {433, 1530, -1, 10}, {434, 1535, -1, -1}, {435, 1536, -1, -1}, {436, 1537, -1, 0}, {451, 1537, -1, 15},
      {452, 1538, -1, 0}, {467, 1538, -1, 15}, {468, 1539, -1, 0}, {471, 1539, -1, 3}, {472, 1540, -1, 0},
      {480, 1541, -1, 0}, {487, 1541, -1, 7}, {488, 1542, -1, -1}, {489, 0, 0, 0}, {490, 1543, -1, -1},
      {493, 1544, -1, 0}, {495, 1544, -1, 2}, {496, 1545, -1, 0}, {498, 1545, -1, 2}, {499, 1546, -1, -1},
      {501, 0, 0, 0}, {512, 1599, 0, -1}, {513, 1598, 0, 0}, {514, 1598, 0, 1}, {515, 1601, 0, -1},
      {543, 1600, 0, 27}, {544, 1599, 1, -1}, {545, 1598, 1, 0}, {546, 1598, 1, 1}, {547, 1601, 1, -1},
      {575, 1600, 1, 27}, {576, 1599, 2, -1}, {577, 1598, 2, 0}, {578, 1598, 2, 1}, {579, 1601, 2, -1},
      {607, 1600, 2, 27}, {608, 1599, 3, -1}, {609, 1598, 3, 0}, {610, 1598, 3, 1}, {611, 1601, 3, -1},
      {639, 1600, 3, 27}, {640, 1599, 4, -1}, {641, 1598, 4, 0}, {642, 1598, 4, 1}, {643, 1601, 4, -1},
      {671, 1600, 4, 27}, {672, 1599, 5, -1}, {673, 1598, 5, 0}, {674, 1598, 5, 1}, {675, 1601, 5, -1},
      {703, 1600, 5, 27}, {704, 1557, -1, 0}, {720, 1557, -1, 16}, {721, 1557, -1, 17}, {735, 1557, -1, 31},
      {737, 1558, -1, 1}, {738, 1559, -1, 0}, {739, 1559, -1, 1}, {740, 0, 0, 0}, {788, 1560, -1, 0},
      {792, 1561, -1, 0}, {795, 1561, -1, 3}, {796, 1562, -1, 0}, {803, 1562, -1, 7}, {804, 0, 0, 0},
      {808, 1563, -1, 3}, {809, 1564, -1, 0}, {816, 1564, -1, 7}, {817, 1565, -1, 0}, {836, 1565, -1, 19},
      {837, 1566, -1, 0}, {847, 1566, -1, 10}, {848, 1567, -1, 0}, {858, 1567, -1, 10}, {859, 1568, -1, 0},
      {864, 1569, -1, 0}, {868, 1569, -1, 4}, {869, 0, 0, 0}, {872, 1570, -1, 0}, {879, 1570, -1, 7},
      {887, 1571, -1, 7}, {888, 1572, -1, 0}, {899, 1572, -1, 11}, {900, 1573, -1, 0}, {907, 1573, -1, 7},
      {915, 1574, -1, 7}, {916, 1575, -1, 0}, {923, 1575, -1, 7}, {924, 1576, -1, 0}, {935, 1576, -1, 11},
      {936, 0, 0, 0}, {944, 1577, -1, 0}, {951, 1577, -1, 7}, {952, 1578, -1, 0}, {963, 1578, -1, 11},
      {964, 1579, -1, 0}, {971, 1579, -1, 7}, {972, 1580, -1, 0}, {979, 1580, -1, 7}, {980, 1581, -1, 0},
      {987, 1581, -1, 7}, {999, 1582, -1, 11}, {1000, 0, 0, 0}, {1392, 1591, -1, 0}, {1402, 1591, -1, 10},
      {1403, 0, 0, 0}, {1405, 1549, -1, -1}, {1406, 1550, -1, -1}, {1407, 1551, -1, -1}, {1408, 1583, -1, 0},
      {1419, 1584, -1, 0}, {1429, 1584, -1, 10}, {1430, 1585, -1, 0}, {1440, 1585, -1, 10}, {1441, 1586, -1, 0},
      {1451, 1586, -1, 10}, {1452, 0, 0, 0}, {1456, 1587, -1, 0}, {1466, 1587, -1, 10}, {1467, 1588, -1, 0},
      {1478, 1589, -1, 0}, {1488, 1589, -1, 10}, {1489, 1590, -1, 0}, {1499, 1590, -1, 10}, {1500, 0, 0, 0},
      {1504, 1592, 0, -1}, {1578, 1592, 74, -1}, {1579, 0, 0, 0}, {1586, 1596, 2, -1}, {1587, 1597, -1, 0},
      {1599, 0, 0, 0}, {1602, 1596, 0, -1}, {1603, 1597, -1, 1}, {1614, 1597, -1, 67}, {1615, 0, 0, 0},
      {1619, 1597, -1, 2}, {1630, 1597, -1, 68}, {1631, 0, 0, 0}, {1632, 1, 0, 0}, {1633, 0, 0, 0},
      {1646, 1597, -1, 69}, {1647, 0, 0, 0}, {1648, 1, 0, 0}, {1649, 0, 0, 0}, {1651, 1597, -1, 4}, {1663, 0, 0, 0},
      {1664, 1, 0, 0}, {1665, 0, 0, 0}, {1667, 1597, -1, 5}, {1678, 1597, -1, 71}, {1680, 1484, -1, 0},
      {1685, 1484, -1, 5}, {1686, 0, 0, 0},
  };
  // clang-format on
  std::string lines;
  std::map<POSITION, int> expected;
  std::vector<int> defaults;
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const CASE& c = cases[k];
    // The address encodes the row number, so a position found later can be traced back to its row.
    // Changing the base of 1000 means changing csr_of below as well.
    const int address = 1000 + static_cast<int>(k);
    lines += line(address, "CSR_HIP_IN" + std::to_string(c.csr), "H1");
    if (c.type > 1) {
      // emplace() fails if two rows of the table claim the same position, which catches a slip in
      // the table itself before the reader is judged.
      EXPECT_TRUE(expected.emplace(POSITION(c.type, c.index, 1, c.bit), address).second) << c.csr;
    }
    if (c.type == 1) defaults.push_back(address);
  }
  read(lines);
  EXPECT_EQ(report_texts(), std::vector<std::string>{});
  const std::map<POSITION, int> positions = written();
  auto csr_of = [&](int address) { return cases[address - 1000].csr; };
  // This loop finds bits that landed in a wrong or unexpected position, and the loop after it
  // finds rows that were never placed. Together they amount to comparing the two maps, but each
  // failure names the CSR number concerned.
  for (const auto& p : positions) {
    const auto want = expected.find(p.first);
    if (want == expected.end() || want->second != p.second) {
      ADD_FAILURE() << "CSR_HIP_IN" << csr_of(p.second) << " landed on " << std::get<0>(p.first) << "/"
                    << std::get<1>(p.first) << " instance " << std::get<2>(p.first) << " bit " << std::get<3>(p.first);
    }
  }
  for (const auto& e : expected)
    EXPECT_EQ(positions.count(e.first), 1u) << "CSR_HIP_IN" << csr_of(e.second) << " not placed";
  // Compared as a list, so the default bits must be kept in the order in which their lines were
  // read.
  EXPECT_EQ(m_die->get_default_bits(), defaults);
}

// ---------------------------------------------------------------- the reader

TEST_F(MoltaHssiHipTest, ChainProtocol) {
  make(1);
  build();
  // The foreign line comes first, so the reader stops at once and the good line behind it is not
  // reached. That is why nothing is written.
  auto r = read(line(1, "HIP_PORT_ADDR1", "H0", "H_CFF_PMA_AUX") + line(2, "HIP_PORT_ADDR2", "H0"));
  EXPECT_TRUE(r.first);
  EXPECT_EQ(r.second, "H_CFF_PMA_AUX") << "another kind's line is left alone";
  EXPECT_TRUE(written().empty());

  // A section keyword, not a $CFF line, ends this run, so the result is false although both lines
  // were placed.
  r = read(line(1, "HIP_PORT_ADDR1", "H0") + line(2, "HIP_PORT_ADDR2", "H0") + "$DPRIO\n");
  EXPECT_FALSE(r.first) << "the section's last line";
  EXPECT_EQ(written(), (std::map<POSITION, int>{{POSITION(1594, -1, 0, 1), 1}, {POSITION(1594, -1, 0, 2), 2}}));
}

TEST_F(MoltaHssiHipTest, AddressBitsAboveTheirFieldAreReportedAndNotWritten) {
  make(1);
  build();
  // Each first number is one past its field: port and device addresses have bits 0 to 4, base
  // addresses bits 0 to 7. The fourth line is wrong in both text and number and yields two
  // reports, so an unknown text does not end the checks. The last line has no number at all and is
  // taken as bit 0.
  read(line(1, "HIP_PORT_ADDR5", "H0") + line(2, "HIP_DEV_ADDR5", "H0") + line(3, "HIP_BASE_ADDR8", "H0") +
       line(4, "HIP_PORT_ADDR9", "NOWHERE") + line(5, "HIP_BASE_ADDR", "H0"));
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"Unexpected HIP_PORT_ADDR index", "Unexpected HIP_DEV_ADDR index",
                                      "Unexpected HIP_BASE_ADDR index", "Unrecognized index found in the RBA: NOWHERE",
                                      "Unexpected HIP_PORT_ADDR index"}))
      << "the index text is decoded first";
  EXPECT_EQ(written(), (std::map<POSITION, int>{{POSITION(1595, -1, 0, 0), 5}})) << "no number: bit 0";
}

// Checks the choice of action for a name on its own, without a die or a builder object.
TEST_F(MoltaHssiHipTest, DispatchOfTheBitNames) {
  using A = BUILDER::HIP_LC_ACTION;
  struct CASE {
    const char* name;
    A action;
    int block_type;
    const char* report;
  };
  // Several rows fix which rule wins when a name fits more than one. HIP_BASE_ADDR_NU2 is still an
  // address and WRPBCKSELIN_NU still an interface bit, while CSR_HIP_IN_NU4 is skipped rather than
  // looked up in the map. For CMU_RDIV and CMU_RRESERVED the trailing number decides: RDIV2 goes
  // to block type 231, RDIV5 to 242, and RDIV3 is reported.
  const std::vector<CASE> cases = {
      {"HIP_PORT_ADDR3", BUILDER::HIP_LC_ADDRESS, 227, nullptr},
      {"HIP_BASE_ADDR_NU2", BUILDER::HIP_LC_ADDRESS, 227, nullptr},
      {"LC_WRPBCKSELIN", BUILDER::HIP_LC_INTERFACE, 232, nullptr},
      {"WRPBCKSELIN_NU", BUILDER::HIP_LC_INTERFACE, 232, nullptr},
      {"LC_PMASELIN", BUILDER::HIP_LC_INTERFACE, 232, nullptr},
      {"CMU_RCGB_PDB_NU", BUILDER::HIP_LC_SKIP, 0, nullptr},
      {"CSR_HIP_IN_NU4", BUILDER::HIP_LC_SKIP, 0, nullptr},
      {"CMU_RCGB_M_SEL1", BUILDER::HIP_LC_SKIP, 0, nullptr},
      {"CMU_RCGB_PDB", BUILDER::HIP_LC_LC_BIT, 242, nullptr},
      {"CMU_RCLKMUX_PDB", BUILDER::HIP_LC_LC_BIT, 232, nullptr},
      {"CMU_RCLKMUX_SEL1", BUILDER::HIP_LC_LC_BIT, 242, nullptr},
      {"CMU_RCTL3", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RDYNAMIC_SW", BUILDER::HIP_LC_LC_BIT, 242, nullptr},
      {"CMU_RLCVCOVSEL0", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RLST1", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RL2", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RM_SEL0", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RPCIE_SW_EN", BUILDER::HIP_LC_LC_BIT, 242, nullptr},
      {"CMU_RTESTUPEN", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RCGB_X_EN1", BUILDER::HIP_LC_LC_BIT, 242, nullptr},
      {"CMU_RCRPLCTRL0", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RCRU_PDB", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RIQSEL1", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RISEL2", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RM3", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RPFDBWCTRL1", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RRCP_MODE", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RREFSEL0", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RRGLA_ISEL2", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RTESTDNEN", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RTESTEN", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RDIV2", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RDIV5", BUILDER::HIP_LC_LC_BIT, 242, nullptr},
      {"CMU_RDIV3", BUILDER::HIP_LC_REPORT, 0, "Unexpected CMU_RDIV index"},
      {"CMU_RRESERVED0", BUILDER::HIP_LC_LC_BIT, 242, nullptr},
      {"CMU_RRESERVED5", BUILDER::HIP_LC_LC_BIT, 242, nullptr},
      {"CMU_RRESERVED6", BUILDER::HIP_LC_LC_BIT, 232, nullptr},
      {"CMU_RRESERVED7", BUILDER::HIP_LC_LC_BIT, 232, nullptr},
      {"CMU_RRESERVED8", BUILDER::HIP_LC_LC_BIT, 242, nullptr},
      {"CMU_RRESERVED9", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RRESERVED10", BUILDER::HIP_LC_LC_BIT, 242, nullptr},
      {"CMU_RRESERVED11", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"CMU_RRESERVED12", BUILDER::HIP_LC_SKIP, 0, nullptr},
      {"CMU_RRESERVED19", BUILDER::HIP_LC_SKIP, 0, nullptr},
      {"CMU_RRESERVED20", BUILDER::HIP_LC_REPORT, 0, "Unexpected CMU_RRESERVED index"},
      {"PMA_SIDE_LC_RPI3", BUILDER::HIP_LC_RPI_CUT, 0, nullptr},
      {"LC_RCRU_URST", BUILDER::HIP_LC_LC_BIT, 231, nullptr},
      {"RPI3", BUILDER::HIP_LC_RPI, 0, nullptr},
      {"LC_RPLL_URST", BUILDER::HIP_LC_LC_BIT, 232, nullptr},
      {"LC_RRESET", BUILDER::HIP_LC_LC_BIT, 232, nullptr},
      {"CSR_HIP_IN5", BUILDER::HIP_LC_CSR, 0, nullptr},
      {"CSR_HIP_IN_RESERVED2", BUILDER::HIP_LC_CSR, 0, nullptr},
      {"CMU_RX", BUILDER::HIP_LC_UNKNOWN, 0, nullptr},
  };
  for (const CASE& c : cases) {
    // The dispatcher takes the trailing number as a separate argument, so the test derives it from
    // the name first.
    const uint32_t n = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(c.name));
    const BUILDER::HIP_LC_DISPATCH d = BUILDER::dispatch_hip_lc_bit(c.name, n);
    EXPECT_EQ(d.action, c.action) << c.name;
    // The block type is compared for these two actions; in the other rows the table's value is not
    // looked at.
    if (c.action == BUILDER::HIP_LC_LC_BIT || c.action == BUILDER::HIP_LC_INTERFACE) {
      EXPECT_EQ(d.block_type, c.block_type) << c.name;
    }
    // A null report is turned into "-" on both sides, because a std::string must not be built from
    // a null pointer and comparing the raw pointers would not compare the texts.
    EXPECT_EQ(d.report == nullptr ? std::string("-") : d.report, c.report == nullptr ? "-" : c.report) << c.name;
  }
}

TEST_F(MoltaHssiHipTest, LcInterfaceAndRpiLinesDecodeAgainstTheLcMap) {
  make(1);
  build();
  // The key is made of the RPI number and the icd index of the LC: RPI 2 on "LC1", icd 8, gives
  // LC_RPI2_8. The value is a made-up name that the log can be searched for.
  m_builder->m_rpi_table["LC_RPI2_8"] = "HSSI_LC1_RPI_TWO";
  // "H0" is a hard-IP text only: as an LC text it is unknown. This die has no LC
  // sub-blocks, so the LC bits of known LC texts find no instance.
  read(line(1, "CMU_RLST1", "LC0") + line(2, "CMU_RLST1", "H0") + line(3, "LC_WRPBCKSELIN", "H0") +
       line(4, "CMU_RDIV3", "H0") + line(5, "CMU_RRESERVED12", "H0") + line(6, "CMU_RRESERVED20", "H0") +
       line(7, "PMA_SIDE_LC_RPI2", "LC1") + line(8, "RPI2", "LC1") + line(9, "RPI5", "LC0") + line(10, "RPI6", "H0") +
       line(11, "LC_NU", "H0") + line(12, "HSSI_FOO", "H0") + line(13, "RCRU_URST", "LC1"));
  // The pairs of gid and iter reports come from the first and last lines, whose LC texts are known
  // but have no instance. The interface report is filtered out because this test judges the RPI
  // lines by the log instead.
  EXPECT_EQ(
      report_texts_except({"Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit."}),
      (std::vector<std::string>{
          "gid != DEV_ILLEGAL_GLOBAL_ID", "iter != gid_map->end()", "Unrecognized index found in the RBA: H0",
          "Unrecognized index found in the RBA: H0", "Unexpected CMU_RDIV index", "Unexpected CMU_RRESERVED index",
          "Unrecognized index found in the RBA: H0", "Found unknown H_CFF_HIP_LC bit in CFF section: HSSI_FOO",
          "gid != DEV_ILLEGAL_GLOBAL_ID", "iter != gid_map->end()"}));
  // Both RPI forms reach the one table entry; a missing key is logged with the LC's icd
  // index; an unknown index text looks nothing up.
  const std::string text = log();
  const std::string handed = "**** Unable to handle rpi: HSSI_LC1_RPI_TWO";
  ASSERT_NE(text.find(handed), std::string::npos) << text;
  // Searching again from one character past the first hit proves that the message is there at
  // least twice, once for PMA_SIDE_LC_RPI2 and once for RPI2.
  EXPECT_NE(text.find(handed, text.find(handed) + 1), std::string::npos) << text;
  // RPI5 was given with "LC0", whose icd index is 7, and the table has no such key.
  EXPECT_NE(text.find(" not found:LC_RPI5_7\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("RPI6"), std::string::npos) << text;
  EXPECT_TRUE(written().empty());
  EXPECT_TRUE(m_die->get_default_bits().empty());
  // The filtered report refers to this file, so it is deleted to leave nothing behind in the
  // working directory. If it does not exist, remove() just returns an error that is ignored.
  std::remove("hssi_interface.txt");
}

TEST_F(MoltaHssiHipTest, LinesWhoseHardIpCannotBeFoundPlaceNothing) {
  make(2);
  build();
  // Covers both ways a lookup can fail. "NOWHERE" is in no record and gives one report; "GHOST"
  // has a record but no instance at its place and gives the gid and iter reports. A mux bit, a
  // plain bit, an address bit and a default bit are each tried.
  read(line(1, "CSR_HIP_IN12", "NOWHERE") + line(2, "CSR_HIP_IN1", "NOWHERE") + line(3, "HIP_DEV_ADDR1", "NOWHERE") +
       line(4, "CSR_HIP_IN13", "GHOST") + line(5, "CSR_HIP_IN280", "NOWHERE"));
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"Unrecognized index found in the RBA: NOWHERE",
                                      "Unrecognized index found in the RBA: NOWHERE",
                                      "Unrecognized index found in the RBA: NOWHERE", "gid != DEV_ILLEGAL_GLOBAL_ID",
                                      "iter != gid_map->end()", "Unrecognized index found in the RBA: NOWHERE"}));
  EXPECT_TRUE(written().empty()) << "not on hard IP 0";
  // CSR 280 is a default bit, so its address 5 is kept even though the text was unknown and
  // reported.
  EXPECT_EQ(m_die->get_default_bits(), std::vector<int>{5}) << "a default bit belongs to no hard IP";
}

TEST_F(MoltaHssiHipTest, MissingGroupsAreReportedByTheFinder) {
  // build() is left out on purpose, so the die has no groups and each of the three lines, a plain
  // bit, a mux bit and an address bit, must fail in the group lookup.
  make(1);
  // The text about the missing group goes to stderr and not into the collected reports, so it has
  // to be captured around the read.
  testing::internal::CaptureStderr();
  read(line(1, "CSR_HIP_IN1", "H0") + line(2, "CSR_HIP_IN12", "H0") + line(3, "HIP_BASE_ADDR0", "H0"));
  const std::string err = testing::internal::GetCapturedStderr();
  // One report per line shows that the reader goes on to the next line after a missing group.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"found", "found", "found"}));
  EXPECT_NE(err.find("Missing Arch Group."), std::string::npos);
}

}  // namespace
