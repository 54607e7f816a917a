// The BROMIX IO builder's configuration-block and bandgap groups: the groups and their
// progress log, the clock-mux and interconnect lines, the caches per group and the completion
// of the interface groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bromix_io_rig.h"
#include "bromix_small_blocks_rig.h"
#include "fabgen3_bromix_cb.h"
#include "test_support.h"

using namespace small_blocks_rig;

namespace {

// Fixture for driving the BROMIX IO builder directly: build() gives a die with its groups, leim()
// feeds one interconnect line into them, and m_caches carries the triple numbering from line to
// line until fill-in reads it. The map belongs to the fixture and not to the die, so a test that
// builds several dies and populates caches has to empty it between them, or the next die's lines
// would find the old numbering.
class BromixCbTest : public QUIET_HOST_TEST {
 protected:
  // The set-up restores the default LAB-line counts: the device's again.
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    // The expected vectors of 40 entries and the four holes of the fill-in test rest on this
    // count. It is set after the base set-up, which would otherwise overwrite it.
    fabgen_set_num_associated_lablines("HIOR", 40);
  }
  void TearDown() override {
    // The map holds plain pointers, so clearing it alone would leak the caches; each is deleted
    // first.
    for (auto& entry : m_caches) mem_delete_object(entry.second);
    m_caches.clear();
    QUIET_HOST_TEST::TearDown();
  }

  // A die with the 30 groups.
  DIE_PTR build() {
    DIE_PTR die = new_die();
    m_family.io->build_configuration_archgroups(die.get());
    m_family.io->build_bgen_archgroups(die.get());
    // Building writes the progress log, so the captured text and reports are dropped here and a
    // test then sees only what its own lines cause.
    CERR.clear_captured();
    MSG_INTERNAL_ERROR::clear_reports();
    return die;
  }
  // With a triple this is a first-stage line, whose setting comes from the group's cache; with a
  // null t it is a second-stage line, which passes no lines and gives its setting outright.
  void leim(ASMDB_DIE* die, const std::string& name, int address, const TRIPLE* t, unsigned setting = 0) {
    LINE line(m_family.device, 0, 0, address);
    unsigned lines[3] = {0, 0, 0};
    if (t != nullptr) std::copy(t->lines, t->lines + 3, lines);
    m_family.io->handle_cb_interface_leim(line.parser.get(), die, static_cast<unsigned>(-1), name, &m_caches,
                                          t != nullptr ? lines : nullptr, setting);
  }

  FAMILY m_family;
  FABGEN3_IO_INDEX_CACHE_MAP m_caches;
};

// The interface nodes: one name per group.
const char* const NODES[] = {
    "CTRLBLK_ED_SHIFTNLD",
    "CTRLBLK_RU_CAPTNUPDT",
    "CTRLBLK_RU_DIN",
    "CTRLBLK_RU_NCONFIG",
    "CTRLBLK_RU_NRSTIMER",
    "CTRLBLK_RU_SHIFTNLD",
    "CTRLBLK_SPI_SCE",
    "CTRLBLK_SPI_SDO",
    "CTRLBLK_SPI_SPIOE",
    "CTRLBLK_TDO_U",
    "CTRLBLK_RU_CLK",
    "CTRLBLK_SPI_DCLKO",
    "CTRLBLK_ED_CLK",
    "BGEN_CTRL_CMNR2000C0BGI_SHFTNLD",
    "BGEN_CTRL_CMNR2000C0BGI_CLK",
    "BGEN_CTRL_CMNR2000C0BGI_CAPTNUPDT",
    "VOLTREGR2000C0BGI_DIN",
};

TEST_F(BromixCbTest, GroupsInOrderWithTheirProgressLog) {
  // The die is built by hand because build() would throw away the log compared below.
  DIE_PTR die = new_die();
  m_family.io->build_configuration_archgroups(die.get());
  m_family.io->build_bgen_archgroups(die.get());
  // Trailing blanks included; the sixth text ends in its own line end.
  EXPECT_EQ(log(),
            "JTAG_TDOUSER_INVERT\nJTAG_PIA_TO_TDOUSER \nCRC_CLOCK_INVERT \nCRC_PIA_TO_CLOCK\nCRC_SHIFTNLD_INVERT \n"
            "CRC_PIA_TO_SHIFTNLD\nRU_CLOCK_INVERT \nRU_PIA_TO_CLOCK\nRU_CONFIG_INVERT \nRU_PIA_TO_CONFIG\n"
            "RU_CAPTNUPDT_INVERT \nRU_PIA_TO_CAPTNUPDT\nRU_SHIFTNLD_INVERT \nRU_PIA_TO_SHIFTNLD\n"
            "RU_RSTTIMER_INVERT \nRU_PIA_TO_RSTTIMER\nRU_REGIN_INVERT \nRU_PIA_TO_REGIN\nSPI_SCE_INVERT \n"
            "SPI_PIA_TO_SCE\nSPI_SDO_INVERT \nSPI_PIA_TO_SDO\nSPI_DCLKO_INVERT \nSPI_PIA_TO_DCLKO\n"
            "SPI_SPIOE_INVERT \nSPI_PIA_TO_SPIOE\nBGEN_PIA_TO_CAPTNUPDT\nBGEN_PIA_TO_SHIFTNLD\nBGEN_PIA_TO_CLK\n"
            "BGEN_PIA_TO_DIN\n");
  // Each row is group type, whether it is a routing group, and block type. Thirteen inverter and
  // routing pairs come first, then the four bandgap groups, which have no inverter.
  const int rows[][3] = {{525, 0, 8},  {519, 1, 8},  {541, 0, 10}, {538, 1, 10}, {542, 0, 10}, {539, 1, 10},
                         {558, 0, 13}, {552, 1, 13}, {561, 0, 13}, {555, 1, 13}, {562, 0, 13}, {556, 1, 13},
                         {559, 0, 13}, {553, 1, 13}, {560, 0, 13}, {554, 1, 13}, {563, 0, 13}, {557, 1, 13},
                         {545, 0, 14}, {544, 1, 14}, {547, 0, 14}, {546, 1, 14}, {549, 0, 14}, {548, 1, 14},
                         {551, 0, 14}, {550, 1, 14}, {532, 1, 11}, {533, 1, 11}, {534, 1, 11}, {535, 1, 11}};
  std::string expected;
  // Row {525, 0, 8} gives "DUMB 525 -1 8 1 flag", while {519, 1, 8} gives an STD line with its
  // four muxes. All rows are joined into one text, so the order of the groups is checked too.
  for (const auto& row : rows)
    expected += row[1] != 0 ? "STD " + std::to_string(row[0]) + " -1 " + std::to_string(row[2]) +
                                  " 1 | mapped_simple 12 | simple 3 | aux 40 | sel 40\n"
                            : "DUMB " + std::to_string(row[0]) + " -1 " + std::to_string(row[2]) + " 1 flag\n";
  EXPECT_EQ(bromix_io_rig::describe_groups(*die), expected);
  // No line places an inverter's bit: it is marked missing.
  for (const auto& row : rows) {
    if (row[1] != 0) continue;
    EXPECT_EQ(bits(die.get(), row[0], -1, row[2]), std::vector<int>{-3}) << row[0];
  }
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(BromixCbTest, TwelveFirstStageSettingsWhateverTheLabLineCount) {
  // Twelve triples need 36 lines, so the counts lie below, at and above that. Only the auxiliary
  // mux and the selection follow the count; the two stages keep 12 and 3 settings.
  for (const unsigned n : {20u, 36u, 57u}) {
    SCOPED_TRACE(n);
    // Set before build(), so that the groups are made under this count.
    fabgen_set_num_associated_lablines("HIOR", n);
    DIE_PTR die = build();
    EXPECT_EQ(mux(die.get(), 546, -1, 14).size(), 12u);
    EXPECT_EQ(aux(die.get(), 546, -1, 14).size(), n);
    EXPECT_EQ(selection(die.get(), 546, -1, 14).size(), n);
    EXPECT_EQ(mux(die.get(), 546, -1, 14, 0, 1).size(), 3u);
  }
}

TEST_F(BromixCbTest, ClockMuxLinesGiveDefaultBitsOnly) {
  struct CASE {
    const char* destination;
    const char* source;
    bool default_bit;
    std::vector<std::string> reports;
  };
  // An HCLKMXIN source makes the line's bit, 321, a default bit; RCLK3 is accepted without one. A
  // bad source and a destination that is no clock give different reports, and neither leaves a
  // bit.
  const CASE cases[] = {
      {"CTRLBLK_SPI_DCLKO", "HCLKMXIN4", true, {}},
      {"CTRLBLK_RU_CLK", "HCLKMXIN0", true, {}},
      {"CTRLBLK_ED_CLK", "RCLK3", false, {}},
      {"CTRLBLK_ED_CLK", "VIOCLK1", false, {"unsupported CONFIG CLKMUX source node"}},
      {"CTRLBLK_SPI_SCE", "HCLKMXIN0", false, {"unsupported CONFIG CLKMUX"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.destination) + " " + c.source);
    DIE_PTR die = build();
    LINE line(m_family.device, cram("IH_CLKMUX", 0, 0, 321, ""));
    m_family.io->handle_cb_clkmux(line.parser.get(), die.get(), c.destination, c.source);
    EXPECT_EQ(die->get_default_bits(), c.default_bit ? std::vector<int>{321} : std::vector<int>{});
    EXPECT_EQ(report_texts(), c.reports);
  }
}

TEST_F(BromixCbTest, InterfaceLinesGoToTheFirstSignalTheirNodeNames) {
  struct CASE {
    const char* name;
    int type;
    int block_type;
  };
  // The third name contains both RU_DIN and RU_NCONFIG and must land in 557, the group of RU_DIN,
  // not in 555.
  const CASE cases[] = {
      {"CTRLBLK_ED_SHIFTNLD", 539, 10},
      {"CTRLBLK_RU_CAPTNUPDT", 556, 13},
      {"CTRLBLK_RU_DIN_RU_NCONFIG", 557, 13},
      {"CTRLBLK_RU_NCONFIG", 555, 13},
      {"CTRLBLK_RU_NRSTIMER", 554, 13},
      {"CTRLBLK_RU_SHIFTNLD", 553, 13},
      {"CTRLBLK_SPI_SCE", 544, 14},
      {"CTRLBLK_SPI_SDO", 546, 14},
      {"CTRLBLK_SPI_SPIOE", 550, 14},
      {"CTRLBLK_TDO_U", 519, 8},
      {"CTRLBLK_RU_CLK", 552, 13},
      {"CTRLBLK_SPI_DCLKO", 548, 14},
      {"CTRLBLK_ED_CLK", 538, 10},
      {"BGEN_CTRL_CMNR2000C0BGI_SHFTNLD", 533, 11},
      {"BGEN_CTRL_CMNR2000C0BGI_CLK", 534, 11},
      {"BGEN_CTRL_CMNR2000C0BGI_CAPTNUPDT", 532, 11},
      {"VOLTREGR2000C0BGI_DIN", 535, 11},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    DIE_PTR die = build();
    const TRIPLE t = triple(7, -1, 9);
    leim(die.get(), c.name, 600, &t);
    leim(die.get(), c.name, 601, nullptr, 1);
    EXPECT_EQ(mux(die.get(), c.type, -1, c.block_type), unset_but(12, {{0, 600}}));
    EXPECT_EQ(aux(die.get(), c.type, -1, c.block_type), unset_but(40, {{7, 0}, {9, 0}}));
    EXPECT_EQ(selection(die.get(), c.type, -1, c.block_type), unset_but(40, {{7, 0}, {9, 2}}));
    EXPECT_EQ(mux(die.get(), c.type, -1, c.block_type, 0, 1), unset_but(3, {{1, 601}}));
    EXPECT_TRUE(report_texts().empty());
    EXPECT_EQ(m_caches.size(), 1u);
    for (auto& entry : m_caches) mem_delete_object(entry.second);
    m_caches.clear();
  }
}

TEST_F(BromixCbTest, EachGroupHasOneCache) {
  DIE_PTR die = build();
  const TRIPLE a = triple(0, 1, 2), b = triple(3, 4, 5), c = triple(6, 7, 8);
  leim(die.get(), "CTRLBLK_RU_CLK", 10, &a);
  leim(die.get(), "CTRLBLK_RU_CLK", 11, &b);
  leim(die.get(), "CTRLBLK_RU_CLK", 12, &a);
  // Another name read as the same signal numbers its triples among the signal's: b keeps its
  // setting 1, and a new triple takes the next one, not the first line's setting 0.
  leim(die.get(), "CTRLBLK_RU_CLK_1", 13, &b);
  leim(die.get(), "CTRLBLK_RU_CLK_NOSUCH", 14, &c);
  // Five lines carry three distinct triples. The repeat of a goes back to setting 0, where 12
  // replaces 10, and b under the other name goes back to 1, where 13 replaces 11; c is new and
  // takes 2.
  EXPECT_EQ(mux(die.get(), 552, -1, 13), unset_but(12, {{0, 12}, {1, 13}, {2, 14}}));
  EXPECT_EQ(m_caches.size(), 1u);
  EXPECT_EQ(fabgen3_lookup_cb_index_cache(552, 13, &m_caches)->get_num_indices(), 3u);
}

TEST_F(BromixCbTest, LinesThatTakeNoCache) {
  struct CASE {
    const char* what;
    const char* name;
    bool first_stage;
    std::vector<std::string> reports;
  };
  // Only the unknown node is reported. The second-stage line needs no cache because its setting is
  // not derived from a triple.
  const CASE cases[] = {
      {"the test TDI is taken and ignored", "CTRLBLK_UTAPTDI", true, {}},
      {"a node of no signal", "CTRLBLK_RU_DATA", true, {"arch_group != NULL"}},
      {"a second-stage line", "CTRLBLK_SPI_SDO", false, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    DIE_PTR die = build();
    const TRIPLE t = triple(0, 1, 2);
    leim(die.get(), c.name, 50, c.first_stage ? &t : nullptr);
    EXPECT_TRUE(m_caches.empty());
    EXPECT_EQ(report_texts(), c.reports);
  }
}

// The report is the same as for a node of no signal, and no cache may be left behind for a group
// that does not exist.
TEST_F(BromixCbTest, AGroupMissingFromTheDieTakesNoLine) {
  DIE_PTR die = new_die();
  const TRIPLE t = triple(0, 1, 2);
  leim(die.get(), "CTRLBLK_SPI_SDO", 50, &t);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"arch_group != NULL"});
  EXPECT_TRUE(m_caches.empty());
}

TEST_F(BromixCbTest, FillInCompletesTheSeventeenGroups) {
  struct CASE {
    const char* what;
    bool extra_name;
    bool short_node;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"all seventeen nodes populated", false, false, {}},
      {"a second name read as one signal: still one cache per group", true, false, {}},
      {"a node a triple short",
       false,
       true,
       {"aux_hole_count == expected_number_of_aux_mux_holes", "missing_count == expected_number_of_level0_mux_holes"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    DIE_PTR die = build();
    int address = 100;
    for (const char* node : NODES)
      for (int s = 0; s < (c.short_node && node == NODES[4] ? 11 : 12); ++s) {
        const TRIPLE t = triple(3 * s, 3 * s + 1, 3 * s + 2);
        leim(die.get(), node, address++, &t);
      }
    if (c.extra_name) {
      // This triple already has setting 0 from CTRLBLK_RU_CLK, so the extra line adds neither a
      // setting nor a cache.
      const TRIPLE t = triple(0, 1, 2);
      leim(die.get(), "CTRLBLK_RU_CLK_1", address++, &t);
    }
    // Runs after the last line, since it turns the entries still unset into holes.
    m_family.io->fill_in_half_populated_cb_leim_archgroups(die.get(), &m_caches);
    EXPECT_EQ(report_texts(), c.reports);
    // 40 "HIOR" lines, 36 populated: 4 holes.
    std::vector<int> expected = aux(die.get(), 539, -1, 10);
    // Here -2 marks a hole and -1 an entry still unset. Group 539 is not the short one, so the
    // counts hold in all three cases.
    EXPECT_EQ(std::count(expected.begin(), expected.end(), -2), 4);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), -1), 0);
    for (auto& entry : m_caches) mem_delete_object(entry.second);
    m_caches.clear();
  }
}

}  // namespace
