// Finds which records of an interface table match a destination name, and keeps the answers so
// that a repeated name costs only a lookup. While the table is fixed, a name is tried against the
// last answer, then the stored ones, and only then against a trie of the words that records need
// in a name. The trie merely narrows the candidates; each record's own match test decides. A
// separate bounded memo holds group indexes by name and block type.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_hssi_interface_index"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_hssi_interface_index.h"
// clang-format on

#include <algorithm>
#include <string_view>

// Null means that nothing is kept for this name, which differs from a pointer to an empty list: a
// name that no record matches is stored too. Names whose matching reports are never stored, since
// a stored answer would skip the report.
const FABGEN3_HSSI_INTERFACE_INDEX::POSITIONS* FABGEN3_HSSI_INTERFACE_INDEX::remembered(const std::string& name) {
  if (!m_fixed) return nullptr;
  if (m_last != nullptr && name == m_last_name) return m_last;
  const auto it = m_matches.find(name);
  if (it != m_matches.end()) return remember_last(name, &it->second);
  if (m_matches.size() >= kMaxNames || FABGEN3_MOLTA_HSSI_INTERFACE_HELPER::matching_reports(name)) return nullptr;
  // The table is complete by the first name's bit.
  if (m_words.empty()) m_words.build(m_table);
  POSITIONS positions;
  m_words.find_matches(m_table, name, positions);
  return remember_last(name, &m_matches.emplace(name, std::move(positions)).first->second);
}

const FABGEN3_HSSI_INTERFACE_INDEX::POSITIONS* FABGEN3_HSSI_INTERFACE_INDEX::remember_last(const std::string& name,
                                                                                           const POSITIONS* positions) {
  // The pointer leads into m_matches, so whatever removes entries there must reset m_last as well.
  m_last_name = name;
  m_last = positions;
  return positions;
}

// ---------------------------------------------------------------- word trie

int32_t FABGEN3_HSSI_INTERFACE_INDEX::WORD_TRIE::add_word(const char* word, std::size_t size) {
  // The alphabet is fixed before the first node, so every character of every word has a code.
  int32_t node = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // Nodes are rows of m_alphabet slots in one flat array: with an alphabet of 4, code 3 of node
    // 2 is slot 11.
    const std::size_t at = static_cast<std::size_t>(node) * m_alphabet + m_code[static_cast<unsigned char>(word[i])];
    // Zero can stand for "no child" because the root, node 0, is nobody's child.
    if (m_next[at] == 0) {
      m_next[at] = static_cast<int32_t>(m_node_word.size());
      m_node_word.push_back(-1);
      m_next.resize(m_next.size() + m_alphabet, 0);
    }
    node = m_next[at];
  }
  int32_t& word_id = m_node_word[static_cast<std::size_t>(node)];
  // Records that need the same word share one id.
  if (word_id < 0) {
    word_id = static_cast<int32_t>(m_found.size());
    m_found.push_back(0);
  }
  return word_id;
}

void FABGEN3_HSSI_INTERFACE_INDEX::WORD_TRIE::build(const TABLE& table) {
  using NEED = FABGEN3_MOLTA_HSSI_INTERFACE_HELPER::NAME_NEED;
  m_code.fill(0);
  m_alphabet = 1;
  std::vector<std::string_view> words(table.size());
  std::vector<NEED> needs(table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    needs[i] = table[i].name_need(words[i]);
    if (needs[i] != NEED::WORD) continue;
    for (const char c : words[i]) {
      uint8_t& code = m_code[static_cast<unsigned char>(c)];
      // Codes start at 1, leaving 0 for characters found in no word. Words "AB" and "BC" give A=1,
      // B=2, C=3 and an alphabet of 4.
      if (code == 0) code = static_cast<uint8_t>(m_alphabet++);
    }
  }
  m_next.assign(m_alphabet, 0);  // the root
  m_node_word.assign(1, -1);
  m_found.clear();
  m_record_words.resize(table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (needs[i] == NEED::WORD)
      m_record_words[i] = add_word(words[i].data(), words[i].size());
    else
      m_record_words[i] = needs[i] == NEED::NO_NAME ? kNoName : kAnyName;
  }
  m_word_records.assign(m_found.size(), {});
  m_any_records.clear();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const int32_t word = m_record_words[i];
    if (word >= 0)
      m_word_records[static_cast<std::size_t>(word)].push_back(static_cast<uint32_t>(i));
    else if (word == kAnyName)
      m_any_records.push_back(static_cast<uint32_t>(i));
  }
}

void FABGEN3_HSSI_INTERFACE_INDEX::WORD_TRIE::find_matches(TABLE& table, const std::string& name,
                                                           POSITIONS& positions) {
  // Every word that starts at each character of the name.
  m_found_words.clear();
  const std::size_t size = name.size();
  for (std::size_t start = 0; start < size; ++start) {
    std::size_t node = 0;
    for (std::size_t i = start; i < size; ++i) {
      const uint8_t code = m_code[static_cast<unsigned char>(name[i])];
      if (code == 0) break;
      const int32_t next = m_next[node * m_alphabet + code];
      if (next == 0) break;
      node = static_cast<std::size_t>(next);
      const int32_t word = m_node_word[node];
      // The walk goes on past a found word, as a longer one may begin at the same character. The
      // flag keeps a word that occurs twice from adding its records twice.
      if (word < 0 || m_found[static_cast<std::size_t>(word)] != 0) continue;
      m_found[static_cast<std::size_t>(word)] = 1;
      m_found_words.push_back(word);
    }
  }
  // The records of those words and the ones without a word, tried in table order.
  m_candidates.assign(m_any_records.begin(), m_any_records.end());
  for (const int32_t word : m_found_words) {
    const std::vector<uint32_t>& records = m_word_records[static_cast<std::size_t>(word)];
    m_candidates.insert(m_candidates.end(), records.begin(), records.end());
    // Clearing just the flags that were set leaves m_found all zero for the next name.
    m_found[static_cast<std::size_t>(word)] = 0;
  }
  // The lists were joined word by word, so sorting restores table order.
  std::sort(m_candidates.begin(), m_candidates.end());
  for (const uint32_t position : m_candidates)
    if (table[position].ismatch(name)) positions.push_back(position);
}

// ---------------------------------------------------------------- group index memo

void FABGEN3_HSSI_GROUP_INDEX_MEMO::remember(const std::string& name, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                             int index) {
  auto it = m_entries.find(name);
  if (it == m_entries.end()) {
    // A full memo takes no new names, but those already held can still gain block types.
    if (m_entries.size() >= kMaxNames) return;
    it = m_entries.emplace(name, ENTRY()).first;
  }
  ENTRY& entry = it->second;
  if (entry.count == kPerName) return;
  entry.block_types[entry.count] = block_type;
  entry.indices[entry.count] = index;
  ++entry.count;
}
