// What the fuzz targets that read line files (RBA, BVP) through a kept die share: the die
// itself, built once from the target's device (FABGEN_FUZZ_DEVICE) and put back after each
// input; the check of what an input left behind; and the line and field mutator.
//
// Besides libFuzzer's byte mutations, half of the mutations work on whole lines and fields,
// the way real files go wrong: lines repeated, dropped, moved or cut short, and fields swapped
// for another line's field or for a number at a size or sign boundary (also the number inside
// a name such as LAB_12).
#ifndef FABGEN_FUZZ_LINE_MUTATOR_H
#define FABGEN_FUZZ_LINE_MUTATOR_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/fuzz_read_rba_input.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace fabgen_fuzz {

inline FABGEN_FUZZ_KEPT_DIE& kept_die() {
  static FABGEN_FUZZ_KEPT_DIE* die = new FABGEN_FUZZ_KEPT_DIE;  // never deleted: lives as long as the run
  return *die;
}

// Reads the device description `device_path` and builds the kept die of it; exits with status
// 2 when it cannot, since every input would then test nothing. `target` names the target in
// the message.
inline void build_kept_die(const char* target, const char* device_path) {
  fabgen_fuzz_silence_host();
  std::string device;
  if (!fabgen_fuzz_read_file(device_path, device)) {
    std::fprintf(stderr, "%s: cannot read the device description %s\n", target, device_path);
    std::exit(2);
  }
  std::string error;
  if (!kept_die().build(device, error)) {
    std::fprintf(stderr, "%s: %s: %s\n", target, device_path, error.c_str());
    std::exit(2);
  }
}

// A die that could not be built again, or a tracked object left behind, is a finding.
inline void check_result(const char* target, const FABGEN_FUZZ_RESULT& result) {
  if (!result.ran) {
    std::fprintf(stderr, "%s: the die could not be built again: %s\n", target, result.error.c_str());
    std::abort();
  }
  if (result.leftover_plugin != 0 || result.leftover_total != 0) {
    std::fprintf(stderr, "%s: %zu plug-in objects (%zu tracked objects in all) outlived their owners\n", target,
                 result.leftover_plugin, result.leftover_total);
    std::abort();
  }
}

// Numbers where counts, indices (the example's 52 LAB lines among them) and the 32-bit range end.
inline const char* const kBoundaryNumbers[] = {
    "-2147483649", "-2147483648", "-65536",     "-2",         "-1",         "0",          "1",     "2",
    "3",           "4",           "5",          "6",          "7",          "8",          "9",     "10",
    "11",          "15",          "16",         "17",         "23",         "24",         "31",    "32",
    "33",          "52",          "53",         "54",         "63",         "64",         "127",   "128",
    "255",         "256",         "1023",       "1024",       "4095",       "4096",       "65535", "65536",
    "16777216",    "2147483647",  "2147483648", "4294967295", "4294967296", "99999999999"};

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A field of a line: [begin, end).
struct FIELD {
  std::size_t begin;
  std::size_t end;
};

inline std::vector<FIELD> fields_of(const std::string& line) {
  std::vector<FIELD> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && is_blank(line[i])) ++i;
    if (i == line.size()) break;
    const std::size_t begin = i;
    while (i < line.size() && !is_blank(line[i])) ++i;
    fields.push_back({begin, i});
  }
  return fields;
}

// One line-level mutation; false when the input gives it nothing to work on.
inline bool mutate_lines(std::vector<std::string>& lines, std::mt19937& rng) {
  if (lines.empty()) return false;
  auto pick = [&rng](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  std::string& line = lines[pick(lines.size())];
  const std::vector<FIELD> fields = fields_of(line);
  switch (rng() % 7) {
    case 0:  // repeat a line somewhere
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(pick(lines.size() + 1)), line);
      return true;
    case 1:  // drop a line
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(pick(lines.size())));
      return true;
    case 2: {  // move a line
      const std::string moved = line;
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(&line - lines.data()));
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(pick(lines.size() + 1)), moved);
      return true;
    }
    case 3: {  // cut a line after a field
      if (fields.empty()) return false;
      line.resize(fields[pick(fields.size())].end);
      return true;
    }
    case 4: {  // a field becomes a boundary number
      if (fields.empty()) return false;
      const FIELD f = fields[pick(fields.size())];
      line.replace(f.begin, f.end - f.begin, kBoundaryNumbers[pick(std::size(kBoundaryNumbers))]);
      return true;
    }
    case 5: {  // the number inside a name (LAB_12, MXA0) becomes a boundary number
      std::vector<FIELD> digit_runs;
      for (const FIELD& f : fields) {
        std::size_t i = f.begin;
        while (i < f.end) {
          if (line[i] < '0' || line[i] > '9') {
            ++i;
            continue;
          }
          const std::size_t begin = i;
          while (i < f.end && line[i] >= '0' && line[i] <= '9') ++i;
          if (begin > f.begin) digit_runs.push_back({begin, i});
        }
      }
      if (digit_runs.empty()) return false;
      const FIELD run = digit_runs[pick(digit_runs.size())];
      const char* number = kBoundaryNumbers[pick(std::size(kBoundaryNumbers))];
      if (number[0] == '-') ++number;  // keep names unsigned: "-" would split them differently
      line.replace(run.begin, run.end - run.begin, number);
      return true;
    }
    default: {  // a field becomes a field of another line
      if (fields.empty()) return false;
      const std::string& other = lines[pick(lines.size())];
      const std::vector<FIELD> other_fields = fields_of(other);
      if (other_fields.empty()) return false;
      const FIELD from = other_fields[pick(other_fields.size())];
      const std::string token = other.substr(from.begin, from.end - from.begin);
      const FIELD to = fields[pick(fields.size())];
      line.replace(to.begin, to.end - to.begin, token);
      return true;
    }
  }
}

// The custom mutator of a line-file target: half the time libFuzzer's own, else one to three
// line-level mutations (libFuzzer's own when they change nothing or outgrow max_size).
inline std::size_t mutate(std::uint8_t* data, std::size_t size, std::size_t max_size, unsigned int seed) {
  std::mt19937 rng(seed);
  if (rng() % 2 == 0) return LLVMFuzzerMutate(data, size, max_size);
  std::vector<std::string> lines;
  std::size_t begin = 0;
  for (std::size_t i = 0; i <= size; ++i) {
    if (i == size || data[i] == '\n') {
      lines.emplace_back(reinterpret_cast<const char*>(data) + begin, i - begin);
      begin = i + 1;
    }
  }
  const unsigned rounds = 1 + rng() % 3;
  bool changed = false;
  for (unsigned k = 0; k < rounds; ++k) changed = mutate_lines(lines, rng) || changed;
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i != 0) out += '\n';
    out += lines[i];
  }
  if (!changed || out.size() > max_size) return LLVMFuzzerMutate(data, size, max_size);
  std::memcpy(data, out.data(), out.size());
  return out.size();
}

}  // namespace fabgen_fuzz

#endif  // FABGEN_FUZZ_LINE_MUTATOR_H
