// Equality of two short texts without a library call. The readers compare a line's bit name
// or a BVP port name with the one they last decoded on every line, and these names are a few
// bytes long: a call to memcmp cost more than the compare. Texts of up to 16 bytes are
// compared as two overlapping loads of their first and last bytes (of 8, 4, 2 or 1 bytes,
// never reading outside either text); longer ones go to memcmp.
#ifndef FABGEN3_SHORT_TEXT_H
#define FABGEN3_SHORT_TEXT_H

#include <cstdint>
#include <cstring>
#include <string_view>

template <class WORD>
inline bool fabgen3_same_ends(const char* a, const char* b, std::size_t n) {
  WORD a0, b0, a1, b1;
  std::memcpy(&a0, a, sizeof(WORD));
  std::memcpy(&b0, b, sizeof(WORD));
  std::memcpy(&a1, a + n - sizeof(WORD), sizeof(WORD));
  std::memcpy(&b1, b + n - sizeof(WORD), sizeof(WORD));
  return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}

inline bool fabgen3_same_text(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n >= 8) return n <= 16 ? fabgen3_same_ends<std::uint64_t>(a.data(), b.data(), n) : a == b;
  if (n >= 4) return fabgen3_same_ends<std::uint32_t>(a.data(), b.data(), n);
  if (n >= 2) return fabgen3_same_ends<std::uint16_t>(a.data(), b.data(), n);
  return n == 0 || a[0] == b[0];
}

#endif  // FABGEN3_SHORT_TEXT_H
