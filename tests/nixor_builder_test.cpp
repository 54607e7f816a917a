// The NIXOR family builder: construction (items, loads, owned objects, release, the casts),
// build_asmdb (block descriptions, logic-block-only mode, builder order), the shared IO and
// PLL builders with a NIXOR owner, and read_rba: the sections it shares with VESKA and its
// own "$CRAM" chain and leftover report. Devices are built here; RBA files are short texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"
#include "fabgen3_bromix_pll.h"
#include "fabgen3_nixor.h"
#include "fabgen3_nixor_cb.h"
#include "fabgen3_nixor_dim.h"
#include "fabgen3_veska.h"
#include "fabgen3_veska_clocks.h"
#include "fabgen3_veska_io.h"
#include "fabgen3_veska_lab.h"
#include "fabgen3_veska_mac.h"
#include "fabgen3_veska_meab.h"
#include "fabgen3_veska_option_reg.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "family_builder_support.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"
#include "veska_io_rig.h"

namespace {

using namespace family_builder_support;
using S = std::vector<std::string>;

// Reports carry the path of the source file that made them. Comparing with this one separates the
// family builder's own reports from those of the LAB, MEAB and other readers it calls, which a
// small device's file may also set off.
const char* const NIXOR_PATH = "db/fabgen3/fabgen3_nixor";
const std::string LEFTOVER_TAIL = "The RBA file has not been completely processed";

// Reports of the family builder's own file.
S nixor_reports() { return reports_from(NIXOR_PATH); }

// A die information that records the loads and releases asked of it.
class LOGGING_DIE_INFO : public DEV_STANDIN_DIE_INFO {
 public:
  // The call is recorded before the base class answers, so a load set up to fail still shows in
  // m_calls. The base's answer is passed on unchanged, which lets the failure reach the builder.
  bool load_data(DEV_DIE_INFO_TYPE kind) override {
    m_calls.push_back("load " + std::to_string(static_cast<int>(kind)));
    return DEV_STANDIN_DIE_INFO::load_data(kind);
  }
  void release_data(DEV_DIE_INFO_TYPE kind) override {
    m_calls.push_back("release " + std::to_string(static_cast<int>(kind)));
    DEV_STANDIN_DIE_INFO::release_data(kind);
  }
  // Calls in the order they were made, as "load N" or "release N", where N is the integer value of
  // the enumerator. Loads and releases share one list so that a test can check their order against
  // each other.
  S m_calls;
};

using NixorBuilderTest = FAMILY_BUILDER_TEST<FABGEN3_NIXOR_UNIFIED_BUILDER, 46, 460, LOGGING_DIE_INFO>;

// ================================================================ construction

TEST_F(NixorBuilderTest, EveryDeviceIsBuiltFromItemsOfTheBasicInformation) {
  // No device list: VESKA numbers, unknown numbers and 0 alike.
  for (const int device : {96, 94, 113, 460, 0}) {
    SCOPED_TRACE("device " + std::to_string(device));
    MSG_INTERNAL_ERROR::clear_reports();
    DEV_BASIC_INFO basic;
    DEV_STANDIN_DIE_INFO die;
    make_small_device(basic, die, 46, device);
    // The builder keeps pointers to basic and die, so both are declared before it: locals are
    // destroyed in reverse order, and the builder still releases die data when it goes.
    FABGEN3_NIXOR_UNIFIED_BUILDER builder(&basic, &die, &m_pads, &m_root);
    EXPECT_EQ(report_texts(), S{});
    EXPECT_EQ(builder.m_int_data_7, 4u);
    EXPECT_EQ(builder.m_int_data_8, 6u);
    // The product of the two items above, 4 * 6 = 24. The build_asmdb test below finds this 24
    // again among the die's arguments, together with the 1 and the 2 of the next two items.
    EXPECT_EQ(builder.m_int_data_7_times_8, 24u);
    EXPECT_EQ(builder.m_int_data_9, 1u);
    EXPECT_EQ(builder.m_int_data_11, 2u);
    // Addresses are compared, not contents: the builder must work on the caller's objects
    // themselves. A later test relies on this when it changes the device number after
    // construction.
    EXPECT_EQ(builder.m_basic_info, &basic);
    EXPECT_EQ(builder.m_die_info, &die);
  }
}

// The shared helper checks the objects common to the family builders; the DIM builder is checked
// by hand here. ASSERT guards the two lines that dereference it.
TEST_F(NixorBuilderTest, OwnedObjectsAreWiredToTheDeviceAndTheBuilder) {
  auto builder = make_builder();
  FABGEN3_NIXOR_UNIFIED_BUILDER* self = builder.get();
  expect_shared_objects_wired(self);
  ASSERT_NE(self->m_dim_builder, nullptr);
  EXPECT_EQ(self->m_dim_builder->m_basic_info, &m_dev->basic);
  EXPECT_EQ(self->m_dim_builder->m_die_info, &m_dev->die);
}

// Runs the four combinations of failing loads through the whole life of a builder: creation by the
// factory, build_asmdb, then deletion. The call log and the live object count are checked at each
// stage.
TEST_F(NixorBuilderTest, PlaceAndRouteAreLoadedThenReleasedAndAFailedLoadIsOnlyReported) {
  const std::string place = std::to_string(static_cast<int>(DEV_DIE_INFO_TYPE_PLACE));
  const std::string route = std::to_string(static_cast<int>(DEV_DIE_INFO_TYPE_ROUTE));
  // A failed load is reported with the text of the checked expression itself, so these strings
  // must match the builder's source text exactly.
  const std::string place_failed = "m_die_info->load_data(DEV_DIE_INFO_TYPE_PLACE)";
  const std::string route_failed = "m_die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE)";
  struct CASE {
    bool place_fails, route_fails;
    S reports;
  };
  const CASE cases[] = {
      {false, false, {}},
      {true, false, {place_failed}},
      {false, true, {route_failed}},
      {true, true, {place_failed, route_failed}},
  };
  // Taken before the case's device, tree and builder exist. The count is compared with this
  // baseline and not with zero, because the fixture may hold objects of its own.
  const std::size_t before = mem_get_live_count("FABGEN3");
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string("place fails ") + (c.place_fails ? "yes" : "no") + ", route fails " +
                 (c.route_fails ? "yes" : "no"));
    MSG_INTERNAL_ERROR::clear_reports();
    {
      // A local root is used in place of the fixture's m_root so that the tree ends with this
      // block; otherwise its nodes would still be counted in the final comparison. The die is
      // declared later and so goes before it.
      ASMDB_DIRT_INNER root(ASMDB_DIRT_TYPE_ARCH_GROUP);
      // A new device per case starts with an empty m_calls and no failures left from the case
      // before.
      m_dev = std::make_unique<DEVICE>();
      make_small_device(m_dev->basic, m_dev->die, 46, 460);
      // Failures must be set before the factory call, because the loads happen while the builder
      // is being constructed.
      m_dev->die.set_load_fails(DEV_DIE_INFO_TYPE_PLACE, c.place_fails);
      m_dev->die.set_load_fails(DEV_DIE_INFO_TYPE_ROUTE, c.route_fails);
      FABGEN_UNIFIED_BUILDER* builder = fabgen3_generate_builder(&m_dev->basic, &m_dev->die, &m_pads, &root);
      ASSERT_NE(builder, nullptr);
      EXPECT_EQ(nixor_reports(), c.reports);
      // Both loads are asked for, place first, in all four cases: a failed place load does not
      // keep the route load from being tried.
      EXPECT_EQ(m_dev->die.m_calls, (S{"load " + place, "load " + route}));
      EXPECT_NE(builder->cast_to_nixor_unified_builder()->m_dim_builder, nullptr) << "the builder is complete";
      DIE_PTR die(builder->build_asmdb(&m_dev->basic));
      EXPECT_GT(mem_get_live_count("FABGEN3"), before);
      mem_delete_object(builder);  // through the base, as the host does
      // Deletion releases both kinds in the order they were loaded, and does so even for a kind
      // whose load failed.
      EXPECT_EQ(m_dev->die.m_calls, (S{"load " + place, "load " + route, "release " + place, "release " + route}));
      EXPECT_GT(die->get_num_arch_groups(), 0u) << "the die outlives the builder";
    }
    // With the die and the tree gone too (it keeps the nodes the coordinate map added),
    // nothing is left.
    EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
  }
}

// A die information whose gid kinds cannot be read: the coordinate map, the first object
// the builder creates, throws.
class THROWING_KIND_DIE_INFO : public DEV_STANDIN_DIE_INFO {
 public:
  // The exception type matters: the test expects this same std::out_of_range to come out of the
  // factory, neither swallowed nor replaced.
  int get_kind_of_gid(unsigned, int) const override { throw std::out_of_range("kind"); }
};

// An object whose constructor did not finish gets no destructor call, so the releases seen after a
// normal deletion cannot be counted on here. The data and the partly built objects have to be
// given back while the exception passes through.
TEST_F(NixorBuilderTest, ConstructorThatThrowsLeaksNothingAndReleasesTheDieData) {
  const std::size_t before = mem_get_live_count("FABGEN3");
  {
    THROWING_KIND_DIE_INFO die;
    ASMDB_DIRT_INNER root(ASMDB_DIRT_TYPE_ARCH_GROUP);
    make_small_device(m_dev->basic, die, 46, 460);
    EXPECT_THROW(fabgen3_generate_builder(&m_dev->basic, &die, &m_pads, &root), std::out_of_range);
    // The die information is still alive here, outside the failed builder, so it can be asked
    // directly whether either kind is still loaded.
    EXPECT_FALSE(die.is_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_FALSE(die.is_loaded(DEV_DIE_INFO_TYPE_ROUTE));
  }
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
}

TEST_F(NixorBuilderTest, Family46GivesTheNixorBuilderWhichOnlyItsOwnCastFinds) {
  make_small_device(m_dev->basic, m_dev->die, 46, 460);
  FABGEN_UNIFIED_BUILDER* builder = fabgen3_generate_builder(&m_dev->basic, &m_dev->die, &m_pads, &m_root);
  ASSERT_NE(builder, nullptr);
  EXPECT_EQ(report_texts(), S{});
  FABGEN3_NIXOR_UNIFIED_BUILDER* nixor = builder->cast_to_nixor_unified_builder();
  EXPECT_NE(nixor, nullptr);
  // Comparing with dynamic_cast also rules out a cast function that returns a pointer which is not
  // null but is not this builder.
  EXPECT_EQ(nixor, dynamic_cast<FABGEN3_NIXOR_UNIFIED_BUILDER*>(builder));
  // The null answers matter beyond this test: the shared IO and PLL builders ask their owner for
  // its family through these casts, and a wrong answer would make them apply another family's
  // rules to a NIXOR device.
  EXPECT_EQ(builder->cast_to_veska_unified_builder(), nullptr);
  EXPECT_EQ(builder->cast_to_bromix_unified_builder(), nullptr);
  EXPECT_EQ(builder->cast_to_molta_unified_builder(), nullptr);
  EXPECT_EQ(builder->cast_to_sorvik_unified_builder(), nullptr);
  EXPECT_EQ(builder->cast_to_glevor_unified_builder(), nullptr);
  EXPECT_EQ(builder->cast_to_wendrel_unified_builder(), nullptr);
  EXPECT_EQ(builder->cast_to_poskel_unified_builder(), nullptr);
  EXPECT_TRUE(builder->builder_uses_rba());
  EXPECT_FALSE(builder->builder_uses_bvp());
  mem_delete_object(builder);
}

// ================================================================ build_asmdb

// The groups' (type, index, block type) in die order.
S group_keys(const ASMDB_DIE& die) {
  S out;
  // Groups are taken by position, so comparing two results checks the order of creation as well as
  // the content. A group of type 519 with index -1 gives a key that starts with "519/-1/".
  for (unsigned i = 0; i < die.get_num_arch_groups(); ++i) {
    const ASMDB_ARCH_GROUP_BASE* g = die.get_arch_group(i);
    out.push_back(std::to_string(g->get_type()) + "/" + std::to_string(g->get_index()) + "/" +
                  std::to_string(g->get_block_type()));
  }
  return out;
}

// Builds the die twice for each setting, once through build_asmdb and once by calling the
// sub-builders by hand, then compares the two. A builder that is skipped, added or moved shows in
// the log or in the group keys.
TEST_F(NixorBuilderTest, Boolean58ChoosesBetweenTheLogicBlockAloneAndEveryBuilderInOrder) {
  struct CASE {
    const char* what;
    int lab_only;  // -1: item 58 not valid
    bool alone;
  };
  // An item that is not valid counts as false, so the first two cases both expect the full build.
  const CASE cases[] = {
      {"item 58 not valid", -1, false},
      {"item 58 false", 0, false},
      {"item 58 true", 1, true},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    auto builder = make_builder(460, {}, c.lab_only);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    DIE_PTR die(builder->build_asmdb(&m_dev->basic));
    EXPECT_EQ(nixor_reports(), S{});
    // Kept as a copy, because the captured text is cleared before the manual build and the two
    // logs are compared at the end.
    const std::string log = CERR.get_captured_text();
    // The start values differ from the expected results (24, false, 1, 0, 2), so an argument that
    // get_args left untouched would be noticed. That is why d starts at 9 and b at true.
    unsigned a = 0, c3 = 0, d = 9, e = 0;
    bool b = true;
    die->get_args(a, b, c3, d, e);
    EXPECT_EQ(std::vector<unsigned>({a, c3, d, e}), std::vector<unsigned>({24u, 1u, 0u, 2u}));
    EXPECT_FALSE(b);
    expect_blocks(*die, c.alone ? std::vector<EXPECTED_BLOCK>{ALL_BLOCKS[0]} : ALL_BLOCKS);

    // The same builders called one by one in the order LAB, IO, MEAB, MAC, PLL, clocks,
    // control block, option register give the same groups and the same log.
    CERR.clear_captured();
    // Takes the same five arguments that get_args gave back above, so that differences between the
    // dies come from the builders alone.
    ASMDB_DIE manual(24, false, 1, 0, 2);
    // Adds one block's description to the manual die and returns it. As it is called inside the
    // argument list, the description is added before that block's groups are built. The IO,
    // clocks, control-block and option-register builders take no description.
    auto describe = [&](FABGEN3_VESKA_BLOCK_KIND kind) {
      return fabgen3_add_veska_block_description(&manual, &m_dev->basic, &m_dev->die, 6, kind, "test");
    };
    builder->m_lab_builder->build_lab_groups(&manual, describe(FABGEN3_VESKA_BLOCK_LAB));
    if (!c.alone) {
      builder->m_io_builder->build_io_groups(&manual);
      builder->m_meab_builder->build_meab_groups(&manual, describe(FABGEN3_VESKA_BLOCK_MEAB));
      builder->m_mac_builder->build_mac_groups(&manual, describe(FABGEN3_VESKA_BLOCK_MAC));
      builder->m_pll_builder->build_veska_pll_groups(&manual, describe(FABGEN3_VESKA_BLOCK_PLL),
                                                     builder->m_rba_coord_map);
      builder->m_clocks_builder->build_clocks_groups(&manual);
      builder->m_cb_builder->build_cb_groups(&manual);
      builder->m_option_reg_builder->build_option_reg_groups(&manual);
    }
    // Comparing the progress logs pins the order of the calls, since a swap of two builders would
    // move their lines.
    EXPECT_EQ(log, CERR.get_captured_text());
    EXPECT_EQ(group_keys(*die), group_keys(manual));
    EXPECT_EQ(die->get_default_bits(), manual.get_default_bits());
    EXPECT_EQ(die->get_forced_bits(), manual.get_forced_bits());
    if (c.alone) {
      for (unsigned i = 0; i < die->get_num_arch_groups(); ++i)
        EXPECT_EQ(die->get_arch_group(i)->get_block_type(), 17) << "group " << i;
    } else {
      // The family-46 option-register bits.
      const std::vector<int>& defaults = die->get_default_bits();
      // The die stores bits as int, and this value has its top bit set, so it is held as a
      // negative number, -2013265885. The cast makes the searched value match the stored one.
      EXPECT_NE(std::find(defaults.begin(), defaults.end(), static_cast<int>(0x88000023u)), defaults.end());
      EXPECT_NE(std::find(defaults.begin(), defaults.end(), static_cast<int>(0x880000E0u)), defaults.end());
      const std::vector<int>& forced = die->get_forced_bits();
      EXPECT_NE(std::find(forced.begin(), forced.end(), static_cast<int>(0x880000EFu)), forced.end());
    }
  }
}

// Leaves out one element at a time. The block of a missing element keeps its place in the expected
// list, in a reduced form, and the other blocks are the same as on a complete device.
TEST_F(NixorBuilderTest, MissingElementIsReportedAndItsBlockHasNoInstances) {
  struct CASE {
    DEV_ELEMENT_ENUM element;
    std::vector<EXPECTED_BLOCK> blocks;
  };
  const CASE cases[] = {
      {LAB, {{17, 6, {1, 2}, {0, 1}}, ALL_BLOCKS[1], ALL_BLOCKS[2], ALL_BLOCKS[3]}},
      {MEAB, {ALL_BLOCKS[0], {38, 6, {1, 2}, {0, 1}}, ALL_BLOCKS[2], ALL_BLOCKS[3]}},
      {MAC, {ALL_BLOCKS[0], ALL_BLOCKS[1], {40, 6, {1, 2}, {0, 1}}, ALL_BLOCKS[3]}},
      {PLL, {ALL_BLOCKS[0], ALL_BLOCKS[1], ALL_BLOCKS[2], {42, 0, {3, 8}, {0, 1}}}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE("element " + std::to_string(static_cast<int>(c.element)));
    auto builder = make_builder(460, {c.element});
    MSG_INTERNAL_ERROR::clear_reports();
    DIE_PTR die(builder->build_asmdb(&m_dev->basic));
    // One report and no more, with the text of the failed check. The build carries on after it, as
    // the full list of blocks checked next shows.
    EXPECT_EQ(nixor_reports(), S{"elem_desc != NULL"});
    expect_blocks(*die, c.blocks);
  }
}

TEST_F(NixorBuilderTest, PllFeedbackSelectIsBuiltAsForADeviceWithTheFlagClear) {
  // 94 is a VESKA device with the variant flag; a NIXOR owner answers the VESKA cast with null.
  auto builder = make_builder();
  // Changed after construction, on the object the builder points to, so build_asmdb sees device 94
  // while the builder itself was made for 460.
  m_dev->basic.set_device_enum(static_cast<DEV_DEVICE_ENUM>(94));
  DIE_PTR die(builder->build_asmdb(&m_dev->basic));
  ASMDB_ARCH_GROUP_STD* feedback =
      fabgen_find_arch_group_std(die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(739), -1, block(42));
  ASSERT_NE(feedback, nullptr);
  EXPECT_EQ(feedback->get_mux(0, 0)->get_size(), 2u) << "two bits wide";
  EXPECT_EQ(mux_values(feedback->get_aux_mux(0)), (std::vector<int>{2, -2, -2, 1, -2, -2, -2}));
}

// ================================================================ the shared IO builder

using veska_io_rig::IO_RIG;
using veska_io_rig::RIG_OPTIONS;

TEST_F(NixorBuilderTest, IoClockBufferLinesReachTheNixorClocksBuilder) {
  auto rig = veska_io_rig::make_rig();
  // A NIXOR family builder on the rig's device: its IO builder finds the clocks builder
  // through the NIXOR cast and writes into the rig's clock-buffer interface groups.
  FABGEN3_NIXOR_UNIFIED_BUILDER nixor(&rig->basic, &rig->die_info, &rig->pads, &rig->root);
  // Reports from constructing the second builder are dropped, so the loop below looks only at
  // those from reading the line.
  MSG_INTERNAL_ERROR::clear_reports();
  const std::string lines =
      veska_io_rig::line("IH_LEIM_1", 9, 3, 4000, "DOUT0 COREIN1 LAB_LINE1 NODE0 LAB_LINE2 NODE1 LAB_LINE3 NODE2 5");
  veska_io_rig::read_section(*rig, "$CRAM", lines,
                             [&](FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) {
                               // The IO reader is called directly, without read_rba, and is handed
                               // the rig's die. The groups it writes to were therefore built by
                               // the rig and not by this NIXOR builder.
                               return nixor.m_io_builder->read_rba_cram_io(file, parser, &rig->die);
                             });
  // Only this one text is ruled out; other reports are tolerated. The mux check that follows shows
  // that the line really arrived, with its address 4000 in the first entry and -1 in the other
  // three.
  for (const std::string& r : report_texts()) EXPECT_NE(r, "Unified Builder Missing");
  EXPECT_EQ(rig->mux(2333, 3, 74, 0, 0), (std::vector<int>{4000, -1, -1, -1}));
}

TEST_F(NixorBuilderTest, TheOctLocationFlagOfANixorOwnerIsClear) {
  // On device 94 a VESKA owner numbers the OCT blocks the other way: (0, 3) "_B_" is no
  // block; with a NIXOR owner it is block 0, as on a device without the flag.
  RIG_OPTIONS options;
  // Set before the rig is made, since the rig builds its device from these options.
  options.device = 94;
  IO_RIG rig(options);
  FABGEN3_NIXOR_UNIFIED_BUILDER nixor(&rig.basic, &rig.die_info, &rig.pads, &rig.root);
  MSG_INTERNAL_ERROR::clear_reports();
  // No line is parsed here. The two setters below supply the coordinates that a line would have
  // given, which are all this test provides besides the bit name.
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&rig.basic, &rig.die_info, 0, 0, 0);
  parser.set_x(0);
  parser.set_y(3);
  EXPECT_EQ(nixor.m_io_builder->get_oct_archgroup_index(&parser, "IO_B_OCTCLKUSR"), 0u);
  EXPECT_EQ(report_texts(), S{});
}

// ================================================================ read_rba

std::string leftover(const char* bit_type, int line) {
  return std::string("RBA bit type: ") + bit_type + ".\nRBA line: " + std::to_string(line) + ".\n" + LEFTOVER_TAIL;
}

TEST_F(NixorBuilderTest, SectionsAreReadInTheVeskaLayout) {
  auto builder = make_builder();
  const std::string rba =
      "$VERSION\nLAB v1\nPLL p2\n"
      "$BLOCKS\n"
      "L 7 7 90 91 92 93 0 0\n"  // no LAB there: nothing
      "L 1 2 11 12 13 14 0 0\n"
      "L 1 1 21 22 23 24 0 0\n"
      "M 3 1 31 32 33 34 0 0\n"
      "D 8 8 80 81 82 83 0 0\n"  // no MAC there: nothing
      "D 5 4 41 42 43 44 0 0\n"
      "CB 0 0 0 0 0 0 0 0\n"
      "PLLCFF 4 4 0 0 0 0 70 71\n"  // no PLL there: nothing
      "PLLCFF 9 8 0 0 0 0 60 61\n"
      "VRCFF 0 0 0 0 0 0 0 0\n"
      "$TABLES\n"
      "WB_BUF a b\n"
      "C_GCLK_DEC 1 2 3 4 5 6 7 8\n"
      "C_GCLK 1 2 3 4 5 6 7\n"
      "WB_MUX 1 2 3 4 5 6\n"
      "$CRAM\n"
      "$CFF\n";
  DIE_PTR die = read(*builder, rba);
  // Covers the three rows at places without a block as well: they are passed over without a
  // report.
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(die->get_version(), "{ { LAB v1 } { PLL p2 } }");
  EXPECT_EQ(die->get_block_info(block(17))->get_version(), "v1");
  EXPECT_EQ(die->get_block_info(block(42))->get_version(), "p2");
  // Rows are placed by their coordinates, not by file order: the row at (1, 2) comes first yet
  // fills entry (1, 1) with 11 and 12, and the row at (1, 1) fills entry (1, 0). Entry (2, 0) has
  // the 13 and 14 of the row read first, not the 23 and 24 of the later one.
  expect_data(*die, 17, {{1, 0, {21, 22}}, {1, 1, {11, 12}}, {2, 0, {13, 14}}});
  expect_data(*die, 38, {{1, 0, {31, 32}}, {2, 0, {33, 34}}});
  // The single matching row, at (5, 4), belongs to the second entry, so entry (1, 0) stays empty.
  expect_data(*die, 40, {{1, 0, {}}, {1, 1, {41, 42}}, {2, 0, {43, 44}}});
  // A PLL row gives its last two numbers, 60 and 61, where the LAB, MEAB and MAC rows give the
  // four that follow the coordinates.
  expect_data(*die, 42, {{3, 0, {}}, {3, 1, {60}}, {8, 0, {61}}});
  const S banners = {"Reading Versions", "LAB -> v1",    "PLL -> p2",  "Reading BLOCKs",
                     "Reading TABLES",   "Reading CRAM", "Reading CFF"};
  for (const std::string& line : banners) EXPECT_TRUE(logged(line)) << line;
}

TEST_F(NixorBuilderTest, LogicBlockOnlyDieRowsOfAbsentBlocksAddNothing) {
  auto builder = make_builder(460, {}, 1);
  const std::string rba =
      "$VERSION\nMEAB m1\n$BLOCKS\n"
      "L 1 1 21 22 23 24 0 0\n"
      "M 3 1 31 32 33 34 0 0\n"
      "D 5 1 51 52 53 54 0 0\n"
      "PLLCFF 9 8 0 0 0 0 60 61\n"
      "$TABLES\n$CRAM\n$CFF\n";
  DIE_PTR die = read(*builder, rba);
  EXPECT_EQ(report_texts(), S{});
  // The file names MEAB in its versions and has MEAB, MAC and PLL rows, yet none of them may
  // create a block: the LAB's stays the only one.
  EXPECT_EQ(die->get_block_infos().size(), 1u);
  expect_data(*die, 17, {{1, 0, {21, 22}}, {2, 0, {23, 24}}});
}

TEST_F(NixorBuilderTest, SectionFaultsAreReportedByTheNixorBuilder) {
  struct CASE {
    const char* what;
    std::string rba;
    S reports;
  };
  // In the first case "$CRAM" stands where "$TABLES" is expected, so the "$TABLES" check fails and
  // the "$CRAM" check fails after it. The second case swaps WB_BUF and C_GCLK against the order
  // used in the good file above.
  const CASE cases[] = {
      {"a missing section", "$VERSION\n$BLOCKS\n$CRAM\n$CFF\n", {section_check("$TABLES"), section_check("$CRAM")}},
      {"a $TABLES row out of order",
       "$VERSION\n$BLOCKS\n$TABLES\nC_GCLK 1 2 3 4 5 6 7\nWB_BUF a b\n$CRAM\n$CFF\n",
       {"!status", section_check("$CRAM")}},
      {"a $CFF line no reader takes",
       "$VERSION\n$BLOCKS\n$TABLES\n$CRAM\n$CFF\nZZ_CFF 0 0 0 0 0 5\n",
       {"RBA processing error"}},
      {"a section after $CFF", "$VERSION\n$BLOCKS\n$TABLES\n$CRAM\n$CFF\n$DPRIO\n", {"RBA processing error"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    auto builder = make_builder();
    DIE_PTR die = read(*builder, c.rba);
    // A section left unfinished puts the later ones out of step; what follows the first
    // reports is not the point here.
    S reports = report_texts();
    // Cuts the list down to the expected length but never pads it, so a run with too few reports
    // still fails the comparison.
    reports.resize(std::min(reports.size(), c.reports.size()));
    EXPECT_EQ(reports, c.reports);
    // Stops the test here if nothing was reported, since front() on an empty list is undefined.
    ASSERT_FALSE(MSG_INTERNAL_ERROR::get_reports().empty());
    EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().front().path, NIXOR_PATH);
  }
}

// ---------------------------------------------------------------- $CRAM

TEST_F(NixorBuilderTest, CramLineNoReaderTakesIsOneReportNamingItsTypeAndLine) {
  struct CASE {
    const char* what;
    const char* cram;
    const char* bit_type;
    int line;
  };
  const CASE cases[] = {
      {"unknown bit type", "ZZ_UNKNOWN 0 0 0 0 0 7\n", "ZZ_UNKNOWN", 7},
      // An IO line after the control-block lines: every reader's turn has passed.
      {"IO line after the control block", "WB_SEL 0 0 0 0 0 7 W\nIH_LEIM_1 0 0 0 0 0 8\n", "IH_LEIM_1", 8},
      // A DIM kind after a later kind: the DIM reader's runs go one way.
      {"DIM line out of order", "R_DIM_H4_2A 0 0 0 0 0 7 1 2 3 4 5 6 7 8 9 10\nR_DIM_V4_2A 0 0 0 0 0 8\n",
       "R_DIM_V4_2A", 8},
      {"control-block line after the DIM lines",
       "R_DIM_V4_2A 0 0 0 0 0 7 1 2 3 4 5 6 7 8 9 10\nCBI_INV 0 0 0 0 0 8 CBI_INV0\n", "CBI_INV", 8},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    auto builder = make_builder();
    // The comment and the blank line count as lines of the file.
    DIE_PTR die = read(*builder, std::string("$VERSION\n$BLOCKS\n$TABLES\n# comment\n\n$CRAM\n") + c.cram + "$CFF\n");
    // The leftover line then stands where the "$CFF" reader expects its section name, and
    // the file is not used up: both reported too.
    EXPECT_EQ(nixor_reports(), (S{leftover(c.bit_type, c.line), section_check("$CFF"), "RBA processing error"}));
    // rfind with position 0 can match only at the start of a line, so this asks that no log line
    // begins with the text. The leftover is to appear as a report and not in the progress log too.
    for (const std::string& line : CERR.get_captured_lines())
      EXPECT_NE(line.rfind("RBA bit type", 0), 0u) << "no progress-log line: " << line;
  }
}

TEST_F(NixorBuilderTest, TheChainEndsWithTheSectionOrAtAReaderThatAnswersFalse) {
  // Logged by the IO reader when it runs, even if it finds no line of its own. That makes it a
  // sign of how far the chain went.
  const std::string io_banner = "IH_LEIM_1 and IV_LEIM_1";
  struct CASE {
    const char* what;
    const char* cram;
    bool io_called;
    S reports;
  };
  // The LAB reader comes before the IO reader. When it takes the last line, the section is over
  // and the chain stops there. A DIM line is refused by the earlier readers in turn, so the IO
  // reader is called on the way to it.
  const CASE cases[] = {
      {"an empty $CRAM calls no reader", "", false, {}},
      {"the LAB reader takes the last line", "SW_L_SEC 0 0 0 0 0 7 RSCNT15\n", false, {}},
      {"a DIM line reaches the end of the chain", "R_DIM_V4_2B 0 0 0 0 0 7 1 2 3 4 5 6 7 8 9 10 11 12 13\n", true, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    auto builder = make_builder();
    DIE_PTR die = read(*builder, std::string("$VERSION\n$BLOCKS\n$TABLES\n$CRAM\n") + c.cram + "$CFF\n");
    EXPECT_EQ(nixor_reports(), c.reports);
    EXPECT_EQ(logged(io_banner), c.io_called);
    // However the chain ended, reading must go on to the next section.
    EXPECT_TRUE(logged("Reading CFF"));
  }
}

TEST_F(NixorBuilderTest, FileEndingInsideCramIsNoLeftoverLine) {
  auto builder = make_builder();
  DIE_PTR die = read(*builder, "$VERSION\n$BLOCKS\n$TABLES\n$CRAM\nWB_SEL 0 0 0 0 0 7 W\n");
  // The file ends before "$CFF", so that section's check fails. With no line waiting, the leftover
  // report must not appear.
  EXPECT_EQ(nixor_reports(), S{section_check("$CFF")});
  // The last line was still handled in full: its address, 7, is the newest default bit.
  EXPECT_EQ(die->get_default_bits().back(), 7);
}

TEST_F(NixorBuilderTest, CramLinesOfTheControlBlockAndDimReachTheirReaders) {
  auto builder = make_builder();
  const std::string cram =
      "CB_LEIM_1 0 0 0 0 0 10 1 CB LABR0 MX0 LABR1 MX1 LABR2 MX2 4\n"
      "WB_SEL 0 0 0 0 0 11 W\n"
      "CBI_INV 0 0 0 0 0 12 CBI_INV16\n"
      "R_DIM_V4_2A 0 0 0 0 0 13 1 2 3 4 5 6 7 8 9 10\n"
      "R_DIM_H4_2B 0 0 0 0 0 14 1 2 3 4 5 6 7 8 9 10 11 12 13\n";
  DIE_PTR die = read(*builder, std::string("$VERSION\n$BLOCKS\n$TABLES\n$CRAM\n") + cram + "$CFF\n");
  // (The LAB and MEAB readers report the inputs this small device's file leaves empty.)
  EXPECT_EQ(nixor_reports(), S{});
  EXPECT_EQ(count_reports_of("unknown control block programmable invert bit"), 0);
  // The arguments are index 1 and row 4, which are the first and the last field after the address
  // in the CB_LEIM_1 line.
  ASMDB_ARCH_GROUP_STD* row_4 = builder->m_cb_builder->get_leim_arch_group_std(die.get(), 1, 4);
  ASSERT_NE(row_4, nullptr);
  EXPECT_EQ(mux_values(row_4->get_mux(0, 0)), (std::vector<int>{10, -1, -1, -1, -1, -1}));
  const std::vector<int>& defaults = die->get_default_bits();
  ASSERT_GE(defaults.size(), 3u);
  // Addresses 11, 13 and 14 come from the WB_SEL line and the two DIM lines, in file order.
  // Address 12 is missing because CBI_INV16 records a forced bit, which is checked next.
  EXPECT_EQ(std::vector<int>(defaults.end() - 3, defaults.end()), (std::vector<int>{11, 13, 14}));
  EXPECT_EQ(die->get_forced_bits().back(), 12);
}

// ================================================================ the example

TEST_F(NixorBuilderTest, TheBundledExampleReadsWithoutAReport) {
  FABGEN_DEVICE device;
  std::string error;
  ASSERT_TRUE(fabgen_load_device_file(std::string(FABGEN_EXAMPLES_DIR) + "/nixor_small.json", device, error)) << error;
  FABGEN_UNIFIED_BUILDER* builder =
      fabgen3_generate_builder(&device.basic_info, &device.die_info, &device.pad_info, device.dirt);
  ASSERT_NE(builder, nullptr);
  ASSERT_NE(builder->cast_to_nixor_unified_builder(), nullptr);
  DIE_PTR die(builder->build_asmdb(&device.basic_info));
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(std::string(FABGEN_EXAMPLES_DIR) + "/nixor_small.rba"));
  builder->read_rba(file, die.get());
  // Deleted before the results are examined, so the checks below also need the die to stand on its
  // own once its builder is gone.
  mem_delete_object(builder);
  fabgen_reset_num_associated_lablines();
  std::string texts;
  // Reports from all source files are gathered here, without the path filter used in the other
  // tests: the bundled device must satisfy the LAB and MEAB readers as well. The text makes a
  // failure readable.
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) texts += r.path + ": " + r.text + "\n";
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u) << texts;
  // The control block's forced bits (invert numbers 14 and 16) and the DIM lines' default bits.
  const std::vector<int>& forced = die->get_forced_bits();
  EXPECT_EQ(std::vector<int>(forced.end() - 2, forced.end()), (std::vector<int>{51031, 51032}));
  const std::vector<int>& defaults = die->get_default_bits();
  const auto dim = std::find(defaults.begin(), defaults.end(), 52000);
  ASSERT_LE(dim + 6, defaults.end());
  // The six addresses must stand next to each other in this order, so no other default bit may be
  // recorded between the DIM lines.
  EXPECT_EQ(std::vector<int>(dim, dim + 6), (std::vector<int>{52000, 52001, 52002, 52003, 52004, 52005}));
}

}  // namespace
