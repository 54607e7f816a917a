// A small transceiver family for the tests of the HSSI base and its interface records: its
// five interface tables are whatever a test puts in them, its block index is the icd index
// plus the channel (or what a test sets for an icd index and block type), and it ignores
// the names that hold "EXTRA". The family derives from the base or from one of the family
// builders, so the family casts can be had too. Also the coordinate map of the information
// tree, built from a short description, and record makers.
#ifndef HSSI_TEST_FAMILY_H
#define HSSI_TEST_FAMILY_H

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fabgen3_hssi.h"
#include "fabgen3_molta_hssi_interface.h"
#include "mem_export.h"
#include "test_support.h"

using HELPER = FABGEN3_MOLTA_HSSI_INTERFACE_HELPER;
using PRIMARY_INFO = FABGEN3_MOLTA_HSSI_INTERFACE_PRIMARY_ARCH_INFO;
using TABLE = FABGEN3_HSSI_INTERFACE_TABLE;

constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_DIRT_TYPE DT(int t) { return static_cast<ASMDB_DIRT_TYPE>(t); }

// One call of get_hssi_index.
struct HSSI_INDEX_CALL {
  uint32_t icd_index;
  int block_type;
  int channel;
  bool operator==(const HSSI_INDEX_CALL& o) const {
    return icd_index == o.icd_index && block_type == o.block_type && channel == o.channel;
  }
};
inline std::ostream& operator<<(std::ostream& out, const HSSI_INDEX_CALL& c) {
  return out << "(" << c.icd_index << ", " << c.block_type << ", " << c.channel << ")";
}

template <class BASE = FABGEN3_HSSI_BUILDER>
class TEST_HSSI_FAMILY : public BASE {
 public:
  TEST_HSSI_FAMILY(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt)
      : BASE(basic_info, die_info, dirt) {}

  // The shared interface engine over the tables below, also where a family builder hides it.
  using FABGEN3_HSSI_BUILDER::build_hssi_interface_archgroups;

  void populate_hssi_interface_leim_arch_group(TABLE& table) override { append(table, leim); }
  void populate_hssi_interface_invert_arch_group(TABLE& table) override { append(table, invert); }
  void populate_hssi_interface_clkmux_arch_group(TABLE& table) override { append(table, clkmux); }
  void populate_hssi_interface_wrpbck_arch_group(TABLE& table) override { append(table, wrpbck); }
  void populate_hssi_interface_rpmadirect_arch_group(TABLE& table) override { append(table, rpmadirect); }
  int get_hssi_index(uint32_t icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int channel) const override {
    index_calls.push_back({icd_index, static_cast<int>(block_type), channel});
    const auto it = instance_of.find({icd_index, static_cast<int>(block_type)});
    const int base = it != instance_of.end() ? it->second : static_cast<int>(icd_index);
    return base + (channel > 0 ? channel : 0);
  }
  bool ignore_hssi_interface_bit(const std::string& name) const override {
    return name.find("EXTRA") != std::string::npos;
  }
  // The tables change as a test goes: the handlers fetch them afresh unless a test says so.
  bool interface_tables_fixed() override { return tables_fixed; }

  TABLE leim, invert, clkmux, wrpbck, rpmadirect;
  std::map<std::pair<uint32_t, int>, int> instance_of;  // (icd index, block type) -> instance
  mutable std::vector<HSSI_INDEX_CALL> index_calls;
  int populate_calls = 0;
  bool tables_fixed = false;

 private:
  void append(TABLE& table, const TABLE& rows) {
    ++populate_calls;
    table.insert(table.end(), rows.begin(), rows.end());
  }
};

// ---------------------------------------------------------------- records

// A record with the fields the tables fill most often; the rest as the tables have them.
struct RECORD {
  int type;
  int index_size;
  int block_type;
  uint32_t instances;
  std::string pattern;
  HELPER::STR_MATCH match = nullptr;
  HELPER::ARCH_IMPLEMENTATION implementation = nullptr;
  bool sub = false;
  bool dumb = false;
  bool dumb_default = true;
  bool has_default = false;
  int default_value = 0;
  operator HELPER() const {
    return HELPER(GT(type), index_size, BT(block_type), instances, dumb_default, dumb, pattern, sub, match,
                  implementation, has_default, default_value);
  }
};

// ---------------------------------------------------------------- coordinate map

// An element of a coordinate-map entry: its icd index (node 48; none when negative) and
// index string (node 49; none when null).
struct COORD_ELEMENT {
  int icd_index;
  const char* text;
};
// An entry: its block-type name (node 32; none when null) and its data node (40) with the
// elements, unless `data` is false.
struct COORD_ENTRY {
  const char* block_type_name;
  std::vector<COORD_ELEMENT> elements;
  bool data = true;
};

inline void add_coord_map(ASMDB_DIRT_INNER* root, const std::vector<COORD_ENTRY>& entries) {
  const char* const path = "tests/hssi_test_family";
  ASMDB_DIRT_INNER* map = MEM_NEW("TEST", path, ASMDB_DIRT_INNER, DT(40));
  for (const COORD_ENTRY& entry : entries) {
    ASMDB_DIRT_INNER* node = MEM_NEW("TEST", path, ASMDB_DIRT_INNER, DT(1));
    if (entry.block_type_name != nullptr)
      node->add_child(MEM_NEW("TEST", path, ASMDB_DIRT_STRING, DT(32), entry.block_type_name));
    if (entry.data) {
      ASMDB_DIRT_INNER* data = MEM_NEW("TEST", path, ASMDB_DIRT_INNER, DT(40));
      for (const COORD_ELEMENT& element : entry.elements) {
        ASMDB_DIRT_INNER* e = MEM_NEW("TEST", path, ASMDB_DIRT_INNER, DT(2));
        // Location nodes come first, as the tree has them; the scheme passes over them.
        ASMDB_DIRT_INTEGER* x = MEM_NEW("TEST", path, ASMDB_DIRT_INTEGER, DT(41));
        x->add_value(99);
        e->add_child(x);
        if (element.icd_index >= 0) {
          ASMDB_DIRT_INTEGER* icd = MEM_NEW("TEST", path, ASMDB_DIRT_INTEGER, DT(48));
          icd->add_value(static_cast<unsigned>(element.icd_index));
          e->add_child(icd);
        }
        if (element.text != nullptr) e->add_child(MEM_NEW("TEST", path, ASMDB_DIRT_STRING, DT(49), element.text));
        data->add_child(e);
      }
      node->add_child(data);
    }
    map->add_child(node);
  }
  root->add_child(map);
}

// The map most tests use: quads L0, L1 and R0 (icd 0 to 2), the AUX block "L", the hard IP
// "L0" (icd 5), the 10G block "L0" and the LC block "L0" (icd 1).
inline void add_standard_coord_map(ASMDB_DIRT_INNER* root) {
  add_coord_map(root, {{"QUAD", {{0, "L0"}, {1, "L1"}, {2, "R0"}}},
                       {"AUX", {{0, "L"}}},
                       {"PCIE_HIP", {{5, "L0"}}},
                       {"CORNER_10G", {{0, "L0"}}},
                       {"LC", {{1, "L0"}}}});
}

inline ASMDB_DIE* new_die() { return MEM_NEW("TEST", "tests/hssi_test_family", ASMDB_DIE, 0u, false, 0u, 0u, 0u); }

#endif  // HSSI_TEST_FAMILY_H
