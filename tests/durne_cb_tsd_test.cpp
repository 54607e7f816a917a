// The DURNE configuration-block (JTAG user code, power-up mode, option register) and
// temperature-diode builders: their groups and default settings, the progress log, the
// "$CRAM" readers as case tables, the chain contract (the configuration-block reader stops on
// a name it does not know), and the out-of-range bit numbers that write nothing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_durne_cb.h"
#include "fabgen3_durne_tsd.h"
#include "fabgen_die_json.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

const char* const CB_PATH = "db/fabgen3/fabgen3_durne_cb";
const char* const TSD_PATH = "db/fabgen3/fabgen3_durne_tsd";

ASMDB_ARCH_GROUP_TYPE type_of(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// Where a line's bit went: (type, setting), setting -1 for a DUMB group's bit.
using WRITE = std::tuple<int, int>;
// A default setting: (type, setting).
using DEFAULT = std::pair<int, int>;

// Fixture shared by the two builders. A test calls build() for a fresh die, read() to run the
// builder's "$CRAM" reader over generated lines, then writes_of(), reports() and defaults() to
// inspect the result. Inherited members are reached through "this->" because the base class
// depends on BUILDER.
template <class BUILDER>
class DurneCbTsdTest : public BUILDER_TEST<BUILDER> {
 protected:
  // Known at compile time, so the "if constexpr" branches below discard the call to the method
  // that the other builder does not have; a plain "if" would not compile for either builder.
  static constexpr bool IS_CB = std::is_same<BUILDER, FABGEN3_DURNE_CB_BUILDER>::value;
  static constexpr int BLOCK = IS_CB ? 9 : 135;
  static ASMDB_ARCH_GROUP_BLOCK_TYPE block() { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(BLOCK); }
  // The block name that starts each of this builder's "$CRAM" lines; bit_line() puts it on the
  // generated ones.
  static const char* prefix() { return IS_CB ? "DURNE_JTAG" : "DURNE_ADCTSD"; }

  // Replaces the die by one with a single block description. With `groups` false the die keeps the
  // description but gets no groups, which is how the tests reach the readers' failed lookups.
  void build(bool groups = true) {
    this->m_die.reset(MEM_NEW("TEST", "tests/durne_cb_tsd_test", ASMDB_DIE, 0u, false, 2u, 0u, 0u));
    this->m_die->add_block_info(MEM_NEW("TEST", "tests/durne_cb_tsd_test", ASMDB_BLOCK_INFO, block(), 1u));
    // Cleared before the groups are built, so that reports() and log() after build() also hold
    // what the builder itself said. read() clears nothing: reports and written bits add up over
    // several reads until the next build().
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    if (!groups) return;
    if constexpr (IS_CB)
      this->m_builder.build_cb_groups(this->m_die.get(), nullptr);
    else
      this->m_builder.build_tsd_groups(this->m_die.get());
  }
  // Reads "$CRAM", the text, then "$CFF" (unless `last`); answers the reader's result.
  bool read(const std::string& lines, bool last = false) {
    // Without "$CFF" the text ends right after the lines, and the section with it; the tests
    // expect false from a reader that took the last line. With "$CFF" they put a foreign line
    // last, for the reader to stop on.
    this->m_file = rba_text("$CRAM\n" + lines + (last ? "" : "$CFF\n"));
    this->m_parser = parser_at_first_line(*this->m_file, &this->m_device.basic_info, &this->m_device.die_info);
    if constexpr (IS_CB)
      return this->m_builder.read_rba_cram_cb(*this->m_file, this->m_parser.get(), this->m_die.get());
    else
      return this->m_builder.read_rba_cram_tsd(*this->m_file, this->m_parser.get(), this->m_die.get());
  }
  static std::string bit_line(const std::string& name, int address) { return cram(prefix(), address, name); }

  // Every place of the groups that holds `value`.
  std::set<WRITE> writes_of(int value) const {
    // The tuples carry no index, so two groups of one type holding the value at the same bit would
    // show as one. That does not arise here: the census tests find each type once, with index -1.
    std::set<WRITE> out;
    for (unsigned i = 0; i < this->m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = this->m_die->get_arch_group(i);
      const int type = static_cast<int>(g->get_type());
      // A DUMB group has a single bit and no mux, so it is asked first and answers with setting
      // -1; the others are searched bit by bit.
      if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
        if (d->get_bit_value(0) == value) out.insert({type, -1});
      } else if (auto* m = dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(g)) {
        // Only the mux that receives addresses is searched. The aux mux holds codes, such as 7, 3
        // and 5 in group 536, which a small address could match by accident.
        const std::vector<int> v = mux_values(m->get_mux(0, 0));
        for (std::size_t k = 0; k < v.size(); ++k)
          if (v[k] == value) out.insert({type, static_cast<int>(k)});
      }
    }
    return out;
  }
  static std::vector<std::string> reports() {
    // Checks the source path of each report on the way, so a test that compares only the texts
    // still fails when a report comes from another module.
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      EXPECT_EQ(r.path, IS_CB ? CB_PATH : TSD_PATH) << r.text;
    return report_texts();
  }
  // Default settings in the order they were added. Default groups of other kinds are passed over,
  // so a test that expects none of those has to look for them itself.
  std::vector<DEFAULT> defaults() const {
    std::vector<DEFAULT> out;
    for (const ASMDB_DEFAULT_GROUP* g : this->m_die->get_default_groups())
      if (auto* d = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(g))
        out.emplace_back(static_cast<int>(d->get_group()->get_type()), d->get_setting());
    return out;
  }
  // Group types in the order of creation. It also checks that each group lies on the builder's
  // block with index -1, which lets the other helpers leave both out of their results.
  std::vector<int> types() const {
    std::vector<int> out;
    for (unsigned i = 0; i < this->m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = this->m_die->get_arch_group(i);
      EXPECT_EQ(g->get_block_type(), block());
      EXPECT_EQ(g->get_index(), -1);
      out.push_back(static_cast<int>(g->get_type()));
    }
    return out;
  }
  // Each case alone on a fresh die, at address 77.
  template <class CASE>
  void run_cases(const std::vector<CASE>& cases) {
    for (const CASE& c : cases) {
      SCOPED_TRACE(c.name);
      // A new die for each case, because written bits and reports would otherwise carry over to
      // the next name.
      build();
      // The second line belongs to another block, so a reader that accepts the name has something
      // to stop on and answers true; false here means that it gave up on the name itself.
      EXPECT_EQ(read(bit_line(c.name, 77) + cram("OTHER", 1, "X")), c.goes_on);
      EXPECT_EQ(writes_of(77), c.writes);
      EXPECT_EQ(reports(), c.reports);
    }
  }
};

using DurneCbTest = DurneCbTsdTest<FABGEN3_DURNE_CB_BUILDER>;
using DurneTsdTest = DurneCbTsdTest<FABGEN3_DURNE_TSD_BUILDER>;

// One bit name with all of its effects: the bits that get the address, the reports in order, and
// whether the reader gets past the line. Most rows leave the last field at its default.
struct READ_CASE {
  std::string name;
  std::set<WRITE> writes;
  std::vector<std::string> reports;
  bool goes_on = true;
};

std::string user_string(int type) { return ASMDB_TRANSLATOR::get_instance()->get_user_string(type_of(type)); }

// ---------------------------------------------------------------- configuration block

TEST_F(DurneCbTest, CensusMuxesAndDefaults) {
  build();
  EXPECT_TRUE(reports().empty());
  // The order matters: these are the groups as created, and ProgressLog expects its lines in the
  // same order.
  EXPECT_EQ(types(), (std::vector<int>{531, 536, 2361, 2362, 2363, 2331, 2332, 2364, 2366}));
  // Group 536 is the only one of the nine without a default. Setting -1 for 531 is recorded as a
  // default of its own, not as a missing one.
  EXPECT_EQ(defaults(), (std::vector<DEFAULT>{
                            {531, -1}, {2361, 1}, {2362, 1}, {2363, 0}, {2331, 1}, {2332, 1}, {2364, 0}, {2366, 3}}));
  ASMDB_ARCH_GROUP_STD* user = fabgen_find_arch_group_std(m_die.get(), type_of(531), -1, block());
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_ENCODED);
  // One bit for each of JTAG_USRCD0 to JTAG_USRCD31; -1 marks a bit that no line has set yet.
  EXPECT_EQ(mux_values(user->get_mux(0, 0)), std::vector<int>(32, -1));
  ASMDB_ARCH_GROUP_STD* power = fabgen_find_arch_group_std(m_die.get(), type_of(536), -1, block());
  ASSERT_NE(power, nullptr);
  EXPECT_EQ(power->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_MAPPED_ENCODED);
  EXPECT_EQ(mux_values(power->get_mux(0, 0)), std::vector<int>(3, -1));
  // Six settings coded in three bits: setting 0 is stored as 7, setting 1 as 3, setting 5 as 2.
  // The codes 0 and 4 belong to no setting.
  EXPECT_EQ(mux_values(power->get_aux_mux(0)), (std::vector<int>{7, 3, 5, 1, 6, 2}));
  ASMDB_ARCH_GROUP_STD* spi = fabgen_find_arch_group_std(m_die.get(), type_of(2366), -1, block());
  ASSERT_NE(spi, nullptr);
  EXPECT_EQ(mux_values(spi->get_mux(0, 0)), std::vector<int>(2, -1));
  // The flag of each DUMB group, checked by type because the groups do not share one polarity:
  // three are true and three are false.
  const std::map<int, bool> polarities = {{2361, true},  {2362, false}, {2363, false},
                                          {2331, false}, {2332, false}, {2364, true}};
  for (const auto& [type, polarity] : polarities) {
    ASMDB_ARCH_GROUP_DUMB* d = fabgen_find_arch_group_dumb(m_die.get(), type_of(type), -1, block());
    ASSERT_NE(d, nullptr) << type;
    EXPECT_EQ(d->get_flag(), polarity) << type;
    EXPECT_EQ(d->get_count(), 1u);
  }
}

TEST_F(DurneCbTest, ProgressLog) {
  build();
  // The first two groups and the last are logged under fixed names, the six DUMB groups between
  // them under the translator's user string.
  std::string expected = "JTAG_WRITE_USER_CODE\nHOLMARK_POWER_UP_MODE\n";
  for (int type : {2361, 2362, 2363, 2331, 2332, 2364}) expected += user_string(type) + "\n";
  expected += "ASMDB_AT_OPTION_REG_SELECT_SPI_PIN_STATE\n";
  EXPECT_EQ(log(), expected);
}

TEST_F(DurneCbTest, BitNames) {
  const std::string invalid = "Invalid JTAG OPTION REG CRAM bit name.";
  // The number in a name is not always the bit. CASESEL counts from 1, so CASESEL3 is bit 2, and
  // OPT_REG9 and OPT_REG10 are bits 0 and 1 of group 2366. OPT_REG0 and OPT_REG7 are known names
  // that write nothing. OPT_REG11 fails the range check and is then reported as invalid as well,
  // while OPT_REG8 passes the check and gets only the second report.
  run_cases(std::vector<READ_CASE>{
      {"JTAG_USRCD0", {{531, 0}}, {}},
      {"JTAG_USRCD31", {{531, 31}}, {}},
      {"CASESEL1", {{536, 0}}, {}},
      {"CASESEL3", {{536, 2}}, {}},
      {"OPT_REG0", {}, {}},
      {"OPT_REG1", {{2361, -1}}, {}},
      {"OPT_REG2", {{2362, -1}}, {}},
      {"OPT_REG3", {{2363, -1}}, {}},
      {"OPT_REG4", {{2331, -1}}, {}},
      {"OPT_REG5", {{2332, -1}}, {}},
      {"OPT_REG6", {{2364, -1}}, {}},
      {"OPT_REG7", {}, {}},
      {"OPT_REG8", {}, {invalid}},
      {"OPT_REG9", {{2366, 0}}, {}},
      {"OPT_REG10", {{2366, 1}}, {}},
      {"OPT_REG11", {}, {"bit_index < 11", invalid}},
      // Names of other settings win over "OPT_REG".
      {"OPT_REG3_FCNWB", {}, {}},
      {"JTAG_ID_OPT_REG1", {}, {}},
      {"OCTENG2", {}, {}},
      {"S3NS4", {}, {}},
      // Out of range: reported, nothing written, the line taken.
      {"JTAG_USRCD32", {}, {"bit_index < 32"}},
      {"CASESEL0", {}, {"(bit_index > 0) && (bit_index < 4)"}},
      {"CASESEL4", {}, {"(bit_index > 0) && (bit_index < 4)"}},
      // An unknown name stops the reader on its line.
      {"USERMODE", {}, {"arch_group_std != NULL"}, false},
  });
}

TEST_F(DurneCbTest, ChainContract) {
  build();
  // Another block's line first: nothing taken.
  EXPECT_TRUE(read(cram("JTAG", 1, "OPT_REG1") + bit_line("OPT_REG1", 2)));
  // True with the parser still on the foreign line leaves that line for the next reader. "JTAG"
  // alone is not enough of a name to be taken as this block's.
  EXPECT_EQ(m_parser->get_prefix(), "JTAG");
  EXPECT_TRUE(writes_of(2).empty());
  // A run, then another block.
  EXPECT_TRUE(read(bit_line("OPT_REG1", 3) + bit_line("JTAG_USRCD5", 4) + cram("DURNE_ADCTSD", 5, "RTSDEN")));
  EXPECT_EQ(m_parser->get_prefix(), "DURNE_ADCTSD");
  EXPECT_EQ(writes_of(4), (std::set<WRITE>{{531, 5}}));
  // The end of the section.
  EXPECT_FALSE(read(bit_line("OPT_REG2", 6), true));
  EXPECT_EQ(writes_of(6), (std::set<WRITE>{{2362, -1}}));
  // An unknown name: false, the parser still on that line, the lines after it not read.
  EXPECT_FALSE(read(bit_line("OPT_REG4", 7) + bit_line("MYSTERY", 8) + bit_line("OPT_REG5", 9)));
  // The address of the current line shows that the parser was not moved past the unknown name.
  EXPECT_EQ(m_parser->get_cram_bit_address(), 8);
  EXPECT_TRUE(writes_of(9).empty());
  // build() ran once at the top, so this list covers all four reads: the first three reported
  // nothing.
  EXPECT_EQ(reports(), (std::vector<std::string>{"arch_group_std != NULL"}));
}

TEST_F(DurneCbTest, LinesWithoutGroupsAreReported) {
  build(false);
  EXPECT_TRUE(read(bit_line("JTAG_USRCD1", 1) + bit_line("CASESEL2", 2) + bit_line("OPT_REG1", 3) +
                   bit_line("OPT_REG9", 4) + cram("OTHER", 5, "X")));
  // One report for each line, in line order, with the text depending on the kind of group looked
  // up. The text for a missing STD group is the same as for an unknown name, but here the names
  // are known and the reader goes on to the end of the run.
  EXPECT_EQ(reports(), (std::vector<std::string>{"arch_group_std != NULL", "arch_group_std != NULL",
                                                 "arch_group_dumb != NULL", "arch_group_std != NULL"}));
}

// ---------------------------------------------------------------- temperature diode

TEST_F(DurneTsdTest, CensusMapsAndDefaults) {
  build();
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(types(), (std::vector<int>{2385, 2386, 2387, 2388, 2392, 2404, 2394, 2398, 2405, 2406}));
  // The default of 2398 is the setting 40, a key of its map and not a bit value. The defaults of
  // 2405 and 2406, 153 and 213, both fit the eight bits checked below.
  EXPECT_EQ(defaults(), (std::vector<DEFAULT>{{2392, 1}, {2398, 40}, {2405, 153}, {2406, 213}}));
  const std::map<int, bool> polarities = {{2385, true}, {2386, true}, {2387, false},
                                          {2388, true}, {2392, true}, {2404, true}};
  for (const auto& [type, polarity] : polarities) {
    ASMDB_ARCH_GROUP_DUMB* d = fabgen_find_arch_group_dumb(m_die.get(), type_of(type), -1, block());
    ASSERT_NE(d, nullptr) << type;
    EXPECT_EQ(d->get_flag(), polarity) << type;
  }
  // These settings are sparse values, so a map gives their codes instead of an array: 25 is stored
  // as 1 and 85 as 0, which fits the single bit of the mux.
  const std::map<int, std::map<unsigned, unsigned>> maps = {{2394, {{25, 1}, {85, 0}}}, {2398, {{40, 1}, {80, 0}}}};
  for (const auto& [type, map] : maps) {
    ASMDB_ARCH_GROUP_STLMAP* g = fabgen_find_arch_group_stlmap(m_die.get(), type_of(type), -1, block());
    ASSERT_NE(g, nullptr) << type;
    ASSERT_NE(g->get_aux_map(0), nullptr);
    EXPECT_EQ(*g->get_aux_map(0)->get_map(), map);
    const ASMDB_MUX* mux = g->get_mux(0, 0);
    // An ASSERT, because the static_cast on the next line checks nothing and is valid only for
    // this kind of mux.
    ASSERT_EQ(mux->get_kind(), ASMDB_MUX_KIND_STL_MAPPED_ENCODED);
    // The mux has to refer to the group's own map, not to an equal copy, so the pointers are
    // compared and not the contents.
    EXPECT_EQ(static_cast<const ASMDB_STL_MAPPED_ENCODED_MUX*>(mux)->get_index_map(), g->get_aux_map(0));
    EXPECT_EQ(mux_values(mux), std::vector<int>(1, -1));
  }
  for (int type : {2405, 2406}) {
    ASMDB_ARCH_GROUP_STD* g = fabgen_find_arch_group_std(m_die.get(), type_of(type), -1, block());
    ASSERT_NE(g, nullptr) << type;
    EXPECT_EQ(mux_values(g->get_mux(0, 0)), std::vector<int>(8, -1));
  }
  // The export has to write each map as pairs of setting and code; they come out in rising order
  // of the setting, as std::map keeps them.
  const std::string json = fabgen_die_to_json(*m_die, nullptr, {}, {});
  EXPECT_NE(json.find("\"aux_map\": [[25, 1], [85, 0]]"), std::string::npos);
  EXPECT_NE(json.find("\"aux_map\": [[40, 1], [80, 0]]"), std::string::npos);
}

TEST_F(DurneTsdTest, ProgressLog) {
  build();
  std::string expected;
  for (int type : {2385, 2386, 2387, 2388, 2392, 2404}) expected += user_string(type) + "\n";
  expected +=
      "ASMDB_AT_TSD_CALIBRATION_TEMPERATURE\nASMDB_AT_TSD_CLOCK_DIVIDER_SELECT\nASMDB_AT_TSD_REF_TEMP_25C_CODE\n"
      "ASMDB_AT_TSD_REF_TEMP_85C_CODE\n";
  EXPECT_EQ(log(), expected);
}

TEST_F(DurneTsdTest, BitNames) {
  // Digits inside a name do not always count as a number: RREF25C85C and RCLKDIV40N80 both mean
  // bit 0, while RCODE25C3 is bit 3. The ROFFSET names carry nothing, yet plain ROFFSET is still
  // checked against 6, so ROFFSET6 is reported. RTSD, a mere beginning of RTSDEN, is unknown;
  // unlike the configuration-block reader, this one reports it and goes on.
  run_cases(std::vector<READ_CASE>{
      {"FCNWB", {{2404, -1}}, {}},
      {"RTSDEN", {{2385, -1}}, {}},
      {"RCLKENUSRINV", {{2388, -1}}, {}},
      {"RNCLRUSRINV", {{2387, -1}}, {}},
      {"RCLKUSRINV", {{2386, -1}}, {}},
      {"RCLKDIVEN", {{2392, -1}}, {}},
      {"RREF25C85C", {{2394, 0}}, {}},
      {"RCLKDIV40N80", {{2398, 0}}, {}},
      {"RCODE25C0", {{2405, 0}}, {}},
      {"RCODE25C3", {{2405, 3}}, {}},
      {"RCODE85C7", {{2406, 7}}, {}},
      {"RCODE25C8", {}, {"bit_index < 8"}},
      {"ROFFSET5", {}, {}},
      {"ROFFSET6", {}, {"bit_index < 6"}},
      {"ROFFSETADJSEL9", {}, {}},
      {"ROFFSETSMBYP9", {}, {}},
      {"RALTREF", {}, {}},
      // "FCNWB" is tested first, wherever it stands.
      {"RTSDEN_FCNWB", {{2404, -1}}, {}},
      {"RTSD", {}, {"Invalid TSD CRAM bit name."}},
  });
}

TEST_F(DurneTsdTest, ChainContract) {
  build();
  EXPECT_TRUE(read(cram("DURNE_JTAG", 1, "OPT_REG1") + bit_line("RTSDEN", 2)));
  // The second line, although it is of this block, is not looked for behind a foreign one: a
  // reader takes only the run that starts at the current line.
  EXPECT_EQ(m_parser->get_prefix(), "DURNE_JTAG");
  EXPECT_TRUE(writes_of(2).empty());
  // Block names containing the word are taken too.
  EXPECT_TRUE(read(bit_line("RTSDEN", 3) + cram("B_DURNE_ADCTSD_1", 4, "RALTREF") + cram("OTHER", 5, "X")));
  EXPECT_EQ(m_parser->get_prefix(), "OTHER");
  EXPECT_EQ(writes_of(3), (std::set<WRITE>{{2385, -1}}));
  EXPECT_FALSE(read(bit_line("RCLKDIVEN", 6), true));
  EXPECT_EQ(writes_of(6), (std::set<WRITE>{{2392, -1}}));
  EXPECT_TRUE(reports().empty());
}

TEST_F(DurneTsdTest, LinesWithoutGroupsAreReported) {
  build(false);
  EXPECT_TRUE(
      read(bit_line("RTSDEN", 1) + bit_line("RREF25C85C", 2) + bit_line("RCODE85C1", 3) + cram("OTHER", 5, "X")));
  // The three kinds of lookup each have their own text, and all three lines are consumed although
  // none finds its group.
  EXPECT_EQ(reports(),
            (std::vector<std::string>{"arch_group_dumb != NULL", "arch_group_stl != NULL", "arch_group_std != NULL"}));
}

}  // namespace
