// The GLEVOR PLL "P_CFF" reader: every rule on both PLL kinds at its index boundaries, the
// order traps, the chain protocol and the lines that must write nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "asmdb_mux.h"
#include "dev_export.h"
#include "fabgen3_glevor.h"
#include "fabgen3_glevor_pll.h"
#include "fabgen_unified_base_export.h"
#include "family_builder_support.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using namespace family_builder_support;

constexpr int GENERAL = 551;
constexpr int FAST = 552;
constexpr int ADDRESS = 777;

std::vector<std::string> pll_reports() { return reports_from("db/fabgen3/fabgen3_glevor_pll"); }

ASMDB_DIRT_INTEGER* leaf(int type, int value) {
  auto* node = new ASMDB_DIRT_INTEGER(static_cast<ASMDB_DIRT_TYPE>(type));
  node->add_value(static_cast<unsigned>(value));
  return node;
}

// A coordinate-map block node whose entries give (ICD, device X, device Y, RBA X, RBA Y).
ASMDB_DIRT_INNER* block_node(const char* name, const std::vector<std::vector<int>>& entries) {
  auto* node = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(7));
  node->add_child(new ASMDB_DIRT_STRING(static_cast<ASMDB_DIRT_TYPE>(32), name));
  auto* data = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(40));
  for (const auto& e : entries) {
    auto* entry = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(9));
    const int types[] = {48, 41, 42, 45, 46};
    for (int i = 0; i < 5; ++i) entry->add_child(leaf(types[i], e[static_cast<std::size_t>(i)]));
    entry->add_child(leaf(43, 0));
    data->add_child(entry);
  }
  node->add_child(data);
  return node;
}

// Where a bit was written: STD group (type, index, block type), PLL instance and mux bit;
// `bit` -1 for a DUMB group, type -2 for a default bit of the die.
struct PLACE {
  int type, index, block_type, instance, bit;
  bool operator==(const PLACE& o) const {
    return type == o.type && index == o.index && block_type == o.block_type && instance == o.instance && bit == o.bit;
  }
};
std::ostream& operator<<(std::ostream& os, const PLACE& p) {
  return os << "{" << p.type << ", " << p.index << ", " << p.block_type << ", " << p.instance << ", " << p.bit << "}";
}

// RBA places: fast PLL 1 at (2, 2), general PLL 0 at (3, 3); (4, 4) is an entry where no PLL
// is; (9, 9) no entry.
enum KIND { FAST_PLL, GENERAL_PLL };
const int RBA[2] = {2, 3};
const int INSTANCE[2] = {1, 0};
const int BLOCK[2] = {42, 44};

class GlevorPllCffTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_root = std::make_unique<ASMDB_DIRT_INNER>(ASMDB_DIRT_TYPE_ARCH_GROUP);
    auto* node = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(40));
    node->add_child(block_node("PLL", {{1, 0, 1, 1, 1}, {2, 0, 5, 2, 2}}));
    node->add_child(block_node("GPLL", {{3, 9, 3, 3, 3}, {4, 5, 5, 4, 4}}));
    m_root->add_child(node);
    m_basic.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(41));
    m_basic.set_device_enum(static_cast<DEV_DEVICE_ENUM>(298));
    m_basic.set_location_extent(DEV_LOCATION_X, 10);
    m_basic.set_location_extent(DEV_LOCATION_Y, 10);
    add_instances(m_basic, m_die_info, PLL, {{61, 0, 1, FAST}, {62, 0, 5, FAST}, {63, 9, 3, GENERAL}});
    m_builder = std::make_unique<FABGEN3_GLEVOR_UNIFIED_BUILDER>(&m_basic, &m_die_info, &m_pads, m_root.get());
  }

  // Reads a "$CFF" section of the lines onto a die of the PLL groups (or, with `groups`
  // false, onto an empty die); answers the reader's result.
  bool read(const std::string& lines, bool groups = true) {
    m_die.reset(new ASMDB_DIE(24, false, 1, 0, 2));
    if (groups) m_builder->m_pll_builder->build_glevor_pll_groups(m_die.get());
    m_file = rba_text("$CFF\n" + lines + "$DPRIO\n");
    m_parser = parser_at_first_line(*m_file, &m_basic, &m_die_info, true);
    return m_builder->m_pll_builder->read_glevor_rba_cff_pll(*m_file, m_parser.get(), m_die.get());
  }
  static std::string line(int rba, const std::string& bit, const std::string& owner, int address = ADDRESS) {
    return "P_CFF " + std::to_string(rba) + " " + std::to_string(rba) + " 0 0 0 " + std::to_string(address) + " " +
           bit + " " + owner + "\n";
  }
  // Every place holding the address.
  std::vector<PLACE> places(int address = ADDRESS) const {
    std::vector<PLACE> out;
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* group = m_die->get_arch_group(g);
      const int type = static_cast<int>(group->get_type());
      const int block_type = static_cast<int>(group->get_block_type());
      if (ASMDB_ARCH_GROUP_DUMB* d = group->cast_to_dumb()) {
        for (unsigned i = 0; i < d->get_count(); ++i)
          if (d->get_bit_value(i) == address) out.push_back({type, group->get_index(), block_type, int(i), -1});
      } else if (ASMDB_ARCH_GROUP_STD* s = group->cast_to_std()) {
        for (unsigned i = 0; i < s->get_num_instances(); ++i)
          for (unsigned slot = 0; slot < s->get_num_mux_slots(); ++slot) {
            const std::vector<int> v = mux_values(s->get_mux(i, slot));
            for (unsigned b = 0; b < v.size(); ++b)
              if (v[b] == address) out.push_back({type, group->get_index(), block_type, int(i), int(b)});
          }
      }
    }
    for (int bit : m_die->get_default_bits())
      if (bit == address) out.push_back({-2, 0, 0, 0, 0});
    return out;
  }

  std::unique_ptr<ASMDB_DIRT_INNER> m_root;
  DEV_BASIC_INFO m_basic;
  DEV_STANDIN_DIE_INFO m_die_info;
  DEV_PAD_INFO m_pads;
  std::unique_ptr<FABGEN3_GLEVOR_UNIFIED_BUILDER> m_builder;
  DIE_PTR m_die;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

// Where a rule puts a bit: (type, index, mux bit; -1 for a plain bit; type -2 a default bit of
// the die; type 0 nowhere) and the reports.
struct RULE_CASE {
  const char* bit;
  const char* owner;
  int type, index, mux_bit;
  std::vector<std::string> reports;
};
const std::string kUnexpected = "Unexpected RBA LVDS PLL Bit: ";

// Rules that act alike on both kinds.
const RULE_CASE kBothKinds[] = {
    // Common rules.
    {"CR_PLLEN", "UNUSED", 689, -1, -1, {}},
    {"CR_VR0", "VR", 832, -1, 0, {}},
    {"CR_VR1", "VR", 832, -1, 1, {}},
    {"CR_VR2", "VR", 2541, -1, 0, {}},
    {"CR_VR5", "VR", 2541, -1, 3, {}},
    {"CR_VR6", "VR", 0, 0, 0, {}},
    {"CR_VR9", "VR", 0, 0, 0, {"(mux_index >= 0) && (mux_index <=8)"}},
    {"CR_LFD1", "X", 829, -1, 1, {}},
    {"CR_LFD3", "X", 0, 0, 0, {}},
    {"CR_LFD5", "X", 828, -1, 1, {}},
    {"CR_LFD6", "X", 0, 0, 0, {"(mux_index >= 0) && (mux_index <=5)"}},
    {"CR_CM1", "X", 830, -1, 1, {}},
    {"CR_CM2", "X", 0, 0, 0, {"(mux_index >=0) && (mux_index <=1)"}},
    {"CR_T0", "X", 831, -1, -1, {}},
    {"CR_T1", "X", 0, 0, 0, {}},
    {"CR_PFDEN", "X", 834, -1, -1, {}},
    {"CSRLCKTEST", "X", 835, -1, -1, {}},  // exact, before the lock-filter substring rules
    {"CSRUNLCK2", "X", 840, -1, 2, {}},
    {"CSRUNLCK3", "X", 0, 0, 0, {"(mux_index >= 0) && (mux_index <= 2)"}},
    {"CSRLCK11", "X", 841, -1, 11, {}},
    {"CSRLCK12", "X", 0, 0, 0, {"(mux_index >= 0) && (mux_index <= 11)"}},
    {"CR_BIT1", "X", 836, -1, 1, {}},
    {"CR_BIT2", "X", 0, 0, 0, {"(mux_index >= 0) && (mux_index <= 1)"}},
    {"CR_TCLK0", "X", 839, -1, 0, {}},
    {"CR_TCLK1", "X", 0, 0, 0, {}},
    {"CR_ENVCOP7", "X", 771, -1, 15, {}},
    {"CR_ENVCOP8", "X", 0, 0, 0, {"(mux_index >=0) && (mux_index <=7)"}},
    {"CRENABLE7", "X", 771, -1, 7, {}},
    {"CRENABLE8", "X", 0, 0, 0, {"(mux_index >= 0) && (mux_index <= 7)"}},  // not CR_ENVCOP's bit 8
    {"CR_LOCK3", "X", 827, -1, 3, {}},
    {"CR_LOCK4", "X", 0, 0, 0, {"(mux_index >= 0) && (mux_index <=3)"}},
    {"CRBYPASS", "X", 728, -1, -1, {}},
    {"CR_VR1", "DUMMY", 832, -1, 1, {}},  // a common bit beats the owner rule
    {"CR_IN3", "UNUSED", 0, 0, 0, {}},    // the owner rule comes before the family rules
    {"NOTHING", "DUMMY", 0, 0, 0, {}},
    // Family rules.
    {"CR_IN1", "IQTXRXCLKMUX", 0, 0, 0, {}},  // not an input inversion
    {"X2", "IQTXRXCLKMUX", 0, 0, 0, {"(mux_index >= 0) && (mux_index <= 1)"}},
    {"CR_SO0", "SO", 780, -1, -1, {}},
    {"CR_SO1", "SO", 788, -1, -1, {}},
    {"CR_SO2", "SO", -2, 0, 0, {}},
    {"CR_SO3", "SO", 784, -1, 0, {}},
    {"CR_SO5", "SO", 784, -1, 2, {}},
    {"CR_SO6", "SO", 0, 0, 0, {}},
    {"CR_SO7", "SO", 787, -1, -1, {}},
    {"CR_SO8", "SO", 0, 0, 0, {kUnexpected + "CR_SO8, SO"}},
    {"CRRDLY0", "COUNTER_M", 810, -1, 0, {}},
    {"CRRDLY3", "COUNTER_N", 811, -1, 3, {}},
    {"CRRDLY4", "COUNTER_C3", 815, -1, 4, {}},
    {"CRRDLY5", "COUNTER_M", 0, 0, 0, {"(mux_index >= 0) && (mux_index <=4)"}},
    {"CRRDLY1", "COUNTER_X", 0, 0, 0, {}},
    {"CRPRST8", "COUNTER_M", 701, -1, 0, {}},
    {"CRPRST10", "COUNTER_M", 701, -1, 2, {}},
    {"CRPRST7", "COUNTER_M", 699, -1, 7, {}},
    {"CRPRST11", "COUNTER_M", 0, 0, 0, {"(mux_index >= 0) && (mux_index <=7)"}},
    {"CRPRST9", "COUNTER_C1", 718, 1, 1, {}},
    {"CRPRST3", "COUNTER_C4", 717, 4, 3, {}},
    {"CRPRST11", "COUNTER_C4", 0, 0, 0, {"(mux_index >= 0) && (mux_index <= 7)"}},
    {"CRPRST3", "COUNTER_N", 0, 0, 0, {kUnexpected + "CRPRST3, COUNTER_N"}},
    // Counter 5 passes the counter check, but the PLL has counters 0 to 4.
    {"CRPRST3", "COUNTER_C5", 0, 0, 0, {kUnexpected + "CRPRST3, COUNTER_C5"}},
    {"CRPRST9", "COUNTER_C5", 0, 0, 0, {kUnexpected + "CRPRST9, COUNTER_C5"}},
    {"CRRHI3", "COUNTER_C5", 0, 0, 0, {kUnexpected + "CRRHI3, COUNTER_C5"}},
    {"CRRLO8", "COUNTER_C5", 0, 0, 0, {kUnexpected + "CRRLO8, COUNTER_C5"}},
    {"CRSEL0", "COUNTER_C5", 0, 0, 0, {kUnexpected + "CRSEL0, COUNTER_C5"}},
    {"CRPRST3", "COUNTER_C6", 0, 0, 0, {"(counter_C_index >= 0) && (counter_C_index <= ASM_PLL_COUNTER_VESKA_MAX)"}},
    {"CRRHI8", "COUNTER_C2", 711, 2, 0, {}},
    {"CRRLO8", "COUNTER_C2", 711, 2, 1, {}},
    {"CRRHI8", "COUNTER_M", 697, -1, 0, {}},
    {"CRRLO8", "COUNTER_N", 704, -1, 1, {}},
    {"CRRHI7", "COUNTER_N", 702, -1, 7, {}},
    {"CRRLO0", "COUNTER_M", 696, -1, 0, {}},
    {"CRRHI3", "COUNTER_C3", 712, 3, 3, {}},
    {"CRRLO7", "COUNTER_C0", 713, 0, 7, {}},
    {"CRRHI9", "COUNTER_M", 0, 0, 0, {"(mux_index >= 0) && (mux_index <=7)"}},
    {"CRRLO9", "COUNTER_C0", 0, 0, 0, {"(mux_index >= 0) && (mux_index <= 7)"}},
    {"CRRLO3", "COUNTER_X", 0, 0, 0, {kUnexpected + "CRRLO3, COUNTER_X"}},
    {"CRSEL1", "COUNTER_M", 838, -1, 1, {}},
    {"CRSEL2", "COUNTER_M", 0, 0, 0, {"(mux_index >= 0) && (mux_index <=1)"}},
    {"CRSEL0", "COUNTER_C4", 710, 4, 0, {}},
    {"CRSEL2", "COUNTER_C4", 0, 0, 0, {"(mux_index >= 0) && (mux_index <= 1)"}},
    {"CRSEL1", "COUNTER_N", 0, 0, 0, {kUnexpected + "CRSEL1, COUNTER_N"}},
    {"CRSEL1", "FBMUX", 693, -1, 1, {}},
    {"CRSEL2", "FBMUX", 0, 0, 0, {"(mux_index >= 0) && (mux_index <= 1)"}},  // not CR_FB's bit 2
    {"CR_FB", "FBMUX", 693, -1, 2, {}},
    {"CR_SEL3", "CLKIN1", 0, 0, 0, {}},
    {"CR_SEL4", "CLKIN1", 0, 0, 0, {"(mux_index >= 0) && (mux_index <= 3)"}},
    {"CRDLY2", "FBCLK_DELAY", 686, -1, 2, {}},
    {"CRDLY1", "REFCLK_DELAY", 684, -1, 1, {}},
    {"CRDLY3", "FBCLK_DELAY", 0, 0, 0, {"mux_bit < mux->get_size()"}},  // past the 3-bit mux
    {"CRDLY1", "OTHER", 0, 0, 0, {kUnexpected + "CRDLY1, OTHER"}},
    {"CR_IN0", "INV", 822, 2, -1, {}},
    {"CR_IN1", "INV", 822, 1, -1, {}},
    {"CR_IN2", "INV", 822, 0, -1, {}},
    {"CR_IN3", "INV", 823, -1, -1, {}},
    {"CR_IN7", "INV", 773, -1, 0, {}},
    {"CR_IN8", "INV", 773, -1, 1, {}},
    {"CR_IN15", "INV", 837, -1, -1, {}},
    {"CR_IN16", "INV", 0, 0, 0, {kUnexpected + "CR_IN16, INV"}},
    {"CR_LFR4", "LF", 769, -1, 4, {}},
    {"CR_LFR5", "LF", 0, 0, 0, {"(mux_index >= 0) && (mux_index <= 4)"}},
    {"CR_LFC1", "LF", 770, -1, 1, {}},
    {"CR_LFC2", "LF", 0, 0, 0, {"(mux_index >= 0) && (mux_index <= 1)"}},
    {"CR_CP2", "CP", 768, -1, 2, {}},
    {"CR_CP8", "CP", 0, 0, 0, {}},
    {"CR_CP9", "CP", 0, 0, 0, {"(mux_index >= 3) && (mux_index <= 8)"}},
    {"NOTHING", "X", 0, 0, 0, {kUnexpected + "NOTHING, X"}},
};

TEST_F(GlevorPllCffTest, EveryRuleOnBothKinds) {
  for (KIND kind : {FAST_PLL, GENERAL_PLL}) {
    for (const RULE_CASE& c : kBothKinds) {
      SCOPED_TRACE(std::string(c.bit) + " " + c.owner + (kind == FAST_PLL ? " fast" : " general"));
      EXPECT_FALSE(read(line(RBA[kind], c.bit, c.owner)));
      std::vector<PLACE> expected;
      if (c.type == -2) expected.push_back({-2, 0, 0, 0, 0});
      if (c.type > 0) expected.push_back({c.type, c.index, BLOCK[kind], INSTANCE[kind], c.mux_bit});
      EXPECT_EQ(places(), expected);
      EXPECT_EQ(report_texts(), c.reports);
    }
  }
}

TEST_F(GlevorPllCffTest, FastOnlyBits) {
  struct CASE {
    KIND kind;
    const char* bit;
    const char* owner;
    std::vector<PLACE> places;
    std::vector<std::string> reports;
  } cases[] = {
      {FAST_PLL, "CR_VR7", "VR", {{2541, -1, 42, 1, 4}}, {}},
      {FAST_PLL, "CR_VR8", "DUMMY", {{2541, -1, 42, 1, 5}}, {}},
      {GENERAL_PLL, "CR_VR7", "VR", {}, {"mux_bit < mux->get_size()"}},  // past the general PLL's 4 bits
      {GENERAL_PLL, "CR_VR8", "VR", {}, {"mux_bit < mux->get_size()"}},
      {FAST_PLL, "CRDPA_EN1", "DPA", {{2380, -1, 42, 1, 1}}, {}},
      {GENERAL_PLL, "CRDPA_EN0", "DPA", {}, {"block_type == BLOCK_FAST_PLL"}},
      {FAST_PLL, "CRDPA_EN2", "DPA", {}, {"(mux_index >= 0) && (mux_index <= 1)"}},
      // Past the mux on a general PLL: both reports, in the rule's order.
      {GENERAL_PLL, "CRDPA_EN2", "DPA", {}, {"(mux_index >= 0) && (mux_index <= 1)", "block_type == BLOCK_FAST_PLL"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.bit) + (c.kind == FAST_PLL ? " fast" : " general"));
    read(line(RBA[c.kind], c.bit, c.owner));
    EXPECT_EQ(places(), c.places);
    EXPECT_EQ(pll_reports(), c.reports);
    EXPECT_EQ(report_texts(), c.reports);  // on the PLL reader's path, none elsewhere
  }
}

TEST_F(GlevorPllCffTest, LinesWithoutAPllWriteNothing) {
  // No entry at (9, 9): silent. The entry at (4, 4) has no PLL at its place: reported by the
  // lookup. Both lines are consumed.
  EXPECT_FALSE(read(line(9, "CR_PLLEN", "X") + line(4, "CR_LFR1", "LF") + line(2, "CR_T0", "X", 778)));
  EXPECT_EQ(places(), std::vector<PLACE>{});
  EXPECT_EQ(places(778), (std::vector<PLACE>{{831, -1, 42, 1, -1}}));
  EXPECT_EQ(report_texts(), std::vector<std::string>{"pll_index != -1"});
  // A die without the PLL groups (logic blocks only): nothing written, nothing reported.
  read(line(2, "CR_PLLEN", "X") + line(3, "CRRHI3", "COUNTER_C1") + line(2, "CR_SO2", "SO", 779), false);
  EXPECT_EQ(places(), std::vector<PLACE>{});
  EXPECT_EQ(places(779), std::vector<PLACE>{});
  // Nor does the SO default bit of a line without a PLL.
  read(line(9, "CR_SO2", "SO"));
  EXPECT_EQ(places(), std::vector<PLACE>{});
  EXPECT_EQ(report_texts(), std::vector<std::string>{});
}

TEST_F(GlevorPllCffTest, ALineCutShortWritesNothingAndLooksUpNoPll) {
  // Cut after the address or after the bit name, at a PLL's place and at the entry without a
  // PLL (whose lookup would report): only the file reports the line. The next line still
  // reaches its PLL.
  const std::string cuts[] = {"P_CFF 2 2 0 0 0 777\n", "P_CFF 2 2 0 0 0 777 CR_PLLEN\n", "P_CFF 4 4 0 0 0 777\n",
                              "P_CFF 4 4 0 0 0 777 CR_LFR1\n"};
  for (const std::string& cut : cuts) {
    SCOPED_TRACE(cut);
    EXPECT_FALSE(read(cut + line(2, "CR_T0", "X", 778)));
    EXPECT_EQ(places(), std::vector<PLACE>{});
    EXPECT_EQ(places(778), (std::vector<PLACE>{{831, -1, 42, 1, -1}}));
    EXPECT_EQ(report_texts(), std::vector<std::string>{"RBA line 2: expected more tokens"});
  }
}

TEST_F(GlevorPllCffTest, EntryWithoutItsDeviceXWritesNothing) {
  // An entry at RBA (6, 6) without device X, its Y that of fast PLL 0 at (0, 1): reported and
  // skipped, so no PLL at X 0 takes the line's bit. The next line still reaches its PLL.
  auto* entry = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(9));
  const int types[] = {48, 42, 43, 45, 46};
  const int values[] = {5, 1, 0, 6, 6};
  for (int i = 0; i < 5; ++i) entry->add_child(leaf(types[i], values[i]));
  auto* data = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(40));
  data->add_child(entry);
  auto* node = new ASMDB_DIRT_INNER(static_cast<ASMDB_DIRT_TYPE>(7));
  node->add_child(new ASMDB_DIRT_STRING(static_cast<ASMDB_DIRT_TYPE>(32), "PLL"));
  node->add_child(data);
  m_root->get_child(static_cast<ASMDB_DIRT_TYPE>(40))->get_inner()->add_child(node);

  EXPECT_FALSE(read(line(6, "CR_PLLEN", "X") + line(2, "CR_PLLEN", "X", 778)));
  EXPECT_EQ(places(), std::vector<PLACE>{});
  EXPECT_EQ(places(778), (std::vector<PLACE>{{689, -1, 42, 1, -1}}));
  EXPECT_EQ(report_texts(), std::vector<std::string>{"sw_loc_x != NULL"});
  EXPECT_EQ(reports_from("db/fabgen3/fabgen3_glevor"), std::vector<std::string>{"sw_loc_x != NULL"});
}

TEST_F(GlevorPllCffTest, ChainProtocol) {
  // Another prefix first: nothing taken, the log still names the reader.
  EXPECT_TRUE(read("IOH_CFF 0 0 0 0 0 5 A B\n" + line(2, "CR_T0", "X")));
  EXPECT_EQ(m_parser->get_cff_name(), "IOH_CFF");
  EXPECT_EQ(log(), "P_CFF\n");
  EXPECT_EQ(places(), std::vector<PLACE>{});
  // The PLL lines at the head, then another: stops on it. "P_CFFX" is not a PLL line.
  EXPECT_TRUE(read(line(2, "CR_T0", "X") + line(3, "CR_T0", "X", 778) + "P_CFFX 0 0 0 0 0 5 A B\n"));
  EXPECT_EQ(m_parser->get_cff_name(), "P_CFFX");
  EXPECT_EQ(places(), (std::vector<PLACE>{{831, -1, 42, 1, -1}}));
  EXPECT_EQ(places(778), (std::vector<PLACE>{{831, -1, 44, 0, -1}}));
  EXPECT_EQ(log(), "P_CFF\n");
  // Only PLL lines: the section ends with them.
  EXPECT_FALSE(read(line(2, "CR_T0", "X")));
  EXPECT_EQ(report_texts(), std::vector<std::string>{});
}

}  // namespace
