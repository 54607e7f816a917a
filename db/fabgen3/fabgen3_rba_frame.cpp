#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_rba_frame"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_rba_frame.h"

#include <string>

bool fabgen3_check_rba_section_name(const FABGEN_JEV_RBA_LINE_PARSER& rba_line_parser, const char* name,
                                    const char* source_path, int line) {
  if (!gen_strcmp(rba_line_parser.get_section_name().c_str(), name)) return true;
  // The report is the failed condition as the reader states it.
  const std::string condition =
      std::string("!gen_strcmp(rba_line_parser.get_section_name().c_str(), \"") + name + "\")";
  MSG_INTERNAL_ERROR::report(condition.c_str(), "FABGEN3", source_path, line);
  return false;
}

void fabgen3_check_rba_end(const FABGEN_RBA_FILE& file, const char* report_path) {
  if (!file.get_end_flag()) FABGEN3_REPORT_AT(report_path, "RBA processing error");
}

void fabgen3_read_rba_version_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die) {
  CERR << "Reading Versions"
       << "\n";
  bool in_section = parser->read_rba_version_prefix(file);
  std::string die_version = "{ ";
  while (in_section) {
    const std::string& key = parser->get_version_key();
    const std::string& value = parser->get_version_value();
    CERR << key << " -> " << value << "\n";
    if (asmdb_exists_asmdb_arch_group_block_type_by_string(key.c_str())) {
      ASMDB_BLOCK_INFO* info = die->get_block_info(asmdb_get_asmdb_arch_group_block_type_by_string(key.c_str()));
      if (info != nullptr) info->set_version(value);
    }
    die_version += "{ ";
    die_version += key;
    die_version += " ";
    die_version += value;
    die_version += " } ";
    in_section = parser->read_rba_version_prefix(file);
  }
  die_version += "}";
  die->set_version(die_version);
}

bool fabgen3_take_prefix_runs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                              FABGEN3_PREFIX_READER read_prefix, const FABGEN3_PREFIX_RUN* runs, unsigned num_runs) {
  unsigned first = 0;  // first table entry of the current phase
  bool in_section = true;
  while (in_section) {
    const std::string& prefix = parser->get_prefix();
    unsigned k = first;
    while (k < num_runs && prefix != runs[k].prefix) ++k;
    if (k == num_runs) break;  // not ours, or a phase already over
    // Phases before the matching one are over.
    while (first < k && runs[first].run != runs[k].run) ++first;
    in_section = (parser->*read_prefix)(file);
  }
  return in_section;
}

bool fabgen3_rba_line_left(const FABGEN_RBA_FILE& file, const FABGEN_JEV_RBA_LINE_PARSER& parser, const char* section) {
  return parser.get_section_name() == section && !file.get_end_flag();
}

namespace {
// The kind and number of the line left over, to the progress log.
void log_leftover_line(const FABGEN_JEV_RBA_LINE_PARSER& parser, const char* label) {
  CERR << label << parser.get_prefix() << std::endl;
  CERR << "RBA line: " << parser.get_line_number() << std::endl;
}
}  // namespace

bool fabgen3_report_rba_leftover(const FABGEN_RBA_FILE& file, const FABGEN_JEV_RBA_LINE_PARSER& parser,
                                 const char* section, const char* label, const char* report_path) {
  if (!fabgen3_rba_line_left(file, parser, section)) return false;
  log_leftover_line(parser, label);
  FABGEN3_REPORT_AT(report_path, "the RBA file has not been completely processed");
  return true;
}

bool fabgen3_report_rba_tables_leftover(const FABGEN_RBA_FILE& file, const FABGEN_JEV_RBA_LINE_PARSER& parser,
                                        const char* label, const char* report_path) {
  if (!fabgen3_rba_line_left(file, parser, "$TABLES")) return false;
  if (label != nullptr) log_leftover_line(parser, label);
  FABGEN3_REPORT_AT(report_path, std::string("the $TABLES section not been completely processed.  Stopped at:") +
                                     parser.get_table_name());
  return true;
}
