// The walk of one interface clock-mux line of "$CRAM" over a family's clock-mux table, the
// part the SORVIK and MOLTA transceiver builders read alike: every record that takes the
// line's destination sets the line's bit in its group, at the setting the source selects.
// The families differ in their CMU test-in (sub-group) record and in what a fast-mux
// source records, and say so through the two hooks. Reports carry the including file's
// path, as the family's own handler would.
#ifndef FABGEN3_HSSI_INTERFACE_CLKMUX_H
#define FABGEN3_HSSI_INTERFACE_CLKMUX_H

#include <cstdint>
#include <string>

#include "fabgen3_hssi.h"
#include "fabgen3_hssi_quad_bits.h"
#include "fabgen3_name_numbers.h"

// The settings of an interface clock mux: 0 is the fast-mux input ("HCLKMXIN"), n + 1 the
// source "RCLKn" (n from 0 to 5).
constexpr uint32_t FABGEN3_HSSI_CLKMUX_SETTINGS = 7;

// The key of a destination's CMU test-in record: the destination as its rows read it, its
// numbers whole ("..._PCS00_..." is channel 0's) but its index text ("L0" of "HSSI_QUADL0_",
// up to the name's second "_") as written, since the name scheme looks that text up as it
// stands. The destination itself unless it is a second spelling.
inline const std::string& fabgen3_hssi_clkmux_record_key(const std::string& destination, std::string& scratch) {
  const std::size_t first = destination.find('_');
  const std::size_t index_end = first == std::string::npos ? first : destination.find('_', first + 1);
  if (index_end == std::string::npos) return destination;
  return fabgen3_plain_spelling_from(destination, index_end, scratch);
}

// What the walk of one line did.
struct FABGEN3_HSSI_CLKMUX_WALK {
  bool handled = false;  // a record took the destination
  // The CMU test-in write was not made: the line was reported, no other record set its bit,
  // and the entry holds another line's value. Such a line files no test-in record either.
  bool testin_dropped = false;
};

// Walks the records that take the destination. `resolve_sub(record, group, instance)`
// resolves a matched sub-group record and answers whether it applies; `on_fast_input(record)`
// hears of every other record that applies to a line with a fast-mux source, before the
// records after it are tried. `reported` is the line as the handler began it: the records
// other than the CMU test-in one add the bits they set, and a line that is reported and that
// none of them placed writes its test-in setting only where no other line's value is. The
// records are the index's (found by its hashed finder) or, in the other form, those of a
// table tried one by one.
template <class RESOLVE_SUB, class ON_FAST_INPUT>
static FABGEN3_HSSI_CLKMUX_WALK fabgen3_hssi_walk_clkmux_table(FABGEN3_HSSI_BUILDER& builder,
                                                               FABGEN3_HSSI_INTERFACE_INDEX& index, ASMDB_DIE* die,
                                                               const std::string& destination,
                                                               const std::string& source, int bit_address,
                                                               FABGEN3_REPORTED_LINE& reported, RESOLVE_SUB resolve_sub,
                                                               ON_FAST_INPUT on_fast_input) {
  const bool fast_input = source.find("HCLKMXIN") != std::string::npos;
  const bool rclk = !fast_input && source.find("RCLK") != std::string::npos;
  FABGEN3_HSSI_CLKMUX_WALK line;
  index.for_each_match(destination, [&](FABGEN3_MOLTA_HSSI_INTERFACE_HELPER& record) {
    line.handled = true;
    record.m_hssi_builder = &builder;
    ASMDB_ARCH_GROUP_STD* group = nullptr;
    ASMDB_ARCH_GROUP_DUMB* dumb = nullptr;
    unsigned instance = 0;
    bool applies = false;
    if (record.m_is_subarchgroup) {
      applies = resolve_sub(record, group, instance);
    } else if (record.has_specific_arch_implementation()) {
      applies = record.get_specific_arch_implementation(die, destination, group, dumb, instance);
    } else {
      group = record.get_arch_group_std(die, destination);
      const int group_index = builder.get_group_index(destination, record.m_block_type);
      // A block the name scheme could not place (reported) has no instance to set.
      applies = group_index >= 0;
      instance = static_cast<unsigned>(group_index);
    }
    if (!applies) return false;
    // Without the group only its write is lost: the source is still read and recorded.
    const bool has_group = FABGEN3_CHECK(group != nullptr, "arch_group != NULL");
    uint32_t setting = 0;
    bool has_setting = true;
    if (fast_input) {
      if (!record.m_is_subarchgroup) on_fast_input(record);
    } else if (rclk) {
      const uint64_t n = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(source));
      // The mux has seven settings: another would be no source's.
      has_setting = FABGEN3_CHECK(n + 1 < FABGEN3_HSSI_CLKMUX_SETTINGS, "bit_index < 7");
      setting = static_cast<uint32_t>(n + 1);
    } else {
      // Setting 0 is the fast-mux input's: the bit is not written there.
      FABGEN3_REPORT("Invalid HSSI INTERFACE fast mux input signal.");
      has_setting = false;
    }
    if (!has_group || !has_setting) return false;
    const int at = static_cast<int>(instance);
    if (record.m_is_subarchgroup && !reported.may_write([&] {
          return FABGEN3_HSSI_BUILDER::entry_meets_other(group, static_cast<uint32_t>(at), 0, setting, bit_address);
        })) {
      line.testin_dropped = true;
      return false;
    }
    const bool wrote = fabgen3_hssi_set_quad_mux_bit(group, bit_address, setting, at);
    reported.placed(wrote && !record.m_is_subarchgroup);
    return false;
  });
  return line;
}

template <class RESOLVE_SUB, class ON_FAST_INPUT>
static FABGEN3_HSSI_CLKMUX_WALK fabgen3_hssi_walk_clkmux_table(FABGEN3_HSSI_BUILDER& builder,
                                                               FABGEN3_HSSI_INTERFACE_TABLE& table, ASMDB_DIE* die,
                                                               const std::string& destination,
                                                               const std::string& source, int bit_address,
                                                               FABGEN3_REPORTED_LINE& reported, RESOLVE_SUB resolve_sub,
                                                               ON_FAST_INPUT on_fast_input) {
  // Not fixed: every record is tried against the destination, in table order.
  FABGEN3_HSSI_INTERFACE_INDEX index;
  index.refill(false).swap(table);
  const FABGEN3_HSSI_CLKMUX_WALK line = fabgen3_hssi_walk_clkmux_table(
      builder, index, die, destination, source, bit_address, reported, resolve_sub, on_fast_input);
  index.table().swap(table);
  return line;
}

#endif  // FABGEN3_HSSI_INTERFACE_CLKMUX_H
