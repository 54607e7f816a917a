// A family interface table kept for the reading pass, with a hashed finder of the records
// that take a bit name. The interface handlers run once per interface bit; a table has up to
// some two hundred records, each matcher searching the name, so trying them all on every bit
// was most of a transceiver file's reading time. The first bit of a name finds the records
// that took it and remembers their positions; later bits of that name go straight to them,
// in the same order. Matching has no effect beyond its answer, except on a name whose CMU
// number is not a number (reported by the matchers that read it): such names are never
// remembered and have their records tried one by one as the bit is handled, so their
// reports keep their place among the handler's own.
//
// A file names thousands of interface signals, so the first bit of each is not cheap either:
// most records take only names holding a word of their own (their pattern). The words of a
// table go into a trie once; a new name is walked through it from each of its characters,
// and only the records whose word it holds (and those without one) have their matchers
// tried, in table order: the same records as trying them all.
#ifndef FABGEN3_HSSI_INTERFACE_INDEX_H
#define FABGEN3_HSSI_INTERFACE_INDEX_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fabgen3_molta_hssi_interface.h"

class FABGEN3_HSSI_INTERFACE_INDEX {
 public:
  // One family interface-signal table, in table order.
  using TABLE = MEM_VECTOR<FABGEN3_MOLTA_HSSI_INTERFACE_HELPER>;
  // Table positions, ascending.
  using POSITIONS = MEM_VECTOR<uint32_t>;
  // Names remembered at most; a file of that many distinct interface names is no real one,
  // and its further names are matched record by record.
  static constexpr std::size_t kMaxNames = 1u << 16;

  // The table, to be refilled: forgets what it remembered. `fixed`: the table will be the
  // same on every later refill (names may be remembered); else every name is tried record by
  // record, as the table may differ next time.
  TABLE& refill(bool fixed) {
    m_table.clear();
    m_matches.clear();
    m_last = nullptr;
    m_words.clear();
    m_fixed = fixed;
    m_filled = true;
    return m_table;
  }
  // Whether the table is filled and stays as it is.
  bool is_fixed() const { return m_filled && m_fixed; }
  // Forgets the names remembered (the table and its word trie stay).
  void forget_names() {
    m_matches.clear();
    m_last = nullptr;
  }
  std::size_t remembered_names() const { return m_matches.size(); }
  TABLE& table() { return m_table; }

  // Calls apply(record) for every record whose matcher takes the name, in table order.
  // apply answers whether it changed the name (the name is the caller's own, passed here by
  // reference): the records after that one are then tried against the new name.
  template <class APPLY>
  void for_each_match(const std::string& name, APPLY apply) {
    std::size_t next = 0;
    if (const POSITIONS* positions = remembered(name)) {
      for (const uint32_t position : *positions) {
        if (!apply(m_table[position])) continue;
        next = position + 1u;
        break;
      }
      if (next == 0) return;
    }
    for (std::size_t position = next; position < m_table.size(); ++position)
      if (m_table[position].ismatch(name)) apply(m_table[position]);
  }

  // The positions of the records that take the name (tried now if new), or null when the
  // name is one to try record by record.
  const POSITIONS* remembered(const std::string& name);

 private:
  // The table's record words in a trie, and which records need which word.
  class WORD_TRIE {
   public:
    // A record's word: one of the trie's (0 up), or these.
    static constexpr int32_t kAnyName = -1;  // no word: the matcher is tried on every name
    static constexpr int32_t kNoName = -2;   // the record takes no name
    void build(const TABLE& table);
    bool empty() const { return m_record_words.empty(); }
    void clear() { m_record_words.clear(); }
    // Appends the positions of the records that take the name, in table order.
    void find_matches(TABLE& table, const std::string& name, POSITIONS& positions);

   private:
    int32_t add_word(const char* word, std::size_t size);
    std::array<uint8_t, 256> m_code{};    // character -> 1 + its place in the alphabet; 0: in no word
    std::size_t m_alphabet = 1;           // codes in use, 0 included
    std::vector<int32_t> m_next;          // node * m_alphabet + code -> child node; 0: none
    std::vector<int32_t> m_node_word;     // node -> the word ending there, else -1
    std::vector<int32_t> m_record_words;  // record -> its word, kAnyName or kNoName
    std::vector<uint8_t> m_found;         // word -> whether the name holds it (per name)
    // The records of each word and those tried on every name, in table order: a name's
    // candidates are gathered from the words it holds, not picked out of the whole table.
    std::vector<std::vector<uint32_t>> m_word_records;
    std::vector<uint32_t> m_any_records;
    std::vector<int32_t> m_found_words;  // the words the name holds, as found (per name)
    std::vector<uint32_t> m_candidates;  // their records and the any-name ones (per name)
  };

  const POSITIONS* remember_last(const std::string& name, const POSITIONS* positions);

  TABLE m_table;
  MEM_UNORDERED_MAP<std::string, POSITIONS> m_matches;
  // The name asked last and its positions: a file gives the bits of a name one after the
  // other, so most names are the last one again (compared, not hashed).
  std::string m_last_name;
  const POSITIONS* m_last = nullptr;
  WORD_TRIE m_words;
  bool m_fixed = false;
  bool m_filled = false;
};

// Instance indices of interface bit names by name and block type, for the name scheme's
// lookup (a walk of the device tree's coordinate map, its index texts and the gid maps),
// which the handlers ask on every bit. Only answers given without a report are put here,
// so a name that reports does so on each of its bits, as it did.
class FABGEN3_HSSI_GROUP_INDEX_MEMO {
 public:
  // Names kept at most; further names are looked up every time.
  static constexpr std::size_t kMaxNames = 1u << 16;
  // The index remembered for the name and block type, or null.
  const int* find(const std::string& name, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    // The bits of a name come one after the other: the last name is compared, not hashed.
    if (m_last == nullptr || name != m_last_name) {
      const auto it = m_entries.find(name);
      if (it == m_entries.end()) return nullptr;
      m_last_name = name;
      m_last = &it->second;
    }
    for (uint32_t i = 0; i < m_last->count; ++i)
      if (m_last->block_types[i] == block_type) return &m_last->indices[i];
    return nullptr;
  }
  void remember(const std::string& name, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int index);
  // Forgets everything (the gid maps are being rebuilt, or a read ended).
  void clear() {
    m_entries.clear();
    m_last = nullptr;
  }
  std::size_t size() const { return m_entries.size(); }

 private:
  // The block types a name is asked for: a record's own and a few fixed ones.
  static constexpr uint32_t kPerName = 4;
  struct ENTRY {
    uint32_t count = 0;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_types[kPerName];
    int indices[kPerName];
  };
  MEM_UNORDERED_MAP<std::string, ENTRY> m_entries;
  std::string m_last_name;  // the name found last, and its entry
  const ENTRY* m_last = nullptr;
};

#endif  // FABGEN3_HSSI_INTERFACE_INDEX_H
