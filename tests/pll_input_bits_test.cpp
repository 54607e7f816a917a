// The inversion and enable bits of the PLL inputs ("CR_IN" bit names), swept over every bit
// index of each table and the first index past it: the VESKA table (VESKA's reader, and the
// groups of one instance per PLL that GLEVOR reads it into), the top/bottom table (BROMIX and
// MOLTA, DURNE's general PLLs) and the left/right table (BROMIX, MOLTA and SORVIK, DURNE's
// fast PLLs), each line at its own address. Where each index's bit lands (block type, group
// type, index, PLL instance, mux bit) is written out here from the design's tables, not taken
// from the readers' own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asmdb_export.h"
#include "example_lines.h"
#include "fabgen3_bromix_pll.h"
#include "fabgen3_durne_pll.h"
#include "fabgen3_glevor_pll.h"
#include "mem_export.h"
#include "msg_export.h"
#include "pll_test_rig.h"
#include "test_support.h"

using example_lines::places_of;
using namespace pll_test_rig;

namespace {

const char* const DURNE_PLL_PATH = "db/fabgen3/fabgen3_durne_pll";
const char* const GLEVOR_PLL_PATH = "db/fabgen3/fabgen3_glevor_pll";

// Where one bit index of a table goes: group type, group index, mux bit (-1: a plain bit), or
// nowhere (consumed without effect); on the left/right PLLs some rows follow the family.
struct INDEX_ROW {
  int type = 0;  // 0: nowhere
  int index = -1;
  int bit = 0;
  bool family_rule = false;
};
using TABLE = std::vector<INDEX_ROW>;

INDEX_ROW at(int type, int index = -1, int bit = 0) { return {type, index, bit, false}; }
INDEX_ROW plain(int type, int index = -1) { return {type, index, -1, false}; }
const INDEX_ROW NOTHING = {};
INDEX_ROW by_family(INDEX_ROW row) {
  row.family_rule = true;
  return row;
}
// `count` indexes, two to a group: group index (n - first) / 2, mux bit (n - first) mod 2.
void add_pairs(TABLE& table, int type, unsigned count, bool family_rule = false) {
  for (unsigned k = 0; k < count; ++k)
    table.push_back({type, static_cast<int>(k / 2), static_cast<int>(k % 2), family_rule});
}
// The place of the die where a row's bit lands, in the form of example_lines::places_of: the
// mux bit, or the plain bit, of the PLL instance's group.
std::string place(int block_type, const INDEX_ROW& row, unsigned instance) {
  return std::to_string(row.type) + ":" + std::to_string(row.index) + ":" + std::to_string(block_type) + "@" +
         std::to_string(instance) + (row.bit >= 0 ? "/" + std::to_string(row.bit) : "");
}

// clang-format off
// Bit indexes 0 to 15 of VESKA's PLLs: one-bit muxes but the scan clock's two bits.
TABLE veska_table() {
  return {at(822, 2), at(822, 1), at(822, 0),           // 0 to 2
          at(823), at(824), at(732), at(733),           // 3 to 6
          at(773, -1, 0), at(773, -1, 1),               // 7, 8
          at(825), at(826), at(724), at(727), at(726),  // 9 to 13
          at(730), at(837)};                            // 14, 15
}
// The same bit indexes into groups of one instance per PLL: plain bits but the scan clock's.
TABLE plain_veska_table() {
  return {plain(822, 2), plain(822, 1), plain(822, 0),
          plain(823), plain(824), plain(732), plain(733),
          at(773, -1, 0), at(773, -1, 1),
          plain(825), plain(826), plain(724), plain(727), plain(726),
          plain(730), plain(837)};
}

// Bit indexes 0 to 56 of the top/bottom PLLs.
TABLE top_bottom_table() {
  TABLE t = {at(822, 3), at(822, 2), at(822, 1),           // 0 to 2
             at(823), at(824), at(732), at(733),           // 3 to 6
             NOTHING, NOTHING,                             // 7, 8
             at(825), at(826), at(724), at(727), at(726),  // 9 to 13
             at(2314, 0), at(2314, 1),                     // 14, 15
             at(822, 0)};                                  // 16
  for (int i = 2; i <= 5; ++i) t.push_back(at(2314, i));  // 17 to 20
  for (int i = 0; i <= 5; ++i) t.push_back(at(2312, i));  // 21 to 26
  add_pairs(t, 2313, 12);                                 // 27 to 38
  add_pairs(t, 2376, 18);                                 // 39 to 56
  return t;
}

// Bit indexes 0 to 39 of the left/right PLLs.
TABLE left_right_table() {
  TABLE t = {at(822, 2), at(822, 1), at(822, 0),                   // 0 to 2
             at(823), at(824), at(732), at(733),                   // 3 to 6
             at(822, 3),                                           // 7
             NOTHING,                                              // 8
             at(825), at(826), at(724), at(727), at(726),          // 9 to 13
             by_family(at(2314, 1)), by_family(at(2314, 0)),       // 14, 15
             by_family(at(2312, 0)), by_family(at(2312, 1))};      // 16, 17
  add_pairs(t, 2313, 4, true);  // 18 to 21
  add_pairs(t, 2376, 18);       // 22 to 39
  return t;
}
// clang-format on

class PllInputBitsTest : public PLL_DIE_TEST {
 protected:
  // A new device of the family with the PLL element and no PLL instances, the builder pointed
  // at it, and a new die.
  void device(int family) {
    new_device();
    set_family(family);
    add_plls({});
    wire_builder(nullptr);
    new_die();
  }
  // A VESKA die of two PLLs with the PLL groups.
  void build_veska() {
    new_device();
    PLL_DIE_TEST::build_veska(nullptr);
  }
  // A BROMIX-side die of the family, with a left/right, a top/bottom and a left/right PLL
  // (SORVIK has no top/bottom PLLs).
  void build_bromix(int family) {
    new_device();
    PLL_DIE_TEST::build_bromix(family);
  }
  // A DURNE die with the PLL groups of both kinds.
  void build_durne() {
    device(28);
    for (int t : {GENERAL, LVDS})
      m_die->add_block_info(MEM_NEW("TEST", "tests/pll_input_bits_test", ASMDB_BLOCK_INFO, B(t), 1u));
    m_durne_pll.build_pll_groups(m_die.get(), m_die->get_block_info(B(LVDS)), m_die->get_block_info(B(GENERAL)));
  }
  // A GLEVOR die with the input inversion groups of two fast PLLs, one instance each.
  void build_glevor() {
    device(41);
    FABGEN3_GLEVOR_PLL_BUILDER glevor;
    glevor.build_veska_pll_inverter_groups(m_die.get(), 2, B(LVDS));
  }

  enum READER { VESKA_READER, LR_READER, TB_READER, DURNE_LR, DURNE_TB, GLEVOR_PLL_1 };
  // Reads one line of the bit name (field name "INV" where the line has one) at the address.
  void read(READER reader, int address, const std::string& bit) {
    const char* cff_name = reader == VESKA_READER ? "SW_P_CFF"
                           : reader == LR_READER  ? "SW_P_CFF_LR"
                           : reader == TB_READER  ? "SW_P_CFF_TB"
                                                  : "P_CFF";
    const bool cram_section = reader == DURNE_LR || reader == DURNE_TB;
    const std::string text =
        cram_section ? cram(reader == DURNE_LR ? "DURNE_LR_FPLL" : "DURNE_TB_GPLL", address, bit)
                     : std::string(cff_name) + " 0 1 0 1 0 " + std::to_string(address) + " " + bit + " INV\n";
    m_file = rba_text((cram_section ? "$CRAM\n" : "$CFF\n") + text);
    m_parser = parser_at_first_line(*m_file, &dev().basic_info, &dev().die_info, !cram_section);
    switch (reader) {
      case VESKA_READER:
        EXPECT_FALSE(m_builder.read_veska_rba_cff_pll(*m_file, m_parser.get(), m_die.get()));
        return;
      case LR_READER:
        EXPECT_FALSE(m_builder.read_bromix_rba_cff_pll_h(*m_file, m_parser.get(), m_die.get()));
        return;
      case TB_READER:
        EXPECT_FALSE(m_builder.read_bromix_rba_cff_pll_v(*m_file, m_parser.get(), m_die.get()));
        return;
      case DURNE_LR:
      case DURNE_TB:
        EXPECT_FALSE(m_durne_pll.read_rba_cram_pll(*m_file, m_parser.get(), m_die.get()));
        return;
      case GLEVOR_PLL_1:
        fabgen3_read_std_pll_bit(m_parser.get(), m_die.get(), bit, "INV", 1, B(LVDS), GLEVOR_PLL_PATH);
        return;
    }
  }

  // Default bits and default-bit rules at the address.
  unsigned defaults_at(int address) const {
    unsigned n = 0;
    for (const ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups())
      if (auto* bit = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(d)) n += bit->get_address() == address;
    for (int bit : m_die->get_default_bits()) n += bit == address;
    return n;
  }

  // Every index of the table and the first past it, each as one line on the die already
  // built, at address 5000 + index: the line's bit lands exactly where the table says (in
  // `instance`, for groups of one instance per PLL), an index under the family rule lands
  // nowhere and reports `family_report` where the family takes none of them, and the index
  // past the table lands nowhere and is reported with the bit name and `past_field` (the bit
  // name again on a line without a field name).
  void sweep(READER reader, int block_type, const TABLE& table, const char* path, bool family_takes_rule_rows,
             const std::string& family_report, const std::string& past_field, unsigned instance = 0) {
    for (unsigned n = 0; n <= table.size(); ++n) {
      const std::string bit = "CR_IN" + std::to_string(n);
      SCOPED_TRACE(bit);
      const int address = 5000 + static_cast<int>(n);
      read(reader, address, bit);
      std::vector<std::string> expected;
      std::vector<std::string> reports;
      if (n == table.size()) {
        reports.push_back("Unexpected RBA LVDS PLL Bit: " + bit + ", " + (past_field.empty() ? bit : past_field));
      } else if (table[n].family_rule && !family_takes_rule_rows) {
        if (!family_report.empty()) reports.push_back(family_report);
      } else if (table[n].type != 0) {
        expected.push_back(place(block_type, table[n], instance));
      }
      EXPECT_EQ(places_of(*m_die, address), expected);
      EXPECT_EQ(defaults_at(address), 0u);
      EXPECT_EQ(report_texts(), reports);
      for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, path) << r.text;
    }
  }

  FABGEN3_DURNE_PLL_BUILDER m_durne_pll;
};

TEST_F(PllInputBitsTest, EveryIndexOfTheVeskaTable) {
  const TABLE table = veska_table();
  ASSERT_EQ(table.size(), 16u);
  {
    SCOPED_TRACE("VESKA");
    build_veska();
    sweep(VESKA_READER, LVDS, table, BROMIX_PLL_PATH, true, "", "INV");
  }
  {
    // The same bits into the groups of one instance per PLL: the line's PLL, 1, takes them.
    SCOPED_TRACE("GLEVOR");
    build_glevor();
    sweep(GLEVOR_PLL_1, LVDS, plain_veska_table(), GLEVOR_PLL_PATH, true, "", "INV", 1);
  }
}

TEST_F(PllInputBitsTest, EveryIndexOfTheTopBottomTable) {
  const TABLE table = top_bottom_table();
  ASSERT_EQ(table.size(), 57u);
  for (const int family : {48, 7, 47}) {
    SCOPED_TRACE(family);
    build_bromix(family);
    sweep(TB_READER, GENERAL, table, BROMIX_PLL_PATH, true, "", "INV");
  }
  SCOPED_TRACE("DURNE");
  build_durne();
  sweep(DURNE_TB, GENERAL, table, DURNE_PLL_PATH, true, "", "");
}

// The external-clock rows (14 to 21) follow the family: BROMIX and MOLTA record them, SORVIK
// takes them without effect, any other family reports them; DURNE's PLLs always have them.
TEST_F(PllInputBitsTest, EveryIndexOfTheLeftRightTable) {
  const TABLE table = left_right_table();
  ASSERT_EQ(table.size(), 40u);
  struct CASE {
    int family;
    bool takes_rule_rows;
    std::string family_report;
  };
  const CASE cases[] = {{48, true, ""}, {7, true, ""}, {47, true, ""}, {40, false, ""}, {99, false, FAMILY_REPORT}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.family);
    build_bromix(c.family);
    sweep(LR_READER, LVDS, table, BROMIX_PLL_PATH, c.takes_rule_rows, c.family_report, "INV");
  }
  SCOPED_TRACE("DURNE");
  build_durne();
  sweep(DURNE_LR, LVDS, table, DURNE_PLL_PATH, true, "", "");
}

}  // namespace
