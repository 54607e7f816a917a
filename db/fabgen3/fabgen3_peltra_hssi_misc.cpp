#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_peltra_hssi_misc"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_peltra_hssi.h"
// clang-format on

// The PELTRA IQ taps (centre 258, corner 259) and CMU feedback block (260): their 20
// single-headed groups, one instance each, and the bits of the "$CRAM" CMU, centre and corner
// IQ-tap lines. The group is chosen by the bit name alone, whichever run the line came in.
// A second block of a kind has no instance in its groups: the placement reports its bit and
// writes nothing.

#include <cstring>
#include <string>

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr FABGEN_AG_SEARCH_TYPE kSingleHeaded = static_cast<FABGEN_AG_SEARCH_TYPE>(0);
constexpr unsigned kMiscCount = 1;
// The clock selections: four groups of four bits per family, name bit n at (n / 4, n % 4).
constexpr int kLastSelectIndex = 3;
constexpr unsigned kSelectWidth = 4;

struct MISC_ROW {
  const char* trace;
  const char* word;  // the whole name (plain bits) or a part of it (selections)
  int type;
  int block_type;
};
// clang-format off
// Plain bits, by the whole name, in creation and test order.
const MISC_ROW kPlainRows[] = {
    {"DURNE_IQTAP_CENTER_QCLK_TOP_SEL", "QCLK_TOP_SEL",    2533, 258},
    {"DURNE_IQTAP_CENTER_QCLK_BTM_SEL", "QCLK_BOTTOM_SEL", 2534, 258},
    {"DURNE_IQTAP_CENTER_GPLLCLK_SEL",  "GPLLCLKSEL",      2535, 258},
    {"DURNE_CMU_FB_C5_MIGRATION",       "C5_MIGRATION",    2536, 260},
};
// Clock selections, in creation order.
const MISC_ROW kSelectRows[] = {
    {"IQTAP_GCLK_SELECT",               "GCLK_SEL",            2537, 258},
    {"IQTAP_QCLK_CORNER_SELECT",        "QCLK_SEL",            2538, 259},
    {"IQTAP_QCLK_CENTER_TOP_SELECT",    "QCLK_MID_TOP_SEL",    2539, 258},
    {"IQTAP_QCLK_CENTER_BOTTOM_SELECT", "QCLK_MID_BOTTOM_SEL", 2540, 258},
};
// clang-format on
// Test order of the selections: a part that holds a later one comes before it.
const MISC_ROW* const kSelectTests[] = {&kSelectRows[0], &kSelectRows[3], &kSelectRows[2], &kSelectRows[1]};

}  // namespace

void FABGEN3_PELTRA_HSSI_BUILDER::build_hssi_misc_groups(ASMDB_DIE* die) {
  for (const MISC_ROW& row : kPlainRows) {
    CERR << row.trace << "\n";
    build_single_headed_arch_dumb_mux(die, T(row.type), kMiscCount, true, -1, B(row.block_type));
  }
  for (int index = 0; index <= kLastSelectIndex; ++index)
    for (const MISC_ROW& row : kSelectRows) {
      CERR << row.trace << "\n";
      build_single_headed_arch_typical_encoded_mux(die, T(row.type), kMiscCount, index, B(row.block_type),
                                                   kSelectWidth);
    }
}

bool FABGEN3_PELTRA_HSSI_BUILDER::handle_hssi_misc_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address,
                                                                unsigned icd_index, int channel_index, unsigned,
                                                                unsigned) {
  const uint32_t n = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
  const unsigned channel = static_cast<unsigned>(channel_index);
  for (const MISC_ROW& row : kPlainRows)
    if (name == row.word) {
      handle_arch_dumb(die, bit_address, T(row.type), B(row.block_type), -1, icd_index, channel, kSingleHeaded);
      return true;
    }
  for (const MISC_ROW* row : kSelectTests)
    if (name.find(row->word) != std::string::npos) {
      // A number of 16 or more names a group that does not exist: the lookup reports it.
      handle_arch_std(die, bit_address, T(row->type), B(row->block_type), static_cast<int>(n / kSelectWidth), icd_index,
                      channel, n % kSelectWidth, kSingleHeaded);
      return true;
    }
  return false;
}
