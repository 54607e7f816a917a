// Internal-error reports: recorded in order; the host decides afterwards whether the run
// failed. Optionally echoed to standard error as they happen.
//
// A faulty short file can make thousands of reports, and a long run (the fuzz targets) clears
// them after every file; so recording one copies its three texts into one character buffer and
// adds a small fixed-size entry, both kept with their capacity across clears: once warm, a
// report allocates nothing (and a run whose reports fit in what earlier runs used allocates
// nothing at all). The records of get_reports() are made from them when asked.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>

#include "msg_export.h"

namespace {

// The store's own work says nothing about the input that made a report (the branch that
// reported is covered where it is), so it is left out of the fuzz targets' coverage and
// comparison tracing, which otherwise cost more than the copying itself. No effect elsewhere.
#if defined(__clang__)
#define MSG_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define MSG_NO_COVERAGE
#endif

// The bytes of a report's texts, copied into the store right after strlen has read them: where
// the address sanitizer is on, strlen has just checked every one of them, so the copy is not
// checked again (the checks cost more than the copy on the many reports of a faulty file);
// and it is a plain loop, not a call the sanitizer would check anyway.
#if defined(__clang__)
typedef std::uint64_t __attribute__((may_alias, aligned(1))) MSG_WORD;
__attribute__((no_sanitize("address", "undefined", "coverage"), no_builtin("memcpy"))) void copy_read_bytes(
    char* to, const char* from, std::size_t n) {
  for (; n >= sizeof(MSG_WORD); n -= sizeof(MSG_WORD), to += sizeof(MSG_WORD), from += sizeof(MSG_WORD))
    *reinterpret_cast<MSG_WORD*>(to) = *reinterpret_cast<const MSG_WORD*>(from);
  for (; n > 0; --n) *to++ = *from++;
}
#else
void copy_read_bytes(char* to, const char* from, std::size_t n) {
  if (n != 0) std::memcpy(to, from, n);
}
#endif

// Reports seldom come from two threads at once: a spin lock costs two atomic operations where
// a mutex costs two library calls on every report.
class MSG_LOCK {
 public:
  MSG_NO_COVERAGE void lock() {
    while (m_busy.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
  }
  MSG_NO_COVERAGE void unlock() { m_busy.clear(std::memory_order_release); }

 private:
  std::atomic_flag m_busy = ATOMIC_FLAG_INIT;
};

// What a clear keeps at most for the next reports (a run with more releases the excess).
constexpr std::size_t MAX_KEPT_ENTRIES = std::size_t{1} << 16;
constexpr std::size_t MAX_KEPT_CHARS = std::size_t{1} << 23;

// One report: its texts lie one after another in MSG_STATE::chars from `at`.
struct MSG_ENTRY {
  std::size_t at;
  std::size_t text_size;
  std::size_t module_size;
  std::size_t path_size;
  int line;
};

// A growing array of plain values whose capacity outlives clear(): a plain buffer, so that
// adding to it is a copy and nothing else.
template <class T>
class MSG_BUFFER {
 public:
  MSG_NO_COVERAGE T* data() { return m_data.get(); }
  MSG_NO_COVERAGE std::size_t size() const { return m_size; }
  MSG_NO_COVERAGE const T& operator[](std::size_t i) const { return m_data[i]; }
  // Room for `count` more values at the end; answers where they go.
  MSG_NO_COVERAGE T* grow(std::size_t count) {
    if (m_capacity - m_size < count) {
      std::size_t capacity = m_capacity < 64 ? 64 : m_capacity;
      while (capacity - m_size < count) capacity *= 2;
      std::unique_ptr<T[]> bigger(new T[capacity]);
      if (m_size != 0) std::memcpy(bigger.get(), m_data.get(), m_size * sizeof(T));
      m_data = std::move(bigger);
      m_capacity = capacity;
    }
    T* at = m_data.get() + m_size;
    m_size += count;
    return at;
  }
  // Empties it; the storage stays for the next values unless it is more than `limit`.
  void clear(std::size_t limit) {
    m_size = 0;
    if (m_capacity > limit) {
      m_data.reset();
      m_capacity = 0;
    }
  }

 private:
  std::unique_ptr<T[]> m_data;
  std::size_t m_size = 0;
  std::size_t m_capacity = 0;
};

struct MSG_STATE {
  MSG_LOCK mutex;
  MSG_BUFFER<MSG_ENTRY> entries;
  MSG_BUFFER<char> chars;
  // get_reports()'s answer: the first records.size() entries as records. Once it has been
  // handed out, new reports are added to it as they come (whoever holds it sees them); a
  // clear empties it.
  std::vector<MSG_REPORT_RECORD> records;
  bool records_live = false;
  bool echo = false;
};

// Never destroyed: plug-in code may still report during static destruction.
MSG_STATE& state() {
  static MSG_STATE* s = new MSG_STATE;
  return *s;
}

MSG_NO_COVERAGE const char* or_empty(const char* s) { return s != nullptr ? s : ""; }

MSG_REPORT_RECORD record_of(MSG_STATE& st, const MSG_ENTRY& e) {
  const char* p = st.chars.data() + e.at;
  return MSG_REPORT_RECORD{std::string(p, e.text_size), std::string(p + e.text_size, e.module_size),
                           std::string(p + e.text_size + e.module_size, e.path_size), e.line};
}

void echo(MSG_STATE& st, const MSG_ENTRY& e) {
  const char* p = st.chars.data() + e.at;
  std::cerr << "internal error: ";
  std::cerr.write(p, static_cast<std::streamsize>(e.text_size)) << " [";
  std::cerr.write(p + e.text_size, static_cast<std::streamsize>(e.module_size)) << " ";
  std::cerr.write(p + e.text_size + e.module_size, static_cast<std::streamsize>(e.path_size))
      << ":" << e.line << "]" << std::endl;
}

MSG_NO_COVERAGE void record(const char* text, std::size_t text_size, const char* module, const char* path, int line) {
  MSG_STATE& st = state();
  std::lock_guard<MSG_LOCK> lock(st.mutex);
  module = or_empty(module);
  path = or_empty(path);
  const std::size_t module_size = std::strlen(module);
  const std::size_t path_size = std::strlen(path);
  const MSG_ENTRY e{st.chars.size(), text_size, module_size, path_size, line};
  char* to = st.chars.grow(text_size + module_size + path_size);
  copy_read_bytes(to, text, text_size);
  copy_read_bytes(to + text_size, module, module_size);
  copy_read_bytes(to + text_size + module_size, path, path_size);
  *st.entries.grow(1) = e;
  if (st.records_live) st.records.push_back(record_of(st, e));
  if (st.echo) echo(st, e);
}

}  // namespace

MSG_NO_COVERAGE void MSG_INTERNAL_ERROR::report(const char* text, const char* module, const char* path, int line) {
  text = or_empty(text);
  record(text, std::strlen(text), module, path, line);
}

MSG_NO_COVERAGE void MSG_INTERNAL_ERROR::report(const std::string& text, const char* module, const char* path,
                                                int line) {
  // A text ends at its first zero character, as a C string does.
  record(text.c_str(), std::strlen(text.c_str()), module, path, line);
}

const std::vector<MSG_REPORT_RECORD>& MSG_INTERNAL_ERROR::get_reports() {
  MSG_STATE& st = state();
  std::lock_guard<MSG_LOCK> lock(st.mutex);
  st.records.reserve(st.entries.size());
  for (std::size_t i = st.records.size(); i < st.entries.size(); ++i)
    st.records.push_back(record_of(st, st.entries[i]));
  st.records_live = true;
  return st.records;
}

std::size_t MSG_INTERNAL_ERROR::get_report_count() {
  MSG_STATE& st = state();
  std::lock_guard<MSG_LOCK> lock(st.mutex);
  return st.entries.size();
}

void MSG_INTERNAL_ERROR::clear_reports() {
  MSG_STATE& st = state();
  std::lock_guard<MSG_LOCK> lock(st.mutex);
  st.entries.clear(MAX_KEPT_ENTRIES);
  st.chars.clear(MAX_KEPT_CHARS);
  // The records' strings are the host's; only their list's capacity is kept.
  if (st.records.capacity() > MAX_KEPT_ENTRIES)
    std::vector<MSG_REPORT_RECORD>().swap(st.records);
  else
    st.records.clear();
  st.records_live = false;
}

void MSG_INTERNAL_ERROR::set_echo_to_stderr(bool on) {
  MSG_STATE& st = state();
  std::lock_guard<MSG_LOCK> lock(st.mutex);
  st.echo = on;
}
