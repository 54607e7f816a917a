// Reading benchmark: reads one RBA-shaped file (see gen_rba.cpp) twice in the same run,
//   (a) through the host's line parser, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z::read_rba_cram_prefix
//       on every "$CRAM" line and >> on the rest of the line, as a block reader does;
//   (b) with a plain scan: fread into a buffer, count lines and tokens;
// and prints both times, lines per second and the ratio (a)/(b). Each side runs
// --repeat times (default 3) and its best time counts.
//
// usage: fabgen_bench_rba FILE.rba [--repeat R]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dev_export.h"
#include "fabgen_rba_file.h"
#include "msg_export.h"
#include "plain_scan.h"

namespace {

using CLOCK = std::chrono::steady_clock;

double seconds_since(CLOCK::time_point start) { return std::chrono::duration<double>(CLOCK::now() - start).count(); }

struct PARSER_RESULT {
  double seconds = 0;
  double open_seconds = 0;
  unsigned long long cram_lines = 0;
  unsigned long long checksum = 0;
  bool ok = false;
};

// The way a family builder walks the file: section name, version rows, block rows, table
// rows (with their tokens), then every $CRAM line and its trailing tokens.
PARSER_RESULT read_with_parser(const char* path) {
  PARSER_RESULT r;
  DEV_BASIC_INFO basic_info;
  DEV_STANDIN_DIE_INFO die_info;
  const CLOCK::time_point start = CLOCK::now();
  FABGEN_RBA_FILE file;
  if (!file.open(path)) return r;
  r.open_seconds = seconds_since(start);
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&basic_info, &die_info, 4, 96, 1);
  std::string name;
  int n1 = 0, n2 = 0;
  parser.read_section_name(file);
  while (parser.read_rba_version_prefix(file)) {
  }
  while (parser.read_rba_blocks_prefix(file)) r.checksum += parser.get_block_value(1);
  while (parser.read_rba_table_prefix(file)) file >> n1 >> n2;
  if (parser.get_section_name() != "$CRAM") {
    std::fprintf(stderr, "fabgen_bench_rba: expected $CRAM, found '%s'\n", parser.get_section_name().c_str());
    return r;
  }
  while (parser.read_rba_cram_prefix(file)) {
    file >> name >> n1 >> n2;
    ++r.cram_lines;
    r.checksum += static_cast<unsigned>(parser.get_cram_bit_address()) + static_cast<unsigned>(parser.get_x()) +
                  static_cast<unsigned>(parser.get_z()) + parser.get_block_value(1) + name.size() +
                  static_cast<unsigned>(n1 + n2) + parser.get_bit_type().size();
  }
  while (parser.read_rba_cff_prefix(file)) file >> name >> n1;
  r.seconds = seconds_since(start);
  r.ok = file.get_end_flag();
  return r;
}

// For reference only: the same counts with a loop the compiler can vectorise (each byte is
// compared with the one before it instead of carrying a state): about the speed of memory.
SCAN_RESULT byte_count_floor(const char* path) {
  SCAN_RESULT r;
  const CLOCK::time_point start = CLOCK::now();
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return r;
  constexpr std::size_t CHUNK = 1 << 20;
  std::unique_ptr<unsigned char[]> buffer(new unsigned char[CHUNK + 1]);
  buffer[0] = '\n';  // the byte before the file: a blank
  unsigned long long lines = 0, tokens = 0;
  std::size_t got;
  while ((got = std::fread(buffer.get() + 1, 1, CHUNK, f)) > 0) {
    const unsigned char* p = buffer.get() + 1;
    unsigned chunk_lines = 0, chunk_tokens = 0;
    for (std::size_t i = 0; i < got; ++i) {
      chunk_tokens += (p[i - 1] <= ' ') & (p[i] > ' ');
      chunk_lines += p[i] == '\n';
    }
    lines += chunk_lines;
    tokens += chunk_tokens;
    buffer[0] = p[got - 1];
  }
  const bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) return r;
  r.lines = lines;
  r.tokens = tokens;
  r.seconds = seconds_since(start);
  r.ok = true;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const char* path = nullptr;
  int repeat = 3;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) {
      repeat = std::atoi(argv[++i]);
    } else if (path == nullptr && argv[i][0] != '-') {
      path = argv[i];
    } else {
      path = nullptr;
      break;
    }
  }
  if (path == nullptr || repeat < 1) {
    std::fprintf(stderr, "usage: fabgen_bench_rba FILE.rba [--repeat R]\n");
    return 2;
  }

  plain_scan(path);  // warm the page cache so both sides read from memory
  SCAN_RESULT scan;
  SCAN_RESULT floor;
  PARSER_RESULT parsed;
  for (int i = 0; i < repeat; ++i) {
    const SCAN_RESULT s = plain_scan(path);
    if (!s.ok) {
      std::fprintf(stderr, "fabgen_bench_rba: cannot read %s\n", path);
      return 2;
    }
    if (i == 0 || s.seconds < scan.seconds) scan = s;
    const SCAN_RESULT b = byte_count_floor(path);
    if (i == 0 || b.seconds < floor.seconds) floor = b;
    const PARSER_RESULT p = read_with_parser(path);
    if (!p.ok) {
      std::fprintf(stderr, "fabgen_bench_rba: the parser did not read %s to its end\n", path);
      return 2;
    }
    if (i == 0 || p.seconds < parsed.seconds) parsed = p;
  }

  const double ratio = scan.seconds > 0 ? parsed.seconds / scan.seconds : 0;
  std::printf("file:         %s\n", path);
  std::printf("plain scan:   %.3f s  %llu lines  %llu tokens  %.1f M lines/s\n", scan.seconds, scan.lines, scan.tokens,
              scan.lines / scan.seconds / 1e6);
  std::printf("line parser:  %.3f s  (open %.3f s)  %llu $CRAM lines  %.1f M lines/s  checksum %llu\n", parsed.seconds,
              parsed.open_seconds, parsed.cram_lines, scan.lines / parsed.seconds / 1e6, parsed.checksum);
  std::printf("ratio:        %.2f (parser / plain scan; target <= 3.00: %s)\n", ratio,
              ratio <= 3.0 ? "met" : "NOT met");
  std::printf("byte count:   %.3f s  (vectorised count, for reference; parser / this = %.2f)\n", floor.seconds,
              floor.seconds > 0 ? parsed.seconds / floor.seconds : 0);
  if (floor.lines != scan.lines || floor.tokens != scan.tokens) std::printf("warning: the two scans disagree\n");
  std::printf("reports:      %zu\n", MSG_INTERNAL_ERROR::get_report_count());
  return 0;
}
