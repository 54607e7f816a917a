#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_mlab"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_mlab.h"

#include <string_view>

#include "fabgen3_durne_lines.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE MLAB_BLOCK =
    static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(FABGEN3_DURNE_MLAB_BUILDER::MLAB_BLOCK_TYPE);
constexpr unsigned NUM_CONTENT_BITS = FABGEN3_DURNE_MLAB_BUILDER::NUM_CONTENT_BITS;
constexpr int RAM_CONTENT_DURNE_PLIM = 647;

ASMDB_ARCH_GROUP_TYPE group_type(int type) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(type); }

const FABGEN3_DURNE_BLOCK_NAME BLOCK_NAMES[] = {{"DURNE_MLAB", DURNE_NAME_CONTAINS}};

// ---------------------------------------------------------------- group table

constexpr int NO_DEFAULT = -1;

// One DUMB group per index (-1 for one without index); a looped row logs its name with the
// index appended. A default setting goes to the die before its group.
struct MLAB_GROUP_ROW {
  const char* name;
  int type;
  int first_index, last_index;
  bool polarity;
  int default_setting;
};

// clang-format off
const MLAB_GROUP_ROW MLAB_GROUP_ROWS[] = {
    {"PLIM_CLOCK_INVERT", 677, 0, 1, false, NO_DEFAULT},
    {"PLIM_CLEAR_INVERT", 678, 0, 1, true, 1},
    {"PLIM_CE_INVERT", 679, 0, 3, false, 0},
    {"PLIM_REG_READ_ADDRESS", 680, -1, -1, true, NO_DEFAULT},
    {"PLIM_REG_READ_DATAOUT", 681, -1, -1, true, NO_DEFAULT},
    {"PLIM_SELECT_READ_CLOCK", 682, -1, -1, true, NO_DEFAULT},
};
// clang-format on

// ---------------------------------------------------------------- token table

enum MLAB_MATCH { MATCH_WHOLE, MATCH_CONTAINS };
enum MLAB_RULE {
  RULE_PLAIN,    // the DUMB group (type, -1)
  RULE_INDEXED,  // the DUMB group (type, n)
  RULE_CONTENT,  // slot n of the RAM content
  RULE_IGNORED   // nothing
};

struct MLAB_TOKEN_ROW {
  const char* name;
  MLAB_MATCH match;
  MLAB_RULE rule;
  int type;
};

// In order: the first row that matches decides.
// clang-format off
const MLAB_TOKEN_ROW MLAB_TOKEN_ROWS[] = {
    {"RCLKEN", MATCH_WHOLE, RULE_PLAIN, 682},
    {"RCLKINV", MATCH_CONTAINS, RULE_INDEXED, 677},
    {"RDATAOUT", MATCH_WHOLE, RULE_PLAIN, 681},
    {"RENAINV", MATCH_CONTAINS, RULE_INDEXED, 679},
    {"RNCLRINV", MATCH_CONTAINS, RULE_INDEXED, 678},
    {"RRADDR", MATCH_WHOLE, RULE_PLAIN, 680},
    {"RROM", MATCH_CONTAINS, RULE_CONTENT, RAM_CONTENT_DURNE_PLIM},
    {"RPULSE", MATCH_CONTAINS, RULE_IGNORED, 0},
};
// clang-format on

bool matches(std::string_view token, const MLAB_TOKEN_ROW& row) {
  return row.match == MATCH_WHOLE ? token == row.name : token.find(row.name) != std::string_view::npos;
}

using MLAB_WRITE = FABGEN3_DURNE_MLAB_BUILDER::MLAB_WRITE;

void set_dumb(ASMDB_DIE* die, int type, int index, MLAB_WRITE& out) {
  // An index without a group (a third clock invert, a fifth clock enable) sets nothing.
  out.dumb = fabgen_find_arch_group_dumb(die, group_type(type), index, MLAB_BLOCK, FABGEN_AG_SEARCH_TYPE_DEFAULT);
}

// The write of a bit name: the group is found as the name is decoded, the write made after
// (finding a group writes nothing).
void decode_bit(ASMDB_DIE* die, std::string_view token, MLAB_WRITE& out) {
  const MLAB_TOKEN_ROW* row = nullptr;
  for (const MLAB_TOKEN_ROW& r : MLAB_TOKEN_ROWS)
    if (matches(token, r)) {
      row = &r;
      break;
    }
  if (row == nullptr) {
    FABGEN3_REPORT("Unrecognized cram function");
    return;
  }
  const int n = fabgen_get_index_from_string(token);
  switch (row->rule) {
    case RULE_PLAIN:
      set_dumb(die, row->type, -1, out);
      break;
    case RULE_INDEXED:
      set_dumb(die, row->type, n, out);
      break;
    case RULE_CONTENT: {
      // The content has 640 slots: a slot past them is reported and not written.
      if (!FABGEN3_CHECK(static_cast<unsigned>(n) < NUM_CONTENT_BITS, "bit_index < 640")) break;
      out.content =
          fabgen_find_arch_group_std(die, group_type(row->type), -1, MLAB_BLOCK, FABGEN_AG_SEARCH_TYPE_DEFAULT);
      out.setting = static_cast<unsigned>(n);
      break;
    }
    case RULE_IGNORED:
      break;
  }
}

void write_bit(const MLAB_WRITE& write, int address) {
  if (write.dumb != nullptr) write.dumb->set_bit_value(address, 0);
  if (write.content != nullptr) write.content->set_mux_bit_value(address, write.setting, 0, 0);
}

}  // namespace

// ---------------------------------------------------------------- build phase

void FABGEN3_DURNE_MLAB_BUILDER::build_mlab_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info) {
  (void)block_info;
  for (const MLAB_GROUP_ROW& row : MLAB_GROUP_ROWS) {
    for (int index = row.first_index; index <= row.last_index; ++index) {
      if (row.first_index < 0)
        CERR << row.name << "\n";
      else
        CERR << row.name << static_cast<unsigned>(index) << "\n";
      ASMDB_ARCH_GROUP_DUMB* group =
          FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, group_type(row.type), 1u, row.polarity, index, MLAB_BLOCK);
      if (row.default_setting != NO_DEFAULT)
        die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
      die->add_arch_group(group);
    }
  }
  CERR << "RAM_CONTENT_DURNE_PLIM\n";
  ASMDB_ARCH_GROUP_STD* content =
      FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(RAM_CONTENT_DURNE_PLIM), 1u, 1u, -1, MLAB_BLOCK);
  // The group keeps a copy of the mux.
  const ASMDB_RAM_MUX mux(NUM_CONTENT_BITS);
  content->add_mux(&mux, 0);
  die->add_arch_group(content);
}

// ---------------------------------------------------------------- reader

bool FABGEN3_DURNE_MLAB_BUILDER::read_rba_cram_mlab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                    ASMDB_DIE* die) {
  bool more = true;
  m_memo.clear();
  while (more && fabgen3_durne_is_block_line(*parser, BLOCK_NAMES, 1)) {
    const int address = parser->get_cram_bit_address();
    bool decoded = false;
    const MLAB_WRITE& write = m_memo.read(file, [die, &decoded](FABGEN_RBA_FILE& f, MLAB_WRITE& out) {
      const FABGEN3_REFUSED_TOKENS refused(f);
      std::string_view token;  // read in place: decoded before the next line
      f >> token;
      decoded = true;
      // A line that ends before its bit name names no bit: nothing to log or write.
      if (refused.any()) return;
      out.log_line.assign(token.data(), token.size()).push_back('\n');
      // Logged before the decoding's reports, as every line is.
      CERR << std::string_view(out.log_line);
      decode_bit(die, token, out);
    });
    // One write per line: the log is a line per bit.
    if (!decoded) CERR << std::string_view(write.log_line);
    write_bit(write, address);
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}
