// The frame of an RBA file that every family reads alike: the section-name check, the version
// section, the end check, runs of prefixes taken in a fixed order and the reports of a line
// that no reader of its section took. Reports carry `report_path` (or `source_path`), the
// source path of the family code that called, as that family's own checks do.
#ifndef FABGEN3_RBA_FRAME_H
#define FABGEN3_RBA_FRAME_H

#include "fabgen_unified_base_export.h"

// Compares the parser's section name with `name`; a different name is reported, as the
// failed comparison, with the caller's source path and line. Answers whether they are equal.
bool fabgen3_check_rba_section_name(const FABGEN_JEV_RBA_LINE_PARSER& rba_line_parser, const char* name,
                                    const char* source_path, int line);
// "RBA processing error" when the file has not been read to its end.
void fabgen3_check_rba_end(const FABGEN_RBA_FILE& file, const char* report_path);

// The version section: every key and value to the progress log; a key naming a block type
// whose description the die holds sets that description's version; the die's version text
// becomes "{ { key value } ... }" in file order. Reports nothing.
void fabgen3_read_rba_version_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);

// Chain protocol for readers that take runs of prefixes in a fixed order: one prefix of a
// reader's phases; lines with this prefix belong to phase `run`. A phase may own several
// prefixes (its lines come mixed); the table lists the phases in ascending order.
struct FABGEN3_PREFIX_RUN {
  const char* prefix;
  unsigned run;
};
using FABGEN3_PREFIX_READER = bool (FABGEN_JEV_RBA_LINE_PARSER::*)(FABGEN_RBA_FILE&);
// From the waiting line on, takes the lines of each phase in order (a phase's prefix seen
// again after a later phase has started is not taken), reading the next line with
// `read_prefix` after each; the rest of a taken line is dropped. Answers true while a line
// of the section that it did not take is waiting, false when the section has ended.
bool fabgen3_take_prefix_runs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                              FABGEN3_PREFIX_READER read_prefix, const FABGEN3_PREFIX_RUN* runs, unsigned num_runs);

// Whether the readers left a line of `section` that none of them took. A file that ends
// inside the section keeps the section's name but leaves no line waiting: the next section's
// check reports that case.
bool fabgen3_rba_line_left(const FABGEN_RBA_FILE& file, const FABGEN_JEV_RBA_LINE_PARSER& parser, const char* section);
// The same for "$CRAM".
inline bool fabgen3_cram_line_left(const FABGEN_RBA_FILE& file, const FABGEN_JEV_RBA_LINE_PARSER& parser) {
  return fabgen3_rba_line_left(file, parser, "$CRAM");
}
// A line of `section` that no reader took: `label` with the line's kind and "RBA line: "
// with its number to the progress log, and "the RBA file has not been completely processed"
// under `report_path`. A file that ends inside the section keeps the section's name but
// leaves no line waiting: nothing is reported then. Answers whether a line was left.
bool fabgen3_report_rba_leftover(const FABGEN_RBA_FILE& file, const FABGEN_JEV_RBA_LINE_PARSER& parser,
                                 const char* section, const char* label, const char* report_path);
// A "$TABLES" row that no reader took: with a `label` (null: none), the label with the row's
// table name and "RBA line: " with its number to the progress log; then "the $TABLES section
// not been completely processed.  Stopped at:" directly followed by the table name, under
// `report_path`. Nothing when the file ends inside the section. Answers whether a row was left.
bool fabgen3_report_rba_tables_leftover(const FABGEN_RBA_FILE& file, const FABGEN_JEV_RBA_LINE_PARSER& parser,
                                        const char* label, const char* report_path);

#endif  // FABGEN3_RBA_FRAME_H
