// A rig for the builders that the BROMIX, SORVIK and MOLTA family builders share: a device
// built in code (its family number, extents, element instances, information tree), the
// family builder of that family (BROMIX, or the SORVIK and MOLTA ones), a die, and a parser
// standing on a line of a short RBA text. Reports are read by source path, so what the
// family builder's other block builders say about a small device stays out of the tests.
#ifndef BROMIX_CLASS_RIG_H
#define BROMIX_CLASS_RIG_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_clocks.h"
#include "fabgen3_bromix_family.h"
#include "fabgen3_bromix_io.h"
#include "fabgen3_bromix_serdes_dpa.h"
#include "fabgen3_molta.h"
#include "fabgen3_sorvik.h"
#include "fabgen3_sorvik_io.h"
#include "fabgen_device.h"
#include "test_support.h"

namespace bromix_class_rig {

constexpr DEV_ELEMENT_ENUM CLKBUF = static_cast<DEV_ELEMENT_ENUM>(511);
constexpr DEV_ELEMENT_ENUM GCLK_NETWORK = static_cast<DEV_ELEMENT_ENUM>(609);
constexpr DEV_ELEMENT_ENUM QCLK_NETWORK = static_cast<DEV_ELEMENT_ENUM>(610);
constexpr DEV_ELEMENT_ENUM PLL = static_cast<DEV_ELEMENT_ENUM>(50);
constexpr DEV_ELEMENT_ENUM RX = static_cast<DEV_ELEMENT_ENUM>(66);
constexpr DEV_ELEMENT_ENUM TX = static_cast<DEV_ELEMENT_ENUM>(67);
constexpr DEV_ELEMENT_ENUM IO = static_cast<DEV_ELEMENT_ENUM>(163);
constexpr uint32_t NONE = 0xFFFFFFFFu;

inline ASMDB_ARCH_GROUP_TYPE ag(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
inline ASMDB_ARCH_GROUP_BLOCK_TYPE blk(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }

// A clock buffer: place, physical implementation and clock-network index (-1: no such item).
struct CLKBUF_AT {
  unsigned gid;
  int x, y, z;
  int phys_impl;
  int network;
};

class BROMIX_CLASS_RIG : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device = std::make_unique<FABGEN_DEVICE>();
    set_family(48);
    set_extents(21, 41);
  }
  void TearDown() override {
    m_die.reset();
    m_parser.reset();
    m_file.reset();
    m_clocks.reset();
    m_family.reset();
    m_device.reset();
    QUIET_HOST_TEST::TearDown();
  }

  DEV_BASIC_INFO& basic() { return m_device->basic_info; }
  void set_family(int family) { basic().set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(family)); }
  int family() const { return static_cast<int>(m_device->basic_info.get_internal_family_enum()); }
  // Extents of X and Y: the largest x and y are one less.
  void set_extents(int x, int y) {
    basic().set_location_extent(DEV_LOCATION_X, x);
    basic().set_location_extent(DEV_LOCATION_Y, y);
  }
  void add(DEV_ELEMENT_ENUM element, unsigned gid, int x, int y, int z, std::vector<std::pair<int, int>> ints = {},
           std::vector<std::pair<int, bool>> bools = {}) {
    basic().add_element(element);
    DEV_STANDIN_DIE_INFO::INSTANCE inst{gid, x, y, z, {}, {}};
    for (const auto& i : ints) inst.ints[i.first] = i.second;
    for (const auto& b : bools) inst.bools[b.first] = b.second;
    ASSERT_TRUE(m_device->die_info.add_instance(element, inst)) << gid;
  }
  void add_clkbuf(const CLKBUF_AT& b) {
    std::vector<std::pair<int, int>> ints;
    if (b.phys_impl >= 0) ints.emplace_back(0, b.phys_impl);
    if (b.network >= 0) ints.emplace_back(5, b.network);
    add(CLKBUF, b.gid, b.x, b.y, b.z, ints);
  }
  // `count` instances of a network element (all at the origin).
  void add_networks(DEV_ELEMENT_ENUM element, unsigned count, unsigned first_gid) {
    basic().add_element(element);
    for (unsigned i = 0; i < count; ++i) add(element, first_gid + i, 0, 0, static_cast<int>(i));
  }
  // Describes the clock elements and adds the networks (no buffers).
  void add_clock_elements(unsigned gclks, unsigned qclks) {
    basic().add_element(CLKBUF);
    add_networks(GCLK_NETWORK, gclks, 20000);
    add_networks(QCLK_NETWORK, qclks, 21000);
  }

  // The family builder of the device's family (48 BROMIX, 7 and 47 MOLTA, 40 SORVIK); for
  // another family only a clocks builder without owner (clocks()).
  void make_builders() {
    m_die.reset();
    m_clocks.reset();
    m_family.reset();
    FABGEN_DEVICE& d = *m_device;
    switch (family()) {
      case 48:
        m_family.reset(MEM_NEW("TEST", "tests/bromix_class_rig", FABGEN3_BROMIX_UNIFIED_BUILDER, &d.basic_info,
                               &d.die_info, &d.pad_info, d.dirt));
        break;
      case 7:
      case 47:
        m_family.reset(MEM_NEW("TEST", "tests/bromix_class_rig", FABGEN3_MOLTA_UNIFIED_BUILDER, &d.basic_info,
                               &d.die_info, &d.pad_info, d.dirt));
        break;
      case 40:
        m_family.reset(MEM_NEW("TEST", "tests/bromix_class_rig", FABGEN3_SORVIK_UNIFIED_BUILDER, &d.basic_info,
                               &d.die_info, &d.pad_info, d.dirt));
        break;
      default:
        m_clocks.reset(MEM_NEW("TEST", "tests/bromix_class_rig", FABGEN3_BROMIX_CLOCKS_BUILDER, &d.basic_info,
                               &d.die_info, d.dirt, nullptr));
        break;
    }
  }
  FABGEN3_BROMIX_CLOCKS_BUILDER* clocks() {
    if (m_clocks != nullptr) return m_clocks.get();
    return FABGEN3_BROMIX_CLASS_FAMILY(m_family.get()).get_clocks_builder();
  }
  FABGEN3_BROMIX_IO_BUILDER* io() {
    const FABGEN3_BROMIX_CLASS_FAMILY family(m_family.get());
    if (family.get_bromix() != nullptr) return family.get_bromix()->m_io_builder;
    if (family.get_molta() != nullptr) return family.get_molta()->m_io_builder;
    if (family.get_sorvik() != nullptr) return family.get_sorvik()->m_io_builder;
    return nullptr;
  }
  FABGEN3_BROMIX_SERDES_DPA_BUILDER* serdes() {
    const FABGEN3_BROMIX_CLASS_FAMILY family(m_family.get());
    if (family.get_bromix() != nullptr) return family.get_bromix()->m_serdes_dpa_builder;
    if (family.get_molta() != nullptr) return family.get_molta()->m_serdes_dpa_builder;
    if (family.get_sorvik() != nullptr) return family.get_sorvik()->m_serdes_dpa_builder;
    return nullptr;
  }
  FABGEN3_BROMIX_ADDRESS_MAP* address_map() { return FABGEN3_BROMIX_CLASS_FAMILY(m_family.get()).get_address_map(); }
  // The address map holds the block at software position (col, row) at die position (x, y).
  void map_block(uint32_t col, uint32_t row, uint32_t x, uint32_t y) {
    FABGEN3_BROMIX_ADDRESS_MAP* map = address_map();
    const uint32_t max_x = static_cast<uint32_t>(map->get_max_x());
    const uint32_t max_y = static_cast<uint32_t>(map->get_max_y());
    map->store(max_x - col, max_y - row, "BLK", max_x - x, max_y - y);
  }

  // An empty die.
  ASMDB_DIE* new_die() {
    m_die.reset(MEM_NEW("TEST", "tests/bromix_class_rig", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    return m_die.get();
  }
  // Makes the parser stand on the first line of "$CRAM" (or "$CFF") holding `lines`; reports
  // and log start empty.
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* stand_on(const std::string& lines, bool cff = false) {
    m_file = rba_text(std::string(cff ? "$CFF\n" : "$CRAM\n") + lines + "$END\n");
    m_parser = parser_at_first_line(*m_file, &m_device->basic_info, &m_device->die_info, cff);
    return m_parser.get();
  }
  // A parser on one line at (x, y) with the bit address.
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* line_at(int x, int y, int address = 0, int rba_y = 0) {
    return stand_on("L 0 " + std::to_string(rba_y) + " " + std::to_string(x) + " " + std::to_string(y) + " 0 " +
                    std::to_string(address) + "\n");
  }

  // Reports of one source file, in order.
  static std::vector<std::string> reports_of(const std::string& path) {
    std::vector<std::string> out;
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      if (r.path == path) out.push_back(r.text);
    return out;
  }
  static void clear_reports() {
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }

  ASMDB_ARCH_GROUP_STD* std_group(int type, int index, int block_type) {
    return fabgen_find_arch_group_std(m_die.get(), ag(type), index, blk(block_type));
  }
  ASMDB_ARCH_GROUP_DUMB* dumb_group(int type, int index, int block_type) {
    return fabgen_find_arch_group_dumb(m_die.get(), ag(type), index, blk(block_type));
  }
  // The bits of a DUMB group; none for no group.
  std::vector<int> dumb_bits(int type, int index, int block_type) {
    std::vector<int> out;
    ASMDB_ARCH_GROUP_DUMB* group = dumb_group(type, index, block_type);
    if (group == nullptr) return out;
    for (unsigned i = 0; i < group->get_count(); ++i) out.push_back(group->get_bit_value(i));
    return out;
  }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> m_family;
  OBJECT_PTR<FABGEN3_BROMIX_CLOCKS_BUILDER> m_clocks;
  DIE_PTR m_die;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

}  // namespace bromix_class_rig

#endif  // BROMIX_CLASS_RIG_H
