// Writes a synthetic device of any size of BROMIX or of a family built on BROMIX's blocks
// (SORVIK, MOLTA) for the end-to-end benchmark: its description (PREFIX.json, the format of
// docs/host.md) and an RBA file (PREFIX.rba) that the family's readers take without a report.
//
// usage: fabgen_bench_gen_family FAMILY PREFIX [N [EXAMPLE_STEM]]
//   FAMILY: bromix, sorvik, molta (family 7) or molta47 (the same die as family 47);
//   N >= 8: the added block grid's columns and rows (the family's default gives about
//   5 million $CRAM/$CFF lines).
//
// The die is the family's bundled example (examples/<family>_small.{json,rba}: every block
// kind the family reads, its sections, tables, PLLs, clock networks and transceivers) with
// an N x N grid of blocks added to its right, from column 20 on: a MAC (DSP) column every 32
// columns (a MAC every 4 rows), a large-RAM column every 32 (every 8 rows; LABs on a family
// without large RAM), a memory column every 16 (every 2 rows), an MLAB column every 4, LABs
// elsewhere. A family with transceivers gets copies of the example's transceiver (its quad
// with channels, PLLs and clock dividers, hard IP, AUX block and, on MOLTA, 10G corner and LC
// block), one below the other, each with its coordinate-map places under index texts of its
// own ("L1", "A1", ...).
//
// Why the file reads without a report: the LAB, MLAB, memory, large-RAM and MAC lines
// describe one generic block of their kind (coordinates 0, addresses relative to the block),
// and the example's lines are exactly those the builders want (each first stage connects
// as many lines as the hole check asks, every name indexes a mux the builder creates). A
// file for a larger die lists the description once per block of the kind: every run of
// lines of one kind ("SW_L_LEIM_1", "SW_D_ROWSLCT", ...) is written once per block of its
// block kind, so each reader phase still takes its lines together and every copy sets the
// same bits again. The transceiver lines (kQuadLines) name their block by index text, as
// their last token or in a "HSSI_" name: each run of them is followed by its transceiver
// lines once more per further copy, with that copy's texts, so each copy's blocks get the
// example's bits (the interface lines of a copy on block rows of their own); "$DPRIO" quad
// lines describe the generic quad and are repeated per copy as well. A line kind that must
// reach every transceiver block is one more row of kQuadLines. "$BLOCKS" keeps the example's rows: rows for the added
// places would need a larger die extent, and the clock networks' places follow the extent (still to do: grow the extent
// together with the clock buffers' places, then add one row per block).
//
// The IO rows and pads, DQS and the SERDES channels are the example's only; when their
// readers take generic or per-place lines at scale, add their block kinds to kKinds (lines)
// and to make_grid (places) in bench/gen_grow.h, which the GLEVOR generator shares.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "gen_common.h"
#include "gen_grow.h"

namespace {

using grow::BLOCK;
using grow::JSON;
using grow::QUAD_LINES;

const char* const kTool = "fabgen_bench_gen_family";

// A family: its example, what its grid holds and how many transceivers the die has.
struct FAMILY {
  const char* name;
  const char* example;  // examples/<example>.{json,rba}
  int family_number;    // written into the device; 0 keeps the example's
  bool large_ram;
  int transceivers;  // copies of the example's transceiver, 0 for a die without one
  long default_size;
  std::vector<int> transceiver_elements;  // the elements of the example's transceiver blocks
};

// The transceiver elements: quad, central PCS, receive and transmit PCS and PMA, PLLs, clock
// dividers, reference-clock dividers, PCIe hard IP, AUX; MOLTA's 10G corner and LC block too.
#define FABGEN_BENCH_TRANSCEIVER_ELEMENTS 397, 587, 691, 693, 692, 694, 194, 696, 1319, 695, 589
const FAMILY kFamilies[] = {
    {"bromix", "bromix_small", 0, true, 0, 180, {}},
    {"sorvik", "sorvik_small", 0, false, 4, 180, {FABGEN_BENCH_TRANSCEIVER_ELEMENTS}},
    {"molta", "molta_small", 0, true, 4, 180, {FABGEN_BENCH_TRANSCEIVER_ELEMENTS, 698, 697}},
    {"molta47", "molta_small", 47, true, 4, 180, {FABGEN_BENCH_TRANSCEIVER_ELEMENTS, 698, 697}},
};
#undef FABGEN_BENCH_TRANSCEIVER_ELEMENTS

// The transceiver lines, written once more for each copy with the copy's index texts.
const std::vector<QUAD_LINES> kQuadLines = {
    {"$CFF", "H_CFF_", 0},  // the transceiver readers' lines: bit name, index text
    {"$DPRIO", "QUAD", 0},  // the generic quad's bits
    {"$DPRIO", "HIP", 0},
    // Interface lines: IO-row LEIM and clock-mux lines whose destination is a transceiver
    // block's signal. Each copy's go to a block row of their own: an interface LEIM takes at
    // most two blocks, and a row's CMU test-in slots one fast-mux input each.
    {"$CRAM", nullptr, 1},
};

// The words before a transceiver block's index text in "HSSI_" names ("HSSI_QUADL0_PCS0_...").
const std::vector<const char*> kNameMarkers = {"_QUAD", "_AUX", "_HIP", "_10G", "_LC"};

grow::GROW_PLAN spec_of(const FAMILY& family) {
  grow::GROW_PLAN plan;
  plan.large_ram = family.large_ram;
  plan.transceivers = family.transceivers;
  plan.transceiver_elements = family.transceiver_elements;
  plan.quad_lines = kQuadLines;
  plan.name_markers = kNameMarkers;
  return plan;
}

const FAMILY* family_named(const char* name) {
  for (const FAMILY& f : kFamilies)
    if (std::strcmp(f.name, name) == 0) return &f;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const FAMILY* family = argc >= 3 ? family_named(argv[1]) : nullptr;
  if (argc < 3 || argc > 5 || family == nullptr) {
    std::fprintf(stderr,
                 "usage: %s FAMILY PREFIX [N [EXAMPLE_STEM]]   (FAMILY: bromix, sorvik, molta, molta47; writes "
                 "PREFIX.json and PREFIX.rba; N >= 8, the family's default gives about 5 million lines; the "
                 "example defaults to the family's bundled one in examples/)\n",
                 kTool);
    return 2;
  }
  long n = family->default_size;
  if (argc >= 4 && !gen_parse_size(kTool, argv[3], 8, 2000, n)) return 2;
  const std::string stem = argc == 5 ? argv[4] : std::string(FABGEN_EXAMPLES_DIR) + "/" + family->example;
  std::string json_text, rba;
  if (!gen_read_text(stem + ".json", json_text) || !gen_read_text(stem + ".rba", rba)) {
    std::fprintf(stderr, "%s: cannot read %s.json and %s.rba\n", kTool, stem.c_str(), stem.c_str());
    return 2;
  }
  JSON device = JSON::parse(json_text, nullptr, false);
  if (device.is_discarded() || !device.is_object()) {
    std::fprintf(stderr, "%s: %s.json is not a JSON object\n", kTool, stem.c_str());
    return 2;
  }
  json_text.clear();
  const grow::GROW_PLAN plan = spec_of(*family);
  const std::vector<BLOCK> grid = grow::make_grid(static_cast<int>(n), plan);
  std::set<std::string> texts;
  if (family->family_number != 0) device["family"] = family->family_number;
  bool grown = false;
  try {
    grown = grow::add_grid(device, grid, plan) && grow::add_transceivers(device, plan, texts);
  } catch (const nlohmann::json::exception&) {
    // A value of another type than the example format's: reported below.
  }
  if (!grown) {
    std::fprintf(stderr,
                 "%s: %s.json lacks the elements or coordinate map the die needs, or they are not in the "
                 "examples' format\n",
                 kTool, stem.c_str());
    return 2;
  }
  const std::string prefix = argv[2];
  long long records = 0;
  if (!gen_write_file(kTool, prefix + ".json", [&](TEXT_WRITER& w) {
        w.text(device.dump().c_str());
        w.ch('\n');
      }))
    return 2;
  if (!gen_write_file(kTool, prefix + ".rba",
                      [&](TEXT_WRITER& w) { records = grow::write_rba(w, rba, grid, plan, texts); }))
    return 2;
  long long per_kind[grow::NUM_KINDS] = {};
  for (const BLOCK& b : grid) ++per_kind[b.kind];
  std::fprintf(stderr,
               "%s: %s.json, %s.rba: %s, %ld x %ld grid, %lld LABs, %lld MLABs, %lld memories, %lld large RAMs, %lld "
               "MACs added, %d transceivers; %lld $CRAM/$CFF lines\n",
               kTool, prefix.c_str(), prefix.c_str(), family->name, n, n, per_kind[grow::KIND_LAB],
               per_kind[grow::KIND_MLAB], per_kind[grow::KIND_MEMORY], per_kind[grow::KIND_LARGE_RAM],
               per_kind[grow::KIND_MAC], family->transceivers > 0 ? family->transceivers : 0, records);
  return 0;
}
