// String helpers of the host.
#ifndef GEN_EXPORT_H
#define GEN_EXPORT_H

#include <string>

int gen_strcmp(const char* a, const char* b);  // 0 when equal; null counts as ""
std::size_t gen_strlen(const char* s);         // 0 for null
// Decimal number at the start of the text (optional sign, leading blanks); 0 when none.
// Saturates at the int range instead of overflowing.
int gen_atoi(const std::string& text);
// Same, starting at *it; *it is advanced past the digits read.
int gen_atoi(const std::string& text, std::string::const_iterator* it);
std::string gen_itoa(int value, int base = 10);
// printf into out, replacing it; out may also be one of the arguments.
void stl_sprintf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

#endif  // GEN_EXPORT_H
