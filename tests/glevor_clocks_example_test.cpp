// The GLEVOR clock builder on a copy of the bundled example's device with two kind-51 clock
// buffers fewer (4 kind-50, 2 kind-51): the bottom block's base (5) falls into the top block's
// number (2). Its clock muxes are still numbered base + n, so the bottom-edge clock-spine,
// "$TABLES" and level-2 lines set their bits; only the IO reader's per-block caches, which
// the block number picks, stay refused to the bottom edge.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "fabgen3_glevor.h"
#include "fabgen3_glevor_clocks.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using json = nlohmann::json;
using S = std::vector<std::string>;

const char* const ILLEGAL = "illegal clkmux location.";
const char* const CLOCKS_PATH = "db/fabgen3/fabgen3_glevor_clocks";

// The example's device less the top buffer 10505 and the bottom buffer 10507; the bottom
// buffer 10506 takes the freed clock-network index 5.
std::string small_edge_device() {
  std::ifstream in(std::string(FABGEN_EXAMPLES_DIR) + "/glevor_small.json");
  json device = json::parse(in);
  json& clkbufs = device["elements"]["511"]["instances"];
  json kept = json::array();
  for (json& b : clkbufs) {
    const unsigned gid = b["gid"].get<unsigned>();
    if (gid == 10505 || gid == 10507) continue;
    if (gid == 10506) b["int"]["5"] = 5;
    kept.push_back(b);
  }
  clkbufs = kept;
  return device.dump();
}

class GlevorClocksExampleTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(small_edge_device(), "glevor_small_edge.json", m_device, error)) << error;
    m_builder.reset(
        fabgen3_generate_builder(&m_device.basic_info, &m_device.die_info, &m_device.pad_info, m_device.dirt));
    ASSERT_NE(m_builder, nullptr);
    m_glevor = m_builder->cast_to_glevor_unified_builder();
    ASSERT_NE(m_glevor, nullptr);
    m_die.reset(m_builder->build_asmdb(&m_device.basic_info));
    MSG_INTERNAL_ERROR::clear_reports();
  }
  void TearDown() override {
    m_die.reset();
    m_builder.reset();
    QUIET_HOST_TEST::TearDown();
  }

  // Every place of the die's groups holding the value: "type/index:instance.slot.bit" for an
  // STD group, "type/index:instance" for a DUMB group.
  S where(int value) const {
    S out;
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* base = m_die->get_arch_group(g);
      const std::string key = std::to_string(base->get_type()) + "/" + std::to_string(base->get_index()) + ":";
      if (ASMDB_ARCH_GROUP_DUMB* d = base->cast_to_dumb()) {
        for (unsigned i = 0; i < d->get_count(); ++i)
          if (d->get_bit_value(i) == value) out.push_back(key + std::to_string(i));
        continue;
      }
      ASMDB_ARCH_GROUP_STD* s = base->cast_to_std();
      if (s == nullptr) continue;
      for (unsigned i = 0; i < s->get_num_instances(); ++i)
        for (unsigned slot = 0; slot < s->get_num_mux_slots(); ++slot) {
          const std::vector<int> v = mux_values(s->get_mux(i, slot));
          for (unsigned b = 0; b < v.size(); ++b)
            if (v[b] == value)
              out.push_back(key + std::to_string(i) + "." + std::to_string(slot) + "." + std::to_string(b));
        }
    }
    for (int bit : m_die->get_default_bits())
      if (bit == value) out.push_back("default");
    return out;
  }

  FABGEN_DEVICE m_device;
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> m_builder;
  FABGEN3_GLEVOR_UNIFIED_BUILDER* m_glevor = nullptr;
  DIE_PTR m_die;
};

TEST_F(GlevorClocksExampleTest, BottomEdgeLinesSetTheirBits) {
  FABGEN3_GLEVOR_CLOCKS_BUILDER* clocks = m_glevor->m_clocks_builder;
  ASSERT_NE(clocks, nullptr);
  ASSERT_EQ(clocks->get_num_clkmux_locations(), 3u);

  // The level-2 clock mux of the bottom block's COREIN (index 5), handed an "IH_HSSI_CLKIN"
  // line as the IO reader hands it on.
  auto hssi_file = rba_text("$CRAM\n" + cram("IH_HSSI_CLKIN", 3, 0, 91000, "X R0C0_COREIN0 HSSIIN0 0") + "$CFF\n");
  auto hssi_line = parser_at_first_line(*hssi_file, &m_device.basic_info, &m_device.die_info);
  clocks->handle_hssi_interface_clkmux(hssi_line.get(), m_die.get(), "R0C0_COREIN0", "X", "HSSIIN0", 0);
  EXPECT_EQ(where(91000), S{"2333/5:0.2.0"});
  EXPECT_EQ(report_texts(), S{});

  // A bottom line at (3, 0) and, beside it, a top line at (3, 6): the bottom block's one mux
  // is index 5, the top block's first 4. Mux 1 of the bottom block would be past the clock
  // muxes. The COREIN first-stage line at the bottom needs the block's cache: refused.
  std::string rba = "$VERSION\nLAB 1.0\nRBA_FORMAT 3\n$BLOCKS\n$TABLES\n";
  rba += "C_GCLK_1 X4 Y1 0 MUX0 PLLSELB 0 0 PLL2 0\n";
  rba += "$CRAM\n";
  rba += cram("IH_LEIM_1", 3, 0, 91010, "A0 R0C0_COREIN0 LAB_0 MXA0 LAB_1 MXA1 LAB_2 MXA2 0");
  rba += cram("C_GCLK_MUX", 3, 0, 91001, "RMXCTL1");
  rba += cram("C_GCLK_MUX", 3, 0, 91002, "RPSTAMBLE0");
  rba += cram("C_GCLK_MUX", 3, 0, 91003, "RPIENOUT0");
  rba += cram("C_GCLK_MUX", 3, 0, 91004, "RPIENOUT1");
  rba += cram("C_GCLK_SEL", 3, 0, 91005, "S 0 RSEL2");
  rba += cram("C_GCLK_SEL", 3, 6, 91006, "S 0 RSEL2");
  rba += cram("C_DQS_DELAY", 3, 0, 91007, "RDLY3");
  rba += "$CFF\n$DPRIO\n";
  auto file = rba_text(rba);
  m_builder->read_rba(*file, m_die.get());

  EXPECT_EQ(where(91001), S{"2309/1:5"});
  EXPECT_EQ(where(91002), S{"2339/-1:5"});
  EXPECT_EQ(where(91003), S{"2320/-1:5.0.1"});
  EXPECT_EQ(where(91004), S{});
  EXPECT_EQ(where(91005), S{"2318/-1:5.0.2"});
  EXPECT_EQ(where(91006), S{"2318/-1:4.0.2"});
  EXPECT_EQ(where(91007), S{"2330/-1:5.0.3"});
  EXPECT_EQ(where(91010), S{});
  EXPECT_EQ(where(91000), S{"2333/5:0.2.0"});  // kept by the level-2 fill-in

  // The "$TABLES" leaf of the bottom block's mux 0 is numbered 5 and holds PLL 2.
  const ASMDB_DIRT* pll_select = m_device.dirt->get_child(static_cast<ASMDB_DIRT_TYPE>(141));
  ASSERT_NE(pll_select, nullptr);
  std::vector<const ASMDB_DIRT*> leaves;
  pll_select->get_children(leaves);
  ASSERT_EQ(leaves.size(), 1u);
  EXPECT_EQ(static_cast<int>(leaves[0]->get_type()), 5);
  EXPECT_EQ(leaves[0]->get_int_data(0), 2u);

  // On the clock builder's path: one report for the mux past the bottom block, one for the
  // first-stage line's block; nowhere else. (A file this short leaves the LAB and transceiver
  // fill-ins reports of their own.)
  S clock_reports;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
    if (r.path == CLOCKS_PATH) clock_reports.push_back(r.text);
  EXPECT_EQ(clock_reports, (S{ILLEGAL, ILLEGAL}));
  EXPECT_EQ(count_reports_of(ILLEGAL), 2);
}

}  // namespace
