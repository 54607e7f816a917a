// A clock-mux node that feeds a PLL feedback input and an IO register clock: the LEIM lines
// of the node pass the PLL port over without a write or a report (the PLL feedback muxes have
// no LEIM) and still reach the IO register port behind it, on horizontal and vertical rows.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "bromix_io_rig.h"
#include "msg_export.h"
#include "test_support.h"

using namespace bromix_io_rig;

namespace {

enum : int { HIO = 4, VIO = 5 };
enum : unsigned { IO1A0L = 0, IO3B0T = 1 };

std::string leim_1(const char* prefix, const std::string& destination, int address, int rba_x, int rba_y) {
  return rba_line(prefix, rba_x, rba_y, 0, 0, address, "0 LAB_1 MXA0 LAB_2 MXA1 VCC MXA2 " + destination + " 0");
}
std::string leim_2(const char* prefix, const std::string& destination, int address, int rba_x, int rba_y) {
  return rba_line(prefix, rba_x, rba_y, 0, 0, address, "0 MXA2 " + destination + " 0");
}

// Every place of the die's STD groups that holds `address`: (type, index, block, instance,
// slot, position).
using PLACE = std::tuple<int, int, int, unsigned, unsigned, unsigned>;
std::vector<PLACE> places_of(ASMDB_DIE* die, int address) {
  std::vector<PLACE> out;
  for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_STD* group = die->get_arch_group(g)->cast_to_std();
    if (group == nullptr) continue;
    for (unsigned i = 0; i < group->get_num_instances(); ++i)
      for (unsigned s = 0; s < group->get_num_mux_slots(); ++s) {
        const std::vector<int> values = mux_values(group->get_mux(i, s));
        for (unsigned p = 0; p < values.size(); ++p)
          if (values[p] == address)
            out.emplace_back(static_cast<int>(group->get_type()), group->get_index(),
                             static_cast<int>(group->get_block_type()), i, s, p);
      }
  }
  return out;
}

class BromixIoPllPortTest : public QUIET_HOST_TEST {};

TEST_F(BromixIoPllPortTest, APllPortOfAClockMuxNodeIsPassedOverAndTheNodesOtherPortIsWritten) {
  struct CASE {
    const char* row;  // "H" or "V"
    const char* pll_port;
    const char* io_port;
    const char* node;
    PLACE first, second;  // where the first-stage and second-stage bits land
  };
  const CASE cases[] = {
      {"H", "LRPLLR6C1FB", "RHIOREGIO1LCLKIN0", "HCLKMX1", PLACE{254, -1, HIO, IO1A0L, 0, 0},
       PLACE{254, -1, HIO, IO1A0L, 1, 2}},
      {"V", "TBPLLR23C11FB", "VIOREGIO3TCLKOUT01", "VCLKMX0", PLACE{258, 0, VIO, IO3B0T, 0, 0},
       PLACE{258, 0, VIO, IO3B0T, 1, 2}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.pll_port);
    READ_RIG rig;
    const std::string clkmux = std::string("I") + c.row + "_CLKMUX";
    const std::string first = std::string("I") + c.row + "_LEIM_1";
    const std::string second = std::string("I") + c.row + "_LEIM_2";
    // The PLL port takes the node's first slot, the IO register clock its second. A source
    // of the node's own kind ("HCLK", "VCLK") leaves the PLL feedback fast mux alone.
    rig.read(rba_line(clkmux, 7, 2, 0, 0, 1, std::string(c.pll_port) + " " + c.node) +
             rba_line(clkmux, 7, 2, 0, 0, 2, std::string(c.io_port) + " " + c.node) +
             leim_1(first.c_str(), c.node, 9100, 7, 2) + leim_2(second.c_str(), c.node, 9101, 7, 2));
    EXPECT_EQ(places_of(rig.die.get(), 9100), std::vector<PLACE>{c.first});
    EXPECT_EQ(places_of(rig.die.get(), 9101), std::vector<PLACE>{c.second});
    EXPECT_EQ(places_of(rig.die.get(), 1), std::vector<PLACE>{}) << "the PLL feedback fast mux is not written";
    EXPECT_EQ(count_reports_of("Unsupported CLK Destination"), 0);
    EXPECT_EQ(count_reports_of("BAD TAG NAME!"), 0);
    EXPECT_EQ(count_reports_of("Unexpected PLL Fast Mux feedback input!"), 0);
    // Under the PLL builder's path only the PLL fill-in's cache count, as on every read
    // without PLL input lines.
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      if (r.path == "db/fabgen3/fabgen3_bromix_pll") {
        EXPECT_EQ(r.text.rfind("index_cache_map->size() == ", 0), 0u) << r.text;
      }
    EXPECT_EQ(log().find("ERROR"), std::string::npos) << log();
  }
}

}  // namespace
