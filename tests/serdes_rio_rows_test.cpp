// Every entry of the BROMIX SERDES/DPA "IRH_DCD_CFG" RIO tables read once, on each family set:
// the receiver data, lock and bit-slip maximum outputs (n, k) per bank setting, the receiver
// invert bits and the transmitter data invert bits (k, n). Each entry's pair goes through the
// three handlers, and the bits set must be those of every entry of the lists with that pair,
// the lists written out here (not the handlers' own tables).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "bromix_class_rig.h"

namespace {

using namespace bromix_class_rig;

const char* const SERDES = "db/fabgen3/fabgen3_bromix_serdes_dpa";
constexpr int IFB = 61;

// One RIO entry: the pair (k, n) and the bit it sets: (type, index, bank setting or -1 for a
// DUMB group).
struct ENTRY {
  int k, n;
  int type, index, setting;
};
using BIT = std::tuple<int, int, int, int>;  // type, index, setting or -1, value

// Receiver output tables: (n, k) per bank setting 0 to 2, for data outputs 0 to 9, then lock
// and bit-slip maximum; {-1, -1} for none.
using PAIRS = std::vector<std::vector<std::pair<int, int>>>;
std::vector<ENTRY> output_entries(const PAIRS& data, const PAIRS& lock_and_bitslip) {
  std::vector<ENTRY> out;
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 3; ++j)
      if (data[i][j].first >= 0) out.push_back({data[i][j].second, data[i][j].first, 2377, i, j});
  for (int t = 0; t < 2; ++t)
    for (int j = 0; j < 3; ++j)
      out.push_back({lock_and_bitslip[t][j].second, lock_and_bitslip[t][j].first, 2378 + t, -1, j});
  return out;
}

std::vector<ENTRY> bromix_molta_entries() {
  std::vector<ENTRY> out = output_entries({{{0, 105}, {0, 106}, {0, 107}},
                                           {{0, 108}, {0, 109}, {0, 102}},
                                           {{1, 105}, {1, 106}, {1, 107}},
                                           {{1, 108}, {1, 109}, {1, 102}},
                                           {{2, 105}, {2, 106}, {2, 107}},
                                           {{2, 108}, {2, 109}, {2, 102}},
                                           {{3, 103}, {3, 32}, {3, 33}},
                                           {{3, 38}, {3, 104}, {3, 37}},
                                           {{3, 105}, {3, 106}, {3, 107}},
                                           {{3, 108}, {3, 109}, {3, 102}}},
                                          {{{0, 38}, {0, 104}, {0, 37}}, {{0, 103}, {0, 32}, {0, 33}}});
  const std::vector<ENTRY> inverts = {
      {2, 0, 1956, -1, -1},  {4, 0, 1954, -1, -1},  {4, 3, 1955, -1, -1}, {15, 0, 1974, -1, -1},
      {15, 3, 1953, -1, -1}, {36, 0, 1952, -1, -1}, {36, 1, 2015, 0, -1}, {15, 1, 2015, 1, -1},
      {4, 1, 2015, 2, -1},   {2, 2, 2015, 3, -1},   {1, 2, 2015, 4, -1},  {15, 2, 2015, 5, -1},
      {4, 2, 2015, 6, -1},   {36, 2, 2015, 7, -1},  {2, 1, 2015, 8, -1},  {1, 1, 2015, 9, -1},
  };
  out.insert(out.end(), inverts.begin(), inverts.end());
  return out;
}

const std::pair<int, int> NO_RIO = {-1, -1};
const std::vector<std::pair<int, int>> NONE3 = {NO_RIO, NO_RIO, NO_RIO};

std::vector<ENTRY> sorvik_entries() {
  std::vector<ENTRY> out = output_entries({NONE3,
                                           NONE3,
                                           NONE3,
                                           NONE3,
                                           NONE3,
                                           NONE3,
                                           {{2, 48}, {2, 49}, {2, 50}},
                                           {{2, 45}, {2, 46}, {2, 47}},
                                           NONE3,
                                           NONE3},
                                          {{{0, 45}, {0, 46}, {0, 47}}, {{0, 48}, {0, 49}, {0, 50}}});
  const std::vector<ENTRY> inverts = {
      {2, 0, 1956, -1, -1},  {4, 0, 1954, -1, -1},  {4, 2, 1955, -1, -1}, {38, 0, 1974, -1, -1},
      {38, 2, 1953, -1, -1}, {21, 0, 1952, -1, -1}, {21, 1, 2015, 0, -1}, {38, 1, 2015, 1, -1},
      {4, 1, 2015, 2, -1},   {2, 3, 2015, 3, -1},   {13, 3, 2015, 4, -1}, {38, 3, 2015, 5, -1},
      {4, 3, 2015, 6, -1},   {21, 3, 2015, 7, -1},  {2, 1, 2015, 8, -1},  {13, 1, 2015, 9, -1},
  };
  out.insert(out.end(), inverts.begin(), inverts.end());
  return out;
}

// Two receiver and two transmitter channels (as the SERDES/DPA builder's tests set them up);
// the handlers get receiver 1 and transmitter 0.
class SerdesRioRowsTest : public BROMIX_CLASS_RIG {
 protected:
  void make(int family_number) {
    set_family(family_number);
    for (unsigned i = 0; i < 6; ++i) add(PLL, 900 + i, static_cast<int>(i), 40, 0, {{0, 27}}, {{2, false}});
    add(RX, 1300, 0, 3, 125);
    add(RX, 1302, 0, 9, 125);
    add(TX, 1303, 0, 9, 126);
    add(TX, 1301, 0, 3, 126);
    add(CLKBUF, 950, 0, 3, 127, {{0, 49}});
    add(CLKBUF, 951, 0, 9, 127, {{0, 49}});
    basic().add_element(IO);
    add_clock_elements(0, 64);
    for (int n = 0; n < 64; ++n) add_clkbuf({30000u + n, 20, 22, n, 48, n});
    make_builders();
    map_block(1, 37, 0, 3);
    map_block(1, 31, 0, 9);
    new_die();
    clear_reports();
    serdes()->build_serdes_dpa_groups(m_die.get());
  }
  void rio(int k, int n, int address) {
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser = line_at(0, 0, address);
    io()->handle_dcd_cfg_rio_for_rx_locations(parser, m_die.get(), k, 1, n);
    io()->handle_dcd_cfg_rio_for_rx_outputs(parser, m_die.get(), k, 1, n);
    io()->handle_dcd_cfg_rio_for_tx_locations(parser, m_die.get(), k, 0, n);
  }
  // The set bits of the interface block: DUMB bits of their channel (receiver 1 or
  // transmitter 0) and the output muxes of receiver 1.
  std::vector<BIT> bits() {
    std::vector<BIT> out;
    for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
      if (g->get_block_type() != IFB) continue;
      if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
        for (unsigned c = 0; c < d->get_count(); ++c)
          if (d->get_bit_value(c) != -1) {
            EXPECT_EQ(c, g->get_type() == 2015 ? 0u : 1u) << "type " << g->get_type();
            out.emplace_back(g->get_type(), g->get_index(), -1, d->get_bit_value(c));
          }
      } else if (g->get_type() >= 2377 && g->get_type() <= 2379) {
        for (unsigned r = 0; r < g->cast_to_std()->get_num_instances(); ++r) {
          const std::vector<int> values = mux_values(g->cast_to_std()->get_mux(r, 0));
          for (std::size_t b = 0; b < values.size(); ++b)
            if (values[b] != -1) {
              EXPECT_EQ(r, 1u) << "type " << g->get_type();
              out.emplace_back(g->get_type(), g->get_index(), static_cast<int>(b), values[b]);
            }
        }
      }
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  void sweep(int family_number, const std::vector<ENTRY>& entries, const std::vector<BIT>& marks) {
    for (const ENTRY& e : entries) {
      SCOPED_TRACE("family " + std::to_string(family_number) + " (k, n) = (" + std::to_string(e.k) + ", " +
                   std::to_string(e.n) + ")");
      TearDown();
      SetUp();
      make(family_number);
      rio(e.k, e.n, 4400);
      std::vector<BIT> expected = marks;
      for (const ENTRY& m : entries)
        if (m.k == e.k && m.n == e.n) expected.emplace_back(m.type, m.index, m.setting, 4400);
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(bits(), expected);
      EXPECT_TRUE(reports_of(SERDES).empty());
    }
  }
};

TEST_F(SerdesRioRowsTest, EveryRioEntryOfEachFamilySetSetsItsBit) {
  const std::vector<ENTRY> bromix_molta = bromix_molta_entries();
  ASSERT_EQ(bromix_molta.size(), 52u);
  sweep(48, bromix_molta, {});
  // MOLTA reads the same lists; one family of its two is enough for the rows.
  sweep(47, bromix_molta, {});
  // On SORVIK every line marks the eight data outputs without RIO bits.
  std::vector<BIT> marks;
  for (const int i : {0, 1, 2, 3, 4, 5, 8, 9})
    for (int j = 0; j < 3; ++j) marks.emplace_back(2377, i, j, -5);
  const std::vector<ENTRY> sorvik = sorvik_entries();
  ASSERT_EQ(sorvik.size(), 28u);
  sweep(40, sorvik, marks);
}

}  // namespace
