// Range reports of the muxes and of the other database objects.
#include <string>

#include "asmdb_internal.h"
#include "asmdb_mux.h"
#include "msg_export.h"

// Builds a one-line range message, such as "what: mux position 9 out of range (size 8)", and
// reports it under the ASMDB module with the path and line it is handed.
void asmdb_report_range(const char* path, int line, const char* what, const char* noun, unsigned value,
                        const char* limit_name, unsigned limit) {
  std::string text = what;
  text += ": ";
  text += noun;
  text += ' ';
  text += std::to_string(value);
  text += " out of range (";
  text += limit_name;
  text += ' ';
  text += std::to_string(limit);
  text += ')';
  MSG_INTERNAL_ERROR::report(text, ASMDB_MODULE, path, line);
}

void asmdb_report_mux_range(const char* what, unsigned position, unsigned size) {
  // __LINE__ is this very line, so a report points at this helper; WHAT is what tells the callers
  // apart.
  asmdb_report_range("db/host/asmdb_mux", __LINE__, what, "mux position", position, "size", size);
}
