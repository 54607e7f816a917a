// The GLEVOR transceiver PMA: the group pairs of the PMA build on dies of several channel,
// quad and central-block counts (census, value maps, defaults, progress log), the two PMA bit
// handlers through the "H_CFF_PCS" and "QUAD" readers on the two full quads of
// tests/data/glevor_hssi/pcs_device.json in both modes (rows, passes, the rows that set their
// bits on every channel), and the "H_CFF_PMA" reader with its clock-mux selects.
#include <gtest/gtest.h>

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

// Builds transceiver groups into a fresh die, feeds the builder short made-up RBA lines, and then
// searches the die for the address those lines carried. Data runs from the element counts or the
// device text, through make(), into a global group list and a local list of twins sized for one
// quad; the read helpers then turn a name and an address into reader input. Device, die, builder,
// file and parser are fixture members shared by the cases of a test, so cases that check placement
// use addresses of their own. The device must be filled before make(), and make() must run before
// a reader or handler is called. Some tests call the handlers directly to choose the pass number
// themselves.
constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr DEV_ELEMENT_ENUM EL(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }
const char* const PATH = "tests/glevor_hssi_pma_test";
// Reports are compared with this path as well as by text, which shows the part of the builder that
// refused a bit. The central CSR test expects a different path, without the "_pma" ending.
const char* const PMA_PATH = "db/fabgen3/fabgen3_glevor_hssi_pma";
const std::string DEVICE = std::string(FABGEN_TEST_DATA_DIR) + "/glevor_hssi/pcs_device.json";
// The value tables are compared whole with what mux_values returns, so this must be the same
// number mux_values gives for a setting that has no code.
constexpr int H = -2;  // no code

using BUILDER = FABGEN3_GLEVOR_HSSI_BUILDER;

// One bit written into a group: the group's key, the instance and (STD) the setting.
struct PLACED {
  // True for a twin in the die's local list, where instances count channels within a quad; false
  // for the global list, where they count across the die. Channel 1 of quad Q1 is therefore
  // instance 1 locally and instance 5 globally.
  bool local;
  int type, block, index;
  unsigned instance;
  int setting;  // -1: a DUMB group
  // PLACED is kept in std::set, so all six fields must take part here. A field left out would make
  // two different bits count as one, and an extra placement would go unnoticed.
  bool operator<(const PLACED& o) const {
    return std::tie(local, type, block, index, instance, setting) <
           std::tie(o.local, o.type, o.block, o.index, o.instance, o.setting);
  }
  // Equality is derived from the ordering, so the set and the gtest comparisons agree on when two
  // bits are the same, even after a field is added to operator<.
  bool operator==(const PLACED& o) const { return !(*this < o) && !(o < *this); }
};
// gtest finds this operator by argument lookup and prints bits as, for example, "local 2518/219/2
// #0 s1" instead of raw bytes when a comparison fails.
std::ostream& operator<<(std::ostream& os, const PLACED& p) {
  return os << (p.local ? "local " : "global ") << p.type << "/" << p.block << "/" << p.index << " #" << p.instance
            << " s" << p.setting;
}

class GlevorHssiPmaTest : public QUIET_HOST_TEST {
 protected:
  // Also called by hand from the census test, which needs a new device and die for each of its
  // cases. The builder keeps pointers into the device, so a caller that repeats SetUp drops the
  // builder first.
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  }
  // Records the element type in the basic info and the instance in the die info, so the two
  // descriptions of the device stay in step.
  void add(int element, unsigned gid, int x, int y, int z) {
    m_device->basic_info.add_element(EL(element));
    // A fatal gtest assertion returns from the function it stands in. A failure here ends add()
    // and is recorded, but the calling test carries on.
    ASSERT_TRUE(
        m_device->die_info.add_instance(EL(element), DEV_STANDIN_DIE_INFO::INSTANCE{gid, x, y, z, {{0, 1}}, {}}));
  }
  // Elements only: `channels` TX PMA (and TX PCS) channels, `quads` quads, `cmus` central blocks.
  void counts_only(unsigned channels, unsigned quads, unsigned cmus) {
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 20);
    // The gid ranges start at 12000, 12100, 12200 and 12300, with 12400 for the extra quads of
    // placed_die, so they stay apart as long as a count does not pass 100.
    for (unsigned i = 0; i < channels; ++i) add(694, 12000 + i, 1, static_cast<int>(i), 7);
    for (unsigned i = 0; i < channels; ++i) add(693, 12100 + i, 1, static_cast<int>(i), 9);
    for (unsigned q = 0; q < quads; ++q) add(397, 12200 + q, 5 + static_cast<int>(q), 0, 22);
    for (unsigned k = 0; k < cmus; ++k) add(587, 12300 + k, 5 + static_cast<int>(k), 12, 6);
  }
  // The fixture's two full quads (icd 0 "Q0", icd 1 "Q1"; channel c of quad q is instance
  // 4q + c); `extra_quads` quads more, away from them, change the channels per quad only.
  void placed_die(unsigned extra_quads = 0) {
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(read_file(DEVICE), "pcs_device.json", *m_device, error)) << error;
    // The added quads bring no channels with them. With one extra quad the fixture's 8 channels
    // are divided by 3 quads, which gives 2 channels per quad instead of 4.
    for (unsigned q = 0; q < extra_quads; ++q) add(397, 12400 + q, 10, 5 * static_cast<int>(q), 22);
  }
  // Builds the PMA groups (and, for the readers, the PCS groups that the chain tries first).
  void make(bool pcs = false) {
    // The builder is given addresses inside the device, so the device has to outlive it. The
    // member order sees to that at teardown, because m_device is declared first and destroyed
    // last.
    m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    // Reports and captured log lines are cleared before the build so that m_log holds nothing left
    // over from the setup of the device.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    testing::internal::CaptureStderr();
    m_builder->build_hssi_pma_groups(m_die.get());
    m_build_err = testing::internal::GetCapturedStderr();
    // The log is copied before the PCS build runs, so the line numbers checked by the log tests
    // stay those of the PMA build even when pcs is true.
    m_log = CERR.get_captured_lines();
    if (pcs) m_builder->build_hssi_pcs_groups(m_die.get());
    // Build reports are dropped here, so a later check sees those of the reader alone. A test that
    // wants to count build reports cannot use make(); the census test repeats these steps for that
    // reason.
    MSG_INTERNAL_ERROR::clear_reports();
  }
  // The interface group the PMA/PCS selects go to, as the interface build makes it: one
  // instance per central block, a simple mux of three settings.
  void add_interface_group() {
    // The two instances match the two quads of the fixture, with Q0 as instance 0 and Q1 as
    // instance 1. Type 1854 on block 68 with index -1 is the key that the "H_CFF_PMA" tests later
    // look for.
    auto* group = MEM_NEW("TEST", PATH, ASMDB_ARCH_GROUP_STD, GT(1854), 2u, 1u, -1, BT(68));
    ASMDB_SIMPLE_MUX mux(3);
    group->add_mux(&mux, 0);
    m_die->add_arch_group(group);
  }

  // Runs the "$DPRIO" reader on one "QUAD" line, or the "$CFF" reader on one "H_CFF_PCS"
  // line of quad Q1 whose CSR name (of the channel) translates to the bit name.
  void read_quad_line(unsigned channel, const std::string& name, int address) {
    // The address is part of the key, so cases with different addresses get different table
    // entries. The channel is given as its number within the quad, and the results land in the
    // local groups.
    std::string key = "CSR_DPRIO_K" + std::to_string(address), value = name;
    m_builder->process_hssi_quad_dprio_translation_tables(key, value);
    read("$DPRIO", "QUAD " + std::to_string(address) + " " + std::to_string(channel) + " " + name + "\n", true);
  }
  // The same for a central CSR name, "CSR_CENTRL_IN" and the number.
  void read_central_line(unsigned number, const std::string& name, int address) {
    // This key holds the number and not the address. Repeated calls with the same number therefore
    // register the same key again with another name.
    std::string key = "CSR_CENTRL_IN" + std::to_string(number), value = name;
    m_builder->process_hssi_quad_dprio_translation_tables(key, value);
    read("$CFF", "H_CFF_PCS 0 0 0 0 0 " + std::to_string(address) + " " + key + " Q1\n", false);
  }
  // Here the line carries the CSR key and not the bit name, so the translation must be registered
  // before the line is read. The results land in the global groups, where channel c of Q1 is
  // instance 4 + c.
  void read_cff_line(int channel, const std::string& name, int address, const char* quad = "Q1") {
    std::string key = "CSR_CHNL_IN_CH" + std::to_string(channel) + "_K" + std::to_string(address), value = name;
    m_builder->process_hssi_quad_dprio_translation_tables(key, value);
    read("$CFF", "H_CFF_PCS 0 0 0 0 0 " + std::to_string(address) + " " + key + " " + quad + "\n", false);
  }
  // "$CFF" lines through the transceiver chain; whether lines remain after it.
  bool read(const std::string& section, const std::string& lines, bool dprio) {
    // File and parser are kept as members, not locals, so a test can still ask the parser which
    // line the reader stopped at.
    m_file = rba_text(section + "\n" + lines);
    m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&m_device->basic_info, &m_device->die_info, 0, 0, 0);
    // The section name and the prefix of the first line must be consumed before the reader is
    // called, since the reader starts from a parser that already stands on a line. The prefix call
    // has to match the section, "$DPRIO" or "$CFF".
    EXPECT_TRUE(m_parser->read_section_name(*m_file));
    EXPECT_TRUE(dprio ? m_parser->read_rba_dprio_prefix(*m_file) : m_parser->read_rba_cff_prefix(*m_file));
    // Cleared after the prefix has been parsed, so the reports a test counts come from the reader
    // call below.
    MSG_INTERNAL_ERROR::clear_reports();
    testing::internal::CaptureStderr();
    const bool more = dprio ? m_builder->read_rba_dprio_quad(*m_file, m_parser.get(), m_die.get())
                            : m_builder->read_rba_cff_hssi(*m_file, m_parser.get(), m_die.get());
    m_read_err = testing::internal::GetCapturedStderr();
    return more;
  }
  // The "H_CFF_PMA" reader alone on "$CFF" lines; whether lines remain after it.
  bool read_pma(const std::string& lines) {
    // This goes straight to one reader, without the chain in front of it. A name this reader does
    // not know is then reported by it and cannot be taken by another reader first.
    m_file = rba_text("$CFF\n" + lines);
    m_parser = std::make_unique<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z>(&m_device->basic_info, &m_device->die_info, 0, 0, 0);
    EXPECT_TRUE(m_parser->read_section_name(*m_file));
    EXPECT_TRUE(m_parser->read_rba_cff_prefix(*m_file));
    MSG_INTERNAL_ERROR::clear_reports();
    return m_builder->read_rba_h_cff_pma(*m_file, m_parser.get(), m_die.get());
  }

  // Every bit of either list whose value is the address.
  std::set<PLACED> placed(int address) const {
    // Setting -1 stands for a DUMB group, which has one bit per instance and no settings. For the
    // other two kinds the position inside the instance's first mux is the setting, so address 105
    // in the third slot of a mux yields setting 2. Aux muxes are not searched, as they hold codes
    // and not addresses. An address found nowhere gives an empty set.
    std::set<PLACED> out;
    for (bool local : {false, true}) {
      for (ASMDB_ARCH_GROUP_BASE* group : groups(local)) {
        const int type = static_cast<int>(group->get_type()), block = static_cast<int>(group->get_block_type());
        // The casts serve as the kind test: each gives null when the group is of another kind, so
        // the branches are tried in turn.
        if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
          for (unsigned i = 0; i < dumb->get_count(); ++i)
            if (dumb->get_bit_value(i) == address) out.insert({local, type, block, group->get_index(), i, -1});
        } else if (ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std()) {
          for (unsigned i = 0; i < std_group->get_num_instances(); ++i) {
            const std::vector<int> values = mux_values(std_group->get_mux(i, 0));
            for (unsigned s = 0; s < values.size(); ++s)
              if (values[s] == address) out.insert({local, type, block, group->get_index(), i, static_cast<int>(s)});
          }
        } else if (ASMDB_ARCH_GROUP_STLMAP* stl = group->cast_to_stlmap()) {
          for (unsigned i = 0; i < stl->get_num_instances(); ++i) {
            const std::vector<int> values = mux_values(stl->get_mux(i, 0));
            for (unsigned s = 0; s < values.size(); ++s)
              if (values[s] == address) out.insert({local, type, block, group->get_index(), i, static_cast<int>(s)});
          }
        }
      }
    }
    return out;
  }
  // Keeps the die's own order, which is the order of the build calls. The row-order tests depend
  // on this, so the result must not be sorted.
  std::vector<ASMDB_ARCH_GROUP_BASE*> groups(bool local) const {
    std::vector<ASMDB_ARCH_GROUP_BASE*> out;
    const unsigned n = local ? m_die->get_num_local_arch_groups() : m_die->get_num_arch_groups();
    for (unsigned g = 0; g < n; ++g) out.push_back(local ? m_die->get_local_arch_group(g) : m_die->get_arch_group(g));
    return out;
  }
  // Returns the first group with this key, or null when there is none. Tests use the null to show
  // that a group was not built, so this does not report a failure itself.
  ASMDB_ARCH_GROUP_BASE* find(int type, int block, int index, bool local) const {
    for (ASMDB_ARCH_GROUP_BASE* g : groups(local))
      if (static_cast<int>(g->get_type()) == type && static_cast<int>(g->get_block_type()) == block &&
          g->get_index() == index)
        return g;
    return nullptr;
  }
  // Expects a group that is not null and is one of the three kinds; whatever is neither DUMB nor
  // STLMAP is treated as STD without a further check. Callers that may get null from find() test
  // for it first.
  static unsigned instances_of(ASMDB_ARCH_GROUP_BASE* g) {
    if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) return d->get_count();
    if (ASMDB_ARCH_GROUP_STLMAP* s = g->cast_to_stlmap()) return s->get_num_instances();
    return g->cast_to_std()->get_num_instances();
  }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  // The die is replaced by SetUp and not by make(), so calling make() twice in one test would add
  // a second set of groups to the same die.
  DIE_PTR m_die;
  std::unique_ptr<BUILDER> m_builder;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
  std::string m_build_err, m_read_err;
  std::vector<std::string> m_log;
};

// ---------------------------------------------------------------- build

TEST_F(GlevorHssiPmaTest, CensusByChannelQuadAndCentralBlockCounts) {
  struct CASE {
    unsigned channels, quads, cmus;
    // The expected totals follow from P, the channels divided by the quads without remainder. With
    // 8 channels, 2 quads and 2 central blocks P is 4, so there are 84 + 5 * 4 + 4 + 2 + 2 = 112
    // globals, 84 + 20 = 104 twins and 88 + 20 = 108 log lines. With 9, 3 and 3, P is 3 and the
    // same sums give 107, 99 and 103.
    unsigned log_lines, globals, twins, global_defaults, local_defaults, missing;
  };
  // 84 groups on the channel count, 5 per channel of a quad, 4 interquad buffers (quads),
  // 2 selects on the channels and 2 on the central blocks; 18 pair defaults.
  const std::vector<CASE> cases = {
      {8, 2, 2, 108, 112, 104, 18, 18, 0}, {9, 3, 3, 103, 107, 99, 18, 18, 0},  // P 3
      {2, 4, 4, 88, 92, 0, 18, 0, 18},                                          // P 0: no twins, no per-channel rows
      {8, 2, 0, 108, 110, 104, 18, 18, 0},                                      // K 0: no central selects
      {4, 0, 0, 88, 86, 0, 18, 0, 18},                                          // Q 0: P 0, no buffers, no division
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.channels) + "/" + std::to_string(c.quads) + "/" + std::to_string(c.cmus));
    // The old builder points into the old device, so it has to go before SetUp replaces that
    // device.
    m_builder.reset();
    SetUp();
    counts_only(c.channels, c.quads, c.cmus);
    // The steps of make() are repeated here without its last one, because make() clears the
    // reports that this test has to count.
    m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    testing::internal::CaptureStderr();
    m_builder->build_hssi_pma_groups(m_die.get());
    m_build_err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CERR.get_captured_lines().size(), c.log_lines);
    EXPECT_EQ(m_die->get_num_arch_groups(), c.globals);
    EXPECT_EQ(m_die->get_num_local_arch_groups(), c.twins);
    EXPECT_EQ(m_die->get_default_groups().size(), c.global_defaults);
    // The local defaults are all there or all absent. With P 0 no twin exists, so the 18 pair
    // defaults each miss their local group and the missing count becomes 18.
    EXPECT_EQ(m_die->get_local_default_groups().size(), c.local_defaults);
    // A missing twin's default: "found" and a line on the error stream.
    EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), c.missing);
    EXPECT_EQ(m_build_err.empty(), c.missing == 0);
    // Counts of a channel row, a quad row, a central row.
    EXPECT_EQ(instances_of(find(2519, 219, -1, false)), c.channels);
    ASMDB_ARCH_GROUP_BASE* twin = find(2519, 219, -1, true);
    // The test guards its own division for the case without quads. With 2 channels on 4 quads the
    // division gives 0, which agrees with the 0 used for a twin that is not there.
    EXPECT_EQ(twin != nullptr ? instances_of(twin) : 0u, c.quads != 0 ? c.channels / c.quads : 0u);
    ASMDB_ARCH_GROUP_BASE* buffers = find(1172, 65, 3, false);
    // The four buffer rows are sized by the quads and not by the channels, so with no quads the
    // group is absent and counts as 0.
    EXPECT_EQ(buffers != nullptr ? instances_of(buffers) : 0u, c.quads);
    ASMDB_ARCH_GROUP_BASE* cmu = find(1173, 68, 1, false);
    EXPECT_EQ(cmu != nullptr ? instances_of(cmu) : 0u, c.cmus);
    EXPECT_EQ(find(1172, 65, 0, true), nullptr) << "clock rows have no twins";
  }
}

TEST_F(GlevorHssiPmaTest, TheLogNamesEveryRowAndEveryPassInOrder) {
  counts_only(8, 2, 2);
  make();
  // A fatal check, because the loop below indexes the log directly and a shorter log would be read
  // past its end.
  ASSERT_EQ(m_log.size(), 108u);
  const std::vector<std::pair<std::size_t, const char*>> lines = {
      {0, "VH_CHANNEL_INTERQUAD_TXRX_CLOCK_BUFFERS"},
      {1, "VH_CHANNEL_IQTXRXCLK_SEL"},
      {2, "VH_TX_USE_CHANNEL"},
      {3, "VH_TX_USE_CHANNEL"},
      {9, "VH_TX_LOW_SPEED_TEST_SELECT"},
      {10, "VH_TX_RX_DETECT_CTRL"},
      {13, "VH_TX_ENABLE_TRANSMITTER"},
      {14, "VH_TX_ENABLE_TRANSMITTER"},
      {22, "VH_ICDR_TXCLK_ENABLE_BOTTOM_PLL"},
      {23, "VH_ICDR_TXCLK_ENABLE_TOP_PLL"},
      {26, "VH_ICDR_TXCLK_ENABLE_UP"},
      {29, "VH_ICDR_TXCLK_ENABLE_UP"},
      {30, "VH_ICDR_TXCLK_ENABLE_DOWN"},
      {33, "VH_ICDR_TXCLK_ENABLE_DOWN"},
      {34, "VH_RX_USE_CHANNEL"},
      {43, "VH_RX_LOW_SPEED_TEST_SELECT"},
      {44, "VH_RX_ENABLE_LOCK_TO_DATA_SIG_V2"},
      {89, "VH_ICDR_RXCLK_ENABLE_TOP_PLL"},
      {90, "VH_ICDR_RXCLK_UP_OR_DOWN"},
      {94, "VH_ICDR_TXCLK_ENABLE_UP"},
      {98, "VH_ICDR_TXCLK_ENABLE_DOWN"},
      {101, "VH_ICDR_TXCLK_ENABLE_DOWN"},
      {102, "VH_ICDR_PLL_M_HIGH_COUNTER"},
      {103, "VH_ICDR_PLL_M_LOW_COUNTER"},
      {104, "VH_ICDR_PLL_M_PRESET"},
      {105, "VH_ICDR_PLL_M_MULT_FACTOR"},
      {106, "VH_ICDR_PD1_COUNTER_SETTING"},
      {107, "VH_ICDR_PD2_COUNTER_SETTING"},
  };
  for (const auto& [at, line] : lines) EXPECT_EQ(m_log[at], line) << at;
  // The group order: the trace-only rows build nothing, the loops one pair per channel.
  const std::vector<ASMDB_ARCH_GROUP_BASE*> global = groups(false);
  ASSERT_EQ(global.size(), 112u);
  const std::vector<std::tuple<std::size_t, int, int, int>> keys = {
      {0, 1172, 65, 0},   {3, 1172, 65, 3},    {4, 1173, 218, 0},    {5, 1173, 217, 0},    {6, 1173, 68, 0},
      {7, 1173, 68, 1},   {8, 1213, 220, -1},  {9, 1213, 219, -1},   {15, 1208, 220, -1},  {31, 2514, 220, 0},
      {38, 2515, 220, 3}, {39, 1210, 217, -1}, {48, 1893, 219, -1},  {66, 2485, 219, 0},   {67, 2525, 219, 1},
      {94, 2518, 219, 0}, {105, 2515, 219, 3}, {106, 2519, 219, -1}, {111, 2524, 219, -1},
  };
  for (const auto& [at, type, block, index] : keys) {
    EXPECT_EQ(global[at]->get_type(), GT(type)) << at;
    EXPECT_EQ(global[at]->get_block_type(), BT(block)) << at;
    EXPECT_EQ(global[at]->get_index(), index) << at;
  }
  // These two rows are built with the indexes 0 and 1. Looking them up with the usual -1 must
  // fail, otherwise code that leaves the index out would find them by accident.
  EXPECT_EQ(find(2485, 219, -1, false), nullptr);
  EXPECT_EQ(find(2525, 219, -1, false), nullptr);
}

// Every build call in order, on 8 channels, 2 quads and 2 central blocks: its progress line
// (none for the later calls of one row), its global group (kind, type, block, index, the
// flag of a DUMB group or the bits of its mux and the settings of its aux mux, instances by
// its count) and, where it has one, its twin with the channels of one quad.
TEST_F(GlevorHssiPmaTest, EveryRowBuildsItsGroupsAndTwinsInOrder) {
  // These counts make P equal to 4, so both lists are fully populated. Channels and channels per
  // quad also differ, 8 against 4, which exposes a twin built with the wrong one of the two.
  counts_only(8, 2, 2);
  make();
  // The error stream stays empty because every pair default finds its twin when P is 4; the census
  // shows the other outcome for P 0.
  EXPECT_EQ(m_build_err, "");
  // D is a DUMB group, E a mux of plain bits, M a mux whose settings go through an aux mux, S an
  // STLMAP group, and TRACE a row that logs without building.
  enum KIND { TRACE, D, E, M, S };
  // The names keep apart counts that happen to be equal here: QD and CB are both 2 but stand for
  // quads and central blocks. NO in the local column marks a row without a twin.
  enum COUNT : unsigned { NO = 0, CH = 8, QD = 2, CB = 2, CPQ = 4 };
  struct CALL {
    const char* line;  // "": no progress line of its own
    KIND kind;
    int type, block, index;
    COUNT global, local;
    // For a D row the first number is the flag, 0 or 1; for E, M and S it is the number of mux
    // bits. The second number is the length of the aux mux and is 0 except on M rows.
    unsigned flag_or_bits, settings;
  };
  // clang-format off
  const std::vector<CALL> calls = {
      {"VH_CHANNEL_INTERQUAD_TXRX_CLOCK_BUFFERS", E, 1172, 65, 0, QD, NO, 2, 0},
      {"", E, 1172, 65, 1, QD, NO, 2, 0},
      {"", E, 1172, 65, 2, QD, NO, 2, 0},
      {"", E, 1172, 65, 3, QD, NO, 2, 0},
      {"VH_CHANNEL_IQTXRXCLK_SEL", E, 1173, 218, 0, CH, NO, 4, 0},
      {"", E, 1173, 217, 0, CH, NO, 4, 0},
      {"", E, 1173, 68, 0, CB, NO, 4, 0},
      {"", E, 1173, 68, 1, CB, NO, 4, 0},
      {"VH_TX_USE_CHANNEL", D, 1213, 220, -1, CH, CPQ, 0, 0},
      {"VH_TX_USE_CHANNEL", D, 1213, 219, -1, CH, CPQ, 0, 0},
      {"VH_TX_SERIALIZATION_FACTOR", S, 1914, 220, -1, CH, CPQ, 1, 0},
      {"VH_TX_VOD_SELECTION", M, 1178, 220, 0, CH, CPQ, 3, 8},
      {"VH_TX_PREEMP_TAP_1", M, 1176, 220, 0, CH, CPQ, 5, 32},
      {"VH_TX_SLEWRATE_V2", M, 1154, 220, -1, CH, CPQ, 2, 9},
      {"VH_TX_COMMON_MODE", M, 1196, 220, -1, CH, CPQ, 2, 17},
      {"VH_TX_LOW_SPEED_TEST_SELECT", TRACE, 0, 0, 0, NO, NO, 0, 0},
      {"VH_TX_RX_DETECT_CTRL", E, 1208, 220, -1, CH, CPQ, 2, 0},
      {"VH_TX_TERMINATION_RESISTOR", M, 1188, 220, -1, CH, CPQ, 3, 40},
      {"VH_RX_TERMINATION_RESISTOR", M, 1189, 219, -1, CH, CPQ, 3, 40},
      {"VH_TX_ENABLE_TRANSMITTER", E, 1165, 220, -1, CH, CPQ, 2, 0},
      {"VH_TX_ENABLE_TRANSMITTER", E, 1165, 219, -1, CH, CPQ, 2, 0},
      {"VH_TX_DISABLE_IDLEGATE", D, 1148, 220, -1, CH, CPQ, 0, 0},
      {"VH_ICDR_RLOOPBACK1_SETTING", D, 2483, 220, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_RLOOPBACK3_SETTING", D, 2484, 220, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_RTXFCLKOUT_SETTING", D, 2505, 220, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_TXCLK_SELECT_FCLK", M, 2507, 220, -1, CH, CPQ, 1, 3},
      {"VH_ICDR_TXCLK_SELECT_LOADEN", M, 2508, 220, -1, CH, CPQ, 1, 3},
      {"VH_ICDR_TXCLK_SELECT_CLK_DIVTX", M, 2509, 220, -1, CH, CPQ, 1, 3},
      {"VH_ICDR_TXCLK_ENABLE_BOTTOM_PLL", D, 2511, 220, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_TXCLK_ENABLE_TOP_PLL", D, 2510, 220, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_TXCLK_ENABLE_BOTTOM_OUTER_PLL", D, 2512, 220, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_TXCLK_ENABLE_TOP_OUTER_PLL", D, 2513, 220, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_TXCLK_ENABLE_UP", M, 2514, 220, 0, CH, CPQ, 1, 4},
      {"VH_ICDR_TXCLK_ENABLE_UP", M, 2514, 220, 1, CH, CPQ, 1, 4},
      {"VH_ICDR_TXCLK_ENABLE_UP", M, 2514, 220, 2, CH, CPQ, 1, 4},
      {"VH_ICDR_TXCLK_ENABLE_UP", M, 2514, 220, 3, CH, CPQ, 1, 4},
      {"VH_ICDR_TXCLK_ENABLE_DOWN", M, 2515, 220, 0, CH, CPQ, 1, 4},
      {"VH_ICDR_TXCLK_ENABLE_DOWN", M, 2515, 220, 1, CH, CPQ, 1, 4},
      {"VH_ICDR_TXCLK_ENABLE_DOWN", M, 2515, 220, 2, CH, CPQ, 1, 4},
      {"VH_ICDR_TXCLK_ENABLE_DOWN", M, 2515, 220, 3, CH, CPQ, 1, 4},
      {"VH_RX_USE_CHANNEL", D, 1210, 217, -1, CH, CPQ, 0, 0},
      {"VH_RX_DESERIALIZATION_FACTOR", S, 1919, 219, -1, CH, CPQ, 5, 0},
      {"VH_RX_SIGNAL_DETECT_HYSTERESIS_VALID_THRESHOLD", M, 1192, 219, -1, CH, CPQ, 4, 15},
      {"VH_RX_SIGNAL_DETECT_HYSTERESIS_LOSS_THRESHOLD", M, 1193, 219, -1, CH, CPQ, 5, 15},
      {"VH_RX_SIGNAL_DETECT_THRESHOLD", M, 1190, 219, -1, CH, CPQ, 4, 9},
      {"VH_RX_FORCE_SIGNAL_DETECT", D, 1885, 219, -1, CH, CPQ, 1, 0},
      {"VH_RX_INPUT_BUFFER_ENABLE", D, 1166, 219, -1, CH, CPQ, 1, 0},
      {"VH_RX_USE_IB_POWER_DN", D, 1156, 219, -1, CH, CPQ, 1, 0},
      {"VH_RX_USE_ANALOG_RESET", D, 1158, 219, -1, CH, CPQ, 1, 0},
      {"VH_RX_LOW_SPEED_TEST_SELECT", TRACE, 0, 0, 0, NO, NO, 0, 0},
      {"VH_RX_ENABLE_LOCK_TO_DATA_SIG_V2", D, 1893, 219, -1, CH, CPQ, 1, 0},
      {"VH_RX_ENABLE_LOCK_TO_REFCLK_SIG_V2", D, 1892, 219, -1, CH, CPQ, 1, 0},
      {"VH_RX_COMMON_MODE", M, 1194, 219, -1, CH, CPQ, 3, 22},
      {"VH_RX_EQUALIZER_DC_GAIN", S, 1181, 219, -1, CH, CPQ, 4, 0},
      {"VH_RX_PPM_POST_EIDLE_DEL", D, 1933, 219, -1, CH, CPQ, 1, 0},
      {"VH_RX_PPM_GEN1_2XCNT_EN", D, 1932, 219, -1, CH, CPQ, 1, 0},
      {"VH_RX_PPM_SEL", E, 1931, 219, -1, CH, CPQ, 6, 0},
      {"VH_RX_PPM_CNT_RST", D, 1928, 219, -1, CH, CPQ, 1, 0},
      {"VH_RX_OC_NEEDED", M, 1920, 219, -1, CH, CPQ, 1, 2},
      {"VH_RX_EQ_SETTING", M, 2542, 219, -1, CH, CPQ, 3, 8},
      {"VH_ICDR_ENABLE_INPUT_PHASES_TO_LOCAL_DIVIDER", E, 2527, 219, -1, CH, CPQ, 8, 0},
      {"VH_ICDR_ENABLE_LOCAL_DIVIDER", D, 2526, 219, -1, CH, CPQ, 0, 0},
      {"VH_ICDR_ENABLE_SECOND_ORDER_LOOP", D, 2528, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_LOOP2_PROGRAMMABLE_UPDATE_LATENCY", E, 2529, 219, -1, CH, CPQ, 2, 0},
      {"VH_ICDR_LOOP2_PROGRAMMABLE_TIME_BASED", E, 2530, 219, -1, CH, CPQ, 2, 0},
      {"VH_ICDR_LOOP_1_DIGITAL_FILTER", E, 2531, 219, -1, CH, CPQ, 4, 0},
      {"VH_ICDR_DEADZONE_DIGITAL_FILTER2_PROGRAMMABLE_LATENCY", E, 2532, 219, -1, CH, CPQ, 4, 0},
      {"VH_ICDR_PD2_DEADZONE_DETECT", D, 2486, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_PD2_POWER_DOWN", D, 2485, 219, 0, CH, CPQ, 1, 0},
      {"VH_ICDR_DISABLE_POWER_DOWN", D, 2525, 219, 1, CH, CPQ, 1, 0},
      {"VH_ICDR_PHASE_STEP_ADD_SETTING", M, 2487, 219, -1, CH, CPQ, 2, 4},
      {"VH_ICDR_PHASE_STEP_SUB_SETTING", M, 2488, 219, -1, CH, CPQ, 2, 4},
      {"VH_ICDR_RCLK_SD_SETTING", M, 2489, 219, -1, CH, CPQ, 2, 4},
      {"VH_ICDR_DPA_ENABLE", D, 2490, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_RLOOPBACK2_SETTING", D, 2491, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_ENABLE_INITIAL_PHASE_SELECT", D, 2492, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_INITIAL_PHASE_VALUE", E, 2493, 219, -1, CH, CPQ, 6, 0},
      {"VH_ICDR_ENABLE_DPA_SHIFT", D, 2494, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_RTESTENN_SD_SETTING", D, 2495, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_RTESTENP_SD_SETTING", D, 2496, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_RICDRCLKOUT_SETTING", D, 2497, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_RJTAGLP_SETTING", D, 2498, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_ENABLE_PD_COUNTER_ACCUMULATE", D, 2499, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_RPDOF_EN_SETTING", D, 2500, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_RPHSEL_CLKDIVRX_SETTING", D, 2501, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_RISING_EDGE_DETECT", D, 2502, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_RTEST2_SETTING", D, 2503, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_RTEST_SETTING", D, 2504, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_RLOOPBACK3_SETTING", D, 2484, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_TXCLK_SELECT_FREF", M, 2506, 219, -1, CH, CPQ, 1, 3},
      {"VH_ICDR_TXCLK_ENABLE_BOTTOM_PLL", D, 2511, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_TXCLK_ENABLE_TOP_PLL", D, 2510, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_TXCLK_ENABLE_BOTTOM_OUTER_PLL", D, 2512, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_TXCLK_ENABLE_TOP_OUTER_PLL", D, 2513, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_RXCLK_ENABLE_BOTTOM_PLL", D, 2517, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_RXCLK_ENABLE_TOP_PLL", D, 2516, 219, -1, CH, CPQ, 1, 0},
      {"VH_ICDR_RXCLK_UP_OR_DOWN", M, 2518, 219, 0, CH, CPQ, 2, 4},
      {"VH_ICDR_RXCLK_UP_OR_DOWN", M, 2518, 219, 1, CH, CPQ, 2, 4},
      {"VH_ICDR_RXCLK_UP_OR_DOWN", M, 2518, 219, 2, CH, CPQ, 2, 4},
      {"VH_ICDR_RXCLK_UP_OR_DOWN", M, 2518, 219, 3, CH, CPQ, 2, 4},
      {"VH_ICDR_TXCLK_ENABLE_UP", M, 2514, 219, 0, CH, CPQ, 1, 4},
      {"VH_ICDR_TXCLK_ENABLE_UP", M, 2514, 219, 1, CH, CPQ, 1, 4},
      {"VH_ICDR_TXCLK_ENABLE_UP", M, 2514, 219, 2, CH, CPQ, 1, 4},
      {"VH_ICDR_TXCLK_ENABLE_UP", M, 2514, 219, 3, CH, CPQ, 1, 4},
      {"VH_ICDR_TXCLK_ENABLE_DOWN", M, 2515, 219, 0, CH, CPQ, 1, 4},
      {"VH_ICDR_TXCLK_ENABLE_DOWN", M, 2515, 219, 1, CH, CPQ, 1, 4},
      {"VH_ICDR_TXCLK_ENABLE_DOWN", M, 2515, 219, 2, CH, CPQ, 1, 4},
      {"VH_ICDR_TXCLK_ENABLE_DOWN", M, 2515, 219, 3, CH, CPQ, 1, 4},
      {"VH_ICDR_PLL_M_HIGH_COUNTER", M, 2519, 219, -1, CH, CPQ, 8, 257},
      {"VH_ICDR_PLL_M_LOW_COUNTER", M, 2520, 219, -1, CH, CPQ, 8, 257},
      {"VH_ICDR_PLL_M_PRESET", M, 2521, 219, -1, CH, CPQ, 8, 257},
      {"VH_ICDR_PLL_M_MULT_FACTOR", M, 2522, 219, -1, CH, CPQ, 2, 3},
      {"VH_ICDR_PD1_COUNTER_SETTING", E, 2523, 219, -1, CH, CPQ, 3, 0},
      {"VH_ICDR_PD2_COUNTER_SETTING", E, 2524, 219, -1, CH, CPQ, 3, 0},
  };
  // clang-format on
  std::vector<hssi_pair_rows::PAIR_ROW> pairs;
  // Translates the short local kinds into those of the shared helper. Since S is the fallback of
  // this chain, a new KIND needs its own branch here or it would be checked as an STL map.
  for (const CALL& c : calls) {
    const hssi_pair_rows::PAIR_KIND kind = c.kind == TRACE ? hssi_pair_rows::LINE_ONLY
                                           : c.kind == D   ? hssi_pair_rows::DUMB
                                           : c.kind == E   ? hssi_pair_rows::ENCODED
                                           : c.kind == M   ? hssi_pair_rows::MAPPED
                                                           : hssi_pair_rows::STL_MAP;
    pairs.push_back({c.line, kind, c.type, c.block, c.index, c.global, c.local, c.flag_or_bits, c.settings});
  }
  // The table has 114 entries. Six of them have no line of their own, which leaves the 108 log
  // lines, and two build no group, which leaves the 112 globals.
  hssi_pair_rows::expect_rows_in_order(pairs, m_log, groups(false), groups(true));
}

TEST_F(GlevorHssiPmaTest, ValueMapsReachTheAuxMuxesAndIndexMaps) {
  counts_only(8, 2, 2);
  make();
  // The counter rows have 257 settings on 8 bits, so setting 256 wraps to code 0 and shares it
  // with setting 0. Settings 0 to 255 are their own code.
  std::vector<int> counter(257);
  for (int s = 0; s < 257; ++s) counter[s] = s % 256;
  struct MAPPED {
    int type, block, index;
    unsigned bits;
    std::vector<int> codes;
  };
  // The position in each list is the setting and the entry is its code. On type 1178 setting 4 has
  // code 7 and setting 5 has code 4, so the two numbers may not be swapped for one another;
  // settings 0 and 7 have none.
  const std::vector<MAPPED> mapped = {
      {1178, 220, 0, 3, {H, 1, 2, 3, 7, 4, 5, H}},
      {1176, 220, 0, 5, {0,  1,  H,  H,  H,  5,  H, H, H, 9, H, H, H, 13, H, H,
                         16, 17, 18, 19, 20, 21, H, H, H, H, H, H, H, H,  H, H}},
      {1154, 220, -1, 2, {0, 3, 2, 1, H, H, H, H, H}},
      {1196, 220, -1, 2, {0, H, H, 3, H, H, H, H, H, H, H, H, H, H, H, H, H}},
      {2507, 220, -1, 1, {1, 0, H}},
      {2506, 219, -1, 1, {1, 0, H}},
      {2514, 220, 2, 1, {0, 1, H, H}},
      {2515, 219, 3, 1, {0, H, 1, H}},
      {2518, 219, 1, 2, {0, 1, 2, H}},
      {1192, 219, -1, 4, {H, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {1193, 219, -1, 5, {H, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {1190, 219, -1, 4, {H, 7, 6, 5, 4, 3, 2, 1, 0}},
      {1920, 219, -1, 1, {0, 1}},
      {2542, 219, -1, 3, {H, 1, H, H, 4, 5, H, 7}},
      {2487, 219, -1, 2, {H, 1, 2, 3}},
      {2489, 219, -1, 2, {0, 1, 2, H}},
      {2519, 219, -1, 8, counter},
      {2521, 219, -1, 8, counter},
      {2522, 219, -1, 2, {1, 0, 0}},
  };
  // These lists are long and nearly empty, so they start without codes and the few real ones are
  // filled in. The two termination lists differ: setting 30 is 6 for the transmitter and 7 for the
  // receiver, and setting 33 has a code on the receiver alone.
  std::vector<int> tx_term(40, H), rx_term(40, H), rx_cm(22, H);
  tx_term[1] = 0, tx_term[30] = 6, tx_term[32] = 4;
  rx_term[1] = 0, rx_term[30] = 7, rx_term[32] = 4, rx_term[33] = 7;
  rx_cm[0] = 4, rx_cm[4] = 0;
  std::vector<MAPPED> all = mapped;
  all.push_back({1188, 220, -1, 3, tx_term});
  all.push_back({1189, 219, -1, 3, rx_term});
  all.push_back({1194, 219, -1, 3, rx_cm});
  for (const MAPPED& c : all) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.block) + "/" + std::to_string(c.index));
    // Both the global group and its twin are checked, because each holds a mux and a value map of
    // its own that a wrong build call could get wrong separately.
    for (bool local : {false, true}) {
      ASMDB_ARCH_GROUP_BASE* g = find(c.type, c.block, c.index, local);
      ASSERT_TRUE(g != nullptr && g->cast_to_std() != nullptr) << local;
      EXPECT_EQ(g->cast_to_std()->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_MAPPED_ENCODED);
      // The main mux is sized by its bits and the aux mux by its settings. Type 1188 has 3 bits
      // but 40 entries in its list.
      EXPECT_EQ(g->cast_to_std()->get_mux(0, 0)->get_size(), c.bits);
      EXPECT_EQ(mux_values(g->cast_to_std()->get_aux_mux(0)), c.codes) << local;
    }
  }
  // STLMAP groups hold a sparse map from setting to code instead of a full list. Type 1919 has
  // settings 8 and 10, with codes 8 and 11 on five bits; a setting that is not in the map has no
  // entry at all.
  struct STLMAPPED {
    int type;
    int block;
    unsigned bits;
    std::map<unsigned, unsigned> codes;
  };
  const std::vector<STLMAPPED> stlmapped = {
      {1914, 220, 1, {{8, 0}, {10, 1}}}, {1919, 219, 5, {{8, 8}, {10, 11}}}, {1181, 219, 4, {{0, 0}, {3, 1}, {6, 3}}}};
  for (const STLMAPPED& c : stlmapped) {
    for (bool local : {false, true}) {
      ASMDB_ARCH_GROUP_BASE* g = find(c.type, c.block, -1, local);
      ASSERT_TRUE(g != nullptr && g->cast_to_stlmap() != nullptr) << c.type;
      EXPECT_EQ(g->cast_to_stlmap()->get_mux(0, 0)->get_size(), c.bits) << c.type;
      EXPECT_EQ(*g->cast_to_stlmap()->get_aux_map(0)->get_map(), c.codes) << c.type;
    }
  }
  // Flags: false on exactly four rows.
  for (ASMDB_ARCH_GROUP_BASE* g : groups(false)) {
    ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb();
    if (d == nullptr) continue;
    const int type = static_cast<int>(g->get_type());
    // Type 1213 is built on blocks 220 and 219, and both groups must have the flag off. Groups of
    // the other kinds have no flag and are skipped above.
    const bool want = !(type == 1213 || type == 1148 || type == 2526 || type == 1210);
    EXPECT_EQ(d->get_flag(), want) << type << "/" << static_cast<int>(g->get_block_type());
  }
}

TEST_F(GlevorHssiPmaTest, PairDefaultsFollowTheirRowsGlobalBeforeLocal) {
  counts_only(8, 2, 2);
  make();
  struct EXPECTED {
    int type, block, setting;
  };
  // The last number is a setting and not a code. Type 1190 defaults to setting 4, whose code is
  // also 4, but type 1188 defaults to setting 1, whose code is 0. The 255 of type 2527 is all
  // eight of its plain bits set.
  const std::vector<EXPECTED> expected = {
      {1213, 220, 0}, {1213, 219, 0},   {1196, 220, 3},  {1188, 220, 1}, {1189, 219, 1}, {1165, 220, 0},
      {1165, 219, 0}, {1210, 217, 0},   {1192, 219, 14}, {1193, 219, 3}, {1190, 219, 4}, {1885, 219, 0},
      {1158, 219, 0}, {2527, 219, 255}, {2529, 219, 1},  {2530, 219, 1}, {2532, 219, 8}, {2486, 219, 1},
  };
  for (bool local : {false, true}) {
    const auto& defaults = local ? m_die->get_local_default_groups() : m_die->get_default_groups();
    ASSERT_EQ(defaults.size(), expected.size()) << local;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      // The default list is typed by a base class, so the entry is cast to reach its group and
      // setting; another kind of entry gives null and stops the test.
      const auto* d = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(defaults[i]);
      ASSERT_NE(d, nullptr);
      // The group is compared by pointer. A local default must refer to the twin from the local
      // list, so one that refers to the global group of the same key fails.
      EXPECT_EQ(d->get_group(), find(expected[i].type, expected[i].block, -1, local)) << i;
      EXPECT_EQ(d->get_setting(), expected[i].setting) << i;
    }
  }
}

// ---------------------------------------------------------------- handlers through the readers

// A bit a name places: group key, the channel it lands on and the setting (-1: DUMB).
struct EXPECT_BIT {
  int type, block, index;
  int setting;
};
struct NAME_CASE {
  const char* name;
  // An empty list still makes a claim: the name must raise no report and place nothing. An unknown
  // name would be reported, so the two cases cannot be mixed up.
  std::vector<EXPECT_BIT> bits;  // on the line's channel 1; none: taken without a group
};
const std::vector<NAME_CASE>& name_cases() {
  // The number in a name is not always the setting. "RPMADWIDTH_RX3" is setting 0 of group 1919
  // and "RDEFACT0" to "RDEFACT3" follow as settings 1 to 4. "RCL_HI7" is bit 7 of its counter,
  // while "RCL_HI8" moves to group 2522. "RCNTFACT21" is bit 1 of the second counter, because 20
  // is taken off. "REQA_SET0", "REQB_SET0" and "REQV_SET0" are bits 2, 1 and 0 of one group.
  static const std::vector<NAME_CASE> cases = {
      // RX rows.
      {"R_DFT_SEL2", {}},
      {"RIO_RESERVED3", {}},
      {"RCLKTREE_RESERVED1", {}},
      {"REQA_SET0", {{2542, 219, -1, 2}}},
      {"REQB_SET0", {{2542, 219, -1, 1}}},
      {"REQV_SET0", {{2542, 219, -1, 0}}},
      {"REQB_SET1", {}},
      {"REQA_SET2", {}},
      {"RFORCE0_FREQDET", {}},
      {"RFORCE1_FREQDET", {}},
      {"RLTD", {{1893, 219, -1, -1}}},
      {"RLTR", {{1892, 219, -1, -1}}},
      {"RPMADWIDTH_RX3", {{1919, 219, -1, 0}}},
      {"RPOWDNR", {{1210, 217, -1, -1}}},
      {"RPPMSEL5", {{1931, 219, -1, 5}}},
      {"RPPM_CNT_RESET", {{1928, 219, -1, -1}}},
      {"RPPM_GEN1_2XCNT_EN", {{1932, 219, -1, -1}}},
      {"RPPM_POST_EIDLE_DEL", {{1933, 219, -1, -1}}},
      {"RRXURSTPMA", {{1158, 219, -1, -1}}},
      {"RRX_BIT_DC3", {{1181, 219, -1, 3}}},
      {"RRX_CRU_PDB", {{2525, 219, 1, -1}}},
      {"RRX_IB_PDB", {{1166, 219, -1, -1}}},
      {"RRX_LST4", {}},
      {"RRX_OC_CALPD", {}},
      {"RRX_OC_EN", {{1920, 219, -1, 0}}},
      {"RRX_OC5", {}},
      {"RRX_SDLV3", {{1190, 219, -1, 3}}},
      {"RRX_SD_FORCE", {{1885, 219, -1, -1}}},
      {"RRX_SD_ON2", {{1192, 219, -1, 2}}},
      {"RRX_SD_OFF4", {{1193, 219, -1, 4}}},
      {"RRX_TERM_SEL2", {{1189, 219, -1, 2}}},
      {"RRX_VTT1", {{1194, 219, -1, 1}}},
      {"RURX_PDB", {{1156, 219, -1, -1}}},
      {"RCL_HI8", {{2522, 219, -1, 0}}},
      {"RCL_LO8", {{2522, 219, -1, 1}}},
      {"RCL_LO3", {{2520, 219, -1, 3}}},
      {"RCL_HI7", {{2519, 219, -1, 7}}},
      {"RCL_PRST7", {{2521, 219, -1, 7}}},
      {"RCNTFACT2", {{2523, 219, -1, 2}}},
      {"RCNTFACT21", {{2524, 219, -1, 1}}},
      {"RDEFACT0", {{1919, 219, -1, 1}}},
      {"RDEFACT3", {{1919, 219, -1, 4}}},
      {"RADD1", {{2487, 219, -1, 1}}},
      {"RSUB0", {{2488, 219, -1, 0}}},
      {"RCLK_SD1", {{2489, 219, -1, 1}}},
      {"RENDPA", {{2490, 219, -1, -1}}},
      {"RLOOPBACK2", {{2491, 219, -1, -1}}},
      {"RPHENABLE", {{2492, 219, -1, -1}}},
      {"RPRST5", {{2493, 219, -1, 5}}},
      {"RSHIFTEN", {{2494, 219, -1, -1}}},
      {"RTESTENN_SD", {{2495, 219, -1, -1}}},
      {"RTESTENP_SD", {{2496, 219, -1, -1}}},
      {"RICDRCLKOUT", {{2497, 219, -1, -1}}},
      {"RJTAGLP", {{2498, 219, -1, -1}}},
      {"ROPT1", {{2499, 219, -1, -1}}},
      {"RPDOF_EN", {{2500, 219, -1, -1}}},
      {"RPHSEL_CLKDIVRX", {{2501, 219, -1, -1}}},
      {"RRISEDGE", {{2502, 219, -1, -1}}},
      {"RTEST2", {{2503, 219, -1, -1}}},
      {"RTEST", {{2504, 219, -1, -1}}},
      {"RFREFMX0", {{2506, 219, -1, 0}}},
      {"RNTRI_ICDRTREE", {}},  // channel 1: no such bit
      // TX rows.
      {"RPMA_RESERVED17", {{1148, 220, -1, -1}}},
      {"RPMA_RESERVED16", {}},
      {"RPMA_RESERVED31", {}},
      {"RLOWV", {}},
      {"RLOWV_RSLEW1", {}},
      {"RPMADWIDTH_TX1", {{1914, 220, -1, 0}}},
      {"RPRE_EM_1T_NO_PCIE4", {{1176, 220, 0, 4}}},
      {"RRX_DET1", {{1208, 220, -1, 1}}},
      {"RSLEW0", {{1154, 220, -1, 0}}},
      {"RTX_LST3", {}},
      {"RTX_TERM_SEL2", {{1188, 220, -1, 2}}},
      {"RTX_VTT1", {{1196, 220, -1, 1}}},
      {"RVOD_SEL_NON_PCIE2", {{1178, 220, 0, 2}}},
      {"RLOOPBACK1", {{2483, 220, -1, -1}}},
      {"RTXFCLKOUT", {{2505, 220, -1, -1}}},
      {"RTXFCLKMX0", {{2507, 220, -1, 0}}},
      {"RTXLOADMX0", {{2508, 220, -1, 0}}},
      {"RTXCLK_DIVMX0", {{2509, 220, -1, 0}}},
      {"RNTRI_LVDSTREE", {}},
      {"RSEL_LVDSTREE", {}},
      // Shared: the TX group on the first pass, the RX group on the second.
      {"RPOWDNT", {{1213, 220, -1, -1}, {1213, 219, -1, -1}}},
      {"RTX_CGB_PDB7", {{1165, 220, -1, 1}, {1165, 219, -1, 1}}},
      {"RTX_OB_PDB0", {{1165, 220, -1, 0}, {1165, 219, -1, 0}}},
      {"RLOOPBACK3", {{2484, 220, -1, -1}, {2484, 219, -1, -1}}},
  };
  return cases;
}

// Turns a case into full placements on channel 1 of Q1. That is instance 1 in a twin and 4 * 1 + 1
// = 5 in a global group.
std::set<PLACED> expected(const NAME_CASE& c, bool local) {
  std::set<PLACED> out;
  for (const EXPECT_BIT& b : c.bits) out.insert({local, b.type, b.block, b.index, local ? 1u : 5u, b.setting});
  return out;
}

TEST_F(GlevorHssiPmaTest, NamesPlaceTheirBitsInBothModes) {
  placed_die();
  make(true);
  int address = 7000;
  // The local half goes through the "$DPRIO" reader and the global half through the "$CFF" reader.
  // Both run on the same die, and the set comparison also fails if a line writes into the other
  // list.
  for (bool local : {true, false}) {
    for (const NAME_CASE& c : name_cases()) {
      SCOPED_TRACE(std::string(c.name) + (local ? " local" : " global"));
      // Raised before each read and never reset between the two modes, so bits placed by earlier
      // cases carry other addresses and placed() cannot pick them up.
      ++address;
      if (local)
        read_quad_line(1, c.name, address);
      else
        read_cff_line(1, c.name, address);
      // gtest evaluates the streamed part only when the check fails, so front() is not called on
      // an empty report list.
      EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty()) << MSG_INTERNAL_ERROR::get_reports().front().text;
      const std::set<PLACED> got = placed(address);
      const std::set<PLACED> want = expected(c, local);
      // The sets are copied into vectors for the comparison, which keeps their sorted order.
      EXPECT_EQ(std::vector<PLACED>(got.begin(), got.end()), std::vector<PLACED>(want.begin(), want.end()));
    }
  }
}

TEST_F(GlevorHssiPmaTest, ReservedCdrBitsSweepTheirGroups) {
  placed_die();
  make(true);
  // The number selects both the group and the bit in it, by taking off the start of its range: 9
  // is bit 9 - 6 = 3 of type 2531, and 23 is bit 23 - 16 = 7 of type 2527. Numbers 24 and 25 match
  // no line below, so they must be accepted without a report and place nothing.
  for (unsigned k = 0; k <= 25; ++k) {
    SCOPED_TRACE(k);
    const int address = 3000 + static_cast<int>(k);
    read_quad_line(2, "RICDR_RESERVED" + std::to_string(k), address);
    EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
    std::set<PLACED> want;
    const int s = static_cast<int>(k);
    if (k == 0) want = {{true, 2485, 219, 0, 2, -1}};
    if (k == 1) want = {{true, 2486, 219, -1, 2, -1}};
    if (k >= 2 && k <= 5) want = {{true, 2532, 219, -1, 2, s - 2}};
    if (k >= 6 && k <= 9) want = {{true, 2531, 219, -1, 2, s - 6}};
    if (k == 10 || k == 11) want = {{true, 2530, 219, -1, 2, s - 10}};
    if (k == 12 || k == 13) want = {{true, 2529, 219, -1, 2, s - 12}};
    if (k == 14) want = {{true, 2528, 219, -1, 2, -1}};
    if (k == 15) want = {{true, 2526, 219, -1, 2, -1}};
    if (k >= 16 && k <= 23) want = {{true, 2527, 219, -1, 2, s - 16}};
    EXPECT_EQ(placed(address), want);
  }
}

TEST_F(GlevorHssiPmaTest, FailedChecksAndBitsPastTheMuxAreReportedAndPlaceNothing) {
  struct CASE {
    const char* name;
    const char* report;
  };
  // The name is the first number past a limit or one outside a range, and the report is the text
  // of the check that fails. "RCNTFACT19" is still measured against the first counter and its
  // limit of 3, while "RCNTFACT23" belongs to the second and is checked before 20 is taken off,
  // hence "cff_index < 23". "RDEFACT4" fails at 4, not 5, because setting 0 of its five-bit group
  // is taken by "RPMADWIDTH_RX3".
  const std::vector<CASE> cases = {
      {"R_DFT_SEL3", "cff_index < 3"},
      {"REQB_SET3", "cff_index <= 2 && cff_index >= 0"},
      {"RPPMSEL6", "cff_index < 6"},
      {"RRX_BIT_DC4", "cff_index < 4"},
      {"RRX_OC9", "cff_index < 8"},
      {"RRX_SD_OFF5", "cff_index < 5"},
      {"RCL_HI9", "cff_index <= 8 && cff_index >= 0"},
      {"RCL_PRST8", "cff_index <= 7 && cff_index >= 0"},
      {"RPMA_RESERVED5", "cff_index <= 31 && cff_index >= 16"},
      {"RPMA_RESERVED32", "cff_index <= 31 && cff_index >= 16"},
      {"RPRE_EM_1T_NO_PCIE5", "cff_index < 5"},
      {"RTX_LST4", "cff_index < 4"},
      {"RVOD_SEL_NON_PCIE3", "cff_index < 3"},
      // Bits past the group's width that the rows leave unchecked.
      {"RCNTFACT3", "cff_index < 3"},
      {"RCNTFACT19", "cff_index < 3"},
      {"RCNTFACT23", "cff_index < 23"},
      {"RDEFACT4", "cff_index < 4"},
      {"RADD2", "cff_index < 2"},
      {"RSUB2", "cff_index < 2"},
      {"RCLK_SD2", "cff_index < 2"},
      {"RPRST6", "cff_index < 6"},
      {"RFREFMX1", "cff_index < 1"},
      {"RTXFCLKMX1", "cff_index < 1"},
      {"RTXLOADMX1", "cff_index < 1"},
      {"RTXCLK_DIVMX1", "cff_index < 1"},
  };
  placed_die();
  make(true);
  int address = 9000;
  for (bool local : {true, false}) {
    for (const CASE& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (local ? " local" : " global"));
      ++address;
      if (local)
        read_quad_line(1, c.name, address);
      else
        read_cff_line(1, c.name, address);
      // Exactly one report is required. A second one would mean that the handler declined the name
      // after its own check failed and the chain went on to report it as unknown.
      ASSERT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), 1u) << "taken: no unknown-bit report";
      EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().front().text, c.report);
      EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().front().path, PMA_PATH);
      // A refused bit must not reach a neighbouring setting or another group, so both lists are
      // searched for the address.
      EXPECT_TRUE(placed(address).empty());
    }
  }
  // The transmitter enable's bit 1 is "RTX_CGB_PDB"'s: a number past bit 0 is refused by the
  // transmitter's pass and by the receiver's, and placed by neither.
  for (bool local : {true, false}) {
    for (const char* name : {"RTX_OB_PDB1", "RTX_OB_PDB2"}) {
      SCOPED_TRACE(std::string(name) + (local ? " local" : " global"));
      ++address;
      if (local)
        read_quad_line(1, name, address);
      else
        read_cff_line(1, name, address);
      // Two reports are expected here, not one, because this name is handled in both passes and
      // each pass runs the check for its own group.
      ASSERT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), 2u);
      for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) {
        EXPECT_EQ(r.text, "cff_index == 0");
        EXPECT_EQ(r.path, PMA_PATH);
      }
      EXPECT_TRUE(placed(address).empty());
    }
  }
  // "REQ" names with index 0 but no "SET0" take no group.
  read_quad_line(1, "REQA_SET", 9900);
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  EXPECT_TRUE(placed(9900).empty());
}

// ---------------------------------------------------------------- passes

TEST_F(GlevorHssiPmaTest, SharedBitsTakeTheTransmitterFirstAndTheReceiverSecond) {
  placed_die();
  make();
  // These pointers are markers that are never meant to be followed. A handler that declines must
  // leave them as they are, which shows that it wrote nothing, not even null.
  ASMDB_ARCH_GROUP_STLMAP* s = reinterpret_cast<ASMDB_ARCH_GROUP_STLMAP*>(0x10);
  ASMDB_ARCH_GROUP_STD* t = reinterpret_cast<ASMDB_ARCH_GROUP_STD*>(0x20);
  ASMDB_ARCH_GROUP_DUMB* d = reinterpret_cast<ASMDB_ARCH_GROUP_DUMB*>(0x30);
  for (const char* name : {"RPOWDNT", "RTX_CGB_PDB", "RTX_OB_PDB", "RLOOPBACK3"}) {
    SCOPED_TRACE(name);
    // TX: pass 0 sets the flag; a later pass declines and writes nothing.
    uint32_t setting = 77;
    bool repeat = false;
    ASMDB_ARCH_GROUP_STLMAP* s0 = s;
    ASMDB_ARCH_GROUP_STD* t0 = t;
    ASMDB_ARCH_GROUP_DUMB* d0 = d;
    // Arguments of note are the local flag at the front, the channel (1), the name and the address
    // (5), and the pass number at the end. The three group pointers, the setting and the repeat
    // flag are outputs.
    EXPECT_TRUE(m_builder->handle_quad_tx_pma_standard_bit(true, m_die.get(), 0, 0, 0, 1, name, 5, s0, t0, d0, setting,
                                                           repeat, 0));
    EXPECT_TRUE(repeat);
    // Relies on the handler setting all three pointers when it accepts a name. For a DUMB row the
    // STD pointer must come back null; if the marker stayed in it, this line would follow an
    // address that is not a group.
    EXPECT_EQ(t0 != nullptr ? static_cast<int>(t0->get_block_type()) : static_cast<int>(d0->get_block_type()), 220);
    // The markers and the setting are put back before the declining call. The repeat flag is left
    // true from the accepted pass, so the check also shows that a declining handler keeps it.
    s0 = s, t0 = t, d0 = d, setting = 77;
    EXPECT_FALSE(m_builder->handle_quad_tx_pma_standard_bit(true, m_die.get(), 0, 0, 0, 1, name, 5, s0, t0, d0, setting,
                                                            repeat, 1));
    EXPECT_TRUE(s0 == s && t0 == t && d0 == d && setting == 77 && repeat);
    // RX: pass 1 clears the flag; pass 0 declines and writes nothing.
    EXPECT_TRUE(m_builder->handle_quad_rx_pma_standard_bit(true, m_die.get(), 0, 0, 0, 1, name, 5, s0, t0, d0, setting,
                                                           repeat, 1));
    EXPECT_FALSE(repeat);
    EXPECT_EQ(t0 != nullptr ? static_cast<int>(t0->get_block_type()) : static_cast<int>(d0->get_block_type()), 219);
    // The flag is set to true again so that a receiver which declines but clears the flag is
    // caught.
    s0 = s, t0 = t, d0 = d, setting = 77, repeat = true;
    EXPECT_FALSE(m_builder->handle_quad_rx_pma_standard_bit(true, m_die.get(), 0, 0, 0, 1, name, 5, s0, t0, d0, setting,
                                                            repeat, 0));
    EXPECT_TRUE(s0 == s && t0 == t && d0 == d && setting == 77 && repeat);
  }
  // A name of no row: false, nothing written; "RLOOPBACK3" on the wrong pass declines before
  // the rows after it (here a name that "RDN" would take).
  for (const char* name : {"RVOD_SEL_NON_PCIE", "R_DFT_SEL"}) {
    uint32_t setting = 77;
    bool repeat = true;
    ASMDB_ARCH_GROUP_STLMAP* s0 = s;
    ASMDB_ARCH_GROUP_STD* t0 = t;
    ASMDB_ARCH_GROUP_DUMB* d0 = d;
    const bool rx = std::string(name) == "RVOD_SEL_NON_PCIE";
    EXPECT_FALSE(rx ? m_builder->handle_quad_rx_pma_standard_bit(true, m_die.get(), 0, 0, 0, 1, name, 5, s0, t0, d0,
                                                                 setting, repeat, 0)
                    : m_builder->handle_quad_tx_pma_standard_bit(true, m_die.get(), 0, 0, 0, 1, name, 5, s0, t0, d0,
                                                                 setting, repeat, 0));
    EXPECT_TRUE(s0 == s && t0 == t && d0 == d && setting == 77 && repeat) << name;
  }
  uint32_t setting = 77;
  bool repeat = false;
  ASMDB_ARCH_GROUP_STLMAP* s0 = s;
  ASMDB_ARCH_GROUP_STD* t0 = t;
  ASMDB_ARCH_GROUP_DUMB* d0 = d;
  // Address 51 is used here and nowhere else in this test, because "RDN" writes its bits itself.
  // If the handler went on past "RLOOPBACK3", the address would turn up in the groups.
  EXPECT_FALSE(m_builder->handle_quad_rx_pma_standard_bit(true, m_die.get(), 0, 0, 0, 1, "RLOOPBACK3_RDN", 51, s0, t0,
                                                          d0, setting, repeat, 0));
  EXPECT_TRUE(placed(51).empty());
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
}

// ---------------------------------------------------------------- rows that set their bits

TEST_F(GlevorHssiPmaTest, QuadWideNamesSetEveryChannelOfTheQuad) {
  placed_die();
  make(true);
  // Lists the four channels of Q1 for one group and setting, as instances 0 to 3 in a twin and 4
  // to 7 in a global group.
  const auto all = [](bool local, int type, int block, int index, int setting) {
    std::set<PLACED> out;
    for (unsigned i = 0; i < 4; ++i) out.insert({local, type, block, index, (local ? 0u : 4u) + i, setting});
    return out;
  };
  // Takes the first set by value, so it can be extended and returned without changing the caller's
  // copy.
  const auto both = [](std::set<PLACED> a, const std::set<PLACED>& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  struct CASE {
    const char* name;
    int channel;
    std::vector<std::tuple<int, int, int, int>> groups;  // type, block, index, setting
  };
  // The line's channel picks the group and not the instance written. "RDN" on channel 2 goes to
  // group 2518 with index 2, setting 0, on all four channels of the quad, and "RUP" uses setting 1
  // of the same group. "RNTRI_ICDRTREE" uses the channel to choose between types 2517 and 2516.
  // Names with two entries are written for block 220 and block 219 by the same line.
  const std::vector<CASE> cases = {
      {"RNTRI_ICDRTREE", 0, {{2517, 219, -1, -1}}},
      {"RNTRI_ICDRTREE", 3, {{2516, 219, -1, -1}}},
      {"RDN", 2, {{2518, 219, 2, 0}}},
      {"RUP", 2, {{2518, 219, 2, 1}}},
      {"RNTRI_LVDSTREE", 0, {{2511, 220, -1, -1}, {2511, 219, -1, -1}}},
      {"RNTRI_LVDSTREE", 3, {{2510, 220, -1, -1}, {2510, 219, -1, -1}}},
      {"RSEL_LVDSTREE", 0, {{2512, 220, -1, -1}, {2512, 219, -1, -1}}},
      {"RSEL_LVDSTREE", 3, {{2513, 220, -1, -1}, {2513, 219, -1, -1}}},
      {"RTXCLK_EN_B", 2, {{2514, 220, 2, 0}, {2514, 219, 2, 0}}},
      {"RTXCLK_EN_T", 1, {{2515, 220, 1, 0}, {2515, 219, 1, 0}}},
  };
  int address = 4000;
  for (bool local : {true, false}) {
    for (const CASE& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.channel) + (local ? " local" : " global"));
      ++address;
      if (local)
        read_quad_line(static_cast<unsigned>(c.channel), c.name, address);
      else
        read_cff_line(c.channel, c.name, address);
      EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
      std::set<PLACED> want;
      for (const auto& [type, block, index, setting] : c.groups)
        want = both(want, all(local, type, block, index, setting));
      EXPECT_EQ(placed(address), want);
    }
  }
}

TEST_F(GlevorHssiPmaTest, QuadWideNamesStayWithinTheHandlersChannelCount) {
  placed_die(1);  // a third quad: the handlers count 8 / 3 = 2 channels per quad
  make(true);
  read_quad_line(0, "RNTRI_ICDRTREE", 501);
  // The extra parentheses around the set are needed because the preprocessor would otherwise split
  // the macro's arguments at the commas inside the braces.
  EXPECT_EQ(placed(501), (std::set<PLACED>{{true, 2517, 219, -1, 0, -1}, {true, 2517, 219, -1, 1, -1}}));
  read_cff_line(1, "RTXCLK_EN_B", 502);
  // The quad still starts at instance 4, where the fixture puts the first channel of Q1; the
  // division lowers the number of channels written from four to two. Instances 6 and 7 stay
  // untouched.
  EXPECT_EQ(placed(502), (std::set<PLACED>{{false, 2514, 220, 1, 4, 0},
                                           {false, 2514, 220, 1, 5, 0},
                                           {false, 2514, 219, 1, 4, 0},
                                           {false, 2514, 219, 1, 5, 0}}));
  // The twins hold two channels: channel 2 has no per-channel group there.
  read_quad_line(2, "RUP", 503);
  EXPECT_TRUE(placed(503).empty());
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), 1u);
  // The per-channel rows are built for as many channels as the division gives, here indexes 0 and
  // 1, so the lookup of index 2 fails and raises this report.
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().front().text, "found");
}

// A central CSR number past 319 gives its channel (1 up to 639, 0 from 640) only as the value
// the reader goes on with: on quads of four channels, whose groups of channel 1 are there, no
// row that sets its bit on every channel of the quad writes it (neither in the group that
// channel would pick nor in another), and no transmit PCS bit goes on that channel's blocks.
// The central report is the line's only one. Up to 319 the number is channel 0's.
TEST_F(GlevorHssiPmaTest, ACentralCsrNumberPastTheQuadsPicksNoChannelsGroup) {
  placed_die();
  make(true);
  const char* const central =
      "Unexpected CSR_CENTRL_IN bit - There are no central channels in Glevor - except for the PCS CMU";
  int address = 5000;
  // The numbers sit on both sides of the limits: 320 and 639 are the ends of the range that gives
  // channel 1, and 640 is the first that gives channel 0 again.
  for (unsigned number : {320u, 400u, 639u, 640u, 700u}) {
    for (const char* name : {"RNTRI_ICDRTREE", "RDN", "RUP", "RNTRI_LVDSTREE", "RSEL_LVDSTREE", "RTXCLK_EN_B",
                             "RTXCLK_EN_T", "RPRBS_SEL"}) {
      SCOPED_TRACE(std::to_string(number) + " " + name);
      // The key repeats for the eight names tried with one number, so the address is what keeps
      // the cases apart. Forty cases end at 5040, below the 5100 used further down.
      read_central_line(number, name, ++address);
      ASSERT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), 1u);
      EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().front().text, central);
      EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().front().path, std::string("db/fabgen3/fabgen3_glevor_hssi"));
      EXPECT_TRUE(placed(address).empty());
    }
  }
  // The last number that still counts as channel 0 of the quad. "RUP" then writes setting 1 of the
  // group with index 0 on instances 4 to 7, which shows that the lines above fail because of their
  // number and not their form.
  read_central_line(319, "RUP", 5100);
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  std::set<PLACED> want;
  for (unsigned i = 4; i < 8; ++i) want.insert({false, 2518, 219, 0, i, 1});
  EXPECT_EQ(placed(5100), want);
}

// With no quads there is no channel count per quad to divide by. The handlers still accept the
// names, since returning false would send them on to an unknown-bit report, but they have no
// channel to write.
TEST_F(GlevorHssiPmaTest, WithoutQuadsNoChannelIsSetAndNothingDivides) {
  counts_only(4, 0, 0);
  make();
  uint32_t setting = 0;
  bool repeat = false;
  ASMDB_ARCH_GROUP_STLMAP* s = nullptr;
  ASMDB_ARCH_GROUP_STD* t = nullptr;
  ASMDB_ARCH_GROUP_DUMB* d = nullptr;
  testing::internal::CaptureStderr();  // the twin the die lacks
  // The local flag is true although the die has no twins, so the group lookup comes back empty and
  // the handler must cope with that.
  EXPECT_TRUE(m_builder->handle_quad_rx_pma_standard_bit(true, m_die.get(), 0, 0, 0, 0, "RNTRI_ICDRTREE", 61, s, t, d,
                                                         setting, repeat, 0));
  testing::internal::GetCapturedStderr();
  // The name was accepted, yet the outputs stay null, so a caller has no group left to write to.
  EXPECT_TRUE(s == nullptr && t == nullptr && d == nullptr);
  // This call uses the global list, where the groups do exist. Nothing may be placed all the same,
  // because the number of channels per quad is zero.
  EXPECT_TRUE(m_builder->handle_quad_tx_pma_standard_bit(false, m_die.get(), 0, 0, 0, 0, "RNTRI_LVDSTREE", 62, s, t, d,
                                                         setting, repeat, 0));
  EXPECT_TRUE(placed(61).empty());
  EXPECT_TRUE(placed(62).empty());
}

// ---------------------------------------------------------------- "H_CFF_PMA"

TEST_F(GlevorHssiPmaTest, PmaLinesByClassInOrder) {
  placed_die();
  make();
  // Added after the build as a separate step, since the PMA build does not make this group;
  // another test leaves it out on purpose.
  add_interface_group();
  const bool more = read_pma(
      "H_CFF_PMA 0 0 0 0 0 101 Q1_PMASELIN Q1\n"
      "H_CFF_PMA 0 0 0 0 0 102 Q1_WRPBCKSELIN Q1\n"
      "H_CFF_PMA 0 0 0 0 0 103 Q1_TXVR_PMASELIN Q1\n"
      "H_CFF_PMA 0 0 0 0 0 104 Q1_RLPBKSEL Q1\n"
      "H_CFF_PMA 0 0 0 0 0 105 Q1_RLPBKSEL_CMU_CLKMUXSEL3 Q1\n"
      "H_CFF_PMA 0 0 0 0 0 106 Q1_PMASELIN_CMU_CLKMUXSEL3 Q0\n"
      "H_CFF_PMA 0 0 0 0 0 107 Q1_CMU_CLKMUXSEL6 Q1\n"
      "H_CFF_PMA 0 0 0 0 0 108 pmaselin Q1\n"
      "H_CFF_PMA_AUX 0 0 0 0 0 109 BG_PDB A0\n");
  EXPECT_TRUE(more);
  // The reader stops with the parser on the foreign line and does not consume it, so the next
  // reader in the chain can start there.
  EXPECT_EQ(m_parser->get_cff_name(), "H_CFF_PMA_AUX") << "the next reader's line";
  EXPECT_EQ(placed(101), (std::set<PLACED>{{false, 1854, 68, -1, 1, 1}}));
  EXPECT_EQ(placed(102), (std::set<PLACED>{{false, 1854, 68, -1, 1, 0}}));
  EXPECT_TRUE(placed(103).empty());
  EXPECT_TRUE(placed(104).empty());
  EXPECT_TRUE(placed(105).empty());
  EXPECT_EQ(placed(106), (std::set<PLACED>{{false, 1854, 68, -1, 0, 1}})) << "quad Q0's central block";
  // Select number 6 of a central block splits into group index 6 / 4 = 1 and setting 6 % 4 = 2, on
  // the instance of quad Q1.
  EXPECT_EQ(placed(107), (std::set<PLACED>{{false, 1173, 68, 1, 1, 2}}));
  ASSERT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), 1u);
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().front().text, "Found unknown H_CFF_PMA bit in CFF section: pmaselin");
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().front().path, PMA_PATH);

  // To the end of the section: false. A line of another kind: true at once, nothing read.
  EXPECT_FALSE(read_pma("H_CFF_PMA 0 0 0 0 0 110 Q1_PMASELIN Q1\n"));
  EXPECT_EQ(placed(110), (std::set<PLACED>{{false, 1854, 68, -1, 1, 1}}));
  // The second line would be valid for this reader, but it stands behind a foreign one. Address
  // 112 must therefore stay unplaced, which shows that the reader does not skip ahead.
  EXPECT_TRUE(read_pma("H_CFF_PMA_AUX 0 0 0 0 0 111 RZCAL A0\nH_CFF_PMA 0 0 0 0 0 112 Q1_PMASELIN Q1\n"));
  EXPECT_TRUE(placed(112).empty());
}

TEST_F(GlevorHssiPmaTest, UnknownQuadsAndAMissingInterfaceGroupWriteNothing) {
  placed_die();
  make();
  // The name is one the reader ignores, yet the quad text is still looked up first and reported
  // when no such quad exists.
  read_pma("H_CFF_PMA 0 0 0 0 0 201 Q9_TXVR Q9\n");
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), 1u) << "the quad text is looked up on every line";
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().front().text, "Unrecognized index found in the RBA: Q9");
  read_pma("H_CFF_PMA 0 0 0 0 0 202 Q9_CH0_CLKMUXSEL1 Q9\n");
  EXPECT_TRUE(placed(202).empty());
  // The quad is valid this time, so the one report comes from the group lookup. The line is given
  // up after that, without a write.
  read_pma("H_CFF_PMA 0 0 0 0 0 203 Q1_PMASELIN Q1\n");  // no interface group yet
  EXPECT_TRUE(placed(203).empty());
  ASSERT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), 1u);
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().front().text, "arch_group_std != NULL");
  add_interface_group();
  // With the group now in place, the unknown quad alone has to stop the write; without that check
  // the bit could go to an instance of another quad.
  read_pma("H_CFF_PMA 0 0 0 0 0 204 Q9_PMASELIN Q9\n");
  EXPECT_TRUE(placed(204).empty());
}

TEST_F(GlevorHssiPmaTest, ClockMuxSelectsByChannelAndIndex) {
  placed_die();
  make();
  struct CASE {
    const char* name;
    std::set<PLACED> bits;
    std::vector<std::string> reports;
  };
  const std::string unknown = "Found unknown H_CFF_PMA bit in CFF section: ";
  // Channels 0 and 3 take numbers 0 to 3 on block 218, and channel 1 uses 4 to 7 on block 217,
  // where 5 becomes setting 1. Channel 2 uses 8 to 15 on the four interquad buffers, two each: 13
  // - 8 = 5 gives index 2 and setting 1, on the instance of the quad and not of the channel. In
  // "Q1_CLKMUXSEL_CH3" the last digit is both the channel and the select number.
  const std::vector<CASE> cases = {
      {"Q1_CH0_CLKMUXSEL3", {{false, 1173, 218, 0, 4, 3}}, {}},
      {"Q1_CH1_CLKMUXSEL5", {{false, 1173, 217, 0, 5, 1}}, {}},
      {"Q1_CH3_CLKMUXSEL0", {{false, 1173, 218, 0, 7, 0}}, {}},
      {"Q1_CH2_CLKMUXSEL8", {{false, 1172, 65, 0, 1, 0}}, {}},
      {"Q1_CH2_CLKMUXSEL13", {{false, 1172, 65, 2, 1, 1}}, {}},
      {"Q1_CH2_CLKMUXSEL15", {{false, 1172, 65, 3, 1, 1}}, {}},
      {"Q1_CMU_CLKMUXSEL2", {{false, 1173, 68, 0, 1, 2}}, {}},
      {"Q1_CMU_CLKMUXSEL7", {{false, 1173, 68, 1, 1, 3}}, {}},
      // "CH" decides over "CMU"; the channel text runs to the end without a "_".
      {"Q1_CMU_CH1_CLKMUXSEL6", {{false, 1173, 217, 0, 5, 2}}, {}},
      {"Q1_CLKMUXSEL_CH3", {{false, 1173, 218, 0, 7, 3}}, {}},
      {"Q1_CH3_CLKMUXSEL9", {}, {unknown + "Q1_CH3_CLKMUXSEL9"}},
      {"Q1_CH2_CLKMUXSEL16", {}, {unknown + "Q1_CH2_CLKMUXSEL16"}},
      {"Q1_CMU_CLKMUXSEL8", {}, {unknown + "Q1_CMU_CLKMUXSEL8"}},
      {"Q1_X_CLKMUXSEL1", {}, {unknown + "Q1_X_CLKMUXSEL1"}},
      // A channel text that is no number: reported once, nothing written.
      {"Q1_CH1A_CLKMUXSEL1", {}, {"Unable to extract channel index"}},
      {"Q1_CH\xE9_CLKMUXSEL1", {}, {"Unable to extract channel index"}},
      // A channel the quad lacks: the core refuses it.
      {"Q1_CH7_CLKMUXSEL1", {}, {"Unexpected channel index"}},
  };
  int address = 300;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    ++address;
    read_pma("H_CFF_PMA 0 0 0 0 0 " + std::to_string(address) + " " + c.name + " Q1\n");
    std::set<PLACED> want;
    for (PLACED p : c.bits) want.insert(p);
    // Names that are refused have an empty set, so this line also checks that a reported line
    // placed nothing.
    EXPECT_EQ(placed(address), want);
    std::vector<std::string> got;
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) got.push_back(r.text);
    // The whole list of texts is compared, so a second report for the same line fails as well as a
    // wrong one.
    EXPECT_EQ(got, c.reports);
  }
}

TEST_F(GlevorHssiPmaTest, AClockMuxSelectWithoutItsGroupIsSilent) {
  counts_only(8, 2, 0);  // no central blocks: no CMU selects
  make();
  // Called directly, without a line or parser. The name is well formed and its number is in range,
  // so the absent group is the one reason for nothing being written.
  m_builder->handle_ch_or_cmu_clkmuxsel(m_die.get(), "Q1_CMU_CLKMUXSEL2", 401, 1);
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  EXPECT_TRUE(placed(401).empty());
}

}  // namespace
