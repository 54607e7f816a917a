// The DURNE MEAB and MRAM block builders: the groups and default settings of each block (census,
// shapes, codes, progress log), the tree walk and its reports, and the "$CRAM" readers as case
// tables (numbered bits, control bits, content bits, ignored and unknown names), a coverage
// file that fills every STD group's mux, and the faults the readers mend (missing tree nodes,
// content bounds, a content name without a column, a default bit without the block's
// description).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "bromix_ram_rig.h"
#include "fabgen3_durne_meab.h"
#include "fabgen3_durne_mram.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// Sizes and gaps of the device tree that make_tree builds. The defaults give the MEAB 36 x 4 = 144
// content bits and the MRAM 576 x 2 = 1152; a path in the missing list takes everything below that
// node away as well.
struct TREE {
  unsigned meab_cols = 36, meab_rows = 4;
  unsigned mram_cols = 576, mram_rows = 2;
  std::vector<std::string> missing;  // paths of node types left out ("58/59/27/209")
};

// Where a line's bit went: (type, index, bit), bit -1 for a DUMB group's plain bit.
using WRITE = std::tuple<int, int, int>;

// One numbered bit of a reader table: where its address lands (type, group index, mux bit; -1
// for a plain bit), and whether it is a default bit of the block instead.
struct SWEEP_ROW {
  // The number after the name prefix in the bit's name. sweep_rows gives the bit the address 1000
  // + index, so an address found in a group tells which row put it there.
  unsigned index;
  // An empty set means the reader must accept the name and drop it without a report. More than one
  // entry means that the same address is copied into several groups.
  std::set<WRITE> writes;
  // Such a bit has no place in a group; its address turns up in the die's list of default groups,
  // so its writes stay empty.
  bool default_bit;
};

// Fixture shared by both block builders. A test calls build first, which replaces the tree, the
// die and its groups, then read, and then looks at the result through writes_of, default_bits and
// std_group. A second build drops what the first one wrote, which the case loops rely on to reuse
// one address.
template <class BUILDER>
class DurneRamTest : public BUILDER_TEST<BUILDER> {
 protected:
  // Picks the builder's entry points at compile time. The branches need if constexpr because each
  // builder is called by method names of its own, and a plain if would have to compile both calls
  // for both builders.
  static constexpr bool IS_MEAB = std::is_same<BUILDER, FABGEN3_DURNE_MEAB_BUILDER>::value;
  // Block type number under which the builder files its groups. The group lookups and the block
  // description use the same number, so a wrong value here would make writes_of come back empty.
  static constexpr int BLOCK = IS_MEAB ? 38 : 39;
  static ASMDB_ARCH_GROUP_BLOCK_TYPE block() { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(BLOCK); }

  // Replaces the device's tree with a small one that holds just the nodes these builders look up.
  // The builder keeps its own pointer to the root, so it must be set again along with the
  // device's; otherwise it would still point at the deleted tree.
  void make_tree(const TREE& tree) {
    mem_delete_object(this->m_device.dirt);
    this->m_device.dirt = MEM_NEW("TEST", "tests/durne_ram_test", ASMDB_DIRT_INNER, ASMDB_DIRT_TYPE_ARCH_GROUP);
    this->m_builder.m_dirt = this->m_device.dirt;
    // Matches the whole path, not a prefix. Leaving out a subtree works because the helpers below
    // pass on a null parent.
    auto missing = [&](const std::string& path) {
      return std::find(tree.missing.begin(), tree.missing.end(), path) != tree.missing.end();
    };
    // Returns null for a left-out node and also for a child of one. With "58/59" missing, the
    // calls for "58/59/27" and its two numbers all do nothing, so nested calls need no checks of
    // their own.
    auto inner = [&](ASMDB_DIRT_INNER* parent, const std::string& path, int type) -> ASMDB_DIRT_INNER* {
      if (parent == nullptr || missing(path)) return nullptr;
      auto* node = MEM_NEW("TEST", "tests/durne_ram_test", ASMDB_DIRT_INNER, static_cast<ASMDB_DIRT_TYPE>(type));
      parent->add_child(node);
      return node;
    };
    // Adds a leaf that carries one number, under the same null-parent rule as the inner nodes.
    auto integer = [&](ASMDB_DIRT_INNER* parent, const std::string& path, int type, unsigned value) {
      if (parent == nullptr || missing(path)) return;
      auto* node = MEM_NEW("TEST", "tests/durne_ram_test", ASMDB_DIRT_INTEGER, static_cast<ASMDB_DIRT_TYPE>(type));
      node->add_value(value);
      parent->add_child(node);
    };
    ASMDB_DIRT_INNER* root = this->m_device.dirt;
    // This branch holds no numbers. It is there because the MEAB builder reports when either node
    // is absent, as the missing-node cases show.
    inner(inner(root, "63", 63), "63/27", 27);
    // Node 58 is the common parent of the MEAB branch (59) and the MRAM branch (60), so leaving it
    // out takes the sizes of both blocks away.
    ASMDB_DIRT_INNER* eab = inner(root, "58", 58);
    ASMDB_DIRT_INNER* meab = inner(inner(eab, "58/59", 59), "58/59/27", 27);
    integer(meab, "58/59/27/209", 209, tree.meab_cols);
    integer(meab, "58/59/27/210", 210, tree.meab_rows);
    ASMDB_DIRT_INNER* mram = inner(inner(eab, "58/60", 60), "58/60/27", 27);
    integer(mram, "58/60/27/209", 209, tree.mram_cols);
    integer(mram, "58/60/27/210", 210, tree.mram_rows);
  }

  // A die with the block's description (unless `describe` is false) and its groups; the
  // build's log and reports are kept.
  void build(const TREE& tree = TREE(), bool describe = true) {
    // The tree has to be in place before the builder runs, since the size of the content mux comes
    // from its numbers.
    make_tree(tree);
    this->m_die.reset(MEM_NEW("TEST", "tests/durne_ram_test", ASMDB_DIE, 0u, false, 2u, 0u, 0u));
    // The description is what a default bit gets attached to. Passing describe as false lets a
    // test see what the reader does when the die has none for this block.
    if (describe) this->m_die->add_block_info(MEM_NEW("TEST", "tests/durne_ram_test", ASMDB_BLOCK_INFO, block(), 1u));
    // Cleared right before the builder runs, so that the reports and log lines a test sees
    // afterwards come from this build and not from an earlier pass of a case loop.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    if constexpr (IS_MEAB)
      this->m_builder.build_meab_groups(this->m_die.get());
    else
      this->m_builder.build_mram_groups(this->m_die.get());
  }
  // Reads "$CRAM", the lines, then "$CFF"; answers the reader's result.
  bool read(const std::string& lines) {
    // The "$CFF" line ends the section. A reader that gets that far answers false, while one that
    // stops at a line of another block answers true; the tests below check both.
    this->m_file = rba_text("$CRAM\n" + lines + "$CFF\n");
    this->m_parser = parser_at_first_line(*this->m_file, &this->m_device.basic_info, &this->m_device.die_info);
    if constexpr (IS_MEAB)
      return this->m_builder.read_rba_cram_meab(*this->m_file, this->m_parser.get(), this->m_die.get());
    else
      return this->m_builder.read_rba_cram_mram(*this->m_file, this->m_parser.get(), this->m_die.get());
  }
  static std::string bit_line(const std::string& name, int address) {
    // The prefix has to be that of the block under test, because the reader leaves its loop at the
    // first line with a different one.
    return cram(IS_MEAB ? "DURNE_MEAB" : "DURNE_MRAM", address, name);
  }

  // Every place of the block's groups that holds `address`.
  std::set<WRITE> writes_of(int address) const {
    // Looks through the groups instead of asking for one place, so an address that landed
    // somewhere unexpected shows up too. Addresses must be positive and used once per file: unset
    // mux entries read as -1 and missing ones as -3, and a reused address would mix the places of
    // two bits. Being a set, the result doesn't depend on group order.
    std::set<WRITE> out;
    for (unsigned i = 0; i < this->m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = this->m_die->get_arch_group(i);
      // Type and index alone don't name a block, so groups filed under another block type are left
      // out.
      if (g->get_block_type() != block()) continue;
      const int type = static_cast<int>(g->get_type());
      if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
        // A DUMB group is looked at through its bit 0, and the -1 in the third place marks that
        // there is no mux entry to name.
        if (d->get_bit_value(0) == address) out.insert({type, g->get_index(), -1});
      } else if (ASMDB_ARCH_GROUP_STD* s = g->cast_to_std()) {
        // Looks at mux 0 alone, where the bit addresses go. The aux mux holds code values, and a
        // code that happened to equal the address would give a false match.
        const std::vector<int> v = mux_values(s->get_mux(0, 0));
        for (std::size_t k = 0; k < v.size(); ++k)
          if (v[k] == address) out.insert({type, g->get_index(), static_cast<int>(k)});
      }
    }
    return out;
  }
  std::vector<int> default_bits() const {
    // Default bits and default mux settings share one list on the die. The cast keeps the bits, in
    // the order they were added; the free function defaults picks out the settings.
    std::vector<int> out;
    for (const ASMDB_DEFAULT_GROUP* g : this->m_die->get_default_groups())
      if (auto* bit = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(g)) out.push_back(bit->get_address());
    return out;
  }
  // Reads one line per row of a table (address 1000 + index) in one file: each address lands in
  // its row's places and nowhere else of the block, the default bits are those of the rows that
  // say so, and nothing is reported. Then the first index past the table: its report, no write.
  template <std::size_t N>
  void sweep_rows(const char* prefix, const SWEEP_ROW (&rows)[N], unsigned past,
                  const std::vector<std::string>& past_reports) {
    // Reads the whole table in one file, so a row that overwrote the place of another row would
    // show as a missing address in that other row.
    this->build();
    std::string lines;
    // Lines go out in table order, which is why the default bits can be compared as an ordered
    // list below. Row 29 becomes address 1029.
    for (const SWEEP_ROW& row : rows) lines += this->bit_line(prefix + std::to_string(row.index), 1000 + row.index);
    EXPECT_FALSE(this->read(lines));
    EXPECT_TRUE(report_texts().empty());
    std::vector<int> defaults;
    for (const SWEEP_ROW& row : rows) {
      SCOPED_TRACE(prefix + std::to_string(row.index));
      EXPECT_EQ(this->writes_of(1000 + row.index), row.writes);
      if (row.default_bit) defaults.push_back(1000 + row.index);
    }
    EXPECT_EQ(this->default_bits(), defaults);
    // Ties the table to the number passed in: a last row of 35 needs past to be 36. Adding a row
    // at the end of a table without raising the number in the test fails here. A gap in the middle
    // would not be noticed.
    EXPECT_EQ(rows[N - 1].index + 1, past);

    SCOPED_TRACE(prefix + std::to_string(past));
    // A new build empties the groups and the reports, so the checks that follow see the effect of
    // the one line past the table.
    this->build();
    EXPECT_FALSE(this->read(this->bit_line(prefix + std::to_string(past), 77)));
    EXPECT_TRUE(this->writes_of(77).empty());
    EXPECT_TRUE(this->default_bits().empty());
    EXPECT_EQ(report_texts(), past_reports);
  }
  // The index is -1 for types that have a single unnumbered group. Most callers use the result
  // without a null check, so a lookup that finds nothing crashes the test instead of failing it.
  ASMDB_ARCH_GROUP_STD* std_group(int type, int index) const {
    return fabgen_find_arch_group_std(this->m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, block());
  }
};

using DurneMeabTest = DurneRamTest<FABGEN3_DURNE_MEAB_BUILDER>;
using DurneMramTest = DurneRamTest<FABGEN3_DURNE_MRAM_BUILDER>;

// The groups of a block: (kind, type, index) in creation order.
std::vector<std::tuple<char, int, int>> census(const ASMDB_DIE& die) {
  // Takes the groups of every block on the die, with no filter, so a group filed under the wrong
  // block still counts here. A group that isn't DUMB is marked 'S'.
  std::vector<std::tuple<char, int, int>> out;
  for (unsigned i = 0; i < die.get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = die.get_arch_group(i);
    out.emplace_back(g->cast_to_dumb() != nullptr ? 'D' : 'S', static_cast<int>(g->get_type()), g->get_index());
  }
  return out;
}
// The default settings: (type, index, setting) in the order added.
std::vector<std::tuple<int, int, int>> defaults(const ASMDB_DIE& die) {
  // Keeps the mux settings and skips default bits, so that on the MRAM the count is not changed by
  // bits the reader adds later.
  std::vector<std::tuple<int, int, int>> out;
  for (const ASMDB_DEFAULT_GROUP* g : die.get_default_groups())
    if (auto* d = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(g))
      out.emplace_back(static_cast<int>(d->get_group()->get_type()), d->get_group()->get_index(), d->get_setting());
  return out;
}

// ---------------------------------------------------------------- build phase

TEST_F(DurneMeabTest, CensusOfGroupsAndDefaults) {
  build();
  EXPECT_TRUE(report_texts().empty());
  using G = std::tuple<char, int, int>;
  // Compared as a list, so the creation order is part of the check. Indices need not run on from
  // zero: 610 and 612 have the indices 0 and 2, while 611 and 613 have 1 and 3. The list has 60
  // entries, the same number the missing-node test expects.
  const std::vector<G> expected = {
      G{'S', 624, -1}, G{'S', 625, -1}, G{'S', 664, 0},  G{'S', 664, 1},  G{'S', 648, -1}, G{'S', 649, -1},
      G{'S', 591, -1}, G{'S', 592, -1}, G{'D', 653, -1}, G{'D', 654, -1}, G{'S', 655, -1}, G{'S', 656, -1},
      G{'D', 630, -1}, G{'D', 631, -1}, G{'D', 634, -1}, G{'D', 635, -1}, G{'D', 618, -1}, G{'S', 619, -1},
      G{'S', 620, -1}, G{'D', 599, -1}, G{'S', 600, -1}, G{'S', 602, 0},  G{'S', 602, 1},  G{'S', 601, 0},
      G{'S', 604, -1}, G{'S', 610, 0},  G{'S', 610, 2},  G{'S', 611, 1},  G{'S', 611, 3},  G{'S', 612, 0},
      G{'S', 612, 2},  G{'S', 613, 1},  G{'S', 613, 3},  G{'S', 614, -1}, G{'S', 615, -1}, G{'D', 593, -1},
      G{'D', 594, -1}, G{'D', 587, 0},  G{'D', 587, 1},  G{'D', 586, 0},  G{'D', 586, 1},  G{'D', 586, 2},
      G{'D', 586, 3},  G{'D', 588, 0},  G{'D', 588, 1},  G{'D', 590, 0},  G{'D', 590, 1},  G{'D', 589, 0},
      G{'D', 589, 1},  G{'D', 579, -1}, G{'D', 580, -1}, G{'D', 605, 0},  G{'D', 605, 1},  G{'D', 605, 2},
      G{'D', 605, 3},  G{'D', 636, -1}, G{'D', 637, -1}, G{'S', 645, -1}, G{'S', 657, 0},  G{'S', 657, 1}};
  EXPECT_EQ(census(*m_die), expected);
  using D = std::tuple<int, int, int>;
  // Groups without an entry here, such as 648 or 653, get no default setting from the MEAB
  // builder. The order of the list follows the order in which the groups are made.
  EXPECT_EQ(defaults(*m_die),
            (std::vector<D>{D{624, -1, 1}, D{625, -1, 1}, D{664, 0, 0},  D{664, 1, 0},  D{599, -1, 1}, D{600, -1, 1},
                            D{602, 0, 1},  D{602, 1, 1},  D{601, 0, 1},  D{604, -1, 1}, D{590, 0, 1},  D{590, 1, 1},
                            D{589, 0, 1},  D{589, 1, 1},  D{579, -1, 0}, D{580, -1, 0}, D{605, 0, 0},  D{605, 1, 0},
                            D{605, 2, 0},  D{605, 3, 0},  D{657, 0, 0},  D{657, 1, 0}}));
  // DUMB polarity: the enables are false, the rest true.
  EXPECT_FALSE(
      fabgen_find_arch_group_dumb(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(605), 2, block())->get_flag());
  EXPECT_TRUE(
      fabgen_find_arch_group_dumb(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(653), -1, block())->get_flag());
}

// Uses sizes other than the fixture's defaults, so a size fixed in the builder instead of read
// from the tree would fail.
TEST_F(DurneMeabTest, ShapesAndCodes) {
  TREE tree;
  tree.meab_cols = 4;
  tree.meab_rows = 8;
  build(tree);
  // The decision mux of the second read-enable select: entry 1 missing, arch value false.
  ASMDB_ARCH_GROUP_STD* decision = std_group(602, 1);
  // The decision mux is used many times below, so a missing group has to stop the test here before
  // the pointer is followed.
  ASSERT_NE(decision, nullptr);
  EXPECT_EQ(decision->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_DECISION);
  // The value -1 stands for an entry that exists but has no address yet, and -3 for one that does
  // not exist at all. The reader can fill the first and must leave the second, as the coverage
  // test checks again.
  EXPECT_EQ(mux_values(decision->get_mux(0, 0)), (std::vector<int>{-1, -3}));
  EXPECT_FALSE(decision->get_mux_arch_value(0));
  // Checked next to the false value because false alone could also mean that no value was set.
  EXPECT_TRUE(decision->has_mux_arch_value(0));
  EXPECT_EQ(mux_values(std_group(602, 0)->get_aux_mux(0)), (std::vector<int>{1, 0}));
  EXPECT_EQ(mux_values(std_group(624, -1)->get_aux_mux(0)), (std::vector<int>{0x1F246, 0x1F246, 0x1F246, -2, -2}));
  // Entries 0 to 16. The port A table and the control table fill them together: control bits 0, 4,
  // 8 and 12 give entries 12 to 15, and port A gives the rest.
  EXPECT_EQ(std_group(624, -1)->get_mux(0, 0)->get_size(), 17u);
  EXPECT_EQ(mux_values(std_group(592, -1)->get_aux_mux(0)), (std::vector<int>{1, 2, 4, 8, 16, 8, 16, 96, 96}));
  EXPECT_EQ(std_group(610, 0)->get_mux(0, 0)->get_size(), 2u);
  // Group 610[2] has one entry where 610[0] has two. Control bit 46 feeds both, as entry 1 of the
  // first and entry 0 of the second.
  EXPECT_EQ(std_group(610, 2)->get_mux(0, 0)->get_size(), 1u);
  EXPECT_EQ(mux_values(std_group(611, 3)->get_aux_mux(0)), (std::vector<int>{-2, -5, -2, 0}));
  EXPECT_EQ(std_group(648, -1)->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_ENCODED_BANK);
  // Columns (node 209) times rows (node 210).
  EXPECT_EQ(std_group(645, -1)->get_mux(0, 0)->get_size(), 32u);
  EXPECT_EQ(std_group(645, -1)->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_RAM);
}

TEST_F(DurneMeabTest, ProgressLogNamesEveryGroup) {
  build();
  // Head of the log, in the same order as the first ten groups of the census. A type made twice,
  // such as 664 with the indices 0 and 1, logs its name twice.
  std::vector<std::string> expected = {"RAM_USAGE_MODE",
                                       "RAM_USAGE_MODE_B",
                                       "MEPP_RAM_DELAY",
                                       "MEPP_RAM_DELAY",
                                       "RAM_USE_TRUE_DUAL_PORT_MODE",
                                       "RAM_USE_PACKED_MODE",
                                       "RAM_DATA_WRITE_MODE",
                                       "RAM_DATA_WRITE_MODE_B",
                                       "RAM_NEW_DATA_MODE",
                                       "RAM_NEW_DATA_MODE_B"};
  // The middle part comes from a shared helper of the rig, so a change to those names is made
  // there and not in this list.
  const std::vector<std::string> control = bromix_ram_rig::ram_control_log();
  expected.insert(expected.end(), control.begin(), control.end());
  expected.insert(expected.end(),
                  {"RAM_ENABLE_CE", "RAM_ENABLE_CE", "RAM_ENABLE_CE", "RAM_ENABLE_CE", "RAM_USE_CLR_DATA_OUT_LATCH",
                   "RAM_USE_CLR_DATA_OUT_LATCH_B", "RAM_CONTENT_JEV_MEAB", "RAM_ENABLE_DCD", "RAM_ENABLE_DCD"});
  EXPECT_EQ(CERR.get_captured_lines(), expected);
}

TEST_F(DurneMramTest, CensusOfGroupsDefaultsAndLog) {
  build();
  EXPECT_TRUE(report_texts().empty());
  const auto groups = census(*m_die);
  // Three fewer than the MEAB: the MRAM lacks the two 664 groups and the two 657 groups and has
  // the extra group 658, while 646 takes the place of 645.
  EXPECT_EQ(groups.size(), 57u);
  EXPECT_EQ(defaults(*m_die).size(), 23u);
  using G = std::tuple<char, int, int>;
  const std::vector<G> first = {G{'S', 624, -1}, G{'S', 625, -1}, G{'S', 648, -1}, G{'S', 649, -1}, G{'S', 658, -1},
                                G{'S', 591, -1}, G{'S', 592, -1}, G{'D', 653, -1}, G{'D', 654, -1}};
  EXPECT_EQ(std::vector<G>(groups.begin(), groups.begin() + 9), first);
  // These five are STD groups on the MEAB and plain DUMB groups here. Type 601 also changes its
  // index from 0 to -1, so a lookup written for one block doesn't carry over to the other.
  for (const G& g : {G{'D', 619, -1}, G{'D', 620, -1}, G{'D', 600, -1}, G{'D', 601, -1}, G{'D', 604, -1}})
    EXPECT_NE(std::find(groups.begin(), groups.end(), g), groups.end()) << std::get<1>(g);
  // The two pairs of groups that only the MEAB has, and the MEAB's content type.
  for (int type : {664, 657, 645})
    for (const G& g : groups) EXPECT_NE(std::get<1>(g), type);
  // The content group comes before the two latch groups.
  EXPECT_EQ(std::vector<G>(groups.end() - 3, groups.end()),
            (std::vector<G>{G{'S', 646, -1}, G{'D', 636, -1}, G{'D', 637, -1}}));
  const auto& lines = CERR.get_captured_lines();
  // Has to be an ASSERT, because the fixed positions below would read past the end of a shorter
  // log. One line per group puts the content group at 54, third from the end, and the latches at
  // 55 and 56.
  ASSERT_EQ(lines.size(), 57u);
  EXPECT_EQ(lines[54], "RAM_CONTENT_BROMIX_MRAM");
  EXPECT_EQ(lines[55], "RAM_USE_CLR_DATA_OUT_LATCH");
  // Shapes the MRAM has of its own.
  EXPECT_EQ(std_group(624, -1)->get_mux(0, 0)->get_size(), 21u);
  EXPECT_EQ(mux_values(std_group(624, -1)->get_aux_mux(0)), (std::vector<int>{1567482, 1567482, 2079394, -2, -2}));
  EXPECT_EQ(std_group(625, -1)->get_mux(0, 0)->get_size(), 16u);
  EXPECT_EQ(mux_values(std_group(658, -1)->get_aux_mux(0)), (std::vector<int>{0, 3}));
  EXPECT_EQ(mux_values(std_group(591, -1)->get_aux_mux(0)), (std::vector<int>{-2, -2, -2, -2, -2, 0, 1, -2, 2, 3, -2}));
  // One entry per column and row, 1152 in all, from the default tree sizes.
  EXPECT_EQ(std_group(646, -1)->get_mux(0, 0)->get_size(), 576u * 2u);
  using D = std::tuple<int, int, int>;
  // A sample instead of the whole list; the total of 23 is checked above. The default 9 of group
  // 591 picks the place in its aux mux that holds 3.
  const auto defs = defaults(*m_die);
  for (const D& d : {D{591, -1, 9}, D{592, -1, 9}, D{658, -1, 0}, D{653, -1, 0}, D{601, -1, 1}})
    EXPECT_NE(std::find(defs.begin(), defs.end(), d), defs.end()) << std::get<0>(d);
}

TEST_F(DurneMeabTest, MissingTreeNodesAreReportedAndTheGroupsStillMade) {
  struct CASE {
    std::vector<std::string> missing;
    std::vector<std::string> reports;
  };
  // Each case expects one report. When an upper node such as "58" is gone, the nodes below it are
  // gone too, but the lookup stops at the first gap and does not report them as well.
  const CASE cases[] = {
      {{"63"}, {"device_dirt != NULL"}},
      {{"63/27"}, {"constant_dirt != NULL"}},
      {{"58"}, {"eab_dirt != NULL"}},
      {{"58/59"}, {"meab_dirt != NULL"}},
      {{"58/59/27"}, {"meab_constant_dirt != NULL"}},
      {{"58/59/27/209"}, {"temp_dirt != NULL"}},
      {{"58/59/27/210"}, {"temp_dirt != NULL"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.missing[0]);
    TREE tree;
    tree.missing = c.missing;
    build(tree);
    EXPECT_EQ(report_texts(), c.reports);
    // The same count as with a full tree: a missing number costs the content bits their size, not
    // the group.
    EXPECT_EQ(m_die->get_num_arch_groups(), 60u);
    // Without the MEAB nodes a content line finds no size: nothing is written.
    read(bit_line("ER_R1_C2", 5));
    // The rfind call tests for a path that begins with "58". Those cases leave the content without
    // a size, so address 5 lands nowhere. The "63" cases keep the sizes, and the line is written
    // as usual.
    EXPECT_EQ(writes_of(5).empty(), c.missing[0].rfind("58", 0) == 0);
  }
}

TEST_F(DurneMramTest, MissingTreeNodesAreReportedOnEveryReaderCall) {
  TREE tree;
  // Takes away the MRAM branch alone; node 58 and the MEAB sizes stay.
  tree.missing = {"58/60"};
  build(tree);
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"mram_dirt != NULL"}));
  EXPECT_EQ(m_die->get_num_arch_groups(), 57u);
  // A reader entered on another block's line does its entry steps and takes nothing.
  EXPECT_TRUE(read(cram("DURNE_MAC", 5, "X") + bit_line("BLER_R0_C0", 6)));
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"mram_dirt != NULL"}));
  // The foreign line is still the current one, so the caller can hand it to the reader it belongs
  // to.
  EXPECT_EQ(m_parser->get_prefix(), "DURNE_MAC");
  EXPECT_TRUE(log().empty());
  // The same content line, now first in the file, is read up to the end of the section, yet
  // without a size no place is found for its address.
  EXPECT_FALSE(read(bit_line("BLER_R0_C0", 6)));
  EXPECT_TRUE(writes_of(6).empty());
}

// ---------------------------------------------------------------- readers

struct READ_CASE {
  // The name as it stands in the file. The test loops read it with address 77 on a new build.
  const char* name;
  std::set<WRITE> writes;
  std::vector<std::string> reports;
};

TEST_F(DurneMeabTest, BitNamesAsCases) {
  // RXCOREA2 is known and ignored, while RXCOREA36 is past the table and reported.
  // XRXCOREA3_RSECMUX0 holds two known names and lands where RXCOREA3 does, so the port name wins.
  // A content bit goes to logical column x 4 + row: even column 4 is logical 2, giving 11, and odd
  // column 5 is 18 + 2 = 20, giving 83. The row and column bounds are both checked, so R9_C40
  // gives two reports.
  const READ_CASE cases[] = {
      {"RXCOREA0", {{636, -1, -1}}, {}},
      {"RXCOREA1", {{592, -1, 6}}, {}},
      {"RXCOREA2", {}, {}},
      {"RXCOREA8", {{591, -1, 5}}, {}},
      {"RXCOREA19", {{664, 0, 1}}, {}},
      {"RXCOREA28", {{624, -1, 0}}, {}},
      {"RXCOREA29", {{657, 0, 0}}, {}},
      {"RXCOREA31", {{624, -1, 16}}, {}},
      {"RXCOREA35", {}, {}},
      {"RXCOREA36", {}, {"Unexpected bit index"}},
      {"RXCOREB0", {}, {}},
      {"RXCOREB12", {{625, -1, 1}}, {}},
      {"RXCOREB28", {{637, -1, -1}}, {}},
      {"RXCOREB31", {}, {}},
      {"RXCOREB32", {}, {"Unexpected bit index"}},
      {"RSECMUX0", {{624, -1, 12}}, {}},
      {"RSECMUX1", {{589, 0, -1}}, {}},
      {"RSECMUX37", {{619, -1, 0}}, {}},
      {"RSECMUX61", {{601, 0, 0}}, {}},
      {"RSECMUX65", {{602, 1, 0}, {613, 1, 1}, {613, 3, 0}}, {}},
      {"RSECMUX79", {}, {}},
      {"RSECMUX80", {}, {"Unaccounted SW_M_SEC Bit"}},
      {"XRXCOREA3_RSECMUX0", {{591, -1, 0}}, {}},
      // Content: 4 rows; odd columns from logical column 18 on.
      {"ER_R3_C4", {{645, -1, 2 * 4 + 3}}, {}},
      {"ER_R3_C5", {{645, -1, 20 * 4 + 3}}, {}},
      {"ER_R0_C0", {{645, -1, 0}}, {}},
      {"ER_R4_C0", {}, {"ram_row < num_esb_bit_rows"}},
      {"ER_R0_C36", {}, {"ram_col < num_esb_bit_cols"}},
      {"ER_R9_C40", {}, {"ram_row < num_esb_bit_rows", "ram_col < num_esb_bit_cols"}},
      {"ER_R5", {}, {"Unrecognized cram name: ER_R5"}},
      {"RPWRDN_HALF", {}, {}},
      {"ERAM_SPEC_7", {}, {}},
      {"RROM3", {}, {}},
      {"RBLCLAMP", {}, {}},
      {"RBLCLAMP1", {}, {"Unrecognized cram name: RBLCLAMP1"}},
      {"RTESTCHIP0", {}, {"Unrecognized cram name: RTESTCHIP0"}},
      {"RTESTCHIP", {}, {}},
      {"XRDCD_H3NS4X", {}, {}},
      {"RNBIG_RDONE_PULSE2", {}, {}},
      {"SOMETHING", {}, {"Unrecognized cram name: SOMETHING"}},
  };
  for (const READ_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    build();
    // False even for the names that are reported: a bad name does not end the run, and the reader
    // goes on to the end of the section.
    EXPECT_FALSE(read(bit_line(c.name, 77)));
    EXPECT_EQ(writes_of(77), c.writes);
    EXPECT_EQ(report_texts(), c.reports);
    // The MEAB reader logs this line once per call, whatever the bit is. The MRAM reader logs
    // nothing, which its own case loop checks.
    EXPECT_EQ(log(), "MEAB\n");
  }
}

TEST_F(DurneMramTest, BitNamesAsCases) {
  // A content column c goes to way c % 8 and place c / 8, so its logical column is 72 x way +
  // place. C287 is way 7, place 35, hence 539. C296 is first folded to 288, which is way 0, place
  // 36, hence entry 36 x 2 + 1 = 73. Some names differ from the MEAB: RBLCLAMP1 and RTESTCHIP0 are
  // ignored here and reported there.
  const READ_CASE cases[] = {
      {"RXCOREA0", {{624, -1, 19}}, {}},
      {"RXCOREA1", {{636, -1, -1}}, {}},
      {"RXCOREA4", {{658, -1, 0}}, {}},
      {"RXCOREA19", {{624, -1, 10}}, {}},
      {"RXCOREA27", {{624, -1, 14}}, {}},
      {"RXCOREA31", {{624, -1, 20}}, {}},
      {"RXCOREA32", {}, {}},
      {"RXCOREA33", {}, {"Unexpected MRAM RXCOREA bit: 33"}},
      {"RXCOREB0", {{625, -1, 15}}, {}},
      {"RXCOREB1", {}, {}},
      {"RXCOREB2", {{637, -1, -1}}, {}},
      {"RXCOREB40", {}, {"Unexpected MRAM RXCOREB bit: 40"}},
      {"RSECMUX0", {{624, -1, 15}}, {}},
      {"RSECMUX12", {{624, -1, 18}}, {}},
      {"RSECMUX37", {{619, -1, -1}}, {}},
      {"RSECMUX61", {{601, -1, -1}}, {}},
      {"RSECMUX67", {{600, -1, -1}}, {}},
      {"RSECMUX65", {{602, 1, 0}, {613, 1, 1}, {613, 3, 0}}, {}},
      {"RSECMUX78", {}, {}},
      {"RSECMUX200", {}, {}},
      // Content: 2 rows, eight ways of 72 logical columns; past 287 folded back by 8.
      {"BLER_R1_C0", {{646, -1, 1}}, {}},
      {"BLER_R1_C1", {{646, -1, 72 * 2 + 1}}, {}},
      {"BLER_R1_C8", {{646, -1, 2 + 1}}, {}},
      {"BLER_R1_C287", {{646, -1, 539 * 2 + 1}}, {}},
      {"BLER_R1_C296", {{646, -1, 36 * 2 + 1}}, {}},
      {"BLER_R2_C0", {}, {"ram_row < num_esb_bit_rows"}},
      {"BLER_R0_C584", {}, {"ram_col < num_esb_bit_cols"}},
      {"ER_RPWRDN", {}, {"Unrecognized cram name: ER_RPWRDN"}},
      {"RPWRDN", {}, {}},
      {"RPWRDN_HALF", {}, {}},
      {"RPWRDN_X", {}, {"Unrecognized cram name: RPWRDN_X"}},
      {"RBLCLAMP1", {}, {}},
      {"RTESTCHIP0", {}, {}},
      {"HID7", {}, {}},
      {"ERAM_SPEC_3", {}, {}},
      {"RMEMDECAP", {}, {}},
      {"XRDCD_H3NS4X", {}, {}},
  };
  for (const READ_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    build();
    EXPECT_FALSE(read(bit_line(c.name, 77)));
    EXPECT_EQ(writes_of(77), c.writes);
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_TRUE(log().empty());
    // Bit 29 of either port is left out of the cases above, since it does make a default bit; the
    // next test covers it.
    EXPECT_TRUE(default_bits().empty());
  }
}

TEST_F(DurneMramTest, PortBitTwentyNineIsADefaultBitOfTheBlock) {
  build();
  // The third line repeats the name of the first with another address. Each line adds a default
  // bit of its own, so a repeated name neither replaces the earlier one nor is dropped.
  read(bit_line("RXCOREA29", 40) + bit_line("RXCOREB29", 41) + bit_line("RXCOREA29", 42));
  EXPECT_EQ(default_bits(), (std::vector<int>{40, 41, 42}));
  for (const ASMDB_DEFAULT_GROUP* g : m_die->get_default_groups())
    if (auto* bit = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(g)) {
      // Compares pointers: the default bit refers to the die's own description and not to a copy.
      EXPECT_EQ(bit->get_block_info(), m_die->get_block_info(block()));
      EXPECT_TRUE(bit->get_value());
    }
  EXPECT_TRUE(writes_of(40).empty());
  // Without the block's description there is nothing to attach one to.
  build(TREE(), false);
  // The line is then dropped without a report, so a die built without the description loses these
  // bits quietly.
  read(bit_line("RXCOREA29", 40));
  EXPECT_TRUE(default_bits().empty());
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(DurneMeabTest, ContentBitPastTheMuxIsReportedAndNotWritten) {
  // Four columns: odd column 3 lands on logical column 19, past the 4 x 2 mux.
  TREE tree;
  // Column 3 is below 4 and row 1 below 2, so both simple bounds pass. The odd column then maps to
  // 18 + 1 = 19 and entry 19 x 2 + 1 = 39, past the 8 entries, and the last check on the entry
  // itself has to catch it.
  tree.meab_cols = 4;
  tree.meab_rows = 2;
  build(tree);
  read(bit_line("ER_R1_C3", 9) + bit_line("ER_R1_C2", 10));
  EXPECT_TRUE(writes_of(9).empty());
  // Even column 2 is logical column 1, so 1 x 2 + 1 = 3. The line comes after the bad one, which
  // shows that reading goes on after the report.
  EXPECT_EQ(writes_of(10), (std::set<WRITE>{{645, -1, 3}}));
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"ram_setting < num_esb_bit_cols * num_esb_bit_rows"}));
}

TEST_F(DurneMeabTest, TheReaderTakesItsRunAndStopsAtAnotherBlock) {
  build();
  // The last line is of the right block again but comes after a foreign one. The reader takes one
  // unbroken run of lines, so the rest needs another call.
  EXPECT_TRUE(read(bit_line("RXCOREA0", 1) + bit_line("RXCOREA1", 2) + cram("DURNE_MRAM", 3, "RXCOREA0") +
                   bit_line("RXCOREA3", 4)));
  // The line that ended the run has not been consumed.
  EXPECT_EQ(m_parser->get_prefix(), "DURNE_MRAM");
  EXPECT_FALSE(writes_of(2).empty());
  EXPECT_TRUE(writes_of(4).empty());
  // Entered on another block's line: logs, reads nothing.
  build();
  CERR.clear_captured();
  EXPECT_TRUE(read(cram("DURNE_MRAM", 3, "RXCOREA0")));
  EXPECT_EQ(log(), "MEAB\n");
}

// A file naming every numbered bit fills mux 0 of every STD group but the content group; the
// second read-enable select keeps its missing entry.
template <class TEST>
void expect_every_std_bit_covered(TEST& t, const ASMDB_DIE& die, int content_type) {
  for (unsigned i = 0; i < die.get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_STD* g = die.get_arch_group(i)->cast_to_std();
    // DUMB groups have no mux to check, and the content mux stays empty because the coverage file
    // names no content bits.
    if (g == nullptr || static_cast<int>(g->get_type()) == content_type) continue;
    SCOPED_TRACE(std::to_string(static_cast<int>(g->get_type())) + "[" + std::to_string(g->get_index()) + "]");
    const std::vector<int> v = mux_values(g->get_mux(0, 0));
    for (std::size_t k = 0; k < v.size(); ++k) {
      // No name fills this entry, and it must still read -3 after the whole file. An address there
      // would mean that the reader wrote to an entry that does not exist.
      if (static_cast<int>(g->get_type()) == 602 && g->get_index() == 1 && k == 1)
        EXPECT_EQ(v[k], -3);
      else
        EXPECT_NE(v[k], -1) << "bit " << k;
    }
  }
  (void)t;
}

// Builds the lines for ports A and B and the 80 control bits. The two counts have to match the
// block's tables: a larger one runs into the report for a bit past the table, and a smaller one
// can leave mux entries unset.
std::string coverage_lines(const char* prefix, unsigned core_a, unsigned core_b) {
  std::string out;
  // Runs on across all three loops, so that no two bits share an address.
  int address = 100;
  for (unsigned i = 0; i < core_a; ++i) out += cram(prefix, address++, "RXCOREA" + std::to_string(i));
  for (unsigned i = 0; i < core_b; ++i) out += cram(prefix, address++, "RXCOREB" + std::to_string(i));
  for (unsigned i = 0; i < 80; ++i) out += cram(prefix, address++, "RSECMUX" + std::to_string(i));
  return out;
}

TEST_F(DurneMeabTest, CoverageFileLeavesNoUnsetBit) {
  build();
  // 36 port A and 32 port B bits, as many as the MEAB tables have rows.
  read(coverage_lines("DURNE_MEAB", 36, 32));
  EXPECT_TRUE(report_texts().empty());
  expect_every_std_bit_covered(*this, *m_die, 645);
}

TEST_F(DurneMramTest, CoverageFileLeavesNoUnsetBit) {
  build();
  // Unlike the MEAB, the MRAM has 33 bits on both ports.
  read(coverage_lines("DURNE_MRAM", 33, 33));
  EXPECT_TRUE(report_texts().empty());
  expect_every_std_bit_covered(*this, *m_die, 646);
  // One default bit for RXCOREA29 and one for RXCOREB29.
  EXPECT_EQ(default_bits().size(), 2u);
}

// ---------------------------------------------------------------- row sweeps

// Port A, port B and control bits of both blocks, row by row from the bit tables.
// clang-format off
const SWEEP_ROW MEAB_CORE_A[] = {
    {0, {{636, -1, -1}}, false},
    {1, {{592, -1, 6}}, false},
    {2, {}, false},
    {3, {{591, -1, 0}}, false},
    {4, {{591, -1, 1}}, false},
    {5, {{591, -1, 2}}, false},
    {6, {{591, -1, 3}}, false},
    {7, {{591, -1, 4}}, false},
    {8, {{591, -1, 5}}, false},
    {9, {{649, -1, 0}}, false},
    {10, {{624, -1, 1}}, false},
    {11, {}, false},
    {12, {{624, -1, 2}}, false},
    {13, {{624, -1, 3}}, false},
    {14, {{624, -1, 4}}, false},
    {15, {{624, -1, 5}}, false},
    {16, {{624, -1, 6}}, false},
    {17, {{624, -1, 7}}, false},
    {18, {{664, 0, 0}}, false},
    {19, {{664, 0, 1}}, false},
    {20, {{655, -1, 0}}, false},
    {21, {{648, -1, 0}}, false},
    {22, {{593, -1, -1}}, false},
    {23, {{653, -1, -1}}, false},
    {24, {{624, -1, 8}}, false},
    {25, {{624, -1, 9}}, false},
    {26, {{624, -1, 10}}, false},
    {27, {{624, -1, 11}}, false},
    {28, {{624, -1, 0}}, false},
    {29, {{657, 0, 0}}, false},
    {30, {}, false},
    {31, {{624, -1, 16}}, false},
    {32, {}, false},
    {33, {}, false},
    {34, {}, false},
    {35, {}, false},
};
// clang-format on
// clang-format off
const SWEEP_ROW MEAB_CORE_B[] = {
    {0, {}, false},
    {1, {}, false},
    {2, {}, false},
    {3, {{592, -1, 0}}, false},
    {4, {{592, -1, 1}}, false},
    {5, {{592, -1, 2}}, false},
    {6, {{592, -1, 3}}, false},
    {7, {{592, -1, 4}}, false},
    {8, {{592, -1, 5}}, false},
    {9, {{649, -1, 1}}, false},
    {10, {{625, -1, 0}}, false},
    {11, {}, false},
    {12, {{625, -1, 1}}, false},
    {13, {{625, -1, 2}}, false},
    {14, {{625, -1, 3}}, false},
    {15, {{625, -1, 4}}, false},
    {16, {{625, -1, 5}}, false},
    {17, {{625, -1, 6}}, false},
    {18, {{664, 1, 0}}, false},
    {19, {{664, 1, 1}}, false},
    {20, {{656, -1, 0}}, false},
    {21, {{648, -1, 1}}, false},
    {22, {{594, -1, -1}}, false},
    {23, {{654, -1, -1}}, false},
    {24, {{625, -1, 7}}, false},
    {25, {{625, -1, 8}}, false},
    {26, {{625, -1, 9}}, false},
    {27, {{625, -1, 10}}, false},
    {28, {{637, -1, -1}}, false},
    {29, {{657, 1, 0}}, false},
    {30, {}, false},
    {31, {}, false},
};
// clang-format on
// clang-format off
const SWEEP_ROW MEAB_SEC[] = {
    {0, {{624, -1, 12}}, false},
    {1, {{589, 0, -1}}, false},
    {2, {}, false},
    {3, {}, false},
    {4, {{624, -1, 13}}, false},
    {5, {{589, 1, -1}}, false},
    {6, {}, false},
    {7, {}, false},
    {8, {{624, -1, 14}}, false},
    {9, {{590, 0, -1}}, false},
    {10, {}, false},
    {11, {}, false},
    {12, {{624, -1, 15}}, false},
    {13, {{590, 1, -1}}, false},
    {14, {}, false},
    {15, {}, false},
    {16, {}, false},
    {17, {}, false},
    {18, {{630, -1, -1}}, false},
    {19, {}, false},
    {20, {{579, -1, -1}}, false},
    {21, {}, false},
    {22, {}, false},
    {23, {}, false},
    {24, {{634, -1, -1}}, false},
    {25, {}, false},
    {26, {{587, 0, -1}}, false},
    {27, {{618, -1, -1}}, false},
    {28, {}, false},
    {29, {}, false},
    {30, {{580, -1, -1}}, false},
    {31, {}, false},
    {32, {}, false},
    {33, {}, false},
    {34, {{635, -1, -1}}, false},
    {35, {}, false},
    {36, {{587, 1, -1}}, false},
    {37, {{619, -1, 0}}, false},
    {38, {}, false},
    {39, {}, false},
    {40, {{631, -1, -1}}, false},
    {41, {{620, -1, 0}}, false},
    {42, {}, false},
    {43, {}, false},
    {44, {}, false},
    {45, {{610, 0, 0}, {612, 0, 0}}, false},
    {46, {{610, 0, 1}, {610, 2, 0}}, false},
    {47, {{612, 0, 1}, {612, 2, 0}}, false},
    {48, {{614, -1, 0}}, false},
    {49, {{599, -1, -1}}, false},
    {50, {{605, 0, -1}}, false},
    {51, {{586, 0, -1}}, false},
    {52, {}, false},
    {53, {}, false},
    {54, {}, false},
    {55, {{588, 0, -1}}, false},
    {56, {}, false},
    {57, {{586, 2, -1}}, false},
    {58, {{605, 2, -1}}, false},
    {59, {}, false},
    {60, {{604, -1, 0}}, false},
    {61, {{601, 0, 0}}, false},
    {62, {{611, 1, 1}, {611, 3, 0}}, false},
    {63, {{602, 0, 0}}, false},
    {64, {}, false},
    {65, {{602, 1, 0}, {613, 1, 1}, {613, 3, 0}}, false},
    {66, {{611, 1, 0}, {613, 1, 0}}, false},
    {67, {{600, -1, 0}}, false},
    {68, {{615, -1, 0}}, false},
    {69, {}, false},
    {70, {}, false},
    {71, {{586, 3, -1}}, false},
    {72, {}, false},
    {73, {{588, 1, -1}}, false},
    {74, {{605, 3, -1}}, false},
    {75, {{605, 1, -1}}, false},
    {76, {}, false},
    {77, {{586, 1, -1}}, false},
    {78, {}, false},
    {79, {}, false},
};
// clang-format on
// clang-format off
const SWEEP_ROW MRAM_CORE_A[] = {
    {0, {{624, -1, 19}}, false},
    {1, {{636, -1, -1}}, false},
    {2, {}, false},
    {3, {}, false},
    {4, {{658, -1, 0}}, false},
    {5, {{591, -1, 0}}, false},
    {6, {{591, -1, 1}}, false},
    {7, {{591, -1, 2}}, false},
    {8, {{591, -1, 3}}, false},
    {9, {{649, -1, 0}}, false},
    {10, {{624, -1, 1}}, false},
    {11, {{624, -1, 2}}, false},
    {12, {{624, -1, 3}}, false},
    {13, {{624, -1, 4}}, false},
    {14, {{624, -1, 5}}, false},
    {15, {{624, -1, 6}}, false},
    {16, {{624, -1, 7}}, false},
    {17, {{624, -1, 8}}, false},
    {18, {{624, -1, 9}}, false},
    {19, {{624, -1, 10}}, false},
    {20, {{655, -1, 0}}, false},
    {21, {{648, -1, 0}}, false},
    {22, {{593, -1, -1}}, false},
    {23, {{653, -1, -1}}, false},
    {24, {{624, -1, 11}}, false},
    {25, {{624, -1, 12}}, false},
    {26, {{624, -1, 13}}, false},
    {27, {{624, -1, 14}}, false},
    {28, {{624, -1, 0}}, false},
    {29, {}, true},
    {30, {}, false},
    {31, {{624, -1, 20}}, false},
    {32, {}, false},
};
// clang-format on
// clang-format off
const SWEEP_ROW MRAM_CORE_B[] = {
    {0, {{625, -1, 15}}, false},
    {1, {}, false},
    {2, {{637, -1, -1}}, false},
    {3, {}, false},
    {4, {{658, -1, 1}}, false},
    {5, {{592, -1, 0}}, false},
    {6, {{592, -1, 1}}, false},
    {7, {{592, -1, 2}}, false},
    {8, {{592, -1, 3}}, false},
    {9, {{649, -1, 1}}, false},
    {10, {{625, -1, 1}}, false},
    {11, {{625, -1, 2}}, false},
    {12, {{625, -1, 3}}, false},
    {13, {{625, -1, 4}}, false},
    {14, {{625, -1, 5}}, false},
    {15, {{625, -1, 6}}, false},
    {16, {{625, -1, 7}}, false},
    {17, {{625, -1, 8}}, false},
    {18, {{625, -1, 9}}, false},
    {19, {{625, -1, 10}}, false},
    {20, {{656, -1, 0}}, false},
    {21, {{648, -1, 1}}, false},
    {22, {{594, -1, -1}}, false},
    {23, {{654, -1, -1}}, false},
    {24, {{625, -1, 11}}, false},
    {25, {{625, -1, 12}}, false},
    {26, {{625, -1, 13}}, false},
    {27, {{625, -1, 14}}, false},
    {28, {{625, -1, 0}}, false},
    {29, {}, true},
    {30, {}, false},
    {31, {}, false},
    {32, {}, false},
};
// clang-format on
// clang-format off
const SWEEP_ROW MRAM_SEC[] = {
    {0, {{624, -1, 15}}, false},
    {1, {{589, 0, -1}}, false},
    {2, {}, false},
    {3, {}, false},
    {4, {{624, -1, 16}}, false},
    {5, {{589, 1, -1}}, false},
    {6, {}, false},
    {7, {}, false},
    {8, {{624, -1, 17}}, false},
    {9, {{590, 0, -1}}, false},
    {10, {}, false},
    {11, {}, false},
    {12, {{624, -1, 18}}, false},
    {13, {{590, 1, -1}}, false},
    {14, {}, false},
    {15, {}, false},
    {16, {}, false},
    {17, {}, false},
    {18, {{630, -1, -1}}, false},
    {19, {}, false},
    {20, {{579, -1, -1}}, false},
    {21, {}, false},
    {22, {}, false},
    {23, {}, false},
    {24, {{634, -1, -1}}, false},
    {25, {}, false},
    {26, {{587, 0, -1}}, false},
    {27, {{618, -1, -1}}, false},
    {28, {}, false},
    {29, {}, false},
    {30, {{580, -1, -1}}, false},
    {31, {}, false},
    {32, {}, false},
    {33, {}, false},
    {34, {{635, -1, -1}}, false},
    {35, {}, false},
    {36, {{587, 1, -1}}, false},
    {37, {{619, -1, -1}}, false},
    {38, {}, false},
    {39, {}, false},
    {40, {{631, -1, -1}}, false},
    {41, {{620, -1, -1}}, false},
    {42, {}, false},
    {43, {}, false},
    {44, {}, false},
    {45, {{610, 0, 0}, {612, 0, 0}}, false},
    {46, {{610, 0, 1}, {610, 2, 0}}, false},
    {47, {{612, 0, 1}, {612, 2, 0}}, false},
    {48, {{614, -1, 0}}, false},
    {49, {{599, -1, -1}}, false},
    {50, {{605, 0, -1}}, false},
    {51, {{586, 0, -1}}, false},
    {52, {}, false},
    {53, {}, false},
    {54, {}, false},
    {55, {{588, 0, -1}}, false},
    {56, {}, false},
    {57, {{586, 2, -1}}, false},
    {58, {{605, 2, -1}}, false},
    {59, {}, false},
    {60, {{604, -1, -1}}, false},
    {61, {{601, -1, -1}}, false},
    {62, {{611, 1, 1}, {611, 3, 0}}, false},
    {63, {{602, 0, 0}}, false},
    {64, {}, false},
    {65, {{602, 1, 0}, {613, 1, 1}, {613, 3, 0}}, false},
    {66, {{611, 1, 0}, {613, 1, 0}}, false},
    {67, {{600, -1, -1}}, false},
    {68, {{615, -1, 0}}, false},
    {69, {}, false},
    {70, {}, false},
    {71, {{586, 3, -1}}, false},
    {72, {}, false},
    {73, {{588, 1, -1}}, false},
    {74, {{605, 3, -1}}, false},
    {75, {{605, 1, -1}}, false},
    {76, {}, false},
    {77, {{586, 1, -1}}, false},
    {78, {}, false},
    {79, {}, false},
};
// clang-format on
TEST_F(DurneMeabTest, PortABitsRowByRow) { sweep_rows("RXCOREA", MEAB_CORE_A, 36, {"Unexpected bit index"}); }
// Port B is not a copy of port A. Bit 28 fills entry 0 of group 624 on port A but goes to the
// plain group 637 on port B, and bit 1 has a place on port A alone.
TEST_F(DurneMeabTest, PortBBitsRowByRow) { sweep_rows("RXCOREB", MEAB_CORE_B, 32, {"Unexpected bit index"}); }
// Rows 45, 46, 47, 62, 65 and 66 put one address into two or three groups. Row 65, for example,
// lands in 602[1], 613[1] and 613[3], and leaving out one of those writes would fail the set
// comparison.
TEST_F(DurneMeabTest, ControlBitsRowByRow) { sweep_rows("RSECMUX", MEAB_SEC, 80, {"Unaccounted SW_M_SEC Bit"}); }
// The number of a bit is not its place in the mux: bit 28 fills entry 0 of group 624, bit 10 entry
// 1 and bit 0 entry 19. Row 29 is marked as a default bit.
TEST_F(DurneMramTest, PortABitsRowByRow) {
  sweep_rows("RXCOREA", MRAM_CORE_A, 33, {"Unexpected MRAM RXCOREA bit: 33"});
}
// The MRAM's report names the port and the number, so the expected text has to change along with
// the length of the table. The MEAB uses one fixed text for both ports.
TEST_F(DurneMramTest, PortBBitsRowByRow) {
  sweep_rows("RXCOREB", MRAM_CORE_B, 33, {"Unexpected MRAM RXCOREB bit: 33"});
}
// The large RAM passes over every control bit past its table without a report.
TEST_F(DurneMramTest, ControlBitsRowByRow) { sweep_rows("RSECMUX", MRAM_SEC, 80, {}); }

}  // namespace
