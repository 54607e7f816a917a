// The BROMIX temperature-sensing-diode builder (shared by MOLTA): its groups and log, the
// interconnect lines of its interface groups, the IO builder's completion of them and the
// "T_CFFADCTSD" lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bromix_io_rig.h"
#include "bromix_small_blocks_rig.h"
#include "fabgen3_bromix_tsd.h"
#include "test_support.h"

using namespace small_blocks_rig;

namespace {

// Checks the builder through the groups it leaves in a die, its reports and its log. A fixture
// holds the builder and the index caches that number line triples. Each test builds the groups
// first, then feeds parsed lines to the interface handler or the "$CFF" reader and looks up what
// landed where. One test passes the finished groups on to a family's IO builder, which marks the
// lines left unused. In the muxes, -1 stands for a position not written and -2 for one that is
// known to have no value.
const int TSD = 135;

// The caches live as long as the fixture, so triples numbered by one case are still known in the
// next unless the test resets them.
class BromixTsdTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    // Must come before the groups are built: the aux and selection muxes of the interface groups
    // are expected to be 40 wide.
    fabgen_set_num_associated_lablines("HIOR", 40);
    // The handler takes the offset inputs' caches as an array of pointers, so the fixture
    // allocates all six here and frees them in TearDown.
    for (auto*& cache : m_offset) cache = new FABGEN_MUX_INDEX_CACHE(3);
  }
  void TearDown() override {
    for (auto*& cache : m_offset) delete cache;
    QUIET_HOST_TEST::TearDown();
  }
  // Clears the log and reports of the construction, so that a test sees just those of the lines it
  // feeds in afterwards.
  DIE_PTR build() {
    DIE_PTR die = new_die();
    m_tsd.build_tsd_groups(die.get());
    CERR.clear_captured();
    MSG_INTERNAL_ERROR::clear_reports();
    return die;
  }
  // Feeds one interface line at (0, 0). With a triple, the address goes to mux slot 0 at the
  // triple's index; with a null triple, the handler gets no lines and the address goes to slot 1
  // at position `setting`.
  void leim(ASMDB_DIE* die, const std::string& name, int address, const TRIPLE* t, unsigned setting = 0) {
    LINE line(m_device, 0, 0, address);
    unsigned lines[3] = {0, 0, 0};
    if (t != nullptr) std::copy(t->lines, t->lines + 3, lines);
    m_tsd.handle_tsd_interface_leim(line.parser.get(), die, name, 3, t != nullptr ? lines : nullptr, setting, m_clkusr,
                                    m_nclrusr, m_clkenusr, m_compout, m_fdbk, m_offset);
  }

  FABGEN_DEVICE m_device;
  FABGEN3_BROMIX_TSD_BUILDER m_tsd;
  FABGEN_MUX_INDEX_CACHE m_clkusr{3}, m_nclrusr{3}, m_clkenusr{3}, m_compout{3}, m_fdbk{3};
  FABGEN_MUX_INDEX_CACHE* m_offset[6] = {};
};

TEST_F(BromixTsdTest, GroupsInOrderWithTheirLogAndCodeMaps) {
  // Calls the builder directly, since build() would clear the log that is compared here.
  DIE_PTR die = new_die();
  m_tsd.build_tsd_groups(die.get());
  std::string log_text;
  for (const int t : {2385, 2386, 2387, 2388, 2392, 2393, 2395, 2397, 2400, 2399})
    log_text += asmdb_get_user_string(type(t)) + "\n";
  log_text += "ASMDB_AT_TSD_CALIBRATION_TEMPERATURE\nASMDB_AT_TSD_CLOCK_DIVIDER_SELECT\nASMDB_AT_TSD_OFFSET_CODE\n";
  for (const int t : {2389, 2390, 2391, 2401, 2402}) log_text += asmdb_get_user_string(type(t)) + "\n";
  // The offset input is logged once, although six groups of type 2403 are made for it, with
  // indices 0 to 5.
  log_text += "ASMDB_AT_TSD_OFFSET_INPUT\n";
  EXPECT_EQ(log(), log_text);

  // Slot 0 has room for 12 triples and slot 1 for 3 settings; aux and selection have one entry per
  // line.
  const std::string leim = " 135 1 | mapped_simple 12 | simple 3 | aux 40 | sel 40\n";
  std::string groups =
      "DUMB 2385 -1 135 1 flag\nDUMB 2386 -1 135 1 flag\nDUMB 2387 -1 135 1 noflag\nDUMB 2388 -1 135 1 flag\n"
      "DUMB 2392 -1 135 1 flag\nDUMB 2393 -1 135 1 flag\nDUMB 2395 -1 135 1 flag\nDUMB 2397 -1 135 1 flag\n"
      "DUMB 2400 -1 135 1 flag\nDUMB 2399 -1 135 1 flag\nSTD 2394 -1 135 1 | mapped_encoded 1 | aux 86\n"
      "STD 2398 -1 135 1 | mapped_encoded 1 | aux 81\nSTD 2396 -1 135 1 | encoded 6\n";
  for (const int t : {2389, 2390, 2391, 2401, 2402}) groups += "STD " + std::to_string(t) + " -1" + leim;
  for (int i = 0; i < 6; ++i) groups += "STD 2403 " + std::to_string(i) + leim;
  EXPECT_EQ(bromix_io_rig::describe_groups(*die), groups);

  // The aux mux is indexed by the temperature itself: entry 25 holds code 1, entry 85 holds code
  // 0, and the other entries stay at -2. The clock divider below works the same way with 40 and
  // 80.
  std::vector<int> temperature(86, -2);
  temperature[25] = 1;
  temperature[85] = 0;
  EXPECT_EQ(aux(die.get(), 2394, -1, TSD), temperature);
  std::vector<int> divider(81, -2);
  divider[40] = 1;
  divider[80] = 0;
  EXPECT_EQ(aux(die.get(), 2398, -1, TSD), divider);
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixTsdTest, InterfaceLinesByTheirLastSignalWord) {
  struct CASE {
    const char* name;
    int type;
    int index;
    int cache;  // 0 to 4: CLKUSR, NCLRUSR, CLKENUSR, COMPOUT_TEST, FDBK_CTRL_FROMCORE; -1: the offset input's
  };
  // In the names with two words, "later" means later in the handler's tests, not in the name:
  // "TSD_NCLRUSR_CLKUSR" ends in CLKUSR, yet goes to group 2390.
  const CASE cases[] = {
      {"TSD_CLKUSR", 2389, -1, 0},
      {"TSD_NCLRUSR", 2390, -1, 1},
      {"TSD_CLKENUSR", 2391, -1, 2},
      {"TSD_COMPOUT_TEST", 2402, -1, 3},
      {"TSD_FDBK_CTRL_FROMCORE", 2401, -1, 4},
      {"TSD_OFFSETUSR0", 2403, 0, -1},
      {"TSD_OFFSETUSR5", 2403, 5, -1},
      // Every word is tested: the later one wins.
      {"TSD_CLKUSR_COMPOUT_TEST", 2402, -1, 3},
      {"TSD_NCLRUSR_CLKUSR", 2390, -1, 1},
      {"TSD_FDBK_CTRL_FROMCORE_OFFSETUSR3", 2403, 3, -1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    DIE_PTR die = build();
    // Without this reset, the counts checked at the end would include triples numbered by earlier
    // cases.
    FABGEN_MUX_INDEX_CACHE* caches[] = {&m_clkusr, &m_nclrusr, &m_clkenusr, &m_compout, &m_fdbk};
    for (FABGEN_MUX_INDEX_CACHE* cache : caches) *cache = FABGEN_MUX_INDEX_CACHE(3);
    for (auto*& cache : m_offset) *cache = FABGEN_MUX_INDEX_CACHE(3);
    const TRIPLE t = triple(5, 6, -1);
    leim(die.get(), c.name, 70, &t);
    leim(die.get(), c.name, 71, nullptr, 2);
    EXPECT_EQ(mux(die.get(), c.type, c.index, TSD), unset_but(12, {{0, 70}}));
    EXPECT_EQ(aux(die.get(), c.type, c.index, TSD), unset_but(40, {{5, 0}, {6, 0}}));
    EXPECT_EQ(selection(die.get(), c.type, c.index, TSD), unset_but(40, {{5, 0}, {6, 1}}));
    EXPECT_EQ(mux(die.get(), c.type, c.index, TSD, 0, 1), unset_but(3, {{2, 71}}));
    // Only the signal's own cache numbered the triple.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(caches[k]->get_num_indices(), c.cache == k ? 1u : 0u) << k;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m_offset[i]->get_num_indices(), c.cache < 0 && c.index == i ? 1u : 0u) << i;
    EXPECT_TRUE(report_texts().empty());
  }
}

TEST_F(BromixTsdTest, InterfaceLinesThatWriteNothing) {
  struct CASE {
    const char* what;
    const char* name;
    std::vector<std::string> reports;
  };
  // The check for "TSD" reports but does not stop the handler, so the last name gives two reports:
  // one for the missing "TSD" and one for the unknown signal.
  const CASE cases[] = {
      {"no signal word", "TSD_RESET", {"Unrecognized LEIM signal name."}},
      {"an offset input beyond 5", "TSD_OFFSETUSR6", {"Unrecognized LEIM signal name."}},
      {"a name without TSD",
       "ADC_OFFSETUSR9",
       {"strstr(func_name.c_str(), \"TSD\") != NULL", "Unrecognized LEIM signal name."}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    DIE_PTR die = build();
    const TRIPLE t = triple(5, 6, 7);
    leim(die.get(), c.name, 70, &t);
    EXPECT_EQ(report_texts(), c.reports);
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_STD* group = die->get_arch_group(g)->cast_to_std();
      // Keeps just the interface groups, which have an aux mux and two mux slots; the temperature
      // and divider groups have an aux mux but a single slot.
      if (group == nullptr || group->get_aux_mux(0) == nullptr || group->get_num_mux_slots() != 2) continue;
      EXPECT_EQ(mux_values(group->get_mux(0, 0)), std::vector<int>(12, -1)) << group->get_type();
      EXPECT_EQ(mux_values(group->get_aux_mux(0)), std::vector<int>(40, -1)) << group->get_type();
    }
  }
  // A name without "TSD" is still routed by its words.
  DIE_PTR die = build();
  const TRIPLE t = triple(5, 6, 7);
  leim(die.get(), "ADC_CLKUSR", 72, &t);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"strstr(func_name.c_str(), \"TSD\") != NULL"});
  EXPECT_EQ(mux(die.get(), 2389, -1, TSD), unset_but(12, {{0, 72}}));
  // Without the TSD groups (logic-block-only builds) a line sets nothing and says nothing.
  DIE_PTR empty = new_die();
  leim(empty.get(), "TSD_CLKUSR", 73, &t);
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixTsdTest, FillInExpectsTheUnpopulatedHiorLines) {
  struct CASE {
    const char* what;
    int short_group;  // -1: none; else the offset input that gets one triple fewer
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"every group populated", -1, {}},
      {"an offset input a triple short",
       4,
       {"aux_hole_count == expected_number_of_aux_mux_holes", "missing_count == expected_number_of_level0_mux_holes"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    FAMILY family;
    // Set again after the family is constructed, so that the groups are built with 40 lines
    // whatever the construction left behind.
    fabgen_set_num_associated_lablines("HIOR", 40);
    DIE_PTR die = build();
    std::vector<std::string> names = {"TSD_CLKUSR", "TSD_NCLRUSR", "TSD_CLKENUSR", "TSD_COMPOUT_TEST",
                                      "TSD_FDBK_CTRL_FROMCORE"};
    // The offset inputs start at names[5], so short_group 4 means "TSD_OFFSETUSR4".
    for (int i = 0; i < 6; ++i) names.push_back("TSD_OFFSETUSR" + std::to_string(i));
    int address = 100;
    for (const std::string& name : names)
      for (int s = 0; s < (c.short_group >= 0 && name == names[5 + c.short_group] ? 11 : 12); ++s) {
        const TRIPLE t = triple(3 * s, 3 * s + 1, 3 * s + 2);
        leim(die.get(), name, address++, &t);
      }
    family.io->fill_in_half_populated_tsd_leim_archgroups(die.get());
    EXPECT_EQ(report_texts(), c.reports);
    // Group 2401 is fully populated in both cases: its 4 unused lines must turn from -1 to -2,
    // whether or not another group is short.
    const std::vector<int> entries = aux(die.get(), 2401, -1, TSD);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), -2), 4);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), -1), 0);
  }
}

TEST_F(BromixTsdTest, CffBitsByName) {
  struct CASE {
    const char* name;
    int type;  // 0: no group
    int bit;   // STD: the mux bit; -1: DUMB
    bool default_bit;
  };
  // The 25 and 85 degree codes default to 153 and 213.
  const CASE cases[] = {
      {"RTSDEN", 2385, -1, false},       {"RCLKUSRINV", 2386, -1, false},   {"RNCLRUSRINV", 2387, -1, false},
      {"RCLKENUSRINV", 2388, -1, false}, {"RCLKDIVEN", 2392, -1, true},     {"RREF25C85C", 2394, 0, false},
      {"RCODE25C0", 0, 0, true},         {"RCODE25C3", 0, 0, true},         {"RCODE25C5", 0, 0, false},
      {"RCODE25C7", 0, 0, true},         {"RCODE85C2", 0, 0, true},         {"RCODE85C3", 0, 0, false},
      {"RCODE85C7", 0, 0, true},         {"RDFTWRBK", 2393, -1, false},     {"ROFFSETADJSEL", 2395, -1, false},
      {"ROFFSET0", 2396, 0, false},      {"ROFFSET5", 2396, 5, false},      {"RDFTCOMPOUT", 2397, -1, false},
      {"RCLKDIV40N80", 2398, 0, true},   {"ROFFSETSMBYP", 2399, -1, false}, {"RALTREF", 2400, -1, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    DIE_PTR die = build();
    LINE line(m_device, cram("T_CFFADCTSD", 0, 0, 4321, c.name), true);
    // False means that the file ended with no line left for another reader.
    EXPECT_FALSE(m_tsd.read_rba_cff_tsd(*line.file, line.parser.get(), die.get()));
    EXPECT_TRUE(report_texts().empty());
    EXPECT_EQ(die->get_default_bits(), c.default_bit ? std::vector<int>{4321} : std::vector<int>{});
    // Collects each place where the address turns up, so a bit written to a second group fails the
    // test as well.
    std::vector<std::string> placed;
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(g);
      if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
        if (dumb->get_bit_value(0) == 4321) placed.push_back(std::to_string(group->get_type()));
        continue;
      }
      const std::vector<int> values = mux_values(group->cast_to_std()->get_mux(0, 0));
      for (unsigned b = 0; b < values.size(); ++b)
        if (values[b] == 4321) placed.push_back(std::to_string(group->get_type()) + "/" + std::to_string(b));
    }
    const std::string where = c.type == 0 ? ""
                              : c.bit < 0 ? std::to_string(c.type)
                                          : std::to_string(c.type) + "/" + std::to_string(c.bit);
    EXPECT_EQ(placed, where.empty() ? std::vector<std::string>{} : std::vector<std::string>{where});
  }
}

// Only the defaults' code bits add a default bit: a number past the codes' eight bits
// ("RCODE85C8", "RCODE25C12") adds nothing and is no error, as for any other number outside the
// defaults; "RCODE85C07" is bit 7.
TEST_F(BromixTsdTest, ReferenceCodeBitsPastTheCodeAddNothingSilently) {
  // 64 guards against a shift count that wraps at the word size: it would read bit 0, which is set
  // in 213, and add 4321. The last number does not fit in 32 bits.
  const std::pair<const char*, bool> cases[] = {{"RCODE85C8", false},  {"RCODE25C12", false},
                                                {"RCODE85C64", false}, {"RCODE25C40", false},
                                                {"RCODE85C07", true},  {"RCODE25C99999999999", false}};
  for (const auto& [name, in_code] : cases) {
    SCOPED_TRACE(name);
    DIE_PTR die = build();
    LINE line(m_device, cram("T_CFFADCTSD", 0, 0, 4321, name) + cram("T_CFFADCTSD", 0, 0, 4322, "RCODE85C0"), true);
    EXPECT_FALSE(m_tsd.read_rba_cff_tsd(*line.file, line.parser.get(), die.get()));
    EXPECT_TRUE(report_texts().empty());
    // The next line's default bit is added as always; the line past the code's is not.
    EXPECT_EQ(die->get_default_bits(), in_code ? (std::vector<int>{4321, 4322}) : std::vector<int>{4322});
  }
}

TEST_F(BromixTsdTest, CffLinesThatWriteNothingAndTheRunTaken) {
  DIE_PTR die = build();
  // The first two lines are each reported and write nothing, but the run goes on: the third still
  // sets group 2385 to 3. The fourth lacks the marker, so the reader answers true and leaves the
  // parser on it.
  LINE lines(m_device,
             cram("T_CFFADCTSD", 0, 0, 1, "RSPARE") + cram("T_CFFADCTSD_X", 0, 0, 2, "ROFFSET6") +
                 cram("XT_CFFADCTSD", 0, 0, 3, "RTSDEN") + cram("O_CFFOCT", 0, 0, 4, "ROCTCSR0"),
             true);
  // Names containing the marker are taken; the offset code has six bits.
  EXPECT_TRUE(m_tsd.read_rba_cff_tsd(*lines.file, lines.parser.get(), die.get()));
  EXPECT_EQ(lines.parser->get_cff_name(), "O_CFFOCT");
  EXPECT_EQ(report_texts(), (std::vector<std::string>{"Invalid TSD CFF bit name.", "mux_bit < mux->get_size()"}));
  EXPECT_EQ(mux(die.get(), 2396, -1, TSD), std::vector<int>(6, -1));
  EXPECT_EQ(bits(die.get(), 2385, -1, TSD), std::vector<int>{3});
  // Without the TSD groups nothing is written and nothing reported.
  MSG_INTERNAL_ERROR::clear_reports();
  DIE_PTR empty = new_die();
  LINE line(m_device, cram("T_CFFADCTSD", 0, 0, 5, "RTSDEN"), true);
  EXPECT_FALSE(m_tsd.read_rba_cff_tsd(*line.file, line.parser.get(), empty.get()));
  EXPECT_TRUE(report_texts().empty());
}

}  // namespace
