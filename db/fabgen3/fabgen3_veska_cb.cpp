#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_veska_cb"
#include "fabgen3_common.h"

#include <cstring>
#include <string>

#include "fabgen3_refused_tokens.h"
#include "fabgen3_veska.h"
#include "fabgen3_veska_cb.h"
#include "fabgen3_veska_leim_map.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE kBlockCb = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(7);
constexpr unsigned kNumWires = 15;           // routing wires of an input (aux and selection muxes)
constexpr unsigned kFirstStageSettings = 6;  // groups of three wires
constexpr unsigned kSecondStageBits = 2;
constexpr unsigned kNoLine = FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE;
constexpr unsigned kMuxId = 0;  // every input's lines share one LEIM record

constexpr int kMissingBit = -3;  // marker of an invert bit the device does not have

// The twelve inputs, in the order their groups are created: LEIM group type, invert group
// type, the row and index that address the input, the number of its invert bit; each bit's
// line records its address.
constexpr FABGEN3_CB_INVERT_RECORD kAddress = FABGEN3_CB_INVERT_ADDRESS;
// clang-format off
const FABGEN3_CB_INPUT kCbInputs[] = {
    {519, 525, 3, 0, 10, kAddress},
    {520, 526, 3, 1, 11, kAddress},
    {540, 543, 0, 2,  2, kAddress},
    {538, 541, 0, 1,  1, kAddress},
    {539, 542, 0, 3,  3, kAddress},
    {552, 558, 1, 1,  5, kAddress},
    {555, 561, 1, 3,  7, kAddress},
    {556, 562, 1, 0,  4, kAddress},
    {553, 559, 2, 1,  9, kAddress},
    {554, 560, 2, 0,  8, kAddress},
    {557, 563, 1, 2,  6, kAddress},
    {564, 565, 0, 0,  0, kAddress},
};
// clang-format on
const FABGEN3_CB_LAYOUT kVeskaCb = {kCbInputs, sizeof(kCbInputs) / sizeof(kCbInputs[0]), FABGEN3_THIS_FILE};

ASMDB_ARCH_GROUP_TYPE group_type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

bool contains(const std::string& text, const char* part) { return std::strstr(text.c_str(), part) != nullptr; }

}  // namespace

// ---------------------------------------------------------------- build phase

void fabgen3_build_cb_groups(const FABGEN3_CB_LAYOUT& layout, ASMDB_DIE* die) {
  const ASMDB_TRANSLATOR* translator = ASMDB_TRANSLATOR::get_instance();
  for (unsigned i = 0; i < layout.num_inputs; ++i) {
    const FABGEN3_CB_INPUT& input = layout.inputs[i];
    CERR << translator->get_user_string(group_type(input.leim_type)) << "\n";
    // First stage: a mapped simple mux over the aux mux (one setting per wire, holding the
    // first-stage setting that reaches it); the selection mux gives each wire its
    // second-stage code; the second stage is an encoded mux of two bits.
    ASMDB_ARCH_GROUP_STD* leim = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, group_type(input.leim_type), 1u, 2u, -1, kBlockCb);
    fabgen3_add_interconnect_muxes(leim, kFirstStageSettings, kNumWires, kSecondStageBits);
    die->add_arch_group(leim);

    CERR << translator->get_user_string(group_type(input.invert_type)) << "\n";
    die->add_arch_group(FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, group_type(input.invert_type), 1u, true, -1, kBlockCb));
  }
}

ASMDB_ARCH_GROUP_STD* fabgen3_get_cb_leim_arch_group_std(const FABGEN3_CB_LAYOUT& layout, ASMDB_DIE* die,
                                                         unsigned index, unsigned row) {
  if (row > 4) {
    FABGEN3_REPORT_AT(layout.report_path, "bad row found in control block interface processing");
    return nullptr;
  }
  // Row 4 names its inputs without a bound check: an index it does not have gives none.
  if (row < 4 && index > 3) {
    FABGEN3_REPORT_AT(layout.report_path, "unknown index found in control block processing");
    return nullptr;
  }
  for (unsigned i = 0; i < layout.num_inputs; ++i) {
    const FABGEN3_CB_INPUT& input = layout.inputs[i];
    if (input.row == row && input.index == index)
      return fabgen_find_arch_group_std(die, group_type(input.leim_type), -1, kBlockCb);
  }
  return nullptr;  // a place without an input
}

// ---------------------------------------------------------------- reading phase

bool fabgen3_read_rba_cram_cb(const FABGEN3_CB_LAYOUT& layout, FABGEN_RBA_FILE& file,
                              FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die) {
  const char* const path = layout.report_path;
  // First-stage settings and LEIM records of this section only.
  FABGEN_MUX_INDEX_CACHE cache(3);
  FABGEN3_VESKA_RBA_LEIM_MAP leim_map;
  // Tokens of the current line; kept across lines so that reading allocates nothing.
  std::string skipped;
  std::string sources[3];
  std::string destinations[3];
  std::string polarities[2];
  bool more = true;

  // "CB_LEIM_1": index, a token, three (source, destination) pairs, row.
  while (more && parser->get_bit_type() == "CB_LEIM_1") {
    const FABGEN3_REFUSED_TOKENS refused(file);
    unsigned index = 0;
    unsigned row = 0;
    file >> index >> skipped;
    for (unsigned i = 0; i < 3; ++i) file >> sources[i] >> destinations[i];
    file >> row;
    if (refused.any()) {
      more = parser->read_rba_cram_prefix(file);
      continue;
    }
    ASMDB_ARCH_GROUP_STD* group = fabgen3_get_cb_leim_arch_group_std(layout, die, index, row);

    // A node the line does not name stays a constant input.
    unsigned line_indicies[3] = {kNoLine, kNoLine, kNoLine};
    bool line_ok = true;
    for (unsigned i = 0; i < 3; ++i) {
      const unsigned node_index = static_cast<unsigned>(fabgen_get_index_from_string_at_end(destinations[i]));
      // A fourth node has no place in the triple: the line writes nothing.
      if (!FABGEN3_CHECK_AT(path, node_index < 3, "node_index < 3")) {
        line_ok = false;
        continue;
      }
      if (sources[i] == "VCC") {
        line_indicies[node_index] = kNoLine;
        continue;
      }
      FABGEN3_CHECK_AT(path, contains(sources[i], "LABR"), "strstr(source_name[i].c_str(), \"LABR\")");
      line_indicies[node_index] = static_cast<unsigned>(fabgen_get_index_from_string(sources[i]));
    }

    if (line_ok && group != nullptr) {
      // The triple's first-stage setting must be one of the first-stage mux: otherwise the
      // line writes nothing. A wire beyond the aux mux costs only its own entry.
      const ASMDB_MUX* aux = group->get_aux_mux(0);
      const ASMDB_MUX* first_stage = group->get_mux(0, 0);
      if (FABGEN3_CHECK_AT(path, aux != nullptr, "aux_mux != NULL") &&
          FABGEN3_CHECK_AT(path, first_stage != nullptr, "mux != NULL")) {
        const unsigned mux_index = cache.get_mux_index(line_indicies);
        if (FABGEN3_CHECK_AT(path, mux_index < first_stage->get_size(), "mux_index < mux->get_size()")) {
          for (unsigned& wire : line_indicies)
            if (wire != kNoLine &&
                !FABGEN3_CHECK_AT(path, wire < aux->get_size(), "line_indicies[n] < aux_mux->get_size()"))
              wire = kNoLine;
          group->set_mux_bit_value(parser->get_cram_bit_address(), mux_index, 0, 0);
          leim_map.store_line_indicies(kMuxId, line_indicies);
          for (const unsigned wire : line_indicies)
            if (wire != kNoLine) group->set_aux_mux_bit_value(static_cast<int>(mux_index), wire, 0);
        }
      }
    }
    more = parser->read_rba_cram_prefix(file);
  }

  // "CB_LEIM_2A", "CB_LEIM_2B": index, a token, two (source, destination, polarity)
  // entries, row. The line's bit is setting 0 (2A) or 1 (2B) of the second stage; a 2B
  // line then writes the group's selection mux from what the map holds.
  for (unsigned half = 0; half < 2; ++half) {
    const char* prefix = half == 0 ? "CB_LEIM_2A" : "CB_LEIM_2B";
    while (more && parser->get_bit_type() == prefix) {
      const FABGEN3_REFUSED_TOKENS refused(file);
      unsigned index = 0;
      unsigned row = 0;
      file >> index >> skipped;
      for (unsigned i = 0; i < 2; ++i) file >> sources[i] >> destinations[i] >> polarities[i];
      file >> row;
      if (refused.any()) {
        more = parser->read_rba_cram_prefix(file);
        continue;
      }
      ASMDB_ARCH_GROUP_STD* group = fabgen3_get_cb_leim_arch_group_std(layout, die, index, row);
      if (group != nullptr) {
        group->set_mux_bit_value(parser->get_cram_bit_address(), half, 0, 1);
        if (half == 0) {
          leim_map.read_2A_line(kMuxId, sources, destinations, polarities);
        } else {
          leim_map.read_2B_line(kMuxId, sources, destinations, polarities);
          leim_map.set_selection_mux(kMuxId, group);
        }
      }
      more = parser->read_rba_cram_prefix(file);
    }
  }

  // "WB_SEL": a token; the bit is a default bit of the die.
  while (more && parser->get_bit_type() == "WB_SEL") {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> skipped;
    if (!refused.any()) die->add_default_bit(parser->get_cram_bit_address());
    more = parser->read_rba_cram_prefix(file);
  }

  // "CBI_INV": the invert bit's name, whose trailing number picks the input.
  while (more && parser->get_bit_type() == "CBI_INV") {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> skipped;
    if (refused.any()) {
      more = parser->read_rba_cram_prefix(file);
      continue;
    }
    const unsigned bit = static_cast<unsigned>(fabgen_get_index_from_string_at_end(skipped));
    const FABGEN3_CB_INPUT* input = nullptr;
    for (unsigned i = 0; i < layout.num_inputs && input == nullptr; ++i) {
      if (layout.inputs[i].invert_bit == bit) input = &layout.inputs[i];
    }
    if (input == nullptr) {
      FABGEN3_REPORT_AT(path, "unknown control block programmable invert bit");
    } else {
      // Without the group (a die of the logic-array block alone) the line records nothing.
      ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, group_type(input->invert_type), -1, kBlockCb);
      if (group != nullptr && FABGEN3_CHECK_AT(path, group->get_count() > 0, "arch_group->get_count() > 0")) {
        const int address = parser->get_cram_bit_address();
        if (input->invert_record == FABGEN3_CB_INVERT_MISSING_FORCED) die->add_forced_bit(address);
        group->set_bit_value(input->invert_record == FABGEN3_CB_INVERT_ADDRESS ? address : kMissingBit, 0);
      }
    }
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}

// ---------------------------------------------------------------- VESKA

void FABGEN3_VESKA_CB_BUILDER::build_cb_groups(ASMDB_DIE* die) { fabgen3_build_cb_groups(kVeskaCb, die); }

ASMDB_ARCH_GROUP_STD* FABGEN3_VESKA_CB_BUILDER::get_leim_arch_group_std(ASMDB_DIE* die, unsigned index,
                                                                        unsigned row) const {
  return fabgen3_get_cb_leim_arch_group_std(kVeskaCb, die, index, row);
}

bool FABGEN3_VESKA_CB_BUILDER::read_rba_cram_cb(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                ASMDB_DIE* die) {
  return fabgen3_read_rba_cram_cb(kVeskaCb, file, parser, die);
}
