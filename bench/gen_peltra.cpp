// Writes a synthetic PELTRA die of any size for the end-to-end benchmark: its description
// (PREFIX.json), an RBA file (PREFIX.rba) and a BVP file (PREFIX.bvp) that the PELTRA readers
// take without a report.
//
// usage: fabgen_bench_gen_peltra PREFIX [N]
//   N >= 8: the size of the block grid the file describes (the default, 680, gives about 6
//   million "$CRAM" lines and 1 million wires).
//
// The die is the bundled example (examples/peltra_small.{json,rba,bvp}): DURNE's fabric, grown
// as gen_durne_fabric.h tells, and the transceivers. The example has two PMA quads; the
// generated die has kQuadPairs pairs of them: every element of the example's quad at
// (kQuadX, kCopiedQuadY) - the quad, its IQ clock and CMU, its channels' blocks - is copied
// kQuadStep rows further down per further quad, with gids of its own, and the coordinate map
// gets the copy's "QUAD" records (ICD index 10 + quad, named "QUAD_<quad>" and
// "DURNE_HSSI_PMA_QUAD_<quad>"). Each run of quad lines of "$CRAM" (one block word, one hundred
// of addresses: the PMA bits of a quad, the PCS bits, the hard-IP bits, the interface bits) is
// followed by its lines once more per further pair, the example's quads 0 and 1 renamed to the
// pair's quads, so every quad's blocks get the example's bits and each reader phase still takes
// its lines together. The hard-IP lines stay the example's: the die keeps its one hard IP, which
// takes the example's two quads. The LC tank, AUX block, CMU feedback and IQ tap lines are the
// example's, once (one of each block). "$BLOCKS" and "$TABLES" keep the example's rows: the
// DPRIO translations and the RPI names hold for every quad.
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "gen_common.h"
#include "gen_durne_fabric.h"

namespace {

using JSON = nlohmann::ordered_json;

const char* const kTool = "fabgen_bench_gen_peltra";
constexpr long kDefaultSize = 680;

constexpr int kQuadPairs = 4;           // the example's two quads, and three more pairs
constexpr int kQuadX = 20;              // the quads' column
constexpr int kCopiedQuadY = 1000;      // the example's quad 1 is the model of the copies
constexpr int kQuadStep = 2000;         // rows between quads: quad q >= 2 sits at 1000 + 2000 q
constexpr int kFirstQuadIcdIndex = 10;  // the example's quad 0
constexpr unsigned kFirstCopyGid = 1000000;
constexpr unsigned kGidsPerQuad = 100000;

const char* const kQuadBlockWord = "DURNE_HSSI_PMA_QUAD_";
// Quad lines that stay the example's: the hard-IP bits (the die's one hard IP takes quads
// 0 and 1).
const char* const kQuadLinesOnce[] = {"HIP_PWRDWN_N", "PMA_SIDE_HIP_BIAS_CTL1"};

// Adds quads 2 .. 2 * kQuadPairs - 1: copies of the example's quad at kCopiedQuadY and their
// coordinate-map records. False when the description lacks what the example has.
bool add_quads(JSON& device) {
  JSON& elements = device.at("elements");
  for (auto& kind : elements.items()) {
    JSON& instances = kind.value().at("instances");
    const std::size_t count = instances.size();
    for (int quad = 2; quad < 2 * kQuadPairs; ++quad)
      for (std::size_t i = 0; i < count; ++i) {
        const JSON& model = instances[i];
        const int x = model.at("x").get<int>();
        const int y = model.at("y").get<int>();
        if (x != kQuadX || y < kCopiedQuadY || y >= kCopiedQuadY + kQuadStep) continue;
        JSON copy = model;
        copy["gid"] = kFirstCopyGid + kGidsPerQuad * static_cast<unsigned>(quad) + model.at("gid").get<unsigned>();
        copy["y"] = y + kQuadStep * quad;
        instances.push_back(copy);
      }
  }
  // The coordinate map's "QUAD" list: dirt 40, a record of type 1 whose string (32) is "QUAD".
  for (JSON& map : device.at("dirt").at("children")) {
    if (map.at("type").get<int>() != 40) continue;
    for (JSON& records : map.at("children")) {
      const JSON& kids = records.at("children");
      if (kids.size() != 2 || kids[0].value("string", "") != "QUAD") continue;
      JSON& list = records["children"][1]["children"];
      for (int quad = 2; quad < 2 * kQuadPairs; ++quad)
        for (const std::string& name : {"QUAD_" + std::to_string(quad), kQuadBlockWord + std::to_string(quad)}) {
          JSON record = {{"type", 2}, {"children", JSON::array()}};
          JSON& fields = record["children"];
          fields.push_back({{"type", 41}, {"ints", {kQuadX}}});
          fields.push_back({{"type", 42}, {"ints", {kCopiedQuadY + kQuadStep * quad}}});
          fields.push_back({{"type", 43}, {"ints", {0}}});
          fields.push_back({{"type", 48}, {"ints", {kFirstQuadIcdIndex + quad}}});
          fields.push_back({{"type", 49}, {"string", name}});
          list.push_back(record);
        }
      return true;
    }
  }
  return false;
}

// The quad of a quad line (0 or 1 in the example; the line starts with its block word), -1
// for any other line.
int quad_of(const std::string& line) {
  const std::size_t n = std::strlen(kQuadBlockWord);
  if (line.size() < n + 2 || line.compare(0, n, kQuadBlockWord) != 0 || line[n + 1] != ' ') return -1;
  const char c = line[n];
  return c == '0' || c == '1' ? c - '0' : -1;
}

// A quad line run's key: its address's hundred (a quad line's block word is the quad's).
std::string run_key(const std::string& line) {
  const std::string address = gen_token(line, 6);
  return address.size() > 2 ? address.substr(0, address.size() - 2) : std::string();
}

bool copied_per_pair(const std::string& line) {
  const std::string name = gen_token(line, 7);
  for (const char* once : kQuadLinesOnce)
    if (name == once) return false;
  return true;
}

// The RBA file: the fabric's "$CRAM" lines once per block of their kind, each run of quad
// lines followed by its copies for the further pairs; every other line as the example has it.
long long write_rba(TEXT_WRITER& w, const std::vector<std::string>& rba, long n) {
  long long records = 0;
  std::vector<std::string> run;  // the quad lines of the current run
  std::string key;
  const auto end_run = [&]() {
    for (int pair = 1; pair < kQuadPairs; ++pair)
      for (const std::string& line : run) {
        if (!copied_per_pair(line)) continue;
        const std::size_t at = std::strlen(kQuadBlockWord);
        std::string copy = line;
        copy.replace(at, 1, std::to_string(2 * pair + (line[at] - '0')));
        fabric_write_line(w, copy);
        ++records;
      }
    run.clear();
  };
  bool in_cram = false, in_cff = false;
  for (const std::string& line : rba) {
    const std::string section = fabric_section_of(line);
    if (!section.empty()) {
      in_cram = section == "$CRAM";
      in_cff = section == "$CFF";
    }
    const bool record = fabric_is_record(line);
    const bool cram = in_cram && record;
    const int quad = cram ? quad_of(line) : -1;
    if (!run.empty() && (quad < 0 || run_key(line) != key)) end_run();
    if (quad >= 0) {
      if (run.empty()) key = run_key(line);
      run.push_back(line);
    }
    const long k = cram && quad < 0 ? fabric_copies_of(line, n) : 1;
    for (long i = 0; i < k; ++i) fabric_write_line(w, line);
    if ((in_cram || in_cff) && record) records += k;
  }
  if (!run.empty()) end_run();
  return records;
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

  const std::string example = std::string(FABGEN_EXAMPLES_DIR) + "/peltra_small";
  std::vector<std::string> json_lines, rba, bvp;
  if (!fabric_read_text(kTool, example + ".json", json_lines) || !fabric_read_text(kTool, example + ".rba", rba) ||
      !fabric_read_text(kTool, example + ".bvp", bvp))
    return 2;
  std::string json_text;
  for (const std::string& line : json_lines) json_text += line + '\n';
  JSON device = JSON::parse(json_text, nullptr, false);
  bool grown = false;
  try {
    grown = device.is_object() && add_quads(device);
  } catch (const nlohmann::json::exception&) {
    // A value of another type than the example's: reported below.
  }
  if (!grown) {
    std::fprintf(stderr, "%s: %s.json lacks the elements or the quads' coordinate map of the example\n", kTool,
                 example.c_str());
    return 2;
  }

  long long records = 0;
  const bool ok = gen_write_file(kTool, prefix + ".json",
                                 [&](TEXT_WRITER& w) {
                                   w.text(device.dump().c_str());
                                   w.ch('\n');
                                 }) &&
                  gen_write_file(kTool, prefix + ".rba", [&](TEXT_WRITER& w) { records = write_rba(w, rba, n); }) &&
                  gen_write_file(kTool, prefix + ".bvp", [&](TEXT_WRITER& w) { fabric_write_bvp(w, bvp, n); });
  if (!ok) return 1;
  long long wires = 0;
  bool in_wires = false;
  for (const std::string& line : bvp) {
    if (!line.empty() && line[0] == '$') in_wires = fabric_section_of(line) == "$WIRES";
    if (in_wires && fabric_is_record(line)) wires += n * n / kFabricWireArea;
  }
  std::fprintf(stderr, "%s: %s.{json,rba,bvp}: %ld x %ld grid, %d quads; %lld $CRAM/$CFF lines, %lld wires\n", kTool,
               prefix.c_str(), n, n, 2 * kQuadPairs, records, wires);
  return 0;
}
