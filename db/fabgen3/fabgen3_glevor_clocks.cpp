// Numbers the die's clock muxes by edge block, builds their arch groups, and stores the bit
// addresses of clock-spine lines in them. The constructor derives the block bases and sizes that
// the group builder and the readers share. build_clocks_groups must run before reading, because
// the readers look their groups up in the die and write nothing when one is absent. A line's
// coordinates pick a block, the number in its bit name picks a mux there, and base plus mux number
// gives the index. fill_in_hssi_level2 belongs after reading, as it marks the level-2 bits still
// unset.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_clocks"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_glevor_clocks.h"

#include <cstring>

#include "fabgen3_bit_writes.h"
#include "fabgen3_clkbuf_numbers.h"
#include "fabgen3_clock_interface_leim.h"
#include "fabgen3_gclk_mux_bits.h"
#include "fabgen3_glevor.h"
#include "fabgen3_refused_tokens.h"
#include "fabgen3_veska_leim_map.h"

namespace {

using namespace fabgen3_clkbuf;

// Compared with the count of all clock-buffer instances, unused ones included: 29 still takes the
// small layout, 30 takes the five-block one.
constexpr unsigned kSmallDeviceMaxClkbufs = 29;
constexpr unsigned kLargeBlockSize = 6;
// Two left blocks of kLargeBlockSize, so indices 0 to 11. It has to follow any change to the block
// size or to the left blocks' place at the start of the numbering.
constexpr unsigned kLargeDelayHoleInstances = 12;
// The value by which fill_in_hssi_level2 recognises a bit that no line has written.
constexpr int kUnsetBit = -1;
constexpr int kUnsetInterfaceBit = -5;
// The clock input select's bit of the PLL select ("SELPLL"); "SEL<n>" names the bits below it.
constexpr unsigned kGclkSelPllBit = 3;

// Matches anywhere in the text, not just at its start, so where one name contains another the
// longer one has to be tested first.
bool contains(const std::string& text, const char* part) { return std::strstr(text.c_str(), part) != nullptr; }

// Codes of the enable-and-invert settings; -3: no code.
const int kEnableAndInvertCodes[] = {1, 0, 2, -3};

// Stages of the clock-spine reader, in order: the prefix, the progress banner (null: none)
// and the tokens after the parser's fields.
enum SPINE_ACTION {
  kSpinePwrdn,     // bit name, source name
  kSpineSkip,      // `tokens` tokens, nothing recorded
  kSpineClk1,      // m_num_clk1_line_tokens tokens, nothing recorded
  kSpineVssClk,    // 2 tokens; a default bit when the second names VSS
  kSpineGclkMux,   // bit name
  kSpineGclkSel,   // a token, the mux number, bit name
  kSpineDqsDelay,  // bit name
  kSpineFbPwrdn,   // bit name
};
// One row of the reader's table. The reader stays on a row while the line's bit type equals the
// prefix exactly, and moves to the next row at the first line that differs.
struct SPINE_STAGE {
  const char* prefix;
  const char* banner;
  SPINE_ACTION action;
  // Read for kSpineSkip rows alone. The other actions take a number of tokens fixed in their own
  // case, so changing this value for them changes nothing in the reading.
  unsigned tokens;
};
// Row order is part of the format: the reader goes through the table once and does not return to
// an earlier row. A line whose row has already passed is left unread and handed back to the
// caller. A prefix with no lines is simply passed over.
const SPINE_STAGE kSpineStages[] = {
    {"C_SP_PWRDN", "C_SP_PWRDN", kSpinePwrdn, 2},      {"C_SP_ROWCLK_1", nullptr, kSpineClk1, 0},
    {"C_SP_ROWCLK_2", nullptr, kSpineVssClk, 2},       {"C_SP_VIOCLK_1", nullptr, kSpineClk1, 0},
    {"C_SP_VIOCLK_2", nullptr, kSpineVssClk, 2},       {"C_GCLK_DQS", nullptr, kSpineSkip, 3},
    {"C_GCLK_MUX", "C_GCLK_MUX", kSpineGclkMux, 1},    {"C_GCLK_SEL", "C_GCLK_SEL", kSpineGclkSel, 3},
    {"C_DQS_DELAY", "C_DQS_DELAY", kSpineDqsDelay, 1}, {"C_DFT", "C_DFT", kSpineSkip, 1},
    {"C_FB_PWRDN", "C_FB_PWRDN", kSpineFbPwrdn, 1},    {"C_PLL_MUX", "C_PLL_MUX", kSpineSkip, 2},
    {"C_RPLL_MUX", "C_PLL_MUX", kSpineSkip, 2},
};

}  // namespace

// ================================================================ construction

FABGEN3_GLEVOR_CLOCKS_BUILDER::FABGEN3_GLEVOR_CLOCKS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                             ASMDB_DIRT_INNER* dirt,
                                                             FABGEN_UNIFIED_BUILDER* unified_builder,
                                                             FABGEN3_GLEVOR_RBA_COORD_MAP* rba_coord_map)
    : m_basic_info(basic_info),
      m_die_info(die_info),
      m_dirt(dirt),
      m_unified_builder(unified_builder),
      m_rba_coord_map(rba_coord_map) {
  // A failed check reports and lets control go on, which is why the pointers are tested again
  // before each use below.
  FABGEN3_CHECK(m_basic_info != nullptr, "m_basic_info != NULL");
  FABGEN3_CHECK(m_die_info != nullptr, "m_die_info != NULL");
  // Both are compared with Y coordinates, whatever their names say. They stay 0 on a small device,
  // where the code that reads them is not reached.
  m_upper_left_col = 0;
  m_lower_left_col = 0;

  const DEV_ELEMENT_DESC* elem_desc =
      m_basic_info != nullptr ? m_basic_info->get_element_by_enum(kElementClkbuf) : nullptr;
  FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL");
  const unsigned num_clkbufs =
      (elem_desc != nullptr && m_die_info != nullptr) ? m_die_info->get_num_instances(elem_desc) : 0;
  // num_50 counts the buffers of the left and right edges, num_51 those of the top and bottom. The
  // block bases of a small device follow from these two counts.
  uint32_t num_50 = 0;
  uint32_t num_51 = 0;
  for (unsigned i = 0; i < num_clkbufs; ++i) {
    const unsigned gid = m_die_info->get_gid_of_instance(elem_desc, i);
    if (!FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID")) continue;
    int kind = -1;
    // A buffer whose kind cannot be read is counted in no block.
    if (!FABGEN3_CHECK(m_die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &kind),
                       "die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_clkbuf_type)"))
      continue;
    if (kind == kPhysImplLeftRight)
      ++num_50;
    else if (kind == kPhysImplTopBottom)
      ++num_51;
    else if (kind != kPhysImplUnused)
      FABGEN3_REPORT("unknown Veska clock buffer physical implementation");
  }
  // Unused buffers are left out, so this can be less than num_clkbufs. It sizes the per-die groups
  // and is the upper bound for every mux index.
  m_num_gclks = num_50 + num_51;

  if (num_clkbufs > kSmallDeviceMaxClkbufs) {
    // Five blocks of six: lower left, upper left, right, top, bottom.
    m_has_clk_delay_ctrl_holes = true;
    m_num_clk1_line_tokens = 11;
    m_is_large_device = true;
    m_num_clkmux_per_block = kLargeBlockSize;
    // With blocks of six the bases are 0, 6, 12, 18 and 24. The upper left block has no base
    // member: find_block uses the block size, 6, as its base, which holds as long as the lower
    // left block starts at 0.
    m_left_clkmux_base = 0;
    m_right_clkmux_base = 2 * kLargeBlockSize;
    m_bottom_clkmux_base = 4 * kLargeBlockSize;
    m_top_clkmux_base = 3 * kLargeBlockSize;
    FABGEN3_CHECK(num_51 != 0, "num_gclk_2_wide != 0");
    const int device = m_basic_info != nullptr ? static_cast<int>(m_basic_info->get_device_enum()) : 0;
    // The rows of the two left blocks depend on the device. Another device number is reported and
    // leaves both rows at 0, so find_block then finds no left block for a line at x 0 between the
    // bottom and top edges.
    if (device >= 300 && device <= 302) {
      m_upper_left_col = 34;
      m_lower_left_col = 33;
    } else if (device >= 303 && device <= 304) {
      m_upper_left_col = 46;
      m_lower_left_col = 45;
    } else {
      FABGEN3_REPORT("ILLEGAL GLEVOR DEVICE. Fill an SPR to brill");
    }
  } else {
    m_has_clk_delay_ctrl_holes = false;
    m_num_clk1_line_tokens = 9;
    // Small layout: left, right, top, bottom, each edge holding half of its kind. With 10
    // left/right and 10 top/bottom buffers the bases are 0, 5, 10 and 15.
    m_num_clkmux_per_block = num_50 / 2;
    m_left_clkmux_base = 0;
    m_right_clkmux_base = num_50 / 2;
    m_is_large_device = false;
    if (num_51 > 0) {
      m_top_clkmux_base = static_cast<int32_t>(num_50);
      m_bottom_clkmux_base = static_cast<int32_t>(num_50 + num_51 / 2);
    } else {
      // -1 stands for an edge without a block. find_block refuses it, and build_clocks_groups
      // takes a top base of -1 as the sign that there is no vertical IO side.
      m_top_clkmux_base = -1;
      m_bottom_clkmux_base = -1;
    }
    // Clock buffers without two kind-50 ones have no blocks to number their muxes by.
    if (num_clkbufs > 0) FABGEN3_CHECK(m_num_clkmux_per_block != 0, "m_num_clkmux_per_block != 0");
  }
  // Kept apart from m_num_clkmux_per_block because a small device can have fewer buffers on the
  // top and bottom than on the sides. It needs m_is_large_device, so it follows both branches.
  m_num_top_bottom_per_block = m_is_large_device ? kLargeBlockSize : num_51 / 2;

  const DEV_LOCATION_DESC* x_desc =
      m_basic_info != nullptr ? m_basic_info->get_location_by_enum(DEV_LOCATION_X) : nullptr;
  // The extent is a count, so the highest coordinate is one less. find_block compares against
  // these maxima to recognise the right and top edges.
  if (FABGEN3_CHECK(x_desc != nullptr, "loc_desc != NULL"))
    m_max_x = static_cast<uint32_t>(x_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT) - 1);
  const DEV_LOCATION_DESC* y_desc =
      m_basic_info != nullptr ? m_basic_info->get_location_by_enum(DEV_LOCATION_Y) : nullptr;
  if (FABGEN3_CHECK(y_desc != nullptr, "loc_desc != NULL"))
    m_max_y = static_cast<uint32_t>(y_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT) - 1);

  // Has to come last: it uses the mux count, the left block rows and the maximum coordinates set
  // above.
  create_gclk_maps(m_basic_info, m_die_info, m_dirt);
}

void FABGEN3_GLEVOR_CLOCKS_BUILDER::create_gclk_maps(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info,
                                                     ASMDB_DIRT* dirt) {
  FABGEN3_CHECK(dirt != nullptr, "dirt != NULL");

  // The list goes under the node of type 23, created when the tree has none.
  ASMDB_DIRT_INNER* target = nullptr;
  ASMDB_DIRT_INNER* root = m_dirt != nullptr ? m_dirt->get_inner() : nullptr;
  if (root != nullptr) {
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
    const uint32_t x = static_cast<uint32_t>(loc[DEV_LOCATION_X]);
    const uint32_t y = static_cast<uint32_t>(loc[DEV_LOCATION_Y]);
    int kind = -1;
    if (!FABGEN3_CHECK(die_info->get_int_data(clkbuf_gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &kind),
                       "die_info->get_int_data(clkbuf_gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_clkbuf_type)"))
      continue;
    // Skipped here just as the constructor leaves it out of m_num_gclks, so that the list's length
    // and its contents speak of the same buffers.
    if (kind == kPhysImplUnused) continue;
    // These location tests only report. A buffer at an unexpected place still goes into the map
    // below, since the list depends on its clock-network index and not on where it lies.
    if (x == 0) {
      if (m_is_large_device && y != m_upper_left_col && y != m_lower_left_col)
        FABGEN3_REPORT("m_lower_left_col out of sunc. the blk_list file migth have changed");
    } else if (x != m_max_x && y != m_max_y && y != 0) {
      CERR << x << ", " << y << "\n";
      FABGEN3_REPORT("Invalid clkmux location!!");
    }
    int clkbuf_index = -1;
    // Without its clock-network index the buffer has no place in the list.
    if (!FABGEN3_CHECK(die_info->get_int_data(clkbuf_gid, DEV_DIE_INFO_INT_CLOCK_NETWORK_INDEX, &clkbuf_index),
                       "die_info->get_int_data(clkbuf_gid, DEV_DIE_INFO_INT_CLOCK_NETWORK_INDEX, &clkbuf_index)"))
      continue;
    m_gclk_index_to_gid_map[static_cast<uint32_t>(clkbuf_index)] = clkbuf_gid;  // a later buffer wins
    CERR << "BRILL: " << static_cast<uint32_t>(clkbuf_index) << "\t" << clkbuf_gid << "\t"
         << static_cast<uint32_t>(m_gclk_index_to_gid_map.size()) << "\n";
  }

  // Entry i is the gid of clock-network index i; an index no buffer has gives 0.
  ASMDB_DIRT_INTEGER* list = nullptr;
  if (target != nullptr) {
    list = FABGEN3_NEW(ASMDB_DIRT_INTEGER, kDirtClkbufGids);
    target->add_child(list);
  }
  // Walks the index range rather than the map, so the list has exactly m_num_gclks entries and
  // position equals clock-network index. With buffers at indices 0 and 2 of three, the entries are
  // gid, 0, gid. A map key of m_num_gclks or more does not reach the list.
  for (uint32_t i = 0; i < m_num_gclks; ++i) {
    const auto found = m_gclk_index_to_gid_map.find(i);
    const uint32_t gid = found != m_gclk_index_to_gid_map.end() ? found->second : 0;
    if (list != nullptr) list->add_value(gid);
    CERR << "BRILL: " << i << "\t" << gid << "\n";
  }
}

// ================================================================ clock-mux blocks and indices

bool FABGEN3_GLEVOR_CLOCKS_BUILDER::find_block(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, uint32_t& base,
                                               uint32_t& size) const {
  const uint32_t x = static_cast<uint32_t>(parser->get_x());
  const uint32_t y = static_cast<uint32_t>(parser->get_y());
  // Signed and 64 bits wide, so that a base of -1 stays negative until the test at the end instead
  // of turning into a huge unsigned base.
  int64_t found = -1;
  size = m_num_clkmux_per_block;
  // The bottom and top edges are tested before the left and right ones, so a corner belongs to the
  // bottom or top block. At x 0, y 0 the result is the bottom base, not a left one.
  if (y == 0) {
    found = m_bottom_clkmux_base;
    size = m_num_top_bottom_per_block;
  } else if (y == m_max_y) {
    found = m_top_clkmux_base;
    size = m_num_top_bottom_per_block;
  } else if (x == 0 && m_is_large_device) {
    if (y == m_upper_left_col) {
      // The upper left block follows the lower left one, so its base is one block size: 6.
      found = m_num_clkmux_per_block;
    } else if (y == m_lower_left_col) {
      found = m_left_clkmux_base;
    } else {
      FABGEN3_REPORT("m_lower_left_col out of sunc. the blk_list file migth have changed");
      return false;
    }
  } else if (x == 0) {
    found = m_left_clkmux_base;
  } else if (x == m_max_x) {
    found = m_right_clkmux_base;
  }
  // An edge without a block (base -1) and a die whose blocks hold no muxes have no clock mux
  // there.
  if (found < 0 || size == 0 || m_num_clkmux_per_block == 0) {
    FABGEN3_REPORT("illegal clkmux location.");
    return false;
  }
  base = static_cast<uint32_t>(found);
  return true;
}

int FABGEN3_GLEVOR_CLOCKS_BUILDER::get_clkmux_location(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) const {
  uint32_t base = 0;
  uint32_t size = 0;
  if (!find_block(parser, base, size)) return -1;
  // Whole division turns the base into a block number: on a large device the right base 12 gives
  // 12 / 6 = 2, the bottom base 24 gives 4.
  const uint32_t location = base / m_num_clkmux_per_block;
  // The block number picks a block's cache and LEIM record: one past the blocks has none, and
  // with fewer kind-51 than kind-50 buffers the bottom base falls into the top block's
  // number, where the two blocks would share one record.
  const bool shares_top = parser->get_y() == 0 && m_top_clkmux_base >= 0 &&
                          location == static_cast<uint32_t>(m_top_clkmux_base) / m_num_clkmux_per_block;
  if (location >= get_num_clkmux_locations() || shares_top) {
    FABGEN3_REPORT("illegal clkmux location.");
    return -1;
  }
  return static_cast<int>(location);
}

unsigned FABGEN3_GLEVOR_CLOCKS_BUILDER::calculate_clkmux_index(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                               unsigned mux_number) const {
  uint32_t base = 0;
  uint32_t size = 0;
  if (!find_block(parser, base, size)) return kNoIndex;
  // A mux number past its block would name a mux of the next block, and an index past the
  // clock muxes one the groups do not have.
  if (mux_number >= size || static_cast<uint64_t>(base) + mux_number >= m_num_gclks) {
    FABGEN3_REPORT("illegal clkmux location.");
    return kNoIndex;
  }
  return base + mux_number;
}

unsigned FABGEN3_GLEVOR_CLOCKS_BUILDER::get_num_clkmux_locations() const {
  // The number of valid block numbers, so callers may use 0 up to one less: 30 muxes in blocks of
  // 6 give 5. Without blocks it is 0, which also avoids dividing by zero.
  return m_num_clkmux_per_block != 0 ? m_num_gclks / m_num_clkmux_per_block : 0;
}

bool FABGEN3_GLEVOR_CLOCKS_BUILDER::is_clkbuf_destination(const std::string& dest_name) {
  // True exactly for the names that find_interface_group can turn into a group type, as both use
  // the same lookup.
  return find_interface_signal(dest_name) != nullptr;
}

unsigned FABGEN3_GLEVOR_CLOCKS_BUILDER::calculate_leim_to_gclk_mux_id(bool flag, const std::string& name) const {
  (void)flag;
  (void)name;
  FABGEN3_REPORT("Please implement this function before calling it!");
  return 0;
}

// ================================================================ build phase

void FABGEN3_GLEVOR_CLOCKS_BUILDER::build_clocks_groups(ASMDB_DIE* die) {
  const DEV_ELEMENT_DESC* io_desc = m_basic_info != nullptr ? m_basic_info->get_element_by_enum(kElementIo) : nullptr;
  FABGEN3_CHECK(io_desc != nullptr, "io_desc != NULL");
  const unsigned num_hio_lines = fabgen_get_num_associated_lablines("HIOL");
  const unsigned num_vio_lines = fabgen_get_num_associated_lablines("VIO");
  const unsigned num_gclks = m_num_gclks;

  // Each clock mux has two of these bits, held in two groups of num_gclks instances. The reader
  // halves the bit number: bit 7 goes to group 7 % 2 = 1, mux 7 / 2 = 3 of its block.
  for (int index = 0; index < 2; ++index) {
    CERR << "CLKBUF_DYNAMIC_SWITCH_ENABLE"
         << "\n";
    die->add_arch_group(
        FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, kAgDynamicSwitchEnable, num_gclks, true, index, kBlockClkbuf));
  }

  CERR << "CLKBUF_CLK_INPUT_SELECT"
       << "\n";
  ASMDB_ARCH_GROUP_STD* input_select =
      FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, kAgClkInputSelect, num_gclks, 1u, -1, kBlockClkbuf);
  {
    // Four bits: 0 to 2 for the "SEL<n>" names and 3 for "SELPLL". The mux size and kGclkSelPllBit
    // have to change together.
    const ASMDB_ENCODED_MUX mux(4);
    input_select->add_mux(&mux, 0);
  }
  die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, input_select, 7));
  die->add_arch_group(input_select);

  CERR << "CLKBUF_ENABLE_MODE"
       << "\n";
  die->add_arch_group(FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, kAgEnableMode, num_gclks, false, -1, kBlockClkbuf));

  CERR << "ASMDB_AT_CLKBUF_ENABLE_AND_INVERT"
       << "\n";
  ASMDB_ARCH_GROUP_STD* enable_invert =
      FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, kAgEnableAndInvert, num_gclks, 1u, -1, kBlockClkbuf);
  {
    // The aux mux holds the code of each setting and passes to the group.
    const unsigned num_settings = sizeof kEnableAndInvertCodes / sizeof kEnableAndInvertCodes[0];
    ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_settings);
    // Two bits of configuration choose among four settings, and the reader writes them as bit 0
    // and bit 1 from the two enout actions.
    const ASMDB_MAPPED_ENCODED_MUX mux(2, aux);
    enable_invert->add_mux(&mux, 0);
    enable_invert->add_aux_mux(aux, 0);
    for (unsigned setting = 0; setting < num_settings; ++setting)
      enable_invert->set_aux_mux_bit_value(kEnableAndInvertCodes[setting], setting, 0);
  }
  die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, enable_invert, 0));
  die->add_arch_group(enable_invert);

  CERR << "CLK_DELAY_CTRL_MOSSEL"
       << "\n";
  ASMDB_ARCH_GROUP_STD* delay = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, kAgDelayCtrl, num_gclks, 1u, -1, kBlockClkbuf);
  {
    // Five bits per clock mux. The reader splits the number in a "C_DQS_DELAY" name by the same 5,
    // so a different width here needs a change there.
    const ASMDB_ENCODED_MUX mux(5);
    delay->add_mux(&mux, 0);
  }
  die->add_arch_group(delay);
  if (m_has_clk_delay_ctrl_holes) {
    // The two left blocks' muxes have no delay bits; holes only where the group has instances.
    for (unsigned j = 0; j < kLargeDelayHoleInstances && j < num_gclks; ++j)
      for (unsigned k = 0; k < 5; ++k) delay->set_mux_bit_value(-2, k, j, 0);
  }

  // With top and bottom blocks the two IO sides share the clock muxes.
  const bool has_vio_side = m_top_clkmux_base != -1;
  unsigned hio_count = num_gclks;
  unsigned vio_count = 0;
  if (has_vio_side) {
    // On a large device the horizontal side takes the two left blocks and the right one, 18 muxes
    // at indices 0 to 17, and the vertical side takes top and bottom, 12 muxes at 18 to 29.
    hio_count = m_is_large_device ? 3 * kLargeBlockSize : num_gclks / 2;
    vio_count = m_is_large_device ? 2 * kLargeBlockSize : num_gclks / 2;
  }
  // The first stage is a third of the line count, rounded up, so that no line is left over: 42
  // lines give 14, 43 would give 15. The second stage has 2 bits, which handle_ioim2 relies on.
  build_clkmux_interface_archgroups(die, hio_count, kBlockHio, num_hio_lines, (num_hio_lines + 2) / 3, 2);
  if (has_vio_side)
    build_clkmux_interface_archgroups(die, vio_count, kBlockVio, num_vio_lines, (num_vio_lines + 2) / 3, 2);
}

void FABGEN3_GLEVOR_CLOCKS_BUILDER::build_clkmux_interface_archgroups(ASMDB_DIE* die, unsigned count,
                                                                      ASMDB_ARCH_GROUP_BLOCK_TYPE io_block_type,
                                                                      unsigned num_lab_lines, unsigned num_first_stage,
                                                                      unsigned num_second_stage) {
  CERR << "CLKBUF_INPUT_CLKPIN INDEX"
       << "\n";
  // The groups of a side start at its first block, so their indices equal what
  // calculate_clkmux_index returns and the handlers can look them up directly.
  const int64_t base = io_block_type == kBlockHio ? static_cast<int64_t>(m_left_clkmux_base) : m_top_clkmux_base;
  // A side without a block (base -1) gets no group: its index range would wrap.
  const uint32_t first = base >= 0 ? static_cast<uint32_t>(base) : 0;
  const uint32_t num = base >= 0 ? count : 0;

  // The first stage (a mapped simple mux over the aux mux of the LAB lines), its selection
  // mux, and the second stage (an encoded mux in slot 1).
  auto add_interconnect = [&](ASMDB_ARCH_GROUP_STD* group) {
    ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lab_lines);
    const ASMDB_MAPPED_SIMPLE_MUX first_stage(num_first_stage, aux);
    group->add_mux(&first_stage, 0);
    group->add_aux_mux(aux, 0);
    group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lab_lines), 0);
    const ASMDB_ENCODED_MUX second_stage(num_second_stage);
    group->add_mux(&second_stage, 1);
  };

  CERR << "ASMDB_AT_CLKBUF_INTERFACE_COREIN"
       << "\n";
  // One group of a single instance per clock mux, with the mux index as group index. It is created
  // with 3 mux slots where the other two kinds have 2, because slot 2 holds the level-2 mux.
  for (uint32_t i = first; i < first + num; ++i) {
    ASMDB_ARCH_GROUP_STD* group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, kAgInterfaceCorein, 1u, 3u, static_cast<int>(i), kBlockClkbuf);
    add_interconnect(group);
    // Selection mux 1 selects every LAB line; mux 2 is the transceiver level-2 clock mux.
    group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lab_lines), 1);
    for (unsigned line = 0; line < num_lab_lines; ++line) group->set_selection_mux_bit_value(1, line, 1);
    const ASMDB_ENCODED_MUX level2(1);
    group->add_mux(&level2, 2);
    die->add_arch_group(group);
  }
  CERR << "CLKBUF_INTERFACE_DYN_MUXCTL"
       << "\n";
  // Two groups per clock mux, so the whole range is doubled: first 18 with 12 muxes gives groups
  // 36 to 59. Mux i owns groups 2i and 2i + 1, the numbering find_interface_group follows.
  for (uint32_t i = 2 * first; i < 2 * (first + num); ++i) {
    ASMDB_ARCH_GROUP_STD* group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, kAgInterfaceDynMuxctl, 1u, 2u, static_cast<int>(i), kBlockClkbuf);
    add_interconnect(group);
    die->add_arch_group(group);
  }
  CERR << "CLKBUF_INTERFACE_ENOUT"
       << "\n";
  for (uint32_t i = first; i < first + num; ++i) {
    ASMDB_ARCH_GROUP_STD* group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, kAgInterfaceEnout, 1u, 2u, static_cast<int>(i), kBlockClkbuf);
    add_interconnect(group);
    die->add_arch_group(group);
  }
}

// ================================================================ clock-spine reader

void FABGEN3_GLEVOR_CLOCKS_BUILDER::set_feedback_select_bit(ASMDB_DIE* die, int address, unsigned bit, int pll_index,
                                                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  // One group per IO side holds all its PLLs, and pll_index is the instance. Bit 0 comes from
  // "C_FB_PWRDN" lines and bit 1 from "C_SP_PWRDN" lines; without the group nothing is written.
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, kAgPllFeedbackSelect, -1, block_type);
  if (group != nullptr) fabgen3_set_std_bit(group, address, bit, static_cast<unsigned>(pll_index), 0);
}

bool FABGEN3_GLEVOR_CLOCKS_BUILDER::read_rba_cram_clockspine(FABGEN_RBA_FILE& file,
                                                             FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                             ASMDB_DIE* die) {
  // Tokens of the current line; kept across lines so that reading allocates nothing.
  std::string bit_name;
  std::string source_name;
  std::string token;
  // The caller must already have read the first line's prefix into the parser. The result tells
  // whether the parser holds a further line, one that no remaining stage took.
  bool more = true;
  for (const SPINE_STAGE& stage : kSpineStages) {
    // Printed on entering the stage, even when the file has no line for it.
    if (stage.banner != nullptr) CERR << stage.banner << "\n";
    while (more && parser->get_bit_type() == stage.prefix) {
      // Taken before the tokens are read, because reading the next prefix at the end of the loop
      // replaces the parser's fields.
      const int address = parser->get_cram_bit_address();
      // Created before the line's first token so that it covers all of them. Cases that record a
      // bit ask it first, and a line with a refused token writes nothing.
      const FABGEN3_REFUSED_TOKENS refused(file);
      switch (stage.action) {
        case kSpinePwrdn:
          file >> bit_name >> source_name;
          if (!refused.any()) read_pwrdn_bit(die, address, bit_name, source_name);
          break;
        case kSpineClk1:
          // The number of tokens depends on the device size, 11 or 9, so it comes from the
          // constructor and not from the table. A wrong count would leave the file in the middle
          // of a line.
          for (unsigned k = 0; k < m_num_clk1_line_tokens; ++k) file >> token;
          break;
        case kSpineVssClk:
          file >> token >> source_name;
          if (!refused.any() && contains(source_name, "VSS")) die->add_default_bit(address);
          break;
        case kSpineGclkMux:
          file >> bit_name;
          if (!refused.any()) read_gclk_mux_bit(parser, die, address, bit_name);
          break;
        case kSpineGclkSel: {
          unsigned mux_number = 0;
          // The whole line is read before any test, so a case that gives up still leaves the file
          // at the start of the next line.
          file >> token >> mux_number >> bit_name;
          if (refused.any()) break;
          // The clock mux comes first, so a misplaced line is reported whatever its bit name.
          const unsigned index = calculate_clkmux_index(parser, mux_number);
          // "SELPLL" also contains "SEL": it is tested first. A "SEL<n>" name owns the bits
          // below the PLL select's: from bit 3 on it would take that bit, or one past the mux.
          unsigned bit = 0;
          if (contains(bit_name, "SELPLL")) {
            bit = kGclkSelPllBit;
          } else if (contains(bit_name, "SEL")) {
            bit = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name.c_str()));
            // The unsigned cast makes a negative number large, so this one comparison refuses it
            // as well. "SEL2" gives bit 2.
            if (!FABGEN3_CHECK(bit < kGclkSelPllBit, "Unsuported C_GCLK_SEL bit")) break;
          } else {
            FABGEN3_REPORT("Unsuported C_GCLK_SEL bit");
            break;
          }
          if (index == kNoIndex) break;  // reported
          ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, kAgClkInputSelect, -1, kBlockClkbuf);
          if (group != nullptr) fabgen3_set_std_bit(group, address, bit, index, 0);
          break;
        }
        case kSpineDqsDelay: {
          file >> bit_name;
          if (refused.any()) break;
          // Five delay bits per clock mux.
          const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name.c_str()));
          // On a large device's right block, n = 17 gives mux 17 / 5 = 3, index 12 + 3 = 15, and
          // bit 17 % 5 = 2.
          const unsigned index = calculate_clkmux_index(parser, n / 5);
          if (index == kNoIndex) break;  // reported
          ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, kAgDelayCtrl, -1, kBlockClkbuf);
          if (group != nullptr) fabgen3_set_std_bit(group, address, n % 5, index, 0);
          break;
        }
        case kSpineFbPwrdn: {
          file >> bit_name;
          if (refused.any()) break;
          const unsigned k = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name.c_str()));
          // Only bits 0 and 1 name a PLL; another number would pick one by guess.
          if (!FABGEN3_CHECK(k == 0 || k == 1, "bit_index == 0 || bit_index == 1")) break;
          ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(0);
          const int pll_index = m_rba_coord_map != nullptr
                                    ? m_rba_coord_map->calculate_pll_index_from_clock_coord(parser, block_type, k != 0)
                                    : -1;
          // No PLL belongs to this coordinate, so the line is dropped. Unlike read_pwrdn_bit, this
          // case does not turn the address into a default bit.
          if (pll_index == -1) break;
          set_feedback_select_bit(die, address, 0, pll_index, block_type);
          break;
        }
        case kSpineSkip:
          for (unsigned k = 0; k < stage.tokens; ++k) file >> token;
          break;
      }
      // Each case's break leaves the switch alone, so control comes here for abandoned lines too.
      // Leaving the loop instead would process the same prefix again against later stages.
      more = parser->read_rba_cram_prefix(file);
    }
  }
  return more;
}

void FABGEN3_GLEVOR_CLOCKS_BUILDER::read_pwrdn_bit(ASMDB_DIE* die, int address, const std::string& bit_name,
                                                   const std::string& source_name) {
  const unsigned bit_index = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name.c_str()));
  // Below the maximum the source name plays no part: bit 4 becomes a default bit even if its
  // source names a PLL feedback.
  if (bit_index < kMaxCSpPwrdnBitIndex) {
    die->add_default_bit(address);
    return;
  }
  // A bit above 10 is reported; it keeps bit 10's default bit but sets no feedback select.
  const bool is_max = FABGEN3_CHECK(bit_index == kMaxCSpPwrdnBitIndex, "bit_index == MAX_C_SP_PWRDN_BIT_INDEX");
  if (!contains(source_name, "PLLFB")) {
    die->add_default_bit(address);
    return;
  }
  const unsigned icd_index = static_cast<unsigned>(fabgen_get_index_from_string_at_end(source_name.c_str()));
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(0);
  const int pll_index = m_rba_coord_map != nullptr ? m_rba_coord_map->calculate_pll_index(icd_index, block_type) : -1;
  // A feedback source without a PLL on this die has no select bit to fill, so the address falls
  // back to a default bit and is not lost.
  if (pll_index == -1) {
    die->add_default_bit(address);
    return;
  }
  // Reached with a feedback source and a known PLL. The address becomes the select bit instead of
  // a default bit, not both.
  if (is_max) set_feedback_select_bit(die, address, 1, pll_index, block_type);
}

void FABGEN3_GLEVOR_CLOCKS_BUILDER::read_gclk_mux_bit(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                      int address, const std::string& bit_name) {
  const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name.c_str()));
  FABGEN3_GCLK_MUX_ACTION action = FABGEN3_GCLK_NONE;
  if (!fabgen3_gclk_mux_action(bit_name, &action)) {
    CERR << "Error Bit" << bit_name << "not suported"
         << "\n";
    FABGEN3_REPORT("unsupported clock mux bit.");
    return;
  }
  // A known name that records nothing. It returns before the index is computed, so such a line is
  // not reported for its location either.
  if (action == FABGEN3_GCLK_NONE) return;
  // Two dynamic switch enables per clock mux, one of each other kind.
  const unsigned index = calculate_clkmux_index(parser, action == FABGEN3_GCLK_DYNAMIC_SWITCH ? n / 2 : n);
  if (index == kNoIndex) return;  // reported
  switch (action) {
    case FABGEN3_GCLK_DYNAMIC_SWITCH:
    case FABGEN3_GCLK_ENABLE_MODE: {
      ASMDB_ARCH_GROUP_DUMB* group =
          action == FABGEN3_GCLK_DYNAMIC_SWITCH
              ? fabgen_find_arch_group_dumb(die, kAgDynamicSwitchEnable, static_cast<int>(n % 2), kBlockClkbuf)
              : fabgen_find_arch_group_dumb(die, kAgEnableMode, -1, kBlockClkbuf);
      if (group != nullptr) fabgen3_set_dumb_bit(group, address, index);
      break;
    }
    case FABGEN3_GCLK_ENOUT_BIT_0:
    case FABGEN3_GCLK_ENOUT_BIT_1: {
      ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, kAgEnableAndInvert, -1, kBlockClkbuf);
      // Both bits live in mux 0 of the same instance and form the two-bit code of the
      // enable-and-invert setting.
      if (group != nullptr) fabgen3_set_std_bit(group, address, action == FABGEN3_GCLK_ENOUT_BIT_0 ? 0 : 1, index, 0);
      break;
    }
    case FABGEN3_GCLK_NONE:
      break;
  }
}

// ================================================================ clock-buffer input handlers

ASMDB_ARCH_GROUP_STD* FABGEN3_GLEVOR_CLOCKS_BUILDER::find_interface_group(
    const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& dest_name, unsigned n,
    bool report_unknown) const {
  // The signal name fixes the group type and whether a clock mux has one or two such inputs; the
  // coordinates and n then fix the group index.
  const INTERFACE_SIGNAL* signal = find_interface_signal(dest_name);
  if (signal == nullptr) {
    if (report_unknown) FABGEN3_REPORT("Invalid clkbuf interface signal name!");
    return nullptr;
  }
  // Halving comes before the range check, so with two inputs per mux n may run to twice the block
  // size less one. In a block with base 12, n = 3 gives mux index 13 and then group 2 * 13 + 1 =
  // 27.
  unsigned index = calculate_clkmux_index(parser, signal->two_per_clkmux ? n / 2 : n);
  if (index == kNoIndex) return nullptr;  // reported
  if (signal->two_per_clkmux) index = 2 * index + n % 2;
  // Without the group (not built) the line writes nothing.
  return fabgen_find_arch_group_std(die, signal->type, static_cast<int>(index), kBlockClkbuf);
}

void FABGEN3_GLEVOR_CLOCKS_BUILDER::handle_ioim1(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                 const std::string& dest_name, unsigned n, unsigned* line_indicies,
                                                 FABGEN_MUX_INDEX_CACHE* cache, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map,
                                                 unsigned faulty_entries) {
  ASMDB_ARCH_GROUP_STD* group = find_interface_group(parser, die, dest_name, n, true);
  // Returning here leaves the cache and the LEIM map untouched, so a line without a destination
  // group has no effect on later lines of the block.
  if (group == nullptr) return;
  fabgen3_write_clock_interface_leim_1(group, parser->get_cram_bit_address(), line_indicies, cache, leim_map,
                                       faulty_entries);
}

void FABGEN3_GLEVOR_CLOCKS_BUILDER::handle_ioim2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                 const std::string& dest_name, unsigned n, unsigned stage,
                                                 unsigned mux_id, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map) {
  // An unknown signal name is passed over silently here, while handle_ioim1 reports it.
  ASMDB_ARCH_GROUP_STD* group = find_interface_group(parser, die, dest_name, n, false);
  if (group == nullptr) return;
  // The second stage has two bits: 0 for a 2A line, 1 for a 2B line.
  fabgen3_set_std_bit(group, parser->get_cram_bit_address(), stage, 0, 1);
  // A 2B line also ties mux_id to this group in the LEIM map. The map is checked for stage 1
  // alone, so a 2A line may come without one, and the bit above is already written when the check
  // fails.
  if (stage == 1 && FABGEN3_CHECK(leim_map != nullptr, "leim_map != NULL")) leim_map->set_selection_mux(mux_id, group);
}

void FABGEN3_GLEVOR_CLOCKS_BUILDER::handle_hssi_interface_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                 ASMDB_DIE* die, const std::string& dest_name,
                                                                 const std::string& source_name,
                                                                 const std::string& input_name, unsigned n) {
  (void)dest_name;
  (void)source_name;
  (void)input_name;
  // The place comes from the coordinates and n alone; the three names have no influence on it.
  const unsigned index = calculate_clkmux_index(parser, n);
  if (index == kNoIndex) return;  // reported
  ASMDB_ARCH_GROUP_STD* group =
      fabgen_find_arch_group_std(die, kAgInterfaceCorein, static_cast<int>(index), kBlockClkbuf);
  // Bit 0 of mux slot 2, the one-bit level-2 mux that among the interface groups just the corein
  // kind has. Instance 0 is the single instance of the group.
  if (group != nullptr) fabgen3_set_std_bit(group, parser->get_cram_bit_address(), 0, 0, 2);
}

void FABGEN3_GLEVOR_CLOCKS_BUILDER::fill_in_hssi_level2(ASMDB_DIE* die) {
  // Run this after the "$CRAM" lines are read: it turns a level-2 bit that is still -1 into -5 and
  // keeps real addresses. Run earlier, it would mark bits whose lines are yet to come.
  for (uint32_t i = 0; i < m_num_gclks; ++i) {
    ASMDB_ARCH_GROUP_STD* group =
        fabgen_find_arch_group_std(die, kAgInterfaceCorein, static_cast<int>(i), kBlockClkbuf);
    // Indices on a side that got no groups are passed over, so the loop may cover the full mux
    // range.
    if (group == nullptr) continue;
    const ASMDB_MUX* level2 = group->get_mux(0, 2);
    if (level2 != nullptr && level2->get_size() > 0 && level2->get_bit_value(0) == kUnsetBit)
      group->set_mux_bit_value(kUnsetInterfaceBit, 0, 0, 2);
  }
}
