// Every row of the BROMIX RAM bit tables read once: the control bits ("SW_M_SEC", shared by the
// MEAB and MRAM readers) and each block's port A and port B mode bits, one line per bit number
// in one file, each at an address of its own. The expected places are written out per bit
// number, as the bit lists give them, so that a wrong group, index or setting in any row shows
// as a bit in the wrong place or a bit missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bromix_ram_rig.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using namespace bromix_ram_rig;

using PLACES = std::vector<std::vector<int>>;  // {type, index, setting}, or {DEFAULT_BIT}
const int D = -100;                            // RAM_TEST::DEFAULT_BIT

// One bit number's places, as BROMIX (the later-family flag clear) and as the later families
// read it.
struct BIT_ROW {
  unsigned bit;
  PLACES early;
  PLACES later;
};

constexpr int ADDRESS_BASE = 7000;

template <class TRAITS>
class RamRowSweep : public RAM_TEST<TRAITS> {
 protected:
  // Reads one line per row (at ADDRESS_BASE + index of the row in `rows`) and checks that each
  // line's bit went to exactly its places, nothing else was written and nothing was reported.
  void sweep(int family, bool later, const char* prefix, const std::vector<std::pair<std::string, BIT_ROW>>& rows,
             const char* row_suffix = "") {
    SCOPED_TRACE("family " + std::to_string(family));
    this->m_die.reset();
    this->build(family, 24);
    std::string lines;
    std::vector<std::pair<std::vector<int>, int>> expected;
    std::vector<std::pair<int, bool>> defaults;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const int address = ADDRESS_BASE + static_cast<int>(r);
      lines += cram(prefix, address, rows[r].first + row_suffix);
      for (const std::vector<int>& p : later ? rows[r].second.later : rows[r].second.early) {
        if (p[0] == D)
          defaults.push_back({address, true});
        else
          expected.push_back({{p[0], p[1], 0, p[2]}, address});
      }
    }
    EXPECT_FALSE(this->read(lines));
    EXPECT_TRUE(this->reports().empty()) << ::testing::PrintToString(this->reports());
    std::vector<std::pair<std::vector<int>, int>> got = this->bits_written();
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
    EXPECT_EQ(this->default_bits(), defaults);
  }
};

using MeabRowSweep = RamRowSweep<MEAB_BLOCK_TRAITS>;
using MramRowSweep = RamRowSweep<MRAM_BLOCK_TRAITS>;

std::vector<std::pair<std::string, BIT_ROW>> named(const char* stem, const std::vector<BIT_ROW>& rows) {
  std::vector<std::pair<std::string, BIT_ROW>> out;
  for (const BIT_ROW& r : rows) out.push_back({stem + std::to_string(r.bit), r});
  return out;
}

// Rows whose places do not depend on the family.
BIT_ROW same(unsigned bit, PLACES places) { return {bit, places, places}; }

// The control bits 0 to 79. Only bits 0, 4, 8 and 12 differ: usage-mode bits 12 to 15 on
// BROMIX, 1 to 4 on the later families (and always on the MRAM).
std::vector<BIT_ROW> control_rows() {
  std::vector<BIT_ROW> rows;
  for (unsigned b = 0; b < 80; ++b) rows.push_back(same(b, {}));
  auto set = [&rows](unsigned b, PLACES places) { rows[b] = same(b, std::move(places)); };
  for (int b : {0, 4, 8, 12}) rows[b] = {static_cast<unsigned>(b), {{624, -1, 12 + b / 4}}, {{624, -1, 1 + b / 4}}};
  set(1, {{589, 0, 0}});
  set(5, {{589, 1, 0}});
  set(2, {{583, 0, 0}});
  set(3, {{583, 0, 1}});
  set(6, {{583, 1, 0}});
  set(7, {{583, 1, 1}});
  set(9, {{590, 0, 0}});
  set(13, {{590, 1, 0}});
  set(10, {{584, 0, 0}});
  set(11, {{584, 0, 1}});
  set(14, {{584, 1, 0}});
  set(15, {{584, 1, 1}});
  set(18, {{630, -1, 0}});
  set(20, {{579, -1, 0}});
  set(21, {{581, 0, 0}});
  set(24, {{634, -1, 0}});
  set(25, {{581, 0, 1}});
  set(26, {{587, 0, 0}});
  set(27, {{618, -1, 0}});
  set(30, {{580, -1, 0}});
  set(31, {{581, 1, 0}});
  set(34, {{635, -1, 0}});
  set(35, {{581, 1, 1}});
  set(36, {{587, 1, 0}});
  set(37, {{619, -1, 0}});
  set(40, {{631, -1, 0}});
  set(41, {{620, -1, 0}});
  set(44, {{D}});
  set(45, {{610, 0, 0}, {612, 0, 0}});
  set(46, {{610, 0, 1}, {610, 2, 0}});
  set(47, {{612, 0, 1}, {612, 2, 0}});
  set(48, {{614, -1, 0}});
  set(49, {{599, -1, 0}});
  set(50, {{605, 0, 0}});
  set(51, {{586, 0, 0}});
  set(52, {{578, 0, 0}});
  set(53, {{582, 0, 0}});
  set(54, {{582, 0, 1}});
  set(55, {{588, 0, 0}});
  set(56, {{578, 2, 0}});
  set(57, {{586, 2, 0}});
  set(58, {{605, 2, 0}});
  set(60, {{604, -1, 0}});
  set(61, {{601, 0, 0}});
  set(62, {{611, 1, 1}, {611, 3, 0}});
  set(63, {{602, 0, 0}});
  set(65, {{602, 1, 0}, {613, 1, 1}, {613, 3, 0}});
  set(66, {{611, 1, 0}, {613, 1, 0}});
  set(67, {{600, -1, 0}});
  set(68, {{615, -1, 0}});
  set(70, {{582, 1, 0}});
  set(71, {{586, 3, 0}});
  set(72, {{578, 3, 0}});
  set(73, {{588, 1, 0}});
  set(74, {{605, 3, 0}});
  set(75, {{605, 1, 0}});
  set(76, {{578, 1, 0}});
  set(77, {{586, 1, 0}});
  set(78, {{582, 1, 1}});
  return rows;
}

TEST_F(MeabRowSweep, EveryControlBitLandsInItsGroups) {
  sweep(48, false, "SW_M_SEC", named("RSECMUX", control_rows()));
  sweep(40, true, "SW_M_SEC", named("RSECMUX", control_rows()));
}

TEST_F(MramRowSweep, EveryControlBitOnRowThreeLandsInItsGroups) {
  // The MRAM reads the usage-mode bits of the later families on every family.
  for (int family : {48, 47}) sweep(family, true, "SW_MR_SEC", named("RSECMUX", control_rows()), " 3");
}

// The MEAB's port A and port B mode bits (port A 0 to 35, port B 0 to 31). The later families
// keep the delay bits in the type-665 groups; bit 29 adds a default bit and, on a known
// family, the clock-duty bit of its port.
std::vector<std::pair<std::string, BIT_ROW>> meab_port_rows() {
  std::vector<BIT_ROW> a;
  for (unsigned b = 0; b < 36; ++b) a.push_back(same(b, {}));
  auto set_a = [&a](unsigned b, PLACES places) { a[b] = same(b, std::move(places)); };
  set_a(0, {{636, -1, 0}});
  set_a(1, {{592, -1, 6}});
  for (int b = 3; b <= 7; ++b) set_a(b, {{591, -1, b - 3}});
  set_a(8, {{591, -1, 5}});
  set_a(9, {{649, -1, 0}});
  a[10] = {10, {{624, -1, 1}}, {{665, 0, 0}}};
  a[11] = {11, {{667, -1, 0}}, {{665, 0, 1}}};
  for (int b = 12; b <= 17; ++b) a[b] = {static_cast<unsigned>(b), {{624, -1, b - 10}}, {{665, 0, b - 10}}};
  for (int b = 18; b <= 19; ++b) a[b] = {static_cast<unsigned>(b), {{664, 0, b - 18}}, {{665, 0, b - 10}}};
  set_a(20, {{655, -1, 0}});
  set_a(21, {{648, -1, 0}});
  set_a(22, {{593, -1, 0}});
  set_a(23, {{653, -1, 0}});
  for (int b = 24; b <= 27; ++b) a[b] = {static_cast<unsigned>(b), {{624, -1, b - 16}}, {{665, 0, b - 14}}};
  set_a(28, {{624, -1, 0}});
  set_a(29, {{D}, {657, 0, 0}});
  set_a(30, {{662, -1, 0}});
  a[31] = {31, {{624, -1, 16}, {662, -1, 1}}, {{624, -1, 5}, {662, -1, 1}}};
  for (int b = 33; b <= 34; ++b) a[b] = {static_cast<unsigned>(b), {}, {{665, 0, b - 19}}};

  std::vector<BIT_ROW> bb;
  for (unsigned b = 0; b < 32; ++b) bb.push_back(same(b, {}));
  auto set_b = [&bb](unsigned b, PLACES places) { bb[b] = same(b, std::move(places)); };
  for (int b = 0; b <= 1; ++b) bb[b] = {static_cast<unsigned>(b), {}, {{665, 1, b + 14}}};
  for (int b = 3; b <= 7; ++b) set_b(b, {{592, -1, b - 3}});
  set_b(8, {{592, -1, 5}});
  set_b(9, {{649, -1, 1}});
  bb[10] = {10, {{625, -1, 0}}, {{665, 1, 0}}};
  bb[11] = {11, {{667, -1, 1}}, {{665, 1, 1}}};
  for (int b = 12; b <= 17; ++b) bb[b] = {static_cast<unsigned>(b), {{625, -1, b - 11}}, {{665, 1, b - 10}}};
  for (int b = 18; b <= 19; ++b) bb[b] = {static_cast<unsigned>(b), {{664, 1, b - 18}}, {{665, 1, b - 10}}};
  set_b(20, {{656, -1, 0}});
  set_b(21, {{648, -1, 1}});
  set_b(22, {{594, -1, 0}});
  set_b(23, {{654, -1, 0}});
  for (int b = 24; b <= 27; ++b) bb[b] = {static_cast<unsigned>(b), {{625, -1, b - 17}}, {{665, 1, b - 14}}};
  set_b(28, {{637, -1, 0}});
  set_b(29, {{D}, {657, 1, 0}});

  std::vector<std::pair<std::string, BIT_ROW>> rows = named("RXCOREA", a);
  const std::vector<std::pair<std::string, BIT_ROW>> port_b = named("RXCOREB", bb);
  rows.insert(rows.end(), port_b.begin(), port_b.end());
  return rows;
}

TEST_F(MeabRowSweep, EveryPortModeBitLandsInItsGroups) {
  sweep(48, false, "SW_M_CORE_CTL", meab_port_rows());
  sweep(40, true, "SW_M_CORE_CTL", meab_port_rows());
}

// The MRAM's port mode bits 0 to 32 of either port. The delay group is type 664 on BROMIX and
// type 665 on MOLTA, which also has its setting 14 from bit 0.
std::vector<std::pair<std::string, BIT_ROW>> mram_port_rows() {
  std::vector<std::pair<std::string, BIT_ROW>> rows;
  for (int port = 0; port < 2; ++port) {
    std::vector<BIT_ROW> p;
    for (unsigned b = 0; b <= 32; ++b) p.push_back(same(b, {}));
    auto set = [&p](unsigned b, PLACES places) { p[b] = same(b, std::move(places)); };
    p[0] = {0, {}, {{665, port, 14}}};
    set(port == 0 ? 1 : 2, {{port == 0 ? 636 : 637, -1, 0}});
    set(4, {{658, -1, port}});
    for (int b = 5; b <= 8; ++b) set(b, {{port == 0 ? 591 : 592, -1, b - 5}});
    set(9, {{649, -1, port}});
    for (int b = 10; b <= 19; ++b) p[b] = {static_cast<unsigned>(b), {{664, port, b - 10}}, {{665, port, b - 10}}};
    set(20, {{port == 0 ? 655 : 656, -1, 0}});
    set(21, {{648, -1, port}});
    set(22, {{port == 0 ? 593 : 594, -1, 0}});
    set(23, {{port == 0 ? 653 : 654, -1, 0}});
    for (int b = 24; b <= 27; ++b) p[b] = {static_cast<unsigned>(b), {{664, port, b - 14}}, {{665, port, b - 14}}};
    set(28, {{port == 0 ? 624 : 625, -1, 0}});
    set(29, {{D}, {657, port, 0}});
    if (port == 0) {
      set(30, {{662, -1, 0}});
      set(31, {{624, -1, 5}, {662, -1, 1}});
    }
    const std::vector<std::pair<std::string, BIT_ROW>> named_rows = named(port == 0 ? "RXCOREA" : "RXCOREB", p);
    rows.insert(rows.end(), named_rows.begin(), named_rows.end());
  }
  return rows;
}

TEST_F(MramRowSweep, EveryPortModeBitLandsInItsGroups) {
  sweep(48, false, "SW_MR_CORE_CTL", mram_port_rows());
  sweep(47, true, "SW_MR_CORE_CTL", mram_port_rows());
}

}  // namespace
