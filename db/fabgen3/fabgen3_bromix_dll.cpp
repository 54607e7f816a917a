#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_dll"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_dll.h"

#include <string>

#include "fabgen3_bit_writes.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_interface_leim.h"
#include "fabgen3_dll_codes.h"
#include "fabgen3_io_leim_fill_in.h"
#include "fabgen3_refused_tokens.h"

namespace {

using BLOCK_TYPE = ASMDB_ARCH_GROUP_BLOCK_TYPE;

constexpr ASMDB_ARCH_GROUP_TYPE group_type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

const BLOCK_TYPE DLL_BLOCK = static_cast<BLOCK_TYPE>(47);
const DEV_ELEMENT_ENUM DLL_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(394);
const DEV_ELEMENT_ENUM OFFSET_CTRL_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(626);
// Z of a DLL and of its offset controls A and B at the DLL's place.
const int DLL_Z = 0;
const int OFFSET_CTRL_A_Z = 1;
const int OFFSET_CTRL_B_Z = 2;

const int FAMILY_MOLTA_A = 7;
const int FAMILY_SORVIK = 40;
const int FAMILY_MOLTA_B = 47;
const int FAMILY_BROMIX = 48;

// ---------------------------------------------------------------- the DLL's own groups

enum DLL_SHAPE { DLL_DUMB, DLL_MAPPED, DLL_ENCODED };
// Instances of a group: one per DLL or one per offset control (two per DLL).
enum DLL_COUNT { PER_DLL, PER_OFFSET_CTRL };

// Code of each setting of a mapped group (shared with the other families' DLL builders).
const int (&DELAY_CHAIN_CODES)[17] = FABGEN3_DLL_DELAY_CHAIN_CODES_5;
const int (&DELAY_CHAIN_CODES_MOLTA_SORVIK)[17] = FABGEN3_DLL_DELAY_CHAIN_CODES_7;
const int (&PD_DELAY_CHAIN_CODES)[17] = FABGEN3_DLL_PD_DELAY_CHAIN_CODES;
const int (&DELAY_BUFFER_MODE_CODES)[2] = FABGEN3_DLL_DELAY_BUFFER_MODE_CODES;
const int (&DELAYCTRLOUT_CODES)[8] = FABGEN3_DLL_DELAYCTRLOUT_CODES;
const int (&USE_UPNDNOUT_CODES)[2] = FABGEN3_DLL_USE_UPNDNOUT_CODES;
const unsigned DELAY_CHAIN_SETTINGS = sizeof(DELAY_CHAIN_CODES) / sizeof(DELAY_CHAIN_CODES[0]);
static_assert(sizeof(DELAY_CHAIN_CODES_MOLTA_SORVIK) / sizeof(int) == DELAY_CHAIN_SETTINGS, "one code per setting");
#define CODES(TABLE) TABLE, sizeof(TABLE) / sizeof(TABLE[0])
#define NO_CODES nullptr, 0

const int DELAY_CHAIN_TYPE = 855;
const int OFFSET_INVERT_TYPE = 885;
const unsigned NUM_OFFSET_INVERTS = 6;

struct DLL_GROUP_ROW {
  const char* name;  // progress-log text, followed by "\n"
  int type;
  DLL_SHAPE shape;
  DLL_COUNT count;
  bool flag;         // DUMB polarity
  unsigned bits;     // mapped and encoded groups
  const int* codes;  // mapped groups: one per setting (the delay chain's by family)
  unsigned num_codes;
  int default_setting;  // -1: none
};
// In the order of creation; the six offset inverts (885, indexes 0 to 5) come after row 17.
// clang-format off
const DLL_GROUP_ROW DLL_GROUP_ROWS[] = {
  {"DLL_ENABLE_KORRIN",                          854, DLL_DUMB,    PER_DLL,         true,  0,  NO_CODES,                         -1},
  {"DLL_DELAY_CHAIN_LENGTH",                     855, DLL_MAPPED,  PER_DLL,         false, 3,  CODES(DELAY_CHAIN_CODES),         -1},
  {"DLL_USE_UPNDNIN",                            856, DLL_DUMB,    PER_DLL,         true,  0,  NO_CODES,                         -1},
  {"DLL_USE_UPNDNIN_ENABLE",                     865, DLL_DUMB,    PER_DLL,         true,  0,  NO_CODES,                         -1},
  {"DLL_USE_ALOAD",                              857, DLL_DUMB,    PER_DLL,         true,  0,  NO_CODES,                         -1},
  {"DLL_SET_DELAY_BUFFER_MODE",                  858, DLL_MAPPED,  PER_DLL,         false, 2,  CODES(DELAY_BUFFER_MODE_CODES),   -1},
  {"DLL_USE_STATIC_DELAY_CONTROL",               859, DLL_DUMB,    PER_DLL,         true,  0,  NO_CODES,                         -1},
  {"DLL_SET_STATIC_DLL_SETTING",                 860, DLL_ENCODED, PER_DLL,         false, 6,  NO_CODES,                         -1},
  {"DLL_OFFSET_CONTROL",                         861, DLL_DUMB,    PER_OFFSET_CTRL, true,  0,  NO_CODES,                         -1},
  {"DLL_ADD_OR_SUB_STATIC_OFFSET",               866, DLL_DUMB,    PER_OFFSET_CTRL, true,  0,  NO_CODES,                         -1},
  {"DLL_USE_DQS_UPDATE_ENABLE",                  862, DLL_DUMB,    PER_DLL,         true,  0,  NO_CODES,                         -1},
  {"DLL_USE_JITTER_COUNTER",                     863, DLL_DUMB,    PER_DLL,         true,  0,  NO_CODES,                         -1},
  {"DLL_STATIC_OFFSET",                          867, DLL_ENCODED, PER_OFFSET_CTRL, false, 6,  NO_CODES,                         -1},
  {"DLL_DELAYCTRLOUT_MUX_BROMIX",                878, DLL_MAPPED,  PER_DLL,         false, 25, CODES(DELAYCTRLOUT_CODES),        -1},
  {"DLL_USE_UPNDNOUT",                           879, DLL_MAPPED,  PER_DLL,         false, 2,  CODES(USE_UPNDNOUT_CODES),        0},
  {"DLL_USE_DUAL_PHASE_COMPARATORS",             880, DLL_DUMB,    PER_DLL,         false, 0,  NO_CODES,                         -1},
  {"DLL_REDUCE_JITTER_FOR_DUAL_PHASE_DETECTORS", 881, DLL_DUMB,    PER_DLL,         true,  0,  NO_CODES,                         -1},
  {"DLL_OFFSET_INVERT ",                         885, DLL_DUMB,    PER_OFFSET_CTRL, true,  0,  NO_CODES,                         -1},
  {"DLL_ADD_OR_SUB_INVERT",                      887, DLL_DUMB,    PER_OFFSET_CTRL, true,  0,  NO_CODES,                         -1},
  {"DLL_UPNDNIN_ENABLE_INVERT",                  889, DLL_DUMB,    PER_DLL,         false, 0,  NO_CODES,                         -1},
  {"DLL_ALOAD_INVERT",                           890, DLL_DUMB,    PER_DLL,         true,  0,  NO_CODES,                         -1},
  {"DLL_UPNDNIN_INVERT",                         891, DLL_DUMB,    PER_DLL,         false, 0,  NO_CODES,                         -1},
  {"DLL_PD_DELAY_CHAIN_LENGTH",                  892, DLL_MAPPED,  PER_DLL,         false, 3,  CODES(PD_DELAY_CHAIN_CODES),      -1},
};
// clang-format on

// ---------------------------------------------------------------- interface groups and inputs

// Instances of an interface group: one per DLL or one per offset control (instance of 626).
enum INTERFACE_COUNT { PER_DLL_INSTANCE, PER_OFFSET_CTRL_INSTANCE };
// Whose bit an interconnect line sets: the DLL's or an offset control's.
enum DLL_PART { PART_DLL, PART_OFFSET_CTRL_A, PART_OFFSET_CTRL_B, PART_NONE };

// The interface groups: rows 0 to 2 one each, rows 3 and 4 one per core-control index 0 to
// 6. Group i of the resulting 17 (in row order) has cache index i.
struct INTERFACE_ROW {
  const char* name;  // progress-log text; an indexed group adds its index
  int type;
  INTERFACE_COUNT count;
  unsigned num_indexes;  // 0: unindexed
  const char* word;      // the word of an interconnect line's destination name
  DLL_PART part;
  unsigned first_cache;
};
// clang-format off
const INTERFACE_ROW INTERFACE_ROWS[] = {
  {"DLL_ARESET_INPUT",        872, PER_DLL_INSTANCE,         0, "NDLLRST",      PART_DLL,           0},
  {"DLL_PIA_TO_UPNDN",        870, PER_DLL_INSTANCE,         0, "DLLUPNDN",     PART_DLL,           1},
  {"DLL_PIA_TO_UPNDNEN",      871, PER_DLL_INSTANCE,         0, "DLLUPDWNEN",   PART_DLL,           2},
  {"DLL_CORECTRL_INPUT_A\t",  874, PER_OFFSET_CTRL_INSTANCE, 7, "NCTLCOREIN_A", PART_OFFSET_CTRL_A, 3},
  {"DLL_CORECTRL_INPUT_B\t",  875, PER_OFFSET_CTRL_INSTANCE, 7, "NCTLCOREIN_B", PART_OFFSET_CTRL_B, 10},
};
// clang-format on

// ---------------------------------------------------------------- "DDR_CFF_DLL" bits

enum CFF_EFFECT { CFF_NONE, CFF_DUMB, CFF_DUMB_INDEXED, CFF_STD, CFF_DEFAULT_BIT };
// Bits `first` to `last` set `type`: the DUMB bit, the DUMB bit of group index
// `setting` + (n - first), or bit `setting` + (n - first) of an STD group's mux; of the DLL
// or of an offset control.
struct CFF_BIT_ROW {
  unsigned first;
  unsigned last;
  CFF_EFFECT effect;
  int type;
  unsigned setting;
  DLL_PART part;
};
// clang-format off
const CFF_BIT_ROW CFF_BIT_ROWS[] = {
  {0,  0,  CFF_DUMB,         854, 0, PART_DLL},
  {1,  2,  CFF_STD,          855, 0, PART_DLL},
  {3,  3,  CFF_DUMB,         856, 0, PART_DLL},
  {4,  4,  CFF_DUMB,         857, 0, PART_DLL},
  {5,  5,  CFF_NONE,         0,   0, PART_NONE},
  {6,  6,  CFF_STD,          858, 1, PART_DLL},
  {7,  12, CFF_STD,          860, 0, PART_DLL},
  {13, 13, CFF_DUMB,         859, 0, PART_DLL},
  {14, 14, CFF_DUMB,         861, 0, PART_OFFSET_CTRL_A},
  {15, 15, CFF_DUMB,         862, 0, PART_DLL},
  {16, 16, CFF_DUMB,         863, 0, PART_DLL},
  {17, 17, CFF_STD,          858, 0, PART_DLL},
  {18, 18, CFF_DUMB,         866, 0, PART_OFFSET_CTRL_A},
  {19, 24, CFF_STD,          867, 0, PART_OFFSET_CTRL_A},
  {25, 49, CFF_STD,          878, 0, PART_DLL},
  {50, 50, CFF_DUMB,         865, 0, PART_DLL},
  {51, 56, CFF_STD,          867, 0, PART_OFFSET_CTRL_B},
  {57, 57, CFF_DUMB,         866, 0, PART_OFFSET_CTRL_B},
  {58, 58, CFF_DUMB,         861, 0, PART_OFFSET_CTRL_B},
  {59, 60, CFF_STD,          879, 0, PART_DLL},
  {61, 62, CFF_DEFAULT_BIT,  0,   0, PART_NONE},
  {63, 63, CFF_STD,          855, 2, PART_DLL},
  {64, 64, CFF_DUMB,         880, 0, PART_DLL},
  {65, 65, CFF_DUMB,         881, 0, PART_DLL},
  {66, 71, CFF_DUMB_INDEXED, 885, 0, PART_OFFSET_CTRL_A},
  {72, 72, CFF_DUMB,         887, 0, PART_OFFSET_CTRL_A},
  {73, 78, CFF_DUMB_INDEXED, 885, 0, PART_OFFSET_CTRL_B},
  {79, 79, CFF_DUMB,         887, 0, PART_OFFSET_CTRL_B},
  {80, 80, CFF_DUMB,         889, 0, PART_DLL},
  {81, 81, CFF_DUMB,         890, 0, PART_DLL},
  {82, 82, CFF_DUMB,         891, 0, PART_DLL},
  {83, 83, CFF_NONE,         0,   0, PART_NONE},
  {84, 86, CFF_STD,          892, 0, PART_DLL},
  {87, 89, CFF_NONE,         0,   0, PART_NONE},
};
// clang-format on
const unsigned LAST_CFF_BIT = 89;

// ---------------------------------------------------------------- instances

// The DLL and offset-control instances at a place; -1 where there is none.
struct DLL_INSTANCES {
  int dll = -1;
  int offset_ctrl_a = -1;
  int offset_ctrl_b = -1;

  int of(DLL_PART part) const {
    switch (part) {
      case PART_DLL:
        return dll;
      case PART_OFFSET_CTRL_A:
        return offset_ctrl_a;
      case PART_OFFSET_CTRL_B:
        return offset_ctrl_b;
      case PART_NONE:
        break;
    }
    return -1;
  }
};

// The two element descriptions; a missing one is reported.
struct DLL_DESCS {
  const DEV_ELEMENT_DESC* dll = nullptr;
  const DEV_ELEMENT_DESC* offset_ctrl = nullptr;

  explicit DLL_DESCS(const DEV_BASIC_INFO* basic_info) {
    dll = basic_info->get_element_by_enum(DLL_ELEMENT);
    offset_ctrl = basic_info->get_element_by_enum(OFFSET_CTRL_ELEMENT);
    FABGEN3_CHECK(dll != nullptr && offset_ctrl != nullptr, "(dll_desc != NULL) && (dll_offset_ctrl_desc != NULL)");
  }
};

int instance_at(const DEV_DIE_INFO* die_info, const DEV_ELEMENT_DESC* desc, DEV_LOCATION& loc, int z) {
  loc[DEV_LOCATION_Z] = z;
  const unsigned gid = desc != nullptr ? die_info->get_gid_at_location(loc, desc) : DEV_ILLEGAL_GLOBAL_ID;
  if (!FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID")) return -1;
  return die_info->get_instance_index_of_gid(gid);
}

// The DLL at die (x, y) and its two offset controls, each looked up whatever the line names.
DLL_INSTANCES instances_at(const DEV_DIE_INFO* die_info, const DLL_DESCS& descs, int x, int y) {
  DEV_LOCATION loc;
  loc[DEV_LOCATION_X] = x;
  loc[DEV_LOCATION_Y] = y;
  DLL_INSTANCES out;
  out.dll = instance_at(die_info, descs.dll, loc, DLL_Z);
  out.offset_ctrl_a = instance_at(die_info, descs.offset_ctrl, loc, OFFSET_CTRL_A_Z);
  out.offset_ctrl_b = instance_at(die_info, descs.offset_ctrl, loc, OFFSET_CTRL_B_Z);
  return out;
}

// The input an interconnect line's destination names: its group, cache index and part.
struct DLL_INPUT {
  ASMDB_ARCH_GROUP_STD* group = nullptr;
  unsigned cache_index = 0;
  DLL_PART part = PART_NONE;
};

// Null group (reported) when the name has none of the words or its group is not on the die.
DLL_INPUT find_input(ASMDB_DIE* die, const std::string& destination) {
  DLL_INPUT input;
  const INTERFACE_ROW* row = nullptr;
  for (const INTERFACE_ROW& candidate : INTERFACE_ROWS) {
    if (!contains(destination, candidate.word)) continue;
    row = &candidate;
    break;
  }
  if (row == nullptr) {
    CERR << destination << std::endl;
    FABGEN3_REPORT("Error in RBA file");
    FABGEN3_REPORT("arch_group != NULL");
    return input;
  }
  const unsigned k =
      row->num_indexes != 0 ? static_cast<unsigned>(fabgen_get_index_from_string_at_end(destination)) : 0;
  const int index = row->num_indexes != 0 ? static_cast<int>(k) : -1;
  input.group = fabgen_find_arch_group_std(die, group_type(row->type), index, DLL_BLOCK);
  FABGEN3_CHECK(input.group != nullptr, "arch_group != NULL");
  input.cache_index = row->first_cache + k;
  input.part = row->part;
  return input;
}

// The offset control whose entries mirror a core-control line's as holes; -1: none.
int other_offset_ctrl(const DLL_INSTANCES& instances, DLL_PART part) {
  if (part == PART_OFFSET_CTRL_A) return instances.offset_ctrl_b;
  if (part == PART_OFFSET_CTRL_B) return instances.offset_ctrl_a;
  return -1;
}

}  // namespace

// ================================================================ build phase

void FABGEN3_BROMIX_DLL_BUILDER::build_dll_groups(ASMDB_DIE* die) {
  const DLL_DESCS descs(m_basic_info);
  const unsigned num_dlls = descs.dll != nullptr ? m_die_info->get_num_instances(descs.dll) : 0;

  const int* delay_chain_codes = DELAY_CHAIN_CODES;
  switch (static_cast<int>(m_basic_info->get_internal_family_view()->get_internal_family_enum())) {
    case FAMILY_MOLTA_A:
    case FAMILY_SORVIK:
    case FAMILY_MOLTA_B:
      delay_chain_codes = DELAY_CHAIN_CODES_MOLTA_SORVIK;
      break;
    case FAMILY_BROMIX:
      break;
    default:
      FABGEN3_REPORT("unknown family");
      break;
  }

  for (const DLL_GROUP_ROW& row : DLL_GROUP_ROWS) {
    const unsigned count = row.count == PER_DLL ? num_dlls : 2 * num_dlls;
    const ASMDB_ARCH_GROUP_TYPE type = group_type(row.type);
    switch (row.shape) {
      case DLL_DUMB: {
        const bool indexed = row.type == OFFSET_INVERT_TYPE;
        for (unsigned k = 0; k < (indexed ? NUM_OFFSET_INVERTS : 1u); ++k) {
          CERR << row.name;
          if (indexed) CERR << k;
          CERR << "\n";
          die->add_arch_group(
              FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, type, count, row.flag, indexed ? static_cast<int>(k) : -1, DLL_BLOCK));
        }
        break;
      }
      case DLL_MAPPED: {
        CERR << row.name << "\n";
        ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, count, 1u, -1, DLL_BLOCK);
        die->add_arch_group(group);
        ASMDB_SIMPLE_MUX* codes = FABGEN3_NEW(ASMDB_SIMPLE_MUX, row.num_codes);
        {
          ASMDB_MAPPED_ENCODED_MUX mux(row.bits, codes);
          group->add_mux(&mux, 0);
        }
        group->add_aux_mux(codes, 0);
        const int* table = row.type == DELAY_CHAIN_TYPE ? delay_chain_codes : row.codes;
        for (unsigned s = 0; s < row.num_codes; ++s) group->set_aux_mux_bit_value(table[s], s, 0);
        if (row.default_setting >= 0)
          die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
        break;
      }
      case DLL_ENCODED: {
        CERR << row.name << "\n";
        ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, count, 1u, -1, DLL_BLOCK);
        {
          ASMDB_ENCODED_MUX mux(row.bits);
          group->add_mux(&mux, 0);
        }
        die->add_arch_group(group);
        break;
      }
    }
  }
}

void FABGEN3_BROMIX_DLL_BUILDER::build_dll_interface_archgroups(ASMDB_DIE* die, unsigned num_lab_lines,
                                                                unsigned num_first_stage, unsigned num_second_stage) {
  const DLL_DESCS descs(m_basic_info);
  const unsigned num_dlls = descs.dll != nullptr ? m_die_info->get_num_instances(descs.dll) : 0;
  const unsigned num_offset_ctrls = descs.offset_ctrl != nullptr ? m_die_info->get_num_instances(descs.offset_ctrl) : 0;
  for (const INTERFACE_ROW& row : INTERFACE_ROWS) {
    const unsigned count = row.count == PER_DLL_INSTANCE ? num_dlls : num_offset_ctrls;
    for (unsigned k = 0; k < (row.num_indexes != 0 ? row.num_indexes : 1u); ++k) {
      CERR << row.name;
      if (row.num_indexes != 0) CERR << k;
      CERR << "\n";
      ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), count, 2u,
                                                row.num_indexes != 0 ? static_cast<int>(k) : -1, DLL_BLOCK);
      fabgen3_add_interface_leim_muxes(group, num_lab_lines, num_first_stage, num_second_stage);
      die->add_arch_group(group);
    }
  }
}

// ================================================================ reading phase

void FABGEN3_BROMIX_DLL_BUILDER::handle_dll_input_leim_1(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                         const std::string& destination, std::string*, std::string*,
                                                         unsigned* line_index,
                                                         MEM_VECTOR<FABGEN_MUX_INDEX_CACHE*>& dll_index_cache,
                                                         unsigned) {
  const DLL_DESCS descs(m_basic_info);
  const DLL_INSTANCES instances = instances_at(m_die_info, descs, parser->get_x(), parser->get_y());
  const DLL_INPUT input = find_input(die, destination);
  if (input.group == nullptr || !FABGEN3_CHECK(line_index != nullptr, "line_index != NULL")) return;
  if (!FABGEN3_CHECK(input.cache_index < dll_index_cache.size() && input.cache_index < NUM_INTERFACE_GROUPS,
                     "cache_index < dll_index_cache.size()"))
    return;
  FABGEN_MUX_INDEX_CACHE* cache = dll_index_cache[input.cache_index];
  if (!FABGEN3_CHECK(cache != nullptr, "index_cache != NULL")) return;
  const unsigned setting = cache->get_mux_index(line_index);
  // A triple beyond the first stage has no bit and no setting for its LAB lines.
  const ASMDB_MUX* first_stage = input.group->get_num_instances() > 0 ? input.group->get_mux(0, 0) : nullptr;
  if (!FABGEN3_CHECK(first_stage != nullptr && setting < first_stage->get_size(), "mux_index < mux->get_size()"))
    return;

  // A block that is not there gets no bit; the line's LAB lines are recorded all the same.
  const int address = parser->get_cram_bit_address();
  const int instance = instances.of(input.part);
  if (instance >= 0) fabgen3_set_std_bit(input.group, address, setting, static_cast<unsigned>(instance), 0);
  // In a core-control group only the offset controls of its own kind carry bits.
  const int other = other_offset_ctrl(instances, input.part);
  if (other >= 0) fabgen3_set_std_bit(input.group, -2, setting, static_cast<unsigned>(other), 0);

  // An empty position of the triple is reported and records nothing.
  unsigned kept[3];
  for (unsigned position = 0; position < 3; ++position) {
    kept[position] = line_index[position];
    if (!FABGEN3_CHECK(line_index[position] != FABGEN3_NO_LAB_LINE, "line_index[i] != NEG1"))
      kept[position] = FABGEN3_NO_LAB_LINE;
  }
  fabgen3_record_lab_lines(input.group, kept, setting);
}

void FABGEN3_BROMIX_DLL_BUILDER::handle_dll_input_leim_2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                         const std::string& destination, std::string source) {
  const unsigned setting = static_cast<unsigned>(fabgen_get_index_from_string(source));
  const DLL_DESCS descs(m_basic_info);
  const DLL_INSTANCES instances = instances_at(m_die_info, descs, parser->get_x(), parser->get_y());
  const DLL_INPUT input = find_input(die, destination);
  if (input.group == nullptr) return;
  const int other = other_offset_ctrl(instances, input.part);
  if (other >= 0) fabgen3_set_std_bit(input.group, -2, setting, static_cast<unsigned>(other), 1);
  const int instance = instances.of(input.part);
  if (instance >= 0)
    fabgen3_set_std_bit(input.group, parser->get_cram_bit_address(), setting, static_cast<unsigned>(instance), 1);
}

void FABGEN3_BROMIX_DLL_BUILDER::fill_in_half_populated_leim_archgroup(ASMDB_DIE* die, unsigned num_unused_lab_lines) {
  for (const INTERFACE_ROW& row : INTERFACE_ROWS) {
    for (unsigned k = 0; k < (row.num_indexes != 0 ? row.num_indexes : 1u); ++k) {
      ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(
          die, group_type(row.type), row.num_indexes != 0 ? static_cast<int>(k) : -1, DLL_BLOCK);
      if (!FABGEN3_CHECK(group != nullptr, "arch_group != NULL")) continue;
      ASMDB_MUX* aux = group->get_aux_mux(0);
      ASMDB_MUX* selection = group->get_selection_mux(0);
      if (!FABGEN3_CHECK(aux != nullptr && selection != nullptr, "aux_mux != NULL && selection_mux != NULL")) continue;
      // Every unset entry of the aux mux is a hole, in the selection mux too where it has one.
      const unsigned holes =
          fabgen3_leim_mark_holes(*aux, *selection, FABGEN3_LEIM_HOLES_OVER_FIRST, "aux_mux_size == selection_mux_size",
                                  "hole_in_aux_mux == hole_in_selection_mux", FABGEN3_THIS_FILE);
      FABGEN3_CHECK(holes == num_unused_lab_lines, "aux_hole_count == num_unused_lab_lines");
    }
  }
}

bool FABGEN3_BROMIX_DLL_BUILDER::read_rba_cff_dll(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die) {
  bool more = true;
  std::string bit_name;
  std::string tag_name;
  while (more && parser->get_cff_name() == "DDR_CFF_DLL") {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> bit_name;
    // A line cut short writes nothing.
    if (refused.any()) {
      more = parser->read_rba_cff_prefix(file);
      continue;
    }
    const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
    const DLL_DESCS descs(m_basic_info);
    uint32_t x = 0, y = 0;
    // A position the address map does not know names no DLL: the line's group writes are
    // skipped, while its bit number is still checked and a default bit (the line's own
    // address) is still added.
    const bool placed = FABGEN3_CHECK(m_addr_map != nullptr && m_addr_map->get(parser, &tag_name, &x, &y),
                                      "m_addr_map->get(rba_line_parser, &tag_name, &x, &y)");
    const DLL_INSTANCES instances =
        placed ? instances_at(m_die_info, descs, static_cast<int>(x), static_cast<int>(y)) : DLL_INSTANCES();
    const CFF_BIT_ROW* row = nullptr;
    if (FABGEN3_CHECK(n <= LAST_CFF_BIT, "unknown Bromix DLL CFF bit")) {
      for (const CFF_BIT_ROW& candidate : CFF_BIT_ROWS) {
        if (n < candidate.first || n > candidate.last) continue;
        row = &candidate;
        break;
      }
    }
    const int address = parser->get_bit_address();
    const int instance = row != nullptr ? instances.of(row->part) : -1;
    const unsigned setting = row != nullptr ? row->setting + (n - row->first) : 0;
    if (row != nullptr && row->effect == CFF_DEFAULT_BIT) {
      die->add_default_bit(address);
    } else if (row != nullptr && instance >= 0 && row->effect == CFF_STD) {
      ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(row->type), -1, DLL_BLOCK);
      if (group != nullptr) fabgen3_set_std_bit(group, address, setting, static_cast<unsigned>(instance), 0);
    } else if (row != nullptr && instance >= 0 && (row->effect == CFF_DUMB || row->effect == CFF_DUMB_INDEXED)) {
      const int index = row->effect == CFF_DUMB_INDEXED ? static_cast<int>(setting) : -1;
      ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, group_type(row->type), index, DLL_BLOCK);
      if (group != nullptr) fabgen3_set_dumb_bit(group, address, static_cast<unsigned>(instance));
    }
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}
