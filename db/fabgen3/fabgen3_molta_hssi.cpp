// Turns the transceiver lines of a MOLTA RBA file into bit addresses stored in the die's arch
// groups, and builds the index maps this needs. Construction fills one gid map per block type and
// then ranks the hard IPs of each side; the later lookups rest on those maps. A "$CFF" line names
// a quad, so get_hssi_index turns quad, block type and channel into a die-wide instance, while a
// "$DPRIO" line writes the local group at the channel itself. Both kinds of line go through
// offer_to_handlers, where the first handler to accept the name chooses group and setting. The
// DPRIO translation table has to be filled before the PCS "$CFF" lines are read, because their CSR
// names are looked up in it.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_molta_hssi"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_molta_hssi.h"
// clang-format on

#include "fabgen3_hssi_quad_bits.h"
#include "fabgen3_refused_tokens.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using BUILDER = FABGEN3_MOLTA_HSSI_BUILDER;
using GID_MAP = FABGEN3_HSSI_BUILDER::GID_MAP;
// Marks a failed index lookup. The write helpers below drop it without a further report, so a
// failed lookup can be passed straight to them.
constexpr uint32_t NO_INDEX = FABGEN3_HSSI_BUILDER::NO_INDEX;
constexpr std::size_t npos = std::string::npos;

// The block types, group types and tree nodes are written as plain numbers in this code; these
// casts give them their enum types.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_DIRT_TYPE DIRT(int t) { return static_cast<ASMDB_DIRT_TYPE>(t); }

// Matches the text anywhere in the name, not just at its start. Tables searched with it therefore
// depend on the order of their rows.
bool has(const std::string& name, const char* text) { return name.find(text) != npos; }

// ---------------------------------------------------------------- gid maps

struct GID_MAP_ROW {
  // The map to fill, as a member pointer, so that building the maps and looking up an instance can
  // both walk this one table.
  GID_MAP BUILDER::*member;
  // The key by which get_hssi_index finds the map again. Each type placed by kPlacementRows needs
  // a row here too.
  int block_type;
  // Separates blocks that share an element: element 694 is listed with 458, 459 and 460, and each
  // of them fills a map of its own.
  int phys_impl;
  int element;
};
// In this order: the gid lists under the tree's node 23 follow it.
const GID_MAP_ROW kGidMapRows[] = {
    {&BUILDER::m_gid_to_quad_map, 65, 470, 397},
    {&BUILDER::m_gid_to_quad_central, 68, 459, 587},
    {&BUILDER::m_gid_to_tx_pcs, 218, 1, 693},
    {&BUILDER::m_gid_to_rx_pcs, 217, 1, 691},
    {&BUILDER::m_gid_to_tx_pma, 220, 458, 694},
    {&BUILDER::m_gid_to_rx_pma, 219, 458, 692},
    {&BUILDER::m_gid_to_cmu_tx_pma, 222, 459, 694},
    {&BUILDER::m_gid_to_cmu_rx_pma, 221, 459, 692},
    {&BUILDER::m_gid_to_10g_corner, 226, 1, 698},
    {&BUILDER::m_gid_to_10g_tx_pma, 224, 460, 694},
    {&BUILDER::m_gid_to_10g_rx_pma, 223, 460, 692},
    {&BUILDER::m_gid_to_10g_clkdiv, 241, 467, 696},
    {&BUILDER::m_gid_to_10g_central, 237, 460, 587},
    {&BUILDER::m_gid_to_10g_rx_cdr_pll, 234, 473, 194},
    {&BUILDER::m_gid_to_10g_lc_tank_pll, 235, 471, 194},
    {&BUILDER::m_gid_to_10g_ring_vco_pll, 236, 472, 194},
    {&BUILDER::m_gid_to_10g_refclk_divider, 225, 460, 1319},
    {&BUILDER::m_gid_to_pcie_hip, 227, 1, 695},
    {&BUILDER::m_gid_to_channel_pll, 229, 469, 194},
    {&BUILDER::m_gid_to_cmu_pll, 233, 470, 194},
    {&BUILDER::m_gid_to_clkdiv_channel, 238, 464, 696},
    {&BUILDER::m_gid_to_clkdiv_central_cmu0, 239, 465, 696},
    {&BUILDER::m_gid_to_clkdiv_central_regular, 240, 466, 696},
    {&BUILDER::m_gid_to_lc, 230, 1, 697},
    {&BUILDER::m_gid_to_lc_clkdiv, 242, 468, 696},
    {&BUILDER::m_gid_to_lc_pll, 231, 474, 194},
    {&BUILDER::m_gid_to_lc_cmu, 232, 474, 587},
    {&BUILDER::m_gid_to_refclk_divider, 72, 1, 1319},
    {&BUILDER::m_gid_to_aux, 71, 1, 589},
};

// ---------------------------------------------------------------- block placement

// How a block's y follows from its container record's y and the channel.
enum CHANNEL_RULE {
  RULE_NONE,    // channel not looked at
  RULE_DATA,    // channels 0 to 3 at +0, +3, +12, +15
  RULE_CMU,     // CMU channels 0, 1 at +6, +9
  RULE_FIXED0,  // channel must be 0
  RULE_FIXED1,  // channel must be 1
  RULE_WHOLE,   // channel must be -1
};
// As a z value in the table below it means that the block sits at the z of its container record.
constexpr int kRecord = -1;  // the coordinate stays the record's
struct PLACEMENT_ROW {
  int block_type;
  // The container whose coordinate records are searched. A block that is its own container has the
  // same number here as in block_type.
  int home_block_type;
  // Replaces the record's z unless it is kRecord, so blocks of one container at the same y are
  // told apart by z.
  int z;
  CHANNEL_RULE rule;
  int y_offset;  // for the rules that fix it
  // Passed to the location lookup together with x, y and z; it has to agree with the element under
  // which kGidMapRows files the same type.
  int element;
};
// Example: type 220 on channel 2 starts from the record of a type 65 block, takes z 138, adds 12
// to y and looks for element 694. Types 68 and 217 share z 139 but not y, since 68 sits at +6 and
// 217 at +0, +3, +12 or +15.
const PLACEMENT_ROW kPlacementRows[] = {
    {65, 65, 135, RULE_NONE, 0, 397},        {68, 65, 139, RULE_NONE, 6, 587},
    {71, 71, kRecord, RULE_WHOLE, 0, 589},   {72, 65, 149, RULE_CMU, 0, 1319},
    {217, 65, 139, RULE_DATA, 0, 691},       {218, 65, 140, RULE_DATA, 0, 693},
    {219, 65, 137, RULE_DATA, 0, 692},       {220, 65, 138, RULE_DATA, 0, 694},
    {221, 65, 137, RULE_CMU, 0, 692},        {222, 65, 138, RULE_CMU, 0, 694},
    {223, 226, 141, RULE_WHOLE, 0, 692},     {224, 226, 139, RULE_WHOLE, 0, 694},
    {225, 226, 142, RULE_WHOLE, 0, 1319},    {226, 226, kRecord, RULE_WHOLE, 0, 698},
    {227, 227, kRecord, RULE_WHOLE, 0, 695}, {229, 65, 135, RULE_DATA, 0, 194},
    {230, 230, kRecord, RULE_WHOLE, 0, 697}, {231, 230, 135, RULE_WHOLE, 0, 194},
    {232, 230, 137, RULE_WHOLE, 0, 587},     {233, 65, 135, RULE_CMU, 0, 194},
    {234, 226, 140, RULE_WHOLE, 0, 194},     {235, 226, 135, RULE_WHOLE, 0, 194},
    {236, 226, 136, RULE_WHOLE, 0, 194},     {237, 226, 138, RULE_WHOLE, 0, 587},
    {238, 65, 136, RULE_DATA, 0, 696},       {239, 65, 136, RULE_FIXED0, 6, 696},
    {240, 65, 136, RULE_FIXED1, 9, 696},     {241, 226, 137, RULE_WHOLE, 0, 696},
    {242, 230, 136, RULE_WHOLE, 0, 696},
};
// Indexed by data channel. The gap between +3 and +12 holds the two CMU channels at +6 and +9, so
// the six offsets never meet.
const int kDataOffsets[] = {0, 3, 12, 15};
const int kCmuOffsets[] = {6, 9};

// A type without a row gives null, and each caller has to handle that.
const PLACEMENT_ROW* placement_of(int block_type) {
  for (const PLACEMENT_ROW& row : kPlacementRows)
    if (row.block_type == block_type) return &row;
  return nullptr;
}

// Whether the index scheme judges the channel a bit names for a block of the type: it places a
// channel's or a CMU's block by it (refusing, with its report, one that is none of the block's)
// or places the quad's own blocks without it.
bool channel_judged_by_placement(int block_type) {
  const PLACEMENT_ROW* row = placement_of(block_type);
  // False for the fixed and whole-block rules and for an unknown type. For those, a caller with a
  // bad channel has to refuse the write itself.
  return row != nullptr && (row->rule == RULE_NONE || row->rule == RULE_DATA || row->rule == RULE_CMU);
}

// Whether a block of the type, placed for the channel, is that channel's: a CMU clock divider's
// place is fixed, and the index scheme reports another channel and places it all the same, on
// the divider of the CMU that channel is not.
bool fixed_place_is_channels(int block_type, int channel) {
  const PLACEMENT_ROW* row = placement_of(block_type);
  if (row == nullptr) return true;
  // Example: type 239 belongs to channel 0 and type 240 to channel 1, so type 240 placed for data
  // channel 2 gives false here and the "$CFF" reader writes nothing.
  if (row->rule == RULE_FIXED0) return channel == 0;
  if (row->rule == RULE_FIXED1) return channel == 1;
  return true;
}

// The home block of a target block type whose row is unknown: the quad.
int home_block_type_of(int block_type) {
  const PLACEMENT_ROW* row = placement_of(block_type);
  // The quad is just a container to search. For an unknown type get_hssi_index still reports and
  // returns -1 after the search.
  return row != nullptr ? row->home_block_type : 65;
}

// Coordinate-map record nodes.
constexpr ASMDB_DIRT_TYPE kDirtSwX = DIRT(41);
// Each of these nodes is a child of a coordinate record and holds its number as integer 0.
constexpr ASMDB_DIRT_TYPE kDirtSwY = DIRT(42);
constexpr ASMDB_DIRT_TYPE kDirtSwZ = DIRT(43);
constexpr ASMDB_DIRT_TYPE kDirtIcdIndex = DIRT(48);

// ---------------------------------------------------------------- PMA-side clock muxes

struct CLKMUXSEL_ROW {
  // Both ends are included.
  uint32_t first, last;
  // The second number answers for names that hold "DQ_", the first for all others.
  int channel, dq_channel;
};
// The ranges join without a gap from 0 to 103. Example: index 18 falls in 16 to 19 and gives
// channel 1, or channel 2 for a "DQ_" name.
const CLKMUXSEL_ROW kClkmuxselRows[] = {
    {0, 3, 3, 0},   {4, 7, 2, 1},   {8, 11, 1, 0},  {12, 15, 0, 1}, {16, 19, 1, 2}, {20, 23, 0, 3}, {24, 39, 2, 0},
    {40, 55, 0, 2}, {56, 63, 3, 0}, {64, 71, 2, 1}, {72, 79, 1, 0}, {80, 87, 0, 1}, {88, 95, 1, 2}, {96, 103, 0, 3},
};

// ---------------------------------------------------------------- reading

// RESERVED names that the PMA handlers know; every other name with "RESERVED" is dropped.
const char* const kHandledReservedNames[] = {
    "RCMUN_RESERVED18", "RCMUN_RESERVED19", "RCMUN_RESERVED3", "RCMUN_RESERVED2", "RCMUN_RESERVED16",
    "RPMA_RESERVED16",  "RCMUN_RESERVED17", "RPMA_RESERVED17", "RPMA_RESERVED3",  "RPMA_RESERVED2",
    "RPMA_RESERVED12",  "RPMA_RESERVED21",  "RPMA_RESERVED24", "RPMA_RESERVED25", "RPMA_RESERVED26",
    "RPMA_RESERVED27",  "RPMA_RESERVED28",  "RPMA_RESERVED29", "RPMA_RESERVED30", "RPMA_RESERVED31",
};

// The word "RESERVED" is searched inside the name, but the exceptions are compared whole.
// "RPMA_RESERVED2" is kept, while "RPMA_RESERVED22" is dropped.
bool is_dropped_reserved(const std::string& name) {
  if (!has(name, "RESERVED")) return false;
  for (const char* handled : kHandledReservedNames)
    if (name == handled) return false;
  return true;
}

// What read_pcs_6g_fixed_line does with a name. Several texts can share an action, and
// FIXED_NOTHING marks names that are known but write nothing.
enum FIXED_ACTION {
  FIXED_DEV_ADDR,
  FIXED_PORT_ADDR,
  FIXED_RPI,
  FIXED_HIP_RPI,
  FIXED_PCS_PWRDWN,
  FIXED_NOTHING,
  FIXED_PMA_WRPBCK,
  FIXED_PCS_WRPBCK,
  FIXED_HIP_WRPBCK,
  FIXED_HIP_BIAS_CTL,
  FIXED_HIP_MRAM_BIAS,
  FIXED_PCS_BIAS_CTL,
  FIXED_HIP_PWRDWN,
};
struct FIXED_ROW {
  // Found anywhere in the name, so a short text such as "NU" also catches longer words that
  // contain it. Moving a row past such a text changes which names reach it.
  const char* text;
  FIXED_ACTION action;
};
// The first text the name holds decides.
const FIXED_ROW kFixedRows[] = {
    {"DEV_ADDR", FIXED_DEV_ADDR},
    {"PORT_ADDR", FIXED_PORT_ADDR},
    {"PCS_RPI", FIXED_RPI},
    {"PMA_RPI", FIXED_RPI},
    {"HIP_RPI", FIXED_HIP_RPI},
    {"PCS_PWRDWN_N", FIXED_PCS_PWRDWN},
    {"NOTUSED", FIXED_NOTHING},
    {"NU", FIXED_NOTHING},
    {"PMA_WRPBCK", FIXED_PMA_WRPBCK},
    {"PCS_WRPBCK", FIXED_PCS_WRPBCK},
    {"HIP_WRPBCK", FIXED_HIP_WRPBCK},
    {"PMA_SIDE_HIP_BIAS_CTL", FIXED_HIP_BIAS_CTL},
    {"PMA_SIDE_HIP_MRAM_BIAS", FIXED_HIP_MRAM_BIAS},
    {"PMA_SIDE_RBIASDFT", FIXED_NOTHING},
    {"PMA_SIDE_PCS_BIAS_CTL", FIXED_PCS_BIAS_CTL},
    {"HIP_PWRDWN_N", FIXED_HIP_PWRDWN},
};

// What read_rba_cff_6g_pma does with a name. PMA_6G_DROP keeps a known name from being reported as
// unknown.
enum PMA_6G_ACTION {
  PMA_6G_IQCLKEN,
  PMA_6G_CLKMUXSEL,
  PMA_6G_GPLLCLK,
  PMA_6G_DROP,
  PMA_6G_RPCSBYPSS,
  PMA_6G_PMA_PCS,
  PMA_6G_RPMADIRECT,
};
struct PMA_6G_ROW {
  const char* text;
  PMA_6G_ACTION action;
};
// The first text found in the name decides, as in kFixedRows. Example: a name that holds both
// "CSR" and "RPMADIRECT" is dropped, because the "CSR" row comes first.
const PMA_6G_ROW kPma6gRows[] = {
    {"_IQCLKEN", PMA_6G_IQCLKEN},
    {"PMA_SIDE_CLKMUXSEL", PMA_6G_CLKMUXSEL},
    {"_GCLKEN", PMA_6G_GPLLCLK},
    {"RGPLLEN", PMA_6G_GPLLCLK},
    {"_IQTXRXCLKEN", PMA_6G_DROP},
    {"IQTXRXCLK_UP_DN_SEL", PMA_6G_DROP},
    {"_RPCSBYPSS", PMA_6G_RPCSBYPSS},
    {"RCMUPRBSIN", PMA_6G_PMA_PCS},
    {"WRPBCKSELIN", PMA_6G_PMA_PCS},
    {"CSR", PMA_6G_DROP},
    {"VH_QCLK_SEL", PMA_6G_DROP},
    {"_TXRXCLK_SEL", PMA_6G_DROP},
    {"_RXCLKEN", PMA_6G_DROP},
    {"_TXCLKEN", PMA_6G_DROP},
    {"_RX_SEL", PMA_6G_DROP},
    {"_TX_SEL", PMA_6G_DROP},
    {"QCLK_BOTTOM_SEL", PMA_6G_DROP},
    {"QCLK_TOP_SEL", PMA_6G_DROP},
    {"QCLK_MID_BOTTOM_SEL", PMA_6G_DROP},
    {"QCLK_MID_TOP_SEL", PMA_6G_DROP},
    {"GCLK_SEL", PMA_6G_DROP},
    {"NOTUSED", PMA_6G_DROP},
    {"NU", PMA_6G_DROP},
    {"PMASELIN", PMA_6G_PMA_PCS},
    {"RPMADIRECT", PMA_6G_RPMADIRECT},
};

// ---------------------------------------------------------------- writes

// Writes of values from the file: an instance or setting past the group is reported and
// not written.
void set_std_bit(ASMDB_ARCH_GROUP_MUXED* group, int bit_address, uint32_t setting, uint32_t instance) {
  // The lookup that gave NO_INDEX has already reported, so this stays silent.
  if (instance == NO_INDEX) return;
  if (!FABGEN3_CHECK(instance < group->get_num_instances(), "instance < arch_group->get_num_instances()")) return;
  // Mux 0 of the instance gives the number of settings, which differs between groups and bounds
  // the setting from the file.
  const ASMDB_MUX* mux = group->get_mux(instance, 0);
  if (!FABGEN3_CHECK(mux != nullptr, "mux != NULL")) return;
  if (!FABGEN3_CHECK(setting < mux->get_size(), "setting < mux->get_size()")) return;
  // The two kinds of muxed group are written through their own types. A muxed group that is
  // neither is left unwritten.
  if (ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std())
    std_group->set_mux_bit_value(bit_address, setting, instance, 0);
  else if (ASMDB_ARCH_GROUP_STLMAP* stlmap = group->cast_to_stlmap())
    stlmap->set_mux_bit_value(bit_address, setting, instance, 0);
}

// A dumb group has no settings: the instance alone names the bit, so the count is the only bound
// to check.
void set_dumb_bit(ASMDB_ARCH_GROUP_DUMB* group, int bit_address, uint32_t instance) {
  if (instance == NO_INDEX) return;
  if (!FABGEN3_CHECK(instance < group->get_count(), "instance < arch_group_dumb->get_count()")) return;
  group->set_bit_value(bit_address, instance);
}

// Turns the -1 of get_hssi_index into the value the write helpers skip. A plain cast is not enough
// to state that intent, and callers rely on comparing with NO_INDEX.
uint32_t as_index(int value) { return value < 0 ? NO_INDEX : static_cast<uint32_t>(value); }

}  // namespace

// ================================================================ construction

FABGEN3_MOLTA_HSSI_BUILDER::FABGEN3_MOLTA_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                       ASMDB_DIRT_INNER* dirt)
    : FABGEN3_HSSI_BUILDER(basic_info, die_info, dirt), m_pairs(FABGEN3_THIS_FILE) {
  // The order matters: the hard IP maps are made from m_gid_to_pcie_hip, which this call fills.
  build_hssi_gid_maps();
  build_hssi_hip_maps();
}

FABGEN3_MOLTA_HSSI_BUILDER::~FABGEN3_MOLTA_HSSI_BUILDER() {}

// ================================================================ family overrides

// Interface bits passed over silently: names with "EXTRA", and names without "HSSI".
bool FABGEN3_MOLTA_HSSI_BUILDER::ignore_hssi_interface_bit(const std::string& name) const {
  return has(name, "EXTRA") || !has(name, "HSSI");
}

// ================================================================ maps

void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_gid_maps() {
  // Each map takes a block's gid to its instance number. Selecting by element and physical
  // implementation together keeps, for instance, data and CMU blocks in separate maps.
  for (const GID_MAP_ROW& row : kGidMapRows)
    build_gid_map(this->*row.member, B(row.block_type), static_cast<DEV_PHYS_IMPL_ENUM>(row.phys_impl),
                  static_cast<DEV_ELEMENT_ENUM>(row.element));
}

// Splits the hard IPs into left and right and numbers each side by y order, from 0. The result
// answers which gid is number k of a side, the form in which a quad names its hard IP.
void FABGEN3_MOLTA_HSSI_BUILDER::build_hssi_hip_maps() {
  std::vector<FABGEN3_Y_LOC_STRUCT> left, right;
  for (const auto& entry : m_gid_to_pcie_hip) {
    DEV_LOCATION location;
    // Without die information the location keeps its initial value, and the order then falls back
    // to that of the gid map.
    if (m_die_info != nullptr) m_die_info->get_location_of_gid(entry.first, location);
    const FABGEN3_Y_LOC_STRUCT record = {entry.first, location[DEV_LOCATION_Y]};
    (is_left_gid(entry.first) ? left : right).push_back(record);
  }
  // Equal y keep their gid order.
  std::stable_sort(left.begin(), left.end(), fabgen3_compare_y_loc_struct);
  std::stable_sort(right.begin(), right.end(), fabgen3_compare_y_loc_struct);
  // The key is the rank in the sorted list, not the y. Example: a side with two hard IPs gets the
  // keys 0 and 1 whatever their distance.
  for (uint32_t k = 0; k < left.size(); ++k) m_left_gid_to_pcie_hip[k] = left[k].gid;
  for (uint32_t k = 0; k < right.size(); ++k) m_right_gid_to_pcie_hip[k] = right[k].gid;
}

// Goes from the quad's index in the file to its instance, from there to its gid, to the hard IP's
// position on that side, to the hard IP's gid and finally to its instance. A failure at any step
// gives NO_INDEX, so no other hard IP is written in its place.
uint32_t FABGEN3_MOLTA_HSSI_BUILDER::convert_quad2hip_index(uint32_t quad_icd_index) const {
  const int quad = get_hssi_index(quad_icd_index, B(65), -1);
  if (quad < 0) return NO_INDEX;
  // The map leads from gid to instance, so the way back is a search by value.
  auto find_iter = std::find_if(m_gid_to_quad_map.begin(), m_gid_to_quad_map.end(),
                                [&](const GID_MAP::value_type& e) { return e.second == static_cast<uint32_t>(quad); });
  if (!FABGEN3_CHECK(find_iter != m_gid_to_quad_map.end(), "found")) return NO_INDEX;
  const uint32_t quad_gid = find_iter->first;
  int position = 0;
  // Integer 19 of the quad is the position of its hard IP among those of its side. A quad that has
  // none is reported here.
  if (m_die_info == nullptr || !m_die_info->get_int_data(quad_gid, static_cast<DEV_DIE_INFO_INT_ENUM>(19), &position)) {
    FABGEN3_REPORT("The quad that was specified is not associated with a HIP!");
    return NO_INDEX;
  }
  // Positions start again at 0 on each side, so the quad's own side has to be chosen before the
  // lookup.
  const GID_MAP& side = is_left_gid(quad_gid) ? m_left_gid_to_pcie_hip : m_right_gid_to_pcie_hip;
  const auto index_iter = side.find(static_cast<uint32_t>(position));
  // A negative position turns into a large key in the cast above; the second test refuses it
  // whatever the map holds.
  if (index_iter == side.end() || position < 0) {
    FABGEN3_REPORT(&side == &m_left_gid_to_pcie_hip ? "index_iter != m_left_gid_to_pcie_hip.end()"
                                                    : "index_iter != m_right_gid_to_pcie_hip.end()");
    return NO_INDEX;
  }
  // From here the way is the ordinary one from gid to instance, through the map that also numbers
  // the hard IP groups.
  const uint32_t hip_gid = index_iter->second;
  if (!FABGEN3_CHECK(hip_gid != DEV_ILLEGAL_GLOBAL_ID, "hip_gid != DEV_ILLEGAL_GLOBAL_ID")) return NO_INDEX;
  const auto hip_iter = m_gid_to_pcie_hip.find(hip_gid);
  if (!FABGEN3_CHECK(hip_iter != m_gid_to_pcie_hip.end(), "find_iter != m_gid_to_pcie_hip.end()")) return NO_INDEX;
  return hip_iter->second;
}

// The index alone does not settle the channel: the same number means another channel for a "DQ_"
// name. Example: index 5 gives channel 2, or channel 1 with "DQ_".
int FABGEN3_MOLTA_HSSI_BUILDER::get_associated_channel_index(const std::string& name, uint32_t cff_index) const {
  const bool dq = has(name, "DQ_");
  for (const CLKMUXSEL_ROW& row : kClkmuxselRows)
    if (cff_index >= row.first && cff_index <= row.last) return dq ? row.dq_channel : row.channel;
  // An index above 103 gets here. The 0 returned is also a valid channel, so the report is the
  // only sign of failure.
  FABGEN3_REPORT("Found unhandled channel index PMA_SIDE_CLKMUXSEL bit in CFF section: " + name);
  return 0;
}

void FABGEN3_MOLTA_HSSI_BUILDER::debug_dump_gid_map(const GID_MAP* gid_map) const {
  // Either pointer may be null; nothing is printed then.
  if (gid_map == nullptr || m_die_info == nullptr) return;
  for (const auto& entry : *gid_map) {
    DEV_LOCATION location;
    // Prints one line per block to the error stream, in gid map order: x, y, location field 17 and
    // z.
    m_die_info->get_location_of_gid(entry.first, location);
    std::cerr << "ASM_DEBUG: " << location[DEV_LOCATION_X] << ", " << location[DEV_LOCATION_Y] << ", "
              << location[static_cast<DEV_LOCATION_ENUM>(17)] << ", " << location[DEV_LOCATION_Z] << "\n";
  }
}

bool FABGEN3_MOLTA_HSSI_BUILDER::process_hssi_interface_tables(std::string& a, std::string& b, std::string& c,
                                                               std::string& d) {
  (void)a;
  (void)b;
  (void)c;
  (void)d;
  // Accepts a table row without storing any of it; the four strings stay as they came.
  return true;
}

// ================================================================ block index

int FABGEN3_MOLTA_HSSI_BUILDER::get_hssi_index(uint32_t icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                               int channel) const {
  // Finds the container record with the file's index, moves its software location to the wanted
  // block and turns that into a gid and then an instance. Example: type 222 on CMU channel 1, with
  // a quad record at y 20, looks at z 138 and y 29 for element 694. Any failed step that clears ok
  // gives -1.
  const PLACEMENT_ROW* row = placement_of(static_cast<int>(block_type));
  // The container records; the lookup reads the tree only.
  std::vector<const ASMDB_DIRT*>& records = m_coord_map_elements;
  // The list is a member reused by every call, so it holds the previous container's records until
  // it is cleared.
  records.clear();
  const_cast<FABGEN3_MOLTA_HSSI_BUILDER*>(this)->get_dirt_coord_map_children(
      B(home_block_type_of(static_cast<int>(block_type))), records);
  DEV_LOCATION location;
  bool found = false;
  // Failures are gathered here instead of returning at once, so that one call reports each step
  // that went wrong.
  bool ok = true;
  for (const ASMDB_DIRT* record : records) {
    const ASMDB_DIRT* icd = record->get_child(kDirtIcdIndex);
    // A record without an index met before the match makes the whole lookup fail, even if a later
    // record matches.
    if (!FABGEN3_CHECK(icd != nullptr, "icd_index != NULL")) {
      ok = false;
      continue;
    }
    // The first record with the index wins; the loop ends there.
    if (icd->get_int_data(0) != icd_index) continue;
    found = true;
    const ASMDB_DIRT* x = record->get_child(kDirtSwX);
    const ASMDB_DIRT* y = record->get_child(kDirtSwY);
    const ASMDB_DIRT* z = record->get_child(kDirtSwZ);
    ok = FABGEN3_CHECK(x != nullptr, "sw_loc_x != NULL") && ok;
    ok = FABGEN3_CHECK(y != nullptr, "sw_loc_y != NULL") && ok;
    ok = FABGEN3_CHECK(z != nullptr, "sw_loc_z != NULL") && ok;
    if (x != nullptr) location[DEV_LOCATION_X] = static_cast<int>(x->get_int_data(0));
    if (y != nullptr) location[DEV_LOCATION_Y] = static_cast<int>(y->get_int_data(0));
    if (z != nullptr) location[DEV_LOCATION_Z] = static_cast<int>(z->get_int_data(0));
    break;
  }
  if (!FABGEN3_CHECK(found, "found")) ok = false;
  // Below this point the row is needed, so an unknown type ends here, after the record search has
  // made its own reports.
  if (row == nullptr) {
    FABGEN3_REPORT("Unexpected ASMDB_ARCH_GROUP_BLOCK_TYPE");
    return -1;
  }
  if (row->z != kRecord) location[DEV_LOCATION_Z] = row->z;
  // The table's offset serves RULE_NONE and the two fixed rules; the channel rules replace it
  // below.
  int y_offset = row->y_offset;
  switch (row->rule) {
    case RULE_NONE:
      break;
    case RULE_DATA:
    case RULE_CMU: {
      const bool data = row->rule == RULE_DATA;
      // A quad has four data channels and two CMU channels, each kind counted from 0. Channel 1 is
      // therefore +3 for a data block and +9 for a CMU block.
      const int count = data ? 4 : 2;
      // Another channel would land on another channel's block.
      if (channel < 0 || channel >= count) {
        FABGEN3_REPORT("Unexpected channel index");
        ok = false;
        // The lookup goes on at the container's own y so that later steps can still report, but ok
        // is already false and the answer is -1.
        y_offset = 0;
      } else {
        y_offset = data ? kDataOffsets[channel] : kCmuOffsets[channel];
      }
      break;
    }
    case RULE_FIXED0:
      // Only reports: ok is untouched and the divider of CMU 0 is still returned. A caller that
      // must not write for another channel asks fixed_place_is_channels.
      FABGEN3_CHECK(channel == 0, "channel_index == 0");
      break;
    case RULE_FIXED1:
      // As for CMU 0: the divider of CMU 1 is returned even for another channel.
      FABGEN3_CHECK(channel == 1, "channel_index == 1");
      break;
    case RULE_WHOLE:
      // A block of this kind has no channels, so callers should pass -1. Another value is
      // reported, and the block is found all the same.
      FABGEN3_CHECK(channel == -1, "channel_index == -1");
      break;
  }
  // A whole block stays at the y of its container record.
  if (row->rule != RULE_WHOLE) location[DEV_LOCATION_Y] += y_offset;
  const DEV_ELEMENT_DESC* elem_desc =
      m_basic_info != nullptr ? m_basic_info->get_element_by_enum(static_cast<DEV_ELEMENT_ENUM>(row->element))
                              : nullptr;
  // With either the element or the die information missing, the illegal gid leads to the same
  // report as an empty location.
  const unsigned gid = elem_desc != nullptr && m_die_info != nullptr
                           ? m_die_info->get_gid_at_location(location, elem_desc)
                           : DEV_ILLEGAL_GLOBAL_ID;
  if (!FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID")) ok = false;
  const GID_MAP* gid_map = nullptr;
  // The pointer is set only if the type has a row in kGidMapRows, and it is used right after the
  // loop without a test. A type added to kPlacementRows must be added there as well.
  for (const GID_MAP_ROW& map_row : kGidMapRows)
    if (map_row.block_type == row->block_type) gid_map = &(this->*map_row.member);
  const auto iter = gid_map->find(gid);
  if (!FABGEN3_CHECK(iter != gid_map->end(), "iter != gid_map->end()")) ok = false;
  // After a failed step the index would be some other block's.
  return ok ? static_cast<int>(iter->second) : -1;
}

// ================================================================ arch pairs

void FABGEN3_MOLTA_HSSI_BUILDER::build_arch_pair_typical_encoded_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                     uint32_t global_count, uint32_t local_count,
                                                                     int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                     uint32_t width) {
  // This and the next three methods hand their arguments on to m_pairs, which also answers the
  // find methods below. A pair is a global group, indexed over the die, and a local one, indexed
  // by channel or CMU within a quad.
  m_pairs.build_typical_encoded_mux(die, type, global_count, local_count, index, block_type, width);
}

void FABGEN3_MOLTA_HSSI_BUILDER::build_arch_pair_dumb(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, uint32_t global_count,
                                                      uint32_t local_count, bool flag, int index,
                                                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  m_pairs.build_dumb(die, type, global_count, local_count, flag, index, block_type);
}

void FABGEN3_MOLTA_HSSI_BUILDER::build_arch_pair_typical_stlmapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                   uint32_t global_count, uint32_t local_count,
                                                                   int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                   uint32_t bits, CODE_MAP& codes) {
  m_pairs.build_typical_stlmapped(die, type, global_count, local_count, index, block_type, bits, codes);
}

void FABGEN3_MOLTA_HSSI_BUILDER::build_arch_pair_typical_mapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                uint32_t global_count, uint32_t local_count, int index,
                                                                ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                uint32_t settings, uint32_t bits, CODE_MAP& codes) {
  m_pairs.build_typical_mapped(die, type, global_count, local_count, index, block_type, settings, bits, codes);
}

ASMDB_ARCH_GROUP_BASE* FABGEN3_MOLTA_HSSI_BUILDER::find_arch_group_base_hssi(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                             int index,
                                                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                             bool local) const {
  // The local flag picks the member of the pair: true for the group that "$DPRIO" lines write,
  // false for the one that "$CFF" lines write.
  return m_pairs.find(die, type, index, block_type, local);
}

ASMDB_ARCH_GROUP_STD* FABGEN3_MOLTA_HSSI_BUILDER::find_arch_group_std_hssi(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                           int index,
                                                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                           bool local) const {
  ASMDB_ARCH_GROUP_BASE* group = m_pairs.find(die, type, index, block_type, local);
  // Null can mean that there is no such group or that it is of another kind. The caller has to
  // test the result in both cases.
  return group != nullptr ? group->cast_to_std() : nullptr;
}

ASMDB_ARCH_GROUP_DUMB* FABGEN3_MOLTA_HSSI_BUILDER::find_arch_group_dumb_hssi(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                             int index,
                                                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                             bool local) const {
  ASMDB_ARCH_GROUP_BASE* group = m_pairs.find(die, type, index, block_type, local);
  // Gives null for a group with settings, so a caller has to know whether the type was built as a
  // dumb group.
  return group != nullptr ? group->cast_to_dumb() : nullptr;
}

ASMDB_ARCH_GROUP_STLMAP* FABGEN3_MOLTA_HSSI_BUILDER::find_arch_group_stlmap_hssi(ASMDB_DIE* die,
                                                                                 ASMDB_ARCH_GROUP_TYPE type, int index,
                                                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                                 bool local) const {
  ASMDB_ARCH_GROUP_BASE* group = m_pairs.find(die, type, index, block_type, local);
  return group != nullptr ? group->cast_to_stlmap() : nullptr;
}

void FABGEN3_MOLTA_HSSI_BUILDER::set_default_for_cff(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                     ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, uint32_t value) {
  m_pairs.set_default(die, type, index, block_type, value);
}

void FABGEN3_MOLTA_HSSI_BUILDER::set_default_for_pair(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, uint32_t value) {
  m_pairs.set_default_for_pair(die, type, index, block_type, value);
}

// ================================================================ group builders

// ================================================================ quad bit handlers

int FABGEN3_MOLTA_HSSI_BUILDER::offer_to_handlers(bool local, ASMDB_DIE* die, uint32_t quad_icd_index, int channel,
                                                  const std::string& name, int bit_address, FABGEN3_HSSI_QUAD_BIT& bit,
                                                  bool& repeat, uint32_t& pass_count) {
  // The short names refer to the fields of bit, so what a handler stores in them reaches the
  // caller. The caller then writes the bit, since the handlers are asked only for group and
  // setting.
  ASMDB_ARCH_GROUP_STLMAP*& s = bit.stlmap;
  ASMDB_ARCH_GROUP_STD*& t = bit.std_group;
  ASMDB_ARCH_GROUP_DUMB*& d = bit.dumb;
  uint32_t& v = bit.setting;
  const uint32_t q = quad_icd_index;
  // The order of the calls is part of the result: the first handler to accept the name ends the
  // search. A handler that accepts too much would hide those after it.
  if (handle_quad_tx_pcs_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v)) return TOOK_TX_PCS;
  if (handle_quad_rx_pcs_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v)) return TOOK_RX_PCS;
  if (handle_quad_cmu_pcs_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v))
    return TOOK_CMU_PCS;
  // The counting handlers: a taken share moves the line to its next pass.
  if (handle_quad_tx_pma_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v, repeat,
                                      pass_count)) {
    // The count goes up only after the handler has taken its share, so the handler sees 0 on the
    // first pass of a line and 1 on the second.
    ++pass_count;
    return TOOK_TX_PMA;
  }
  if (handle_quad_clkdiv_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v, repeat,
                                      pass_count)) {
    ++pass_count;
    return TOOK_CLKDIV;
  }
  if (handle_quad_rx_pma_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v, repeat,
                                      pass_count)) {
    ++pass_count;
    return TOOK_RX_PMA;
  }
  if (handle_quad_cmu_pma_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v))
    return TOOK_CMU_PMA;
  if (handle_quad_pll_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v, repeat, pass_count)) {
    ++pass_count;
    return TOOK_PLL;
  }
  // Both callers report the name and clear repeat on this answer.
  return TOOK_NONE;
}

// ================================================================ "$CFF" readers

bool FABGEN3_MOLTA_HSSI_BUILDER::read_rba_cff_hssi(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                   ASMDB_DIE* die) {
  // The readers run in the order of the line kinds in the section. Each takes lines while the
  // prefix is its own and leaves the parser on the first foreign one, so a kind that is absent
  // costs nothing. Once no further prefix can be read, result is false and the rest are skipped.
  bool result = true;
  if (result) result = read_rba_cff_6g_pcs(file, parser, die);
  if (result) result = read_rba_cff_10g(file, parser, die);
  if (result) result = read_rba_cff_6g_pma(file, parser, die);
  if (result) result = read_rba_cff_aux(file, parser, die);
  // The clock-mux lines carry nothing for the transceivers.
  while (result && parser->get_cff_name() == "H_CFF_PMA_CLKMUX") {
    std::string first, second;
    // The two tokens are read only to get past them; otherwise the next prefix would be taken from
    // the middle of this line.
    file >> first >> second;
    result = parser->read_rba_cff_prefix(file);
  }
  if (result) result = read_rba_cff_hip(file, parser, die);
  return result;
}

bool FABGEN3_MOLTA_HSSI_BUILDER::read_rba_cff_6g_pcs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die) {
  bool result = true;
  // Carried from line to line until a CSR line replaces them.
  int channel = 0;
  std::string translated;
  std::string name, index_text;
  while (result && parser->get_cff_name() == "H_CFF_PCS_6G") {
    // Made anew for each line before its tokens are read, so that the test below speaks of this
    // line alone.
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> name >> index_text;
    // A line cut short: it writes nothing and keeps the channel as it was.
    if (refused.any()) {
      // The next prefix has to be read on this path too, or the loop would stay on the same line.
      result = parser->read_rba_cff_prefix(file);
      continue;
    }
    bool recognized = false;
    const int quad = get_index_from_rba_string(B(65), index_text, &recognized);
    // Has to be taken before the next prefix is read, because the parser then holds the next
    // line's address.
    const int bit_address = parser->get_bit_address();
    // An unknown index text names no quad: quad 0 would be another quad's.
    if (recognized) {
      // The two CSR forms are let through although they hold "RESERVED": whether they are dropped
      // is decided by their translated name, in read_pcs_6g_csr_line.
      const bool reserved =
          has(name, "RESERVED") && !has(name, "CSR_CHNL_IN_RESERVED") && !has(name, "CSR_CENTRL_IN_RESERVED");
      if (reserved) {
        // dropped
      } else if (has(name, "CSR_CHNL_IN") || has(name, "CSR_CENTRL_IN")) {
        // The channel goes in by reference, so the value found on this line stays in force for the
        // lines after it.
        read_pcs_6g_csr_line(die, static_cast<uint32_t>(quad), name, bit_address, channel, translated);
      } else {
        // The channel here comes from an earlier CSR line. It is used only to place blocks of
        // types 65 and 68, whose rule does not look at it.
        read_pcs_6g_fixed_line(die, static_cast<uint32_t>(quad), name, bit_address, channel);
      }
    }
    result = parser->read_rba_cff_prefix(file);
  }
  return result;
}

void FABGEN3_MOLTA_HSSI_BUILDER::read_pcs_6g_csr_line(ASMDB_DIE* die, uint32_t quad_icd_index, std::string& name,
                                                      int bit_address, int& channel, std::string& translated) {
  // A bad channel does not end the line: the quad's own blocks can still be written, so the answer
  // is kept for the placement below.
  const bool channel_ok = fabgen3_hssi_csr_channel(name, channel);
  // The map is filled from the translation tables, so these have to be read before this section.
  // With an empty map each CSR line would end at the next test without a report.
  const auto iter = m_quad_dprio_translation_map.find(name);
  // A name the table lacks is no bit of this device.
  if (iter == m_quad_dprio_translation_map.end()) return;
  translated = iter->second;
  // Tested on the translated name, which is the one the handlers know.
  if (is_dropped_reserved(translated)) return;

  // One file bit can belong to several groups. A counting handler sets repeat to be asked again,
  // pass_count tells it which share is due, and MAX_PASSES bounds the passes.
  bool repeat = false;
  uint32_t pass_count = 0;
  fabgen3_hssi_quad_bit_passes(repeat, MAX_PASSES, translated, [&]() {
    // Made anew for each pass, so a group chosen in the last pass cannot be written again in this
    // one.
    FABGEN3_HSSI_QUAD_BIT bit;
    const int taker =
        offer_to_handlers(false, die, quad_icd_index, channel, translated, bit_address, bit, repeat, pass_count);
    if (taker == TOOK_NONE) {
      FABGEN3_REPORT("Found unknown CFF bit in HSSI H_CFF_PCS_6G section: " + translated);
      // Without this, a repeat asked for in an earlier pass would bring the same unknown name
      // back.
      repeat = false;
      return;
    }
    // The instance is worked out only once the group's block type is known, since one quad and
    // channel give a different instance for each type. An answer of -1 leaves the bit unwritten.
    fabgen3_hssi_place_quad_bit(bit, bit_address, [&](ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
      // A channel past the quad's (reported) would place the bit on another channel's block,
      // which the index scheme refuses with its report; a block of a place of its own is
      // not written for it. The quad's own blocks read no channel and keep their write.
      const int type = static_cast<int>(block_type);
      if (!channel_ok && !channel_judged_by_placement(type)) return -1;
      // Called before the clock divider test below, so that a wrong channel is reported even
      // though nothing is then written.
      const int instance = get_hssi_index(quad_icd_index, block_type, channel);
      // The clock-divider handler picks CMU 1's divider for every channel but 0: a CMU bit of
      // a data channel would be CMU 1's. The scheme has reported it; nothing is written, as
      // on "$DPRIO" lines.
      if (taker == TOOK_CLKDIV && !fixed_place_is_channels(type, channel)) return -1;
      return instance;
    });
  });
}

void FABGEN3_MOLTA_HSSI_BUILDER::read_pcs_6g_fixed_line(ASMDB_DIE* die, uint32_t quad_icd_index,
                                                        const std::string& name, int bit_address, int channel) {
  const FIXED_ROW* row = nullptr;
  for (const FIXED_ROW& candidate : kFixedRows)
    if (has(name, candidate.text)) {
      // The search stops at the first match, because the order of kFixedRows decides between texts
      // that both occur.
      row = &candidate;
      break;
    }
  if (row == nullptr) {
    FABGEN3_REPORT("Found unknown H_CFF_PCS_6G bit in CFF section: " + name);
    return;
  }
  // For the address bits this is the mux setting. A negative result becomes a very large number
  // here, which set_std_bit refuses as past the mux.
  const uint32_t trailing = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
  switch (row->action) {
    case FIXED_DEV_ADDR:
    case FIXED_PORT_ADDR: {
      // The two address kinds differ only in group type: 1088 for the device address and 1089 for
      // the port address.
      ASMDB_ARCH_GROUP_STD* group =
          find_arch_group_std_hssi(die, T(row->action == FIXED_DEV_ADDR ? 1088 : 1089), -1, B(68), false);
      if (group != nullptr)
        set_std_bit(group, bit_address, trailing, as_index(get_hssi_index(quad_icd_index, B(68), 1)));
      break;
    }
    case FIXED_RPI:
      handle_rpi_bit(die, name, quad_icd_index, trailing, bit_address);
      break;
    case FIXED_HIP_RPI:
      handle_hip_rpi_bit(die, name, quad_icd_index, trailing, bit_address);
      break;
    case FIXED_PCS_PWRDWN:
    case FIXED_PMA_WRPBCK:
    case FIXED_PCS_WRPBCK: {
      // These three bits are written alike, one dumb bit per quad, and differ only in the group
      // type.
      const int type = row->action == FIXED_PCS_PWRDWN ? 1856 : row->action == FIXED_PMA_WRPBCK ? 1371 : 1372;
      ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, T(type), -1, B(65));
      if (group != nullptr) set_dumb_bit(group, bit_address, as_index(get_hssi_index(quad_icd_index, B(65), channel)));
      break;
    }
    case FIXED_NOTHING:
      break;
    case FIXED_HIP_WRPBCK: {
      ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, T(1373), -1, B(227));
      // The line names a quad but the group counts hard IPs. A quad without one gives NO_INDEX,
      // and set_dumb_bit then writes nothing.
      if (group != nullptr) set_dumb_bit(group, bit_address, convert_quad2hip_index(quad_icd_index));
      break;
    }
    case FIXED_HIP_BIAS_CTL:
    case FIXED_HIP_MRAM_BIAS: {
      const uint32_t hip = convert_quad2hip_index(quad_icd_index);
      // Tested here because this handler takes the instance as it is and does not go through the
      // write helpers.
      if (hip != NO_INDEX)
        handle_hssi_interface_bias_ct(die, name, bit_address, hip, T(row->action == FIXED_HIP_BIAS_CTL ? 1860 : 1861),
                                      B(227));
      break;
    }
    case FIXED_PCS_BIAS_CTL: {
      const uint32_t instance = as_index(get_hssi_index(quad_icd_index, B(68), channel));
      if (instance != NO_INDEX) handle_hssi_interface_bias_ct(die, name, bit_address, instance, T(1859), B(68));
      break;
    }
    case FIXED_HIP_PWRDWN:
      handle_hip_power_down(die, quad_icd_index, bit_address);
      break;
  }
}

void FABGEN3_MOLTA_HSSI_BUILDER::handle_hip_power_down(ASMDB_DIE* die, uint32_t quad_icd_index, int bit_address) {
  // Half the hard IPs of the die. Up to three hard IPs give 0 or 1 and a dumb group; from four on,
  // group 1858 is looked up as a muxed one, so whoever builds it has to use the same limit.
  const uint32_t n = static_cast<uint32_t>(m_gid_to_pcie_hip.size() / 2);
  const uint32_t hip = convert_quad2hip_index(quad_icd_index);
  // Must come before the division below, where NO_INDEX would pass for a very high hard IP number.
  if (hip == NO_INDEX) return;
  if (n <= 1) {
    ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, T(1858), -1, B(227));
    if (group != nullptr) set_dumb_bit(group, bit_address, hip);
    return;
  }
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, T(1858), -1, B(227));
  if (group == nullptr) return;
  // The bit is setting h mod n of every hard IP of h's run of n.
  const uint32_t first = (hip / n) * n;
  // Example: with four hard IPs n is 2. Hard IP 3 belongs to the run starting at 2, so the bit
  // becomes setting 1 of instances 2 and 3.
  for (uint32_t i = first; i < first + n; ++i) set_std_bit(group, bit_address, hip % n, i);
}

bool FABGEN3_MOLTA_HSSI_BUILDER::handle_hip_rpi_bit(ASMDB_DIE* die, const std::string& name, uint32_t quad_icd_index,
                                                    uint32_t index, int bit_address) {
  (void)index;
  const uint32_t hip = convert_quad2hip_index(quad_icd_index);
  // Without the hard IP the key would name another hard IP's bit.
  if (hip == NO_INDEX) return true;
  std::string key;
  // The key is the bit's name, an underscore and the hard IP's instance, so the same name on
  // another hard IP gives another key. Instance 1 adds "_1".
  stl_sprintf(key, "%s_%d", name.c_str(), static_cast<int>(hip));
  handle_rpi_key(die, key, bit_address, "*****not found:");
  return true;
}

bool FABGEN3_MOLTA_HSSI_BUILDER::read_rba_cff_6g_pma(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die) {
  bool result = true;
  std::string name, index_text;
  while (result && parser->get_cff_name() == "H_CFF_PMA_6G") {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> name >> index_text;
    // A line cut short writes nothing.
    if (refused.any()) {
      // As in the PCS reader, the next prefix is read before going on, so that the loop moves past
      // the short line.
      result = parser->read_rba_cff_prefix(file);
      continue;
    }
    bool recognized = false;
    // Meaningful only when recognized is true, which is tested before any handler sees it.
    const uint32_t quad = static_cast<uint32_t>(get_index_from_rba_string(B(65), index_text, &recognized));
    const int bit_address = parser->get_bit_address();
    const PMA_6G_ROW* row = nullptr;
    for (const PMA_6G_ROW& candidate : kPma6gRows)
      if (has(name, candidate.text)) {
        row = &candidate;
        break;
      }
    // An unknown name is reported whether or not the quad's index text was recognized.
    if (row == nullptr) {
      FABGEN3_REPORT("Found unknown H_CFF_PMA_6G bit in CFF section: " + name);
    } else if (recognized) {
      // An unknown index text names no quad: quad 0 would be another quad's.
      switch (row->action) {
        case PMA_6G_IQCLKEN:
          set_interquad_clock_buffer(die, quad, name, bit_address);
          break;
        case PMA_6G_CLKMUXSEL:
          handle_hssi_pma_side_clkmuxsel(die, quad, name, bit_address);
          break;
        case PMA_6G_GPLLCLK:
          handle_gpllclk_buffers(die, quad, name, bit_address);
          break;
        case PMA_6G_DROP:
          break;
        case PMA_6G_RPCSBYPSS:
          // The three interface handlers take the quad's index as the file gives it, without a
          // lookup by get_hssi_index here.
          handle_hssi_interface_rpcsbypss(die, name, bit_address, quad);
          break;
        case PMA_6G_PMA_PCS:
          handle_hssi_interface_pma_pcs(die, name, bit_address, quad);
          break;
        case PMA_6G_RPMADIRECT:
          handle_hssi_interface_rpmadirect(die, name, bit_address, quad);
          break;
      }
    }
    result = parser->read_rba_cff_prefix(file);
  }
  return result;
}

void FABGEN3_MOLTA_HSSI_BUILDER::set_interquad_clock_buffer(ASMDB_DIE* die, uint32_t quad_icd_index,
                                                            const std::string& name, int bit_address) {
  ASMDB_ARCH_GROUP_STD* group = find_arch_group_std_hssi(die, T(1171), -1, B(65), false);
  if (!FABGEN3_CHECK(group != nullptr, "arch_group_std != NULL")) return;
  // The number at the end of the name is the setting within a channel's half of the mux, from 0 to
  // 11.
  const int setting = fabgen_get_index_from_string_at_end(name);
  // The channel is the whole number after a leading "CH" (none: channel 0). Channels 0 and 2
  // own the two halves of twelve settings; anything else would land on the other half or
  // past the mux.
  const int channel = fabgen3_number_or_0_at(name, 2);
  if (!FABGEN3_CHECK((channel == 0) || (channel == 2), "(channel_index == 0) || (channel_index == 2)")) return;
  // Without the upper bound, setting 12 of channel 0 would be taken for setting 0 of channel 2.
  if (!FABGEN3_CHECK(setting >= 0 && setting < 12, "(iqclken_index >= 0) && (iqclken_index < 12)")) return;
  // Channel 0 uses settings 0 to 11 and channel 2 uses 12 to 23. Example: channel 2 with a
  // trailing number of 5 gives setting 17.
  set_std_bit(group, bit_address, static_cast<uint32_t>(setting + (channel == 2 ? 12 : 0)),
              as_index(get_hssi_index(quad_icd_index, B(68), channel)));
}

// ================================================================ "$DPRIO" and "$TABLES"

bool FABGEN3_MOLTA_HSSI_BUILDER::read_rba_dprio_quad(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die) {
  bool result = true;
  std::string name;
  while (result && parser->get_prefix() == "QUAD") {
    // Unlike in the PCS "$CFF" reader, each line brings its own channel and nothing is carried
    // over.
    int channel = 0;
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> channel >> name;
    // A token the file refused or could not give: the line writes nothing.
    if (refused.any()) {
      result = parser->read_rba_dprio_prefix(file);
      continue;
    }
    const int bit_address = parser->get_bit_address();
    bool repeat = false;
    uint32_t pass_count = 0;
    // The name is tested and offered as it stands; there is no translation step for these lines.
    if (!is_dropped_reserved(name)) {
      fabgen3_hssi_quad_bit_passes(repeat, MAX_PASSES, name, [&]() {
        FABGEN3_HSSI_QUAD_BIT bit;
        // The local groups are asked for, and these do not tell quads apart. The quad index is
        // therefore a fixed 0 and plays no part in the placement below.
        const int taker = offer_to_handlers(true, die, 0, channel, name, bit_address, bit, repeat, pass_count);
        if (taker == TOOK_NONE) {
          FABGEN3_REPORT("Found unknown CFF/DPRIO bit in HSSI QUAD section: " + name);
          repeat = false;
          return;
        }
        // The CMU clock dividers are twins of one instance each, picked by channel 0 or 1.
        if (taker == TOOK_CLKDIV && has(name, "RCMUN_")) {
          const bool write =
              FABGEN3_CHECK((channel == 0) || (channel == 1), "(channel_index == 0) || (channel_index == 1)");
          // The handler has already used the channel to choose between the two dividers, so what
          // remains is instance 0 of the chosen group.
          channel = 0;
          if (!write) return;
        }
        // The block type is not needed: in a local group the channel is the instance.
        fabgen3_hssi_place_quad_bit(bit, bit_address, [&](ASMDB_ARCH_GROUP_BLOCK_TYPE) { return channel; });
      });
    }
    result = parser->read_rba_dprio_prefix(file);
  }
  return result;
}

bool FABGEN3_MOLTA_HSSI_BUILDER::process_hssi_quad_dprio_translation_tables(std::string& key, std::string& value) {
  // The map filled here is read by read_pcs_6g_csr_line, where the key is the name on the file's
  // line and the value is the name the handlers know.
  fabgen3_file_hssi_dprio_translation(m_quad_dprio_translation_map, key, value, FABGEN3_THIS_FILE);
  return true;
}

// ================================================================ fill-ins

void FABGEN3_MOLTA_HSSI_BUILDER::fill_in_hssi_interface_cmutestin_clkmux_archgroups(
    ASMDB_DIE* die, FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map) {
  (void)cache_map;
  const DEV_LOCATION_DESC* loc_desc =
      m_basic_info != nullptr ? m_basic_info->get_location_by_enum(DEV_LOCATION_Y) : nullptr;
  if (!FABGEN3_CHECK(loc_desc != nullptr, "loc_desc != NULL")) return;
  // The number of mux indexes grows with the height of the die: 40 for each row beyond the first
  // two. Example: a y extent of 50 gives 40 * 50 - 80 = 1920.
  const int num_indexes = 40 * loc_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT) - 80;
  // Every file completes the same groups: they are found once per die.
  using GROUPS = FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_STD>;
  const auto& clkmux_groups = m_testin_clkmux_groups.get(die, num_indexes, [num_indexes](GROUPS& groups) {
    for (int i = 0; i < num_indexes; ++i) groups.add(T(1361), i, B(228), 2);
  });
  // Counts muxes, not settings: a mux with several unwritten settings adds 1.
  int num_not_set = 0;
  for (const GROUPS::ENTRY& entry : clkmux_groups) {
    ASMDB_ARCH_GROUP_STD* group = GROUPS::group_of(die, entry);
    // A group that is absent is passed over and not counted, so it shows up in the comparison at
    // the end.
    if (group == nullptr) continue;
    for (uint32_t instance = 0; instance < 2 && instance < group->get_num_instances(); ++instance) {
      ASMDB_MUX* mux = group->get_mux(instance, 0);
      if (mux == nullptr) continue;
      bool written = false;
      const MEM_VECTOR<int>& values = mux->get_values();
      for (uint32_t setting = 0; setting < 7 && setting < values.size(); ++setting) {
        // Only a setting still at -1 is filled in; an address that came from the file is kept.
        if (values[setting] != -1) continue;
        // Markers for the host database: -5 for the first setting, -3 for the others.
        group->set_mux_bit_value(setting == 0 ? -5 : -3, setting, instance, 0);
        written = true;
      }
      if (written) ++num_not_set;
    }
  }
  // Each index has two muxes, and each mux should be either filled in here or recorded in
  // m_primary_arch_info_map. Example: 1920 indexes make 3840 muxes to account for. A difference is
  // reported and changes nothing.
  FABGEN3_CHECK(num_indexes * 2 == static_cast<int>(num_not_set + m_primary_arch_info_map.size()),
                "num_indexes*2 == (int)(num_not_set + m_hssi_clk2leim_map.size() )");
}

void FABGEN3_MOLTA_HSSI_BUILDER::filter_out_cmu1_divider_from_cmu_pcs_group(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                            int index, bool is_std, uint32_t setting,
                                                                            int bit_address) {
  const DEV_ELEMENT_DESC* elem_desc =
      m_basic_info != nullptr ? m_basic_info->get_element_by_enum(static_cast<DEV_ELEMENT_ENUM>(696)) : nullptr;
  FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL");
  // With no element or no die information the count is 0, so the loop below, which uses both
  // pointers untested, does not run.
  const unsigned n = elem_desc != nullptr && m_die_info != nullptr ? m_die_info->get_num_instances(elem_desc) : 0;
  ASMDB_ARCH_GROUP_STD* global_std = nullptr;
  ASMDB_ARCH_GROUP_DUMB* global_dumb = nullptr;
  if (is_std) {
    // Only one of the two global pointers is set, by is_std, and the loop writes through whichever
    // is not null.
    global_std = find_arch_group_std_hssi(die, type, index, B(240), false);
    ASMDB_ARCH_GROUP_STD* local = find_arch_group_std_hssi(die, type, index, B(240), true);
    // In the local group CMU 1 is instance 1. This write is made once, while the global group gets
    // one for each CMU 1 divider on the die.
    if (local != nullptr) set_std_bit(local, bit_address, setting, 1);
  } else {
    global_dumb = find_arch_group_dumb_hssi(die, type, index, B(240), false);
    ASMDB_ARCH_GROUP_DUMB* local = find_arch_group_dumb_hssi(die, type, index, B(240), true);
    if (local != nullptr) set_dumb_bit(local, bit_address, 1);
  }
  for (unsigned i = 0; i < n; ++i) {
    const unsigned gid = m_die_info->get_gid_of_instance(elem_desc, i);
    if (!FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID")) continue;
    int phys_impl = 0;
    if (!FABGEN3_CHECK(m_die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &phys_impl),
                       "this->m_die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_phys_type)"))
      continue;
    // Element 696 covers several kinds of clock divider; 466 is the one that kGidMapRows files
    // under type 240.
    if (phys_impl != 466) continue;
    int channel = 0;
    if (!FABGEN3_CHECK(m_die_info->get_int_data(gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &channel),
                       "this->m_die_info->get_int_data(gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &channel_index)"))
      continue;
    // The dividers of other channels are left out, so the bit reaches CMU 1 alone.
    if (channel != 1) continue;
    const auto iter = m_gid_to_clkdiv_central_regular.find(gid);
    if (!FABGEN3_CHECK(iter != m_gid_to_clkdiv_central_regular.end(),
                       "iter != this->m_gid_to_clkdiv_central_regular.end()"))
      continue;
    // The die-wide instance comes from the gid map, not from the loop counter, which runs over
    // every kind of divider of the element.
    if (global_std != nullptr) set_std_bit(global_std, bit_address, setting, iter->second);
    if (global_dumb != nullptr) set_dumb_bit(global_dumb, bit_address, iter->second);
  }
}

// ================================================================ LC and interface bits of "H_CFF_HIP_LC"
