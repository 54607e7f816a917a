// Makes the groups of the AUX block from one table and turns the AUX bit lines of the CFF section
// into default bits, group bits or calls into the family's own steps, chosen by a second table
// that is searched by name. The groups have to be on the die before lines are read, because the
// reader finds them again by type, index -1 and block type. Both line readers expect the current
// line's prefix to be parsed already; they take the remaining tokens and then parse the next
// prefix, so they leave the parser at the first line that is not theirs.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_hssi_aux"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_hssi_aux.h"
#include "fabgen3_bit_writes.h"
// clang-format on

#include "fabgen3_refused_tokens.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kAuxBlock = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(71);
constexpr DEV_ELEMENT_ENUM kAuxElement = static_cast<DEV_ELEMENT_ENUM>(589);
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
// Has to agree with the bound 5 of the R_BIT_TX and R_BIT_RX rules: numbers 0 to 4 are the bits of
// this mux.
constexpr unsigned kTestValueWidth = 5;  // the calibration test values

// The name is only printed while building; the reader's lookups go by type, so a type here has to
// match the one in the rule table. For a row that is not dumb the flag is ignored.
struct AUX_GROUP_ROW {
  const char* name;
  int type;
  bool dumb;  // else STD with the five-bit encoded mux
  bool flag;  // the DUMB group's default bit
};
// In creation order.
const AUX_GROUP_ROW kAuxGroups[] = {
    {"VH_AUX_ENABLE_BANDGAP", 1268, true, true},
    {"VH_AUX_BYPASS_BANDGAP_VOLTAGE", 2472, true, true},
    {"VH_AUX_USE_CONTINUOUS_CALIBRATION_MODE", 1262, true, false},
    {"VH_AUX_ENABLE_RX_CALIBRATION_TEST_WRITE", 1263, true, true},
    {"VH_AUX_ENABLE_TX_CALIBRATION_TEST_WRITE", 1264, true, true},
    {"VH_AUX_SEND_RX_CALIBRATION_STATUS", 1265, true, true},
    {"VH_AUX_RX_CALIBRATION_WRITE_TEST_VALUE", 1266, false, false},
    {"VH_AUX_TX_CALIBRATION_WRITE_TEST_VALUE", 1267, false, false},
    {"VH_AUX_ENABLE_RTEST", 1269, true, true},
};

using AUX_RULE = FABGEN3_HSSI_AUX_RULE;
// In test order: the first word the name holds decides.
const AUX_RULE kAuxRules[] = {
    {"RPI", FABGEN3_HSSI_AUX_RPI, 0, 0, 0},
    {"WRPBCKSELIN", FABGEN3_HSSI_AUX_INTERFACE, 0, 0, 0},
    {"PMASELIN", FABGEN3_HSSI_AUX_INTERFACE, 0, 1, 0},
    {"RATB_EN", FABGEN3_HSSI_AUX_NOTHING, 0, 0, 0},
    {"BG_PDB", FABGEN3_HSSI_AUX_DUMB, 1268, 0, 0},
    {"RBG_LST", FABGEN3_HSSI_AUX_DEFAULT_IF_0, 0, 0, 4},
    {"RBG_BYPASS", FABGEN3_HSSI_AUX_DEFAULT_AND_DUMB, 2472, 0, 0},
    {"RZTXWR", FABGEN3_HSSI_AUX_DUMB, 1264, 0, 0},
    {"RZRXWR", FABGEN3_HSSI_AUX_DUMB, 1263, 0, 0},
    {"RZCAL", FABGEN3_HSSI_AUX_DUMB, 1262, 0, 0},
    {"RZ50_SELECT", FABGEN3_HSSI_AUX_DUMB, 1265, 0, 0},
    {"R_TX_IMPCTRL", FABGEN3_HSSI_AUX_DEFAULT_IF_0, 0, 0, 2},
    {"R_RX_IMPCTRL", FABGEN3_HSSI_AUX_DEFAULT_IF_0, 0, 0, 2},
    {"R_BIT_TX", FABGEN3_HSSI_AUX_STD_BIT, 1267, 0, 5},
    {"R_BIT_RX", FABGEN3_HSSI_AUX_STD_BIT, 1266, 0, 5},
    {"RTEST", FABGEN3_HSSI_AUX_DUMB, 1269, 0, 0},
    {"NU", FABGEN3_HSSI_AUX_NOTHING, 0, 0, 0},
};

// The rules from `first` on.
const AUX_RULE* aux_rule_of(const std::string& name, std::size_t first = 0) {
  // A word counts wherever it stands in the name, so the table order settles names that hold two
  // of them: one with both "RTEST" and "NU" gets the RTEST rule, as NU comes last.
  for (std::size_t r = first; r < sizeof kAuxRules / sizeof kAuxRules[0]; ++r)
    if (name.find(kAuxRules[r].word) != std::string::npos) return &kAuxRules[r];
  return nullptr;
}
// The first calibration rule: those before it are the RPI and interface words.
constexpr std::size_t kFirstCalibrationRule = 3;

}  // namespace

const char* fabgen3_cff_index_bound_text(unsigned bound) {
  switch (bound) {
    case 1:
      return "(cff_index >= 0) && (cff_index < 1)";
    case 2:
      return "(cff_index >= 0) && (cff_index < 2)";
    case 3:
      return "(cff_index >= 0) && (cff_index < 3)";
    case 4:
      return "(cff_index >= 0) && (cff_index < 4)";
    case 5:
      return "(cff_index >= 0) && (cff_index < 5)";
    // Bounds other than 1 to 5 share this text, so a new bound needs its own case or its report
    // will speak of 10.
    default:
      return "(cff_index >= 0) && (cff_index < 10)";
  }
}

void fabgen3_build_hssi_aux_groups(ASMDB_DIE* die, const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                   const char* path) {
  const DEV_ELEMENT_DESC* aux_desc = basic_info != nullptr ? basic_info->get_element_by_enum(kAuxElement) : nullptr;
  // Without the element the groups are still made, with no instance.
  unsigned count = 0;
  // The check stands first so that a missing element is reported even when die_info is null; in
  // both cases count stays 0.
  if (FABGEN3_CHECK_AT(path, aux_desc != nullptr, "aux_desc != NULL") && die_info != nullptr)
    count = die_info->get_num_instances(aux_desc);
  fabgen3_build_hssi_aux_groups(die, count);
}

// Skips table rows 0 to 2 (RPI, WRPBCKSELIN, PMASELIN) and starts at RATB_EN. A rule put in before
// RATB_EN moves that start, so the constant has to move with it.
const FABGEN3_HSSI_AUX_RULE* fabgen3_hssi_aux_calibration_rule_of(const std::string& name) {
  return aux_rule_of(name, kFirstCalibrationRule);
}

void fabgen3_build_hssi_aux_groups(ASMDB_DIE* die, unsigned count) {
  for (const AUX_GROUP_ROW& row : kAuxGroups) {
    CERR << row.name << "\n";
    if (row.dumb) {
      die->add_arch_group(FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, T(row.type), count, row.flag, -1, kAuxBlock));
      continue;
    }
    ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, T(row.type), count, 1u, -1, kAuxBlock);
    ASMDB_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_ENCODED_MUX, kTestValueWidth);
    group->add_mux(mux, 0);  // the group keeps a copy
    FABGEN3_DELETE(mux);
    die->add_arch_group(group);
  }
}

bool fabgen3_read_rba_cff_aux(FABGEN3_HSSI_BUILDER& builder, FABGEN_RBA_FILE& file,
                              FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const char* path,
                              FABGEN3_HSSI_AUX_INTERFACE_BIT interface_bit, const char* rpi_prefix,
                              FABGEN3_HSSI_AUX_RPI_BIT rpi_bit) {
  bool more = true;
  // Kept across lines so that their storage is reused.
  std::string name, index_text, rpi_name;
  while (more && gen_strcmp(parser->get_cff_name().c_str(), "H_CFF_PMA_AUX") == 0) {
    // Made anew for each line and before its tokens are read, so any() speaks for this line alone.
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> name >> index_text;
    // A line cut short writes nothing.
    if (refused.any()) {
      // A path that leaves the loop body early still has to fetch the next prefix; otherwise the
      // loop would test the old line's name again and take tokens of the next line for its own.
      more = parser->read_rba_cff_prefix(file);
      continue;
    }
    bool recognized = false;
    const uint32_t icd_index =
        static_cast<uint32_t>(builder.get_index_from_rba_string(kAuxBlock, index_text, &recognized));
    const int bit_address = parser->get_bit_address();
    // An unknown index text names no AUX block (icd index 0 would be another block's): the
    // line's reports and default bits stand, its instance writes do not.
    const int instance = recognized ? builder.get_hssi_index(icd_index, kAuxBlock, -1) : -1;
    const AUX_RULE* rule = aux_rule_of(name);
    if (rule == nullptr) {
      FABGEN3_REPORT_AT(path, "Found unknown H_CFF_AUX bit in CFF section: " + name);
      more = parser->read_rba_cff_prefix(file);
      continue;
    }
    // Unsigned, so a negative number would turn huge (-1 becomes 4294967295) and fail the bound
    // checks below.
    const uint32_t cff_index = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
    ASMDB_ARCH_GROUP_DUMB* dumb = nullptr;
    ASMDB_ARCH_GROUP_STD* std_group = nullptr;
    switch (rule->action) {
      case FABGEN3_HSSI_AUX_RPI:
        if (recognized) {
          rpi_name = rpi_prefix;
          rpi_name += name;
          if (rpi_bit != nullptr)
            rpi_bit(builder, die, rpi_name, icd_index, cff_index, bit_address);
          else
            builder.handle_rpi_bit(die, rpi_name, icd_index, cff_index, bit_address);
        }
        break;
      case FABGEN3_HSSI_AUX_INTERFACE:
        // The instance can still be -1 here for a recognized block, so the family's step has to
        // deal with that itself.
        if (recognized) interface_bit(builder, die, name, bit_address, icd_index, instance, rule->code_bit);
        break;
      case FABGEN3_HSSI_AUX_NOTHING:
        break;
      case FABGEN3_HSSI_AUX_DUMB:
        dumb = fabgen_find_arch_group_dumb(die, T(rule->type), -1, kAuxBlock);
        break;
      case FABGEN3_HSSI_AUX_DEFAULT_IF_0:
        // The check reports but does not stop the line. For RBG_LST with bound 4, number 0 sets a
        // default bit, 1 to 3 do nothing and 4 is reported.
        FABGEN3_CHECK_AT(path, cff_index < rule->bound, fabgen3_cff_index_bound_text(rule->bound));
        if (cff_index == 0) die->add_default_bit(bit_address);
        break;
      case FABGEN3_HSSI_AUX_DEFAULT_AND_DUMB:
        die->add_default_bit(bit_address);
        dumb = fabgen_find_arch_group_dumb(die, T(rule->type), -1, kAuxBlock);
        break;
      // With bound 5, R_BIT_TX number 3 picks bit 3 of group type 1267; number 5 is reported and
      // std_group stays null, so the write below is skipped.
      case FABGEN3_HSSI_AUX_STD_BIT:
        // A number past the code would be no bit of it.
        if (FABGEN3_CHECK_AT(path, cff_index < rule->bound, fabgen3_cff_index_bound_text(rule->bound)))
          std_group = fabgen_find_arch_group_std(die, T(rule->type), -1, kAuxBlock);
        break;
    }
    // Instance -1: a block the scheme could not place (reported there).
    if (instance >= 0) {
      if (std_group != nullptr)
        fabgen3_set_std_bit(std_group, bit_address, cff_index, static_cast<unsigned>(instance), 0);
      if (dumb != nullptr) fabgen3_set_dumb_bit(dumb, bit_address, static_cast<unsigned>(instance));
    }
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}

bool fabgen3_read_rba_cff_default_bits(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                       const char* cff_name, unsigned tokens) {
  bool more = true;
  std::string_view token;
  while (more && parser->prefix_is(cff_name)) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    // The tokens are read just to move the file past them; a count that does not fit the line
    // would leave the next prefix read at the wrong place.
    for (unsigned i = 0; i < tokens; ++i) file >> token;
    // A line cut short sets no default bit.
    if (!refused.any()) die->add_default_bit(parser->get_bit_address());
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}
