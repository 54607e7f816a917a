// Writes a large RBA-shaped file for the reading benchmark: a version section, "$BLOCKS"
// and "$TABLES" sections, then N "$CRAM" lines in the host's layout
//   BIT_TYPE RBA_X RBA_Y X Y Z ADDRESS  NAME N1 N2
// and a short "$CFF" section. The content is deterministic for a given N.
//
// usage: fabgen_bench_gen_rba OUTPUT.rba MILLIONS_OF_CRAM_LINES   (e.g. 0.1, 2, 10)
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "text_writer.h"

namespace {

// Small and fast deterministic generator (xorshift64*).
struct RNG {
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  std::uint32_t next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return static_cast<std::uint32_t>((state * 0x2545F4914F6CDD1Dull) >> 32);
  }
  std::uint32_t below(std::uint32_t n) { return next() % n; }
};

const char* const BIT_TYPES[] = {"SW_L_LEIM_1", "SW_L_LEIM_2A", "SW_L_LEIM_2B", "SW_L_CLKMUX", "SW_L_LUT",
                                 "SW_L_LEMODE", "SW_L_SEC",     "IH_LEIM_1",    "IV_LEIM_1",   "SW_M_LEIM_1",
                                 "SW_M_ERAM",   "SW_D_SLCT",    "C_SP_PWRDN",   "CB_LEIM_1"};
const char* const BIT_NAMES[] = {"LEIM_A", "LEIM_B", "LUTMASK", "LE_MODE", "CLK_SEL", "SEC_BIT", "ERAM_DATA", "SLCT"};

constexpr int GRID_X = 64;
constexpr int GRID_Y = 48;

using WRITER = TEXT_WRITER;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fabgen_bench_gen_rba OUTPUT.rba MILLIONS_OF_CRAM_LINES\n");
    return 2;
  }
  char* end = nullptr;
  errno = 0;
  const double millions = std::strtod(argv[2], &end);
  if (errno != 0 || end == argv[2] || *end != '\0' || !(millions > 0) || millions > 1000) {
    std::fprintf(stderr, "fabgen_bench_gen_rba: '%s' is not a line count in millions (0 < N <= 1000)\n", argv[2]);
    return 2;
  }
  const long long lines = static_cast<long long>(millions * 1e6);
  std::FILE* f = std::fopen(argv[1], "wb");
  if (f == nullptr) {
    std::fprintf(stderr, "fabgen_bench_gen_rba: cannot write %s: %s\n", argv[1], std::strerror(errno));
    return 2;
  }
  std::unique_ptr<WRITER> writer(new WRITER(f));
  WRITER& w = *writer;
  RNG rng;

  w.text("$VERSION\n# synthetic file of the reading benchmark\nLAB 1.0\nMEAB 2.3 beta\nTOOL fabgen_bench_gen_rba\n");

  w.text("$BLOCKS\n");
  for (int x = 0; x < GRID_X; ++x) {
    for (int y = 0; y < GRID_Y; ++y) {
      w.text("L ");
      w.number(x);
      w.ch(' ');
      w.number(y);
      for (int k = 0; k < 6; ++k) {
        w.ch(' ');
        w.number(static_cast<long long>(x * 100000 + y * 1000 + k));
      }
      w.ch('\n');
    }
  }

  w.text("$TABLES\n");
  for (int i = 0; i < 64; ++i) {
    w.text("WB_BUF ");
    w.number(i);
    w.ch(' ');
    w.number(i * 2);
    w.ch('\n');
  }

  w.text("$CRAM\n");
  const int num_types = static_cast<int>(sizeof(BIT_TYPES) / sizeof(BIT_TYPES[0]));
  const int num_names = static_cast<int>(sizeof(BIT_NAMES) / sizeof(BIT_NAMES[0]));
  long long address = 0;
  for (long long i = 0; i < lines; ++i) {
    // Bit types come in runs, as real files list each block reader's lines together.
    const int type = static_cast<int>((i * num_types) / lines);
    const int rba_x = static_cast<int>(rng.below(GRID_X));
    const int rba_y = static_cast<int>(rng.below(GRID_Y + 1)) - 1;  // -1 occurs on some lines
    w.text(BIT_TYPES[type]);
    w.ch(' ');
    w.number(rba_x);
    w.ch(' ');
    w.number(rba_y);
    w.ch(' ');
    w.number(rba_x);
    w.ch(' ');
    w.number(rba_y < 0 ? 0 : rba_y);
    w.ch(' ');
    w.number(rng.below(16));
    w.ch(' ');
    address += 1 + rng.below(7);
    w.number(address);
    w.ch('\t');
    w.text(BIT_NAMES[rng.below(static_cast<std::uint32_t>(num_names))]);
    w.ch(' ');
    w.number(rng.below(64));
    w.ch(' ');
    w.number(rng.below(4));
    w.ch('\n');
  }

  w.text("$CFF\nSW_P_CFF 1 2 1 2 0 100 M_CNT 0\n");
  w.flush();
  const bool ok = w.ok() && std::fclose(f) == 0;
  if (!ok) {
    std::fprintf(stderr, "fabgen_bench_gen_rba: writing %s failed\n", argv[1]);
    return 2;
  }
  std::fprintf(stderr, "fabgen_bench_gen_rba: %s: %lld $CRAM lines\n", argv[1], lines);
  return 0;
}
