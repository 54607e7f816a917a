// A rig for the BROMIX DQS logic tests: a device built in code with node 23 in its tree, the
// family's address map, pads, the builder and a die.
#ifndef BROMIX_DQS_LOGIC_RIG_H
#define BROMIX_DQS_LOGIC_RIG_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"
#include "dqs_logic_test_rig.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_dqs_logic.h"
#include "fabgen_device.h"
#include "mem_export.h"
#include "test_support.h"

namespace bromix_dqs_logic_rig {

inline const char* const PATH = "tests/bromix_dqs_logic_rig";
constexpr DEV_ELEMENT_ENUM IO_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(163);
constexpr DEV_ELEMENT_ENUM IO_PAD_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(602);
// Pad booleans.
constexpr int TOP = 1, BOTTOM = 2, LEFT = 3, RIGHT = 4, EXTRA = 13, DQS = 24, LVDS_POSITIVE = 63;

// A device built in code with node 23 in its tree, the family's address map (filled so that
// a software position maps to a device position), the builder and a die.
class RIG {
 public:
  explicit RIG(int family = 48, int x_extent = 20, int y_extent = 12, bool with_node = true, bool io_elements = true)
      : m_x_extent(x_extent), m_y_extent(y_extent) {
    dev.basic_info.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(family));
    if (x_extent >= 0) dev.basic_info.set_location_extent(DEV_LOCATION_X, x_extent);
    if (y_extent >= 0) dev.basic_info.set_location_extent(DEV_LOCATION_Y, y_extent);
    if (with_node) {
      node = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, static_cast<ASMDB_DIRT_TYPE>(23));
      dev.dirt->add_child(node);
    }
    if (io_elements) {
      dev.basic_info.add_element(IO_ELEMENT);
      dev.basic_info.add_element(IO_PAD_ELEMENT);
    }
    map.reset(MEM_NEW("TEST", PATH, FABGEN3_BROMIX_ADDRESS_MAP, &dev.basic_info, &dev.die_info, dev.dirt));
  }

  void banks(const std::vector<std::string>& names) {
    dev.pad_info.set_vec_string_data(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES, names);
  }
  // A pad with the booleans `on` set true and `off` set false (valid); no bank id when
  // `bank` is negative.
  DEV_PAD* pad(unsigned gid, const std::string& name, int bank, std::initializer_list<int> on,
               std::initializer_list<int> off = {}) {
    DEV_PAD* p = new DEV_PAD;
    p->set_global_id(gid);
    p->set_int_data(DEV_PAD_INT_GID, static_cast<int>(gid));
    if (bank >= 0) p->set_int_data(DEV_PAD_INT_IO_BANK_ID, bank);
    p->set_string_data(static_cast<DEV_PAD_STRING_DATA_ENUM>(5), name);
    for (int b : on) p->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(b), true);
    for (int b : off) p->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(b), false);
    EXPECT_TRUE(dev.pad_info.add_pad(p));
    return p;
  }
  // The address map gives device (x, y) for software (sw_col, sw_row).
  void put(int sw_col, int sw_row, int x, int y) {
    const unsigned max_x = static_cast<unsigned>(m_x_extent - 1), max_y = static_cast<unsigned>(m_y_extent - 1);
    map->store(max_x - static_cast<unsigned>(sw_col), max_y - static_cast<unsigned>(sw_row), "T",
               max_x - static_cast<unsigned>(x), max_y - static_cast<unsigned>(y));
  }
  // The pad `gid` sits at (x, y) with an IO element of implementation `impl`, and the name
  // of that place (name_at) finds it there.
  void place(unsigned gid, int x, int y, int impl = 432) {
    EXPECT_TRUE(dev.die_info.add_instance(IO_PAD_ELEMENT, {gid, x, y, 0, {}, {}}));
    if (impl >= 0) {
      EXPECT_TRUE(dev.die_info.add_instance(IO_ELEMENT, {gid + 100000, x, y, 0, {{0, impl}}, {}}));
    }
    put(x, y, x, y);
  }
  // The head of a DQS logic function name whose mirrored row and column are (x, y).
  std::string name_at(int x, int y, const std::string& rest = "", const char* head = "DQS1R") const {
    return head + std::to_string(m_y_extent - y - 1) + "C" + std::to_string(m_x_extent - x - 1) + rest;
  }

  FABGEN3_BROMIX_DQS_LOGIC_BUILDER& make() {
    builder.reset(MEM_NEW("TEST", PATH, FABGEN3_BROMIX_DQS_LOGIC_BUILDER, &dev.basic_info, &dev.die_info, &dev.pad_info,
                          dev.dirt, map.get()));
    return *builder;
  }
  void new_die() { die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u)); }
  // The die with the configuration groups and the interface groups of both row kinds.
  void build(unsigned a_v = 33, unsigned b_v = 4, unsigned a_h = 48, unsigned b_h = 12) {
    new_die();
    builder->build_dqs_logic_groups(die.get());
    builder->build_dqs_logic_interface_archgroups(die.get(), a_v, b_v, 3, true);
    builder->build_dqs_logic_interface_archgroups(die.get(), a_h, b_h, 3, false);
  }

  const ASMDB_DIRT_INTEGER* leaf(int number) const {
    if (node == nullptr) return nullptr;
    std::vector<const ASMDB_DIRT*> children;
    node->get_children(children);
    for (const ASMDB_DIRT* child : children)
      if (child->get_type() == number && child->get_integer() != nullptr) return child->get_integer();
    return nullptr;
  }
  std::vector<unsigned> list(int number) const {
    const ASMDB_DIRT_INTEGER* l = leaf(number);
    return l != nullptr ? l->get_values() : std::vector<unsigned>{};
  }

  ASMDB_ARCH_GROUP_STD* std_group(int type, int index, int block) const {
    return fabgen_find_arch_group_std(die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index,
                                      static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(block));
  }
  ASMDB_ARCH_GROUP_DUMB* dumb_group(int type, int index, int block) const {
    return fabgen_find_arch_group_dumb(die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index,
                                       static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(block));
  }

  FABGEN_DEVICE dev;
  ASMDB_DIRT_INNER* node = nullptr;
  OBJECT_PTR<FABGEN3_BROMIX_ADDRESS_MAP> map;
  OBJECT_PTR<FABGEN3_BROMIX_DQS_LOGIC_BUILDER> builder;
  DIE_PTR die;

 private:
  int m_x_extent, m_y_extent;
};

// Every entry of a block type's groups that is not -1: (type, index, instance, slot,
// position) to value (DUMB bits as slot 0, position 0).
using ENTRY = std::tuple<int, int, unsigned, unsigned, unsigned>;
inline std::map<ENTRY, int> written(const ASMDB_DIE& die, int block_type) {
  std::map<ENTRY, int> out;
  for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die.get_arch_group(g);
    if (group->get_block_type() != block_type) continue;
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      for (unsigned i = 0; i < dumb->get_count(); ++i)
        if (dumb->get_bit_value(i) != -1)
          out[ENTRY(group->get_type(), group->get_index(), i, 0, 0)] = dumb->get_bit_value(i);
    } else if (ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std()) {
      for (unsigned i = 0; i < std_group->get_num_instances(); ++i)
        for (unsigned s = 0; s < std_group->get_num_mux_slots(); ++s) {
          const std::vector<int> values = mux_values(std_group->get_mux(i, s));
          for (unsigned p = 0; p < values.size(); ++p)
            if (values[p] != -1) out[ENTRY(group->get_type(), group->get_index(), i, s, p)] = values[p];
        }
    }
  }
  return out;
}

// DQS indices: PAD0A01 0 (horizontal), PAD0A02 1 (vertical), A0K 2, BADA01 3 (its gid item
// is the illegal gid), the extra block "2B1" 4.
inline void add_cff_pads(RIG& rig) {
  rig.banks({"1A", "2B"});
  rig.pad(10, "PAD0A01", 0, {DQS, LEFT});
  rig.pad(11, "PAD0A02", 1, {DQS, BOTTOM});
  rig.pad(12, "A0K", 0, {DQS, LEFT});
  rig.pad(13, "BADA01", 0, {DQS, LEFT})->set_int_data(DEV_PAD_INT_GID, -1);
  rig.pad(20, "E", 1, {EXTRA, BOTTOM, LVDS_POSITIVE});
  rig.make();
  rig.build();
}

inline std::string dqs_line(int bit, const std::string& func, const std::string& pad = "PAD01", int address = 700,
                            const std::string& bank = "X", unsigned number = 0, const char* prefix = "IRH_DCD_DQS") {
  return cram(prefix, address,
              "DQSBIT" + std::to_string(bit) + " " + func + " " + std::to_string(number) + " " + pad + " " + bank);
}

// What one line adds to the DQS logic groups.
inline std::map<ENTRY, int> read_dqs_lines(RIG& rig, const std::string& lines, bool* more = nullptr) {
  const std::map<ENTRY, int> before = written(*rig.die, 51);
  DQS_LINE l = dqs_cff_text(rig.dev, lines);
  const bool result = rig.builder->read_rba_cff_dqs_logic(*l.file, l.parser.get(), rig.die.get());
  if (more != nullptr) *more = result;
  std::map<ENTRY, int> added;
  for (const auto& e : written(*rig.die, 51))
    if (before.count(e.first) == 0 || before.at(e.first) != e.second) added.insert(e);
  return added;
}

}  // namespace bromix_dqs_logic_rig

#endif  // BROMIX_DQS_LOGIC_RIG_H
