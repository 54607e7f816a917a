// The PELTRA transceiver interface record on the two-quad device of tests/data/peltra_hssi:
// its dispatch, block rule, matchers, plain lookup and getters; the three row tables; and the
// interface groups of the build pass and of the "$TABLES" pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "fabgen3_peltra_hssi.h"
#include "fabgen3_peltra_hssi_interface.h"
#include "fabgen_device.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

using json = nlohmann::json;
using BUILDER = FABGEN3_PELTRA_HSSI_BUILDER;
using H = FABGEN3_PELTRA_HSSI_INTERFACE_HELPER;
using TABLE = FABGEN3_PELTRA_HSSI_INTERFACE_TABLE;
using INFO = FABGEN3_PELTRA_HSSI_INTERFACE_PRIMARY_ARCH_INFO;

// The tests' tables hold block types and group types as plain ints, the same numbers the failure
// messages print. These two casts turn them into the enum types that the record constructor and
// the group searches take.
constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
// The search type decides whether a lookup goes through the wrapped groups or the plain ones. In
// this file the groups of AUX block 71 are searched with PLAIN and the other block types with
// WRAPPED, and dumb() below applies that rule.
constexpr FABGEN_AG_SEARCH_TYPE WRAPPED = static_cast<FABGEN_AG_SEARCH_TYPE>(2);
constexpr FABGEN_AG_SEARCH_TYPE PLAIN = static_cast<FABGEN_AG_SEARCH_TYPE>(0);

const std::string DEVICE_FILE = std::string(FABGEN_TEST_DATA_DIR) + "/peltra_hssi/device.json";
const char* const QUAD = "DURNE_HSSI_PMA_QUAD_1";

// Builds a free-standing row with an instance count of 1, no default and no sub-group mark, so a
// test sets just the fields a matcher or getter works from. An index size of -1 makes the row
// unindexed. The owner builder stays null, so a getter that needs the builder must get its row
// through owned().
H record(int type, int index_size, int block_type, const std::string& pattern, H::STR_MATCH match,
         H::ARCH_IMPLEMENTATION getter = nullptr, bool is_dumb = true) {
  return H(GT(type), index_size, BT(block_type), 1, true, is_dumb, pattern, false, match, getter, false, 0);
}

// "type/block" of every row of the table that takes the name.
std::vector<std::string> takers(TABLE& table, const std::string& name) {
  // The result follows table order, so the expected lists check the order of the rows as well as
  // which ones match. Here "CH0_RPCSBYPSS23" must give 238 before 229. The block name passed is a
  // dummy, which suits the PMA-direct and PCS-bypass matchers because they decide from the bit
  // name.
  std::vector<std::string> out;
  for (H& row : table)
    if (row.ismatch(name, "anything"))
      out.push_back(std::to_string(row.m_arch_group_type) + "/" + std::to_string(row.m_block_type));
  return out;
}

// There is no SetUp that loads a device. A test calls links() or build() first, according to how
// much of the die it needs, and one that calls neither works on free-standing records with a null
// builder and die. The helpers below look groups up on the die by type, index and block type.
class PeltraInterfaceTest : public QUIET_HOST_TEST {
 protected:
  // The builder was constructed with addresses inside the device, so it goes before the device.
  // The base devices are cleared once nothing of this test refers to them, and the base class's
  // teardown comes last.
  void TearDown() override {
    m_builder.reset();
    m_die.reset();
    m_device.reset();
    DEV_PART_MANAGER::clear_base_devices();
    QUIET_HOST_TEST::TearDown();
  }
  void load(const json& description) {
    // A second load in one test must drop the old builder before m_device is replaced, since the
    // builder points into the old device.
    m_builder.reset();
    m_die.reset();
    m_device = std::make_unique<FABGEN_DEVICE>();
    std::string error;
    // The loader takes text, so the parsed description is serialized again here.
    ASSERT_TRUE(fabgen_load_device_text(description.dump(), "peltra_hssi", *m_device, error)) << error;
    m_builder.reset(MEM_NEW("TEST", "tests/peltra_hssi_interface_test", BUILDER, &m_device->basic_info,
                            &m_device->die_info, m_device->dirt));
    m_die.reset(MEM_NEW("TEST", "tests/peltra_hssi_interface_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    // Reports raised while loading are dropped, so what a test later counts comes from the passes
    // and calls it makes itself.
    MSG_INTERNAL_ERROR::clear_reports();
  }
  // The container links only: the interface passes are run by the test.
  void links() {
    load(json::parse(read_file(DEVICE_FILE)));
    // The interface passes need these maps: the rows take their per-quad counts from them, and the
    // wrapped groups take their links. The reports are cleared again because the tests that follow
    // compare exact report counts.
    m_builder->build_block_to_container_index_maps(m_die.get());
    MSG_INTERNAL_ERROR::clear_reports();
  }
  // Every transceiver group of the die.
  void build() {
    // Unlike links(), this leaves the reports of the pass in place. RecordDispatch does not clear
    // them, so its final check also requires the full build to be silent; the other tests clear
    // them before checking their own calls.
    load(json::parse(read_file(DEVICE_FILE)));
    m_builder->build_hssi_groups(m_die.get());
  }
  // Finds a DUMB group, with index -1 for an unindexed one, and gives null when the die has none.
  // Tests compare a getter's output with this result, and two nulls would compare equal, so they
  // add a separate non-null check wherever the group must exist.
  ASMDB_ARCH_GROUP_DUMB* dumb(int type, int index, int block_type) const {
    return fabgen_find_arch_group_dumb(m_die.get(), GT(type), index, BT(block_type),
                                       block_type == 71 ? PLAIN : WRAPPED);
  }
  // Null has two meanings here: the die has no group under the key, or it has one that is not
  // wrapped, as with the AUX groups.
  ASMDB_ARCH_GROUP_CERBERUS* wrapper(int type, int index, int block_type) const {
    ASMDB_ARCH_GROUP_BASE* base = fabgen_find_arch_group_base(m_die.get(), GT(type), index, BT(block_type));
    return base == nullptr ? nullptr : base->cast_to_cerberus();
  }
  // The default setting of the group the die holds under the key (-1: none).
  int default_of(int type, int index, int block_type) const {
    // The setting is found by the address of its group, and default groups of another kind are
    // passed over by the dynamic cast. A missing group also gives -1, so a test that means
    // "present but without a default" should check separately that the group exists.
    ASMDB_ARCH_GROUP_BASE* group = fabgen_find_arch_group_base(m_die.get(), GT(type), index, BT(block_type));
    for (ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups()) {
      auto* setting = dynamic_cast<ASMDB_DEFAULT_MUX_SETTING*>(d);
      if (setting != nullptr && group != nullptr && setting->get_group() == group) return setting->get_setting();
    }
    return -1;
  }
  // Makes a row the builder's: the getters reach the builder through it.
  H owned(H row) const {
    // The row is taken by value, so the caller's table entry keeps its null owner and just the
    // returned copy is tied to this test's builder.
    row.m_owner_builder = m_builder.get();
    return row;
  }

  // Declared before the builder so that it is destroyed after it; the builder keeps pointers into
  // it.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  OBJECT_PTR<BUILDER> m_builder;
  DIE_PTR m_die;
};

// ================================================================ record and dispatch

TEST_F(PeltraInterfaceTest, RecordDispatch) {
  build();
  // Made-up addresses that are compared and not dereferenced. With null as the starting value, an
  // output left alone could not be told from one set to null.
  ASMDB_ARCH_GROUP_STD* const std_mark = reinterpret_cast<ASMDB_ARCH_GROUP_STD*>(0x10);
  ASMDB_ARCH_GROUP_DUMB* const dumb_mark = reinterpret_cast<ASMDB_ARCH_GROUP_DUMB*>(0x20);
  ASMDB_ARCH_GROUP_STD* std_group = std_mark;
  ASMDB_ARCH_GROUP_DUMB* dumb_group = dumb_mark;
  unsigned index = 77;

  // No matcher: no name; no getter: both dispatchers false, outputs untouched.
  H bare = record(1656, -1, 217, "A1A2_SIZE", nullptr);
  EXPECT_FALSE(bare.ismatch("A1A2_SIZE", QUAD));
  EXPECT_FALSE(bare.has_specific_arch_implementation());
  EXPECT_FALSE(bare.get_specific_arch_implementation(m_die.get(), "A1A2_SIZE", QUAD, 11, std_group, dumb_group, index));
  EXPECT_FALSE(bare.get_subarchgroup_info(m_die.get(), "A1A2_SIZE", QUAD, 11, INFO(), std_group, dumb_group, index));
  EXPECT_EQ(std_group, std_mark);
  EXPECT_EQ(dumb_group, dumb_mark);
  EXPECT_EQ(index, 77u);
  // The constructor leaves the owner unset; whoever owns the rows has to fill it in before a
  // getter that needs the builder runs.
  EXPECT_EQ(H(GT(1), 2, BT(3), 4, true, true, "P", false, nullptr, nullptr, false, 0).m_owner_builder, nullptr);

  // The unset primary info: bus index -1, instance 0; the caller's is passed as it is.
  const INFO unset;
  // The bus index of -1 matters most: it is a position that none of the transmit-bus getters
  // accepts, so a getter run without a primary finds no group.
  EXPECT_EQ(std::vector<int>({unset.arch_group_type, unset.bus_index, unset.block_type, unset.instance_index,
                              unset.unused_0, unset.unused_1, unset.unused_2}),
            std::vector<int>({4459, -1, 483, 0, 0, 0, 0}));
  H disp =
      record(1695, 4, 218, "_TXD_CH", &H::generic_str_match_followed_by_number, &H::get_tx_pia_disp_val_arch_group);
  EXPECT_TRUE(disp.has_specific_arch_implementation());
  // This entry point hands the getter the unset primary info. The getter copies the instance,
  // which is 0, into the index before it rejects bus index -1, so the index changes although the
  // call returns false and the group pointer stays as it was.
  EXPECT_FALSE(disp.get_specific_arch_implementation(m_die.get(), "X", QUAD, 11, std_group, dumb_group, index));
  EXPECT_EQ(index, 0u);
  EXPECT_EQ(dumb_group, dumb_mark);
  INFO primary;
  // Position 21 is the last of the second lane of 11 (21 = 11 + 10), the place of the disparity
  // value, so the getter must return group 1. Instance 5 is passed through unchanged.
  primary.bus_index = 21;
  primary.instance_index = 5;
  EXPECT_TRUE(disp.get_subarchgroup_info(m_die.get(), "X", QUAD, 11, primary, std_group, dumb_group, index));
  EXPECT_EQ(index, 5u);
  EXPECT_EQ(dumb_group, dumb(1695, 1, 218));
  // Without this, a missing group would satisfy the comparison above with null on both sides.
  EXPECT_NE(dumb_group, nullptr);
  EXPECT_EQ(std_group, std_mark);
  EXPECT_TRUE(report_texts().empty());
}

// ================================================================ block rule and matchers

TEST_F(PeltraInterfaceTest, MatchModeByBlockType) {
  // The name is the bit's name and the prefix the name of the block it was found in. Which of the
  // two decides depends on the row's block type.
  struct CASE {
    int block_type;
    int type;
    const char* name;
    const char* prefix;
    bool expected;
  };
  // Types 71, 231 and 232 go by the block name alone and 227 by "OCTAL" in the bit name. The
  // quad's types need a quad's block name, and most also a fitting side: 217 refuses a "PLD_SIDE"
  // name that 219 wants, and 240 takes CMU1 where 239 takes CMU0. For 239 the group type counts
  // too: 1729 takes a name without a side, 1728 needs CMU0, and 1700 is refused.
  const std::vector<CASE> cases = {
      {71, 1825, "CAL_CLK", "X_DURNE_HSSI_AUX_0", true},
      {71, 1825, "CAL_CLK", QUAD, false},
      {232, 1828, "ANY", "DURNE_HSSI_LC", true},
      {231, 1831, "ANY", "DURNE_HSSI_LC", true},
      {231, 1831, "ANY", QUAD, false},
      {227, 1736, "OCTAL_X", "ANYTHING", true},
      {227, 1736, "X", QUAD, false},
      {217, 1656, "RPI_X", QUAD, true},
      {217, 1656, "RPI_PLD_SIDE_CH0", QUAD, false},
      {217, 1656, "RPI_X", "DURNE_HSSI_LC", false},
      {219, 1678, "X_PLD_SIDE_CH1", QUAD, true},
      {238, 1728, "X_PLD_SIDE_CMU0", QUAD, false},
      {221, 1678, "X_PLD_SIDE_CMU1", QUAD, true},
      {222, 1710, "X_PLD_SIDE_CMU1", QUAD, true},
      {233, 1679, "X_PLD_SIDE_CMU1", QUAD, true},
      {240, 1728, "X_PLD_SIDE_CMU1", QUAD, true},
      {240, 1728, "X_PLD_SIDE_CMU0", QUAD, false},
      {239, 1729, "ANY", QUAD, true},
      {239, 1728, "X_PLD_SIDE_CMU0", QUAD, true},
      {239, 1728, "X_PLD_SIDE_CMU1", QUAD, false},
      {239, 1700, "X_PLD_SIDE_CMU0", QUAD, false},
      {68, 1721, "ANYTHING", QUAD, true},
      {68, 1721, "ANYTHING", "DURNE_HSSI_AUX", false},
      {256, 1, "X", QUAD, false},
  };
  for (const CASE& c : cases) {
    // The row's pattern plays no part here: "ANY" does not contain "X" and is still accepted,
    // because match_mode looks at the block rule alone.
    H row = record(c.type, -1, c.block_type, "X", &H::generic_str_match);
    EXPECT_EQ(row.match_mode(c.name, c.prefix), c.expected) << c.block_type << " " << c.type << " " << c.name;
  }
}

TEST_F(PeltraInterfaceTest, TheFiveMatchersOfTheRpiRows) {
  struct CASE {
    H row;
    const char* name;
    const char* prefix;
    bool expected;
  };
  // For this matcher the text after the first occurrence of the pattern must be a number or empty.
  // "_TXD_CH12" passes and so does a bare "_TXD_CH", but "_TXD_CH1_TXD_CH2" leaves "1_TXD_CH2" and
  // fails.
  const H txd = record(1692, 44, 218, "_TXD_CH", &H::generic_str_match_followed_by_number);
  // The last three matchers accept block names such as "x" that are no quad's, so they skip the
  // usual block rule and check the row's block type themselves. For "RXURST", group type 1715
  // takes CMU and channel names while 1716 takes CMU names alone, which is how one CMU reset bit
  // reaches two rows.
  const std::vector<CASE> cases = {
      {record(1656, -1, 217, "A1A2_SIZE", &H::generic_str_match), "RPI_QUAD_A1A2_SIZE", QUAD, true},
      {record(1656, -1, 217, "A1A2_SIZE", &H::generic_str_match), "RPI_QUAD_BITSLIP", QUAD, false},
      {txd, "RPI_QUAD_TXD_CH12", QUAD, true},
      {txd, "RPI_QUAD_TXD_CH", QUAD, true},
      {txd, "RPI_QUAD_TXD_CH12_A", QUAD, false},
      {txd, "X_TXD_CH1_TXD_CH2", QUAD, false},
      {txd, "RPI_QUAD_TXD_CH12", "DURNE_HSSI_LC", false},
      // Row 126: "SCAN_MODE_N" holds "MODE" followed by no number.
      {record(1782, 2, 227, "MODE", &H::generic_str_match_followed_by_number), "OCTAL_SCAN_MODE_N", "X", false},
      {record(1782, 2, 227, "MODE", &H::generic_str_match_followed_by_number), "OCTAL_MODE1", "X", true},
      {record(1673, -1, 219, "LTD", &H::rx_pcs_str_match), "RPI_QUAD_LTD", "no quad here", true},
      {record(1673, -1, 219, "LTD", &H::rx_pcs_str_match), "X_PLD_SIDE_CH0_LTD", QUAD, false},
      {record(1673, -1, 221, "LTD", &H::rx_pcs_str_match), "RPI_QUAD_LTD", QUAD, false},
      {record(1717, 6, 68, "PDB", &H::rx_power_down_str_match), "X_UCMURX_PDB1", "x", true},
      {record(1717, 6, 68, "PDB", &H::rx_power_down_str_match), "RPI_QUAD_URX_PDB_CH2", "x", true},
      {record(1717, 6, 68, "PDB", &H::rx_power_down_str_match), "X_PDB", "x", false},
      {record(1717, 6, 217, "PDB", &H::rx_power_down_str_match), "X_URX_PDB", "x", false},
      {record(1715, 6, 68, "RXURST", &H::rxurst_str_match), "X_RXURSTCMU1", "x", true},
      {record(1715, 6, 68, "RXURST", &H::rxurst_str_match), "X_RXURSTPMA_CH1", "x", true},
      {record(1716, 2, 68, "RXURST", &H::rxurst_str_match), "X_RXURSTCMU1", "x", true},
      {record(1716, 2, 68, "RXURST", &H::rxurst_str_match), "X_RXURSTPMA_CH1", "x", false},
      {record(1717, 2, 68, "RXURST", &H::rxurst_str_match), "X_RXURSTCMU1", "x", false},
      {record(1715, 6, 219, "RXURST", &H::rxurst_str_match), "X_RXURSTCMU1", "x", false},
  };
  for (const CASE& c : cases) {
    // The cases are const, so the match runs on a copy of the row.
    H row = c.row;
    EXPECT_EQ(row.ismatch(c.name, c.prefix), c.expected) << row.m_pattern << " " << c.name;
  }
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(PeltraInterfaceTest, PmaDirectAndPcsBypassNamesToRows) {
  // The container links are enough here: the rows are created and matched by name, and no group
  // has to exist on the die.
  links();
  TABLE bypass;
  TABLE direct;
  m_builder->populate_hssi_interface_rpcsbypss_arch_group(bypass);
  m_builder->populate_hssi_interface_rpmadirect_arch_group(direct);
  using V = std::vector<std::string>;
  // The rows expected to take the name in each table, in table order; an empty list means that no
  // row of that table may take it.
  struct CASE {
    std::string name;
    V bypass;
    V direct;
  };
  // The same bit number can mean different rows for the two CMUs. PCS-bypass 20 goes to 1840 on
  // block 239 for CMU0 but to 1833 on block 221 for CMU1, and PMA-direct 3 of CMU0 shares its row
  // with 0 of CMU1. Single-bit rows compare the whole remainder: "CH0_RPCSBYPSS24" is cut to
  // "RPCSBYPSS24" and fits, while "PMA_CH0_RPCSBYPSS24" keeps "CH0_" and fits nothing.
  std::vector<CASE> cases = {
      {"CH0_RPCSBYPSS0", {"1836/220"}, {}},
      {"CH0_RPCSBYPSS1", {"1837/220"}, {}},
      {"CH0_RPCSBYPSS22", {"1838/219"}, {}},
      {"CH0_RPCSBYPSS23", {"1840/238", "1840/229"}, {}},
      {"CH0_RPCSBYPSS24", {"1833/219"}, {}},
      {"CH0_RPCSBYPSS25", {"1839/229"}, {}},
      {"CH0_RPCSBYPSS26", {"1834/219"}, {}},
      {"CH0_RPCSBYPSS27", {"1835/219"}, {}},
      {"CH0_RPCSBYPSS28", {}, {}},
      {"CMU0_RPCSBYPSS20", {"1840/239", "1840/233"}, {}},
      {"CMU1_RPCSBYPSS20", {"1833/221", "1840/233"}, {}},
      {"CMU0_RPCSBYPSS21", {"1833/221"}, {}},
      {"CMU1_RPCSBYPSS21", {}, {}},
      {"CH0_RPMADIRECT0", {}, {"1842/220"}},
      {"CH0_RPMADIRECT1", {}, {"1843/220"}},
      {"CH0_RPMADIRECT2", {}, {"1844/238"}},
      {"CH0_RPMADIRECT3", {}, {"1845/220"}},
      {"CH0_RPMADIRECT4", {}, {"1846/229"}},
      {"CH0_RPMADIRECT5", {}, {"1847/229"}},
      {"CH0_RPMADIRECT6", {}, {"1848/219"}},
      {"CH0_RPMADIRECT35", {}, {"1851/219"}},
      {"CH0_RPMADIRECT36", {}, {}},
      {"CMU0_RPMADIRECT0", {}, {"1844/239"}},
      {"CMU0_RPMADIRECT1", {}, {"1853/239"}},
      {"CMU0_RPMADIRECT2", {}, {"1852/239"}},
      {"CMU0_RPMADIRECT3", {}, {"1847/233"}},
      {"CMU1_RPMADIRECT0", {}, {"1847/233"}},
      {"CMU0_RPMADIRECT4", {}, {"1846/233"}},
      {"CMU1_RPMADIRECT1", {}, {"1846/233"}},
      {"CMU1_RPMADIRECT2", {}, {}},
      // The cut keeps what follows the first "_"; a name without "_" is kept whole.
      {"PMA_CH0_RPCSBYPSS24", {}, {}},
      {"CH0_RPCSBYPSS240", {}, {}},
      {"CH0RPCSBYPSS24", {}, {}},
      {"CH0RPCSBYPSS5", {"1841/220"}, {}},
      {"CH0_", {}, {}},
      // An empty CMU number is 0.
      {"CMU_RPMADIRECT3", {}, {"1847/233"}},
  };
  // The channels' data-in bus covers bits 2 to 21, 20 bits for an index size of 20. Bits 0, 1 and
  // 22 upward belong to single rows listed above.
  for (int n = 2; n <= 21; ++n) cases.push_back({"CH0_RPCSBYPSS" + std::to_string(n), {"1841/220"}, {}});
  // For a CMU the bus starts at bit 0 instead, so bits 0 to 19 fill the 20 positions and bit 20 is
  // the first single row.
  for (int n = 0; n <= 19; ++n) {
    cases.push_back({"CMU0_RPCSBYPSS" + std::to_string(n), {"1841/222"}, {}});
    cases.push_back({"CMU1_RPCSBYPSS" + std::to_string(n), {"1841/222"}, {}});
  }
  // The PMA-direct names of a channel split into two adjacent buses: 7 to 26 fill the 20-wide 1849
  // and 27 to 34 the 8-wide 1850. Bit 35 has a row of its own and 36 has none.
  for (int n = 7; n <= 26; ++n) cases.push_back({"CH3_RPMADIRECT" + std::to_string(n), {}, {"1849/219"}});
  for (int n = 27; n <= 34; ++n) cases.push_back({"CH3_RPMADIRECT" + std::to_string(n), {}, {"1850/219"}});
  for (const CASE& c : cases) {
    // Both tables are asked for every name, so a bypass name that leaked into the PMA-direct
    // table, or the reverse, would fail too.
    EXPECT_EQ(takers(bypass, c.name), c.bypass) << c.name;
    EXPECT_EQ(takers(direct, c.name), c.direct) << c.name;
  }
  EXPECT_TRUE(report_texts().empty());

  // A CMU number with a letter is reported and read as far as it goes.
  EXPECT_EQ(takers(direct, "CMU1A_RPMADIRECT0"), V({"1847/233"}));
  EXPECT_EQ(count_reports_of("found"), 2);  // one per CMU row that asked

  // The cut itself.
  H row = record(1833, -1, 219, "RPCSBYPSS24", &H::rpcsbypss_str_match);
  // The name is passed by reference and shortened in place. In these cases the text before "CH"
  // goes when a channel row (219) accepts the name, and a refused name stays as it was, so the
  // next row asked still sees the full text.
  std::string name = "PMA_CH0_X";
  EXPECT_TRUE(row.match_mode_for_pma_pcs_if(name));
  EXPECT_EQ(name, "CH0_X");
  name = "CMU0_X";
  EXPECT_FALSE(row.match_mode_for_pma_pcs_if(name));
  EXPECT_EQ(name, "CMU0_X");
  // Block type 221 is a CMU row, so a channel name is refused.
  H other = record(1833, -1, 221, "RPCSBYPSS", &H::rpcsbypss_str_match);
  name = "CH0_X";
  EXPECT_FALSE(other.match_mode_for_pma_pcs_if(name));
}

// ================================================================ per-channel rule and plain lookup

TEST_F(PeltraInterfaceTest, PerChannelBusIndex) {
  // applies is the return value and index the output. For the listed bus names the digit after
  // "CH" is the channel and the digits behind it the bus index, which a plain number read would
  // merge.
  struct CASE {
    const char* name;
    bool applies;
    unsigned index;
  };
  // "TXD_CH012" is channel 0 and bus index 12; "TXD_CH3" has nothing after the channel and gives
  // index 0; "EIDLEINFERSEL_CH3007" is channel 3 and "007", so 7. The largest int is still
  // accepted, and a longer number makes the rule not apply.
  const std::vector<CASE> cases = {
      {"RPI_QUAD_TXD_CH012", true, 12},
      {"X_RPI_QUAD_TXD_CH3", true, 0},
      {"RPI_QUAD_TX_BOUNDARY_SEL_CH14", true, 4},
      {"RPI_QUAD_POWERDOWN_CH21", true, 1},
      {"RPI_QUAD_TXMARGIN_CH02", true, 2},
      {"RPI_QUAD_EIDLEINFERSEL_CH3007", true, 7},
      // One character, a digit and a letter: this name does not apply, the next one does.
      {"RPI_QUAD_TXD_CH01A_RPI_QUAD_TXMARGIN_CH12", true, 2},
      {"RPI_QUAD_TXD_CH01A", false, static_cast<unsigned>(-1)},
      {"NOTHING", false, static_cast<unsigned>(-1)},
      // The listed name ends the text: no channel character to skip.
      {"RPI_QUAD_TXD_CH", false, static_cast<unsigned>(-1)},
      // A bus index too long for an int.
      {"RPI_QUAD_TXD_CH099999999999", false, static_cast<unsigned>(-1)},
      {"RPI_QUAD_TXD_CH02147483647", true, 2147483647u},
  };
  for (const CASE& c : cases) {
    // Seeded with 5 so the check below shows that the output is overwritten with -1 cast to
    // unsigned when the rule does not apply, and not left alone.
    unsigned index = 5;
    EXPECT_EQ(H::weird_processing_required(c.name, index), c.applies) << c.name;
    EXPECT_EQ(index, c.index) << c.name;
  }
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(PeltraInterfaceTest, PlainDumbLookup) {
  build();
  MSG_INTERNAL_ERROR::clear_reports();
  // expected is the group the lookup must return, and reports the exact messages in order. A
  // failed range check is followed by a second report for the missing group.
  struct CASE {
    H row;
    const char* name;
    ASMDB_ARCH_GROUP_DUMB* expected;
    std::vector<std::string> reports;
  };
  // Three wide, so indices 0 to 2 exist and 3 is the first past the end. A name that stops after
  // the pattern reads as index 0.
  const H margin = record(1705, 3, 218, "TXMARGIN", &H::generic_str_match);
  const std::string range = "bus_index >=0 && bus_index <static_cast<DWORD>(m_index_size)";
  // Without the per-channel rule, "TXMARGIN_CH31" would read as index 31 and fail the range check;
  // with it, channel 3 is dropped and index 1 is found. In the same way "TXD_CH343" is index 43,
  // the last of the 44-wide bus.
  const std::vector<CASE> cases = {
      {margin, "X_TXMARGIN2", dumb(1705, 2, 218), {}},
      {margin, "X_TXMARGIN3", nullptr, {range, "ret != NULL"}},
      {margin, "X_TXMARGIN", dumb(1705, 0, 218), {}},
      // The per-channel rule first.
      {margin, "RPI_QUAD_TXMARGIN_CH31", dumb(1705, 1, 218), {}},
      {record(1692, 44, 218, "_TXD_CH", nullptr), "RPI_QUAD_TXD_CH343", dumb(1692, 43, 218), {}},
      // Unindexed: -1 whatever the name.
      {record(1656, -1, 217, "A1A2_SIZE", nullptr), "A1A2_SIZE7", dumb(1656, -1, 217), {}},
      // The AUX groups are plain.
      {record(1825, -1, 71, "CAL_CLK", nullptr), "CAL_CLK", dumb(1825, -1, 71), {}},
      // A name without the pattern names no group.
      {margin, "X_OTHER2", nullptr, {"ret != NULL"}},
  };
  for (const CASE& c : cases) {
    // The lookup runs on a copy of the const case's row, and the reports are cleared each time so
    // that they can be compared exactly per case.
    H row = c.row;
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(row.get_arch_group_dumb(m_die.get(), c.name), c.expected) << c.name;
    EXPECT_EQ(report_texts(), c.reports) << c.name;
  }
  // The table takes its expected pointers from the same lookup, so an absent group would match as
  // null. These two show that the plain and the wrapped search really find something.
  EXPECT_NE(dumb(1825, -1, 71), nullptr);
  EXPECT_NE(dumb(1705, 2, 218), nullptr);
}

// ================================================================ getters

TEST_F(PeltraInterfaceTest, TransmitBusPositions) {
  build();
  MSG_INTERNAL_ERROR::clear_reports();
  struct GETTER {
    int type;
    H::ARCH_IMPLEMENTATION fn;
  };
  // The order matters: the four columns of the table below are read by the same index as this
  // array.
  const GETTER getters[] = {{1691, &H::get_molta_tx_pia_data_in_arch_group},
                            {1693, &H::get_tx_pia_ctrl_enable_arch_group},
                            {1694, &H::get_tx_pia_force_disp_arch_group},
                            {1695, &H::get_tx_pia_disp_val_arch_group}};
  // position -> group index of data in, control enable, force disparity, disparity value
  const std::vector<std::pair<int, std::vector<int>>> cases = {
      {-1, {-1, -1, -1, -1}}, {0, {0, -1, -1, -1}},  {8, {8, 0, -1, -1}},
      {9, {9, -1, 0, -1}},    {10, {-1, -1, -1, 0}}, {11, {10, -1, -1, -1}},
      {42, {39, -1, 3, -1}},  {43, {-1, -1, -1, 3}}, {44, {-1, -1, -1, -1}},
  };
  // The 44 positions are four lanes of 11. Within a lane, offsets 0 to 9 are data, 8 is also the
  // control enable, 9 also the force disparity and 10 the disparity value alone. Data therefore
  // loses one position per lane: 42 is lane 3, offset 9, giving data index 42 - 3 = 39 and force
  // disparity 3. Positions -1 and 44 lie outside and are refused.
  for (const auto& [position, groups] : cases) {
    for (std::size_t g = 0; g < 4; ++g) {
      // The index size of 4 does not bound the data-in getter: position 42 must still find group
      // 39.
      H row = record(getters[g].type, 4, 218, "_TXD_CH", &H::generic_str_match_followed_by_number, getters[g].fn);
      INFO primary;
      primary.bus_index = position;
      primary.instance_index = 6;
      ASMDB_ARCH_GROUP_STD* std_group = nullptr;
      ASMDB_ARCH_GROUP_DUMB* dumb_group = nullptr;
      unsigned index = 99;
      const bool taken = row.get_subarchgroup_info(m_die.get(), "X", QUAD, 0, primary, std_group, dumb_group, index);
      EXPECT_EQ(taken, groups[g] >= 0) << position << " " << g;
      EXPECT_EQ(index, 6u) << "written whether or not the bit is taken";
      EXPECT_EQ(dumb_group, groups[g] >= 0 ? dumb(getters[g].type, groups[g], 218) : nullptr) << position << " " << g;
      if (groups[g] >= 0) {
        EXPECT_NE(dumb_group, nullptr);
      }
    }
  }
  EXPECT_TRUE(report_texts().empty());

  // A record that is no DUMB record: reported, nothing looked up, the match kept.
  H std_row = record(1695, 4, 218, "_TXD_CH", nullptr, &H::get_tx_pia_disp_val_arch_group, false);
  INFO primary;
  primary.bus_index = 10;
  ASMDB_ARCH_GROUP_STD* std_group = nullptr;
  ASMDB_ARCH_GROUP_DUMB* dumb_group = nullptr;
  unsigned index = 0;
  // The call returns true with both group pointers null, so a caller must check the pointer and
  // not rely on the result alone.
  EXPECT_TRUE(std_row.get_subarchgroup_info(m_die.get(), "X", QUAD, 0, primary, std_group, dumb_group, index));
  EXPECT_EQ(dumb_group, nullptr);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"no support for non dummy arch group for durne"});
}

TEST_F(PeltraInterfaceTest, NumberedBuses) {
  build();
  MSG_INTERNAL_ERROR::clear_reports();
  // Both PMA-direct buses use one getter, which picks the base bit by group type: 7 for 1849 and
  // 27 for 1850. The data-in getter picks it by block type: 2 for channels (220) and 0 for CMUs
  // (222).
  const H bus1849 = record(1849, 20, 219, "RPMADIRECT", nullptr, &H::get_rpmadirect_bus_arch_group);
  const H bus1850 = record(1850, 8, 219, "RPMADIRECT", nullptr, &H::get_rpmadirect_bus_arch_group);
  const H din220 = record(1841, 20, 220, "RPCSBYPSS", nullptr, &H::get_rpcsbypss_din_arch_group);
  const H din222 = record(1841, 20, 222, "RPCSBYPSS", nullptr, &H::get_rpcsbypss_din_arch_group);
  struct CASE {
    H row;
    const char* name;
    bool taken;
    int group;
    std::vector<std::string> reports;
  };
  // The group index is the bit minus the bus's base, so bit 26 of 1849 is 26 - 7 = 19. A bit
  // outside the range is reported but still taken, and the lookup goes on with the index as
  // computed: bit 27 gives 20 and bit 1 of the channel data-in bus gives -1. A name of the wrong
  // kind, CMU on a channel bus or the reverse, is refused silently.
  const std::vector<CASE> cases = {
      {bus1849, "CH0_RPMADIRECT7", true, 0, {}},
      {bus1849, "CH0_RPMADIRECT26", true, 19, {}},
      {bus1849, "CH0_RPMADIRECT27", true, 20, {"(bit_index >=7) && (bit_index <=26)"}},
      {bus1849, "CMU0_RPMADIRECT7", false, -1, {}},
      {bus1850, "CH0_RPMADIRECT27", true, 0, {}},
      {bus1850, "CH0_RPMADIRECT34", true, 7, {}},
      {bus1850, "CH0_RPMADIRECT35", true, 8, {"(bit_index >=27) && (bit_index <=34)"}},
      {din220, "CH0_RPCSBYPSS2", true, 0, {}},
      {din220, "CH0_RPCSBYPSS21", true, 19, {}},
      {din220, "CH0_RPCSBYPSS1", true, -1, {"(bit_index >=2) && (bit_index <=21)"}},
      {din222, "CMU1_RPCSBYPSS0", true, 0, {}},
      {din222, "CMU1_RPCSBYPSS19", true, 19, {}},
      {din222, "CMU1_RPCSBYPSS20", true, 20, {"(bit_index >=0) && (bit_index <=19)"}},
      {din222, "CH0_RPCSBYPSS5", false, -1, {}},
      // A bit number far out of int range names no group.
      {din222, "CMU1_RPCSBYPSS99999999999", true, -1, {"(bit_index >=0) && (bit_index <=19)"}},
  };
  for (const CASE& c : cases) {
    H row = c.row;
    MSG_INTERNAL_ERROR::clear_reports();
    ASMDB_ARCH_GROUP_STD* std_group = nullptr;
    ASMDB_ARCH_GROUP_DUMB* dumb_group = nullptr;
    unsigned index = 42;
    EXPECT_EQ(row.get_specific_arch_implementation(m_die.get(), c.name, QUAD, 0, std_group, dumb_group, index), c.taken)
        << c.name;
    // These getters find the group and leave the instance to the caller, so the index must keep
    // its starting value.
    EXPECT_EQ(index, 42u) << c.name;
    EXPECT_EQ(dumb_group, c.taken ? dumb(row.m_arch_group_type, c.group, row.m_block_type) : nullptr) << c.name;
    // Past the bus width the two sides may both be null, so the group is required to exist just
    // for indices inside the row's size.
    if (c.taken && c.group >= 0 && c.group < row.m_index_size) {
      EXPECT_NE(dumb_group, nullptr) << c.name;
    }
    EXPECT_EQ(report_texts(), c.reports) << c.name;
  }
}

TEST_F(PeltraInterfaceTest, CmuGetters) {
  build();
  MSG_INTERNAL_ERROR::clear_reports();
  // On the fixture, quad 1 (icd 11) holds CMU block 1 of type 68, channel 3 of type 219 is 7.
  struct CASE {
    H row;
    const char* name;
    bool taken;
    int group;
    int instance;
  };
  // On the six-wide CMU rows the channels use indices 0 to 3 and the CMUs 4 and 5, so CMU1 gives 4
  // + 1 = 5, while the two-wide 1716 uses the CMU number itself. A CMU in the name wins over a
  // channel: "CMU0_RX_DET_CLK_CH2" is 4, not 2. For the PCIe switch sub-groups the instance is the
  // block's place on the device: in quad 1, central slot 1 is 2 + 1 = 3 and channel 3 is 4 + 3 =
  // 7.
  const std::vector<CASE> cases = {
      {record(1713, 4, 68, "RXURSTPCS", nullptr, &H::get_cmu_urstpcs_arch_group), "RPI_QUAD_RXURSTPCS2", true, 2, 1},
      {record(1714, 4, 68, "TXURSTPCS", nullptr, &H::get_cmu_urstpcs_arch_group), "RPI_QUAD_RXURSTPCS2", false, -1, -1},
      {record(1715, 6, 68, "RXURST", nullptr, &H::get_cmu_rx_analog_reset_arch_group), "X_RXURSTCMU1", true, 5, 1},
      {record(1716, 2, 68, "RXURST", nullptr, &H::get_cmu_rx_analog_reset_arch_group), "X_RXURSTCMU1", true, 1, 1},
      {record(1715, 6, 68, "RXURST", nullptr, &H::get_cmu_rx_analog_reset_arch_group), "RPI_QUAD_RXURSTPMA3", true, 3,
       1},
      {record(1715, 6, 68, "RXURST", nullptr, &H::get_cmu_rx_analog_reset_arch_group), "X_RXURST", false, -1, -1},
      {record(1718, 6, 68, "RX_DET_CLK", nullptr, &H::get_cmu_rx_det_clk_arch_group), "X_CMU0_RX_DET_CLK_CH2", true, 4,
       1},
      {record(1718, 6, 68, "RX_DET_CLK", nullptr, &H::get_cmu_rx_det_clk_arch_group), "X_CMU1_RX_DET_CLK", true, 5, 1},
      {record(1718, 6, 68, "RX_DET_CLK", nullptr, &H::get_cmu_rx_det_clk_arch_group), "X_RX_DET_CLK_CH2", true, 2, 1},
      {record(1718, 6, 68, "RX_DET_CLK", nullptr, &H::get_cmu_rx_det_clk_arch_group), "X_RX_DET_CLK", false, -1, -1},
      {record(1728, -1, 240, "PCIE_SW", nullptr, &H::get_cmu_pcie_sw_arch_group), "X_PLD_SIDE_CMU1_PCIE_SW", true, -1,
       1},
      {record(1728, -1, 240, "PCIE_SW", nullptr, &H::get_cmu_pcie_sw_arch_group), "X_PLD_SIDE_CH1_PCIE_SW", false, -1,
       -1},
      {record(1728, -1, 233, "PCIE_SW", nullptr, &H::get_pcie_sw_sub_arch_group), "X_PLD_SIDE_CMU1_PCIE_SW", true, -1,
       3},
      {record(1728, -1, 229, "PCIE_SW", nullptr, &H::get_pcie_sw_sub_arch_group), "X_PLD_SIDE_CH3_PCIE_SW", true, -1,
       7},
      {record(1728, -1, 229, "PCIE_SW", nullptr, &H::get_pcie_sw_sub_arch_group), "X_PCIE_SW", false, -1, -1},
  };
  for (const CASE& c : cases) {
    // The instance is looked up through the builder, so the row needs its owner.
    H row = owned(c.row);
    MSG_INTERNAL_ERROR::clear_reports();
    ASMDB_ARCH_GROUP_STD* std_group = nullptr;
    ASMDB_ARCH_GROUP_DUMB* dumb_group = nullptr;
    unsigned index = 99;
    EXPECT_EQ(row.get_specific_arch_implementation(m_die.get(), c.name, QUAD, 11, std_group, dumb_group, index),
              c.taken)
        << c.name;
    EXPECT_EQ(std_group, nullptr);
    // A refusal must leave the outputs alone, so the caller can go on to the plain lookup with
    // them. The -1 entries of such cases are fillers and are not compared.
    if (!c.taken) {
      EXPECT_EQ(index, 99u) << c.name;
      EXPECT_EQ(dumb_group, nullptr) << c.name;
      continue;
    }
    EXPECT_EQ(index, static_cast<unsigned>(c.instance)) << c.name;
    // The group expected is looked up under the row's own type and block type, with -1 for the
    // unindexed PCIe switch rows.
    EXPECT_EQ(dumb_group, dumb(row.m_arch_group_type, c.group, row.m_block_type)) << c.name;
    EXPECT_NE(dumb_group, nullptr) << c.name;
    EXPECT_TRUE(report_texts().empty()) << c.name << " " << ::testing::PrintToString(report_texts());
  }

  // Without the owner a CMU getter has no instance: reported, nothing written.
  H orphan = record(1713, 4, 68, "RXURSTPCS", nullptr, &H::get_cmu_urstpcs_arch_group);
  MSG_INTERNAL_ERROR::clear_reports();
  ASMDB_ARCH_GROUP_STD* std_group = nullptr;
  ASMDB_ARCH_GROUP_DUMB* dumb_group = nullptr;
  unsigned index = 99;
  EXPECT_FALSE(orphan.get_specific_arch_implementation(m_die.get(), "RPI_QUAD_RXURSTPCS2", QUAD, 11, std_group,
                                                       dumb_group, index));
  EXPECT_EQ(index, 99u);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"m_owner_builder != NULL"});
}

TEST_F(PeltraInterfaceTest, PowerDownLogsTheChannelThenTheInstance) {
  build();
  MSG_INTERNAL_ERROR::clear_reports();
  // The matcher is set as well but plays no part here; the getter is called directly and tells the
  // CMU form of the name from the channel form itself.
  H row = owned(record(1717, 6, 68, "PDB", &H::rx_power_down_str_match, &H::get_cmu_rx_power_down_arch_group));
  struct CASE {
    const char* name;
    bool taken;
    int group;
    std::string log;
  };
  // A channel name logs its channel and then the CMU block's instance, so "URX_PDB2" on quad 1
  // gives "2" and "1". A CMU name logs the instance alone and maps to 4 plus its number. If both
  // forms occur in one name the CMU form decides, and an unknown form logs nothing.
  const std::vector<CASE> cases = {
      {"X_UCMURX_PDB1", true, 5, "1\n"},
      {"RPI_QUAD_URX_PDB2", true, 2, "2\n1\n"},
      // "_UCMURX_PDB" first.
      {"RPI_QUAD_URX_PDB_UCMURX_PDB0", true, 4, "1\n"},
      {"X_PDB", false, -1, ""},
  };
  for (const CASE& c : cases) {
    // The log is compared whole for each case, so the output of the case before has to go first.
    CERR.clear_captured();
    ASMDB_ARCH_GROUP_STD* std_group = nullptr;
    ASMDB_ARCH_GROUP_DUMB* dumb_group = nullptr;
    unsigned index = 99;
    EXPECT_EQ(row.get_specific_arch_implementation(m_die.get(), c.name, QUAD, 11, std_group, dumb_group, index),
              c.taken)
        << c.name;
    EXPECT_EQ(log(), c.log) << c.name;
    if (c.taken) {
      EXPECT_EQ(index, 1u);
      EXPECT_EQ(dumb_group, dumb(1717, c.group, 68));
      EXPECT_NE(dumb_group, nullptr);
    }
  }
  EXPECT_TRUE(report_texts().empty());
}

// ================================================================ row tables

TEST_F(PeltraInterfaceTest, RpiRowCensus) {
  links();
  TABLE rows;
  // A row put in beforehand shows that the populate call appends and does not clear. It also
  // shifts the added rows to positions 1 to 175, which are the row numbers used in the rest of the
  // test.
  rows.push_back(record(1, 2, 3, "KEPT", nullptr));
  m_builder->populate_hssi_interface_invert_arch_group(rows);
  ASSERT_EQ(rows.size(), 176u);
  EXPECT_EQ(rows[0].m_pattern, "KEPT");
  // Collects the pairs of group type and block type. Two rows with the same pair would build
  // groups under the same key, and a lookup could not tell them apart.
  std::set<std::pair<int, int>> keys;
  std::vector<int> no_default;
  std::vector<int> sub_groups;
  std::vector<int> getters;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const H& row = rows[i];
    const int number = static_cast<int>(i);
    keys.emplace(row.m_arch_group_type, row.m_block_type);
    EXPECT_TRUE(row.m_group_flag && row.m_is_dumb) << number;
    EXPECT_EQ(row.m_owner_builder, nullptr);
    EXPECT_NE(row.m_str_match, nullptr);
    // A row that adds a default has the value 1; one that does not must carry 0.
    EXPECT_EQ(row.m_default_value, row.m_add_default ? 1u : 0u) << number;
    if (!row.m_add_default) no_default.push_back(number);
    if (row.m_is_sub_group) sub_groups.push_back(number);
    if (row.has_specific_arch_implementation()) getters.push_back(number);
    // From row 80 on, the group types run in step with the row numbers: row 80 is 1736, the first
    // hard-IP row, and row 175 is 1831. An inserted or dropped row breaks this sum at once. Row
    // 126, type 1782, is the one here whose matcher also wants a number after the pattern.
    if (number >= 80) {
      EXPECT_EQ(static_cast<int>(row.m_arch_group_type), 1656 + number);
      EXPECT_EQ(row.m_instance_count, 1u);
      EXPECT_EQ(row.m_str_match == &H::generic_str_match_followed_by_number, number == 126) << number;
    }
  }
  EXPECT_EQ(keys.size(), 175u) << "no two rows share type and block type";
  // Row numbers, not group types. Rows 86, 119, 121 and 151 lie in the hard-IP range 80 to 168;
  // the other eleven belong to the ordinary build pass, and the group tests below depend on that
  // split.
  EXPECT_EQ(no_default, (std::vector<int>{12, 14, 51, 60, 61, 62, 67, 68, 69, 70, 71, 86, 119, 121, 151}));
  // Sub-group rows take the bus position and instance found for their primary row. Each of them
  // also appears in the getter list below, since it needs a getter to turn that into its own
  // group.
  EXPECT_EQ(sub_groups, (std::vector<int>{68, 71, 74, 75, 76, 77}));
  EXPECT_EQ(getters, (std::vector<int>{49, 55, 56, 57, 58, 59, 68, 69, 70, 71, 74, 75, 76, 77}));
  // Field by field, a few rows.
  auto fields = [](const H& r) {
    return std::to_string(r.m_arch_group_type) + " " + std::to_string(r.m_index_size) + " " +
           std::to_string(r.m_block_type) + " " + r.m_pattern;
  };
  EXPECT_EQ(fields(rows[1]), "1656 -1 217 A1A2_SIZE");
  EXPECT_EQ(fields(rows[26]), "1288 -1 217 RXPOLARITY");
  EXPECT_EQ(fields(rows[46]), "1711 3 221 RTESTBUS_SEL");
  EXPECT_EQ(fields(rows[73]), "1692 44 218 _TXD_CH");
  EXPECT_EQ(fields(rows[122]), "1778 12 227 LMI_ADDR");
  EXPECT_EQ(fields(rows[168]), "1824 12 227 EXTRAIN");
  EXPECT_EQ(fields(rows[174]), "1830 3 232 CMU_RTESTBUS_SEL");
  EXPECT_EQ(fields(rows[175]), "1831 -1 231 PLDCLK");
  EXPECT_TRUE(rows[35].m_str_match == &H::rx_pcs_str_match && rows[44].m_str_match == &H::rx_pcs_str_match);
  EXPECT_TRUE(rows[59].m_str_match == &H::rx_power_down_str_match &&
              rows[59].m_specific_arch_implementation == &H::get_cmu_rx_power_down_arch_group);
  EXPECT_TRUE(rows[74].m_specific_arch_implementation == &H::get_molta_tx_pia_data_in_arch_group);
  // A second call appends equal rows.
  TABLE again;
  // Filling a second, empty table must give the same rows; the offset of one in the loop below
  // skips the row put in at the start.
  m_builder->populate_hssi_interface_invert_arch_group(again);
  ASSERT_EQ(again.size(), 175u);
  for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(fields(again[i]), fields(rows[i + 1]));
}

TEST_F(PeltraInterfaceTest, PerQuadCountsOfTheRows) {
  links();
  // Replaces a block map with n made-up entries. The counts depend on the map's size, so the keys
  // need not name real blocks.
  auto fill = [](BUILDER::GID_MAP& map, unsigned n) {
    map.clear();
    for (unsigned i = 0; i < n; ++i) map[90000 + i] = i;
  };
  // The instance count of the first row with the block type, or -1 if the table has none, so a
  // missing row cannot pass for a count of 0.
  auto count_of_block = [](const TABLE& rows, int block_type) {
    for (const H& r : rows)
      if (r.m_block_type == BT(block_type)) return static_cast<int>(r.m_instance_count);
    return -1;
  };
  struct CASE {
    unsigned quads, rx_pcs, cmu_fb, regular, enhanced;
    int n217, n221, n240;
  };
  // 24 and 25 (receive PCS and CMU blocks) over 6 quads both give 4; block 239 counts by 240;
  // no quad: 0.
  const std::vector<CASE> cases = {
      {6, 24, 12, 6, 12, 4, 2, 1}, {6, 25, 13, 6, 12, 4, 2, 1}, {0, 24, 12, 6, 12, 0, 0, 0}};
  // Each count is an integer division by the number of quads: 24 / 6 and 25 / 6 are both 4, and 12
  // / 6 and 13 / 6 both 2. The enhanced clock dividers are set to 12 on purpose: counted by
  // themselves they would give 2, and the expected 1 shows that the 6 regular ones are used.
  for (const CASE& c : cases) {
    fill(m_builder->m_gid_to_quad, c.quads);
    fill(m_builder->m_gid_to_rx_pcs, c.rx_pcs);
    fill(m_builder->m_gid_to_cmu, c.rx_pcs);
    fill(m_builder->m_gid_to_cntrl_rx_pma, c.cmu_fb);
    fill(m_builder->m_gid_to_cntrl_regular_clkdiv, c.regular);
    fill(m_builder->m_gid_to_cntrl_enhanced_clkdiv, c.enhanced);
    TABLE rpi, bypass, direct;
    m_builder->populate_hssi_interface_invert_arch_group(rpi);
    m_builder->populate_hssi_interface_rpcsbypss_arch_group(bypass);
    m_builder->populate_hssi_interface_rpmadirect_arch_group(direct);
    // Of these four block types just 217 has its map resized here; 218 to 220 must follow it. In
    // the same way 222 follows 221 below.
    for (int b : {217, 218, 219, 220}) EXPECT_EQ(count_of_block(rpi, b), c.n217) << b;
    for (int b : {221, 222}) EXPECT_EQ(count_of_block(rpi, b), c.n221) << b;
    for (int b : {239, 240}) EXPECT_EQ(count_of_block(rpi, b), c.n240) << b;
    // The hard IP, AUX and LC rows have a fixed count of 1, which holds even in the case with no
    // quads.
    for (int b : {227, 71, 231, 232}) EXPECT_EQ(count_of_block(rpi, b), 1) << b;
    for (int b : {219, 220}) {
      EXPECT_EQ(count_of_block(bypass, b), c.n217) << b;
      EXPECT_EQ(count_of_block(direct, b), c.n217) << b;
    }
    EXPECT_EQ(count_of_block(bypass, 222), c.n221);
    EXPECT_EQ(count_of_block(bypass, 239), c.n240);
    EXPECT_EQ(count_of_block(direct, 239), c.n240);
    EXPECT_EQ(count_of_block(rpi, 68), c.n217);
    EXPECT_EQ(m_builder->per_quad_count(BT(68)), static_cast<uint32_t>(c.n217));
  }
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(PeltraInterfaceTest, PmaDirectAndPcsBypassRowCensus) {
  links();
  TABLE bypass;
  bypass.push_back(record(1, 2, 3, "KEPT", nullptr));
  m_builder->populate_hssi_interface_rpcsbypss_arch_group(bypass);
  TABLE direct;
  m_builder->populate_hssi_interface_rpmadirect_arch_group(direct);
  ASSERT_EQ(bypass.size(), 15u);
  ASSERT_EQ(direct.size(), 15u);
  EXPECT_EQ(bypass[0].m_pattern, "KEPT");
  // Drops the row put in beforehand, once it has shown that the call appends, so the census covers
  // the 14 added rows.
  bypass.erase(bypass.begin());
  auto census = [](const TABLE& rows) {
    std::vector<std::string> out;
    for (const H& r : rows) {
      // These rows differ from the RPI rows here: the group flag is off and none adds a default.
      EXPECT_FALSE(r.m_group_flag);
      EXPECT_TRUE(r.m_is_dumb);
      EXPECT_FALSE(r.m_add_default);
      EXPECT_EQ(r.m_default_value, 0u);
      out.push_back(r.m_pattern + " " + std::to_string(r.m_arch_group_type) + " " + std::to_string(r.m_index_size) +
                    " " + std::to_string(r.m_block_type) + (r.m_is_sub_group ? " sub" : "") +
                    (r.has_specific_arch_implementation() ? " getter" : ""));
    }
    return out;
  };
  // The 1833 row on 221 has no bit number in its pattern, because the bit depends on the CMU: 21
  // for CMU0 and 20 for CMU1. The two 1840 sub-group rows come directly after their primaries.
  EXPECT_EQ(census(bypass), (std::vector<std::string>{
                                "RPCSBYPSS24 1833 -1 219", "RPCSBYPSS 1833 -1 221", "RPCSBYPSS26 1834 -1 219",
                                "RPCSBYPSS27 1835 -1 219", "RPCSBYPSS0 1836 -1 220", "RPCSBYPSS1 1837 -1 220",
                                "RPCSBYPSS22 1838 -1 219", "RPCSBYPSS25 1839 -1 229", "RPCSBYPSS23 1840 -1 238",
                                "RPCSBYPSS23 1840 -1 229 sub", "RPCSBYPSS20 1840 -1 239", "RPCSBYPSS20 1840 -1 233 sub",
                                "RPCSBYPSS 1841 20 220 getter", "RPCSBYPSS 1841 20 222 getter"}));
  // The last two rows, on 233, also leave the number out of the pattern, since it differs per CMU:
  // 1846 is bit 4 of CMU0 and bit 1 of CMU1, and 1847 is bit 3 and bit 0.
  EXPECT_EQ(
      census(direct),
      (std::vector<std::string>{
          "RPMADIRECT0 1842 -1 220", "RPMADIRECT1 1843 -1 220", "RPMADIRECT3 1845 -1 220", "RPMADIRECT6 1848 -1 219",
          "RPMADIRECT 1849 20 219 getter", "RPMADIRECT 1850 8 219 getter", "RPMADIRECT35 1851 -1 219",
          "RPMADIRECT4 1846 -1 229", "RPMADIRECT5 1847 -1 229", "RPMADIRECT2 1844 -1 238", "RPMADIRECT0 1844 -1 239",
          "RPMADIRECT1 1853 -1 239", "RPMADIRECT2 1852 -1 239", "RPMADIRECT 1846 -1 233", "RPMADIRECT 1847 -1 233"}));
}

// ================================================================ groups

TEST_F(PeltraInterfaceTest, MiscGroups) {
  links();
  // The counts are compared as differences, so groups already on the die after links() do not
  // matter.
  const unsigned groups = m_die->get_num_arch_groups();
  const std::size_t defaults = m_die->get_default_groups().size();
  CERR.clear_captured();
  m_builder->build_hssi_interface_misc_groups(m_die.get());
  // The PCS-bypass table gives 12 single groups and two buses of 20, which is 52. The PMA-direct
  // table gives 13 single groups and buses of 20 and 8, which is 41. With the three selects that
  // makes 96.
  EXPECT_EQ(m_die->get_num_arch_groups() - groups, 96u);
  // Just the three selects have a default; the rows of the two tables add none.
  EXPECT_EQ(m_die->get_default_groups().size() - defaults, 3u);
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  EXPECT_EQ(log(), "");
  // Every row and index of both tables, found under its own block type.
  for (int i = 0; i < 20; ++i) {
    EXPECT_NE(dumb(1841, i, 220), nullptr);
    EXPECT_NE(dumb(1841, i, 222), nullptr);
    EXPECT_NE(dumb(1849, i, 219), nullptr);
  }
  // Bus 1850 is 8 wide, so index 7 is its last and 8 must not exist.
  EXPECT_EQ(dumb(1850, 8, 219), nullptr);
  EXPECT_NE(dumb(1850, 7, 219), nullptr);
  EXPECT_NE(dumb(1840, -1, 229), nullptr);
  EXPECT_NE(dumb(1840, -1, 233), nullptr);
  // A wrapped group is sized for one quad, not for the whole device; the wrapper places it for the
  // others.
  EXPECT_EQ(dumb(1836, -1, 220)->get_count(), m_builder->per_quad_count(BT(217)));
  EXPECT_FALSE(dumb(1836, -1, 220)->get_flag());
  // The selects: 1854 on the CMU blocks, 1855 plain on the AUX block and wrapped on the LC CMU.
  ASMDB_ARCH_GROUP_STD* pma_pcs = fabgen_find_arch_group_std(m_die.get(), GT(1854), -1, BT(68), WRAPPED);
  ASSERT_NE(pma_pcs, nullptr);
  EXPECT_EQ(pma_pcs->get_num_instances(), m_builder->per_quad_count(BT(68)));
  EXPECT_EQ(default_of(1854, -1, 68), 0);
  ASMDB_ARCH_GROUP_STD* aux = fabgen_find_arch_group_std(m_die.get(), GT(1855), -1, BT(71), PLAIN);
  ASSERT_NE(aux, nullptr);
  EXPECT_EQ(aux->get_num_instances(), 1u);
  EXPECT_EQ(default_of(1855, -1, 71), 0);
  // The same group type exists on two block types, so the block type and the search type both have
  // to fit.
  EXPECT_NE(fabgen_find_arch_group_std(m_die.get(), GT(1855), -1, BT(232), WRAPPED), nullptr);
  EXPECT_EQ(default_of(1855, -1, 232), 0);
}

TEST_F(PeltraInterfaceTest, RpiGroupsOfTheBuildPass) {
  links();
  const unsigned groups = m_die->get_num_arch_groups();
  const std::size_t defaults = m_die->get_default_groups().size();
  // With false the pass builds the quad, AUX and LC rows and leaves out the hard-IP ones, as the
  // last check of this test confirms.
  m_builder->build_hssi_interface_rpi_groups(m_die.get(), false);
  EXPECT_EQ(m_die->get_num_arch_groups() - groups, 253u);
  // Eleven fewer than the groups, which matches the eleven rows outside the hard-IP range that
  // RpiRowCensus lists without a default, one group each.
  EXPECT_EQ(m_die->get_default_groups().size() - defaults, 242u);
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  EXPECT_NE(dumb(1692, 43, 218), nullptr);
  EXPECT_EQ(default_of(1692, 43, 218), 1);
  EXPECT_EQ(default_of(1703, -1, 218), -1);  // "WRENABLE_TX": no default
  EXPECT_NE(dumb(1825, -1, 71), nullptr);    // AUX: plain
  EXPECT_EQ(wrapper(1825, -1, 71), nullptr);
  // The wrapper is found under block type 232, while the group inside it has block type 230.
  ASSERT_NE(wrapper(1830, 2, 232), nullptr);  // LC: on the tank
  EXPECT_EQ(wrapper(1830, 2, 232)->get_arch_group()->get_block_type(), BT(230));
  EXPECT_EQ(wrapper(1736, -1, 227), nullptr) << "no hard-IP group yet";
}

TEST_F(PeltraInterfaceTest, HardIpGroupsOfAnEmptyTable) {
  links();
  const unsigned groups = m_die->get_num_arch_groups();
  const std::size_t defaults = m_die->get_default_groups().size();
  m_builder->build_hssi_interface_rpi_groups(m_die.get(), true);
  // One group per index: the 30 indexed hard-IP rows have 503 indices between them and the 59
  // unindexed rows add one each, which makes 562.
  EXPECT_EQ(m_die->get_num_arch_groups() - groups, 562u);
  // Twelve fewer than the groups: the four hard-IP rows without a default (86, 119, 121 and 151),
  // one group each, and the eight single indices listed below.
  EXPECT_EQ(m_die->get_default_groups().size() - defaults, 550u);
  // With an empty table no key says which quad a group belongs to, so each group is reported once
  // and falls back to the link to the down quad.
  EXPECT_EQ(count_reports_of("is_uq ^ is_dq"), 562);
  EXPECT_EQ(report_texts_except({"is_uq ^ is_dq"}), std::vector<std::string>{});
  ASMDB_ARCH_GROUP_CERBERUS* lmi = wrapper(1778, 11, 227);
  ASSERT_NE(lmi, nullptr);
  EXPECT_EQ(lmi->get_first_labeled_mux(), m_builder->m_pcie_hip_to_pma_quad_dn);
  EXPECT_EQ(lmi->get_second_labeled_mux(), nullptr);
  EXPECT_EQ(lmi->get_arch_group()->get_block_type(), BT(256));
  EXPECT_EQ(dumb(1825, -1, 71), nullptr) << "no AUX group in this pass";
  // The eight pairs without a default, beside their rows' other indices.
  const std::vector<std::pair<int, int>> left_out = {{1778, 6},  {1778, 7},  {1795, 3},  {1808, 59},
                                                     {1809, 32}, {1811, 50}, {1811, 54}, {1811, 55}};
  for (const auto& [type, index] : left_out) {
    EXPECT_NE(wrapper(type, index, 227), nullptr);
    EXPECT_EQ(default_of(type, index, 227), -1) << type << " " << index;
  }
  for (const auto& [type, index] : std::vector<std::pair<int, int>>{{1778, 5}, {1795, 4}, {1811, 51}, {1736, -1}})
    EXPECT_EQ(default_of(type, index, 227), 1) << type << " " << index;
  EXPECT_EQ(default_of(1742, -1, 227), -1);  // "SCAN_MODE_N": a row without default
}

TEST_F(PeltraInterfaceTest, HardIpLinkFromTheTable) {
  links();
  // rpi_name is the table's key, in which "UQ" or "DQ" selects the quad. rba_name is the value,
  // which names the hard-IP signal and, for a bus, its index.
  struct ROW_IN {
    const char* rpi_name;
    const char* rba_name;
  };
  const std::vector<ROW_IN> table = {
      {"OCTAL_UQ_A", "HIP_LMI_ADDR012"},  // index 12 is none of LMI_ADDR's: passed over
      {"OCTAL_UQ_B", "HIP_LMI_ADDR07"},   // 7 (leading zero read away): up
      {"OCTAL_DQ_C", "HIP_LMI_ADDR"},     // empty suffix: 0, down
      {"QUAD_DQ_D", "HIP_LMI_ADDR3X"},    // not all digits: passed over
      {"QUAD_UQDQ_E", "HIP_LMI_DIN5"},    // both words: up
      {"NEITHER_F", "HIP_LMI_DIN6"},      // neither: reported, down
      {"DQ_G", "HIP_CORE_RST_ANYTHING"},  // unindexed: whatever follows
      {"UQ_H", "HIP_CORE_RST"},           // later in key order
      {"DQ_I", "HIP_MODE1_MODE0"},        // only the first occurrence counts: "1_MODE0", passed over
      {"UQ_J", "HIP_MODE1"},              // MODE index 1
  };
  // The table has to be filled before the pass, which reads it to pick the link of each group.
  // Entries are searched in key order, so "DQ_G" decides CORE_RST ahead of "UQ_H", whatever order
  // they were inserted in.
  for (const ROW_IN& r : table) m_builder->insert_hssi_rpi_table(r.rpi_name, r.rba_name);
  m_builder->build_hssi_interface_rpi_groups(m_die.get(), true);
  // The links are the builder's own two objects, so comparing addresses is enough to tell up from
  // down.
  const ASMDB_LABELED_SIMPLE_MUX* up = m_builder->m_pcie_hip_to_pma_quad_up;
  const ASMDB_LABELED_SIMPLE_MUX* dn = m_builder->m_pcie_hip_to_pma_quad_dn;
  struct CASE {
    int type, index;
    const ASMDB_LABELED_SIMPLE_MUX* link;
  };
  // Indices that no usable entry names must show the fallback to down: 11 of 1778 is not reached
  // by "012", 3 not by "3X", and 0 of 1782 not by "1_MODE0". Index 0 of 1778 and 1746 are also
  // down, but because a key says so. Index 5 of 1779 has both words in its key and counts as up
  // without a report.
  const std::vector<CASE> cases = {
      {1778, 7, up}, {1778, 0, dn},  {1778, 12 - 1, dn}, {1778, 3, dn}, {1779, 5, up},
      {1779, 6, dn}, {1746, -1, dn}, {1782, 1, up},      {1782, 0, dn},
  };
  for (const CASE& c : cases) {
    ASMDB_ARCH_GROUP_CERBERUS* w = wrapper(c.type, c.index, 227);
    ASSERT_NE(w, nullptr) << c.type << " " << c.index;
    EXPECT_EQ(w->get_first_labeled_mux(), c.link) << c.type << " " << c.index;
  }
  // 562 pairs less the six that a key names (LMI_ADDR 7 and 0, LMI_DIN 5, CORE_RST, MODE 1
  // and LMI_DIN 6, which is reported for its key), plus that one.
  EXPECT_EQ(count_reports_of("is_uq ^ is_dq"), 562 - 5);
}

}  // namespace
