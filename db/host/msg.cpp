// Internal-error reports: recorded in order; the host decides afterwards whether the run
// failed. Optionally echoed to standard error as they happen.
#include <cstring>
#include <iostream>
#include <mutex>

#include "msg_export.h"

namespace {

// Cleared records kept at most for their string storage.
constexpr std::size_t MAX_KEPT_RECORDS = 1u << 15;

struct MSG_STATE {
  std::mutex mutex;
  // The first `count` records are the reports. The records after them are cleared ones,
  // kept with their strings for the next reports: a long run that clears the reports after
  // each short file (the fuzz targets: thousands of reports a file) then allocates and
  // moves nothing per report. get_reports() drops them.
  std::vector<MSG_REPORT_RECORD> reports;
  std::size_t count = 0;
  bool echo = false;
};

// Never destroyed: plug-in code may still report during static destruction.
MSG_STATE& state() {
  static MSG_STATE* s = new MSG_STATE;
  return *s;
}

const char* or_empty(const char* s) { return s != nullptr ? s : ""; }

// A kept record often held the same text (a run repeats its checks file after file):
// comparing is cheaper than copying.
void reuse(std::string& to, const char* from) {
  const std::size_t size = std::strlen(from);
  if (to.size() != size || std::memcmp(to.data(), from, size) != 0) to.assign(from, size);
}

}  // namespace

void MSG_INTERNAL_ERROR::report(const char* text, const char* module, const char* path, int line) {
  MSG_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  if (st.count < st.reports.size()) {
    // A kept record, filled in place (the list does not move, so a text that is a recorded
    // report's stays where it is).
    MSG_REPORT_RECORD& r = st.reports[st.count];
    reuse(r.text, or_empty(text));
    reuse(r.module, or_empty(module));
    reuse(r.path, or_empty(path));
    r.line = line;
  } else {
    st.reports.push_back(MSG_REPORT_RECORD{or_empty(text), or_empty(module), or_empty(path), line});
  }
  const MSG_REPORT_RECORD& r = st.reports[st.count++];
  if (st.echo)
    std::cerr << "internal error: " << r.text << " [" << r.module << " " << r.path << ":" << r.line << "]" << std::endl;
}

void MSG_INTERNAL_ERROR::report(const std::string& text, const char* module, const char* path, int line) {
  report(text.c_str(), module, path, line);
}

const std::vector<MSG_REPORT_RECORD>& MSG_INTERNAL_ERROR::get_reports() {
  MSG_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  st.reports.resize(st.count);
  return st.reports;
}

std::size_t MSG_INTERNAL_ERROR::get_report_count() {
  MSG_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  return st.count;
}

void MSG_INTERNAL_ERROR::clear_reports() {
  MSG_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  if (st.reports.size() > MAX_KEPT_RECORDS) st.reports.resize(MAX_KEPT_RECORDS);
  st.count = 0;
}

void MSG_INTERNAL_ERROR::set_echo_to_stderr(bool on) {
  MSG_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  st.echo = on;
}
