// The RBA (and BVP) file and its line parsers. The reading loop runs once per configuration
// bit and real files have millions of lines, so the file comes in through one buffer that
// holds the current line whole (memory stays bounded), tokens are handed out by pointer and
// the parser's strings are assigned in place (their capacity is reused): reading a line
// allocates nothing. The buffer always ends in a line end, so the scans of a line stop at
// its line end without bounds checks.
#include "fabgen_rba_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "msg_export.h"

namespace {

const char* const MODULE = "FABGEN";
const char* const PATH = "db/host/fabgen_rba_file";
// Bytes read at a time; the buffer grows beyond it only for a longer line.
constexpr std::size_t READ_SIZE = 1 << 20;
// Bytes kept behind the data: one for a line end after a last line without one, and room
// for rba_token_end to read eight bytes at a time up to a line end.
constexpr std::size_t SLACK = 16;

// Byte classes: a token byte, a blank (a carriage return before the line end is a blank),
// the line end.
enum : unsigned char { TOKEN = 0, BLANK = 1, LINE_END = 2 };
struct BYTE_CLASSES {
  unsigned char of[256];
  BYTE_CLASSES() {
    for (unsigned char& c : of) c = TOKEN;
    for (unsigned char c : {' ', '\t', '\r', '\v', '\f'}) of[c] = BLANK;
    of[static_cast<unsigned char>('\n')] = LINE_END;
  }
};
const BYTE_CLASSES CLASSES;
inline unsigned char class_of(char c) { return CLASSES.of[static_cast<unsigned char>(c)]; }
inline bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r' && c != '\n'); }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The common form of a numeric token, read in place: an optional minus sign and up to nine
// digits (so no overflow), then a blank or the line end. Answers the position past it, or
// null for any other form (a plus sign, more digits, other characters).
inline const char* scan_plain_number(const char* q, int& value) {
  if (*q == ' ') ++q;  // the usual single blank
  while (is_blank(*q)) ++q;
  const bool negative = *q == '-';
  if (negative) ++q;
  unsigned d = static_cast<unsigned>(static_cast<unsigned char>(*q)) - '0';
  if (d > 9) return nullptr;
  if (q[1] == ' ') {
    // One digit and the usual blank: most leading fields.
    value = negative ? -static_cast<int>(d) : static_cast<int>(d);
    return q + 1;
  }
  const char* const digits = q;
  unsigned v = d;  // wraps past nine digits, which are refused below
  for (;;) {
    d = static_cast<unsigned>(static_cast<unsigned char>(*++q)) - '0';
    if (d > 9) break;
    v = v * 10 + d;
  }
  if (q - digits > 9 || class_of(*q) == TOKEN) return nullptr;
  value = negative ? -static_cast<int>(v) : static_cast<int>(v);
  return q;
}

// Whether n bytes at a and b are the same; a token and the string it is compared with are
// short, so two overlapping eight-byte words cover them.
inline bool same_bytes(const char* a, const char* b, std::size_t n) {
  if (n < 8 || n > 16) return std::memcmp(a, b, n) == 0;
  std::uint64_t a0, b0, a1, b1;
  std::memcpy(&a0, a, 8);
  std::memcpy(&b0, b, 8);
  std::memcpy(&a1, a + n - 8, 8);
  std::memcpy(&b1, b + n - 8, 8);
  return a0 == b0 && a1 == b1;
}

// A decimal number with an optional sign, the whole token; false when it is none or has
// more digits than any 32-bit value needs.
bool parse_number(const char* p, std::size_t n, long long& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < n && (p[i] == '+' || p[i] == '-')) {
    negative = p[i] == '-';
    ++i;
  }
  if (i == n) return false;
  long long v = 0;
  for (; i < n; ++i) {
    if (!is_digit(p[i])) return false;
    v = v * 10 + (p[i] - '0');
    if (v > 0xFFFFFFFFLL) return false;
  }
  value = negative ? -v : v;
  return true;
}

bool int_range(long long v) { return v >= -2147483648LL && v <= 2147483647LL; }

bool to_int(const char* p, std::size_t n, int& out) {
  long long v;
  if (!parse_number(p, n, v) || !int_range(v)) return false;
  out = static_cast<int>(v);
  return true;
}

// As strtoul does: a negative value wraps ("-1" is 4294967295, the illegal gid).
bool to_unsigned(const char* p, std::size_t n, unsigned& out) {
  long long v;
  if (!parse_number(p, n, v)) return false;
  out = static_cast<unsigned>(v);
  return true;
}

// Replaces a string's text, reusing its capacity (short tokens: no allocation). Tokens are
// short and often as long as the one before them in the same string: the bytes are copied
// in place and the length changed by the few characters of difference, all inline.
inline void assign_text(std::string& s, const char* b, std::size_t n) {
  const std::size_t old = s.size();
  if (n > s.capacity()) {
    s.assign(b, n);
    return;
  }
  char* const d = &s[0];
  if (s.capacity() >= 15 && n <= 15) {
    // Sixteen bytes at once: the string holds at least that many (with its terminator) and
    // the buffer has SLACK bytes behind every line end.
    std::memcpy(d, b, 16);
  } else {
    const std::size_t common = n < old ? n : old;
    std::memcpy(d, b, common);
  }
  // The length, and the terminator behind it.
  if (n <= old)
    s.erase(n);
  else
    s.append(b + old, n - old);  // within the capacity: no allocation
}

}  // namespace

// ---------------------------------------------------------------- FABGEN_RBA_FILE

FABGEN_RBA_FILE::FABGEN_RBA_FILE() {}

FABGEN_RBA_FILE::~FABGEN_RBA_FILE() {
  if (m_file != nullptr) std::fclose(m_file);
}

void FABGEN_RBA_FILE::reset() {
  if (m_file != nullptr) std::fclose(m_file);
  m_file = nullptr;
  m_size = 0;
  m_complete = 0;
  m_pos = 0;
  m_pos_line = 1;
  m_line_open = false;
  m_short_reported = false;
  m_end = false;
  m_line_number = 0;
  m_refused_tokens = 0;
}

void FABGEN_RBA_FILE::fill() {
  // Keep what is unread from the current position on; everything before it is done with.
  if (m_pos > 0) {
    std::memmove(m_buffer.data(), m_buffer.data() + m_pos, m_size - m_pos);
    m_size -= m_pos;
    m_complete = m_complete > m_pos ? m_complete - m_pos : 0;
    m_pos = 0;
  }
  while (m_file != nullptr) {
    // Room for the piece and the slack behind the data.
    if (m_buffer.size() < m_size + READ_SIZE + SLACK) m_buffer.resize(m_size + READ_SIZE + SLACK);
    const std::size_t got = std::fread(m_buffer.data() + m_size, 1, READ_SIZE, m_file);
    const std::size_t start = m_size;
    m_size += got;
    if (got < READ_SIZE) {
      if (std::ferror(m_file)) {
        MSG_INTERNAL_ERROR::report("RBA file " + m_name + ": read error: " + std::strerror(errno), MODULE, PATH,
                                   __LINE__);
      }
      std::fclose(m_file);
      m_file = nullptr;
    }
    // The held data now ends at its last line end.
    for (std::size_t k = m_size; k > start; --k) {
      if (m_buffer[k - 1] == '\n') {
        m_complete = k;
        break;
      }
    }
    if (m_complete > start) break;
  }
  if (m_file == nullptr && m_size > m_complete) {
    m_buffer[m_size++] = '\n';  // the last line had no line end
    m_complete = m_size;
  }
}

bool FABGEN_RBA_FILE::have_line() {
  if (m_pos < m_complete) return true;
  if (m_file != nullptr) fill();
  return m_pos < m_complete;
}

bool FABGEN_RBA_FILE::open(const std::string& path) {
  m_name = path;
  reset();
  m_file = std::fopen(path.c_str(), "rb");
  if (m_file == nullptr) {
    m_end = true;
    return false;
  }
  // A file that cannot be read (a directory) fails here rather than later.
  m_buffer.resize(READ_SIZE + SLACK);
  const std::size_t got = std::fread(m_buffer.data(), 1, READ_SIZE, m_file);
  if (std::ferror(m_file)) {
    reset();
    m_end = true;
    return false;
  }
  m_size = got;
  if (got < READ_SIZE) {
    std::fclose(m_file);
    m_file = nullptr;
  }
  for (std::size_t k = m_size; k > 0; --k) {
    if (m_buffer[k - 1] == '\n') {
      m_complete = k;
      break;
    }
  }
  if (m_file == nullptr && m_size > m_complete) {
    m_buffer[m_size++] = '\n';
    m_complete = m_size;
  }
  return true;
}

void FABGEN_RBA_FILE::open_text(const std::string& text, const std::string& name) {
  m_name = name;
  reset();
  m_buffer.assign(text.begin(), text.end());
  if (!text.empty() && text.back() != '\n') m_buffer.push_back('\n');
  m_size = m_buffer.size();
  m_complete = m_size;
  m_buffer.resize(m_size + SLACK);
}

bool FABGEN_RBA_FILE::next_record_line() {
  m_line_open = false;
  const char* buf = m_buffer.data();
  // Leave the line the position is in (the rest of a record or section line is not read).
  // A reader that took every token stands on the line end.
  if (m_pos > 0 && m_pos < m_complete && buf[m_pos - 1] != '\n') {
    const void* nl = buf[m_pos] == '\n' ? buf + m_pos : std::memchr(buf + m_pos, '\n', m_complete - m_pos);
    m_pos = static_cast<std::size_t>(static_cast<const char*>(nl) - buf) + 1;
    ++m_pos_line;
  }
  for (;;) {
    if (!have_line()) break;
    buf = m_buffer.data();
    std::size_t p = m_pos;
    while (is_blank(buf[p])) ++p;
    if (buf[p] != '\n' && buf[p] != '#') {
      m_pos = p;
      m_line_open = true;
      m_short_reported = false;
      m_line_number = m_pos_line;
      return true;
    }
    // Blank or comment line.
    const void* nl = std::memchr(buf + p, '\n', m_complete - p);
    m_pos = static_cast<std::size_t>(static_cast<const char*>(nl) - buf) + 1;
    ++m_pos_line;
  }
  m_end = true;
  return false;
}

bool FABGEN_RBA_FILE::next_token_in_line(const char*& begin, std::size_t& length) {
  if (!m_line_open) return false;
  const char* buf = m_buffer.data();
  std::size_t p = m_pos;
  while (is_blank(buf[p])) ++p;
  if (buf[p] == '\n') {
    m_pos = p;
    return false;
  }
  const std::size_t q = static_cast<std::size_t>(FABGEN_RBA_FILE::rba_token_end(buf + p + 1) - buf);
  begin = buf + p;
  length = q - p;
  m_pos = q;
  return true;
}

int FABGEN_RBA_FILE::next_number_in_line(long long& value, const char*& begin, std::size_t& length) {
  if (!m_line_open) return 0;
  const char* const buf = m_buffer.data();
  const char* t = buf + m_pos;
  while (is_blank(*t)) ++t;
  if (*t == '\n') {
    m_pos = static_cast<std::size_t>(t - buf);
    return 0;
  }
  // A sign, then digits up to the first that makes the value too large for 32 bits.
  const char* q = t;
  if (*q == '-' || *q == '+') ++q;
  const char* const digits = q;
  long long v = 0;
  while (is_digit(*q) && v <= 0xFFFFFFFFLL) v = v * 10 + (*q++ - '0');
  const bool number = q != digits && v <= 0xFFFFFFFFLL && class_of(*q) != TOKEN;
  if (!number)
    while (class_of(*q) == TOKEN) ++q;  // the rest of the token that is no number
  value = *t == '-' ? -v : v;
  begin = t;
  length = static_cast<std::size_t>(q - t);
  m_pos = static_cast<std::size_t>(q - buf);
  return number ? 1 : -1;
}

bool FABGEN_RBA_FILE::next_token_any_line(const char*& begin, std::size_t& length) {
  const char* buf = m_buffer.data();
  // Right after a token of a held line (files read token by token, as the BVP file, are
  // mostly this): the line is whole in the buffer, and a token after another is no comment.
  if (m_pos > 0 && m_pos < m_complete && !is_blank(buf[m_pos - 1]) && buf[m_pos - 1] != '\n') {
    const char* t = buf + m_pos;
    while (is_blank(*t)) ++t;
    if (*t != '\n') {
      const char* const q = FABGEN_RBA_FILE::rba_token_end(t + 1);
      begin = t;
      length = static_cast<std::size_t>(q - t);
      m_pos = static_cast<std::size_t>(q - buf);
      m_line_number = m_pos_line;
      return true;
    }
  }
  // A "#" token opens a comment only as the first token of its line.
  std::size_t back = m_pos;
  while (back > 0 && is_blank(buf[back - 1])) --back;
  bool at_line_start = back == 0 || buf[back - 1] == '\n';
  for (;;) {
    if (!have_line()) {
      m_end = true;
      return false;
    }
    buf = m_buffer.data();
    while (is_blank(buf[m_pos])) ++m_pos;
    if (buf[m_pos] == '\n') {
      ++m_pos;
      ++m_pos_line;
      at_line_start = true;
      continue;
    }
    const std::size_t q = static_cast<std::size_t>(FABGEN_RBA_FILE::rba_token_end(buf + m_pos + 1) - buf);
    if (at_line_start && buf[m_pos] == '#') {
      const void* nl = std::memchr(buf + q, '\n', m_complete - q);
      m_pos = static_cast<std::size_t>(static_cast<const char*>(nl) - buf);
      continue;
    }
    begin = buf + m_pos;
    length = q - m_pos;
    m_pos = q;
    m_line_number = m_pos_line;
    return true;
  }
}

bool FABGEN_RBA_FILE::next_token(const char*& begin, std::size_t& length) {
  if (m_line_open) {
    if (next_token_in_line(begin, length)) return true;
    report_short_line();
    return false;
  }
  if (m_end) return false;
  return next_token_any_line(begin, length);
}

void FABGEN_RBA_FILE::take_rest_of_line(const char*& begin, std::size_t& length) {
  const char* buf = m_buffer.data();
  std::size_t p = m_pos;
  while (is_blank(buf[p])) ++p;
  const std::size_t line_end =
      static_cast<std::size_t>(static_cast<const char*>(std::memchr(buf + p, '\n', m_complete - p)) - buf);
  std::size_t e = line_end;
  while (e > p && is_blank(buf[e - 1])) --e;
  begin = buf + p;
  length = e - p;
  m_pos = line_end;
}

void FABGEN_RBA_FILE::report_short_line() {
  // Every token the line could not give counts: a reader drops the line on it as on a refused
  // number. The report is made once per line.
  ++m_refused_tokens;
  if (m_short_reported) return;
  m_short_reported = true;
  char text[64];
  std::snprintf(text, sizeof(text), "RBA line %u: expected more tokens", m_line_number);
  MSG_INTERNAL_ERROR::report(text, MODULE, PATH, __LINE__);
}

void FABGEN_RBA_FILE::report_not_a_number(const char* begin, std::size_t length) {
  ++m_refused_tokens;
  report_expected("a number", begin, length);
}

void FABGEN_RBA_FILE::report_expected(const char* what, const char* begin, std::size_t length) {
  std::string text = "RBA line " + std::to_string(m_line_number) + ": expected " + what + ", got \"";
  text.append(begin, length > 64 ? 64 : length);
  if (length > 64) text += "...";
  text += "\"";
  MSG_INTERNAL_ERROR::report(text, MODULE, PATH, __LINE__);
}

FABGEN_RBA_FILE& FABGEN_RBA_FILE::operator>>(std::string& out) {
  if (m_line_open) {
    // The token of a record line, the common case, in place.
    const char* const buf = m_buffer.data();
    const char* t = buf + m_pos;
    while (is_blank(*t)) ++t;
    if (*t != '\n') {
      const char* const q = FABGEN_RBA_FILE::rba_token_end(t + 1);
      m_pos = static_cast<std::size_t>(q - buf);
      assign_text(out, t, static_cast<std::size_t>(q - t));
      return *this;
    }
    m_pos = static_cast<std::size_t>(t - buf);
    report_short_line();
    out.clear();
    return *this;
  }
  const char* b = nullptr;
  std::size_t n = 0;
  if (next_token(b, n))
    assign_text(out, b, n);
  else
    out.clear();
  return *this;
}

// A number of the line in range of T: an int must fit; an unsigned wraps as strtoul does.
static bool number_fits(long long v, int& out) {
  if (!int_range(v)) return false;
  out = static_cast<int>(v);
  return true;
}
static bool number_fits(long long v, unsigned& out) {
  out = static_cast<unsigned>(v);  // as strtoul: -1 is 4294967295
  return true;
}
static bool to_number(const char* p, std::size_t n, int& out) { return to_int(p, n, out); }
static bool to_number(const char* p, std::size_t n, unsigned& out) { return to_unsigned(p, n, out); }

template <class T>
FABGEN_RBA_FILE& FABGEN_RBA_FILE::read_number(T& out) {
  const char* b = nullptr;
  std::size_t n = 0;
  out = 0;
  if (m_line_open) {
    long long v = 0;
    const int got = next_number_in_line(v, b, n);
    if (got == 0)
      report_short_line();
    else if (got != 1 || !number_fits(v, out)) {
      out = 0;
      report_not_a_number(b, n);
    }
    return *this;
  }
  if (next_token(b, n) && !to_number(b, n, out)) {
    out = 0;
    report_not_a_number(b, n);
  }
  return *this;
}

FABGEN_RBA_FILE& FABGEN_RBA_FILE::read_unsigned(unsigned& out) { return read_number(out); }
FABGEN_RBA_FILE& FABGEN_RBA_FILE::read_int(int& out) { return read_number(out); }

FABGEN_RBA_FILE& FABGEN_RBA_FILE::read_view(std::string_view& out) {
  const char* b = nullptr;
  std::size_t n = 0;
  if (next_token(b, n))
    out = std::string_view(b, n);
  else
    out = std::string_view();
  return *this;
}

// ---------------------------------------------------------------- FABGEN_JEV_RBA_LINE_PARSER

FABGEN_JEV_RBA_LINE_PARSER::FABGEN_JEV_RBA_LINE_PARSER(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info)
    : m_basic_info(basic_info), m_die_info(die_info) {}

bool FABGEN_JEV_RBA_LINE_PARSER::begin_record(FABGEN_RBA_FILE& file) {
  if (!file.next_record_line()) {
    m_line_number = file.get_line_number();
    return false;
  }
  m_line_number = file.get_line_number();
  const char* b = nullptr;
  std::size_t n = 0;
  file.next_token_in_line(b, n);  // a record line has a first token
  assign_text(m_prefix, b, n);
  if (b[0] == '$') {
    assign_text(m_section_name, b, n);
    file.close_record_line();
    return false;
  }
  return true;
}

bool FABGEN_JEV_RBA_LINE_PARSER::read_int_field(FABGEN_RBA_FILE& file, int& out) {
  const char* b = nullptr;
  std::size_t n = 0;
  long long v = 0;
  out = 0;
  const int got = file.next_number_in_line(v, b, n);
  if (got == 0) {
    file.report_short_line();
    return false;
  }
  if (got < 0 || !int_range(v)) {
    file.report_not_a_number(b, n);
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

bool FABGEN_JEV_RBA_LINE_PARSER::read_unsigned_field(FABGEN_RBA_FILE& file, unsigned& out) {
  const char* b = nullptr;
  std::size_t n = 0;
  long long v = 0;
  out = 0;
  const int got = file.next_number_in_line(v, b, n);
  if (got == 0) {
    file.report_short_line();
    return false;
  }
  if (got < 0) {
    file.report_not_a_number(b, n);
    return false;
  }
  out = static_cast<unsigned>(v);  // as strtoul: -1 is 4294967295
  return true;
}

bool FABGEN_JEV_RBA_LINE_PARSER::read_section_name(FABGEN_RBA_FILE& file) {
  // Lines before the first section hold nothing a reader takes.
  while (begin_record(file)) {
  }
  return !file.get_end_flag();
}

bool FABGEN_JEV_RBA_LINE_PARSER::read_rba_version_prefix(FABGEN_RBA_FILE& file) {
  if (!begin_record(file)) return false;
  const char* b = nullptr;
  std::size_t n = 0;
  file.take_rest_of_line(b, n);
  assign_text(m_version_value, b, n);
  return true;
}

bool FABGEN_JEV_RBA_LINE_PARSER::read_rba_blocks_prefix(FABGEN_RBA_FILE& file) {
  // A row with a malformed number is reported and passed over: its place keeps no values.
  bool whole = false;
  while (!whole) {
    if (!begin_record(file)) return false;
    whole = read_int_field(file, m_rba_x) && read_int_field(file, m_rba_y);
    for (unsigned i = 0; i < 6 && whole; ++i) whole = read_unsigned_field(file, m_block_values[i]);
  }
  m_x = m_rba_x;
  m_y = m_rba_y;
  // The first row at a place keeps it; CRAM and CFF lines there see its values 1-4.
  m_last_rba_valid = false;
  m_blocks_by_rba.emplace(rba_key(m_rba_x, m_rba_y), std::array<unsigned, 4>{m_block_values[0], m_block_values[1],
                                                                             m_block_values[2], m_block_values[3]});
  return true;
}

bool FABGEN_JEV_RBA_LINE_PARSER::read_rba_table_prefix(FABGEN_RBA_FILE& file) { return begin_record(file); }

bool FABGEN_JEV_RBA_LINE_PARSER::same_lead(const char* t) const {
  // Eight bytes at a time; the last word overlaps the one before (a lead has at least ten).
  const std::size_t n = m_lead_size;
  std::uint64_t a, b;
  for (std::size_t i = 0; i + 8 < n; i += 8) {
    std::memcpy(&a, m_lead + i, 8);
    std::memcpy(&b, t + i, 8);
    if (a != b) return false;
  }
  std::memcpy(&a, m_lead + n - 8, 8);
  std::memcpy(&b, t + n - 8, 8);
  return a == b;
}

bool FABGEN_JEV_RBA_LINE_PARSER::rba_ends_token_at(const char* p) { return FABGEN_RBA_FILE::rba_ends_token(*p); }

void FABGEN_JEV_RBA_LINE_PARSER::keep_lead_of(const char* begin, const char* end) {
  const std::size_t n = static_cast<std::size_t>(end - begin);
  if (n < 8 || n > LEAD_CAPACITY) {
    m_lead_size = 0;
    return;
  }
  std::memcpy(m_lead, begin, n);
  m_lead_size = n;
  m_lead_prefix_size = m_lead_prefix_next;
  m_lead_values[0] = m_rba_x;
  m_lead_values[1] = m_rba_y;
  m_lead_values[2] = m_x;
  m_lead_values[3] = m_y;
  m_lead_values[4] = m_z;
}

bool FABGEN_JEV_RBA_LINE_PARSER::bit_address_ok(FABGEN_RBA_FILE& file) const {
  if (m_bit_address >= 0) return true;
  // The address is the token just read: it ends at the position.
  const char* const buf = file.m_buffer.data();
  const char* const end = buf + file.m_pos;
  const char* begin = end;
  while (begin > buf && class_of(begin[-1]) == TOKEN) --begin;
  file.report_expected("a bit address", begin, static_cast<std::size_t>(end - begin));
  return false;
}

inline void FABGEN_JEV_RBA_LINE_PARSER::set_block_values() {
  const unsigned long long key = rba_key(m_rba_x, m_rba_y);
  if (!m_last_rba_valid || key != m_last_rba_key) {
    auto it = m_blocks_by_rba.find(key);
    for (unsigned i = 0; i < 4; ++i) m_last_rba_values[i] = it != m_blocks_by_rba.end() ? it->second[i] : 0;
    m_last_rba_key = key;
    m_last_rba_valid = true;
  }
  for (unsigned i = 0; i < 4; ++i) m_block_values[i] = m_last_rba_values[i];
  m_block_values[4] = 0;
  m_block_values[5] = 0;
}

bool FABGEN_JEV_RBA_LINE_PARSER::read_cram_like(FABGEN_RBA_FILE& file) {
  // Most lines repeat the lead of the line before and end in a plain bit address: those are
  // read here, with nothing else to keep. The file's state changes only once such a line is
  // read; any other line goes the general way, which reads it from the start.
  if (m_lead_size != 0) {
    const char* const buf = file.m_buffer.data();
    const std::size_t complete = file.m_complete;
    std::size_t pos = file.m_pos;
    const bool leave = pos > 0 && pos < complete && buf[pos - 1] != '\n';
    if (leave)
      pos =
          buf[pos] == '\n'
              ? pos + 1
              : static_cast<std::size_t>(static_cast<const char*>(std::memchr(buf + pos, '\n', complete - pos)) - buf) +
                    1;
    const char* const t = buf + pos;
    int address = -1;
    const char* next = nullptr;
    if (pos + m_lead_size <= complete && same_lead(t) && rba_ends_token_at(t + m_lead_size))
      next = scan_plain_number(t + m_lead_size, address);
    if (next != nullptr && address >= 0) {
      if (leave) ++file.m_pos_line;
      file.m_pos = static_cast<std::size_t>(next - buf);
      file.m_line_open = true;
      file.m_short_reported = false;
      file.m_line_number = file.m_pos_line;
      m_line_number = file.m_pos_line;
      const std::size_t n = m_lead_prefix_size;
      if (n != m_prefix.size() || !same_bytes(m_prefix.data(), t, n)) assign_text(m_prefix, t, n);
      m_rba_x = m_lead_values[0];
      m_rba_y = m_lead_values[1];
      m_x = m_lead_values[2];
      m_y = m_lead_values[3];
      m_z = m_lead_values[4];
      m_bit_address = address;
      set_block_values();
      return true;
    }
  }
  return read_cram_like_in_full(file);
}

bool FABGEN_JEV_RBA_LINE_PARSER::read_cram_like_in_full(FABGEN_RBA_FILE& file) {
  // A line whose leading fields are malformed is reported and passed over: the loop goes on
  // with the next line, which sets every field again.
  for (;;) {
    // The common case in one pass, without the general line and token readers: the line after
    // the current one is held whole and starts with a record's first token (no blank, comment
    // or section line). Anything else goes the general way (begin_record).
    const char* const buf = file.m_buffer.data();
    std::size_t pos = file.m_pos;
    if (pos > 0 && pos < file.m_complete && buf[pos - 1] != '\n') {
      // Leave the line the position is in, as next_record_line does.
      pos = buf[pos] == '\n'
                ? pos + 1
                : static_cast<std::size_t>(
                      static_cast<const char*>(std::memchr(buf + pos, '\n', file.m_complete - pos)) - buf) +
                      1;
      file.m_pos = pos;
      ++file.m_pos_line;
    }
    const char* t = buf + pos;
    const char* const line_start = t;
    // Each number goes straight to its field: gathering them in an array first and copying it
    // had the copy read back the fresh stores as one wide load, which stalls.
    int* const fields[6] = {&m_rba_x, &m_rba_y, &m_x, &m_y, &m_z, &m_bit_address};
    unsigned k = 0;
    bool keep_lead = false;
    if (m_lead_size != 0 && pos + m_lead_size <= file.m_complete && same_lead(t) &&
        rba_ends_token_at(t + m_lead_size)) {
      // The first token and the five place fields of the line before, byte for byte (the
      // lead holds no line end, so they are all of this line): the same values.
      const std::size_t n = m_lead_prefix_size;
      if (n != m_prefix.size() || !same_bytes(m_prefix.data(), t, n)) assign_text(m_prefix, t, n);
      file.m_line_open = true;
      file.m_short_reported = false;
      file.m_line_number = file.m_pos_line;
      m_line_number = file.m_pos_line;
      for (; k < 5; ++k) *fields[k] = m_lead_values[k];
      t += m_lead_size;
    } else if (pos < file.m_complete && class_of(*t) == TOKEN && *t != '#' && *t != '$') {
      const char* const q = FABGEN_RBA_FILE::rba_token_end(t + 1);
      const std::size_t n = static_cast<std::size_t>(q - t);
      // Lines of one kind come together: the prefix is mostly the one already held.
      if (n != m_prefix.size() || !same_bytes(m_prefix.data(), t, n)) assign_text(m_prefix, t, n);
      file.m_line_open = true;
      file.m_short_reported = false;
      file.m_line_number = file.m_pos_line;
      m_line_number = file.m_pos_line;
      t = q;
      m_lead_prefix_next = n;
      keep_lead = true;
    } else {
      if (!begin_record(file)) return false;
      t = file.m_buffer.data() + file.m_pos;  // the buffer may have moved
    }
    // The numbers in one pass over the line, the position kept in hand: a plain number of up
    // to nine digits, with its sign, that a blank or the line end follows. A field of any
    // other form, and all after it, go through read_int_field (which reports).
    for (; k < 6; ++k) {
      const char* const next = scan_plain_number(t, *fields[k]);
      if (next == nullptr) break;
      t = next;
      if (k == 4 && keep_lead) keep_lead_of(line_start, t);
    }
    file.m_pos = static_cast<std::size_t>(t - file.m_buffer.data());
    bool whole = true;
    for (unsigned i = k; i < 6 && whole; ++i) whole = read_int_field(file, *fields[i]);
    if (!whole || !bit_address_ok(file)) continue;  // reported; the next line
    set_block_values();
    return true;
  }
}

bool FABGEN_JEV_RBA_LINE_PARSER::read_rba_cram_prefix(FABGEN_RBA_FILE& file) { return read_cram_like(file); }

bool FABGEN_JEV_RBA_LINE_PARSER::read_rba_cff_prefix(FABGEN_RBA_FILE& file) { return read_cram_like(file); }

bool FABGEN_JEV_RBA_LINE_PARSER::read_rba_dprio_prefix(FABGEN_RBA_FILE& file) {
  // A line with a malformed or negative address is reported and passed over.
  for (;;) {
    if (!begin_record(file)) return false;
    if (read_int_field(file, m_bit_address) && bit_address_ok(file)) return true;
  }
}

void FABGEN_JEV_RBA_LINE_PARSER::calculate_sw_block_coordinates(unsigned x_scale, unsigned y_scale) {
  // Signed division: RBA coordinates may be negative (-1 on some lines).
  m_x = x_scale == 0 ? 0 : static_cast<int>(static_cast<long long>(m_rba_x) / static_cast<long long>(x_scale));
  m_y = y_scale == 0 ? 0 : static_cast<int>(static_cast<long long>(m_rba_y) / static_cast<long long>(y_scale));
}

unsigned FABGEN_JEV_RBA_LINE_PARSER::calculate_dprio_base_register(int address) const {
  return static_cast<unsigned>(address / 16);
}

// ---------------------------------------------------------------- FABGEN_JEV_RBA_LINE_PARSER_WITH_Z

FABGEN_JEV_RBA_LINE_PARSER_WITH_Z::FABGEN_JEV_RBA_LINE_PARSER_WITH_Z(const DEV_BASIC_INFO* basic_info,
                                                                     const DEV_DIE_INFO* die_info, unsigned a,
                                                                     unsigned b, unsigned c)
    : FABGEN_JEV_RBA_LINE_PARSER(basic_info, die_info), m_a(a), m_b(b), m_c(c) {}

std::size_t FABGEN_JEV_RBA_LINE_PARSER_WITH_Z::place_slot(const PLACE_SLOT& k, std::size_t mask) {
  unsigned long long h = static_cast<unsigned>(k.element) * 0x9E3779B97F4A7C15ull;
  h ^= static_cast<unsigned>(k.x) + 0x7F4A7C15ull + (h << 6) + (h >> 2);
  h ^= static_cast<unsigned>(k.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
  h ^= static_cast<unsigned>(k.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
  h ^= static_cast<unsigned>(k.with_z);
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  return static_cast<std::size_t>(h) & mask;
}

void FABGEN_JEV_RBA_LINE_PARSER_WITH_Z::insert_place(const PLACE_SLOT& entry) const {
  const std::size_t mask = m_places.size() - 1;
  for (std::size_t i = place_slot(entry, mask);; i = (i + 1) & mask) {
    PLACE_SLOT& slot = m_places[i];
    if (slot.index < 0) {
      slot = entry;
      ++m_place_count;
      return;
    }
    if (same_place(slot, entry)) return;
  }
}

void FABGEN_JEV_RBA_LINE_PARSER_WITH_Z::index_element(DEV_ELEMENT_ENUM element) const {
  m_indexed_elements.push_back(element);
  if (m_basic_info == nullptr || m_die_info == nullptr) return;
  const DEV_ELEMENT_DESC* desc = m_basic_info->get_element_by_enum(element);
  if (desc == nullptr) return;
  unsigned n = m_die_info->get_num_instances(desc);
  // Room for two entries per instance, the table at most half full.
  const std::size_t wanted = m_place_count + 2 * static_cast<std::size_t>(n);
  if (2 * wanted > m_places.size()) {
    std::size_t size = 16;
    while (size < 2 * wanted) size *= 2;
    std::vector<PLACE_SLOT> old(size, PLACE_SLOT{0, 0, 0, 0, 0, -1});
    m_places.swap(old);
    m_place_count = 0;
    for (const PLACE_SLOT& slot : old)
      if (slot.index >= 0) insert_place(slot);
  }
  for (unsigned i = 0; i < n; ++i) {
    unsigned gid = m_die_info->get_gid_of_instance(desc, i);
    DEV_LOCATION loc;
    if (gid == DEV_ILLEGAL_GLOBAL_ID || !m_die_info->get_location_of_gid(gid, loc)) continue;
    int x = loc[DEV_LOCATION_X], y = loc[DEV_LOCATION_Y], z = loc[DEV_LOCATION_Z];
    // The first instance at a place answers for it.
    insert_place(PLACE_SLOT{element, 1, x, y, z, static_cast<int>(i)});
    insert_place(PLACE_SLOT{element, 0, x, y, 0, static_cast<int>(i)});
  }
}

int FABGEN_JEV_RBA_LINE_PARSER_WITH_Z::find_instance(DEV_ELEMENT_ENUM element, int x, int y, int z, bool with_z) const {
  if (std::find(m_indexed_elements.begin(), m_indexed_elements.end(), static_cast<int>(element)) ==
      m_indexed_elements.end())
    index_element(element);
  if (m_places.empty()) return -1;
  const PLACE_SLOT key{element, with_z ? 1 : 0, x, y, with_z ? z : 0, 0};
  const std::size_t mask = m_places.size() - 1;
  for (std::size_t i = place_slot(key, mask);; i = (i + 1) & mask) {
    const PLACE_SLOT& slot = m_places[i];
    if (slot.index < 0) return -1;
    if (same_place(slot, key)) return slot.index;
  }
}

int FABGEN_JEV_RBA_LINE_PARSER_WITH_Z::calculate_block_index(DEV_ELEMENT_ENUM element) const {
  return find_instance(element, m_x, m_y, 0, false);
}

int FABGEN_JEV_RBA_LINE_PARSER_WITH_Z::calculate_block_index(DEV_ELEMENT_ENUM element, int z) const {
  return find_instance(element, m_x, m_y, z, true);
}

void FABGEN_JEV_RBA_LINE_PARSER_WITH_Z::calculate_block_gid(unsigned& gid, DEV_ELEMENT_ENUM element,
                                                            unsigned sublocation) const {
  int index = find_instance(element, m_x, m_y, static_cast<int>(sublocation), true);
  if (index < 0) return;
  const DEV_ELEMENT_DESC* desc = m_basic_info->get_element_by_enum(element);
  unsigned found = m_die_info->get_gid_of_instance(desc, static_cast<unsigned>(index));
  if (found != DEV_ILLEGAL_GLOBAL_ID) gid = found;
}
