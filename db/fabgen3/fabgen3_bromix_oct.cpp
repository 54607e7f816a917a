#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_oct"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
// On-chip termination (OCT) operations of the BROMIX IO builder (also built by MOLTA and
// inherited by the SORVIK IO builder): the OCT calibration blocks (element 548, block type 99)
// numbered by instance, the OCT logic blocks (element 625, block type 100) with the pad and
// IO bank each serves, their groups, the five OCT groups of every IO cell, and the RBA lines
// that place their bits.
#include <string>
#include <vector>

#include "fabgen3_bit_writes.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_clocks.h"
#include "fabgen3_bromix_family.h"
#include "fabgen3_bromix_interface_leim.h"
#include "fabgen3_bromix_io.h"
#include "fabgen3_molta.h"
#include "fabgen3_oct_rows.h"
#include "fabgen3_refused_tokens.h"

namespace {

using BLOCK_TYPE = ASMDB_ARCH_GROUP_BLOCK_TYPE;

constexpr BLOCK_TYPE block(int b) { return static_cast<BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE group_type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr DEV_PAD_BOOL_DATA_ENUM pad_bool(int n) { return static_cast<DEV_PAD_BOOL_DATA_ENUM>(n); }

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The OCT calibration blocks; their instance index is the OCT index.
const DEV_ELEMENT_ENUM OCT_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(548);
// The OCT logic blocks; their instance index is the OCT logic index.
const DEV_ELEMENT_ENUM OCT_LOGIC_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(625);
// The pad sites: the gid found at a pad's location is the pad's global id.
const DEV_ELEMENT_ENUM PAD_SITE_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(602);

const BLOCK_TYPE OCT_BLOCK = block(99);
const BLOCK_TYPE OCT_LOGIC_BLOCK = block(100);

// Pad sides.
enum : int { PAD_TOP = 1, PAD_BOTTOM = 2, PAD_LEFT = 3, PAD_RIGHT = 4 };

// Interface LEIM sizes (LAB lines, first stage, second stage) of a block on a row. A row
// populates 36 ("HIOR") or 24 ("VIO") of its LAB lines, three to a first-stage setting.
struct ROW_SIZES {
  unsigned lab_lines;
  unsigned first_stage;
  unsigned second_stage;
};
const unsigned HIOR_POPULATED_LINES = 36;
const unsigned VIO_POPULATED_LINES = 24;
ROW_SIZES hior_sizes(unsigned h) { return {h, (h - (h - HIOR_POPULATED_LINES) + 2) / 3, 3}; }
ROW_SIZES vio_sizes(unsigned v) { return {v, (v - (v - VIO_POPULATED_LINES) + 2) / 3, 3}; }

// ---------------------------------------------------------------- calibration groups

using CAL = FABGEN3_OCT_CAL_KIND;
using AUX_CODE = FABGEN3_OCT_AUX_CODE;
using CAL_ROW = FABGEN3_OCT_CAL_ROW;
const AUX_CODE SETTINGS_1042[] = {{27, 0}, {26, 0}, {25, 1}, {22, 2}, {21, 3}, {16, 4}};
const AUX_CODE SETTINGS_1053[] = {{2, 0}, {4, 1}};
#define AUX_CODES(TABLE) TABLE, sizeof(TABLE) / sizeof(TABLE[0])
// The unindexed groups of the OCT calibration blocks, in the order of creation; an
// interface group always has the "HIOR" sizes.
// clang-format off
const CAL_ROW CAL_ROWS[] = {
  // name   type  kind                 flag   def size aux  codes
  {nullptr, 1019, CAL::DUMB,           false, -1, 0,  0,  nullptr, 0},
  {nullptr, 1044, CAL::DUMB,           true,  -1, 0,  0,  nullptr, 0},
  {nullptr, 1036, CAL::DUMB,           true,  1,  0,  0,  nullptr, 0},
  {nullptr, 1007, CAL::DUMB,           true,  -1, 0,  0,  nullptr, 0},
  {nullptr, 1014, CAL::DUMB,           false, -1, 0,  0,  nullptr, 0},
  {nullptr, 1045, CAL::DUMB,           true,  -1, 0,  0,  nullptr, 0},
  {nullptr, 1012, CAL::DUMB,           true,  -1, 0,  0,  nullptr, 0},
  {nullptr, 1046, CAL::DUMB,           true,  -1, 0,  0,  nullptr, 0},
  {nullptr, 1011, CAL::DUMB,           true,  -1, 0,  0,  nullptr, 0},
  {nullptr, 1047, CAL::DUMB,           true,  -1, 0,  0,  nullptr, 0},
  {nullptr, 1048, CAL::DUMB,           true,  -1, 0,  0,  nullptr, 0},
  {nullptr, 1049, CAL::DUMB,           true,  -1, 0,  0,  nullptr, 0},
  {nullptr, 1050, CAL::DUMB,           true,  -1, 0,  0,  nullptr, 0},
  {nullptr, 1023, CAL::INTERFACE,      false, -1, 0,  0,  nullptr, 0},
  {nullptr, 1028, CAL::INTERFACE,      false, -1, 0,  0,  nullptr, 0},
  {nullptr, 1029, CAL::INTERFACE,      false, -1, 0,  0,  nullptr, 0},
  {nullptr, 1032, CAL::FAST_MUX,       false, -1, 7,  0,  nullptr, 0},
  {nullptr, 1042, CAL::MAPPED_SIMPLE,  false, -1, 5,  34, AUX_CODES(SETTINGS_1042)},
  {nullptr, 1052, CAL::ENCODED,        false, -1, 2,  0,  nullptr, 0},
  {nullptr, 1051, CAL::ENCODED,        false, -1, 2,  0,  nullptr, 0},
  {nullptr, 1053, CAL::MAPPED_ENCODED, false, -1, 1,  5,  AUX_CODES(SETTINGS_1053)},
};
// clang-format on
// The interface groups of each OCT calibration block (index: the OCT index), in order.
const int PER_BLOCK_INTERFACE_TYPES[] = {1054, 1055, 1056};
const int FAST_MUX_TYPE = 1032;

// ---------------------------------------------------------------- OCT logic and IO groups

const int OCT_LOGIC_S2P_TYPE = 1063;
const unsigned OCT_LOGIC_S2P_BITS = 4;
const int OCT_LOGIC_TEST_TYPE = 1065;
const int OCT_LOGIC_INTERFACE_TYPE = 1066;
// The OCT groups of every IO cell ("ROCTCAL", "RUPDN", "ROCTSHFT", "ROCTRT", "RDYNOCT").
const int IO_OCT_TYPES[] = {153, 154, 155, 156, 157};

// ---------------------------------------------------------------- interface lines

// The interface signals of an OCT calibration block, tested in this order; the indexed ones
// have one group per OCT index.
enum OCT_CACHE { CACHE_CLKUSR, CACHE_NCLRUSR, CACHE_CLKENUSR, CACHE_ENSERUSR, CACHE_REGSCAN, CACHE_SER_DATA };
struct OCT_SIGNAL {
  const char* word;
  int type;
  bool indexed;
  OCT_CACHE cache;
};
const OCT_SIGNAL OCT_SIGNALS[] = {
    {"CLKUSR", 1023, false, CACHE_CLKUSR},     {"NCLRUSR", 1028, false, CACHE_NCLRUSR},
    {"CLKENUSR", 1029, false, CACHE_CLKENUSR}, {"ENSERUSR", 1054, true, CACHE_ENSERUSR},
    {"REGSCAN", 1055, true, CACHE_REGSCAN},    {"SER_DATA_FROM_CORE", 1056, true, CACHE_SER_DATA},
};

// ---------------------------------------------------------------- "O_CFFOCT" bits

using ROCTCSR_BIT = FABGEN3_OCT_CSR_BIT;
const ROCTCSR_BIT ROCTCSR_BITS[] = {
    {1042, false, 0}, {1042, false, 1}, {1042, false, 2}, {1042, false, 3}, {1042, false, 4},  // 0-4
    {1019, true, 0},  {1036, true, 0},  {1007, true, 0},  {1014, true, 0},  {1045, true, 0},   // 5-9
    {1046, true, 0},  {1011, true, 0},  {1047, true, 0},  {1048, true, 0},  {1049, true, 0},   // 10-14
    {1050, true, 0},  {1051, false, 0}, {1051, false, 1}, {1044, true, 0},  {1012, true, 0},   // 15-19
    {1053, false, 0}, {1052, false, 0}, {1052, false, 1},                                      // 20-22
};
const unsigned NUM_ROCTCSR_BITS = sizeof(ROCTCSR_BITS) / sizeof(ROCTCSR_BITS[0]);

// Where the OCT calibration block of a line stands, and which one it is. `oct_index` is
// written only when a block stands there; the answer is false when none does (reported
// "found") and when the position was not known (the family builder reports an address-map
// miss; no owner is reported here).
bool locate_oct(const FABGEN3_BROMIX_IO_BUILDER& io, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, bool use_address_map,
                unsigned* oct_index) {
  uint32_t x = 0, y = 0;
  bool placed = true;
  if (use_address_map) {
    const FABGEN3_BROMIX_CLASS_FAMILY family(io.m_unified_builder);
    if (!family.found()) {
      FABGEN3_REPORT("Unified Builder Missing");
      placed = false;
    } else {
      placed = family.read_address_map_coordinates(parser, &x, &y);
    }
  } else {
    x = static_cast<uint32_t>(parser->get_x());
    y = static_cast<uint32_t>(parser->get_y());
  }
  // Both maps hold the keys 0 to n - 1: the first match in key order is the lowest index.
  auto y_it = io.m_oct_index_to_y_map.begin();
  for (auto x_it = io.m_oct_index_to_x_map.begin();
       x_it != io.m_oct_index_to_x_map.end() && y_it != io.m_oct_index_to_y_map.end(); ++x_it, ++y_it) {
    if (x_it->second != x || y_it->second != y) continue;
    *oct_index = x_it->first;
    return placed;
  }
  FABGEN3_REPORT("found");
  return false;
}

}  // namespace

// ================================================================ location model

void FABGEN3_BROMIX_IO_BUILDER::initialize_oct() {
  const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(OCT_ELEMENT);
  // Without the element the die has no OCT blocks.
  m_num_octs = FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL") ? m_die_info->get_num_instances(elem_desc) : 0;
  for (uint32_t i = 0; i < m_num_octs; ++i) {
    DEV_LOCATION loc;
    m_die_info->get_location_of_gid(m_die_info->get_gid_of_instance(elem_desc, i), loc);
    m_oct_index_to_x_map[i] = static_cast<uint32_t>(loc[DEV_LOCATION_X]);
    m_oct_index_to_y_map[i] = static_cast<uint32_t>(loc[DEV_LOCATION_Y]);
  }
}

unsigned FABGEN3_BROMIX_IO_BUILDER::calculate_oct_index(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                        bool use_address_map) const {
  unsigned oct_index = 0;
  locate_oct(*this, parser, use_address_map, &oct_index);
  return oct_index;
}

bool FABGEN3_BROMIX_IO_BUILDER::locate_oct_index(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, bool use_address_map,
                                                 unsigned* oct_index) const {
  return locate_oct(*this, parser, use_address_map, oct_index);
}

bool FABGEN3_BROMIX_IO_BUILDER::is_vio_oct(ASMDB_DIE* die, unsigned x, unsigned y) const {
  (void)die;
  // The SORVIK family builder is not asked: only BROMIX and MOLTA build these groups.
  const FABGEN3_BROMIX_CLASS_FAMILY family(m_unified_builder);
  const FABGEN3_BROMIX_CLOCKS_BUILDER* clocks = nullptr;
  if (family.get_bromix() != nullptr) {
    clocks = family.get_bromix()->m_clocks_builder;
  } else if (family.get_molta() != nullptr) {
    clocks = family.get_molta()->m_clocks_builder;
  } else {
    FABGEN3_REPORT("Unified Builder Missing");
    return false;
  }
  if (!FABGEN3_CHECK(clocks != nullptr, "clocks_builder != NULL")) return false;
  // The x test comes first: a corner block stands on a horizontal row.
  if (x == 0 || x == clocks->m_max_x) return false;
  if (y == 0 || y == clocks->m_max_y) return true;
  FABGEN3_REPORT("Invalid OCT block location.");
  return false;
}

// ================================================================ build phase

void FABGEN3_BROMIX_IO_BUILDER::build_io_oct_archgroups(ASMDB_DIE* die, unsigned count,
                                                        ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  for (const int type : IO_OCT_TYPES)
    die->add_arch_group(FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, group_type(type), count, true, -1, block_type));
}

void FABGEN3_BROMIX_IO_BUILDER::build_oct_interface_leim_archgroup(ASMDB_DIE* die, int index,
                                                                   ASMDB_ARCH_GROUP_TYPE type, unsigned num_lab_lines,
                                                                   unsigned num_first_stage,
                                                                   unsigned num_second_stage) {
  build_interface_leim_archgroup(die, index, type, OCT_BLOCK, num_lab_lines, num_first_stage, num_second_stage);
}

void FABGEN3_BROMIX_IO_BUILDER::build_oct_calibration_archgroups(ASMDB_DIE* die) {
  const unsigned n = m_num_octs;
  const ROW_SIZES hior = hior_sizes(fabgen_get_num_associated_lablines("HIOR"));
  const ROW_SIZES vio = vio_sizes(fabgen_get_num_associated_lablines("VIO"));

  for (const CAL_ROW& row : CAL_ROWS) {
    const ASMDB_ARCH_GROUP_TYPE type = group_type(row.type);
    switch (row.kind) {
      case CAL::DUMB: {
        ASMDB_ARCH_GROUP_DUMB* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, type, n, row.flag, -1, OCT_BLOCK);
        die->add_arch_group(group);
        if (row.default_setting >= 0)
          die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
        break;
      }
      case CAL::INTERFACE:
        build_oct_interface_leim_archgroup(die, -1, type, hior.lab_lines, hior.first_stage, hior.second_stage);
        break;
      case CAL::FAST_MUX:
      case CAL::ENCODED: {
        // The fast mux has one instance; the encoded groups one per OCT block.
        ASMDB_ARCH_GROUP_STD* group =
            FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, row.kind == CAL::FAST_MUX ? 1u : n, 1u, -1, OCT_BLOCK);
        if (row.kind == CAL::FAST_MUX) {
          ASMDB_SIMPLE_MUX mux(row.size);
          group->add_mux(&mux, 0);
        } else {
          ASMDB_ENCODED_MUX mux(row.size);
          group->add_mux(&mux, 0);
        }
        die->add_arch_group(group);
        break;
      }
      case CAL::MAPPED_SIMPLE:
      case CAL::MAPPED_ENCODED: {
        ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, n, 1u, -1, OCT_BLOCK);
        ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, row.aux_size);
        group->add_aux_mux(aux, 0);
        if (row.kind == CAL::MAPPED_SIMPLE) {
          ASMDB_MAPPED_SIMPLE_MUX mux(row.size, aux);
          group->add_mux(&mux, 0);
        } else {
          ASMDB_MAPPED_ENCODED_MUX mux(row.size, aux);
          group->add_mux(&mux, 0);
        }
        for (unsigned c = 0; c < row.num_codes; ++c)
          group->set_aux_mux_bit_value(row.codes[c].code, row.codes[c].entry, 0);
        // A setting without a code has no bit.
        for (unsigned e = 0; e < aux->get_size(); ++e)
          if (aux->get_bit_value(e) == -1) group->set_aux_mux_bit_value(-2, e, 0);
        die->add_arch_group(group);
        break;
      }
    }
  }

  // The interface groups of each block, sized by the row it stands on.
  const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(OCT_ELEMENT);
  if (elem_desc == nullptr) return;
  for (unsigned i = 0; i < n; ++i) {
    DEV_LOCATION loc;
    m_die_info->get_location_of_gid(m_die_info->get_gid_of_instance(elem_desc, i), loc);
    const bool vertical =
        is_vio_oct(die, static_cast<unsigned>(loc[DEV_LOCATION_X]), static_cast<unsigned>(loc[DEV_LOCATION_Y]));
    const ROW_SIZES& sizes = vertical ? vio : hior;
    for (const int type : PER_BLOCK_INTERFACE_TYPES)
      build_oct_interface_leim_archgroup(die, static_cast<int>(i), group_type(type), sizes.lab_lines, sizes.first_stage,
                                         sizes.second_stage);
  }
}

void FABGEN3_BROMIX_IO_BUILDER::build_oct_logic_archgroups(ASMDB_DIE* die) {
  m_num_oct_logic_blocks = fabgen_get_num_elem(OCT_LOGIC_ELEMENT, m_basic_info, m_die_info);
  const unsigned m = m_num_oct_logic_blocks;

  ASMDB_ARCH_GROUP_STD* s2p =
      FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(OCT_LOGIC_S2P_TYPE), m, 1u, -1, OCT_LOGIC_BLOCK);
  {
    ASMDB_ENCODED_MUX mux(OCT_LOGIC_S2P_BITS);
    s2p->add_mux(&mux, 0);
  }
  die->add_arch_group(s2p);
  die->add_arch_group(
      FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, group_type(OCT_LOGIC_TEST_TYPE), m, true, -1, OCT_LOGIC_BLOCK));

  // The pad of each block gives its IO bank and its row.
  std::vector<std::string> bank_names;
  if (FABGEN3_CHECK(m_pad_info != nullptr && m_pad_info->is_valid_vec_string_enum(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES),
                    "m_pad_info->is_valid_vec_string_enum(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES)"))
    bank_names = m_pad_info->get_vec_string_data(DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES);
  m_oct_logic_io_bank_names.assign(m, std::string());
  const DEV_ELEMENT_DESC* logic_desc = m_basic_info->get_element_by_enum(OCT_LOGIC_ELEMENT);
  const DEV_ELEMENT_DESC* site_desc = m_basic_info->get_element_by_enum(PAD_SITE_ELEMENT);
  const ROW_SIZES hior = hior_sizes(fabgen_get_num_associated_lablines("HIOR"));
  const ROW_SIZES vio = vio_sizes(fabgen_get_num_associated_lablines("VIO"));

  // A block whose row is not known keeps the sizes of the block before it (none: 0).
  ROW_SIZES sizes = {0, 0, 0};
  for (unsigned i = 0; i < m; ++i) {
    DEV_LOCATION loc;
    m_die_info->get_location_of_gid(m_die_info->get_gid_of_instance(logic_desc, i), loc);
    loc[DEV_LOCATION_Z] = 0;
    const unsigned pad_gid =
        site_desc != nullptr ? m_die_info->get_gid_at_location(loc, site_desc) : DEV_ILLEGAL_GLOBAL_ID;
    const DEV_PAD* pad = m_pad_info != nullptr ? m_pad_info->get_pad_by_global_id(pad_gid) : nullptr;
    if (FABGEN3_CHECK(pad != nullptr, "dev_pad != NULL")) {
      const int bank_id = pad->get_int_data(DEV_PAD_INT_IO_BANK_ID);
      // A bank the name list does not reach leaves the block without a bank name.
      if (FABGEN3_CHECK(bank_id >= 0 && static_cast<unsigned>(bank_id) < bank_names.size(),
                        "io_bank_id < iobank_names.size()"))
        m_oct_logic_io_bank_names[i] = bank_names[static_cast<unsigned>(bank_id)];
      if (pad->get_bool_data(pad_bool(PAD_LEFT)) || pad->get_bool_data(pad_bool(PAD_RIGHT)))
        sizes = hior;
      else if (pad->get_bool_data(pad_bool(PAD_TOP)) || pad->get_bool_data(pad_bool(PAD_BOTTOM)))
        sizes = vio;
      else
        FABGEN3_REPORT("Could not determine pad location from pad info.");
    }
    build_interface_leim_archgroup(die, static_cast<int>(i), group_type(OCT_LOGIC_INTERFACE_TYPE), OCT_LOGIC_BLOCK,
                                   sizes.lab_lines, sizes.first_stage, sizes.second_stage);
  }
}

// ================================================================ reading phase

void FABGEN3_BROMIX_IO_BUILDER::handle_oct_fast_mux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                    const std::string& source_name) {
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(FAST_MUX_TYPE), -1, OCT_BLOCK);
  if (group == nullptr) return;
  unsigned setting = 0;
  if (contains(source_name, "RCLK")) {
    setting = static_cast<unsigned>(fabgen_get_index_from_string_at_end(source_name)) + 1;
  } else if (!contains(source_name, "HCLKMXIN")) {
    // Setting 0 belongs to "HCLKMXIN": an unknown source gets no bit.
    FABGEN3_REPORT("Invalid OCT CLKUSR fast mux input signal.");
    return;
  }
  fabgen3_set_std_bit(group, parser->get_cram_bit_address(), setting, 0, 0);
}

void FABGEN3_BROMIX_IO_BUILDER::handle_oct_interface_leim(
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& func_name, unsigned,
    unsigned* line_indices, unsigned setting, FABGEN_MUX_INDEX_CACHE* clkusr_cache,
    FABGEN_MUX_INDEX_CACHE* nclrusr_cache, FABGEN_MUX_INDEX_CACHE* clkenusr_cache,
    FABGEN_MUX_INDEX_CACHE** regscan_caches, FABGEN_MUX_INDEX_CACHE** enserusr_caches,
    FABGEN_MUX_INDEX_CACHE** ser_data_from_core_caches) {
  const OCT_SIGNAL* signal = nullptr;
  for (const OCT_SIGNAL& candidate : OCT_SIGNALS) {
    if (!contains(func_name, candidate.word)) continue;
    signal = &candidate;
    break;
  }
  if (signal == nullptr) {
    FABGEN3_REPORT("Unrecognized LEIM signal name.");
    return;
  }
  unsigned oct_index = 0;
  // A line whose block is not found has no group to write to.
  if (signal->indexed && !locate_oct(*this, parser, false, &oct_index)) return;
  const int index = signal->indexed ? static_cast<int>(oct_index) : -1;
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(signal->type), index, OCT_BLOCK);
  if (!FABGEN3_CHECK(group != nullptr, "arch_group != NULL")) return;

  FABGEN_MUX_INDEX_CACHE* cache = nullptr;
  if (line_indices != nullptr) {
    FABGEN_MUX_INDEX_CACHE* const* caches = nullptr;
    switch (signal->cache) {
      case CACHE_CLKUSR:
        cache = clkusr_cache;
        break;
      case CACHE_NCLRUSR:
        cache = nclrusr_cache;
        break;
      case CACHE_CLKENUSR:
        cache = clkenusr_cache;
        break;
      case CACHE_ENSERUSR:
        caches = enserusr_caches;
        break;
      case CACHE_REGSCAN:
        caches = regscan_caches;
        break;
      case CACHE_SER_DATA:
        caches = ser_data_from_core_caches;
        break;
    }
    if (signal->indexed) {
      // The reader keeps one cache per OCT block; an index past them or past the blocks has none.
      if (!FABGEN3_CHECK(oct_index < m_num_octs && oct_index < num_oct_index_caches(),
                         "oct_index < num_oct_index_caches()"))
        return;
      cache = caches != nullptr ? caches[oct_index] : nullptr;
    }
  }
  fabgen3_set_interface_leim_line(group, 0, cache, parser->get_cram_bit_address(), line_indices, setting);
}

void FABGEN3_BROMIX_IO_BUILDER::handle_oct_s2pload_interface_leim(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                  ASMDB_DIE* die, const std::string& func_name,
                                                                  unsigned, unsigned* line_indices, unsigned setting,
                                                                  FABGEN_MUX_INDEX_CACHE** s2pload_caches) {
  FABGEN3_CHECK(contains(func_name, "S2PLOAD"), "strstr(func_name.c_str(), \"S2PLOAD\") != NULL");
  const int address = parser->get_cram_bit_address();
  for (unsigned i = 0; i < m_oct_logic_io_bank_names.size(); ++i) {
    // A block without a bank name serves no node.
    const std::string& bank_name = m_oct_logic_io_bank_names[i];
    if (bank_name.empty() || !contains(func_name, bank_name.c_str())) continue;
    ASMDB_ARCH_GROUP_STD* group =
        fabgen_find_arch_group_std(die, group_type(OCT_LOGIC_INTERFACE_TYPE), static_cast<int>(i), OCT_LOGIC_BLOCK);
    if (!FABGEN3_CHECK(group != nullptr, "arch_group != NULL")) continue;
    FABGEN_MUX_INDEX_CACHE* cache = line_indices != nullptr && s2pload_caches != nullptr && i < m_num_oct_logic_blocks
                                        ? s2pload_caches[i]
                                        : nullptr;
    fabgen3_set_interface_leim_line(group, 0, cache, address, line_indices, setting);
  }
}

void FABGEN3_BROMIX_IO_BUILDER::fill_in_half_populated_oct_leim_archgroups(ASMDB_DIE* die) {
  const unsigned h = fabgen_get_num_associated_lablines("HIOR");
  const unsigned v = fabgen_get_num_associated_lablines("VIO");
  for (const OCT_SIGNAL& signal : OCT_SIGNALS) {
    if (signal.indexed) continue;
    fill_in_half_populated_leim_archgroup(die, group_type(signal.type), -1, OCT_BLOCK, 1, h - HIOR_POPULATED_LINES, 0);
  }
  // The unpopulated lines of a block's groups follow the row its first group was sized for;
  // a size of neither row keeps the count of the group before.
  unsigned expected_holes = 0;
  const auto row_holes = [&](int type, unsigned index, BLOCK_TYPE block_type) {
    const ASMDB_ARCH_GROUP_STD* group =
        fabgen_find_arch_group_std(die, group_type(type), static_cast<int>(index), block_type);
    const ASMDB_MUX* aux = group != nullptr ? group->get_aux_mux(0) : nullptr;
    if (aux == nullptr) return;
    if (aux->get_size() == h)
      expected_holes = h - HIOR_POPULATED_LINES;
    else if (aux->get_size() == v)
      expected_holes = v - VIO_POPULATED_LINES;
  };
  for (unsigned i = 0; i < m_num_octs; ++i) {
    row_holes(PER_BLOCK_INTERFACE_TYPES[0], i, OCT_BLOCK);
    for (const int type : PER_BLOCK_INTERFACE_TYPES)
      fill_in_half_populated_leim_archgroup(die, group_type(type), static_cast<int>(i), OCT_BLOCK, 1, expected_holes,
                                            0);
  }
  for (unsigned i = 0; i < m_num_oct_logic_blocks; ++i) {
    row_holes(OCT_LOGIC_INTERFACE_TYPE, i, OCT_LOGIC_BLOCK);
    fill_in_half_populated_leim_archgroup(die, group_type(OCT_LOGIC_INTERFACE_TYPE), static_cast<int>(i),
                                          OCT_LOGIC_BLOCK, 1, expected_holes, 0);
  }
}

bool FABGEN3_BROMIX_IO_BUILDER::read_rba_cff_oct(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                 ASMDB_DIE* die) {
  bool more = true;
  std::string bit_name;
  while (more && parser->get_cff_name() == "O_CFFOCT") {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> bit_name;
    // A line cut short writes nothing.
    if (refused.any()) {
      more = parser->read_rba_cff_prefix(file);
      continue;
    }
    // A bit of another name would land on a "ROCTCSR" bit's place: it gets none.
    const bool named = FABGEN3_CHECK(contains(bit_name, "ROCTCSR"), "strstr(bit_name.c_str(), \"ROCTCSR\")");
    const unsigned k = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
    unsigned oct_index = 0;
    const bool located = locate_oct(*this, parser, true, &oct_index);
    // Bits above 22 have no group.
    if (named && located && k < NUM_ROCTCSR_BITS) {
      const ROCTCSR_BIT& bit = ROCTCSR_BITS[k];
      const int address = parser->get_bit_address();
      if (bit.dumb) {
        ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, group_type(bit.type), -1, OCT_BLOCK);
        if (group != nullptr) fabgen3_set_dumb_bit(group, address, oct_index);
      } else {
        ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(bit.type), -1, OCT_BLOCK);
        if (group != nullptr) fabgen3_set_std_bit(group, address, bit.entry, oct_index, 0);
      }
    }
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}
