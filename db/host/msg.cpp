// Internal-error reports: recorded in order; the host decides afterwards whether the run
// failed. Optionally echoed to standard error as they happen.
#include <iostream>
#include <mutex>
#include <utility>

#include "msg_export.h"

namespace {

// Cleared records kept at most for their string storage.
constexpr std::size_t MAX_SPARE_RECORDS = 1u << 15;

struct MSG_STATE {
  std::mutex mutex;
  std::vector<MSG_REPORT_RECORD> reports;
  // Records of cleared reports, whose strings the next reports take over: a long run that
  // clears the reports after each short file (the fuzz targets: thousands of reports a
  // file) then allocates nothing per report.
  std::vector<MSG_REPORT_RECORD> spare;
  bool echo = false;
};

// Never destroyed: plug-in code may still report during static destruction.
MSG_STATE& state() {
  static MSG_STATE* s = new MSG_STATE;
  return *s;
}

const char* or_empty(const char* s) { return s != nullptr ? s : ""; }

}  // namespace

void MSG_INTERNAL_ERROR::report(const char* text, const char* module, const char* path, int line) {
  MSG_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  if (!st.spare.empty() && st.reports.size() < st.reports.capacity()) {
    // Filled in place: with room left the list does not move, so a text that is a recorded
    // report's stays where it is.
    st.reports.push_back(std::move(st.spare.back()));
    st.spare.pop_back();
    MSG_REPORT_RECORD& r = st.reports.back();
    r.text.assign(or_empty(text));
    r.module.assign(or_empty(module));
    r.path.assign(or_empty(path));
    r.line = line;
  } else {
    st.reports.push_back(MSG_REPORT_RECORD{or_empty(text), or_empty(module), or_empty(path), line});
  }
  if (st.echo) {
    const MSG_REPORT_RECORD& r = st.reports.back();
    std::cerr << "internal error: " << r.text << " [" << r.module << " " << r.path << ":" << r.line << "]" << std::endl;
  }
}

void MSG_INTERNAL_ERROR::report(const std::string& text, const char* module, const char* path, int line) {
  report(text.c_str(), module, path, line);
}

const std::vector<MSG_REPORT_RECORD>& MSG_INTERNAL_ERROR::get_reports() { return state().reports; }

std::size_t MSG_INTERNAL_ERROR::get_report_count() {
  MSG_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  return st.reports.size();
}

void MSG_INTERNAL_ERROR::clear_reports() {
  MSG_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  for (MSG_REPORT_RECORD& r : st.reports) {
    if (st.spare.size() == MAX_SPARE_RECORDS) break;
    st.spare.push_back(std::move(r));
  }
  st.reports.clear();
}

void MSG_INTERNAL_ERROR::set_echo_to_stderr(bool on) {
  MSG_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  st.echo = on;
}
