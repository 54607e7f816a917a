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
// and to make_grid (places).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gen_common.h"

namespace {

using JSON = nlohmann::ordered_json;

const char* const kTool = "fabgen_bench_gen_family";

constexpr int kFirstColumn = 20;  // right of the example's own blocks
constexpr unsigned kFirstGid = 2000000;
constexpr unsigned kFirstTransceiverGid = 9000000;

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

// The y distance between two transceiver copies: a quad's blocks take 16 rows.
constexpr int kTransceiverStep = 16;
constexpr int kQuadElement = 397;
constexpr const char* kQuadHipNumber = "19";  // the quad's item naming its hard IP

// The transceiver lines, written once more for each copy with the copy's index texts: the
// section and the first token's prefix; a row without a prefix takes the section's lines
// that name a transceiver block (a token "HSSI_QUADL0_..." or the like, see kNameMarkers).
// A copy's lines move RBA_Y rows down by the copy's number times the row's step.
struct QUAD_LINES {
  const char* section;
  const char* prefix;
  int rba_y_step;
};
const QUAD_LINES kQuadLines[] = {
    {"$CFF", "H_CFF_", 0},  // the transceiver readers' lines: bit name, index text
    {"$DPRIO", "QUAD", 0},  // the generic quad's bits
    {"$DPRIO", "HIP", 0},
    // Interface lines: IO-row LEIM and clock-mux lines whose destination is a transceiver
    // block's signal. Each copy's go to a block row of their own: an interface LEIM takes at
    // most two blocks, and a row's CMU test-in slots one fast-mux input each.
    {"$CRAM", nullptr, 1},
};

// The words before a transceiver block's index text in "HSSI_" names ("HSSI_QUADL0_PCS0_...").
const char* const kNameMarkers[] = {"_QUAD", "_AUX", "_HIP", "_10G", "_LC"};

// A block kind of the grid: its $BLOCKS row name, the device element, the prefix of its
// $CRAM lines, the LAB element's block-kind value (0 for none).
struct KIND {
  const char* row;
  const char* element;
  const char* line_prefix;
  int lab_kind;
};

enum { KIND_LAB, KIND_MLAB, KIND_MEMORY, KIND_LARGE_RAM, KIND_MAC, NUM_KINDS };
const KIND kKinds[NUM_KINDS] = {
    {"L", "227", "SW_L_", 390}, {"ML", "227", "SW_ML_", 391}, {"M", "260", "SW_M_", 0},
    {"MR", "261", "SW_MR_", 0}, {"D", "262", "SW_D_", 0},
};

struct BLOCK {
  int kind;  // index into kKinds
  int x, y;
};

std::vector<BLOCK> make_grid(int n, bool large_ram) {
  std::vector<BLOCK> out;
  for (int c = 0; c < n; ++c) {
    const int x = kFirstColumn + c;
    for (int y = 1; y <= n; ++y) {
      int kind;
      if (c % 32 == 4) {
        if ((y - 1) % 4 != 0) continue;
        kind = KIND_MAC;
      } else if (large_ram && c % 32 == 20) {
        if ((y - 1) % 8 != 0) continue;
        kind = KIND_LARGE_RAM;
      } else if (c % 16 == 10) {
        if ((y - 1) % 2 != 0) continue;
        kind = KIND_MEMORY;
      } else if (c % 4 == 2) {
        kind = KIND_MLAB;
      } else {
        kind = KIND_LAB;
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

// ---------------------------------------------------------------- device

// The text of transceiver copy K: the example's with its trailing number replaced by K.
std::string copy_text(const std::string& text, int k) {
  std::size_t stem = text.size();
  while (stem > 0 && text[stem - 1] >= '0' && text[stem - 1] <= '9') --stem;
  return text.substr(0, stem) + std::to_string(k);
}

// The child of a tree node with that type, null for none.
JSON* dirt_child(JSON& node, int type) {
  if (!node.contains("children")) return nullptr;
  for (JSON& child : node["children"])
    if (child.value("type", -1) == type) return &child;
  return nullptr;
}

// Adds the grid's blocks, first in their element's list.
bool add_grid(JSON& device, const std::vector<BLOCK>& grid) {
  JSON& elements = device["elements"];
  for (int e = 0; e < NUM_KINDS; ++e) {
    if (e == KIND_MLAB) continue;  // LABs and MLABs share their element
    bool used = false;
    for (const BLOCK& b : grid) used = used || std::strcmp(kKinds[b.kind].element, kKinds[e].element) == 0;
    if (!used) continue;
    if (!elements.contains(kKinds[e].element)) return false;
    JSON& instances = elements[kKinds[e].element]["instances"];
    JSON added = JSON::array();
    unsigned gid = kFirstGid + static_cast<unsigned>(e) * 1000000u;
    for (const BLOCK& b : grid) {
      if (std::strcmp(kKinds[b.kind].element, kKinds[e].element) != 0) continue;
      JSON instance = {{"gid", gid++}, {"x", b.x}, {"y", b.y}};
      if (kKinds[b.kind].lab_kind != 0) instance["int"] = {{"0", kKinds[b.kind].lab_kind}};
      added.push_back(std::move(instance));
    }
    for (JSON& old : instances) added.push_back(std::move(old));
    instances = std::move(added);
  }
  return true;
}

// Adds copies 1 .. COPIES - 1 of the example's transceiver: its instances moved down by
// kTransceiverStep rows per copy (each quad naming the copy's hard IP), and its
// coordinate-map places under the copy's index texts. Collects the example's index texts.
bool add_transceivers(JSON& device, const FAMILY& family, std::set<std::string>& texts) {
  if (family.transceivers == 0) return true;
  JSON& elements = device["elements"];
  unsigned gid = kFirstTransceiverGid;
  for (int element : family.transceiver_elements) {
    const std::string key = std::to_string(element);
    if (!elements.contains(key)) return false;
    JSON& instances = elements[key]["instances"];
    const JSON originals = instances;
    for (int k = 1; k < family.transceivers; ++k)
      for (const JSON& original : originals) {
        JSON copy = original;
        copy["gid"] = gid++;
        copy["y"] = original.value("y", 0) + k * kTransceiverStep;
        if (element == kQuadElement) copy["int"][kQuadHipNumber] = k;
        instances.push_back(std::move(copy));
      }
  }
  // The coordinate map: places of type 2 (icd index 48, text 49, y 42) in the block entries.
  JSON* coord_map = dirt_child(device["dirt"], 40);
  if (coord_map == nullptr) return false;
  for (JSON& entry : (*coord_map)["children"]) {
    JSON* places = dirt_child(entry, 40);
    if (places == nullptr) return false;
    const JSON originals = (*places)["children"];
    for (int k = 1; k < family.transceivers; ++k)
      for (const JSON& original : originals) {
        JSON copy = original;
        for (JSON& field : copy["children"]) {
          const int type = field.value("type", -1);
          if (type == 48) {
            field["ints"] = JSON::array({k});
          } else if (type == 49) {
            texts.insert(field["string"].get<std::string>());
            field["string"] = copy_text(field["string"].get<std::string>(), k);
          } else if (type == 42) {
            field["ints"] = JSON::array({field["ints"][0].get<int>() + k * kTransceiverStep});
          }
        }
        (*places)["children"].push_back(std::move(copy));
      }
  }
  return true;
}

// ---------------------------------------------------------------- RBA file

// The block kind whose generic lines these are, -1 for lines written once.
int kind_of_line(const std::string& line) {
  int best = -1;
  std::size_t best_len = 0;
  for (int k = 0; k < NUM_KINDS; ++k) {
    const std::size_t len = std::strlen(kKinds[k].line_prefix);
    if (line.compare(0, len, kKinds[k].line_prefix) == 0 && len > best_len) {
      best = k;
      best_len = len;
    }
  }
  return best;
}

std::string first_token(const std::string& line) { return line.substr(0, line.find_first_of(" \t")); }

// The token for transceiver copy K: an index text becomes the copy's, in a "HSSI_" name too.
std::string copy_token(const std::string& token, int k, const std::set<std::string>& texts) {
  if (texts.count(token) != 0) return copy_text(token, k);
  if (token.compare(0, 5, "HSSI_") != 0) return token;
  for (const char* marker : kNameMarkers) {
    const std::size_t at = token.find(marker);
    if (at == std::string::npos) continue;
    const std::size_t start = at + std::strlen(marker);
    const std::size_t end = std::min(token.find('_', start), token.size());
    if (texts.count(token.substr(start, end - start)) != 0)
      return token.substr(0, start) + copy_text(token.substr(start, end - start), k) + token.substr(end);
  }
  return token;
}

// The line for transceiver copy K, with each token as copy_token makes it.
std::string copy_line(const std::string& line, int k, const std::set<std::string>& texts) {
  std::string out;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    out += copy_token(line.substr(at, end - at), k, texts);
    if (end < line.size()) out += line[end];
    at = end + 1;
  }
  return out;
}

// The kQuadLines row the line belongs to, null for none.
const QUAD_LINES* quad_lines_of(const std::string& section, const std::string& line,
                                const std::set<std::string>& texts) {
  if (line.empty() || line[0] == '#') return nullptr;
  // Core-in clock lines ("HSSI_QUADL0_PCS0_RX_COREIN") set groups of the periphery clock
  // buffers, which the copies do not add: the example's buffers take the example's lines.
  if (section == "$CRAM" && line.find("HSSI_") != std::string::npos && line.find("_COREIN") != std::string::npos)
    return nullptr;
  for (const QUAD_LINES& q : kQuadLines) {
    if (section != q.section) continue;
    if (q.prefix != nullptr ? line.compare(0, std::strlen(q.prefix), q.prefix) == 0 : copy_line(line, 1, texts) != line)
      return &q;
  }
  return nullptr;
}

// The line with its RBA_Y (the third token) moved down by DELTA rows; unchanged when that
// token is no number.
std::string move_rba_y(const std::string& line, int delta) {
  const std::size_t x = line.find_first_of(" \t");
  const std::size_t y = x == std::string::npos ? x : line.find_first_of(" \t", x + 1);
  if (delta == 0 || y == std::string::npos) return line;
  const std::size_t end = std::min(line.find_first_of(" \t", y + 1), line.size());
  const std::string value = line.substr(y + 1, end - y - 1);
  char* rest = nullptr;
  const long row = std::strtol(value.c_str(), &rest, 10);
  if (value.empty() || *rest != '\0') return line;
  return line.substr(0, y + 1) + std::to_string(row + delta) + line.substr(end);
}

// Writes the example's file with each generic run once per block and each transceiver run
// once per transceiver copy.
long long write_rba(TEXT_WRITER& w, const std::string& example, const std::vector<BLOCK>& grid, const FAMILY& family,
                    const std::set<std::string>& texts) {
  long long count[NUM_KINDS] = {};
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
    const bool quad = family.transceivers > 1 && quad_lines_of(section, line, texts) != nullptr;
    if (kind < 0 && !quad) {
      w.text(line.c_str());
      w.ch('\n');
      if (record) ++records;
      ++i;
      continue;
    }
    // A run of lines of one name, so that each reader phase takes its lines together.
    const std::string name = first_token(line);
    std::size_t end = i;
    while (end < lines.size() && first_token(lines[end]) == name) ++end;
    if (kind >= 0) {
      // Generic lines: the run once per block of the kind.
      for (long long copy = 0; copy < count[kind]; ++copy)
        for (std::size_t k = i; k < end; ++k) {
          w.text(lines[k].c_str());
          w.ch('\n');
        }
      records += count[kind] * static_cast<long long>(end - i);
    } else {
      // Transceiver lines: the run as it is (copy 0), then its transceiver lines for each
      // further copy.
      long long written = 0;
      for (int copy = 0; copy < family.transceivers; ++copy)
        for (std::size_t k = i; k < end; ++k) {
          if (copy == 0) {
            w.text(lines[k].c_str());
          } else {
            const QUAD_LINES* q = quad_lines_of(section, lines[k], texts);
            if (q == nullptr) continue;
            w.text(move_rba_y(copy_line(lines[k], copy, texts), copy * q->rba_y_step).c_str());
          }
          w.ch('\n');
          ++written;
        }
      if (record) records += written;
    }
    i = end;
  }
  return records;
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
  if (!read_text(stem + ".json", json_text) || !read_text(stem + ".rba", rba)) {
    std::fprintf(stderr, "%s: cannot read %s.json and %s.rba\n", kTool, stem.c_str(), stem.c_str());
    return 2;
  }
  JSON device = JSON::parse(json_text, nullptr, false);
  if (device.is_discarded() || !device.is_object()) {
    std::fprintf(stderr, "%s: %s.json is not a JSON object\n", kTool, stem.c_str());
    return 2;
  }
  json_text.clear();
  const std::vector<BLOCK> grid = make_grid(static_cast<int>(n), family->large_ram);
  std::set<std::string> texts;
  if (family->family_number != 0) device["family"] = family->family_number;
  bool grown = false;
  try {
    grown = add_grid(device, grid) && add_transceivers(device, *family, texts);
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
                      [&](TEXT_WRITER& w) { records = write_rba(w, rba, grid, *family, texts); }))
    return 2;
  long long per_kind[NUM_KINDS] = {};
  for (const BLOCK& b : grid) ++per_kind[b.kind];
  std::fprintf(stderr,
               "%s: %s.json, %s.rba: %s, %ld x %ld grid, %lld LABs, %lld MLABs, %lld memories, %lld large RAMs, %lld "
               "MACs added, %d transceivers; %lld $CRAM/$CFF lines\n",
               kTool, prefix.c_str(), prefix.c_str(), family->name, n, n, per_kind[KIND_LAB], per_kind[KIND_MLAB],
               per_kind[KIND_MEMORY], per_kind[KIND_LARGE_RAM], per_kind[KIND_MAC],
               family->transceivers > 0 ? family->transceivers : 0, records);
  return 0;
}
