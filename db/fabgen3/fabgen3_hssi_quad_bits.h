// Quad standard bits of the transceiver readers that hand a bit to a chain of handlers (the
// 6G PCS "$CFF" lines and the "$DPRIO" quad lines): the groups a handler names for a bit, the
// channel a CSR name gives, the checked placement of the named groups and the bounded passes
// over one line. Shared by the transceiver families with such chains. Included after
// fabgen3_common.h: reports carry the includer's path, so each source file has its own copy
// (internal linkage).
#ifndef FABGEN3_HSSI_QUAD_BITS_H
#define FABGEN3_HSSI_QUAD_BITS_H

#include <cstdint>
#include <string>

#include "asmdb_export.h"
#include "fabgen3_name_numbers.h"

// What the handler that took a bit names: the groups to set (each may be null) and the bit.
struct FABGEN3_HSSI_QUAD_BIT {
  ASMDB_ARCH_GROUP_STLMAP* stlmap = nullptr;
  ASMDB_ARCH_GROUP_STD* std_group = nullptr;
  ASMDB_ARCH_GROUP_DUMB* dumb = nullptr;
  uint32_t setting = 0;
};

// How a family reads the channel of a CSR name.
struct FABGEN3_HSSI_CSR_RULES {
  // The reserved channel word whose name carries the channel number from 23 on (a
  // "CSR_CHNL_IN_CH" name carries it from 14 on).
  const char* reserved_channel_word;
  // A name that ends before that position lies outside the file's format: it has no
  // channel; else it is channel 0, as is one without a digit there.
  bool short_name_has_no_channel;
  // Reported when a "DQ_" or "UQ_" is cut off; null: not reported.
  const char* quad_prefix_report;
  // Reported for a trailing number of 320 and up, which then names no channel of the quad;
  // null: not reported, and 320 to 639 is channel 1.
  const char* central_report;
  // A "CSR_CENTRL_IN_RESERVED" name with trailing number 16 to 23 is channel 1.
  bool central_reserved_channel;
};

// SORVIK and MOLTA.
inline constexpr FABGEN3_HSSI_CSR_RULES kFabgen3HssiCsrRules = {"CSR_CHNL_IN_RESERVED", true, nullptr, nullptr, true};

// A CSR name of a quad's DPRIO registers: drops the "DQ_" or "UQ_" in front of the register
// word and gives the channel the name belongs to. A "CSR_CHNL_IN_CH" name or one with the
// rules' reserved channel word carries the channel number from 14 or 23 on, read whole (a
// name without a digit there is channel 0); one past the quad's four channels, or a name
// that ends before it where the rules give such a name none, is out of range: reported, and
// the answer is false. Other names give the channel by their trailing number; where the rules
// report a number of 320 and up, the channel is only the value to go on with and the answer
// is false too.
static inline bool fabgen3_hssi_csr_channel(std::string& name, int& channel, const FABGEN3_HSSI_CSR_RULES& rules) {
  auto has = [&name](const char* word) { return name.find(word) != std::string::npos; };
  if (has("DQ_CSR_CHNL_IN") || has("UQ_CSR_CHNL_IN") || has("DQ_CSR_CENTRL_IN") || has("UQ_CSR_CENTRL_IN")) {
    name.erase(0, 3);
    if (rules.quad_prefix_report != nullptr) FABGEN3_REPORT(rules.quad_prefix_report);
  }
  const bool by_ch = has("CSR_CHNL_IN_CH");
  if (by_ch || has(rules.reserved_channel_word)) {
    const std::size_t position = by_ch ? 14 : 23;
    channel = rules.short_name_has_no_channel && position >= name.size() ? -1 : fabgen3_number_or_0_at(name, position);
    return FABGEN3_CHECK((channel >= 0) && (channel < 4), "(channel_index >= 0) && (channel_index < 4)");
  }
  const uint32_t n = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
  if (rules.central_reserved_channel && has("CSR_CENTRL_IN_RESERVED"))
    channel = (n >= 16 && n <= 23) ? 1 : 0;
  else
    channel = (n >= 320 && n <= 639) ? 1 : 0;
  if (n < 320 || rules.central_report == nullptr) return true;
  FABGEN3_REPORT(rules.central_report);
  return false;
}

static inline bool fabgen3_hssi_csr_channel(std::string& name, int& channel) {
  return fabgen3_hssi_csr_channel(name, channel, kFabgen3HssiCsrRules);
}

// Bit `setting` of mux 0 of `instance` (negative: none, nothing written); a position past
// the group or its mux is reported and not written. Whether the bit was set.
template <class GROUP>
static inline bool fabgen3_hssi_set_quad_mux_bit(GROUP* group, int bit_address, uint32_t setting, int instance) {
  if (instance < 0) return false;
  const unsigned at = static_cast<unsigned>(instance);
  if (!FABGEN3_CHECK(at < group->get_num_instances(), "instance < arch_group->get_num_instances()")) return false;
  const ASMDB_MUX* mux = group->get_mux(at, 0);
  if (!FABGEN3_CHECK(mux != nullptr, "mux != NULL")) return false;
  if (!FABGEN3_CHECK(setting < mux->get_size(), "setting < mux->get_size()")) return false;
  group->set_mux_bit_value(bit_address, setting, at, 0);
  return true;
}

static inline void fabgen3_hssi_set_quad_dumb_bit(ASMDB_ARCH_GROUP_DUMB* group, int bit_address, int instance) {
  if (instance < 0) return;
  const unsigned at = static_cast<unsigned>(instance);
  if (!FABGEN3_CHECK(at < group->get_count(), "instance < arch_group_dumb->get_count()")) return;
  group->set_bit_value(bit_address, at);
}

// Writes the bit into every group the handler named, in the order STLMAP, STD, DUMB, each at
// the instance `instance_of(group block type)` gives (negative: none).
template <class INSTANCE_OF>
static inline void fabgen3_hssi_place_quad_bit(const FABGEN3_HSSI_QUAD_BIT& bit, int bit_address,
                                               INSTANCE_OF instance_of) {
  if (bit.stlmap != nullptr)
    fabgen3_hssi_set_quad_mux_bit(bit.stlmap, bit_address, bit.setting, instance_of(bit.stlmap->get_block_type()));
  if (bit.std_group != nullptr)
    fabgen3_hssi_set_quad_mux_bit(bit.std_group, bit_address, bit.setting,
                                  instance_of(bit.std_group->get_block_type()));
  if (bit.dumb != nullptr)
    fabgen3_hssi_set_quad_dumb_bit(bit.dumb, bit_address, instance_of(bit.dumb->get_block_type()));
}

// The passes over one line: `pass()` runs the line once through the handler chain, whose
// handlers set `repeat` when a bit feeds a second group and clear it on the second take. The
// passes end when a pass leaves the flag clear; a flag still set after `max_passes` passes
// (a handler pairing that never clears it) is cleared and reported.
template <class PASS>
static inline void fabgen3_hssi_quad_bit_passes(bool& repeat, uint32_t max_passes, const std::string& name, PASS pass) {
  for (uint32_t done = 1;; ++done) {
    pass();
    if (!repeat) return;
    if (done >= max_passes) {
      FABGEN3_REPORT("Too many passes over one HSSI bit: " + name);
      repeat = false;
      return;
    }
  }
}

// Quad CSR names the way the PELTRA readers take them: a "DQ_" or "UQ_" anywhere in the name
// cuts its first three characters, wherever the marker stood.
static inline void fabgen3_hssi_cut_any_quad_prefix(std::string& name) {
  if (name.find("DQ_") != std::string::npos || name.find("UQ_") != std::string::npos) name.erase(0, 3);
}

// The channel of such a (cut) name, by rows, the first match deciding: the reserved channel
// word with the number from 23 on (a name too short to hold it does not match the row); the
// central reserved word (trailing number 16 to 23: channel 1); "CSR_CHNL_IN_CH" with the
// number from 14 on; "CSR_CENTRL_IN" (trailing number 320 to 639: channel 1); a lane
// clock-enable word with the number from 2 on (the one after a leading "CH"), which its
// handler checks; else 0. Numbers are read whole, a name without one there is channel 0. A
// CSR row's channel past the quad's four is reported and given all the same: the blocks
// that take a channel refuse it.
static inline int fabgen3_hssi_csr_channel_rows(const std::string& name) {
  auto has = [&name](const char* word) { return name.find(word) != std::string::npos; };
  auto checked = [](int channel) {
    FABGEN3_CHECK(static_cast<uint32_t>(channel) < 4, "(channel_index >= 0) && (channel_index < 4)");
    return channel;
  };
  if (has("CSR_CHNL_IN_RESERVED") && name.size() > 23) return checked(fabgen3_number_or_0_at(name, 23));
  if (has("CSR_CENTRL_IN_RESERVED")) {
    const uint32_t n = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
    return (n >= 16 && n <= 23) ? 1 : 0;
  }
  if (has("CSR_CHNL_IN_CH")) return checked(fabgen3_number_or_0_at(name, 14));
  if (has("CSR_CENTRL_IN")) {
    const uint32_t n = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
    return (n >= 320 && n <= 639) ? 1 : 0;
  }
  if (has("_IQCLKEN") || has("_RGPLLEN") || has("_GCLKEN")) return fabgen3_number_or_0_at(name, 2);
  return 0;
}

#endif  // FABGEN3_HSSI_QUAD_BITS_H
