// What the generators that grow a bundled example share: reading the example's text, its
// lines and tokens, and writing an RBA file in which every run of a block kind's generic
// lines (consecutive lines of one bit type) comes once per block of that kind.
#ifndef FABGEN_BENCH_GEN_EXAMPLE_RUNS_H
#define FABGEN_BENCH_GEN_EXAMPLE_RUNS_H

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "gen_common.h"
#include "text_writer.h"

// How the example's lines grow: copies(line) is how many times a "$CRAM"/"$CFF" record's
// run is written (1 for the die's own lines), once(line) whether the line comes with the
// first copy only (it adds a default bit, which one block adds).
struct GEN_GROWTH {
  std::function<long long(const std::string& section, const std::string& line)> copies;
  std::function<bool(const std::string& line)> once;
};

// Writes the example's RBA lines with every run of records of one bit type written
// copies() times, one copy after the other, so each reader phase still takes its lines
// together and every copy sets the same bits again. Returns the "$CRAM"/"$CFF" records
// written.
inline long long gen_write_grown_rba(TEXT_WRITER& w, const std::vector<std::string>& lines, const GEN_GROWTH& growth) {
  long long records = 0;
  std::string section;
  for (std::size_t i = 0; i < lines.size();) {
    const std::string& line = lines[i];
    if (!line.empty() && line[0] == '$') section = gen_token(line, 0);
    const bool record = (section == "$CRAM" || section == "$CFF") && !line.empty() && line[0] != '#' && line[0] != '$';
    const long long copies = record ? growth.copies(section, line) : 1;
    if (copies <= 1) {
      w.text(line.c_str());
      w.ch('\n');
      if (record) ++records;
      ++i;
      continue;
    }
    const std::string type = gen_token(line, 0);
    std::size_t end = i;
    while (end < lines.size() && gen_token(lines[end], 0) == type) ++end;
    for (long long copy = 0; copy < copies; ++copy)
      for (std::size_t k = i; k < end; ++k) {
        if (copy > 0 && growth.once && growth.once(lines[k])) continue;
        w.text(lines[k].c_str());
        w.ch('\n');
        ++records;
      }
    i = end;
  }
  return records;
}

#endif  // FABGEN_BENCH_GEN_EXAMPLE_RUNS_H
