// Handles on-chip termination in three stages. Construction walks the pads and records in the
// information tree which OCT blocks serve each IO bank, going from a pad to its parent composite
// IO block, from there to that block's die-info item 10, and then to the OCT instance with the
// same item value. The build phase creates the arch groups of block types 99 and 100 from two row
// tables. The "$CRAM" reader then finds those groups by type and places bits at the line's
// address, so the groups must be built first: a line whose group is not found writes nothing.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_oct"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_oct.h"

#include <cstddef>
#include <string>

#include "fabgen3_bit_writes.h"
#include "fabgen3_oct_rows.h"
#include "fabgen3_refused_tokens.h"

namespace {

using BLOCK_TYPE = ASMDB_ARCH_GROUP_BLOCK_TYPE;
using CAL = FABGEN3_OCT_CAL_KIND;
using CAL_ROW = FABGEN3_OCT_CAL_ROW;
using AUX_CODE = FABGEN3_OCT_AUX_CODE;

// This cast and the next let the tables below hold plain numbers and convert them where a group is
// made or looked up.
constexpr BLOCK_TYPE block(int b) { return static_cast<BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE group_type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// Matches anywhere in the text, so "DURNE_OCT" is also found in "DURNE_OCT_LOGIC"; the reader's
// loops depend on this.
bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

const BLOCK_TYPE OCT_BLOCK = block(99);
const BLOCK_TYPE OCT_LOGIC_BLOCK = block(100);

// ---------------------------------------------------------------- groups

// Entries of the maps in the order they are written; every other entry is a hole (-2).
const AUX_CODE SETTINGS_1042[] = {{27, 0}, {26, 0}, {25, 1}, {22, 2}, {21, 3}, {16, 4}};
// Each pair is a map entry and its code: entry 2 gets 0 and entry 4 gets 1, which fit the single
// bit of group 1053, while entry 3 between them stays a hole.
const AUX_CODE SETTINGS_1053[] = {{2, 0}, {4, 1}};
// Expands to two initializers, the codes and their count, for the last two columns of a row. It
// needs the array itself, since sizeof on a pointer would give a wrong count.
#define AUX_CODES(TABLE) TABLE, sizeof(TABLE) / sizeof(TABLE[0])
// The calibration block's groups (block type 99), then the OCT logic block's (100), each in
// the order of creation.
// clang-format off
const CAL_ROW CAL_ROWS[] = {
  // name   type  kind                 flag   def size aux  codes
  {nullptr, 1019, CAL::DUMB,           false, -1, 0,  0,  nullptr, 0},
  {nullptr, 1036, CAL::DUMB,           true,  1,  0,  0,  nullptr, 0},
  {nullptr, 1007, CAL::DUMB,           true,  -1, 0,  0,  nullptr, 0},
  {nullptr, 1014, CAL::DUMB,           false, -1, 0,  0,  nullptr, 0},
  {nullptr, 1045, CAL::DUMB,           true,  -1, 0,  0,  nullptr, 0},
  {nullptr, 1044, CAL::DUMB,           true,  -1, 0,  0,  nullptr, 0},
  {nullptr, 1052, CAL::ENCODED,        false, -1, 2,  0,  nullptr, 0},
  {nullptr, 1051, CAL::ENCODED,        false, -1, 2,  0,  nullptr, 0},
  {nullptr, 1042, CAL::MAPPED_SIMPLE,  false, -1, 5,  34, AUX_CODES(SETTINGS_1042)},
  {nullptr, 1053, CAL::MAPPED_ENCODED, false, -1, 1,  5,  AUX_CODES(SETTINGS_1053)},
};
// The reader addresses these groups through S2P_TYPE, S2P_BITS and SCAN_BYPASS_TYPE, which must
// agree with the types and the size of 4 given here.
const CAL_ROW LOGIC_ROWS[] = {
  {nullptr, 1063, CAL::ENCODED,        false, -1, 4,  0,  nullptr, 0},
  {nullptr, 2474, CAL::DUMB,           true,  1,  0,  0,  nullptr, 0},
};
// clang-format on

void build_rows(ASMDB_DIE* die, const CAL_ROW* rows, std::size_t num_rows, BLOCK_TYPE block_type) {
  // Table order is creation order, so moving a row changes the order of the groups in the die.
  for (std::size_t r = 0; r < num_rows; ++r) {
    const CAL_ROW& row = rows[r];
    switch (row.kind) {
      case CAL::DUMB: {
        ASMDB_ARCH_GROUP_DUMB* group =
            FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, group_type(row.type), 1u, row.flag, -1, block_type);
        die->add_arch_group(group);
        // A negative value means no default, while 0 would count as a setting. Group 1036 gets
        // default setting 1; group 1019, with -1, gets none.
        if (row.default_setting >= 0)
          die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
        break;
      }
      // The row's size must cover the entries the reader writes: 2 for groups 1052 and 1051
      // (entries 0 and 1), 4 for group 1063 (entries 0 to 3). The mux goes into the group before
      // the group goes into the die.
      case CAL::ENCODED: {
        ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(row.type), 1u, 1u, -1, block_type);
        {
          ASMDB_ENCODED_MUX mux(row.size);
          group->add_mux(&mux, 0);
        }
        die->add_arch_group(group);
        break;
      }
      case CAL::MAPPED_SIMPLE:
      case CAL::MAPPED_ENCODED:
        // Added once its map is filled.
        die->add_arch_group(fabgen3_new_oct_mapped_group(row, 1u, block_type));
        break;
      // Listed so that the switch names these kinds too; a row of either kind would create
      // nothing.
      case CAL::INTERFACE:
      case CAL::FAST_MUX:
        break;  // none on this block
    }
  }
}

// ---------------------------------------------------------------- "DURNE_OCT" bits

const int S2P_TYPE = 1063;
// Equal to the size of group 1063 in LOGIC_ROWS; the reader checks the number in a bit name
// against it before writing.
const unsigned S2P_BITS = 4;
const int SCAN_BYPASS_TYPE = 2474;

// What "ROCTCSR" n sets (type 0: nothing); every group in block type 99.
const FABGEN3_OCT_CSR_BIT ROCTCSR_BITS[] = {
    {1042, false, 0}, {1042, false, 1}, {1042, false, 2}, {1042, false, 3}, {1042, false, 4},  // 0-4
    {1019, true, 0},  {1036, true, 0},  {1007, true, 0},  {1014, true, 0},  {1045, true, 0},   // 5-9
    {0, false, 0},    {0, false, 0},    {0, false, 0},    {0, false, 0},    {0, false, 0},     // 10-14
    {0, false, 0},    {1051, false, 0}, {1051, false, 1}, {1044, true, 0},  {0, false, 0},     // 15-19
    {1053, false, 0}, {1052, false, 0}, {1052, false, 1},                                      // 20-22
};
// Kept as int because it is compared with a signed index, which may be negative. The table has 23
// entries, so the last valid number is 22.
const int NUM_ROCTCSR_BITS = static_cast<int>(sizeof(ROCTCSR_BITS) / sizeof(ROCTCSR_BITS[0]));

// The bit name goes to the error stream alone; the report that follows has a fixed text.
void missing_bit_support(const std::string& name) {
  CERR << "DURNE Missing bit support: " << name << "\n";
  FABGEN3_REPORT("Unsupported DURNE OCT RBA bit");
}

}  // namespace

// ================================================================ construction

namespace {

const ASMDB_DIRT_TYPE OCT_TABLE_NODE = static_cast<ASMDB_DIRT_TYPE>(169);
// The kind of parent block that get_composite_io_gid_from_subblk_gid accepts.
const DEV_ELEMENT_ENUM COMPOSITE_IO_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(163);
const DEV_ELEMENT_ENUM OCT_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(625);
// The die-info item that ties an OCT block to the composite IO block it serves.
const DEV_DIE_INFO_INT_ENUM IO_TIE_ITEM = static_cast<DEV_DIE_INFO_INT_ENUM>(10);

}  // namespace

// The members are stored before any test, so they are set even when the constructor returns early.
// With pads to go through, basic_info and die_info must not be null, as both are used without a
// test.
FABGEN3_DURNE_OCT_BUILDER::FABGEN3_DURNE_OCT_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                     const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt)
    : m_basic_info(basic_info), m_die_info(die_info), m_pad_info(pad_info), m_dirt(dirt) {
  if (!FABGEN3_CHECK(this->m_dirt != nullptr, "this->m_dirt != NULL")) return;
  ASMDB_DIRT_INNER* root = m_dirt->get_inner();
  // Unlike a null tree, a root that is no inner node or a null pad_info ends the work without a
  // report.
  if (root == nullptr || m_pad_info == nullptr) return;
  // Every construction adds a table of its own.
  ASMDB_DIRT_INNER* table = FABGEN3_NEW(ASMDB_DIRT_INNER, OCT_TABLE_NODE);
  // The table joins the tree before it is filled; with no pads it stays there empty.
  root->add_child(table);

  const unsigned num_pads = m_pad_info->get_number_of_pads();
  for (unsigned i = 0; i < num_pads; ++i) {
    const DEV_PAD* pad = m_pad_info->get_pad(i);
    // A bad pad is reported and skipped, and the remaining pads are still handled.
    if (!FABGEN3_CHECK(pad != nullptr, "dev_pad != NULL")) continue;
    const unsigned gid = static_cast<unsigned>(pad->get_int_data(DEV_PAD_INT_GID));
    if (!FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID")) continue;
    // The bank number itself serves as the node type of the bank's list, which is how later pads
    // of the bank find it.
    const ASMDB_DIRT_TYPE bank = static_cast<ASMDB_DIRT_TYPE>(pad->get_int_data(DEV_PAD_INT_IO_BANK_ID));

    // The bank's list, made by its first pad.
    ASMDB_DIRT* child = table->get_child(bank);
    // A list is created only when the bank has no child yet. A child that yields no integer list
    // leaves this null, and the pad is passed over below.
    ASMDB_DIRT_INTEGER* list = child != nullptr ? child->get_integer() : nullptr;
    if (child == nullptr) {
      list = FABGEN3_NEW(ASMDB_DIRT_INTEGER, bank);
      table->add_child(list);
    }
    if (list == nullptr) continue;

    // A pad outside the composite IO blocks, or an IO block without a tie, has no value to
    // search by: its OCT block is the illegal id.
    const int io_block = get_composite_io_gid_from_subblk_gid(gid);
    int io = -1;
    // The test for -1 comes first, so it is never cast and looked up as a gid. Whether a value was
    // found is kept apart from the value, so that the initial -1 in io is not taken for a tie to
    // search by.
    const bool has_io = io_block != -1 && m_die_info->get_int_data(static_cast<unsigned>(io_block), IO_TIE_ITEM, &io);
    const int oct_gid = find_oct_gid(has_io, io);
    FABGEN3_CHECK(oct_gid != -1, "oct_gid != DEV_ILLEGAL_GLOBAL_ID");

    // A failed search, -1, turns into the largest unsigned value and is listed like a gid, at most
    // once in each bank.
    const unsigned value = static_cast<unsigned>(oct_gid);
    bool listed = false;
    // Keeps the list free of duplicates in order of first appearance: pads served by blocks 7, 7
    // and 9 give the list 7, 9.
    for (unsigned j = 0; j < list->get_length(); ++j) listed = listed || list->get_int_data(j) == value;
    if (!listed) list->add_value(value);
  }
}

int FABGEN3_DURNE_OCT_BUILDER::get_composite_io_gid_from_subblk_gid(unsigned gid) {
  // A gid without a description is no composite block.
  const DEV_ELEMENT_DESC* own = m_die_info->get_element_desc_of_gid(gid);
  // This check only reports. A gid that is itself composite still has its parent looked up.
  if (own != nullptr)
    FABGEN3_CHECK(!own->get_bool_data(DEV_ELEMENT_DESC_BOOL_IS_COMPOSITE),
                  "!(element_desc->get_bool_data(DEV_ELEMENT_DESC_BOOL_IS_COMPOSITE))");
  const DJEV_DIE_INFO* djev = m_die_info->get_djev_die_info();
  const DJEV_PLACE_INFO* place = djev != nullptr ? djev->get_place_info() : nullptr;
  const DJEV_PLACE_BLOCK_HIERARCHY_INFO* hierarchy = place != nullptr ? place->get_hierarchy_info() : nullptr;
  // A missing link on the way to the hierarchy gives -1 without a report, as does a block without
  // a parent; a parent without a description is reported.
  if (hierarchy == nullptr) return -1;
  const int parent = hierarchy->get_parent(gid);
  if (parent == -1) return -1;
  const DEV_ELEMENT_DESC* desc = m_die_info->get_element_desc_of_gid(static_cast<unsigned>(parent));
  if (!FABGEN3_CHECK(desc != nullptr, "element_desc != 0")) return -1;
  // Only the direct parent counts.
  if (desc->get_bool_data(DEV_ELEMENT_DESC_BOOL_IS_COMPOSITE) && desc->get_element_enum() == COMPOSITE_IO_ELEMENT)
    return parent;
  // The parent is some other kind of block. Its own parents are not searched.
  return -1;
}

// The caller's value is searched for as it stands, even -1, because has_io is true here.
int FABGEN3_DURNE_OCT_BUILDER::get_oct_gid_for_io(int io) { return find_oct_gid(true, io); }

// Compares item 10 of the OCT instances with io. With instances holding 5, 3 and 3, a search for 3
// returns the gid of the second. -1 serves both as "not found yet" and as the failure result.
int FABGEN3_DURNE_OCT_BUILDER::find_oct_gid(bool has_io, int io) {
  int result = -1;
  const DEV_ELEMENT_DESC* desc = m_basic_info->get_element_by_enum(OCT_ELEMENT);
  // The description is checked before has_io, so a missing OCT element is reported even when there
  // is no value to search by.
  if (FABGEN3_CHECK(desc != nullptr, "buffer_elem_desc != NULL") && has_io) {
    // The first match wins; an IO that matches no instance gets none, not the last one looked
    // at.
    const unsigned count = m_die_info->get_num_instances(desc);
    for (unsigned i = 0; i < count && result == -1; ++i) {
      const unsigned gid = m_die_info->get_gid_of_instance(desc, i);
      // The value counts only if the item could be read; without that test an instance lacking the
      // item would match io 0.
      int value = 0;
      if (gid != DEV_ILLEGAL_GLOBAL_ID && m_die_info->get_int_data(gid, IO_TIE_ITEM, &value) && value == io)
        result = static_cast<int>(gid);
    }
  }
  // Reached on all paths, so a search without a tie value is reported as well.
  FABGEN3_CHECK(result != -1, "oct_gid != DEV_ILLEGAL_GLOBAL_ID");
  return result;
}

// ================================================================ build phase

void FABGEN3_DURNE_OCT_BUILDER::build_oct_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_99,
                                                 ASMDB_BLOCK_INFO* info_100) {
  (void)info_99, (void)info_100;
  // Calibration groups come before logic groups. The two descriptions are unused because the rows
  // hold all that is needed.
  build_rows(die, CAL_ROWS, sizeof(CAL_ROWS) / sizeof(CAL_ROWS[0]), OCT_BLOCK);
  build_rows(die, LOGIC_ROWS, sizeof(LOGIC_ROWS) / sizeof(LOGIC_ROWS[0]), OCT_LOGIC_BLOCK);
}

// ================================================================ reading phase

bool FABGEN3_DURNE_OCT_BUILDER::read_rba_cram_oct(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                  ASMDB_DIE* die) {
  // The caller has already read the prefix of the current line, so the first bit type can be
  // tested before anything is read from the file.
  bool more = true;
  std::string name;
  // An exact comparison, so a plain "DURNE_OCT" line ends this loop and falls to the next one.
  while (more && parser->get_bit_type() == "DURNE_OCT_LOGIC") {
    // Made anew for each line and before the name is read, so that any() speaks of this line's
    // name.
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> name;
    const int address = parser->get_cram_bit_address();
    if (refused.any()) {
      // A line that ends before its bit name names no bit: it writes nothing.
    } else if (contains(name, "ROCTS2P")) {
      // A negative index becomes a very large unsigned number, so the single upper bound below
      // rejects it too.
      const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string_at_end(name));
      // The S2P group has four bits; another number sets nothing and adds no default bit.
      if (FABGEN3_CHECK(n < S2P_BITS, "(func_index >= 0) && (func_index <=3)")) {
        ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(S2P_TYPE), -1, OCT_LOGIC_BLOCK);
        ASMDB_BLOCK_INFO* info = die->get_block_info(OCT_LOGIC_BLOCK);
        // Both must be present before either write, so a bit is not placed in the group without
        // its default bit at the same address.
        if (group != nullptr && info != nullptr) {
          fabgen3_set_std_bit(group, address, n, 0, 0);
          die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_BIT_CALC, address, info, true));
        }
      }
    } else if (contains(name, "RSCANBYP")) {
      ASMDB_ARCH_GROUP_DUMB* group =
          fabgen_find_arch_group_dumb(die, group_type(SCAN_BYPASS_TYPE), -1, OCT_LOGIC_BLOCK);
      // The group has a single bit, so no number is taken from the name.
      if (group != nullptr) fabgen3_set_dumb_bit(group, address, 0);
    } else {
      missing_bit_support(name);
    }
    // Moves the parser to the next line, so the address and bit type of the current one must be
    // used before this. False ends both loops.
    more = parser->read_rba_cram_prefix(file);
  }
  // The calibration block's lines; an OCT-logic line after them is read here too.
  while (more && contains(parser->get_bit_type(), "DURNE_OCT")) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> name;
    if (refused.any()) {
      // Cut short: as above.
    } else if (contains(name, "ROCTCSR")) {
      const int n = fabgen_get_index_from_string(name);
      // Out-of-range numbers give null and are treated like the table's empty entries: 12 and 23
      // both end in the report. Number 17 sets bit 1 of group 1051, and 18 sets the one bit of
      // group 1044.
      const FABGEN3_OCT_CSR_BIT* bit = n >= 0 && n < NUM_ROCTCSR_BITS ? &ROCTCSR_BITS[n] : nullptr;
      if (bit == nullptr || bit->type == 0) {
        FABGEN3_REPORT("Unsupported DURNE OCT RBA bit");
      } else if (bit->dumb) {
        ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, group_type(bit->type), -1, OCT_BLOCK);
        if (group != nullptr) fabgen3_set_dumb_bit(group, parser->get_cram_bit_address(), 0);
      } else {
        ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(bit->type), -1, OCT_BLOCK);
        // The entry is the bit within the group's mux. No default bit is added here, unlike for
        // the S2P bits.
        if (group != nullptr) fabgen3_set_std_bit(group, parser->get_cram_bit_address(), bit->entry, 0, 0);
      }
    } else {
      missing_bit_support(name);
    }
    more = parser->read_rba_cram_prefix(file);
  }
  // Still true when a loop stopped at a line of another bit type, whose prefix is already read and
  // which the next reader must take.
  return more;
}
