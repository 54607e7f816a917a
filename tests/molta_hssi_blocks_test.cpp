// The MOLTA transceiver AUX block, LC block and 10G corner on a hand-built die: their group
// censuses, the "H_CFF_PMA_AUX" and "H_CFF_PMA_10G" readers and the LC bit handler, and the
// interface LEIM table with the base's groups built from it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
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
const char* const PATH = "tests/molta_hssi_blocks_test";

struct RECORD {
  int icd;
  const char* text;
  int x, y;
};

void add_integer(ASMDB_DIRT_INNER* parent, int type, int value) {
  ASMDB_DIRT_INTEGER* node = MEM_NEW("TEST", PATH, ASMDB_DIRT_INTEGER, DT(type));
  node->add_value(static_cast<unsigned>(value));
  parent->add_child(node);
}

void add_coord_map(ASMDB_DIRT_INNER* root, const std::vector<std::pair<const char*, std::vector<RECORD>>>& entries) {
  ASMDB_DIRT_INNER* map = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(40));
  for (const auto& entry : entries) {
    ASMDB_DIRT_INNER* node = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(1));
    node->add_child(MEM_NEW("TEST", PATH, ASMDB_DIRT_STRING, DT(32), entry.first));
    ASMDB_DIRT_INNER* data = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(40));
    for (const RECORD& r : entry.second) {
      ASMDB_DIRT_INNER* e = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(2));
      add_integer(e, 41, r.x);
      add_integer(e, 42, r.y);
      add_integer(e, 43, 0);
      add_integer(e, 48, r.icd);
      e->add_child(MEM_NEW("TEST", PATH, ASMDB_DIRT_STRING, DT(49), r.text));
      data->add_child(e);
    }
    node->add_child(data);
    map->add_child(node);
  }
  root->add_child(map);
}

using BUILDER = FABGEN3_MOLTA_HSSI_BUILDER;

// A written position: type, group index, block type, instance, code bit (-1: a DUMB bit).
using POSITION = std::tuple<int, int, int, unsigned, int>;
using WRITES = std::map<POSITION, int>;  // -> bit address

class MoltaHssiBlocksTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 10);
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, 3);
    fresh_die();
  }
  void fresh_die() { m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u)); }
  void add(int element, unsigned gid, int x, int y, int z, int phys) {
    m_device->basic_info.add_element(EL(element));
    ASSERT_TRUE(
        m_device->die_info.add_instance(EL(element), DEV_STANDIN_DIE_INFO::INSTANCE{gid, x, y, z, {{0, phys}}, {}}));
  }
  // AUX blocks "A0" (icd 20, y 0) and "A1" (icd 21, y 10), A1 first in instance order.
  // LC instances "LC0" (icd 7, y 0) and "LC1" (icd 8, y 10) with their PLL, CMU and clock
  // divider, but one LC element only. 10G corners "C0" to "C4" (icd 30 to 34, y 0 to 40):
  // C0 and C1 have every sub-block, C1 first in instance order; C2 to C4 have transmitters
  // only.
  void standard_die() {
    add(589, 501, 3, 10, 0, 1);
    add(589, 500, 3, 0, 0, 1);
    add(697, 600, 5, 0, 0, 1);
    for (int lc = 0; lc < 2; ++lc) {
      add(194, 610 + lc, 5, 10 * lc, 135, 474);
      add(587, 620 + lc, 5, 10 * lc, 137, 474);
      add(696, 630 + lc, 5, 10 * lc, 136, 468);
    }
    const int kinds[][3] = {{692, 141, 460}, {694, 139, 460}, {1319, 142, 460}, {194, 140, 473},
                            {194, 135, 471}, {194, 136, 472}, {587, 138, 460},  {696, 137, 467}};
    for (int corner : {1, 0})
      for (int k = 0; k < 8; ++k) add(kinds[k][0], 700 + 10 * corner + k, 9, 10 * corner, kinds[k][1], kinds[k][2]);
    for (int corner = 2; corner < 5; ++corner) add(694, 700 + 10 * corner + 1, 9, 10 * corner, 139, 460);
    add_coord_map(m_device->dirt,
                  {{"AUX", {{20, "A0", 3, 0}, {21, "A1", 3, 10}}},
                   {"LC", {{7, "LC0", 5, 0}, {8, "LC1", 5, 10}}},
                   {"CORNER_10G",
                    {{30, "C0", 9, 0}, {31, "C1", 9, 10}, {32, "C2", 9, 20}, {33, "C3", 9, 30}, {34, "C4", 9, 40}}}});
  }
  void make() {
    m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  void build_blocks() {
    m_builder->build_hssi_aux_groups(m_die.get());
    m_builder->build_hssi_lc_groups(m_die.get());
    m_builder->build_hssi_10g_corner_groups(m_die.get());
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  std::pair<bool, std::string> read_cff(const std::string& lines) {
    m_file = rba_text("$CFF\n" + lines);
    m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&m_device->basic_info, &m_device->die_info, 0, 0, 0);
    EXPECT_TRUE(m_parser->read_section_name(*m_file));
    EXPECT_TRUE(m_parser->read_rba_cff_prefix(*m_file));
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    const bool result = m_builder->read_rba_cff_hssi(*m_file, m_parser.get(), m_die.get());
    return {result, m_parser->get_prefix()};
  }
  static std::string cff(const char* kind, int address, const std::string& name, const std::string& index) {
    return std::string(kind) + " 0 0 0 0 0 " + std::to_string(address) + " " + name + " " + index + "\n";
  }
  WRITES written() const {
    WRITES out;
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
      const int type = group->get_type(), index = group->get_index(), block = group->get_block_type();
      if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
        for (unsigned i = 0; i < dumb->get_count(); ++i)
          if (dumb->get_bit_value(i) != -1) out[POSITION(type, index, block, i, -1)] = dumb->get_bit_value(i);
        continue;
      }
      ASMDB_ARCH_GROUP_MUXED* muxed = group->cast_to_std();
      if (muxed == nullptr) muxed = group->cast_to_stlmap();
      if (muxed == nullptr) continue;
      for (unsigned i = 0; i < muxed->get_num_instances(); ++i) {
        const ASMDB_MUX* mux = muxed->get_mux(i, 0);
        for (unsigned b = 0; mux != nullptr && b < mux->get_size(); ++b)
          if (mux->get_bit_value(b) != -1)
            out[POSITION(type, index, block, i, static_cast<int>(b))] = mux->get_bit_value(b);
      }
    }
    return out;
  }
  std::vector<int> default_bits() const { return m_die->get_default_bits(); }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<ASMDB_DIE, OBJECT_DELETER> m_die;
  std::unique_ptr<BUILDER> m_builder;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

const char* const kUnknownA = "Unrecognized index found in the RBA: AX";

// ---------------------------------------------------------------- AUX

TEST_F(MoltaHssiBlocksTest, AuxGroupsCountTheAuxBlocksAndLogTheirNames) {
  standard_die();
  make();
  m_builder->build_hssi_aux_groups(m_die.get());
  EXPECT_TRUE(report_texts().empty());
  ASSERT_EQ(m_die->get_num_arch_groups(), 9u);
  const std::vector<std::tuple<int, bool, bool>> expected = {
      // type, DUMB, flag (STD: 5-bit code)
      {1268, true, true}, {2472, true, true},   {1262, true, false},  {1263, true, true}, {1264, true, true},
      {1265, true, true}, {1266, false, false}, {1267, false, false}, {1269, true, true}};
  for (unsigned g = 0; g < 9; ++g) {
    ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
    EXPECT_EQ(group->get_type(), std::get<0>(expected[g]));
    EXPECT_EQ(group->get_index(), -1);
    EXPECT_EQ(group->get_block_type(), BT(71));
    if (std::get<1>(expected[g])) {
      ASSERT_NE(group->cast_to_dumb(), nullptr);
      EXPECT_EQ(group->cast_to_dumb()->get_count(), 2u);
      EXPECT_EQ(group->cast_to_dumb()->get_flag(), std::get<2>(expected[g]));
    } else {
      ASSERT_NE(group->cast_to_std(), nullptr);
      EXPECT_EQ(group->cast_to_std()->get_num_instances(), 2u);
      EXPECT_EQ(group->cast_to_std()->get_mux(0, 0)->get_size(), 5u);
    }
  }
  const std::vector<std::string> lines = CERR.get_captured_lines();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines.front(), "VH_AUX_ENABLE_BANDGAP");
  EXPECT_EQ(lines[1], "VH_AUX_BYPASS_BANDGAP_VOLTAGE");
  EXPECT_EQ(lines.back(), "VH_AUX_ENABLE_RTEST");
}

TEST_F(MoltaHssiBlocksTest, AuxGroupsWithoutTheAuxElementHaveNoInstances) {
  make();
  m_builder->build_hssi_aux_groups(m_die.get());
  EXPECT_EQ(report_texts(), std::vector<std::string>{"aux_desc != NULL"});
  ASSERT_EQ(m_die->get_num_arch_groups(), 9u);
  EXPECT_EQ(m_die->get_arch_group(0)->cast_to_dumb()->get_count(), 0u);
  EXPECT_EQ(m_die->get_arch_group(7)->cast_to_std()->get_num_instances(), 0u);
}

TEST_F(MoltaHssiBlocksTest, AuxRulesPlaceEachBitOfBothBlocks) {
  standard_die();
  make();
  build_blocks();
  m_builder->m_rpi_table["AUX_XRPI_RZCAL2_21"] = "HSSI_AUX_INV";
  // A0 is instance 1, A1 instance 0.
  auto r = read_cff(cff("H_CFF_PMA_AUX", 1, "XBG_PDB", "A0") + cff("H_CFF_PMA_AUX", 2, "XBG_PDB", "A1") +
                    cff("H_CFF_PMA_AUX", 3, "RBG_LST0", "A0") + cff("H_CFF_PMA_AUX", 4, "RBG_LST3", "A0") +
                    cff("H_CFF_PMA_AUX", 5, "RBG_LST4", "A0") + cff("H_CFF_PMA_AUX", 6, "RBG_BYPASS", "A1") +
                    cff("H_CFF_PMA_AUX", 7, "RZTXWR", "A0") + cff("H_CFF_PMA_AUX", 8, "RZRXWR", "A0") +
                    cff("H_CFF_PMA_AUX", 9, "RZCAL", "A0") + cff("H_CFF_PMA_AUX", 10, "RZ50_SELECT", "A0") +
                    cff("H_CFF_PMA_AUX", 11, "R_TX_IMPCTRL0", "A0") + cff("H_CFF_PMA_AUX", 12, "R_RX_IMPCTRL1", "A0") +
                    cff("H_CFF_PMA_AUX", 13, "R_RX_IMPCTRL2", "A0") + cff("H_CFF_PMA_AUX", 14, "R_BIT_TX3", "A1") +
                    cff("H_CFF_PMA_AUX", 15, "R_BIT_RX4", "A0") + cff("H_CFF_PMA_AUX", 16, "R_BIT_TX5", "A0") +
                    cff("H_CFF_PMA_AUX", 17, "RTEST", "A0") + cff("H_CFF_PMA_AUX", 18, "RATB_EN", "A0") +
                    cff("H_CFF_PMA_AUX", 19, "XNU", "A0") + cff("H_CFF_PMA_AUX", 20, "XRPI_RZCAL2", "A1") +
                    cff("H_CFF_PMA_AUX", 21, "FOO", "A0") + cff("H_CFF_PMA_AUX", 22, "RZCAL", "AX") +
                    cff("H_CFF_PMA_AUX", 23, "R_TX_IMPCTRL0", "AX") + cff("H_CFF_PMA_AUX", 24, "XRPI1", "AX") +
                    cff("H_CFF_PMA_AUX", 25, "R_RX_IMPCTRL0", "A1") + cff("H_CFF_PMA_6G", 26, "X", "L0"));
  EXPECT_TRUE(r.first);
  EXPECT_EQ(r.second, "H_CFF_PMA_6G");
  const WRITES expected = {{POSITION(1268, -1, 71, 1, -1), 1},  {POSITION(1268, -1, 71, 0, -1), 2},
                           {POSITION(2472, -1, 71, 0, -1), 6},  {POSITION(1264, -1, 71, 1, -1), 7},
                           {POSITION(1263, -1, 71, 1, -1), 8},  {POSITION(1262, -1, 71, 1, -1), 9},
                           {POSITION(1265, -1, 71, 1, -1), 10}, {POSITION(1267, -1, 71, 0, 3), 14},
                           {POSITION(1266, -1, 71, 1, 4), 15},  {POSITION(1269, -1, 71, 1, -1), 17}};
  EXPECT_EQ(written(), expected);
  // An unknown index text still gives its default bit.
  EXPECT_EQ(default_bits(), (std::vector<int>{3, 6, 11, 23, 25}));
  EXPECT_EQ(report_texts(), (std::vector<std::string>{
                                "(cff_index >= 0) && (cff_index < 4)", "(cff_index >= 0) && (cff_index < 2)",
                                "(cff_index >= 0) && (cff_index < 5)",
                                // the RPI table's name reaches the invert records (none here)
                                "Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit.",
                                "Found unknown H_CFF_AUX bit in CFF section: FOO", kUnknownA, kUnknownA, kUnknownA}));
  // The RPI name is "AUX_" + the name, keyed with the block's icd index; the line of the
  // unknown text looks nothing up.
  EXPECT_EQ(m_builder->m_rpi_table.size(), 1u);
  EXPECT_EQ(CERR.get_captured_text().find("not found"), std::string::npos);
}

TEST_F(MoltaHssiBlocksTest, AuxReaderTakesOnlyItsOwnRun) {
  standard_die();
  make();
  build_blocks();
  auto r = read_cff(cff("H_CFF_PMA_AUX", 1, "RTEST", "A0") + cff("H_CFF_PMA_AUX", 2, "RTEST", "A1"));
  EXPECT_FALSE(r.first) << "the section ends with the run";
  EXPECT_EQ(written().size(), 2u);
  fresh_die();
  build_blocks();
  m_file = rba_text("$CFF\n" + cff("H_CFF_PMA_6G", 1, "X", "L0") + cff("H_CFF_PMA_AUX", 2, "RTEST", "A0"));
  m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&m_device->basic_info, &m_device->die_info, 0, 0, 0);
  ASSERT_TRUE(m_parser->read_section_name(*m_file));
  ASSERT_TRUE(m_parser->read_rba_cff_prefix(*m_file));
  EXPECT_TRUE(m_builder->read_rba_cff_aux(*m_file, m_parser.get(), m_die.get()));
  EXPECT_EQ(m_parser->get_cff_name(), "H_CFF_PMA_6G");
  EXPECT_TRUE(written().empty());
}

}  // namespace
