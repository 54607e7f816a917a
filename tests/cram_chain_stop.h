// A "$CRAM" line that a reader of the DURNE or PELTRA chain refuses (the control block's on a
// bit name it does not know) stops the chain on it: the line is named and reported as one
// that no reader takes, whether it is the section's first line or a later one, and the lines
// after it are not read as "$CRAM" lines. Both family builders' tests run this check on
// their own files and reports.
#ifndef FABGEN3_TESTS_CRAM_CHAIN_STOP_H
#define FABGEN3_TESTS_CRAM_CHAIN_STOP_H

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "family_builder_support.h"
#include "msg_export.h"
#include "test_support.h"

namespace cram_chain_stop {

struct FAMILY {
  // Builds a die and reads into it a file whose "$CRAM" section holds the lines.
  std::function<DIE_PTR(const std::string& cram)> read;
  // How many places of the die's groups hold the address.
  std::function<unsigned(const ASMDB_DIE&, int)> places_holding;
  int first_cram_line;                      // the file's line number of the section's first line
  std::string more_lines_after;             // family lines after the common ones, from address 16
  std::vector<int> unread_addresses;        // the refused line's and every later line's
  const char* family_path;                  // the family builder's reports:
  std::vector<std::string> family_reports;  // the leftover line's and those of the sections after
  std::vector<std::string> quiet_paths;     // other paths whose reports are left alone
};

// A "$CRAM" line: bit type, seven leading fields, the bit name.
inline std::string line(const std::string& name, int address, const std::string& bit) {
  return name + " 0 0 0 0 0 " + std::to_string(address) + " " + bit + "\n";
}

inline void expect_the_refused_line_stops_the_chain(const FAMILY& f) {
  const char* const cb_path = "db/fabgen3/fabgen3_durne_cb";
  const std::string after = line("DURNE_JTAG", 13, "OPT_REG2") + line("DURNE_IO", 14, "RPCI") +
                            line("DURNE_TB_GPLL", 15, "CR_PLLEN_CNTR_BLOCK") + f.more_lines_after;
  struct CASE {
    std::string name;
    std::string cram;
    int stopped_at;    // the file's line number the log names
    unsigned written;  // places holding address 11
  };
  const CASE cases[] = {
      {"a later line", line("DURNE_JTAG", 11, "OPT_REG1") + line("DURNE_JTAG", 12, "JTAG_WHAT") + after,
       f.first_cram_line + 1, 1},
      {"the section's first line", line("DURNE_JTAG", 12, "JTAG_WHAT") + after, f.first_cram_line, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    DIE_PTR die = f.read(c.cram);
    EXPECT_EQ(family_builder_support::reports_from(cb_path), std::vector<std::string>{"arch_group_std != NULL"});
    EXPECT_EQ(family_builder_support::reports_from(f.family_path), f.family_reports);
    unsigned others = 0;
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      others += r.path != f.family_path && r.path != cb_path &&
                std::find(f.quiet_paths.begin(), f.quiet_paths.end(), r.path) == f.quiet_paths.end();
    EXPECT_EQ(others, 0u);
    EXPECT_TRUE(family_builder_support::logged("RBA bit type: DURNE_JTAG"));
    EXPECT_TRUE(family_builder_support::logged("RBA line: " + std::to_string(c.stopped_at)));
    EXPECT_EQ(
        std::count(CERR.get_captured_lines().begin(), CERR.get_captured_lines().end(), "RBA bit type: DURNE_JTAG"), 1);
    EXPECT_EQ(f.places_holding(*die, 11), c.written);
    for (int address : f.unread_addresses) EXPECT_EQ(f.places_holding(*die, address), 0u) << address;
  }
}

}  // namespace cram_chain_stop

#endif  // FABGEN3_TESTS_CRAM_CHAIN_STOP_H
