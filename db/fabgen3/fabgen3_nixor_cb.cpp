#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_nixor_cb"
#include "fabgen3_common.h"

#include "fabgen3_nixor_cb.h"
#include "fabgen3_veska_cb.h"

namespace {

constexpr FABGEN3_CB_INVERT_RECORD kAddress = FABGEN3_CB_INVERT_ADDRESS;
constexpr FABGEN3_CB_INVERT_RECORD kMissing = FABGEN3_CB_INVERT_MISSING;
constexpr FABGEN3_CB_INVERT_RECORD kMissingForced = FABGEN3_CB_INVERT_MISSING_FORCED;

// The control-block interface, in the order its groups are created: routing-mux group type,
// invert group type, the row and index that address the input, its invert number (four
// times the row plus the index) and what that number's "CBI_INV" line records.
// clang-format off
const FABGEN3_CB_INPUT kNixorCbInputs[] = {
    {519, 525, 3, 0, 12, kMissing},
    {520, 526, 3, 1, 13, kMissing},
    {521, 527, 4, 1, 17, kMissing},
    {522, 528, 3, 2, 14, kMissingForced},
    {523, 529, 3, 3, 15, kMissingForced},
    {524, 530, 4, 0, 16, kMissingForced},
    {540, 543, 1, 0,  4, kAddress},
    {538, 541, 0, 3,  3, kAddress},
    {539, 542, 1, 1,  5, kAddress},
    {552, 558, 1, 3,  7, kAddress},
    {555, 561, 2, 1,  9, kAddress},
    {556, 562, 1, 2,  6, kAddress},
    {553, 559, 2, 3, 11, kAddress},
    {554, 560, 2, 2, 10, kAddress},
    {557, 563, 2, 0,  8, kAddress},
    {564, 565, 0, 2,  2, kAddress},
    {566, 567, 0, 1,  1, kAddress},
    {568, 569, 0, 0,  0, kAddress},
};
// clang-format on
const FABGEN3_CB_LAYOUT kNixorCb = {kNixorCbInputs, sizeof(kNixorCbInputs) / sizeof(kNixorCbInputs[0]),
                                    FABGEN3_THIS_FILE};

}  // namespace

void FABGEN3_NIXOR_CB_BUILDER::build_cb_groups(ASMDB_DIE* die) { fabgen3_build_cb_groups(kNixorCb, die); }

ASMDB_ARCH_GROUP_STD* FABGEN3_NIXOR_CB_BUILDER::get_leim_arch_group_std(ASMDB_DIE* die, unsigned index,
                                                                        unsigned row) const {
  return fabgen3_get_cb_leim_arch_group_std(kNixorCb, die, index, row);
}

bool FABGEN3_NIXOR_CB_BUILDER::read_rba_cram_cb(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                ASMDB_DIE* die) {
  return fabgen3_read_rba_cram_cb(kNixorCb, file, parser, die);
}
