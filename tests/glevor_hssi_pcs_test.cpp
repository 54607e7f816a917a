// The GLEVOR transceiver PCS: the group pairs of the PCS build on dies of several channel and
// quad counts (census, setting maps, defaults, progress log, distinct keys) and the three PCS
// bit handlers through the "H_CFF_PCS" and "QUAD" readers on the two full quads of
// tests/data/glevor_hssi/pcs_device.json, in both modes, with their failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fabgen3_glevor_hssi.h"
#include "fabgen_device.h"
#include "hssi_pair_rows.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

// These casts let the tables below hold plain numbers for types, blocks and elements. Nothing
// checks that a number names an enumerator, so a mistyped one compiles and shows up later as a
// group that is missing or unequal.
constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr DEV_ELEMENT_ENUM EL(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }
const char* const PATH = "tests/glevor_hssi_pcs_test";
const char* const PCS_PATH = "db/fabgen3/fabgen3_glevor_hssi_pcs";
const char* const CORE_PATH = "db/fabgen3/fabgen3_glevor_hssi";
const std::string DEVICE = std::string(FABGEN_TEST_DATA_DIR) + "/glevor_hssi/pcs_device.json";

using BUILDER = FABGEN3_GLEVOR_HSSI_BUILDER;

// Rebuilds the text of the handlers' index report, which the tests compare as a whole: range(3)
// yields "(cff_index >= 0) && (cff_index < 3)". If the wording of that condition changes in the
// builder, it has to change here too.
std::string range(unsigned limit) { return "(cff_index >= 0) && (cff_index < " + std::to_string(limit) + ")"; }

// One bit written into a group: the group's key, the instance and (STD) the setting.
struct PLACED {
  // True for a twin in the die's local list, false for a group in the global list, so the same bit
  // written in both lists gives two different values.
  bool local;
  int type, block, index;
  // Counts over the whole die in a global group but within one quad in a twin: channel 2 of quad
  // Q1 is instance 6 in the first and 2 in the second.
  unsigned instance;
  int setting;  // -1: a DUMB group
  // All six fields take part because std::set drops a value equivalent to one it already holds. A
  // field left out of the tie would merge two different bits and hide an extra write.
  bool operator<(const PLACED& o) const {
    return std::tie(local, type, block, index, instance, setting) <
           std::tie(o.local, o.type, o.block, o.index, o.instance, o.setting);
  }
  // Derived from operator<, so a field added to the tie counts for equality as well. The
  // comparisons of sets and vectors of placements need it.
  bool operator==(const PLACED& o) const { return !(*this < o) && !(o < *this); }
};
// Found by gtest when a comparison fails, which would otherwise print raw bytes. The key
// 1871/217/-1 at global instance 6 prints as "global 1871/217/-1 #6 s-1".
std::ostream& operator<<(std::ostream& os, const PLACED& p) {
  return os << (p.local ? "local " : "global ") << p.type << "/" << p.block << "/" << p.index << " #" << p.instance
            << " s" << p.setting;
}

// A test goes through fixed steps: counts_only or placed_die fills the device, make creates the
// builder and normally the groups, a read method sends one line through a reader, and placed, find
// or groups then inspect the die. The group sizes come from the device's element counts, so
// elements have to be added before make.
class GlevorHssiPcsTest : public QUIET_HOST_TEST {
 protected:
  // Replaces both the device and the die, so calling it again in the middle of a test starts a new
  // case with no elements and no groups. A builder left from the previous case still points into
  // the old device and has to be dropped first.
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  }
  // An element is entered twice: its kind in basic_info and the placed instance in die_info.
  // ASSERT_TRUE returns from this helper alone, so after a failed insertion the calling test goes
  // on with the failure recorded.
  void add(int element, unsigned gid, int x, int y, int z) {
    m_device->basic_info.add_element(EL(element));
    ASSERT_TRUE(
        m_device->die_info.add_instance(EL(element), DEV_STANDIN_DIE_INFO::INSTANCE{gid, x, y, z, {{0, 1}}, {}}));
  }
  // Elements only: `channels` TX PCS channels and `quads` quads.
  void counts_only(unsigned channels, unsigned quads) {
    // The extent of 20 covers the columns used here: x 1 for the channels and x 5 upwards for the
    // quads, which reach x 8 with the four quads of the largest case.
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 20);
    // Each channel gets its own id and its own y. The ids start at 9500 and those of the quads at
    // 9600, so the two ranges stay apart for the channel counts used here, 16 at most.
    for (unsigned i = 0; i < channels; ++i) add(693, 9500 + i, 1, static_cast<int>(i), 9);
    for (unsigned q = 0; q < quads; ++q) add(397, 9600 + q, 5 + static_cast<int>(q), 0, 22);
  }
  // The fixture's two full quads; `extra_quads` quads and `extra_channels` TX PCS channels
  // more, away from them, change the channels per quad only.
  void placed_die(unsigned extra_quads = 0, unsigned extra_channels = 0) {
    // The fixture alone counts 8 channels over 2 quads, four per quad. The division drops its
    // remainder: one extra quad gives 8 / 3 = 2 per quad, and eight extra channels give 16 / 2 =
    // 8.
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(read_file(DEVICE), "pcs_device.json", *m_device, error)) << error;
    for (unsigned q = 0; q < extra_quads; ++q) add(397, 9700 + q, 10, 5 * static_cast<int>(q), 22);
    for (unsigned c = 0; c < extra_channels; ++c) add(693, 9800 + c, 11, static_cast<int>(c), 9);
  }
  // Creates a new builder on the current device and clears the reports and the captured log, so
  // that what a test reads afterwards stems from this build. With build false the die stays
  // without groups and every later lookup misses.
  void make(bool build = true) {
    m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    if (build) {
      // The "Missing Arch Group" lines go to the process's error stream and not to CERR, so they
      // need a capture of their own, kept in m_build_err.
      testing::internal::CaptureStderr();
      m_builder->build_hssi_pcs_groups(m_die.get());
      m_build_err = testing::internal::GetCapturedStderr();
    }
  }

  // Runs the "$DPRIO" reader on one "QUAD" line, or the "$CFF" reader on one "H_CFF_PCS"
  // line of quad Q1 whose CSR name (of the channel) translates to the bit name.
  void read_quad_line(unsigned channel, const std::string& name, int address) {
    // The translation entry goes in before the line is read. For channel 2 and address 7001 the
    // key is "CSR_DPRIO_K7001", and the line carries the address, the channel and the name itself,
    // as in "QUAD 7001 2 RKCHAR".
    std::string key = "CSR_DPRIO_K" + std::to_string(address), value = name;
    m_builder->process_hssi_quad_dprio_translation_tables(key, value);
    read("$DPRIO", "QUAD " + std::to_string(address) + " " + std::to_string(channel) + " " + name + "\n", true);
  }
  void read_cff_line(int channel, const std::string& name, int address, const char* quad = "Q1") {
    // Here the line carries the key and not the bit name, so the name can be found only through
    // this entry. The channel too appears in the line only as part of the key: channel 2 at
    // address 8001 gives "CSR_CHNL_IN_CH2_K8001".
    std::string key = "CSR_CHNL_IN_CH" + std::to_string(channel) + "_K" + std::to_string(address), value = name;
    m_builder->process_hssi_quad_dprio_translation_tables(key, value);
    read("$CFF", "H_CFF_PCS 0 0 0 0 0 " + std::to_string(address) + " " + key + " " + quad + "\n", false);
  }
  void read(const std::string& section, const std::string& line, bool dprio) {
    // The section name and then the matching prefix have to be consumed first, because the reader
    // goes on from where the parser left the file.
    m_file = rba_text(section + "\n" + line);
    m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&m_device->basic_info, &m_device->die_info, 0, 0, 0);
    ASSERT_TRUE(m_parser->read_section_name(*m_file));
    ASSERT_TRUE(dprio ? m_parser->read_rba_dprio_prefix(*m_file) : m_parser->read_rba_cff_prefix(*m_file));
    // Cleared after the prefix has been parsed, so report_texts() then tells about the reader and
    // the handlers alone.
    MSG_INTERNAL_ERROR::clear_reports();
    testing::internal::CaptureStderr();
    // The same flag picks the prefix above and the reader here, and the two must agree. The quad
    // reader writes into the twins, the CFF reader into the global groups.
    if (dprio)
      m_builder->read_rba_dprio_quad(*m_file, m_parser.get(), m_die.get());
    else
      m_builder->read_rba_cff_hssi(*m_file, m_parser.get(), m_die.get());
    m_read_err = testing::internal::GetCapturedStderr();
  }

  // Every bit of either list whose value is the address.
  std::set<PLACED> placed(int address) const {
    // Both lists are searched whichever reader ran, so a bit that strayed into the other list
    // appears as an extra element. The address serves as a tag: using one for two names would mix
    // their bits, which is why the tests count it up from name to name.
    std::set<PLACED> out;
    for (bool local : {false, true}) {
      for (ASMDB_ARCH_GROUP_BASE* group : groups(local)) {
        const int type = static_cast<int>(group->get_type()), block = static_cast<int>(group->get_block_type());
        // A DUMB group holds one value per instance and is recorded with setting -1. A STD group
        // has a mux per instance, and the position of the address in that mux is the setting. A
        // group of another kind is passed over.
        if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
          for (unsigned i = 0; i < dumb->get_count(); ++i)
            if (dumb->get_bit_value(i) == address) out.insert({local, type, block, group->get_index(), i, -1});
        } else if (ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std()) {
          for (unsigned i = 0; i < std_group->get_num_instances(); ++i) {
            const std::vector<int> values = mux_values(std_group->get_mux(i, 0));
            for (unsigned s = 0; s < values.size(); ++s)
              if (values[s] == address) out.insert({local, type, block, group->get_index(), i, static_cast<int>(s)});
          }
        }
      }
    }
    return out;
  }
  std::vector<ASMDB_ARCH_GROUP_BASE*> groups(bool local) const {
    // Keeps the order of the die's list, which the tests rely on when they match groups with log
    // lines and with twins by position.
    std::vector<ASMDB_ARCH_GROUP_BASE*> out;
    const unsigned n = local ? m_die->get_num_local_arch_groups() : m_die->get_num_arch_groups();
    for (unsigned g = 0; g < n; ++g) out.push_back(local ? m_die->get_local_arch_group(g) : m_die->get_arch_group(g));
    return out;
  }
  ASMDB_ARCH_GROUP_BASE* find(int type, int block, int index, bool local) const {
    // Walks the list itself instead of asking the builder, whose finder reports "found" on a miss.
    // A test can therefore probe for a group that should be absent without adding a report to the
    // ones it counts.
    for (ASMDB_ARCH_GROUP_BASE* g : groups(local))
      if (static_cast<int>(g->get_type()) == type && static_cast<int>(g->get_block_type()) == block &&
          g->get_index() == index)
        return g;
    return nullptr;
  }
  static unsigned instances_of(ASMDB_ARCH_GROUP_BASE* g) {
    // The group must not be null and has to be of kind DUMB or STD, as the result of the second
    // cast is used unchecked.
    if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) return d->get_count();
    return g->cast_to_std()->get_num_instances();
  }
  static std::vector<std::string> reports_at(const char* path) {
    std::vector<std::string> out;
    // Keeps the reports raised from one source path, which tells a handler's range report from a
    // miss reported by the core's finder.
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      if (r.path == path) out.push_back(r.text);
    return out;
  }

  // Members are destroyed in reverse order, so the parser and the builder, both made from pointers
  // into this device, go before it. Moving this declaration below them would break that.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  DIE_PTR m_die;
  std::unique_ptr<BUILDER> m_builder;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
  std::string m_build_err, m_read_err;
};

// ---------------------------------------------------------------- build

TEST_F(GlevorHssiPcsTest, CensusByChannelAndQuadCounts) {
  struct CASE {
    unsigned channels, quads;
    // The first two count groups and the third counts instances: the channels that the twin of a
    // channel row holds, which is channels / quads without the remainder.
    unsigned globals, twins, channel_twin_count;  // channel twin count 0: none
    unsigned global_defaults, local_defaults;
    std::vector<std::string> missing;  // the types whose lookups miss, in order (std::cerr)
  };
  // The channel rows with a default (1083 twice, 1213, 1210, 1211) miss their twin without
  // channels per quad; without channels the encoded channel rows (29) build no global group.
  const std::vector<std::string> five = {"1083", "1213", "1083", "1210", "1211"};
  // Of the 123 rows, 112 are per channel, 9 per quad with a twin and 2 are address rows without
  // one. That gives 121 twins, or just the 9 quad twins when channels / quads is 0, as with 1 / 4.
  // No channels leave 123 - 29 = 94 global groups, and no quads drop the two address groups,
  // leaving 121.
  const std::vector<CASE> cases = {
      {16, 4, 123, 121, 4, 7, 7, {}}, {7, 2, 123, 121, 3, 7, 7, {}},  // the remainder dropped
      {1, 4, 123, 9, 0, 7, 2, five},  {0, 2, 94, 9, 0, 6, 2, {"1083", "1213", "1083", "1210", "1211", "1211"}},
      {4, 0, 121, 9, 0, 7, 2, five},  // no quads: no channels per quad, no address groups
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.channels) + " / " + std::to_string(c.quads));
    // The builder goes first because it points into the device that SetUp replaces on the next
    // line.
    m_builder.reset();
    SetUp();
    counts_only(c.channels, c.quads);
    make();
    EXPECT_EQ(m_die->get_num_arch_groups(), c.globals);
    EXPECT_EQ(m_die->get_num_local_arch_groups(), c.twins);
    EXPECT_EQ(m_die->get_default_groups().size(), c.global_defaults);
    EXPECT_EQ(m_die->get_local_default_groups().size(), c.local_defaults);
    EXPECT_EQ(CERR.get_captured_lines().size(), 123u) << "a line per row, also when it builds nothing";
    // Counts: a channel row, a quad row, an address row.
    EXPECT_EQ(instances_of(find(1905, 218, -1, false)), c.channels);
    // The twin is absent when there are no channels per quad, whereas the global DUMB group above
    // exists even with zero channels. With 7 channels and 2 quads the twin holds 3.
    ASMDB_ARCH_GROUP_BASE* twin = find(1905, 218, -1, true);
    EXPECT_EQ(twin != nullptr ? instances_of(twin) : 0u, c.channel_twin_count);
    EXPECT_EQ(instances_of(find(1074, 68, -1, false)), c.quads);
    EXPECT_EQ(instances_of(find(1074, 68, -1, true)), 1u) << "a quad twin always";
    // An encoded row builds no group for a count of zero, so without quads this lookup gives null
    // and the expected count is 0.
    ASMDB_ARCH_GROUP_BASE* address = find(1088, 68, -1, false);
    EXPECT_EQ(address != nullptr ? instances_of(address) : 0u, c.quads);
    EXPECT_EQ(find(1088, 68, -1, true), nullptr);
    EXPECT_EQ(find(1089, 68, -1, true), nullptr);
    // Misses: "found" from the core's finder and a line on the error stream, never the log.
    EXPECT_EQ(report_texts(), std::vector<std::string>(c.missing.size(), "found"));
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, CORE_PATH);
    // The search position moves forward through the captured text, so the misses have to appear in
    // the listed order.
    std::size_t at = 0;
    for (const std::string& type : c.missing) {
      const std::string line =
          std::string("Missing Arch Group.  Arch Group Type : ") + asmdb_get_user_string(GT(std::stoi(type)));
      at = m_build_err.find(line, at);
      ASSERT_NE(at, std::string::npos) << type << "\n" << m_build_err;
      // Steps past the start of the match. Without it the second 1083 in the list would be
      // satisfied by the line that already matched the first.
      ++at;
    }
    EXPECT_EQ(log().find("Missing"), std::string::npos);
  }
}

TEST_F(GlevorHssiPcsTest, EachLogLineIsFollowedByItsGroup) {
  // With 8 channels and 2 quads both counts and the channels per quad are above zero, so each row
  // builds its global group and the log line and the group of a row share one position.
  counts_only(8, 2);
  make();
  EXPECT_TRUE(report_texts().empty());
  const std::vector<std::string> lines = CERR.get_captured_lines();
  const std::vector<ASMDB_ARCH_GROUP_BASE*> global = groups(false);
  ASSERT_EQ(lines.size(), 123u);
  ASSERT_EQ(global.size(), 123u);
  struct CASE {
    // Position in the log and in the global list alike. Since rows are matched by position, a row
    // inserted into the build shifts every later entry.
    std::size_t at;
    const char* line;
    int type, block, index;
  };
  const std::vector<CASE> cases = {
      {0, "VH_TX_USE_DOUBLE_DATA_MODE", 1905, 218, -1},
      {25, "TX_RCID_PATTERN", 2445, 218, -1},
      {27, "VH_TX_RXAUI_ZORT_EN", 2450, 68, -1},
      {28, "VH_BIST_CXPAT_CHANNEL_SETTING", 1261, 218, -1},
      {29, "VH_RX_RD_CLK_MUX_SELECT", 1219, 217, -1},
      {39, "VH_CHANNEL_BONDING", 1083, 217, -1},
      {42, "VH_RX_ALIGN_PATTERN0", 1248, 217, 0},
      {61, "RX_RATE_MATCH_FIFO_MODE_BOOL", 1201, 217, -1},
      {66, "VH_RX_PI_FREQUENCY_SELECTOR", 2543, 219, -1},
      {81, "VH_RX_USE_CHANNEL", 1210, 219, -1},
      {92, "RX_CDRCTRL_RXVALID_MASK", 2429, 217, -1},
      {105, "RX_RCID_PATTERN", 2444, 217, -1},
      {112, "VH_CMU_USE_QUAD_RESET", 1074, 68, -1},
      {113, "VH_PROTOCOL_HINT", 2411, 217, -1},
      {114, "VH_PROTOCOL_HINT", 2411, 218, -1},
      {115, "VH_QUAD_ENABLE 0 BLOCK_VH_CMU", 1073, 68, 0},
      {116, "VH_QUAD_ENABLE 1 BLOCK_VH_CMU", 1073, 68, 1},
      {117, "VH_USE_DESKEW_FIFO", 1080, 68, -1},
      {118, "VH_CMU_DEV_ADDR", 1088, 68, -1},
      {122, "VH_CMU_USE_CORECLK_OUT_POST_DIVIDER", 1079, 68, -1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.at);
    EXPECT_EQ(lines[c.at], c.line);
    EXPECT_EQ(global[c.at]->get_type(), GT(c.type));
    EXPECT_EQ(global[c.at]->get_block_type(), BT(c.block));
    EXPECT_EQ(global[c.at]->get_index(), c.index);
  }
  // Twins follow their global groups in the same order, less the two address groups.
  std::vector<ASMDB_ARCH_GROUP_BASE*> twinned;
  // The two address types are removed because they have a global group and no twin. What remains
  // has to match the local list one to one.
  for (ASMDB_ARCH_GROUP_BASE* g : global)
    if (g->get_type() != GT(1088) && g->get_type() != GT(1089)) twinned.push_back(g);
  const std::vector<ASMDB_ARCH_GROUP_BASE*> local = groups(true);
  ASSERT_EQ(local.size(), twinned.size());
  for (std::size_t i = 0; i < local.size(); ++i) {
    EXPECT_EQ(local[i]->get_type(), twinned[i]->get_type()) << i;
    EXPECT_EQ(local[i]->get_block_type(), twinned[i]->get_block_type()) << i;
    EXPECT_EQ(local[i]->get_index(), twinned[i]->get_index()) << i;
    EXPECT_EQ(local[i]->get_kind(), twinned[i]->get_kind()) << i;
  }
  // No two rows share a key.
  std::set<std::tuple<int, int, int>> keys;
  // Type, index and block together are what a lookup matches on. If two rows shared all three, a
  // search that stops at the first match would hide the later group, so the set must keep all 123.
  for (ASMDB_ARCH_GROUP_BASE* g : global) keys.insert({g->get_type(), g->get_index(), g->get_block_type()});
  EXPECT_EQ(keys.size(), 123u);
}

// Every row of the build, in order: its progress line, then its global group (kind, type,
// block, index, the flag of a DUMB group or the bits of its mux, one instance per channel or
// per quad) and, but for the two address rows, its twin with the channels or the quad of one
// quad.
TEST_F(GlevorHssiPcsTest, EveryRowBuildsItsGroupAndTwinInOrder) {
  counts_only(8, 2);
  make();
  EXPECT_TRUE(report_texts().empty());
  // The three row forms: a DUMB group with a flag, a STD group with a plain encoded mux, and a STD
  // group whose mux goes through a setting map.
  enum KIND { D, E, M };
  // The enumerators also index the columns of the counts table below, so their order has to match
  // it.
  enum COUNT { CHAN, QUAD, QG };  // QG: one per quad, with no twin
  struct ROW {
    const char* line;
    KIND kind;
    int type, block;
    COUNT count;
    int index;
    // Read by kind: the flag, 0 or 1, of a DUMB row and the number of mux bits otherwise. The row
    // of type 1248 thus expects a 16-bit encoded mux at group index 0, with 8 global instances and
    // 4 in its twin.
    unsigned flag_or_bits;
  };
  // clang-format off
  const std::vector<ROW> rows = {
      {"VH_TX_USE_DOUBLE_DATA_MODE", D, 1905, 218, CHAN, -1, 1},
      {"VH_TX_RESET_CLOCK_OUTPUT_DURING_DIGITAL_RESET", D, 1911, 218, CHAN, -1, 0},
      {"VH_TX_ENABLE_REVERSE_PARALLEL_LOOPBACK", D, 1215, 218, CHAN, -1, 1},
      {"VH_8B10B_MODE", M, 1912, 218, CHAN, -1, 1},
      {"VH_TX_WR_CLK_MUX_SELECT", M, 1216, 218, CHAN, -1, 1},
      {"VH_TX_REFCLK_SELECT", M, 1217, 218, CHAN, -1, 1},
      {"VH_TX_USE_DIGITAL_RESET", D, 1229, 218, CHAN, -1, 1},
      {"VH_CHANNEL_BONDING", M, 1083, 218, CHAN, -1, 1},
      {"VH_TX_ENC_8B_10B_COMPATIBILITY_MODE", D, 1199, 218, CHAN, -1, 1},
      {"VH_TX_ALLOW_POLARITY_INVERSION", D, 1909, 218, CHAN, -1, 1},
      {"VH_TX_DISABLE_PH_LOW_LATENCY_MODE", D, 1230, 218, CHAN, -1, 0},
      {"VH_TX_ENABLE_BIT_REVERSAL", D, 1910, 218, CHAN, -1, 1},
      {"VH_TX_DISPARITY_MODE", M, 1223, 218, CHAN, -1, 2},
      {"VH_TX_FORCE_ECHAR", D, 1908, 218, CHAN, -1, 1},
      {"VH_TX_FORCE_KCHAR", D, 1907, 218, CHAN, -1, 1},
      {"VH_TX_ENABLE_IDLE_SELECTION", D, 1228, 218, CHAN, -1, 1},
      {"VH_TX_USE_CHANNEL", D, 1213, 218, CHAN, -1, 0},
      {"VH_PCS_TX_BITSLIP_ENABLE", D, 2430, 218, CHAN, -1, 1},
      {"VH_PCS_TX_DATAPATH_LOW_LATENCY_MODE", D, 2431, 218, CHAN, -1, 1},
      {"VH_PCS_TX_PIPE_VOLTAGE_SWING_CONTROL", D, 2432, 218, CHAN, -1, 1},
      {"VH_TX_USE_PH_FIFO_RD_DISABLE", D, 1226, 218, CHAN, -1, 1},
      {"VH_TX_USE_PH_FIFO_RESET", D, 1225, 218, CHAN, -1, 1},
      {"VH_PCS_PH_FIFO_REG_MODE", D, 2435, 218, CHAN, -1, 1},
      {"VH_TX_SELF_TEST_MODE", E, 1206, 218, CHAN, -1, 7},
      {"VH_TX_RCID_LEN", E, 2443, 218, CHAN, -1, 8},
      {"TX_RCID_PATTERN", D, 2445, 218, CHAN, -1, 1},
      {"VH_TX_ELEC_IDLE_DELAY_MOLTA", M, 2448, 218, CHAN, -1, 3},
      {"VH_TX_RXAUI_ZORT_EN", D, 2450, 68, QUAD, -1, 1},
      {"VH_BIST_CXPAT_CHANNEL_SETTING", E, 1261, 218, CHAN, -1, 2},
      {"VH_RX_RD_CLK_MUX_SELECT", M, 1219, 217, CHAN, -1, 1},
      {"VH_RX_RECOVERED_CLK_MUX_SELECT", M, 1222, 217, CHAN, -1, 2},
      {"VH_RX_CLK1_MUX_SELECT", M, 1220, 217, CHAN, -1, 2},
      {"VH_RX_CLK2_MUX_SELECT", M, 1221, 217, CHAN, -1, 2},
      {"VH_RX_USE_DIGITAL_RESET", D, 1203, 217, CHAN, -1, 1},
      {"VH_RX_RESET_CLOCK_OUTPUT_DURING_DIGITAL_RESET", D, 1899, 217, CHAN, -1, 0},
      {"VH_RX_FORCE_SIGNAL_DETECT_DIG", D, 1205, 217, CHAN, -1, 1},
      {"VH_RX_BIT_SLIP_ENABLE", D, 1868, 217, CHAN, -1, 1},
      {"VH_RX_USE_DOUBLE_DATA_MODE", D, 1862, 217, CHAN, -1, 1},
      {"VH_RX_USE_PARALLEL_LOOPBACK", D, 1877, 217, CHAN, -1, 1},
      {"VH_CHANNEL_BONDING", M, 1083, 217, CHAN, -1, 1},
      {"VH_8B10B_MODE", M, 1912, 217, CHAN, -1, 1},
      {"VH_RX_DEC_8B_10B_COMPATIBILITY_MODE", M, 1204, 217, CHAN, -1, 2},
      {"VH_RX_ALIGN_PATTERN0", E, 1248, 217, CHAN, 0, 16},
      {"VH_RX_ALIGN_PATTERN_LENGTH", M, 1244, 217, CHAN, -1, 3},
      {"VH_RX_ALLOW_ALIGN_POLARITY_INVERSION", D, 1873, 217, CHAN, -1, 1},
      {"VH_RX_ALLOW_PIPE_POLARITY_INVERSION", D, 1898, 217, CHAN, -1, 1},
      {"VH_RX_ENABLE_PH_LOW_LATENCY_MODE", D, 1231, 217, CHAN, -1, 1},
      {"VH_RX_BYTE_ORDER_PLD_CTRL_ENABLE", D, 1881, 217, CHAN, -1, 1},
      {"VH_RX_BYTE_ORDER_MODE_MOLTA", M, 1882, 217, CHAN, -1, 2},
      {"VH_RX_USE_ALIGNMENT_STATE_MACHINE", D, 1869, 217, CHAN, -1, 0},
      {"VH_RX_ENABLE_BIT_REVERSAL", D, 1874, 217, CHAN, -1, 1},
      {"VH_RX_DISALLOW_KCHAR_AFTER_PATTERN_ORDERED_SET", D, 1871, 217, CHAN, -1, 1},
      {"VH_RX_NUM_ALIGN_CODE_GROUPS_IN_ORDERED_SET", E, 1243, 217, CHAN, -1, 2},
      {"VH_RX_NUM_ALIGN_CONS_PAT", E, 1242, 217, CHAN, -1, 8},
      {"VH_RX_NUM_ALIGN_CONS_GOOD_DATA", E, 1246, 217, CHAN, -1, 8},
      {"VH_RX_RUN_LENGTH_ENABLE", D, 1884, 217, CHAN, -1, 1},
      {"VH_RX_RUN_LENGTH", E, 1240, 217, CHAN, -1, 6},
      {"VH_RX_INSERT_PAD_ON_UNDERFLOW", D, 1238, 217, CHAN, -1, 1},
      {"VH_RX_RATE_MATCH_PATTERN1", E, 1249, 217, CHAN, -1, 20},
      {"VH_RX_RATE_MATCH_PATTERN2", E, 1250, 217, CHAN, -1, 20},
      {"VH_RX_RATE_MATCH_ORDERED_SET_BASED", D, 1237, 217, CHAN, -1, 1},
      {"RX_RATE_MATCH_FIFO_MODE_BOOL", D, 1201, 217, CHAN, -1, 1},
      {"VH_RX_RATE_MATCH_DELETE_THRESHOLD", E, 1253, 217, CHAN, -1, 5},
      {"VH_RX_RATE_MATCH_FULL_THRESHOLD", E, 1255, 217, CHAN, -1, 5},
      {"VH_RX_RATE_MATCH_INSERT_THRESHOLD", E, 1256, 217, CHAN, -1, 5},
      {"VH_RX_RATE_MATCH_EMPTY_THRESHOLD", E, 1254, 217, CHAN, -1, 3},
      {"VH_RX_PI_FREQUENCY_SELECTOR", M, 2543, 219, CHAN, -1, 2},
      {"VH_RX_RATE_MATCH_START_THRESHOLD", E, 1257, 217, CHAN, -1, 3},
      {"VH_RX_RATE_MATCH_SKIP_SET_BASED", D, 1875, 217, CHAN, -1, 1},
      {"VH_RX_RATE_MATCH_BACK_TO_BACK", D, 1876, 217, CHAN, -1, 1},
      {"VH_RX_DISABLE_RUNNING_DISP_IN_WORD_ALIGN", D, 1866, 217, CHAN, -1, 1},
      {"VH_DESKEW_PATTERN", E, 1086, 217, CHAN, -1, 10},
      {"VH_ALIGN_TO_DESKEW_PATTERN_POS_DISP_ONLY", D, 1084, 217, CHAN, -1, 1},
      {"VH_RX_ALIGN_LOSS_SYNC_ERROR_NUM", E, 1245, 217, CHAN, -1, 6},
      {"VH_RX_INFINIBAND_INVALID_CODE", E, 1247, 217, CHAN, -1, 2},
      {"VH_RX_ALIGN_ORDERED_SET_BASED", D, 1870, 217, CHAN, -1, 1},
      {"VH_RX_BYTE_ORDER_PAD_PATTERN", E, 1251, 217, CHAN, -1, 10},
      {"VH_RX_BYTE_ORDER_PATTERN", E, 1252, 217, CHAN, -1, 10},
      {"VH_RX_DETECT_BYPASS", D, 1207, 217, CHAN, -1, 1},
      {"VH_USE_DESKEW_FIFO", D, 1080, 217, CHAN, -1, 1},
      {"VH_RX_USE_RM_FIFO_RESET", D, 1235, 217, CHAN, -1, 1},
      {"VH_RX_USE_CHANNEL", D, 1210, 219, CHAN, -1, 0},
      {"VH_RX_DISABLE_AUTO_IDLE_INSERTION", D, 1883, 217, CHAN, -1, 1},
      {"VH_PCS_RX_BYTE_ORDER_BACK_COMPAT_ENABLE", D, 2415, 217, CHAN, -1, 1},
      {"VH_PCS_RX_ELEC_IDLE_NUM_COM_DETECT", E, 2416, 217, CHAN, -1, 2},
      {"VH_PCS_RX_ELEC_IDLE_INFER_ENABLE", D, 2417, 217, CHAN, -1, 1},
      {"VH_PCS_RX_CDRCTRL_BYPASS_PPM_DETECTOR_CYCLE", E, 2419, 217, CHAN, -1, 10},
      {"VH_PCS_RX_HIP_ENABLE", D, 2420, 217, CHAN, -1, 1},
      {"VH_PCS_RX_RXSTATUS_ERROR_REPORT_MODE", D, 2421, 217, CHAN, -1, 1},
      {"VH_PCS_RX_BYTE_ORDER_INVALID_CODE_OR_RUN_DISP_ERROR", D, 2422, 217, CHAN, -1, 1},
      {"VH_PCS_RX_CDRCTRL_MASK_CYCLE", E, 2424, 217, CHAN, -1, 10},
      {"VH_PCS_RX_DATAPATH_LOW_LATENCY_MODE", D, 2428, 217, CHAN, -1, 1},
      {"RX_CDRCTRL_RXVALID_MASK", D, 2429, 217, CHAN, -1, 1},
      {"VH_PCS_RX_CDRCTRL_MIN_LOCK_TO_REF_CYCLE", E, 2433, 217, CHAN, -1, 8},
      {"VH_RX_USE_PH_FIFO_RD_ENABLE", D, 1233, 217, CHAN, -1, 1},
      {"VH_RX_USE_PH_FIFO_RESET", D, 1232, 217, CHAN, -1, 1},
      {"VH_RX_PHYSTATUS_RESET_TOGGLE", D, 1915, 217, CHAN, -1, 1},
      {"VH_PCS_PH_FIFO_REG_MODE", D, 2435, 217, CHAN, -1, 1},
      {"VH_PCS_RPHYSTATUS_DELAY", E, 2436, 217, CHAN, -1, 3},
      {"VH_PCS_RX_RBYTORD_2SYM_EN", M, 2439, 217, CHAN, -1, 1},
      {"VH_RX_PRBS_ALL_ONE_DETECT", D, 1212, 217, CHAN, -1, 1},
      {"VH_RX_SELF_TEST_MODE", E, 1211, 217, CHAN, -1, 9},
      {"VH_RX_RCDR_CTRL_EN", D, 2440, 217, CHAN, -1, 1},
      {"VH_RX_RCID_EN", D, 2441, 217, CHAN, -1, 1},
      {"VH_RX_RCID_LEN", E, 2442, 217, CHAN, -1, 8},
      {"RX_RCID_PATTERN", D, 2444, 217, CHAN, -1, 1},
      {"VH_RX_RXAUI_ZORT_EN", D, 2449, 68, QUAD, -1, 1},
      {"VH_BIST_CXPAT_CHANNEL_SETTING", E, 1261, 217, CHAN, -1, 2},
      {"VH_RX_TEST_BUS_SEL", E, 1241, 217, CHAN, -1, 4},
      {"VH_RX_RIEI_EIOS_PRIORITY_DIS", D, 2451, 217, CHAN, -1, 1},
      {"VH_RX_RGEN1_SIGDET_ENA", D, 2452, 217, CHAN, -1, 1},
      {"VH_RX_RERR_FLAGS_SEL", D, 2453, 217, CHAN, -1, 1},
      {"VH_CMU_USE_QUAD_RESET", D, 1074, 68, QUAD, -1, 1},
      {"VH_PROTOCOL_HINT", M, 2411, 217, CHAN, -1, 3},
      {"VH_PROTOCOL_HINT", M, 2411, 218, CHAN, -1, 2},
      {"VH_QUAD_ENABLE 0 BLOCK_VH_CMU", D, 1073, 68, QUAD, 0, 0},
      {"VH_QUAD_ENABLE 1 BLOCK_VH_CMU", D, 1073, 68, QUAD, 1, 0},
      {"VH_USE_DESKEW_FIFO", D, 1080, 68, QUAD, -1, 1},
      {"VH_CMU_DEV_ADDR", E, 1088, 68, QG, -1, 5},
      {"VH_CMU_PORT_ADDR", E, 1089, 68, QG, -1, 5},
      {"VH_CMU_CORECLK_OUT_GATED_BY_QUAD_RESET", D, 1077, 68, QUAD, -1, 0},
      {"VH_CMU_SELECT_REFCLK_DIG", D, 1076, 68, QUAD, -1, 1},
      {"VH_CMU_USE_CORECLK_OUT_POST_DIVIDER", D, 1079, 68, QUAD, -1, 1},
  };
  // clang-format on
  const std::vector<std::string> lines = CERR.get_captured_lines();
  const std::vector<ASMDB_ARCH_GROUP_BASE*> global = groups(false), local = groups(true);
  ASSERT_EQ(lines.size(), rows.size());
  ASSERT_EQ(global.size(), rows.size());
  // Two fewer than the rows, for the two QG rows that have no twin.
  ASSERT_EQ(local.size(), rows.size() - 2);
  // Instances of the global group and of its twin by the row's count.
  const unsigned counts[2][3] = {{8, 2, 2}, {4, 1, 0}};
  // The rows are restated in the form the shared row checker takes, with the count kind resolved
  // to numbers: a CHAN row becomes 8 and 4 instances, a QUAD row 2 and 1, and a QG row 2 and 0,
  // where 0 stands for no twin.
  std::vector<hssi_pair_rows::PAIR_ROW> pairs;
  for (const ROW& r : rows)
    pairs.push_back({r.line,
                     r.kind == D   ? hssi_pair_rows::DUMB
                     : r.kind == E ? hssi_pair_rows::ENCODED
                                   : hssi_pair_rows::MAPPED,
                     r.type, r.block, r.index, counts[0][r.count], counts[1][r.count], r.flag_or_bits, 0});
  hssi_pair_rows::expect_rows_in_order(pairs, lines, global, local);
}

TEST_F(GlevorHssiPcsTest, KindsFlagsAndWidthsOfTheRowForms) {
  counts_only(8, 2);
  make();
  struct CASE {
    int type, block, index;
    ASMDB_ARCH_GROUP_KIND kind;
    // Holds the flag for a DUMB case and the mux size in bits for a STD case. The cast in the loop
    // below decides which reading applies.
    int width_or_flag;
  };
  const auto DUMB = ASMDB_ARCH_GROUP_KIND_DUMB;
  const auto STD = ASMDB_ARCH_GROUP_KIND_STD;
  const std::vector<CASE> cases = {
      // Every flag-0 row.
      {1911, 218, -1, DUMB, 0},
      {1230, 218, -1, DUMB, 0},
      {1213, 218, -1, DUMB, 0},
      {1899, 217, -1, DUMB, 0},
      {1869, 217, -1, DUMB, 0},
      {1210, 219, -1, DUMB, 0},
      {1073, 68, 0, DUMB, 0},
      {1073, 68, 1, DUMB, 0},
      {1077, 68, -1, DUMB, 0},
      // Flag-1 rows beside them, on each block.
      {1905, 218, -1, DUMB, 1},
      {1203, 217, -1, DUMB, 1},
      {1080, 68, -1, DUMB, 1},
      {1080, 217, -1, DUMB, 1},
      {1076, 68, -1, DUMB, 1},
      // Encoded widths.
      {1206, 218, -1, STD, 7},
      {1211, 217, -1, STD, 9},
      {1248, 217, 0, STD, 16},
      {1252, 217, -1, STD, 10},
      {1251, 217, -1, STD, 10},
      {1086, 217, -1, STD, 10},
      {1261, 217, -1, STD, 2},
      {1261, 218, -1, STD, 2},
      {1088, 68, -1, STD, 5},
      {1089, 68, -1, STD, 5},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.block) + "/" + std::to_string(c.index));
    ASMDB_ARCH_GROUP_BASE* g = find(c.type, c.block, c.index, false);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->get_kind(), c.kind);
    if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
      EXPECT_EQ(d->get_flag(), c.width_or_flag != 0);
    } else {
      // The STD cases of this table are all plain encoded rows. The mapped ones have their own
      // test, so adding one here would fail on the mux kind.
      EXPECT_EQ(g->cast_to_std()->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_ENCODED);
      EXPECT_EQ(g->cast_to_std()->get_mux(0, 0)->get_size(), static_cast<unsigned>(c.width_or_flag));
    }
  }
  // Flag 0 on exactly the nine rows above.
  unsigned cleared = 0;
  // Counts over the whole global list and not over the table, so a row that wrongly lost its flag
  // fails here even when the table does not name it.
  for (ASMDB_ARCH_GROUP_BASE* g : groups(false))
    if (g->cast_to_dumb() != nullptr && !g->cast_to_dumb()->get_flag()) ++cleared;
  EXPECT_EQ(cleared, 9u);
}

TEST_F(GlevorHssiPcsTest, SettingMapsOfTheMappedRows) {
  counts_only(8, 2);
  make();
  // The value a map holds for a setting that has no code. The long maps below are filled with it
  // first, and then the valid settings are overwritten.
  const int H = -2;
  struct CASE {
    int type, block;
    unsigned bits;
    // Indexed by setting, with the code as value. The comparison covers the length as well, so the
    // map must have exactly this many settings.
    std::vector<int> codes;  // per setting
  };
  // The receive and transmit maps differ at settings 9 and 10 alone: the code there has all bits
  // set, which is 7 in the 3-bit receive mux and 3 in the 2-bit transmit mux.
  std::vector<int> hint_rx = {1, 0, H, H, H, 1, 1, 1, 1, 7, 7, 1, 1, 1, 1, 1, 1, 1, H, 1, 1, 1, H, H, H, H};
  std::vector<int> hint_tx = hint_rx;
  hint_tx[9] = hint_tx[10] = 3;
  // The setting is the length itself, so the map runs from 0 to 40 and seven entries have a code:
  // length 10 gives code 2 and length 40 gives code 6.
  std::vector<int> align_length(41, H);
  const int lengths[] = {7, 8, 10, 16, 20, 32, 40};
  for (int code = 0; code < 7; ++code) align_length[lengths[code]] = code;
  std::vector<int> refclk(30, H);
  refclk[0] = 0;
  refclk[2] = 1;
  // The setting is again a plain number, up to 1250, and just four entries have a code. Settings 0
  // and 300 share code 0, 600 gives 1 and 1250 gives 2.
  std::vector<int> pi(1251, H);
  pi[0] = pi[300] = 0;
  pi[600] = 1;
  pi[1250] = 2;
  // Setting 0 has code 1, while settings 1 and 7 both have code 0. The five settings between them
  // have none.
  const std::vector<int> bonding = {1, 0, H, H, H, H, H, 0};
  const std::vector<CASE> cases = {
      {1912, 218, 1, {0, 1, H}},
      {1216, 218, 1, {1, 0}},
      {1217, 218, 1, refclk},
      {1083, 218, 1, bonding},
      {1223, 218, 2, {2, 1, 0}},
      {2448, 218, 3, {H, H, H, 0, 1, 2, 3, 4, 5, 6, 7}},
      {1219, 217, 1, {H, H, H, H, 1, 0}},
      {1222, 217, 2, {0, 2, 1, H, H, H}},
      {1220, 217, 2, {0, 2, 1, 3, H, H}},
      {1221, 217, 2, {0, 1, 2, H, H, H}},
      {1083, 217, 1, bonding},
      {1912, 217, 1, {0, 1, H}},
      {1204, 217, 2, {0, 3}},
      {1244, 217, 3, align_length},
      {1882, 217, 2, {0, H, H, H, H, H, H, H, 1, 2, 3}},
      {2543, 219, 2, pi},
      {2439, 217, 1, {0, 0, 0, 0, 1, 1, 1}},
      {2411, 217, 3, hint_rx},
      {2411, 218, 2, hint_tx},
  };
  // Counted from the die and compared with 19, the number of cases, so a mapped row missing from
  // the table is noticed.
  unsigned mapped = 0;
  for (ASMDB_ARCH_GROUP_BASE* g : groups(false)) {
    ASMDB_ARCH_GROUP_STD* s = g->cast_to_std();
    if (s != nullptr && s->get_mux(0, 0)->get_kind() == ASMDB_MUX_KIND_MAPPED_ENCODED) ++mapped;
  }
  EXPECT_EQ(mapped, 19u);
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.block));
    // The map does not depend on the instance count, so the twin must carry the same one as its
    // global group.
    for (bool is_local : {false, true}) {
      ASMDB_ARCH_GROUP_BASE* g = find(c.type, c.block, -1, is_local);
      ASSERT_TRUE(g != nullptr && g->cast_to_std() != nullptr) << is_local;
      ASMDB_ARCH_GROUP_STD* s = g->cast_to_std();
      EXPECT_EQ(s->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_MAPPED_ENCODED);
      // The main mux holds the bits and the auxiliary mux the map from setting to code. Type 1204
      // shows the difference: two settings with codes 0 and 3 still need two bits.
      EXPECT_EQ(s->get_mux(0, 0)->get_size(), c.bits);
      EXPECT_EQ(mux_values(s->get_aux_mux(0)), c.codes) << is_local;
    }
  }
  EXPECT_EQ(find(2543, 217, -1, false), nullptr) << "the frequency selector lies in block 219";
}

TEST_F(GlevorHssiPcsTest, DefaultsFollowTheirPairsInOrder) {
  counts_only(8, 2);
  make();
  // The setting is the value chosen by default, not a code. The order of the entries is part of
  // the expectation, since defaults are compared by position.
  struct EXPECTED {
    int type, block, index, setting;
  };
  const std::vector<EXPECTED> expected = {{1083, 218, -1, 0}, {1213, 218, -1, 0},  {1083, 217, -1, 0},
                                          {1210, 219, -1, 0}, {1211, 217, -1, 12}, {1073, 68, 0, 0},
                                          {1073, 68, 1, 0}};
  for (bool is_local : {false, true}) {
    // Each list has its own defaults, and both are expected to hold the same seven in the same
    // order.
    const auto& defaults = is_local ? m_die->get_local_default_groups() : m_die->get_default_groups();
    ASSERT_EQ(defaults.size(), expected.size()) << is_local;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const auto* d = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(defaults[i]);
      ASSERT_NE(d, nullptr);
      // Compares pointers, so a local default that referred to the global group of the same key
      // would fail, although type, block and index agree.
      EXPECT_EQ(d->get_group(), find(expected[i].type, expected[i].block, expected[i].index, is_local)) << i;
      EXPECT_EQ(d->get_setting(), expected[i].setting) << i;
    }
  }
}

TEST_F(GlevorHssiPcsTest, SharedTypesAreDistinctGroupsByBlockAndIndex) {
  counts_only(8, 2);
  make();
  // The PMA build's pair of type 1210 on block 217, beside this build's on 219.
  m_builder->build_arch_pair_dumb(m_die.get(), GT(1210), 8, 4, false, -1, BT(217));
  // Ordered type, index, block like the parameters of the builder's finder, and unlike the type,
  // block, index order of the other tables. Swapped values would still compile.
  struct KEY {
    int type, index, block;
  };
  const std::vector<std::pair<KEY, KEY>> pairs = {
      {{1083, -1, 217}, {1083, -1, 218}}, {{1912, -1, 217}, {1912, -1, 218}}, {{2435, -1, 217}, {2435, -1, 218}},
      {{1261, -1, 217}, {1261, -1, 218}}, {{2411, -1, 217}, {2411, -1, 218}}, {{1080, -1, 217}, {1080, -1, 68}},
      {{1073, 0, 68}, {1073, 1, 68}},     {{1210, -1, 219}, {1210, -1, 217}},
  };
  for (const auto& p : pairs) {
    for (bool is_local : {false, true}) {
      // Uses the builder's own finder and not the fixture's find, because its matching on all
      // three parts of the key is what counts here. A finder that ignored the block would return
      // one group for both 1083 keys.
      ASMDB_ARCH_GROUP_BASE* a = m_builder->find_arch_group_base_hssi(m_die.get(), GT(p.first.type), p.first.index,
                                                                      BT(p.first.block), is_local);
      ASMDB_ARCH_GROUP_BASE* b = m_builder->find_arch_group_base_hssi(m_die.get(), GT(p.second.type), p.second.index,
                                                                      BT(p.second.block), is_local);
      ASSERT_TRUE(a != nullptr && b != nullptr) << p.first.type;
      EXPECT_NE(a, b) << p.first.type;
    }
  }
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(find(1248, 217, -1, false), nullptr) << "the alignment pattern is indexed 0";
  EXPECT_EQ(find(1248, 217, 1, false), nullptr) << "and has no second group";
}

// ---------------------------------------------------------------- handlers through the readers

// A bit a name places: group key, the channel it lands on (-1: the quad's group) and the
// setting (-1: DUMB).
struct EXPECT_BIT {
  int type, block, index;
  // Counted within the quad. The function expected turns it into a die-wide instance for the
  // global mode.
  int channel;
  int setting;
};
struct NAME_CASE {
  // The number at the end of a name is in general the bit index, which the handler extracts:
  // "RCID_LEN_TX7" means bit 7.
  const char* name;
  // The channel put on the line. For quad groups it has to be 0 on "QUAD" lines, because the
  // reader uses it as the instance and the twin of a quad group has one.
  int channel;
  // An empty list means that the name is recognised and leaves no bit and no report, which differs
  // from an unknown name.
  std::vector<EXPECT_BIT> bits;
};
// The argument order differs from the fields of EXPECT_BIT: the group index comes last so that it
// can default to -1, and a case for a DUMB bit can leave out the setting.
EXPECT_BIT at(int type, int block, int channel, int setting = -1, int index = -1) {
  return EXPECT_BIT{type, block, index, channel, setting};
}
// The placements of a quad-wide name that sets the same bit in each of the quad's four channels.
std::vector<EXPECT_BIT> four(int type, int block, int setting = -1) {
  return {at(type, block, 0, setting), at(type, block, 1, setting), at(type, block, 2, setting),
          at(type, block, 3, setting)};
}
// Joins the placements of a name that writes groups of several types, such as "RDESKEWEN" with
// four channel bits and one quad bit. The left list is taken by value, so the caller's copy stays
// as it was.
std::vector<EXPECT_BIT> operator+(std::vector<EXPECT_BIT> a, const std::vector<EXPECT_BIT>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One table serves both modes: the tests on "QUAD" lines and on "H_CFF_PCS" lines read the same
// names and differ just in how expected places the bits.
const std::vector<NAME_CASE>& name_cases() {
  // Some indexes are shifted because names share a mux. In the 9-bit group 1211, "RPRBS_SEL"
  // starts at bit 4 and "RBIST_SEL" at bit 7, so "RPRBS_SEL2" lands on 6 and "RBIST_SEL1" on 8. In
  // the 7-bit group 1206 they start at 2 and 5, giving 4 and 6.
  static const std::vector<NAME_CASE> cases = {
      // transmit
      {"RTXFIFO_LOWLATENCY_EN", 2, {at(1230, 218, 2)}},
      {"RTXWRCLKSEL0", 1, {at(1216, 218, 1, 0)}},
      {"RTXRDCLKSEL0", 1, {at(1217, 218, 1, 0)}},
      {"RIB_FORCE_DISP7", 2, {at(1223, 218, 2, 1)}},
      {"RFORCE_DISP5", 2, {at(1223, 218, 2, 0)}},
      {"RTXFIFO_DIS", 2, {}},
      {"RCASCADED_8B10B_EN_TX", 2, {}},
      {"RPIPELINE_BYPASS_TX", 2, {}},
      {"RPRBS_SEL2", 3, {at(1211, 217, 3, 6), at(1206, 218, 3, 4)}},
      {"RBIST_SEL1", 3, {at(1211, 217, 3, 8), at(1206, 218, 3, 6)}},
      {"RCXPAT_CHNL_EN1", 0, {at(1261, 217, 0, 1), at(1261, 218, 0, 1)}},
      {"RPRBSEN_TX", 2, {at(1206, 218, 2, 0)}},
      {"RBISTEN_TX", 2, {at(1206, 218, 2, 1)}},
      {"RENDEC_TX", 1, {at(1912, 218, 1, 0)}},
      {"RCID_LEN_TX7", 2, {at(2443, 218, 2, 7)}},
      {"RTX_ELEC_IDLE_DELAY2", 2, {at(2448, 218, 2, 2)}},
      {"RTX_PIPE_ENABLE", 2, {at(2411, 218, 2, 1)}},
      {"RTXPCSCLKPWDN", 0, {at(1213, 218, 0)}},
      {"RPHFIFO_REGMODE_TX", 2, {at(2435, 218, 2)}},
      // the other transmit names, one line each
      {"RPHFIFOURSTTX", 2, {at(1225, 218, 2)}},
      {"RGE_XAUI_TX", 2, {at(1228, 218, 2)}},
      {"RFORCE_KCHAR", 2, {at(1907, 218, 2)}},
      {"RFORCE_ECHAR", 2, {at(1908, 218, 2)}},
      {"RPHFIFOPLDENTX", 2, {at(1226, 218, 2)}},
      {"RFREERUN_TX", 2, {at(1911, 218, 2)}},
      {"RREV_LOOPBK", 2, {at(1215, 218, 2)}},
      {"RDWIDTH_TX", 2, {at(1905, 218, 2)}},
      {"RTXURSTPCS", 2, {at(1229, 218, 2)}},
      {"RENPOLINV_TX", 2, {at(1909, 218, 2)}},
      {"R8B10B_ENC_IBM_EN", 2, {at(1199, 218, 2)}},
      {"RTXPCSBYPASS_EN", 2, {at(2431, 218, 2)}},
      {"RENBITREV_TX", 2, {at(1910, 218, 2)}},
      {"RTXSWING_SEL_ENA", 2, {at(2432, 218, 2)}},
      {"RCID_PATTERN_TX", 2, {at(2445, 218, 2)}},
      {"RTXBITSLIP_EN", 2, {at(2430, 218, 2)}},
      // receive
      {"RRX_RD_CLK_SEL0", 2, {at(1219, 217, 2, 0)}},
      {"RRCVD_CLK_SEL1", 2, {at(1222, 217, 2, 1)}},
      {"RBISTEN_RX7", 2, {at(1211, 217, 2, 1)}},
      {"RBIST_CLR_RX", 2, {at(1211, 217, 2, 3)}},
      {"RPRBS_CLR_RSLT_RX", 2, {at(1211, 217, 2, 2)}},
      {"RFREERUN_RX", 1, {at(1899, 217, 1)}},
      {"RCOMP_PAT3", 1, {at(1248, 217, 1, 3, 0)}},
      {"RCOMP_PAT15", 1, {at(1248, 217, 1, 15, 0)}},
      {"RCOMP_PAT17", 1, {}},
      {"RCOMP_PAT39", 1, {}},
      {"RCOMP_SIZE2", 1, {at(1244, 217, 1, 2)}},
      {"RENUMBER5", 1, {at(1245, 217, 1, 5)}},
      {"R8B10B_DEC_IBM_EN1", 2, {at(1204, 217, 2, 1)}},
      {"RENDEC_RX", 2, {at(1912, 217, 2, 0)}},
      {"RCASCADED_8B10B_EN_RX", 2, {}},
      {"RGENERICFIFO", 2, {}},
      {"RPMA_DONE_GEN_ENA", 2, {}},
      {"RCLKCMP_PIPE_EN", 2, {at(2411, 217, 2, 2)}},
      {"RRX_PIPE_ENABLE", 2, {at(2411, 217, 2, 1)}},
      {"RFREQ_SEL_PI1", 2, {at(2543, 219, 2, 1)}},
      {"RBYTEORDEN1", 2, {at(1882, 217, 2, 1)}},
      {"RBYTORD_2SYM_EN0", 2, {at(2439, 217, 2, 0)}},
      {"RRXFIFO_DIS", 2, {}},
      {"RBYTORDPAT9", 2, {at(1252, 217, 2, 9)}},
      {"RBYTORDPAD9", 2, {at(1251, 217, 2, 9)}},
      {"RLOAD_SHREG_DEL4", 2, {}},
      {"RK285DETECT", 2, {}},
      {"RRXPCSCLKPWDN", 3, {at(1210, 219, 3)}},
      {"RCID_LEN_RX7", 2, {at(2442, 217, 2, 7)}},
      {"RPPM_MEAS_DELAY", 2, {}},
      {"RPIPELINE_BYPASS_RX", 2, {}},
      {"RPHFIFO_REGMODE_RX", 2, {at(2435, 217, 2)}},
      {"RRXVALID_MASK", 2, {at(2429, 217, 2)}},
      {"RERR_FLAGS_SEL", 2, {at(2453, 217, 2)}},
      // the other receive names; a numbered name at the last number of its range
      {"RCLK_2_SEL1", 2, {at(1221, 217, 2, 1)}},
      {"RCLK_1_SEL1", 2, {at(1220, 217, 2, 1)}},
      {"RRXURSTPCS", 2, {at(1203, 217, 2)}},
      {"RALL_ONE_DECT_ONLY", 2, {at(1212, 217, 2)}},
      {"RRXPCSBYPASS_EN", 2, {at(2428, 217, 2)}},
      {"RPRBSEN_RX", 2, {at(1211, 217, 2, 0)}},
      {"RDIS_RX_DISP", 2, {at(1866, 217, 2)}},
      {"RKCHAR", 2, {at(1871, 217, 2)}},
      {"ROSNUMBER1", 2, {at(1243, 217, 2, 1)}},
      {"RSYNC_SM_DIS", 2, {at(1869, 217, 2)}},
      {"RIB_INV_CD1", 2, {at(1247, 217, 2, 1)}},
      {"RBYSYNC_POLINV_EN", 2, {at(1873, 217, 2)}},
      {"RBITLOC_REV_EN", 2, {at(1874, 217, 2)}},
      {"ROSBASED", 2, {at(1870, 217, 2)}},
      {"RKNUMBER7", 2, {at(1242, 217, 2, 7)}},
      {"RGNUMBER7", 2, {at(1246, 217, 2, 7)}},
      {"RRLV_EN", 2, {at(1884, 217, 2)}},
      {"RRUNDISP5", 2, {at(1240, 217, 2, 5)}},
      {"RLP20BEN", 2, {at(1877, 217, 2)}},
      {"RFORCE_SIG_DET_PCS", 2, {at(1205, 217, 2)}},
      {"RENPOLINV_RX", 2, {at(1898, 217, 2)}},
      {"RAUTOBTALG_DIS", 2, {at(1868, 217, 2)}},
      {"RCLKCMPSQ1P19", 2, {at(1249, 217, 2, 19)}},
      {"RCLKCMPINSERTPAD", 2, {at(1238, 217, 2)}},
      {"RTRUEBAC2BAC", 2, {at(1876, 217, 2)}},
      {"RMATCHEN", 2, {at(1201, 217, 2)}},
      {"RCLKCMPSQMD", 2, {at(1237, 217, 2)}},
      {"RSKPSETBASED", 2, {at(1875, 217, 2)}},
      {"RCLKCMPSQ1N19", 2, {at(1250, 217, 2, 19)}},
      {"RDEL_THRESHOLD4", 2, {at(1253, 217, 2, 4)}},
      {"RINS_THRESHOLD4", 2, {at(1256, 217, 2, 4)}},
      {"RFULL_THRESHOLD4", 2, {at(1255, 217, 2, 4)}},
      {"RSTART_THRESHOLD2", 2, {at(1257, 217, 2, 2)}},
      {"RHIP_ENA", 2, {at(2420, 217, 2)}},
      {"REMPTY_THRESHOLD2", 2, {at(1254, 217, 2, 2)}},
      {"RBYTORDPLDEN", 2, {at(1881, 217, 2)}},
      {"RCMPFIFOURST", 2, {at(1235, 217, 2)}},
      {"RTEST_BUS_SEL3", 2, {at(1241, 217, 2, 3)}},
      {"RPHFIFOURSTRX", 2, {at(1232, 217, 2)}},
      {"RRXFIFO_LOWLATENCY_EN", 2, {at(1231, 217, 2)}},
      {"RAUTOINSDIS", 2, {at(1883, 217, 2)}},
      {"RINVALID_CODE_ERR_ONLY", 2, {at(2422, 217, 2)}},
      {"RDWIDTH_RX", 2, {at(1862, 217, 2)}},
      {"RPHFIFOPLDENRX", 2, {at(1233, 217, 2)}},
      {"REIDLE_COM_DETECT1", 2, {at(2416, 217, 2, 1)}},
      {"RPHYSTATUS_DELAY2", 2, {at(2436, 217, 2, 2)}},
      {"REIDLEINFERENABLE", 2, {at(2417, 217, 2)}},
      {"RRX_DETECT_BYPASS", 2, {at(1207, 217, 2)}},
      {"RIND_ERROR_REPORTING", 2, {at(2421, 217, 2)}},
      {"RPHYSTATUS_RST_TOGGLE", 2, {at(1915, 217, 2)}},
      {"RBYTORD_ZORT", 2, {at(2415, 217, 2)}},
      {"RCDR_CTRL_EN", 2, {at(2440, 217, 2)}},
      {"RWAIT_COUNT7", 2, {at(2433, 217, 2, 7)}},
      {"RFTS_COUNT9", 2, {at(2419, 217, 2, 9)}},
      {"RCID_PATTERN_RX", 2, {at(2444, 217, 2)}},
      {"RCID_EN", 2, {at(2441, 217, 2)}},
      {"RMASK_COUNT9", 2, {at(2424, 217, 2, 9)}},
      {"RGEN1_SIGDET_ENA", 2, {at(2452, 217, 2)}},
      {"RIEI_EIOS_PRIORITY_DIS", 2, {at(2451, 217, 2)}},
      // quad central
      {"RPOWERDOWN", 0, {at(1073, 68, -1, -1, 0)}},
      {"RRESET", 0, {at(1073, 68, -1, -1, 1)}},
      {"RS_LPBK_ALL", 0, {}},
      {"RTEST_BUS_CENTRL_SEL3", 0, {}},
      {"RALGNOPT", 0, {}},
      {"RNENBPIN", 0, {}},
      {"RENDEC_DATA_SEL_RX", 0, four(2411, 217, 0)},
      {"RENDEC_DATA_SEL_TX", 0, four(2411, 218, 0)},
      {"RDESKEWEN", 0, four(1080, 217) + std::vector<EXPECT_BIT>{at(1080, 68, -1)}},
      {"RPLLURST", 0, {at(1074, 68, -1)}},
      // The index is the channel; the line's channel is not used.
      {"RINDV_TX3", 0, {at(1083, 218, 3, 0)}},
      {"RINDV_RX2", 0, {at(1083, 217, 2, 0)}},
      {"RDSKCHRP4", 0, four(1086, 217, 4)},
      {"RDSKPOSDISP", 0, four(1084, 217)},
      {"RXAUI_ZORT_EN_RX", 0, {at(2449, 68, -1)}},
      {"RXAUI_ZORT_EN_TX", 0, {at(2450, 68, -1)}},
      {"RFREERUN_CENTRL", 0, {at(1077, 68, -1)}},
      {"RCENTRL_CLK_SEL", 0, {at(1076, 68, -1)}},
      {"RREFCLK_OUT_DIV2", 0, {at(1079, 68, -1)}},
      // the other quad-central names, and the last deskew-pattern bit
      {"RPHFIFO_MASTER_SEL_TX", 0, {}},
      {"RX16_X12_SEL_TX", 0, {}},
      {"RPHFIFO_MASTER_SEL_RX", 0, {}},
      {"RX16_X12_SEL_RX", 0, {}},
      {"RDSKCHRP9", 0, four(1086, 217, 9)},
  };
  return cases;
}

// The expected placements in one mode: a channel group at the channel (of quad Q1 on the
// die: instance 4 + channel), a quad group at the quad (Q1: 1; its twin: 0).
std::set<PLACED> expected(const NAME_CASE& c, bool local) {
  std::set<PLACED> out;
  // Channel 3 becomes global instance 4 + 3 = 7 and twin instance 3. A quad group, marked by
  // channel -1, becomes global instance 1 and twin instance 0. The offset 4 rests on the fixture's
  // four channels per quad.
  for (const EXPECT_BIT& b : c.bits) {
    const unsigned instance =
        b.channel < 0 ? (local ? 0u : 1u) : static_cast<unsigned>(local ? b.channel : 4 + b.channel);
    out.insert({local, b.type, b.block, b.index, instance, b.setting});
  }
  return out;
}

TEST_F(GlevorHssiPcsTest, NamesOnQuadLinesPlaceTheirTwinBits) {
  placed_die();
  make();
  // Raised before each name, so the first one uses 7001. A bit left by an earlier name carries
  // another address and is not counted for the current one.
  int address = 7000;
  for (const NAME_CASE& c : name_cases()) {
    SCOPED_TRACE(c.name);
    read_quad_line(static_cast<unsigned>(c.channel), c.name, ++address);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(report_texts().empty()) << report_texts().front();
    const std::set<PLACED> got = placed(address);
    const std::set<PLACED> want = expected(c, true);
    // Both sets are sorted by the same operator<, so the two vectors are equal exactly when the
    // sets are.
    EXPECT_EQ(std::vector<PLACED>(got.begin(), got.end()), std::vector<PLACED>(want.begin(), want.end()));
  }
}

TEST_F(GlevorHssiPcsTest, NamesOnCffLinesPlaceTheirGlobalBits) {
  placed_die();
  make();
  int address = 8000;
  for (const NAME_CASE& c : name_cases()) {
    // A quad-wide name reaches all four channels of Q1 here although its line names channel 0, and
    // a "RINDV" name takes the channel from its own number: "RINDV_TX3" lands on instance 7.
    SCOPED_TRACE(c.name);
    read_cff_line(c.channel, c.name, ++address);
    EXPECT_TRUE(report_texts().empty()) << report_texts().front();
    const std::set<PLACED> got = placed(address);
    const std::set<PLACED> want = expected(c, false);
    EXPECT_EQ(std::vector<PLACED>(got.begin(), got.end()), std::vector<PLACED>(want.begin(), want.end()));
  }
  // Quad Q0's channels are instances 0 to 3.
  read_cff_line(1, "RENDEC_DATA_SEL_TX", 8900, "Q0");
  // The line names channel 1, yet the bit lands on instances 0 to 3, because the name sets all
  // channels of its quad. The addresses from 8900 lie beyond those the loop above uses.
  EXPECT_EQ(placed(8900), (std::set<PLACED>{{false, 2411, 218, -1, 0, 0},
                                            {false, 2411, 218, -1, 1, 0},
                                            {false, 2411, 218, -1, 2, 0},
                                            {false, 2411, 218, -1, 3, 0}}));
  read_cff_line(2, "RKCHAR", 8901, "Q0");
  EXPECT_EQ(placed(8901), (std::set<PLACED>{{false, 1871, 217, -1, 2, -1}}));
}

TEST_F(GlevorHssiPcsTest, IndexesPastTheirRangeOrMuxAreReportedAndPlaceNothing) {
  struct CASE {
    const char* name;
    // The bound in the expected report, one above the last index accepted: the name's own range
    // where it has one, otherwise the size of the mux.
    unsigned limit;
  };
  // A name can meet two bounds in turn. "RBYTORDPAT25" fails its own range of 20, while
  // "RBYTORDPAT12" passes that and fails at the 10-bit mux. "RCOMP_PAT45" fails at 40, although 17
  // and 39 are taken silently and place nothing in the 16-bit group.
  const std::vector<CASE> cases = {
      // "RPRBS_SEL" 3 and 4 would land on "RBIST_SEL"'s bits.
      {"RPRBS_SEL3", 3},
      {"RPRBS_SEL4", 3},
      {"RBIST_SEL2", 2},
      {"RCXPAT_CHNL_EN2", 2},
      {"RCID_LEN_TX8", 8},
      {"RTX_ELEC_IDLE_DELAY3", 3},
      {"RRCVD_CLK_SEL2", 2},
      {"RCOMP_PAT45", 40},
      {"RCOMP_SIZE3", 3},
      {"RENUMBER6", 6},
      {"R8B10B_DEC_IBM_EN2", 2},
      {"RCLKCMPSQ1N20", 20},
      {"RBYTORDPAD10", 10},
      {"RBYTORDPAT25", 20},
      {"RMASK_COUNT10", 10},
      {"RLOAD_SHREG_DEL5", 5},
      {"RTEST_BUS_CENTRL_SEL4", 4},
      {"RDSKCHRP10", 10},
      // the first number past the range of each other ranged name
      {"RCLK_2_SEL2", 2},
      {"RCLK_1_SEL2", 2},
      {"ROSNUMBER2", 2},
      {"RIB_INV_CD2", 2},
      {"RKNUMBER8", 8},
      {"RGNUMBER8", 8},
      {"RRUNDISP6", 6},
      {"RCLKCMPSQ1P20", 20},
      {"RDEL_THRESHOLD5", 5},
      {"RINS_THRESHOLD5", 5},
      {"RFULL_THRESHOLD5", 5},
      {"RSTART_THRESHOLD3", 3},
      {"REMPTY_THRESHOLD3", 3},
      {"RTEST_BUS_SEL4", 4},
      {"RBYTEORDEN2", 2},
      {"REIDLE_COM_DETECT2", 2},
      {"RPHYSTATUS_DELAY3", 3},
      {"RWAIT_COUNT8", 8},
      {"RFTS_COUNT10", 10},
      {"RCID_LEN_RX8", 8},
      // Past the mux where the name has no range of its own.
      {"RTXWRCLKSEL1", 1},
      {"RTXRDCLKSEL1", 1},
      {"RRX_RD_CLK_SEL1", 1},
      {"RFREQ_SEL_PI2", 2},
      {"RBYTORD_2SYM_EN1", 1},
      {"RBYTORDPAT12", 10},
  };
  placed_die();
  make();
  // Runs on through both passes, so a bit written in the twin pass could not be mistaken for one
  // of the global pass.
  int address = 9000;
  for (bool local : {true, false}) {
    for (const CASE& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (local ? " local" : " global"));
      ++address;
      if (local)
        read_quad_line(1, c.name, address);
      else
        read_cff_line(1, c.name, address);
      // Exactly one report is expected, also for names such as "RPRBS_SEL3" that address two
      // groups: the index is rejected once for the name and not once per group.
      EXPECT_EQ(report_texts(), std::vector<std::string>{range(c.limit)}) << "taken: no unknown-bit report";
      // The path shows that the PCS handler raised the report itself, and not a lookup in the
      // core.
      EXPECT_EQ(reports_at(PCS_PATH).size(), 1u);
      EXPECT_TRUE(placed(address).empty());
    }
  }
}

TEST_F(GlevorHssiPcsTest, ARangeCheckComesBeforeOrAfterTheLookupAsItsRowSays) {
  placed_die();
  make(false);  // no group: every lookup misses
  struct CASE {
    const char* name;
    // The whole sequence in order. A range report alone means that the index is checked first and
    // ends the handling, while "found" followed by a range means that the lookup came first. The
    // list must not be empty, as its front is read below.
    std::vector<std::string> reports;
  };
  const std::vector<CASE> cases = {
      {"RCOMP_SIZE3", {range(3)}},
      {"RCID_LEN_RX9", {range(8)}},
      {"RPRBS_SEL3", {range(3)}},
      {"RDSKCHRP12", {range(10)}},
      {"RENUMBER6", {"found", range(6)}},
      {"RBYTORDPAT12", {"found", range(10)}},
      {"RFREQ_SEL_PI2", {"found", range(2)}},
      // In range, a miss alone; the set rows look each group up before writing it.
      {"RENUMBER5", {"found"}},
      {"RPRBS_SEL1", {"found", "found"}},
      {"RDESKEWEN", {"found", "found"}},
      {"RINDV_TX1", {"found"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    read_quad_line(1, c.name, 600);
    EXPECT_EQ(report_texts(), c.reports);
    // The CFF line must give the same sequence as the quad line: the order of check and lookup
    // belongs to the name and not to the mode.
    read_cff_line(1, c.name, 601);
    EXPECT_EQ(report_texts(), c.reports);
    // A lookup that misses also writes its line to the error stream, so the line has to be there
    // exactly when the first report is a miss. A name rejected by its range first must not have
    // searched at all.
    EXPECT_EQ(m_read_err.find("Missing Arch Group") != std::string::npos, c.reports.front() == "found");
  }
}

TEST_F(GlevorHssiPcsTest, QuadWideNamesWriteOnlyTheChannelsTheTwinHolds) {
  placed_die(1);  // a third quad: 8 channels over 3 quads, two per quad
  make();
  const std::string twin_range = "instance < arch_group->get_num_instances()";
  read_quad_line(0, "RENDEC_DATA_SEL_RX", 501);
  EXPECT_TRUE(report_texts().empty());
  // Two channels per quad leave instances 0 and 1 in the twin, and the quad-wide name writes both.
  EXPECT_EQ(placed(501), (std::set<PLACED>{{true, 2411, 217, -1, 0, 0}, {true, 2411, 217, -1, 1, 0}}));
  // Always channels 0 to 3, but never past the twin, and unreported.
  read_quad_line(0, "RDSKCHRP4", 502);
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(placed(502), (std::set<PLACED>{{true, 1086, 217, -1, 0, 4}, {true, 1086, 217, -1, 1, 4}}));
  // A "RINDV" channel the twin lacks is reported.
  read_quad_line(0, "RINDV_TX1", 503);
  EXPECT_TRUE(report_texts().empty());
  // Channel 1 is the last that a twin of two instances holds. The "RINDV_TX3" line that follows
  // fails the condition 3 < 2, and its text is the report expected there.
  EXPECT_EQ(placed(503), (std::set<PLACED>{{true, 1083, 218, -1, 1, 0}}));
  read_quad_line(0, "RINDV_TX3", 504);
  EXPECT_EQ(report_texts(), std::vector<std::string>{twin_range});
  EXPECT_TRUE(placed(504).empty());
  // 4000000000 fits an unsigned 32-bit number but exceeds the signed range. It has to end in the
  // ordinary report and must not wrap to a negative or a valid instance.
  read_quad_line(0, "RINDV_RX4000000000", 505);
  EXPECT_EQ(report_texts(), std::vector<std::string>{twin_range});
  EXPECT_TRUE(placed(505).empty());

  // Globally the quad's blocks are where the index scheme finds them: all four channels of
  // Q1 for "RDSKCHRP"; the first two (the channels per quad) for the quad-wide names.
  read_cff_line(0, "RDSKCHRP4", 506);
  EXPECT_TRUE(report_texts().empty());
  // "RDSKCHRP" goes through channels 0 to 3 whatever the channels per quad, and the global group
  // covers the whole die, so all four are written here while the twin took two.
  EXPECT_EQ(placed(506).size(), 4u);
  read_cff_line(0, "RDSKPOSDISP", 507);
  EXPECT_EQ(placed(507), (std::set<PLACED>{{false, 1084, 217, -1, 4, -1}, {false, 1084, 217, -1, 5, -1}}));
  // A channel past the quad: the index scheme's report, nothing written.
  read_cff_line(0, "RINDV_RX7", 508);
  // Channel 7 lies outside the quad's four, so it is refused when the instance is worked out and
  // not by the group's size, hence a text different from the twin's.
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Unexpected channel index"});
  EXPECT_TRUE(placed(508).empty());
}

TEST_F(GlevorHssiPcsTest, MoreChannelsPerQuadThanTheQuadHasBlocks) {
  // The eight extra channels raise the count to eight per quad without giving the fixture's quads
  // any more blocks, so the twins grow to 8 instances while a quad still has four channels to find
  // on the die.
  placed_die(0, 8);  // 16 channels over 2 quads: eight per quad
  make();
  read_quad_line(0, "RDSKCHRP4", 511);
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(placed(511).size(), 4u) << "channels 0 to 3 only";
  read_quad_line(0, "RDSKPOSDISP", 512);
  // This name follows the channels per quad, so it fills all 8 instances of the twin, unlike the
  // fixed four of "RDSKCHRP".
  EXPECT_EQ(placed(512).size(), 8u);
  // Globally channels 4 to 7 have no block: reported, not written.
  read_cff_line(0, "RDSKPOSDISP", 513);
  // One report for each of the channels 4 to 7. A failing channel does not stop the loop or undo
  // the others, as the four bits counted next show.
  EXPECT_EQ(report_texts(), std::vector<std::string>(4, "Unexpected channel index"));
  EXPECT_EQ(placed(513).size(), 4u);
}

TEST_F(GlevorHssiPcsTest, WithoutQuadsTheQuadWideNamesWriteNothing) {
  // Without quads there are no channels per quad either, so a name that goes through them has
  // nothing to go through.
  counts_only(4, 0);
  make();
  MSG_INTERNAL_ERROR::clear_reports();  // the build's misses of the channel twins' defaults
  ASMDB_ARCH_GROUP_STLMAP* stlmap = nullptr;
  ASMDB_ARCH_GROUP_STD* std_group = nullptr;
  ASMDB_ARCH_GROUP_DUMB* dumb = nullptr;
  uint32_t setting = 9;
  for (const char* name : {"RENDEC_DATA_SEL_RX", "RDSKPOSDISP"}) {
    SCOPED_TRACE(name);
    // The handler is called directly because this die has no quad for a line to name. It still
    // returns true: the name is taken even though there is no channel to write.
    EXPECT_TRUE(m_builder->handle_quad_cmu_pcs_standard_bit(false, m_die.get(), 0, 0, 0, 0, name, 77, stlmap, std_group,
                                                            dumb, setting));
    EXPECT_TRUE(stlmap == nullptr && std_group == nullptr && dumb == nullptr);
    EXPECT_TRUE(report_texts().empty());
    EXPECT_TRUE(placed(77).empty());
  }
}

TEST_F(GlevorHssiPcsTest, TwinsAndGlobalGroupsAreWrittenApart) {
  placed_die();
  make();
  // Two addresses for the same name tell the two writes apart: 701 may appear only in a twin, at
  // instance 2, and 702 only in a global group, at 4 + 2 = 6.
  read_quad_line(2, "RKCHAR", 701);
  read_cff_line(2, "RKCHAR", 702);
  EXPECT_EQ(placed(701), (std::set<PLACED>{{true, 1871, 217, -1, 2, -1}}));
  EXPECT_EQ(placed(702), (std::set<PLACED>{{false, 1871, 217, -1, 6, -1}}));
  // A quad group's twin has one instance: a line of channel 1 lies past it.
  read_quad_line(1, "RPOWERDOWN", 703);
  // The line's channel serves as the instance here, and 1 < 1 fails for the single instance of the
  // twin. The report names the DUMB count, whereas the STD groups report get_num_instances().
  EXPECT_EQ(report_texts(), std::vector<std::string>{"instance < arch_group_dumb->get_count()"});
  EXPECT_TRUE(placed(703).empty());
}

TEST_F(GlevorHssiPcsTest, HandlersAnswerOrLeaveTheOutputsAlone) {
  placed_die();
  make();
  // Made-up addresses that are compared and not dereferenced. Being neither null nor equal to each
  // other, they tell an output that was left alone from one that was set to null or to another
  // group.
  ASMDB_ARCH_GROUP_STLMAP* const stlmap0 = reinterpret_cast<ASMDB_ARCH_GROUP_STLMAP*>(0x10);
  ASMDB_ARCH_GROUP_STD* const std0 = reinterpret_cast<ASMDB_ARCH_GROUP_STD*>(0x20);
  ASMDB_ARCH_GROUP_DUMB* const dumb0 = reinterpret_cast<ASMDB_ARCH_GROUP_DUMB*>(0x30);
  ASMDB_ARCH_GROUP_STLMAP* stlmap = stlmap0;
  ASMDB_ARCH_GROUP_STD* std_group = std0;
  ASMDB_ARCH_GROUP_DUMB* dumb = dumb0;
  uint32_t setting = 77;
  // Names of the other families' tables that GLEVOR has not.
  for (const char* name : {"RMASTER_TX", "RENSYMSWAP_TX", "RCOMP_PAT_PORN", "RPCS_WRAPBACK_EN"}) {
    SCOPED_TRACE(name);
    const std::string text = name;
    EXPECT_FALSE(m_builder->handle_quad_tx_pcs_standard_bit(true, m_die.get(), 0, 0, 0, 0, text, 5, stlmap, std_group,
                                                            dumb, setting));
    // This text begins with "RCOMP_PAT", a name of the receive handler, so no refusal is expected
    // from that handler. The transmit and central handlers still have to refuse it.
    if (text != "RCOMP_PAT_PORN") {
      EXPECT_FALSE(m_builder->handle_quad_rx_pcs_standard_bit(false, m_die.get(), 0, 0, 1, 0, text, 5, stlmap,
                                                              std_group, dumb, setting));
    }
    EXPECT_FALSE(m_builder->handle_quad_cmu_pcs_standard_bit(false, m_die.get(), 0, 0, 1, 0, text, 5, stlmap, std_group,
                                                             dumb, setting));
  }
  EXPECT_TRUE(stlmap == stlmap0 && std_group == std0 && dumb == dumb0);
  EXPECT_EQ(setting, 77u);

  // An answer: the group of the mode's list and the name's index, nothing placed yet.
  EXPECT_TRUE(m_builder->handle_quad_rx_pcs_standard_bit(false, m_die.get(), 0, 0, 1, 2, "RRCVD_CLK_SEL1", 5, stlmap,
                                                         std_group, dumb, setting));
  // An answer sets all three group outputs: the one of the group's kind points to it and the other
  // two become null, so nothing from the markers above survives.
  EXPECT_EQ(stlmap, nullptr);
  EXPECT_EQ(std_group, find(1222, 217, -1, false));
  EXPECT_EQ(dumb, nullptr);
  // The index taken from the end of "RRCVD_CLK_SEL1". The handler only says where the bit belongs,
  // and the address it was given is stored by its caller.
  EXPECT_EQ(setting, 1u);
  EXPECT_TRUE(m_builder->handle_quad_rx_pcs_standard_bit(true, m_die.get(), 0, 0, 0, 2, "RRXPCSCLKPWDN", 5, stlmap,
                                                         std_group, dumb, setting));
  EXPECT_EQ(std_group, nullptr);
  // With the local flag true the answer is the twin. The fixture's find reads the local list for
  // it, so a global group returned by mistake would not compare equal.
  EXPECT_EQ(dumb, find(1210, 219, -1, true));
  // Taken with no group: every group output null, the index kept.
  EXPECT_TRUE(m_builder->handle_quad_cmu_pcs_standard_bit(true, m_die.get(), 0, 0, 0, 0, "RS_LPBK_ALL6", 5, stlmap,
                                                          std_group, dumb, setting));
  EXPECT_TRUE(stlmap == nullptr && std_group == nullptr && dumb == nullptr);
  // Although no group takes the bit, the index is still reported: the 6 at the end of the name
  // replaces the 1 left by the answer before.
  EXPECT_EQ(setting, 6u);
  // A transmit name wins over a receive or central one in the same name.
  EXPECT_TRUE(m_builder->handle_quad_tx_pcs_standard_bit(true, m_die.get(), 0, 0, 0, 1, "RDWIDTH_TX_RPOWERDOWN", 5,
                                                         stlmap, std_group, dumb, setting));
  // The text holds "RDWIDTH_TX", a transmit name, and "RPOWERDOWN", a central one, and the group
  // returned is that of the transmit name. The name is thus matched inside a longer text.
  EXPECT_EQ(dumb, find(1905, 218, -1, true));
  EXPECT_TRUE(report_texts().empty());
  // Address 5 went into every direct call above, so an empty result shows that the handlers wrote
  // none of it into a group.
  EXPECT_TRUE(placed(5).empty());
}

}  // namespace
