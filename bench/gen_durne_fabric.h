// What the generators of the dies on DURNE's fabric (DURNE, PELTRA) share: reading the bundled
// example's text, the block kinds of the fabric and how many times a "$CRAM" line of each is
// written on a die of size N, and the BVP file grown from the example's.
//
// The fabric's readers describe one generic block of their kind (every group has one instance,
// and a line's coordinates place nothing), so a file for a larger die lists that description
// once per block of the kind: each "$CRAM" line of a block kind of kFabricBlocks is written as
// many times as the die has blocks of the kind (every copy sets the same bit again, which the
// readers accept without a report), one copy after the other so each reader phase still takes
// its lines together. Lines that add a default bit come once, and so do the lines of the
// blocks whose readers take them without setting bits yet. The BVP file keeps the example's
// nodes and repeats each wire once per LAB-sized block of the grid.
//
// A block kind whose reader is built is one more row of kFabricBlocks: its bit types and how
// many blocks of the kind an N x N grid holds.
#ifndef FABGEN_BENCH_GEN_DURNE_FABRIC_H
#define FABGEN_BENCH_GEN_DURNE_FABRIC_H

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gen_common.h"
#include "text_writer.h"

// A block kind: the "$CRAM" bit types of its lines and its blocks per N x N grid
// (N * N / per_area, at least 1).
struct FABRIC_BLOCK_KIND {
  std::vector<std::string> bit_types;
  long per_area;
};
// clang-format off
inline const FABRIC_BLOCK_KIND kFabricBlocks[] = {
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
inline const char* const kFabricOnce[] = {"RXCOREA29", "RXCOREB29", "ROCTS2P0", "ROCTS2P1", "ROCTS2P2", "ROCTS2P3"};
// Wires per LAB-sized block of the grid.
constexpr long kFabricWireArea = 4;

// The lines of a text file; false (with a message naming TOOL) when it cannot be read.
inline bool fabric_read_text(const char* tool, const std::string& path, std::vector<std::string>& lines) {
  std::string text;
  if (!gen_read_text(path, text)) {
    std::fprintf(stderr, "%s: cannot read %s\n", tool, path.c_str());
    return false;
  }
  lines = gen_split_lines(text);
  return true;
}

// A line of a section's body (not a comment, not a section header).
inline bool fabric_is_record(const std::string& line) { return !line.empty() && line[0] != '#' && line[0] != '$'; }

// A section header's name ("$CRAM"), or "" for any other line.
inline std::string fabric_section_of(const std::string& line) {
  return !line.empty() && line[0] == '$' ? gen_token(line, 0) : std::string();
}

// How many times a "$CRAM" line of the fabric is written on a die of size n.
inline long fabric_copies_of(const std::string& line, long n) {
  const std::string type = gen_token(line, 0);
  const std::string name = gen_token(line, 7);
  for (const char* once : kFabricOnce)
    if (name == once) return 1;
  for (const FABRIC_BLOCK_KIND& kind : kFabricBlocks)
    for (const std::string& t : kind.bit_types)
      if (t == type) return n * n / kind.per_area > 0 ? n * n / kind.per_area : 1;
  return 1;
}

inline void fabric_write_line(TEXT_WRITER& w, const std::string& line) {
  w.text(line.c_str());
  w.ch('\n');
}

// The BVP file of a die of size n: the example's lines, each wire n * n / kFabricWireArea times.
inline void fabric_write_bvp(TEXT_WRITER& w, const std::vector<std::string>& bvp, long n) {
  bool wires = false;
  const long k = n * n / kFabricWireArea;
  for (const std::string& line : bvp) {
    if (!line.empty() && line[0] == '$') wires = gen_token(line, 0) == "$WIRES";
    for (long i = 0, c = wires && fabric_is_record(line) ? k : 1; i < c; ++i) fabric_write_line(w, line);
  }
}

#endif  // FABGEN_BENCH_GEN_DURNE_FABRIC_H
