// What the benchmark's die generators share: reading the die size from the command line
// and writing a file through a TEXT_WRITER with one error message on failure.
#ifndef FABGEN_BENCH_GEN_COMMON_H
#define FABGEN_BENCH_GEN_COMMON_H

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "text_writer.h"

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
