// Creates the CB block's arch groups on a die, then fills in their CRAM addresses from the
// "DURNE_JTAG" lines of the RBA file. The build phase must come first, because the reading phase
// looks each group up on the die by type and block and does not create any. The reader loop takes
// one bit name per line, drops names that belong to other blocks, and sends the rest to the
// option-register handler or the general one. The number at the end of a name selects the bit
// within its group. A handler's result decides whether the loop goes on.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_cb"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_cb.h"

#include <iterator>
#include <string>

#include "fabgen3_durne_lines.h"
#include "fabgen3_name_numbers.h"

namespace {

// Passed when each group is created and again when it is looked up, so both sides must keep using
// the same value.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE CB_BLOCK = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(9);

ASMDB_ARCH_GROUP_TYPE group_type(int type) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(type); }

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

const FABGEN3_DURNE_BLOCK_NAME BLOCK_NAMES[] = {{"DURNE_JTAG", DURNE_NAME_EXACT}};

const int USER_CODE_TYPE = 531;
const unsigned USER_CODE_BITS = 32;
const int POWER_UP_MODE_TYPE = 536;
const unsigned POWER_UP_MODE_BITS = 3;
// The three-bit code of each power-up setting.
const int POWER_UP_MODE_CODES[] = {7, 3, 5, 1, 6, 2};
const int SPI_PIN_STATE_TYPE = 2366;
const unsigned SPI_PIN_STATE_BITS = 2;
const int SPI_PIN_STATE_DEFAULT = 3;

// Option-register bits 1 to 6, one entry per bit.
const int DUMB_ARCH_GROUP_TYPES[] = {2361, 2362, 2363, 2331, 2332, 2364};
const bool DUMB_ARCH_GROUP_POLARITIES[] = {true, false, false, false, false, true};
const int DUMB_ARCH_GROUP_DEFAULTS[] = {1, 1, 0, 1, 1, 0};
// The three tables share one index, so a new entry goes into the same position in each. The
// asserts catch unequal lengths but not a wrong order. Index 3, for example, gives register bit 4
// the type 2331, polarity false and default 1.
constexpr unsigned NUM_DUMB = sizeof DUMB_ARCH_GROUP_TYPES / sizeof DUMB_ARCH_GROUP_TYPES[0];
static_assert(NUM_DUMB == sizeof DUMB_ARCH_GROUP_POLARITIES / sizeof(bool), "one polarity per type");
static_assert(NUM_DUMB == sizeof DUMB_ARCH_GROUP_DEFAULTS / sizeof(int), "one default per type");

// Bit names that belong to other blocks' settings: taken without effect. They are looked for in
// the name's plain spelling, so that "S03NS4" is "S3NS4", as the IO reader takes it.
const char* const IGNORED_WORDS[] = {"JTAG_ID", "OCTENG", "S3NS4", "FCNWB"};

void add_default(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BASE* group, int setting) {
  die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, setting));
}

// A missing group is reported and comes back as null, so callers test the result before writing.
// They still count the bit as taken, and reading goes on.
ASMDB_ARCH_GROUP_STD* find_std(ASMDB_DIE* die, int type) {
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(type), -1, CB_BLOCK);
  FABGEN3_CHECK(group != nullptr, "arch_group_std != NULL");
  return group;
}

}  // namespace

// ---------------------------------------------------------------- build phase

void FABGEN3_DURNE_CB_BUILDER::build_cb_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info) {
  (void)block_info;
  CERR << "JTAG_WRITE_USER_CODE\n";
  ASMDB_ARCH_GROUP_STD* user_code = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(USER_CODE_TYPE), 1u, 1u, -1, CB_BLOCK);
  {
    const ASMDB_ENCODED_MUX mux(USER_CODE_BITS);
    user_code->add_mux(&mux, 0);
  }
  die->add_arch_group(user_code);
  add_default(die, user_code, -1);

  CERR << "HOLMARK_POWER_UP_MODE\n";
  ASMDB_ARCH_GROUP_STD* power_up =
      FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(POWER_UP_MODE_TYPE), 1u, 1u, -1, CB_BLOCK);
  // Added before its muxes are attached; no default setting.
  die->add_arch_group(power_up);
  // One input per power-up setting: six of the eight values that three bits can hold. Codes 0 and
  // 4 have no setting.
  ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, static_cast<unsigned>(std::size(POWER_UP_MODE_CODES)));
  {
    const ASMDB_MAPPED_ENCODED_MUX mux(POWER_UP_MODE_BITS, aux);
    power_up->add_mux(&mux, 0);
  }
  power_up->add_aux_mux(aux, 0);
  // The codes are written through the group, so this follows the attaching of aux. Setting 0 gets
  // code 7 and setting 3 gets code 1.
  for (unsigned s = 0; s < std::size(POWER_UP_MODE_CODES); ++s)
    power_up->set_aux_mux_bit_value(POWER_UP_MODE_CODES[s], s, 0);

  build_option_reg_groups(die);
}

void FABGEN3_DURNE_CB_BUILDER::build_option_reg_groups(ASMDB_DIE* die) {
  const ASMDB_TRANSLATOR* translator = ASMDB_TRANSLATOR::get_instance();
  for (unsigned r = 0; r < NUM_DUMB; ++r) {
    const ASMDB_ARCH_GROUP_TYPE type = group_type(DUMB_ARCH_GROUP_TYPES[r]);
    CERR << translator->get_user_string(type) << "\n";
    ASMDB_ARCH_GROUP_DUMB* group =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, type, 1u, DUMB_ARCH_GROUP_POLARITIES[r], -1, CB_BLOCK);
    die->add_arch_group(group);
    add_default(die, group, DUMB_ARCH_GROUP_DEFAULTS[r]);
  }
  CERR << "ASMDB_AT_OPTION_REG_SELECT_SPI_PIN_STATE\n";
  ASMDB_ARCH_GROUP_STD* spi = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(SPI_PIN_STATE_TYPE), 1u, 1u, -1, CB_BLOCK);
  {
    const ASMDB_ENCODED_MUX mux(SPI_PIN_STATE_BITS);
    spi->add_mux(&mux, 0);
  }
  die->add_arch_group(spi);
  add_default(die, spi, SPI_PIN_STATE_DEFAULT);
}

// ---------------------------------------------------------------- reading phase

bool FABGEN3_DURNE_CB_BUILDER::handle_durne_cb_bit(ASMDB_DIE* die, std::string& bit_name, int address) {
  // The cast turns a negative index into a very large number, so the upper-bound tests below
  // reject it too.
  const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
  if (contains(bit_name, "JTAG_USRCD")) {
    // A bit past the 32-bit code is reported and not written.
    if (!FABGEN3_CHECK(n < USER_CODE_BITS, "bit_index < 32")) return true;
    if (ASMDB_ARCH_GROUP_STD* group = find_std(die, USER_CODE_TYPE)) group->set_mux_bit_value(address, n, 0, 0);
    return true;
  }
  if (contains(bit_name, "CASESEL")) {
    // Bits 1 to 3 of the name are bits 0 to 2 of the code; others are reported and not written.
    if (!FABGEN3_CHECK(n > 0 && n < 4, "(bit_index > 0) && (bit_index < 4)")) return true;
    // The name counts from 1 and the mux from 0: a CASESEL name ending in 3 writes bit 2.
    if (ASMDB_ARCH_GROUP_STD* group = find_std(die, POWER_UP_MODE_TYPE)) group->set_mux_bit_value(address, n - 1, 0, 0);
    return true;
  }
  // An unknown name is the one case here that returns false, which ends the caller's loop.
  FABGEN3_REPORT("arch_group_std != NULL");
  return false;
}

bool FABGEN3_DURNE_CB_BUILDER::handle_durne_option_reg_bit(ASMDB_DIE* die, std::string& bit_name, int address) {
  const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
  // The result is not used: an index of 11 or more runs on to the report at the end, as does 8,
  // which passes this check.
  FABGEN3_CHECK(n < 11, "bit_index < 11");
  // Bit 7 leaves here before the table test, so a seventh table entry would not be reached unless
  // this line changed as well.
  if (n == 0 || n == 7) return true;  // bits without a setting
  if (n >= 1 && n <= NUM_DUMB) {
    ASMDB_ARCH_GROUP_DUMB* group =
        fabgen_find_arch_group_dumb(die, group_type(DUMB_ARCH_GROUP_TYPES[n - 1]), -1, CB_BLOCK);
    if (FABGEN3_CHECK(group != nullptr, "arch_group_dumb != NULL")) group->set_bit_value(address, 0);
    return true;
  }
  if (n == 9 || n == 10) {
    // Register bits 9 and 10 become bits 0 and 1 of the two-bit mux.
    if (ASMDB_ARCH_GROUP_STD* group = find_std(die, SPI_PIN_STATE_TYPE)) group->set_mux_bit_value(address, n - 9, 0, 0);
    return true;
  }
  FABGEN3_REPORT("Invalid JTAG OPTION REG CRAM bit name.");
  return true;
}

bool FABGEN3_DURNE_CB_BUILDER::read_rba_cram_cb(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                ASMDB_DIE* die) {
  bool more = true;
  std::string bit_name;
  std::string scratch;  // a second spelling's plain one
  // The 1 is the number of entries in BLOCK_NAMES and must grow with that table.
  while (more && fabgen3_durne_is_block_line(*parser, BLOCK_NAMES, 1)) {
    // Made anew for each line and before the extraction, so that it covers the reading of this bit
    // name.
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> bit_name;
    // The plain spelling serves only the ignore test; the handlers get the name as read. The
    // result may refer to scratch, which is therefore declared outside the loop.
    const std::string& plain_name = fabgen3_plain_spelling(bit_name, scratch);
    bool ignored = false;
    for (const char* word : IGNORED_WORDS) ignored = ignored || contains(plain_name, word);
    if (!ignored) {
      // Taken before the next prefix is read, while the parser still holds this line's address.
      const int address = parser->get_cram_bit_address();
      if (refused.any()) {
        // A line that ends before its bit name names no bit: it sets nothing and the reading
        // goes on.
      } else if (contains(bit_name, "OPT_REG"))
        more = handle_durne_option_reg_bit(die, bit_name, address);
      else
        more = handle_durne_cb_bit(die, bit_name, address);
    }
    // Skipped after an unknown name, which leaves the parser on the offending line. The returned
    // false then means either that stop or that the prefix read itself gave false.
    if (more) more = parser->read_rba_cram_prefix(file);
  }
  return more;
}
