// Numbers the DQS pads of a die, builds the configuration groups whose instances those numbers
// select, and sets their bits from the "$CFF" lines. The caller owns the maps that link the steps:
// pad name to gid, then gid to DQS index. So the pads must be numbered and the groups added to the
// die before lines are read, as a line finds its instance through the maps and its group by key.
// The LEIM helpers at the end run over groups already filled, marking holes and missing settings
// against expected counts. Failed checks are reported under the caller's path and the work goes
// on.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_dqs_logic_shared"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_dqs_logic_shared.h"

#include <algorithm>
#include <cstring>

#include "fabgen3_refused_tokens.h"

namespace {

// The row tables and callers carry host enumerators as plain integers; T and B turn them into
// group and block types where a host call needs one.
ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }

bool contains(const std::string& name, const char* text) { return std::strstr(name.c_str(), text) != nullptr; }
bool equals(const std::string& name, const char* text) { return gen_strcmp(name.c_str(), text) == 0; }

// The text of a failed name test, as the test is written.
std::string name_test_text(const FABGEN3_DQS_CFF_BIT_ROW& row) {
  if (row.test == FABGEN3_DQS_TEST_EQUALS)
    return std::string("gen_strcmp(func_name.c_str(), \"") + row.literal + "\") == 0";
  return std::string("strstr(func_name.c_str(), \"") + row.literal + "\")";
}

}  // namespace

// ================================================================ DQS pads

FABGEN3_DQS_PAD_NUMBERING fabgen3_number_dqs_pads(
    const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt, FABGEN3_DQS_PADNAME_GID_MAP& padname_gid_map,
    FABGEN3_DQS_GID_INDEX_MAP& gid_to_dqs_map, FABGEN3_DQS_GID_INDEX_MAP& gid_to_dqs_hio_map,
    FABGEN3_DQS_GID_INDEX_MAP& gid_to_dqs_vio_map,
    const std::function<void(const DEV_PAD*, FABGEN3_DQS_PAD_SIDE)>& on_pad, const char* path,
    FABGEN3_DQS_NODE_RULE node_rule, FABGEN3_DQS_SIDE_NUMBERING numbering) {
  // Without pad information the walk is empty: the lists are still added to the tree, the maps are
  // left as they were and the count is 0.
  const unsigned num_pads = pad_info != nullptr ? pad_info->get_number_of_pads() : 0;

  // The three gid lists are in the tree before the walk fills them.
  ASMDB_DIRT_INTEGER* leaves[3] = {nullptr, nullptr, nullptr};
  // A tree that cannot take the lists costs only the lists. The leaves then stay null, append
  // drops the values, and the maps and counts are filled all the same.
  if (FABGEN3_CHECK_AT(path, dirt != nullptr, "this->m_dirt != NULL")) {
    ASMDB_DIRT* temp_dirt = dirt->get_child(static_cast<ASMDB_DIRT_TYPE>(23));
    ASMDB_DIRT_INNER* node = temp_dirt != nullptr ? temp_dirt->get_inner() : nullptr;
    bool have_node = false;
    // Under this rule node 23 must already be in the tree; a missing one is reported and not made.
    // Under the other rule a missing node is added below the root.
    if (node_rule == FABGEN3_DQS_NODE_EXISTING) {
      have_node = FABGEN3_CHECK_AT(path, node != nullptr, "temp_dirt != NULL");
    } else if (temp_dirt != nullptr) {
      // A node 23 that is no inner node cannot take the lists.
      have_node = FABGEN3_CHECK_AT(path, node != nullptr, "temp_dirt->get_inner() != NULL");
    } else {
      ASMDB_DIRT_INNER* root = dirt->get_inner();
      if (FABGEN3_CHECK_AT(path, root != nullptr, "this->m_dirt->get_inner() != NULL")) {
        node = FABGEN3_NEW(ASMDB_DIRT_INNER, static_cast<ASMDB_DIRT_TYPE>(23));
        root->add_child(node);
        have_node = true;
      }
    }
    if (have_node) {
      // The leaves get types 51, 52 and 53, in that order: the gids of all DQS pads, of the
      // horizontal ones and of the vertical ones. The walk below relies on these positions.
      for (int i = 0; i < 3; ++i) {
        leaves[i] = FABGEN3_NEW(ASMDB_DIRT_INTEGER, static_cast<ASMDB_DIRT_TYPE>(51 + i));
        node->add_child(leaves[i]);
      }
    }
  }
  const auto append = [](ASMDB_DIRT_INTEGER* leaf, uint32_t value) {
    if (leaf != nullptr) leaf->add_value(value);
  };

  uint32_t dqs_count = 0, dqs_hio_count = 0, dqs_vio_count = 0;
  for (unsigned i = 0; i < num_pads; ++i) {
    const DEV_PAD* dev_pad = pad_info->get_pad(i);
    if (!FABGEN3_CHECK_AT(path, dev_pad != nullptr, "dev_pad != NULL")) continue;
    if (!fabgen3_dqs_pad_bool(dev_pad, 24)) continue;
    const uint32_t gid = static_cast<uint32_t>(dev_pad->get_int_data(DEV_PAD_INT_GID));
    // An illegal gid is reported but the pad is still numbered, so the indices of the pads after
    // it do not shift.
    FABGEN3_CHECK_AT(path, gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
    padname_gid_map[dev_pad->get_string_data(static_cast<DEV_PAD_STRING_DATA_ENUM>(5))] = gid;
    append(leaves[0], gid);
    // Indices follow pad order from 0. When two pads share a gid the later index replaces the
    // earlier one, yet the count grows for both, so the count can exceed the number of map
    // entries.
    gid_to_dqs_map[gid] = dqs_count++;
    // Horizontal first: a pad flagged on both kinds of side is a horizontal-row pad.
    FABGEN3_DQS_PAD_SIDE side = FABGEN3_DQS_SIDE_NONE;
    if (fabgen3_dqs_pad_bool(dev_pad, 3) || fabgen3_dqs_pad_bool(dev_pad, 4)) {
      // dqs_count has already been advanced for this pad. If the first DQS pad is horizontal, the
      // DQS-count numbering stores 1 here while gid_to_dqs_map holds 0; the per-side numbering
      // stores 0.
      gid_to_dqs_hio_map[gid] = numbering == FABGEN3_DQS_NUMBER_DQS_COUNT ? dqs_count : dqs_hio_count;
      ++dqs_hio_count;
      append(leaves[1], gid);
      side = FABGEN3_DQS_SIDE_HIO;
    } else if (fabgen3_dqs_pad_bool(dev_pad, 1) || fabgen3_dqs_pad_bool(dev_pad, 2)) {
      gid_to_dqs_vio_map[gid] = numbering == FABGEN3_DQS_NUMBER_DQS_COUNT ? dqs_count : dqs_vio_count;
      ++dqs_vio_count;
      append(leaves[2], gid);
      side = FABGEN3_DQS_SIDE_VIO;
    } else {
      // A pad on no side keeps its overall index but enters no side map, so the sum check after
      // the walk fails as well.
      FABGEN3_REPORT_AT(path, "bad DQS found");
    }
    // The callback may be empty. It also gets pads without a side, as FABGEN3_DQS_SIDE_NONE, and
    // runs after the maps have taken the pad.
    if (on_pad) on_pad(dev_pad, side);
  }
  FABGEN3_CHECK_AT(path, (dqs_hio_count + dqs_vio_count) == dqs_count, "(dqs_hio_count + dqs_vio_count) == dqs_count");
  // The leaf, null when the tree took no lists, and the count let fabgen3_number_dqs_bank_entries
  // go on with the same list and numbering.
  return {leaves[0], dqs_count};
}

uint32_t fabgen3_number_dqs_bank_entries(const DEV_PAD_INFO* pad_info, const MEM_VECTOR<std::string>& io_bank_names,
                                         ASMDB_DIRT_INTEGER* dqs_leaf, FABGEN3_DQS_PADNAME_GID_MAP& padname_gid_map,
                                         FABGEN3_DQS_GID_INDEX_MAP& gid_to_dqs_map, uint32_t* dqs_count,
                                         const char* path) {
  const auto lvds_positive = static_cast<DEV_PAD_BOOL_DATA_ENUM>(63);
  const unsigned num_pads = pad_info != nullptr ? pad_info->get_number_of_pads() : 0;
  // Counts the entries added here alone, including those that end up without a name, while
  // *dqs_count runs on over both kinds of entry.
  uint32_t num_entries = 0;
  for (unsigned i = 0; i < num_pads; ++i) {
    const DEV_PAD* dev_pad = pad_info->get_pad(i);
    if (!FABGEN3_CHECK_AT(path, dev_pad != nullptr, "dev_pad != NULL")) continue;
    // An entry needs boolean 13 and one of booleans 1 and 2, the pair that marks a vertical pad in
    // fabgen3_number_dqs_pads.
    if (!fabgen3_dqs_pad_bool(dev_pad, 13) || !(fabgen3_dqs_pad_bool(dev_pad, 1) || fabgen3_dqs_pad_bool(dev_pad, 2)))
      continue;
    ++num_entries;
    const uint32_t gid = static_cast<uint32_t>(dev_pad->get_int_data(DEV_PAD_INT_GID));
    FABGEN3_CHECK_AT(path, gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
    if (dqs_leaf != nullptr) dqs_leaf->add_value(gid);
    // Numbering continues from the caller's count: with 8 pads numbered before, the first entry
    // gets 8 and leaves the count at 9. A gid that already had an index loses it to the new one.
    gid_to_dqs_map[gid] = (*dqs_count)++;
    const uint32_t bank = static_cast<uint32_t>(dev_pad->get_int_data(DEV_PAD_INT_IO_BANK_ID));
    FABGEN3_CHECK_AT(path, dev_pad->is_valid_bool_enum(lvds_positive),
                     "dev_pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_LVDS_POSITIVE)");
    // A bank the names do not hold gives the entry no name: no line can reach it by name.
    if (!FABGEN3_CHECK_AT(path, bank < io_bank_names.size(), "bank < this->m_io_bank_names.size()")) continue;
    std::string name = io_bank_names[bank];
    // The key is the bank's name with the polarity behind it: a bank named "X" gives "X1" for a
    // positive pad and "X2" otherwise. A second pad of the same bank and polarity takes over the
    // name.
    name += dev_pad->get_bool_data(lvds_positive) ? "1" : "2";
    padname_gid_map[name] = gid;
  }
  return num_entries;
}

void FABGEN3_DQS_LEVELING_BANKS::add(const DEV_PAD* pad, FABGEN3_DQS_PAD_SIDE side, const char* path) {
  // m_is_vio keeps its value between calls, so a pad without a side counts for the side of the
  // last pad that had one. The result therefore depends on the order in which pads are added.
  if (side != FABGEN3_DQS_SIDE_NONE) m_is_vio = side == FABGEN3_DQS_SIDE_VIO;
  const uint32_t bank = static_cast<uint32_t>(pad->get_int_data(DEV_PAD_INT_IO_BANK_ID));
  // The first pad seen in a bank fixes the bank's side. A later pad that disagrees is reported and
  // does not change it.
  const auto leveling_iter = m_banks.find(bank);
  if (leveling_iter == m_banks.end())
    m_banks.emplace(bank, m_is_vio);
  else
    FABGEN3_CHECK_AT(path, leveling_iter->second == m_is_vio, "leveling_iter->second == is_vio");
}

// Validity is tested first, so a boolean the pad does not carry reads as false and its data is
// never asked for.
bool fabgen3_dqs_pad_bool(const DEV_PAD* pad, int item) {
  const auto e = static_cast<DEV_PAD_BOOL_DATA_ENUM>(item);
  return pad->is_valid_bool_enum(e) && pad->get_bool_data(e);
}

int fabgen3_dqs_io_phys_impl(const DEV_DIE_INFO* die_info, const DEV_LOCATION& location,
                             const DEV_ELEMENT_DESC* io_desc, const char* path) {
  const uint32_t io_gid = die_info->get_gid_at_location(location, io_desc);
  FABGEN3_CHECK_AT(path, io_gid != DEV_ILLEGAL_GLOBAL_ID, "io_gid != DEV_ILLEGAL_GLOBAL_ID");
  // Starts at 0 so that a query that fails without writing gives 0. Both checks only report, so
  // the caller gets a number even for a location without a legal gid.
  int temp = 0;
  FABGEN3_CHECK_AT(path, die_info->get_int_data(io_gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp),
                   "this->m_die_info->get_int_data(io_gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp)");
  return temp;
}

uint32_t fabgen3_dqs_side_index(const FABGEN3_DQS_GID_INDEX_MAP& side_map, uint32_t gid, uint32_t miss,
                                const char* path) {
  // Looks up with find, since operator[] would add an entry for an unknown gid. The caller picks
  // the value for a miss, which should be one it can tell from a real index.
  const auto gid_iter = side_map.find(gid);
  if (!FABGEN3_CHECK_AT(path, gid_iter != side_map.end(), "gid_iter != gid_map->end()")) return miss;
  return gid_iter->second;
}

// ================================================================ configuration groups

void fabgen3_add_dqs_plain_rows(ASMDB_DIE* die, const FABGEN3_DQS_PLAIN_ROW* rows, std::size_t num_rows, unsigned count,
                                int block_type) {
  const ASMDB_TRANSLATOR* translator = ASMDB_TRANSLATOR::get_instance();
  for (std::size_t i = 0; i < num_rows; ++i) {
    const FABGEN3_DQS_PLAIN_ROW& row = rows[i];
    CERR << translator->get_user_string(T(row.type)) << " " << row.index << "\n";
    // `count` is the number of instances, one for each DQS index, and the readers compare their
    // index with it. A row's own index and flag go to the group, so one type may appear in several
    // rows.
    die->add_arch_group(FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, T(row.type), count, row.flag, row.index, B(block_type)));
  }
}

// Index -1 and the row's own block type are the defaults; the longer form overrides both, and a
// finder must then use the same key.
void fabgen3_add_dqs_named_group(ASMDB_DIE* die, const FABGEN3_DQS_NAMED_ROW& row, unsigned count) {
  fabgen3_add_dqs_named_group(die, row, count, -1, row.block_type);
}

void fabgen3_add_dqs_named_group(ASMDB_DIE* die, const FABGEN3_DQS_NAMED_ROW& row, unsigned count, int index,
                                 int block_type) {
  CERR << row.name << "\n";
  ASMDB_ARCH_GROUP_BASE* group = nullptr;
  // Each case leaves its group in `group`, as the default setting after the switch refers to it. A
  // new shape has to set it too.
  switch (row.shape) {
    case FABGEN3_DQS_SHAPE_PLAIN:
      group = FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, T(row.type), count, row.flag, index, B(block_type));
      die->add_arch_group(group);
      break;
    case FABGEN3_DQS_SHAPE_MAPPED: {
      ASMDB_ARCH_GROUP_STD* std_group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, T(row.type), count, 1u, index, B(block_type));
      die->add_arch_group(std_group);
      ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, row.settings);
      ASMDB_MAPPED_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_MAPPED_ENCODED_MUX, row.width, aux);
      std_group->add_mux(mux, 0);
      std_group->add_aux_mux(aux, 0);
      // The local mux is released once it has been handed over, so it must not be used below. The
      // aux mux is not released here: the codes are still to be written into it through the group.
      FABGEN3_DELETE(mux);
      // Entry s of the aux mux receives the code that stands for setting s. The row must hold at
      // least `settings` codes.
      for (unsigned s = 0; s < row.settings; ++s) std_group->set_aux_mux_bit_value(row.codes[s], s, 0);
      group = std_group;
      break;
    }
    // This shape takes no code table: the mux is made from its width alone, and the row's codes
    // and settings are not read.
    case FABGEN3_DQS_SHAPE_ENCODED: {
      ASMDB_ARCH_GROUP_STD* std_group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, T(row.type), count, 1u, index, B(block_type));
      ASMDB_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_ENCODED_MUX, row.width);
      std_group->add_mux(mux, 0);
      FABGEN3_DELETE(mux);
      die->add_arch_group(std_group);
      group = std_group;
      break;
    }
  }
  if (row.default_setting != FABGEN3_DQS_NO_DEFAULT)
    die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
}

void fabgen3_add_dqs_input_leim_group(ASMDB_DIE* die, int type, int index, unsigned count, int block_type,
                                      unsigned lines, unsigned first_stage, unsigned second_stage) {
  CERR << ASMDB_TRANSLATOR::get_instance()->get_user_string(T(type)) << " " << index << "\n";
  // Two stages over the same lines: the first stage and its selection mux go in as stage 0, the
  // second stage as stage 1, which is the stage fabgen3_write_leim_2 writes.
  ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, T(type), count, 2u, index, B(block_type));
  ASMDB_HETEROGENEOUS_ENCODED_MUX* first = FABGEN3_NEW(ASMDB_HETEROGENEOUS_ENCODED_MUX, first_stage, lines);
  group->add_mux(first, 0);
  FABGEN3_DELETE(first);
  group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, lines), 0);
  for (unsigned l = 0; l < lines; ++l) group->set_selection_mux_bit_value(static_cast<int>(l), l, 0);
  ASMDB_HETEROGENEOUS_ENCODED_MUX* second = FABGEN3_NEW(ASMDB_HETEROGENEOUS_ENCODED_MUX, second_stage, lines);
  group->add_mux(second, 1);
  FABGEN3_DELETE(second);
  die->add_arch_group(group);
}

// ================================================================ leveling delay chains

namespace {

// clang-format off
const FABGEN3_DQS_PLAIN_ROW LEVELING_PLAIN_ROWS[] = {
    {498, -1, true},
    {499, -1, true},
    {500, -1, true},
};
// Type 497 is also the base from which fabgen3_find_dqs_leveling_bit counts to the plain rows
// above, so the four types must stay consecutive. The block type 54 in the row gives way to the
// one passed to fabgen3_add_dqs_leveling_groups.
const FABGEN3_DQS_NAMED_ROW LEVELING_DLL_SELECT =
    {"MIO_LEVELING_DLL_SELECT", 497, FABGEN3_DQS_SHAPE_MAPPED, 54, 7, 1, {1, 0, -2, -2, -2, -2, -2}, FABGEN3_DQS_NO_DEFAULT, false};
// clang-format on

}  // namespace

// All four groups get index -1 and the caller's block type, and the bit finder below needs that
// same block type to reach them.
void fabgen3_add_dqs_leveling_groups(ASMDB_DIE* die, unsigned count, int block_type) {
  fabgen3_add_dqs_plain_rows(die, LEVELING_PLAIN_ROWS, sizeof LEVELING_PLAIN_ROWS / sizeof LEVELING_PLAIN_ROWS[0],
                             count, block_type);
  fabgen3_add_dqs_named_group(die, LEVELING_DLL_SELECT, count, -1, block_type);
}

FABGEN3_DQS_LEVELING_BIT fabgen3_find_dqs_leveling_bit(ASMDB_DIE* die, unsigned bit, int block_type, const char* path) {
  // At most one pointer is set. Bit 0 gives the DLL select group, and bits 1 to 3 give types 498
  // to 500, so bit 2 is type 499. Bit 4 is accepted with both pointers null; higher bits are
  // reported and also give nulls.
  FABGEN3_DQS_LEVELING_BIT found = {nullptr, nullptr};
  if (bit == 0)
    found.select = fabgen_find_arch_group_std(die, T(LEVELING_DLL_SELECT.type), -1, B(block_type));
  else if (bit <= 3)
    found.sw = fabgen_find_arch_group_dumb(die, T(LEVELING_DLL_SELECT.type + static_cast<int>(bit)), -1, B(block_type));
  else if (bit != 4)
    FABGEN3_REPORT_AT(path, "unknown Bromix DDR Leveling CFF bit");
  return found;
}

// ================================================================ "$CFF" DQS bits

bool fabgen3_read_dqs_logic_cff(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                const FABGEN3_DQS_CFF_TABLE& table, const FABGEN3_DQS_PADNAME_GID_MAP& padname_gid_map,
                                const FABGEN3_DQS_GID_INDEX_MAP& gid_to_dqs_map, bool molta, const char* path) {
  constexpr uint32_t kNoIndex = 0xFFFFFFFFu;
  // Groups are looked up under block type 51, so the rows' groups must have been added to the die
  // with it.
  const int block = 51;
  bool more = true;
  // Bit number to its row, made once per run.
  MEM_VECTOR<const FABGEN3_DQS_CFF_BIT_ROW*> row_of_bit;
  // Tokens of a line; kept across lines so that their storage is reused.
  std::string bit_name, func_name, pad_token, stem_token, pad_name;
  unsigned number = 0;
  // The prefix of the current line has been read before the loop tests its name, both on entry and
  // after each turn. A line of another block ends the loop with its prefix already consumed.
  while (more && (parser->get_cff_name() == "IRH_DCD_DQS" || parser->get_cff_name() == "IRV_DCD_DQS")) {
    if (row_of_bit.empty()) {
      // Bits that no row covers stay null and count as unknown. Where rows overlap, the later row
      // wins.
      row_of_bit.assign(table.num_bits, nullptr);
      for (std::size_t r = 0; r < table.num_rows; ++r)
        for (int bit = table.rows[r].first; bit <= table.rows[r].last; ++bit)
          if (bit >= 0 && static_cast<unsigned>(bit) < table.num_bits) row_of_bit[bit] = &table.rows[r];
    }
    // Made anew for each line, before its tokens are read, so that any() speaks for this line
    // alone.
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> bit_name >> func_name >> number >> pad_token >> stem_token;
    // A token the file refused or could not give: the line writes nothing.
    if (refused.any()) {
      // The next prefix has to be read before `continue`, or the loop would meet the same block
      // name again without moving on.
      more = parser->read_rba_cff_prefix(file);
      continue;
    }
    // A negative number turns into a huge unsigned value here, which the range test below treats
    // as an unknown bit.
    const unsigned bit = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name.c_str()));
    const int bit_address = parser->get_bit_address();

    // The pad: stem and number for "VSS", else token 4 with the infix before its last
    // character; an empty token names no pad.
    bool have_pad = true;
    // With "VSS", stem "AB" and number 3 name pad "AB3". Otherwise, with an infix of "x", token
    // "AB1" names pad "ABx1". The result must match the keys made when the pads were numbered.
    if (pad_token == "VSS") {
      pad_name = stem_token;
      pad_name += gen_itoa(static_cast<int>(number), 10);
    } else if (!pad_token.empty()) {
      pad_name.assign(pad_token, 0, pad_token.size() - 1);
      pad_name += table.pad_infix;
      pad_name += pad_token.back();
    } else {
      have_pad = false;
    }
    uint32_t dqs_index = kNoIndex;
    const auto gid_iter = have_pad ? padname_gid_map.find(pad_name) : padname_gid_map.end();
    // A pad that is not found leaves dqs_index at kNoIndex. The line goes on regardless, so an
    // unknown bit or a wrong function name is still reported.
    if (FABGEN3_CHECK_AT(path, gid_iter != padname_gid_map.end(), "gid_iter != this->m_dqs_padname_gid_map.end()")) {
      const uint32_t gid = gid_iter->second;
      FABGEN3_CHECK_AT(path, gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
      const auto iter = gid_to_dqs_map.find(gid);
      if (FABGEN3_CHECK_AT(path, iter != gid_to_dqs_map.end(), "iter != this->m_gid_to_dqs_map.end()"))
        dqs_index = iter->second;
    }

    ASMDB_ARCH_GROUP_DUMB* plain_group = nullptr;
    ASMDB_ARCH_GROUP_STD* std_group = nullptr;
    unsigned mux_bit = 0;
    const FABGEN3_DQS_CFF_BIT_ROW* row = bit < table.num_bits ? row_of_bit[bit] : nullptr;
    // An unknown bit is reported with its function name. A row marked molta_only is passed over
    // silently when `molta` is false, without its name test.
    if (row == nullptr) {
      FABGEN3_REPORT_AT(path, table.unknown_text + func_name);
    } else if (!row->molta_only || molta) {
      // The bit number alone chooses the group. A function name that fails the row's test is
      // reported, but the bit is still written.
      if (row->test == FABGEN3_DQS_TEST_EQUALS && !equals(func_name, row->literal))
        FABGEN3_REPORT_AT(path, name_test_text(*row));
      if (row->test == FABGEN3_DQS_TEST_CONTAINS && !contains(func_name, row->literal))
        FABGEN3_REPORT_AT(path, name_test_text(*row));
      // A row that spans several bits may take its index from the bit: in a row from 12 to 15, bit
      // 14 gives index 2. The mux bit below is derived in the same way.
      const int index = row->index == FABGEN3_DQS_FROM_BIT ? static_cast<int>(bit) - row->first : row->index;
      // A row of any other group kind leaves both pointers null, so its bits are known but write
      // nothing.
      if (row->group == FABGEN3_DQS_GROUP_PLAIN) {
        plain_group = fabgen_find_arch_group_dumb(die, T(row->type), index, B(block));
      } else if (row->group == FABGEN3_DQS_GROUP_STD) {
        std_group = fabgen_find_arch_group_std(die, T(row->type), index, B(block));
        mux_bit = static_cast<unsigned>(row->mux_bit == FABGEN3_DQS_FROM_BIT ? static_cast<int>(bit) - row->first
                                                                             : row->mux_bit);
      }
    }

    // A line whose block was not found has no instance to write; pads that share a gid can
    // leave a DQS index beyond the groups' instances.
    if (dqs_index != kNoIndex) {
      if (plain_group != nullptr &&
          FABGEN3_CHECK_AT(path, dqs_index < plain_group->get_count(), "dqs_index < arch_group->get_count()"))
        plain_group->set_bit_value(bit_address, dqs_index);
      if (std_group != nullptr && FABGEN3_CHECK_AT(path, dqs_index < std_group->get_num_instances(),
                                                   "dqs_index < arch_group->get_num_instances()"))
        std_group->set_mux_bit_value(bit_address, mux_bit, dqs_index, 0);
    }
    more = parser->read_rba_cff_prefix(file);
  }
  // True means that the parser stands on a line of another block for the caller to handle; false
  // means that no further prefix could be read.
  return more;
}

// ================================================================ "$CRAM" names and lines

void fabgen3_parse_dqs_logic_name(const std::string& func_name, int64_t* row, int64_t* col, const char* path) {
  // The test finds the head anywhere in the name, while the scan starts at the sixth character, so
  // the numbers come out right only when the head opens the name. "DQS1R12C34" gives row 12 and
  // column 34.
  FABGEN3_CHECK_AT(path, contains(func_name, "DQS1R") || contains(func_name, "DQS2R"),
                   "(strstr(func_name.c_str(), \"DQS1R\") != NULL) || (strstr(func_name.c_str(), \"DQS2R\") != NULL)");
  // Five characters of head, the row, "C", the column; the scan stops at the name's end.
  std::string::const_iterator str_iter =
      func_name.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(5, func_name.size()));
  *row = gen_atoi(func_name, &str_iter);
  FABGEN3_CHECK_AT(path, str_iter != func_name.end() && (*str_iter) == 'C', "(*str_iter) == 'C'");
  // The separator is skipped even when it is not "C", which has been reported by then. At the end
  // of the name there is nothing to skip, and moving the iterator would run past the string.
  if (str_iter != func_name.end()) ++str_iter;
  *col = gen_atoi(func_name, &str_iter);
}

void fabgen3_write_leim_2(ASMDB_ARCH_GROUP_STD* group, unsigned instance, int bit_address, unsigned setting,
                          const char* path) {
  // An instance without a second stage is passed over silently, whereas a setting beyond the
  // stage's size is reported; neither writes anything.
  const ASMDB_MUX* second_stage = group->get_mux(instance, 1);
  if (second_stage == nullptr) return;
  if (!FABGEN3_CHECK_AT(path, setting < second_stage->get_size(), "stage2_setting < second_stage->get_size()")) return;
  group->set_mux_bit_value(bit_address, setting, instance, 1);
}

// ================================================================ half-populated LEIM groups

void fabgen3_post_process_leim_instances(ASMDB_ARCH_GROUP_STD* group, unsigned expected_holes, unsigned instance_count,
                                         const char* path) {
  // A group built for fewer instances has no muxes for the rest.
  const unsigned count = std::min(instance_count, group->get_num_instances());
  for (unsigned i = 0; i < count; ++i) {
    ASMDB_HETEROGENEOUS_ENCODED_MUX* mux0 = nullptr;
    ASMDB_HETEROGENEOUS_ENCODED_MUX* mux1 = nullptr;
    // An instance that does not offer both heterogeneous stages has no pair of mapping muxes to
    // compare, so it is left out without a report.
    if (!fabgen3_leim_heterogeneous_stages(*group, i, &mux0, &mux1)) continue;
    const unsigned holes =
        fabgen3_leim_mark_holes(*mux0->get_mapping_mux(), *mux1->get_mapping_mux(), FABGEN3_LEIM_HOLES_OVER_BOTH,
                                "map_mux0_size == map_mux1_size", "hole_in_map_mux0 == hole_in_map_mux1", path);
    // Only an unexpected count is spoken of, once for each instance, and the marks stay as they
    // were set.
    if (holes == expected_holes) continue;
    const std::string text = "Found " + gen_itoa(static_cast<int>(holes)) + " holes in " +
                             asmdb_get_debug_string(group->get_type()) + ", " +
                             asmdb_get_debug_string(group->get_block_type()) + ", " + gen_itoa(group->get_index()) +
                             " (expected " + gen_itoa(static_cast<int>(expected_holes)) + ")\n";
    CERR << text;
    FABGEN3_REPORT_AT(path, text);
  }
}

void fabgen3_fill_in_leim_homogeneous(ASMDB_ARCH_GROUP_STD* group, unsigned count,
                                      unsigned expected_number_of_aux_mux_holes,
                                      unsigned expected_number_of_level0_mux_holes, const char* path) {
  ASMDB_MUX* aux = group->get_aux_mux(0);
  ASMDB_MUX* selection = group->get_selection_mux(0);
  // Here one aux mux and one selection mux serve the whole group, so holes are marked and counted
  // once. If either is absent this step is skipped, but the missing settings are still handled.
  if (aux != nullptr && selection != nullptr) {
    const unsigned holes =
        fabgen3_leim_mark_holes(*aux, *selection, FABGEN3_LEIM_HOLES_OVER_BOTH, "aux_mux_size == selection_mux_size",
                                "hole_in_aux_mux == hole_in_selection_mux", path);
    FABGEN3_CHECK_AT(path, holes == expected_number_of_aux_mux_holes,
                     "aux_hole_count == expected_number_of_aux_mux_holes");
  }
  // The caller's count is cut to the instances the group has, as in the heterogeneous form.
  fabgen3_leim_mark_missing(*group, std::min(count, group->get_num_instances()), expected_number_of_level0_mux_holes,
                            nullptr, path);
}

void fabgen3_fill_in_leim_heterogeneous(ASMDB_ARCH_GROUP_STD* group, unsigned count,
                                        unsigned expected_number_of_aux_mux_holes,
                                        unsigned expected_number_of_level0_mux_holes, const char* path) {
  // The cut count bounds both the loop and the later marking, so neither goes beyond the group's
  // instances.
  count = std::min(count, group->get_num_instances());
  // The holes of every instance first, then the missing settings.
  for (unsigned i = 0; i < count; ++i) {
    ASMDB_HETEROGENEOUS_ENCODED_MUX* first_stage = nullptr;
    ASMDB_HETEROGENEOUS_ENCODED_MUX* second_stage = nullptr;
    if (!fabgen3_leim_heterogeneous_stages(*group, i, &first_stage, &second_stage)) continue;
    const unsigned holes = fabgen3_leim_mark_holes(*first_stage->get_mapping_mux(), *second_stage->get_mapping_mux(),
                                                   FABGEN3_LEIM_HOLES_OVER_BOTH, "map_mux0_size == map_mux1_size",
                                                   "hole_in_map_mux0 == hole_in_map_mux1", path);
    // The expected number applies to each instance on its own, not to the sum over the group.
    FABGEN3_CHECK_AT(path, holes == expected_number_of_aux_mux_holes,
                     "aux_hole_count == expected_number_of_aux_mux_holes");
  }
  // Runs once for the whole group after the loop, including instances the loop passed over for
  // want of two heterogeneous stages.
  fabgen3_leim_mark_missing(*group, count, expected_number_of_level0_mux_holes, nullptr, path);
}
