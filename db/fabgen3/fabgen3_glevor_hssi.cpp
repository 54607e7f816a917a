#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_hssi"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_glevor_hssi.h"
// clang-format on

#include <climits>
#include <cstring>
#include <vector>

#include "fabgen3_hssi_quad_bits.h"
#include "fabgen3_refused_tokens.h"

namespace {

// Whether the name holds the word anywhere.
bool has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr DEV_PHYS_IMPL_ENUM P(int p) { return static_cast<DEV_PHYS_IMPL_ENUM>(p); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr DEV_ELEMENT_ENUM E(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }
constexpr ASMDB_DIRT_TYPE DIRT(int t) { return static_cast<ASMDB_DIRT_TYPE>(t); }

constexpr ASMDB_DIRT_TYPE kDirtIcdIndex = DIRT(48);
constexpr ASMDB_DIRT_TYPE kDirtX = DIRT(41);
constexpr ASMDB_DIRT_TYPE kDirtY = DIRT(42);
constexpr ASMDB_DIRT_TYPE kDirtZ = DIRT(43);
constexpr int kNoIndex = static_cast<int>(FABGEN3_HSSI_BUILDER::NO_INDEX);

// ---------------------------------------------------------------- index scheme

// Where each block lies relative to its coordinate-map place: a quad's blocks at the quad's
// x, y + offset (a channel's offset picked by the channel) and their own z; the hard IP and
// the AUX block at their own place, with no channel.
struct INDEX_ROW {
  int block_type;
  int coord_map_block_type;
  int z;           // unused for own_place
  int y_offset;    // of a block without channels
  bool channels;   // the channel picks the y offset
  bool own_place;  // channel -1
  int element;
};
const INDEX_ROW kIndexRows[] = {
    {65, 65, 22, 0, false, false, 397}, {68, 65, 6, 12, false, false, 587}, {217, 65, 8, 0, true, false, 691},
    {218, 65, 9, 0, true, false, 693},  {219, 65, 6, 0, true, false, 692},  {220, 65, 7, 0, true, false, 694},
    {227, 227, 0, 0, false, true, 695}, {71, 71, 0, 0, false, true, 589},
};
// The y offsets of channels 0 to 3.
const int kChannelOffsets[] = {0, 6, 13, 19};

const INDEX_ROW* index_row_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  for (const INDEX_ROW& row : kIndexRows)
    if (row.block_type == static_cast<int>(block_type)) return &row;
  return nullptr;
}

// Whether a CSR bit whose name gives no channel of the quad (reported) is placed on a block of
// the type: the quad and its central block read no channel and take it; a channel's block
// takes it only to refuse a channel past 3 with the index scheme's report, and a channel the
// name gives only as the value to go on with (a central number past 319) not at all. Other
// blocks take none.
bool places_without_quad_channel(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int channel) {
  const INDEX_ROW* row = index_row_of(block_type);
  if (row == nullptr || row->coord_map_block_type != 65) return false;
  return !row->channels || channel < 0 || channel > 3;
}

// The first integer of the entry's child of that type; reported with `text` when missing.
bool read_child_int(const ASMDB_DIRT* entry, ASMDB_DIRT_TYPE type, const char* text, int& value) {
  const ASMDB_DIRT* child = entry->get_child(type);
  if (!FABGEN3_CHECK(child != nullptr, text)) return false;
  value = static_cast<int>(child->get_int_data(0));
  return true;
}

// ---------------------------------------------------------------- RPI rows

// The block an RPI row's RBA name belongs to: its word, the marker before its index text
// and the block type of the coordinate map that lists the index text. Tested in this order;
// a name with neither word is a quad's.
struct RPI_HOME {
  const char* word;
  const char* marker;
  int block_type;
};
const RPI_HOME kRpiHomes[] = {{"HSSI_AUX", "_AUX", 71}, {"HSSI_HIP", "_HIP", 227}};
const RPI_HOME kRpiQuadHome = {nullptr, "_QUAD", 65};

// The text after the marker up to the next "_" (or the end); empty without the marker.
std::string index_text_after(const std::string& name, const char* marker) {
  const std::size_t start = name.find(marker);
  if (start == std::string::npos) return std::string();
  const std::size_t begin = start + std::strlen(marker);
  const std::size_t end = name.find('_', start + 1);
  return name.substr(begin, end == std::string::npos || end < begin ? std::string::npos : end - begin);
}

// Interface bit names passed over silently; the first fragment the name holds decides.
const char* const kIgnoredInterfaceWords[] = {
    "EXTRA",   "MEAB_RED_SCSEL", "R16C33_", "R43C117_", "R45C117_", "R46C117_", "R48C117_",
    "R33C81_", "R34C81_",        "R31C81_", "R36C81_",  "R21C52",   "HSSIIN",   "_NC_",
};

// ---------------------------------------------------------------- "H_CFF_PCS"

// A name that ends before its channel number is channel 0; the quad prefix and the central
// numbers are reported.
constexpr FABGEN3_HSSI_CSR_RULES kGlevorCsrRules = {
    "CSR_CHNL_IN_RESERVED_CH", false, "Unexpected multiple quads are not supported in Glevor yet",
    "Unexpected CSR_CENTRL_IN bit - There are no central channels in Glevor - except for the PCS CMU", false};

// The "PMA_RPI" bit numbers that are default bits of the die.
bool is_default_pma_rpi(uint32_t n) { return n == 4 || n == 13 || n == 22 || n == 28; }

}  // namespace

FABGEN3_GLEVOR_HSSI_BUILDER::FABGEN3_GLEVOR_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                         ASMDB_DIRT_INNER* dirt)
    : FABGEN3_HSSI_BUILDER(basic_info, die_info, dirt), m_pairs(FABGEN3_THIS_FILE, false) {
  // "HIPH00", "Q00": the numbers of "HIPH0", "Q0", whose blocks they name.
  m_index_text_numbers = true;
  build_hssi_gid_maps();
  build_hssi_hip_maps();
}

FABGEN3_GLEVOR_HSSI_BUILDER::~FABGEN3_GLEVOR_HSSI_BUILDER() {}

// ================================================================ gid maps

void FABGEN3_GLEVOR_HSSI_BUILDER::build_hssi_gid_maps() {
  struct ROW {
    GID_MAP* gid_map;
    int block_type;
    int element;
  };
  const ROW rows[] = {
      {&m_gid_to_quad_map, 65, 397},    {&m_gid_to_cmu_map, 68, 587},     {&m_gid_to_tx_pcs_map, 218, 693},
      {&m_gid_to_rx_pcs_map, 217, 691}, {&m_gid_to_tx_pma_map, 220, 694}, {&m_gid_to_rx_pma_map, 219, 692},
      {&m_gid_to_pcie_hip, 227, 695},   {&m_gid_to_aux_map, 71, 589},
  };
  for (const ROW& row : rows) build_gid_map(*row.gid_map, B(row.block_type), P(1), E(row.element));
}

// ================================================================ index scheme

const FABGEN3_HSSI_BUILDER::GID_MAP* FABGEN3_GLEVOR_HSSI_BUILDER::gid_map_of(
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  switch (static_cast<int>(block_type)) {
    case 65:
      return &m_gid_to_quad_map;
    case 68:
      return &m_gid_to_cmu_map;
    case 217:
      return &m_gid_to_rx_pcs_map;
    case 218:
      return &m_gid_to_tx_pcs_map;
    case 219:
      return &m_gid_to_rx_pma_map;
    case 220:
      return &m_gid_to_tx_pma_map;
    case 227:
      return &m_gid_to_pcie_hip;
    case 71:
      return &m_gid_to_aux_map;
    default:
      return nullptr;
  }
}

int FABGEN3_GLEVOR_HSSI_BUILDER::get_hssi_index(uint32_t icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                int channel) const {
  // No block named (reported where the index text was read): nothing to place.
  if (icd_index == NO_INDEX) return kNoIndex;
  const INDEX_ROW* row = index_row_of(block_type);
  // A line whose name gives no channel has no block of a channel (its name was reported).
  if (channel == NO_LINE_CHANNEL && row != nullptr && row->channels) return kNoIndex;
  // The place the coordinate map lists for the icd index; a block type outside the scheme
  // is looked for among the quads.
  std::vector<const ASMDB_DIRT*> children;
  get_dirt_coord_map_children(B(row != nullptr ? row->coord_map_block_type : 65), children);
  const ASMDB_DIRT* place = nullptr;
  for (const ASMDB_DIRT* child : children) {
    int child_icd_index = 0;
    // An entry without its icd index lists nothing.
    if (!read_child_int(child, kDirtIcdIndex, "icd_index != NULL", child_icd_index)) continue;
    if (static_cast<uint32_t>(child_icd_index) == icd_index) {
      place = child;
      break;
    }
  }
  bool placed = FABGEN3_CHECK(place != nullptr, "found");
  int x = 0;
  int y = 0;
  int z = 0;
  if (placed) {
    const bool has_x = read_child_int(place, kDirtX, "sw_loc_x != NULL", x);
    const bool has_y = read_child_int(place, kDirtY, "sw_loc_y != NULL", y);
    const bool has_z = read_child_int(place, kDirtZ, "sw_loc_z != NULL", z);
    placed = has_x && has_y && has_z;
  }
  if (!FABGEN3_CHECK(row != nullptr, "Unexpected ASMDB_ARCH_GROUP_BLOCK_TYPE")) return kNoIndex;

  DEV_LOCATION location;
  location[DEV_LOCATION_X] = x;
  if (row->own_place) {
    // The block keeps its place; a channel is a warning only.
    FABGEN3_CHECK(channel == -1, "channel_index == -1");
    location[DEV_LOCATION_Y] = y;
    location[DEV_LOCATION_Z] = z;
  } else if (row->channels) {
    // A channel that is none of the block's would name another channel's block.
    if (!FABGEN3_CHECK(channel >= 0 && channel < 4, "Unexpected channel index")) return kNoIndex;
    location[DEV_LOCATION_Y] = y + kChannelOffsets[channel];
    location[DEV_LOCATION_Z] = row->z;
  } else {
    location[DEV_LOCATION_Y] = y + row->y_offset;
    location[DEV_LOCATION_Z] = row->z;
  }
  // Without its place the block's element would be looked up at another place.
  if (!placed) return kNoIndex;
  const DEV_ELEMENT_DESC* elem_desc =
      m_basic_info != nullptr ? m_basic_info->get_element_by_enum(E(row->element)) : nullptr;
  if (!FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL") || m_die_info == nullptr) return kNoIndex;
  const unsigned gid = m_die_info->get_gid_at_location(location, elem_desc);
  const GID_MAP* gid_map = gid_map_of(block_type);
  // A place without the element has no gid, so the gid map has none either.
  FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
  const auto iter = gid_map->find(gid);
  if (!FABGEN3_CHECK(iter != gid_map->end(), "iter != gid_map->end()")) return kNoIndex;
  return static_cast<int>(iter->second);
}

bool FABGEN3_GLEVOR_HSSI_BUILDER::ignore_hssi_interface_bit(const std::string& name) const {
  for (const char* word : kIgnoredInterfaceWords)
    if (has(name, word)) return true;
  return false;
}

void FABGEN3_GLEVOR_HSSI_BUILDER::insert_hssi_rpi_table(const std::string& rpi_name, const std::string& rba_name) {
  const RPI_HOME* home = &kRpiQuadHome;
  for (const RPI_HOME& row : kRpiHomes) {
    if (has(rba_name, row.word)) {
      home = &row;
      break;
    }
  }
  bool recognized = false;
  const int icd_index =
      get_index_from_rba_string(B(home->block_type), index_text_after(rba_name, home->marker), &recognized);
  // An unknown index text names no block: under block number 0 the row would stand for
  // another block's RPI bit; so would a hard IP the index scheme cannot place.
  if (!recognized) return;
  int block_number = icd_index;
  if (home->block_type == 227) {
    block_number = get_hssi_index(static_cast<uint32_t>(icd_index), B(227), -1);
    if (block_number == kNoIndex) return;
  }
  std::string key;
  stl_sprintf(key, "%s_%d", rpi_name.c_str(), block_number);
  m_rpi_table[key] = rba_name;
}

// ================================================================ arch pairs

void FABGEN3_GLEVOR_HSSI_BUILDER::build_arch_pair_dumb(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                       unsigned global_count, unsigned local_count, bool flag,
                                                       int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  m_pairs.build_dumb(die, type, global_count, local_count, flag, index, block_type);
}

void FABGEN3_GLEVOR_HSSI_BUILDER::build_arch_pair_typical_encoded_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                      unsigned global_count, unsigned local_count,
                                                                      int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                      unsigned width) {
  m_pairs.build_typical_encoded_mux(die, type, global_count, local_count, index, block_type, width);
}

void FABGEN3_GLEVOR_HSSI_BUILDER::build_arch_pair_typical_mapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                 unsigned global_count, unsigned local_count, int index,
                                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                 unsigned settings, unsigned bits,
                                                                 const SETTING_CODES& codes) {
  m_pairs.build_typical_mapped(die, type, global_count, local_count, index, block_type, settings, bits, codes);
}

void FABGEN3_GLEVOR_HSSI_BUILDER::build_arch_pair_typical_stlmapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                    unsigned global_count, unsigned local_count,
                                                                    int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                    unsigned bits, const SETTING_CODES& codes) {
  m_pairs.build_typical_stlmapped(die, type, global_count, local_count, index, block_type, bits, codes);
}

void FABGEN3_GLEVOR_HSSI_BUILDER::set_default_for_pair(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned setting) {
  m_pairs.set_default_for_pair(die, type, index, block_type, setting);
}

ASMDB_ARCH_GROUP_BASE* FABGEN3_GLEVOR_HSSI_BUILDER::find_arch_group_base_hssi(ASMDB_DIE* die,
                                                                              ASMDB_ARCH_GROUP_TYPE type, int index,
                                                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                              bool local) const {
  return m_pairs.find(die, type, index, block_type, local);
}

ASMDB_ARCH_GROUP_STD* FABGEN3_GLEVOR_HSSI_BUILDER::find_arch_group_std_hssi(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                            int index,
                                                                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                            bool local) const {
  ASMDB_ARCH_GROUP_BASE* group = find_arch_group_base_hssi(die, type, index, block_type, local);
  return group != nullptr ? group->cast_to_std() : nullptr;
}

ASMDB_ARCH_GROUP_DUMB* FABGEN3_GLEVOR_HSSI_BUILDER::find_arch_group_dumb_hssi(ASMDB_DIE* die,
                                                                              ASMDB_ARCH_GROUP_TYPE type, int index,
                                                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                              bool local) const {
  ASMDB_ARCH_GROUP_BASE* group = find_arch_group_base_hssi(die, type, index, block_type, local);
  return group != nullptr ? group->cast_to_dumb() : nullptr;
}

ASMDB_ARCH_GROUP_STLMAP* FABGEN3_GLEVOR_HSSI_BUILDER::find_arch_group_stlmap_hssi(
    ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool local) const {
  ASMDB_ARCH_GROUP_BASE* group = find_arch_group_base_hssi(die, type, index, block_type, local);
  return group != nullptr ? group->cast_to_stlmap() : nullptr;
}

const FABGEN3_HSSI_CSR_RULES& FABGEN3_GLEVOR_HSSI_BUILDER::csr_rules() { return kGlevorCsrRules; }

bool FABGEN3_GLEVOR_HSSI_BUILDER::ignore_rba_h_cff_pcs_bit(const std::string& name) const { return name == "RESERVED"; }

// ================================================================ quad standard-bit handlers

bool FABGEN3_GLEVOR_HSSI_BUILDER::offer_to_handlers(bool local, ASMDB_DIE* die, uint32_t quad_icd_index, int channel,
                                                    const std::string& name, int bit_address,
                                                    FABGEN3_HSSI_QUAD_BIT& bit, bool& repeat, uint32_t& pass_count) {
  ASMDB_ARCH_GROUP_STLMAP*& s = bit.stlmap;
  ASMDB_ARCH_GROUP_STD*& t = bit.std_group;
  ASMDB_ARCH_GROUP_DUMB*& d = bit.dumb;
  uint32_t& v = bit.setting;
  const uint32_t q = quad_icd_index;
  if (handle_quad_tx_pcs_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v)) return true;
  if (handle_quad_rx_pcs_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v)) return true;
  if (handle_quad_cmu_pcs_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v)) return true;
  // Each PMA take counts: the handler of a bit's second take asks for count 1.
  const uint32_t count = pass_count;
  if (handle_quad_tx_pma_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v, repeat, count) ||
      handle_quad_rx_pma_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v, repeat, count)) {
    ++pass_count;
    return true;
  }
  return false;
}

// ================================================================ "$TABLES"

bool FABGEN3_GLEVOR_HSSI_BUILDER::process_hssi_quad_dprio_translation_tables(std::string& cff_name,
                                                                             std::string& dprio_name) {
  const auto [iter, added] = m_quad_dprio_translation_map.try_emplace(cff_name, dprio_name);
  // A name given again: the later row holds.
  if (!FABGEN3_CHECK(added, "iter == this->m_quad_dprio_translation_map.end()")) iter->second = dprio_name;
  m_quad_dprio_reverse_translation_map[dprio_name] = cff_name;
  return true;
}

// ================================================================ "$CFF"

bool FABGEN3_GLEVOR_HSSI_BUILDER::read_rba_cff_hssi(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                    ASMDB_DIE* die) {
  bool more = read_rba_cff_hip(file, parser, die);
  if (more) more = read_rba_cff_pcs(file, parser, die);
  if (more) more = read_rba_h_cff_pma(file, parser, die);
  if (more) more = read_rba_cff_aux(file, parser, die);
  return more;
}

bool FABGEN3_GLEVOR_HSSI_BUILDER::read_rba_cff_pcs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                   ASMDB_DIE* die) {
  bool more = true;
  // Kept across lines so that their storage is reused.
  std::string name, index_text;
  while (more && parser->prefix_is("H_CFF_PCS")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> name >> index_text;
    // A line cut short writes nothing.
    if (refused.any()) {
      more = parser->read_rba_cff_prefix(file);
      continue;
    }
    bool quad_known = false;
    const uint32_t quad = static_cast<uint32_t>(get_index_from_rba_string(B(65), index_text, &quad_known));
    const int bit_address = parser->get_bit_address();
    if (has(name, "RESERVED") && !has(name, "CSR_CHNL_IN_RESERVED")) {
      // a reserved bit: nothing to set
    } else if (has(name, "CSR_CHNL_IN") || has(name, "CSR_CENTRL_IN")) {
      read_pcs_csr_line(die, quad, quad_known, name, bit_address);
    } else {
      read_pcs_direct_line(die, quad, quad_known, name, bit_address);
    }
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}

void FABGEN3_GLEVOR_HSSI_BUILDER::read_pcs_csr_line(ASMDB_DIE* die, uint32_t quad_icd_index, bool quad_known,
                                                    std::string& name, int bit_address) {
  int channel = 0;
  // A channel past 3 is reported, and so is a central number past 319, whose channel is none
  // of the quad's: a bit on a channel's block would land on another channel's. The quad's own
  // block and its central block take no channel.
  const bool channel_ok = fabgen3_hssi_csr_channel(name, channel, kGlevorCsrRules);
  // A central number past 319 gives only the channel the reader goes on with: the handlers get
  // none, so that none of them picks a channel's group or sets a channel's bit by it.
  const int handler_channel = !channel_ok && channel >= 0 && channel <= 3 ? NO_LINE_CHANNEL : channel;
  const auto iter = m_quad_dprio_translation_map.find(name);
  // A CSR name the table lacks is no bit of this device.
  if (iter == m_quad_dprio_translation_map.end()) return;
  // An unknown index text names no quad: quad 0 would be another quad's. The handlers still
  // judge the name (and report as they do), but with no quad they place nothing, also where
  // they set bits themselves.
  const uint32_t quad = quad_known ? quad_icd_index : NO_INDEX;
  const std::string& translated = iter->second;
  bool repeat = false;
  uint32_t pass_count = 0;
  fabgen3_hssi_quad_bit_passes(repeat, MAX_PASSES, translated, [&]() {
    FABGEN3_HSSI_QUAD_BIT bit;
    if (!offer_to_handlers(false, die, quad, handler_channel, translated, bit_address, bit, repeat, pass_count)) {
      if (!ignore_rba_h_cff_pcs_bit(translated))
        FABGEN3_REPORT("ERROR: Found unknown CFF bit in HSSI H_CFF_PCS section: " + translated);
      return;
    }
    fabgen3_hssi_place_quad_bit(bit, bit_address, [&](ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
      if (!channel_ok && !places_without_quad_channel(block_type, channel)) return kNoIndex;
      return get_hssi_index(quad, block_type, channel);
    });
  });
}

void FABGEN3_GLEVOR_HSSI_BUILDER::read_pcs_direct_line(ASMDB_DIE* die, uint32_t quad_icd_index, bool quad_known,
                                                       const std::string& name, int bit_address) {
  const bool dev_addr = has(name, "DEV_ADDR");
  if (dev_addr || has(name, "PORT_ADDR")) {
    if (!quad_known) return;
    ASMDB_ARCH_GROUP_STD* group = find_arch_group_std_hssi(die, T(dev_addr ? 1088 : 1089), -1, B(68), false);
    // A bit past the five-bit address is reported and not written.
    if (group != nullptr)
      fabgen3_hssi_set_quad_mux_bit(group, bit_address,
                                    static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name)),
                                    get_hssi_index(quad_icd_index, B(68), 1));
    return;
  }
  const bool pcs_rpi = has(name, "PCS_RPI");
  if (!pcs_rpi && !has(name, "PMA_RPI")) return;  // none of the reader's kinds
  const uint32_t n = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
  // A default bit is the address's, whichever quad the line names.
  if (!pcs_rpi && is_default_pma_rpi(n)) {
    die->add_default_bit(bit_address);
    return;
  }
  if (quad_known) handle_rpi_bit(die, name, quad_icd_index, n, bit_address);
}

// ================================================================ "$DPRIO"

bool FABGEN3_GLEVOR_HSSI_BUILDER::read_rba_dprio_quad(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                      ASMDB_DIE* die) {
  bool more = true;
  std::string name;
  while (more && parser->prefix_is("QUAD")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    unsigned line_channel = 0;
    file >> line_channel >> name;
    const int bit_address = parser->get_bit_address();
    // A channel the file refused (its 0 is channel 0's) names no bit; only the DPRIO names of
    // the translation table are bits of this device.
    if (!refused.any() &&
        m_quad_dprio_reverse_translation_map.find(name) != m_quad_dprio_reverse_translation_map.end()) {
      // The channel is the twin's instance; one past the twin is reported where it is placed.
      const int channel = line_channel > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(line_channel);
      bool repeat = false;
      uint32_t pass_count = 0;
      fabgen3_hssi_quad_bit_passes(repeat, MAX_PASSES, name, [&]() {
        FABGEN3_HSSI_QUAD_BIT bit;
        if (!offer_to_handlers(true, die, 0, channel, name, bit_address, bit, repeat, pass_count)) {
          if (!ignore_rba_h_cff_pcs_bit(name))
            FABGEN3_REPORT("Found unknown CFF/DPRIO bit in HSSI QUAD section: " + name);
          return;
        }
        fabgen3_hssi_place_quad_bit(bit, bit_address, [channel](ASMDB_ARCH_GROUP_BLOCK_TYPE) { return channel; });
      });
    }
    more = parser->read_rba_dprio_prefix(file);
  }
  return more;
}
