// The GLEVOR transceiver interface on the small die of tests/data/glevor_hssi (device 297,
// location-14 extent 60: interface rows 2 to 27, 32 x 60 - 192 = 1728 CMU test-in groups):
// its tables, the groups the build makes per device, the LEIM, clock-mux and RPI bits and
// the two fill-ins.
#define FABGEN3_THIS_FILE "tests/glevor_hssi_interface_test"
// clang-format off
#include "fabgen3_common.h"
// clang-format on

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fabgen3_glevor_hssi.h"
#include "hssi_test_family.h"
#include "test_support.h"

namespace {

// The trailing slash matters: file names such as "device.json" are appended directly to this
// string.
const std::string DATA_DIR = std::string(FABGEN_TEST_DATA_DIR) + "/glevor_hssi/";
const char* const PATH = "tests/glevor_hssi_interface_test";
const char* const INTERFACE_PATH = "db/fabgen3/fabgen3_glevor_hssi_interface";
// The name is relative, so the handlers and the tests meet in the working directory. The handlers
// add lines to this file rather than rewrite it, as the tests that expect several "RPI: " lines
// show. A copy left by an earlier run would therefore break the exact comparisons, which is why
// SetUp and TearDown both remove it.
const char* const INTERFACE_FILE = "hssi_interface.txt";
const char* const UNKNOWN_BIT = "Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit.";
// Length of a first-stage code vector: one code per LAB line. The same number has to go to the
// build and to the expected vectors, or the comparisons differ in size.
constexpr uint32_t kLabLines = 48;
constexpr uint32_t kWidth = 32 * 60 - 192;
constexpr uint32_t NONE = 0xFFFFFFFFu;

using HELPER = FABGEN3_GLEVOR_HSSI_INTERFACE_HELPER;
using TABLE = FABGEN3_HSSI_INTERFACE_TABLE;

// "type:index:block@instance/slot.setting" of every mux entry (slots 0 to 2) and "…@instance"
// of every DUMB bit that holds the address, in the die's order.
std::vector<std::string> hits(ASMDB_DIE* die, int address) {
  // Searching the whole die, not just the expected group, is what lets a test prove that an
  // address was written nowhere else. An empty result means no mux entry in slots and no DUMB bit
  // holds it.
  std::vector<std::string> out;
  for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die->get_arch_group(g);
    // An index of -1 marks a group of a single signal. "1294:-1:217@6/0.1" reads as group type
    // 1294, no bus index, block type 217, instance 6, slot 0, setting 1.
    const std::string key = std::to_string(group->get_type()) + ":" + std::to_string(group->get_index()) + ":" +
                            std::to_string(group->get_block_type()) + "@";
    // A DUMB group has one bit per instance and no slots or settings, so its entry stops after the
    // instance: "1664:-1:217@6". It is tried first and the loop moves on, since the slot walk
    // below needs a STD group.
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      for (unsigned i = 0; i < dumb->get_count(); ++i)
        if (dumb->get_bit_value(i) == address) out.push_back(key + std::to_string(i));
      continue;
    }
    ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std();
    // A group that is neither DUMB nor STD adds nothing to the result instead of failing the
    // search.
    if (std_group == nullptr) continue;
    for (unsigned i = 0; i < std_group->get_num_instances(); ++i)
      for (unsigned slot = 0; slot < std_group->get_num_mux_slots(); ++slot) {
        // These are the CRAM addresses of the mux's bits. The position in the vector is the
        // setting number that ends the entry.
        const std::vector<int> values = mux_values(std_group->get_mux(i, slot));
        for (unsigned b = 0; b < values.size(); ++b)
          if (values[b] == address)
            out.push_back(key + std::to_string(i) + "/" + std::to_string(slot) + "." + std::to_string(b));
      }
  }
  return out;
}

// The line codes (aux part) of a heterogeneous mux.
std::vector<int> codes(ASMDB_ARCH_GROUP_STD* group, unsigned instance, unsigned slot) {
  // The null test comes before get_mux, so an absent group ends in the same way as a mux of
  // another kind. Both give {-99}, a value no expectation in these tests holds, so the comparison
  // fails with a readable difference and the test does not crash.
  auto* mux =
      dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group != nullptr ? group->get_mux(instance, slot) : nullptr);
  return mux != nullptr ? mux_values(mux->get_mapping_mux()) : std::vector<int>{-99};
}

// Each test starts with a fresh device, builder and empty die. The usual path is build(), then
// lines fed through at() or leim1(), then hits() and codes() to read back what reached the die,
// and report_texts() for what was complained about. Tests that need another device change the JSON
// text and call load() again.
class GlevorHssiInterfaceTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    // Removed after the base set-up and before the first handler call, so a test that expects an
    // empty file sees its own output and not that of the test before.
    std::remove(INTERFACE_FILE);
    load(read_file(DATA_DIR + "device.json"));
  }
  void TearDown() override {
    // The map holds plain pointers to entries the handlers allocate on first use of a signal, so
    // the test has to free them. Clearing the map afterwards keeps no dangling pointer behind for
    // the rest of the teardown.
    for (auto& entry : m_caches) mem_delete_object(entry.second);
    m_caches.clear();
    std::remove(INTERFACE_FILE);
    QUIET_HOST_TEST::TearDown();
  }
  // The builder over the device text, and an empty die.
  void load(const std::string& text) {
    // The builder keeps pointers into m_device, so it has to go before the next line replaces the
    // device. load() runs a second time in the tests that change the device text.
    m_builder.reset();
    m_device = std::make_unique<FABGEN_DEVICE>();
    std::string error;
    // A fatal assertion in a helper leaves the helper alone, not the test that called it. After a
    // parse error m_builder is therefore null, while m_die is still what it was before the call.
    ASSERT_TRUE(fabgen_load_device_text(text, "device.json", *m_device, error)) << error;
    m_builder =
        std::make_unique<FABGEN3_GLEVOR_HSSI_BUILDER>(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    // Whatever loading and construction reported or printed is dropped here, so the tests can
    // compare reports and log output with exact lists.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  // The interface groups as the IO builder has them made: 48 LAB lines, 14 and 2.
  void build() {
    // 14 and 2 are the sizes of the first two mux stages of a LEIM group: GroupShapes finds 14
    // bits in slot 0 and 2 bits in slot 1.
    m_builder->build_hssi_interface_archgroups(m_die.get(), kLabLines, 14, 2);
    // This hides reports of the build itself. A test that wants to see them has to call the
    // builder directly, as TheBuildMakesTheGroupsOfEachDevice does.
    MSG_INTERNAL_ERROR::clear_reports();
  }
  // The parser at a line of that address, RBA row and block X.
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* at(int address, int rba_row, int x = 0) {
    // The bit name in this CRAM line is a filler: the handlers get the signal name as an argument
    // of their own. What they take from the parser is the address and the coordinates. Both
    // objects are replaced on each call, so the returned pointer holds until the next at().
    m_file = rba_text("$CRAM\n" + cram("IH_LEIM_1", address, "X"));
    m_parser = parser_at_first_line(*m_file, &m_device->basic_info, &m_device->die_info);
    // The row decides whether the line lies within the interface rows and which 32 test-in groups
    // it can reach. X picks the instance of the test-in group, which has just one, so tests keep
    // it at 0 unless they want the range report.
    m_parser->update_hw_block_coordinates(x, rba_row);
    m_parser->set_x(x);
    return m_parser.get();
  }
  // Feeds one first-stage line, that is slot 0, where the triple of LAB lines is given and the
  // three string arrays of the second stage are null. The setting argument stays 0 although a
  // second triple lands in setting 1: in slot 0 the handler finds the setting from the triples it
  // has stored.
  void leim1(const std::string& name, int address, int rba_row, uint32_t hssiin, const uint32_t* lines, int x = 0,
             uint32_t map = 0) {
    m_builder->handle_hssi_interface_leim(at(address, rba_row, x), m_die.get(), name, hssiin, &m_caches, lines, 0, map,
                                          0, nullptr, nullptr, nullptr);
  }
  // Gives null for a group the die does not have. Index -1 stands for a signal without a bus
  // position.
  ASMDB_ARCH_GROUP_STD* std_group(int type, int index, int block) {
    return fabgen_find_arch_group_std(m_die.get(), GT(type), index, BT(block));
  }

  // The order of these members is their lifetime order. Destruction runs backwards, so the parser
  // goes before the file it reads, and the builder before the device it points into.
  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::unique_ptr<FABGEN3_GLEVOR_HSSI_BUILDER> m_builder;
  DIE_PTR m_die;
  // Shared by the LEIM lines of a test. Lines that repeat one signal name leave one entry, however
  // many rows or addresses they have.
  FABGEN3_HSSI_INDEX_CACHE_MAP m_caches;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

// ---------------------------------------------------------------- tables

TEST_F(GlevorHssiInterfaceTest, TheLeimAndInvertTablesListTheSameSignals) {
  // The last LEIM and clock-mux rows take their width from the builder's
  // m_hssi_interface_cmu_testin_width, 1728 for this device.
  build();
  TABLE leim, invert, clkmux, wrpbck, direct;
  m_builder->populate_hssi_interface_leim_arch_group(leim);
  m_builder->populate_hssi_interface_invert_arch_group(invert);
  m_builder->populate_hssi_interface_clkmux_arch_group(clkmux);
  m_builder->populate_hssi_interface_wrpbck_arch_group(wrpbck);
  m_builder->populate_hssi_interface_rpmadirect_arch_group(direct);
  // These two sizes are fatal checks because the code below indexes the tables up to element 130.
  // The LEIM table has one row more than the invert table, the CMU test-in row, which has no
  // invert partner.
  ASSERT_EQ(leim.size(), 131u);
  ASSERT_EQ(invert.size(), 130u);
  EXPECT_EQ(clkmux.size(), 7u);
  EXPECT_EQ(wrpbck.size(), 1u);
  // The table filler for this kind exists but leaves the table empty for GLEVOR, without a report.
  EXPECT_TRUE(direct.empty());
  EXPECT_TRUE(report_texts().empty());

  // Row (1 up), pattern, LEIM type, invert type, width, block, instances, sub-group.
  struct ROW {
    // Rows are counted from 1 here, so the loop below subtracts 1 to reach the table element.
    unsigned row;
    const char* pattern;
    int leim_type;
    int invert_type;
    // -1 means a single signal, whose group has index -1. A positive width means that many groups,
    // indexed from 0 to width - 1.
    int width;
    int block;
    unsigned instances;
    // True for a row that is written in addition to the main row of the same name. Position 0 of
    // "_TXD" reaches the main group of row 48 and also the sub-group of row 49.
    bool sub;
  };
  const ROW rows[] = {
      {1, "A1A2_SIZE", 1284, 1656, -1, 217, 8, false},   {5, "EIDLEINFERSEL", 1307, 1677, 3, 218, 8, false},
      {22, "RXPOLARITY", 1287, 1288, -1, 217, 8, false}, {30, "LTD", 1303, 1673, -1, 219, 8, false},
      {33, "SW_SHIFT", 2481, 2482, -1, 219, 8, false},   {34, "PCSCU_MDC", 1353, 1721, -1, 68, 2, false},
      {43, "RX_DET_CLK", 1350, 1718, 4, 68, 2, false},   {44, "RXURST", 1347, 1715, 4, 68, 2, false},
      {48, "_TXD", 1322, 1692, 22, 218, 8, false},       {49, "_TXD", 1321, 1691, 20, 218, 8, true},
      {52, "_TXD", 1325, 1695, 2, 218, 8, true},         {53, "BIST_SCANEN", 1374, 1736, -1, 227, 2, false},
      {89, "MODE", 1420, 1782, 2, 227, 2, false},        {124, "TEST_IN_HIP", 1433, 1795, 40, 227, 2, false},
      {127, "EXTRAIN", 1462, 1824, 12, 227, 2, false},   {130, "TEST_CNTL", 1649, 1827, -1, 71, 1, false},
  };
  // A sample picked for variety: single and bus signals, the block types of the named rows, and
  // both values of the sub-group flag. The next test holds the full tables.
  for (const ROW& r : rows) {
    const HELPER& l = leim[r.row - 1];
    const HELPER& i = invert[r.row - 1];
    EXPECT_EQ(l.m_pattern, r.pattern) << r.row;
    EXPECT_EQ(static_cast<int>(l.m_arch_group_type), r.leim_type) << r.row;
    EXPECT_EQ(static_cast<int>(i.m_arch_group_type), r.invert_type) << r.row;
    // The two tables must agree in everything but the group type and the DUMB flag, because a
    // signal's LEIM and its invert bit belong to the same block, instance and bus position.
    for (const HELPER* h : {&l, &i}) {
      EXPECT_EQ(h->m_index_size, r.width) << r.row;
      EXPECT_EQ(static_cast<int>(h->m_block_type), r.block) << r.row;
      EXPECT_EQ(h->m_num_instances, r.instances) << r.row;
      EXPECT_EQ(h->m_is_subarchgroup, r.sub) << r.row;
      EXPECT_TRUE(h->m_dumb_default) << r.row;
    }
    // A LEIM is a STD group with mux stages, while an inversion is one bit per instance and so a
    // DUMB group. Defaults belong to the invert side.
    EXPECT_FALSE(l.m_is_dumb);
    EXPECT_FALSE(l.m_has_default);
    EXPECT_TRUE(i.m_is_dumb);
  }
  // Rows 68 and 119 change places; every other pattern stands in both at the same row.
  EXPECT_EQ(leim[67].m_pattern, "DL_DATA_UPFC");
  // Elements 67 and 118 are rows 68 and 119. For these two a row number found in one table names
  // the other signal in the other table, so a lookup has to match the name in the table it is
  // going to use.
  EXPECT_EQ(invert[67].m_pattern, "DL_HDR_UPFC");
  EXPECT_EQ(leim[118].m_pattern, "DL_HDR_UPFC");
  EXPECT_EQ(invert[118].m_pattern, "DL_DATA_UPFC");
  std::set<int> leim_types, invert_types;
  int defaults = 0, pairs = 0;
  // The loop stops at 130 to leave out the test-in row, which the invert table does not have.
  for (std::size_t r = 0; r < 130; ++r) {
    if (r != 67 && r != 118) {
      EXPECT_EQ(leim[r].m_pattern, invert[r].m_pattern) << r + 1;
    }
    leim_types.insert(leim[r].m_arch_group_type);
    invert_types.insert(invert[r].m_arch_group_type);
    if (invert[r].m_has_default) {
      EXPECT_EQ(invert[r].m_default_value, 1);
      ++defaults;
    }
    // Adds up groups and not rows: a single signal counts 1 and a bus its width. "TX_DATA_VC0_0"
    // adds 64, for instance.
    pairs += invert[r].m_index_size == -1 ? 1 : invert[r].m_index_size;
  }
  // A set as large as the number of rows shows that no group type is used twice within a table. A
  // duplicate would make two rows share one group.
  EXPECT_EQ(leim_types.size(), 130u);
  EXPECT_EQ(invert_types.size(), 130u);
  // 11 of the 130 rows have no default, among them "WRENABLE_TX" and "PCSCU_SCAN_MODE_N". The next
  // test marks these rows with NONE.
  EXPECT_EQ(defaults, 119);
  EXPECT_EQ(pairs, 484);
  // The CMU test-in rows end the LEIM and clock-mux tables.
  for (const HELPER* h : {&leim[130], &clkmux[6]}) {
    // The pattern is empty since the row's own matcher takes whatever name it is given. The group
    // is chosen from the RBA row and the HSSIIN or HSSI_CLKMUX number instead.
    EXPECT_EQ(h->m_index_size, static_cast<int>(kWidth));
    EXPECT_EQ(static_cast<int>(h->m_block_type), 228);
    EXPECT_EQ(h->m_num_instances, 1u);
    EXPECT_TRUE(h->m_is_subarchgroup);
    EXPECT_TRUE(h->m_pattern.empty());
  }
  EXPECT_EQ(static_cast<int>(leim[130].m_arch_group_type), 1360);
  EXPECT_EQ(static_cast<int>(clkmux[6].m_arch_group_type), 1361);
  const std::vector<std::pair<std::string, int>> clocks = {{"PLD_RX_CLK", 1276}, {"PLD_TX_CLK", 1275},
                                                           {"RX_DET_CLK", 1273}, {"CORE_CLK_IN", 1280},
                                                           {"PLD_CLK", 1279},    {"CAL_CLK", 1281}};
  // Covers elements 0 to 5. Element 6 is the test-in row checked above.
  for (std::size_t r = 0; r < clocks.size(); ++r) {
    EXPECT_EQ(clkmux[r].m_pattern, clocks[r].first);
    EXPECT_EQ(static_cast<int>(clkmux[r].m_arch_group_type), clocks[r].second);
  }
  // The wrap-back row takes no name.
  EXPECT_EQ(static_cast<int>(wrpbck[0].m_arch_group_type), 1373);
  EXPECT_EQ(wrpbck[0].m_num_instances, 2u);
  // The name fits the row's purpose and is still refused, so a search by name cannot end in this
  // row.
  EXPECT_FALSE(wrpbck[0].ismatch("HSSI_HIPH0_WRAPBACK"));
}

// Every record of the LEIM and invert tables, field by field, in table order. The counts are
// the blocks of the fixture: 8 RX PCS channels (which the channel rows of blocks 218 and 219
// count too), 2 quad central blocks, 2 hard IPs and 1 AUX block.
TEST_F(GlevorHssiInterfaceTest, EveryRecordOfTheLeimAndInvertTablesHoldsItsRow) {
  build();
  TABLE leim, invert;
  m_builder->populate_hssi_interface_leim_arch_group(leim);
  m_builder->populate_hssi_interface_invert_arch_group(invert);
  // Unscoped so that the names can stand in the rows and turn into unsigned counts without a cast.
  // RX serves blocks 217, 218 and 219, and ONE serves the single test-in block 228.
  enum COUNT : unsigned { RX = 8, CMU = 2, HIP = 2, AUX = 1, ONE = 1 };
  const int W = static_cast<int>(kWidth);
  // Hides the namespace's NONE within this test. Here it is a signed -1 that stands for "no
  // default" in the default_value column, not an unused LAB line.
  const int NONE = -1;
  struct ROW {
    const char* pattern;
    int type, width, block;
    COUNT count;
    bool sub;
    // Decides which names the row takes. "LTD" and "S_LPBK" lie in block 219 but need the PCS
    // variant, as their signal names carry "_PCS" and not "_PMA".
    HELPER::STR_MATCH matcher;
    // Null for rows whose group follows from the pattern and the block alone. The others need a
    // function that works out the index from the name, such as the channel number for the width-4
    // rows of block 68.
    HELPER::ARCH_IMPLEMENTATION getter;
  };
  struct INVERT_ROW {
    const char* pattern;
    // There is no count column as in ROW: the number of instances follows from the block type in
    // the loop below. default_value is 1 or NONE.
    int type, width, block, default_value;
    bool sub;
    HELPER::STR_MATCH matcher;
    HELPER::ARCH_IMPLEMENTATION getter;
  };
  // clang-format off
  const std::vector<ROW> leim_rows = {
      {"A1A2_SIZE", 1284, -1, 217, RX, false, &HELPER::generic_str_match, nullptr},
      {"BYTE_REV_EN", 1296, -1, 217, RX, false, &HELPER::generic_str_match, nullptr},
      {"BYTORDPLD", 1291, -1, 217, RX, false, &HELPER::generic_str_match, nullptr},
      {"CMPFIFOURST", 1298, -1, 217, RX, false, &HELPER::generic_str_match, nullptr},
      {"EIDLEINFERSEL", 1307, 3, 218, RX, false, &HELPER::generic_str_match, nullptr},
      {"ENCDT", 1285, -1, 217, RX, false, &HELPER::generic_str_match, nullptr},
      {"PHFIFOURST_RX", 1297, -1, 217, RX, false, &HELPER::generic_str_match, nullptr},
      {"PHFIFOURST_TX", 1329, -1, 218, RX, false, &HELPER::generic_str_match, nullptr},
      {"WRDISABLE_RX", 1293, -1, 217, RX, false, &HELPER::generic_str_match, nullptr},
      {"WRENABLE_TX", 1333, -1, 218, RX, false, &HELPER::generic_str_match, nullptr},
      {"RDDISABLE_TX", 1332, -1, 218, RX, false, &HELPER::generic_str_match, nullptr},
      {"RDENABLE_RX", 1292, -1, 217, RX, false, &HELPER::generic_str_match, nullptr},
      {"POLINV_RX", 1294, -1, 217, RX, false, &HELPER::generic_str_match, nullptr},
      {"POLINV_TX", 1330, -1, 218, RX, false, &HELPER::generic_str_match, nullptr},
      {"TXELECIDLE", 1328, -1, 218, RX, false, &HELPER::generic_str_match, nullptr},
      {"TXDEEMPH", 1334, -1, 218, RX, false, &HELPER::generic_str_match, nullptr},
      {"TXDETECTRXLOOPBACK", 1327, -1, 218, RX, false, &HELPER::generic_str_match, nullptr},
      {"TXMARGIN", 1335, 3, 218, RX, false, &HELPER::generic_str_match, nullptr},
      {"TXSWING", 1336, -1, 218, RX, false, &HELPER::generic_str_match, nullptr},
      {"TX_BOUNDARY_SEL", 1337, 5, 218, RX, false, &HELPER::generic_str_match, nullptr},
      {"REV_LOOPBK", 1319, -1, 218, RX, false, &HELPER::generic_str_match, nullptr},
      {"RXPOLARITY", 1287, -1, 217, RX, false, &HELPER::generic_str_match, nullptr},
      {"POWERDOWN", 1326, 2, 218, RX, false, &HELPER::generic_str_match, nullptr},
      {"PRBS_CID_EN", 1338, -1, 218, RX, false, &HELPER::generic_str_match, nullptr},
      {"LTR", 1304, -1, 217, RX, false, &HELPER::generic_str_match, nullptr},
      {"BITLOC_REV_EN", 1295, -1, 217, RX, false, &HELPER::generic_str_match, nullptr},
      {"BITSLIP", 1286, -1, 217, RX, false, &HELPER::generic_str_match, nullptr},
      {"PLD_RX_CLK", 1283, -1, 217, RX, false, &HELPER::generic_str_match, nullptr},
      {"PLD_TX_CLK", 1331, -1, 218, RX, false, &HELPER::generic_str_match, nullptr},
      {"LTD", 1303, -1, 219, RX, false, &HELPER::rx_pcs_str_match, nullptr},
      {"S_LPBK", 1300, -1, 219, RX, false, &HELPER::rx_pcs_str_match, nullptr},
      {"RTESTBUS_SEL", 1341, 4, 219, RX, false, &HELPER::generic_str_match, nullptr},
      {"SW_SHIFT", 2481, -1, 219, RX, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_MDC", 1353, -1, 68, CMU, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_MDIO_DIS", 1352, -1, 68, CMU, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_MDIO_IN", 1354, -1, 68, CMU, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_PLLURST", 1351, -1, 68, CMU, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_PMA_CRAM_TEST", 1356, -1, 68, CMU, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_SCAN_MODE_N", 1357, -1, 68, CMU, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_SCAN_SHIFT_N", 1358, -1, 68, CMU, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_SER_SHIFT_LOAD", 1355, -1, 68, CMU, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_REFCLK_DIG", 1363, -1, 68, CMU, false, &HELPER::generic_str_match, nullptr},
      {"RX_DET_CLK", 1350, 4, 68, CMU, false, &HELPER::generic_str_match, &HELPER::get_glevor_cmu_rx_det_clk_arch_group},
      {"RXURST", 1347, 4, 68, CMU, false, &HELPER::glevor_rxurst_str_match, &HELPER::get_glevor_cmu_rx_analog_reset_arch_group},
      {"RXURSTPCS", 1345, 4, 68, CMU, false, &HELPER::generic_str_match, &HELPER::get_cmu_urstpcs_arch_group},
      {"TXURSTPCS", 1346, 4, 68, CMU, false, &HELPER::generic_str_match, &HELPER::get_cmu_urstpcs_arch_group},
      {"PDB", 1349, 4, 68, CMU, false, &HELPER::glevor_rx_power_down_str_match, &HELPER::get_glevor_cmu_rx_power_down_arch_group},
      {"_TXD", 1322, 22, 218, RX, false, &HELPER::generic_str_match_followed_by_number, nullptr},
      {"_TXD", 1321, 20, 218, RX, true, &HELPER::generic_str_match_followed_by_number, &HELPER::get_glevor_tx_pia_data_in_arch_group},
      {"_TXD", 1323, 2, 218, RX, true, &HELPER::generic_str_match_followed_by_number, &HELPER::get_glevor_tx_pia_ctrl_enable_arch_group},
      {"_TXD", 1324, 2, 218, RX, true, &HELPER::generic_str_match_followed_by_number, &HELPER::get_glevor_tx_pia_force_disp_arch_group},
      {"_TXD", 1325, 2, 218, RX, true, &HELPER::generic_str_match_followed_by_number, &HELPER::get_glevor_tx_pia_disp_val_arch_group},
      {"BIST_SCANEN", 1374, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"BIST_SCANIN", 1375, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"BIST_TESTEN", 1376, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"BISTEN_RCV0", 1377, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"BISTEN_RPL", 1379, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"SCAN_MODE_N", 1380, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"CORE_CRST", 1382, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"CORE_POR", 1383, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"CORE_RST", 1384, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"CORE_SRST", 1385, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"CPL_ERR", 1386, 7, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"CPL_PENDING", 1387, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DBG_PIPEX1_RX", 1391, 15, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_ASPM_CR0", 1392, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_COMCLK_REG", 1393, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_DATA_UPFC", 1395, 12, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_INH_DLLP", 1397, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_MAXPLOAD_DCR", 1398, 3, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_REQ_PHYCFG", 1399, 4, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_REQ_PHYPM", 1400, 4, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_REQ_UPFC", 1401, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_REQ_WAKE", 1402, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_RX_ECRCCHK", 1403, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_SND_UPFC", 1404, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_TX_REQ_PM", 1405, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_TX_TYP_PM", 1406, 3, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_TXCFG_EXTSY", 1407, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_TYP_UPFC", 1408, 2, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_VC_CTRL", 1409, 8, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"HIP_MDC", 1412, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"HIP_MDIO_DIS", 1413, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"HIP_MDIO_IN", 1414, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"HIP_SER_SHIFT_LOAD", 1415, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"LMI_ADDR", 1416, 12, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"LMI_RDEN", 1418, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"LMI_WREN", 1419, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"MODE", 1420, 2, 227, HIP, false, &HELPER::generic_str_match_followed_by_number, nullptr},
      {"PHY_RST", 1421, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"PHY_SRST", 1422, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"PLD_RST", 1424, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"PLD_SRST", 1425, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"RX_MASK_VC0", 1426, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"RX_READY_VC0", 1428, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"SCAN_EN", 1430, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"SWDN_IN", 1431, 3, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"SWUP_IN", 1432, 7, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TL_AER_MSI_NUM", 1434, 5, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TL_APP_INTA_STS", 1435, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TL_APP_MSI_REQ", 1437, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TL_APP_MSI_TC", 1438, 3, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TL_HPG_CTRLER", 1439, 5, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TL_PEX_MSI_NUM", 1440, 5, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TL_PM_AUXPWR", 1441, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TL_PM_DATA", 1442, 10, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TL_PM_EVENT", 1443, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TL_PME_TO_CR", 1444, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TL_SLOTCLK_CFG", 1445, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TX_EOP_VC0_0", 1450, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TX_ERR_VC0", 1454, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TX_SOP_VC0_0", 1456, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TX_VALID_VC0", 1460, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"MEAB_HIP_TEST_ENABLE", 1390, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"MEAB_REGSCANEN", 1388, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"MEAB_REGSCANIN", 1389, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"CORE_CLK_IN", 1381, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_CTRL_LINK2", 1394, 13, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_HDR_UPFC", 1396, 8, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_VCID_MAP", 1410, 24, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"DL_VCID_UPFC", 1411, 3, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TX_DATA_VC0_0", 1446, 64, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"LMI_DIN", 1417, 32, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TEST_IN_HIP", 1433, 40, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"PLD_CLK", 1423, -1, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"TL_APP_MSI_NUM", 1436, 5, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"EXTRAIN", 1462, 12, 227, HIP, false, &HELPER::generic_str_match, nullptr},
      {"CAL_CLK", 1647, -1, 71, AUX, false, &HELPER::generic_str_match, nullptr},
      {"CAL_PDB", 1648, -1, 71, AUX, false, &HELPER::generic_str_match, nullptr},
      {"TEST_CNTL", 1649, -1, 71, AUX, false, &HELPER::generic_str_match, nullptr},
      {"", 1360, W, 228, ONE, true, &HELPER::cmu_testin_match, &HELPER::get_glevor_cmu_testin_arch_group},
  };
  // Same order as the LEIM rows except that "DL_DATA_UPFC" and "DL_HDR_UPFC" are exchanged. The
  // types must be kept row by row, since they do not follow from the LEIM type by a fixed offset:
  // "A1A2_SIZE" goes from 1284 to 1656, but "RXPOLARITY" from 1287 to 1288.
  const std::vector<INVERT_ROW> invert_rows = {
      {"A1A2_SIZE", 1656, -1, 217, 1, false, &HELPER::generic_str_match, nullptr},
      {"BYTE_REV_EN", 1666, -1, 217, 1, false, &HELPER::generic_str_match, nullptr},
      {"BYTORDPLD", 1661, -1, 217, 1, false, &HELPER::generic_str_match, nullptr},
      {"CMPFIFOURST", 1668, -1, 217, 1, false, &HELPER::generic_str_match, nullptr},
      {"EIDLEINFERSEL", 1677, 3, 218, 1, false, &HELPER::generic_str_match, nullptr},
      {"ENCDT", 1657, -1, 217, 1, false, &HELPER::generic_str_match, nullptr},
      {"PHFIFOURST_RX", 1667, -1, 217, 1, false, &HELPER::generic_str_match, nullptr},
      {"PHFIFOURST_TX", 1699, -1, 218, 1, false, &HELPER::generic_str_match, nullptr},
      {"WRDISABLE_RX", 1663, -1, 217, 1, false, &HELPER::generic_str_match, nullptr},
      {"WRENABLE_TX", 1703, -1, 218, NONE, false, &HELPER::generic_str_match, nullptr},
      {"RDDISABLE_TX", 1702, -1, 218, 1, false, &HELPER::generic_str_match, nullptr},
      {"RDENABLE_RX", 1662, -1, 217, NONE, false, &HELPER::generic_str_match, nullptr},
      {"POLINV_RX", 1664, -1, 217, 1, false, &HELPER::generic_str_match, nullptr},
      {"POLINV_TX", 1700, -1, 218, 1, false, &HELPER::generic_str_match, nullptr},
      {"TXELECIDLE", 1698, -1, 218, 1, false, &HELPER::generic_str_match, nullptr},
      {"TXDEEMPH", 1704, -1, 218, 1, false, &HELPER::generic_str_match, nullptr},
      {"TXDETECTRXLOOPBACK", 1697, -1, 218, 1, false, &HELPER::generic_str_match, nullptr},
      {"TXMARGIN", 1705, 3, 218, 1, false, &HELPER::generic_str_match, nullptr},
      {"TXSWING", 1706, -1, 218, 1, false, &HELPER::generic_str_match, nullptr},
      {"TX_BOUNDARY_SEL", 1707, 5, 218, 1, false, &HELPER::generic_str_match, nullptr},
      {"REV_LOOPBK", 1689, -1, 218, 1, false, &HELPER::generic_str_match, nullptr},
      {"RXPOLARITY", 1288, -1, 217, 1, false, &HELPER::generic_str_match, nullptr},
      {"POWERDOWN", 1696, 2, 218, 1, false, &HELPER::generic_str_match, nullptr},
      {"PRBS_CID_EN", 1708, -1, 218, 1, false, &HELPER::generic_str_match, nullptr},
      {"LTR", 1674, -1, 217, 1, false, &HELPER::generic_str_match, nullptr},
      {"BITLOC_REV_EN", 1665, -1, 217, 1, false, &HELPER::generic_str_match, nullptr},
      {"BITSLIP", 1658, -1, 217, 1, false, &HELPER::generic_str_match, nullptr},
      {"PLD_RX_CLK", 1655, -1, 217, 1, false, &HELPER::generic_str_match, nullptr},
      {"PLD_TX_CLK", 1701, -1, 218, 1, false, &HELPER::generic_str_match, nullptr},
      {"LTD", 1673, -1, 219, 1, false, &HELPER::rx_pcs_str_match, nullptr},
      {"S_LPBK", 1670, -1, 219, 1, false, &HELPER::rx_pcs_str_match, nullptr},
      {"RTESTBUS_SEL", 1711, 4, 219, 1, false, &HELPER::generic_str_match, nullptr},
      {"SW_SHIFT", 2482, -1, 219, 1, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_MDC", 1721, -1, 68, 1, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_MDIO_DIS", 1720, -1, 68, NONE, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_MDIO_IN", 1722, -1, 68, 1, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_PLLURST", 1719, -1, 68, 1, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_PMA_CRAM_TEST", 1724, -1, 68, 1, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_SCAN_MODE_N", 1725, -1, 68, NONE, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_SCAN_SHIFT_N", 1726, -1, 68, NONE, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_SER_SHIFT_LOAD", 1723, -1, 68, NONE, false, &HELPER::generic_str_match, nullptr},
      {"PCSCU_REFCLK_DIG", 1729, -1, 68, 1, false, &HELPER::generic_str_match, nullptr},
      {"RX_DET_CLK", 1718, 4, 68, 1, false, &HELPER::generic_str_match, &HELPER::get_glevor_cmu_rx_det_clk_arch_group},
      {"RXURST", 1715, 4, 68, 1, false, &HELPER::glevor_rxurst_str_match, &HELPER::get_glevor_cmu_rx_analog_reset_arch_group},
      {"RXURSTPCS", 1713, 4, 68, 1, false, &HELPER::generic_str_match, &HELPER::get_cmu_urstpcs_arch_group},
      {"TXURSTPCS", 1714, 4, 68, 1, false, &HELPER::generic_str_match, &HELPER::get_cmu_urstpcs_arch_group},
      {"PDB", 1717, 4, 68, 1, false, &HELPER::glevor_rx_power_down_str_match, &HELPER::get_glevor_cmu_rx_power_down_arch_group},
      {"_TXD", 1692, 22, 218, 1, false, &HELPER::generic_str_match_followed_by_number, nullptr},
      {"_TXD", 1691, 20, 218, 1, true, &HELPER::generic_str_match_followed_by_number, &HELPER::get_glevor_tx_pia_data_in_arch_group},
      {"_TXD", 1693, 2, 218, 1, true, &HELPER::generic_str_match_followed_by_number, &HELPER::get_glevor_tx_pia_ctrl_enable_arch_group},
      {"_TXD", 1694, 2, 218, 1, true, &HELPER::generic_str_match_followed_by_number, &HELPER::get_glevor_tx_pia_force_disp_arch_group},
      {"_TXD", 1695, 2, 218, 1, true, &HELPER::generic_str_match_followed_by_number, &HELPER::get_glevor_tx_pia_disp_val_arch_group},
      {"BIST_SCANEN", 1736, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"BIST_SCANIN", 1737, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"BIST_TESTEN", 1738, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"BISTEN_RCV0", 1739, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"BISTEN_RPL", 1741, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"SCAN_MODE_N", 1742, -1, 227, NONE, false, &HELPER::generic_str_match, nullptr},
      {"CORE_CRST", 1744, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"CORE_POR", 1745, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"CORE_RST", 1746, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"CORE_SRST", 1747, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"CPL_ERR", 1748, 7, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"CPL_PENDING", 1749, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DBG_PIPEX1_RX", 1753, 15, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_ASPM_CR0", 1754, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_COMCLK_REG", 1755, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_HDR_UPFC", 1758, 8, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_INH_DLLP", 1759, -1, 227, NONE, false, &HELPER::generic_str_match, nullptr},
      {"DL_MAXPLOAD_DCR", 1760, 3, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_REQ_PHYCFG", 1761, 4, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_REQ_PHYPM", 1762, 4, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_REQ_UPFC", 1763, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_REQ_WAKE", 1764, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_RX_ECRCCHK", 1765, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_SND_UPFC", 1766, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_TX_REQ_PM", 1767, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_TX_TYP_PM", 1768, 3, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_TXCFG_EXTSY", 1769, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_TYP_UPFC", 1770, 2, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_VC_CTRL", 1771, 8, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"HIP_MDC", 1774, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"HIP_MDIO_DIS", 1775, -1, 227, NONE, false, &HELPER::generic_str_match, nullptr},
      {"HIP_MDIO_IN", 1776, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"HIP_SER_SHIFT_LOAD", 1777, -1, 227, NONE, false, &HELPER::generic_str_match, nullptr},
      {"LMI_ADDR", 1778, 12, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"LMI_RDEN", 1780, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"LMI_WREN", 1781, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"MODE", 1782, 2, 227, 1, false, &HELPER::generic_str_match_followed_by_number, nullptr},
      {"PHY_RST", 1783, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"PHY_SRST", 1784, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"PLD_RST", 1786, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"PLD_SRST", 1787, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"RX_MASK_VC0", 1788, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"RX_READY_VC0", 1790, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"SCAN_EN", 1792, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"SWDN_IN", 1793, 3, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"SWUP_IN", 1794, 7, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"TL_AER_MSI_NUM", 1796, 5, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"TL_APP_INTA_STS", 1797, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"TL_APP_MSI_REQ", 1799, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"TL_APP_MSI_TC", 1800, 3, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"TL_HPG_CTRLER", 1801, 5, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"TL_PEX_MSI_NUM", 1802, 5, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"TL_PM_AUXPWR", 1803, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"TL_PM_DATA", 1804, 10, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"TL_PM_EVENT", 1805, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"TL_PME_TO_CR", 1806, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"TL_SLOTCLK_CFG", 1807, -1, 227, NONE, false, &HELPER::generic_str_match, nullptr},
      {"TX_EOP_VC0_0", 1812, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"TX_ERR_VC0", 1816, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"TX_SOP_VC0_0", 1818, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"TX_VALID_VC0", 1822, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"MEAB_HIP_TEST_ENABLE", 1752, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"MEAB_REGSCANEN", 1750, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"MEAB_REGSCANIN", 1751, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"CORE_CLK_IN", 1743, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_CTRL_LINK2", 1756, 13, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_DATA_UPFC", 1757, 12, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_VCID_MAP", 1772, 24, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"DL_VCID_UPFC", 1773, 3, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"TX_DATA_VC0_0", 1808, 64, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"LMI_DIN", 1779, 32, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"TEST_IN_HIP", 1795, 40, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"PLD_CLK", 1785, -1, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"TL_APP_MSI_NUM", 1798, 5, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"EXTRAIN", 1824, 12, 227, 1, false, &HELPER::generic_str_match, nullptr},
      {"CAL_CLK", 1825, -1, 71, 1, false, &HELPER::generic_str_match, nullptr},
      {"CAL_PDB", 1826, -1, 71, 1, false, &HELPER::generic_str_match, nullptr},
      {"TEST_CNTL", 1827, -1, 71, 1, false, &HELPER::generic_str_match, nullptr},
  };
  // clang-format on
  ASSERT_EQ(leim.size(), leim_rows.size());
  // Fatal for the same reason as the check before it: the loops index the built tables by the
  // length of the expected ones.
  ASSERT_EQ(invert.size(), invert_rows.size());
  for (std::size_t k = 0; k < leim_rows.size(); ++k) {
    const ROW& r = leim_rows[k];
    const HELPER& h = leim[k];
    // Adds the row number and pattern to a failure, without which a mismatch in a table of 131
    // rows could not be placed.
    SCOPED_TRACE("LEIM row " + std::to_string(k + 1) + " " + r.pattern);
    EXPECT_EQ(h.m_pattern, r.pattern);
    EXPECT_EQ(static_cast<int>(h.m_arch_group_type), r.type);
    EXPECT_EQ(h.m_index_size, r.width);
    EXPECT_EQ(static_cast<int>(h.m_block_type), r.block);
    EXPECT_EQ(h.m_num_instances, static_cast<unsigned>(r.count));
    EXPECT_EQ(h.m_is_subarchgroup, r.sub);
    // Compares the member function pointers themselves. A row with a different matcher that
    // happens to accept the same sample names fails here, though it could pass a test by names.
    EXPECT_TRUE(h.m_str_match == r.matcher);
    EXPECT_TRUE(h.m_arch_implementation == r.getter);
    EXPECT_TRUE(h.m_dumb_default);
    EXPECT_FALSE(h.m_is_dumb);
    EXPECT_FALSE(h.m_has_default);
  }
  for (std::size_t k = 0; k < invert_rows.size(); ++k) {
    const INVERT_ROW& r = invert_rows[k];
    const HELPER& h = invert[k];
    SCOPED_TRACE("invert row " + std::to_string(k + 1) + " " + r.pattern);
    EXPECT_EQ(h.m_pattern, r.pattern);
    EXPECT_EQ(static_cast<int>(h.m_arch_group_type), r.type);
    EXPECT_EQ(h.m_index_size, r.width);
    EXPECT_EQ(static_cast<int>(h.m_block_type), r.block);
    // Turns the block type into its number of blocks: 68 gives 2, 227 gives 2, 71 gives 1, and
    // what is left (217, 218 and 219) gives 8. There is no branch for 228 because the invert table
    // has no test-in row.
    const unsigned blocks = r.block == 68 ? CMU : r.block == 227 ? HIP : r.block == 71 ? AUX : RX;
    EXPECT_EQ(h.m_num_instances, blocks);
    EXPECT_EQ(h.m_is_subarchgroup, r.sub);
    EXPECT_TRUE(h.m_str_match == r.matcher);
    EXPECT_TRUE(h.m_arch_implementation == r.getter);
    EXPECT_TRUE(h.m_dumb_default);
    EXPECT_TRUE(h.m_is_dumb);
    // For a row without a default both fields are fixed: the flag is false and the value is 0.
    // Thus 0 in m_default_value says nothing unless the flag is read first.
    EXPECT_EQ(h.m_has_default, r.default_value != NONE);
    EXPECT_EQ(h.m_default_value, r.default_value == NONE ? 0 : r.default_value);
  }
  EXPECT_TRUE(report_texts().empty());
}

// The block rule and the matchers of the rows, on names of each block word.
TEST_F(GlevorHssiInterfaceTest, MatchersTieTheBlockWordsToTheRows) {
  build();
  TABLE leim;
  m_builder->populate_hssi_interface_leim_arch_group(leim);
  struct CASE {
    // Row number from 1, as in the table test above.
    unsigned row;
    const char* name;
    bool match;
  };
  const CASE cases[] = {
      {13, "HSSI_QUADQ0_PCS1_POLINV_RX", true},
      {13, "HSSI_QUADQ0_PMA1_POLINV_RX", false},  // 217 wants "_PCS"
      {13, "HSSI_HIPH0_POLINV_RX", false},
      {30, "HSSI_QUADQ0_PCS1_LTD", true},  // an RX PMA row taking PCS names
      {30, "HSSI_QUADQ0_PMA1_LTD", false},
      {32, "HSSI_QUADQ0_PMA1_RTESTBUS_SEL2", true},
      {34, "HSSI_QUADQ0_PCSCU_MDC", true},  // the CMU takes any quad name
      {34, "HSSI_HIPH0_PCSCU_MDC", false},
      {44, "HSSI_QUADQ0_PMA2_RXURSTPMA", true},
      {44, "HSSI_QUADQ0_PCSCU_RXURSTCMU1", false},  // no CMU reset on GLEVOR
      {47, "HSSI_QUADQ0_PMA2_URX_PDB", true},
      {47, "HSSI_QUADQ0_PCSCU_UCMURX_PDB", false},
      {48, "HSSI_QUADQ0_PCS1_TXD17", true},
      {48, "HSSI_QUADQ0_PCS1_TXD", true},
      {48, "HSSI_QUADQ0_PCS1_TXD17A", false},
      {89, "HSSI_HIPH1_MODE1", true},
      {89, "HSSI_HIPH1_MODE1_X", false},
      {128, "HSSI_AUXA0_HSSI_QUADQ0_CAL_CLK", true},  // the AUX word decides first
      {128, "HSSI_QUADQ0_CAL_CLK", false},
      {131, "anything", true},
  };
  // Both parts of a match have to hold: the name must contain the block words the row's block type
  // asks for, and the row's matcher must accept it. For a pattern followed by a number the digits
  // may be absent, but nothing may follow them, so "_TXD17" and "_TXD" pass and "_TXD17A" does
  // not.
  for (const CASE& c : cases) EXPECT_EQ(leim[c.row - 1].ismatch(c.name), c.match) << c.row << " " << c.name;
  // Names that may go unfiled when no row takes them. Location names are tied to exact
  // coordinates: "R36C81" passes and "R36C82" does not, "R16C33" passes and "R16C34" does not.
  // Widening such an entry would silence names that now get reported.
  const std::vector<std::pair<std::string, bool>> ignored = {{"HSSI_HIPH0_EXTRAIN3", true},
                                                             {"X_R21C520_Y", true},
                                                             {"HSSIIN3", true},
                                                             {"A_NC_B", true},
                                                             {"R16C33_A", true},
                                                             {"A_MEAB_RED_SCSEL2", true},
                                                             {"R43C117_A", true},
                                                             {"R45C117_A", true},
                                                             {"R46C117_A", true},
                                                             {"R48C117_A", true},
                                                             {"R33C81_A", true},
                                                             {"R34C81_A", true},
                                                             {"R31C81_A", true},
                                                             {"R36C81_A", true},
                                                             {"R36C82_A", false},
                                                             {"R16C34_A", false},
                                                             {"HSSI_QUADQ0_PCS1_BOGUS", false}};
  // The rule looks at the name alone and not at the tables: "HSSI_HIPH0_EXTRAIN3" is ignorable
  // although the tables have an "EXTRAIN" row.
  for (const auto& [name, ignore] : ignored) EXPECT_EQ(m_builder->ignore_hssi_interface_bit(name), ignore) << name;
}

// ---------------------------------------------------------------- groups

TEST_F(GlevorHssiInterfaceTest, TheBuildMakesTheGroupsOfEachDevice) {
  struct CASE {
    // Device number and location-14 extent are the two values put into the JSON text. The
    // interface rows follow the device, as 303 has rows 15 to 74 with either extent, while the
    // width of the test-in groups needs both.
    int device;
    int extent;
    // width is 32 x extent less an amount that belongs to the device. For 303 that is 32 x 60 -
    // 1024 = 896. With an extent of 31 it would be 992 - 1024 = -32, which is reported and taken
    // as 0.
    uint32_t first, last, width;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {297, 60, 2, 27, 32 * 60 - 192, {}},
      {298, 60, 7, 32, 32 * 60 - 512, {}},
      {300, 60, 3, 62, 32 * 60 - 256, {}},
      {303, 60, 15, 74, 32 * 60 - 1024, {}},
      // No strip: the window holds no line, no test-in group; the rest stands.
      {299, 60, 1, 0, 0, {"Unsupported Glevor device"}},
      // A die lower than its strip has no test-in group.
      {303, 31, 15, 74, 0, {"m_hssi_interface_cmu_testin_width >= 0"}},
  };
  const std::string text = read_file(DATA_DIR + "device.json");
  for (const CASE& c : cases) {
    // A fresh copy for each case, because the search below looks for the values of the file and
    // would not find those of the case before.
    std::string changed = text;
    const std::string device = "\"device\": 297", extent = "\"14\": {\"extent\": 60}";
    // The JSON must hold the text with exactly this spacing. If it does not, find gives npos and
    // replace throws, so the case cannot run on an unchanged device by mistake.
    changed.replace(changed.find(device), device.size(), "\"device\": " + std::to_string(c.device));
    changed.replace(changed.find(extent), extent.size(), "\"14\": {\"extent\": " + std::to_string(c.extent) + "}");
    load(changed);
    // Called without build(), which would clear the reports that are compared next.
    m_builder->build_hssi_interface_archgroups(m_die.get(), kLabLines, 14, 2);
    EXPECT_EQ(report_texts(), c.reports) << c.device;
    // Both ends belong to the window. 2 to 27 and 7 to 32 are 26 rows, 3 to 62 and 15 to 74 are
    // 60. Device 299 gets 1 to 0, a window no row can fall into.
    EXPECT_EQ(m_builder->m_hssi_interface_low_coord, c.first) << c.device;
    EXPECT_EQ(m_builder->m_hssi_interface_high_coord, c.last) << c.device;
    EXPECT_EQ(m_builder->m_hssi_interface_cmu_testin_width, c.width) << c.device;
    EXPECT_EQ(m_builder->m_num_interface_lines, 14u);
    // 980 is 484 LEIM and 484 invert groups, 9 clock muxes (five single ones and 4 for
    // "RX_DET_CLK"), 1 wrap-back group and the 2 fixed groups. Each test-in position adds a LEIM
    // and a clock mux, hence 2 x width.
    EXPECT_EQ(m_die->get_num_arch_groups(), 980u + 2 * c.width) << c.device;
    // 474 comes from the 484 invert groups, less 11 whose rows have no default, less bit 3 of
    // "TEST_IN_HIP", plus the 2 fixed groups. The width is not part of it, so test-in groups have
    // no defaults.
    EXPECT_EQ(m_die->get_default_groups().size(), 474u) << c.device;
  }
}

TEST_F(GlevorHssiInterfaceTest, GroupShapes) {
  build();
  // A LEIM group: three stages, the selection codes; a test-in one has the same.
  for (ASMDB_ARCH_GROUP_STD* group : {std_group(1294, -1, 217), std_group(1360, kWidth - 1, 228)}) {
    // Fatal, since the checks below use the pointer. Index kWidth - 1 is the last test-in group
    // and so shows that the build ran to the end of the width.
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->get_num_mux_slots(), 3u);
    // -1 is the state before any line has come. The fill-in later turns codes that are still -1
    // into -2, so the two can be told apart.
    EXPECT_EQ(codes(group, 0, 0), std::vector<int>(kLabLines, -1));
    // The three slots hold 14 first-stage bits, 2 second-stage bits and 1 clock input. Slot 2 is
    // the one written when an HSSIIN source feeds a clock.
    EXPECT_EQ(group->get_mux(0, 0)->get_size(), 14u);
    EXPECT_EQ(group->get_mux(0, 1)->get_size(), 2u);
    EXPECT_EQ(group->get_mux(0, 2)->get_size(), 1u);
    // The first selection vector holds each LAB line's own number, 0 to 47, and the second holds 1
    // throughout.
    std::vector<int> first(kLabLines), second(kLabLines, 1);
    for (unsigned s = 0; s < kLabLines; ++s) first[s] = static_cast<int>(s);
    EXPECT_EQ(mux_values(group->get_selection_mux(0)), first);
    EXPECT_EQ(mux_values(group->get_selection_mux(1)), second);
  }
  EXPECT_EQ(std_group(1294, -1, 217)->get_num_instances(), 8u);
  // One past the last index: the build must not make a group for the width itself.
  EXPECT_EQ(std_group(1360, kWidth, 228), nullptr);
  // Clock muxes of seven inputs, the wrap-back bits of the hard IPs.
  EXPECT_EQ(std_group(1273, 3, 68)->get_mux(1, 0)->get_size(), 7u);
  // The clock-mux side needs as many test-in groups as the LEIM side, so its last index is checked
  // as well.
  EXPECT_NE(std_group(1361, kWidth - 1, 228), nullptr);
  ASMDB_ARCH_GROUP_DUMB* wrap = fabgen_find_arch_group_dumb(m_die.get(), GT(1373), -1, BT(227));
  ASSERT_NE(wrap, nullptr);
  // One bit for each of the two hard IPs.
  EXPECT_EQ(wrap->get_count(), 2u);
  // The fixed groups: the codes of settings 0 to 2, default 0.
  const std::vector<std::pair<ASMDB_ARCH_GROUP_STD*, std::vector<int>>> fixed = {{std_group(1854, -1, 68), {2, 1, -2}},
                                                                                 {std_group(1855, -1, 71), {0, 1, 2}}};
  for (const auto& [group, aux] : fixed) {
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(mux_values(group->get_aux_mux(0)), aux);
    // Two bits are enough for the three settings whose codes are listed above.
    EXPECT_EQ(group->get_mux(0, 0)->get_size(), 2u);
  }
  EXPECT_EQ(std_group(1854, -1, 68)->get_num_instances(), 2u);
  // Defaults: each before its group; none for "TEST_IN_HIP" bit 3.
  std::map<std::pair<int, int>, int> defaults;
  // Collected into a map by type and index, as a default group is found through the group it
  // points to. A second default for the same group would overwrite the first here, so the exact
  // number is left to the count of 474 in the test before.
  for (ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups()) {
    const auto* setting = dynamic_cast<ASMDB_DEFAULT_MUX_SETTING*>(d);
    // Fatal because the next line uses the pointer. It also states that the defaults on this die
    // are mux settings without exception, the ones of DUMB groups included.
    ASSERT_NE(setting, nullptr);
    const ASMDB_ARCH_GROUP_BASE* group = setting->get_group();
    defaults[{group->get_type(), group->get_index()}] = setting->get_setting();
  }
  EXPECT_EQ(defaults.count({1795, 3}), 0u);
  // Bit 4 has the default its row gives, which shows that the gap at bit 3 is an exception for one
  // position and not for the bus.
  EXPECT_EQ(defaults.at({1795, 4}), 1);
  EXPECT_EQ(defaults.count({1703, -1}), 0u);  // "WRENABLE_TX" has none
  EXPECT_EQ(defaults.at({1854, -1}), 0);
}

// ---------------------------------------------------------------- LEIM lines

TEST_F(GlevorHssiInterfaceTest, AFirstStageLineSetsItsRowsGroupAndItsTestInGroup) {
  build();
  // A triple with one unused place, to show that an unused line takes no code.
  const uint32_t lines[] = {0, 7, NONE};
  leim1("HSSI_QUADQ1_PCS2_POLINV_RX", 500, 3, 5, lines);
  // Channel 2 of quad 1; the test-in group of row 3, LEIM 5: 32 + 5.
  EXPECT_EQ(hits(m_die.get(), 500), (std::vector<std::string>{"1294:-1:217@6/0.0", "1360:37:228@0/0.0"}));
  EXPECT_EQ(codes(std_group(1294, -1, 217), 6, 0), unset_but(kLabLines, {{0, 1}, {7, 1}}));
  EXPECT_EQ(codes(std_group(1360, 37, 228), 0, 0), unset_but(kLabLines, {{0, 1}, {7, 1}}));
  // Another triple of the signal takes the next setting.
  const uint32_t other[] = {1, 2, 3};
  leim1("HSSI_QUADQ1_PCS2_POLINV_RX", 501, 3, 5, other);
  EXPECT_EQ(hits(m_die.get(), 501), (std::vector<std::string>{"1294:-1:217@6/0.1", "1360:37:228@0/0.1"}));
  EXPECT_EQ(codes(std_group(1294, -1, 217), 6, 0), unset_but(kLabLines, {{0, 1}, {1, 2}, {2, 2}, {3, 2}, {7, 1}}));
  // The triples are kept under the row's place in the table and the test-in row's.
  const auto& stored = m_builder->m_hssi_interface_leim_maps[0].m_line_indicies;
  // Two keys for two lines: triples of one signal share a key, and the test-in group keeps its own
  // list. Key 12 is row 13 counted from 0, "POLINV_RX", and 130 is the last row.
  EXPECT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored.count(12), 1u);
  EXPECT_EQ(stored.count(130), 1u);
  // The lines came with map 0. The second map has its own triples, so a second-stage line must
  // name the map its first-stage line used.
  EXPECT_TRUE(m_builder->m_hssi_interface_leim_maps[1].m_line_indicies.empty());
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(m_caches.size(), 1u);
}

// Lines of one signal that follow each other reuse the last line's groups only at its row and
// LEIM: another LEIM or row reaches its own test-in group ((row - 2) x 32 + LEIM).
TEST_F(GlevorHssiInterfaceTest, ALineReusesTheLastLinesGroupsOnlyAtTheSamePlace) {
  build();
  const uint32_t lines[] = {0, 7, NONE};
  // row and HSSIIN number change one at a time between the cases, so a group wrongly kept from the
  // line before shows up as the old test-in index.
  struct LINE {
    int rba_row;
    uint32_t hssiin;
    std::vector<std::string> hits;
  };
  // The third line moves to LEIM 6, (3 - 2) x 32 + 6 = 38. The fourth moves to row 4 as well, (4 -
  // 2) x 32 + 6 = 70. The last returns to the first place and must find group 37 again.
  const std::vector<LINE> cases = {
      {3, 5, {"1294:-1:217@6/0.0", "1360:37:228@0/0.0"}}, {3, 5, {"1294:-1:217@6/0.0", "1360:37:228@0/0.0"}},
      {3, 6, {"1294:-1:217@6/0.0", "1360:38:228@0/0.0"}}, {4, 6, {"1294:-1:217@6/0.0", "1360:70:228@0/0.0"}},
      {3, 5, {"1294:-1:217@6/0.0", "1360:37:228@0/0.0"}},
  };
  int address = 800;
  for (const LINE& line : cases) {
    leim1("HSSI_QUADQ1_PCS2_POLINV_RX", ++address, line.rba_row, line.hssiin, lines);
    // Read at once after the line: the triple stays the same, so setting 0 is used again and the
    // next address replaces this one in the signal's group.
    EXPECT_EQ(hits(m_die.get(), address), line.hits) << address;
  }
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(m_caches.size(), 1u);
  // What the lines remembered is forgotten when a read ends.
  EXPECT_GT(m_builder->num_remembered_names(), 0u);
  // The memo belongs to one read. A caller has to drop it when the read ends, since what it
  // remembers about a name holds for the die that was being filled.
  m_builder->forget_name_memos();
  EXPECT_EQ(m_builder->num_remembered_names(), 0u);
}

TEST_F(GlevorHssiInterfaceTest, OnlyLinesOfTheInterfaceRowsCount) {
  build();
  const uint32_t lines[] = {0, 1, 2};
  // 2 and 27 are the ends of the window and 1 and 28 their neighbours outside. Row 27 with LEIM 0
  // reaches test-in group (27 - 2) x 32 = 800.
  const std::vector<std::pair<int, std::vector<std::string>>> rows = {
      {1, {}},
      {2, {"1294:-1:217@0/0.0", "1360:0:228@0/0.0"}},
      {27, {"1294:-1:217@0/0.0", "1360:800:228@0/0.0"}},
      {28, {}},
  };
  int address = 600;
  for (const auto& [row, expected] : rows) {
    // A line outside the window leaves even the signal's own group untouched. Clock-mux lines
    // differ in this: there the main rows are written at any row.
    leim1("HSSI_QUADQ0_PCS0_POLINV_RX", ++address, row, 0, lines);
    EXPECT_EQ(hits(m_die.get(), address), expected) << row;
  }
  // Outside the rows even a name no row takes passes silently.
  leim1("HSSI_QUADQ0_PCS0_BOGUS", 700, 28, 0, lines);
  EXPECT_TRUE(report_texts().empty());
  // Nothing was filed, because the row is checked before the name is looked up.
  EXPECT_EQ(read_file(INTERFACE_FILE), "");
}

// A row holds 32 test-in groups: an "HSSIIN" number past them would be the next row's group
// (row 3's LEIM 0 for "HSSIIN32" on row 2). Such a line writes its signal's own groups and no
// test-in group, with one report per line; outside the rows it stays silent.
TEST_F(GlevorHssiInterfaceTest, AnHssiinNumberPastItsRowsTestInGroupsIsReported) {
  build();
  const uint32_t lines[] = {0, 1, 2};
  const char* const name = "HSSI_QUADQ0_PCS0_POLINV_RX";
  // The report quotes the number as given, followed by the signal name.
  const std::string past = std::string("Unexpected HSSIIN index 32: ") + name;
  struct CASE {
    int rba_row;
    uint32_t hssiin;
    std::vector<std::string> hits;
    std::vector<std::string> reports;
  };
  // The limit is 32 per row and not the number of groups on the die. Row 27 with 40 would give 25
  // x 32 + 40 = 840, which exists among the 1728 groups but belongs to row 28's range. 0xFFFFFFFF
  // is printed as 4294967295, so the number is handled as unsigned and cannot wrap round to a
  // small index.
  const std::vector<CASE> cases = {
      {2, 31, {"1294:-1:217@0/0.0", "1360:31:228@0/0.0"}, {}},
      {2, 32, {"1294:-1:217@0/0.0"}, {past}},
      // The same line again is reported again.
      {2, 32, {"1294:-1:217@0/0.0"}, {past}},
      {27, 40, {"1294:-1:217@0/0.0"}, {std::string("Unexpected HSSIIN index 40: ") + name}},
      {2, 0xFFFFFFFFu, {"1294:-1:217@0/0.0"}, {std::string("Unexpected HSSIIN index 4294967295: ") + name}},
      // Group 32 is row 3's LEIM 0.
      {3, 0, {"1294:-1:217@0/0.0", "1360:32:228@0/0.0"}, {}},
      {28, 32, {}, {}},
  };
  int address = 650;
  for (const CASE& c : cases) {
    // Cleared per case, so a report that comes once per line is told apart from one that comes
    // once per signal.
    MSG_INTERNAL_ERROR::clear_reports();
    leim1(name, ++address, c.rba_row, c.hssiin, lines);
    EXPECT_EQ(hits(m_die.get(), address), c.hits) << address;
    EXPECT_EQ(report_texts(), c.reports) << address;
    for (const auto& report : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(report.path, INTERFACE_PATH);
  }
  // No test-in group took a faulty line's triple: group 32 holds row 3's only.
  EXPECT_EQ(mux_values(std_group(1360, 32, 228)->get_mux(0, 0)),
            (std::vector<int>{656, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

// The clock-mux lines: the mux name's number picks the test-in clock mux of the row, an
// "HSSIIN" source's number the test-in LEIM's clock input; each is bounded by the row's 32.
TEST_F(GlevorHssiInterfaceTest, AClockLinesTestInNumberPastItsRowIsReported) {
  build();
  // The target has a clock-mux row (type 1276) and a LEIM row (type 1283), so one line can be seen
  // in both kinds of groups.
  const char* const target = "HSSI_QUADQ0_PCS1_PLD_RX_CLK";
  struct CASE {
    const char* mux;
    const char* source;
    std::vector<std::string> hits;
    std::vector<std::string> reports;
  };
  // "IOR0" is input 1 of the mux, as input 0 is kept for an HSSIIN source. The two numbers are
  // checked apart from each other: with "HSSIIN32" the clock muxes and the signal's own LEIM clock
  // input are still written, and just the test-in LEIM is left out.
  const std::vector<CASE> cases = {
      {"HSSI_CLKMUX31", "IOR0", {"1276:-1:217@1/0.1", "1361:31:228@0/0.1"}, {}},
      {"HSSI_CLKMUX32", "IOR0", {"1276:-1:217@1/0.1"}, {std::string("Unexpected HSSI_CLKMUX index 32: ") + target}},
      {"HSSI_CLKMUX320", "IOR0", {"1276:-1:217@1/0.1"}, {std::string("Unexpected HSSI_CLKMUX index 320: ") + target}},
      {"HSSI_CLKMUX5",
       "HSSIIN32",
       {"1283:-1:217@1/2.0", "1276:-1:217@1/0.0", "1361:5:228@0/0.0"},
       {std::string("Unexpected HSSIIN index 32: ") + target}},
      {"HSSI_CLKMUX5",
       "HSSIIN31",
       {"1283:-1:217@1/2.0", "1360:31:228@0/2.0", "1276:-1:217@1/0.0", "1361:5:228@0/0.0"},
       {}},
  };
  int address = 3050;
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    // The row is 2 throughout, so the base is 0 and the number in the name is the index of the
    // group itself.
    m_builder->handle_hssi_interface_clkmux(at(++address, 2), m_die.get(), target, c.mux, c.source);
    EXPECT_EQ(hits(m_die.get(), address), c.hits) << c.mux << " " << c.source;
    EXPECT_EQ(report_texts(), c.reports) << c.mux << " " << c.source;
  }
  // Row 3's first test-in clock mux and LEIM clock input are untouched.
  EXPECT_EQ(mux_values(std_group(1361, 32, 228)->get_mux(0, 0)), std::vector<int>(7, -1));
  // Group 32 is what the number 32 on row 2 would have reached without the limit.
  EXPECT_EQ(mux_values(std_group(1360, 32, 228)->get_mux(0, 2)), std::vector<int>{-1});
}

// On a device of one interface row's test-in groups (extent 7: 32 x 7 - 192) the number past
// them gets the same report, in place of the missing group's; a row past the built groups
// still reports the missing group.
TEST_F(GlevorHssiInterfaceTest, OnAOneRowDeviceTheHssiinReportReplacesTheMissingGroups) {
  std::string text = read_file(DATA_DIR + "device.json");
  const std::string extent = "\"14\": {\"extent\": 60}";
  // Fatal, because replace would throw if the text were not there.
  ASSERT_NE(text.find(extent), std::string::npos);
  text.replace(text.find(extent), extent.size(), "\"14\": {\"extent\": 7}");
  // Replaces the device, builder and die that SetUp made. build() has to follow again, since the
  // new die is empty.
  load(text);
  build();
  // 32 x 7 - 192 = 32, so the groups 0 to 31 serve row 2 and there are none for the rows after it.
  ASSERT_EQ(m_builder->m_hssi_interface_cmu_testin_width, 32u);
  const uint32_t lines[] = {0, 1, 2};
  // On the larger die index 32 exists and here it does not. The report must be the same in both
  // cases, so the number has to be checked before the group is looked up.
  leim1("HSSI_QUADQ0_PCS0_POLINV_RX", 660, 2, 32, lines);
  EXPECT_EQ(hits(m_die.get(), 660), std::vector<std::string>{"1294:-1:217@0/0.0"});
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Unexpected HSSIIN index 32: HSSI_QUADQ0_PCS0_POLINV_RX"});
  MSG_INTERNAL_ERROR::clear_reports();
  // (3 - 2) x 32 + 0 = 32 is past the built groups. Row 3 is still within the window, as that
  // follows the device number and not the extent, so the line is handled and the lookup reports.
  leim1("HSSI_QUADQ0_PCS0_POLINV_RX", 661, 3, 0, lines);
  EXPECT_EQ(hits(m_die.get(), 661), std::vector<std::string>{"1294:-1:217@0/0.0"});
  EXPECT_EQ(report_texts(), std::vector<std::string>{"arch_group != NULL"});
}

TEST_F(GlevorHssiInterfaceTest, TheTxDataBusSharesItsPositions) {
  build();
  const uint32_t lines[] = {0, 1, 2};
  struct CASE {
    // The number after "_TXD" in the signal name, 0 to 21 on the 22-wide main group.
    int position;
    std::vector<std::string> groups;  // besides the test-in group
    std::vector<std::string> reports;
  };
  // The 22 positions are two halves of 11. Within a half, places 0 to 9 also belong to group 1321,
  // place 8 to 1323, 9 to 1324 and 10 to 1325, where the index is the half. Position 19 is place 8
  // of the second half: 1321 gets 19 - 1 = 18, one less for the place 10 skipped in the first
  // half, and 1323 gets 1.
  const std::vector<CASE> cases = {
      {0, {"1322:0:218@1/0.0", "1321:0:218@1/0.0"}, {}},
      {8, {"1322:8:218@1/0.0", "1321:8:218@1/0.0", "1323:0:218@1/0.0"}, {}},
      {9, {"1322:9:218@1/0.0", "1321:9:218@1/0.0", "1324:0:218@1/0.0"}, {}},
      {10, {"1322:10:218@1/0.0", "1325:0:218@1/0.0"}, {}},
      {11, {"1322:11:218@1/0.0", "1321:10:218@1/0.0"}, {}},
      {19, {"1322:19:218@1/0.0", "1321:18:218@1/0.0", "1323:1:218@1/0.0"}, {}},
      {20, {"1322:20:218@1/0.0", "1321:19:218@1/0.0", "1324:1:218@1/0.0"}, {}},
      {21, {"1322:21:218@1/0.0", "1325:1:218@1/0.0"}, {}},
      // Past the bus: no group, and none of the sub-groups takes it; nor the test-in group,
      // whose entry holds the line before.
      {22, {}, {"bus_index >=0 && bus_index <static_cast<DWORD>(m_index_size)", "ret != NULL", "arch_group != NULL"}},
  };
  int address = 800;
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    leim1("HSSI_QUADQ0_PCS1_TXD" + std::to_string(c.position), ++address, 2, 3, lines);
    std::vector<std::string> expected = c.groups;
    // A line that could be placed also reaches test-in group 3, from row 2 and HSSIIN 3. It is
    // left out for position 22, where the line is not written at all.
    if (c.reports.empty()) expected.push_back("1360:3:228@0/0.0");
    std::vector<std::string> got = hits(m_die.get(), address);
    // hits() follows the order of groups on the die and the cases follow the order of the bus, so
    // both are sorted before the comparison.
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected) << c.position;
    EXPECT_EQ(report_texts(), c.reports) << c.position;
  }
}

TEST_F(GlevorHssiInterfaceTest, TheCmuChannelRowsTakeTheChannelFromTheName) {
  build();
  const uint32_t lines[] = {0, 1, 2};
  // The channel number in the name becomes the index of the group and the quad the instance: quad
  // 1, channel 3 gives "1350:3:68@1". For the name the getter refuses, the matcher has already
  // accepted the row, so the line passes without a report or a filed name.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"HSSI_QUADQ1_PMA3_RX_DET_CLK", {"1350:3:68@1/0.0"}},
      {"HSSI_QUADQ1_PCS3_RX_DET_CLK", {}},  // the getter wants "PMA"
      {"HSSI_QUADQ0_PMA2_RXURSTPMA", {"1347:2:68@0/0.0"}},
      {"HSSI_QUADQ0_PCS1_RXURSTPCS", {"1345:1:68@0/0.0"}},
      {"HSSI_QUADQ0_PMA0_URX_PDB", {"1349:0:68@0/0.0"}},
  };
  int address = 900;
  for (const auto& [name, expected] : cases) {
    leim1(name, ++address, 2, 1, lines);
    std::vector<std::string> want = expected;
    // Appended last because this comparison is not sorted: on the die the test-in groups stand
    // behind those of block 68.
    want.push_back("1360:1:228@0/0.0");
    EXPECT_EQ(hits(m_die.get(), address), want) << name;
  }
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(GlevorHssiInterfaceTest, SecondStageAndClockInputLines) {
  build();
  const uint32_t lines[] = {1, NONE, 4};
  // This first-stage line has to come first. The second-stage calls below pass no LAB lines, so
  // they depend on the triple stored here under map 1 to know which lines get a code.
  leim1("HSSI_HIPH1_CORE_RST", 1000, 4, 2, lines, 0, 1);
  // One second-stage setting takes two entries. Entry n of the three arrays belongs together, so
  // this one joins MXA0 to LEIM0 as BUF and MXA1 to MXA_D as INV.
  const std::string a_sources[] = {"MXA0", "MXA1"}, a_destinations[] = {"LEIM0", "MXA_D"},
                    a_polarities[] = {"BUF", "INV"};
  const std::string b_sources[] = {"MXA2", "MXA_D"}, b_destinations[] = {"LEIM0", "LEIM0"},
                    b_polarities[] = {"BUF", "BUF"};
  // Slot 1, setting 0, map 1: the first of the two second-stage bits. The arrays replace the
  // triple, which is null here.
  m_builder->handle_hssi_interface_leim(at(1001, 4), m_die.get(), "HSSI_HIPH1_CORE_RST", 2, &m_caches, nullptr, 0, 1, 1,
                                        a_destinations, a_sources, a_polarities);
  ASMDB_ARCH_GROUP_STD* core = std_group(1384, -1, 227);
  // (4 - 2) x 32 + 2 = 66 is the test-in group of row 4, LEIM 2.
  ASMDB_ARCH_GROUP_STD* testin = std_group(1360, 66, 228);
  EXPECT_EQ(codes(core, 1, 1), std::vector<int>(kLabLines, -1)) << "a 2A line writes no codes";
  // The second bit is setting 1 of the same slot. With both bits known the path of each node is
  // complete, and the codes for both groups are written now.
  m_builder->handle_hssi_interface_leim(at(1002, 4), m_die.get(), "HSSI_HIPH1_CORE_RST", 2, &m_caches, nullptr, 1, 1, 1,
                                        b_destinations, b_sources, b_polarities);
  // Each address stands at its setting number, so the two bits do not overwrite one another.
  EXPECT_EQ(mux_values(core->get_mux(1, 1)), (std::vector<int>{1001, 1002}));
  EXPECT_EQ(mux_values(testin->get_mux(0, 1)), (std::vector<int>{1001, 1002}));
  // Node 0 gives 3, node 2 gives 0, in both groups.
  EXPECT_EQ(codes(core, 1, 1), unset_but(kLabLines, {{1, 3}, {4, 0}}));
  EXPECT_EQ(codes(testin, 0, 1), unset_but(kLabLines, {{1, 3}, {4, 0}}));
  // The LEIM's clock input.
  m_builder->handle_hssi_interface_leim(at(1003, 4), m_die.get(), "HSSI_HIPH1_CORE_RST", 2, nullptr, nullptr, 0, 0, 2,
                                        nullptr, nullptr, nullptr);
  // The clock input is slot 2 with the single setting 0. It needs no triple, no arrays and no
  // cache map, and all of them are null in the call above.
  EXPECT_EQ(hits(m_die.get(), 1003), (std::vector<std::string>{"1384:-1:227@1/2.0", "1360:66:228@0/2.0"}));
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(GlevorHssiInterfaceTest, LinesThatCannotBeWrittenWriteNothing) {
  build();
  const uint32_t lines[] = {0, 1, 2};
  struct CASE {
    // Names the case in a failure message.
    const char* what;
    std::function<void()> call;
    // Compared with the die after the loop and not inside it. For the first four cases the list is
    // empty and the check below states this directly.
    std::vector<std::string> hits;
    std::vector<std::string> reports;
  };
  // Stands in for arrays that are present, so the case below differs in just the one that is null.
  const std::string two[] = {"A", "B"};
  const std::vector<CASE> cases = {
      {"a third map",
       [&] { leim1("HSSI_QUADQ0_PCS0_POLINV_RX", 1100, 2, 0, lines, 0, 2); },
       {},
       {"leim_map_select < 2"}},
      {"no caches",
       [&] {
         // A first-stage line must have a cache map. Without one neither the signal's group nor
         // the test-in group is written. The clock input in the test above manages with null.
         m_builder->handle_hssi_interface_leim(at(1101, 2), m_die.get(), "HSSI_QUADQ0_PCS0_POLINV_RX", 0, nullptr,
                                               lines, 0, 0, 0, nullptr, nullptr, nullptr);
       },
       {},
       {"cache_map != NULL"}},
      {"no entries",
       [&] {
         // One null array out of three is enough to refuse a second-stage line, and the check
         // comes before anything is written.
         m_builder->handle_hssi_interface_leim(at(1102, 2), m_die.get(), "HSSI_QUADQ0_PCS0_POLINV_RX", 0, &m_caches,
                                               nullptr, 0, 0, 1, two, nullptr, two);
       },
       {},
       {"destinations != NULL && sources != NULL && polarities != NULL"}},
      {"another slot",
       [&] {
         // Slots 0 to 2 are the ones that exist. Another number is passed over without a report,
         // so a wrong slot shows up as an absent bit and not as a message.
         m_builder->handle_hssi_interface_leim(at(1103, 2), m_die.get(), "HSSI_QUADQ0_PCS0_POLINV_RX", 0, &m_caches,
                                               lines, 0, 0, 3, nullptr, nullptr, nullptr);
       },
       {},
       {}},
      // The test-in group has one block: block X 1 lies past it; the row's group is written.
      {"block X 1",
       [&] { leim1("HSSI_QUADQ0_PCS0_POLINV_RX", 1104, 2, 0, lines, 1); },
       {"1294:-1:217@0/0.0"},
       {"index < arch_group->get_num_instances()"}},
      // A quad the coordinate map does not list: the name scheme's report, then nothing.
      {"no quad",
       [&] { leim1("HSSI_QUADQ9_PCS0_POLINV_RX", 1105, 2, 0, lines); },
       {"1360:0:228@0/0.0"},
       {"Unrecognized index found in the RBA: Q9"}},
  };
  // The cases run in order on one die, with addresses 1100 to 1105 in the same sequence. That lets
  // the checks after the loop find each one.
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    c.call();
    EXPECT_EQ(report_texts(), c.reports) << c.what;
  }
  EXPECT_EQ(hits(m_die.get(), 1100), std::vector<std::string>{});
  EXPECT_EQ(hits(m_die.get(), 1101), std::vector<std::string>{});
  EXPECT_EQ(hits(m_die.get(), 1102), std::vector<std::string>{});
  EXPECT_EQ(hits(m_die.get(), 1103), std::vector<std::string>{});
  // Case 4 is block X 1. The row's group takes its instance from the name, so X does not matter
  // there and the write succeeds. The test-in group uses X as its instance, and 1 is not below its
  // count of 1.
  EXPECT_EQ(hits(m_die.get(), 1104), cases[4].hits);
  // Case 5 is the unknown quad. The test-in group needs no quad, as it is chosen from the row and
  // HSSIIN number, so it is written while the signal's own group is not.
  EXPECT_EQ(hits(m_die.get(), 1105), cases[5].hits);
}

TEST_F(GlevorHssiInterfaceTest, ANameNoRowTakesIsFiled) {
  build();
  const uint32_t lines[] = {0, 1, 2};
  // "_BOGUS" is in no pattern of block 217, 218 or 219, although the block words of the name are
  // valid.
  leim1("HSSI_QUADQ0_PCS1_BOGUS", 1200, 2, 4, lines);
  // The test-in row takes every name: its group has the bit all the same.
  EXPECT_EQ(hits(m_die.get(), 1200), std::vector<std::string>{"1360:4:228@0/0.0"});
  // For a LEIM line a hit in the test-in row does not count as the name being known. The name goes
  // to the file, the log and the reports together.
  EXPECT_EQ(read_file(INTERFACE_FILE), "LEIM: HSSI_QUADQ0_PCS1_BOGUS\n");
  EXPECT_EQ(log(), "**** Unable to handle leim: HSSI_QUADQ0_PCS1_BOGUS\n");
  ASSERT_EQ(report_texts(), std::vector<std::string>{UNKNOWN_BIT});
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, INTERFACE_PATH);
  // A name the ignore rule lets pass is filed nowhere.
  leim1("HSSI_QUADQ0_PCS1_A_NC_B", 1201, 2, 4, lines);
  EXPECT_EQ(hits(m_die.get(), 1201), std::vector<std::string>{"1360:4:228@0/0.0"});
  // The file still has the one line of the first call, so the ignored name added nothing.
  EXPECT_EQ(read_file(INTERFACE_FILE), "LEIM: HSSI_QUADQ0_PCS1_BOGUS\n");
  EXPECT_EQ(log(), "");
  EXPECT_TRUE(report_texts().empty());
}

// ---------------------------------------------------------------- fill-ins

TEST_F(GlevorHssiInterfaceTest, TheLeimFillInMarksWhatNoLineSet) {
  fabgen_set_num_associated_lablines("HIOR", kLabLines);
  build();
  // One LEIM fully driven on instance 0: 14 triples over 42 lines.
  for (uint32_t s = 0; s < 14; ++s) {
    const uint32_t lines[] = {3 * s, 3 * s + 1, 3 * s + 2};
    leim1("HSSI_QUADQ0_PCS0_POLINV_RX", static_cast<int>(2000 + s), 2, 0, lines);
  }
  MSG_INTERNAL_ERROR::clear_reports();
  // One clock line more than the unset test-in clock inputs allow.
  m_builder->m_hssi_clk2leim_map["X"] = 1;
  m_builder->fill_in_half_populated_hssi_interface_leim_archgroups(m_die.get(), &m_caches);
  ASMDB_ARCH_GROUP_STD* driven = std_group(1294, -1, 217);
  std::vector<int> expected_codes(kLabLines, -2);
  for (uint32_t s = 0; s < 14; ++s)
    for (uint32_t n = 0; n < 3; ++n) expected_codes[3 * s + n] = 1 << s;
  EXPECT_EQ(codes(driven, 0, 0), expected_codes);
  EXPECT_EQ(codes(driven, 1, 0), std::vector<int>(kLabLines, -2));
  // Marks left by the fill-in differ by kind: -3 for a first-stage bit with no line, -2 for a LAB
  // line with no code, and -5 for an open clock input.
  EXPECT_EQ(mux_values(driven->get_mux(1, 0)), std::vector<int>(14, -3));
  EXPECT_EQ(mux_values(driven->get_mux(0, 2)), std::vector<int>{-5});
  // Codes of the second stage remain -1, so -1 after a fill-in is normal there.
  EXPECT_EQ(codes(driven, 0, 1), std::vector<int>(kLabLines, -1)) << "the second stage stays";
  // Each instance mux but the two driven (the row's and the test-in group's) misses its 6
  // holes and its 14 bits; every test-in clock input is unset, as no clock line came.
  uint32_t muxes = 0;
  TABLE leim;
  m_builder->populate_hssi_interface_leim_arch_group(leim);
  // Counts one mux per instance and bus position. The named rows give 744 for blocks 217 to 219,
  // 58 for block 68, 718 for block 227 and 3 for block 71, and the test-in row adds 1728: 3251 in
  // total.
  for (const HELPER& h : leim) muxes += h.m_num_instances * (h.m_index_size == -1 ? 1 : h.m_index_size);
  // Both checks compare with the counts of a fully driven mux and so report on each untouched one:
  // 3251 - 2 = 3249 times. The test-in mux spared is group 0, from row 2 and HSSIIN 0.
  EXPECT_EQ(count_reports_of("aux_hole_count == expected_number_of_aux_mux_holes"), static_cast<int>(muxes - 2));
  EXPECT_EQ(count_reports_of("missing_count == expected_number_of_level0_mux_holes"), static_cast<int>(muxes - 2));
  EXPECT_EQ(count_reports_of("num_indexes == (int)(sub_archgroup_not_set + m_hssi_clk2leim_map.size())"), 1);
  // Two reports per undriven mux and one for the clock count: 2 x 3249 + 1 = 6499. The total makes
  // sure there is no report of another kind.
  EXPECT_EQ(report_texts().size(), 2u * (muxes - 2) + 1);
}

TEST_F(GlevorHssiInterfaceTest, TheFillInsSkipGroupsTheBuildDidNotMake) {
  fabgen_set_num_associated_lablines("HIOR", kLabLines);
  // Set by hand since build() is not called and the die stays empty. The small width keeps the
  // test-in part of the loops to 2 groups, so the LEIM fill-in looks for 484 + 2 groups and the
  // clock-mux fill-in for 2.
  m_builder->m_hssi_interface_cmu_testin_width = 2;
  m_builder->fill_in_half_populated_hssi_interface_leim_archgroups(m_die.get(), nullptr);
  m_builder->fill_in_hssi_interface_cmutestin_clkmux_archgroups(m_die.get(), nullptr);
  // Reported, nothing written (there is nothing).
  EXPECT_EQ(count_reports_of("arch_group != NULL"), 486 + 2);
}

// ---------------------------------------------------------------- clock-mux lines

TEST_F(GlevorHssiInterfaceTest, ClockLinesTakeTheirSourcesInput) {
  build();
  struct CASE {
    const char* target;
    // Decides the mux input: "IOR" with number n is input n + 1, so "IOR5" gives 6, and the
    // "_NC_3" source gives 4. Input 0 is left for HSSIIN sources.
    const char* source;
    int row;
    std::vector<std::string> hits;
    std::vector<std::string> reports;
  };
  // Two groups are written per line within the rows, the target's own and the test-in mux, here 5
  // from "HSSI_CLKMUX5" or 32 + 5 = 37 on row 3. Hence a source that cannot be placed is reported
  // twice, once for each. "IOR6" would be input 7, while a mux of seven has inputs 0 to 6.
  const std::vector<CASE> cases = {
      {"HSSI_QUADQ0_PCS1_PLD_RX_CLK", "IOR0", 2, {"1276:-1:217@1/0.1", "1361:5:228@0/0.1"}, {}},
      {"HSSI_QUADQ0_PCS1_PLD_TX_CLK", "IOR5", 3, {"1275:-1:218@1/0.6", "1361:37:228@0/0.6"}, {}},
      {"HSSI_AUXA0_CAL_CLK", "X_NC_3", 2, {"1281:-1:71@0/0.4", "1361:5:228@0/0.4"}, {}},
      {"HSSI_QUADQ1_PMA2_RX_DET_CLK", "IOR1", 2, {"1273:2:68@1/0.2", "1361:5:228@0/0.2"}, {}},
      // Outside the rows only the main rows count.
      {"HSSI_HIPH0_PLD_CLK", "IOR2", 30, {"1279:-1:227@0/0.3"}, {}},
      // Input 7 lies past the mux; a source of no input is reported and set nowhere.
      {"HSSI_HIPH0_CORE_CLK_IN", "IOR6", 2, {}, {"bit_index < 7", "bit_index < 7"}},
      {"HSSI_HIPH0_CORE_CLK_IN",
       "XIOR1",
       2,
       {},
       {"Invalid HSSI INTERFACE fast mux input signal.", "Invalid HSSI INTERFACE fast mux input signal."}},
      // The test-in row takes every target: nothing is filed.
      {"HSSI_QUADQ0_PCS1_BOGUS", "IOR0", 2, {"1361:5:228@0/0.1"}, {}},
      {"HSSI_QUADQ0_PCS1_BOGUS", "IOR0", 40, {}, {}},
  };
  int address = 3000;
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    m_builder->handle_hssi_interface_clkmux(at(++address, c.row), m_die.get(), c.target, "HSSI_CLKMUX5", c.source);
    EXPECT_EQ(hits(m_die.get(), address), c.hits) << c.target << " " << c.source;
    EXPECT_EQ(report_texts(), c.reports) << c.target << " " << c.source;
  }
  // This map counts targets clocked from an HSSIIN source, and none of the sources above is one.
  // The two fill-ins use its size in their checks.
  EXPECT_TRUE(m_builder->m_hssi_clk2leim_map.empty());
  EXPECT_EQ(read_file(INTERFACE_FILE), "");
}

TEST_F(GlevorHssiInterfaceTest, AClockFromAnHssiinLeimReachesTheLeimGroups) {
  build();
  // Such a source means that the clock comes through a LEIM. The line therefore sets the clock
  // input of two LEIM groups, the target's own and test-in 7, as well as input 0 of both clock
  // muxes.
  m_builder->handle_hssi_interface_clkmux(at(3100, 2), m_die.get(), "HSSI_QUADQ0_PCS1_PLD_RX_CLK", "HSSI_CLKMUX5",
                                          "HSSIIN7");
  EXPECT_EQ(hits(m_die.get(), 3100), (std::vector<std::string>{"1283:-1:217@1/2.0", "1360:7:228@0/2.0",
                                                               "1276:-1:217@1/0.0", "1361:5:228@0/0.0"}));
  // The key is the target name, so several lines for one target would count as one entry in the
  // size the fill-ins use.
  EXPECT_EQ(m_builder->m_hssi_clk2leim_map, (std::map<std::string, int>{{"HSSI_QUADQ0_PCS1_PLD_RX_CLK", 1}}));
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(GlevorHssiInterfaceTest, TheTestInClockFillInCountsTheMuxesLeftOpen) {
  build();
  // Test-in mux 0: every input; mux 1: inputs 1 to 6 and an "HSSIIN" clock.
  for (int n = 0; n < 6; ++n) {
    // "IOR0" to "IOR5" fill inputs 1 to 6 and leave input 0 open. The targets "T0" and "T1" match
    // no named row, so the test-in muxes alone are written.
    m_builder->handle_hssi_interface_clkmux(at(3200 + n, 2), m_die.get(), "T0", "HSSI_CLKMUX0",
                                            "IOR" + std::to_string(n));
    m_builder->handle_hssi_interface_clkmux(at(3210 + n, 2), m_die.get(), "T1", "HSSI_CLKMUX1",
                                            "IOR" + std::to_string(n));
  }
  // "IOR9" would be input 10, past the seven inputs, so this line writes nothing and input 0 of
  // mux 0 stays open for the fill-in.
  m_builder->handle_hssi_interface_clkmux(at(3220, 2), m_die.get(), "T0", "HSSI_CLKMUX0", "IOR9");
  // Sets input 0 of mux 1 and enters "T1" in m_hssi_clk2leim_map, which makes up the one mux that
  // the fill-in does not count as open.
  m_builder->handle_hssi_interface_clkmux(at(3221, 2), m_die.get(), "T1", "HSSI_CLKMUX1", "HSSIIN1");
  m_builder->handle_hssi_interface_clkmux(at(3222, 2), m_die.get(), "T2", "HSSI_CLKMUX2", "IOR2");
  // Drops the reports of the set-up, "IOR9" among them, so the check below sees the fill-in alone.
  MSG_INTERNAL_ERROR::clear_reports();
  m_builder->fill_in_hssi_interface_cmutestin_clkmux_archgroups(m_die.get(), nullptr);
  EXPECT_EQ(mux_values(std_group(1361, 0, 228)->get_mux(0, 0)),
            (std::vector<int>{-5, 3200, 3201, 3202, 3203, 3204, 3205}));
  EXPECT_EQ(mux_values(std_group(1361, 1, 228)->get_mux(0, 0)),
            (std::vector<int>{3221, 3210, 3211, 3212, 3213, 3214, 3215}));
  // "IOR2" is input 3. An open input 0 is marked -5 and the other open inputs -3, and addresses
  // already set are kept.
  EXPECT_EQ(mux_values(std_group(1361, 2, 228)->get_mux(0, 0)), (std::vector<int>{-5, -3, -3, 3222, -3, -3, -3}));
  // Groups 0 and 2 to W - 1 are open, group 1 fed by "HSSIIN": W = (W - 1) + 1.
  EXPECT_TRUE(report_texts().empty());
  // Another "HSSIIN" clock upsets the count.
  m_builder->m_hssi_clk2leim_map["T9"] = 1;
  m_builder->fill_in_hssi_interface_cmutestin_clkmux_archgroups(m_die.get(), nullptr);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"m_hssi_interface_cmu_testin_width == "
                                                     "static_cast<DWORD>(testin_fast_mux_not_set + "
                                                     "m_hssi_clk2leim_map.size())"});
}

// ---------------------------------------------------------------- RPI bits

TEST_F(GlevorHssiInterfaceTest, RpiBitsReachTheirInvertGroups) {
  build();
  // The table key is the RPI name, an underscore and the block number in the signal name. Quad 1
  // makes this "PCS_RPI_1", and the next line makes "PCS_RPI_0". The order of the insertions does
  // not matter.
  m_builder->insert_hssi_rpi_table("PCS_RPI", "HSSI_QUADQ1_PCS2_POLINV_RX");
  m_builder->insert_hssi_rpi_table("PCS_RPI", "HSSI_QUADQ0_PCS1_TXD19");
  m_builder->insert_hssi_rpi_table("HIP_RPI", "HSSI_HIPH1_TEST_IN_HIP3");
  m_builder->insert_hssi_rpi_table("AUX_RPI", "HSSI_AUXA0_CAL_PDB");
  struct CASE {
    bool hip;
    const char* rpi;
    // The block number that completes the key, so it must agree with the name stored above: index
    // 1 for hard IP H1, index 0 for AUX block A0.
    uint32_t index;
    std::vector<std::string> hits;
  };
  // The bit looks up the stored name and then the invert rows that match it. For "TXD19" these are
  // three: the main group at 19, group 1691 at 18 and 1693 at 1, the same division as for the LEIM
  // groups.
  const std::vector<CASE> cases = {
      {false, "PCS_RPI", 1, {"1664:-1:217@6"}},
      {false, "PCS_RPI", 0, {"1692:19:218@1", "1691:18:218@1", "1693:1:218@1"}},
      {true, "HIP_RPI", 1, {"1795:3:227@1"}},
      {false, "AUX_RPI", 0, {"1826:-1:71@0"}},
  };
  int address = 4000;
  for (const CASE& c : cases) {
    ++address;
    // Hard IP bits have an entry point of their own, but both use the same table and the same kind
    // of invert groups.
    const bool taken = c.hip ? m_builder->handle_hip_rpi_bit(m_die.get(), c.rpi, c.index, 77, address)
                             : m_builder->handle_rpi_bit(m_die.get(), c.rpi, c.index, 77, address);
    EXPECT_TRUE(taken);
    std::vector<std::string> got = hits(m_die.get(), address), expected = c.hits;
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected) << c.rpi;
  }
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(log(), "");
}

TEST_F(GlevorHssiInterfaceTest, AnRpiBitWithoutItsRowIsFiledOnce) {
  build();
  // No name was inserted for this key. The handler still returns true, so the result says that the
  // bit was dealt with and not that it was written.
  EXPECT_TRUE(m_builder->handle_rpi_bit(m_die.get(), "PCS_RPI", 1, 0, 4100));
  // The first call has left an empty name under the key. This call finds it, so "not found" is not
  // logged again, but the empty name matches no row and is filed once more.
  EXPECT_TRUE(m_builder->handle_rpi_bit(m_die.get(), "PCS_RPI", 1, 0, 4101));
  EXPECT_TRUE(m_builder->handle_hip_rpi_bit(m_die.get(), "HIP_RPI", 0, 0, 4102));
  // The key is logged once; each bit files an empty name.
  EXPECT_EQ(log(),
            " not found:PCS_RPI_1\n**** Unable to handle rpi: \n**** Unable to handle rpi: \n"
            "*****not found:HIP_RPI_0\n**** Unable to handle rpi: \n");
  EXPECT_EQ(read_file(INTERFACE_FILE), "RPI: \nRPI: \nRPI: \n");
  EXPECT_EQ(report_texts(), std::vector<std::string>(3, UNKNOWN_BIT));
  // Shows the empty entry the lookup left behind. An insertion for the same key replaces it later,
  // as the next step does for "HIP_RPI_0".
  EXPECT_EQ(m_builder->m_rpi_table.at("PCS_RPI_1"), "");
  // A name that the ignore rule lets pass is filed nowhere.
  m_builder->insert_hssi_rpi_table("HIP_RPI", "HSSI_HIPH0_EXTRA_X");
  MSG_INTERNAL_ERROR::clear_reports();
  // The name has no row, but the ignore rule accepts it, so it causes no report and the handler
  // still returns true.
  EXPECT_TRUE(m_builder->handle_hip_rpi_bit(m_die.get(), "HIP_RPI", 0, 0, 4103));
  EXPECT_TRUE(report_texts().empty());
}

// The interface records of GLEVOR's tables and the shared invert handler serving GLEVOR
// report under the GLEVOR interface's path; a record of another family's table keeps the
// record's own path.
TEST_F(GlevorHssiInterfaceTest, RecordAndRpiHandlerReportsCarryTheGlevorPath) {
  // The path a record uses when no family's table filler has given it another.
  const char* const RECORD_PATH = "db/fabgen3/fabgen3_molta_hssi_interface";
  TABLE table;
  m_builder->populate_hssi_interface_leim_arch_group(table);
  // Gives the first row with the pattern, row 48 for "_TXD". The pattern must be in the table, as
  // the result of the search is used without a check, and the reference holds as long as the table
  // is not changed.
  auto record_of = [&table](const std::string& pattern) -> HELPER& {
    return *std::find_if(table.begin(), table.end(), [&](const HELPER& r) { return r.m_pattern == pattern; });
  };
  // Same type, width, block and matcher as the "_TXD" row, but made directly and not by the GLEVOR
  // table filler. A different path in its reports can then have no other cause.
  HELPER other(GT(1322), 22, BT(218), 1, true, false, "_TXD", false, &HELPER::generic_str_match_followed_by_number,
               nullptr, false, 0);
  ASMDB_ARCH_GROUP_STD* std_out = nullptr;
  ASMDB_ARCH_GROUP_DUMB* dumb_out = nullptr;
  unsigned index = 0;
  using REPORTS = std::vector<std::pair<std::string, std::string>>;
  // Reads and clears in one step, so each comparison below covers the calls since the last one.
  auto reports = [] {
    REPORTS out;
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) out.emplace_back(r.text, r.path);
    MSG_INTERNAL_ERROR::clear_reports();
    return out;
  };
  const char* const BUS = "bus_index >=0 && bus_index <static_cast<DWORD>(m_index_size)";
  // Both records run through the same calls and must give the same texts. The path is the one
  // thing that may differ.
  for (const auto& [record, path] : {std::pair<HELPER*, const char*>{&record_of("_TXD"), INTERFACE_PATH},
                                     std::pair<HELPER*, const char*>{&other, RECORD_PATH}}) {
    SCOPED_TRACE(path);
    // A bus position past the bus, on a die without the group.
    EXPECT_EQ(record->get_arch_group_std(m_die.get(), "HSSI_QUADQ0_PCS0_TXD30"), nullptr);
    // 30 is past the width of 22, which gives the first report. The lookup then ends without a
    // group, which gives the second and the null result.
    EXPECT_EQ(reports(), (REPORTS{{BUS, path}, {"ret != NULL", path}}));
    // A null map is reported and answered with null, so the caller has to test the result before
    // using it.
    EXPECT_EQ(record->fabgen3_lookup_hssi_interface_index_cache("K", nullptr), nullptr);
    EXPECT_EQ(reports(), (REPORTS{{"cache_map != NULL", path}}));
  }
  // An arch implementation asked without its owner.
  HELPER& urst = record_of("RXURSTPCS");
  // With the owner removed the report still has the GLEVOR path, so the path is kept in the record
  // and is not fetched through the builder.
  urst.m_hssi_builder = nullptr;
  EXPECT_FALSE(
      urst.get_specific_arch_implementation(m_die.get(), "HSSI_QUADQ0_PCS0_RXURSTPCS", std_out, dumb_out, index));
  EXPECT_EQ(reports(), (REPORTS{{"m_hssi_builder != NULL", INTERFACE_PATH}}));

  // The invert handler: a group without the instance, and a name no row takes.
  m_die->add_arch_group(MEM_NEW("TEST", PATH, ASMDB_ARCH_GROUP_DUMB, GT(1826), 0u, true, -1, BT(71)));
  m_builder->insert_hssi_rpi_table("AUX_RPI", "HSSI_AUXA0_CAL_PDB");
  m_builder->insert_hssi_rpi_table("PCS_RPI", "HSSI_QUADQ0_PCS0_NOSUCH");
  EXPECT_TRUE(m_builder->handle_rpi_bit(m_die.get(), "AUX_RPI", 0, 0, 4200));
  // "NOSUCH" is in no invert row and not covered by the ignore rule, so it ends as an unknown bit.
  EXPECT_TRUE(m_builder->handle_rpi_bit(m_die.get(), "PCS_RPI", 0, 0, 4201));
  EXPECT_EQ(reports(),
            (REPORTS{{"index < arch_group_dumb->get_count()", INTERFACE_PATH}, {UNKNOWN_BIT, INTERFACE_PATH}}));
  // A matched row whose group the die lacks.
  m_builder->insert_hssi_rpi_table("PCS_RPI", "HSSI_QUADQ0_PCS0_POLINV_RX");
  // The insertion above uses the key "PCS_RPI_0" again and so replaces "NOSUCH". Now a row matches
  // but build() was not called, so the lookup reports first and the handler, left with a null
  // group, second.
  EXPECT_TRUE(m_builder->handle_rpi_bit(m_die.get(), "PCS_RPI", 0, 0, 4202));
  EXPECT_EQ(reports(), (REPORTS{{"ret != NULL", INTERFACE_PATH}, {"arch_group_dumb != NULL", INTERFACE_PATH}}));
  // The refused instance must not have been written: the address is found nowhere on the die.
  EXPECT_EQ(hits(m_die.get(), 4200), std::vector<std::string>{});
}

}  // namespace
