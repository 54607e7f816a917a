// Writes a synthetic DURNE die of any size for the end-to-end benchmark: its description
// (PREFIX.json), an RBA file (PREFIX.rba) and a BVP file (PREFIX.bvp) that the DURNE readers
// take without a report.
//
// usage: fabgen_bench_gen_durne PREFIX [N]
//   N >= 8: the size of the block grid the file describes (the default, 680, gives about 6.1
//   million "$CRAM" lines and 1.04 million wires).
//
// The die is the bundled example (examples/durne_small.{json,rba,bvp}): every block kind,
// section and node kind the DURNE readers take, grown as gen_durne_fabric.h tells.
#include <cstdio>
#include <string>
#include <vector>

#include "gen_common.h"
#include "gen_durne_fabric.h"

namespace {

const char* const kTool = "fabgen_bench_gen_durne";
constexpr long kDefaultSize = 680;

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
  if (!fabric_read_text(kTool, example + ".json", device) || !fabric_read_text(kTool, example + ".rba", rba) ||
      !fabric_read_text(kTool, example + ".bvp", bvp))
    return 2;

  const bool ok = gen_write_file(kTool, prefix + ".json",
                                 [&](TEXT_WRITER& w) {
                                   for (const std::string& line : device) fabric_write_line(w, line);
                                 }) &&
                  gen_write_file(kTool, prefix + ".rba",
                                 [&](TEXT_WRITER& w) {
                                   bool cram = false;
                                   for (const std::string& line : rba) {
                                     if (!line.empty() && line[0] == '$') cram = fabric_section_of(line) == "$CRAM";
                                     const long k = cram && fabric_is_record(line) ? fabric_copies_of(line, n) : 1;
                                     for (long i = 0; i < k; ++i) fabric_write_line(w, line);
                                   }
                                 }) &&
                  gen_write_file(kTool, prefix + ".bvp", [&](TEXT_WRITER& w) { fabric_write_bvp(w, bvp, n); });
  return ok ? 0 : 1;
}
