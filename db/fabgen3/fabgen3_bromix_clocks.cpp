// Counts a die's clock buffers, gives them indices, builds their configuration groups and places
// the bits of the clock lines read from an RBA file. The constructor scans the buffers first; the
// edge offsets, gid maps and cluster count it leaves are what the index calculations rest on.
// Groups must be built before lines are read, since the line handlers look groups up by type,
// block type and index and create none. Core-input numbers are gathered in lists per index and go
// into the information tree when a core-input group's first interface line arrives. An IO-builder
// method completes the half-populated groups, looping over the same counts.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_clocks"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_clocks.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "fabgen3_bit_writes.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_family.h"
#include "fabgen3_bromix_io.h"
#include "fabgen3_molta.h"
#include "fabgen3_refused_tokens.h"
#include "fabgen3_sorvik.h"
#include "fabgen3_veska_leim_map.h"

namespace {

// Host numbers this file uses.
constexpr DEV_ELEMENT_ENUM kElementClkbuf = static_cast<DEV_ELEMENT_ENUM>(511);
constexpr DEV_ELEMENT_ENUM kElementGclkNetwork = static_cast<DEV_ELEMENT_ENUM>(609);
constexpr DEV_ELEMENT_ENUM kElementQclkNetwork = static_cast<DEV_ELEMENT_ENUM>(610);
constexpr int kPhysImplGclk = 45;
constexpr int kPhysImplQclk = 48;
constexpr int kBlockGclk = 74;
constexpr int kBlockQclk = 76;
constexpr int kBlockDpa = 128;
// Node types in the information tree. Type 23 is the parent of the two network tables, which take
// the block type, 74 or 76, as their own node type. Type 29 holds the cluster table, type 65.
// Types 145 and 139 are the two lists inside a type-0 group record.
constexpr ASMDB_DIRT_TYPE kDirtClkbufTables = static_cast<ASMDB_DIRT_TYPE>(23);
constexpr ASMDB_DIRT_TYPE kDirtQclkClusterParent = static_cast<ASMDB_DIRT_TYPE>(29);
constexpr ASMDB_DIRT_TYPE kDirtQclkClusterTable = static_cast<ASMDB_DIRT_TYPE>(65);
constexpr ASMDB_DIRT_TYPE kDirtGroupRecord = static_cast<ASMDB_DIRT_TYPE>(0);
constexpr ASMDB_DIRT_TYPE kDirtLeimNumber = static_cast<ASMDB_DIRT_TYPE>(145);
constexpr ASMDB_DIRT_TYPE kDirtCoreinList = static_cast<ASMDB_DIRT_TYPE>(139);

// A type number alone does not identify a group: the enable mode, ENOUT, its invert and the core
// inputs exist for both GCLK and QCLK under the same number, so lookups always pass the block type
// too.
constexpr int kAgEnableMode = 2344;
constexpr int kAgCorein = 2345;
constexpr int kAgSwitch0Select = 2346;
constexpr int kAgSwitch1Select = 2347;
constexpr int kAgEnout = 2348;
constexpr int kAgSwitch0Invert = 2349;
constexpr int kAgSwitch1Invert = 2350;
constexpr int kAgEnoutInvert = 2351;
constexpr int kAgDpaSelectCenterPll = 1994;
constexpr int kAgDpaEnableCenterPlls = 1995;
constexpr int kAgDpaEnableCornerPll = 1996;
constexpr int kAgDpaEnableCornerPllFclk = 1997;
constexpr int kAgSorvikDpaCenterPllTop = 2455;
constexpr int kAgSorvikDpaCenterPllBottom = 2456;

// What the index calculations return after a failure they have already reported. It has to be
// tested before the value serves as a list position or a bit number.
constexpr uint32_t kNoIndex = FABGEN3_BROMIX_CLOCKS_BUILDER::NO_INDEX;
const char* const kPhysImplText = "die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_clkbuf_type)";
constexpr unsigned kNoLine = FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE;
// QCLK core inputs are numbered per cluster, not per network. The build loop, the fill-in loop and
// calculate_corein_index share this constant and have to agree on it.
constexpr unsigned kCoreinsPerCluster = 4;
// Lines of the IO rows that reach the clock buffers: the last 36 of a horizontal row
// ("HIOR"), the last 24 of a vertical one ("VIO"), three per first-stage setting.
constexpr uint32_t kHiorClkbufLines = 36;
constexpr uint32_t kVioClkbufLines = 24;
constexpr uint32_t kSecondStageSize = 3;

ASMDB_ARCH_GROUP_TYPE ag(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE block(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }
bool contains(const std::string& text, const char* word) { return std::strstr(text.c_str(), word) != nullptr; }
// The cast matters for a negative result: it becomes a very large number, so the upper bounds on z
// in the GCLK and core-input index calculations refuse it without a separate sign test.
uint32_t at_end(const std::string& name) { return static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name)); }
// Packs a position into one map key, x in the upper 32 bits and y in the lower: (2, 5) gives
// 0x0000000200000005. The widening cast has to come before the shift, since shifting a 32-bit
// value by 32 is undefined.
uint64_t location_key(uint32_t x, uint32_t y) { return (static_cast<uint64_t>(x) << 32) | y; }
int family_of(const DEV_BASIC_INFO* basic_info) {
  return static_cast<int>(basic_info->get_internal_family_view()->get_internal_family_enum());
}

// Physical implementations of the clock buffers that have no groups of their own.
bool is_passive_clkbuf(int phys_impl) {
  // Both the scan and the group build accept these kinds silently. A kind that is neither listed
  // here nor one of the two network kinds is reported there.
  switch (phys_impl) {
    case 47:
    case 49:
    case 189:
    case 194:
    case 208:
    case 211:
      return true;
    default:
      return false;
  }
}

// The interface signals that a clock-buffer LEIM line's destination names, tested in this
// order: the index kind (clock buffer or core input), the group and the reader's cache array.
struct INTERFACE_SIGNAL {
  // Text looked for anywhere in the destination name; other_word is a second spelling that selects
  // the same row. The corein flag chooses calculate_corein_index over calculate_clkbuf_index.
  const char* word;
  const char* other_word;  // null: none
  bool corein;
  int block_type;
  int type;
  unsigned cache_array;
};
// The last column follows the order of the arrays list in handle_clkbuf_interface_leim: 0 and 1
// are the core inputs, 2 and 3 ENOUT, 4 and 5 the switch selects. Reordering one side alone would
// send a line's triple to another group's cache.
const INTERFACE_SIGNAL kInterfaceSignals[] = {
    {"ENOUT_G", nullptr, false, kBlockGclk, kAgEnout, 2},
    {"ENOUT_Q", nullptr, false, kBlockQclk, kAgEnout, 3},
    {"GCKDRV", "G_CORE_SIGNAL", true, kBlockGclk, kAgCorein, 0},
    {"QCKDRV", "Q_CORE_SIGNAL", true, kBlockQclk, kAgCorein, 1},
    {"SWITCH_0_SELECT", nullptr, false, kBlockGclk, kAgSwitch0Select, 4},
    {"SWITCH_1_SELECT", nullptr, false, kBlockGclk, kAgSwitch1Select, 5},
};

// Programmable invert bits "CR_PROG_INV" n: the range of n, the invert group (0: none), its
// block type and the first n of the range (z = n - first).
struct INVERT_RANGE {
  // Both ends are inclusive. A range with type 0 is known but has no group: its lines are taken
  // without a bit, whereas a number outside every range is reported.
  uint32_t first;
  uint32_t last;
  int type;
  int block_type;
};
// "C_NFV_CLKMUX", BROMIX and MOLTA.
const INVERT_RANGE kInvertTableV[] = {
    {0, 19, kAgEnoutInvert, kBlockQclk},    {20, 23, 0, 0},
    {24, 27, kAgEnoutInvert, kBlockGclk},   {28, 31, kAgSwitch0Invert, kBlockGclk},
    {32, 35, kAgSwitch1Invert, kBlockGclk}, {36, 39, 0, 0},
};
// Middle rows of "C_NFH_CLKMUX"; SORVIK "C_NFV_CLKMUX".
const INVERT_RANGE kInvertTableM[] = {
    {0, 11, kAgEnoutInvert, kBlockQclk},    {12, 15, 0, 0},
    {16, 19, kAgEnoutInvert, kBlockGclk},   {20, 23, kAgSwitch0Invert, kBlockGclk},
    {24, 27, kAgSwitch1Invert, kBlockGclk}, {28, 31, 0, 0},
};
// Outer rows of "C_NFH_CLKMUX".
const INVERT_RANGE kInvertTableO[] = {
    {0, 5, kAgEnoutInvert, kBlockQclk},
    {6, 9, 0, 0},
};

// The range that holds n; null when n lies beyond the table.
template <std::size_t N>
const INVERT_RANGE* find_invert_range(const INVERT_RANGE (&table)[N], uint32_t n) {
  // In kInvertTableM, n = 21 falls in the range 20 to 23, which gives kAgSwitch0Invert and z = 1.
  // In kInvertTableV the same number lies in a range without a group, so the table has to be
  // chosen before the number means anything.
  for (const INVERT_RANGE& range : table)
    if (n >= range.first && n <= range.last) return &range;
  return nullptr;
}

// QCLK network renumbering: each range [first, last] moves by `shift`.
struct QCLK_SWAP {
  uint32_t first;
  uint32_t last;
  int32_t shift;
};
// Neighbouring ranges of equal length trade places: 32 to 37 with 38 to 43, and 44 to 53 with 54
// to 63. So 32 becomes 38, 38 becomes 32 and 63 becomes 53. The shifts of a pair must stay
// opposite and the lengths equal, or two networks would end on the same index.
const QCLK_SWAP kUpperQclkSwaps[] = {{32, 37, 6}, {38, 43, -6}, {44, 53, 10}, {54, 63, -10}};
const QCLK_SWAP kLowerQclkSwaps[] = {{12, 17, 6}, {18, 23, -6}, {24, 29, 6}, {30, 35, -6}};

// Returning at the first hit makes an index move at most once. If the loop went on with the moved
// value, 24 would go to 30, be caught by the next range and return to 24. The sum is signed
// because half of the shifts are negative; an index outside the four ranges is unchanged.
uint32_t swap_qclk_index(const QCLK_SWAP (&swaps)[4], uint32_t index) {
  for (const QCLK_SWAP& swap : swaps)
    if (index >= swap.first && index <= swap.last)
      return static_cast<uint32_t>(static_cast<int32_t>(index) + swap.shift);
  return index;
}

// Extent of a location coordinate minus 1; 0 after a report when the device does not
// describe it.
uint32_t largest_index(const DEV_BASIC_INFO* basic_info, DEV_LOCATION_ENUM coordinate) {
  // An extent of 10 gives 9, the coordinate of the far edge, since positions count from 0.
  const DEV_LOCATION_DESC* loc_desc = basic_info->get_location_by_enum(coordinate);
  if (!FABGEN3_CHECK(loc_desc != nullptr, "loc_desc != NULL")) return 0;
  return static_cast<uint32_t>(loc_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT)) - 1u;
}

// Instance count of a clock-network element; 0 after a report when it is not described.
uint32_t network_count(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info, DEV_ELEMENT_ENUM element) {
  const DEV_ELEMENT_DESC* elem_desc = basic_info->get_element_by_enum(element);
  if (!FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL")) return 0;
  return die_info->get_num_instances(elem_desc);
}

}  // namespace

// ================================================================ construction

FABGEN3_BROMIX_CLOCKS_BUILDER::FABGEN3_BROMIX_CLOCKS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                             ASMDB_DIRT_INNER* dirt,
                                                             FABGEN_UNIFIED_BUILDER* unified_builder)
    : m_basic_info(basic_info), m_die_info(die_info), m_unified_builder(unified_builder), m_dirt(dirt) {
  // Both checks run: each missing part gets its report.
  const bool have_basic_info = FABGEN3_CHECK(m_basic_info != nullptr, "m_basic_info != NULL");
  const bool have_die_info = FABGEN3_CHECK(m_die_info != nullptr, "m_die_info != NULL");
  const bool have_device = have_basic_info && have_die_info;
  // A missing information tree is reported but does not stop the construction: create_clkbuf_maps
  // still fills the gid maps and just writes no tables.
  FABGEN3_CHECK(m_dirt != nullptr, "m_dirt != NULL");
  // Without the device there is nothing to count: no networks, no buffers, no clusters.
  if (!have_device) return;

  // The order of the next steps matters: the edge limits must be known before scan_clkbufs, which
  // sorts buffers by edge, and the scan must be done before the offsets are summed from its
  // counts.
  m_num_gclks = network_count(m_basic_info, m_die_info, kElementGclkNetwork);
  m_num_qclks = network_count(m_basic_info, m_die_info, kElementQclkNetwork);
  m_max_x = largest_index(m_basic_info, DEV_LOCATION_X);
  m_max_y = largest_index(m_basic_info, DEV_LOCATION_Y);

  scan_clkbufs();

  // GCLK buffers are numbered edge by edge: left, bottom, right, top. With 4 on each edge the
  // offsets are 0, 4, 8 and 12, so z = 2 on the right edge is GCLK 10.
  m_gclk_left_offset = 0;
  m_gclk_bottom_offset = m_gclk_left_offset + m_num_left_gclks;
  m_gclk_right_offset = m_gclk_bottom_offset + m_num_bottom_gclks;
  m_gclk_top_offset = m_gclk_right_offset + m_num_right_gclks;

  // Any other count has no cluster layout: no cluster groups are built.
  if (m_num_qclks == 48 || m_num_qclks == 64)
    m_num_qclk_clusters = 4;
  else if (m_num_qclks == 88)
    m_num_qclk_clusters = 8;
  else
    FABGEN3_REPORT("Invalid number of QCLKs in device.");

  // Both tables go to the information tree in this order.
  create_clkbuf_maps(block(kBlockGclk), m_gid_to_gclk_index_map);
  create_clkbuf_maps(block(kBlockQclk), m_gid_to_qclk_index_map);

  // One list per network for both kinds, although QCLK core inputs go by cluster. With 88 networks
  // in 8 clusters their indices run from 0 to 31, well inside the 88 lists.
  m_gclk_corein_mapping.resize(m_num_gclks);
  m_qclk_corein_mapping.resize(m_num_qclks);

  // The family decides which QCLK index ranges calculate_clkbuf_index swaps, and whether
  // handle_clkbuf_corein_input trims signal names before it reads their number. Each listed family
  // gets exactly one of the two swaps.
  switch (family_of(m_basic_info)) {
    case 7:
    case 47:
    case 29:
    case 30:
    case 48:
      m_swap_upper_qclk_index_ranges = true;
      m_swap_lower_qclk_index_ranges = false;
      m_rewrite_corein_names = false;
      break;
    case 40:
      m_swap_upper_qclk_index_ranges = false;
      m_swap_lower_qclk_index_ranges = true;
      m_rewrite_corein_names = true;
      break;
    default:
      FABGEN3_REPORT("Add the new family suport here");
      break;
  }
}

// The device description, die info, information tree and family builder given to the constructor
// are borrowed, so nothing is deleted here.
FABGEN3_BROMIX_CLOCKS_BUILDER::~FABGEN3_BROMIX_CLOCKS_BUILDER() {}

// Common first step of the loops over clock buffers. On false the outputs must not be used: the
// gid may be the illegal one and the kind may be unset. The report wording is passed in so that
// each caller keeps its own, and a null loc skips the position lookup.
bool FABGEN3_BROMIX_CLOCKS_BUILDER::read_clkbuf(const DEV_ELEMENT_DESC* elem_desc, unsigned instance,
                                                const char* phys_impl_text, uint32_t* gid, int* phys_impl,
                                                DEV_LOCATION* loc) const {
  *gid = m_die_info->get_gid_of_instance(elem_desc, instance);
  if (!FABGEN3_CHECK(*gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID")) return false;
  if (!FABGEN3_CHECK(m_die_info->get_int_data(*gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, phys_impl), phys_impl_text))
    return false;
  if (loc != nullptr) m_die_info->get_location_of_gid(*gid, *loc);
  return true;
}

// Counts the GCLK buffers of each edge and records the lowest z among QCLK buffers that share a
// position. It compares with m_max_x and m_max_y, which must be set by then. The counters are not
// reset here, so a second run would double them.
void FABGEN3_BROMIX_CLOCKS_BUILDER::scan_clkbufs() {
  const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(kElementClkbuf);
  if (!FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL")) return;
  const unsigned num_clkbufs = m_die_info->get_num_instances(elem_desc);
  for (unsigned i = 0; i < num_clkbufs; ++i) {
    uint32_t gid = DEV_ILLEGAL_GLOBAL_ID;
    int phys_impl = -1;
    DEV_LOCATION loc;
    // A buffer whose kind cannot be read is counted nowhere.
    if (!read_clkbuf(elem_desc, i, kPhysImplText, &gid, &phys_impl, &loc)) continue;
    const uint32_t x = static_cast<uint32_t>(loc[DEV_LOCATION_X]);
    const uint32_t y = static_cast<uint32_t>(loc[DEV_LOCATION_Y]);
    const uint32_t z = static_cast<uint32_t>(loc[DEV_LOCATION_Z]);
    if (phys_impl == kPhysImplGclk) {
      if (x == 0)
        ++m_num_left_gclks;
      else if (x == m_max_x)
        ++m_num_right_gclks;
      else if (y == 0)
        ++m_num_bottom_gclks;
      else if (y == m_max_y)
        ++m_num_top_gclks;
      else
        FABGEN3_REPORT("Invalid GCLK location.");
    } else if (phys_impl == kPhysImplQclk) {
      if (x == 0 || x == m_max_x) {
        if (y == 1 || y == m_max_y - 1) FABGEN3_REPORT("Corner QCLKs not yet supported.");
      } else if (y != 0 && y != m_max_y) {
        FABGEN3_REPORT("Invalid QCLK location.");
      }
      // Entered whatever the check gave.
      const auto inserted = m_qclk_location_min_z_map.emplace(location_key(x, y), z);
      // The emplace above keeps the first z seen, so a smaller one that arrives later has to
      // replace it: z values 6, 4 and 5 leave 4. calculate_clkbuf_index takes its z relative to
      // this minimum.
      if (!inserted.second && z < inserted.first->second) inserted.first->second = z;
    } else if (!is_passive_clkbuf(phys_impl)) {
      FABGEN3_REPORT("unknown Bromix clock buffer physical implementation");
    }
  }
}

void FABGEN3_BROMIX_CLOCKS_BUILDER::create_clkbuf_maps(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                       MEM_MAP<uint32_t, uint32_t>& gid_map) {
  // Stays null when there is no information tree or when the existing type-23 node is not an inner
  // node. Null then means that no table is written, while gid_map is filled all the same.
  ASMDB_DIRT_INNER* tables = nullptr;
  if (FABGEN3_CHECK(m_dirt != nullptr, "dirt != NULL")) {
    ASMDB_DIRT* child = m_dirt->get_child(kDirtClkbufTables);
    // The first call creates the shared parent and the second finds it, so the GCLK and QCLK
    // tables become children of one node, in call order.
    if (child == nullptr) {
      tables = FABGEN3_NEW(ASMDB_DIRT_INNER, kDirtClkbufTables);
      m_dirt->add_child(tables);
    } else {
      tables = child->get_inner();
      FABGEN3_CHECK(tables != nullptr, "dirt_23 != NULL");
    }
  }
  DEV_ELEMENT_ENUM network_element;
  int phys_impl_of_kind;
  if (block_type == kBlockGclk) {
    network_element = kElementGclkNetwork;
    phys_impl_of_kind = kPhysImplGclk;
  } else if (block_type == kBlockQclk) {
    network_element = kElementQclkNetwork;
    phys_impl_of_kind = kPhysImplQclk;
  } else {
    FABGEN3_REPORT("Invalid clkbuf block type!");
    return;
  }
  const uint32_t count = fabgen_get_num_elem(network_element, m_basic_info, m_die_info);
  const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(kElementClkbuf);
  FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL");
  ASMDB_DIRT_INTEGER* table = nullptr;
  if (tables != nullptr) {
    table = FABGEN3_NEW(ASMDB_DIRT_INTEGER, static_cast<ASMDB_DIRT_TYPE>(block_type));
    tables->add_child(table);
  }

  const unsigned num_clkbufs = elem_desc != nullptr ? m_die_info->get_num_instances(elem_desc) : 0;
  for (unsigned i = 0; i < num_clkbufs; ++i) {
    uint32_t gid = DEV_ILLEGAL_GLOBAL_ID;
    int phys_impl = -1;
    if (!read_clkbuf(elem_desc, i,
                     "die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_clkbuf_phys_impl)", &gid,
                     &phys_impl, nullptr) ||
        phys_impl != phys_impl_of_kind)
      continue;
    int clkbuf_index = -1;
    if (!FABGEN3_CHECK(m_die_info->get_int_data(gid, DEV_DIE_INFO_INT_CLOCK_NETWORK_INDEX, &clkbuf_index),
                       "m_die_info->get_int_data(gid, DEV_DIE_INFO_INT_CLOCK_NETWORK_INDEX, &clkbuf_index)"))
      continue;
    // Several buffers may carry one network index: each gid gets its own entry, and the reverse
    // list below picks one of them.
    gid_map[gid] = static_cast<uint32_t>(clkbuf_index);
  }

  // Network index j lists the smallest gid that carries it; an index no buffer carries lists
  // the illegal gid.
  MEM_VECTOR<uint32_t> gid_of_index(count, DEV_ILLEGAL_GLOBAL_ID);
  // Keeps the first gid met for an index, so the smallest-gid rule depends on gid_map being walked
  // in ascending order. An index of count or more would fall outside the list and is passed over
  // here, though gid_map still holds it.
  for (const auto& entry : gid_map)
    if (entry.second < count && gid_of_index[entry.second] == DEV_ILLEGAL_GLOBAL_ID)
      gid_of_index[entry.second] = entry.first;
  // One value is written per index, the illegal gid included, so that position j in the table is
  // network j. Leaving out a hole would shift the entries after it.
  for (uint32_t j = 0; j < count; ++j) {
    FABGEN3_CHECK(gid_of_index[j] != DEV_ILLEGAL_GLOBAL_ID, "iter != gid_map.end()");
    if (table != nullptr) table->add_value(gid_of_index[j]);
  }
}

uint32_t FABGEN3_BROMIX_CLOCKS_BUILDER::get_clkmux_location(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) const {
  (void)parser;
  return 0;
}

// ================================================================ indexes

int32_t FABGEN3_BROMIX_CLOCKS_BUILDER::get_qclk_cluster_index(uint32_t x, uint32_t y) const {
  // Families 7 and 47 look the cluster up in a table; the others use the edge rule below. An
  // unknown family is reported and then also goes on to the edge rule instead of returning -1.
  switch (family_of(m_basic_info)) {
    case 7:
    case 47:
      return qclk_cluster_from_table(x, y);
    case 29:
    case 30:
    case 40:
    case 48:
      break;
    default:
      FABGEN3_REPORT("Add the new family suport here");
      break;
  }
  // The edge rule: the quarters of the vertical edges nearest the corners are clusters of
  // their own.
  const uint32_t q = m_max_y / 4;
  // With m_max_y = 100 the quarter is 25: on the left edge rows 0 to 24 are cluster 4, rows 76 to
  // 100 cluster 7, and rows 25 to 75 cluster 0. Both comparisons are strict, so rows 25 and 75
  // belong to the middle.
  if (x == 0) {
    if (y < q) return 4;
    if (y > m_max_y - q) return 7;
    return 0;
  }
  // The right edge has the same limits but is not numbered like the left: its bottom quarter is 5,
  // its top quarter 6 and its middle 2.
  if (x == m_max_x) {
    if (y < q) return 5;
    if (y > m_max_y - q) return 6;
    return 2;
  }
  // Corner positions never get this far, since the tests of the vertical edges above have already
  // settled them.
  if (y == 0) return 1;
  if (y == m_max_y) return 3;
  FABGEN3_REPORT("Invalid clkbuf location.");
  return -1;
}

// Searches the cluster table for a position. An entry's place in the table is the cluster number,
// so the order of the entries carries meaning. A missing parent, a missing table and an unlisted
// position are each reported and give -1, which callers treat as no cluster.
int32_t FABGEN3_BROMIX_CLOCKS_BUILDER::qclk_cluster_from_table(uint32_t x, uint32_t y) const {
  const ASMDB_DIRT* parent = m_dirt != nullptr ? m_dirt->get_child(kDirtQclkClusterParent) : nullptr;
  if (parent == nullptr) {
    FABGEN3_REPORT("Tell brill to add the dirt tables for this device");
    return -1;
  }
  const ASMDB_DIRT* qclk_dirt = parent->get_child(kDirtQclkClusterTable);
  if (!FABGEN3_CHECK(qclk_dirt != nullptr, "qclk_dirt != NULL")) return -1;
  // Entry i lists the row and column of cluster i's two clock-buffer positions.
  m_table_entries.clear();
  // The vector is scratch storage kept in the object for reuse; it is emptied first so that
  // entries of an earlier call cannot disturb the numbering.
  qclk_dirt->get_children(m_table_entries);
  for (std::size_t i = 0; i < m_table_entries.size(); ++i) {
    const ASMDB_DIRT* entry = m_table_entries[i];
    // Values 0 and 1 are row and column of the first position, 2 and 3 those of the second, so y
    // is compared before x. An entry 0, 12, 40, 12 matches (x, y) = (12, 0) and (12, 40).
    if ((entry->get_int_data(0) == y && entry->get_int_data(1) == x) ||
        (entry->get_int_data(2) == y && entry->get_int_data(3) == x))
      return static_cast<int32_t>(i);
  }
  std::string text;
  stl_sprintf(text,
              "It loks like the Block placement has changed. Tell brill to update the dirt tables\nsw_row = %d, "
              "sw_col = %d",
              static_cast<int>(y), static_cast<int>(x));
  FABGEN3_REPORT(text);
  return -1;
}

// GCLK indices come from plain arithmetic on the edge counts; QCLK goes from position to gid and
// from gid to network index. Each failure is reported and returns kNoIndex.
uint32_t FABGEN3_BROMIX_CLOCKS_BUILDER::calculate_clkbuf_index(uint32_t x, uint32_t y, uint32_t z,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  if (block_type == kBlockGclk) {
    // A corner belongs to its horizontal edge. z counts the edge's own buffers: past them it
    // would name the next edge's.
    uint32_t offset = 0, count = 0;
    if (y == 0) {
      offset = m_gclk_bottom_offset;
      count = m_num_bottom_gclks;
    } else if (y == m_max_y) {
      offset = m_gclk_top_offset;
      count = m_num_top_gclks;
    } else if (x == 0) {
      offset = m_gclk_left_offset;
      count = m_num_left_gclks;
    } else if (x == m_max_x) {
      offset = m_gclk_right_offset;
      count = m_num_right_gclks;
    }
    // The count is still 0 when the position lies on no edge, so this one test refuses both an
    // inner position and a z past the edge's buffers.
    if (z >= count) {
      FABGEN3_REPORT("illegal GCLK location.");
      return kNoIndex;
    }
    return offset + z;
  }
  if (block_type == kBlockQclk) {
    const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(kElementClkbuf);
    if (!FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL")) return kNoIndex;
    const auto min_z = m_qclk_location_min_z_map.find(location_key(x, y));
    if (min_z == m_qclk_location_min_z_map.end()) {
      FABGEN3_REPORT("illegal QCLK location.");
      return kNoIndex;
    }
    DEV_LOCATION loc;
    loc[DEV_LOCATION_X] = static_cast<int>(x);
    loc[DEV_LOCATION_Y] = static_cast<int>(y);
    // Turns the relative z into the die's own: where the lowest QCLK z at the position is 4, z = 1
    // asks for the buffer at z = 5.
    loc[DEV_LOCATION_Z] = static_cast<int>(z + min_z->second);
    const uint32_t gid = m_die_info->get_gid_at_location(loc, elem_desc);
    if (!FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID")) return kNoIndex;
    const auto network = m_gid_to_qclk_index_map.find(gid);
    if (network == m_gid_to_qclk_index_map.end()) {
      FABGEN3_REPORT("iter != m_gid_to_qclk_index_map.end()");
      return kNoIndex;
    }
    uint32_t index = network->second;
    // The constructor sets just one of the two flags for each family it lists. With the upper swap
    // network 40 becomes 34; with the lower one network 20 becomes 14.
    if (m_swap_upper_qclk_index_ranges) index = swap_qclk_index(kUpperQclkSwaps, index);
    if (m_swap_lower_qclk_index_ranges) index = swap_qclk_index(kLowerQclkSwaps, index);
    return index;
  }
  FABGEN3_REPORT("Unsupported clkbuf block type.");
  return kNoIndex;
}

// Takes the position from a line: the parser's own coordinates, or, with use_address_map, those
// that the family's address map gives. A missing family builder is reported in either case, but
// only the address-map path gives up because of it.
uint32_t FABGEN3_BROMIX_CLOCKS_BUILDER::calculate_clkbuf_index(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                               uint32_t z, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                               bool use_address_map) const {
  const FABGEN3_BROMIX_CLASS_FAMILY family(m_unified_builder);
  if (!family.found()) FABGEN3_REPORT("Unified Builder Missing");
  uint32_t x = static_cast<uint32_t>(parser->get_x());
  uint32_t y = static_cast<uint32_t>(parser->get_y());
  // Without the family builder, or without the block in its address map (reported there),
  // the line has no die position.
  if (use_address_map && (!family.found() || !family.read_address_map_coordinates(parser, &x, &y))) return kNoIndex;
  return calculate_clkbuf_index(x, y, z, block_type);
}

// GCLK core inputs are one per buffer and share the buffer's index. QCLK core inputs belong to
// clusters, so buffers of one cluster lead to the same four indices.
uint32_t FABGEN3_BROMIX_CLOCKS_BUILDER::calculate_corein_index(uint32_t x, uint32_t y, uint32_t z,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  if (block_type == kBlockGclk) return calculate_clkbuf_index(x, y, z, block_type);
  if (block_type == kBlockQclk) {
    const int32_t cluster = get_qclk_cluster_index(x, y);
    if (cluster < 0) return kNoIndex;  // reported
    // Past the cluster's inputs z would name the next cluster's.
    if (z >= kCoreinsPerCluster) {
      FABGEN3_REPORT("illegal QCLK location.");
      return kNoIndex;
    }
    // Cluster 3 with z = 2 gives 14. The result is not compared here with the number of clusters
    // the device has; handle_clkbuf_corein_input checks it against its list size.
    return kCoreinsPerCluster * static_cast<uint32_t>(cluster) + z;
  }
  FABGEN3_REPORT("Invalid clkbuf block type.");
  return kNoIndex;
}

uint32_t FABGEN3_BROMIX_CLOCKS_BUILDER::calculate_corein_index(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                               uint32_t z,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  return calculate_corein_index(static_cast<uint32_t>(parser->get_x()), static_cast<uint32_t>(parser->get_y()), z,
                                block_type);
}

// ================================================================ core inputs and interface lines

void FABGEN3_BROMIX_CLOCKS_BUILDER::handle_clkbuf_corein_input(uint32_t x, uint32_t y, std::string& signal_name,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                               std::string& driver_name) {
  // Drops everything from the last underscore on when CLK stands before it, so that the number
  // read next is the clock's own: GCLK3_1 becomes GCLK3 and yields 3 instead of 1. Other names
  // stay whole. The caller's string itself is changed.
  if (m_rewrite_corein_names) {
    const std::string::size_type last_underscore = signal_name.rfind('_');
    const std::string::size_type clk = signal_name.find("CLK");
    if (last_underscore != std::string::npos && clk != std::string::npos && clk < last_underscore)
      signal_name.erase(last_underscore);
  }
  // The two numbers have different roles: the signal's is the value stored in the list, the
  // driver's picks the core input at this position and so the list.
  const uint32_t n = at_end(signal_name);
  const uint32_t z = at_end(driver_name);
  MEM_VECTOR<MEM_VECTOR<uint32_t>>* mapping = nullptr;
  if (block_type == kBlockGclk)
    mapping = &m_gclk_corein_mapping;
  else if (block_type == kBlockQclk)
    mapping = &m_qclk_corein_mapping;
  else
    FABGEN3_REPORT("Invalid clkbuf block type.");
  const uint32_t corein_index = calculate_corein_index(x, y, z, block_type);
  // No list for another block type; no index after a reported lookup failure.
  if (mapping == nullptr || corein_index == kNoIndex) return;
  // Guards the append below. Numbers are kept in the order of arrival and repeats are not removed.
  if (!FABGEN3_CHECK(corein_index < mapping->size(), "corein_index < corein_mapping.size()")) return;
  (*mapping)[corein_index].push_back(n);
}

// Empties the inner lists but leaves their number alone, because the bounds checks compare an
// index with the outer size.
void FABGEN3_BROMIX_CLOCKS_BUILDER::clear_corein_inputs() {
  for (MEM_VECTOR<uint32_t>& inputs : m_gclk_corein_mapping) inputs.clear();
  for (MEM_VECTOR<uint32_t>& inputs : m_qclk_corein_mapping) inputs.clear();
}

// Writes a core-input group's record: the interface number, then a copy of the inputs gathered so
// far for its index. Inputs that arrive afterwards do not reach the record, so
// handle_clkbuf_corein_input has to have run for them first.
void FABGEN3_BROMIX_CLOCKS_BUILDER::store_corein_mapping_and_indices(ASMDB_ARCH_GROUP_BASE* group, uint32_t value) {
  if (!FABGEN3_CHECK(m_dirt != nullptr, "dirt != NULL")) return;
  const MEM_VECTOR<MEM_VECTOR<uint32_t>>* mapping = nullptr;
  if (group->get_block_type() == kBlockGclk)
    mapping = &m_gclk_corein_mapping;
  else if (group->get_block_type() == kBlockQclk)
    mapping = &m_qclk_corein_mapping;
  else
    FABGEN3_REPORT("Invalid clkbuf block type.");
  ASMDB_DIRT_INNER* record = fabgen_create_dirt_for_arch_group(m_dirt, kDirtGroupRecord, group);
  if (!FABGEN3_CHECK(record != nullptr, "dirt_node != NULL")) return;
  ASMDB_DIRT_INTEGER* number = FABGEN3_NEW(ASMDB_DIRT_INTEGER, kDirtLeimNumber);
  number->add_value(value);
  record->add_child(number);
  // Without a list for the group (another block type, an index past the lists) the
  // record's list stays empty.
  ASMDB_DIRT_INTEGER* list = FABGEN3_NEW(ASMDB_DIRT_INTEGER, kDirtCoreinList);
  // A negative group index turns into a very large unsigned value here and is refused by the
  // bounds check below, which leaves the list empty.
  const uint32_t index = static_cast<uint32_t>(group->get_index());
  if (mapping != nullptr && FABGEN3_CHECK(index < mapping->size(), "corein_index < corein_mapping.size()"))
    for (const uint32_t n : (*mapping)[index]) list->add_value(n);
  record->add_child(list);
}

// Places one line of a clock-buffer interface. A line with line_indices belongs to the first
// stage: its triple of line numbers gets a setting from the group's cache, and the lines are
// entered under that setting. A line without them carries its second-stage setting directly. The
// result tells whether a bit was placed; first_stage_setting is written for first-stage lines
// only.
bool FABGEN3_BROMIX_CLOCKS_BUILDER::handle_clkbuf_interface_leim(
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& dest_name, uint32_t leim_number,
    const uint32_t* line_indices, uint32_t setting, FABGEN_MUX_INDEX_CACHE* const* gclk_corein_caches,
    FABGEN_MUX_INDEX_CACHE* const* qclk_corein_caches, FABGEN_MUX_INDEX_CACHE* const* gclk_enout_caches,
    FABGEN_MUX_INDEX_CACHE* const* qclk_enout_caches, FABGEN_MUX_INDEX_CACHE* const* gclk_switch_0_caches,
    FABGEN_MUX_INDEX_CACHE* const* gclk_switch_1_caches, uint32_t& first_stage_setting, uint32_t faulty_entries) {
  const uint32_t z = at_end(dest_name);
  const INTERFACE_SIGNAL* signal = nullptr;
  for (const INTERFACE_SIGNAL& candidate : kInterfaceSignals) {
    if (contains(dest_name, candidate.word) ||
        (candidate.other_word != nullptr && contains(dest_name, candidate.other_word))) {
      signal = &candidate;
      break;
    }
  }
  if (signal == nullptr) {
    FABGEN3_REPORT("Unrecognized LEIM signal name.");
    return false;
  }
  const ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block(signal->block_type);
  const uint32_t index = signal->corein ? calculate_corein_index(parser, z, block_type)
                                        : calculate_clkbuf_index(parser, z, block_type, false);
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, ag(signal->type), static_cast<int>(index), block_type);
  if (!FABGEN3_CHECK(group != nullptr, "arch_group != NULL")) return false;
  const int address = parser->get_cram_bit_address();

  bool placed = false;
  if (line_indices != nullptr) {
    // The reader's arrays hold one cache per clock buffer (GCLK) or QCLK network.
    FABGEN_MUX_INDEX_CACHE* const* const arrays[] = {gclk_corein_caches, qclk_corein_caches,   gclk_enout_caches,
                                                     qclk_enout_caches,  gclk_switch_0_caches, gclk_switch_1_caches};
    // The caller must supply arrays of at least this length, one pointer per network of the
    // block's kind; this bound is what keeps the array read below in range.
    const uint32_t num_caches = signal->block_type == kBlockGclk ? m_num_gclks : m_num_qclks;
    if (!FABGEN3_CHECK(index < num_caches, "clkbuf_index < num_clkbuf_caches")) return false;
    FABGEN_MUX_INDEX_CACHE* cache =
        arrays[signal->cache_array] != nullptr ? arrays[signal->cache_array][index] : nullptr;
    if (!FABGEN3_CHECK(cache != nullptr, "index_cache != NULL")) return false;
    const uint32_t mux_index = cache->get_mux_index(line_indices);
    // Handed back before the range check, so the caller gets the setting even when the line is
    // refused below.
    first_stage_setting = mux_index;
    // A triple beyond the first stage's settings has no bit: the line writes nothing.
    const ASMDB_MUX* first_stage = group->get_mux(0, 0);
    const ASMDB_MUX* aux = group->get_aux_mux(0);
    // Both parts must be there before anything is written: without the aux mux the setting could
    // not be tied to its lines, so the bit is left out as well.
    if (FABGEN3_CHECK(first_stage != nullptr && mux_index < first_stage->get_size(), "mux_index < mux->get_size()") &&
        FABGEN3_CHECK(aux != nullptr, "aux_mux != NULL")) {
      group->set_mux_bit_value(address, mux_index, 0, 0);
      placed = true;
      // Receives the triple as filtered with faulty_entries. An entry equal to CONSTANT_LINE is
      // skipped, one beyond the aux mux is reported and skipped, and the other entries are still
      // written.
      uint32_t kept[3];
      FABGEN3_VESKA_RBA_LEIM_MAP::keep_written_entries(line_indices, faulty_entries, kept);
      for (uint32_t node = 0; node < 3; ++node) {
        const uint32_t line = kept[node];
        if (line == kNoLine || !FABGEN3_CHECK(line < aux->get_size(), "line_index < aux_mux->get_size()")) continue;
        // Two records of one connection: the aux mux notes which lines belong to this first-stage
        // setting, the selection mux which of the three nodes the line sits on.
        group->set_aux_mux_bit_value(static_cast<int>(mux_index), line, 0);
        group->set_selection_mux_bit_value(static_cast<int>(node), line, 0);
      }
    }
  } else {
    // Goes to mux 0 of stage 1, the second stage that build_clkmux_interface_archgroups adds; the
    // first-stage write above goes to stage 0.
    placed = fabgen3_set_std_bit(group, address, setting, 0, 1);
  }

  // A core-input group's record is written once, by the first line that reaches it.
  if (signal->type == kAgCorein && fabgen_get_dirt_for_arch_group(m_dirt, group) == nullptr)
    store_corein_mapping_and_indices(group, leim_number);
  return placed;
}

// Completes the interface groups that build_clocks_groups creates, whose aux muxes are as wide as
// the whole IO row although only 36 or 24 of its lines reach the clock buffers. The loops need the
// clock builder's counts, so without the family builder or the clock builder it reports and
// changes nothing.
void FABGEN3_BROMIX_IO_BUILDER::fill_in_half_populated_clkbuf_leim_archgroups(ASMDB_DIE* die) {
  const uint32_t num_hior_lines = fabgen_get_num_associated_lablines("HIOR");
  const uint32_t num_vio_lines = fabgen_get_num_associated_lablines("VIO");
  const FABGEN3_BROMIX_CLASS_FAMILY family(m_unified_builder);
  if (!family.found()) {
    FABGEN3_REPORT("Unified Builder Missing");
    return;
  }
  const FABGEN3_BROMIX_CLOCKS_BUILDER* clocks = family.get_clocks_builder();
  if (!FABGEN3_CHECK(clocks != nullptr, "clocks_builder != NULL")) return;

  // The expected holes follow the row kind that the group's line count shows; a count of
  // neither kind keeps the previous group's.
  uint32_t expected_holes = 0;
  // The group of sized_type shows the row kind through its aux mux, and the result applies to each
  // type in the list. If that group or its aux mux is missing, the index is passed over for all of
  // them.
  const auto fill = [&](int sized_type, uint32_t index, int block_type, std::initializer_list<int> types) {
    const ASMDB_ARCH_GROUP_STD* sized =
        m_fill_in_groups.find(die, ag(sized_type), static_cast<int>(index), block(block_type));
    if (!FABGEN3_CHECK(sized != nullptr, "arch_group != NULL")) return;
    const ASMDB_MUX* aux = sized->get_aux_mux(0);
    if (!FABGEN3_CHECK(aux != nullptr, "aux_mux != NULL")) return;
    // With 60 horizontal lines, for instance, 60 - 36 leaves 24 expected holes. Should both row
    // kinds have the same line count, the horizontal rule applies.
    if (aux->get_size() == num_hior_lines)
      expected_holes = num_hior_lines - kHiorClkbufLines;
    else if (aux->get_size() == num_vio_lines)
      expected_holes = num_vio_lines - kVioClkbufLines;
    for (const int type : types)
      fill_in_half_populated_leim_archgroup(die, ag(type), static_cast<int>(index), block(block_type), 1,
                                            expected_holes, 0);
  };
  // The four GCLK groups of one index are built with the same line count, so ENOUT can stand for
  // them all. QCLK core inputs are measured on themselves further down, because they are indexed
  // by cluster and not by network.
  for (uint32_t i = 0; i < clocks->m_num_gclks; ++i)
    fill(kAgEnout, i, kBlockGclk, {kAgEnout, kAgCorein, kAgSwitch0Select, kAgSwitch1Select});
  for (uint32_t i = 0; i < clocks->m_num_qclks; ++i) fill(kAgEnout, i, kBlockQclk, {kAgEnout});
  for (uint32_t i = 0; i < kCoreinsPerCluster * clocks->m_num_qclk_clusters; ++i)
    fill(kAgCorein, i, kBlockQclk, {kAgCorein});
}

// ================================================================ build phase

void FABGEN3_BROMIX_CLOCKS_BUILDER::build_clocks_groups(ASMDB_DIE* die) {
  // Row kinds: a buffer on a horizontal edge is fed by a vertical IO row ("VIO"), one on a
  // vertical edge by a horizontal row ("HIOR"). The first stage has three lines a setting.
  const uint32_t num_hior_lines = fabgen_get_num_associated_lablines("HIOR");
  const uint32_t num_vio_lines = fabgen_get_num_associated_lablines("VIO");
  // Division rounded up: 36 lines give (36 + 2) / 3 = 12 first-stage settings, and 24 lines give
  // 8.
  const uint32_t hior_first_stage = (kHiorClkbufLines + 2) / 3;
  const uint32_t vio_first_stage = (kVioClkbufLines + 2) / 3;

  CERR << "CLKBUF_ENABLE_MODE_BROMIX\n";
  // The enable mode is one unindexed group per kind with a mux for each network, whereas the
  // interface groups are one group per index. A reader therefore names a network by mux number
  // here and by group index there.
  const std::pair<int, uint32_t> enable_modes[] = {{kBlockGclk, m_num_gclks}, {kBlockQclk, m_num_qclks}};
  for (const auto& enable_mode : enable_modes) {
    ASMDB_ARCH_GROUP_STD* group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, ag(kAgEnableMode), enable_mode.second, 1u, -1, block(enable_mode.first));
    ASMDB_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_ENCODED_MUX, 2u);
    group->add_mux(mux, 0);
    FABGEN3_DELETE(mux);
    die->add_arch_group(group);
  }

  const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(kElementClkbuf);
  const unsigned num_clkbufs =
      FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL") ? m_die_info->get_num_instances(elem_desc) : 0;
  // Several QCLK buffers can share a cluster, whose four core-input groups must be made just once;
  // the flag is set by the first buffer that makes them.
  MEM_VECTOR<bool> cluster_done(m_num_qclk_clusters, false);
  for (unsigned i = 0; i < num_clkbufs; ++i) {
    uint32_t gid = DEV_ILLEGAL_GLOBAL_ID;
    int phys_impl = -1;
    DEV_LOCATION loc;
    // A buffer whose data cannot be read gets no groups.
    if (!read_clkbuf(elem_desc, i, kPhysImplText, &gid, &phys_impl, &loc)) continue;
    const uint32_t x = static_cast<uint32_t>(loc[DEV_LOCATION_X]);
    const uint32_t y = static_cast<uint32_t>(loc[DEV_LOCATION_Y]);
    uint32_t num_lines = 0, first_stage = 0;
    bool on_edge = true;
    // The y test comes first, so a buffer in a corner counts as lying on the horizontal edge and
    // gets the vertical row's line count.
    if (y == 0 || y == m_max_y) {
      num_lines = num_vio_lines;
      first_stage = vio_first_stage;
    } else if (x == 0 || x == m_max_x) {
      num_lines = num_hior_lines;
      first_stage = hior_first_stage;
    } else {
      FABGEN3_REPORT("Invalid clkbuf location.");
      on_edge = false;
    }

    if (phys_impl == kPhysImplGclk || phys_impl == kPhysImplQclk) {
      // Groups are indexed by the network number as the die data gives it; the range swaps are
      // applied on the lookup side, in calculate_clkbuf_index. A buffer off the edges has no line
      // count and is skipped even when its number can be read.
      int network_index = -1;
      if (!FABGEN3_CHECK(m_die_info->get_int_data(gid, DEV_DIE_INFO_INT_CLOCK_NETWORK_INDEX, &network_index),
                         "die_info->get_int_data(gid, DEV_DIE_INFO_INT_CLOCK_NETWORK_INDEX, &temp_clkbuf_index)") ||
          !on_edge)
        continue;
      if (phys_impl == kPhysImplGclk) {
        for (const int type : {kAgEnout, kAgCorein, kAgSwitch0Select, kAgSwitch1Select})
          build_clkmux_interface_archgroups(die, network_index, block(kBlockGclk), ag(type), num_lines, first_stage,
                                            kSecondStageSize);
        continue;
      }
      build_clkmux_interface_archgroups(die, network_index, block(kBlockQclk), ag(kAgEnout), num_lines, first_stage,
                                        kSecondStageSize);
      // A cluster's core inputs take the row kind of its first buffer; a location outside
      // every cluster has no core-input groups.
      const int32_t cluster = get_qclk_cluster_index(x, y);
      // The edge rule can return clusters 4 to 7 on a device whose layout has just 4, so the
      // cluster is bounded before it is used as a position in cluster_done.
      if (cluster < 0 || static_cast<uint32_t>(cluster) >= m_num_qclk_clusters || cluster_done[cluster]) continue;
      // Cluster 2 gets indices 8 to 11, the same numbers that calculate_corein_index gives for z =
      // 0 to 3.
      for (uint32_t k = 0; k < kCoreinsPerCluster; ++k)
        build_clkmux_interface_archgroups(die, static_cast<int>(kCoreinsPerCluster * cluster + k), block(kBlockQclk),
                                          ag(kAgCorein), num_lines, first_stage, kSecondStageSize);
      cluster_done[cluster] = true;
    } else if (!is_passive_clkbuf(phys_impl)) {
      FABGEN3_REPORT("unknown Bromix clock buffer physical implementation");
    }
  }

  CERR << "CLKBUF_INTERFACE_ENOUT_INVERT_BROMIX\n";
  // The invert groups hold one bit per network under index -1, so the network index is the bit
  // number that handle_prog_invert sets.
  die->add_arch_group(FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, ag(kAgEnoutInvert), m_num_gclks, true, -1, block(kBlockGclk)));
  die->add_arch_group(FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, ag(kAgEnoutInvert), m_num_qclks, true, -1, block(kBlockQclk)));
  CERR << "CLKBUF_INTERFACE_SWITCH_SELECT_INVERT_BROMIX\n";
  die->add_arch_group(
      FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, ag(kAgSwitch0Invert), m_num_gclks, true, -1, block(kBlockGclk)));
  die->add_arch_group(
      FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, ag(kAgSwitch1Invert), m_num_gclks, true, -1, block(kBlockGclk)));
}

// Builds the two-stage group of one interface signal. Stage 0 has a setting per triple of row
// lines, stage 1 has second_stage_size settings. The aux and selection muxes span all num_lines
// lines of the row and get their entries line by line in handle_clkbuf_interface_leim.
void FABGEN3_BROMIX_CLOCKS_BUILDER::build_clkmux_interface_archgroups(ASMDB_DIE* die, int index,
                                                                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                      ASMDB_ARCH_GROUP_TYPE type, uint32_t num_lines,
                                                                      uint32_t first_stage_size,
                                                                      uint32_t second_stage_size) {
  FABGEN3_CHECK(block_type == kBlockGclk || block_type == kBlockQclk,
                "block_type == BLOCK_CLKBUF_GCLK || block_type == BLOCK_CLKBUF_QCLK");
  ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, 1u, 2u, index, block_type);
  // The group keeps a copy of each mux given to add_mux and takes the aux and selection muxes.
  ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lines);
  // The mapped mux takes aux at construction, so aux has to be created first. Only the first stage
  // is deleted below, since aux has gone to the group by then.
  ASMDB_MAPPED_SIMPLE_MUX* first_stage = FABGEN3_NEW(ASMDB_MAPPED_SIMPLE_MUX, first_stage_size, aux);
  group->add_mux(first_stage, 0);
  group->add_aux_mux(aux, 0);
  FABGEN3_DELETE(first_stage);
  group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lines), 0);
  ASMDB_SIMPLE_MUX* second_stage = FABGEN3_NEW(ASMDB_SIMPLE_MUX, second_stage_size);
  group->add_mux(second_stage, 1);
  FABGEN3_DELETE(second_stage);
  die->add_arch_group(group);
}

// ================================================================ clock-spine "$CRAM" reader

bool FABGEN3_BROMIX_CLOCKS_BUILDER::read_rba_cram_clockspine(FABGEN_RBA_FILE& file,
                                                             FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                             ASMDB_DIE* die) {
  // The runs in order: lines tied to a supply (a name, then `pairs` pairs of source and node
  // names), lines of "P10" nodes (a node name and a token), and the spine-clock lines.
  enum RUN_KIND { kSupplyTied, kP10Node, kSpineClock };
  struct RUN {
    const char* prefix;
    RUN_KIND kind;
    // Includes the first pair, which is read into named tokens. The next field lets the text NA
    // count as a supply too.
    unsigned pairs;
    bool na_is_supply;
  };
  // The array order is the order in which the runs are expected. An absent run is passed over
  // because its prefix does not match. A prefix that turns up after its run has gone by is not
  // read here and stays current for the caller.
  static const RUN kRuns[] = {
      {"C_SP_ROWCLK_1", kSupplyTied, 4, false}, {"C_SP_ROWCLK_2", kP10Node, 0, false},
      {"C_SP_SCLK", kSpineClock, 0, false},     {"C_SP_VIOCLK_1", kSupplyTied, 4, false},
      {"C_SP_VIOCLK_2", kP10Node, 0, false},    {"C_SP_REFCLK_1", kSupplyTied, 3, true},
      {"C_SP_REFCLK_2", kP10Node, 0, false},
  };
  // The token strings live in the object and are overwritten by each line, so a value needed after
  // the line, such as the mux key, has to be copied.
  std::string& name = m_tokens[0];
  std::string& source_0 = m_tokens[1];
  std::string& node_0 = m_tokens[2];
  std::string& scratch = m_tokens[3];
  // Mux key -> bit address of the one spine-clock line that becomes its default bit.
  MEM_UNORDERED_MAP<std::string, int> spine_clock_bits;

  bool more = true;
  for (const RUN& run : kRuns) {
    while (more && parser->get_prefix() == run.prefix) {
      // Taken while the parser still stands on this line, before read_rba_cram_prefix moves it on.
      const int address = parser->get_cram_bit_address();
      // A line cut short writes nothing.
      const FABGEN3_REFUSED_TOKENS refused(file);
      switch (run.kind) {
        case kSupplyTied:
          // With 4 pairs nine tokens are read: the name, the first source and node, and three more
          // pairs that are only read past. The count must match the line, or the next prefix would
          // be taken from the middle of it.
          file >> name >> source_0 >> node_0;
          for (unsigned pair = 1; pair < run.pairs; ++pair) file >> scratch >> scratch;
          if (refused.any()) break;
          if (contains(source_0, "VCC") || contains(source_0, "VSS") ||
              (run.na_is_supply && contains(source_0, "NA"))) {
            // Reports a node of another kind but does not hold the bit back: the source alone
            // decides.
            FABGEN3_CHECK(contains(node_0, "P10"), "strstr(node_name[0].c_str(), \"P10\")");
            die->add_default_bit(address);
          }
          break;
        case kP10Node:
          file >> node_0 >> scratch;
          if (refused.any()) break;
          if (contains(node_0, "P10")) die->add_default_bit(address);
          break;
        case kSpineClock:
          // The last "VCC" line of a key wins; without one, its first "PCLK" line.
          file >> name >> source_0;
          if (refused.any()) break;
          // Assignment lets a VCC line overwrite the entry, while emplace leaves an existing one
          // alone. For one key, PCLK at 10, VCC at 20, VCC at 30 and PCLK at 40 end with 30.
          if (contains(source_0, "VCC"))
            spine_clock_bits[name] = address;
          else if (contains(source_0, "PCLK"))
            spine_clock_bits.emplace(name, address);
          break;
      }
      more = parser->read_rba_cram_prefix(file);
    }
    // The spine-clock bits can be added only after the whole run is read, since a later VCC line
    // may still replace an earlier choice.
    if (run.kind != kSpineClock || spine_clock_bits.empty()) continue;
    // An unordered map has no fixed order, so the entries are sorted by key to add the default
    // bits in a repeatable order.
    MEM_VECTOR<std::pair<std::string, int>> by_key(spine_clock_bits.begin(), spine_clock_bits.end());
    std::sort(by_key.begin(), by_key.end());
    for (const auto& key_bit : by_key) die->add_default_bit(key_bit.second);
  }
  return more;
}

// ================================================================ clock-spine "$CFF" readers

uint32_t FABGEN3_BROMIX_CLOCKS_BUILDER::line_quadrant(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) const {
  // Quadrants run clockwise: 0 upper left, 1 upper right, 2 lower right, 3 lower left. With
  // m_max_x = 101 the limit is 50, so x = 50 is still left and 51 right. The number serves as the
  // bit in the corner-PLL groups.
  const uint32_t x = static_cast<uint32_t>(parser->get_x());
  const uint32_t y = static_cast<uint32_t>(parser->get_y());
  const bool right = x > m_max_x / 2;
  const bool upper = y > m_max_y / 2;
  if (upper) return right ? 1 : 0;
  return right ? 2 : 3;
}

// Sends an invert bit to the group of the signal it inverts. The table is chosen first, from the
// clock-mux kind and, for horizontal lines, the block's row. The range that holds the name's
// number then gives the group, and the distance from its start gives z, which
// calculate_clkbuf_index turns into the bit.
void FABGEN3_BROMIX_CLOCKS_BUILDER::handle_prog_invert(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                       const std::string& bit_name, bool vertical, bool sorvik) {
  const uint32_t n = at_end(bit_name);
  const INVERT_RANGE* range = nullptr;
  bool beyond = false;
  if (vertical) {
    range = sorvik ? find_invert_range(kInvertTableM, n) : find_invert_range(kInvertTableV, n);
    beyond = range == nullptr;
  } else {
    // The block's row: from the address map of the family builder of the line's family, or
    // the line's own Y.
    const int family_number = family_of(m_basic_info);
    const FABGEN3_BROMIX_CLASS_FAMILY family(m_unified_builder);
    // Stands for families that read no row from an address map, such as 29 and 30; a map lookup
    // below overwrites it.
    uint32_t row = static_cast<uint32_t>(parser->get_y());
    const FABGEN3_BROMIX_ADDRESS_MAP* addr_map = nullptr;
    bool mapped = false;
    if (sorvik) {
      // The caller's flag and the device's family have to agree. With another family the mismatch
      // is reported and the line's own Y is used.
      mapped = family_number == 40;
      if (!mapped)
        FABGEN3_REPORT("Unexpected Family");
      else if (family.get_sorvik() != nullptr)
        addr_map = family.get_sorvik()->m_addr_map;
    } else if (family_number == 48) {
      mapped = true;
      if (family.get_bromix() != nullptr) addr_map = family.get_bromix()->m_addr_map;
    } else if (family_number == 7 || family_number == 47) {
      mapped = true;
      if (family.get_molta() != nullptr) addr_map = family.get_molta()->m_addr_map;
    } else if (family_number == 40) {
      FABGEN3_REPORT("This family has its own function");
      row = 0;
    }
    if (mapped) {
      // Without that family builder, or without the block in its map, the line has no row.
      if (addr_map == nullptr) {
        FABGEN3_REPORT("Unified Builder Missing");
        return;
      }
      // Only the row is needed from this lookup; calculate_clkbuf_index reads the mapped position
      // again for itself.
      uint32_t x = 0;
      if (!FABGEN3_CHECK(addr_map->get(parser, nullptr, &x, &row),
                         "this->m_addr_map->get(rba_line_parser, NULL, out_x, out_y)"))
        return;
    }
    // Same quarter rule as in get_qclk_cluster_index: with m_max_y = 100, rows 0 to 24 and 76 to
    // 100 are outer. Outer rows know the numbers 0 to 9, middle rows 0 to 31.
    const uint32_t q = m_max_y / 4;
    const bool outer_row = row < q || row > m_max_y - q;
    range = outer_row ? find_invert_range(kInvertTableO, n) : find_invert_range(kInvertTableM, n);
    beyond = range == nullptr;
  }
  if (beyond) {
    CERR << bit_name << "\n";
    FABGEN3_REPORT("Unsupported LEIM programmable invert bit index.");
    return;
  }
  // A known number without a group ends here silently, unlike one beyond the table.
  if (range->type == 0) return;
  ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, ag(range->type), -1, block(range->block_type));
  // In kInvertTableV n = 26 lies in 24 to 27, so z is 2 and the bit is the GCLK index for z = 2 at
  // the line's mapped position.
  const uint32_t bit = calculate_clkbuf_index(parser, n - range->first, block(range->block_type), true);
  if (group == nullptr || bit == kNoIndex) return;
  fabgen3_set_dumb_bit(group, parser->get_cram_bit_address(), bit);
}

namespace {

// Sets bit `bit` of the DUMB group (type, index) of the DPA block, when the group exists.
void set_dpa_dumb_bit(ASMDB_DIE* die, int type, int index, int address, uint32_t bit) {
  ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, ag(type), index, block(kBlockDpa));
  if (group != nullptr) fabgen3_set_dumb_bit(group, address, bit);
}

// A corner PLL's clock and load enable ("CR_ENCLKBUF0", "CR_ENCLKBUF1"): the name's number is
// the group's index. Another number ("CR_ENCLKBUF10", which holds "CR_ENCLKBUF1") names
// neither group: reported, no bit.
void set_corner_pll_clock_enable(ASMDB_DIE* die, const std::string& bit_name, int address, uint32_t quadrant) {
  const uint32_t index = at_end(bit_name);
  if (!FABGEN3_CHECK(index <= 1, "Illegal RBA bit type")) return;
  set_dpa_dumb_bit(die, kAgDpaEnableCornerPllFclk, static_cast<int>(index), address, quadrant);
}

}  // namespace

// Reads three runs in file order: enable modes; inverts with test and DPA bits; selects. Each loop
// takes lines while the name fits and leaves the first foreign line to the next loop or to the
// caller. The sorvik flag affects the middle run alone, changing how inverts are looked up and
// leaving the DPA bits out.
bool FABGEN3_BROMIX_CLOCKS_BUILDER::read_cff_clockspine_runs(FABGEN_RBA_FILE& file,
                                                             FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                             bool sorvik) {
  std::string& setting_token = m_tokens[0];
  std::string& bit_name = m_tokens[1];
  std::string& scratch = m_tokens[2];
  bool more = true;

  // Enable-mode lines.
  while (more && (parser->get_cff_name() == "C_H_CLKMUX" || parser->get_cff_name() == "C_V_CLKMUX")) {
    // The setting is the third token and the bit name the fourth; the first two are only read
    // past.
    file >> scratch >> scratch >> setting_token >> bit_name;
    if (contains(bit_name, "CR_GENSEL") || contains(bit_name, "CR_QENSEL")) {
      const int address = parser->get_cram_bit_address();
      // The same address is registered as a default bit and also placed in the enable-mode group
      // below; the default stays even when that group or the network index is not found.
      die->add_default_bit(address);
      const ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block(contains(bit_name, "CR_GENSEL") ? kBlockGclk : kBlockQclk);
      const uint32_t mux_number = calculate_clkbuf_index(parser, at_end(bit_name), block_type, true);
      ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, ag(kAgEnableMode), -1, block_type);
      if (group != nullptr && mux_number != kNoIndex)
        fabgen3_set_std_bit(group, address, at_end(setting_token), mux_number, 0);
    }
    more = parser->read_rba_cff_prefix(file);
  }

  // Invert, test and (BROMIX and MOLTA) DPA clock-mux lines.
  while (more && (parser->get_cff_name() == "C_NFH_CLKMUX" || parser->get_cff_name() == "C_NFV_CLKMUX")) {
    file >> bit_name;
    const int address = parser->get_cram_bit_address();
    // A DPA clock-mux bit of a line without RBA row is bit 1.
    const uint32_t top_or_bottom_bit = parser->get_rba_y() == -1 ? 1 : 0;
    // The order of these tests matters, since each looks for text anywhere in the name:
    // CR_DPACKNTRI_ has to come before CR_DPACKNTRI, which it contains, or top and bottom bits
    // would be taken for corner-PLL ones. A name that fits no test writes no bit.
    if (contains(bit_name, "CR_PROG_INV")) {
      handle_prog_invert(parser, die, bit_name, parser->get_cff_name() == "C_NFV_CLKMUX", sorvik);
    } else if (contains(bit_name, "CR_ENGOUTCTRL") || contains(bit_name, "CR_ENQOUTCTRL")) {
      // Output-enable control: nothing to set.
    } else if (contains(bit_name, "TEST_SYN")) {
      die->add_default_bit(address);
    } else if (sorvik) {
      // SORVIK has its DPA clock-mux lines of its own ("C_DPALVDS_MUX").
    } else if (contains(bit_name, "CR_DPACLKMX")) {
      // The letter T or B chooses group 0 or 1, while the presence of an RBA row chooses the bit
      // within it.
      if (contains(bit_name, "CR_DPACLKMXT"))
        set_dpa_dumb_bit(die, kAgDpaSelectCenterPll, 0, address, top_or_bottom_bit);
      else if (contains(bit_name, "CR_DPACLKMXB"))
        set_dpa_dumb_bit(die, kAgDpaSelectCenterPll, 1, address, top_or_bottom_bit);
      else
        FABGEN3_REPORT("Illegal RBA bit type");
    } else if (contains(bit_name, "CR_DPACKNTRI_")) {
      if (contains(bit_name, "CR_DPACKNTRI_T"))
        set_dpa_dumb_bit(die, kAgDpaEnableCenterPlls, 0, address, top_or_bottom_bit);
      else if (contains(bit_name, "CR_DPACKNTRI_B"))
        set_dpa_dumb_bit(die, kAgDpaEnableCenterPlls, 1, address, top_or_bottom_bit);
      else
        FABGEN3_REPORT("Illegal RBA bit type");
    } else if (contains(bit_name, "CR_DPACKNTRI")) {
      // Only names without an underscore after CR_DPACKNTRI get here. The position decides the
      // bit: a line in the upper right quadrant sets bit 1 of the one unindexed group.
      set_dpa_dumb_bit(die, kAgDpaEnableCornerPll, -1, address, line_quadrant(parser));
    } else if (contains(bit_name, "CR_ENCLKBUF1") || contains(bit_name, "CR_ENCLKBUF0")) {
      set_corner_pll_clock_enable(die, bit_name, address, line_quadrant(parser));
    }
    more = parser->read_rba_cff_prefix(file);
  }

  // Select lines.
  while (more && (parser->get_cff_name() == "C_GCLK_SEL" || parser->get_cff_name() == "C_QCLK_SEL" ||
                  parser->get_cff_name() == "C_QCLK_CORNER_SEL")) {
    // Only the fourth token matters here. Select bits are plain default bits and go to no group.
    file >> scratch >> scratch >> scratch >> bit_name;
    if (contains(bit_name, "CR_GCLKMUXSEL") || (contains(bit_name, "CR_GCK") && contains(bit_name, "DECIN")) ||
        (contains(bit_name, "CR_QCK") && contains(bit_name, "DECIN")))
      die->add_default_bit(parser->get_cram_bit_address());
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}

bool FABGEN3_BROMIX_CLOCKS_BUILDER::read_rba_cff_clockspine(FABGEN_RBA_FILE& file,
                                                            FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  return read_cff_clockspine_runs(file, parser, die, false);
}

// Leaves the DPA clock-mux bits out, so read_rba_cff_dpa_clockspine_sorvik has to take them from
// their own run.
bool FABGEN3_BROMIX_CLOCKS_BUILDER::read_rba_cff_clockspine_sorvik(FABGEN_RBA_FILE& file,
                                                                   FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                   ASMDB_DIE* die) {
  return read_cff_clockspine_runs(file, parser, die, true);
}

// Top and bottom each have one group whose single mux holds both select and enable: settings 0 and
// 1 are the selects, 2 is the enable. Corner-PLL lines go to the same groups as in the shared
// reader.
bool FABGEN3_BROMIX_CLOCKS_BUILDER::read_rba_cff_dpa_clockspine_sorvik(FABGEN_RBA_FILE& file,
                                                                       FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                       ASMDB_DIE* die) {
  std::string& bit_name = m_tokens[1];
  bool more = true;
  while (more && parser->get_cff_name() == "C_DPALVDS_MUX") {
    file >> bit_name;
    const int address = parser->get_cram_bit_address();
    // The DPA clock mux is the top or bottom selection group.
    int selection = 0;
    uint32_t setting = 0;
    if (contains(bit_name, "CR_DPACLKMX")) {
      if (contains(bit_name, "CR_DPACLKMX_T"))
        selection = kAgSorvikDpaCenterPllTop;
      else if (contains(bit_name, "CR_DPACLKMX_B"))
        selection = kAgSorvikDpaCenterPllBottom;
      else
        FABGEN3_REPORT("Illegal RBA bit type");
      // CR_DPACLKMX_T1 gives setting 1 of the top group. The number is also read for a name that
      // is neither T nor B, but no group is selected then and nothing is written.
      setting = at_end(bit_name);
      // The select is the code's bits 0 and 1; bit 2 is the enable's ("CR_DPACKNTRI_T").
      if (selection != 0 && !FABGEN3_CHECK(setting <= 1, "Illegal RBA bit type")) selection = 0;
    } else if (contains(bit_name, "CR_DPACKNTRIT") || contains(bit_name, "CR_DPACKNTRIB") ||
               contains(bit_name, "CR_DPACKNTRI_T") || contains(bit_name, "CR_DPACKNTRI_B")) {
      const bool top = contains(bit_name, "CR_DPACKNTRIT") || contains(bit_name, "CR_DPACKNTRI_T");
      selection = top ? kAgSorvikDpaCenterPllTop : kAgSorvikDpaCenterPllBottom;
      // Fixed, because an enable line carries no select number; it takes the place after the
      // selects 0 and 1.
      setting = 2;
    } else if (contains(bit_name, "CR_DPACKNTRI")) {
      // Has to follow the top and bottom spellings, since this shorter text is part of those names
      // too.
      set_dpa_dumb_bit(die, kAgDpaEnableCornerPll, -1, address, line_quadrant(parser));
    } else if (contains(bit_name, "CR_ENCLKBUF1") || contains(bit_name, "CR_ENCLKBUF0")) {
      set_corner_pll_clock_enable(die, bit_name, address, line_quadrant(parser));
    }
    // Zero stands for no selection group: the line was of another kind, or its name or number was
    // refused above.
    if (selection != 0) {
      ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, ag(selection), -1, block(kBlockDpa));
      if (group != nullptr) fabgen3_set_std_bit(group, address, setting, 0, 0);
    }
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}
