// The progress log. Text goes straight to standard error (unless echo is off) so that it
// keeps its order with other output there; when capture is on, whole lines are also kept
// for the tests and for the "log" of the die file.
#include <stdio_ext.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

#include "fabgen_unified_base_export.h"

#if defined(__has_include)
#if __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#define FABGEN_CERR_KNOWS_SINGLE_THREADED 1
#endif
#endif

FABGEN_CERR CERR;

namespace {

// Whether this is the process's only thread: then no other can write the log or standard
// error's stream meanwhile, and neither lock is taken (with a log line per bit line, the two
// locks were a tenth of a DURNE run). The C library clears the flag when a second thread starts.
inline bool only_thread() {
#ifdef FABGEN_CERR_KNOWS_SINGLE_THREADED
  return __libc_single_threaded != 0;
#else
  return false;
#endif
}

// Text seldom comes from two threads at once: a spin lock costs two atomic operations where
// a mutex costs two library calls on every write (some files log a line per bit line).
class CERR_LOCK {
 public:
  void lock() {
    while (m_busy.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
  }
  void unlock() { m_busy.clear(std::memory_order_release); }

 private:
  std::atomic_flag m_busy = ATOMIC_FLAG_INIT;
};

struct CERR_STATE {
  CERR_LOCK mutex;
  bool echo = true;
  bool capture = false;
  // Neither echo nor capture: text goes nowhere, and a write returns without the lock (a
  // quiet run of a file that logs a line per bit line writes millions of them).
  std::atomic<bool> silent{false};
  std::vector<std::string> lines;
  std::string open_line;  // text after the last line end
};

// Never destroyed: destructors of plug-in objects may still write during exit.
CERR_STATE& state() {
  static CERR_STATE* s = new CERR_STATE;
  return *s;
}

// The buffer std::cerr starts with: it writes through to stderr's stdio stream (each write an
// fwrite). <iostream> above has made std::cerr by now.
std::streambuf* const g_stderr_sync_buf = std::cerr.rdbuf();

// Appends the text to stderr's stdio stream, as fwrite does. A fully buffered stream (the
// host's) with room for it takes it straight into its buffer, where putc_unlocked puts a
// character: a log line per bit line made fwrite's own steps a tenth of a DURNE run.
bool put_stderr(const char* text, std::size_t length) {
#if defined(__GLIBC__)
  const bool lock = !only_thread();
  if (lock) flockfile(stderr);
  // A line-buffered or unbuffered stream (or one without a buffer yet) shows no room here.
  const bool room = stderr->_IO_write_ptr != nullptr &&
                    static_cast<std::size_t>(stderr->_IO_write_end - stderr->_IO_write_ptr) >= length;
  bool written = true;
  if (room) {
    if (length != 0) std::memcpy(stderr->_IO_write_ptr, text, length);
    stderr->_IO_write_ptr += length;
  } else {
    written = fwrite_unlocked(text, 1, length, stderr) == length;
  }
  if (lock) funlockfile(stderr);
  return written;
#else
  return std::fwrite(text, 1, length, stderr) == length;
#endif
}

// Whether standard output's stdio stream holds bytes not yet written (__fpending without the
// call, where the stream's fields are known).
inline bool stdout_pending() {
#if defined(__GLIBC__)
  return stdout->_IO_write_ptr != stdout->_IO_write_base;
#else
  return __fpending(stdout) != 0;
#endif
}

// What std::cerr.write does, without its per-call cost: the log is many short pieces (a
// line per bit line on some files), and the stream's guard object, the flush of the tied
// standard output and the stream's own flag checks cost more than the write. The tied stream
// is flushed only when it holds something: std::cout writes through to stdout's stdio
// stream, whose pending bytes tell.
void echo(const char* text, std::size_t length) {
  std::streambuf* const out = std::cerr.rdbuf();
  if (out == nullptr || !std::cerr.good()) {
    std::cerr.write(text, static_cast<std::streamsize>(length));  // the stream's own handling
    return;
  }
  std::ostream* const tied = std::cerr.tie();
  if (tied != nullptr && (tied != &std::cout || stdout_pending())) tied->flush();
  // Through stderr's own buffer, the write that buffer makes, without the virtual calls; a
  // buffer put in its place gets the text itself.
  const bool written = out == g_stderr_sync_buf ? put_stderr(text, length)
                                                : out->sputn(text, static_cast<std::streamsize>(length)) ==
                                                      static_cast<std::streamsize>(length);
  if (!written) std::cerr.setstate(std::ios_base::badbit);
  if ((std::cerr.flags() & std::ios_base::unitbuf) != 0 && out->pubsync() == -1)
    std::cerr.setstate(std::ios_base::badbit);
}

// The write, with the log to itself (its lock held, or no other thread).
void write_held(CERR_STATE& st, const char* text, std::size_t length) {
  if (st.echo) echo(text, length);
  if (!st.capture) return;
  const char* end = text + length;
  while (text != end) {
    const char* nl = static_cast<const char*>(std::memchr(text, '\n', static_cast<std::size_t>(end - text)));
    if (nl == nullptr) {
      st.open_line.append(text, static_cast<std::size_t>(end - text));
      break;
    }
    if (st.open_line.empty()) {
      // A whole line in one piece: straight to its place.
      st.lines.emplace_back(text, static_cast<std::size_t>(nl - text));
    } else {
      st.open_line.append(text, static_cast<std::size_t>(nl - text));
      st.lines.push_back(std::move(st.open_line));
      st.open_line.clear();
    }
    text = nl + 1;
  }
}

}  // namespace

void FABGEN_CERR::write(const char* text, std::size_t length) {
  CERR_STATE& st = state();
  if (st.silent.load(std::memory_order_relaxed)) return;
  if (only_thread()) {
    write_held(st, text, length);
    return;
  }
  std::lock_guard<CERR_LOCK> lock(st.mutex);
  write_held(st, text, length);
}

FABGEN_CERR& FABGEN_CERR::operator<<(const char* text) {
  if (text == nullptr) text = "(null)";
  write(text, std::strlen(text));
  return *this;
}

FABGEN_CERR& FABGEN_CERR::operator<<(const std::string& text) {
  write(text.data(), text.size());
  return *this;
}

FABGEN_CERR& FABGEN_CERR::operator<<(std::string_view text) {
  write(text.data(), text.size());
  return *this;
}

FABGEN_CERR& FABGEN_CERR::operator<<(char c) {
  write(&c, 1);
  return *this;
}

#define FABGEN_CERR_NUMBER(TYPE)                 \
  FABGEN_CERR& FABGEN_CERR::operator<<(TYPE v) { \
    std::string text = std::to_string(v);        \
    write(text.data(), text.size());             \
    return *this;                                \
  }
FABGEN_CERR_NUMBER(int)
FABGEN_CERR_NUMBER(unsigned)
FABGEN_CERR_NUMBER(long)
FABGEN_CERR_NUMBER(unsigned long)
FABGEN_CERR_NUMBER(long long)
FABGEN_CERR_NUMBER(unsigned long long)
#undef FABGEN_CERR_NUMBER

FABGEN_CERR& FABGEN_CERR::operator<<(double v) {
  std::ostringstream out;
  out << v;
  std::string text = out.str();
  write(text.data(), text.size());
  return *this;
}

FABGEN_CERR& FABGEN_CERR::operator<<(std::ostream& (*manip)(std::ostream&)) {
  // Let the manipulator write what it writes (std::endl: a line end), then flush.
  std::ostringstream out;
  manip(out);
  std::string text = out.str();
  if (!text.empty()) write(text.data(), text.size());
  CERR_STATE& st = state();
  std::lock_guard<CERR_LOCK> lock(st.mutex);
  if (st.echo) std::cerr.flush();
  return *this;
}

void FABGEN_CERR::set_echo(bool on) {
  CERR_STATE& st = state();
  std::lock_guard<CERR_LOCK> lock(st.mutex);
  st.echo = on;
  st.silent = !st.echo && !st.capture;
}

void FABGEN_CERR::set_capture(bool on) {
  CERR_STATE& st = state();
  std::lock_guard<CERR_LOCK> lock(st.mutex);
  st.capture = on;
  st.silent = !st.echo && !st.capture;
}

const std::vector<std::string>& FABGEN_CERR::get_captured_lines() const { return state().lines; }

std::string FABGEN_CERR::get_captured_text() const {
  CERR_STATE& st = state();
  std::lock_guard<CERR_LOCK> lock(st.mutex);
  std::string text;
  for (const std::string& line : st.lines) {
    text += line;
    text += '\n';
  }
  text += st.open_line;
  return text;
}

void FABGEN_CERR::clear_captured() {
  CERR_STATE& st = state();
  std::lock_guard<CERR_LOCK> lock(st.mutex);
  st.lines.clear();
  st.open_line.clear();
}
