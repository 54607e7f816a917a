// Internal-error reports: recorded in order; the host decides afterwards whether the run
// failed. Optionally echoed to standard error as they happen.
#include <iostream>
#include <mutex>

#include "msg_export.h"

namespace {

struct MSG_STATE {
  std::mutex mutex;
  std::vector<MSG_REPORT_RECORD> reports;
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
  st.reports.push_back(MSG_REPORT_RECORD{or_empty(text), or_empty(module), or_empty(path), line});
  if (st.echo) {
    std::cerr << "internal error: " << or_empty(text) << " [" << or_empty(module) << " " << or_empty(path) << ":"
              << line << "]" << std::endl;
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
  st.reports.clear();
}

void MSG_INTERNAL_ERROR::set_echo_to_stderr(bool on) {
  MSG_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  st.echo = on;
}
