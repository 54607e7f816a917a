#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_veska_clocks"
#include "fabgen3_common.h"

#include <cstring>

#include "fabgen3_bit_writes.h"
#include "fabgen3_clkbuf_numbers.h"
#include "fabgen3_clock_interface_leim.h"
#include "fabgen3_gclk_mux_bits.h"
#include "fabgen3_refused_tokens.h"
#include "fabgen3_veska.h"
#include "fabgen3_veska_clocks.h"
#include "fabgen3_veska_leim_map.h"

namespace {

using namespace fabgen3_clkbuf;

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockPll = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(42);
constexpr uint32_t kNoBase = 0xFFFFFFFFu;  // an edge without clock buffers

bool contains(const std::string& text, const char* part) { return std::strstr(text.c_str(), part) != nullptr; }

// Ids of calculate_leim_to_gclk_mux_id: the position in this table.
const char* const kLeimToGclkMuxNames[] = {
    "COREIN0",     "COREIN1",     "COREIN2",     "COREIN3",     "COREIN4",     "DYN_CMXCTL0",
    "DYN_CMXCTL1", "DYN_CMXCTL2", "DYN_CMXCTL3", "DYN_CMXCTL4", "DYN_CMXCTL5", "DYN_CMXCTL6",
    "DYN_CMXCTL7", "DYN_CMXCTL8", "DYN_CMXCTL9", "INVALID",
};

// Clock-buffer groups of the build phase (block type 74, one instance per clock buffer).
// A DUMB row makes `dumb_indices` groups (index 0, 1, ...) or one group without index (0);
// a STD row has one mux in slot 0: an encoded mux of `bits` bits, or, with `mapped`, a
// mapped encoded mux of `bits` bits over an aux simple mux holding `codes`.
struct CLKBUF_GROUP {
  const char* progress_name;
  ASMDB_ARCH_GROUP_TYPE type;
  bool dumb;
  bool dumb_flag;
  unsigned dumb_indices;
  unsigned bits;
  bool mapped;
  int default_setting;  // -1: none
};
const int kEnableAndInvertCodes[] = {1, 0, 2, -3};  // per setting; -3: no code
const CLKBUF_GROUP kClkbufGroups[] = {
    {"CLKBUF_DYNAMIC_SWITCH_ENABLE", kAgDynamicSwitchEnable, true, true, 2, 0, false, -1},
    {"CLKBUF_CLK_INPUT_SELECT", kAgClkInputSelect, false, false, 0, 3, false, 7},
    {"CLKBUF_ENABLE_MODE", kAgEnableMode, true, false, 0, 0, false, -1},
    {"ASMDB_AT_CLKBUF_ENABLE_AND_INVERT", kAgEnableAndInvert, false, false, 0, 2, true, 0},
    {"CLK_DELAY_CTRL_MOSSEL", kAgDelayCtrl, false, false, 0, 5, false, -1},
};

// Stages of the clock-spine reader, in order: the prefix, the progress banner (null:
// none) and the tokens after the parser's fields.
enum SPINE_ACTION {
  kSpinePwrdn,     // bit name, source name
  kSpineSkip,      // `tokens` tokens, nothing recorded
  kSpineVssClk,    // 2 tokens; a default bit when the second names VSS
  kSpineGclkMux,   // bit name
  kSpineGclkSel,   // a token, the position u along the edge, bit name
  kSpineDqsDelay,  // bit name
  kSpineFbPwrdn,   // 1 token
};
struct SPINE_STAGE {
  const char* prefix;
  const char* banner;
  SPINE_ACTION action;
  unsigned tokens;
};
const SPINE_STAGE kSpineStages[] = {
    {"C_SP_PWRDN", "C_SP_PWRDN", kSpinePwrdn, 2},      {"C_SP_ROWCLK_1", nullptr, kSpineSkip, 9},
    {"C_SP_ROWCLK_2", nullptr, kSpineVssClk, 2},       {"C_SP_VIOCLK_1", nullptr, kSpineSkip, 9},
    {"C_SP_VIOCLK_2", nullptr, kSpineVssClk, 2},       {"C_GCLK_DQS", nullptr, kSpineSkip, 3},
    {"C_GCLK_MUX", "C_GCLK_MUX", kSpineGclkMux, 1},    {"C_GCLK_SEL", "C_GCLK_SEL", kSpineGclkSel, 3},
    {"C_DQS_DELAY", "C_DQS_DELAY", kSpineDqsDelay, 1}, {"C_DFT", "C_DFT", kSpineSkip, 1},
    {"C_FB_PWRDN", "C_FB_PWRDN", kSpineFbPwrdn, 1},    {"C_PLL_MUX", "C_PLL_MUX", kSpineSkip, 2},
    {"C_RPLL_MUX", "C_RPLL_MUX", kSpineSkip, 2},
};

}  // namespace

// ================================================================ construction

FABGEN3_VESKA_CLOCKS_BUILDER::FABGEN3_VESKA_CLOCKS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                           ASMDB_DIRT_INNER* dirt,
                                                           FABGEN_UNIFIED_BUILDER* unified_builder,
                                                           FABGEN3_VESKA_RBA_COORD_MAP* rba_coord_map)
    : m_basic_info(basic_info),
      m_die_info(die_info),
      m_dirt(dirt),
      m_unified_builder(unified_builder),
      m_rba_coord_map(rba_coord_map) {
  FABGEN3_CHECK(m_basic_info != nullptr, "m_basic_info != NULL");
  FABGEN3_CHECK(m_die_info != nullptr, "m_die_info != NULL");

  const DEV_ELEMENT_DESC* elem_desc =
      m_basic_info != nullptr ? m_basic_info->get_element_by_enum(kElementClkbuf) : nullptr;
  FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL");
  uint32_t c50 = 0;
  uint32_t c51 = 0;
  if (elem_desc != nullptr && m_die_info != nullptr) {
    const unsigned num_instances = m_die_info->get_num_instances(elem_desc);
    for (unsigned i = 0; i < num_instances; ++i) {
      const unsigned gid = m_die_info->get_gid_of_instance(elem_desc, i);
      if (!FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID")) continue;
      int kind = -1;
      // A buffer whose kind cannot be read is counted in no range.
      if (!FABGEN3_CHECK(m_die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &kind),
                         "die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_clkbuf_type)"))
        continue;
      if (kind == kPhysImplLeftRight)
        ++c50;
      else if (kind == kPhysImplTopBottom)
        ++c51;
      else if (kind != kPhysImplUnused)
        FABGEN3_REPORT("unknown Veska clock buffer physical implementation");
    }
  }
  m_num_kind_50 = c50;
  m_num_kind_51 = c51;
  m_num_gclks = c50 + c51;
  m_clkmuxes_per_edge = c50 / 2;
  m_left_clkmux_base = 0;
  m_right_clkmux_base = c50 / 2;
  if (c51 == 0) {
    m_top_clkmux_base = kNoBase;
    m_bottom_clkmux_base = kNoBase;
  } else {
    m_top_clkmux_base = c50;
    m_bottom_clkmux_base = c50 + c51 / 2;
  }

  const DEV_LOCATION_DESC* x_desc =
      m_basic_info != nullptr ? m_basic_info->get_location_by_enum(DEV_LOCATION_X) : nullptr;
  if (FABGEN3_CHECK(x_desc != nullptr, "loc_desc != NULL"))
    m_max_x = static_cast<uint32_t>(x_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT) - 1);
  const DEV_LOCATION_DESC* y_desc =
      m_basic_info != nullptr ? m_basic_info->get_location_by_enum(DEV_LOCATION_Y) : nullptr;
  if (FABGEN3_CHECK(y_desc != nullptr, "loc_desc != NULL"))
    m_max_y = static_cast<uint32_t>(y_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT) - 1);

  // Each edge's clock-mux location. The IO reader keeps one LEIM map and one index cache
  // per location, so an edge may only have a location that no other edge shares: with
  // fewer than two kind-50 buffers there is none, an edge without buffers has none, and an
  // edge whose quotient falls on an earlier edge's location (counts that differ between
  // the kinds) has none either.
  const uint32_t num_locations = get_num_clkmux_locations();
  const EDGE in_base_order[] = {EDGE_LEFT, EDGE_RIGHT, EDGE_TOP, EDGE_BOTTOM};
  for (EDGE edge : in_base_order) {
    m_edge_location[edge] = -1;
    const uint32_t base = edge_base(edge);
    if (m_clkmuxes_per_edge == 0 || base == kNoBase || edge_length(edge) == 0) continue;
    const uint32_t location = base / m_clkmuxes_per_edge;
    if (location >= num_locations) continue;
    bool taken = false;
    for (EDGE other : in_base_order) {
      if (other == edge) break;
      taken |= m_edge_location[other] == static_cast<int32_t>(location);
    }
    if (!taken) m_edge_location[edge] = static_cast<int32_t>(location);
  }
  m_edge_location[EDGE_NONE] = -1;

  create_gclk_maps(m_basic_info, m_die_info, m_dirt);
}

FABGEN3_VESKA_CLOCKS_BUILDER::~FABGEN3_VESKA_CLOCKS_BUILDER() {}

void FABGEN3_VESKA_CLOCKS_BUILDER::create_gclk_maps(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info,
                                                    ASMDB_DIRT* dirt) {
  FABGEN3_CHECK(dirt != nullptr, "dirt != NULL");

  // The list goes under the node of type 23, created when the tree has none.
  ASMDB_DIRT_INNER* target = nullptr;
  ASMDB_DIRT_INNER* root = dirt != nullptr ? dirt->get_inner() : nullptr;
  if (dirt != nullptr && FABGEN3_CHECK(root != nullptr, "dirt_inner != NULL")) {
    ASMDB_DIRT* child = root->get_child(kDirtParent);
    if (child != nullptr) {
      target = child->get_inner();
      FABGEN3_CHECK(target != nullptr, "dirt_23 != NULL");
    } else {
      target = FABGEN3_NEW(ASMDB_DIRT_INNER, kDirtParent);
      root->add_child(target);
    }
  }

  const DEV_ELEMENT_DESC* elem_desc = basic_info != nullptr ? basic_info->get_element_by_enum(kElementClkbuf) : nullptr;
  FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL");
  const unsigned num_instances =
      (elem_desc != nullptr && die_info != nullptr) ? die_info->get_num_instances(elem_desc) : 0;
  for (unsigned i = 0; i < num_instances; ++i) {
    const unsigned clkbuf_gid = die_info->get_gid_of_instance(elem_desc, i);
    if (!FABGEN3_CHECK(clkbuf_gid != DEV_ILLEGAL_GLOBAL_ID, "clkbuf_gid != DEV_ILLEGAL_GLOBAL_ID")) continue;
    DEV_LOCATION loc;
    die_info->get_location_of_gid(clkbuf_gid, loc);
    const int x = loc[DEV_LOCATION_X];
    const int y = loc[DEV_LOCATION_Y];
    int kind = -1;
    if (!FABGEN3_CHECK(die_info->get_int_data(clkbuf_gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &kind),
                       "die_info->get_int_data(clkbuf_gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_clkbuf_type)"))
      continue;
    if (kind == kPhysImplUnused) continue;
    const uint32_t ux = static_cast<uint32_t>(x);
    const uint32_t uy = static_cast<uint32_t>(y);
    if (ux != 0 && ux != m_max_x && uy != m_max_y && uy != 0) {
      CERR << x << ", " << y << "\n";
      FABGEN3_REPORT("Invalid clkmux location!!");
    }
    int clkbuf_index = -1;
    // Without its clock-network index the buffer has no place in the list.
    if (!FABGEN3_CHECK(die_info->get_int_data(clkbuf_gid, DEV_DIE_INFO_INT_CLOCK_NETWORK_INDEX, &clkbuf_index),
                       "die_info->get_int_data(clkbuf_gid, DEV_DIE_INFO_INT_CLOCK_NETWORK_INDEX, &clkbuf_index)"))
      continue;
    m_gclk_map[static_cast<uint32_t>(clkbuf_index)] = clkbuf_gid;  // a later buffer replaces an earlier one
  }

  // Entry j is the gid of clock-network index j; an index no buffer has gives 0.
  ASMDB_DIRT_INTEGER* list = nullptr;
  if (target != nullptr) {
    list = FABGEN3_NEW(ASMDB_DIRT_INTEGER, kDirtClkbufGids);
    target->add_child(list);
  }
  for (uint32_t j = 0; j < m_num_gclks; ++j) {
    const uint32_t gid = m_gclk_map[j];
    if (list != nullptr) list->add_value(gid);
  }
}

// ================================================================ clock-mux locations and indices

FABGEN3_VESKA_CLOCKS_BUILDER::EDGE FABGEN3_VESKA_CLOCKS_BUILDER::find_edge(
    const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* line) const {
  const uint32_t x = static_cast<uint32_t>(line->get_x());
  const uint32_t y = static_cast<uint32_t>(line->get_y());
  if (y == 0) return EDGE_BOTTOM;
  if (y == m_max_y) return EDGE_TOP;
  if (x == 0) return EDGE_LEFT;
  if (x == m_max_x) return EDGE_RIGHT;
  return EDGE_NONE;
}

uint32_t FABGEN3_VESKA_CLOCKS_BUILDER::edge_base(EDGE edge) const {
  switch (edge) {
    case EDGE_BOTTOM:
      return m_bottom_clkmux_base;
    case EDGE_TOP:
      return m_top_clkmux_base;
    case EDGE_LEFT:
      return m_left_clkmux_base;
    case EDGE_RIGHT:
      return m_right_clkmux_base;
    case EDGE_NONE:
      break;
  }
  return kNoBase;
}

uint32_t FABGEN3_VESKA_CLOCKS_BUILDER::edge_length(EDGE edge) const {
  switch (edge) {
    case EDGE_LEFT:
    case EDGE_RIGHT:
      return m_num_kind_50 / 2;
    case EDGE_TOP:
    case EDGE_BOTTOM:
      return m_num_kind_51 / 2;
    case EDGE_NONE:
      break;
  }
  return 0;
}

uint32_t FABGEN3_VESKA_CLOCKS_BUILDER::get_num_clkmux_locations() const {
  return m_clkmuxes_per_edge != 0 ? m_num_gclks / m_clkmuxes_per_edge : 0;
}

int32_t FABGEN3_VESKA_CLOCKS_BUILDER::get_clkmux_location(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* line) const {
  const int32_t location = m_edge_location[find_edge(line)];
  if (location == -1) FABGEN3_REPORT("illegal clkmux location.");
  return location;
}

uint32_t FABGEN3_VESKA_CLOCKS_BUILDER::calculate_clkmux_index(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* line,
                                                              unsigned n) const {
  const EDGE edge = find_edge(line);
  const uint32_t base = edge_base(edge);
  // Past the edge's last clock buffer the sum would name another edge's clock mux; with
  // no buffers on the edge (base -1) it would wrap onto the left edge's.
  if (base == kNoBase || n >= edge_length(edge)) {
    FABGEN3_REPORT("illegal clkmux location.");
    return kNoIndex;
  }
  return base + n;
}

void FABGEN3_VESKA_CLOCKS_BUILDER::convert_clock_to_pll_coord(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* line) {
  const DEV_LOCATION_DESC* x_desc =
      m_basic_info != nullptr ? m_basic_info->get_location_by_enum(DEV_LOCATION_X) : nullptr;
  FABGEN3_CHECK(x_desc != nullptr, "loc_desc != NULL");
  const DEV_LOCATION_DESC* y_desc =
      m_basic_info != nullptr ? m_basic_info->get_location_by_enum(DEV_LOCATION_Y) : nullptr;
  FABGEN3_CHECK(y_desc != nullptr, "loc_desc != NULL");
  const int max_x = x_desc != nullptr ? x_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT) - 1 : 0;
  const int max_y = y_desc != nullptr ? y_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT) - 1 : 0;

  // Each edge's clock lines belong to the PLL of one corner: bottom to bottom right, top
  // to top left, left to bottom left, right to top right.
  const int x = line->get_x();
  const int y = line->get_y();
  int new_x = 0;
  int new_y = 0;
  if (y == 0 && x != 0) {
    new_x = max_x;
    new_y = 1;
  } else if (y == max_y && x != 0) {
    new_x = 0;
    new_y = max_y - 1;
  } else if (y != 0 && x == 0) {
    new_x = 0;
    new_y = 1;
  } else if (y != 0 && x == max_x) {
    new_x = max_x;
    new_y = max_y - 1;
  } else {
    FABGEN3_REPORT("Unexpected coordinates");
  }
  line->set_x(new_x);
  line->set_y(new_y);
}

unsigned FABGEN3_VESKA_CLOCKS_BUILDER::calculate_leim_to_gclk_mux_id(bool flag, const std::string& name) const {
  unsigned id = 0;
  const unsigned num_names = sizeof(kLeimToGclkMuxNames) / sizeof(kLeimToGclkMuxNames[0]);
  for (; id < num_names; ++id) {
    const char* entry = kLeimToGclkMuxNames[id];
    if (std::strstr(name.c_str(), entry) != nullptr || std::strstr(entry, "INVALID") != nullptr) break;
  }
  return flag ? id + 100 : id;
}

// ================================================================ clock-buffer interface lines

void FABGEN3_VESKA_CLOCKS_BUILDER::handle_ioim1(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* line, ASMDB_DIE* die,
                                                const std::string& dest_name, unsigned n, unsigned* line_indicies,
                                                FABGEN_MUX_INDEX_CACHE* cache, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map,
                                                unsigned faulty_entries) {
  const INTERFACE_SIGNAL* signal = find_interface_signal(dest_name);
  if (signal == nullptr) {
    FABGEN3_REPORT("Invalid clkbuf interface signal name!");
    return;
  }
  uint32_t index = calculate_clkmux_index(line, signal->two_per_clkmux ? n / 2 : n);
  if (index == kNoIndex) return;  // reported
  if (signal->two_per_clkmux) index = 2 * index + n % 2;
  // Without the group (not built, as in logic-block-only mode) the line writes nothing.
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, signal->type, static_cast<int>(index), kBlockClkbuf);
  if (group == nullptr) return;
  fabgen3_write_clock_interface_leim_1(group, line->get_cram_bit_address(), line_indicies, cache, leim_map,
                                       faulty_entries);
}

void FABGEN3_VESKA_CLOCKS_BUILDER::handle_ioim2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* line, ASMDB_DIE* die,
                                                const std::string& dest_name, unsigned n, unsigned half,
                                                unsigned mux_id, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map) {
  const INTERFACE_SIGNAL* signal = find_interface_signal(dest_name);
  if (signal == nullptr) return;
  uint32_t index = calculate_clkmux_index(line, signal->two_per_clkmux ? n / 2 : n);
  if (index == kNoIndex) return;  // reported
  if (signal->two_per_clkmux) index = 2 * index + n % 2;
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, signal->type, static_cast<int>(index), kBlockClkbuf);
  if (group == nullptr) return;
  // The second stage has two bits: 0 for a 2A line, 1 for a 2B line.
  fabgen3_set_std_bit(group, line->get_cram_bit_address(), half, 0, 1);
  if (half == 1 && FABGEN3_CHECK(leim_map != nullptr, "leim_map != NULL")) leim_map->set_selection_mux(mux_id, group);
}

// ================================================================ build phase

void FABGEN3_VESKA_CLOCKS_BUILDER::build_clocks_groups(ASMDB_DIE* die) {
  const DEV_ELEMENT_DESC* io_desc = m_basic_info != nullptr ? m_basic_info->get_element_by_enum(kElementIo) : nullptr;
  FABGEN3_CHECK(io_desc != nullptr, "io_desc != NULL");
  const unsigned num_hio_lines = fabgen_get_num_associated_lablines("HIOL");
  const unsigned num_vio_lines = fabgen_get_num_associated_lablines("VIO");

  const unsigned num_gclks = m_num_gclks;
  for (const CLKBUF_GROUP& row : kClkbufGroups) {
    if (row.dumb) {
      const unsigned num_groups = row.dumb_indices != 0 ? row.dumb_indices : 1;
      for (unsigned k = 0; k < num_groups; ++k) {
        CERR << row.progress_name << "\n";
        const int index = row.dumb_indices != 0 ? static_cast<int>(k) : -1;
        die->add_arch_group(
            FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, row.type, num_gclks, row.dumb_flag, index, kBlockClkbuf));
      }
      continue;
    }
    CERR << row.progress_name << "\n";
    ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, row.type, num_gclks, 1u, -1, kBlockClkbuf);
    if (row.mapped) {
      // The aux mux holds the code of each setting and passes to the group; the group
      // keeps its own copy of the mapped mux.
      const unsigned num_settings = sizeof(kEnableAndInvertCodes) / sizeof(kEnableAndInvertCodes[0]);
      ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_settings);
      ASMDB_MAPPED_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_MAPPED_ENCODED_MUX, row.bits, aux);
      group->add_mux(mux, 0);
      group->add_aux_mux(aux, 0);
      FABGEN3_DELETE(mux);
      for (unsigned setting = 0; setting < num_settings; ++setting)
        group->set_aux_mux_bit_value(kEnableAndInvertCodes[setting], setting, 0);
    } else {
      ASMDB_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_ENCODED_MUX, row.bits);
      group->add_mux(mux, 0);
      FABGEN3_DELETE(mux);
    }
    if (row.default_setting != -1)
      die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
    die->add_arch_group(group);
  }

  // With top and bottom clock buffers the two IO sides share the clock buffers.
  const bool split = m_top_clkmux_base != kNoBase;
  const unsigned count = split ? num_gclks / 2 : num_gclks;
  build_clkmux_interface_archgroups(die, count, kBlockHio, num_hio_lines, (num_hio_lines + 2) / 3, 2);
  if (split) build_clkmux_interface_archgroups(die, count, kBlockVio, num_vio_lines, (num_vio_lines + 2) / 3, 2);
}

void FABGEN3_VESKA_CLOCKS_BUILDER::build_clkmux_interface_archgroups(ASMDB_DIE* die, unsigned count,
                                                                     ASMDB_ARCH_GROUP_BLOCK_TYPE io_block_type,
                                                                     unsigned num_lab_lines, unsigned first_stage_size,
                                                                     unsigned second_stage_bits) {
  CERR << "CLKBUF_INPUT_CLKPIN INDEX"
       << "\n";
  const uint32_t first = io_block_type == kBlockHio ? m_left_clkmux_base : m_top_clkmux_base;
  // A side without clock buffers (base -1) gets no group: its index range would wrap.
  const bool has_side = first != kNoBase;

  // One group per interface signal: the first stage (a mapped simple mux over the aux mux
  // in slot 0), the selection mux, and the second stage (an encoded mux in slot 1).
  auto add_group = [&](ASMDB_ARCH_GROUP_TYPE type, uint32_t index) {
    ASMDB_ARCH_GROUP_STD* group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, 1u, 2u, static_cast<int>(index), kBlockClkbuf);
    fabgen3_add_interconnect_muxes(group, first_stage_size, num_lab_lines, second_stage_bits);
    die->add_arch_group(group);
  };

  CERR << "ASMDB_AT_CLKBUF_INTERFACE_COREIN"
       << "\n";
  for (uint32_t i = first; has_side && i < first + count; ++i) add_group(kAgInterfaceCorein, i);
  CERR << "CLKBUF_INTERFACE_DYN_MUXCTL"
       << "\n";
  for (uint32_t i = 2 * first; has_side && i < 2 * (first + count); ++i) add_group(kAgInterfaceDynMuxctl, i);
  CERR << "CLKBUF_INTERFACE_ENOUT"
       << "\n";
  for (uint32_t i = first; has_side && i < first + count; ++i) add_group(kAgInterfaceEnout, i);
}

// ================================================================ clock-spine reader

bool FABGEN3_VESKA_CLOCKS_BUILDER::read_rba_cram_clockspine(FABGEN_RBA_FILE& file,
                                                            FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  // Tokens of the current line; kept across lines so that reading allocates nothing.
  std::string bit_name;
  std::string source_name;
  std::string token;
  bool more = true;
  for (const SPINE_STAGE& stage : kSpineStages) {
    if (stage.banner != nullptr) CERR << stage.banner << "\n";
    while (more && parser->get_bit_type() == stage.prefix) {
      const int address = parser->get_cram_bit_address();
      const FABGEN3_REFUSED_TOKENS refused(file);
      switch (stage.action) {
        case kSpinePwrdn: {
          file >> bit_name >> source_name;
          if (refused.any()) break;
          const unsigned bit_index = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
          if (bit_index < kMaxCSpPwrdnBitIndex) {
            die->add_default_bit(address);
            break;
          }
          // A bit above 10 is reported; it keeps bit 10's default bit, but its feedback select
          // would be bit 10's own (bit 1 of the PLL's group 739): it sets none.
          const bool is_max = FABGEN3_CHECK(bit_index == kMaxCSpPwrdnBitIndex, "bit_index == MAX_C_SP_PWRDN_BIT_INDEX");
          if (!contains(source_name, "PLLFB")) {
            die->add_default_bit(address);
            break;
          }
          if (!is_max) break;
          // The source names the corner of the PLL whose feedback it powers down.
          const unsigned design_index = static_cast<unsigned>(fabgen_get_index_from_string_at_end(source_name));
          const int32_t pll_index = FABGEN3_CHECK(m_rba_coord_map != nullptr, "m_rba_coord_map != NULL")
                                        ? m_rba_coord_map->calculate_pll_index(design_index)
                                        : -1;
          if (!FABGEN3_CHECK(pll_index != -1, "pll_index != -1")) break;
          ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, kAgPllFeedbackSelect, -1, kBlockPll);
          if (group != nullptr) fabgen3_set_std_bit(group, address, 1, static_cast<unsigned>(pll_index), 0);
          break;
        }
        case kSpineVssClk:
          file >> token >> source_name;
          if (!refused.any() && contains(source_name, "VSS")) die->add_default_bit(address);
          break;
        case kSpineGclkMux: {
          file >> bit_name;
          if (refused.any()) break;
          const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
          FABGEN3_GCLK_MUX_ACTION action = FABGEN3_GCLK_NONE;
          if (!fabgen3_gclk_mux_action(bit_name, &action)) {
            FABGEN3_REPORT("unsupported clock mux bit.");
            break;
          }
          if (action == FABGEN3_GCLK_NONE) break;
          // Two dynamic switch enables per clock buffer, one of each other kind.
          const uint32_t index = calculate_clkmux_index(parser, action == FABGEN3_GCLK_DYNAMIC_SWITCH ? n / 2 : n);
          if (index == kNoIndex) break;  // reported
          if (action == FABGEN3_GCLK_DYNAMIC_SWITCH || action == FABGEN3_GCLK_ENABLE_MODE) {
            ASMDB_ARCH_GROUP_DUMB* group =
                action == FABGEN3_GCLK_DYNAMIC_SWITCH
                    ? fabgen_find_arch_group_dumb(die, kAgDynamicSwitchEnable, static_cast<int>(n % 2), kBlockClkbuf)
                    : fabgen_find_arch_group_dumb(die, kAgEnableMode, -1, kBlockClkbuf);
            if (group != nullptr) fabgen3_set_dumb_bit(group, address, index);
          } else {
            ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, kAgEnableAndInvert, -1, kBlockClkbuf);
            if (group != nullptr)
              fabgen3_set_std_bit(group, address, action == FABGEN3_GCLK_ENOUT_BIT_0 ? 0 : 1, index, 0);
          }
          break;
        }
        case kSpineGclkSel: {
          unsigned position = 0;
          file >> token >> position >> bit_name;
          if (refused.any()) break;
          const unsigned bit = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
          const uint32_t index = calculate_clkmux_index(parser, position);
          if (index == kNoIndex) break;  // reported
          ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, kAgClkInputSelect, -1, kBlockClkbuf);
          if (group != nullptr) fabgen3_set_std_bit(group, address, bit, index, 0);
          break;
        }
        case kSpineDqsDelay: {
          file >> bit_name;
          if (refused.any()) break;
          // Five delay bits per clock buffer along the edge.
          const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
          const uint32_t index = calculate_clkmux_index(parser, n / 5);
          if (index == kNoIndex) break;  // reported
          ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, kAgDelayCtrl, -1, kBlockClkbuf);
          if (group != nullptr) fabgen3_set_std_bit(group, address, n % 5, index, 0);
          break;
        }
        case kSpineFbPwrdn: {
          file >> token;
          if (refused.any()) break;
          convert_clock_to_pll_coord(parser);
          const int32_t pll_index = FABGEN3_CHECK(m_rba_coord_map != nullptr, "m_rba_coord_map != NULL")
                                        ? m_rba_coord_map->calculate_pll_index(parser)
                                        : -1;
          if (!FABGEN3_CHECK(pll_index != -1, "pll_index != -1")) break;
          ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, kAgPllFeedbackSelect, -1, kBlockPll);
          if (group != nullptr) fabgen3_set_std_bit(group, address, 0, static_cast<unsigned>(pll_index), 0);
          break;
        }
        case kSpineSkip:
          for (unsigned k = 0; k < stage.tokens; ++k) file >> token;
          break;
      }
      more = parser->read_rba_cram_prefix(file);
    }
  }
  return more;
}
