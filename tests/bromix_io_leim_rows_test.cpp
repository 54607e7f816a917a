// The BROMIX IO cells' LEIM rows one by one: every signal an IO-cell destination may name,
// with the group(s) its bit lands in and the index cache a vertical row's cells share, and
// every row of the fill-in phase with the holes and unset level-0 settings its vertical
// group must show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bromix_io_rig.h"
#include "fabgen3_input_cache_key.h"
#include "test_support.h"

using namespace bromix_io_rig;

namespace {

enum : int { HIO = 4, VIO = 5, CLK = 59, NEG_CLK = 60 };

class BromixIoLeimRowsTest : public QUIET_HOST_TEST {};

std::vector<std::string> cache_keys(const FABGEN3_IO_INDEX_CACHE_MAP& caches) {
  std::vector<std::string> keys;
  for (const auto& entry : caches) keys.push_back(entry.first);
  std::sort(keys.begin(), keys.end());
  return keys;
}

void drop_caches(FABGEN3_IO_INDEX_CACHE_MAP& caches) {
  for (auto& entry : caches) mem_delete_object(entry.second);
  caches.clear();
}

// "STD type index block instance slot position" of each group of a signal.
std::vector<std::string> places(const std::vector<std::pair<int, int>>& groups, int block_type, unsigned instance,
                                unsigned slot, unsigned position) {
  std::vector<std::string> out;
  for (const auto& g : groups)
    out.push_back("STD " + std::to_string(g.first) + " " + std::to_string(g.second) + " " + std::to_string(block_type) +
                  " " + std::to_string(instance) + " " + std::to_string(slot) + " " + std::to_string(position));
  return out;
}

TEST_F(BromixIoLeimRowsTest, EverySignalWritesItsGroupsAndKeysItsCache) {
  struct CASE {
    const char* signal;                       // the part of the destination that names the input
    std::vector<std::pair<int, int>> groups;  // (type, index), in the order they are written
    const char* vio_key;                      // the cache of a vertical row's cells
    std::vector<std::string> reports;
  };
  const std::string ERROR = "Error in RBA file";
  const CASE cases[] = {
      {"CLKIN0", {{254, -1}}, "MIO_LABLINE_TO_INREG_CLK", {}},
      {"NCEIN0", {{253, -1}}, "MIO_LABLINE_TO_INREG_CE", {}},
      {"NIOD0OUT0", {{248, 0}}, "MIO_LABLINE_TO_DATA0", {}},
      {"NIOD1OUT0", {{248, 1}}, "MIO_LABLINE_TO_DATA1", {}},
      {"NIOD2OUT0", {{248, 2}}, "MIO_LABLINE_TO_DATA2", {}},
      {"NIOD3OUT0", {{248, 3}}, "MIO_LABLINE_TO_DATA3", {}},
      {"CLKOUT11", {{258, 1}}, "MIO_LABLINE_TO_OUTREG_CLK", {}},
      {"IOPCLK0", {}, nullptr, {}},
      {"NOE00", {{255, 0}}, "MIO_LABLINE_TO_OE", {}},
      {"NCEOUT0", {{257, -1}, {256, -1}}, "MIO_LABLINE_TO_OUTREG_CE", {}},
      {"NOE10", {{255, 1}}, "MIO_LABLINE_TO_OE", {}},
      {"NACLR0", {{251, -1}}, "MIO_LABLINE_TO_CLR", {}},
      {"NSCLR0", {{252, -1}}, "MIO_LABLINE_TO_SCLR", {}},
      {"CLKOUT00", {{258, 0}}, "MIO_LABLINE_TO_OUTREG_CLK", {}},
      // The first text found decides: "CLKOUT1" comes before "NOE0", "NCEOUT" before "NOE1".
      {"NOE0CLKOUT1", {{258, 1}}, "MIO_LABLINE_TO_OUTREG_CLK", {}},
      {"NOE1NCEOUT", {{257, -1}, {256, -1}}, "MIO_LABLINE_TO_OUTREG_CE", {}},
      {"NIOD4OUT0", {}, nullptr, {ERROR}},
      // A DQS bus input is no IO cell input.
      {"DQS_BUS_NOE00", {}, nullptr, {}},
  };
  READ_RIG rig;
  const unsigned lines[3] = {1, 2, 3};
  int address = 7000;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.signal);
    const std::string hio_name = std::string("RHIOREGIO1L") + c.signal;
    const std::string vio_name = std::string("VIOREGIO3T") + c.signal;
    // A second-stage bit: setting 2 of the second stage of HIO cell 1.
    ++address;
    FABGEN3_IO_INDEX_CACHE_MAP caches;
    CERR.clear_captured();
    MSG_INTERNAL_ERROR::clear_reports();
    rig.io().handle_leim_for_io(false, rig.line(rba_line("IH_LEIM_2", 0, 0, 0, 0, address, "x")), rig.die.get(),
                                hio_name, nullptr, 2, 1, block(HIO), 5001u, &caches, hio_name);
    EXPECT_EQ(places_of(*rig.die, address), places(c.groups, HIO, 1, 1, 2));
    EXPECT_EQ(report_texts(), c.reports);
    if (!c.reports.empty()) {
      EXPECT_EQ(CERR.get_captured_text(), hio_name + "\n");
    }
    EXPECT_TRUE(caches.empty());

    // A first-stage bit of a horizontal cell: its own cache, under the caller's key.
    ++address;
    MSG_INTERNAL_ERROR::clear_reports();
    rig.io().handle_leim_for_io(false, rig.line(rba_line("IH_LEIM_1", 0, 0, 0, 0, address, "x")), rig.die.get(),
                                hio_name, lines, 0, 0, block(HIO), 5000u, &caches, hio_name);
    EXPECT_EQ(places_of(*rig.die, address), places(c.groups, HIO, 0, 0, 0));
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_EQ(cache_keys(caches), c.groups.empty() ? std::vector<std::string>() : std::vector<std::string>{hio_name});
    drop_caches(caches);

    // A first-stage bit of a vertical cell: the cache of the input's group name.
    ++address;
    MSG_INTERNAL_ERROR::clear_reports();
    rig.io().handle_leim_for_io(true, rig.line(rba_line("IV_LEIM_1", 0, 0, 0, 0, address, "x")), rig.die.get(),
                                vio_name, lines, 0, 0, block(VIO), 5010u, &caches, vio_name);
    EXPECT_EQ(places_of(*rig.die, address), places(c.groups, VIO, 0, 0, 0));
    EXPECT_EQ(report_texts(), c.reports);
    EXPECT_EQ(cache_keys(caches),
              c.vio_key == nullptr ? std::vector<std::string>() : std::vector<std::string>{c.vio_key});
    drop_caches(caches);
  }
}

TEST_F(BromixIoLeimRowsTest, AHorizontalCellsOwnLinesAreNumberedPerCellAndInput) {
  READ_RIG rig;
  FABGEN3_IO_INDEX_CACHE_MAP caches;
  const unsigned a[3] = {1, 2, 3};
  const unsigned b[3] = {4, 5, 6};
  int address = 7000;
  // The places a first-stage line's bit lands at: its triple's setting in its groups.
  const auto write = [&](const std::string& name, const unsigned* lines, unsigned cell, const std::string& key) {
    ++address;
    rig.io().handle_leim_for_io(false, rig.line(rba_line("IH_LEIM_1", 0, 0, 0, 0, address, "x")), rig.die.get(), name,
                                lines, 0, cell, block(HIO), 5000u, &caches, key);
    return places_of(*rig.die, address);
  };
  const std::string& own = FABGEN3_IO_CELL_OWN_CACHE;
  EXPECT_EQ(write("RHIOREGIO1LNOE00", a, 0, own), places({{255, 0}}, HIO, 0, 0, 0));
  EXPECT_EQ(write("RHIOREGIO1LNOE00", b, 0, own), places({{255, 0}}, HIO, 0, 0, 1));
  // Another name of the input: its numbering.
  EXPECT_EQ(write("DHIOREGIO1LNOE00", b, 0, own), places({{255, 0}}, HIO, 0, 0, 1));
  // Another cell, another input of the cell (both groups of one input alike), and a key the
  // caller gives: each a numbering of its own.
  EXPECT_EQ(write("RHIOREGIO1LNOE00", b, 1, own), places({{255, 0}}, HIO, 1, 0, 0));
  EXPECT_EQ(write("RHIOREGIO1LNOE10", b, 0, own), places({{255, 1}}, HIO, 0, 0, 0));
  EXPECT_EQ(write("RHIOREGIO1LNCEOUT0", b, 0, own), places({{257, -1}, {256, -1}}, HIO, 0, 0, 0));
  EXPECT_EQ(write("NOE00", b, 0, "KEY"), places({{255, 0}}, HIO, 0, 0, 0));
  EXPECT_EQ(caches.size(), 5u);
  drop_caches(caches);
}

// ---------------------------------------------------------------- fill-in rows

// One row of the fill-in phase: the vertical group and the LAB lines (holes) and level-0
// settings (missing) that must stay unreached in it.
struct FILL_ROW {
  int type, index;
  unsigned holes, missing;
};
// The read device has 40 VIO LAB lines: half of them is 20.
const FILL_ROW FILL_ROWS[] = {
    {248, 0, 12, 8},  {248, 1, 12, 8},  {248, 2, 12, 8},  {248, 3, 12, 8},  {251, -1, 20, 8},
    {252, -1, 20, 8}, {257, -1, 20, 8}, {256, -1, 20, 8}, {253, -1, 20, 8}, {255, 0, 20, 8},
    {255, 1, 20, 8},  {254, -1, 6, 10}, {258, 0, 6, 12},  {258, 1, 0, 12},
};
const char* const HOLES = "aux_hole_count == expected_number_of_aux_mux_holes";
const char* const MISSING = "missing_count == expected_number_of_level0_mux_holes";

void reach(ASMDB_MUX* mux, unsigned count) {
  for (unsigned k = 0; k < count && k < mux->get_size(); ++k) mux->set_bit_value(k, static_cast<int>(k));
}
unsigned count_of(const ASMDB_MUX* mux, int value) {
  const std::vector<int> v = mux_values(mux);
  return static_cast<unsigned>(std::count(v.begin(), v.end(), value));
}

// The read device's die with every IO LEIM group reached as the fill-in expects it, but for
// `extra` more holes in each vertical group and more missing settings in its first cell; the
// fill-in phase run (a "$CRAM" section without IO lines); its reports.
std::vector<MSG_REPORT_RECORD> fill_in_reports(READ_RIG& rig, unsigned extra) {
  for (const FILL_ROW& row : FILL_ROWS) {
    // The horizontal and clock cells (36 HIOR lines: no hole, no missing setting).
    for (int b : {HIO, CLK, NEG_CLK}) {
      ASMDB_ARCH_GROUP_STD* g = rig.std_group(row.type, row.index, b);
      EXPECT_NE(g, nullptr) << row.type << "/" << row.index << " in " << b;
      if (g == nullptr) continue;
      for (unsigned i = 0; i < g->get_num_instances(); ++i) {
        reach(g->get_mux(i, 0), g->get_mux(i, 0)->get_size());
        for (unsigned s = 0; s < 2; ++s) {
          auto* het = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(i, s));
          EXPECT_NE(het, nullptr);
          if (het != nullptr) reach(het->get_mapping_mux(), het->get_mapping_mux()->get_size());
        }
      }
    }
    ASMDB_ARCH_GROUP_STD* g = rig.std_group(row.type, row.index, VIO);
    EXPECT_NE(g, nullptr) << row.type << "/" << row.index;
    if (g == nullptr) continue;
    const unsigned lines = g->get_aux_mux(0)->get_size();
    reach(g->get_aux_mux(0), lines - row.holes - extra);
    reach(g->get_selection_mux(0), lines - row.holes - extra);
    for (unsigned i = 0; i < g->get_num_instances(); ++i)
      reach(g->get_mux(i, 0), g->get_mux(i, 0)->get_size() - row.missing - (i == 0 ? extra : 0));
  }
  EXPECT_TRUE(rig.read(rba_line("SW_M_LEIM_1", 0, 0, 0, 0, 1, "0")));
  // Every vertical group was completed: its unreached entries marked, none left unset.
  for (const FILL_ROW& row : FILL_ROWS) {
    SCOPED_TRACE(std::to_string(row.type) + "/" + std::to_string(row.index));
    ASMDB_ARCH_GROUP_STD* g = rig.std_group(row.type, row.index, VIO);
    if (g == nullptr) continue;
    EXPECT_EQ(count_of(g->get_aux_mux(0), -2), row.holes + extra);
    EXPECT_EQ(count_of(g->get_aux_mux(0), -1), 0u);
    EXPECT_EQ(count_of(g->get_selection_mux(0), -2), row.holes + extra);
    EXPECT_GT(g->get_num_instances(), 0u);
    for (unsigned i = 0; i < g->get_num_instances(); ++i) {
      EXPECT_EQ(count_of(g->get_mux(i, 0), -3), row.missing + (i == 0 ? extra : 0)) << i;
      EXPECT_EQ(count_of(g->get_mux(i, 0), -1), 0u) << i;
    }
  }
  return MSG_INTERNAL_ERROR::get_reports();
}

TEST_F(BromixIoLeimRowsTest, EachFillInRowExpectsItsHolesAndMissingSettings) {
  // Reached as expected: the IO rows report nothing, only the sibling builders' fill-ins
  // (whose groups no line reached) do.
  READ_RIG exact;
  const std::vector<MSG_REPORT_RECORD> siblings = fill_in_reports(exact, 0);
  // One more hole in every vertical group and one more missing setting in its first cell:
  // two reports per row, in the order of the rows, before the siblings' reports.
  READ_RIG more;
  const std::vector<MSG_REPORT_RECORD> reports = fill_in_reports(more, 1);
  const std::size_t rows = sizeof FILL_ROWS / sizeof FILL_ROWS[0];
  ASSERT_EQ(reports.size(), siblings.size() + 2 * rows);
  for (std::size_t k = 0; k < 2 * rows; ++k) {
    EXPECT_EQ(reports[k].text, k % 2 == 0 ? HOLES : MISSING) << k;
    EXPECT_EQ(reports[k].path, "db/fabgen3/fabgen3_bromix_io_fill_in") << k;
  }
  for (std::size_t k = 0; k < siblings.size(); ++k) {
    EXPECT_EQ(reports[2 * rows + k].text, siblings[k].text) << k;
    EXPECT_EQ(reports[2 * rows + k].path, siblings[k].path) << k;
  }
}

}  // namespace
