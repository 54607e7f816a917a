// The RBA (and BVP) file and its line parsers. The reading loop runs once per configuration
// bit and real files have millions of lines, so the whole file sits in one buffer, tokens
// are handed out by pointer and the parser's strings are assigned in place (their capacity
// is reused): reading a line allocates nothing.
#include "fabgen_rba_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "msg_export.h"

namespace {

const char* const MODULE = "FABGEN";
const char* const PATH = "db/host/fabgen_rba_file";

inline bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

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

bool to_int(const char* p, std::size_t n, int& out) {
  long long v;
  if (!parse_number(p, n, v) || v < -2147483648LL || v > 2147483647LL) return false;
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

}  // namespace

// ---------------------------------------------------------------- FABGEN_RBA_FILE

FABGEN_RBA_FILE::FABGEN_RBA_FILE() {}
FABGEN_RBA_FILE::~FABGEN_RBA_FILE() {}

void FABGEN_RBA_FILE::reset() {
  m_pos = 0;
  m_pos_line = 1;
  m_line_end = 0;
  m_line_open = false;
  m_short_reported = false;
  m_end = false;
  m_line_number = 0;
}

bool FABGEN_RBA_FILE::open(const std::string& path) {
  m_buffer.clear();
  m_name = path;
  reset();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    m_end = true;
    return false;
  }
  bool ok = true;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    long size = std::ftell(f);
    if (size > 0) m_buffer.reserve(static_cast<std::size_t>(size));
    std::rewind(f);
  }
  char chunk[1 << 16];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof(chunk), f)) > 0) m_buffer.insert(m_buffer.end(), chunk, chunk + n);
  if (std::ferror(f)) ok = false;
  std::fclose(f);
  if (!ok) {
    m_buffer.clear();
    m_end = true;
  }
  return ok;
}

void FABGEN_RBA_FILE::open_text(const std::string& text, const std::string& name) {
  m_buffer.assign(text.begin(), text.end());
  m_name = name;
  reset();
}

bool FABGEN_RBA_FILE::next_record_line() {
  m_line_open = false;
  const std::size_t size = m_buffer.size();
  const char* buf = m_buffer.data();
  // Leave the line the position is in (the rest of a record or section line is not read).
  if (m_pos > 0 && m_pos < size && buf[m_pos - 1] != '\n') {
    const void* nl = std::memchr(buf + m_pos, '\n', size - m_pos);
    m_pos = nl != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nl) - buf) + 1 : size;
    if (nl != nullptr) ++m_pos_line;
  }
  while (m_pos < size) {
    std::size_t p = m_pos;
    while (p < size && is_blank(buf[p])) ++p;
    if (p < size && buf[p] != '\n' && buf[p] != '#') {
      const void* nl = std::memchr(buf + p, '\n', size - p);
      m_line_end = nl != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nl) - buf) : size;
      m_pos = p;
      m_line_open = true;
      m_short_reported = false;
      m_line_number = m_pos_line;
      return true;
    }
    // Blank or comment line.
    const void* nl = p < size ? std::memchr(buf + p, '\n', size - p) : nullptr;
    if (nl == nullptr) {
      m_pos = size;
      break;
    }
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
  while (p < m_line_end && is_blank(buf[p])) ++p;
  if (p >= m_line_end) {
    m_pos = p;
    return false;
  }
  std::size_t q = p;
  while (q < m_line_end && !is_blank(buf[q])) ++q;
  begin = buf + p;
  length = q - p;
  m_pos = q;
  return true;
}

bool FABGEN_RBA_FILE::next_token_any_line(const char*& begin, std::size_t& length) {
  const std::size_t size = m_buffer.size();
  const char* buf = m_buffer.data();
  // A "#" token opens a comment only as the first token of its line.
  std::size_t back = m_pos;
  while (back > 0 && is_blank(buf[back - 1])) --back;
  bool at_line_start = back == 0 || buf[back - 1] == '\n';
  for (;;) {
    while (m_pos < size && is_blank(buf[m_pos])) ++m_pos;
    if (m_pos >= size) {
      m_end = true;
      return false;
    }
    if (buf[m_pos] == '\n') {
      ++m_pos;
      ++m_pos_line;
      at_line_start = true;
      continue;
    }
    std::size_t q = m_pos;
    while (q < size && buf[q] != '\n' && !is_blank(buf[q])) ++q;
    if (at_line_start && buf[m_pos] == '#') {
      const void* nl = std::memchr(buf + q, '\n', size - q);
      m_pos = nl != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nl) - buf) : size;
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
  std::size_t e = m_line_end;
  while (p < e && is_blank(buf[p])) ++p;
  while (e > p && is_blank(buf[e - 1])) --e;
  begin = buf + p;
  length = e - p;
  m_pos = m_line_end;
}

void FABGEN_RBA_FILE::report_short_line() {
  if (m_short_reported) return;
  m_short_reported = true;
  char text[64];
  std::snprintf(text, sizeof(text), "RBA line %u: expected more tokens", m_line_number);
  MSG_INTERNAL_ERROR::report(text, MODULE, PATH, __LINE__);
}

void FABGEN_RBA_FILE::report_not_a_number(const char* begin, std::size_t length) {
  std::string text = "RBA line " + std::to_string(m_line_number) + ": expected a number, got \"";
  text.append(begin, length > 64 ? 64 : length);
  if (length > 64) text += "...";
  text += "\"";
  MSG_INTERNAL_ERROR::report(text, MODULE, PATH, __LINE__);
}

FABGEN_RBA_FILE& FABGEN_RBA_FILE::operator>>(std::string& out) {
  const char* b = nullptr;
  std::size_t n = 0;
  if (next_token(b, n))
    out.assign(b, n);
  else
    out.clear();
  return *this;
}

FABGEN_RBA_FILE& FABGEN_RBA_FILE::operator>>(unsigned& out) {
  const char* b = nullptr;
  std::size_t n = 0;
  out = 0;
  if (next_token(b, n) && !to_unsigned(b, n, out)) {
    out = 0;
    report_not_a_number(b, n);
  }
  return *this;
}

FABGEN_RBA_FILE& FABGEN_RBA_FILE::operator>>(int& out) {
  const char* b = nullptr;
  std::size_t n = 0;
  out = 0;
  if (next_token(b, n) && !to_int(b, n, out)) {
    out = 0;
    report_not_a_number(b, n);
  }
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
  m_prefix.assign(b, n);
  if (b[0] == '$') {
    m_section_name.assign(b, n);
    file.close_record_line();
    return false;
  }
  return true;
}

bool FABGEN_JEV_RBA_LINE_PARSER::read_int_field(FABGEN_RBA_FILE& file, int& out) {
  const char* b = nullptr;
  std::size_t n = 0;
  out = 0;
  if (!file.next_token_in_line(b, n)) {
    file.report_short_line();
    return false;
  }
  if (!to_int(b, n, out)) {
    out = 0;
    file.report_not_a_number(b, n);
    return false;
  }
  return true;
}

bool FABGEN_JEV_RBA_LINE_PARSER::read_unsigned_field(FABGEN_RBA_FILE& file, unsigned& out) {
  const char* b = nullptr;
  std::size_t n = 0;
  out = 0;
  if (!file.next_token_in_line(b, n)) {
    file.report_short_line();
    return false;
  }
  if (!to_unsigned(b, n, out)) {
    out = 0;
    file.report_not_a_number(b, n);
    return false;
  }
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
  m_version_value.assign(b, n);
  return true;
}

bool FABGEN_JEV_RBA_LINE_PARSER::read_rba_blocks_prefix(FABGEN_RBA_FILE& file) {
  if (!begin_record(file)) return false;
  read_int_field(file, m_rba_x);
  read_int_field(file, m_rba_y);
  for (unsigned& v : m_block_values) read_unsigned_field(file, v);
  m_x = m_rba_x;
  m_y = m_rba_y;
  // The first row at a place keeps it; CRAM and CFF lines there see its values 1-4.
  m_blocks_by_rba.emplace(rba_key(m_rba_x, m_rba_y), std::array<unsigned, 4>{m_block_values[0], m_block_values[1],
                                                                             m_block_values[2], m_block_values[3]});
  return true;
}

bool FABGEN_JEV_RBA_LINE_PARSER::read_rba_table_prefix(FABGEN_RBA_FILE& file) { return begin_record(file); }

bool FABGEN_JEV_RBA_LINE_PARSER::read_cram_like(FABGEN_RBA_FILE& file) {
  if (!begin_record(file)) return false;
  read_int_field(file, m_rba_x);
  read_int_field(file, m_rba_y);
  read_int_field(file, m_x);
  read_int_field(file, m_y);
  read_int_field(file, m_z);
  read_int_field(file, m_bit_address);
  auto it = m_blocks_by_rba.find(rba_key(m_rba_x, m_rba_y));
  for (unsigned k = 0; k < 4; ++k) m_block_values[k] = it != m_blocks_by_rba.end() ? it->second[k] : 0;
  m_block_values[4] = 0;
  m_block_values[5] = 0;
  return true;
}

bool FABGEN_JEV_RBA_LINE_PARSER::read_rba_cram_prefix(FABGEN_RBA_FILE& file) { return read_cram_like(file); }

bool FABGEN_JEV_RBA_LINE_PARSER::read_rba_cff_prefix(FABGEN_RBA_FILE& file) { return read_cram_like(file); }

bool FABGEN_JEV_RBA_LINE_PARSER::read_rba_dprio_prefix(FABGEN_RBA_FILE& file) {
  if (!begin_record(file)) return false;
  read_int_field(file, m_bit_address);
  return true;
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

std::size_t FABGEN_JEV_RBA_LINE_PARSER_WITH_Z::PLACE_KEY_HASH::operator()(const PLACE_KEY& k) const {
  unsigned long long h = static_cast<unsigned>(k.element) * 0x9E3779B97F4A7C15ull;
  h ^= static_cast<unsigned>(k.x) + 0x7F4A7C15ull + (h << 6) + (h >> 2);
  h ^= static_cast<unsigned>(k.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
  h ^= static_cast<unsigned>(k.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
  return static_cast<std::size_t>(h ^ (k.with_z ? 1u : 0u));
}

void FABGEN_JEV_RBA_LINE_PARSER_WITH_Z::index_element(DEV_ELEMENT_ENUM element) const {
  m_indexed_elements[element] = true;
  if (m_basic_info == nullptr || m_die_info == nullptr) return;
  const DEV_ELEMENT_DESC* desc = m_basic_info->get_element_by_enum(element);
  if (desc == nullptr) return;
  unsigned n = m_die_info->get_num_instances(desc);
  for (unsigned i = 0; i < n; ++i) {
    unsigned gid = m_die_info->get_gid_of_instance(desc, i);
    DEV_LOCATION loc;
    if (gid == DEV_ILLEGAL_GLOBAL_ID || !m_die_info->get_location_of_gid(gid, loc)) continue;
    int x = loc[DEV_LOCATION_X], y = loc[DEV_LOCATION_Y], z = loc[DEV_LOCATION_Z];
    // The first instance at a place answers for it.
    m_instance_by_place.emplace(PLACE_KEY{element, x, y, z, true}, static_cast<int>(i));
    m_instance_by_place.emplace(PLACE_KEY{element, x, y, 0, false}, static_cast<int>(i));
  }
}

int FABGEN_JEV_RBA_LINE_PARSER_WITH_Z::find_instance(DEV_ELEMENT_ENUM element, int x, int y, int z, bool with_z) const {
  if (m_indexed_elements.find(element) == m_indexed_elements.end()) index_element(element);
  auto it = m_instance_by_place.find(PLACE_KEY{element, x, y, with_z ? z : 0, with_z});
  return it != m_instance_by_place.end() ? it->second : -1;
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
