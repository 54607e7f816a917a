// Growing a bundled example die into a full-size one for the end-to-end benchmarks: an N x N
// grid of blocks added to the example's right, the example's transceiver copied one below the
// other, and an RBA file that gives each generic run of lines once per block of its kind and
// each transceiver run once more per copy (bench/gen_family.cpp and bench/gen_glevor.cpp say
// why such a file reads without a report).
#ifndef FABGEN_BENCH_GEN_GROW_H
#define FABGEN_BENCH_GEN_GROW_H

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gen_common.h"
#include "text_writer.h"

namespace grow {

using JSON = nlohmann::ordered_json;

constexpr int kFirstColumn = 20;  // right of the examples' own blocks
constexpr unsigned kFirstGid = 2000000;
constexpr unsigned kFirstTransceiverGid = 9000000;

// A transceiver run: the section and the first token's prefix of its lines; a row without a
// prefix takes the section's lines that name a transceiver block (a token "HSSI_QUADL0_..."
// or the like, see GROW_PLAN::name_markers). A copy's lines move RBA_Y rows down by the copy's
// number times the row's step.
struct QUAD_LINES {
  const char* section;
  const char* prefix;
  int rba_y_step;
};

// What a family's die grows by: its grid's block kinds, its transceiver and its lines.
struct GROW_PLAN {
  bool large_ram = false;       // large-RAM columns (LABs otherwise)
  bool mlabs = true;            // MLAB columns (LABs otherwise)
  bool macs = true;             // MAC columns (LABs otherwise)
  bool lab_kind_values = true;  // LABs and MLABs carry their block-kind value (item 0)
  int transceivers = 0;         // copies of the example's transceiver, 0 for a die without one
  std::vector<int> transceiver_elements;
  int transceiver_step = 16;  // the y distance between two copies
  int quad_element = 397;
  const char* quad_hip_number = "19";  // the quad's item naming its hard IP
  std::vector<QUAD_LINES> quad_lines;
  // The words before a transceiver block's index text in "HSSI_" names ("HSSI_QUADL0_PCS0_...").
  std::vector<const char*> name_markers;
  // A token "<index text>_..." ("Q0_PMASELIN") names its block too.
  bool prefixed_texts = false;
  // Generic lines that add a default bit of the die, by their last token: written for the
  // example's block only, as a file that lists every block gives a default once.
  std::vector<const char*> once_names;
};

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

// The grid from column kFirstColumn on: a MAC column every 32 columns (a MAC every 4 rows), a
// large-RAM column every 32 (every 8 rows), a memory column every 16 (every 2 rows), an MLAB
// column every 4, LABs elsewhere (and where the family lacks the column's kind).
inline std::vector<BLOCK> make_grid(int n, const GROW_PLAN& plan) {
  std::vector<BLOCK> out;
  for (int c = 0; c < n; ++c) {
    const int x = kFirstColumn + c;
    for (int y = 1; y <= n; ++y) {
      int kind;
      if (plan.macs && c % 32 == 4) {
        if ((y - 1) % 4 != 0) continue;
        kind = KIND_MAC;
      } else if (plan.large_ram && c % 32 == 20) {
        if ((y - 1) % 8 != 0) continue;
        kind = KIND_LARGE_RAM;
      } else if (c % 16 == 10) {
        if ((y - 1) % 2 != 0) continue;
        kind = KIND_MEMORY;
      } else if (plan.mlabs && c % 4 == 2) {
        kind = KIND_MLAB;
      } else {
        kind = KIND_LAB;
      }
      out.push_back({kind, x, y});
    }
  }
  return out;
}

// ---------------------------------------------------------------- device

// The text of transceiver copy K: the example's with its trailing number replaced by K.
inline std::string copy_text(const std::string& text, int k) {
  std::size_t stem = text.size();
  while (stem > 0 && text[stem - 1] >= '0' && text[stem - 1] <= '9') --stem;
  return text.substr(0, stem) + std::to_string(k);
}

// The child of a tree node with that type, null for none.
inline JSON* dirt_child(JSON& node, int type) {
  if (!node.contains("children")) return nullptr;
  for (JSON& child : node["children"])
    if (child.value("type", -1) == type) return &child;
  return nullptr;
}

// Adds the grid's blocks, first in their element's list.
inline bool add_grid(JSON& device, const std::vector<BLOCK>& grid, const GROW_PLAN& plan) {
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
      if (plan.lab_kind_values && kKinds[b.kind].lab_kind != 0) instance["int"] = {{"0", kKinds[b.kind].lab_kind}};
      added.push_back(std::move(instance));
    }
    for (JSON& old : instances) added.push_back(std::move(old));
    instances = std::move(added);
  }
  return true;
}

// A coordinate-map place that a transceiver copy repeats: one with an index text (49) and a
// y (42); places without (a quad side's text, a PLL's place) are the die's once.
inline bool copied_place(const JSON& place) {
  bool text = false, y = false;
  for (const JSON& field : place["children"]) {
    const int type = field.value("type", -1);
    text = text || type == 49;
    y = y || type == 42;
  }
  return text && y;
}

// Adds copies 1 .. COPIES - 1 of the example's transceiver: its instances moved down by the
// step per copy (each quad naming the copy's hard IP), and its coordinate-map places under the
// copy's index texts (the copy's index past the example's). Collects the example's index texts.
inline bool add_transceivers(JSON& device, const GROW_PLAN& plan, std::set<std::string>& texts) {
  if (plan.transceivers == 0) return true;
  JSON& elements = device["elements"];
  unsigned gid = kFirstTransceiverGid;
  for (int element : plan.transceiver_elements) {
    const std::string key = std::to_string(element);
    if (!elements.contains(key)) return false;
    JSON& instances = elements[key]["instances"];
    const JSON originals = instances;
    for (int k = 1; k < plan.transceivers; ++k)
      for (const JSON& original : originals) {
        JSON copy = original;
        copy["gid"] = gid++;
        copy["y"] = original.value("y", 0) + k * plan.transceiver_step;
        if (element == plan.quad_element) copy["int"][plan.quad_hip_number] = k;
        instances.push_back(std::move(copy));
      }
  }
  // The coordinate map: places of type 2 (icd index 48, text 49, y 42) in the block entries.
  JSON* coord_map = dirt_child(device["dirt"], 40);
  if (coord_map == nullptr) return false;
  for (JSON& entry : (*coord_map)["children"]) {
    JSON* places = dirt_child(entry, 40);
    if (places == nullptr) return false;
    JSON originals = JSON::array();
    for (const JSON& place : (*places)["children"])
      if (copied_place(place)) originals.push_back(place);
    const int per_copy = static_cast<int>(originals.size());
    for (int k = 1; k < plan.transceivers; ++k)
      for (const JSON& original : originals) {
        JSON copy = original;
        for (JSON& field : copy["children"]) {
          const int type = field.value("type", -1);
          if (type == 48) {
            field["ints"] = JSON::array({field["ints"][0].get<int>() + k * per_copy});
          } else if (type == 49) {
            texts.insert(field["string"].get<std::string>());
            field["string"] = copy_text(field["string"].get<std::string>(), k);
          } else if (type == 42) {
            field["ints"] = JSON::array({field["ints"][0].get<int>() + k * plan.transceiver_step});
          }
        }
        (*places)["children"].push_back(std::move(copy));
      }
  }
  return true;
}

// ---------------------------------------------------------------- RBA file

// The block kind whose generic lines these are, -1 for lines written once.
inline int kind_of_line(const std::string& line) {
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

inline std::string first_token(const std::string& line) { return line.substr(0, line.find_first_of(" \t")); }

// The token for transceiver copy K: an index text becomes the copy's, in a "HSSI_" name too.
inline std::string copy_token(const std::string& token, int k, const std::set<std::string>& texts,
                              const GROW_PLAN& plan) {
  if (texts.count(token) != 0) return copy_text(token, k);
  if (plan.prefixed_texts) {
    const std::size_t end = token.find('_');
    if (end != std::string::npos && texts.count(token.substr(0, end)) != 0)
      return copy_text(token.substr(0, end), k) + token.substr(end);
  }
  if (token.compare(0, 5, "HSSI_") != 0) return token;
  for (const char* marker : plan.name_markers) {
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
inline std::string copy_line(const std::string& line, int k, const std::set<std::string>& texts,
                             const GROW_PLAN& plan) {
  std::string out;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    out += copy_token(line.substr(at, end - at), k, texts, plan);
    if (end < line.size()) out += line[end];
    at = end + 1;
  }
  return out;
}

// The quad_lines row the line belongs to, null for none.
inline const QUAD_LINES* quad_lines_of(const std::string& section, const std::string& line,
                                       const std::set<std::string>& texts, const GROW_PLAN& plan) {
  if (line.empty() || line[0] == '#') return nullptr;
  // Core-in clock lines ("HSSI_QUADL0_PCS0_RX_COREIN") set groups of the periphery clock
  // buffers, which the copies do not add: the example's buffers take the example's lines.
  if (section == "$CRAM" && line.find("HSSI_") != std::string::npos && line.find("_COREIN") != std::string::npos)
    return nullptr;
  for (const QUAD_LINES& q : plan.quad_lines) {
    if (section != q.section) continue;
    if (q.prefix != nullptr ? line.compare(0, std::strlen(q.prefix), q.prefix) == 0
                            : copy_line(line, 1, texts, plan) != line)
      return &q;
  }
  return nullptr;
}

// The line with its RBA_Y (the third token) moved down by DELTA rows; unchanged when that
// token is no number.
inline std::string move_rba_y(const std::string& line, int delta) {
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

// Whether a generic line is one the family writes once only (GROW_PLAN::once_names).
inline bool once_line(const std::string& line, const GROW_PLAN& plan) {
  if (plan.once_names.empty()) return false;
  const std::size_t end = line.find_last_not_of(" \t\r");
  if (end == std::string::npos) return false;
  const std::size_t start = line.find_last_of(" \t", end);
  const std::size_t from = start == std::string::npos ? 0 : start + 1;
  const std::string last = line.substr(from, end + 1 - from);
  for (const char* name : plan.once_names)
    if (last == name) return true;
  return false;
}

// Writes the example's file with each generic run once per block and each transceiver run
// once per transceiver copy; returns the $CRAM/$CFF lines written.
inline long long write_rba(TEXT_WRITER& w, const std::string& example, const std::vector<BLOCK>& grid,
                           const GROW_PLAN& plan, const std::set<std::string>& texts) {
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
    const bool quad = plan.transceivers > 1 && quad_lines_of(section, line, texts, plan) != nullptr;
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
          if (copy > 0 && once_line(lines[k], plan)) continue;
          w.text(lines[k].c_str());
          w.ch('\n');
          ++records;
        }
    } else {
      // Transceiver lines: the run as it is (copy 0), then its transceiver lines for each
      // further copy.
      long long written = 0;
      for (int copy = 0; copy < plan.transceivers; ++copy)
        for (std::size_t k = i; k < end; ++k) {
          if (copy == 0) {
            w.text(lines[k].c_str());
          } else {
            const QUAD_LINES* q = quad_lines_of(section, lines[k], texts, plan);
            if (q == nullptr) continue;
            w.text(move_rba_y(copy_line(lines[k], copy, texts, plan), copy * q->rba_y_step).c_str());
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

}  // namespace grow

#endif  // FABGEN_BENCH_GEN_GROW_H
