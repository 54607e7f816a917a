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

#include "text_writer.h"

// The whole file; false when it cannot be read.
inline bool gen_read_text(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// The lines of a text, without their '\n'.
inline std::vector<std::string> gen_split_lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// The whitespace-separated token K of a line ("" when it has fewer).
inline std::string gen_token(const std::string& line, int k) {
  std::size_t at = 0;
  for (int i = 0;; ++i) {
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string::npos) return "";
    const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
    if (i == k) return line.substr(at, end - at);
    at = end;
  }
}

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
