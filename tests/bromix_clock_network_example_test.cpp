// The clock network and LVDS channel of the bundled BROMIX example device, read end to end
// from tests/data/bromix_clocks/bromix_clocks.rba (the example's RBA file with the clock and
// SERDES/DPA lines; make_fixture.py writes it): through the family builder with no report,
// and, routed to the clock-buffer and SERDES/DPA handlers as the IO reader routes them, its
// interface lines complete every clock-buffer and SERDES/DPA interface group.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_clocks.h"
#include "fabgen3_bromix_io.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "test_support.h"

namespace {

using S = std::vector<std::string>;
using V = std::vector<int>;

const std::string DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/bromix_small.json";
const std::string RBA = std::string(FABGEN_TEST_DATA_DIR) + "/bromix_clocks/bromix_clocks.rba";

ASMDB_ARCH_GROUP_TYPE ag(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE blk(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }

class BromixClockNetworkExampleTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_file(DEVICE, m_device, error)) << error;
    m_builder.reset(
        fabgen3_generate_builder(&m_device.basic_info, &m_device.die_info, &m_device.pad_info, m_device.dirt));
    ASSERT_NE(m_builder, nullptr);
    m_bromix = m_builder->cast_to_bromix_unified_builder();
    m_die.reset(m_builder->build_asmdb(&m_device.basic_info));
  }
  void TearDown() override {
    for (auto& entry : m_serdes_caches) mem_delete_object(entry.second);
    for (auto& array : m_clkbuf_caches)
      for (FABGEN_MUX_INDEX_CACHE* cache : array) mem_delete_object(cache);
    m_die.reset();
    m_builder.reset();
    QUIET_HOST_TEST::TearDown();
  }
  static std::string all_reports() {
    std::string texts;
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) texts += r.path + ": " + r.text + "\n";
    return texts;
  }

  // Reads the fixture and hands its IO interconnect, clock-mux and DCD lines to the
  // handlers with the arguments the IO reader gives them, then runs the two fill-ins.
  void route_interface_lines() {
    FABGEN3_BROMIX_CLOCKS_BUILDER* clocks = m_bromix->m_clocks_builder;
    FABGEN3_BROMIX_IO_BUILDER* io = m_bromix->m_io_builder;
    const auto make_caches = [](std::vector<FABGEN_MUX_INDEX_CACHE*>& array, unsigned count) {
      for (unsigned i = 0; i < count; ++i)
        array.push_back(MEM_NEW("TEST", "tests/bromix_clock_network_example_test", FABGEN_MUX_INDEX_CACHE, 3u));
    };
    for (unsigned a = 0; a < 6; ++a)
      make_caches(m_clkbuf_caches[a],
                  a == 1 || a == 3 ? std::max(88u, clocks->m_num_qclks) : std::max(16u, clocks->m_num_gclks));

    FABGEN_RBA_FILE file;
    ASSERT_TRUE(file.open(RBA));
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&m_device.basic_info, &m_device.die_info, 0, 0, 0);
    parser.read_section_name(file);
    std::string lab[3], node[3], dest, source, bit_name, io_name;
    while (!file.get_end_flag()) {
      const std::string section = parser.get_section_name();
      const auto next = [&]() {
        if (section == "$CRAM") return parser.read_rba_cram_prefix(file);
        if (section == "$CFF") return parser.read_rba_cff_prefix(file);
        if (section == "$BLOCKS") return parser.read_rba_blocks_prefix(file);
        if (section == "$VERSION") return parser.read_rba_version_prefix(file);
        return parser.read_rba_table_prefix(file);
      };
      for (bool more = next(); more; more = next()) {
        const std::string& prefix = parser.get_prefix();
        if (prefix == "IH_CLKMUX" || prefix == "IV_CLKMUX") {
          file >> dest >> source;
          if (dest.find("IOREG_DPA") == std::string::npos) continue;
          uint32_t tx = 0xFFFFFFFFu, rx = 0xFFFFFFFFu;
          m_bromix->calculate_serdes_dpa_indexes(dest, &tx, &rx);
          // The IO reader hands over the receiver's index: equal to the transmitter's here.
          io->handle_tx_clkmux(&parser, m_die.get(), dest, rx);
        } else if (prefix == "IH_LEIM_1" || prefix == "IV_LEIM_1" || prefix == "IH_LEIM_2" || prefix == "IV_LEIM_2") {
          const bool first_stage = prefix.back() == '1';
          unsigned number = 0, trailing = 0, line_index[3] = {0, 0, 0}, setting = 0;
          file >> number;
          if (first_stage) {
            for (unsigned k = 0; k < 3; ++k) {
              file >> lab[k] >> node[k];
              line_index[fabgen_get_index_from_string(node[k])] =
                  lab[k] == "VCC" ? 0xFFFFFFFFu : static_cast<unsigned>(fabgen_get_index_from_string_at_end(lab[k]));
            }
          } else {
            file >> node[0];
            setting = static_cast<unsigned>(fabgen_get_index_from_string_at_end(node[0]));
          }
          file >> dest >> trailing;
          const unsigned* lines = first_stage ? line_index : nullptr;
          if (dest.rfind("HCLKNETWK", 0) == 0 || dest.rfind("VCLKNETWK", 0) == 0 || dest.rfind("CCLKNETWK", 0) == 0) {
            uint32_t scratch = 0;
            clocks->handle_clkbuf_interface_leim(&parser, m_die.get(), dest, number, lines, setting,
                                                 m_clkbuf_caches[0].data(), m_clkbuf_caches[1].data(),
                                                 m_clkbuf_caches[2].data(), m_clkbuf_caches[3].data(),
                                                 m_clkbuf_caches[4].data(), m_clkbuf_caches[5].data(), scratch);
          } else if (dest.find("IOREG_DPA") != std::string::npos) {
            uint32_t tx = 0xFFFFFFFFu, rx = 0xFFFFFFFFu;
            m_bromix->calculate_serdes_dpa_indexes(dest, &tx, &rx);
            io->handle_serdes_dpa_interface_leim(&parser, m_die.get(), rx, tx, blk(61), dest, &m_serdes_caches, lines,
                                                 setting);
          }
        } else if (prefix == "IRH_DCD_CFG") {
          unsigned port = 0;
          file >> bit_name >> io_name >> port;
          const unsigned k = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
          uint32_t x = 0, y = 0;
          m_bromix->m_addr_map->get(parser.get_x(), parser.get_y(), nullptr, &x, &y);
          DEV_LOCATION loc;
          loc[DEV_LOCATION_X] = static_cast<int>(x);
          loc[DEV_LOCATION_Y] = static_cast<int>(y);
          loc[DEV_LOCATION_Z] = 125;
          const unsigned rx = m_device.die_info.get_gid_at_location(
              loc, m_device.basic_info.get_element_by_enum(static_cast<DEV_ELEMENT_ENUM>(66)));
          if (rx != DEV_ILLEGAL_GLOBAL_ID) {
            const int index = m_device.die_info.get_instance_index_of_gid(rx);
            io->handle_dcd_cfg_rio_for_rx_locations(&parser, m_die.get(), k, static_cast<unsigned>(index), port);
            io->handle_dcd_cfg_rio_for_rx_outputs(&parser, m_die.get(), static_cast<int>(k), index,
                                                  static_cast<int>(port));
          }
          loc[DEV_LOCATION_Z] = 126;
          const unsigned tx = m_device.die_info.get_gid_at_location(
              loc, m_device.basic_info.get_element_by_enum(static_cast<DEV_ELEMENT_ENUM>(67)));
          if (tx != DEV_ILLEGAL_GLOBAL_ID)
            io->handle_dcd_cfg_rio_for_tx_locations(
                &parser, m_die.get(), k, static_cast<unsigned>(m_device.die_info.get_instance_index_of_gid(tx)), port);
        }
      }
    }
    io->fill_in_half_populated_serdes_dpa_leim_archgroups(m_die.get(), &m_serdes_caches);
    io->fill_in_half_populated_clkbuf_leim_archgroups(m_die.get());
  }

  FABGEN_DEVICE m_device;
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> m_builder;
  FABGEN3_BROMIX_UNIFIED_BUILDER* m_bromix = nullptr;
  DIE_PTR m_die;
  std::vector<FABGEN_MUX_INDEX_CACHE*> m_clkbuf_caches[6];
  FABGEN3_BROMIX_IO_BUILDER::INDEX_CACHE_MAP m_serdes_caches;
};

TEST_F(BromixClockNetworkExampleTest, ReadsThroughTheFamilyBuilderWithoutAReport) {
  ASSERT_NE(m_bromix, nullptr);
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(RBA));
  m_builder->read_rba(file, m_die.get());
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u) << all_reports();

  // "$TABLES": every GCLK's core input and every QCLK cluster's four.
  const FABGEN3_BROMIX_CLOCKS_BUILDER* clocks = m_bromix->m_clocks_builder;
  EXPECT_EQ(clocks->m_gclk_corein_mapping[0], MEM_VECTOR<uint32_t>{10});
  EXPECT_EQ(clocks->m_gclk_corein_mapping[7], MEM_VECTOR<uint32_t>{17});
  for (unsigned i = 0; i < 16; ++i) EXPECT_EQ(clocks->m_qclk_corein_mapping[i], MEM_VECTOR<uint32_t>{20 + i % 4});
  // "$CRAM" spine lines and "$CFF" enable-mode and select lines: default bits.
  const std::vector<int>& defaults = m_die->get_default_bits();
  for (const int bit : {200000, 200002, 200004, 200005, 200007, 200009, 200010, 300025, 300045, 300052, 300053})
    EXPECT_NE(std::find(defaults.begin(), defaults.end(), bit), defaults.end()) << bit;
  for (const int bit : {200001, 200003, 200006, 200008, 300037, 300054})
    EXPECT_EQ(std::find(defaults.begin(), defaults.end(), bit), defaults.end()) << bit;
  // Enable modes: GCLK 1 (z 1 at the left edge) setting 1; QCLK 3 of cluster 0 setting 1.
  ASMDB_DIE* die = m_die.get();
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die, ag(2344), -1, blk(74))->get_mux(1, 0)), (V{-1, 300026}));
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die, ag(2344), -1, blk(76))->get_mux(3, 0)), (V{-1, 300033}));
  // Inverts: QCLK 7 of cluster 0, GCLK 1 (left), GCLK 3 (bottom z 1) in three groups.
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(2351), -1, blk(76))->get_bit_value(7), 300038);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(2351), -1, blk(74))->get_bit_value(1), 300039);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(2351), -1, blk(74))->get_bit_value(3), 300040);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(2349), -1, blk(74))->get_bit_value(3), 300041);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(2350), -1, blk(74))->get_bit_value(3), 300042);
  // The DPA clock mux and the corner PLL enables.
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(1994), 0, blk(128))->get_bit_value(1), 300046);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(1994), 1, blk(128))->get_bit_value(0), 300047);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(1995), 1, blk(128))->get_bit_value(1), 300049);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(1996), -1, blk(128))->get_bit_value(3), 300050);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(1997), 1, blk(128))->get_bit_value(1), 300051);
  // SERDES/DPA bits of the channel (receiver and transmitter 0).
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die, ag(2001), -1, blk(129))->get_mux(0, 0)), (V{-1, 300000}));
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(2006), -1, blk(128))->get_bit_value(0), 300005);
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die, ag(1993), -1, blk(128))->get_mux(0, 0)), (V{300013, 300014}));
}

TEST_F(BromixClockNetworkExampleTest, InterfaceLinesCompleteEveryGroup) {
  ASSERT_NE(m_bromix, nullptr);
  // The family builder's reading fills the address map; the lines are routed after it.
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(RBA));
  m_builder->read_rba(file, m_die.get());
  MSG_INTERNAL_ERROR::clear_reports();
  route_interface_lines();
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u) << all_reports();

  // No entry of an interface group is left unset: 32 GCLK, 64 QCLK and 16 core-input groups,
  // 17 SERDES/DPA groups.
  unsigned clock_groups = 0, serdes_groups = 0;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_STD* g = m_die->get_arch_group(i)->cast_to_std();
    if (g == nullptr || g->get_num_mux_slots() < 2) continue;
    const int type = g->get_type();
    SCOPED_TRACE(std::to_string(type) + "/" + std::to_string(g->get_index()));
    const int block_type = g->get_block_type();
    if (block_type == 74 || block_type == 76) {
      ++clock_groups;
      for (const ASMDB_MUX* mux : {g->get_aux_mux(0), g->get_selection_mux(0), g->get_mux(0, 0), g->get_mux(0, 1)}) {
        const V values = mux_values(mux);
        EXPECT_EQ(std::count(values.begin(), values.end(), -1), 0);
      }
      continue;
    }
    if (block_type != 61 && block_type != 77) continue;
    ++serdes_groups;
    for (unsigned c = 0; c < g->get_num_instances(); ++c)
      for (unsigned s = 0; s < g->get_num_mux_slots(); ++s) {
        ASMDB_MUX* mux = g->get_mux(c, s);
        V values = mux_values(mux);
        if (auto* h = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(mux)) {
          const V map = mux_values(h->get_mapping_mux());
          values.insert(values.end(), map.begin(), map.end());
        }
        EXPECT_EQ(std::count(values.begin(), values.end(), -1), 0) << "slot " << s;
      }
  }
  EXPECT_EQ(clock_groups, 32u + 64u + 16u);
  EXPECT_EQ(serdes_groups, 17u);
  // The core-input records: the first line's number and the core input's signals.
  const ASMDB_DIRT* record =
      fabgen_get_dirt_for_arch_group(m_device.dirt, fabgen_find_arch_group_std(m_die.get(), ag(2345), 0, blk(74)));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->get_child(ASMDB_DIRT_TYPE(145))->get_integer()->get_values(), std::vector<unsigned>{1});
  // The RIO bits of the channel: receiver invert and outputs, transmitter data inverts.
  ASMDB_DIE* die = m_die.get();
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(1952), -1, blk(61))->get_bit_value(0), 300017);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(1953), -1, blk(61))->get_bit_value(0), 300018);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(2015), 0, blk(61))->get_bit_value(0), 300019);
  EXPECT_EQ(fabgen_find_arch_group_dumb(die, ag(2015), 4, blk(61))->get_bit_value(0), 300020);
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die, ag(2377), 0, blk(61))->get_mux(0, 0)), (V{300021, -1, -1}));
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die, ag(2377), 7, blk(61))->get_mux(0, 0)), (V{-1, 300022, -1}));
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die, ag(2378), -1, blk(61))->get_mux(0, 0)), (V{-1, 300023, -1}));
  EXPECT_EQ(mux_values(fabgen_find_arch_group_std(die, ag(2379), -1, blk(61))->get_mux(0, 0)), (V{-1, -1, 300024}));
}

}  // namespace
