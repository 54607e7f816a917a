// The VESKA LAB builder: its arch groups, LE tables and defaults on a small die built here,
// and its $CRAM reader, phase by phase, on short RBA texts.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_veska_lab.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

const ASMDB_ARCH_GROUP_BLOCK_TYPE LAB_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(17);
const char* const LAB_PATH = "db/fabgen3/fabgen3_veska_lab";
const char* const SMALL_COUNT = "count == (SMALL_LEIM_MUX_SIZE*3)";
const char* const LARGE_COUNT = "count == (LARGE_LEIM_MUX_SIZE*3)";

// A die with `labs` LABs of `les_per_lab` LEs (plus `extra_les` LEs in the first LAB), and
// the LAB block description added as the family builder adds it. LEs are listed LAB by
// LAB from the last LAB, so an LE's instance number differs from its place.
struct LAB_DEVICE {
  DEV_BASIC_INFO basic;
  DEV_STANDIN_DIE_INFO die_info;
  ASMDB_DIE die{0, false, 0, 0, 0};
  ASMDB_BLOCK_INFO* block = nullptr;
  FABGEN3_VESKA_LAB_BUILDER builder;

  LAB_DEVICE(unsigned labs, unsigned les_per_lab, unsigned extra_les = 0) {
    basic.add_element(static_cast<DEV_ELEMENT_ENUM>(227));
    basic.add_element(static_cast<DEV_ELEMENT_ENUM>(508));
    for (unsigned lab = 0; lab < labs; ++lab)
      die_info.add_instance(static_cast<DEV_ELEMENT_ENUM>(227), {1000 + lab, static_cast<int>(lab) + 1, 2, 0, {}, {}});
    unsigned gid = 2000;
    for (unsigned lab = labs; lab-- > 0;) {
      const unsigned les = les_per_lab + (lab == 0 ? extra_les : 0);
      for (unsigned le = 0; le < les; ++le)
        die_info.add_instance(static_cast<DEV_ELEMENT_ENUM>(508),
                              {gid++, static_cast<int>(lab) + 1, 2, static_cast<int>(2 * le), {}, {}});
    }
    block = MEM_NEW("TEST", "tests/veska_lab_test", ASMDB_BLOCK_INFO, LAB_BLOCK, 4u);
    die.add_block_info(block);
    builder.m_basic_info = &basic;
    builder.m_die_info = &die_info;
  }

  ASMDB_ARCH_GROUP_CALC* group(int type, int index) {
    return fabgen_find_arch_group_calc(&die, static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, LAB_BLOCK);
  }
  std::vector<int> mux(int type, int index, unsigned slot, unsigned instance = 0) {
    ASMDB_ARCH_GROUP_CALC* g = group(type, index);
    return g != nullptr ? mux_values(g->get_mux(instance, slot)) : std::vector<int>();
  }
  std::vector<int> aux(int type, int index) { return mux_values(group(type, index)->get_aux_mux(0)); }
  std::vector<int> selection(int type, int index) { return mux_values(group(type, index)->get_selection_mux(0)); }

  // Whether any mux, aux or selection entry of any group holds the value.
  bool value_used(int value) const {
    for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_CALC* calc = die.get_arch_group(g)->cast_to_calc();
      if (calc == nullptr) continue;
      std::vector<const ASMDB_MUX*> muxes = {calc->get_aux_mux(0), calc->get_selection_mux(0)};
      for (unsigned i = 0; i < calc->get_num_instances(); ++i)
        for (unsigned s = 0; s < calc->get_num_mux_slots(); ++s) muxes.push_back(calc->get_mux(i, s));
      for (const ASMDB_MUX* m : muxes)
        if (m != nullptr)
          for (int v : m->get_values())
            if (v == value) return true;
    }
    return false;
  }
};

// Runs the reader on a $CRAM section holding the lines, followed by a $CFF section.
struct READ_RESULT {
  bool section = false;
  std::string waiting;  // bit type of the line the parser holds at the end
  std::string section_name;
};
READ_RESULT read_lab(LAB_DEVICE& device, const std::string& lines) {
  FABGEN_RBA_FILE file;
  file.open_text("$CRAM\n" + lines + "$CFF\nSW_P_CFF 0 0 0 0 0 1\n");
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&device.basic, &device.die_info, 0, 0, 0);
  parser.read_section_name(file);
  READ_RESULT result;
  result.section = parser.read_rba_cram_prefix(file);
  if (result.section) result.section = device.builder.read_rba_cram_lab(file, &parser, &device.die);
  result.waiting = parser.get_bit_type();
  result.section_name = parser.get_section_name();
  return result;
}

// The reports of a read, less the eight count checks of a file that connects no input line.
std::vector<std::string> reports_less_counts() { return report_texts_except({SMALL_COUNT, LARGE_COUNT}); }
const std::vector<std::string> ALL_COUNTS = {SMALL_COUNT, LARGE_COUNT, SMALL_COUNT, LARGE_COUNT,
                                             SMALL_COUNT, LARGE_COUNT, SMALL_COUNT, LARGE_COUNT};

std::vector<std::string> banners() {
  return {"SW_L_LEIM_1", "SW_L_LEIM_2A", "SW_L_LEIM_2B", "SW_L_CLKMUX", "SW_L_LUT", "SW_L_LEMODE", "SW_L_SEC"};
}

// A mux of `size` entries, -2 (hole) everywhere but at the listed entries.
std::vector<int> holes_but(unsigned size, std::vector<std::pair<unsigned, int>> set) {
  std::vector<int> v(size, -2);
  for (auto& p : set) v[p.first] = p.second;
  return v;
}

class VeskaLabTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    fabgen_set_num_associated_lablines("LAB", PIA);
  }
  static constexpr unsigned PIA = 20;
};

// ---------------------------------------------------------------- build phase

TEST_F(VeskaLabTest, BuildWritesProgressLinesAndGroupsInOrder) {
  LAB_DEVICE device(2, 3);
  device.builder.build_lab_groups(&device.die, device.block);
  EXPECT_TRUE(report_texts().empty());

  const std::vector<std::string> log = {"LAB_PIA_TO_INPUT 0",    "LE_LUT_INPUT 0",
                                        "LAB_PIA_TO_INPUT 1",    "LE_LUT_INPUT 1",
                                        "LAB_PIA_TO_INPUT 2",    "LE_LUT_INPUT 2",
                                        "LAB_PIA_TO_INPUT 3",    "LE_LUT_INPUT 3",
                                        "LAB_CLOCK_FAST_MUX 0",  "LAB_CLOCK_FAST_MUX 1",
                                        "LAB_CLEAR_FAST_MUX 0",  "LAB_CLEAR_FAST_MUX 1",
                                        "LAB_CE_FAST_MUX 0",     "LAB_CE_FAST_MUX 1",
                                        "LAB_SYNC_CLR_FAST_MUX", "LAB_SYNC_LOAD_FAST_MUX_MAG",
                                        "LAB_INVERT 0",          "LAB_INVERT 1",
                                        "LAB_INVERT 2",          "LAB_INVERT 3",
                                        "LAB_INVERT 4",          "LAB_INVERT 5",
                                        "LAB_CLR_INVERT_PAIR",   "LAB_ENABLE_CE 0",
                                        "LAB_ENABLE_CE 1",       "LAB_ENABLE_SYNC_SIGNALS",
                                        "LE_REG_OUT_JEV 0",      "LE_REG_OUT_JEV 1",
                                        "LE_REG_OUT_JEV 2",      "LE_CLOCK_SELECT",
                                        "LE_CLEAR_SELECT",       "LE_USE_SYNC_CLEAR",
                                        "LE_USE_SYNC_CLEAR",     "LE_USE_REG_CASCADE",
                                        "LE_USE_CARRY",          "LE_USE_REGISTER_FEEDBACK",
                                        "LE_LUT_FUNCTION"};
  EXPECT_EQ(CERR.get_captured_lines(), log);

  const std::vector<std::pair<int, int>> keys = {
      {60, 0}, {21, 0}, {60, 1},  {21, 1},  {60, 2},  {21, 2},  {60, 3}, {21, 3}, {63, 0}, {63, 1},
      {62, 0}, {62, 1}, {61, 0},  {61, 1},  {67, 0},  {74, 0},  {69, 0}, {69, 1}, {69, 2}, {69, 3},
      {69, 4}, {69, 5}, {70, 6},  {53, 0},  {53, 1},  {59, -1}, {19, 0}, {19, 1}, {19, 2}, {7, -1},
      {6, -1}, {9, -1}, {10, -1}, {15, -1}, {11, -1}, {18, -1}, {3, -1}};
  ASSERT_EQ(device.die.get_num_arch_groups(), keys.size());
  for (unsigned g = 0; g < keys.size(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = device.die.get_arch_group(g);
    SCOPED_TRACE(g);
    EXPECT_EQ(group->get_kind(), ASMDB_ARCH_GROUP_KIND_CALC);
    EXPECT_EQ(static_cast<int>(group->get_type()), keys[g].first);
    EXPECT_EQ(group->get_index(), keys[g].second);
    EXPECT_EQ(group->get_block_type(), LAB_BLOCK);
    EXPECT_EQ(group->cast_to_calc()->get_block_info(), device.block);
  }
}

TEST_F(VeskaLabTest, BuildMakesLeTablesFromLocations) {
  // Two LABs, the first with one LE more: 7 LEs, 3 per LAB (the quotient is truncated).
  LAB_DEVICE device(2, 3, 1);
  device.builder.build_lab_groups(&device.die, device.block);
  const auto& tables = device.die.get_labeled_simple_muxes();
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0]->get_label(), "le_comb_abs_to_loc");
  EXPECT_EQ(tables[1]->get_label(), "le_comb_to_lab");
  // LEs are listed from the last LAB: LAB 1's three, then LAB 0's four.
  EXPECT_EQ(mux_values(tables[0]), std::vector<int>({0, 1, 2, 0, 1, 2, 3}));
  EXPECT_EQ(mux_values(tables[1]), std::vector<int>({1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(device.group(21, 0)->get_num_instances(), 3u);
  EXPECT_EQ(device.group(21, 0)->get_position_mux(), tables[0]);
  EXPECT_EQ(device.group(21, 0)->get_index_mux(), tables[1]);
}

// Shape of every group: instances, slots, mux kinds and sizes, aux and selection sizes,
// the LE tables, the arch value.
TEST_F(VeskaLabTest, BuildGivesEveryGroupItsShape) {
  LAB_DEVICE device(2, 3);
  device.builder.build_lab_groups(&device.die, device.block);
  const unsigned P = PIA + 3;
  struct SHAPE {
    int type, index;
    bool le_level;
    ASMDB_MUX_KIND mux0;
    unsigned mux0_size, aux_size, selection_size;
    ASMDB_MUX_KIND mux1;
    unsigned mux1_size;
    bool arch;
  };
  const ASMDB_MUX_KIND NONE = ASMDB_MUX_KIND_PLAIN;
  const SHAPE shapes[] = {
      {60, 0, false, ASMDB_MUX_KIND_MAPPED_SIMPLE, 8, P, P, ASMDB_MUX_KIND_ENCODED, 2, false},
      {21, 0, true, ASMDB_MUX_KIND_MAPPED_SIMPLE, 8, P, P, ASMDB_MUX_KIND_ENCODED, 2, false},
      {60, 1, false, ASMDB_MUX_KIND_MAPPED_SIMPLE, 10, P, P, ASMDB_MUX_KIND_ENCODED, 2, false},
      {21, 1, true, ASMDB_MUX_KIND_MAPPED_SIMPLE, 10, P, P, ASMDB_MUX_KIND_ENCODED, 2, false},
      {60, 2, false, ASMDB_MUX_KIND_MAPPED_SIMPLE, 8, P, P, ASMDB_MUX_KIND_ENCODED, 2, false},
      {21, 3, true, ASMDB_MUX_KIND_MAPPED_SIMPLE, 10, P, P, ASMDB_MUX_KIND_ENCODED, 2, false},
      {63, 0, false, ASMDB_MUX_KIND_MAPPED_SIMPLE, 7, 10, 10, ASMDB_MUX_KIND_ENCODED, 1, false},
      {63, 1, false, ASMDB_MUX_KIND_MAPPED_SIMPLE, 7, 10, 10, ASMDB_MUX_KIND_ENCODED, 1, false},
      {62, 0, false, ASMDB_MUX_KIND_MAPPED_ENCODED, 2, 11, 11, ASMDB_MUX_KIND_SIMPLE, 6, false},
      {62, 1, false, ASMDB_MUX_KIND_MAPPED_ENCODED, 2, 11, 11, ASMDB_MUX_KIND_SIMPLE, 6, false},
      {61, 1, false, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, 4, 0, NONE, 0, false},
      {67, 0, false, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, 4, 0, NONE, 0, false},
      {74, 0, false, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, 4, 0, NONE, 0, false},
      {69, 4, false, ASMDB_MUX_KIND_ENCODED, 1, 0, 0, NONE, 0, false},
      {69, 5, false, ASMDB_MUX_KIND_ENCODED, 1, 0, 0, NONE, 0, true},
      {70, 6, false, ASMDB_MUX_KIND_ENCODED, 2, 0, 0, NONE, 0, true},
      {53, 1, false, ASMDB_MUX_KIND_ENCODED, 1, 0, 0, NONE, 0, true},
      {59, -1, false, ASMDB_MUX_KIND_MAPPED_ENCODED, 3, 6, 0, NONE, 0, false},
      {19, 2, true, ASMDB_MUX_KIND_MAPPED_ENCODED, 1, 3, 0, NONE, 0, false},
      {7, -1, true, ASMDB_MUX_KIND_ENCODED, 1, 0, 0, NONE, 0, true},
      {6, -1, true, ASMDB_MUX_KIND_ENCODED, 1, 0, 0, NONE, 0, true},
      {9, -1, true, ASMDB_MUX_KIND_DECISION, 2, 0, 0, NONE, 0, false},
      {10, -1, true, ASMDB_MUX_KIND_DECISION, 2, 0, 0, NONE, 0, false},
      {15, -1, true, ASMDB_MUX_KIND_ENCODED, 1, 0, 0, NONE, 0, true},
      {11, -1, true, ASMDB_MUX_KIND_ENCODED, 1, 0, 0, NONE, 0, true},
      {18, -1, true, ASMDB_MUX_KIND_ENCODED, 1, 0, 0, NONE, 0, false},
      {3, -1, true, ASMDB_MUX_KIND_ENCODED, 16, 0, 0, NONE, 0, false},
  };
  const auto& tables = device.die.get_labeled_simple_muxes();
  for (const SHAPE& s : shapes) {
    SCOPED_TRACE(std::to_string(s.type) + "/" + std::to_string(s.index));
    ASMDB_ARCH_GROUP_CALC* g = device.group(s.type, s.index);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->get_num_instances(), s.le_level ? 3u : 1u);
    EXPECT_EQ(g->get_position_mux(), s.le_level ? tables[0] : nullptr);
    EXPECT_EQ(g->get_index_mux(), s.le_level ? tables[1] : nullptr);
    EXPECT_EQ(g->get_num_mux_slots(), s.mux1 == NONE ? 1u : 2u);
    for (unsigned i = 0; i < g->get_num_instances(); ++i) {
      const ASMDB_MUX* m0 = g->get_mux(i, 0);
      ASSERT_NE(m0, nullptr);
      EXPECT_EQ(m0->get_kind(), s.mux0);
      EXPECT_EQ(m0->get_size(), s.mux0_size);
      if (s.mux1 != NONE) {
        ASSERT_NE(g->get_mux(i, 1), nullptr);
        EXPECT_EQ(g->get_mux(i, 1)->get_kind(), s.mux1);
        EXPECT_EQ(g->get_mux(i, 1)->get_size(), s.mux1_size);
      }
      // A mapped mux maps through the group's own aux mux.
      if (s.mux0 == ASMDB_MUX_KIND_MAPPED_SIMPLE) {
        EXPECT_EQ(static_cast<const ASMDB_MAPPED_SIMPLE_MUX*>(m0)->get_aux_mux(), g->get_aux_mux(0));
      }
      if (s.mux0 == ASMDB_MUX_KIND_MAPPED_ENCODED) {
        EXPECT_EQ(static_cast<const ASMDB_MAPPED_ENCODED_MUX*>(m0)->get_aux_mux(), g->get_aux_mux(0));
      }
      if (s.mux0 == ASMDB_MUX_KIND_DECISION) {
        EXPECT_FALSE(static_cast<const ASMDB_DECISION_MUX*>(m0)->get_first_flag());
        EXPECT_TRUE(static_cast<const ASMDB_DECISION_MUX*>(m0)->get_second_flag());
      }
    }
    EXPECT_EQ(mux_values(g->get_aux_mux(0)).size(), s.aux_size);
    EXPECT_EQ(mux_values(g->get_selection_mux(0)).size(), s.selection_size);
    if (s.selection_size != 0) {
      EXPECT_NE(g->get_selection_mux(0), g->get_aux_mux(0));
    }
    EXPECT_EQ(g->has_mux_arch_value(0), s.arch);
    if (s.arch) {
      EXPECT_FALSE(g->get_mux_arch_value(0));
    }
  }
  // The two interconnect groups of a letter have muxes of their own.
  EXPECT_NE(device.group(60, 0)->get_aux_mux(0), device.group(21, 0)->get_aux_mux(0));
}

TEST_F(VeskaLabTest, BuildWritesFixedAuxAndSelectionEntries) {
  LAB_DEVICE device(1, 2);
  device.builder.build_lab_groups(&device.die, device.block);
  struct ENTRIES {
    int type, index;
    std::vector<int> aux, selection;
  };
  const ENTRIES entries[] = {
      {63, 0, {6, 6, -2, -2, 0, 1, 2, 3, 4, 5}, {0, 1, -2, -2, -5, -5, -5, -5, -5, -5}},
      {63, 1, {-2, -2, 6, 6, 0, 1, 2, 3, 4, 5}, {-2, -2, 1, 0, -5, -5, -5, -5, -5, -5}},
      {62, 0, {2, 3, -2, -2, 0, 0, 0, 0, 0, 0, 0}, {-5, -5, -5, -5, 0, 1, 2, 3, 4, 5, -5}},
      {62, 1, {-2, -2, 2, 3, 0, 0, 0, 0, 0, 0, 0}, {-5, -5, -5, -5, 0, 1, 2, 3, 4, 5, -5}},
      {61, 0, {-2, -2, 0, 1}, {}},
      {61, 1, {1, 0, -2, -2}, {}},
      {67, 0, {-2, -2, 1, 0}, {}},
      {74, 0, {0, 1, -2, -2}, {}},
      {59, -1, {1, 3, 0, 2, 5, 4}, {}},
      {19, 0, {0, 1, 0}, {}},
      {19, 1, {0, 1, 0}, {}},
      {19, 2, {0, 1, 0}, {}},
  };
  for (const ENTRIES& e : entries) {
    SCOPED_TRACE(std::to_string(e.type) + "/" + std::to_string(e.index));
    EXPECT_EQ(device.aux(e.type, e.index), e.aux);
    EXPECT_EQ(device.selection(e.type, e.index), e.selection);
  }
  // The input muxes are left for the reader.
  EXPECT_EQ(device.aux(60, 1), std::vector<int>(PIA + 2, -1));
  EXPECT_EQ(device.selection(21, 3), std::vector<int>(PIA + 2, -1));
}

TEST_F(VeskaLabTest, BuildAddsTwelveDefaults) {
  LAB_DEVICE device(1, 2);
  device.builder.build_lab_groups(&device.die, device.block);
  const std::vector<std::vector<int>> expected = {{62, 0, 10}, {62, 1, 10}, {70, 6, 2}, {53, 0, 0},
                                                  {53, 1, 0},  {59, -1, 0}, {19, 0, 0}, {19, 1, 0},
                                                  {19, 2, 0},  {7, -1, 1},  {6, -1, 1}, {15, -1, 0}};
  std::vector<std::vector<int>> defaults;
  for (ASMDB_DEFAULT_GROUP* d : device.die.get_default_groups()) {
    auto* setting = dynamic_cast<ASMDB_DEFAULT_MUX_SETTING*>(d);
    ASSERT_NE(setting, nullptr);
    defaults.push_back({static_cast<int>(setting->get_group()->get_type()), setting->get_group()->get_index(),
                        setting->get_setting()});
    EXPECT_EQ(setting->get_group(), device.group(defaults.back()[0], defaults.back()[1]));
  }
  EXPECT_EQ(defaults, expected);
}

TEST_F(VeskaLabTest, DieWithoutLabsGetsNothing) {
  LAB_DEVICE device(0, 0);
  device.builder.build_lab_groups(&device.die, device.block);
  EXPECT_EQ(device.die.get_num_arch_groups(), 0u);
  EXPECT_TRUE(device.die.get_labeled_simple_muxes().empty());
  EXPECT_TRUE(device.die.get_default_groups().empty());
  EXPECT_TRUE(report_texts().empty());

  // Reading: the banners, no hole fill and no count checks; a LAB line finds no group.
  CERR.clear_captured();
  READ_RESULT r = read_lab(
      device, cram("SW_L_LEIM_1", 500, "-1 NLSIMA LAB_1 MX0 LAB_2 MX1 LAB_3 MX2 0") + cram("SW_L_SEC", 501, "RSCNT2"));
  EXPECT_FALSE(r.section);
  EXPECT_EQ(CERR.get_captured_lines(), banners());
  EXPECT_EQ(report_texts(), std::vector<std::string>({"arch_group_calc != NULL", "arch_group_calc != NULL"}));
}

// ---------------------------------------------------------------- reader

class VeskaLabReadTest : public VeskaLabTest {
 protected:
  void SetUp() override {
    VeskaLabTest::SetUp();
    device.builder.build_lab_groups(&device.die, device.block);
    CERR.clear_captured();
    MSG_INTERNAL_ERROR::clear_reports();
  }
  static constexpr unsigned LES = 8;
  static constexpr unsigned P = PIA + LES;
  LAB_DEVICE device{2, LES};
};

TEST_F(VeskaLabReadTest, EmptyLabPartWritesBannersFillsHolesAndChecksCounts) {
  READ_RESULT r = read_lab(device, cram("IH_LEIM_1", 7, "x"));
  EXPECT_TRUE(r.section);
  EXPECT_EQ(r.waiting, "IH_LEIM_1");
  EXPECT_EQ(CERR.get_captured_lines(), banners());
  EXPECT_EQ(report_texts(), ALL_COUNTS);
  for (int type : {60, 21})
    for (int letter = 0; letter < 4; ++letter) {
      EXPECT_EQ(device.aux(type, letter), std::vector<int>(P, -2));
      EXPECT_EQ(device.selection(type, letter), std::vector<int>(P, -2));
    }
  for (const MSG_REPORT_RECORD& rec : MSG_INTERNAL_ERROR::get_reports()) {
    EXPECT_EQ(rec.module, "FABGEN3");
    EXPECT_EQ(rec.path, LAB_PATH);
  }
}

TEST_F(VeskaLabReadTest, SelectionEntriesBeforeTheHoleFillAreReported) {
  // A second read finds the holes of the first in the selection muxes.
  const std::string other = cram("IH_LEIM_1", 7, "x");
  read_lab(device, other);
  MSG_INTERNAL_ERROR::clear_reports();
  read_lab(device, other);
  std::size_t selection_reports = 0;
  for (const std::string& t : reports_less_counts()) {
    EXPECT_EQ(t, "selection_mux->get_bit_value(i) == -1");
    ++selection_reports;
  }
  EXPECT_EQ(selection_reports, 8 * P);
}

TEST_F(VeskaLabReadTest, FirstStageLinesSetTheirSettingAndAuxEntries) {
  const std::string lines = cram("SW_L_LEIM_1", 500, "-1 NLSIMB LAB_5 MX0 LAB_12 MX1 LOCAL3 MX2 0") +
                            cram("SW_L_LEIM_1", 501, "-1 NLSIMB LAB_0 MX0 LAB_1 MX1 LAB_2 MX2 0") +
                            // The same triple at LE level: same setting, LE 7's instance.
                            cram("SW_L_LEIM_1", 502, "7 NLEIMOUTB LAB_5 MX0 LAB_12 MX1 LOCAL3 MX2 0") +
                            // Pairs in another node order fill the triple by node.
                            cram("SW_L_LEIM_1", 503, "2 NLEIMOUTB LAB_1 MX1 LAB_2 MX2 LAB_0 MX0 0");
  const std::size_t live_objects = mem_get_live_count();
  const std::size_t live_stl_bytes = mem_get_stl_live_bytes();
  READ_RESULT r = read_lab(device, lines);
  // The reader's maps, caches and triples are gone when it returns.
  EXPECT_EQ(mem_get_live_count(), live_objects);
  EXPECT_EQ(mem_get_stl_live_bytes(), live_stl_bytes);
  EXPECT_FALSE(r.section);
  EXPECT_EQ(r.section_name, "$CFF");
  EXPECT_EQ(reports_less_counts(), std::vector<std::string>());

  EXPECT_EQ(device.mux(60, 1, 0), unset_but(10, {{0, 500}, {1, 501}}));
  EXPECT_EQ(device.mux(21, 1, 0, 7), unset_but(10, {{0, 502}}));
  EXPECT_EQ(device.mux(21, 1, 0, 2), unset_but(10, {{1, 503}}));
  EXPECT_EQ(device.mux(21, 1, 0, 0), unset_but(10, {}));
  const unsigned local3 = PIA + 3;
  EXPECT_EQ(device.aux(60, 1), holes_but(P, {{5, 0}, {12, 0}, {local3, 0}, {0, 1}, {1, 1}, {2, 1}}));
  EXPECT_EQ(device.aux(21, 1), holes_but(P, {{5, 0}, {12, 0}, {local3, 0}, {0, 1}, {1, 1}, {2, 1}}));
  EXPECT_EQ(device.aux(60, 0), std::vector<int>(P, -2));
}

TEST_F(VeskaLabReadTest, SecondStageLinesGiveSelectionCodes) {
  const std::string lines = cram("SW_L_LEIM_1", 500, "-1 NLSIMB LAB_5 MX0 LAB_12 MX1 LOCAL3 MX2 0") +
                            cram("SW_L_LEIM_1", 501, "4 NLEIMOUTC LAB_7 MXA0 LAB_8 MXA1 LAB_9 MXA2 0") +
                            cram("SW_L_LEIM_2A", 510, "-1 NLSIMB MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
                            cram("SW_L_LEIM_2A", 511, "4 NLEIMOUTC MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
                            cram("SW_L_LEIM_2B", 520, "-1 NLSIMB MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0") +
                            cram("SW_L_LEIM_2B", 521, "4 NLEIMOUTC MXA2 LEIM0 BUF MXA_D LEIM0 INV 0");
  READ_RESULT r = read_lab(device, lines);
  EXPECT_FALSE(r.section);
  EXPECT_EQ(reports_less_counts(), std::vector<std::string>());
  // 2A at position 0, 2B at position 1 of mux slot 1.
  EXPECT_EQ(device.mux(60, 1, 1), std::vector<int>({510, 520}));
  EXPECT_EQ(device.mux(21, 2, 1, 4), std::vector<int>({511, 521}));
  EXPECT_EQ(device.mux(21, 2, 1, 0), std::vector<int>({-1, -1}));
  // BIT_2A = MX0, MX_D = MX1, BIT_2B = MX2. POL_2A INV; POL_2B BUF gives 3, 2, 0 and INV 1, 0, 2.
  EXPECT_EQ(device.selection(60, 1), holes_but(P, {{5, 3}, {12, 2}, {PIA + 3, 0}}));
  EXPECT_EQ(device.selection(21, 2), holes_but(P, {{7, 1}, {8, 0}, {9, 2}}));
}

TEST_F(VeskaLabReadTest, InputMuxWithAllItsLinesPassesTheCountCheck) {
  // Input line n by name: PIA lines first, then the LEs' outputs.
  auto input = [](unsigned n) { return n < PIA ? "LAB_" + std::to_string(n) : "LOCAL" + std::to_string(n - PIA); };
  auto triple_line = [&](const char* mux, unsigned k) {
    return "-1 " + std::string(mux) + " " + input(3 * k) + " MX0 " + input(3 * k + 1) + " MX1 " + input(3 * k + 2) +
           " MX2 0";
  };
  // Letter A at LAB level: 8 settings reach 24 lines; letter B: 9 settings reach 27 lines.
  std::string lines;
  for (unsigned k = 0; k < 8; ++k) lines += cram("SW_L_LEIM_1", 600 + k, triple_line("NLSIMA", k));
  for (unsigned k = 0; k < 9; ++k) lines += cram("SW_L_LEIM_1", 700 + k, triple_line("NLSIMB", k));
  read_lab(device, lines);
  // Everything but LAB-level A is reported: LE-level A to D, then LAB-level B, C and D.
  EXPECT_EQ(report_texts(), std::vector<std::string>({SMALL_COUNT, LARGE_COUNT, SMALL_COUNT, LARGE_COUNT, LARGE_COUNT,
                                                      SMALL_COUNT, LARGE_COUNT}));
  EXPECT_EQ(device.aux(60, 0), holes_but(P, {{0, 0},  {1, 0},  {2, 0},  {3, 1},  {4, 1},  {5, 1},  {6, 2},  {7, 2},
                                             {8, 2},  {9, 3},  {10, 3}, {11, 3}, {12, 4}, {13, 4}, {14, 4}, {15, 5},
                                             {16, 5}, {17, 5}, {18, 6}, {19, 6}, {20, 6}, {21, 7}, {22, 7}, {23, 7}}));
}

TEST_F(VeskaLabReadTest, FirstStageSettingBeyondTheMuxWritesNothing) {
  std::string lines;
  for (int k = 0; k < 9; ++k)
    lines += cram("SW_L_LEIM_1", 600 + k,
                  "-1 NLSIMC LAB_" + std::to_string(2 * k) + " MX0 LAB_" + std::to_string(2 * k + 1) + " MX1 LOCAL" +
                      std::to_string(k % LES) + " MX2 0");
  read_lab(device, lines);
  EXPECT_EQ(reports_less_counts(), std::vector<std::string>({"mux_index < SMALL_LEIM_MUX_SIZE"}));
  EXPECT_FALSE(device.value_used(608));
  std::vector<int> mux = device.mux(60, 2, 0);
  EXPECT_EQ(mux, std::vector<int>({600, 601, 602, 603, 604, 605, 606, 607}));
  // Lines 16 and 17 of the ninth triple stay holes.
  EXPECT_EQ(device.aux(60, 2)[16], -2);
  EXPECT_EQ(device.aux(60, 2)[17], -2);
}

// Interconnect lines without an input mux of their own (an unknown mux name or LE number) or
// with a node the triple lacks, after a good one: each is reported and taken, and writes
// nothing, in particular not into the good line's group.
TEST_F(VeskaLabReadTest, FaultyFirstStageLinesWriteNothing) {
  struct CASE {
    const char* tokens;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"-1 NLSIMB LAB_6 MX0 LAB_7 MX3 LAB_8 MX2 0", {"node_index < 3"}},
      {"-1 NLSIMX LAB_6 MX0 LAB_7 MX1 LAB_8 MX2 0", {"Error in\tRBA file"}},
      {"3 NLSIMB LAB_6 MX0 LAB_7 MX1 LAB_8 MX2 0", {"Error in\tRBA file"}},
      {"-1 NLEIMOUTB LAB_6 MX0 LAB_7 MX1 LAB_8 MX2 0", {"Error in\tRBA file"}},
      // Mux names one step from a letter's name.
      {"-1 NLSIME LAB_6 MX0 LAB_7 MX1 LAB_8 MX2 0", {"Error in\tRBA file"}},
      {"-1 NLSIM LAB_6 MX0 LAB_7 MX1 LAB_8 MX2 0", {"Error in\tRBA file"}},
      {"-1 NLSIMBB LAB_6 MX0 LAB_7 MX1 LAB_8 MX2 0", {"Error in\tRBA file"}},
      {"-1 MLSIMB LAB_6 MX0 LAB_7 MX1 LAB_8 MX2 0", {"Error in\tRBA file"}},
      {"2 NLEIMOUT@ LAB_6 MX0 LAB_7 MX1 LAB_8 MX2 0", {"Error in\tRBA file"}},
      {"8 NLEIMOUTB LAB_6 MX0 LAB_7 MX1 LAB_8 MX2 0", {"le_number < NUM_LE_PER_LAB"}},
      {"-2 NLEIMOUTB LAB_6 MX0 LAB_7 MX1 LAB_8 MX2 0", {"le_number >= 0"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.tokens);
    LAB_DEVICE d(2, LES);
    d.builder.build_lab_groups(&d.die, d.block);
    MSG_INTERNAL_ERROR::clear_reports();
    READ_RESULT r = read_lab(d, cram("SW_L_LEIM_1", 500, "5 NLEIMOUTB LAB_5 MX0 LAB_12 MX1 LOCAL3 MX2 0") +
                                    cram("SW_L_LEIM_1", 999, c.tokens) +
                                    cram("SW_L_LEIM_1", 501, "-1 NLSIMD LAB_0 MX0 LAB_1 MX1 LAB_2 MX2 0"));
    EXPECT_FALSE(r.section);
    EXPECT_EQ(reports_less_counts(), c.reports);
    EXPECT_FALSE(d.value_used(999));
    // The triple of the faulty line reached no aux mux: it would have had setting 1.
    for (int type : {60, 21})
      for (int letter = 0; letter < 4; ++letter)
        for (int v : d.aux(type, letter)) EXPECT_NE(v, 1);
    EXPECT_EQ(d.mux(21, 1, 0, 5), unset_but(10, {{0, 500}}));
    EXPECT_EQ(d.mux(60, 3, 0), unset_but(10, {{0, 501}}));
  }
}

// A file repeats the first-stage lines of an input mux once per block: every repeat sets its
// bit and aux entries again, and a group refused as inconsistent is refused (and reported)
// at every repeat, also when its triple differs from a stored one only by a faulty entry.
TEST_F(VeskaLabReadTest, RepeatedFirstStageLinesActAsTheirFirstOne) {
  const std::string good = "-1 NLSIMA LAB_0 MX0 LAB_1 MX1 LAB_2 MX2 0";
  const std::string sharing = "-1 NLSIMA LAB_2 MX0 LAB_3 MX1 LAB_4 MX2 0";
  const std::string faulty = "-1 NLSIMA LAB_0 MX0 LAB_1 MX1 FOO_2 MX2 0";
  const std::string lines = cram("SW_L_LEIM_1", 500, good) + cram("SW_L_LEIM_1", 501, sharing) +
                            cram("SW_L_LEIM_1", 502, good) + cram("SW_L_LEIM_1", 503, sharing) +
                            cram("SW_L_LEIM_1", 504, faulty) + cram("SW_L_LEIM_1", 505, faulty) +
                            cram("SW_L_LEIM_2A", 510, "-1 NLSIMA MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
                            cram("SW_L_LEIM_2B", 520, "-1 NLSIMA MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0");
  read_lab(device, lines);
  const std::string inconsistent = "Error in RBA file: Inconsistent LEIM_1 groups";
  EXPECT_EQ(reports_less_counts(), std::vector<std::string>({inconsistent, inconsistent, "Error in\tRBA file",
                                                             inconsistent, "Error in\tRBA file", inconsistent}));
  // The faulty line has the good line's triple, so its setting: its bit is the last there.
  EXPECT_EQ(device.mux(60, 0, 0), unset_but(8, {{0, 505}, {1, 503}}));
  // The refused groups' aux entries are written all the same, the last line's win; the
  // faulty entry writes none.
  EXPECT_EQ(device.aux(60, 0), holes_but(P, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}));
  // Only the good group is stored: its three lines get codes (INV, BUF), the others none.
  EXPECT_EQ(device.selection(60, 0), holes_but(P, {{0, 3}, {1, 2}, {2, 0}, {3, -1}, {4, -1}}));
}

// A line that names a node twice leaves the third node's entry as the line before set it:
// the same text again, after a line that set that entry otherwise, makes another triple and
// so another setting.
TEST_F(VeskaLabReadTest, ARepeatedLineKeepsTheEntryItDoesNotName) {
  const std::string two_nodes = "-1 NLSIMA LAB_3 MX0 LAB_4 MX1 LAB_4 MX1 0";
  const std::string lines =
      cram("SW_L_LEIM_1", 500, "-1 NLSIMA LAB_0 MX0 LAB_1 MX1 LAB_2 MX2 0") + cram("SW_L_LEIM_1", 501, two_nodes) +
      cram("SW_L_LEIM_1", 502, "-1 NLSIMA LAB_5 MX0 LAB_6 MX1 LAB_7 MX2 0") + cram("SW_L_LEIM_1", 503, two_nodes);
  read_lab(device, lines);
  // Triples (0 1 2), (3 4 2), (5 6 7), (3 4 7): four settings in turn.
  EXPECT_EQ(device.mux(60, 0, 0), unset_but(8, {{0, 500}, {1, 501}, {2, 502}, {3, 503}}));
  // Each two-node line shares a line with a stored triple.
  const std::string inconsistent = "Error in RBA file: Inconsistent LEIM_1 groups";
  EXPECT_EQ(reports_less_counts(), std::vector<std::string>({inconsistent, inconsistent}));
}

// A line with one faulty entry next to the same line with a good entry in its place, at LAB
// and at LE level: the faulty line keeps its setting and bit, its other entries get their
// aux entries and selection codes, and only the faulty entry's own writes are left out.
TEST_F(VeskaLabReadTest, AFaultyEntryCostsOnlyItsOwnWrites) {
  struct CASE {
    const char* faulty;  // the line name for node 1
    const char* clean;
    unsigned clean_line;  // input line of the clean name
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      // The number of a name of no line would be LAB_9's entry.
      {"ROW9", "LAB_9", 9, {"Error in\tRBA file"}},
      // PIA line 20 of 20 would be the entry of LE 0's output.
      {"LAB_20", "LAB_19", 19, {"line_index[node_index] < NUM_PIA_LINES_PER_LAB"}},
      // LE 8 of 8 lies beyond the input lines.
      {"LOCAL8", "LOCAL7", PIA + 7, {"line_index[node_index] < NUM_LE_PER_LAB"}},
      // "VCC" is no LAB line name; its 0 would overwrite LAB_0's entry of the line before.
      {"VCC", "LAB_11", 11, {"Error in\tRBA file"}},
  };
  struct LEVEL {
    const char* le_and_mux;
    int type;
    unsigned instance;
  };
  const LEVEL levels[] = {{"-1 NLSIMB ", 60, 0}, {"5 NLEIMOUTB ", 21, 5}};
  for (const LEVEL& level : levels) {
    for (const CASE& c : cases) {
      SCOPED_TRACE(std::string(level.le_and_mux) + c.faulty);
      auto run = [&](const char* name, std::string& err) {
        auto d = std::make_unique<LAB_DEVICE>(2, LES);
        d->builder.build_lab_groups(&d->die, d->block);
        MSG_INTERNAL_ERROR::clear_reports();
        const std::string head = level.le_and_mux;
        testing::internal::CaptureStderr();
        read_lab(*d, cram("SW_L_LEIM_1", 500, head + "LAB_0 MX0 LAB_1 MX1 LAB_2 MX2 0") +
                         cram("SW_L_LEIM_1", 999, head + "LAB_6 MX0 " + name + " MX1 LOCAL3 MX2 0") +
                         cram("SW_L_LEIM_2A", 510, head + "MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
                         cram("SW_L_LEIM_2B", 520, head + "MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0"));
        err = testing::internal::GetCapturedStderr();
        return d;
      };
      std::string clean_err, faulty_err;
      auto clean = run(c.clean, clean_err);
      EXPECT_EQ(reports_less_counts(), std::vector<std::string>());
      auto faulty = run(c.faulty, faulty_err);
      EXPECT_EQ(reports_less_counts(), c.reports);
      EXPECT_EQ(faulty_err.find(std::string("ERROR:\tIllegal\tline name ") + c.faulty + "\n") != std::string::npos,
                c.reports[0] == "Error in\tRBA file");
      EXPECT_EQ(clean_err, "");

      // The bit at the line's setting, the second stage as in the clean file.
      EXPECT_EQ(faulty->mux(level.type, 1, 0, level.instance), unset_but(10, {{0, 500}, {1, 999}}));
      EXPECT_EQ(faulty->mux(level.type, 1, 0, level.instance), clean->mux(level.type, 1, 0, level.instance));
      EXPECT_EQ(faulty->mux(level.type, 1, 1, level.instance), (std::vector<int>{510, 520}));
      // Aux entries and codes: the clean file's, less the clean entry's own.
      std::vector<int> aux = clean->aux(level.type, 1);
      std::vector<int> selection = clean->selection(level.type, 1);
      EXPECT_EQ(aux[c.clean_line], 1);
      EXPECT_EQ(selection[c.clean_line], 2);
      aux[c.clean_line] = -2;
      selection[c.clean_line] = -2;
      EXPECT_EQ(faulty->aux(level.type, 1), aux);
      EXPECT_EQ(faulty->selection(level.type, 1), selection);
      EXPECT_EQ(aux[6], 1);
      EXPECT_EQ(aux[PIA + 3], 1);
      EXPECT_EQ(aux[0], 0);
    }
  }
}

TEST_F(VeskaLabTest, LeNumberWithoutLeimMapWritesNothing) {
  LAB_DEVICE device(1, 20);
  device.builder.build_lab_groups(&device.die, device.block);
  MSG_INTERNAL_ERROR::clear_reports();
  read_lab(device, cram("SW_L_LEIM_1", 500, "16 NLEIMOUTA LAB_5 MX0 LAB_12 MX1 LOCAL3 MX2 0") +
                       cram("SW_L_LEIM_2A", 501, "16 NLEIMOUTA MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
                       cram("SW_L_LUT", 502, "16 LUT3"));
  EXPECT_EQ(reports_less_counts(),
            std::vector<std::string>({"le_number < NUM_LE_LEIM_MAPS", "le_number < NUM_LE_LEIM_MAPS"}));
  EXPECT_FALSE(device.value_used(500));
  EXPECT_FALSE(device.value_used(501));
  // The LUT is no interconnect: LE 16 of 20 is written.
  EXPECT_EQ(device.mux(3, -1, 0, 16)[3], 502);
}

TEST_F(VeskaLabReadTest, FaultySecondStageLinesWriteNothing) {
  const std::string good = cram("SW_L_LEIM_1", 500, "-1 NLSIMB LAB_5 MX0 LAB_12 MX1 LOCAL3 MX2 0") +
                           cram("SW_L_LEIM_2A", 510, "-1 NLSIMB MXA0 LEIM0 BUF MXA1 MXA_D INV 0");
  read_lab(device, good + cram("SW_L_LEIM_2A", 998, "-1 NLSIMQ MXA0 LEIM0 BUF MXA1 MXA_D INV 0") +
                       cram("SW_L_LEIM_2B", 999, "9 NLEIMOUTB MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0"));
  EXPECT_EQ(reports_less_counts(), std::vector<std::string>({"Error in\tRBA file", "le_number < NUM_LE_PER_LAB"}));
  EXPECT_FALSE(device.value_used(998));
  EXPECT_FALSE(device.value_used(999));
  EXPECT_EQ(device.mux(60, 1, 1), std::vector<int>({510, -1}));
}

TEST_F(VeskaLabReadTest, ClockMuxLines) {
  read_lab(device, cram("SW_L_CLKMUX", 800, "LABCLKA IN3") + cram("SW_L_CLKMUX", 801, "LABCLKB IN4_X9") +
                       cram("SW_L_CLKMUX", 802, "LABCLKC S5") + cram("SW_L_CLKMUX", 803, "LABCLKD IN1") +
                       cram("SW_L_CLKMUX", 804, "LABCLKA IN7") + cram("SW_L_CLKMUX", 805, "LABCLKC S6"));
  // An unknown mux name finds no group either.
  EXPECT_EQ(reports_less_counts(),
            std::vector<std::string>({"Error in\tRBA file", "arch_group_calc != NULL", "position < mux->get_size()",
                                      "position < mux->get_size()", "position < mux->get_size()"}));
  EXPECT_EQ(device.mux(63, 0, 0), unset_but(7, {{3, 800}}));
  // The setting is the first number of the name.
  EXPECT_EQ(device.mux(63, 1, 0), unset_but(7, {{4, 801}}));
  EXPECT_EQ(device.mux(62, 0, 1), unset_but(6, {{5, 802}}));
  EXPECT_EQ(device.mux(62, 1, 1), unset_but(6, {{5, 802}}));
  for (int v : {803, 804, 805}) EXPECT_FALSE(device.value_used(v));
}

// The clock fast mux's position 6 is the local line, set by the RSMUX7 and RSMUX8 control
// bits: a clock-mux line numbered 6 names no clock line and takes no bit of theirs, whether it
// comes before them (and would be replaced) or without them (and would take their place).
TEST_F(VeskaLabReadTest, ClockMuxLineOfTheLocalPositionWritesNothing) {
  const std::string control = cram("SW_L_SEC", 810, "RSMUX7") + cram("SW_L_SEC", 811, "RSMUX8");
  for (const bool with_control : {true, false}) {
    for (const char* tokens : {"LABCLKA CLKIN6", "LABCLKB CLKIN6", "LABCLKA CLKIN06"}) {
      SCOPED_TRACE(std::string(tokens) + (with_control ? " with RSMUX7/8" : ""));
      LAB_DEVICE d(2, LES);
      d.builder.build_lab_groups(&d.die, d.block);
      MSG_INTERNAL_ERROR::clear_reports();
      read_lab(d, cram("SW_L_CLKMUX", 800, "LABCLKA CLKIN5") + cram("SW_L_CLKMUX", 801, tokens) +
                      (with_control ? control : ""));
      EXPECT_EQ(reports_less_counts(), std::vector<std::string>({"Error in\tRBA file"}));
      EXPECT_FALSE(d.value_used(801));
      EXPECT_EQ(d.mux(63, 0, 0), with_control ? unset_but(7, {{5, 800}, {6, 810}}) : unset_but(7, {{5, 800}}));
      EXPECT_EQ(d.mux(63, 1, 0), with_control ? unset_but(7, {{6, 811}}) : unset_but(7, {}));
    }
  }
  // The clear fast mux's clock stage has six positions, all the clock lines'.
  LAB_DEVICE d(2, LES);
  d.builder.build_lab_groups(&d.die, d.block);
  MSG_INTERNAL_ERROR::clear_reports();
  read_lab(d, cram("SW_L_CLKMUX", 802, "LABCLKA CLKIN0") + cram("SW_L_CLKMUX", 803, "LABCLKC CLRIN5"));
  EXPECT_EQ(reports_less_counts(), std::vector<std::string>());
  EXPECT_EQ(d.mux(63, 0, 0), unset_but(7, {{0, 802}}));
  EXPECT_EQ(d.mux(62, 0, 1), unset_but(6, {{5, 803}}));
}

TEST_F(VeskaLabReadTest, LutLines) {
  read_lab(device, cram("SW_L_LUT", 900, "3 LUTMASK_15") + cram("SW_L_LUT", 901, "0 L2U7") +
                       cram("SW_L_LUT", 902, "-1 LUT2") + cram("SW_L_LUT", 903, "8 LUT2") +
                       cram("SW_L_LUT", 904, "0 LUT16"));
  EXPECT_EQ(reports_less_counts(),
            std::vector<std::string>({"le_number >= 0", "le_number < NUM_LE_PER_LAB", "position < mux->get_size()"}));
  EXPECT_EQ(device.mux(3, -1, 0, 3), unset_but(16, {{15, 900}}));
  // The LUT bit is the name's trailing number.
  EXPECT_EQ(device.mux(3, -1, 0, 0), unset_but(16, {{7, 901}}));
  for (int v : {902, 903, 904}) EXPECT_FALSE(device.value_used(v));
}

TEST_F(VeskaLabReadTest, LeModeLines) {
  struct CASE {
    const char* tokens;
    int type, index;  // 0: nothing written
    unsigned position;
    const char* report;
  };
  const CASE cases[] = {
      {"2 RBCTL_REG0", 15, -1, 0, nullptr},
      {"2 RBCTL_REG2", 7, -1, 0, nullptr},
      {"2 RBCTL_REG3", 6, -1, 0, nullptr},
      {"2 RBCTL_IN0", 11, -1, 0, nullptr},
      {"2 RBCTL_IN1", 18, -1, 0, nullptr},
      {"2 RBCTL_OUT1", 19, 0, 0, nullptr},
      {"2 RBCTL_OUT2", 19, 1, 0, nullptr},
      {"2 RBCTL_OUT0", 19, 2, 0, nullptr},
      {"2 RBCTL_REG4", 0, 0, 0, "unknown RBCTL_REG bit in LAB RBA section"},
      {"2 RBCTL_IN2", 0, 0, 0, "unknown RBCTL_IN bit in LAB RBA section"},
      {"2 RBCTL_OUT3", 0, 0, 0, "unknown RBCTL_OUT bit in LAB RBA section"},
      {"2 RBCTL_FOO1", 0, 0, 0, "found unknown bit in LE mode RBA section"},
      {"-1 RBCTL_IN0", 0, 0, 0, "le_number >= 0"},
      {"8 RBCTL_IN0", 0, 0, 0, "le_number < NUM_LE_PER_LAB"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.tokens);
    LAB_DEVICE d(2, LES);
    d.builder.build_lab_groups(&d.die, d.block);
    MSG_INTERNAL_ERROR::clear_reports();
    // An output bit first: a faulty line must not land in its group.
    read_lab(d, cram("SW_L_LEMODE", 400, "1 RBCTL_OUT1") + cram("SW_L_LEMODE", 401, c.tokens));
    EXPECT_EQ(reports_less_counts(), c.report ? std::vector<std::string>({c.report}) : std::vector<std::string>());
    EXPECT_EQ(d.mux(19, 0, 0, 1), std::vector<int>({400}));
    if (c.type != 0) {
      EXPECT_EQ(d.mux(c.type, c.index, 0, 2)[c.position], 401);
    } else {
      EXPECT_FALSE(d.value_used(401));
    }
  }
}

TEST_F(VeskaLabReadTest, LeModeSyncBitWritesBothSyncGroups) {
  read_lab(device, cram("SW_L_LEMODE", 450, "4 RBCTL_REG1"));
  EXPECT_EQ(reports_less_counts(), std::vector<std::string>());
  EXPECT_EQ(device.mux(9, -1, 0, 4), std::vector<int>({-3, 450}));
  EXPECT_EQ(device.mux(10, -1, 0, 4), std::vector<int>({-3, 450}));
  EXPECT_EQ(device.mux(9, -1, 0, 3), std::vector<int>({-1, -1}));
}

TEST_F(VeskaLabReadTest, ControlBitLines) {
  struct CASE {
    const char* name;
    int type, index;
    unsigned slot, position;
  };
  const CASE cases[] = {
      {"RSMUX1", 61, 0, 0, 0},  {"RSMUX2", 63, 1, 1, 0},   {"RSMUX3", 61, 1, 0, 0},   {"RSMUX4", 62, 0, 0, 0},
      {"RSMUX5", 62, 1, 0, 0},  {"RSMUX6", 67, 0, 0, 0},   {"RSMUX7", 63, 0, 0, 6},   {"RSMUX8", 63, 1, 0, 6},
      {"RSCNT0", 53, 0, 0, 0},  {"RSCNT1", 69, 1, 0, 0},   {"RSCNT2", 69, 0, 0, 0},   {"RSCNT3", 53, 1, 0, 0},
      {"RSCNT4", 69, 3, 0, 0},  {"RSCNT5", 69, 2, 0, 0},   {"RSCNT6", 62, 0, 0, 1},   {"RSCNT7", 70, 6, 0, 0},
      {"RSCNT8", 62, 1, 0, 1},  {"RSCNT9", 70, 6, 0, 1},   {"RSCNT10", 69, 5, 0, 0},  {"RSCNT11", 59, -1, 0, 0},
      {"RSCNT12", 69, 4, 0, 0}, {"RSCNT13", 59, -1, 0, 1}, {"RSCNT14", 59, -1, 0, 2},
  };
  std::string lines;
  for (unsigned i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    lines += cram("SW_L_SEC", 300 + static_cast<int>(i), cases[i].name);
  lines += cram("SW_L_SEC", 350, "RSMUX0") + cram("SW_L_SEC", 351, "RSCNT15") + cram("SW_L_SEC", 352, "RSCNT16") +
           cram("SW_L_SEC", 353, "RSMUX9") + cram("SW_L_SEC", 354, "RSXYZ3");
  READ_RESULT r = read_lab(device, lines);
  EXPECT_FALSE(r.section);
  EXPECT_EQ(reports_less_counts(),
            std::vector<std::string>({"unknown RSCNT bit in LAB RBA section", "unknown RSMUX bit in LAB RBA section",
                                      "found unknown bit in LAB-wide Control Block RBA section"}));
  for (unsigned i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(device.mux(cases[i].type, cases[i].index, cases[i].slot)[cases[i].position], 300 + static_cast<int>(i));
  }
  // RSMUX0 writes two groups.
  EXPECT_EQ(device.mux(74, 0, 0), std::vector<int>({350}));
  EXPECT_EQ(device.mux(63, 0, 1), std::vector<int>({350}));
  // RSCNT15 is a default bit of the LAB block; nothing else is written for it.
  const auto& defaults = device.die.get_default_groups();
  auto* bit = dynamic_cast<ASMDB_DEFAULT_BIT_CALC*>(defaults.back());
  ASSERT_NE(bit, nullptr);
  EXPECT_EQ(bit->get_address(), 351);
  EXPECT_EQ(bit->get_block_info(), device.block);
  EXPECT_TRUE(bit->get_value());
  EXPECT_EQ(defaults.size(), 13u);
  for (int v : {351, 352, 353, 354}) EXPECT_FALSE(device.value_used(v));
}

TEST_F(VeskaLabReadTest, LineAfterItsPhaseIsLeftForTheChain) {
  READ_RESULT r = read_lab(device, cram("SW_L_LUT", 900, "3 LUT1") +
                                       cram("SW_L_LEIM_1", 500, "-1 NLSIMB LAB_5 MX0 LAB_12 MX1 LOCAL3 MX2 0") +
                                       cram("SW_L_SEC", 501, "RSCNT2"));
  EXPECT_TRUE(r.section);
  EXPECT_EQ(r.waiting, "SW_L_LEIM_1");
  EXPECT_EQ(CERR.get_captured_lines(), banners());
  EXPECT_EQ(device.mux(3, -1, 0, 3)[1], 900);
  EXPECT_FALSE(device.value_used(500));
  EXPECT_FALSE(device.value_used(501));
}

// A complete LAB part: every input mux fully connected with its 2A and 2B lines, and bits
// of every other phase. It reads without a report.
TEST_F(VeskaLabTest, CompleteLabPartReadsWithoutReport) {
  // The shape of the bundled example's die: two LABs of two LEs, 52 PIA lines.
  fabgen_set_num_associated_lablines("LAB", 52);
  LAB_DEVICE device(2, 2);
  device.builder.build_lab_groups(&device.die, device.block);
  std::ifstream in(std::string(FABGEN_TEST_DATA_DIR) + "/veska_lab/clean_lab.rba");
  ASSERT_TRUE(in.good());
  std::stringstream text;
  text << in.rdbuf();
  FABGEN_RBA_FILE file;
  file.open_text(text.str(), "clean_lab.rba");
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&device.basic, &device.die_info, 0, 0, 0);
  parser.read_section_name(file);
  ASSERT_TRUE(parser.read_rba_cram_prefix(file));
  CERR.clear_captured();
  EXPECT_FALSE(device.builder.read_rba_cram_lab(file, &parser, &device.die));
  EXPECT_EQ(parser.get_section_name(), "$CFF");
  EXPECT_EQ(report_texts(), std::vector<std::string>());
  EXPECT_EQ(CERR.get_captured_lines(), banners());
  // Letter A: the last triple (21, 22, LOCAL0) has setting 7; selection codes 3, 2, 0.
  const unsigned local0 = 52;
  EXPECT_EQ(device.aux(60, 0)[21], 7);
  EXPECT_EQ(device.aux(21, 0)[local0], 7);
  EXPECT_EQ(device.selection(21, 0)[21], 3);
  EXPECT_EQ(device.selection(21, 0)[22], 2);
  EXPECT_EQ(device.selection(60, 0)[local0], 0);
  EXPECT_EQ(device.selection(60, 1)[30], -2);
}

}  // namespace
