// Matches interface bit names against tables of records and writes each bit's address into the
// arch group that a record stands for. The same tables are used twice: the build methods loop over
// them to create the groups and their defaults, and the handlers loop over them to find those
// groups again, so a row change affects both. For a name, a handler asks each record's matcher,
// then its getter or the plain lookup for the group and the instance. Ordinary RPI rows also leave
// their result in a shared primary record, which the sub-group rows behind them read, so table
// order matters.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_peltra_hssi_interface"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_peltra_hssi_interface.h"
// clang-format on

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fabgen3_hssi_tx_bus.h"
#include "fabgen3_molta_hssi_interface.h"
#include "fabgen3_name_numbers.h"
#include "fabgen3_peltra_hssi.h"

namespace {

using H = FABGEN3_PELTRA_HSSI_INTERFACE_HELPER;
using BUILDER = FABGEN3_PELTRA_HSSI_BUILDER;
constexpr std::size_t npos = std::string::npos;
// Groups that the builder made on a container are found under their own block type through
// the wrapper; the AUX groups are plain.
constexpr FABGEN_AG_SEARCH_TYPE kSearchWrapped = static_cast<FABGEN_AG_SEARCH_TYPE>(2);
constexpr FABGEN_AG_SEARCH_TYPE kSearchPlain = static_cast<FABGEN_AG_SEARCH_TYPE>(0);

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// Two overloads, so that a literal is searched for without first building a string from it.
bool contains(const std::string& text, const char* word) { return text.find(word) != npos; }
bool contains(const std::string& text, const std::string& word) { return text.find(word) != npos; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Every character of text from `from` on is a decimal digit (none at all counts).
bool digits_from(const std::string& text, std::size_t from) {
  // A start at or past the end leaves nothing to test and gives true, so callers that need at
  // least one digit have to test for that themselves.
  for (std::size_t i = from; i < text.size(); ++i)
    if (!is_digit(text[i])) return false;
  return true;
}

// The decimal digits of text from `from` on (all digits), leading zeros read away; false when
// the number does not fit an int. An empty tail reads 0.
bool read_digits(const std::string& text, std::size_t from, int64_t& value) {
  // Expects that digits_from has already accepted the same tail, because any character is used as
  // a digit here. For example, "007" gives 7.
  value = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    value = value * 10 + (text[i] - '0');
    // Tested after each digit, so the value is at most INT_MAX before it is multiplied by ten and
    // the 64-bit sum cannot overflow however long the text is. "2147483648" fails on its last
    // digit.
    if (value > INT_MAX) return false;
  }
  return true;
}

// The number the name ends in, compared unsigned.
uint32_t trailing_number(const std::string& name) {
  // A negative result turns into a very large unsigned number, so a single upper bound rejects it
  // together with numbers that are too high.
  return static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
}

// A group index worked out from file numbers: one out of int range names no group.
int group_index_of(int64_t value) { return value < INT_MIN || value > INT_MAX ? -1 : static_cast<int>(value); }

// The text right after the first "CMU" of the name, up to the next "_"; its value (0 for no
// digits) and whether it held a character that is no digit.
int cmu_number(const std::string& name) {
  // Tells the two CMUs apart by name: for a name with "CMU1_" in it the text between "CMU" and the
  // underscore is "1", and the result is 1. The matchers that call this test for "CMU" first, so
  // the missing-word report is not reached from them.
  const std::size_t start = name.find("CMU");
  if (!FABGEN3_CHECK(start != npos, "start != STL_STRING::npos")) return 0;
  const std::size_t begin = start + 3;
  const std::size_t end = name.find('_', begin);
  const std::string text(name, begin, end == npos ? npos : end - begin);
  // A character that is no digit is reported, but the text is still converted, so the caller gets
  // a number in either case.
  FABGEN3_CHECK(digits_from(text, 0), "found");
  return gen_atoi(text);
}

// The PMA-direct and PCS-bypass rules that read neither the prefix nor the owner are the
// MOLTA record's: a record of the same type, block type and pattern answers them.
FABGEN3_MOLTA_HSSI_INTERFACE_HELPER molta_view(const H& record) {
  // Builds a short-lived record from this one's fields on each call. The two null arguments stand
  // where this record has its own matcher and getter, so the view can be used for its named rules
  // but not for dispatch.
  return FABGEN3_MOLTA_HSSI_INTERFACE_HELPER(record.m_arch_group_type, record.m_index_size, record.m_block_type,
                                             record.m_instance_count, record.m_group_flag, record.m_is_dumb,
                                             record.m_pattern, record.m_is_sub_group, nullptr, nullptr,
                                             record.m_add_default, static_cast<int32_t>(record.m_default_value));
}

// The 44-wide transmit bus: four lanes of 11.
int tx_pia_lane_at(int32_t p, int position) { return fabgen3_hssi_tx_bus_word_at(p, position, 4); }
// A negative result means that the bus bit has no place in the data groups. The getter then
// returns false, and the row is passed over without a write.
int tx_pia_data_bit(int32_t p) { return fabgen3_hssi_tx_bus_data_bit(p, 4); }

}  // namespace

// ================================================================ record and dispatch

FABGEN3_PELTRA_HSSI_INTERFACE_HELPER::FABGEN3_PELTRA_HSSI_INTERFACE_HELPER(
    ASMDB_ARCH_GROUP_TYPE arch_group_type, int32_t index_size, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
    uint32_t instance_count, bool group_flag, bool is_dumb, const std::string& pattern, bool is_sub_group,
    STR_MATCH str_match, ARCH_IMPLEMENTATION specific_arch_implementation, bool add_default, uint32_t default_value)
    : m_arch_group_type(arch_group_type),
      m_index_size(index_size),
      m_block_type(block_type),
      m_instance_count(instance_count),
      m_group_flag(group_flag),
      m_pattern(pattern),
      m_is_sub_group(is_sub_group),
      m_is_dumb(is_dumb),
      m_add_default(add_default),
      m_default_value(default_value),
      m_owner_builder(nullptr),
      m_str_match(str_match),
      m_specific_arch_implementation(specific_arch_implementation) {}

// Calls the matcher stored in the record. A record without one matches no name, so it would take
// part in building groups but never in placing bits.
bool H::ismatch(const std::string& name, const std::string& prefix) {
  return m_str_match != nullptr && (this->*m_str_match)(name, prefix);
}

bool H::get_specific_arch_implementation(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                         unsigned icd_index, ASMDB_ARCH_GROUP_STD*& std_group,
                                         ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index) {
  // Runs the getter for a row that stands by itself. It passes a fresh primary record, so the
  // transmit-bus getters, which work from that record alone, have to be reached through
  // get_subarchgroup_info instead. Callers test for a getter first, as false here also means that
  // the getter refused the name.
  if (m_specific_arch_implementation == nullptr) return false;
  return (this->*m_specific_arch_implementation)(die, name, prefix, icd_index, PRIMARY_ARCH_INFO(), std_group,
                                                 dumb_group, index);
}

bool H::get_subarchgroup_info(ASMDB_DIE* die, const std::string& name, const std::string& prefix, unsigned icd_index,
                              PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                              ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index) {
  // Runs the same getter, but with the primary record that handle_hssi_interface_rpi filled from
  // the latest matching ordinary row.
  if (m_specific_arch_implementation == nullptr) return false;
  return (this->*m_specific_arch_implementation)(die, name, prefix, icd_index, primary, std_group, dumb_group, index);
}

// ================================================================ plain lookup and the per-channel bus rule

bool H::weird_processing_required(const std::string& name, unsigned& index) {
  // Splits names in which a one-character channel stands directly before the bus number. In
  // "RPI_QUAD_TXD_CH213" the channel is 2 and the bus bit is 13; reading the digits at the end of
  // the name would give 213. The text after the channel character must be all digits, otherwise
  // the next listed name is tried.
  static const char* const kListed[] = {"RPI_QUAD_TX_BOUNDARY_SEL_CH", "RPI_QUAD_TXD_CH", "RPI_QUAD_POWERDOWN_CH",
                                        "RPI_QUAD_TXMARGIN_CH", "RPI_QUAD_EIDLEINFERSEL_CH"};
  for (const char* listed : kListed) {
    // Reset on each turn, so that a false result leaves the index at -1 cast to unsigned and not
    // at some earlier value.
    index = static_cast<unsigned>(-1);
    const std::size_t start = name.find(listed);
    if (start == npos) continue;
    // The channel character follows the listed name; a name that ends there has none.
    const std::size_t tail = start + std::char_traits<char>::length(listed) + 1;
    // The size test comes first: for a name that ends with the listed word, the tail would lie one
    // past the end. A name that ends with the channel character passes with an empty tail, and its
    // bus index is then 0.
    if (tail > name.size() || !digits_from(name, tail)) continue;
    int64_t value;
    // A bus index too long for an int names no bit.
    if (!read_digits(name, tail, value)) continue;
    index = static_cast<unsigned>(value);
    return true;
  }
  return false;
}

// The plain lookup for rows without a getter. An unindexed row searches with index -1. An indexed
// row takes the bus number from the channel-and-number split if the name is one of those listed
// there, and otherwise from the text behind the first occurrence of the row's pattern. The result
// can be null, which is reported here; both callers test it again before they write.
ASMDB_ARCH_GROUP_DUMB* H::get_arch_group_dumb(ASMDB_DIE* die, const std::string& name) {
  int bus_index = -1;
  bool found = true;
  if (m_index_size != -1) {
    unsigned weird_index;
    if (weird_processing_required(name, weird_index)) {
      bus_index = static_cast<int>(weird_index);
    } else {
      const std::size_t start = name.find(m_pattern);
      // A name without the pattern names none of the record's groups.
      found = start != npos;
      // The reading starts behind the pattern, so digits that belong to the pattern, such as the
      // last one in "TX_DATA_VC0_0", are not taken into the bus number.
      if (found) bus_index = fabgen_get_index_from_string_at_end(name.c_str() + start + m_pattern.size());
    }
    // The cast to unsigned lets one comparison cover both ends: an index of -1 becomes a very
    // large number and is reported like one that is too high.
    if (found)
      FABGEN3_CHECK(static_cast<uint32_t>(bus_index) < static_cast<uint32_t>(m_index_size),
                    "bus_index >=0 && bus_index <static_cast<DWORD>(m_index_size)");
  }
  // The search kind follows the way the groups were built: those of block 71 stand on their own
  // block, and those of the other blocks are found through a wrapper.
  ASMDB_ARCH_GROUP_DUMB* ret = found
                                   ? fabgen_find_arch_group_dumb(die, m_arch_group_type, bus_index, m_block_type,
                                                                 m_block_type == B(71) ? kSearchPlain : kSearchWrapped)
                                   : nullptr;
  FABGEN3_CHECK(ret != nullptr, "ret != NULL");
  return ret;
}

// The getters' way to a group once they have worked out its index. It always searches through
// wrappers, so it does not suit the plain groups of block 71, whose rows have no getter.
// append_rows marks its records as dumb, so the report concerns a record made in some other way;
// the output is then left as it was.
void H::find_dumb_group(ASMDB_DIE* die, int group_index, ASMDB_ARCH_GROUP_DUMB*& dumb_group) const {
  if (!m_is_dumb) {
    FABGEN3_REPORT("no support for non dummy arch group for durne");
    return;
  }
  dumb_group = fabgen_find_arch_group_dumb(die, m_arch_group_type, group_index, m_block_type, kSearchWrapped);
}

// Getters that need a quad channel or an instance number ask the builder for it. Both handlers set
// the pointer on their own copy of the record, and in each of them this happens before the getter
// runs.
FABGEN3_PELTRA_HSSI_BUILDER* H::owner() const {
  // The handlers set the owner before they ask; without it there is no instance index.
  FABGEN3_CHECK(m_owner_builder != nullptr, "m_owner_builder != NULL");
  return m_owner_builder;
}

// ================================================================ block rule and matchers

bool H::match_mode(const std::string& name, const std::string& prefix) {
  // Decides whether a record's block type can own a bit, from the line's prefix and the name's
  // side marker. Many patterns appear in several rows with different block types, so this is what
  // separates them: "LTR" is in a row of block 217 for names without "_PLD_SIDE" and in one of
  // block 221 for names with "_PLD_SIDE_CMU".
  const int block = static_cast<int>(m_block_type);
  if (block == 71 && contains(prefix, "DURNE_HSSI_AUX")) return true;
  if ((block == 231 || block == 232) && contains(prefix, "DURNE_HSSI_LC")) return true;
  // Hard-IP names are told by "OCTAL" in the name, whatever the prefix says.
  if (block == 227 && contains(name, "OCTAL")) return true;
  // From here on the remaining blocks belong to the PMA quad, so any other prefix ends the match.
  if (!contains(prefix, "DURNE_HSSI_PMA_QUAD")) return false;
  switch (block) {
    case 217:
    case 218:
      // The channel blocks 217 and 218 take the names without a side marker, so they never compete
      // with the "_PLD_SIDE_CH" and "_PLD_SIDE_CMU" rows that share their patterns.
      return !contains(name, "_PLD_SIDE");
    case 219:
    case 220:
    case 229:
    case 238:
      return contains(name, "_PLD_SIDE_CH");
    case 221:
    case 222:
    case 233:
      return contains(name, "_PLD_SIDE_CMU");
    case 240:
      // Block 240 takes the second CMU alone. Block 239 asks for "_PLD_SIDE_CMU0" with type 1728,
      // so a "PCIE_SW" name of a CMU goes to one of the two and not to both.
      return contains(name, "_PLD_SIDE_CMU1");
    case 239:
      // Type 1729 accepts any name under the quad prefix, and its pattern then does the sorting.
      // Other types of block 239, such as the direct ones, return false here because their
      // matchers do not use this rule.
      if (m_arch_group_type == T(1729)) return true;
      return m_arch_group_type == T(1728) && contains(name, "_PLD_SIDE_CMU0");
    case 68:
      return true;
    default:
      return false;
  }
}

bool H::generic_str_match(const std::string& name, const std::string& prefix) {
  // The pattern may stand anywhere in the name, so one pattern can lie inside another: "LTD" is
  // also found in "CRU_LTD". Such rows are kept apart by their block types or by a different
  // matcher.
  return match_mode(name, prefix) && contains(name, m_pattern);
}

// Asks for digits, or nothing, between the first occurrence of the pattern and the end of the
// name. This keeps short patterns from matching too much: "MODE" would be found in "SCAN_MODE_N",
// but the "_N" behind it refuses the match, while "MODE1" passes.
bool H::generic_str_match_followed_by_number(const std::string& name, const std::string& prefix) {
  if (!match_mode(name, prefix)) return false;
  const std::size_t start = name.find(m_pattern);
  return start != npos && digits_from(name, start + m_pattern.size());
}

bool H::rx_pcs_str_match(const std::string& name, const std::string& prefix) {
  (void)prefix;
  // The opposite of the generic rule for block 219, which asks for "_PLD_SIDE_CH". "RS_LPBK"
  // contains "S_LPBK", and the side marker decides which of the two rows takes the name: 1669 with
  // it, 1670 without.
  return m_block_type == B(219) && !contains(name, "_PLD_SIDE") && contains(name, m_pattern);
}

bool H::rx_power_down_str_match(const std::string& name, const std::string& prefix) {
  (void)prefix;
  // The row's pattern is not read here: the two spellings, one for the CMUs and one for the
  // channels, are fixed. The getter tests the same two again to choose the group index.
  return m_block_type == B(68) && (contains(name, "_UCMURX_PDB") || contains(name, "_URX_PDB"));
}

bool H::rxurst_str_match(const std::string& name, const std::string& prefix) {
  (void)prefix;
  // The two rows share the pattern "RXURST", so the type separates them. A CMU name matches both
  // and is written to both groups, at 4 plus its number in type 1715 and at its number in type
  // 1716. A "RXURSTPMA" name matches type 1715 alone.
  if (m_block_type != B(68)) return false;
  if (m_arch_group_type == T(1715)) return contains(name, "RXURSTCMU") || contains(name, "RXURSTPMA");
  if (m_arch_group_type == T(1716)) return contains(name, "RXURSTCMU");
  return false;
}

// ================================================================ PMA-direct and PCS-bypass matchers

bool H::match_mode_for_pma_pcs_if(std::string& name) { return molta_view(*this).match_mode_for_pma_pcs_if(name); }

bool H::rpcsbypss_str_match(const std::string& name, const std::string& prefix) {
  (void)prefix;
  // Used by both direct tables, for rows whose pattern carries its full number, such as
  // "RPCSBYPSS24" and "RPMADIRECT35".
  return molta_view(*this).rpcsbypss_str_match(name);
}

bool H::rpcsbypss_din_match(const std::string& name, const std::string& prefix) {
  (void)prefix;
  return molta_view(*this).rpcsbypss_din_match(name);
}

bool H::rpmadirect_bus_str_match(const std::string& name, const std::string& prefix) {
  (void)prefix;
  return molta_view(*this).rpmadirect_bus_str_match(name);
}

bool H::rpmadirect_pll_str_match(const std::string& name, const std::string& prefix) {
  (void)prefix;
  // The rows for block 233 share the bare pattern "RPMADIRECT", so number and CMU together pick
  // the type. On CMU1 the numbers are 0 and 1, on CMU0 they are 3 and 4; the first of each pair
  // goes to type 1847 and the second to 1846. A name with number 4 and CMU0 is thus 1846's, and
  // number 2 matches neither.
  if (!contains(name, "CMU") || !contains(name, m_pattern)) return false;
  const uint32_t n = trailing_number(name);
  const int c = cmu_number(name);
  if (m_arch_group_type == T(1847)) return (n == 0 && c == 1) || (n == 3 && c == 0);
  if (m_arch_group_type == T(1846)) return (n == 1 && c == 1) || (n == 4 && c == 0);
  return false;
}

bool H::rpcsbypss_cmu_match(const std::string& name, const std::string& prefix) {
  (void)prefix;
  // The pattern's number is read whole: "RPCSBYPSS020" is "RPCSBYPSS20"'s, as the trailing
  // number below is.
  std::string scratch;
  if (!contains(name, "CMU") || !contains(fabgen3_plain_spelling(name, scratch), m_pattern)) return false;
  const uint32_t n = trailing_number(name);
  const int c = cmu_number(name);
  // One number can belong to several blocks. Number 20 on CMU1 matches the rows of 221 and 233,
  // number 20 on CMU0 those of 239 and 233, and number 21 on CMU0 that of 221 alone. The handler
  // goes through the whole table, so each matching row gets its turn.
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

// ================================================================ getters: the transmit bus

bool H::get_molta_tx_pia_data_in_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                            unsigned icd_index, PRIMARY_ARCH_INFO primary,
                                            ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb_group,
                                            unsigned& index) {
  (void)name, (void)prefix, (void)icd_index, (void)std_group;
  // Works from the primary record and not from the name: the instance and the bus bit were found
  // by the ordinary "_TXD_CH" row of type 1692 just before. That row therefore has to stay ahead
  // of the four sub-group rows in the table.
  index = static_cast<unsigned>(primary.instance_index);
  const int group = tx_pia_data_bit(primary.bus_index);
  // False tells the handler to pass over this row. The name stays taken, because the ordinary row
  // has already accepted it.
  if (group < 0) return false;
  find_dumb_group(die, group, dumb_group);
  return true;
}

bool H::get_tx_pia_ctrl_enable_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                          unsigned icd_index, PRIMARY_ARCH_INFO primary,
                                          ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb_group,
                                          unsigned& index) {
  (void)name, (void)prefix, (void)icd_index, (void)std_group;
  index = static_cast<unsigned>(primary.instance_index);
  // Asks for position 8 of a lane. The lane number found is the group index, which fits the row's
  // size of 4; a bus bit at another position gives a negative number and no write.
  const int group = tx_pia_lane_at(primary.bus_index, 8);
  if (group < 0) return false;
  find_dumb_group(die, group, dumb_group);
  return true;
}

bool H::get_tx_pia_force_disp_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                         unsigned icd_index, PRIMARY_ARCH_INFO primary,
                                         ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb_group,
                                         unsigned& index) {
  (void)name, (void)prefix, (void)icd_index, (void)std_group;
  index = static_cast<unsigned>(primary.instance_index);
  // The same lookup as for the control enable, at position 9 of the lane.
  const int group = tx_pia_lane_at(primary.bus_index, 9);
  if (group < 0) return false;
  find_dumb_group(die, group, dumb_group);
  return true;
}

bool H::get_tx_pia_disp_val_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                       unsigned icd_index, PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                                       ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index) {
  (void)name, (void)prefix, (void)icd_index, (void)std_group;
  index = static_cast<unsigned>(primary.instance_index);
  const int group = tx_pia_lane_at(primary.bus_index, 10);
  // Position 10, the last of the lane's 11.
  if (group < 0) return false;
  find_dumb_group(die, group, dumb_group);
  return true;
}

// ================================================================ getters: numbered buses

bool H::get_rpmadirect_bus_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                      unsigned icd_index, PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                                      ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index) {
  (void)prefix, (void)icd_index, (void)primary, (void)std_group, (void)index;
  // Turns the number in the name into a group index by taking off the first number of the bus.
  // Type 1849 covers 7 to 26, so 12 gives group 5; type 1850 covers 27 to 34, so 30 gives group 3.
  // The instance is not set here, since place_direct_interface_bit works it out from the channel
  // text.
  const uint32_t bit_index = trailing_number(name);
  // Signed and 64 bits wide, so that subtracting from a small number goes below zero and does not
  // wrap, and a large unsigned number still fits. group_index_of then brings it back to int.
  int64_t group;
  if (m_arch_group_type == T(1849) && contains(name, "CH")) {
    FABGEN3_CHECK((bit_index >= 7) && (bit_index <= 26), "(bit_index >=7) && (bit_index <=26)");
    group = static_cast<int64_t>(bit_index) - 7;
  } else if (m_arch_group_type == T(1850) && contains(name, "CH")) {
    FABGEN3_CHECK((bit_index >= 27) && (bit_index <= 34), "(bit_index >=27) && (bit_index <=34)");
    group = static_cast<int64_t>(bit_index) - 27;
  } else {
    return false;
  }
  // A number outside the int range becomes -1 here instead of being cut down to some other valid
  // index.
  find_dumb_group(die, group_index_of(group), dumb_group);
  return true;
}

bool H::get_rpcsbypss_din_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                     unsigned icd_index, PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                                     ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index) {
  (void)prefix, (void)icd_index, (void)primary, (void)std_group, (void)index;
  // The same shift for the bypass data bus, chosen by block: on block 220 the bus starts at number
  // 2, so 10 gives group 8 and 21 gives group 19; on block 222 it starts at 0 and the number is
  // the group index. Both rows have 20 groups of type 1841, one set per block type.
  const uint32_t bit_index = trailing_number(name);
  int64_t group;
  if (m_block_type == B(220) && contains(name, "CH")) {
    FABGEN3_CHECK((bit_index >= 2) && (bit_index <= 21), "(bit_index >=2) && (bit_index <=21)");
    group = static_cast<int64_t>(bit_index) - 2;
  } else if (m_block_type == B(222) && contains(name, "CMU")) {
    FABGEN3_CHECK(bit_index <= 19, "(bit_index >=0) && (bit_index <=19)");
    // No shift is needed. The unsigned number goes into the 64-bit value unchanged, so it cannot
    // turn negative.
    group = bit_index;
  } else {
    return false;
  }
  find_dumb_group(die, group_index_of(group), dumb_group);
  return true;
}

// ================================================================ getters: the quad's CMU block

bool H::cmu_lookup(ASMDB_DIE* die, const std::string& name, const std::string& prefix, unsigned icd_index,
                   int64_t group_index, ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index, bool index_first) {
  // The shared end of the CMU-block and PCIe-switch getters: finds the group by index and the
  // instance from the name. It returns true even if no group was found or the instance is
  // negative, and the handler tests for both before it writes.
  FABGEN3_PELTRA_HSSI_BUILDER* builder = owner();
  if (builder == nullptr) return false;
  // The two lookups do not use each other's results. The flag only sets which one runs first, and
  // with that the order of whatever they report.
  if (index_first) index = static_cast<unsigned>(builder->get_group_index(name, prefix, icd_index, m_block_type));
  find_dumb_group(die, group_index_of(group_index), dumb_group);
  if (!index_first) index = static_cast<unsigned>(builder->get_group_index(name, prefix, icd_index, m_block_type));
  return true;
}

bool H::get_cmu_urstpcs_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                   unsigned icd_index, PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                                   ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index) {
  (void)primary, (void)std_group;
  // The quad channel serves as the group index here, not as the instance: types 1713 and 1714 have
  // four groups, one per channel, and the instance is that of the CMU block.
  if (!contains(name, m_pattern) || owner() == nullptr) return false;
  const int channel = m_owner_builder->get_quad_channel_index_from_rba_string(name);
  return cmu_lookup(die, name, prefix, icd_index, channel, dumb_group, index, true);
}

// The quad's four channels come first in the CMU block's groups; in the six-wide ones the
// two CMUs' bits follow at 4 and 5, so a channel digit past 3 is reported and names no group.
bool H::get_cmu_rx_analog_reset_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                           unsigned icd_index, PRIMARY_ARCH_INFO primary,
                                           ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb_group,
                                           unsigned& index) {
  (void)primary, (void)std_group;
  // Two spellings lead to one set of groups: CMU names use their trailing number, channel names
  // their quad channel. The CMU spelling is looked for first.
  const bool cmu = contains(name, "RXURSTCMU");
  if ((!cmu && !contains(name, "RXURSTPMA")) || owner() == nullptr) return false;
  // The six-wide group holds the two CMUs after the four channels.
  int64_t group;
  if (cmu) {
    // A name ending in "RXURSTCMU1" gives group 5 of type 1715, behind the channels, but group 1
    // of type 1716, which holds the two CMUs alone.
    group = static_cast<int64_t>(trailing_number(name)) + (m_arch_group_type == T(1715) ? 4 : 0);
  } else {
    const int channel = m_owner_builder->get_quad_channel_index_from_rba_string(name);
    // Without this limit a channel of 4 or 5 would land on the groups of the two CMUs. False makes
    // the handler skip the row, so no address is written.
    if (!FABGEN3_CHECK(channel < 4, "Unexpected channel index")) return false;
    group = channel;
  }
  return cmu_lookup(die, name, prefix, icd_index, group, dumb_group, index, true);
}

bool H::get_cmu_rx_det_clk_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                      unsigned icd_index, PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                                      ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index) {
  (void)primary, (void)std_group;
  const bool cmu0 = contains(name, "CMU0");
  const bool cmu1 = !cmu0 && contains(name, "CMU1");
  // A name with neither a CMU number nor "CH" has no place in the six groups. The null test on the
  // owner keeps the channel lookup below from running without a builder.
  if ((!cmu0 && !cmu1 && !contains(name, "CH")) || owner() == nullptr) return false;
  // CMU0 goes to group 4 and CMU1 to group 5; otherwise the quad channel gives 0 to 3. The CMU
  // tests come first, so "CH" elsewhere in the name does not matter for them.
  const int64_t group = cmu0 ? 4 : cmu1 ? 5 : m_owner_builder->get_quad_channel_index_from_rba_string(name);
  // The limit applies to channel names alone, as the indexes 4 and 5 of the CMUs would fail it.
  if (!cmu0 && !cmu1 && !FABGEN3_CHECK(group < 4, "Unexpected channel index")) return false;
  // The one caller that asks for the group before the instance.
  return cmu_lookup(die, name, prefix, icd_index, group, dumb_group, index, false);
}

bool H::get_cmu_rx_power_down_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                         unsigned icd_index, PRIMARY_ARCH_INFO primary,
                                         ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb_group,
                                         unsigned& index) {
  (void)primary, (void)std_group;
  // The same six-wide layout as the detect clock, but the CMU is told by its own spelling and
  // numbered by the end of the name: "_UCMURX_PDB1" gives 1 + 4 = group 5, while "_URX_PDB" names
  // take their quad channel.
  const bool cmu = contains(name, "_UCMURX_PDB");
  if ((!cmu && !contains(name, "_URX_PDB")) || owner() == nullptr) return false;
  int64_t group;
  if (cmu) {
    group = static_cast<int64_t>(trailing_number(name)) + 4;
  } else {
    const int channel = m_owner_builder->get_quad_channel_index_from_rba_string(name);
    CERR << channel << "\n";
    if (!FABGEN3_CHECK(channel < 4, "Unexpected channel index")) return false;
    group = channel;
  }
  // Does the work of cmu_lookup with its instance-first order, but prints the instance between the
  // two lookups. The channel is printed above as well, for channel names only and before its limit
  // is tested.
  index = static_cast<unsigned>(m_owner_builder->get_group_index(name, prefix, icd_index, m_block_type));
  CERR << index << "\n";
  find_dumb_group(die, group_index_of(group), dumb_group);
  return true;
}

// ================================================================ getters: the PCIe switch

bool H::get_cmu_pcie_sw_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                   unsigned icd_index, PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                                   ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index) {
  (void)primary, (void)std_group;
  // Unindexed groups, hence -1. The block type alone separates the two CMUs: match_mode has let
  // "_PLD_SIDE_CMU0" through to the row of 239 and "_PLD_SIDE_CMU1" to that of 240.
  if ((!contains(name, "CMU0") && !contains(name, "CMU1")) || owner() == nullptr) return false;
  return cmu_lookup(die, name, prefix, icd_index, -1, dumb_group, index, true);
}

bool H::get_pcie_sw_sub_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                   unsigned icd_index, PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                                   ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index) {
  (void)primary, (void)std_group;
  // For the switch rows of blocks 229 and 233, which are marked as sub-groups. Unlike the
  // transmit-bus getters, this one does not read the primary record: it finds the instance from
  // the name and its own block type. The mark still means that these rows leave the primary record
  // unchanged.
  if ((!contains(name, "PLD_SIDE_CH") && !contains(name, "PLD_SIDE_CMU")) || owner() == nullptr) return false;
  return cmu_lookup(die, name, prefix, icd_index, -1, dumb_group, index, true);
}

// ================================================================ the row tables

namespace {

// One row of a PELTRA interface table. The count block type gives the instance count (its
// per-quad count; 0: one instance), the flag the DUMB constructor's third argument.
struct ROW {
  // Searched for in the bit name by most matchers. A matcher with fixed spellings does not read
  // it, as with the row "PDB"; there it serves as a label.
  const char* pattern;
  // Not unique: the same type appears in rows of different block types, as 1698 does for 218, 220
  // and 222. Type, group index and block type together name a group.
  int type;
  // The number of groups, with indexes from 0 to size - 1, or -1 for a single group without an
  // index. It also bounds the bus number read from a name, so a wrong size affects both the
  // building and the lookup.
  int index_size;
  // Used three ways: for the instance count through count_source, for the container in which the
  // groups are built, and for the match and the lookup.
  int block_type;
  // Where set, each group of the row gets default value 1; hip_default_left_out excepts some of
  // the hard-IP ones. Where it is not set, no default is recorded, which is not the same as a
  // default of 0.
  bool has_default;
  // Decides whether a name is the row's. Several rows may accept the same name, and the handlers
  // then serve each of them in table order.
  H::STR_MATCH match;
  // Null means that get_arch_group_dumb finds the group from the pattern. A getter is needed where
  // the group index is not simply the number behind the pattern.
  H::ARCH_IMPLEMENTATION getter;
  // In the RPI table such a row is given the primary record of the latest ordinary row that
  // matched, so it has to stand behind that row. The handlers of the two direct tables do not read
  // this mark.
  bool sub_group;
};

// The RPI rows. Every row: DUMB groups, constructor flag true, default 1 where it has one.
const ROW kRpiRows[] = {
    {"A1A2_SIZE", 1656, -1, 217, true, &H::generic_str_match, nullptr, false},  // 1
    {"BITLOC_REV_EN", 1665, -1, 217, true, &H::generic_str_match, nullptr, false},
    {"BITSLIP", 1658, -1, 217, true, &H::generic_str_match, nullptr, false},
    {"BYTE_REV_EN", 1666, -1, 217, true, &H::generic_str_match, nullptr, false},
    {"BYTORDPLD", 1661, -1, 217, true, &H::generic_str_match, nullptr, false},
    {"CMPFIFOURST", 1668, -1, 217, true, &H::generic_str_match, nullptr, false},
    {"EIDLEINFERSEL", 1677, 3, 218, true, &H::generic_str_match, nullptr, false},
    {"ENCDT", 1657, -1, 217, true, &H::generic_str_match, nullptr, false},
    {"PHFIFOURST_RX", 1667, -1, 217, true, &H::generic_str_match, nullptr, false},
    {"PHFIFOURST_TX", 1699, -1, 218, true, &H::generic_str_match, nullptr, false},  // 10
    {"WRDISABLE_RX", 1663, -1, 217, true, &H::generic_str_match, nullptr, false},
    {"WRENABLE_TX", 1703, -1, 218, false, &H::generic_str_match, nullptr, false},
    {"RDDISABLE_TX", 1702, -1, 218, true, &H::generic_str_match, nullptr, false},
    {"RDENABLE_RX", 1662, -1, 217, false, &H::generic_str_match, nullptr, false},
    {"PLD_RX_CLK", 1655, -1, 217, true, &H::generic_str_match, nullptr, false},
    {"PLD_TX_CLK", 1701, -1, 218, true, &H::generic_str_match, nullptr, false},
    {"POLINV_RX", 1664, -1, 217, true, &H::generic_str_match, nullptr, false},
    {"POLINV_TX", 1700, -1, 218, true, &H::generic_str_match, nullptr, false},
    {"TXELECIDLE", 1698, -1, 218, true, &H::generic_str_match, nullptr, false},
    {"TXDEEMPH", 1704, -1, 218, true, &H::generic_str_match, nullptr, false},  // 20
    {"TXDETECTRXLOOPBACK", 1697, -1, 218, true, &H::generic_str_match, nullptr, false},
    {"TXMARGIN", 1705, 3, 218, true, &H::generic_str_match, nullptr, false},
    {"TXSWING", 1706, -1, 218, true, &H::generic_str_match, nullptr, false},
    {"TX_BOUNDARY_SEL", 1707, 5, 218, true, &H::generic_str_match, nullptr, false},
    {"REV_LOOPBK", 1689, -1, 218, true, &H::generic_str_match, nullptr, false},
    {"RXPOLARITY", 1288, -1, 217, true, &H::generic_str_match, nullptr, false},
    {"POWERDOWN", 1696, 2, 218, true, &H::generic_str_match, nullptr, false},
    {"PRBS_CID_EN", 1708, -1, 218, true, &H::generic_str_match, nullptr, false},
    {"RATE", 1709, -1, 217, true, &H::generic_str_match, nullptr, false},
    {"LTR", 1674, -1, 217, true, &H::generic_str_match, nullptr, false},  // 30
    {"FREQLOCK", 1678, -1, 219, true, &H::generic_str_match, nullptr, false},
    {"FREQLOCK", 1678, -1, 221, true, &H::generic_str_match, nullptr, false},
    {"CRU_LTD", 1672, -1, 219, true, &H::generic_str_match, nullptr, false},
    {"LTD", 1672, -1, 221, true, &H::generic_str_match, nullptr, false},
    {"LTD", 1673, -1, 219, true, &H::rx_pcs_str_match, nullptr, false},
    {"CRU_LTR", 1674, -1, 219, true, &H::generic_str_match, nullptr, false},
    {"LTR", 1674, -1, 221, true, &H::generic_str_match, nullptr, false},
    {"TX_DET_RX", 1710, -1, 220, true, &H::generic_str_match, nullptr, false},
    {"TX_DET_RX", 1710, -1, 222, true, &H::generic_str_match, nullptr, false},
    {"TX_ELEC_IDL", 1698, -1, 220, true, &H::generic_str_match, nullptr, false},  // 40
    {"TX_ELEC_IDL", 1698, -1, 222, true, &H::generic_str_match, nullptr, false},
    {"RS_LPBK", 1669, -1, 219, true, &H::generic_str_match, nullptr, false},
    {"RS_LPBK", 1669, -1, 221, true, &H::generic_str_match, nullptr, false},
    {"S_LPBK", 1670, -1, 219, true, &H::rx_pcs_str_match, nullptr, false},
    {"RTESTBUS_SEL", 1711, 4, 219, true, &H::generic_str_match, nullptr, false},
    {"RTESTBUS_SEL", 1711, 3, 221, true, &H::generic_str_match, nullptr, false},
    {"ADAPT_CAPTURE", 1680, -1, 219, true, &H::generic_str_match, nullptr, false},
    {"ADCE_STANDBY", 1681, -1, 219, true, &H::generic_str_match, nullptr, false},
    {"RX_DET_CLK", 1718, 6, 68, true, &H::generic_str_match, &H::get_cmu_rx_det_clk_arch_group, false},
    {"QUAD_MDC", 1721, -1, 68, true, &H::generic_str_match, nullptr, false},  // 50
    {"QUAD_MDIO_DIS", 1720, -1, 68, false, &H::generic_str_match, nullptr, false},
    {"QUAD_MDIO_IN", 1722, -1, 68, true, &H::generic_str_match, nullptr, false},
    {"QUAD_PLLURST", 1719, -1, 68, true, &H::generic_str_match, nullptr, false},
    {"QUAD_PMA_CRAM_TEST", 1724, -1, 68, true, &H::generic_str_match, nullptr, false},
    {"RXURST", 1715, 6, 68, true, &H::rxurst_str_match, &H::get_cmu_rx_analog_reset_arch_group, false},
    {"RXURST", 1716, 2, 68, true, &H::rxurst_str_match, &H::get_cmu_rx_analog_reset_arch_group, false},
    {"RXURSTPCS", 1713, 4, 68, true, &H::generic_str_match, &H::get_cmu_urstpcs_arch_group, false},
    {"TXURSTPCS", 1714, 4, 68, true, &H::generic_str_match, &H::get_cmu_urstpcs_arch_group, false},
    {"PDB", 1717, 6, 68, true, &H::rx_power_down_str_match, &H::get_cmu_rx_power_down_arch_group, false},
    {"QUAD_SCAN_MODE_N", 1725, -1, 68, false, &H::generic_str_match, nullptr, false},  // 60
    {"QUAD_SCAN_SHIFT_N", 1726, -1, 68, false, &H::generic_str_match, nullptr, false},
    {"QUAD_SER_SHIFT_LOAD", 1723, -1, 68, false, &H::generic_str_match, nullptr, false},
    {"EARLY_EIOS", 1679, -1, 229, true, &H::generic_str_match, nullptr, false},
    {"EARLY_EIOS", 1679, -1, 233, true, &H::generic_str_match, nullptr, false},
    {"PLDCLK", 1727, -1, 229, true, &H::generic_str_match, nullptr, false},
    {"PLDCLK", 1727, -1, 233, true, &H::generic_str_match, nullptr, false},
    {"PCIE_SW", 1728, -1, 238, false, &H::generic_str_match, nullptr, false},
    {"PCIE_SW", 1728, -1, 229, false, &H::generic_str_match, &H::get_pcie_sw_sub_arch_group, true},
    {"PCIE_SW", 1728, -1, 239, false, &H::generic_str_match, &H::get_cmu_pcie_sw_arch_group, false},
    {"PCIE_SW", 1728, -1, 240, false, &H::generic_str_match, &H::get_cmu_pcie_sw_arch_group, false},  // 70
    {"PCIE_SW", 1728, -1, 233, false, &H::generic_str_match, &H::get_pcie_sw_sub_arch_group, true},
    {"QUAD_REFCLK_DIG", 1729, -1, 239, true, &H::generic_str_match, nullptr, false},
    {"_TXD_CH", 1692, 44, 218, true, &H::generic_str_match_followed_by_number, nullptr, false},
    {"_TXD_CH", 1691, 40, 218, true, &H::generic_str_match_followed_by_number, &H::get_molta_tx_pia_data_in_arch_group,
     true},
    {"_TXD_CH", 1693, 4, 218, true, &H::generic_str_match_followed_by_number, &H::get_tx_pia_ctrl_enable_arch_group,
     true},
    {"_TXD_CH", 1694, 4, 218, true, &H::generic_str_match_followed_by_number, &H::get_tx_pia_force_disp_arch_group,
     true},
    {"_TXD_CH", 1695, 4, 218, true, &H::generic_str_match_followed_by_number, &H::get_tx_pia_disp_val_arch_group, true},
    {"_DIN", 1691, 20, 220, true, &H::generic_str_match_followed_by_number, nullptr, false},
    {"_DIN", 1691, 20, 222, true, &H::generic_str_match_followed_by_number, nullptr, false},
    // The hard IP (types 1736-1824), the AUX block (1825-1827) and the LC blocks (1828-1831).
    {"BIST_SCANEN", 1736, -1, 227, true, &H::generic_str_match, nullptr, false},             // 80
    {"BIST_SCANIN", 1737, -1, 227, true, &H::generic_str_match, nullptr, false},             // 81
    {"BIST_TESTEN", 1738, -1, 227, true, &H::generic_str_match, nullptr, false},             // 82
    {"BISTEN_RCV0", 1739, -1, 227, true, &H::generic_str_match, nullptr, false},             // 83
    {"BISTEN_RCV1", 1740, -1, 227, true, &H::generic_str_match, nullptr, false},             // 84
    {"BISTEN_RPL", 1741, -1, 227, true, &H::generic_str_match, nullptr, false},              // 85
    {"SCAN_MODE_N", 1742, -1, 227, false, &H::generic_str_match, nullptr, false},            // 86
    {"CORE_CLK_IN", 1743, -1, 227, true, &H::generic_str_match, nullptr, false},             // 87
    {"CORE_CRST", 1744, -1, 227, true, &H::generic_str_match, nullptr, false},               // 88
    {"CORE_POR", 1745, -1, 227, true, &H::generic_str_match, nullptr, false},                // 89
    {"CORE_RST", 1746, -1, 227, true, &H::generic_str_match, nullptr, false},                // 90
    {"CORE_SRST", 1747, -1, 227, true, &H::generic_str_match, nullptr, false},               // 91
    {"CPL_ERR", 1748, 7, 227, true, &H::generic_str_match, nullptr, false},                  // 92
    {"CPL_PENDING", 1749, -1, 227, true, &H::generic_str_match, nullptr, false},             // 93
    {"MRAM_REGSCANEN", 1750, -1, 227, true, &H::generic_str_match, nullptr, false},          // 94
    {"MRAM_REGSCANIN", 1751, -1, 227, true, &H::generic_str_match, nullptr, false},          // 95
    {"MRAM_HIP_TEST_ENABLE", 1752, -1, 227, true, &H::generic_str_match, nullptr, false},    // 96
    {"DBG_PIPEX1_RX", 1753, 15, 227, true, &H::generic_str_match, nullptr, false},           // 97
    {"DL_ASPM_CR0", 1754, -1, 227, true, &H::generic_str_match, nullptr, false},             // 98
    {"DL_COMCLK_REG", 1755, -1, 227, true, &H::generic_str_match, nullptr, false},           // 99
    {"DL_CTRL_LINK2", 1756, 13, 227, true, &H::generic_str_match, nullptr, false},           // 100
    {"DL_DATA_UPFC", 1757, 12, 227, true, &H::generic_str_match, nullptr, false},            // 101
    {"DL_HDR_UPFC", 1758, 8, 227, true, &H::generic_str_match, nullptr, false},              // 102
    {"DL_INH_DLLP", 1759, -1, 227, true, &H::generic_str_match, nullptr, false},             // 103
    {"DL_MAXPLOAD_DCR", 1760, 3, 227, true, &H::generic_str_match, nullptr, false},          // 104
    {"DL_REQ_PHYCFG", 1761, 4, 227, true, &H::generic_str_match, nullptr, false},            // 105
    {"DL_REQ_PHYPM", 1762, 4, 227, true, &H::generic_str_match, nullptr, false},             // 106
    {"DL_REQ_UPFC", 1763, -1, 227, true, &H::generic_str_match, nullptr, false},             // 107
    {"DL_REQ_WAKE", 1764, -1, 227, true, &H::generic_str_match, nullptr, false},             // 108
    {"DL_RX_ECRCCHK", 1765, -1, 227, true, &H::generic_str_match, nullptr, false},           // 109
    {"DL_SND_UPFC", 1766, -1, 227, true, &H::generic_str_match, nullptr, false},             // 110
    {"DL_TX_REQ_PM", 1767, -1, 227, true, &H::generic_str_match, nullptr, false},            // 111
    {"DL_TX_TYP_PM", 1768, 3, 227, true, &H::generic_str_match, nullptr, false},             // 112
    {"DL_TXCFG_EXTSY", 1769, -1, 227, true, &H::generic_str_match, nullptr, false},          // 113
    {"DL_TYP_UPFC", 1770, 2, 227, true, &H::generic_str_match, nullptr, false},              // 114
    {"DL_VC_CTRL", 1771, 8, 227, true, &H::generic_str_match, nullptr, false},               // 115
    {"DL_VCID_MAP", 1772, 24, 227, true, &H::generic_str_match, nullptr, false},             // 116
    {"DL_VCID_UPFC", 1773, 3, 227, true, &H::generic_str_match, nullptr, false},             // 117
    {"HIP_MDC", 1774, -1, 227, true, &H::generic_str_match, nullptr, false},                 // 118
    {"HIP_MDIO_DIS", 1775, -1, 227, false, &H::generic_str_match, nullptr, false},           // 119
    {"HIP_MDIO_IN", 1776, -1, 227, true, &H::generic_str_match, nullptr, false},             // 120
    {"HIP_SER_SHIFT_LOAD", 1777, -1, 227, false, &H::generic_str_match, nullptr, false},     // 121
    {"LMI_ADDR", 1778, 12, 227, true, &H::generic_str_match, nullptr, false},                // 122
    {"LMI_DIN", 1779, 32, 227, true, &H::generic_str_match, nullptr, false},                 // 123
    {"LMI_RDEN", 1780, -1, 227, true, &H::generic_str_match, nullptr, false},                // 124
    {"LMI_WREN", 1781, -1, 227, true, &H::generic_str_match, nullptr, false},                // 125
    {"MODE", 1782, 2, 227, true, &H::generic_str_match_followed_by_number, nullptr, false},  // 126
    {"PHY_RST", 1783, -1, 227, true, &H::generic_str_match, nullptr, false},                 // 127
    {"PHY_SRST", 1784, -1, 227, true, &H::generic_str_match, nullptr, false},                // 128
    {"PLD_CLK", 1785, -1, 227, true, &H::generic_str_match, nullptr, false},                 // 129
    {"PLD_RST", 1786, -1, 227, true, &H::generic_str_match, nullptr, false},                 // 130
    {"PLD_SRST", 1787, -1, 227, true, &H::generic_str_match, nullptr, false},                // 131
    {"RX_MASK_VC0", 1788, -1, 227, true, &H::generic_str_match, nullptr, false},             // 132
    {"RX_MASK_VC1", 1789, -1, 227, true, &H::generic_str_match, nullptr, false},             // 133
    {"RX_READY_VC0", 1790, -1, 227, true, &H::generic_str_match, nullptr, false},            // 134
    {"RX_READY_VC1", 1791, -1, 227, true, &H::generic_str_match, nullptr, false},            // 135
    {"SCAN_EN", 1792, -1, 227, true, &H::generic_str_match, nullptr, false},                 // 136
    {"SWDN_IN", 1793, 3, 227, true, &H::generic_str_match, nullptr, false},                  // 137
    {"SWUP_IN", 1794, 7, 227, true, &H::generic_str_match, nullptr, false},                  // 138
    {"TEST_IN_HIP", 1795, 40, 227, true, &H::generic_str_match, nullptr, false},             // 139
    {"TL_AER_MSI_NUM", 1796, 5, 227, true, &H::generic_str_match, nullptr, false},           // 140
    {"TL_APP_INTA_STS", 1797, -1, 227, true, &H::generic_str_match, nullptr, false},         // 141
    {"TL_APP_MSI_NUM", 1798, 5, 227, true, &H::generic_str_match, nullptr, false},           // 142
    {"TL_APP_MSI_REQ", 1799, -1, 227, true, &H::generic_str_match, nullptr, false},          // 143
    {"TL_APP_MSI_TC", 1800, 3, 227, true, &H::generic_str_match, nullptr, false},            // 144
    {"TL_HPG_CTRLER", 1801, 5, 227, true, &H::generic_str_match, nullptr, false},            // 145
    {"TL_PEX_MSI_NUM", 1802, 5, 227, true, &H::generic_str_match, nullptr, false},           // 146
    {"TL_PM_AUXPWR", 1803, -1, 227, true, &H::generic_str_match, nullptr, false},            // 147
    {"TL_PM_DATA", 1804, 10, 227, true, &H::generic_str_match, nullptr, false},              // 148
    {"TL_PM_EVENT", 1805, -1, 227, true, &H::generic_str_match, nullptr, false},             // 149
    {"TL_PME_TO_CR", 1806, -1, 227, true, &H::generic_str_match, nullptr, false},            // 150
    {"TL_SLOTCLK_CFG", 1807, -1, 227, false, &H::generic_str_match, nullptr, false},         // 151
    {"TX_DATA_VC0_0", 1808, 64, 227, true, &H::generic_str_match, nullptr, false},           // 152
    {"TX_DATA_VC0_1", 1809, 64, 227, true, &H::generic_str_match, nullptr, false},           // 153
    {"TX_DATA_VC1_0", 1810, 64, 227, true, &H::generic_str_match, nullptr, false},           // 154
    {"TX_DATA_VC1_1", 1811, 64, 227, true, &H::generic_str_match, nullptr, false},           // 155
    {"TX_EOP_VC0_0", 1812, -1, 227, true, &H::generic_str_match, nullptr, false},            // 156
    {"TX_EOP_VC0_1", 1813, -1, 227, true, &H::generic_str_match, nullptr, false},            // 157
    {"TX_EOP_VC1_0", 1814, -1, 227, true, &H::generic_str_match, nullptr, false},            // 158
    {"TX_EOP_VC1_1", 1815, -1, 227, true, &H::generic_str_match, nullptr, false},            // 159
    {"TX_ERR_VC0", 1816, -1, 227, true, &H::generic_str_match, nullptr, false},              // 160
    {"TX_ERR_VC1", 1817, -1, 227, true, &H::generic_str_match, nullptr, false},              // 161
    {"TX_SOP_VC0_0", 1818, -1, 227, true, &H::generic_str_match, nullptr, false},            // 162
    {"TX_SOP_VC0_1", 1819, -1, 227, true, &H::generic_str_match, nullptr, false},            // 163
    {"TX_SOP_VC1_0", 1820, -1, 227, true, &H::generic_str_match, nullptr, false},            // 164
    {"TX_SOP_VC1_1", 1821, -1, 227, true, &H::generic_str_match, nullptr, false},            // 165
    {"TX_VALID_VC0", 1822, -1, 227, true, &H::generic_str_match, nullptr, false},            // 166
    {"TX_VALID_VC1", 1823, -1, 227, true, &H::generic_str_match, nullptr, false},            // 167
    {"EXTRAIN", 1824, 12, 227, true, &H::generic_str_match, nullptr, false},                 // 168
    {"CAL_CLK", 1825, -1, 71, true, &H::generic_str_match, nullptr, false},                  // 169
    {"CAL_PDB", 1826, -1, 71, true, &H::generic_str_match, nullptr, false},                  // 170
    {"AUX_PLD_TEST_CNTL", 1827, -1, 71, true, &H::generic_str_match, nullptr, false},        // 171
    {"CMU_CRU_URST", 1828, -1, 232, true, &H::generic_str_match, nullptr, false},            // 172
    {"CMU_PLL_URST", 1829, -1, 232, true, &H::generic_str_match, nullptr, false},            // 173
    {"CMU_RTESTBUS_SEL", 1830, 3, 232, true, &H::generic_str_match, nullptr, false},         // 174
    {"PLDCLK", 1831, -1, 231, true, &H::generic_str_match, nullptr, false},                  // 175
};

// The PCS-bypass rows: DUMB groups, constructor flag false, no default.
const ROW kRpcsbypssRows[] = {
    {"RPCSBYPSS24", 1833, -1, 219, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPCSBYPSS", 1833, -1, 221, false, &H::rpcsbypss_cmu_match, nullptr, false},
    {"RPCSBYPSS26", 1834, -1, 219, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPCSBYPSS27", 1835, -1, 219, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPCSBYPSS0", 1836, -1, 220, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPCSBYPSS1", 1837, -1, 220, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPCSBYPSS22", 1838, -1, 219, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPCSBYPSS25", 1839, -1, 229, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPCSBYPSS23", 1840, -1, 238, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPCSBYPSS23", 1840, -1, 229, false, &H::rpcsbypss_str_match, nullptr, true},
    {"RPCSBYPSS20", 1840, -1, 239, false, &H::rpcsbypss_cmu_match, nullptr, false},
    {"RPCSBYPSS20", 1840, -1, 233, false, &H::rpcsbypss_cmu_match, nullptr, true},
    {"RPCSBYPSS", 1841, 20, 220, false, &H::rpcsbypss_din_match, &H::get_rpcsbypss_din_arch_group, false},
    {"RPCSBYPSS", 1841, 20, 222, false, &H::rpcsbypss_din_match, &H::get_rpcsbypss_din_arch_group, false},
};

// The PMA-direct rows: DUMB groups, constructor flag false, no default.
const ROW kRpmadirectRows[] = {
    {"RPMADIRECT0", 1842, -1, 220, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPMADIRECT1", 1843, -1, 220, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPMADIRECT3", 1845, -1, 220, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPMADIRECT6", 1848, -1, 219, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPMADIRECT", 1849, 20, 219, false, &H::rpmadirect_bus_str_match, &H::get_rpmadirect_bus_arch_group, false},
    {"RPMADIRECT", 1850, 8, 219, false, &H::rpmadirect_bus_str_match, &H::get_rpmadirect_bus_arch_group, false},
    {"RPMADIRECT35", 1851, -1, 219, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPMADIRECT4", 1846, -1, 229, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPMADIRECT5", 1847, -1, 229, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPMADIRECT2", 1844, -1, 238, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPMADIRECT0", 1844, -1, 239, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPMADIRECT1", 1853, -1, 239, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPMADIRECT2", 1852, -1, 239, false, &H::rpcsbypss_str_match, nullptr, false},
    {"RPMADIRECT", 1846, -1, 233, false, &H::rpmadirect_pll_str_match, nullptr, false},
    {"RPMADIRECT", 1847, -1, 233, false, &H::rpmadirect_pll_str_match, nullptr, false},
};

// The block type whose per-quad count a row's groups take; 0 for one instance (hard IP, AUX,
// LC). The receive and transmit channel blocks count by the receive PCS, the CMU channels
// by the receive CMU channel and the enhanced divider by the regular one.
int count_source(int block_type) {
  // Blocks with the same number of instances per quad share one source, so append_rows needs seven
  // counts for the twelve PMA-quad block types.
  switch (block_type) {
    case 217:
    case 218:
    case 219:
    case 220:
      return 217;
    case 221:
    case 222:
      return 221;
    case 239:
    case 240:
      return 240;
    case 68:
    case 229:
    case 233:
    case 238:
      return block_type;
    default:
      // Zero is in no entry of kSources, so append_rows falls through to its count of one for
      // these blocks.
      return 0;
  }
}

// Appends the rows' records, the per-quad counts taken once before the first.
template <std::size_t N>
void append_rows(const BUILDER& builder, FABGEN3_PELTRA_HSSI_INTERFACE_TABLE& table, const ROW (&rows)[N],
                 bool group_flag) {
  // Has to hold each value other than 0 that count_source can return. A source left out would not
  // be reported: its rows would quietly get one instance.
  static constexpr int kSources[] = {217, 221, 240, 68, 229, 233, 238};
  uint32_t counts[sizeof kSources / sizeof kSources[0]];
  for (std::size_t i = 0; i < sizeof kSources / sizeof kSources[0]; ++i)
    counts[i] = builder.per_quad_count(B(kSources[i]));
  auto count_of = [&counts](int block_type) {
    // Two steps, first from block type to source and then from source to count. A row on 220, for
    // example, takes the count of 217.
    const int source = count_source(block_type);
    for (std::size_t i = 0; i < sizeof kSources / sizeof kSources[0]; ++i)
      if (kSources[i] == source) return counts[i];
    return 1u;
  };
  // Adds to what the table already holds and does not clear it, so a caller that reuses a table
  // has to empty it first.
  table.reserve(table.size() + N);
  for (const ROW& row : rows)
    table.emplace_back(T(row.type), row.index_size, B(row.block_type), count_of(row.block_type), group_flag, true,
                       row.pattern, row.sub_group, row.match, row.getter, row.has_default, row.has_default ? 1u : 0u);
}

// The (type, index) pairs of hard-IP groups that get no default.
bool hip_default_left_out(int type, int index) {
  // Lists single bits of wide buses, for example index 32 of the 64 groups of type 1809. The group
  // itself is still made and wrapped; only the default is skipped. Types that are not listed have
  // no exceptions.
  switch (type) {
    case 1778:
      return index == 6 || index == 7;
    case 1795:
      return index == 3;
    case 1808:
      return index == 59;
    case 1809:
      return index == 32;
    case 1811:
      return index == 50 || index == 54 || index == 55;
    default:
      return false;
  }
}

// Names the container that takes a row's groups. Hard IP is kept apart because its groups wait for
// the second pass; NONE marks a block type with no known place.
enum class RPI_BIN { NONE, PMA_QUAD, LC, AUX, HIP };

RPI_BIN rpi_bin(int block_type) {
  switch (block_type) {
    case 68:
    case 217:
    case 218:
    case 219:
    case 220:
    case 221:
    case 222:
    case 229:
    case 233:
    case 238:
    case 239:
    case 240:
      return RPI_BIN::PMA_QUAD;
    case 231:
    case 232:
      return RPI_BIN::LC;
    case 71:
      return RPI_BIN::AUX;
    case 227:
      return RPI_BIN::HIP;
    default:
      // A block type added to the row table without a case here reaches this value, and
      // build_hssi_interface_rpi_groups then reports it and builds nothing for it.
      return RPI_BIN::NONE;
  }
}

// The index loop of a row: -1 alone for an unindexed row, else 0 to size - 1 (none for a size
// of 0 or below -1).
template <typename FN>
void for_each_index(const H& row, FN&& fn) {
  // The build loops use this, so they make the same index -1 that the plain lookup later searches
  // with for an unindexed row.
  if (row.m_index_size == -1) {
    fn(-1);
    return;
  }
  for (int32_t index = 0; index < row.m_index_size; ++index) fn(index);
}

// Whether an RPI value names the row's bit at that index: the pattern is in it and, for an
// indexed row, what follows its first occurrence is all digits reading the index (empty: 0).
bool rpi_value_names(const std::string& value, const H& row, int index) {
  // Ties a group back to the table entry that feeds it. For pattern "TX_DATA_VC0_0", a value
  // ending in "TX_DATA_VC0_012" leaves the tail "12" and so names index 12. An unindexed row needs
  // the pattern alone, whatever follows it.
  const std::size_t start = value.find(row.m_pattern);
  if (start == npos) return false;
  if (index == -1) return true;
  const std::size_t tail = start + row.m_pattern.size();
  int64_t number;
  // The order matters: read_digits takes any character as a digit, so digits_from has to accept
  // the tail first. A number too long for an int makes the whole test false.
  return digits_from(value, tail) && read_digits(value, tail, number) && number == index;
}

}  // namespace

// ================================================================ the builder's tables and groups

uint32_t BUILDER::per_quad_count(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  // Spreads the instances known for a block type evenly over the quads: 16 entries over 4 quads
  // give 4. The division drops a remainder, so the result is exact only if each quad has the same
  // number. A block type without a map gives 0.
  const GID_MAP* map = gid_map_of(block_type);
  const std::size_t quads = m_gid_to_quad.size();
  // A device without quads has no per-quad count.
  if (map == nullptr || quads == 0) return 0;
  return static_cast<uint32_t>(map->size() / quads);
}

void BUILDER::populate_hssi_interface_invert_arch_group(FABGEN3_PELTRA_HSSI_INTERFACE_TABLE& table) {
  // The flag is handed on to the DUMB group's constructor: true for the RPI rows, false for the
  // two direct tables.
  append_rows(*this, table, kRpiRows, true);
}

void BUILDER::populate_hssi_interface_rpmadirect_arch_group(FABGEN3_PELTRA_HSSI_INTERFACE_TABLE& table) {
  append_rows(*this, table, kRpmadirectRows, false);
}

void BUILDER::populate_hssi_interface_rpcsbypss_arch_group(FABGEN3_PELTRA_HSSI_INTERFACE_TABLE& table) {
  append_rows(*this, table, kRpcsbypssRows, false);
}

// Builds the groups of the two direct tables and then the two interface selects, each select with
// its default. place_direct_interface_bit and the select handlers search for these groups, so this
// has to run before the bits are read.
void BUILDER::build_hssi_interface_misc_groups(ASMDB_DIE* die) {
  FABGEN3_PELTRA_HSSI_INTERFACE_TABLE rows;
  auto build_rows = [this, die, &rows]() {
    // Walks whatever the shared table holds at the time of the call, because rows is captured by
    // reference. Each default follows the group that it names.
    for (const H& row : rows)
      for_each_index(row, [&](int index) {
        build_pma_quad_arch_dumb_mux(die, row.m_arch_group_type, row.m_instance_count, row.m_group_flag, index,
                                     row.m_block_type);
        if (row.m_add_default)
          set_default_for_ag(die, row.m_arch_group_type, index, row.m_block_type, row.m_default_value);
      });
  };
  populate_hssi_interface_rpmadirect_arch_group(rows);
  build_rows();
  // Swapping with an empty table clears the rows and gives back their memory. Without it the next
  // populate call would append, and the RPMADIRECT groups would be built a second time.
  FABGEN3_PELTRA_HSSI_INTERFACE_TABLE().swap(rows);
  populate_hssi_interface_rpcsbypss_arch_group(rows);
  build_rows();
  FABGEN3_PELTRA_HSSI_INTERFACE_TABLE().swap(rows);

  // The PMA/PCS interface select of each CMU block: one-hot over three settings.
  build_pma_quad_arch_typical_mapped(die, T(1854), per_quad_count(B(68)), -1, B(68), 3, 3, {{0, 4}, {1, 2}, {2, 1}});
  // Setting 0 is stored as code 4, so the default of this three-bit select is one set bit and not
  // all zeros.
  set_default_for_ag(die, T(1854), -1, B(68), 0);
  // The AUX/LC interface select: a plain group on the AUX block, one on the LC tank for the
  // LC CMU.
  static constexpr int kBlocks[] = {71, 232};
  static constexpr unsigned kGroups[] = {1, 1};
  for (std::size_t k = 0; k < 2; ++k) {
    // Setting and code are the same here, in two bits: setting 2 is code 2, and code 3 belongs to
    // no setting. This differs from the one-hot select above, where three bits are used.
    const VALUE_MAP value_map = {{0, 0}, {1, 1}, {2, 2}};
    // For 232 both the block type and its container 230 are given, which makes the group one to be
    // found through a wrapper. For 71 the group stands on the block itself, with no outer type.
    // handle_hssi_interface_aux_lc chooses its search kind to fit.
    if (kBlocks[k] == 232)
      build_arch_typical_mapped(die, T(1855), kGroups[k], -1, B(232), B(230), 3, 2, value_map);
    else
      build_arch_typical_mapped(die, T(1855), kGroups[k], -1, ASMDB_ARCH_GROUP_BLOCK_TYPE_NONE, B(kBlocks[k]), 3, 2,
                                value_map);
    // Named by 71 or 232 in both cases, never by the container 230.
    set_default_for_ag(die, T(1855), -1, B(kBlocks[k]), 0);
  }
}

// Called once per pass. The first pass builds the groups of the quad, LC and AUX rows and needs no
// names; the second builds the hard-IP groups, whose wrapper depends on what m_rpi_table says.
// That table has to be filled before the second pass, otherwise no entry names a bit and each
// hard-IP index is reported at the up-or-down check.
void BUILDER::build_hssi_interface_rpi_groups(ASMDB_DIE* die, bool second_pass) {
  FABGEN3_PELTRA_HSSI_INTERFACE_TABLE rows;
  populate_hssi_interface_invert_arch_group(rows);
  // The hard-IP groups read the RPI table in key order.
  std::vector<const std::pair<const std::string, std::string>*> entries;
  // Pointers are enough, because nothing is added to the table while they are in use. The first
  // pass leaves the list empty.
  if (second_pass) {
    entries.reserve(m_rpi_table.size());
    for (const auto& entry : m_rpi_table) entries.push_back(&entry);
    // The walk below stops at the first entry that names a bit, so the order decides which quad is
    // chosen. Sorting by key makes that choice independent of the order in which the table is
    // iterated.
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  }
  for (const H& row : rows) {
    const int block_type = static_cast<int>(row.m_block_type);
    const RPI_BIN bin = rpi_bin(block_type);
    for_each_index(row, [&](int index) {
      // Tested inside the index loop and ahead of the pass tests, so an unknown block type is
      // reported once per index in both passes.
      if (bin == RPI_BIN::NONE) {
        FABGEN3_REPORT("Don't know how to bin the block type");
        return;
      }
      if (!second_pass && bin != RPI_BIN::HIP) {
        // The quad helper is given the block type alone; the other two calls name the container as
        // well: 230 for the LC blocks and 71 for the AUX block, whose groups have no outer type.
        if (bin == RPI_BIN::PMA_QUAD)
          build_pma_quad_arch_dumb_mux(die, row.m_arch_group_type, row.m_instance_count, row.m_group_flag, index,
                                       row.m_block_type);
        else if (bin == RPI_BIN::LC)
          build_arch_dumb(die, row.m_arch_group_type, row.m_instance_count, row.m_group_flag, index, row.m_block_type,
                          B(230));
        else
          build_arch_dumb(die, row.m_arch_group_type, row.m_instance_count, row.m_group_flag, index,
                          ASMDB_ARCH_GROUP_BLOCK_TYPE_NONE, B(71));
        if (row.m_add_default)
          set_default_for_ag(die, row.m_arch_group_type, index, row.m_block_type, row.m_default_value);
        return;
      }
      // Skips the hard-IP rows in the first pass and the others in the second, so that no group is
      // made twice.
      if (!second_pass || bin != RPI_BIN::HIP) return;

      // The up or down quad: the key of the first value that names this bit.
      bool is_uq = false;
      bool is_dq = false;
      for (const auto* entry : entries) {
        // An entry with an empty value, as resolve_rpi_name adds for unknown names, contains no
        // pattern and is passed over here.
        if (!rpi_value_names(entry->second, row, index)) continue;
        is_uq = contains(entry->first, "UQ");
        // "UQ" in the key takes precedence, so the two flags are never both true.
        is_dq = !is_uq && contains(entry->first, "DQ");
        break;
      }
      // Fails when neither flag is set: either no entry named the bit, or the first one that did
      // has neither mark in its key. The build goes on, and the wrapper then gets the down map, as
      // is_uq is false.
      FABGEN3_CHECK(is_uq ^ is_dq, "is_uq ^ is_dq");
      FABGEN3_CHECK(m_pcie_hip_to_pma_quad_up != nullptr, "m_pcie_hip_to_pma_quad_up != NULL");
      // The inner group sits on block 256 while the wrapper carries the row's own block type and
      // the same index. get_arch_group_dumb later finds it by these, through the wrapper.
      ASMDB_ARCH_GROUP_DUMB* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, row.m_arch_group_type, row.m_instance_count,
                                                 row.m_group_flag, index, B(256));
      ASMDB_ARCH_GROUP_CERBERUS* cerberus_ag =
          FABGEN3_NEW(ASMDB_ARCH_GROUP_CERBERUS, row.m_arch_group_type, index, row.m_block_type,
                      is_uq ? m_pcie_hip_to_pma_quad_up : m_pcie_hip_to_pma_quad_dn, nullptr);
      if (!FABGEN3_CHECK(cerberus_ag != nullptr, "cerberus_ag != NULL")) {
        // The group has not been handed to a wrapper yet, so it is freed on its own.
        FABGEN3_DELETE(group);
        return;
      }
      cerberus_ag->set_arch_group(group);
      if (die == nullptr) {
        // The wrapper already holds the group at this point, so only the wrapper is deleted here.
        FABGEN3_DELETE(cerberus_ag);
        return;
      }
      die->add_arch_group(cerberus_ag);
      // The default names the group by type, index and block type, so it comes after the group has
      // joined the die.
      if (row.m_add_default && !hip_default_left_out(static_cast<int>(row.m_arch_group_type), index))
        set_default_for_ag(die, row.m_arch_group_type, index, row.m_block_type, row.m_default_value);
    });
  }
}

// ================================================================ interface bit handlers

bool BUILDER::handle_hssi_interface_pma_pcs(ASMDB_DIE* die, const std::string& name, const std::string& block_name,
                                            unsigned icd_index, int bit_address) {
  (void)block_name;
  // The number chosen is a bit position inside the three-bit select of type 1854, not one of its
  // settings: handle_arch_std gets it in the same place where the hard-IP handler passes a bit.
  // The instance follows from the line's index alone, so the channel argument is -1. A name with
  // none of the three words is left to other handlers.
  unsigned setting;
  if (contains(name, "RCMUPRBSIN"))
    setting = 0;
  else if (contains(name, "WRPBCKSELIN"))
    setting = 1;
  else if (contains(name, "PMASELIN"))
    setting = 2;
  else
    return false;
  handle_arch_std(die, bit_address, T(1854), B(68), -1, icd_index, static_cast<unsigned>(-1), setting, kSearchWrapped);
  return true;
}

bool BUILDER::handle_hssi_interface_aux_lc(ASMDB_DIE* die, const std::string& name, const std::string& block_name,
                                           unsigned icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                           int bit_address) {
  (void)block_name;
  // The same scheme for type 1855, but with two bits: WRPBCKSELIN is bit 0 and PMASELIN bit 1, one
  // lower each than in the select of the PMA quad.
  unsigned setting;
  if (contains(name, "WRPBCKSELIN"))
    setting = 0;
  else if (contains(name, "PMASELIN"))
    setting = 1;
  else
    return false;
  // Has to agree with the way the select was built: plainly on block 71, and on the container 230
  // for the LC block.
  const FABGEN_AG_SEARCH_TYPE search = block_type == B(71) ? kSearchPlain : kSearchWrapped;
  handle_arch_std(die, bit_address, T(1855), block_type, -1, icd_index, static_cast<unsigned>(-1), setting, search);
  return true;
}

// Shared by the PMA-direct and PCS-bypass handlers. It runs a name through the whole table and
// writes the address into the group of each row that matches, at the instance worked out from the
// channel text. The result says only that some row matched; rows that fail a later step are
// skipped and the name still counts as taken.
bool BUILDER::place_direct_interface_bit(FABGEN3_PELTRA_HSSI_INTERFACE_TABLE& rows, ASMDB_DIE* die,
                                         const std::string& name, const std::string& block_name, unsigned icd_index,
                                         int bit_address, bool cmu1_marker) {
  bool taken = false;
  ASMDB_ARCH_GROUP_STD* std_group = nullptr;
  ASMDB_ARCH_GROUP_DUMB* dumb_group = nullptr;
  unsigned index = 0;
  for (H& row : rows) {
    if (!row.ismatch(name, block_name)) continue;
    // Set before the lookups, so that a name with a known row is not reported as unmatched when
    // its group or instance cannot be found.
    taken = true;
    // The getters reach the builder through this pointer. The rows are the caller's local table,
    // so writing to them leaves nothing behind for the next bit.
    row.m_owner_builder = this;
    bool ok = true;
    if (row.has_specific_arch_implementation())
      ok = row.get_specific_arch_implementation(die, name, block_name, icd_index, std_group, dumb_group, index);
    else
      dumb_group = row.get_arch_group_dumb(die, name);
    // Without its channel word the name gives no number to search from.
    if (!FABGEN3_CHECK(interface_channel_text(name, row.m_block_type, m_channel_text), "start != STL_STRING::npos"))
      continue;
    // A number with another character in it would pick another block: the row writes nothing,
    // the name stays taken.
    int64_t value = 0;
    // An empty text passes and gives channel 0. The order of the two calls matters, since
    // read_digits relies on the digit test.
    if (!FABGEN3_CHECK(digits_from(m_channel_text, 0) && read_digits(m_channel_text, 0, value), "found")) continue;
    const int channel = static_cast<int>(value);
    // The instance comes from the line's index, the row's own block type and the channel. The same
    // name can therefore give different instances in two rows.
    const int instance = get_hssi_index(icd_index, row.m_block_type, channel);
    // The PCS-bypass group of the second CMU marks its instance with -5, whatever the getter said.
    const bool marker = cmu1_marker && row.m_block_type == B(233) && row.m_arch_group_type == T(1840) && channel == 1;
    if (!marker && !ok) continue;
    if (!FABGEN3_CHECK(dumb_group != nullptr, "arch_group_dumb != NULL")) continue;
    if (instance < 0) continue;  // reported by the lookup
    // For number 20 on CMU1, the row of block 221 records the real address in type 1833, while the
    // row of block 233 records -5 in type 1840. In other cases the address goes in as it came.
    dumb_group->set_bit_value(marker ? -5 : bit_address, static_cast<unsigned>(instance));
  }
  return taken;
}

bool BUILDER::handle_hssi_interface_rpmadirect(ASMDB_DIE* die, const std::string& name, const std::string& block_name,
                                               unsigned icd_index, int bit_address) {
  // The table is built anew for each bit, counts included, because the rows are changed while they
  // are used.
  FABGEN3_PELTRA_HSSI_INTERFACE_TABLE rows;
  populate_hssi_interface_rpmadirect_arch_group(rows);
  // The last argument turns the -5 marker off, which belongs to the bypass table.
  const bool taken = place_direct_interface_bit(rows, die, name, block_name, icd_index, bit_address, false);
  // Names that no row takes are reported unless the ignore rule knows them. The return value stays
  // false for those too, unlike in handle_hssi_interface_rpi, where an ignored name counts as
  // handled.
  if (!taken && !ignore_hssi_interface_bit(name))
    report_unmatched_bit(FABGEN3_THIS_FILE, "RPMADIRECT: ", "**** Unable to handle rpmadirect: ", name);
  return taken;
}

bool BUILDER::handle_hssi_interface_rpcsbypss(ASMDB_DIE* die, const std::string& name, const std::string& block_name,
                                              unsigned icd_index, int bit_address) {
  FABGEN3_PELTRA_HSSI_INTERFACE_TABLE rows;
  populate_hssi_interface_rpcsbypss_arch_group(rows);
  // The marker rule is on here, for the row of type 1840 on block 233.
  const bool taken = place_direct_interface_bit(rows, die, name, block_name, icd_index, bit_address, true);
  // Every PCS-bypass name is known: none is excused.
  if (!taken) report_unmatched_bit(FABGEN3_THIS_FILE, "RPCSBYPSS: ", "**** Unable to handle rpcsbypss: ", name);
  return taken;
}

const std::string& BUILDER::resolve_rpi_name(const std::string& lookup_name) {
  // Turns a name from the configuration line into the port name that the row patterns are written
  // for. Looking up can add to m_rpi_table, so this must not be called while something iterates
  // over that table. An unknown name gives an empty string, which no row accepts.
  auto it = m_rpi_table.find(lookup_name);
  if (it == m_rpi_table.end()) {
    // Logged once: the empty entry answers the name's later bits.
    CERR << " not found:" << lookup_name << std::endl;
    it = m_rpi_table.emplace(lookup_name, std::string()).first;
  }
  // A reference into the table, with no copy made. The callers use it straight away.
  return it->second;
}

bool BUILDER::handle_rpi_bit(ASMDB_DIE* die, const std::string& name, const std::string& block_name, unsigned icd_index,
                             int bit_address) {
  // Names without "RPI" are not handled here, and false passes them on. The other names are looked
  // up in m_rpi_table in one of three spellings before they reach the rows.
  if (!contains(name, "RPI")) return false;
  if (contains(name, "HIP")) {
    // A hard-IP bit serves the up and the down quad; the down quad's walk answers.
    std::string lookup_name = "UQ_" + name;
    // The result of the up quad is dropped, but a group it finds is still written. Both lookups
    // run for each such bit, so a name known for one quad alone leaves an empty entry for the
    // other.
    handle_hssi_interface_rpi(die, resolve_rpi_name(lookup_name), block_name, icd_index, bit_address);
    // Changes the first letter only, so "UQ_" becomes "DQ_" and the rest of the key stays.
    lookup_name[0] = 'D';
    return handle_hssi_interface_rpi(die, resolve_rpi_name(lookup_name), block_name, icd_index, bit_address);
  }
  if (contains(name, "PMA_SIDE_LC")) {
    // The key starts at "LC": a name such as "X_PMA_SIDE_LC0_RPI1" is looked up as "LC0_RPI1". The
    // test above guarantees that "_LC" is found, so the position is always valid.
    const std::string lookup_name = name.substr(name.find("_LC") + 1);
    return handle_hssi_interface_rpi(die, resolve_rpi_name(lookup_name), block_name, icd_index, bit_address);
  }
  return handle_hssi_interface_rpi(die, resolve_rpi_name(name), block_name, icd_index, bit_address);
}

// Places one RPI bit, given its resolved port name. It goes through the whole table, so one name
// can fill several groups: an ordinary "_TXD_CH" row first, and then those of the sub-group rows
// to which the bus bit belongs. True means that some row or the ignore rule knew the name, even if
// nothing was written.
bool BUILDER::handle_hssi_interface_rpi(ASMDB_DIE* die, const std::string& name, const std::string& block_name,
                                        unsigned icd_index, int bit_address) {
  FABGEN3_PELTRA_HSSI_INTERFACE_TABLE rows;
  populate_hssi_interface_invert_arch_group(rows);
  // Kept for the whole walk over the table and refilled by each ordinary row that matches. Rows
  // that do not match leave it alone, so a sub-group row sees the latest match before it.
  H::PRIMARY_ARCH_INFO primary;
  ASMDB_ARCH_GROUP_STD* std_group = nullptr;
  ASMDB_ARCH_GROUP_DUMB* dumb_group = nullptr;
  unsigned index = 0;
  bool accepted = false;
  for (H& row : rows) {
    // Set before the match here, so it is in place for whichever matcher or getter runs next.
    row.m_owner_builder = this;
    if (!row.ismatch(name, block_name)) continue;
    accepted = true;
    bool ok;
    if (row.m_is_sub_group) {
      // Sub-group rows read the primary record but do not fill it, so several of them in a row all
      // work from the same ordinary row.
      ok = row.get_subarchgroup_info(die, name, block_name, icd_index, primary, std_group, dumb_group, index);
    } else {
      if (row.has_specific_arch_implementation()) {
        ok = row.get_specific_arch_implementation(die, name, block_name, icd_index, std_group, dumb_group, index);
      } else {
        dumb_group = row.get_arch_group_dumb(die, name);
        // The plain lookup finds only the group, so the instance is asked for separately, with the
        // row's own block type. Getters give both at once.
        index = static_cast<unsigned>(get_group_index(name, block_name, icd_index, row.m_block_type));
        ok = true;
      }
      // What the sub-group rows after this one work from.
      primary.arch_group_type = static_cast<int32_t>(row.m_arch_group_type);
      primary.block_type = static_cast<int32_t>(row.m_block_type);
      primary.instance_index = static_cast<int32_t>(index);
      unsigned weird_index;
      // The bus number is worked out again from the name, as the lookup does not return it. For
      // "RPI_QUAD_TXD_CH213" the split gives 13, which the sub-group rows then place within the
      // bus lanes; unindexed rows store -1.
      if (row.m_index_size == -1)
        primary.bus_index = -1;
      else if (H::weird_processing_required(name, weird_index))
        primary.bus_index = static_cast<int32_t>(weird_index);
      else
        primary.bus_index = fabgen_get_index_from_string_at_end(name);
    }
    // A getter that finds no place for the bit in its row ends here, without a report.
    if (!ok) continue;
    if (!FABGEN3_CHECK(dumb_group != nullptr, "arch_group_dumb != NULL")) continue;
    if (static_cast<int>(index) < 0) continue;  // no block: reported by the lookup
    // The address is stored per instance: the group says which setting it is, the index which copy
    // of the block it belongs to.
    dumb_group->set_bit_value(bit_address, index);
  }
  // Comes before the ignore rule, so a name that some row accepted never reaches the unmatched
  // report, whatever happened to its write.
  if (accepted) return true;
  if (ignore_hssi_interface_bit(name)) return true;
  // The reader goes on with the bit and reports it if nothing takes it.
  append_unmatched_bit("RPI: ", name);
  CERR << "**** Unable to handle rpi: " << name << std::endl;
  // Unlike the direct handlers, this one notes the name itself and still returns false, so that
  // the bit can be offered elsewhere.
  return false;
}
