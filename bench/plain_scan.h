// The benchmarks' reference: a plain tokenizer pass over a file. fread into a buffer and a
// byte-by-byte walk that counts lines and tokens (blanks, tabs and carriage returns
// separate tokens), as a simple tokenizer does, nothing else.
#ifndef FABGEN_BENCH_PLAIN_SCAN_H
#define FABGEN_BENCH_PLAIN_SCAN_H

#include <chrono>
#include <cstdio>
#include <memory>

struct SCAN_RESULT {
  double seconds = 0;
  unsigned long long lines = 0;
  unsigned long long tokens = 0;
  bool ok = false;
};

inline SCAN_RESULT plain_scan(const char* path) {
  SCAN_RESULT r;
  const auto start = std::chrono::steady_clock::now();
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return r;
  constexpr std::size_t CHUNK = 1 << 20;
  std::unique_ptr<char[]> buffer(new char[CHUNK]);
  unsigned long long lines = 0, tokens = 0;
  bool in_token = false;
  std::size_t got;
  while ((got = std::fread(buffer.get(), 1, CHUNK, f)) > 0) {
    for (std::size_t i = 0; i < got; ++i) {
      const char c = buffer[i];
      if (c == ' ' || c == '\t' || c == '\r') {
        in_token = false;
      } else if (c == '\n') {
        in_token = false;
        ++lines;
      } else if (!in_token) {
        in_token = true;
        ++tokens;
      }
    }
  }
  const bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) return r;
  r.lines = lines;
  r.tokens = tokens;
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.ok = true;
  return r;
}

#endif  // FABGEN_BENCH_PLAIN_SCAN_H
