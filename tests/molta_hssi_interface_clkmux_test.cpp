// The MOLTA interface clock-mux handler on a one-quad die with a 10G corner and a Y extent
// of 3 (test-in muxes 0 to 39): the interface clock muxes, the CMU test-in clock muxes fed
// through the destination's recorded fast-mux input, the third mux of the test-in LEIMs,
// and the lines that name no setting, no fast-mux input or no test-in mux.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "fabgen3_molta_hssi.h"
#include "fabgen_device.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_DIRT_TYPE DT(int t) { return static_cast<ASMDB_DIRT_TYPE>(t); }
constexpr DEV_ELEMENT_ENUM EL(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }
const char* const PATH = "tests/molta_hssi_interface_clkmux_test";
const char* const INTERFACE_FILE = "hssi_interface.txt";
const char* const BAD_INPUT = "Invalid HSSI INTERFACE fast mux input number.";

using BUILDER = FABGEN3_MOLTA_HSSI_BUILDER;
using INFO = FABGEN3_MOLTA_HSSI_INTERFACE_PRIMARY_ARCH_INFO;

void add_integer(ASMDB_DIRT_INNER* parent, int type, int value) {
  ASMDB_DIRT_INTEGER* node = MEM_NEW("TEST", PATH, ASMDB_DIRT_INTEGER, DT(type));
  node->add_value(static_cast<unsigned>(value));
  parent->add_child(node);
}

// A coordinate-map entry with one element: its icd index, index text and place.
void add_coord_entry(ASMDB_DIRT_INNER* map, const char* block, const char* text, int x, int y) {
  ASMDB_DIRT_INNER* node = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(1));
  node->add_child(MEM_NEW("TEST", PATH, ASMDB_DIRT_STRING, DT(32), block));
  ASMDB_DIRT_INNER* data = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(40));
  ASMDB_DIRT_INNER* e = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(2));
  add_integer(e, 41, x);
  add_integer(e, 42, y);
  add_integer(e, 43, 0);
  add_integer(e, 48, 0);
  e->add_child(MEM_NEW("TEST", PATH, ASMDB_DIRT_STRING, DT(49), text));
  data->add_child(e);
  node->add_child(data);
  map->add_child(node);
}

class MoltaHssiInterfaceClkmuxTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::remove(INTERFACE_FILE);
    fresh();
  }
  // A fresh die, builder and groups; a taller die has 40 more test-in muxes a row.
  void fresh(int y_extent = 3) {
    m_parser.reset();
    m_file.reset();
    m_die.reset();
    m_builder.reset();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 10);
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, y_extent);
    // Quad L0 at (1, 0): three receive PCS channels, four transmit PCS channels (the
    // transmit clock mux counts with the receive map), the central block; 10G corner C0
    // at (9, 0) with its three PLLs.
    unsigned gid = 100;
    add(397, gid++, 1, 0, 135, 470);
    add(587, gid++, 1, 6, 139, 459);
    for (int dy : {0, 3, 12}) add(691, gid++, 1, dy, 139, 1);
    for (int dy : {0, 3, 12, 15}) add(693, gid++, 1, dy, 140, 1);
    add(194, gid++, 9, 0, 140, 473);
    add(194, gid++, 9, 0, 135, 471);
    add(194, gid++, 9, 0, 136, 472);
    ASMDB_DIRT_INNER* map = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(40));
    add_coord_entry(map, "QUAD", "L0", 1, 0);
    add_coord_entry(map, "CORNER_10G", "C0", 9, 0);
    m_device->dirt->add_child(map);
    m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    m_builder->build_hssi_interface_archgroups(m_die.get(), 4, 16, 3);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  void TearDown() override {
    // A clock-mux line is always taken: the interface file never gets a line.
    EXPECT_EQ(read_file(INTERFACE_FILE), "");
    std::remove(INTERFACE_FILE);
    QUIET_HOST_TEST::TearDown();
  }
  void add(int element, unsigned gid, int x, int y, int z, int phys) {
    m_device->basic_info.add_element(EL(element));
    ASSERT_TRUE(
        m_device->die_info.add_instance(EL(element), DEV_STANDIN_DIE_INFO::INSTANCE{gid, x, y, z, {{0, phys}}, {}}));
  }
  // One "IH_CLKMUX" line of block row `row` at device x `x`, handed to the handler; the
  // reports it made.
  std::vector<std::string> line(int row, int x, int address, const std::string& destination,
                                const std::string& source) {
    m_file = rba_text("$CRAM\nIH_CLKMUX 0 " + std::to_string(row) + " " + std::to_string(x) + " 0 0 " +
                      std::to_string(address) + " " + destination + " " + source + "\n");
    m_parser = parser_at_first_line(*m_file, &m_device->basic_info, &m_device->die_info);
    m_builder->handle_hssi_interface_clkmux(m_parser.get(), m_die.get(), destination, source);
    std::vector<std::string> reports = report_texts();
    MSG_INTERNAL_ERROR::clear_reports();
    return reports;
  }
  // Mux `slot` of one instance of the STD group (type, index, block).
  std::vector<int> mux(int type, int index, int block, unsigned instance, unsigned slot = 0) {
    ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(m_die.get(), GT(type), index, BT(block));
    EXPECT_NE(group, nullptr) << type << " " << index << " " << block;
    return group != nullptr ? mux_values(group->get_mux(instance, slot)) : std::vector<int>{};
  }
  // Every CMU test-in clock mux and the third mux of every test-in LEIM still unset.
  bool testin_untouched() {
    for (int i = 0; i < 40; ++i)
      for (unsigned instance = 0; instance < 2; ++instance) {
        if (mux(1361, i, 228, instance) != unset_but(7, {})) return false;
        if (i >= 37 && mux(1360, i, 228, instance, 2) != unset_but(1, {})) return false;
      }
    return true;
  }
  std::vector<std::string> keys() const {
    std::vector<std::string> out;
    for (const auto& entry : m_builder->m_primary_arch_info_map) out.push_back(entry.first);
    return out;
  }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<BUILDER> m_builder;
  std::unique_ptr<ASMDB_DIE, OBJECT_DELETER> m_die;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

const std::string RX_CLK = "HSSI_QUADL0_PCS2_PLD_RX_CLK";

// A fast-mux line sets setting 0 of the destination's mux, records the destination with
// the line's row and x and LEIM k + 93, and through that sets setting 0 of the test-in mux
// 40 x row + k + 29 at instance 0 for x 0, else 1; later "RCLK" lines of the destination
// follow that record whatever their own row and x.
TEST_F(MoltaHssiInterfaceClkmuxTest, FastInputRecordsTheTestInMuxOfLaterLines) {
  EXPECT_TRUE(line(0, 1, 500, RX_CLK, "HCLKMXIN3").empty());
  EXPECT_EQ(mux(1276, -1, 217, 2), unset_but(7, {{0, 500}}));
  EXPECT_EQ(mux(1361, 32, 228, 1), unset_but(7, {{0, 500}}));
  ASSERT_EQ(keys(), std::vector<std::string>{RX_CLK});
  const INFO& entry = m_builder->m_primary_arch_info_map.begin()->second;
  EXPECT_EQ((std::vector<int>{entry.m_group_type, entry.m_bus_index, entry.m_group_block_type, entry.m_instance_index,
                              entry.m_rba_y, entry.m_sw_x, entry.m_leim_index}),
            (std::vector<int>{4459, -1, 483, 0, 0, 1, 96}));

  EXPECT_TRUE(line(5, 0, 501, RX_CLK, "RCLK2").empty());
  EXPECT_EQ(mux(1276, -1, 217, 2), unset_but(7, {{0, 500}, {3, 501}}));
  EXPECT_EQ(mux(1361, 32, 228, 1), unset_but(7, {{0, 500}, {3, 501}}));
  EXPECT_EQ(mux(1361, 32, 228, 0), unset_but(7, {}));
  EXPECT_EQ(keys().size(), 1u);
}

// Sources that name no setting: "RCLK" from 6 and a source with neither word are reported
// by every record that takes the line, interface and test-in mux alike, and set nothing.
TEST_F(MoltaHssiInterfaceClkmuxTest, SourcesWithoutASettingAreReportedAndSetNothing) {
  EXPECT_TRUE(line(0, 0, 500, RX_CLK, "HCLKMXIN3").empty());
  struct CASE {
    const char* source;
    const char* report;
  };
  const CASE cases[] = {{"RCLK6", "bit_index < 7"},
                        {"RCLK4294967295", "bit_index < 7"},
                        {"GCLK1", "Invalid HSSI INTERFACE fast mux input signal."}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(line(0, 0, 600, RX_CLK, c.source), (std::vector<std::string>{c.report, c.report}));
    EXPECT_EQ(mux(1276, -1, 217, 2), unset_but(7, {{0, 500}}));
    EXPECT_EQ(mux(1361, 32, 228, 0), unset_but(7, {{0, 500}}));
  }
}

struct WRITE {
  int type, index, block;
  unsigned instance, slot, setting;
};

struct LINE_CASE {
  const char* what;
  int row, x;
  std::string destination;
  std::string source;
  std::vector<WRITE> writes;  // each gets the line's address
  std::vector<std::string> reports;
  std::vector<std::string> keys;  // the recorded destinations afterwards
};

// One line each on a fresh builder: what it writes, reports and records.
TEST_F(MoltaHssiInterfaceClkmuxTest, SingleLines) {
  const LINE_CASE cases[] = {
      {"an RCLK line with no fast-mux line before it reaches the interface mux alone",
       0,
       0,
       RX_CLK,
       "RCLK0",
       {{1276, -1, 217, 2, 0, 1}},
       {},
       {}},
      {"the unnamed fast-mux input 9 ties the test-in LEIM of its row",
       0,
       1,
       "NA",
       "HCLKMXIN9",
       {{1360, 38, 228, 1, 2, 0}},
       {},
       {}},
      {"both 10G CMU clock muxes take the name",
       0,
       0,
       "HSSI_10GC0_CMU_PLDCLK",
       "RCLK0",
       {{1271, -1, 235, 0, 0, 1}, {1271, -1, 236, 0, 0, 1}},
       {},
       {}},
      {"fast-mux input 8: the test-in clock mux and the third mux of the test-in LEIM",
       0,
       0,
       RX_CLK,
       "HCLKMXIN8",
       {{1276, -1, 217, 2, 0, 0}, {1361, 37, 228, 0, 0, 0}, {1360, 37, 228, 0, 2, 0}},
       {},
       {RX_CLK}},
      {"input 80 holds the word of input 8 but feeds no test-in mux", 0, 0, "NA", "HCLKMXIN80", {}, {BAD_INPUT}, {}},
      {"input 11 still sets the interface mux but records nothing",
       0,
       0,
       RX_CLK,
       "HCLKMXIN11",
       {{1276, -1, 217, 2, 0, 0}},
       {BAD_INPUT},
       {}},
      {"an input below 8 with the word of input 9 has no third mux to tie",
       0,
       0,
       RX_CLK,
       "HCLKMXIN9_4",
       {{1276, -1, 217, 2, 0, 0}, {1361, 33, 228, 0, 0, 0}},
       {BAD_INPUT},
       {RX_CLK}},
      {"row 1 has no test-in muxes on this die: recorded, but no group",
       1,
       0,
       RX_CLK,
       "HCLKMXIN10",
       {{1276, -1, 217, 2, 0, 0}},
       {"arch_group != NULL", "arch_group != NULL"},
       {RX_CLK}},
      {"nor has row -1", -1, 0, "NA", "HCLKMXIN10", {}, {"arch_group != NULL"}, {}},
      {"transmit channel 3 lies past the receive channels that count its mux's instances",
       0,
       0,
       "HSSI_QUADL0_PCS3_PLD_TX_CLK",
       "RCLK1",
       {},
       {"instance < arch_group->get_num_instances()"},
       {}},
  };
  int address = 700;
  for (const LINE_CASE& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    ++address;
    EXPECT_EQ(line(c.row, c.x, address, c.destination, c.source), c.reports);
    EXPECT_EQ(keys(), c.keys);
    bool testin_written = false;
    for (const WRITE& w : c.writes) {
      const unsigned size = w.slot == 2 ? 1 : 7;
      EXPECT_EQ(mux(w.type, w.index, w.block, w.instance, w.slot), unset_but(size, {{w.setting, address}}))
          << w.type << " " << w.index;
      testin_written = testin_written || w.block == 228;
    }
    if (!testin_written) {
      EXPECT_TRUE(testin_untouched());
    }
  }
}

// A bad fast-mux input on a destination recorded before leaves the record and the test-in
// mux it names alone.
TEST_F(MoltaHssiInterfaceClkmuxTest, BadFastInputKeepsTheEarlierRecord) {
  EXPECT_TRUE(line(0, 0, 500, RX_CLK, "HCLKMXIN2").empty());
  EXPECT_EQ(line(0, 1, 501, RX_CLK, "HCLKMXIN12"), std::vector<std::string>{BAD_INPUT});
  EXPECT_EQ(mux(1276, -1, 217, 2), unset_but(7, {{0, 501}}));
  EXPECT_EQ(mux(1361, 31, 228, 0), unset_but(7, {{0, 500}}));
  EXPECT_EQ(m_builder->m_primary_arch_info_map.at(RX_CLK).m_leim_index, 95);
  EXPECT_EQ(m_builder->m_primary_arch_info_map.at(RX_CLK).m_sw_x, 0);
}

// Without the interface groups (a die whose builder made none) every record's group is
// missing: each is reported and nothing is written, but the fast-mux input is still
// recorded, and a later "RCLK" line reads it.
TEST_F(MoltaHssiInterfaceClkmuxTest, MissingGroupsLoseTheirWritesAlone) {
  m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  EXPECT_EQ(line(0, 0, 500, RX_CLK, "HCLKMXIN3"),
            (std::vector<std::string>{"ret != NULL", "arch_group != NULL", "arch_group != NULL"}));
  EXPECT_EQ(keys(), std::vector<std::string>{RX_CLK});
  EXPECT_EQ(m_builder->m_primary_arch_info_map.at(RX_CLK).m_leim_index, 96);
  EXPECT_EQ(line(0, 0, 501, RX_CLK, "RCLK9"),
            (std::vector<std::string>{"ret != NULL", "arch_group != NULL", "bit_index < 7", "arch_group != NULL",
                                      "bit_index < 7"}));
  EXPECT_EQ(m_die->get_num_arch_groups(), 0u);
}

// Lines of an unrecorded destination look the record up without making one.
TEST_F(MoltaHssiInterfaceClkmuxTest, LookupsMakeNoRecord) {
  for (const char* source : {"RCLK0", "RCLK1", "GCLK"}) line(0, 0, 500, RX_CLK, source);
  line(0, 0, 501, "NA", "HCLKMXIN9");
  EXPECT_TRUE(keys().empty());
}

// The fill-in after "$CRAM" counts one record per fast-mux destination: a destination fed
// from input 0 and then from RCLK0 to RCLK5 completes its test-in mux, and the count holds.
TEST_F(MoltaHssiInterfaceClkmuxTest, CompleteDestinationsKeepTheTestInCount) {
  int address = 800;
  const std::pair<const char*, int> destinations[] = {{"HSSI_QUADL0_PCS0_PLD_RX_CLK", 0},
                                                      {"HSSI_QUADL0_PCS1_PLD_RX_CLK", 1}};
  for (const auto& d : destinations) {
    EXPECT_TRUE(line(0, d.second, ++address, d.first, "HCLKMXIN0").empty());
    for (int n = 0; n < 6; ++n) EXPECT_TRUE(line(0, 0, ++address, d.first, "RCLK" + std::to_string(n)).empty());
  }
  EXPECT_EQ(keys().size(), 2u);
  m_builder->fill_in_hssi_interface_cmutestin_clkmux_archgroups(m_die.get(), nullptr);
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(mux(1361, 29, 228, 0), (std::vector<int>{801, 802, 803, 804, 805, 806, 807}));
  EXPECT_EQ(mux(1361, 29, 228, 1), (std::vector<int>{808, 809, 810, 811, 812, 813, 814}));
  EXPECT_EQ(mux(1361, 30, 228, 0), (std::vector<int>{-5, -3, -3, -3, -3, -3, -3}));
}

// The test-in clock mux's instance comes from the line's software X: two fast-mux lines that
// differ only in X reach instances 0 and 1.
TEST_F(MoltaHssiInterfaceClkmuxTest, FastInputLinesThatDifferOnlyInXReachTheirOwnTestInInstance) {
  // Fast-mux input 3 of row 0 is test-in mux 32 (40 x row + 3 + 29); X 0 is its instance 0,
  // any other X instance 1. Both lines set setting 0 of the destination's own mux.
  EXPECT_TRUE(line(0, 0, 500, RX_CLK, "HCLKMXIN3").empty());
  EXPECT_TRUE(line(0, 1, 501, RX_CLK, "HCLKMXIN3").empty());
  EXPECT_EQ(mux(1361, 32, 228, 0), unset_but(7, {{0, 500}}));
  EXPECT_EQ(mux(1361, 32, 228, 1), unset_but(7, {{0, 501}}));
}

// The test-in clock mux and the test-in LEIM a fast-mux line ties come from the line's RBA
// Y: on a die of two test-in rows, two lines that differ only in RBA Y reach row 0's mux and
// row 1's, 40 further on.
TEST_F(MoltaHssiInterfaceClkmuxTest, FastInputLinesThatDifferOnlyInRbaYReachTheirOwnRowsTestInMux) {
  struct CASE {
    const char* source;
    int index;  // the row-0 test-in mux: 40 x row + input + 29
    bool tied;  // inputs 8 to 10 also tie their test-in LEIM
  };
  for (const CASE& c : {CASE{"HCLKMXIN3", 32, false}, CASE{"HCLKMXIN8", 37, true}}) {
    SCOPED_TRACE(c.source);
    fresh(4);
    EXPECT_TRUE(line(0, 0, 500, RX_CLK, c.source).empty());
    EXPECT_EQ(mux(1361, c.index, 228, 0), unset_but(7, {{0, 500}}));
    EXPECT_EQ(mux(1361, c.index + 40, 228, 0), unset_but(7, {}));
    if (c.tied) {
      EXPECT_EQ(mux(1360, c.index, 228, 0, 2), unset_but(1, {{0, 500}}));
    }
    EXPECT_TRUE(line(1, 0, 500, RX_CLK, c.source).empty());
    EXPECT_EQ(mux(1361, c.index, 228, 0), unset_but(7, {{0, 500}}));
    EXPECT_EQ(mux(1361, c.index + 40, 228, 0), unset_but(7, {{0, 500}}));
    if (c.tied) {
      EXPECT_EQ(mux(1360, c.index, 228, 0, 2), unset_but(1, {{0, 500}}));
      EXPECT_EQ(mux(1360, c.index + 40, 228, 0, 2), unset_but(1, {{0, 500}}));
    }
  }
}

class MoltaHssiInterfaceClkmuxTable : public QUIET_HOST_TEST {};

// Without the Y extent the test-in clock-mux record has no indices.
TEST_F(MoltaHssiInterfaceClkmuxTable, NoExtentNoTestInIndices) {
  FABGEN_DEVICE device;
  BUILDER builder(&device.basic_info, &device.die_info, device.dirt);
  MSG_INTERNAL_ERROR::clear_reports();
  FABGEN3_HSSI_INTERFACE_TABLE rows;
  builder.populate_hssi_interface_clkmux_arch_group(rows);
  ASSERT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows.back().m_index_size, 0);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"loc_desc != NULL"});
}

}  // namespace
