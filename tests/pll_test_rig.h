// The shared PLL builder's tests on dies built in code: a device of a family with PLL instances
// of given kinds, the builder pointed at it as its family builder points it, and a die with
// the PLL groups of a VESKA die (two LVDS PLLs) or of a BROMIX-side die, built from the
// coordinate map of the family's side.
#ifndef PLL_TEST_RIG_H
#define PLL_TEST_RIG_H

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_pll.h"
#include "fabgen3_veska.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace pll_test_rig {

constexpr int LVDS = 42;     // VESKA's and NIXOR's PLL; the left/right (fast) PLL of the others
constexpr int GENERAL = 44;  // the top/bottom (general) PLL of BROMIX and MOLTA
constexpr DEV_ELEMENT_ENUM PLL_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(50);
const char* const BROMIX_PLL_PATH = "db/fabgen3/fabgen3_bromix_pll";
// What a family switch of the builder reports for a family it does not know.
const char* const FAMILY_REPORT = "unsupported family!";

inline ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

// A fixture that holds one device built in code at a time, the PLL builder pointed at it, the
// die a test builds and the RBA file and parser its readers read with. The die and the maps
// go before the device they were made on.
class PLL_DIE_TEST : public QUIET_HOST_TEST {
 protected:
  void TearDown() override {
    drop_die();
    QUIET_HOST_TEST::TearDown();
  }

  // The die and the coordinate maps.
  void drop_die() {
    m_die.reset();
    m_veska_map.reset();
    m_bromix_map.reset();
  }
  // A new device, of no family and without elements, and a builder pointed at nothing, in place
  // of those before (whose die and maps go first).
  void new_device() {
    drop_die();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_builder = FABGEN3_BROMIX_PLL_BUILDER();
  }
  FABGEN_DEVICE& dev() { return *m_device; }

  void set_family(int family) {
    dev().basic_info.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(family));
  }
  // The PLL element and PLL instances of the given kinds (31 LVDS or left/right, 27 general
  // or top/bottom), gids 50 on, at (0, 2i).
  void add_plls(const std::vector<int>& kinds) {
    dev().basic_info.add_element(PLL_ELEMENT);
    for (unsigned i = 0; i < kinds.size(); ++i) {
      DEV_STANDIN_DIE_INFO::INSTANCE inst{50 + i, 0, 2 * static_cast<int>(i), 0, {{0, kinds[i]}}, {}};
      ASSERT_TRUE(dev().die_info.add_instance(PLL_ELEMENT, inst));
    }
  }
  // The builder pointed at the device, with `owner` as its family builder.
  void wire_builder(FABGEN_UNIFIED_BUILDER* owner) {
    m_builder.m_basic_info = &dev().basic_info;
    m_builder.m_die_info = &dev().die_info;
    m_builder.m_dirt = dev().dirt;
    m_builder.m_unified_builder = owner;
  }
  void new_die() { m_die.reset(MEM_NEW("TEST", "tests/pll_test_rig", ASMDB_DIE, 0u, false, 0u, 0u, 0u)); }
  // A PLL block description of `count` PLLs on the die.
  ASMDB_BLOCK_INFO* add_block_info(int block_type, unsigned count) {
    ASMDB_BLOCK_INFO* info = MEM_NEW("TEST", "tests/pll_test_rig", ASMDB_BLOCK_INFO, B(block_type), 0u);
    info->initialize_data_type(static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(3), count);
    info->initialize_data_type(static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(8), 1);
    m_die->add_block_info(info);
    return info;
  }

  // On the device: the family, two LVDS PLLs, the VESKA map, the builder owned by `owner`, and
  // a new die with the PLL groups; reports and log start empty for the build.
  void build_veska(FABGEN_UNIFIED_BUILDER* owner, int family = 12) {
    set_family(family);
    add_plls({31, 31});
    m_veska_map.reset(MEM_NEW("TEST", "tests/pll_test_rig", FABGEN3_VESKA_RBA_COORD_MAP, &dev().basic_info,
                              &dev().die_info, dev().dirt));
    wire_builder(owner);
    new_die();
    ASMDB_BLOCK_INFO* info = add_block_info(LVDS, 2);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    m_builder.build_veska_pll_groups(m_die.get(), info, m_veska_map.get());
  }
  // On the device: the family, PLLs of the given kinds, the BROMIX map, the builder without
  // owner, and a new die with the PLL groups (SORVIK, 40, has no general PLL block); reports
  // and log start empty for the build.
  void build_bromix(int family, const std::vector<int>& kinds = {31, 27, 31}) {
    set_family(family);
    add_plls(kinds);
    m_bromix_map.reset(MEM_NEW("TEST", "tests/pll_test_rig", FABGEN3_BROMIX_RBA_COORD_MAP, &dev().basic_info,
                               &dev().die_info, dev().dirt));
    wire_builder(nullptr);
    new_die();
    ASMDB_BLOCK_INFO* general = nullptr;
    if (family != 40) general = add_block_info(GENERAL, m_bromix_map->get_num_general_plls());
    ASMDB_BLOCK_INFO* lvds = add_block_info(LVDS, m_bromix_map->get_num_lvds_plls());
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    m_builder.build_bromix_pll_groups(m_die.get(), lvds, general, m_bromix_map.get());
  }

  std::unique_ptr<FABGEN_DEVICE> m_device = std::make_unique<FABGEN_DEVICE>();
  FABGEN3_BROMIX_PLL_BUILDER m_builder;
  DIE_PTR m_die;
  OBJECT_PTR<FABGEN3_VESKA_RBA_COORD_MAP> m_veska_map;
  OBJECT_PTR<FABGEN3_BROMIX_RBA_COORD_MAP> m_bromix_map;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

}  // namespace pll_test_rig

#endif  // PLL_TEST_RIG_H
