// The MOLTA interface clock-mux handler takes the CMU test-in clock mux's instance from the
// line's software X: two fast-mux lines that differ only in X reach instances 0 and 1. The
// one-quad die of the clock-mux handler's tests, with a Y extent of 3.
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
const char* const PATH = "tests/molta_hssi_interface_coordinate_test";
const char* const INTERFACE_FILE = "hssi_interface.txt";

using BUILDER = FABGEN3_MOLTA_HSSI_BUILDER;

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

class MoltaHssiInterfaceCoordinateTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::remove(INTERFACE_FILE);
    fresh();
  }
  // A fresh die, builder and groups.
  void fresh() {
    m_parser.reset();
    m_file.reset();
    m_die.reset();
    m_builder.reset();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 10);
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, 3);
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
  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<BUILDER> m_builder;
  std::unique_ptr<ASMDB_DIE, OBJECT_DELETER> m_die;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

const std::string RX_CLK = "HSSI_QUADL0_PCS2_PLD_RX_CLK";

TEST_F(MoltaHssiInterfaceCoordinateTest, FastInputLinesThatDifferOnlyInXReachTheirOwnTestInInstance) {
  // Fast-mux input 3 of row 0 is test-in mux 32 (40 x row + 3 + 29); X 0 is its instance 0,
  // any other X instance 1. Both lines set setting 0 of the destination's own mux.
  EXPECT_TRUE(line(0, 0, 500, RX_CLK, "HCLKMXIN3").empty());
  EXPECT_TRUE(line(0, 1, 501, RX_CLK, "HCLKMXIN3").empty());
  EXPECT_EQ(mux(1361, 32, 228, 0), unset_but(7, {{0, 500}}));
  EXPECT_EQ(mux(1361, 32, 228, 1), unset_but(7, {{0, 501}}));
}

}  // namespace
