// Numbers inside bit and signal names, read whole: every digit up to the next non-digit, so
// that "CH12_" is channel 12 and "COUNTER_C12" counter 12, never 1. A number too large for an
// int reads as the largest int. The readers ask these on every line: nothing allocates.
#ifndef FABGEN3_NAME_NUMBERS_H
#define FABGEN3_NAME_NUMBERS_H

#include <cstddef>
#include <string>
#include <string_view>

#include "fabgen_unified_base_export.h"

inline bool fabgen3_is_digit(char c) { return static_cast<unsigned>(c - '0') < 10u; }

// The number whose first digit stands at a position of a name; -1 when the name has no digit
// there.
inline int fabgen3_number_at(std::string_view name, std::size_t position) {
  if (position >= name.size() || !fabgen3_is_digit(name[position])) return -1;
  std::size_t end = position;
  while (end < name.size() && fabgen3_is_digit(name[end])) ++end;
  return fabgen_digits_value(name.data() + position, name.data() + end);
}

// The same where a name without a digit there counts as number 0.
inline int fabgen3_number_or_0_at(std::string_view name, std::size_t position) {
  const int number = fabgen3_number_at(name, position);
  return number < 0 ? 0 : number;
}

// Calls `visit(number, digits)` for every `word` of the name that a digit follows, in name
// order, with the number and its digits as written; occurrences without a digit after them
// are passed over.
template <class VISIT>
void fabgen3_for_each_number_after(std::string_view name, std::string_view word, VISIT visit) {
  for (std::size_t at = name.find(word); at != std::string_view::npos; at = name.find(word, at + 1)) {
    const std::size_t start = at + word.size();
    std::size_t end = start;
    while (end < name.size() && fabgen3_is_digit(name[end])) ++end;
    if (end == start) continue;
    visit(static_cast<unsigned>(fabgen_digits_value(name.data() + start, name.data() + end)),
          name.substr(start, end - start));
  }
}

// Whether a number of the name is written with a leading zero ("CLKEN00", "R06"): the name is
// then a second spelling of the one whose numbers are written without.
inline bool fabgen3_has_leading_zero(std::string_view name) {
  for (std::size_t i = 0; i + 1 < name.size(); ++i)
    if (name[i] == '0' && fabgen3_is_digit(name[i + 1]) && (i == 0 || !fabgen3_is_digit(name[i - 1]))) return true;
  return false;
}

// The name with each of its numbers written without leading zeros: "LRPLLR06C1CLKEN00" is
// "LRPLLR6C1CLKEN0". It makes a string: asked only for a name that has such a zero.
inline std::string fabgen3_without_leading_zeros(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool number_start = i == 0 || !fabgen3_is_digit(name[i - 1]);
    if (number_start)
      while (i + 1 < name.size() && name[i] == '0' && fabgen3_is_digit(name[i + 1])) ++i;
    out += name[i];
  }
  return out;
}

// The name as its plain spelling, each number written without leading zeros: the name itself
// when it has no such zero, else that spelling made in `scratch` (only a second spelling
// allocates). A reader whose table rows hold numbers tests this spelling, so that "RRDSEL01"
// meets the row of "RRDSEL1" and never that of "RRDSEL0".
inline const std::string& fabgen3_plain_spelling(const std::string& name, std::string& scratch) {
  if (!fabgen3_has_leading_zero(name)) return name;
  scratch = fabgen3_without_leading_zeros(name);
  return scratch;
}

// The same for the numbers that start at `from` or after it, the characters before it kept as
// written ("HSSI_QUADL00_PCS00_X" from 12 is "HSSI_QUADL00_PCS0_X"): for a name whose first
// part is a text looked up as written. `from` stands where no number runs on past it.
inline const std::string& fabgen3_plain_spelling_from(const std::string& name, std::size_t from, std::string& scratch) {
  if (from >= name.size()) return name;
  const std::string_view tail = std::string_view(name).substr(from);
  if (!fabgen3_has_leading_zero(tail)) return name;
  scratch.assign(name, 0, from);
  scratch += fabgen3_without_leading_zeros(tail);
  return scratch;
}

// Whether a `word` of the name is followed by the number `number`, read whole however it is
// written: "LE1_DATAC01" holds "_DATAC" 1, and neither 0 nor (in "LE1_DATAC10") 1.
inline bool fabgen3_holds_number_after(std::string_view name, std::string_view word, unsigned number) {
  bool held = false;
  fabgen3_for_each_number_after(name, word, [&](unsigned n, std::string_view) { held = held || n == number; });
  return held;
}

// The output counters' delay chains a PLL bit name holds: bit k of the answer for every
// "CR<k>DLY" in it with k below `num_chains` (at most ten). A name holding no chain's row
// ("CR7DLY" to "CR9DLY" of a left/right PLL, which has seven, or "CR10DLY", "CR01DLY", which are
// no chain's) names a bit that carries nothing.
inline unsigned fabgen3_pll_delay_chains(std::string_view name, unsigned num_chains) {
  unsigned chains = 0;
  char row[] = "CR0DLY";
  for (unsigned k = 0; k < num_chains && k < 10; ++k) {
    row[2] = static_cast<char>('0' + k);
    if (name.find(row) != std::string_view::npos) chains |= 1u << k;
  }
  return chains;
}

#endif  // FABGEN3_NAME_NUMBERS_H
