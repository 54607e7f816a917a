// The BROMIX option-register builder (shared by SORVIK and MOLTA): the option groups and the
// use of every option bit per family, the code maps and defaults, the progress log.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bromix_io_rig.h"
#include "fabgen3_bromix_option_reg.h"
#include "test_support.h"

namespace {

// Option bit addresses count up from this base, so bit 173 is BASE + 173. The value doesn't fit a
// positive 32-bit int, and the cast makes it negative; subtracting BASE from an address still
// gives the small bit number.
constexpr int BASE = static_cast<int>(0x88000000u);
const int OPTION_REG = 73;

// The builder holds only a raw pointer to m_basic, which the fixture owns. Since m_basic is
// declared first, it is destroyed after the builder.
class BromixOptionRegTest : public QUIET_HOST_TEST {
 protected:
  DIE_PTR build(int family) {
    // A later call in the same test frees the previous family's info here, so the builder's
    // pointer must be set again before it runs. The returned die belongs to the caller.
    m_basic = std::make_unique<DEV_BASIC_INFO>();
    m_basic->set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(family));
    m_builder.m_basic_info = m_basic.get();
    DIE_PTR die(MEM_NEW("TEST", "tests/bromix_option_reg_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    m_builder.build_option_reg_groups(die.get());
    return die;
  }

  std::unique_ptr<DEV_BASIC_INFO> m_basic;
  FABGEN3_BROMIX_OPTION_REG_BUILDER m_builder;
};

// What each option bit became: "type/bit" for a group's mux bit ("type" for a DUMB group),
// "default" or "forced"; bits without use are left out.
std::map<unsigned, std::string> option_bits(const ASMDB_DIE& die) {
  std::map<unsigned, std::string> out;
  auto add = [&out](int address, const std::string& use) {
    const unsigned bit = static_cast<unsigned>(address - BASE);
    // A clash is reported but doesn't stop the walk. The later use then replaces the earlier one
    // in the map, so the comparison in the test may fail as well.
    EXPECT_EQ(out.count(bit), 0u) << "bit " << bit << " used twice";
    out[bit] = use;
  };
  for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die.get_arch_group(g);
    EXPECT_EQ(group->get_block_type(), OPTION_REG);
    EXPECT_EQ(group->get_index(), -1);
    const std::string type = std::to_string(group->get_type());
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      EXPECT_EQ(dumb->get_count(), 1u);
      add(dumb->get_bit_value(0), type);
      continue;
    }
    // The two casts return different pointer types, and the conditional needs one common type,
    // hence the casts to the muxed base. Any group that isn't DUMB is taken to be one of these two
    // kinds.
    ASMDB_ARCH_GROUP_MUXED* muxed = group->cast_to_std() != nullptr
                                        ? static_cast<ASMDB_ARCH_GROUP_MUXED*>(group->cast_to_std())
                                        : static_cast<ASMDB_ARCH_GROUP_MUXED*>(group->cast_to_stlmap());
    const ASMDB_MUX* mux = muxed->get_mux(0, 0);
    // The suffix is the position inside the mux, not the option bit. Bit 173 becomes "2365/1"
    // because it is the second bit of that mux, though the first is bit 8.
    for (unsigned b = 0; b < mux->get_size(); ++b) add(mux->get_bit_value(b), type + "/" + std::to_string(b));
  }
  // Default and forced bits go through the same add, so a bit that is both, or that also sits in a
  // group, counts as used twice.
  for (const int address : die.get_default_bits()) add(address, "default");
  for (const int address : die.get_forced_bits()) add(address, "forced");
  return out;
}

// The use of every option bit: the families' common part, then `family_part` over it.
std::map<unsigned, std::string> expected_bits(const std::map<unsigned, std::string>& family_part) {
  std::map<unsigned, std::string> out = {
      {0, "2360"},     {1, "forced"},   {2, "2362"},     {3, "2363"},     {4, "2331"},     {5, "2332"},
      {6, "2364"},     {7, "forced"},   {8, "2365/0"},   {173, "2365/1"}, {9, "2366/0"},   {10, "2366/1"},
      {35, "default"}, {36, "default"}, {37, "default"}, {38, "forced"},  {157, "forced"}, {160, "forced"},
      {161, "forced"}, {162, "2370/0"}, {163, "2370/1"}, {164, "2370/2"}, {165, "forced"}, {170, "2369"},
  };
  // Three runs of eight bits: 11 to 18 are mux 2367, 19 to 26 are defaults and 27 to 34 are mux
  // 2368.
  for (unsigned i = 0; i < 8; ++i) {
    out[11 + i] = "2367/" + std::to_string(i);
    out[19 + i] = "default";
    out[27 + i] = "2368/" + std::to_string(i);
  }
  for (unsigned b = 39; b <= 153; ++b) out[b] = "default";
  for (unsigned b = 166; b <= 169; ++b) out[b] = "default";
  // The family tables below share no bit with the common part, so this only adds entries. An
  // overlapping bit would silently take the family's use.
  for (const auto& entry : family_part) out[entry.first] = entry.second;
  return out;
}

TEST_F(BromixOptionRegTest, EveryOptionBitPerFamily) {
  // The four bits of this mux aren't adjacent: its low half is at 155 and 156, its high half at
  // 171 and 172.
  std::map<unsigned, std::string> power = {{155, "2373/0"}, {156, "2373/1"}, {171, "2373/2"}, {172, "2373/3"}};
  std::map<unsigned, std::string> bromix = power, molta = power, sorvik, unsupported = power;
  for (unsigned b = 174; b <= 199; ++b) bromix[b] = "forced";
  // This stops at 197 and starts at 175 because mux 2374 takes 198, 199 and then 174, in that
  // order.
  for (unsigned b = 175; b <= 197; ++b) molta[b] = "forced";
  molta[198] = "2374/0";
  molta[199] = "2374/1";
  molta[174] = "2374/2";
  // Here mux 2373 has only two bits, 171 and 172. Bits 155 and 156 are forced instead, as is 154,
  // which the other families leave without use.
  sorvik = {{171, "2373/0"}, {172, "2373/1"}, {154, "forced"}, {155, "forced"},  {156, "forced"}, {174, "2462"},
            {175, "2460/0"}, {176, "2460/1"}, {177, "2459"},   {178, "default"}, {179, "2371"},   {180, "2372"}};
  for (unsigned b = 181; b <= 199; ++b) sorvik[b] = "forced";
  struct CASE {
    int family;
    std::map<unsigned, std::string> bits;
    unsigned groups;
    std::vector<std::string> reports;
  };
  // Twelve groups are common to all. Mux 2373 makes 13, mux 2374 makes 14 for families 7 and 47,
  // and family 40 adds five one-bit or mux groups to reach 18. Family 12 is reported once but
  // still gets the common and 2373 groups, with bits 174 to 199 unused.
  const CASE cases[] = {
      {48, expected_bits(bromix), 13, {}},
      {7, expected_bits(molta), 14, {}},
      {47, expected_bits(molta), 14, {}},
      {40, expected_bits(sorvik), 18, {}},
      {12, expected_bits(unsupported), 13, {"Unsupported family"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.family);
    // Reports from an earlier case must be gone before the build, or they would show up in this
    // case's list.
    MSG_INTERNAL_ERROR::clear_reports();
    DIE_PTR die = build(c.family);
    EXPECT_EQ(option_bits(*die), c.bits);
    EXPECT_EQ(die->get_num_arch_groups(), c.groups);
    EXPECT_EQ(report_texts(), c.reports);
    // Bits 158 and 159 are never used.
    EXPECT_EQ(c.bits.count(158) + c.bits.count(159), 0u);
  }
}

TEST_F(BromixOptionRegTest, ProgressLogPerFamily) {
  // The text is compared whole, so order matters. These 13 lines match the 13 groups of family 48;
  // one more gives 14 for family 7, and five more give 18 for family 40.
  const std::string common =
      "OPTION_REG_USE_CLKUSR\nOPTION_REG_RELEASE_CLEAR_BEFORE_TRI\nOPTION_REG_USE_INITDONE\nDEVICE_USE_GLOBAL_CLEAR\n"
      "DEVICE_USE_GLOBAL_TRI\nOPTION_REG_ENABLE_AUTO_RECONFIGURE\nOPTION_REG_USE_ERROR_DETECT\n"
      "OPTION_REG_SELECT_SPI_PIN_STATE\nOPTION_REG_SET_POF_ID\nOPTION_REG_SELECT_CRC_FREQUENCY_DIVIDER\n"
      "OPTION_REG_SELECT_POWER_MANAGEMENT_CONTROL\nOPTION_REG_SET_CRC_ERROR_DETECT_FRAME_DELAY\n"
      "OPTION_REG_ENABLE_CRC_ERROR_LOCATION_DETERMINATION\n";
  struct CASE {
    int family;
    std::string log;
  };
  const CASE cases[] = {
      {48, common},
      {7, common + "OPTION_REG_WELLBIAS_OPBIT\n"},
      {40, common + "OPTION_REG_FORCE_TO_ZERO\nOPTION_REG_EXTERNAL_CLK_SPI\nOPTION_REG_JTAG_CORE_ACCESS\n"
                    "OPTION_REG_USE_NCEO\nOPTION_REG_WAIT_FOR_OCTDONE\n"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.family);
    CERR.clear_captured();
    DIE_PTR die = build(c.family);
    EXPECT_EQ(log(), c.log);
  }
}

TEST_F(BromixOptionRegTest, CodeMapsAndDefaultSettings) {
  DIE_PTR die = build(48);
  auto* error_detect = fabgen_find_arch_group_std(die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(2365), -1,
                                                  static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(OPTION_REG));
  ASSERT_NE(error_detect, nullptr);
  // The position is the setting and the value its code: setting 0 gives code 1, and setting 2
  // gives code 0, with both mux bits clear. Code 3 belongs to no setting.
  EXPECT_EQ(mux_values(error_detect->get_aux_mux(0)), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(error_detect->get_mux(0, 0)->get_kind(), ASMDB_MUX_KIND_MAPPED_ENCODED);
  auto* frame_delay = fabgen_find_arch_group_std(die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(2370), -1,
                                                 static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(OPTION_REG));
  ASSERT_NE(frame_delay, nullptr);
  // Setting s has code 7 - s, so setting 0 sets all three bits and setting 7 clears them.
  EXPECT_EQ(mux_values(frame_delay->get_aux_mux(0)), (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
  // The frame delay's default setting 0 (code 7) is the one default of a common group.
  EXPECT_EQ(bromix_io_rig::describe_groups(*die).substr(bromix_io_rig::describe_groups(*die).find("default")),
            "default 11 0\n");

  DIE_PTR sorvik = build(40);
  ASMDB_ARCH_GROUP_STLMAP* clk_spi = fabgen_find_arch_group_stlmap(
      sorvik.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(2460), -1, static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(OPTION_REG));
  ASSERT_NE(clk_spi, nullptr);
  ASSERT_NE(clk_spi->get_aux_map(0), nullptr);
  // The settings are sparse keys rather than positions from 0, so they need a map. Key 201 gives
  // code 3, and code 2 is not used.
  EXPECT_EQ(*clk_spi->get_aux_map(0)->get_map(), (std::map<unsigned, unsigned>{{201, 3}, {202, 1}, {203, 0}}));
  const auto* stl_mux = dynamic_cast<const ASMDB_STL_MAPPED_ENCODED_MUX*>(clk_spi->get_mux(0, 0));
  ASSERT_NE(stl_mux, nullptr);
  // This compares pointers: the mux must refer to the group's own map, not to an equal copy.
  EXPECT_EQ(stl_mux->get_index_map(), clk_spi->get_aux_map(0));
  // JTAG core access defaults to setting 0, after the frame delay's default.
  std::vector<std::pair<int, int>> defaults;
  for (const ASMDB_DEFAULT_GROUP* d : sorvik->get_default_groups()) {
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
    ASSERT_NE(setting, nullptr);
    defaults.emplace_back(setting->get_group()->get_type(), setting->get_setting());
  }
  EXPECT_EQ(defaults, (std::vector<std::pair<int, int>>{{2370, 0}, {2459, 0}}));
}

TEST_F(BromixOptionRegTest, PolaritiesOfTheOneBitGroups) {
  DIE_PTR die = build(40);
  std::map<int, bool> flags;
  for (unsigned g = 0; g < die->get_num_arch_groups(); ++g)
    if (ASMDB_ARCH_GROUP_DUMB* dumb = die->get_arch_group(g)->cast_to_dumb())
      flags[dumb->get_type()] = dumb->get_flag();
  // Comparing the whole map also proves that family 40 has exactly these 11 DUMB groups; its other
  // seven are muxed. It has the seven common ones plus four that no other family gets.
  EXPECT_EQ(flags, (std::map<int, bool>{{2360, false},
                                        {2362, false},
                                        {2363, false},
                                        {2331, false},
                                        {2332, false},
                                        {2364, true},
                                        {2369, true},
                                        {2462, true},
                                        {2459, false},
                                        {2371, false},
                                        {2372, false}}));
}

}  // namespace
