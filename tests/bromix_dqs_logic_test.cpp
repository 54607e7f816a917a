// The BROMIX DQS logic builder (also MOLTA's): construction from the pad list and the gid
// lists, the DQS logic and leveling groups by family, the interface groups of both row kinds
// and their hole filling, the "$CFF" readers, the function-name lookups, the "$CRAM" handlers
// and destruction with the leveling bank lists. Devices are built in code; lines are short
// RBA texts.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "bromix_dqs_logic_rig.h"
#include "dev_export.h"
#include "dqs_logic_test_rig.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_dqs_logic.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

// Compared with each report's path, so that only records raised under this path count. Reports
// from other places, such as the RBA file's own complaint about a short line, stay out of
// dqs_reports() and show up only through report_texts().
const char* const DQS_PATH = "db/fabgen3/fabgen3_bromix_dqs_logic";
const char* const TEST_PATH = "tests/bromix_dqs_logic_test";
constexpr unsigned NO_INDEX = FABGEN3_BROMIX_DQS_LOGIC_BUILDER::NO_INDEX;

// The tables in these tests hold group types and block types as plain integers. These two casts
// turn them into the enum arguments that the find functions and the group constructor take.
ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

// Reports of the builder's own file.
std::vector<std::string> dqs_reports() {
  // The records come back in the order they were raised, and the tests compare the whole vector. A
  // report too many, one missing or two swapped therefore fails the comparison just as a wrong
  // text does.
  std::vector<std::string> out;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
    if (r.path == DQS_PATH) out.push_back(r.text);
  return out;
}
using TEXTS = std::vector<std::string>;

// The condition as it stands in the report, character for character, spaces and member names
// included. The handlers raise it when the block lookup gave an index outside the row kind's gid
// map, which is also how a NO_INDEX result from the lookup is stopped.
const std::string INDEX_CHECK =
    "INDEX < (is_vio ? this->m_gid_to_dqs_vio_map.size() : this->m_gid_to_dqs_hio_map.size())";
// The report of the second address map lookup in the DQS logic block search, raised when the
// mirrored and possibly moved position has no entry in the map. Several cases below expect it,
// alone or after reports about the name.
const std::string GET_CHECK = "this->m_address_map->get(pcol2, prow2, &map_str, &col, &row)";

using namespace bromix_dqs_logic_rig;

// A parser standing on one "$CRAM" (or "$CFF") line at (x, y) with the bit address; made
// before the call under test (making it clears the reports).
using LINE = DQS_LINE;
// The text holds a section name and one line, so the parser's position and bit address are the
// ones given here. Handlers take their address from that parser, which is why each case can
// recognise its own write by the address it passed.
LINE line_at(RIG& rig, int x, int y, int address, const char* prefix = "IH_LEIM_1") {
  return dqs_line(rig.dev, std::string("$CRAM\n") + cram(prefix, x, y, address, ""));
}
// A parser standing on the first line of a "$CFF" text.
LINE cff_text(RIG& rig, const std::string& lines) { return dqs_cff_text(rig.dev, lines); }

// Index caches as the IO reader makes them.
using CACHES = DQS_CACHES;

std::vector<int> mapping(ASMDB_ARCH_GROUP_STD* group, unsigned instance, unsigned slot) {
  return dqs_stage_mapping(group, instance, slot);
}

class DqsLogicTest : public QUIET_HOST_TEST {};

// ================================================================ construction

TEST_F(DqsLogicTest, ConstructionNumbersDqsPadsThenExtraBlocksInPadOrder) {
  // Gid 12 lacks the DQS boolean and gid 21 is an extra block in a horizontal row, so neither gets
  // an index. The DQS pads 10, 11 and 13 take 0, 1 and 2 in pad order, then the extra blocks 20
  // and 22 go on with 3 and 4.
  RIG rig;
  rig.banks({"1A", "2B", "3Q"});
  rig.pad(10, "PA01", 0, {DQS, LEFT});
  rig.pad(11, "PB01", 1, {DQS, TOP});
  rig.pad(12, "X", 0, {8, LEFT});
  rig.pad(13, "PA02", 0, {DQS, RIGHT});
  rig.pad(20, "E1", 1, {EXTRA, BOTTOM, LVDS_POSITIVE});
  rig.pad(21, "E2", 0, {EXTRA, LEFT, LVDS_POSITIVE});  // horizontal: no extra block
  rig.pad(22, "E3", 1, {EXTRA, TOP}, {LVDS_POSITIVE});
  const FABGEN3_BROMIX_DQS_LOGIC_BUILDER& b = rig.make();

  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  using M = std::map<uint32_t, uint32_t>;
  EXPECT_EQ(M(b.m_gid_to_dqs_map.begin(), b.m_gid_to_dqs_map.end()), (M{{10, 0}, {11, 1}, {13, 2}, {20, 3}, {22, 4}}));
  // Each row kind numbers its own pads from 0, so gid 13 is DQS index 2 but horizontal index 1,
  // and gid 11 is DQS index 1 but vertical index 0. Extra blocks are in neither of these two maps.
  EXPECT_EQ(M(b.m_gid_to_dqs_hio_map.begin(), b.m_gid_to_dqs_hio_map.end()), (M{{10, 0}, {13, 1}}));
  EXPECT_EQ(M(b.m_gid_to_dqs_vio_map.begin(), b.m_gid_to_dqs_vio_map.end()), (M{{11, 0}}));
  using N = std::map<std::string, uint32_t>;
  // DQS pads are entered under their own names. An extra block is entered under its bank's name
  // followed by 1 for positive LVDS polarity and 2 for negative, so gids 20 and 22, both in bank
  // 2B, become 2B1 and 2B2.
  EXPECT_EQ(N(b.m_dqs_padname_gid_map.begin(), b.m_dqs_padname_gid_map.end()),
            (N{{"PA01", 10}, {"PB01", 11}, {"PA02", 13}, {"2B1", 20}, {"2B2", 22}}));
  EXPECT_EQ(b.m_num_extra_dqs_logic_blocks, 2u);
  // Five gids have a DQS index and two of them are extra blocks, which leaves three. The
  // configuration groups still need room for all five, so this count alone is not their number of
  // instances.
  EXPECT_EQ(b.get_num_dqs_logic_blocks(), 3u);
  // Bank 3Q has a capital Q in its name and is not counted. The sum of the two row-kind counts
  // below must equal this number; bank 1A has two DQS pads but adds just one horizontal leveling
  // block.
  EXPECT_EQ(b.get_num_leveling_blocks(), 2u);
  EXPECT_EQ(b.m_num_leveling_hio, 1u);
  EXPECT_EQ(b.m_num_leveling_vio, 1u);
  // The builder leaves its gid lists under node 23: child 51 lists the gids in DQS index order
  // with the extra blocks last, child 52 the horizontal pads and child 53 the vertical ones. The
  // position in a list is the block's index.
  EXPECT_EQ(rig.list(51), (std::vector<unsigned>{10, 11, 13, 20, 22}));
  EXPECT_EQ(rig.list(52), (std::vector<unsigned>{10, 13}));
  EXPECT_EQ(rig.list(53), (std::vector<unsigned>{11}));
  EXPECT_EQ(b.m_x_extent, 20);
  EXPECT_EQ(b.m_y_extent, 12);
  // These maps are filled by the leveling lines as they are read, not from the pad list, so right
  // after construction they hold nothing.
  EXPECT_TRUE(b.m_leveling_hio_interface_map.empty());
  EXPECT_TRUE(b.m_leveling_vio_interface_map.empty());
  EXPECT_TRUE(b.m_leveling_io_bank_map.empty());
}

// Construction reports what is wrong with a pad list and then goes on, so each case checks the
// name map that results as well as the reports. A name may be entered although its pad was
// reported.
TEST_F(DqsLogicTest, ConstructionReportsFaultyPadLists) {
  struct CASE {
    const char* name;
    std::vector<std::string> banks;  // {"-"}: no bank names at all
    std::function<void(RIG&)> pads;
    TEXTS reports;
    std::map<std::string, uint32_t> padnames;
  };
  // In the first case the pad is in no row kind, so 0 + 0 differs from the one DQS pad. No
  // leveling count is reported there, which means bank 1A was still counted. Cases about extra
  // blocks use bank 1Q, which needs no leveling block, so that the leveling count cannot add a
  // report of its own.
  const CASE cases[] = {
      {"a DQS pad in neither row kind",
       {"1A"},
       [](RIG& r) { r.pad(10, "P", 0, {DQS}); },
       {"bad DQS found", "(dqs_hio_count + dqs_vio_count) == dqs_count"},
       {{"P", 10}}},
      {"one bank in both row kinds keeps the first pad's",
       {"1A"},
       [](RIG& r) {
         // The first pad makes bank 0 a horizontal leveling bank. The second asks for the same
         // bank in a vertical row; it is reported, the bank stays horizontal and is counted once,
         // and both pads keep their names.
         r.pad(10, "P", 0, {DQS, LEFT});
         r.pad(11, "Q", 0, {DQS, BOTTOM});
       },
       {"leveling_iter->second == is_vio"},
       {{"P", 10}, {"Q", 11}}},
      {"an illegal gid is entered as it is",
       {"1A"},
       [](RIG& r) {
         // The pad's own global id stays 10, but the gid item, which is what the builder enters in
         // its maps, becomes the illegal gid.
         r.pad(10, "P", 0, {DQS, LEFT})->set_int_data(DEV_PAD_INT_GID, -1);
       },
       {"gid != DEV_ILLEGAL_GLOBAL_ID"},
       {{"P", DEV_ILLEGAL_GLOBAL_ID}}},
      {"an extra block without LVDS polarity",
       {"1Q"},
       [](RIG& r) {
         // With the polarity boolean absent the block is reported and then named as if it were
         // negative: 1Q followed by 2.
         r.pad(20, "E", 0, {EXTRA, BOTTOM});
       },
       {"dev_pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_LVDS_POSITIVE)"},
       {{"1Q2", 20}}},
      {"an extra block of a bank beyond the names gets no name",
       {"1Q"},
       [](RIG& r) {
         // Bank 3 lies beyond the single bank name. Without a bank name there is nothing to build
         // the block's name from, so the expected name map is empty.
         r.pad(20, "E", 3, {EXTRA, BOTTOM, LVDS_POSITIVE});
       },
       {"bank < this->m_io_bank_names.size()"},
       {}},
      {"no IO bank names",
       {"-"},
       [](RIG&) {},
       {"this->m_pad_info->is_valid_vec_string_enum(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES)"},
       {}},
      {"fewer DQS banks than leveling names",
       {"1A", "2B"},
       [](RIG& r) {
         // Both 1A and 2B count as leveling names, but only bank 0 has a DQS pad. The two row-kind
         // counts add up to 1 against 2 names.
         r.pad(10, "P", 0, {DQS, LEFT});
       },
       {"(this->m_num_leveling_vio + this->m_num_leveling_hio) == num_leveling"},
       {{"P", 10}}},
      {"no DQS pads, no leveling names", {"1Q", "2Q"}, [](RIG&) {}, {}, {}},
      {"no DQS pads, one leveling name",
       {"1A"},
       [](RIG&) {},
       {"(this->m_num_leveling_vio + this->m_num_leveling_hio) == num_leveling"},
       {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    RIG rig;
    // The list holding just "-" stands for an unset name vector, which differs from a vector that
    // is set but empty. The rig is then left without the bank name item, and the builder reports
    // that.
    if (c.banks != std::vector<std::string>{"-"}) rig.banks(c.banks);
    c.pads(rig);
    MSG_INTERNAL_ERROR::clear_reports();
    const FABGEN3_BROMIX_DQS_LOGIC_BUILDER& b = rig.make();
    EXPECT_EQ(dqs_reports(), c.reports);
    EXPECT_EQ((std::map<std::string, uint32_t>(b.m_dqs_padname_gid_map.begin(), b.m_dqs_padname_gid_map.end())),
              c.padnames);
  }
}

TEST_F(DqsLogicTest, ConstructionWithoutTreeNodeOrExtentsGoesOn) {
  {
    // The lists have no node to hang from, so the builder reports once and adds nothing to the
    // tree. The index maps do not depend on the tree and are filled as usual.
    SCOPED_TRACE("no node 23: no lists");
    RIG rig(48, 20, 12, false);
    rig.banks({"1A"});
    rig.pad(10, "P", 0, {DQS, LEFT});
    rig.make();
    EXPECT_EQ(dqs_reports(), TEXTS{"temp_dirt != NULL"});
    std::vector<const ASMDB_DIRT*> children;
    rig.dev.dirt->get_children(children);
    EXPECT_TRUE(children.empty());
    EXPECT_EQ(rig.builder->m_gid_to_dqs_hio_map.size(), 1u);
  }
  {
    SCOPED_TRACE("no tree at all");
    MSG_INTERNAL_ERROR::clear_reports();
    RIG rig;
    rig.banks({"1Q"});
    // The builder is made by hand because the rig's make() always passes the device's tree. Both
    // construction and destruction look for the tree to put lists in, so the same report is
    // expected once from each.
    rig.builder.reset(MEM_NEW("TEST", TEST_PATH, FABGEN3_BROMIX_DQS_LOGIC_BUILDER, &rig.dev.basic_info,
                              &rig.dev.die_info, &rig.dev.pad_info, nullptr, rig.map.get()));
    EXPECT_EQ(dqs_reports(), TEXTS{"this->m_dirt != NULL"});
    MSG_INTERNAL_ERROR::clear_reports();
    rig.builder.reset();
    EXPECT_EQ(dqs_reports(), TEXTS{"this->m_dirt != NULL"});
  }
  {
    SCOPED_TRACE("no location descriptions: extents 0");
    MSG_INTERNAL_ERROR::clear_reports();
    // Negative extents make the rig leave out both location descriptions. The builder raises one
    // report for each axis and falls back to an extent of 0.
    RIG rig(48, -1, -1);
    rig.banks({"1Q"});
    const FABGEN3_BROMIX_DQS_LOGIC_BUILDER& b = rig.make();
    EXPECT_EQ(dqs_reports(), (TEXTS{"loc_desc != NULL", "loc_desc != NULL"}));
    EXPECT_EQ(b.m_x_extent, 0);
    EXPECT_EQ(b.m_y_extent, 0);
  }
}

TEST_F(DqsLogicTest, PadsSharingAGidLeaveNoNegativeBlockCountAndNoWriteBeyondTheGroups) {
  // All three blocks carry the gid item 10, so each one overwrites the index of the one before: 0,
  // then 1, then 2. The map ends with one entry while two extra blocks have been counted.
  RIG rig;
  rig.banks({"1A", "2Q"});
  rig.pad(10, "PAD0A01", 0, {DQS, LEFT});
  // Two extra blocks whose gid item repeats the DQS pad's: one entry for three blocks.
  rig.pad(20, "E1", 1, {EXTRA, BOTTOM, LVDS_POSITIVE})->set_int_data(DEV_PAD_INT_GID, 10);
  rig.pad(21, "E2", 1, {EXTRA, BOTTOM}, {LVDS_POSITIVE})->set_int_data(DEV_PAD_INT_GID, 10);
  FABGEN3_BROMIX_DQS_LOGIC_BUILDER& b = rig.make();
  EXPECT_TRUE(dqs_reports().empty());
  EXPECT_EQ(b.m_gid_to_dqs_map.size(), 1u);
  // One map entry minus two extra blocks would wrap around in unsigned arithmetic to a huge count.
  // The builder checks this first, reports it and answers 0.
  EXPECT_EQ(b.get_num_dqs_logic_blocks(), 0u);
  EXPECT_EQ(dqs_reports(), TEXTS{"this->m_gid_to_dqs_map.size() >= this->m_num_extra_dqs_logic_blocks"});

  // The configuration groups get 0 DQS blocks plus 2 extra blocks, so 2 instances. An index of 2
  // is then just past the end, and the reader must compare it with the group's count before it
  // writes a bit.
  rig.build();
  ASSERT_EQ(rig.dumb_group(336, -1, 51)->get_count(), 2u);
  // The pad's DQS index is now the last extra block's, 2: beyond the two instances.
  LINE l = cff_text(rig, cram("IRH_DCD_DQS", 700, "DQSBIT0 RPSTAMBLE 0 PAD01 X"));
  rig.builder->read_rba_cff_dqs_logic(*l.file, l.parser.get(), rig.die.get());
  EXPECT_EQ(dqs_reports(), TEXTS{"dqs_index < arch_group->get_count()"});
  EXPECT_TRUE(written(*rig.die, 51).empty());
}

TEST_F(DqsLogicTest, LevelingBlocksAreTheBankNamesWithoutACapitalQ) {
  RIG rig;
  // A capital Q anywhere in the name rules the bank out: 2Q, Q and 4BQ5 drop out. The lower-case q
  // of 3q does not, so 1A, 3q and 5C remain.
  rig.banks({"1A", "2Q", "3q", "Q", "4BQ5", "5C"});
  EXPECT_EQ(rig.make().get_num_leveling_blocks(), 3u);
}

TEST_F(DqsLogicTest, LevelingInterfaceIndexOfEachRowKind) {
  RIG rig;
  rig.banks({"1Q"});
  FABGEN3_BROMIX_DQS_LOGIC_BUILDER& b = rig.make();
  // The maps are filled by hand so that bank 4 has a different number in each row kind. If the
  // row-kind argument were ignored, one of the two lookups would give the other's number.
  b.m_leveling_hio_interface_map[4] = 1;
  b.m_leveling_vio_interface_map[4] = 0;
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_EQ(b.get_leveling_interface_index(4, false), 1u);
  EXPECT_EQ(b.get_leveling_interface_index(4, true), 0u);
  EXPECT_TRUE(dqs_reports().empty());
  // A bank that no leveling line has named in this row kind has no number. The lookup reports it
  // and returns NO_INDEX, which callers must stop with a range check before they use it as an
  // instance.
  EXPECT_EQ(b.get_leveling_interface_index(5, false), NO_INDEX);
  EXPECT_EQ(dqs_reports(), TEXTS{"interface_iter != interface_map->end()"});
}

// ================================================================ configuration groups

// Two horizontal and one vertical DQS pad, one extra block, two leveling banks.
void add_small_pad_list(RIG& rig) {
  // DQS indices are 0, 1 and 2 for the three pads and 3 for the extra block, so block type 51
  // groups have 4 instances. The two banks give the block type 54 groups 2 instances; in the
  // interface groups the horizontal rows have 2 DQS blocks and the vertical rows 1.
  rig.banks({"1A", "2B"});
  rig.pad(10, "PAD0A01", 0, {DQS, LEFT});
  rig.pad(11, "PAD0A02", 1, {DQS, BOTTOM});
  rig.pad(12, "PAD0A03", 0, {DQS, RIGHT});
  rig.pad(20, "E", 1, {EXTRA, BOTTOM, LVDS_POSITIVE});
}

// The instances of a plain or a mux group.
unsigned instance_count(ASMDB_ARCH_GROUP_BASE* group) {
  // A group that is not plain is taken to be a mux group without a further check, so callers may
  // pass groups of these two shapes and no others.
  return group->cast_to_dumb() != nullptr ? group->cast_to_dumb()->get_count()
                                          : group->cast_to_std()->get_num_instances();
}

// Family 48 gets 84 groups and the MOLTA families 7 and 47 get five more, 89. Four of those five
// have a default setting, which is why the defaults grow from 36 to 40 and not to 41.
TEST_F(DqsLogicTest, GroupCensusDefaultsAndLogOrderByFamily) {
  const std::vector<std::string> molta_names = {
      "MIO_SHIFT_REGISTER_LENGTH_SELECTION", "MIO_DQS_T7_FINE_TUNE_STATIC_DELAY_SETTING",
      "MIO_DQS_T7_FINE_TUNE_DYNAMIC_CONTROL", "MIO_DQS_T11_FINE_TUNE_STATIC_DELAY_SETTING",
      "MIO_DQS_T11_FINE_TUNE_DYNAMIC_CONTROL"};
  const std::vector<std::string> table_lines = {
      "ARCH_GROUP_430 -1", "ARCH_GROUP_393 -1", "ARCH_GROUP_417 0",  "ARCH_GROUP_417 1",  "ARCH_GROUP_416 0",
      "ARCH_GROUP_416 1",  "ARCH_GROUP_364 0",  "ARCH_GROUP_364 1",  "ARCH_GROUP_364 2",  "ARCH_GROUP_364 3",
      "ARCH_GROUP_364 4",  "ARCH_GROUP_364 5",  "ARCH_GROUP_363 -1", "ARCH_GROUP_431 0",  "ARCH_GROUP_431 1",
      "ARCH_GROUP_431 2",  "ARCH_GROUP_431 3",  "ARCH_GROUP_431 4",  "ARCH_GROUP_431 5",  "ARCH_GROUP_431 6",
      "ARCH_GROUP_433 -1", "ARCH_GROUP_434 -1", "ARCH_GROUP_429 -1", "ARCH_GROUP_498 -1", "ARCH_GROUP_499 -1",
      "ARCH_GROUP_500 -1"};
  for (int family : {48, 7, 47}) {
    SCOPED_TRACE("family " + std::to_string(family));
    const bool molta = family != 48;
    RIG rig(family);
    add_small_pad_list(rig);
    rig.make();
    rig.new_die();
    // The progress lines are checked by position, so what was logged before the build has to be
    // thrown away first. Reports are cleared for the same reason.
    CERR.clear_captured();
    MSG_INTERNAL_ERROR::clear_reports();
    rig.builder->build_dqs_logic_groups(rig.die.get());
    EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());

    EXPECT_EQ(rig.die->get_num_arch_groups(), molta ? 89u : 84u);
    EXPECT_EQ(rig.die->get_default_groups().size(), molta ? 40u : 36u);
    for (unsigned g = 0; g < rig.die->get_num_arch_groups(); ++g) {
      const ASMDB_ARCH_GROUP_BASE* group = rig.die->get_arch_group(g);
      SCOPED_TRACE("type " + std::to_string(group->get_type()));
      // Three DQS pads and the extra block; two leveling banks.
      EXPECT_EQ(instance_count(rig.die->get_arch_group(g)), group->get_block_type() == 54 ? 2u : 4u);
      EXPECT_TRUE(group->get_block_type() == 51 || group->get_block_type() == 54);
    }
    // These five groups must exist on MOLTA dies and be absent on family 48. Later readers rely on
    // that when they decide whether a bit has a group to go to.
    for (int type : {290, 439, 440, 403, 400})
      EXPECT_EQ(fabgen_find_arch_group_base(rig.die.get(), T(type), -1, B(51)) != nullptr, molta) << type;

    const std::vector<std::string>& lines = CERR.get_captured_lines();
    // The log has 26 lines for the groups named by type and index, then 15 named groups, the five
    // MOLTA groups at positions 41 to 45 where present, and 43 more. Without the five, the last
    // run starts at 41 instead of 46.
    ASSERT_EQ(lines.size(), 26u + 15u + (molta ? 5u : 0u) + 43u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 26), table_lines);
    EXPECT_EQ(lines[26], "MIO_LEVELING_DLL_SELECT");
    EXPECT_EQ(lines[40], "MIO_DQS_LOCAL_DQS_BUS_B_SELECT");
    if (molta) {
      EXPECT_EQ(std::vector<std::string>(lines.begin() + 41, lines.begin() + 46), molta_names);
      EXPECT_EQ(lines[46], "MIO_DQS_USE_POST_AMBLE_REGISTER");
    } else {
      EXPECT_EQ(lines[41], "MIO_DQS_USE_POST_AMBLE_REGISTER");
    }
    EXPECT_EQ(lines.back(), "MIO_DQS_CONFIG_ENABLE_TEST_CAPTURE");
  }
}

// Every configuration group in creation order: its progress line, identity, shape, muxes,
// code map, flag and default setting, written out from the group list.
struct GROUP_ROW {
  const char* name;  // null: logged as the type's user string and the index
  int type;
  int index;
  int block;
  char shape;              // 'P' plain, 'M' mapped, 'E' encoded
  // The mux needs enough bits for its largest code. Type 338 uses codes 0 to 4 and so has 3 bits,
  // while type 345 stays at or below 3 and has 2.
  unsigned width;          // mapped and encoded: bits of mux 0
  // The place in the vector is the setting and the value is its code. Two settings may share a
  // code: type 345 has {1, 3, 2, 2, 0, -2, -2}, so settings 2 and 3 both encode as 2, and settings
  // 5 and 6 cannot be chosen.
  std::vector<int> codes;  // mapped: the code of each setting (-2: not available)
  bool flag;               // plain
  // A setting, not a code. Type 418 shows the difference: its default is 4 although the mux has 2
  // bits, because setting 4 has the code 3.
  int default_setting;     // -1: none
  // Such rows are dropped from the expected list on family 48, which moves the rows after them up
  // by five positions.
  bool molta_only;
};

// clang-format off
const GROUP_ROW GROUP_ROWS[] = {
    {nullptr, 430, -1, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 393, -1, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 417,  0, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 417,  1, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 416,  0, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 416,  1, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 364,  0, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 364,  1, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 364,  2, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 364,  3, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 364,  4, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 364,  5, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 363, -1, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 431,  0, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 431,  1, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 431,  2, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 431,  3, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 431,  4, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 431,  5, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 431,  6, 51, 'P', 0, {}, false, -1, false},
    {nullptr, 433, -1, 51, 'P', 0, {}, true,  -1, false},
    {nullptr, 434, -1, 51, 'P', 0, {}, true,  -1, false},
    {nullptr, 429, -1, 51, 'P', 0, {}, true,  -1, false},
    {nullptr, 498, -1, 54, 'P', 0, {}, true,  -1, false},
    {nullptr, 499, -1, 54, 'P', 0, {}, true,  -1, false},
    {nullptr, 500, -1, 54, 'P', 0, {}, true,  -1, false},
    {"MIO_LEVELING_DLL_SELECT",                    497, -1, 54, 'M', 1, {1, 0, -2, -2, -2, -2, -2}, false, -1, false},
    {"MIO_DQS_DELAY_CHAIN_PHASE_SETTING",          338, -1, 51, 'M', 3, {4, 0, 1, 2, 3},             false,  0, false},
    {"MIO_DQS_DELAY_CHAIN_DYNAMIC_CONTROL",        337, -1, 51, 'P', 0, {},                          false,  0, false},
    {"MIO_DQS_DELAY_CHAIN_DELAY_BUFFER_MODE",      341, -1, 51, 'M', 1, {1, 0},                      false,  0, false},
    {"MIO_DQS_DELAY_CHAIN_CTRL_LATCHES_ENABLE",    342, -1, 51, 'P', 0, {},                          true,  -1, false},
    {"MIO_DQS_UPDATE_ENABLE_INPUT",                345, -1, 51, 'M', 2, {1, 3, 2, 2, 0, -2, -2},     false, -1, false},
    {"MIO_DQS_DELAY_CHAIN_DELAY_CTRL_INPUT",       346, -1, 51, 'M', 2, {0, 1, 2, 2, 2, -2, -2},     false, -1, false},
    {"MIO_DQS_DELAY_CHAIN_OFFSET_CTRL_INPUT",      347, -1, 51, 'M', 3, {0, 1, 4, 4, 4, 2, 3},       false, -1, false},
    {"MIO_DQS_T7_STATIC_DELAY_SETTING",            351, -1, 51, 'E', 4, {},                          false, -1, false},
    {"MIO_DQS_DELAY_CHAIN_DFT_SELECT",             353, -1, 51, 'E', 4, {},                          false, -1, false},
    {"MIO_DQS_T7_DYNAMIC_CONTROL",                 354, -1, 51, 'P', 0, {},                          false,  0, false},
    {"MIO_DQS_ENABLE_DQS_LOGIC",                   362, -1, 51, 'P', 0, {},                          true,  -1, false},
    {"MIO_DQS_DELAY_CHAIN_DFT_ENABLE",             409, -1, 51, 'P', 0, {},                          true,  -1, false},
    {"MIO_DQS_LOCAL_DQS_BUS_A_SELECT",             412, -1, 51, 'M', 2, {0, 2, 1, 3, -2},            false, -1, false},
    {"MIO_DQS_LOCAL_DQS_BUS_B_SELECT",             413, -1, 51, 'M', 2, {0, 2, 1, 3, -2},            false, -1, false},
    {"MIO_SHIFT_REGISTER_LENGTH_SELECTION",        290, -1, 51, 'P', 0, {},                          true,  -1, true},
    {"MIO_DQS_T7_FINE_TUNE_STATIC_DELAY_SETTING",  439, -1, 51, 'P', 0, {},                          true,   0, true},
    {"MIO_DQS_T7_FINE_TUNE_DYNAMIC_CONTROL",       440, -1, 51, 'P', 0, {},                          false,  0, true},
    {"MIO_DQS_T11_FINE_TUNE_STATIC_DELAY_SETTING", 403, -1, 51, 'P', 0, {},                          true,   0, true},
    {"MIO_DQS_T11_FINE_TUNE_DYNAMIC_CONTROL",      400, -1, 51, 'P', 0, {},                          false,  0, true},
    {"MIO_DQS_USE_POST_AMBLE_REGISTER",            336, -1, 51, 'P', 0, {},                          true,   0, false},
    {"MIO_DQS_POST_AMBLE_DELAY_CHAIN_LENGTH",      365, -1, 51, 'E', 4, {},                          false,  9, false},
    {"MIO_DQS_POST_AMBLE_USE_PHASECTRLIN",         366, -1, 51, 'P', 0, {},                          false,  0, false},
    {"MIO_DQS_DELAY_DQS_ENABLE_BY_HALF_CYCLE",     372, -1, 51, 'M', 2, {2, 0, 1},                   false,  0, false},
    {"MIO_DQS_LEVEL_DQS_ENABLE",                   389, -1, 51, 'P', 0, {},                          false,  0, false},
    {"MIO_DQS_USE_DDIO_OUT_DQSENA",                390, -1, 51, 'P', 0, {},                          false,  0, false},
    {"MIO_DQS_DDIO_OUT_DQSENA_CLK_INVERT",         392, -1, 51, 'P', 0, {},                          true,  -1, false},
    {"MIO_DQS_T11_DYNAMIC_CONTROL",                399, -1, 51, 'P', 0, {},                          false,  0, false},
    {"MIO_DQS_T11_STATIC_DELAY_SETTING",           401, -1, 51, 'E', 3, {},                          false, -1, false},
    {"MIO_DQS_DQSENA_ADD_PHASE_TRANSFER_REG",      420, -1, 51, 'M', 2, {3, 2, -2, -2, 0},           false,  1, false},
    {"MIO_DQS_PSTAMBLE_CLK_INVERT_PHASE",          425, -1, 51, 'M', 2, {3, 2, -2, -2, 0},           false,  1, false},
    {"MIO_DQS_RESYNC_USE_PHASECTRLIN",             355, -1, 51, 'P', 0, {},                          false,  0, false},
    {"MIO_DQS_DQ_USE_PHASECTRLIN",                 356, -1, 51, 'P', 0, {},                          false,  0, false},
    {"MIO_DQS_DQS_USE_PHASECTRLIN",                357, -1, 51, 'P', 0, {},                          false,  0, false},
    {"MIO_DQS_RESYNC_DELAY_CHAIN_LENGTH",          358, -1, 51, 'E', 4, {},                          false,  9, false},
    {"MIO_DQS_DQ_DELAY_CHAIN_LENGTH",              359, -1, 51, 'E', 4, {},                          false, 11, false},
    {"MIO_DQS_DQS_DELAY_CHAIN_LENGTH",             360, -1, 51, 'E', 4, {},                          false, 11, false},
    {"MIO_DQS_DQ_SELECT",                          361, -1, 51, 'P', 0, {},                          true,  -1, false},
    {"MIO_DQS_USE_ZERO_DEGREE_CLOCKS",             367, -1, 51, 'P', 0, {},                          false,  0, false},
    {"MIO_DQS_HALF_RATE_RESYNC_CLOCK_SELECT",      368, -1, 51, 'P', 0, {},                          false, -1, false},
    {"MIO_DQS_CLOCK_TO_CORE_SELECT",               369, -1, 51, 'P', 0, {},                          false, -1, false},
    {"MIO_DQS_CLOCK_DIVIDER_INPUT_SELECT",         370, -1, 51, 'M', 2, {2, 1, 0},                   false,  0, false},
    {"MIO_DQS_CLOCK_DIVIDER_DQS_BUS_SELECT",       371, -1, 51, 'P', 0, {},                          true,   1, false},
    {"MIO_DQS_CLOCK_DIVIDER_CLK_INVERT",           391, -1, 51, 'P', 0, {},                          true,  -1, false},
    {"MIO_DQS_DIVCLK_PHASE_SELECT",                408, -1, 51, 'M', 2, {3, 2, -2, -2, 0},           false, -1, false},
    {"MIO_DQS_ZERO_PHASE_CLK_SELECT",              418, -1, 51, 'M', 2, {0, -2, 1, 2, 3},            false,  4, false},
    {"MIO_DQS_RSC_CLK_INVERT_PHASE",               424, -1, 51, 'M', 2, {3, 2, -2, -2, 0},           false,  1, false},
    {"MIO_DQS_DQ_CLK_INVERT_PHASE",                426, -1, 51, 'M', 2, {3, 2, -2, -2, 0},           false,  1, false},
    {"MIO_DQS_DQS_CLK_INVERT_PHASE",               427, -1, 51, 'M', 2, {3, 2, -2, -2, 0},           false,  1, false},
    {"MIO_DQS_CLOCK_DIVIDER_USE_MASTERIN",         428, -1, 51, 'P', 0, {},                          true,   1, false},
    {"MIO_DQS_USE_DDIO_OUT_OCTRT",                 394, -1, 51, 'P', 0, {},                          false,  0, false},
    {"MIO_DQS_OCTRT_ADD_OUTPUT_CYCLE_DELAY",       395, -1, 51, 'M', 2, {3, 2, -2, -2, 1},           false,  0, false},
    {"MIO_DQS_USE_OUT_PHASE_ALIGN_OCTRT",          396, -1, 51, 'P', 0, {},                          false,  0, false},
    {"MIO_DQS_USE_DDIO_OE_OCTRT",                  397, -1, 51, 'P', 0, {},                          true,   1, false},
    {"MIO_DQS_OCTRT_OUTPUT_SELECT",                398, -1, 51, 'M', 3, {4, 0, 1, 2, 3},             false,  4, false},
    {"MIO_DQS_T10_OCTRT_DYNAMIC_CONTROL",          404, -1, 51, 'P', 0, {},                          false,  0, false},
    {"MIO_DQS_T10_OCTRT_STATIC_DELAY_SETTING",     405, -1, 51, 'E', 3, {},                          false, -1, false},
    {"MIO_DQS_T9_OCTRT_DYNAMIC_CONTROL",           406, -1, 51, 'P', 0, {},                          false,  0, false},
    {"MIO_DQS_T9_OCTRT_STATIC_DELAY_SETTING",      407, -1, 51, 'E', 4, {},                          false, -1, false},
    {"MIO_DQS_OCTRT_ADD_PHASE_TRANSFER_REG",       419, -1, 51, 'M', 2, {3, 2, -2, -2, 0},           false,  1, false},
    {"MIO_DQS_OCTRT_REG_CLOCK_SELECT",             432, -1, 51, 'P', 0, {},                          true,   1, false},
    {"MIO_DQS_CONFIG_DFT_OUTPUT_SELECT",           410, -1, 51, 'E', 4, {},                          false, -1, false},
    {"MIO_DQS_CONFIG_ENABLE_TEST_CAPTURE",         411, -1, 51, 'P', 0, {},                          false, -1, false},
};
// clang-format on

TEST_F(DqsLogicTest, GroupShapesCodesAndDefaults) {
  for (int family : {48, 7, 47}) {
    SCOPED_TRACE("family " + std::to_string(family));
    const bool molta = family != 48;
    RIG rig(family);
    add_small_pad_list(rig);
    rig.make();
    rig.new_die();
    CERR.clear_captured();
    rig.builder->build_dqs_logic_groups(rig.die.get());
    const std::vector<std::string> lines = CERR.get_captured_lines();

    std::vector<const GROUP_ROW*> rows;
    // The expected rows are chosen first, so that a group's place on the die can be compared
    // directly with its place in this list for either kind of family.
    for (const GROUP_ROW& row : GROUP_ROWS)
      if (molta || !row.molta_only) rows.push_back(&row);
    ASSERT_EQ(rig.die->get_num_arch_groups(), rows.size());
    ASSERT_EQ(lines.size(), rows.size());

    // The default settings by die position of their group, in the order they were added.
    std::map<const ASMDB_ARCH_GROUP_BASE*, unsigned> position_of;
    // A default setting refers to its group by pointer. Turning the pointer into the group's
    // position on the die lets it be compared with the table, where a row is known by its
    // position.
    for (unsigned g = 0; g < rig.die->get_num_arch_groups(); ++g) position_of[rig.die->get_arch_group(g)] = g;
    std::vector<std::pair<unsigned, int>> defaults, expected_defaults;
    for (const ASMDB_DEFAULT_GROUP* d : rig.die->get_default_groups()) {
      const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
      ASSERT_NE(setting, nullptr);
      // The count is asserted before the lookup because operator[] on the map would add a missing
      // group with position 0, and a stray group would then pass for the first one.
      ASSERT_EQ(position_of.count(setting->get_group()), 1u);
      defaults.emplace_back(position_of[setting->get_group()], setting->get_setting());
    }

    for (unsigned p = 0; p < rows.size(); ++p) {
      const GROUP_ROW& row = *rows[p];
      SCOPED_TRACE("position " + std::to_string(p) + " type " + std::to_string(row.type) + " index " +
                   std::to_string(row.index));
      // Rows are walked in creation order, so the expected defaults come out in that order too.
      // The comparison after the loop thus also demands that the builder adds each default in step
      // with its groups.
      if (row.default_setting != -1) expected_defaults.emplace_back(p, row.default_setting);
      EXPECT_EQ(lines[p], row.name != nullptr
                              ? std::string(row.name)
                              : "ARCH_GROUP_" + std::to_string(row.type) + " " + std::to_string(row.index));
      ASMDB_ARCH_GROUP_BASE* group = rig.die->get_arch_group(p);
      EXPECT_EQ(group->get_type(), row.type);
      EXPECT_EQ(group->get_index(), row.index);
      EXPECT_EQ(group->get_block_type(), row.block);
      // Three DQS pads and the extra block; two leveling banks.
      const unsigned count = row.block == 54 ? 2u : 4u;
      if (row.shape == 'P') {
        const ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb();
        ASSERT_NE(dumb, nullptr);
        EXPECT_EQ(dumb->get_count(), count);
        EXPECT_EQ(dumb->get_flag(), row.flag);
        // A plain group has bits but no muxes, so the checks that follow would have nothing to
        // look at.
        continue;
      }
      ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std();
      ASSERT_NE(std_group, nullptr);
      ASSERT_EQ(std_group->get_num_instances(), count);
      ASSERT_EQ(std_group->get_num_mux_slots(), 1u);
      for (unsigned i = 0; i < count; ++i) {
        const ASMDB_MUX* mux = std_group->get_mux(i, 0);
        ASSERT_NE(mux, nullptr);
        EXPECT_EQ(mux->get_size(), row.width);
        if (row.shape == 'M') {
          // The kind is asserted before the static cast on the next check. Each instance's mapped
          // mux must point to the group's one auxiliary mux, so the code table is shared by the
          // instances and not copied for each.
          ASSERT_EQ(mux->get_kind(), ASMDB_MUX_KIND_MAPPED_ENCODED);
          EXPECT_EQ(static_cast<const ASMDB_MAPPED_ENCODED_MUX*>(mux)->get_aux_mux(), std_group->get_aux_mux(0));
        } else {
          EXPECT_EQ(mux->get_kind(), ASMDB_MUX_KIND_ENCODED);
        }
      }
      if (row.shape == 'M')
        EXPECT_EQ(mux_values(std_group->get_aux_mux(0)), row.codes);
      else
        EXPECT_EQ(std_group->get_aux_mux(0), nullptr);
    }
    EXPECT_EQ(defaults, expected_defaults);
  }
}

TEST_F(DqsLogicTest, ADieWithoutDqsPadsStillGetsEveryGroupWithNoInstances) {
  // Bank 1Q needs no leveling block and there are no pads, so every count is 0. The groups are
  // created all the same: 84 configuration groups and 32 interface groups for each of the two row
  // kinds.
  RIG rig;
  rig.banks({"1Q"});
  rig.make();
  rig.build();
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  EXPECT_EQ(rig.die->get_num_arch_groups(), 84u + 64u);
  for (unsigned g = 0; g < rig.die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = rig.die->get_arch_group(g);
    SCOPED_TRACE("type " + std::to_string(group->get_type()) + " block " + std::to_string(group->get_block_type()));
    EXPECT_EQ(instance_count(group), 0u);
  }
  // One group of each block type.
  for (const auto& group :
       std::vector<std::pair<int, int>>{{336, 51}, {497, 54}, {317, 52}, {317, 53}, {335, 55}, {335, 56}})
    EXPECT_NE(fabgen_find_arch_group_base(rig.die.get(), T(group.first), -1, B(group.second)), nullptr) << group.first;
}

// ================================================================ interface groups

// The interface groups of one row kind in creation order: the input LEIM groups of the DQS
// logic blocks (the position is the input's slot) and of the leveling blocks, then the clock
// muxes of each.
enum IF_KIND { DQS_LEIM, LEVELING_LEIM, DQS_CLOCK, LEVELING_CLOCK };
// The block type is not in the row because it follows from the kind and the row kind together: DQS
// logic groups are in 52 or 53, leveling groups in 55 or 56, horizontal first in both pairs.
struct IF_ROW {
  int type;
  int index;
  IF_KIND kind;
};
// clang-format off
const IF_ROW IF_ROWS[] = {
    {317, -1, DQS_LEIM},  // NUPDATE
    {318, -1, DQS_LEIM},  // NDIN
    {319,  0, DQS_LEIM},  // NPOSTAMBLE
    {319,  1, DQS_LEIM},
    {320,  0, DQS_LEIM},  // NOCT
    {320,  1, DQS_LEIM},
    {321,  0, DQS_LEIM},  // NCORE_IN
    {321,  1, DQS_LEIM},
    {321,  2, DQS_LEIM},
    {321,  3, DQS_LEIM},
    {321,  4, DQS_LEIM},
    {321,  5, DQS_LEIM},
    {322, -1, DQS_LEIM},  // NUPDTEN_CORE
    {323,  0, DQS_LEIM},  // NEN
    {323,  1, DQS_LEIM},
    {323,  2, DQS_LEIM},
    {323,  3, DQS_LEIM},
    {323,  4, DQS_LEIM},
    {323,  5, DQS_LEIM},
    {323,  6, DQS_LEIM},
    {324, -1, DQS_LEIM},  // IOEHR_RSC_CLK
    {325, -1, DQS_LEIM},  // OCT_HR_CLK
    {326, -1, DQS_LEIM},  // any other clock
    {327, -1, LEVELING_LEIM},  // RSC_CLK
    {328, -1, LEVELING_LEIM},  // DQ_CLK
    {329, -1, LEVELING_LEIM},  // DQS_CLK
    {330, -1, DQS_CLOCK},
    {331, -1, DQS_CLOCK},
    {332, -1, DQS_CLOCK},
    {333, -1, LEVELING_CLOCK},
    {334, -1, LEVELING_CLOCK},
    {335, -1, LEVELING_CLOCK},
};
// clang-format on

TEST_F(DqsLogicTest, InterfaceGroupsOfEachRowKind) {
  RIG rig;
  add_small_pad_list(rig);
  rig.make();
  rig.new_die();
  CERR.clear_captured();
  // After the die come the number of LAB lines, the first-stage size, the second-stage size and
  // the row kind. The two calls use different sizes, so a mix-up between the row kinds shows in
  // the mux shapes.
  rig.builder->build_dqs_logic_interface_archgroups(rig.die.get(), 40, 5, 3, true);
  rig.builder->build_dqs_logic_interface_archgroups(rig.die.get(), 48, 12, 3, false);
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  constexpr unsigned NUM_ROWS = sizeof IF_ROWS / sizeof IF_ROWS[0];
  ASSERT_EQ(rig.die->get_num_arch_groups(), 2 * NUM_ROWS);
  const std::vector<std::string>& lines = CERR.get_captured_lines();
  ASSERT_EQ(lines.size(), 2 * NUM_ROWS);

  struct KIND {
    bool is_vio;
    // The line count and first-stage size repeat the arguments of the build calls. The clock mux
    // size is no argument: the builder fixes it at 10 for vertical rows and 7 for horizontal ones.
    unsigned lines, first, clock;
    int dqs_block, leveling_block;
    unsigned dqs_count, leveling_count;
  };
  // Vertical rows first.
  const KIND kinds[] = {{true, 40, 5, 10, 53, 56, 1, 1}, {false, 48, 12, 7, 52, 55, 2, 1}};
  for (unsigned k = 0; k < 2; ++k) {
    const KIND& kind = kinds[k];
    SCOPED_TRACE(kind.is_vio ? "vertical" : "horizontal");
    for (unsigned p = 0; p < NUM_ROWS; ++p) {
      const IF_ROW& row = IF_ROWS[p];
      SCOPED_TRACE("position " + std::to_string(p) + " type " + std::to_string(row.type) + " index " +
                   std::to_string(row.index));
      const bool leveling = row.kind == LEVELING_LEIM || row.kind == LEVELING_CLOCK;
      const bool leim = row.kind == DQS_LEIM || row.kind == LEVELING_LEIM;
      // The groups of the second call follow those of the first without a gap. With 32 rows, the
      // first horizontal group is at position 32.
      const unsigned position = k * NUM_ROWS + p;
      // LEIM groups log their index, clock muxes none.
      EXPECT_EQ(lines[position],
                "ARCH_GROUP_" + std::to_string(row.type) + (leim ? " " + std::to_string(row.index) : std::string()));
      ASMDB_ARCH_GROUP_STD* group = rig.die->get_arch_group(position)->cast_to_std();
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(group->get_type(), row.type);
      EXPECT_EQ(group->get_index(), row.index);
      EXPECT_EQ(group->get_block_type(), leveling ? kind.leveling_block : kind.dqs_block);
      EXPECT_EQ(group->get_num_instances(), leveling ? kind.leveling_count : kind.dqs_count);
      // A clock mux group has one slot with a simple mux, one bit for each setting. An input group
      // has two slots, one for each stage, and that slot count is how other code tells the two
      // apart.
      if (!leim) {
        ASSERT_EQ(group->get_num_mux_slots(), 1u);
        for (unsigned i = 0; i < group->get_num_instances(); ++i) {
          ASSERT_NE(group->get_mux(i, 0), nullptr);
          EXPECT_EQ(group->get_mux(i, 0)->get_kind(), ASMDB_MUX_KIND_SIMPLE);
          EXPECT_EQ(group->get_mux(i, 0)->get_size(), kind.clock);
        }
        continue;
      }
      ASSERT_EQ(group->get_num_mux_slots(), 2u);
      // The selection mux of slot 0 starts as the identity: entry i holds LAB line i, for as many
      // lines as the row kind has.
      std::vector<int> selection;
      for (unsigned i = 0; i < kind.lines; ++i) selection.push_back(static_cast<int>(i));
      EXPECT_EQ(mux_values(group->get_selection_mux(0)), selection);
      for (unsigned i = 0; i < group->get_num_instances(); ++i) {
        const auto* first = dynamic_cast<const ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(i, 0));
        const auto* second = dynamic_cast<const ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(i, 1));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(first->get_size(), kind.first);
        // Both stages are mapped over the same LAB lines, though their sizes differ. A line needs
        // a code in each map, one for the first-stage bit and one for the second-stage input it
        // goes through.
        EXPECT_EQ(first->get_num_lines(), kind.lines);
        EXPECT_EQ(second->get_size(), 3u);
        EXPECT_EQ(second->get_num_lines(), kind.lines);
      }
    }
  }
}

// ================================================================ hole filling

// One horizontal DQS pad and its leveling bank, interface groups of 6 LAB lines.
void add_one_block(RIG& rig) {
  // A single horizontal block gives each of the 26 input groups exactly one instance, so one hole
  // report stands for one group. Six LAB lines keep the maps short enough to write out.
  rig.banks({"1A"});
  rig.pad(10, "PAD0A01", 0, {DQS, LEFT});
  rig.make();
  rig.new_die();
  rig.builder->build_dqs_logic_interface_archgroups(rig.die.get(), 6, 2, 3, false);
}

TEST_F(DqsLogicTest, FillInMarksUnreachedLinesAndReportsUnexpectedCounts) {
  RIG rig;
  add_one_block(rig);
  ASMDB_ARCH_GROUP_STD* nen3 = rig.std_group(323, 3, 52);
  // Lines 0 and 4 were named; 2 in the first stage only, 3 in the second stage only.
  for (auto* map : {dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(nen3->get_mux(0, 0))->get_mapping_mux(),
                    dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(nen3->get_mux(0, 1))->get_mapping_mux()}) {
    map->set_bit_value(0, 1);
    map->set_bit_value(4, 2);
  }
  dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(nen3->get_mux(0, 0))->get_mapping_mux()->set_bit_value(2, 4);
  dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(nen3->get_mux(0, 1))->get_mapping_mux()->set_bit_value(3, 1);
  CERR.clear_captured();
  MSG_INTERNAL_ERROR::clear_reports();

  // Every untouched instance has all 6 lines as holes: as expected, no output.
  rig.builder->fill_in_half_populated_leim_archgroup(rig.die.get(), 6, false);
  const std::string found = "Found 3 holes in ARCH_GROUP_323, DQS_IF_H, 3 (expected 6)\n";
  EXPECT_EQ(dqs_reports(),
            (TEXTS{"hole_in_map_mux0 == hole_in_map_mux1", "hole_in_map_mux0 == hole_in_map_mux1", found}));
  EXPECT_EQ(log(), found);
  EXPECT_EQ(mapping(nen3, 0, 0), (std::vector<int>{1, -2, 4, -2, 2, -2}));
  EXPECT_EQ(mapping(nen3, 0, 1), (std::vector<int>{1, -2, -1, -2, 2, -2}));
  EXPECT_EQ(mapping(rig.std_group(327, -1, 55), 0, 0), std::vector<int>(6, -2));
  EXPECT_EQ(mapping(rig.std_group(317, -1, 52), 0, 1), std::vector<int>(6, -2));
  // The clock muxes are not visited.
  EXPECT_EQ(mux_values(rig.std_group(330, -1, 52)->get_mux(0, 0)), std::vector<int>(7, -1));
}

TEST_F(DqsLogicTest, FillInReportsEveryInstanceOffItsCount) {
  // None of the lines has been named, so each map is one row of 6 holes. With 2 expected, each of
  // the 23 DQS logic and 3 leveling input groups reports its single instance. The position in the
  // reports is the position in the group list: the group of type 323 and index 3 is entry 16.
  RIG rig;
  add_one_block(rig);
  MSG_INTERNAL_ERROR::clear_reports();
  rig.builder->fill_in_half_populated_leim_archgroup(rig.die.get(), 2, false);
  const TEXTS reports = dqs_reports();
  ASSERT_EQ(reports.size(), 26u);
  EXPECT_EQ(reports[0], "Found 6 holes in ARCH_GROUP_317, DQS_IF_H, -1 (expected 2)\n");
  EXPECT_EQ(reports[16], "Found 6 holes in ARCH_GROUP_323, DQS_IF_H, 3 (expected 2)\n");
  EXPECT_EQ(reports[25], "Found 6 holes in ARCH_GROUP_329, LEVELING_IF_H, -1 (expected 2)\n");
}

TEST_F(DqsLogicTest, FillInSkipsMissingGroupsAndComparesUnequalMapsOverTheShorter) {
  RIG rig;
  add_one_block(rig);
  MSG_INTERNAL_ERROR::clear_reports();
  // No vertical groups were built.
  rig.builder->fill_in_half_populated_leim_archgroup(rig.die.get(), 6, true);
  // Only the horizontal groups exist, so each of the 26 vertical lookups fails with its own
  // report. The pass goes on to the next group instead of stopping at the first one missing.
  EXPECT_EQ(dqs_reports(), TEXTS(26, "arch_group != NULL"));

  MSG_INTERNAL_ERROR::clear_reports();
  OBJECT_PTR<ASMDB_ARCH_GROUP_STD> group(MEM_NEW("TEST", TEST_PATH, ASMDB_ARCH_GROUP_STD, T(317), 1u, 2u, -1, B(52)));
  // The two stages are given 4 and 6 LAB lines on purpose. Walking both maps up to the longer
  // length would read past the end of the first.
  ASMDB_HETEROGENEOUS_ENCODED_MUX first(2, 4), second(3, 6);
  group->add_mux(&first, 0);
  group->add_mux(&second, 1);
  rig.builder->post_process_leim_archgroup(group.get(), 4, 1);
  EXPECT_EQ(dqs_reports(), TEXTS{"map_mux0_size == map_mux1_size"});
  EXPECT_EQ(mapping(group.get(), 0, 0), std::vector<int>(4, -2));
  EXPECT_EQ(mapping(group.get(), 0, 1), (std::vector<int>{-2, -2, -2, -2, -1, -1}));
}

// ================================================================ "$CFF" DQS logic lines

TEST_F(DqsLogicTest, DqsLogicBitsSetTheirGroupsByBitIndexAlone) {
  struct CASE {
    int bit;
    const char* func;
    ENTRY entry;  // (type, index, instance 0, slot 0, mux bit)
  };
  // A mux bit does not always follow the order of the bit numbers. Bit 86 goes to mux bit 1 and
  // bit 87 to mux bit 0 of type 408, and bits 130 and 131 carry on the mux of type 410 that bits
  // 89 and 90 begin.
  const CASE cases[] = {
      {0, "RPSTAMBLE", ENTRY(336, -1, 0, 0, 0)},
      {3, "RMUXSEL1", ENTRY(338, -1, 0, 0, 1)},
      {4, "RDQSBYP", ENTRY(338, -1, 0, 0, 2)},
      {5, "RLOWNHIGH", ENTRY(341, -1, 0, 0, 0)},
      {7, "RUPDTENSEL1", ENTRY(345, -1, 0, 0, 0)},  // the name's digit is not read
      {13, "RPHOFFSET_SEL2", ENTRY(347, -1, 0, 0, 2)},
      {17, "RDQSDEL3", ENTRY(351, -1, 0, 0, 3)},
      {40, "RPINVT_EN", ENTRY(363, -1, 0, 0, 0)},
      {41, "RPINVT0", ENTRY(364, 0, 0, 0, 0)},
      {46, "RPINVT5", ENTRY(364, 5, 0, 0, 0)},
      {50, "RPSTCLK_SEL3", ENTRY(365, -1, 0, 0, 3)},
      {57, "NA", ENTRY(371, -1, 0, 0, 0)},
      {59, "RTORHT1", ENTRY(372, -1, 0, 0, 1)},
      {64, "RDINVSEL", ENTRY(393, -1, 0, 0, 0)},
      {66, "ROCT_1TALIGN_CRAM", ENTRY(395, -1, 0, 0, 0)},
      {67, "ROCT_1TALIGN_SEL", ENTRY(395, -1, 0, 0, 1)},
      {71, "ROCT_BYPASS_SEL1", ENTRY(398, -1, 0, 0, 1)},
      {72, "ROCT_BYPASS_VAL", ENTRY(398, -1, 0, 0, 2)},
      {76, "RT11_DELAY2", ENTRY(401, -1, 0, 0, 2)},
      {82, "RT9_DELAY0", ENTRY(407, -1, 0, 0, 0)},
      {85, "RT9_DELAY3", ENTRY(407, -1, 0, 0, 3)},
      {86, "RDIVCLK_PHASE_SEL", ENTRY(408, -1, 0, 0, 1)},
      {87, "RDIVCLK_PHASE_VAL", ENTRY(408, -1, 0, 0, 0)},
      {89, "RDFTSC_SEL0", ENTRY(410, -1, 0, 0, 0)},
      {90, "RDFTSC_SEL1", ENTRY(410, -1, 0, 0, 1)},
      {130, "RDFTSC_SEL2", ENTRY(410, -1, 0, 0, 2)},
      {131, "RDFTSC_SEL3", ENTRY(410, -1, 0, 0, 3)},
      {93, "NA", ENTRY(412, -1, 0, 0, 1)},
      {95, "NA", ENTRY(413, -1, 0, 0, 1)},
      {96, "ROCT0_INV_SEL", ENTRY(416, 0, 0, 0, 0)},
      {97, "ROCT1_INV_SEL", ENTRY(416, 1, 0, 0, 0)},
      {98, "RPSTAMBLE0_INV_SEL", ENTRY(417, 0, 0, 0, 0)},
      {99, "RPSTAMBLE1_INV_SEL", ENTRY(417, 1, 0, 0, 0)},
      {101, "RDQS_SEL1", ENTRY(418, -1, 0, 0, 1)},
      {103, "ROCTDLY_SEL", ENTRY(419, -1, 0, 0, 1)},
      {105, "RPSTDLY_SEL", ENTRY(420, -1, 0, 0, 1)},
      {107, "RPINV_RSCCLK", ENTRY(424, -1, 0, 0, 0)},
      {111, "RRSCCLK_INV_SEL", ENTRY(424, -1, 0, 0, 1)},
      {114, "RDQSCLK_INV_SEL", ENTRY(427, -1, 0, 0, 1)},
      {116, "RCLKINVSEL", ENTRY(429, -1, 0, 0, 0)},
      {117, "RUPDATEINVSEL", ENTRY(430, -1, 0, 0, 0)},
      {118, "RENINVSEL0", ENTRY(431, 0, 0, 0, 0)},
      {124, "RENINVSEL6", ENTRY(431, 6, 0, 0, 0)},
      {127, "RDQS_IO_CLKSEL", ENTRY(432, -1, 0, 0, 0)},
      {128, "RPINV_IOEHR", ENTRY(433, -1, 0, 0, 0)},
      {129, "RPINV_OCTHR", ENTRY(434, -1, 0, 0, 0)},
  };
  // One rig serves the whole table. That works because read_dqs_lines compares the groups before
  // and after each line and hands back only what is new or changed.
  RIG rig;
  add_cff_pads(rig);
  int address = 1000;
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string("bit ") + std::to_string(c.bit) + " " + c.func);
    // Each case has its own address, from 1001 on. Even a line that hit an entry written by an
    // earlier case would change its value and so appear among the added ones.
    ++address;
    const auto added = read_dqs_lines(rig, dqs_line(c.bit, c.func, "PAD01", address));
    EXPECT_EQ(added, (std::map<ENTRY, int>{{c.entry, address}}));
    EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  }
}

TEST_F(DqsLogicTest, DqsLogicNameTestsReportAndTheBitIsSetAllTheSame) {
  struct CASE {
    int bit;
    const char* func;
    TEXTS reports;
    std::map<ENTRY, int> added;
  };
  // Some bits demand the exact name and others only that a given text occurs in it. A failed test
  // is reported and the bit is written anyway, because the bit number alone chooses the group.
  // From 144 on the number itself is unknown, and the report then carries the function name.
  const CASE cases[] = {
      {0, "RDQSSEL", {"gen_strcmp(func_name.c_str(), \"RPSTAMBLE\") == 0"}, {{ENTRY(336, -1, 0, 0, 0), 700}}},
      {2, "X", {"strstr(func_name.c_str(), \"RMUXSEL\")"}, {{ENTRY(338, -1, 0, 0, 0), 700}}},
      {57, "NB", {"gen_strcmp(func_name.c_str(), \"NA\") == 0"}, {{ENTRY(371, -1, 0, 0, 0), 700}}},
      // Bits of no group: tested, never set.
      {106, "RADDI", {}, {}},
      {106, "X", {"gen_strcmp(func_name.c_str(), \"RADDI\") == 0"}, {}},
      {125, "ROCT_BYPASS_SEL0", {}, {}},
      {126, "X", {"strstr(func_name.c_str(), \"ROCT_BYPASS_SEL\")"}, {}},
      {137, "NA", {}, {}},
      {143, "X", {"strstr(func_name.c_str(), \"NA\")"}, {}},
      {144, "RFOO", {"Unknown Bromix DQS Logic CFF bit: RFOO"}, {}},
      {99999, "R", {"Unknown Bromix DQS Logic CFF bit: R"}, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string("bit ") + std::to_string(c.bit) + " " + c.func);
    // A new rig for each case keeps bits written by one case from hiding a write by the next,
    // since these cases share the address 700.
    RIG rig;
    add_cff_pads(rig);
    EXPECT_EQ(read_dqs_lines(rig, dqs_line(c.bit, c.func)), c.added);
    EXPECT_EQ(dqs_reports(), c.reports);
  }
}

TEST_F(DqsLogicTest, MoltaOnlyBitsActOnMoltaDiesAlone) {
  for (int family : {48, 7, 47}) {
    SCOPED_TRACE("family " + std::to_string(family));
    const bool molta = family != 48;
    RIG rig(family);
    add_cff_pads(rig);
    std::string lines;
    // Bits 132 to 135 are given a name that means nothing, because their names are not tested.
    // Their addresses are 800 plus the bit, 932 to 935, so each value in the expected map tells
    // which line wrote it.
    for (int bit = 132; bit <= 135; ++bit) lines += dqs_line(bit, "ANYTHING", "PAD01", 800 + bit);
    lines += dqs_line(136, "XX", "PAD01", 936);
    std::map<ENTRY, int> expected;
    if (molta)
      expected = {{ENTRY(439, -1, 0, 0, 0), 932},
                  {ENTRY(440, -1, 0, 0, 0), 933},
                  {ENTRY(403, -1, 0, 0, 0), 934},
                  {ENTRY(400, -1, 0, 0, 0), 935},
                  {ENTRY(290, -1, 0, 0, 0), 936}};
    EXPECT_EQ(read_dqs_lines(rig, lines), expected);
    // Bit 136 does test its name, which has to contain NA, and XX does not. On family 48 these
    // bits are passed over before that test, so nothing is reported there.
    EXPECT_EQ(dqs_reports(), molta ? TEXTS{"strstr(func_name.c_str(), \"NA\")"} : TEXTS{});
  }
}

TEST_F(DqsLogicTest, DqsLogicPadTokenForms) {
  struct CASE {
    const char* name;
    std::string line;
    int instance;  // -1: none
    TEXTS reports;
  };
  const std::string NOT_FOUND = "gid_iter != this->m_dqs_padname_gid_map.end()";
  // The token is turned into a pad name by putting A0 before its last character: PAD01 becomes
  // PAD0A01, K becomes A0K and BAD1 becomes BADA01. The full name PAD0A01 would become PAD0A0A01,
  // which no pad has. For the token VSS the name is the bank followed by the number, so 2B and 1
  // give 2B1, DQS index 4.
  const CASE cases[] = {
      {"\"A0\" before the last character", dqs_line(0, "RPSTAMBLE", "PAD01"), 0, {}},
      {"a vertical line is read alike", dqs_line(0, "RPSTAMBLE", "PAD02", 700, "X", 0, "IRV_DCD_DQS"), 1, {}},
      {"a one-character token", dqs_line(0, "RPSTAMBLE", "K"), 2, {}},
      {"bank and number of an extra block", dqs_line(0, "RPSTAMBLE", "VSS", 700, "2B", 1), 4, {}},
      {"an extra block that is not there", dqs_line(0, "RPSTAMBLE", "VSS", 700, "2B", 2), -1, {NOT_FOUND}},
      {"the whole pad name", dqs_line(0, "RPSTAMBLE", "PAD0A01"), -1, {NOT_FOUND}},
      {"an unknown pad", dqs_line(0, "RPSTAMBLE", "ZZ9"), -1, {NOT_FOUND}},
      // A line cut short: the file's report is its only one.
      {"no pad token", cram("IRH_DCD_DQS", 700, "DQSBIT0 RPSTAMBLE 0"), -1, {}},
      {"a bad name test still needs its pad",
       dqs_line(0, "X", "ZZ9"),
       -1,
       {NOT_FOUND, "gen_strcmp(func_name.c_str(), \"RPSTAMBLE\") == 0"}},
      {"the illegal gid names its own block", dqs_line(0, "RPSTAMBLE", "BAD1"), 3, {"gid != DEV_ILLEGAL_GLOBAL_ID"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    RIG rig;
    add_cff_pads(rig);
    std::map<ENTRY, int> expected;
    // Each of these lines is meant for type 336, so only the instance varies with the pad token.
    // Where no instance is expected the map stays empty, and the reader must have written nothing.
    if (c.instance >= 0) expected[ENTRY(336, -1, static_cast<unsigned>(c.instance), 0, 0)] = 700;
    EXPECT_EQ(read_dqs_lines(rig, c.line), expected);
    EXPECT_EQ(dqs_reports(), c.reports);
  }
  {
    SCOPED_TRACE("a gid without DQS index");
    RIG rig;
    add_cff_pads(rig);
    // GHOST1 turns into GHOSTA01, which is now a known name with gid 99. No DQS index belongs to
    // that gid, so the name lookup succeeds and the second lookup, from gid to index, is the one
    // that fails.
    rig.builder->m_dqs_padname_gid_map["GHOSTA01"] = 99;
    EXPECT_TRUE(read_dqs_lines(rig, dqs_line(0, "RPSTAMBLE", "GHOST1")).empty());
    EXPECT_EQ(dqs_reports(), TEXTS{"iter != this->m_gid_to_dqs_map.end()"});
  }
}

TEST_F(DqsLogicTest, DqsLogicReaderTakesItsRunAndNoMore) {
  RIG rig;
  add_cff_pads(rig);
  bool more = false;
  {
    SCOPED_TRACE("another line first");
    // A line with another prefix is not this reader's. It must return true and leave the parser on
    // that line, or the reader that comes next would lose it.
    LINE l = cff_text(rig, cram("IOH_CFFCFG", 5, "A B") + dqs_line(0, "RPSTAMBLE"));
    EXPECT_TRUE(rig.builder->read_rba_cff_dqs_logic(*l.file, l.parser.get(), rig.die.get()));
    EXPECT_EQ(l.parser->get_cff_name(), "IOH_CFFCFG");
    EXPECT_TRUE(written(*rig.die, 51).empty());
  }
  {
    SCOPED_TRACE("the section ends with the run");
    const auto added = read_dqs_lines(
        rig, dqs_line(0, "RPSTAMBLE", "PAD01", 701) + dqs_line(1, "RDQSSEL", "PAD02", 702, "X", 0, "IRV_DCD_DQS"),
        &more);
    // False means that no line is left in the section. The parser then stands on nothing that
    // another reader could take, so callers must test the result before they call the next reader.
    EXPECT_FALSE(more);
    EXPECT_EQ(added, (std::map<ENTRY, int>{{ENTRY(336, -1, 0, 0, 0), 701}, {ENTRY(337, -1, 1, 0, 0), 702}}));
  }
  {
    SCOPED_TRACE("another line after the run");
    LINE l = cff_text(rig, dqs_line(0, "RPSTAMBLE", "K", 703) + cram("IOH_CFFCFG", 5, "A B"));
    // The run ends at the first line with another prefix, and that line is left for the next
    // reader. The DQS line before it has already been written, for pad A0K with index 2.
    EXPECT_TRUE(rig.builder->read_rba_cff_dqs_logic(*l.file, l.parser.get(), rig.die.get()));
    EXPECT_EQ(l.parser->get_cff_name(), "IOH_CFFCFG");
    EXPECT_EQ(rig.dumb_group(336, -1, 51)->get_bit_value(2), 703);
  }
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
}

// ================================================================ "$CFF" leveling lines

// Three leveling banks (horizontal); bank "2B" (index 1) was read at (5, 7), which the
// address map gives for software (3, 4).
void add_leveling_rig(RIG& rig, const std::vector<std::string>& banks = {"1A", "2B", "3C"},
                      const char* func = "RWLVLR_DQ_CLK2B") {
  rig.banks(banks);
  rig.pad(10, "P0", 0, {DQS, LEFT});
  rig.pad(11, "P1", 1, {DQS, LEFT});
  rig.pad(12, "P2", 2, {DQS, LEFT});
  rig.make();
  rig.build();
  // A "$CFF" leveling line gives no bank name, so the bank must have been recorded by a "$CRAM"
  // line before it. This call does that: bank index 1 is stored under row 7 and column 5, the
  // line's Y and X.
  LINE l = line_at(rig, 5, 7, 1, "IH_CLKMUX");
  rig.builder->get_io_bank_index_from_func_name(l.parser.get(), func, false);
  // The "$CFF" lines use software positions and the record uses device positions. This entry joins
  // the two: software (3, 4) leads to device (5, 7), where the bank is found.
  rig.put(3, 4, 5, 7);
  rig.put(6, 6, 1, 1);  // no leveling line read there
  rig.put(7, 7, 6, 7);  // a row with lines, but not this column
}

TEST_F(DqsLogicTest, LevelingBitsReachTheBankRecordedAtTheBlocksPlace) {
  struct CASE {
    const char* bit_name;
    int x, y;
    std::map<ENTRY, int> added;
    TEXTS reports;
  };
  // Bits 0 to 3 go to types 497 to 500 at the instance of the bank, here 1. Bit 4 is known but has
  // no group, so it is silent, while bit 5 is reported. The last three cases stop at successive
  // steps: no address map entry, no recorded row, and a recorded row without the column.
  const CASE cases[] = {
      {"LEVBIT0", 3, 4, {{ENTRY(497, -1, 1, 0, 0), 900}}, {}},
      {"LEVBIT1", 3, 4, {{ENTRY(498, -1, 1, 0, 0), 900}}, {}},
      {"LEVBIT2", 3, 4, {{ENTRY(499, -1, 1, 0, 0), 900}}, {}},
      {"LEVBIT3", 3, 4, {{ENTRY(500, -1, 1, 0, 0), 900}}, {}},
      {"LEVBIT4", 3, 4, {}, {}},
      {"LEVBIT5", 3, 4, {}, {"unknown Bromix DDR Leveling CFF bit"}},
      {"LEVBIT1", 9, 9, {}, {"this->m_address_map->get(col, row, &map_str, &x, &y)"}},
      {"LEVBIT1", 6, 6, {}, {"row_iter != this->m_leveling_io_bank_map.end()"}},
      {"LEVBIT1", 7, 7, {}, {"col_iter != col_map->end()"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.bit_name) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
    RIG rig;
    add_leveling_rig(rig);
    LINE l = cff_text(rig, cram("DDR_CFF_LEV", c.x, c.y, 900, c.bit_name));
    EXPECT_FALSE(rig.builder->read_rba_cff_leveling(*l.file, l.parser.get(), rig.die.get()));
    EXPECT_EQ(written(*rig.die, 54), c.added);
    EXPECT_EQ(dqs_reports(), c.reports);
  }
  {
    SCOPED_TRACE("a bank at or beyond the number of leveling blocks");
    RIG rig;
    // Two of the three names count as leveling blocks, but 3C has bank index 2. The index is
    // tested against the number of blocks, 2, so it is out of range; the line is reported and
    // skipped, and the run goes on to the line after it.
    add_leveling_rig(rig, {"1A", "2Q", "3C"}, "RWLVLR_DQ_CLK3C");
    LINE l = cff_text(rig, cram("DDR_CFF_LEV", 3, 4, 900, "LEVBIT1") + cram("IOH_CFFCFG", 5, "A B"));
    EXPECT_TRUE(rig.builder->read_rba_cff_leveling(*l.file, l.parser.get(), rig.die.get()));
    EXPECT_EQ(l.parser->get_cff_name(), "IOH_CFFCFG");
    EXPECT_TRUE(written(*rig.die, 54).empty());
    EXPECT_EQ(dqs_reports(), TEXTS{"leveling_index < NUM_IO_BANKS"});
  }
  {
    SCOPED_TRACE("another line first");
    RIG rig;
    add_leveling_rig(rig);
    LINE l = cff_text(rig, cram("DDR_CFF_DLL", 3, 4, 900, "LEVBIT1"));
    EXPECT_TRUE(rig.builder->read_rba_cff_leveling(*l.file, l.parser.get(), rig.die.get()));
    EXPECT_EQ(l.parser->get_cff_name(), "DDR_CFF_DLL");
    EXPECT_TRUE(written(*rig.die, 54).empty());
  }
}

// A leveling line that ends after its address names no bit (an empty name would read as bit 0,
// "LEVBIT0"): it writes nothing and the file's report is its only one; the run goes on.
TEST_F(DqsLogicTest, ALevelingLineCutShortWritesNothing) {
  RIG rig;
  add_leveling_rig(rig);
  // The second line carries another address and another bit, so its write shows that the reader
  // went on after the short line and that the short line's address 900 went nowhere.
  LINE l = cff_text(rig, cram("DDR_CFF_LEV", 3, 4, 900, "") + cram("DDR_CFF_LEV", 3, 4, 901, "LEVBIT2"));
  EXPECT_FALSE(rig.builder->read_rba_cff_leveling(*l.file, l.parser.get(), rig.die.get()));
  EXPECT_EQ(written(*rig.die, 54), (std::map<ENTRY, int>{{ENTRY(499, -1, 1, 0, 0), 901}}));
  EXPECT_EQ(report_texts(), TEXTS{"RBA line 2: expected more tokens"});
}

// A "$CFF" leveling line reaches the bank a "$CRAM" leveling line recorded at the block's
// place: two "$CRAM" lines that differ only in X (or Y) record banks 2B and 3C apart, and two
// "$CFF" lines of one run that differ only in that coordinate reach those banks' blocks.
TEST_F(DqsLogicTest, LevelingLinesThatDifferOnlyInXOrYReachTheBankOfTheirOwnPlace) {
  struct CASE {
    const char* name;
    int dx, dy;
  };
  for (const CASE& c : {CASE{"X", 1, 0}, CASE{"Y", 0, 1}}) {
    SCOPED_TRACE(c.name);
    RIG rig;
    add_leveling_rig(rig);  // bank 2B (index 1) at (5, 7), software (3, 4)
    {
      LINE l = line_at(rig, 5 + c.dx, 7 + c.dy, 1, "IH_CLKMUX");
      // The second bank is recorded one step away in X or in Y. If the record ignored either
      // coordinate, this call would find bank 2B already at the place and report a clash.
      EXPECT_EQ(rig.builder->get_io_bank_index_from_func_name(l.parser.get(), "RWLVLR_DQ_CLK3C", false), 2u);
    }
    // The software position moves by the same step as the device position, so the second "$CFF"
    // line arrives exactly where bank 3C was recorded.
    rig.put(3 + c.dx, 4 + c.dy, 5 + c.dx, 7 + c.dy);
    LINE l = cff_text(
        rig, cram("DDR_CFF_LEV", 3, 4, 900, "LEVBIT1") + cram("DDR_CFF_LEV", 3 + c.dx, 4 + c.dy, 900, "LEVBIT1"));
    EXPECT_FALSE(rig.builder->read_rba_cff_leveling(*l.file, l.parser.get(), rig.die.get()));
    // Both lines have the same bit and the same address, so only the instance can tell them apart.
    // Instances 1 and 2 must each have the value once.
    EXPECT_EQ(written(*rig.die, 54),
              (std::map<ENTRY, int>{{ENTRY(498, -1, 1, 0, 0), 900}, {ENTRY(498, -1, 2, 0, 0), 900}}));
    EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  }
}

// ================================================================ leveling bank lookup

TEST_F(DqsLogicTest, LevelingBankIndexRecordsPlaceAndNumbersBanksInOrderOfFirstSight) {
  RIG rig;
  rig.banks({"B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7"});
  FABGEN3_BROMIX_DQS_LOGIC_BUILDER& b = rig.make();
  // Each call gets its own line at the wanted place, since the bank is recorded at the parser's
  // position and not at one passed in.
  const auto call = [&](int x, int y, const std::string& name, bool is_vio) {
    LINE l = line_at(rig, x, y, 1);
    return b.get_io_bank_index_from_func_name(l.parser.get(), name, is_vio);
  };
  using M = std::map<uint32_t, uint32_t>;
  // The bank name is what follows the last CLK, and the result is its index in the bank names. A
  // bank met for the first time in a row kind gets that row kind's next number: B5 gets 0, B2 gets
  // 1 and, later, B7 gets 2.
  EXPECT_EQ(call(3, 4, "X_RWLVLR_RSC_CLKB5", false), 5u);
  EXPECT_EQ(call(6, 4, "X_RWLVLR_DQ_CLKB2", false), 2u);
  EXPECT_EQ(call(6, 4, "X_RWLVLR_DQ_CLKB2", false), 2u);  // again: nothing changes
  EXPECT_EQ(call(3, 9, "X_RWLVLR_DQS_CLKB5", false), 5u);
  EXPECT_EQ(call(3, 10, "RWLVLR_CLK_DQS_CLKB7", false), 7u);  // cut after the last "CLK"
  // The vertical map counts for itself, so B5 starts again at 0 there. The recorded places,
  // however, are shared by the two row kinds.
  EXPECT_EQ(call(8, 1, "RWLVLR_RSC_CLKB5", true), 5u);
  EXPECT_TRUE(dqs_reports().empty());
  EXPECT_EQ(M(b.m_leveling_hio_interface_map.begin(), b.m_leveling_hio_interface_map.end()),
            (M{{5, 0}, {2, 1}, {7, 2}}));
  EXPECT_EQ(M(b.m_leveling_vio_interface_map.begin(), b.m_leveling_vio_interface_map.end()), (M{{5, 0}}));
  std::map<uint32_t, M> places;
  // The outer key is the row and the inner key the column. Row 4 holds two places, column 3 with
  // bank 5 and column 6 with bank 2. The inner maps are reached through pointers, hence the copy
  // into plain maps for the comparison.
  for (const auto& row : b.m_leveling_io_bank_map) places[row.first] = M(row.second->begin(), row.second->end());
  EXPECT_EQ(places, (std::map<uint32_t, M>{{1, {{8, 5}}}, {4, {{3, 5}, {6, 2}}}, {9, {{3, 5}}}, {10, {{3, 7}}}}));

  struct CASE {
    const char* name;
    std::string func;
    unsigned result;
    TEXTS reports;
  };
  // The name must match as a whole: neither B nor B1X finds a bank, and a name without CLK has no
  // bank part. A missing RWLVLR is only reported, and the search still gives 5. These cases are
  // all read at (3, 4), where bank 5 is recorded, so asking for B3 there is a clash.
  const CASE cases[] = {
      {"a prefix of a bank name", "RWLVLR_RSC_CLKB", NO_INDEX, {"found"}},
      {"a bank name with more after it", "RWLVLR_RSC_CLKB1X", NO_INDEX, {"found"}},
      {"no CLK", "RWLVLR_RSC", NO_INDEX, {"found"}},
      {"no RWLVLR", "LVL_RSC_CLKB5", 5, {"strstr(func_name.c_str(), \"RWLVLR\") != NULL"}},
      {"another bank at a recorded place", "RWLVLR_RSC_CLKB3", 3, {"col_iter->second == io_bank_index"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(call(3, 4, c.func, false), c.result);
    EXPECT_EQ(dqs_reports(), c.reports);
  }
  // The place keeps its first bank; the other bank was numbered all the same.
  EXPECT_EQ(b.m_leveling_io_bank_map.at(4)->at(3), 5u);
  EXPECT_EQ(M(b.m_leveling_hio_interface_map.begin(), b.m_leveling_hio_interface_map.end()),
            (M{{5, 0}, {2, 1}, {7, 2}, {3, 3}}));

  RIG same;
  // Two banks share a name, and the search takes the first one that matches.
  same.banks({"A", "A"});
  FABGEN3_BROMIX_DQS_LOGIC_BUILDER& s = same.make();
  LINE l = line_at(same, 0, 0, 1);
  EXPECT_EQ(s.get_io_bank_index_from_func_name(l.parser.get(), "RWLVLR_RSC_CLKA", true), 0u);
}

// ================================================================ DQS logic block lookup

// Three horizontal DQS pads around the place (5, 5) of the name DQS1R6C14: at the place
// (gid 10, row index 0), one column further (4, 5) (gid 11, 1) and one row further (5, 4)
// (gid 12, 2). The pad at the place is in bank `bank`.
void add_lookup_rig(RIG& rig, int bank, const std::vector<std::string>& banks) {
  rig.banks(banks);
  rig.pad(10, "P10", bank, {DQS, LEFT});
  rig.pad(11, "P11", 0, {DQS, LEFT});
  rig.pad(12, "P12", 0, {DQS, LEFT});
  // Each of the three pads can be reached only at its own place, so the returned row index 0, 1 or
  // 2 tells whether the lookup stayed, moved by a column or moved by a row.
  rig.place(10, 5, 5);
  rig.place(11, 4, 5);
  rig.place(12, 5, 4);
  rig.make();
}

TEST_F(DqsLogicTest, DqsLogicIndexFollowsTheBankDigitToTheDqsPad) {
  // The first character of the bank name decides where the DQS pad is. With 1, 4, 6 or 7 it is at
  // the named place; with 3 or 8 it is one column further, at (4, 5); with 2 or 5 it is one row
  // further, at (5, 4). The last four names begin with none of these digits or are empty.
  const std::vector<std::string> banks = {"1A", "4A", "6A", "7A", "3A", "8A", "2A", "5A", "0A", "9A", "", "X1"};
  const unsigned expected[] = {0, 0, 0, 0, 1, 1, 2, 2, 0, 0, 0, 0};
  for (unsigned k = 0; k < banks.size(); ++k) {
    SCOPED_TRACE("bank name \"" + banks[k] + "\"");
    RIG rig;
    add_lookup_rig(rig, static_cast<int>(k), banks);
    // Entries 8 to 11 are the names without a usable digit. They raise a report, and the lookup
    // then stays at the named place, which is why index 0 is still expected for them.
    const bool bad = k >= 8;
    for (const char* head : {"DQS1R", "DQS2R"}) {
      LINE l = line_at(rig, 0, 0, 1);
      EXPECT_EQ(rig.builder->get_dqs_logic_interface_index(l.parser.get(), rig.name_at(5, 5, "_NEN2", head), false),
                expected[k]);
      EXPECT_EQ(dqs_reports(), bad ? TEXTS{"bad DQS case found"} : TEXTS{});
    }
  }
}

TEST_F(DqsLogicTest, DqsLogicIndexMirrorsTheNameAgainstTheExtents) {
  // Large and unequal extents make a swap of row and column visible. Row 10 becomes 50 - 10 - 1 =
  // 39 and column 20 becomes 100 - 20 - 1 = 79, which is the software position that is looked up.
  RIG rig(48, 100, 50);
  rig.banks({"1A"});
  rig.pad(10, "P10", 0, {DQS, BOTTOM});
  // The pad sits at (33, 0), far from the mirrored position, so it can be found only through the
  // address map. Using the mirrored numbers directly as a device position would find no pad.
  EXPECT_TRUE(rig.dev.die_info.add_instance(IO_PAD_ELEMENT, {10, 33, 0, 0, {}, {}}));
  EXPECT_TRUE(rig.dev.die_info.add_instance(IO_ELEMENT, {99, 33, 0, 0, {{0, 432}}, {}}));
  rig.put(79, 39, 33, 0);  // the only block: row 10 and column 20 mirrored
  rig.make();
  LINE l = line_at(rig, 0, 0, 1);
  EXPECT_EQ(rig.builder->get_dqs_logic_interface_index(l.parser.get(), "DQS1R10C20_ANYTHING", true), 0u);
  EXPECT_TRUE(dqs_reports().empty());
}

TEST_F(DqsLogicTest, DqsLogicIndexFaults) {
  const std::string HEAD =
      "(strstr(func_name.c_str(), \"DQS1R\") != NULL) || (strstr(func_name.c_str(), \"DQS2R\") != NULL)";
  struct CASE {
    const char* name;
    std::function<void(RIG&)> change;  // after the builder is made
    std::string func;                  // "" : DQS1R6C14_NEN2
    bool is_vio;
    unsigned result;
    TEXTS reports;
  };
  // Row 9 and column 17 mirror to (2, 2) on the 20 by 12 device, the position two of the cases put
  // into the map. A wrong head or separator is reported and parsing goes on: DQS1R6X14 still
  // reaches the pad because the X is stepped over like a C. A name that ends early fails later, at
  // the address map.
  const CASE cases[] = {
      {"a place the address map lacks", nullptr, "DQS1R2C2_NEN2", false, NO_INDEX, {GET_CHECK}},
      {"a horizontal pad asked for on a vertical row", nullptr, "", true, NO_INDEX, {"gid_iter != gid_map->end()"}},
      {"an IO pad element that is no pad",
       [](RIG& r) {
         r.put(2, 2, 2, 2);
         r.dev.die_info.add_instance(IO_PAD_ELEMENT, {1011, 2, 2, 0, {}, {}});
       },
       "DQS1R9C17_NEN2",
       false,
       NO_INDEX,
       {"dev_pad != NULL"}},
      {"no pad at the place",
       [](RIG& r) { r.put(2, 2, 2, 2); },
       "DQS1R9C17_NEN2",
       false,
       NO_INDEX,
       {"gid != DEV_ILLEGAL_GLOBAL_ID", "dev_pad != NULL"}},
      {"not a DQS logic name at all", nullptr, "XYZ", false, NO_INDEX, {HEAD, "(*str_iter) == 'C'", GET_CHECK}},
      {"a name that ends after its head", nullptr, "DQS1R", false, NO_INDEX, {"(*str_iter) == 'C'", GET_CHECK}},
      {"a row number that runs to the end", nullptr, "DQS1R6", false, NO_INDEX, {"(*str_iter) == 'C'", GET_CHECK}},
      {"another separator is stepped over", nullptr, "DQS1R6X14_NEN2", false, 0, {"(*str_iter) == 'C'"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    RIG rig;
    add_lookup_rig(rig, 0, {"1A"});
    if (c.change) c.change(rig);
    LINE l = line_at(rig, 0, 0, 1);
    // An empty name in the table stands for the good name of the place (5, 5), so those cases test
    // the device or the row kind rather than the text.
    const std::string func = c.func.empty() ? rig.name_at(5, 5, "_NEN2") : c.func;
    EXPECT_EQ(rig.builder->get_dqs_logic_interface_index(l.parser.get(), func, c.is_vio), c.result);
    EXPECT_EQ(dqs_reports(), c.reports);
  }
}

TEST_F(DqsLogicTest, DqsLogicIndexChecksItFoundADqsLogicElement) {
  {
    SCOPED_TRACE("an IO element of another implementation");
    RIG rig;
    rig.banks({"1A"});
    rig.pad(10, "P10", 0, {DQS, LEFT});
    // The rig's usual implementation is 432, which the check accepts. With 431 the lookup reports
    // the element but still returns the pad's index, so this check does not stop a line from being
    // read.
    rig.place(10, 5, 5, 431);
    rig.make();
    LINE l = line_at(rig, 0, 0, 1);
    EXPECT_EQ(rig.builder->get_dqs_logic_interface_index(l.parser.get(), rig.name_at(5, 5), false), 0u);
    EXPECT_EQ(dqs_reports(), TEXTS{"phys_impl == DEV_PHYS_IMPL_DQS"});
  }
  {
    SCOPED_TRACE("no IO element");
    RIG rig;
    rig.banks({"1A"});
    rig.pad(10, "P10", 0, {DQS, LEFT});
    // A negative implementation makes the rig add no IO element at the place. Three checks fail in
    // turn, from the missing gid through the missing data to the implementation, and the pad's
    // index is returned nevertheless.
    rig.place(10, 5, 5, -1);
    rig.make();
    LINE l = line_at(rig, 0, 0, 1);
    EXPECT_EQ(rig.builder->get_dqs_logic_interface_index(l.parser.get(), rig.name_at(5, 5), false), 0u);
    EXPECT_EQ(dqs_reports(), (TEXTS{"io_gid != DEV_ILLEGAL_GLOBAL_ID",
                                    "this->m_die_info->get_int_data(io_gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp)",
                                    "phys_impl == DEV_PHYS_IMPL_DQS"}));
  }
  {
    SCOPED_TRACE("the element descriptions are missing");
    // Without the two element descriptions no pad can be looked up by place, so here the result is
    // NO_INDEX and not an index with a report.
    RIG rig(48, 20, 12, true, false);
    rig.banks({"1A"});
    rig.pad(10, "P10", 0, {DQS, LEFT});
    rig.place(10, 5, 5);
    rig.make();
    LINE l = line_at(rig, 0, 0, 1);
    EXPECT_EQ(rig.builder->get_dqs_logic_interface_index(l.parser.get(), rig.name_at(5, 5), false), NO_INDEX);
    EXPECT_EQ(dqs_reports(), TEXTS{"(io_desc != NULL) && (io_pad_desc != NULL)"});
  }
  {
    SCOPED_TRACE("the pad's bank beyond the names, or not given");
    RIG rig;
    rig.banks({"1A"});
    rig.pad(10, "P10", 4, {DQS, LEFT});
    rig.pad(11, "P11", -1, {DQS, LEFT});
    rig.place(10, 5, 5);
    rig.place(11, 5, 7);
    rig.make();
    LINE l = line_at(rig, 0, 0, 1);
    // Two bank problems with different ends: an index beyond the names stops the lookup, while a
    // pad without any bank id is reported and still found, as horizontal index 1.
    EXPECT_EQ(rig.builder->get_dqs_logic_interface_index(l.parser.get(), rig.name_at(5, 5), false), NO_INDEX);
    EXPECT_EQ(dqs_reports(), TEXTS{"io_bank_id < this->m_io_bank_names.size()"});
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(rig.builder->get_dqs_logic_interface_index(l.parser.get(), rig.name_at(5, 7), false), 1u);
    EXPECT_EQ(dqs_reports(), TEXTS{"dev_pad->is_valid_int_enum(DEV_PAD_INT_IO_BANK_ID)"});
  }
  {
    SCOPED_TRACE("the move finds no block");
    RIG rig;
    // A bank beginning with 3 sends the lookup one column further, to (4, 5). The address map was
    // filled for (5, 5) alone, so the second position has no entry.
    rig.banks({"3A"});
    rig.pad(10, "P10", 0, {DQS, LEFT});
    rig.place(10, 5, 5);
    rig.make();
    LINE l = line_at(rig, 0, 0, 1);
    EXPECT_EQ(rig.builder->get_dqs_logic_interface_index(l.parser.get(), rig.name_at(5, 5), false), NO_INDEX);
    EXPECT_EQ(dqs_reports(), TEXTS{GET_CHECK});
  }
}

// ================================================================ "$CRAM" DQS logic handlers

// Five horizontal DQS pads at (0, 1) to (0, 5) (row indices 0 to 4) and three vertical ones
// at (5, 0) to (7, 0) (row indices 0 to 2), in banks whose names begin with 1.
void add_handler_rig(RIG& rig, unsigned b_h = 12) {
  // Both bank names begin with 1, so a name leads to the block at its own place without a move.
  // Five horizontal and three vertical pads make 8 blocks and, at 23 inputs each, 184 caches.
  rig.banks({"1A", "1B"});
  for (unsigned i = 0; i < 5; ++i) {
    rig.pad(100 + i, "H" + std::to_string(i), 0, {DQS, LEFT});
    rig.place(100 + i, 0, 1 + static_cast<int>(i));
  }
  for (unsigned j = 0; j < 3; ++j) {
    rig.pad(200 + j, "V" + std::to_string(j), 1, {DQS, BOTTOM});
    rig.place(200 + j, 5 + static_cast<int>(j), 0);
  }
  rig.make();
  rig.build(33, 4, 48, b_h);
}

std::map<ENTRY, int> interface_bits(const RIG& rig) {
  // The bits of the four interface block types are put into one map. An entry names the group type
  // but not the row kind, so a test that writes the same type and instance in both row kinds has
  // to read the mux of the group itself.
  std::map<ENTRY, int> out;
  for (int block : {52, 53, 55, 56})
    for (const auto& e : written(*rig.die, block)) out.insert(e);
  return out;
}

TEST_F(DqsLogicTest, FirstStageLinesUseTheirInputsCacheAndWriteBothLabLineMaps) {
  RIG rig;
  add_handler_rig(rig);
  CACHES caches(rig.builder->get_num_dqs_logic_blocks() * 23);
  ASSERT_EQ(caches.v.size(), 184u);
  // Two triples met before: the next new one gets setting 2.
  unsigned t1[3] = {1, 2, 3}, t2[3] = {4, 5, 6};
  // The cache numbers distinct triples in order of arrival. With two of them entered beforehand
  // the next new triple becomes number 2, so a handler that used another cache would give itself
  // away by writing setting 0.
  caches.v[62]->get_mux_index(t1);
  caches.v[62]->get_mux_index(t2);
  {
    SCOPED_TRACE("NEN3 of horizontal row index 2: entry 2 * 23 + 16");
    // The place in the triple is the second-stage input and the value is the LAB line. The middle
    // entry has no line, so it must leave no mark in the maps.
    unsigned line_index[3] = {12, NO_INDEX, 30};
    LINE l = line_at(rig, 0, 0, 4321);
    rig.builder->handle_dqs_logic_input_leim_1(l.parser.get(), rig.die.get(), rig.name_at(0, 3, "_NEN3"), line_index,
                                               caches.v, 48, false);
    EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
    ASMDB_ARCH_GROUP_STD* g = rig.std_group(323, 3, 52);
    EXPECT_EQ(interface_bits(rig), (std::map<ENTRY, int>{{ENTRY(323, 3, 2, 0, 2), 4321}}));
    EXPECT_EQ(mapping(g, 2, 0), unset_but(48, {{12, 4}, {30, 4}}));
    EXPECT_EQ(mapping(g, 2, 1), unset_but(48, {{12, 1}, {30, 4}}));
    EXPECT_EQ(caches.used(), (std::vector<unsigned>{62}));
  }
  {
    SCOPED_TRACE("NEN3 of vertical row index 2, after five horizontal blocks: entry 7 * 23 + 16");
    unsigned a[3] = {1, 2, 3}, b[3] = {4, 5, NO_INDEX};
    // make_pair turns both arrays into plain pointers, so the three pairs have one type and can
    // share a list. The same triple comes twice with different addresses, and then another one.
    for (const auto& step : {std::make_pair(a, 5001), std::make_pair(a, 5002), std::make_pair(b, 5003)}) {
      LINE l = line_at(rig, 0, 0, step.second);
      rig.builder->handle_dqs_logic_input_leim_1(l.parser.get(), rig.die.get(), rig.name_at(7, 0, "_NEN3"), step.first,
                                                 caches.v, 33, true);
    }
    EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
    ASMDB_ARCH_GROUP_STD* g = rig.std_group(323, 3, 53);
    // The same triple again: the same setting; another triple: the next.
    EXPECT_EQ(mux_values(g->get_mux(2, 0)), (std::vector<int>{5002, 5003, -1, -1}));
    EXPECT_EQ(mapping(g, 2, 0), unset_but(33, {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}));
    EXPECT_EQ(mapping(g, 2, 1), unset_but(33, {{1, 1}, {2, 2}, {3, 4}, {4, 1}, {5, 2}}));
    // Vertical blocks come after the five horizontal ones in the cache list, so vertical row index
    // 2 is block 7 and its cache is 7 * 23 + 16 = 177. Cache 62 stays in use from the horizontal
    // step.
    EXPECT_EQ(caches.used(), (std::vector<unsigned>{62, 177}));
  }
}

TEST_F(DqsLogicTest, DqsLogicClockMuxLines) {
  struct CASE {
    bool is_vio;
    int x, y;  // the block's place; row index 1 in both row kinds
    const char* input;
    const char* source;
    int type;
    int setting;  // -1: none
    TEXTS reports;
  };
  const std::string BIT = "bit_index < static_cast<DWORD>(is_vio ? 10 : 7)";
  // Setting 0 belongs to the clock-mux input node, whatever its digit; a clock line takes its
  // number plus 1. RCLK5 is setting 6, the last of 7 in a horizontal row, and RCLK6 is one too
  // many. Vertical muxes have 10 settings, so VCLK8 is the last there.
  const CASE cases[] = {
      {false, 0, 2, "_IOEHR_RSC_CLK", "HCLKMXIN3", 330, 0, {}},
      {false, 0, 2, "_OCT_HR_CLK", "RCLK5", 331, 6, {}},
      {false, 0, 2, "_CORE_CLK", "RCLK6", 332, -1, {BIT}},
      {true, 6, 0, "_CORE_CLK", "VCLK8", 332, 9, {}},
      {true, 6, 0, "_CORE_CLK", "VCLK9", 332, -1, {BIT}},
      {false, 0, 2, "_IOEHR_RSC_CLK", "GND", 330, -1, {"unsupported DQS LOGIC CLKMUX source node"}},
      {false,
       0,
       2,
       "_NUPDATE",
       "RCLK1",
       0,
       -1,
       {"Don't know how to process this DQS Logic CLKMUX", "arch_group != NULL"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.input) + " from " + c.source);
    RIG rig;
    add_handler_rig(rig);
    const std::string func = rig.name_at(c.x, c.y, c.input);
    LINE l = line_at(rig, 0, 0, 777, c.is_vio ? "IV_CLKMUX" : "IH_CLKMUX");
    rig.builder->handle_dqs_logic_clkmux(l.parser.get(), rig.die.get(), func, c.source, c.is_vio);
    std::map<ENTRY, int> expected;
    // Both places used in the table have row index 1 in their own row kind, so the instance is 1
    // in each expected entry.
    if (c.setting >= 0) expected[ENTRY(c.type, -1, 1, 0, static_cast<unsigned>(c.setting))] = 777;
    EXPECT_EQ(interface_bits(rig), expected);
    EXPECT_EQ(dqs_reports(), c.reports);
    // Type 0 marks the case where the input has no clock mux group. Then the function name is also
    // written to the log, which the other failures do not do.
    EXPECT_EQ(log(), c.type == 0 ? func + "\n" : "");
  }
}

TEST_F(DqsLogicTest, DqsLogicSecondStageLines) {
  struct CASE {
    bool is_vio;
    int x, y;
    const char* input;
    unsigned setting;
    std::map<ENTRY, int> bits;
    TEXTS reports;
  };
  // The second stage is slot 1 and the setting is used directly as the bit's position. The stage
  // has 3 bits, so setting 3 is refused. An index past an input's last one has a known type but no
  // group, while an unknown input adds a report of its own first.
  const CASE cases[] = {
      {false, 0, 2, "_NUPDATE", 2, {{ENTRY(317, -1, 1, 1, 2), 888}}, {}},
      {true, 6, 0, "_NCORE_IN5", 0, {{ENTRY(321, 5, 1, 1, 0), 888}}, {}},
      {false, 0, 2, "_NUPDATE", 3, {}, {"stage2_setting < second_stage->get_size()"}},
      {false, 0, 2, "_NOCT2", 0, {}, {"arch_group != NULL"}},
      {false, 0, 2, "_FOO", 0, {}, {"Don't know how to process this DQS Logic LEIM", "arch_group != NULL"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.input) + " setting " + std::to_string(c.setting));
    RIG rig;
    add_handler_rig(rig);
    LINE l = line_at(rig, 0, 0, 888, c.is_vio ? "IV_LEIM_2" : "IH_LEIM_2");
    rig.builder->handle_dqs_logic_input_leim_2(l.parser.get(), rig.die.get(), rig.name_at(c.x, c.y, c.input), c.setting,
                                               c.is_vio);
    EXPECT_EQ(interface_bits(rig), c.bits);
    EXPECT_EQ(dqs_reports(), c.reports);
  }
}

TEST_F(DqsLogicTest, DqsLogicHandlersStopAtTheFirstFailedCheck) {
  struct CASE {
    const char* name;
    unsigned b_h;
    unsigned caches;
    std::string func;  // "" : NEN3 of horizontal row index 2
    bool is_vio;
    std::vector<unsigned> line_index;
    std::map<ENTRY, int> bits;
    std::vector<std::pair<unsigned, int>> map0;
    TEXTS reports;
  };
  const CASE cases[] = {
      {"a block the address map lacks", 12, 184, "DQS1R2C2_NEN3", false, {1, 2, 3}, {}, {}, {GET_CHECK, INDEX_CHECK}},
      {"a horizontal block on a vertical line",
       12,
       184,
       "",
       true,
       {1, 2, 3},
       {},
       {},
       {"gid_iter != gid_map->end()", INDEX_CHECK}},
      {"an input the block lacks", 12, 184, "DQS1R8C19_NEN7", false, {1, 2, 3}, {}, {}, {"arch_group != NULL"}},
      {"a cache list too short", 12, 62, "", false, {1, 2, 3}, {}, {}, {"cache_index < dqs_logic_index_cache.size()"}},
      {"a setting beyond the first stage",
       2,
       184,
       "",
       false,
       {7, 8, 9},
       {},
       {},
       {"s < min(first_stage->get_size(), 32)"}},
      {"a LAB line beyond the map (the reader reported it)",
       12,
       184,
       "",
       false,
       {50, 1, 2},
       {{ENTRY(323, 3, 2, 0, 2), 999}},
       {{1, 4}, {2, 4}},
       {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    RIG rig;
    add_handler_rig(rig, c.b_h);
    CACHES caches(c.caches);
    // Two triples met before: the next new one gets setting 2.
    unsigned t1[3] = {1, 2, 3}, t2[3] = {4, 5, 6};
    // The case with 62 caches has no cache 62 to fill, and indexing it would read past the vector.
    // That case fails before the cache is used, so it does not need the two earlier triples.
    if (caches.v.size() > 62) {
      caches.v[62]->get_mux_index(t1);
      caches.v[62]->get_mux_index(t2);
    }
    unsigned line_index[3] = {c.line_index[0], c.line_index[1], c.line_index[2]};
    const std::string func = c.func.empty() ? rig.name_at(0, 3, "_NEN3") : c.func;
    LINE l = line_at(rig, 0, 0, 999);
    rig.builder->handle_dqs_logic_input_leim_1(l.parser.get(), rig.die.get(), func, line_index, caches.v, 48, c.is_vio);
    EXPECT_EQ(interface_bits(rig), c.bits);
    // The bits alone would not show a half-done write, so the first-stage map is compared too.
    // Where a check failed it must still be unset throughout.
    EXPECT_EQ(mapping(rig.std_group(323, 3, 52), 2, 0), unset_but(48, c.map0));
    EXPECT_EQ(dqs_reports(), c.reports);
  }
}

// ================================================================ "$CRAM" leveling handlers

// Five leveling banks: 1B and 1E in horizontal rows, 1A, 1C and 1D in vertical rows.
void add_leveling_handler_rig(RIG& rig) {
  // The banks of the two row kinds are mixed in the list of names, so a bank's index differs from
  // its number within its row kind. Two banks are horizontal and three vertical, which are also
  // the instance counts of the leveling groups.
  rig.banks({"1A", "1B", "1C", "1D", "1E"});
  rig.pad(10, "P10", 4, {DQS, LEFT});
  rig.pad(11, "P11", 1, {DQS, LEFT});
  rig.pad(20, "P20", 0, {DQS, TOP});
  rig.pad(21, "P21", 2, {DQS, TOP});
  rig.pad(22, "P22", 3, {DQS, TOP});
  rig.make();
  rig.build(33, 4, 48, 12);
}

TEST_F(DqsLogicTest, LevelingHandlersUseTheBanksInterfaceIndexAndItsBankCache) {
  RIG rig;
  add_leveling_handler_rig(rig);
  // There are three caches for each bank, one for each leveling clock, and they are found by bank
  // index. The group instance goes by another number, the order in which the banks were first read
  // in the row kind.
  CACHES caches(rig.builder->get_num_leveling_blocks() * 3);
  ASSERT_EQ(caches.v.size(), 15u);
  unsigned triple[3] = {0, 1, NO_INDEX};
  {
    // This line has to come first: reading 1E before 1B gives 1E the horizontal instance 0,
    // although its bank index is 4.
    LINE l = line_at(rig, 3, 3, 301);
    rig.builder->handle_leveling_input_leim_1(l.parser.get(), rig.die.get(), "RWLVLR_DQ_CLK1E", triple, caches.v, 48,
                                              false);
  }
  {
    LINE l = line_at(rig, 3, 5, 302, "IH_CLKMUX");
    rig.builder->handle_leveling_clkmux(l.parser.get(), rig.die.get(), "RWLVLR_RSC_CLK1B", "RCLK2", false);
  }
  {
    LINE l = line_at(rig, 3, 5, 303, "IH_LEIM_2");
    rig.builder->handle_leveling_input_leim_2(l.parser.get(), rig.die.get(), "RWLVLR_DQS_CLK1B", 1, false);
  }
  {
    LINE l = line_at(rig, 8, 0, 304, "IV_CLKMUX");
    rig.builder->handle_leveling_clkmux(l.parser.get(), rig.die.get(), "RWLVLR_DQS_CLK1A", "VCLKMXIN0", true);
  }
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  // Bank 1E (index 4) is the first horizontal bank read, 1B the second; 1A the first vertical.
  EXPECT_EQ(interface_bits(rig), (std::map<ENTRY, int>{{ENTRY(328, -1, 0, 0, 0), 301},
                                                       {ENTRY(333, -1, 1, 0, 3), 302},
                                                       {ENTRY(329, -1, 1, 1, 1), 303},
                                                       {ENTRY(335, -1, 0, 0, 0), 304}}));
  EXPECT_EQ(mapping(rig.std_group(328, -1, 55), 0, 0), unset_but(48, {{0, 1}, {1, 1}}));
  EXPECT_EQ(mapping(rig.std_group(328, -1, 55), 0, 1), unset_but(48, {{0, 1}, {1, 2}}));
  // Bank index 4 and the DQ clock's slot 2 give 4 * 3 + 2 = 14. Clock mux and second-stage lines
  // are given no cache list, so just this one cache is in use.
  EXPECT_EQ(caches.used(), (std::vector<unsigned>{14}));
}

TEST_F(DqsLogicTest, LevelingHandlersWriteNothingAfterAFailedCheck) {
  const std::string ROW_KIND = "INDEX < (is_vio ? this->m_num_leveling_vio : this->m_num_leveling_hio)";
  struct CASE {
    const char* name;
    char handler;  // 'C' clock mux, '1' first stage, '2' second stage
    const char* func;
    const char* source;
    bool is_vio;
    unsigned caches;
    TEXTS reports;
    std::string log;
  };
  // In the first case bank 1A is read on a horizontal line after 1E and 1B and so gets number 2,
  // one beyond the two horizontal instances. An unknown bank fails the bank search and then the
  // range check on NO_INDEX. With 14 caches, index 14 is the first outside.
  const CASE cases[] = {
      {"a vertical bank on a horizontal line: beyond the row kind's blocks",
       '1',
       "RWLVLR_RSC_CLK1A",
       "",
       false,
       15,
       {ROW_KIND},
       ""},
      {"an unknown bank",
       'C',
       "RWLVLR_RSC_CLKZZ",
       "RCLK1",
       false,
       15,
       {"found", "LEVELING_INDEX < NUM_LEVELING_BLOCKS"},
       ""},
      {"an unknown clock",
       '1',
       "RWLVLR_FOO_CLK1C",
       "",
       true,
       15,
       {"Don't know how to process this LEVELING LEIM", "arch_group != NULL"},
       "RWLVLR_FOO_CLK1C\n"},
      {"an unknown clock, second stage",
       '2',
       "RWLVLR_FOO_CLK1C",
       "",
       true,
       15,
       {"Don't know how to process this LEVELING LEIM", "arch_group != NULL"},
       "RWLVLR_FOO_CLK1C\n"},
      {"an unknown clock-mux clock",
       'C',
       "RWLVLR_XX_CLK1E",
       "RCLK1",
       false,
       15,
       {"Don't know how to process this LEVELING CLKMUX", "arch_group != NULL"},
       "RWLVLR_XX_CLK1E\n"},
      {"a source of no kind",
       'C',
       "RWLVLR_DQ_CLK1E",
       "GND",
       false,
       15,
       {"unsupported LEVELING CLKMUX source node"},
       ""},
      {"a cache list too short",
       '1',
       "RWLVLR_DQ_CLK1E",
       "",
       false,
       14,
       {"cache_index < leveling_index_cache.size()"},
       ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    RIG rig;
    add_leveling_handler_rig(rig);
    // Both horizontal banks have been read: a third horizontal number is beyond their blocks.
    int place = 0;
    for (const char* bank : {"1E", "1B"}) {
      // Each bank is read at a place of its own. At a shared place the second would clash with the
      // recorded bank and raise a report.
      ++place;
      LINE first = line_at(rig, place, place, 1);
      rig.builder->get_io_bank_index_from_func_name(first.parser.get(), std::string("RWLVLR_RSC_CLK") + bank, false);
    }
    CACHES caches(c.caches);
    unsigned triple[3] = {0, 1, 2};
    LINE l = line_at(rig, 3, 3, 301);
    if (c.handler == 'C')
      rig.builder->handle_leveling_clkmux(l.parser.get(), rig.die.get(), c.func, c.source, c.is_vio);
    else if (c.handler == '1')
      rig.builder->handle_leveling_input_leim_1(l.parser.get(), rig.die.get(), c.func, triple, caches.v, 48, c.is_vio);
    else
      rig.builder->handle_leveling_input_leim_2(l.parser.get(), rig.die.get(), c.func, 0, c.is_vio);
    // The expected result is the same for each of the cases: no bit in any interface group and no
    // cache taken into use. A handler must therefore finish its checks before it asks a cache for
    // a setting.
    EXPECT_TRUE(interface_bits(rig).empty());
    EXPECT_TRUE(caches.used().empty());
    EXPECT_EQ(dqs_reports(), c.reports);
    EXPECT_EQ(log(), c.log);
  }
  {
    SCOPED_TRACE("a bank at or beyond the number of leveling blocks");
    RIG rig;
    // 2Q does not count, so there are 2 leveling blocks, yet 3B has bank index 2. The bank is
    // known and has a row number, but its index is already out of range, and the handler stops
    // there.
    rig.banks({"1A", "2Q", "3B"});
    rig.pad(10, "P10", 0, {DQS, LEFT});
    rig.pad(11, "P11", 2, {DQS, LEFT});
    rig.make();
    rig.build();
    LINE l = line_at(rig, 3, 3, 301, "IH_CLKMUX");
    rig.builder->handle_leveling_clkmux(l.parser.get(), rig.die.get(), "RWLVLR_RSC_CLK3B", "RCLK1", false);
    EXPECT_TRUE(interface_bits(rig).empty());
    EXPECT_EQ(dqs_reports(), TEXTS{"LEVELING_INDEX < NUM_LEVELING_BLOCKS"});
  }
}

// ================================================================ destruction

// Three leveling banks of eight, all in horizontal rows: B2, B5, B7.
void add_destruction_rig(RIG& rig) {
  // Five of the eight names contain a Q, which leaves B2, B5 and B7 with the bank indices 2, 5 and
  // 7. The pads lie in those same banks, so construction has nothing to report.
  rig.banks({"Q0", "Q1", "B2", "Q3", "Q4", "B5", "Q6", "B7"});
  rig.pad(10, "P10", 7, {DQS, LEFT});
  rig.pad(11, "P11", 2, {DQS, LEFT});
  rig.pad(12, "P12", 5, {DQS, RIGHT});
}
void read_leveling_line(RIG& rig, int x, int y, const std::string& bank) {
  LINE l = line_at(rig, x, y, 1);
  rig.builder->get_io_bank_index_from_func_name(l.parser.get(), "RWLVLR_RSC_CLK" + bank, false);
}

TEST_F(DqsLogicTest, DestructionPublishesTheLevelingBanksInReadingOrderAndFreesEverything) {
  RIG rig;
  add_destruction_rig(rig);
  // The count is taken before the builder exists, so that the builder, its lists and its column
  // maps are all measured against it.
  const std::size_t live_before = mem_get_live_count("FABGEN3");
  rig.make();
  read_leveling_line(rig, 3, 4, "B7");
  read_leveling_line(rig, 6, 4, "B2");
  read_leveling_line(rig, 3, 9, "B5");
  // B2 is read a second time at another place. It keeps its number 1 and must not appear twice in
  // the published list.
  read_leveling_line(rig, 8, 9, "B2");
  EXPECT_EQ(rig.builder->m_leveling_io_bank_map.size(), 2u);
  MSG_INTERNAL_ERROR::clear_reports();
  rig.builder.reset();
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  // The list runs in the order of the numbers given while reading, 7, 2, 5, and not in the order
  // of the bank indices. The instance of a leveling interface group thus leads to its bank. The
  // vertical list is made as well, although it is empty.
  EXPECT_EQ(rig.list(55), (std::vector<unsigned>{7, 2, 5}));
  ASSERT_NE(rig.leaf(56), nullptr);
  EXPECT_TRUE(rig.list(56).empty());
  // What is left is the five lists in the tree; the column maps are gone.
  EXPECT_EQ(mem_get_live_count("FABGEN3"), live_before + 5);
}

TEST_F(DqsLogicTest, DestructionCountCheckAndItsFaults) {
  const std::string COUNT = "(num_hio_leveling + num_vio_leveling) == TOTAL_LEVELING";
  struct CASE {
    const char* name;
    bool logic_only;
    std::vector<std::string> banks_read;
    std::function<void(RIG&)> change;
    TEXTS reports;
    std::vector<unsigned> list_55;  // {99}: no list
  };
  // The count check compares the banks read in both row kinds with the 3 leveling names and is
  // left out when the device has the logic-block-only flag. In the last case bank 2 is moved from
  // number 1 to 3; the list is built from number 0 upwards and stops at the missing 1, so it holds
  // just bank 7.
  const CASE cases[] = {
      {"destroyed before reading", false, {}, nullptr, {COUNT}, {}},
      {"destroyed before reading, logic block only", true, {}, nullptr, {}, {}},
      {"a bank no line named", false, {"B7", "B2"}, nullptr, {COUNT}, {7, 2}},
      {"a bank no line named, logic block only", true, {"B7"}, nullptr, {}, {7}},
      {"a row without its column map",
       false,
       {"B7", "B2", "B5"},
       [](RIG& r) { r.builder->m_leveling_io_bank_map[77] = nullptr; },
       {"col_map != NULL"},
       {7, 2, 5}},
      {"a gap in the numbering ends the list",
       false,
       {"B7", "B2", "B5"},
       [](RIG& r) { r.builder->m_leveling_hio_interface_map[2] = 3; },
       {"leveling_cache_hio->get_length() == num_hio_leveling"},
       {7}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    RIG rig;
    add_destruction_rig(rig);
    if (c.logic_only) rig.dev.basic_info.set_bool_data(DEV_BASIC_INFO_BOOL_LAB_ONLY, true);
    rig.make();
    int x = 0;
    // The column goes up with each bank, so the lines lie side by side in row 4 and no two banks
    // meet at one place.
    for (const std::string& bank : c.banks_read) read_leveling_line(rig, x++, 4, bank);
    if (c.change) c.change(rig);
    MSG_INTERNAL_ERROR::clear_reports();
    rig.builder.reset();
    EXPECT_EQ(dqs_reports(), c.reports);
    EXPECT_EQ(rig.list(55), c.list_55);
    EXPECT_NE(rig.leaf(56), nullptr);
  }
}

TEST_F(DqsLogicTest, DestructionWithoutTheTreeNodeStillFreesTheColumnMaps) {
  RIG rig;
  add_destruction_rig(rig);
  const std::size_t live_before = mem_get_live_count("FABGEN3");
  rig.make();
  read_leveling_line(rig, 3, 4, "B7");
  read_leveling_line(rig, 3, 5, "B2");
  read_leveling_line(rig, 3, 6, "B5");
  // The replacement root has no node 23. It lives on the stack, so the builder must be destroyed
  // inside this scope; the rig was declared earlier and would release its builder only after this
  // root is gone.
  ASMDB_DIRT_INNER other_root(static_cast<ASMDB_DIRT_TYPE>(0));
  rig.builder->m_dirt = &other_root;
  MSG_INTERNAL_ERROR::clear_reports();
  rig.builder.reset();
  EXPECT_EQ(dqs_reports(), TEXTS{"temp_dirt != NULL"});
  EXPECT_EQ(rig.leaf(55), nullptr);
  // Only the three lists of the construction are left.
  EXPECT_EQ(mem_get_live_count("FABGEN3"), live_before + 3);
}

// ================================================================ a die read end to end

bool starts_with(const std::string& name, const char* text) { return name.rfind(text, 0) == 0; }
bool has(const std::string& name, const char* text) { return name.find(text) != std::string::npos; }

// What the IO builder's "$CRAM" reader does with the DQS logic and leveling lines: the
// clock-mux run (which also records the functions that each clock-mux input node feeds at
// a place), the first-stage run, the hole filling, the second-stage run; each line routed by
// its destination to the builder's handlers.
class DQS_LINE_ROUTER {
 public:
  // The cache lists are sized from the builder's own counts, 23 for each DQS logic block and 3 for
  // each leveling bank name. They belong to the router and must live through the whole first-stage
  // run, since a triple's number depends on the triples before it.
  DQS_LINE_ROUTER(FABGEN3_BROMIX_DQS_LOGIC_BUILDER* dqs, ASMDB_DIE* die)
      : m_dqs(dqs),
        m_die(die),
        m_dqs_caches(dqs->get_num_dqs_logic_blocks() * 23),
        m_leveling_caches(dqs->get_num_leveling_blocks() * 3) {}

  // The parser must already stand on the first line, and the runs must come in the order of the
  // loops below. A loop whose prefix does not match is passed over, and the line stays for whoever
  // reads next.
  bool read(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) {
    bool more = true;
    std::string dest, source, node, lab[3];
    unsigned number = 0, trailing = 0;
    while (more && (parser->get_prefix() == "IH_CLKMUX" || parser->get_prefix() == "IV_CLKMUX")) {
      file >> dest >> source;
      const bool is_vio = parser->get_prefix() != "IH_CLKMUX";
      // The first-stage and second-stage lines that follow name the clock-mux input node and not
      // the function behind it. The destination is therefore kept under node, row and column, and
      // one node may collect several functions.
      if (has(source, "CLKMX")) m_ports[PLACE(source, parser->get_rba_y(), parser->get_rba_x())].push_back(dest);
      // The leveling test must come before the DQS test, because a leveling name such as
      // RWLVLR_DQS_CLK also contains DQS.
      if (has(dest, "RWLVLR"))
        m_dqs->handle_leveling_clkmux(parser, m_die, dest, source, is_vio);
      else if (has(dest, "DQS"))
        m_dqs->handle_dqs_logic_clkmux(parser, m_die, dest, source, is_vio);
      else
        ADD_FAILURE() << "clock-mux line into " << dest;
      more = parser->read_rba_cram_prefix(file);
    }
    unsigned line_index[3] = {NO_INDEX, NO_INDEX, NO_INDEX};
    const unsigned vio_lines = fabgen_get_num_associated_lablines("VIO");
    const unsigned hior_lines = fabgen_get_num_associated_lablines("HIOR");
    while (more && (parser->get_prefix() == "IH_LEIM_1" || parser->get_prefix() == "IV_LEIM_1")) {
      const bool is_vio = parser->get_prefix() != "IH_LEIM_1";
      file >> number;
      std::string nodes[3];
      for (unsigned i = 0; i < 3; ++i) file >> lab[i] >> nodes[i];
      file >> dest >> trailing;
      // A node's number modulo 3 is its place in the triple, so node 7 fills place 1. The tokens
      // may thus come in any order. VCC means that no LAB line drives the node, and that place
      // gets NO_INDEX. The array lives outside the loop, so the three nodes of a line must cover
      // all three places.
      for (unsigned i = 0; i < 3; ++i)
        line_index[fabgen_get_index_from_string(nodes[i]) % 3] =
            lab[i] == "VCC" ? NO_INDEX : static_cast<unsigned>(fabgen_get_index_from_string_at_end(lab[i]));
      // One line can stand for several functions when a clock-mux input node feeds them. Each of
      // them gets the same address and the same triple in its own group and cache.
      for (const std::string& name : functions(dest, parser)) {
        if (has(name, "RWLVLR"))
          m_dqs->handle_leveling_input_leim_1(parser, m_die, name, line_index, m_leveling_caches.v,
                                              is_vio ? vio_lines : hior_lines, is_vio);
        else
          m_dqs->handle_dqs_logic_input_leim_1(parser, m_die, name, line_index, m_dqs_caches.v,
                                               is_vio ? vio_lines : hior_lines, is_vio);
      }
      more = parser->read_rba_cram_prefix(file);
    }
    // Holes can be told from lines still to come only when the first-stage run is over, so the
    // filling belongs here. With 33 vertical lines the expected number is 33 / 2 + 6 = 22, and
    // with 48 horizontal lines it is 48 - 36 = 12.
    m_dqs->fill_in_half_populated_leim_archgroup(m_die, vio_lines / 2 + 6, true);
    m_dqs->fill_in_half_populated_leim_archgroup(m_die, hior_lines - 36, false);
    while (more && (parser->get_prefix() == "IH_LEIM_2" || parser->get_prefix() == "IV_LEIM_2")) {
      const bool is_vio = parser->get_prefix() != "IH_LEIM_2";
      file >> number >> node >> dest >> trailing;
      // The number at the end of the node's name is the second-stage setting. It is passed on
      // unchecked, since the handlers compare it with the size of the stage.
      const unsigned setting = static_cast<unsigned>(fabgen_get_index_from_string_at_end(node));
      for (const std::string& name : functions(dest, parser)) {
        if (has(name, "RWLVLR"))
          m_dqs->handle_leveling_input_leim_2(parser, m_die, name, setting, is_vio);
        else
          m_dqs->handle_dqs_logic_input_leim_2(parser, m_die, name, setting, is_vio);
      }
      more = parser->read_rba_cram_prefix(file);
    }
    return more;
  }

 private:
  using PLACE = std::tuple<std::string, int, int>;
  // The functions a LEIM destination stands for: those a clock-mux input node feeds at the
  // line's place, or the destination itself.
  std::vector<std::string> functions(const std::string& dest, const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) const {
    // A destination that is no clock-mux input must be a DQS logic name and stands for itself.
    // Leveling functions are reached only through a clock-mux node, so a leveling name written
    // directly on such a line fails the test.
    if (!starts_with(dest, "HCLKMX") && !starts_with(dest, "VCLKMX")) {
      if (!starts_with(dest, "DQS")) ADD_FAILURE() << "LEIM line into " << dest;
      return {dest};
    }
    // The key has the row before the column, as in the clock-mux run that filled the map. A node
    // without an entry fails the test and gives an empty list, so that the caller's loop does
    // nothing.
    const auto it = m_ports.find(PLACE(dest, parser->get_rba_y(), parser->get_rba_x()));
    if (it == m_ports.end()) ADD_FAILURE() << "no clock-mux line for " << dest;
    return it != m_ports.end() ? it->second : std::vector<std::string>{};
  }

  FABGEN3_BROMIX_DQS_LOGIC_BUILDER* m_dqs;
  ASMDB_DIE* m_die;
  CACHES m_dqs_caches;
  CACHES m_leveling_caches;
  // Keyed by node, row and column, because the same node name may occur at more than one place on
  // the die.
  std::map<PLACE, std::vector<std::string>> m_ports;
};

// The holes (-2) of each stage map of every input LEIM instance of a block type; an entry
// left unset (-1) counts as -1000.
std::vector<int> holes_per_instance(const ASMDB_DIE& die, int block_type) {
  std::vector<int> out;
  for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die.get_arch_group(g);
    ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std();
    // Two mux slots are the mark of an input group. The clock mux groups share the block type but
    // have one slot, and they hold no LAB line maps.
    if (group->get_block_type() != block_type || std_group == nullptr || std_group->get_num_mux_slots() != 2) continue;
    for (unsigned i = 0; i < std_group->get_num_instances(); ++i)
      for (unsigned slot = 0; slot < 2; ++slot) {
        int holes = 0;
        // An unset entry takes away 1000, far more than the 48 or so lines of a map can add. One
        // unset entry is thus enough to make the sum negative and spoil the comparison with the
        // expected count.
        for (int v : mapping(std_group, i, slot)) holes += v == -2 ? 1 : v == -1 ? -1000 : 0;
        out.push_back(holes);
      }
  }
  return out;
}

// The fixture's other blocks are those of an earlier bundled example, which the LAB, RAM and
// IO builders now find incomplete: only this builder's reports count here. The bundled
// example takes these DQS blocks and lines once the IO readers hand it their lines.
TEST_F(DqsLogicTest, ADieWithDqsLogicReadsEndToEndWithoutAReport) {
  const std::string dir = std::string(FABGEN_TEST_DATA_DIR) + "/bromix_dqs_logic/";
  FABGEN_DEVICE device;
  std::string error;
  ASSERT_TRUE(fabgen_load_device_file(dir + "bromix_dqs_logic.json", device, error)) << error;
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> builder(
      fabgen3_generate_builder(&device.basic_info, &device.die_info, &device.pad_info, device.dirt));
  ASSERT_NE(builder, nullptr);
  FABGEN3_BROMIX_UNIFIED_BUILDER* bromix = builder->cast_to_bromix_unified_builder();
  DIE_PTR die(builder->build_asmdb(&device.basic_info));
  // A plain pointer into the unified builder, valid until that builder is destroyed near the end
  // of the test. The DQS logic builder must not be used after that, only the lists it leaves in
  // the device's tree.
  FABGEN3_BROMIX_DQS_LOGIC_BUILDER* dqs = bromix->m_dqs_logic_builder;
  // The interface groups, as the IO builder's build makes them (where it has not yet).
  if (fabgen_find_arch_group_std(die.get(), T(317), -1, B(53)) == nullptr) {
    const unsigned v = fabgen_get_num_associated_lablines("VIO");
    // The first-stage size follows from the number of lines. With 33 lines, 33 - 16 + 2 = 19, 19 /
    // 3 = 6, and less 2 that leaves 4. The division rounds down, so the order of these steps
    // matters.
    dqs->build_dqs_logic_interface_archgroups(die.get(), v, (v - v / 2 + 2) / 3 - 2, 3, true);
    dqs->build_dqs_logic_interface_archgroups(die.get(), fabgen_get_num_associated_lablines("HIOR"), 12, 3, false);
  }

  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(dir + "bromix_dqs_logic.rba"));
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&device.basic_info, &device.die_info, 4, 6, 1);
  // The sections have to be taken in the order of the file, each reader leaving the parser at the
  // name of the next one. The assertion on "$CRAM" stops the test here if one of them took too
  // much or too little.
  parser.read_section_name(file);
  bromix->read_rba_version_section(file, &parser, die.get());
  bromix->read_rba_blocks_section(file, &parser, die.get());
  bromix->read_rba_tables_section(file, &parser, die.get());
  ASSERT_EQ(parser.get_section_name(), "$CRAM");
  bool more = parser.read_rba_cram_prefix(file);
  {
    DQS_LINE_ROUTER router(dqs, die.get());
    more = router.read(file, &parser);
  }
  while (more && starts_with(parser.get_prefix(), "E_CRAMEDCRC")) more = parser.read_rba_cram_prefix(file);
  EXPECT_FALSE(more);
  ASSERT_EQ(parser.get_section_name(), "$CFF");
  more = parser.read_rba_cff_prefix(file);
  while (more && starts_with(parser.get_prefix(), "SW_P_CFF")) more = parser.read_rba_cff_prefix(file);
  // The DQS logic lines come before the leveling lines. Each call depends on the one before having
  // left a line, since false means the section is used up and there is nothing for a reader to
  // start on.
  if (more) more = dqs->read_rba_cff_dqs_logic(file, &parser, die.get());
  if (more) more = dqs->read_rba_cff_leveling(file, &parser, die.get());
  EXPECT_FALSE(more);
  // Together with the false result this shows that the two readers took the "$CFF" lines right to
  // the end of the file, with no line left for an unknown reader.
  EXPECT_TRUE(file.get_end_flag());
  EXPECT_TRUE(dqs_reports().empty()) << ::testing::PrintToString(dqs_reports());

  // Every input LEIM instance: its expected holes in both maps, no entry left unset.
  EXPECT_EQ(holes_per_instance(*die, 52), std::vector<int>(23 * 2 * 2, 12));
  EXPECT_EQ(holes_per_instance(*die, 53), std::vector<int>(23 * 1 * 2, 22));
  EXPECT_EQ(holes_per_instance(*die, 55), std::vector<int>(3 * 2, 12));
  EXPECT_EQ(holes_per_instance(*die, 56), std::vector<int>(3 * 2, 22));
  const auto first_stage_bits = [&](int type, int index, int block, unsigned instance) {
    int n = 0;
    for (int v : mux_values(fabgen_find_arch_group_std(die.get(), T(type), index, B(block))->get_mux(instance, 0)))
      n += v >= 0;
    return n;
  };
  EXPECT_EQ(first_stage_bits(323, 3, 52, 1), 12);
  EXPECT_EQ(first_stage_bits(326, -1, 53, 0), 4);
  EXPECT_EQ(first_stage_bits(329, -1, 56, 0), 4);
  // Clock muxes: the clock-mux input and one clock line each.
  const auto clock_settings = [&](int type, int block, unsigned instance) {
    std::vector<unsigned> set;
    const std::vector<int> v =
        mux_values(fabgen_find_arch_group_std(die.get(), T(type), -1, B(block))->get_mux(instance, 0));
    for (unsigned s = 0; s < v.size(); ++s)
      if (v[s] >= 0) set.push_back(s);
    return set;
  };
  EXPECT_EQ(clock_settings(330, 52, 1), (std::vector<unsigned>{0, 3}));
  EXPECT_EQ(clock_settings(332, 53, 0), (std::vector<unsigned>{0, 5}));
  EXPECT_EQ(clock_settings(334, 55, 0), (std::vector<unsigned>{0, 4}));
  // "$CFF": every block, the extra one included, and both leveling banks.
  const ASMDB_ARCH_GROUP_DUMB* post_amble = fabgen_find_arch_group_dumb(die.get(), T(336), -1, B(51));
  // Instance 3 is the extra block, after the three DQS pads. An unset bit holds -1 and would fail
  // the lower bound, so this also proves that each of the four instances was written.
  for (unsigned i = 0; i < 4; ++i) EXPECT_GE(post_amble->get_bit_value(i), 40000) << i;
  for (int type : {498, 499, 500})
    for (unsigned bank : {0u, 1u})
      EXPECT_GE(fabgen_find_arch_group_dumb(die.get(), T(type), -1, B(54))->get_bit_value(bank), 40000);

  // The lists of leveling banks are written when the builder is destroyed, so the tree can be
  // checked for them only after this. The device outlives the builder and owns the tree that is
  // searched next.
  builder.reset();
  EXPECT_TRUE(dqs_reports().empty()) << ::testing::PrintToString(dqs_reports());
  const ASMDB_DIRT* node = device.dirt->get_child(static_cast<ASMDB_DIRT_TYPE>(23));
  ASSERT_NE(node, nullptr);
  std::map<int, std::vector<unsigned>> lists;
  std::vector<const ASMDB_DIRT*> children;
  node->get_children(children);
  for (const ASMDB_DIRT* child : children)
    if (child->get_type() >= 51 && child->get_type() <= 56)
      lists[child->get_type()] = child->get_integer()->get_values();
  // The extra block 5020 appears in list 51 alone. Lists 52 and 53 split the other three gids by
  // row kind, and lists 55 and 56 hold bank indices: bank 0 is the horizontal leveling bank and
  // bank 1 the vertical one.
  EXPECT_EQ(lists, (std::map<int, std::vector<unsigned>>{
                       {51, {5000, 5001, 5010, 5020}}, {52, {5000, 5001}}, {53, {5010}}, {55, {0}}, {56, {1}}}));
}

}  // namespace
