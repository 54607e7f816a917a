// String helpers of the host.
#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "gen_export.h"

int gen_strcmp(const char* a, const char* b) { return std::strcmp(a != nullptr ? a : "", b != nullptr ? b : ""); }

std::size_t gen_strlen(const char* s) { return s != nullptr ? std::strlen(s) : 0; }

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads [blanks][sign]digits from [p, end); saturates at the int range. *used is the end of
// the digits read, or p itself when there were none.
int parse_int(const char* p, const char* end, const char** used) {
  const char* q = p;
  while (q != end && is_space(*q)) ++q;
  bool negative = false;
  if (q != end && (*q == '+' || *q == '-')) {
    negative = *q == '-';
    ++q;
  }
  if (q == end || !is_digit(*q)) {
    *used = p;
    return 0;
  }
  // Accumulate in the negative range, which holds one more value than the positive one.
  long long value = 0;
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  bool saturated = false;
  for (; q != end && is_digit(*q); ++q) {
    if (!saturated) {
      value = value * 10 + (*q - '0');
      if (value > limit) saturated = true;
    }
  }
  *used = q;
  if (saturated) return negative ? INT_MIN : INT_MAX;
  return negative ? static_cast<int>(-value) : static_cast<int>(value);
}

}  // namespace

int gen_atoi(const std::string& text) {
  const char* used;
  return parse_int(text.data(), text.data() + text.size(), &used);
}

int gen_atoi(const std::string& text, std::string::const_iterator* it) {
  if (it == nullptr) return gen_atoi(text);
  std::size_t start = static_cast<std::size_t>(*it - text.begin());
  if (start > text.size()) return 0;
  const char* used;
  const char* p = text.data() + start;
  int value = parse_int(p, text.data() + text.size(), &used);
  *it += used - p;
  return value;
}

std::string gen_itoa(int value, int base) {
  if (base < 2 || base > 36) base = 10;
  const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
  // Work on the magnitude as unsigned so that INT_MIN has one.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  char buffer[40];
  char* p = buffer + sizeof(buffer);
  do {
    *--p = digits[magnitude % static_cast<unsigned>(base)];
    magnitude /= static_cast<unsigned>(base);
  } while (magnitude != 0);
  if (value < 0) *--p = '-';
  return std::string(p, buffer + sizeof(buffer));
}

void stl_sprintf(std::string& out, const char* format, ...) {
  if (format == nullptr) {
    out.clear();
    return;
  }
  // Format into a separate buffer first: an argument may be out's own text.
  char small[256];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(small, sizeof(small), format, args);
  va_end(args);
  if (n < 0) {
    va_end(again);
    out.clear();
    return;
  }
  if (static_cast<std::size_t>(n) < sizeof(small)) {
    va_end(again);
    out.assign(small, static_cast<std::size_t>(n));
    return;
  }
  std::string result(static_cast<std::size_t>(n) + 1, '\0');
  std::vsnprintf(&result[0], result.size(), format, again);
  va_end(again);
  result.resize(static_cast<std::size_t>(n));
  out.swap(result);
}
