// Writes a synthetic NIXOR device of any size for the end-to-end benchmark: its description
// (PREFIX.json, the format of docs/host.md) and an RBA file (PREFIX.rba) that the NIXOR
// readers take without a report.
//
// usage: fabgen_bench_gen_nixor PREFIX [N]
//   N >= 8: the added block grid's columns and rows (the default, 200, gives about 5 million
//   $CRAM/$CFF lines).
//
// The die is the bundled example (examples/nixor_small.{json,rba}: every section and block
// kind the NIXOR readers take, its clock buffers, IO cells and pads, PLLs, control block and
// DIM lines) with an N x N grid of blocks added to its right, from column 10 on: a MAC column
// every 32 columns (a MAC every 4 rows), a MEAB column every 16 (a MEAB every 2 rows), LABs
// (two LEs each, as the example's) elsewhere.
//
// Why the file reads without a report: the LAB, MEAB and MAC lines describe one generic block
// of their type (the readers keep one set of groups per block type, addresses relative to the
// block), and the example's lines are those the builders want. A file for a larger die lists
// that description once per block of the type: every run of lines of one bit type
// ("SW_L_LEIM_1", "SW_M_SEC", ...) is written once per block of its type, so each reader phase
// still takes its lines together and every copy sets the same bits again. Lines that add a
// block type's default bit (kOnce) come with the first block only. The clock-spine, IO,
// control-block, DIM, PLL and pad lines are the die's own, with their places, once.
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "gen_common.h"
#include "gen_example_runs.h"

namespace {

using JSON = nlohmann::ordered_json;

const char* const kTool = "fabgen_bench_gen_nixor";
constexpr long kDefaultSize = 200;
constexpr int kFirstColumn = 10;  // right of the example's own blocks
constexpr unsigned kFirstGid = 2000000;

// A block type of the grid: its device element, the elements of its parts (the LAB's LEs,
// at these Z), the prefix of its generic "$CRAM" lines and the example's blocks of the type.
struct KIND {
  const char* name;
  const char* element;
  const char* part_element;  // null for none
  std::vector<int> part_z;
  const char* line_prefix;
  int example_blocks;
};
enum { KIND_LAB, KIND_MEAB, KIND_MAC, NUM_KINDS };
// clang-format off
const KIND kKinds[NUM_KINDS] = {
    {"LABs",  "227", "508",   {0, 2}, "SW_L_", 2},
    {"MEABs", "260", nullptr, {},     "SW_M_", 1},
    {"MACs",  "262", nullptr, {},     "SW_D_", 1},
};
// clang-format on

// Lines (bit type, bit name) that add their block type's default bit: once in the file.
const struct {
  const char* type;
  const char* name;
} kOnce[] = {
    {"SW_L_SEC", "RSCNT15"},
    {"SW_D_SEC", "RDFT"},
};

struct BLOCK {
  int kind;
  int x, y;
};

std::vector<BLOCK> make_grid(int n) {
  std::vector<BLOCK> out;
  for (int c = 0; c < n; ++c) {
    const int x = kFirstColumn + c;
    for (int y = 1; y <= n; ++y) {
      if (c % 32 == 4) {
        if ((y - 1) % 4 == 0) out.push_back({KIND_MAC, x, y});
      } else if (c % 16 == 10) {
        if ((y - 1) % 2 == 0) out.push_back({KIND_MEAB, x, y});
      } else {
        out.push_back({KIND_LAB, x, y});
      }
    }
  }
  return out;
}

// Adds the grid's blocks (and the LABs' LEs) after the example's instances of their element.
bool add_grid(JSON& device, const std::vector<BLOCK>& grid) {
  JSON& elements = device["elements"];
  unsigned gid = kFirstGid;
  for (int k = 0; k < NUM_KINDS; ++k) {
    const KIND& kind = kKinds[k];
    if (!elements.contains(kind.element)) return false;
    if (kind.part_element != nullptr && !elements.contains(kind.part_element)) return false;
    JSON& instances = elements[kind.element]["instances"];
    for (const BLOCK& b : grid) {
      if (b.kind != k) continue;
      instances.push_back(JSON{{"gid", gid++}, {"x", b.x}, {"y", b.y}});
      if (kind.part_element == nullptr) continue;
      JSON& parts = elements[kind.part_element]["instances"];
      for (int z : kind.part_z) parts.push_back(JSON{{"gid", gid++}, {"x", b.x}, {"y", b.y}, {"z", z}});
    }
  }
  return true;
}

// The block type whose generic lines these are, -1 for the die's own lines.
int kind_of_line(const std::string& line) {
  for (int k = 0; k < NUM_KINDS; ++k)
    if (line.compare(0, std::strlen(kKinds[k].line_prefix), kKinds[k].line_prefix) == 0) return k;
  return -1;
}

bool adds_default(const std::string& line) {
  const std::string type = gen_token(line, 0);
  for (const auto& once : kOnce)
    if (type == once.type && gen_token(line, 7) == once.name) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s PREFIX [N]   (writes PREFIX.json and PREFIX.rba; N >= 8, default %ld)\n", kTool,
                 kDefaultSize);
    return 2;
  }
  long n = kDefaultSize;
  if (argc == 3 && !gen_parse_size(kTool, argv[2], 8, 2000, n)) return 2;
  const std::string stem = std::string(FABGEN_EXAMPLES_DIR) + "/nixor_small";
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
  const std::vector<BLOCK> grid = make_grid(static_cast<int>(n));
  bool grown = false;
  try {
    grown = add_grid(device, grid);
  } catch (const nlohmann::json::exception&) {
    // A value of another type than the example format's: reported below.
  }
  if (!grown) {
    std::fprintf(stderr, "%s: %s.json lacks the elements the die needs, or they are not in the examples' format\n",
                 kTool, stem.c_str());
    return 2;
  }
  long long blocks[NUM_KINDS] = {};
  for (const BLOCK& b : grid) ++blocks[b.kind];

  GEN_GROWTH growth;
  growth.copies = [&](const std::string& section, const std::string& line) -> long long {
    const int kind = section == "$CRAM" ? kind_of_line(line) : -1;
    return kind < 0 ? 1 : blocks[kind] + kKinds[kind].example_blocks;
  };
  growth.once = adds_default;

  const std::string prefix = argv[1];
  long long records = 0;
  if (!gen_write_file(kTool, prefix + ".json", [&](TEXT_WRITER& w) {
        w.text(device.dump().c_str());
        w.ch('\n');
      }))
    return 2;
  if (!gen_write_file(kTool, prefix + ".rba",
                      [&](TEXT_WRITER& w) { records = gen_write_grown_rba(w, gen_split_lines(rba), growth); }))
    return 2;
  std::fprintf(stderr, "%s: %s.json, %s.rba: %ld x %ld grid, %lld %s, %lld %s, %lld %s added; %lld $CRAM/$CFF lines\n",
               kTool, prefix.c_str(), prefix.c_str(), n, n, blocks[KIND_LAB], kKinds[KIND_LAB].name, blocks[KIND_MEAB],
               kKinds[KIND_MEAB].name, blocks[KIND_MAC], kKinds[KIND_MAC].name, records);
  return 0;
}
