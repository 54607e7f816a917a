// What the SERDES/DPA builders share (fabgen3_bromix_serdes_dpa.cpp, used by BROMIX, SORVIK
// and MOLTA, and fabgen3_durne_serdes_dpa.cpp, used by DURNE and PELTRA): the codes of the
// mapped settings both have, the shape of a bit-name rule with its whole-name or contained-
// word test, the range texts, the loopback rule and the report of an unknown bit name.
// Included after fabgen3_common.h: reports carry the includer's path, so each source file
// has its own copy (internal linkage).
#ifndef FABGEN3_SERDES_DPA_ROWS_H
#define FABGEN3_SERDES_DPA_ROWS_H

#include <cstddef>
#include <cstring>
#include <string>

// A mapped mux: `width` bits over an aux mux of one code per setting (-2: the setting has no
// code; -5: a bit slot no line supplies).
struct FABGEN3_SERDES_MAPPED_CODES {
  unsigned width;
  unsigned settings;
  int codes[7];
};
static const FABGEN3_SERDES_MAPPED_CODES FABGEN3_SERDES_TX_OUTPUT_SIGNAL = {2, 4, {0, 1, 2, 3}};
static const FABGEN3_SERDES_MAPPED_CODES FABGEN3_SERDES_TX_LOOPBACK = {2, 4, {1, 2, 3, 0}};
static const FABGEN3_SERDES_MAPPED_CODES FABGEN3_SERDES_HOLD_FIFO_UNTIL_LOCK = {1, 2, {1, -2}};
static const FABGEN3_SERDES_MAPPED_CODES FABGEN3_SERDES_PASS_CLK_UP_OR_DOWN = {2, 4, {-5, 1, 2, -5}};

// What a bit name sets, by its rule: the DUMB group's bit, bit k (the number at the end of the
// name) or a fixed bit of the STD group, the loopback bits, the DUMB group of index k, the
// receiver's programmable-invert bit k, or nothing.
enum FABGEN3_SERDES_BIT_ACTION {
  FABGEN3_SERDES_DUMB,
  FABGEN3_SERDES_BIT_K,
  FABGEN3_SERDES_FIXED_BIT,
  FABGEN3_SERDES_LOOPBACK,
  FABGEN3_SERDES_CONSUMED,
  FABGEN3_SERDES_INDEXED_DUMB,
  FABGEN3_SERDES_RX_INVERT,
};
struct FABGEN3_SERDES_BIT_ROW {
  bool whole_name;  // the name equals the word, else contains it
  const char* word;
  FABGEN3_SERDES_BIT_ACTION action;
  int type;
  int block_type;          // 128 receiver, 129 transmitter
  unsigned first, last;    // the range of k, or the fixed bit (first)
  const char* range_text;  // null: k is not checked
};
static const char* const FABGEN3_SERDES_RANGE_01 = "(mux_index >= 0) && (mux_index <= 1)";
static const char* const FABGEN3_SERDES_RANGE_02 = "(mux_index >= 0) && (mux_index <= 2)";
static const char* const FABGEN3_SERDES_RANGE_03 = "(mux_index >= 0) && (mux_index <= 3)";
static const char* const FABGEN3_SERDES_RANGE_09 = "(mux_index >= 0) && (mux_index <= 9)";
static const char* const FABGEN3_SERDES_RANGE_13 = "(mux_index >= 1) && (mux_index <= 3)";

// The first rule whose test the name passes; null for none.
template <std::size_t N>
static inline const FABGEN3_SERDES_BIT_ROW* fabgen3_find_serdes_bit_row(const FABGEN3_SERDES_BIT_ROW (&rows)[N],
                                                                        const std::string& name) {
  for (const FABGEN3_SERDES_BIT_ROW& row : rows)
    if (row.whole_name ? name == row.word : std::strstr(name.c_str(), row.word) != nullptr) return &row;
  return nullptr;
}

// Whether k passes the rule's range check (reported when it does not).
static inline bool fabgen3_serdes_k_in_range(const FABGEN3_SERDES_BIT_ROW& row, unsigned k) {
  return row.range_text == nullptr || FABGEN3_CHECK(k >= row.first && k <= row.last, row.range_text);
}

// A loopback bit k (1 to 3): k 2 is the receiver loopback DUMB group (type 2006) in
// `dumb_block`, k 1 and 3 are bits 0 and 1 of the transmitter loopback mux (type 2005) in
// `std_block`.
struct FABGEN3_SERDES_LOOPBACK_BIT {
  bool dumb;
  int type;
  int block_type;
  unsigned bit;
};
static inline FABGEN3_SERDES_LOOPBACK_BIT fabgen3_serdes_loopback_bit(unsigned k, int dumb_block, int std_block) {
  const bool dumb = k == 2;
  return {dumb, dumb ? 2006 : 2005, dumb ? dumb_block : std_block, k == 3 ? 1u : 0u};
}

static inline void fabgen3_report_unexpected_serdes_bit(const std::string& name) {
  std::string text;
  stl_sprintf(text, "Hey! Unexpected RBA Bit: %s", name.c_str());
  FABGEN3_REPORT(text);
}

#endif  // FABGEN3_SERDES_DPA_ROWS_H
