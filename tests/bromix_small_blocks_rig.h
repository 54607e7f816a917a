// The device of tests/data/bromix_small_blocks under a BROMIX family builder or one of the
// SORVIK and MOLTA family builders (each owns an IO builder over it), a die, a parser standing
// on one line, and readers of the groups the small-block builders make.
#ifndef BROMIX_SMALL_BLOCKS_RIG_H
#define BROMIX_SMALL_BLOCKS_RIG_H

#include <memory>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_clocks.h"
#include "fabgen3_bromix_io.h"
#include "fabgen3_molta.h"
#include "fabgen3_sorvik.h"
#include "fabgen3_sorvik_io.h"
#include "fabgen_device.h"
#include "test_support.h"

namespace small_blocks_rig {

inline ASMDB_ARCH_GROUP_BLOCK_TYPE block(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
inline ASMDB_ARCH_GROUP_TYPE type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

const std::string DATA_DIR = std::string(FABGEN_TEST_DATA_DIR) + "/bromix_small_blocks/";

// The device description with its family number replaced.
inline std::string device_text(int family) {
  std::string text = read_file(DATA_DIR + "device.json");
  const std::string key = "\"family\": 48";
  const std::size_t at = text.find(key);
  if (at != std::string::npos) text.replace(at, key.size(), "\"family\": " + std::to_string(family));
  return text;
}

struct BUILDER_DELETER {
  void operator()(FABGEN_UNIFIED_BUILDER* builder) const { mem_delete_object(builder); }
};

// A family builder of the family's kind (48 BROMIX, 7 and 47 MOLTA, 40 SORVIK) over the device;
// reports and log of the construction are cleared.
struct FAMILY {
  FABGEN_DEVICE device;
  std::unique_ptr<FABGEN_UNIFIED_BUILDER, BUILDER_DELETER> builder;
  FABGEN3_BROMIX_IO_BUILDER* io = nullptr;
  FABGEN3_BROMIX_ADDRESS_MAP* addr_map = nullptr;
  FABGEN3_BROMIX_CLOCKS_BUILDER* clocks = nullptr;

  explicit FAMILY(int family = 48, const std::string& text = std::string()) {
    std::string error;
    EXPECT_TRUE(fabgen_load_device_text(text.empty() ? device_text(family) : text, "device.json", device, error))
        << error;
    if (family == 40) {
      auto* sorvik = MEM_NEW("TEST", "tests/bromix_small_blocks_rig", FABGEN3_SORVIK_UNIFIED_BUILDER,
                             &device.basic_info, &device.die_info, &device.pad_info, device.dirt);
      builder.reset(sorvik);
      io = sorvik->m_io_builder;
      addr_map = sorvik->m_addr_map;
      clocks = sorvik->m_clocks_builder;
    } else if (family == 7 || family == 47) {
      auto* molta = MEM_NEW("TEST", "tests/bromix_small_blocks_rig", FABGEN3_MOLTA_UNIFIED_BUILDER, &device.basic_info,
                            &device.die_info, &device.pad_info, device.dirt);
      builder.reset(molta);
      io = molta->m_io_builder;
      addr_map = molta->m_addr_map;
      clocks = molta->m_clocks_builder;
    } else {
      auto* bromix = MEM_NEW("TEST", "tests/bromix_small_blocks_rig", FABGEN3_BROMIX_UNIFIED_BUILDER,
                             &device.basic_info, &device.die_info, &device.pad_info, device.dirt);
      builder.reset(bromix);
      io = bromix->m_io_builder;
      addr_map = bromix->m_addr_map;
      clocks = bromix->m_clocks_builder;
    }
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }

  // Stores the address-map position (col, row) of die place (x, y), as a "$TABLES" row would.
  void map_position(unsigned col, unsigned row, unsigned x, unsigned y) {
    const unsigned max_x = static_cast<unsigned>(addr_map->get_max_x());
    const unsigned max_y = static_cast<unsigned>(addr_map->get_max_y());
    addr_map->store(max_x - col, max_y - row, "TAG", max_x - x, max_y - y);
  }
};

inline DIE_PTR new_die() {
  return DIE_PTR(MEM_NEW("TEST", "tests/bromix_small_blocks_rig", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
}

// The RBA file and a parser standing on its one line (of "$CRAM", or of "$CFF" with `cff`).
struct LINE {
  std::unique_ptr<FABGEN_RBA_FILE> file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> parser;

  LINE(const FABGEN_DEVICE& device, const std::string& text, bool cff = false)
      : file(rba_text((cff ? "$CFF\n" : "$CRAM\n") + text)),
        parser(parser_at_first_line(*file, &device.basic_info, &device.die_info, cff)) {}
  // A line at (x, y) with a bit address and nothing after them.
  LINE(const FABGEN_DEVICE& device, int x, int y, int address) : LINE(device, cram("IH_LEIM_1", x, y, address, "")) {}
};

inline ASMDB_ARCH_GROUP_STD* std_group(ASMDB_DIE* die, int t, int index, int b) {
  return fabgen_find_arch_group_std(die, type(t), index, block(b));
}
inline ASMDB_ARCH_GROUP_DUMB* dumb_group(ASMDB_DIE* die, int t, int index, int b) {
  return fabgen_find_arch_group_dumb(die, type(t), index, block(b));
}
// Mux `slot` of `instance` ({-99}: no group or no mux).
inline std::vector<int> mux(ASMDB_DIE* die, int t, int index, int b, unsigned instance = 0, unsigned slot = 0) {
  ASMDB_ARCH_GROUP_STD* g = std_group(die, t, index, b);
  const ASMDB_MUX* m = g != nullptr ? g->get_mux(instance, slot) : nullptr;
  return m != nullptr ? mux_values(m) : std::vector<int>{-99};
}
inline std::vector<int> aux(ASMDB_DIE* die, int t, int index, int b) {
  ASMDB_ARCH_GROUP_STD* g = std_group(die, t, index, b);
  return g != nullptr && g->get_aux_mux(0) != nullptr ? mux_values(g->get_aux_mux(0)) : std::vector<int>{-99};
}
inline std::vector<int> selection(ASMDB_DIE* die, int t, int index, int b) {
  ASMDB_ARCH_GROUP_STD* g = std_group(die, t, index, b);
  return g != nullptr && g->get_selection_mux(0) != nullptr ? mux_values(g->get_selection_mux(0))
                                                            : std::vector<int>{-99};
}
// The bits of a DUMB group ({-99}: none).
inline std::vector<int> bits(ASMDB_DIE* die, int t, int index, int b) {
  ASMDB_ARCH_GROUP_DUMB* g = dumb_group(die, t, index, b);
  if (g == nullptr) return {-99};
  std::vector<int> out;
  for (unsigned i = 0; i < g->get_count(); ++i) out.push_back(g->get_bit_value(i));
  return out;
}

// A triple of LAB lines (-1: an empty position).
struct TRIPLE {
  unsigned lines[3];
};
inline TRIPLE triple(int a, int b, int c) {
  return TRIPLE{{static_cast<unsigned>(a), static_cast<unsigned>(b), static_cast<unsigned>(c)}};
}

}  // namespace small_blocks_rig

#endif  // BROMIX_SMALL_BLOCKS_RIG_H
