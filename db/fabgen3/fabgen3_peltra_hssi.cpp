// Numbers the PELTRA transceiver blocks, links them to the containers they sit in, and places the
// transceiver lines of "$CRAM" into the die's arch groups. The constructor fills one gid map per
// block kind from the device. build_hssi_groups then builds the link muxes before the groups, as a
// wrapped group looks its two muxes up in the link registries. When reading, a line's block name
// becomes an ICD index and its bit name goes through a chain of handlers until one takes it. The
// handle_arch_ methods turn ICD index, block type and channel into an instance by finding the
// block's location, its gid and its place in the gid map. Translations have to be filed before the
// lines that use them are read, and clear_rba_tables drops what belongs to one file.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_peltra_hssi"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_peltra_hssi.h"
#include "fabgen3_bit_writes.h"
// clang-format on

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "fabgen3.h"
#include "fabgen3_durne_lines.h"
#include "fabgen3_hssi_quad_bits.h"
#include "fabgen3_refused_tokens.h"

namespace {

using BUILDER = FABGEN3_PELTRA_HSSI_BUILDER;
using GID_MAP = BUILDER::GID_MAP;
constexpr std::size_t npos = std::string::npos;

// These casts let the tables below hold plain ints. They check nothing, so a wrong number in a
// table shows up as a failed lookup later on.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr DEV_ELEMENT_ENUM E(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }
constexpr ASMDB_DIRT_TYPE DIRT(int t) { return static_cast<ASMDB_DIRT_TYPE>(t); }

// Block types of the three container kinds and of the hard IP. The same numbers appear in
// kGidMapRows, where each has its gid map.
constexpr int kPmaQuad = 256;
constexpr int kLcTank = 230;
constexpr int kIqtxrx = 253;
constexpr int kHardIp = 227;
// These elements must agree with the element column of rows 256, 230 and 227 in kGidMapRows: the
// container counts are taken from here, while the containers themselves come from the maps.
constexpr DEV_ELEMENT_ENUM kElementPmaQuad = E(793);
constexpr DEV_ELEMENT_ENUM kElementLcTank = E(697);
constexpr DEV_ELEMENT_ENUM kElementHardIp = E(695);

// Sub-nodes of a coordinate record.
constexpr ASMDB_DIRT_TYPE kDirtSwLocX = DIRT(41);
constexpr ASMDB_DIRT_TYPE kDirtSwLocY = DIRT(42);
// A record has to carry a Z or the lookup fails, yet the value read is replaced by the Z of the
// block type's row in kLocationRows.
constexpr ASMDB_DIRT_TYPE kDirtSwLocZ = DIRT(43);
// The key by which a record is matched to the block name of an RBA line.
constexpr ASMDB_DIRT_TYPE kDirtIcdIndex = DIRT(48);

// ---------------------------------------------------------------- gid maps

// One gid map: block type, physical implementation, element, its member, and whether it is
// built only when the element has instances. In the order the maps are built.
struct GID_MAP_ROW {
  // Also serves as the subscript into row_of_block_type, so it has to lie between 0 and
  // kMaxBlockType.
  int block_type;
  int phys_impl;
  int element;
  // A pointer to member, so that one constant table serves every builder object; it is resolved
  // with this->* when a map is wanted.
  GID_MAP BUILDER::*member;
  // When true, a device without such blocks skips the row quietly; when false, an empty map is
  // reported.
  bool only_with_instances;
};
// Row order matters, because a gid belongs to the block type of the first row that records it.
// Several rows share an element and differ in the physical implementation: element 194, for
// instance, is split into block 229 (469), 233 (470) and 231 (474).
const GID_MAP_ROW kGidMapRows[] = {
    {65, 470, 397, &BUILDER::m_gid_to_quad, false},
    {68, 459, 587, &BUILDER::m_gid_to_cmu, false},
    {218, 1, 693, &BUILDER::m_gid_to_tx_pcs, false},
    {217, 1, 691, &BUILDER::m_gid_to_rx_pcs, false},
    {220, 458, 694, &BUILDER::m_gid_to_tx_pma, false},
    {219, 458, 692, &BUILDER::m_gid_to_rx_pma, false},
    {222, 459, 694, &BUILDER::m_gid_to_cntrl_tx_pma, false},
    {221, 459, 692, &BUILDER::m_gid_to_cntrl_rx_pma, false},
    {227, 1, 695, &BUILDER::m_gid_to_pcie_hip, false},
    {229, 469, 194, &BUILDER::m_gid_to_hssi_cdr_pll, false},
    {233, 470, 194, &BUILDER::m_gid_to_hssi_cntrl_pll, false},
    {238, 464, 696, &BUILDER::m_gid_to_chnl_regular_clkdiv, false},
    {240, 466, 696, &BUILDER::m_gid_to_cntrl_regular_clkdiv, false},
    {239, 465, 696, &BUILDER::m_gid_to_cntrl_enhanced_clkdiv, false},
    {230, 1, 697, &BUILDER::m_gid_to_hssi_lc_tank, false},
    {242, 468, 696, &BUILDER::m_gid_to_lc_clkdiv, false},
    {231, 474, 194, &BUILDER::m_gid_to_lc_pll, false},
    {232, 474, 587, &BUILDER::m_gid_to_lc_cmu, false},
    {72, 1, 1319, &BUILDER::m_gid_to_refclk_div, false},
    {71, 1, 589, &BUILDER::m_gid_to_hssi_aux, false},
    {253, 1, 790, &BUILDER::m_gid_to_iqtxrxclk, false},
    {254, 1, 791, &BUILDER::m_gid_to_block_254, false},
    {255, 1, 792, &BUILDER::m_gid_to_block_255, true},
    {256, 1, 793, &BUILDER::m_gid_to_pma_quad, false},
    {257, 1, 795, &BUILDER::m_gid_to_block_257, false},
    {284, 1, 796, &BUILDER::m_gid_to_block_284, true},
    {260, 1, 809, &BUILDER::m_gid_to_cmu_fb, false},
    {259, 1, 808, &BUILDER::m_gid_to_corner_iq, false},
    {258, 1, 807, &BUILDER::m_gid_to_center_iq, false},
};
constexpr int kNumGidMapRows = static_cast<int>(sizeof(kGidMapRows) / sizeof(kGidMapRows[0]));
// The largest block type in kGidMapRows. It sizes the lookup array, which is filled without a
// range test, so adding a row with a larger block type means raising this number too.
constexpr int kMaxBlockType = 284;

// Block type -> its row of kGidMapRows, -1 for none: the gid lookup runs on every bit.
const std::array<signed char, kMaxBlockType + 1>& row_of_block_type() {
  // Filled once, at the first call, and shared by all builders from then on, as it depends on the
  // constant table alone.
  static const std::array<signed char, kMaxBlockType + 1> rows = [] {
    // A signed char has room for -1 and for row numbers up to 127, well above the 29 rows in the
    // table.
    std::array<signed char, kMaxBlockType + 1> r;
    r.fill(-1);
    for (int i = 0; i < kNumGidMapRows; ++i)
      r[static_cast<std::size_t>(kGidMapRows[i].block_type)] = static_cast<signed char>(i);
    return r;
  }();
  return rows;
}

// The range test comes before the subscript, so a block type outside the array yields -1 just like
// one inside it without a row: 66 finds the -1 of the fill, and 285 is never looked up.
int gid_map_row(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  const int b = static_cast<int>(block_type);
  return b >= 0 && b <= kMaxBlockType ? row_of_block_type()[static_cast<std::size_t>(b)] : -1;
}

// ---------------------------------------------------------------- block index

// How a target block's Y follows from the record's and the channel.
enum CHANNEL_RULE {
  FIXED,          // the row's offset, whatever the channel
  PER_CHANNEL,    // channels 0 to 3: 0, 254, 1016, 1270
  CENTRAL,        // central slots 0 and 1: 508, 762
  REQUIRED_0,     // the row's offset; the channel should be 0
  REQUIRED_1,     // the row's offset; the channel should be 1
  REQUIRED_NONE,  // the row's offset; the channel should be -1
  HARD_IP,        // as REQUIRED_NONE, the offset by base device
};

// Target block type, the block type whose records are searched, Z, rule, offset, element.
struct LOCATION_ROW {
  int block_type;
  // Many blocks have no records of their own and are found through those of the block they sit in,
  // as 217 is through the records of 65.
  int records;
  int z;
  CHANNEL_RULE rule;
  // Used by the FIXED and REQUIRED rules. PER_CHANNEL, CENTRAL and HARD_IP replace it with an
  // offset of their own, so their rows hold 0 here.
  int offset;
  int element;
};
// Block 217 on channel 2 shows how a row is used: if the record of its 65 block has Y 100, the
// target lies at the record's X, at Y 100 + 1016 = 1116 and at Z 139, and it is element 691. The
// element has to be the one kGidMapRows gives for the same block type, since the gid found at that
// place is looked up in that type's map.
const LOCATION_ROW kLocationRows[] = {
    {65, 65, 135, FIXED, 0, 397},           {68, 65, 139, FIXED, 508, 587},
    {217, 65, 139, PER_CHANNEL, 0, 691},    {218, 65, 140, PER_CHANNEL, 0, 693},
    {219, 65, 137, PER_CHANNEL, 0, 692},    {220, 65, 138, PER_CHANNEL, 0, 694},
    {229, 65, 135, PER_CHANNEL, 0, 194},    {238, 65, 136, PER_CHANNEL, 0, 696},
    {221, 65, 137, CENTRAL, 0, 692},        {222, 65, 138, CENTRAL, 0, 694},
    {233, 65, 135, CENTRAL, 0, 194},        {72, 65, 149, CENTRAL, 0, 1319},
    {239, 65, 136, REQUIRED_0, 508, 696},   {240, 65, 136, REQUIRED_1, 762, 696},
    {227, 230, 134, HARD_IP, 0, 695},       {230, 230, 135, REQUIRED_NONE, 0, 697},
    {231, 230, 135, REQUIRED_NONE, 0, 194}, {232, 230, 137, REQUIRED_NONE, 0, 587},
    {242, 230, 136, REQUIRED_NONE, 0, 696}, {71, 71, 135, REQUIRED_NONE, 0, 589},
    {258, 258, 0, FIXED, 0, 807},           {259, 259, 0, FIXED, 0, 808},
    {260, 260, 0, FIXED, 0, 809},
};

// A linear search is enough here because get_hssi_index remembers the answers. Types such as 253,
// 256 and 284 have a gid map but no row, so they give null and cannot be reached by ICD index.
const LOCATION_ROW* location_row(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  for (const LOCATION_ROW& row : kLocationRows)
    if (row.block_type == static_cast<int>(block_type)) return &row;
  return nullptr;
}

// Both lists share one spacing of 254. Channels 0 and 1 take the first two steps, the central
// slots take 508 and 762, and channels 2 and 3 follow at 1016 and 1270, so no two of them share a
// Y.
constexpr int kChannelOffsets[] = {0, 254, 1016, 1270};
constexpr int kCentralOffsets[] = {508, 762};

// The Y of the hard IP above its LC tank's record, by base device.
int hard_ip_offset(DEV_DEVICE_ENUM base_device) {
  switch (static_cast<int>(base_device)) {
    case 227:
    case 228:
      return 1734;
    case 229:
      return 210;
    // For any other base device the hard IP is looked for at the very Y of the LC tank's record.
    default:
      return 0;
  }
}

// Name parts after which a transceiver signal name carries its channel, in the order tried.
const char* const kChannelParts[] = {
    "RPI_QUAD_LTR",
    "RPI_QUAD_PRBS_CID_EN",
    "RPI_QUAD_TX_BOUNDARY_SEL_CH",
    "RPI_QUAD_POLINV_TX",
    "RPI_QUAD_REV_LOOPBK",
    "RPI_QUAD_WRENABLE_TX",
    "RPI_QUAD_RDDISABLE_TX",
    "RPI_QUAD_PHFIFOURST_TX",
    "RPI_QUAD_TXD_CH",
    "RPI_QUAD_PLD_TX_CLK",
    "RPI_QUAD_TXELECIDLE",
    "RPI_QUAD_TXDETECTRXLOOPBACK",
    "RPI_QUAD_RXPOLARITY",
    "RPI_QUAD_RATE",
    "RPI_QUAD_POWERDOWN_CH",
    "RPI_QUAD_TXDEEMPH",
    "RPI_QUAD_TXMARGIN_CH",
    "RPI_QUAD_TXSWING",
    "RPI_QUAD_EIDLEINFERSEL_CH",
    "RPI_QUAD_PLD_RX_CLK",
    "RPI_QUAD_CMPFIFOURST",
    "RPI_QUAD_PHFIFOURST_RX",
    "RPI_QUAD_RXURSTPCS",
    "RPI_QUAD_A1A2_SIZE",
    "RPI_QUAD_ENCDT",
    "RPI_QUAD_POLINV_RX",
    "RPI_QUAD_BITLOC_REV_EN",
    "RPI_QUAD_BYTE_REV_EN",
    "RPI_QUAD_BITSLIP",
    "RPI_QUAD_BYTORDPLD",
    "RPI_QUAD_WRDISABLE_RX",
    "RPI_QUAD_RDENABLE_RX",
    "RPI_QUAD_EIDLEINFERSEL_CH",
    "RPI_QUAD_S_LPBK",
    "RPI_QUAD_LTD",
    "RPI_QUAD_RXURSTPMA",
    "RPI_QUAD_TXURSTPCS",
    "RPI_QUAD_RXURSTPCS",
    "RPI_QUAD_URX_PDB",
    "_CH",
    "_PCS",
    "_PMA",
    "_CMU",
    "REFCLK_DIG",
};
// The count includes two parts that are listed twice. The second try of such a part gives the same
// answer as the first, so it changes no result.
static_assert(sizeof(kChannelParts) / sizeof(kChannelParts[0]) == 44, "44 name parts");

// Channels of a PMA_SIDE_CLKMUXSEL bit by its CRAM index (inclusive ranges, first match).
struct CLKMUXSEL_ROW {
  unsigned low, high;
  int first, second;
};
// The ranges cover 0 to 103 without gap or overlap, so their order does not affect the answer. Six
// channel pairs have one range of four indices and one of eight, while (2, 0) and (0, 2) have a
// single range of sixteen. Index 66 lies in 64 to 71 and so stands for channels 2 and 1.
const CLKMUXSEL_ROW kClkmuxselRows[] = {
    {0, 3, 3, 0},   {56, 63, 3, 0}, {4, 7, 2, 1},   {64, 71, 2, 1}, {8, 11, 1, 0},   {72, 79, 1, 0}, {12, 15, 0, 1},
    {80, 87, 0, 1}, {16, 19, 1, 2}, {88, 95, 1, 2}, {20, 23, 0, 3}, {96, 103, 0, 3}, {24, 39, 2, 0}, {40, 55, 0, 2},
};

// ---------------------------------------------------------------- container links

// One pair of the container-link build: the block type, its container, the container-mux
// label, and the position mux's label and check text (null label: a temporary mux).
struct LINK_ROW {
  // Must have a row in kGidMapRows, because the link build uses that type's gid map without
  // testing for null.
  int block_type;
  int container;
  // The label's address, not a copy of it, so the table does not depend on whether the label
  // string has been constructed by the time the table is initialised.
  const std::string* label;
  const std::string* position_label;
  const char* position_check;  // null: no check
};
// Label of position muxes that exist just long enough for build_index_conversion_map to fill them.
// They are deleted afterwards and do not reach the die.
const std::string kTemporaryLabel = "DUMMY_TO_BE_DELETED";
// The order of the rows is the order in which the muxes are handed to the die. A row without a
// position label is registered with a null position mux, so get_group_index_map answers null for
// its pair without a report.
const LINK_ROW kQuadAndTankLinks[] = {
    {68, kPmaQuad, &ASMDB_CMU_TO_PMA_QUAD, &ASMDB_CMU_TO_GROUP_INDEX, nullptr},
    {218, kPmaQuad, &ASMDB_TX_PCS_TO_PMA_QUAD, &ASMDB_TX_PCS_TO_GROUP_INDEX, "tx_pcs_to_group_index != NULL"},
    {217, kPmaQuad, &ASMDB_RX_PCS_TO_PMA_QUAD, &ASMDB_RX_PCS_TO_GROUP_INDEX, "rx_pcs_to_group_index != NULL"},
    {220, kPmaQuad, &ASMDB_TX_PMA_TO_PMA_QUAD, &ASMDB_TX_PMA_TO_GROUP_INDEX, "tx_pma_to_group_index != NULL"},
    {219, kPmaQuad, &ASMDB_RX_PMA_TO_PMA_QUAD, &ASMDB_RX_PMA_TO_GROUP_INDEX, "rx_pma_to_group_index != NULL"},
    {222, kPmaQuad, &ASMDB_CNTRL_TX_PMA_TO_PMA_QUAD, &ASMDB_CNTRL_TX_PMA_TO_GROUP_INDEX,
     "cntrl_tx_pma_to_group_index != NULL"},
    {221, kPmaQuad, &ASMDB_CNTRL_RX_PMA_TO_PMA_QUAD, &ASMDB_CNTRL_RX_PMA_TO_GROUP_INDEX,
     "cntrl_rx_pma_to_group_index != NULL"},
    {238, kPmaQuad, &ASMDB_CHNL_REGULAR_CLKDIV_TO_PMA_QUAD, &ASMDB_CHNL_REGULAR_CLKDIV_TO_GROUP_INDEX,
     "chnl_regular_clkdiv_to_group_index != NULL"},
    {240, kPmaQuad, &ASMDB_CNTRL_REGULAR_CLKDIV_TO_PMA_QUAD, &ASMDB_CNTRL_REGULAR_CLKDIV_TO_GROUP_INDEX,
     "cntrl_regular_clkdiv_to_group_index != NULL"},
    {239, kPmaQuad, &ASMDB_CNTRL_ENHANCED_CLKDIV_TO_PMA_QUAD, &ASMDB_CNTRL_ENHANCED_CLKDIV_TO_GROUP_INDEX,
     "cntrl_enhanced_clkdiv_to_group_index != NULL"},
    {229, kPmaQuad, &ASMDB_HSSI_CDR_PLL_TO_PMA_QUAD, &ASMDB_HSSI_CDR_PLL_TO_GROUP_INDEX,
     "hssi_cdr_pll_to_group_index != NULL"},
    {233, kPmaQuad, &ASMDB_HSSI_CNTRL_PLL_TO_PMA_QUAD, &ASMDB_HSSI_CNTRL_PLL_TO_GROUP_INDEX,
     "hssi_cntrl_pll_to_group_index != NULL"},
    {72, kPmaQuad, &ASMDB_REFCLK_DIV_TO_PMA_QUAD, &ASMDB_REFCLK_DIV_TO_GROUP_INDEX,
     "refclk_div_to_group_index != NULL"},
    {65, kPmaQuad, &ASMDB_QUAD_TO_PMA_QUAD, nullptr, "quad_to_group_index != NULL"},
    {232, kLcTank, &ASMDB_LC_CMU_TO_LC_TANK, nullptr, "lc_cmu_to_group_index != NULL"},
    {231, kLcTank, &ASMDB_LC_PLL_TO_LC_TANK, nullptr, "lc_pll_to_group_index != NULL"},
    {230, kLcTank, &ASMDB_LC_TANK_TO_LC_TANK, nullptr, "lc_tank_to_group_index != NULL"},
    {242, kLcTank, &ASMDB_LC_CLKDIV_TO_LC_TANK, nullptr, "dummy_group_index != NULL"},
};
// The IQTXRX links, in two runs (each after the check that there is one IQTXRX per quad).
const LINK_ROW kIqtxrxLinks[] = {
    {220, kIqtxrx, &ASMDB_TX_PMA_TO_IQTXRX, nullptr, "dummy_group_index != NULL"},
    {219, kIqtxrx, &ASMDB_RX_PMA_TO_IQTXRX, nullptr, "dummy_group_index != NULL"},
    {222, kIqtxrx, &ASMDB_CNTRL_TX_PMA_TO_IQTXRX, nullptr, "dummy_group_index != NULL"},
    {221, kIqtxrx, &ASMDB_CNTRL_RX_PMA_TO_IQTXRX, nullptr, "dummy_group_index != NULL"},
    {218, kIqtxrx, &ASMDB_TX_PCS_TO_IQTXRX, nullptr, "dummy_group_index != NULL"},
    {217, kIqtxrx, &ASMDB_RX_PCS_TO_IQTXRX, nullptr, "dummy_group_index != NULL"},
    {239, kIqtxrx, &ASMDB_CNTRL_ENHANCED_CLKDIV_TO_IQTXRX, nullptr, "dummy_group_index != NULL"},
};
// Row 4 starts the second run, where the count of IQTXRX blocks is compared with the count of
// quads once more.
constexpr std::size_t kFirstIqtxrxRun = 4;  // rows of the first run

// The misc runs of "$CRAM", in reading order: block word, block kind of the ICD lookup, and
// the report of a bit no handler takes.
struct MISC_RUN {
  // Searched for anywhere in the line's block word, so it need not match the whole word.
  const char* word;
  int block_type;
  const char* unknown;
};
const MISC_RUN kMiscRuns[] = {
    {"DURNE_HSSI_CMU", 260, "Found unknown CRAM bit in CMU FB section: "},
    {"DURNE_HSSI_CENTER_IQ", 258, "Found unknown CRAM bit in CENTER IQTAP section: "},
    {"DURNE_HSSI_CORNER_IQ", 259, "Found unknown CRAM bit in CORNER IQTAP section: "},
};

// Reserved names that carry a setting after all (the handlers place them).
const char* const kPlacedReservedNames[] = {
    "RCMUN_RESERVED18", "RCMUN_RESERVED19", "RCMUN_RESERVED3", "RCMUN_RESERVED2", "RCMUN_RESERVED16",
    "RCMUN_RESERVED17", "RPMA_RESERVED3",   "RPMA_RESERVED2",  "RPMA_RESERVED12", "RPMA_RESERVED16",
    "RPMA_RESERVED17",  "RPMA_RESERVED21",  "RPMA_RESERVED24", "RPMA_RESERVED25", "RPMA_RESERVED26",
    "RPMA_RESERVED27",  "RPMA_RESERVED28",  "RPMA_RESERVED29", "RPMA_RESERVED30", "RPMA_RESERVED31",
};

bool contains(const std::string& text, const char* word) { return text.find(word) != npos; }

// Reads the line's block name and bit name into the reader's warm strings; false for a line
// cut short before its bit name, which writes nothing and changes nothing else.
bool read_line_names(FABGEN_RBA_FILE& file, const FABGEN_JEV_RBA_LINE_PARSER& parser, std::string& block_name,
                     std::string& bit_name) {
  // Set up before the token is read, so that any() can tell whether this very read was refused.
  const FABGEN3_REFUSED_TOKENS refused(file);
  std::string_view token;
  file >> token;
  if (refused.any()) return false;
  // The strings are assigned to rather than replaced, which lets them keep their storage from line
  // to line.
  block_name.assign(parser.get_prefix());
  // A string_view owns no text, so the token is copied here to keep the name past the next read
  // from the file.
  bit_name.assign(token.data(), token.size());
  return true;
}

// The location order of the host.
void sort_by_location(std::vector<unsigned>& gids, const DEV_DIE_INFO* die_info) {
  // Containers and blocks are both sorted by this one order. The dealing of runs relies on it: the
  // first run of blocks belongs to the first container because the two lists are ordered alike.
  std::sort(gids.begin(), gids.end(), ASMDB_HSSI_GID_LOCATION_SORT_FN(die_info));
}

}  // namespace

// ================================================================ object

FABGEN3_PELTRA_HSSI_BUILDER::FABGEN3_PELTRA_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                         ASMDB_DIRT_INNER* dirt)
    : FABGEN3_HSSI_BUILDER(basic_info, die_info, dirt) {
  // The maps depend on the device alone, so they are built once here and stay valid for every file
  // read later.
  build_hssi_gid_maps();
}

FABGEN3_PELTRA_HSSI_BUILDER::~FABGEN3_PELTRA_HSSI_BUILDER() {
  // The registries own their inner maps; the muxes are the die's.
  mem_stl_delete_all_second_pointers(&m_block_index_maps);
  m_block_index_maps.clear();
  mem_stl_delete_all_second_pointers(&m_group_index_maps);
  m_group_index_maps.clear();
}

// Files a table entry under its name without a leading "OCTAL_" or "QUAD_". One prefix at most is
// cut, and just at the start: "OCTAL_X" becomes "X", while "QUAD_OCTAL_X" becomes "OCTAL_X".
void FABGEN3_PELTRA_HSSI_BUILDER::insert_hssi_rpi_table(const std::string& name, const std::string& value) {
  std::size_t cut = 0;
  if (name.compare(0, 6, "OCTAL_") == 0)
    cut = 6;
  else if (name.compare(0, 5, "QUAD_") == 0)
    cut = 5;
  // "OCTAL_X" and "QUAD_X" share the key "X", so whichever is inserted later decides the value.
  m_rpi_table[name.substr(cut)] = value;
}

void FABGEN3_PELTRA_HSSI_BUILDER::populate_hssi_interface_wrpbck_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
  (void)table;
  FABGEN3_REPORT("TODO: Iimplemented ");
}

bool FABGEN3_PELTRA_HSSI_BUILDER::ignore_hssi_interface_bit(const std::string& name) const {
  return name.find("EXTRA") != npos;
}

bool FABGEN3_PELTRA_HSSI_BUILDER::process_hssi_quad_dprio_translation_tables(const std::string& key,
                                                                             const std::string& value) {
  fabgen3_file_hssi_dprio_translation(m_quad_dprio_translation_map, key, value, FABGEN3_THIS_FILE);
  // This second table is the one read_rba_cram_hssi_pma searches, by the bit name without its quad
  // prefix and channel. A key filed again takes the new value.
  m_dprio_translations[key] = value;
  return true;
}

// To be called between files: a translation or ICD index left over from the last file would
// otherwise be applied to equal names in the next one. The gid maps and the link registries stay,
// as they come from the device and not from the file.
void FABGEN3_PELTRA_HSSI_BUILDER::clear_rba_tables() {
  m_quad_dprio_translation_map.clear();
  m_dprio_translations.clear();
  m_icd_indices.clear();
  clear_hssi_rpi_table();
  // The kept block indices too: a builder reading file after file holds none of the last.
  m_block_indices.clear();
}

// ================================================================ gid maps

GID_MAP* FABGEN3_PELTRA_HSSI_BUILDER::gid_map_member(int row) { return &(this->*kGidMapRows[row].member); }

// Gives null for a block type without a row. get_hssi_index reports that case, whereas the link
// build counts on it not happening.
const GID_MAP* FABGEN3_PELTRA_HSSI_BUILDER::gid_map_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  const int row = gid_map_row(block_type);
  return row < 0 ? nullptr : &(this->*kGidMapRows[row].member);
}

void FABGEN3_PELTRA_HSSI_BUILDER::build_hssi_gid_maps() {
  for (int i = 0; i < kNumGidMapRows; ++i) {
    const GID_MAP_ROW& row = kGidMapRows[i];
    // The instances are counted first because build_gid_map reports an empty map, and for these
    // rows a device without such blocks is an accepted case.
    if (row.only_with_instances) {
      const DEV_ELEMENT_DESC* elem_desc =
          m_basic_info != nullptr ? m_basic_info->get_element_by_enum(E(row.element)) : nullptr;
      // An element the device does not describe at all is reported and its row skipped, while zero
      // instances below are passed over without a word.
      if (!FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL")) continue;
      if (m_die_info == nullptr || static_cast<int>(m_die_info->get_num_instances(elem_desc)) <= 0) continue;
    }
    build_gid_map(*gid_map_member(i), B(row.block_type), static_cast<DEV_PHYS_IMPL_ENUM>(row.phys_impl),
                  E(row.element));
  }
}

void FABGEN3_PELTRA_HSSI_BUILDER::build_gid_map(GID_MAP& gid_map, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                DEV_PHYS_IMPL_ENUM phys_impl, DEV_ELEMENT_ENUM element) {
  // The base class fills the map. What this override adds is the record of each gid's block type,
  // which get_hssi_index needs to know which of the maps to search.
  FABGEN3_HSSI_BUILDER::build_gid_map(gid_map, block_type, phys_impl, element);
  // An empty map is reported but does not stop the build; the loop below then has nothing to
  // record.
  FABGEN3_CHECK(gid_map.size() > 0, "gid_map.size() > 0");
  for (const auto& entry : gid_map) {
    FABGEN3_CHECK(entry.first != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
    // The first row that records a gid decides its block type.
    FABGEN3_CHECK(m_gid_to_asmdb_block.emplace(entry.first, block_type).second,
                  "gid_to_blk_type == m_gid_to_asmdb_block.end()");
  }
}

// Works in two steps, from the gid to its block type and from there to that type's gid map, whose
// entry is the index. Each failed step is reported and gives -1, which callers have to test before
// using the result as an instance.
int FABGEN3_PELTRA_HSSI_BUILDER::get_hssi_index(unsigned gid) const {
  FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
  const auto block = m_gid_to_asmdb_block.find(gid);
  if (!FABGEN3_CHECK(block != m_gid_to_asmdb_block.end(), "gid_to_blk_type != m_gid_to_asmdb_block.end()")) return -1;
  const GID_MAP* gid_map = gid_map_of(block->second);
  if (gid_map == nullptr) {
    FABGEN3_REPORT("Encounted unexpected request for PELTRA GID MAP");
    return -1;
  }
  const auto iter = gid_map->find(gid);
  if (!FABGEN3_CHECK(iter != gid_map->end(), "iter != gid_map->end()")) return -1;
  return static_cast<int>(iter->second);
}

// ================================================================ block index

int FABGEN3_PELTRA_HSSI_BUILDER::get_hssi_index(uint32_t icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                int channel_index) const {
  // The index of a block name the RBA lookup did not know (reported there): no block.
  if (icd_index == kNoIcdIndex) return -1;
  // The bit handlers ask for the same few blocks line after line; an answer given without a
  // report rests on the device alone and holds for the builder's life.
  const int bt = static_cast<int>(block_type);
  // The limits make the three key parts fit side by side: channels -1 to 254 are stored as 0 to
  // 255 in the low 8 bits, the block type takes the next 16, and the ICD index the upper 32. ICD
  // index 2, type 65 and channel -1 give (2 << 32) + (65 << 8) + 0 = 8589951232. Values outside
  // the limits are still looked up, just not remembered.
  const bool memo = channel_index >= -1 && channel_index < 255 && bt >= 0 && bt < 65536;
  // Only a memo's key is made: a channel number read from a name may be the largest int.
  const uint64_t key = memo ? (static_cast<uint64_t>(icd_index) << 32) | (static_cast<uint64_t>(bt) << 8) |
                                  static_cast<uint64_t>(channel_index + 1)
                            : 0;
  if (memo) {
    const auto known = m_block_indices.find(key);
    if (known != m_block_indices.end()) return known->second;
  }
  // The count before and after the lookup tells whether it reported anything, without
  // look_up_block_index having to say so itself.
  const std::size_t reports = MSG_INTERNAL_ERROR::get_report_count();
  const int index = look_up_block_index(icd_index, block_type, channel_index);
  // An answer that came with a report is not kept, so the next line asking for the same block is
  // reported as well instead of failing in silence.
  if (memo && MSG_INTERNAL_ERROR::get_report_count() == reports) m_block_indices.emplace(key, index);
  return index;
}

// Finds the record with the wanted ICD index, corrects its Y and Z by the block type's row, asks
// the device which gid lies at that place and turns the gid into an index. Problems are reported
// as they are met, so one call can make several reports before it gives up.
int FABGEN3_PELTRA_HSSI_BUILDER::look_up_block_index(uint32_t icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                     int channel_index) const {
  DEV_LOCATION location;
  unsigned gid = DEV_ILLEGAL_GLOBAL_ID;
  int record_y = 0;
  int offset = 0;
  // A lookup that could not place the block (no record, an item missing, a channel that names
  // another block) gives no index: its reports are made, and nothing is written with it.
  bool placed = true;
  const DEV_DEVICE_ENUM base_device =
      fabgen3_get_base_device(m_basic_info != nullptr ? m_basic_info->get_device_enum() : DEV_DEVICE_NONE);

  const LOCATION_ROW* row = location_row(block_type);
  // Kept between calls for its storage. It has to be emptied first, or records of the type asked
  // for last could be matched.
  std::vector<const ASMDB_DIRT*>& records = m_coord_map_elements;
  records.clear();
  // A type without a row searches the records of 65. It gets no element below, so its gid stays
  // illegal and the lookup ends in a report.
  get_dirt_coord_map_children(B(row != nullptr ? row->records : 65), records);
  bool found = false;
  for (const ASMDB_DIRT* record : records) {
    const ASMDB_DIRT* icd = record->get_child(kDirtIcdIndex);
    // A record without an ICD index is reported and passed over, and the search goes on with the
    // next one.
    if (!FABGEN3_CHECK(icd != nullptr, "icd_index != NULL")) continue;
    if (icd->get_int_data(0) != icd_index) continue;
    found = true;
    const ASMDB_DIRT* x = record->get_child(kDirtSwLocX);
    const ASMDB_DIRT* y = record->get_child(kDirtSwLocY);
    const ASMDB_DIRT* z = record->get_child(kDirtSwLocZ);
    // All three coordinates are tried even when one is missing, so every missing one is reported
    // in the same call.
    if (FABGEN3_CHECK(x != nullptr, "sw_loc_x != NULL"))
      location[DEV_LOCATION_X] = static_cast<int>(x->get_int_data(0));
    else
      placed = false;
    if (FABGEN3_CHECK(y != nullptr, "sw_loc_y != NULL"))
      record_y = static_cast<int>(y->get_int_data(0));
    else
      placed = false;
    if (FABGEN3_CHECK(z != nullptr, "sw_loc_z != NULL"))
      location[DEV_LOCATION_Z] = static_cast<int>(z->get_int_data(0));
    else
      placed = false;
    // The first record with the ICD index decides; later ones with the same index are not looked
    // at.
    break;
  }
  if (!found) {
    FABGEN3_REPORT("found");
    placed = false;
  }

  const DEV_ELEMENT_DESC* elem_desc = nullptr;
  if (row == nullptr) {
    FABGEN3_REPORT("Unexpected ASMDB_ARCH_GROUP_BLOCK_TYPE");
  } else {
    // The record's Z is that of its own block, so the target type's Z takes its place here. X
    // stays as the record gave it.
    location[DEV_LOCATION_Z] = row->z;
    offset = row->offset;
    switch (row->rule) {
      case FIXED:
        break;
      case PER_CHANNEL:
        // The range is tested before the subscript. A name can yield a channel from 4 to 9, or -1
        // for none, and those are reported instead of being read past the four offsets.
        if (channel_index >= 0 && channel_index < 4) {
          offset = kChannelOffsets[channel_index];
        } else {
          FABGEN3_REPORT("Unexpected channel index");
          placed = false;
        }
        break;
      case CENTRAL:
        // For these types the channel number means the central slot, so slot 1 lies at offset 762.
        // Channels 2 and 3 have no central block and are refused.
        if (channel_index == 0 || channel_index == 1) {
          offset = kCentralOffsets[channel_index];
        } else {
          FABGEN3_REPORT("Unexpected channel index");
          placed = false;
        }
        break;
      case REQUIRED_0:
      case REQUIRED_1:
        // The quad has one such divider: a central channel (0 or 1) or none (-1) reaches it,
        // a channel number beyond the central slots names another block.
        FABGEN3_CHECK(channel_index == (row->rule == REQUIRED_0 ? 0 : 1),
                      row->rule == REQUIRED_0 ? "channel_index == 0" : "channel_index == 1");
        if (channel_index < -1 || channel_index > 1) placed = false;
        break;
      case HARD_IP:
        offset = hard_ip_offset(base_device);
        // A channel given here is reported but does not stop the lookup, since the hard IP's place
        // does not depend on it. The same holds for REQUIRED_NONE below.
        FABGEN3_CHECK(channel_index == -1, "channel_index == -1");
        break;
      case REQUIRED_NONE:
        FABGEN3_CHECK(channel_index == -1, "channel_index == -1");
        break;
    }
    elem_desc = m_basic_info != nullptr ? m_basic_info->get_element_by_enum(E(row->element)) : nullptr;
  }
  // Returning here avoids asking the device for a block at a half-known place, which could hit a
  // real block and write into it. A type without a row passes on with an illegal gid and fails in
  // get_hssi_index.
  if (row != nullptr && !placed) return -1;
  // With base device 229 and a tank record at Y 500, the hard IP is looked for at 500 + 210 = 710.
  location[DEV_LOCATION_Y] = record_y + offset;
  if (elem_desc != nullptr && m_die_info != nullptr) gid = m_die_info->get_gid_at_location(location, elem_desc);
  FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
  return get_hssi_index(gid);
}

// Chooses the channel to look the block up with. AUX blocks and the LC types 231 and 232 have none
// and pass -1, hard IP bits with "OCTAL" in their name go through an LC tank, and the rest take
// the channel from the bit name.
int FABGEN3_PELTRA_HSSI_BUILDER::get_group_index(const std::string& rba_name, const std::string& block_string,
                                                 unsigned icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  const int bt = static_cast<int>(block_type);
  if (block_string.find("DURNE_HSSI_AUX") != npos && bt == 71) return get_hssi_index(icd_index, block_type, -1);
  if (block_string.find("DURNE_HSSI_LC") != npos && (bt == 232 || bt == 231))
    return get_hssi_index(icd_index, block_type, -1);
  if (rba_name.find("OCTAL") != npos && bt == kHardIp) {
    // The hard IP sits by the LC tank named "DURNE_HSSI_LC"; without that record there is
    // no hard IP to name (icd index 0 would be another tank's).
    bool recognized = false;
    // The ICD index given by the caller is not used in this case; it is replaced by that of the
    // tank, because block 227 is found through the records of 230.
    const int lc_icd_index = get_index_from_rba_string(B(kLcTank), "DURNE_HSSI_LC", &recognized);
    if (!recognized) return -1;
    return get_hssi_index(static_cast<uint32_t>(lc_icd_index), block_type, -1);
  }
  // A name such as "RPI_QUAD_TXD_CH2" gives channel 2. A name without a channel gives -1, which
  // the PER_CHANNEL and CENTRAL types refuse.
  return get_hssi_index(icd_index, block_type, get_quad_channel_index_from_rba_string(rba_name));
}

// Each index stands for a pair of channels, and second_channel picks which of the two is returned.
// Index 30 lies in 24 to 39, so the first is 2 and the second 0.
int FABGEN3_PELTRA_HSSI_BUILDER::get_associated_channel_index(unsigned cram_index, bool second_channel) {
  for (const CLKMUXSEL_ROW& row : kClkmuxselRows)
    if (cram_index >= row.low && cram_index <= row.high) return second_channel ? row.second : row.first;
  // The fallback 0 is a channel number like any other, so the report is the sole sign that an
  // index above 103 was passed.
  FABGEN3_REPORT("Could not convert PMA_SIDE_CLKMUXSEl CRAM INDEX to CHANNEL INFO ");
  return 0;
}

// Tries the name parts in their listed order and returns the digit right behind the first one that
// settles it: "RPI_QUAD_RATE3" gives 3. A part followed by some other character does not end the
// search, as a later part may still match. Just one digit is read, so callers can receive anything
// from -1 to 9.
int FABGEN3_PELTRA_HSSI_BUILDER::get_quad_channel_index_from_rba_string(const std::string& name) const {
  for (const char* part : kChannelParts) {
    const std::size_t at = name.find(part);
    if (at == npos) continue;
    // This part needs no digit behind it: channel 0 is returned whatever follows.
    if (std::strcmp(part, "REFCLK_DIG") == 0) return 0;
    // The one character after the part decides: a digit is the channel, the name's end 0.
    const std::size_t after = at + std::strlen(part);
    if (after >= name.size()) return 0;
    const unsigned char c = static_cast<unsigned char>(name[after]);
    if (std::isdigit(c)) return c - '0';
  }
  return -1;
}

// ================================================================ container ordering

void FABGEN3_PELTRA_HSSI_BUILDER::build_sorted_container_gid_vectors() {
  // One row per container kind, so that the three vectors are checked, filled and sorted by the
  // same loop while each keeps its own check texts.
  struct KIND {
    const GID_MAP* map;
    std::vector<unsigned>* sorted;
    const char* not_empty;
    const char* sorted_empty;
    const char* size_check;
    bool size_is_positive;  // the check holds when the vector is not empty (else: sizes equal)
  };
  const KIND kinds[] = {
      {&m_gid_to_pma_quad, &m_sorted_pma_quad_vector, "m_gid_to_pma_quad.size() > 0",
       "m_sorted_pma_quad_vector.size() == 0", "m_sorted_pma_quad_vector.size() > 0", true},
      {&m_gid_to_hssi_lc_tank, &m_sorted_lc_tank_vector, "m_gid_to_hssi_lc_tank.size() > 0",
       "m_sorted_lc_tank_vector.size() == 0", "m_sorted_lc_tank_vector.size() == m_gid_to_hssi_lc_tank.size()", false},
      {&m_gid_to_iqtxrxclk, &m_sorted_iqtxrx_vector, "m_gid_to_iqtxrxclk.size() > 0",
       "m_sorted_iqtxrx_vector.size() == 0", "m_sorted_iqtxrx_vector.size() == m_gid_to_iqtxrxclk.size()", false},
  };
  for (const KIND& kind : kinds) {
    FABGEN3_CHECK(kind.map->size() > 0, kind.not_empty);
    // The vectors are not cleared here. A second call would append the same gids again and upset
    // the dealing of blocks, so they are required to be empty.
    FABGEN3_CHECK(kind.sorted->size() == 0, kind.sorted_empty);
    for (const auto& entry : *kind.map) kind.sorted->push_back(entry.first);
    FABGEN3_CHECK(kind.size_is_positive ? kind.sorted->size() > 0 : kind.sorted->size() == kind.map->size(),
                  kind.size_check);
    sort_by_location(*kind.sorted, m_die_info);
  }
}

// Deals the blocks, sorted by location, to the sorted containers in runs of group_size. With 8
// blocks, 2 containers and runs of 4, the sixth block goes to the second container at position 1.
// For each block, one mux receives the container's index and the other the position within the
// run.
void FABGEN3_PELTRA_HSSI_BUILDER::build_index_conversion_map(const GID_MAP* container_gid_map,
                                                             const std::vector<unsigned>* sorted_containers,
                                                             const GID_MAP* gid_map, unsigned group_size,
                                                             ASMDB_LABELED_SIMPLE_MUX* block_to_container,
                                                             ASMDB_LABELED_SIMPLE_MUX* group_index) {
  // Without one of the maps, the muxes or a run length there is nothing to deal: reported,
  // and the muxes keep their entries.
  if (!FABGEN3_CHECK(container_gid_map != nullptr, "container_gid_map != NULL")) return;
  FABGEN3_CHECK(container_gid_map->size() > 0, "container_gid_map->size() > 0");
  if (!FABGEN3_CHECK(sorted_containers != nullptr, "sorted_containers != NULL")) return;
  FABGEN3_CHECK(sorted_containers->size() == container_gid_map->size(),
                "sorted_containers->size() == container_gid_map->size()");
  if (!FABGEN3_CHECK(gid_map != nullptr, "gid_map != NULL")) return;
  FABGEN3_CHECK(gid_map->size() > 0, "gid_map->size() > 0");
  if (!FABGEN3_CHECK(block_to_container != nullptr, "block_to_container_map != NULL")) return;
  if (!FABGEN3_CHECK(group_index != nullptr, "group_index_map != NULL")) return;

  std::vector<unsigned> block_list;
  block_list.reserve(gid_map->size());
  for (const auto& entry : *gid_map) {
    FABGEN3_CHECK(entry.first != DEV_ILLEGAL_GLOBAL_ID, "iter->first != DEV_ILLEGAL_GLOBAL_ID");
    block_list.push_back(entry.first);
  }
  FABGEN3_CHECK(block_list.size() > 0, "block_list.size() > 0");
  // The run length is 0 when there are no containers, or when there are fewer blocks than
  // containers, as 3 / 4 is 0. Leaving here also keeps the remainder below from dividing by zero.
  if (!FABGEN3_CHECK(group_size > 0, "group_size > 0")) return;
  // A remainder is reported but the dealing goes on. With 9 blocks, 2 containers and runs of 4,
  // the ninth block is reached by no container and its mux entries stay as they were.
  FABGEN3_CHECK((block_list.size() % group_size) == 0, "((block_list.size() % group_size) == 0)");
  sort_by_location(block_list, m_die_info);

  // One cursor runs through all containers, so where a run starts depends on every container
  // before it.
  auto cursor = block_list.begin();
  for (const unsigned container_gid : *sorted_containers) {
    FABGEN3_CHECK(container_gid != DEV_ILLEGAL_GLOBAL_ID, "container_gid != DEV_ILLEGAL_GLOBAL_ID");
    const auto container = container_gid_map->find(container_gid);
    const bool known = FABGEN3_CHECK(container != container_gid_map->end(), "iter != last_container_map");
    // An unknown container's run goes to nobody: the next container takes the next run.
    for (unsigned p = 0; p < group_size && cursor != block_list.end(); ++p, ++cursor) {
      if (!known) continue;
      const unsigned block_gid = *cursor;
      FABGEN3_CHECK(block_gid != DEV_ILLEGAL_GLOBAL_ID, "block_gid != DEV_ILLEGAL_GLOBAL_ID");
      const auto block = gid_map->find(block_gid);
      if (!FABGEN3_CHECK(block != gid_map->end(), "iter != last_gid_map")) continue;
      // The entries go by the block's index in its gid map, not by its place in the sorted list,
      // so that get_hssi_index and the muxes speak of the same block.
      block_to_container->set_bit_value(block->second, static_cast<int>(container->second));
      group_index->set_bit_value(block->second, static_cast<int>(p));
    }
  }
}

// ================================================================ container links

void FABGEN3_PELTRA_HSSI_BUILDER::build_block_to_container_index_maps(ASMDB_DIE* die) {
  // Has to come first: the dealing below and the pairing of the hard IPs both walk the sorted
  // vectors.
  build_sorted_container_gid_vectors();
  // The counts are fetched once and kept, as the device they come from does not change during the
  // builder's life.
  if (!m_container_counts_known) {
    m_num_quads = fabgen_get_num_elem(kElementPmaQuad, m_basic_info, m_die_info);
    m_num_lc_tanks = fabgen_get_num_elem(kElementLcTank, m_basic_info, m_die_info);
    m_container_counts_known = true;
  }
  // n blocks in runs of n / containers; no containers: no runs (reported by the fill).
  auto group_size = [](std::size_t n, unsigned containers) {
    return containers == 0 ? 0u : static_cast<unsigned>(n / containers);
  };
  // Builds and fills the two muxes of one row. The container mux is returned and the position mux
  // handed out through the reference; the caller then has to pass each on or delete it.
  const auto make_link = [&](const LINK_ROW& row, const GID_MAP& container_map, const std::vector<unsigned>& sorted,
                             unsigned containers, ASMDB_LABELED_SIMPLE_MUX*& position) {
    const GID_MAP& blocks = *gid_map_of(B(row.block_type));
    // One mux entry per block of the kind, whether or not the dealing reaches it.
    const unsigned n = static_cast<unsigned>(blocks.size());
    ASMDB_LABELED_SIMPLE_MUX* container_mux = FABGEN3_NEW(ASMDB_LABELED_SIMPLE_MUX, n, *row.label);
    FABGEN3_CHECK(container_mux != nullptr, *row.label + " != NULL");
    position =
        FABGEN3_NEW(ASMDB_LABELED_SIMPLE_MUX, n, row.position_label != nullptr ? *row.position_label : kTemporaryLabel);
    if (row.position_check != nullptr) FABGEN3_CHECK(position != nullptr, row.position_check);
    build_index_conversion_map(&container_map, &sorted, &blocks, group_size(n, containers), container_mux, position);
    return container_mux;
  };

  for (const LINK_ROW& row : kQuadAndTankLinks) {
    const bool quad = row.container == kPmaQuad;
    ASMDB_LABELED_SIMPLE_MUX* position = nullptr;
    ASMDB_LABELED_SIMPLE_MUX* container_mux =
        quad ? make_link(row, m_gid_to_pma_quad, m_sorted_pma_quad_vector, m_num_quads, position)
             : make_link(row, m_gid_to_hssi_lc_tank, m_sorted_lc_tank_vector, m_num_lc_tanks, position);
    // The fill needs a position mux even where nobody asks for the positions. It is deleted and
    // set to null before the registration, so the registry does not keep a pointer to a deleted
    // mux.
    if (row.position_label == nullptr) {
      FABGEN3_DELETE(position);
      position = nullptr;
    }
    add_labeled_simple_mux(die, container_mux, position, B(row.block_type), B(row.container));
  }

  // Relies on the sorted quad vector from above and adds its own links to the die between those of
  // the tanks and those of the IQTXRX blocks.
  build_hip_index_conversion_map(die);

  for (std::size_t i = 0; i < sizeof(kIqtxrxLinks) / sizeof(kIqtxrxLinks[0]); ++i) {
    if (i == 0 || i == kFirstIqtxrxRun)
      FABGEN3_CHECK(m_gid_to_iqtxrxclk.size() == m_num_quads, "m_gid_to_iqtxrxclk.size() == NUM_QUADS");
    ASMDB_LABELED_SIMPLE_MUX* position = nullptr;
    ASMDB_LABELED_SIMPLE_MUX* container_mux =
        make_link(kIqtxrxLinks[i], m_gid_to_iqtxrxclk, m_sorted_iqtxrx_vector, m_num_quads, position);
    // These muxes go straight to the die and not into the registries. As a result,
    // get_block_index_map knows no IQTXRX container, and no group can be wrapped with one.
    if (die != nullptr) die->add_labeled_simple_mux(container_mux);
    FABGEN3_DELETE(position);
  }
}

// Links each hard IP to two quads and to one LC tank, side by side over the die. With 2 hard IPs
// on 2 sides and 8 quads, the first takes quads 0 and 1, quads 2 and 3 are skipped, and the second
// takes quads 4 and 5.
void FABGEN3_PELTRA_HSSI_BUILDER::build_hip_index_conversion_map(ASMDB_DIE* die) {
  const DEV_ELEMENT_DESC* hip_desc =
      m_basic_info != nullptr ? m_basic_info->get_element_by_enum(kElementHardIp) : nullptr;
  FABGEN3_CHECK(hip_desc != nullptr, "hip_desc != NULL");
  // With no element description the count is 0. The loops below then do nothing, and empty muxes
  // are still created and added.
  const unsigned num_hips = hip_desc != nullptr && m_die_info != nullptr ? m_die_info->get_num_instances(hip_desc) : 0;
  if (num_hips > 2) FABGEN3_REPORT("Code might not work with families with more than 1 hip per side");

  // The two muxes are kept in members and are expected to be unset, so this method is meant to run
  // once per builder.
  FABGEN3_CHECK(m_pcie_hip_to_pma_quad_dn == nullptr, "m_pcie_hip_to_pma_quad_dn == NULL");
  m_pcie_hip_to_pma_quad_dn = FABGEN3_NEW(ASMDB_LABELED_SIMPLE_MUX, num_hips, ASMDB_PCIE_HIP_TO_PMA_QUAD_DN);
  FABGEN3_CHECK(m_pcie_hip_to_pma_quad_dn != nullptr, "m_pcie_hip_to_pma_quad_dn != NULL");
  FABGEN3_CHECK(m_pcie_hip_to_pma_quad_up == nullptr, "m_pcie_hip_to_pma_quad_up == NULL");
  m_pcie_hip_to_pma_quad_up = FABGEN3_NEW(ASMDB_LABELED_SIMPLE_MUX, num_hips, ASMDB_PCIE_HIP_TO_PMA_QUAD_UP);
  FABGEN3_CHECK(m_pcie_hip_to_pma_quad_up != nullptr, "m_pcie_hip_to_pma_quad_up != NULL");

  std::vector<unsigned> hip_list;
  std::vector<int> sides;
  for (unsigned i = 0; i < num_hips; ++i) {
    const unsigned hip_gid = m_die_info->get_gid_of_instance(hip_desc, i);
    FABGEN3_CHECK(hip_gid != DEV_ILLEGAL_GLOBAL_ID, "hip_gid != DEV_ILLEGAL_GLOBAL_ID");
    hip_list.push_back(hip_gid);
    DEV_LOCATION location;
    m_die_info->get_location_of_gid(hip_gid, location);
    // The X coordinate tells the sides apart: hard IPs with the same X count as being on one side.
    sides.push_back(location[DEV_LOCATION_X]);
  }
  sort_by_location(hip_list, m_die_info);
  // Sorting is needed because unique drops only neighbouring duplicates: X values 0, 90, 0, 90
  // become 0, 0, 90, 90 and then 0, 90, which makes two sides.
  std::sort(sides.begin(), sides.end());
  sides.erase(std::unique(sides.begin(), sides.end()), sides.end());
  const unsigned num_sides = static_cast<unsigned>(sides.size());
  FABGEN3_CHECK(num_sides < 3, "NUM_SIDES < 3");
  // No hard IP: no side to divide by, and nothing to pair.
  const unsigned half_num_hips = num_sides == 0 ? 0 : num_hips / num_sides;
  // The quads are assumed to be shared out evenly among the sides, so the division drops a
  // remainder.
  const unsigned quads_per_side =
      num_sides == 0 ? 0 : static_cast<unsigned>(m_sorted_pma_quad_vector.size()) / num_sides;

  // The k-th hard IP of a side takes the side's quads 2k (down) and 2k + 1 (up).
  auto quad_iter = m_sorted_pma_quad_vector.begin();
  const auto last_quad = m_sorted_pma_quad_vector.end();
  unsigned hips_done = 0;
  unsigned quads_consumed = 0;
  for (const unsigned hip_gid : hip_list) {
    const int hip = get_hssi_index(hip_gid);
    for (ASMDB_LABELED_SIMPLE_MUX* link : {m_pcie_hip_to_pma_quad_dn, m_pcie_hip_to_pma_quad_up}) {
      // When the quads run out, this is reported once for each link left unset, and the remaining
      // hard IPs are still walked through.
      if (!FABGEN3_CHECK(last_quad != quad_iter, "last_quad != quad_iter")) continue;
      const int quad = get_hssi_index(*quad_iter);
      // The quad is used up even when one of the lookups failed, so the hard IPs that follow keep
      // their own quads.
      if (hip >= 0 && quad >= 0) link->set_bit_value(static_cast<unsigned>(hip), quad);
      ++quad_iter;
    }
    ++hips_done;
    quads_consumed += 2;
    // Holds after the last hard IP of the first side. The rest of that side's quads are skipped
    // there, so that the next hard IP starts on the first quad of its own side. This relies on the
    // location order finishing one side before the next begins.
    if (hips_done == half_num_hips) {
      while (quads_consumed < quads_per_side) {
        if (!FABGEN3_CHECK(last_quad != quad_iter, "last_quad != quad_iter")) break;
        ++quad_iter;
        ++quads_consumed;
      }
    }
  }
  // The registry holds one mux per pair of block and container type, and both links have the pair
  // hard IP and quad. The down link is registered, and the up link is given to the die directly.
  if (die != nullptr) die->add_labeled_simple_mux(m_pcie_hip_to_pma_quad_up);
  add_labeled_simple_mux(die, m_pcie_hip_to_pma_quad_dn, nullptr, B(kHardIp), B(kPmaQuad));

  // The k-th hard IP of a side and the side's k-th LC tank belong together.
  ASMDB_LABELED_SIMPLE_MUX* lc_link = FABGEN3_NEW(ASMDB_LABELED_SIMPLE_MUX, num_hips, ASMDB_PCIE_HIP_TO_LC_TANK);
  std::vector<unsigned> lc_list;
  FABGEN3_CHECK(hip_list.size() > 0, "hip_list.size() > 0");
  FABGEN3_CHECK(m_gid_to_hssi_lc_tank.size() > 0, "m_gid_to_hssi_lc_tank.size() > 0");
  FABGEN3_CHECK(lc_list.size() == 0, "lc_list.size() == 0");
  for (const auto& entry : m_gid_to_hssi_lc_tank) lc_list.push_back(entry.first);
  FABGEN3_CHECK(lc_list.size() == m_gid_to_hssi_lc_tank.size(), "lc_list.size() == m_gid_to_hssi_lc_tank.size()");
  FABGEN3_CHECK(hip_list.size() <= lc_list.size(), "hip_list.size() <= lc_list.size()");
  sort_by_location(lc_list, m_die_info);
  // As with the quads, an even share per side is assumed. Without sides this is 0, which k never
  // equals, so no pair is made.
  const unsigned lc_per_side = num_sides == 0 ? 0 : static_cast<unsigned>(lc_list.size()) / num_sides;
  unsigned k = 0;
  unsigned hip_count = 0;
  auto hip_iter = hip_list.begin();
  const auto last_hip = hip_list.end();
  for (const unsigned lc_gid : lc_list) {
    ++k;
    // hip_count climbs together with k until it reaches the hard IPs of a side and then stays
    // there. So k equals it for just the first tanks of each side. With 1 hard IP and 2 tanks per
    // side, tank 0 matches at k = 1 and tank 1 does not at k = 2.
    if (hip_count < half_num_hips) ++hip_count;
    if (k == hip_count && FABGEN3_CHECK(hip_iter != last_hip, "hip_iter != last_hip")) {
      FABGEN3_CHECK(lc_gid != DEV_ILLEGAL_GLOBAL_ID, "lc_gid != DEV_ILLEGAL_GLOBAL_ID");
      const auto tank = m_gid_to_hssi_lc_tank.find(lc_gid);
      const auto hip = m_gid_to_pcie_hip.find(*hip_iter);
      const bool tank_known = FABGEN3_CHECK(tank != m_gid_to_hssi_lc_tank.end(), "iter != last_lc_tank_map");
      const bool hip_known = FABGEN3_CHECK(hip != m_gid_to_pcie_hip.end(), "iter != last_hip_map");
      // Both gids have to be known, as the entry's position is the hard IP's index and its value
      // is the tank's.
      if (tank_known && hip_known) lc_link->set_bit_value(hip->second, static_cast<int>(tank->second));
      // Moves on even after a failed lookup, so one unknown gid does not shift the pairs that
      // follow.
      ++hip_iter;
    }
    // The side's tanks are used up, so both counters start over for the next side, while hip_iter
    // runs on through the whole list.
    if (k == lc_per_side) {
      // Fails when a side has fewer tanks than hard IPs, in which case some of that side's hard
      // IPs were not reached.
      FABGEN3_CHECK(hip_count == half_num_hips, "hip_count == half_num_hips");
      k = 0;
      hip_count = 0;
    }
  }
  add_labeled_simple_mux(die, lc_link, nullptr, B(kHardIp), B(kLcTank));
}

// ================================================================ link registry

void FABGEN3_PELTRA_HSSI_BUILDER::add_labeled_simple_mux(ASMDB_DIE* die, ASMDB_LABELED_SIMPLE_MUX* block_map,
                                                         ASMDB_LABELED_SIMPLE_MUX* group_map,
                                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                         ASMDB_ARCH_GROUP_BLOCK_TYPE container_type) {
  // Without the block-to-container mux there is no pair to register.
  if (!FABGEN3_CHECK(block_map != nullptr, "block_map != NULL")) return;
  // Serves both registries, which keep the same shape: the block type leads to an inner map, and
  // the container type in it leads to the mux.
  const auto file = [&](LINK_REGISTRY& registry, ASMDB_LABELED_SIMPLE_MUX* mux) {
    auto outer = registry.find(block_type);
    // The inner map is made when a block type is first registered; the destructor deletes it.
    if (outer == registry.end()) outer = registry.emplace(block_type, FABGEN3_NEW(LINK_MAP)).first;
    LINK_MAP* labeled_mux_map = outer->second;
    if (!FABGEN3_CHECK(labeled_mux_map != nullptr, "labeled_mux_map != NULL")) return;
    // The first registration of a pair stays.
    FABGEN3_CHECK(labeled_mux_map->emplace(container_type, mux).second, "mux_iter == labeled_mux_map->end()");
  };
  file(m_block_index_maps, block_map);
  if (die != nullptr) die->add_labeled_simple_mux(block_map);
  // A null position mux is filed as well. That lets a pair without positions be told from a pair
  // that was never linked, which is reported when looked up.
  file(m_group_index_maps, group_map);
  if (group_map != nullptr && die != nullptr) die->add_labeled_simple_mux(group_map);
}

// Returns null with a report when the block type has no links at all or none to this container. A
// null without a report is possible too: it is what a pair registered without a position mux
// holds.
ASMDB_LABELED_SIMPLE_MUX* FABGEN3_PELTRA_HSSI_BUILDER::look_up_link(const LINK_REGISTRY& registry,
                                                                    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                    ASMDB_ARCH_GROUP_BLOCK_TYPE container_type) const {
  const auto outer = registry.find(block_type);
  std::string text;
  if (outer == registry.end()) {
    // The two registries are told apart by address, since the report's text differs by one blank
    // between them.
    if (&registry == &m_block_index_maps)
      stl_sprintf(text, "There is no mapping from the %s block type", asmdb_get_user_string(block_type).c_str());
    else
      stl_sprintf(text, "There is no mapping from  the %s block type", asmdb_get_user_string(block_type).c_str());
    FABGEN3_REPORT(text);
    return nullptr;
  }
  const LINK_MAP* labeled_mux_map = outer->second;
  if (!FABGEN3_CHECK(labeled_mux_map != nullptr, "labeled_mux_map != NULL")) return nullptr;
  const auto mux = labeled_mux_map->find(container_type);
  if (mux == labeled_mux_map->end()) {
    stl_sprintf(text, "There is no mapping from %s to %s", asmdb_get_user_string(block_type).c_str(),
                asmdb_get_user_string(container_type).c_str());
    FABGEN3_REPORT(text);
    return nullptr;
  }
  return mux->second;
}

ASMDB_LABELED_SIMPLE_MUX* FABGEN3_PELTRA_HSSI_BUILDER::get_block_index_map(
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, ASMDB_ARCH_GROUP_BLOCK_TYPE container_type) const {
  return look_up_link(m_block_index_maps, block_type, container_type);
}

ASMDB_LABELED_SIMPLE_MUX* FABGEN3_PELTRA_HSSI_BUILDER::get_group_index_map(
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, ASMDB_ARCH_GROUP_BLOCK_TYPE container_type) const {
  return look_up_link(m_group_index_maps, block_type, container_type);
}

// ================================================================ container-wrapped groups

ASMDB_ARCH_GROUP_CERBERUS* FABGEN3_PELTRA_HSSI_BUILDER::build_cerberus_arch_group(
    ASMDB_ARCH_GROUP_TYPE type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
    ASMDB_ARCH_GROUP_BLOCK_TYPE container_type, ASMDB_ARCH_GROUP_BASE* group) {
  // The links must be registered by now, so build_block_to_container_index_maps has to run before
  // any group is wrapped. A missing block link is reported, but the wrapper is still made with a
  // null map.
  ASMDB_LABELED_SIMPLE_MUX* block_index_map = get_block_index_map(block_type, container_type);
  FABGEN3_CHECK(block_index_map != nullptr, "block_index_map != NULL");
  // May rightly be null, as for block 65 in container 256, whose row has no position label. For
  // that reason it is not checked.
  ASMDB_LABELED_SIMPLE_MUX* group_index_map = get_group_index_map(block_type, container_type);
  ASMDB_ARCH_GROUP_CERBERUS* cerberus_ag =
      FABGEN3_NEW(ASMDB_ARCH_GROUP_CERBERUS, type, index, block_type, block_index_map, group_index_map);
  if (!FABGEN3_CHECK(cerberus_ag != nullptr, "cerberus_ag != NULL")) return nullptr;
  // The wrapper carries the block type for searches, while the group inside was created with the
  // container type and holds the settings per container.
  cerberus_ag->set_arch_group(group);
  return cerberus_ag;
}

void FABGEN3_PELTRA_HSSI_BUILDER::add_built_group(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE container_type,
                                                  ASMDB_ARCH_GROUP_BASE* group) {
  ASMDB_ARCH_GROUP_BASE* added = group;
  // Without a block type, the group goes to the die as it is. Otherwise the die gets the wrapper
  // alone, under the same type and index, and the group is reached through it.
  if (block_type != ASMDB_ARCH_GROUP_BLOCK_TYPE_NONE)
    added = build_cerberus_arch_group(type, index, block_type, container_type, group);
  if (die != nullptr) die->add_arch_group(added);
}

// Like the other build_arch_ methods, this creates the inner group for the container type and
// leaves it to add_built_group to decide about a wrapper. The count and the index are passed on
// unchecked.
void FABGEN3_PELTRA_HSSI_BUILDER::build_arch_dumb(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned count, bool flag,
                                                  int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE container_type) {
  ASMDB_ARCH_GROUP_DUMB* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, type, count, flag, index, container_type);
  add_built_group(die, type, index, block_type, container_type, group);
}

void FABGEN3_PELTRA_HSSI_BUILDER::build_arch_typical_encoded_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                 unsigned count, int index,
                                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                 ASMDB_ARCH_GROUP_BLOCK_TYPE container_type,
                                                                 unsigned bits) {
  ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, count, 1u, index, container_type);
  const ASMDB_ENCODED_MUX mux(bits);
  // The group has a single mux, at position 0. The bit handlers write to mux 0 accordingly.
  group->add_mux(&mux, 0);
  add_built_group(die, type, index, block_type, container_type, group);
}

// For muxes whose bit codes do not follow the order of the values. value_map leads from a value to
// its code, and num_values sets the size of the aux mux that holds the translation.
void FABGEN3_PELTRA_HSSI_BUILDER::build_arch_typical_mapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, unsigned count,
                                                            int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                            ASMDB_ARCH_GROUP_BLOCK_TYPE container_type,
                                                            unsigned num_values, unsigned bits,
                                                            const VALUE_MAP& value_map) {
  ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, count, 1u, index, container_type);
  // The same aux mux is given to the encoded mux and to the group, so the codes entered below
  // through the group belong to the table the mux was made with.
  ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_values);
  const ASMDB_MAPPED_ENCODED_MUX mux(bits, aux);
  group->add_mux(&mux, 0);
  // Has to precede the loop below, which writes into aux mux 0 of the group.
  group->add_aux_mux(aux, 0);
  // Codes of -2 (values outside the encoding) are recorded like any other.
  for (const auto& [value, code] : value_map) group->set_aux_mux_bit_value(code, value, 0);
  add_built_group(die, type, index, block_type, container_type, group);
}

// The counterpart of build_arch_typical_mapped with an index map in place of the aux mux. It needs
// no number of values, which suits value sets that are sparse.
void FABGEN3_PELTRA_HSSI_BUILDER::build_arch_typical_stlmapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                               unsigned count, int index,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE container_type,
                                                               unsigned bits, const VALUE_MAP& value_map) {
  ASMDB_ARCH_GROUP_STLMAP* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STLMAP, type, count, 1u, index, container_type);
  ASMDB_INDEX_MAP_WRAPPER* index_map = FABGEN3_NEW(ASMDB_INDEX_MAP_WRAPPER, nullptr);
  const ASMDB_STL_MAPPED_ENCODED_MUX mux(bits, index_map);
  group->add_mux(&mux, 0);
  group->add_aux_map(index_map, 0);
  // A value without a code gets no entry in the index map.
  for (const auto& [value, code] : value_map)
    if (code != -2) group->set_aux_mux_bit_value(code, value, 0);
  add_built_group(die, type, index, block_type, container_type, group);
}

void FABGEN3_PELTRA_HSSI_BUILDER::build_single_headed_arch_dumb_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                    unsigned count, bool flag, int index,
                                                                    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  // In a single-headed group the block is its own container: its type goes where the container's
  // would, and NONE in the block's place suppresses the wrapper. The other single-headed builders
  // work the same way.
  build_arch_dumb(die, type, count, flag, index, ASMDB_ARCH_GROUP_BLOCK_TYPE_NONE, block_type);
}

void FABGEN3_PELTRA_HSSI_BUILDER::build_single_headed_arch_typical_encoded_mux(ASMDB_DIE* die,
                                                                               ASMDB_ARCH_GROUP_TYPE type,
                                                                               unsigned count, int index,
                                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                               unsigned bits) {
  build_arch_typical_encoded_mux(die, type, count, index, ASMDB_ARCH_GROUP_BLOCK_TYPE_NONE, block_type, bits);
}

void FABGEN3_PELTRA_HSSI_BUILDER::build_single_headed_arch_typical_mapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                          unsigned count, int index,
                                                                          ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                          unsigned num_values, unsigned bits,
                                                                          const VALUE_MAP& value_map) {
  build_arch_typical_mapped(die, type, count, index, ASMDB_ARCH_GROUP_BLOCK_TYPE_NONE, block_type, num_values, bits,
                            value_map);
}

void FABGEN3_PELTRA_HSSI_BUILDER::build_pma_quad_arch_dumb_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                               unsigned count, bool flag, int index,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  // The pma_quad builders fix the container to block type 256. The block type passed must have a
  // quad row in kQuadAndTankLinks, or the link lookup reports it.
  build_arch_dumb(die, type, count, flag, index, block_type, B(kPmaQuad));
}

void FABGEN3_PELTRA_HSSI_BUILDER::build_pma_quad_arch_typical_encoded_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                          unsigned count, int index,
                                                                          ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                          unsigned bits) {
  build_arch_typical_encoded_mux(die, type, count, index, block_type, B(kPmaQuad), bits);
}

void FABGEN3_PELTRA_HSSI_BUILDER::build_pma_quad_arch_typical_mapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                     unsigned count, int index,
                                                                     ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                     unsigned num_values, unsigned bits,
                                                                     const VALUE_MAP& value_map) {
  build_arch_typical_mapped(die, type, count, index, block_type, B(kPmaQuad), num_values, bits, value_map);
}

void FABGEN3_PELTRA_HSSI_BUILDER::build_pma_quad_arch_typical_stlmapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                        unsigned count, int index,
                                                                        ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                        unsigned bits, const VALUE_MAP& value_map) {
  build_arch_typical_stlmapped(die, type, count, index, block_type, B(kPmaQuad), bits, value_map);
}

void FABGEN3_PELTRA_HSSI_BUILDER::build_lc_tank_arch_dumb_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                              unsigned count, bool flag, int index,
                                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  // The lc_tank builders fix the container to block type 230. The links available for it are those
  // of blocks 230, 231, 232 and 242, and that of the hard IP.
  build_arch_dumb(die, type, count, flag, index, block_type, B(kLcTank));
}

void FABGEN3_PELTRA_HSSI_BUILDER::build_lc_tank_arch_typical_encoded_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                         unsigned count, int index,
                                                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                         unsigned bits) {
  build_arch_typical_encoded_mux(die, type, count, index, block_type, B(kLcTank), bits);
}

void FABGEN3_PELTRA_HSSI_BUILDER::build_lc_tank_arch_typical_mapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                    unsigned count, int index,
                                                                    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                    unsigned num_values, unsigned bits,
                                                                    const VALUE_MAP& value_map) {
  build_arch_typical_mapped(die, type, count, index, block_type, B(kLcTank), num_values, bits, value_map);
}

void FABGEN3_PELTRA_HSSI_BUILDER::build_lc_tank_arch_typical_stlmapped(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type,
                                                                       unsigned count, int index,
                                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                       unsigned bits, const VALUE_MAP& value_map) {
  build_arch_typical_stlmapped(die, type, count, index, block_type, B(kLcTank), bits, value_map);
}

void FABGEN3_PELTRA_HSSI_BUILDER::set_default_for_ag(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                     ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned value) {
  // The group has to be in the die already, so defaults are set after the group has been built and
  // added.
  ASMDB_ARCH_GROUP_BASE* arch_group = fabgen_find_arch_group_base(die, type, index, block_type);
  // A default of no group would name nothing.
  if (!FABGEN3_CHECK(arch_group != nullptr, "arch_group != NULL")) return;
  die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, arch_group, static_cast<int>(value)));
}

// ================================================================ build and read

void FABGEN3_PELTRA_HSSI_BUILDER::build_hssi_groups(ASMDB_DIE* die) {
  // Fills the link registries that the group builders below search, so it cannot be moved further
  // down.
  build_block_to_container_index_maps(die);
  build_hssi_pma_groups(die);
  build_hssi_pcs_groups(die);
  build_hssi_interface_misc_groups(die);
  build_hssi_interface_rpi_groups(die, false);
  build_hssi_hip_groups(die);
  build_hssi_lc_groups(die);
  build_hssi_aux_groups(die);
  build_hssi_misc_groups(die);
}

// Reads the PMA, LC, AUX and misc runs in this order, each starting at the line where the one
// before stopped. The result is false once the parser has no further line, and true when the line
// at hand belongs to somebody else.
bool FABGEN3_PELTRA_HSSI_BUILDER::read_rba_cram_hssi(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die) {
  // Each run only while the one before stopped at a line of another block.
  bool more = read_rba_cram_hssi_pma(file, parser, die);
  if (more) more = read_rba_cram_hssi_lc(file, parser, die);
  if (more) more = read_rba_cram_hssi_aux(file, parser, die);
  if (more) more = read_rba_cram_hssi_misc(file, parser, die);
  return more;
}

// ================================================================ "$CRAM" transceiver readers

uint32_t FABGEN3_PELTRA_HSSI_BUILDER::icd_index_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                   const std::string& block_name) {
  // A run's lines name the same few blocks: an answer found without a report holds for the
  // file (a miss is looked up, and reported, every time).
  if (const int* known = m_icd_indices.find(block_name, block_type)) return static_cast<uint32_t>(*known);
  // Taken before the lookup so that an answer that came with a report is not remembered.
  const std::size_t reports = MSG_INTERNAL_ERROR::get_report_count();
  bool recognized = false;
  const int index = get_index_from_rba_string(block_type, block_name, &recognized);
  // This marker makes get_hssi_index return -1 at once, so the handlers write nothing for a line
  // whose block is unknown. The value of index is not used in that case.
  if (!recognized) return kNoIcdIndex;
  if (MSG_INTERNAL_ERROR::get_report_count() == reports) m_icd_indices.remember(block_name, block_type, index);
  return static_cast<uint32_t>(index);
}

// Takes lines as long as their block word names a PMA block. Each name is stripped of its quad
// prefix and channel, translated and offered to the handlers one after another. A bit that none of
// them takes is reported with both its names, and the reading continues.
bool FABGEN3_PELTRA_HSSI_BUILDER::read_rba_cram_hssi_pma(FABGEN_RBA_FILE& file,
                                                         FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  bool more = true;
  std::string& block_name = m_line_block_name;
  std::string& raw_name = m_line_raw_name;
  std::string& bit_name = m_line_bit_name;
  std::string& translated = m_line_translated_name;
  while (more && contains(parser->get_prefix(), "DURNE_HSSI_PMA")) {
    if (!read_line_names(file, *parser, block_name, raw_name)) {
      // A cut line must still move the parser on, or the loop would meet the same line forever.
      more = parser->read_rba_cram_prefix(file);
      continue;
    }
    // The bit name is changed step by step from here on, while raw_name keeps the name as read for
    // the interface handlers and the report.
    bit_name.assign(raw_name);
    // Looked up before the NOP test: a skipped line of an unknown quad is reported too.
    const uint32_t icd_index = icd_index_of(B(65), block_name);
    const int bit_address = parser->get_bit_address();
    // The order counts: the prefix is cut first, then the channel is taken out of the name, and
    // what remains is the key of the translation table.
    normalize_csr_name(bit_name);
    const int channel_index = extract_channel_index(bit_name);
    const auto translation = m_dprio_translations.find(bit_name);
    // A name without a translation stands for itself.
    translated.assign(translation != m_dprio_translations.end() ? translation->second : bit_name);
    // The test looks at the translated name, so a bit can be skipped because of what its
    // translation says, even if the name in the file looks ordinary.
    if (!is_csr_nop(translated)) {
      // The first handler to return true ends the chain, so a name that several could take belongs
      // to the earliest. Moving a handler can therefore change where a bit is placed.
      bool handled = handle_quad_hip_standard_bit(die, translated, bit_address, icd_index, channel_index);
      if (!handled)
        handled = handle_quad_tx_pcs_standard_bit(die, translated, bit_address, icd_index, channel_index, 0, 0);
      if (!handled)
        handled = handle_quad_rx_pcs_standard_bit(die, translated, bit_address, icd_index, channel_index, 0, 0);
      if (!handled)
        handled = handle_quad_cmu_pcs_standard_bit(die, translated, bit_address, icd_index, channel_index, 0, 0);
      if (!handled)
        handled = handle_quad_tx_pma_standard_bit(die, translated, bit_address, icd_index, channel_index, 0, 0);
      if (!handled)
        handled = handle_quad_rx_pma_standard_bit(die, translated, bit_address, icd_index, channel_index, 0, 0);
      if (!handled)
        handled = handle_quad_cmu_pma_standard_bit(die, translated, bit_address, icd_index, channel_index, 0, 0);
      if (!handled)
        handled = handle_quad_pll_standard_bit(die, translated, bit_address, icd_index, channel_index, 0, 0);
      if (!handled)
        handled = handle_quad_clkdiv_standard_bit(die, translated, bit_address, icd_index, channel_index, 0, 0);
      if (!handled)
        handled =
            handle_dedicated_clock_paths_standard_bit(die, translated, bit_address, icd_index, channel_index, 0, 0);
      // The interface handlers see the name as read.
      if (!handled) handled = handle_rpi_bit(die, raw_name, block_name, icd_index, bit_address);
      if (!handled) handled = handle_hssi_interface_pma_pcs(die, raw_name, block_name, icd_index, bit_address);
      // This handler and the next are asked only about names that carry their word; other names go
      // straight to the report if nobody has taken them.
      if (!handled && contains(raw_name, "_RPCSBYPSS"))
        handled = handle_hssi_interface_rpcsbypss(die, raw_name, block_name, icd_index, bit_address);
      if (!handled && contains(raw_name, "RPMADIRECT"))
        handled = handle_hssi_interface_rpmadirect(die, raw_name, block_name, icd_index, bit_address);
      if (!handled) FABGEN3_REPORT("Found unknown bit in PMA section: " + raw_name + " mapped to " + translated);
    }
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}

// As in the PMA run, but the names are used as read: no prefix is cut and no translation is looked
// up. LC blocks have no channels, so the handlers get -1.
bool FABGEN3_PELTRA_HSSI_BUILDER::read_rba_cram_hssi_lc(FABGEN_RBA_FILE& file,
                                                        FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  bool more = true;
  std::string& block_name = m_line_block_name;
  std::string& bit_name = m_line_bit_name;
  while (more && contains(parser->get_prefix(), "DURNE_HSSI_LC")) {
    // A cut line or a bit to be skipped falls through to the next prefix. Here the skip comes
    // before the block lookup, so an unknown block on a skipped line is not reported.
    if (read_line_names(file, *parser, block_name, bit_name) && !is_csr_nop(bit_name)) {
      const int bit_address = parser->get_bit_address();
      const uint32_t icd_index = icd_index_of(B(kLcTank), block_name);
      // A name that looks like a hard IP bit but is refused by handle_hip_bit is still offered to
      // the handlers below.
      bool handled = is_hip_cram(bit_name) && handle_hip_bit(die, bit_name, bit_address, icd_index, -1);
      if (!handled) handled = handle_lc_bit(die, bit_name, bit_address, icd_index, -1);
      if (!handled) handled = handle_rpi_bit(die, bit_name, block_name, icd_index, bit_address);
      if (!handled) handled = handle_hssi_interface_aux_lc(die, bit_name, block_name, icd_index, B(232), bit_address);
      if (!handled) FABGEN3_REPORT("Found unknown H_CFF_HIP_LC bit in LC section: " + bit_name);
    }
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}

bool FABGEN3_PELTRA_HSSI_BUILDER::read_rba_cram_hssi_aux(FABGEN_RBA_FILE& file,
                                                         FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  bool more = true;
  std::string& block_name = m_line_block_name;
  std::string& bit_name = m_line_bit_name;
  // The string for translated names serves as scratch space here, since this run translates
  // nothing.
  std::string& rpi_name = m_line_translated_name;
  while (more && contains(parser->get_prefix(), "DURNE_HSSI_AUX")) {
    if (read_line_names(file, *parser, block_name, bit_name) && !is_csr_nop(bit_name)) {
      const uint32_t icd_index = icd_index_of(B(71), block_name);
      const int bit_address = parser->get_bit_address();
      CERR << "AUX " << bit_name << "\n";
      // handle_rpi_bit gets the name with "AUX_" in front, so that "X" is asked for as "AUX_X".
      // The two handlers after it get the name as read.
      rpi_name.assign("AUX_");
      rpi_name.append(bit_name);
      bool handled = handle_rpi_bit(die, rpi_name, block_name, icd_index, bit_address);
      if (!handled) handled = handle_hssi_interface_aux_lc(die, bit_name, block_name, icd_index, B(71), bit_address);
      if (!handled) handled = handle_hssi_aux_bit(die, bit_name, bit_address, icd_index);
      if (!handled) FABGEN3_REPORT("Found unknown bit in AUX section: " + bit_name);
    }
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}

bool FABGEN3_PELTRA_HSSI_BUILDER::read_rba_cram_hssi_misc(FABGEN_RBA_FILE& file,
                                                          FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  bool more = true;
  std::string& block_name = m_line_block_name;
  std::string& bit_name = m_line_bit_name;
  // The runs are tried once each, in table order. Lines of an earlier run that come after those of
  // a later one are not taken here and are left to the caller.
  for (const MISC_RUN& run : kMiscRuns) {
    // No NOP test here: reserved and not-used names go to the handler like any other.
    while (more && contains(parser->get_prefix(), run.word)) {
      const int bit_address = parser->get_bit_address();
      if (read_line_names(file, *parser, block_name, bit_name)) {
        const uint32_t icd_index = icd_index_of(B(run.block_type), block_name);
        // The channel passed is 0. Blocks 258, 259 and 260 have FIXED rows in kLocationRows, so
        // their place does not depend on it.
        if (!handle_hssi_misc_standard_bit(die, bit_name, bit_address, icd_index, 0, 0, 0))
          FABGEN3_REPORT(run.unknown + bit_name);
      }
      // Done for a cut line as well, which keeps the loop moving.
      more = parser->read_rba_cram_prefix(file);
    }
  }
  return more;
}

// ================================================================ CSR names

void FABGEN3_PELTRA_HSSI_BUILDER::normalize_csr_name(std::string& name) const {
  // Shortens the caller's string in place, so a caller that needs the name as read has to copy it
  // first.
  fabgen3_hssi_cut_any_quad_prefix(name);
}

// Takes the name by non-const reference, as the translation lookup that follows wants it without
// its channel. It expects the quad prefix to be cut already.
int FABGEN3_PELTRA_HSSI_BUILDER::extract_channel_index(std::string& name) const {
  return fabgen3_hssi_csr_channel_rows(name);
}

// ================================================================ bit placement

void FABGEN3_PELTRA_HSSI_BUILDER::handle_arch_std(ASMDB_DIE* die, int bit_address, ASMDB_ARCH_GROUP_TYPE type,
                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int index, unsigned icd_index,
                                                  unsigned channel_index, unsigned mux_bit,
                                                  FABGEN_AG_SEARCH_TYPE search_type) {
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, type, index, block_type, search_type);
  // Without the group there is nowhere to write, so the bit is dropped with a report, before any
  // block lookup.
  if (!FABGEN3_CHECK(group != nullptr, "arch_group_std != NULL")) return;
  // An instance of -1 (reported by the lookup) names no block: nothing is written. A
  // single-headed group holds its blocks' instances itself, so one past them (a second
  // block of a kind whose groups have one) is reported and not written; a wrapped group's
  // instances are spread over its containers, where the host places and checks them.
  const int instance = get_hssi_index(icd_index, block_type, static_cast<int>(channel_index));
  if (instance < 0) return;
  // The search type tells which kind of group was asked for: with the default one the write goes
  // through the helper that checks the instance, otherwise straight to the group.
  if (search_type == FABGEN_AG_SEARCH_TYPE_DEFAULT)
    fabgen3_set_std_bit(group, bit_address, mux_bit, static_cast<unsigned>(instance), 0);
  else
    group->set_mux_bit_value(bit_address, mux_bit, static_cast<unsigned>(instance), 0);
}

// The same steps as in handle_arch_std for groups with an index map; such groups are found by a
// search of their own.
void FABGEN3_PELTRA_HSSI_BUILDER::handle_arch_stlmap(ASMDB_DIE* die, int bit_address, ASMDB_ARCH_GROUP_TYPE type,
                                                     ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int index,
                                                     unsigned icd_index, unsigned channel_index, unsigned mux_bit,
                                                     FABGEN_AG_SEARCH_TYPE search_type) {
  ASMDB_ARCH_GROUP_STLMAP* group = fabgen_find_arch_group_stlmap(die, type, index, block_type, search_type);
  if (!FABGEN3_CHECK(group != nullptr, "arch_group_stlmap != NULL")) return;
  const int instance = get_hssi_index(icd_index, block_type, static_cast<int>(channel_index));
  if (instance < 0) return;
  if (search_type == FABGEN_AG_SEARCH_TYPE_DEFAULT)
    fabgen3_set_std_bit(group, bit_address, mux_bit, static_cast<unsigned>(instance), 0);
  else
    group->set_mux_bit_value(bit_address, mux_bit, static_cast<unsigned>(instance), 0);
}

void FABGEN3_PELTRA_HSSI_BUILDER::handle_arch_dumb(ASMDB_DIE* die, int bit_address, ASMDB_ARCH_GROUP_TYPE type,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int index,
                                                   unsigned icd_index, unsigned channel_index,
                                                   FABGEN_AG_SEARCH_TYPE search_type) {
  ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, type, index, block_type, search_type);
  if (!FABGEN3_CHECK(group != nullptr, "arch_group_dumb != NULL")) return;
  // Works as in the two methods above, but a dumb group has no muxes, so the instance alone
  // selects the bit.
  const int instance = get_hssi_index(icd_index, block_type, static_cast<int>(channel_index));
  if (instance < 0) return;
  if (search_type == FABGEN_AG_SEARCH_TYPE_DEFAULT)
    fabgen3_set_dumb_bit(group, bit_address, static_cast<unsigned>(instance));
  else
    group->set_bit_value(bit_address, static_cast<unsigned>(instance));
}

// Tells whether a bit is to be skipped as unused or reserved. The exceptions are tested first,
// because their names would match the general patterns below. "RPMA_RESERVED3" is listed and gets
// placed, while "RPMA_RESERVED4" is skipped.
bool FABGEN3_PELTRA_HSSI_BUILDER::is_csr_nop(const std::string& name) const {
  for (const char* placed : kPlacedReservedNames)
    if (name == placed) return false;
  // These two are matched anywhere in the name, so whole numbered families are kept, unlike the
  // list above, which compares full names.
  if (contains(name, "CSR_HIP_IN_RESERVED") || contains(name, "CMU_RRESERVED")) return false;
  // Plain substring tests: any name that contains "_NU" is skipped, whatever follows. A new bit
  // whose name happens to match has to be added to the exceptions, or it will not reach a handler.
  return contains(name, "NU_") || contains(name, "_NU") || contains(name, "RESERVED") ||
         contains(name, "PMA_SIDE_RBIASDFT");
}

// An underscore on either side of "HIP" is required. Just the LC reader asks this, to decide
// whether handle_hip_bit is tried first.
bool FABGEN3_PELTRA_HSSI_BUILDER::is_hip_cram(const std::string& name) const {
  return contains(name, "_HIP") || contains(name, "HIP_");
}
