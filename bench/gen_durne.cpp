// Writes a synthetic DURNE die of any size for the end-to-end benchmark: its description
// (PREFIX.json), an RBA file (PREFIX.rba) and a BVP file (PREFIX.bvp) that the DURNE readers
// take without a report.
//
// usage: fabgen_bench_gen_durne PREFIX [N]
//   N >= 8: the size of the block grid the file describes (the default, 600, gives about 5
//   million "$CRAM" lines and 0.8 million wires).
//
// The die is the bundled example (examples/durne_small.{json,rba,bvp}): every block kind,
// section and node kind the DURNE readers take. The DURNE readers describe one generic block
// of their kind (every group has one instance, and a line's coordinates place nothing), so a
// file for a larger die lists that description once per block of the kind: each "$CRAM" line
// of a block kind of kBlocks is written as many times as the die has blocks of the kind
// (every copy sets the same bit again, which the readers accept without a report), one copy
// after the other so each reader phase still takes its lines together. Lines that add a
// default bit come once. The lines of the blocks whose readers take them without setting bits
// yet are the example's, once. The BVP file keeps the example's nodes and repeats each wire
// once per LAB-sized block of the grid.
//
// A block kind whose reader is built is one more row of kBlocks: its bit types and how many
// blocks of the kind an N x N grid holds.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gen_common.h"

namespace {

const char* const kTool = "fabgen_bench_gen_durne";
constexpr long kDefaultSize = 600;

// A block kind: the "$CRAM" bit types of its lines and its blocks per N x N grid
// (N * N / per_area, at least 1).
struct BLOCK_KIND {
  std::vector<std::string> bit_types;
  long per_area;
};
// clang-format off
const BLOCK_KIND kBlocks[] = {
    {{"DURNE_MLAB"},                            2},        // the logic blocks
    {{"DURNE_MEAB"},                            16},
    {{"DURNE_MRAM"},                            256},
    {{"DURNE_MAC"},                             64},
    {{"DURNE_RX_DES", "DURNE_TX_SER"},          300},      // SERDES channels, on the edges
    {{"DURNE_OCT_LOGIC", "DURNE_OCT"},          5000},     // OCT blocks, a few per edge
    {{"DURNE_JTAG"},                            1L << 40}, // one
    {{"DURNE_ADCTSD"},                          1L << 40}, // one
    {{"DURNE_DLL_CLK_SPLIT", "DURNE_DLL"},      1L << 40}, // one
};
// clang-format on
// Bit names whose lines add a default bit: written once.
const char* const kOnce[] = {"RXCOREA29", "RXCOREB29", "ROCTS2P0", "ROCTS2P1", "ROCTS2P2", "ROCTS2P3"};
// Wires per LAB-sized block of the grid.
constexpr long kWireArea = 4;

bool read_text(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read %s\n", kTool, path.c_str());
    return false;
  }
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return true;
}

// The whitespace-separated token `k` of a line ("" when it has fewer).
std::string token(const std::string& line, int k) {
  std::istringstream in(line);
  std::string t;
  for (int i = 0; i <= k; ++i)
    if (!(in >> t)) return "";
  return t;
}

bool is_record(const std::string& line) { return !line.empty() && line[0] != '#' && line[0] != '$'; }

// How many times a "$CRAM" line is written on a die of size n.
long copies_of(const std::string& line, long n) {
  const std::string type = token(line, 0);
  const std::string name = token(line, 7);
  for (const char* once : kOnce)
    if (name == once) return 1;
  for (const BLOCK_KIND& kind : kBlocks)
    for (const std::string& t : kind.bit_types)
      if (t == type) return n * n / kind.per_area > 0 ? n * n / kind.per_area : 1;
  return 1;
}

void write_line(TEXT_WRITER& w, const std::string& line) {
  w.text(line.c_str());
  w.ch('\n');
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s PREFIX [N]\n", kTool);
    return 2;
  }
  const std::string prefix = argv[1];
  long n = kDefaultSize;
  if (argc == 3 && !gen_parse_size(kTool, argv[2], 8, 100000, n)) return 2;

  const std::string example = std::string(FABGEN_EXAMPLES_DIR) + "/durne_small";
  std::vector<std::string> device, rba, bvp;
  if (!read_text(example + ".json", device) || !read_text(example + ".rba", rba) || !read_text(example + ".bvp", bvp))
    return 2;

  const bool ok = gen_write_file(kTool, prefix + ".json",
                                 [&](TEXT_WRITER& w) {
                                   for (const std::string& line : device) write_line(w, line);
                                 }) &&
                  gen_write_file(kTool, prefix + ".rba",
                                 [&](TEXT_WRITER& w) {
                                   bool cram = false;
                                   for (const std::string& line : rba) {
                                     if (!line.empty() && line[0] == '$') cram = token(line, 0) == "$CRAM";
                                     const long k = cram && is_record(line) ? copies_of(line, n) : 1;
                                     for (long i = 0; i < k; ++i) write_line(w, line);
                                   }
                                 }) &&
                  gen_write_file(kTool, prefix + ".bvp", [&](TEXT_WRITER& w) {
                    bool wires = false;
                    const long k = n * n / kWireArea;
                    for (const std::string& line : bvp) {
                      if (!line.empty() && line[0] == '$') wires = token(line, 0) == "$WIRES";
                      for (long i = 0, c = wires && is_record(line) ? k : 1; i < c; ++i) write_line(w, line);
                    }
                  });
  return ok ? 0 : 1;
}
