// A small VESKA device for the IO builder's tests, built in code: pads of every kind, the
// IO cells (element 602) at their places, four OCT blocks, LVDS PLLs and clock buffers.
//
// Pads (position: kind, name, gid, pin index, place of its IO cell, notes):
//   0 HIO  PIN_H0    100 pin 0  (0,3) z 0   left, LVDS partner pad 1
//   1 HIO  PIN_H1    101 pin 1  (0,3) z 7   left, boolean 87, LVDS partner pad 0
//   2 HIO  PIN_H2    102 pin 2  (9,3) z 0   right (second HIO set), true differential output
//   3 VIO  PIN_V0    200 pin 0  (4,9) z 0   LVDS (61), partner pad 4
//   4 VIO  PIN_V1    201 pin 1  (4,9) z 7   pseudo-differential (10), clock output (14)
//   5 VIO  PIN_V2    202 pin 2  (4,0) z 0   LVDS (62), no partner
//   6 VIO  PIN_V3    203 pin 3  (4,0) z 7   no LVDS flag, partner pad 3
//   7 CLK  PIN_CLK   300 pin 0  -           partner pad 8
//   8 NCLK PIN_NCLK  301 pin 0  -
//   9 JTAG PIN_TCK   400 pin 0  -
//  10 PROG PIN_DATA0 500 pin 0  -
// An IO element without a pad (gid 600) sits at (2,3) z 0.
// OCT blocks (element 548), index: place: 0 (0,3) z 3 ("_B_"), 1 (9,3) z 2 ("_R_" or none),
// 2 (0,6) z 2, 3 (9,6) z 3; with `extra_oct` a fifth block (index 4) at (5,5) z 2.
// LVDS PLLs (element 50, kind 31), index: place: 0 (0,1), 1 (9,8), then with `extra_plls`
// 2 (3,0), 3 (6,0), 4 (7,0).
// Clock buffers (element 511, kind 50, unless `no_clock_buffers`): left (0,2) and (0,4),
// right (9,2) and (9,4), clock-network indices 0 to 3: two clock-mux locations, left 0 and
// right 1, two clock buffers each.
#ifndef VESKA_IO_RIG_H
#define VESKA_IO_RIG_H

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_bromix_pll.h"
#include "fabgen3_veska.h"
#include "fabgen3_veska_clocks.h"
#include "fabgen3_veska_io.h"
#include "fabgen3_veska_leim_map.h"
#include "fabgen_unified_base_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace veska_io_rig {

inline ASMDB_ARCH_GROUP_BLOCK_TYPE block(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
inline ASMDB_ARCH_GROUP_TYPE type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
inline DEV_ELEMENT_ENUM element(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }

const char* const IO_PATH = "db/fabgen3/fabgen3_veska_io";
const char* const OCT_PATH = "db/fabgen3/fabgen3_veska_oct";
const char* const PLL_PATH = "db/fabgen3/fabgen3_bromix_pll";

// A pad: its gid (also integer item 0), name (string item 5), the booleans set to true and,
// when `partner` is not -1, its LVDS partner's position (integer item 8).
inline void add_pad(DEV_PAD_INFO& pads, unsigned gid, const std::string& name, std::vector<int> booleans,
                    int partner = -1) {
  DEV_PAD* pad = new DEV_PAD;
  pad->set_global_id(gid);
  pad->set_int_data(static_cast<DEV_PAD_INT_DATA_ENUM>(0), static_cast<int>(gid));
  pad->set_string_data(static_cast<DEV_PAD_STRING_DATA_ENUM>(5), name);
  for (int b : booleans) pad->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(b), true);
  if (partner >= 0) pad->set_int_data(static_cast<DEV_PAD_INT_DATA_ENUM>(8), partner);
  pads.add_pad(pad);
}

inline std::vector<int> lines_of(ASMDB_MUX* mux) {
  auto* heterogeneous = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(mux);
  return heterogeneous != nullptr ? mux_values(heterogeneous->get_mapping_mux()) : std::vector<int>();
}

// "path: text" of every report.
inline std::vector<std::string> reports_with_paths() {
  std::vector<std::string> out;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) out.push_back(r.path + ": " + r.text);
  return out;
}

struct RIG_OPTIONS {
  int device = 96;
  bool extra_plls = false;
  bool extra_oct = false;
  bool no_clock_buffers = false;
  bool lab_only = false;
};

// The device, its VESKA family builder (the IO builder's owner) and a die holding the IO
// groups, the clock-buffer interface groups of the left and right edges and some PLL input
// groups. HIO cells have 12 LAB lines (first stage 4), VIO cells 9 (first stage 3).
struct IO_RIG {
  DEV_BASIC_INFO basic;
  DEV_STANDIN_DIE_INFO die_info;
  DEV_PAD_INFO pads;
  ASMDB_DIRT_INNER root{static_cast<ASMDB_DIRT_TYPE>(0)};
  std::unique_ptr<FABGEN3_VESKA_UNIFIED_BUILDER> owner;
  ASMDB_DIE die{0, false, 0, 0, 0};
  FABGEN3_VESKA_IO_BUILDER* io = nullptr;

  explicit IO_RIG(const RIG_OPTIONS& options = RIG_OPTIONS()) {
    fabgen_set_num_associated_lablines("HIOL", 12);
    fabgen_set_num_associated_lablines("VIO", 9);
    basic.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(12));
    basic.set_device_enum(static_cast<DEV_DEVICE_ENUM>(options.device));
    basic.set_location_extent(DEV_LOCATION_X, 10);
    basic.set_location_extent(DEV_LOCATION_Y, 10);
    if (options.lab_only) basic.set_bool_data(DEV_BASIC_INFO_BOOL_LAB_ONLY, true);

    add_pad(pads, 100, "PIN_H0", {8, 3}, 1);
    add_pad(pads, 101, "PIN_H1", {8, 3, 87}, 0);
    add_pad(pads, 102, "PIN_H2", {8, 4, 115});
    add_pad(pads, 200, "PIN_V0", {8, 1, 61}, 4);
    add_pad(pads, 201, "PIN_V1", {8, 1, 10, 14});
    add_pad(pads, 202, "PIN_V2", {8, 2, 62});
    add_pad(pads, 203, "PIN_V3", {8, 2}, 3);
    add_pad(pads, 300, "PIN_CLK", {9, 58, 63}, 8);
    add_pad(pads, 301, "PIN_NCLK", {9, 58});
    add_pad(pads, 400, "PIN_TCK", {47});
    add_pad(pads, 500, "PIN_DATA0", {55});

    instances(602, {{100, 0, 3, 0},
                    {101, 0, 3, 7},
                    {102, 9, 3, 0},
                    {200, 4, 9, 0},
                    {201, 4, 9, 7},
                    {202, 4, 0, 0},
                    {203, 4, 0, 7},
                    {600, 2, 3, 0}});
    std::vector<PLACE> octs = {{5480, 0, 3, 3}, {5481, 9, 3, 2}, {5482, 0, 6, 2}, {5483, 9, 6, 3}};
    if (options.extra_oct) octs.push_back({5484, 5, 5, 2});
    instances(548, octs);
    std::vector<PLACE> plls = {{50, 0, 1, 0}, {51, 9, 8, 0}};
    if (options.extra_plls) {
      plls.push_back({52, 3, 0, 0});
      plls.push_back({53, 6, 0, 0});
      plls.push_back({54, 7, 0, 0});
    }
    instances(50, plls, {{0, 31}});
    basic.add_element(element(511));
    if (!options.no_clock_buffers) {
      const PLACE buffers[] = {{5110, 0, 2, 0}, {5111, 0, 4, 0}, {5112, 9, 2, 0}, {5113, 9, 4, 0}};
      int network_index = 0;
      for (const PLACE& p : buffers)
        die_info.add_instance(element(511), {p.gid, p.x, p.y, p.z, {{0, 50}, {5, network_index++}}, {}});
    }

    owner = std::make_unique<FABGEN3_VESKA_UNIFIED_BUILDER>(&basic, &die_info, &pads, &root);
    io = owner->m_io_builder;
  }
  ~IO_RIG() { fabgen_reset_num_associated_lablines(); }
  IO_RIG(const IO_RIG&) = delete;
  IO_RIG& operator=(const IO_RIG&) = delete;

  // The IO groups, the clock-buffer interface groups of IO block type 4 and the PLL input
  // groups PFDEN, SCANCLKEN, SCANCLK, UP_DN, CLKEN and CNT_SEL 0 to 2.
  void build() {
    io->build_io_groups(&die);
    owner->m_clocks_builder->build_clkmux_interface_archgroups(&die, 4, block(4), 12, 4, 2);
    const std::pair<int, int> pll_groups[] = {{746, -1}, {761, -1}, {755, -1}, {758, -1},
                                              {749, -1}, {757, 0},  {757, 1},  {757, 2}};
    for (const auto& g : pll_groups)
      owner->m_pll_builder->build_veska_pll_leim(&die, nullptr, owner->m_rba_coord_map, type(g.first), g.second);
  }

  ASMDB_ARCH_GROUP_STD* std_group(int t, int index, int b) {
    return fabgen_find_arch_group_std(&die, type(t), index, block(b));
  }
  ASMDB_ARCH_GROUP_DUMB* dumb_group(int t, int index, int b) {
    return fabgen_find_arch_group_dumb(&die, type(t), index, block(b));
  }
  std::vector<int> mux(int t, int index, int b, unsigned instance, unsigned slot) {
    ASMDB_ARCH_GROUP_STD* g = std_group(t, index, b);
    return g != nullptr ? mux_values(g->get_mux(instance, slot)) : std::vector<int>{-99};
  }
  std::vector<int> lines(int t, int index, int b, unsigned instance, unsigned slot) {
    ASMDB_ARCH_GROUP_STD* g = std_group(t, index, b);
    return g != nullptr ? lines_of(g->get_mux(instance, slot)) : std::vector<int>{-99};
  }
  std::vector<int> aux(int t, int index, int b) {
    ASMDB_ARCH_GROUP_STD* g = std_group(t, index, b);
    return g != nullptr ? mux_values(g->get_aux_mux(0)) : std::vector<int>{-99};
  }
  std::vector<int> selection(int t, int index, int b) {
    ASMDB_ARCH_GROUP_STD* g = std_group(t, index, b);
    return g != nullptr ? mux_values(g->get_selection_mux(0)) : std::vector<int>{-99};
  }
  std::vector<int> bits(int t, int index, int b) {
    ASMDB_ARCH_GROUP_DUMB* g = dumb_group(t, index, b);
    std::vector<int> out;
    if (g == nullptr) return {-99};
    for (unsigned i = 0; i < g->get_count(); ++i) out.push_back(g->get_bit_value(i));
    return out;
  }

  // How many mux, aux, selection, line-map or DUMB entries of the die's groups, and default
  // bits, hold the value.
  unsigned count_value(int value) const {
    unsigned count = 0;
    auto count_in = [&count, value](const std::vector<int>& values) {
      for (int v : values) count += v == value ? 1 : 0;
    };
    for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* base = die.get_arch_group(g);
      if (ASMDB_ARCH_GROUP_DUMB* dumb = base->cast_to_dumb()) {
        for (unsigned i = 0; i < dumb->get_count(); ++i) count += dumb->get_bit_value(i) == value ? 1 : 0;
        continue;
      }
      ASMDB_ARCH_GROUP_STD* std_group = base->cast_to_std();
      if (std_group == nullptr) continue;
      std::vector<ASMDB_MUX*> muxes = {std_group->get_aux_mux(0), std_group->get_selection_mux(0)};
      for (unsigned i = 0; i < std_group->get_num_instances(); ++i)
        for (unsigned s = 0; s < std_group->get_num_mux_slots(); ++s) muxes.push_back(std_group->get_mux(i, s));
      for (ASMDB_MUX* m : muxes) {
        if (m == nullptr) continue;
        count_in(mux_values(m));
        count_in(lines_of(m));
      }
    }
    count_in(die.get_default_bits());
    return count;
  }
  bool value_used(int value) const { return count_value(value) != 0; }

 private:
  struct PLACE {
    unsigned gid;
    int x, y, z;
  };
  void instances(int e, const std::vector<PLACE>& places, std::map<int, int> ints = {}) {
    basic.add_element(element(e));
    for (const PLACE& p : places) die_info.add_instance(element(e), {p.gid, p.x, p.y, p.z, ints, {}});
  }
};

// A built rig whose construction and build reports and log lines are cleared.
inline std::unique_ptr<IO_RIG> make_rig(const RIG_OPTIONS& options = RIG_OPTIONS()) {
  auto rig = std::make_unique<IO_RIG>(options);
  rig->build();
  MSG_INTERNAL_ERROR::clear_reports();
  CERR.clear_captured();
  return rig;
}

// Runs a reader of `section` on the lines, which are followed by a "$DPRIO" line.
struct READ_RESULT {
  bool more = false;
  std::string waiting;  // prefix of the line the parser holds at the end
};
template <class READER>
READ_RESULT read_section(IO_RIG& rig, const char* section, const std::string& lines, READER reader) {
  FABGEN_RBA_FILE file;
  file.open_text(std::string(section) + "\n" + lines + "$DPRIO\n");
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&rig.basic, &rig.die_info, 0, 0, 0);
  parser.read_section_name(file);
  READ_RESULT result;
  const bool cram = std::string(section) == "$CRAM";
  result.more = cram ? parser.read_rba_cram_prefix(file) : parser.read_rba_cff_prefix(file);
  if (result.more) result.more = reader(file, &parser);
  result.waiting = parser.get_prefix();
  return result;
}
inline READ_RESULT read_cram(IO_RIG& rig, const std::string& lines) {
  return read_section(rig, "$CRAM", lines, [&rig](FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) {
    return rig.io->read_rba_cram_io(file, parser, &rig.die);
  });
}
inline READ_RESULT read_cff(IO_RIG& rig, const std::string& lines) {
  return read_section(rig, "$CFF", lines, [&rig](FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) {
    return rig.io->read_rba_cff_io(file, parser, &rig.die);
  });
}

// One $CRAM or $CFF line at (x, y): the parser's fields, then the reader's tokens.
inline std::string line(const char* prefix, int x, int y, int address, const std::string& tokens) {
  return cram(prefix, x, y, address, tokens);
}

}  // namespace veska_io_rig

#endif  // VESKA_IO_RIG_H
