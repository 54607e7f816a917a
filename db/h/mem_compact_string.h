// A text of 12 bytes for records kept by the million (the BVP file's nodes and wires): up to
// 11 characters in place, longer texts in tracked heap memory (the length in front of the
// characters). A std::string takes 32 bytes whatever its length, and a list of a million
// wires with four texts each was most of the memory a DURNE read used.
#ifndef MEM_COMPACT_STRING_H
#define MEM_COMPACT_STRING_H

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

#include "mem_export.h"

class MEM_COMPACT_STRING {
 public:
  MEM_COMPACT_STRING() noexcept { set_inline_size(0); }
  MEM_COMPACT_STRING(const char* text) { init(text, std::strlen(text)); }  // NOLINT: converts like a string
  MEM_COMPACT_STRING(std::string_view text) { init(text.data(), text.size()); }
  MEM_COMPACT_STRING(const MEM_COMPACT_STRING& o) { init(o.data(), o.size()); }
  MEM_COMPACT_STRING(MEM_COMPACT_STRING&& o) noexcept {
    std::memcpy(m_bytes, o.m_bytes, sizeof(m_bytes));
    o.set_inline_size(0);
  }
  ~MEM_COMPACT_STRING() { release(); }

  MEM_COMPACT_STRING& operator=(const MEM_COMPACT_STRING& o) {
    if (this != &o) assign(o.data(), o.size());
    return *this;
  }
  MEM_COMPACT_STRING& operator=(MEM_COMPACT_STRING&& o) noexcept {
    if (this != &o) {
      release();
      std::memcpy(m_bytes, o.m_bytes, sizeof(m_bytes));
      o.set_inline_size(0);
    }
    return *this;
  }
  MEM_COMPACT_STRING& operator=(const char* text) { return assign(text, std::strlen(text)); }
  MEM_COMPACT_STRING& operator=(std::string_view text) { return assign(text.data(), text.size()); }

  MEM_COMPACT_STRING& assign(const char* text, std::size_t length) {
    // A short text over a short one stays in place (memmove: the text may lie in this
    // object); going through a fresh object would store it byte by byte and load it back
    // as words, a stall on every BVP record.
    if (length <= INLINE_CAPACITY && !on_heap()) {
      if (length != 0) std::memmove(m_bytes, text, length);
      set_inline_size(length);
      return *this;
    }
    // The text may lie in this object: copy it before the old storage goes.
    MEM_COMPACT_STRING fresh;
    fresh.init(text, length);
    *this = std::move(fresh);
    return *this;
  }

  bool on_heap() const noexcept { return static_cast<unsigned char>(m_bytes[LAST]) == HEAP_MARK; }
  std::size_t size() const noexcept {
    if (!on_heap()) return INLINE_CAPACITY - static_cast<unsigned char>(m_bytes[LAST]);
    std::size_t n;
    std::memcpy(&n, heap_block(), sizeof(n));
    return n;
  }
  bool empty() const noexcept { return size() == 0; }
  const char* data() const noexcept { return on_heap() ? heap_block() + sizeof(std::size_t) : m_bytes; }
  const char* c_str() const noexcept { return data(); }
  operator std::string_view() const noexcept { return {data(), size()}; }  // NOLINT: reads like a string
  std::string str() const { return std::string(data(), size()); }

  friend bool operator==(const MEM_COMPACT_STRING& a, const MEM_COMPACT_STRING& b) noexcept {
    return std::string_view(a) == std::string_view(b);
  }
  friend bool operator!=(const MEM_COMPACT_STRING& a, const MEM_COMPACT_STRING& b) noexcept { return !(a == b); }
  friend bool operator==(const MEM_COMPACT_STRING& a, const char* b) noexcept { return std::string_view(a) == b; }
  friend bool operator!=(const MEM_COMPACT_STRING& a, const char* b) noexcept { return !(a == b); }
  friend bool operator==(const MEM_COMPACT_STRING& a, const std::string& b) noexcept {
    return std::string_view(a) == b;
  }
  friend bool operator!=(const MEM_COMPACT_STRING& a, const std::string& b) noexcept { return !(a == b); }
  friend std::ostream& operator<<(std::ostream& out, const MEM_COMPACT_STRING& s) { return out << std::string_view(s); }

 private:
  // In place: the characters, a zero after them, and in the last byte 11 minus the length
  // (so a text of 11 characters ends on that byte's zero). On the heap: the pointer to a
  // block of the length, the characters and a zero; the last byte HEAP_MARK.
  static constexpr std::size_t LAST = 11;
  static constexpr std::size_t INLINE_CAPACITY = 11;
  static constexpr unsigned char HEAP_MARK = 0xFF;

  static std::size_t block_bytes(std::size_t length) noexcept { return sizeof(std::size_t) + length + 1; }
  void set_inline_size(std::size_t n) noexcept {
    m_bytes[n] = '\0';
    m_bytes[LAST] = static_cast<char>(INLINE_CAPACITY - n);
  }
  char* heap_block() const noexcept {
    char* p;
    std::memcpy(&p, m_bytes, sizeof(p));
    return p;
  }
  void init(const char* text, std::size_t length) {
    if (length <= INLINE_CAPACITY) {
      if (length != 0) std::memcpy(m_bytes, text, length);
      set_inline_size(length);
      return;
    }
    char* p = static_cast<char*>(mem_stl_allocate(block_bytes(length)));
    std::memcpy(p, &length, sizeof(length));
    std::memcpy(p + sizeof(length), text, length);
    p[sizeof(length) + length] = '\0';
    std::memcpy(m_bytes, &p, sizeof(p));
    m_bytes[LAST] = static_cast<char>(HEAP_MARK);
  }
  void release() noexcept {
    if (on_heap()) mem_stl_deallocate(heap_block(), block_bytes(size()));
    set_inline_size(0);
  }

  char m_bytes[12];
};

#endif  // MEM_COMPACT_STRING_H
