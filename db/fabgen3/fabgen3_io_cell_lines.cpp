// Turns IO cell configuration lines, already split into names and indices by the caller, into bit
// addresses stored in the die's architecture groups. Each handler matches a name against a table,
// takes the group type, index and code bit from the matching row, looks the group up for the pad's
// block type and stores the address through one of two checked writes. Interconnect muxes take two
// kinds of line that share the caller's LEIM map: first-stage lines fill it, and the second-stage
// line for bit 1 makes it write the codes, so that line has to come last. Pad bits may also be
// written to the differential partner's cell, whose index comes from the pad list and the
// pad-class maps. Unknown names are reported and write nothing.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_io_cell_lines"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_io_cell_lines.h"

#include "fabgen3_veska_leim_map.h"

namespace {

using BLOCK_TYPE = ASMDB_ARCH_GROUP_BLOCK_TYPE;

// The enums are used by raw number here, so these casts let the tables below hold plain ints.
constexpr BLOCK_TYPE block(int b) { return static_cast<BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE group_type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr DEV_PAD_BOOL_DATA_ENUM pad_bool(int n) { return static_cast<DEV_PAD_BOOL_DATA_ENUM>(n); }

const BLOCK_TYPE HIO_BLOCK = block(4);
const BLOCK_TYPE VIO_BLOCK = block(5);
const BLOCK_TYPE CLK_BLOCK = block(59);
const BLOCK_TYPE NEG_CLK_BLOCK = block(60);

// Pad items: the differential input and output flags, the partner's position, a pad's gid.
const int PAD_LVDS_IN = 61;
const int PAD_LVDS_OUT = 62;
const DEV_PAD_INT_DATA_ENUM PAD_INT_GID = static_cast<DEV_PAD_INT_DATA_ENUM>(0);
const DEV_PAD_INT_DATA_ENUM PAD_INT_LVDS_PARTNER = static_cast<DEV_PAD_INT_DATA_ENUM>(8);

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// An index of -1 is what the tables carry for a type listed without a particular group; 0 or 1
// picks one of two groups of the same type, as with 248, 305 and 312. The result can be null,
// which callers either test or leave to the checked writes.
ASMDB_ARCH_GROUP_STD* find_std(ASMDB_DIE* die, int type, int index, BLOCK_TYPE block_type) {
  return fabgen_find_arch_group_std(die, group_type(type), index, block_type, FABGEN_AG_SEARCH_TYPE_DEFAULT);
}
ASMDB_ARCH_GROUP_DUMB* find_dumb(ASMDB_DIE* die, int type, int index, BLOCK_TYPE block_type) {
  return fabgen_find_arch_group_dumb(die, group_type(type), index, block_type, FABGEN_AG_SEARCH_TYPE_DEFAULT);
}

// ---------------------------------------------------------------- IO cell input signals

// An IO input signal: the text its name contains (tested in this order, so "DOUTX" before
// "DOUT"), and its PIA input mux groups (a second type 0: none).
struct IO_SIGNAL {
  // Matched anywhere in the name, not only at its start.
  const char* text;
  int types[2];
  // Parallel to types: indices[g] belongs to types[g].
  int indices[2];
};
// The row position carries meaning: row s uses caches[s] and LEIM mux id s + 1, so DOUTX has id 1
// and CLK, the last row, id 8. Moving a row changes both, besides changing which text is tried
// first. CE_OUT and CLK list two group types, and their bits are written to both.
const IO_SIGNAL IO_SIGNALS[FABGEN3_NUM_IO_INPUT_SIGNALS] = {
    {"DOUTX", {248, 0}, {1, -1}},  {"DOUT", {248, 0}, {0, -1}},      {"OE", {255, 0}, {-1, -1}},
    {"CE_IN", {253, 0}, {-1, -1}}, {"CE_OUT", {257, 256}, {-1, -1}}, {"ACLR", {251, 0}, {-1, -1}},
    {"SCLR", {252, 0}, {-1, -1}},  {"CLK", {258, 254}, {-1, -1}},
};

// ---------------------------------------------------------------- strict-IO DCD lines

struct DCD_TARGET {
  int type;
  int index;
  // Also decides which lookup is used, since the two kinds of group are found by different calls.
  bool is_std;   // STD: the code bit below; DUMB: the IO's bit
  unsigned bit;  // code bit of a mapped STD group
};
// One configuration bit may drive several groups: row 2 writes the same address to two, while row
// 11 has no targets and so accepts its number without writing.
struct DCD_CFG_ROW {
  unsigned num_targets;
  DCD_TARGET targets[2];
};
// Row n: the groups of configuration name number n.
// clang-format off
const DCD_CFG_ROW DCD_CFG_ROWS[] = {
  /*  0 */ {1, {{265, -1, false, 0}}},                         // IO_OE_INVERT
  /*  1 */ {1, {{273, -1, false, 0}}},                         // IO_OEREG_CLK_INVERT
  /*  2 */ {2, {{266, -1, false, 0}, {280, -1, false, 0}}},    // IO_OEREG_CE_INVERT, IO_OUTREG_CE_INVERT
  /*  3 */ {1, {{267, -1, false, 0}}},                         // IO_CLR_INVERT
  /*  4 */ {1, {{268, -1, false, 0}}},                         // IO_SCLR_INVERT
  /*  5 */ {1, {{272, -1, false, 0}}},                         // IO_SET_CE_TO_OEREG_TIE_OFF
  /*  6 */ {1, {{271, -1, true, 0}}},                          // IO_USE_SCLR_OEREG
  /*  7 */ {1, {{271, -1, true, 1}}},
  /*  8 */ {1, {{269, -1, false, 0}}},                         // IO_USE_CLR_OEREG
  /*  9 */ {1, {{270, -1, false, 0}}},                         // IO_OEREG_POWERS_UP_HIGH
  /* 10 */ {1, {{502, -1, true, 0}}},                          // IO_PIN_MODE
  /* 11 */ {0, {}},                                            // known, ignored
  /* 12 */ {1, {{305, 0, false, 0}}},                          // IO_DATA_INVERT 0
  /* 13 */ {1, {{276, -1, false, 0}}},                         // IO_OUTREG_CLK_INVERT
  /* 14 */ {1, {{501, -1, true, 1}}},                          // IO_USE_SCLR_OUTREG
  /* 15 */ {1, {{505, -1, false, 0}}},                         // IO_SET_CE_TO_OUTREG_TIE_OFF
  /* 16 */ {1, {{307, -1, false, 0}}},                         // IO_USE_CLR_OUTREG
  /* 17 */ {1, {{501, -1, true, 0}}},                          // IO_USE_SCLR_OUTREG
  /* 18 */ {1, {{315, -1, false, 0}}},                         // IO_OUTREG_POWERS_UP_HIGH
  /* 19 */ {1, {{308, -1, true, 1}}},                          // IO_REG_FEEDS_PIN_OUT
  /* 20 */ {1, {{308, -1, true, 0}}},
  /* 21 */ {1, {{277, -1, false, 0}}},                         // IO_INREG_CE_INVERT
  /* 22 */ {1, {{306, -1, false, 0}}},                         // IO_USE_CLR_INREG
  /* 23 */ {1, {{279, -1, false, 0}}},                         // IO_INREG_CLK_INVERT
  /* 24 */ {1, {{314, -1, false, 0}}},                         // IO_INREG_POWERS_UP_HIGH
  /* 25 */ {1, {{316, -1, true, 0}}},                          // IO_USE_SCLR_INREG
  /* 26 */ {1, {{316, -1, true, 1}}},
  /* 27 */ {1, {{312, 0, true, 0}}},                           // IO_SET_PAD_TO_CORE_DUAL_FUNC_DELAY 0
  /* 28 */ {1, {{312, 0, true, 1}}},
  /* 29 */ {1, {{312, 0, true, 2}}},
  /* 30 */ {1, {{506, -1, true, 0}}},                          // IO_SET_PAD_TO_INPUT_REG_DELAY
  /* 31 */ {1, {{506, -1, true, 1}}},
  /* 32 */ {1, {{506, -1, true, 2}}},
  /* 33 */ {1, {{312, 1, true, 0}}},                           // IO_SET_PAD_TO_CORE_DUAL_FUNC_DELAY 1
  /* 34 */ {1, {{312, 1, true, 1}}},
  /* 35 */ {1, {{312, 1, true, 2}}},
  /* 36 */ {1, {{261, -1, false, 0}}},                         // MIO_CLR_SELECT_DDIO_OE
  /* 37 */ {1, {{262, -1, false, 0}}},                         // MIO_DDIO_SELECT_REG
  /* 38 */ {1, {{305, 1, false, 0}}},                          // IO_DATA_INVERT 1
  /* 39 */ {1, {{263, -1, false, 0}}},                         // MIO_OE_DELAY_SELECT
};
// clang-format on
const unsigned NUM_DCD_CFG_ROWS = sizeof(DCD_CFG_ROWS) / sizeof(DCD_CFG_ROWS[0]);
const int INREG_CLK_FAST_MUX = 259;
const int OUTREG_CLK_FAST_MUX = 260;

// Voltage-regulator trim bits: known and dropped.
const char* const VR_TRIM_BITS[] = {"CSR0", "CSR1", "CSR2", "CSR3", "CSR4", "CSR5", "CSR6", "CSR7", "CSR8", "CSR9"};

// Decides whether a pad bit name belongs to a row. A ONE_OF row does not use its own text: it
// stands for the table's whole ignored list, so a single row can cover many names. A match kind
// outside the three matches nothing.
bool cff_row_matches(const FABGEN3_IO_CFF_ROW& row, const FABGEN3_IO_CFF_TABLE& table, const std::string& bit_name) {
  switch (row.match) {
    case IO_CFF_IS:
      return gen_strcmp(bit_name.c_str(), row.text) == 0;
    case IO_CFF_CONTAINS:
      return contains(bit_name, row.text);
    case IO_CFF_ONE_OF:
      for (unsigned i = 0; i < table.num_ignored; ++i)
        if (gen_strcmp(bit_name.c_str(), table.ignored[i]) == 0) return true;
      return false;
  }
  return false;
}

}  // namespace

// ================================================================ checked writes

bool fabgen3_set_io_std_bit(ASMDB_ARCH_GROUP_STD* group, int value, unsigned bit, unsigned instance, unsigned slot,
                            const char* path, int line) {
  // A missing group is not reported here; the caller only sees false. The other two failures are
  // reported with the caller's path and line, so the report points at the handler and not at this
  // function.
  if (group == nullptr) return false;
  // Has to come before get_mux, which is called with this instance.
  if (instance >= group->get_num_instances()) {
    MSG_INTERNAL_ERROR::report("instance < arch_group->get_num_instances()", "FABGEN3", path, line);
    return false;
  }
  const ASMDB_MUX* mux = group->get_mux(instance, slot);
  // A missing mux and a bit past its end share one report. With a mux of size 7, bits 0 to 6 pass.
  if (mux == nullptr || bit >= mux->get_size()) {
    MSG_INTERNAL_ERROR::report("bit < mux->get_size()", "FABGEN3", path, line);
    return false;
  }
  // The value stored is the configuration bit's address, not a 0 or 1.
  group->set_mux_bit_value(value, bit, instance, slot);
  return true;
}

// Counterpart for groups that hold one bit per instance, so there is no slot or code bit to check.
// Null is again a silent false.
bool fabgen3_set_io_dumb_bit(ASMDB_ARCH_GROUP_DUMB* group, int value, unsigned instance, const char* path, int line) {
  if (group == nullptr) return false;
  if (instance >= group->get_count()) {
    MSG_INTERNAL_ERROR::report("instance < arch_group->get_count()", "FABGEN3", path, line);
    return false;
  }
  group->set_bit_value(value, instance);
  return true;
}

// ================================================================ IO cell interconnect lines

int fabgen3_find_io_signal(const std::string& name, const char* path) {
  // The first row whose text occurs in the name wins, which is why a longer text must stand before
  // one it contains.
  for (unsigned s = 0; s < FABGEN3_NUM_IO_INPUT_SIGNALS; ++s)
    if (contains(name, IO_SIGNALS[s].text)) return static_cast<int>(s);
  // The report text does not include the name, so it is printed first.
  CERR << name << std::endl;
  FABGEN3_REPORT_AT(path, "Error in RBA file");
  return -1;
}

// Ids start at 1, so that 0, or the bare VIO offset, is left for a name that matches no signal.
// "OE" is signal 2 and gets id 3, or 3 plus the offset for VIO. The first-stage handler computes
// the same value itself, so the two formulas must change together.
uint32_t fabgen3_io_leim_mux_id(bool is_vio, const std::string& name, const char* path) {
  const int signal = fabgen3_find_io_signal(name, path);
  const uint32_t id = signal >= 0 ? static_cast<uint32_t>(signal) + 1 : 0;
  return id + (is_vio ? FABGEN3_VIO_LEIM_MUX_ID_OFFSET : 0);
}

void fabgen3_handle_io_leim_1(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& name,
                              const unsigned* line_index, unsigned io_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                              FABGEN_MUX_INDEX_CACHE* const* caches, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map,
                              unsigned faulty_entries, bool is_vio, const char* path) {
  const int signal = fabgen3_find_io_signal(name, path);
  // An unknown name has already been reported by the lookup; missing caches end the call quietly.
  if (signal < 0 || caches == nullptr) return;
  const IO_SIGNAL& row = IO_SIGNALS[signal];
  const unsigned leim_mux_id = static_cast<unsigned>(signal) + 1 + (is_vio ? FABGEN3_VIO_LEIM_MUX_ID_OFFSET : 0u);
  // A second type of 0 ends the loop, so signals with one group make a single pass.
  for (unsigned g = 0; g < 2 && row.types[g] != 0; ++g) {
    ASMDB_ARCH_GROUP_STD* group = find_std(die, row.types[g], row.indices[g], block_type);
    if (group == nullptr) break;
    // is_vio is passed as shared_aux: VIO codes go to the group's aux mux, the others to the
    // instance's heterogeneous mux. The second-stage handler splits on the same flag. Both groups
    // of a two-group signal use the same cache and mux id.
    fabgen3_write_io_first_stage(group, io_index, parser->get_cram_bit_address(), line_index, faulty_entries,
                                 caches[signal], leim_map, leim_mux_id, is_vio, path, __LINE__);
  }
}

// Writes one second-stage bit into mux slot 1; slot 0 holds the first stage. Bit 0 only stores its
// address, while bit 1 also has the map write the codes, so the first-stage lines of this mux must
// have been handled by then. The caller supplies leim_mux_id, and it must be the id under which
// those lines stored their triples.
void fabgen3_handle_io_leim_2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& name,
                              unsigned stage2_bit, unsigned io_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                              FABGEN3_VESKA_RBA_LEIM_MAP* leim_map, unsigned leim_mux_id, bool is_vio,
                              const char* path) {
  const int signal = fabgen3_find_io_signal(name, path);
  if (signal < 0) return;
  const IO_SIGNAL& row = IO_SIGNALS[signal];
  for (unsigned g = 0; g < 2 && row.types[g] != 0; ++g) {
    ASMDB_ARCH_GROUP_STD* group = find_std(die, row.types[g], row.indices[g], block_type);
    if (group == nullptr) break;
    // If the address could not be stored, the codes for this group are skipped as well, and the
    // loop goes on to the next group.
    if (!fabgen3_set_io_std_bit(group, parser->get_cram_bit_address(), stage2_bit, io_index, 1, path, __LINE__))
      continue;
    // The 2B line completes the mux: its codes are written from the map's records.
    if (stage2_bit != 1 || leim_map == nullptr) continue;
    // The selection mux is set once for the group, without an instance, whereas the heterogeneous
    // mux is set for this IO's instance.
    if (is_vio)
      leim_map->set_selection_mux(leim_mux_id, group);
    else
      leim_map->set_heterogeneous_mux(leim_mux_id, group, io_index);
  }
}

// ================================================================ strict-IO DCD lines

void fabgen3_handle_io_dcd_cfg(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                               const std::string& config_name, unsigned io_index,
                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const char* path) {
  // The cast turns a negative index into a very large number, which the range check below then
  // rejects.
  const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string_at_end(config_name));
  // Names without "IO" never reach the table. Those containing "UNUSED" are dropped quietly and
  // the rest are reported.
  if (!contains(config_name, "IO")) {
    if (!contains(config_name, "UNUSED")) FABGEN3_REPORT_AT(path, "Invalid Confivguration for Strict IO");
    return;
  }
  // The table has 40 rows, so numbers 0 to 39 are accepted.
  if (n >= NUM_DCD_CFG_ROWS) {
    FABGEN3_REPORT_AT(path, "Error in RBA file");
    return;
  }
  // Number 2 stores the address in groups 266 and 280 at this IO's bit. Number 31 stores it in
  // group 506, as code bit 1 of mux slot 0 of this IO's instance.
  const DCD_CFG_ROW& row = DCD_CFG_ROWS[n];
  const int address = parser->get_cram_bit_address();
  for (unsigned t = 0; t < row.num_targets; ++t) {
    const DCD_TARGET& target = row.targets[t];
    if (target.is_std)
      fabgen3_set_io_std_bit(find_std(die, target.type, target.index, block_type), address, target.bit, io_index, 0,
                             path, __LINE__);
    else
      fabgen3_set_io_dumb_bit(find_dumb(die, target.type, target.index, block_type), address, io_index, path, __LINE__);
  }
}

void fabgen3_handle_io_dcd_mux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                               const std::string& source_name, const std::string& kind_name, unsigned source_index,
                               unsigned io_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const char* path) {
  // The plain clock takes setting 0 and PCLK sources follow it, so PCLK index 3 becomes setting 4.
  unsigned setting = 0;
  bool source_ok = true;
  // Must be tested before "CLK", because "PCLK" contains it and would otherwise end up as setting
  // 0.
  if (contains(source_name, "PCLK")) {
    setting = source_index + 1;
  } else if (contains(source_name, "CLK")) {
    setting = 0;
  } else {
    FABGEN3_REPORT_AT(path, "unsupported IO DCD MUX source node");
    // The return is put off so that an unsupported mux type on the same line is reported too.
    source_ok = false;
  }
  int type = 0;
  if (gen_strcmp(kind_name.c_str(), "CLKIN") == 0) {
    type = INREG_CLK_FAST_MUX;
  } else if (gen_strcmp(kind_name.c_str(), "CLKOUT") == 0) {
    type = OUTREG_CLK_FAST_MUX;
  } else {
    FABGEN3_REPORT_AT(path, "unsupported IO DCD MUX type");
    return;
  }
  // A source of no setting writes nothing.
  if (!source_ok) return;
  // A setting beyond the mux's seven (a source index above 5) is reported and not written.
  fabgen3_set_io_std_bit(find_std(die, type, -1, block_type), parser->get_cram_bit_address(), setting, io_index, 0,
                         path, __LINE__);
}

// ================================================================ pads

int32_t fabgen3_find_io_lvds_partner(const FABGEN3_IO_PAD_CLASSES& classes, uint32_t gid,
                                     ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type, const char* path) {
  // Reset first, so that a return of -1 leaves block type 0 with the caller.
  block_type = block(0);
  unsigned partner_gid = DEV_ILLEGAL_GLOBAL_ID;
  const DEV_PAD* pad = classes.pad_info != nullptr ? classes.pad_info->get_pad_by_global_id(gid) : nullptr;
  // The pad's item holds the partner's position in the pad list, not its gid, so the partner pad
  // is fetched first and its gid read from it.
  if (pad != nullptr && pad->is_valid_int_enum(PAD_INT_LVDS_PARTNER)) {
    // A partner position outside the pad list names no partner.
    const DEV_PAD* partner = classes.pad_info->get_pad(static_cast<unsigned>(pad->get_int_data(PAD_INT_LVDS_PARTNER)));
    if (partner != nullptr) partner_gid = static_cast<unsigned>(partner->get_int_data(PAD_INT_GID));
  }
  // A pad without a partner is an ordinary case and gives -1 without a report. A partner that
  // exists but is in none of the maps below is reported.
  if (partner_gid == DEV_ILLEGAL_GLOBAL_ID) return -1;
  // Only these four classes can hold a partner; the jtag and dedprog maps are not searched. The
  // first map that has the gid decides both the cell index and the block type.
  const struct {
    const FABGEN3_IO_PAD_CLASSES::MAP* map;
    BLOCK_TYPE block_type;
  } kinds[] = {
      {classes.hio, HIO_BLOCK},
      {classes.vio, VIO_BLOCK},
      {classes.clk, CLK_BLOCK},
      {classes.neg_clk, NEG_CLK_BLOCK},
  };
  for (const auto& kind : kinds) {
    if (kind.map == nullptr) continue;
    const auto it = kind.map->find(partner_gid);
    if (it == kind.map->end()) continue;
    block_type = kind.block_type;
    return static_cast<int32_t>(it->second);
  }
  FABGEN3_REPORT_AT(path, "Illegal io");
  return -1;
}

// ================================================================ "$CFF" pad bits

void fabgen3_read_io_cff_pad_bit(int bit_address, ASMDB_DIE* die, const std::string& bit_name, bool is_vio,
                                 const DEV_PAD* pad, int32_t cell, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                 int32_t lvds_index, const FABGEN3_IO_CFF_TABLES& tables, const char* path) {
  if (is_vio) {
    // For VIO pads the caller's lvds_index must agree with the pad's own differential flags. The
    // report text states the condition that was expected to hold. A mismatch is only reported, and
    // the bit is still processed.
    const bool lvds =
        pad != nullptr && (pad->get_bool_data(pad_bool(PAD_LVDS_IN)) || pad->get_bool_data(pad_bool(PAD_LVDS_OUT)));
    if (lvds && lvds_index == -1) FABGEN3_REPORT_AT(path, "lvds_index != NEG1");
    if (!lvds && lvds_index != -1) FABGEN3_REPORT_AT(path, "lvds_index == NEG1");
  }

  const FABGEN3_IO_CFF_TABLE* table = nullptr;
  // Clock pads take their table from the block type alone, whatever is_vio says. For the other
  // two, is_vio and the block type must agree; if they don't, no table is chosen and the bit is
  // dropped without a report.
  if (block_type == CLK_BLOCK || block_type == NEG_CLK_BLOCK)
    table = tables.clock_pad;
  else if (!is_vio && block_type == HIO_BLOCK)
    table = tables.hio;
  else if (is_vio && block_type == VIO_BLOCK)
    table = tables.vio;
  if (table == nullptr || cell < 0) return;

  const FABGEN3_IO_CFF_ROW* row = nullptr;
  // The first matching row wins, so in the tables an exact or longer text has to stand before a
  // shorter one that its name also contains.
  for (unsigned r = 0; r < table->num_rows && row == nullptr; ++r)
    if (cff_row_matches(table->rows[r], *table, bit_name)) row = &table->rows[r];
  if (row == nullptr) {
    FABGEN3_REPORT_AT(path, "RBA error");
    return;
  }
  // Type 0 marks a name that is recognised but has no group to go to.
  if (row->type == 0) return;

  unsigned bit = row->bit;
  // For rows that take the bit from the name, row->bit is the highest bit allowed. With row->bit 2
  // and the LESS_1 mode, name numbers 1 to 3 give bits 0 to 2; 0 gives -1 and 4 gives 3, and both
  // are reported and not written.
  if (row->bit_mode != IO_CFF_FIXED) {
    // The number in the name must name one of the row's own bits: another would land on a
    // bit that another name owns, or past the mux.
    const int k = fabgen_get_index_from_string(bit_name) - (row->bit_mode == IO_CFF_FROM_NAME_LESS_1 ? 1 : 0);
    if (k < 0 || static_cast<unsigned>(k) > row->bit) {
      FABGEN3_REPORT_AT(path, "RBA error");
      return;
    }
    bit = static_cast<unsigned>(k);
  }

  // By default only the pad's own cell is written; the row's partner mode changes that.
  bool write_cell = true;
  bool write_partner = false;
  switch (row->partner) {
    case IO_CFF_PARTNER_NONE:
      break;
    case IO_CFF_PARTNER_ALSO:
      write_partner = true;
      break;
    case IO_CFF_PARTNER_REQUIRED:
      // Both cells or neither: without a partner the pad's own cell is left out as well.
      write_cell = write_partner = lvds_index != -1;
      break;
    case IO_CFF_PARTNER_CLOCK_PAD_ONLY:
      // A negative clock pad writes nothing in this mode. For any other block type the bit goes to
      // its own cell and to the partner's, if there is one.
      write_cell = write_partner = block_type != NEG_CLK_BLOCK;
      break;
  }
  // Without a partner there is no partner instance to write.
  if (lvds_index == -1) write_partner = false;

  // The partner's bit goes to the group of the cell's own block type.
  auto write = [&](unsigned instance) {
    // Instances outside the group and missing groups are dealt with inside the checked writes, so
    // one failing write does not stop the other.
    if (row->dumb)
      fabgen3_set_io_dumb_bit(find_dumb(die, row->type, -1, block_type), bit_address, instance, path, __LINE__);
    else
      fabgen3_set_io_std_bit(find_std(die, row->type, -1, block_type), bit_address, bit, instance, 0, path, __LINE__);
  };
  // cell was checked to be non-negative above, so the cast keeps its value.
  if (write_cell) write(static_cast<unsigned>(cell));
  if (write_partner) write(static_cast<unsigned>(lvds_index));
}

// These bits belong to the die as a whole: they are added to its default bits and not to an IO
// group, so no cell or block type is needed.
void fabgen3_read_io_vr_test_bit(ASMDB_DIE* die, const std::string& bit_name, int bit_address, const char* path) {
  // CSR10 and CSR12 become default bits; CSR11 is known and not recorded.
  if (contains(bit_name, "CSR10")) {
    die->add_default_bit(bit_address);
  } else if (contains(bit_name, "CSR11")) {
  } else if (contains(bit_name, "CSR12")) {
    die->add_default_bit(bit_address);
  } else {
    FABGEN3_REPORT_AT(path, "RBA Error");
  }
}

// Nothing is stored for these bits; the lookup serves only to report names that are not in the
// list.
void fabgen3_read_io_vr_trim_bit(const std::string& bit_name, const char* path) {
  for (const char* trim_bit : VR_TRIM_BITS)
    if (contains(bit_name, trim_bit)) return;
  FABGEN3_REPORT_AT(path, "RBA Error");
}
