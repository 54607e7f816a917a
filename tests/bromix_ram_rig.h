// A rig for the BROMIX MEAB and MRAM block builders: the information tree they read, built in
// code, a die with the block's description, the build, the "$CRAM" reader on a short text and
// readers of the groups' muxes.
//
// Tree: root -> 63 -> 27 -> 176 (T); root -> 58 -> 59 (MEAB) and 60 (MRAM), each -> 27 ->
// 209 (content columns), 210 (content rows). A node is named by its path of types ("58/60/27");
// a path in `missing` leaves that node (and everything below it) out.
#ifndef BROMIX_RAM_RIG_H
#define BROMIX_RAM_RIG_H

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_bromix_meab.h"
#include "fabgen3_bromix_mram.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace bromix_ram_rig {

struct RAM_TREE {
  unsigned t = 6;
  unsigned meab_cols = 36, meab_rows = 128;
  unsigned mram_cols = 576, mram_rows = 64;
  std::vector<std::string> missing;
};

// What differs between the two blocks.
struct MEAB_BLOCK_TRAITS {
  using BUILDER = FABGEN3_BROMIX_MEAB_BUILDER;
  static constexpr int BLOCK_TYPE = 38;
  static constexpr const char* KIND = "MEAB";
  static constexpr const char* PATH = "db/fabgen3/fabgen3_bromix_meab";
  static constexpr const char* COUNT_REPORT =
      "(count > (NUM_PIA_LINES_PER_MEAB / 2)) && (count < (NUM_PIA_LINES_PER_MEAB*4/5))";
  static void build(BUILDER& b, ASMDB_DIE* die, ASMDB_BLOCK_INFO* info) { b.build_meab_groups(die, info); }
  static bool read(BUILDER& b, FABGEN_RBA_FILE& f, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* p, ASMDB_DIE* die) {
    return b.read_rba_cram_meab(f, p, die);
  }
};

struct MRAM_BLOCK_TRAITS {
  using BUILDER = FABGEN3_BROMIX_MRAM_BUILDER;
  static constexpr int BLOCK_TYPE = 39;
  static constexpr const char* KIND = "MRAM";
  static constexpr const char* PATH = "db/fabgen3/fabgen3_bromix_mram";
  static constexpr const char* COUNT_REPORT =
      "(count > (NUM_PIA_LINES_PER_MRAM / 2)) && (count < (NUM_PIA_LINES_PER_MRAM*3/4))";
  static void build(BUILDER& b, ASMDB_DIE* die, ASMDB_BLOCK_INFO* info) { b.build_mram_groups(die, info); }
  static bool read(BUILDER& b, FABGEN_RBA_FILE& f, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* p, ASMDB_DIE* die) {
    return b.read_rba_cram_mram(f, p, die);
  }
};

template <class TRAITS>
class RAM_TEST : public BUILDER_TEST<typename TRAITS::BUILDER> {
 protected:
  using BASE = BUILDER_TEST<typename TRAITS::BUILDER>;

  static ASMDB_ARCH_GROUP_BLOCK_TYPE block() { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(TRAITS::BLOCK_TYPE); }

  // A new root with the nodes of the tree.
  void make_tree(const RAM_TREE& tree) {
    mem_delete_object(this->m_device.dirt);
    this->m_device.dirt = MEM_NEW("TEST", "tests/bromix_ram_rig", ASMDB_DIRT_INNER, ASMDB_DIRT_TYPE_ARCH_GROUP);
    this->m_builder.m_dirt = this->m_device.dirt;
    ASMDB_DIRT_INNER* root = this->m_device.dirt;
    ASMDB_DIRT_INNER* constant = inner(inner(root, tree, "", 63), tree, "63", 27);
    integer(constant, tree, "63/27", 176, tree.t);
    ASMDB_DIRT_INNER* eab = inner(root, tree, "", 58);
    ASMDB_DIRT_INNER* meab_constant = inner(inner(eab, tree, "58", 59), tree, "58/59", 27);
    integer(meab_constant, tree, "58/59/27", 209, tree.meab_cols);
    integer(meab_constant, tree, "58/59/27", 210, tree.meab_rows);
    ASMDB_DIRT_INNER* mram_constant = inner(inner(eab, tree, "58", 60), tree, "58/60", 27);
    integer(mram_constant, tree, "58/60/27", 209, tree.mram_cols);
    integer(mram_constant, tree, "58/60/27", 210, tree.mram_rows);
  }

  // A die with the block's description and, unless `groups` is false, its groups; the build's
  // log and reports are kept.
  void build(int family, unsigned lines, const RAM_TREE& tree = RAM_TREE(), bool groups = true) {
    this->m_device.basic_info.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(family));
    make_tree(tree);
    fabgen_set_num_associated_lablines(TRAITS::KIND, lines);
    this->m_die.reset(MEM_NEW("TEST", "tests/bromix_ram_rig", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    m_block_info = MEM_NEW("TEST", "tests/bromix_ram_rig", ASMDB_BLOCK_INFO, block(), 1u);
    this->m_die->add_block_info(m_block_info);
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    if (groups) TRAITS::build(this->m_builder, this->m_die.get(), m_block_info);
  }
  // Reads "$CRAM", the lines, then "$CFF"; answers the reader's result. The build's log and
  // reports are cleared first.
  bool read(const std::string& lines) {
    this->m_file = rba_text("$CRAM\n" + lines + "$CFF\n");
    this->m_parser = parser_at_first_line(*this->m_file, &this->m_device.basic_info, &this->m_device.die_info);
    return TRAITS::read(this->m_builder, *this->m_file, this->m_parser.get(), this->m_die.get());
  }

  ASMDB_ARCH_GROUP_CALC* group(int type, int index) {
    return fabgen_find_arch_group_calc(this->m_die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, block());
  }
  std::vector<int> mux(int type, int index, unsigned slot = 0) {
    ASMDB_ARCH_GROUP_CALC* g = group(type, index);
    return g == nullptr ? std::vector<int>() : mux_values(g->get_mux(0, slot));
  }
  std::vector<int> aux(int type, int index) {
    ASMDB_ARCH_GROUP_CALC* g = group(type, index);
    return g == nullptr ? std::vector<int>() : mux_values(g->get_aux_mux(0));
  }
  std::vector<int> selection(int type, int index) {
    ASMDB_ARCH_GROUP_CALC* g = group(type, index);
    return g == nullptr ? std::vector<int>() : mux_values(g->get_selection_mux(0));
  }
  // Where the reader put bit addresses: (type, index, slot, entry) -> address, over every
  // CALC group of the die.
  std::vector<std::pair<std::vector<int>, int>> bits_written() {
    std::vector<std::pair<std::vector<int>, int>> out;
    for (unsigned g = 0; g < this->m_die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_CALC* calc = this->m_die->get_arch_group(g)->cast_to_calc();
      for (unsigned slot = 0; calc != nullptr && slot < calc->get_num_mux_slots(); ++slot) {
        const std::vector<int> values = mux_values(calc->get_mux(0, slot));
        for (unsigned e = 0; e < values.size(); ++e)
          if (values[e] >= 0)
            out.push_back(
                {{static_cast<int>(calc->get_type()), calc->get_index(), static_cast<int>(slot), static_cast<int>(e)},
                 values[e]});
      }
    }
    return out;
  }
  // The default bits (address, value) added after the build.
  std::vector<std::pair<int, bool>> default_bits() {
    std::vector<std::pair<int, bool>> out;
    for (const ASMDB_DEFAULT_GROUP* d : this->m_die->get_default_groups())
      if (const auto* bit = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(d)) {
        EXPECT_EQ(bit->get_block_info(), m_block_info);
        out.push_back({bit->get_address(), bit->get_value()});
      }
    return out;
  }
  // Marks a default bit in a case table's list of places.
  static constexpr int DEFAULT_BIT = -100;
  // The line's bit at `address` went to exactly these places: {type, index, setting} of mux 0
  // (in any order), or {DEFAULT_BIT} for a default bit of the block.
  void expect_written(const std::vector<std::vector<int>>& places, int address) {
    std::vector<std::pair<std::vector<int>, int>> expected;
    std::vector<std::pair<int, bool>> defaults;
    for (const std::vector<int>& p : places) {
      if (p[0] == DEFAULT_BIT)
        defaults.push_back({address, true});
      else
        expected.push_back({{p[0], p[1], 0, p[2]}, address});
    }
    std::vector<std::pair<std::vector<int>, int>> got = bits_written();
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
    EXPECT_EQ(default_bits(), defaults);
  }
  // Report texts, leaving out the hole-count reports of the groups a test does not fill.
  static std::vector<std::string> reports() { return report_texts_except({TRAITS::COUNT_REPORT}); }
  static int count_reports() { return count_reports_of(TRAITS::COUNT_REPORT); }
  // Whether every report so far carries the block's path.
  static bool reports_carry_block_path() {
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      if (r.path != TRAITS::PATH) return false;
    return true;
  }
  // The progress log as lines.
  static std::vector<std::string> log_lines() {
    std::vector<std::string> out;
    std::string line;
    for (char c : QUIET_HOST_TEST::log()) {
      if (c == '\n') {
        out.push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    if (!line.empty()) out.push_back(line);
    return out;
  }

  ASMDB_BLOCK_INFO* m_block_info = nullptr;

 private:
  static bool is_missing(const RAM_TREE& tree, const std::string& path) {
    for (const std::string& m : tree.missing)
      if (m == path) return true;
    return false;
  }
  static std::string child_path(const std::string& parent, int type) {
    return parent.empty() ? std::to_string(type) : parent + "/" + std::to_string(type);
  }
  ASMDB_DIRT_INNER* inner(ASMDB_DIRT_INNER* parent, const RAM_TREE& tree, const std::string& parent_path, int type) {
    if (parent == nullptr || is_missing(tree, child_path(parent_path, type))) return nullptr;
    ASMDB_DIRT_INNER* node =
        MEM_NEW("TEST", "tests/bromix_ram_rig", ASMDB_DIRT_INNER, static_cast<ASMDB_DIRT_TYPE>(type));
    parent->add_child(node);
    return node;
  }
  void integer(ASMDB_DIRT_INNER* parent, const RAM_TREE& tree, const std::string& parent_path, int type,
               unsigned value) {
    if (parent == nullptr || is_missing(tree, child_path(parent_path, type))) return;
    ASMDB_DIRT_INTEGER* node =
        MEM_NEW("TEST", "tests/bromix_ram_rig", ASMDB_DIRT_INTEGER, static_cast<ASMDB_DIRT_TYPE>(type));
    node->add_value(value);
    parent->add_child(node);
  }
};

// `size` entries of an input group after the hole filling: -2 but the listed ones.
inline std::vector<int> holes_but(unsigned size, const std::vector<std::pair<unsigned, int>>& set) {
  std::vector<int> v(size, -2);
  for (const auto& p : set) v[p.first] = p.second;
  return v;
}

// A group key.
struct GROUP_KEY {
  int type, index;
  bool operator==(const GROUP_KEY& o) const { return type == o.type && index == o.index; }
};
inline std::ostream& operator<<(std::ostream& os, const GROUP_KEY& k) {
  return os << "(" << k.type << ", " << k.index << ")";
}

// The die's groups in creation order.
inline std::vector<GROUP_KEY> group_keys(ASMDB_DIE* die) {
  std::vector<GROUP_KEY> out;
  for (unsigned g = 0; g < die->get_num_arch_groups(); ++g)
    out.push_back({static_cast<int>(die->get_arch_group(g)->get_type()), die->get_arch_group(g)->get_index()});
  return out;
}

// The default settings of the die in order: (type, index, setting).
inline std::vector<std::vector<int>> default_settings(ASMDB_DIE* die) {
  std::vector<std::vector<int>> out;
  for (const ASMDB_DEFAULT_GROUP* d : die->get_default_groups())
    if (const auto* s = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d))
      out.push_back({static_cast<int>(s->get_group()->get_type()), s->get_group()->get_index(), s->get_setting()});
  return out;
}

// The control stretch the BROMIX and DURNE RAM blocks build alike, from the write-option groups
// to the clear enables: its progress lines.
inline std::vector<std::string> ram_control_log() {
  return {"RAM_WRITE_OPTION",
          "RAM_WRITE_OPTION_B",
          "RAM_USE_CLR_READ_ADDRESS",
          "RAM_USE_CLR_READ_ADDRESS_B",
          "RAM_USE_CLR_DATA_OUT",
          "RAM_USE_CLR_DATA_OUT_B",
          "RAM_SELECT_CLR_DATA_OUT",
          "RAM_SELECT_CLR_DATA_OUT_B",
          "RAM_SELECT_CLR_READ_ADDRESS_B",
          "RAM_SELECT_CLK_DATA_OUT",
          "RAM_SELECT_CLK_DATA_OUT_B",
          "RAM_SELECT_CLK_READ_ENABLE_B",
          "RAM_SELECT_CLK_READ_ENABLE_B",
          "RAM_SELECT_CLK_READ_ADDRESS_B",
          "RAM_SELECT_CLK_BYTE_ENABLE_DATA_B",
          "RAM_CE_SELECT_INPUT\t",
          "RAM_CE_SELECT_INPUT\t",
          "RAM_CE_SELECT_INPUT_B\t",
          "RAM_CE_SELECT_INPUT_B\t",
          "RAM_CE_SELECT_CORE\t",
          "RAM_CE_SELECT_CORE\t",
          "RAM_CE_SELECT_CORE_B\t",
          "RAM_CE_SELECT_CORE_B\t",
          "RAM_ENABLE_CE_SELECT_OUTPUT\t",
          "RAM_CE_SELECT_OUTPUT_B\t",
          "RAM_REG_DATA_OUT",
          "RAM_REG_DATA_OUT_B",
          "RAM_CLEAR_INVERT\t0",
          "RAM_CLEAR_INVERT\t1",
          "RAM_CE_INVERT\t0",
          "RAM_CE_INVERT\t1",
          "RAM_CE_INVERT\t2",
          "RAM_CE_INVERT\t3",
          "RAM_CLOCK_INVERT\t0",
          "RAM_CLOCK_INVERT\t1",
          "RAM_WRITE_ENABLE_INVERT",
          "RAM_WRITE_ENABLE_INVERT",
          "RAM_READ_ENABLE_INVERT",
          "RAM_READ_ENABLE_INVERT",
          "RAM_ENABLE_CLEAR",
          "RAM_ENABLE_CLEAR_B"};
}

// The stretch both blocks build alike, from the write-option groups to the last fast mux: its
// progress lines and its groups.
inline std::vector<std::string> shared_stretch_log() {
  std::vector<std::string> log = ram_control_log();
  const char* const fast_muxes[] = {"RAM_CLEAR_FAST_MUX\t0", "RAM_CLEAR_FAST_MUX\t1", "RAM_CLOCK_FAST_MUX\t0",
                                    "RAM_CLOCK_FAST_MUX\t1", "RAM_ENABLE_CE",         "RAM_CE_FAST_MUX\t0",
                                    "RAM_ENABLE_CE",         "RAM_CE_FAST_MUX\t1",    "RAM_ENABLE_CE",
                                    "RAM_CE_FAST_MUX\t2",    "RAM_ENABLE_CE",         "RAM_CE_FAST_MUX\t3",
                                    "RAM_RE_FAST_MUX\t",     "RAM_RE_FAST_MUX\t",     "RAM_WE_FAST_MUX\t",
                                    "RAM_WE_FAST_MUX\t",     "RAM_WERE_FAST_MUX\t",   "RAM_WERE_FAST_MUX\t"};
  log.insert(log.end(), std::begin(fast_muxes), std::end(fast_muxes));
  return log;
}

inline std::vector<GROUP_KEY> shared_stretch_keys() {
  return {{655, -1}, {656, -1}, {630, -1}, {631, -1}, {634, -1}, {635, -1}, {618, -1}, {619, -1}, {620, -1}, {599, -1},
          {600, -1}, {602, 0},  {602, 1},  {601, 0},  {604, -1}, {610, 0},  {610, 2},  {611, 1},  {611, 3},  {612, 0},
          {612, 2},  {613, 1},  {613, 3},  {614, -1}, {615, -1}, {593, -1}, {594, -1}, {587, 0},  {587, 1},  {586, 0},
          {586, 1},  {586, 2},  {586, 3},  {588, 0},  {588, 1},  {590, 0},  {590, 1},  {589, 0},  {589, 1},  {579, -1},
          {580, -1}, {581, 0},  {581, 1},  {582, 0},  {582, 1},  {605, 0},  {578, 0},  {605, 1},  {578, 1},  {605, 2},
          {578, 2},  {605, 3},  {578, 3},  {583, 0},  {583, 1},  {584, 0},  {584, 1},  {585, 0},  {585, 1}};
}

// The input groups' progress lines and keys of a position table: (first, last, index base,
// name, type) per row.
struct INPUT_RANGE {
  unsigned first, last, base;
  const char* name;
  int type;
};
inline void add_inputs(const std::vector<INPUT_RANGE>& ranges, std::vector<std::string>& log,
                       std::vector<GROUP_KEY>& keys) {
  for (const INPUT_RANGE& r : ranges)
    for (unsigned p = r.first; p <= r.last; ++p) {
      log.push_back(std::string(r.name) + "\t" + std::to_string(p - r.base));
      keys.push_back({r.type, static_cast<int>(p - r.base)});
    }
}

}  // namespace bromix_ram_rig

#endif  // BROMIX_RAM_RIG_H
