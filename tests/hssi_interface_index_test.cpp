// Finding the records of a new interface name through the table's words gives what trying
// every record gives, on the MOLTA and SORVIK tables themselves; and the group-index memo
// keeps what it is given per name and block type.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fabgen3_hssi_interface_index.h"
#include "fabgen3_molta_hssi.h"
#include "fabgen3_sorvik_hssi.h"
#include "fabgen_device.h"
#include "test_support.h"

namespace {

using HELPER = FABGEN3_MOLTA_HSSI_INTERFACE_HELPER;
using TABLE = FABGEN3_HSSI_INTERFACE_INDEX::TABLE;
using POSITIONS = std::vector<uint32_t>;
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

// The positions of the records whose matcher takes the name, every record tried.
POSITIONS every_record(TABLE& table, const std::string& name) {
  POSITIONS positions;
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].ismatch(name)) positions.push_back(static_cast<uint32_t>(i));
  return positions;
}

// Names made of the tables' own patterns in the places the files put them, and near misses:
// every unit word before a pattern, a number, a letter or nothing after it, the pattern
// alone and cut short by a character, and its numbers spelled with a leading zero.
std::vector<std::string> names_of(const std::vector<const TABLE*>& tables) {
  static const char* const kUnits[] = {"HSSI_QUADL0_PCS1_",
                                       "HSSI_QUADR1_PMA2_",
                                       "HSSI_QUADL0_CMU0_",
                                       "HSSI_QUADL1_CMU1_",
                                       "HSSI_QUADL0_PCSCU_",
                                       "HSSI_10GL0_",
                                       "HSSI_10GC0_CMU_",
                                       "HSSI_HIPH0_",
                                       "HSSI_AUXL0_",
                                       "HSSI_LCR0_",
                                       "CH2_",
                                       "CMU1_",
                                       "CMU0_",
                                       "COREIN_",
                                       ""};
  static const char* const kEnds[] = {"", "3", "27", "X"};
  std::set<std::string> patterns = {"RX_OC", "CRU_RPDOF_1800", "PCSCU_UCMURX_PDB", "URX_PDB", "RXURSTPMA", "NA"};
  for (const TABLE* table : tables)
    for (const HELPER& record : *table) patterns.insert(record.m_pattern);
  std::set<std::string> names;
  for (const std::string& pattern : patterns) {
    // The pattern's numbers spelled with a leading zero: the words hold no digit.
    std::string respelled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      const bool digit = pattern[i] >= '0' && pattern[i] <= '9';
      if (digit && (i == 0 || pattern[i - 1] < '0' || pattern[i - 1] > '9')) respelled += '0';
      respelled += pattern[i];
    }
    for (const char* unit : kUnits) {
      for (const char* end : kEnds) names.insert(unit + pattern + end);
      names.insert(unit + respelled);
    }
    if (pattern.size() > 1) names.insert(std::string("HSSI_QUADL0_PCS1_") + pattern.substr(0, pattern.size() - 1));
  }
  return std::vector<std::string>(names.begin(), names.end());
}

class HssiInterfaceIndexWordsTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 10);
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, 3);
  }
  // Every table of the builder, each found through the words and by trying every record.
  template <class BUILDER>
  void check_family(const char* family, const std::vector<std::function<void(BUILDER&, TABLE&)>>& populates) {
    BUILDER builder(&m_device->basic_info, &m_device->die_info, m_device->dirt);
    std::vector<FABGEN3_HSSI_INTERFACE_INDEX> indexes(populates.size());
    std::vector<const TABLE*> tables;
    for (std::size_t t = 0; t < populates.size(); ++t) {
      populates[t](builder, indexes[t].refill(true));
      ASSERT_FALSE(indexes[t].table().empty()) << family << " table " << t;
      tables.push_back(&indexes[t].table());
    }
    MSG_INTERNAL_ERROR::clear_reports();
    const std::vector<std::string> names = names_of(tables);
    std::size_t taken = 0;
    for (std::size_t t = 0; t < indexes.size(); ++t) {
      for (const std::string& name : names) {
        const FABGEN3_HSSI_INTERFACE_INDEX::POSITIONS* found = indexes[t].remembered(name);
        if (HELPER::matching_reports(name)) {
          EXPECT_EQ(found, nullptr) << name;
          continue;
        }
        ASSERT_NE(found, nullptr) << name;
        const POSITIONS expected = every_record(indexes[t].table(), name);
        EXPECT_EQ(POSITIONS(found->begin(), found->end()), expected) << family << " table " << t << ": " << name;
        taken += expected.empty() ? 0 : 1;
      }
    }
    // The names reach most records: the check is not one of empty lists.
    EXPECT_GT(taken, names.size()) << family;
    EXPECT_TRUE(report_texts().empty()) << family;
    // Names forgotten (a read ended) are found again, the same.
    for (std::size_t t = 0; t < indexes.size(); ++t) {
      EXPECT_GT(indexes[t].remembered_names(), 0u) << family << " table " << t;
      indexes[t].forget_names();
      EXPECT_EQ(indexes[t].remembered_names(), 0u) << family << " table " << t;
      for (std::size_t n = 0; n < names.size(); n += 7) {
        const FABGEN3_HSSI_INTERFACE_INDEX::POSITIONS* found = indexes[t].remembered(names[n]);
        if (found == nullptr) continue;  // one whose matching reports
        EXPECT_EQ(POSITIONS(found->begin(), found->end()), every_record(indexes[t].table(), names[n]))
            << family << " table " << t << ": " << names[n];
      }
    }
  }
  std::unique_ptr<FABGEN_DEVICE> m_device;
};

TEST_F(HssiInterfaceIndexWordsTest, MoltaTablesGiveTheRecordsTryingEveryRecordGives) {
  using BUILDER = FABGEN3_MOLTA_HSSI_BUILDER;
  check_family<BUILDER>("MOLTA", {
                                     [](BUILDER& b, TABLE& t) { b.populate_hssi_interface_leim_arch_group(t); },
                                     [](BUILDER& b, TABLE& t) { b.populate_hssi_interface_invert_arch_group(t); },
                                     [](BUILDER& b, TABLE& t) { b.populate_hssi_interface_clkmux_arch_group(t); },
                                     [](BUILDER& b, TABLE& t) { b.populate_hssi_interface_wrpbck_arch_group(t); },
                                     [](BUILDER& b, TABLE& t) { b.populate_hssi_interface_rpmadirect_arch_group(t); },
                                     [](BUILDER& b, TABLE& t) { b.populate_hssi_interface_rpcsbypss_arch_group(t); },
                                 });
}

TEST_F(HssiInterfaceIndexWordsTest, SorvikTablesGiveTheRecordsTryingEveryRecordGives) {
  using BUILDER = FABGEN3_SORVIK_HSSI_BUILDER;
  check_family<BUILDER>("SORVIK", {
                                      [](BUILDER& b, TABLE& t) { b.populate_hssi_interface_leim_arch_group(t); },
                                      [](BUILDER& b, TABLE& t) { b.populate_hssi_interface_invert_arch_group(t); },
                                      [](BUILDER& b, TABLE& t) { b.populate_hssi_interface_clkmux_arch_group(t); },
                                      [](BUILDER& b, TABLE& t) { b.populate_hssi_interface_wrpbck_arch_group(t); },
                                      [](BUILDER& b, TABLE& t) { b.populate_hssi_interface_rpmadirect_arch_group(t); },
                                  });
}

// What each matcher asks of a name: its pattern (the longest piece without a digit, since a
// name may spell the pattern's numbers otherwise), the quad word, or nothing known.
TEST(HssiInterfaceNameNeed, EachMatcherNamesTheWordItSearchesFor) {
  struct CASE {
    HELPER::STR_MATCH match;
    const char* pattern;
    HELPER::NAME_NEED need;
    const char* word;
  } cases[] = {
      {&HELPER::generic_str_match, "BISTEN_RCV0", HELPER::NAME_NEED::WORD, "BISTEN_RCV"},
      {&HELPER::generic_str_match, "A1A2_SIZE", HELPER::NAME_NEED::WORD, "_SIZE"},
      {&HELPER::generic_str_match_followed_by_number, "_TXD", HELPER::NAME_NEED::WORD, "_TXD"},
      {&HELPER::rpcsbypss_str_match, "RPCSBYPSS", HELPER::NAME_NEED::WORD, "RPCSBYPSS"},
      {&HELPER::rpmadirect_pll_str_match, "RPMADIRECT", HELPER::NAME_NEED::WORD, "RPMADIRECT"},
      {&HELPER::rxurst_str_match, "", HELPER::NAME_NEED::WORD, "HSSI_QUAD"},
      {&HELPER::rx_power_down_str_match, "PDB", HELPER::NAME_NEED::WORD, "HSSI_QUAD"},
      {&HELPER::generic_str_match, "", HELPER::NAME_NEED::ANY_NAME, ""},
      {&HELPER::cmu_testin_match, "", HELPER::NAME_NEED::ANY_NAME, ""},
      {&HELPER::extra10g_pll_str_match, "", HELPER::NAME_NEED::ANY_NAME, ""},
      {nullptr, "A1A2_SIZE", HELPER::NAME_NEED::NO_NAME, ""},
  };
  for (const CASE& c : cases) {
    const HELPER record(static_cast<ASMDB_ARCH_GROUP_TYPE>(1), -1, BT(217), 1, false, false, c.pattern, false, c.match,
                        nullptr, false, 0);
    std::string_view word;
    EXPECT_EQ(record.name_need(word), c.need) << c.pattern;
    EXPECT_EQ(std::string(word), c.word) << c.pattern;
  }
}

// The memo answers for the name and block type it was given, keeps a few block types per
// name and a bounded number of names, and forgets everything when cleared.
TEST(HssiGroupIndexMemo, AnswersPerNameAndBlockTypeWithinItsBounds) {
  FABGEN3_HSSI_GROUP_INDEX_MEMO memo;
  EXPECT_EQ(memo.find("HSSI_QUADL0_PCS1_TXD3", BT(217)), nullptr);
  memo.remember("HSSI_QUADL0_PCS1_TXD3", BT(217), 5);
  memo.remember("HSSI_QUADL0_PCS1_TXD3", BT(68), -1);
  ASSERT_NE(memo.find("HSSI_QUADL0_PCS1_TXD3", BT(217)), nullptr);
  EXPECT_EQ(*memo.find("HSSI_QUADL0_PCS1_TXD3", BT(217)), 5);
  EXPECT_EQ(*memo.find("HSSI_QUADL0_PCS1_TXD3", BT(68)), -1);
  EXPECT_EQ(memo.find("HSSI_QUADL0_PCS1_TXD3", BT(218)), nullptr);
  EXPECT_EQ(memo.find("HSSI_QUADL0_PCS1_TXD", BT(217)), nullptr);

  // Four block types a name; a fifth is looked up every time.
  for (int b = 0; b < 5; ++b) memo.remember("NAME", BT(b), b * 10);
  for (int b = 0; b < 4; ++b) EXPECT_EQ(*memo.find("NAME", BT(b)), b * 10);
  EXPECT_EQ(memo.find("NAME", BT(4)), nullptr);

  const std::size_t room = FABGEN3_HSSI_GROUP_INDEX_MEMO::kMaxNames - 2;
  for (std::size_t i = 0; i < room; ++i) memo.remember("N" + std::to_string(i), BT(1), 1);
  memo.remember("ONE_TOO_MANY", BT(1), 1);
  EXPECT_EQ(memo.find("ONE_TOO_MANY", BT(1)), nullptr);
  memo.remember("HSSI_QUADL0_PCS1_TXD3", BT(219), 7);  // a name kept still takes block types
  EXPECT_EQ(*memo.find("HSSI_QUADL0_PCS1_TXD3", BT(219)), 7);

  memo.clear();
  EXPECT_EQ(memo.find("HSSI_QUADL0_PCS1_TXD3", BT(217)), nullptr);
  EXPECT_EQ(memo.find("NAME", BT(0)), nullptr);
}

}  // namespace
