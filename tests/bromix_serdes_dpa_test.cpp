// The BROMIX SERDES/DPA builder (shared with SORVIK and MOLTA): the corner-PLL flag, the
// groups of the LVDS channels per family with their progress lines and mux shapes, the
// "IOH_CFFSDEDPA" reader, and the IO builder's "IOREG_DPA" interconnect and clock-mux
// handlers, their fill-in and the "IRH_DCD_CFG" RIO handlers; also the IO builder's
// completion of partly populated interface groups that every interface fill-in uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "bromix_class_rig.h"

namespace {

using namespace bromix_class_rig;
using S = std::vector<std::string>;
using V = std::vector<int>;

// Source names under which reports are filed: reports_of() picks out one source's reports, so a
// report raised by another builder on the same line does not appear in serdes_reports() and has to
// be asked for by its own name.
const char* const SERDES = "db/fabgen3/fabgen3_bromix_serdes_dpa";
const char* const FILL_IN = "db/fabgen3/fabgen3_bromix_io_fill_in";
// Block types the groups are built on: receiver, transmitter, interface and PCLK. A group is
// looked up by type, index and block type together, so a right type asked for on the wrong block
// gives no group.
constexpr int RXB = 128, TXB = 129, IFB = 61, PCLKB = 77;

// A die of 21 x 41 with two receiver channels (element 66 at (0, 3) and (0, 9): indices 0,
// 1), two transmitter channels (element 67 at (0, 9) and (0, 3): indices 0, 1, the other way
// round), a PCLK clock buffer at both places, the IO element, and PLLs whose corner flags are
// given (-1: the PLL has no flag).
class BromixSerdesDpaTest : public BROMIX_CLASS_RIG {
 protected:
  // Sets up the family and the elements first and makes the builders afterwards, because the
  // SERDES builder settles its corner-PLL flag while it is constructed. An element added after
  // make_builders() would come too late for that flag. The groups themselves are not built here;
  // build() does that on a die of its own.
  void device(int family_number, const std::vector<int>& corner_flags = {0, 1}) {
    set_family(family_number);
    for (std::size_t i = 0; i < corner_flags.size(); ++i) {
      std::vector<std::pair<int, bool>> bools;
      // Key 2 holds the corner flag. For -1 the key is left out altogether, so reading the flag
      // fails, which differs from a flag that reads false: the failed read is reported.
      if (corner_flags[i] >= 0) bools.emplace_back(2, corner_flags[i] == 1);
      add(PLL, 900 + static_cast<unsigned>(i), static_cast<int>(i), 40, 0, {{0, 27}}, bools);
    }
    add(RX, 1300, 0, 3, 125);
    add(RX, 1302, 0, 9, 125);
    // The transmitters are added in the opposite order, so that the place (0, 3) holds receiver 0
    // but transmitter 1. A reader that used the receiver's index for a transmitter group, or the
    // other way round, would then set the wrong instance. Index 0 has the higher id, 1303, so the
    // index does not follow the ids.
    add(TX, 1303, 0, 9, 126);
    add(TX, 1301, 0, 3, 126);
    add(CLKBUF, 950, 0, 3, 127, {{0, 49}});
    add(CLKBUF, 951, 0, 9, 127, {{0, 49}});
    basic().add_element(IO);
    add_clock_elements(0, 64);
    for (int n = 0; n < 64; ++n) add_clkbuf({30000u + n, 20, 22, n, 48, n});
    make_builders();
    // The blocks at the software positions (1, 37) and (1, 31) are the channels' blocks;
    // "P1R3C19" and "P1R9C19" name them.
    map_block(1, 37, 0, 3);
    // The names and software positions fit x = 20 - C and y = 40 - R on this die: C19 gives 1, R3
    // gives 37 and R9 gives 31. A test that maps a further block has to keep to the same rule if a
    // line is to name it.
    map_block(1, 31, 0, 9);
  }
  // Gives the test an empty die with all groups built and no reports left over. Tests call it
  // again between cases to drop the bits already written. The builders and the block map stay as
  // they are, so places mapped before or after an earlier build() remain known.
  void build() {
    new_die();
    clear_reports();
    serdes()->build_serdes_dpa_groups(m_die.get());
  }
  // Every group of the die: kind, type, index, block, instances (bits of a DUMB group).
  using GROUP = std::tuple<int, int, int, int, unsigned>;
  // The list keeps the order in which the groups were created, so comparing it with census()
  // checks the building order as well as the contents. The last member is a size in both kinds,
  // but counts bits for a DUMB group and instances for a STD group.
  std::vector<GROUP> groups() {
    std::vector<GROUP> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      const unsigned count = g->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB ? g->cast_to_dumb()->get_count()
                                                                         : g->cast_to_std()->get_num_instances();
      out.emplace_back(g->get_kind(), g->get_type(), g->get_index(), g->get_block_type(), count);
    }
    return out;
  }
  S serdes_reports() { return reports_of(SERDES); }
  // The aux codes of a STD group's mux of slot 0.
  V codes(int type, int index, int block_type) {
    // Position i holds the code of setting i. A value of -1 is an entry not yet set and -2 marks a
    // hole, a setting or line that has no code.
    return mux_values(std_group(type, index, block_type)->get_aux_mux(0));
  }
};

const int STD = ASMDB_ARCH_GROUP_KIND_STD, DUMB = ASMDB_ARCH_GROUP_KIND_DUMB;

// ================================================================ construction

TEST_F(BromixSerdesDpaTest, CornerFlagIsTrueWhenAPllIsACornerPll) {
  // The number of reports shows how far the search went. With {0, 1, -1} there are none, since the
  // unreadable third flag is not reached; with {-1, 1} the failed read is reported once, the
  // search goes on and the second PLL still makes the flag true.
  struct CASE {
    std::vector<int> flags;
    bool corner;
    int reports;
  };
  const CASE cases[] = {
      {{0, 1, -1}, true, 0},                       // stops at the first corner PLL
      {{0, 0}, false, 0},    {{-1, 0}, false, 1},  // a flag that cannot be read counts as none
      {{-1, 1}, true, 1},    {{}, false, 0},
  };
  for (const CASE& c : cases) {
    // GoogleTest calls SetUp() once per test, so the loop renews the rig by hand. The first
    // TearDown() ends the SetUp() that the framework ran, and the framework's own TearDown() later
    // ends the last one made here, which keeps the calls paired.
    TearDown();
    SetUp();
    // With no flags, device() adds no PLL and so no PLL element either. Adding the bare element
    // separates a device with zero PLLs, which reports nothing, from one that lacks the PLL
    // description, which the next test covers.
    if (c.flags.empty()) basic().add_element(PLL);
    device(48, c.flags);
    EXPECT_EQ(serdes()->m_device_has_corner_plls, c.corner);
    EXPECT_EQ(
        count_reports_of("die_info->get_bool_data(gid, DEV_DIE_INFO_BOOL_IS_CORNER_PLL, &device_has_corner_plls)"),
        c.reports);
  }
}

// Uses neither device() nor any element, so both the PLL and the IO description are missing.
// build() clears the reports before it builds, so the two expected ones come from building the
// groups and not from the constructor.
TEST_F(BromixSerdesDpaTest, WithoutPllDescriptionNoCornerAndNoSorvikSelection) {
  set_family(40);
  make_builders();
  EXPECT_FALSE(serdes()->m_device_has_corner_plls);
  build();
  EXPECT_EQ(serdes_reports(), (S{"elem_desc != NULL", "io_desc != NULL"}));
  EXPECT_EQ(std_group(2455, -1, RXB), nullptr);
}

// ================================================================ groups

std::string bromix_log(bool corner, bool sorvik, bool sorvik_selection) {
  // Gives the progress text expected for one device, in building order. The whole string is
  // compared, so the order of the lines and the blank that some names have before their line end
  // both count.
  std::string log =
      "SERDES_RX_SELECT_FCLK\nASMDB_AT_SERDES_RX_SELECT_LOADEN\nASMDB_AT_SERDES_TX_SELECT_FCLK\n"
      "ASMDB_AT_SERDES_TX_SELECT_LOADEN\nSERDES_RX_ROLLOVER_BITSLIP\nSERDES_TX_SELECT_OUTPUT_SIGNAL\n"
      "SERDES_INVERT_FCLK\nTX_ENABLE_LOOPBACK_PATH\nRX_ENABLE_LOOPBACK_PATH\nRX_SELECT_CLK_EDGE_TRIGGER\n"
      "RX_ENGR_DELAY\nTX_ENGR_DELAY\nDPA_ENABLE\nDPA_SELECT_CLOCK_PHASE\nDPA_UNLOCK_CONF\nDPA_RESET\n"
      "DPA_HOLD_ENABLE\nRX_DPA_SWITCH_ENABLE\nDPA_HOLD_FIFO_UNTIL_LOCK\nDPA_DEBUG\nDPA_WRAPBACK\n"
      "DPA_RISING_EDGE_DETECT\nDPA_SOFT_CDR_ENABLE\nASMDB_AT_DPA_DESER_FACTOR\nDPA_ENABLE_INITIAL_PHASE_SELECT\n"
      "DPA_CLK_OUT_ENABLE\nDPA_PASS_CLK_UP_OR_DOWN\n";
  // The name comes twice because two groups are built, indices 0 and 1 of type 1994. The
  // DPA_ENABLE_CENTER_PLLS pair below stands for type 1995 in the same way, and the corner lines
  // for one group of type 1996 and two of type 1997.
  if (!sorvik) log += "DPA_SELECT_CENTER_PLL\nDPA_SELECT_CENTER_PLL\n";
  if (sorvik_selection) log += "SORVIK_DPA_SELECT_CENTER_PLL_TOP\nSORVIK_DPA_SELECT_CENTER_PLL_BOTTOM\n";
  if (!sorvik) log += "DPA_ENABLE_CENTER_PLLS\nDPA_ENABLE_CENTER_PLLS\n";
  if (corner)
    log += "DPA_ENABLE_CORNER_PLL\nDPA_ENABLE_CORNER_PLL_FCLK_AND_LDEN\nDPA_ENABLE_CORNER_PLL_FCLK_AND_LDEN\n";
  log += "TX_ENABLE\n";
  // Thirty groups of types 2013, 2015 and 2377 are built at this stage, but they give twenty
  // lines: ten with the index at the end and ten identical ones without it.
  for (int i = 0; i < 10; ++i) log += "TX_DATA_INVERT " + std::to_string(i) + "\n";
  for (int i = 0; i < 10; ++i) log += "RX_DATA_OUTPUT\n";
  log +=
      "RX_LOCK_OUTPUT\nRX_BSLIPMAX_OUTPUT\nRX_DPA_BITSLIP_INPUT \nRX_DPA_BITSLIPCNTL_INVERT\n"
      "RX_BITSLIP_RESET_INPUT \nRX_BITSLIP_RESET_INVERT\nPCLK_INTERFACE_COREIN_BROMIX \nRX_DPA_RESET_INPUT \n"
      "RX_DPA_RESET_INVERT\nRX_DPA_HOLD_INPUT \nRX_DPA_HOLD_INVERT\nRX_DPA_SWITCH_INPUT \nRX_DPA_SWITCH_INVERT\n"
      "RX_DPA_FIFO_RESET_INPUT \nRX_DPA_FIFO_RESET_INVERT\n";
  return log;
}

// The groups of a die with R receivers, T transmitters and K PCLK blocks.
std::vector<std::tuple<int, int, int, int, unsigned>> census(unsigned r, unsigned t, unsigned k, bool corner,
                                                             bool sorvik, bool sorvik_selection) {
  // Rows stand in building order, not sorted by type: 1998 comes after 2006, and 2204 between 1980
  // and 1981. Adding or moving a group in the builder therefore means moving its row here and its
  // line in bromix_log().
  std::vector<std::tuple<int, int, int, int, unsigned>> out = {
      {STD, 1999, -1, RXB, r},  {STD, 2000, -1, RXB, r},  {STD, 2001, -1, TXB, t},  {STD, 2002, -1, TXB, t},
      {STD, 2003, -1, RXB, r},  {STD, 2017, -1, TXB, t},  {DUMB, 2004, -1, TXB, t}, {STD, 2005, -1, TXB, t},
      {DUMB, 2006, -1, RXB, r}, {DUMB, 1998, -1, RXB, r}, {STD, 1986, -1, RXB, r},  {STD, 1987, -1, TXB, t},
      {DUMB, 1978, -1, RXB, r}, {STD, 1979, -1, RXB, r},  {DUMB, 1980, -1, RXB, r}, {DUMB, 2204, -1, RXB, r},
      {DUMB, 1981, -1, RXB, r}, {DUMB, 1982, -1, RXB, r}, {STD, 1983, -1, RXB, r},  {DUMB, 1984, -1, RXB, r},
      {DUMB, 1985, -1, RXB, r}, {DUMB, 1988, -1, RXB, r}, {DUMB, 1989, -1, RXB, r}, {STD, 1990, -1, RXB, r},
      {DUMB, 1991, -1, RXB, r}, {DUMB, 1992, -1, RXB, r}, {STD, 1993, -1, RXB, r},
  };
  // The sizes of these PLL groups do not follow the channel counts: types 1994 and 1995 have 2
  // bits, 1996 and 1997 have 4, and 2455 and 2456 have one instance. They keep these sizes even
  // for a die without channels.
  if (!sorvik) out.insert(out.end(), {{DUMB, 1994, 0, RXB, 2}, {DUMB, 1994, 1, RXB, 2}});
  if (sorvik_selection) out.insert(out.end(), {{STD, 2455, -1, RXB, 1}, {STD, 2456, -1, RXB, 1}});
  if (!sorvik) out.insert(out.end(), {{DUMB, 1995, 0, RXB, 2}, {DUMB, 1995, 1, RXB, 2}});
  if (corner) out.insert(out.end(), {{DUMB, 1996, -1, RXB, 4}, {DUMB, 1997, 0, RXB, 4}, {DUMB, 1997, 1, RXB, 4}});
  out.emplace_back(DUMB, 2011, -1, IFB, t);
  for (int i = 0; i < 10; ++i) out.emplace_back(STD, 2013, i, IFB, t);
  for (int i = 0; i < 10; ++i) out.emplace_back(DUMB, 2015, i, IFB, t);
  for (int i = 0; i < 10; ++i) out.emplace_back(STD, 2377, i, IFB, r);
  out.insert(out.end(), {{STD, 2378, -1, IFB, r},
                         {STD, 2379, -1, IFB, r},
                         {STD, 1950, -1, IFB, r},
                         {DUMB, 1974, -1, IFB, r},
                         {STD, 1944, -1, IFB, r},
                         {DUMB, 1952, -1, IFB, r},
                         {STD, 2381, -1, PCLKB, k},
                         {STD, 1946, -1, IFB, r},
                         {DUMB, 1953, -1, IFB, r},
                         {STD, 1947, -1, IFB, r},
                         {DUMB, 1954, -1, IFB, r},
                         {STD, 1948, -1, IFB, r},
                         {DUMB, 1955, -1, IFB, r},
                         {STD, 1949, -1, IFB, r},
                         {DUMB, 1956, -1, IFB, r}});
  return out;
}

TEST_F(BromixSerdesDpaTest, EachFamilyGetsItsGroupsAfterTheirProgressLines) {
  struct CASE {
    int family;
    std::vector<int> flags;
    bool corner, sorvik, selection;
    unsigned pclks;
  };
  // The rows vary three conditions. Corner PLLs add types 1996 and 1997 on any of the families;
  // SORVIK (40) drops types 1994 and 1995; and types 2455 and 2456 come with the six-PLL SORVIK
  // but not with the five-PLL one.
  const CASE cases[] = {
      {48, {0, 1}, true, false, false, 2},
      {7, {0, 0}, false, false, false, 2},
      {47, {1}, true, false, false, 2},
      {40, {0, 0, 0, 0, 0, 1}, true, true, true, 0},  // SORVIK: six PLLs; no PCLK at x 0
      {40, {0, 0, 0, 0, 0}, false, true, false, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.family);
    TearDown();
    SetUp();
    device(c.family, c.flags);
    build();
    EXPECT_EQ(groups(), census(2, 2, c.pclks, c.corner, c.sorvik, c.selection));
    EXPECT_EQ(log(), bromix_log(c.corner, c.sorvik, c.selection));
    EXPECT_EQ(serdes_reports(), S{});
  }
}

// Groups that would have no instance are still created, with size 0, and not left out. The groups
// of fixed size keep their two bits, which is why the census is called with zero channels and not
// replaced by an empty list.
TEST_F(BromixSerdesDpaTest, DieWithoutChannelsStillGetsEveryGroup) {
  set_family(48);
  add(PLL, 900, 0, 40, 0, {{0, 27}}, {{2, false}});
  basic().add_element(IO);
  make_builders();
  build();
  EXPECT_EQ(groups(), census(0, 0, 0, false, false, false));
}

TEST_F(BromixSerdesDpaTest, MuxShapesAndCodes) {
  device(48);
  build();
  // Encoded widths of the SERDES and DPA settings.
  for (const auto& tw : std::vector<std::pair<int, unsigned>>{
           {1999, 2}, {2000, 2}, {2001, 2}, {2002, 2}, {2003, 4}, {1986, 2}, {1987, 2}, {1979, 3}, {1990, 4}}) {
    // Three of the listed types are transmitter groups. The block type is part of the lookup, so
    // asking for them on the receiver block would find nothing and the next line would go through
    // a null pointer.
    const int block_type = tw.first == 2001 || tw.first == 2002 || tw.first == 1987 ? TXB : RXB;
    const ASMDB_MUX* mux = std_group(tw.first, -1, block_type)->get_mux(1, 0);
    EXPECT_EQ(mux->get_kind(), ASMDB_MUX_KIND_ENCODED) << tw.first;
    EXPECT_EQ(mux->get_size(), tw.second) << tw.first;
  }
  // Mapped muxes: width and the code of every setting.
  EXPECT_EQ(codes(2017, -1, TXB), (V{0, 1, 2, 3}));
  // The codes are not simply the setting numbers: settings 0, 1 and 2 have codes 1, 2 and 3, and
  // setting 3 has code 0. Type 2017 above is the plain case, where setting and code are equal.
  EXPECT_EQ(codes(2005, -1, TXB), (V{1, 2, 3, 0}));
  EXPECT_EQ(codes(1983, -1, RXB), (V{1, -2}));
  EXPECT_EQ(codes(1993, -1, RXB), (V{-5, 1, 2, -5}));
  EXPECT_EQ(std_group(1983, -1, RXB)->get_mux(0, 0)->get_size(), 1u);
  EXPECT_EQ(std_group(1993, -1, RXB)->get_mux(1, 0)->get_kind(), ASMDB_MUX_KIND_MAPPED_ENCODED);
  EXPECT_FALSE(dumb_group(2004, -1, TXB)->get_flag());
  EXPECT_TRUE(dumb_group(2006, -1, RXB)->get_flag());
  // BROMIX outputs: one bank of three bits.
  const ASMDB_MUX* output = std_group(2377, 7, IFB)->get_mux(1, 0);
  // The kind is asserted and not merely expected, because the static_cast on the next line is
  // valid for a simple bank mux alone.
  ASSERT_EQ(output->get_kind(), ASMDB_MUX_KIND_SIMPLE_BANK);
  EXPECT_EQ(static_cast<const ASMDB_SIMPLE_BANK_MUX*>(output)->get_num_banks(), 1u);
  EXPECT_EQ(output->get_size(), 3u);
}

TEST_F(BromixSerdesDpaTest, SorvikOutputsSelectionsAndCornerHoles) {
  device(40, {0, 0, 0, 0, 1, 0});
  build();
  // On SORVIK an output is a mapped mux and not the bank of bits that BROMIX has: setting 0 has
  // code 6 and setting 1 has no code.
  EXPECT_EQ(codes(2377, 0, IFB), (V{6, -2}));
  EXPECT_EQ(std_group(2379, -1, IFB)->get_mux(0, 0)->get_size(), 3u);
  // Settings 5 and 6 have codes 4 and 5 in both groups, while code 6 belongs to setting 3 of type
  // 2455 but to setting 2 of type 2456. That one difference shows if the two groups are exchanged.
  EXPECT_EQ(codes(2455, -1, RXB), (V{-2, -2, -2, 6, -2, 4, 5}));
  EXPECT_EQ(codes(2456, -1, RXB), (V{-2, -2, 6, -2, -2, 4, 5}));
  // Bits 0 and 3 are holes from the start on SORVIK, and bits 1 and 2 are still unset and open to
  // a line.
  for (const int index : {0, 1}) EXPECT_EQ(dumb_bits(1997, index, RXB), (V{-2, -1, -1, -2}));
  EXPECT_EQ(dumb_bits(1996, -1, RXB), (V{-2, -1, -1, -2}));
}

TEST_F(BromixSerdesDpaTest, InterfaceLeimGroupsHaveTwelveFirstStageSettingsOverTheHiorLines) {
  // The count has to be set before the groups are built, since the width of their line maps comes
  // from it. Forty differs from the 48 lines that the other tests see, so a builder with a fixed
  // width would fail here.
  fabgen_set_num_associated_lablines("HIOR", 40);
  device(48);
  build();
  for (int index = 0; index < 10; ++index) {
    SCOPED_TRACE(index);
    ASMDB_ARCH_GROUP_STD* g = std_group(2013, index, IFB);
    // Indices 4 and 9 have a third slot of one bit, the transmitter clock select.
    // handle_tx_clkmux() writes to it: input 2 sets it in group 4 and input 1 in group 9.
    const bool third = index == 4 || index == 9;
    ASSERT_EQ(g->get_num_mux_slots(), third ? 3u : 2u);
    auto* first = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(1, 0));
    auto* second = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(1, 1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Twelve first-stage settings times three second-stage settings reach 36 lines, so 4 of the 40
    // lines here can have no setting. With 48 lines the same sum leaves 12, the number of holes
    // the fill-in expects.
    EXPECT_EQ(std::make_tuple(first->get_size(), first->get_num_lines(), second->get_size(), second->get_num_lines()),
              std::make_tuple(12u, 40u, 3u, 40u));
    V lines(40);
    for (int i = 0; i < 40; ++i) lines[i] = i;
    EXPECT_EQ(mux_values(g->get_selection_mux(0)), lines);
    if (third) {
      EXPECT_EQ(mux_values(g->get_selection_mux(1)), V(40, 1));
      EXPECT_EQ(g->get_mux(0, 2)->get_kind(), ASMDB_MUX_KIND_ENCODED);
      EXPECT_EQ(g->get_mux(0, 2)->get_size(), 1u);
    }
  }
  EXPECT_EQ(std_group(2381, -1, PCLKB)->get_num_instances(), 2u);
}

// ================================================================ "IOH_CFFSDEDPA" lines

class BromixSerdesCffTest : public BromixSerdesDpaTest {
 protected:
  void SetUp() override {
    BromixSerdesDpaTest::SetUp();
    device(48);
    build();
  }
  // Reads one line at software (1, 37), the block of receiver 0 and transmitter 1.
  bool read(const std::string& bit_names, int x = 1, int y = 37) {
    // Makes one line per name, with addresses counting up from 100, so "A B" puts A at 100 and B
    // at 101. The closing "X" line belongs to no reader; it keeps the section from ending the
    // file, so that the reader returns true.
    std::string text;
    int address = 100;
    std::istringstream names(bit_names);
    std::string name;
    while (names >> name)
      text += "IOH_CFFSDEDPA 0 0 " + std::to_string(x) + " " + std::to_string(y) + " 0 " + std::to_string(address++) +
              " " + name + "\n";
    stand_on(text + "X 0 0 0 0 0 0\n", true);
    return serdes()->read_rba_cff_serdes_dpa(*m_file, m_parser.get(), m_die.get());
  }
  // Every set position of the SERDES and DPA groups: (type, channel, bit, address); a DUMB
  // group's bit is -1.
  std::vector<std::tuple<int, int, int, int>> set_positions() {
    // Collects what the lines wrote on the receiver and transmitter blocks. Negative values are
    // left out, so holes and other marks made while building do not count as written bits. The
    // result is sorted, so that an expected list need not follow the building order.
    std::vector<std::tuple<int, int, int, int>> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      if (g->get_block_type() != RXB && g->get_block_type() != TXB) continue;
      if (g->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB) {
        for (unsigned c = 0; c < g->cast_to_dumb()->get_count(); ++c)
          if (g->cast_to_dumb()->get_bit_value(c) >= 0)
            out.emplace_back(g->get_type(), c, -1, g->cast_to_dumb()->get_bit_value(c));
        continue;
      }
      ASMDB_ARCH_GROUP_STD* s = g->cast_to_std();
      for (unsigned c = 0; c < s->get_num_instances(); ++c) {
        const V bits = mux_values(s->get_mux(c, 0));
        for (std::size_t b = 0; b < bits.size(); ++b)
          if (bits[b] >= 0) out.emplace_back(g->get_type(), c, static_cast<int>(b), bits[b]);
      }
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(BromixSerdesCffTest, BitNamesChooseGroupChannelAndBit) {
  // A null report with type 0 means a name that is known and passed over in silence, such as
  // RCLKMUX3. A number past its group's range gives the range condition as the report, and a
  // number on a name that takes none, such as RUP1, is an unexpected bit.
  struct CASE {
    const char* bit_name;
    int type, channel, bit;  // type 0: nothing set
    const char* report;
  };
  // Receiver channel 0 and transmitter channel 1 sit at the line's block.
  const CASE cases[] = {
      {"RTXFCLKMX1", 2001, 1, 1, nullptr},
      {"XRTXLOADMX0", 2002, 1, 0, nullptr},
      {"RRXFCLKMX1", 1999, 0, 1, nullptr},
      {"RRXLOADMX0", 2000, 0, 0, nullptr},
      {"RRXLOADMX2", 0, 0, 0, "(mux_index >= 0) && (mux_index <= 1)"},
      {"XRTBCLK", 0, 0, 0, nullptr},
      {"RCLKMUX3", 0, 0, 0, nullptr},
      {"RBSLIPCFG3", 2003, 0, 3, nullptr},
      {"RBSLIPCFG4", 0, 0, 0, "(mux_index >= 0) && (mux_index <= 3)"},
      {"RTXMODE1", 2017, 1, 1, nullptr},
      {"RCLKPHASE", 2004, 1, -1, nullptr},
      {"RCLKPHASE1", 0, 0, 0, "Hey! Unexpected RBA Bit: RCLKPHASE1"},
      {"RTXDLY1", 1987, 1, 1, nullptr},
      {"RRXDLY0", 1986, 0, 0, nullptr},
      {"RLOOPBACK2", 2006, 0, -1, nullptr},
      {"RLOOPBACK1", 2005, 1, 0, nullptr},
      {"RLOOPBACK3", 2005, 1, 1, nullptr},
      {"RLOOPBACK0", 0, 0, 0, "(mux_index >= 1) && (mux_index <= 3)"},
      {"RENDPA", 1978, 0, -1, nullptr},
      {"RPRST2", 1979, 0, 2, nullptr},
      {"RPRST3", 0, 0, 0, "(mux_index >= 0) && (mux_index <= 2)"},
      {"RUNLOCK1", 1980, 0, -1, nullptr},
      {"RDPARST", 2204, 0, -1, nullptr},
      {"RDPAHOLD", 1981, 0, -1, nullptr},
      {"RFIFOLOCK", 1983, 0, 0, nullptr},
      {"RTEST2", 1985, 0, -1, nullptr},
      {"RTEST", 1984, 0, -1, nullptr},
      {"RRISEDGE", 1988, 0, -1, nullptr},
      {"RDPASWITCH", 1982, 0, -1, nullptr},
      {"RSELECT", 1998, 0, -1, nullptr},
      {"RPHENABLE", 1991, 0, -1, nullptr},
      {"RDPACLKOUT", 1992, 0, -1, nullptr},
      {"RDEFACT3", 1990, 0, 3, nullptr},
      {"RCDRENABLE", 1989, 0, -1, nullptr},
      {"RDN", 1993, 0, 0, nullptr},
      {"RUP", 1993, 0, 1, nullptr},
      {"RUP1", 0, 0, 0, "Hey! Unexpected RBA Bit: RUP1"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.bit_name);
    // A new die for each name, so that set_positions() holds this name's bit alone and the address
    // is 100 in each case.
    build();
    EXPECT_TRUE(read(c.bit_name));
    std::vector<std::tuple<int, int, int, int>> expected;
    if (c.type != 0) expected.emplace_back(c.type, c.channel, c.bit, 100);
    EXPECT_EQ(set_positions(), expected);
    EXPECT_EQ(serdes_reports(), c.report ? S{c.report} : S{});
    EXPECT_EQ(log(), "IOH_CFFSDEDPA\n");
  }
}

TEST_F(BromixSerdesCffTest, LinesWithoutChannelsOrBlockSetNothing) {
  // (1, 31) is the block of receiver 1 and transmitter 0.
  EXPECT_TRUE(read("RRXFCLKMX1 RTXFCLKMX1", 1, 31));
  // Each name takes its own channel at this block: the receiver bit goes to channel 1 with the
  // first address, the transmitter bit to channel 0 with the second. At (1, 37) the same names go
  // to channels 0 and 1.
  EXPECT_EQ(set_positions(), (std::vector<std::tuple<int, int, int, int>>{{1999, 1, 1, 100}, {2001, 0, 1, 101}}));
  // A block without channels: both lookups are reported on every line.
  build();
  map_block(1, 5, 0, 5);
  EXPECT_TRUE(read("RRXFCLKMX1 RTXFCLKMX1", 1, 5));
  EXPECT_TRUE(set_positions().empty());
  // Two lines times two lookups. The receiver and the transmitter are both looked up before the
  // name is examined, so a receiver bit also reports the absent transmitter.
  EXPECT_EQ(serdes_reports(), S(4, "gid != DEV_ILLEGAL_GLOBAL_ID"));
  // A block the address map lacks.
  EXPECT_TRUE(read("RRXFCLKMX1", 2, 2));
  EXPECT_TRUE(set_positions().empty());
  // The four reports from before are gone without a clear_reports(), because read() stands on a
  // new text that begins with no reports. The channel lookups are not reached when the block is
  // unknown, so there is a single report.
  EXPECT_EQ(serdes_reports(), S{"this->m_addr_map->get(rba_line_parser, NULL, out_x, out_y)"});
}

// The reader logs its name before it looks at the line. For a foreign line it must leave the
// parser where it stands, since the next reader has to see that line. The result tells whether
// lines remain: true with the foreign line waiting, false once the reader's own line was the last.
TEST_F(BromixSerdesCffTest, ReaderOfAnotherLineTakesNothingButLogs) {
  stand_on("SW_P_CFF_LR 0 0 0 0 0 5 X Y\n", true);
  EXPECT_TRUE(serdes()->read_rba_cff_serdes_dpa(*m_file, m_parser.get(), m_die.get()));
  EXPECT_EQ(m_parser->get_cff_name(), "SW_P_CFF_LR");
  EXPECT_EQ(log(), "IOH_CFFSDEDPA\n");
  // The section ends on the reader's last line.
  stand_on("IOH_CFFSDEDPA 0 0 1 37 0 5 RENDPA\n", true);
  EXPECT_FALSE(serdes()->read_rba_cff_serdes_dpa(*m_file, m_parser.get(), m_die.get()));
}

// ================================================================ "IOREG_DPA" lines

class BromixDpaLinesTest : public BromixSerdesDpaTest {
 protected:
  void SetUp() override {
    BromixSerdesDpaTest::SetUp();
    device(48);
    build();
  }
  void TearDown() override {
    // The handler creates the index caches and puts them in the map, and the test owns them from
    // then on. They are freed here, before the rig itself is taken down, and the map is emptied so
    // that no dead pointer stays in it.
    for (auto& entry : m_caches) mem_delete_object(entry.second);
    m_caches.clear();
    BromixSerdesDpaTest::TearDown();
  }
  // A first-stage (triple given) or second-stage line to `name` with rx and tx.
  void leim(const std::string& name, std::vector<unsigned> triple, unsigned setting = 0, unsigned rx = 0,
            unsigned tx = 1, int address = 500, unsigned faulty = 0) {
    // An empty triple becomes a null pointer, which is what makes the line a second-stage one with
    // its setting taken from the argument. With a triple the setting number comes from the cache
    // of the input's name. Bit k of `faulty` marks entry k of the triple. The default channels,
    // receiver 0 and transmitter 1, are those at (0, 3).
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser = line_at(0, 0, address);
    io()->handle_serdes_dpa_interface_leim(parser, m_die.get(), rx, tx, blk(IFB), name, &m_caches,
                                           triple.empty() ? nullptr : triple.data(), setting, faulty);
  }
  // Every set position of the interface groups: (type, index, instance, slot, bit, value);
  // map muxes as slots 10 (first stage) and 11 (second stage).
  std::vector<std::tuple<int, int, int, int, int, int>> positions() {
    std::vector<std::tuple<int, int, int, int, int, int>> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_STD* g = m_die->get_arch_group(i)->cast_to_std();
      // DUMB groups give a null pointer from the cast and are passed over. Values other than -1
      // are all noted, unlike in set_positions(), so a hole mark written by mistake would show up
      // here too.
      if (g == nullptr || (g->get_block_type() != IFB && g->get_block_type() != PCLKB)) continue;
      for (unsigned c = 0; c < g->get_num_instances(); ++c)
        for (unsigned s = 0; s < g->get_num_mux_slots(); ++s) {
          ASMDB_MUX* mux = g->get_mux(c, s);
          const auto note = [&](const ASMDB_MUX* m, int slot) {
            const V values = mux_values(m);
            for (std::size_t b = 0; b < values.size(); ++b)
              if (values[b] != -1) out.emplace_back(g->get_type(), g->get_index(), c, slot, b, values[b]);
          };
          note(mux, static_cast<int>(s));
          if (auto* h = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(mux)) note(h->get_mapping_mux(), 10 + s);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  // The numbering of the triples lives here and not in the die, so it outlasts build(). Tests use
  // this to number some triples, take a clean die, and then look at the bits of one later line
  // alone.
  FABGEN3_BROMIX_IO_BUILDER::INDEX_CACHE_MAP m_caches;
};

TEST_F(BromixDpaLinesTest, RegisterInputsChooseGroupAndChannel) {
  struct CASE {
    const char* input;
    int type, index, instance;  // type 0: nothing set
  };
  // Receiver 0, transmitter 1.
  const CASE cases[] = {
      {"IOREG_DPA4", 1949, -1, 0},  {"IOREG_DPA5", 2013, 8, 1},   {"IOREG_DPA6", 2013, 3, 1},
      {"IOREG_DPA8", 1947, -1, 0},  {"IOREG_DPA9", 2013, 2, 1},   {"IOREG_DPA10", 2013, 6, 1},
      {"IOREG_DPA11", 1948, -1, 0}, {"IOREG_DPA12", 1950, -1, 0}, {"IOREG_DPA13", 2013, 1, 1},
      {"IOREG_DPA14", 2013, 5, 1},  {"IOREG_DPA15", 1946, -1, 0}, {"IOREG_DPA16", 1944, -1, 0},
      {"IOREG_DPA17", 2013, 0, 1},  {"IOREG_DPA18", 2013, 7, 1},  {"IOREG_DPA19", 0, 0, 0},
      {"IOREG_DPA0", 0, 0, 0},      {"IOREG_DPA1", 2013, 9, 1},   {"IOREG_DPA2", 2013, 4, 1},
      {"IOREG_DPA3", 0, 0, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.input);
    build();
    // Without a triple, setting 2 must arrive as bit 2 of slot 1. The instance tells which channel
    // the input used: 0 for the groups that belong to the receiver, 1 for type 2013, which belongs
    // to the transmitter.
    leim(std::string("RHIOREG_P1R3C19_") + c.input, {}, 2);
    std::vector<std::tuple<int, int, int, int, int, int>> expected;
    if (c.type != 0) expected.emplace_back(c.type, c.index, c.instance, 1, 2, 500);
    EXPECT_EQ(positions(), expected);
    EXPECT_EQ(serdes_reports(), S{});
  }
  leim("RHIOREG_P1R3C19_DPA", {}, 2);
  EXPECT_EQ(serdes_reports(), S{"Unexpected RBA entry\n"});
}

TEST_F(BromixDpaLinesTest, FirstStageLineRecordsTheCodesOfItsLines) {
  // Two triples before it make the cache give setting 2.
  leim("X_IOREG_DPA5", {0, 1, 2}, 0, 0, 1, 400);
  leim("X_IOREG_DPA5", {3, 4, 5}, 0, 0, 1, 401);
  build();
  leim("X_IOREG_DPA5", {7, NONE, 12}, 0, 0, 1, 402);
  using P = std::vector<std::tuple<int, int, int, int, int, int>>;
  EXPECT_EQ(positions(), (P{{2013, 8, 1, 0, 2, 402},
                            {2013, 8, 1, 10, 7, 4},
                            {2013, 8, 1, 10, 12, 4},
                            {2013, 8, 1, 11, 7, 1},
                            {2013, 8, 1, 11, 12, 4}}));
  // The same triple for another name is numbered in that name's cache; the same name's
  // triple again gets its setting again.
  build();
  leim("X_IOREG_DPA6", {7, NONE, 12}, 0, 0, 1, 403);
  leim("X_IOREG_DPA5", {3, 4, 5}, 0, 0, 1, 404);
  EXPECT_EQ(mux_values(std_group(2013, 3, IFB)->get_mux(1, 0)), unset_but(12, {{0, 403}}));
  EXPECT_EQ(mux_values(std_group(2013, 8, IFB)->get_mux(1, 0)), unset_but(12, {{1, 404}}));
  EXPECT_EQ(m_caches.size(), 2u);
  EXPECT_EQ(serdes_reports(), S{});
  // A number written with a leading zero is a second spelling of the input: its triples are
  // numbered in the cache of the name written plainly, a new triple after that name's three.
  leim("X_IOREG_DPA05", {3, 4, 5}, 0, 0, 1, 405);
  leim("X_IOREG_DPA005", {6, 7, 8}, 0, 0, 1, 406);
  // Address 405 stands where 404 was written before, since both lines lead to setting 1 of the
  // same instance and the later one wins.
  EXPECT_EQ(mux_values(std_group(2013, 8, IFB)->get_mux(1, 0)), unset_but(12, {{1, 405}, {3, 406}}));
  EXPECT_EQ(m_caches.size(), 2u);
  EXPECT_EQ(serdes_reports(), S{});
}

TEST_F(BromixDpaLinesTest, FaultyLinesWriteNothingOfTheirOwn) {
  // Channel -1, a thirteenth triple, a line beyond the 48 lines, a marked entry.
  leim("X_IOREG_DPA12", {0, 1, 2}, 0, NONE, 1, 600);
  leim("X_IOREG_DPA17", {0, 1, 2}, 0, 0, NONE, 601);
  leim("X_IOREG_DPA17", {}, 1, 0, NONE, 602);
  EXPECT_TRUE(positions().empty());
  for (unsigned m = 0; m < 12; ++m) leim("X_IOREG_DPA16", {3 * m, 3 * m + 1, 3 * m + 2}, 0, 0, 1, 610);
  build();
  leim("X_IOREG_DPA16", {40, 41, 42}, 0, 0, 1, 611);
  EXPECT_EQ(serdes_reports(), S{"mux_index < mux->get_size()"});
  EXPECT_TRUE(positions().empty());
  leim("X_IOREG_DPA11", {10, 48, 11}, 0, 0, 1, 612);
  EXPECT_EQ(serdes_reports(), S{"line_index < mapping_mux->get_size()"});
  leim("X_IOREG_DPA11", {20, 21, 22}, 0, 0, 1, 613, 0b001);
  EXPECT_EQ(serdes_reports(), S{});
  using P = std::vector<std::tuple<int, int, int, int, int, int>>;
  EXPECT_EQ(positions(), (P{{1948, -1, 0, 0, 0, 612},
                            {1948, -1, 0, 0, 1, 613},
                            {1948, -1, 0, 10, 10, 1},
                            {1948, -1, 0, 10, 11, 1},
                            {1948, -1, 0, 10, 21, 2},
                            {1948, -1, 0, 10, 22, 2},
                            {1948, -1, 0, 11, 10, 1},
                            {1948, -1, 0, 11, 11, 4},
                            {1948, -1, 0, 11, 21, 2},
                            {1948, -1, 0, 11, 22, 4}}));
  // A second stage beyond its three settings; a channel beyond the group.
  leim("X_IOREG_DPA11", {}, 3, 0, 1, 614);
  EXPECT_EQ(serdes_reports(), S{"mux_bit < mux->get_size()"});
  leim("X_IOREG_DPA11", {}, 0, 2, 1, 615);
  EXPECT_EQ(serdes_reports(), S{"instance < arch_group->get_num_instances()"});
}

TEST_F(BromixDpaLinesTest, PclkInputIsThePclkBlockOfTheNamedBlock) {
  leim("RHIOREG_P1R9C19_IOREG_DPA7", {}, 1, 0, 1, 700);  // the block at (0, 9): PCLK 1
  leim("RHIOREG_P1R3C19_IOREG_DPA7", {}, 2, 0, 1, 701);  // (0, 3): PCLK 0
  using P = std::vector<std::tuple<int, int, int, int, int, int>>;
  // Both calls pass the same receiver and transmitter, yet the instances differ: for this input
  // the instance comes from the block named in the line and not from the channels.
  EXPECT_EQ(positions(), (P{{2381, -1, 0, 1, 2, 701}, {2381, -1, 1, 1, 1, 700}}));
  // A block the address map lacks (reported by the family builder) writes nothing.
  build();
  leim("RHIOREG_P1R5C19_IOREG_DPA7", {}, 1, 0, 1, 702);
  EXPECT_TRUE(positions().empty());
  EXPECT_EQ(reports_of("db/fabgen3/fabgen3_bromix"),
            S{"this->m_addr_map->get(sw_block_col, sw_block_row, &tag, out_x, out_y)"});
  // Without a family builder the line writes nothing either.
  FABGEN_UNIFIED_BUILDER* saved = io()->m_unified_builder;
  FABGEN3_BROMIX_IO_BUILDER* io_builder = io();
  io_builder->m_unified_builder = nullptr;
  clear_reports();
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser = line_at(0, 0, 703);
  io_builder->handle_serdes_dpa_interface_leim(parser, m_die.get(), 0, 1, blk(IFB), "RHIOREG_P1R3C19_IOREG_DPA7",
                                               &m_caches, nullptr, 1);
  // The family builder is put back before the checks, so that the rig is whole again whatever
  // their outcome. It was away for just this one call.
  io_builder->m_unified_builder = saved;
  EXPECT_EQ(serdes_reports(), S{"Unified Builder Missing"});
  EXPECT_TRUE(positions().empty());
}

TEST_F(BromixDpaLinesTest, PclkInputAtAPlaceWithoutAPclkAddsNoPclk) {
  // Software y is 40 - 5 = 35, by the rule the channels' blocks follow. The block is known to the
  // address map here, so the lookup of the block succeeds and the lookup of a PCLK at that place
  // is what fails.
  map_block(1, 35, 0, 5);  // "P1R5C19": a block at (0, 5), where no PCLK sits
  leim("RHIOREG_P1R5C19_IOREG_DPA7", {}, 1, 0, 1, 702);
  leim("RHIOREG_P1R5C19_IOREG_DPA7", {}, 2, 0, 1, 703);
  // Looking up a place without a PCLK must not insert an entry for it. The fill-in takes its
  // instance count from the PCLKs, and a third entry would make it ask for more instances than the
  // two the group has.
  EXPECT_EQ(io()->m_rba_coord_map->get_gid_to_pclk_map().size(), 2u);
  // The fill-in still sizes the PCLK interface by the two PCLKs.
  clear_reports();
  io()->fill_in_half_populated_serdes_dpa_leim_archgroups(m_die.get(), &m_caches);
  EXPECT_EQ(count_reports_of("count <= arch_group->get_num_instances()"), 0);
}

// The input's number is read whole: "IOREG_DPA20" is no input 2 line, "IOREG_DPA100" no input
// 10 line, and leading zeros are only how it is written ("IOREG_DPA012" is input 12's line,
// "IOREG_DPA05" input 5's). A number past the nineteen inputs is the unknown-entry report and
// writes nothing; one whose digits, leading zeros left out, begin with those of input 3 or 19
// ("IOREG_DPA30", "IOREG_DPA030", "IOREG_DPA190") is that input's line, which writes nothing
// without a report.
TEST_F(BromixDpaLinesTest, RegisterInputNumbersAreReadWhole) {
  struct CASE {
    const char* input;
    int type, index, instance;  // type 0: nothing set
    S reports;
  };
  const CASE cases[] = {
      {"IOREG_DPA20", 0, 0, 0, {"Unexpected RBA entry\n"}},
      {"IOREG_DPA21", 0, 0, 0, {"Unexpected RBA entry\n"}},
      {"IOREG_DPA40", 0, 0, 0, {"Unexpected RBA entry\n"}},
      {"IOREG_DPA100", 0, 0, 0, {"Unexpected RBA entry\n"}},
      {"IOREG_DPA99999999999", 0, 0, 0, {"Unexpected RBA entry\n"}},
      {"IOREG_DPA020", 0, 0, 0, {"Unexpected RBA entry\n"}},
      {"IOREG_DPA012", 1950, -1, 0, {}},
      {"IOREG_DPA05", 2013, 8, 1, {}},
      {"IOREG_DPA0017", 2013, 0, 1, {}},
      {"IOREG_DPA00", 0, 0, 0, {}},
      {"IOREG_DPA30", 0, 0, 0, {}},
      {"IOREG_DPA030", 0, 0, 0, {}},
      {"IOREG_DPA190", 0, 0, 0, {}},
      {"IOREG_DPA0190", 0, 0, 0, {}},
      {"IOREG_DPAX5", 0, 0, 0, {"Unexpected RBA entry\n"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.input);
    build();
    // Each line's reports (a line's parser starts with none).
    leim(std::string("RHIOREG_P1R3C19_") + c.input, {3, 4, 5}, 0);
    EXPECT_EQ(serdes_reports(), c.reports);
    // report_texts() is compared as well, so that a report filed under some other source would
    // also be noticed.
    EXPECT_EQ(report_texts(), c.reports);
    leim(std::string("RHIOREG_P1R3C19_") + c.input, {}, 2, 0, 1, 501);
    EXPECT_EQ(serdes_reports(), c.reports);
    EXPECT_EQ(report_texts(), c.reports);
    std::vector<std::tuple<int, int, int, int, int, int>> expected;
    if (c.type != 0) {
      // The triple (3, 4, 5) is the first in its input's cache, so it is setting 0: slot 0 bit 0
      // at address 500, code 1 for the three lines in the first map (slot 10), and codes 1, 2 and
      // 4 by place in the second map (slot 11). The second-stage line adds slot 1 bit 2 at 501.
      expected = {{c.type, c.index, c.instance, 0, 0, 500}, {c.type, c.index, c.instance, 1, 2, 501},
                  {c.type, c.index, c.instance, 10, 3, 1},  {c.type, c.index, c.instance, 10, 4, 1},
                  {c.type, c.index, c.instance, 10, 5, 1},  {c.type, c.index, c.instance, 11, 3, 1},
                  {c.type, c.index, c.instance, 11, 4, 2},  {c.type, c.index, c.instance, 11, 5, 4}};
    }
    EXPECT_EQ(positions(), expected);
  }
}

TEST_F(BromixDpaLinesTest, TransmitterClockMuxSetsTheClockSelect) {
  // The input's number is read whole: inputs 12 and 21 take no clock, and never input 1's or
  // 2's select; "IOREG_DPA01" and "IOREG_DPA002" are inputs 1 and 2, "IOREG_DPA012" input 12.
  const std::tuple<const char*, unsigned, int> cases[] = {
      {"X_IOREG_DPA2", 1, 4},    {"X_IOREG_DPA1", 0, 9},    {"X_IOREG_DPA01", 0, 9},  {"X_IOREG_DPA002", 1, 4},
      {"X_IOREG_DPA012", 1, -1}, {"X_IOREG_DPA12", 1, -1},  {"X_IOREG_DPA21", 1, -1}, {"X_IOREG_DPA10", 0, -1},
      {"X_IOREG_DPA3", 1, -1},   {"X_IOREG_DPA2", NONE, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::get<0>(c));
    build();
    io()->handle_tx_clkmux(line_at(0, 0, 800), m_die.get(), std::get<0>(c), std::get<1>(c));
    using P = std::vector<std::tuple<int, int, int, int, int, int>>;
    P expected;
    // The select is bit 0 of slot 2 in the instance of the given transmitter. The group index is
    // the one that the same input's interconnect lines use, 9 for input 1 and 4 for input 2.
    if (std::get<2>(c) >= 0) expected.emplace_back(2013, std::get<2>(c), std::get<1>(c), 2, 0, 800);
    EXPECT_EQ(positions(), expected);
  }
  EXPECT_EQ(serdes_reports(), S{});
}

TEST_F(BromixDpaLinesTest, FillInCompletesEveryInterfaceGroup) {
  // Complete every group's every instance with 12 triples over the last 36 lines and the
  // three second stages, then fill in: no report; the first 12 lines are holes.
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_STD* g = m_die->get_arch_group(i)->cast_to_std();
    // Groups with fewer than two slots have no pair of stages to complete. The outputs, for
    // example, have a single mux and would give a null pointer in the casts below.
    if (g == nullptr || g->get_num_mux_slots() < 2) continue;
    for (unsigned c = 0; c < g->get_num_instances(); ++c) {
      auto* first = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(c, 0));
      auto* second = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(c, 1));
      for (unsigned m = 0; m < 12; ++m) {
        first->set_bit_value(m, 1);
        for (unsigned k = 0; k < 3; ++k) {
          first->get_mapping_mux()->set_bit_value(12 + 3 * m + k, 1 << m);
          second->get_mapping_mux()->set_bit_value(12 + 3 * m + k, 1 << k);
        }
      }
    }
  }
  clear_reports();
  io()->fill_in_half_populated_serdes_dpa_leim_archgroups(m_die.get(), &m_caches);
  EXPECT_EQ(reports_of(FILL_IN), S{});
  // Looks at the second stage of PCLK 1, the last instance and the second of the two maps, so that
  // a fill-in which stopped at the first instance or the first map would be seen.
  auto* map = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(std_group(2381, -1, PCLKB)->get_mux(1, 1));
  const V values = mux_values(map->get_mapping_mux());
  EXPECT_EQ(V(values.begin(), values.begin() + 12), V(12, -2));
  // An untouched die: every instance of the 17 groups reports its holes and its missing
  // settings (10 TX groups x 2, 6 RX groups x 2, PCLK x 2).
  build();
  io()->fill_in_half_populated_serdes_dpa_leim_archgroups(m_die.get(), &m_caches);
  // In each instance all 48 lines are unset where 12 holes are expected, and all 12 settings are
  // unset where none may be missing, so both comparisons fail once per instance.
  EXPECT_EQ(count_reports_of("aux_hole_count == expected_number_of_aux_mux_holes"), 34);
  EXPECT_EQ(count_reports_of("missing_count == expected_number_of_level0_mux_holes"), 34);
}

// ================================================================ "IRH_DCD_CFG" RIO bits

class BromixRioBitsTest : public BromixSerdesDpaTest {
 protected:
  void make(int family_number) {
    device(family_number, {0, 0, 0, 0, 0, 0});
    build();
  }
  // RIO bit (n, k) of receiver 1 and transmitter 0.
  void rio(int k, int n, int address = 900) {
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser = line_at(0, 0, address);
    // The same bit is offered to all three handlers. Each has its own table and must pass over
    // what belongs to the other two, so a bit held in two tables would turn up twice in bits().
    io()->handle_dcd_cfg_rio_for_rx_locations(parser, m_die.get(), k, 1, n);
    io()->handle_dcd_cfg_rio_for_rx_outputs(parser, m_die.get(), k, 1, n);
    io()->handle_dcd_cfg_rio_for_tx_locations(parser, m_die.get(), k, 0, n);
  }
  // The set bits: (type, index, bit of the output mux or -1, value) of channel 1 (receiver)
  // or 0 (transmitter).
  std::vector<std::tuple<int, int, int, int>> bits() {
    std::vector<std::tuple<int, int, int, int>> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      if (g->get_block_type() != IFB) continue;
      if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
        for (unsigned c = 0; c < d->get_count(); ++c)
          if (d->get_bit_value(c) != -1) out.emplace_back(g->get_type(), g->get_index(), -1, d->get_bit_value(c));
      } else if (g->get_type() >= 2377 && g->get_type() <= 2379) {
        const V values = mux_values(g->cast_to_std()->get_mux(1, 0));
        for (std::size_t b = 0; b < values.size(); ++b)
          if (values[b] != -1) out.emplace_back(g->get_type(), g->get_index(), static_cast<int>(b), values[b]);
      }
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

using B = std::vector<std::tuple<int, int, int, int>>;

TEST_F(BromixRioBitsTest, BromixAndMoltaRioTables) {
  struct CASE {
    int k, n;
    B bits;
  };
  // Each row is k, then n. The pair (13, 3) has no place on these families but is type 2015, index
  // 4 on SORVIK, and (104, 3) is the reverse case in the next test, so reading the wrong family's
  // table shows on either side.
  const CASE cases[] = {
      {104, 3, {{2377, 7, 1, 900}}},
      {104, 0, {{2378, -1, 1, 900}}},
      {105, 0, {{2377, 0, 0, 900}}},
      {102, 2, {{2377, 5, 2, 900}}},
      {33, 0, {{2379, -1, 2, 900}}},
      {2, 0, {{1956, -1, -1, 900}}},
      {4, 3, {{1955, -1, -1, 900}}},
      {15, 3, {{1953, -1, -1, 900}}},
      {36, 0, {{1952, -1, -1, 900}}},
      {36, 1, {{2015, 0, -1, 900}}},
      {1, 2, {{2015, 4, -1, 900}}},
      {2, 1, {{2015, 8, -1, 900}}},
      {13, 3, {}},
      {45, 0, {}},
  };
  for (const int family_number : {48, 7, 47}) {
    for (const CASE& c : cases) {
      SCOPED_TRACE(std::to_string(family_number) + ": " + std::to_string(c.n) + ", " + std::to_string(c.k));
      TearDown();
      SetUp();
      make(family_number);
      rio(c.k, c.n);
      EXPECT_EQ(bits(), c.bits);
      EXPECT_EQ(serdes_reports(), S{});
    }
  }
}

TEST_F(BromixRioBitsTest, SorvikRioTablesMarkTheOutputsWithoutRioBits) {
  struct CASE {
    int k, n;
    B bits;  // besides the marks
  };
  const CASE cases[] = {
      {48, 2, {{2377, 6, 0, 900}}},
      {46, 0, {{2378, -1, 1, 900}}},
      {50, 0, {{2379, -1, 2, 900}}},
      {13, 3, {{2015, 4, -1, 900}}},
      {38, 2, {{1953, -1, -1, 900}}},
      {21, 0, {{1952, -1, -1, 900}}},
      {104, 3, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + ", " + std::to_string(c.k));
    TearDown();
    SetUp();
    make(40);
    rio(c.k, c.n);
    B expected = c.bits;
    // Outputs 6 and 7 are absent from this list, as they have RIO bits on SORVIK. The other eight
    // carry the mark in all three bits, 24 entries, whatever bit is read, even for the row that
    // sets nothing.
    for (const int i : {0, 1, 2, 3, 4, 5, 8, 9})
      for (int j = 0; j < 3; ++j) expected.emplace_back(2377, i, j, -5);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(bits(), expected);
  }
}

TEST_F(BromixRioBitsTest, OtherFamilyIsReportedAndSetsNothing) {
  make(48);
  // The family is changed after the groups were built for BROMIX, so the groups are there and the
  // family is the one thing at fault. The handlers look at the family when they are called, and
  // each of the three reports it once.
  set_family(29);
  rio(104, 3);
  EXPECT_EQ(serdes_reports(), S(3, "Unknown Family"));
  EXPECT_TRUE(bits().empty());
  // A receiver of -1 sets nothing.
  set_family(48);
  io()->handle_dcd_cfg_rio_for_rx_outputs(line_at(0, 0, 1), m_die.get(), 104, -1, 3);
  io()->handle_dcd_cfg_rio_for_rx_locations(line_at(0, 0, 1), m_die.get(), 36, NONE, 0);
  EXPECT_TRUE(bits().empty());
  EXPECT_EQ(serdes_reports(), S{});
}

// ================================================================ interface-group fill-in

class BromixLeimFillInTest : public BROMIX_CLASS_RIG {
 protected:
  void SetUp() override {
    BROMIX_CLASS_RIG::SetUp();
    // The clock elements and buffers are enough for the builders used here. There are no channels,
    // and each test builds the one group it needs directly, which allows sizes that no device
    // would give.
    add_clock_elements(0, 64);
    for (int n = 0; n < 64; ++n) add_clkbuf({30000u + n, 20, 22, n, 48, n});
    make_builders();
    new_die();
  }
  // A mapped group (type 1, index 3, block 99) of `lines` lines and `settings` first-stage
  // settings; a heterogeneous one (type 2) of `count` instances.
  ASMDB_ARCH_GROUP_STD* mapped(unsigned lines, unsigned settings) {
    clocks()->build_clkmux_interface_archgroups(m_die.get(), 3, blk(74), ag(1), lines, settings, 3);
    return std_group(1, 3, 74);
  }
  ASMDB_ARCH_GROUP_STD* heterogeneous(unsigned count, unsigned lines) {
    serdes()->build_serdes_dpa_leim(m_die.get(), count, ag(2), blk(61), -1, false);
    (void)lines;
    return std_group(2, -1, 61);
  }
  S fill_reports() { return reports_of(FILL_IN); }
};

TEST_F(BromixLeimFillInTest, MappedGroupMarksHolesAndMissingSettings) {
  ASMDB_ARCH_GROUP_STD* g = mapped(6, 12);
  // Entries 1, 3 and 4 are unset in both muxes and make the three holes. With eight of the twelve
  // settings given an address below, four are missing. These are the counts 3 and 4 handed to the
  // fill-in.
  const V aux = {4, -1, 2, -1, -1, 0}, sel = {1, -1, 0, -1, -1, 2};
  for (unsigned e = 0; e < 6; ++e) {
    if (aux[e] != -1) g->set_aux_mux_bit_value(aux[e], e, 0);
    if (sel[e] != -1) g->set_selection_mux_bit_value(sel[e], e, 0);
  }
  for (unsigned s = 0; s < 8; ++s) g->set_mux_bit_value(100 + s, s, 0, 0);
  clear_reports();
  io()->fill_in_half_populated_leim_archgroup(m_die.get(), ag(1), 3, blk(74), 1, 3, 4);
  EXPECT_EQ(fill_reports(), S{});
  EXPECT_EQ(mux_values(g->get_aux_mux(0)), (V{4, -2, 2, -2, -2, 0}));
  EXPECT_EQ(mux_values(g->get_selection_mux(0)), (V{1, -2, 0, -2, -2, 2}));
  // A setting without an address is marked -3, unlike a line without a code, which is -2.
  EXPECT_EQ(mux_values(g->get_mux(0, 0)), (V{100, 101, 102, 103, 104, 105, 106, 107, -3, -3, -3, -3}));
  // A second fill-in finds nothing unset.
  io()->fill_in_half_populated_leim_archgroup(m_die.get(), ag(1), 3, blk(74), 1, 3, 4);
  // The marks of the first run are no longer -1, so the second run counts zero holes against 3 and
  // zero missing settings against 4. The fill-in is therefore meant to run once per group.
  EXPECT_EQ(fill_reports(), (S{"aux_hole_count == expected_number_of_aux_mux_holes",
                               "missing_count == expected_number_of_level0_mux_holes"}));
}

TEST_F(BromixLeimFillInTest, MappedGroupReportsDisagreeingCounts) {
  struct CASE {
    const char* what;
    bool selection_3_set;
    unsigned expected_holes, expected_missing;
    S reports;
  };
  const CASE cases[] = {
      {"a hole in one mux only", true, 3, 4, {"hole_in_aux_mux == hole_in_selection_mux"}},
      {"another number of holes", false, 2, 4, {"aux_hole_count == expected_number_of_aux_mux_holes"}},
      {"as many missing as set: 4 against 8", false, 3, 0xFFFFFFFFu, {"missing_count == filled_count"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    new_die();
    ASMDB_ARCH_GROUP_STD* g = mapped(6, 12);
    for (const unsigned e : {0u, 2u, 5u}) {
      g->set_aux_mux_bit_value(1, e, 0);
      g->set_selection_mux_bit_value(1, e, 0);
    }
    if (c.selection_3_set) g->set_selection_mux_bit_value(1, 3, 0);
    for (unsigned s = 0; s < 8; ++s) g->set_mux_bit_value(100 + s, s, 0, 0);
    clear_reports();
    io()->fill_in_half_populated_leim_archgroup(m_die.get(), ag(1), 3, blk(74), 1, c.expected_holes,
                                                c.expected_missing);
    EXPECT_EQ(fill_reports(), c.reports);
    // The entry unset in the aux mux becomes a hole in both.
    EXPECT_EQ(mux_values(g->get_selection_mux(0))[3], -2);
  }
}

TEST_F(BromixLeimFillInTest, HeterogeneousGroupChecksEveryInstance) {
  ASMDB_ARCH_GROUP_STD* g = heterogeneous(10, 48);
  clear_reports();
  // Every instance lacks everything: ten hole reports, then ten missing reports.
  io()->fill_in_half_populated_leim_heterogeneous_archgroup(m_die.get(), ag(2), -1, blk(61), 10, 12, 0);
  const S reports = fill_reports();
  // Asserted, because the two halves are taken by iterator below and a shorter list would be read
  // past its end. The order also shows that the holes of all instances are handled before the
  // missing settings of the first.
  ASSERT_EQ(reports.size(), 20u);
  EXPECT_EQ(S(reports.begin(), reports.begin() + 10), S(10, "aux_hole_count == expected_number_of_aux_mux_holes"));
  EXPECT_EQ(S(reports.begin() + 10, reports.end()), S(10, "missing_count == expected_number_of_level0_mux_holes"));
  // Instance 9 is the last of the ten, so its marks show that the fill-in reached the end of the
  // group.
  auto* first = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(9, 0));
  EXPECT_EQ(mux_values(first->get_mapping_mux()), V(48, -2));
  EXPECT_EQ(mux_values(first), V(12, -3));
  // No instance: nothing is compared.
  new_die();
  heterogeneous(0, 48);
  clear_reports();
  io()->fill_in_half_populated_leim_heterogeneous_archgroup(m_die.get(), ag(2), -1, blk(61), 0, 12, 0);
  EXPECT_EQ(fill_reports(), S{});
  // A map entry set in the second mux only.
  new_die();
  g = heterogeneous(1, 48);
  auto* second = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(0, 1));
  second->get_mapping_mux()->set_bit_value(5, 1);
  clear_reports();
  // The expected counts are those of an empty first mux, 48 holes and 12 missing settings, so that
  // the disagreement over entry 5 is the sole report. The first map decides: the entry set in the
  // second one is overwritten with a hole.
  io()->fill_in_half_populated_leim_heterogeneous_archgroup(m_die.get(), ag(2), -1, blk(61), 1, 48, 12);
  EXPECT_EQ(fill_reports(), S{"hole_in_map_mux0 == hole_in_map_mux1"});
  EXPECT_EQ(mux_values(second->get_mapping_mux())[5], -2);
}

TEST_F(BromixLeimFillInTest, MissingGroupIsReported) {
  // No group was built on this die, so the lookup gives null. Both fill-ins must report that and
  // return before they touch an instance, although the count passed is 1.
  io()->fill_in_half_populated_leim_archgroup(m_die.get(), ag(1), 3, blk(74), 1, 0, 0);
  io()->fill_in_half_populated_leim_heterogeneous_archgroup(m_die.get(), ag(2), -1, blk(61), 1, 0, 0);
  EXPECT_EQ(fill_reports(), S(2, "arch_group != NULL"));
}

}  // namespace
