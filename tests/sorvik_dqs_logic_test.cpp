// The SORVIK DQS logic builder: construction from the pad list and the gid lists, the two
// interface lookups, the configuration, input LEIM and post-amble clock groups, the "$CRAM"
// handlers, the completion of the LEIM groups and the "$CFF" reader. Devices are built in
// code (family 40); lines are short RBA texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"
#include "dqs_logic_test_rig.h"
#include "fabgen3.h"
#include "fabgen3_bromix.h"
#include "fabgen3_sorvik.h"
#include "fabgen3_sorvik_dqs_logic.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// Compared with the path stored in a report, so dqs_reports() keeps what the builder raised and
// drops reports of shared helpers. Tests that must see reports from elsewhere too use
// report_texts() instead.
const char* const DQS_PATH = "db/fabgen3/fabgen3_sorvik_dqs_logic";
const char* const TEST_PATH = "tests/sorvik_dqs_logic_test";
// Both elements are cast from their numbers. The lookup by gid needs both in the basic info: with
// one of them absent it reports a failed check and answers "not found".
constexpr DEV_ELEMENT_ENUM IO_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(163);
constexpr DEV_ELEMENT_ENUM IO_PAD_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(602);
// Pad booleans.
constexpr int TOP = 1, BOTTOM = 2, LEFT = 3, RIGHT = 4, DQS = 24;

// T and B turn the plain numbers of the expectation tables into group types and block types. The
// block types used here are 51 for the configuration groups, 52 for the HIO side and 53 for the
// VIO side.
ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

using TEXTS = std::vector<std::string>;
// Reports of the builder's own file.
TEXTS dqs_reports() {
  // The order of the reports is kept, so comparisons with this list also fix the order in which
  // the builder makes its checks.
  TEXTS out;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
    if (r.path == DQS_PATH) out.push_back(r.text);
  return out;
}

// A failed check reports its own expression as text, so these strings must match the builder's
// source character for character; rewording a condition there means changing it here. The input
// LEIM handlers report the form with INDEX, the post-amble handlers the one with io_index.
const std::string INDEX_CHECK =
    "INDEX < (is_vio ? this->m_gid_to_dqs_vio_map.size() : this->m_gid_to_dqs_hio_map.size())";
const std::string IO_INDEX_CHECK =
    "io_index < (is_vio ? this->m_gid_to_dqs_vio_map.size() : this->m_gid_to_dqs_hio_map.size())";
const std::string GET_CHECK = "this->m_address_map->get(pcol2, prow2, &map_str, &col, &row)";
const std::string SIDE_CHECK = "gid_iter != gid_map->end()";

// A family-40 device built in code with node 23 in its tree, the address map (filled so that
// a software position maps to the same device position), the builder and a die.
class RIG {
 public:
  // A negative extent means "do not set it", which gives the device without an X extent. Without
  // the node, the member stays null, and list() and num_lists() answer empty and 0. The address
  // map comes last because it is made from the basic info and the tree filled above it.
  explicit RIG(int x_extent = 20, int y_extent = 12, bool with_node = true) : m_x(x_extent), m_y(y_extent) {
    dev.basic_info.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(40));
    if (x_extent >= 0) dev.basic_info.set_location_extent(DEV_LOCATION_X, x_extent);
    if (y_extent >= 0) dev.basic_info.set_location_extent(DEV_LOCATION_Y, y_extent);
    if (with_node) {
      node = MEM_NEW("TEST", TEST_PATH, ASMDB_DIRT_INNER, static_cast<ASMDB_DIRT_TYPE>(23));
      dev.dirt->add_child(node);
    }
    dev.basic_info.add_element(IO_ELEMENT);
    dev.basic_info.add_element(IO_PAD_ELEMENT);
    map.reset(MEM_NEW("TEST", TEST_PATH, FABGEN3_BROMIX_ADDRESS_MAP, &dev.basic_info, &dev.die_info, dev.dirt));
  }

  // A pad with the booleans `on` set true and `off` set false (valid).
  DEV_PAD* pad(unsigned gid, const std::string& name, std::initializer_list<int> on,
               std::initializer_list<int> off = {}) {
    // The pad is handed to the pad list, and the pointer is returned so that a test can still
    // change it. The gid is stored twice, as global id and as integer data; tests overwrite the
    // integer alone to give the builder an illegal or a duplicate gid.
    DEV_PAD* p = new DEV_PAD;
    p->set_global_id(gid);
    p->set_int_data(DEV_PAD_INT_GID, static_cast<int>(gid));
    p->set_string_data(static_cast<DEV_PAD_STRING_DATA_ENUM>(5), name);
    for (int b : on) p->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(b), true);
    for (int b : off) p->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(b), false);
    EXPECT_TRUE(dev.pad_info.add_pad(p));
    return p;
  }
  // The pad `gid` sits at (x, y, 31) with an IO (gid + 1000) of implementation `impl` at
  // (x, y, 1); the address map finds (x, y) under its mirrored software position.
  void place(unsigned gid, int x, int y, int impl = 432) {
    // The pad and its IO share x and y and differ in Z, 31 against 1. The lookup by gid starts
    // from the pad at Z 31 and needs an IO of implementation 432, the default here; another
    // implementation makes a place that is no DQS.
    EXPECT_TRUE(dev.die_info.add_instance(IO_PAD_ELEMENT, {gid, x, y, 31, {}, {}}));
    EXPECT_TRUE(dev.die_info.add_instance(IO_ELEMENT, {gid + 1000, x, y, 1, {{0, impl}}, {}}));
    // Software positions count from the opposite corner. On the default 20 by 12 device the place
    // (4, 1) is stored under column 19 - 4 = 15 and row 11 - 1 = 10. A place outside the extents
    // would wrap around in the unsigned subtraction.
    const unsigned max_x = static_cast<unsigned>(m_x - 1), max_y = static_cast<unsigned>(m_y - 1);
    map->store(max_x - static_cast<unsigned>(x), max_y - static_cast<unsigned>(y), "T",
               max_x - static_cast<unsigned>(x), max_y - static_cast<unsigned>(y));
  }
  // A DQS pad on a side, placed at (gid, 1).
  void dqs(unsigned gid, int side) {
    // The gid doubles as the x position, so it must be smaller than the X extent and used once per
    // rig. Pads with larger gids are placed by calling pad() and place() separately.
    pad(gid, "P" + std::to_string(gid), {DQS, side});
    place(gid, static_cast<int>(gid), 1);
  }
  // A function name that carries the RBA row and column of the place (x, y).
  std::string name_at(int x, int y, const std::string& rest = "", const char* head = "DQS1R") const {
    // Mirrors the place in the same way as place() does. On the default device name_at(4, 1,
    // "_NCORE_IN2") gives "DQS1R10C15_NCORE_IN2": row 12 - 1 - 1 = 10, column 20 - 4 - 1 = 15.
    return head + std::to_string(m_y - y - 1) + "C" + std::to_string(m_x - x - 1) + rest;
  }

  // Call this after the pads are added, since the constructor numbers the DQS pads and fills its
  // gid maps from the pad list. Places may be added before or after the pads they belong to, but
  // the tests have them ready before a lookup.
  FABGEN3_SORVIK_DQS_LOGIC_BUILDER& make() {
    builder.reset(MEM_NEW("TEST", TEST_PATH, FABGEN3_SORVIK_DQS_LOGIC_BUILDER, &dev.basic_info, &dev.die_info,
                          &dev.pad_info, dev.dirt, map.get()));
    return *builder;
  }
  void new_die() { die.reset(MEM_NEW("TEST", TEST_PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u)); }
  // The die with every group as the build phase makes them (LAB lines: HIO 48, VIO 60).
  void build(unsigned h = 48, unsigned v = 60) {
    // Starting from a new die drops whatever earlier handlers wrote, so loops call build() once
    // per case and keep the same builder.
    new_die();
    builder->build_dqs_logic_groups(die.get());
    // For 60 VIO lines the first stage gets (60 + 2) / 3 - 12 = 8 bits, and the post-amble one
    // below the full 20. For 48 HIO lines both get 12 bits. The second stage has 3 bits
    // throughout, one per position in a triple.
    builder->build_dqs_logic_interface_archgroups(die.get(), v, (v + 2) / 3 - 12, 3, true);
    builder->build_dqs_logic_interface_archgroups(die.get(), h, 12, 3, false);
    builder->build_dqs_logic_interface_post_amble_clk_archgroups(die.get(), h, 12, 3, false);
    builder->build_dqs_logic_interface_post_amble_clk_archgroups(die.get(), v, (v + 2) / 3, 3, true);
  }

  // Answers the values of the first child of that type that holds integers. An empty result can
  // mean no node, no such child or an empty list; num_lists() tells these apart.
  std::vector<unsigned> list(int number) const {
    if (node == nullptr) return {};
    std::vector<const ASMDB_DIRT*> children;
    node->get_children(children);
    for (const ASMDB_DIRT* child : children)
      if (child->get_type() == number && child->get_integer() != nullptr) return child->get_integer()->get_values();
    return {};
  }
  int num_lists() const {
    if (node == nullptr) return 0;
    std::vector<const ASMDB_DIRT*> children;
    node->get_children(children);
    return static_cast<int>(children.size());
  }

  // Groups are found by type, index and block type together; groups that have no index of their
  // own are stored under -1. A null result means the group is not on the die.
  ASMDB_ARCH_GROUP_STD* std_group(int type, int index, int block) const {
    return fabgen_find_arch_group_std(die.get(), T(type), index, B(block));
  }
  ASMDB_ARCH_GROUP_DUMB* dumb_group(int type, int index, int block) const {
    return fabgen_find_arch_group_dumb(die.get(), T(type), index, B(block));
  }

  // The order of the members matters. The map and the builder are made from pointers into the
  // device, and members are destroyed in reverse order, so the device must be declared before them
  // to outlive them.
  FABGEN_DEVICE dev;
  ASMDB_DIRT_INNER* node = nullptr;
  OBJECT_PTR<FABGEN3_BROMIX_ADDRESS_MAP> map;
  OBJECT_PTR<FABGEN3_SORVIK_DQS_LOGIC_BUILDER> builder;
  DIE_PTR die;

 private:
  // Kept for the mirroring in place() and name_at(), which make sense for positive extents. The
  // rig without an X extent therefore places nothing.
  int m_x, m_y;
};

// A parser standing on one "$CRAM" line with the bit address (made before the call under
// test: making it clears the reports and the log).
using LINE = DQS_LINE;
// The handlers get side, stage and names as arguments, so the same "IH_LEIM_1" prefix also serves
// VIO, second-stage and post-amble calls. What the expectations use of the line is its bit
// address, the value that ends up in the groups.
LINE line(RIG& rig, int address) { return dqs_line(rig.dev, std::string("$CRAM\n") + cram("IH_LEIM_1", address, "")); }
LINE cff_text(RIG& rig, const std::string& lines) { return dqs_cff_text(rig.dev, lines); }

// Index caches as the IO reader makes them.
using CACHES = DQS_CACHES;

// Every entry of the die's groups (of one block type, or all for 0) that is not -1: (type,
// index, instance, slot, position) to value; DUMB bits as slot 0, aux entries as slot 100,
// selection entries as slot 200 (instance 0), map entries as slot 10 + stage.
using ENTRY = std::tuple<int, int, unsigned, unsigned, unsigned>;
// Gives a sparse picture of the die: an untouched bit is -1 and leaves no entry. Comparing the
// whole map therefore also proves that a handler wrote nowhere else. Slots below 100 are stage
// bits and stage maps; tests filter on that bound to leave out tables that the build phase has
// already filled.
std::map<ENTRY, int> written(const ASMDB_DIE& die, int block_type) {
  std::map<ENTRY, int> out;
  const auto put = [&out](const ASMDB_ARCH_GROUP_BASE* g, unsigned i, unsigned s, const std::vector<int>& values) {
    for (unsigned p = 0; p < values.size(); ++p)
      if (values[p] != -1) out[ENTRY(g->get_type(), g->get_index(), i, s, p)] = values[p];
  };
  for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die.get_arch_group(g);
    if (block_type != 0 && group->get_block_type() != block_type) continue;
    // A DUMB group has one bit per instance and no mux, so the instance number is the bit number
    // and slot and position are 0.
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      for (unsigned i = 0; i < dumb->get_count(); ++i)
        if (dumb->get_bit_value(i) != -1)
          out[ENTRY(group->get_type(), group->get_index(), i, 0, 0)] = dumb->get_bit_value(i);
    } else if (ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std()) {
      for (unsigned i = 0; i < std_group->get_num_instances(); ++i)
        for (unsigned s = 0; s < std_group->get_num_mux_slots(); ++s) {
          put(group, i, s, mux_values(std_group->get_mux(i, s)));
          // A heterogeneous stage keeps a map per instance besides its bits. The map goes to slot
          // 10 or 11, so that its codes cannot collide with the bits in slots 0 and 1.
          if (auto* h = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(std_group->get_mux(i, s)))
            put(group, i, 10 + s, mux_values(h->get_mapping_mux()));
        }
      // Aux and selection muxes belong to the group and are shared by its instances, hence the
      // fixed instance 0. Encoded and HIO post-amble groups have no aux mux, so mux_values() is
      // relied on to take a null and give no values.
      put(group, 0, 100, mux_values(std_group->get_aux_mux(0)));
      put(group, 0, 200, mux_values(std_group->get_selection_mux(0)));
    }
  }
  return out;
}

std::vector<int> mapping(ASMDB_ARCH_GROUP_STD* group, unsigned instance, unsigned slot) {
  // The result has one entry per LAB line: -1 while unset, a code with one bit set once a line is
  // connected, and -2 once the completion has marked it as a hole.
  return dqs_stage_mapping(group, instance, slot);
}

class SorvikDqsLogicTest : public QUIET_HOST_TEST {};

// ================================================================ construction

TEST_F(SorvikDqsLogicTest, ConstructionNumbersDqsPadsInPadOrder) {
  RIG rig;
  // The gids are deliberately out of order: 70 is added first and gets index 0, and 12 gets 1.
  // Sorting by gid anywhere in the constructor would break the expectations below.
  rig.pad(70, "PA", {DQS, LEFT});
  rig.pad(5, "NOT_DQS", {LEFT});
  rig.pad(12, "PB", {DQS, LEFT});
  rig.pad(6, "DQS_INVALID", {LEFT});  // boolean 24 not valid: whatever its value, no DQS pad
  rig.pad(40, "PC", {DQS, LEFT});
  rig.pad(80, "PT", {DQS, TOP});
  rig.pad(81, "PLT", {DQS, LEFT, TOP});  // both kinds of side: horizontal
  rig.pad(82, "PR", {DQS, RIGHT});
  rig.pad(83, "PBOT", {DQS, BOTTOM});
  const FABGEN3_SORVIK_DQS_LOGIC_BUILDER& b = rig.make();

  EXPECT_EQ(report_texts(), TEXTS{});
  using M = std::map<uint32_t, uint32_t>;
  // Copied into an ordered map so that the comparison does not depend on how the builder stores
  // its entries. The numberings run separately: pad 81 is the fifth DQS pad and has overall index
  // 4, but side index 3, because pad 80 before it went to the VIO side.
  EXPECT_EQ(M(b.m_gid_to_dqs_map.begin(), b.m_gid_to_dqs_map.end()),
            (M{{70, 0}, {12, 1}, {40, 2}, {80, 3}, {81, 4}, {82, 5}, {83, 6}}));
  EXPECT_EQ(M(b.m_gid_to_dqs_hio_map.begin(), b.m_gid_to_dqs_hio_map.end()),
            (M{{70, 0}, {12, 1}, {40, 2}, {81, 3}, {82, 4}}));
  EXPECT_EQ(M(b.m_gid_to_dqs_vio_map.begin(), b.m_gid_to_dqs_vio_map.end()), (M{{80, 0}, {83, 1}}));
  // Child 51 of node 23 lists the DQS gids overall, 52 those of the HIO side and 53 those of the
  // VIO side. The position in a list equals the index in the matching map, so the two must be
  // changed together.
  EXPECT_EQ(rig.list(51), (std::vector<unsigned>{70, 12, 40, 80, 81, 82, 83}));
  EXPECT_EQ(rig.list(52), (std::vector<unsigned>{70, 12, 40, 81, 82}));
  EXPECT_EQ(rig.list(53), (std::vector<unsigned>{80, 83}));
  EXPECT_EQ(b.m_dqs_padname_gid_map.size(), 7u);
  EXPECT_EQ(b.m_dqs_padname_gid_map.at("PLT"), 81u);
  EXPECT_EQ(b.get_num_dqs_logic_blocks(), 7u);
  EXPECT_EQ(b.m_num_dqs_without_logic, 0u);
  EXPECT_EQ(b.m_num_cols, 20);
  EXPECT_EQ(b.m_num_rows, 12);
}

TEST_F(SorvikDqsLogicTest, ConstructionFaults) {
  struct CASE {
    // The pads are added through a plain function pointer, so the lambdas in the table cannot
    // capture anything and get the rig as their argument.
    const char* name;
    bool with_node;
    int x_extent;
    void (*pads)(RIG&);
    TEXTS reports;
    int lists;
    unsigned blocks;
  };
  // The pad without a side shows how the counts are checked: it takes overall index 0 but raises
  // neither side's count, so 0 + 0 differs from 1 and a second report follows. In the last case
  // one HIO and one VIO pad add up to two DQS pads, so nothing is reported, although their common
  // gid leaves a single block.
  const CASE cases[] = {
      {"no DQS pads: three empty lists, nothing reported", true, 20, [](RIG&) {}, {}, 3, 0},
      {"a DQS pad without a side takes a DQS index only", true, 20, [](RIG& r) { r.pad(10, "P", {DQS}); },
       TEXTS{"bad DQS found", "(dqs_hio_count + dqs_vio_count) == dqs_count"}, 3, 1},
      {"no node 23: no lists", false, 20,
       [](RIG& r) {
         r.pad(10, "P", {DQS, LEFT});
       },
       TEXTS{"temp_dirt != NULL"}, 0, 1},
      {"no X extent: 0", true, -1, [](RIG&) {}, TEXTS{"loc_desc != NULL"}, 3, 0},
      {"an illegal gid is entered as it is", true, 20,
       [](RIG& r) {
         r.pad(10, "P", {DQS, LEFT})->set_int_data(DEV_PAD_INT_GID, -1);
       },
       TEXTS{"gid != DEV_ILLEGAL_GLOBAL_ID"}, 3, 1},
      {"two pads of one name and gid: later wins, distinct gids counted",
       true,
       20,
       [](RIG& r) {
         r.pad(10, "P", {DQS, LEFT});
         r.pad(11, "P", {DQS, TOP})->set_int_data(DEV_PAD_INT_GID, 10);
       },
       {},
       3,
       1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    RIG rig(c.x_extent, 12, c.with_node);
    c.pads(rig);
    // Drops what building the faulty device may have reported, so that the list below starts with
    // the constructor.
    MSG_INTERNAL_ERROR::clear_reports();
    const FABGEN3_SORVIK_DQS_LOGIC_BUILDER& b = rig.make();
    EXPECT_EQ(dqs_reports(), c.reports);
    EXPECT_EQ(rig.num_lists(), c.lists);
    // The number of blocks is the number of distinct gids entered, whether or not a pad found a
    // side or the lists could be stored.
    EXPECT_EQ(b.get_num_dqs_logic_blocks(), c.blocks);
    EXPECT_EQ(b.m_num_cols, c.x_extent < 0 ? 0 : c.x_extent);
  }
}

TEST_F(SorvikDqsLogicTest, ConstructionWithoutTreeAddsNothingAndSkipsTheLists) {
  RIG rig;
  rig.pad(10, "P", {DQS, LEFT});
  // Made directly instead of through make(), which passes the device's tree. The node of the rig
  // stays in place but must keep zero children, since the builder was given no tree to search.
  const FABGEN3_SORVIK_DQS_LOGIC_BUILDER b(&rig.dev.basic_info, &rig.dev.die_info, &rig.dev.pad_info, nullptr,
                                           rig.map.get());
  EXPECT_EQ(dqs_reports(), TEXTS{"this->m_dirt != NULL"});
  EXPECT_EQ(b.get_num_dqs_logic_blocks(), 1u);
  EXPECT_EQ(rig.num_lists(), 0);
}

// ================================================================ lookups

TEST_F(SorvikDqsLogicTest, LookupByGidFindsTheSideIndexOfDqsIos) {
  // Pads 3 and 5 become HIO interfaces 0 and 1, and pad 4 becomes VIO interface 0. Gids 6 and 9
  // fail in different ways: the first has an IO of another implementation, the second a pad that
  // is not at Z 31.
  RIG rig;
  rig.dqs(3, LEFT);
  rig.dqs(4, TOP);
  rig.dqs(5, RIGHT);
  rig.pad(6, "NODQS", {LEFT});
  rig.place(6, 6, 1, 7);                                                             // an IO of another implementation
  EXPECT_TRUE(rig.dev.die_info.add_instance(IO_PAD_ELEMENT, {9, 9, 1, 0, {}, {}}));  // not at Z 31
  FABGEN3_SORVIK_DQS_LOGIC_BUILDER& b = rig.make();

  struct CASE {
    unsigned gid;
    bool is_vio;
    unsigned index;
    bool found;
    TEXTS reports;
  };
  // There are three outcomes. A DQS on the asked side gives its index, an IO that is no DQS gives
  // 0 with found false and no report, and a DQS of the other side gives found true with the size
  // of the asked side. Callers must therefore check the range even when found is true.
  const CASE cases[] = {
      {3, false, 0, true, {}},
      {5, false, 1, true, {}},
      {4, true, 0, true, {}},
      {9, false, 0, false, {}},
      {6, false, 0, false, {}},
      // The wrong side answers the side's size: it fails every caller's range check.
      {3, true, 1, true, {SIDE_CHECK}},
      {4, false, 2, true, {SIDE_CHECK}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.gid);
    MSG_INTERNAL_ERROR::clear_reports();
    // Preset to the opposite of the expected answer, so that a lookup which leaves the flag
    // untouched fails the test.
    bool found = !c.found;
    EXPECT_EQ(b.get_dqs_logic_interface_index(c.gid, c.is_vio, found), c.index);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(dqs_reports(), c.reports);
  }
}

TEST_F(SorvikDqsLogicTest, LookupByGidWithoutIoElementsIsNoDqs) {
  RIG rig;
  rig.dqs(3, LEFT);
  FABGEN_DEVICE& dev = rig.dev;
  FABGEN3_SORVIK_DQS_LOGIC_BUILDER& b = rig.make();
  // This second device knows the pad element but not the IO element, so one of the two descriptors
  // is null and the lookup has to stop before it uses them.
  FABGEN_DEVICE other;
  other.basic_info.add_element(IO_PAD_ELEMENT);
  b.m_basic_info = &other.basic_info;
  bool found = true;
  EXPECT_EQ(b.get_dqs_logic_interface_index(3, false, found), 0u);
  EXPECT_FALSE(found);
  EXPECT_EQ(dqs_reports(), TEXTS{"(io_desc != NULL) && (io_pad_desc != NULL)"});
  // Put back because the second device is destroyed before the rig; the builder would otherwise be
  // left with a pointer to a dead object.
  b.m_basic_info = &dev.basic_info;
}

TEST_F(SorvikDqsLogicTest, LookupByNameReadsRowAndColumnAndAnswersTheSideSizeOnAMiss) {
  // HIO has the gids 3 and 4 under indexes 0 and 1, VIO has gid 5 under index 0. A miss therefore
  // answers 2 on HIO and 1 on VIO.
  RIG rig;
  rig.dqs(3, LEFT);
  rig.dqs(4, LEFT);
  rig.dqs(5, TOP);
  rig.pad(7, "OTHER", {LEFT});
  rig.place(7, 7, 1, 5);  // a pad whose IO is no DQS
  FABGEN3_SORVIK_DQS_LOGIC_BUILDER& b = rig.make();

  struct CASE {
    std::string name;
    bool is_vio;
    unsigned index;
    TEXTS reports;
  };
  // The first name reads as row 10 and column 15, which is the place (4, 1) and so HIO index 1.
  // Failed checks do not end the lookup: "DQS1R10X16" is reported for its missing C, yet column 16
  // still leads to x = 3 and index 0, and "DQ" runs through three checks before it misses.
  const CASE cases[] = {
      {rig.name_at(4, 1, "_NCORE_IN2"), false, 1, {}},
      {rig.name_at(4, 1, "_NCORE_IN2", "DQS2R"), false, 1, {}},
      {rig.name_at(5, 1, "_NPOSTAMBLE"), true, 0, {}},
      {rig.name_at(3, 1), true, 1, {SIDE_CHECK}},
      {rig.name_at(7, 1), false, 2, {"phys_impl == DEV_PHYS_IMPL_DQS", SIDE_CHECK}},
      {rig.name_at(8, 1), false, 2, {GET_CHECK}},        // no row in the address map
      {"DQS1R99C1", false, 2, {GET_CHECK}},              // row beyond the die
      {"DQS1R1C20", false, 2, {GET_CHECK}},              // column beyond the die
      {"DQS1R10X16", false, 0, {"(*str_iter) == 'C'"}},  // still read as row 10, column 16
      {"DQ",
       false,
       2,
       {"(strstr(func_name.c_str(), \"DQS1R\") != NULL) || (strstr(func_name.c_str(), \"DQS2R\") != NULL)",
        "(*str_iter) == 'C'", GET_CHECK}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(b.get_dqs_logic_interface_index(nullptr, c.name, c.is_vio), c.index);
    EXPECT_EQ(dqs_reports(), c.reports);
  }
}

// ================================================================ groups

TEST_F(SorvikDqsLogicTest, ConfigurationGroupsCodesDefaultsAndLog) {
  RIG rig;
  rig.dqs(3, LEFT);
  rig.dqs(4, TOP);
  rig.make();
  // This test builds the configuration groups alone, so the group count and the log below are not
  // mixed with the interface groups.
  rig.new_die();
  rig.builder->build_dqs_logic_groups(rig.die.get());
  ASMDB_DIE& die = *rig.die;

  // The 25 groups are the eight logged with an index (417, six times 364, and 363) and the
  // seventeen logged by name.
  ASSERT_EQ(die.get_num_arch_groups(), 25u);
  const ASMDB_TRANSLATOR* tr = ASMDB_TRANSLATOR::get_instance();
  // The log is compared as one string, which fixes the order in which the groups are built. A new
  // group has to be entered here at its place in that order.
  std::string expected_log = tr->get_user_string(T(417)) + " 0\n";
  for (int i = 0; i < 6; ++i) expected_log += tr->get_user_string(T(364)) + " " + std::to_string(i) + "\n";
  expected_log += tr->get_user_string(T(363)) + " -1\n";
  for (const char* name :
       {"MIO_DQS_DELAY_CHAIN_PHASE_SETTING", "MIO_DQS_DELAY_CHAIN_DELAY_BUFFER_MODE",
        "MIO_DQS_DELAY_CHAIN_CTRL_LATCHES_ENABLE", "MIO_DQS_UPDATE_ENABLE_INPUT",
        "MIO_DQS_DELAY_CHAIN_DELAY_CTRL_INPUT", "MIO_DQS_DELAY_CHAIN_OFFSET_CTRL_INPUT",
        "MIO_DQS_T7_COARSE_DELAY_SETTING", "MIO_DQS_DELAY_CHAIN_DFT_SELECT", "MIO_DQS_T7_DYNAMIC_CONTROL",
        "MIO_DQS_ENABLE_DQS_LOGIC", "MIO_DQS_DELAY_CHAIN_DFT_ENABLE", "MIO_DQS_BUS_A_MODE_SELECT",
        "MIO_DQS_BUS_B_MODE_SELECT", "MIO_DQS_USE_POST_AMBLE_REGISTER", "MIO_DQS_DELAY_DQS_ENABLE_BY_HALF_CYCLE",
        "MIO_DQS_T11_DYNAMIC_CONTROL", "MIO_DQS_T11_COARSE_DELAY_SETTING"})
    expected_log += std::string(name) + "\n";
  EXPECT_EQ(log(), expected_log);

  // DUMB groups: (type, index, flag).
  for (const auto& d : std::vector<std::tuple<int, int, bool>>{{417, 0, false},
                                                               {364, 5, false},
                                                               {363, -1, false},
                                                               {342, -1, true},
                                                               {354, -1, false},
                                                               {362, -1, true},
                                                               {409, -1, true},
                                                               {336, -1, true},
                                                               {399, -1, false}}) {
    // Groups 417 and 364 are looked up with a real index, the others with -1. A count of 2 means
    // one bit for each of the two DQS pads, whatever side they are on.
    ASMDB_ARCH_GROUP_DUMB* g = rig.dumb_group(std::get<0>(d), std::get<1>(d), 51);
    ASSERT_NE(g, nullptr) << std::get<0>(d);
    EXPECT_EQ(g->get_count(), 2u);
    EXPECT_EQ(g->get_flag(), std::get<2>(d)) << std::get<0>(d);
  }
  // Mapped groups: (type, width, codes).
  for (const auto& m : std::vector<std::tuple<int, unsigned, std::vector<int>>>{{338, 3, {4, 0, 1, 2, 3}},
                                                                                {341, 1, {1, 0}},
                                                                                {345, 2, {1, 3, 2, 2, 0, -2, -2}},
                                                                                {346, 2, {0, 1, 2, 2, 2, -2, -2}},
                                                                                {347, 3, {0, 1, 4, 4, 4, 2, 3}},
                                                                                {441, 2, {0, 0, 1, 2, 3}},
                                                                                {442, 2, {0, 0, 1, 2, 3}},
                                                                                {372, 2, {2, 0, 1}}}) {
    // The third element is the code table, one entry per setting. It is held once in the group's
    // aux mux, while the mux itself is looked at on instance 1 to show that the second pad got the
    // same kind and width.
    ASMDB_ARCH_GROUP_STD* g = rig.std_group(std::get<0>(m), -1, 51);
    ASSERT_NE(g, nullptr) << std::get<0>(m);
    EXPECT_EQ(g->get_num_instances(), 2u);
    ASSERT_NE(dynamic_cast<ASMDB_MAPPED_ENCODED_MUX*>(g->get_mux(1, 0)), nullptr);
    EXPECT_EQ(g->get_mux(1, 0)->get_size(), std::get<1>(m)) << std::get<0>(m);
    EXPECT_EQ(mux_values(g->get_aux_mux(0)), std::get<2>(m)) << std::get<0>(m);
  }
  // Encoded groups: (type, width).
  for (const auto& e : std::vector<std::pair<int, unsigned>>{{352, 5}, {353, 4}, {402, 4}}) {
    ASMDB_ARCH_GROUP_STD* g = rig.std_group(e.first, -1, 51);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(dynamic_cast<ASMDB_ENCODED_MUX*>(g->get_mux(0, 0)), nullptr);
    EXPECT_EQ(g->get_mux(0, 0)->get_size(), e.second);
    // An encoded group needs no code table, so the missing aux mux is what separates it from the
    // mapped groups above.
    EXPECT_EQ(g->get_aux_mux(0), nullptr);
  }
  // The list keeps the order in which the defaults were added, and the cast makes a default of
  // another kind fail. Setting numbers are compared here, not codes: 338 has default setting 0,
  // although its table begins with code 4.
  std::vector<std::pair<int, int>> defaults;
  for (const ASMDB_DEFAULT_GROUP* d : die.get_default_groups()) {
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
    ASSERT_NE(setting, nullptr);
    defaults.emplace_back(setting->get_group()->get_type(), setting->get_setting());
  }
  EXPECT_EQ(defaults, (std::vector<std::pair<int, int>>{{338, 0}, {341, 0}, {354, 0}, {336, 0}, {372, 0}, {399, 0}}));
  EXPECT_EQ(report_texts(), TEXTS{});
}

TEST_F(SorvikDqsLogicTest, InterfaceAndPostAmbleGroupShapesPerSide) {
  RIG rig;
  rig.dqs(3, LEFT);
  rig.dqs(4, TOP);
  rig.dqs(5, BOTTOM);
  rig.make();
  rig.new_die();
  ASMDB_DIE* die = rig.die.get();
  // 47 lines do not divide by three, which shows the rounding: (47 + 2) / 3 = 16, and less 12 that
  // leaves a first stage of 4 bits. On HIO the 36 lines need exactly 12 triples.
  rig.builder->build_dqs_logic_interface_archgroups(die, 47, (47 + 2) / 3 - 12, 3, true);
  rig.builder->build_dqs_logic_interface_archgroups(die, 36, 12, 3, false);
  const ASMDB_TRANSLATOR* tr = ASMDB_TRANSLATOR::get_instance();
  std::string side_log = tr->get_user_string(T(319)) + " 0\n";
  for (int i = 0; i < 6; ++i) side_log += tr->get_user_string(T(321)) + " " + std::to_string(i) + "\n";
  side_log += tr->get_user_string(T(322)) + " -1\n";
  EXPECT_EQ(log(), side_log + side_log);
  // Empties the captured log, so that the post-amble groups are compared on their own and not
  // behind the sixteen lines of the input groups.
  CERR.clear_captured();
  rig.builder->build_dqs_logic_interface_post_amble_clk_archgroups(die, 36, 12, 3, false);
  rig.builder->build_dqs_logic_interface_post_amble_clk_archgroups(die, 100, (100 + 2) / 3, 3, true);
  const std::string post_amble_log =
      "MIO_DQS_LABLINE_TO_POST_AMBLE_CLOCK\nMIO_DQS_POST_AMBLE_CLOCK_FAST_MUX\nIO_INREG_CLK_INVERT\n";
  EXPECT_EQ(log(), post_amble_log + post_amble_log);

  // Input groups: heterogeneous stages, selection entry l = l.
  for (const auto& side : std::vector<std::tuple<int, unsigned, unsigned, unsigned>>{{53, 2, 47, 4}, {52, 1, 36, 12}}) {
    // Each tuple holds block type, number of interfaces, LAB lines and first-stage width. VIO
    // comes to 2 interfaces because TOP and BOTTOM pads both count there.
    for (const auto& ti : std::vector<std::pair<int, int>>{{319, 0}, {321, 0}, {321, 5}, {322, -1}}) {
      ASMDB_ARCH_GROUP_STD* g = rig.std_group(ti.first, ti.second, std::get<0>(side));
      ASSERT_NE(g, nullptr);
      EXPECT_EQ(g->get_num_instances(), std::get<1>(side));
      auto* first = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(0, 0));
      auto* second = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(0, 1));
      ASSERT_TRUE(first != nullptr && second != nullptr);
      EXPECT_EQ(first->get_size(), std::get<3>(side));
      EXPECT_EQ(first->get_num_lines(), std::get<2>(side));
      EXPECT_EQ(second->get_size(), 3u);
      EXPECT_EQ(second->get_num_lines(), std::get<2>(side));
      const std::vector<int> selection = mux_values(g->get_selection_mux(0));
      ASSERT_EQ(selection.size(), std::get<2>(side));
      // On the input groups the selection mux is filled at build time with the line's own number.
      // written() therefore finds these entries on a fresh die, and later tests have to filter
      // them out.
      for (unsigned l = 0; l < selection.size(); ++l) EXPECT_EQ(selection[l], static_cast<int>(l));
    }
  }

  // Post-amble LEIM: HIO heterogeneous with selection l = l; VIO mapped over one aux mux.
  ASMDB_ARCH_GROUP_STD* hio = rig.std_group(436, -1, 52);
  ASSERT_NE(hio, nullptr);
  EXPECT_EQ(hio->get_num_instances(), 1u);
  ASSERT_NE(dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(hio->get_mux(0, 0)), nullptr);
  EXPECT_EQ(hio->get_mux(0, 0)->get_size(), 12u);
  // The size of a stage map is the number of LAB lines, not the number of bits: 36 entries on a
  // first stage of 12 bits.
  EXPECT_EQ(mapping(hio, 0, 0).size(), 36u);
  EXPECT_EQ(mapping(hio, 0, 1).size(), 36u);
  EXPECT_EQ(mux_values(hio->get_selection_mux(0)).at(35), 35);
  EXPECT_EQ(hio->get_aux_mux(0), nullptr);
  ASMDB_ARCH_GROUP_STD* vio = rig.std_group(436, -1, 53);
  ASSERT_NE(vio, nullptr);
  EXPECT_EQ(vio->get_num_instances(), 2u);
  ASSERT_NE(dynamic_cast<ASMDB_MAPPED_SIMPLE_MUX*>(vio->get_mux(1, 0)), nullptr);
  EXPECT_EQ(vio->get_mux(1, 0)->get_size(), 34u);
  // On VIO the line tables start unset and are filled by the handlers, unlike the HIO selection.
  // The first stage has (100 + 2) / 3 = 34 bits.
  EXPECT_EQ(mux_values(vio->get_aux_mux(0)), std::vector<int>(100, -1));
  EXPECT_EQ(mux_values(vio->get_selection_mux(0)), std::vector<int>(100, -1));
  EXPECT_EQ(vio->get_mux(1, 1)->get_size(), 3u);
  // Fast muxes: 7 settings on HIO, 10 on VIO; invert bits, one per interface.
  EXPECT_EQ(rig.std_group(438, -1, 52)->get_mux(0, 0)->get_size(), 7u);
  EXPECT_EQ(rig.std_group(438, -1, 53)->get_mux(1, 0)->get_size(), 10u);
  ASSERT_NE(rig.dumb_group(437, -1, 53), nullptr);
  EXPECT_EQ(rig.dumb_group(437, -1, 53)->get_count(), 2u);
  EXPECT_TRUE(rig.dumb_group(437, -1, 52)->get_flag());
  EXPECT_EQ(report_texts(), TEXTS{});
}

TEST_F(SorvikDqsLogicTest, SidesWithoutDqsStillGetTheirGroups) {
  RIG rig;
  rig.make();
  rig.build();
  // Beside the 25 configuration groups there are eight input groups and three post-amble groups
  // per side, so 16 and 6. They exist with zero instances, which lets the handlers and the
  // completion find them and go through no interface instead of reporting a missing group.
  EXPECT_EQ(rig.die->get_num_arch_groups(), 25u + 16u + 6u);
  EXPECT_EQ(rig.std_group(322, -1, 53)->get_num_instances(), 0u);
  EXPECT_EQ(rig.dumb_group(336, -1, 51)->get_count(), 0u);
  EXPECT_EQ(report_texts(), TEXTS{});
}

// ================================================================ input LEIM handlers

// Five HIO DQS (gids 1 to 5) and two VIO DQS (gids 6, 7), all groups built.
struct INPUT_RIG : RIG {
  // Gids 1 to 5 get the HIO indexes 0 to 4, and 6 and 7 the VIO indexes 0 and 1. Each sits at
  // (gid, 1), so name_at(gid, 1) names it. LEFT and RIGHT alternate to show that both share one
  // HIO numbering.
  INPUT_RIG() {
    for (unsigned gid = 1; gid <= 5; ++gid) dqs(gid, gid % 2 == 0 ? RIGHT : LEFT);
    dqs(6, TOP);
    dqs(7, BOTTOM);
    make();
    build();
  }
};

TEST_F(SorvikDqsLogicTest, InputLeimDispatchPicksGroupInstanceAndCacheSlot) {
  INPUT_RIG rig;
  struct CASE {
    std::string name;
    bool is_vio;
    int type, index;
    unsigned instance, cache;
  };
  // An interface owns eight caches: 0 for NPOSTAMBLE, 1 + n for NCORE_INn and 7 for NUPDTEN_CORE.
  // NCORE_IN3 on HIO interface 2 thus uses 2 * 8 + 1 + 3 = 20, and NCORE_IN0 on VIO interface 1
  // uses 40 + 8 + 1 = 49.
  const CASE cases[] = {
      {rig.name_at(1, 1, "_NPOSTAMBLE"), false, 319, 0, 0, 0},
      {rig.name_at(3, 1, "_NCORE_IN3"), false, 321, 3, 2, 2 * 8 + 4},
      {rig.name_at(5, 1, "_NUPDTEN_CORE"), false, 322, -1, 4, 4 * 8 + 7},
      // The VIO caches follow the five HIO interfaces' 40.
      {rig.name_at(6, 1, "_NPOSTAMBLE"), true, 319, 0, 0, 40},
      {rig.name_at(7, 1, "_NCORE_IN0"), true, 321, 0, 1, 48 + 1},
      // The first name found decides: "NPOSTAMBLE" over all, "NCORE_IN" over "NUPDTEN_CORE".
      {rig.name_at(6, 1, "_NUPDTEN_CORE_NPOSTAMBLE"), true, 319, 0, 0, 40},
      {rig.name_at(6, 1, "_NUPDTEN_CORE_NCORE_IN5"), true, 321, 5, 0, 40 + 6},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // The seven interfaces need 56 caches. The 23 beyond them must stay unused, as must the 55
    // that belong to other inputs.
    CACHES caches(8 * 7 + 23);
    rig.build();
    LINE l = line(rig, 900);
    unsigned lines[3] = {7, 0xFFFFFFFFu, 9};
    rig.builder->handle_dqs_logic_input_leim_1(l.parser.get(), rig.die.get(), c.name, lines, caches.v, 0, c.is_vio);
    EXPECT_EQ(report_texts(), TEXTS{});
    EXPECT_EQ(caches.used(), std::vector<unsigned>{c.cache});
    const int block = c.is_vio ? 53 : 52;
    std::map<ENTRY, int> got;  // bits and maps, not the selection entries of the build
    for (const auto& e : written(*rig.die, block))
      if (std::get<3>(e.first) < 100) got.insert(e);
    // Bit 0 of the first stage; codes 1 << 0 on the first-stage map, 1 << position on the
    // second's; the position -1 gives none.
    EXPECT_EQ(got, (std::map<ENTRY, int>{{ENTRY(c.type, c.index, c.instance, 0, 0), 900},
                                         {ENTRY(c.type, c.index, c.instance, 10, 7), 1},
                                         {ENTRY(c.type, c.index, c.instance, 10, 9), 1},
                                         {ENTRY(c.type, c.index, c.instance, 11, 7), 1},
                                         {ENTRY(c.type, c.index, c.instance, 11, 9), 4}}));
    LINE l2 = line(rig, 901);
    rig.builder->handle_dqs_logic_input_leim_2(l2.parser.get(), rig.die.get(), c.name, 2, c.is_vio);
    // The second-stage line carries its setting directly and needs no cache: setting 2 is bit 2 of
    // slot 1, on the same group and instance as the first stage.
    EXPECT_EQ(rig.std_group(c.type, c.index, block)->get_mux(c.instance, 1)->get_bit_value(2), 901);
  }
}

TEST_F(SorvikDqsLogicTest, InputLeimTriplesShareAFirstStageBit) {
  INPUT_RIG rig;
  CACHES caches(8 * 7);
  const std::string name = rig.name_at(3, 1, "_NPOSTAMBLE");
  // The cache gives a new triple the next setting and a known triple its old one, so a gets 0 and
  // b gets 1. The third call brings a again and lands on bit 0, where address 102 replaces 100.
  unsigned a[3] = {1, 2, 3}, b[3] = {4, 5, 6};
  LINE l1 = line(rig, 100);
  rig.builder->handle_dqs_logic_input_leim_1(l1.parser.get(), rig.die.get(), name, a, caches.v, 0, false);
  LINE l2 = line(rig, 101);
  rig.builder->handle_dqs_logic_input_leim_1(l2.parser.get(), rig.die.get(), name, b, caches.v, 0, false);
  LINE l3 = line(rig, 102);
  rig.builder->handle_dqs_logic_input_leim_1(l3.parser.get(), rig.die.get(), name, a, caches.v, 0, false);
  ASMDB_ARCH_GROUP_STD* g = rig.std_group(319, 0, 52);
  EXPECT_EQ(mux_values(g->get_mux(2, 0)), (std::vector<int>{102, 101, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(mapping(g, 2, 0)[4], 2);
  EXPECT_EQ(mapping(g, 2, 1)[6], 4);
}

TEST_F(SorvikDqsLogicTest, InputLeimFaultsWriteNothing) {
  INPUT_RIG rig;
  const std::string missing_group = "arch_group != NULL";
  struct CASE {
    const char* what;
    std::string name;
    bool is_vio;
    unsigned caches;
    unsigned lines[3];
    TEXTS reports;
    std::string log;
  };
  // In the address-map case row 0 and column 0 mean the place (19, 11), where nothing was stored;
  // the lookup then answers the side's size, 5, and the index check fails as well. In the last
  // case VIO interface 1 with NUPDTEN_CORE needs cache 40 + 8 + 7 = 55, one past the end of 55
  // caches.
  const CASE cases[] = {
      {"unknown input",
       rig.name_at(1, 1, "_NFOO"),
       false,
       56,
       {1, 2, 3},
       {"Don't know how to process this DQS Logic LEIM", missing_group},
       rig.name_at(1, 1, "_NFOO") + "\n"},
      {"interface not on the side",
       rig.name_at(6, 1, "_NPOSTAMBLE"),
       false,
       56,
       {1, 2, 3},
       {SIDE_CHECK, INDEX_CHECK},
       ""},
      {"address-map miss", "DQS1R0C0_NPOSTAMBLE", false, 56, {1, 2, 3}, {GET_CHECK, INDEX_CHECK}, ""},
      {"input index beyond the groups", rig.name_at(1, 1, "_NCORE_IN9"), false, 56, {1, 2, 3}, {missing_group}, ""},
      {"too few caches",
       rig.name_at(7, 1, "_NUPDTEN_CORE"),
       true,
       55,
       {1, 2, 3},
       {"cache_index < dqs_logic_index_cache.size()"},
       ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    CACHES caches(c.caches);
    rig.build();
    LINE l = line(rig, 900);
    unsigned lines[3] = {c.lines[0], c.lines[1], c.lines[2]};
    rig.builder->handle_dqs_logic_input_leim_1(l.parser.get(), rig.die.get(), c.name, lines, caches.v, 0, c.is_vio);
    EXPECT_EQ(dqs_reports(), c.reports);
    EXPECT_EQ(log(), c.log);
    // The checks must come before the cache is used. A triple entered for a refused line would
    // take a setting and shift those of the lines that follow.
    EXPECT_TRUE(caches.used().empty());
    for (int block : {52, 53})
      for (const auto& e : written(*rig.die, block)) EXPECT_GE(std::get<3>(e.first), 200u) << "a selection entry only";
  }
  // A first-stage setting beyond the stage's 12 bits writes nothing; a LAB line beyond the
  // map loses only its own codes.
  CACHES caches(56);
  // Cache 0 belongs to NPOSTAMBLE of HIO interface 0. Twelve triples use up the settings 0 to 11,
  // so the next new triple gets 12, which the 12-bit stage does not have.
  for (unsigned t = 0; t < 12; ++t) {
    unsigned lines[3] = {t, 0xFFFFFFFFu, 0xFFFFFFFFu};
    caches.v[0]->get_mux_index(lines);
  }
  rig.build();
  LINE l = line(rig, 900);
  unsigned thirteenth[3] = {40, 0xFFFFFFFFu, 0xFFFFFFFFu};
  rig.builder->handle_dqs_logic_input_leim_1(l.parser.get(), rig.die.get(), rig.name_at(1, 1, "_NPOSTAMBLE"),
                                             thirteenth, caches.v, 0, false);
  EXPECT_EQ(dqs_reports(), TEXTS{"s < min(first_stage->get_size(), 32)"});
  EXPECT_EQ(mux_values(rig.std_group(319, 0, 52)->get_mux(0, 0)), std::vector<int>(12, -1));
  CACHES fresh(56);
  unsigned beyond[3] = {5, 48, 6};
  LINE l2 = line(rig, 901);
  rig.builder->handle_dqs_logic_input_leim_1(l2.parser.get(), rig.die.get(), rig.name_at(1, 1, "_NPOSTAMBLE"), beyond,
                                             fresh.v, 0, false);
  EXPECT_EQ(report_texts(), TEXTS{});
  EXPECT_EQ(mapping(rig.std_group(319, 0, 52), 0, 1), unset_but(48, {{5, 1}, {6, 4}}));
  // A second-stage setting beyond the stage's three bits: reported, not written.
  LINE l3 = line(rig, 902);
  rig.builder->handle_dqs_logic_input_leim_2(l3.parser.get(), rig.die.get(), rig.name_at(1, 1, "_NPOSTAMBLE"), 3,
                                             false);
  EXPECT_EQ(dqs_reports(), TEXTS{"stage2_setting < second_stage->get_size()"});
  EXPECT_EQ(mux_values(rig.std_group(319, 0, 52)->get_mux(0, 1)), std::vector<int>(3, -1));
}

// ================================================================ post-amble handlers

TEST_F(SorvikDqsLogicTest, PostAmbleLeimLinesPerSide) {
  INPUT_RIG rig;
  unsigned lines[3] = {7, 0xFFFFFFFFu, 9};
  unsigned gid_hio = 3, gid_vio = 7;
  LINE l = line(rig, 500);
  // A call with a line array is a first-stage line, and its setting is the argument before the
  // side flag, here 3. The call with a null array further down is a second-stage line, and its
  // setting, 2, is the argument after the array.
  rig.builder->handle_dqs_logic_interface_post_amble_clk_leim(l.parser.get(), rig.die.get(), lines, 0, gid_vio, nullptr,
                                                              3, true);
  LINE l2 = line(rig, 501);
  rig.builder->handle_dqs_logic_interface_post_amble_clk_leim(l2.parser.get(), rig.die.get(), lines, 0, gid_hio,
                                                              nullptr, 3, false);
  LINE l3 = line(rig, 502);
  rig.builder->handle_dqs_logic_interface_post_amble_clk_leim(l3.parser.get(), rig.die.get(), nullptr, 2, gid_vio,
                                                              nullptr, 0, true);
  EXPECT_EQ(report_texts(), TEXTS{});
  std::map<ENTRY, int> vio = written(*rig.die, 53), hio = written(*rig.die, 52);
  // Keeps group 436 alone, since the input groups and the fast muxes share these block types. The
  // iterator goes on from what erase() returns, because the erased one is no longer valid.
  for (auto* side : {&vio, &hio})
    for (auto it = side->begin(); it != side->end();)
      it = std::get<0>(it->first) == 436 ? std::next(it) : side->erase(it);
  EXPECT_EQ(vio, (std::map<ENTRY, int>{{ENTRY(436, -1, 1, 0, 3), 500},
                                       {ENTRY(436, -1, 1, 1, 2), 502},
                                       {ENTRY(436, -1, 0, 100, 7), 3},
                                       {ENTRY(436, -1, 0, 100, 9), 3},
                                       {ENTRY(436, -1, 0, 200, 7), 0},
                                       {ENTRY(436, -1, 0, 200, 9), 2}}));
  // HIO keeps separate maps per interface, so the codes stand under instance 2, the interface of
  // gid 3: 1 << 3 = 8 for the setting, and 1 and 4 for the positions 0 and 2. The selection
  // entries are those of the build and must stay unchanged.
  std::map<ENTRY, int> expected_hio{{ENTRY(436, -1, 2, 0, 3), 501},
                                    {ENTRY(436, -1, 2, 10, 7), 8},
                                    {ENTRY(436, -1, 2, 10, 9), 8},
                                    {ENTRY(436, -1, 2, 11, 7), 1},
                                    {ENTRY(436, -1, 2, 11, 9), 4}};
  for (unsigned e = 0; e < 48; ++e) expected_hio[ENTRY(436, -1, 0, 200, e)] = static_cast<int>(e);
  EXPECT_EQ(hio, expected_hio);
}

TEST_F(SorvikDqsLogicTest, PostAmbleClockMuxSettings) {
  INPUT_RIG rig;
  struct CASE {
    const char* source;
    const char* destination;
    unsigned number;
    bool is_vio;
    int setting;  // -1: nothing set
    TEXTS reports;
  };
  // A CLKMXIN source takes setting 0 whatever its number, and CLKn takes n + 1. On HIO the seven
  // settings end at CLK5, so GCLK6 asks for 7 and is refused, whereas VIO with ten settings still
  // takes CLK8 as 9. A destination without CLKIN is passed over without a report.
  const CASE cases[] = {
      {"CLKMXIN", "IOE_CLKIN", 0, false, 0, {}},
      {"CLKMXIN2", "IOE_CLKIN", 2, false, 0, {}},
      {"CLK4", "IOE_CLKIN", 4, false, 5, {}},
      {"CLK5", "IOE_CLKIN", 5, false, 6, {}},
      {"CLK8", "IOE_CLKIN", 8, true, 9, {}},
      {"CLK2", "IOE_OE", 2, false, -1, {}},
      {"GCLK6", "IOE_CLKIN", 6, false, -1, {"setting < fast_mux->get_size()"}},
      {"DATA", "IOE_CLKIN", 0, false, -1, {"unsupported IO CLK MUX source node"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.source);
    rig.build();
    // Gid 6 is VIO interface 0 and gid 4 is HIO interface 3, the instances expected at the end of
    // the loop.
    unsigned gid = c.is_vio ? 6 : 4;
    LINE l = line(rig, 77);
    rig.builder->handle_dqs_logic_post_amble_clkmux(l.parser.get(), rig.die.get(), c.source, c.destination, c.number,
                                                    gid, c.is_vio);
    EXPECT_EQ(dqs_reports(), c.reports);
    const std::map<ENTRY, int> got = written(*rig.die, c.is_vio ? 53 : 52);
    std::map<ENTRY, int> fast;
    for (const auto& e : got)
      if (std::get<0>(e.first) == 438) fast.insert(e);
    if (c.setting < 0)
      EXPECT_TRUE(fast.empty());
    else
      EXPECT_EQ(fast, (std::map<ENTRY, int>{{ENTRY(438, -1, c.is_vio ? 0 : 3, 0, c.setting), 77}}));
  }
}

TEST_F(SorvikDqsLogicTest, PostAmbleHandlersSkipIosWithoutDqsAndReportTheIndexCheckFirst) {
  INPUT_RIG rig;
  rig.pad(20, "PLAIN", {LEFT});
  // Gid 20 would lie outside the 20 columns if it were used as x, so the plain IO is placed at x =
  // 15. Its implementation 5 makes it no DQS.
  rig.place(20, 15, 1, 5);
  unsigned no_dqs = 20, wrong_side = 6, dqs = 2;
  unsigned lines[3] = {1, 2, 3};
  // Runs the three post-amble handlers on one IO. The line made at the start clears the reports,
  // so the list compared after two runs is that of the second run.
  const auto run_all = [&](unsigned& gid, bool is_vio) {
    LINE l = line(rig, 33);
    rig.builder->handle_dqs_logic_interface_post_amble_clk_leim(l.parser.get(), rig.die.get(), lines, 0, gid, nullptr,
                                                                1, is_vio);
    rig.builder->handle_dqs_logic_post_amble_clkmux(l.parser.get(), rig.die.get(), "CLK0", "CLKIN", 0, gid, is_vio);
    rig.builder->handle_dqs_logic_post_amble_clk_invert(l.parser.get(), rig.die.get(), gid, is_vio);
  };
  rig.build();
  run_all(no_dqs, false);
  run_all(wrong_side, false);
  // Each of the three handlers gives the same pair: the lookup reports that gid 6 is not on the
  // HIO side and answers the size 5, then the handler's own range check fails on it.
  EXPECT_EQ(dqs_reports(), (TEXTS{SIDE_CHECK, IO_INDEX_CHECK, SIDE_CHECK, IO_INDEX_CHECK, SIDE_CHECK, IO_INDEX_CHECK}));
  std::map<ENTRY, int> nothing;
  // Slot 200 holds the selection entries made at build time; nothing else may have been written on
  // the HIO side by either run.
  for (const auto& e : written(*rig.die, 52))
    if (std::get<3>(e.first) != 200) nothing.insert(e);
  EXPECT_TRUE(nothing.empty());

  // A side without DQS: the index check compares 0 with 0 for every line.
  RIG empty;
  empty.pad(20, "PLAIN", {LEFT});
  empty.place(20, 15, 1, 5);
  empty.make();
  empty.build();
  MSG_INTERNAL_ERROR::clear_reports();
  LINE l = line(empty, 33);
  // The range check comes before the question whether the IO is a DQS at all. The lookup answers 0
  // for the plain IO, and with no HIO interface 0 < 0 fails, so even an IO without DQS is reported
  // here.
  empty.builder->handle_dqs_logic_post_amble_clk_invert(l.parser.get(), empty.die.get(), no_dqs, false);
  EXPECT_EQ(dqs_reports(), TEXTS{IO_INDEX_CHECK});

  MSG_INTERNAL_ERROR::clear_reports();
  LINE l2 = line(rig, 44);
  rig.builder->handle_dqs_logic_post_amble_clk_invert(l2.parser.get(), rig.die.get(), dqs, false);
  EXPECT_EQ(report_texts(), TEXTS{});
  // Gid 2 is HIO interface 1, and the invert group has one bit per interface.
  EXPECT_EQ(rig.dumb_group(437, -1, 52)->get_bit_value(1), 44);
}

// ================================================================ completion

TEST_F(SorvikDqsLogicTest, HomogeneousFillMarksHolesByTheAuxMux) {
  struct CASE {
    const char* what;
    std::vector<int> aux, selection;
    std::vector<int> first_stage;
    unsigned expected_holes, expected_missing;
    std::vector<int> aux_after, selection_after, first_after;
    TEXTS reports;
  };
  // As the expected missing count this value means "no fixed number": the unset first-stage bits
  // are then compared with the set ones.
  const unsigned ALL = 0xFFFFFFFFu;
  const CASE cases[] = {
      {"aux decides",
       {5, -1, -1, 7},
       {0, -1, 2, 1},
       {10, -1, 11},
       2,
       1,
       {5, -2, -2, 7},
       {0, -2, -2, 1},
       {10, -3, 11},
       {"hole_in_aux_mux == hole_in_selection_mux"}},
      {"unset only in the selection: no hole",
       {5, 6},
       {-1, 2},
       {10, 11, 12},
       0,
       0,
       {5, 6},
       {-1, 2},
       {10, 11, 12},
       {"hole_in_aux_mux == hole_in_selection_mux"}},
      {"counts compared",
       {-1, 1},
       {-1, 0},
       {1, -1, 2, -1, -1},
       2,
       3,
       {-2, 1},
       {-2, 0},
       {1, -3, 2, -3, -3},
       {"aux_hole_count == expected_number_of_aux_mux_holes"}},
      {"as many missing as set",
       {1},
       {0},
       {1, -1, 2, -1, -1},
       0,
       ALL,
       {1},
       {0},
       {1, -3, 2, -3, -3},
       {"missing_count == filled_count"}},
      {"a predicted missing count",
       {1},
       {0},
       {1, -1, 2},
       0,
       2,
       {1},
       {0},
       {1, -3, 2},
       {"missing_count == expected_number_of_level0_mux_holes"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    RIG rig;
    rig.dqs(3, TOP);
    rig.make();
    rig.new_die();
    const unsigned lines = static_cast<unsigned>(c.aux.size());
    // The VIO post-amble group serves as the homogeneous example because its tables start unset.
    // Its line count and first-stage width come from the case, and its single interface is pad 3.
    rig.builder->build_dqs_logic_interface_post_amble_clk_archgroups(
        rig.die.get(), lines, static_cast<unsigned>(c.first_stage.size()), 3, true);
    ASMDB_ARCH_GROUP_STD* g = rig.std_group(436, -1, 53);
    // Writes the tables directly instead of through a handler, since a handler sets aux and
    // selection together and could not produce the mismatches.
    for (unsigned e = 0; e < lines; ++e) {
      g->set_aux_mux_bit_value(c.aux[e], e, 0);
      g->set_selection_mux_bit_value(e < c.selection.size() ? c.selection[e] : -1, e, 0);
    }
    for (unsigned s = 0; s < c.first_stage.size(); ++s) g->set_mux_bit_value(c.first_stage[s], s, 0, 0);
    MSG_INTERNAL_ERROR::clear_reports();
    rig.builder->fill_in_half_populated_leim_archgroup(rig.die.get(), T(436), -1, c.expected_holes, c.expected_missing,
                                                       true);
    EXPECT_EQ(mux_values(g->get_aux_mux(0)), c.aux_after);
    EXPECT_EQ(mux_values(g->get_selection_mux(0)), c.selection_after);
    EXPECT_EQ(mux_values(g->get_mux(0, 0)), c.first_after);
    EXPECT_EQ(dqs_reports(), c.reports);
  }
}

TEST_F(SorvikDqsLogicTest, HeterogeneousFillCountsPerInstance) {
  RIG rig;
  for (unsigned gid = 1; gid <= 4; ++gid) rig.dqs(gid, LEFT);
  rig.make();
  rig.new_die();
  // Four LAB lines and a first stage of two bits keep the counts small. Gids 1 to 4 are the
  // instances 0 to 3.
  rig.builder->build_dqs_logic_interface_post_amble_clk_archgroups(rig.die.get(), 4, 2, 3, false);
  ASMDB_ARCH_GROUP_STD* g = rig.std_group(436, -1, 52);
  // Instances 0 and 2 reach two LAB lines (two holes), 1 none, 3 three; instance 3 sets one
  // first-stage bit.
  for (unsigned i : {0u, 2u, 3u}) {
    unsigned lines[3] = {0, 1, i == 3 ? 2u : 0xFFFFFFFFu};
    fabgen3_write_leim_first_stage(g, i, 50 + static_cast<int>(i), lines, 0, FABGEN3_DQS_LEIM_1_TEXTS, "x");
  }
  // Fills the second first-stage bit of instance 0, which makes it the one instance with nothing
  // missing.
  g->set_mux_bit_value(60, 1, 0, 0);
  MSG_INTERNAL_ERROR::clear_reports();
  rig.builder->fill_in_half_populated_leim_heterogeneous_archgroup(rig.die.get(), T(436), -1, 2, 0, false);
  const std::string holes = "aux_hole_count == expected_number_of_aux_mux_holes";
  const std::string missing = "missing_count == expected_number_of_level0_mux_holes";
  // Two holes are expected: instance 1 has four and instance 3 has one, which gives two reports.
  // No missing bits are expected: instance 1 lacks two and instances 2 and 3 lack one each, which
  // gives three. The hole counts of the instances are reported before the missing counts.
  EXPECT_EQ(dqs_reports(), (TEXTS{holes, holes, missing, missing, missing}));
  // An instance no line reached is still completed, with holes throughout and, below, both
  // first-stage bits marked -3. A failed count is a report and does not stop the marking.
  EXPECT_EQ(mapping(g, 1, 0), (std::vector<int>{-2, -2, -2, -2}));
  EXPECT_EQ(mapping(g, 3, 1), (std::vector<int>{1, 2, 4, -2}));
  EXPECT_EQ(mux_values(g->get_mux(0, 0)), (std::vector<int>{50, 60}));
  EXPECT_EQ(mux_values(g->get_mux(1, 0)), (std::vector<int>{-3, -3}));
  // A group not on the die is skipped without a report.
  MSG_INTERNAL_ERROR::clear_reports();
  rig.builder->fill_in_half_populated_leim_heterogeneous_archgroup(rig.die.get(), T(436), -1, 2, 0, true);
  rig.builder->fill_in_half_populated_leim_archgroup(rig.die.get(), T(436), -1, 2, 0, true);
  EXPECT_EQ(report_texts(), TEXTS{});
}

TEST_F(SorvikDqsLogicTest, InterfaceFillReportsFoundLinesPerInstance) {
  INPUT_RIG rig;
  CACHES caches(8 * 7);
  // HIO interface 2's NCORE_IN3 reaches 46 of 48 lines: 2 holes; the others none: 48.
  for (unsigned t = 0; t < 16; ++t) {
    unsigned lines[3] = {3 * t, 3 * t + 1, 3 * t + 2};
    LINE l = line(rig, 1000 + static_cast<int>(t));
    rig.builder->handle_dqs_logic_input_leim_1(l.parser.get(), rig.die.get(), rig.name_at(3, 1, "_NCORE_IN3"), lines,
                                               caches.v, 0, false);
  }
  // Each line clears the reports: the last of the four triples too many is left.
  ASSERT_EQ(report_texts(), TEXTS{"s < min(first_stage->get_size(), 32)"});
  MSG_INTERNAL_ERROR::clear_reports();
  CERR.clear_captured();
  // Twelve triples fit the 12-bit first stage: lines 0 to 35 reached, 12 holes.
  rig.builder->fill_in_half_populated_leim_archgroup(rig.die.get(), 12, false);
  const std::string t321 = asmdb_get_debug_string(T(321)), t322 = asmdb_get_debug_string(T(322));
  const std::string t319 = asmdb_get_debug_string(T(319)), b52 = asmdb_get_debug_string(B(52));
  std::string expected;
  for (const auto& g : std::vector<std::pair<std::string, std::string>>{
           {t319, "0"}, {t321, "0"}, {t321, "1"}, {t321, "2"}, {t321, "3"}, {t321, "4"}, {t321, "5"}, {t322, "-1"}})
    for (unsigned i = 0; i < 5; ++i) {
      if (g.first == t321 && g.second == "3" && i == 2) continue;
      expected += "Found 48 holes in " + g.first + ", " + b52 + ", " + g.second + " (expected 12)\n";
    }
  EXPECT_EQ(log(), expected);
  EXPECT_EQ(dqs_reports().size(), 39u);
  // The report carries the same text as the log, line end included.
  EXPECT_EQ(dqs_reports().front(), "Found 48 holes in " + t319 + ", " + b52 + ", 0 (expected 12)\n");
  EXPECT_EQ(mapping(rig.std_group(321, 3, 52), 2, 0)[36], -2);
  EXPECT_EQ(mapping(rig.std_group(321, 3, 52), 2, 1)[35], 4);
  // First-stage bits stay unset: only holes are marked here.
  EXPECT_EQ(mux_values(rig.std_group(321, 3, 52)->get_mux(0, 0)), std::vector<int>(12, -1));

  // A side without interfaces, and a missing group.
  RIG empty;
  empty.make();
  empty.new_die();
  // The VIO groups are built with no instances and the HIO groups are not built. Completing VIO is
  // then silent, while completing HIO gives one report for each of its eight groups.
  empty.builder->build_dqs_logic_interface_archgroups(empty.die.get(), 60, 8, 3, true);
  MSG_INTERNAL_ERROR::clear_reports();
  empty.builder->fill_in_half_populated_leim_archgroup(empty.die.get(), 36, true);
  empty.builder->fill_in_half_populated_leim_archgroup(empty.die.get(), 12, false);
  EXPECT_EQ(dqs_reports(), TEXTS(8, "arch_group != NULL"));
}

// ================================================================ "$CFF" reader

std::string cff_line(int address, unsigned bit, const std::string& func, const std::string& pad,
                     const std::string& number_and_stem = "0 X") {
  // The last argument is "number stem" and is split at its first blank, because the pad token
  // stands between the two in the line. "12 DQ" with pad VSS ends in "12 VSS DQ". The argument
  // must contain a blank.
  const std::size_t blank = number_and_stem.find(' ');
  return "IRH_DCD_DQS 0 0 0 0 0 " + std::to_string(address) + " DQSBIT" + std::to_string(bit) + " " + func + " " +
         number_and_stem.substr(0, blank) + " " + pad + " " + number_and_stem.substr(blank + 1) + "\n";
}

TEST_F(SorvikDqsLogicTest, CffBitTableSetsEveryBit) {
  RIG rig;
  rig.pad(8, "XB03", {DQS, LEFT});
  rig.pad(9, "DQ12", {DQS, TOP});
  rig.pad(10, "B0Z", {DQS, TOP});
  rig.make();
  rig.build();
  // (bit, function name, type, index, mux bit; -1 for a DUMB group, -2 for nothing set).
  struct ROW {
    unsigned bit;
    const char* func;
    int type, index, mux_bit;
  };
  // In the encoded groups 352 and 402 the delay bits start at mux bit 1, because bit 0 is set by
  // another line: RT7_25PS for 352 and RT11_25PS for 402. The rows with -2 are accepted bits that
  // belong to no group, so they must neither write nor report.
  std::vector<ROW> rows = {
      {0, "RPSTAMBLE", 336, -1, -1},
      {1, "RMUXSEL0", 338, -1, 0},
      {2, "RMUXSEL1", 338, -1, 1},
      {3, "RDQSBYP", 338, -1, 2},
      {4, "RLOWNHIGH", 341, -1, 0},
      {5, "RNLATCHBYP", 342, -1, -1},
      {6, "RUPDTENSEL0", 345, -1, 0},
      {7, "RUPDTENSEL1", 345, -1, 1},
      {8, "RDQSSET_SEL0", 346, -1, 0},
      {9, "RDQSSET_SEL1", 346, -1, 1},
      {10, "RPHOFFSET_SEL0", 347, -1, 0},
      {11, "RPHOFFSET_SEL1", 347, -1, 1},
      {12, "RPHOFFSET_SEL2", 347, -1, 2},
      {13, "RDQSDEL0", 352, -1, 1},
      {14, "RDQSDEL1", 352, -1, 2},
      {15, "RDQSDEL2", 352, -1, 3},
      {16, "RDQSDEL3", 352, -1, 4},
      {17, "RDFTSEL0", 353, -1, 0},
      {18, "RDFTSEL1", 353, -1, 1},
      {19, "RDFTSEL2", 353, -1, 2},
      {20, "RDFTSEL3", 353, -1, 3},
      {21, "RDLY_SEL", 354, -1, -1},
      {22, "RPDOWN", 362, -1, -1},
      {23, "RPINVT_EN", 363, -1, -1},
      {24, "RPINVT0", 364, 0, -1},
      {25, "RPINVT1", 364, 1, -1},
      {26, "RPINVT2", 364, 2, -1},
      {27, "RPINVT3", 364, 3, -1},
      {28, "RPINVT4", 364, 4, -1},
      {29, "RPINVT5", 364, 5, -1},
      {30, "RTORHT0", 372, -1, 0},
      {31, "RTORHT1", 372, -1, 1},
      {32, "RT11_SEL", 399, -1, -1},
      {33, "RT11_DELAY0", 402, -1, 1},
      {34, "RT11_DELAY1", 402, -1, 2},
      {35, "RT11_DELAY2", 402, -1, 3},
      {36, "RDFT_SEL", 409, -1, -1},
      {37, "NA", 441, -1, 0},
      {38, "NA", 441, -1, 1},
      {39, "NA", 442, -1, 0},
      {40, "NA", 442, -1, 1},
      {41, "RPSTAMBLE_INV_SEL", 417, 0, -1},
      {42, "RADDI", 0, 0, -2},
      {43, "RT7_25PS", 352, -1, 0},
      {44, "RT11_25PS", 402, -1, 0},
      {45, "NA", 0, 0, -2},
      {46, "NA_X", 0, 0, -2},
      {47, "NA", 0, 0, -2},
  };
  // Guards the table against a lost row. The known bits are 0 to 47, and 48 is the first unknown
  // one, used as such in the next test.
  ASSERT_EQ(rows.size(), 48u);
  for (const ROW& r : rows) {
    SCOPED_TRACE(r.bit);
    rig.build();
    // Pad X3 becomes XB03: DQS index 0.
    LINE l = cff_text(rig, cff_line(700, r.bit, r.func, "X3"));
    // False means that the input ended with the last DQS line; true would mean that the parser
    // stands on a line of another kind.
    EXPECT_FALSE(rig.builder->read_rba_cff_dqs_logic(*l.file, l.parser.get(), rig.die.get()));
    EXPECT_EQ(report_texts(), TEXTS{});
    std::map<ENTRY, int> expected;
    if (r.mux_bit != -2) expected[ENTRY(r.type, r.index, 0, 0, r.mux_bit < 0 ? 0 : r.mux_bit)] = 700;
    std::map<ENTRY, int> got;
    // Slot 100 holds the code tables of the mapped groups, which exist since the build, so just
    // the stage bits are compared.
    for (const auto& e : written(*rig.die, 51))
      if (std::get<3>(e.first) < 100) got.insert(e);
    EXPECT_EQ(got, expected);
  }
}

TEST_F(SorvikDqsLogicTest, CffPadNamesTestsAndFaults) {
  RIG rig;
  rig.pad(8, "XB03", {DQS, LEFT});
  rig.pad(9, "DQ12", {DQS, TOP});
  rig.pad(10, "B0Z", {DQS, TOP});
  // The pad is given the illegal gid before the builder is made, so it is entered in the name map
  // with that gid and gets DQS index 3.
  rig.pad(11, "ILLEGAL0", {DQS, TOP})->set_int_data(DEV_PAD_INT_GID, -1);
  rig.make();
  const std::string gid_miss = "gid_iter != this->m_dqs_padname_gid_map.end()";
  struct CASE {
    std::string line;
    int instance;  // of group 336 (bit 0) or 362 (bit 22); -1: nothing set
    int type;
    TEXTS reports;
  };
  // The pad name comes from the pad token unless that is VSS, when stem and number are joined: "12
  // VSS DQ" gives DQ12, index 1. Z is found as B0Z, index 2, and X3 as XB03, index 0, whatever
  // number and stem follow. An unknown bit is reported even when its pad was not found either.
  const CASE cases[] = {
      {cff_line(5, 0, "RPSTAMBLE", "VSS", "12 DQ"), 1, 336, {}},
      {cff_line(5, 0, "RPSTAMBLE", "Z"), 2, 336, {}},
      {cff_line(5, 22, "RPDOWN", "X3", "7 DQ"), 0, 362, {}},
      // A failed name test is reported and the bit still set.
      {cff_line(5, 0, "RPSTAMBLE_INV_SEL", "X3"), 0, 336, {"gen_strcmp(func_name.c_str(), \"RPSTAMBLE\") == 0"}},
      {cff_line(5, 45, "RADDI", "X3"), -1, 0, {"strstr(func_name.c_str(), \"NA\")"}},
      {cff_line(5, 48, "RSOMETHING", "X3"), -1, 0, {"Unknown Sorvik DQS Logic CFF bit: RSOMETHING"}},
      // Failed lookups skip the bit.
      {cff_line(5, 0, "RPSTAMBLE", "X4"), -1, 336, {gid_miss}},
      {cff_line(5, 48, "R", "Q9"), -1, 0, {gid_miss, "Unknown Sorvik DQS Logic CFF bit: R"}},
      // A pad entered under the illegal gid is reported and still found.
      {cff_line(5, 0, "RPSTAMBLE", "VSS", "0 ILLEGAL"), 3, 336, {"gid != DEV_ILLEGAL_GLOBAL_ID"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.line);
    rig.build();
    // The extra line shows where the reader stops: it must answer true and leave the parser on
    // OTHER, unread, for whoever handles the next section of the file.
    LINE l = cff_text(rig, c.line + "OTHER 0 0 0 0 0 1 x\n");
    EXPECT_TRUE(rig.builder->read_rba_cff_dqs_logic(*l.file, l.parser.get(), rig.die.get()));
    EXPECT_EQ(l.parser->get_cff_name(), "OTHER");
    EXPECT_EQ(dqs_reports(), c.reports);
    std::map<ENTRY, int> expected;
    if (c.instance >= 0) expected[ENTRY(c.type, -1, static_cast<unsigned>(c.instance), 0, 0)] = 5;
    std::map<ENTRY, int> got;
    for (const auto& e : written(*rig.die, 51))
      if (std::get<3>(e.first) < 100) got.insert(e);
    EXPECT_EQ(got, expected);
  }
  // A last line cut before its pad token: the file's report is its only one.
  rig.build();
  // The reader must give up on this line before looking for a pad. The report about the cut line
  // comes from the file class, so the builder's own list stays empty and no bit is set.
  LINE empty = cff_text(rig, cram("IRH_DCD_DQS", 5, "DQSBIT0 RPSTAMBLE 0"));
  EXPECT_FALSE(rig.builder->read_rba_cff_dqs_logic(*empty.file, empty.parser.get(), rig.die.get()));
  EXPECT_EQ(dqs_reports(), TEXTS{});
  EXPECT_EQ(rig.dumb_group(336, -1, 51)->get_bit_value(0), -1);
  // A line of another kind: nothing read.
  rig.build();
  LINE l = cff_text(rig, "OTHER 0 0 0 0 0 1 x\n");
  EXPECT_TRUE(rig.builder->read_rba_cff_dqs_logic(*l.file, l.parser.get(), rig.die.get()));
  EXPECT_EQ(l.parser->get_cff_name(), "OTHER");
  EXPECT_EQ(report_texts(), TEXTS{});
}

TEST_F(SorvikDqsLogicTest, BuilderAndGroupsGiveBackWhatTheyTook) {
  // Compared with the count at the start and not with 0, since other objects under this tag may be
  // alive. The rig's own objects are made under "TEST", so the count shows what the builder, the
  // address map and the groups allocated for themselves.
  const std::size_t live_before = mem_get_live_count("FABGEN3");
  {
    INPUT_RIG rig;
    EXPECT_GT(mem_get_live_count("FABGEN3"), live_before);
  }
  EXPECT_EQ(mem_get_live_count("FABGEN3"), live_before);
}

}  // namespace

namespace {

// The bundled SORVIK example's DQS pads and "$CFF" DQS lines.
TEST_F(SorvikDqsLogicTest, ExampleDqsPadsAndLines) {
  FABGEN_DEVICE device;
  std::string error;
  ASSERT_TRUE(fabgen_load_device_file(std::string(FABGEN_EXAMPLES_DIR) + "/sorvik_small.json", device, error)) << error;
  // Node 23 as the family builder's LAB builder leaves it.
  device.dirt->add_child(MEM_NEW("TEST", TEST_PATH, ASMDB_DIRT_INNER, static_cast<ASMDB_DIRT_TYPE>(23)));
  // The address map may be null here: it serves the lookups by function name, and this test looks
  // up by gid and by pad name.
  FABGEN3_SORVIK_DQS_LOGIC_BUILDER b(&device.basic_info, &device.die_info, &device.pad_info, device.dirt, nullptr);
  EXPECT_EQ(report_texts(), TEXTS{});
  using M = std::map<uint32_t, uint32_t>;
  EXPECT_EQ(M(b.m_gid_to_dqs_hio_map.begin(), b.m_gid_to_dqs_hio_map.end()), (M{{5050, 0}}));
  EXPECT_EQ(M(b.m_gid_to_dqs_vio_map.begin(), b.m_gid_to_dqs_vio_map.end()), (M{{5051, 0}}));
  for (const auto& pad : std::vector<std::pair<unsigned, bool>>{{5050, false}, {5051, true}}) {
    bool found = false;
    EXPECT_EQ(b.get_dqs_logic_interface_index(pad.first, pad.second, found), 0u);
    EXPECT_TRUE(found);
  }

  std::ifstream in(std::string(FABGEN_EXAMPLES_DIR) + "/sorvik_small.rba");
  // Picks the DQS lines out of the example and puts them behind a section line of their own, so
  // the reader meets no line of another kind and ends at the end of the text.
  std::string text = "$CFF\n", l;
  while (std::getline(in, l))
    if (l.rfind("IRH_DCD_DQS", 0) == 0 || l.rfind("IRV_DCD_DQS", 0) == 0) text += l + "\n";
  DIE_PTR die(MEM_NEW("TEST", TEST_PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  b.build_dqs_logic_groups(die.get());
  auto file = rba_text(text);
  auto parser = parser_at_first_line(*file, &device.basic_info, &device.die_info, true);
  EXPECT_FALSE(b.read_rba_cff_dqs_logic(*file, parser.get(), die.get()));
  EXPECT_EQ(report_texts(), TEXTS{});
  std::map<ENTRY, int> bits;
  for (const auto& e : written(*die, 51))
    if (std::get<3>(e.first) < 100) bits.insert(e);
  // The third value is the overall DQS index, not a side index, because the configuration groups
  // hold one instance per DQS pad of both sides.
  EXPECT_EQ(bits, (std::map<ENTRY, int>{{ENTRY(336, -1, 0, 0, 0), 9300},
                                        {ENTRY(338, -1, 0, 0, 1), 9301},
                                        {ENTRY(362, -1, 1, 0, 0), 9302},
                                        {ENTRY(417, 0, 1, 0, 0), 9303}}));
}

}  // namespace

namespace {

// The bundled SORVIK example's DQS input lines, read as the IO reader reads them and handed
// to the handlers, give every interface instance the holes that the completion expects.
TEST_F(SorvikDqsLogicTest, ExampleDqsInputLinesGiveEveryInstanceItsHoles) {
  FABGEN_DEVICE device;
  std::string error;
  ASSERT_TRUE(fabgen_load_device_file(std::string(FABGEN_EXAMPLES_DIR) + "/sorvik_small.json", device, error)) << error;
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> builder(
      fabgen3_generate_builder(&device.basic_info, &device.die_info, &device.pad_info, device.dirt));
  ASSERT_NE(builder, nullptr);
  DIE_PTR die(builder->build_asmdb(&device.basic_info));
  {
    // The sections before "$CRAM" fill the address map; the later ones stay empty, since the
    // IO reader would complete the groups this test completes itself.
    const std::string rba = read_file(std::string(FABGEN_EXAMPLES_DIR) + "/sorvik_small.rba");
    FABGEN_RBA_FILE file;
    // Cuts the example after the line end before "$CRAM" and adds empty sections, so the reader
    // still sees a complete sequence.
    file.open_text(rba.substr(0, rba.find("\n$CRAM\n") + 1) + "$CRAM\n$CFF\n$DPRIO\n");
    builder->read_rba(file, die.get());
  }
  ASSERT_EQ(report_texts(), TEXTS{});
  // The family builder's own DQS builder is used, not a new one, because its address map has just
  // been filled; the names in the input lines can be resolved only through that map.
  FABGEN3_SORVIK_DQS_LOGIC_BUILDER* dqs = builder->cast_to_sorvik_unified_builder()->m_dqs_logic_builder;
  const unsigned h = fabgen_get_num_associated_lablines("HIOL"), v = fabgen_get_num_associated_lablines("VIO");
  dqs->build_dqs_logic_interface_archgroups(die.get(), v, (v + 2) / 3 - 12, 3, true);
  dqs->build_dqs_logic_interface_archgroups(die.get(), h, 12, 3, false);

  std::ifstream in(std::string(FABGEN_EXAMPLES_DIR) + "/sorvik_small.rba");
  std::string text = "$CRAM\n", l;
  unsigned num_lines = 0;
  while (std::getline(in, l))
    if ((l.rfind("IH_LEIM_", 0) == 0 || l.rfind("IV_LEIM_", 0) == 0) && l.find(" DQS") != std::string::npos) {
      text += l + "\n";
      ++num_lines;
    }
  // Two interfaces with eight inputs and three second-stage bits give 48 lines. The first stages
  // add 12 bits per HIO input and 8 per VIO input, 8 * 20 = 160, so 208 in all.
  EXPECT_EQ(num_lines, 2u * 8u * 3u + 8u * (12u + 8u));
  auto file = rba_text(text);
  auto parser = parser_at_first_line(*file, &device.basic_info, &device.die_info);
  // A generous 23 caches per DQS block, although the input LEIMs use eight per interface. The
  // caches start at offset 0 here.
  CACHES caches(23 * dqs->get_num_dqs_logic_blocks());
  unsigned line_index[3] = {0, 0, 0};
  std::string line_name, node, destination, source;
  unsigned mux_id = 0, number = 0;
  bool more = true;
  // The parser already stands behind the prefix of the current line, so the body reads the rest of
  // it and then asks for the next prefix. The loop ends at the first line of another bit type or
  // at the end of the text.
  while (more && parser->get_bit_type().rfind("_LEIM_1") != std::string::npos) {
    *file >> mux_id;
    for (int p = 0; p < 3; ++p) {
      *file >> line_name >> node;
      // The node name gives the position in the triple and the end of the line name gives the LAB
      // line, so the order of the three pairs in the text does not matter. A swapped position
      // would give a wrong second-stage code.
      line_index[fabgen_get_index_from_string(node.c_str())] =
          static_cast<unsigned>(fabgen_get_index_from_string_at_end(line_name.c_str()));
    }
    *file >> destination >> number;
    // The second letter of the bit type tells the side: V in "IV_LEIM_1" and H in "IH_LEIM_1".
    dqs->handle_dqs_logic_input_leim_1(parser.get(), die.get(), destination, line_index, caches.v, 0,
                                       parser->get_bit_type()[1] == 'V');
    more = parser->read_rba_cram_prefix(*file);
  }
  // Run as soon as the first-stage lines are read, since holes depend on them alone. With 60 VIO
  // lines, 8 triples reach 24 and leave 36, which is 60 / 2 + 6; with 48 HIO lines, 12 triples
  // reach 36 and leave 12.
  dqs->fill_in_half_populated_leim_archgroup(die.get(), v / 2 + 6, true);
  dqs->fill_in_half_populated_leim_archgroup(die.get(), h - 36, false);
  while (more && parser->get_bit_type().rfind("_LEIM_2") != std::string::npos) {
    *file >> mux_id >> source >> destination >> number;
    dqs->handle_dqs_logic_input_leim_2(parser.get(), die.get(), destination,
                                       static_cast<unsigned>(fabgen_get_index_from_string_at_end(source.c_str())),
                                       parser->get_bit_type()[1] == 'V');
    more = parser->read_rba_cram_prefix(*file);
  }
  EXPECT_FALSE(more);
  EXPECT_EQ(report_texts(), TEXTS{});
  // The completion logs a line for an instance whose hole count differs, so an empty log shows
  // that the counts were right for both sides.
  EXPECT_EQ(log(), "");
  for (const auto& side : std::vector<std::pair<int, unsigned>>{{52, 12}, {53, 8}}) {
    ASMDB_ARCH_GROUP_STD* g = fabgen_find_arch_group_std(die.get(), T(322), -1, B(side.first));
    ASSERT_NE(g, nullptr);
    const std::vector<int> first = mux_values(g->get_mux(0, 0));
    // No -1 may be left: the example sets every first-stage bit of this input, 12 on HIO and 8 on
    // VIO, and below all three second-stage bits.
    EXPECT_EQ(std::count(first.begin(), first.end(), -1), 0) << side.first;
    EXPECT_EQ(first.size(), side.second);
    const std::vector<int> second = mux_values(g->get_mux(0, 1));
    EXPECT_EQ(std::count(second.begin(), second.end(), -1), 0);
  }
}

}  // namespace
