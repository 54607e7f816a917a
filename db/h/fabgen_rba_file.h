// The RBA (and BVP) file of the host tool and its line parsers. Layout of a line and the
// leading fields each prefix reader takes: docs/host.md.
#ifndef FABGEN_RBA_FILE_H
#define FABGEN_RBA_FILE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dev_export.h"

class FABGEN_JEV_RBA_LINE_PARSER;

// An open RBA or BVP file: text, one record per line, tokens separated by blanks or tabs.
// The file is read in pieces through one buffer that holds at least the current line, so
// memory stays bounded however large the file; tokens are read without per-token
// allocation.
class FABGEN_RBA_FILE {
 public:
  FABGEN_RBA_FILE();
  ~FABGEN_RBA_FILE();
  FABGEN_RBA_FILE(const FABGEN_RBA_FILE&) = delete;
  FABGEN_RBA_FILE& operator=(const FABGEN_RBA_FILE&) = delete;

  // Host side. open() answers false (nothing open) when the file cannot be read.
  bool open(const std::string& path);
  void open_text(const std::string& text, const std::string& name = "<text>");
  const std::string& get_name() const { return m_name; }

  // The next token of the current record line (see docs/host.md for reading across
  // lines where no record line is open). Past the end of the line: "" or 0, and one
  // report of the short line. A token that is no number read into a number: 0 and a report.
  FABGEN_RBA_FILE& operator>>(std::string& out);
  // The same token as a view into the file's buffer, without a copy. On a record line it
  // stays valid until the next line is read (the whole line is in the buffer while its
  // tokens are read); across lines, until the next read. The readers' hot loops take their
  // name tokens this way.
  FABGEN_RBA_FILE& operator>>(std::string_view& out) {
    if (m_line_open) {
      // The token of a record line, the common case, read in place here.
      const char* const buf = m_buffer.data();
      const char* t = buf + m_pos;
      while (rba_is_blank(*t)) ++t;
      if (*t != '\n') {
        const char* const q = rba_token_end(t + 1);
        m_pos = static_cast<std::size_t>(q - buf);
        out = std::string_view(t, static_cast<std::size_t>(q - t));
        return *this;
      }
    }
    return read_view(out);
  }
  // Numbers: a plain decimal token of a record line is read here in place; any other case
  // (another form, a short line, reading across lines) goes to the checked reader.
  FABGEN_RBA_FILE& operator>>(unsigned& out) {
    int v;
    if (m_line_open && scan_plain_number(v)) {
      out = static_cast<unsigned>(v);  // as strtoul: -1 is 4294967295
      return *this;
    }
    return read_unsigned(out);
  }
  FABGEN_RBA_FILE& operator>>(int& out) {
    if (m_line_open && scan_plain_number(out)) return *this;
    return read_int(out);
  }

  // The rest of the current record line, from the position to its line end (blanks and all),
  // without reading it; a view without data when no record line is open. Valid as a >> view
  // is. A reader that has read the same text before may take the line whole with
  // skip_peeked() instead of reading its tokens again: the same text has the same tokens.
  std::string_view peek_rest_of_line() const {
    if (!m_line_open) return std::string_view();
    const char* const begin = m_buffer.data() + m_pos;
    const void* const nl = std::memchr(begin, '\n', m_complete - m_pos);
    return std::string_view(begin, static_cast<std::size_t>(static_cast<const char*>(nl) - begin));
  }
  // Moves past `rest`, what peek_rest_of_line() answered for the current line.
  void skip_peeked(std::string_view rest) {
    if (m_line_open && rest.data() == m_buffer.data() + m_pos) m_pos += rest.size();
  }

  // Set once the file has been read to its end.
  bool get_end_flag() const { return m_end; }
  bool eof() const { return m_end; }
  void set_end_flag() { m_end = true; }
  // Physical line number (from 1) of the current record line, or of the last line read.
  unsigned get_line_number() const { return m_line_number; }
  // How many tokens the file could not give so far: numbers that were no number or too large
  // (each reported, read as 0), and tokens read past the end of a record line (read as "" or 0,
  // the line reported once). A reader that must not build a record on such a token compares it
  // before and after the record.
  unsigned get_refused_token_count() const { return m_refused_tokens; }

 private:
  friend class FABGEN_JEV_RBA_LINE_PARSER;
  // Blanks separate tokens (a carriage return before the line end is a blank); a blank or
  // the line end ends a token.
  static bool rba_is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r' && c != '\n'); }
  static bool rba_ends_token(char c) {
    const unsigned u = static_cast<unsigned char>(c);
    return u <= 32 && ((1ull << u) & ((1ull << 32) | (0x1Full << 9))) != 0;  // blank or line end
  }
  // The end of the token that starts before p: the first blank or line end from p on. Eight
  // bytes at a time: a byte below 0x21 is flagged (every blank and the line end are), the
  // first flagged byte is checked exactly. The current line is whole in the buffer and
  // bytes follow every line end there (see fabgen_rba_file.cpp), so the reads stay in it.
  static const char* rba_token_end(const char* p) {
    for (;;) {
      std::uint64_t w;
      std::memcpy(&w, p, sizeof(w));
      const std::uint64_t low = (w - 0x2121212121212121ull) & ~w & 0x8080808080808080ull;
      if (low == 0) {
        p += 8;
        continue;
      }
      p += __builtin_ctzll(low) / 8;  // bytes in memory order: the buffer is read little-endian
      if (rba_ends_token(*p)) return p;
      ++p;  // a control byte inside the token
    }
  }
  // The common form of a numeric token of the current record line: an optional minus sign
  // and up to nine digits (so no overflow), then a blank or the line end. Reads it and
  // answers true; any other form answers false and leaves the position.
  bool scan_plain_number(int& value) {
    const char* const buf = m_buffer.data();
    const char* q = buf + m_pos;
    while (rba_is_blank(*q)) ++q;
    const bool negative = *q == '-';
    if (negative) ++q;
    unsigned d = static_cast<unsigned>(static_cast<unsigned char>(*q)) - '0';
    if (d > 9) return false;
    const char* const digits = q;
    unsigned v = d;  // wraps past nine digits, which are refused below
    for (;;) {
      d = static_cast<unsigned>(static_cast<unsigned char>(*++q)) - '0';
      if (d > 9) break;
      v = v * 10 + d;
    }
    if (q - digits > 9 || !rba_ends_token(*q)) return false;
    value = negative ? -static_cast<int>(v) : static_cast<int>(v);
    m_pos = static_cast<std::size_t>(q - buf);
    return true;
  }
  // The checked readers behind the >> operators.
  FABGEN_RBA_FILE& read_view(std::string_view& out);
  FABGEN_RBA_FILE& read_int(int& out);
  FABGEN_RBA_FILE& read_unsigned(unsigned& out);
  template <class T>
  FABGEN_RBA_FILE& read_number(T& out);
  // Parser side: moves to the next line that holds a record (skipping blank and comment
  // lines) and makes it the current record line; false (and the end flag) at the end.
  bool next_record_line();
  // Next token of the current record line; false when the line has no more.
  bool next_token_in_line(const char*& begin, std::size_t& length);
  // Next token of the current record line read as a number: 1 a number (in value), 0 no
  // more tokens, -1 a token that is no number or has too many digits (begin, length).
  int next_number_in_line(long long& value, const char*& begin, std::size_t& length);
  // Next token for >>: of the current record line (a short line is reported once) or,
  // where no record line is open, of the following lines (the end flag at the end).
  bool next_token(const char*& begin, std::size_t& length);
  bool next_token_any_line(const char*& begin, std::size_t& length);
  // Closes the current record line: >> then reads across lines.
  void close_record_line() { m_line_open = false; }
  // The untouched rest of the current record line (version values).
  void take_rest_of_line(const char*& begin, std::size_t& length);
  void reset();
  void report_short_line();
  void report_not_a_number(const char* begin, std::size_t length);
  // "RBA line N: expected WHAT, got "TOKEN"".
  void report_expected(const char* what, const char* begin, std::size_t length);
  // Makes the line that starts at m_pos whole in the buffer (reading more of the file when
  // it is not); false when the file holds nothing more from there.
  bool have_line();
  // Reads more of the file behind the data held, keeping m_buffer[m_pos...]; stops once a
  // line end has come in or at the end of the file.
  void fill();

  std::string m_name;
  std::FILE* m_file = nullptr;  // while more of the file can come
  // The data held: m_buffer[0, m_size). It always ends in a line end once the file is read
  // to its end (one is added after a last line without one), and every line that the
  // reader is in is whole in it, so scanning a line needs no bounds checks.
  std::vector<char> m_buffer;
  std::size_t m_size = 0;
  std::size_t m_complete = 0;  // m_buffer[0, m_complete) ends in a line end (0: no line end held)
  std::size_t m_pos = 0;       // next unread byte
  unsigned m_pos_line = 1;     // physical line of m_pos
  bool m_line_open = false;
  bool m_short_reported = false;
  bool m_end = false;
  unsigned m_line_number = 0;
  unsigned m_refused_tokens = 0;
};

// Leading fields of the current line, read by the prefix readers. A prefix reader answers
// true while the line belongs to the current section; on a "$" line it makes that line's
// name the section name and answers false; at the end of the file it answers false and
// sets the file's end flag. A line whose leading fields are malformed (a field that is no
// number, too large or missing; a negative bit address) is reported and passed over: the
// reader goes on with the next line, so no reader sees it.
class FABGEN_JEV_RBA_LINE_PARSER {
 public:
  FABGEN_JEV_RBA_LINE_PARSER(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info);
  virtual ~FABGEN_JEV_RBA_LINE_PARSER() {}
  FABGEN_JEV_RBA_LINE_PARSER(const FABGEN_JEV_RBA_LINE_PARSER&) = delete;
  FABGEN_JEV_RBA_LINE_PARSER& operator=(const FABGEN_JEV_RBA_LINE_PARSER&) = delete;

  // Reads lines until the first section line; true when one was found.
  bool read_section_name(FABGEN_RBA_FILE& file);
  bool read_rba_version_prefix(FABGEN_RBA_FILE& file);
  bool read_rba_blocks_prefix(FABGEN_RBA_FILE& file);
  bool read_rba_table_prefix(FABGEN_RBA_FILE& file);
  bool read_rba_cram_prefix(FABGEN_RBA_FILE& file);
  bool read_rba_cff_prefix(FABGEN_RBA_FILE& file);
  bool read_rba_dprio_prefix(FABGEN_RBA_FILE& file);

  const std::string& get_section_name() const { return m_section_name; }
  // The line's first field: bit type ($CRAM), CFF name ($CFF), block name ($BLOCKS),
  // table name ($TABLES), version key, block word ($DPRIO). One string under several names.
  const std::string& get_prefix() const { return m_prefix; }
  const std::string& get_bit_type() const { return m_prefix; }
  const std::string& get_cff_name() const { return m_prefix; }
  const std::string& get_block_name() const { return m_prefix; }
  const std::string& get_table_name() const { return m_prefix; }
  const std::string& get_version_key() const { return m_prefix; }
  const std::string& get_block_word() const { return m_prefix; }
  const std::string& get_version_value() const { return m_version_value; }
  // Whether the line's first field is the text. The readers ask it on every line: a field
  // of up to 16 bytes is compared as two words, without a library call.
  bool prefix_is(std::string_view text) const {
    const std::size_t n = text.size();
    if (m_prefix.size() != n) return false;
    if (n < 8 || n > 16) return std::string_view(m_prefix) == text;
    std::uint64_t a0, b0, a1, b1;
    std::memcpy(&a0, m_prefix.data(), 8);
    std::memcpy(&b0, text.data(), 8);
    std::memcpy(&a1, m_prefix.data() + n - 8, 8);
    std::memcpy(&b1, text.data() + n - 8, 8);
    return a0 == b0 && a1 == b1;
  }

  int get_x() const { return m_x; }
  int get_y() const { return m_y; }
  void set_x(int x) { m_x = x; }
  void set_y(int y) { m_y = y; }
  int get_rba_x() const { return m_rba_x; }
  int get_rba_y() const { return m_rba_y; }
  int get_cram_bit_address() const { return m_bit_address; }
  int get_bit_address() const { return m_bit_address; }
  unsigned get_line_number() const { return m_line_number; }
  // Block-record numbers 1 to 6; 0 for another number.
  unsigned get_block_value(unsigned k) const { return (k >= 1 && k <= 6) ? m_block_values[k - 1] : 0; }

  // X = RBA_X / x_scale, Y = RBA_Y / y_scale (a scale of 0 gives 0).
  void calculate_sw_block_coordinates(unsigned x_scale, unsigned y_scale);
  unsigned calculate_dprio_base_register(int address) const;
  // Sets the hardware block coordinates, RBA_X and RBA_Y, that calculate_sw_block_coordinates
  // divides (a reader that finds a block's place in a row's tokens rather than in its fields).
  void update_hw_block_coordinates(int x, int y) {
    m_rba_x = x;
    m_rba_y = y;
  }

 protected:
  const DEV_BASIC_INFO* m_basic_info;
  const DEV_DIE_INFO* m_die_info;
  std::string m_section_name;
  std::string m_prefix;
  std::string m_version_value;
  int m_rba_x = 0, m_rba_y = 0;
  int m_x = 0, m_y = 0, m_z = 0;
  int m_bit_address = 0;
  unsigned m_line_number = 0;
  unsigned m_block_values[6] = {0, 0, 0, 0, 0, 0};

 private:
  // Starts a record: false on a "$" line or at the end (see above).
  bool begin_record(FABGEN_RBA_FILE& file);
  // A leading numeric field of the current line; a missing or malformed field is reported
  // and read as 0 (false): the caller passes the line over.
  bool read_int_field(FABGEN_RBA_FILE& file, int& out);
  bool read_unsigned_field(FABGEN_RBA_FILE& file, unsigned& out);
  // Whether the bit address just read is one (0 or more); a negative one is reported.
  bool bit_address_ok(FABGEN_RBA_FILE& file) const;
  bool read_cram_like(FABGEN_RBA_FILE& file);
  // The general way of read_cram_like, for every line its short way does not take.
  [[gnu::noinline]] bool read_cram_like_in_full(FABGEN_RBA_FILE& file);
  // Block values 1-4 of the $BLOCKS row at the line's RBA place, 5 and 6 cleared.
  void set_block_values();
  // The lead: the first token and the five place fields of the last CRAM-like line read in
  // the common form, as text and as numbers. The lines of a block repeat them, and a line
  // that starts with the same bytes (and a blank or its end after them) takes the numbers
  // without reading them again.
  bool same_lead(const char* t) const;
  static bool rba_ends_token_at(const char* p);
  void keep_lead_of(const char* begin, const char* end);
  static constexpr std::size_t LEAD_CAPACITY = 48;
  char m_lead[LEAD_CAPACITY] = {};
  std::size_t m_lead_size = 0;  // 0: none
  std::size_t m_lead_prefix_size = 0;
  std::size_t m_lead_prefix_next = 0;  // the prefix size of the line being read
  int m_lead_values[5] = {0, 0, 0, 0, 0};
  static unsigned long long rba_key(int x, int y) {
    return (static_cast<unsigned long long>(static_cast<unsigned>(x)) << 32) | static_cast<unsigned>(y);
  }
  // $BLOCKS rows by RBA coordinates: their block values 1-4 (the first row at a place).
  std::unordered_map<unsigned long long, std::array<unsigned, 4>> m_blocks_by_rba;
  // The last place looked up there and its values (lines of one block come together).
  bool m_last_rba_valid = false;
  unsigned long long m_last_rba_key = 0;
  std::array<unsigned, 4> m_last_rba_values = {{0, 0, 0, 0}};
};

class FABGEN_JEV_RBA_LINE_PARSER_WITH_Z : public FABGEN_JEV_RBA_LINE_PARSER {
 public:
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info, unsigned a,
                                    unsigned b, unsigned c);
  ~FABGEN_JEV_RBA_LINE_PARSER_WITH_Z() override {}

  int get_z() const { return m_z; }
  void set_z(int z) { m_z = z; }
  // Instance index of the element at (X, Y) or (X, Y, z); -1 when none.
  int calculate_block_index(DEV_ELEMENT_ENUM element) const;
  int calculate_block_index(DEV_ELEMENT_ENUM element, int z) const;
  // Gid of the element at (X, Y, sublocation); gid is left as it is when there is none.
  void calculate_block_gid(unsigned& gid, DEV_ELEMENT_ENUM element, unsigned sublocation) const;

 private:
  // Instance lookup by place, built once per element on first use: (element, X, Y) and
  // (element, X, Y, Z) -> first instance index there. One open-addressed table (linear
  // probing, at most half full): a large die's tens of thousands of places then cost no
  // allocation each.
  struct PLACE_SLOT {
    int element, with_z, x, y, z;
    int index;  // -1: an empty slot
  };
  static std::size_t place_slot(const PLACE_SLOT& key, std::size_t mask);
  static bool same_place(const PLACE_SLOT& a, const PLACE_SLOT& b) {
    return a.element == b.element && a.with_z == b.with_z && a.x == b.x && a.y == b.y && a.z == b.z;
  }
  void insert_place(const PLACE_SLOT& entry) const;  // a place keeps its first index
  int find_instance(DEV_ELEMENT_ENUM element, int x, int y, int z, bool with_z) const;
  void index_element(DEV_ELEMENT_ENUM element) const;

  [[maybe_unused]] unsigned m_a, m_b, m_c;  // the three numbers of the family; no lookup needs them
  mutable std::vector<PLACE_SLOT> m_places;
  mutable std::size_t m_place_count = 0;
  mutable std::vector<int> m_indexed_elements;
};

#endif  // FABGEN_RBA_FILE_H
