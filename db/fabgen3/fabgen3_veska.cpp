// Builds a die through a set of owned block builders, then reads the sections of an RBA file into
// it. The coordinate map is created first, since the IO and clocks builders receive its pointer;
// it also numbers the PLLs for the $BLOCKS reader and for the PLL groups of the die. Control runs
// from build_asmdb to read_rba, which takes only the die built last, and from there through the
// section readers in file order. These share one line parser: a reader stops on the first row it
// does not take, and the next one goes on from that row.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_veska"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_veska.h"

#include <cstdio>
#include <string>

#include "fabgen3_bromix_pll.h"
#include "fabgen3_die_data.h"
#include "fabgen3_dirt_nodes.h"
#include "fabgen3_owned.h"
#include "fabgen3_veska_cb.h"
#include "fabgen3_veska_clocks.h"
#include "fabgen3_veska_io.h"
#include "fabgen3_veska_lab.h"
#include "fabgen3_veska_mac.h"
#include "fabgen3_veska_meab.h"
#include "fabgen3_veska_option_reg.h"

namespace {

// Host numbers this file uses.
constexpr DEV_ELEMENT_ENUM kElementPll = static_cast<DEV_ELEMENT_ENUM>(50);
// Element numbers and block types are separate numberings of the same hardware: the LAB is element
// 227 but block type 17, the PLL element 50 but block type 42. The first go to the device queries,
// the second to get_block_info.
constexpr DEV_ELEMENT_ENUM kElementLab = static_cast<DEV_ELEMENT_ENUM>(227);
constexpr DEV_ELEMENT_ENUM kElementMeab = static_cast<DEV_ELEMENT_ENUM>(260);
constexpr DEV_ELEMENT_ENUM kElementMac = static_cast<DEV_ELEMENT_ENUM>(262);
// Compared with what get_kind_of_gid(gid, 0) answers; a PLL instance of another kind gets no
// index.
constexpr int kLvdsPllKind = 31;
constexpr ASMDB_DIRT_TYPE kDirtPllParent = static_cast<ASMDB_DIRT_TYPE>(23);
// A node type of the information tree. kBlockPll is 42 as well, but in another enumeration, so the
// two must not be swapped.
constexpr ASMDB_DIRT_TYPE kDirtLvdsPllGids = static_cast<ASMDB_DIRT_TYPE>(42);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockLab = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(17);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockMeab = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(38);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockMac = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(40);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockPll = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(42);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockClkbuf74 = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(74);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockClkbuf75 = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(75);

// Data types are given by number here: LAB, MEAB and MAC rows fill 1 and 2, PLLCFF rows fill 3 and
// 8.
ASMDB_BLOCK_INFO_DATA_TYPE data_type(int t) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(t); }

// ---------------------------------------------------------------- $BLOCKS and $TABLES

enum BLOCK_ROW_ACTION { kRowNone, kRowLab, kRowMeab, kRowMac, kRowPllCff };
// A run is zero or more consecutive rows with one block name. An absent run is passed over, but a
// name that comes back after its run is over is no longer taken.
struct BLOCK_RUN {
  const char* name;
  // Rows with kRowNone are still consumed, so that the parser reaches the runs behind them; they
  // just store nothing.
  BLOCK_ROW_ACTION action;
};
// The runs of "$BLOCKS", in the order they must come.
const BLOCK_RUN kBlockRuns[] = {
    {"L", kRowLab},        {"M", kRowMeab},      {"D", kRowMac},         {"C", kRowNone},     {"VCLKMUX", kRowNone},
    {"HCLKMUX", kRowNone}, {"CB", kRowNone},     {"IH", kRowNone},       {"IV", kRowNone},    {"HIOR", kRowNone},
    {"VIOR", kRowNone},    {"PLLINT", kRowNone}, {"PLLCFF", kRowPllCff}, {"IOCFF", kRowNone}, {"VRCFF", kRowNone},
};

// Works like BLOCK_RUN, with a token count in place of an action. Names are compared whole, so
// C_GCLK_DEC and C_GCLK stay apart although one begins with the other.
struct TABLE_RUN {
  const char* name;
  unsigned tokens;  // further tokens of a row, read and dropped
};
// The runs of "$TABLES", in the order they must come.
const TABLE_RUN kTableRuns[] = {
    {"WB_BUF", 2},
    {"C_GCLK_DEC", 8},
    {"C_GCLK", 7},
    {"WB_MUX", 6},
};

// Stores block data of a "$BLOCKS" row. Data written from a file must stay inside its
// data type: an index outside it is reported and nothing is written.
bool add_row_data(ASMDB_BLOCK_INFO* info, int type, unsigned index, const unsigned* values, unsigned num_values,
                  const char* report_path) {
  // The check must come before the write. With a size of 10, indices 0 to 9 pass; 10 is reported
  // and the caller gets false, which tells it that the row stored nothing.
  if (!FABGEN3_CHECK_AT(report_path, index < info->get_size(data_type(type)),
                        "index < block_info->get_size(data_type)"))
    return false;
  // Two values are stored as a pair in one entry. Any other count stores values[0] alone, so a new
  // caller with three values would need a branch of its own.
  if (num_values == 2)
    info->add_block_data(data_type(type), values[0], values[1], index);
  else
    info->add_block_data(data_type(type), values[0], index);
  return true;
}

// The sections after the version section, in file order, with the condition reported when
// the parser does not stand on a section's name.
const struct {
  // The table is indexed by FABGEN3_VESKA_SECTION, so its rows must keep the order of that
  // enumeration.
  const char* name;
  // Holds the text of the report only; the comparison itself uses name, so the two have to be
  // changed together.
  const char* condition;
} kSections[FABGEN3_VESKA_NUM_SECTIONS] = {
    {"$BLOCKS", "!gen_strcmp(rba_line_parser.get_section_name().c_str(), \"$BLOCKS\")"},
    {"$TABLES", "!gen_strcmp(rba_line_parser.get_section_name().c_str(), \"$TABLES\")"},
    {"$CRAM", "!gen_strcmp(rba_line_parser.get_section_name().c_str(), \"$CRAM\")"},
    {"$CFF", "!gen_strcmp(rba_line_parser.get_section_name().c_str(), \"$CFF\")"},
};

}  // namespace

// ================================================================ coordinate map

FABGEN3_VESKA_RBA_COORD_MAP::FABGEN3_VESKA_RBA_COORD_MAP(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                         ASMDB_DIRT* dirt)
    : m_basic_info(basic_info), m_die_info(die_info), m_dirt(dirt), m_num_lvds_plls(0) {
  // A null tree is reported but does not stop the numbering: gid_node stays null and only the
  // publishing is left out.
  FABGEN3_CHECK(m_dirt != nullptr, "m_dirt != NULL");
  FABGEN3_CHECK(m_gid_to_lvds_pll_index_map.size() == 0, "m_gid_to_lvds_pll_index_map.size() == 0");

  const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(kElementPll);
  FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL");
  // Without the element there are no instances to number.
  const unsigned num_instances = elem_desc != nullptr ? m_die_info->get_num_instances(elem_desc) : 0;

  // The gids of the LVDS PLLs go, in index order, into a new integer node of type 42
  // under the node of type 23 (created when the tree has none).
  ASMDB_DIRT_INTEGER* gid_node = nullptr;
  if (m_dirt != nullptr) {
    ASMDB_DIRT_INNER* dirt_inner = m_dirt->get_inner();
    if (FABGEN3_CHECK(dirt_inner != nullptr, "dirt_inner != NULL")) {
      ASMDB_DIRT_INNER* dirt_23 = fabgen3_find_or_add_inner_child(dirt_inner, kDirtPllParent);
      if (FABGEN3_CHECK(dirt_23 != nullptr, "dirt_23 != NULL")) {
        // The node is attached while still empty. The loop below adds the gids through this
        // pointer, so the value at position k is the gid of the PLL with index k.
        gid_node = FABGEN3_NEW(ASMDB_DIRT_INTEGER, kDirtLvdsPllGids);
        dirt_23->add_child(gid_node);
      }
    }
  }

  // The dump is diagnostic only: a file that cannot be opened is skipped.
  std::FILE* dump = nullptr;
  if (cfg_is_on("fabgen3_dump_pll_loc", false)) dump = std::fopen("dump_pll_loc_debug.txt", "w");

  // Counts only instances of the LVDS kind, so an index is not an instance number. If instances 0
  // and 2 are of that kind and instance 1 is not, they get the indices 0 and 1.
  uint32_t n = 0;
  for (unsigned i = 0; i < num_instances; ++i) {
    const unsigned gid = m_die_info->get_gid_of_instance(elem_desc, i);
    // An instance without a gid has no place and no kind: nothing more to do for it.
    if (!FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID")) continue;
    if (dump != nullptr) {
      DEV_LOCATION loc;
      m_die_info->get_location_of_gid(gid, loc);
      // Written before the kind is tested, so the dump also lists instances that get no PLL index.
      // The number printed is the instance number i, not n.
      std::fprintf(dump, "index:%u-->X:%dY:%dZ:%d\n", i, loc[DEV_LOCATION_X], loc[DEV_LOCATION_Y], loc[DEV_LOCATION_Z]);
    }
    if (m_die_info->get_kind_of_gid(gid, 0) == kLvdsPllKind) {
      // The instance order fixes the numbering. Later queries look indices up here and do not
      // count again, so RBA rows and corner numbers agree on the same PLL.
      m_gid_to_lvds_pll_index_map[gid] = n;
      if (gid_node != nullptr) gid_node->add_value(gid);
      ++n;
    } else {
      FABGEN3_REPORT("Unknow PLL type");
    }
  }
  if (dump != nullptr) std::fclose(dump);
  m_num_lvds_plls = n;
}

FABGEN3_VESKA_RBA_COORD_MAP::~FABGEN3_VESKA_RBA_COORD_MAP() {}

// Goes from place to gid, from gid to kind and from kind to the stored index. A failure at any
// step gives -1, which callers must test before they use the result as an unsigned index.
int32_t FABGEN3_VESKA_RBA_COORD_MAP::pll_index_at(const DEV_LOCATION& loc, bool report_missing_gid) {
  const DEV_ELEMENT_DESC* elem = m_basic_info->get_element_by_enum(kElementPll);
  if (!FABGEN3_CHECK(elem != nullptr, "elem != NULL")) return -1;
  const unsigned gid = m_die_info->get_gid_at_location(loc, elem);
  if (gid == DEV_ILLEGAL_GLOBAL_ID) {
    // Only the corner query asks for this report. A missing element or a wrong kind is reported
    // for both kinds of query.
    if (report_missing_gid) FABGEN3_REPORT("gid != DEV_ILLEGAL_GLOBAL_ID");
    return -1;
  }
  if (m_die_info->get_kind_of_gid(gid, 0) != kLvdsPllKind) {
    FABGEN3_REPORT("Unknow PLL type");
    return -1;
  }
  // A lookup with find leaves the map as it is. The subscript operator would insert a gid it does
  // not know with the value 0, and 0 is the index of a real PLL.
  const auto it = m_gid_to_lvds_pll_index_map.find(gid);
  return it != m_gid_to_lvds_pll_index_map.end() ? static_cast<int32_t>(it->second) : -1;
}

int32_t FABGEN3_VESKA_RBA_COORD_MAP::calculate_pll_index(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser) {
  m_line_location[DEV_LOCATION_X] = parser->get_x();
  m_line_location[DEV_LOCATION_Y] = parser->get_y();
  m_line_location[DEV_LOCATION_Z] = 0;
  return pll_index_at(m_line_location, false);
}

int32_t FABGEN3_VESKA_RBA_COORD_MAP::calculate_pll_index(unsigned design_index) {
  const DEV_LOCATION_DESC* x_desc = m_basic_info->get_location_by_enum(DEV_LOCATION_X);
  FABGEN3_CHECK(x_desc != nullptr, "loc_desc != NULL");
  const DEV_LOCATION_DESC* y_desc = m_basic_info->get_location_by_enum(DEV_LOCATION_Y);
  FABGEN3_CHECK(y_desc != nullptr, "loc_desc != NULL");
  // Coordinates start at 0, so an extent of 60 gives 59 as the highest X. The fallback 0 is never
  // looked up as a maximum: corners that need the missing extent return -1 below.
  const int x_max = x_desc != nullptr ? x_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT) - 1 : 0;
  const int y_max = y_desc != nullptr ? y_desc->get_int_data(DEV_LOCATION_DESC_INT_EXTENT) - 1 : 0;

  // Corners by design index; whether each needs the X or the Y extent.
  int x = 0;
  int y = 0;
  bool needs_x = false;
  bool needs_y = false;
  // With extents of 60 in X and 40 in Y, x_max is 59 and y_max is 39. Design index 1 is then (0,
  // 1), 2 is (59, 38), 3 is (0, 38) and 4 is (59, 1): the outermost columns, but one row in from
  // the top and bottom.
  switch (design_index) {
    case 1:
      x = 0;
      y = 1;
      break;
    case 2:
      x = x_max;
      y = y_max - 1;
      needs_x = needs_y = true;
      break;
    case 3:
      x = 0;
      y = y_max - 1;
      needs_y = true;
      break;
    case 4:
      x = x_max;
      y = 1;
      needs_x = true;
      break;
    default:
      // Any other number names no corner; the place (0, 0) would name a PLL by guess.
      FABGEN3_REPORT("Unexpected PLL IC design index");
      return -1;
  }
  // A corner that needs a missing extent has no place.
  if ((needs_x && x_desc == nullptr) || (needs_y && y_desc == nullptr)) return -1;
  m_corner_location[DEV_LOCATION_X] = x;
  m_corner_location[DEV_LOCATION_Y] = y;
  m_corner_location[DEV_LOCATION_Z] = 0;
  // A design index names a fixed corner, so a corner without a PLL is reported here, unlike a row
  // of the file that finds none.
  return pll_index_at(m_corner_location, true);
}

int32_t FABGEN3_VESKA_RBA_COORD_MAP::get_clock_buffer_ic_index(int x, int y, int z,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  // Each of the two block types has its own list, so the same place can have a different IC index
  // in each. A type without a list is reported before any search.
  const MEM_VECTOR<SENTINEL_DATA>* sentinels = nullptr;
  if (block_type == kBlockClkbuf74) {
    sentinels = &m_block_74_sentinels;
  } else if (block_type == kBlockClkbuf75) {
    sentinels = &m_block_75_sentinels;
  } else {
    FABGEN3_REPORT("Unsupported Block Type");
    return -1;
  }
  // Stays -1 when the list is empty or holds no entry with all three coordinates equal.
  int32_t ic_index = -1;
  for (const SENTINEL_DATA& s : *sentinels) {
    if (s.x == x && s.y == y && s.z == z) ic_index = s.ic_index;  // the last match wins
  }
  return ic_index;
}

// ================================================================ family builder

using fabgen3_owned::new_record;
using fabgen3_owned::release;

FABGEN3_VESKA_UNIFIED_BUILDER::FABGEN3_VESKA_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                             const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt)
    : FABGEN_UNIFIED_BUILDER(dirt) {
  // The numeric device data are copied once here. build_asmdb and read_rba later use these copies,
  // so the die and the parser work with the same sizes.
  m_int_data_7 = static_cast<uint32_t>(basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(7)));
  m_cram_cols = static_cast<uint32_t>(basic_info->get_int_data(DEV_BASIC_INFO_INT_CRAM_COLS));
  m_int_data_9 = static_cast<uint32_t>(basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(9)));
  m_int_data_11 = static_cast<uint32_t>(basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(11)));
  // Passed as the first size of every new die. Both factors are 32 bits wide, and the product has
  // to fit in 32 bits too.
  m_int_data_7x8 = m_int_data_7 * m_cram_cols;
  // These three pointers must be set before create_owned_objects runs, because it hands them to
  // the builders.
  m_basic_info = basic_info;
  m_die_info = die_info;
  m_pad_info = pad_info;

  // Loaded before the owned objects are created, since the coordinate map already queries
  // m_die_info in its constructor. Each load is paired with one release_die_data, in the handler
  // below or in the destructor.
  fabgen3_load_die_data(m_die_info, FABGEN3_DIE_DATA_PLACE_ROUTE, FABGEN3_THIS_FILE);

  // A constructor that throws leaves no destructor to run: give back what was created
  // and loaded so far before the exception goes on.
  try {
    create_owned_objects();
  } catch (...) {
    delete_owned_objects();
    release_die_data();
    throw;
  }

  // Runs after the block builders exist, so during this construction their constructors would
  // still see the flag as false. A builder has to read it while it builds or reads, not when it is
  // created.
  switch (static_cast<int>(m_basic_info->get_device_enum())) {
    case 94:
    case 95:
    case 112:
      m_variant_device = true;
      break;
    case 96:
    case 97:
    case 99:
    case 100:
    case 101:
    case 102:
    case 114:
    case 115:
    case 116:
    case 118:
    case 119:
    case 120:
    case 391:
    case 393:
      m_variant_device = false;
      break;
    default:
      // The builder is still complete; the flag stays clear.
      FABGEN3_REPORT("Unsupported device");
      break;
  }
}

void FABGEN3_VESKA_UNIFIED_BUILDER::create_owned_objects() {
  ASMDB_DIRT_INNER* const dirt_inner = m_dirt != nullptr ? m_dirt->get_inner() : nullptr;
  // Must come first: the IO and clocks builders below are given this pointer.
  m_rba_coord_map = FABGEN3_NEW(FABGEN3_VESKA_RBA_COORD_MAP, m_basic_info, m_die_info, m_dirt);
  m_lab_builder = new_record<FABGEN3_VESKA_LAB_BUILDER>(m_basic_info, m_die_info, m_dirt);
  // Receives this while m_clocks_builder is still null. The IO builder may therefore keep the
  // pointer, but can use the clocks builder only after this function has finished.
  m_io_builder =
      FABGEN3_NEW(FABGEN3_VESKA_IO_BUILDER, m_basic_info, m_die_info, m_pad_info, dirt_inner, this, m_rba_coord_map);
  m_option_reg_builder = new_record<FABGEN3_VESKA_OPTION_REG_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_meab_builder = new_record<FABGEN3_VESKA_MEAB_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_mac_builder = new_record<FABGEN3_VESKA_MAC_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_pll_builder = new_record<FABGEN3_BROMIX_PLL_BUILDER>(m_basic_info, m_die_info, m_dirt);
  // The constructor call above passes no family builder, so the back pointer is set by hand. It
  // has to be in place before the PLL builder asks for m_variant_device.
  m_pll_builder->m_unified_builder = this;
  m_clocks_builder =
      FABGEN3_NEW(FABGEN3_VESKA_CLOCKS_BUILDER, m_basic_info, m_die_info, dirt_inner, this, m_rba_coord_map);
  m_cb_builder = new_record<FABGEN3_VESKA_CB_BUILDER>(m_basic_info, m_die_info, m_dirt);
}

FABGEN3_VESKA_UNIFIED_BUILDER::~FABGEN3_VESKA_UNIFIED_BUILDER() {
  // The die data goes back before the owned objects are deleted, so the destructors of the block
  // builders cannot count on it.
  release_die_data();
  delete_owned_objects();
}

void FABGEN3_VESKA_UNIFIED_BUILDER::release_die_data() {
  fabgen3_release_die_data(m_die_info, FABGEN3_DIE_DATA_PLACE_ROUTE);
}

void FABGEN3_VESKA_UNIFIED_BUILDER::delete_owned_objects() {
  // Also runs after a creation that stopped halfway. The members not reached are still null then,
  // so each release has to cope with a null pointer.
  release(m_lab_builder);
  release(m_io_builder);
  release(m_option_reg_builder);
  release(m_meab_builder);
  release(m_mac_builder);
  release(m_pll_builder);
  release(m_clocks_builder);
  release(m_cb_builder);
  // Released last, because the IO and clocks builders were given this pointer.
  release(m_rba_coord_map);
}

// The argument only decides whether the LAB block is built alone. Sizes and block descriptions
// come from the device information given at construction.
ASMDB_DIE* FABGEN3_VESKA_UNIFIED_BUILDER::build_asmdb(const DEV_BASIC_INFO* basic_info) {
  // What the block builders keep of an earlier die goes with them.
  m_built_die.begin_build([this] {
    // The old objects must go first, since creation overwrites the member pointers. If creation
    // throws, what was made stays in the members and the destructor releases it.
    delete_owned_objects();
    create_owned_objects();
  });
  ASMDB_DIE* die = FABGEN3_NEW(ASMDB_DIE, m_int_data_7x8, false, m_int_data_9, 0u, m_int_data_11);
  // When filling the die throws, the helper deletes it and built() is never reached, so a failed
  // die is not recorded as the last one.
  return m_built_die.built(fabgen3_build_veska_layout_die(*this, die, basic_info, m_cram_cols, FABGEN3_THIS_FILE));
}

// ---------------------------------------------------------------- reading

void FABGEN3_VESKA_UNIFIED_BUILDER::read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) {
  // The block builders keep data of the die they built, so an earlier die would be read with
  // builders that belong to another. It is refused before a line is read.
  if (!m_built_die.is_built_last(die, FABGEN3_THIS_FILE)) return;
  // Made anew for each call, so no position or section name carries over from an earlier file.
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z rba_line_parser(m_basic_info, m_die_info, m_int_data_7, m_cram_cols, m_int_data_9);
  fabgen3_read_veska_rba_sections(*this, file, rba_line_parser, die, FABGEN3_THIS_FILE);
}

void FABGEN3_VESKA_UNIFIED_BUILDER::read_rba_version_section(FABGEN_RBA_FILE& file,
                                                             FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                             ASMDB_DIE* die) {
  fabgen3_read_rba_version_section(file, parser, die);
}

void FABGEN3_VESKA_UNIFIED_BUILDER::read_rba_blocks_section(FABGEN_RBA_FILE& file,
                                                            FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  // This is the map that also went to build_veska_pll_groups, so a PLLCFF row and the PLL groups
  // use the same index for the same PLL.
  fabgen3_read_veska_rba_blocks_section(file, parser, die, m_rba_coord_map, FABGEN3_THIS_FILE);
}

void FABGEN3_VESKA_UNIFIED_BUILDER::read_rba_tables_section(FABGEN_RBA_FILE& file,
                                                            FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  (void)die;  // nothing of "$TABLES" is stored
  fabgen3_read_veska_rba_tables_section(file, parser, FABGEN3_THIS_FILE);
}

void FABGEN3_VESKA_UNIFIED_BUILDER::read_rba_cram_section(FABGEN_RBA_FILE& file,
                                                          FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "Reading CRAM"
       << "\n";
  // The control block's answer is not needed: the leftover check looks at the parser.
  fabgen3_read_veska_rba_cram_chain(*this, file, parser, die);
  fabgen3_report_rba_leftover(file, *parser, "$CRAM", "RBA bit type: ", FABGEN3_THIS_FILE);
}

void FABGEN3_VESKA_UNIFIED_BUILDER::read_rba_cff_section(FABGEN_RBA_FILE& file,
                                                         FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  fabgen3_read_veska_rba_cff_section(file, parser, die, m_pll_builder, m_io_builder);
}

// ================================================================ the VESKA RBA layout

bool fabgen3_check_veska_rba_section(const FABGEN_JEV_RBA_LINE_PARSER& parser, FABGEN3_VESKA_SECTION section,
                                     const char* report_path) {
  // gen_strcmp answers 0 for equal names, hence the negation. The shared section reader ignores
  // the result, so a wrong name is reported but reading goes on.
  return FABGEN3_CHECK_AT(report_path, !gen_strcmp(parser.get_section_name().c_str(), kSections[section].name),
                          kSections[section].condition);
}

void fabgen3_read_veska_rba_blocks_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                           ASMDB_DIE* die, FABGEN3_VESKA_RBA_COORD_MAP* rba_coord_map,
                                           const char* report_path) {
  CERR << "Reading BLOCKs"
       << "\n";
  // True means the parser stands on a row of the section; false ends every run below at once.
  bool in_section = parser->read_rba_blocks_prefix(file);

  // Absent in logic-block-only mode: rows of those blocks then add nothing.
  ASMDB_BLOCK_INFO* const lab_info = die->get_block_info(kBlockLab);
  ASMDB_BLOCK_INFO* const meab_info = die->get_block_info(kBlockMeab);
  ASMDB_BLOCK_INFO* const mac_info = die->get_block_info(kBlockMac);
  ASMDB_BLOCK_INFO* const pll_info = die->get_block_info(kBlockPll);
  // Whether the per-block-type entry (data type 2, or 8 for PLLs) has been written.
  bool lab_first_done = false;
  bool meab_first_done = false;
  bool mac_first_done = false;
  bool pll_first_done = false;

  // A LAB, MEAB or MAC row: data type 1 at the block's index; the first row that adds it
  // also gives data type 2, whose one entry is at 0. A row without a block adds nothing.
  auto add_block_row = [&](ASMDB_BLOCK_INFO* info, int index, bool& first_done) {
    if (info == nullptr || index == -1) return;
    const unsigned pair_12[2] = {parser->get_block_value(1), parser->get_block_value(2)};
    // A refused index leaves first_done clear. If the first L row lies outside and the second is
    // good, the second supplies data type 2 from its own values 3 and 4.
    if (!add_row_data(info, 1, static_cast<unsigned>(index), pair_12, 2, report_path)) return;
    if (first_done) return;
    const unsigned pair_34[2] = {parser->get_block_value(3), parser->get_block_value(4)};
    add_row_data(info, 2, 0, pair_34, 2, report_path);
    // Set whether or not the write above succeeded, so a missing entry 0 is reported once and not
    // again for each row.
    first_done = true;
  };

  // For the rows L, L, D, M the first run takes both L rows, the M run takes none and the D run
  // takes one. The last M row then matches no later run, and the parser is left standing on it.
  for (const BLOCK_RUN& run : kBlockRuns) {
    while (in_section && parser->get_block_name() == run.name) {
      switch (run.action) {
        case kRowLab:
          add_block_row(lab_info, parser->calculate_block_index(kElementLab), lab_first_done);
          break;
        case kRowMeab:
          // M and D rows have their coordinates recalculated before the index is asked for; L rows
          // go straight to the index.
          parser->calculate_sw_block_coordinates(1, 1);
          add_block_row(meab_info, parser->calculate_block_index(kElementMeab), meab_first_done);
          break;
        case kRowMac:
          parser->calculate_sw_block_coordinates(1, 1);
          add_block_row(mac_info, parser->calculate_block_index(kElementMac), mac_first_done);
          break;
        case kRowPllCff: {
          // PLL rows take their index from the coordinate map instead of the parser, because it
          // counts only PLLs of the LVDS kind.
          const int32_t index = rba_coord_map != nullptr ? rba_coord_map->calculate_pll_index(parser) : -1;
          // This break leaves the switch, not the loop, so the next row is still read below.
          if (pll_info == nullptr || index == -1) break;
          const unsigned value_5 = parser->get_block_value(5);
          if (!add_row_data(pll_info, 3, static_cast<unsigned>(index), &value_5, 1, report_path)) break;
          // Same rule as for the other blocks: only a row whose own entry was stored may supply
          // the single entry of data type 8.
          if (!pll_first_done) {
            const unsigned value_6 = parser->get_block_value(6);
            add_row_data(pll_info, 8, 0, &value_6, 1, report_path);
            pll_first_done = true;
          }
          break;
        }
        case kRowNone:
          break;
      }
      // Every action must reach this line. Without it the same row would match its run forever.
      in_section = parser->read_rba_blocks_prefix(file);
    }
  }
}

void fabgen3_read_veska_rba_tables_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                           const char* report_path) {
  CERR << "Reading TABLES"
       << "\n";
  bool status = parser->read_rba_table_prefix(file);
  std::string token;
  for (const TABLE_RUN& run : kTableRuns) {
    while (status && parser->get_table_name() == run.name) {
      // The tokens must be taken off the stream before the next prefix is read. With a count one
      // too small, the last token of the row would be taken for the start of the next.
      for (unsigned k = 0; k < run.tokens; ++k) file >> token;
      status = parser->read_rba_table_prefix(file);
    }
  }
  // Still true after the last run means that a row is left whose name is unknown or out of order.
  // It is reported and not skipped.
  if (status) FABGEN3_REPORT_AT(report_path, "!status");
}

void fabgen3_read_veska_rba_cff_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                        ASMDB_DIE* die, FABGEN3_BROMIX_PLL_BUILDER* pll_builder,
                                        FABGEN3_VESKA_IO_BUILDER* io_builder) {
  CERR << "Reading CFF"
       << "\n";
  bool in_section = parser->read_rba_cff_prefix(file);
  // PLL lines must come before IO lines. The answer says whether a line remains, and the IO reader
  // starts on that very line. Both builders are used only if the section has lines, and must not
  // be null then.
  if (in_section) in_section = pll_builder->read_veska_rba_cff_pll(file, parser, die);
  // A line neither reader takes is caught by the end check of read_rba.
  if (in_section) io_builder->read_rba_cff_io(file, parser, die);
}

void fabgen3_add_interconnect_muxes(ASMDB_ARCH_GROUP_MUXED* group, unsigned first_stage_settings, unsigned lines,
                                    unsigned second_stage_bits) {
  // Created first because the mapped mux is built around its pointer. The same pointer goes to
  // add_aux_mux, so the mapping and the group refer to one mux.
  ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, lines);
  const ASMDB_MAPPED_SIMPLE_MUX first_stage(first_stage_settings, aux);
  group->add_mux(&first_stage, 0);
  group->add_aux_mux(aux, 0);
  // A second mux of the same size, not the aux again. With 12 settings, 4 lines and 3 bits, slot 0
  // maps 12 settings over an aux of 4 entries and has a selection mux of 4 entries, while slot 1
  // gets a 3-bit encoded mux.
  group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, lines), 0);
  const ASMDB_ENCODED_MUX second_stage(second_stage_bits);
  group->add_mux(&second_stage, 1);
}
