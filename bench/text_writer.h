// Buffered text output of the benchmark's file generators: large files are written in
// 1 MiB pieces, numbers without printf.
#ifndef FABGEN_BENCH_TEXT_WRITER_H
#define FABGEN_BENCH_TEXT_WRITER_H

#include <cstdio>
#include <cstring>

// Collects output in a 1 MiB buffer inside the object and passes it to stdio when the next piece
// does not fit, on flush() and on destruction. A short write clears m_ok for good, so call flush()
// before asking ok(). The FILE stays the caller's and must outlive the writer.
class TEXT_WRITER {
 public:
  explicit TEXT_WRITER(std::FILE* f) : m_file(f) {}
  ~TEXT_WRITER() { flush(); }
  TEXT_WRITER(const TEXT_WRITER&) = delete;
  TEXT_WRITER& operator=(const TEXT_WRITER&) = delete;

  void text(const char* s) { append(s, std::strlen(s)); }
  void number(long long v) {
    char tmp[24];
    int n = 0;
    const bool negative = v < 0;
    // Negating in unsigned arithmetic also gives the magnitude of the smallest long long, which
    // has no positive signed counterpart.
    unsigned long long u = negative ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
      tmp[n++] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u != 0);
    if (negative) tmp[n++] = '-';
    char out[24];
    for (int i = 0; i < n; ++i) out[i] = tmp[n - 1 - i];
    append(out, static_cast<std::size_t>(n));
  }
  void ch(char c) { append(&c, 1); }
  bool ok() const { return m_ok; }
  void flush() {
    if (m_used != 0 && std::fwrite(m_buffer, 1, m_used, m_file) != m_used) m_ok = false;
    m_used = 0;
  }

 private:
  void append(const char* s, std::size_t n) {
    if (m_used + n > sizeof(m_buffer)) flush();
    if (n > sizeof(m_buffer)) {
      if (std::fwrite(s, 1, n, m_file) != n) m_ok = false;
      return;
    }
    std::memcpy(m_buffer + m_used, s, n);
    m_used += n;
  }
  std::FILE* m_file;
  char m_buffer[1 << 20];
  std::size_t m_used = 0;
  bool m_ok = true;
};

#endif  // FABGEN_BENCH_TEXT_WRITER_H
