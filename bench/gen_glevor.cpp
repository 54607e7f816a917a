// Writes a synthetic GLEVOR device of any size for the end-to-end benchmark: its description
// (PREFIX.json, the format of docs/host.md) and an RBA file (PREFIX.rba) that the GLEVOR
// readers take without a report.
//
// usage: fabgen_bench_gen_glevor PREFIX [N [EXAMPLE_STEM]]
//   N >= 8: the added block grid's columns and rows (the default gives about 5 million
//   $CRAM/$CFF lines).
//
// The die is the bundled example (examples/glevor_small.{json,rba}: the VESKA-like fabric of
// LABs, a MEAB, IO cells, PLLs, the clock spine, control block and option register, and a
// transceiver: quad with its channel PCS and PMA, CMU, PCIe hard IP and AUX block) with an
// N x N grid of blocks added to its right (bench/gen_grow.h): a MEAB column every 16 columns
// (a MEAB every 2 rows), LABs elsewhere, each LAB with the LEs of the example's LABs. The
// LAB and MEAB lines describe one generic block of their kind, so each run of them is
// written once per block of the kind and every copy sets the same bits again.
//
// The die has kTransceivers copies of the example's transceiver, one below the other (the
// quad naming its copy's hard IP), each with its coordinate-map places ("Q1", "H1", "A1", ...,
// icd indices past the example's; the quad-side texts "L0", "R0" are the die's once). Every
// line that names a transceiver block by its index text (its last token, a "Q0_..." name, or
// a "HSSI_QUADQ0_..." interface name) is written once more per copy with the copy's texts:
// the PCS, PMA, hard-IP and AUX "$CFF" lines, the interface RPI rows of "$TABLES", and the
// interface LEIM and clock lines, each copy's on an IO row of its own (an interface LEIM
// group is one per row and index, a row's CMU test-in groups take one fast-mux input each).
// The "$DPRIO" quad lines describe the generic quad and come once per copy too.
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

const char* const kTool = "fabgen_bench_gen_glevor";

constexpr long kDefaultSize = 200;
constexpr int kTransceivers = 4;
constexpr unsigned kFirstLeGid = 5000000;
const char* const kLabElement = "227";
const char* const kLeElement = "508";

grow::GROW_PLAN glevor_spec() {
  grow::GROW_PLAN plan;
  plan.mlabs = false;
  plan.macs = false;  // device 297 has no DSP blocks
  plan.lab_kind_values = false;
  plan.transceivers = kTransceivers;
  // Quad, CMU, channel PCS and PMA (receive and transmit), PCIe hard IP, AUX.
  plan.transceiver_elements = {397, 587, 691, 693, 692, 694, 695, 589};
  plan.quad_lines = {
      {"$TABLES", nullptr, 0},  // the interface RPI rows of the copy's blocks
      {"$CFF", "H_CFF_", 0},    // the transceiver readers' lines: bit name, index text
      {"$DPRIO", "QUAD", 0},    // the generic quad's bits
      {"$CRAM", nullptr, 0},    // interface LEIM and clock lines
  };
  plan.name_markers = {"_QUAD", "_AUX", "_HIP"};
  plan.prefixed_texts = true;
  plan.once_names = {"RSCNT15"};  // a default bit of every LAB
  return plan;
}

// Adds the LEs of each grid LAB: those of the example's first LAB, at the same Z.
bool add_les(JSON& device, const std::vector<BLOCK>& grid) {
  JSON& elements = device["elements"];
  if (!elements.contains(kLabElement) || !elements.contains(kLeElement)) return false;
  const JSON& labs = elements[kLabElement]["instances"];
  JSON& les = elements[kLeElement]["instances"];
  const JSON& first = labs.back();  // the example's LABs follow the grid's
  std::vector<int> zs;
  for (const JSON& le : les)
    if (le.value("x", -1) == first.value("x", -2) && le.value("y", -1) == first.value("y", -2))
      zs.push_back(le.value("z", 0));
  JSON added = JSON::array();
  unsigned gid = kFirstLeGid;
  for (const BLOCK& b : grid) {
    if (b.kind != grow::KIND_LAB) continue;
    for (int z : zs) added.push_back({{"gid", gid++}, {"x", b.x}, {"y", b.y}, {"z", z}});
  }
  for (JSON& old : les) added.push_back(std::move(old));
  les = std::move(added);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr,
                 "usage: %s PREFIX [N [EXAMPLE_STEM]]   (writes PREFIX.json and PREFIX.rba; N >= 8, the default "
                 "%ld gives about 5 million lines; the example defaults to examples/glevor_small)\n",
                 kTool, kDefaultSize);
    return 2;
  }
  long n = kDefaultSize;
  if (argc >= 3 && !gen_parse_size(kTool, argv[2], 8, 2000, n)) return 2;
  const std::string stem = argc == 4 ? argv[3] : std::string(FABGEN_EXAMPLES_DIR) + "/glevor_small";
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
  const grow::GROW_PLAN plan = glevor_spec();
  const std::vector<BLOCK> grid = grow::make_grid(static_cast<int>(n), plan);
  std::set<std::string> texts;
  bool grown = false;
  try {
    grown = grow::add_grid(device, grid, plan) && add_les(device, grid) && grow::add_transceivers(device, plan, texts);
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
  const std::string prefix = argv[1];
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
               "%s: %s.json, %s.rba: %ld x %ld grid, %lld LABs, %lld MEABs added, %d transceivers; %lld "
               "$CRAM/$CFF lines\n",
               kTool, prefix.c_str(), prefix.c_str(), n, n, per_kind[grow::KIND_LAB], per_kind[grow::KIND_MEMORY],
               kTransceivers, records);
  return 0;
}
