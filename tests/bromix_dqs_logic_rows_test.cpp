// The DQS logic and leveling function-name rows of the "$CRAM" handlers, each read once: every
// DQS logic input name through the first-stage handler (its group, group index and the index
// cache of its input), the indexed inputs at their last index and one past it, and every
// leveling clock name through the first-stage and clock-mux handlers (its groups and its cache
// slot). The expectations are written out from the name lists, not taken from the builder.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "bromix_dqs_logic_rig.h"
#include "dqs_logic_test_rig.h"
#include "fabgen3_bromix_dqs_logic.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using namespace bromix_dqs_logic_rig;
using TEXTS = std::vector<std::string>;
constexpr unsigned NO_INDEX = FABGEN3_BROMIX_DQS_LOGIC_BUILDER::NO_INDEX;

TEXTS dqs_reports() {
  TEXTS out;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
    if (r.path == "db/fabgen3/fabgen3_bromix_dqs_logic") out.push_back(r.text);
  return out;
}

DQS_LINE line_at(RIG& rig, int x, int y, int address, const char* prefix) {
  return dqs_line(rig.dev, std::string("$CRAM\n") + cram(prefix, x, y, address, ""));
}

std::map<ENTRY, int> interface_bits(const RIG& rig) {
  std::map<ENTRY, int> out;
  for (int block : {52, 53, 55, 56})
    for (const auto& e : written(*rig.die, block)) out.insert(e);
  return out;
}

class DqsLogicRowsTest : public QUIET_HOST_TEST {};

// Three horizontal DQS pads at (0, 1) to (0, 3) (row indices 0 to 2) and one vertical one.
void add_dqs_logic_rig(RIG& rig) {
  rig.banks({"1A", "1B"});
  for (unsigned i = 0; i < 3; ++i) {
    rig.pad(100 + i, "H" + std::to_string(i), 0, {DQS, LEFT});
    rig.place(100 + i, 0, 1 + static_cast<int>(i));
  }
  rig.pad(200, "V0", 1, {DQS, BOTTOM});
  rig.place(200, 5, 0);
  rig.make();
  rig.build(33, 4, 48, 12);
}

TEST_F(DqsLogicRowsTest, EveryDqsLogicInputNameReachesItsGroupAndItsInputsCache) {
  struct CASE {
    const char* input;
    int type, index;  // type 0: no group
    int position;     // the input's place among a block's 23 caches
    TEXTS reports;
  };
  const TEXTS NO_GROUP = {"arch_group != NULL"};
  const CASE cases[] = {
      {"_NUPDATE", 317, -1, 0, {}},        {"_NDIN", 318, -1, 1, {}},           {"_NPOSTAMBLE0", 319, 0, 2, {}},
      {"_NPOSTAMBLE1", 319, 1, 3, {}},     {"_NPOSTAMBLE2", 0, 0, 0, NO_GROUP}, {"_NOCT0", 320, 0, 4, {}},
      {"_NOCT1", 320, 1, 5, {}},           {"_NOCT2", 0, 0, 0, NO_GROUP},       {"_NCORE_IN0", 321, 0, 6, {}},
      {"_NCORE_IN5", 321, 5, 11, {}},      {"_NCORE_IN6", 0, 0, 0, NO_GROUP},   {"_NUPDTEN_CORE", 322, -1, 12, {}},
      {"_NEN0", 323, 0, 13, {}},           {"_NEN6", 323, 6, 19, {}},           {"_NEN7", 0, 0, 0, NO_GROUP},
      {"_IOEHR_RSC_CLK", 324, -1, 20, {}}, {"_OCT_HR_CLK", 325, -1, 21, {}},    {"_CORE_CLK", 326, -1, 22, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.input);
    RIG rig;
    add_dqs_logic_rig(rig);
    DQS_CACHES caches(rig.builder->get_num_dqs_logic_blocks() * 23);
    ASSERT_EQ(caches.v.size(), 92u);
    unsigned line_index[3] = {4, NO_INDEX, 9};
    DQS_LINE l = line_at(rig, 0, 0, 6100, "IH_LEIM_1");
    // Row index 1 of the horizontal rows: caches 23 to 45.
    rig.builder->handle_dqs_logic_input_leim_1(l.parser.get(), rig.die.get(), rig.name_at(0, 2, c.input), line_index,
                                               caches.v, 48, false);
    EXPECT_EQ(dqs_reports(), c.reports);
    std::map<ENTRY, int> expected;
    if (c.type != 0) expected[ENTRY(c.type, c.index, 1, 0, 0)] = 6100;
    EXPECT_EQ(interface_bits(rig), expected);
    EXPECT_EQ(caches.used(),
              c.type != 0 ? std::vector<unsigned>{23u + static_cast<unsigned>(c.position)} : std::vector<unsigned>{});
  }
}

// Banks 1A to 1E; horizontal DQS pads in banks 1E and 1B, vertical ones in 1A, 1C and 1D.
void add_leveling_rig(RIG& rig) {
  rig.banks({"1A", "1B", "1C", "1D", "1E"});
  rig.pad(10, "P10", 4, {DQS, LEFT});
  rig.pad(11, "P11", 1, {DQS, LEFT});
  rig.pad(20, "P20", 0, {DQS, TOP});
  rig.pad(21, "P21", 2, {DQS, TOP});
  rig.pad(22, "P22", 3, {DQS, TOP});
  rig.make();
  rig.build(33, 4, 48, 12);
}

TEST_F(DqsLogicRowsTest, EveryLevelingClockNameReachesItsGroupsAndItsBanksCacheSlot) {
  struct CASE {
    const char* clock;
    int leim_type;
    unsigned slot;  // among the bank's three caches
    int clkmux_type;
  };
  // Slots go RSC_CLK, DQS_CLK, DQ_CLK; types go RSC_CLK, DQ_CLK, DQS_CLK.
  const CASE cases[] = {
      {"RSC_CLK", 327, 0, 333},
      {"DQS_CLK", 329, 1, 335},
      {"DQ_CLK", 328, 2, 334},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.clock);
    const std::string func = std::string("RWLVLR_") + c.clock + "1E";  // bank 1E: IO bank index 4
    {
      SCOPED_TRACE("first stage");
      RIG rig;
      add_leveling_rig(rig);
      DQS_CACHES caches(rig.builder->get_num_leveling_blocks() * 3);
      ASSERT_EQ(caches.v.size(), 15u);
      unsigned line_index[3] = {0, 1, NO_INDEX};
      DQS_LINE l = line_at(rig, 3, 3, 6200, "IH_LEIM_1");
      rig.builder->handle_leveling_input_leim_1(l.parser.get(), rig.die.get(), func, line_index, caches.v, 48, false);
      EXPECT_TRUE(dqs_reports().empty()) << ::testing::PrintToString(dqs_reports());
      EXPECT_EQ(interface_bits(rig), (std::map<ENTRY, int>{{ENTRY(c.leim_type, -1, 0, 0, 0), 6200}}));
      EXPECT_EQ(caches.used(), std::vector<unsigned>{4 * 3 + c.slot});
    }
    {
      SCOPED_TRACE("clock mux");
      RIG rig;
      add_leveling_rig(rig);
      DQS_LINE l = line_at(rig, 3, 3, 6201, "IH_CLKMUX");
      rig.builder->handle_leveling_clkmux(l.parser.get(), rig.die.get(), func, "RCLK5", false);
      EXPECT_TRUE(dqs_reports().empty()) << ::testing::PrintToString(dqs_reports());
      EXPECT_EQ(interface_bits(rig), (std::map<ENTRY, int>{{ENTRY(c.clkmux_type, -1, 0, 0, 6), 6201}}));
    }
  }
}

}  // namespace
