// The face through which the builders shared by BROMIX, SORVIK and MOLTA reach their family
// builder, and the SORVIK and MOLTA family builders as far as they stand so far (their casts,
// coordinate services over their own address map, the groups of the shared builders).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bromix_class_rig.h"

namespace {

using namespace bromix_class_rig;
using S = std::vector<std::string>;

class BromixClassFamilyTest : public BROMIX_CLASS_RIG {
 protected:
  // A channel at (0, 3): receiver index 1, transmitter index 0; 64 QCLKs with their buffers.
  void device(int family_number) {
    set_family(family_number);
    add(RX, 1299, 0, 9, 125);
    add(RX, 1300, 0, 3, 125);
    add(TX, 1301, 0, 3, 126);
    add(PLL, 900, 0, 40, 0, {{0, 27}}, {{2, false}});
    basic().add_element(IO);
    add_clock_elements(0, 64);
    for (int n = 0; n < 64; ++n) add_clkbuf({30000u + n, 20, 22, n, 48, n});
    make_builders();
  }
};

TEST_F(BromixClassFamilyTest, EachFamilyBuilderAnswersItsOwnCast) {
  struct CASE {
    int family;
    bool bromix, molta, sorvik;
    const char* path;  // where the family builder's services report
  };
  const CASE cases[] = {{48, true, false, false, "db/fabgen3/fabgen3_bromix"},
                        {7, false, true, false, "db/fabgen3/fabgen3_molta"},
                        {47, false, true, false, "db/fabgen3/fabgen3_molta"},
                        {40, false, false, true, "db/fabgen3/fabgen3_sorvik"}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.family);
    TearDown();
    SetUp();
    device(c.family);
    const FABGEN3_BROMIX_CLASS_FAMILY family(m_family.get());
    EXPECT_EQ(family.get_bromix() != nullptr, c.bromix);
    EXPECT_EQ(family.get_molta() != nullptr, c.molta);
    EXPECT_EQ(family.get_sorvik() != nullptr, c.sorvik);
    ASSERT_TRUE(family.found());
    EXPECT_NE(family.get_clocks_builder(), nullptr);
    EXPECT_EQ(family.get_clocks_builder()->m_unified_builder, m_family.get());
    EXPECT_EQ(io()->m_unified_builder, m_family.get());
    // Coordinate services over the family's own address map.
    map_block(1, 37, 0, 3);
    uint32_t x = 77, y = 88, tx = 77, rx = 88;
    EXPECT_TRUE(family.read_address_map_coordinates(line_at(1, 37), &x, &y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(0u, 3u));
    clear_reports();
    EXPECT_FALSE(family.read_address_map_coordinates(line_at(2, 2), &x, &y));
    // The three families share the service; each reports under its own path.
    EXPECT_EQ(reports_of(c.path), S{"this->m_addr_map->get(rba_line_parser, NULL, out_x, out_y)"});
    x = 77;
    EXPECT_TRUE(family.calculate_dpa_sw_coords("RHIOREG_P1R3C19_IOREG_DPA7", &x, &y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(0u, 3u));
    // The transmitter's index first, then the receiver's.
    if (c.molta)
      family.get_molta()->calculate_serdes_dpa_indexes("RHIOREG_P1R3C19_IOREG_DPA7", &tx, &rx);
    else if (c.sorvik)
      family.get_sorvik()->calculate_serdes_dpa_indexes("RHIOREG_P1R3C19_IOREG_DPA7", &tx, &rx);
    else
      family.get_bromix()->calculate_serdes_dpa_indexes("RHIOREG_P1R3C19_IOREG_DPA7", &tx, &rx);
    EXPECT_EQ(std::make_pair(tx, rx), std::make_pair(0u, 1u));
  }
  EXPECT_FALSE(FABGEN3_BROMIX_CLASS_FAMILY(nullptr).found());
  EXPECT_EQ(FABGEN3_BROMIX_CLASS_FAMILY(nullptr).get_address_map(), nullptr);
}

TEST_F(BromixClassFamilyTest, SorvikAndMoltaBuildTheSharedBuildersGroups) {
  for (const int family_number : {40, 47}) {
    SCOPED_TRACE(family_number);
    for (const bool logic_blocks_only : {false, true}) {
      TearDown();
      SetUp();
      basic().set_bool_data(DEV_BASIC_INFO_BOOL_LAB_ONLY, logic_blocks_only);
      device(family_number);
      m_die.reset(m_family->build_asmdb(&basic()));
      ASSERT_NE(m_die, nullptr);
      EXPECT_EQ(std_group(1999, -1, 128) != nullptr, !logic_blocks_only);
      EXPECT_EQ(std_group(2344, -1, 76) != nullptr, !logic_blocks_only);
      EXPECT_EQ(std_group(2348, 0, 76) != nullptr, !logic_blocks_only);
      // Reading is not built yet: the die stays as it was.
      FABGEN_RBA_FILE file;
      file.open_text("$VERSION\n$BLOCKS\n$TABLES\n$CRAM\n$CFF\n");
      const unsigned groups = m_die->get_num_arch_groups();
      m_family->read_rba(file, m_die.get());
      EXPECT_EQ(m_die->get_num_arch_groups(), groups);
    }
  }
}

}  // namespace
