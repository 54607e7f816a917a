// Devices for the BROMIX IO builder's tests: a bare device built in code (pads, pad sites,
// OCT blocks) under an owner that is no family builder, and the small BROMIX device of
// tests/data/bromix_io with its family builder.
#ifndef BROMIX_IO_RIG_H
#define BROMIX_IO_RIG_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_io.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "test_support.h"

namespace bromix_io_rig {

inline ASMDB_ARCH_GROUP_BLOCK_TYPE block(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
inline ASMDB_ARCH_GROUP_TYPE type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
inline DEV_ELEMENT_ENUM element(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }

const char* const IO_PATH = "db/fabgen3/fabgen3_bromix_io";
const char* const OCT_PATH = "db/fabgen3/fabgen3_bromix_oct";
const std::string PAD_TABLE = "d:\\tmp\\io.dmp";
const std::string DEVICE_FILE = std::string(FABGEN_TEST_DATA_DIR) + "/bromix_io/device.json";

// A pad: gid (also integer item 0), name (string item 5), the booleans set to true, and
// further integer and string items.
struct PAD_SPEC {
  unsigned gid;
  std::string name;
  std::vector<int> booleans;
  std::map<int, int> ints;
  std::map<int, std::string> strings;
};

inline void add_pad(DEV_PAD_INFO& pads, const PAD_SPEC& spec) {
  DEV_PAD* pad = new DEV_PAD;
  pad->set_global_id(spec.gid);
  pad->set_int_data(static_cast<DEV_PAD_INT_DATA_ENUM>(0), static_cast<int>(spec.gid));
  pad->set_string_data(static_cast<DEV_PAD_STRING_DATA_ENUM>(5), spec.name);
  for (int b : spec.booleans) pad->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(b), true);
  for (const auto& i : spec.ints) pad->set_int_data(static_cast<DEV_PAD_INT_DATA_ENUM>(i.first), i.second);
  for (const auto& s : spec.strings) pad->set_string_data(static_cast<DEV_PAD_STRING_DATA_ENUM>(s.first), s.second);
  pads.add_pad(pad);
}

// An owner that is no family builder: every cast answers null.
class STUB_OWNER : public FABGEN_UNIFIED_BUILDER {
 public:
  STUB_OWNER() : FABGEN_UNIFIED_BUILDER(nullptr) {}
  ASMDB_DIE* build_asmdb(const DEV_BASIC_INFO*) override { return nullptr; }
  void read_rba(FABGEN_RBA_FILE&, ASMDB_DIE*) override {}
};

// A device built in code; `make` constructs an IO builder over it (writing the pad table).
struct BARE {
  DEV_BASIC_INFO basic;
  DEV_STANDIN_DIE_INFO die_info;
  DEV_PAD_INFO pads;
  ASMDB_DIRT_INNER root{static_cast<ASMDB_DIRT_TYPE>(0)};
  STUB_OWNER owner;

  // The OCT element is described (without instances) unless `oct_element` is false; the IO
  // bank name list is there, empty.
  explicit BARE(int family = 48, int device = 500, bool oct_element = true) {
    basic.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(family));
    basic.set_device_enum(static_cast<DEV_DEVICE_ENUM>(device));
    basic.set_location_extent(DEV_LOCATION_X, 10);
    if (oct_element) basic.add_element(element(548));
    pads.set_vec_string_data(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES, {});
  }
  void pad(const PAD_SPEC& spec) { add_pad(pads, spec); }
  // An instance of `e` at (x, y, z), with location coordinate 17 when it is not 0.
  void site(int e, unsigned gid, int x, int y, int z = 0, int c17 = 0) {
    basic.add_element(element(e));
    DEV_STANDIN_DIE_INFO::INSTANCE inst;
    inst.gid = gid;
    inst.x = x;
    inst.y = y;
    inst.z = z;
    if (c17 != 0) inst.coords[17] = c17;
    die_info.add_instance(element(e), inst);
  }
  std::unique_ptr<FABGEN3_BROMIX_IO_BUILDER> make(ASMDB_DIRT_INNER* dirt, FABGEN_UNIFIED_BUILDER* unified) {
    return std::make_unique<FABGEN3_BROMIX_IO_BUILDER>(&basic, &die_info, &pads, dirt, nullptr, nullptr, unified);
  }
  std::unique_ptr<FABGEN3_BROMIX_IO_BUILDER> make() { return make(&root, &owner); }
};

struct BUILDER_DELETER {
  void operator()(FABGEN_UNIFIED_BUILDER* builder) const { mem_delete_object(builder); }
};

// The device of tests/data/bromix_io (with `edit` applied to its JSON text first) and its
// BROMIX family builder, which owns an IO builder over it.
struct FAMILY {
  FABGEN_DEVICE device;
  std::unique_ptr<FABGEN3_BROMIX_UNIFIED_BUILDER, BUILDER_DELETER> builder;

  explicit FAMILY(const std::string& text = read_file(DEVICE_FILE)) {
    std::string error;
    EXPECT_TRUE(fabgen_load_device_text(text, "device.json", device, error)) << error;
    builder.reset(MEM_NEW("TEST", "tests/bromix_io_rig", FABGEN3_BROMIX_UNIFIED_BUILDER, &device.basic_info,
                          &device.die_info, &device.pad_info, device.dirt));
  }
  FABGEN3_BROMIX_IO_BUILDER& io() const { return *builder->m_io_builder; }
};

const std::string READ_DEVICE_FILE = std::string(FABGEN_TEST_DATA_DIR) + "/bromix_io/read_device.json";

// The read device's description as a device of another family number, and asking for the
// logic-array block alone when `logic_block_only`.
inline std::string read_device_text(int family, bool logic_block_only = false) {
  std::string text = read_file(READ_DEVICE_FILE);
  text.replace(text.find("\"family\": 48"), 12, "\"family\": " + std::to_string(family));
  if (logic_block_only) text.replace(text.find("\"58\": false"), 11, "\"58\": true");
  return text;
}

// The read device's text with its SERDES channels numbered apart: receivers (element 66) at
// (9, 5), (7, 5) and (5, 5), transmitters (element 67) at (5, 5), (9, 5) and (11, 5), so the
// DPA place (5, 5) holds receiver 2 and transmitter 0, and the place (7, 5) a receiver alone.
inline std::string with_crossed_serdes_channels(std::string text) {
  const auto replace = [&text](const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  };
  replace(R"("66": { "instances": [ { "gid": 800, "x": 5, "y": 5, "z": 125 } ] })",
          R"("66": { "instances": [ { "gid": 810, "x": 9, "y": 5, "z": 125 }, )"
          R"({ "gid": 811, "x": 7, "y": 5, "z": 125 }, { "gid": 800, "x": 5, "y": 5, "z": 125 } ] })");
  replace(R"("67": { "instances": [ { "gid": 801, "x": 5, "y": 5, "z": 126 } ] })",
          R"("67": { "instances": [ { "gid": 801, "x": 5, "y": 5, "z": 126 }, )"
          R"({ "gid": 812, "x": 9, "y": 5, "z": 126 }, { "gid": 813, "x": 11, "y": 5, "z": 126 } ] })");
  return text;
}

// The address-map entries of the blocks that DPA names give: "R4C3" is the place (5, 5),
// "R4C5" the place (7, 5) (software column and row counted back from the largest).
inline void map_crossed_dpa_blocks(FABGEN3_BROMIX_ADDRESS_MAP* map) {
  const uint32_t max_x = static_cast<uint32_t>(map->get_max_x());
  const uint32_t max_y = static_cast<uint32_t>(map->get_max_y());
  map->store(max_x - 16, max_y - 7, "T", max_x - 5, max_y - 5);
  map->store(max_x - 14, max_y - 7, "T", max_x - 7, max_y - 5);
}

// One RBA line: prefix, RBA X and Y, software X and Y, Z 0, bit address, then the reader's
// tokens.
inline std::string rba_line(const std::string& prefix, int rba_x, int rba_y, int x, int y, int address,
                            const std::string& rest) {
  return prefix + " " + std::to_string(rba_x) + " " + std::to_string(rba_y) + " " + std::to_string(x) + " " +
         std::to_string(y) + " 0 " + std::to_string(address) + " " + rest + "\n";
}

// The device of tests/data/bromix_io/read_device.json (or another text), its die as the
// BROMIX family builder builds it, with the two PLLs paired as a "$BLOCKS" section pairs them
// (the LVDS PLL at RBA column 0, row 5, the general PLL at column 10, row 22), and the IO
// readers run over a section's lines.
struct READ_RIG {
  FAMILY family;
  DIE_PTR die;
  std::unique_ptr<FABGEN_RBA_FILE> file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> parser;

  explicit READ_RIG(const std::string& text = read_file(READ_DEVICE_FILE)) : family(text) {
    die.reset(family.builder->build_asmdb(&family.device.basic_info));
    FABGEN_RBA_FILE blocks;
    blocks.open_text("$BLOCKS\nPLL_LRCFF 0 5 0 0 0 0 7 1\nPLL_TBCFF 10 22 0 0 0 0 9 2\n");
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z blocks_parser(&family.device.basic_info, &family.device.die_info, 0, 0, 0);
    blocks_parser.read_section_name(blocks);
    family.builder->read_rba_blocks_section(blocks, &blocks_parser, die.get());
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  FABGEN3_BROMIX_IO_BUILDER& io() const { return family.io(); }
  // The "$CRAM" reader over the lines (with `cff`, the "$CFF" reader); its answer. Reports
  // and the log start empty; the parser stays for a look at where the reader stopped.
  bool read(const std::string& lines, bool cff = false) {
    file = rba_text(std::string(cff ? "$CFF\n" : "$CRAM\n") + lines);
    parser = parser_at_first_line(*file, &family.device.basic_info, &family.device.die_info, cff);
    return cff ? io().read_rba_cff_io(*file, parser.get(), die.get())
               : io().read_rba_cram_io(*file, parser.get(), die.get());
  }
  // A parser standing on one "$CRAM" line, for the handlers.
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* line(const std::string& text) {
    file = rba_text("$CRAM\n" + text);
    parser = parser_at_first_line(*file, &family.device.basic_info, &family.device.die_info);
    return parser.get();
  }
  ASMDB_ARCH_GROUP_STD* std_group(int t, int index, int b) const {
    return fabgen_find_arch_group_std(die.get(), type(t), index, block(b));
  }
  ASMDB_ARCH_GROUP_DUMB* dumb_group(int t, int index, int b) const {
    return fabgen_find_arch_group_dumb(die.get(), type(t), index, block(b));
  }
  // Entry `position` of an instance's mux (`slot`).
  int bit(int t, int index, int b, unsigned instance, unsigned slot, unsigned position) const {
    const ASMDB_ARCH_GROUP_STD* g = std_group(t, index, b);
    const ASMDB_MUX* mux = g != nullptr ? g->get_mux(instance, slot) : nullptr;
    return mux != nullptr && position < mux->get_size() ? mux->get_bit_value(position) : -100;
  }
  // Entries of a group's mux of an instance (slot), of its aux or selection mux (slot 0),
  // or of the map mux of a heterogeneous mux.
  std::vector<int> values(int t, int index, int b, unsigned instance, unsigned slot) const {
    const ASMDB_ARCH_GROUP_STD* g = std_group(t, index, b);
    return g != nullptr ? mux_values(g->get_mux(instance, slot)) : std::vector<int>();
  }
  std::vector<int> map_values(int t, int index, int b, unsigned instance, unsigned slot) const {
    const ASMDB_ARCH_GROUP_STD* g = std_group(t, index, b);
    const auto* het =
        g != nullptr ? dynamic_cast<const ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(instance, slot)) : nullptr;
    return het != nullptr ? mux_values(het->get_mapping_mux()) : std::vector<int>();
  }
  std::vector<int> aux_values(int t, int index, int b) const {
    const ASMDB_ARCH_GROUP_STD* g = std_group(t, index, b);
    return g != nullptr ? mux_values(g->get_aux_mux(0)) : std::vector<int>();
  }
  std::vector<int> selection_values(int t, int index, int b) const {
    const ASMDB_ARCH_GROUP_STD* g = std_group(t, index, b);
    return g != nullptr ? mux_values(g->get_selection_mux(0)) : std::vector<int>();
  }
  // The address map's entry of software block (col, row): die position (x, y).
  void map_block(uint32_t col, uint32_t row, uint32_t x, uint32_t y) {
    FABGEN3_BROMIX_ADDRESS_MAP* map = family.builder->m_addr_map;
    const uint32_t max_x = static_cast<uint32_t>(map->get_max_x());
    const uint32_t max_y = static_cast<uint32_t>(map->get_max_y());
    map->store(max_x - col, max_y - row, "T", max_x - x, max_y - y);
  }
};

// Every place of the die that holds `value`: "STD type index block instance slot position"
// or "DUMB type index block instance", in the order of the groups.
inline std::vector<std::string> places_of(const ASMDB_DIE& die, int value) {
  std::vector<std::string> out;
  for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die.get_arch_group(g);
    const std::string key = std::to_string(group->get_type()) + " " + std::to_string(group->get_index()) + " " +
                            std::to_string(group->get_block_type());
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      for (unsigned i = 0; i < dumb->get_count(); ++i)
        if (dumb->get_bit_value(i) == value) out.push_back("DUMB " + key + " " + std::to_string(i));
      continue;
    }
    ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std();
    if (std_group == nullptr) continue;
    for (unsigned i = 0; i < std_group->get_num_instances(); ++i) {
      for (unsigned s = 0; s < std_group->get_num_mux_slots(); ++s) {
        const ASMDB_MUX* mux = std_group->get_mux(i, s);
        for (unsigned b = 0; mux != nullptr && b < mux->get_size(); ++b)
          if (mux->get_bit_value(b) == value)
            out.push_back("STD " + key + " " + std::to_string(i) + " " + std::to_string(s) + " " + std::to_string(b));
      }
    }
  }
  return out;
}

// The places of `value` in the TX data groups (type 2013) of a SERDES/DPA channel, and the
// clock-mux and LEIM lines of the crossed channels read there: at the place with receiver 2
// and transmitter 0 the clock selects of "IOREG_DPA1" (502) and "IOREG_DPA2" (504) sit on
// transmitter 0 beside the first stage of its LEIM lines (501, 503); at the place without a
// transmitter a clock-mux line (505) sets nothing, the owner reporting the missing channel.
inline std::vector<std::string> tx_data_places_of(const ASMDB_DIE& die, int value) {
  std::vector<std::string> out;
  for (const std::string& place : places_of(die, value))
    if (place.rfind("STD 2013 ", 0) == 0) out.push_back(place);
  return out;
}
inline void expect_clock_selects_on_the_transmitter(const ASMDB_DIE& die, const std::string& owner_path) {
  using S = std::vector<std::string>;
  EXPECT_EQ(tx_data_places_of(die, 501), S{"STD 2013 9 61 0 0 0"});
  EXPECT_EQ(tx_data_places_of(die, 502), S{"STD 2013 9 61 0 2 0"});
  EXPECT_EQ(tx_data_places_of(die, 503), S{"STD 2013 4 61 0 0 0"});
  EXPECT_EQ(tx_data_places_of(die, 504), S{"STD 2013 4 61 0 2 0"});
  EXPECT_EQ(tx_data_places_of(die, 505), S{});
  S owner_reports;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
    if (r.path == owner_path) owner_reports.push_back(r.text);
  EXPECT_EQ(owner_reports, S{"gid != DEV_ILLEGAL_GLOBAL_ID"});
  EXPECT_EQ(count_reports_of("instance < arch_group->get_num_instances()"), 0);
}

// The die's groups and default settings, one line each, in the order they were added:
// kind, type, index, block type, instances, then for STD groups each slot's mux of
// instance 0 (kind and size, lines of a heterogeneous mux) and the sizes of the aux and
// selection muxes of slot 0; a default setting gives its group's position and the setting.
inline std::string describe_groups(const ASMDB_DIE& die) {
  auto mux_kind = [](const ASMDB_MUX* mux) -> std::string {
    switch (mux->get_kind()) {
      case ASMDB_MUX_KIND_SIMPLE:
        return "simple";
      case ASMDB_MUX_KIND_ENCODED:
        return "encoded";
      case ASMDB_MUX_KIND_HETEROGENEOUS_ENCODED:
        return "heterogeneous";
      case ASMDB_MUX_KIND_MAPPED_SIMPLE:
        return "mapped_simple";
      case ASMDB_MUX_KIND_MAPPED_ENCODED:
        return "mapped_encoded";
      default:
        return "other";
    }
  };
  std::string out;
  std::map<const ASMDB_ARCH_GROUP_BASE*, unsigned> position;
  for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die.get_arch_group(g);
    position[group] = g;
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      out += "DUMB " + std::to_string(group->get_type()) + " " + std::to_string(group->get_index()) + " " +
             std::to_string(group->get_block_type()) + " " + std::to_string(dumb->get_count()) +
             (dumb->get_flag() ? " flag" : " noflag") + "\n";
      continue;
    }
    ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std();
    if (std_group == nullptr) {
      out += "OTHER\n";
      continue;
    }
    out += "STD " + std::to_string(group->get_type()) + " " + std::to_string(group->get_index()) + " " +
           std::to_string(group->get_block_type()) + " " + std::to_string(std_group->get_num_instances());
    for (unsigned s = 0; std_group->get_num_instances() > 0 && s < std_group->get_num_mux_slots(); ++s) {
      const ASMDB_MUX* mux = std_group->get_mux(0, s);
      if (mux == nullptr) continue;
      out += " | " + mux_kind(mux) + " " + std::to_string(mux->get_size());
      if (const auto* het = dynamic_cast<const ASMDB_HETEROGENEOUS_ENCODED_MUX*>(mux))
        out += "/" + std::to_string(het->get_num_lines());
    }
    if (const ASMDB_MUX* aux = std_group->get_aux_mux(0)) out += " | aux " + std::to_string(aux->get_size());
    if (const ASMDB_MUX* sel = std_group->get_selection_mux(0)) out += " | sel " + std::to_string(sel->get_size());
    out += "\n";
  }
  for (const ASMDB_DEFAULT_GROUP* d : die.get_default_groups()) {
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(d);
    out += setting != nullptr ? "default " + std::to_string(position.at(setting->get_group())) + " " +
                                    std::to_string(setting->get_setting()) + "\n"
                              : "default other\n";
  }
  return out;
}

}  // namespace bromix_io_rig

#endif  // BROMIX_IO_RIG_H
