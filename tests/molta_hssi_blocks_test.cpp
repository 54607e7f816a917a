// The MOLTA transceiver AUX block, LC block and 10G corner on a hand-built die: their group
// censuses, the "H_CFF_PMA_AUX" and "H_CFF_PMA_10G" readers and the LC bit handler, and the
// interface LEIM table with the base's groups built from it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fabgen3_molta_hssi.h"
#include "fabgen_device.h"
#include "hssi_test_rig.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

// The tables below keep group types, block types, elements and node types as plain ints, so
// expected values compare directly with what the groups return. These four casts are applied only
// where a call takes the enum itself.
constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_DIRT_TYPE DT(int t) { return static_cast<ASMDB_DIRT_TYPE>(t); }
constexpr DEV_ELEMENT_ENUM EL(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }
// The source label handed to the MEM_NEW calls and to hssi_coord_map_block in these tests.
const char* const PATH = "tests/molta_hssi_blocks_test";

using RECORD = HSSI_COORD_RECORD;

// Hangs one node of type 40 under the root, with one child block per entry. An entry pairs a block
// kind with its records, and a record reads icd index, name, x, y: {20, "A0", 3, 0} says that the
// text "A0" in an RBA line means icd 20 at (3, 0). The positions have to agree with those given to
// `add`, because they are what ties a name to an instance.
void add_coord_map(ASMDB_DIRT_INNER* root, const std::vector<std::pair<const char*, std::vector<RECORD>>>& entries) {
  ASMDB_DIRT_INNER* map = MEM_NEW("TEST", PATH, ASMDB_DIRT_INNER, DT(40));
  for (const auto& entry : entries) map->add_child(hssi_coord_map_block(PATH, entry.first, entry.second));
  // Nothing here deletes the node afterwards; it is left with the root it was added to.
  root->add_child(map);
}

using BUILDER = FABGEN3_MOLTA_HSSI_BUILDER;

// A written position: type, group index, block type, instance, code bit (-1: a DUMB bit).
using POSITION = std::tuple<int, int, int, unsigned, int>;
using WRITES = std::map<POSITION, int>;  // -> bit address

// One group row of a block's build, in build order: its logged name, type, kind, index,
// block type, a DUMB group's default bit, the width of mux 0, and a mapped group's codes or an
// STL-mapped group's settings.
enum ROW_KIND { DUMB, ENCODED, MAPPED, STLMAP };
// The rows are brace-initialised by position, so the field order here must match the tables.
// `kind` decides which of the later fields expect_rows_in_order reads: `flag` for DUMB, `width`
// for the other three, `aux` for MAPPED and `settings` for STLMAP. An `index` of -1 is what a
// group without an index returns.
struct GROUP_ROW {
  const char* name;
  int type;
  ROW_KIND kind;
  int index;
  int block;
  bool flag;  // DUMB: the default bit
  unsigned width;
  // Position is the setting and the value is its code; -2 marks a setting that has no code. {-2,
  // 0, 1, -2, 2} gives settings 1, 2 and 4 the codes 0, 1 and 2.
  std::vector<int> aux;                   // MAPPED
  // Pairs of setting and code. Settings without a code are simply absent, so there is no -2 here.
  ASMDB_INDEX_MAP_WRAPPER::MAP settings;  // STLMAP
};

// The fixture owns a device, a die, a builder and the last RBA text read. A test fills the device
// first (standard_die or single `add` calls), then calls make, then builds groups into m_die, and
// last reads lines or hands bits to the builder and inspects the result through `written`,
// `default_bits` and report_texts. The die is passed to the builder on each call, so it can be
// replaced without a new builder.
class MoltaHssiBlocksTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 10);
    // The Y extent of 3 matters to the LEIM table: its last row gets 40 * 3 - 80 = 40 indexes from
    // it.
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, 3);
    // The device gets its extents here but no elements, so a test that skips standard_die sees the
    // builder with no AUX, LC or 10G blocks.
    fresh_die();
  }
  // Replaces the die with an empty one. The old one goes through OBJECT_DELETER, so group pointers
  // taken from it must not be used afterwards. An existing builder stays usable.
  void fresh_die() { m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u)); }
  // Registers the element and then one instance of it. Instances of one element are numbered in
  // the order of these calls, which is what the instance numbers in the expected writes rest on. A
  // failed ASSERT_TRUE leaves only this helper, so the test itself goes on.
  void add(int element, unsigned gid, int x, int y, int z, int phys) {
    m_device->basic_info.add_element(EL(element));
    ASSERT_TRUE(
        m_device->die_info.add_instance(EL(element), DEV_STANDIN_DIE_INFO::INSTANCE{gid, x, y, z, {{0, phys}}, {}}));
  }
  // AUX blocks "A0" (icd 20, y 0) and "A1" (icd 21, y 10), A1 first in instance order.
  // LC instances "LC0" (icd 7, y 0) and "LC1" (icd 8, y 10) with their PLL, CMU and clock
  // divider, but one LC element only. 10G corners "C0" to "C4" (icd 30 to 34, y 0 to 40):
  // C0 and C1 have every sub-block, C1 first in instance order; C2 to C4 have transmitters
  // only.
  void standard_die() {
    // With y 10 added before y 0, instance order runs against icd and position order: icd 21 is
    // instance 0 and icd 20 is instance 1. Code that took the order of the names for the instance
    // number would put its bits on the wrong block.
    add(589, 501, 3, 10, 0, 1);
    add(589, 500, 3, 0, 0, 1);
    // A single LC element against two sets of sub-blocks: the LC groups get a count of 1, while
    // LC1's sub-blocks resolve to instance 1.
    // LcBitOfAnInstanceBeyondTheLcCountIsReportedNotWritten depends on this mismatch.
    add(697, 600, 5, 0, 0, 1);
    for (int lc = 0; lc < 2; ++lc) {
      // Element 194 is used here and again in the corners below; the z and the last number tell
      // the uses apart, so they cannot be changed freely.
      add(194, 610 + lc, 5, 10 * lc, 135, 474);
      add(587, 620 + lc, 5, 10 * lc, 137, 474);
      add(696, 630 + lc, 5, 10 * lc, 136, 468);
    }
    // Each row is element, z and the physical number given to `add`. Element 194 occurs three
    // times, at z 140, 135 and 136 with a different physical number each time, so the element
    // alone does not identify a sub-block.
    const int kinds[][3] = {{692, 141, 460}, {694, 139, 460}, {1319, 142, 460}, {194, 140, 473},
                            {194, 135, 471}, {194, 136, 472}, {587, 138, 460},  {696, 137, 467}};
    // Corner 1 goes first, for the same reason as A1 above. The gids come from 700 + 10 * corner +
    // k, so C1 holds 710 to 717 and C0 holds 700 to 707, with no overlap.
    for (int corner : {1, 0})
      for (int k = 0; k < 8; ++k) add(kinds[k][0], 700 + 10 * corner + k, 9, 10 * corner, kinds[k][1], kinds[k][2]);
    // These repeat row 1 of `kinds`, hence the + 1 in the gid: 721, 731 and 741. Transmitters are
    // then numbered C1 = 0, C0 = 1, C2 = 2, C3 = 3 and C4 = 4, and the corner groups have four
    // instances, so C4 is the one that falls outside.
    for (int corner = 2; corner < 5; ++corner) add(694, 700 + 10 * corner + 1, 9, 10 * corner, 139, 460);
    // The names the RBA lines use. Each position repeats one given to `add` above; a record with
    // another position would no longer lead to its instance.
    add_coord_map(m_device->dirt,
                  {{"AUX", {{20, "A0", 3, 0}, {21, "A1", 3, 10}}},
                   {"LC", {{7, "LC0", 5, 0}, {8, "LC1", 5, 10}}},
                   {"CORNER_10G",
                    {{30, "C0", 9, 0}, {31, "C1", 9, 10}, {32, "C2", 9, 20}, {33, "C3", 9, 30}, {34, "C4", 9, 40}}}});
  }
  // Makes the builder over the device as it stands, so a test adds its elements and extents first.
  // Clearing the reports and the captured output at the end means that a test counts only what its
  // own build or read raises.
  void make() {
    m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  // Builds the three sets of groups into one die, for tests that read lines of more than one kind.
  // What the builds report and log is dropped, since other tests check it.
  void build_blocks() {
    m_builder->build_hssi_aux_groups(m_die.get());
    m_builder->build_hssi_lc_groups(m_die.get());
    m_builder->build_hssi_10g_corner_groups(m_die.get());
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  // Runs lines through the builder's whole CFF reader, from an RBA text with a single $CFF
  // section. The returned flag is true when reading stopped at a line the reader does not handle,
  // and false when the section ended; the string is the prefix the parser then stands on. A
  // trailing H_CFF_PMA_6G line gives {true, "H_CFF_PMA_6G"}. Groups must already be in m_die, or
  // there is nothing to write to.
  std::pair<bool, std::string> read_cff(const std::string& lines) {
    m_file = rba_text("$CFF\n" + lines);
    m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&m_device->basic_info, &m_device->die_info, 0, 0, 0);
    // The reader expects the parser to stand on the first line with its prefix already read, so
    // these two steps come first and in this order. They are EXPECT checks because gtest's fatal
    // assertions cannot be used in a function that returns a value.
    EXPECT_TRUE(m_parser->read_section_name(*m_file));
    EXPECT_TRUE(m_parser->read_rba_cff_prefix(*m_file));
    // From here on, reports come only from the read itself, whatever the group builds before it
    // raised.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    const bool result = m_builder->read_rba_cff_hssi(*m_file, m_parser.get(), m_die.get());
    return {result, m_parser->get_prefix()};
  }
  // One CFF line: the kind, five zero fields, the bit address, the bit name and the block's name.
  // cff("H_CFF_PMA_AUX", 1, "XBG_PDB", "A0") gives "H_CFF_PMA_AUX 0 0 0 0 0 1 XBG_PDB A0" and a
  // newline. The first operand is made a std::string so that the + signs join text and do not add
  // pointers.
  static std::string cff(const char* kind, int address, const std::string& name, const std::string& index) {
    return std::string(kind) + " 0 0 0 0 0 " + std::to_string(address) + " " + name + " " + index + "\n";
  }
  // Collects each bit that has an address from the die's groups, so one map comparison shows both
  // that the expected bits were written and that no others were. The key has no group kind in it:
  // two groups alike in type, index and block would share keys, and the later one would win.
  WRITES written() const {
    WRITES out;
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
      const int type = group->get_type(), index = group->get_index(), block = group->get_block_type();
      // DUMB groups have no mux. Their value sits in the group itself, one per instance, so they
      // are read here and given code bit -1 to keep them apart from bit 0 of a mux. The value -1
      // means that no address was set.
      if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
        for (unsigned i = 0; i < dumb->get_count(); ++i)
          if (dumb->get_bit_value(i) != -1) out[POSITION(type, index, block, i, -1)] = dumb->get_bit_value(i);
        continue;
      }
      // STD and STLMAP groups are read alike through their common base. A group of another kind is
      // passed over.
      ASMDB_ARCH_GROUP_MUXED* muxed = group->cast_to_std();
      if (muxed == nullptr) muxed = group->cast_to_stlmap();
      if (muxed == nullptr) continue;
      for (unsigned i = 0; i < muxed->get_num_instances(); ++i) {
        // Only mux slot 0 is looked at. A bit written into a further slot would not show up in the
        // result.
        const ASMDB_MUX* mux = muxed->get_mux(i, 0);
        for (unsigned b = 0; mux != nullptr && b < mux->get_size(); ++b)
          if (mux->get_bit_value(b) != -1)
            out[POSITION(type, index, block, i, static_cast<int>(b))] = mux->get_bit_value(b);
      }
    }
    return out;
  }
  // The addresses recorded as default bits on the die, a list apart from the bits held in groups.
  // One line can reach both: in AuxRulesPlaceEachBitOfBothBlocks, RBG_BYPASS at address 6 appears
  // here and in `written`.
  std::vector<int> default_bits() const { return m_die->get_default_bits(); }

  // The die holds exactly the rows' groups, in row order, each logged before it as its name
  // and `suffix`. With `instances` each group has that many instances and mux 0 is read at
  // the last one; with 0 the count is left alone and mux 0 is read at instance 0.
  void expect_rows_in_order(const std::vector<GROUP_ROW>& rows, const std::string& suffix, unsigned instances) {
    // Holds everything logged since make() cleared the output, so exactly one build may lie
    // between make() and this call.
    const std::vector<std::string> lines = CERR.get_captured_lines();
    // Both sizes are asserted before the loop, because it uses one index for the rows, the groups
    // and the log lines.
    ASSERT_EQ(m_die->get_num_arch_groups(), rows.size());
    ASSERT_EQ(lines.size(), rows.size());
    // With 4 instances, mux 0 is read at instance 3. The last instance shows that the mux reaches
    // the whole count, where instance 0 would prove only that one exists.
    const unsigned at = instances > 0 ? instances - 1 : 0;
    for (unsigned g = 0; g < rows.size(); ++g) {
      const GROUP_ROW& r = rows[g];
      SCOPED_TRACE(r.name);
      EXPECT_EQ(lines[g], std::string(r.name) + suffix);
      ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
      EXPECT_EQ(group->get_type(), r.type);
      EXPECT_EQ(group->get_index(), r.index);
      EXPECT_EQ(group->get_block_type(), r.block);
      // A DUMB row ends here: there is no mux to read, and its `width`, `aux` and `settings` are
      // not looked at.
      if (r.kind == DUMB) {
        ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb();
        ASSERT_NE(dumb, nullptr);
        if (instances > 0) {
          EXPECT_EQ(dumb->get_count(), instances);
        }
        EXPECT_EQ(dumb->get_flag(), r.flag);
        continue;
      }
      if (r.kind == STLMAP) {
        ASMDB_ARCH_GROUP_STLMAP* stlmap = group->cast_to_stlmap();
        ASSERT_NE(stlmap, nullptr);
        if (instances > 0) {
          EXPECT_EQ(stlmap->get_num_instances(), instances);
        }
        // The class is checked as well as the width, since an encoded mux of the same width would
        // give the same get_size().
        ASSERT_NE(dynamic_cast<const ASMDB_STL_MAPPED_ENCODED_MUX*>(stlmap->get_mux(at, 0)), nullptr);
        EXPECT_EQ(stlmap->get_mux(at, 0)->get_size(), r.width);
        ASSERT_NE(stlmap->get_aux_map(0), nullptr);
        // The whole map is compared, so a pair too many fails just as a missing one does.
        EXPECT_EQ(*stlmap->get_aux_map(0)->get_map(), r.settings);
        continue;
      }
      ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std();
      ASSERT_NE(std_group, nullptr);
      if (instances > 0) {
        EXPECT_EQ(std_group->get_num_instances(), instances);
      }
      // Asserted non-null, because the checks below call through it.
      const ASMDB_MUX* mux = std_group->get_mux(at, 0);
      ASSERT_NE(mux, nullptr);
      EXPECT_EQ(mux->get_size(), r.width);
      if (r.kind == ENCODED) {
        EXPECT_NE(dynamic_cast<const ASMDB_ENCODED_MUX*>(mux), nullptr);
        // A plain encoded mux has no table of codes beside it. That absence is what separates
        // ENCODED from MAPPED in these rows.
        EXPECT_EQ(std_group->get_aux_mux(0), nullptr);
        continue;
      }
      EXPECT_NE(dynamic_cast<const ASMDB_MAPPED_ENCODED_MUX*>(mux), nullptr);
      const ASMDB_MUX* aux = std_group->get_aux_mux(0);
      ASSERT_NE(aux, nullptr);
      std::vector<int> codes;
      // In the aux mux the position is the setting and the "bit value" is that setting's code, not
      // an address. Comparing the full vector also fixes how many settings there are, -2 entries
      // included.
      for (unsigned s = 0; s < aux->get_size(); ++s) codes.push_back(aux->get_bit_value(s));
      EXPECT_EQ(codes, r.aux);
    }
  }

  // Members are destroyed in reverse order. The builder and the parser were given pointers into
  // the device, so the device is declared first and outlives both.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<ASMDB_DIE, OBJECT_DELETER> m_die;
  std::unique_ptr<BUILDER> m_builder;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

// Reported for a line whose block name is not in the coordinate map; the AUX lines below use "AX"
// for it.
const char* const kUnknownA = "Unrecognized index found in the RBA: AX";

// ---------------------------------------------------------------- AUX

TEST_F(MoltaHssiBlocksTest, AuxGroupsCountTheAuxBlocksAndLogTheirNames) {
  standard_die();
  make();
  m_builder->build_hssi_aux_groups(m_die.get());
  EXPECT_TRUE(report_texts().empty());
  ASSERT_EQ(m_die->get_num_arch_groups(), 9u);
  // In DUMB rows the last value is the group's default bit. In the two STD rows it is not read,
  // and the width of 5 is checked below instead. 1262 is the only DUMB group here whose default is
  // false.
  const std::vector<std::tuple<int, bool, bool>> expected = {
      // type, DUMB, flag (STD: 5-bit code)
      {1268, true, true}, {2472, true, true},   {1262, true, false},  {1263, true, true}, {1264, true, true},
      {1265, true, true}, {1266, false, false}, {1267, false, false}, {1269, true, true}};
  for (unsigned g = 0; g < 9; ++g) {
    ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
    EXPECT_EQ(group->get_type(), std::get<0>(expected[g]));
    EXPECT_EQ(group->get_index(), -1);
    EXPECT_EQ(group->get_block_type(), BT(71));
    if (std::get<1>(expected[g])) {
      ASSERT_NE(group->cast_to_dumb(), nullptr);
      // Both AUX blocks of standard_die count, so each group has two instances.
      EXPECT_EQ(group->cast_to_dumb()->get_count(), 2u);
      EXPECT_EQ(group->cast_to_dumb()->get_flag(), std::get<2>(expected[g]));
    } else {
      ASSERT_NE(group->cast_to_std(), nullptr);
      EXPECT_EQ(group->cast_to_std()->get_num_instances(), 2u);
      EXPECT_EQ(group->cast_to_std()->get_mux(0, 0)->get_size(), 5u);
    }
  }
  // One log line per group, in build order. The first two and the last are enough here to show
  // that the names follow the groups.
  const std::vector<std::string> lines = CERR.get_captured_lines();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines.front(), "VH_AUX_ENABLE_BANDGAP");
  EXPECT_EQ(lines[1], "VH_AUX_BYPASS_BANDGAP_VOLTAGE");
  EXPECT_EQ(lines.back(), "VH_AUX_ENABLE_RTEST");
}

// Without standard_die the AUX element is unknown to the device. The builder reports that once,
// not per group, and still makes all nine groups with a count of zero, so code that looks a group
// up by type keeps finding it.
TEST_F(MoltaHssiBlocksTest, AuxGroupsWithoutTheAuxElementHaveNoInstances) {
  make();
  m_builder->build_hssi_aux_groups(m_die.get());
  EXPECT_EQ(report_texts(), std::vector<std::string>{"aux_desc != NULL"});
  ASSERT_EQ(m_die->get_num_arch_groups(), 9u);
  EXPECT_EQ(m_die->get_arch_group(0)->cast_to_dumb()->get_count(), 0u);
  // Group 7 is 1267, one of the two STD groups; the DUMB group above covers the other kind.
  EXPECT_EQ(m_die->get_arch_group(7)->cast_to_std()->get_num_instances(), 0u);
}

// One read covers the table of AUX names: names that write a bit, names that only give a default
// bit, names that do neither, a number past its bound, an unknown name and an unknown block. Each
// line has its own address from 1 to 26, so the results can be traced back to the line that caused
// them.
TEST_F(MoltaHssiBlocksTest, AuxRulesPlaceEachBitOfBothBlocks) {
  standard_die();
  make();
  build_blocks();
  // The 21 at the end is the icd index of A1, the block named on the XRPI_RZCAL2 line. The entry
  // is in the table before the read, and the size check at the end would show if a lookup had
  // added another.
  m_builder->m_rpi_table["AUX_XRPI_RZCAL2_21"] = "HSSI_AUX_INV";
  // A0 is instance 1, A1 instance 0.
  auto r = read_cff(cff("H_CFF_PMA_AUX", 1, "XBG_PDB", "A0") + cff("H_CFF_PMA_AUX", 2, "XBG_PDB", "A1") +
                    cff("H_CFF_PMA_AUX", 3, "RBG_LST0", "A0") + cff("H_CFF_PMA_AUX", 4, "RBG_LST3", "A0") +
                    cff("H_CFF_PMA_AUX", 5, "RBG_LST4", "A0") + cff("H_CFF_PMA_AUX", 6, "RBG_BYPASS", "A1") +
                    cff("H_CFF_PMA_AUX", 7, "RZTXWR", "A0") + cff("H_CFF_PMA_AUX", 8, "RZRXWR", "A0") +
                    cff("H_CFF_PMA_AUX", 9, "RZCAL", "A0") + cff("H_CFF_PMA_AUX", 10, "RZ50_SELECT", "A0") +
                    cff("H_CFF_PMA_AUX", 11, "R_TX_IMPCTRL0", "A0") + cff("H_CFF_PMA_AUX", 12, "R_RX_IMPCTRL1", "A0") +
                    cff("H_CFF_PMA_AUX", 13, "R_RX_IMPCTRL2", "A0") + cff("H_CFF_PMA_AUX", 14, "R_BIT_TX3", "A1") +
                    cff("H_CFF_PMA_AUX", 15, "R_BIT_RX4", "A0") + cff("H_CFF_PMA_AUX", 16, "R_BIT_TX5", "A0") +
                    cff("H_CFF_PMA_AUX", 17, "RTEST", "A0") + cff("H_CFF_PMA_AUX", 18, "RATB_EN", "A0") +
                    cff("H_CFF_PMA_AUX", 19, "XNU", "A0") + cff("H_CFF_PMA_AUX", 20, "XRPI_RZCAL2", "A1") +
                    cff("H_CFF_PMA_AUX", 21, "FOO", "A0") + cff("H_CFF_PMA_AUX", 22, "RZCAL", "AX") +
                    cff("H_CFF_PMA_AUX", 23, "R_TX_IMPCTRL0", "AX") + cff("H_CFF_PMA_AUX", 24, "XRPI1", "AX") +
                    cff("H_CFF_PMA_AUX", 25, "R_RX_IMPCTRL0", "A1") + cff("H_CFF_PMA_6G", 26, "X", "L0"));
  // True because the last line, H_CFF_PMA_6G, is not taken by the reader; the parser is left
  // standing on it.
  EXPECT_TRUE(r.first);
  EXPECT_EQ(r.second, "H_CFF_PMA_6G");
  // For names with a number, the number is the code bit: R_BIT_TX3 on A1 lands on bit 3 of 1267 at
  // instance 0, and R_BIT_RX4 on A0 lands on bit 4 of 1266 at instance 1. Addresses missing from
  // this map, such as 4, 12, 18 and 19, wrote nothing.
  const WRITES expected = {{POSITION(1268, -1, 71, 1, -1), 1},  {POSITION(1268, -1, 71, 0, -1), 2},
                           {POSITION(2472, -1, 71, 0, -1), 6},  {POSITION(1264, -1, 71, 1, -1), 7},
                           {POSITION(1263, -1, 71, 1, -1), 8},  {POSITION(1262, -1, 71, 1, -1), 9},
                           {POSITION(1265, -1, 71, 1, -1), 10}, {POSITION(1267, -1, 71, 0, 3), 14},
                           {POSITION(1266, -1, 71, 1, 4), 15},  {POSITION(1269, -1, 71, 1, -1), 17}};
  EXPECT_EQ(written(), expected);
  // An unknown index text still gives its default bit.
  EXPECT_EQ(default_bits(), (std::vector<int>{3, 6, 11, 23, 25}));
  // In line order: RBG_LST4, R_RX_IMPCTRL2 and R_BIT_TX5 each go one past their bound (4, 2 and
  // 5), then come the XRPI line, FOO, and the three lines with "AX". Each of these lines raises
  // one report and does not stop the read.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{
                                "(cff_index >= 0) && (cff_index < 4)", "(cff_index >= 0) && (cff_index < 2)",
                                "(cff_index >= 0) && (cff_index < 5)",
                                // the RPI table's name reaches the invert records (none here)
                                "Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit.",
                                "Found unknown H_CFF_AUX bit in CFF section: FOO", kUnknownA, kUnknownA, kUnknownA}));
  // The RPI name is "AUX_" + the name, keyed with the block's icd index; the line of the
  // unknown text looks nothing up.
  EXPECT_EQ(m_builder->m_rpi_table.size(), 1u);
  EXPECT_EQ(CERR.get_captured_text().find("not found"), std::string::npos);
}

// The run of H_CFF_PMA_AUX lines ends either at the end of the section or at the first line of
// another kind. The first half covers the former, through the whole reader. The second calls the
// AUX reader directly while the parser stands on a line that is not its own.
TEST_F(MoltaHssiBlocksTest, AuxReaderTakesOnlyItsOwnRun) {
  standard_die();
  make();
  build_blocks();
  auto r = read_cff(cff("H_CFF_PMA_AUX", 1, "RTEST", "A0") + cff("H_CFF_PMA_AUX", 2, "RTEST", "A1"));
  EXPECT_FALSE(r.first) << "the section ends with the run";
  EXPECT_EQ(written().size(), 2u);
  // `written` looks at the whole die, so the two RTEST bits of the first half have to go before
  // the second.
  fresh_die();
  build_blocks();
  // The file and the parser are set up by hand because read_cff goes through read_rba_cff_hssi,
  // which dispatches by kind; this half has to reach read_rba_cff_aux itself.
  m_file = rba_text("$CFF\n" + cff("H_CFF_PMA_6G", 1, "X", "L0") + cff("H_CFF_PMA_AUX", 2, "RTEST", "A0"));
  m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&m_device->basic_info, &m_device->die_info, 0, 0, 0);
  ASSERT_TRUE(m_parser->read_section_name(*m_file));
  ASSERT_TRUE(m_parser->read_rba_cff_prefix(*m_file));
  // True means that the section still has a line to be handled, here the 6G line the parser was on
  // from the start.
  EXPECT_TRUE(m_builder->read_rba_cff_aux(*m_file, m_parser.get(), m_die.get()));
  // The parser did not move: the AUX line behind the 6G one is not searched for, and its address 2
  // is not written.
  EXPECT_EQ(m_parser->get_cff_name(), "H_CFF_PMA_6G");
  EXPECT_TRUE(written().empty());
}

// ---------------------------------------------------------------- LC

TEST_F(MoltaHssiBlocksTest, LcGroupCensus) {
  standard_die();
  make();
  m_builder->build_hssi_lc_groups(m_die.get());
  EXPECT_TRUE(report_texts().empty());
  ASSERT_EQ(m_die->get_num_arch_groups(), 42u);
  // The LC groups all go into the die's global list, which is the list that `written` walks.
  EXPECT_EQ(m_die->get_num_local_arch_groups(), 0u);
  std::map<ASMDB_ARCH_GROUP_KIND, int> kinds;
  std::vector<int> types;
  for (unsigned g = 0; g < 42; ++g) {
    ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
    ++kinds[group->get_kind()];
    types.push_back(group->get_type());
    EXPECT_EQ(group->get_index(), -1);
    const int block = group->get_block_type();
    // The three block types the LC groups are spread over. A name's group is found by type and
    // block together, so both have to be right.
    EXPECT_TRUE(block == 231 || block == 232 || block == 242) << group->get_type();
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      EXPECT_EQ(dumb->get_count(), 1u) << "one LC element";
      // 1607 is the one DUMB group of the LC set whose default bit is false.
      EXPECT_EQ(dumb->get_flag(), group->get_type() != 1607) << group->get_type();
    }
  }
  // 15 + 24 + 3 gives the 42 groups asserted above.
  EXPECT_EQ(kinds[ASMDB_ARCH_GROUP_KIND_DUMB], 15);
  EXPECT_EQ(kinds[ASMDB_ARCH_GROUP_KIND_STD], 24);
  EXPECT_EQ(kinds[ASMDB_ARCH_GROUP_KIND_STLMAP], 3);
  // Creation order is not type order: 1646 comes before 1643, and 1644 is last. Sorting the build
  // by type would fail here.
  EXPECT_EQ(std::vector<int>(types.end() - 7, types.end()),
            (std::vector<int>{1640, 1641, 1646, 1643, 1645, 1642, 1644}));
  EXPECT_EQ(m_die->find_arch_group(ASMDB_ARCH_GROUP_KIND_DUMB, GT(1605), -1, BT(231)) != nullptr, true);
  // Mapped codes, holes included; widths.
  const struct {
    // The code bits needed follow from the largest code: 1626 has code 6 and so needs three bits,
    // and 1622 goes up to 15 and needs four. Codes may repeat: in 1621 settings 3 and 4 share code
    // 3, and settings 2 and 6 share code 2.
    int type, block;
    unsigned width;
    std::vector<int> aux;
  } mapped[] = {
      {1622, 231, 4, {-2, 0, 4, 8, 9, 10, 12, 13, 14, 11, 15}},
      {1621, 231, 3, {0, 1, 2, 3, 3, 4, 2}},
      {1626, 231, 3, {-2, 0, 1, -2, 2, -2, -2, -2, 6}},
      {1644, 242, 1, {-2, -2, -2, -2, 0, 1}},
      {1619, 231, 1, {0, 1}},
  };
  for (const auto& m : mapped) {
    ASMDB_ARCH_GROUP_BASE* base = m_die->find_arch_group(ASMDB_ARCH_GROUP_KIND_STD, GT(m.type), -1, BT(m.block));
    ASSERT_NE(base, nullptr) << m.type;
    const ASMDB_MUX* aux = base->cast_to_std()->get_aux_mux(0);
    ASSERT_NE(aux, nullptr) << m.type;
    // The codes come from the aux mux and the width from mux 0, so the two checks below look at
    // different objects of the same group.
    std::vector<int> values;
    for (unsigned s = 0; s < aux->get_size(); ++s) values.push_back(aux->get_bit_value(s));
    EXPECT_EQ(values, m.aux) << m.type;
    EXPECT_EQ(base->cast_to_std()->get_mux(0, 0)->get_size(), m.width) << m.type;
  }
  // Setting 25 has code 1 and the other 33 have code 0. Unlike a -2 entry, a 0 is a real code, so
  // each of the 34 settings can be encoded.
  const ASMDB_MUX* vcceh =
      m_die->find_arch_group(ASMDB_ARCH_GROUP_KIND_STD, GT(1609), -1, BT(232))->cast_to_std()->get_aux_mux(0);
  ASSERT_EQ(vcceh->get_size(), 34u);
  for (unsigned s = 0; s < 34; ++s) EXPECT_EQ(vcceh->get_bit_value(s), s == 25 ? 1 : 0) << s;
  // STL maps hold the coded settings only.
  const struct {
    // In 1617 several settings share a code: 9 and 15 both give 3, and 12 and 18 both give 12.
    // Settings between the listed ones, such as 4 and 13, have no pair at all.
    int type;
    ASMDB_INDEX_MAP_WRAPPER::MAP pairs;
  } stlmaps[] = {
      {1613, {{1600, 0}, {2400, 1}, {3200, 2}, {4000, 3}}},
      {1624, {{1, 0}, {2, 1}, {4, 2}, {8, 3}}},
      {1617,
       {{2, 0},
        {3, 8},
        {5, 1},
        {6, 9},
        {7, 2},
        {8, 10},
        {9, 3},
        {10, 11},
        {11, 4},
        {12, 12},
        {15, 3},
        {16, 11},
        {17, 4},
        {18, 12},
        {20, 6},
        {21, 14}}},
  };
  for (const auto& m : stlmaps) {
    ASMDB_ARCH_GROUP_BASE* base = m_die->find_arch_group(ASMDB_ARCH_GROUP_KIND_STLMAP, GT(m.type), -1, BT(231));
    ASSERT_NE(base, nullptr) << m.type;
    EXPECT_EQ(*base->cast_to_stlmap()->get_aux_map(0)->get_map(), m.pairs) << m.type;
  }
  // The build logs one line for each group and nothing else.
  const std::vector<std::string> lines = CERR.get_captured_lines();
  ASSERT_EQ(lines.size(), 42u);
  EXPECT_EQ(lines.front(), "VH_LC_CMU_RESET_LOOPFILTER");
  EXPECT_EQ(lines.back(), "VH_LC_CLKDIV_DIVIDE_BY");
}

// Every LC group in creation order, with its progress line, kind, block, default bit, width
// and codes (mapped: the code of every setting; STL-mapped: every coded setting).
TEST_F(MoltaHssiBlocksTest, LcGroupRowsInOrder) {
  // The expected table is compared with 0 for `instances`, so counts are not checked and the muxes
  // are read at instance 0, the only one that a single LC element gives. LcGroupCensus covers the
  // count of the DUMB groups.
  standard_die();
  make();
  m_builder->build_hssi_lc_groups(m_die.get());
  // clang-format off
  const std::vector<GROUP_ROW> rows = {
      {"VH_LC_CMU_RESET_LOOPFILTER", 1605, DUMB, -1, 231, true, 0, {}, {}},
      {"VH_LC_CMU_USE_QUAD_RESET", 1606, DUMB, -1, 232, true, 0, {}, {}},
      {"VH_LC_CMU_RESET_ALL_CMU_DFFS_AND_LOOPFILTER", 1607, DUMB, -1, 232, false, 0, {}, {}},
      {"VH_LC_CMU_CLKMUX_PDB", 1608, DUMB, -1, 232, true, 0, {}, {}},
      {"VH_LC_CMU_VCCEH_RVCCHLOW_VCO", 1609, MAPPED, -1, 232, false, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
      {"VH_LC_CMU_VCCEH_RVCCHLOW_CP", 1610, MAPPED, -1, 232, false, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
      {"VH_LC_PLL_PDB", 1611, DUMB, -1, 231, true, 0, {}, {}},
      {"VH_LC_PLL_LOOP_FILTER_RIPPLE_C_CTRL", 1612, ENCODED, -1, 231, false, 2, {}, {}},
      {"VH_LC_PLL_LOOP_FILTER_RIPPLE_R_CTRL", 1613, STLMAP, -1, 231, false, 2, {}, {{1600, 0}, {2400, 1}, {3200, 2}, {4000, 3}}},
      {"VH_LC_PLL_CHARGE_PUMP_CURRENT_TEST_ENABLE", 1614, DUMB, -1, 231, true, 0, {}, {}},
      {"VH_LC_PLL_CHARGE_PUMP_UP_CURRENT_TEST_ENABLE", 1615, DUMB, -1, 231, true, 0, {}, {}},
      {"VH_LC_PLL_CHARGE_PUMP_DOWN_CURRENT_TEST_ENABLE", 1616, DUMB, -1, 231, true, 0, {}, {}},
      {"VH_LC_PLL_CHARGE_PUMP_CURRENT_CTRL", 1617, STLMAP, -1, 231, false, 4, {}, {{2, 0}, {3, 8}, {5, 1}, {6, 9}, {7, 2}, {8, 10}, {9, 3}, {10, 11}, {11, 4}, {12, 12}, {15, 3}, {16, 11}, {17, 4}, {18, 12}, {20, 6}, {21, 14}}},
      {"VH_LC_PLL_CHARGE_PUMP_MODE", 1618, DUMB, -1, 231, true, 0, {}, {}},
      {"VH_LC_PLL_VCO_RANGE", 1619, MAPPED, -1, 231, false, 1, {0, 1}, {}},
      {"VH_LC_PLL_VOLT_REG_CTRL", 1620, ENCODED, -1, 231, false, 3, {}, {}},
      {"VH_LC_PLL_VOLT_REG_OUTPUT", 1621, MAPPED, -1, 231, false, 3, {0, 1, 2, 3, 3, 4, 2}, {}},
      {"VH_LC_PLL_CRU_CLOCK_SELECT", 1622, MAPPED, -1, 231, false, 4, {-2, 0, 4, 8, 9, 10, 12, 13, 14, 11, 15}, {}},
      {"VH_LC_PLL_LOW_SPEED_TEST_SELECT", 1623, ENCODED, -1, 231, false, 4, {}, {}},
      {"VH_LC_PLL_VCO_POST_SCALE", 1624, STLMAP, -1, 231, false, 2, {}, {{1, 0}, {2, 1}, {4, 2}, {8, 3}}},
      {"VH_LC_PLL_MULTIPLY_BY", 1625, MAPPED, -1, 231, false, 4, {-2, 0, -2, -2, 2, 3, -2, -2, 4, -2, 5, -2, -2, -2, -2, -2, 6, -2, -2, -2, 7, -2, -2, -2, -2, 8}, {}},
      {"VH_LC_PLL_PREDIVIDE_BY", 1626, MAPPED, -1, 231, false, 3, {-2, 0, 1, -2, 2, -2, -2, -2, 6}, {}},
      {"VH_LC_PLL_LOW_GEAR_PASSGATE_VOLT_SELECT", 1627, DUMB, -1, 231, true, 0, {}, {}},
      {"VH_LC_CLKDIV_CPULSE_DRIVE_TOP_SELECT", 1628, ENCODED, -1, 242, false, 2, {}, {}},
      {"VH_LC_CLKDIV_CPULSE_DRIVE_BOTTOM_SELECT", 1629, ENCODED, -1, 242, false, 2, {}, {}},
      {"VH_LC_CLKDIV_HFCLK_DRIVE_TOP_SELECT", 1630, ENCODED, -1, 242, false, 2, {}, {}},
      {"VH_LC_CLKDIV_HFCLK_DRIVE_BOTTOM_SELECT", 1631, ENCODED, -1, 242, false, 2, {}, {}},
      {"VH_LC_CLKDIV_LFCLK_DRIVE_TOP_SELECT", 1632, ENCODED, -1, 242, false, 2, {}, {}},
      {"VH_LC_CLKDIV_LFCLK_DRIVE_BOTTOM_SELECT", 1633, ENCODED, -1, 242, false, 2, {}, {}},
      {"VH_LC_CLKDIV_PCLK_DRIVE_TOP_SELECT", 1634, ENCODED, -1, 242, false, 2, {}, {}},
      {"VH_LC_CLKDIV_PCLK_DRIVE_BOTTOM_SELECT", 1635, ENCODED, -1, 242, false, 2, {}, {}},
      {"VH_LC_CLKDIV_HCLK_DRIVE_TOP_SELECT", 1636, ENCODED, -1, 242, false, 2, {}, {}},
      {"VH_LC_CLKDIV_HCLK_DRIVE_BOTTOM_SELECT", 1637, ENCODED, -1, 242, false, 2, {}, {}},
      {"VH_LC_CLKDIV_GEN2GEN1_DRIVE_TOP_SELECT", 1638, ENCODED, -1, 242, false, 2, {}, {}},
      {"VH_LC_CLKDIV_GEN2GEN1_DRIVE_BOTTOM_SELECT", 1639, ENCODED, -1, 242, false, 2, {}, {}},
      {"VH_LC_CLKDIV_PCIE_SW_DRIVE_SELECT", 1640, DUMB, -1, 242, true, 0, {}, {}},
      {"VH_LC_CLKDIV_ENABLE_DYNAMIC_DIVIDER", 1641, DUMB, -1, 242, true, 0, {}, {}},
      {"VH_LC_CLKDIV_USE_REFCLKIN_SELECT", 1646, ENCODED, -1, 242, false, 2, {}, {}},
      {"VH_LC_CLKDIV_CLKGENBUF_PDB", 1643, DUMB, -1, 242, true, 0, {}, {}},
      {"VH_LC_CLKDIV_USE_REFCLK_POST_DIVIDER", 1645, DUMB, -1, 242, true, 0, {}, {}},
      {"VH_LC_CLKDIV_USE_VCO_BYPASS", 1642, DUMB, -1, 242, true, 0, {}, {}},
      {"VH_LC_CLKDIV_DIVIDE_BY", 1644, MAPPED, -1, 242, false, 1, {-2, -2, -2, -2, 0, 1}, {}},
  };
  // clang-format on
  expect_rows_in_order(rows, "", 0);
}

// Same contract as for AUX: a missing element is reported once, and the full set of 42 groups is
// still made, with no instances.
TEST_F(MoltaHssiBlocksTest, LcGroupsWithoutTheLcElementHaveNoInstances) {
  make();
  m_builder->build_hssi_lc_groups(m_die.get());
  EXPECT_EQ(report_texts(), std::vector<std::string>{"lc_desc != NULL"});
  ASSERT_EQ(m_die->get_num_arch_groups(), 42u);
  EXPECT_EQ(m_die->get_arch_group(0)->cast_to_dumb()->get_count(), 0u);
}

// Drives handle_lc_bit directly with the name, its number and the block type, so the rules are
// tested without the RBA reader that normally supplies them. HardIpReaderHandsLcBitsToTheLcGroups
// covers the way through the reader.
TEST_F(MoltaHssiBlocksTest, LcBitRules) {
  standard_die();
  make();
  // These are positions in bound_texts, not the bounds themselves: kBound1 is 3 because its text
  // is the fourth. A text inserted into the array has to keep them in step.
  const int kBound2 = 0, kBound3 = 1, kBound4 = 2, kBound1 = 3;
  const char* const bound_texts[] = {"(cff_index >= 0) && (cff_index < 2)", "(cff_index >= 0) && (cff_index < 3)",
                                     "(cff_index >= 0) && (cff_index < 4)", "(cff_index >= 0) && (cff_index < 1)"};
  // -1 cannot be a position in bound_texts, so the loop can tell "no bound report" from the first
  // text.
  const int kNoReport = -1;
  // A case expects one handle_lc_bit call to write `writes`, to add the address to the default
  // bits or not, and to raise at most one report, taken either from the bound texts or from
  // other_report.
  struct CASE {
    const char* name;
    // Passed beside the name, not cut from it by the test. CMU_RCGB_PDB with 7 shows that a
    // one-bit rule ignores the number.
    uint32_t n;
    // The block type whose instance the bit belongs to. One name family can span several:
    // CMU_RDIV2 goes to 231 and CMU_RDIV5 to 242.
    int block;
    std::vector<POSITION> writes;  // at instance 0 (LC0)
    // Independent of the writes: CMU_RLCVCOVSEL1 writes a bit and is a default bit too, while
    // CMU_RLCVCOVSEL2 only writes.
    bool default_bit;
    int report;  // a bound text, or kNoReport
    const char* other_report;
  };
  // The code bit is not always the number. CMU_RIQSEL1 is bit 1 of 1622 and CMU_RREFSEL1 is bit 3
  // of the same group, so the second name fills the upper two of its four bits. CMU_RRESERVED9
  // likewise supplies bit 3 of 1617, above bits 0 to 2 from CMU_RISEL. Some bits fan out:
  // CMU_RCLKMUX_SEL0 writes one address into three groups. CMU_RRESERVED15 is accepted in silence,
  // while CMU_RRESERVED20 is reported.
  const CASE cases[] = {
      {"CMU_RCGB_PDB", 7, 242, {POSITION(1643, -1, 242, 0, -1)}, false, kNoReport, nullptr},
      {"CMU_RCGB_X_EN1", 1, 242, {POSITION(1646, -1, 242, 0, 1)}, false, kNoReport, nullptr},
      {"CMU_RCGB_X_EN2", 2, 242, {}, false, kBound2, nullptr},
      {"CMU_RCLKMUX_PDB", 0, 232, {POSITION(1608, -1, 232, 0, -1)}, false, kNoReport, nullptr},
      {"CMU_RCLKMUX_SEL0",
       0,
       242,
       {POSITION(1628, -1, 242, 0, 0), POSITION(1630, -1, 242, 0, 0), POSITION(1632, -1, 242, 0, 0)},
       true,
       kNoReport,
       nullptr},
      {"CMU_RCLKMUX_SEL2", 2, 242, {}, false, kBound2, nullptr},
      {"CMU_RCRPLCTRL1", 1, 231, {POSITION(1612, -1, 231, 0, 1)}, false, kNoReport, nullptr},
      {"CMU_RCRU_PDB", 0, 231, {POSITION(1611, -1, 231, 0, -1)}, false, kNoReport, nullptr},
      {"CMU_RCTL0", 0, 231, {POSITION(1619, -1, 231, 0, 0)}, false, kNoReport, nullptr},
      {"CMU_RCTL1", 1, 231, {}, false, kBound1, nullptr},
      {"CMU_RDIV2", 2, 231, {POSITION(1626, -1, 231, 0, 2)}, false, kNoReport, nullptr},
      {"CMU_RDIV5", 5, 242, {POSITION(1644, -1, 242, 0, 0)}, false, kNoReport, nullptr},
      {"CMU_RDIV3", 3, 231, {}, false, kNoReport, "Unexpected CMU_RDIV index"},
      {"CMU_RDYNAMIC_SW", 0, 242, {POSITION(1641, -1, 242, 0, -1)}, false, kNoReport, nullptr},
      {"CMU_RIQSEL1", 1, 231, {POSITION(1622, -1, 231, 0, 1)}, false, kNoReport, nullptr},
      {"CMU_RISEL2", 2, 231, {POSITION(1617, -1, 231, 0, 2)}, false, kNoReport, nullptr},
      {"CMU_RISEL3", 3, 231, {}, false, kBound3, nullptr},
      {"CMU_RLCVCOVSEL1", 1, 231, {POSITION(1620, -1, 231, 0, 1)}, true, kNoReport, nullptr},
      {"CMU_RLCVCOVSEL2", 2, 231, {POSITION(1620, -1, 231, 0, 2)}, false, kNoReport, nullptr},
      {"CMU_RLST3", 3, 231, {POSITION(1623, -1, 231, 0, 3)}, false, kNoReport, nullptr},
      {"CMU_RL1", 1, 231, {POSITION(1624, -1, 231, 0, 1)}, false, kNoReport, nullptr},
      {"CMU_RM_SEL1", 1, 231, {POSITION(1626, -1, 231, 0, 1)}, false, kNoReport, nullptr},
      {"CMU_RM_SEL2", 2, 231, {}, false, kBound2, nullptr},
      {"CMU_RM3", 3, 231, {POSITION(1625, -1, 231, 0, 3)}, false, kNoReport, nullptr},
      {"CMU_RM4", 4, 231, {}, false, kBound4, nullptr},
      {"CMU_RPCIE_SW_EN", 0, 242, {POSITION(1640, -1, 242, 0, -1)}, false, kNoReport, nullptr},
      {"CMU_RPFDBWCTRL0", 0, 231, {POSITION(1613, -1, 231, 0, 0)}, false, kNoReport, nullptr},
      {"CMU_RRCP_MODE", 0, 231, {POSITION(1618, -1, 231, 0, -1)}, false, kNoReport, nullptr},
      {"CMU_RREFSEL1", 1, 231, {POSITION(1622, -1, 231, 0, 3)}, false, kNoReport, nullptr},
      {"CMU_RREFSEL2", 2, 231, {}, false, kBound2, nullptr},
      {"CMU_RRESERVED1",
       1,
       242,
       {POSITION(1629, -1, 242, 0, 1), POSITION(1631, -1, 242, 0, 1), POSITION(1633, -1, 242, 0, 1)},
       true,
       kNoReport,
       nullptr},
      {"CMU_RRESERVED3",
       3,
       242,
       {POSITION(1634, -1, 242, 0, 1), POSITION(1636, -1, 242, 0, 1), POSITION(1638, -1, 242, 0, 1)},
       true,
       kNoReport,
       nullptr},
      {"CMU_RRESERVED4",
       4,
       242,
       {POSITION(1635, -1, 242, 0, 0), POSITION(1637, -1, 242, 0, 0), POSITION(1639, -1, 242, 0, 0)},
       true,
       kNoReport,
       nullptr},
      {"CMU_RRESERVED6", 6, 232, {POSITION(1609, -1, 232, 0, 0)}, false, kNoReport, nullptr},
      {"CMU_RRESERVED7", 7, 232, {POSITION(1610, -1, 232, 0, 0)}, false, kNoReport, nullptr},
      {"CMU_RRESERVED8", 8, 242, {POSITION(1645, -1, 242, 0, -1)}, false, kNoReport, nullptr},
      {"CMU_RRESERVED9", 9, 231, {POSITION(1617, -1, 231, 0, 3)}, false, kNoReport, nullptr},
      {"CMU_RRESERVED10", 10, 242, {POSITION(1642, -1, 242, 0, -1)}, false, kNoReport, nullptr},
      {"CMU_RRESERVED11", 11, 231, {POSITION(1627, -1, 231, 0, -1)}, false, kNoReport, nullptr},
      {"CMU_RRESERVED15", 15, 231, {}, false, kNoReport, nullptr},
      {"CMU_RRESERVED20", 20, 231, {}, false, kNoReport, "Unexpected CMU_RRESERVED index"},
      {"CMU_RRGLA_ISEL2", 2, 231, {POSITION(1621, -1, 231, 0, 2)}, false, kNoReport, nullptr},
      {"CMU_RTESTDNEN", 0, 231, {POSITION(1616, -1, 231, 0, -1)}, false, kNoReport, nullptr},
      {"CMU_RTESTEN_RRESET", 0, 231, {POSITION(1614, -1, 231, 0, -1)}, false, kNoReport, nullptr},
      {"CMU_RTESTUPEN", 0, 231, {POSITION(1615, -1, 231, 0, -1)}, false, kNoReport, nullptr},
      {"RCRU_URST", 0, 231, {POSITION(1605, -1, 231, 0, -1)}, false, kNoReport, nullptr},
      {"RPLL_URST", 0, 232, {POSITION(1606, -1, 232, 0, -1)}, false, kNoReport, nullptr},
      {"RRESET", 0, 232, {POSITION(1607, -1, 232, 0, -1)}, false, kNoReport, nullptr},
      {"CMU_RX", 0, 231, {}, false, kNoReport, "Found unknown H_CFF_HIP_LC bit in LC section: CMU_RX"},
  };
  for (const CASE& c : cases) {
    // Each case gets an empty die with new groups, since `written` and `default_bits` would
    // otherwise still hold the bits of the cases before it.
    fresh_die();
    m_builder->build_hssi_lc_groups(m_die.get());
    MSG_INTERNAL_ERROR::clear_reports();
    // Address 77 and icd index 7, which is LC0 and so instance 0, are the same for all cases. Only
    // the name, the number and the block type vary.
    m_builder->handle_lc_bit(m_die.get(), c.name, 77, 7, c.n, BT(c.block));
    WRITES expected;
    // A name that fans out writes the same address to each of its positions.
    for (const POSITION& p : c.writes) expected[p] = 77;
    EXPECT_EQ(written(), expected) << c.name;
    EXPECT_EQ(default_bits(), c.default_bit ? std::vector<int>{77} : std::vector<int>{}) << c.name;
    // No case sets both kinds of report, so this list has at most one entry; the comparison also
    // fails on a report that a case did not announce.
    std::vector<std::string> reports;
    if (c.report != kNoReport) reports.push_back(bound_texts[c.report]);
    if (c.other_report != nullptr) reports.push_back(c.other_report);
    EXPECT_EQ(report_texts(), reports) << c.name;
    // The LC rules are shared with other families: their reports still name the MOLTA source.
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      EXPECT_EQ(r.path, "db/fabgen3/fabgen3_molta_hssi_lc") << c.name << ": " << r.text;
  }
}

// The instance comes from the sub-block's position and the group's count from the LC elements, so
// the two can disagree. The rule must then report and leave the group alone.
TEST_F(MoltaHssiBlocksTest, LcBitOfAnInstanceBeyondTheLcCountIsReportedNotWritten) {
  standard_die();
  make();
  m_builder->build_hssi_lc_groups(m_die.get());
  MSG_INTERNAL_ERROR::clear_reports();
  // LC1's sub-blocks are instance 1; the die counts one LC element.
  m_builder->handle_lc_bit(m_die.get(), "CMU_RM3", 5, 8, 3, BT(231));
  // The three calls take the three kinds of group in turn: CMU_RM3 an STD group, RRESET a DUMB one
  // and CMU_RISEL1 an STLMAP one. That is why the middle report speaks of get_count() and the
  // outer two of get_num_instances().
  m_builder->handle_lc_bit(m_die.get(), "RRESET", 6, 8, 0, BT(232));
  m_builder->handle_lc_bit(m_die.get(), "CMU_RISEL1", 7, 8, 1, BT(231));
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"instance < arch_group->get_num_instances()",
                                                      "instance < arch_group->get_count()",
                                                      "instance < arch_group->get_num_instances()"}));
  // A missing group is passed over.
  fresh_die();
  // The new die has no groups at all. Unlike an instance out of range, a group that cannot be
  // found raises no report.
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder->handle_lc_bit(m_die.get(), "CMU_RM3", 5, 7, 3, BT(231));
  EXPECT_TRUE(report_texts().empty());
}

// The H_CFF_HIP_LC lines go through the whole reader, which has to turn the block name into an icd
// index, split off the number and choose the block type before the LC rules run.
TEST_F(MoltaHssiBlocksTest, HardIpReaderHandsLcBitsToTheLcGroups) {
  standard_die();
  make();
  build_blocks();
  read_cff(cff("H_CFF_HIP_LC", 1, "CMU_RRESERVED9", "LC1") + cff("H_CFF_HIP_LC", 2, "CMU_RDIV5", "LC0") +
           cff("H_CFF_HIP_LC", 3, "CMU_RCLKMUX_SEL1", "LC0"));
  // CMU_RDIV5 arrives at block 242 and code bit 0 of 1644. The one CMU_RCLKMUX_SEL1 line accounts
  // for the other three entries and for the default bit 3. The LC1 line at address 1 leaves only
  // its report, because its instance is 1 and the count is 1.
  const WRITES expected = {{POSITION(1644, -1, 242, 0, 0), 2},
                           {POSITION(1628, -1, 242, 0, 1), 3},
                           {POSITION(1630, -1, 242, 0, 1), 3},
                           {POSITION(1632, -1, 242, 0, 1), 3}};
  EXPECT_EQ(written(), expected);
  EXPECT_EQ(default_bits(), std::vector<int>{3});
  EXPECT_EQ(report_texts(), std::vector<std::string>{"instance < arch_group->get_num_instances()"});
}

// ---------------------------------------------------------------- 10G corner

TEST_F(MoltaHssiBlocksTest, CornerGroupCensus) {
  make();  // no 10G blocks at all: the set is fixed
  m_builder->build_hssi_10g_corner_groups(m_die.get());
  EXPECT_TRUE(report_texts().empty());
  // 63 is the sum of the 30 DUMB, 25 STD and 8 STLMAP groups counted below.
  ASSERT_EQ(m_die->get_num_arch_groups(), 63u);
  std::map<ASMDB_ARCH_GROUP_KIND, int> kinds;
  std::map<std::pair<int, int>, std::set<int>> indexes;  // (type, block) -> indexes
  for (unsigned g = 0; g < 63; ++g) {
    ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
    ++kinds[group->get_kind()];
    // Types such as 1935 are built several times under different indexes. A set per type and block
    // shows which indexes exist, whatever order they were made in.
    indexes[{group->get_type(), group->get_block_type()}].insert(group->get_index());
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      // Four instances even on a die without a single corner: unlike the AUX and LC groups, these
      // do not take their count from the device.
      EXPECT_EQ(dumb->get_count(), 4u);
      // 1073 is the only DUMB group of the corner whose default bit is false.
      EXPECT_EQ(dumb->get_flag(), group->get_type() != 1073);
    } else if (ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std()) {
      EXPECT_EQ(std_group->get_num_instances(), 4u);
    } else {
      EXPECT_EQ(group->cast_to_stlmap()->get_num_instances(), 4u);
    }
  }
  EXPECT_EQ(kinds[ASMDB_ARCH_GROUP_KIND_DUMB], 30);
  EXPECT_EQ(kinds[ASMDB_ARCH_GROUP_KIND_STD], 25);
  EXPECT_EQ(kinds[ASMDB_ARCH_GROUP_KIND_STLMAP], 8);
  // The five groups of type 1935 hang on one block type and differ only by index, so their index
  // is part of what identifies them.
  EXPECT_EQ(indexes[std::make_pair(1935, 237)], (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(indexes[std::make_pair(1165, 224)], (std::set<int>{0, 1}));
  EXPECT_EQ(indexes[std::make_pair(1166, 223)], (std::set<int>{0, 1}));
  EXPECT_EQ(indexes[std::make_pair(1937, 241)], (std::set<int>{0, 1}));
  // One default: setting 0 of the quad enable.
  ASSERT_EQ(m_die->get_default_groups().size(), 1u);
  // Kinds, widths and codes that differ by block type.
  const struct {
    // The same type can be built differently for different blocks, and that is what these rows pin
    // down. 1128 is STL-mapped with four bits on block 235 but a three-bit mapped group on 234. In
    // 1120, settings 3 and 4 have codes 1 and 2 on block 234 and codes 2 and 1 on 236.
    int type, block;
    ASMDB_ARCH_GROUP_KIND kind;
    unsigned width;
    std::vector<int> aux;  // mapped: every setting; empty for the others
  } rows[] = {
      {1128, 235, ASMDB_ARCH_GROUP_KIND_STLMAP, 4, {}},
      {1128, 234, ASMDB_ARCH_GROUP_KIND_STD, 3, {-2, -2, -2, -2, -2, 0}},
      {1111, 236, ASMDB_ARCH_GROUP_KIND_STD, 1, {1, 0}},
      {1895, 223, ASMDB_ARCH_GROUP_KIND_STD, 1, {0, 1, -2}},
      {1194, 223, ASMDB_ARCH_GROUP_KIND_STD, 3, {4, -2, -2, -2, 0, 1}},
      {1194, 225, ASMDB_ARCH_GROUP_KIND_STD, 2, {2, -2, -2, -2, 0, 1}},
      {1120, 234, ASMDB_ARCH_GROUP_KIND_STD, 2, {-2, 0, -2, 1, 2, -2, -2, -2, -2, 3, -2}},
      {1120, 236, ASMDB_ARCH_GROUP_KIND_STD, 2, {-2, 0, -2, 2, 1, -2, -2, -2, -2, 3, -2}},
      {1122, 235, ASMDB_ARCH_GROUP_KIND_STD, 2, {}},
  };
  for (const auto& r : rows) {
    ASMDB_ARCH_GROUP_BASE* base = m_die->find_arch_group(r.kind, GT(r.type), -1, BT(r.block));
    ASSERT_NE(base, nullptr) << r.type << " " << r.block;
    // The two casts give different pointer types. Bringing the first to the common base lets the
    // conditional expression have one type.
    ASMDB_ARCH_GROUP_MUXED* muxed = r.kind == ASMDB_ARCH_GROUP_KIND_STD
                                        ? static_cast<ASMDB_ARCH_GROUP_MUXED*>(base->cast_to_std())
                                        : base->cast_to_stlmap();
    // Instance 3 is the last of the four.
    EXPECT_EQ(muxed->get_mux(3, 0)->get_size(), r.width) << r.type << " " << r.block;
    if (r.aux.empty()) continue;
    const ASMDB_MUX* aux = muxed->get_aux_mux(0);
    // Only as many leading settings are compared as the row lists. 1128 on block 234 is checked
    // for settings 0 to 5 here; CornerGroupRowsInOrder compares its whole list of 41.
    for (unsigned s = 0; s < r.aux.size(); ++s) EXPECT_EQ(aux->get_bit_value(s), r.aux[s]) << r.type << " " << s;
  }
  // Here the codes fall as the settings rise: 170 has code 3 and 600 has code 0.
  EXPECT_EQ(*m_die->find_arch_group(ASMDB_ARCH_GROUP_KIND_STLMAP, GT(1124), -1, BT(234))
                 ->cast_to_stlmap()
                 ->get_aux_map(0)
                 ->get_map(),
            (ASMDB_INDEX_MAP_WRAPPER::MAP{{170, 3}, {240, 2}, {300, 1}, {600, 0}}));
  // The number of settings is the highest coded setting plus one: block 235 goes up to setting 50
  // and so has 51, while block 234 stops at 40 and has 41.
  EXPECT_EQ(m_die->find_arch_group(ASMDB_ARCH_GROUP_KIND_STD, GT(1126), -1, BT(235))
                ->cast_to_std()
                ->get_aux_mux(0)
                ->get_size(),
            51u);
  EXPECT_EQ(m_die->find_arch_group(ASMDB_ARCH_GROUP_KIND_STD, GT(1126), -1, BT(234))
                ->cast_to_std()
                ->get_aux_mux(0)
                ->get_size(),
            41u);
  const std::vector<std::string> lines = CERR.get_captured_lines();
  ASSERT_EQ(lines.size(), 63u);
  // Corner lines end in " -- 10G", which the AUX and LC lines do not have. Where a group has an
  // index, it stands in brackets before that.
  EXPECT_EQ(lines[5], "VH_QUAD_ENABLE -- 10G");
  EXPECT_EQ(lines.back(), "VH_RX_INPUT_BUFFER_ENABLE (1) -- 10G");
}

// Every group of the corner in creation order, with its progress line, kind, index, block,
// default bit, width and codes (mapped: the code of every setting; STL-mapped: every pair).
TEST_F(MoltaHssiBlocksTest, CornerGroupRowsInOrder) {
  // No device blocks are needed, since the set and its four instances are fixed. Groups of one
  // type are not always made together: index 3 of 1935 comes in the middle of the 234 block's
  // groups and index 4 near the end, so the table must follow the build and not the type.
  make();
  m_builder->build_hssi_10g_corner_groups(m_die.get());
  // clang-format off
  const std::vector<GROUP_ROW> rows = {
      {"VH_REFCLK_DIVIDER_ENABLE_DIVIDER", 1137, DUMB, -1, 225, true, 0, {}, {}},
      {"VH_TX_ENABLE_TRANSMITTER (0)", 1165, DUMB, 0, 224, true, 0, {}, {}},
      {"VH_USE_EXTRA_10G_IN (0)", 1935, DUMB, 0, 237, true, 0, {}, {}},
      {"VH_USE_EXTRA_10G_IN (1)", 1935, DUMB, 1, 237, true, 0, {}, {}},
      {"VH_USE_EXTRA_10G_IN (2)", 1935, DUMB, 2, 237, true, 0, {}, {}},
      {"VH_QUAD_ENABLE", 1073, DUMB, -1, 237, false, 0, {}, {}},
      {"VH_RX_INPUT_BUFFER_ENABLE (0)", 1166, DUMB, 0, 223, true, 0, {}, {}},
      {"VH_RX_TERMINATION_RESISTOR", 1189, MAPPED, -1, 223, false, 3, {-2, 0, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, 6, 5, 4, -2, -2, -2, -2, -2, -2, -2}, {}},
      {"VH_RX_COMMON_MODE", 1194, MAPPED, -1, 223, false, 3, {4, -2, -2, -2, 0, 1, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2}, {}},
      {"VH_PLL_ENABLE (RX CDR)", 1136, DUMB, -1, 234, true, 0, {}, {}},
      {"VH_PLL_CHARGE_PUMP_MODE (RX CDR)", 1121, DUMB, -1, 234, true, 0, {}, {}},
      {"VH_PLL_LOOP_FILTER_RIPPLE_C_CONTROL (RX CDR)", 1122, ENCODED, -1, 234, false, 2, {}, {}},
      {"VH_CMU_PLL_VCO_RANGE (RX CDR)", 1111, MAPPED, -1, 234, false, 1, {1, 0}, {}},
      {"VH_PLL_PREDIVIDE_BY (RX CDR)", 1125, MAPPED, -1, 234, false, 3, {-2, 0, 1, -2, 2, -2, -2, -2, 6}, {}},
      {"VH_PLL_CHARGE_PUMP_CURRENT_CTRL (RX CDR)", 1128, MAPPED, -1, 234, false, 3, {-2, -2, -2, -2, -2, 0, -2, -2, -2, -2, 1, -2, -2, -2, -2, -2, -2, -2, -2, -2, 2, -2, -2, -2, -2, -2, -2, -2, -2, -2, 3, -2, -2, -2, -2, -2, -2, -2, -2, -2, 4}, {}},
      {"VH_PLL_PD_CHARGE_PUMP_CURRENT_CTRL (RX CDR)", 1129, MAPPED, -1, 234, false, 3, {-2, -2, -2, -2, -2, 0, -2, -2, -2, -2, 1, -2, -2, -2, -2, -2, -2, -2, -2, -2, 2, -2, -2, -2, -2, -2, -2, -2, -2, -2, 3, -2, -2, -2, -2, -2, -2, -2, -2, -2, 4}, {}},
      {"VH_PLL_MULTIPLY_BY (RX CDR)", 1126, MAPPED, -1, 234, false, 4, {-2, -2, -2, -2, -2, -2, -2, -2, 2, -2, -2, -2, -2, -2, -2, -2, 4, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, 6, -2, -2, -2, -2, -2, -2, -2, 7}, {}},
      {"VH_PLL_PD_LOOP_FILTER_R_CONTROL (RX CDR)", 1124, STLMAP, -1, 234, false, 2, {}, {{170, 3}, {240, 2}, {300, 1}, {600, 0}}},
      {"VH_PLL_LOOP_FILTER_R_CONTROL (RX CDR)", 1123, STLMAP, -1, 234, false, 2, {}, {{1600, 0}, {3200, 1}, {6400, 2}, {9600, 3}}},
      {"VH_USE_EXTRA_10G_IN (3)", 1935, DUMB, 3, 237, true, 0, {}, {}},
      {"VH_PLL_CRU_CLOCK_SELECT (RX CDR)", 1120, MAPPED, -1, 234, false, 2, {-2, 0, -2, 1, 2, -2, -2, -2, -2, 3, -2}, {}},
      {"VH_PLL_CHARGE_PUMP_VOLTAGE_REG_CTRL (RX CDR)", 1130, STLMAP, -1, 234, false, 3, {}, {{0, 0}, {5, 1}, {10, 2}, {15, 3}, {20, 4}}},
      {"VH_CMU_PLL_CHARGE_PUMP_DN_CURRENT_TEST_ENABLE (RX CDR)", 1110, DUMB, -1, 234, true, 0, {}, {}},
      {"VH_CMU_PLL_CHARGE_PUMP_UP_CURRENT_TEST_ENABLE (RX CDR)", 1109, DUMB, -1, 234, true, 0, {}, {}},
      {"VH_CMU_PLL_CHARGE_PUMP_CURRENT_TEST_ENABLE (RX CDR)", 1108, DUMB, -1, 234, true, 0, {}, {}},
      {"VH_RX_ALLOW_VCO_BYPASS_V2 (RX CDR)", 1895, MAPPED, -1, 223, false, 1, {0, 1, -2}, {}},
      {"VH_TX_ENABLE_TRANSMITTER (1)", 1165, DUMB, 1, 224, true, 0, {}, {}},
      {"VH_RX_ANALOG_POWER", 1934, DUMB, -1, 224, true, 0, {}, {}},
      {"VH_PLL_ENABLE (LC Tank)", 1136, DUMB, -1, 235, true, 0, {}, {}},
      {"VH_CMU_PLL_VCO_RANGE (LC Tank)", 1111, MAPPED, -1, 235, false, 1, {1, 0}, {}},
      {"VH_PLL_PREDIVIDE_BY (LC Tank)", 1125, MAPPED, -1, 235, false, 3, {-2, 0, 1, -2, 2, -2, -2, -2, 6}, {}},
      {"VH_CMU_PLL_CHARGE_PUMP_DN_CURRENT_TEST_ENABLE (LC Tank)", 1110, DUMB, -1, 235, true, 0, {}, {}},
      {"VH_CMU_PLL_CHARGE_PUMP_UP_CURRENT_TEST_ENABLE (LC Tank)", 1109, DUMB, -1, 235, true, 0, {}, {}},
      {"VH_CMU_PLL_CHARGE_PUMP_CURRENT_TEST_ENABLE (LC Tank)", 1108, DUMB, -1, 235, true, 0, {}, {}},
      {"VH_PLL_CHARGE_PUMP_MODE (LC Tank)", 1121, DUMB, -1, 235, true, 0, {}, {}},
      {"VH_PLL_LOOP_FILTER_RIPPLE_C_CONTROL (LC Tank)", 1122, ENCODED, -1, 235, false, 2, {}, {}},
      {"VH_PLL_CHARGE_PUMP_CURRENT_CTRL (LC Tank)", 1128, STLMAP, -1, 235, false, 4, {}, {{20, 0}, {24, 8}, {40, 1}, {48, 9}, {80, 2}, {96, 10}, {120, 3}, {144, 11}, {160, 4}, {200, 12}}},
      {"VH_PLL_LOOP_FILTER_R_CONTROL (LC Tank)", 1123, STLMAP, -1, 235, false, 2, {}, {{1600, 0}, {3200, 1}, {6400, 2}, {9600, 3}}},
      {"VH_PLL_CHARGE_PUMP_VOLTAGE_REG_CTRL (LC Tank)", 1130, STLMAP, -1, 235, false, 3, {}, {{0, 0}, {5, 1}, {10, 2}, {15, 3}, {20, 4}}},
      {"VH_PLL_MULTIPLY_BY (LC Tank)", 1126, MAPPED, -1, 235, false, 4, {-2, -2, 0, -2, -2, -2, -2, -2, 2, -2, 3, -2, -2, -2, -2, -2, 4, -2, -2, -2, 5, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, 6, -2, -2, -2, -2, -2, -2, -2, 7, -2, -2, -2, -2, -2, -2, -2, -2, -2, 8}, {}},
      {"VH_RX_TERMINATION_RESISTOR (REFCLK)", 1189, MAPPED, -1, 225, false, 3, {-2, 0, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, 6, 5, 4, 7, -2, -2, -2, -2, -2, -2}, {}},
      {"VH_RX_COMMON_MODE (REFCLK)", 1194, MAPPED, -1, 225, false, 2, {2, -2, -2, -2, 0, 1, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2}, {}},
      {"VH_PLL_CRU_CLOCK_SELECT (LC Tank)", 1120, MAPPED, -1, 235, false, 2, {-2, 0, -2, 2, 1, -2, -2, -2, -2, 3, -2}, {}},
      {"VH_PLL_CRU_CLOCK_SELECT (Ring VCO)", 1120, MAPPED, -1, 236, false, 2, {-2, 0, -2, 2, 1, -2, -2, -2, -2, 3, -2}, {}},
      {"VH_PLL_ENABLE (Ring VCO)", 1136, DUMB, -1, 236, true, 0, {}, {}},
      {"VH_CMU_PLL_VCO_RANGE (Ring VCO)", 1111, MAPPED, -1, 236, false, 1, {1, 0}, {}},
      {"VH_PLL_PREDIVIDE_BY (Ring VCO)", 1125, MAPPED, -1, 236, false, 3, {-2, 0, 1, -2, 2, -2, -2, -2, 6}, {}},
      {"VH_CMU_PLL_CHARGE_PUMP_DN_CURRENT_TEST_ENABLE (Ring VCO)", 1110, DUMB, -1, 236, true, 0, {}, {}},
      {"VH_CMU_PLL_CHARGE_PUMP_UP_CURRENT_TEST_ENABLE (Ring VCO)", 1109, DUMB, -1, 236, true, 0, {}, {}},
      {"VH_CMU_PLL_CHARGE_PUMP_CURRENT_TEST_ENABLE (Ring VCO)", 1108, DUMB, -1, 236, true, 0, {}, {}},
      {"VH_PLL_CHARGE_PUMP_MODE (Ring VCO)", 1121, DUMB, -1, 236, true, 0, {}, {}},
      {"VH_PLL_LOOP_FILTER_RIPPLE_C_CONTROL (Ring VCO)", 1122, ENCODED, -1, 236, false, 2, {}, {}},
      {"VH_PLL_CHARGE_PUMP_CURRENT_CTRL (Ring VCO)", 1128, MAPPED, -1, 236, false, 3, {-2, -2, -2, -2, -2, 0, -2, -2, -2, -2, 1, -2, -2, -2, -2, -2, -2, -2, -2, -2, 2, -2, -2, -2, -2, -2, -2, -2, -2, -2, 3, -2, -2, -2, -2, -2, -2, -2, -2, -2, 4}, {}},
      {"VH_PLL_LOOP_FILTER_R_CONTROL (Ring VCO)", 1123, STLMAP, -1, 236, false, 2, {}, {{1600, 0}, {2400, 1}, {3200, 2}, {4000, 3}}},
      {"VH_PLL_CHARGE_PUMP_VOLTAGE_REG_CTRL (Ring VCO)", 1130, STLMAP, -1, 236, false, 3, {}, {{0, 0}, {5, 1}, {10, 2}, {15, 3}, {20, 4}}},
      {"VH_PLL_MULTIPLY_BY (Ring VCO)", 1126, MAPPED, -1, 236, false, 4, {-2, -2, 0, -2, -2, -2, -2, -2, 2, -2, 3, -2, -2, -2, -2, -2, 4, -2, -2, -2, 5, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, 6, -2, -2, -2, -2, -2, -2, -2, 7, -2, -2, -2, -2, -2, -2, -2, -2, -2, 8}, {}},
      {"VH_10G_CORNER_USE_RING_VCO_PLL (0)", 1937, DUMB, 0, 241, true, 0, {}, {}},
      {"VH_10G_CORNER_USE_RING_VCO_PLL (1)", 1937, DUMB, 1, 241, true, 0, {}, {}},
      {"VH_USE_EXTRA_10G_IN (4)", 1935, DUMB, 4, 237, true, 0, {}, {}},
      {"VH_USE_TX_POWERDN", 1936, DUMB, -1, 224, true, 0, {}, {}},
      {"VH_TX_TERMINATION_RESISTOR", 1188, MAPPED, -1, 224, false, 3, {-2, 0, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, 6, 5, 4, -2, -2, -2, -2, -2, -2, -2}, {}},
      {"VH_TX_COMMON_MODE", 1196, MAPPED, -1, 224, false, 2, {0, 1, -2, 3, 2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2}, {}},
      {"VH_RX_INPUT_BUFFER_ENABLE (1)", 1166, DUMB, 1, 223, true, 0, {}, {}},
  };
  // clang-format on
  expect_rows_in_order(rows, " -- 10G", 4);
}

// Selected names of the corner, each read as a single H_CFF_PMA_10G line for C1. Unlike LcBitRules
// this goes through the reader, so splitting the trailing number from the name and finding the
// instance are tested too.
TEST_F(MoltaHssiBlocksTest, CornerNameRules) {
  standard_die();
  make();
  // The report quotes the failed condition, so the bound of a name can be read from its text.
  // These two occur most often in this table.
  const char* const b2 = "(cff_index >= 0) && (cff_index < 2)";
  const char* const b1 = "(cff_index >= 0) && (cff_index < 1)";
  struct CASE {
    const char* name;
    std::vector<POSITION> writes;  // C1: instance 0 of its blocks
    std::vector<std::string> reports;
  };
  // A number matters only where the name has a bound. RCMU_CLKMUX_PDB7 still sets its one-bit
  // group, and RCRU_DIV7 sets bit 2 of 1125, above the two bits that RCRU_M_SEL supplies.
  // RRESERVED1 is bit 3 of 1128 on block 235, above RLCISEL0 to 2. RREFSEL1 writes to blocks 236
  // and 235 at once. An empty row means that the name is known but writes nothing.
  const CASE cases[] = {
      {"RCMU_CLKMUX_PDB_NU", {}, {}},
      {"RCLKSKEW2", {}, {}},
      {"RCLKSKEW3", {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"KW_CLKMUX9", {}, {}},
      {"KW_CLKMUX10", {}, {"(cff_index >= 0) && (cff_index < 10)"}},
      {"RCMU_CLKMUX_PDB7", {POSITION(1165, 0, 224, 0, -1)}, {}},
      {"RCMU_CLK_DIV", {POSITION(1137, -1, 225, 0, -1)}, {}},
      {"RCMU_URST", {POSITION(1935, 2, 237, 0, -1)}, {}},
      {"RRESET", {POSITION(1073, -1, 237, 0, -1)}, {}},
      {"RURX_PDB3", {POSITION(1166, 1, 223, 0, -1)}, {}},
      {"RRX_IB_PDB", {POSITION(1166, 0, 223, 0, -1)}, {}},
      {"RRX_TERM2", {POSITION(1189, -1, 223, 0, 2)}, {}},
      {"RCRU_M_SEL1", {POSITION(1125, -1, 234, 0, 1)}, {}},
      {"RCRU_M_SEL2", {}, {b2}},
      {"RCRU_DIV7", {POSITION(1125, -1, 234, 0, 2)}, {}},
      {"RCRU_M3", {POSITION(1126, -1, 234, 0, 3)}, {}},
      {"RCRU_ISELPD2", {POSITION(1129, -1, 234, 0, 2)}, {}},
      {"RCRU_ISEL2", {POSITION(1128, -1, 234, 0, 2)}, {}},
      {"RCRU_CTL0", {POSITION(1111, -1, 234, 0, 0)}, {}},
      {"RCRU_CTL1", {}, {b1}},
      {"RCRU_VCOBYPASS1", {}, {b1}},
      {"RCRU_VCOBYPASS", {POSITION(1895, -1, 223, 0, 0)}, {}},
      {"RCRU_PDBWCTRL1", {POSITION(1124, -1, 234, 0, 1)}, {}},
      {"RCRU_PLL_URST", {POSITION(1935, 3, 237, 0, -1)}, {}},
      {"RLCISEL2", {POSITION(1128, -1, 235, 0, 2)}, {}},
      {"RLCISEL3", {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"RLCCMU_DIV", {POSITION(1125, -1, 235, 0, 2)}, {}},
      {"RRGISEL1", {POSITION(1128, -1, 236, 0, 1)}, {}},
      {"RREFSEL1", {POSITION(1120, -1, 236, 0, 1), POSITION(1120, -1, 235, 0, 1)}, {}},
      {"RREFSEL2", {}, {b2}},
      {"RRESERVED1", {POSITION(1128, -1, 235, 0, 3)}, {}},
      {"RRESERVED2", {}, {}},
      {"RRESERVED4", {}, {"invalid HSSI_10G_CORNER RRESERVED bit index"}},
      {"RRG_SEL", {POSITION(1937, 0, 241, 0, -1)}, {}},
      {"RTCLK_SEL", {POSITION(1937, 1, 241, 0, -1)}, {}},
      {"RTX_VTT1", {POSITION(1196, -1, 224, 0, 1)}, {}},
      {"RREFCLK_VTT1", {POSITION(1194, -1, 225, 0, 1)}, {}},
      {"RLOWV", {}, {}},
      {"RFOO", {}, {"Found unknown H_CFF_PMA_10G bit in CFF section: RFOO"}},
  };
  for (const CASE& c : cases) {
    // A new die per case keeps the bits of one name from showing up in the next comparison.
    fresh_die();
    m_builder->build_hssi_10g_corner_groups(m_die.get());
    const auto r = read_cff(cff("H_CFF_PMA_10G", 40, c.name, "C1"));
    // The section has one line of the corner's own kind, so reading ends with the section even
    // when the name is unknown or out of bounds.
    EXPECT_FALSE(r.first);
    WRITES expected;
    for (const POSITION& p : c.writes) expected[p] = 40;
    EXPECT_EQ(written(), expected) << c.name;
    EXPECT_EQ(report_texts(), c.reports) << c.name;
  }
}

// Every row of the corner's name table, at the last trailing number its bound lets through
// and the first past it (reported, nothing written); the rows the test above reaches are
// not repeated. The corner's interface group is made by hand, as the interface build would.
TEST_F(MoltaHssiBlocksTest, CornerNameRowsOneByOne) {
  // C1 is the first corner that standard_die adds, so its sub-blocks are instance 0, which is the
  // instance the `P` helper below fills in.
  standard_die();
  make();
  // Short form for a position at instance 0. For a DUMB group the last argument is -1, as in
  // `written`.
  auto P = [](int type, int index, int block, int bit) { return POSITION(type, index, block, 0u, bit); };
  struct CASE {
    const char* name;
    std::vector<POSITION> writes;  // C1: instance 0 of its blocks
    std::vector<std::string> reports;
  };
  // clang-format off
  const CASE cases[] = {
      {"NU", {}, {}},
      {"PMASELIN", {P(1855, -1, 237, 1)}, {}},
      {"WRPBCKSELIN", {P(1855, -1, 237, 0)}, {}},
      {"RCMU_CLK_DIV7", {P(1137, -1, 225, -1)}, {}},
      {"RCMU_CLK_PDB7", {P(1935, 0, 237, -1)}, {}},
      {"RCMU_PLL_URST7", {P(1935, 1, 237, -1)}, {}},
      {"RCMU_URST7", {P(1935, 2, 237, -1)}, {}},
      {"RRESET7", {P(1073, -1, 237, -1)}, {}},
      {"RRX_IB_PDB7", {P(1166, 0, 223, -1)}, {}},
      {"RRX_LST3", {}, {}},
      {"RRX_LST4", {}, {"(cff_index >= 0) && (cff_index < 4)"}},
      {"RRX_TERM3", {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"RRX_VTT2", {P(1194, -1, 223, 2)}, {}},
      {"RRX_VTT3", {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"RRX_CRU_PDB7", {P(1136, -1, 234, -1)}, {}},
      {"RCRU_CP_MODE7", {P(1121, -1, 234, -1)}, {}},
      {"RCRU_CRPLCTRL1", {P(1122, -1, 234, 1)}, {}},
      {"RCRU_CRPLCTRL2", {}, {"(cff_index >= 0) && (cff_index < 2)"}},
      {"RCRU_CTN2", {}, {}},
      {"RCRU_CTN3", {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"RCRU_CTP2", {}, {}},
      {"RCRU_CTP3", {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"RCRU_DIV5", {P(1125, -1, 234, 2)}, {}},
      {"RCRU_FREF_CLKLOW_DIV", {}, {}},
      {"RCRU_ISELPD3", {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"RCRU_ISEL3", {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"RCRU_LST3", {}, {}},
      {"RCRU_LST4", {}, {"(cff_index >= 0) && (cff_index < 4)"}},
      {"RCRU_M4", {}, {"(cff_index >= 0) && (cff_index < 4)"}},
      {"RCRU_PDBWCTRL2", {}, {"(cff_index >= 0) && (cff_index < 2)"}},
      {"RCRU_PFDBWCTRL1", {P(1123, -1, 234, 1)}, {}},
      {"RCRU_PFDBWCTRL2", {}, {"(cff_index >= 0) && (cff_index < 2)"}},
      {"RCRU_LEVSHIFT_PWR_CTRL", {}, {}},
      {"RCRU_PLL_URST7", {P(1935, 3, 237, -1)}, {}},
      {"RCRU_REFSEL1", {P(1120, -1, 234, 1)}, {}},
      {"RCRU_REFSEL2", {}, {"(cff_index >= 0) && (cff_index < 2)"}},
      {"RCRU_RGLA_ISEL2", {P(1130, -1, 234, 2)}, {}},
      {"RCRU_RGLA_ISEL3", {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"RCRU_RGLA_VCO1", {}, {}},
      {"RCRU_RGLA_VCO2", {}, {"(cff_index >= 0) && (cff_index < 2)"}},
      {"RCRU_TESTDNEN7", {P(1110, -1, 234, -1)}, {}},
      {"RCRU_TESTEN7", {P(1108, -1, 234, -1)}, {}},
      {"RCRU_TESTUPEN7", {P(1109, -1, 234, -1)}, {}},
      {"RCRU_VCOBYPASS0", {P(1895, -1, 223, 0)}, {}},
      {"RCMU_CGB_PDB7", {P(1165, 1, 224, -1)}, {}},
      {"RHIGHV7", {P(1934, -1, 224, -1)}, {}},
      {"RLCCMU_CRU_PDB7", {P(1136, -1, 235, -1)}, {}},
      {"RLCCMU_CTL0", {P(1111, -1, 235, 0)}, {}},
      {"RLCCMU_DIV5", {P(1125, -1, 235, 2)}, {}},
      {"RLCCMU_LST3", {}, {}},
      {"RLCCMU_LST4", {}, {"(cff_index >= 0) && (cff_index < 4)"}},
      {"RLCCMU_M_SEL1", {P(1125, -1, 235, 1)}, {}},
      {"RLCCMU_M_SEL2", {}, {"(cff_index >= 0) && (cff_index < 2)"}},
      {"RLCCPTESTDNEN7", {P(1110, -1, 235, -1)}, {}},
      {"RLCCPTESTEN7", {P(1108, -1, 235, -1)}, {}},
      {"RLCCPTESTUPEN7", {P(1109, -1, 235, -1)}, {}},
      {"RLCCP_MODE7", {P(1121, -1, 235, -1)}, {}},
      {"RLCCRPLCTRL1", {P(1122, -1, 235, 1)}, {}},
      {"RLCCRPLCTRL2", {}, {"(cff_index >= 0) && (cff_index < 2)"}},
      {"RLCPFDBWCTRL1", {P(1123, -1, 235, 1)}, {}},
      {"RLCPFDBWCTRL2", {}, {"(cff_index >= 0) && (cff_index < 2)"}},
      {"RLCRGLA_ISEL2", {P(1130, -1, 235, 2)}, {}},
      {"RLCRGLA_ISEL3", {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"RLCVCOVSEL2", {}, {}},
      {"RLCVCOVSEL3", {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"RLC_MDIV3", {P(1126, -1, 235, 3)}, {}},
      {"RLC_MDIV4", {}, {"(cff_index >= 0) && (cff_index < 4)"}},
      {"RREFCLK_LST3", {}, {}},
      {"RREFCLK_LST4", {}, {"(cff_index >= 0) && (cff_index < 4)"}},
      {"RREFCLK_TERM2", {P(1189, -1, 225, 2)}, {}},
      {"RREFCLK_TERM3", {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"RREFCLK_VTT2", {}, {"(cff_index >= 0) && (cff_index < 2)"}},
      {"RRGCMU_CRU_PDB7", {P(1136, -1, 236, -1)}, {}},
      {"RRGCMU_CTL0", {P(1111, -1, 236, 0)}, {}},
      {"RRGCMU_DIV5", {P(1125, -1, 236, 2)}, {}},
      {"RRGCMU_LST3", {}, {}},
      {"RRGCMU_LST4", {}, {"(cff_index >= 0) && (cff_index < 4)"}},
      {"RRGCMU_M_SEL1", {P(1125, -1, 236, 1)}, {}},
      {"RRGCMU_M_SEL2", {}, {"(cff_index >= 0) && (cff_index < 2)"}},
      {"RRGCPTESTDNEN7", {P(1110, -1, 236, -1)}, {}},
      {"RRGCPTESTEN7", {P(1108, -1, 236, -1)}, {}},
      {"RRGCPTESTUPEN7", {P(1109, -1, 236, -1)}, {}},
      {"RRGCP_MODE7", {P(1121, -1, 236, -1)}, {}},
      {"RRGCRPLCTRL1", {P(1122, -1, 236, 1)}, {}},
      {"RRGCRPLCTRL2", {}, {"(cff_index >= 0) && (cff_index < 2)"}},
      {"RRGISEL2", {P(1128, -1, 236, 2)}, {}},
      {"RRGISEL3", {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"RRGPFDBWCTRL1", {P(1123, -1, 236, 1)}, {}},
      {"RRGPFDBWCTRL2", {}, {"(cff_index >= 0) && (cff_index < 2)"}},
      {"RRGRGLA_ISEL2", {P(1130, -1, 236, 2)}, {}},
      {"RRGRGLA_ISEL3", {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"RRGVCOVSEL2", {}, {}},
      {"RRGVCOVSEL3", {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"RRG_MDIV3", {P(1126, -1, 236, 3)}, {}},
      {"RRG_MDIV4", {}, {"(cff_index >= 0) && (cff_index < 4)"}},
      {"RRG_SEL7", {P(1937, 0, 241, -1)}, {}},
      {"RTCLK_SEL7", {P(1937, 1, 241, -1)}, {}},
      {"RTX_CGB_PDB7", {P(1935, 4, 237, -1)}, {}},
      {"RTX_LST3", {}, {}},
      {"RTX_LST4", {}, {"(cff_index >= 0) && (cff_index < 4)"}},
      {"RTX_OB_PDB7", {P(1936, -1, 224, -1)}, {}},
      {"RTX_TERM2", {P(1188, -1, 224, 2)}, {}},
      {"RTX_TERM3", {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"RTX_VTT2", {}, {"(cff_index >= 0) && (cff_index < 2)"}},
      {"RURX_PDB7", {P(1166, 1, 223, -1)}, {}},
      {"RVCCHLOW", {}, {}},
      {"R_DESER_PHSEL1", {}, {}},
      {"R_DESER_PHSEL2", {}, {"(cff_index >= 0) && (cff_index < 2)"}},
      {"R_DFT_SEL2", {}, {}},
      {"R_DFT_SEL3", {}, {"(cff_index >= 0) && (cff_index < 3)"}},
      {"RRESERVED0", {}, {}},
      {"RRESERVED3", {}, {}},
  };
  // clang-format on
  for (const CASE& c : cases) {
    // Names the case in each failure below. The checks carry no message of their own.
    SCOPED_TRACE(c.name);
    fresh_die();
    m_builder->build_hssi_10g_corner_groups(m_die.get());
    // PMASELIN and WRPBCKSELIN write into group 1855, which the corner build does not make.
    // Without this group their two rows would have nowhere to write, and `written` would come back
    // empty.
    ASMDB_ARCH_GROUP_STD* interface = MEM_NEW("TEST", PATH, ASMDB_ARCH_GROUP_STD, GT(1855), 2u, 1u, -1, BT(237));
    // Two code bits: WRPBCKSELIN takes bit 0 and PMASELIN bit 1.
    ASMDB_ENCODED_MUX* mux = MEM_NEW("TEST", PATH, ASMDB_ENCODED_MUX, 2u);
    interface->add_mux(mux, 0);
    // The test releases the mux it made once add_mux has been called. The group is handed to the
    // die on the next line and is not released here.
    mem_delete_object(mux);
    m_die->add_arch_group(interface);
    const auto r = read_cff(cff("H_CFF_PMA_10G", 40, c.name, "C1"));
    EXPECT_FALSE(r.first);
    // Address 40 is the one given to the line that is read just above.
    WRITES expected;
    for (const POSITION& p : c.writes) expected[p] = 40;
    EXPECT_EQ(written(), expected);
    EXPECT_EQ(report_texts(), c.reports);
  }
}

// Good and faulty lines mixed in one section, to show that a faulty line is reported and the lines
// after it are still read.
TEST_F(MoltaHssiBlocksTest, CornerLinesOfTwoCornersAndTheirFaults) {
  standard_die();
  make();
  build_blocks();
  // The 30 is the icd index of C0, which the XRPI3 line below names. With the entry in place the
  // lookup finds a table name to pass on.
  m_builder->m_rpi_table["10G_XRPI3_30"] = "HSSI_10G_INV";
  // C0 is instance 1 of every block, C1 instance 0; C4's transmitter is instance 4.
  auto r = read_cff(cff("H_CFF_PMA_10G", 1, "RTX_OB_PDB", "C0") + cff("H_CFF_PMA_10G", 2, "RTX_OB_PDB", "C1") +
                    cff("H_CFF_PMA_10G", 3, "RTX_OB_PDB", "C4") + cff("H_CFF_PMA_10G", 4, "RTX_OB_PDB", "CX") +
                    cff("H_CFF_PMA_10G", 5, "XRPI3", "C0") + cff("H_CFF_PMA_10G", 6, "XRPI3", "CX") +
                    cff("H_CFF_PMA_10G", 7, "RCRU_TESTEN", "C0") + cff("H_CFF_PMA_AUX", 8, "RTEST", "A0"));
  // The section ends with an AUX line, which the reader takes as well, so nothing is left over and
  // the flag is false. Its bit at address 8 is in the expected map.
  EXPECT_FALSE(r.first);
  const WRITES expected = {{POSITION(1936, -1, 224, 1, -1), 1},
                           {POSITION(1936, -1, 224, 0, -1), 2},
                           {POSITION(1108, -1, 234, 1, -1), 7},
                           {POSITION(1269, -1, 71, 1, -1), 8}};
  EXPECT_EQ(written(), expected);
  const char* const unknown = "Unrecognized index found in the RBA: CX";
  // In line order: C4's transmitter as instance 4 of a group with four, the unknown CX, the XRPI3
  // line of C0, and then XRPI3 with CX, which alone raises the last two. An XRPI line with an
  // unknown block thus reports twice here, but only once in the AUX test.
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"instance < arch_group->get_count()", unknown,
                                      // the RPI table's name reaches the invert records (none here)
                                      "Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit.", unknown,
                                      unknown}));
  // Neither XRPI line added an entry to the table.
  EXPECT_EQ(m_builder->m_rpi_table.size(), 1u);
}

// ---------------------------------------------------------------- interface LEIM table

// The builder with its LEIM table alone, as the base's build step asks for it.
class LEIM_BUILDER : public BUILDER {
 public:
  using BUILDER::BUILDER;
  // Forwards to the function that the other tests call directly, so the base's build step receives
  // the same rows.
  void populate_hssi_interface_leim_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) override {
    append_hssi_interface_leim_rows(table);
  }
  // This override and the three after it add no rows, so the groups that the base builds come from
  // the LEIM rows alone and can be counted exactly.
  void populate_hssi_interface_invert_arch_group(FABGEN3_HSSI_INTERFACE_TABLE&) override {}
  void populate_hssi_interface_clkmux_arch_group(FABGEN3_HSSI_INTERFACE_TABLE&) override {}
  void populate_hssi_interface_wrpbck_arch_group(FABGEN3_HSSI_INTERFACE_TABLE&) override {}
  void populate_hssi_interface_rpmadirect_arch_group(FABGEN3_HSSI_INTERFACE_TABLE&) override {}
};

using HELPER = FABGEN3_MOLTA_HSSI_INTERFACE_HELPER;

// The table builder must append: it may neither clear nor reorder what it is given. One row is put
// in first and the LEIM rows are added twice, so the two runs can be compared field by field.
TEST_F(MoltaHssiBlocksTest, LeimRowsAppendAfterWhatTheVectorHolds) {
  standard_die();
  add(691, 800, 1, 0, 139, 1);  // block 217's map: two receive PCS channels
  add(691, 801, 1, 3, 139, 1);
  add(696, 810, 1, 6, 136, 466);  // block 240's map: one regular clock divider
  make();
  FABGEN3_HSSI_INTERFACE_TABLE rows;
  // A row with values of its own. Because it takes position 0, the LEIM rows start at position 1,
  // and the row numbers used in this test are positions in `rows`.
  rows.emplace_back(GT(1), -1, BT(68), 9u, true, false, "KEEP", false, &HELPER::generic_str_match, nullptr, false, 0);
  m_builder->append_hssi_interface_leim_rows(rows);
  m_builder->append_hssi_interface_leim_rows(rows);
  EXPECT_TRUE(report_texts().empty());
  // 1 + 2 * 197 = 395 rows. The first run is at 1 to 197 and the second at 198 to 394, so each
  // row's twin lies 197 further on.
  ASSERT_EQ(rows.size(), 1u + 2 * 197);
  EXPECT_EQ(rows[0].m_pattern, "KEEP");
  for (unsigned i = 1; i <= 197; ++i) {
    const HELPER& a = rows[i];
    const HELPER& b = rows[i + 197];
    EXPECT_EQ(a.m_arch_group_type, b.m_arch_group_type) << i;
    EXPECT_EQ(a.m_pattern, b.m_pattern) << i;
    EXPECT_EQ(a.m_index_size, b.m_index_size) << i;
    EXPECT_EQ(a.m_num_instances, b.m_num_instances) << i;
    // Member function pointers are compared with == inside EXPECT_TRUE, so a failure says which
    // row differs but not which function it holds.
    EXPECT_TRUE(a.m_str_match == b.m_str_match && a.m_arch_implementation == b.m_arch_implementation) << i;
    // Fields the table keeps the same in every row.
    EXPECT_TRUE(a.m_dumb_default) << i;
    EXPECT_FALSE(a.m_is_dumb) << i;
    EXPECT_FALSE(a.m_has_default) << i;
    EXPECT_EQ(a.m_default_value, 0) << i;
    // The table leaves the builder pointer empty. It has to be filled in before a row is asked to
    // match a name, as LeimRowsTakeTheNamesOfTheirBlocks does.
    EXPECT_EQ(a.m_hssi_builder, nullptr) << i;
    const int block = a.m_block_type;
    // Expected instances by block type, from the elements on the device. The two 691 instances
    // give 2 for blocks 217 to 220, and the single clock divider gives 1 for 239 and 240. Blocks
    // 231 and 232 get 2 from the LC sub-blocks, although there is one LC element. Of the corner
    // blocks, 224 has 5, because all five corners have a transmitter, and the others have 2.
    // Whatever is left, such as 229, gets 0.
    const uint32_t expected_count = block >= 217 && block <= 220   ? 2u
                                    : block == 239 || block == 240 ? 1u
                                    : block == 71                  ? 2u
                                    : block == 231 || block == 232 ? 2u
                                    : block == 228                 ? 2u
                                    : block >= 223 && block <= 237 && block != 227 && block != 229 && block != 233
                                        ? (block == 224 ? 5u : 2u)
                                        : 0u;
    EXPECT_EQ(a.m_num_instances, expected_count) << i << " block " << block;
  }
  std::vector<unsigned> sub_rows;
  for (unsigned i = 1; i <= 197; ++i)
    if (rows[i].m_is_subarchgroup) sub_rows.push_back(i);
  // The rows that make sub-groups, counted from 1: one at 68, one at 71, four in a row at 74 to
  // 77, and the last row of the table.
  EXPECT_EQ(sub_rows, (std::vector<unsigned>{68, 71, 74, 75, 76, 77, 197}));
  // Spot rows: the first, the PCIe switch sub-group, a 10G row and the test-in row (E = 3).
  EXPECT_EQ(rows[1].m_arch_group_type, GT(1284));
  EXPECT_EQ(rows[68].m_block_type, BT(229));
  // Position matters for these spot checks. A row inserted earlier in the table moves all of them.
  EXPECT_TRUE(rows[68].m_arch_implementation == &HELPER::get_pcie_sw_sub_arch_group);
  EXPECT_EQ(rows[185].m_pattern, "_DIN");
  EXPECT_EQ(rows[185].m_index_size, 64);
  EXPECT_TRUE(rows[185].m_str_match == &HELPER::generic_str_match_followed_by_number);
  // Two neighbouring rows share one pattern, so a name that matches the one can match the other
  // too.
  EXPECT_EQ(rows[191].m_pattern, "CMU_PLDCLK");
  EXPECT_EQ(rows[192].m_pattern, "CMU_PLDCLK");
  // The last five rows have an empty pattern, so for them m_str_match has to decide without it.
  // The checks below show the function that the final row uses.
  for (unsigned i = 193; i <= 197; ++i) EXPECT_EQ(rows[i].m_pattern, "") << i;
  const HELPER& testin = rows[197];
  EXPECT_EQ(testin.m_arch_group_type, GT(1360));
  EXPECT_EQ(testin.m_index_size, 40);
  EXPECT_EQ(testin.m_block_type, BT(228));
  EXPECT_TRUE(testin.m_str_match == &HELPER::cmu_testin_match);
  EXPECT_TRUE(testin.m_arch_implementation == &HELPER::get_cmu_testin_arch_group);
}

// The last row's index size is 40 * extent - 80: 0 for an extent of 2, 40 for 3 and 80 for 4. For
// 53687094 it would be 2147483680, which is 33 past the largest int, and one less in the extent
// would still fit.
TEST_F(MoltaHssiBlocksTest, LeimTestInRowFollowsTheExtent) {
  for (int extent : {2, 3, 4, 53687094}) {
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, extent);
    // A new builder for each extent, made after the extent is set.
    make();
    FABGEN3_HSSI_INTERFACE_TABLE rows;
    m_builder->append_hssi_interface_leim_rows(rows);
    ASSERT_EQ(rows.size(), 197u);
    // An index size past the int range makes no groups.
    const int expected = extent == 53687094 ? 0 : 40 * extent - 80;
    EXPECT_EQ(rows.back().m_index_size, expected) << extent;
    // Only the size that does not fit is reported. An extent of 2 gives an index size of 0 as
    // well, but without a report.
    EXPECT_EQ(report_texts().size(), extent == 53687094 ? 1u : 0u) << extent;
  }
}

// With no location extent on the device the builder reports once and goes on, so the table keeps
// its 197 rows and their order.
TEST_F(MoltaHssiBlocksTest, LeimTableWithoutTheExtentStillEndsWithTheTestInRow) {
  // Replaces the device that SetUp gave its extents. No builder exists yet that could still point
  // at the old one.
  m_device = std::make_unique<FABGEN_DEVICE>();
  make();
  FABGEN3_HSSI_INTERFACE_TABLE rows;
  m_builder->append_hssi_interface_leim_rows(rows);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"loc_desc != NULL"});
  ASSERT_EQ(rows.size(), 197u);
  EXPECT_EQ(rows.back().m_arch_group_type, GT(1360));
  // Only the sign is checked: with zero or less there are no indexes to make groups for.
  EXPECT_LE(rows.back().m_index_size, 0);
}

// Runs the base's own build step over the LEIM rows and counts the resulting groups, once with no
// test-in indexes and once with 40.
TEST_F(MoltaHssiBlocksTest, BaseBuildsTheLeimGroupsOfTheTable) {
  for (int extent : {2, 3}) {
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 10);
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, extent);
    fresh_die();
    // Local to the loop body, so it is gone before the next round replaces the device it points
    // into.
    LEIM_BUILDER builder(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    MSG_INTERNAL_ERROR::clear_reports();
    // The qualified name calls the base's version even if a derived class has its own. The
    // populate calls it makes are still virtual and so reach LEIM_BUILDER.
    builder.FABGEN3_HSSI_BUILDER::build_hssi_interface_archgroups(m_die.get(), 4, 16, 3);
    // Only the last row depends on the extent: 998 groups for an extent of 2, and 998 + 120 - 80 =
    // 1038 for 3.
    EXPECT_EQ(m_die->get_num_arch_groups(), 998u + 40 * extent - 80) << extent;
    std::set<int> three_slot;
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_STD* group = m_die->get_arch_group(g)->cast_to_std();
      ASSERT_NE(group, nullptr);
      // Collects the indexes of the groups with three mux slots. At an extent of 3 these are the
      // last three of the 40 test-in indexes, 37 to 39; at 2 there are none.
      if (group->get_num_mux_slots() == 3) three_slot.insert(group->get_index());
      if (group->get_type() == 1360) {
        EXPECT_EQ(group->get_num_instances(), 2u);
      }
    }
    const std::set<int> expected = extent == 3 ? std::set<int>{37, 38, 39} : std::set<int>{};
    EXPECT_EQ(three_slot, expected) << extent;
  }
}

// Checks which rows accept a given interface bit name. Several can, so the full list of accepting
// rows is compared and not just the first.
TEST_F(MoltaHssiBlocksTest, LeimRowsTakeTheNamesOfTheirBlocks) {
  standard_die();
  make();
  FABGEN3_HSSI_INTERFACE_TABLE rows;
  m_builder->append_hssi_interface_leim_rows(rows);
  // Returns the accepting rows counted from 1, the same numbering as in
  // LeimRowsAppendAfterWhatTheVectorHolds, where position 0 is taken by another row.
  auto accepting = [&](const std::string& name) {
    std::vector<unsigned> out;
    for (unsigned i = 0; i < rows.size(); ++i) {
      // Has to come before ismatch: the rows leave the table with no builder.
      rows[i].m_hssi_builder = m_builder.get();
      if (rows[i].ismatch(name)) out.push_back(i + 1);
    }
    return out;
  };
  const struct {
    const char* name;
    // Row 197 accepts every name tried here, "FOO" included, so it says nothing about a name by
    // itself. The block part of the name counts: FREQLOCK is row 31 under PMA0 but row 32 under
    // CMU1. A number has to end the name: TXD12 reaches rows 73 to 77, while TXD12A is left with
    // row 197.
    std::vector<unsigned> rows;
  } cases[] = {
      {"HSSI_QUADL0_PMA0_FREQLOCK", {31, 197}},   {"HSSI_QUADL0_CMU1_FREQLOCK", {32, 197}},
      {"HSSI_QUADL0_PCS2_LTD", {35, 197}},        {"HSSI_QUADL0_PCS2_TXD12", {73, 74, 75, 76, 77, 197}},
      {"HSSI_QUADL0_PCS2_TXD12A", {197}},         {"HSSI_QUADL0_PMA1_DIN3", {78, 79, 197}},
      {"HSSI_AUXA0_CAL_PDB", {172, 197}},         {"HSSI_LCLC0_CMU_PLL_URST", {175, 197}},
      {"HSSI_10GC0_CMU_PLDCLK", {191, 192, 197}}, {"FOO", {197}},
  };
  for (const auto& c : cases) EXPECT_EQ(accepting(c.name), c.rows) << c.name;
}

}  // namespace
