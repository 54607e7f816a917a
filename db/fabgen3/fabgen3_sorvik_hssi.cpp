// Numbers the transceiver blocks of a SORVIK die and files the configuration-bit addresses read
// from "$CRAM", "$CFF" and "$DPRIO" lines into that die's arch groups. The constructor fills the
// gid maps, which the group counts and nearly all instance lookups depend on, so it must run
// before anything else. Groups are then built from the static tables, and each reader turns a
// line's name, quad and channel into a group, a bit and an instance. For "$CFF" lines
// get_hssi_index gives most instances; "$DPRIO" lines use the channel itself. Names without a
// place are reported or passed over, and the test-in completion runs after the clock-mux lines.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik_hssi"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_sorvik_hssi.h"
// clang-format on

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iostream>
#include <vector>

#include "fabgen3.h"
#include "fabgen3_bit_writes.h"
#include "fabgen3_hssi_interface_clkmux.h"
#include "fabgen3_hssi_leim_bits.h"
#include "fabgen3_hssi_quad_bits.h"
#include "fabgen3_refused_tokens.h"

namespace {

// Whether the name holds the word anywhere.
bool has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// These casts let the tables below hold plain integers and turn them into the enum types at the
// point of use. They check nothing, so a mistyped number compiles and only shows as a group,
// element or tree node that is not found.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr DEV_PHYS_IMPL_ENUM P(int p) { return static_cast<DEV_PHYS_IMPL_ENUM>(p); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr DEV_ELEMENT_ENUM E(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }
constexpr ASMDB_DIRT_TYPE DIRT(int t) { return static_cast<ASMDB_DIRT_TYPE>(t); }

// Node types of the information tree. The first holds one gid list per block type; the other four
// are children of a coordinate-map entry and carry the quad's number and its x, y and z.
constexpr ASMDB_DIRT_TYPE kDirtGidLists = DIRT(23);
constexpr ASMDB_DIRT_TYPE kDirtIcdIndex = DIRT(48);
constexpr ASMDB_DIRT_TYPE kDirtX = DIRT(41);
constexpr ASMDB_DIRT_TYPE kDirtY = DIRT(42);
constexpr ASMDB_DIRT_TYPE kDirtZ = DIRT(43);
// The base class's "no index" value as an int. Code below tests for it both by equality and with
// `hip < 0` or `instance >= 0`, so as an int it has to stay negative.
constexpr int kNoIndex = static_cast<int>(FABGEN3_HSSI_BUILDER::NO_INDEX);

// The hard-IP row takes another physical implementation on this device.
constexpr int kDeviceWithOwnHipImpl = 286;
constexpr int kHipImplOfThatDevice = 548;

// How a block type of the index scheme reads the channel.
enum CHANNEL_RULE {
  CHANNEL_NOT_READ,  // one block per quad
  // The channel must lie in 0 to num_offsets - 1; get_hssi_index reports any other and gives no
  // index.
  CHANNEL_OFFSET,    // the channel picks the y offset
  CHANNEL_MUST_BE_0,
  CHANNEL_MUST_BE_1,
  CHANNEL_OWN_PLACE,  // AUX block, hard IP: its own coordinate-map entry, channel -1
};

// One block type's position rule. A block sits at the x of its quad's coordinate-map entry, at
// that entry's y plus an offset, and at the fixed z given here. For block type 217 and channel 2
// the offset is 12, so a quad placed at y 20 has that block at y 32, z 139.
struct INDEX_ROW {
  int block_type;
  // The block type whose coordinate-map entries are searched for the quad number. It is 65, the
  // quad itself, except for the blocks that have entries of their own.
  int coord_map_block_type;
  int z;            // unused for CHANNEL_OWN_PLACE
  int num_offsets;  // offsets the channel may pick (CHANNEL_OFFSET), else 1
  // Indexed by channel for CHANNEL_OFFSET; the other rules use entry 0. Entries past num_offsets
  // are filled with zero by the initializer and are kept from use by the range check in
  // get_hssi_index.
  int y_offsets[4];
  CHANNEL_RULE rule;
  // The element under which the computed location is looked up. Block types that share an element,
  // such as 229 and 233, are told apart by their offsets.
  int element;
};

// Where each block of a quad lies relative to the quad's coordinate-map place.
const INDEX_ROW kIndexRows[] = {
    {65, 65, 135, 1, {0}, CHANNEL_NOT_READ, 397},           {68, 65, 139, 1, {6}, CHANNEL_NOT_READ, 587},
    {217, 65, 139, 4, {0, 3, 12, 15}, CHANNEL_OFFSET, 691}, {218, 65, 140, 4, {0, 3, 12, 15}, CHANNEL_OFFSET, 693},
    {219, 65, 137, 4, {0, 3, 12, 15}, CHANNEL_OFFSET, 692}, {220, 65, 138, 4, {0, 3, 12, 15}, CHANNEL_OFFSET, 694},
    {229, 65, 135, 4, {0, 3, 12, 15}, CHANNEL_OFFSET, 194}, {238, 65, 136, 4, {0, 3, 12, 15}, CHANNEL_OFFSET, 696},
    {233, 65, 135, 2, {6, 9}, CHANNEL_OFFSET, 194},         {72, 65, 149, 2, {6, 9}, CHANNEL_OFFSET, 1319},
    {239, 65, 136, 1, {6}, CHANNEL_MUST_BE_0, 696},         {240, 65, 136, 1, {9}, CHANNEL_MUST_BE_1, 696},
    {227, 227, 0, 1, {0}, CHANNEL_OWN_PLACE, 695},          {71, 71, 0, 1, {0}, CHANNEL_OWN_PLACE, 589},
};

// Gives a pointer into the static table, or null for a block type the index scheme does not place,
// such as 78 (found by name instead) or 228. Callers must test for null.
const INDEX_ROW* index_row_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  for (const INDEX_ROW& row : kIndexRows)
    if (row.block_type == static_cast<int>(block_type)) return &row;
  // No report here: the callers differ in what an unplaced type means to them.
  return nullptr;
}

// Whether the index scheme judges the channel a bit names for a block of the type: it places
// a channel's block by it (refusing, with its report, one that is none of the block's) or
// places the quad's own blocks without it. A CMU clock divider, which the channel picks, and a
// block of its own place take it as read.
bool channel_judged_by_index_scheme(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  // True for block type 217 (the channel selects an offset) and 65 (the channel is not read);
  // false for 239, 240, 227 and 71, and for types without a row.
  const INDEX_ROW* row = index_row_of(block_type);
  return row != nullptr && (row->rule == CHANNEL_OFFSET || row->rule == CHANNEL_NOT_READ);
}

// Whether a block of the type, placed for the channel, is the one of that channel: a CMU clock
// divider's place is fixed, and the index scheme reports another channel and places it all
// the same, on the divider of the CMU that channel is not.
bool fixed_place_is_channels(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int channel) {
  // For example, block type 240 with channel 1 gives true, while 240 with channel 3 gives false,
  // since the place computed for it would still be that of channel 1. Types that are not fixed to
  // one channel give true.
  const INDEX_ROW* row = index_row_of(block_type);
  // A type without a row is left to get_hssi_index, which reports it and gives no index.
  if (row == nullptr) return true;
  if (row->rule == CHANNEL_MUST_BE_0) return channel == 0;
  if (row->rule == CHANNEL_MUST_BE_1) return channel == 1;
  return true;
}

// LEIM line index of each "HCLKMXIN" clock input.
const int kHclkmxinLeimIndex[] = {26, 62, 27, 63, 28, 31, 29, 30, 101, 102, 103};

// The core-in clock buffers' names by base device: the y that carries the name on base
// devices 286, 288, 292 and 296 (-1: the device has no such buffer).
struct PCLK_NAME_ROW {
  const char* name;
  // Columns run in the order of kPclkDevices. Since -1 stands for a buffer the device lacks, a row
  // with -1 does not match the y of a placed buffer.
  int y[4];
};
// The position in this list is the column of PCLK_NAME_ROW::y, so a device added or moved here
// needs the same change in each row of kPclkNames and in the loop bound of pclk_column_of.
constexpr int kPclkDevices[] = {286, 288, 292, 296};
// clang-format off
const PCLK_NAME_ROW kPclkNames[] = {
    {"HSSI_QUADL0_PCS0_RX_COREIN", {13, 6, 3, 3}},
    {"HSSI_QUADL0_PCS0_TX_COREIN", {14, 7, 4, 4}},
    {"HSSI_QUADL0_PCS1_RX_COREIN", {15, 11, 8, 8}},
    {"HSSI_QUADL0_PCS1_TX_COREIN", {16, 12, 9, 9}},
    {"HSSI_QUADL0_CMU0_RX_COREIN", {17, 16, 13, 13}},
    {"HSSI_QUADL0_PCS2_RX_COREIN", {19, 19, 16, 16}},
    {"HSSI_QUADL0_PCS2_TX_COREIN", {20, 20, 17, 17}},
    {"HSSI_QUADL0_PCS3_RX_COREIN", {21, 23, 20, 20}},
    {"HSSI_QUADL0_PCS3_TX_COREIN", {22, 24, 21, 21}},
    {"HSSI_QUADL1_PCS0_RX_COREIN", {-1, 28, 27, 26}},
    {"HSSI_QUADL1_PCS0_TX_COREIN", {-1, 29, 28, 27}},
    {"HSSI_QUADL1_PCS1_RX_COREIN", {-1, 34, 32, 31}},
    {"HSSI_QUADL1_PCS1_TX_COREIN", {-1, 35, 33, 32}},
    {"HSSI_QUADL1_CMU0_RX_COREIN", {-1, 39, 36, 36}},
    {"HSSI_QUADL1_PCS2_RX_COREIN", {-1, 42, 38, 39}},
    {"HSSI_QUADL1_PCS2_TX_COREIN", {-1, 43, 39, 40}},
    {"HSSI_QUADL1_PCS3_RX_COREIN", {-1, 45, 42, 43}},
    {"HSSI_QUADL1_PCS3_TX_COREIN", {-1, 46, 43, 44}},
    {"HSSI_QUADL2_PCS0_RX_COREIN", {-1, -1, 50, 48}},
    {"HSSI_QUADL2_PCS0_TX_COREIN", {-1, -1, 51, 49}},
    {"HSSI_QUADL2_PCS1_RX_COREIN", {-1, -1, 54, 53}},
    {"HSSI_QUADL2_PCS1_TX_COREIN", {-1, -1, 55, 54}},
    {"HSSI_QUADL2_CMU0_RX_COREIN", {-1, -1, 60, 59}},
    {"HSSI_QUADL2_PCS2_RX_COREIN", {-1, -1, 62, 61}},
    {"HSSI_QUADL2_PCS2_TX_COREIN", {-1, -1, 63, 62}},
    {"HSSI_QUADL2_PCS3_RX_COREIN", {-1, -1, 66, 65}},
    {"HSSI_QUADL2_PCS3_TX_COREIN", {-1, -1, 67, 66}},
    {"HSSI_QUADL3_PCS0_RX_COREIN", {-1, -1, -1, 72}},
    {"HSSI_QUADL3_PCS0_TX_COREIN", {-1, -1, -1, 73}},
    {"HSSI_QUADL3_PCS1_RX_COREIN", {-1, -1, -1, 77}},
    {"HSSI_QUADL3_PCS1_TX_COREIN", {-1, -1, -1, 78}},
    {"HSSI_QUADL3_CMU0_RX_COREIN", {-1, -1, -1, 82}},
    {"HSSI_QUADL3_PCS2_RX_COREIN", {-1, -1, -1, 84}},
    {"HSSI_QUADL3_PCS2_TX_COREIN", {-1, -1, -1, 85}},
    {"HSSI_QUADL3_PCS3_RX_COREIN", {-1, -1, -1, 88}},
    {"HSSI_QUADL3_PCS3_TX_COREIN", {-1, -1, -1, 89}},
};
// clang-format on

// The column of a base device in kPclkNames; -1 for none. The devices are compared in
// the order 292, 288, 286, 296; each appears once, so the order does not show.
int pclk_column_of(int base_device) {
  // Device 292, for example, gives column 2.
  for (int column = 0; column < 4; ++column)
    if (kPclkDevices[column] == base_device) return column;
  return -1;
}

// The first integer of the entry's child of that type; reported with `text` when missing.
bool read_child_int(const ASMDB_DIRT* entry, ASMDB_DIRT_TYPE type, const char* text, int& value) {
  // `value` is written only on success, and only the child's first integer is read. Callers must
  // go by the returned flag, since on failure the variable keeps what it held before.
  const ASMDB_DIRT* child = entry->get_child(type);
  if (!FABGEN3_CHECK(child != nullptr, text)) return false;
  value = static_cast<int>(child->get_int_data(0));
  return true;
}

}  // namespace

// Order matters here: build_hssi_hip_maps walks m_gid_to_pcie_hip, which build_hssi_gid_maps
// fills. Run the other way round, the hard-IP numbering would come out empty and
// convert_quad2hip_index would find no hard IP for any quad.
FABGEN3_SORVIK_HSSI_BUILDER::FABGEN3_SORVIK_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                         ASMDB_DIRT_INNER* dirt)
    : FABGEN3_HSSI_BUILDER(basic_info, die_info, dirt), m_pairs(FABGEN3_THIS_FILE, false) {
  build_hssi_gid_maps();
  build_hssi_hip_maps();
}

FABGEN3_SORVIK_HSSI_BUILDER::~FABGEN3_SORVIK_HSSI_BUILDER() {}

// ================================================================ gid maps

void FABGEN3_SORVIK_HSSI_BUILDER::build_hssi_gid_maps() {
  // The null test lets the builder be made without basic info; the hard-IP row then uses the
  // ordinary implementation number.
  const bool own_hip_impl =
      m_basic_info != nullptr && static_cast<int>(m_basic_info->get_device_enum()) == kDeviceWithOwnHipImpl;
  // Where one gid map comes from: the instances of an element, narrowed by physical implementation
  // and filed under a block type.
  struct ROW {
    GID_MAP* gid_map;
    int block_type;
    int phys_impl;
    int element;
  };
  // The implementation number is what separates maps that share an element: 229 and 233 both walk
  // element 194, with 469 against 470, and 238, 239 and 240 all walk element 696, with 464, 465
  // and 466. Two such rows given the same number would select the same blocks.
  const ROW rows[] = {
      {&m_gid_to_quad_map, 65, 1, 397},
      {&m_gid_to_cmu_pcs, 68, 459, 587},
      {&m_gid_to_tx_pcs, 218, 1, 693},
      {&m_gid_to_rx_pcs, 217, 1, 691},
      {&m_gid_to_tx_pma, 220, 458, 694},
      {&m_gid_to_rx_pma, 219, 458, 692},
      {&m_gid_to_pcie_hip, 227, own_hip_impl ? kHipImplOfThatDevice : 1, 695},
      {&m_gid_to_cdr_pll, 229, 469, 194},
      {&m_gid_to_cmu_pll, 233, 470, 194},
      {&m_gid_to_channel_clkdiv, 238, 464, 696},
      {&m_gid_to_cmu0_clkdiv, 239, 465, 696},
      {&m_gid_to_cmu1_clkdiv, 240, 466, 696},
      {&m_gid_to_refclk_divider, 72, 1, 1319},
      {&m_gid_to_aux, 71, 1, 589},
  };
  for (const ROW& row : rows) build_gid_map(*row.gid_map, B(row.block_type), P(row.phys_impl), E(row.element));
  // The core-in clock buffers have a builder of their own because they are also filtered by x and
  // given names.
  build_hssi_pclk_gid_map(m_gid_to_pclk, B(78), P(49), E(511));
}

// Numbers the hard IPs 0, 1, 2 and so on in y order and keeps the gid for each number. Despite its
// name, m_left_gid_to_pcie_hip is keyed by that number and holds the gid. convert_quad2hip_index
// looks up the die's own hard-IP number in it, so the order made here has to agree with the die's
// numbering.
void FABGEN3_SORVIK_HSSI_BUILDER::build_hssi_hip_maps() {
  std::vector<FABGEN3_Y_LOC_STRUCT> hips;
  for (const auto& entry : m_gid_to_pcie_hip) {
    const uint32_t gid = entry.first;
    DEV_LOCATION location;
    if (m_die_info != nullptr) m_die_info->get_location_of_gid(gid, location);
    hips.push_back({gid, location[DEV_LOCATION_Y]});
    // The check only reports: the entry is already in the list and takes a number even when it is
    // not on the left half.
    FABGEN3_CHECK(is_left_gid(gid), "is_left_gid(gid)");
  }
  // Equal y keeps ascending gid order.
  std::stable_sort(hips.begin(), hips.end(), fabgen3_compare_y_loc_struct);
  // The position after sorting becomes the key. A hard IP sorted second is stored under 1,
  // whatever its gid is.
  for (std::size_t i = 0; i < hips.size(); ++i) m_left_gid_to_pcie_hip[static_cast<uint32_t>(i)] = hips[i].gid;
}

// Walks the instances of the element, keeps those of the wanted physical implementation at x 0 and
// gives them consecutive indices in instance order. Each kept buffer is also entered by name in
// m_hssi_pclk_map, and its gid is appended to the list for this block type in the information
// tree. get_sorvik_hssi_pclk_index later goes from name to gid to index through the two maps.
void FABGEN3_SORVIK_HSSI_BUILDER::build_hssi_pclk_gid_map(GID_MAP& gid_map, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                          DEV_PHYS_IMPL_ENUM phys_impl_enum,
                                                          DEV_ELEMENT_ENUM dev_element) {
  // Numbering starts at 0 below, so the map must be empty for indices and map size to agree.
  FABGEN3_CHECK(gid_map.size() == 0, "gid_map.size() == 0");
  const DEV_ELEMENT_DESC* elem_desc =
      m_basic_info != nullptr ? m_basic_info->get_element_by_enum(dev_element) : nullptr;
  // Without the element there are no buffers to walk, without the tree node nowhere to
  // record them.
  if (!FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL") || m_die_info == nullptr) return;
  const unsigned num_instances = m_die_info->get_num_instances(elem_desc);
  if (!FABGEN3_CHECK(m_dirt != nullptr, "m_dirt != NULL")) return;

  // The gid-list node is shared by several block types: it is created and attached only if nothing
  // has made it yet, otherwise the new list joins the ones already there.
  ASMDB_DIRT* child = m_dirt->get_child(kDirtGidLists);
  ASMDB_DIRT_INNER* gid_lists = nullptr;
  if (child == nullptr) {
    gid_lists = FABGEN3_NEW(ASMDB_DIRT_INNER, kDirtGidLists);
    m_dirt->add_child(gid_lists);
  } else {
    gid_lists = child->get_inner();
  }
  // Stays null when the node cannot hold children. The maps are still filled in that case, and
  // only the published list is left out.
  ASMDB_DIRT_INTEGER* gid_list = nullptr;
  if (FABGEN3_CHECK(gid_lists != nullptr, "dirt_23 != NULL")) {
    gid_list = FABGEN3_NEW(ASMDB_DIRT_INTEGER, DIRT(static_cast<int>(block_type)));
    gid_lists->add_child(gid_list);
  }

  // The base device is the same for every buffer.
  const int base_device = static_cast<int>(fabgen3_get_base_device(m_basic_info->get_device_enum()));
  // The column is -1 when kPclkNames does not cover the base device. The buffers then still get
  // indices, but no names.
  const int column = pclk_column_of(base_device);
  uint32_t running_index = 0;
  DEV_LOCATION location;
  for (unsigned i = 0; i < num_instances; ++i) {
    const unsigned gid = m_die_info->get_gid_of_instance(elem_desc, i);
    FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
    const int phys_impl = m_die_info->get_kind_of_gid(gid, 0);
    m_die_info->get_location_of_gid(gid, location);
    // Instances of other implementations, or at another x, are skipped before the index is
    // advanced, so the kept buffers are numbered without gaps.
    if (phys_impl != static_cast<int>(phys_impl_enum) || location[DEV_LOCATION_X] != 0) continue;
    const int y = location[DEV_LOCATION_Y];
    // Only a warning: a buffer at another z is still named and numbered.
    FABGEN3_CHECK(location[DEV_LOCATION_Z] == 127 || location[DEV_LOCATION_Z] == 20,
                  "location[DEV_LOCATION_Z] == 127 || location[DEV_LOCATION_Z] == 20");
    if (column < 0) {
      FABGEN3_REPORT("Invalid SORVIK device.");
    } else {
      // The y alone identifies the buffer within the device's column. On base device 288 a buffer
      // at y 28 matches column 1 of "HSSI_QUADL1_PCS0_RX_COREIN"; on device 292 the same y 28 is
      // "HSSI_QUADL1_PCS0_TX_COREIN".
      const PCLK_NAME_ROW* named = nullptr;
      for (const PCLK_NAME_ROW& row : kPclkNames) {
        if (row.y[column] == y) {
          named = &row;
          break;
        }
      }
      // A y without a name is reported, and the buffer takes its index all the same, so the
      // numbers of the buffers after it do not shift.
      if (named != nullptr)
        m_hssi_pclk_map[named->name] = gid;
      else
        FABGEN3_REPORT("Don't know how to processs this hssi clock buf.");
    }
    // The gid is appended to the list at the same time, so a buffer's position in the published
    // list equals its index.
    gid_map[gid] = running_index++;
    if (gid_list != nullptr) gid_list->add_value(gid);
  }
  // An empty map is reported, not refused: the groups sized by it are then built with no
  // instances.
  if (gid_map.empty()) {
    std::string text;
    stl_sprintf(text, "gid_map = 0: block_type=%d, phys_impl_enum=%d, dev_element=%d", static_cast<int>(block_type),
                static_cast<int>(phys_impl_enum), static_cast<int>(dev_element));
    FABGEN3_REPORT(text);
  }
}

// ================================================================ index scheme

const FABGEN3_HSSI_BUILDER::GID_MAP* FABGEN3_SORVIK_HSSI_BUILDER::gid_map_of(
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  // Each block type in kIndexRows has a case here, and get_hssi_index uses the result without a
  // null test, so a new row there needs a case here too. Block type 78 is absent because it is
  // indexed by name.
  switch (static_cast<int>(block_type)) {
    case 65:
      return &m_gid_to_quad_map;
    case 68:
      return &m_gid_to_cmu_pcs;
    case 217:
      return &m_gid_to_rx_pcs;
    case 218:
      return &m_gid_to_tx_pcs;
    case 219:
      return &m_gid_to_rx_pma;
    case 220:
      return &m_gid_to_tx_pma;
    case 229:
      return &m_gid_to_cdr_pll;
    case 238:
      return &m_gid_to_channel_clkdiv;
    case 233:
      return &m_gid_to_cmu_pll;
    case 72:
      return &m_gid_to_refclk_divider;
    case 239:
      return &m_gid_to_cmu0_clkdiv;
    case 240:
      return &m_gid_to_cmu1_clkdiv;
    case 227:
      return &m_gid_to_pcie_hip;
    case 71:
      return &m_gid_to_aux;
    default:
      return nullptr;
  }
}

// Turns a quad number, block type and channel into an instance index. The block's row picks the y
// offset, the coordinate map gives the quad's place, the sum is looked up on the die as a gid, and
// the gid map gives the index. For block type 218, channel 3 and a quad at y 20, the gid is sought
// at y 35, z 140 with element 693. Each failed step is reported and gives kNoIndex, which callers
// must test before using the result as an instance.
int FABGEN3_SORVIK_HSSI_BUILDER::get_hssi_index(uint32_t icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                int channel) const {
  const INDEX_ROW* row = index_row_of(block_type);
  if (row == nullptr) {
    FABGEN3_REPORT("Unexpected ASMDB_ARCH_GROUP_BLOCK_TYPE");
    return kNoIndex;
  }
  // The channel first: a channel that is none of the block's names another channel's
  // block, so nothing is looked up for it.
  int y_offset = row->y_offsets[0];
  switch (row->rule) {
    case CHANNEL_NOT_READ:
      break;
    case CHANNEL_OFFSET:
      // The bound depends on the row: block types 233 and 72 have two offsets and accept channels
      // 0 and 1, the per-channel blocks accept 0 to 3.
      if (channel < 0 || channel >= row->num_offsets) {
        FABGEN3_REPORT("Unexpected channel index");
        return kNoIndex;
      }
      y_offset = row->y_offsets[channel];
      break;
    // The fixed offsets hold whatever the channel; the report is a warning.
    case CHANNEL_MUST_BE_0:
      FABGEN3_CHECK(channel == 0, "channel_index == 0");
      break;
    case CHANNEL_MUST_BE_1:
      FABGEN3_CHECK(channel == 1, "channel_index == 1");
      break;
    case CHANNEL_OWN_PLACE:
      // These blocks do not depend on a channel, so the caller is expected to pass -1. Another
      // value is reported, and the lookup goes on.
      FABGEN3_CHECK(channel == -1, "channel_index == -1");
      break;
  }

  std::vector<const ASMDB_DIRT*> children;
  get_dirt_coord_map_children(B(row->coord_map_block_type), children);
  const ASMDB_DIRT* place = nullptr;
  // The first entry with the wanted quad number decides. An entry without a number is reported and
  // skipped, so it does not hide a good one behind it.
  for (const ASMDB_DIRT* child : children) {
    int child_icd_index = 0;
    if (!read_child_int(child, kDirtIcdIndex, "icd_index != NULL", child_icd_index)) continue;
    if (static_cast<uint32_t>(child_icd_index) == icd_index) {
      place = child;
      break;
    }
  }
  if (!FABGEN3_CHECK(place != nullptr, "found")) return kNoIndex;
  // All three coordinates are read before any is judged, so each absent one gets its own report.
  int x = 0;
  int y = 0;
  int z = 0;
  const bool has_x = read_child_int(place, kDirtX, "sw_loc_x != NULL", x);
  const bool has_y = read_child_int(place, kDirtY, "sw_loc_y != NULL", y);
  const bool has_z = read_child_int(place, kDirtZ, "sw_loc_z != NULL", z);
  if (!has_x || !has_y || !has_z) return kNoIndex;

  DEV_LOCATION location;
  location[DEV_LOCATION_X] = x;
  // A block with its own entry takes y and z from it directly. For the others the entry's z
  // belongs to the quad and is replaced by the row's; it must be present nevertheless.
  if (row->rule == CHANNEL_OWN_PLACE) {
    location[DEV_LOCATION_Y] = y;
    location[DEV_LOCATION_Z] = z;
  } else {
    location[DEV_LOCATION_Y] = y + y_offset;
    location[DEV_LOCATION_Z] = row->z;
  }
  const DEV_ELEMENT_DESC* elem_desc =
      m_basic_info != nullptr ? m_basic_info->get_element_by_enum(E(row->element)) : nullptr;
  if (!FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL") || m_die_info == nullptr) return kNoIndex;
  const unsigned gid = m_die_info->get_gid_at_location(location, elem_desc);
  if (!FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID")) return kNoIndex;
  const GID_MAP* gid_map = gid_map_of(block_type);
  const auto iter = gid_map->find(gid);
  // A gid can exist on the die and yet be absent from the map, for instance when its physical
  // implementation is not the one the map was built for.
  if (!FABGEN3_CHECK(iter != gid_map->end(), "iter != gid_map->end()")) return kNoIndex;
  return static_cast<int>(iter->second);
}

// Finds the hard IP that serves a quad. It goes from the quad number to the quad's index, back to
// the quad's gid, then to the hard-IP number the die stores for that gid, to the hard IP's gid,
// and last to its index in m_gid_to_pcie_hip. Any failed step gives kNoIndex, which
// handle_hip_rpi_bit recognizes as a negative number.
int FABGEN3_SORVIK_HSSI_BUILDER::convert_quad2hip_index(uint32_t quad_icd_index) const {
  const int quad_index = get_hssi_index(quad_icd_index, B(65), -1);
  if (quad_index == kNoIndex) return kNoIndex;
  uint32_t quad_gid = DEV_ILLEGAL_GLOBAL_ID;
  // The map runs from gid to index, so the way back is a linear search. Indices are expected to be
  // unique, and the first hit is taken.
  for (const auto& entry : m_gid_to_quad_map) {
    if (entry.second == static_cast<uint32_t>(quad_index)) {
      quad_gid = entry.first;
      break;
    }
  }
  if (!FABGEN3_CHECK(quad_gid != DEV_ILLEGAL_GLOBAL_ID, "found")) return kNoIndex;
  int hip_number = 0;
  // Also false without die info, so the report that the quad has no hard IP covers that case as
  // well.
  const bool has_hip =
      m_die_info != nullptr && m_die_info->get_int_data(quad_gid, static_cast<DEV_DIE_INFO_INT_ENUM>(19), &hip_number);
  if (!FABGEN3_CHECK(has_hip, "The quad that was specified is not associated with a HIP!")) return kNoIndex;
  // Hard IPs are numbered for the left half only.
  if (!FABGEN3_CHECK(is_left_gid(quad_gid), "is_left_gid(quad_gid)")) return kNoIndex;
  // The die's hard-IP number is used as the key as it stands, which works because
  // build_hssi_hip_maps keyed the map by number and not by gid.
  const auto index_iter = m_left_gid_to_pcie_hip.find(static_cast<uint32_t>(hip_number));
  if (!FABGEN3_CHECK(index_iter != m_left_gid_to_pcie_hip.end(), "index_iter != m_left_gid_to_pcie_hip.end()"))
    return kNoIndex;
  const uint32_t hip_gid = index_iter->second;
  if (!FABGEN3_CHECK(hip_gid != DEV_ILLEGAL_GLOBAL_ID, "hip_gid != DEV_ILLEGAL_GLOBAL_ID")) return kNoIndex;
  const auto find_iter = m_gid_to_pcie_hip.find(hip_gid);
  if (!FABGEN3_CHECK(find_iter != m_gid_to_pcie_hip.end(), "find_iter != m_gid_to_pcie_hip.end()")) return kNoIndex;
  return static_cast<int>(find_iter->second);
}

int FABGEN3_SORVIK_HSSI_BUILDER::get_corresponding_leim_index(uint32_t hclkmxin_number) const {
  constexpr uint32_t kCount = sizeof(kHclkmxinLeimIndex) / sizeof(kHclkmxinLeimIndex[0]);
  if (!FABGEN3_CHECK(hclkmxin_number < kCount, "hclkmxin_number <= 10")) return -1;
  return kHclkmxinLeimIndex[hclkmxin_number];
}

// Decides only whether an unplaced clock-mux destination stays silent; it does not stop a bit from
// being written. The first test also covers names that do not mention "HSSI" at all, since those
// do not belong to this interface.
bool FABGEN3_SORVIK_HSSI_BUILDER::ignore_hssi_interface_bit(const std::string& name) const {
  if (name.find("EXTRA") != std::string::npos || name.find("HSSI") == std::string::npos) return true;
  for (const char* word : {"RTESTBUS_SEL", "MRAM_RED_SCSEL", "MRAM_RED_SCLK", "RPMADIRECT"})
    if (name.find(word) != std::string::npos) return true;
  return false;
}

// ================================================================ interface groups

namespace {

// The interface selects no table record describes: three settings each, coded on `bits`.
struct INTERFACE_SELECT_ROW {
  int type;
  // A pointer to the builder's map and not a count, because this table is constant while the map's
  // size is known only once the constructor has run.
  FABGEN3_HSSI_BUILDER::GID_MAP FABGEN3_SORVIK_HSSI_BUILDER::*instances;
  int block_type;
  unsigned bits;
  // The bit pattern of each setting: codes[0] belongs to setting 0, and so on. Each must fit in
  // `bits` bits.
  int codes[3];
  // A setting number, not a code: type 1854 has the codes 4, 2 and 1, so its default 0 can only
  // mean setting 0.
  int default_setting;
};
// clang-format off
const INTERFACE_SELECT_ROW kInterfaceSelects[] = {
    {1343, &FABGEN3_SORVIK_HSSI_BUILDER::m_gid_to_pclk,   78, 2, {0, 1, 2}, 2},  // core-in clock mux select
    {1854, &FABGEN3_SORVIK_HSSI_BUILDER::m_gid_to_cmu_pcs, 68, 3, {4, 2, 1}, 0},  // PMA/PCS: one bit per setting
    {1855, &FABGEN3_SORVIK_HSSI_BUILDER::m_gid_to_aux,    71, 2, {0, 1, 2}, 0},  // AUX
};
// clang-format on

}  // namespace

// The base class builds its interface groups first, then this adds the selects of
// kInterfaceSelects and one bit per quad of type 1856. Group sizes come from the gid maps, so
// those must be complete by now. The type 1856 bits are written later by the "PCS_PWRDWN_N" row of
// kDirectRows.
void FABGEN3_SORVIK_HSSI_BUILDER::build_hssi_interface_archgroups(ASMDB_DIE* die, uint32_t num_lab_lines,
                                                                  uint32_t num_interface_lines,
                                                                  uint32_t num_leim_inputs) {
  FABGEN3_HSSI_BUILDER::build_hssi_interface_archgroups(die, num_lab_lines, num_interface_lines, num_leim_inputs);
  for (const INTERFACE_SELECT_ROW& row : kInterfaceSelects) {
    const unsigned count = static_cast<unsigned>((this->*row.instances).size());
    ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, T(row.type), count, 1u, -1, B(row.block_type));
    // The code map translates a setting into its bit pattern, and the encoded mux is built on it.
    // Ownership differs: the mux is copied and so deleted here, while the code map passes to the
    // group and must not be deleted.
    ASMDB_SIMPLE_MUX* codes = FABGEN3_NEW(ASMDB_SIMPLE_MUX, 3u);
    ASMDB_MAPPED_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_MAPPED_ENCODED_MUX, row.bits, codes);
    group->add_mux(mux, 0);        // the group keeps a copy
    group->add_aux_mux(codes, 0);  // and takes the code map
    FABGEN3_DELETE(mux);
    // Filled through the group once it holds the map. For type 1854 this gives setting 0 code 4,
    // setting 1 code 2 and setting 2 code 1.
    for (unsigned setting = 0; setting < 3; ++setting) group->set_aux_mux_bit_value(row.codes[setting], setting, 0);
    die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
    die->add_arch_group(group);
  }
  die->add_arch_group(
      FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, T(1856), static_cast<unsigned>(m_gid_to_quad_map.size()), true, -1, B(65)));
}

// ================================================================ interface tables

namespace {

using IH = FABGEN3_MOLTA_HSSI_INTERFACE_HELPER;
using ROW = FABGEN3_HSSI_INTERFACE_ROW;
// Marks the rows whose width depends on the die. The populate methods append those rows on their
// own and pass cmu_testin_width() with them.
constexpr int kTestinWidth = FABGEN3_HSSI_TESTIN_WIDTH;
// Readable names for the boolean column of the tables that chooses between a standard group with
// muxes and a dumb group with one bit per instance.
constexpr bool STD = false;
constexpr bool DUMB = true;

// clang-format off
const ROW kClkmuxRows[] = {
    {"COREIN",           78,  78,  -1,           1277, true, STD, false, &IH::generic_str_match, &IH::get_sorvik_pclk_arch_group},
    {"PLD_RX_CLK",       217, 217, -1,           1276, true, STD, false, &IH::generic_str_match, nullptr},
    {"PLD_TX_CLK",       218, 217, -1,           1275, true, STD, false, &IH::generic_str_match, nullptr},
    {"RX_DET_CLK",       68,  68,  4,            1273, true, STD, false, &IH::generic_str_match, &IH::get_cmu_rx_det_clk_arch_group},
    {"PCSCU_MDC",        68,  68,  -1,           1272, true, STD, false, &IH::generic_str_match, nullptr},
    {"PLDCLK",           229, 229, -1,           1271, true, STD, false, &IH::generic_str_match, nullptr},
    {"PLDCLK",           233, 233, -1,           1271, true, STD, false, &IH::generic_str_match, nullptr},
    {"PCSCU_REFCLK_DIG", 239, 240, -1,           1068, true, STD, false, &IH::generic_str_match, nullptr},
    {"CORE_CLK_IN",      227, 227, -1,           1280, true, STD, false, &IH::generic_str_match, nullptr},
    {"HIP_MDC",          227, 227, -1,           1278, true, STD, false, &IH::generic_str_match, nullptr},
    {"PLD_CLK",          227, 227, -1,           1279, true, STD, false, &IH::generic_str_match, nullptr},
    {"CAL_CLK",          71,  71,  -1,           1281, true, STD, false, &IH::generic_str_match, nullptr},
    {"",                 228, 0,   kTestinWidth, 1361, true, STD, true,  &IH::cmu_testin_match,  &IH::get_sorvik_cmu_testin_arch_group},
};
// These rows have no match functions, so no interface line selects them by name. Types 1371 and
// 1372 receive their bits from "H_CFF_PCS_6G" lines through kDirectRows.
const ROW kWrpbckRows[] = {
    {"", 65,  65,  -1, 1371, true, DUMB, false, nullptr, nullptr},  // PMA wrap-back
    {"", 65,  65,  -1, 1372, true, DUMB, false, nullptr, nullptr},  // PCS wrap-back
    {"", 227, 227, -1, 1373, true, DUMB, false, nullptr, nullptr},  // hard-IP wrap-back
};
// Type 1847 appears twice because the two PLL block types 229 and 233 name their bit differently
// and need different match functions.
const ROW kRpmadirectRows[] = {
    {"RPMADIRECT",   219, 217, 8,  1850, false, DUMB, false, &IH::rpmadirect_bus_str_match, &IH::get_rpmadirect_bus_arch_group},
    {"RPMADIRECT5",  229, 229, -1, 1847, false, DUMB, false, &IH::rpcsbypss_str_match,      nullptr},
    {"RPMADIRECT",   233, 233, -1, 1847, false, DUMB, false, &IH::rpmadirect_pll_str_match, nullptr},
    {"RPMADIRECT2",  239, 240, -1, 1852, false, DUMB, false, &IH::rpcsbypss_str_match,      nullptr},
    {"RPMADIRECT35", 219, 217, -1, 1851, false, DUMB, false, &IH::rpcsbypss_str_match,      nullptr},
};
// clang-format on

// The LEIM and invert tables: one row per signal.
using PAIR = FABGEN3_HSSI_INTERFACE_PAIR_ROW;
// Stands in the invert-type column of rows that have a LEIM but no invert group, which are types
// 1342 and 1360.
constexpr int kLeimOnly = PAIR::LEIM_ONLY;
constexpr int kNoDefault = PAIR::NO_DEFAULT;
// Marks a row that covers part of a signal already matched by an earlier row. The four such "_TXD"
// rows read the position found by the full-width row, so moving them ahead of it would break them.
constexpr bool SUB = true;
constexpr IH::STR_MATCH kGeneric = &IH::generic_str_match;
constexpr IH::STR_MATCH kNumbered = &IH::generic_str_match_followed_by_number;

// In table order: the sub-group "_TXD" rows follow the "_TXD" row whose position they read.
// clang-format off
const PAIR kLeimInvertRows[] = {
    // core-in clocks, then the receive and transmit PCS controls and clocks
    {"COREIN",               78,  78,  -1, 1342, kLeimOnly, kNoDefault, false, kGeneric, &IH::get_sorvik_pclk_arch_group},
    {"A1A2_SIZE",            217, 217, -1, 1284, 1656, 1,          false, kGeneric, nullptr},
    {"BITLOC_REV_EN",        217, 217, -1, 1295, 1665, 1,          false, kGeneric, nullptr},
    {"BITSLIP",              217, 217, -1, 1286, 1658, 1,          false, kGeneric, nullptr},
    {"BYTE_REV_EN",          217, 217, -1, 1296, 1666, 1,          false, kGeneric, nullptr},
    {"BYTORDPLD",            217, 217, -1, 1291, 1661, 1,          false, kGeneric, nullptr},
    {"CMPFIFOURST",          217, 217, -1, 1298, 1668, 1,          false, kGeneric, nullptr},
    {"EIDLEINFERSEL",        218, 217, 3,  1307, 1677, 1,          false, kGeneric, nullptr},
    {"ENCDT",                217, 217, -1, 1285, 1657, 1,          false, kGeneric, nullptr},
    {"PHFIFOURST_RX",        217, 217, -1, 1297, 1667, 1,          false, kGeneric, nullptr},
    {"PHFIFOURST_TX",        218, 217, -1, 1329, 1699, 1,          false, kGeneric, nullptr},
    {"WRDISABLE_RX",         217, 217, -1, 1293, 1663, 1,          false, kGeneric, nullptr},
    {"WRENABLE_TX",          218, 217, -1, 1333, 1703, kNoDefault, false, kGeneric, nullptr},
    {"RDDISABLE_TX",         218, 217, -1, 1332, 1702, 1,          false, kGeneric, nullptr},
    {"RDENABLE_RX",          217, 217, -1, 1292, 1662, kNoDefault, false, kGeneric, nullptr},
    {"PLD_RX_CLK",           217, 217, -1, 1283, 1655, 1,          false, kGeneric, nullptr},
    {"PLD_TX_CLK",           218, 217, -1, 1331, 1701, 1,          false, kGeneric, nullptr},
    // PIPE and PMA controls
    {"POLINV_RX",            217, 217, -1, 1294, 1664, 1,          false, kGeneric, nullptr},
    {"POLINV_TX",            218, 217, -1, 1330, 1700, 1,          false, kGeneric, nullptr},
    {"TXELECIDLE",           218, 217, -1, 1328, 1698, 1,          false, kGeneric, nullptr},
    {"TXDEEMPH",             218, 217, -1, 1334, 1704, 1,          false, kGeneric, nullptr},
    {"TXDETECTRXLOOPBACK",   218, 217, -1, 1327, 1697, 1,          false, kGeneric, nullptr},
    {"TXMARGIN",             218, 217, 3,  1335, 1705, 1,          false, kGeneric, nullptr},
    {"TXSWING",              218, 217, -1, 1336, 1706, 1,          false, kGeneric, nullptr},
    {"TX_BOUNDARY_SEL",      218, 217, 5,  1337, 1707, 1,          false, kGeneric, nullptr},
    {"REV_LOOPBK",           218, 217, -1, 1319, 1689, 1,          false, kGeneric, nullptr},
    {"RXPOLARITY",           217, 217, -1, 1287, 1288, 1,          false, kGeneric, nullptr},
    {"POWERDOWN",            218, 217, 2,  1326, 1696, 1,          false, kGeneric, nullptr},
    {"PRBS_CID_EN",          218, 217, -1, 1338, 1708, 1,          false, kGeneric, nullptr},
    {"RATE",                 217, 217, -1, 1339, 1709, 1,          false, kGeneric, nullptr},
    {"LTR",                  217, 217, -1, 1304, 1674, 1,          false, kGeneric, nullptr},
    {"LTD",                  219, 217, -1, 1303, 1673, 1,          false, &IH::rx_pcs_str_match, nullptr},
    {"S_LPBK",               219, 217, -1, 1300, 1670, 1,          false, &IH::rx_pcs_str_match, nullptr},
    {"RTESTBUS_SEL",         219, 217, 4,  1341, 1711, 1,          false, kGeneric, nullptr},
    // CMU signals, PLD clocks and the transmit data-in bus
    {"RX_DET_CLK",           68,  68,  4,  1350, 1718, 1,          false, kGeneric, &IH::get_cmu_rx_det_clk_arch_group},
    {"PCSCU_MDC",            68,  68,  -1, 1353, 1721, 1,          false, kGeneric, nullptr},
    {"PCSCU_MDIO_DIS",       68,  68,  -1, 1352, 1720, kNoDefault, false, kGeneric, nullptr},
    {"PCSCU_MDIO_IN",        68,  68,  -1, 1354, 1722, 1,          false, kGeneric, nullptr},
    {"PCSCU_PLLURST",        68,  68,  -1, 1351, 1719, 1,          false, kGeneric, nullptr},
    {"PCSCU_PMA_CRAM_TEST",  68,  68,  -1, 1356, 1724, 1,          false, kGeneric, nullptr},
    {"RXURST",               68,  68,  6,  1347, 1715, 1,          false, &IH::rxurst_str_match, &IH::get_cmu_rx_analog_reset_arch_group},
    {"RXURST",               68,  68,  2,  1348, 1716, 1,          false, &IH::rxurst_str_match, &IH::get_cmu_rx_analog_reset_arch_group},
    {"RXURSTPCS",            68,  68,  4,  1345, 1713, 1,          false, kGeneric, &IH::get_cmu_urstpcs_arch_group},
    {"TXURSTPCS",            68,  68,  4,  1346, 1714, 1,          false, kGeneric, &IH::get_cmu_urstpcs_arch_group},
    {"PDB",                  68,  68,  6,  1349, 1717, 1,          false, &IH::rx_power_down_str_match, &IH::get_cmu_rx_power_down_arch_group},
    {"PCSCU_SCAN_MODE_N",    68,  68,  -1, 1357, 1725, kNoDefault, false, kGeneric, nullptr},
    {"PCSCU_SCAN_SHIFT_N",   68,  68,  -1, 1358, 1726, kNoDefault, false, kGeneric, nullptr},
    {"PCSCU_SER_SHIFT_LOAD", 68,  68,  -1, 1355, 1723, kNoDefault, false, kGeneric, nullptr},
    {"PLDCLK",               229, 229, -1, 1359, 1727, 1,          false, kGeneric, nullptr},
    {"PLDCLK",               233, 233, -1, 1359, 1727, 1,          false, kGeneric, nullptr},
    {"PCSCU_REFCLK_DIG",     239, 240, -1, 1363, 1729, 1,          false, kGeneric, nullptr},
    {"_TXD",                 218, 217, 33, 1322, 1692, 1,          false, kNumbered, nullptr},
    {"_TXD",                 218, 217, 30, 1321, 1691, 1,          SUB,   kNumbered, &IH::get_molta_tx_pia_data_in_arch_group},
    {"_TXD",                 218, 217, 3,  1323, 1693, 1,          SUB,   kNumbered, &IH::get_tx_pia_ctrl_enable_arch_group},
    {"_TXD",                 218, 217, 3,  1324, 1694, 1,          SUB,   kNumbered, &IH::get_tx_pia_force_disp_arch_group},
    {"_TXD",                 218, 217, 3,  1325, 1695, 1,          SUB,   kNumbered, &IH::get_tx_pia_disp_val_arch_group},
    // hard IP: core, test and data-link signals
    {"BIST_SCANEN",          227, 227, -1, 1374, 1736, 1,          false, kGeneric, nullptr},
    {"BIST_SCANIN",          227, 227, -1, 1375, 1737, 1,          false, kGeneric, nullptr},
    {"BIST_TESTEN",          227, 227, -1, 1376, 1738, 1,          false, kGeneric, nullptr},
    {"BISTEN_RCV0",          227, 227, -1, 1377, 1739, 1,          false, kGeneric, nullptr},
    {"BISTEN_RPL",           227, 227, -1, 1379, 1741, 1,          false, kGeneric, nullptr},
    {"SCAN_MODE_N",          227, 227, -1, 1380, 1742, 1,          false, kGeneric, nullptr},
    {"CORE_CLK_IN",          227, 227, -1, 1381, 1743, 1,          false, kGeneric, nullptr},
    {"CORE_CRST",            227, 227, -1, 1382, 1744, 1,          false, kGeneric, nullptr},
    {"CORE_POR",             227, 227, -1, 1383, 1745, 1,          false, kGeneric, nullptr},
    {"CORE_RST",             227, 227, -1, 1384, 1746, 1,          false, kGeneric, nullptr},
    {"CORE_SRST",            227, 227, -1, 1385, 1747, 1,          false, kGeneric, nullptr},
    {"CPL_ERR",              227, 227, 7,  1386, 1748, 1,          false, kGeneric, nullptr},
    {"CPL_PENDING",          227, 227, -1, 1387, 1749, 1,          false, kGeneric, nullptr},
    {"MRAM_REGSCANEN",       227, 227, -1, 1388, 1750, 1,          false, kGeneric, nullptr},
    {"MRAM_REGSCANIN",       227, 227, -1, 1389, 1751, 1,          false, kGeneric, nullptr},
    {"MRAM_HIP_TEST_ENABLE", 227, 227, -1, 1390, 1752, 1,          false, kGeneric, nullptr},
    {"DBG_PIPEX1_RX",        227, 227, 15, 1391, 1753, 1,          false, kGeneric, nullptr},
    {"DL_ASPM_CR0",          227, 227, -1, 1392, 1754, 1,          false, kGeneric, nullptr},
    {"DL_COMCLK_REG",        227, 227, -1, 1393, 1755, 1,          false, kGeneric, nullptr},
    {"DL_CTRL_LINK2",        227, 227, 13, 1394, 1756, 1,          false, kGeneric, nullptr},
    {"DL_DATA_UPFC",         227, 227, 12, 1395, 1757, 1,          false, kGeneric, nullptr},
    {"DL_HDR_UPFC",          227, 227, 8,  1396, 1758, 1,          false, kGeneric, nullptr},
    {"DL_INH_DLLP",          227, 227, -1, 1397, 1759, kNoDefault, false, kGeneric, nullptr},
    {"DL_MAXPLOAD_DCR",      227, 227, 3,  1398, 1760, 1,          false, kGeneric, nullptr},
    {"DL_REQ_PHYCFG",        227, 227, 4,  1399, 1761, 1,          false, kGeneric, nullptr},
    {"DL_REQ_PHYPM",         227, 227, 4,  1400, 1762, 1,          false, kGeneric, nullptr},
    {"DL_REQ_UPFC",          227, 227, -1, 1401, 1763, 1,          false, kGeneric, nullptr},
    {"DL_REQ_WAKE",          227, 227, -1, 1402, 1764, 1,          false, kGeneric, nullptr},
    {"DL_RX_ECRCCHK",        227, 227, -1, 1403, 1765, 1,          false, kGeneric, nullptr},
    {"DL_SND_UPFC",          227, 227, -1, 1404, 1766, 1,          false, kGeneric, nullptr},
    {"DL_TX_REQ_PM",         227, 227, -1, 1405, 1767, 1,          false, kGeneric, nullptr},
    {"DL_TX_TYP_PM",         227, 227, 3,  1406, 1768, 1,          false, kGeneric, nullptr},
    {"DL_TXCFG_EXTSY",       227, 227, -1, 1407, 1769, 1,          false, kGeneric, nullptr},
    {"DL_TYP_UPFC",          227, 227, 2,  1408, 1770, 1,          false, kGeneric, nullptr},
    {"DL_VC_CTRL",           227, 227, 8,  1409, 1771, 1,          false, kGeneric, nullptr},
    {"DL_VCID_MAP",          227, 227, 24, 1410, 1772, 1,          false, kGeneric, nullptr},
    {"DL_VCID_UPFC",         227, 227, 3,  1411, 1773, 1,          false, kGeneric, nullptr},
    // hard IP: management, PHY and switch signals
    {"HIP_MDC",              227, 227, -1, 1412, 1774, 1,          false, kGeneric, nullptr},
    {"HIP_MDIO_DIS",         227, 227, -1, 1413, 1775, kNoDefault, false, kGeneric, nullptr},
    {"HIP_MDIO_IN",          227, 227, -1, 1414, 1776, 1,          false, kGeneric, nullptr},
    {"HIP_SER_SHIFT_LOAD",   227, 227, -1, 1415, 1777, kNoDefault, false, kGeneric, nullptr},
    {"LMI_ADDR",             227, 227, 12, 1416, 1778, 1,          false, kGeneric, nullptr},
    {"LMI_DIN",              227, 227, 32, 1417, 1779, 1,          false, kGeneric, nullptr},
    {"LMI_RDEN",             227, 227, -1, 1418, 1780, 1,          false, kGeneric, nullptr},
    {"LMI_WREN",             227, 227, -1, 1419, 1781, 1,          false, kGeneric, nullptr},
    {"MODE",                 227, 227, 2,  1420, 1782, 1,          false, kNumbered, nullptr},
    {"PHY_RST",              227, 227, -1, 1421, 1783, 1,          false, kGeneric, nullptr},
    {"PHY_SRST",             227, 227, -1, 1422, 1784, 1,          false, kGeneric, nullptr},
    {"PLD_CLK",              227, 227, -1, 1423, 1785, 1,          false, kGeneric, nullptr},
    {"PLD_RST",              227, 227, -1, 1424, 1786, 1,          false, kGeneric, nullptr},
    {"PLD_SRST",             227, 227, -1, 1425, 1787, 1,          false, kGeneric, nullptr},
    {"RX_MASK_VC0",          227, 227, -1, 1426, 1788, 1,          false, kGeneric, nullptr},
    {"RX_READY_VC0",         227, 227, -1, 1428, 1790, 1,          false, kGeneric, nullptr},
    {"SCAN_EN",              227, 227, -1, 1430, 1792, 1,          false, kGeneric, nullptr},
    {"SWDN_IN",              227, 227, 3,  1431, 1793, 1,          false, kGeneric, nullptr},
    {"SWUP_IN",              227, 227, 7,  1432, 1794, 1,          false, kGeneric, nullptr},
    {"TEST_IN_HIP",          227, 227, 40, 1433, 1795, 1,          false, kGeneric, nullptr},
    // hard IP: transaction-layer and transmit signals; AUX calibration and test
    {"TL_AER_MSI_NUM",       227, 227, 5,  1434, 1796, 1,          false, kGeneric, nullptr},
    {"TL_APP_INTA_STS",      227, 227, -1, 1435, 1797, 1,          false, kGeneric, nullptr},
    {"TL_APP_MSI_NUM",       227, 227, 5,  1436, 1798, 1,          false, kGeneric, nullptr},
    {"TL_APP_MSI_REQ",       227, 227, -1, 1437, 1799, 1,          false, kGeneric, nullptr},
    {"TL_APP_MSI_TC",        227, 227, 3,  1438, 1800, 1,          false, kGeneric, nullptr},
    {"TL_HPG_CTRLER",        227, 227, 5,  1439, 1801, 1,          false, kGeneric, nullptr},
    {"TL_PEX_MSI_NUM",       227, 227, 5,  1440, 1802, 1,          false, kGeneric, nullptr},
    {"TL_PM_AUXPWR",         227, 227, -1, 1441, 1803, 1,          false, kGeneric, nullptr},
    {"TL_PM_DATA",           227, 227, 10, 1442, 1804, 1,          false, kGeneric, nullptr},
    {"TL_PM_EVENT",          227, 227, -1, 1443, 1805, 1,          false, kGeneric, nullptr},
    {"TL_PME_TO_CR",         227, 227, -1, 1444, 1806, 1,          false, kGeneric, nullptr},
    {"TL_SLOTCLK_CFG",       227, 227, -1, 1445, 1807, kNoDefault, false, kGeneric, nullptr},
    {"TX_DATA_VC0_0",        227, 227, 64, 1446, 1808, 1,          false, kGeneric, nullptr},
    {"TX_DATA_VC0_1",        227, 227, 64, 1447, 1809, 1,          false, kGeneric, nullptr},
    {"TX_EOP_VC0_0",         227, 227, -1, 1450, 1812, 1,          false, kGeneric, nullptr},
    {"TX_EOP_VC0_1",         227, 227, -1, 1451, 1813, 1,          false, kGeneric, nullptr},
    {"TX_ERR_VC0",           227, 227, -1, 1454, 1816, 1,          false, kGeneric, nullptr},
    {"TX_SOP_VC0_0",         227, 227, -1, 1456, 1818, 1,          false, kGeneric, nullptr},
    {"TX_SOP_VC0_1",         227, 227, -1, 1457, 1819, 1,          false, kGeneric, nullptr},
    {"TX_VALID_VC0",         227, 227, -1, 1460, 1822, 1,          false, kGeneric, nullptr},
    {"EXTRAIN",              227, 227, 12, 1462, 1824, 1,          false, kGeneric, nullptr},
    {"CAL_CLK",              71,  71,  -1, 1647, 1825, 1,          false, kGeneric, nullptr},
    {"CAL_PDB",              71,  71,  -1, 1648, 1826, 1,          false, kGeneric, nullptr},
    {"TEST_CNTL",            71,  71,  -1, 1649, 1827, 1,          false, kGeneric, nullptr},
    // every line of block column 0 also reaches its row's CMU test-in LEIM
    {"",                     228, 0,   kTestinWidth, 1360, kLeimOnly, kNoDefault, SUB, &IH::cmu_testin_match, &IH::get_sorvik_cmu_testin_arch_group},
};
// clang-format on

}  // namespace

// Hands the table helpers a way to ask how many instances a block type has. The function keeps a
// pointer to this builder, so it must not outlive it; here it is passed straight into the append
// calls.
FABGEN3_HSSI_COUNT_OF FABGEN3_SORVIK_HSSI_BUILDER::interface_row_counts() const {
  return [this](int count_block_type) {
    // Core-in clocks are counted here because gid_map_of does not know their block type.
    if (count_block_type == 78) return static_cast<uint32_t>(m_gid_to_pclk.size());
    const GID_MAP* gid_map = gid_map_of(B(count_block_type));
    // A type without a map, such as the 0 in the test-in rows, counts as zero instances.
    return gid_map != nullptr ? static_cast<uint32_t>(gid_map->size()) : 0u;
  };
}

// The number of CMU test-in indices: 104 slots for each row of the die except the two edge rows. A
// Y extent of 50 gives 104 * 50 - 208 = 4992, which is 48 rows of 104. The build step and the
// completion step both use this number, so they must get it from here to agree. It is 0 when the
// extent is unknown or out of range.
int FABGEN3_SORVIK_HSSI_BUILDER::cmu_testin_width() const {
  const DEV_LOCATION_DESC* loc_desc =
      m_basic_info != nullptr ? m_basic_info->get_location_by_enum(DEV_LOCATION_Y) : nullptr;
  // Without the Y extent there are no test-in indices: the record makes no group.
  if (!FABGEN3_CHECK(loc_desc != nullptr, "loc_desc != NULL")) return 0;
  const int64_t extent = loc_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT);
  // The two edge rows hold no test-in row; a smaller extent would give a negative count.
  if (!FABGEN3_CHECK(extent >= 2, "extent >= 2")) return 0;
  // Computed wide: an extent near the int limits would overflow; such a width makes no groups.
  const int64_t width = 104 * extent - 208;
  // The callers take an int, so the wide result is checked before it is narrowed.
  if (!FABGEN3_CHECK(width <= INT32_MAX, "index_size fits an int")) return 0;
  return static_cast<int>(width);
}

void FABGEN3_SORVIK_HSSI_BUILDER::populate_hssi_interface_leim_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  // The last row of kLeimInvertRows is the test-in row, recognized by position alone. A new signal
  // row has to go above it, or it would be given the test-in width while the real test-in row got
  // none.
  const std::size_t named = sizeof kLeimInvertRows / sizeof kLeimInvertRows[0] - 1;
  fabgen3_append_interface_pair_rows(table, kLeimInvertRows, named, false, 0, interface_row_counts());
  // The test-in width is asked for after the named records.
  fabgen3_append_interface_pair_rows(table, kLeimInvertRows + named, 1, false, cmu_testin_width(),
                                     interface_row_counts());
}

// Reads the same table for its invert types, so a signal's LEIM and invert records come from one
// row. The whole table is passed with width 0: the only row that needs a die-dependent width is
// marked kLeimOnly.
void FABGEN3_SORVIK_HSSI_BUILDER::populate_hssi_interface_invert_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  fabgen3_append_interface_pair_rows(table, kLeimInvertRows, sizeof kLeimInvertRows / sizeof kLeimInvertRows[0], true,
                                     0, interface_row_counts());
}

void FABGEN3_SORVIK_HSSI_BUILDER::populate_hssi_interface_clkmux_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  // As in the LEIM table, the test-in row must stay last because it is split off by position.
  const std::size_t named = sizeof kClkmuxRows / sizeof kClkmuxRows[0] - 1;
  fabgen3_append_interface_rows(table, kClkmuxRows, named, 0, interface_row_counts());
  fabgen3_append_interface_rows(table, kClkmuxRows + named, 1, cmu_testin_width(), interface_row_counts());
}

void FABGEN3_SORVIK_HSSI_BUILDER::populate_hssi_interface_wrpbck_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  fabgen3_append_interface_rows(table, kWrpbckRows, sizeof kWrpbckRows / sizeof kWrpbckRows[0], 0,
                                interface_row_counts());
}

void FABGEN3_SORVIK_HSSI_BUILDER::populate_hssi_interface_rpmadirect_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  fabgen3_append_interface_rows(table, kRpmadirectRows, sizeof kRpmadirectRows / sizeof kRpmadirectRows[0], 0,
                                interface_row_counts());
}

// Files one clock-mux line. The table walk matches the destination against the records and writes
// the bit, calling back here for the test-in records. An "HCLKMXIN" source additionally records
// which test-in LEIM feeds the destination and ties that LEIM's third mux to the input. Later
// lines of the same destination depend on that record, so the "HCLKMXIN" line has to come first.
void FABGEN3_SORVIK_HSSI_BUILDER::handle_hssi_interface_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                               ASMDB_DIE* die, const std::string& target_name,
                                                               const std::string& source_name,
                                                               FABGEN3_REPORTED_LINE* handed) {
  // Whether a record placed the line's bit, and whether the line is reported (also by the
  // reader before): the test-in write and tie of a line reported and placed nothing go only
  // where no other line's bit is.
  FABGEN3_REPORTED_LINE own_line;
  // With a state handed in, reports made earlier for the same line count here too; otherwise the
  // line starts with a state of its own.
  FABGEN3_REPORTED_LINE& reported = handed != nullptr ? *handed : own_line;
  FABGEN3_HSSI_INTERFACE_TABLE table;
  populate_hssi_interface_clkmux_arch_group(table);
  // Where the line sits, from which the test-in index is computed. The LEIM index stays -1 until
  // record_fast_input puts one in.
  FABGEN3_MOLTA_HSSI_INTERFACE_PRIMARY_ARCH_INFO info;
  info.m_rba_y = parser->get_rba_y();
  info.m_sw_x = parser->get_x();
  info.m_leim_index = -1;
  const int bit_address = parser->get_bit_address();
  const bool hclkmxin = has(source_name, "HCLKMXIN");
  // The CMU test-in LEIM driving an "HCLKMXIN" input; an input number past the table
  // (reported) names none, so nothing records or ties it.
  int leim = -1;
  if (hclkmxin)
    leim = get_corresponding_leim_index(static_cast<uint32_t>(fabgen_get_index_from_string_at_end(source_name)));
  // The test-in record is filed and found as the rows read the destination: the lines of
  // "..._PCS00_..." and "..._PCS0_..." feed one destination.
  std::string scratch;
  const std::string& destination = fabgen3_hssi_clkmux_record_key(target_name, scratch);
  // The record is filed once the walk has weighed the line's test-in write (a write dropped
  // files none).
  bool filing = false;
  // Only prepares the record and marks it for filing; the map itself is written after the walk,
  // when it is known whether the test-in write was kept.
  auto record_fast_input = [&]() {
    info.m_leim_index = leim;
    filing = true;
  };

  // The CMU test-in record: an "HCLKMXIN" line records its test-in LEIM and sets the test-in
  // mux it names; a later line of the destination goes to the test-in mux recorded for it.
  auto resolve_testin = [&](FABGEN3_MOLTA_HSSI_INTERFACE_HELPER& record, ASMDB_ARCH_GROUP_STD*& group,
                            unsigned& instance) {
    // The callback can be asked about several records, but only one of type 1361 yields a group.
    const bool testin = record.m_arch_group_type == T(1361);
    // The lookup wants a place for either kind of group. The test-in mux is a standard group, so
    // this one is not used afterwards.
    ASMDB_ARCH_GROUP_DUMB* dumb = nullptr;
    if (hclkmxin) {
      // Without a valid LEIM there is no index to compute, so no group is given and nothing is
      // marked for filing.
      if (leim < 0) return false;
      record_fast_input();
      return testin && record.get_subarchgroup_info(die, target_name, info, group, dumb, instance);
    }
    // A source other than "HCLKMXIN" carries no LEIM number, so the mux is found through the
    // record of an earlier line. If there is none, the callback refuses.
    const auto stored = m_primary_arch_info_map.find(destination);
    if (stored == m_primary_arch_info_map.end() || !testin) return false;
    // The stored position and LEIM replace those of the current line, so that all lines of a
    // destination address the same test-in index.
    info = stored->second;
    return record.get_subarchgroup_info(die, target_name, info, group, dumb, instance);
  };
  auto record_named_fast_input = [&](FABGEN3_MOLTA_HSSI_INTERFACE_HELPER&) {
    if (leim >= 0) record_fast_input();
  };
  // The walk does the matching and writing. Its result tells whether a record took the line and
  // whether the test-in write was dropped.
  const FABGEN3_HSSI_CLKMUX_WALK line = fabgen3_hssi_walk_clkmux_table(
      *this, table, die, target_name, source_name, bit_address, reported, resolve_testin, record_named_fast_input);
  // A further "HCLKMXIN" line for the same destination replaces the record instead of adding one,
  // so the map's size counts destinations. The completion step relies on that count.
  if (filing && !line.testin_dropped) m_primary_arch_info_map[destination] = info;
  bool handled = line.handled;
  if (hclkmxin) {
    // Such a line counts as handled even if no record matched, so it is not reported as unmatched
    // below.
    handled = true;
    // The test-in LEIM of a block-0 line feeds the input: bit 0 of its third mux. A line
    // reported and placed nothing ties it only where no other line's bit is.
    int testin = -1;
    // Only lines at x 0 have test-in groups. The index is computed from the row and the LEIM
    // number, and a failed computation skips the tie.
    if (leim >= 0 && info.m_sw_x == 0 &&
        FABGEN3_MOLTA_HSSI_INTERFACE_HELPER::get_sorvik_cmu_testin_index(parser->get_rba_y(), leim, testin,
                                                                         FABGEN3_THIS_FILE)) {
      ASMDB_ARCH_GROUP_STD* leim_group = fabgen_find_arch_group_std(die, T(1360), testin, B(228));
      if (FABGEN3_CHECK(leim_group != nullptr, "arch_group != NULL")) {
        // The third mux is slot 2, so the group must have more than two slots before it is
        // touched.
        if (FABGEN3_CHECK(leim_group->get_num_mux_slots() > 2, "mux != NULL") &&
            reported.may_write([&] { return entry_meets_other(leim_group, 0, 2, 0, bit_address); }))
          fabgen3_set_std_bit(leim_group, bit_address, 0, 0, 2);
      }
    }
  }
  // The last resort for a line no record took: it is reported unless the name is one this
  // interface is known to leave unplaced.
  if (!handled && !ignore_hssi_interface_bit(target_name))
    report_unmatched_bit(FABGEN3_THIS_FILE, "CLKMUX: ", "**** Unable to handle clkmux: ", target_name);
}

// ================================================================ CMU test-in groups

void FABGEN3_SORVIK_HSSI_BUILDER::handle_hssi_interface_cmu_testin_clk_leim(
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, std::string name, const unsigned& leim_number,
    unsigned first_stage_bit, unsigned* values, unsigned second_stage_bit, const FABGEN3_REPORTED_LINE& line) {
  (void)name;
  // Test-in LEIMs exist only in block column 0, so lines elsewhere are left without a report.
  if (parser->get_x() != 0) return;
  // A LEIM number past the row's 104 slots (reported) would name a slot of another row.
  int testin = -1;
  if (!FABGEN3_MOLTA_HSSI_INTERFACE_HELPER::get_sorvik_cmu_testin_index(
          parser->get_rba_y(), static_cast<int>(leim_number), testin, FABGEN3_THIS_FILE))
    return;
  // The test-in index is the group's own index; each such group has a single instance, which is
  // why instance 0 is used throughout.
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, T(1360), testin, B(228));
  if (!FABGEN3_CHECK(group != nullptr, "arch_group != NULL")) return;
  // `values` tells the stages apart. When it is given, the line is a first-stage one with its LAB
  // lines and the setting in first_stage_bit; when it is null, the line sets bit second_stage_bit
  // of mux slot 1. Slot 2, the tie to the clock input, is written by the clock-mux handler and not
  // here.
  const int bit_address = parser->get_bit_address();
  if (values != nullptr) {
    // The setting is the clock builder's, a fallback 0 where it numbered no triple.
    if (line.may_write([&] { return first_stage_meets_other(group, 0, bit_address, first_stage_bit, values, true); }))
      fabgen3_write_leim_first_stage(group, 0, bit_address, values, first_stage_bit, FABGEN3_HSSI_LEIM_1_TEXTS,
                                     FABGEN3_THIS_FILE);
  } else if (line.may_write([&] { return entry_meets_other(group, 0, 1, second_stage_bit, bit_address); })) {
    fabgen3_set_std_bit(group, bit_address, second_stage_bit, 0, 1);
  }
}

// Completes the test-in groups once the clock-mux lines have been read: whatever still holds -1
// receives a marker in place of an address. Run earlier, it would mark bits whose lines are yet to
// come and upset the count check below. Repeating it does no harm to the groups, because marked
// bits are no longer -1.
void FABGEN3_SORVIK_HSSI_BUILDER::fill_in_hssi_interface_cmutestin_clkmux_archgroups(
    ASMDB_DIE* die, FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map) {
  (void)cache_map;
  // Two markers that differ from a real address and from the initial -1. The first is for the bit
  // that selects the interface input, the second for a bit without an address.
  constexpr int kUnsetInterfaceBit = -5;
  constexpr int kMissing = -3;
  const int num_indexes = cmu_testin_width();
  // Every file completes the same groups: they are found once per die.
  using GROUPS = FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_STD>;
  // The list is kept with the die and the index count. Later calls for the same die skip the
  // search over all indices, which runs into thousands.
  const auto& clkmux_groups = m_testin_clkmux_groups.get(die, num_indexes, [num_indexes](GROUPS& groups) {
    for (int i = 0; i < num_indexes; ++i) groups.add(T(1361), i, B(228), 1);
  });
  int num_not_set = 0;
  for (const GROUPS::ENTRY& entry : clkmux_groups) {
    ASMDB_ARCH_GROUP_STD* group = GROUPS::group_of(die, entry);
    // The interface-group step makes every index's group; one it did not make is skipped.
    if (!FABGEN3_CHECK(group != nullptr, "arch_group != NULL")) continue;
    // The instance count is tested first, since a group without instances has no mux to ask for.
    const ASMDB_MUX* mux = group->get_num_instances() != 0 ? group->get_mux(0, 0) : nullptr;
    if (!FABGEN3_CHECK(mux != nullptr, "mux != NULL")) continue;
    bool not_set = false;
    const MEM_VECTOR<int>& values = mux->get_values();
    // Only the first seven bits of the mux are completed. Bit 0 is given the interface marker,
    // bits 1 to 6 the marker for a bit without an address.
    for (unsigned k = 0; k < 7 && k < values.size(); ++k) {
      if (values[k] != -1) continue;
      group->set_mux_bit_value(k == 0 ? kUnsetInterfaceBit : kMissing, k, 0, 0);
      not_set = true;
    }
    // Counts groups, not bits: a mux with three unset bits adds one.
    if (not_set) ++num_not_set;
  }
  // Each test-in index should be either incomplete or driven by a recorded destination. With 4992
  // indices and 12 recorded destinations, 4980 groups are expected to have had unset bits. A
  // mismatch is reported and the completion continues.
  FABGEN3_CHECK(num_indexes == static_cast<int>(num_not_set + m_primary_arch_info_map.size()),
                "num_indexes == (int)(num_not_set + m_hssi_clk2leim_map.size() )");
  const auto& leim_groups = m_testin_leim_groups.get(die, num_indexes, [num_indexes](GROUPS& groups) {
    // Only the indices that belong to a clock mux have a LEIM whose third mux needs completing, so
    // the list is shorter than the one above.
    for (int i = 0; i < num_indexes; ++i)
      if (FABGEN3_MOLTA_HSSI_INTERFACE_HELPER::is_sorvik_cmu_testin_clkmux(i)) groups.add(T(1360), i, B(228), 1);
  });
  for (const GROUPS::ENTRY& entry : leim_groups) {
    ASMDB_ARCH_GROUP_STD* group = GROUPS::group_of(die, entry);
    if (!FABGEN3_CHECK(group != nullptr, "arch_group != NULL")) continue;
    const ASMDB_MUX* mux =
        group->get_num_instances() != 0 && group->get_num_mux_slots() > 2 ? group->get_mux(0, 2) : nullptr;
    if (!FABGEN3_CHECK(mux != nullptr, "mux != NULL")) continue;
    // Bit 0 of the third mux is the tie the clock-mux handler writes for "HCLKMXIN" sources. One
    // still at -1 was not tied and receives the interface marker.
    if (mux->get_size() != 0 && mux->get_bit_value(0) == -1) group->set_mux_bit_value(kUnsetInterfaceBit, 0, 0, 2);
  }
}

// ================================================================ core-in clocks

int FABGEN3_SORVIK_HSSI_BUILDER::get_sorvik_hssi_pclk_index(const std::string& name) const {
  // Goes from the buffer's name to its gid and on to its index, using the two maps filled by
  // build_hssi_pclk_gid_map. An unknown name does not return early: the remaining steps run with
  // the illegal gid and report in turn. The result is then kNoPclkIndex, which callers must check
  // against the number of buffers.
  uint32_t gid = DEV_ILLEGAL_GLOBAL_ID;
  int result = kNoPclkIndex;
  const auto gid_iter = m_hssi_pclk_map.find(name);
  if (FABGEN3_CHECK(gid_iter != m_hssi_pclk_map.end(), "gid_iter != m_hssi_pclk_map.end()")) gid = gid_iter->second;
  FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
  const auto iter = m_gid_to_pclk.find(gid);
  if (FABGEN3_CHECK(iter != m_gid_to_pclk.end(), "iter != m_gid_to_pclk.end()"))
    result = static_cast<int>(iter->second);
  return result;
}

// ================================================================ arch pairs

void FABGEN3_SORVIK_HSSI_BUILDER::build_arch_pair_dumb(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                       unsigned global_count, unsigned local_count, bool flag,
                                                       int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  // This method and the four after it pass their arguments on to m_pairs, which keeps a global and
  // a local group for each type. "$CFF" lines look groups up with `local` false and "$DPRIO" lines
  // with `local` true, so both counts have to fit their readers. A null die builds nothing.
  if (die != nullptr) m_pairs.build_dumb(die, type, global_count, local_count, flag, index, block_type);
}

void FABGEN3_SORVIK_HSSI_BUILDER::build_arch_pair_typical_encoded_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                      unsigned global_count, unsigned local_count,
                                                                      int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                      unsigned width) {
  if (die != nullptr) m_pairs.build_typical_encoded_mux(die, type, global_count, local_count, index, block_type, width);
}

// `settings` is the number of settings and `width` the number of bits coding them; `codes`
// supplies the pattern for each setting.
void FABGEN3_SORVIK_HSSI_BUILDER::build_arch_pair_typical_mapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                 unsigned global_count, unsigned local_count, int index,
                                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                 unsigned settings, unsigned width,
                                                                 const SETTING_CODES& codes) {
  if (die != nullptr)
    m_pairs.build_typical_mapped(die, type, global_count, local_count, index, block_type, settings, width, codes);
}

void FABGEN3_SORVIK_HSSI_BUILDER::build_arch_pair_typical_stlmapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                    unsigned global_count, unsigned local_count,
                                                                    int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                    unsigned width, const SETTING_CODES& codes) {
  if (die != nullptr)
    m_pairs.build_typical_stlmapped(die, type, global_count, local_count, index, block_type, width, codes);
}

// The pair is found by type, index and block type, so it must have been built with the same three
// values beforehand.
void FABGEN3_SORVIK_HSSI_BUILDER::set_default_for_pair(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                       unsigned default_setting) {
  if (die != nullptr) m_pairs.set_default_for_pair(die, type, index, block_type, default_setting);
}

// The one place where groups of a pair are looked up; the typed lookups below only add a cast.
// `local` chooses which half of the pair is returned.
ASMDB_ARCH_GROUP_BASE* FABGEN3_SORVIK_HSSI_BUILDER::find_arch_group_base_hssi(ASMDB_DIE* die,
                                                                              ASMDB_ARCH_GROUP_TYPE type, int index,
                                                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                              bool local) const {
  return m_pairs.find(die, type, index, block_type, local);
}

// Gives null when the pair has no such group, so callers must test the result before writing.
ASMDB_ARCH_GROUP_STD* FABGEN3_SORVIK_HSSI_BUILDER::find_arch_group_std_hssi(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                            int index,
                                                                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                            bool local) const {
  ASMDB_ARCH_GROUP_BASE* group = find_arch_group_base_hssi(die, type, index, block_type, local);
  return group != nullptr ? group->cast_to_std() : nullptr;
}

ASMDB_ARCH_GROUP_DUMB* FABGEN3_SORVIK_HSSI_BUILDER::find_arch_group_dumb_hssi(ASMDB_DIE* die,
                                                                              ASMDB_ARCH_GROUP_TYPE type, int index,
                                                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                              bool local) const {
  ASMDB_ARCH_GROUP_BASE* group = find_arch_group_base_hssi(die, type, index, block_type, local);
  return group != nullptr ? group->cast_to_dumb() : nullptr;
}

ASMDB_ARCH_GROUP_STLMAP* FABGEN3_SORVIK_HSSI_BUILDER::find_arch_group_stlmap_hssi(
    ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool local) const {
  ASMDB_ARCH_GROUP_BASE* group = find_arch_group_base_hssi(die, type, index, block_type, local);
  return group != nullptr ? group->cast_to_stlmap() : nullptr;
}

// ================================================================ clock-mux select bits

namespace {

// The same value as the marker for a bit without an address in the test-in completion.
constexpr int kMissingBit = -3;

// What a clock-mux select name decodes to. The decoding only fills this record, and the writing at
// the end is common to all cases, so an undecoded name leaves type 0 and writes nothing.
struct CLKMUX_TARGET {
  int type = 0;  // 0: none
  bool dumb = false;
  // Part of the group's identity: types 1172 and 1173 have several groups per block type, numbered
  // from 0, while the others are found with -1.
  int sub_index = -1;
  int block_type = 0;
  // Counted from the start of the mux and so not the number in the bit's name. Unused for dumb
  // groups, which have one bit per instance.
  unsigned bit = 0;
  // Passed to get_hssi_index. For the CMU PLLs it selects the CMU, 0 or 1, and not a data channel.
  int channel = 0;
  bool missing = false;               // writes the missing-bit marker instead of the address
  const char* pclk_suffix = nullptr;  // block type 78: the core-in name's ending
};

}  // namespace

// Places one clock-mux select bit. The name supplies three things: the number at its end, which
// chooses the group and bit, an optional channel after "CH", and otherwise the word "CMU". The
// quad comes as separate text. Name parts are gathered first, then decoded by ranges of the
// number, then written.
void FABGEN3_SORVIK_HSSI_BUILDER::handle_ch_or_cmu_clkmuxsel(ASMDB_DIE* die, const std::string& bit_name,
                                                             int bit_address, std::string quad_index_text) {
  const unsigned k = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
  bool recognized = false;
  const int icd_index = get_index_from_rba_string(B(65), quad_index_text, &recognized);
  // Core-in clocks are found by name, so the name is assembled as kPclkNames spells it: quad text
  // "L0", channel 2 and a transmit bit give "HSSI_QUADL0_PCS2_TX_COREIN".
  std::string pclk_name = "HSSI_QUAD" + quad_index_text;
  int channel = 0;
  bool channel_ok = true;
  const std::size_t ch = bit_name.find("CH");
  if (ch != std::string::npos) {
    // The channel is the text between "CH" and the next underscore, or the rest of the name
    // without one. In "X_CH2_Y5", "CH" is at 2 and the underscore at 5, so one character is taken
    // from position 4, the "2". The length is forced to 0 when the underscore follows directly,
    // because the unsigned subtraction must not go below zero.
    const std::size_t end = bit_name.find('_', ch + 1);
    const std::string channel_text =
        bit_name.substr(ch + 2, end == std::string::npos ? std::string::npos : (end > ch + 2 ? end - ch - 2 : 0));
    // A character that is not a digit is reported and blocks the write at the end. Decoding still
    // continues, so an unknown bit number in the same name is reported as well.
    for (char c : channel_text) {
      if (c < '0' || c > '9') {
        FABGEN3_REPORT("Unable to extract channel index");
        channel_ok = false;
        break;
      }
    }
    pclk_name += "_PCS";
    pclk_name += channel_text;
    channel = gen_atoi(channel_text.c_str());
  } else {
    // This is already the complete name of the CMU's core-in clock, which is why the CMU case
    // below adds an empty suffix.
    pclk_name += "_CMU0_RX_COREIN";
  }

  CLKMUX_TARGET t;
  // Numbers 0 to 13 belong to the channel itself: two transmit and two receive core-in bits, two
  // single bits, then four bits for each of two PLL muxes. Number 11, for example, is bit 1 of
  // sub-group 1 of type 1173. Numbers 30 and 31 select nothing and are not reported.
  if (ch != std::string::npos) {
    if (k <= 1) {
      t = {1343, false, -1, 78, k, channel, false, "_TX_COREIN"};
    } else if (k <= 3) {
      t = {1343, false, -1, 78, k - 2, channel, false, "_RX_COREIN"};
    } else if (k == 4) {
      t = {1902, true, -1, 218, 0, channel, false, nullptr};
    } else if (k == 5) {
      t = {1900, true, -1, 217, 0, channel, false, nullptr};
    } else if (k <= 9) {
      t = {1173, false, 0, 229, k - 6, channel, false, nullptr};
    } else if (k <= 13) {
      t = {1173, false, 1, 229, k - 10, channel, false, nullptr};
    } else if (k <= 29) {
      // Numbers 14 to 29 address muxes of the whole quad, carried only by the names of channels 0
      // and 2. Channel 0 supplies bits 0 to 15 of sub-group 0. Channel 2 supplies two bits each
      // for sub-groups 1 and 2 (14 and 15, 16 and 17), and its numbers 18 to 29 continue sub-group
      // 0 as bits 16 to 27. The two halves must not overlap, hence k - 14 for one and k - 2 for
      // the other.
      if (bit_name.find("CH0") != std::string::npos || bit_name.find("CH2") != std::string::npos) {
        if (channel != 0 && (k == 14 || k == 15))
          t = {1172, false, 1, 65, k - 14, channel, false, nullptr};
        else if (channel != 0 && (k == 16 || k == 17))
          t = {1172, false, 2, 65, k - 16, channel, false, nullptr};
        else
          t = {1172, false, 0, 65, channel == 0 ? k - 14 : k - 2, channel, false, nullptr};
      }
    } else if (k >= 32) {
      FABGEN3_REPORT("Found unknown H_CFF_PMA_6G bit in CFF section: " + bit_name);
    }
  } else if (bit_name.find("CMU") != std::string::npos) {
    // CMU names use their own ranges. Numbers 20 to 27 are the two four-bit muxes of CMU 0, so 21
    // is bit 1 of sub-group 0. Numbers 0 to 7, 10 and 28 to 31 select nothing and are not
    // reported.
    if (k == 8 || k == 9) {
      t = {1343, false, -1, 78, k - 8, 0, false, ""};
    } else if (k == 11) {
      t = {1904, true, -1, 239, 0, 0, false, nullptr};
    } else if (k >= 12 && k <= 15) {
      // The numbers 12 to 19 are those of CMU 1. Their muxes receive the missing-bit marker
      // instead of the line's address.
      t = {1173, false, 0, 233, k - 12, 1, true, nullptr};
    } else if (k >= 16 && k <= 19) {
      t = {1173, false, 1, 233, k - 16, 1, true, nullptr};
    } else if (k >= 20 && k <= 23) {
      t = {1173, false, 0, 233, k - 20, 0, false, nullptr};
    } else if (k >= 24 && k <= 27) {
      t = {1173, false, 1, 233, k - 24, 0, false, nullptr};
    } else if (k >= 32) {
      FABGEN3_REPORT("Found unknown H_CFF_PMA_6G bit in CFF section: " + bit_name);
    }
  }
  // An unknown quad or channel names no block: nothing is written.
  if (t.type == 0 || !recognized || !channel_ok) return;

  const int value = t.missing ? kMissingBit : bit_address;
  if (t.dumb) {
    // A group that was not built is passed over without a report, here and in the standard case
    // below.
    ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, T(t.type), t.sub_index, B(t.block_type));
    if (group == nullptr) return;
    const int instance = get_hssi_index(static_cast<uint32_t>(icd_index), B(t.block_type), t.channel);
    // get_hssi_index may give a negative "no index", and the cast to unsigned would turn that into
    // a huge number, so the sign is tested first.
    if (instance >= 0 && static_cast<unsigned>(instance) < group->get_count())
      group->set_bit_value(value, static_cast<unsigned>(instance));
    return;
  }
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, T(t.type), t.sub_index, B(t.block_type));
  if (group == nullptr) return;
  int instance = -1;
  // Core-in clocks have no row in the index scheme; their instance comes from the assembled name.
  if (t.block_type == 78) {
    pclk_name += t.pclk_suffix;
    instance = get_sorvik_hssi_pclk_index(pclk_name);
    // The lookup's answer for a name it cannot place is no core-in clock's index.
    if (static_cast<std::size_t>(instance) >= m_gid_to_pclk.size()) instance = -1;
  } else {
    instance = get_hssi_index(static_cast<uint32_t>(icd_index), B(t.block_type), t.channel);
  }
  if (instance >= 0 && static_cast<unsigned>(instance) < group->get_num_instances())
    group->set_mux_bit_value(value, t.bit, static_cast<unsigned>(instance), 0);
}

// ================================================================ quad standard-bit handlers

FABGEN3_SORVIK_HSSI_BUILDER::TAKER FABGEN3_SORVIK_HSSI_BUILDER::offer_to_handlers(
    bool local, ASMDB_DIE* die, uint32_t quad_icd_index, int channel, const std::string& name, int bit_address,
    FABGEN3_HSSI_QUAD_BIT& bit, bool& repeat, uint32_t& take_count) {
  // Short names for the fields of `bit`. The handler that takes the name fills the group pointer
  // of its kind and the setting; the caller writes through them afterwards. The caller therefore
  // has to pass a fresh record for each offer.
  ASMDB_ARCH_GROUP_STLMAP*& s = bit.stlmap;
  ASMDB_ARCH_GROUP_STD*& t = bit.std_group;
  ASMDB_ARCH_GROUP_DUMB*& d = bit.dumb;
  uint32_t& v = bit.setting;
  const uint32_t q = quad_icd_index;
  // The PCS handlers are asked first and take neither `repeat` nor the count. A take by one of
  // them returns at once and does not advance the count.
  if (handle_quad_tx_pcs_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v)) return TOOK_PCS;
  if (handle_quad_rx_pcs_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v)) return TOOK_PCS;
  if (handle_quad_cmu_pcs_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v)) return TOOK_PCS;
  // Each take of the PMA side counts: the handler of a bit's second take asks for count 1.
  const uint32_t count = take_count;
  // The handlers are asked one after another and the first to accept ends the chain, so their
  // order decides who gets a name that two would accept. The clock-divider handler comes before
  // the PLL handler on "$CFF" lines and after it on "$DPRIO" lines.
  TAKER taker = TOOK_NONE;
  if (handle_quad_tx_pma_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v, repeat, count))
    taker = TOOK_PMA;
  else if (handle_quad_rx_pma_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v, repeat, count))
    taker = TOOK_PMA;
  else if (!local &&
           handle_quad_clkdiv_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v, repeat, count))
    taker = TOOK_CLKDIV;
  else if (handle_quad_pll_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v, repeat, count))
    taker = TOOK_PMA;
  // "$DPRIO" asks the PLL handler before the clock divider.
  else if (local &&
           handle_quad_clkdiv_standard_bit(local, die, 0, 0, q, channel, name, bit_address, s, t, d, v, repeat, count))
    taker = TOOK_CLKDIV;
  // Advanced only after the chain, so all handlers of one pass see the same count. The next pass
  // of the same name then sees a count one higher.
  if (taker != TOOK_NONE) ++take_count;
  return taker;
}

// ================================================================ "$CFF" readers

namespace {

// Reserved standard names the PMA-side handlers know; every other name holding "RESERVED"
// is passed over. "$DPRIO" also knows "RCMUN_RESERVED17".
const char* const kHandledReservedNames[] = {
    "RCMUN_RESERVED18", "RCMUN_RESERVED19", "RCMUN_RESERVED3", "RCMUN_RESERVED2", "RCMUN_RESERVED16",
    "RPMA_RESERVED3",   "RPMA_RESERVED2",   "RPMA_RESERVED16", "RPMA_RESERVED17",
};

// The names in the list are compared whole, while "RESERVED" may stand anywhere. "RPMA_RESERVED2"
// therefore goes to the handlers, but "RPMA_RESERVED20" is passed over. "RCMUN_RESERVED17" is
// passed over on "$CFF" lines and handled on "$DPRIO" lines.
bool is_passed_over_reserved(const std::string& name, bool dprio) {
  for (const char* handled : kHandledReservedNames)
    if (name == handled) return false;
  if (dprio && name == "RCMUN_RESERVED17") return false;
  return has(name, "RESERVED");
}

// Standard names no handler takes that stay unplaced without a report.
const char* const kIgnoredStandardWords[] = {
    "RCMUN_",      "RADCE_",    "RCLKDIV",   "REQA_SET2", "REQB_SET2",  "REQC_SET2",  "REQD_SET2",   "REQV_SET2",
    "REQA_SET1",   "REQB_SET1", "REQC_SET1", "REQD_SET1", "REQV_SET1",  "RF_HPF",     "RF_LPF",      "RHF_OS",
    "RHYST_HF",    "RHYST_LF",  "RLF_OS",    "RRGEN_BW",  "RRGEN_SET",  "RRGEN_VOD",  "RSEQ_SEL",    "RLOCK_LF_OVD",
    "RRX_TEST",    "RDC_FREQ",  "RD2A_RES",  "RRECT_ADJ", "RPRE_EM_2T", "RPRE_EM_PT", "RSIG_INV_2T", "RSIG_INV_PTAP",
    "RDYNAMIC_SW", "RVOD_SELA", "RVOD_SELB", "RVOD_SELC", "RVOD_SELD",
};

// How a directly placed "H_CFF_PCS_6G" bit is set; the first word the name holds decides.
enum DIRECT_ACTION { DIRECT_DEV_ADDR, DIRECT_PORT_ADDR, DIRECT_RPI, DIRECT_HIP_RPI, DIRECT_DUMB, DIRECT_NOTHING };
// Ties a word to the way its bit is stored. A name can hold the words of two rows, so the order of
// rows is part of the rule.
struct DIRECT_ROW {
  const char* word;
  DIRECT_ACTION action;
  int type;  // the group of DIRECT_DUMB
};
// Searched from the top. The "NU" row has to stay above the two write-back rows, or unused
// write-back bits would be written into their groups. It stands below the address rows, so an
// address name that happens to hold "NU" is still placed.
const DIRECT_ROW kDirectRows[] = {
    {"DEV_ADDR", DIRECT_DEV_ADDR, 1088},
    {"PORT_ADDR", DIRECT_PORT_ADDR, 1089},
    {"PCS_RPI", DIRECT_RPI, 0},
    {"PMA_RPI", DIRECT_RPI, 0},
    {"HIP_RPI", DIRECT_HIP_RPI, 0},
    {"PCS_PWRDWN_N", DIRECT_DUMB, 1856},
    // A write-back bit whose name holds "NU" sets nothing.
    {"NU", DIRECT_NOTHING, 0},
    {"PMA_WRPBCK", DIRECT_DUMB, 1371},
    {"PCS_WRPBCK", DIRECT_DUMB, 1372},
};

// The "H_CFF_HIP_LC" kinds: handed to the LC clock-mux handler, or passed over.
const char* const kLcClkmuxWords[] = {"CMU_RCLKMUX_PDB", "CMU_RCLKMUX_SEL", "CMU_RRESERVED"};
// Consulted only for names that hold none of the clock-mux words; what matches neither list is
// reported as unknown.
const char* const kLcPassedOverWords[] = {"CMU_RPCIE_SW_EN", "LC_NU"};

}  // namespace

// Files one pair of CSR name and standard name. read_pcs_6g_csr_line drops a CSR name it cannot
// find in this map without a report, so the translation tables have to be read before the "$CFF"
// lines. The result is always true.
bool FABGEN3_SORVIK_HSSI_BUILDER::process_hssi_quad_dprio_translation_tables(std::string& name,
                                                                             std::string& translated_name) {
  fabgen3_file_hssi_dprio_translation(m_quad_dprio_translation_map, name, translated_name, FABGEN3_THIS_FILE);
  return true;
}

// Reads the transceiver part of "$CFF" as a chain. Each reader consumes lines while the section
// name is its own and leaves the parser on the first line that is not; false means that there is
// no further line. The sections are expected in this order: a reader whose section is absent
// returns at once, and one that has been passed is not entered again.
bool FABGEN3_SORVIK_HSSI_BUILDER::read_rba_cff_hssi(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                    ASMDB_DIE* die) {
  bool more = read_rba_cff_6g_pcs(file, parser, die);
  if (more) more = read_rba_cff_6g_pma(file, parser, die);
  if (more) more = read_rba_cff_aux(file, parser, die);
  if (more) more = read_rba_cff_hip(file, parser, die);
  if (more) more = read_rba_cff_hip_lc(file, parser, die);
  // The inter-quad clock-mux lines set nothing: one token each.
  std::string token;
  // The token has to be consumed although it is not used, otherwise the next prefix would be read
  // from the middle of the line.
  while (more && gen_strcmp(parser->get_cff_name().c_str(), "C_CFF_IQ_CLKMUX") == 0) {
    file >> token;
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}

// Reads the "H_CFF_PCS_6G" run. CSR names go through the translation table to the quad handlers;
// the other names are placed directly by kDirectRows. Each path through the loop must end by
// reading the next prefix, because the loop condition looks only at the parser's current line.
bool FABGEN3_SORVIK_HSSI_BUILDER::read_rba_cff_6g_pcs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                      ASMDB_DIE* die) {
  bool more = true;
  // A CSR name's channel holds for the lines after it until the next CSR name.
  int channel = 0;
  // Kept across lines so that their storage is reused.
  std::string name, index_text, standard_name;
  while (more && gen_strcmp(parser->get_cff_name().c_str(), "H_CFF_PCS_6G") == 0) {
    // Made before the tokens are read, so that `refused.any()` speaks for exactly this line.
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> name >> index_text;
    // A line cut short: it writes nothing and keeps the channel as it was.
    if (refused.any()) {
      more = parser->read_rba_cff_prefix(file);
      continue;
    }
    bool recognized = false;
    // The flag is needed because the index alone cannot tell an unknown text from quad 0.
    const int quad = get_index_from_rba_string(B(65), index_text, &recognized);
    const int bit_address = parser->get_bit_address();
    // "RESERVED" inside the CSR register names does not mean a reserved bit. Those lines go on and
    // are judged by their translated standard name in read_pcs_6g_csr_line.
    const bool reserved =
        has(name, "RESERVED") && !has(name, "CSR_CHNL_IN_RESERVED") && !has(name, "CSR_CENTRL_IN_RESERVED");
    // An unknown index text names no quad: quad 0 would be another quad's.
    if (recognized && !reserved) {
      // The CSR reader updates `channel`, while the direct reader only uses it. A line passed over
      // as reserved or with an unknown quad gets to neither, so it leaves the channel unchanged.
      if (has(name, "CSR_CHNL_IN") || has(name, "CSR_CENTRL_IN"))
        read_pcs_6g_csr_line(die, static_cast<uint32_t>(quad), name, bit_address, channel, standard_name);
      else
        read_pcs_6g_direct_line(die, static_cast<uint32_t>(quad), name, bit_address, channel);
    }
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}

// Places the bit of one CSR name. The channel is settled first, then the name is translated, and
// the standard name is offered to the handlers in as many passes as they ask for. Settling the
// channel before the lookup means that even a name the table lacks passes its channel on to the
// lines after it.
void FABGEN3_SORVIK_HSSI_BUILDER::read_pcs_6g_csr_line(ASMDB_DIE* die, uint32_t quad_icd_index, std::string& name,
                                                       int bit_address, int& channel, std::string& standard_name) {
  // A channel past the quad's is reported; no block that it would pick is written.
  const bool channel_ok = fabgen3_hssi_csr_channel(name, channel);
  const auto iter = m_quad_dprio_translation_map.find(name);
  // A CSR name the table lacks is no bit of this device.
  if (iter == m_quad_dprio_translation_map.end()) return;
  standard_name = iter->second;
  // The standard name decides, not the CSR name; false selects the "$CFF" list of handled reserved
  // names.
  if (is_passed_over_reserved(standard_name, false)) return;
  if (has(standard_name, "ROC_IP") && has(name, "CSR_CENTRL_IN")) return;

  // These two live outside the pass function because they carry over from one pass to the next: a
  // handler asks for another pass through `repeat`, and the count tells it which take it is.
  bool repeat = false;
  uint32_t take_count = 0;
  const int line_channel = channel;
  fabgen3_hssi_quad_bit_passes(repeat, MAX_PASSES, standard_name, [&]() {
    // New for each pass, so a group or setting found in the previous pass cannot be written a
    // second time.
    FABGEN3_HSSI_QUAD_BIT bit;
    const TAKER taker = offer_to_handlers(false, die, quad_icd_index, line_channel, standard_name, bit_address, bit,
                                          repeat, take_count);
    // Nothing was taken, so nothing is placed. The report is left out for names known to have no
    // place.
    if (taker == TOOK_NONE) {
      if (!ignore_rba_cff_6g_pcs_bit(standard_name))
        FABGEN3_REPORT("Found unknown CFF bit in HSSI H_CFF_PCS_6G section: " + standard_name);
      return;
    }
    fabgen3_hssi_place_quad_bit(bit, bit_address, [&](ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
      // With a bad channel, only blocks that the index scheme itself judges go further: a
      // per-channel block is refused there with a report, and a quad-wide block does not need the
      // channel. Blocks with a fixed or own place would be found regardless, so they are stopped
      // here.
      if (!channel_ok && !channel_judged_by_index_scheme(block_type)) return kNoIndex;
      const int instance = get_hssi_index(quad_icd_index, block_type, line_channel);
      // The clock-divider handler picks CMU 1's divider for every channel but 0: a CMU bit of a
      // data channel would be CMU 1's. The scheme has reported it; nothing is written, as on
      // "$DPRIO" lines.
      if (taker == TOOK_CLKDIV && !fixed_place_is_channels(block_type, line_channel)) return kNoIndex;
      return instance;
    });
  });
}

// Places a bit whose name needs no translation. The first row of kDirectRows whose word occurs in
// the name gives the action; the bit number, where one is needed, stands at the end of the name.
void FABGEN3_SORVIK_HSSI_BUILDER::read_pcs_6g_direct_line(ASMDB_DIE* die, uint32_t quad_icd_index,
                                                          const std::string& name, int bit_address, int channel) {
  const DIRECT_ROW* row = nullptr;
  for (const DIRECT_ROW& candidate : kDirectRows) {
    if (has(name, candidate.word)) {
      row = &candidate;
      break;
    }
  }
  if (row == nullptr) return;  // no bit of the reader's kinds
  const uint32_t k = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
  switch (row->action) {
    case DIRECT_DEV_ADDR:
    case DIRECT_PORT_ADDR: {
      // Both addresses are held by the CMU PCS block. Its row in the index scheme does not read
      // the channel, so the 1 passed below has no effect on the instance.
      ASMDB_ARCH_GROUP_STD* group = find_arch_group_std_hssi(die, T(row->type), -1, B(68), false);
      // A bit past the five-bit address belongs to no bit of the mux: reported, not written.
      if (group != nullptr)
        fabgen3_hssi_set_quad_mux_bit(group, bit_address, k, get_hssi_index(quad_icd_index, B(68), 1));
      break;
    }
    case DIRECT_RPI:
      handle_rpi_bit(die, name, quad_icd_index, k, bit_address);
      break;
    // Unlike the other RPI bits, these belong to a hard IP, so the quad is first converted to the
    // hard IP that serves it.
    case DIRECT_HIP_RPI:
      handle_hip_rpi_bit(die, name, quad_icd_index, k, bit_address);
      break;
    case DIRECT_DUMB: {
      // A group the build phase did not make has nothing to set.
      ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, T(row->type), -1, B(65));
      if (group != nullptr)
        fabgen3_hssi_set_quad_dumb_bit(group, bit_address, get_hssi_index(quad_icd_index, B(65), channel));
      break;
    }
    case DIRECT_NOTHING:
      break;
  }
}

bool FABGEN3_SORVIK_HSSI_BUILDER::ignore_rba_cff_6g_pcs_bit(const std::string& name) const {
  // Words are searched anywhere in the name, so one entry covers a family: "RCMUN_" silences all
  // names that contain it. The readers ask only after each handler has refused, so an entry here
  // does not keep a handled name from being placed.
  for (const char* word : kIgnoredStandardWords)
    if (has(name, word)) return true;
  return false;
}

bool FABGEN3_SORVIK_HSSI_BUILDER::handle_hip_rpi_bit(ASMDB_DIE* die, const std::string& name, uint32_t quad_icd_index,
                                                     uint32_t index, int bit_address) {
  (void)index;
  // The hard IP's index becomes part of the key, since several quads can lead to the same hard IP
  // and the bit is stored per hard IP.
  const int hip = convert_quad2hip_index(quad_icd_index);
  // Without the hard IP (reported) the key would name another hard IP's bit.
  if (hip < 0) return true;
  // The name "HIP_RPI3" on hard IP 1, for example, gives the key "HIP_RPI3_1". The keys of the
  // stored bits have to be spelled the same way to be found.
  std::string key;
  stl_sprintf(key, "%s_%d", name.c_str(), hip);
  handle_rpi_key(die, key, bit_address, "*****not found:");
  return true;
}

// Reads the "H_CFF_HIP_LC" run by the same protocol as the other sections. Names with a clock-mux
// word go to handle_lc_clkmux_bit, known names without a place are dropped, and any other is
// reported.
bool FABGEN3_SORVIK_HSSI_BUILDER::read_rba_cff_hip_lc(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                      ASMDB_DIE* die) {
  bool more = true;
  std::string name, index_text;
  while (more && gen_strcmp(parser->get_cff_name().c_str(), "H_CFF_HIP_LC") == 0) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> name >> index_text;
    // A line cut short writes nothing.
    if (refused.any()) {
      more = parser->read_rba_cff_prefix(file);
      continue;
    }
    bool recognized = false;
    const int quad = get_index_from_rba_string(B(65), index_text, &recognized);
    const int bit_address = parser->get_bit_address();
    // A clock-mux word takes precedence: a name that holds words of both lists is handed over and
    // not dropped.
    bool clkmux = false;
    for (const char* word : kLcClkmuxWords) clkmux = clkmux || has(name, word);
    bool passed_over = false;
    for (const char* word : kLcPassedOverWords) passed_over = passed_over || has(name, word);
    if (clkmux) {
      // An unknown index text names no quad (quad 0 would be another quad's): the line's
      // default bit stands, its group writes do not.
      handle_lc_clkmux_bit(die, static_cast<uint32_t>(quad), name, bit_address, recognized);
    } else if (!passed_over) {
      FABGEN3_REPORT("Found unknown H_CFF_HIP_LC bit in CFF section: " + name);
    }
    // Also reached after a dropped or reported name, so one unknown bit does not stop the run.
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}

// ================================================================ "$DPRIO"

bool FABGEN3_SORVIK_HSSI_BUILDER::read_rba_dprio_quad(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                      ASMDB_DIE* die) {
  // Reads the "QUAD" run of "$DPRIO". These lines give the channel outright and already use
  // standard names, so neither the translation table nor a carried channel is involved. The bits
  // go to the local twins of the groups, whose instances are the channels of a single quad, and so
  // the channel serves directly as the instance.
  bool more = true;
  std::string name;
  while (more && gen_strcmp(parser->get_block_name().c_str(), "QUAD") == 0) {
    // Set anew for each line: unlike on "$CFF" lines, a channel does not carry over to the next
    // one.
    int channel = 0;
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> channel >> name;
    // A token the file refused or could not give: the line writes nothing.
    if (refused.any()) {
      more = parser->read_rba_dprio_prefix(file);
      continue;
    }
    const int bit_address = parser->get_bit_address();
    // Two kinds are passed over: reserved names unknown to the "$DPRIO" handlers, and "ROC_IP"
    // bits whose base register is above 15. A "ROC_IP" bit in register 15 is still offered, one in
    // register 16 is not.
    const bool passed_over = is_passed_over_reserved(name, true) ||
                             (has(name, "ROC_IP") && parser->calculate_dprio_base_register(bit_address) > 15);
    if (!passed_over) {
      bool repeat = false;
      uint32_t take_count = 0;
      fabgen3_hssi_quad_bit_passes(repeat, MAX_PASSES, name, [&]() {
        FABGEN3_HSSI_QUAD_BIT bit;
        // The quad number is 0 because a local twin does not distinguish quads; `true` makes the
        // handlers look up the local groups.
        const TAKER taker = offer_to_handlers(true, die, 0, channel, name, bit_address, bit, repeat, take_count);
        if (taker == TOOK_NONE) {
          if (!ignore_rba_cff_6g_pcs_bit(name))
            FABGEN3_REPORT("Found unknown CFF/DPRIO bit in HSSI QUAD section: " + name);
          return;
        }
        // The CMU clock dividers' twins have one instance, which CMU channels 0 and 1 share;
        // a bit of another channel is reported and not written.
        if (taker == TOOK_CLKDIV && has(name, "RCMUN_") && !has(name, "RCMUN_TERM") && !has(name, "RCMUN_CLK_DIV2") &&
            !has(name, "RCMUN_CLK_PDB")) {
          // Names with "RCMUN_TERM", "RCMUN_CLK_DIV2" or "RCMUN_CLK_PDB" are exempt from this
          // check and keep their channel as the instance.
          const bool cmu_channel =
              FABGEN3_CHECK((channel == 0) || (channel == 1), "(channel_index == 0) || (channel_index == 1)");
          channel = 0;
          if (!cmu_channel) return;
        }
        // A channel outside the twin is reported and not written; a negative one as well.
        const int instance = channel < 0 ? INT_MAX : channel;
        // The block type is ignored: whatever group the handler chose, the instance is the
        // channel. A negative channel has been turned into INT_MAX, which lies past the end of any
        // twin, so the range check of the placing step refuses it like any channel that is too
        // large.
        fabgen3_hssi_place_quad_bit(bit, bit_address, [instance](ASMDB_ARCH_GROUP_BLOCK_TYPE) { return instance; });
      });
    }
    // Uses the "$DPRIO" prefix, which sets the block name tested by the loop; the "$CFF" prefix
    // read by the other readers sets the section name instead.
    more = parser->read_rba_dprio_prefix(file);
  }
  return more;
}
