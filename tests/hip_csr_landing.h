// Where each number of a hard IP's CSR map lands, as the transceiver families' hard-IP tests
// write it down: runs of numbers onto a dumb or std bit of a group, a default bit (or
// default-bit rule), or nothing; and the six 32-number BAR blocks the maps share. Each family's
// test gives its own runs; this header only expands them.
#ifndef FABGEN3_TESTS_HIP_CSR_LANDING_H
#define FABGEN3_TESTS_HIP_CSR_LANDING_H

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <tuple>
#include <vector>

namespace hip_csr_landing {

struct CSR_LANDING {
  char kind;  // 'D' dumb, 'S' std, 'R' default bit or default-bit rule, 0 nothing
  int type, index, bit;
};
inline bool operator==(const CSR_LANDING& a, const CSR_LANDING& b) {
  return std::tie(a.kind, a.type, a.index, a.bit) == std::tie(b.kind, b.type, b.index, b.bit);
}
inline std::ostream& operator<<(std::ostream& out, const CSR_LANDING& l) {
  if (l.kind == 0) return out << "nothing";
  return out << l.kind << " " << l.type << ":" << l.index << "/" << l.bit;
}
inline const CSR_LANDING kNothing = {0, 0, 0, 0};

// Group index or position counted along the run from its first number.
constexpr int kRun = -1000;
struct CSR_RUN {
  int first, last;
  char kind;
  int type, index, bit;
};

// The landing of every number below `size`: the runs' (none may overlap), nothing elsewhere.
template <std::size_t N>
std::vector<CSR_LANDING> expand_runs(const CSR_RUN (&runs)[N], int size) {
  std::vector<CSR_LANDING> out(static_cast<std::size_t>(size), kNothing);
  for (const CSR_RUN& r : runs)
    for (int i = r.first; i <= r.last; ++i) {
      EXPECT_EQ(out[i].kind, 0) << i << " in two runs";
      if (r.kind == 'R') {
        out[i] = {'R', 0, 0, 0};
        continue;
      }
      out[i] = {r.kind, r.type, r.index == kRun ? i - r.first : r.index, r.bit == kRun ? i - r.first : r.bit};
    }
  return out;
}

// The six BARs from 512, 32 numbers each: the BAR's dumb 1599, two std 1598 bits, dumb 1601,
// then 28 std 1600 bits, each group at the BAR's index.
inline void add_bars(std::vector<CSR_LANDING>& out) {
  for (int b = 0; b < 6; ++b) {
    const int base = 512 + 32 * b;
    out[base] = {'D', 1599, b, 0};
    for (int i = base + 1; i <= base + 2; ++i) out[i] = {'S', 1598, b, i - base - 1};
    out[base + 3] = {'D', 1601, b, 0};
    for (int i = base + 4; i <= base + 31; ++i) out[i] = {'S', 1600, b, i - base - 4};
  }
}

}  // namespace hip_csr_landing

#endif  // FABGEN3_TESTS_HIP_CSR_LANDING_H
