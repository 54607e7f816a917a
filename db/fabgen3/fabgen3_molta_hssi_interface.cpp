// Turns bit names of the transceiver interface into the arch group, group index and instance that
// hold the bit, and builds the groups themselves. The row tables are appended to record tables,
// with instance counts read from the builder's gid maps. A record's matcher judges a name, and
// then either the generic lookup or the row's own arch implementation finds the group. Several
// lookups need the record's builder pointer set first. The clock-mux handler files a destination's
// test-in choice in a map that later lines of that destination read, so the order of lines
// matters. Lookups signal "no group" by returning false, a null group or a negative index.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_molta_hssi_interface"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_molta_hssi_interface.h"
// clang-format on

#include <cstdint>
#include <cstring>
#include <string_view>

#include "fabgen3_bit_writes.h"
#include "fabgen3_hssi.h"
#include "fabgen3_hssi_interface_clkmux.h"
#include "fabgen3_hssi_interface_rows.h"
#include "fabgen3_hssi_tx_bus.h"
#include "fabgen3_molta_hssi.h"
#include "fabgen3_name_numbers.h"
#include "fabgen3_sorvik_hssi.h"

namespace {

using HELPER = FABGEN3_MOLTA_HSSI_INTERFACE_HELPER;
using PRIMARY_ARCH_INFO = FABGEN3_MOLTA_HSSI_INTERFACE_PRIMARY_ARCH_INFO;
constexpr std::size_t npos = std::string::npos;

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

// A plain substring test that takes no care of numbers: "CMU1" is found in "CMU10" too. Where a
// number has to be read whole, the code goes through find_numbered or quad_cmu_number instead.
bool contains(const std::string& name, const char* word) { return name.find(word) != npos; }
bool contains(const std::string& name, const std::string& word) { return name.find(word) != npos; }

// Where `pattern` stands in the name with its numbers read whole: its other characters as
// written, each of its numbers against the whole number the name holds there, so that
// "BISTEN_RCV1" is not in "BISTEN_RCV10" and "TX_EOP_VC0_1" is in "TX_EOP_VC00_1". With
// `bus_follows` a bus index follows the pattern. Where the name's digits there run to its
// end, they hold the pattern's last number and the bus index written on: that number is
// compared as written ("DL_CTRL_LINK2" is in "DL_CTRL_LINK212"). Where the bus index comes
// after them, they are the pattern's number alone, read whole ("DL_CTRL_LINK2" is in
// "DL_CTRL_LINK02_3", not in "DL_CTRL_LINK20_3"). Gives the start of the first such place and
// the end of the pattern there; an empty pattern stands at 0.
bool find_numbered(std::string_view name, std::string_view pattern, bool bus_follows, std::size_t& begin,
                   std::size_t& end) {
  const std::size_t size = name.size();
  // The start 0 is tried even in an empty name, so an empty pattern is found at 0 whatever the
  // name is. Later starts stop at the name's last character.
  for (std::size_t start = 0; start == 0 || start < size; ++start) {
    // A number of the pattern never starts inside one of the name.
    if (!pattern.empty() && fabgen3_is_digit(pattern[0]) && start > 0 && fabgen3_is_digit(name[start - 1])) continue;
    std::size_t at = start;
    std::size_t p = 0;
    bool found = true;
    // Walks pattern and name side by side. Outside numbers one character is compared with one,
    // while a run of digits is handled as a unit, so `at` and `p` may advance by different
    // amounts: "VC0_" against "VC00_" takes one digit of the pattern and two of the name.
    while (found && p < pattern.size()) {
      if (!fabgen3_is_digit(pattern[p])) {
        // The size test comes first because the name may end before the pattern does. Since the
        // walk stops at the first mismatch, `at` does not pass the end of the name while `found`
        // is true, which the compare below relies on.
        found = at < size && name[at] == pattern[p];
        ++at;
        ++p;
        continue;
      }
      std::size_t p_end = p;
      while (p_end < pattern.size() && fabgen3_is_digit(pattern[p_end])) ++p_end;
      std::size_t at_end = at;
      while (at_end < size && fabgen3_is_digit(name[at_end])) ++at_end;
      // Digits that run to the end of the name may hold two numbers written together. For
      // "DL_CTRL_LINK2" in "DL_CTRL_LINK212" the single digit "2" is compared as text and `at`
      // moves by one, so the end returned leaves "12" to be read as the bus index.
      if (bus_follows && p_end == pattern.size() && at_end == size) {
        found = name.compare(at, p_end - p, pattern.substr(p)) == 0;
        at += p_end - p;
      } else {
        // The name must have at least one digit here, as a missing number would otherwise be
        // compared as a value. Comparing values rather than text makes "00" equal to "0" and keeps
        // "10" apart from "1".
        found = at_end > at && fabgen_digits_value(name.data() + at, name.data() + at_end) ==
                                   fabgen_digits_value(pattern.data() + p, pattern.data() + p_end);
        // The whole run of the name's digits is consumed, leading zeros included, so the pattern's
        // next character is compared with the one after the number.
        at = at_end;
      }
      p = p_end;
    }
    // The first start that fits wins, and later places in the name are not looked at. On failure
    // `begin` and `end` keep whatever the caller put in them.
    if (!found) continue;
    begin = start;
    end = at;
    return true;
  }
  return false;
}

// The number the name ends in, compared unsigned (a name ending in no digit gives 0).
uint32_t trailing_number(const std::string& name) {
  // Being unsigned, a negative answer of the lookup would become a number of at least 2147483648,
  // so a test against an upper bound alone turns it away.
  return static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
}

// A group index worked out from file numbers; numbers far out of range name no group, and
// the arithmetic must not overflow on the way.
int group_index(int64_t value) { return value < INT32_MIN || value > INT32_MAX ? -1 : static_cast<int>(value); }

// The text right after the first "CMU" of the name, up to the next "_" (from start on).
std::string cmu_number_text(const std::string& name, std::size_t start) {
  // Skips the three letters of "CMU". The search for "_" can start one character after the "C"
  // because the word itself holds none, so `end` is not before `begin`. "CMU0_RX" gives "0",
  // "CMU_RX" gives an empty text, and without a later "_" the rest of the name is taken.
  const std::size_t begin = start + 3;
  const std::size_t end = name.find('_', start + 1);
  return std::string(name, begin, end == npos ? npos : end - begin);
}

// The number after the first "CMU" of the name that a digit follows, read whole; -1 when
// there is none. A quad has CMUs 0 and 1: "CMU10" is no "CMU1".
int quad_cmu_number(const std::string& name) {
  // Starts at -1 so that the callback can tell the first number from those after it: for a name
  // with "CMU0" and later "CMU1" the answer stays 0.
  int cmu = -1;
  fabgen3_for_each_number_after(name, "CMU", [&cmu](unsigned number, std::string_view) {
    if (cmu < 0) cmu = static_cast<int>(number);
  });
  return cmu;
}

// An empty text counts as all digits. A name such as "CMU_RX" therefore raises no report, and
// cmu_number reads it as 0.
bool all_digits(const std::string& text) {
  bool digits = true;
  for (char c : text) digits = digits && fabgen3_is_digit(c);
  return digits;
}

// The number written right after the first "CMU" of the name (0 without digits there);
// reports carry `path`, that of the record's family.
int cmu_number(const std::string& name, const char* path) {
  const std::size_t start = name.find("CMU");
  // A name without "CMU" is reported and read as CMU 0. The matchers that call this first test
  // that the word is there, so that they do not raise this report.
  if (!FABGEN3_CHECK_AT(path, start != npos, "start != STL_STRING::npos")) return 0;
  const std::string text = cmu_number_text(name, start);
  // The result of the check is not used: a text with other characters is reported and then still
  // converted, so the caller gets a number in either case.
  FABGEN3_CHECK_AT(path, all_digits(text), "found");
  return gen_atoi(text);
}

// The "_TXD" bus: four words of 11.
int tx_pia_group_at(int32_t bus_index, int position) { return fabgen3_hssi_tx_bus_word_at(bus_index, position, 4); }
// The shared bus helper works out the index for a bus of four words. Its answer goes to
// find_sub_group, where a negative index means that this bus bit has no group in the record.
int tx_pia_data_bit(int32_t bus_index) { return fabgen3_hssi_tx_bus_data_bit(bus_index, 4); }

// ---------------------------------------------------------------- 10G signal words

// A signal word of the 10G PMA, PLL or CMU names: a fixed arch index, or base plus the bit
// number (the name's trailing number less `offset`, 0 to `bound`).
struct SIGNAL_WORD {
  // Searched for through find_numbered, so digits in the word are compared as numbers unless the
  // bit number is written straight after them.
  const char* word;
  bool has_bit;
  // Needed where the word ends in digits, because the trailing number of the name then includes
  // them. "CRU_RPDOF_1802" ends in 1802; less the offset 1800 of "CRU_RPDOF_180" that is bit 2,
  // and with base 29 the arch index is 31.
  int offset;
  // The highest bit number allowed, so a word takes bound + 1 arch indexes from its base on. Those
  // ranges must not overlap within a list, or two signals would share a group.
  int bound;
  int base;
  // The text reported when the bit number is out of range. It is null for words without a bit,
  // which are not range-checked.
  const char* range_text;
};

// These texts only go into reports; the limit that is enforced is the row's `bound`. A row whose
// bound changes needs the matching text as well.
const char* const kRange1 = "(bit_index >=0) && (bit_index <=1)";
const char* const kRange2 = "(bit_index >=0) && (bit_index <=2)";
const char* const kRange3 = "(bit_index >=0) && (bit_index <=3)";
const char* const kRange4 = "(bit_index >=0) && (bit_index <=4)";
const char* const kRange7 = "(bit_index >=0) && (bit_index <=7)";

// In test order; "RX_OC_CALPD" goes before "RX_OC".
const SIGNAL_WORD kRxPmaWords[] = {
    {"CRU_RLBK", false, 0, 0, 37, nullptr},
    {"CRU_RPDOF_0", true, 0, 3, 33, kRange3},
    {"CRU_RPDOF_180", true, 1800, 3, 29, kRange3},
    {"CRU_RPDOF_270", true, 2700, 3, 25, kRange3},
    {"CRU_RPDOF_90", true, 900, 3, 21, kRange3},
    {"RX_EQ_DC", true, 0, 1, 19, kRange1},
    {"RX_EQA_SET", true, 0, 2, 16, kRange2},
    {"RX_EQB_SET", true, 0, 2, 13, kRange2},
    {"RX_EQG_SET", true, 0, 2, 10, kRange2},
    {"RX_OC_CALPD", false, 0, 0, 1, nullptr},
    {"RX_OC", true, 0, 7, 2, kRange7},
    {"_RX_PDB", false, 0, 0, 0, nullptr},
};
// The three words fill arch indexes 0 to 10 without a gap: VOD_SEL 0 to 2, TXCLKSKEW 3 to 5 and
// PMPHS_1TAP 6 to 10. That is the index size 11 of the block type 224 row that uses this list, and
// both must change together.
const SIGNAL_WORD kTxPmaWords[] = {
    {"PMPHS_1TAP", true, 0, 4, 6, kRange4},
    {"TXCLKSKEW", true, 0, 2, 3, kRange2},
    {"VOD_SEL", true, 0, 2, 0, kRange2},
};
// Fills arch indexes 0 to 5: one each for the three single signals and 3 to 5 for the
// CRU_RPDOF_TEST bits. The block type 234 row that uses this list has index size 6 for that
// reason.
const SIGNAL_WORD kPllWords[] = {
    {"CRU_RPDOF_TEST", true, 0, 2, 3, kRange2},
    {"CRU_CH_RSTB", false, 0, 0, 2, nullptr},
    {"CRU_LF_RSTB", false, 0, 0, 1, nullptr},
    {"CRU_FREQLOCK", false, 0, 0, 0, nullptr},
};
// Seven single signals at arch indexes 0 to 6, in line with the index size 7 of the block type 237
// row. None has a bit number, so a number in the name plays no part in the arch index.
const SIGNAL_WORD kCmuWords[] = {
    {"CMU_CLK_PDB", false, 0, 0, 6, nullptr}, {"CMU_RESETB", false, 0, 0, 5, nullptr},
    {"CMU_RSTN", false, 0, 0, 4, nullptr},    {"CRU_URST", false, 0, 0, 3, nullptr},
    {"LCCMU_PDB", false, 0, 0, 2, nullptr},   {"RGCMU_PDB", false, 0, 0, 1, nullptr},
    {"SER_PDB", false, 0, 0, 0, nullptr},
};

// Whether the name holds the word, its numbers read whole; the bit number of a word that has
// one follows it ("CRU_RPDOF_180" in "CRU_RPDOF_1802").
bool holds_word(const std::string& name, const SIGNAL_WORD& word) {
  std::size_t begin = 0;
  std::size_t end = 0;
  // Passing has_bit as the bus flag lets a bit number be written directly after digits of the
  // word. For a word without a bit, its digits must be the whole number found in the name.
  return find_numbered(name, word.word, word.has_bit, begin, end);
}

// Returns the first word of the list that the name holds, so where one word is part of another the
// longer must stand first. Null means that no word fits. The result points into the static list
// and stays valid.
template <std::size_t N>
const SIGNAL_WORD* signal_word_of(const std::string& name, const SIGNAL_WORD (&words)[N]) {
  for (const SIGNAL_WORD& word : words)
    if (holds_word(name, word)) return &word;
  return nullptr;
}

}  // namespace

// ================================================================ record, dispatch, generic lookups

FABGEN3_MOLTA_HSSI_INTERFACE_HELPER::FABGEN3_MOLTA_HSSI_INTERFACE_HELPER(
    ASMDB_ARCH_GROUP_TYPE arch_group_type, int32_t index_size, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
    uint32_t num_instances, bool dumb_default, bool is_dumb, const std::string& pattern, bool is_subarchgroup,
    STR_MATCH str_match, ARCH_IMPLEMENTATION arch_implementation, bool has_default, int32_t default_value,
    const char* report_path)
    : m_arch_group_type(arch_group_type),
      m_index_size(index_size),
      m_block_type(block_type),
      m_num_instances(num_instances),
      m_dumb_default(dumb_default),
      m_pattern(pattern),
      m_is_subarchgroup(is_subarchgroup),
      m_is_dumb(is_dumb),
      m_has_default(has_default),
      m_default_value(default_value),
      m_hssi_builder(nullptr),
      m_str_match(str_match),
      m_arch_implementation(arch_implementation),
      m_report_path(report_path) {}

// A record without a matcher, like the wrap-back rows, takes no name: its group has to be looked
// up by type and index instead.
bool HELPER::ismatch(const std::string& name) { return m_str_match != nullptr && (this->*m_str_match)(name); }

// The matchers that read the CMU number do so only in a name holding "CMU": cmu_number's
// check is the only report a matcher makes.
bool HELPER::matching_reports(const std::string& name) {
  const std::size_t start = name.find("CMU");
  // Must use the same first "CMU" and the same cut as cmu_number, since it foretells that
  // function's report without raising it. "PCSCU_UCMURX_PDB1" has "RX" after its first "CMU", so
  // the answer is true; a name without "CMU" gives false.
  return start != npos && !all_digits(cmu_number_text(name, start));
}

// For records that need nothing but the name: the implementation gets a default-made line
// description. A row that works from the bus index, the row or the LEIM number has to be asked
// through get_subarchgroup_info. False when the record has no implementation of its own.
bool HELPER::get_specific_arch_implementation(ASMDB_DIE* die, const std::string& name,
                                              ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                              ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  if (m_arch_implementation == nullptr) return false;
  return (this->*m_arch_implementation)(die, name, PRIMARY_ARCH_INFO(), arch_group_std, arch_group_dumb, index);
}

// Like get_specific_arch_implementation, but hands on the caller's description of the line, from
// which the sub-group and test-in rows take their bus bit, row, side and LEIM number.
bool HELPER::get_subarchgroup_info(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                   ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                   unsigned& index) {
  if (m_arch_implementation == nullptr) return false;
  return (this->*m_arch_implementation)(die, name, info, arch_group_std, arch_group_dumb, index);
}

// Works out which of the record's groups a name means. An index size of -1 marks a record with one
// group, stored under arch index -1, and the name is then not looked at. Otherwise the index is
// the number behind the pattern: "DL_CTRL_LINK212" with pattern "DL_CTRL_LINK2" gives 12, within
// that row's size of 13.
bool HELPER::generic_arch_index(const std::string& name, int& arch_index) {
  arch_index = -1;
  if (m_index_size == -1) return true;
  std::size_t start = 0;
  std::size_t end = 0;
  // A name without the pattern has no bus index: it names none of the record's groups.
  if (!find_pattern(name, start, end)) return false;
  // Only the digits after the pattern count, even where the pattern ends in digits.
  const uint32_t bus_index = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name.c_str() + end));
  // A number past the record's size is reported here and passed on as it is; whether a group
  // exists under it is settled by the caller's search of the die.
  FABGEN3_CHECK_AT(m_report_path, bus_index < static_cast<uint32_t>(m_index_size),
                   "bus_index >=0 && bus_index <static_cast<DWORD>(m_index_size)");
  arch_index = static_cast<int>(bus_index);
  return true;
}

// The default way to a group, for rows without an arch implementation. A name without the pattern
// and an index without a group both end in the same report and a null result, so callers have to
// test the pointer.
ASMDB_ARCH_GROUP_STD* HELPER::get_arch_group_std(ASMDB_DIE* die, const std::string& name) {
  int arch_index;
  ASMDB_ARCH_GROUP_STD* ret = generic_arch_index(name, arch_index)
                                  ? fabgen_find_arch_group_std(die, m_arch_group_type, arch_index, m_block_type)
                                  : nullptr;
  FABGEN3_CHECK_AT(m_report_path, ret != nullptr, "ret != NULL");
  return ret;
}

// The twin of get_arch_group_std for records whose groups are of the dumb kind. The two kinds are
// searched for by separate functions, so a dumb record asked through the other one would be looked
// up among the wrong groups.
ASMDB_ARCH_GROUP_DUMB* HELPER::get_arch_group_dumb(ASMDB_DIE* die, const std::string& name) {
  int arch_index;
  ASMDB_ARCH_GROUP_DUMB* ret = generic_arch_index(name, arch_index)
                                   ? fabgen_find_arch_group_dumb(die, m_arch_group_type, arch_index, m_block_type)
                                   : nullptr;
  FABGEN3_CHECK_AT(m_report_path, ret != nullptr, "ret != NULL");
  return ret;
}

// Gives the cache filed under the key and makes it on first use. The map keeps the pointer and
// hands out the same object on later calls with that key, so callers must leave it alive. Without
// a map the call reports and returns null.
FABGEN_MUX_INDEX_CACHE* HELPER::fabgen3_lookup_hssi_interface_index_cache(const std::string& key,
                                                                          FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map) {
  if (!FABGEN3_CHECK_AT(m_report_path, cache_map != nullptr, "cache_map != NULL")) return nullptr;
  const auto it = cache_map->find(key);
  if (it != cache_map->end()) return it->second;
  FABGEN_MUX_INDEX_CACHE* cache = FABGEN3_NEW(FABGEN_MUX_INDEX_CACHE, 3u);
  cache_map->emplace(key, cache);
  return cache;
}

// Writes just one of the two outputs, the one of the record's kind, and leaves the other as the
// caller set it. Callers therefore start both at null. The group may be null after the call, which
// is not reported here.
void HELPER::find_group(ASMDB_DIE* die, int arch_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                        ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb) const {
  if (m_is_dumb)
    arch_group_dumb = fabgen_find_arch_group_dumb(die, m_arch_group_type, arch_index, block_type);
  else
    arch_group_std = fabgen_find_arch_group_std(die, m_arch_group_type, arch_index, block_type);
}

FABGEN3_HSSI_BUILDER* HELPER::owner() {
  // The handlers set the owner before they ask for a group; without it there is no index.
  FABGEN3_CHECK_AT(m_report_path, m_hssi_builder != nullptr, "m_hssi_builder != NULL");
  return m_hssi_builder;
}

// ================================================================ block-word rule and matchers

bool HELPER::match_mode(const std::string& name) {
  // Every record of a table asks this of a new name: the block type picks the words that can
  // matter, and only those are searched for.
  const int block = static_cast<int>(m_block_type);
  const char* own_word = nullptr;
  // The block types of this switch are judged by one word alone. None of them appears in the
  // second switch, so a name without that word ends at its default and is refused.
  switch (block) {
    case 78:
      own_word = "COREIN";
      break;
    case 223:
    case 224:
    case 234:
    case 235:
    case 236:
    case 237:
      own_word = "HSSI_10G";
      break;
    case 71:
      own_word = "HSSI_AUX";
      break;
    case 231:
    case 232:
      own_word = "HSSI_LC";
      break;
    case 227:
      own_word = "HSSI_HIP";
      break;
    default:
      break;
  }
  if (own_word != nullptr && contains(name, own_word)) return true;
  // From here on the name has to be a quad name and, for most of these block types, hold a unit
  // word as well. "_PCS" is also part of "_PCSCU", so for block types 217 and 218 the record's
  // pattern has to tell such names apart.
  const char* quad_word = nullptr;  // none: any quad name
  switch (block) {
    case 217:
    case 218:
      quad_word = "_PCS";
      break;
    case 219:
    case 220:
    case 229:
    case 238:
      quad_word = "_PMA";
      break;
    case 221:
    case 222:
    case 233:
    case 240:
      quad_word = "_CMU";
      break;
    case 239:
      quad_word = "_PCSCU";
      break;
    // Block type 68 takes any name with "HSSI_QUAD", so the choice among its records rests on
    // their patterns and special matchers.
    case 68:
      break;
    // Block types such as 65 and 228 have no word of their own and match nothing through this
    // rule. The test-in rows of type 228 use a matcher that does not ask it.
    default:
      return false;
  }
  if (!contains(name, "HSSI_QUAD")) return false;
  return quad_word == nullptr || contains(name, quad_word);
}

bool HELPER::find_pattern(const std::string& name, std::size_t& begin, std::size_t& end) const {
  // A bus index can merge with the pattern only if the record has a bus and its pattern ends in a
  // digit. For the 64-wide "TX_DATA_VC0_0", the name ending "TX_DATA_VC0_063" is then split into
  // the pattern and bus index 63. For a single signal the digits are one whole number.
  const bool bus_follows = m_index_size != -1 && !m_pattern.empty() && fabgen3_is_digit(m_pattern.back());
  return find_numbered(name, m_pattern, bus_follows, begin, end);
}

bool HELPER::holds_pattern(const std::string& name) const {
  std::size_t begin = 0;
  std::size_t end = 0;
  return find_pattern(name, begin, end);
}

// The common matcher: the block-word rule first, which spares the longer pattern search for names
// of other blocks, and then the pattern anywhere in the name, whatever follows it.
bool HELPER::generic_str_match(const std::string& name) { return match_mode(name) && holds_pattern(name); }

// Allows nothing but digits after the pattern, and also accepts nothing at all after it. This
// keeps "SCAN_MODE_N" away from the two-bit "MODE" row of the same block type, because "_N"
// follows the word there. The first place of the pattern decides.
bool HELPER::generic_str_match_followed_by_number(const std::string& name) {
  if (!match_mode(name)) return false;
  std::size_t start = 0;
  std::size_t end = 0;
  if (!find_pattern(name, start, end)) return false;
  for (std::size_t i = end; i < name.size(); ++i)
    if (!fabgen3_is_digit(name[i])) return false;
  return true;
}

// Lets a record of block type 219, whose names otherwise need "_PMA", take a name written with
// "_PCS". The "LTD" and "S_LPBK" rows use it, so their groups belong to block type 219 although
// the name speaks of the PCS.
bool HELPER::rx_pcs_str_match(const std::string& name) {
  return contains(name, "HSSI_QUAD") && m_block_type == B(219) && contains(name, "_PCS") && holds_pattern(name);
}

// Tests its two words itself and does not use the record's pattern "PDB", so a change of that
// pattern in the table would not change which names are taken. get_cmu_rx_power_down_arch_group
// tests the same words and must stay in step.
bool HELPER::rx_power_down_str_match(const std::string& name) {
  return contains(name, "HSSI_QUAD") && m_block_type == B(68) &&
         (contains(name, "_PCSCU_UCMURX_PDB") || contains(name, "_URX_PDB"));
}

bool HELPER::rxurst_str_match(const std::string& name) {
  if (!contains(name, "HSSI_QUAD") || m_block_type != B(68)) return false;
  // The wide family (1347 for LEIM, 1715 for invert) takes channel and CMU names, the narrow one
  // (1348 and 1716) CMU names alone. A "PCSCU_RXURSTCMU" name is therefore accepted by both rows
  // and belongs to a group in each.
  switch (static_cast<int>(m_arch_group_type)) {
    case 1347:
    case 1715:
      return contains(name, "PCSCU_RXURSTCMU") || contains(name, "RXURSTPMA");
    case 1348:
    case 1716:
      return contains(name, "PCSCU_RXURSTCMU");
    default:
      return false;
  }
}

// Accepts whatever name it is given, since a test-in group is found from the line's row, side and
// LEIM number. Its rows are sub-group rows at the end of their tables, and it is the arch
// implementation that turns a line away.
bool HELPER::cmu_testin_match(const std::string& name) {
  (void)name;
  return true;
}

// ================================================================ CMU test-in rules

bool HELPER::is_molta_cmu_testin_clkmux(int index) {
  // Each row has 40 places, so the remainder is the place within the row. Places 37 to 39 belong
  // to fast-mux inputs 8 to 10: input 8 is LEIM 93 + 8 = 101, and 101 - 64 = 37. A negative index
  // gives a remainder below 37 and so false.
  const int place = index % 40;
  return place >= 37 && place <= 39;
}

bool HELPER::is_sorvik_cmu_testin_clkmux(int index) {
  // The same question for rows of 104 places. The range 56 to 63 takes in the six places 56 to 61
  // that get_sorvik_cmu_testin_index gives to inputs 26 to 31.
  const int place = index % 104;
  return (place >= 56 && place <= 63) || (place >= 101 && place <= 103);
}

bool HELPER::get_sorvik_cmu_testin_index(int row, int input, int& index, const char* report_path) {
  // Inputs 26 to 31 are the test-in places 56 to 61; inputs 32 to 61 close the gap.
  static const int kTestinPlaces[] = {56, 60, 58, 57, 59, 61};
  // Inputs 0 to 25 and 62 to 103 keep their number as their place. With the two moved ranges every
  // place from 0 to 103 is used once: input 27 goes to place 60, input 32 to place 26 and input 61
  // to place 55.
  int place = input;
  if (input >= 26 && input <= 31)
    place = kTestinPlaces[input - 26];
  else if (input >= 32 && input <= 61)
    place = input - 6;
  // Stops before the index is written, so on false the caller's value is unchanged. Without the
  // limit, place 104 of one row would be place 0 of the next.
  if (!FABGEN3_CHECK_AT(report_path, place >= 0 && place < 104, "cmu_testin_slot < 104")) return false;
  // Multiplied in 64 bits so that a wild row number cannot overflow; group_index turns a result
  // that no int holds into -1. Row 2 with input 26 gives 2 * 104 + 56 = 264.
  index = group_index(static_cast<int64_t>(row) * 104 + place);
  return true;
}

bool HELPER::get_molta_cmu_testin_index(int row, int leim, int& index, const char* report_path) {
  // LEIM numbers 64 to 103 are a row's forty test-in places.
  const int64_t place = static_cast<int64_t>(leim) - 64;
  // A LEIM number below 64 gives a negative place and is turned away together with those above
  // 103, with `index` left as it was.
  if (!FABGEN3_CHECK_AT(report_path, place >= 0 && place < 40, "cmu_testin_slot < 40")) return false;
  // Row 3 with LEIM 93 gives 3 * 40 + 29 = 149. A negative row gives a negative index and still
  // returns true; testin_index is the place where indexes outside the die are caught.
  index = group_index(static_cast<int64_t>(row) * 40 + place);
  return true;
}

// ================================================================ simple arch implementations

bool HELPER::get_sorvik_cmu_testin_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                              ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                              ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)name;
  // Lines of any other x have no test-in group in this family. That is no error, so nothing is
  // reported, and the instance below can be fixed at 0.
  if (info.m_sw_x != 0) return false;
  // A LEIM number past its row's places (reported) names no group of this line.
  int arch_index = -1;
  if (!get_sorvik_cmu_testin_index(info.m_rba_y, info.m_leim_index, arch_index, m_report_path)) return false;
  index = 0;
  // True says that the line names a place, not that the die has a group there: the group may still
  // be null, and testing it is left to the caller.
  find_group(die, arch_index, m_block_type, arch_group_std, arch_group_dumb);
  return true;
}

// The test-in lookup for rows of 40 places. The two sides of the device share an arch index and
// differ by instance, which is why these groups are made with two instances.
bool HELPER::get_cmu_testin_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                       ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                       unsigned& index) {
  (void)name;
  int arch_index = -1;
  if (!get_molta_cmu_testin_index(info.m_rba_y, info.m_leim_index, arch_index, m_report_path)) return false;
  // Instance 0 for the lines of x 0 and 1 for those of any other x. The tie in
  // handle_hssi_interface_clkmux works out its instance by the same rule, and the two must agree.
  index = info.m_sw_x != 0 ? 1 : 0;
  find_group(die, arch_index, m_block_type, arch_group_std, arch_group_dumb);
  return true;
}

// The common end of the "_TXD" sub-group lookups. The instance is copied before the index is
// tested, so it is set even when the answer is false. A negative arch index means that the bus bit
// plays no part in this sub-group.
bool HELPER::find_sub_group(ASMDB_DIE* die, int arch_index, int32_t instance, ASMDB_ARCH_GROUP_STD*& arch_group_std,
                            ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) const {
  index = static_cast<unsigned>(instance);
  if (arch_index < 0) return false;
  find_group(die, arch_index, m_block_type, arch_group_std, arch_group_dumb);
  return true;
}

// A "_TXD" bit is accepted by several records, and each sub-group picks its own bits by their
// position in the 11-bit word. This one takes position 10, the last: bus bit 21 is 1 * 11 + 10 and
// so stands there in word 1. Bits at other positions belong to the other sub-groups.
bool HELPER::get_tx_pia_disp_val_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                            ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                            ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)name;
  return find_sub_group(die, tx_pia_group_at(info.m_bus_index, 10), info.m_instance_index, arch_group_std,
                        arch_group_dumb, index);
}

// As above for position 9 of each word, such as bus bit 20, which is 1 * 11 + 9. The bus index
// comes from the line description and not from the name.
bool HELPER::get_tx_pia_force_disp_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                              ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                              ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)name;
  return find_sub_group(die, tx_pia_group_at(info.m_bus_index, 9), info.m_instance_index, arch_group_std,
                        arch_group_dumb, index);
}

// As above for position 8. With positions 9 and 10 this makes three sub-groups of four groups
// each, one group per word, as the index size 4 of their rows says.
bool HELPER::get_tx_pia_ctrl_enable_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                               ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                               ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)name;
  return find_sub_group(die, tx_pia_group_at(info.m_bus_index, 8), info.m_instance_index, arch_group_std,
                        arch_group_dumb, index);
}

// Takes the data bits of the bus. The control positions 8 to 10 are dropped from the numbering, so
// these groups run over 40 indexes where the whole bus has 44.
bool HELPER::get_molta_tx_pia_data_in_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                                 ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                                 ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)name;
  return find_sub_group(die, tx_pia_data_bit(info.m_bus_index), info.m_instance_index, arch_group_std, arch_group_dumb,
                        index);
}

// Splits one run of RPMADIRECT numbers over two group types: 7 to 26 go to the twenty groups of
// type 1849 and 27 to 34 to the eight of type 1850. The instance is not set here; whoever writes
// the bit has to work it out.
bool HELPER::get_rpmadirect_bus_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                           ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                           ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)info;
  (void)index;
  const uint32_t bit_index = trailing_number(name);
  int64_t arch_index;
  if (static_cast<int>(m_arch_group_type) == 1849 && contains(name, "CH")) {
    FABGEN3_CHECK_AT(m_report_path, bit_index >= 7 && bit_index <= 26, "(bit_index >=7) && (bit_index <=26)");
    // Subtracted in 64 bits, so a number below 7 would turn negative and not wrap round. Number 7
    // is arch index 0 and number 26 is 19.
    arch_index = static_cast<int64_t>(bit_index) - 7;
  } else if (static_cast<int>(m_arch_group_type) == 1850 && contains(name, "CH")) {
    FABGEN3_CHECK_AT(m_report_path, bit_index >= 27 && bit_index <= 34, "(bit_index >=27) && (bit_index <=34)");
    // Number 27 is arch index 0 and number 34 is 7, the last of this row's eight groups.
    arch_index = static_cast<int64_t>(bit_index) - 27;
  } else {
    return false;
  }
  find_group(die, group_index(arch_index), m_block_type, arch_group_std, arch_group_dumb);
  return true;
}

// The by-pass data bits start at number 2 for a channel, since numbers 0 and 1 have rows of their
// own there, and at 0 for a CMU. Both kinds end up on arch indexes 0 to 19, and the block type
// keeps them apart. The instance is left to the handler.
bool HELPER::get_rpcsbypss_din_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                          ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                          ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)info;
  (void)index;
  const uint32_t bit_index = trailing_number(name);
  int64_t arch_index;
  if (m_block_type == B(220) && contains(name, "CH")) {
    FABGEN3_CHECK_AT(m_report_path, bit_index >= 2 && bit_index <= 21, "(bit_index >=2) && (bit_index <=21)");
    // Channel number 2 is arch index 0 and number 21 is 19, which fits the row's index size 20.
    arch_index = static_cast<int64_t>(bit_index) - 2;
  } else if (m_block_type == B(222) && contains(name, "CMU")) {
    FABGEN3_CHECK_AT(m_report_path, bit_index <= 19, "(bit_index >=0) && (bit_index <=19)");
    arch_index = bit_index;
  } else {
    return false;
  }
  find_group(die, group_index(arch_index), m_block_type, arch_group_std, arch_group_dumb);
  return true;
}

bool HELPER::get_sorvik_pclk_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                        ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                        unsigned& index) {
  (void)info;
  // The group is looked up before the builder is checked, so it may be set although the answer is
  // false. The return value has to be tested before the group is used.
  find_group(die, -1, m_block_type, arch_group_std, arch_group_dumb);
  FABGEN3_HSSI_BUILDER* builder = owner();
  if (builder == nullptr) return false;
  FABGEN3_SORVIK_HSSI_BUILDER* sorvik_builder = builder->cast_to_sorvik_hssi_builder();
  if (!FABGEN3_CHECK_AT(m_report_path, sorvik_builder != nullptr, "sorvik_hssi_builder != NULL")) return false;
  const int pclk_index = sorvik_builder->get_sorvik_hssi_pclk_index(name);
  // The lookup has reported a name it cannot place (its answer is no core-in clock's
  // index): the bit has no core-in clock.
  if (pclk_index < 0 || static_cast<std::size_t>(pclk_index) >= sorvik_builder->m_gid_to_pclk.size()) return false;
  // The instance is the clock's position in m_gid_to_pclk, compared with that map's size just
  // above, so it does not point past the clocks that were counted.
  index = static_cast<unsigned>(pclk_index);
  return true;
}

bool HELPER::get_cmu_pcie_sw_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                        ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                        unsigned& index) {
  (void)info;
  // The number decides the block type, so it has to be read whole and must be present: a name
  // without a number after "CMU" is turned away without a report.
  const int cmu = quad_cmu_number(name);
  if (cmu < 0) return false;
  // Another number would take a CMU's block that the name does not name.
  if (!FABGEN3_CHECK_AT(m_report_path, cmu < 2, "Unexpected channel index")) return false;
  // The block comes from the name and not from the record: CMU 0 lives in block type 239 and CMU 1
  // in 240. The rows of both types use this lookup, so a name gets the same group whichever of
  // them accepted it.
  const ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = cmu == 0 ? B(239) : B(240);
  FABGEN3_HSSI_BUILDER* builder = owner();
  if (builder == nullptr) return false;
  index = static_cast<unsigned>(builder->get_group_index(name, block_type));
  find_group(die, -1, block_type, arch_group_std, arch_group_dumb);
  return true;
}

// Finds the PLL-side copy of a "PCIE_SW" bit: block type 229 for a channel and 233 for a CMU. Its
// rows are sub-group rows, placed after the primary rows that accept the same names.
bool HELPER::get_pcie_sw_sub_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                        ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                        unsigned& index) {
  (void)info;
  const bool pma = contains(name, "PMA");
  const bool cmu = contains(name, "CMU");
  if (!pma && !cmu) return false;
  FABGEN3_HSSI_BUILDER* builder = owner();
  if (builder == nullptr) return false;
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = B(229);
  if (pma) index = static_cast<unsigned>(builder->get_group_index(name, block_type));
  // Tested after the channel case, so for a name that holds both words the CMU's block type and
  // instance replace the channel's. Group and instance always come from the same block type.
  if (cmu) {
    block_type = B(233);
    index = static_cast<unsigned>(builder->get_group_index(name, block_type));
  }
  find_group(die, -1, block_type, arch_group_std, arch_group_dumb);
  return true;
}

// ================================================================ PMA/PCS interface matchers

namespace {
// The unit part (channel or CMU) a record of the block type needs; null: none fits.
const char* pma_pcs_unit_word(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  // CMU 0 alone has block type 239, so its word carries the digit. Block type 221 is not listed,
  // which is why its by-pass row needs rpcsbypss_cmu_match. A null answer makes the matchers built
  // on this function refuse the name.
  switch (static_cast<int>(block_type)) {
    case 219:
    case 220:
    case 229:
    case 238:
      return "CH";
    case 222:
    case 233:
      return "CMU";
    case 239:
      return "CMU0";
    default:
      return nullptr;
  }
}
}  // namespace

// Also cuts the name in place, up to and including its first "_", so that only the signal is left:
// "CH0_RPMADIRECT6" becomes "RPMADIRECT6". Callers that still need the unit part have to pass a
// copy. On false the name is unchanged.
bool HELPER::match_mode_for_pma_pcs_if(std::string& name) {
  const char* unit = pma_pcs_unit_word(m_block_type);
  if (unit == nullptr || !contains(name, unit)) return false;
  const std::size_t underscore = name.find('_');
  if (underscore != npos) name.erase(0, underscore + 1);
  return true;
}

bool HELPER::rpmadirect_bus_str_match(const std::string& name) {
  // The block check gates only; the full name is tested on.
  const char* unit = pma_pcs_unit_word(m_block_type);
  if (unit == nullptr || !contains(name, unit) || !contains(name, m_pattern)) return false;
  const uint32_t n = trailing_number(name);
  if (m_block_type != B(219) || !contains(name, "CH")) return false;
  // Both bus rows have the pattern "RPMADIRECT", so the number alone decides between them. The
  // numbers on either side, 6 and 35, are single signals with rows of their own and must stay
  // outside these ranges.
  if (static_cast<int>(m_arch_group_type) == 1849) return n >= 7 && n <= 26;
  if (static_cast<int>(m_arch_group_type) == 1850) return n >= 27 && n <= 34;
  return false;
}

bool HELPER::rpmadirect_pll_str_match(const std::string& name) {
  if (!contains(name, "CMU") || !contains(name, m_pattern)) return false;
  const uint32_t n = trailing_number(name);
  const int c = cmu_number(name, m_report_path);
  // The CMUs number the same two signals differently: one is 0 in CMU 1 and 3 in CMU 0, the other
  // 1 in CMU 1 and 4 in CMU 0. "CMU0_RPMADIRECT4" thus goes to type 1846 and "CMU1_RPMADIRECT0" to
  // type 1847.
  if (static_cast<int>(m_arch_group_type) == 1847) return (n == 0 && c == 1) || (n == 3 && c == 0);
  if (static_cast<int>(m_arch_group_type) == 1846) return (n == 1 && c == 1) || (n == 4 && c == 0);
  return false;
}

bool HELPER::rpcsbypss_str_match(const std::string& name) {
  // A copy, because the unit test cuts its argument. What is left must be the same as the pattern,
  // so the row "RPCSBYPSS2x" style numbers cannot be mixed up: "RPCSBYPSS22" does not take
  // "RPCSBYPSS2", nor a spelling with an added zero.
  std::string bit_name = name;
  if (!match_mode_for_pma_pcs_if(bit_name)) return false;
  return gen_strcmp(bit_name.c_str(), m_pattern.c_str()) == 0;
}

bool HELPER::rpcsbypss_din_match(const std::string& name) {
  const char* unit = pma_pcs_unit_word(m_block_type);
  if (unit == nullptr || !contains(name, unit) || !contains(name, m_pattern)) return false;
  const uint32_t n = trailing_number(name);
  // Leaves out channel numbers 0 and 1 and those from 22 on, which other rows take by exact name.
  // The ranges are the ones get_rpcsbypss_din_arch_group turns into arch indexes, so a change here
  // has to be made there too.
  if (m_block_type == B(220) && contains(name, "CH")) return n >= 2 && n <= 21;
  if (m_block_type == B(222) && contains(name, "CMU")) return n <= 19;
  return false;
}

bool HELPER::rpcsbypss_cmu_match(const std::string& name) {
  // The pattern's number is read whole: "RPCSBYPSS020" is "RPCSBYPSS20"'s, as the trailing
  // number below is.
  if (!contains(name, "CMU") || !holds_pattern(name)) return false;
  const uint32_t n = trailing_number(name);
  const int c = cmu_number(name, m_report_path);
  // The same number means different things in the two CMUs. "CMU0_RPCSBYPSS20" fits block types
  // 239 and 233, and "CMU1_RPCSBYPSS20" fits 221 and 233, so such a name is taken by two records.
  // Number 21 belongs to block type 221 and CMU 0.
  switch (static_cast<int>(m_block_type)) {
    case 221:
      return (n == 21 && c == 0) || (n == 20 && c == 1);
    case 239:
      return n == 20 && c == 0;
    case 233:
      return n == 20 && (c == 0 || c == 1);
    default:
      return false;
  }
}

// The 10G blocks 234 to 236 accept the same block word "HSSI_10G", so "PLDCLK" would be found for
// all three. The "_CMU" test separates the channel's PLL (234) from the other two, which both take
// a CMU name.
bool HELPER::high_speed_pldclk_str_match(const std::string& name) {
  if (!match_mode(name) || !holds_pattern(name)) return false;
  switch (static_cast<int>(m_block_type)) {
    case 235:
    case 236:
      return contains(name, "_CMU");
    case 234:
      return !contains(name, "_CMU");
    default:
      return false;
  }
}

// ================================================================ CMU reset, power-down and detect-clock lookups

namespace {
// The channel groups of the four come first; in the six-wide families the two CMUs' follow
// at 4 and 5, so a channel past 3 would be a CMU's bit: reported, and it names no group. A
// name without a channel (-1) is looked up as it is.
bool channel_of_quad(const HELPER& record, FABGEN3_HSSI_BUILDER* builder, const std::string& name, int64_t& channel) {
  channel = builder->get_quad_channel_index_from_rba_string(name);
  // The channel is written even if the check fails, so callers must stop on false and not go on to
  // use it.
  return FABGEN3_CHECK_AT(record.m_report_path, channel < 4, "Unexpected channel index");
}

// The common end of the four: the instance of the quad, the group of the arch index.
bool quad_cmu_lookup(HELPER& record, FABGEN3_HSSI_BUILDER* builder, ASMDB_DIE* die, const std::string& name,
                     int64_t arch_index, ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                     unsigned& index) {
  // The instance is looked up by the record's own block type. The function returns true whether or
  // not the die has the group, so a null group is left for the caller to notice.
  index = static_cast<unsigned>(builder->get_group_index(name, record.m_block_type));
  const int group = group_index(arch_index);
  if (record.m_is_dumb)
    arch_group_dumb = fabgen_find_arch_group_dumb(die, record.m_arch_group_type, group, record.m_block_type);
  else
    arch_group_std = fabgen_find_arch_group_std(die, record.m_arch_group_type, group, record.m_block_type);
  return true;
}
}  // namespace

bool HELPER::get_cmu_urstpcs_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                        ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                        unsigned& index) {
  (void)info;
  if (!holds_pattern(name)) return false;
  FABGEN3_HSSI_BUILDER* builder = owner();
  if (builder == nullptr) return false;
  // No limit on the channel is needed for the sake of the CMUs here: the rows of this lookup have
  // four groups, all for channels, so no CMU group could be hit by mistake.
  return quad_cmu_lookup(*this, builder, die, name, builder->get_quad_channel_index_from_rba_string(name),
                         arch_group_std, arch_group_dumb, index);
}

bool HELPER::get_cmu_rx_power_down_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                              ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                              ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)info;
  const bool cmu = contains(name, "PCSCU_UCMURX_PDB");
  if (!cmu && !contains(name, "_URX_PDB")) return false;
  FABGEN3_HSSI_BUILDER* builder = owner();
  if (builder == nullptr) return false;
  // The CMU bits follow the four channel groups.
  int64_t arch_index = 0;
  // The CMU's number is the one the name ends in: "PCSCU_UCMURX_PDB1" gives 4 + 1 = 5, the last of
  // the six groups. The sum is made in 64 bits, and quad_cmu_lookup turns a value too large for an
  // int into -1.
  if (cmu)
    arch_index = static_cast<int64_t>(trailing_number(name)) + 4;
  else if (!channel_of_quad(*this, builder, name, arch_index))
    return false;
  return quad_cmu_lookup(*this, builder, die, name, arch_index, arch_group_std, arch_group_dumb, index);
}

bool HELPER::get_cmu_rx_analog_reset_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                                ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                                ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)info;
  const bool cmu = contains(name, "PCSCU_RXURSTCMU");
  if (!cmu && !contains(name, "RXURSTPMA")) return false;
  FABGEN3_HSSI_BUILDER* builder = owner();
  if (builder == nullptr) return false;
  int64_t arch_index;
  if (cmu) {
    // The six-wide families hold the CMU bits after the channels; the two-wide ones alone.
    const int type = static_cast<int>(m_arch_group_type);
    // "RXURSTCMU1" is arch index 5 in the six-wide types 1347 and 1715, but 1 in the two-wide 1348
    // and 1716. Using one rule for both would put the bit on a channel's group or on none.
    arch_index = static_cast<int64_t>(trailing_number(name)) + (type == 1347 || type == 1715 ? 4 : 0);
  } else if (!channel_of_quad(*this, builder, name, arch_index)) {
    return false;
  }
  return quad_cmu_lookup(*this, builder, die, name, arch_index, arch_group_std, arch_group_dumb, index);
}

bool HELPER::get_cmu_rx_det_clk_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                           ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                           ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)info;
  // The CMUs' groups follow the channels': a CMU past the quad's two would take a channel's
  // or none.
  const int cmu = quad_cmu_number(name);
  if (cmu < 0 && !contains(name, "PMA")) return false;
  if (!FABGEN3_CHECK_AT(m_report_path, cmu < 2, "Unexpected channel index")) return false;
  FABGEN3_HSSI_BUILDER* builder = owner();
  if (builder == nullptr) return false;
  // CMU 0 is arch index 4 and CMU 1 is 5. For a name without a CMU number the sum is 3 for a
  // moment, and the next line replaces it with the real channel or leaves the function.
  int64_t arch_index = 4 + cmu;
  if (cmu < 0 && !channel_of_quad(*this, builder, name, arch_index)) return false;
  return quad_cmu_lookup(*this, builder, die, name, arch_index, arch_group_std, arch_group_dumb, index);
}

// ================================================================ 10G signals

namespace {
// The arch implementation of the 10G records: the instance of the 10G block, then the group
// of the first signal word of the list in the name. False, with no group written, for a
// name without a signal word or with a bit number outside its word's range.
template <std::size_t N>
bool extra10g_lookup(HELPER& record, ASMDB_DIE* die, const std::string& name, const SIGNAL_WORD (&words)[N],
                     ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, ASMDB_ARCH_GROUP_STD*& arch_group_std,
                     ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  if (!record.match_mode(name)) return false;
  if (!FABGEN3_CHECK_AT(record.m_report_path, record.m_hssi_builder != nullptr, "m_hssi_builder != NULL")) return false;
  // The instance is written before the signal word is known, so it can be set although the
  // function returns false later on.
  index = static_cast<unsigned>(record.m_hssi_builder->get_group_index(name, block_type));
  // The list belongs to one block type, so a record of another type is treated like a name without
  // a signal word: reported, with no group written.
  const SIGNAL_WORD* word = record.m_block_type == block_type ? signal_word_of(name, words) : nullptr;
  if (word == nullptr) {
    FABGEN3_REPORT_AT(record.m_report_path, "ret");
    FABGEN3_REPORT_AT(record.m_report_path, "Can't find the corresponding arch index.");
    return false;
  }
  int64_t arch_index = word->base;
  if (word->has_bit) {
    // Taken in signed 64 bits because the trailing number may be smaller than the offset; the
    // difference is then negative and fails the range check where an unsigned one would wrap
    // round.
    const int64_t bit_index = static_cast<int64_t>(trailing_number(name)) - word->offset;
    // Out of range, base plus bit names another signal's group, or none.
    if (!FABGEN3_CHECK_AT(record.m_report_path, bit_index >= 0 && bit_index <= word->bound, word->range_text))
      return false;
    arch_index += bit_index;
  }
  // The cast loses nothing: after the range check the largest arch index of the lists is 37, the
  // CRU_RLBK entry.
  const int group = static_cast<int>(arch_index);
  if (record.m_is_dumb)
    arch_group_dumb = fabgen_find_arch_group_dumb(die, record.m_arch_group_type, group, record.m_block_type);
  else
    arch_group_std = fabgen_find_arch_group_std(die, record.m_arch_group_type, group, record.m_block_type);
  return true;
}
}  // namespace

// Does not use signal_word_of, because one word needs a further test. "RX_OC_EN" holds "RX_OC" but
// is a signal with a row of its own; as it does not end in a digit it is passed over, and the
// remaining words of the list are still tried.
bool HELPER::extra10g_rx_pma_str_match(const std::string& name) {
  if (!match_mode(name) || m_block_type != B(223)) return false;
  for (const SIGNAL_WORD& word : kRxPmaWords) {
    if (!holds_word(name, word)) continue;
    // "RX_OC" bits end in their number; an "RX_OC" name ending otherwise is another signal.
    if (std::strcmp(word.word, "RX_OC") == 0 && !(!name.empty() && fabgen3_is_digit(name.back()))) continue;
    return true;
  }
  return false;
}

// The rows of the 10G signal lists have an empty pattern, so it is the list that decides which
// names belong to them. The block type test keeps the matcher from working with a list that is not
// its own.
bool HELPER::extra10g_tx_pma_str_match(const std::string& name) {
  return match_mode(name) && m_block_type == B(224) && signal_word_of(name, kTxPmaWords) != nullptr;
}

bool HELPER::get_extra10g_rx_pma_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                            ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                            ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)info;
  return extra10g_lookup(*this, die, name, kRxPmaWords, B(223), arch_group_std, arch_group_dumb, index);
}

bool HELPER::get_extra10g_tx_pma_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                            ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                            ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) {
  (void)info;
  return extra10g_lookup(*this, die, name, kTxPmaWords, B(224), arch_group_std, arch_group_dumb, index);
}

// Accepts a name by its signal word without looking at the bit number. A number out of range is
// found, and reported, by the arch lookup that follows.
bool HELPER::extra10g_pll_str_match(const std::string& name) {
  return match_mode(name) && m_block_type == B(234) && signal_word_of(name, kPllWords) != nullptr;
}

bool HELPER::extra10g_cmu_str_match(const std::string& name) {
  return match_mode(name) && m_block_type == B(237) && signal_word_of(name, kCmuWords) != nullptr;
}

bool HELPER::get_extra10g_pll_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                         ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                         unsigned& index) {
  (void)info;
  return extra10g_lookup(*this, die, name, kPllWords, B(234), arch_group_std, arch_group_dumb, index);
}

bool HELPER::get_extra10g_cmu_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                         ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                         unsigned& index) {
  (void)info;
  return extra10g_lookup(*this, die, name, kCmuWords, B(237), arch_group_std, arch_group_dumb, index);
}

// ================================================================ MOLTA interface LEIM table

namespace {

using IH = FABGEN3_MOLTA_HSSI_INTERFACE_HELPER;
using ROW = FABGEN3_HSSI_INTERFACE_ROW;
using PAIR = FABGEN3_HSSI_INTERFACE_PAIR_ROW;
// Marks the rows whose index size depends on the die. The append functions are handed the real
// size for them, which is why those rows stand last in their tables and are appended apart from
// the rest.
constexpr int kTestinWidth = FABGEN3_HSSI_TESTIN_WIDTH;
// Stands in the invert column of a signal that has a LEIM group but no invert group.
constexpr int kLeimOnly = PAIR::LEIM_ONLY;
constexpr int kNoDefault = PAIR::NO_DEFAULT;
// These three names make the table columns readable: STD and DUMB say which kind of group a row's
// type is, and SUB marks a row that shares its names with a primary row before it.
constexpr bool STD = false;
constexpr bool DUMB = true;
constexpr bool SUB = true;

// The LEIM and invert tables list the same signals in the same order: one row per signal
// (pattern, block type, count block type, index size, LEIM type, invert type, invert
// default, sub-group flag, matcher, arch implementation). A sub-group row follows the
// primary row that accepts the same names; the CMU test-in LEIM row, of the LEIM table
// alone, ends the table.
// clang-format off
const PAIR kMoltaLeimInvertRows[] = {
    {"A1A2_SIZE", 217, 217, -1, 1284, 1656, 1, false, &IH::generic_str_match, nullptr},
    {"BITLOC_REV_EN", 217, 217, -1, 1295, 1665, 1, false, &IH::generic_str_match, nullptr},
    {"BITSLIP", 217, 217, -1, 1286, 1658, 1, false, &IH::generic_str_match, nullptr},
    {"BYTE_REV_EN", 217, 217, -1, 1296, 1666, 1, false, &IH::generic_str_match, nullptr},
    {"BYTORDPLD", 217, 217, -1, 1291, 1661, 1, false, &IH::generic_str_match, nullptr},
    {"CMPFIFOURST", 217, 217, -1, 1298, 1668, 1, false, &IH::generic_str_match, nullptr},
    {"EIDLEINFERSEL", 218, 217, 3, 1307, 1677, 1, false, &IH::generic_str_match, nullptr},
    {"ENCDT", 217, 217, -1, 1285, 1657, 1, false, &IH::generic_str_match, nullptr},
    {"PHFIFOURST_RX", 217, 217, -1, 1297, 1667, 1, false, &IH::generic_str_match, nullptr},
    {"PHFIFOURST_TX", 218, 217, -1, 1329, 1699, 1, false, &IH::generic_str_match, nullptr},
    {"WRDISABLE_RX", 217, 217, -1, 1293, 1663, 1, false, &IH::generic_str_match, nullptr},
    {"WRENABLE_TX", 218, 217, -1, 1333, 1703, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"RDDISABLE_TX", 218, 217, -1, 1332, 1702, 1, false, &IH::generic_str_match, nullptr},
    {"RDENABLE_RX", 217, 217, -1, 1292, 1662, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"PLD_RX_CLK", 217, 217, -1, 1283, 1655, 1, false, &IH::generic_str_match, nullptr},
    {"PLD_TX_CLK", 218, 217, -1, 1331, 1701, 1, false, &IH::generic_str_match, nullptr},
    {"POLINV_RX", 217, 217, -1, 1294, 1664, 1, false, &IH::generic_str_match, nullptr},
    {"POLINV_TX", 218, 217, -1, 1330, 1700, 1, false, &IH::generic_str_match, nullptr},
    {"TXELECIDLE", 218, 217, -1, 1328, 1698, 1, false, &IH::generic_str_match, nullptr},
    {"TXDEEMPH", 218, 217, -1, 1334, 1704, 1, false, &IH::generic_str_match, nullptr},
    {"TXDETECTRXLOOPBACK", 218, 217, -1, 1327, 1697, 1, false, &IH::generic_str_match, nullptr},
    {"TXMARGIN", 218, 217, 3, 1335, 1705, 1, false, &IH::generic_str_match, nullptr},
    {"TXSWING", 218, 217, -1, 1336, 1706, 1, false, &IH::generic_str_match, nullptr},
    {"TX_BOUNDARY_SEL", 218, 217, 5, 1337, 1707, 1, false, &IH::generic_str_match, nullptr},
    {"REV_LOOPBK", 218, 217, -1, 1319, 1689, 1, false, &IH::generic_str_match, nullptr},
    {"RXPOLARITY", 217, 217, -1, 1287, 1288, 1, false, &IH::generic_str_match, nullptr},
    {"POWERDOWN", 218, 217, 2, 1326, 1696, 1, false, &IH::generic_str_match, nullptr},
    {"PRBS_CID_EN", 218, 217, -1, 1338, 1708, 1, false, &IH::generic_str_match, nullptr},
    {"RATE", 217, 217, -1, 1339, 1709, 1, false, &IH::generic_str_match, nullptr},
    {"LTR", 217, 217, -1, 1304, 1674, 1, false, &IH::generic_str_match, nullptr},
    {"FREQLOCK", 219, 217, -1, 1308, 1678, 1, false, &IH::generic_str_match, nullptr},
    {"FREQLOCK", 221, 221, -1, 1308, 1678, 1, false, &IH::generic_str_match, nullptr},
    {"CRU_LTD", 219, 217, -1, 1302, 1672, 1, false, &IH::generic_str_match, nullptr},
    {"LTD", 221, 221, -1, 1302, 1672, 1, false, &IH::generic_str_match, nullptr},
    {"LTD", 219, 217, -1, 1303, 1673, 1, false, &IH::rx_pcs_str_match, nullptr},
    {"CRU_LTR", 219, 217, -1, 1304, 1674, 1, false, &IH::generic_str_match, nullptr},
    {"LTR", 221, 221, -1, 1304, 1674, 1, false, &IH::generic_str_match, nullptr},
    {"TX_DET_RX", 220, 217, -1, 1340, 1710, 1, false, &IH::generic_str_match, nullptr},
    {"TX_DET_RX", 222, 221, -1, 1340, 1710, 1, false, &IH::generic_str_match, nullptr},
    {"TX_ELEC_IDL", 220, 217, -1, 1328, 1698, 1, false, &IH::generic_str_match, nullptr},
    {"TX_ELEC_IDL", 222, 221, -1, 1328, 1698, 1, false, &IH::generic_str_match, nullptr},
    {"RS_LPBK", 219, 217, -1, 1299, 1669, 1, false, &IH::generic_str_match, nullptr},
    {"RS_LPBK", 221, 221, -1, 1299, 1669, 1, false, &IH::generic_str_match, nullptr},
    {"S_LPBK", 219, 217, -1, 1300, 1670, 1, false, &IH::rx_pcs_str_match, nullptr},
    {"RTESTBUS_SEL", 219, 217, 4, 1341, 1711, 1, false, &IH::generic_str_match, nullptr},
    {"RTESTBUS_SEL", 221, 221, 3, 1341, 1711, 1, false, &IH::generic_str_match, nullptr},
    {"ADAPT_CAPTURE", 219, 217, -1, 1310, 1680, 1, false, &IH::generic_str_match, nullptr},
    {"ADCE_STANDBY", 219, 217, -1, 1311, 1681, 1, false, &IH::generic_str_match, nullptr},
    {"RX_DET_CLK", 68, 68, 6, 1350, 1718, 1, false, &IH::generic_str_match, &IH::get_cmu_rx_det_clk_arch_group},
    {"PCSCU_MDC", 68, 68, -1, 1353, 1721, 1, false, &IH::generic_str_match, nullptr},
    {"PCSCU_MDIO_DIS", 68, 68, -1, 1352, 1720, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"PCSCU_MDIO_IN", 68, 68, -1, 1354, 1722, 1, false, &IH::generic_str_match, nullptr},
    {"PCSCU_PLLURST", 68, 68, -1, 1351, 1719, 1, false, &IH::generic_str_match, nullptr},
    {"PCSCU_PMA_CRAM_TEST", 68, 68, -1, 1356, 1724, 1, false, &IH::generic_str_match, nullptr},
    {"RXURST", 68, 68, 6, 1347, 1715, 1, false, &IH::rxurst_str_match, &IH::get_cmu_rx_analog_reset_arch_group},
    {"RXURST", 68, 68, 2, 1348, 1716, 1, false, &IH::rxurst_str_match, &IH::get_cmu_rx_analog_reset_arch_group},
    {"RXURSTPCS", 68, 68, 4, 1345, 1713, 1, false, &IH::generic_str_match, &IH::get_cmu_urstpcs_arch_group},
    {"TXURSTPCS", 68, 68, 4, 1346, 1714, 1, false, &IH::generic_str_match, &IH::get_cmu_urstpcs_arch_group},
    {"PDB", 68, 68, 6, 1349, 1717, 1, false, &IH::rx_power_down_str_match, &IH::get_cmu_rx_power_down_arch_group},
    {"PCSCU_SCAN_MODE_N", 68, 68, -1, 1357, 1725, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"PCSCU_SCAN_SHIFT_N", 68, 68, -1, 1358, 1726, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"PCSCU_SER_SHIFT_LOAD", 68, 68, -1, 1355, 1723, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"EARLY_EIOS", 229, 229, -1, 1309, 1679, 1, false, &IH::generic_str_match, nullptr},
    {"EARLY_EIOS", 233, 233, -1, 1309, 1679, 1, false, &IH::generic_str_match, nullptr},
    {"PLDCLK", 229, 229, -1, 1359, 1727, 1, false, &IH::generic_str_match, nullptr},
    {"PLDCLK", 233, 233, -1, 1359, 1727, 1, false, &IH::generic_str_match, nullptr},
    {"PCIE_SW", 238, 238, -1, 1362, 1728, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"PCIE_SW", 229, 229, -1, 1362, 1728, kNoDefault, SUB, &IH::generic_str_match, &IH::get_pcie_sw_sub_arch_group},
    {"PCIE_SW", 239, 240, -1, 1362, 1728, kNoDefault, false, &IH::generic_str_match, &IH::get_cmu_pcie_sw_arch_group},
    {"PCIE_SW", 240, 240, -1, 1362, 1728, kNoDefault, false, &IH::generic_str_match, &IH::get_cmu_pcie_sw_arch_group},
    {"PCIE_SW", 233, 233, -1, 1362, 1728, kNoDefault, SUB, &IH::generic_str_match, &IH::get_pcie_sw_sub_arch_group},
    {"PCSCU_REFCLK_DIG", 239, 240, -1, 1363, 1729, 1, false, &IH::generic_str_match, nullptr},
    {"_TXD", 218, 217, 44, 1322, 1692, 1, false, &IH::generic_str_match_followed_by_number, nullptr},
    {"_TXD", 218, 217, 40, 1321, 1691, 1, SUB, &IH::generic_str_match_followed_by_number, &IH::get_molta_tx_pia_data_in_arch_group},
    {"_TXD", 218, 217, 4, 1323, 1693, 1, SUB, &IH::generic_str_match_followed_by_number, &IH::get_tx_pia_ctrl_enable_arch_group},
    {"_TXD", 218, 217, 4, 1324, 1694, 1, SUB, &IH::generic_str_match_followed_by_number, &IH::get_tx_pia_force_disp_arch_group},
    {"_TXD", 218, 217, 4, 1325, 1695, 1, SUB, &IH::generic_str_match_followed_by_number, &IH::get_tx_pia_disp_val_arch_group},
    {"_DIN", 220, 217, 20, 1321, 1691, 1, false, &IH::generic_str_match_followed_by_number, nullptr},
    {"_DIN", 220, 217, 20, 1322, 1692, 1, false, &IH::generic_str_match_followed_by_number, nullptr},
    {"_DIN", 222, 221, 20, 1321, 1691, 1, false, &IH::generic_str_match_followed_by_number, nullptr},
    {"_DIN", 222, 221, 20, 1322, 1692, 1, false, &IH::generic_str_match_followed_by_number, nullptr},
    {"BIST_SCANEN", 227, 227, -1, 1374, 1736, 1, false, &IH::generic_str_match, nullptr},
    {"BIST_SCANIN", 227, 227, -1, 1375, 1737, 1, false, &IH::generic_str_match, nullptr},
    {"BIST_TESTEN", 227, 227, -1, 1376, 1738, 1, false, &IH::generic_str_match, nullptr},
    {"BISTEN_RCV0", 227, 227, -1, 1377, 1739, 1, false, &IH::generic_str_match, nullptr},
    {"BISTEN_RCV1", 227, 227, -1, 1378, 1740, 1, false, &IH::generic_str_match, nullptr},
    {"BISTEN_RPL", 227, 227, -1, 1379, 1741, 1, false, &IH::generic_str_match, nullptr},
    {"SCAN_MODE_N", 227, 227, -1, 1380, 1742, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"CORE_CLK_IN", 227, 227, -1, 1381, 1743, 1, false, &IH::generic_str_match, nullptr},
    {"CORE_CRST", 227, 227, -1, 1382, 1744, 1, false, &IH::generic_str_match, nullptr},
    {"CORE_POR", 227, 227, -1, 1383, 1745, 1, false, &IH::generic_str_match, nullptr},
    {"CORE_RST", 227, 227, -1, 1384, 1746, 1, false, &IH::generic_str_match, nullptr},
    {"CORE_SRST", 227, 227, -1, 1385, 1747, 1, false, &IH::generic_str_match, nullptr},
    {"CPL_ERR", 227, 227, 7, 1386, 1748, 1, false, &IH::generic_str_match, nullptr},
    {"CPL_PENDING", 227, 227, -1, 1387, 1749, 1, false, &IH::generic_str_match, nullptr},
    {"MRAM_REGSCANEN", 227, 227, -1, 1388, 1750, 1, false, &IH::generic_str_match, nullptr},
    {"MRAM_REGSCANIN", 227, 227, -1, 1389, 1751, 1, false, &IH::generic_str_match, nullptr},
    {"MRAM_HIP_TEST_ENABLE", 227, 227, -1, 1390, 1752, 1, false, &IH::generic_str_match, nullptr},
    {"DBG_PIPEX1_RX", 227, 227, 15, 1391, 1753, 1, false, &IH::generic_str_match, nullptr},
    {"DL_ASPM_CR0", 227, 227, -1, 1392, 1754, 1, false, &IH::generic_str_match, nullptr},
    {"DL_COMCLK_REG", 227, 227, -1, 1393, 1755, 1, false, &IH::generic_str_match, nullptr},
    {"DL_CTRL_LINK2", 227, 227, 13, 1394, 1756, 1, false, &IH::generic_str_match, nullptr},
    {"DL_DATA_UPFC", 227, 227, 12, 1395, 1757, 1, false, &IH::generic_str_match, nullptr},
    {"DL_HDR_UPFC", 227, 227, 8, 1396, 1758, 1, false, &IH::generic_str_match, nullptr},
    {"DL_INH_DLLP", 227, 227, -1, 1397, 1759, 1, false, &IH::generic_str_match, nullptr},
    {"DL_MAXPLOAD_DCR", 227, 227, 3, 1398, 1760, 1, false, &IH::generic_str_match, nullptr},
    {"DL_REQ_PHYCFG", 227, 227, 4, 1399, 1761, 1, false, &IH::generic_str_match, nullptr},
    {"DL_REQ_PHYPM", 227, 227, 4, 1400, 1762, 1, false, &IH::generic_str_match, nullptr},
    {"DL_REQ_UPFC", 227, 227, -1, 1401, 1763, 1, false, &IH::generic_str_match, nullptr},
    {"DL_REQ_WAKE", 227, 227, -1, 1402, 1764, 1, false, &IH::generic_str_match, nullptr},
    {"DL_RX_ECRCCHK", 227, 227, -1, 1403, 1765, 1, false, &IH::generic_str_match, nullptr},
    {"DL_SND_UPFC", 227, 227, -1, 1404, 1766, 1, false, &IH::generic_str_match, nullptr},
    {"DL_TX_REQ_PM", 227, 227, -1, 1405, 1767, 1, false, &IH::generic_str_match, nullptr},
    {"DL_TX_TYP_PM", 227, 227, 3, 1406, 1768, 1, false, &IH::generic_str_match, nullptr},
    {"DL_TXCFG_EXTSY", 227, 227, -1, 1407, 1769, 1, false, &IH::generic_str_match, nullptr},
    {"DL_TYP_UPFC", 227, 227, 2, 1408, 1770, 1, false, &IH::generic_str_match, nullptr},
    {"DL_VC_CTRL", 227, 227, 8, 1409, 1771, 1, false, &IH::generic_str_match, nullptr},
    {"DL_VCID_MAP", 227, 227, 24, 1410, 1772, 1, false, &IH::generic_str_match, nullptr},
    {"DL_VCID_UPFC", 227, 227, 3, 1411, 1773, 1, false, &IH::generic_str_match, nullptr},
    {"HIP_MDC", 227, 227, -1, 1412, 1774, 1, false, &IH::generic_str_match, nullptr},
    {"HIP_MDIO_DIS", 227, 227, -1, 1413, 1775, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"HIP_MDIO_IN", 227, 227, -1, 1414, 1776, 1, false, &IH::generic_str_match, nullptr},
    {"HIP_SER_SHIFT_LOAD", 227, 227, -1, 1415, 1777, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"LMI_ADDR", 227, 227, 12, 1416, 1778, 1, false, &IH::generic_str_match, nullptr},
    {"LMI_DIN", 227, 227, 32, 1417, 1779, 1, false, &IH::generic_str_match, nullptr},
    {"LMI_RDEN", 227, 227, -1, 1418, 1780, 1, false, &IH::generic_str_match, nullptr},
    {"LMI_WREN", 227, 227, -1, 1419, 1781, 1, false, &IH::generic_str_match, nullptr},
    {"MODE", 227, 227, 2, 1420, 1782, 1, false, &IH::generic_str_match_followed_by_number, nullptr},
    {"PHY_RST", 227, 227, -1, 1421, 1783, 1, false, &IH::generic_str_match, nullptr},
    {"PHY_SRST", 227, 227, -1, 1422, 1784, 1, false, &IH::generic_str_match, nullptr},
    {"PLD_CLK", 227, 227, -1, 1423, 1785, 1, false, &IH::generic_str_match, nullptr},
    {"PLD_RST", 227, 227, -1, 1424, 1786, 1, false, &IH::generic_str_match, nullptr},
    {"PLD_SRST", 227, 227, -1, 1425, 1787, 1, false, &IH::generic_str_match, nullptr},
    {"RX_MASK_VC0", 227, 227, -1, 1426, 1788, 1, false, &IH::generic_str_match, nullptr},
    {"RX_MASK_VC1", 227, 227, -1, 1427, 1789, 1, false, &IH::generic_str_match, nullptr},
    {"RX_READY_VC0", 227, 227, -1, 1428, 1790, 1, false, &IH::generic_str_match, nullptr},
    {"RX_READY_VC1", 227, 227, -1, 1429, 1791, 1, false, &IH::generic_str_match, nullptr},
    {"SCAN_EN", 227, 227, -1, 1430, 1792, 1, false, &IH::generic_str_match, nullptr},
    {"SWDN_IN", 227, 227, 3, 1431, 1793, 1, false, &IH::generic_str_match, nullptr},
    {"SWUP_IN", 227, 227, 7, 1432, 1794, 1, false, &IH::generic_str_match, nullptr},
    {"TEST_IN_HIP", 227, 227, 40, 1433, 1795, 1, false, &IH::generic_str_match, nullptr},
    {"TL_AER_MSI_NUM", 227, 227, 5, 1434, 1796, 1, false, &IH::generic_str_match, nullptr},
    {"TL_APP_INTA_STS", 227, 227, -1, 1435, 1797, 1, false, &IH::generic_str_match, nullptr},
    {"TL_APP_MSI_NUM", 227, 227, 5, 1436, 1798, 1, false, &IH::generic_str_match, nullptr},
    {"TL_APP_MSI_REQ", 227, 227, -1, 1437, 1799, 1, false, &IH::generic_str_match, nullptr},
    {"TL_APP_MSI_TC", 227, 227, 3, 1438, 1800, 1, false, &IH::generic_str_match, nullptr},
    {"TL_HPG_CTRLER", 227, 227, 5, 1439, 1801, 1, false, &IH::generic_str_match, nullptr},
    {"TL_PEX_MSI_NUM", 227, 227, 5, 1440, 1802, 1, false, &IH::generic_str_match, nullptr},
    {"TL_PM_AUXPWR", 227, 227, -1, 1441, 1803, 1, false, &IH::generic_str_match, nullptr},
    {"TL_PM_DATA", 227, 227, 10, 1442, 1804, 1, false, &IH::generic_str_match, nullptr},
    {"TL_PM_EVENT", 227, 227, -1, 1443, 1805, 1, false, &IH::generic_str_match, nullptr},
    {"TL_PME_TO_CR", 227, 227, -1, 1444, 1806, 1, false, &IH::generic_str_match, nullptr},
    {"TL_SLOTCLK_CFG", 227, 227, -1, 1445, 1807, kNoDefault, false, &IH::generic_str_match, nullptr},
    {"TX_DATA_VC0_0", 227, 227, 64, 1446, 1808, 1, false, &IH::generic_str_match, nullptr},
    {"TX_DATA_VC0_1", 227, 227, 64, 1447, 1809, 1, false, &IH::generic_str_match, nullptr},
    {"TX_DATA_VC1_0", 227, 227, 64, 1448, 1810, 1, false, &IH::generic_str_match, nullptr},
    {"TX_DATA_VC1_1", 227, 227, 64, 1449, 1811, 1, false, &IH::generic_str_match, nullptr},
    {"TX_EOP_VC0_0", 227, 227, -1, 1450, 1812, 1, false, &IH::generic_str_match, nullptr},
    {"TX_EOP_VC0_1", 227, 227, -1, 1451, 1813, 1, false, &IH::generic_str_match, nullptr},
    {"TX_EOP_VC1_0", 227, 227, -1, 1452, 1814, 1, false, &IH::generic_str_match, nullptr},
    {"TX_EOP_VC1_1", 227, 227, -1, 1453, 1815, 1, false, &IH::generic_str_match, nullptr},
    {"TX_ERR_VC0", 227, 227, -1, 1454, 1816, 1, false, &IH::generic_str_match, nullptr},
    {"TX_ERR_VC1", 227, 227, -1, 1455, 1817, 1, false, &IH::generic_str_match, nullptr},
    {"TX_SOP_VC0_0", 227, 227, -1, 1456, 1818, 1, false, &IH::generic_str_match, nullptr},
    {"TX_SOP_VC0_1", 227, 227, -1, 1457, 1819, 1, false, &IH::generic_str_match, nullptr},
    {"TX_SOP_VC1_0", 227, 227, -1, 1458, 1820, 1, false, &IH::generic_str_match, nullptr},
    {"TX_SOP_VC1_1", 227, 227, -1, 1459, 1821, 1, false, &IH::generic_str_match, nullptr},
    {"TX_VALID_VC0", 227, 227, -1, 1460, 1822, 1, false, &IH::generic_str_match, nullptr},
    {"TX_VALID_VC1", 227, 227, -1, 1461, 1823, 1, false, &IH::generic_str_match, nullptr},
    {"EXTRAIN", 227, 227, 12, 1462, 1824, 1, false, &IH::generic_str_match, nullptr},
    {"CAL_CLK", 71, 71, -1, 1647, 1825, 1, false, &IH::generic_str_match, nullptr},
    {"CAL_PDB", 71, 71, -1, 1648, 1826, 1, false, &IH::generic_str_match, nullptr},
    {"TEST_CNTL", 71, 71, -1, 1649, 1827, 1, false, &IH::generic_str_match, nullptr},
    {"CMU_CRU_URST", 232, 232, -1, 1650, 1828, 1, false, &IH::generic_str_match, nullptr},
    {"CMU_PLL_URST", 232, 232, -1, 1651, 1829, 1, false, &IH::generic_str_match, nullptr},
    {"CMU_RTESTBUS_SEL", 232, 232, 3, 1652, 1830, 1, false, &IH::generic_str_match, nullptr},
    {"PLDCLK", 231, 231, -1, 1653, 1831, 1, false, &IH::generic_str_match, nullptr},
    {"S_LPBK", 223, 223, -1, 1299, 1669, 1, false, &IH::generic_str_match, nullptr},
    {"CRU_IGNORE_PHSLCK", 223, 223, -1, 1312, 1682, 1, false, &IH::generic_str_match, nullptr},
    {"CRU_LTD", 223, 223, -1, 1302, 1672, 1, false, &IH::generic_str_match, nullptr},
    {"CRU_LTR", 223, 223, -1, 1304, 1674, 1, false, &IH::generic_str_match, nullptr},
    {"CRU_PDB", 223, 223, -1, 1313, 1683, 1, false, &IH::generic_str_match, nullptr},
    {"RX_OC_EN", 223, 223, -1, 1314, 1684, 1, false, &IH::generic_str_match, nullptr},
    {"TESTBUS_SEL", 223, 223, 4, 1315, 1685, 1, false, &IH::generic_str_match, nullptr},
    {"_DIN", 224, 224, 64, 1321, 1691, 1, false, &IH::generic_str_match_followed_by_number, nullptr},
    {"TX_ELEC_IDL", 224, 224, -1, 1328, 1698, 1, false, &IH::generic_str_match, nullptr},
    {"TX_PDB", 224, 224, -1, 1316, 1686, 1, false, &IH::generic_str_match, nullptr},
    {"TX_RLPBK", 224, 224, -1, 1317, 1687, 1, false, &IH::generic_str_match, nullptr},
    {"URX_PDB", 237, 237, -1, 1344, 1712, 1, false, &IH::generic_str_match, nullptr},
    {"PLDCLK", 234, 234, -1, 1359, 1727, 1, false, &IH::high_speed_pldclk_str_match, nullptr},
    {"CMU_PLDCLK", 235, 235, -1, 1359, 1727, 1, false, &IH::high_speed_pldclk_str_match, nullptr},
    {"CMU_PLDCLK", 236, 236, -1, 1359, 1727, 1, false, &IH::high_speed_pldclk_str_match, nullptr},
    {"", 223, 223, 38, 1654, 1832, 1, false, &IH::extra10g_rx_pma_str_match, &IH::get_extra10g_rx_pma_arch_group},
    {"", 224, 224, 11, 1654, 1832, 1, false, &IH::extra10g_tx_pma_str_match, &IH::get_extra10g_tx_pma_arch_group},
    {"", 237, 237, 7, 1654, 1832, 1, false, &IH::extra10g_cmu_str_match, &IH::get_extra10g_cmu_arch_group},
    {"", 234, 234, 6, 1654, 1832, 1, false, &IH::extra10g_pll_str_match, &IH::get_extra10g_pll_arch_group},
    {"", 228, 228, kTestinWidth, 1360, kLeimOnly, kNoDefault, SUB, &IH::cmu_testin_match, &IH::get_cmu_testin_arch_group},
};
// The clock-mux rows; the CMU test-in row follows them.
const ROW kMoltaClkmuxRows[] = {
    {"PLD_RX_CLK", 217, 217, -1, 1276, true, STD, false, &IH::generic_str_match, nullptr},
    {"PLD_TX_CLK", 218, 217, -1, 1275, true, STD, false, &IH::generic_str_match, nullptr},
    {"RX_DET_CLK", 68, 68, 6, 1273, true, STD, false, &IH::generic_str_match, &IH::get_cmu_rx_det_clk_arch_group},
    {"PCSCU_MDC", 68, 68, -1, 1272, true, STD, false, &IH::generic_str_match, nullptr},
    {"PLDCLK", 229, 229, -1, 1271, true, STD, false, &IH::generic_str_match, nullptr},
    {"PLDCLK", 233, 233, -1, 1271, true, STD, false, &IH::generic_str_match, nullptr},
    {"PCSCU_REFCLK_DIG", 239, 240, -1, 1068, true, STD, false, &IH::generic_str_match, nullptr},
    {"CORE_CLK_IN", 227, 227, -1, 1280, true, STD, false, &IH::generic_str_match, nullptr},
    {"HIP_MDC", 227, 227, -1, 1278, true, STD, false, &IH::generic_str_match, nullptr},
    {"PLD_CLK", 227, 227, -1, 1279, true, STD, false, &IH::generic_str_match, nullptr},
    {"CAL_CLK", 71, 71, -1, 1281, true, STD, false, &IH::generic_str_match, nullptr},
    {"PLDCLK", 231, 231, -1, 1282, true, STD, false, &IH::generic_str_match, nullptr},
    {"PLDCLK", 234, 234, -1, 1271, true, STD, false, &IH::high_speed_pldclk_str_match, nullptr},
    {"CMU_PLDCLK", 235, 235, -1, 1271, true, STD, false, &IH::high_speed_pldclk_str_match, nullptr},
    {"CMU_PLDCLK", 236, 236, -1, 1271, true, STD, false, &IH::high_speed_pldclk_str_match, nullptr},
    {"", 228, 228, kTestinWidth, 1361, true, STD, SUB, &IH::cmu_testin_match, &IH::get_cmu_testin_arch_group},
};
// The wrap-back rows: the PCS reader finds their groups directly, so they match no name.
const ROW kMoltaWrpbckRows[] = {
    {"", 65, 65, -1, 1371, true, DUMB, false, nullptr, nullptr},
    {"", 65, 65, -1, 1372, true, DUMB, false, nullptr, nullptr},
    {"", 227, 227, -1, 1373, true, DUMB, false, nullptr, nullptr},
};
// The numbered rows compare the name exactly, while the three kinds of "RPMADIRECT" rows without a
// number decide by range or by CMU. One type may appear under several block types, such as 1844
// under 238 and 239, so a group is identified by type and block type together.
const ROW kMoltaRpmadirectRows[] = {
    {"RPMADIRECT0", 220, 217, -1, 1842, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPMADIRECT1", 220, 217, -1, 1843, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPMADIRECT3", 220, 217, -1, 1845, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPMADIRECT6", 219, 217, -1, 1848, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPMADIRECT", 219, 217, 20, 1849, false, DUMB, false, &IH::rpmadirect_bus_str_match, &IH::get_rpmadirect_bus_arch_group},
    {"RPMADIRECT", 219, 217, 8, 1850, false, DUMB, false, &IH::rpmadirect_bus_str_match, &IH::get_rpmadirect_bus_arch_group},
    {"RPMADIRECT35", 219, 217, -1, 1851, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPMADIRECT4", 229, 229, -1, 1846, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPMADIRECT5", 229, 229, -1, 1847, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPMADIRECT2", 238, 238, -1, 1844, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPMADIRECT0", 239, 240, -1, 1844, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPMADIRECT1", 239, 240, -1, 1853, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPMADIRECT2", 239, 240, -1, 1852, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPMADIRECT", 233, 233, -1, 1846, false, DUMB, false, &IH::rpmadirect_pll_str_match, nullptr},
    {"RPMADIRECT", 233, 233, -1, 1847, false, DUMB, false, &IH::rpmadirect_pll_str_match, nullptr},
};
// The type 1840 rows come in pairs, a primary one (238 or 239) and a sub-group one (229 or 233),
// because one by-pass bit can set both. For channels, numbers 0 and 1 are single rows and 2 to 21
// make up the twenty-wide row.
const ROW kMoltaRpcsbypssRows[] = {
    {"RPCSBYPSS24", 219, 217, -1, 1833, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPCSBYPSS", 221, 221, -1, 1833, false, DUMB, false, &IH::rpcsbypss_cmu_match, nullptr},
    {"RPCSBYPSS26", 219, 217, -1, 1834, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPCSBYPSS27", 219, 217, -1, 1835, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPCSBYPSS0", 220, 217, -1, 1836, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPCSBYPSS1", 220, 217, -1, 1837, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPCSBYPSS22", 219, 217, -1, 1838, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPCSBYPSS25", 229, 229, -1, 1839, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPCSBYPSS23", 238, 238, -1, 1840, false, DUMB, false, &IH::rpcsbypss_str_match, nullptr},
    {"RPCSBYPSS23", 229, 229, -1, 1840, false, DUMB, SUB, &IH::rpcsbypss_str_match, nullptr},
    {"RPCSBYPSS20", 239, 240, -1, 1840, false, DUMB, false, &IH::rpcsbypss_cmu_match, nullptr},
    {"RPCSBYPSS20", 233, 233, -1, 1840, false, DUMB, SUB, &IH::rpcsbypss_cmu_match, nullptr},
    {"RPCSBYPSS", 220, 217, 20, 1841, false, DUMB, false, &IH::rpcsbypss_din_match, &IH::get_rpcsbypss_din_arch_group},
    {"RPCSBYPSS", 222, 221, 20, 1841, false, DUMB, false, &IH::rpcsbypss_din_match, &IH::get_rpcsbypss_din_arch_group},
};
// clang-format on

// The CMU test-in groups, of block type 228: two instances each, one for the lines of
// device x 0 and one for the others (their rows count with block type 228).
constexpr int kTestinType = 1360;
// The clock-mux partner of the test-in LEIM type. handle_hssi_interface_clkmux recognizes its
// record by this number, so it has to equal the type in the last clock-mux row.
constexpr int kClkmuxTestinType = 1361;
constexpr int kTestinBlock = 228;
// Must cover the instances 0 and 1 that get_cmu_testin_arch_group picks from the line's x.
constexpr uint32_t kTestinInstances = 2;

// The gid maps that count the rows' instances, by block type.
struct COUNT_MAP_ROW {
  int block_type;
  // A pointer to the member and not to a map, so that one static table serves any builder and the
  // size is read at the time of counting.
  FABGEN3_HSSI_BUILDER::GID_MAP FABGEN3_MOLTA_HSSI_BUILDER::*map;
};
// Keyed by the rows' count block type, not by their own: types 218, 219 and 220 count with 217,
// 222 with 221, and 239 with 240. They need no entry here as long as their rows name one that has
// it.
const COUNT_MAP_ROW kCountMaps[] = {
    {65, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_quad_map},
    {68, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_quad_central},
    {71, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_aux},
    {217, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_rx_pcs},
    {221, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_cmu_rx_pma},
    {223, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_10g_rx_pma},
    {224, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_10g_tx_pma},
    {227, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_pcie_hip},
    {229, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_channel_pll},
    {231, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_lc_pll},
    {232, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_lc_cmu},
    {233, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_cmu_pll},
    {234, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_10g_rx_cdr_pll},
    {235, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_10g_lc_tank_pll},
    {236, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_10g_ring_vco_pll},
    {237, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_10g_central},
    {238, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_clkdiv_channel},
    {240, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_clkdiv_central_regular},
};

constexpr std::size_t kNumLeimInvertRows = sizeof kMoltaLeimInvertRows / sizeof kMoltaLeimInvertRows[0];
constexpr std::size_t kNumClkmuxRows = sizeof kMoltaClkmuxRows / sizeof kMoltaClkmuxRows[0];

// The instance count of a count block type: its gid map's size, two for the test-in rows.
FABGEN3_HSSI_COUNT_OF row_counts(const FABGEN3_MOLTA_HSSI_BUILDER& builder) {
  // The function object holds a reference to the builder, so it must not outlive it. The callers
  // here use it within the call that appends the rows.
  return [&builder](int block_type) {
    if (block_type == kTestinBlock) return kTestinInstances;
    for (const COUNT_MAP_ROW& row : kCountMaps)
      if (row.block_type == block_type) return static_cast<uint32_t>((builder.*row.map).size());
    // A count block type without a map gives no instances instead of an error. A new row therefore
    // needs either an entry in the map list or a count type that is already there.
    return 0u;
  };
}

template <std::size_t N>
void append_rows(const FABGEN3_MOLTA_HSSI_BUILDER& builder, FABGEN3_HSSI_INTERFACE_TABLE& table, const ROW (&rows)[N]) {
  // The 0 is the test-in width. It has no effect on the tables passed through here, as none of
  // them holds a test-in row.
  fabgen3_append_interface_rows(table, rows, N, 0, row_counts(builder));
}

}  // namespace

// The index size of the CMU test-in rows: 40 per block row, the two edge rows left out.
int32_t FABGEN3_MOLTA_HSSI_BUILDER::cmu_testin_index_size() const {
  const DEV_LOCATION_DESC* loc_desc =
      m_basic_info != nullptr ? m_basic_info->get_location_by_enum(static_cast<DEV_LOCATION_ENUM>(14)) : nullptr;
  // Without the Y extent there are no test-in rows: the rows make no group.
  if (!FABGEN3_CHECK(loc_desc != nullptr, "loc_desc != NULL")) return 0;
  // The two edge rows are taken off as 2 * 40 = 80 places: an extent of 50 gives 40 * 50 - 80 =
  // 1920 test-in indexes, 0 to 1919.
  const int64_t extent = loc_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT);
  // Computed wide: an extent near the int limits would overflow; such a size makes no groups.
  int64_t index_size = 40 * extent - 80;
  if (!FABGEN3_CHECK(index_size <= INT32_MAX && index_size >= INT32_MIN, "index_size fits an int")) index_size = 0;
  return static_cast<int32_t>(index_size);
}

void FABGEN3_MOLTA_HSSI_BUILDER::append_hssi_interface_leim_rows(FABGEN3_HSSI_INTERFACE_TABLE& rows) const {
  // All rows but the last, the test-in row, so that row must remain at the end of the table.
  const std::size_t named = kNumLeimInvertRows - 1;
  fabgen3_append_interface_pair_rows(rows, kMoltaLeimInvertRows, named, false, 0, row_counts(*this));
  // The test-in width is asked for after the named records.
  fabgen3_append_interface_pair_rows(rows, kMoltaLeimInvertRows + named, 1, false, cmu_testin_index_size(),
                                     row_counts(*this));
}

void FABGEN3_MOLTA_HSSI_BUILDER::populate_hssi_interface_leim_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  append_hssi_interface_leim_rows(table);
}

void FABGEN3_MOLTA_HSSI_BUILDER::populate_hssi_interface_invert_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  // The whole table is passed, the last row too, since that row carries the LEIM-only mark. The
  // width is 0 because no invert row depends on the size of the die, and so the location data is
  // not asked for.
  fabgen3_append_interface_pair_rows(table, kMoltaLeimInvertRows, kNumLeimInvertRows, true, 0, row_counts(*this));
}

void FABGEN3_MOLTA_HSSI_BUILDER::populate_hssi_interface_clkmux_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  const std::size_t named = kNumClkmuxRows - 1;
  fabgen3_append_interface_rows(table, kMoltaClkmuxRows, named, 0, row_counts(*this));
  // This record must come last in the table: handle_hssi_interface_clkmux reads the number of
  // test-in indexes from the table's final record.
  fabgen3_append_interface_rows(table, kMoltaClkmuxRows + named, 1, cmu_testin_index_size(), row_counts(*this));
}

void FABGEN3_MOLTA_HSSI_BUILDER::populate_hssi_interface_wrpbck_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  append_rows(*this, table, kMoltaWrpbckRows);
}

void FABGEN3_MOLTA_HSSI_BUILDER::populate_hssi_interface_rpmadirect_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  append_rows(*this, table, kMoltaRpmadirectRows);
}

void FABGEN3_MOLTA_HSSI_BUILDER::populate_hssi_interface_rpcsbypss_arch_group(
    FABGEN3_HSSI_INTERFACE_TABLE& table) const {
  append_rows(*this, table, kMoltaRpcsbypssRows);
}

// ================================================================ MOLTA interface groups

namespace {

// A fixed group with a mapped mux: its type, block type, width, the codes of its three
// settings and its default setting.
struct MAPPED_GROUP_ROW {
  int type;
  int block_type;
  // Given apart from the block type because the two do not always go together: the rows of types
  // 232 and 237 are counted by the LC blocks and the 10G corners.
  FABGEN3_HSSI_BUILDER::GID_MAP FABGEN3_MOLTA_HSSI_BUILDER::*count_map;
  uint32_t bits;
  // The bit pattern for each setting, indexed by the setting: {4, 2, 1} is one bit per setting in
  // three bits, and {0, 1, 2} has a setting with no bit set.
  int codes[3];
  // A setting number and not a code. With codes {0, 2, 3} the default 2 means code 3, and with {3,
  // 2, 0} the same default 2 means code 0.
  uint32_t default_setting;
};
// clang-format off
const MAPPED_GROUP_ROW kMappedGroupRows[] = {
    {1854, 68,  &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_quad_central, 3, {4, 2, 1}, 0},  // RCMUPRBSIN, WRPBCKSELIN, PMASELIN
    {1855, 71,  &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_aux,          2, {0, 1, 2}, 0},  // WRPBCKSELIN, PMASELIN
    {1855, 232, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_lc,           2, {0, 1, 2}, 0},  // counted by LC blocks
    {1855, 237, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_10g_corner,   2, {0, 1, 2}, 0},  // counted by 10G corners
    {1859, 68,  &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_quad_central, 2, {0, 2, 3}, 2},  // PCS bias
    {1860, 227, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_pcie_hip,     2, {0, 2, 3}, 2},  // HIP bias
    {1861, 227, &FABGEN3_MOLTA_HSSI_BUILDER::m_gid_to_pcie_hip,     2, {3, 2, 0}, 2},  // HIP MRAM bias
};
// clang-format on

}  // namespace

void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_interface_archgroups(ASMDB_DIE* die, uint32_t num_lab_lines,
                                                                 uint32_t num_interface_lines,
                                                                 uint32_t num_leim_inputs) {
  // The shared groups are built first; what follows adds the groups of this family, and is left
  // out when there is no die.
  FABGEN3_HSSI_BUILDER::build_hssi_interface_archgroups(die, num_lab_lines, num_interface_lines, num_leim_inputs);
  if (!FABGEN3_CHECK(die != nullptr, "die != NULL")) return;

  FABGEN3_HSSI_INTERFACE_TABLE records;
  populate_hssi_interface_rpcsbypss_arch_group(records);
  for (const HELPER& record : records) {
    // An index size of -1 makes the loop run once, with arch index -1, the value under which
    // generic_arch_index looks for single groups. A size of 20 makes groups 0 to 19, and a size of
    // 0 makes none.
    const int32_t first = record.m_index_size == -1 ? -1 : 0;
    const int32_t last = record.m_index_size == -1 ? -1 : record.m_index_size - 1;
    for (int32_t index = first; index <= last; ++index)
      die->add_arch_group(FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, record.m_arch_group_type, record.m_num_instances,
                                      record.m_dumb_default, index, record.m_block_type));
  }

  die->add_arch_group(FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, static_cast<ASMDB_ARCH_GROUP_TYPE>(1856),
                                  static_cast<uint32_t>(m_gid_to_quad_map.size()), true, -1, B(65)));
  // Four or more hard IPs share the power-down bits in banks of two.
  const uint32_t num_hips = static_cast<uint32_t>(m_gid_to_pcie_hip.size());
  // Two hard IPs to a bank, rounded down: 4 or 5 give two banks, while 2 or 3 give one. A single
  // bank leaves nothing to choose, so it takes the simple group below.
  const uint32_t banks = num_hips >> 1;
  if (banks > 1) {
    // Type 1858 is a group with a mux on a die with several banks and a dumb group on the others.
    // Code that looks it up has to search among the kind that was built for the die.
    ASMDB_ARCH_GROUP_STD* group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, static_cast<ASMDB_ARCH_GROUP_TYPE>(1858), num_hips, 1, -1, B(227));
    ASMDB_ENCODED_BANK_MUX* mux = FABGEN3_NEW(ASMDB_ENCODED_BANK_MUX, 1, banks);
    group->add_mux(mux, 0);
    FABGEN3_DELETE(mux);
    die->add_arch_group(group);
  } else {
    die->add_arch_group(
        FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, static_cast<ASMDB_ARCH_GROUP_TYPE>(1858), num_hips, true, -1, B(227)));
  }

  for (const MAPPED_GROUP_ROW& row : kMappedGroupRows) {
    ASMDB_ARCH_GROUP_STD* group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, static_cast<ASMDB_ARCH_GROUP_TYPE>(row.type),
                    static_cast<uint32_t>((this->*row.count_map).size()), 1, -1, B(row.block_type));
    // The simple mux has three settings, and the mapped mux puts the row's codes in front of it.
    // Both are attached to the group in slot 0 and refer to each other through the pointer passed
    // here.
    ASMDB_SIMPLE_MUX* simple = FABGEN3_NEW(ASMDB_SIMPLE_MUX, 3);
    ASMDB_MAPPED_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_MAPPED_ENCODED_MUX, row.bits, simple);
    group->add_mux(mux, 0);
    group->add_aux_mux(simple, 0);  // the group takes the simple mux
    FABGEN3_DELETE(mux);
    // Written through the group, so it has to come after the simple mux was put in aux slot 0. For
    // type 1854 setting 0 gets code 4, setting 1 code 2 and setting 2 code 1.
    for (uint32_t setting = 0; setting < 3; ++setting) group->set_aux_mux_bit_value(row.codes[setting], setting, 0);
    die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
    die->add_arch_group(group);
  }
}

// ================================================================ MOLTA interface bit handlers

namespace {

// The fast-mux inputs of a row: input k feeds the CMU test-in clock mux and LEIM 40 x row
// + k + 29, the last eleven of the row's forty.
constexpr uint32_t kNumFastInputs = 11;
// LEIM 64 is place 0 of a row, so 93 is place 29. The eleven inputs take LEIMs 93 to 103, which
// are places 29 to 39, the end of the row.
constexpr int32_t kFastInputLeimBase = 93;  // the LEIM number of input 0

// The test-in index of a LEIM of a row: false for a LEIM number past the row's (reported
// by the rule); -1 outside the die's test-in indices 0 to index_size - 1 (a row out of
// range names another row's mux, or none).
bool testin_index(int32_t row, int32_t leim, int32_t index_size, int& index) {
  if (!HELPER::get_molta_cmu_testin_index(row, leim, index, FABGEN3_THIS_FILE)) return false;
  // Tells two failures apart: false for a LEIM number no row has, and true with -1 for a sound
  // number on a row this die lacks. The second case is reported by the callers as a missing group.
  if (index < 0 || index >= index_size) index = -1;
  return true;
}

const char* const kBadFastInput = "Invalid HSSI INTERFACE fast mux input number.";

}  // namespace

bool FABGEN3_MOLTA_HSSI_BUILDER::is_tied_fast_input(const std::string& source_name) {
  std::string plain;
  // The name is brought to its plain spelling before the search. The result may refer to `plain`,
  // so that buffer has to live as long as the reference.
  const std::string& source = fabgen3_plain_spelling(source_name, plain);
  // A plain search, so a longer number such as "HCLKMXIN80" passes as well. The clock-mux handler
  // therefore checks the number itself before it ties anything.
  return contains(source, "HCLKMXIN8") || contains(source, "HCLKMXIN9") || contains(source, "HCLKMXIN10");
}

void FABGEN3_MOLTA_HSSI_BUILDER::handle_hssi_interface_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                              const std::string& target_name,
                                                              const std::string& source_name,
                                                              FABGEN3_REPORTED_LINE* handed) {
  // Whether a record placed the line's bit, and whether the line is reported (also by the
  // reader before): the test-in write and tie of a line reported and placed nothing go only
  // where no other line's bit is.
  FABGEN3_REPORTED_LINE own_line;
  // The caller may hand in the line's report state, so that a report made before this call still
  // counts. Without one, the line starts afresh.
  FABGEN3_REPORTED_LINE& reported = handed != nullptr ? *handed : own_line;
  FABGEN3_HSSI_INTERFACE_INDEX& index = fetch_table(TABLE_CLKMUX);
  const FABGEN3_HSSI_INTERFACE_TABLE& table = index.table();
  PRIMARY_ARCH_INFO info;
  info.m_rba_y = parser->get_rba_y();
  info.m_sw_x = parser->get_x();
  // Stays -1 until record_fast_input fills it in. A line that is not from a fast-mux input thus
  // has no LEIM number of its own and depends on the stored record.
  info.m_leim_index = -1;
  const int bit_address = parser->get_bit_address();
  const bool fast_input = contains(source_name, "HCLKMXIN");
  // For a source without trailing digits this is 0, so it says something only together with
  // fast_input, as in known_input.
  const uint32_t input = trailing_number(source_name);
  // A fast-mux input past the eleven of a row would name another row's test-in mux: the
  // line records nothing for it and writes no test-in bit.
  const bool known_input = fast_input && input < kNumFastInputs;
  if (fast_input && !known_input) FABGEN3_REPORT(kBadFastInput);
  // The test-in record is filed and found as the rows read the destination: the lines of
  // "..._PCS00_..." and "..._PCS0_..." feed one destination.
  std::string scratch;
  const std::string& destination = fabgen3_hssi_clkmux_record_key(target_name, scratch);

  // A fast-mux line's record of its test-in mux, filed once the walk has weighed its test-in
  // write (a write dropped files none); the records after the one that made it read it here.
  bool filing = false;
  // Answers for the test-in record alone and returns false for all others. On true the group may
  // be null, which means that the place is known but the die has no mux there.
  auto resolve_testin = [&](HELPER& record, ASMDB_ARCH_GROUP_STD*& group, unsigned& instance) {
    if (record.m_arch_group_type != static_cast<ASMDB_ARCH_GROUP_TYPE>(kClkmuxTestinType)) return false;
    if (fast_input && !known_input) return false;
    // The line that fed the destination from a fast-mux input chose its test-in mux.
    const PRIMARY_ARCH_INFO* entry = &info;
    // On a fast-mux line the description just made is used. Any other line reads what an earlier
    // line filed for the same destination, so the fast-mux line has to come first; without a
    // stored record there is no test-in group to write.
    if (!filing) {
      const auto stored = m_primary_arch_info_map.find(destination);
      if (stored == m_primary_arch_info_map.end()) return false;
      entry = &stored->second;
    }
    int at = -1;
    if (!testin_index(entry->m_rba_y, entry->m_leim_index, record.m_index_size, at)) return false;
    if (at < 0) {
      group = nullptr;  // no such test-in mux on this die: reported as a missing group
      return true;
    }
    ASMDB_ARCH_GROUP_DUMB* dumb = nullptr;
    return record.get_subarchgroup_info(die, target_name, *entry, group, dumb, instance);
  };
  // Called back during the walk. Input 3 becomes LEIM 96, and setting `filing` makes
  // resolve_testin use this line's row, side and LEIM for the records still to come.
  auto record_fast_input = [&](HELPER&) {
    if (!known_input) return;
    info.m_leim_index = static_cast<int32_t>(input) + kFastInputLeimBase;
    filing = true;
  };
  const FABGEN3_HSSI_CLKMUX_WALK line = fabgen3_hssi_walk_clkmux_table(
      *this, index, die, target_name, source_name, bit_address, reported, resolve_testin, record_fast_input);
  // Filed after the walk, when it is known whether the test-in write was dropped. An earlier
  // record of the same destination is replaced, so the latest fast-mux line decides for the lines
  // after it.
  if (filing && !line.testin_dropped) m_primary_arch_info_map[destination] = info;
  bool handled = line.handled;

  // Fast-mux inputs 8 to 10 also tie their test-in LEIM: bit 0 of its third mux. A line
  // reported and placed nothing ties it only where no other line's bit is.
  if (is_tied_fast_input(source_name)) {
    // The line counts as handled even when the tie is not written, so it does not also raise the
    // unmatched report below.
    handled = true;
    // The name test lets through numbers that merely begin with 8, 9 or 10, so the number is
    // tested again: only 8, 9 and 10 pass here.
    const bool tied_input = known_input && input >= 8;
    // An input of another number (reported above when out of range) has no third mux.
    if (known_input && !tied_input) FABGEN3_REPORT(kBadFastInput);
    if (tied_input) {
      // The test-in record is the last of the clock-mux table and its size is the number of
      // test-in indexes of the die. With an empty table the size is 0 and no index is accepted.
      const int32_t index_size = table.empty() ? 0 : table.back().m_index_size;
      int testin = -1;
      const bool in_row =
          testin_index(info.m_rba_y, static_cast<int32_t>(input) + kFastInputLeimBase, index_size, testin);
      // Input 9 on row 2 is LEIM 102, place 38, and so test-in index 2 * 40 + 38 = 118. An index
      // of -1 skips the search and gives a null group.
      ASMDB_ARCH_GROUP_STD* group =
          testin >= 0 ? fabgen_find_arch_group_std(die, static_cast<ASMDB_ARCH_GROUP_TYPE>(kTestinType), testin,
                                                   B(kTestinBlock))
                      : nullptr;
      const uint32_t at = info.m_sw_x != 0 ? 1 : 0;
      // The order of the conditions matters: the group and its third mux slot must be known to
      // exist before the last test looks at the entry, and that test is the one that weighs a
      // reported line against bits already written.
      if (in_row && FABGEN3_CHECK(group != nullptr, "arch_group != NULL") &&
          FABGEN3_CHECK(group->get_num_mux_slots() > 2, "mux != NULL") &&
          reported.may_write([&] { return entry_meets_other(group, at, 2, 0, bit_address); }))
        fabgen3_set_std_bit(group, bit_address, 0, at, 2);
    }
  }
  if (!handled && !ignore_hssi_interface_bit(target_name))
    report_unmatched_bit(FABGEN3_THIS_FILE, "CLKMUX: ", "**** Unable to handle clkmux: ", target_name);
}

void FABGEN3_MOLTA_HSSI_BUILDER::handle_hssi_interface_bias_ct(ASMDB_DIE* die, const std::string& name, int bit_address,
                                                               uint32_t instance, ASMDB_ARCH_GROUP_TYPE type,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, type, -1, block_type);
  if (!FABGEN3_CHECK(group != nullptr, "arch_group != NULL")) return;
  // The number at the end is the bit of the two-bit mux.
  const int position = fabgen_get_index_from_string_at_end(name);
  // Types 1859, 1860 and 1861 have two-bit muxes, so positions 0 and 1 are all there is. Another
  // number is reported with the name and writes nothing.
  if (position < 0 || position > 1) {
    FABGEN3_REPORT("Bias control bit number out of range: " + name);
    return;
  }
  // The address goes to one bit of the mux. Bits 0 and 1 arrive on separate lines, and together
  // they make up the code that selects a setting.
  group->set_mux_bit_value(bit_address, static_cast<unsigned>(position), instance, 0);
}

void FABGEN3_MOLTA_HSSI_BUILDER::handle_hssi_interface_aux_lc_10g(ASMDB_DIE* die, const std::string& name,
                                                                  int bit_address, uint32_t icd_index,
                                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  ASMDB_ARCH_GROUP_STD* group =
      fabgen_find_arch_group_std(die, static_cast<ASMDB_ARCH_GROUP_TYPE>(1855), -1, block_type);
  if (group == nullptr) return;  // not built on this die
  unsigned position = 0;
  // The two words are the two bits of the mux. With the codes {0, 1, 2} of type 1855, bit 0 alone
  // is code 1 and so setting 1, bit 1 alone is code 2 and setting 2, and neither bit is setting 0.
  if (contains(name, "WRPBCKSELIN")) {
    position = 0;
  } else if (contains(name, "PMASELIN")) {
    position = 1;
  } else {
    // Neither select word: recorded and reported, and no bit is set.
    report_unmatched_bit(FABGEN3_THIS_FILE, "aux, lc, or 10g interface: ", "aux, lc, or 10g interface: ", name);
    return;
  }
  // The -1 says that these blocks have no channel: the index from the coordinate text and the
  // block type are enough to find the instance.
  const int instance = get_hssi_index(icd_index, block_type, -1);
  if (instance < 0) return;  // reported by the lookup
  group->set_mux_bit_value(bit_address, position, static_cast<unsigned>(instance), 0);
}

// Every record that takes the name sets its bit: a bypass bit may live in two groups.
void FABGEN3_MOLTA_HSSI_BUILDER::handle_hssi_interface_rpcsbypss(ASMDB_DIE* die, const std::string& name,
                                                                 int bit_address, uint32_t quad_icd_index) {
  // The table is the same on every call (its counts come from the gid maps, which the
  // handler does not read): filled once.
  if (!m_rpcsbypss_index.is_fixed()) populate_hssi_interface_rpcsbypss_arch_group(m_rpcsbypss_index.refill(true));
  bool handled = false;
  m_rpcsbypss_index.for_each_match(name, [&](HELPER& record) {
    handled = true;
    // Must be set before the arch implementation is asked, since lookups that need the builder
    // report and give up without it.
    record.m_hssi_builder = this;
    ASMDB_ARCH_GROUP_DUMB* group = nullptr;
    bool may_set = true;
    if (record.has_specific_arch_implementation()) {
      ASMDB_ARCH_GROUP_STD* unused = nullptr;
      // Not used afterwards: the by-pass lookups do not set an instance. It is worked out below
      // from the quad's index and the channel or CMU number in the name.
      unsigned index = 0;
      may_set = record.get_specific_arch_implementation(die, name, unused, group, index);
    } else {
      group = record.get_arch_group_dumb(die, name);
    }
    // The unit word follows the record's block type: "CMU" for 221, 222, 233 and 239, and "CH" for
    // the rest. The number after it selects the channel or CMU within the quad.
    const int block = record.m_block_type;
    const char* part = block == 221 || block == 222 || block == 233 || block == 239 ? "CMU" : "CH";
    const std::size_t start = name.find(part);
    if (!FABGEN3_CHECK(start != npos, "start != STL_STRING::npos")) return false;
    const std::size_t begin = start + std::strlen(part);
    // The number runs to the next "_" or to the end of the name: "CH2_RPCSBYPSS24" gives "2".
    const std::size_t end = name.find('_', begin);
    const std::string_view text = std::string_view(name).substr(begin, end == npos ? npos : end - begin);
    // A channel text with other than digits names no channel: the record writes nothing.
    if (!FABGEN3_CHECK(text.find_first_not_of("0123456789") == npos, "found")) return false;
    // Read whole (a number past an int's reads as the largest): a channel past the quad's is
    // the index scheme's to report, never a wrapped-round channel of the quad.
    const int channel = fabgen_digits_value(text.data(), text.data() + text.size());
    const int instance = get_hssi_index(quad_icd_index, record.m_block_type, channel);
    if (instance < 0) return false;  // reported by the lookup
    // A "CMU1_RPCSBYPSS20" bit fits two records. The one of block type 221 stores the bit address,
    // and the one of block type 233 and type 1840 stores -5 in its place.
    const bool cmu1_pll = block == 233 && record.m_arch_group_type == 1840 && channel == 1;
    if (!cmu1_pll && !may_set) return false;
    if (!FABGEN3_CHECK(group != nullptr, "arch_group_dumb != NULL")) return false;
    // The instance was worked out from the name and the line, not from this group, so it is
    // compared with the group's own count before it is used as an index.
    if (!FABGEN3_CHECK(static_cast<unsigned>(instance) < group->get_count(), "instance < arch_group_dumb->get_count()"))
      return false;
    // The walk is told false here as on every other path of this callback, so a name that belongs
    // to two groups reaches both records.
    group->set_bit_value(cmu1_pll ? -5 : bit_address, static_cast<unsigned>(instance));
    return false;
  });
  if (!handled) report_unmatched_bit(FABGEN3_THIS_FILE, "RPCSBYPSS: ", "**** Unable to handle rpcsbypss: ", name);
}

// ================================================================ first look at a name

HELPER::NAME_NEED HELPER::name_need(std::string_view& word) const {
  // Gives a caller a cheap first test: a word that a name must hold before ismatch can accept it.
  // The word must not be stricter than the matcher, or names would be passed over that the record
  // should take.
  if (m_str_match == nullptr) return NAME_NEED::NO_NAME;
  // These search the name for the pattern, among their other tests (the by-pass matcher
  // compares it with the name's end).
  static const STR_MATCH kPatternMatchers[] = {
      &HELPER::generic_str_match,
      &HELPER::generic_str_match_followed_by_number,
      &HELPER::rx_pcs_str_match,
      &HELPER::rpmadirect_bus_str_match,
      &HELPER::rpmadirect_pll_str_match,
      &HELPER::rpcsbypss_str_match,
      &HELPER::rpcsbypss_din_match,
      &HELPER::rpcsbypss_cmu_match,
      &HELPER::high_speed_pldclk_str_match,
  };
  for (const STR_MATCH matcher : kPatternMatchers) {
    // A matcher missing from this list falls through to ANY_NAME, which costs time but loses no
    // name. One that does not require the pattern must not be added, because its names would then
    // be filtered by a word they need not hold.
    if (m_str_match != matcher) continue;
    // The pattern's numbers are read whole, so a name may write them otherwise: what it
    // holds as written is the longest piece without a digit.
    const std::string_view pattern = m_pattern;
    // "TX_DATA_VC0_1" splits into "TX_DATA_VC" and "_", so the word is "TX_DATA_VC". A name that
    // writes the number as "VC00" still holds it, which would not be so for the whole pattern.
    std::string_view longest;
    for (std::size_t at = 0; at < pattern.size();) {
      std::size_t piece_end = at;
      while (piece_end < pattern.size() && !fabgen3_is_digit(pattern[piece_end])) ++piece_end;
      // The strict comparison keeps the first of several pieces of the same length, and an empty
      // piece between two digits is not taken.
      if (piece_end - at > longest.size()) longest = pattern.substr(at, piece_end - at);
      at = piece_end + 1;
    }
    // An empty pattern, or one made of digits alone, offers no word to search for, so each name
    // has to go to the matcher.
    if (longest.empty()) return NAME_NEED::ANY_NAME;
    // A view into the record's own pattern, so it is valid only as long as the record lives and
    // its pattern is unchanged.
    word = longest;
    return NAME_NEED::WORD;
  }
  if (m_str_match == &HELPER::rx_power_down_str_match || m_str_match == &HELPER::rxurst_str_match ||
      m_str_match == &HELPER::glevor_rx_power_down_str_match || m_str_match == &HELPER::glevor_rxurst_str_match) {
    word = "HSSI_QUAD";
    return NAME_NEED::WORD;
  }
  // What is left includes the test-in matcher, which takes any name, and the 10G list matchers,
  // which accept one of several words and so have no single one to ask for.
  return NAME_NEED::ANY_NAME;
}
