// Pieces the VESKA and NIXOR family builder tests share: the small device both build in
// code, and checks of the die's block descriptions and their data.
#ifndef FAMILY_BUILDER_SUPPORT_H
#define FAMILY_BUILDER_SUPPORT_H

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <memory>

#include "asmdb_export.h"
#include "dev_export.h"
#include "fabgen3_bromix_pll.h"
#include "fabgen3_veska.h"
#include "fabgen3_veska_clocks.h"
#include "fabgen3_veska_io.h"
#include "fabgen3_veska_lab.h"
#include "fabgen3_veska_mac.h"
#include "fabgen3_veska_meab.h"
#include "fabgen3_veska_option_reg.h"
#include "fabgen_unified_base_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace family_builder_support {

constexpr DEV_ELEMENT_ENUM LAB = static_cast<DEV_ELEMENT_ENUM>(227);
constexpr DEV_ELEMENT_ENUM MEAB = static_cast<DEV_ELEMENT_ENUM>(260);
constexpr DEV_ELEMENT_ENUM MAC = static_cast<DEV_ELEMENT_ENUM>(262);
constexpr DEV_ELEMENT_ENUM PLL = static_cast<DEV_ELEMENT_ENUM>(50);

inline ASMDB_ARCH_GROUP_BLOCK_TYPE block(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }
inline ASMDB_BLOCK_INFO_DATA_TYPE data(int t) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(t); }

struct AT {
  unsigned gid;
  int x, y;
  int kind;
};

inline void add_instances(DEV_BASIC_INFO& basic, DEV_STANDIN_DIE_INFO& die, DEV_ELEMENT_ENUM element,
                          const std::vector<AT>& at) {
  basic.add_element(element);
  for (const AT& a : at) {
    DEV_STANDIN_DIE_INFO::INSTANCE inst;
    inst.gid = a.gid;
    inst.x = a.x;
    inst.y = a.y;
    inst.z = 0;
    inst.ints[0] = a.kind;
    ASSERT_TRUE(die.add_instance(element, inst));
  }
}

// A small device of the VESKA layout: 4 x 6 CRAM, two LABs at (1, 1) and (1, 2), one MEAB at
// (3, 1), two MACs at (5, 1) and (5, 4) and two LVDS PLLs at (0, 1) and (9, 8). Elements listed
// in `without` are not described.
inline void make_small_device(DEV_BASIC_INFO& basic, DEV_STANDIN_DIE_INFO& die, int family, int device,
                              std::vector<DEV_ELEMENT_ENUM> without = {}) {
  auto has = [&](DEV_ELEMENT_ENUM e) { return std::find(without.begin(), without.end(), e) == without.end(); };
  basic.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(family));
  basic.set_device_enum(static_cast<DEV_DEVICE_ENUM>(device));
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(7), 4);
  basic.set_int_data(DEV_BASIC_INFO_INT_CRAM_COLS, 6);
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(9), 1);
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(11), 2);
  basic.set_location_extent(DEV_LOCATION_X, 10);
  basic.set_location_extent(DEV_LOCATION_Y, 10);
  if (has(LAB)) add_instances(basic, die, LAB, {{1000, 1, 1, 0}, {1001, 1, 2, 0}});
  if (has(MEAB)) add_instances(basic, die, MEAB, {{2000, 3, 1, 0}});
  if (has(MAC)) add_instances(basic, die, MAC, {{3000, 5, 1, 0}, {3001, 5, 4, 0}});
  if (has(PLL)) add_instances(basic, die, PLL, {{50, 0, 1, 31}, {51, 9, 8, 31}});
  // Clock buffers and IO cells: described, none placed (the clocks builder asks for both).
  basic.add_element(static_cast<DEV_ELEMENT_ENUM>(511));
  basic.add_element(static_cast<DEV_ELEMENT_ENUM>(163));
}

struct EXPECTED_BLOCK {
  int type;
  unsigned count;
  std::vector<int> data_types;
  std::vector<unsigned> sizes;
};

inline void expect_blocks(const ASMDB_DIE& die, const std::vector<EXPECTED_BLOCK>& expected) {
  const auto& infos = die.get_block_infos();
  ASSERT_EQ(infos.size(), expected.size());
  for (std::size_t i = 0; i < infos.size(); ++i) {
    SCOPED_TRACE("block description " + std::to_string(i));
    EXPECT_EQ(infos[i]->get_block_type(), expected[i].type);
    EXPECT_EQ(infos[i]->get_count(), expected[i].count);
    EXPECT_EQ(infos[i]->get_data_types(), expected[i].data_types);
    for (std::size_t k = 0; k < expected[i].data_types.size(); ++k)
      EXPECT_EQ(infos[i]->get_size(data(expected[i].data_types[k])), expected[i].sizes[k]);
  }
}

// The block descriptions of the small device, in the order they are added.
const std::vector<EXPECTED_BLOCK> ALL_BLOCKS = {
    {17, 6, {1, 2}, {2, 1}},  // LAB: CRAM columns; 2 LABs
    {38, 6, {1, 2}, {1, 1}},  // MEAB: 1 MEAB
    {40, 6, {1, 2}, {2, 1}},  // MAC: 2 MACs
    {42, 0, {3, 8}, {2, 1}},  // PLL: count 0; 2 PLLs
};

struct DATA {
  int type;
  unsigned index;
  std::vector<unsigned> values;  // empty: never written
};

inline void expect_data(const ASMDB_DIE& die, int block_type, const std::vector<DATA>& expected) {
  const ASMDB_BLOCK_INFO* info = die.get_block_info(block(block_type));
  ASSERT_NE(info, nullptr);
  for (const DATA& d : expected) {
    SCOPED_TRACE("block " + std::to_string(block_type) + " data " + std::to_string(d.type) + " [" +
                 std::to_string(d.index) + "]");
    const ASMDB_BLOCK_INFO::ENTRY* entry = info->get_block_data(data(d.type), d.index);
    if (d.values.empty() && entry == nullptr) continue;  // never written
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->count, d.values.size());
    for (unsigned k = 0; k < entry->count; ++k) EXPECT_EQ(entry->values[k], d.values[k]);
  }
}

// A fixture for a family builder of the VESKA layout on the small device of FAMILY, whose
// die information is of type DIE_INFO.
template <class BUILDER, int FAMILY, int DEVICE_NUMBER, class DIE_INFO = DEV_STANDIN_DIE_INFO>
class FAMILY_BUILDER_TEST : public QUIET_HOST_TEST {
 protected:
  struct DEVICE {
    DEV_BASIC_INFO basic;
    DIE_INFO die;
  };

  // A builder on a fresh device (the previous builder must be gone). Boolean 58 is left not
  // valid when `lab_only` is -1, else set to it.
  std::unique_ptr<BUILDER> make_builder(int device = DEVICE_NUMBER, std::vector<DEV_ELEMENT_ENUM> without = {},
                                        int lab_only = -1) {
    m_dev = std::make_unique<DEVICE>();
    make_small_device(m_dev->basic, m_dev->die, FAMILY, device, without);
    if (lab_only >= 0) m_dev->basic.set_bool_data(DEV_BASIC_INFO_BOOL_LAB_ONLY, lab_only != 0);
    return std::make_unique<BUILDER>(&m_dev->basic, &m_dev->die, &m_pads, &m_root);
  }

  // Builds the die and reads `rba` into it; reports and log start empty for the read.
  DIE_PTR read(BUILDER& builder, const std::string& rba) {
    DIE_PTR die(builder.build_asmdb(&m_dev->basic));
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    FABGEN_RBA_FILE file;
    file.open_text(rba, "test.rba");
    builder.read_rba(file, die.get());
    return die;
  }

  // The coordinate map and the block builders that both families create, pointed at the
  // device, the tree root, the coordinate map and the family builder as their owner.
  void expect_shared_objects_wired(BUILDER* self) {
    ASSERT_NE(self->m_rba_coord_map, nullptr);
    EXPECT_EQ(self->m_rba_coord_map->get_num_lvds_plls(), 2u);

    ASSERT_NE(self->m_io_builder, nullptr);
    EXPECT_EQ(self->m_io_builder->m_basic_info, &m_dev->basic);
    EXPECT_EQ(self->m_io_builder->m_die_info, &m_dev->die);
    EXPECT_EQ(self->m_io_builder->m_pad_info, &m_pads);
    EXPECT_EQ(self->m_io_builder->m_dirt, &m_root);
    EXPECT_EQ(self->m_io_builder->m_unified_builder, self);
    EXPECT_EQ(self->m_io_builder->m_rba_coord_map, self->m_rba_coord_map);

    ASSERT_NE(self->m_clocks_builder, nullptr);
    EXPECT_EQ(self->m_clocks_builder->m_dirt, &m_root);
    EXPECT_EQ(self->m_clocks_builder->m_unified_builder, self);
    EXPECT_EQ(self->m_clocks_builder->m_rba_coord_map, self->m_rba_coord_map);

    ASSERT_NE(self->m_pll_builder, nullptr);
    EXPECT_EQ(self->m_pll_builder->m_basic_info, &m_dev->basic);
    EXPECT_EQ(self->m_pll_builder->m_die_info, &m_dev->die);
    EXPECT_EQ(self->m_pll_builder->m_dirt, &m_root);
    EXPECT_EQ(self->m_pll_builder->m_unified_builder, self) << "the PLL builder's owner is the family builder";

    ASSERT_NE(self->m_lab_builder, nullptr);
    ASSERT_NE(self->m_meab_builder, nullptr);
    ASSERT_NE(self->m_mac_builder, nullptr);
    ASSERT_NE(self->m_option_reg_builder, nullptr);
    ASSERT_NE(self->m_cb_builder, nullptr);
    expect_fields(self->m_lab_builder);
    expect_fields(self->m_meab_builder);
    expect_fields(self->m_mac_builder);
    expect_fields(self->m_option_reg_builder);
    expect_fields(self->m_cb_builder);
  }

  std::unique_ptr<DEVICE> m_dev = std::make_unique<DEVICE>();
  DEV_PAD_INFO m_pads;
  ASMDB_DIRT_INNER m_root{ASMDB_DIRT_TYPE_ARCH_GROUP};

 private:
  // A block builder that holds the basic information, the die information and the root.
  template <class BLOCK_BUILDER>
  void expect_fields(const BLOCK_BUILDER* b) {
    EXPECT_EQ(b->m_basic_info, &m_dev->basic);
    EXPECT_EQ(b->m_die_info, &m_dev->die);
    EXPECT_EQ(b->m_dirt, static_cast<ASMDB_DIRT*>(&m_root));
  }
};

using ::reports_from;

// Whether the progress log holds the line.
inline bool logged(const std::string& line) {
  const auto& lines = CERR.get_captured_lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline std::string section_check(const char* name) {
  return std::string("!gen_strcmp(rba_line_parser.get_section_name().c_str(), \"") + name + "\")";
}

}  // namespace family_builder_support

#endif  // FAMILY_BUILDER_SUPPORT_H
