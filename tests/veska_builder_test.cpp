// The VESKA family builder: construction (device lists, loads, owned objects, release),
// build_asmdb (die, block descriptions, logic-block-only mode), and read_rba with its
// frame: the version section, "$BLOCKS", "$TABLES", the "$CRAM" and "$CFF" chains and the
// section and end checks. Devices are built here; RBA files are short texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"
#include "fabgen3_bromix_pll.h"
#include "fabgen3_veska.h"
#include "fabgen3_veska_cb.h"
#include "fabgen3_veska_clocks.h"
#include "fabgen3_veska_io.h"
#include "fabgen3_veska_lab.h"
#include "fabgen3_veska_mac.h"
#include "fabgen3_veska_meab.h"
#include "fabgen3_veska_option_reg.h"
#include "fabgen_unified_base_export.h"
#include "family_builder_support.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// Drives the builder through its whole life on small devices built in code: construct,
// build_asmdb, read_rba on a short text, destroy. Results are judged from the die, the reports,
// the captured progress log and the live count of tracked objects. Reports and log are
// process-wide, so a test that builds several times in a loop must start each turn with them
// empty. veska_reports() narrows the reports to the builder's own source file, while
// report_texts() takes those of every file and so also proves that no other reader complained. The
// order of sections and rows in the texts is part of what is tested.
const char* const VESKA_PATH = "db/fabgen3/fabgen3_veska";
using namespace family_builder_support;

// Reports of the family builder's own file.
std::vector<std::string> veska_reports() { return reports_from(VESKA_PATH); }

// A small VESKA device (family 12). Elements listed in `without` are not described.
void make_device(DEV_BASIC_INFO& basic, DEV_STANDIN_DIE_INFO& die, int device,
                 std::vector<DEV_ELEMENT_ENUM> without = {}) {
  // The family is fixed at 12 here; the dispatch test needs 14 as well and overrides it afterwards
  // with set_internal_family_enum.
  make_small_device(basic, die, 12, device, without);
}

using VeskaBuilderTest = FAMILY_BUILDER_TEST<FABGEN3_VESKA_UNIFIED_BUILDER, 12, 96>;

// ================================================================ construction

TEST_F(VeskaBuilderTest, DeviceListsSetTheVariantFlag) {
  struct CASE {
    int device;
    bool supported;
    bool variant;
  };
  // Only 94, 95 and 112 set the flag. The refused numbers 98, 103, 111, 113, 117 and 392 each sit
  // next to an accepted one, so replacing the builder's lists by a simple range check would fail
  // here.
  const CASE cases[] = {
      {94, true, true},    {95, true, true},    {112, true, true},   {96, true, false},   {97, true, false},
      {99, true, false},   {100, true, false},  {101, true, false},  {102, true, false},  {114, true, false},
      {115, true, false},  {116, true, false},  {118, true, false},  {119, true, false},  {120, true, false},
      {391, true, false},  {393, true, false},  {98, false, false},  {103, false, false}, {111, false, false},
      {113, false, false}, {117, false, false}, {392, false, false}, {0, false, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE("device " + std::to_string(c.device));
    // Without this, the report from device 98 would still be there for device 103 and its
    // comparison would see two entries instead of one.
    MSG_INTERNAL_ERROR::clear_reports();
    DEV_BASIC_INFO basic;
    DEV_STANDIN_DIE_INFO die;
    make_device(basic, die, c.device);
    // Declared after `basic` and `die`, so it is destroyed before them at the end of each turn; it
    // keeps pointers to both and its destructor releases the die's data.
    FABGEN3_VESKA_UNIFIED_BUILDER builder(&basic, &die, &m_pads, &m_root);
    EXPECT_EQ(builder.m_variant_device, c.variant);
    EXPECT_EQ(veska_reports(),
              c.supported ? std::vector<std::string>{} : std::vector<std::string>{"Unsupported device"});
  }
}

TEST_F(VeskaBuilderTest, UnsupportedDeviceLeavesTheFlagClearWhateverTheMemoryHeld) {
  make_device(m_dev->basic, m_dev->die, 113);
  // A plain byte array has no alignment guarantee for the builder, so alignas is needed before an
  // object may be constructed in it.
  alignas(FABGEN3_VESKA_UNIFIED_BUILDER) unsigned char memory[sizeof(FABGEN3_VESKA_UNIFIED_BUILDER)];
  // With every byte 0x01, a flag that the constructor never assigned would read as true. Zeroed or
  // fresh memory could hide the omission.
  std::memset(memory, 0x01, sizeof(memory));
  auto* builder = new (memory) FABGEN3_VESKA_UNIFIED_BUILDER(&m_dev->basic, &m_dev->die, &m_pads, &m_root);
  EXPECT_FALSE(builder->m_variant_device);
  EXPECT_EQ(veska_reports(), std::vector<std::string>{"Unsupported device"});
  // An object made by placement new has to be destroyed by hand; `delete` would also try to free
  // this stack array.
  builder->~FABGEN3_VESKA_UNIFIED_BUILDER();
}

TEST_F(VeskaBuilderTest, ItemsOfTheBasicInformation) {
  auto builder = make_builder();
  EXPECT_EQ(builder->m_int_data_7, 4u);
  EXPECT_EQ(builder->m_cram_cols, 6u);
  // 24 is the product of the 4 and the 6 checked above. The build_asmdb test expects the same 24,
  // 1 and 2 back from the die's get_args, so a change to the small device touches both tests.
  EXPECT_EQ(builder->m_int_data_7x8, 24u);
  EXPECT_EQ(builder->m_int_data_9, 1u);
  EXPECT_EQ(builder->m_int_data_11, 2u);
  EXPECT_EQ(builder->m_basic_info, &m_dev->basic);
  EXPECT_EQ(builder->m_die_info, &m_dev->die);
}

TEST_F(VeskaBuilderTest, LoadFailuresAreReportedAndConstructionGoesOn) {
  // The report text is the failed condition itself, spelled as in the builder's source; rewording
  // that expression there means changing these strings too.
  const std::string place = "m_die_info->load_data(DEV_DIE_INFO_TYPE_PLACE)";
  const std::string route = "m_die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE)";
  struct CASE {
    bool place_fails, route_fails;
    std::vector<std::string> reports;
  };
  // The last case fixes two things: a failed place load does not skip the route load, and the
  // place report comes first.
  const CASE cases[] = {
      {false, false, {}},
      {true, false, {place}},
      {false, true, {route}},
      {true, true, {place, route}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string("place fails ") + (c.place_fails ? "yes" : "no") + ", route fails " +
                 (c.route_fails ? "yes" : "no"));
    MSG_INTERNAL_ERROR::clear_reports();
    DEV_BASIC_INFO basic;
    DEV_STANDIN_DIE_INFO die;
    make_device(basic, die, 96);
    // Must be set before the builder exists, because the loads happen inside its constructor.
    die.set_load_fails(DEV_DIE_INFO_TYPE_PLACE, c.place_fails);
    die.set_load_fails(DEV_DIE_INFO_TYPE_ROUTE, c.route_fails);
    FABGEN3_VESKA_UNIFIED_BUILDER builder(&basic, &die, &m_pads, &m_root);
    EXPECT_EQ(veska_reports(), c.reports);
    EXPECT_EQ(die.is_loaded(DEV_DIE_INFO_TYPE_PLACE), !c.place_fails);
    EXPECT_EQ(die.is_loaded(DEV_DIE_INFO_TYPE_ROUTE), !c.route_fails);
    EXPECT_NE(builder.m_cb_builder, nullptr) << "the builder is complete";
  }
}

TEST_F(VeskaBuilderTest, OwnedObjectsAreWiredToTheDeviceAndTheBuilder) {
  auto builder = make_builder();
  FABGEN3_VESKA_UNIFIED_BUILDER* self = builder.get();
  // Called through the base class, as general code holding a FABGEN_UNIFIED_BUILDER would; it has
  // to lead back to the same object.
  EXPECT_EQ(static_cast<FABGEN_UNIFIED_BUILDER*>(self)->cast_to_veska_unified_builder(), self);

  expect_shared_objects_wired(self);
}

TEST_F(VeskaBuilderTest, DestructorReleasesTheDieDataAndEverythingItCreated) {
  // Taken before the local tree root exists, so nodes that the builder hangs on that root count as
  // leftovers unless the root's own end frees them.
  const std::size_t before = mem_get_live_count("FABGEN3");
  {
    // A root of its own rather than the fixture's m_root, which lives until the test ends and
    // would keep its added nodes alive past the final count.
    ASMDB_DIRT_INNER root(ASMDB_DIRT_TYPE_ARCH_GROUP);
    make_device(m_dev->basic, m_dev->die, 96);
    auto* builder = new FABGEN3_VESKA_UNIFIED_BUILDER(&m_dev->basic, &m_dev->die, &m_pads, &root);
    EXPECT_TRUE(m_dev->die.is_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_TRUE(m_dev->die.is_loaded(DEV_DIE_INFO_TYPE_ROUTE));
    // Guards the final comparison: if the builder's objects were not counted under "FABGEN3",
    // before and after would be equal without proving anything.
    EXPECT_GT(mem_get_live_count("FABGEN3"), before);
    // Deleting through the base pointer also exercises the virtual destructor, the way an owner
    // that knows only the base class releases a builder.
    delete static_cast<FABGEN_UNIFIED_BUILDER*>(builder);
    EXPECT_FALSE(m_dev->die.is_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_FALSE(m_dev->die.is_loaded(DEV_DIE_INFO_TYPE_ROUTE));
  }
  // With the tree gone too (it keeps the nodes the coordinate map added), nothing is left.
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
}

// A die information whose gid kinds cannot be read: the coordinate map, the first object
// the builder creates, throws.
class THROWING_KIND_DIE_INFO : public DEV_STANDIN_DIE_INFO {
 public:
  int get_kind_of_gid(unsigned, int) const override { throw std::out_of_range("kind"); }
};

// A tree root whose inner view throws from its n-th request on: the builder asks for it
// once more after the coordinate map, for the IO builder, so a throw there comes after
// the coordinate map and the LAB builder exist.
class THROWING_ROOT : public ASMDB_DIRT_INNER {
 public:
  explicit THROWING_ROOT(int throw_at) : ASMDB_DIRT_INNER(ASMDB_DIRT_TYPE_ARCH_GROUP), m_throw_at(throw_at) {}
  ASMDB_DIRT_INNER* get_inner() override {
    // The count is raised before the test: with a limit of 2, call 1 returns the node, call 2
    // throws, and so does any later call.
    if (++m_calls >= m_throw_at) throw std::length_error("inner");
    return this;
  }
  int m_calls = 0;

 private:
  int m_throw_at;
};

// C++ does not run the destructor of an object whose constructor threw, so the release checked
// here cannot depend on the builder's destructor body.
TEST_F(VeskaBuilderTest, ConstructorThatThrowsLeaksNothingAndReleasesTheDieData) {
  const std::size_t before = mem_get_live_count("FABGEN3");
  {
    THROWING_KIND_DIE_INFO die;
    ASMDB_DIRT_INNER root(ASMDB_DIRT_TYPE_ARCH_GROUP);
    make_device(m_dev->basic, die, 96);
    // Through the entry: the builder's own memory goes back too.
    EXPECT_THROW(fabgen3_generate_builder(&m_dev->basic, &die, &m_pads, &root), std::out_of_range);
    // The die information belongs to the test and outlives the failed builder, so its load state
    // can still be asked for.
    EXPECT_FALSE(die.is_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_FALSE(die.is_loaded(DEV_DIE_INFO_TYPE_ROUTE));
  }
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
}

TEST_F(VeskaBuilderTest, ConstructorThatThrowsLaterDeletesTheObjectsCreatedBefore) {
  const std::size_t before = mem_get_live_count("FABGEN3");
  {
    // Request 1, for the coordinate map, succeeds and request 2 throws. If the constructor comes
    // to ask for the inner view more or less often before the IO builder, this number has to
    // follow.
    THROWING_ROOT root(2);
    make_device(m_dev->basic, m_dev->die, 96);
    EXPECT_THROW(fabgen3_generate_builder(&m_dev->basic, &m_dev->die, &m_pads, &root), std::length_error);
    EXPECT_EQ(root.m_calls, 2) << "the throw came after the coordinate map";
    EXPECT_FALSE(m_dev->die.is_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_FALSE(m_dev->die.is_loaded(DEV_DIE_INFO_TYPE_ROUTE));
  }
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
}

TEST_F(VeskaBuilderTest, DispatchOf12And14GivesTheVeskaBuilder) {
  make_device(m_dev->basic, m_dev->die, 96);
  for (const int family : {12, 14}) {
    SCOPED_TRACE("family " + std::to_string(family));
    MSG_INTERNAL_ERROR::clear_reports();
    // Replaces the family 12 that make_device set. The rest of the device stays as it is, so only
    // the dispatch on the family number differs between the turns.
    m_dev->basic.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(family));
    FABGEN_UNIFIED_BUILDER* builder = fabgen3_generate_builder(&m_dev->basic, &m_dev->die, &m_pads, &m_root);
    ASSERT_NE(builder, nullptr);
    EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
    FABGEN3_VESKA_UNIFIED_BUILDER* veska = builder->cast_to_veska_unified_builder();
    EXPECT_EQ(veska, dynamic_cast<FABGEN3_VESKA_UNIFIED_BUILDER*>(builder));
    EXPECT_EQ(builder->cast_to_nixor_unified_builder(), nullptr);
    EXPECT_EQ(builder->cast_to_bromix_unified_builder(), nullptr);
    EXPECT_EQ(builder->cast_to_glevor_unified_builder(), nullptr);
    EXPECT_TRUE(builder->builder_uses_rba());
    EXPECT_FALSE(builder->builder_uses_bvp());
    // The caller owns the returned builder. Deleting it within the turn releases the die data
    // before the next family's builder loads it from the same die information.
    mem_delete_object(builder);
  }
}

// ================================================================ build_asmdb

TEST_F(VeskaBuilderTest, BuildAsmdbCreatesTheDieAndTheFourBlockDescriptions) {
  auto builder = make_builder();
  // Drops what construction may have reported, so the check below speaks for build_asmdb alone.
  MSG_INTERNAL_ERROR::clear_reports();
  DIE_PTR die(builder->build_asmdb(&m_dev->basic));
  ASSERT_NE(die, nullptr);
  EXPECT_TRUE(veska_reports().empty());
  // Each variable starts with a value other than the expected one (d at 9 for 0, b at true for
  // false), so an argument that get_args leaves unwritten is caught.
  unsigned a = 0, c = 0, d = 9, e = 0;
  bool b = true;
  die->get_args(a, b, c, d, e);
  EXPECT_EQ(a, 24u);
  EXPECT_FALSE(b);
  EXPECT_EQ(c, 1u);
  EXPECT_EQ(d, 0u);
  EXPECT_EQ(e, 2u);
  expect_blocks(*die, ALL_BLOCKS);
}

TEST_F(VeskaBuilderTest, LogicBlockOnlyModeFromBooleanItem58) {
  struct CASE {
    const char* what;
    bool valid, value;
    bool lab_only;
  };
  // The mode needs the item to be both valid and true. An item never set counts as off, not as an
  // error.
  const CASE cases[] = {
      {"item 58 not valid", false, false, false},
      {"item 58 false", true, false, false},
      {"item 58 true", true, true, true},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    DEV_BASIC_INFO basic;
    DEV_STANDIN_DIE_INFO die_info;
    make_device(basic, die_info, 96);
    // Skipping the call is what makes the item "not valid"; setting it to false is a separate
    // case.
    if (c.valid) basic.set_bool_data(DEV_BASIC_INFO_BOOL_LAB_ONLY, c.value);
    FABGEN3_VESKA_UNIFIED_BUILDER builder(&basic, &die_info, &m_pads, &m_root);
    DIE_PTR die(builder.build_asmdb(&basic));
    if (c.lab_only)
      expect_blocks(*die, {ALL_BLOCKS[0]});
    else
      expect_blocks(*die, ALL_BLOCKS);
    if (c.lab_only) {
      // Only LAB groups (block type 17) are on the die.
      for (unsigned i = 0; i < die->get_num_arch_groups(); ++i)
        EXPECT_EQ(die->get_arch_group(i)->get_block_type(), 17) << "group " << i;
    }
  }
}

TEST_F(VeskaBuilderTest, MissingElementIsReportedAndItsBlockHasNoInstances) {
  auto builder = make_builder(96, {MAC});
  MSG_INTERNAL_ERROR::clear_reports();
  DIE_PTR die(builder->build_asmdb(&m_dev->basic));
  EXPECT_EQ(veska_reports(), std::vector<std::string>{"elem_desc != NULL"});
  // The MAC description (block type 40) keeps its third place among the four and is not dropped;
  // it is spelled out here because the entry in ALL_BLOCKS has instances.
  expect_blocks(*die, {ALL_BLOCKS[0], ALL_BLOCKS[1], {40, 6, {1, 2}, {0, 1}}, ALL_BLOCKS[3]});
}

TEST_F(VeskaBuilderTest, TheDieOutlivesTheBuilder) {
  auto builder = make_builder();
  DIE_PTR die(builder->build_asmdb(&m_dev->basic));
  const unsigned groups = die->get_num_arch_groups();
  // Reverses the usual order, in which the die goes first. Anything in the die that still pointed
  // into the builder would dangle in the checks that follow.
  builder.reset();
  expect_blocks(*die, ALL_BLOCKS);
  EXPECT_EQ(die->get_num_arch_groups(), groups);
}

// ================================================================ read_rba: frame and sections

const char* const EMPTY_SECTIONS = "$BLOCKS\n$TABLES\n$CRAM\n$CFF\n";

TEST_F(VeskaBuilderTest, AWellFormedFileReadsWithoutReport) {
  auto builder = make_builder();
  const std::string rba = std::string("$VERSION\nLAB v1\n") +
                          "$BLOCKS\n"
                          "L 1 1 1 2 3 4 0 0\n"
                          "M 3 1 5 6 7 8 0 0\n"
                          "D 5 1 9 10 11 12 0 0\n"
                          "C 2 2 0 0 0 0 0 0\n"
                          "PLLCFF 0 1 0 0 0 0 40 41\n"
                          "VRCFF 0 0 0 0 0 0 0 0\n"
                          "$TABLES\n"
                          "WB_BUF a b\n"
                          "C_GCLK_DEC 1 2 3 4 5 6 7 8\n"
                          "C_GCLK 1 2 3 4 5 6 7\n"
                          "WB_MUX 1 2 3 4 5 6\n"
                          "$CRAM\n"
                          "$CFF\n";
  DIE_PTR die = read(*builder, rba);
  // The message is evaluated only when the check fails, and the list then has an entry, so front()
  // is never called on an empty vector.
  EXPECT_TRUE(report_texts().empty()) << report_texts().front();
  for (const char* line :
       {"Reading Versions", "LAB -> v1", "Reading BLOCKs", "Reading TABLES", "Reading CRAM", "Reading CFF"})
    EXPECT_TRUE(logged(line)) << line;
}

TEST_F(VeskaBuilderTest, AMissingSectionIsReportedAndTheNextReadersStillRun) {
  auto builder = make_builder();
  DIE_PTR die = read(*builder, "$VERSION\n$BLOCKS\n$CRAM\n$CFF\n");
  // One absent section gives two reports: one for "$TABLES" and one for "$CRAM", although the
  // "$CRAM" line is in the file. The "$CFF" reader reports nothing.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{section_check("$TABLES"), section_check("$CRAM")}));
  for (const char* line : {"Reading TABLES", "Reading CRAM", "Reading CFF"}) EXPECT_TRUE(logged(line)) << line;
}

TEST_F(VeskaBuilderTest, AFileNotUsedUpIsAnRbaProcessingError) {
  struct CASE {
    const char* what;
    const char* cff;
  };
  const CASE cases[] = {
      {"a $CFF line no reader takes", "$CFF\nZZ_CFF 0 0 0 0 0 5\n"},
      {"a section after $CFF", "$CFF\n$DPRIO\n"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    auto builder = make_builder();
    DIE_PTR die = read(*builder, std::string("$VERSION\n$BLOCKS\n$TABLES\n$CRAM\n") + c.cff);
    // Compared with the reports of all source files, so the leftover input must give this single
    // report and no second one from a reader.
    EXPECT_EQ(report_texts(), std::vector<std::string>{"RBA processing error"});
  }
}

TEST_F(VeskaBuilderTest, CffLinesGoThroughThePllReaderFirst) {
  auto builder = make_builder();
  DIE_PTR die = read(*builder, std::string("$VERSION\n$BLOCKS\n$TABLES\n$CRAM\n$CFF\nZZ_CFF 0 0 0 0 0 5\n"));
  // The reader logs its name although "ZZ_CFF" is not a line it takes: the log shows that its turn
  // came, not that it used the line.
  EXPECT_TRUE(logged("P_CFF"));
  // The same builder reads a second file. The check after it relies on read() starting with an
  // empty log, since the first file already logged "P_CFF".
  DIE_PTR die2 = read(*builder, std::string("$VERSION\n") + EMPTY_SECTIONS);
  EXPECT_FALSE(logged("P_CFF")) << "an empty $CFF calls no reader";
  EXPECT_TRUE(report_texts().empty());
}

// ---------------------------------------------------------------- $CRAM

TEST_F(VeskaBuilderTest, CramLineNoReaderTakesIsReportedWithItsTypeAndLine) {
  struct CASE {
    const char* what;
    const char* cram;
    const char* bit_type;
    const char* line;
  };
  const CASE cases[] = {
      {"unknown bit type", "ZZ_UNKNOWN 0 0 0 0 0 7\n", "RBA bit type: ZZ_UNKNOWN", "RBA line: 7"},
      // An IO line after the last reader's lines: every reader's turn has passed.
      {"IO line after the control-block lines", "WB_SEL 0 0 0 0 0 7\nIH_LEIM_1 0 0 0 0 0 8\n",
       "RBA bit type: IH_LEIM_1", "RBA line: 8"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    auto builder = make_builder();
    DIE_PTR die = read(*builder, std::string("$VERSION\n$BLOCKS\n$TABLES\n# comment\n\n$CRAM\n") + c.cram + "$CFF\n");
    // The leftover line then stands where the "$CFF" reader expects its section name, and
    // the file is not used up: both reported too.
    EXPECT_EQ(veska_reports(), (std::vector<std::string>{"the RBA file has not been completely processed",
                                                         section_check("$CFF"), "RBA processing error"}));
    const auto& lines = CERR.get_captured_lines();
    // Looks for a whole log line equal to the bit type. The line number must follow directly after
    // it, hence the look at the next entry.
    const auto at = std::find(lines.begin(), lines.end(), c.bit_type);
    ASSERT_NE(at, lines.end()) << c.bit_type;
    // ASSERT rather than EXPECT, because the next statement reads that entry and must not run past
    // the end of the log.
    ASSERT_NE(at + 1, lines.end());
    EXPECT_EQ(*(at + 1), c.line);
  }
}

TEST_F(VeskaBuilderTest, EmptyCramReportsNothing) {
  auto builder = make_builder();
  DIE_PTR die = read(*builder, std::string("$VERSION\n") + EMPTY_SECTIONS);
  EXPECT_TRUE(report_texts().empty());
  EXPECT_TRUE(logged("Reading CRAM"));
  // rfind with start 0 can match only at the very beginning, so this tests whether the line starts
  // with the prefix without searching the rest of it.
  for (const std::string& line : CERR.get_captured_lines()) EXPECT_NE(line.rfind("RBA bit type: ", 0), 0u) << line;
}

TEST_F(VeskaBuilderTest, FileEndingInsideCramIsNoLeftoverLine) {
  auto builder = make_builder();
  DIE_PTR die = read(*builder, "$VERSION\n$BLOCKS\n$TABLES\n$CRAM\nWB_SEL 0 0 0 0 0 7\n");
  // The WB_SEL line is taken and the file is then used up, so neither the "not been completely
  // processed" nor the "RBA processing error" report appears; only the "$CFF" section is missed.
  EXPECT_EQ(veska_reports(), std::vector<std::string>{section_check("$CFF")});
}

// ---------------------------------------------------------------- $BLOCKS

TEST_F(VeskaBuilderTest, BlocksRowsFillTheBlockData) {
  auto builder = make_builder();
  // Every row carries its own numbers, so each value found in the block data names the row it came
  // from.
  const std::string rba =
      "$VERSION\n$BLOCKS\n"
      // LAB: a row at a place without a LAB adds nothing; the first row that adds gives
      // data type 2, at its one entry 0 (this row's LAB is index 1).
      "L 7 7 90 91 92 93 0 0\n"
      "L 1 2 11 12 13 14 0 0\n"
      "L 1 1 21 22 23 24 0 0\n"
      "M 3 1 31 32 33 34 0 0\n"
      // MAC: -1 first; the next row still gives data type 2.
      "D 8 8 80 81 82 83 0 0\n"
      "D 5 4 41 42 43 44 0 0\n"
      "D 5 1 51 52 53 54 0 0\n"
      "IH 0 0 0 0 0 0 0 0\n"
      // PLL: a place without a PLL adds nothing; PLL 51 at (9, 8) is index 1.
      "PLLCFF 4 4 0 0 0 0 70 71\n"
      "PLLCFF 9 8 0 0 0 0 60 61\n"
      "PLLCFF 0 1 0 0 0 0 62 63\n"
      "IOCFF 0 0 0 0 0 0 0 0\n"
      "$TABLES\n$CRAM\n$CFF\n";
  DIE_PTR die = read(*builder, rba);
  EXPECT_TRUE(report_texts().empty()) << report_texts().front();
  // "L 1 2" is the first row to find a LAB: its 11, 12 go to index 1 of data type 1 and its 13, 14
  // become the one entry of data type 2. "L 1 1" then fills index 0 with 21, 22, and its 23, 24
  // are dropped because data type 2 is already given.
  expect_data(*die, 17, {{1, 0, {21, 22}}, {1, 1, {11, 12}}, {2, 0, {13, 14}}});
  expect_data(*die, 38, {{1, 0, {31, 32}}, {2, 0, {33, 34}}});
  // The same rule: "D 5 4" comes first and gives 43, 44 to data type 2, while 53, 54 from "D 5 1"
  // go nowhere. The row at (8, 8) leaves no trace.
  expect_data(*die, 40, {{1, 0, {51, 52}}, {1, 1, {41, 42}}, {2, 0, {43, 44}}});
  // A PLL row gives one number to each data type: 60 and 62 go to data type 3 by PLL index, and
  // 61, from the first row that found a PLL, to data type 8. The later 63 is dropped.
  expect_data(*die, 42, {{3, 0, {62}}, {3, 1, {60}}, {8, 0, {61}}});
}

TEST_F(VeskaBuilderTest, BlocksRowOutOfOrderStopsTheSection) {
  auto builder = make_builder();
  const std::string rba =
      "$VERSION\n$BLOCKS\n"
      "M 3 1 31 32 33 34 0 0\n"
      "L 1 1 21 22 23 24 0 0\n"  // "L" after "M": not taken
      "$TABLES\n$CRAM\n$CFF\n";
  DIE_PTR die = read(*builder, rba);
  // front() below needs at least one report, so the test stops here if there is none. Only the
  // first report is fixed, since the rows left unread may cause more.
  ASSERT_FALSE(veska_reports().empty());
  EXPECT_EQ(veska_reports().front(), section_check("$TABLES"));
  expect_data(*die, 38, {{1, 0, {31, 32}}});
  // The refused "L" row wrote nothing, while the "M" row read before it keeps its data.
  expect_data(*die, 17, {{1, 0, {}}});
  for (const char* line : {"Reading TABLES", "Reading CRAM", "Reading CFF"}) EXPECT_TRUE(logged(line)) << line;
}

TEST_F(VeskaBuilderTest, LogicBlockOnlyModeRowsOfAbsentBlocksAddNothing) {
  // The third argument turns on the logic-block-only mode, so the die has no MEAB, MAC or PLL
  // descriptions for the later rows to fill.
  auto builder = make_builder(96, {}, true);
  const std::string rba =
      "$VERSION\n$BLOCKS\n"
      "L 1 1 21 22 23 24 0 0\n"
      "M 3 1 31 32 33 34 0 0\n"
      "D 5 1 51 52 53 54 0 0\n"
      "PLLCFF 9 8 0 0 0 0 60 61\n"
      "$TABLES\n$CRAM\n$CFF\n";
  DIE_PTR die = read(*builder, rba);
  // The rows of absent blocks are still taken in their turn; were they refused, the "$TABLES"
  // reader would meet them and report.
  EXPECT_TRUE(veska_reports().empty());
  EXPECT_EQ(die->get_block_infos().size(), 1u);
  expect_data(*die, 17, {{1, 0, {21, 22}}, {2, 0, {23, 24}}});
}

// ---------------------------------------------------------------- $TABLES

TEST_F(VeskaBuilderTest, TablesRowsTakeTheirTokenCounts) {
  struct CASE {
    const char* name;
    unsigned tokens;
  };
  const CASE cases[] = {{"WB_BUF", 2}, {"C_GCLK_DEC", 8}, {"C_GCLK", 7}, {"WB_MUX", 6}};
  for (const CASE& c : cases) {
    // Each row is tried with its exact count and with one token less. "WB_BUF t0", for instance,
    // fails when its second token is asked for.
    for (const unsigned given : {c.tokens, c.tokens - 1}) {
      SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(given) + " tokens");
      std::string row = c.name;
      for (unsigned k = 0; k < given; ++k) row += " t" + std::to_string(k);
      auto builder = make_builder();
      DIE_PTR die = read(*builder, "$VERSION\n$BLOCKS\n$TABLES\n" + row + "\n$CRAM\n$CFF\n");
      // One token short: the row asked for one more than it has.
      EXPECT_EQ(report_texts(), given == c.tokens ? std::vector<std::string>{}
                                                  : std::vector<std::string>{"RBA line 4: expected more tokens"});
    }
  }
}

TEST_F(VeskaBuilderTest, TablesRowOutOfOrderIsReportedAsStatus) {
  auto builder = make_builder();
  const std::string rba =
      "$VERSION\n$BLOCKS\n$TABLES\n"
      "WB_BUF a b\n"
      "C_GCLK 1 2 3 4 5 6 7\n"
      "C_GCLK_DEC 1 2 3 4 5 6 7 8\n"
      "$CRAM\n$CFF\n";
  DIE_PTR die = read(*builder, rba);
  ASSERT_FALSE(veska_reports().empty());
  // C_GCLK_DEC is taken only before C_GCLK, so the third row stays unread. As in the "$BLOCKS"
  // test, only the first report is fixed.
  EXPECT_EQ(veska_reports().front(), "!status");
}

// ---------------------------------------------------------------- version section

TEST_F(VeskaBuilderTest, EmptyVersionSection) {
  auto builder = make_builder();
  DIE_PTR die = read(*builder, std::string("$VERSION\n") + EMPTY_SECTIONS);
  EXPECT_EQ(die->get_version(), "{ }");
  const auto& lines = CERR.get_captured_lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Reading Versions");
  // Directly after "Reading Versions": an empty section logs no "key -> value" line in between.
  EXPECT_EQ(lines[1], "Reading BLOCKs");
}

TEST_F(VeskaBuilderTest, VersionLinesMakeTheDieVersionInFileOrder) {
  auto builder = make_builder();
  DIE_PTR die = read(*builder, std::string("$VERSION\na x\nb y\n") + EMPTY_SECTIONS);
  EXPECT_EQ(die->get_version(), "{ { a x } { b y } }");
  const auto& lines = CERR.get_captured_lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "a -> x");
  EXPECT_EQ(lines[2], "b -> y");
  // The keys "a" and "b" name no block type, so they reach the die's version only.
  for (const ASMDB_BLOCK_INFO* info : die->get_block_infos()) EXPECT_EQ(info->get_version(), "");
}

TEST_F(VeskaBuilderTest, VersionKeysNamingABlockTypeStampItsDescription) {
  auto builder = make_builder();
  DIE_PTR die = read(*builder, std::string("$VERSION\nLAB 1.0 beta\nPLL p7\nLAB 2.0\nHIO h1\n") + EMPTY_SECTIONS);
  EXPECT_EQ(die->get_block_info(block(17))->get_version(), "2.0") << "the later line overwrites";
  EXPECT_EQ(die->get_block_info(block(42))->get_version(), "p7");
  EXPECT_EQ(die->get_block_info(block(38))->get_version(), "");
  // The die's version keeps every line, including the overwritten "LAB 1.0 beta" and "HIO", whose
  // block has no description on this die. The value is the whole rest of the line, spaces
  // included.
  EXPECT_EQ(die->get_version(), "{ { LAB 1.0 beta } { PLL p7 } { LAB 2.0 } { HIO h1 } }");
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(VeskaBuilderTest, VersionKeyOfABlockNotBuiltChangesNoDescription) {
  auto builder = make_builder(96, {}, true);
  DIE_PTR die = read(*builder, std::string("$VERSION\nMEAB m1\nLAB l1\n") + EMPTY_SECTIONS);
  // MEAB is block type 38, which is not built in this mode. Its key must neither create a
  // description nor stop the LAB line after it, and it still appears in the die's version.
  EXPECT_EQ(die->get_block_info(block(38)), nullptr);
  EXPECT_EQ(die->get_block_info(block(17))->get_version(), "l1");
  EXPECT_EQ(die->get_version(), "{ { MEAB m1 } { LAB l1 } }");
}

}  // namespace
