// End-to-end benchmark of a VESKA run: times, on one RBA file and in one run,
//   (a) fabgen_host reading it end to end (device, build_asmdb, read_rba; no --out),
//       its progress log going to a file,
//   (b) the same with --quiet,
//   (c) a plain tokenizer pass over the file (plain_scan.h: count lines and tokens),
// and prints lines per second, the ratios (a)/(c) and (b)/(c), and the host's peak resident
// memory (ru_maxrss of the child) per configuration bit. Each side runs --repeat times
// (default 3) after a warm-up read of the file; the best time counts, the largest peak.
//
// usage: fabgen_bench_veska --host PATH --device DEVICE.json --rba FILE.rba [--repeat R] [--bvp FILE.bvp]
//                           [--summary]
//
// With --bvp the host reads the BVP file too (a DURNE die), and the tokenizer pass scans both
// files. With --summary the last line of the output is one tab-separated line for scripts:
//   summary, $CRAM/$CFF lines, BVP wires, (a) seconds, lines per second (every line of the
//   files), (a)/(c), peak resident memory in bytes per $CRAM/$CFF line, internal-error
//   reports (-1 when the host ended without its summary), the host's exit status.
//
// Exit status: 0 when every host run read the file without an internal-error report, 1
// when a run made reports (they are printed), 2 when the benchmark could not run. The
// ratio is printed, not enforced: timings on shared machines vary.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plain_scan.h"

namespace {

struct OPTIONS {
  std::string host;
  std::string device;
  std::string rba;
  int repeat = 3;
  std::string bvp;  // none: ""
  bool summary = false;
};

struct HOST_RUN {
  bool ran = false;
  double seconds = 0;
  long peak_kib = 0;  // ru_maxrss
  int exit_status = -1;
  std::string log;  // the host's standard error
};

// Counts the record lines of the "$CRAM" and "$CFF" sections: each names one configuration
// bit. Not timed.
unsigned long long count_bit_lines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  bool in_bits = false;
  unsigned long long count = 0;
  while (std::getline(in, line)) {
    std::size_t p = line.find_first_not_of(" \t\r");
    if (p == std::string::npos || line[p] == '#') continue;
    if (line[p] == '$') {
      const std::size_t e = line.find_first_of(" \t\r", p);
      const std::string name = line.substr(p, e == std::string::npos ? std::string::npos : e - p);
      in_bits = name == "$CRAM" || name == "$CFF";
      continue;
    }
    if (in_bits) ++count;
  }
  return count;
}

// Counts the record lines of the "$WIRES" section of a BVP file: one wire each. Not timed.
unsigned long long count_wires(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  bool in_wires = false;
  unsigned long long count = 0;
  while (std::getline(in, line)) {
    std::size_t p = line.find_first_not_of(" \t\r");
    if (p == std::string::npos || line[p] == '#') continue;
    if (line[p] == '$') {
      in_wires = line.compare(p, 6, "$WIRES") == 0 && (p + 6 == line.size() || std::strchr(" \t\r", line[p + 6]));
      continue;
    }
    if (in_wires) ++count;
  }
  return count;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the host once, its standard error into log_path; times the whole process.
bool run_host(const OPTIONS& o, bool quiet, const std::string& log_path, HOST_RUN& run) {
  std::vector<std::string> args = {o.host, "--device", o.device, "--rba", o.rba};
  if (!o.bvp.empty()) {
    args.push_back("--bvp");
    args.push_back(o.bvp);
  }
  if (quiet) args.push_back("--quiet");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) {
    std::fprintf(stderr, "fabgen_bench_veska: fork: %s\n", std::strerror(errno));
    return false;
  }
  if (pid == 0) {
    const int log = open(log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null = open("/dev/null", O_WRONLY);
    if (log < 0 || null < 0 || dup2(log, 2) < 0 || dup2(null, 1) < 0) _exit(127);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  std::memset(&usage, 0, sizeof(usage));
  if (wait4(pid, &status, 0, &usage) != pid) {
    std::fprintf(stderr, "fabgen_bench_veska: wait4: %s\n", std::strerror(errno));
    return false;
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.ran = true;
  run.peak_kib = usage.ru_maxrss;
  run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  run.log = read_file(log_path);
  if (run.exit_status == 127) {
    std::fprintf(stderr, "fabgen_bench_veska: cannot run %s\n", o.host.c_str());
    return false;
  }
  return true;
}

// The last line of the host's output that starts with "Die:" (the summary).
std::string summary_of(const std::string& log) {
  std::string found;
  std::istringstream in(log);
  std::string line;
  while (std::getline(in, line))
    if (line.compare(0, 4, "Die:") == 0) found = line;
  return found;
}

// The number before " bits set" in the summary; 0 when there is none.
unsigned long long bits_set_of(const std::string& summary) {
  const std::size_t at = summary.find(" bits set");
  if (at == std::string::npos) return 0;
  std::size_t b = at;
  while (b > 0 && summary[b - 1] >= '0' && summary[b - 1] <= '9') --b;
  return std::strtoull(summary.substr(b, at - b).c_str(), nullptr, 10);
}

// The number of internal-error reports the summary gives; -1 when it gives none.
long long reports_of(const std::string& summary) {
  const std::size_t at = summary.find(" internal-error report");
  if (at == std::string::npos) return -1;
  std::size_t b = at;
  while (b > 0 && summary[b - 1] >= '0' && summary[b - 1] <= '9') --b;
  if (b == at) return -1;
  return std::strtoll(summary.substr(b, at - b).c_str(), nullptr, 10);
}

bool parse_options(int argc, char** argv, OPTIONS& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--summary") {
      o.summary = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    if (arg == "--host")
      o.host = value;
    else if (arg == "--device")
      o.device = value;
    else if (arg == "--rba")
      o.rba = value;
    else if (arg == "--repeat")
      o.repeat = std::atoi(value);
    else if (arg == "--bvp")
      o.bvp = value;
    else
      return false;
  }
  return !o.host.empty() && !o.device.empty() && !o.rba.empty() && o.repeat >= 1;
}

double per_second(unsigned long long n, double seconds) { return seconds > 0 ? n / seconds : 0; }

}  // namespace

int main(int argc, char** argv) {
  OPTIONS o;
  if (!parse_options(argc, argv, o)) {
    std::fprintf(
        stderr,
        "usage: fabgen_bench_veska --host PATH --device DEVICE.json --rba FILE.rba [--repeat R] [--bvp FILE.bvp] "
        "[--summary]\n");
    return 2;
  }
  struct stat st;
  if (stat(o.rba.c_str(), &st) != 0) {
    std::fprintf(stderr, "fabgen_bench_veska: cannot read %s\n", o.rba.c_str());
    return 2;
  }
  const unsigned long long bit_lines = count_bit_lines(o.rba);
  const std::string log_path = o.rba + ".log";

  plain_scan(o.rba.c_str());  // warm the page cache: every side reads from memory
  if (!o.bvp.empty()) plain_scan(o.bvp.c_str());
  SCAN_RESULT scan;
  HOST_RUN full, quiet;
  for (int i = 0; i < o.repeat; ++i) {
    SCAN_RESULT s = plain_scan(o.rba.c_str());
    if (s.ok && !o.bvp.empty()) {
      const SCAN_RESULT b = plain_scan(o.bvp.c_str());
      s.ok = b.ok;
      s.seconds += b.seconds;
      s.lines += b.lines;
      s.tokens += b.tokens;
    }
    if (!s.ok) {
      std::fprintf(stderr, "fabgen_bench_veska: cannot read %s\n", o.rba.c_str());
      return 2;
    }
    if (i == 0 || s.seconds < scan.seconds) scan = s;
    for (bool q : {false, true}) {
      HOST_RUN r;
      if (!run_host(o, q, log_path, r)) return 2;
      HOST_RUN& best = q ? quiet : full;
      const long peak = best.peak_kib > r.peak_kib ? best.peak_kib : r.peak_kib;
      if (i == 0 || r.seconds < best.seconds || r.exit_status != 0) best = r;
      best.peak_kib = peak;
      if (r.exit_status != 0) break;
    }
    if (full.exit_status != 0 || quiet.exit_status != 0) break;
  }
  std::remove(log_path.c_str());

  const std::string summary = summary_of(full.exit_status != 0 || !quiet.ran ? full.log : quiet.log);
  const unsigned long long bits_set = bits_set_of(summary);
  std::printf("file:            %s\n", o.rba.c_str());
  std::printf("                 %.1f MB, %llu lines, %llu tokens, %llu $CRAM/$CFF lines\n", st.st_size / 1e6,
              scan.lines, scan.tokens, bit_lines);
  std::printf("(c) tokenizer:   %7.3f s  %6.2f M lines/s\n", scan.seconds, per_second(scan.lines, scan.seconds) / 1e6);
  const struct {
    const char* name;
    const HOST_RUN& run;
  } sides[] = {{"(a) fabgen_host:", full}, {"(b) ... --quiet:", quiet}};
  for (const auto& side : sides) {
    if (!side.run.ran) continue;
    const double ratio = scan.seconds > 0 ? side.run.seconds / scan.seconds : 0;
    const double peak_bytes = side.run.peak_kib * 1024.0;
    std::printf("%s %7.3f s  %6.2f M lines/s  ratio to (c) %.2f  peak RSS %.1f MB", side.name, side.run.seconds,
                per_second(scan.lines, side.run.seconds) / 1e6, ratio, peak_bytes / 1e6);
    if (bit_lines > 0) std::printf(" = %.1f B per $CRAM/$CFF line", peak_bytes / bit_lines);
    if (bits_set > 0) std::printf(", %.0f B per bit set", peak_bytes / bits_set);
    std::printf("\n");
  }
  const double ratio = scan.seconds > 0 ? full.seconds / scan.seconds : 0;
  std::printf("goal:            (a) within 2x of (c): %s (%.2f)\n", ratio <= 2.0 ? "met" : "NOT met", ratio);
  std::printf("host summary:    %s\n", summary.c_str());
  if (o.summary) {
    // Reports counted from the run that failed, if one did.
    const HOST_RUN& counted = full.exit_status == 0 && quiet.ran && quiet.exit_status != 0 ? quiet : full;
    const long long reports = counted.exit_status == 0 ? 0 : reports_of(summary_of(counted.log));
    const long peak_kib = full.peak_kib > quiet.peak_kib ? full.peak_kib : quiet.peak_kib;
    std::printf("summary\t%llu\t%llu\t%.3f\t%.0f\t%.2f\t%.1f\t%lld\t%d\n", bit_lines,
                o.bvp.empty() ? 0ull : count_wires(o.bvp), full.seconds, per_second(scan.lines, full.seconds), ratio,
                bit_lines > 0 ? peak_kib * 1024.0 / bit_lines : 0.0, reports,
                full.exit_status != 0 ? full.exit_status : quiet.exit_status);
  }

  for (const HOST_RUN* r : {&full, &quiet}) {
    if (!r->ran || r->exit_status == 0) continue;
    std::fprintf(stderr, "fabgen_bench_veska: fabgen_host%s exited with status %d:\n", r == &quiet ? " --quiet" : "",
                 r->exit_status);
    std::istringstream in(r->log);
    std::string line;
    int shown = 0;
    while (std::getline(in, line) && shown < 40) {
      if (line.compare(0, 15, "internal error:") == 0 || line.compare(0, 12, "fabgen_host:") == 0 ||
          line.compare(0, 4, "Die:") == 0) {
        std::fprintf(stderr, "  %s\n", line.c_str());
        ++shown;
      }
    }
    return r->exit_status == 1 ? 1 : 2;
  }
  return 0;
}
