// A rig for the MOLTA transceiver PMA tests: a hand-built die (element counts only, or one
// whole quad with its coordinate record), the PMA group build, the "$DPRIO" and "$CFF"
// readers on a short text, and the positions of the groups that hold an address.
#ifndef MOLTA_HSSI_PMA_RIG_H
#define MOLTA_HSSI_PMA_RIG_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fabgen3_molta_hssi.h"
#include "fabgen_device.h"
#include "hssi_test_rig.h"
#include "mem_export.h"
#include "test_support.h"

namespace molta_hssi_pma_rig {

constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_DIRT_TYPE DT(int t) { return static_cast<ASMDB_DIRT_TYPE>(t); }
constexpr DEV_ELEMENT_ENUM EL(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }
inline const char* const PATH = "tests/molta_hssi_pma_rig";

using BUILDER = FABGEN3_MOLTA_HSSI_BUILDER;

inline void add_integer(ASMDB_DIRT_INNER* parent, int type, int value) {
  ASMDB_DIRT_INTEGER* node = MEM_NEW("TEST", PATH, ASMDB_DIRT_INTEGER, DT(type));
  node->add_value(static_cast<unsigned>(value));
  parent->add_child(node);
}

// The coordinate map with one "QUAD" record: icd 0, "L0", at x 1, y 0.
inline void add_quad_record(ASMDB_DIRT_INNER* root) {
  ASMDB_DIRT_INNER* map = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(40));
  ASMDB_DIRT_INNER* node = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(1));
  node->add_child(MEM_NEW("TEST", PATH, ASMDB_DIRT_STRING, DT(32), "QUAD"));
  ASMDB_DIRT_INNER* data = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(40));
  ASMDB_DIRT_INNER* record = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(2));
  add_integer(record, 41, 1);
  add_integer(record, 42, 0);
  add_integer(record, 43, 0);
  add_integer(record, 48, 0);
  record->add_child(MEM_NEW("TEST", PATH, ASMDB_DIRT_STRING, DT(49), "L0"));
  data->add_child(record);
  node->add_child(data);
  map->add_child(node);
  root->add_child(map);
}

// "type:sub:block@instance/bit" of every position that holds the address, global list
// first; the bit is left out for DUMB groups.
inline std::vector<std::string> hits(const ASMDB_DIE* die, bool local, int address) {
  return hssi_address_hits(die, local, address);
}

class MOLTA_HSSI_PMA_RIG : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 10);
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, 2);
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  }
  void add(int element, int x, int y, int z, int phys) {
    m_device->basic_info.add_element(EL(element));
    ASSERT_TRUE(m_device->die_info.add_instance(
        EL(element), DEV_STANDIN_DIE_INFO::INSTANCE{m_next_gid++, x, y, z, {{0, phys}}, {}}));
  }
  // Element counts only: q quads, c channels (TX PCS) and m CMU RX PMAs.
  void counted_die(int q, int c, int m) {
    for (int i = 0; i < q; ++i) add(397, 1, 20 * i, 135, 470);
    for (int i = 0; i < c; ++i) add(693, 1, i, 140, 1);
    for (int i = 0; i < m; ++i) add(692, 1, i, 137, 459);
  }
  // One whole quad: four channels at y 0, 3, 12 and 15 and two CMU channels at y 6 and 9,
  // each block of its kind in channel order, so that instance = channel.
  void quad_die() {
    add(397, 1, 0, 135, 470);
    const int data[] = {0, 3, 12, 15};
    const int cmu[] = {6, 9};
    for (int y : data) {
      add(693, 1, y, 140, 1);    // TX PCS 218
      add(691, 1, y, 139, 1);    // RX PCS 217
      add(692, 1, y, 137, 458);  // RX PMA 219
      add(694, 1, y, 138, 458);  // TX PMA 220
      add(194, 1, y, 135, 469);  // PLL 229
      add(696, 1, y, 136, 464);  // clock divider 238
    }
    for (int y : cmu) {
      add(692, 1, y, 137, 459);  // 221
      add(694, 1, y, 138, 459);  // 222
      add(194, 1, y, 135, 470);  // 233
      add(1319, 1, y, 149, 1);   // 72
    }
    add(696, 1, 6, 136, 465);  // 239
    add(696, 1, 9, 136, 466);  // 240
    add_quad_record(m_device->dirt);
  }
  void make() {
    m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  void build() {
    make();
    testing::internal::CaptureStderr();
    m_builder->build_hssi_pma_groups(m_die.get());
    m_missing = testing::internal::GetCapturedStderr();
  }
  template <class READ>
  bool read(const std::string& section, const std::string& lines, READ read) {
    m_file = rba_text(section + "\n" + lines);
    m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&m_device->basic_info, &m_device->die_info, 0, 0, 0);
    EXPECT_TRUE(m_parser->read_section_name(*m_file));
    EXPECT_TRUE(section == "$CFF" ? m_parser->read_rba_cff_prefix(*m_file) : m_parser->read_rba_dprio_prefix(*m_file));
    MSG_INTERNAL_ERROR::clear_reports();
    testing::internal::CaptureStderr();
    const bool result = read(*m_file, m_parser.get(), m_die.get());
    m_missing = testing::internal::GetCapturedStderr();
    return result;
  }
  // One "QUAD" line of "$DPRIO".
  void read_dprio(int address, int channel, const std::string& name) {
    read("$DPRIO", "QUAD " + std::to_string(address) + " " + std::to_string(channel) + " " + name + "\n",
         [&](FABGEN_RBA_FILE& f, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* p, ASMDB_DIE* d) {
           return m_builder->read_rba_dprio_quad(f, p, d);
         });
  }
  // One "H_CFF_PCS_6G" line of quad L0 whose CSR name translates to the bit name.
  void read_pcs_6g(int address, int channel, const std::string& name) {
    std::string csr = "CSR_CHNL_IN_CH" + std::to_string(channel) + "_" + std::to_string(address);
    std::string bit = name;
    m_builder->process_hssi_quad_dprio_translation_tables(csr, bit);
    read_cff("H_CFF_PCS_6G", address, csr);
  }
  void read_cff(const char* kind, int address, const std::string& name) {
    read("$CFF", std::string(kind) + " 0 0 0 0 0 " + std::to_string(address) + " " + name + " L0\n",
         [&](FABGEN_RBA_FILE& f, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* p, ASMDB_DIE* d) {
           return m_builder->read_rba_cff_hssi(f, p, d);
         });
  }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<ASMDB_DIE, OBJECT_DELETER> m_die;
  std::unique_ptr<BUILDER> m_builder;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
  std::string m_missing;  // the finders' lines on the error stream
  unsigned m_next_gid = 100;
};

}  // namespace molta_hssi_pma_rig

#endif  // MOLTA_HSSI_PMA_RIG_H
