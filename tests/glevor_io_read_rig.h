// A small GLEVOR device for the IO builder's readers, built in code: IO cells (element 602)
// at their places, OCT blocks, a fast and a general PLL, under a GLEVOR family builder.
//
// Pads (position: kind, name, gid, cell index, place of its IO cell, notes):
//   0 HIO  H0   100 cell 0  (0,1) z 0   left (HIO set 0), partner pad 1
//   1 HIO  H1   101 cell 1  (9,1) z 0   right (boolean 4: HIO set 1), partner pad 0
//   2 VIO  V0   200 cell 0  (4,2) z 0   differential input (61), partner pad 3
//   3 VIO  V1   201 cell 1  (4,2) z 7   no differential flag, partner pad 2
//   4 VIO  V2   202 cell 2  (5,2) z 0   differential output (62), no partner
//   5 CLK  CLKp 300 cell 0  -           partner pad 6
//   6 NCLK CLKn 301 cell 0  -
// OCT blocks (element 548) at (0,1) z 3, z 2 and z 0 (indices 0, 1, 2 for "IO_B_", "IO_R_" and
// other names) and at (9,1) z 0 (index 3, past the blocks).
// PLLs (element 50): the fast PLL 0 at (1,1), named "R2C8_PLL_...", the general PLL 0 at
// (8,2), named "R1C1_PLL_...". HIO and VIO rows have 6 LAB lines (two first-stage muxes) unless
// the rig is given another count.
#ifndef GLEVOR_IO_READ_RIG_H
#define GLEVOR_IO_READ_RIG_H

#include <memory>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "example_lines.h"
#include "fabgen3_glevor.h"
#include "fabgen3_glevor_cb.h"
#include "fabgen3_glevor_io.h"
#include "fabgen3_glevor_pll.h"
#include "fabgen3_veska_leim_map.h"
#include "fabgen_unified_base_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace glevor_io_read_rig {

inline ASMDB_ARCH_GROUP_BLOCK_TYPE block(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
inline ASMDB_ARCH_GROUP_TYPE type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
inline DEV_ELEMENT_ENUM element(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }

const char* const IO_PATH = "db/fabgen3/fabgen3_glevor_io";
const char* const PLL_PATH = "db/fabgen3/fabgen3_glevor_pll";
const unsigned NONE = 0xFFFFFFFFu;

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

// "path: text" of every report.
inline std::vector<std::string> reports_with_paths() {
  std::vector<std::string> out;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) out.push_back(r.path + ": " + r.text);
  return out;
}

struct IO_RIG {
  DEV_BASIC_INFO basic;
  DEV_STANDIN_DIE_INFO die_info;
  DEV_PAD_INFO pads;
  ASMDB_DIRT_INNER root{static_cast<ASMDB_DIRT_TYPE>(0)};
  std::unique_ptr<FABGEN3_GLEVOR_UNIFIED_BUILDER> owner;
  ASMDB_DIE die{0, false, 0, 0, 0};
  FABGEN3_GLEVOR_IO_BUILDER* io = nullptr;

  // `lab_lines`: the LAB lines of the HIO and VIO rows.
  explicit IO_RIG(int device = 297, unsigned lab_lines = 6) {
    fabgen_set_num_associated_lablines("HIOL", lab_lines);
    fabgen_set_num_associated_lablines("VIO", lab_lines);
    basic.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(41));
    basic.set_device_enum(static_cast<DEV_DEVICE_ENUM>(device));
    basic.set_location_extent(DEV_LOCATION_X, 10);
    basic.set_location_extent(DEV_LOCATION_Y, 4);
    add_pad(pads, 100, "H0", {8, 3}, 1);
    add_pad(pads, 101, "H1", {8, 4}, 0);
    add_pad(pads, 200, "V0", {8, 1, 61}, 3);
    add_pad(pads, 201, "V1", {8, 1}, 2);
    add_pad(pads, 202, "V2", {8, 2, 62});
    add_pad(pads, 300, "CLKp", {9, 63}, 6);
    add_pad(pads, 301, "CLKn", {9});
    instances(602, {{100, 0, 1, 0}, {101, 9, 1, 0}, {200, 4, 2, 0}, {201, 4, 2, 7}, {202, 5, 2, 0}});
    instances(548, {{5480, 0, 1, 3}, {5481, 0, 1, 2}, {5482, 0, 1, 0}, {5483, 9, 1, 0}});
    basic.add_element(element(50));
    die_info.add_instance(element(50), {50, 1, 1, 0, {{0, 552}}, {}});
    die_info.add_instance(element(50), {51, 8, 2, 0, {{0, 551}}, {}});
    owner = std::make_unique<FABGEN3_GLEVOR_UNIFIED_BUILDER>(&basic, &die_info, &pads, &root);
    io = owner->m_io_builder;
    io->build_io_groups(&die);
    owner->m_pll_builder->build_leim_groups(&die, 1, block(42));
    owner->m_pll_builder->build_leim_groups(&die, 1, block(44));
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  ~IO_RIG() { fabgen_reset_num_associated_lablines(); }
  IO_RIG(const IO_RIG&) = delete;
  IO_RIG& operator=(const IO_RIG&) = delete;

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
  // The setting codes of a heterogeneous mux.
  std::vector<int> codes(int t, int index, int b, unsigned instance, unsigned slot) {
    ASMDB_ARCH_GROUP_STD* g = std_group(t, index, b);
    auto* h = g != nullptr ? dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(instance, slot)) : nullptr;
    return h != nullptr ? mux_values(h->get_mapping_mux()) : std::vector<int>{-99};
  }
  std::vector<int> aux(int t, int index, int b) {
    ASMDB_ARCH_GROUP_STD* g = std_group(t, index, b);
    return g != nullptr ? mux_values(g->get_aux_mux(0)) : std::vector<int>{-99};
  }
  std::vector<int> bits(int t, int index, int b) {
    ASMDB_ARCH_GROUP_DUMB* g = dumb_group(t, index, b);
    std::vector<int> out;
    if (g == nullptr) return {-99};
    for (unsigned i = 0; i < g->get_count(); ++i) out.push_back(g->get_bit_value(i));
    return out;
  }
  // Every place of the die's groups that holds the value (places() below).
  std::vector<std::string> where(int value) const;

 private:
  struct PLACE {
    unsigned gid;
    int x, y, z;
  };
  void instances(int e, const std::vector<PLACE>& places) {
    basic.add_element(element(e));
    for (const PLACE& p : places) die_info.add_instance(element(e), {p.gid, p.x, p.y, p.z, {}, {}});
  }
};

// Every place of the die's groups whose mux or bit holds the value, in the die's order, as
// "type/index/block:instance.slot.bit" or "type/index/block:instance" (a DUMB bit), "local "
// before a twin's; default bits as "default".
inline std::vector<std::string> places(const ASMDB_DIE& die, int value) {
  std::vector<std::string> out;
  example_lines::for_each_entry(die, [&](const example_lines::ENTRY& e) {
    if (e.value != value) return;
    std::string place = std::string(e.local ? "local " : "") + std::to_string(e.group->get_type()) + "/" +
                        std::to_string(e.group->get_index()) + "/" + std::to_string(e.group->get_block_type()) + ":" +
                        std::to_string(e.instance);
    if (e.slot >= 0) place += "." + std::to_string(e.slot) + "." + std::to_string(e.position);
    out.push_back(place);
  });
  for (int v : die.get_default_bits())
    if (v == value) out.push_back("default");
  return out;
}
inline std::vector<std::string> IO_RIG::where(int value) const { return places(die, value); }

struct READ_RESULT {
  bool more = false;
  std::string waiting;  // prefix of the line the parser holds at the end
};
// Runs the "$CRAM" or "$CFF" IO reader on the lines, which are followed by a "$DPRIO" line.
inline READ_RESULT read_section(IO_RIG& rig, bool cram_section, const std::string& lines) {
  FABGEN_RBA_FILE file;
  file.open_text(std::string(cram_section ? "$CRAM" : "$CFF") + "\n" + lines + "$DPRIO\n");
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&rig.basic, &rig.die_info, 0, 0, 0);
  parser.read_section_name(file);
  READ_RESULT result;
  result.more = cram_section ? parser.read_rba_cram_prefix(file) : parser.read_rba_cff_prefix(file);
  if (result.more)
    result.more = cram_section ? rig.io->read_rba_cram_io(file, &parser, &rig.die)
                               : rig.io->read_rba_cff_io(file, &parser, &rig.die);
  result.waiting = parser.get_prefix();
  return result;
}
inline READ_RESULT read_cram(IO_RIG& rig, const std::string& lines) { return read_section(rig, true, lines); }
inline READ_RESULT read_cff(IO_RIG& rig, const std::string& lines) { return read_section(rig, false, lines); }

}  // namespace glevor_io_read_rig

#endif  // GLEVOR_IO_READ_RIG_H
