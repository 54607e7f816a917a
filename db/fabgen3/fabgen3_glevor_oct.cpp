#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_oct"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_glevor_io.h"

// The on-chip termination (OCT) calibration blocks of the GLEVOR IO builder: the groups of the
// three blocks (block type 99, one instance per OCT index), their "OCT_CFF" bits and the IO
// interconnect lines that drive their user clock and clear.

#include <string>

#include "fabgen3_io_cell_groups.h"
#include "fabgen3_oct_calibration.h"
#include "fabgen3_veska_leim_map.h"

namespace {

const ASMDB_ARCH_GROUP_BLOCK_TYPE OCT_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(99);
const DEV_ELEMENT_ENUM OCT_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(548);
constexpr unsigned NUM_OCT_BLOCKS = FABGEN3_GLEVOR_IO_BUILDER::NUM_OCT_BLOCKS;
// The adders' bits: a number from the name past them has no bit.
constexpr unsigned ADDER_BITS = 8;

constexpr ASMDB_ARCH_GROUP_TYPE group_type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Interface signal names by LEIM mux id; the walk stops at "INVALID".
const char* const OCT_LEIM_NAMES[] = {"OCTCLKUSR",   "OCTNCLRUSR",  "OCTNCLRUSR_R", "OCTNCLRUSR_T", "OCTNCLRUSR_B",
                                      "OCTCLKUSR_R", "OCTCLKUSR_T", "OCTCLKUSR_B",  "INVALID"};

// An OCT index the groups have an instance for; any other is reported (-1 is reported by
// the lookup itself).
bool oct_index_in_range(uint32_t oct_index) {
  if (oct_index < NUM_OCT_BLOCKS) return true;
  if (oct_index != DEV_ILLEGAL_GLOBAL_ID)
    FABGEN3_REPORT("oct_index >= 0 && static_cast<DWORD>(oct_index) < NUM_OCT_BLOCKS");
  return false;
}

}  // namespace

// ---------------------------------------------------------------- build phase

void FABGEN3_GLEVOR_IO_BUILDER::build_oct_calibration_archgroups(ASMDB_DIE* die) {
  fabgen3_build_oct_calibration_groups(die, NUM_OCT_BLOCKS, FABGEN3_THIS_FILE);
}

void FABGEN3_GLEVOR_IO_BUILDER::build_oct_calibration_interface_archgroups(ASMDB_DIE* die, unsigned num_lab_lines,
                                                                           unsigned num_first_stage,
                                                                           unsigned num_second_stage) {
  (void)num_second_stage;  // the second stage always has two bits
  fabgen3_build_oct_interface_groups(die, NUM_OCT_BLOCKS, num_lab_lines, num_first_stage, FABGEN3_THIS_FILE);
}

// ---------------------------------------------------------------- OCT index of a line

uint32_t FABGEN3_GLEVOR_IO_BUILDER::calculate_leim_to_oct_mux_id(const std::string& name) const {
  uint32_t id = 0;
  for (const char* entry : OCT_LEIM_NAMES) {
    if (gen_strcmp(entry, "INVALID") == 0 || contains(name, entry)) break;
    ++id;
  }
  return id;
}

uint32_t FABGEN3_GLEVOR_IO_BUILDER::get_oct_archgroup_index(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                            const std::string& name) const {
  // The sub-location of the block the name marks, by device.
  int z = 0;
  switch (m_basic_info != nullptr ? static_cast<int>(m_basic_info->get_device_enum()) : 0) {
    case 297:
      if (contains(name, "_B_"))
        z = 3;
      else if (contains(name, "_R_"))
        z = 2;
      break;
    case 298:
    case 300:
    case 303:
      if (contains(name, "_B_"))
        z = 3;
      else if (contains(name, "_R_") || contains(name, "_T_"))
        z = 2;
      break;
    default:
      FABGEN3_REPORT("unsupported family");
      break;
  }

  DEV_LOCATION location;
  location[DEV_LOCATION_X] = parser->get_x();
  location[DEV_LOCATION_Y] = parser->get_y();
  location[DEV_LOCATION_Z] = z;
  const DEV_ELEMENT_DESC* elem_desc =
      m_basic_info != nullptr ? m_basic_info->get_element_by_enum(OCT_ELEMENT) : nullptr;
  const unsigned gid = elem_desc != nullptr && m_die_info != nullptr
                           ? m_die_info->get_gid_at_location(location, elem_desc)
                           : DEV_ILLEGAL_GLOBAL_ID;
  if (gid == DEV_ILLEGAL_GLOBAL_ID) {
    FABGEN3_REPORT("gid != DEV_ILLEGAL_GLOBAL_ID");
    return DEV_ILLEGAL_GLOBAL_ID;
  }
  return static_cast<uint32_t>(m_die_info->get_instance_index_of_gid(gid));
}

// ---------------------------------------------------------------- reading phase

void FABGEN3_GLEVOR_IO_BUILDER::handle_cff_for_oct_calibration(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                               ASMDB_DIE* die, std::string oct_name,
                                                               std::string bit_name) {
  // The block is looked up for every bit, so its reports come first.
  const uint32_t oct_index = get_oct_archgroup_index(parser, oct_name);
  const FABGEN3_OCT_CFF_ROW* row = fabgen3_find_oct_cff_row(bit_name);
  unsigned bit = row != nullptr ? row->bit : 0;
  if (row != nullptr && row->bit_mode == FABGEN3_OCT_BIT_FROM_NAME) {
    // An adder bit past the adder is no bit of the block.
    const int number = fabgen_get_index_from_string_at_end(bit_name);
    bit = static_cast<unsigned>(number);
    if (number < 0 || bit >= ADDER_BITS) row = nullptr;
  }
  if (row == nullptr) {
    FABGEN3_REPORT("Unsupported OCT calibration CFF bit.");
    return;
  }
  if (!oct_index_in_range(oct_index)) return;
  const int address = parser->get_bit_address();
  if (row->bit_mode == FABGEN3_OCT_BIT_INSTANCE) {
    ASMDB_ARCH_GROUP_DUMB* group =
        fabgen_find_arch_group_dumb(die, group_type(row->type), -1, OCT_BLOCK, FABGEN_AG_SEARCH_TYPE_DEFAULT);
    if (group != nullptr) group->set_bit_value(address, oct_index);
    return;
  }
  ASMDB_ARCH_GROUP_STD* group =
      fabgen_find_arch_group_std(die, group_type(row->type), -1, OCT_BLOCK, FABGEN_AG_SEARCH_TYPE_DEFAULT);
  if (group != nullptr) group->set_mux_bit_value(address, bit, oct_index, 0);
}

bool FABGEN3_GLEVOR_IO_BUILDER::find_oct_interface(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                   const std::string& name, ASMDB_ARCH_GROUP_STD*& group,
                                                   uint32_t& oct_index) const {
  group = nullptr;
  const int type = fabgen3_oct_interface_group_type(name);
  if (type == 0) {
    FABGEN3_REPORT("Invalid OCT interface signal name!");
    return false;
  }
  oct_index = get_oct_archgroup_index(parser, name);
  if (oct_index == DEV_ILLEGAL_GLOBAL_ID) {
    FABGEN3_REPORT("Unable to determine location of OCT block from LEIM output name.");
    return false;
  }
  if (!oct_index_in_range(oct_index)) return false;
  group = fabgen_find_arch_group_std(die, group_type(type), -1, OCT_BLOCK, FABGEN_AG_SEARCH_TYPE_DEFAULT);
  return group != nullptr;
}

void FABGEN3_GLEVOR_IO_BUILDER::handle_oct_ioim1(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                 const std::string& name, unsigned* line_index,
                                                 FABGEN_MUX_INDEX_CACHE* cache, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map,
                                                 unsigned faulty_entries) {
  ASMDB_ARCH_GROUP_STD* group = nullptr;
  uint32_t oct_index = 0;
  if (!find_oct_interface(parser, die, name, group, oct_index)) return;
  // Both interface signals of a block share its map under mux id 0.
  fabgen3_write_io_first_stage(group, oct_index, parser->get_cram_bit_address(), line_index, faulty_entries, cache,
                               leim_map, 0, false, FABGEN3_THIS_FILE, __LINE__);
}

void FABGEN3_GLEVOR_IO_BUILDER::handle_oct_ioim2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                 const std::string& name, unsigned stage2_bit, unsigned leim_mux_id,
                                                 FABGEN3_VESKA_RBA_LEIM_MAP* leim_map) {
  ASMDB_ARCH_GROUP_STD* group = nullptr;
  uint32_t oct_index = 0;
  if (!find_oct_interface(parser, die, name, group, oct_index)) return;
  // A line kind past the second stage's two bits has no bit.
  if (stage2_bit > 1) {
    FABGEN3_REPORT("bit < mux->get_size()");
    return;
  }
  group->set_mux_bit_value(parser->get_cram_bit_address(), stage2_bit, oct_index, 1);
  // The 2B line completes the mux: its second-stage codes are written from the map.
  if (stage2_bit == 1 && leim_map != nullptr) leim_map->set_heterogeneous_mux(leim_mux_id, group, oct_index);
}
