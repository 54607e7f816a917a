// The BROMIX IO builder's on-chip termination: OCT indexes of RBA lines and the row kind of a
// block, the pads of the OCT logic blocks, the OCT groups, the interconnect, fast-mux and
// "O_CFFOCT" lines and the completion of the interface groups; for BROMIX, MOLTA and SORVIK
// owners.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bromix_io_rig.h"
#include "bromix_small_blocks_rig.h"
#include "test_support.h"

using namespace small_blocks_rig;

namespace {

// Exact text of the report made when a CFF line's position has no entry in the address map. The
// tests compare report texts literally, so a reworded check breaks them.
const std::string ADDR_MAP_MISS = "this->m_addr_map->get(rba_line_parser, NULL, out_x, out_y)";
// Block type in the key of the calibration groups. The lookups below take group type, index, block
// type and, for muxes, the instance and then the stage.
const int OCT = 99;
const int OCT_LOGIC = 100;

class BromixOctTest : public QUIET_HOST_TEST {};

// The reader's caches: one per unindexed signal, `per_block` (one per OCT block, at least ten)
// per indexed one, one per OCT logic block.
struct OCT_CACHES {
  // These signals have a single group each for the whole device, so one cache serves all OCT
  // blocks.
  FABGEN_MUX_INDEX_CACHE clkusr{3}, nclrusr{3}, clkenusr{3};
  // Owns the caches that the raw pointers below refer to. The caches live on the heap, so those
  // pointers stay valid while this vector grows.
  std::vector<std::unique_ptr<FABGEN_MUX_INDEX_CACHE>> owned;
  std::vector<FABGEN_MUX_INDEX_CACHE*> regscan, enserusr, ser_data;
  // Indexed by OCT logic block. The handler gets the bare array without a length, so it must have
  // at least as many entries as the device has logic blocks (three here).
  FABGEN_MUX_INDEX_CACHE* s2pload[8];

  // `per_block` must reach the number of OCT blocks of the device under test: the handler receives
  // plain pointers and has no size to check against. Tests with more than ten blocks pass
  // num_oct_index_caches().
  explicit OCT_CACHES(unsigned per_block = 10) {
    for (auto* array : {&regscan, &enserusr, &ser_data})
      for (unsigned i = 0; i < per_block; ++i) array->push_back(make());
    // The loop variable is a reference to the pointer, so the assignment lands in the array and
    // not in a copy.
    for (auto*& cache : s2pload) cache = make();
  }
  // The returned pointer does not own the cache; it is valid as long as this struct lives.
  FABGEN_MUX_INDEX_CACHE* make() {
    owned.push_back(std::make_unique<FABGEN_MUX_INDEX_CACHE>(3));
    return owned.back().get();
  }
};

// One interconnect line of an OCT calibration block at (x, y): first stage with a triple,
// second stage (null triple) with its setting.
void oct_line(FAMILY& f, ASMDB_DIE* die, OCT_CACHES& c, const std::string& name, int x, int y, int address,
              const TRIPLE* t, unsigned setting = 0) {
  // Constructing the line's parser starts a fresh list of reports, so after several calls
  // report_texts() shows what the last line reported.
  LINE line(f.device, x, y, address);
  unsigned lines[3] = {0, 0, 0};
  if (t != nullptr) std::copy(t->lines, t->lines + 3, lines);
  // A null line array marks a second-stage line, for which `setting` counts. The cache vectors are
  // handed over by data(), so the block index found from (x, y) must lie inside them.
  f.io->handle_oct_interface_leim(line.parser.get(), die, name, 7, t != nullptr ? lines : nullptr, setting, &c.clkusr,
                                  &c.nclrusr, &c.clkenusr, c.regscan.data(), c.enserusr.data(), c.ser_data.data());
}

// Feeds one S2PLOAD line. It stands at (0, 0) for every block, because the groups it reaches are
// chosen by the bank names inside `name` and not by the place of the line.
void s2pload_line(FAMILY& f, ASMDB_DIE* die, OCT_CACHES& c, const std::string& name, int address, const TRIPLE* t,
                  unsigned setting = 0) {
  LINE line(f.device, 0, 0, address);
  unsigned lines[3] = {0, 0, 0};
  if (t != nullptr) std::copy(t->lines, t->lines + 3, lines);
  f.io->handle_oct_s2pload_interface_leim(line.parser.get(), die, name, 7, t != nullptr ? lines : nullptr, setting,
                                          c.s2pload);
}

// The OCT blocks of the device text replaced by `instances` (a JSON array body).
std::string with_oct_blocks(const std::string& instances) {
  // Cuts from the "548" key up to, but not including, the closing brackets and puts the key back
  // with the new instances, so the rest of the text stays well formed. An empty argument gives an
  // empty list. If the key is missing from the text, replace() throws.
  std::string text = device_text(48);
  const std::size_t begin = text.find("\"548\": { \"instances\": [");
  const std::size_t end = text.find("] },", begin);
  text.replace(begin, end - begin, "\"548\": { \"instances\": [" + instances);
  return text;
}

// ---------------------------------------------------------------- OCT indexes

TEST_F(BromixOctTest, OctIndexOfALineFromItsDieCoordinates) {
  struct CASE {
    int x, y;
    unsigned index;
    // Needed beside the index: a search that fails returns 0 too, the same value as for block 0,
    // and differs by the report "found".
    bool found;
  };
  // Blocks 2 and 5 share (6, 0): the lower index wins.
  const CASE cases[] = {{0, 3, 0, true},  {19, 5, 1, true}, {6, 0, 2, true},
                        {6, 11, 3, true}, {0, 0, 4, true},  {5, 5, 0, false}};
  FAMILY f;
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    MSG_INTERNAL_ERROR::clear_reports();
    LINE line(f.device, c.x, c.y, 1);
    EXPECT_EQ(f.io->calculate_oct_index(line.parser.get(), false), c.index);
    EXPECT_EQ(report_texts(), c.found ? std::vector<std::string>{} : std::vector<std::string>{"found"});
  }
}

// The flag passed to calculate_oct_index decides where the search runs: true translates the line's
// position through the address map first, false takes it as die coordinates.
TEST_F(BromixOctTest, OctIndexOfACffLineThroughTheOwnersAddressMap) {
  struct CASE {
    int family;
    // CFF position of the line, which is not a die coordinate until the address map has translated
    // it.
    int col, row;
    unsigned index;
    std::vector<std::string> reports;
  };
  // Position (2, 7) is mapped to block 3 at (6, 11); (9, 9) is not mapped: the search runs at
  // (0, 0), where block 4 stands.
  const CASE cases[] = {
      {48, 2, 7, 3, {}}, {7, 2, 7, 3, {}},
      {47, 2, 7, 3, {}}, {48, 9, 9, 4, {ADDR_MAP_MISS}},
      {40, 2, 7, 3, {}}, {40, 9, 9, 4, {ADDR_MAP_MISS}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.family) + " " + std::to_string(c.col) + "," + std::to_string(c.row));
    FAMILY f(c.family);
    // One entry is enough: (2, 7) becomes (6, 11), and a position such as (9, 9) stays unmapped
    // and takes the miss path.
    f.map_position(2, 7, 6, 11);
    LINE line(f.device, cram("O_CFFOCT", c.col, c.row, 1, "ROCTCSR0"), true);
    EXPECT_EQ(f.io->calculate_oct_index(line.parser.get(), true), c.index);
    EXPECT_EQ(report_texts(), c.reports);
    // Without the address map the line's own X and Y count.
    MSG_INTERNAL_ERROR::clear_reports();
    // Neither (2, 7) nor (9, 9) holds an OCT block as a die coordinate, so both kinds of case end
    // in a failed search with index 0.
    EXPECT_EQ(f.io->calculate_oct_index(line.parser.get(), false), 0u);
    EXPECT_EQ(report_texts(), std::vector<std::string>{"found"});
  }
}

TEST_F(BromixOctTest, WithoutAFamilyBuilderTheAddressMapIsNotAskedAndTheSearchRunsAtTheOrigin) {
  FABGEN_DEVICE device;
  std::string error;
  ASSERT_TRUE(fabgen_load_device_text(device_text(48), "device.json", device, error)) << error;
  // The stub takes the place of the owner that would lead to a family builder, so the calls below
  // have to cope without one.
  bromix_io_rig::STUB_OWNER stub;
  FABGEN3_BROMIX_IO_BUILDER io(&device.basic_info, &device.die_info, &device.pad_info, device.dirt, nullptr, nullptr,
                               &stub);
  MSG_INTERNAL_ERROR::clear_reports();
  LINE line(device, cram("O_CFFOCT", 2, 7, 1, "ROCTCSR0"), true);
  // The index is still a real one, since block 4 stands at (0, 0), the place used when no
  // translation is possible. The report alone shows that (2, 7) was not looked up.
  EXPECT_EQ(io.calculate_oct_index(line.parser.get(), true), 4u);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Unified Builder Missing"});
  MSG_INTERNAL_ERROR::clear_reports();
  // False is also the answer for a horizontal row, so without a builder an OCT block on the top or
  // bottom edge is taken for a horizontal one.
  EXPECT_FALSE(io.is_vio_oct(nullptr, 5, 0));
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Unified Builder Missing"});
}

TEST_F(BromixOctTest, RowKindOfAnOctBlockByTheDieEdgeItStandsOn) {
  struct CASE {
    unsigned x, y;
    bool vio;
    // True where the place is on no edge. The answer is then false, as for a horizontal row, and a
    // report is made as well.
    bool reported;
  };
  // The die is 20 x 12: x 0 and 19, y 0 and 11 are edges; the x test comes first.
  const CASE cases[] = {{0, 0, false, false}, {0, 11, false, false}, {19, 0, false, false}, {19, 11, false, false},
                        {0, 5, false, false}, {19, 5, false, false}, {5, 0, true, false},   {5, 11, true, false},
                        {5, 5, false, true},  {18, 1, false, true}};
  for (const int family : {48, 7, 47}) {
    FAMILY f(family);
    for (const CASE& c : cases) {
      SCOPED_TRACE(std::to_string(family) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
      MSG_INTERNAL_ERROR::clear_reports();
      EXPECT_EQ(f.io->is_vio_oct(nullptr, c.x, c.y), c.vio);
      // (18, 1) is one step inside both the right and the bottom edge and still counts as no edge:
      // the comparison with the edge coordinates is exact.
      EXPECT_EQ(report_texts(),
                c.reported ? std::vector<std::string>{"Invalid OCT block location."} : std::vector<std::string>{});
    }
  }
  // The SORVIK family builder is not asked.
  FAMILY sorvik(40);
  EXPECT_FALSE(sorvik.io->is_vio_oct(nullptr, 5, 0));
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Unified Builder Missing"});
}

// ---------------------------------------------------------------- groups

TEST_F(BromixOctTest, CalibrationGroupsInOrderWithTheirCodeMapsAndTheOneDefault) {
  FAMILY f;
  DIE_PTR die = new_die();
  f.io->build_oct_calibration_archgroups(die.get());
  // Blocks 2, 3 and 5 stand on vertical rows (30 LAB lines, 8 first-stage settings), the
  // others on horizontal ones, the corner block 4 too (40, 12).
  std::string expected =
      "DUMB 1019 -1 99 6 noflag\nDUMB 1044 -1 99 6 flag\nDUMB 1036 -1 99 6 flag\nDUMB 1007 -1 99 6 flag\n"
      "DUMB 1014 -1 99 6 noflag\nDUMB 1045 -1 99 6 flag\nDUMB 1012 -1 99 6 flag\nDUMB 1046 -1 99 6 flag\n"
      "DUMB 1011 -1 99 6 flag\nDUMB 1047 -1 99 6 flag\nDUMB 1048 -1 99 6 flag\nDUMB 1049 -1 99 6 flag\n"
      "DUMB 1050 -1 99 6 flag\n";
  // Tail of a group on a horizontal row: block type 99, one instance, 12 first-stage and 3
  // second-stage settings, and 40 LAB lines in both the aux and the selection map.
  const std::string hior = " 99 1 | mapped_simple 12 | simple 3 | aux 40 | sel 40\n";
  // The same for a vertical row: 8 first-stage settings over 30 LAB lines.
  const std::string vio = " 99 1 | mapped_simple 8 | simple 3 | aux 30 | sel 30\n";
  // The unindexed signals have the horizontal size although blocks 2, 3 and 5 stand on vertical
  // rows.
  for (const int t : {1023, 1028, 1029}) expected += "STD " + std::to_string(t) + " -1" + hior;
  expected +=
      "STD 1032 -1 99 1 | simple 7\nSTD 1042 -1 99 6 | mapped_simple 5 | aux 34\nSTD 1052 -1 99 6 | encoded 2\n"
      "STD 1051 -1 99 6 | encoded 2\nSTD 1053 -1 99 6 | mapped_encoded 1 | aux 5\n";
  const bool vertical[] = {false, false, true, true, false, true};
  // The block is the outer loop: the three indexed groups of block 0 come first, then those of
  // block 1, and so on.
  for (int i = 0; i < 6; ++i)
    for (const int t : {1054, 1055, 1056})
      expected += "STD " + std::to_string(t) + " " + std::to_string(i) + (vertical[i] ? vio : hior);
  expected += "default 2 1\n";
  // The whole description is compared as one string, so the order in which the groups are created
  // counts as well as their sizes.
  EXPECT_EQ(bromix_io_rig::describe_groups(*die), expected);

  // -2 marks a code that has no setting. Six of the 34 codes are used, but codes 26 and 27 share
  // setting 0, which leaves the five settings 0 to 4 of group 1042.
  std::vector<int> codes_1042(34, -2);
  codes_1042[27] = 0;
  codes_1042[26] = 0;
  codes_1042[25] = 1;
  codes_1042[22] = 2;
  codes_1042[21] = 3;
  codes_1042[16] = 4;
  EXPECT_EQ(aux(die.get(), 1042, -1, OCT), codes_1042);
  // Codes 2 and 4 of five are in use, as values 0 and 1, which fit the one encoded bit of group
  // 1053.
  EXPECT_EQ(aux(die.get(), 1053, -1, OCT), (std::vector<int>{-2, -2, 0, -2, 1}));
  EXPECT_EQ(log(), "");
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixOctTest, WithoutOctBlocksTheUnindexedGroupsStillExist) {
  FAMILY f(48, with_oct_blocks(""));
  DIE_PTR die = new_die();
  f.io->build_oct_calibration_archgroups(die.get());
  // 13 DUMB groups, the 3 unindexed interface groups and the 5 groups 1032, 1042, 1052, 1051 and
  // 1053 make 21. Each OCT block would add three more.
  EXPECT_EQ(die->get_num_arch_groups(), 21u);
  // These groups hold one instance per OCT block, so without blocks they exist but are empty.
  EXPECT_EQ(bits(die.get(), 1036, -1, OCT), std::vector<int>{});
  EXPECT_EQ(std_group(die.get(), 1042, -1, OCT)->get_num_instances(), 0u);
  // The fast mux of CLKUSR is shared by the device and keeps its one instance whatever the number
  // of OCT blocks.
  EXPECT_EQ(std_group(die.get(), 1032, -1, OCT)->get_num_instances(), 1u);
  // Indexed groups are created per block, so a lookup for block 0 finds nothing here.
  EXPECT_EQ(std_group(die.get(), 1054, 0, OCT), nullptr);
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixOctTest, AnOctBlockOnNoEdgeIsReportedAndSizedAsOnAHorizontalRow) {
  FAMILY f(48, with_oct_blocks(R"({ "gid": 7000, "x": 5, "y": 5, "z": 1 })"));
  DIE_PTR die = new_die();
  f.io->build_oct_calibration_archgroups(die.get());
  // A single report for the block, although three groups are built for it: the row kind is
  // determined once and then used for all three.
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Invalid OCT block location."});
  // 40 lines is the horizontal size; a vertical row would give 30.
  EXPECT_EQ(aux(die.get(), 1055, 0, OCT).size(), 40u);
}

TEST_F(BromixOctTest, FiveOctGroupsPerIoCell) {
  FAMILY f;
  DIE_PTR die = new_die();
  // The number becomes the instance count of the five groups and the block becomes the block type
  // of their keys. The second call adds its own five behind these and leaves the first ones alone.
  f.io->build_io_oct_archgroups(die.get(), 3, block(4));
  f.io->build_io_oct_archgroups(die.get(), 2, block(5));
  EXPECT_EQ(bromix_io_rig::describe_groups(*die),
            "DUMB 153 -1 4 3 flag\nDUMB 154 -1 4 3 flag\nDUMB 155 -1 4 3 flag\nDUMB 156 -1 4 3 flag\n"
            "DUMB 157 -1 4 3 flag\nDUMB 153 -1 5 2 flag\nDUMB 154 -1 5 2 flag\nDUMB 155 -1 5 2 flag\n"
            "DUMB 156 -1 5 2 flag\nDUMB 157 -1 5 2 flag\n");
}

TEST_F(BromixOctTest, OctLogicBlocksTakeTheirPadsBankAndRow) {
  FAMILY f;
  DIE_PTR die = new_die();
  f.io->build_oct_logic_archgroups(die.get());
  // The count and the bank names are filled in by the build call above.
  EXPECT_EQ(f.io->m_num_oct_logic_blocks, 3u);
  // The names are in the order of the logic blocks, not of the device's bank list. The pad of a
  // block gives an index into that list: for block 1 it is 2, and entry 2 of "1A", "1B", "3B" is
  // "3B".
  EXPECT_EQ(std::vector<std::string>(f.io->m_oct_logic_io_bank_names.begin(), f.io->m_oct_logic_io_bank_names.end()),
            (std::vector<std::string>{"1A", "3B", "1B"}));
  // Groups 1063 and 1065 hold all three logic blocks as instances, while 1066 is one group per
  // block, because its size depends on the row of the block's pad. Block 1 is the vertical one.
  EXPECT_EQ(bromix_io_rig::describe_groups(*die),
            "STD 1063 -1 100 3 | encoded 4\nDUMB 1065 -1 100 3 flag\n"
            "STD 1066 0 100 1 | mapped_simple 12 | simple 3 | aux 40 | sel 40\n"
            "STD 1066 1 100 1 | mapped_simple 8 | simple 3 | aux 30 | sel 30\n"
            "STD 1066 2 100 1 | mapped_simple 12 | simple 3 | aux 40 | sel 40\n");
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixOctTest, OctLogicPadFaults) {
  struct CASE {
    const char* what;
    // `from` has to occur literally in the device text. The first occurrence is replaced, and in
    // the two pad edits that one belongs to the pad of logic block 1.
    std::string from, to;  // device text edit
    std::vector<std::string> reports;
    // Expected bank name per logic block. A bank that cannot be determined leaves an empty entry,
    // so the later blocks keep their places in the list.
    std::vector<std::string> banks;
    std::vector<unsigned> lab_lines;  // aux size of group 1066 per block (0: none)
  };
  // Expected four times when block 0 has no pad. No block comes before it whose sizes it could
  // keep, so its group 1066 is built with an aux size of 0.
  const std::string size_report = "size > 0";
  const CASE cases[] = {
      {"no bank list",
       "\"iobank_names\": [ \"1A\", \"1B\", \"3B\" ],",
       "",
       {"m_pad_info->is_valid_vec_string_enum(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES)",
        "io_bank_id < iobank_names.size()", "io_bank_id < iobank_names.size()", "io_bank_id < iobank_names.size()"},
       {"", "", ""},
       {40, 30, 40}},
      {"a bank beyond the list",
       "\"int\": { \"4\": 2 }",
       "\"int\": { \"4\": 5 }",
       {"io_bank_id < iobank_names.size()"},
       {"1A", "", "1B"},
       {40, 30, 40}},
      // The block keeps the sizes of the block before it.
      {"a pad on no side",
       "{ \"8\": true, \"2\": true }",
       "{ \"8\": true }",
       {"Could not determine pad location from pad info."},
       {"1A", "3B", "1B"},
       {40, 40, 40}},
      {"no pad at the block",
       "{ \"gid\": 7100, \"x\": 0, \"y\": 2, \"z\": 5 }",
       "{ \"gid\": 7100, \"x\": 1, \"y\": 2, \"z\": 5 }",
       {"dev_pad != NULL", size_report, size_report, size_report, size_report},
       {"", "3B", "1B"},
       {0, 30, 40}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = device_text(48);
    const std::size_t at = text.find(c.from);
    // Stops the test if the device text has changed so that the edit no longer applies; otherwise
    // the case would run on an unedited device.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.from.size(), c.to);
    FABGEN_DEVICE device;
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(text, "device.json", device, error)) << error;
    // The builder is given pointers into `device`, so the device has to outlive it. It comes from
    // MEM_NEW and is released by mem_delete_object at the end of the case.
    FABGEN3_BROMIX_UNIFIED_BUILDER* builder =
        MEM_NEW("TEST", "tests/bromix_oct_test", FABGEN3_BROMIX_UNIFIED_BUILDER, &device.basic_info, &device.die_info,
                &device.pad_info, device.dirt);
    // Drops whatever loading and construction reported, so the comparison below covers the build
    // call alone.
    MSG_INTERNAL_ERROR::clear_reports();
    DIE_PTR die = new_die();
    builder->m_io_builder->build_oct_logic_archgroups(die.get());
    EXPECT_EQ(report_texts(), c.reports);
    // A reference into the builder, so it must not be used after the builder is deleted below.
    const auto& names = builder->m_io_builder->m_oct_logic_io_bank_names;
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), c.banks);
    for (unsigned i = 0; i < 3; ++i) {
      // The group must exist for all three blocks even when its pad is faulty: a fault changes the
      // size of the group, not the number of groups.
      ASMDB_ARCH_GROUP_STD* group = std_group(die.get(), 1066, static_cast<int>(i), OCT_LOGIC);
      ASSERT_NE(group, nullptr) << i;
      EXPECT_EQ(group->get_aux_mux(0)->get_size(), c.lab_lines[i]) << i;
    }
    mem_delete_object(builder);
    MSG_INTERNAL_ERROR::clear_reports();
  }
}

// ---------------------------------------------------------------- "$CRAM" lines

TEST_F(BromixOctTest, ClkusrFastMuxSettingBySource) {
  struct CASE {
    const char* source;
    int setting;  // -1: no bit
    std::vector<std::string> reports;
  };
  // "RCLK" followed by n selects setting n + 1, since setting 0 belongs to the HCLKMXIN source.
  // RCLK5 gives 6, the last of the seven settings; RCLK6 would give 7 and is refused by the size
  // check.
  const CASE cases[] = {
      {"HCLKMXIN3", 0, {}},
      {"RCLK0", 1, {}},
      {"RCLK4", 5, {}},
      {"RCLK5", 6, {}},
      {"RCLK6", -1, {"mux_bit < mux->get_size()"}},
      {"VIOCLK2", -1, {"Invalid OCT CLKUSR fast mux input signal."}},
  };
  FAMILY f;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.source);
    // A new die per case, so a bit set by an earlier source cannot show up in a later comparison.
    DIE_PTR die = new_die();
    f.io->build_oct_calibration_archgroups(die.get());
    MSG_INTERNAL_ERROR::clear_reports();
    LINE line(f.device, cram("IH_CLKMUX", 0, 3, 77, "OCT_CLKUSR"), false);
    f.io->handle_oct_fast_mux(line.parser.get(), die.get(), c.source);
    // On a refused source the whole mux has to remain at -1, the value of a bit that no line has
    // set.
    EXPECT_EQ(mux(die.get(), 1032, -1, OCT),
              c.setting < 0 ? std::vector<int>(7, -1) : unset_but(7, {{static_cast<unsigned>(c.setting), 77}}));
    EXPECT_EQ(report_texts(), c.reports);
  }
}

TEST_F(BromixOctTest, InterfaceLinesGoToTheGroupOfTheirSignal) {
  struct CASE {
    const char* name;
    int x, y;  // the line's block
    int type;
    int index;
  };
  // "CLKENUSR" and "NCLRUSR" do not contain "CLKUSR".
  const CASE cases[] = {
      {"OCT_CLKUSR", 0, 3, 1023, -1},         {"OCT_NCLRUSR", 0, 3, 1028, -1},
      {"OCT_CLKENUSR", 19, 5, 1029, -1},      {"OCT_ENSERUSR", 6, 0, 1054, 2},
      {"OCT_REGSCAN", 6, 11, 1055, 3},        {"OCT_SER_DATA_FROM_CORE", 0, 0, 1056, 4},
      {"OCT_CLKUSR_REGSCAN", 6, 0, 1023, -1},
  };
  // The last case contains both "CLKUSR" and "REGSCAN" and lands in 1023: the test for "CLKUSR"
  // comes first, and its order matters for such names.
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    FAMILY f;
    DIE_PTR die = new_die();
    f.io->build_oct_calibration_archgroups(die.get());
    OCT_CACHES caches;
    const TRIPLE t = triple(4, -1, 6);
    oct_line(f, die.get(), caches, c.name, c.x, c.y, 500, &t);
    // No triple, so this is a second-stage line: its address goes to setting 2 of the second mux.
    oct_line(f, die.get(), caches, c.name, c.x, c.y, 501, nullptr, 2);
    // The expected size of the group: 30 lines for the indexed signals at blocks 2 and 3, which
    // stand on vertical rows, and 40 for everything else in the table.
    const unsigned lines = c.type >= 1054 && c.index >= 2 && c.index != 4 ? 30 : 40;
    const unsigned settings = lines == 30 ? 8 : 12;
    // First stage: setting 0 of the triple; line 4 at position 0, line 6 at position 2.
    EXPECT_EQ(mux(die.get(), c.type, c.index, OCT, 0, 0), unset_but(settings, {{0, 500}}));
    // The aux map tells which first-stage setting carries a LAB line; the selection map below
    // tells at which position of the triple the line sits.
    EXPECT_EQ(aux(die.get(), c.type, c.index, OCT), unset_but(lines, {{4, 0}, {6, 0}}));
    EXPECT_EQ(selection(die.get(), c.type, c.index, OCT), unset_but(lines, {{4, 0}, {6, 2}}));
    EXPECT_EQ(mux(die.get(), c.type, c.index, OCT, 0, 1), unset_but(3, {{2, 501}}));
    EXPECT_TRUE(report_texts().empty());
  }
}

TEST_F(BromixOctTest, EachSignalAndOctBlockNumbersItsTriplesItself) {
  FAMILY f;
  DIE_PTR die = new_die();
  f.io->build_oct_calibration_archgroups(die.get());
  OCT_CACHES caches;
  const TRIPLE a = triple(0, 1, 2), b = triple(3, 4, 5);
  oct_line(f, die.get(), caches, "OCT_REGSCAN", 0, 3, 10, &a);
  oct_line(f, die.get(), caches, "OCT_REGSCAN", 0, 3, 11, &b);
  oct_line(f, die.get(), caches, "OCT_REGSCAN", 0, 3, 12, &a);   // the same triple: the same setting
  oct_line(f, die.get(), caches, "OCT_REGSCAN", 19, 5, 13, &b);  // another block: its own numbering
  oct_line(f, die.get(), caches, "OCT_ENSERUSR", 0, 3, 14, &b);  // another signal: its own numbering
  // The line at address 12 repeated triple `a`, got setting 0 again and replaced address 10 there.
  // Triple `b` is the second one this cache saw, hence setting 1.
  EXPECT_EQ(mux(die.get(), 1055, 0, OCT), unset_but(12, {{0, 12}, {1, 11}}));
  // For block 1 the same triple `b` is the first one seen, so it gets setting 0 here and not 1.
  EXPECT_EQ(mux(die.get(), 1055, 1, OCT), unset_but(12, {{0, 13}}));
  EXPECT_EQ(mux(die.get(), 1054, 0, OCT), unset_but(12, {{0, 14}}));
  // Three lines but two different triples: a repeated triple takes no new index.
  EXPECT_EQ(caches.regscan[0]->get_num_indices(), 2u);
  EXPECT_EQ(caches.regscan[1]->get_num_indices(), 1u);
  EXPECT_EQ(caches.enserusr[0]->get_num_indices(), 1u);
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixOctTest, InterfaceLinesThatWriteNothing) {
  struct CASE {
    const char* what;
    const char* name;
    int x, y;
    bool first_stage;
    std::vector<std::string> reports;
  };
  // A failed block search must stop the line at both stages. The search returns index 0 on
  // failure, so a handler that went on with it would write into the groups of block 0, which are
  // compared below.
  const CASE cases[] = {
      {"no signal", "OCT_CALCLK", 0, 3, true, {"Unrecognized LEIM signal name."}},
      {"no OCT block at the place", "OCT_REGSCAN", 5, 5, true, {"found"}},
      {"no OCT block at the place, second stage", "OCT_REGSCAN", 5, 5, false, {"found"}},
      {"a triple beyond the first stage", "OCT_CLKUSR", 0, 3, true, {"mux_index < mux->get_size()"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    FAMILY f;
    DIE_PTR die = new_die();
    f.io->build_oct_calibration_archgroups(die.get());
    OCT_CACHES caches;
    // Twelve triples fill the first stage of "CLKUSR": a thirteenth has no setting.
    for (int s = 0; c.name == std::string("OCT_CLKUSR") && s < 12; ++s)
      caches.clkusr.get_mux_index(triple(s, s, s).lines);
    // Differs from the twelve triples (s, s, s) already in the cache, so for "OCT_CLKUSR" it is
    // numbered 12, one past the last setting 11.
    const TRIPLE t = triple(20, 21, 22);
    // Snapshot of block 0's REGSCAN group and of the CLKUSR aux map, the places a wrongly accepted
    // line would change.
    const std::vector<std::vector<int>> before = {mux(die.get(), 1055, 0, OCT), mux(die.get(), 1055, 0, OCT, 0, 1),
                                                  aux(die.get(), 1055, 0, OCT), aux(die.get(), 1023, -1, OCT)};
    oct_line(f, die.get(), caches, c.name, c.x, c.y, 900, c.first_stage ? &t : nullptr, 1);
    EXPECT_EQ(report_texts(), c.reports);
    // The aux map of 1023 is part of the comparison because a refused triple must leave no entry
    // for its LAB lines either, not just no bit.
    EXPECT_EQ((std::vector<std::vector<int>>{mux(die.get(), 1055, 0, OCT), mux(die.get(), 1055, 0, OCT, 0, 1),
                                             aux(die.get(), 1055, 0, OCT), aux(die.get(), 1023, -1, OCT)}),
              before);
    EXPECT_EQ(mux(die.get(), 1023, -1, OCT), std::vector<int>(12, -1));
  }
}

TEST_F(BromixOctTest, EveryOctBlockPastTheTenthGetsItsLines) {
  // Eleven OCT blocks on the left edge: the reader keeps a cache per block, eleven.
  std::string blocks;
  for (int i = 0; i < 11; ++i)
    blocks += std::string(i == 0 ? "" : ", ") + "{ \"gid\": " + std::to_string(7000 + i) +
              ", \"x\": 0, \"y\": " + std::to_string(i) + ", \"z\": 1 }";
  FAMILY f(48, with_oct_blocks(blocks));
  // Follows the number of blocks once there are more than ten; a fixed ten would leave block 10
  // without a cache.
  ASSERT_EQ(f.io->num_oct_index_caches(), 11u);
  DIE_PTR die = new_die();
  f.io->build_oct_calibration_archgroups(die.get());
  OCT_CACHES caches(f.io->num_oct_index_caches());
  const TRIPLE t = triple(0, 1, 2);
  oct_line(f, die.get(), caches, "OCT_REGSCAN", 0, 9, 30, &t);
  EXPECT_TRUE(report_texts().empty());
  // Block 10 is the eleventh and uses cache entry 10, the first one past the minimum of ten.
  oct_line(f, die.get(), caches, "OCT_REGSCAN", 0, 10, 31, &t);
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(mux(die.get(), 1055, 9, OCT), unset_but(12, {{0, 30}}));
  // Setting 0 again for the same triple, since block 10 numbers its triples apart from block 9.
  EXPECT_EQ(mux(die.get(), 1055, 10, OCT), unset_but(12, {{0, 31}}));
  EXPECT_EQ(caches.regscan[10]->get_num_indices(), 1u);
  // One place past the blocks stands no block: no index, nothing written.
  // (Each line's parser starts a fresh list of reports.)
  oct_line(f, die.get(), caches, "OCT_REGSCAN", 0, 11, 32, &t);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"found"});
  oct_line(f, die.get(), caches, "OCT_REGSCAN", 0, 11, 33, nullptr, 0);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"found"});
  // There is no group for index 11; the single -99 is what the lookup gives for a group that does
  // not exist.
  EXPECT_EQ(mux(die.get(), 1055, 11, OCT), std::vector<int>{-99});
  // The addresses of the two failed lines are searched for in both stages of all eleven blocks, so
  // a line written to a wrong block is noticed too.
  for (int i = 0; i < 11; ++i) {
    const std::vector<int> first = mux(die.get(), 1055, i, OCT);
    const std::vector<int> second = mux(die.get(), 1055, i, OCT, 0, 1);
    EXPECT_EQ(std::count(first.begin(), first.end(), 32), 0) << i;
    EXPECT_EQ(std::count(second.begin(), second.end(), 33), 0) << i;
  }
}

TEST_F(BromixOctTest, TwelveOctBlocksAreReadAndCompletedWithoutAReport) {
  // Twelve OCT blocks down the left edge (horizontal rows: 36 of 40 lines populated).
  std::string blocks;
  for (int i = 0; i < 12; ++i)
    blocks += std::string(i == 0 ? "" : ", ") + "{ \"gid\": " + std::to_string(7000 + i) +
              ", \"x\": 0, \"y\": " + std::to_string(i) + ", \"z\": 1 }";
  FAMILY f(48, with_oct_blocks(blocks));
  DIE_PTR die = new_die();
  f.io->build_oct_calibration_archgroups(die.get());
  OCT_CACHES caches(f.io->num_oct_index_caches());
  ASSERT_EQ(caches.regscan.size(), 12u);
  int address = 1000;
  // Each line's parser starts a fresh list of reports: they are counted line by line.
  int reported_lines = 0;
  auto feed = [&](const std::string& name, int y) {
    for (int s = 0; s < 12; ++s) {
      const TRIPLE t = triple(3 * s, 3 * s + 1, 3 * s + 2);
      oct_line(f, die.get(), caches, name, 0, y, address++, &t);
      reported_lines += report_texts().empty() ? 0 : 1;
    }
    oct_line(f, die.get(), caches, name, 0, y, address++, nullptr, 2);
    reported_lines += report_texts().empty() ? 0 : 1;
  };
  // One round is enough for these, as their groups are not divided by block.
  for (const char* name : {"OCT_CLKUSR", "OCT_NCLRUSR", "OCT_CLKENUSR"}) feed(name, 0);
  for (int i = 0; i < 12; ++i)
    for (const char* name : {"OCT_ENSERUSR", "OCT_REGSCAN", "OCT_SER_DATA_FROM_CORE"}) feed(name, i);
  EXPECT_EQ(reported_lines, 0);
  MSG_INTERNAL_ERROR::clear_reports();
  // Completes the groups after all lines are read. It checks the number of unpopulated entries, so
  // running it earlier would report the lines still to come.
  f.io->fill_in_half_populated_oct_leim_archgroups(die.get());
  EXPECT_TRUE(report_texts().empty());
  for (int i : {10, 11})
    for (int type : {1054, 1055, 1056}) {
      SCOPED_TRACE(std::to_string(type) + " of block " + std::to_string(i));
      const std::vector<int> first_stage = mux(die.get(), type, i, OCT);
      ASSERT_EQ(first_stage.size(), 12u);
      // With twelve different triples each of the twelve settings has received an address.
      EXPECT_EQ(std::count(first_stage.begin(), first_stage.end(), -1), 0);
      const std::vector<int> lines = aux(die.get(), type, i, OCT);
      EXPECT_EQ(std::count(lines.begin(), lines.end(), -2), 4);
      EXPECT_NE(mux(die.get(), type, i, OCT, 0, 1)[2], -1);
    }
}

TEST_F(BromixOctTest, S2ploadLinesReachEveryOctLogicBlockOfTheirBanks) {
  struct CASE {
    const char* name;
    std::vector<int> blocks;
    std::vector<std::string> reports;
  };
  // One name may hold several banks, and all matching blocks get the line: "1A_1B" reaches blocks
  // 0 and 2. A bank that no block has is passed over silently. A name without "S2PLOAD" is
  // reported, but its bits are still written.
  const CASE cases[] = {
      {"IOS2PLOAD_1A", {0}, {}},
      {"IOS2PLOAD_3B", {1}, {}},
      {"IOS2PLOAD_1A_1B", {0, 2}, {}},
      {"IOS2PLOAD_2C", {}, {}},
      {"IOLOAD_1B", {2}, {"strstr(func_name.c_str(), \"S2PLOAD\") != NULL"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    FAMILY f;
    DIE_PTR die = new_die();
    f.io->build_oct_logic_archgroups(die.get());
    OCT_CACHES caches;
    const TRIPLE t = triple(1, 2, 3);
    s2pload_line(f, die.get(), caches, c.name, 40, &t);
    s2pload_line(f, die.get(), caches, c.name, 41, nullptr, 1);
    for (int i = 0; i < 3; ++i) {
      const bool reached = std::find(c.blocks.begin(), c.blocks.end(), i) != c.blocks.end();
      // Block 1 has its pad on a vertical row and therefore 8 first-stage settings; the other two
      // have 12.
      const unsigned settings = i == 1 ? 8 : 12;
      EXPECT_EQ(mux(die.get(), 1066, i, OCT_LOGIC),
                reached ? unset_but(settings, {{0, 40}}) : std::vector<int>(settings, -1))
          << i;
      EXPECT_EQ(mux(die.get(), 1066, i, OCT_LOGIC, 0, 1), reached ? unset_but(3, {{1, 41}}) : std::vector<int>(3, -1))
          << i;
    }
    // Both lines of "IOLOAD_1B" trip the check, but the message is expected once, because the
    // second line's parser started a new list.
    EXPECT_EQ(report_texts(), c.reports);
  }
}

TEST_F(BromixOctTest, AnOctLogicBlockWithoutBankNameServesNoNode) {
  std::string text = device_text(48);
  const std::string from = "\"int\": { \"4\": 2 }";
  // Bank index 9 lies beyond the three names of the list, so logic block 1 ends up without a bank
  // name.
  text.replace(text.find(from), from.size(), "\"int\": { \"4\": 9 }");
  FAMILY f(48, text);
  DIE_PTR die = new_die();
  f.io->build_oct_logic_archgroups(die.get());
  MSG_INTERNAL_ERROR::clear_reports();
  OCT_CACHES caches;
  const TRIPLE t = triple(1, 2, 3);
  s2pload_line(f, die.get(), caches, "IOS2PLOAD_1A", 40, &t);
  EXPECT_EQ(mux(die.get(), 1066, 0, OCT_LOGIC), unset_but(12, {{0, 40}}));
  // A block without a bank name has to be left out deliberately: a plain substring search for an
  // empty name would succeed in any signal name.
  EXPECT_EQ(mux(die.get(), 1066, 1, OCT_LOGIC), std::vector<int>(8, -1));
  EXPECT_TRUE(report_texts().empty());
}

// ---------------------------------------------------------------- completion

// Gives every OCT interface group its populated lines: 36 of 40 on horizontal rows, 24 of 30
// on vertical ones, three to a first-stage setting; `skip` names one group that gets one
// triple fewer.
void populate_oct(FAMILY& f, ASMDB_DIE* die, OCT_CACHES& caches, const std::string& skip = "") {
  // The places of OCT blocks 0 to 4, in index order. `vertical` below has to match them, as it
  // decides how many lines are fed.
  const struct { int x, y; } places[] = {{0, 3}, {19, 5}, {6, 0}, {6, 11}, {0, 0}};
  const bool vertical[] = {false, false, true, true, false};
  int address = 1000;
  auto feed = [&](const std::string& name, int x, int y, unsigned populated, bool s2p) {
    // One line per triple: 36 / 3 = 12 for a horizontal row and 24 / 3 = 8 for a vertical one, or
    // one less for the group named by `skip`.
    for (unsigned s = 0; s < populated / 3 - (name == skip ? 1 : 0); ++s) {
      const TRIPLE t = triple(3 * s, 3 * s + 1, 3 * s + 2);
      if (s2p)
        s2pload_line(f, die, caches, name, address++, &t);
      else
        oct_line(f, die, caches, name, x, y, address++, &t);
    }
  };
  for (const char* name : {"OCT_CLKUSR", "OCT_NCLRUSR", "OCT_CLKENUSR"}) feed(name, 0, 3, 36, false);
  // Block 2's signals carry the suffix "_B", so that `skip` can name the group of one block. The
  // handler looks for the signal within the name, so the suffix does not change where the line
  // goes.
  for (int i = 0; i < 5; ++i)
    for (const char* name : {"OCT_ENSERUSR", "OCT_REGSCAN", "OCT_SER_DATA_FROM_CORE"})
      feed(std::string(name) + (i == 2 ? "_B" : ""), places[i].x, places[i].y, vertical[i] ? 24 : 36, false);
  // The populated counts follow the rows of the logic blocks' pads: "3B" is block 1, the vertical
  // one.
  feed("IOS2PLOAD_1A", 0, 0, 36, true);
  feed("IOS2PLOAD_3B", 0, 0, 24, true);
  feed("IOS2PLOAD_1B", 0, 0, 36, true);
}

TEST_F(BromixOctTest, FillInExpectsTheUnpopulatedLinesOfEachRow) {
  FAMILY f;
  DIE_PTR die = new_die();
  f.io->build_oct_calibration_archgroups(die.get());
  // The fill-in completes the calibration and the logic groups in one call, so both sets are built
  // and populated before it.
  f.io->build_oct_logic_archgroups(die.get());
  OCT_CACHES caches;
  populate_oct(f, die.get(), caches);
  MSG_INTERNAL_ERROR::clear_reports();
  f.io->fill_in_half_populated_oct_leim_archgroups(die.get());
  // Block 5 shares its place with block 2: no line reaches it.
  const std::vector<std::string> block_5 = {"aux_hole_count == expected_number_of_aux_mux_holes",
                                            "missing_count == expected_number_of_level0_mux_holes"};
  std::vector<std::string> expected;
  // One pair of messages for each of block 5's groups 1054, 1055 and 1056.
  for (int k = 0; k < 3; ++k) expected.insert(expected.end(), block_5.begin(), block_5.end());
  EXPECT_EQ(report_texts(), expected);
  // 4 holes of 40 lines ("HIOR"), 6 of 30 ("VIO").
  auto holes = [&](int t, int index, int b) {
    const std::vector<int> entries = aux(die.get(), t, index, b);
    return std::count(entries.begin(), entries.end(), -2);
  };
  EXPECT_EQ(holes(1023, -1, OCT), 4);
  EXPECT_EQ(holes(1055, 0, OCT), 4);
  EXPECT_EQ(holes(1055, 2, OCT), 6);
  EXPECT_EQ(holes(1056, 3, OCT), 6);
  EXPECT_EQ(holes(1066, 1, OCT_LOGIC), 6);
  EXPECT_EQ(holes(1066, 2, OCT_LOGIC), 4);
  // No line reached this group, so all eight first-stage settings of the vertical row were unset,
  // and the fill-in marks such settings with -3.
  EXPECT_EQ(mux(die.get(), 1054, 5, OCT), std::vector<int>(8, -3));
}

TEST_F(BromixOctTest, FillInReportsAGroupShortOfATriple) {
  // The five blocks that can be reached, without the sixth that shares a place. With it, its own
  // reports would mix with those of the skipped triple.
  FAMILY f(48, with_oct_blocks(R"({ "gid": 7000, "x": 0, "y": 3, "z": 1 }, { "gid": 7001, "x": 19, "y": 5, "z": 1 },
    { "gid": 7002, "x": 6, "y": 0, "z": 1 }, { "gid": 7003, "x": 6, "y": 11, "z": 1 }, { "gid": 7004, "x": 0, "y": 0, "z": 1 })"));
  DIE_PTR die = new_die();
  f.io->build_oct_calibration_archgroups(die.get());
  f.io->build_oct_logic_archgroups(die.get());
  OCT_CACHES caches;
  populate_oct(f, die.get(), caches, "OCT_REGSCAN_B");
  MSG_INTERNAL_ERROR::clear_reports();
  f.io->fill_in_half_populated_oct_leim_archgroups(die.get());
  // Seven triples instead of eight populate 21 of 30 lines, which leaves 9 holes where 6 are
  // expected, and one unset first-stage setting where none is expected.
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"aux_hole_count == expected_number_of_aux_mux_holes",
                                                      "missing_count == expected_number_of_level0_mux_holes"}));
  // The seven triples took settings 0 to 6, so setting 7 is the one without an address.
  EXPECT_EQ(mux(die.get(), 1055, 2, OCT)[7], -3);
}

// ---------------------------------------------------------------- "O_CFFOCT" lines

TEST_F(BromixOctTest, RoctcsrBitsByNumber) {
  struct CASE {
    unsigned k;
    int type;
    int entry;  // -1: a DUMB bit; -2: nothing
  };
  // The register's bits are scattered: 0 to 4 fill the mux of group 1042, 16 and 17 that of 1051,
  // 20 is the single bit of 1053, and 21 and 22 belong to 1052. The others are single DUMB bits
  // whose types do not follow the bit order.
  const CASE cases[] = {
      {0, 1042, 0},   {3, 1042, 3},   {4, 1042, 4},   {5, 1019, -1},  {6, 1036, -1},  {7, 1007, -1},
      {8, 1014, -1},  {9, 1045, -1},  {10, 1046, -1}, {11, 1011, -1}, {12, 1047, -1}, {13, 1048, -1},
      {14, 1049, -1}, {15, 1050, -1}, {16, 1051, 0},  {17, 1051, 1},  {18, 1044, -1}, {19, 1012, -1},
      {20, 1053, 0},  {21, 1052, 0},  {22, 1052, 1},  {23, 0, -2},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.k);
    FAMILY f;
    f.map_position(2, 7, 6, 11);  // block 3
    DIE_PTR die = new_die();
    f.io->build_oct_calibration_archgroups(die.get());
    LINE line(f.device, cram("O_CFFOCT", 2, 7, 3000, "ROCTCSR" + std::to_string(c.k)), true);
    // False means that no line is left in the section after the run; it says nothing about whether
    // a bit was written.
    EXPECT_FALSE(f.io->read_rba_cff_oct(*line.file, line.parser.get(), die.get()));
    EXPECT_TRUE(report_texts().empty());
    // Register bit 23 has no group, so all groups are searched to show that none took the address.
    if (c.entry == -2) {
      for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
        ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(g);
        if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb())
          for (unsigned i = 0; i < dumb->get_count(); ++i) EXPECT_EQ(dumb->get_bit_value(i), -1);
        else
          for (unsigned i = 0; i < group->cast_to_std()->get_num_instances(); ++i)
            EXPECT_EQ(mux_values(group->cast_to_std()->get_mux(i, 0)).front(), -1);
      }
    } else if (c.entry == -1) {
      // One entry per OCT block. The bit stands at entry 3, because the line's position maps to
      // block 3.
      EXPECT_EQ(bits(die.get(), c.type, -1, OCT), (std::vector<int>{-1, -1, -1, 3000, -1, -1}));
    } else {
      // The size is taken from the mux itself, as it differs between these groups: five bits in
      // 1042, two in 1051 and 1052, one in 1053.
      const unsigned size = static_cast<unsigned>(mux(die.get(), c.type, -1, OCT, 3).size());
      EXPECT_EQ(mux(die.get(), c.type, -1, OCT, 3), unset_but(size, {{static_cast<unsigned>(c.entry), 3000}}));
      // Instance 0 must stay unset; a bit there would mean that the block index had been ignored.
      EXPECT_EQ(mux(die.get(), c.type, -1, OCT, 0), std::vector<int>(size, -1));
    }
  }
}

// The register's number is read whole: past bit 22 ("ROCTCSR24", "ROCTCSR230", never bit 2 or
// 23) a line writes no group and is skipped without a message.
TEST_F(BromixOctTest, RoctcsrBitsPastTheRegisterAreSkippedSilently) {
  for (const char* name : {"ROCTCSR24", "ROCTCSR65", "ROCTCSR230", "ROCTCSR99999999999"}) {
    SCOPED_TRACE(name);
    FAMILY f;
    f.map_position(2, 7, 6, 11);
    DIE_PTR die = new_die();
    f.io->build_oct_calibration_archgroups(die.get());
    // The second line shows that a skipped line is still consumed: the reader goes on to
    // "ROCTCSR5" and does not stop or read the first line again.
    LINE line(f.device, cram("O_CFFOCT", 2, 7, 3000, name) + cram("O_CFFOCT", 2, 7, 3001, "ROCTCSR5"), true);
    EXPECT_FALSE(f.io->read_rba_cff_oct(*line.file, line.parser.get(), die.get()));
    EXPECT_TRUE(report_texts().empty());
    // Nothing holds the skipped line's address; the next line is read as usual.
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(g);
      if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
        for (unsigned i = 0; i < dumb->get_count(); ++i) EXPECT_NE(dumb->get_bit_value(i), 3000);
      } else if (ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std()) {
        for (unsigned i = 0; i < std_group->get_num_instances(); ++i)
          for (int v : mux_values(std_group->get_mux(i, 0))) EXPECT_NE(v, 3000);
      }
    }
    // "ROCTCSR5" belongs to group 1019, and its address arrives at block 3 as usual.
    EXPECT_EQ(bits(die.get(), 1019, -1, OCT), (std::vector<int>{-1, -1, -1, 3001, -1, -1}));
  }
}

TEST_F(BromixOctTest, RoctcsrLinesThatWriteNothing) {
  struct CASE {
    const char* what;
    std::string line;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"another bit name", cram("O_CFFOCT", 2, 7, 3000, "RCALCSR5"), {"strstr(bit_name.c_str(), \"ROCTCSR\")"}},
      // The position is not in the address map: the search at (0, 0) finds block 4.
      {"a position not in the address map", cram("O_CFFOCT", 3, 3, 3000, "ROCTCSR5"), {ADDR_MAP_MISS}},
      {"no OCT block at the mapped place", cram("O_CFFOCT", 1, 1, 3000, "ROCTCSR5"), {"found"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    FAMILY f;
    f.map_position(2, 7, 6, 11);
    // (1, 1) is in the address map, but no OCT block stands at (5, 5): the translation succeeds
    // and the block search fails.
    f.map_position(1, 1, 5, 5);
    DIE_PTR die = new_die();
    f.io->build_oct_calibration_archgroups(die.get());
    LINE line(f.device, c.line, true);
    EXPECT_FALSE(f.io->read_rba_cff_oct(*line.file, line.parser.get(), die.get()));
    EXPECT_EQ(report_texts(), c.reports);
    // All six entries count. For the unmapped position the search does find block 4, and the line
    // must still not be written there.
    EXPECT_EQ(bits(die.get(), 1019, -1, OCT), std::vector<int>(6, -1));
  }
}

TEST_F(BromixOctTest, CffReaderTakesItsRunAndSaysWhetherLinesRemain) {
  FAMILY f;
  f.map_position(2, 7, 6, 11);
  struct CASE {
    const char* what;
    std::string text;
    bool more;
    std::string waiting;  // the prefix the parser is left on
    std::vector<int> bits_1019;
  };
  // The middle line is unmapped and writes nothing, yet it must not end the run: the reader has to
  // get past it to the third line.
  const std::string three = cram("O_CFFOCT", 2, 7, 1, "ROCTCSR5") + cram("O_CFFOCT", 0, 0, 2, "ROCTCSR0") +
                            cram("O_CFFOCT", 2, 7, 3, "ROCTCSR17");
  // The reader takes consecutive "O_CFFOCT" lines from where the parser stands. If another prefix
  // comes first it takes none, even though OCT lines follow, and leaves that line for the next
  // reader.
  const CASE cases[] = {
      {"a run followed by a TSD line",
       three + cram("T_CFFADCTSD", 0, 0, 4, "RTSDEN"),
       true,
       "T_CFFADCTSD",
       {-1, -1, -1, 1, -1, -1}},
      {"a run that ends the section", three, false, "O_CFFOCT", {-1, -1, -1, 1, -1, -1}},
      {"another line first",
       cram("T_CFFADCTSD", 0, 0, 4, "RTSDEN") + three,
       true,
       "T_CFFADCTSD",
       {-1, -1, -1, -1, -1, -1}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    DIE_PTR die = new_die();
    f.io->build_oct_calibration_archgroups(die.get());
    LINE line(f.device, c.text, true);
    // (0, 0) is not mapped: the second line is reported and writes nothing.
    EXPECT_EQ(f.io->read_rba_cff_oct(*line.file, line.parser.get(), die.get()), c.more);
    // At the end of the section the parser still shows "O_CFFOCT", so the prefix alone cannot tell
    // a caller that the run is over; the return value does.
    EXPECT_EQ(line.parser->get_cff_name(), c.waiting);
    // In the two cases that start with the run, the first line sets entry 3 to address 1. In the
    // last case nothing was read, so the group stays unset.
    EXPECT_EQ(bits(die.get(), 1019, -1, OCT), c.bits_1019);
    MSG_INTERNAL_ERROR::clear_reports();
  }
}

}  // namespace
