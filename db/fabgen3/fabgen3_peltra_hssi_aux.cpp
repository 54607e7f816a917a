#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_peltra_hssi_aux"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_peltra_hssi.h"
#include "fabgen3_bit_writes.h"
#include "fabgen3_hssi_aux.h"
// clang-format on

// The PELTRA AUX block (block type 71): the nine calibration groups of the AUX engine, one
// instance each, and the calibration bits of the "$CRAM" AUX lines, whose RPI and interface
// bits the chain's earlier handlers take.

#include <string>

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kAuxBlock = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(71);
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
// One instance per group, whatever the number of AUX blocks.
constexpr unsigned kAuxCount = 1;
constexpr FABGEN_AG_SEARCH_TYPE kSingleHeaded = static_cast<FABGEN_AG_SEARCH_TYPE>(0);

}  // namespace

void FABGEN3_PELTRA_HSSI_BUILDER::build_hssi_aux_groups(ASMDB_DIE* die) {
  fabgen3_build_hssi_aux_groups(die, kAuxCount);
}

bool FABGEN3_PELTRA_HSSI_BUILDER::handle_hssi_aux_bit(ASMDB_DIE* die, std::string& name, int bit_address,
                                                      unsigned icd_index) {
  // Looked up for every bit, so that an unknown block is reported whatever the name.
  const int instance = get_hssi_index(icd_index, kAuxBlock, -1);
  const FABGEN3_HSSI_AUX_RULE* rule = fabgen3_hssi_aux_calibration_rule_of(name);
  if (rule == nullptr) return false;
  const uint32_t cff_index = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
  ASMDB_ARCH_GROUP_DUMB* dumb = nullptr;
  ASMDB_ARCH_GROUP_STD* std_group = nullptr;
  auto add_default_bit = [&] {
    die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_BIT_CALC, bit_address, die->get_block_info(kAuxBlock), true));
  };
  switch (rule->action) {
    case FABGEN3_HSSI_AUX_DUMB:
      dumb = fabgen_find_arch_group_dumb(die, T(rule->type), -1, kAuxBlock, kSingleHeaded);
      break;
    case FABGEN3_HSSI_AUX_DEFAULT_IF_0:
      FABGEN3_CHECK(cff_index < rule->bound, fabgen3_cff_index_bound_text(rule->bound));
      if (cff_index == 0) add_default_bit();
      break;
    case FABGEN3_HSSI_AUX_DEFAULT_AND_DUMB:
      dumb = fabgen_find_arch_group_dumb(die, T(rule->type), -1, kAuxBlock, kSingleHeaded);
      add_default_bit();
      break;
    case FABGEN3_HSSI_AUX_STD_BIT:
      // A number past the code would be no bit of it.
      if (FABGEN3_CHECK(cff_index < rule->bound, fabgen3_cff_index_bound_text(rule->bound)))
        std_group = fabgen_find_arch_group_std(die, T(rule->type), -1, kAuxBlock, kSingleHeaded);
      break;
    case FABGEN3_HSSI_AUX_RPI:
    case FABGEN3_HSSI_AUX_INTERFACE:
    case FABGEN3_HSSI_AUX_NOTHING:
      break;
  }
  // Instance -1: no AUX block (reported by the lookup). One past the group's instances is
  // reported by the checked write and not written.
  if (instance < 0) return true;
  if (std_group != nullptr) fabgen3_set_std_bit(std_group, bit_address, cff_index, static_cast<unsigned>(instance), 0);
  if (dumb != nullptr) fabgen3_set_dumb_bit(dumb, bit_address, static_cast<unsigned>(instance));
  return true;
}
