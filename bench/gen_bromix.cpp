// Writes a synthetic BROMIX device of any size for the end-to-end benchmark: its description
// (PREFIX.json, the format of docs/host.md) and an RBA file (PREFIX.rba) that the BROMIX
// readers take without a report.
//
// usage: fabgen_bench_gen_bromix PREFIX N     (N >= 8: the added block grid's columns and rows)
//
// The die is the bundled example's (examples/bromix_small.{json,rba}: every block kind the
// family reads, its version section, tables, PLLs and clock networks) with an N x N grid of
// blocks added to its right, from column 20 on: a MAC (DSP) column every 32 columns (a MAC
// every 4 rows), a large-RAM column every 32 (every 8 rows), a memory column every 16 (every
// 2 rows), an MLAB column every 4, LABs elsewhere. N = 180 gives about 5 million $CRAM/$CFF
// lines.
//
// Why the file reads without a report: the LAB, MLAB, memory, large-RAM and MAC lines
// describe one generic block of their kind (coordinates 0, addresses relative to the block),
// and the example's lines are exactly those the builders want (each first stage connects
// as many lines as the hole check asks, every name indexes a mux the builder creates). A
// file for a larger die lists the description once per block of the kind: every run of
// lines of one kind ("SW_L_LEIM_1", "SW_D_ROWSLCT", ...) is written once per block of its
// block kind, so each reader phase still takes its lines together and every copy sets the
// same bits again. "$BLOCKS" keeps the example's rows: rows for the added places would need
// a larger die extent, and the clock networks' places follow the extent (still to do: grow
// the extent together with the clock buffers' places, then add one row per block).
//
// The IO rows and pads, DQS and the SERDES channels are the example's only; when their
// readers take generic or per-place lines at scale, add their block kinds to kKinds (lines)
// and to add_grid (places).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gen_common.h"

namespace {

const char* const kTool = "fabgen_bench_gen_bromix";

constexpr int kFirstColumn = 20;  // right of the example's own blocks
constexpr unsigned kFirstGid = 2000000;

// A block kind of the grid: its $BLOCKS row name, the device element, the prefix of its
// $CRAM lines, the scale of its RBA_X, the example's block values.
struct KIND {
  const char* row;
  const char* element;
  const char* line_prefix;
  int x_scale;
  const char* values;
  int lab_kind;  // the LAB element's block-kind value, 0 for none
};

const KIND kKinds[] = {
    {"L", "227", "SW_L_", 1, "0 0 36 40 0 0", 390}, {"ML", "227", "SW_ML_", 1, "800 16 36 40 0 0", 391},
    {"M", "260", "SW_M_", 1, "100 0 24 40 0 0", 0}, {"MR", "261", "SW_MR_", 8, "300 0 24 40 0 0", 0},
    {"D", "262", "SW_D_", 4, "200 0 24 40 0 0", 0},
};
constexpr int kNumKinds = sizeof(kKinds) / sizeof(kKinds[0]);

struct BLOCK {
  int kind;  // index into kKinds
  int x, y;
};

std::vector<BLOCK> make_grid(int n) {
  std::vector<BLOCK> out;
  for (int c = 0; c < n; ++c) {
    const int x = kFirstColumn + c;
    for (int y = 1; y <= n; ++y) {
      int kind;
      if (c % 32 == 4) {
        if ((y - 1) % 4 != 0) continue;
        kind = 4;
      } else if (c % 32 == 20) {
        if ((y - 1) % 8 != 0) continue;
        kind = 3;
      } else if (c % 16 == 10) {
        if ((y - 1) % 2 != 0) continue;
        kind = 2;
      } else if (c % 4 == 2) {
        kind = 1;
      } else {
        kind = 0;
      }
      out.push_back({kind, x, y});
    }
  }
  return out;
}

bool read_text(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// Replaces the first "KEY": { "extent": V } of the locations with the new extent.
bool set_extent(std::string& json, const char* key, int extent) {
  const std::string from = std::string("\"") + key + "\": {";
  const std::size_t at = json.find(from, json.find("\"locations\""));
  if (at == std::string::npos) return false;
  const std::size_t value = json.find("\"extent\":", at);
  const std::size_t end = json.find_first_of("\n}", value);
  if (value == std::string::npos || end == std::string::npos) return false;
  json.replace(value, end - value, "\"extent\": " + std::to_string(extent));
  return true;
}

bool write_device(TEXT_WRITER& w, std::string json, const std::vector<BLOCK>& grid) {
  if (!set_extent(json, "13", 20) || !set_extent(json, "14", 12)) return false;
  // New instances go first in their element's list.
  for (int e = 0; e < kNumKinds; ++e) {
    if (e == 1) continue;  // LABs and MLABs share their element
    const std::string key = std::string("\"") + kKinds[e].element + "\": {";
    const std::size_t at = json.find(key, json.find("\"elements\""));
    const std::size_t list = at == std::string::npos ? at : json.find("\"instances\": [", at);
    if (list == std::string::npos) return false;
    std::string added;
    unsigned gid = kFirstGid + static_cast<unsigned>(e) * 1000000u;
    for (const BLOCK& b : grid) {
      if (std::strcmp(kKinds[b.kind].element, kKinds[e].element) != 0) continue;
      added += "\n        { \"gid\": " + std::to_string(gid++) + ", \"x\": " + std::to_string(b.x) +
               ", \"y\": " + std::to_string(b.y);
      if (kKinds[b.kind].lab_kind != 0)
        added += ", \"int\": { \"0\": " + std::to_string(kKinds[b.kind].lab_kind) + " }";
      added += " },";
    }
    json.insert(list + std::strlen("\"instances\": ["), added);
  }
  w.text(json.c_str());
  return true;
}

// The block kind whose generic lines these are, -1 for lines written once.
int kind_of_line(const std::string& line) {
  int best = -1;
  std::size_t best_len = 0;
  for (int k = 0; k < kNumKinds; ++k) {
    const std::size_t len = std::strlen(kKinds[k].line_prefix);
    if (line.compare(0, len, kKinds[k].line_prefix) == 0 && len > best_len) {
      best = k;
      best_len = len;
    }
  }
  return best;
}

std::string first_token(const std::string& line) { return line.substr(0, line.find_first_of(" \t")); }

// Writes the example's file with the grid's rows and each generic run once per block.
long long write_rba(TEXT_WRITER& w, const std::string& example, const std::vector<BLOCK>& grid) {
  long long count[kNumKinds] = {};
  for (const BLOCK& b : grid) ++count[b.kind];
  for (long long& c : count) ++c;  // the example's own blocks of each kind

  std::vector<std::string> lines;
  for (std::size_t at = 0; at < example.size();) {
    std::size_t end = example.find('\n', at);
    if (end == std::string::npos) end = example.size();
    lines.push_back(example.substr(at, end - at));
    at = end + 1;
  }
  long long records = 0;
  std::string section;
  for (std::size_t i = 0; i < lines.size();) {
    const std::string& line = lines[i];
    if (!line.empty() && line[0] == '$') {
      w.text(line.c_str());
      w.ch('\n');
      section = first_token(line);
      ++i;
      continue;
    }
    const bool record = (section == "$CRAM" || section == "$CFF") && !line.empty() && line[0] != '#';
    const int kind = record && section == "$CRAM" ? kind_of_line(line) : -1;
    if (kind < 0) {
      w.text(line.c_str());
      w.ch('\n');
      if (record) ++records;
      ++i;
      continue;
    }
    // A run of lines of one name, written once per block of the kind.
    const std::string name = first_token(line);
    std::size_t end = i;
    while (end < lines.size() && first_token(lines[end]) == name) ++end;
    for (long long copy = 0; copy < count[kind]; ++copy)
      for (std::size_t k = i; k < end; ++k) {
        w.text(lines[k].c_str());
        w.ch('\n');
      }
    records += count[kind] * static_cast<long long>(end - i);
    i = end;
  }
  return records;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr,
                 "usage: %s PREFIX N [EXAMPLE_STEM]   (writes PREFIX.json and PREFIX.rba; N >= 8; the example "
                 "defaults to the bundled examples/bromix_small)\n",
                 kTool);
    return 2;
  }
  long n = 0;
  if (!gen_parse_size(kTool, argv[2], 8, 2000, n)) return 2;
  const std::string stem = argc == 4 ? argv[3] : std::string(FABGEN_EXAMPLES_DIR) + "/bromix_small";
  std::string json, rba;
  if (!read_text(stem + ".json", json) || !read_text(stem + ".rba", rba)) {
    std::fprintf(stderr, "%s: cannot read %s.json and %s.rba\n", kTool, stem.c_str(), stem.c_str());
    return 2;
  }
  const std::vector<BLOCK> grid = make_grid(static_cast<int>(n));
  const std::string prefix = argv[1];
  long long records = 0;
  bool device_ok = true;
  if (!gen_write_file(kTool, prefix + ".json", [&](TEXT_WRITER& w) { device_ok = write_device(w, json, grid); }))
    return 2;
  if (!device_ok) {
    std::fprintf(stderr, "%s: %s.json lacks the locations or elements the grid needs\n", kTool, stem.c_str());
    return 2;
  }
  if (!gen_write_file(kTool, prefix + ".rba", [&](TEXT_WRITER& w) { records = write_rba(w, rba, grid); })) return 2;
  long long per_kind[kNumKinds] = {};
  for (const BLOCK& b : grid) ++per_kind[b.kind];
  std::fprintf(stderr,
               "%s: %s.json, %s.rba: %ld x %ld grid, %lld LABs, %lld MLABs, %lld memories, %lld large RAMs, %lld MACs "
               "added; %lld $CRAM/$CFF lines\n",
               kTool, prefix.c_str(), prefix.c_str(), n, n, per_kind[0], per_kind[1], per_kind[2], per_kind[3],
               per_kind[4], records);
  return 0;
}
