// What the benchmark's die generators share: reading the die size from the command line,
// reading an example's text, its lines and tokens, and writing a file through a TEXT_WRITER
// with one error message on failure.
#ifndef FABGEN_BENCH_GEN_COMMON_H
#define FABGEN_BENCH_GEN_COMMON_H

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "text_writer.h"

// The whole file; false when it cannot be read.
inline bool gen_read_text(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// The lines of a text, without their '\n'.
inline std::vector<std::string> gen_split_lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// The whitespace-separated token K of a line ("" when it has fewer).
inline std::string gen_token(const std::string& line, int k) {
  std::size_t at = 0;
  for (int i = 0;; ++i) {
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string::npos) return "";
    const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
    if (i == k) return line.substr(at, end - at);
    at = end;
  }
}

// The die size argument: a whole number in [low, high]; false (with a message) otherwise.
inline bool gen_parse_size(const char* tool, const char* arg, long low, long high, long& out) {
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(arg, &end, 10);
  if (errno != 0 || end == arg || *end != '\0' || n < low || n > high) {
    std::fprintf(stderr, "%s: '%s' is not a die size (%ld <= N <= %ld)\n", tool, arg, low, high);
    return false;
  }
  out = n;
  return true;
}

// Writes PATH through WRITE(TEXT_WRITER&); false (with a message) when it cannot.
template <typename WRITE>
bool gen_write_file(const char* tool, const std::string& path, WRITE write) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    std::fprintf(stderr, "%s: cannot write %s: %s\n", tool, path.c_str(), std::strerror(errno));
    return false;
  }
  bool ok;
  {
    // The writer's 1 MiB buffer lives on the heap.
    std::unique_ptr<TEXT_WRITER> w(new TEXT_WRITER(f));
    write(*w);
    w->flush();
    ok = w->ok();
  }
  ok = std::fclose(f) == 0 && ok;
  if (!ok) std::fprintf(stderr, "%s: writing %s failed\n", tool, path.c_str());
  return ok;
}

#endif  // FABGEN_BENCH_GEN_COMMON_H
