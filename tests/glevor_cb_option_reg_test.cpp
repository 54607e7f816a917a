// The GLEVOR control block (its groups, its "WB_SEL" reader and the IO builder's control-block
// input handlers) and the GLEVOR option register (every option bit placed once).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fabgen3_glevor_cb.h"
#include "fabgen3_glevor_io.h"
#include "fabgen3_glevor_option_reg.h"
#include "fabgen3_veska_leim_map.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using S = std::vector<std::string>;
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE CB_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(7);
// Fills a slot of a triple that carries no input line. The handlers skip it, so {5, NO_LINE, 17}
// writes codes for inputs 5 and 17 alone and raises no report.
constexpr unsigned NO_LINE = 0xFFFFFFFFu;
// Option bit addresses are held as int, so this base is negative after the cast. Subtracting it
// from an address gives the bit number, 0 to 159 for the bits placed here.
constexpr int OPTION_BASE = static_cast<int>(0x88000000u);

// ---------------------------------------------------------------- control block

class GlevorCbTest : public QUIET_HOST_TEST {
 protected:
  // The die must exist before build_cb_groups fills it, and the handlers can only write into
  // groups built here. Each test therefore starts with all groups present and no line read yet.
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_basic.set_location_extent(DEV_LOCATION_X, 10);
    m_basic.set_location_extent(DEV_LOCATION_Y, 10);
    m_io = std::make_unique<FABGEN3_GLEVOR_IO_BUILDER>(&m_basic, &m_die_info, &m_pads, &m_root, nullptr, nullptr);
    m_die.reset(MEM_NEW("TEST", "tests/glevor_cb_option_reg_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    m_cb.build_cb_groups(m_die.get());
    // One cache per signal, each keyed on triples of three input lines. The handlers take an array
    // of raw pointers, so m_caches mirrors the owning array slot by slot.
    for (auto& cache : m_cache_objects) cache = std::make_unique<FABGEN_MUX_INDEX_CACHE>(3);
    for (unsigned k = 0; k < 12; ++k) m_caches[k] = m_cache_objects[k].get();
    // Clearing comes last so that the exact comparisons on report_texts() see only what the test
    // body caused.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  // The die is released while the base fixture is still set up; left to member destruction, it
  // would outlive the base TearDown.
  void TearDown() override {
    m_die.reset();
    QUIET_HOST_TEST::TearDown();
  }
  // Makes a parser standing on a single CRAM line whose address is the value that later shows up
  // as a mux bit. File and parser are kept in members, so the returned pointer is good only until
  // the next call of line().
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* line(int address) {
    m_file = rba_text("$CRAM\n" + cram("IH_LEIM_1", 0, 1, address, "") + "$CFF\n");
    m_parser = parser_at_first_line(*m_file, &m_basic, &m_die_info);
    return m_parser.get();
  }
  // Finds a group by its type number, with index -1 and the control block type, the same pair that
  // GroupsOfTheControlBlock checks on the groups.
  ASMDB_ARCH_GROUP_STD* leim(int type) {
    return fabgen_find_arch_group_std(m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), -1, CB_BLOCK);
  }
  // Reads the code of each of the 42 inputs from the mapping mux of stage 0. If the mux is of
  // another kind, the one-element {-99} cannot equal any 42-entry expectation, so the test fails
  // on a comparison instead of a null pointer.
  std::vector<int> first_stage_codes(int type) {
    auto* mux = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(leim(type)->get_mux(0, 0));
    return mux != nullptr ? mux_values(mux->get_mapping_mux()) : std::vector<int>{-99};
  }
  // Same reading for stage 1, whose codes stay at -1 until a 2B line is handled.
  std::vector<int> second_stage_codes(int type) {
    auto* mux = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(leim(type)->get_mux(0, 1));
    return mux != nullptr ? mux_values(mux->get_mapping_mux()) : std::vector<int>{-99};
  }

  // The objects up to m_root are declared before m_io because the builder is given their
  // addresses; members are destroyed in reverse order, so the builder goes first.
  DEV_BASIC_INFO m_basic;
  DEV_STANDIN_DIE_INFO m_die_info;
  DEV_PAD_INFO m_pads;
  ASMDB_DIRT_INNER m_root{static_cast<ASMDB_DIRT_TYPE>(0)};
  std::unique_ptr<FABGEN3_GLEVOR_IO_BUILDER> m_io;
  FABGEN3_GLEVOR_CB_BUILDER m_cb;
  DIE_PTR m_die;
  std::unique_ptr<FABGEN_MUX_INDEX_CACHE> m_cache_objects[12];
  FABGEN_MUX_INDEX_CACHE* m_caches[12] = {};
  FABGEN3_VESKA_RBA_LEIM_MAP m_map;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

TEST_F(GlevorCbTest, GroupsOfTheControlBlock) {
  // The two tables run in step: row r gives the types of groups 2r and 2r + 1. This row order is
  // not the mux id order: R1C81_ED_CLK has id 2, yet its lines land in type 538, the fourth row.
  const int leim_types[] = {519, 520, 540, 538, 539, 552, 555, 556, 553, 554, 557, 564};
  const int invert_types[] = {525, 526, 543, 541, 542, 558, 561, 562, 559, 560, 563, 565};
  ASSERT_EQ(m_die->get_num_arch_groups(), 24u);
  // The selection mux is expected to be the identity over 42 inputs, which equals 14 first-stage
  // settings of three lines each.
  std::vector<int> selection(42);
  for (int s = 0; s < 42; ++s) selection[s] = s;
  for (unsigned row = 0; row < 12; ++row) {
    ASMDB_ARCH_GROUP_BASE* l = m_die->get_arch_group(2 * row);
    ASMDB_ARCH_GROUP_BASE* inv = m_die->get_arch_group(2 * row + 1);
    EXPECT_EQ(l->get_type(), leim_types[row]);
    EXPECT_EQ(inv->get_type(), invert_types[row]);
    EXPECT_EQ(l->get_block_type(), 7);
    EXPECT_EQ(l->get_index(), -1);
    EXPECT_EQ(inv->get_index(), -1);
    ASMDB_ARCH_GROUP_STD* s = l->cast_to_std();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(mux_values(s->get_selection_mux(0)), selection);
    EXPECT_EQ(s->get_mux(0, 0)->get_size(), 14u);
    EXPECT_EQ(s->get_mux(0, 1)->get_size(), 2u);
    ASSERT_NE(inv->cast_to_dumb(), nullptr);
    // No line has been read yet, so the bit of the DUMB group still holds -3 rather than an
    // address.
    EXPECT_EQ(inv->cast_to_dumb()->get_bit_value(0), -3);
  }
  EXPECT_EQ(m_die->get_default_groups().size(), 0u);
}

TEST_F(GlevorCbTest, MuxIdsFollowTheSignalOrder) {
  // The ids run from 1 to 12, and 0 means that no signal matched. The last entry contains two
  // signal names and has no R1C81_ prefix: it gets 2 for ED_CLK, not 8 for RU_CLK, so the lower id
  // wins.
  const std::pair<const char*, unsigned> cases[] = {
      {"R1C81_ED_CLK", 2},  {"R1C81_RU_CLK", 8},     {"R1C81_ED_SHIFTNLD", 1}, {"R1C81_RU_CAPTNUPDT", 3},
      {"R1C81_RU_DIN", 4},  {"R1C81_RU_NCONFIG", 5}, {"R1C81_RU_NRSTIMER", 6}, {"R1C81_RU_SHIFTNLD", 7},
      {"R1C81_TDO_U", 9},   {"R1C81_ED_LDSRC", 10},  {"R1C81_UTAPTDI", 11},    {"R1C81_OSC_EN", 12},
      {"R1C81_NOTHING", 0}, {"ED_CLK_RU_CLK", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(m_io->calculate_cb_leim_mux_id(c.first), c.second) << c.first;
}

TEST_F(GlevorCbTest, FirstAndSecondStageLinesOfASignal) {
  unsigned first[3] = {1, 2, 3};
  unsigned second[3] = {4, 6, 8};
  unsigned third[3] = {5, NO_LINE, 17};
  // Each new triple takes the next free setting, and its lines get the code 1 << setting: 1 for
  // {1, 2, 3}, 2 for {4, 6, 8}, 4 for inputs 5 and 17. The address goes to the mux bit of that
  // setting.
  m_io->handle_ioim1_for_cb(line(101), m_die.get(), "R1C81_OSC_EN", first, 0, CB_BLOCK, m_caches, &m_map);
  m_io->handle_ioim1_for_cb(line(102), m_die.get(), "R1C81_OSC_EN", second, 0, CB_BLOCK, m_caches, &m_map);
  m_io->handle_ioim1_for_cb(line(103), m_die.get(), "R1C81_OSC_EN", third, 0, CB_BLOCK, m_caches, &m_map);
  // A triple seen before keeps its setting, so this call replaces address 103 with 104 at bit 2
  // and the cache still counts three triples.
  m_io->handle_ioim1_for_cb(line(104), m_die.get(), "R1C81_OSC_EN", third, 0, CB_BLOCK, m_caches, &m_map);
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(mux_values(leim(564)->get_mux(0, 0)), unset_but(14, {{0, 101}, {1, 102}, {2, 104}}));
  EXPECT_EQ(first_stage_codes(564), unset_but(42, {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 2}, {8, 2}, {5, 4}, {17, 4}}));
  EXPECT_EQ(m_caches[11]->get_num_indices(), 3u);
  EXPECT_EQ(m_caches[0]->get_num_indices(), 0u) << "each signal numbers its own triples";

  const std::string a_sources[] = {"MXA0", "MXA1"}, a_destinations[] = {"LEIM0", "MXA_D"},
                    a_polarities[] = {"BUF", "INV"};
  const std::string b_sources[] = {"MXA2", "MXA_D"}, b_destinations[] = {"LEIM0", "LEIM0"},
                    b_polarities[] = {"BUF", "BUF"};
  // The map is filled under 12, the mux id of R1C81_OSC_EN, before the handler that receives the
  // map runs. The argument after the block type then picks the second-stage bit: 0 for the 2A
  // line, 1 for the 2B line.
  m_map.read_2A_line(12, a_sources, a_destinations, a_polarities);
  m_io->handle_ioim2_for_cb(line(201), m_die.get(), "R1C81_OSC_EN", "X", 0, CB_BLOCK, 0, &m_map);
  EXPECT_EQ(mux_values(leim(564)->get_mux(0, 1)), unset_but(2, {{0, 201}}));
  EXPECT_EQ(second_stage_codes(564), std::vector<int>(42, -1)) << "a 2A line writes no codes";
  // The 2B line takes MXA_D as a source, which the 2A line named as a destination, so the two
  // lines form one path to LEIM0. Codes are written only at this step.
  m_map.read_2B_line(12, b_sources, b_destinations, b_polarities);
  m_io->handle_ioim2_for_cb(line(202), m_die.get(), "R1C81_OSC_EN", "X", 0, CB_BLOCK, 1, &m_map);
  EXPECT_EQ(mux_values(leim(564)->get_mux(0, 1)), std::vector<int>({201, 202}));
  // Checks that some code was written, not which one; a change in the code values themselves would
  // pass here.
  EXPECT_NE(second_stage_codes(564), std::vector<int>(42, -1));
  EXPECT_EQ(report_texts(), S{});
}

TEST_F(GlevorCbTest, LinesOfNoSignalOrOutOfRangeWriteNothing) {
  unsigned triple[3] = {1, 2, 3};
  const std::string no_group = "func_name 'R1C81_NOTHING' doesn't have an archgroup associated with it :-(";
  // The first-stage handler reports twice for an unknown signal, once for the missing group and
  // once for mux id 0, while the second-stage handler reports only the missing group. Reports add
  // up, hence the clearing between the steps.
  m_io->handle_ioim1_for_cb(line(101), m_die.get(), "R1C81_NOTHING", triple, 0, CB_BLOCK, m_caches, &m_map);
  EXPECT_EQ(report_texts(), S({no_group, "leim_mux_id != 0"}));
  MSG_INTERNAL_ERROR::clear_reports();
  m_io->handle_ioim2_for_cb(line(102), m_die.get(), "R1C81_NOTHING", "X", 0, CB_BLOCK, 1, &m_map);
  EXPECT_EQ(report_texts(), S{no_group});

  // Setting 14 lies past the 14 first-stage muxes; an input from 42 past the inputs.
  MSG_INTERNAL_ERROR::clear_reports();
  // Fourteen distinct triples use up settings 0 to 13, so the next new triple is numbered 14 and
  // trips the size check.
  for (unsigned k = 0; k < 14; ++k) {
    unsigned t[3] = {k, NO_LINE, NO_LINE};
    m_io->handle_ioim1_for_cb(line(300 + static_cast<int>(k)), m_die.get(), "R1C81_RU_DIN", t, 0, CB_BLOCK, m_caches,
                              &m_map);
  }
  EXPECT_EQ(report_texts(), S{});
  unsigned fifteenth[3] = {20, NO_LINE, NO_LINE};
  m_io->handle_ioim1_for_cb(line(399), m_die.get(), "R1C81_RU_DIN", fifteenth, 0, CB_BLOCK, m_caches, &m_map);
  EXPECT_EQ(report_texts(), S{"mux_index < mux->get_size()"});
  // Type 557 is the group of R1C81_RU_DIN. Input 20 was not among the fourteen accepted lines, so
  // -1 shows that the refused line left no code.
  EXPECT_EQ(first_stage_codes(557)[20], -1);
  MSG_INTERNAL_ERROR::clear_reports();
  // Slots are handled one by one: input 30 gets code 1 for setting 0, and only then is 42 refused,
  // the last valid input being 41. The valid part of such a triple therefore stays written.
  unsigned wide[3] = {30, 42, NO_LINE};
  m_io->handle_ioim1_for_cb(line(401), m_die.get(), "R1C81_ED_CLK", wide, 0, CB_BLOCK, m_caches, &m_map);
  EXPECT_EQ(report_texts(), S{"line_indicies[k] < mapping_mux->get_size()"});
  EXPECT_EQ(first_stage_codes(538), unset_but(42, {{30, 1}}));
}

TEST_F(GlevorCbTest, WbSelLinesBecomeDefaultBits) {
  m_file = rba_text("$CRAM\n" + cram("WB_SEL", 0, 1, 11, "a") + cram("WB_SEL", 0, 1, 12, "b") +
                    cram("C_DFT", 0, 1, 13, "c") + "$CFF\n");
  m_parser = parser_at_first_line(*m_file, &m_basic, &m_die_info);
  // The reader takes consecutive WB_SEL lines and stops on the first line of another type without
  // consuming it. True tells the caller that the parser still stands on a line, here C_DFT.
  EXPECT_TRUE(m_cb.read_rba_cram_cb(*m_file, m_parser.get(), m_die.get()));
  EXPECT_EQ(m_parser->get_bit_type(), "C_DFT");
  m_file = rba_text("$CRAM\n" + cram("WB_SEL", 0, 1, 14, "a") + "$CFF\n");
  m_parser = parser_at_first_line(*m_file, &m_basic, &m_die_info);
  // With no line left after WB_SEL the result is false, although address 14 was stored.
  EXPECT_FALSE(m_cb.read_rba_cram_cb(*m_file, m_parser.get(), m_die.get()));
  // The die is shared by both reads, so the addresses accumulate in reading order; 13 is absent
  // because the C_DFT line was left to the caller.
  EXPECT_EQ(m_die->get_default_bits(), std::vector<int>({11, 12, 14}));
}

// ---------------------------------------------------------------- option register

class GlevorOptionRegTest : public QUIET_HOST_TEST {
 protected:
  // The family and the builder's pointer to the basic info are set before the build, which depends
  // on the family. The caller owns the returned die.
  DIE_PTR build(int family) {
    m_basic.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(family));
    m_builder.m_basic_info = &m_basic;
    DIE_PTR die(MEM_NEW("TEST", "tests/glevor_cb_option_reg_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    m_builder.build_option_reg_groups(die.get());
    return die;
  }
  DEV_BASIC_INFO m_basic;
  FABGEN3_GLEVOR_OPTION_REG_BUILDER m_builder;
};

// What each option bit became: "type/bit" for a mux bit ("type" for a DUMB group), "default"
// or "forced".
std::map<unsigned, std::string> option_bits(const ASMDB_DIE& die) {
  std::map<unsigned, std::string> out;
  // Records one address and flags a bit claimed twice, which the map alone would hide by
  // overwriting. An unset value such as -3 would turn into a huge bit number and show up as a
  // stray key in the comparison.
  auto add = [&out](int address, const std::string& use) {
    const unsigned bit = static_cast<unsigned>(address - OPTION_BASE);
    EXPECT_EQ(out.count(bit), 0u) << "bit " << bit << " used twice";
    out[bit] = use;
  };
  for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die.get_arch_group(g);
    EXPECT_EQ(group->get_block_type(), 73);
    EXPECT_EQ(group->get_index(), -1);
    const std::string type = std::to_string(group->get_type());
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      EXPECT_EQ(dumb->get_count(), 1u);
      add(dumb->get_bit_value(0), type);
      continue;
    }
    // A group that is not DUMB is either STD or STLMAP. Both branches are cast to the shared MUXED
    // base so that the conditional has one type and the mux is read the same way.
    ASMDB_ARCH_GROUP_MUXED* muxed = group->cast_to_std() != nullptr
                                        ? static_cast<ASMDB_ARCH_GROUP_MUXED*>(group->cast_to_std())
                                        : static_cast<ASMDB_ARCH_GROUP_MUXED*>(group->cast_to_stlmap());
    const ASMDB_MUX* mux = muxed->get_mux(0, 0);
    for (unsigned b = 0; b < mux->get_size(); ++b) add(mux->get_bit_value(b), type + "/" + std::to_string(b));
  }
  // Default and forced bits belong to no group, so they are added from the die's own lists; a bit
  // that is also in a group is caught by add.
  for (const int address : die.get_default_bits()) add(address, "default");
  for (const int address : die.get_forced_bits()) add(address, "forced");
  return out;
}

TEST_F(GlevorOptionRegTest, EveryOptionBitIsPlacedOnce) {
  DIE_PTR die = build(41);
  EXPECT_EQ(report_texts(), S{});
  // Bit numbers within a mux need not be adjacent: type 2365 uses bits 8 and 92. The 21 entries
  // here and the 139 added by the loops below make up the 160 bits.
  std::map<unsigned, std::string> expected = {
      {0, "2360"},   {1, "forced"}, {2, "2362"},    {3, "2363"},    {4, "2331"},     {5, "2332"},     {6, "2364"},
      {7, "forced"}, {8, "2365/0"}, {92, "2365/1"}, {9, "2366/0"},  {10, "2366/1"},  {38, "forced"},  {87, "forced"},
      {91, "2371"},  {93, "2372"},  {94, "forced"}, {95, "forced"}, {128, "2460/0"}, {129, "2460/1"}, {130, "default"},
  };
  for (unsigned i = 0; i < 8; ++i) {
    expected[11 + i] = "2367/" + std::to_string(i);
    expected[19 + i] = "default";
    expected[27 + i] = "2368/" + std::to_string(i);
  }
  for (unsigned b : {35u, 36u, 37u, 88u, 89u, 90u}) expected[b] = "default";
  for (unsigned b = 39; b <= 86; ++b) expected[b] = "default";
  for (unsigned b = 96; b <= 127; ++b) expected[b] = "default";
  for (unsigned b = 131; b <= 159; ++b) expected[b] = "forced";
  EXPECT_EQ(option_bits(*die), expected);
  EXPECT_EQ(expected.size(), 160u);
  EXPECT_EQ(die->get_num_arch_groups(), 13u);
  // One name is logged for each of the 13 groups, and the whole text is compared, so the order of
  // building matters as well.
  EXPECT_EQ(log(),
            "OPTION_REG_USE_CLKUSR\nOPTION_REG_RELEASE_CLEAR_BEFORE_TRI\nOPTION_REG_USE_INITDONE\n"
            "DEVICE_USE_GLOBAL_CLEAR\nDEVICE_USE_GLOBAL_TRI\nOPTION_REG_ENABLE_AUTO_RECONFIGURE\n"
            "OPTION_REG_USE_ERROR_DETECT\nOPTION_REG_SELECT_SPI_PIN_STATE\nOPTION_REG_SET_POF_ID\n"
            "OPTION_REG_SELECT_CRC_FREQUENCY_DIVIDER\nOPTION_REG_USE_NCEO\nOPTION_REG_WAIT_FOR_OCTDONE\n"
            "OPTION_REG_EXTERNAL_CLK_SPI\n");

  // The codes: error detect by setting, the external SPI clock by key.
  ASMDB_ARCH_GROUP_STD* error_detect = fabgen_find_arch_group_std(die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(2365),
                                                                  -1, static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(73));
  ASSERT_NE(error_detect, nullptr);
  // The position is the setting and the value its code: setting 0 gives 1, setting 1 gives 2,
  // setting 2 gives 0.
  EXPECT_EQ(mux_values(error_detect->get_aux_mux(0)), std::vector<int>({1, 2, 0}));
  for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(g);
    if (group->get_type() == 2364) {
      EXPECT_TRUE(group->cast_to_dumb()->get_flag());
    }
    if (group->get_type() != 2460) continue;
    ASMDB_ARCH_GROUP_STLMAP* stlmap = group->cast_to_stlmap();
    ASSERT_NE(stlmap, nullptr);
    const ASMDB_INDEX_MAP_WRAPPER* wrapper = stlmap->get_aux_map(0);
    ASSERT_NE(wrapper, nullptr);
    // Here the codes are looked up by key instead of position: 201 gives 3, with both low bits on,
    // 202 gives 1 and 203 gives 0.
    EXPECT_EQ(*wrapper->get_map(), (std::map<unsigned, unsigned>{{201, 3}, {202, 1}, {203, 0}}));
  }
}

TEST_F(GlevorOptionRegTest, AnotherFamilyIsReportedAfterTheBuild) {
  DIE_PTR die = build(12);
  // An unsupported family yields one report but does not stop the build: all 13 groups and 160
  // bits are still placed.
  EXPECT_EQ(report_texts(), S{"Unsupported family"});
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, "db/fabgen3/fabgen3_glevor_option_reg");
  EXPECT_EQ(die->get_num_arch_groups(), 13u);
  EXPECT_EQ(option_bits(*die).size(), 160u);
}

}  // namespace
