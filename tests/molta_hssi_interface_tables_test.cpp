// The MOLTA transceiver interface tables (invert, clock mux, wrap-back, direct PMA, PCS
// bypass) on a die whose gid maps all differ in size, so that every record's instance
// count shows which map it was taken from.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fabgen3_molta_hssi.h"
#include "fabgen_device.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

// Instances of a DUMB or STD group.
unsigned instances_of(ASMDB_ARCH_GROUP_BASE* group) {
  // A group is tried as DUMB first, then as STD. One that is neither yields the largest unsigned
  // value, which matches no count expected in these tests, so a comparison fails instead of
  // passing by chance.
  if (group->cast_to_dumb() != nullptr) return group->cast_to_dumb()->get_count();
  return group->cast_to_std() != nullptr ? group->cast_to_std()->get_num_instances() : ~0u;
}

// The expectation tables hold plain integers to stay readable; these three casts turn them into
// the enum types at the point where a record, a group or a builder call needs them.
constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr DEV_ELEMENT_ENUM EL(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }

using BUILDER = FABGEN3_MOLTA_HSSI_BUILDER;
using HELPER = FABGEN3_MOLTA_HSSI_INTERFACE_HELPER;
using POPULATE = void (*)(BUILDER&, FABGEN3_HSSI_INTERFACE_TABLE&);

// Block type, element and physical implementation of each gid map the tables count.
struct MAP_KIND {
  // Element and phys together pick a map. Element 194 alone serves block types 229, 231, 233, 234,
  // 235 and 236, which differ only in phys: 469, 474, 470, 473, 471 and 472.
  int block_type, element, phys;
};
// The position in this list decides the size of a map: entry k gets k + 1 blocks, so 65 has 1, 68
// has 2, 217 has 4, 227 has 8 and the last, 240, has 18. An entry inserted in the middle changes
// the sizes of those behind it, and tests below need at least two blocks for 68 and at least four
// for 227.
const MAP_KIND kMaps[] = {{65, 397, 470},  {68, 587, 459},  {71, 589, 1},    {217, 691, 1},   {221, 692, 459},
                          {223, 692, 460}, {224, 694, 460}, {227, 695, 1},   {229, 194, 469}, {231, 194, 474},
                          {232, 587, 474}, {233, 194, 470}, {234, 194, 473}, {235, 194, 471}, {236, 194, 472},
                          {237, 587, 460}, {238, 696, 464}, {240, 696, 466}};

// The map a record of the block type counts with: the receive PCS map for the channel
// blocks, the CMU receive map for the CMU transmitter, the regular divider map for CMU0's.
int count_block(int block_type) {
  // Block types 218, 219, 220, 222 and 239 have no entry of their own in kMaps, so a direct
  // look-up in m_count would give 0. A record of block type 219, for example, must carry the size
  // of the map of 217, which is 4.
  if (block_type >= 218 && block_type <= 220) return 217;
  if (block_type == 222) return 221;
  if (block_type == 239) return 240;
  // Block type 228 also passes through unchanged although it has no map; the caller has to treat
  // it before using the result as a key.
  return block_type;
}

class MoltaHssiInterfaceTablesTest : public QUIET_HOST_TEST {
 protected:
  // Runs before each test, so a test may change the extent or add blocks without any effect on the
  // next one.
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    // The device has to exist before the builder, which is handed the addresses of its basic_info
    // and die_info.
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 10);
    // A Y extent of 3 fixes the test-in width at 40 * 3 - 80 = 40. The field-by-field expectations
    // depend on it; the tests about the extent set their own.
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, 3);
    // Map k holds k + 1 blocks.
    unsigned gid = 1000;
    for (std::size_t k = 0; k < sizeof kMaps / sizeof kMaps[0]; ++k) {
      // This runs more than once for an element that several maps share, such as 587 for block
      // types 68, 232 and 237.
      m_device->basic_info.add_element(EL(kMaps[k].element));
      // The gid runs on from one map to the next, so no two blocks share a number. The 18 maps
      // hold 1 + 2 + ... + 18 = 171 blocks, with gids 1000 to 1170.
      for (std::size_t n = 0; n <= k; ++n, ++gid) {
        // A refused block ends SetUp at once, and GoogleTest then does not run the test body, so
        // no test works on a half-filled die.
        ASSERT_TRUE(m_device->die_info.add_instance(
            EL(kMaps[k].element),
            DEV_STANDIN_DIE_INFO::INSTANCE{gid, 1, static_cast<int>(gid % 50), 0, {{0, kMaps[k].phys}}, {}}));
      }
      // The expected size comes from the loop itself and not from the builder, which gives the
      // tests a number to hold the builder's count against.
      m_count[kMaps[k].block_type] = static_cast<uint32_t>(k + 1);
    }
    // The builder is made only after all blocks are in, so whenever it reads the die it finds the
    // full maps.
    m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    // Drops whatever was reported while the device and the builder were set up, so that a test
    // which expects an empty report list sees only its own messages.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  // Declared ahead of m_builder and therefore destroyed after it: members go in reverse order, and
  // the builder points into the device.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<BUILDER> m_builder;
  std::map<int, uint32_t> m_count;  // block type -> entries of its gid map
};

// What one table must look like as a whole: its length, the flags that are the same in each of its
// rows, and how many or which rows deviate. Values of single rows are checked by the tests further
// down.
struct TABLE_CASE {
  const char* name;
  // A plain function pointer is enough because the lambdas in kTables capture nothing. The builder
  // comes in as an argument, since kTables is set up before any fixture exists.
  POPULATE populate;
  std::size_t rows;
  bool is_dumb;
  bool dumb_default;
  std::size_t with_default;        // rows whose groups get the default 1
  // Held in rising order, because the test collects the flagged rows in table order and compares
  // the two lists as a whole.
  std::vector<unsigned> sub_rows;  // 1-based
};

// In the invert table 15 of the 196 rows have no default, which leaves 181. Its sub-group rows are
// the PCIE_SW rows of block types 229 and 233 and four of the five _TXD rows; in the clock-mux
// table the only one is the closing test-in row.
const TABLE_CASE kTables[] = {
    {"invert",
     [](BUILDER& b, FABGEN3_HSSI_INTERFACE_TABLE& t) { b.populate_hssi_interface_invert_arch_group(t); },
     196,
     true,
     true,
     181,
     {68, 71, 74, 75, 76, 77}},
    {"clkmux",
     [](BUILDER& b, FABGEN3_HSSI_INTERFACE_TABLE& t) { b.populate_hssi_interface_clkmux_arch_group(t); },
     16,
     false,
     true,
     0,
     {16}},
    {"wrpbck",
     [](BUILDER& b, FABGEN3_HSSI_INTERFACE_TABLE& t) { b.populate_hssi_interface_wrpbck_arch_group(t); },
     3,
     true,
     true,
     0,
     {}},
    {"rpmadirect",
     [](BUILDER& b, FABGEN3_HSSI_INTERFACE_TABLE& t) { b.populate_hssi_interface_rpmadirect_arch_group(t); },
     15,
     true,
     false,
     0,
     {}},
    {"rpcsbypss",
     [](BUILDER& b, FABGEN3_HSSI_INTERFACE_TABLE& t) { b.populate_hssi_interface_rpcsbypss_arch_group(t); },
     14,
     true,
     false,
     0,
     {10, 12}},
};

// Fills each table twice behind a record that is already there, then walks both copies side by
// side. That covers appending, repeatability and the per-table flags in one pass.
TEST_F(MoltaHssiInterfaceTablesTest, EveryTableAppendsItsRowsWithTheCountsOfTheNamedMaps) {
  for (const TABLE_CASE& c : kTables) {
    SCOPED_TRACE(c.name);
    FABGEN3_HSSI_INTERFACE_TABLE rows;
    // This record takes index 0, so the 1-based row number i can be used directly as an index into
    // rows.
    rows.emplace_back(GT(1), -1, BT(68), 9u, true, false, "KEEP", false, &HELPER::generic_str_match, nullptr, false, 0);
    c.populate(*m_builder, rows);
    // The second call has to add an equal copy behind the first one. It would show if the method
    // replaced the content of the table or if the first call left something in the builder that
    // changed the next result.
    c.populate(*m_builder, rows);
    EXPECT_TRUE(report_texts().empty());
    // For the invert table this is 1 + 2 * 196 = 393. The assertion stops the test before the loop
    // reads rows[i + c.rows] beyond the end.
    ASSERT_EQ(rows.size(), 1 + 2 * c.rows);
    EXPECT_EQ(rows[0].m_pattern, "KEEP");
    std::size_t with_default = 0;
    std::vector<unsigned> sub_rows;
    for (unsigned i = 1; i <= c.rows; ++i) {
      const HELPER& a = rows[i];
      // The same row in the second copy: invert row 1 is compared with rows[197].
      const HELPER& b = rows[i + c.rows];
      // Seven fields are compared between the copies. The flags and the default are checked below,
      // on the first copy only.
      EXPECT_TRUE(a.m_arch_group_type == b.m_arch_group_type && a.m_pattern == b.m_pattern &&
                  a.m_index_size == b.m_index_size && a.m_block_type == b.m_block_type &&
                  a.m_num_instances == b.m_num_instances && a.m_str_match == b.m_str_match &&
                  a.m_arch_implementation == b.m_arch_implementation)
          << i;
      EXPECT_EQ(a.m_is_dumb, c.is_dumb) << i;
      EXPECT_EQ(a.m_dumb_default, c.dumb_default) << i;
      EXPECT_EQ(a.m_hssi_builder, nullptr) << i;
      // Two states are accepted: the flag with the value 1, or no flag with the value 0. A value
      // left behind without its flag fails in the second branch.
      if (a.m_has_default) {
        ++with_default;
        EXPECT_EQ(a.m_default_value, 1) << i;
      } else {
        EXPECT_EQ(a.m_default_value, 0) << i;
      }
      if (a.m_is_subarchgroup) sub_rows.push_back(i);
      const int block = a.m_block_type;
      // The clock mux's CMU test-in row has two instances of its own.
      const uint32_t expected = block == 228 ? 2u : m_count[count_block(block)];
      EXPECT_EQ(a.m_num_instances, expected) << i << " block " << block;
    }
    // These checks need the finished loop. For the defaults only the number of rows is compared;
    // for the sub-groups the exact rows are, so a flag that moved to a neighbouring row is noticed
    // too.
    EXPECT_EQ(with_default, c.with_default);
    EXPECT_EQ(sub_rows, c.sub_rows);
  }
}

// Rows checked field by field against the table text.
struct ROW_CASE {
  // Must be the name of an entry in kTables, which is where the test finds the method that fills
  // the table.
  const char* table;
  unsigned row;  // 1-based
  const char* pattern;
  // The type and the block type are cast to their enums when compared. An index size of -1 marks a
  // row without an index.
  int type, index_size, block_type;
  HELPER::STR_MATCH match;
  HELPER::ARCH_IMPLEMENTATION arch;
  bool has_default;
};

// Takes samples from all five tables. The last row of each is among them, so a row that was added,
// dropped or moved ahead of it shows up as wrong values there.
TEST_F(MoltaHssiInterfaceTablesTest, SampleRowsHoldTheirValues) {
  const ROW_CASE cases[] = {
      {"invert", 1, "A1A2_SIZE", 1656, -1, 217, &HELPER::generic_str_match, nullptr, true},
      {"invert", 12, "WRENABLE_TX", 1703, -1, 218, &HELPER::generic_str_match, nullptr, false},
      {"invert", 14, "RDENABLE_RX", 1662, -1, 217, &HELPER::generic_str_match, nullptr, false},
      {"invert", 26, "RXPOLARITY", 1288, -1, 217, &HELPER::generic_str_match, nullptr, true},
      {"invert", 55, "RXURST", 1715, 6, 68, &HELPER::rxurst_str_match, &HELPER::get_cmu_rx_analog_reset_arch_group,
       true},
      {"invert", 69, "PCIE_SW", 1728, -1, 239, &HELPER::generic_str_match, &HELPER::get_cmu_pcie_sw_arch_group, false},
      {"invert", 74, "_TXD", 1691, 40, 218, &HELPER::generic_str_match_followed_by_number,
       &HELPER::get_molta_tx_pia_data_in_arch_group, true},
      {"invert", 124, "LMI_ADDR", 1778, 12, 227, &HELPER::generic_str_match, nullptr, true},
      {"invert", 178, "S_LPBK", 1669, -1, 223, &HELPER::generic_str_match, nullptr, true},
      {"invert", 196, "", 1832, 6, 234, &HELPER::extra10g_pll_str_match, &HELPER::get_extra10g_pll_arch_group, true},
      {"clkmux", 3, "RX_DET_CLK", 1273, 6, 68, &HELPER::generic_str_match, &HELPER::get_cmu_rx_det_clk_arch_group,
       false},
      {"clkmux", 7, "PCSCU_REFCLK_DIG", 1068, -1, 239, &HELPER::generic_str_match, nullptr, false},
      {"clkmux", 16, "", 1361, 40, 228, &HELPER::cmu_testin_match, &HELPER::get_cmu_testin_arch_group, false},
      {"wrpbck", 3, "", 1373, -1, 227, nullptr, nullptr, false},
      {"rpmadirect", 5, "RPMADIRECT", 1849, 20, 219, &HELPER::rpmadirect_bus_str_match,
       &HELPER::get_rpmadirect_bus_arch_group, false},
      {"rpmadirect", 11, "RPMADIRECT0", 1844, -1, 239, &HELPER::rpcsbypss_str_match, nullptr, false},
      {"rpmadirect", 15, "RPMADIRECT", 1847, -1, 233, &HELPER::rpmadirect_pll_str_match, nullptr, false},
      {"rpcsbypss", 2, "RPCSBYPSS", 1833, -1, 221, &HELPER::rpcsbypss_cmu_match, nullptr, false},
      {"rpcsbypss", 14, "RPCSBYPSS", 1841, 20, 222, &HELPER::rpcsbypss_din_match, &HELPER::get_rpcsbypss_din_arch_group,
       false},
  };
  for (const ROW_CASE& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " row " + std::to_string(c.row));
    // A new table per case, filled only by the populate method of the named table, so the row
    // number counts from the table's own first record.
    FABGEN3_HSSI_INTERFACE_TABLE rows;
    // A name that matches no entry leaves the table empty, and the size check below then fails.
    for (const TABLE_CASE& t : kTables)
      if (std::string(t.name) == c.table) t.populate(*m_builder, rows);
    // Guards the index below. As a fatal assertion it ends the whole test, so the cases after a
    // failing one are not looked at.
    ASSERT_GE(rows.size(), c.row);
    // No record was placed ahead in this test, so the 1-based row n stands at index n - 1: invert
    // row 55 is rows[54].
    const HELPER& r = rows[c.row - 1];
    EXPECT_EQ(r.m_pattern, c.pattern);
    EXPECT_EQ(r.m_arch_group_type, GT(c.type));
    EXPECT_EQ(r.m_index_size, c.index_size);
    EXPECT_EQ(r.m_block_type, BT(c.block_type));
    // Member function pointers compare equal when both are null, so wrap-back row 3, which has
    // neither a matcher nor an arch implementation, needs no case of its own.
    EXPECT_TRUE(r.m_str_match == c.match);
    EXPECT_TRUE(r.m_arch_implementation == c.arch);
    EXPECT_EQ(r.m_has_default, c.has_default);
  }
}

// Every record of the LEIM, invert and clock-mux tables, field by field in table order: name
// pattern, type, index size, block type, instance count (the size of the gid map it counts
// with; two for the test-in rows), sub-group flag, default (invert records) and the matcher
// and arch implementation, named without their "_str_match" / "get_" and "_arch_group".
TEST_F(MoltaHssiInterfaceTablesTest, EveryLeimInvertAndClockMuxRecordHoldsItsFields) {
  // The width already worked out, 40 * 3 - 80, and not a placeholder. It has to change along with
  // the Y extent in SetUp.
  constexpr int kTestin = 40;  // the test-in rows of a Y extent of 3
  // One expected record. There is no row number in it: the place among the cases of the same table
  // gives the row, as the loop below works out.
  struct CASE {
    const char* table;
    const char* pattern;
    // The block type to count with is written out for each record and not taken from count_block()
    // above, so the two ways of stating that mapping are checked apart from each other. The
    // test-in rows hold 0 here, which is not used.
    int type, index_size, block_type, count_block;
    bool sub;
    int default_value;  // -1: none
    // A key into the matchers map below.
    const char* match;
    // A key into the archs map below, or null for a record that has no arch implementation.
    const char* arch;
  };
  // clang-format off
  const CASE cases[] = {
    {"leim", "A1A2_SIZE", 1284, -1, 217, 217, false, -1, "generic", nullptr},
    {"leim", "BITLOC_REV_EN", 1295, -1, 217, 217, false, -1, "generic", nullptr},
    {"leim", "BITSLIP", 1286, -1, 217, 217, false, -1, "generic", nullptr},
    {"leim", "BYTE_REV_EN", 1296, -1, 217, 217, false, -1, "generic", nullptr},
    {"leim", "BYTORDPLD", 1291, -1, 217, 217, false, -1, "generic", nullptr},
    {"leim", "CMPFIFOURST", 1298, -1, 217, 217, false, -1, "generic", nullptr},
    {"leim", "EIDLEINFERSEL", 1307, 3, 218, 217, false, -1, "generic", nullptr},
    {"leim", "ENCDT", 1285, -1, 217, 217, false, -1, "generic", nullptr},
    {"leim", "PHFIFOURST_RX", 1297, -1, 217, 217, false, -1, "generic", nullptr},
    {"leim", "PHFIFOURST_TX", 1329, -1, 218, 217, false, -1, "generic", nullptr},
    {"leim", "WRDISABLE_RX", 1293, -1, 217, 217, false, -1, "generic", nullptr},
    {"leim", "WRENABLE_TX", 1333, -1, 218, 217, false, -1, "generic", nullptr},
    {"leim", "RDDISABLE_TX", 1332, -1, 218, 217, false, -1, "generic", nullptr},
    {"leim", "RDENABLE_RX", 1292, -1, 217, 217, false, -1, "generic", nullptr},
    {"leim", "PLD_RX_CLK", 1283, -1, 217, 217, false, -1, "generic", nullptr},
    {"leim", "PLD_TX_CLK", 1331, -1, 218, 217, false, -1, "generic", nullptr},
    {"leim", "POLINV_RX", 1294, -1, 217, 217, false, -1, "generic", nullptr},
    {"leim", "POLINV_TX", 1330, -1, 218, 217, false, -1, "generic", nullptr},
    {"leim", "TXELECIDLE", 1328, -1, 218, 217, false, -1, "generic", nullptr},
    {"leim", "TXDEEMPH", 1334, -1, 218, 217, false, -1, "generic", nullptr},
    {"leim", "TXDETECTRXLOOPBACK", 1327, -1, 218, 217, false, -1, "generic", nullptr},
    {"leim", "TXMARGIN", 1335, 3, 218, 217, false, -1, "generic", nullptr},
    {"leim", "TXSWING", 1336, -1, 218, 217, false, -1, "generic", nullptr},
    {"leim", "TX_BOUNDARY_SEL", 1337, 5, 218, 217, false, -1, "generic", nullptr},
    {"leim", "REV_LOOPBK", 1319, -1, 218, 217, false, -1, "generic", nullptr},
    {"leim", "RXPOLARITY", 1287, -1, 217, 217, false, -1, "generic", nullptr},
    {"leim", "POWERDOWN", 1326, 2, 218, 217, false, -1, "generic", nullptr},
    {"leim", "PRBS_CID_EN", 1338, -1, 218, 217, false, -1, "generic", nullptr},
    {"leim", "RATE", 1339, -1, 217, 217, false, -1, "generic", nullptr},
    {"leim", "LTR", 1304, -1, 217, 217, false, -1, "generic", nullptr},
    {"leim", "FREQLOCK", 1308, -1, 219, 217, false, -1, "generic", nullptr},
    {"leim", "FREQLOCK", 1308, -1, 221, 221, false, -1, "generic", nullptr},
    {"leim", "CRU_LTD", 1302, -1, 219, 217, false, -1, "generic", nullptr},
    {"leim", "LTD", 1302, -1, 221, 221, false, -1, "generic", nullptr},
    {"leim", "LTD", 1303, -1, 219, 217, false, -1, "rx_pcs", nullptr},
    {"leim", "CRU_LTR", 1304, -1, 219, 217, false, -1, "generic", nullptr},
    {"leim", "LTR", 1304, -1, 221, 221, false, -1, "generic", nullptr},
    {"leim", "TX_DET_RX", 1340, -1, 220, 217, false, -1, "generic", nullptr},
    {"leim", "TX_DET_RX", 1340, -1, 222, 221, false, -1, "generic", nullptr},
    {"leim", "TX_ELEC_IDL", 1328, -1, 220, 217, false, -1, "generic", nullptr},
    {"leim", "TX_ELEC_IDL", 1328, -1, 222, 221, false, -1, "generic", nullptr},
    {"leim", "RS_LPBK", 1299, -1, 219, 217, false, -1, "generic", nullptr},
    {"leim", "RS_LPBK", 1299, -1, 221, 221, false, -1, "generic", nullptr},
    {"leim", "S_LPBK", 1300, -1, 219, 217, false, -1, "rx_pcs", nullptr},
    {"leim", "RTESTBUS_SEL", 1341, 4, 219, 217, false, -1, "generic", nullptr},
    {"leim", "RTESTBUS_SEL", 1341, 3, 221, 221, false, -1, "generic", nullptr},
    {"leim", "ADAPT_CAPTURE", 1310, -1, 219, 217, false, -1, "generic", nullptr},
    {"leim", "ADCE_STANDBY", 1311, -1, 219, 217, false, -1, "generic", nullptr},
    {"leim", "RX_DET_CLK", 1350, 6, 68, 68, false, -1, "generic", "cmu_rx_det_clk"},
    {"leim", "PCSCU_MDC", 1353, -1, 68, 68, false, -1, "generic", nullptr},
    {"leim", "PCSCU_MDIO_DIS", 1352, -1, 68, 68, false, -1, "generic", nullptr},
    {"leim", "PCSCU_MDIO_IN", 1354, -1, 68, 68, false, -1, "generic", nullptr},
    {"leim", "PCSCU_PLLURST", 1351, -1, 68, 68, false, -1, "generic", nullptr},
    {"leim", "PCSCU_PMA_CRAM_TEST", 1356, -1, 68, 68, false, -1, "generic", nullptr},
    {"leim", "RXURST", 1347, 6, 68, 68, false, -1, "rxurst", "cmu_rx_analog_reset"},
    {"leim", "RXURST", 1348, 2, 68, 68, false, -1, "rxurst", "cmu_rx_analog_reset"},
    {"leim", "RXURSTPCS", 1345, 4, 68, 68, false, -1, "generic", "cmu_urstpcs"},
    {"leim", "TXURSTPCS", 1346, 4, 68, 68, false, -1, "generic", "cmu_urstpcs"},
    {"leim", "PDB", 1349, 6, 68, 68, false, -1, "rx_power_down", "cmu_rx_power_down"},
    {"leim", "PCSCU_SCAN_MODE_N", 1357, -1, 68, 68, false, -1, "generic", nullptr},
    {"leim", "PCSCU_SCAN_SHIFT_N", 1358, -1, 68, 68, false, -1, "generic", nullptr},
    {"leim", "PCSCU_SER_SHIFT_LOAD", 1355, -1, 68, 68, false, -1, "generic", nullptr},
    {"leim", "EARLY_EIOS", 1309, -1, 229, 229, false, -1, "generic", nullptr},
    {"leim", "EARLY_EIOS", 1309, -1, 233, 233, false, -1, "generic", nullptr},
    {"leim", "PLDCLK", 1359, -1, 229, 229, false, -1, "generic", nullptr},
    {"leim", "PLDCLK", 1359, -1, 233, 233, false, -1, "generic", nullptr},
    {"leim", "PCIE_SW", 1362, -1, 238, 238, false, -1, "generic", nullptr},
    {"leim", "PCIE_SW", 1362, -1, 229, 229, true, -1, "generic", "pcie_sw_sub"},
    {"leim", "PCIE_SW", 1362, -1, 239, 240, false, -1, "generic", "cmu_pcie_sw"},
    {"leim", "PCIE_SW", 1362, -1, 240, 240, false, -1, "generic", "cmu_pcie_sw"},
    {"leim", "PCIE_SW", 1362, -1, 233, 233, true, -1, "generic", "pcie_sw_sub"},
    {"leim", "PCSCU_REFCLK_DIG", 1363, -1, 239, 240, false, -1, "generic", nullptr},
    {"leim", "_TXD", 1322, 44, 218, 217, false, -1, "generic_followed_by_number", nullptr},
    {"leim", "_TXD", 1321, 40, 218, 217, true, -1, "generic_followed_by_number", "molta_tx_pia_data_in"},
    {"leim", "_TXD", 1323, 4, 218, 217, true, -1, "generic_followed_by_number", "tx_pia_ctrl_enable"},
    {"leim", "_TXD", 1324, 4, 218, 217, true, -1, "generic_followed_by_number", "tx_pia_force_disp"},
    {"leim", "_TXD", 1325, 4, 218, 217, true, -1, "generic_followed_by_number", "tx_pia_disp_val"},
    {"leim", "_DIN", 1321, 20, 220, 217, false, -1, "generic_followed_by_number", nullptr},
    {"leim", "_DIN", 1322, 20, 220, 217, false, -1, "generic_followed_by_number", nullptr},
    {"leim", "_DIN", 1321, 20, 222, 221, false, -1, "generic_followed_by_number", nullptr},
    {"leim", "_DIN", 1322, 20, 222, 221, false, -1, "generic_followed_by_number", nullptr},
    {"leim", "BIST_SCANEN", 1374, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "BIST_SCANIN", 1375, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "BIST_TESTEN", 1376, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "BISTEN_RCV0", 1377, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "BISTEN_RCV1", 1378, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "BISTEN_RPL", 1379, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "SCAN_MODE_N", 1380, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "CORE_CLK_IN", 1381, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "CORE_CRST", 1382, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "CORE_POR", 1383, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "CORE_RST", 1384, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "CORE_SRST", 1385, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "CPL_ERR", 1386, 7, 227, 227, false, -1, "generic", nullptr},
    {"leim", "CPL_PENDING", 1387, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "MRAM_REGSCANEN", 1388, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "MRAM_REGSCANIN", 1389, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "MRAM_HIP_TEST_ENABLE", 1390, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DBG_PIPEX1_RX", 1391, 15, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_ASPM_CR0", 1392, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_COMCLK_REG", 1393, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_CTRL_LINK2", 1394, 13, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_DATA_UPFC", 1395, 12, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_HDR_UPFC", 1396, 8, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_INH_DLLP", 1397, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_MAXPLOAD_DCR", 1398, 3, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_REQ_PHYCFG", 1399, 4, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_REQ_PHYPM", 1400, 4, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_REQ_UPFC", 1401, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_REQ_WAKE", 1402, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_RX_ECRCCHK", 1403, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_SND_UPFC", 1404, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_TX_REQ_PM", 1405, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_TX_TYP_PM", 1406, 3, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_TXCFG_EXTSY", 1407, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_TYP_UPFC", 1408, 2, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_VC_CTRL", 1409, 8, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_VCID_MAP", 1410, 24, 227, 227, false, -1, "generic", nullptr},
    {"leim", "DL_VCID_UPFC", 1411, 3, 227, 227, false, -1, "generic", nullptr},
    {"leim", "HIP_MDC", 1412, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "HIP_MDIO_DIS", 1413, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "HIP_MDIO_IN", 1414, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "HIP_SER_SHIFT_LOAD", 1415, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "LMI_ADDR", 1416, 12, 227, 227, false, -1, "generic", nullptr},
    {"leim", "LMI_DIN", 1417, 32, 227, 227, false, -1, "generic", nullptr},
    {"leim", "LMI_RDEN", 1418, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "LMI_WREN", 1419, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "MODE", 1420, 2, 227, 227, false, -1, "generic_followed_by_number", nullptr},
    {"leim", "PHY_RST", 1421, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "PHY_SRST", 1422, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "PLD_CLK", 1423, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "PLD_RST", 1424, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "PLD_SRST", 1425, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "RX_MASK_VC0", 1426, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "RX_MASK_VC1", 1427, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "RX_READY_VC0", 1428, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "RX_READY_VC1", 1429, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "SCAN_EN", 1430, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "SWDN_IN", 1431, 3, 227, 227, false, -1, "generic", nullptr},
    {"leim", "SWUP_IN", 1432, 7, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TEST_IN_HIP", 1433, 40, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TL_AER_MSI_NUM", 1434, 5, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TL_APP_INTA_STS", 1435, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TL_APP_MSI_NUM", 1436, 5, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TL_APP_MSI_REQ", 1437, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TL_APP_MSI_TC", 1438, 3, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TL_HPG_CTRLER", 1439, 5, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TL_PEX_MSI_NUM", 1440, 5, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TL_PM_AUXPWR", 1441, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TL_PM_DATA", 1442, 10, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TL_PM_EVENT", 1443, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TL_PME_TO_CR", 1444, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TL_SLOTCLK_CFG", 1445, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TX_DATA_VC0_0", 1446, 64, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TX_DATA_VC0_1", 1447, 64, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TX_DATA_VC1_0", 1448, 64, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TX_DATA_VC1_1", 1449, 64, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TX_EOP_VC0_0", 1450, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TX_EOP_VC0_1", 1451, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TX_EOP_VC1_0", 1452, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TX_EOP_VC1_1", 1453, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TX_ERR_VC0", 1454, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TX_ERR_VC1", 1455, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TX_SOP_VC0_0", 1456, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TX_SOP_VC0_1", 1457, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TX_SOP_VC1_0", 1458, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TX_SOP_VC1_1", 1459, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TX_VALID_VC0", 1460, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "TX_VALID_VC1", 1461, -1, 227, 227, false, -1, "generic", nullptr},
    {"leim", "EXTRAIN", 1462, 12, 227, 227, false, -1, "generic", nullptr},
    {"leim", "CAL_CLK", 1647, -1, 71, 71, false, -1, "generic", nullptr},
    {"leim", "CAL_PDB", 1648, -1, 71, 71, false, -1, "generic", nullptr},
    {"leim", "TEST_CNTL", 1649, -1, 71, 71, false, -1, "generic", nullptr},
    {"leim", "CMU_CRU_URST", 1650, -1, 232, 232, false, -1, "generic", nullptr},
    {"leim", "CMU_PLL_URST", 1651, -1, 232, 232, false, -1, "generic", nullptr},
    {"leim", "CMU_RTESTBUS_SEL", 1652, 3, 232, 232, false, -1, "generic", nullptr},
    {"leim", "PLDCLK", 1653, -1, 231, 231, false, -1, "generic", nullptr},
    {"leim", "S_LPBK", 1299, -1, 223, 223, false, -1, "generic", nullptr},
    {"leim", "CRU_IGNORE_PHSLCK", 1312, -1, 223, 223, false, -1, "generic", nullptr},
    {"leim", "CRU_LTD", 1302, -1, 223, 223, false, -1, "generic", nullptr},
    {"leim", "CRU_LTR", 1304, -1, 223, 223, false, -1, "generic", nullptr},
    {"leim", "CRU_PDB", 1313, -1, 223, 223, false, -1, "generic", nullptr},
    {"leim", "RX_OC_EN", 1314, -1, 223, 223, false, -1, "generic", nullptr},
    {"leim", "TESTBUS_SEL", 1315, 4, 223, 223, false, -1, "generic", nullptr},
    {"leim", "_DIN", 1321, 64, 224, 224, false, -1, "generic_followed_by_number", nullptr},
    {"leim", "TX_ELEC_IDL", 1328, -1, 224, 224, false, -1, "generic", nullptr},
    {"leim", "TX_PDB", 1316, -1, 224, 224, false, -1, "generic", nullptr},
    {"leim", "TX_RLPBK", 1317, -1, 224, 224, false, -1, "generic", nullptr},
    {"leim", "URX_PDB", 1344, -1, 237, 237, false, -1, "generic", nullptr},
    {"leim", "PLDCLK", 1359, -1, 234, 234, false, -1, "high_speed_pldclk", nullptr},
    {"leim", "CMU_PLDCLK", 1359, -1, 235, 235, false, -1, "high_speed_pldclk", nullptr},
    {"leim", "CMU_PLDCLK", 1359, -1, 236, 236, false, -1, "high_speed_pldclk", nullptr},
    {"leim", "", 1654, 38, 223, 223, false, -1, "extra10g_rx_pma", "extra10g_rx_pma"},
    {"leim", "", 1654, 11, 224, 224, false, -1, "extra10g_tx_pma", "extra10g_tx_pma"},
    {"leim", "", 1654, 7, 237, 237, false, -1, "extra10g_cmu", "extra10g_cmu"},
    {"leim", "", 1654, 6, 234, 234, false, -1, "extra10g_pll", "extra10g_pll"},
    {"leim", "", 1360, kTestin, 228, 0, true, -1, "cmu_testin_match", "cmu_testin"},
    {"invert", "A1A2_SIZE", 1656, -1, 217, 217, false, 1, "generic", nullptr},
    {"invert", "BITLOC_REV_EN", 1665, -1, 217, 217, false, 1, "generic", nullptr},
    {"invert", "BITSLIP", 1658, -1, 217, 217, false, 1, "generic", nullptr},
    {"invert", "BYTE_REV_EN", 1666, -1, 217, 217, false, 1, "generic", nullptr},
    {"invert", "BYTORDPLD", 1661, -1, 217, 217, false, 1, "generic", nullptr},
    {"invert", "CMPFIFOURST", 1668, -1, 217, 217, false, 1, "generic", nullptr},
    {"invert", "EIDLEINFERSEL", 1677, 3, 218, 217, false, 1, "generic", nullptr},
    {"invert", "ENCDT", 1657, -1, 217, 217, false, 1, "generic", nullptr},
    {"invert", "PHFIFOURST_RX", 1667, -1, 217, 217, false, 1, "generic", nullptr},
    {"invert", "PHFIFOURST_TX", 1699, -1, 218, 217, false, 1, "generic", nullptr},
    {"invert", "WRDISABLE_RX", 1663, -1, 217, 217, false, 1, "generic", nullptr},
    {"invert", "WRENABLE_TX", 1703, -1, 218, 217, false, -1, "generic", nullptr},
    {"invert", "RDDISABLE_TX", 1702, -1, 218, 217, false, 1, "generic", nullptr},
    {"invert", "RDENABLE_RX", 1662, -1, 217, 217, false, -1, "generic", nullptr},
    {"invert", "PLD_RX_CLK", 1655, -1, 217, 217, false, 1, "generic", nullptr},
    {"invert", "PLD_TX_CLK", 1701, -1, 218, 217, false, 1, "generic", nullptr},
    {"invert", "POLINV_RX", 1664, -1, 217, 217, false, 1, "generic", nullptr},
    {"invert", "POLINV_TX", 1700, -1, 218, 217, false, 1, "generic", nullptr},
    {"invert", "TXELECIDLE", 1698, -1, 218, 217, false, 1, "generic", nullptr},
    {"invert", "TXDEEMPH", 1704, -1, 218, 217, false, 1, "generic", nullptr},
    {"invert", "TXDETECTRXLOOPBACK", 1697, -1, 218, 217, false, 1, "generic", nullptr},
    {"invert", "TXMARGIN", 1705, 3, 218, 217, false, 1, "generic", nullptr},
    {"invert", "TXSWING", 1706, -1, 218, 217, false, 1, "generic", nullptr},
    {"invert", "TX_BOUNDARY_SEL", 1707, 5, 218, 217, false, 1, "generic", nullptr},
    {"invert", "REV_LOOPBK", 1689, -1, 218, 217, false, 1, "generic", nullptr},
    {"invert", "RXPOLARITY", 1288, -1, 217, 217, false, 1, "generic", nullptr},
    {"invert", "POWERDOWN", 1696, 2, 218, 217, false, 1, "generic", nullptr},
    {"invert", "PRBS_CID_EN", 1708, -1, 218, 217, false, 1, "generic", nullptr},
    {"invert", "RATE", 1709, -1, 217, 217, false, 1, "generic", nullptr},
    {"invert", "LTR", 1674, -1, 217, 217, false, 1, "generic", nullptr},
    {"invert", "FREQLOCK", 1678, -1, 219, 217, false, 1, "generic", nullptr},
    {"invert", "FREQLOCK", 1678, -1, 221, 221, false, 1, "generic", nullptr},
    {"invert", "CRU_LTD", 1672, -1, 219, 217, false, 1, "generic", nullptr},
    {"invert", "LTD", 1672, -1, 221, 221, false, 1, "generic", nullptr},
    {"invert", "LTD", 1673, -1, 219, 217, false, 1, "rx_pcs", nullptr},
    {"invert", "CRU_LTR", 1674, -1, 219, 217, false, 1, "generic", nullptr},
    {"invert", "LTR", 1674, -1, 221, 221, false, 1, "generic", nullptr},
    {"invert", "TX_DET_RX", 1710, -1, 220, 217, false, 1, "generic", nullptr},
    {"invert", "TX_DET_RX", 1710, -1, 222, 221, false, 1, "generic", nullptr},
    {"invert", "TX_ELEC_IDL", 1698, -1, 220, 217, false, 1, "generic", nullptr},
    {"invert", "TX_ELEC_IDL", 1698, -1, 222, 221, false, 1, "generic", nullptr},
    {"invert", "RS_LPBK", 1669, -1, 219, 217, false, 1, "generic", nullptr},
    {"invert", "RS_LPBK", 1669, -1, 221, 221, false, 1, "generic", nullptr},
    {"invert", "S_LPBK", 1670, -1, 219, 217, false, 1, "rx_pcs", nullptr},
    {"invert", "RTESTBUS_SEL", 1711, 4, 219, 217, false, 1, "generic", nullptr},
    {"invert", "RTESTBUS_SEL", 1711, 3, 221, 221, false, 1, "generic", nullptr},
    {"invert", "ADAPT_CAPTURE", 1680, -1, 219, 217, false, 1, "generic", nullptr},
    {"invert", "ADCE_STANDBY", 1681, -1, 219, 217, false, 1, "generic", nullptr},
    {"invert", "RX_DET_CLK", 1718, 6, 68, 68, false, 1, "generic", "cmu_rx_det_clk"},
    {"invert", "PCSCU_MDC", 1721, -1, 68, 68, false, 1, "generic", nullptr},
    {"invert", "PCSCU_MDIO_DIS", 1720, -1, 68, 68, false, -1, "generic", nullptr},
    {"invert", "PCSCU_MDIO_IN", 1722, -1, 68, 68, false, 1, "generic", nullptr},
    {"invert", "PCSCU_PLLURST", 1719, -1, 68, 68, false, 1, "generic", nullptr},
    {"invert", "PCSCU_PMA_CRAM_TEST", 1724, -1, 68, 68, false, 1, "generic", nullptr},
    {"invert", "RXURST", 1715, 6, 68, 68, false, 1, "rxurst", "cmu_rx_analog_reset"},
    {"invert", "RXURST", 1716, 2, 68, 68, false, 1, "rxurst", "cmu_rx_analog_reset"},
    {"invert", "RXURSTPCS", 1713, 4, 68, 68, false, 1, "generic", "cmu_urstpcs"},
    {"invert", "TXURSTPCS", 1714, 4, 68, 68, false, 1, "generic", "cmu_urstpcs"},
    {"invert", "PDB", 1717, 6, 68, 68, false, 1, "rx_power_down", "cmu_rx_power_down"},
    {"invert", "PCSCU_SCAN_MODE_N", 1725, -1, 68, 68, false, -1, "generic", nullptr},
    {"invert", "PCSCU_SCAN_SHIFT_N", 1726, -1, 68, 68, false, -1, "generic", nullptr},
    {"invert", "PCSCU_SER_SHIFT_LOAD", 1723, -1, 68, 68, false, -1, "generic", nullptr},
    {"invert", "EARLY_EIOS", 1679, -1, 229, 229, false, 1, "generic", nullptr},
    {"invert", "EARLY_EIOS", 1679, -1, 233, 233, false, 1, "generic", nullptr},
    {"invert", "PLDCLK", 1727, -1, 229, 229, false, 1, "generic", nullptr},
    {"invert", "PLDCLK", 1727, -1, 233, 233, false, 1, "generic", nullptr},
    {"invert", "PCIE_SW", 1728, -1, 238, 238, false, -1, "generic", nullptr},
    {"invert", "PCIE_SW", 1728, -1, 229, 229, true, -1, "generic", "pcie_sw_sub"},
    {"invert", "PCIE_SW", 1728, -1, 239, 240, false, -1, "generic", "cmu_pcie_sw"},
    {"invert", "PCIE_SW", 1728, -1, 240, 240, false, -1, "generic", "cmu_pcie_sw"},
    {"invert", "PCIE_SW", 1728, -1, 233, 233, true, -1, "generic", "pcie_sw_sub"},
    {"invert", "PCSCU_REFCLK_DIG", 1729, -1, 239, 240, false, 1, "generic", nullptr},
    {"invert", "_TXD", 1692, 44, 218, 217, false, 1, "generic_followed_by_number", nullptr},
    {"invert", "_TXD", 1691, 40, 218, 217, true, 1, "generic_followed_by_number", "molta_tx_pia_data_in"},
    {"invert", "_TXD", 1693, 4, 218, 217, true, 1, "generic_followed_by_number", "tx_pia_ctrl_enable"},
    {"invert", "_TXD", 1694, 4, 218, 217, true, 1, "generic_followed_by_number", "tx_pia_force_disp"},
    {"invert", "_TXD", 1695, 4, 218, 217, true, 1, "generic_followed_by_number", "tx_pia_disp_val"},
    {"invert", "_DIN", 1691, 20, 220, 217, false, 1, "generic_followed_by_number", nullptr},
    {"invert", "_DIN", 1692, 20, 220, 217, false, 1, "generic_followed_by_number", nullptr},
    {"invert", "_DIN", 1691, 20, 222, 221, false, 1, "generic_followed_by_number", nullptr},
    {"invert", "_DIN", 1692, 20, 222, 221, false, 1, "generic_followed_by_number", nullptr},
    {"invert", "BIST_SCANEN", 1736, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "BIST_SCANIN", 1737, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "BIST_TESTEN", 1738, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "BISTEN_RCV0", 1739, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "BISTEN_RCV1", 1740, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "BISTEN_RPL", 1741, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "SCAN_MODE_N", 1742, -1, 227, 227, false, -1, "generic", nullptr},
    {"invert", "CORE_CLK_IN", 1743, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "CORE_CRST", 1744, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "CORE_POR", 1745, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "CORE_RST", 1746, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "CORE_SRST", 1747, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "CPL_ERR", 1748, 7, 227, 227, false, 1, "generic", nullptr},
    {"invert", "CPL_PENDING", 1749, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "MRAM_REGSCANEN", 1750, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "MRAM_REGSCANIN", 1751, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "MRAM_HIP_TEST_ENABLE", 1752, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DBG_PIPEX1_RX", 1753, 15, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_ASPM_CR0", 1754, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_COMCLK_REG", 1755, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_CTRL_LINK2", 1756, 13, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_DATA_UPFC", 1757, 12, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_HDR_UPFC", 1758, 8, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_INH_DLLP", 1759, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_MAXPLOAD_DCR", 1760, 3, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_REQ_PHYCFG", 1761, 4, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_REQ_PHYPM", 1762, 4, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_REQ_UPFC", 1763, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_REQ_WAKE", 1764, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_RX_ECRCCHK", 1765, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_SND_UPFC", 1766, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_TX_REQ_PM", 1767, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_TX_TYP_PM", 1768, 3, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_TXCFG_EXTSY", 1769, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_TYP_UPFC", 1770, 2, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_VC_CTRL", 1771, 8, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_VCID_MAP", 1772, 24, 227, 227, false, 1, "generic", nullptr},
    {"invert", "DL_VCID_UPFC", 1773, 3, 227, 227, false, 1, "generic", nullptr},
    {"invert", "HIP_MDC", 1774, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "HIP_MDIO_DIS", 1775, -1, 227, 227, false, -1, "generic", nullptr},
    {"invert", "HIP_MDIO_IN", 1776, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "HIP_SER_SHIFT_LOAD", 1777, -1, 227, 227, false, -1, "generic", nullptr},
    {"invert", "LMI_ADDR", 1778, 12, 227, 227, false, 1, "generic", nullptr},
    {"invert", "LMI_DIN", 1779, 32, 227, 227, false, 1, "generic", nullptr},
    {"invert", "LMI_RDEN", 1780, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "LMI_WREN", 1781, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "MODE", 1782, 2, 227, 227, false, 1, "generic_followed_by_number", nullptr},
    {"invert", "PHY_RST", 1783, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "PHY_SRST", 1784, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "PLD_CLK", 1785, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "PLD_RST", 1786, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "PLD_SRST", 1787, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "RX_MASK_VC0", 1788, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "RX_MASK_VC1", 1789, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "RX_READY_VC0", 1790, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "RX_READY_VC1", 1791, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "SCAN_EN", 1792, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "SWDN_IN", 1793, 3, 227, 227, false, 1, "generic", nullptr},
    {"invert", "SWUP_IN", 1794, 7, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TEST_IN_HIP", 1795, 40, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TL_AER_MSI_NUM", 1796, 5, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TL_APP_INTA_STS", 1797, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TL_APP_MSI_NUM", 1798, 5, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TL_APP_MSI_REQ", 1799, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TL_APP_MSI_TC", 1800, 3, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TL_HPG_CTRLER", 1801, 5, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TL_PEX_MSI_NUM", 1802, 5, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TL_PM_AUXPWR", 1803, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TL_PM_DATA", 1804, 10, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TL_PM_EVENT", 1805, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TL_PME_TO_CR", 1806, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TL_SLOTCLK_CFG", 1807, -1, 227, 227, false, -1, "generic", nullptr},
    {"invert", "TX_DATA_VC0_0", 1808, 64, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TX_DATA_VC0_1", 1809, 64, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TX_DATA_VC1_0", 1810, 64, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TX_DATA_VC1_1", 1811, 64, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TX_EOP_VC0_0", 1812, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TX_EOP_VC0_1", 1813, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TX_EOP_VC1_0", 1814, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TX_EOP_VC1_1", 1815, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TX_ERR_VC0", 1816, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TX_ERR_VC1", 1817, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TX_SOP_VC0_0", 1818, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TX_SOP_VC0_1", 1819, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TX_SOP_VC1_0", 1820, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TX_SOP_VC1_1", 1821, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TX_VALID_VC0", 1822, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "TX_VALID_VC1", 1823, -1, 227, 227, false, 1, "generic", nullptr},
    {"invert", "EXTRAIN", 1824, 12, 227, 227, false, 1, "generic", nullptr},
    {"invert", "CAL_CLK", 1825, -1, 71, 71, false, 1, "generic", nullptr},
    {"invert", "CAL_PDB", 1826, -1, 71, 71, false, 1, "generic", nullptr},
    {"invert", "TEST_CNTL", 1827, -1, 71, 71, false, 1, "generic", nullptr},
    {"invert", "CMU_CRU_URST", 1828, -1, 232, 232, false, 1, "generic", nullptr},
    {"invert", "CMU_PLL_URST", 1829, -1, 232, 232, false, 1, "generic", nullptr},
    {"invert", "CMU_RTESTBUS_SEL", 1830, 3, 232, 232, false, 1, "generic", nullptr},
    {"invert", "PLDCLK", 1831, -1, 231, 231, false, 1, "generic", nullptr},
    {"invert", "S_LPBK", 1669, -1, 223, 223, false, 1, "generic", nullptr},
    {"invert", "CRU_IGNORE_PHSLCK", 1682, -1, 223, 223, false, 1, "generic", nullptr},
    {"invert", "CRU_LTD", 1672, -1, 223, 223, false, 1, "generic", nullptr},
    {"invert", "CRU_LTR", 1674, -1, 223, 223, false, 1, "generic", nullptr},
    {"invert", "CRU_PDB", 1683, -1, 223, 223, false, 1, "generic", nullptr},
    {"invert", "RX_OC_EN", 1684, -1, 223, 223, false, 1, "generic", nullptr},
    {"invert", "TESTBUS_SEL", 1685, 4, 223, 223, false, 1, "generic", nullptr},
    {"invert", "_DIN", 1691, 64, 224, 224, false, 1, "generic_followed_by_number", nullptr},
    {"invert", "TX_ELEC_IDL", 1698, -1, 224, 224, false, 1, "generic", nullptr},
    {"invert", "TX_PDB", 1686, -1, 224, 224, false, 1, "generic", nullptr},
    {"invert", "TX_RLPBK", 1687, -1, 224, 224, false, 1, "generic", nullptr},
    {"invert", "URX_PDB", 1712, -1, 237, 237, false, 1, "generic", nullptr},
    {"invert", "PLDCLK", 1727, -1, 234, 234, false, 1, "high_speed_pldclk", nullptr},
    {"invert", "CMU_PLDCLK", 1727, -1, 235, 235, false, 1, "high_speed_pldclk", nullptr},
    {"invert", "CMU_PLDCLK", 1727, -1, 236, 236, false, 1, "high_speed_pldclk", nullptr},
    {"invert", "", 1832, 38, 223, 223, false, 1, "extra10g_rx_pma", "extra10g_rx_pma"},
    {"invert", "", 1832, 11, 224, 224, false, 1, "extra10g_tx_pma", "extra10g_tx_pma"},
    {"invert", "", 1832, 7, 237, 237, false, 1, "extra10g_cmu", "extra10g_cmu"},
    {"invert", "", 1832, 6, 234, 234, false, 1, "extra10g_pll", "extra10g_pll"},
    {"clkmux", "PLD_RX_CLK", 1276, -1, 217, 217, false, -1, "generic", nullptr},
    {"clkmux", "PLD_TX_CLK", 1275, -1, 218, 217, false, -1, "generic", nullptr},
    {"clkmux", "RX_DET_CLK", 1273, 6, 68, 68, false, -1, "generic", "cmu_rx_det_clk"},
    {"clkmux", "PCSCU_MDC", 1272, -1, 68, 68, false, -1, "generic", nullptr},
    {"clkmux", "PLDCLK", 1271, -1, 229, 229, false, -1, "generic", nullptr},
    {"clkmux", "PLDCLK", 1271, -1, 233, 233, false, -1, "generic", nullptr},
    {"clkmux", "PCSCU_REFCLK_DIG", 1068, -1, 239, 240, false, -1, "generic", nullptr},
    {"clkmux", "CORE_CLK_IN", 1280, -1, 227, 227, false, -1, "generic", nullptr},
    {"clkmux", "HIP_MDC", 1278, -1, 227, 227, false, -1, "generic", nullptr},
    {"clkmux", "PLD_CLK", 1279, -1, 227, 227, false, -1, "generic", nullptr},
    {"clkmux", "CAL_CLK", 1281, -1, 71, 71, false, -1, "generic", nullptr},
    {"clkmux", "PLDCLK", 1282, -1, 231, 231, false, -1, "generic", nullptr},
    {"clkmux", "PLDCLK", 1271, -1, 234, 234, false, -1, "high_speed_pldclk", nullptr},
    {"clkmux", "CMU_PLDCLK", 1271, -1, 235, 235, false, -1, "high_speed_pldclk", nullptr},
    {"clkmux", "CMU_PLDCLK", 1271, -1, 236, 236, false, -1, "high_speed_pldclk", nullptr},
    {"clkmux", "", 1361, kTestin, 228, 0, true, -1, "cmu_testin_match", "cmu_testin"},
  };
  // clang-format on
  const std::map<std::string, HELPER::STR_MATCH> matchers = {
      {"cmu_testin_match", &HELPER::cmu_testin_match},
      {"extra10g_cmu", &HELPER::extra10g_cmu_str_match},
      {"extra10g_pll", &HELPER::extra10g_pll_str_match},
      {"extra10g_rx_pma", &HELPER::extra10g_rx_pma_str_match},
      {"extra10g_tx_pma", &HELPER::extra10g_tx_pma_str_match},
      {"generic", &HELPER::generic_str_match},
      {"generic_followed_by_number", &HELPER::generic_str_match_followed_by_number},
      {"high_speed_pldclk", &HELPER::high_speed_pldclk_str_match},
      {"rx_pcs", &HELPER::rx_pcs_str_match},
      {"rx_power_down", &HELPER::rx_power_down_str_match},
      {"rxurst", &HELPER::rxurst_str_match},
  };
  // Two maps are needed because matchers and arch implementations are different pointer types,
  // even though names such as "extra10g_pll" occur in both. A case without an implementation holds
  // null and is never looked up here.
  const std::map<std::string, HELPER::ARCH_IMPLEMENTATION> archs = {
      {"cmu_pcie_sw", &HELPER::get_cmu_pcie_sw_arch_group},
      {"cmu_rx_analog_reset", &HELPER::get_cmu_rx_analog_reset_arch_group},
      {"cmu_rx_det_clk", &HELPER::get_cmu_rx_det_clk_arch_group},
      {"cmu_rx_power_down", &HELPER::get_cmu_rx_power_down_arch_group},
      {"cmu_testin", &HELPER::get_cmu_testin_arch_group},
      {"cmu_urstpcs", &HELPER::get_cmu_urstpcs_arch_group},
      {"extra10g_cmu", &HELPER::get_extra10g_cmu_arch_group},
      {"extra10g_pll", &HELPER::get_extra10g_pll_arch_group},
      {"extra10g_rx_pma", &HELPER::get_extra10g_rx_pma_arch_group},
      {"extra10g_tx_pma", &HELPER::get_extra10g_tx_pma_arch_group},
      {"molta_tx_pia_data_in", &HELPER::get_molta_tx_pia_data_in_arch_group},
      {"pcie_sw_sub", &HELPER::get_pcie_sw_sub_arch_group},
      {"tx_pia_ctrl_enable", &HELPER::get_tx_pia_ctrl_enable_arch_group},
      {"tx_pia_disp_val", &HELPER::get_tx_pia_disp_val_arch_group},
      {"tx_pia_force_disp", &HELPER::get_tx_pia_force_disp_arch_group},
  };
  // Indexing with a new name creates an empty table and gives a reference to it. A std::map does
  // not move its elements when others are added, so each populate call works on the table that
  // stays in the map.
  std::map<std::string, FABGEN3_HSSI_INTERFACE_TABLE> tables;
  m_builder->populate_hssi_interface_leim_arch_group(tables["leim"]);
  m_builder->populate_hssi_interface_invert_arch_group(tables["invert"]);
  m_builder->populate_hssi_interface_clkmux_arch_group(tables["clkmux"]);
  // Checked once after the three calls; SetUp emptied the list, so a message from any of them is
  // still there.
  EXPECT_TRUE(report_texts().empty());
  // Holds the next unread row for each table name and starts at 0 for a name not seen before.
  std::map<std::string, std::size_t> next;
  for (const CASE& c : cases) {
    // Takes the row and moves the counter on in one step. The first invert case thus gets row 0
    // although it follows all the LEIM cases. The cases of one table have to stay in table order;
    // one left out shifts the rows of all cases behind it in that table.
    const std::size_t row = next[c.table]++;
    // Adds 1 so that a failure message gives the same 1-based row number that the other tests use.
    SCOPED_TRACE(std::string(c.table) + " row " + std::to_string(row + 1));
    // More cases than rows for a table stop the test here, before the index goes past the end.
    ASSERT_LT(row, tables[c.table].size());
    const HELPER& r = tables[c.table][row];
    EXPECT_EQ(r.m_pattern, c.pattern);
    EXPECT_EQ(r.m_arch_group_type, GT(c.type));
    EXPECT_EQ(r.m_index_size, c.index_size);
    EXPECT_EQ(r.m_block_type, BT(c.block_type));
    // Both test-in rows, LEIM and clock mux, expect two instances. Elsewhere the size of the named
    // map counts: the PCIE_SW record of block type 239 is counted with 240 and must show 18.
    EXPECT_EQ(r.m_num_instances, c.block_type == 228 ? 2u : m_count[c.count_block]);
    EXPECT_EQ(r.m_is_subarchgroup, c.sub);
    // A negative expectation means that the flag must be off; 0 would be a real default and would
    // need the flag on.
    EXPECT_EQ(r.m_has_default, c.default_value >= 0);
    // The value has a meaning only together with the flag, so it is not compared for records
    // without a default.
    if (c.default_value >= 0) {
      EXPECT_EQ(r.m_default_value, c.default_value);
    }
    // Comes before at(), which throws on an unknown key. A mistyped matcher name is therefore
    // reported with the name itself instead of ending in an exception.
    ASSERT_EQ(matchers.count(c.match), 1u) << c.match;
    EXPECT_TRUE(r.m_str_match == matchers.at(c.match)) << c.match;
    // Null must be handled before the look-up, because the archs map has std::string keys and a
    // std::string cannot be made from a null pointer.
    if (c.arch == nullptr) {
      EXPECT_TRUE(r.m_arch_implementation == nullptr);
    } else {
      ASSERT_EQ(archs.count(c.arch), 1u) << c.arch;
      EXPECT_TRUE(r.m_arch_implementation == archs.at(c.arch)) << c.arch;
    }
  }
  // The opposite of the bound check in the loop: a row at the end of a table without a case leaves
  // the counter short of the table's size. The two checks together match cases and rows one to
  // one.
  for (const auto& t : tables) EXPECT_EQ(next[t.first], t.second.size()) << t.first;
}

// Totals over the whole invert table. They do not depend on the order of the rows, so a difference
// here points to a changed, missing or extra row and not to a moved one.
TEST_F(MoltaHssiInterfaceTablesTest, InvertTableCensus) {
  FABGEN3_HSSI_INTERFACE_TABLE rows;
  m_builder->populate_hssi_interface_invert_arch_group(rows);
  ASSERT_EQ(rows.size(), 196u);
  // Sets keep each value once: type 1728 stands in five PCIE_SW rows but adds one entry.
  std::set<int> types, blocks;
  // Member pointers have no order: counted by their position in this list.
  const HELPER::STR_MATCH kinds[] = {&HELPER::generic_str_match, &HELPER::generic_str_match_followed_by_number,
                                     &HELPER::high_speed_pldclk_str_match, &HELPER::rx_pcs_str_match,
                                     &HELPER::rxurst_str_match};
  // One counter for each entry of kinds, at the same position; all start at 0.
  int matchers[5] = {};
  int unindexed = 0, with_arch = 0;
  for (const HELPER& r : rows) {
    types.insert(r.m_arch_group_type);
    blocks.insert(r.m_block_type);
    // The comparison gives true or false and so adds 1 or 0. The listed methods are different
    // ones, so a record raises at most one counter.
    for (int k = 0; k < 5; ++k) matchers[k] += r.m_str_match == kinds[k];
    // Rows without an index are counted because they are the ones that give a single group each
    // when the base builds from the table.
    unindexed += r.m_index_size == -1;
    with_arch += r.m_arch_implementation != nullptr;
  }
  // There are fewer types than rows because rows for different block types often share one, such
  // as 1832 in the last four rows.
  EXPECT_EQ(types.size(), 166u);
  // These are the block types of kMaps except 65, which makes 17, and the five that count with the
  // map of another one: 218, 219, 220, 222 and 239.
  EXPECT_EQ(blocks.size(), 22u);
  // The remaining 196 - 138 = 58 rows have an index size.
  EXPECT_EQ(unindexed, 138);
  // Six rows of block type 68, from RX_DET_CLK to PDB, then four PCIE_SW rows, four _TXD rows and
  // the four closing rows with an empty pattern: 6 + 4 + 4 + 4 = 18.
  EXPECT_EQ(with_arch, 18);
  // The five counters add up to 191. The other five rows use matchers outside the list: one for
  // PDB and one for each of the four rows with an empty pattern.
  EXPECT_EQ(std::vector<int>(matchers, matchers + 5), (std::vector<int>{173, 11, 3, 2, 2}));
}

TEST_F(MoltaHssiInterfaceTablesTest, ClockMuxTestInRowFollowsTheExtent) {
  // The width grows by 40 for each step of the extent: 2 gives 0, 3 gives 40 and 5 gives 120.
  for (int extent : {2, 3, 5}) {
    // The extent changes after the builder was made, so the width has to be worked out when the
    // table is filled and not when the builder is constructed.
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, extent);
    FABGEN3_HSSI_INTERFACE_TABLE rows;
    m_builder->populate_hssi_interface_clkmux_arch_group(rows);
    // The number of rows stays at 16 for each extent. Even at extent 2, where the width is 0, the
    // test-in row is in the table; it just has no indexes.
    ASSERT_EQ(rows.size(), 16u);
    // Index 15 is row 16, the test-in row that closes the clock-mux table.
    EXPECT_EQ(rows[15].m_index_size, 40 * extent - 80) << extent;
  }
}

// The base's build from the tables: STD LEIM groups and clock muxes (one per index of
// their test-in rows), DUMB groups per index of the invert, wrap-back and direct-PMA rows,
// and the invert defaults less the eight groups the base leaves without one.
TEST_F(MoltaHssiInterfaceTablesTest, BaseBuildCensus) {
  // Extent 2 makes the test-in width 0, so neither test-in row gives a group; extent 3 gives 40
  // groups for each. The other totals must be the same in both passes.
  for (int extent : {2, 3}) {
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, extent);
    // Groups gather in the die, so each extent needs a new one to count from zero.
    DIE_PTR die(MEM_NEW("TEST", "tests/molta_hssi_interface_tables_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    // Clears the list in each pass, so the check after the build speaks for this extent alone.
    MSG_INTERNAL_ERROR::clear_reports();
    // The qualified name calls the base's method on the MOLTA builder, past any version of its
    // own. The groups that only the MOLTA build adds must therefore not be in the totals below.
    m_builder->FABGEN3_HSSI_BUILDER::build_hssi_interface_archgroups(die.get(), 4, 16, 3);
    EXPECT_TRUE(report_texts().empty());
    // Groups are counted by type and kept apart by kind, so that the LEIM and clock-mux groups do
    // not mix with the invert, wrap-back and direct-PMA ones.
    std::map<int, unsigned> dumb_by_type, std_by_type;
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(g);
      // Whatever is not STD goes into the DUMB tally, so a group of some other kind would raise
      // that total and be noticed there.
      if (group->cast_to_std() != nullptr)
        ++std_by_type[group->get_type()];
      else
        ++dumb_by_type[group->get_type()];
    }
    // The 998 invert groups follow from the table: its 138 rows without an index give one group
    // each, and the index sizes of the other 58 rows add up to 860.
    unsigned dumb = 0, std_groups = 0;
    for (const auto& e : dumb_by_type) dumb += e.second;
    for (const auto& e : std_by_type) std_groups += e.second;
    // 998 invert, 3 wrap-back, 41 direct-PMA groups.
    EXPECT_EQ(dumb, 998u + 3 + 41) << extent;
    // The three wrap-back rows give one group each. The sum is compared, and a type that is absent
    // reads as 0.
    EXPECT_EQ(dumb_by_type[1371] + dumb_by_type[1372] + dumb_by_type[1373], 3u);
    // 998 LEIM groups and the test-in LEIMs; 20 clock muxes and the test-in clock muxes.
    EXPECT_EQ(std_groups, 998u + 20 + 2 * (40 * extent - 80)) << extent;
    // Both test-in types give 0 groups at extent 2 and 40 at extent 3, which makes 1018 and 1098
    // STD groups in all. The 20 other clock muxes are 14 rows without an index and the six indexes
    // of RX_DET_CLK.
    EXPECT_EQ(std_by_type[1360], 40u * extent - 80) << extent;
    EXPECT_EQ(std_by_type[1361], 40u * extent - 80) << extent;
    // Of the 998 invert groups, 15 come from rows without a default and eight more are left
    // without one by the base: 998 - 15 - 8 = 975. The extent has no influence, because the
    // test-in rows are not part of the invert table.
    EXPECT_EQ(die->get_default_groups().size(), 975u) << extent;
  }
}

// The MOLTA build adds, after the base's groups, 52 PCS-bypass DUMB groups and the nine
// fixed groups, the seven mapped ones each after its default.
TEST_F(MoltaHssiInterfaceTablesTest, MoltaBuildAddsPcsBypassAndFixedGroups) {
  // The first die gets the base's groups only and serves as the measure of where the MOLTA
  // additions begin in the second one.
  DIE_PTR base(MEM_NEW("TEST", "tests/molta_hssi_interface_tables_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  DIE_PTR die(MEM_NEW("TEST", "tests/molta_hssi_interface_tables_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  // The same builder fills both dies. This call is qualified to run the base's version, while the
  // one below runs the MOLTA version.
  m_builder->FABGEN3_HSSI_BUILDER::build_hssi_interface_archgroups(base.get(), 4, 16, 3);
  // Cleared between the two builds, so the empty list expected afterwards is about the MOLTA build
  // alone.
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder->build_hssi_interface_archgroups(die.get(), 4, 16, 3);
  EXPECT_TRUE(report_texts().empty());
  // The base's groups come first in the MOLTA die, so their number is the index of the first added
  // group.
  const unsigned first = base->get_num_arch_groups();
  // Fatal, because the loops below use fixed offsets from first and would otherwise read past the
  // last group.
  ASSERT_EQ(die->get_num_arch_groups(), first + 52 + 9);
  std::map<int, std::set<int>> bypass_indexes;  // type -> indexes
  for (unsigned g = first; g < first + 52; ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(g);
    // None of the 52 may be STD; the fixed groups that follow are of both kinds.
    EXPECT_EQ(group->cast_to_std(), nullptr) << g;
    // A set keeps an index once even if groups of several block types have it, so these sizes
    // count different indexes and not groups.
    bypass_indexes[group->get_type()].insert(group->get_index());
  }
  EXPECT_EQ(bypass_indexes.size(), 9u);
  EXPECT_EQ(bypass_indexes[1841].size(), 20u);
  // An index of -1 alone means that the groups of this type are not indexed.
  EXPECT_EQ(bypass_indexes[1840], std::set<int>{-1});
  // The fixed groups in order: type, block type, instance count (block type -> map size).
  struct FIXED {
    // The expected groups as plain integers, cast to their enums in the comparison below.
    int type, block;
    uint32_t count;
  };
  // The two groups of type 1855 for block types 232 and 237 expect 0 although the maps of those
  // block types hold 11 and 16 blocks, so they are not counted with these maps. The next test adds
  // the blocks that bring them to 1.
  const FIXED fixed[] = {{1856, 65, m_count[65]}, {1858, 227, m_count[227]}, {1854, 68, m_count[68]},
                         {1855, 71, m_count[71]}, {1855, 232, 0u},           {1855, 237, 0u},
                         {1859, 68, m_count[68]}, {1860, 227, m_count[227]}, {1861, 227, m_count[227]}};
  // The order is part of the expectation: the fixed groups follow the 52 bypass groups directly,
  // in the order of the list.
  for (unsigned k = 0; k < 9; ++k) {
    ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(first + 52 + k);
    EXPECT_EQ(group->get_type(), GT(fixed[k].type)) << k;
    EXPECT_EQ(group->get_block_type(), BT(fixed[k].block)) << k;
    EXPECT_EQ(group->get_index(), -1) << k;
    // The helper reads the count from either kind, which is needed because the first fixed group
    // is not STD while the seven mapped ones are.
    EXPECT_EQ(instances_of(group), fixed[k].count) << k;
  }
  // Eight hard IPs: the power-down bits in a bank mux.
  EXPECT_NE(die->get_arch_group(first + 53)->cast_to_std(), nullptr);
  // The first fixed group, type 1856, is not STD, unlike the hard-IP group right behind it.
  EXPECT_EQ(die->get_arch_group(first + 52)->cast_to_std(), nullptr);
  // One default for each of the seven mapped groups. The first two fixed groups get none, and
  // neither do the 52 bypass groups.
  EXPECT_EQ(die->get_default_groups().size(), base->get_default_groups().size() + 7);
}

// The seven groups with a mapped mux row by row, on a die that has one LC block and one 10G
// corner too: type, block type, instances, width of the mapped mux, the codes of the three
// settings (the mapped mux's own map) and the default setting, in row order.
TEST_F(MoltaHssiInterfaceTablesTest, MappedFixedGroupsRowByRow) {
  // Pairs of element and gid. The gids 5000 and 5001 lie clear of the range 1000 to 1170 that
  // SetUp used. With these blocks the type 1855 groups for 232 and 237 have one instance each
  // instead of none.
  for (const auto& block : std::vector<std::pair<int, unsigned>>{{697, 5000}, {698, 5001}}) {
    m_device->basic_info.add_element(EL(block.first));
    ASSERT_TRUE(m_device->die_info.add_instance(EL(block.first),
                                                DEV_STANDIN_DIE_INFO::INSTANCE{block.second, 2, 0, 0, {{0, 1}}, {}}));
  }
  // Replaces the builder from SetUp, which was made before the two blocks were added, so nothing
  // it may have gathered from the smaller die is used.
  m_builder = std::make_unique<BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
  DIE_PTR die(MEM_NEW("TEST", "tests/molta_hssi_interface_tables_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder->build_hssi_interface_archgroups(die.get(), 4, 16, 3);
  EXPECT_TRUE(report_texts().empty());
  struct ROW {
    int type, block;
    // The width of the mux in bits, which has to be enough for the largest code: code 4 of type
    // 1854 needs 3 bits, while the others go up to 3 and need 2.
    uint32_t count, bits;
    std::vector<int> codes;
    // The position of the setting in codes and not the code itself. For type 1861 the default
    // setting 2 stands for code 0, for type 1859 the same setting stands for code 3.
    int default_setting;
  };
  // Types 1859 and 1860 share one code list, and 1861 has its own with the codes in falling order.
  // The three type 1855 rows differ only in block type and count.
  const ROW rows[] = {
      {1854, 68, m_count[68], 3, {4, 2, 1}, 0},   {1855, 71, m_count[71], 2, {0, 1, 2}, 0},
      {1855, 232, 1u, 2, {0, 1, 2}, 0},           {1855, 237, 1u, 2, {0, 1, 2}, 0},
      {1859, 68, m_count[68], 2, {0, 2, 3}, 2},   {1860, 227, m_count[227], 2, {0, 2, 3}, 2},
      {1861, 227, m_count[227], 2, {3, 2, 0}, 2},
  };
  // The mapped groups are the last seven of the die, so counting from the end needs no knowledge
  // of how many groups come before them.
  const unsigned first = die->get_num_arch_groups() - 7;
  const std::vector<ASMDB_DEFAULT_GROUP*>& defaults = die->get_default_groups();
  // The index below subtracts 7 from an unsigned size, which would wrap around if there were fewer
  // defaults.
  ASSERT_GE(defaults.size(), 7u);
  for (unsigned k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    const ROW& row = rows[k];
    // The cast gives null for a group that is not STD, hence the fatal check before the first use.
    ASMDB_ARCH_GROUP_STD* group = die->get_arch_group(first + k)->cast_to_std();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->get_type(), GT(row.type));
    EXPECT_EQ(group->get_block_type(), BT(row.block));
    // Fatal, because the next step reads the mux of instance 0 and so needs at least one instance.
    // Each expected count is 1 or more.
    ASSERT_EQ(group->get_num_instances(), row.count);
    // The dynamic cast also checks the class: a mux of any other kind gives null and fails the
    // assertion below.
    const auto* mux = dynamic_cast<const ASMDB_MAPPED_ENCODED_MUX*>(group->get_mux(0, 0));
    ASSERT_NE(mux, nullptr);
    EXPECT_EQ(mux->get_size(), row.bits);
    // Reads the codes out of the map that belongs to the mux and compares them in setting order,
    // so swapped codes fail even if the set of codes is the same.
    EXPECT_EQ(mux_values(mux->get_aux_mux()), row.codes);
    // Compares addresses: the mux has to use the group's own map number 0 and not an equal copy of
    // it.
    EXPECT_EQ(mux->get_aux_mux(), group->get_aux_mux(0));
    // Defaults were added in the same order as their groups, so the last seven line up with the
    // seven rows: k = 0 takes the seventh from the end.
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(defaults[defaults.size() - 7 + k]);
    ASSERT_NE(setting, nullptr);
    // Ties the default to its group by address, which shows that the two lists really run in step.
    EXPECT_EQ(setting->get_group(), group);
    EXPECT_EQ(setting->get_setting(), row.default_setting);
  }
}

// The hard-IP power-down group: DUMB up to three hard IPs, a bank mux from four on.
TEST_F(MoltaHssiInterfaceTablesTest, HardIpPowerDownGroupByNumberOfHardIps) {
  // The values 3 and 4 lie on either side of the change of kind; 0 checks that the group is made
  // even without a hard IP.
  for (int hips : {0, 1, 2, 3, 4, 5, 8}) {
    SCOPED_TRACE(hips);
    // A device of its own is used because the fixture's die always has eight hard IPs.
    FABGEN_DEVICE device;
    device.basic_info.set_location_extent(DEV_LOCATION_Y, 3);
    // The element is made known even when no block follows, so the pass with 0 has an empty map
    // and not an unknown element.
    device.basic_info.add_element(EL(695));
    for (int n = 0; n < hips; ++n)
      ASSERT_TRUE(device.die_info.add_instance(
          EL(695), DEV_STANDIN_DIE_INFO::INSTANCE{static_cast<unsigned>(900 + n), 1, n, 0, {{0, 1}}, {}}));
    // Declared after the device and so destroyed before it at the end of each pass, as it points
    // into the device.
    BUILDER builder(&device.basic_info, &device.die_info, device.dirt);
    DIE_PTR die(MEM_NEW("TEST", "tests/molta_hssi_interface_tables_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    builder.build_hssi_interface_archgroups(die.get(), 4, 16, 3);
    ASMDB_ARCH_GROUP_BASE* found = nullptr;
    // Searches by type, because the position of the group depends on how many come before it.
    // Should the type occur more than once, the last one is taken.
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g)
      if (die->get_arch_group(g)->get_type() == GT(1858)) found = die->get_arch_group(g);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(instances_of(found), static_cast<unsigned>(hips));
    // Compares two truth values, so both directions are checked: DUMB for 0 to 3 and STD for 4, 5
    // and 8.
    EXPECT_EQ(found->cast_to_std() != nullptr, hips >= 4);
  }
}

// Bias-control bits: the number at the end picks the bit of the two-bit mux; a larger
// number or a missing group is reported and writes nothing.
TEST_F(MoltaHssiInterfaceTablesTest, BiasControlBits) {
  DIE_PTR die(MEM_NEW("TEST", "tests/molta_hssi_interface_tables_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  // Runs the MOLTA build, since the bias-control groups are among the fixed groups that the base
  // build does not add.
  m_builder->build_hssi_interface_archgroups(die.get(), 4, 16, 3);
  struct CASE {
    const char* name;
    int type, block;
    // Must lie within the group: block type 68 has two instances, so 1 is its last, and 227 has
    // eight.
    unsigned instance;
    int position;  // -1: no write
    const char* report;
  };
  // The first three cases end in a number the two-bit mux has, 0 or 1. The fourth ends in 2 and is
  // refused. The last has a fitting number but asks for type 1859 with block type 65; that group
  // exists for 68 only, so the look-up finds nothing.
  const CASE cases[] = {
      {"HSSI_PMA_SIDE_PCS_BIAS_CTL0", 1859, 68, 1, 0, nullptr},
      {"HSSI_PMA_SIDE_HIP_BIAS_CTL1", 1860, 227, 2, 1, nullptr},
      {"HSSI_PMA_SIDE_HIP_MRAM_BIAS1", 1861, 227, 0, 1, nullptr},
      {"HSSI_PMA_SIDE_PCS_BIAS_CTL2", 1859, 68, 0, -1,
       "Bias control bit number out of range: HSSI_PMA_SIDE_PCS_BIAS_CTL2"},
      {"HSSI_PMA_SIDE_PCS_BIAS_CTL0", 1859, 65, 0, -1, "arch_group != NULL"},
  };
  // Raised before each call, so the cases use 101, 102 and so on. With a different address each
  // time, a value written by an earlier case cannot pass for the current one.
  int address = 100;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared per case, so the comparison below sees the messages of one call.
    MSG_INTERNAL_ERROR::clear_reports();
    m_builder->handle_hssi_interface_bias_ct(die.get(), c.name, ++address, c.instance, GT(c.type), BT(c.block));
    // A case without a report text expects an empty list, so a call that writes its bit must also
    // stay silent.
    const std::vector<std::string> expected =
        c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{};
    EXPECT_EQ(report_texts(), expected);
    // The refused cases end here; they have no bit position to read back.
    if (c.position < 0) continue;
    // The fixed groups have no index, so the search passes -1.
    ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die.get(), GT(c.type), -1, BT(c.block));
    ASSERT_NE(group, nullptr);
    // The bit must hold the address that was passed in. In the second case that is address 102 at
    // bit 1 of instance 2.
    EXPECT_EQ(group->get_mux(c.instance, 0)->get_bit_value(static_cast<unsigned>(c.position)), address);
  }
}

// Select bits of the AUX, LC and 10G-corner lines: "WRPBCKSELIN" bit 0 (taking precedence),
// "PMASELIN" bit 1; a name with neither is recorded in the interface file and writes nothing.
TEST_F(MoltaHssiInterfaceTablesTest, AuxLcAnd10gSelectBits) {
  DIE_PTR die(MEM_NEW("TEST", "tests/molta_hssi_interface_tables_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  // Without the group nothing happens.
  m_builder->handle_hssi_interface_aux_lc_10g(die.get(), "HSSI_AUX_PMASELIN", 5, 0, BT(71));
  EXPECT_TRUE(report_texts().empty());
  // From here on the die has the type 1855 group for block type 71, so the next call gets as far
  // as looking at the name.
  m_builder->build_hssi_interface_archgroups(die.get(), 4, 16, 3);
  // Removes a file left by an earlier run, because the whole content is compared below and one old
  // line would make it differ. The path is relative, so the file belongs to the directory the test
  // runs in.
  std::remove("hssi_interface.txt");
  MSG_INTERNAL_ERROR::clear_reports();
  // The name contains neither of the two select words, so the call has to report it and note it in
  // the file.
  m_builder->handle_hssi_interface_aux_lc_10g(die.get(), "HSSI_AUX_OTHER", 7, 0, BT(71));
  EXPECT_EQ(report_texts(),
            (std::vector<std::string>{"Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit."}));
  // The report only refers to the file; the name itself stands there, behind a prefix that tells
  // which group of lines it came from.
  EXPECT_EQ(read_file("hssi_interface.txt"), "aux, lc, or 10g interface: HSSI_AUX_OTHER\n");
  // Cleans up, so that the file does not reach another test that runs in the same directory.
  std::remove("hssi_interface.txt");
}

}  // namespace
