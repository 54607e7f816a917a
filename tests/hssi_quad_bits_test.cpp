// The quad-bit pieces the transceiver readers share: the channel of a CSR name, the bounded
// passes over one line and the checked placement of the groups a handler names.
#define FABGEN3_THIS_FILE "tests/hssi_quad_bits_test"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_hssi_quad_bits.h"
// clang-format on

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hssi_test_family.h"
#include "test_support.h"

namespace {

using HssiQuadBitsTest = QUIET_HOST_TEST;

// A channel number written after CH wins; a name without one gets its channel from its trailing
// number. The rows fix both edges of each range: 319 gives 0, 320 and 639 give 1, 640 gives 0
// again, and for RESERVED names 16 to 23 give 1 while 15 and 24 give 0.
TEST_F(HssiQuadBitsTest, CsrNamesGiveTheirChannelAndLoseTheirQuadPrefix) {
  struct CASE {
    const char* name;
    // The name as the call leaves it: a leading DQ_ or UQ_ is gone, also in a row whose channel is
    // refused.
    const char* cut;
    // Checked in failing rows too: the refused number itself comes back (12 for CH12), or -1 where
    // the name ends before the number. A number too long for an int stops at 2147483647 instead of
    // wrapping.
    int channel;
    bool ok;
  };
  const std::vector<CASE> cases = {
      {"CSR_CHNL_IN_CH2_17", "CSR_CHNL_IN_CH2_17", 2, true},
      {"DQ_CSR_CHNL_IN_CH3_1", "CSR_CHNL_IN_CH3_1", 3, true},
      {"UQ_CSR_CENTRL_IN_5", "CSR_CENTRL_IN_5", 0, true},
      {"CSR_CHNL_IN_RESERVED_CH1", "CSR_CHNL_IN_RESERVED_CH1", 1, true},
      {"CSR_CENTRL_IN_319", "CSR_CENTRL_IN_319", 0, true},
      {"CSR_CENTRL_IN_320", "CSR_CENTRL_IN_320", 1, true},
      {"CSR_CENTRL_IN_639", "CSR_CENTRL_IN_639", 1, true},
      {"CSR_CENTRL_IN_640", "CSR_CENTRL_IN_640", 0, true},
      {"CSR_CHNL_IN_400", "CSR_CHNL_IN_400", 1, true},
      {"CSR_CENTRL_IN_RESERVED15", "CSR_CENTRL_IN_RESERVED15", 0, true},
      {"CSR_CENTRL_IN_RESERVED16", "CSR_CENTRL_IN_RESERVED16", 1, true},
      {"CSR_CENTRL_IN_RESERVED23", "CSR_CENTRL_IN_RESERVED23", 1, true},
      {"CSR_CENTRL_IN_RESERVED24", "CSR_CENTRL_IN_RESERVED24", 0, true},
      // The number is read whole.
      {"CSR_CHNL_IN_CH03_1", "CSR_CHNL_IN_CH03_1", 3, true},
      {"CSR_CHNL_IN_CH12_41", "CSR_CHNL_IN_CH12_41", 12, false},
      {"DQ_CSR_CHNL_IN_CH21_1", "CSR_CHNL_IN_CH21_1", 21, false},
      {"CSR_CHNL_IN_RESERVED_CH13", "CSR_CHNL_IN_RESERVED_CH13", 13, false},
      {"CSR_CHNL_IN_CH99999999999_1", "CSR_CHNL_IN_CH99999999999_1", 2147483647, false},
      // Digits out of range.
      {"CSR_CHNL_IN_CH4_0", "CSR_CHNL_IN_CH4_0", 4, false},
      // No digit where the channel number stands: channel 0.
      {"CSR_CHNL_IN_CHX_2", "CSR_CHNL_IN_CHX_2", 0, true},
      {"CSR_CHNL_IN_RESERVED_CHX", "CSR_CHNL_IN_RESERVED_CHX", 0, true},
      // A name that ends before it: no channel.
      {"CSR_CHNL_IN_CH", "CSR_CHNL_IN_CH", -1, false},
      {"CSR_CHNL_IN_RESERVED_CH", "CSR_CHNL_IN_RESERVED_CH", -1, false},
      {"CSR_CHNL_IN_RESERVED_C", "CSR_CHNL_IN_RESERVED_C", -1, false},
  };
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    // The call edits the name in place, so each row works on its own copy.
    std::string name = c.name;
    // No row expects 7, so a call that leaves the channel unset fails the comparison below.
    int channel = 7;
    EXPECT_EQ(fabgen3_hssi_csr_channel(name, channel), c.ok) << c.name;
    EXPECT_EQ(name, c.cut) << c.name;
    EXPECT_EQ(channel, c.channel) << c.name;
    EXPECT_EQ(report_texts(), c.ok ? std::vector<std::string>{}
                                   : std::vector<std::string>{"(channel_index >= 0) && (channel_index < 4)"})
        << c.name;
  }
}

// A number in a name is every digit from the position up to the next non-digit; none there
// (a name too short for it included) is -1, or 0 where a name without one counts as 0.
TEST_F(HssiQuadBitsTest, NumbersAtAPositionAreReadWhole) {
  struct CASE {
    const char* name;
    // Index where the first digit must stand. Position 2 steps over "CH", so "CH_12" gives -1
    // although digits follow later, and in "CH" the position equals the length.
    std::size_t position;
    int number;
  };
  const std::vector<CASE> cases = {
      {"CH2_IQCLKEN3", 2, 2},
      {"CH20_IQCLKEN3", 2, 20},
      {"CH007_X", 2, 7},
      {"CH11", 2, 11},
      {"CH99999999999_X", 2, 2147483647},
      {"CHX_IQCLKEN3", 2, -1},
      {"CH_12", 2, -1},
      {"CH", 2, -1},
      {"", 0, -1},
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(fabgen3_number_at(c.name, c.position), c.number) << c.name;
    EXPECT_EQ(fabgen3_number_or_0_at(c.name, c.position), c.number < 0 ? 0 : c.number) << c.name;
  }
  // The loop clears no reports, so this covers all rows: a missing or oversized number is answered
  // silently, and judging the range is left to the caller.
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(HssiQuadBitsTest, PassesEndWhenTheRepeatFlagIsClearAndAreBounded) {
  struct CASE {
    const char* name;
    // The third true of the last row belongs to a pass that the limit of 2 must keep from running.
    std::vector<bool> flag_after_pass;  // the flag the handlers leave after each pass
    unsigned passes;
    bool reported;
  };
  const std::vector<CASE> cases = {
      {"one take", {false}, 1, false},
      {"a bit taken twice", {true, false}, 2, false},
      {"a flag never cleared", {true, true, true}, 2, true},
  };
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    // The flag starts clear and one pass still runs, so it is tested after a pass, not before the
    // first.
    bool repeat = false;
    unsigned passes = 0;
    // Each pass takes the next entry and counts itself. With {true, false} the second pass clears
    // the flag, so using up the limit of 2 is no error; only a flag still set after it is
    // reported.
    fabgen3_hssi_quad_bit_passes(repeat, 2, "RBIT", [&]() { repeat = c.flag_after_pass[passes++]; });
    EXPECT_EQ(passes, c.passes) << c.name;
    // Holds for the capped row as well, whose last pass set the flag: the request does not leak
    // into the next bit.
    EXPECT_FALSE(repeat) << c.name;
    EXPECT_EQ(report_texts(), c.reported ? std::vector<std::string>{"Too many passes over one HSSI bit: RBIT"}
                                         : std::vector<std::string>{})
        << c.name;
  }
}

TEST_F(HssiQuadBitsTest, NamedGroupsGetTheBitAtTheirInstanceUnlessItLiesOutside) {
  DIE_PTR die(new_die());
  ASMDB_ARCH_GROUP_STD* std_group =
      MEM_NEW("TEST", "tests/hssi_quad_bits_test", ASMDB_ARCH_GROUP_STD, GT(1500), 2u, 1u, -1, BT(217));
  // Three bits, so settings 0 to 2 fit and the 3 of the "past the mux" row is the first one
  // outside.
  ASMDB_ENCODED_MUX* mux = MEM_NEW("TEST", "tests/hssi_quad_bits_test", ASMDB_ENCODED_MUX, 3u);
  std_group->add_mux(mux, 0);
  mem_delete_object(mux);
  die->add_arch_group(std_group);
  ASMDB_ARCH_GROUP_DUMB* dumb =
      MEM_NEW("TEST", "tests/hssi_quad_bits_test", ASMDB_ARCH_GROUP_DUMB, GT(1501), 4u, true, -1, BT(65));
  die->add_arch_group(dumb);

  struct CASE {
    const char* name;
    uint32_t setting;
    // What the lookup below answers for each block type. -1 means no instance: nothing is written
    // and nothing reported.
    int std_instance, dumb_instance;
    std::vector<int> std_bits;  // instance 1
    std::vector<int> dumb_bits;
    std::vector<std::string> reports;
  };
  // The two groups are checked apart: in "past the mux" the setting stops only the muxed group,
  // and the other still gets 40 at instance 0. The last row uses the first instance past each end,
  // 2 of 2 and 4 of 4, with a setting that fits.
  const std::vector<CASE> cases = {
      {"both in range", 2, 1, 3, {-1, -1, 40}, {-1, -1, -1, 40}, {}},
      {"no instance", 0, -1, -1, {-1, -1, -1}, {-1, -1, -1, -1}, {}},
      {"past the mux", 3, 1, 0, {-1, -1, -1}, {40, -1, -1, -1}, {"setting < mux->get_size()"}},
      {"past the instances",
       0,
       2,
       4,
       {-1, -1, -1},
       {-1, -1, -1, -1},
       {"instance < arch_group->get_num_instances()", "instance < arch_group_dumb->get_count()"}},
  };
  for (const CASE& c : cases) {
    // The rows share both groups, so the positions compared below go back to -1 first; otherwise a
    // 40 from an earlier row would pass for a write.
    for (unsigned i = 0; i < 4; ++i) dumb->set_bit_value(-1, i);
    for (unsigned k = 0; k < 3; ++k) std_group->set_mux_bit_value(-1, k, 1, 0);
    MSG_INTERNAL_ERROR::clear_reports();
    FABGEN3_HSSI_QUAD_BIT bit;
    bit.std_group = std_group;
    bit.dumb = dumb;
    bit.setting = c.setting;
    std::vector<int> asked;
    fabgen3_hssi_place_quad_bit(bit, 40, [&](ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
      asked.push_back(static_cast<int>(block_type));
      return block_type == BT(217) ? c.std_instance : c.dumb_instance;
    });
    // Each group's block type is asked for once, the muxed group's first, even in the row whose
    // setting does not fit.
    EXPECT_EQ(asked, (std::vector<int>{217, 65})) << c.name;
    EXPECT_EQ(mux_values(std_group->get_mux(1, 0)), c.std_bits) << c.name;
    std::vector<int> dumb_bits;
    for (unsigned i = 0; i < 4; ++i) dumb_bits.push_back(dumb->get_bit_value(i));
    EXPECT_EQ(dumb_bits, c.dumb_bits) << c.name;
    EXPECT_EQ(report_texts(), c.reports) << c.name;
  }
}

}  // namespace
