// The BROMIX LAB and MLAB builder (also SORVIK's and MOLTA's): numbering and gid lists, block
// setup and "L"/"ML" rows, the LAB and MLAB arch groups of each family, and the "$CRAM"
// readers, on dies built here and short RBA texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_lab.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// Block type numbers as plain ints, turned into the enum by B() where a call needs it. The same
// two numbers are also the types of the gid lists the builder hangs under tree node 23, so
// gid_lists() results are compared against 17 and 19 directly.
const int LAB = 17;
const int MLAB = 19;
// Implementation values stored with an instance in add_block(). 390 makes an instance count as a
// LAB and 391 as an MLAB; the tests use 400 for an instance that is neither and -1 for one with no
// value at all.
const int IMPL_LAB = 390;
const int IMPL_MLAB = 391;
const DEV_ELEMENT_ENUM LAB_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(227);
// Columns per CRAM row, written into the device and also passed to the build call. The tests
// expect it back as the count of both block infos and as the row step in second LUT positions: two
// rows on from 5000 is 5000 + 2 * 40 = 5080.
const unsigned CRAM_COLS = 40;
// The constants from here to UNKNOWN_IMPL are report texts and are compared character by
// character. Most are the text of the checked condition, so rewording such a condition in the
// builder changes the text and these must follow. With 24 lines, COUNT asks an input to reach
// exactly 12.
const char* const COUNT = "count == (TOTAL_PIA_PER_LAB / 2)";
const char* const NO_GROUP = "arch_group_calc != NULL";
const char* const RBA_ERROR = "Error in RBA file";
const char* const ALE_RANGE = "(ale_index >= 0) && (ale_index < NUM_ALE_PER_LAB)";
const char* const UNKNOWN_IMPL = "unknown Bromix LAB physical implementation";

ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

// One mux entry of a group: group type, index, block type, where ('M' a mux of an instance,
// 'A' aux mux 0, 'S' selection mux 0), instance, slot, entry, value.
using CELL = std::tuple<int, int, int, char, unsigned, unsigned, unsigned, int>;

// Every entry of every group of the die, in group order.
std::vector<CELL> cells_of(const ASMDB_DIE& die) {
  // The result is a flat snapshot. Two snapshots can be compared position by position only while
  // the dies hold the same groups with muxes of the same sizes, since no entry is left out because
  // of its value.
  std::vector<CELL> cells;
  for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_CALC* calc = die.get_arch_group(g)->cast_to_calc();
    // Groups of other kinds have no calc view and add no cells, so a change to such a group would
    // not show up in any snapshot comparison.
    if (calc == nullptr) continue;
    const int type = static_cast<int>(calc->get_type()), index = calc->get_index(),
              block = static_cast<int>(calc->get_block_type());
    // A slot without a mux adds nothing, not even a placeholder. A mux that exists in only one of
    // two dies therefore shifts all later cells, which changed_cells() notices through the
    // differing sizes.
    const auto add = [&](char where, unsigned instance, unsigned slot, const ASMDB_MUX* mux) {
      if (mux == nullptr) return;
      for (unsigned e = 0; e < mux->get_size(); ++e)
        cells.emplace_back(type, index, block, where, instance, slot, e, mux->get_values()[e]);
    };
    // Instances run in the outer loop and slots in the inner one, matching the order of the
    // tuple's fields. Within one group the 'M' cells thus come out ordered by ALE, then stage,
    // then entry, which lets some tests compare changes without sorting them.
    for (unsigned i = 0; i < calc->get_num_instances(); ++i)
      for (unsigned s = 0; s < calc->get_num_mux_slots(); ++s) add('M', i, s, calc->get_mux(i, s));
    // Aux and selection muxes belong to the whole group and not to an instance, so instance and
    // slot are written as 0. Only number 0 of each is looked at.
    add('A', 0, 0, calc->get_aux_mux(0));
    add('S', 0, 0, calc->get_selection_mux(0));
  }
  return cells;
}

// The entries of `after` that differ from `before` (both of dies built alike).
std::vector<CELL> changed_cells(const std::vector<CELL>& before, const std::vector<CELL>& after) {
  // The returned cells carry the new value; the old one is dropped. A line that rewrites an entry
  // with the value it already holds is therefore invisible here, which matters to tests that read
  // the same text twice.
  std::vector<CELL> out;
  // This check does not stop the function, so the loop below also bounds itself by the shorter
  // list and cannot run past the end when the sizes differ.
  EXPECT_EQ(before.size(), after.size());
  for (std::size_t k = 0; k < before.size() && k < after.size(); ++k)
    if (before[k] != after[k]) out.push_back(after[k]);
  return out;
}

// A "$CRAM" (or "$BLOCKS") line with its RBA coordinates and bit address.
std::string line(const std::string& prefix, int rba_x, int rba_y, int address, const std::string& rest) {
  // The fields are prefix, the two RBA coordinates, three zeros, the bit address and then the
  // reader's own tokens. For example, line("SW_L_LUT", 3, 4, 77, "3 RB0LUT5") gives "SW_L_LUT 3 4
  // 0 0 0 77 3 RB0LUT5" and a line end.
  return prefix + " " + std::to_string(rba_x) + " " + std::to_string(rba_y) + " 0 0 0 " + std::to_string(address) +
         " " + rest + "\n";
}
// Places the line at RBA coordinates 0, 0, for tests in which the position has no influence on the
// result. MLAB LUT lines that need the block values of an "ML" row use the longer form.
std::string line(const std::string& prefix, int address, const std::string& rest) {
  return line(prefix, 0, 0, address, rest);
}

// A first-stage interconnect line: three (line, node) pairs and the destination.
std::string leim1(const std::string& prefix, int address, const std::string& l0, const std::string& n0,
                  const std::string& l1, const std::string& n1, const std::string& l2, const std::string& n2,
                  const std::string& destination) {
  // The pairs and the destination sit between a leading and a trailing "0" token. The nodes are
  // passed as text such as "N0" so that tests can write a wrong node or name the same node twice.
  return line(prefix, address,
              "0 " + l0 + " " + n0 + " " + l1 + " " + n1 + " " + l2 + " " + n2 + " " + destination + " 0");
}
// A second-stage line names one node and the destination, with the same "0" tokens around them. It
// carries no line names, because the node alone decides which entry of the second mux gets the
// address.
std::string leim2(const std::string& prefix, int address, const std::string& node, const std::string& destination) {
  return line(prefix, address, "0 " + node + " " + destination + " 0");
}

// Four first-stage lines for one input that together reach lines 0 to 11 of a LAB with four
// LAB lines (24 lines, 4 first-stage muxes): exactly half.
std::string half_of_the_lines(const std::string& prefix, int address, const std::string& destination) {
  const char* names[12] = {"LAB0",   "LAB1",   "LAB2",   "LAB3",   "LOCAL0", "LOCAL1",
                           "LOCAL2", "LOCAL3", "LOCAL4", "LOCAL5", "LOCAL6", "LOCAL7"};
  std::string text;
  for (int m = 0; m < 4; ++m)
    text += leim1(prefix, address + m, names[3 * m], "N0", names[3 * m + 1], "N1", names[3 * m + 2], "N2", destination);
  return text;
}

// The destinations of every input of a block type.
std::vector<std::string> all_destinations(bool mlab) {
  // Six LAB-wide inputs and eight ALE inputs make 14, the number of inputs the hole check counts
  // for a LAB. An MLAB counts 21; the seven more are LUT-RAM inputs that are fed by seven of these
  // same eight ALE lines.
  std::vector<std::string> out = {"LSIMA", "LSIMB", "LSIMC", "LSIMD", "LSIME", "LSIMF"};
  // ALE 1: in the MLAB its "_DATAF1" lines also reach the write port.
  for (const char* input : {"_DATAA", "_DATAB", "_DATAC0", "_DATAC1", "_DATAE0", "_DATAF0", "_DATAE1", "_DATAF1"})
    out.push_back(std::string("LE1") + input);
  (void)mlab;
  return out;
}

// Owns one device, one builder and one die, and offers the steps a test goes through:
// add_blocks(), then built_die(), then read() with one of the reader helpers, then a look at the
// muxes. The order matters, because the builder numbers the instances when it is constructed.
class BromixLabTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    // Four LAB lines and 20 local lines make 24, the size of the aux and selection muxes in nearly
    // all tests, and 24 / 6 = 4 first-stage muxes. The call names no device, so it is repeated for
    // every test and not in reset_device().
    fabgen_set_num_associated_lablines("LAB", 4);
    reset_device();
  }
  // Takes things down in reverse order of dependence: the die first, then the builder, then the
  // device the builder points into. The base class comes last, as it was set up first.
  void TearDown() override {
    m_die.reset();
    m_builder.reset();
    m_device.reset();
    QUIET_HOST_TEST::TearDown();
  }

  // A new device of family 48 with CRAM columns and nothing else; no builder, no die.
  void reset_device() {
    // The die and builder must go before the device is replaced below, since assigning a new
    // device destroys the old one while the builder still holds pointers into it.
    m_die.reset();
    m_builder.reset();
    m_device = std::make_unique<FABGEN_DEVICE>();
    // Family 48 is the one the tests treat as BROMIX. Tests for other families call set_family()
    // again after this and before the builder is first used.
    set_family(48);
    dev().basic_info.set_int_data(DEV_BASIC_INFO_INT_CRAM_COLS, static_cast<int>(CRAM_COLS));
  }
  FABGEN_DEVICE& dev() { return *m_device; }

  void set_family(int family) {
    dev().basic_info.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(family));
  }
  // LAB-element instances of the given implementations (-1: none given), instance i at
  // (i + 1, 2) with gid 1000 + i.
  void add_blocks(const std::vector<int>& impls) {
    // The element is added even for an empty list, which gives a device that knows the element but
    // has no instance of it. The gids start at 1000 on every call, so a test that loops over block
    // lists calls reset_device() between the passes.
    dev().basic_info.add_element(LAB_ELEMENT);
    for (unsigned i = 0; i < impls.size(); ++i) add_block(1000 + i, static_cast<int>(i) + 1, 2, impls[i]);
  }
  void add_block(unsigned gid, int x, int y, int impl) {
    // The implementation is stored under integer 0 of the instance. With a negative impl the map
    // stays empty, so a query for the value fails; that is different from a stored value the
    // builder does not know.
    DEV_STANDIN_DIE_INFO::INSTANCE inst{gid, x, y, 0, {}, {}};
    if (impl >= 0) inst.ints[0] = impl;
    // A failed ASSERT returns only from this helper. The calling test records the failure but
    // carries on with its next statement.
    ASSERT_TRUE(dev().die_info.add_instance(LAB_ELEMENT, inst));
  }
  FABGEN3_BROMIX_LAB_BUILDER& builder() {
    // Created on first use and then kept until reset_device() or TearDown(). Construction numbers
    // the blocks present at that moment, so all blocks a test wants numbered must be added before
    // the first call, direct or through built_die().
    if (!m_builder) m_builder.reset(new FABGEN3_BROMIX_LAB_BUILDER(&dev().basic_info, &dev().die_info, dev().dirt));
    return *m_builder;
  }
  ASMDB_DIE* new_die() {
    // Replaces any earlier die, so pointers into the old one are dead afterwards. The returned
    // pointer stays owned by m_die. The new die holds no groups until the builder fills it.
    m_die.reset(MEM_NEW("TEST", "tests/bromix_lab_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    return m_die.get();
  }
  // A die with its LAB and MLAB groups, built as the family builder builds it; reports and log
  // are cleared afterwards.
  ASMDB_DIE* built_die() {
    // Each call makes a fresh die but keeps the same builder, so the numbering and anything else
    // the builder remembers carries over from one case to the next. Tests that want to see the
    // reports of the build itself call the build function directly instead.
    builder().build_asmdb_for_lab_and_mlab(new_die(), CRAM_COLS);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    return m_die.get();
  }
  ASMDB_ARCH_GROUP_CALC* group(int type, int index, int block) {
    // Groups that exist once per block type without a number are looked up with index -1. The
    // tests expect a null pointer when the die has no such group, as for LUT-RAM groups asked for
    // in the LAB.
    return fabgen_find_arch_group_calc(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, B(block));
  }
  std::vector<int> mux(int type, int index, int block, unsigned slot, unsigned instance) {
    // The arguments take the slot before the instance, the other way round from get_mux(), so
    // mux(22, 1, LAB, 0, 3) is the first-stage mux of ALE 3. A missing group gives an empty list,
    // which fails a comparison instead of crashing.
    ASMDB_ARCH_GROUP_CALC* g = group(type, index, block);
    return g != nullptr ? mux_values(g->get_mux(instance, slot)) : std::vector<int>();
  }
  std::vector<int> aux(int type, int index, int block) {
    // The aux mux is shared by all instances of the group. For interconnect groups entry n holds
    // the first-stage mux that serves line n; for the other mapped groups it holds the code of
    // each choice.
    ASMDB_ARCH_GROUP_CALC* g = group(type, index, block);
    return g != nullptr ? mux_values(g->get_aux_mux(0)) : std::vector<int>();
  }
  std::vector<int> selection(int type, int index, int block) {
    // The companion of aux() for interconnect groups: entry n holds the node, 0 to 2, on which
    // line n enters its first-stage mux. Groups with codes only have no such mux, and their list
    // is expected to be empty.
    ASMDB_ARCH_GROUP_CALC* g = group(type, index, block);
    return g != nullptr ? mux_values(g->get_selection_mux(0)) : std::vector<int>();
  }

  using READER = std::function<bool(FABGEN3_BROMIX_LAB_BUILDER&, FABGEN_RBA_FILE&, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z*,
                                    ASMDB_DIE*)>;
  // What is left after a reader returns. While more is true, the line held by the parser belongs
  // to the next reader and waiting names it; once more is false, the section name is the part that
  // tests look at.
  struct READ {
    bool more = false;
    std::string waiting;  // prefix of the line the parser holds afterwards
    std::string section;
  };
  // Reads a "$BLOCKS" section with `blocks` (for the parser's block values), then hands the
  // first line of a "$CRAM" section with `lines` (and a trailing "$CFF" section) to the reader.
  READ read(const std::string& lines, const READER& reader, const std::string& blocks = "") {
    // The file, the parser and the result live only for this call; whatever the lines changed
    // stays behind in m_die. The text has three sections so that a reader sees both a proper start
    // and a proper end of its own.
    FABGEN_RBA_FILE file;
    // The closing section gives the parser something to stop at, so a reader that ran through all
    // its lines leaves the section name at "$CFF". The tests use that to tell the end of the
    // section from a line that is waiting.
    file.open_text("$BLOCKS\n" + blocks + "$CRAM\n" + lines + "$CFF\nSW_P_CFF 0 0 0 0 0 1 x\n");
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&dev().basic_info, &dev().die_info, 0, 0, 0);
    EXPECT_TRUE(parser.read_section_name(file));
    // Each call takes in one row, so the empty body reads the "$BLOCKS" section to its end. The
    // values seen here are what the MLAB LUT reader later draws on to work out second positions.
    while (parser.read_rba_blocks_prefix(file)) {
    }
    READ result;
    // Readers expect the parser to hold their first line already, so that line is fetched here. If
    // there is none, the reader is not called and more stays false.
    result.more = parser.read_rba_cram_prefix(file);
    if (result.more) result.more = reader(builder(), file, &parser, m_die.get());
    result.waiting = parser.get_prefix();
    result.section = parser.get_section_name();
    return result;
  }
  using LINE_READER = bool (FABGEN3_BROMIX_LAB_BUILDER::*)(FABGEN_RBA_FILE&, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z*,
                                                           ASMDB_DIE*, ASMDB_ARCH_GROUP_BLOCK_TYPE);
  // One line reader of the builder, for one block type.
  static READER line_reader(LINE_READER reader, int block) {
    // Captures the member pointer and the block number by value, so the returned function may
    // outlive this call. That is needed because case tables store these functions and run them
    // later.
    return [reader, block](FABGEN3_BROMIX_LAB_BUILDER& b, FABGEN_RBA_FILE& f, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* p,
                           ASMDB_DIE* d) { return (b.*reader)(f, p, d, B(block)); };
  }
  static READER leim(int block) { return line_reader(&FABGEN3_BROMIX_LAB_BUILDER::read_leim_crams, block); }
  static READER clkmux(int block) { return line_reader(&FABGEN3_BROMIX_LAB_BUILDER::read_clkmux_crams, block); }
  static READER lut(int block) { return line_reader(&FABGEN3_BROMIX_LAB_BUILDER::read_lut_crams, block); }
  static READER le_mode(int block) { return line_reader(&FABGEN3_BROMIX_LAB_BUILDER::read_le_mode_crams, block); }
  static READER lsec(int block) { return line_reader(&FABGEN3_BROMIX_LAB_BUILDER::read_lsec_crams, block); }
  static READER chain(int block) {
    // Runs all readers of one block type in their fixed order, where the helpers above run a
    // single one. The choice between the two chains is made when the function runs, from the
    // captured block number.
    return
        [block](FABGEN3_BROMIX_LAB_BUILDER& b, FABGEN_RBA_FILE& f, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* p, ASMDB_DIE* d) {
          return block == LAB ? b.read_rba_cram_lab(f, p, d) : b.read_rba_cram_mlab(f, p, d);
        };
  }

  // Members in this order: the builder points into the device.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<FABGEN3_BROMIX_LAB_BUILDER> m_builder;
  DIE_PTR m_die;
};

// The integer lists under the tree node of type 23, by list number, in tree order.
std::vector<std::pair<int, std::vector<unsigned>>> gid_lists(const ASMDB_DIRT_INNER* root) {
  std::vector<std::pair<int, std::vector<unsigned>>> out;
  // A tree without node 23 gives an empty list, the expected outcome when the builder was
  // constructed with no tree. Children that hold no integers are skipped, and repeated list
  // numbers are kept as separate items.
  const ASMDB_DIRT* node = root->get_child(static_cast<ASMDB_DIRT_TYPE>(23));
  if (node == nullptr) return out;
  std::vector<const ASMDB_DIRT*> children;
  node->get_children(children);
  for (const ASMDB_DIRT* c : children)
    if (c->get_integer() != nullptr) out.emplace_back(static_cast<int>(c->get_type()), c->get_integer()->get_values());
  return out;
}
unsigned count_children_of_type(const ASMDB_DIRT_INNER* root, int type) {
  std::vector<const ASMDB_DIRT*> children;
  root->get_children(children);
  // Looks at direct children only and adds the comparison result, 0 or 1, for each. It is used to
  // show that node 23 is shared and not added a second time.
  unsigned n = 0;
  for (const ASMDB_DIRT* c : children) n += static_cast<int>(c->get_type()) == type;
  return n;
}

using MAP = std::vector<std::pair<uint32_t, uint32_t>>;
// Copies the map into a list of pairs so that it can be compared with a literal and printed on
// failure.
MAP map_entries(const MEM_MAP<uint32_t, uint32_t>& m) { return MAP(m.begin(), m.end()); }

// ================================================================ numbering and lookup

TEST_F(BromixLabTest, ConstructionNumbersEachKindAndPublishesGidLists) {
  // LAB, MLAB, LAB, MLAB, another implementation, LAB.
  add_blocks({IMPL_LAB, IMPL_MLAB, IMPL_LAB, IMPL_MLAB, 400, IMPL_LAB});
  // Construction alone does the numbering and publishes the lists; no die is needed. The instance
  // with implementation 400 is reported once and skipped.
  builder();
  EXPECT_EQ(report_texts(), std::vector<std::string>({UNKNOWN_IMPL}));
  // Each kind counts from 0 in instance order and ignores the other kind. The LABs 1000, 1002 and
  // 1005 become 0, 1 and 2, the MLABs 1001 and 1003 become 0 and 1, and gid 1004 appears in
  // neither map.
  EXPECT_EQ(map_entries(builder().get_lab_map()), MAP({{1000, 0}, {1002, 1}, {1005, 2}}));
  EXPECT_EQ(map_entries(builder().get_mlab_map()), MAP({{1001, 0}, {1003, 1}}));
  using LISTS = std::vector<std::pair<int, std::vector<unsigned>>>;
  EXPECT_EQ(gid_lists(dev().dirt), LISTS({{17, {1000, 1002, 1005}}, {19, {1001, 1003}}}));
  EXPECT_EQ(count_children_of_type(dev().dirt, 23), 1u);
}

// A tree node of type 23 may already be there, with content of its own. The builder must then add
// to that node and leave its earlier children in place.
TEST_F(BromixLabTest, ConstructionAddsItsListsUnderAnExistingNode) {
  auto* node = MEM_NEW("TEST", "tests/bromix_lab_test", ASMDB_DIRT_INNER, static_cast<ASMDB_DIRT_TYPE>(23));
  auto* other = MEM_NEW("TEST", "tests/bromix_lab_test", ASMDB_DIRT_INTEGER, static_cast<ASMDB_DIRT_TYPE>(42));
  other->add_value(7);
  node->add_child(other);
  dev().dirt->add_child(node);
  add_blocks({IMPL_MLAB});
  builder();
  // A second builder on the same tree adds its own two lists.
  FABGEN3_BROMIX_LAB_BUILDER second(&dev().basic_info, &dev().die_info, dev().dirt);
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(count_children_of_type(dev().dirt, 23), 1u);
  using LISTS = std::vector<std::pair<int, std::vector<unsigned>>>;
  // The foreign list 42 stays first. Each builder appends a list 17 and a list 19, and list 17 is
  // added even though it is empty, as the only block is an MLAB. Both builders number the same gid
  // 1000, since each starts from the device and not from the tree.
  EXPECT_EQ(gid_lists(dev().dirt), LISTS({{42, {7}}, {17, {}}, {19, {1000}}, {17, {}}, {19, {1000}}}));
}

// Construction has to get through incomplete input: a device without the element, an element
// without instances, a missing tree and an instance without an implementation. Each is expected to
// give at most one report and leave a usable, possibly empty, numbering.
TEST_F(BromixLabTest, ConstructionWithoutElementOrTreeOrImplementation) {
  struct CASE {
    // The fields are the steps that prepare the device, whether the builder gets a null tree, the
    // reports of construction, the LAB map and the number of lists in the tree. The MLAB map has
    // no field because it is empty in each of the cases.
    const char* name;
    std::function<void()> setup;
    bool null_tree;
    std::vector<std::string> reports;
    MAP labs;
    unsigned lists;
  };
  // This is the condition text as it reads during construction. The same query made by the lookup
  // function reports a text that begins with "this->", so the two strings are not interchangeable.
  const std::string no_impl = "die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_lab_type)";
  const CASE cases[] = {
      {"no LAB element", [] {}, false, {"elem_desc != NULL"}, {}, 2},
      {"empty LAB element", [this] { add_blocks({}); }, false, {}, {}, 2},
      {"no tree", [this] { add_blocks({IMPL_LAB}); }, true, {"dirt != NULL"}, {{1000, 0}}, 0},
      // The instance without an implementation takes no index, the next LAB index 0.
      {"no implementation",
       [this] {
         add_blocks({-1, IMPL_LAB});
       },
       false,
       {no_impl},
       {{1001, 0}},
       2},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // The setup functions run here and not when the table is built, so each one acts on the device
    // of its own case.
    reset_device();
    MSG_INTERNAL_ERROR::clear_reports();
    c.setup();
    // Constructed directly, because the builder() helper always passes the tree of the device. It
    // is a local, so it is gone before the next pass replaces the device it points into.
    FABGEN3_BROMIX_LAB_BUILDER b(&dev().basic_info, &dev().die_info, c.null_tree ? nullptr : dev().dirt);
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_EQ(map_entries(b.get_lab_map()), c.labs);
    EXPECT_TRUE(b.get_mlab_map().empty());
    // Two lists even when no block was numbered, and none when there was no tree to put them in.
    EXPECT_EQ(gid_lists(dev().dirt).size(), c.lists);
  }
}

TEST_F(BromixLabTest, LookUpAnswersIndexAndBlockTypeOrNothing) {
  // The instances lie at x = 1 to 5 in row 2. The MLABs at columns 1 and 4 get indexes 0 and 1,
  // the LABs at columns 2 and 5 also get 0 and 1, and column 3 holds the unknown implementation.
  add_blocks({IMPL_MLAB, IMPL_LAB, 400, IMPL_MLAB, IMPL_LAB});
  builder();
  // Added after construction: a LAB the builder did not number.
  add_block(2000, 9, 9, IMPL_LAB);
  MSG_INTERNAL_ERROR::clear_reports();
  const std::string no_impl = "this->m_die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_lab_type)";
  struct CASE {
    // Row comes before column, as in the lookup call, while add_block() takes x before y. The
    // block at x = 4, y = 2 is therefore written as 2, 4 here.
    unsigned row, column;
    unsigned index;
    int block;  // 0: outputs left as they were
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {2, 1, 0, MLAB, {}},
      {2, 2, 0, LAB, {}},
      {2, 4, 1, MLAB, {}},
      {2, 5, 1, LAB, {}},
      {2, 3, 0, 0, {UNKNOWN_IMPL}},
      {3, 1, 0, 0, {"gid != DEV_ILLEGAL_GLOBAL_ID", no_impl, UNKNOWN_IMPL}},
      {9, 9, 0, 0, {"giter != this->m_lab_map.end()"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
    MSG_INTERNAL_ERROR::clear_reports();
    // The values 77 and 55 can be no real answer in this test. Finding them unchanged after a
    // failed lookup proves that neither output was touched.
    unsigned index = 77;
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = B(55);
    builder().look_up_lab_index_and_type(c.row, c.column, &index, &type);
    EXPECT_EQ(index, c.block == 0 ? 77u : c.index);
    EXPECT_EQ(static_cast<int>(type), c.block == 0 ? 55 : c.block);
    // The position without an instance yields three reports in a row, so the lookup is expected to
    // go on after the first failed check and still end without an answer.
    EXPECT_EQ(report_texts(), c.reports);
  }
  // A global ALE index is the LAB index times 10 plus the position within the LAB: LAB 3, position
  // 7 gives 3 * 10 + 7 = 37.
  EXPECT_EQ(builder().get_global_ale_index(0, 0), 0u);
  EXPECT_EQ(builder().get_global_ale_index(3, 7), 37u);
  EXPECT_EQ(builder().get_global_ale_index(1, 0), 10u);
}

// ================================================================ block setup

TEST_F(BromixLabTest, BlockSetupSizesDescriptionsAndFillsAleMuxes) {
  // Four MLABs and four LABs, listed MLAB, LAB, ...
  add_blocks({IMPL_MLAB, IMPL_LAB, IMPL_MLAB, IMPL_LAB, IMPL_MLAB, IMPL_LAB, IMPL_MLAB, IMPL_LAB});
  // Called directly and not through built_die(), which would clear the reports that the next line
  // checks.
  builder().build_asmdb_for_lab_and_mlab(new_die(), CRAM_COLS);
  EXPECT_TRUE(report_texts().empty());

  const auto& infos = m_die->get_block_infos();
  ASSERT_EQ(infos.size(), 2u);
  for (unsigned k = 0; k < 2; ++k) {
    // The LAB's block info must come first and the MLAB's second, although the first instance on
    // the device is an MLAB. Later checks rely on this order when they use infos[0] and infos[1].
    EXPECT_EQ(static_cast<int>(infos[k]->get_block_type()), k == 0 ? LAB : MLAB);
    EXPECT_EQ(infos[k]->get_count(), CRAM_COLS);
    // Data type 1 has one place per block, here 8 / 2 = 4 for each kind. Data type 2 has a single
    // place for the whole kind, which the first stored row of a "$BLOCKS" run fills.
    EXPECT_EQ(infos[k]->get_size(static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(1)), 4u);
    EXPECT_EQ(infos[k]->get_size(static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(2)), 1u);
    EXPECT_EQ(infos[k]->get_data_types(), std::vector<int>({1, 2}));
  }
  const auto& muxes = m_die->get_labeled_simple_muxes();
  ASSERT_EQ(muxes.size(), 4u);
  const char* labels[] = {"lab_ale_abs2loc", "lab_ale2lab", "mlab_ale_abs2loc", "mlab_ale2lab"};
  std::vector<int> positions, indexes;
  for (int lab = 0; lab < 4; ++lab)
    for (int p = 0; p < 10; ++p) {
      // Builds both expected lists over the 40 ALEs of four LABs: positions repeat 0 to 9 for each
      // LAB, and indexes hold each LAB number ten times over.
      positions.push_back(p);
      indexes.push_back(lab);
    }
  for (unsigned k = 0; k < 4; ++k) {
    EXPECT_EQ(muxes[k]->get_label(), labels[k]);
    // Even muxes translate a global ALE index to the position in its LAB, odd ones to the LAB
    // index. The two together undo get_global_ale_index().
    EXPECT_EQ(mux_values(muxes[k]), k % 2 == 0 ? positions : indexes);
  }
  // Three entries written out as numbers, independent of the loops above. ALE 39 is position 9 of
  // LAB 3, and ALE 37 is position 7 of the same LAB.
  EXPECT_EQ(muxes[1]->get_values()[0], 0);
  EXPECT_EQ(muxes[1]->get_values()[39], 3);
  EXPECT_EQ(muxes[0]->get_values()[37], 7);
  // The per-ALE groups of each kind carry that kind's muxes; the LAB-wide ones none.
  EXPECT_EQ(group(22, 0, LAB)->get_position_mux(), muxes[0]);
  EXPECT_EQ(group(22, 0, LAB)->get_index_mux(), muxes[1]);
  EXPECT_EQ(group(22, 0, MLAB)->get_position_mux(), muxes[2]);
  EXPECT_EQ(group(22, 0, MLAB)->get_index_mux(), muxes[3]);
  EXPECT_EQ(group(22, 0, LAB)->get_block_info(), infos[0]);
  EXPECT_EQ(group(22, 0, MLAB)->get_block_info(), infos[1]);
  // A group that exists once per LAB has no ALE to translate, so it must carry no position mux.
  EXPECT_EQ(group(60, 0, LAB)->get_position_mux(), nullptr);
}

// Room is taken as the larger of half the instances and the real count of a kind. A device with
// mostly LABs must not write past the end of muxes sized for an even split.
TEST_F(BromixLabTest, BlockSetupMakesRoomForMoreBlocksOfOneKindThanHalf) {
  // Three LABs and one MLAB: half the instances is 2, the LABs need room for 3.
  add_blocks({IMPL_LAB, IMPL_LAB, IMPL_MLAB, IMPL_LAB});
  builder().build_asmdb_for_lab_and_mlab(new_die(), CRAM_COLS);
  EXPECT_TRUE(report_texts().empty());
  const auto& infos = m_die->get_block_infos();
  // The LABs need 3 places, more than half of four instances. The single MLAB keeps the 2 places
  // that half the instances gives it.
  EXPECT_EQ(infos[0]->get_size(static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(1)), 3u);
  EXPECT_EQ(infos[1]->get_size(static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(1)), 2u);
  const auto& muxes = m_die->get_labeled_simple_muxes();
  std::vector<int> lab_index;
  for (int lab = 0; lab < 3; ++lab) lab_index.insert(lab_index.end(), 10, lab);
  EXPECT_EQ(mux_values(muxes[1]), lab_index);
  // The MLAB mux has 2 * 10 entries, but only one MLAB exists. Entries 0 to 9 hold index 0, and
  // the ten entries of the missing second MLAB stay at -1.
  std::vector<int> mlab_index(20, -1);
  for (int p = 0; p < 10; ++p) mlab_index[p] = 0;
  EXPECT_EQ(mux_values(muxes[3]), mlab_index);
}

TEST_F(BromixLabTest, BlockSetupSkipsInstancesTheLookupCannotPlace) {
  // The block of another implementation fills no entry and keeps none of the LAB before it.
  add_blocks({IMPL_LAB, 400, IMPL_MLAB, IMPL_LAB});
  builder().build_asmdb_for_lab_and_mlab(new_die(), CRAM_COLS);
  // The unknown block is reported twice, once when the builder is constructed inside this call and
  // once when block setup looks it up to fill the ALE muxes.
  EXPECT_EQ(report_texts(), std::vector<std::string>({UNKNOWN_IMPL, UNKNOWN_IMPL}));
  const auto& muxes = m_die->get_labeled_simple_muxes();
  // Both LABs appear with their own index, ten entries each, and no third run. A stale index kept
  // from the LAB before the unknown block would have shown up in this list.
  std::vector<int> lab_index;
  for (int lab = 0; lab < 2; ++lab) lab_index.insert(lab_index.end(), 10, lab);
  EXPECT_EQ(mux_values(muxes[1]), lab_index);
}

// ================================================================ "$BLOCKS"

TEST_F(BromixLabTest, BlocksRowsStoreTheirValuesByLabIndex) {
  // Six instances: room for three of each kind.
  add_blocks({IMPL_MLAB, IMPL_LAB, IMPL_MLAB, IMPL_LAB, 400, IMPL_LAB});
  // Values per row: data type 1 (a, b), data type 2 (c, d).
  const auto row = [](const char* prefix, int x, int a) {
    // Writes four running numbers starting at a: the first two are expected in data type 1 and the
    // next two in data type 2. row("L", 4, 10) is "L 4 2 10 11 12 13 0 0", so type 1 gets 10, 11
    // and type 2 gets 12, 13.
    return std::string(prefix) + " " + std::to_string(x) + " 2 " + std::to_string(a) + " " + std::to_string(a + 1) +
           " " + std::to_string(a + 2) + " " + std::to_string(a + 3) + " 0 0\n";
  };
  using ENTRIES = std::vector<std::vector<unsigned>>;  // per index: count, values; {} unwritten
  struct CASE {
    const char* name;
    std::string rows;
    bool more;
    // The name of the row the parser holds afterwards. When the section ended inside a run this is
    // the name of the next section, as in the case that ends with "$TABLES".
    std::string waiting;
    ENTRIES lab1, lab2, mlab1, mlab2;
    std::vector<std::string> reports;
  };
  // Columns 2, 4 and 6 are LABs 0, 1 and 2; columns 1 and 3 are MLABs 0 and 1; column 5 is
  // neither. In the first case the row for column 4 comes first, so its values 12 and 13 become
  // the LAB's type 2 data, while its type 1 values land at index 1.
  const CASE cases[] = {
      {"both runs, then the next kind",
       row("L", 4, 10) + row("L", 2, 20) + row("ML", 3, 30) + row("ML", 1, 40) + row("M", 9, 0),
       true,
       "M",
       {{2, 20, 21}, {2, 10, 11}, {}},
       {{2, 12, 13}},
       {{2, 40, 41}, {2, 30, 31}, {}},
       {{2, 32, 33}},
       {}},
      {"starts with ML",
       row("ML", 1, 40) + row("D", 1, 0),
       true,
       "D",
       {{}, {}, {}},
       {{}},
       {{2, 40, 41}, {}, {}},
       {{2, 42, 43}},
       {}},
      {"starts with M", row("M", 1, 0), true, "M", {{}, {}, {}}, {{}}, {{}, {}, {}}, {{}}, {}},
      {"ends inside the L run",
       row("L", 2, 10),
       false,
       "$TABLES",
       {{2, 10, 11}, {}, {}},
       {{2, 12, 13}},
       {{}, {}, {}},
       {{}},
       {}},
      // A row of the other kind, or of no kind, stores nothing; the type-2 values come from
      // the first row that stores.
      {"rows of no LAB",
       row("L", 1, 10) + row("L", 5, 20) + row("L", 4, 30) + row("ML", 2, 40) + row("M", 9, 0),
       true,
       "M",
       {{}, {2, 30, 31}, {}},
       {{2, 32, 33}},
       {{}, {}, {}},
       {{}},
       {"lab_type == BLOCK_LAB", UNKNOWN_IMPL, "lab_type == BLOCK_MLAB"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh die per case, so block data stored by an earlier case cannot stand in for a missing
    // write.
    built_die();
    FABGEN_RBA_FILE file;
    file.open_text("$BLOCKS\n" + c.rows + "$TABLES\n");
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&dev().basic_info, &dev().die_info, 0, 0, 0);
    parser.read_section_name(file);
    // The reader starts from the row the parser already holds, so the first row is fetched before
    // the call.
    parser.read_rba_blocks_prefix(file);
    EXPECT_EQ(builder().read_rba_blocks_lab(file, &parser, m_die.get()), c.more);
    EXPECT_EQ(parser.get_block_name(), c.waiting);
    EXPECT_EQ(report_texts(), c.reports);
    const auto entries = [&](int block, int type) {
      ENTRIES out;
      const ASMDB_BLOCK_INFO* info = m_die->get_block_info(B(block));
      const auto t = static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(type);
      for (unsigned i = 0; i < info->get_size(t); ++i) {
        const ASMDB_BLOCK_INFO::ENTRY* e = info->get_block_data(t, i);
        // A place without an entry and an entry with a count of 0 both count as unwritten and are
        // shown as an empty list. The two values are read only when something was stored.
        if (e == nullptr || e->count == 0)
          out.push_back({});
        else
          out.push_back({e->count, e->values[0], e->values[1]});
      }
      return out;
    };
    EXPECT_EQ(entries(LAB, 1), c.lab1);
    EXPECT_EQ(entries(LAB, 2), c.lab2);
    EXPECT_EQ(entries(MLAB, 1), c.mlab1);
    EXPECT_EQ(entries(MLAB, 2), c.mlab2);
  }
}

// ================================================================ arch groups

// The groups of one call in creation order: literal, type, first and last index, whether the
// literal is followed by the index, and the block types that have them.
struct KIND {
  // The text the builder prints before the block label, including the trailing blank or the
  // opening bracket. Groups with a number print like "LE_LUT_OUT 0 (LAB)", the others like
  // "LE_USE_ADDER (LAB)".
  const char* literal;
  // The index range is inclusive. A group without an index has -1 in both places, so the loop over
  // the range still runs once and yields index -1. Kinds that are made in alternation, such as
  // types 7, 6 and 16, appear once per index to keep the creation order.
  int type, first, last;
  // Concerns the printed text only. The type 67 group has index 0 but prints no number, so this
  // flag cannot be derived from the range.
  bool indexed;
  // Such kinds are left out of the LAB's expected list. They account for the 13 groups by which
  // the MLAB's 82 exceed the LAB's 69: two of type 4, one of type 24, six of type 25 and one each
  // of types 26 to 29.
  bool mlab_only;
};
// clang-format off
const KIND LE_KINDS[] = {
  {"LE_LUT_INPUT_KOV ", 22, 0, 7, true, false},
  {"LE_LUT_OUT ", 30, 0, 1, true, false},
  {"LE_REG_OUT_KOV ", 20, 0, 5, true, false},
  {"LE_MODE_DATAD ", 34, 0, 1, true, false},
  {"LE_MODE_DATAE ", 33, 0, 1, true, false},
  {"LE_USE_LUT_REGISTER (", 36, -1, -1, false, false},
  {"LE_ENABLE_ATSC (", 37, -1, -1, false, false},
  {"LE_USE_ADDER (", 12, -1, -1, false, false},
  {"LE_LUT_FUNCTION_KOV ", 5, 0, 1, true, false},
  {"LE_LUT_FUNCTION_KOV_INVERT ", 4, 0, 1, true, true},
  {"LE_SYNC_ASYNC_INPUT ", 31, 0, 1, true, false},
  {"LE_CLOCK_SELECT ", 7, 0, 0, true, false},
  {"LE_CLEAR_SELECT ", 6, 0, 0, true, false},
  {"LE_REG_USAGE_BROMIX ", 16, 0, 0, true, false},
  {"LE_CLOCK_SELECT ", 7, 1, 1, true, false},
  {"LE_CLEAR_SELECT ", 6, 1, 1, true, false},
  {"LE_REG_USAGE_BROMIX ", 16, 1, 1, true, false},
  {"LAB_PIA_TO_INPUT ", 60, 0, 5, true, false},
  {"LAB_CE_FAST_MUX ", 61, 0, 2, true, false},
  {"LAB_CLOCK_FAST_MUX ", 63, 0, 2, true, false},
  {"LAB_CLOCK_FAST_MUX_KOV ", 64, 0, 1, true, false},
  {"LAB_CLK_SLOAD_SHARED_FAST_MUX_KOV (", 65, -1, -1, false, false},
  {"LAB_INVERT ", 69, 0, 9, true, false},
  {"LAB_ENABLE_CE ", 53, 0, 2, true, false},
  {"LAB_ENABLE_SYNC_LOAD_BROMIX (", 55, -1, -1, false, false},
  {"LAB_ENABLE_SYNC_CLEAR_BROMIX (", 54, -1, -1, false, false},
  {"LAB_SYNC_CLR_FAST_MUX (", 67, 0, 0, false, false},
  {"LAB_CLEAR_FAST_MUX ", 62, 0, 1, true, false},
  {"LAB_DISABLE_BOTTOM_TIE_OFF (", 71, -1, -1, false, false},
  {"LAB_DISABLE_TOP_TIE_OFF (", 72, -1, -1, false, false},
  {"LAB_ENABLE_HALF_LAB_BYPASS (", 73, -1, -1, false, false},
  {"LE_LUTRAM_WRITE_PORT_INPUT (", 24, -1, -1, false, true},
  {"LE_LUTRAM_READ_ADDRESS_INPUT ", 25, 0, 5, true, true},
  {"LAB_USE_LUTRAM (", 26, -1, -1, false, true},
  {"LAB_LUTRAM_USE_SHALLOW_MODE (", 27, -1, -1, false, true},
  {"LAB_LUTRAM_WRITE_PULSE_WIDTH (", 28, -1, -1, false, true},
  {"LAB_USE_HIGH_SPEED_WELL_BIAS (", 29, -1, -1, false, true},
};
// clang-format on

TEST_F(BromixLabTest, EachCallMakesItsGroupsInOrderAndAnnouncesThem) {
  add_blocks({IMPL_LAB, IMPL_MLAB});
  ASMDB_DIE* die = new_die();
  struct CASE {
    int block;
    unsigned groups, defaults;
  };
  // Both calls add to the same die, so the totals before each call are remembered and only the
  // difference is compared.
  unsigned groups_before = 0, defaults_before = 0;
  for (const CASE& c : {CASE{LAB, 69, 27}, CASE{MLAB, 82, 31}}) {
    SCOPED_TRACE(c.block);
    CERR.clear_captured();
    // Calls the group builder with a block info made here and no ALE muxes, bypassing block setup.
    // The groups must be made in full regardless, and each must refer to exactly this block info.
    ASMDB_BLOCK_INFO* info = MEM_NEW("TEST", "tests/bromix_lab_test", ASMDB_BLOCK_INFO, B(c.block), 4u);
    die->add_block_info(info);
    builder().build_lab_groups(die, info, B(c.block), nullptr, nullptr);
    EXPECT_TRUE(report_texts().empty());
    std::vector<std::string> log;
    std::vector<std::pair<int, int>> keys;
    const std::string label = c.block == LAB ? "LAB" : "MLAB";
    for (const KIND& k : LE_KINDS) {
      if (k.mlab_only && c.block == LAB) continue;
      // Produces the log line and the (type, index) key of each group in the same pass, so a wrong
      // order shows up both in the printed text and in the die.
      for (int i = k.first; i <= k.last; ++i) {
        log.push_back(std::string(k.literal) + (k.indexed ? std::to_string(i) + " (" : "") + label + ")");
        keys.emplace_back(k.type, i);
      }
    }
    EXPECT_EQ(CERR.get_captured_lines(), log);
    // Must hold before the loop below, which reads that many groups from the die and the same
    // number of keys.
    ASSERT_EQ(die->get_num_arch_groups() - groups_before, c.groups);
    ASSERT_EQ(keys.size(), c.groups);
    for (unsigned g = 0; g < c.groups; ++g) {
      ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(groups_before + g);
      SCOPED_TRACE(g);
      EXPECT_EQ(group->get_kind(), ASMDB_ARCH_GROUP_KIND_CALC);
      EXPECT_EQ(std::make_pair(static_cast<int>(group->get_type()), group->get_index()), keys[g]);
      EXPECT_EQ(static_cast<int>(group->get_block_type()), c.block);
      EXPECT_EQ(group->cast_to_calc()->get_block_info(), info);
    }
    // The MLAB has four default settings more than the LAB, two each for types 4 and 5.
    EXPECT_EQ(die->get_default_groups().size() - defaults_before, c.defaults);
    groups_before = die->get_num_arch_groups();
    defaults_before = static_cast<unsigned>(die->get_default_groups().size());
  }
}

TEST_F(BromixLabTest, GroupsHaveTheirShapes) {
  add_blocks({IMPL_LAB, IMPL_MLAB});
  built_die();
  // P is the number of lines that can reach an input, 4 LAB lines plus 20 local ones. W is the
  // number of first-stage muxes, P / 6.
  const unsigned P = 24, W = 4;  // four LAB lines
  struct SHAPE {
    int type, index;
    // Per-ALE groups have ten instances and a position mux; the others have one instance and none.
    bool per_ale;
    ASMDB_MUX_KIND mux0;
    // A size of 0 stands for a mux that must not be there. For mux1_size it also decides the slot
    // count: only the two-stage interconnect groups have a second slot, a simple mux with three
    // entries for the three nodes.
    unsigned mux0_size, aux_size, selection_size, mux1_size;
  };
  const ASMDB_MUX_KIND MS = ASMDB_MUX_KIND_MAPPED_SIMPLE, ME = ASMDB_MUX_KIND_MAPPED_ENCODED,
                       EN = ASMDB_MUX_KIND_ENCODED, SI = ASMDB_MUX_KIND_SIMPLE;
  const SHAPE shapes[] = {
      {22, 0, true, MS, W, P, P, 3},   {22, 7, true, MS, W, P, P, 3},   {30, 1, true, ME, 1, 5, 0, 0},
      {20, 5, true, ME, 1, 5, 0, 0},   {34, 0, true, ME, 2, 10, 0, 0},  {33, 1, true, ME, 2, 10, 0, 0},
      {36, -1, true, EN, 1, 0, 0, 0},  {37, -1, true, EN, 1, 0, 0, 0},  {12, -1, true, EN, 1, 0, 0, 0},
      {5, 1, true, EN, 32, 0, 0, 0},   {31, 0, true, EN, 1, 0, 0, 0},   {7, 1, true, SI, 3, 0, 0, 0},
      {6, 0, true, EN, 1, 0, 0, 0},    {16, 1, true, ME, 4, 8, 0, 0},   {60, 5, false, MS, W, P, P, 3},
      {61, 2, false, ME, 1, 6, 0, 0},  {63, 0, false, EN, 1, 0, 0, 0},  {64, 1, false, ME, 8, 12, 0, 0},
      {65, -1, false, ME, 1, 6, 0, 0}, {69, 9, false, EN, 1, 0, 0, 0},  {53, 2, false, EN, 1, 0, 0, 0},
      {55, -1, false, EN, 1, 0, 0, 0}, {54, -1, false, EN, 1, 0, 0, 0}, {67, 0, false, ME, 1, 6, 0, 0},
      {62, 1, false, ME, 8, 13, 0, 0}, {71, -1, false, EN, 1, 0, 0, 0}, {72, -1, false, EN, 1, 0, 0, 0},
      {73, -1, false, EN, 1, 0, 0, 0},
  };
  const SHAPE mlab_only[] = {
      {4, 0, true, EN, 32, 0, 0, 0},   {24, -1, true, MS, W, P, P, 3},  {25, 5, true, MS, W, P, P, 3},
      {26, -1, false, EN, 1, 0, 0, 0}, {27, -1, false, EN, 1, 0, 0, 0}, {28, -1, false, EN, 2, 0, 0, 0},
      {29, -1, false, ME, 1, 2, 0, 0},
  };
  // The asserts in here leave only this function, so one missing group does not stop the checks of
  // the remaining shapes.
  const auto check = [&](const SHAPE& s, int block) {
    SCOPED_TRACE(std::to_string(s.type) + "/" + std::to_string(s.index) + " in " + std::to_string(block));
    ASMDB_ARCH_GROUP_CALC* g = group(s.type, s.index, block);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->get_num_instances(), s.per_ale ? 10u : 1u);
    EXPECT_EQ(g->get_position_mux() != nullptr, s.per_ale);
    EXPECT_EQ(g->get_num_mux_slots(), s.mux1_size == 0 ? 1u : 2u);
    for (unsigned i = 0; i < g->get_num_instances(); ++i) {
      const ASMDB_MUX* m0 = g->get_mux(i, 0);
      ASSERT_NE(m0, nullptr);
      EXPECT_EQ(m0->get_kind(), s.mux0);
      EXPECT_EQ(m0->get_size(), s.mux0_size);
      // A mapped mux must point to the aux mux of its own group and not to a copy, because lines
      // read later fill in the group's aux mux and each instance has to see that.
      if (s.mux0 == MS) {
        EXPECT_EQ(static_cast<const ASMDB_MAPPED_SIMPLE_MUX*>(m0)->get_aux_mux(), g->get_aux_mux(0));
      }
      if (s.mux0 == ME) {
        EXPECT_EQ(static_cast<const ASMDB_MAPPED_ENCODED_MUX*>(m0)->get_aux_mux(), g->get_aux_mux(0));
      }
      if (s.mux1_size != 0) {
        ASSERT_NE(g->get_mux(i, 1), nullptr);
        EXPECT_EQ(g->get_mux(i, 1)->get_kind(), SI);
        EXPECT_EQ(g->get_mux(i, 1)->get_size(), s.mux1_size);
      }
    }
    EXPECT_EQ(mux_values(g->get_aux_mux(0)).size(), s.aux_size);
    EXPECT_EQ(mux_values(g->get_selection_mux(0)).size(), s.selection_size);
  };
  for (const SHAPE& s : shapes)
    for (int block : {LAB, MLAB}) check(s, block);
  // Checked in both directions: present with the right shape in the MLAB, and absent from the LAB.
  for (const SHAPE& s : mlab_only) {
    check(s, MLAB);
    EXPECT_EQ(group(s.type, s.index, LAB), nullptr);
  }
  // No two groups share an aux mux.
  EXPECT_NE(group(22, 0, LAB)->get_aux_mux(0), group(22, 0, MLAB)->get_aux_mux(0));
  EXPECT_NE(group(22, 0, LAB)->get_aux_mux(0), group(22, 0, LAB)->get_selection_mux(0));
}

// The number of lines is the LAB lines plus 20, and the width is a sixth of that, rounded down.
// With 41 LAB lines, 61 / 6 gives 10, and with 45, 65 / 6 is still 10.
TEST_F(BromixLabTest, FirstStageWidthFollowsTheLabLines) {
  struct CASE {
    unsigned lablines, lines, width;
  };
  for (const CASE& c : {CASE{40, 60, 10}, CASE{41, 61, 10}, CASE{4, 24, 4}, CASE{45, 65, 10}}) {
    SCOPED_TRACE(c.lablines);
    // Has to come before the groups are built, since their muxes get their size at that point.
    fabgen_set_num_associated_lablines("LAB", c.lablines);
    add_blocks({IMPL_LAB, IMPL_MLAB});
    built_die();
    for (const auto& key : std::vector<std::pair<int, int>>{{22, 3}, {60, 2}, {24, -1}, {25, 0}}) {
      // Types 24 and 25 exist in the MLAB only, so those two are looked up there and the others in
      // the LAB.
      const int block = key.first == 24 || key.first == 25 ? MLAB : LAB;
      EXPECT_EQ(mux(key.first, key.second, block, 0, 0).size(), c.width);
      EXPECT_EQ(aux(key.first, key.second, block).size(), c.lines);
      EXPECT_EQ(selection(key.first, key.second, block).size(), c.lines);
    }
    // Drops the builder and the blocks of this pass, so that add_blocks() can use the same gids in
    // the next one.
    reset_device();
  }
}

TEST_F(BromixLabTest, MappedGroupsCarryTheirCodes) {
  add_blocks({IMPL_LAB, IMPL_MLAB});
  built_die();
  struct CODES {
    // The codes are the full content of the aux mux in entry order. Tables given for both block
    // types must match exactly in each, and a difference between the two is written as two rows.
    int type, index, block;  // block 0: both
    std::vector<int> codes;
  };
  // Only types 33 and 34 differ by block type. Their last four entries are -2 in the LAB and hold
  // codes in the MLAB. Type 34 with index 1 differs in entry 4 as well, with 2 in the LAB and -2
  // in the MLAB.
  const CODES table[] = {
      {30, 0, 0, {-2, 1, -2, -2, 0}},
      {30, 1, 0, {-2, 1, -2, -2, 0}},
      {20, 0, 0, {-2, 1, 0, -2, -2}},
      {20, 5, 0, {-2, 1, 0, -2, -2}},
      {34, 0, LAB, {2, 2, 0, 1, -2, 3, -2, -2, -2, -2}},
      {34, 0, MLAB, {2, 2, 0, 1, -2, 3, 2, 2, 2, 2}},
      {34, 1, LAB, {3, 3, 0, 1, 2, 3, -2, -2, -2, -2}},
      {34, 1, MLAB, {3, 3, 0, 1, -2, 3, 2, 2, 3, 3}},
      {33, 0, LAB, {2, 1, 0, 0, -2, 0, -2, -2, -2, -2}},
      {33, 1, LAB, {2, 1, 0, 0, -2, 0, -2, -2, -2, -2}},
      {33, 0, MLAB, {2, 1, 0, 0, -2, 0, 2, 0, 2, 0}},
      {33, 1, MLAB, {2, 1, 0, 0, -2, 0, 2, 0, 2, 0}},
      {16, 0, 0, {-2, 1, 3, 2, 10, 4, 12, 12}},
      {16, 1, 0, {-2, 1, 3, 2, 10, 4, 12, 12}},
      {61, 0, 0, {-2, -2, 0, 1, -2, -2}},
      {61, 1, 0, {1, 0, -2, -2, -2, -2}},
      {61, 2, 0, {-2, -2, -2, -2, 1, 0}},
      {64, 0, 0, {3, 1, -2, -2, -2, -2, 4, 8, 16, 32, 64, 128}},
      {64, 1, 0, {-2, -2, 1, 3, -2, -2, 4, 8, 16, 32, 64, 128}},
      {65, -1, 0, {-2, -2, 0, 1, -2, -2}},
      {67, 0, 0, {-2, -2, -2, -2, 0, 1}},
      {62, 0, 0, {0, 2, -2, -2, -2, -2, 5, 9, 17, 33, 65, 129, 1}},
      {62, 1, 0, {-2, -2, -2, -2, 0, 2, 5, 9, 17, 33, 65, 129, 1}},
      {29, -1, MLAB, {1, 0}},
  };
  for (const CODES& c : table) {
    for (int block : {LAB, MLAB}) {
      if (c.block != 0 && c.block != block) continue;
      SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.index) + " in " + std::to_string(block));
      EXPECT_EQ(aux(c.type, c.index, block), c.codes);
    }
  }
}

TEST_F(BromixLabTest, DefaultsArchValuesAndMarkersByFamilyAndDevice) {
  // Default settings of every call that do not depend on the family, by (type, index).
  const std::vector<std::vector<int>> fixed_defaults = {
      {30, 0, 4}, {30, 1, 4},  {20, 0, 2},  {20, 1, 2}, {20, 2, 2}, {20, 3, 2},  {20, 4, 2},  {20, 5, 2},  {34, 0, 3},
      {34, 1, 3}, {36, -1, 0}, {12, -1, 0}, {16, 0, 2}, {16, 1, 2}, {63, 0, 1},  {63, 1, 1},  {63, 2, 1},  {69, 1, 1},
      {69, 3, 1}, {69, 6, 1},  {53, 0, 1},  {53, 1, 1}, {53, 2, 1}, {54, -1, 0}, {62, 0, 12}, {62, 1, 12}, {73, -1, 0}};
  struct CASE {
    // The two inputs are varied separately, because the family and the device number steer
    // different values. bromix gives the expected branch, and unknown says that a report is due.
    int family, device;
    bool bromix;
    bool unknown;
  };
  // Family 48 takes the BROMIX values; 40, 47 and 7 take the other set without a report. Family 99
  // is reported but still ends up with that other set. Device 432 is tried with both sets, to show
  // that its effect does not depend on the family.
  const CASE cases[] = {{48, 100, true, false}, {40, 100, false, false}, {47, 100, false, false},
                        {7, 100, false, false}, {99, 100, false, true},  {48, 432, true, false},
                        {40, 432, false, false}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.family) + " on device " + std::to_string(c.device));
    reset_device();
    MSG_INTERNAL_ERROR::clear_reports();
    // Set before the builder is created and before the die is built, so both steps see the family
    // and the device of this case.
    set_family(c.family);
    dev().basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(c.device));
    add_blocks({IMPL_LAB, IMPL_MLAB});
    builder().build_asmdb_for_lab_and_mlab(new_die(), CRAM_COLS);
    // One report per call.
    EXPECT_EQ(report_texts(),
              c.unknown ? std::vector<std::string>({"unknown family", "unknown family"}) : std::vector<std::string>());

    std::vector<std::vector<int>> defaults[2];
    // Sorts the settings by block type and keeps their order within each. Every default made by
    // the build has to be a mux setting; single default bits are added only later, by section
    // lines.
    for (ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups()) {
      auto* setting = dynamic_cast<ASMDB_DEFAULT_MUX_SETTING*>(d);
      ASSERT_NE(setting, nullptr);
      ASMDB_ARCH_GROUP_BASE* g = setting->get_group();
      defaults[g->get_block_type() == B(LAB) ? 0 : 1].push_back(
          {static_cast<int>(g->get_type()), g->get_index(), setting->get_setting()});
    }
    // One of the two LUT function group types gets default 0 and the other -1. BROMIX gives 0 to
    // type 5 and -1 to type 4, and the other families swap the two.
    const int function = c.bromix ? 0 : -1, inverted = c.bromix ? -1 : 0;
    std::vector<std::vector<int>> mlab_defaults = fixed_defaults;
    // The first 12 items belong to groups created before the LUT functions: two of type 30, six of
    // type 20, two of type 34, then types 36 and 12. The four extra MLAB settings follow directly
    // after those.
    mlab_defaults.insert(mlab_defaults.begin() + 12,
                         {{5, 0, function}, {5, 1, function}, {4, 0, inverted}, {4, 1, inverted}});
    EXPECT_EQ(defaults[0], fixed_defaults);
    EXPECT_EQ(defaults[1], mlab_defaults);

    // Arch values: (type, index) and the value, on both block types; the rest carry none.
    const std::vector<std::tuple<int, int, bool>> arch = {
        {36, -1, !c.bromix}, {12, -1, c.device != 432}, {5, 0, c.bromix}, {5, 1, c.bromix}, {31, 0, false},
        {31, 1, false},      {54, -1, false},           {73, -1, false}};
    for (int block : {LAB, MLAB}) {
      unsigned with_arch = 0;
      for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
        ASMDB_ARCH_GROUP_CALC* calc = m_die->get_arch_group(g)->cast_to_calc();
        if (calc->get_block_type() == B(block) && calc->has_mux_arch_value(0)) ++with_arch;
      }
      // Eight groups in each block type are the ones listed above. The MLAB's other two are the
      // type 4 groups, whose value is checked separately below.
      EXPECT_EQ(with_arch, block == LAB ? 8u : 10u);
      for (const auto& a : arch) {
        ASMDB_ARCH_GROUP_CALC* g = group(std::get<0>(a), std::get<1>(a), block);
        EXPECT_TRUE(g->has_mux_arch_value(0));
        EXPECT_EQ(g->get_mux_arch_value(0), std::get<2>(a)) << std::get<0>(a) << "/" << std::get<1>(a);
      }
    }
    for (int index : {0, 1}) {
      EXPECT_TRUE(group(4, index, MLAB)->has_mux_arch_value(0));
      EXPECT_EQ(group(4, index, MLAB)->get_mux_arch_value(0), c.bromix);
    }
  }
}

TEST_F(BromixLabTest, BuildMarksTheBitsNoLineServes) {
  add_blocks({IMPL_LAB, IMPL_MLAB});
  built_die();
  for (int block : {LAB, MLAB}) {
    // Entry 1 of the second type 64 group starts at -5 and not at the usual -1, which marks a bit
    // that no address will be read for. The first group has no such entry.
    EXPECT_EQ(mux(64, 1, block, 0, 0), unset_but(8, {{1, -5}}));
    EXPECT_EQ(mux(64, 0, block, 0, 0), std::vector<int>(8, -1));
  }
  // The write port is not connected in ALEs 0 and 5.
  for (unsigned ale = 0; ale < 10; ++ale) {
    SCOPED_TRACE(ale);
    // -2 stands for not connected and -1 for not set yet. Both stages of the write port are marked
    // in ALEs 0 and 5; the read address inputs are connected in all ten ALEs.
    const int value = (ale == 0 || ale == 5) ? -2 : -1;
    EXPECT_EQ(mux(24, -1, MLAB, 0, ale), std::vector<int>(4, value));
    EXPECT_EQ(mux(24, -1, MLAB, 1, ale), std::vector<int>(3, value));
    EXPECT_EQ(mux(25, 0, MLAB, 0, ale), std::vector<int>(4, -1));
  }
  // Nothing else is set before the file is read.
  unsigned set = 0;
  // Only mux cells are counted. Aux muxes of mapped groups already hold their codes after the
  // build.
  for (const CELL& c : cells_of(*m_die))
    if (std::get<3>(c) == 'M' && std::get<7>(c) != -1) ++set;
  // One -5 entry in each of the two block types makes 2. The write port adds two ALEs with 4
  // first-stage and 3 second-stage entries each, which is 14, so the total is 16.
  EXPECT_EQ(set, 2u + 2u * (4u + 3u));
}

// ================================================================ "$CRAM": interconnect lines

TEST_F(BromixLabTest, FirstStageLinesSetBitAuxAndSelectionEntries) {
  add_blocks({IMPL_LAB, IMPL_MLAB});
  built_die();
  // Three lines go to input B, two of them with the same triple, and one goes to a LAB-wide input.
  // The last line belongs to another reader and ends the run.
  const std::string lines = leim1("SW_L_LEIM_1", 500, "LAB1", "N0", "LOCAL3", "N1", "LAB2", "N2", "LE3_DATAB") +
                            // The same three lines for another ALE: the same first-stage mux.
                            leim1("SW_L_LEIM_1", 501, "LAB1", "N0", "LOCAL3", "N1", "LAB2", "N2", "LE7_DATAB") +
                            // Another order is another triple.
                            leim1("SW_L_LEIM_1", 502, "LAB0", "N1", "LAB3", "N0", "LOCAL0", "N2", "LE3_DATAB") +
                            // The LAB-wide input C; local line 19 is the last line.
                            leim1("SW_L_LEIM_1", 600, "LAB0", "N0", "LAB3", "N1", "LOCAL19", "N2", "LSIMC") +
                            line("SW_L_CLKMUX", 1, "LABCLKA LINE0");
  const READ r = read(lines, leim(LAB));
  EXPECT_TRUE(r.more);
  EXPECT_EQ(r.waiting, "SW_L_CLKMUX");
  // The interconnect reader handles both stages, so it prints both names even though no
  // second-stage line is present.
  EXPECT_EQ(CERR.get_captured_lines(), std::vector<std::string>({"SW_L_LEIM_1", "SW_L_LEIM_2"}));
  // Every input but LSIMC and DATAB reaches no line; those two reach too few.
  EXPECT_EQ(count_reports_of(COUNT), 14);
  EXPECT_TRUE(report_texts_except({COUNT}).empty());

  // The entry is the number of the triple and not the order within the ALE. Address 500 sits at
  // entry 0, and 502 brings a new triple that becomes number 1.
  EXPECT_EQ(mux(22, 1, LAB, 0, 3), std::vector<int>({500, 502, -1, -1}));
  // The same triple keeps number 0 in ALE 7, because the numbering is shared by all ALEs of an
  // input.
  EXPECT_EQ(mux(22, 1, LAB, 0, 7), std::vector<int>({501, -1, -1, -1}));
  // Lines 1, 2, 7 (local 3 after four LAB lines) by mux 0; 0, 3, 4 by mux 1.
  std::vector<int> holes(24, -2);
  std::vector<int> aux_b = holes, sel_b = holes;
  // The aux entry says which first-stage mux serves a line, and the selection entry says on which
  // node. For the line at address 502, LAB0 on N1 gives aux_b[0] = 1 and sel_b[0] = 1.
  aux_b[1] = 0, aux_b[7] = 0, aux_b[2] = 0, aux_b[0] = 1, aux_b[3] = 1, aux_b[4] = 1;
  sel_b[1] = 0, sel_b[7] = 1, sel_b[2] = 2, sel_b[0] = 1, sel_b[3] = 0, sel_b[4] = 2;
  EXPECT_EQ(aux(22, 1, LAB), aux_b);
  EXPECT_EQ(selection(22, 1, LAB), sel_b);
  EXPECT_EQ(mux(60, 2, LAB, 0, 0), std::vector<int>({600, -1, -1, -1}));
  std::vector<int> aux_c = holes, sel_c = holes;
  aux_c[0] = 0, aux_c[3] = 0, aux_c[23] = 0;
  sel_c[0] = 0, sel_c[3] = 1, sel_c[23] = 2;
  EXPECT_EQ(aux(60, 2, LAB), aux_c);
  EXPECT_EQ(selection(60, 2, LAB), sel_c);
  // The other inputs' entries are all unconnected; the MLAB is untouched.
  EXPECT_EQ(aux(22, 0, LAB), holes);
  // Still -1 and not -2, so reading the LAB's lines runs no hole check on the MLAB.
  EXPECT_EQ(aux(22, 1, MLAB), std::vector<int>(24, -1));
}

TEST_F(BromixLabTest, MlabLinesAlsoFeedTheirLutRamInputs) {
  add_blocks({IMPL_LAB, IMPL_MLAB});
  struct CASE {
    const char* destination;
    // The index of the type 22 group the destination always writes. The LUT-RAM group next to it
    // is type 25 for a read address, type 24 for the write port, or none.
    int lut_input;
    int lutram_type, lutram_index;  // type 0: none
    unsigned ale;
  };
  // The read address index mostly follows the input, but E0 goes to index 5 and F0 to index 4, so
  // the last two are crossed. E1 has no LUT-RAM counterpart, and F1 feeds the write port in ALE 1
  // but not in ALEs 0 and 5.
  const CASE cases[] = {
      {"LE2_DATAA", 0, 25, 0, 2},  {"LE2_DATAB", 1, 25, 1, 2},   {"LE2_DATAC0", 2, 25, 2, 2},
      {"LE2_DATAC1", 3, 25, 3, 2}, {"LE2_DATAE0", 4, 25, 5, 2},  {"LE2_DATAF0", 5, 25, 4, 2},
      {"LE2_DATAE1", 6, 0, 0, 2},  {"LE1_DATAF1", 7, 24, -1, 1}, {"LE0_DATAF1", 7, 0, 0, 0},
      {"LE5_DATAF1", 7, 0, 0, 5},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.destination);
    built_die();
    const std::vector<CELL> before = cells_of(*m_die);
    const std::string lines = leim1("SW_ML_LEIM_1", 800, "LAB1", "N0", "LAB2", "N1", "LAB3", "N2", c.destination) +
                              leim2("SW_ML_LEIM_2", 900, "N2", c.destination);
    read(lines, leim(MLAB));
    EXPECT_TRUE(report_texts_except({COUNT}).empty());
    std::vector<CELL> expected;
    const auto add = [&](int type, int index) {
      // The first-stage address lands in slot 0 at entry 0, as this is the first triple. The
      // second-stage address lands in slot 1 at entry 2, because the line names node N2.
      expected.emplace_back(type, index, MLAB, 'M', c.ale, 0u, 0u, 800);
      expected.emplace_back(type, index, MLAB, 'M', c.ale, 1u, 2u, 900);
    };
    add(22, c.lut_input);
    if (c.lutram_type != 0) add(c.lutram_type, c.lutram_index);
    std::vector<CELL> changed;
    for (const CELL& cell : changed_cells(before, cells_of(*m_die)))
      if (std::get<3>(cell) == 'M') changed.push_back(cell);
    std::sort(changed.begin(), changed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(changed, expected);
    // Both groups record the same first-stage mux for the three lines.
    EXPECT_EQ(aux(22, c.lut_input, MLAB)[1], 0);
    if (c.lutram_type != 0) {
      EXPECT_EQ(aux(c.lutram_type, c.lutram_index, MLAB), aux(22, c.lut_input, MLAB));
      EXPECT_EQ(selection(c.lutram_type, c.lutram_index, MLAB), selection(22, c.lut_input, MLAB));
    }
  }
}

TEST_F(BromixLabTest, HoleCheckReportsEveryInputOfAnEmptyRun) {
  add_blocks({IMPL_LAB, IMPL_MLAB});
  for (int block : {LAB, MLAB}) {
    SCOPED_TRACE(block);
    built_die();
    // A line of another reader comes first, so the interconnect run is empty. The hole check is
    // still due, because it runs when the run ends and not per line.
    const READ r = read(line("SW_IO_X", 1, "A"), leim(block));
    EXPECT_TRUE(r.more);
    EXPECT_EQ(r.waiting, "SW_IO_X");
    // The LAB counts 8 ALE inputs and 6 LAB-wide ones. The MLAB adds 6 read addresses and the
    // write port, which makes 21.
    EXPECT_EQ(report_texts(), std::vector<std::string>(block == LAB ? 14 : 21, COUNT));
    // With no line read, every entry becomes -2, for ALE inputs and LAB-wide inputs alike.
    EXPECT_EQ(aux(22, 7, block), std::vector<int>(24, -2));
    EXPECT_EQ(selection(60, 0, block), std::vector<int>(24, -2));
    if (block == MLAB) {
      EXPECT_EQ(aux(24, -1, MLAB), std::vector<int>(24, -2));
    }
    // The LAB call counts no LUT-RAM input.
    if (block == LAB) {
      EXPECT_EQ(aux(24, -1, MLAB), std::vector<int>(24, -1));
    }
  }
}

TEST_F(BromixLabTest, InputsReachingHalfTheLinesPassTheHoleCheck) {
  add_blocks({IMPL_LAB, IMPL_MLAB});
  for (int block : {LAB, MLAB}) {
    SCOPED_TRACE(block);
    built_die();
    const std::string prefix = block == LAB ? "SW_L_LEIM_1" : "SW_ML_LEIM_1";
    std::string lines;
    int address = 100;
    // Gives each of the 14 destinations its own four lines, with addresses that do not overlap. In
    // the MLAB these also fill the seven LUT-RAM inputs, so no separate lines are needed for them.
    for (const std::string& d : all_destinations(block == MLAB)) {
      lines += half_of_the_lines(prefix, address, d);
      address += 4;
    }
    read(lines, leim(block));
    // 12 of 24 lines is exactly the number the check asks for, so not a single report is due, not
    // even for the 12 lines that stay unconnected.
    EXPECT_TRUE(report_texts().empty());
    std::vector<int> reached(24, -2);
    for (int i = 0; i < 12; ++i) reached[i] = i / 3;
    EXPECT_EQ(aux(22, 5, block), reached);
    EXPECT_EQ(aux(60, 5, block), reached);
    if (block == MLAB) {
      EXPECT_EQ(aux(24, -1, block), reached);
    }
  }
}

TEST_F(BromixLabTest, SecondStageLinesSetOnlyTheSecondStage) {
  add_blocks({IMPL_LAB, IMPL_MLAB});
  built_die();
  const std::vector<CELL> before = cells_of(*m_die);
  read(leim2("SW_L_LEIM_2", 700, "N2", "LE3_DATAA") + leim2("SW_L_LEIM_2", 701, "N1", "LSIMF") +
           leim2("SW_L_LEIM_2", 702, "N0", "LE9_DATAE1"),
       leim(LAB));
  EXPECT_TRUE(report_texts_except({COUNT}).empty());
  std::vector<CELL> changed;
  for (const CELL& cell : changed_cells(before, cells_of(*m_die)))
    if (std::get<3>(cell) == 'M') changed.push_back(cell);
  // The address goes to slot 1, at the entry given by the node. LSIMF is index 5 of the LAB-wide
  // type 60, with the single instance 0. The list is in group order, so address 702 comes before
  // 701.
  EXPECT_EQ(changed, std::vector<CELL>({CELL{22, 0, LAB, 'M', 3, 1, 2, 700}, CELL{22, 6, LAB, 'M', 9, 1, 0, 702},
                                        CELL{60, 5, LAB, 'M', 0, 1, 1, 701}}));
}

// A faulty interconnect line writes nothing at all, or all but its faulty entries.
TEST_F(BromixLabTest, FaultyInterconnectLines) {
  add_blocks({IMPL_LAB, IMPL_MLAB});
  const std::string L1 = "SW_L_LEIM_1", L2 = "SW_L_LEIM_2";
  // Four lines that use up the four first-stage muxes of DATAA.
  const std::string full = half_of_the_lines(L1, 10, "LE0_DATAA");
  struct CASE {
    const char* name;
    std::string lines;
    std::vector<std::string> reports;  // besides the hole check's
    std::vector<CELL> changes;         // besides those of `baseline`; mux 0 and aux/selection entries
    std::string baseline;
    std::string stderr_text;
  };
  // The pair of entries that one good line name leaves behind: the aux mux records the first-stage
  // mux and the selection mux the node.
  const auto aux_sel = [](int type, int index, unsigned line, int mux, int node) {
    return std::vector<CELL>{CELL{type, index, LAB, 'A', 0, 0, line, mux},
                             CELL{type, index, LAB, 'S', 0, 0, line, node}};
  };
  const auto join = [](std::vector<std::vector<CELL>> parts) {
    std::vector<CELL> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  // The first-stage bit in ALE 3 at entry 0, holding the address 50 of the faulty line. It appears
  // where only one of the three line names was bad.
  const CELL bit{22, 0, LAB, 'M', 3, 0, 0, 50};
  // Two outcomes are told apart. A bad node, destination or ALE, or a triple beyond the last
  // first-stage mux, drops the whole line. A bad line name loses only its own entry, while the
  // address and the two good names are still stored.
  const CASE cases[] = {
      {"node above 2",
       leim1(L1, 50, "LAB1", "N0", "LAB2", "N3", "LAB3", "N2", "LE3_DATAA"),
       {"node_index < 3"},
       {},
       "",
       ""},
      {"LAB line past the LAB lines",
       leim1(L1, 50, "LAB5", "N0", "LAB2", "N1", "LAB3", "N2", "LE3_DATAA"),
       {"line_index[node_index] < NUM_PIA_LINES_PER_LAB"},
       join({{bit}, aux_sel(22, 0, 2, 0, 1), aux_sel(22, 0, 3, 0, 2)}),
       "",
       ""},
      {"local line 20",
       leim1(L1, 50, "LAB1", "N0", "LOCAL20", "N1", "LAB3", "N2", "LE3_DATAA"),
       {"line_index[node_index] < (NUM_ALE_PER_LAB*2)"},
       join({{bit}, aux_sel(22, 0, 1, 0, 0), aux_sel(22, 0, 3, 0, 2)}),
       "",
       ""},
      {"illegal line name",
       leim1(L1, 50, "LAB1", "N0", "XYZ2", "N1", "LAB3", "N2", "LE3_DATAA"),
       {RBA_ERROR},
       join({{bit}, aux_sel(22, 0, 1, 0, 0), aux_sel(22, 0, 3, 0, 2)}),
       "",
       "ERROR: Illegal line name XYZ2\n"},
      // Node 0 named twice: node 1 has no line.
      {"node without a line",
       leim1(L1, 50, "LAB0", "N0", "LAB1", "N0", "LAB3", "N2", "LE3_DATAA"),
       {"line_index[i] != NEG1"},
       join({{bit}, aux_sel(22, 0, 1, 0, 0), aux_sel(22, 0, 3, 0, 2)}),
       "",
       ""},
      {"LAB-wide letter G", leim1(L1, 50, "LAB1", "N0", "LAB2", "N1", "LAB3", "N2", "LSIMG"), {RBA_ERROR}, {}, "", ""},
      {"too short for the letter",
       leim1(L1, 50, "LAB1", "N0", "LAB2", "N1", "LAB3", "N2", "LSIM"),
       {RBA_ERROR},
       {},
       "",
       ""},
      {"no input", leim1(L1, 50, "LAB1", "N0", "LAB2", "N1", "LAB3", "N2", "LE3_DATAX"), {RBA_ERROR}, {}, "", ""},
      {"ALE 12", leim1(L1, 50, "LAB1", "N0", "LAB2", "N1", "LAB3", "N2", "LE12_DATAA"), {ALE_RANGE}, {}, "", ""},
      {"no ALE digit", leim1(L1, 50, "LAB1", "N0", "LAB2", "N1", "LAB3", "N2", "LEX_DATAA"), {ALE_RANGE}, {}, "", ""},
      {"too short for the ALE", leim1(L1, 50, "LAB1", "N0", "LAB2", "N1", "LAB3", "N2", "LE"), {ALE_RANGE}, {}, "", ""},
      {"fifth first-stage mux",
       leim1(L1, 50, "LOCAL8", "N0", "LOCAL9", "N1", "LOCAL10", "N2", "LE3_DATAA"),
       {"mux_index < (TOTAL_PIA_PER_LAB / 6)"},
       {},
       full,
       ""},
      {"second stage node 3", leim2(L2, 50, "N3", "LE3_DATAA"), {"node_index < 3"}, {}, "", ""},
      {"second stage letter G", leim2(L2, 50, "N1", "LSIMG"), {RBA_ERROR}, {}, "", ""},
      {"second stage ALE 10", leim2(L2, 50, "N1", "LE10_DATAA"), {ALE_RANGE}, {}, "", ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // A line of another reader ends the run.
    const std::string end = line("SW_IO_X", 1, "A");
    // The baseline run goes through the same hole check as the run under test, so the -2 entries
    // cancel out and only the effect of the faulty line is left in the comparison.
    built_die();
    read(c.baseline + end, leim(LAB));
    const std::vector<CELL> expected_base = cells_of(*m_die);
    built_die();
    // Of these cases, only the illegal line name writes to the error stream besides its report.
    // For the others the captured text must be empty.
    testing::internal::CaptureStderr();
    const READ r = read(c.baseline + c.lines + end, leim(LAB));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.stderr_text);
    // A faulty line must not end the run: the reader goes on to the closing line, which belongs to
    // another reader.
    EXPECT_TRUE(r.more);
    EXPECT_EQ(report_texts_except({COUNT}), c.reports);
    // The hole check turns every entry the line did not write into -2.
    std::vector<CELL> changed = changed_cells(expected_base, cells_of(*m_die));
    std::vector<CELL> expected = c.changes;
    std::sort(changed.begin(), changed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(changed, expected);
  }
}

// A file repeats the first-stage lines of the generic block for every block. Each copy of a
// line must be read as the first was: the same writes, and every report (and error text)
// once per copy. The copies of the same text are compared with copies that differ only in
// trailing blanks (so no copy has the text of another), read the same way.
TEST_F(BromixLabTest, RepeatedFirstStageTextsReadAsFreshLines) {
  add_blocks({IMPL_LAB, IMPL_MLAB});
  struct CASE {
    const char* name;
    int block;
    std::vector<std::string> tokens;  // the three (line, node) pairs and the destination
    unsigned reports;                 // per copy, besides the hole check's
  };
  // Covers good lines of each kind of destination and faults found at different points: in the
  // node, in a line name, in the destination and at the time of writing. A reader that remembers
  // decoded texts has to get each of them right on the second copy.
  const CASE cases[] = {
      {"ALE input", LAB, {"LAB1", "N0", "LOCAL3", "N1", "LAB2", "N2", "LE3_DATAB"}, 0},
      {"LAB-wide input", LAB, {"LAB0", "N0", "LAB3", "N1", "LOCAL19", "N2", "LSIMC"}, 0},
      {"MLAB input with its LUT-RAM input", MLAB, {"LAB1", "N0", "LAB2", "N1", "LAB3", "N2", "LE2_DATAB"}, 0},
      {"node above 2", LAB, {"LAB1", "N0", "LAB2", "N3", "LAB3", "N2", "LE3_DATAA"}, 1},
      {"illegal line name", LAB, {"LAB1", "N0", "XYZ2", "N1", "LAB3", "N2", "LE3_DATAA"}, 1},
      {"local line 20", MLAB, {"LAB1", "N0", "LOCAL20", "N1", "LAB3", "N2", "LE3_DATAA"}, 1},
      // Decoded without a report; the write reports the node without a line each time.
      {"node without a line", LAB, {"LAB0", "N0", "LAB1", "N0", "LAB3", "N2", "LE3_DATAA"}, 1},
      {"ALE 12", LAB, {"LAB1", "N0", "LAB2", "N1", "LAB3", "N2", "LE12_DATAA"}, 1},
  };
  struct RESULT {
    std::vector<CELL> cells;
    std::vector<std::string> reports;
    std::string error_text;
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string prefix = c.block == LAB ? "SW_L_LEIM_1" : "SW_ML_LEIM_1";
    // Reads four copies on a fresh die and returns everything they left behind. With same_text
    // false, copy n has n extra blanks at its end, which changes the text but not its tokens.
    const auto read_copies = [&](bool same_text) {
      std::string lines;
      for (int copy = 0; copy < 4; ++copy) {
        std::string rest = "0";
        for (const std::string& t : c.tokens) rest += " " + t;
        rest += " 0" + std::string(same_text ? 0 : copy, ' ');
        // Each copy in another block, at the same address: as a file lists them.
        lines += line(prefix, 4 * copy, 0, 50, rest);
      }
      built_die();
      testing::internal::CaptureStderr();
      read(lines + line("SW_IO_X", 1, "A"), leim(c.block));
      RESULT r;
      r.error_text = testing::internal::GetCapturedStderr();
      r.cells = cells_of(*m_die);
      r.reports = report_texts_except({COUNT});
      return r;
    };
    const RESULT same = read_copies(true);
    const RESULT distinct = read_copies(false);
    // Comparing the two runs alone would pass if both lost the repeated reports, so the number is
    // also checked against the table.
    EXPECT_EQ(same.reports.size(), 4 * c.reports);
    EXPECT_EQ(same.reports, distinct.reports);
    EXPECT_EQ(same.error_text, distinct.error_text);
    EXPECT_TRUE(same.cells == distinct.cells);
    // Guards against two equal but empty results: a line without a fault must have stored its
    // address 50 somewhere.
    if (c.reports == 0) {
      EXPECT_TRUE(std::any_of(same.cells.begin(), same.cells.end(),
                              [](const CELL& cell) { return std::get<3>(cell) == 'M' && std::get<7>(cell) == 50; }));
    }
  }
}

TEST_F(BromixLabTest, InterconnectLinesOfMissingGroupsAreReported) {
  add_blocks({IMPL_LAB, IMPL_MLAB});
  // The builder has numbered the blocks, but the die has no groups at all, so each search for a
  // group fails. The reader has to report that and still read its lines to the end.
  new_die();  // no groups
  const READ r = read(leim1("SW_L_LEIM_1", 50, "LAB1", "N0", "LAB2", "N1", "LAB3", "N2", "LE3_DATAA") +
                          leim2("SW_L_LEIM_2", 51, "N1", "LSIMA"),
                      leim(LAB));
  EXPECT_FALSE(r.more);
  EXPECT_EQ(r.section, "$CFF");
  // 14 inputs in the hole check and the two lines.
  EXPECT_EQ(report_texts(), std::vector<std::string>(16, NO_GROUP));
}

// ================================================================ "$CRAM": clock, LUT, LE-mode and section lines

struct TABLE_CASE {
  std::string rest;                  // the line's tokens after the address
  std::vector<std::string> reports;  // of the line
  std::vector<CELL> changes;         // written mux entries
};

class BromixLabTableTest : public BromixLabTest {
 protected:
  // Each case on a fresh die: its line at address 77, read alone.
  void run_cases(const char* prefix, const READER& reader, const std::vector<TABLE_CASE>& cases,
                 const std::string& blocks = "") {
    // Adds the blocks on every call, so a test that calls this for both block types has to call
    // reset_device() in between.
    add_blocks({IMPL_LAB, IMPL_MLAB});
    for (const TABLE_CASE& c : cases) {
      SCOPED_TRACE(std::string(prefix) + " " + c.rest);
      built_die();
      const std::vector<CELL> before = cells_of(*m_die);
      // The coordinates 3, 4 match those of the "ML" row used in the MLAB LUT test; the other
      // readers give the same result wherever the line lies. As the line is alone, the section
      // ends right after it.
      const READ r = read(line(prefix, 3, 4, 77, c.rest), reader, blocks);
      EXPECT_FALSE(r.more);
      EXPECT_EQ(r.section, "$CFF");
      EXPECT_EQ(report_texts(), c.reports);
      // Compares all cells, including aux and selection ones, so these readers are held to
      // changing nothing beyond the listed mux entries.
      EXPECT_EQ(changed_cells(before, cells_of(*m_die)), c.changes);
      EXPECT_EQ(CERR.get_captured_lines(), std::vector<std::string>({prefix}));
    }
  }
};

// Builds an expected cell for slot 0, where all the groups of these readers keep their bits. The
// default value is the address that run_cases() puts on its line.
CELL at(int type, int index, int block, unsigned instance, unsigned bit, int value = 77) {
  return CELL{type, index, block, 'M', instance, 0, bit, value};
}

TEST_F(BromixLabTableTest, ClockLines) {
  // The letters A and B choose type 64 with index 0 and 1, C and D type 62 with index 0 and 1. The
  // entry is the line number plus 2, as entries 0 and 1 are set by section lines: LINE5 goes to
  // entry 7. An unknown or lower-case letter gives a second report for the group that is not
  // found.
  for (int block : {LAB, MLAB}) {
    run_cases(block == LAB ? "SW_L_CLKMUX" : "SW_ML_CLKMUX", clkmux(block),
              {
                  {"LABCLKA LINE0", {}, {at(64, 0, block, 0, 2)}},
                  {"LABCLKB LINE5", {}, {at(64, 1, block, 0, 7)}},
                  {"LABCLKC LINE0", {}, {at(62, 0, block, 0, 2)}},
                  {"LABCLKD 3", {}, {at(62, 1, block, 0, 5)}},
                  {"LABCLKE LINE0", {RBA_ERROR, NO_GROUP}, {}},
                  {"labclka LINE0", {RBA_ERROR, NO_GROUP}, {}},
                  {"LABCLKA LINE6", {"(line_index >= 0) && (line_index <= 5)"}, {}},
              });
    reset_device();
  }
}

TEST_F(BromixLabTableTest, LabLutLines) {
  // The first token is the ALE, the second names the LUT half and the bit. In "X_RB0LUT_RB1LUT7"
  // the half comes from the first "RB" and the bit from the final number, so it writes bit 7 of
  // half 0. Both ends of the ALE range, -1 and 10, are rejected.
  run_cases("SW_L_LUT", lut(LAB),
            {
                {"3 RB0LUT5", {}, {at(5, 0, LAB, 3, 5)}},
                {"9 RB1LUT31", {}, {at(5, 1, LAB, 9, 31)}},
                {"0 X_RB0LUT_RB1LUT7", {}, {at(5, 0, LAB, 0, 7)}},
                {"3 RB2LUT5", {"unknown LUT or LUTRAM bit"}, {}},
                {"3 RB0LUT32", {"lut_bit < 32"}, {}},
                {"10 RB0LUT1", {ALE_RANGE}, {}},
                {"-1 RB0LUT1", {ALE_RANGE}, {}},
            });
}

TEST_F(BromixLabTableTest, MlabLutLinesWriteTheSecondPosition) {
  // The "ML" row at the lines' RBA coordinates gives block value 2 = 5000.
  const std::string blocks = "ML 3 4 1 5000 0 0 0 0\n";
  // Each good line writes twice: its own address into type 5 and the second position into type 4.
  // That position is the block value plus the last token times the CRAM columns, so a last token
  // of 2 gives 5000 + 2 * 40 = 5080. A faulty line must write neither.
  run_cases("SW_ML_LUTRAM", lut(MLAB),
            {
                {"3 11 12 RB0LUT5 0", {}, {at(5, 0, MLAB, 3, 5), at(4, 0, MLAB, 3, 5, 5000)}},
                {"7 0 0 RB1LUT31 2", {}, {at(5, 1, MLAB, 7, 31), at(4, 1, MLAB, 7, 31, 5000 + 2 * CRAM_COLS)}},
                {"7 0 0 RB3LUT1 2", {"unknown LUT or LUTRAM bit"}, {}},
                {"11 0 0 RB0LUT1 2", {ALE_RANGE}, {}},
            },
            blocks);
}

TEST_F(BromixLabTableTest, LeModeLines) {
  // RB0 and RB1 accept functions 0 to 16, and RB2 accepts 0 to 2. A number outside its range gives
  // the range report and then the unknown bit report, while an unknown block such as RB3 gives
  // only the latter.
  const char* const F16 = "(func_index >=0) && (func_index <= 16)";
  const char* const F2 = "(func_index >=0) && (func_index <= 2)";
  const char* const UNKNOWN = "unknown LE_MODE bit";
  for (int block : {LAB, MLAB}) {
    // The digit after RB picks the table, the number after CTL the function, and the first token
    // the ALE. Wide groups are spread over consecutive functions: 10 to 12 are entries 0 to 2 of
    // type 7, and 13 to 16 are entries 0 to 3 of type 16. Type 20 follows no such simple step, so
    // each of its indexes is listed.
    run_cases(block == LAB ? "SW_L_LEMODE" : "SW_ML_LEMODE", le_mode(block),
              {
                  {"7 RB1CTL0", {}, {at(20, 5, block, 7, 0)}},
                  {"7 RB1CTL1", {}, {at(20, 3, block, 7, 0)}},
                  {"7 RB1CTL2", {}, {at(20, 4, block, 7, 0)}},
                  {"2 RB0CTL0", {}, {at(20, 2, block, 2, 0)}},
                  {"2 RB0CTL1", {}, {at(20, 0, block, 2, 0)}},
                  {"2 RB0CTL3", {}, {at(30, 0, block, 2, 0)}},
                  {"2 RB1CTL3", {}, {at(30, 1, block, 2, 0)}},
                  {"2 RB0CTL5", {}, {at(33, 0, block, 2, 1)}},
                  {"2 RB1CTL6", {}, {at(34, 1, block, 2, 0)}},
                  {"2 RB0CTL7", {}, {at(34, 0, block, 2, 1)}},
                  {"2 RB1CTL8", {}, {at(6, 1, block, 2, 0)}},
                  {"2 RB0CTL9", {}, {at(31, 0, block, 2, 0)}},
                  {"2 RB1CTL12", {}, {at(7, 1, block, 2, 2)}},
                  {"2 RB0CTL13", {}, {at(16, 0, block, 2, 0)}},
                  // Every bit of register block 1 too: the index is the row's index plus its step.
                  {"5 RB1CTL4", {}, {at(33, 1, block, 5, 0)}},
                  {"5 RB1CTL5", {}, {at(33, 1, block, 5, 1)}},
                  {"5 RB1CTL7", {}, {at(34, 1, block, 5, 1)}},
                  {"5 RB1CTL9", {}, {at(31, 1, block, 5, 0)}},
                  {"5 RB1CTL10", {}, {at(7, 1, block, 5, 0)}},
                  {"5 RB1CTL11", {}, {at(7, 1, block, 5, 1)}},
                  {"5 RB1CTL13", {}, {at(16, 1, block, 5, 0)}},
                  {"5 RB1CTL14", {}, {at(16, 1, block, 5, 1)}},
                  {"5 RB1CTL15", {}, {at(16, 1, block, 5, 2)}},
                  {"5 RB1CTL16", {}, {at(16, 1, block, 5, 3)}},
                  {"0 RB0CTL16", {}, {at(16, 0, block, 0, 3)}},
                  {"4 RB2CTL0", {}, {at(37, -1, block, 4, 0)}},
                  {"4 RB2CTL1", {}, {at(12, -1, block, 4, 0)}},
                  {"9 RB2CTL2", {}, {at(36, -1, block, 9, 0)}},
                  {"0 RB0CTL17", {F16, UNKNOWN}, {}},
                  {"0 RB2CTL3", {F2, UNKNOWN}, {}},
                  {"0 RB3CTL1", {UNKNOWN}, {}},
                  {"10 RB0CTL1", {ALE_RANGE}, {}},
              });
    reset_device();
  }
}

TEST_F(BromixLabTableTest, SectionLines) {
  for (int block : {LAB, MLAB}) {
    const bool mlab = block == MLAB;
    // For bits from RSCNT25 on, the LAB gives this report and writes nothing, while the MLAB gives
    // none. It is kept as a list so that it can be used as the whole expectation or as the start
    // of a longer one.
    const std::vector<std::string> lab_only =
        mlab ? std::vector<std::string>() : std::vector<std::string>{"lab_type == BLOCK_MLAB"};
    // Numbers after RSMUX and RSCNT are looked up separately, and where both names occur RSMUX
    // wins. RSCNT16 is accepted without effect. RSCNT2 is not in this table, as it adds a default
    // bit and has a test of its own.
    std::vector<TABLE_CASE> cases = {
        {"RSMUX0", {}, {at(62, 1, block, 0, 1)}},
        {"RSMUX1", {}, {at(61, 2, block, 0, 0)}},
        {"RSMUX2", {}, {at(67, 0, block, 0, 0)}},
        {"RSMUX3", {}, {at(64, 1, block, 0, 0)}},
        {"RSMUX4", {}, {at(65, -1, block, 0, 0)}},
        {"RSMUX5", {}, {at(61, 0, block, 0, 0)}},
        {"RSMUX6", {}, {at(64, 0, block, 0, 0)}},
        {"RSMUX7", {}, {at(64, 0, block, 0, 1)}},
        {"RSMUX8", {}, {at(61, 1, block, 0, 0)}},
        {"RSMUX9", {}, {at(62, 0, block, 0, 1)}},
        {"RSMUX10", {"Unknown RSMUX Bit"}, {}},
        {"RSCNT0", {}, {at(71, -1, block, 0, 0)}},
        {"RSCNT1", {}, {at(72, -1, block, 0, 0)}},
        {"RSCNT3", {}, {at(73, -1, block, 0, 0)}},
        {"RSCNT4", {}, {at(69, 0, block, 0, 0)}},
        {"RSCNT5", {}, {at(63, 0, block, 0, 0)}},
        {"RSCNT6", {}, {at(69, 1, block, 0, 0)}},
        {"RSCNT7", {}, {at(53, 0, block, 0, 0)}},
        {"RSCNT8", {}, {at(69, 2, block, 0, 0)}},
        {"RSCNT9", {}, {at(63, 1, block, 0, 0)}},
        {"RSCNT10", {}, {at(69, 3, block, 0, 0)}},
        {"RSCNT11", {}, {at(53, 1, block, 0, 0)}},
        {"RSCNT12", {}, {at(69, 5, block, 0, 0)}},
        {"RSCNT13", {}, {at(63, 2, block, 0, 0)}},
        {"RSCNT14", {}, {at(69, 6, block, 0, 0)}},
        {"RSCNT15", {}, {at(53, 2, block, 0, 0)}},
        {"RSCNT16", {}, {}},
        {"RSCNT17", {}, {at(55, -1, block, 0, 0)}},
        {"RSCNT18", {}, {at(69, 4, block, 0, 0)}},
        {"RSCNT19", {}, {at(69, 9, block, 0, 0)}},
        {"RSCNT20", {}, {at(54, -1, block, 0, 0)}},
        {"RSCNT21", {}, {at(69, 7, block, 0, 0)}},
        {"RSCNT22", {}, {at(62, 0, block, 0, 0)}},
        {"RSCNT23", {}, {at(69, 8, block, 0, 0)}},
        {"RSCNT24", {}, {at(62, 1, block, 0, 0)}},
        {"X_RSCNT_RSMUX5", {}, {at(61, 0, block, 0, 0)}},
        {"RSFOO3", {"Unknown RBA Line"}, {}},
    };
    // The LUT-RAM bits: the MLAB's groups; in the LAB reported, and nothing to set.
    const std::vector<std::pair<const char*, CELL>> lutram = {{"RSCNT25", at(27, -1, block, 0, 0)},
                                                              {"RSCNT26", at(26, -1, block, 0, 0)},
                                                              {"RSCNT27", at(28, -1, block, 0, 0)},
                                                              {"RSCNT28", at(28, -1, block, 0, 1)},
                                                              {"RSCNT30", at(29, -1, block, 0, 0)}};
    // The same bits are expected in both block types and only the outcome differs, so one entry
    // serves both.
    for (const auto& l : lutram)
      cases.push_back({l.first, lab_only, mlab ? std::vector<CELL>{l.second} : std::vector<CELL>()});
    // Bits 29 and 31 are known but set nothing, not even in the MLAB.
    cases.push_back({"RSCNT29", lab_only, {}});
    cases.push_back({"RSCNT31", lab_only, {}});
    // Above 31 the block type check still comes first, so the LAB gives two reports in this order
    // and the MLAB only the second.
    std::vector<std::string> too_high = lab_only;
    too_high.push_back("Unknown Bit Type");
    cases.push_back({"RSCNT32", too_high, {}});
    run_cases(mlab ? "SW_ML_SEC" : "SW_L_SEC", lsec(block), cases);
    reset_device();
  }
}

TEST_F(BromixLabTest, SectionLineTwoAddsADefaultBitOfTheBlockType) {
  add_blocks({IMPL_LAB, IMPL_MLAB});
  for (int block : {LAB, MLAB}) {
    SCOPED_TRACE(block);
    built_die();
    // The build has already added default settings, so the test looks at what comes after them.
    const std::size_t defaults = m_die->get_default_groups().size();
    const std::vector<CELL> before = cells_of(*m_die);
    read(line(block == LAB ? "SW_L_SEC" : "SW_ML_SEC", 321, "RSCNT2"), lsec(block));
    EXPECT_TRUE(report_texts().empty());
    // The bit is recorded as a default and not as a mux entry, so no cell may change.
    EXPECT_TRUE(changed_cells(before, cells_of(*m_die)).empty());
    ASSERT_EQ(m_die->get_default_groups().size(), defaults + 1);
    auto* bit = dynamic_cast<ASMDB_DEFAULT_BIT_CALC*>(m_die->get_default_groups().back());
    ASSERT_NE(bit, nullptr);
    EXPECT_EQ(bit->get_address(), 321);
    // The default bit must belong to the block type of the reader, which makes its address 321
    // count within that kind of block.
    EXPECT_EQ(bit->get_block_info(), m_die->get_block_info(B(block)));
    EXPECT_TRUE(bit->get_value());
  }
}

// The lines of a generic block come again for every block: a text read before writes again at
// its own line's address, and every line of a faulty text is reported, not only the first.
TEST_F(BromixLabTableTest, RepeatedTextsWriteAndReportOnEveryLine) {
  add_blocks({IMPL_LAB, IMPL_MLAB});
  built_die();
  std::vector<CELL> before = cells_of(*m_die);
  const std::size_t defaults = m_die->get_default_groups().size();
  // Good and faulty texts alternate, and each comes twice. The two RSCNT2 lines differ only in
  // their address, so a remembered text must not bring its old address along.
  read(line("SW_L_SEC", 321, "RSCNT2") + line("SW_L_SEC", 77, "RSFOO3") + line("SW_L_SEC", 322, "RSCNT2") +
           line("SW_L_SEC", 77, "RSFOO3") + line("SW_L_SEC", 77, "RSMUX1") + line("SW_L_SEC", 77, "RSMUX1"),
       lsec(LAB));
  EXPECT_EQ(report_texts(), std::vector<std::string>({"Unknown RBA Line", "Unknown RBA Line"}));
  // RSMUX1 was written twice with the same address, which leaves one changed entry.
  EXPECT_EQ(changed_cells(before, cells_of(*m_die)), std::vector<CELL>({at(61, 2, LAB, 0, 0)}));
  ASSERT_EQ(m_die->get_default_groups().size(), defaults + 2);
  for (unsigned k = 0; k < 2; ++k) {
    auto* bit = dynamic_cast<ASMDB_DEFAULT_BIT_CALC*>(m_die->get_default_groups()[defaults + k]);
    ASSERT_NE(bit, nullptr);
    // The two default bits keep the order of their lines: 321 first, then 322.
    EXPECT_EQ(bit->get_address(), static_cast<int>(321 + k));
  }

  MSG_INTERNAL_ERROR::clear_reports();
  // The die is not rebuilt between the parts of this test, so a new snapshot hides the changes
  // made by the section lines above.
  before = cells_of(*m_die);
  read(line("SW_L_LEMODE", 77, "0 RB3CTL1") + line("SW_L_LEMODE", 77, "7 RB1CTL0") +
           line("SW_L_LEMODE", 77, "0 RB3CTL1") + line("SW_L_LEMODE", 77, "7 RB1CTL0"),
       le_mode(LAB));
  EXPECT_EQ(report_texts(), std::vector<std::string>({"unknown LE_MODE bit", "unknown LE_MODE bit"}));
  EXPECT_EQ(changed_cells(before, cells_of(*m_die)), std::vector<CELL>({at(20, 5, LAB, 7, 0)}));

  MSG_INTERNAL_ERROR::clear_reports();
  before = cells_of(*m_die);
  // The faulty text comes first here, so its result would be the one remembered when the good text
  // is read.
  read(line("SW_L_CLKMUX", 77, "LABCLKA LINE6") + line("SW_L_CLKMUX", 77, "LABCLKB LINE5") +
           line("SW_L_CLKMUX", 77, "LABCLKA LINE6") + line("SW_L_CLKMUX", 77, "LABCLKB LINE5"),
       clkmux(LAB));
  const std::string line_range = "(line_index >= 0) && (line_index <= 5)";
  EXPECT_EQ(report_texts(), std::vector<std::string>({line_range, line_range}));
  EXPECT_EQ(changed_cells(before, cells_of(*m_die)), std::vector<CELL>({at(64, 1, LAB, 0, 7)}));
}

// A line after a faulty one writes into its own group only, and a faulty line never into the
// group of the line before it.
TEST_F(BromixLabTest, FaultyLinesNeverWriteIntoThePreviousLinesGroup) {
  add_blocks({IMPL_LAB, IMPL_MLAB});
  struct CASE {
    const char* prefix;
    READER reader;
    // Both lines name the same kind of bit, and only the bad one has a wrong block or letter. The
    // good line is read at address 1 and the bad one at address 2.
    std::string good, bad;
    CELL good_cell;
  };
  const CASE cases[] = {
      {"SW_L_LUT", lut(LAB), "3 RB1LUT5", "3 RB5LUT6", at(5, 1, LAB, 3, 5, 1)},
      {"SW_L_LEMODE", le_mode(LAB), "3 RB1CTL9", "3 RBXCTL9", at(31, 1, LAB, 3, 0, 1)},
      {"SW_L_CLKMUX", clkmux(LAB), "LABCLKD LINE1", "LABCLKQ LINE2", at(62, 1, LAB, 0, 3, 1)},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.prefix);
    built_die();
    const std::vector<CELL> before = cells_of(*m_die);
    const READ r = read(line(c.prefix, 1, c.good) + line(c.prefix, 2, c.bad), c.reader);
    EXPECT_FALSE(r.more);
    // Exactly one change is allowed. If the bad LUT line still used the group found for the good
    // one, a second change with value 2 would appear at entry 6 of that group.
    EXPECT_EQ(changed_cells(before, cells_of(*m_die)), std::vector<CELL>({c.good_cell}));
  }
}

TEST_F(BromixLabTest, LutReaderReportsADeviceWithoutCramColumns) {
  // Built by hand, because the device of the fixture always gets its CRAM columns. It has the LAB
  // element but no instance, and the column count was never set.
  FABGEN_DEVICE other;
  other.basic_info.add_element(LAB_ELEMENT);
  other.basic_info.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(48));
  FABGEN3_BROMIX_LAB_BUILDER b(&other.basic_info, &other.die_info, other.dirt);
  DIE_PTR die(MEM_NEW("TEST", "tests/bromix_lab_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  // The groups can still be built with a column count of 0, which gives the reader something to
  // write into. Reports up to this point are dropped below.
  b.build_asmdb_for_lab_and_mlab(die.get(), 0);
  MSG_INTERNAL_ERROR::clear_reports();
  FABGEN_RBA_FILE file;
  file.open_text("$CRAM\n" + line("SW_L_LUT", 5, "1 RB0LUT2") + "$CFF\n");
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&other.basic_info, &other.die_info, 0, 0, 0);
  parser.read_section_name(file);
  ASSERT_TRUE(parser.read_rba_cram_prefix(file));
  EXPECT_FALSE(b.read_lut_crams(file, &parser, die.get(), B(LAB)));
  // The missing count is reported once by the reader, and the line is nevertheless stored: the
  // next check finds address 5 at bit 2 of ALE 1.
  EXPECT_EQ(report_texts(),
            std::vector<std::string>({"this->m_basic_info->is_valid_int_enum(DEV_BASIC_INFO_INT_CRAM_COLS)"}));
  ASMDB_ARCH_GROUP_CALC* g = fabgen_find_arch_group_calc(die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(5), 0, B(LAB));
  EXPECT_EQ(g->get_mux(1, 0)->get_values()[2], 5);
}

// ================================================================ the chains

TEST_F(BromixLabTest, ChainsReadTheirRunsInOrderAndAnnounceEachReader) {
  add_blocks({IMPL_LAB, IMPL_MLAB});
  struct CASE {
    int block;
    std::string lines;
    bool more;
    std::string waiting;
    std::vector<std::string> banners;
    // Counts the 'M' cells that changed, so the aux and selection entries altered by the hole
    // check do not matter.
    unsigned bits;  // mux entries set by the lines
  };
  // The interconnect reader prints its two names at once, then each later reader prints one. The
  // LAB reads its LUT lines before the LE-mode and section lines; the MLAB reads them after both.
  const std::vector<std::string> lab_banners = {"SW_L_LEIM_1", "SW_L_LEIM_2", "SW_L_CLKMUX",
                                                "SW_L_LUT",    "SW_L_LEMODE", "SW_L_SEC"};
  const std::vector<std::string> mlab_banners = {"SW_ML_LEIM_1", "SW_ML_LEIM_2", "SW_ML_CLKMUX",
                                                 "SW_ML_LEMODE", "SW_ML_SEC",    "SW_ML_LUTRAM"};
  // One line for each reader stage, each setting one bit, so a complete LAB chain gives 6.
  const std::string lab_lines = leim1("SW_L_LEIM_1", 1, "LAB0", "N0", "LAB1", "N1", "LAB2", "N2", "LE0_DATAA") +
                                leim2("SW_L_LEIM_2", 2, "N0", "LE0_DATAA") + line("SW_L_CLKMUX", 3, "LABCLKA LINE0") +
                                line("SW_L_LUT", 4, "0 RB0LUT0") + line("SW_L_LEMODE", 5, "0 RB0CTL0") +
                                line("SW_L_SEC", 6, "RSMUX0");
  // Input E1 is used because it has no LUT-RAM counterpart, so each interconnect line sets one bit
  // only. The LUT line sets two, one for each position, which makes 7.
  const std::string mlab_lines = leim1("SW_ML_LEIM_1", 1, "LAB0", "N0", "LAB1", "N1", "LAB2", "N2", "LE0_DATAE1") +
                                 leim2("SW_ML_LEIM_2", 2, "N0", "LE0_DATAE1") +
                                 line("SW_ML_CLKMUX", 3, "LABCLKA LINE0") + line("SW_ML_LEMODE", 5, "0 RB0CTL0") +
                                 line("SW_ML_SEC", 6, "RSMUX0") + line("SW_ML_LUTRAM", 4, "0 0 0 RB0LUT0 0");
  // A chain runs through its readers once and never goes back. A line whose reader has already had
  // its turn is left waiting for the caller, while a reader without lines still prints its name.
  const CASE cases[] = {
      {LAB, lab_lines + line("SW_ML_LEIM_1", 9, "x"), true, "SW_ML_LEIM_1", lab_banners, 6},
      {MLAB, mlab_lines + line("SW_IO", 9, "x"), true, "SW_IO", mlab_banners, 7},
      // Every run may be empty.
      {LAB, line("SW_ML_SEC", 9, "x"), true, "SW_ML_SEC", lab_banners, 0},
      // A LUT run after the section run is not the LAB's.
      {LAB, line("SW_L_SEC", 6, "RSMUX0") + line("SW_L_LUT", 4, "0 RB0LUT0"), true, "SW_L_LUT", lab_banners, 1},
      // The MLAB reads its LUT lines last.
      {MLAB, line("SW_ML_LUTRAM", 4, "0 0 0 RB0LUT0 0") + line("SW_ML_SEC", 6, "RSMUX0"), true, "SW_ML_SEC",
       mlab_banners, 2},
      // The section ends inside the first-stage run: the chain stops after the LEIM reader.
      {LAB,
       leim1("SW_L_LEIM_1", 1, "LAB0", "N0", "LAB1", "N1", "LAB2", "N2", "LE0_DATAA"),
       false,
       "SW_L_LEIM_1",
       {"SW_L_LEIM_1", "SW_L_LEIM_2"},
       1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.lines);
    built_die();
    const std::vector<CELL> before = cells_of(*m_die);
    const READ r = read(c.lines, chain(c.block));
    EXPECT_EQ(r.more, c.more);
    // Only one of the two is looked at, since a waiting line has a meaning only while the section
    // goes on.
    if (c.more)
      EXPECT_EQ(r.waiting, c.waiting);
    else
      EXPECT_EQ(r.section, "$CFF");
    EXPECT_EQ(CERR.get_captured_lines(), c.banners);
    EXPECT_TRUE(report_texts_except({COUNT}).empty());
    unsigned bits = 0;
    for (const CELL& cell : changed_cells(before, cells_of(*m_die))) bits += std::get<3>(cell) == 'M';
    EXPECT_EQ(bits, c.bits);
  }
}

// ================================================================ a whole die

// The bundled BROMIX example read by the family builder: among its blocks two LABs and two
// MLABs, every LAB and MLAB line kind, each input mux reaching half its lines.
TEST_F(BromixLabTest, FamilyBuilderReadsTheFixtureWithoutReport) {
  const std::string dir = std::string(FABGEN_EXAMPLES_DIR) + "/";
  // Starts from an empty device without a builder. The LAB builder of the fixture is not used in
  // this test, as the family builder does all the work.
  reset_device();
  std::string error;
  // The blocks, the family and the column count all come from this file, so nothing may be added
  // by add_blocks() here.
  ASSERT_TRUE(fabgen_load_device_file(dir + "bromix_small.json", dev(), error)) << error;
  auto family =
      std::make_unique<FABGEN3_BROMIX_UNIFIED_BUILDER>(&dev().basic_info, &dev().die_info, &dev().pad_info, dev().dirt);
  // The die passes to m_die at once, so it is released even when a later assert ends the test.
  m_die.reset(family->build_asmdb(&dev().basic_info));
  ASSERT_NE(m_die, nullptr);
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(dir + "bromix_small.rba"));
  family->read_rba(file, m_die.get());
  // The family builder is gone before the checks, which must therefore rest on the die and the
  // device alone.
  family.reset();
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());

  using LISTS = std::vector<std::pair<int, std::vector<unsigned>>>;
  // The lists are searched for and not compared as a whole, so further lists under the same node
  // do no harm.
  const LISTS lists = gid_lists(dev().dirt);
  EXPECT_NE(std::find(lists.begin(), lists.end(), LISTS::value_type{17, {1000, 1002}}), lists.end());
  EXPECT_NE(std::find(lists.begin(), lists.end(), LISTS::value_type{19, {1001, 1003}}), lists.end());

  // Block data of the rows; the kinds' values from their first rows.
  const auto entry = [&](int block, int type, unsigned index) {
    // Returns the count and the first two values, or an empty list for a place without an entry,
    // so a missing row shows up as a failed comparison.
    const ASMDB_BLOCK_INFO::ENTRY* e =
        m_die->get_block_info(B(block))->get_block_data(static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(type), index);
    return e != nullptr ? std::vector<unsigned>{e->count, e->values[0], e->values[1]} : std::vector<unsigned>();
  };
  EXPECT_EQ(entry(LAB, 1, 0), std::vector<unsigned>({2, 0, 0}));
  EXPECT_EQ(entry(LAB, 1, 1), std::vector<unsigned>({2, 400, 0}));
  // The type 2 values exist once per kind, at index 0, whereas type 1 has an entry for each of the
  // two blocks.
  EXPECT_EQ(entry(LAB, 2, 0), std::vector<unsigned>({2, 36, 40}));
  EXPECT_EQ(entry(MLAB, 1, 0), std::vector<unsigned>({2, 800, 16}));
  EXPECT_EQ(entry(MLAB, 1, 1), std::vector<unsigned>({2, 1200, 56}));

  // The expected pattern for an input that reaches exactly half of its 24 lines: 0,0,0 up to 3,3,3
  // and then twelve times -2.
  std::vector<int> reached(24, -2);
  for (int i = 0; i < 12; ++i) reached[i] = i / 3;
  for (int block : {LAB, MLAB}) {
    SCOPED_TRACE(block);
    for (int index = 0; index < 8; ++index) EXPECT_EQ(aux(22, index, block), reached) << index;
    for (int index = 0; index < 6; ++index) EXPECT_EQ(aux(60, index, block), reached) << index;
    // Every bit of the LAB-wide settings is set, or marked as served by no line.
    for (const CELL& cell : cells_of(*m_die)) {
      const int type = std::get<0>(cell);
      // Types 26 to 29 and those from 53 up are the groups with one instance per block. Type 60 is
      // taken out because it is an interconnect input, whose unused first-stage entries may stay
      // at -1.
      const bool lab_wide_setting = (type >= 26 && type <= 29) || (type >= 53 && type != 60);
      if (std::get<2>(cell) == block && std::get<3>(cell) == 'M' && lab_wide_setting) {
        EXPECT_NE(std::get<7>(cell), -1) << type << "/" << std::get<1>(cell) << " bit " << std::get<6>(cell);
      }
    }
    // ALE 0 has every LE-mode bit.
    for (const CELL& cell : cells_of(*m_die)) {
      const int type = std::get<0>(cell);
      // Lists the LE-mode types and leaves out the LUT inputs and LUT functions. The check asks
      // only that an entry is no longer -1, and it covers instance 0 alone.
      const bool le_mode = type == 30 || type == 20 || type == 34 || type == 33 || type == 36 || type == 37 ||
                           type == 12 || type == 31 || type == 7 || type == 6 || type == 16;
      if (std::get<2>(cell) == block && std::get<3>(cell) == 'M' && std::get<4>(cell) == 0 && le_mode) {
        EXPECT_NE(std::get<7>(cell), -1) << type << "/" << std::get<1>(cell) << " bit " << std::get<6>(cell);
      }
    }
  }
  // The lowest and highest read address inputs and the write port must show the same pattern as
  // the ALE inputs that feed them, since the same lines are recorded in both groups.
  for (int index : {0, 5}) EXPECT_EQ(aux(25, index, MLAB), reached);
  EXPECT_EQ(aux(24, -1, MLAB), reached);
  // The MLAB's second LUT positions: the "ML" row's block value 2 (16) plus the row offset
  // (the bit number on these lines) times the example's 6 CRAM columns (integer 8).
  EXPECT_EQ(mux(4, 1, MLAB, 0, 0), unset_but(32, {{0, 16}, {1, 22}, {2, 28}, {3, 34}}));
  EXPECT_EQ(mux(5, 1, LAB, 0, 0).size(), 32u);
}

}  // namespace
