// Builds the routing groups of the control block's twelve signals and fills them from the lines
// read later. The build phase gives each signal a two-stage input group and an inverter group and
// puts both into the die. While reading, the two IO builder methods defined here find the signal
// from the destination name, look its group up in the die and record bit addresses and input
// codes, so the build phase must have run first. The handlers also share a LEIM map: first-stage
// lines store their inputs in it under the mux id, and a second-stage line with stage 1 passes it
// the group.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_cb"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_glevor_cb.h"

#include <cstring>
#include <string_view>

#include "fabgen3_glevor_io.h"
#include "fabgen3_refused_tokens.h"
#include "fabgen3_veska_leim_map.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockCb = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(7);
// First-stage muxes of a signal, and the LAB lines (inputs) its stages select from.
constexpr unsigned kFirstStageBits = 14;
constexpr unsigned kSecondStageBits = 2;
constexpr unsigned kNumInputs = 42;
// An entry with this value gets no code in the first stage's mapping mux.
constexpr unsigned kNoLine = FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE;

// The control block's signals, in the order of their mux ids (1 to 12), which is also the
// order in which a destination name is tested: the first signal it contains decides.
struct CB_SIGNAL {
  const char* name;
  int leim_type;
  int invert_type;
};
// A row's position fixes its mux id, so moving one renumbers the signal everywhere. RU_DIN, the
// fourth row, has mux id 4, input group type 557 and inverter group type 563.
const CB_SIGNAL kSignalsByMuxId[] = {
    {"ED_SHIFTNLD", 539, 542}, {"ED_CLK", 538, 541},      {"RU_CAPTNUPDT", 556, 562}, {"RU_DIN", 557, 563},
    {"RU_NCONFIG", 555, 561},  {"RU_NRSTIMER", 554, 560}, {"RU_SHIFTNLD", 553, 559},  {"RU_CLK", 552, 558},
    {"TDO_U", 519, 525},       {"ED_LDSRC", 540, 543},    {"UTAPTDI", 520, 526},      {"OSC_EN", 564, 565},
};
constexpr unsigned kNumSignals = sizeof kSignalsByMuxId / sizeof kSignalsByMuxId[0];
// The order in which the groups are built, by mux id.
const unsigned kBuildOrder[] = {9, 11, 10, 2, 1, 8, 5, 3, 7, 6, 4, 12};
// This compares only the lengths. The list must also hold each id from 1 to 12 once: a repeated id
// would build one signal's groups twice and leave another signal without any.
static_assert(sizeof kBuildOrder / sizeof kBuildOrder[0] == kNumSignals, "one row per signal");

ASMDB_ARCH_GROUP_TYPE group_type(int type) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(type); }

// Ids start at 1 so that 0 can mean that the name contains no known signal. Callers must rule out
// 0 before they subtract 1 to index a table.
unsigned find_mux_id(const std::string& name) {
  for (unsigned k = 0; k < kNumSignals; ++k)
    if (std::strstr(name.c_str(), kSignalsByMuxId[k].name) != nullptr) return k + 1;
  return 0;
}

// The LEIM group of the signal the destination names; null, reported, when there is none.
ASMDB_ARCH_GROUP_STD* find_leim_group(ASMDB_DIE* die, const std::string& dest_name, unsigned mux_id) {
  // The type, the -1 and the block type repeat what build_cb_groups passes when it creates the
  // group; change them together.
  ASMDB_ARCH_GROUP_STD* group =
      mux_id != 0 ? fabgen_find_arch_group_std(die, group_type(kSignalsByMuxId[mux_id - 1].leim_type), -1, kBlockCb)
                  : nullptr;
  if (group == nullptr) {
    std::string text;
    stl_sprintf(text, "func_name '%s' doesn't have an archgroup associated with it :-(", dest_name.c_str());
    FABGEN3_REPORT(text);
  }
  return group;
}

}  // namespace

// ================================================================ build phase

void FABGEN3_GLEVOR_CB_BUILDER::build_cb_groups(ASMDB_DIE* die) {
  ASMDB_TRANSLATOR* translator = ASMDB_TRANSLATOR::get_instance();
  for (const unsigned mux_id : kBuildOrder) {
    const CB_SIGNAL& signal = kSignalsByMuxId[mux_id - 1];
    CERR << translator->get_user_string(group_type(signal.leim_type)) << "\n";
    ASMDB_ARCH_GROUP_STD* leim = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(signal.leim_type), 1u, 2u, -1, kBlockCb);
    // If this check fails, only the input group is skipped; the signal's inverter group is still
    // built.
    if (FABGEN3_CHECK(leim != nullptr, "arch_group != NULL")) {
      {
        const ASMDB_HETEROGENEOUS_ENCODED_MUX first_stage(kFirstStageBits, kNumInputs);
        leim->add_mux(&first_stage, 0);
      }
      leim->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, kNumInputs), 0);
      // The selection value of an input is its own number: input 5 gets value 5, up to 41.
      for (unsigned s = 0; s < kNumInputs; ++s) leim->set_selection_mux_bit_value(static_cast<int>(s), s, 0);
      {
        const ASMDB_HETEROGENEOUS_ENCODED_MUX second_stage(kSecondStageBits, kNumInputs);
        leim->add_mux(&second_stage, 1);
      }
      die->add_arch_group(leim);
    }
    CERR << translator->get_user_string(group_type(signal.invert_type)) << "\n";
    ASMDB_ARCH_GROUP_DUMB* invert =
        FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, group_type(signal.invert_type), 1u, true, -1, kBlockCb);
    die->add_arch_group(invert);
    // No reader places the inverters: their bit is missing.
    invert->set_bit_value(-3, 0);
  }
}

// ================================================================ reading phase

bool FABGEN3_GLEVOR_CB_BUILDER::read_rba_cram_cb(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                 ASMDB_DIE* die) {
  // Takes consecutive WB_SEL lines and stops at the first other prefix, leaving that line for the
  // caller. The result is false once the prefix reader reports no further line.
  bool more = true;
  std::string_view token;
  while (more && parser->prefix_is("WB_SEL")) {
    // Made anew for each line and before the token is read, so a refused token costs only its own
    // line's default bit; the loop still moves on to the next prefix.
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> token;
    if (!refused.any()) die->add_default_bit(parser->get_cram_bit_address());
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}

// ================================================================ control-block inputs of the IO builder

unsigned FABGEN3_GLEVOR_IO_BUILDER::calculate_cb_leim_mux_id(const std::string& name) const {
  return find_mux_id(name);
}

void FABGEN3_GLEVOR_IO_BUILDER::handle_ioim1_for_cb(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                    const std::string& dest_name, unsigned* line_indicies,
                                                    unsigned instance, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                    FABGEN_MUX_INDEX_CACHE** caches,
                                                    FABGEN3_VESKA_RBA_LEIM_MAP* leim_map, unsigned faulty_entries) {
  (void)block_type;
  const unsigned mux_id = calculate_cb_leim_mux_id(dest_name);
  ASMDB_ARCH_GROUP_STD* group = find_leim_group(die, dest_name, mux_id);
  if (group == nullptr) {
    // Tells an unknown signal name, which gets this second report, from a known signal whose group
    // is absent from the die.
    FABGEN3_CHECK(mux_id != 0, "leim_mux_id != 0");
    return;
  }
  if (!FABGEN3_CHECK(caches != nullptr && caches[mux_id - 1] != nullptr, "cache != NULL")) return;
  if (!FABGEN3_CHECK(leim_map != nullptr, "leim_map != NULL")) return;
  if (!FABGEN3_CHECK(instance < group->get_num_instances(), "instance < arch_group->get_num_instances()")) return;
  ASMDB_HETEROGENEOUS_ENCODED_MUX* first_stage =
      dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(instance, 0));
  if (!FABGEN3_CHECK(first_stage != nullptr, "heterogeneous_mux != NULL")) return;

  // A setting past the first-stage bits, or its code 1 << s, would not fit the mux: the line
  // writes nothing. An input past the lines costs only its own code.
  const unsigned s = caches[mux_id - 1]->get_mux_index(line_indicies);
  if (!FABGEN3_CHECK(s < first_stage->get_size(), "mux_index < mux->get_size()")) return;
  unsigned kept[3];
  // The cache above was asked with the entries as they were read; from here on only the filtered
  // copy is used.
  FABGEN3_VESKA_RBA_LEIM_MAP::keep_written_entries(line_indicies, faulty_entries, kept);
  ASMDB_SIMPLE_MUX* codes = first_stage->get_mapping_mux();
  // Entries are changed in place through the reference, so both the map and the code loop below
  // see an out-of-range input as no line.
  for (unsigned& entry : kept)
    if (entry != kNoLine && !FABGEN3_CHECK(entry < codes->get_size(), "line_indicies[k] < mapping_mux->get_size()"))
      entry = kNoLine;

  // Writing to the group starts only here, after the checks that can reject the whole line. Each
  // remaining input then gets a one-hot code for the setting: with s = 3, inputs 4 and 20 both get
  // 1 << 3 = 8.
  group->set_mux_bit_value(parser->get_cram_bit_address(), s, instance, 0);
  // The map takes the mux id counted from 1, whereas the caches array is indexed from 0.
  leim_map->store_line_indicies(mux_id, kept);
  for (const unsigned entry : kept)
    if (entry != kNoLine) codes->set_bit_value(entry, static_cast<int>(1u << s));
}

void FABGEN3_GLEVOR_IO_BUILDER::handle_ioim2_for_cb(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                    const std::string& dest_name, const std::string& source_name,
                                                    unsigned instance, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                    unsigned stage, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map) {
  (void)source_name;
  (void)block_type;
  const unsigned mux_id = calculate_cb_leim_mux_id(dest_name);
  ASMDB_ARCH_GROUP_STD* group = find_leim_group(die, dest_name, mux_id);
  if (group == nullptr) return;
  if (!FABGEN3_CHECK(instance < group->get_num_instances(), "instance < arch_group->get_num_instances()")) return;
  const ASMDB_MUX* second_stage = group->get_mux(instance, 1);
  if (!FABGEN3_CHECK(second_stage != nullptr && stage < second_stage->get_size(), "stage2_bit < mux->get_size()"))
    return;
  group->set_mux_bit_value(parser->get_cram_bit_address(), stage, instance, 1);
  // The bit address is already recorded, so a null map loses only this hand-over. Stage 0 lines
  // never reach the map.
  if (stage == 1 && FABGEN3_CHECK(leim_map != nullptr, "leim_map != NULL"))
    leim_map->set_heterogeneous_mux(mux_id, group, instance);
}
