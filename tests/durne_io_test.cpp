// The DURNE IO builder, for DURNE (28, 29) and PELTRA (30) devices: the pad census by family,
// the IO node of the information tree, the IO groups (counts, defaults, progress log, code
// maps and markers, one set for both families), the "$CRAM" reader's routing by block name,
// the buffer and LVDS token chains, the register-block RIO table with its held groups and
// default bits, and numbers beyond a group's mux. The PELTRA device is a fixture of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"
#include "fabgen3_durne.h"
#include "fabgen3_durne_io.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// Path that reports() expects on each recorded internal error. A report raised from another source
// file fails the test that way, even when its text happens to be the expected one.
const char* const PATH = "db/fabgen3/fabgen3_durne_io";
const std::string PELTRA_DEVICE = std::string(FABGEN_TEST_DATA_DIR) + "/durne_io/peltra_pads.json";
const std::string EXAMPLE_DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/durne_small.json";
const std::string EXAMPLE_RBA = std::string(FABGEN_EXAMPLES_DIR) + "/durne_small.rba";
// Text of the report raised when the pads do not add up by kind. Tests compare the whole string,
// so its uneven spacing, with no space before the plus sign after num_dedprog, has to stay as it
// is.
const std::string CENSUS =
    "total_pads == num_gpio + num_clk + num_neg_clk + num_jtag + num_dedprog+ num_hssi_input + num_hssi_output";
// Start of the report for a bit name that a handler does not accept. The bit name follows
// directly, so the trailing space belongs to the compared text.
const std::string UNSUPPORTED = "Unsupported BUFFER bit: ";

// The tables below write group types and block types as plain numbers. These two casts turn them
// into the enum values that the die's search functions take.
ASMDB_ARCH_GROUP_TYPE type_of(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE block(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

// Where a line's bit went: (block type, type, index, bit), bit -1 for a DUMB group.
using WRITE = std::tuple<int, int, int, int>;
using MAP = std::map<unsigned, unsigned>;

// Copies a builder map into an ordered std::map, so that it can be compared with a MAP literal
// without depending on the type or the iteration order of the builder's own container.
MAP plain(const FABGEN3_DURNE_IO_BUILDER::PIN_INDEX_MAP& m) { return MAP(m.begin(), m.end()); }

// Returns the texts of the recorded internal errors after checking the path of each. It clears
// nothing itself: a test sees the reports of one step because make(), new_die() and build() empty
// the list beforehand. Two calls in a row without one of these therefore look at the same list.
std::vector<std::string> reports() {
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, PATH) << r.text;
  return report_texts();
}

// A small device description around its pads.
std::string device_text(int family, const std::string& pads, bool with_x = true) {
  // An empty pads string gives an empty pad list, which is still a valid description. With with_x
  // false, location 13 is left out, and that is what makes the builder report "loc_desc != NULL".
  // The tree is a bare root, so a builder made on this text has to add its IO node.
  return std::string("{ \"family\": ") + std::to_string(family) + ", \"device\": 1, " +
         (with_x ? "\"locations\": { \"13\": { \"extent\": 12 } }, " : "") +
         "\"dirt\": { \"type\": 0, \"children\": [] }, \"pads\": [ " + pads + " ] }";
}

// Fixture that carries one device, one die and one parsed text through a test. The usual order is
// load() or load_text(), make(), then new_die() or build(), then read(), and last the lookups such
// as writes_of() and default_of(). A builder gets pointers into *m_device, so loading another
// device ends the use of builders made before it. Each new die likewise ends the use of group
// pointers taken from the one before.
class DurneIoTest : public QUIET_HOST_TEST {
 protected:
  // A test starts on the PELTRA pad fixture unless it loads something else. make() then overrides
  // the family, which is how the same pads are also read as those of a DURNE device.
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    load(PELTRA_DEVICE);
  }
  // Starts from a new FABGEN_DEVICE, so nothing of an earlier description remains. ASSERT_TRUE
  // needs a function returning void, and a failure leaves this function but not the test that
  // called it.
  void load(const std::string& path) {
    m_device = std::make_unique<FABGEN_DEVICE>();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_file(path, *m_device, error)) << error;
  }
  // Same as load(), but from text in memory, for tests that need a few pads or a particular tree
  // and want the description next to the expected values.
  void load_text(const std::string& text) {
    m_device = std::make_unique<FABGEN_DEVICE>();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(text, "test.json", *m_device, error)) << error;
  }

  // Writes the family into the loaded device before constructing, so the number given here wins
  // over the one in the description. The cast also lets through numbers such as 31 that belong to
  // no known family. Reports are cleared just before construction, so what reports() returns
  // afterwards comes from the constructor. With with_tree false the builder gets a null tree.
  std::unique_ptr<FABGEN3_DURNE_IO_BUILDER> make(int family, bool with_tree = true) {
    m_device->basic_info.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(family));
    MSG_INTERNAL_ERROR::clear_reports();
    return std::make_unique<FABGEN3_DURNE_IO_BUILDER>(&m_device->basic_info, &m_device->die_info, &m_device->pad_info,
                                                      with_tree ? m_device->dirt : nullptr);
  }

  // A die with the description of block type 200 (the default bits' block), unless left out;
  // reports and log start empty for the build.
  void new_die(bool with_200 = true) {
    // Drops the die of the previous build together with its groups and defaults. Pointers from
    // std_group(), dumb_group() or default_bits() must be fetched again after this.
    m_die.reset(MEM_NEW("TEST", "tests/durne_io_test", ASMDB_DIE, 0u, false, 2u, 0u, 0u));
    if (with_200) m_die->add_block_info(MEM_NEW("TEST", "tests/durne_io_test", ASMDB_BLOCK_INFO, block(200), 1u));
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  // Makes the complete set of IO groups on a new die, with null for the arguments these tests do
  // not need. It ends by clearing the reports and the log, so a later reports() shows what reading
  // lines produced. Reports raised while building are therefore invisible here; the tests that
  // call the group builders on a bare new_die() check for those.
  void build(FABGEN3_DURNE_IO_BUILDER& b, bool with_200 = true) {
    new_die(with_200);
    b.build_io_groups(m_die.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  // Reads the lines with the IO reader; the parser stays on what it left.
  bool read(FABGEN3_DURNE_IO_BUILDER& b, const std::string& lines, bool last = false) {
    // The lines become a "$CRAM" section. Normally a "$CFF" header follows, so that the reader can
    // be seen to stop on it; with last set, the text ends inside the section instead. The result
    // is true when a line of the section is left over for another reader, and false when the
    // section was used up. File and parser are members because tests ask the parser afterwards
    // where it stands.
    m_file = rba_text("$CRAM\n" + lines + (last ? "" : "$CFF\n"));
    m_parser = parser_at_first_line(*m_file, &m_device->basic_info, &m_device->die_info);
    return b.read_rba_cram_io(*m_file, m_parser.get(), m_die.get());
  }

  // Finds every place that holds a value. A line's address is what the reader stores in a bit, so
  // giving each line its own address tells where that line went. Address 7 in bit 1 of type 250 on
  // block 148, for example, comes back as {148, 250, -1, 1}. Markers can be looked up the same
  // way, as with writes_of(-5). DUMB groups are searched at bit 0 and STD groups at mux (0, 0),
  // which is enough for groups of one instance.
  std::set<WRITE> writes_of(int value) const {
    std::set<WRITE> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      const int b = static_cast<int>(g->get_block_type());
      const int type = static_cast<int>(g->get_type());
      if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
        if (d->get_bit_value(0) == value) out.insert({b, type, g->get_index(), -1});
      } else if (ASMDB_ARCH_GROUP_STD* s = g->cast_to_std()) {
        const std::vector<int> v = mux_values(s->get_mux(0, 0));
        for (std::size_t k = 0; k < v.size(); ++k)
          if (v[k] == value) out.insert({b, type, g->get_index(), static_cast<int>(k)});
      }
    }
    return out;
  }
  // Index -1 is the key of a group that has no index of its own, not a wildcard chosen here. The
  // result is null when no STD group has this block type, type and index, and tests use that to
  // show that a group is absent.
  ASMDB_ARCH_GROUP_STD* std_group(int b, int type, int index = -1) const {
    return fabgen_find_arch_group_std(m_die.get(), type_of(type), index, block(b));
  }
  // The DUMB counterpart of std_group(). A group of the other kind under the same key is not
  // returned, so a successful lookup also settles the group's kind.
  ASMDB_ARCH_GROUP_DUMB* dumb_group(int b, int type, int index = -1) const {
    return fabgen_find_arch_group_dumb(m_die.get(), type_of(type), index, block(b));
  }
  // The default setting of a group; -100 for none.
  int default_of(const ASMDB_ARCH_GROUP_BASE* g) const {
    // Matches by group pointer, not by key, and takes the first setting found. Other kinds of
    // default, such as the default bits that RIO6 adds, fail the cast and are passed over. The
    // value -100 can stand for "none" because no row in the tables uses it as a setting.
    for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups())
      if (auto* s = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d))
        if (s->get_group() == g) return s->get_setting();
    return -100;
  }
  // Keeps the die's order, so a test can compare the first and second entry with the first and
  // second line that added them.
  std::vector<const ASMDB_DEFAULT_BIT_CALC*> default_bits() const {
    std::vector<const ASMDB_DEFAULT_BIT_CALC*> out;
    for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups())
      if (auto* bit = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(d)) out.push_back(bit);
    return out;
  }

  // Holds the basic, die and pad information that builders and parsers point to, so it has to
  // outlive them.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  DIE_PTR m_die;
  // Kept as a member because the parser is created on this file and is still asked for its prefix
  // after read() has returned.
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

// ---------------------------------------------------------------- construction

// The fixture's pad 2106 is a transceiver input pad that also passes the clock selections: a
// DURNE device counts it as a clock pad too, and its census is one too many.
TEST_F(DurneIoTest, FamiliesSetTheFlagAndTheClockSelection) {
  struct CASE {
    int family;
    bool peltra;
    MAP clk;
    std::vector<std::string> reports;
  };
  // Family 31 is none of the known ones. It is reported first, and then treated like a DURNE
  // device: the flag stays false, pad 2106 enters the clock map as index 1, and the census report
  // follows as it does for 28 and 29.
  const CASE cases[] = {
      {28, false, {{2102, 0}, {2106, 1}}, {CENSUS}},
      {29, false, {{2102, 0}, {2106, 1}}, {CENSUS}},
      {30, true, {{2102, 0}}, {}},
      {31, false, {{2102, 0}, {2106, 1}}, {"Unknown Family", CENSUS}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.family);
    // Loaded again for each family, because make() changes the device: it overwrites the family
    // and the constructor may add a node to the tree.
    load(PELTRA_DEVICE);
    auto b = make(c.family);
    EXPECT_EQ(b->m_is_peltra, c.peltra);
    EXPECT_EQ(reports(), c.reports);
    EXPECT_EQ(plain(b->m_gid_to_clk_index_map), c.clk);
    EXPECT_EQ(plain(b->m_gid_to_neg_clk_index_map), (MAP{{2103, 0}}));
    EXPECT_EQ(plain(b->m_gid_to_gpio_index_map), (MAP{{2100, 0}, {2101, 1}}));
    EXPECT_EQ(plain(b->m_gid_to_jtag_index_map), (MAP{{2104, 0}}));
    EXPECT_EQ(plain(b->m_gid_to_dedprog_index_map), (MAP{{2105, 0}}));
    EXPECT_EQ(b->m_pad_info, &m_device->pad_info);
    EXPECT_EQ(b->m_die_info, &m_device->die_info);
  }
}

// The census compares the number of pads with the sum over the kinds, so a pad that falls in no
// kind makes the sum too small. The report must not stop construction, which is why the index maps
// are checked in the reported cases as well.
TEST_F(DurneIoTest, TheCensusCountsEveryKindAndReportsAPadOfNone) {
  struct CASE {
    std::string name;
    std::string pads;
    std::vector<std::string> reports;
  };
  // Five pads that together give a sum of five. Pads 2 and 3 differ in boolean 63 alone, which
  // separates the two clock kinds, and both carry boolean 58.
  const std::string kinds =
      "{ \"gid\": 1, \"bool\": { \"8\": true } }, { \"gid\": 2, \"bool\": { \"9\": true, \"58\": true, \"63\": true } "
      "}, { \"gid\": 3, \"bool\": { \"9\": true, \"58\": true } }, { \"gid\": 4, \"bool\": { \"47\": true } }, { "
      "\"gid\": 5, \"bool\": { \"55\": true } }";
  // The added pads decide the result. Booleans 65 and 66 are counted as transceiver kinds, giving
  // 7 pads and a sum of 7. The pad with boolean 10 is counted nowhere, giving 6 pads and a sum of
  // 5, hence the report. Without pads both sides are 0 and nothing is reported.
  const CASE cases[] = {
      {"one of each but the transceiver kinds", kinds, {}},
      {"with both transceiver kinds",
       kinds + ", { \"gid\": 6, \"bool\": { \"65\": true } }, { \"gid\": 7, \"bool\": { \"66\": true } }",
       {}},
      {"a pad of no kind", kinds + ", { \"gid\": 8, \"bool\": { \"10\": true } }", {CENSUS}},
      // A clock pad that is not of the clock-pad kinds is no clock pad.
      {"a clock pad without boolean 58", kinds + ", { \"gid\": 9, \"bool\": { \"9\": true, \"63\": true } }", {CENSUS}},
      {"no pads", "", {}},
  };
  // Both families must agree here. None of these pads is a transceiver input that also passes the
  // clock selections, the one case where the families count differently.
  for (int family : {29, 30}) {
    for (const CASE& c : cases) {
      SCOPED_TRACE(c.name + " on " + std::to_string(family));
      load_text(device_text(family, c.pads));
      auto b = make(family);
      EXPECT_EQ(reports(), c.reports);
      // Construction completes: every kind's map holds its pads.
      EXPECT_EQ(b->m_gid_to_gpio_index_map.size(), c.pads.empty() ? 0u : 1u);
      EXPECT_EQ(b->m_gid_to_neg_clk_index_map.size(), c.pads.empty() ? 0u : 1u);
    }
  }
}

// The builder looks for the child of type 23 under the root and adds one if it is missing.
// Comparing node pointers and counting the children of that type shows that neither a second
// builder nor an existing node leads to a duplicate.
TEST_F(DurneIoTest, TheIoNodeIsFoundOrAddedOnce) {
  const ASMDB_DIRT_TYPE io_type = static_cast<ASMDB_DIRT_TYPE>(23);
  // Reads m_device at the time of the call, so the same lambda also counts in the tree loaded
  // later in this test.
  auto count_io_nodes = [&] {
    std::vector<const ASMDB_DIRT*> children;
    m_device->dirt->get_children(children);
    return std::count_if(children.begin(), children.end(),
                         [&](const ASMDB_DIRT* c) { return c->get_type() == io_type; });
  };
  // Absent: added, empty and inner; a second builder on the same tree finds it.
  ASSERT_EQ(m_device->dirt->get_child(io_type), nullptr);
  auto first = make(30);
  ASMDB_DIRT* node = m_device->dirt->get_child(io_type);
  ASSERT_NE(node, nullptr);
  EXPECT_NE(node->get_inner(), nullptr);
  EXPECT_EQ(node->get_length(), 0u);
  auto second = make(30);
  EXPECT_EQ(m_device->dirt->get_child(io_type), node);
  EXPECT_EQ(count_io_nodes(), 1);
  // The builder keeps the device's own tree and not a copy, which is why its node is visible to
  // the second builder.
  EXPECT_EQ(first->m_dirt, m_device->dirt);

  // Present in the description: kept, nothing added.
  load_text(
      "{ \"family\": 29, \"device\": 1, \"locations\": { \"13\": { \"extent\": 1 } }, \"dirt\": { \"type\": 0, "
      "\"children\": [ { \"type\": 23, \"children\": [ { \"type\": 17, \"ints\": [ 5 ] } ] } ] } }");
  // Fetched before the builder exists, so that the comparison after construction shows the
  // described node was kept. Its length of 1 shows that the child of type 17 is still in it.
  node = m_device->dirt->get_child(io_type);
  auto third = make(29);
  EXPECT_EQ(m_device->dirt->get_child(io_type), node);
  EXPECT_EQ(node->get_length(), 1u);
  EXPECT_EQ(count_io_nodes(), 1);
  EXPECT_TRUE(reports().empty());
}

// Two missing inputs, each reported once without ending construction. With a null tree the clock
// map is still filled, and the device's own tree stays at length 0, since the builder had no
// access to it.
TEST_F(DurneIoTest, WithoutTreeOrXLocationTheBuilderReportsAndIsComplete) {
  auto b = make(30, false);
  EXPECT_EQ(reports(), (std::vector<std::string>{"m_dirt != NULL"}));
  EXPECT_EQ(b->m_dirt, nullptr);
  EXPECT_EQ(plain(b->m_gid_to_clk_index_map), (MAP{{2102, 0}}));
  EXPECT_EQ(m_device->dirt->get_length(), 0u);

  // Here the tree is present but location 13 is not. The single GPIO pad must still get its index
  // after the report.
  load_text(device_text(29, "{ \"gid\": 1, \"bool\": { \"8\": true } }", false));
  auto c = make(29);
  EXPECT_EQ(reports(), (std::vector<std::string>{"loc_desc != NULL"}));
  EXPECT_EQ(c->m_gid_to_gpio_index_map.size(), 1u);
}

// ---------------------------------------------------------------- build phase

TEST_F(DurneIoTest, EachGroupBuilderMakesItsGroupsDefaultsAndLines) {
  using STEP = void (FABGEN3_DURNE_IO_BUILDER::*)(ASMDB_DIE*);
  struct CASE {
    const char* name;
    STEP step;
    // Exact totals for one step on an empty die. The lines are counted apart from the groups
    // because one log line can stand for several groups, and some groups have none.
    unsigned groups, std_groups, defaults, lines;
  };
  const CASE cases[] = {
      // Input, output and OE registers (78 groups, 19 STD, 12 defaults, 54 lines), then the delay
      // chains and DDR paths (78, 25, 17, 74).
      {"IO registers", &FABGEN3_DURNE_IO_BUILDER::build_io_reg_archgroups, 156, 44, 29, 128},
      {"clock-pin registers", &FABGEN3_DURNE_IO_BUILDER::build_clk_reg_archgroups, 33, 19, 6, 33},
      {"IO buffers", &FABGEN3_DURNE_IO_BUILDER::build_io_buffer_cff_archgroups, 26, 9, 4, 27},
      {"clock-pin buffers", &FABGEN3_DURNE_IO_BUILDER::build_clk_buffer_cff_archgroups, 25, 12, 8, 19},
  };
  auto b = make(29);
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // The same builder serves all four steps, while each step gets an empty die. The counts are
    // therefore those of one step and do not depend on the steps before it.
    new_die();
    ((*b).*c.step)(m_die.get());
    EXPECT_EQ(m_die->get_num_arch_groups(), c.groups);
    unsigned std_groups = 0;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i)
      std_groups += m_die->get_arch_group(i)->cast_to_std() != nullptr;
    EXPECT_EQ(std_groups, c.std_groups);
    EXPECT_EQ(m_die->get_default_groups().size(), c.defaults);
    EXPECT_EQ(CERR.get_captured_lines().size(), c.lines);
    EXPECT_TRUE(reports().empty());
  }

  // The whole build: the four, then two core-PLL selects and eight termination bits.
  new_die();
  b->build_io_groups(m_die.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  // The four steps give 156 + 33 + 26 + 25 = 240 groups, and the last ten bring them to 250. Those
  // ten have no defaults, so the defaults stay at 29 + 6 + 4 + 8 = 47.
  EXPECT_EQ(m_die->get_num_arch_groups(), 250u);
  EXPECT_EQ(m_die->get_default_groups().size(), 47u);
  const std::vector<std::string>& lines = CERR.get_captured_lines();
  // The four steps log 128 + 33 + 27 + 19 = 207 lines. The two core-PLL selects share one line and
  // the eight termination bits another, which makes 209. The test stops here on a mismatch,
  // because the next check takes the last two lines.
  ASSERT_EQ(lines.size(), 209u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{"MIO_DURNE_CORE_PLL_SELECT", "IO_OCT"}));
  std::vector<WRITE> last_ten;
  // Groups are numbered in the order they were made, so 240 to 249 are those added after the four
  // steps. Type 154 appears four times, once on the termination block 151 and once on each of the
  // three buffer blocks. The reader relies on this split when it places "RUPDN".
  for (unsigned i = 240; i < 250; ++i) {
    ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
    ASSERT_NE(g->cast_to_dumb(), nullptr);
    EXPECT_TRUE(g->cast_to_dumb()->get_flag());
    last_ten.push_back({static_cast<int>(g->get_block_type()), static_cast<int>(g->get_type()), g->get_index(), -1});
  }
  EXPECT_EQ(last_ten, (std::vector<WRITE>{{178, 2457, 0, -1},
                                          {178, 2457, 1, -1},
                                          {151, 153, -1, -1},
                                          {151, 154, -1, -1},
                                          {148, 154, -1, -1},
                                          {146, 154, -1, -1},
                                          {147, 154, -1, -1},
                                          {151, 155, -1, -1},
                                          {151, 156, -1, -1},
                                          {151, 157, -1, -1}}));
  // No two groups share type, index and block type: the readers find each by them.
  std::set<std::tuple<int, int, int>> keys;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
    EXPECT_TRUE(
        keys.insert({static_cast<int>(g->get_type()), g->get_index(), static_cast<int>(g->get_block_type())}).second)
        << static_cast<int>(g->get_type()) << " on " << static_cast<int>(g->get_block_type());
  }
}

// Runs of equal lines in the progress log, where one line stands for several groups or a group
// has none.
TEST_F(DurneIoTest, TheProgressLogGroupsItsLinesAsTheRowsSay) {
  auto b = make(30);
  using RUNS = std::vector<std::pair<std::string, int>>;
  // Folds neighbouring equal lines into one entry with a count. Equal lines that are not
  // neighbours stay separate entries, so the order of the log is checked along with the totals.
  auto runs_of = [&] {
    RUNS out;
    for (const std::string& l : CERR.get_captured_lines()) {
      if (!out.empty() && out.back().first == l)
        ++out.back().second;
      else
        out.push_back({l, 1});
    }
    return out;
  };
  new_die();
  b->build_clk_reg_archgroups(m_die.get());
  // These runs add up to 33, one line for each of the 33 groups. The CDATA0IN and CDATA1IN lines
  // alternate instead of forming runs of two, because types 204 and 205 are made together for one
  // block before the next block follows.
  EXPECT_EQ(runs_of(), (RUNS{{"MIO_SELECT_INPUT_REGISTER_MODE", 4},
                             {"MIO_SELECT_EXTRA_INPUT_MUX_MODE", 2},
                             {"IO_USE_SCLR_INREG", 6},
                             {"MIO_INREG_CE_INVERT", 2},
                             {"MIO_USE_CLR_INREG", 2},
                             {"MIO_INREG_CLK_INVERT", 4},
                             {"MIO_CFF_SCAN_CHAIN_SELECTION", 2},
                             {"IO_INREG_POWERS_UP_HIGH", 2},
                             {"MIO_SET_T3_FOR_CDATA0IN", 1},
                             {"MIO_SET_T3_FOR_CDATA1IN", 1},
                             {"MIO_SET_T3_FOR_CDATA0IN", 1},
                             {"MIO_SET_T3_FOR_CDATA1IN", 1},
                             {"MIO_SELECT_DQS_INPUT", 1},
                             {"MIO_SELECT_NDQS_CLK_INPUT", 1},
                             {"MIO_SET_T8_DELAY_FOR_POS_CLK", 1},
                             {"MIO_SET_T8_DELAY_FOR_NEG_CLK", 1},
                             {"MIO_SET_T2_DELAY_CHAIN", 1}}));
  new_die();
  b->build_io_buffer_cff_archgroups(m_die.get());
  // These runs add up to 27 lines for 26 groups, so a line number in this log cannot be used as a
  // group number.
  EXPECT_EQ(runs_of(), (RUNS{{"ASMDB_AT_MIO_SELECT_IOST_DIRT", 1},
                             {"IO_PIN_MODE_BUF_MELDEN", 1},
                             {"MIO_USE_BUS_HOLD", 1},
                             {"OCT_RESISTANCE_VARIATION", 3},
                             {"MIO_LVDS_TERMINATION_ENABLE", 2},
                             {"TX_ENABLE", 1},
                             {"MIO_USE_DIFFERENTIAL_OUTPUT", 2},
                             {"ASMDB_AT_MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT", 1},
                             {"MIO_SET_PRE_EMPHASIS_AMPLITUDE", 1},
                             {"MIO_USE_PULL_UP", 1},
                             {"MIO_SET_SLEW_RATE", 2},
                             {"MIO_OUTPUT_DUTY_CYCLE", 1},
                             {"MIO_SET_PULLUP_STRENGTH", 1},
                             {"MIO_BROMIX_CORE_PLL_SELECT", 1},
                             {"MIO_SET_PULLDOWN_STRENGTH", 1},
                             {"MIO_SET_VOD", 1},
                             {"MIO_SSTL_LVDS_BUFFER_USED", 6}}));
  // The scan-bypass groups come without a line.
  new_die();
  b->build_clk_buffer_cff_archgroups(m_die.get());
  // The runs add up to 19 lines for 25 groups. The difference is the six groups of type 2473.
  EXPECT_EQ(runs_of(), (RUNS{{"ASMDB_AT_MIO_SELECT_IOST_DIRT", 4},
                             {"IO_PIN_MODE_BUF_MELDEN", 2},
                             {"MIO_USE_PCI_DIODE_CLAMP", 3},
                             {"MIO_USE_BUS_HOLD", 2},
                             {"MIO_USE_PULL_UP", 2},
                             {"MIO_SET_SLEW_RATE", 4},
                             {"MIO_OUTPUT_DUTY_CYCLE", 2}}));
  // The IO registers: one line for the three OE-register blocks where the rows say so.
  new_die();
  b->build_io_reg_archgroups(m_die.get());
  // For this long log, chosen names are counted wherever they occur, and the first and last line
  // are checked for the order. A name that was not logged counts as 0 and fails the comparison.
  std::map<std::string, int> count;
  for (const std::string& l : CERR.get_captured_lines()) ++count[l];
  const std::map<std::string, int> expected = {{"MIO_SELECT_EXTRA_INPUT_MUX_MODE", 4},
                                               {"IO_INREG_POWERS_UP_HIGH", 4},
                                               {"IO_USE_SCLR_INREG", 3},
                                               {"MIO_USE_SCLR_OEREG", 3},
                                               {"MIO_OEREG_CLK_INVERT", 2},
                                               {"MIO_OE_INVERT", 2},
                                               {"MIO_OEREG_POWERS_UP_HIGH", 2},
                                               {"MIO_CLR_INVERT", 1},
                                               {"MIO_DQS_CLK_SELECTION_MUX", 1},
                                               {"MIO_OPA_OE_CLK_SELECTION", 1},
                                               {"MIO_T1_STATIC_DELAY_SETTING", 3},
                                               {"MIO_DATA3_INVERT", 1}};
  for (const auto& [name, n] : expected) EXPECT_EQ(count[name], n) << name;
  EXPECT_EQ(CERR.get_captured_lines().front(), "MIO_SELECT_INPUT_REGISTER_MODE");
  EXPECT_EQ(CERR.get_captured_lines().back(), "MIO_ENABLE_PHASE_TRANSFER_REG");
}

// Muxes as built (bit positions unset, markers in place), code maps and defaults.
TEST_F(DurneIoTest, CodeMapsMarkersAndDefaults) {
  struct CASE {
    int block_type, type, index;
    // Mux 0 straight after the build. A value of -1 is a bit still waiting for its line, while -3
    // and -5 are markers put there by the builder.
    std::vector<int> mux;
    std::vector<int> codes;  // empty: an encoded mux without code map
    int default_setting;     // -100: none
  };
  // Shorthand for muxes of two and four bits without markers.
  const std::vector<int> u2 = {-1, -1}, u4 = {-1, -1, -1, -1};
  // A code is a bit pattern over the mux, which is where the -3 markers come from. The codes {0,
  // 2, 2} use bit 1 alone, so bit 0 is marked and the mux is {-3, -1}. The codes {0, 0, 1} use bit
  // 0 alone and give {-1, -3}. In the six-bit mux of type 230, code 27 is 16 + 8 + 2 + 1 and so
  // covers bits 0, 1, 3 and 4. Entries of -2 are not bit patterns.
  const CASE cases[] = {
      {185, 235, 0, {-1, -1, -1}, {0, 1, 2, 3, 4}, 0},
      {183, 235, 1, {-1, -1, -1}, {0, 1, 2, 3, 4}, 0},
      {184, 235, 0, {-1, -1, -1}, {0, 1, 2, 3, 4}, 0},
      {185, 234, 1, {-1, -1, -1}, {3, 0, 2, 1, 4}, 1},
      {184, 234, 0, {-1, -1, -1}, {3, 0, 2, 1, 4}, 1},
      {183, 234, 1, {-1, -1, -1}, {3, 0, 2, 1, 4}, 1},
      // Synchronous clears: the bit no code uses holds -3.
      {185, 316, -1, {-3, -1}, {0, 2, 2}, -100},
      {183, 316, -1, {-3, -1}, {0, 2, 2}, -100},
      {143, 316, -1, {-1, -3}, {0, 0, 1}, -100},
      {138, 316, -1, {-1, -3}, {0, 0, 1}, -100},
      {188, 271, -1, {-1, -3}, {0, 1, 1}, -100},
      {191, 271, -1, u2, {0, 1, 3}, -100},
      {145, 271, -1, {-3, -1}, {0, 0, 2}, -100},
      {190, 501, -1, u2, {0, 1, 3}, -100},
      {145, 503, -1, {-1}, {0, 0, 0, 0, 0, 1, 1}, -100},
      {144, 309, -1, u2, {2, -2, 1, 0}, 0},
      {172, 223, -1, u2, {-2, 0, 2, 3, 1, -2}, -100},
      {187, 297, -1, u2, {1, 0, 3, 2}, -100},
      {145, 206, -1, u2, {-2, 0, 1, 2, 3}, -100},
      {193, 293, -1, u2, {0, 3, 2, 1}, -100},
      {190, 294, -1, u2, {0, 1, 2, 3}, -100},
      {191, 295, -1, u2, {0, 1, 2, 3}, -100},
      {166, 199, -1, u4, {}, -100},
      {200, 213, -1, {-1, -1, -1}, {}, -100},
      {141, 203, -1, {-1, -1, -1}, {}, -100},
      // Select IOST: the IO and clock-pin buffers keep bits 2 and 3, the LVDS inputs bits 0-2.
      {148, 250, -1, {-1, -1, -5, -3}, {}, 3},
      {146, 250, -1, {-1, -1, -5, -3}, {}, 3},
      {147, 250, -1, {-1, -1, -5, -3}, {}, 3},
      {181, 250, -1, {-5, -5, -5, -1}, {}, -100},
      {179, 250, -1, {-5, -5, -5, -1}, {}, -100},
      {147, 504, -1, {-1}, {0, 0, 0, 1, 1, 0, 1}, -100},
      // Slew rates: setting 3 on the IO pin, 2 on the clock pins.
      {148, 228, -1, u2, {3, 2, 1, 0}, 3},
      {148, 227, -1, u2, {3, 2, 1, 0}, 3},
      {146, 228, -1, u2, {3, 2, 1, 0}, 2},
      {147, 227, -1, u2, {3, 2, 1, 0}, 2},
      {148, 303, -1, u4, {0, 5, 9, 13, 6, 10, 14, 7, 11, 15}, 0},
      {146, 303, -1, u4, {0, 5, 9, 13, 6, 10, 14, 7, 11, 15}, 0},
      {182, 231, -1, u4, {0, 5, 10, 15}, -100},
      {182, 230, -1, {-1, -1, -1, -1, -1, -1}, {9, 18, 27, 63, -2, -2}, -100},
      {151, 243, -1, std::vector<int>(7, -1), {}, -100},
  };
  auto b = make(29);
  build(*b);
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " on " + std::to_string(c.block_type));
    ASMDB_ARCH_GROUP_STD* g = std_group(c.block_type, c.type, c.index);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->get_num_instances(), 1u);
    EXPECT_EQ(mux_values(g->get_mux(0, 0)), c.mux);
    // The kind has to agree with the code map: without codes the mux is plainly encoded, with
    // codes it is encoded through the map. Checking both catches a map attached to a mux of the
    // wrong kind.
    EXPECT_EQ(g->get_mux(0, 0)->get_kind(), c.codes.empty() ? ASMDB_MUX_KIND_ENCODED : ASMDB_MUX_KIND_MAPPED_ENCODED);
    EXPECT_EQ(mux_values(g->get_aux_mux(0)), c.codes);
    EXPECT_EQ(default_of(g), c.default_setting);
  }
}

// A DUMB group is a single bit with a polarity flag. The flag and the default are separate
// properties: type 270 has polarity true and default 1, while type 222 has polarity true and
// default 0.
TEST_F(DurneIoTest, PlainBitsPolaritiesAndDefaults) {
  struct CASE {
    int block_type, type, index;
    bool polarity;
    int default_setting;
  };
  const CASE cases[] = {
      {189, 265, 0, false, -100}, {188, 265, 1, false, -100}, {187, 267, -1, false, -100}, {145, 261, -1, false, 0},
      {189, 270, -1, true, 1},    {145, 270, -1, true, 1},    {168, 200, -1, false, 0},    {199, 215, -1, false, 0},
      {198, 208, -1, false, 0},   {198, 207, -1, true, -100}, {171, 222, -1, true, 0},     {200, 214, -1, true, -100},
      {186, 305, 3, true, -100},  {138, 314, -1, true, -100}, {184, 2473, -1, true, -100}, {178, 2457, 1, true, -100},
      {147, 154, -1, true, -100}, {180, 147, -1, true, -100}, {182, 232, 1, true, -100},   {148, 242, -1, true, -100},
  };
  auto b = make(30);
  build(*b);
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " on " + std::to_string(c.block_type));
    ASMDB_ARCH_GROUP_DUMB* g = dumb_group(c.block_type, c.type, c.index);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->get_count(), 1u);
    EXPECT_EQ(g->get_flag(), c.polarity);
    // The value -1 means that no line has supplied the bit yet. The builders make the groups, and
    // addresses arrive with the reader.
    EXPECT_EQ(g->get_bit_value(0), -1);
    EXPECT_EQ(default_of(g), c.default_setting);
  }
  // Groups that are not there: no DQS, T8 or T2 delays on the second clock-pin kind, no mode
  // selection index 2, no scan bypass on the output register.
  EXPECT_EQ(dumb_group(139, 281), nullptr);
  EXPECT_EQ(std_group(139, 220), nullptr);
  EXPECT_EQ(std_group(185, 235, 2), nullptr);
  EXPECT_EQ(dumb_group(186, 2473), nullptr);
  EXPECT_EQ(std_group(142, 235, 0), nullptr);
}

// ---------------------------------------------------------------- group rows

// One group a build step makes: its key, kind (STD or DUMB), a DUMB group's polarity, an STD
// group's mux 0 after the build (markers in place, -1 elsewhere) and its aux codes (none: an
// encoded mux), and its default setting (-100: none).
struct GROUP_ROW {
  // Block type, type and index together identify a group, with index -1 for a group that has none.
  int block_type, type, index;
  // Selects which of the following fields are checked. For an STD row the polarity is ignored; for
  // a DUMB row the mux and codes are ignored and left empty. The default setting applies to both.
  bool is_std;
  bool polarity;
  std::vector<int> mux;
  std::vector<int> codes;
  int default_setting;
};

// clang-format off
// Input, OE and output registers, then delay chains and DDR paths.
const GROUP_ROW IO_REG_GROUPS[] = {
    {185, 235, 0, true, false, {-1, -1, -1}, {0, 1, 2, 3, 4}, 0},
    {185, 235, 1, true, false, {-1, -1, -1}, {0, 1, 2, 3, 4}, 0},
    {185, 234, 0, true, false, {-1, -1, -1}, {3, 0, 2, 1, 4}, 1},
    {184, 234, 0, true, false, {-1, -1, -1}, {3, 0, 2, 1, 4}, 1},
    {185, 234, 1, true, false, {-1, -1, -1}, {3, 0, 2, 1, 4}, 1},
    {184, 234, 1, true, false, {-1, -1, -1}, {3, 0, 2, 1, 4}, 1},
    {185, 316, -1, true, false, {-3, -1}, {0, 2, 2}, -100},
    {143, 316, -1, true, false, {-1, -3}, {0, 0, 1}, -100},
    {142, 316, -1, true, false, {-1, -3}, {0, 0, 1}, -100},
    {185, 277, -1, false, true, {}, {}, -100},
    {185, 306, -1, false, true, {}, {}, -100},
    {185, 279, -1, false, true, {}, {}, -100},
    {143, 279, -1, false, true, {}, {}, -100},
    {185, 314, -1, false, true, {}, {}, -100},
    {142, 314, -1, false, true, {}, {}, -100},
    {140, 314, -1, false, true, {}, {}, -100},
    {138, 314, -1, false, true, {}, {}, -100},
    {143, 204, -1, true, false, {-1, -1, -1}, {}, -100},
    {143, 205, -1, true, false, {-1, -1, -1}, {}, -100},
    {143, 281, -1, false, true, {}, {}, -100},
    {143, 282, -1, false, true, {}, {}, -100},
    {189, 265, 0, false, false, {}, {}, -100},
    {187, 265, 0, false, false, {}, {}, -100},
    {188, 265, 0, false, false, {}, {}, -100},
    {189, 265, 1, false, false, {}, {}, -100},
    {187, 265, 1, false, false, {}, {}, -100},
    {188, 265, 1, false, false, {}, {}, -100},
    {189, 273, 0, false, true, {}, {}, -100},
    {187, 273, 0, false, true, {}, {}, -100},
    {188, 273, 0, false, true, {}, {}, -100},
    {189, 273, 1, false, true, {}, {}, -100},
    {187, 273, 1, false, true, {}, {}, -100},
    {188, 273, 1, false, true, {}, {}, -100},
    {186, 276, 0, false, true, {}, {}, -100},
    {186, 276, 1, false, true, {}, {}, -100},
    {189, 266, -1, false, true, {}, {}, -100},
    {187, 266, -1, false, true, {}, {}, -100},
    {188, 266, -1, false, true, {}, {}, -100},
    {189, 280, -1, false, true, {}, {}, -100},
    {187, 280, -1, false, true, {}, {}, -100},
    {188, 280, -1, false, true, {}, {}, -100},
    {189, 267, -1, false, false, {}, {}, -100},
    {187, 267, -1, false, false, {}, {}, -100},
    {188, 267, -1, false, false, {}, {}, -100},
    {189, 268, -1, false, true, {}, {}, -100},
    {187, 268, -1, false, true, {}, {}, -100},
    {188, 268, -1, false, true, {}, {}, -100},
    {189, 269, -1, false, true, {}, {}, -100},
    {187, 269, -1, false, true, {}, {}, -100},
    {188, 269, -1, false, true, {}, {}, -100},
    {186, 305, 0, false, true, {}, {}, -100},
    {186, 305, 1, false, true, {}, {}, -100},
    {186, 305, 2, false, true, {}, {}, -100},
    {186, 305, 3, false, true, {}, {}, -100},
    {189, 270, -1, false, true, {}, {}, 1},
    {187, 270, -1, false, true, {}, {}, 1},
    {188, 270, -1, false, true, {}, {}, 1},
    {145, 270, -1, false, true, {}, {}, 1},
    {145, 261, -1, false, false, {}, {}, 0},
    {189, 272, -1, false, true, {}, {}, -100},
    {187, 272, -1, false, true, {}, {}, -100},
    {188, 272, -1, false, true, {}, {}, -100},
    {189, 271, -1, true, false, {-1, -3}, {0, 1, 1}, -100},
    {187, 271, -1, true, false, {-1, -3}, {0, 1, 1}, -100},
    {188, 271, -1, true, false, {-1, -3}, {0, 1, 1}, -100},
    {191, 271, -1, true, false, {-1, -1}, {0, 1, 3}, -100},
    {145, 271, -1, true, false, {-3, -1}, {0, 0, 2}, -100},
    {190, 501, -1, true, false, {-1, -1}, {0, 1, 3}, -100},
    {186, 296, -1, false, true, {}, {}, -100},
    {186, 505, -1, false, true, {}, {}, -100},
    {186, 307, -1, false, true, {}, {}, -100},
    {186, 315, -1, false, true, {}, {}, -100},
    {144, 315, -1, false, true, {}, {}, -100},
    {144, 262, -1, false, true, {}, {}, -100},
    {145, 219, -1, false, true, {}, {}, -100},
    {145, 503, -1, true, false, {-1}, {0, 0, 0, 0, 0, 1, 1}, -100},
    {144, 309, -1, true, false, {-1, -1}, {2, -2, 1, 0}, 0},
    {185, 289, -1, false, true, {}, {}, -100},
    {168, 199, -1, true, false, {-1, -1, -1, -1}, {}, -100},
    {167, 199, -1, true, false, {-1, -1, -1, -1}, {}, -100},
    {166, 199, -1, true, false, {-1, -1, -1, -1}, {}, -100},
    {143, 220, -1, true, false, {-1, -1}, {}, -100},
    {143, 221, -1, true, false, {-1, -1}, {}, -100},
    {168, 200, -1, false, false, {}, {}, 0},
    {167, 200, -1, false, false, {}, {}, 0},
    {166, 200, -1, false, false, {}, {}, 0},
    {168, 201, -1, false, false, {}, {}, 0},
    {167, 201, -1, false, false, {}, {}, 0},
    {166, 201, -1, false, false, {}, {}, 0},
    {168, 202, -1, false, true, {}, {}, -100},
    {167, 202, -1, false, true, {}, {}, -100},
    {166, 202, -1, false, true, {}, {}, -100},
    {197, 217, -1, true, false, {-1, -1, -1, -1}, {}, -100},
    {199, 217, -1, true, false, {-1, -1, -1, -1}, {}, -100},
    {197, 218, -1, false, true, {}, {}, -100},
    {199, 218, -1, false, true, {}, {}, -100},
    {197, 216, -1, false, false, {}, {}, 0},
    {199, 216, -1, false, false, {}, {}, 0},
    {197, 215, -1, false, false, {}, {}, 0},
    {199, 215, -1, false, false, {}, {}, 0},
    {198, 213, -1, true, false, {-1, -1, -1}, {}, -100},
    {200, 213, -1, true, false, {-1, -1, -1}, {}, -100},
    {198, 212, -1, false, false, {}, {}, 0},
    {200, 212, -1, false, false, {}, {}, 0},
    {198, 211, -1, false, false, {}, {}, 0},
    {200, 211, -1, false, false, {}, {}, 0},
    {198, 214, -1, false, true, {}, {}, -100},
    {200, 214, -1, false, true, {}, {}, -100},
    {198, 210, -1, false, true, {}, {}, -100},
    {198, 209, -1, true, false, {-1, -1, -1}, {}, -100},
    {198, 208, -1, false, false, {}, {}, 0},
    {198, 207, -1, false, true, {}, {}, -100},
    {171, 224, -1, true, false, {-1, -1, -1, -1}, {}, -100},
    {172, 224, -1, true, false, {-1, -1, -1, -1}, {}, -100},
    {171, 222, -1, false, true, {}, {}, 0},
    {172, 222, -1, false, true, {}, {}, 0},
    {171, 223, -1, true, false, {-1, -1}, {-2, 0, 2, 3, 1, -2}, -100},
    {172, 223, -1, true, false, {-1, -1}, {-2, 0, 2, 3, 1, -2}, -100},
    {143, 203, -1, true, false, {-1, -1, -1}, {}, -100},
    {189, 297, -1, true, false, {-1, -1}, {1, 0, 3, 2}, -100},
    {187, 297, -1, true, false, {-1, -1}, {1, 0, 3, 2}, -100},
    {188, 297, -1, true, false, {-1, -1}, {1, 0, 3, 2}, -100},
    {201, 291, -1, false, true, {}, {}, -100},
    {209, 292, -1, false, true, {}, {}, -100},
    {191, 304, -1, false, true, {}, {}, -100},
    {190, 304, -1, false, true, {}, {}, -100},
    {191, 198, -1, false, true, {}, {}, -100},
    {190, 198, -1, false, true, {}, {}, -100},
    {191, 225, -1, false, true, {}, {}, -100},
    {190, 225, -1, false, true, {}, {}, -100},
    {144, 206, -1, true, false, {-1, -1}, {-2, 0, 1, 2, 3}, -100},
    {145, 206, -1, true, false, {-1, -1}, {-2, 0, 1, 2, 3}, -100},
    {195, 293, -1, true, false, {-1, -1}, {0, 3, 2, 1}, -100},
    {193, 293, -1, true, false, {-1, -1}, {0, 3, 2, 1}, -100},
    {194, 293, -1, true, false, {-1, -1}, {0, 3, 2, 1}, -100},
    {190, 294, -1, true, false, {-1, -1}, {0, 1, 2, 3}, -100},
    {191, 295, -1, true, false, {-1, -1}, {0, 1, 2, 3}, -100},
    {189, 283, -1, false, true, {}, {}, -100},
    {187, 283, -1, false, true, {}, {}, -100},
    {188, 283, -1, false, true, {}, {}, -100},
    {190, 285, -1, false, true, {}, {}, -100},
    {191, 284, -1, false, true, {}, {}, -100},
    {191, 288, -1, false, true, {}, {}, -100},
    {190, 288, -1, false, true, {}, {}, -100},
    {195, 197, -1, false, true, {}, {}, -100},
    {193, 197, -1, false, true, {}, {}, -100},
    {194, 197, -1, false, true, {}, {}, -100},
    {195, 286, -1, false, true, {}, {}, -100},
    {193, 286, -1, false, true, {}, {}, -100},
    {194, 286, -1, false, true, {}, {}, -100},
    {195, 287, -1, false, true, {}, {}, -100},
    {193, 287, -1, false, true, {}, {}, -100},
    {194, 287, -1, false, true, {}, {}, -100},
    {195, 226, -1, false, true, {}, {}, -100},
    {193, 226, -1, false, true, {}, {}, -100},
    {194, 226, -1, false, true, {}, {}, -100},
};
// This step completes the input-register blocks begun by the IO registers. The 234 groups on block
// 184 come from that earlier step, so they appear here for block 183 alone. The 314 groups on
// blocks 142, 140 and 138 are also in the earlier table. Repeating them here would break the rule
// that no two groups share a key.
const GROUP_ROW CLK_REG_GROUPS[] = {
    {183, 235, 0, true, false, {-1, -1, -1}, {0, 1, 2, 3, 4}, 0},
    {183, 235, 1, true, false, {-1, -1, -1}, {0, 1, 2, 3, 4}, 0},
    {184, 235, 0, true, false, {-1, -1, -1}, {0, 1, 2, 3, 4}, 0},
    {184, 235, 1, true, false, {-1, -1, -1}, {0, 1, 2, 3, 4}, 0},
    {183, 234, 0, true, false, {-1, -1, -1}, {3, 0, 2, 1, 4}, 1},
    {183, 234, 1, true, false, {-1, -1, -1}, {3, 0, 2, 1, 4}, 1},
    {184, 316, -1, true, false, {-3, -1}, {0, 2, 2}, -100},
    {183, 316, -1, true, false, {-3, -1}, {0, 2, 2}, -100},
    {139, 316, -1, true, false, {-1, -3}, {0, 0, 1}, -100},
    {138, 316, -1, true, false, {-1, -3}, {0, 0, 1}, -100},
    {140, 316, -1, true, false, {-1, -3}, {0, 0, 1}, -100},
    {141, 316, -1, true, false, {-1, -3}, {0, 0, 1}, -100},
    {183, 277, -1, false, true, {}, {}, -100},
    {184, 277, -1, false, true, {}, {}, -100},
    {183, 306, -1, false, true, {}, {}, -100},
    {184, 306, -1, false, true, {}, {}, -100},
    {183, 279, -1, false, true, {}, {}, -100},
    {141, 279, -1, false, true, {}, {}, -100},
    {184, 279, -1, false, true, {}, {}, -100},
    {139, 279, -1, false, true, {}, {}, -100},
    {183, 289, -1, false, true, {}, {}, -100},
    {184, 289, -1, false, true, {}, {}, -100},
    {183, 314, -1, false, true, {}, {}, -100},
    {184, 314, -1, false, true, {}, {}, -100},
    {141, 204, -1, true, false, {-1, -1, -1}, {}, -100},
    {141, 205, -1, true, false, {-1, -1, -1}, {}, -100},
    {139, 204, -1, true, false, {-1, -1, -1}, {}, -100},
    {139, 205, -1, true, false, {-1, -1, -1}, {}, -100},
    {141, 281, -1, false, true, {}, {}, -100},
    {141, 282, -1, false, true, {}, {}, -100},
    {141, 220, -1, true, false, {-1, -1}, {}, -100},
    {141, 221, -1, true, false, {-1, -1}, {}, -100},
    {141, 203, -1, true, false, {-1, -1, -1}, {}, -100},
};
// The split between the two buffer tables does not follow the block types. Type 147 is made here
// for the clock-pin buffers 146 and 147 too, whereas type 242 on the IO buffer 148 comes from the
// clock-pin step. A line such as "RPCI" therefore needs both steps to reach its three groups.
const GROUP_ROW IO_BUFFER_GROUPS[] = {
    {148, 250, -1, true, false, {-1, -1, -5, -3}, {}, 3},
    {148, 504, -1, true, false, {-1}, {0, 0, 0, 1, 1, 0, 1}, -100},
    {148, 301, -1, false, true, {}, {}, -100},
    {181, 1064, -1, false, true, {}, {}, -100},
    {179, 1064, -1, false, true, {}, {}, -100},
    {180, 1064, -1, false, true, {}, {}, -100},
    {181, 233, -1, false, true, {}, {}, -100},
    {179, 233, -1, false, true, {}, {}, -100},
    {182, 2012, -1, false, true, {}, {}, -100},
    {182, 232, 0, false, true, {}, {}, -100},
    {182, 232, 1, false, true, {}, {}, -100},
    {178, 249, -1, false, true, {}, {}, -100},
    {182, 231, -1, true, false, {-1, -1, -1, -1}, {0, 5, 10, 15}, -100},
    {148, 302, -1, false, true, {}, {}, -100},
    {148, 228, -1, true, false, {-1, -1}, {3, 2, 1, 0}, 3},
    {148, 227, -1, true, false, {-1, -1}, {3, 2, 1, 0}, 3},
    {148, 303, -1, true, false, {-1, -1, -1, -1}, {0, 5, 9, 13, 6, 10, 14, 7, 11, 15}, 0},
    {151, 244, -1, true, false, {-1, -1, -1, -1, -1, -1, -1}, {}, -100},
    {151, 243, -1, true, false, {-1, -1, -1, -1, -1, -1, -1}, {}, -100},
    {182, 230, -1, true, false, {-1, -1, -1, -1, -1, -1}, {9, 18, 27, 63, -2, -2}, -100},
    {181, 147, -1, false, true, {}, {}, -100},
    {179, 147, -1, false, true, {}, {}, -100},
    {180, 147, -1, false, true, {}, {}, -100},
    {148, 147, -1, false, true, {}, {}, -100},
    {146, 147, -1, false, true, {}, {}, -100},
    {147, 147, -1, false, true, {}, {}, -100},
};
// On blocks 181 and 179 the mux of type 250 has markers in bits 0 to 2, so bit 3 is the one left
// for a line, and "RLVDSIE0" writes it. The six rows of type 2473 are the scan-bypass groups on
// the register blocks.
const GROUP_ROW CLK_BUFFER_GROUPS[] = {
    {146, 250, -1, true, false, {-1, -1, -5, -3}, {}, 3},
    {147, 250, -1, true, false, {-1, -1, -5, -3}, {}, 3},
    {181, 250, -1, true, false, {-5, -5, -5, -1}, {}, -100},
    {179, 250, -1, true, false, {-5, -5, -5, -1}, {}, -100},
    {146, 504, -1, true, false, {-1}, {0, 0, 0, 1, 1, 0, 1}, -100},
    {147, 504, -1, true, false, {-1}, {0, 0, 0, 1, 1, 0, 1}, -100},
    {148, 242, -1, false, true, {}, {}, -100},
    {146, 242, -1, false, true, {}, {}, -100},
    {147, 242, -1, false, true, {}, {}, -100},
    {146, 301, -1, false, true, {}, {}, -100},
    {147, 301, -1, false, true, {}, {}, -100},
    {146, 302, -1, false, true, {}, {}, -100},
    {147, 302, -1, false, true, {}, {}, -100},
    {146, 228, -1, true, false, {-1, -1}, {3, 2, 1, 0}, 2},
    {147, 228, -1, true, false, {-1, -1}, {3, 2, 1, 0}, 2},
    {146, 227, -1, true, false, {-1, -1}, {3, 2, 1, 0}, 2},
    {147, 227, -1, true, false, {-1, -1}, {3, 2, 1, 0}, 2},
    {146, 303, -1, true, false, {-1, -1, -1, -1}, {0, 5, 9, 13, 6, 10, 14, 7, 11, 15}, 0},
    {147, 303, -1, true, false, {-1, -1, -1, -1}, {0, 5, 9, 13, 6, 10, 14, 7, 11, 15}, 0},
    {184, 2473, -1, false, true, {}, {}, -100},
    {183, 2473, -1, false, true, {}, {}, -100},
    {185, 2473, -1, false, true, {}, {}, -100},
    {187, 2473, -1, false, true, {}, {}, -100},
    {188, 2473, -1, false, true, {}, {}, -100},
    {189, 2473, -1, false, true, {}, {}, -100},
};
// clang-format on

// Each of the four group builders on a die of its own makes exactly its rows' groups, each
// with its kind, shape, codes, markers and default.
TEST_F(DurneIoTest, EveryGroupRowOfTheFourGroupBuilders) {
  using STEP = void (FABGEN3_DURNE_IO_BUILDER::*)(ASMDB_DIE*);
  struct CASE {
    const char* name;
    STEP step;
    // The four tables differ in length, so each is passed as a pointer with its number of rows.
    const GROUP_ROW* rows;
    std::size_t num_rows;
  };
  const CASE cases[] = {
      {"IO registers", &FABGEN3_DURNE_IO_BUILDER::build_io_reg_archgroups, IO_REG_GROUPS, std::size(IO_REG_GROUPS)},
      {"clock-pin registers", &FABGEN3_DURNE_IO_BUILDER::build_clk_reg_archgroups, CLK_REG_GROUPS,
       std::size(CLK_REG_GROUPS)},
      {"IO buffers", &FABGEN3_DURNE_IO_BUILDER::build_io_buffer_cff_archgroups, IO_BUFFER_GROUPS,
       std::size(IO_BUFFER_GROUPS)},
      {"clock-pin buffers", &FABGEN3_DURNE_IO_BUILDER::build_clk_buffer_cff_archgroups, CLK_BUFFER_GROUPS,
       std::size(CLK_BUFFER_GROUPS)},
  };
  auto b = make(29);
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    new_die();
    ((*b).*c.step)(m_die.get());
    // An equal count, together with finding a group for each row below, leaves no room for a group
    // that the table does not list.
    EXPECT_EQ(m_die->get_num_arch_groups(), c.num_rows);
    unsigned defaults = 0;
    for (std::size_t r = 0; r < c.num_rows; ++r) {
      const GROUP_ROW& row = c.rows[r];
      SCOPED_TRACE(std::to_string(row.type) + "[" + std::to_string(row.index) + "] on " +
                   std::to_string(row.block_type));
      // Counts the rows that expect a default. The total is compared with the die after the loop,
      // which also catches a default attached to something outside the table.
      defaults += row.default_setting != -100;
      if (row.is_std) {
        ASMDB_ARCH_GROUP_STD* g = std_group(row.block_type, row.type, row.index);
        if (g == nullptr) {
          // Records the failure and goes on, so that one missing group does not hide the results
          // of the rows after it.
          ADD_FAILURE() << "no such STD group";
          continue;
        }
        EXPECT_EQ(mux_values(g->get_mux(0, 0)), row.mux);
        EXPECT_EQ(g->get_mux(0, 0)->get_kind(),
                  row.codes.empty() ? ASMDB_MUX_KIND_ENCODED : ASMDB_MUX_KIND_MAPPED_ENCODED);
        EXPECT_EQ(mux_values(g->get_aux_mux(0)), row.codes);
        EXPECT_EQ(default_of(g), row.default_setting);
      } else {
        ASMDB_ARCH_GROUP_DUMB* g = dumb_group(row.block_type, row.type, row.index);
        if (g == nullptr) {
          ADD_FAILURE() << "no such DUMB group";
          continue;
        }
        EXPECT_EQ(g->get_count(), 1u);
        EXPECT_EQ(g->get_flag(), row.polarity);
        EXPECT_EQ(g->get_bit_value(0), -1);
        EXPECT_EQ(default_of(g), row.default_setting);
      }
    }
    EXPECT_EQ(m_die->get_default_groups().size(), defaults);
    EXPECT_TRUE(reports().empty());
  }
}

TEST_F(DurneIoTest, DurneAndPeltraGetOneGroupSet) {
  // Describes each group in build order as type/index/block, its mux values and its default. Type
  // 250 on block 148 becomes "250/-1/148 -1 -1 -5 -3 d3". Comparing the lists checks the order of
  // the groups as well as their content.
  auto describe = [&] {
    std::vector<std::string> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      std::string d = std::to_string(static_cast<int>(g->get_type())) + "/" + std::to_string(g->get_index()) + "/" +
                      std::to_string(static_cast<int>(g->get_block_type()));
      if (ASMDB_ARCH_GROUP_STD* s = g->cast_to_std())
        for (int v : mux_values(s->get_mux(0, 0))) d += " " + std::to_string(v);
      out.push_back(d + " d" + std::to_string(default_of(g)));
    }
    return out;
  };
  auto durne = make(29);
  build(*durne);
  // Taken as text now, because building the PELTRA set replaces the die these groups live on.
  const std::vector<std::string> durne_groups = describe();
  // This device has no pads, unlike the one used for DURNE above, so equal lists also show that
  // the pads have no influence on the groups.
  load_text(device_text(30, ""));
  auto peltra = make(30);
  build(*peltra);
  EXPECT_EQ(describe(), durne_groups);
}

// ---------------------------------------------------------------- the reader

TEST_F(DurneIoTest, TheReaderRoutesLinesByBlockNameInFiveRuns) {
  struct CASE {
    std::string name;
    std::string lines;
    // Expected result of the reader: true when it stops on a line of the section that it does not
    // take.
    bool more;
    std::string left_on;  // the prefix the reader leaves
    std::set<WRITE> writes_of_2;
    std::vector<std::string> reports;
  };
  // Uses address 1, so this line can steer the reader into the plain IO run without showing up in
  // writes_of(2).
  const std::string rpci = cram("DURNE_IO", 1, "RPCI");
  // The reader goes through its runs in a fixed order and does not return to one it has left. A
  // "DURNE_IO_LVDS" line therefore reaches the LVDS handler while that first run lasts, and the
  // buffer handler once a plain IO line has been read. "RLDINOPT" makes the difference visible:
  // type 147 is set on blocks 181, 179 and 180 in the first case and on 148, 146 and 147 in the
  // second. After a DDIO line the plain IO run is over, so such a line is left unread.
  const CASE cases[] = {
      {"an LVDS line before the plain IO lines goes to the LVDS handler",
       cram("DURNE_IO_LVDS", 2, "RLDINOPT") + rpci,
       false,
       "$CFF",
       {{181, 147, -1, -1}, {179, 147, -1, -1}, {180, 147, -1, -1}},
       {}},
      {"an LVDS line after a plain IO line goes to the buffer handler",
       rpci + cram("DURNE_IO_LVDS", 2, "RLDINOPT"),
       false,
       "$CFF",
       {{148, 147, -1, -1}, {146, 147, -1, -1}, {147, 147, -1, -1}},
       {}},
      {"a top/bottom-mux line after a plain IO line still reaches the buffer handler",
       rpci + cram("DURNE_IO_TB_MUX", 2, "RSPLIT"),
       false,
       "$CFF",
       {{178, 249, -1, -1}},
       {}},
      {"a termination line's RUPDN in its own run",
       cram("DURNE_IO_OCT", 2, "RUPDN") + rpci,
       false,
       "$CFF",
       {{151, 154, -1, -1}},
       {}},
      {"another name holding DURNE_IO goes with the plain IO lines",
       cram("X_DURNE_IO_Y", 2, "RAMBH"),
       false,
       "$CFF",
       {{148, 301, -1, -1}, {146, 301, -1, -1}, {147, 301, -1, -1}},
       {}},
      {"a plain IO line after a DDIO line is left over",
       cram("DURNE_DDIO", 3, "RIO41") + cram("DURNE_IO", 2, "RPCI"),
       true,
       "DURNE_IO",
       {},
       {}},
      {"a foreign first line ends the reader at once",
       cram("DURNE_TB_GPLL", 2, "RPCI") + rpci,
       true,
       "DURNE_TB_GPLL",
       {},
       {}},
      {"an LVDS line in the buffer handler that it does not know",
       rpci + cram("DURNE_IO_LVDS", 2, "RTXDAT"),
       false,
       "$CFF",
       {},
       {UNSUPPORTED + "RTXDAT"}},
  };
  auto b = make(29);
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // A new set of groups for each case, so that address 2 can have come from this case's lines
    // alone.
    build(*b);
    EXPECT_EQ(read(*b, c.lines), c.more);
    EXPECT_EQ(m_parser->get_prefix(), c.left_on);
    EXPECT_EQ(writes_of(2), c.writes_of_2);
    EXPECT_EQ(reports(), c.reports);
  }
  // The section ends inside the IO lines: the later runs take nothing.
  build(*b);
  // No "$CFF" follows here. The termination line is still written, and the end of the text has to
  // end the remaining runs without a leftover line.
  EXPECT_FALSE(read(*b, cram("DURNE_IO_OCT", 2, "ROCTCAL"), true));
  EXPECT_EQ(writes_of(2), (std::set<WRITE>{{151, 153, -1, -1}}));
}

// ---------------------------------------------------------------- buffer and LVDS bits

struct BIT_CASE {
  std::string block_name;
  std::string bit_name;
  std::set<WRITE> writes;
  // Together with the writes this gives three outcomes: the bit is written, the name is reported
  // as unsupported, or, with no writes and false, the name is accepted without effect.
  bool unsupported;
};

// The three buffer blocks share most bits, so one line writes the same bit on each. Note the
// argument order: the bit comes before the index here, while a WRITE has the index first. Use bit
// -1 for a DUMB group.
std::set<WRITE> three(int type, int bit, int index = -1) {
  return {{148, type, index, bit}, {146, type, index, bit}, {147, type, index, bit}};
}

TEST_F(DurneIoTest, BufferTokenChain) {
  // For a mux the number in the name is the bit: "RPSLEW1" sets bit 1 and "RPSLEW2" lies past the
  // two-bit mux and is reported. "RPDLY" counts from bit 2, so "RPDLY1" sets bit 3. For "RPLLDAT"
  // the number is the group index instead, and an index without a group is passed over in silence.
  // Some names must match in full, as "RPCIX" and "ROPDRAIN1" show, while others are found inside
  // a longer name, as in "XS3NS4X".
  const BIT_CASE cases[] = {
      {"DURNE_IO", "RPCI", three(242, -1), false},
      {"DURNE_IO", "RPCIX", {}, true},
      {"DURNE_IO", "RINBUF1", three(250, 1), false},
      // Bits 2 and 3 hold markers, which a line may still overwrite; 4 lies beyond the mux.
      {"DURNE_IO", "RINBUF3", three(250, 3), false},
      {"DURNE_IO", "RINBUF4", {}, true},
      {"DURNE_IO", "RPLLDAT1", {{178, 2457, 1, -1}}, false},
      // Two core-PLL selects: a third finds no group and sets nothing.
      {"DURNE_IO", "RPLLDAT2", {}, false},
      {"DURNE_IO", "RPLLDAT10", {}, false},
      {"DURNE_IO", "RPULLUP", three(302, -1), false},
      {"DURNE_IO", "ROPDRAIN", three(504, 0), false},
      {"DURNE_IO", "ROPDRAIN1", {}, true},
      {"DURNE_IO", "RAMBH", three(301, -1), false},
      {"DURNE_IO", "RNDLY1", three(303, 1), false},
      // Bits 2 and 3 of the duty-cycle mux are "RPDLY0" and "RPDLY1"'s.
      {"DURNE_IO", "RNDLY2", {}, true},
      {"DURNE_IO", "RNDLY3", {}, true},
      {"DURNE_IO", "RPDLY1", three(303, 3), false},
      {"DURNE_IO", "RPDLY2", {}, true},
      {"DURNE_IO", "RPSLEW1", three(228, 1), false},
      {"DURNE_IO", "RPSLEW2", {}, true},
      {"DURNE_IO", "RNSLEW0", three(227, 0), false},
      {"DURNE_IO", "RNSLEW1", three(227, 1), false},
      {"DURNE_IO", "RNSLEW2", {}, true},
      {"DURNE_IO_OCT", "RPCDN6", {{151, 243, -1, 6}}, false},
      {"DURNE_IO_OCT", "RPCDN7", {}, true},
      {"DURNE_IO_OCT", "RPCDP3", {{151, 244, -1, 3}}, false},
      {"DURNE_IO_OCT", "RPCDP6", {{151, 244, -1, 6}}, false},
      {"DURNE_IO_OCT", "RPCDP7", {}, true},
      {"DURNE_IO_OCT", "RDYNOCT", {{151, 157, -1, -1}}, false},
      {"DURNE_IO_OCT", "ROCTCAL", {{151, 153, -1, -1}}, false},
      {"DURNE_IO_OCT", "ROCTRT", {{151, 156, -1, -1}}, false},
      {"DURNE_IO_OCT", "ROCTSHFT", {{151, 155, -1, -1}}, false},
      // RUPDN by block: the termination block's own group, else the three buffers'.
      {"DURNE_IO_OCT", "RUPDN", {{151, 154, -1, -1}}, false},
      {"DURNE_IO", "RUPDN", three(154, -1), false},
      {"DURNE_IO_TB_MUX", "RUPDN", three(154, -1), false},
      {"DURNE_IO_OCT", "RUPDN_RSPLIT", {{151, 154, -1, -1}}, false},
      // Off the termination block the two tokens before it come first.
      {"DURNE_IO", "RUPDN_RSPLIT", {{178, 249, -1, -1}}, false},
      {"DURNE_IO", "RLDINOPT_RUPDN", three(147, -1), false},
      {"DURNE_IO", "RLDINOPT", three(147, -1), false},
      {"DURNE_IO_TB_MUX", "RSPLIT", {{178, 249, -1, -1}}, false},
      {"DURNE_IO", "XS3NS4X", {}, false},
      {"DURNE_IO", "ROEBYPASS", {}, false},
      {"DURNE_IO", "RLOOPBK", {}, false},
      {"DURNE_IO", "RPUREINVSPL", {}, false},
      {"DURNE_IO", "RTERM1", {}, true},
  };
  auto b = make(29);
  for (const BIT_CASE& c : cases) {
    SCOPED_TRACE(c.block_name + " " + c.bit_name);
    build(*b);
    // Remembers where the -5 markers are. A name that writes nothing must leave them alone, and
    // writes_of(7) by itself would not show a marker replaced by some other value.
    const std::set<WRITE> before = writes_of(-5);
    read(*b, cram(c.block_name.c_str(), 7, c.bit_name));
    EXPECT_EQ(writes_of(7), c.writes);
    EXPECT_EQ(reports(),
              c.unsupported ? std::vector<std::string>{UNSUPPORTED + c.bit_name} : std::vector<std::string>{});
    if (c.writes.empty()) {
      EXPECT_EQ(writes_of(-5), before);
    }
  }
}

// An "RNDLY" number past 1 leaves the "RPDLY" bits that share its mux as the lines before it
// set them.
TEST_F(DurneIoTest, DelayNumbersStayInTheirOwnHalfOfTheDutyCycleMux) {
  auto b = make(29);
  build(*b);
  // The "RPDLY" lines come first on purpose. If "RNDLY2" and "RNDLY3" were taken as bits 2 and 3,
  // addresses 7 and 8 would replace 5 and 6, and the checks below would fail.
  read(*b, cram("DURNE_IO", 5, "RPDLY0") + cram("DURNE_IO", 6, "RPDLY1") + cram("DURNE_IO", 7, "RNDLY2") +
               cram("DURNE_IO", 8, "RNDLY3"));
  EXPECT_EQ(writes_of(5), three(303, 2));
  EXPECT_EQ(writes_of(6), three(303, 3));
  EXPECT_EQ(writes_of(7), std::set<WRITE>{});
  EXPECT_EQ(writes_of(8), std::set<WRITE>{});
  EXPECT_EQ(reports(), (std::vector<std::string>{UNSUPPORTED + "RNDLY2", UNSUPPORTED + "RNDLY3"}));
}

TEST_F(DurneIoTest, LvdsTokenChain) {
  // In this chain "RLVDSIE0" sets bit 3 despite the 0 in its name, the one bit of that mux without
  // a marker. "RTERM1" and "RLVDSOE" go to indexes 0 and 1 of the same type 232. "RRDSEL1" and
  // "RTERM0" are accepted without effect, whereas "RTERM1X" is reported, since the name has to
  // match in full.
  const BIT_CASE cases[] = {
      {"DURNE_IO_LVDS", "RKICK3", {{182, 231, -1, 3}}, false},
      {"DURNE_IO_LVDS", "RKICK4", {}, true},
      // The bit comes from the token, not the name's number.
      {"DURNE_IO_LVDS", "RLVDSIE0", {{181, 250, -1, 3}, {179, 250, -1, 3}}, false},
      {"DURNE_IO_LVDS", "RLDINOPT", {{181, 147, -1, -1}, {179, 147, -1, -1}, {180, 147, -1, -1}}, false},
      {"DURNE_IO_LVDS", "RLVDSREN", {{181, 233, -1, -1}, {179, 233, -1, -1}}, false},
      {"DURNE_IO_LVDS", "RRDSEL0", {{181, 1064, -1, -1}, {179, 1064, -1, -1}, {180, 1064, -1, -1}}, false},
      {"DURNE_IO_LVDS", "RRDSEL1", {}, false},
      {"DURNE_IO_LVDS", "RLBACK", {}, false},
      {"DURNE_IO_LVDS", "RLVDSOE", {{182, 232, 1, -1}}, false},
      {"DURNE_IO_LVDS", "RTERM1", {{182, 232, 0, -1}}, false},
      {"DURNE_IO_LVDS", "RTERM1X", {}, true},
      {"DURNE_IO_LVDS", "RTERM0", {}, false},
      {"DURNE_IO_LVDS", "RTIME", {}, false},
      {"DURNE_IO_LVDS", "RTXDAT", {{182, 2012, -1, -1}}, false},
      // A whole-name test here, where the buffer handler tests for containing.
      {"DURNE_IO_LVDS", "S3NS4", {}, false},
      {"DURNE_IO_LVDS", "XS3NS4X", {}, true},
      {"DURNE_IO_LVDS", "RVOD5", {{182, 230, -1, 5}}, false},
      {"DURNE_IO_LVDS", "RVOD6", {}, true},
      {"DURNE_IO_LVDS", "RPCI", {}, true},
  };
  // This chain runs on a PELTRA builder and the buffer chain on a DURNE one. The expected writes
  // can use the same numbers because both families get the same groups.
  auto b = make(30);
  for (const BIT_CASE& c : cases) {
    SCOPED_TRACE(c.bit_name);
    build(*b);
    // As the first line of the section, an LVDS line reaches the LVDS handler. Behind a plain IO
    // line the same line would go to the buffer handler and give other results.
    read(*b, cram(c.block_name.c_str(), 7, c.bit_name));
    EXPECT_EQ(writes_of(7), c.writes);
    EXPECT_EQ(reports(),
              c.unsupported ? std::vector<std::string>{UNSUPPORTED + c.bit_name} : std::vector<std::string>{});
  }
}

// ---------------------------------------------------------------- register-block bits

std::set<WRITE> on(const std::vector<int>& blocks, int type, int bit, int index = -1) {
  // Gives one write per block type, with the same type, index and bit. The bit is passed before
  // the index, the reverse of their order in WRITE: on({186}, 305, -1, 2) is the DUMB group with
  // index 2 and yields {186, 305, 2, -1}.
  std::set<WRITE> out;
  for (int b : blocks) out.insert({b, type, index, bit});
  return out;
}
// Union of two sets, for names that set more than one group type. The left set is taken by value,
// so neither operand is changed.
std::set<WRITE> operator+(std::set<WRITE> a, const std::set<WRITE>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

TEST_F(DurneIoTest, RegisterBitsFanOutToEveryBlockTypeThatSharesThem) {
  struct CASE {
    std::string bit_name;
    std::set<WRITE> writes;
    std::vector<std::string> reports;
  };
  // The six block types whose scan-bypass group a plain "RSCANBYP" sets. The combined names below
  // are measured against this set.
  const std::set<WRITE> scan_bypass = on({184, 189, 187, 188, 185, 183}, 2473, -1);
  // The RIO number selects a row that may cover several block types and even two group types:
  // "RIO2" sets both 266 and 280 on the same three blocks. "RIO84" chooses index 2 of a DUMB type,
  // hence bit -1. "RIO99999999999" does not fit in 32 bits and must be reported like "RIO128", not
  // taken for a valid index. "RIO78" and "RIO121" are inside the table but set nothing, so they
  // give no report.
  const CASE cases[] = {
      {"RIO42", on({185, 183, 184, 142, 140, 138}, 314, -1), {}},
      {"RIO31", on({143, 141, 139, 142, 140, 138}, 316, 0), {}},
      {"RIO30", on({185, 183, 184}, 316, 1), {}},
      {"RIO40", on({185, 143, 183, 141, 184, 139}, 279, -1), {}},
      {"RIO2", on({189, 187, 188}, 266, -1) + on({189, 187, 188}, 280, -1), {}},
      {"RIO10", on({189, 187, 188, 145}, 270, -1), {}},
      {"RIO5", on({189, 187, 188, 191}, 271, 0), {}},
      {"RIO8", on({145, 191}, 271, 1), {}},
      {"RIO84", on({186}, 305, -1, 2), {}},
      {"RIO85", on({186}, 305, -1, 3), {}},
      {"RIO103", on({185, 183, 184}, 235, 2, 0), {}},
      {"RIO109", on({185, 183, 184}, 234, 1, 1), {}},
      {"RIO50", on({168, 167, 166}, 199, 3), {}},
      {"RIO116", on({198}, 209, 2), {}},
      {"RIO126", on({171, 172}, 224, 3), {}},
      {"RIO127", on({171, 172}, 223, 0), {}},
      {"RIO128", {}, {"Unsupported CFF bit"}},
      {"RIO99999999999", {}, {"Unsupported CFF bit"}},
      {"RIO78", {}, {}},
      {"RIO121", {}, {}},
      // A name with no RIO changes nothing; one whose RIO has no number is index 0.
      {"RXX14", {}, {}},
      {"RIO", on({189, 187, 188}, 265, -1, 0), {}},
      {"RSCANBYP", scan_bypass, {}},
      // The scan bypass held with an STD row's last group: both set, both reported.
      {"RSCANBYP_RIO30",
       scan_bypass + on({185, 183, 184}, 316, 1),
       {"arch_group_dumb == NULL", "arch_group_std == NULL"}},
      // With a DUMB row's: the row's group takes the held place, and 183's stays unset.
      {"RSCANBYP_RIO42", on({184, 189, 187, 188, 185}, 2473, -1) + on({185, 183, 184, 142, 140, 138}, 314, -1), {}},
      {"RSCANBYP_RIO128", scan_bypass, {"Unsupported CFF bit"}},
  };
  auto b = make(29);
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.bit_name);
    build(*b);
    // The DDIO lines are the last the reader takes, so with "$CFF" next there is nothing left over
    // and the result is false.
    EXPECT_FALSE(read(*b, cram("DURNE_DDIO", 9, c.bit_name)));
    EXPECT_EQ(writes_of(9), c.writes);
    EXPECT_EQ(reports(), c.reports);
    EXPECT_TRUE(default_bits().empty());
  }
}

// RIO6 sets no group bit. Each such line adds a default bit with the line's address and the value
// true, attached to the block description of type 200. Two lines give two entries in line order,
// with no merging. On a die without that description the line is dropped with no report.
TEST_F(DurneIoTest, IndexSixAddsADefaultBitOfBlockTypeTwoHundredPerLine) {
  auto b = make(29);
  build(*b);
  read(*b, cram("DURNE_DDIO", 11, "RIO6") + cram("DURNE_DDIO", 12, "RIO6"));
  const std::vector<const ASMDB_DEFAULT_BIT_CALC*> bits = default_bits();
  ASSERT_EQ(bits.size(), 2u);
  for (unsigned i = 0; i < 2; ++i) {
    EXPECT_EQ(bits[i]->get_address(), static_cast<int>(11 + i));
    EXPECT_EQ(bits[i]->get_block_info(), m_die->get_block_info(block(200)));
    EXPECT_TRUE(bits[i]->get_value());
  }
  EXPECT_TRUE(writes_of(11).empty());
  EXPECT_TRUE(reports().empty());

  // Without the description there is nothing to attach it to.
  build(*b, false);
  read(*b, cram("DURNE_DDIO", 11, "RIO6"));
  EXPECT_TRUE(default_bits().empty());
  EXPECT_TRUE(reports().empty());
}

// The register block's groups as the RIO table gives them: one entry per group family, its
// type and index, the RIO index that supplies each of its mux bits in order (a DUMB group's
// one bit alone), `M` for a bit slot no line supplies, and the block types that carry it.
// The two register-group builders make exactly these groups; the widths are the muxes'.
constexpr int M = -3;  // a missing-bit marker: no index
struct RIO_GROUP {
  bool dumb;
  // Type and index are shared by all blocks of the row. A type may fill several rows when its
  // blocks differ in what supplies their bits, as the three rows of type 271 show.
  int type, index;
  // The position in this list is the mux bit, so its length is also the expected width of an STD
  // mux, and bits without a line still need an `M`.
  std::vector<int> rios;
  std::vector<int> blocks;
};
// These two lists have to be defined before RIO_GROUPS, which copies them while it is being
// initialised. The order of the blocks has no effect, because the results are collected in sets
// and maps.
const std::vector<int> OE_REGISTERS = {189, 187, 188};
const std::vector<int> INPUT_REGISTERS = {185, 183, 184};
// clang-format off
const RIO_GROUP RIO_GROUPS[] = {
    {true, 265, 0, {0}, OE_REGISTERS},      {true, 265, 1, {76}, OE_REGISTERS},
    {true, 273, 0, {1}, OE_REGISTERS},      {true, 273, 1, {73}, OE_REGISTERS},
    {true, 267, -1, {3}, OE_REGISTERS},     {true, 268, -1, {4}, OE_REGISTERS},
    {true, 272, -1, {7}, OE_REGISTERS},     {true, 269, -1, {9}, OE_REGISTERS},
    {true, 283, -1, {74}, OE_REGISTERS},    {true, 266, -1, {2}, OE_REGISTERS},
    {true, 280, -1, {2}, OE_REGISTERS},     {true, 270, -1, {10}, {189, 187, 188, 145}},
    // The OE registers' synchronous clear: bit 1 of 189, 187 and 188 and bit 0 of 145 take no line.
    {false, 271, -1, {5, M}, OE_REGISTERS}, {false, 271, -1, {5, 8}, {191}},
    {false, 271, -1, {M, 8}, {145}},        {false, 297, -1, {75, 79}, OE_REGISTERS},
    {true, 261, -1, {11}, {145}},           {true, 219, -1, {12}, {145}},
    {true, 284, -1, {72}, {191}},           {true, 291, -1, {77}, {201}},
    {true, 292, -1, {87}, {209}},           {true, 305, 0, {14}, {186}},
    {true, 305, 1, {15}, {186}},            {true, 305, 2, {84}, {186}},
    {true, 305, 3, {85}, {186}},            {true, 276, 0, {16}, {186}},
    {true, 276, 1, {83}, {186}},            {true, 296, -1, {20}, {186}},
    {true, 505, -1, {21}, {186}},           {true, 307, -1, {22}, {186}},
    {true, 262, -1, {24}, {144}},           {true, 285, -1, {82}, {190}},
    {true, 208, -1, {69}, {198}},           {true, 210, -1, {113}, {198}},
    {true, 207, -1, {117}, {198}},          {false, 295, -1, {71, 13}, {191}},
    {false, 501, -1, {17, 19}, {190}},      {false, 309, -1, {18, 25}, {144}},
    {false, 294, -1, {81, 26}, {190}},      {false, 503, -1, {80}, {145}},
    {false, 209, -1, {114, 115, 116}, {198}},
    {true, 315, -1, {23}, {186, 144}},      {true, 288, -1, {86}, {191, 190}},
    {true, 304, -1, {89}, {191, 190}},      {true, 198, -1, {90}, {191, 190}},
    {true, 225, -1, {91}, {191, 190}},      {false, 206, -1, {93, 92}, {144, 145}},
    {false, 235, 0, {33, 32, 103}, INPUT_REGISTERS},
    {false, 235, 1, {38, 37, 104}, INPUT_REGISTERS},
    {false, 234, 0, {107, 106, 105}, INPUT_REGISTERS},
    {false, 234, 1, {102, 109, 108}, INPUT_REGISTERS},
    // The synchronous clear of the input registers (bit 1) and of the DDIO input blocks and
    // second input registers (bit 0); the other bit takes no line.
    {false, 316, -1, {M, 30}, INPUT_REGISTERS},
    {false, 316, -1, {31, M}, {143, 141, 139, 142, 140, 138}},
    {true, 277, -1, {36}, INPUT_REGISTERS}, {true, 306, -1, {39}, INPUT_REGISTERS},
    {true, 289, -1, {41}, INPUT_REGISTERS},
    {false, 204, -1, {34, 43, 27}, {143, 141, 139}},
    {false, 205, -1, {35, 28, 29}, {143, 141, 139}},
    {false, 220, -1, {49, 48}, {143, 141}}, {false, 221, -1, {53, 52}, {143, 141}},
    {false, 203, -1, {64, 65, 66}, {143, 141}},
    {true, 281, -1, {47}, {143, 141}},      {true, 282, -1, {51}, {143, 141}},
    {true, 279, -1, {40}, {185, 143, 183, 141, 184, 139}},
    {true, 314, -1, {42}, {185, 183, 184, 142, 140, 138}},
    {false, 199, -1, {44, 45, 46, 50}, {168, 167, 166}},
    {true, 200, -1, {54}, {168, 167, 166}}, {true, 202, -1, {70}, {168, 167, 166}},
    {true, 201, -1, {112}, {168, 167, 166}},
    {false, 217, -1, {55, 56, 57, 58}, {197, 199}},
    {true, 216, -1, {59}, {197, 199}},      {true, 218, -1, {67}, {197, 199}},
    {true, 215, -1, {110}, {197, 199}},
    {false, 213, -1, {60, 61, 62}, {198, 200}},
    {true, 212, -1, {63}, {198, 200}},      {true, 214, -1, {68}, {198, 200}},
    {true, 211, -1, {111}, {198, 200}},
    {false, 224, -1, {123, 124, 125, 126}, {171, 172}},
    {false, 223, -1, {127, 95}, {171, 172}},
    {true, 222, -1, {122}, {171, 172}},
    {false, 293, -1, {98, 99}, {195, 193, 194}},
    {true, 197, -1, {96}, {195, 193, 194}}, {true, 286, -1, {97}, {195, 193, 194}},
    {true, 287, -1, {100}, {195, 193, 194}}, {true, 226, -1, {101}, {195, 193, 194}},
};
// clang-format on
// Index 6 adds a default bit and sets no group; these set nothing.
constexpr int DEFAULT_BIT_RIO = 6;
// Known to the reader but without a group, so unlike index 128 they raise no report. With these
// seven and index 6 set aside, the table has to supply the other 120 indexes from 0 to 127.
const std::set<int> UNUSED_RIOS = {78, 88, 94, 118, 119, 120, 121};

// Every bit slot of the register groups (block type, type, index, slot; -1 for a DUMB bit)
// with the RIO index that supplies it, or M.
std::map<WRITE, int> rio_slots() {
  // Expands each row to one entry per block and bit. The row {271, -1, {5, 8}} on block 191 gives
  // {191, 271, -1, 0} with 5 and {191, 271, -1, 1} with 8. A key that occurs twice means two rows
  // claim the same bit, and that is reported as a failure of the table itself.
  std::map<WRITE, int> out;
  for (const RIO_GROUP& g : RIO_GROUPS)
    for (int b : g.blocks)
      for (std::size_t k = 0; k < g.rios.size(); ++k)
        EXPECT_TRUE(out.insert({{b, g.type, g.index, g.dumb ? -1 : static_cast<int>(k)}, g.rios[k]}).second)
            << g.type << " on " << b << " twice";
  return out;
}

// Every RIO index against the groups of both register-group builders, on a DURNE and on a
// PELTRA die: the groups are the table's (kind, key, width); one line of each index alone,
// at address 1000 + index, writes exactly the table's slots of that index (index 128, the
// first past the table, is reported and writes nothing); and all 128 lines, read forwards or
// backwards, leave the same die with every slot holding its own index's address and the
// unsupplied slots their marker.
TEST_F(DurneIoTest, TheRioIndicesSetEveryRegisterGroupBit) {
  // Starting at 1000 keeps addresses apart from -1 and from the markers. `M` is passed through
  // unchanged: it equals the -3 that the builder leaves in such a bit, so expected values for
  // supplied and unsupplied bits come from one formula.
  auto address = [](int rio) { return rio == M ? M : 1000 + rio; };
  const std::map<WRITE, int> slots = rio_slots();
  std::map<std::tuple<int, int, int>, std::pair<bool, std::size_t>> shapes;  // (block, type, index): DUMB, width
  for (const RIO_GROUP& g : RIO_GROUPS)
    for (int b : g.blocks) shapes[{b, g.type, g.index}] = {g.dumb, g.dumb ? 1 : g.rios.size()};
  // The indexes that write at least one bit. They feed the check that 0 to 127 is divided without
  // gap or overlap between the table, the default bit and the unused indexes.
  std::set<int> supplied;
  for (const auto& [slot, rio] : slots)
    if (rio != M) supplied.insert(rio);
  // Every index is one of the table's, the default bit's or an unused one.
  for (int rio = 0; rio < 128; ++rio)
    EXPECT_EQ(supplied.count(rio) + (rio == DEFAULT_BIT_RIO) + UNUSED_RIOS.count(rio), 1u) << rio;

  for (const int family : {30, 28}) {
    SCOPED_TRACE(family == 30 ? "PELTRA" : "DURNE");
    auto b = make(family);
    // Runs just the two register builders, so the die holds the table's groups and nothing else.
    // Both are needed, because a row such as the one for index 42 covers blocks made by either of
    // them. Calling this again gives a die with no addresses in it.
    auto build_registers = [&] {
      new_die();
      b->build_io_reg_archgroups(m_die.get());
      b->build_clk_reg_archgroups(m_die.get());
      CERR.clear_captured();
    };
    // Every slot of the die with its value, in the order of the keys.
    auto state = [&] {
      // Takes the whole die as a map from bit to value, markers and unset bits included. Unlike
      // writes_of(), which finds one value, this allows the complete result to be compared at
      // once.
      std::map<WRITE, int> out;
      for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
        ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
        const int block_type = static_cast<int>(g->get_block_type());
        const int type = static_cast<int>(g->get_type());
        if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
          out[{block_type, type, g->get_index(), -1}] = d->get_bit_value(0);
          continue;
        }
        const std::vector<int> v = mux_values(g->cast_to_std()->get_mux(0, 0));
        for (std::size_t k = 0; k < v.size(); ++k) out[{block_type, type, g->get_index(), static_cast<int>(k)}] = v[k];
      }
      return out;
    };

    build_registers();
    // The two builders make 156 and 33 groups. The count is checked here because the map below
    // would merge groups that share a key.
    ASSERT_EQ(m_die->get_num_arch_groups(), 189u);
    std::map<std::tuple<int, int, int>, std::pair<bool, std::size_t>> built;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb();
      built[{static_cast<int>(g->get_block_type()), static_cast<int>(g->get_type()), g->get_index()}] = {
          d != nullptr, d != nullptr ? 1 : g->cast_to_std()->get_mux(0, 0)->get_size()};
    }
    EXPECT_EQ(built, shapes);

    // A new die for each index, so a bit written by one line cannot be credited to another. Index
    // 128 is included as the first one outside the table: it has no slots, so the expected set is
    // empty and a report is required instead.
    for (int rio = 0; rio <= 128; ++rio) {
      SCOPED_TRACE("RIO" + std::to_string(rio));
      build_registers();
      EXPECT_FALSE(read(*b, cram("DURNE_DDIO", address(rio), "RIO" + std::to_string(rio))));
      std::set<WRITE> expected;
      for (const auto& [slot, r] : slots)
        if (r == rio) expected.insert(slot);
      EXPECT_EQ(writes_of(address(rio)), expected);
      EXPECT_EQ(reports(), rio == 128 ? std::vector<std::string>{"Unsupported CFF bit"} : std::vector<std::string>{});
      const std::vector<const ASMDB_DEFAULT_BIT_CALC*> bits = default_bits();
      // Checked with ASSERT because the next lines read the first entry.
      ASSERT_EQ(bits.size(), rio == DEFAULT_BIT_RIO ? 1u : 0u);
      if (rio == DEFAULT_BIT_RIO) {
        EXPECT_EQ(bits[0]->get_address(), address(rio));
      }
    }

    // The full result after all 128 lines. Bits marked `M` keep -3 here, so the comparison also
    // fails if some line writes a bit that should have no supplier.
    std::map<WRITE, int> expected;
    for (const auto& [slot, rio] : slots) expected[slot] = address(rio);
    std::map<WRITE, int> forwards;
    // The forward pass has to come first, since its result is stored for the backward pass to
    // compare with. The two must be equal because each bit has a single supplying index, so no
    // line can overwrite another's address.
    for (const bool backwards : {false, true}) {
      SCOPED_TRACE(backwards ? "backwards" : "forwards");
      build_registers();
      std::string lines;
      for (int n = 0; n < 128; ++n) {
        // On the backward pass n = 0 gives index 127 and n = 127 gives index 0. The address goes
        // with the index and not with the position, so the expected values are the same for both
        // passes.
        const int i = backwards ? 127 - n : n;
        lines += cram("DURNE_DDIO", address(i), "RIO" + std::to_string(i));
      }
      // The section ends after the last line.
      EXPECT_FALSE(read(*b, lines));
      EXPECT_TRUE(reports().empty());
      const std::map<WRITE, int> seen = state();
      EXPECT_EQ(seen, expected);
      // Every bit a line supplies holds one of the lines' addresses, whatever the order.
      for (const auto& [slot, value] : seen) EXPECT_TRUE(value < 0 || (value >= 1000 && value < 1128)) << value;
      if (backwards) {
        EXPECT_EQ(seen, forwards);
      } else {
        forwards = seen;
      }
      // One RIO6 line was read, so there is one default bit, with address 1006 in both orders.
      ASSERT_EQ(default_bits().size(), 1u);
      EXPECT_EQ(default_bits()[0]->get_address(), address(DEFAULT_BIT_RIO));
    }
  }
}

// ---------------------------------------------------------------- the example

// The example's IO lines set every bit of every IO group but the markers, and its pads add up.
TEST_F(DurneIoTest, TheExampleSetsEveryIoGroupBit) {
  load(EXAMPLE_DEVICE);
  // Runs the complete family builder and not the IO builder alone. The IO groups therefore share
  // the die with groups of other blocks, and the IO reader works as one of several on a whole
  // file.
  FABGEN3_DURNE_UNIFIED_BUILDER family(&m_device->basic_info, &m_device->die_info, &m_device->pad_info, m_device->dirt);
  DIE_PTR die(family.build_asmdb(&m_device->basic_info));
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(EXAMPLE_RBA));
  family.read_rba(file, die.get());
  // The message shows the first report when there is one. The check for an empty list matters,
  // because the element would otherwise be read even when there are no reports.
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u) << (report_texts().empty() ? "" : report_texts()[0]);
  // Every pad with the GPIO flag: the two plain IO pads, the three OCT pads, the six DQS pads
  // and the two pads P10A0T and P10A0B.
  EXPECT_EQ(family.m_io_builder->m_gid_to_gpio_index_map.size(), 13u);
  EXPECT_EQ(family.m_io_builder->m_gid_to_clk_index_map.size(), 1u);

  // The IO groups come in one run, from the first on block type 185.
  unsigned first = 0;
  while (first < die->get_num_arch_groups() && die->get_arch_group(first)->get_block_type() != block(185)) ++first;
  // Stops the test if fewer than 250 groups follow, which also covers the case where block type
  // 185 was not found. Without it the loop below would run past the end of the die.
  ASSERT_LE(first + 250, die->get_num_arch_groups());
  // Depends on the IO groups being made without a break and starting with type 235 on block 185,
  // the first row of the IO registers. The 250 is the total that the test of the whole build
  // establishes.
  for (unsigned i = first; i < first + 250; ++i) {
    ASMDB_ARCH_GROUP_BASE* g = die->get_arch_group(i);
    SCOPED_TRACE(std::to_string(static_cast<int>(g->get_type())) + " on " +
                 std::to_string(static_cast<int>(g->get_block_type())));
    if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
      // An unset bit holds -1 and fails this check, so a group the example forgets to cover is
      // found here. A DUMB group has no markers, hence no exception for them.
      EXPECT_GE(d->get_bit_value(0), 20000);
    } else {
      // In a mux, the markers -3 and -5 may remain on bits that no line supplies. The value -1 is
      // not accepted, so adding a group or widening a mux also requires new lines in the example.
      for (int v : mux_values(g->cast_to_std()->get_mux(0, 0))) EXPECT_TRUE(v == -3 || v == -5 || v >= 20000) << v;
    }
  }
}

}  // namespace
