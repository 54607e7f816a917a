// The DURNE OCT builder: the bank-to-OCT table its construction adds to the information tree
// (pads through their composite IO blocks to the OCT block with the same tie value), its
// twelve groups with their maps and defaults, and the "$CRAM" reader of the "DURNE_OCT_LOGIC"
// and "DURNE_OCT" lines.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_durne_oct.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

const char* const OCT_PATH = "db/fabgen3/fabgen3_durne_oct";
const std::string NO_OCT = "oct_gid != DEV_ILLEGAL_GLOBAL_ID";
const std::string UNSUPPORTED = "Unsupported DURNE OCT RBA bit";

ASMDB_ARCH_GROUP_TYPE type_of(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE block_of(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
DEV_ELEMENT_ENUM element(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }

std::vector<std::string> reports() {
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, OCT_PATH) << r.text;
  return report_texts();
}

// ---------------------------------------------------------------- the bank table

constexpr unsigned ILLEGAL = DEV_ILLEGAL_GLOBAL_ID;

// A device of composite IO blocks (element 163, composite) and OCT blocks (625) tied by item
// 10, and pads placed in the IO blocks by the block hierarchy.
struct OCT_RIG {
  OCT_RIG() {
    device.basic_info.set_element_bool_data(element(163), DEV_ELEMENT_DESC_BOOL_IS_COMPOSITE, true);
    device.basic_info.add_element(element(625));
    device.basic_info.add_element(element(602));
    device.die_info.djev_die_info().place_info().make_hierarchy_info();
  }
  void add(int elem, unsigned gid, std::map<int, int> ints = {}) {
    device.basic_info.add_element(element(elem));
    EXPECT_TRUE(device.die_info.add_instance(element(elem), DEV_STANDIN_DIE_INFO::INSTANCE{gid, 0, 0, 0, ints, {}}));
  }
  void io(unsigned gid, int tie) { add(163, gid, {{10, tie}}); }
  void oct(unsigned gid, int tie) { add(625, gid, {{10, tie}}); }
  // A pad (an instance of 602) of the bank inside `parent` (0: no parent).
  void pad(unsigned gid, int bank, unsigned parent) {
    add(602, gid);
    auto* p = new DEV_PAD;
    p->set_global_id(gid);
    p->set_int_data(DEV_PAD_INT_GID, static_cast<int>(gid));
    p->set_int_data(DEV_PAD_INT_IO_BANK_ID, bank);
    EXPECT_TRUE(device.pad_info.add_pad(p));
    if (parent != 0) device.die_info.djev_die_info().place_info().make_hierarchy_info().set_parent(gid, parent);
  }
  void construct() {
    FABGEN3_DURNE_OCT_BUILDER builder(&device.basic_info, &device.die_info, &device.pad_info, device.dirt);
  }
  // The tables under the root: per node of type 169, its lists as (bank, gids).
  using TABLE = std::vector<std::pair<int, std::vector<unsigned>>>;
  std::vector<TABLE> tables() const {
    std::vector<const ASMDB_DIRT*> nodes;
    device.dirt->get_children(nodes);
    std::vector<TABLE> out;
    for (const ASMDB_DIRT* node : nodes) {
      if (node->get_type() != static_cast<ASMDB_DIRT_TYPE>(169)) continue;
      EXPECT_NE(node->get_inner(), nullptr);
      std::vector<const ASMDB_DIRT*> lists;
      node->get_children(lists);
      TABLE table;
      for (const ASMDB_DIRT* list : lists) {
        EXPECT_NE(list->get_integer(), nullptr);
        if (list->get_integer() != nullptr)
          table.emplace_back(static_cast<int>(list->get_type()), list->get_integer()->get_values());
      }
      out.push_back(table);
    }
    return out;
  }

  FABGEN_DEVICE device;
};
using TABLE = OCT_RIG::TABLE;

class DurneOctTableTest : public QUIET_HOST_TEST {
 protected:
  OCT_RIG r;
};

TEST_F(DurneOctTableTest, BanksInOrderOfFirstPadEachGidOnce) {
  r.io(100, 1);
  r.io(101, 2);
  r.io(102, 3);
  r.oct(200, 3);
  r.oct(201, 1);
  r.oct(202, 2);
  r.pad(10, 7, 100);
  r.pad(11, 2, 101);
  r.pad(12, 7, 102);
  r.pad(13, 5, 100);
  r.pad(14, 7, 100);  // bank 7 is served by 201 already
  r.construct();
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(r.tables(), (std::vector<TABLE>{{{7, {201, 200}}, {2, {202}}, {5, {201}}}}));
}

TEST_F(DurneOctTableTest, TwoMatchingOctBlocksTheFirstWins) {
  r.io(100, 4);
  r.oct(200, 9);
  r.oct(201, 4);
  r.oct(202, 4);
  r.pad(10, 1, 100);
  r.construct();
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(r.tables(), (std::vector<TABLE>{{{1, {201}}}}));
}

TEST_F(DurneOctTableTest, NoPadsGiveAnEmptyTableAndEachBuilderItsOwn) {
  r.construct();
  EXPECT_EQ(r.tables(), (std::vector<TABLE>{{}}));
  r.io(100, 1);
  r.oct(200, 1);
  r.pad(10, 3, 100);
  r.construct();
  EXPECT_EQ(r.tables(), (std::vector<TABLE>{{}, {{3, {200}}}}));
  EXPECT_TRUE(reports().empty());
}

// Pads whose OCT block cannot be found: each is filed as the illegal id, once per bank, after
// the search's report and the constructor's; a pad of the same bank that is served still gets
// its block.
TEST_F(DurneOctTableTest, PadsWithoutAnOctBlock) {
  struct CASE {
    const char* name;
    void (*setup)(OCT_RIG&);
    std::vector<std::string> reports;
  };
  const std::vector<CASE> cases = {
      // The IO block's tie matches no OCT block, though there is one (not the last one looked at).
      {"unmatched IO",
       [](OCT_RIG& t) {
         t.io(100, 8);
         t.oct(200, 1);
         t.pad(10, 4, 100);
       },
       {NO_OCT, NO_OCT}},
      // No parent in the hierarchy.
      {"no parent",
       [](OCT_RIG& t) {
         t.oct(200, -1);
         t.pad(10, 4, 0);
       },
       {NO_OCT, NO_OCT}},
      // A parent that is not a composite IO block (a composite block of another element).
      {"parent not an IO block",
       [](OCT_RIG& t) {
         t.device.basic_info.set_element_bool_data(element(555), DEV_ELEMENT_DESC_BOOL_IS_COMPOSITE, true);
         t.add(555, 100, {{10, 1}});
         t.oct(200, 1);
         t.pad(10, 4, 100);
       },
       {NO_OCT, NO_OCT}},
      // A parent of element 163 that is not described as composite.
      {"IO element not composite",
       [](OCT_RIG& t) {
         t.device.basic_info.set_element_bool_data(element(163), DEV_ELEMENT_DESC_BOOL_IS_COMPOSITE, false);
         t.io(100, 1);
         t.oct(200, 1);
         t.pad(10, 4, 100);
       },
       {NO_OCT, NO_OCT}},
      // A parent without an element description.
      {"parent unknown",
       [](OCT_RIG& t) {
         t.oct(200, 1);
         t.pad(10, 4, 999);
       },
       {"element_desc != 0", NO_OCT, NO_OCT}},
      // The IO block has no tie value.
      {"IO without item 10",
       [](OCT_RIG& t) {
         t.add(163, 100);
         t.oct(200, 0);
         t.pad(10, 4, 100);
       },
       {NO_OCT, NO_OCT}},
      // The OCT element has no instances.
      {"no OCT blocks",
       [](OCT_RIG& t) {
         t.io(100, 1);
         t.pad(10, 4, 100);
       },
       {NO_OCT, NO_OCT}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    MSG_INTERNAL_ERROR::clear_reports();
    OCT_RIG t;
    c.setup(t);
    t.construct();
    EXPECT_EQ(reports(), c.reports);
    EXPECT_EQ(t.tables(), (std::vector<TABLE>{{{4, {ILLEGAL}}}}));
  }
}

TEST_F(DurneOctTableTest, TwoUnservedPadsOfABankAndAServedOne) {
  r.io(100, 1);
  r.io(101, 2);
  r.oct(200, 2);
  r.pad(10, 4, 100);
  r.pad(11, 4, 0);
  r.pad(12, 4, 101);
  r.construct();
  EXPECT_EQ(count_reports_of(NO_OCT), 4);
  EXPECT_EQ(r.tables(), (std::vector<TABLE>{{{4, {ILLEGAL, 200}}}}));
}

TEST_F(DurneOctTableTest, OctElementNotDescribed) {
  FABGEN_DEVICE device;
  device.basic_info.set_element_bool_data(element(163), DEV_ELEMENT_DESC_BOOL_IS_COMPOSITE, true);
  ASSERT_TRUE(device.die_info.add_instance(element(163), DEV_STANDIN_DIE_INFO::INSTANCE{100, 0, 0, 0, {{10, 1}}, {}}));
  device.die_info.djev_die_info().place_info().make_hierarchy_info().set_parent(10, 100);
  auto* p = new DEV_PAD;
  p->set_global_id(10);
  p->set_int_data(DEV_PAD_INT_GID, 10);
  p->set_int_data(DEV_PAD_INT_IO_BANK_ID, 6);
  ASSERT_TRUE(device.pad_info.add_pad(p));
  FABGEN3_DURNE_OCT_BUILDER builder(&device.basic_info, &device.die_info, &device.pad_info, device.dirt);
  EXPECT_EQ(reports(), (std::vector<std::string>{"buffer_elem_desc != NULL", NO_OCT, NO_OCT}));
  std::vector<const ASMDB_DIRT*> nodes;
  device.dirt->get_children(nodes);
  ASSERT_EQ(nodes.size(), 1u);
  const ASMDB_DIRT* list = nodes[0]->get_child(static_cast<ASMDB_DIRT_TYPE>(6));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->get_integer()->get_values(), std::vector<unsigned>{ILLEGAL});
}

// Without a hierarchy no pad has a parent; a pad that is itself a composite block is reported
// and then searched from as usual; a pad with the illegal gid is skipped.
TEST_F(DurneOctTableTest, HierarchyMissingCompositePadAndIllegalGid) {
  {
    FABGEN_DEVICE device;  // no hierarchy
    device.basic_info.add_element(element(625));
    auto* p = new DEV_PAD;
    p->set_global_id(10);
    p->set_int_data(DEV_PAD_INT_GID, 10);
    p->set_int_data(DEV_PAD_INT_IO_BANK_ID, 1);
    ASSERT_TRUE(device.pad_info.add_pad(p));
    FABGEN3_DURNE_OCT_BUILDER builder(&device.basic_info, &device.die_info, &device.pad_info, device.dirt);
    EXPECT_EQ(reports(), (std::vector<std::string>{NO_OCT, NO_OCT}));
  }
  MSG_INTERNAL_ERROR::clear_reports();
  r.io(100, 1);
  r.oct(200, 1);
  r.io(101, 1);  // a composite block as the pad
  r.device.die_info.djev_die_info().place_info().make_hierarchy_info().set_parent(101, 100);
  auto* p = new DEV_PAD;
  p->set_global_id(101);
  p->set_int_data(DEV_PAD_INT_GID, 101);
  p->set_int_data(DEV_PAD_INT_IO_BANK_ID, 2);
  ASSERT_TRUE(r.device.pad_info.add_pad(p));
  auto* illegal = new DEV_PAD;  // a pad whose gid item is the illegal id
  illegal->set_global_id(55);
  illegal->set_int_data(DEV_PAD_INT_GID, -1);
  illegal->set_int_data(DEV_PAD_INT_IO_BANK_ID, 3);
  ASSERT_TRUE(r.device.pad_info.add_pad(illegal));
  r.construct();
  EXPECT_EQ(reports(), (std::vector<std::string>{"!(element_desc->get_bool_data(DEV_ELEMENT_DESC_BOOL_IS_COMPOSITE))",
                                                 "gid != DEV_ILLEGAL_GLOBAL_ID"}));
  EXPECT_EQ(r.tables(), (std::vector<TABLE>{{{2, {200}}}}));
}

TEST_F(DurneOctTableTest, NoTreeNode) {
  r.io(100, 1);
  r.oct(200, 1);
  r.pad(10, 3, 100);
  FABGEN3_DURNE_OCT_BUILDER builder(&r.device.basic_info, &r.device.die_info, &r.device.pad_info, nullptr);
  EXPECT_EQ(reports(), std::vector<std::string>{"this->m_dirt != NULL"});
  EXPECT_TRUE(r.tables().empty());
  EXPECT_EQ(builder.get_oct_gid_for_io(1), 200);
  EXPECT_EQ(builder.get_composite_io_gid_from_subblk_gid(10), 100);
}

// ---------------------------------------------------------------- groups and reader

// Where a line's bit went: (type, block type, mux bit), -1 for a switch's bit.
using WRITE = std::tuple<int, int, int>;

class DurneOctGroupsTest : public QUIET_HOST_TEST {
 protected:
  void build(bool groups = true, bool logic_info = true) {
    m_die.reset(MEM_NEW("TEST", "tests/durne_oct_test", ASMDB_DIE, 0u, false, 2u, 0u, 0u));
    m_die->add_block_info(MEM_NEW("TEST", "tests/durne_oct_test", ASMDB_BLOCK_INFO, block_of(99), 1u));
    if (logic_info) m_die->add_block_info(MEM_NEW("TEST", "tests/durne_oct_test", ASMDB_BLOCK_INFO, block_of(100), 1u));
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    if (groups) builder().build_oct_groups(m_die.get(), m_die->get_block_info(block_of(99)), nullptr);
  }
  FABGEN3_DURNE_OCT_BUILDER& builder() {
    if (!m_builder) {
      m_builder = std::make_unique<FABGEN3_DURNE_OCT_BUILDER>(&m_device.basic_info, &m_device.die_info,
                                                              &m_device.pad_info, m_device.dirt);
      MSG_INTERNAL_ERROR::clear_reports();
    }
    return *m_builder;
  }
  bool read(const std::string& lines, bool last = false) {
    m_file = rba_text("$CRAM\n" + lines + (last ? "" : cram("DURNE_JTAG", 1, "X") + "$CFF\n"));
    m_parser = parser_at_first_line(*m_file, &m_device.basic_info, &m_device.die_info);
    return builder().read_rba_cram_oct(*m_file, m_parser.get(), m_die.get());
  }
  static std::string logic(const std::string& name, int address) { return cram("DURNE_OCT_LOGIC", address, name); }
  static std::string csr(const std::string& name, int address) { return cram("DURNE_OCT", address, name); }

  std::set<WRITE> writes_of(int value) const {
    std::set<WRITE> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      const int type = static_cast<int>(g->get_type());
      const int block = static_cast<int>(g->get_block_type());
      if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
        if (d->get_bit_value(0) == value) out.insert({type, block, -1});
      } else if (auto* m = dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(g)) {
        const std::vector<int> v = mux_values(m->get_mux(0, 0));
        for (std::size_t k = 0; k < v.size(); ++k)
          if (v[k] == value) out.insert({type, block, static_cast<int>(k)});
      }
    }
    return out;
  }
  // The default bits added by the reader: (address, block type, value).
  std::vector<std::tuple<int, int, bool>> default_bits() const {
    std::vector<std::tuple<int, int, bool>> out;
    for (const ASMDB_DEFAULT_GROUP* g : m_die->get_default_groups())
      if (auto* d = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(g))
        out.emplace_back(d->get_address(), static_cast<int>(d->get_block_info()->get_block_type()), d->get_value());
    return out;
  }

  FABGEN_DEVICE m_device;
  std::unique_ptr<FABGEN3_DURNE_OCT_BUILDER> m_builder;
  DIE_PTR m_die;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

TEST_F(DurneOctGroupsTest, CensusMapsDefaultsAndNoLog) {
  build();
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(log(), "");
  std::vector<std::pair<int, int>> keys;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
    EXPECT_EQ(g->get_index(), -1);
    if (auto* m = dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(g)) {
      EXPECT_EQ(m->get_num_instances(), 1u);
    }
    if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
      EXPECT_EQ(d->get_count(), 1u);
    }
    keys.emplace_back(static_cast<int>(g->get_type()), static_cast<int>(g->get_block_type()));
    if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
      EXPECT_EQ(d->get_flag(), g->get_type() != type_of(1019) && g->get_type() != type_of(1014)) << g->get_type();
    }
  }
  EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{1019, 99},
                                                    {1036, 99},
                                                    {1007, 99},
                                                    {1014, 99},
                                                    {1045, 99},
                                                    {1044, 99},
                                                    {1052, 99},
                                                    {1051, 99},
                                                    {1042, 99},
                                                    {1053, 99},
                                                    {1063, 100},
                                                    {2474, 100}}));
  struct MUX_CASE {
    int type;
    int block;
    ASMDB_MUX_KIND kind;
    unsigned bits;
    std::vector<int> map;  // empty: no map
  };
  std::vector<int> map_1042(34, -2);
  map_1042[16] = 4;
  map_1042[21] = 3;
  map_1042[22] = 2;
  map_1042[25] = 1;
  map_1042[26] = 0;
  map_1042[27] = 0;
  const std::vector<MUX_CASE> cases = {
      {1052, 99, ASMDB_MUX_KIND_ENCODED, 2, {}},
      {1051, 99, ASMDB_MUX_KIND_ENCODED, 2, {}},
      {1042, 99, ASMDB_MUX_KIND_MAPPED_SIMPLE, 5, map_1042},
      {1053, 99, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, {-2, -2, 0, -2, 1}},
      {1063, 100, ASMDB_MUX_KIND_ENCODED, 4, {}},
  };
  for (const MUX_CASE& c : cases) {
    SCOPED_TRACE(c.type);
    ASMDB_ARCH_GROUP_STD* g = fabgen_find_arch_group_std(m_die.get(), type_of(c.type), -1, block_of(c.block));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->get_mux(0, 0)->get_kind(), c.kind);
    EXPECT_EQ(mux_values(g->get_mux(0, 0)), std::vector<int>(c.bits, -1));
    if (c.map.empty()) {
      EXPECT_EQ(g->get_aux_mux(0), nullptr);
    } else {
      EXPECT_EQ(mux_values(g->get_aux_mux(0)), c.map);
    }
  }
  std::vector<std::pair<int, int>> defaults;
  for (const ASMDB_DEFAULT_GROUP* g : m_die->get_default_groups()) {
    auto* d = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(g);
    ASSERT_NE(d, nullptr);
    defaults.emplace_back(static_cast<int>(d->get_group()->get_type()), d->get_setting());
  }
  EXPECT_EQ(defaults, (std::vector<std::pair<int, int>>{{1036, 1}, {2474, 1}}));
}

// ROCTCSR0 to ROCTCSR22 at address 500 + n in one read: every bit of the ten groups of block
// type 99 is set exactly once; the numbers without a group are reported alone.
TEST_F(DurneOctGroupsTest, EveryRoctcsrBitOnce) {
  build();
  std::string lines;
  for (int n = 0; n <= 22; ++n) lines += csr("ROCTCSR" + std::to_string(n), 500 + n);
  EXPECT_TRUE(read(lines));
  EXPECT_EQ(reports(), std::vector<std::string>(7, UNSUPPORTED));  // 10 to 15 and 19
  EXPECT_EQ(log(), "");
  const std::map<int, WRITE> expected = {
      {0, {1042, 99, 0}},   {1, {1042, 99, 1}},  {2, {1042, 99, 2}},  {3, {1042, 99, 3}},
      {4, {1042, 99, 4}},   {5, {1019, 99, -1}}, {6, {1036, 99, -1}}, {7, {1007, 99, -1}},
      {8, {1014, 99, -1}},  {9, {1045, 99, -1}}, {16, {1051, 99, 0}}, {17, {1051, 99, 1}},
      {18, {1044, 99, -1}}, {20, {1053, 99, 0}}, {21, {1052, 99, 0}}, {22, {1052, 99, 1}},
  };
  for (int n = 0; n <= 22; ++n) {
    SCOPED_TRACE(n);
    auto it = expected.find(n);
    EXPECT_EQ(writes_of(500 + n), it != expected.end() ? std::set<WRITE>{it->second} : std::set<WRITE>{});
  }
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
    if (g->get_block_type() != block_of(99)) continue;
    SCOPED_TRACE(g->get_type());
    if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
      EXPECT_NE(d->get_bit_value(0), -1);
    } else {
      for (int v : mux_values(dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(g)->get_mux(0, 0))) EXPECT_NE(v, -1);
    }
  }
}

TEST_F(DurneOctGroupsTest, LineCases) {
  struct CASE {
    std::string line;
    std::set<WRITE> writes;
    std::vector<std::string> reports;
    std::string log;
    std::vector<std::tuple<int, int, bool>> default_bits;
  };
  const std::vector<CASE> cases = {
      {logic("ROCTS2P0", 77), {{1063, 100, 0}}, {}, "", {{77, 100, true}}},
      {logic("ROCTS2P3", 77), {{1063, 100, 3}}, {}, "", {{77, 100, true}}},
      {logic("ROCTS2P4", 77), {}, {"(func_index >= 0) && (func_index <=3)"}, "", {}},
      // Both names: an S2P bit.
      {logic("RSCANBYP_ROCTS2P1", 77), {{1063, 100, 1}}, {}, "", {{77, 100, true}}},
      {logic("RSCANBYP", 77), {{2474, 100, -1}}, {}, "", {}},
      {logic("ROCTCSR3", 77), {}, {UNSUPPORTED}, "DURNE Missing bit support: ROCTCSR3\n", {}},
      {csr("ROCTCSR19", 77), {}, {UNSUPPORTED}, "", {}},
      {csr("ROCTCSR23", 77), {}, {UNSUPPORTED}, "", {}},
      {csr("ROCTCSR", 77), {{1042, 99, 0}}, {}, "", {}},  // no number: 0
      {csr("ROCTCSR20", 77), {{1053, 99, 0}}, {}, "", {}},
      {csr("RSCANBYP", 77), {}, {UNSUPPORTED}, "DURNE Missing bit support: RSCANBYP\n", {}},
      // A block name holding "DURNE_OCT" is read by the second pass.
      {cram("X_DURNE_OCT_LOGIC", 77, "ROCTS2P1"), {}, {UNSUPPORTED}, "DURNE Missing bit support: ROCTS2P1\n", {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.line);
    build();
    const std::size_t defaults_before = m_die->get_default_groups().size();
    EXPECT_TRUE(read(c.line));
    EXPECT_EQ(writes_of(77), c.writes);
    EXPECT_EQ(reports(), c.reports);
    EXPECT_EQ(log(), c.log);
    EXPECT_EQ(default_bits(), c.default_bits);
    EXPECT_EQ(m_die->get_default_groups().size(), defaults_before + c.default_bits.size());
  }
}

TEST_F(DurneOctGroupsTest, TheSameS2pBitTwice) {
  build();
  EXPECT_TRUE(read(logic("ROCTS2P2", 40) + logic("ROCTS2P2", 41)));
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(writes_of(41), (std::set<WRITE>{{1063, 100, 2}}));
  EXPECT_TRUE(writes_of(40).empty());
  EXPECT_EQ(default_bits(), (std::vector<std::tuple<int, int, bool>>{{40, 100, true}, {41, 100, true}}));
}

TEST_F(DurneOctGroupsTest, ChainContract) {
  build();
  EXPECT_TRUE(read(cram("DURNE_JTAG", 5, "ROCTCSR0")));
  EXPECT_TRUE(writes_of(5).empty());
  EXPECT_EQ(m_parser->get_bit_type(), "DURNE_JTAG");

  // Logic lines, then calibration lines; the reader stops on the next block.
  build();
  EXPECT_TRUE(read(logic("RSCANBYP", 6) + csr("ROCTCSR5", 7)));
  EXPECT_EQ(writes_of(6), (std::set<WRITE>{{2474, 100, -1}}));
  EXPECT_EQ(writes_of(7), (std::set<WRITE>{{1019, 99, -1}}));
  EXPECT_EQ(m_parser->get_bit_type(), "DURNE_JTAG");

  // A logic line after a calibration line is read as one, and its name is not one.
  build();
  EXPECT_TRUE(read(csr("ROCTCSR5", 7) + logic("ROCTS2P1", 8)));
  EXPECT_TRUE(writes_of(8).empty());
  EXPECT_TRUE(default_bits().empty());
  EXPECT_EQ(reports(), std::vector<std::string>{UNSUPPORTED});
  EXPECT_EQ(log(), "DURNE Missing bit support: ROCTS2P1\n");

  // The section ends on an OCT line.
  build();
  EXPECT_FALSE(read(csr("ROCTCSR6", 9), true));
  EXPECT_EQ(writes_of(9), (std::set<WRITE>{{1036, 99, -1}}));
}

// Logic lines with no groups built, or without the description of block type 100: nothing is
// set or added, and nothing reported.
TEST_F(DurneOctGroupsTest, LogicLinesWithoutGroupsOrDescription) {
  build(false);
  EXPECT_TRUE(read(logic("ROCTS2P1", 6) + logic("RSCANBYP", 7) + csr("ROCTCSR0", 8)));
  EXPECT_TRUE(reports().empty());
  EXPECT_TRUE(m_die->get_default_groups().empty());

  build(true, false);
  const std::size_t defaults_before = m_die->get_default_groups().size();
  EXPECT_TRUE(read(logic("ROCTS2P1", 6)));
  EXPECT_TRUE(reports().empty());
  EXPECT_TRUE(writes_of(6).empty());
  EXPECT_EQ(m_die->get_default_groups().size(), defaults_before);
}

}  // namespace
