// Lines read once per text. A file lists the lines of a block kind's generic description
// again for every block of that kind: the text after a line's leading fields repeats, and
// only the leading fields (the place, the bit address) change. A reader whose decoding of
// that text depends on nothing else keeps what it decoded, by text, and for a later line of
// the same text skips the tokens and only writes.
//
// Only a decoding that made no report is kept, so every report is made as before: a line
// whose text made one is read and decoded again each time.
//
// A reader keeps one memo for all its files (its storage is allocated once) and forgets
// what it decoded before every file with clear(), which costs nothing per slot: a slot
// counts only when it was filled since the last clear.
#ifndef FABGEN3_LINE_MEMO_H
#define FABGEN3_LINE_MEMO_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fabgen3_short_text.h"
#include "fabgen_rba_file.h"
#include "msg_export.h"

// DECODED: what the reader decodes from the text, default-constructed before each decoding.
// SLOTS: how many texts it keeps at most (a power of two; about twice the texts of the
// generic block). Eight slots per hash: a ninth text there takes the place of one of them,
// and a clash only costs a decoding (with two, a generic block of a few hundred texts lost one
// in six to clashes).
template <class DECODED, std::size_t SLOTS = 256>
class FABGEN3_LINE_MEMO {
  static constexpr unsigned WAYS = 8;
  static_assert(SLOTS >= WAYS && (SLOTS & (SLOTS - 1)) == 0, "a power of two");

 public:
  // The decoding of the rest of the current line: the kept one when its text was decoded
  // before (the line is then skipped), else read(file, decoded) on a fresh DECODED, kept
  // when it made no report. Valid until the next call.
  template <class READ>
  const DECODED& read(FABGEN_RBA_FILE& file, READ&& read_text) {
    const std::string_view text = file.peek_rest_of_line();
    if (text.data() == nullptr) {
      // No record line open: the tokens come from the lines that follow.
      m_scratch = DECODED();
      read_text(file, m_scratch);
      return m_scratch;
    }
    // The slots are made with the first line: a builder whose files have none of these lines,
    // as a fuzzer's short inputs, allocates nothing for them.
    if (m_slots.empty()) m_slots.resize(SLOTS);
    SLOT* const bucket = &m_slots[bucket_of(text)];
    for (unsigned k = 0; k < WAYS; ++k) {
      if (bucket[k].generation == m_generation && fabgen3_same_text(bucket[k].text, text)) {
        file.skip_peeked(text);
        return bucket[k].decoded;
      }
    }
    m_scratch = DECODED();
    const std::size_t reports = MSG_INTERNAL_ERROR::get_report_count();
    read_text(file, m_scratch);
    if (MSG_INTERNAL_ERROR::get_report_count() == reports) {
      SLOT* slot = nullptr;
      for (unsigned k = 0; k < WAYS && slot == nullptr; ++k)
        if (bucket[k].generation != m_generation) slot = &bucket[k];
      if (slot == nullptr) slot = &bucket[m_turn = (m_turn + 1) % WAYS];
      // The text is still in the buffer: the tokens of its own line do not move it.
      slot->text.assign(text.data(), text.size());
      slot->decoded = m_scratch;
      slot->generation = m_generation;
    }
    return m_scratch;
  }

  // Forgets every kept decoding (before a file: the decodings name the die's groups);
  // answers the memo.
  FABGEN3_LINE_MEMO& clear() {
    m_turn = 0;
    if (++m_generation == 0) {
      // The stamp wrapped: slots of the first round would count again.
      for (SLOT& slot : m_slots) slot.generation = 0;
      m_generation = 1;
    }
    return *this;
  }

 private:
  struct SLOT {
    // Room for a usual text: a slot's first text then takes no allocation of its own, so
    // files read one after another allocate as much as they free.
    SLOT() { text.reserve(TEXT_ROOM); }
    std::string text;
    DECODED decoded;
    std::uint32_t generation = 0;  // kept since the clear that set m_generation to this; 0: never
  };
  static constexpr std::size_t TEXT_ROOM = 64;

  // Eight bytes at a time, the products independent of each other (a byte-serial hash cost
  // more than reading the tokens); the bucket from the top bits, which every byte reaches.
  static std::size_t bucket_of(std::string_view text) {
    const char* const p = text.data();
    const std::size_t n = text.size();
    std::uint64_t h = n;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      std::uint64_t w;
      std::memcpy(&w, p + i, 8);
      h += w * (0x9E3779B97F4A7C15ull + 2 * i);
    }
    for (; i < n; ++i) h += (static_cast<unsigned char>(p[i]) + 1ull) << (8 * (i % 8));
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return static_cast<std::size_t>(h >> 32) % (SLOTS / WAYS) * WAYS;
  }

  std::vector<SLOT> m_slots;  // SLOTS of them once a line came
  DECODED m_scratch;
  unsigned m_turn = 0;
  std::uint32_t m_generation = 1;
};

#endif  // FABGEN3_LINE_MEMO_H
