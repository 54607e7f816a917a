// Pieces the tests share that read a bundled example (examples/<name>.json and .rba) with a few
// RBA lines added or taken out: the example's texts, the line edits, the device loaded and the
// plug-in's family builder run on an RBA text into a fresh die, and what the tests compare
// afterwards: the reports with their paths, the die as JSON or as a map of its entries, and
// the places of the die that hold a bit address.
#ifndef EXAMPLE_LINES_H
#define EXAMPLE_LINES_H

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "fabgen_device.h"
#include "fabgen_die_json.h"
#include "fabgen_unified_base_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace example_lines {

// ---------------------------------------------------------------- the example's texts

// examples/<name><suffix>.
inline std::string example_path(const std::string& name, const std::string& suffix) {
  return std::string(FABGEN_EXAMPLES_DIR) + "/" + name + suffix;
}
// The text of examples/<name>.rba, and of its device, examples/<name>.json ("" for none).
inline std::string example_rba(const std::string& name) { return read_file(example_path(name, ".rba")); }
inline std::string example_json(const std::string& name) { return read_file(example_path(name, ".json")); }

// ---------------------------------------------------------------- line edits

// Where the line that holds `anchor` ends (past its newline), the first such line or with
// `last` the last; npos for none. An anchor that ends with "\n" ends its line.
inline std::size_t end_of_line_holding(const std::string& text, const std::string& anchor, bool last) {
  const std::size_t at = last ? text.rfind(anchor) : text.find(anchor);
  if (at == std::string::npos) return at;
  const std::size_t end = text.find('\n', at);
  return end == std::string::npos ? text.size() : end + 1;
}

// The first line that holds `anchor`, without its newline; "" for none.
inline std::string line_holding(const std::string& text, const std::string& anchor) {
  const std::size_t at = text.find(anchor);
  if (at == std::string::npos) return std::string();
  const std::size_t before = text.rfind('\n', at);
  const std::size_t begin = before == std::string::npos ? 0 : before + 1;
  const std::size_t end = text.find('\n', at);
  return text.substr(begin, (end == std::string::npos ? text.size() : end) - begin);
}

// `text` with `lines` (each with its newline) put after the first line that holds `anchor`, or
// with `last` the last one; "" when no line holds it.
inline std::string with_lines_after(const std::string& text, const std::string& anchor, const std::string& lines,
                                    bool last = false) {
  const std::size_t end = end_of_line_holding(text, anchor, last);
  EXPECT_NE(end, std::string::npos) << "no line holds " << anchor;
  if (end == std::string::npos) return std::string();
  return text.substr(0, end) + lines + text.substr(end);
}

// A line (without its newline) to put after the line that holds `after`.
struct ADDED_LINE {
  std::string after;
  std::string line;
};

// `text` with the lines added one after another, each after the first line that holds its
// anchor, or with `last` the last one (a line added before may be that line); "" when a line's
// anchor is in no line.
inline std::string with_lines(std::string text, const std::vector<ADDED_LINE>& added, bool last = false) {
  for (const ADDED_LINE& a : added) {
    text = with_lines_after(text, a.after, a.line + "\n", last);
    if (text.empty()) return text;
  }
  return text;
}

// `text` without the lines that begin with `head`.
inline std::string without_lines(const std::string& text, const std::string& head) {
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    if (text.compare(start, head.size(), head) != 0) out.append(text, start, end - start);
    start = end;
  }
  return out;
}

// ---------------------------------------------------------------- reading

// A bundled example's device (or an edit of its JSON text), a family builder the plug-in's
// entry makes on it and the die that builder builds and reads an RBA text into. The builder
// and die of a read stay until the next build.
struct EXAMPLE_READER {
  // The device of examples/<name>.json, or of the JSON text named `file_name`, in place of the
  // one before (whose die and builder go first); false, with the error in m_error, when it does
  // not load.
  bool load(const std::string& name) {
    new_device();
    return fabgen_load_device_file(example_path(name, ".json"), *m_device, m_error);
  }
  bool load_text(const std::string& json, const std::string& file_name) {
    new_device();
    return fabgen_load_device_text(json, file_name, *m_device, m_error);
  }
  // A fresh builder on the device and the die it builds, in place of those before; false when
  // there is no builder or no die.
  bool build() {
    m_die.reset();
    m_builder.reset();
    if (m_device == nullptr) return false;
    m_builder.reset(
        fabgen3_generate_builder(&m_device->basic_info, &m_device->die_info, &m_device->pad_info, m_device->dirt));
    if (m_builder != nullptr) m_die.reset(m_builder->build_asmdb(&m_device->basic_info));
    return m_die != nullptr;
  }
  // Reads the RBA text into the die built; reports start empty for the read.
  void read_rba(const std::string& rba) {
    MSG_INTERNAL_ERROR::clear_reports();
    if (m_die == nullptr) return;
    std::unique_ptr<FABGEN_RBA_FILE> file = rba_text(rba);
    m_builder->read_rba(*file, m_die.get());
  }
  // build() and read_rba(); false when there is no builder or no die.
  bool read(const std::string& rba) {
    if (!build()) return false;
    read_rba(rba);
    return true;
  }
  // The die (groups, defaults and default bits) as JSON; "" for no die.
  std::string die_json() const { return m_die != nullptr ? fabgen_die_to_json(*m_die, nullptr, {}, {}) : ""; }
  // Die, builder and device, in that order.
  void reset() {
    m_die.reset();
    m_builder.reset();
    m_device.reset();
  }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  std::string m_error;  // why the device did not load
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> m_builder;
  DIE_PTR m_die;

 private:
  void new_device() {
    m_die.reset();
    m_builder.reset();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_error.clear();
  }
};

// ---------------------------------------------------------------- reports

using REPORT = std::pair<std::string, std::string>;  // path, text
using REPORTS = std::vector<REPORT>;

// Every report so far, with its source path.
inline REPORTS reports() {
  REPORTS out;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) out.emplace_back(r.path, r.text);
  return out;
}

// The reports in order, for comparing reports made in another order.
inline REPORTS sorted(REPORTS reports) {
  std::sort(reports.begin(), reports.end());
  return reports;
}

// ---------------------------------------------------------------- the die's entries

// One entry of a group of the die: a mux position of a stored instance and slot, or the bit of
// a stored instance of a DUMB group (slot and position -1).
struct ENTRY {
  ASMDB_ARCH_GROUP_BASE* group;  // the die's group: for a group a container wraps, the container
  bool local;                    // a local twin
  unsigned instance;
  int slot;
  int position;
  int value;
};

// Every entry of every group of the die (STD, CALC, STLMAP and DUMB, those a container wraps
// too), the global groups first, each in the die's order.
template <class VISIT>
void for_each_entry(const ASMDB_DIE& die, VISIT visit) {
  auto walk = [&visit](ASMDB_ARCH_GROUP_BASE* group, bool local) {
    ASMDB_ARCH_GROUP_BASE* inner = group;
    if (ASMDB_ARCH_GROUP_CERBERUS* wrapper = group->cast_to_cerberus()) inner = wrapper->get_arch_group();
    if (inner == nullptr) return;
    if (ASMDB_ARCH_GROUP_DUMB* dumb = inner->cast_to_dumb()) {
      for (unsigned s = 0; s < dumb->get_num_stored_instances(); ++s)
        visit(ENTRY{group, local, s, -1, -1, dumb->get_stored_bit_value(s)});
      return;
    }
    ASMDB_ARCH_GROUP_MUXED* muxed = inner->cast_to_std();
    if (muxed == nullptr) muxed = inner->cast_to_calc();
    if (muxed == nullptr) muxed = inner->cast_to_stlmap();
    if (muxed == nullptr) return;
    for (unsigned s = 0; s < muxed->get_num_stored_instances(); ++s)
      for (unsigned slot = 0; slot < muxed->get_num_mux_slots(); ++slot) {
        const std::vector<int> values = mux_values(muxed->get_stored_mux(s, slot));
        for (std::size_t p = 0; p < values.size(); ++p)
          visit(ENTRY{group, local, s, static_cast<int>(slot), static_cast<int>(p), values[p]});
      }
  };
  for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) walk(die.get_arch_group(g), false);
  for (unsigned g = 0; g < die.get_num_local_arch_groups(); ++g) walk(die.get_local_arch_group(g), true);
}

// "type:index:block" of the entry's group, "local " before a twin's.
inline std::string group_of(const ENTRY& e) {
  return std::string(e.local ? "local " : "") + std::to_string(static_cast<int>(e.group->get_type())) + ":" +
         std::to_string(e.group->get_index()) + ":" + std::to_string(static_cast<int>(e.group->get_block_type()));
}

// Every entry of the die by place: "type:index:block@instance/slot/position" ("...@instance"
// for a DUMB bit, "local " before a twin's, "#n" after the group of the n-th group of one
// identity from the second on), and the default bits as "default#n".
inline std::map<std::string, int> entries_of(const ASMDB_DIE& die) {
  std::map<std::string, int> out;
  std::map<std::string, int> seen;  // identity -> groups of it so far
  const ASMDB_ARCH_GROUP_BASE* last = nullptr;
  std::string key;
  for_each_entry(die, [&](const ENTRY& e) {
    if (e.group != last) {
      last = e.group;
      key = group_of(e);
      const int n = ++seen[key];
      if (n > 1) key += "#" + std::to_string(n);
    }
    std::string place = key + "@" + std::to_string(e.instance);
    if (e.slot >= 0) place += "/" + std::to_string(e.slot) + "/" + std::to_string(e.position);
    out[place] = e.value;
  });
  const std::vector<int>& defaults = die.get_default_bits();
  for (std::size_t i = 0; i < defaults.size(); ++i) out["default#" + std::to_string(i)] = defaults[i];
  return out;
}

// The entries where two dies differ, "place=before->after", "none" for the side that lacks
// the entry.
inline std::vector<std::string> changed_entries(const std::map<std::string, int>& before,
                                                const std::map<std::string, int>& after) {
  std::vector<std::string> out;
  for (const auto& [place, value] : after) {
    const auto old = before.find(place);
    if (old == before.end())
      out.push_back(place + "=none->" + std::to_string(value));
    else if (old->second != value)
      out.push_back(place + "=" + std::to_string(old->second) + "->" + std::to_string(value));
  }
  for (const auto& [place, value] : before)
    if (after.find(place) == after.end()) out.push_back(place + "=" + std::to_string(value) + "->none");
  return out;
}

// Every place of the die that holds the address, sorted: "type:index:block@instance/position"
// for a mux entry of any slot, "...@instance" for a DUMB bit ("local " before a twin's), and
// "default" for each default bit.
inline std::vector<std::string> places_of(const ASMDB_DIE& die, int address) {
  std::vector<std::string> out;
  for_each_entry(die, [&](const ENTRY& e) {
    if (e.value != address) return;
    out.push_back(group_of(e) + "@" + std::to_string(e.instance) +
                  (e.slot >= 0 ? "/" + std::to_string(e.position) : std::string()));
  });
  for (int bit : die.get_default_bits())
    if (bit == address) out.push_back("default");
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace example_lines

#endif  // EXAMPLE_LINES_H
