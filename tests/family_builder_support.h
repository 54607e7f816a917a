// Pieces the VESKA and NIXOR family builder tests share: the small device both build in
// code, and checks of the die's block descriptions and their data.
#ifndef FAMILY_BUILDER_SUPPORT_H
#define FAMILY_BUILDER_SUPPORT_H

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"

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

inline std::string section_check(const char* name) {
  return std::string("!gen_strcmp(rba_line_parser.get_section_name().c_str(), \"") + name + "\")";
}

}  // namespace family_builder_support

#endif  // FAMILY_BUILDER_SUPPORT_H
