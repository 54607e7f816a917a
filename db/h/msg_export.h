// Internal-error report of the host: every failed check is recorded and the caller
// goes on; the host decides afterwards whether the run failed.
#ifndef MSG_EXPORT_H
#define MSG_EXPORT_H

#include <string>
#include <vector>

struct MSG_REPORT_RECORD {
  std::string text;
  std::string module;
  std::string path;
  int line;
};

class MSG_INTERNAL_ERROR {
 public:
  static void report(const char* text, const char* module, const char* path, int line);
  static void report(const std::string& text, const char* module, const char* path, int line);

  // Host side: the recorded reports, in order.
  static const std::vector<MSG_REPORT_RECORD>& get_reports();
  static std::size_t get_report_count();
  static void clear_reports();
  // When on, every report is also printed to standard error as
  // "internal error: TEXT [MODULE PATH:LINE]". Off by default.
  static void set_echo_to_stderr(bool on);
};

#endif  // MSG_EXPORT_H
