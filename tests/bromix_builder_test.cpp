// The BROMIX family builder: construction (die data, owned objects and their wiring),
// teardown (release before delete, nothing left), build_asmdb (die, block descriptions,
// PLL census), read_rba with its frame ("$BLOCKS", "$TABLES", the "$CRAM" and "$CFF"
// chains, section and end checks), the DPA coordinate services, and the bundled example.
// Devices are built here; RBA files are short texts. Reports are those of the family
// builder's own file unless a test says otherwise, so the block builders' own checks on the
// lines they are handed do not enter the frame's tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_clocks.h"
#include "fabgen3_bromix_dll.h"
#include "fabgen3_bromix_dqs_logic.h"
#include "fabgen3_bromix_io.h"
#include "fabgen3_bromix_lab.h"
#include "fabgen3_bromix_mac.h"
#include "fabgen3_bromix_meab.h"
#include "fabgen3_bromix_mram.h"
#include "fabgen3_bromix_option_reg.h"
#include "fabgen3_bromix_pll.h"
#include "fabgen3_bromix_serdes_dpa.h"
#include "fabgen3_bromix_tsd.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// Compared with a report's path by equality, so the text must match the path under which the
// family builder reports, folder included and without an extension. If the two ever differ,
// bromix_reports() comes back empty and the tests that expect no report pass without checking
// anything.
const char* const BROMIX_PATH = "db/fabgen3/fabgen3_bromix";
constexpr DEV_ELEMENT_ENUM MEAB = static_cast<DEV_ELEMENT_ENUM>(260);
constexpr DEV_ELEMENT_ENUM MRAM = static_cast<DEV_ELEMENT_ENUM>(261);
constexpr DEV_ELEMENT_ENUM MAC = static_cast<DEV_ELEMENT_ENUM>(262);
constexpr DEV_ELEMENT_ENUM PLL = static_cast<DEV_ELEMENT_ENUM>(50);
constexpr DEV_ELEMENT_ENUM CLKBUF = static_cast<DEV_ELEMENT_ENUM>(511);
constexpr DEV_ELEMENT_ENUM SERDES_66 = static_cast<DEV_ELEMENT_ENUM>(66);
constexpr DEV_ELEMENT_ENUM SERDES_67 = static_cast<DEV_ELEMENT_ENUM>(67);
// The two texts mark different points of the read. NOT_PROCESSED is expected when a "$TABLES" or
// "$CRAM" line was taken by no reader, PROCESSING_ERROR once at the end when the file still has
// something left. A row left over in "$CFF" therefore gives PROCESSING_ERROR alone.
const std::string NOT_PROCESSED = "the RBA file has not been completely processed";
const std::string PROCESSING_ERROR = "RBA processing error";

// Block and data types are written as plain numbers in the expectation tables; this cast and the
// next one turn them into the enum types that the die's queries take.
ASMDB_ARCH_GROUP_BLOCK_TYPE block(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }
ASMDB_BLOCK_INFO_DATA_TYPE data(int t) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(t); }

// Rebuilds the text of the failed condition, quotes included. For "$CFF" the result ends in
// .c_str(), "$CFF"), so rewording that condition in the builder changes the report and breaks
// these comparisons.
std::string section_check(const char* name) {
  return std::string("!gen_strcmp(rba_line_parser.get_section_name().c_str(), \"") + name + "\")";
}

// Reports of the family builder's own file.
std::vector<std::string> bromix_reports() {
  std::vector<std::string> out;
  // The reports keep the order in which they were made, so tests can compare the whole vector and
  // check the sequence as well as the contents.
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
    if (r.path == BROMIX_PATH) out.push_back(r.text);
  return out;
}

// Matches a whole captured line, not a part of one: "RBA line: 6" is not found in "RBA line: 61".
// The captured log goes back to the last clear_captured(), which read() calls just before the file
// is read.
bool logged(const std::string& line) {
  const auto& lines = CERR.get_captured_lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One instance to place: its global id, its place, and the kind number that add_instances() stores
// in the instance's first integer.
struct AT {
  unsigned gid;
  int x, y, z;
  int kind;
};

// Die information that records the loads and releases in order, the first query of an
// element's instances, and at each release whether the builder still owned its objects.
class RECORDING_DIE_INFO : public DEV_STANDIN_DIE_INFO {
 public:
  // The event is noted before the base class acts, so a load that was set to fail is recorded as
  // well. The kind appears as its number, as in "load 4".
  bool load_data(DEV_DIE_INFO_TYPE kind) override {
    m_events.push_back("load " + std::to_string(kind));
    return DEV_STANDIN_DIE_INFO::load_data(kind);
  }
  void release_data(DEV_DIE_INFO_TYPE kind) override {
    m_events.push_back("release " + std::to_string(kind));
    // Ownership has to be sampled before the base call and while the builder is still in its
    // destructor, which is the moment the teardown order is about. Without a builder set, nothing
    // is sampled and only the event is kept.
    if (m_builder != nullptr) m_owned_at_release.push_back(owns_everything(*m_builder));
    DEV_STANDIN_DIE_INFO::release_data(kind);
  }
  unsigned get_num_instances(const DEV_ELEMENT_DESC* elem) const override {
    // A run of queries is folded into one "query" event, so the expected list does not depend on
    // how many elements or objects ask. A load or release in between starts a new run.
    if (m_events.empty() || m_events.back() != "query") m_events.push_back("query");
    return DEV_STANDIN_DIE_INFO::get_num_instances(elem);
  }
  // Checks the twelve block builders and the two maps: each pointer must be set and its memory
  // still live in the allocation tracker. A new owned member has to be added to this list, or the
  // teardown test will not notice when it is deleted too early.
  static bool owns_everything(const FABGEN3_BROMIX_UNIFIED_BUILDER& b) {
    const void* const owned[] = {b.m_clocks_builder, b.m_lab_builder,       b.m_io_builder,         b.m_meab_builder,
                                 b.m_mram_builder,   b.m_mac_builder,       b.m_option_reg_builder, b.m_pll_builder,
                                 b.m_dll_builder,    b.m_dqs_logic_builder, b.m_serdes_dpa_builder, b.m_tsd_builder,
                                 b.m_rba_coord_map,  b.m_addr_map};
    return std::all_of(std::begin(owned), std::end(owned),
                       [](const void* p) { return p != nullptr && mem_is_live(p); });
  }

  // Mutable because get_num_instances() is const and still has to record its event.
  mutable std::vector<std::string> m_events;
  std::vector<bool> m_owned_at_release;
  // Not owned. A test sets it once construction is over, and it must point to a living builder at
  // each release that follows.
  const FABGEN3_BROMIX_UNIFIED_BUILDER* m_builder = nullptr;
};

// A die information whose gid kinds cannot be read: the coordinate map, the first object
// the builder creates, throws.
class THROWING_KIND_DIE_INFO : public RECORDING_DIE_INFO {
 public:
  // The exception type is a distinct one so that the test can tell that this very failure came out
  // of the entry, and not some other error on the way.
  int get_kind_of_gid(unsigned, int) const override { throw std::out_of_range("kind"); }
};

void add_instances(DEV_BASIC_INFO& basic, DEV_STANDIN_DIE_INFO& die, DEV_ELEMENT_ENUM element,
                   const std::vector<AT>& at) {
  // The element is described even when the list is empty. That is how a die with a PLL element but
  // no PLLs differs from one whose PLL element is missing, which the builder reports as "elem_desc
  // != NULL".
  basic.add_element(element);
  // The instances are numbered from 0 in list order, and the tests rely on these numbers as
  // indices into the block data and as the results of the SERDES lookup.
  for (const AT& a : at) {
    DEV_STANDIN_DIE_INFO::INSTANCE inst;
    inst.gid = a.gid;
    inst.x = a.x;
    inst.y = a.y;
    inst.z = a.z;
    inst.ints[0] = a.kind;
    // A fatal assertion leaves just this helper, not the calling test: the failure is recorded,
    // the rest of the list is skipped and the caller goes on.
    ASSERT_TRUE(die.add_instance(element, inst));
  }
}

// A small BROMIX die of 20 x 12: a MEAB at (3, 2), MRAMs at (1, 6) and (1, 9), a MAC at
// (2, 4), PLLs of the kinds given (the first at the left edge, the next further right),
// one PCLK clock buffer. Elements listed in `without` are not described.
void make_device(DEV_BASIC_INFO& basic, DEV_STANDIN_DIE_INFO& die, const std::vector<int>& pll_kinds = {31, 27},
                 const std::vector<DEV_ELEMENT_ENUM>& without = {}) {
  // True for an element that is to be described, that is, one not listed in `without`.
  auto has = [&](DEV_ELEMENT_ENUM e) { return std::find(without.begin(), without.end(), e) == without.end(); };
  basic.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(48));
  basic.set_device_enum(static_cast<DEV_DEVICE_ENUM>(200));
  // The four items have different values, so a mix-up between them shows. Items 7 and 8 are
  // multiplied by the builder, 4 * 6 = 24, and that product turns up again among the die's
  // arguments.
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(7), 4);
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(8), 6);
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(9), 1);
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(11), 2);
  // An extent is a count, so the largest coordinates are 19 and 11. The address map mirrors places
  // against these two: column 2, row 3 is kept under (19 - 2, 11 - 3) = (17, 8).
  basic.set_location_extent(DEV_LOCATION_X, 20);
  basic.set_location_extent(DEV_LOCATION_Y, 12);
  if (has(MEAB)) add_instances(basic, die, MEAB, {{100, 3, 2, 0, 0}});
  // Two instances in one column, so that tests can tell an index taken from the place from one
  // taken from the order of the file's rows.
  if (has(MRAM)) add_instances(basic, die, MRAM, {{110, 1, 6, 0, 0}, {111, 1, 9, 0, 0}});
  if (has(MAC)) add_instances(basic, die, MAC, {{120, 2, 4, 0, 0}});
  if (has(PLL)) {
    std::vector<AT> plls;
    // PLL number i gets global id 900 + i and x = 10 * i. The kinds {31, 27} thus give PLL 900 at
    // (0, 5) and PLL 901 at (10, 5), the places that the PLL row tests name in their RBA texts.
    for (std::size_t i = 0; i < pll_kinds.size(); ++i)
      plls.push_back({static_cast<unsigned>(900 + i), static_cast<int>(i * 10), 5, 0, pll_kinds[i]});
    add_instances(basic, die, PLL, plls);
  }
  if (has(CLKBUF)) add_instances(basic, die, CLKBUF, {{950, 0, 3, 127, 49}});
}

// Builders keep the addresses of both members and call the die information again in their
// destructor, so a DEVICE has to outlive the builder made from it.
struct DEVICE {
  DEV_BASIC_INFO basic;
  RECORDING_DIE_INFO die;
};

// A whole RBA text from its sections' lines.
std::string rba(const std::string& blocks, const std::string& tables, const std::string& cram, const std::string& cff) {
  // Each argument must be empty or end in a newline; otherwise the next section header would join
  // the last row and no longer be seen as a header.
  return "$VERSION\n$BLOCKS\n" + blocks + "$TABLES\n" + tables + "$CRAM\n" + cram + "$CFF\n" + cff;
}
// A "$CRAM" or "$CFF" line with its seven leading fields; `rest` are the reader's tokens.
std::string line(const char* name, int address, const std::string& rest = "BIT FIELD") {
  // The name, five zeros and the address make up the seven leading fields. The address is the one
  // number that callers vary, so that the lines of a section do not share it.
  return std::string(name) + " 0 0 0 0 0 " + std::to_string(address) + " " + rest + "\n";
}

// The fixture owns the device, the pad data and the tree root, and builders merely point at them.
// A builder or die is a local of its test and so is gone before these members are destroyed.
class BromixBuilderTest : public QUIET_HOST_TEST {
 protected:
  // A builder on a fresh device (the previous builder must be gone).
  // Without PLLs unless asked: a die with PLLs and a file without PLL rows is reported.
  std::unique_ptr<FABGEN3_BROMIX_UNIFIED_BUILDER> make_builder(const std::vector<int>& pll_kinds = {},
                                                               const std::vector<DEV_ELEMENT_ENUM>& without = {}) {
    // Assigning a new device destroys the old one. A builder still alive at this point would later
    // release its die data through a dangling pointer, so tests that loop keep the builder inside
    // the loop body.
    m_dev = std::make_unique<DEVICE>();
    make_device(m_dev->basic, m_dev->die, pll_kinds, without);
    return std::make_unique<FABGEN3_BROMIX_UNIFIED_BUILDER>(&m_dev->basic, &m_dev->die, &m_pads, &m_root);
  }

  // Builds the die and reads `text` into it; reports and log start empty for the read.
  DIE_PTR read(FABGEN3_BROMIX_UNIFIED_BUILDER& builder, const std::string& text) {
    // Building comes before the clearing, so that reports made while the builder is constructed or
    // the die is built do not mix with those of the read. Each call builds a new die; a test that
    // reads a second file into the same die calls read_rba() itself.
    DIE_PTR die(builder.build_asmdb(&m_dev->basic));
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    FABGEN_RBA_FILE file;
    file.open_text(text, "test.rba");
    builder.read_rba(file, die.get());
    return die;
  }

  // The block data of one data type: (value 1, value 2) per index, (-1, -1) where unwritten.
  static std::vector<std::pair<int, int>> pairs(const ASMDB_DIE& die, int block_type, int data_type) {
    std::vector<std::pair<int, int>> out;
    const ASMDB_BLOCK_INFO* info = die.get_block_info(block(block_type));
    // A missing description gives the same empty list as one with no entries, so a test that must
    // tell them apart has to check get_block_info() itself.
    if (info == nullptr) return out;
    // Positions in the result are instance numbers, not file order. An unwritten slot is kept as
    // (-1, -1) instead of being skipped, so later entries do not move up.
    for (unsigned i = 0; i < info->get_size(data(data_type)); ++i) {
      const ASMDB_BLOCK_INFO::ENTRY* e = info->get_block_data(data(data_type), i);
      if (e == nullptr || e->count == 0)
        out.emplace_back(-1, -1);
      else
        out.emplace_back(static_cast<int>(e->values[0]), static_cast<int>(e->values[1]));
    }
    return out;
  }

  // Created here as well as in make_builder(), because a test that goes through
  // fabgen3_generate_builder() fills the device directly.
  std::unique_ptr<DEVICE> m_dev = std::make_unique<DEVICE>();
  DEV_PAD_INFO m_pads;
  // The tree keeps the nodes that a builder's coordinate map adds. The tests that count live
  // memory therefore use a root of their own, which is gone before the final count.
  ASMDB_DIRT_INNER m_root{static_cast<ASMDB_DIRT_TYPE>(0)};
};

// ================================================================ construction and teardown

TEST_F(BromixBuilderTest, DieDataIsLoadedFirstAndReleasedBeforeAnythingIsDeleted) {
  // Compared with the count after the block below. The difference matters, not the absolute
  // number, since the fixture or an earlier test may hold memory under the same name.
  const std::size_t before = mem_get_live_count("FABGEN3");
  {
    ASMDB_DIRT_INNER root(static_cast<ASMDB_DIRT_TYPE>(0));
    DEVICE dev;
    make_device(dev.basic, dev.die);
    auto* builder = new FABGEN3_BROMIX_UNIFIED_BUILDER(&dev.basic, &dev.die, &m_pads, &root);
    // The whole list is compared, so an instance query before the third load would fail: it would
    // put "query" ahead of a load.
    EXPECT_EQ(dev.die.m_events, (std::vector<std::string>{"load 4", "load 2", "load 1", "query"}));
    EXPECT_TRUE(RECORDING_DIE_INFO::owns_everything(*builder));
    EXPECT_GT(mem_get_live_count("FABGEN3"), before);
    // Emptied so that the next comparison covers the teardown alone. As it expects exactly three
    // releases, an instance query made during destruction would fail it too.
    dev.die.m_events.clear();
    dev.die.m_builder = builder;
    // Deleted through the base class, as a caller of the entry would do it. This relies on a
    // virtual destructor; the checks after it show that the derived teardown really ran.
    delete static_cast<FABGEN_UNIFIED_BUILDER*>(builder);
    EXPECT_EQ(dev.die.m_events, (std::vector<std::string>{"release 4", "release 2", "release 1"}));
    // One sample per release, and all three must be true: at the last release, too, none of the
    // fourteen owned objects may have been deleted.
    EXPECT_EQ(dev.die.m_owned_at_release, (std::vector<bool>{true, true, true}));
    for (DEV_DIE_INFO_TYPE kind : {DEV_DIE_INFO_TYPE_PLACE, DEV_DIE_INFO_TYPE_ROUTE, DEV_DIE_INFO_TYPE_GID_DATABASE})
      EXPECT_FALSE(dev.die.is_loaded(kind));
  }
  // With the tree gone too (it keeps the nodes the coordinate map added), nothing is left.
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
}

TEST_F(BromixBuilderTest, LoadFailuresAreReportedAndConstructionGoesOn) {
  const DEV_DIE_INFO_TYPE kinds[] = {DEV_DIE_INFO_TYPE_PLACE, DEV_DIE_INFO_TYPE_ROUTE, DEV_DIE_INFO_TYPE_GID_DATABASE};
  const char* const texts[] = {"m_die_info->load_data(DEV_DIE_INFO_TYPE_PLACE)",
                               "m_die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE)",
                               "m_die_info->load_data(DEV_DIE_INFO_TYPE_GID_DATABASE)"};
  // Each round makes one of the three loads fail. The report must be that load's condition and
  // nothing else, the other two kinds must still be loaded, and the builder must end up complete.
  for (unsigned failing = 0; failing < 3; ++failing) {
    SCOPED_TRACE(texts[failing]);
    MSG_INTERNAL_ERROR::clear_reports();
    DEVICE dev;
    make_device(dev.basic, dev.die);
    dev.die.set_load_fails(kinds[failing], true);
    {
      FABGEN3_BROMIX_UNIFIED_BUILDER builder(&dev.basic, &dev.die, &m_pads, &m_root);
      EXPECT_EQ(bromix_reports(), std::vector<std::string>{texts[failing]});
      EXPECT_TRUE(RECORDING_DIE_INFO::owns_everything(builder));
      for (unsigned k = 0; k < 3; ++k) EXPECT_EQ(dev.die.is_loaded(kinds[k]), k != failing);
    }
    // The builder is gone by now, and the device, which outlives it, still has the events. The
    // kind whose load failed is released once like the others: the teardown does not depend on
    // which loads succeeded.
    EXPECT_EQ(std::count(dev.die.m_events.begin(), dev.die.m_events.end(), "release " + std::to_string(kinds[failing])),
              1);
  }
}

TEST_F(BromixBuilderTest, ConstructorThatThrowsLeaksNothingAndReleasesTheDieData) {
  const std::size_t before = mem_get_live_count("FABGEN3");
  {
    ASMDB_DIRT_INNER root(static_cast<ASMDB_DIRT_TYPE>(0));
    DEV_BASIC_INFO basic;
    // No builder is set in this die information, since the constructor never hands one out. The
    // releases are recorded without an ownership sample.
    THROWING_KIND_DIE_INFO die;
    make_device(basic, die);
    // Through the entry: the builder's own memory goes back too.
    EXPECT_THROW(fabgen3_generate_builder(&basic, &die, &m_pads, &root), std::out_of_range);
    // In general C++ does not run the destructor of an object whose constructor ended in an
    // exception, so the releases cannot be left to the builder's destructor alone. The match is on
    // the word "release": three are required, in whatever order.
    EXPECT_EQ(std::count_if(die.m_events.begin(), die.m_events.end(),
                            [](const std::string& e) { return e.rfind("release", 0) == 0; }),
              3);
  }
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
}

TEST_F(BromixBuilderTest, OwnedObjectsAreWiredToTheDeviceTheMapsAndTheBuilder) {
  // One PLL of each known kind, so that both PLL counts below are 1 and neither can be mistaken
  // for a default of 0.
  auto builder = make_builder({31, 27});
  FABGEN3_BROMIX_UNIFIED_BUILDER* self = builder.get();
  FABGEN_UNIFIED_BUILDER* base = self;
  // Exactly one of the family casts may answer. The others return null, which is how a caller
  // holding the base pointer finds out the family.
  EXPECT_EQ(base->cast_to_bromix_unified_builder(), self);
  EXPECT_EQ(base->cast_to_molta_unified_builder(), nullptr);
  EXPECT_EQ(base->cast_to_sorvik_unified_builder(), nullptr);
  EXPECT_EQ(base->cast_to_veska_unified_builder(), nullptr);
  EXPECT_EQ(base->cast_to_glevor_unified_builder(), nullptr);
  EXPECT_EQ(base->cast_to_nixor_unified_builder(), nullptr);
  EXPECT_EQ(base->cast_to_wendrel_unified_builder(), nullptr);
  EXPECT_EQ(base->cast_to_poskel_unified_builder(), nullptr);
  EXPECT_TRUE(base->builder_uses_rba());
  EXPECT_FALSE(base->builder_uses_bvp());

  // The values from make_device() as the builder keeps them: items 7 and 8 are 4 and 6, their
  // product is 24, and items 9 and 11 are 1 and 2.
  EXPECT_EQ(std::make_tuple(self->m_int_data_7, self->m_int_data_8, self->m_int_data_7_times_8, self->m_int_data_9,
                            self->m_int_data_11),
            std::make_tuple(4u, 6u, 24u, 1u, 2u));
  // Kind 31 counts as an LVDS PLL and kind 27 as a general one.
  EXPECT_EQ(self->m_rba_coord_map->get_num_lvds_plls(), 1u);
  EXPECT_EQ(self->m_rba_coord_map->get_num_general_plls(), 1u);
  EXPECT_EQ(self->m_addr_map->get_max_x(), 19);

  // Three builders see the tree as an inner node, the others as the root.
  EXPECT_EQ(self->m_lab_builder->m_dirt, &m_root);
  EXPECT_EQ(self->m_clocks_builder->m_dirt, &m_root);
  EXPECT_EQ(self->m_io_builder->m_dirt, &m_root);
  EXPECT_EQ(self->m_clocks_builder->m_unified_builder, base);
  EXPECT_EQ(self->m_io_builder->m_unified_builder, base);
  EXPECT_EQ(self->m_io_builder->m_pad_info, &m_pads);
  EXPECT_EQ(self->m_io_builder->m_rba_coord_map, self->m_rba_coord_map);
  EXPECT_EQ(self->m_io_builder->m_addr_map, self->m_addr_map);
  EXPECT_EQ(self->m_serdes_dpa_builder->m_address_map, self->m_addr_map);
  EXPECT_EQ(self->m_serdes_dpa_builder->m_rba_coord_map, self->m_rba_coord_map);
  EXPECT_EQ(self->m_dqs_logic_builder->m_pad_info, &m_pads);
  EXPECT_EQ(self->m_dqs_logic_builder->m_address_map, self->m_addr_map);
  EXPECT_EQ(self->m_dll_builder->m_addr_map, self->m_addr_map);
  // The BROMIX PLL operations never ask for their owner.
  EXPECT_EQ(self->m_pll_builder->m_unified_builder, nullptr);
  // Converted to the base type first, so that the comparison in the loop is between pointers of
  // one type.
  const ASMDB_DIRT* root = &m_root;
  // A braced list in a range loop needs elements of one type, so the nine builders listed must
  // declare these three fields with the same pointer types. Changing the type in one of them stops
  // this test from compiling.
  for (auto fields : {std::make_tuple(self->m_meab_builder->m_basic_info, self->m_meab_builder->m_die_info,
                                      self->m_meab_builder->m_dirt),
                      std::make_tuple(self->m_mram_builder->m_basic_info, self->m_mram_builder->m_die_info,
                                      self->m_mram_builder->m_dirt),
                      std::make_tuple(self->m_mac_builder->m_basic_info, self->m_mac_builder->m_die_info,
                                      self->m_mac_builder->m_dirt),
                      std::make_tuple(self->m_option_reg_builder->m_basic_info, self->m_option_reg_builder->m_die_info,
                                      self->m_option_reg_builder->m_dirt),
                      std::make_tuple(self->m_tsd_builder->m_basic_info, self->m_tsd_builder->m_die_info,
                                      self->m_tsd_builder->m_dirt),
                      std::make_tuple(self->m_pll_builder->m_basic_info, self->m_pll_builder->m_die_info,
                                      self->m_pll_builder->m_dirt),
                      std::make_tuple(self->m_dll_builder->m_basic_info, self->m_dll_builder->m_die_info,
                                      self->m_dll_builder->m_dirt),
                      std::make_tuple(self->m_serdes_dpa_builder->m_basic_info, self->m_serdes_dpa_builder->m_die_info,
                                      self->m_serdes_dpa_builder->m_dirt),
                      std::make_tuple(self->m_dqs_logic_builder->m_basic_info, self->m_dqs_logic_builder->m_die_info,
                                      self->m_dqs_logic_builder->m_dirt)}) {
    EXPECT_EQ(std::get<0>(fields), &m_dev->basic);
    EXPECT_EQ(std::get<1>(fields), &m_dev->die);
    EXPECT_EQ(std::get<2>(fields), root);
  }
}

TEST_F(BromixBuilderTest, TheEntryBuildsItForFamily48) {
  make_device(m_dev->basic, m_dev->die);
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> builder(fabgen3_generate_builder(&m_dev->basic, &m_dev->die, &m_pads, &m_root));
  ASSERT_NE(builder, nullptr);
  // The cast to void* gives the address of the complete object, which is what the allocation
  // tracker knows. A base pointer might point elsewhere inside the object.
  EXPECT_TRUE(mem_is_live(dynamic_cast<void*>(builder.get())));
  EXPECT_EQ(builder->cast_to_bromix_unified_builder(), dynamic_cast<FABGEN3_BROMIX_UNIFIED_BUILDER*>(builder.get()));
  EXPECT_TRUE(bromix_reports().empty());
}

// ================================================================ build phase

TEST_F(BromixBuilderTest, BuildAsmdbAddsTheBlockDescriptionsInOrder) {
  // Two LVDS PLLs, one general PLL and one of kind 5, which belongs to neither group. The last is
  // the source of the one "Unknow PLL type" report expected below.
  auto builder = make_builder({31, 27, 31, 5});
  MSG_INTERNAL_ERROR::clear_reports();
  DIE_PTR die(builder->build_asmdb(&m_dev->basic));
  ASSERT_NE(die, nullptr);
  unsigned a = 0, c = 0, d = 0, e = 0;
  // Starts as true, since the expected answer is false: a value that get_args() left alone would
  // show up.
  bool b = true;
  die->get_args(a, b, c, d, e);
  // 24 is the product of items 7 and 8 (4 * 6); the 1 and the 2 are items 9 and 11.
  EXPECT_EQ(std::make_tuple(a, b, c, d, e), std::make_tuple(24u, false, 1u, 0u, 2u));
  EXPECT_EQ(bromix_reports(), std::vector<std::string>{"Unknow PLL type"});

  // The family builder's own descriptions (the LAB builder adds 17 and 19 before them).
  struct DESC {
    int type;
    unsigned count;
    std::vector<std::pair<int, unsigned>> sizes;  // data type, size
  };
  const std::vector<DESC> expected = {
      {38, 6, {{1, 1}, {2, 1}}}, {39, 6, {{1, 2}, {2, 1}}}, {40, 6, {{1, 1}, {2, 1}}},
      {44, 0, {{3, 1}, {8, 1}}}, {42, 0, {{3, 2}, {8, 1}}},
  };
  // Creation order matters here, so the list is taken as the die gives it and just the two LAB
  // types are left out. Type 44, the general PLLs, comes before type 42, the LVDS PLLs.
  std::vector<int> order;
  for (const ASMDB_BLOCK_INFO* info : die->get_block_infos()) {
    const int type = static_cast<int>(info->get_block_type());
    if (type != 17 && type != 19) order.push_back(type);
  }
  EXPECT_EQ(order, (std::vector<int>{38, 39, 40, 44, 42}));
  // The size of the first data type follows the die: one MEAB, two MRAMs, one MAC, one general
  // PLL, two LVDS PLLs. The second data type has one entry in all five. The sizes are compared as
  // ordered pairs, so the order in which data types were added is checked too.
  for (const DESC& desc : expected) {
    SCOPED_TRACE(desc.type);
    const ASMDB_BLOCK_INFO* info = die->get_block_info(block(desc.type));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->get_count(), desc.count);
    std::vector<std::pair<int, unsigned>> sizes;
    for (int t : info->get_data_types()) sizes.emplace_back(t, info->get_size(data(t)));
    EXPECT_EQ(sizes, desc.sizes);
  }
}

TEST_F(BromixBuilderTest, PllBlockDescriptionsCountEachKind) {
  struct CASE {
    std::vector<int> kinds;
    unsigned lvds, general;
    int unknown;
  };
  const CASE cases[] = {
      {{31, 31, 27, 5}, 2, 1, 1}, {{}, 0, 0, 0}, {{27, 27}, 0, 2, 0}, {{31}, 1, 0, 0}, {{8, 9}, 0, 0, 2}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.kinds));
    auto builder = make_builder(c.kinds);
    // Drops what the constructor may have reported about the same PLLs, so that the count below
    // belongs to build_asmdb() alone.
    MSG_INTERNAL_ERROR::clear_reports();
    DIE_PTR die(builder->build_asmdb(&m_dev->basic));
    // Type 42 holds the LVDS PLLs and type 44 the general ones. For {31, 31, 27, 5} the sizes are
    // 2 and 1, and the PLL of kind 5 is in neither.
    EXPECT_EQ(die->get_block_info(block(42))->get_size(data(3)), c.lvds);
    EXPECT_EQ(die->get_block_info(block(44))->get_size(data(3)), c.general);
    const std::vector<std::string> own = bromix_reports();
    // Counts this one text instead of comparing the whole list: one report per PLL of unknown
    // kind, so {8, 9} gives two.
    EXPECT_EQ(std::count(own.begin(), own.end(), "Unknow PLL type"), c.unknown);
  }
}

TEST_F(BromixBuilderTest, PllGroupsGetTheLvdsDescriptionAsSecondAndTheGeneralAsThirdArgument) {
  auto builder = make_builder({31, 27});
  DIE_PTR die(builder->build_asmdb(&m_dev->basic));
  unsigned checked = 0;
  for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_CALC* group = die->get_arch_group(g)->cast_to_calc();
    // Groups of other classes answer the cast with null and hold no block description to compare.
    if (group == nullptr) continue;
    const int type = static_cast<int>(group->get_block_type());
    if (type != 42 && type != 44) continue;
    // Compares addresses, not contents. If the two descriptions were passed in swapped order, the
    // groups of type 42 would hold the description of type 44, and this would fail.
    EXPECT_EQ(group->get_block_info(), die->get_block_info(block(type)));
    ++checked;
  }
  // Without this check the test would pass on a die that has no PLL group at all, because the loop
  // would compare nothing.
  EXPECT_GT(checked, 0u);
}

TEST_F(BromixBuilderTest, MissingElementIsReportedAndItsBlockHasNoInstances) {
  for (DEV_ELEMENT_ENUM missing : {MEAB, MRAM, MAC, PLL}) {
    SCOPED_TRACE(static_cast<int>(missing));
    // An element can be left out here, which is not the same as having no instances: a missing
    // description is reported, an empty one is not.
    auto builder = make_builder({31}, {missing});
    MSG_INTERNAL_ERROR::clear_reports();
    DIE_PTR die(builder->build_asmdb(&m_dev->basic));
    EXPECT_EQ(bromix_reports(), std::vector<std::string>{"elem_desc != NULL"});
    // The descriptions 17 and 19 come from the LAB builder; each comparison counts as 0 or 1, so
    // they are taken off the total only when present. With both present, 7 - 1 - 1 = 5: a missing
    // element still leaves its description in place, with size 0.
    EXPECT_EQ(die->get_block_infos().size() - (die->get_block_info(block(17)) != nullptr) -
                  (die->get_block_info(block(19)) != nullptr),
              5u);
    const int type = missing == MEAB ? 38 : missing == MRAM ? 39 : missing == MAC ? 40 : 42;
    // PLL blocks keep their per-instance data under type 3, the memory and MAC blocks under type
    // 1.
    EXPECT_EQ(die->get_block_info(block(type))->get_size(data(type == 42 ? 3 : 1)), 0u);
  }
}

TEST_F(BromixBuilderTest, TheArgumentOfBuildAsmdbIsNotRead) {
  auto builder = make_builder();
  DEV_BASIC_INFO other;  // no elements, no items
  DIE_PTR die(builder->build_asmdb(&other));
  // Had the empty object been used, the MRAM element would be missing and this size would be 0.
  // The builder works from the device it was constructed with.
  EXPECT_EQ(die->get_block_info(block(39))->get_size(data(1)), 2u);
  EXPECT_EQ(die->get_block_info(block(38))->get_count(), 6u);
}

// ================================================================ reading frame

TEST_F(BromixBuilderTest, ASectionOfTheWrongNameIsReportedAndItsReaderStillRuns) {
  // Each text has one wrong name in a different place. Reading goes by the position of a section,
  // so a wrong name costs one report while the rows under it are still handled by the reader whose
  // turn it is.
  struct CASE {
    std::string text;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"$V\n$BLOKS\n$TABLES\n$CRAM\n$CFF\n", {section_check("$BLOCKS")}},
      {"$V\n$BLOCKS\n$TABLE\nADDR_MAP_T 4 T 3 2\n$CRAM\n$CFF\n", {section_check("$TABLES")}},
      {"$V\n$BLOCKS\n$TABLES\n$DPRIO\n$CFF\n", {section_check("$CRAM")}},
      {"$V\n$BLOCKS\n$TABLES\n$CRAM\n$CFX\n", {section_check("$CFF")}},
      {"$V\n$BLOCKS\n$TABLES\n$CRAM\n$CFF\n$DPRIO\nQUAD 1\n", {PROCESSING_ERROR}},
  };
  // In the last case all four names are right and a fifth section follows. No reader is left for
  // it, so the check at the end of the file reports it instead of a name check.
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.text);
    auto builder = make_builder();
    DIE_PTR die = read(*builder, c.text);
    EXPECT_EQ(bromix_reports(), c.reports);
  }
  // The "$TABLES" reader ran on the misnamed section: its row is in the address map.
  auto builder = make_builder();
  // Uses the second case again, so its place in the array matters. Its row ADDR_MAP_T 4 T 3 2 has
  // row 3 and column 2, which the lookup below finds under the mirrored place (17, 8).
  DIE_PTR die = read(*builder, cases[1].text);
  EXPECT_TRUE(builder->m_addr_map->get(19 - 2, 11 - 3, nullptr, nullptr, nullptr));
}

TEST_F(BromixBuilderTest, SectionBannersGoToTheProgressLog) {
  auto builder = make_builder();
  DIE_PTR die = read(*builder, rba("", "", "", ""));
  EXPECT_TRUE(bromix_reports().empty());
  for (const char* banner : {"Reading Versions", "Reading BLOCKs", "Reading TABLES", "Reading CRAM", "Reading CFF"})
    EXPECT_TRUE(logged(banner)) << banner;
  // With no lines under the version header the version text is an empty list, not an empty string.
  EXPECT_EQ(die->get_version(), "{ }");
}

// Which "$CRAM" lines are left over: the readers in chain order, then the check-line runs.
TEST_F(BromixBuilderTest, CramChainAndTheCheckLineRuns) {
  // `left` names the first line that no reader takes; null means that the section is read to its
  // end.
  struct CASE {
    const char* name;
    std::vector<const char*> lines;
    const char* left;  // bit type of the first line left, or null
  };
  const CASE cases[] = {
      {"empty section", {}, nullptr},
      {"check lines, then MLAB check lines", {"E_CRAMEDCRC", "E_CRAMEDCRC", "E_CRAMEDCRC_MLAB_CNT"}, nullptr},
      {"MLAB check lines first", {"E_CRAMEDCRC_MLAB_CNT", "E_CRAMEDCRC"}, "E_CRAMEDCRC"},
      {"a check line inside the chain", {"SW_L_SEC", "E_CRAMEDCRC", "E_CRAMEDCRC", "IH_LEIM_1"}, "IH_LEIM_1"},
      {"IO lines before LAB lines", {"IH_CLKMUX", "SW_L_SEC"}, "SW_L_SEC"},
      {"the MRAM reader is passed once the MAC reader took a line", {"SW_D_CLKMUX", "SW_MR_SEC"}, "SW_MR_SEC"},
      {"the MLAB reader comes after the LAB reader", {"SW_ML_SEC", "SW_L_SEC"}, "SW_L_SEC"},
      {"a kind no reader knows", {"E_CRAMEDCRC", "X_UNKNOWN"}, "X_UNKNOWN"},
      {"a prefix is compared whole", {"E_CRAMEDCRC_X"}, "E_CRAMEDCRC_X"},
  };
  // Readers are asked in a fixed order and not asked again. In {"SW_L_SEC", "E_CRAMEDCRC",
  // "E_CRAMEDCRC", "IH_LEIM_1"} the first line goes to the chain and the next two to the
  // check-line run; the last would belong to the chain, but that is over, so it is left.
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto builder = make_builder();
    std::string cram;
    int address = 100;
    // Addresses rise from 100, one per line.
    for (const char* prefix : c.lines) cram += line(prefix, address++);
    DIE_PTR die = read(*builder, rba("", "", cram, ""));
    if (c.left == nullptr) {
      EXPECT_EQ(bromix_reports(), std::vector<std::string>{});
      continue;
    }
    // The rest of the file is then read as "$CFF" lines: the end check fails too.
    EXPECT_EQ(bromix_reports(), (std::vector<std::string>{NOT_PROCESSED, section_check("$CFF"), PROCESSING_ERROR}));
    // The left line's own type must be in the log. The reports alone would be the same whichever
    // line stopped the reading.
    EXPECT_TRUE(logged(std::string("RBA bit type: ") + c.left)) << log();
  }
}

TEST_F(BromixBuilderTest, LeftoverCramLineIsLoggedWithItsLineNumber) {
  auto builder = make_builder();
  // Line 6 of the file is the second MLAB check line's follower.
  DIE_PTR die = read(*builder, "$V\n$BLOCKS\n$TABLES\n$CRAM\n" + line("E_CRAMEDCRC_MLAB_CNT", 1) +
                                   line("E_CRAMEDCRC", 2) + line("E_CRAMEDCRC", 3) + "$CFF\n");
  // Numbers count from 1 and include the headers: $V, $BLOCKS, $TABLES and $CRAM are 1 to 4, the
  // MLAB line is 5, and the first E_CRAMEDCRC after it is 6. Reading stops there, before the same
  // kind of line in 7.
  EXPECT_TRUE(logged("RBA bit type: E_CRAMEDCRC"));
  EXPECT_TRUE(logged("RBA line: 6"));
}

TEST_F(BromixBuilderTest, AFileEndingInsideCramIsNoLeftoverLine) {
  auto builder = make_builder();
  // The text stops without a "$CFF" header. The name check fails once, but PROCESSING_ERROR is not
  // expected, since nothing in the file is left unread.
  DIE_PTR die = read(*builder, "$V\n$BLOCKS\n$TABLES\n$CRAM\n" + line("E_CRAMEDCRC", 1));
  // No line is left in "$CRAM"; the "$CFF" section is missing and reported as such.
  EXPECT_EQ(bromix_reports(), std::vector<std::string>{section_check("$CFF")});
}

// Which "$CFF" lines are left over: the readers in chain order, then the TSD run, which
// must start with the exact name.
TEST_F(BromixBuilderTest, CffChainAndTheTsdRun) {
  // A flag is enough here, unlike in the "$CRAM" test: a line left in the last section leads to
  // the same single report whichever line it is.
  struct CASE {
    const char* name;
    std::vector<const char*> lines;
    bool left;
  };
  const CASE cases[] = {
      {"each reader's first kind in chain order",
       {"IOH_CFFSDEDPA", "SW_P_CFF_LR", "SW_P_CFF_TB", "IRH_DCD_CFG", "C_H_CLKMUX", "O_CFFOCT", "T_CFFADCTSD"},
       false},
      {"the TSD reader takes names that only contain the marker once started",
       {"O_CFFOCT", "T_CFFADCTSD", "T_CFFADCTSD_2", "XT_CFFADCTSD"},
       false},
      {"a run that starts with a contained name is not handed over", {"O_CFFOCT", "T_CFFADCTSD_2"}, true},
      {"top/bottom PLL lines before left/right ones", {"SW_P_CFF_TB", "SW_P_CFF_LR"}, true},
      {"OCT lines after the TSD lines", {"T_CFFADCTSD", "O_CFFOCT"}, true},
      {"a kind no reader knows", {"X_CFF"}, true},
  };
  for (const CASE& c : cases) {
    // The TSD run opens on the exact name T_CFFADCTSD and then goes on with names that merely
    // contain it. So XT_CFFADCTSD is taken after an exact line, while T_CFFADCTSD_2 directly after
    // an OCT line is left.
    SCOPED_TRACE(c.name);
    auto builder = make_builder();
    std::string cff;
    int address = 100;
    for (const char* name : c.lines) cff += line(name, address++);
    DIE_PTR die = read(*builder, rba("", "", "", cff));
    // The OCT reader asks the address map for its lines' place, which no row gives here.
    std::vector<std::string> reports = bromix_reports();
    // Removes this one text and no other, so an unexpected report still fails the comparison.
    reports.erase(
        std::remove(reports.begin(), reports.end(), "this->m_addr_map->get(rba_line_parser, NULL, out_x, out_y)"),
        reports.end());
    // No section follows "$CFF", so there is no name check left to fail. The same mistake in
    // "$CRAM" gives three reports.
    EXPECT_EQ(reports, c.left ? std::vector<std::string>{PROCESSING_ERROR} : std::vector<std::string>{});
  }
}

// ================================================================ "$BLOCKS"

TEST_F(BromixBuilderTest, BlocksRowsFillTheMemoryDspAndLargeRamDescriptions) {
  auto builder = make_builder();
  // RBA X is scaled by 1 ("M"), 4 ("D") and 8 ("MR"); a row at a place without its block adds
  // nothing, and data type 2 comes from the first row that added data.
  const std::string blocks =
      "M 3 9 1 2 3 4 0 0\n"      // no MEAB at (3, 9)
      "M 3 2 10 11 12 13 0 0\n"  // the MEAB
      "D 9 4 20 21 22 23 0 0\n"  // 9 / 4 = 2: the MAC
      "MR 8 9 30 31 32 33 0 0\n"
      "MR 15 6 40 41 42 43 0 0\n";
  DIE_PTR die = read(*builder, rba(blocks, "", "", ""));
  EXPECT_TRUE(bromix_reports().empty()) << ::testing::PrintToString(bromix_reports());
  using P = std::vector<std::pair<int, int>>;
  // The first M row, with values 1 to 4, has no MEAB at its place and leaves no trace. It does not
  // use up data type 2 either, which is why the next line expects 12 and 13 from the second row.
  EXPECT_EQ(pairs(*die, 38, 1), (P{{10, 11}}));
  EXPECT_EQ(pairs(*die, 38, 2), (P{{12, 13}}));
  EXPECT_EQ(pairs(*die, 40, 1), (P{{20, 21}}));
  EXPECT_EQ(pairs(*die, 40, 2), (P{{22, 23}}));
  // Both MR rows scale to column 1, as 8 / 8 = 1 and 15 / 8 = 1 with the remainder dropped. The
  // row picks the instance: (1, 6) is number 0 and (1, 9) number 1, so the file's second row comes
  // first here.
  EXPECT_EQ(pairs(*die, 39, 1), (P{{40, 41}, {30, 31}}));
  // One entry for the whole block type, taken from the row read first: MR 8 9, although that row
  // belongs to instance 1.
  EXPECT_EQ(pairs(*die, 39, 2), (P{{32, 33}}));
}

TEST_F(BromixBuilderTest, BlocksRowsMustComeInTheReadersOrder) {
  struct CASE {
    const char* name;
    std::string rows;
    bool left;
    std::vector<std::string> first = {};  // reports before those of the leftover row
  };
  const CASE cases[] = {
      {"every kind in order",
       "L 0 0 0 0 0 0 0 0\nML 0 0 0 0 0 0 0 0\nM 0 0 0 0 0 0 0 0\nD 0 0 0 0 0 0 0 0\nMR 0 0 0 0 0 0 0 0\n"
       "IH 0 0 0 0 0 0 0 0\nLABVIO 0 0 0 0 0 0 0 0\nMLABVIO 0 0 0 0 0 0 0 0\nMEABVIO 0 0 0 0 0 0 0 0\n"
       "DSPVIO 0 0 0 0 0 0 0 0\nIRHCFF 0 0 0 0 0 0 0 0\nIRVCFF 0 0 0 0 0 0 0 0\nIOHCFF 0 0 0 0 0 0 0 0\n"
       "IOVCFF 0 0 0 0 0 0 0 0\nC 0 0 0 0 0 0 0 0\nCCFF 0 0 0 0 0 0 0 0\nDDRCFF 0 0 0 0 0 0 0 0\n"
       "OCFF 0 0 0 0 0 0 0 0\nE 0 0 0 0 0 0 0 0\nTCFF 0 0 0 0 0 0 0 0\n",
       false},
      {"an M row after a D row", "D 0 0 0 0 0 0 0 0\nM 0 0 0 0 0 0 0 0\n", true},
      {"an MR row before a D row", "MR 0 0 0 0 0 0 0 0\nD 0 0 0 0 0 0 0 0\n", true},
      {"LABVIO after MLABVIO", "MLABVIO 0 0 0 0 0 0 0 0\nLABVIO 0 0 0 0 0 0 0 0\n", true},
      {"a PLL row after a C row", "C 0 0 0 0 0 0 0 0\nPLL_LRCFF 0 5 0 0 0 0 0 0\n", true},
      // The top/bottom row was taken: the die has no PLL to pair it with.
      {"a left/right PLL row after a top/bottom one",
       "PLL_TBCFF 10 10 0 0 0 0 0 0\nPLL_LRCFF 0 5 0 0 0 0 0 0\n",
       true,
       {"rba_entry_vector.size() == sw_entry_vector.size()"}},
      {"a kind no group knows", "MLAB 0 0 0 0 0 0 0 0\n", true},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // The die has no PLLs, so the row list that runs through the kinds in order leaves the PLL
    // kinds out; a PLL row here would be reported for having no partner.
    auto builder = make_builder();
    DIE_PTR die = read(*builder, rba(c.rows, "", "", ""));
    // A row left in "$BLOCKS" shifts every later section by one header: each check fails.
    std::vector<std::string> expected = c.first;
    // A row left in "$BLOCKS" has no report of its own at that point; the first sign is the failed
    // name check for "$TABLES". From then on each reader sits one section behind, so two sections
    // end as not completely processed and the end of the file is not reached.
    if (c.left) {
      for (const std::string& r : {section_check("$TABLES"), NOT_PROCESSED, section_check("$CRAM"), NOT_PROCESSED,
                                   section_check("$CFF"), PROCESSING_ERROR})
        expected.push_back(r);
    }
    EXPECT_EQ(bromix_reports(), expected);
  }
}

TEST_F(BromixBuilderTest, PllRowsArePairedWithTheDevicePllsAtTheEndOfTheirGroup) {
  auto builder = make_builder({31, 27});  // LVDS PLL at (0, 5), general PLL at (10, 5)
  // RBA rows: left/right at scale (1, 1), top/bottom at (1, 2); values 5 and 6 are the data.
  DIE_PTR die =
      read(*builder, rba("PLL_LRCFF 0 5 0 0 0 0 7 1\nPLL_TBCFF 10 10 0 0 0 0 9 2\nC 0 0 0 0 0 0 0 0\n", "", "", ""));
  EXPECT_TRUE(bromix_reports().empty()) << ::testing::PrintToString(bromix_reports());
  using P = std::vector<std::pair<int, int>>;
  // The left/right row 0 5 is used unscaled and meets the LVDS PLL at (0, 5). For the top/bottom
  // row 10 10 the row is halved, which gives (10, 5), the general PLL. The row's fifth value goes
  // to data type 3 and the sixth to data type 8.
  EXPECT_EQ(pairs(*die, 42, 3), (P{{7, 0}}));
  EXPECT_EQ(pairs(*die, 42, 8), (P{{1, 0}}));
  EXPECT_EQ(pairs(*die, 44, 3), (P{{9, 0}}));
  EXPECT_EQ(pairs(*die, 44, 8), (P{{2, 0}}));
  const auto& entries = builder->m_rba_coord_map->get_rba_entry_vector();
  ASSERT_EQ(entries.size(), 2u);
  // The general PLL comes first although its row is second in the file, so these entries are not
  // in file order. Its id is 900 + 1, and the entry keeps the column and row as written in the
  // file, (10, 10), not the scaled place.
  EXPECT_EQ(std::make_tuple(entries[0].get_gid(), entries[0].get_rba_col(), entries[0].get_rba_row()),
            std::make_tuple(901u, 10, 10));
  EXPECT_EQ(entries[0].get_block_type(), 44);
}

TEST_F(BromixBuilderTest, ASecondFileOnTheSameBuilderPairsOnlyItsOwnPllRows) {
  auto builder = make_builder({31, 27});
  DIE_PTR die = read(*builder, rba("PLL_LRCFF 0 5 0 0 0 0 7 1\nPLL_TBCFF 10 10 0 0 0 0 9 2\n", "", "", ""));
  FABGEN_RBA_FILE second;
  second.open_text(rba("PLL_LRCFF 0 5 0 0 0 0 5 3\nPLL_TBCFF 10 10 0 0 0 0 6 4\n", "", "", ""), "second.rba");
  // Called directly instead of through read(), which would build a new die and clear the reports.
  // The check that follows therefore covers both files.
  builder->read_rba(second, die.get());
  EXPECT_TRUE(bromix_reports().empty()) << ::testing::PrintToString(bromix_reports());
  // Two, not four: the first file's entries must be gone before the second file's rows are paired,
  // or the numbers of rows and PLLs would no longer agree.
  EXPECT_EQ(builder->m_rba_coord_map->get_rba_entry_vector().size(), 2u);
  using P = std::vector<std::pair<int, int>>;
  // The values of the second file replace those of the first in the same slots.
  EXPECT_EQ(pairs(*die, 42, 3), (P{{5, 0}}));
  EXPECT_EQ(pairs(*die, 44, 3), (P{{6, 0}}));
}

// The address rows and clock-driver rows are the file's: a second file without "$TABLES"
// rows finds none of the first file's.
TEST_F(BromixBuilderTest, ASecondFileOnTheSameBuilderFindsNoneOfTheFirstFilesTableRows) {
  auto builder = make_builder();
  // The two rows have different places, column 5 with row 4 and column 8 with row 7. Neither
  // replaces the other, so the map holds two.
  DIE_PTR die = read(*builder, rba("", "ADDR_MAP_T 3 TAG 4 5\nADDR_MAP_L 6 TAG 7 8\n", "", ""));
  EXPECT_EQ(builder->m_addr_map->size(), 2u);
  // A core input as a clock-driver row would leave it.
  MEM_VECTOR<MEM_VECTOR<uint32_t>>& gclk_inputs = builder->m_clocks_builder->m_gclk_corein_mapping;
  // Makes sure that there is at least one list to put the value in. The number of lists is taken
  // after this, so that an added list is counted too.
  if (gclk_inputs.empty()) gclk_inputs.resize(1);
  gclk_inputs[0].push_back(7);
  const std::size_t num_gclk_lists = gclk_inputs.size();

  FABGEN_RBA_FILE second;
  second.open_text(rba("", "", "", ""), "second.rba");
  builder->read_rba(second, die.get());
  EXPECT_EQ(builder->m_addr_map->size(), 0u);
  // Clearing must empty the inner lists and keep the outer vector's size. Clearing the outer
  // vector would also remove the old inputs, but it would take away the lists that later rows are
  // put into.
  EXPECT_EQ(gclk_inputs.size(), num_gclk_lists) << "one list per clock buffer stays";
  for (const auto& inputs : gclk_inputs) EXPECT_TRUE(inputs.empty());
}

// ================================================================ "$TABLES"

// A recording of the clock-driver rows handed on.
using COREIN = std::tuple<unsigned, unsigned, std::string, int, std::string>;

// Runs the shared table reader with the BROMIX run list and no builder. Clock-driver rows end in
// m_calls through a callback, address rows in a real address map. The map lives as long as the
// test, so rows from several read() calls add up.
class BromixTablesTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    // The extents must be set before the address map is made, since the map takes its largest
    // coordinates, 19 and 11, from them.
    m_basic.set_location_extent(DEV_LOCATION_X, 20);
    m_basic.set_location_extent(DEV_LOCATION_Y, 12);
    m_map = std::make_unique<FABGEN3_BROMIX_ADDRESS_MAP>(&m_basic, &m_die_info, nullptr);
  }
  // Reads the "$TABLES" rows with the BROMIX tables (max x 19, max y 11).
  bool read(const std::string& rows) {
    m_file.open_text("$TABLES\n" + rows + "$CRAM\n");
    FABGEN_JEV_RBA_LINE_PARSER parser(&m_basic, &m_die_info);
    // Steps over the "$TABLES" header; the row reader expects to start on the first row.
    parser.read_section_name(m_file);
    const bool more = fabgen3_read_table_runs(
        m_file, &parser, FABGEN3_BROMIX_TABLE_RUNS, NUM_BROMIX_TABLE_RUNS, 19, 11,
        [this](uint32_t col, uint32_t row, std::string& input, ASMDB_ARCH_GROUP_BLOCK_TYPE type, std::string& driver) {
          m_calls.emplace_back(col, row, input, static_cast<int>(type), driver);
        },
        m_map.get());
    // The parser is a local, so its section name is saved here. It reads "$CRAM" if the rows were
    // used up and the next header was reached, and "$TABLES" if a row was left, in which case the
    // result is true.
    m_section = parser.get_section_name();
    return more;
  }

  DEV_BASIC_INFO m_basic;
  DEV_STANDIN_DIE_INFO m_die_info;
  std::unique_ptr<FABGEN3_BROMIX_ADDRESS_MAP> m_map;  // max x 19, max y 11
  FABGEN_RBA_FILE m_file;
  std::vector<COREIN> m_calls;
  std::string m_section;
};

// A row of `n` tokens t1 .. tn, with `at` put in at their positions.
std::string row(const char* prefix, unsigned n, const std::vector<std::pair<unsigned, std::string>>& at = {}) {
  std::string out = prefix;
  // Positions count from 1 and leave out the prefix. A token not replaced stays as "t" and its
  // position, which is no number, so a table that reads a number at an unexpected position would
  // give itself away by a report. A position beyond `n` has no effect.
  for (unsigned k = 1; k <= n; ++k) {
    std::string token = "t" + std::to_string(k);
    for (const auto& [pos, text] : at)
      if (pos == k) token = text;
    out += " " + token;
  }
  return out + "\n";
}

TEST_F(BromixTablesTest, EachTableTakesItsNumberOfTokens) {
  // Every table once, in order, with numbers where numbers are read: no short line and no
  // token read as a number that is none.
  std::string rows;
  // Three row forms need numbers in different positions: clock-driver rows in 1, 2 and 4, address
  // rows in 1, 3 and 4 with the tag in 2, and dropped rows nowhere.
  for (const FABGEN3_TABLE_RUN& run : FABGEN3_BROMIX_TABLE_RUNS) {
    if (run.use == FABGEN3_TABLE_ROW_CLOCK_DRIVER)
      rows += row(run.prefix, run.tokens, {{1, "1"}, {2, "2"}, {4, "4"}});
    else if (run.use == FABGEN3_TABLE_ROW_DROPPED)
      rows += row(run.prefix, run.tokens);
    else
      rows += row(run.prefix, run.tokens, {{1, "1"}, {3, "3"}, {4, "4"}});
  }
  EXPECT_FALSE(read(rows));
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  EXPECT_EQ(m_section, "$CRAM");

  // One token short: each table reads exactly one token past the end, and reports it.
  for (const FABGEN3_TABLE_RUN& run : FABGEN3_BROMIX_TABLE_RUNS) {
    SCOPED_TRACE(run.prefix);
    MSG_INTERNAL_ERROR::clear_reports();
    // The entry with index 1 belongs to token 2. Address rows have their tag there, so the number
    // is replaced by a letter below.
    std::vector<std::pair<unsigned, std::string>> numbers = {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}};
    if (run.use == FABGEN3_TABLE_ROW_DROPPED) numbers.clear();
    if (run.use != FABGEN3_TABLE_ROW_CLOCK_DRIVER && run.use != FABGEN3_TABLE_ROW_DROPPED) numbers[1].second = "T";
    read(row(run.prefix, run.tokens - 1, numbers));
    // Exactly one report shows that the token count in the run list is right. If a table read
    // fewer tokens there would be none, and if it read more there would be several.
    EXPECT_EQ(report_texts(), std::vector<std::string>{"RBA line 2: expected more tokens"});
  }
}

TEST_F(BromixTablesTest, ClockDriverRowsWithTheirMarkerInTheDriverTokenReachTheClocksBuilder) {
  struct CASE {
    const char* name;
    std::string row;
    std::vector<COREIN> calls;
  };
  const CASE cases[] = {
      {"GCLK top/bottom: driver in token 19",
       row("C_GCLK_TB1", 20, {{1, "3"}, {2, "5"}, {4, "0"}, {6, "COREIN7"}, {19, "XGCKDRV12"}}),
       {{14, 8, "COREIN7", 74, "XGCKDRV12"}}},
      {"GCLK left/right: 22 tokens, driver in token 19",
       row("C_GCLK_RL1", 22, {{1, "0"}, {2, "0"}, {4, "0"}, {6, "IN1"}, {19, "GCKDRV2"}}),
       {{19, 11, "IN1", 74, "GCKDRV2"}}},
      {"QCLK: driver in token 9",
       row("C_QCLK1", 12, {{1, "1"}, {2, "1"}, {4, "0"}, {6, "IN3"}, {9, "QCKDRV4"}}),
       {{18, 10, "IN3", 76, "QCKDRV4"}}},
      {"QCLK corner: driver in token 9",
       row("C_QCLK_CORNER1", 10, {{1, "11"}, {2, "19"}, {4, "0"}, {6, "IN5"}, {9, "QCKDRV6"}}),
       {{0, 0, "IN5", 76, "QCKDRV6"}}},
      {"the QCLK marker in a GCLK row", row("C_GCLK_TB1", 20, {{1, "3"}, {2, "5"}, {4, "0"}, {19, "QCKDRV1"}}), {}},
      {"the GCLK marker in a QCLK row", row("C_QCLK1", 12, {{1, "1"}, {2, "1"}, {4, "0"}, {9, "GCKDRV1"}}), {}},
      {"the marker in the input name only", row("C_QCLK1", 12, {{1, "1"}, {2, "1"}, {4, "0"}, {6, "QCKDRV1"}}), {}},
      {"the marker in a dropped token", row("C_GCLK_TB1", 20, {{1, "3"}, {2, "5"}, {4, "0"}, {20, "GCKDRV1"}}), {}},
  };
  // Token 1 is the row and token 2 the column, both mirrored: 3 and 5 become column 19 - 5 = 14
  // and row 11 - 3 = 8. GCLK rows pass block type 74 and QCLK rows 76. The marker may stand inside
  // the driver name, as in XGCKDRV12.
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // read() adds to the recorded calls, so those of the previous case have to go first.
    m_calls.clear();
    MSG_INTERNAL_ERROR::clear_reports();
    // False also for the rows that lead to no call: a row without its marker is still taken and
    // does not stop the reading.
    EXPECT_FALSE(read(c.row));
    EXPECT_EQ(m_calls, c.calls);
    EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  }
}

TEST_F(BromixTablesTest, AddressRowsOfBothForms) {
  // In a top/bottom row the first number is the x, and the y is the row itself; in a left/right
  // row the first number is the y, and the x is the column. TOP and RIGHT share column 9, row 7,
  // so the form of the later row decides the result.
  read("ADDR_MAP_T 5 TOP 7 9\nADDR_MAP_B 1 BOT 2 3\nADDR_MAP_T 0 TOP2 0 0\nADDR_MAP_R 5 RIGHT 7 9\n");
  EXPECT_TRUE(report_texts().empty());
  // Top/bottom: col 9, row 7, x 5, y 7; left/right: col 9, row 7, x 9, y 5 (the later row
  // with the same place replaces the earlier).
  std::string tag;
  unsigned x = 0, y = 0;
  EXPECT_TRUE(m_map->get(19 - 9, 11 - 7, &tag, &x, &y));
  EXPECT_EQ(std::make_tuple(tag, x, y), std::make_tuple(std::string("RIGHT"), 19u - 9u, 11u - 5u));
  EXPECT_TRUE(m_map->get(19 - 3, 11 - 2, &tag, &x, &y));
  EXPECT_EQ(std::make_tuple(tag, x, y), std::make_tuple(std::string("BOT"), 19u - 1u, 11u - 2u));
  EXPECT_TRUE(m_map->get(19, 11, &tag, &x, &y));
  EXPECT_EQ(std::make_tuple(tag, x, y), std::make_tuple(std::string("TOP2"), 19u, 11u));
  // Four rows but three places, since RIGHT took over the entry of TOP.
  EXPECT_EQ(m_map->size(), 3u);

  // The map was not emptied in between, so this also shows that a row of a later read replaces an
  // earlier one at the same place.
  read("ADDR_MAP_L 5 LEFT 7 9\n");
  EXPECT_TRUE(m_map->get(19 - 9, 11 - 7, &tag, &x, &y));
  EXPECT_EQ(std::make_tuple(tag, x, y), std::make_tuple(std::string("LEFT"), 19u - 9u, 11u - 5u));
}

TEST_F(BromixTablesTest, RowsOutOfOrderStopTheReading) {
  struct CASE {
    const char* name;
    std::string rows;
    std::string left;  // "" when every row is taken
  };
  const CASE cases[] = {
      {"no rows", "", ""},
      {"a decoder row after its table", row("C_CLKENB", 7) + row("C_CLKENB_DEC", 6), "C_CLKENB_DEC"},
      {"a top row after a left row", "ADDR_MAP_L 1 T 1 1\nADDR_MAP_T 1 T 1 1\n", "ADDR_MAP_T"},
      {"a second run of one table", row("C_QCLK2", 7) + row("C_SWITCHCLK1", 8) + row("C_QCLK2", 7), "C_QCLK2"},
      {"a table before the last one taken", row("C_CLKENB", 7) + row("C_REFCLK_DEC", 6), "C_REFCLK_DEC"},
      {"a table no reader knows", row("WB_BUF", 2), "WB_BUF"},
  };
  // The run list is walked once from front to back. A second C_QCLK2 run after C_SWITCHCLK1 is
  // left, just like a decoder row after its table.
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    const bool more = read(c.rows);
    // Here `left` serves as a yes or no; its text tells the person reading the case which row is
    // meant to stop the reading.
    EXPECT_EQ(more, !c.left.empty());
    EXPECT_EQ(m_section, c.left.empty() ? "$CRAM" : "$TABLES");
  }
}

TEST_F(BromixBuilderTest, TablesLeftoverIsReportedAndTheRowsGoToTheBuilders) {
  auto builder = make_builder();
  DIE_PTR die = read(*builder, rba("", "ADDR_MAP_B 4 TAG 3 2\n" + row("C_CLKENB", 7), "", ""));
  // Two sections are reported as unfinished: "$TABLES" because of the C_CLKENB row, and then
  // "$CRAM", whose reader finds itself still in front of the old rows.
  EXPECT_EQ(bromix_reports(), (std::vector<std::string>{NOT_PROCESSED, section_check("$CRAM"), NOT_PROCESSED,
                                                        section_check("$CFF"), PROCESSING_ERROR}));
  EXPECT_FALSE(logged("RBA bit type: C_CLKENB")) << "nothing is logged for a table row";
  std::string tag;
  // The address row came before the unknown one and must be kept. ADDR_MAP_B 4 TAG 3 2 has column
  // 2 and row 3, hence the place (17, 8).
  EXPECT_TRUE(builder->m_addr_map->get(19 - 2, 11 - 3, &tag, nullptr, nullptr));
  EXPECT_EQ(tag, "TAG");
}

// ================================================================ coordinate services

class BromixServicesTest : public BromixBuilderTest {
 protected:
  // A die of 10 x 8 with one address-map row (column 2, row 3, x 4, y 5: kept under the key
  // (7, 4) with x 5 and y 2), SERDES blocks of both elements at (5, 2) and at (0, 0), and
  // one of element 67 alone at (1, 1).
  std::unique_ptr<FABGEN3_BROMIX_UNIFIED_BUILDER> make() {
    m_dev = std::make_unique<DEVICE>();
    make_device(m_dev->basic, m_dev->die, {});
    // Replaces the 20 x 12 extents and has to come before the builder is made, whose maps take
    // them over. The largest coordinates are now 9 and 7, so store(2, 3, "T", 4, 5) is kept under
    // (9 - 2, 7 - 3) with x 9 - 4 and y 7 - 5.
    m_dev->basic.set_location_extent(DEV_LOCATION_X, 10);
    m_dev->basic.set_location_extent(DEV_LOCATION_Y, 8);
    // The block at (5, 2) is number 0 of element 66 and number 2 of element 67. The list orders
    // differ on purpose of the lookup test: equal numbers would hide swapped outputs.
    add_instances(m_dev->basic, m_dev->die, SERDES_66, {{300, 5, 2, 125, 0}, {301, 0, 0, 125, 0}});
    add_instances(m_dev->basic, m_dev->die, SERDES_67, {{400, 0, 0, 126, 0}, {401, 1, 1, 126, 0}, {402, 5, 2, 126, 0}});
    auto builder = std::make_unique<FABGEN3_BROMIX_UNIFIED_BUILDER>(&m_dev->basic, &m_dev->die, &m_pads, &m_root);
    builder->m_addr_map->store(2, 3, "T", 4, 5);
    MSG_INTERNAL_ERROR::clear_reports();
    return builder;
  }
};

TEST_F(BromixServicesTest, DpaNameToDevicePlace) {
  auto builder = make();
  const std::string MISS = "this->m_addr_map->get(sw_block_col, sw_block_row, &tag, out_x, out_y)";
  struct CASE {
    const char* name;
    unsigned x, y;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"IOREG_DPA7_PR3C2", 5, 2, {}},
      {"IOREG_DPA7_PR0003C0002", 5, 2, {"count < 4", "count < 4"}},
      {"IOREG_DPA7_PR3C3", 77, 88, {MISS}},
      {"IOREG_DPA7_PR2C3", 77, 88, {MISS}},
      // Rows and columns past the die: the map's key, 16 bits of each, would take them for
      // row 3, column 2.
      {"IOREG_DPA7_PR65539C2", 77, 88, {"count < 4", "count < 4", MISS}},
      {"IOREG_DPA7_PR2C65538", 77, 88, {"count < 4", "count < 4", MISS}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // Each digit from the fourth on gives one "count < 4" report but is still used. 0003 and 0002
    // have one such digit each, 65539 has two, hence two reports in both cases.
    MSG_INTERNAL_ERROR::clear_reports();
    // Values that no lookup returns. After a miss they must still be there, which shows that the
    // outputs are left alone when no place is found.
    unsigned x = 77, y = 88;
    builder->calculate_dpa_sw_coords(c.name, &x, &y);
    EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(c.x, c.y));
    EXPECT_EQ(bromix_reports(), c.reports);
  }
}

TEST_F(BromixServicesTest, SerdesInstancesAtTheDpaPlaceSecondFirst) {
  auto builder = make();
  unsigned first = 9, second = 9;
  // PR3C2 leads to the device place (5, 2). The first output gets the number in element 67, which
  // is 2, and the second the number in element 66, which is 0.
  builder->calculate_serdes_dpa_indexes("IOREG_DPA7_PR3C2", &first, &second);
  EXPECT_EQ(std::make_tuple(first, second), std::make_tuple(2u, 0u));
  EXPECT_TRUE(bromix_reports().empty());
  // One output for both: the element-67 number, written last, stays.
  unsigned both = 9;
  builder->calculate_serdes_dpa_indexes("IOREG_DPA7_PR3C2", &both, &both);
  EXPECT_EQ(both, 2u);
}

TEST_F(BromixServicesTest, AMissingBlockOrPlaceIsReportedAndTheOtherLookupGoesOn) {
  auto builder = make();
  // No address-map row: no place, and no channel; (0, 0), where both elements have a block,
  // does not stand in for it.
  unsigned first = 9, second = 9;
  builder->calculate_serdes_dpa_indexes("IOREG_DPA7_PR1C1", &first, &second);
  // Both outputs are written on a miss, with the largest unsigned value as "none". A caller has to
  // test for it before using the number as an index.
  EXPECT_EQ(std::make_tuple(first, second), std::make_tuple(static_cast<unsigned>(-1), static_cast<unsigned>(-1)));
  EXPECT_EQ(bromix_reports(),
            std::vector<std::string>{"this->m_addr_map->get(sw_block_col, sw_block_row, &tag, out_x, out_y)"});
  // Only element 67 at the place: one report for element 66, which gets the "no block" answer.
  builder->m_addr_map->store(8, 6, "U", 8, 6);  // kept under (1, 1) with x 1, y 1
  MSG_INTERNAL_ERROR::clear_reports();
  // Row 6 and column 8 lead to (9 - 8, 7 - 6) = (1, 1), where element 67 has its instance number 1
  // and element 66 has nothing. The missing one does not keep the other from being found.
  builder->calculate_serdes_dpa_indexes("IOREG_DPA7_PR6C8", &first, &second);
  EXPECT_EQ(std::make_tuple(first, second), std::make_tuple(1u, static_cast<unsigned>(-1)));
  EXPECT_EQ(bromix_reports(), std::vector<std::string>{"gid != DEV_ILLEGAL_GLOBAL_ID"});
}

TEST_F(BromixServicesTest, AddressMapCoordinatesOfTheLinesPlace) {
  auto builder = make();
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&m_dev->basic, &m_dev->die, 0, 0, 0);
  // The parser's x and y are used as the map's key as they stand, without mirroring: (7, 4) is
  // where the stored row is kept.
  parser.set_x(7);
  parser.set_y(4);
  unsigned x = 77, y = 88;
  builder->read_address_map_coordinates(&parser, &x, &y);
  EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(5u, 2u));
  EXPECT_TRUE(bromix_reports().empty());
  // (2, 3) are the column and row that were given to store(). They are not a key, so the lookup
  // misses, reports it and leaves both outputs as they were.
  parser.set_x(2);
  parser.set_y(3);
  x = 77;
  y = 88;
  builder->read_address_map_coordinates(&parser, &x, &y);
  EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(77u, 88u));
  EXPECT_EQ(bromix_reports(), std::vector<std::string>{"this->m_addr_map->get(rba_line_parser, NULL, out_x, out_y)"});
}

// ================================================================ the bundled example

TEST_F(BromixBuilderTest, TheExampleReadsWithoutAReport) {
  // Declared first so that it is destroyed last: the builder made from it still uses the die
  // information in its destructor.
  FABGEN_DEVICE device;
  std::string error;
  ASSERT_TRUE(fabgen_load_device_file(std::string(FABGEN_EXAMPLES_DIR) + "/bromix_small.json", device, error)) << error;
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> builder(
      fabgen3_generate_builder(&device.basic_info, &device.die_info, &device.pad_info, device.dirt));
  ASSERT_NE(builder, nullptr);
  DIE_PTR die(builder->build_asmdb(&device.basic_info));
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(std::string(FABGEN_EXAMPLES_DIR) + "/bromix_small.rba"));
  builder->read_rba(file, die.get());
  std::string texts;
  // Collects the reports of all sources, not just the family builder's. The block builders' checks
  // on their own lines count here as well, and the text is shown if the count is not zero.
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) texts += r.path + ": " + r.text + "\n";
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u) << texts;

  EXPECT_EQ(die->get_version(), "{ { MEAB 1.0 } { GPLL 2.1 } { BUILD 7 } }");
  // The version lines are also handed to the blocks they name: MEAB 1.0 reaches type 38 and GPLL
  // 2.1 reaches type 44.
  EXPECT_EQ(die->get_block_info(block(38))->get_version(), "1.0");
  EXPECT_EQ(die->get_block_info(block(44))->get_version(), "2.1");
  using P = std::vector<std::pair<int, int>>;
  EXPECT_EQ(pairs(*die, 38, 1), (P{{100, 0}}));
  EXPECT_EQ(pairs(*die, 39, 1), (P{{300, 0}}));
  // The example has two MACs, so this block type has two entries where the others have one.
  EXPECT_EQ(pairs(*die, 40, 1), (P{{200, 0}, {400, 0}}));
  EXPECT_EQ(pairs(*die, 42, 3), (P{{7, 0}}));
  EXPECT_EQ(pairs(*die, 44, 3), (P{{9, 0}}));
  FABGEN3_BROMIX_UNIFIED_BUILDER* bromix = builder->cast_to_bromix_unified_builder();
  // Four edge rows and the nine blocks of the clock buffers and the LVDS channel.
  EXPECT_EQ(bromix->m_addr_map->size(), 13u);
}

}  // namespace
