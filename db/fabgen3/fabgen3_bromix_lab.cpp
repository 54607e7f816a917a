#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_lab"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_lab.h"

#include "fabgen3_line_memo.h"
#include "fabgen3_name_numbers.h"
#include "fabgen3_refused_tokens.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>

namespace {

const DEV_ELEMENT_ENUM LAB_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(227);
const int PHYS_IMPL_LAB = 390;
const int PHYS_IMPL_MLAB = 391;
const ASMDB_ARCH_GROUP_BLOCK_TYPE BLOCK_LAB = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(17);
const ASMDB_ARCH_GROUP_BLOCK_TYPE BLOCK_MLAB = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(19);
const ASMDB_ARCH_GROUP_BLOCK_TYPE BLOCK_NONE = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(0);
const ASMDB_DIRT_TYPE DIRT_GID_LISTS = static_cast<ASMDB_DIRT_TYPE>(23);
const ASMDB_DIRT_TYPE DIRT_LAB_GIDS = static_cast<ASMDB_DIRT_TYPE>(17);
const ASMDB_DIRT_TYPE DIRT_MLAB_GIDS = static_cast<ASMDB_DIRT_TYPE>(19);
const unsigned NUM_ALE_PER_LAB = 10;
const unsigned NUM_LOCAL_LINES = 2 * NUM_ALE_PER_LAB;
const unsigned NUM_LAB_WIDE_INPUTS = 6;
const unsigned NUM_ALE_INPUTS = 8;
const unsigned NUM_LUTRAM_READ_INPUTS = 6;
const unsigned LUT_BITS = 32;
const unsigned FAST_MUX_BITS = 8;
const DEV_DEVICE_ENUM DEVICE_432 = static_cast<DEV_DEVICE_ENUM>(432);
const unsigned NEG1 = 0xFFFFFFFFu;

ASMDB_BLOCK_INFO_DATA_TYPE data_type(int t) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(t); }

// Arch-group types of the LAB and MLAB.
enum LAB_GROUP_TYPE : int {
  LE_LUT_FUNCTION_KOV_INVERT = 4,
  LE_LUT_FUNCTION_KOV = 5,
  LE_CLEAR_SELECT = 6,
  LE_CLOCK_SELECT = 7,
  LE_USE_ADDER = 12,
  LE_REG_USAGE_BROMIX = 16,
  LE_REG_OUT_KOV = 20,
  LE_LUT_INPUT_KOV = 22,
  LE_LUTRAM_WRITE_PORT_INPUT = 24,
  LE_LUTRAM_READ_ADDRESS_INPUT = 25,
  LAB_USE_LUTRAM = 26,
  LAB_LUTRAM_USE_SHALLOW_MODE = 27,
  LAB_LUTRAM_WRITE_PULSE_WIDTH = 28,
  LAB_USE_HIGH_SPEED_WELL_BIAS = 29,
  LE_LUT_OUT = 30,
  LE_SYNC_ASYNC_INPUT = 31,
  LE_MODE_DATAE = 33,
  LE_MODE_DATAD = 34,
  LE_USE_LUT_REGISTER = 36,
  LE_ENABLE_ATSC = 37,
  LAB_ENABLE_CE = 53,
  LAB_ENABLE_SYNC_CLEAR_BROMIX = 54,
  LAB_ENABLE_SYNC_LOAD_BROMIX = 55,
  LAB_PIA_TO_INPUT = 60,
  LAB_CE_FAST_MUX = 61,
  LAB_CLEAR_FAST_MUX = 62,
  LAB_CLOCK_FAST_MUX = 63,
  LAB_CLOCK_FAST_MUX_KOV = 64,
  LAB_CLK_SLOAD_SHARED_FAST_MUX_KOV = 65,
  LAB_SYNC_CLR_FAST_MUX = 67,
  LAB_INVERT = 69,
  LAB_DISABLE_BOTTOM_TIE_OFF = 71,
  LAB_DISABLE_TOP_TIE_OFF = 72,
  LAB_ENABLE_HALF_LAB_BYPASS = 73
};

ASMDB_ARCH_GROUP_CALC* find_group(ASMDB_DIE* die, int type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  return fabgen_find_arch_group_calc(die, static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, block_type,
                                     FABGEN_AG_SEARCH_TYPE_DEFAULT);
}

// Whether `part` occurs in `text`, as text.find(part) != npos. An inline scan: the names are a few
// characters long and the readers ask this several times per line, where a library search's
// call and setup cost more than the search itself.
inline bool contains(std::string_view text, const char* part) {
  if (part[0] == '\0') return true;
  const char* const t = text.data();
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size; ++i) {
    if (t[i] != part[0]) continue;
    std::size_t k = 1;
    while (part[k] != '\0' && i + k < size && t[i + k] == part[k]) ++k;
    if (part[k] == '\0') return true;
  }
  return false;
}

// Sizes of the two-stage input muxes, from the LAB lines that reach one LAB.
struct INPUT_SIZES {
  unsigned num_pia_lines;  // NUM_PIA_LINES_PER_LAB
  unsigned total_lines;    // TOTAL_PIA_PER_LAB: the LAB lines, then two local lines per ALE
  unsigned first_stage;    // first-stage muxes: each carries three lines
};
INPUT_SIZES input_sizes() {
  INPUT_SIZES sizes;
  sizes.num_pia_lines = fabgen_get_num_associated_lablines("LAB");
  sizes.total_lines = sizes.num_pia_lines + NUM_LOCAL_LINES;
  sizes.first_stage = sizes.total_lines / 6;
  return sizes;
}

// ---------------------------------------------------------------- build-phase tables

enum GROUP_SHAPE : int {
  SHAPE_INPUT,    // two-stage input mux: first stage mapped simple over an aux of one entry per
                  // line, a selection mux of one entry per line, second stage 3 one-hot bits
  SHAPE_MAPPED,   // mapped encoded mux of `bits` over an aux of one code per setting
  SHAPE_ENCODED,  // `bits` bits holding the setting
  SHAPE_SIMPLE    // `bits` one-hot bits
};
enum GROUP_BLOCKS : int {
  BLOCKS_BOTH,
  BLOCKS_MLAB,         // the MLAB call only
  BLOCKS_MLAB_LUTRAM,  // the MLAB call only, announced as "(MLAB)"
};
enum GROUP_ARCH : int { ARCH_NONE, ARCH_FALSE, ARCH_BROMIX, ARCH_NOT_BROMIX, ARCH_NOT_DEVICE_432 };
enum GROUP_DEFAULT : int {
  DEFAULT_NONE,
  DEFAULT_SETTING,       // the row's setting, at the indexes of its mask
  DEFAULT_LUT_FUNCTION,  // MLAB only: every bit clear on BROMIX, every bit set elsewhere
  DEFAULT_LUT_INVERTED   // every bit set on BROMIX, every bit clear elsewhere
};
const unsigned ALL_INDEXES = 0xFFFFFFFFu;

// One kind of group, or one index of an interleaved kind. Codes of a mapped kind: one per
// setting, for each index in turn when `codes_by_index`.
struct LAB_GROUP_ROW {
  const char* name;  // progress literal: ends in a blank (the index follows) or in " ("
  int type;
  int first_index;
  int last_index;
  bool per_ale;  // one instance per ALE, with the labelled ALE muxes
  GROUP_BLOCKS blocks;
  GROUP_SHAPE shape;
  unsigned bits;
  unsigned settings;
  const int* lab_codes;
  const int* mlab_codes;
  bool codes_by_index;
  GROUP_ARCH arch;
  GROUP_DEFAULT default_kind;
  int default_setting;
  unsigned default_indexes;  // bit i: index i has the default
};

const int LE_LUT_OUT_CODES[] = {-2, 1, -2, -2, 0};
const int LE_REG_OUT_KOV_CODES[] = {-2, 1, 0, -2, -2};
const int LE_MODE_DATAD_LAB_CODES[] = {
    2, 2, 0, 1, -2, 3, -2, -2, -2, -2,  // index 0
    3, 3, 0, 1, 2,  3, -2, -2, -2, -2,  // index 1
};
const int LE_MODE_DATAD_MLAB_CODES[] = {
    2, 2, 0, 1, -2, 3, 2, 2, 2, 2,  // index 0
    3, 3, 0, 1, -2, 3, 2, 2, 3, 3,  // index 1
};
const int LE_MODE_DATAE_LAB_CODES[] = {2, 1, 0, 0, -2, 0, -2, -2, -2, -2};
const int LE_MODE_DATAE_MLAB_CODES[] = {2, 1, 0, 0, -2, 0, 2, 0, 2, 0};
const int LE_REG_USAGE_CODES[] = {-2, 1, 3, 2, 10, 4, 12, 12};
const int LAB_CE_FAST_MUX_CODES[] = {
    -2, -2, 0,  1,  -2, -2,  // index 0
    1,  0,  -2, -2, -2, -2,  // index 1
    -2, -2, -2, -2, 1,  0,   // index 2
};
const int LAB_CLOCK_FAST_MUX_KOV_CODES[] = {
    3,  1,  -2, -2, -2, -2, 4, 8, 16, 32, 64, 128,  // index 0
    -2, -2, 1,  3,  -2, -2, 4, 8, 16, 32, 64, 128,  // index 1
};
const int LAB_CLK_SLOAD_SHARED_CODES[] = {-2, -2, 0, 1, -2, -2};
const int LAB_SYNC_CLR_FAST_MUX_CODES[] = {-2, -2, -2, -2, 0, 1};
const int LAB_CLEAR_FAST_MUX_CODES[] = {
    0,  2,  -2, -2, -2, -2, 5, 9, 17, 33, 65, 129, 1,  // index 0
    -2, -2, -2, -2, 0,  2,  5, 9, 17, 33, 65, 129, 1,  // index 1
};
const int HIGH_SPEED_WELL_BIAS_CODES[] = {1, 0};

// clang-format off
const LAB_GROUP_ROW LAB_GROUP_ROWS[] = {
  // name                                   type                               first last ALE    blocks              shape          bits settings LAB codes                     MLAB codes                    by index arch                 default               setting indexes
  // Per-ALE groups.
  {"LE_LUT_INPUT_KOV ",                     LE_LUT_INPUT_KOV,                  0,    7,   true,  BLOCKS_BOTH,        SHAPE_INPUT,   0,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LE_LUT_OUT ",                           LE_LUT_OUT,                        0,    1,   true,  BLOCKS_BOTH,        SHAPE_MAPPED,  1,   5,       LE_LUT_OUT_CODES,             LE_LUT_OUT_CODES,             false,   ARCH_NONE,           DEFAULT_SETTING,      4,      ALL_INDEXES},
  {"LE_REG_OUT_KOV ",                       LE_REG_OUT_KOV,                    0,    5,   true,  BLOCKS_BOTH,        SHAPE_MAPPED,  1,   5,       LE_REG_OUT_KOV_CODES,         LE_REG_OUT_KOV_CODES,         false,   ARCH_NONE,           DEFAULT_SETTING,      2,      ALL_INDEXES},
  {"LE_MODE_DATAD ",                        LE_MODE_DATAD,                     0,    1,   true,  BLOCKS_BOTH,        SHAPE_MAPPED,  2,   10,      LE_MODE_DATAD_LAB_CODES,      LE_MODE_DATAD_MLAB_CODES,     true,    ARCH_NONE,           DEFAULT_SETTING,      3,      ALL_INDEXES},
  {"LE_MODE_DATAE ",                        LE_MODE_DATAE,                     0,    1,   true,  BLOCKS_BOTH,        SHAPE_MAPPED,  2,   10,      LE_MODE_DATAE_LAB_CODES,      LE_MODE_DATAE_MLAB_CODES,     false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LE_USE_LUT_REGISTER (",                 LE_USE_LUT_REGISTER,               -1,   -1,  true,  BLOCKS_BOTH,        SHAPE_ENCODED, 1,   0,       nullptr,                      nullptr,                      false,   ARCH_NOT_BROMIX,     DEFAULT_SETTING,      0,      ALL_INDEXES},
  {"LE_ENABLE_ATSC (",                      LE_ENABLE_ATSC,                    -1,   -1,  true,  BLOCKS_BOTH,        SHAPE_ENCODED, 1,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LE_USE_ADDER (",                        LE_USE_ADDER,                      -1,   -1,  true,  BLOCKS_BOTH,        SHAPE_ENCODED, 1,   0,       nullptr,                      nullptr,                      false,   ARCH_NOT_DEVICE_432, DEFAULT_SETTING,      0,      ALL_INDEXES},
  {"LE_LUT_FUNCTION_KOV ",                  LE_LUT_FUNCTION_KOV,               0,    1,   true,  BLOCKS_BOTH,        SHAPE_ENCODED, 32,  0,       nullptr,                      nullptr,                      false,   ARCH_BROMIX,         DEFAULT_LUT_FUNCTION, 0,      ALL_INDEXES},
  {"LE_LUT_FUNCTION_KOV_INVERT ",           LE_LUT_FUNCTION_KOV_INVERT,        0,    1,   true,  BLOCKS_MLAB,        SHAPE_ENCODED, 32,  0,       nullptr,                      nullptr,                      false,   ARCH_BROMIX,         DEFAULT_LUT_INVERTED, 0,      ALL_INDEXES},
  {"LE_SYNC_ASYNC_INPUT ",                  LE_SYNC_ASYNC_INPUT,               0,    1,   true,  BLOCKS_BOTH,        SHAPE_ENCODED, 1,   0,       nullptr,                      nullptr,                      false,   ARCH_FALSE,          DEFAULT_NONE,         0,      0},
  // Clock select, clear select and register usage come interleaved by index.
  {"LE_CLOCK_SELECT ",                      LE_CLOCK_SELECT,                   0,    0,   true,  BLOCKS_BOTH,        SHAPE_SIMPLE,  3,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LE_CLEAR_SELECT ",                      LE_CLEAR_SELECT,                   0,    0,   true,  BLOCKS_BOTH,        SHAPE_ENCODED, 1,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LE_REG_USAGE_BROMIX ",                  LE_REG_USAGE_BROMIX,               0,    0,   true,  BLOCKS_BOTH,        SHAPE_MAPPED,  4,   8,       LE_REG_USAGE_CODES,           LE_REG_USAGE_CODES,           false,   ARCH_NONE,           DEFAULT_SETTING,      2,      ALL_INDEXES},
  {"LE_CLOCK_SELECT ",                      LE_CLOCK_SELECT,                   1,    1,   true,  BLOCKS_BOTH,        SHAPE_SIMPLE,  3,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LE_CLEAR_SELECT ",                      LE_CLEAR_SELECT,                   1,    1,   true,  BLOCKS_BOTH,        SHAPE_ENCODED, 1,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LE_REG_USAGE_BROMIX ",                  LE_REG_USAGE_BROMIX,               1,    1,   true,  BLOCKS_BOTH,        SHAPE_MAPPED,  4,   8,       LE_REG_USAGE_CODES,           LE_REG_USAGE_CODES,           false,   ARCH_NONE,           DEFAULT_SETTING,      2,      ALL_INDEXES},
  // LAB-wide groups.
  {"LAB_PIA_TO_INPUT ",                     LAB_PIA_TO_INPUT,                  0,    5,   false, BLOCKS_BOTH,        SHAPE_INPUT,   0,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LAB_CE_FAST_MUX ",                      LAB_CE_FAST_MUX,                   0,    2,   false, BLOCKS_BOTH,        SHAPE_MAPPED,  1,   6,       LAB_CE_FAST_MUX_CODES,        LAB_CE_FAST_MUX_CODES,        true,    ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LAB_CLOCK_FAST_MUX ",                   LAB_CLOCK_FAST_MUX,                0,    2,   false, BLOCKS_BOTH,        SHAPE_ENCODED, 1,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_SETTING,      1,      ALL_INDEXES},
  {"LAB_CLOCK_FAST_MUX_KOV ",               LAB_CLOCK_FAST_MUX_KOV,            0,    1,   false, BLOCKS_BOTH,        SHAPE_MAPPED,  8,   12,      LAB_CLOCK_FAST_MUX_KOV_CODES, LAB_CLOCK_FAST_MUX_KOV_CODES, true,    ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LAB_CLK_SLOAD_SHARED_FAST_MUX_KOV (",   LAB_CLK_SLOAD_SHARED_FAST_MUX_KOV, -1,   -1,  false, BLOCKS_BOTH,        SHAPE_MAPPED,  1,   6,       LAB_CLK_SLOAD_SHARED_CODES,   LAB_CLK_SLOAD_SHARED_CODES,   false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LAB_INVERT ",                           LAB_INVERT,                        0,    9,   false, BLOCKS_BOTH,        SHAPE_ENCODED, 1,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_SETTING,      1,      (1u << 1) | (1u << 3) | (1u << 6)},
  {"LAB_ENABLE_CE ",                        LAB_ENABLE_CE,                     0,    2,   false, BLOCKS_BOTH,        SHAPE_ENCODED, 1,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_SETTING,      1,      ALL_INDEXES},
  {"LAB_ENABLE_SYNC_LOAD_BROMIX (",         LAB_ENABLE_SYNC_LOAD_BROMIX,       -1,   -1,  false, BLOCKS_BOTH,        SHAPE_ENCODED, 1,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LAB_ENABLE_SYNC_CLEAR_BROMIX (",        LAB_ENABLE_SYNC_CLEAR_BROMIX,      -1,   -1,  false, BLOCKS_BOTH,        SHAPE_ENCODED, 1,   0,       nullptr,                      nullptr,                      false,   ARCH_FALSE,          DEFAULT_SETTING,      0,      ALL_INDEXES},
  {"LAB_SYNC_CLR_FAST_MUX (",               LAB_SYNC_CLR_FAST_MUX,             0,    0,   false, BLOCKS_BOTH,        SHAPE_MAPPED,  1,   6,       LAB_SYNC_CLR_FAST_MUX_CODES,  LAB_SYNC_CLR_FAST_MUX_CODES,  false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LAB_CLEAR_FAST_MUX ",                   LAB_CLEAR_FAST_MUX,                0,    1,   false, BLOCKS_BOTH,        SHAPE_MAPPED,  8,   13,      LAB_CLEAR_FAST_MUX_CODES,     LAB_CLEAR_FAST_MUX_CODES,     true,    ARCH_NONE,           DEFAULT_SETTING,      12,     ALL_INDEXES},
  {"LAB_DISABLE_BOTTOM_TIE_OFF (",          LAB_DISABLE_BOTTOM_TIE_OFF,        -1,   -1,  false, BLOCKS_BOTH,        SHAPE_ENCODED, 1,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LAB_DISABLE_TOP_TIE_OFF (",             LAB_DISABLE_TOP_TIE_OFF,           -1,   -1,  false, BLOCKS_BOTH,        SHAPE_ENCODED, 1,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LAB_ENABLE_HALF_LAB_BYPASS (",          LAB_ENABLE_HALF_LAB_BYPASS,        -1,   -1,  false, BLOCKS_BOTH,        SHAPE_ENCODED, 1,   0,       nullptr,                      nullptr,                      false,   ARCH_FALSE,          DEFAULT_SETTING,      0,      ALL_INDEXES},
  // LUT-RAM groups of the MLAB.
  {"LE_LUTRAM_WRITE_PORT_INPUT (",          LE_LUTRAM_WRITE_PORT_INPUT,        -1,   -1,  true,  BLOCKS_MLAB_LUTRAM, SHAPE_INPUT,   0,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LE_LUTRAM_READ_ADDRESS_INPUT ",         LE_LUTRAM_READ_ADDRESS_INPUT,      0,    5,   true,  BLOCKS_MLAB_LUTRAM, SHAPE_INPUT,   0,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LAB_USE_LUTRAM (",                      LAB_USE_LUTRAM,                    -1,   -1,  false, BLOCKS_MLAB_LUTRAM, SHAPE_ENCODED, 1,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LAB_LUTRAM_USE_SHALLOW_MODE (",         LAB_LUTRAM_USE_SHALLOW_MODE,       -1,   -1,  false, BLOCKS_MLAB_LUTRAM, SHAPE_ENCODED, 1,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LAB_LUTRAM_WRITE_PULSE_WIDTH (",        LAB_LUTRAM_WRITE_PULSE_WIDTH,      -1,   -1,  false, BLOCKS_MLAB_LUTRAM, SHAPE_ENCODED, 2,   0,       nullptr,                      nullptr,                      false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
  {"LAB_USE_HIGH_SPEED_WELL_BIAS (",        LAB_USE_HIGH_SPEED_WELL_BIAS,      -1,   -1,  false, BLOCKS_MLAB_LUTRAM, SHAPE_MAPPED,  1,   2,       HIGH_SPEED_WELL_BIAS_CODES,   HIGH_SPEED_WELL_BIAS_CODES,   false,   ARCH_NONE,           DEFAULT_NONE,         0,      0},
};
// clang-format on

// Bits that no RBA line serves, marked when their group is made: every bit of a mux slot
// (last bit -1) or one bit, for the listed instances.
struct LAB_MARKER {
  int type;
  int index;
  unsigned slot;
  unsigned first_bit;
  int last_bit;  // -1: the slot's last bit
  unsigned instances[2];
  unsigned num_instances;
  int value;
};
// clang-format off
const LAB_MARKER LAB_MARKERS[] = {
  // type                       index slot first last  instances  count value
  {LAB_CLOCK_FAST_MUX_KOV,      1,    0,   1,    1,    {0, 0},    1,    -5},
  {LE_LUTRAM_WRITE_PORT_INPUT,  -1,   0,   0,    -1,   {0, 5},    2,    -2},
  {LE_LUTRAM_WRITE_PORT_INPUT,  -1,   1,   0,    -1,   {0, 5},    2,    -2},
};
// clang-format on

// Values of the frame that pick a row's arch value and default.
struct BUILD_FRAME {
  INPUT_SIZES sizes;
  bool bromix;
  bool device_432;
};

void add_group_muxes(ASMDB_ARCH_GROUP_CALC* group, const LAB_GROUP_ROW& row, const INPUT_SIZES& sizes) {
  switch (row.shape) {
    case SHAPE_INPUT: {
      ASMDB_SIMPLE_MUX* lines = FABGEN3_NEW(ASMDB_SIMPLE_MUX, sizes.total_lines);
      {
        ASMDB_MAPPED_SIMPLE_MUX first_stage(sizes.first_stage, lines);
        group->add_mux(&first_stage, 0);
      }
      group->add_aux_mux(lines, 0);
      group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, sizes.total_lines), 0);
      ASMDB_SIMPLE_MUX second_stage(3);
      group->add_mux(&second_stage, 1);
      break;
    }
    case SHAPE_MAPPED: {
      ASMDB_SIMPLE_MUX* codes = FABGEN3_NEW(ASMDB_SIMPLE_MUX, row.settings);
      {
        ASMDB_MAPPED_ENCODED_MUX mux(row.bits, codes);
        group->add_mux(&mux, 0);
      }
      group->add_aux_mux(codes, 0);
      break;
    }
    case SHAPE_ENCODED: {
      ASMDB_ENCODED_MUX mux(row.bits);
      group->add_mux(&mux, 0);
      break;
    }
    case SHAPE_SIMPLE: {
      ASMDB_SIMPLE_MUX mux(row.bits);
      group->add_mux(&mux, 0);
      break;
    }
  }
}

void add_group_markers(ASMDB_ARCH_GROUP_CALC* group, const LAB_GROUP_ROW& row, int index) {
  for (const LAB_MARKER& marker : LAB_MARKERS) {
    if (marker.type != row.type || marker.index != index) continue;
    for (unsigned k = 0; k < marker.num_instances; ++k) {
      const ASMDB_MUX* mux = group->get_mux(marker.instances[k], marker.slot);
      if (mux == nullptr) continue;
      const unsigned last = marker.last_bit < 0 ? mux->get_size() - 1 : static_cast<unsigned>(marker.last_bit);
      for (unsigned bit = marker.first_bit; bit <= last && bit < mux->get_size(); ++bit)
        group->set_mux_bit_value(marker.value, bit, marker.slot, marker.instances[k]);
    }
  }
}

bool row_arch_value(GROUP_ARCH arch, const BUILD_FRAME& frame) {
  switch (arch) {
    case ARCH_BROMIX:
      return frame.bromix;
    case ARCH_NOT_BROMIX:
      return !frame.bromix;
    case ARCH_NOT_DEVICE_432:
      return !frame.device_432;
    case ARCH_FALSE:
    case ARCH_NONE:
      break;
  }
  return false;
}

// The default setting of one group; false when it has none.
bool row_default(const LAB_GROUP_ROW& row, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const BUILD_FRAME& frame,
                 int* setting) {
  switch (row.default_kind) {
    case DEFAULT_SETTING:
      if (index >= 0 && index < 32 && ((row.default_indexes >> index) & 1u) == 0) return false;
      *setting = row.default_setting;
      return true;
    case DEFAULT_LUT_FUNCTION:
      if (block_type != BLOCK_MLAB) return false;
      *setting = frame.bromix ? 0 : -1;
      return true;
    case DEFAULT_LUT_INVERTED:
      *setting = frame.bromix ? -1 : 0;
      return true;
    case DEFAULT_NONE:
      break;
  }
  return false;
}

// ---------------------------------------------------------------- reader tables

// A bit of a line: the group (type, index) and the bit of its mux 0.
struct LAB_BIT_TARGET {
  int type;
  int index;
  unsigned bit;
};

// An ALE input named in an interconnect destination: the word that names it and, for the
// inputs that come in pairs, the number after that word; its LUT input and, in the MLAB, the
// LUT-RAM input fed from it (type 0: none).
struct LEIM_ALE_INPUT {
  const char* word;
  int number;  // -1: the word alone names the input
  int lut_input;
  int lutram_type;
  int lutram_index;
};
// Tested top to bottom; the first the destination holds names the input. A number is read
// whole, however it is written: "_DATAC01" is "_DATAC1"'s, and "_DATAC10" or "_DATAC2" no
// input's.
// clang-format off
const LEIM_ALE_INPUT LEIM_ALE_INPUTS[NUM_ALE_INPUTS] = {
  // word     number  LUT input  LUT-RAM group                 index
  {"_DATAA",  -1,     0,         LE_LUTRAM_READ_ADDRESS_INPUT, 0},
  {"_DATAB",  -1,     1,         LE_LUTRAM_READ_ADDRESS_INPUT, 1},
  {"_DATAC",  0,      2,         LE_LUTRAM_READ_ADDRESS_INPUT, 2},
  {"_DATAC",  1,      3,         LE_LUTRAM_READ_ADDRESS_INPUT, 3},
  {"_DATAE",  0,      4,         LE_LUTRAM_READ_ADDRESS_INPUT, 5},
  {"_DATAF",  0,      5,         LE_LUTRAM_READ_ADDRESS_INPUT, 4},
  {"_DATAE",  1,      6,         0,                            0},
  {"_DATAF",  1,      7,         LE_LUTRAM_WRITE_PORT_INPUT,   -1},
};
// clang-format on
// The write port takes no bits of these two ALEs (their instances are marked unconnected).
bool write_port_skips_ale(unsigned ale) { return ale == 0 || ale == 5; }

// Clock lines: the line name's number n sets bit n + 2.
struct LAB_CLOCK_LINE {
  const char* clock;
  int type;
  int index;
};
const LAB_CLOCK_LINE LAB_CLOCK_LINES[] = {
    {"LABCLKA", LAB_CLOCK_FAST_MUX_KOV, 0},
    {"LABCLKB", LAB_CLOCK_FAST_MUX_KOV, 1},
    {"LABCLKC", LAB_CLEAR_FAST_MUX, 0},
    {"LABCLKD", LAB_CLEAR_FAST_MUX, 1},
};

// LE-mode bits of register blocks 0 and 1, by the name's trailing number f: the group index
// is index + step x the block.
struct LE_MODE_ROW {
  int type;
  int index;
  int step;
  unsigned bit;
};
// clang-format off
const LE_MODE_ROW LE_MODE_RB01_ROWS[] = {
  // type               index step bit      f
  {LE_REG_OUT_KOV,      2,    3,   0},   // 0
  {LE_REG_OUT_KOV,      0,    3,   0},   // 1
  {LE_REG_OUT_KOV,      1,    3,   0},   // 2
  {LE_LUT_OUT,          0,    1,   0},   // 3
  {LE_MODE_DATAE,       0,    1,   0},   // 4
  {LE_MODE_DATAE,       0,    1,   1},   // 5
  {LE_MODE_DATAD,       0,    1,   0},   // 6
  {LE_MODE_DATAD,       0,    1,   1},   // 7
  {LE_CLEAR_SELECT,     0,    1,   0},   // 8
  {LE_SYNC_ASYNC_INPUT, 0,    1,   0},   // 9
  {LE_CLOCK_SELECT,     0,    1,   0},   // 10
  {LE_CLOCK_SELECT,     0,    1,   1},   // 11
  {LE_CLOCK_SELECT,     0,    1,   2},   // 12
  {LE_REG_USAGE_BROMIX, 0,    1,   0},   // 13
  {LE_REG_USAGE_BROMIX, 0,    1,   1},   // 14
  {LE_REG_USAGE_BROMIX, 0,    1,   2},   // 15
  {LE_REG_USAGE_BROMIX, 0,    1,   3},   // 16
};
// clang-format on
const LAB_BIT_TARGET LE_MODE_RB2_TARGETS[] = {
    {LE_ENABLE_ATSC, -1, 0},       // 0
    {LE_USE_ADDER, -1, 0},         // 1
    {LE_USE_LUT_REGISTER, -1, 0},  // 2
};

// Section bits "RSMUX<n>".
// clang-format off
const LAB_BIT_TARGET LAB_RSMUX_TARGETS[] = {
  // type                              index bit    n
  {LAB_CLEAR_FAST_MUX,                 1,    1},  // 0
  {LAB_CE_FAST_MUX,                    2,    0},  // 1
  {LAB_SYNC_CLR_FAST_MUX,              0,    0},  // 2
  {LAB_CLOCK_FAST_MUX_KOV,             1,    0},  // 3
  {LAB_CLK_SLOAD_SHARED_FAST_MUX_KOV,  -1,   0},  // 4
  {LAB_CE_FAST_MUX,                    0,    0},  // 5
  {LAB_CLOCK_FAST_MUX_KOV,             0,    0},  // 6
  {LAB_CLOCK_FAST_MUX_KOV,             0,    1},  // 7
  {LAB_CE_FAST_MUX,                    1,    0},  // 8
  {LAB_CLEAR_FAST_MUX,                 0,    1},  // 9
};
// clang-format on

// Section bits "RSCNT<n>": a group bit, the block's default bit, or nothing.
enum RSCNT_KIND : int { RSCNT_GROUP, RSCNT_DEFAULT_BIT, RSCNT_NOTHING };
struct LAB_RSCNT_ROW {
  RSCNT_KIND kind;
  LAB_BIT_TARGET target;
};
// The first RSCNT number that only the MLAB's groups take.
const unsigned FIRST_MLAB_RSCNT = 25;
// clang-format off
const LAB_RSCNT_ROW LAB_RSCNT_ROWS[] = {
  // kind             type                          index bit     n
  {RSCNT_GROUP,       {LAB_DISABLE_BOTTOM_TIE_OFF,   -1,   0}},  // 0
  {RSCNT_GROUP,       {LAB_DISABLE_TOP_TIE_OFF,      -1,   0}},  // 1
  {RSCNT_DEFAULT_BIT, {0,                            0,    0}},  // 2
  {RSCNT_GROUP,       {LAB_ENABLE_HALF_LAB_BYPASS,   -1,   0}},  // 3
  {RSCNT_GROUP,       {LAB_INVERT,                   0,    0}},  // 4
  {RSCNT_GROUP,       {LAB_CLOCK_FAST_MUX,           0,    0}},  // 5
  {RSCNT_GROUP,       {LAB_INVERT,                   1,    0}},  // 6
  {RSCNT_GROUP,       {LAB_ENABLE_CE,                0,    0}},  // 7
  {RSCNT_GROUP,       {LAB_INVERT,                   2,    0}},  // 8
  {RSCNT_GROUP,       {LAB_CLOCK_FAST_MUX,           1,    0}},  // 9
  {RSCNT_GROUP,       {LAB_INVERT,                   3,    0}},  // 10
  {RSCNT_GROUP,       {LAB_ENABLE_CE,                1,    0}},  // 11
  {RSCNT_GROUP,       {LAB_INVERT,                   5,    0}},  // 12
  {RSCNT_GROUP,       {LAB_CLOCK_FAST_MUX,           2,    0}},  // 13
  {RSCNT_GROUP,       {LAB_INVERT,                   6,    0}},  // 14
  {RSCNT_GROUP,       {LAB_ENABLE_CE,                2,    0}},  // 15
  {RSCNT_NOTHING,     {0,                            0,    0}},  // 16
  {RSCNT_GROUP,       {LAB_ENABLE_SYNC_LOAD_BROMIX,  -1,   0}},  // 17
  {RSCNT_GROUP,       {LAB_INVERT,                   4,    0}},  // 18
  {RSCNT_GROUP,       {LAB_INVERT,                   9,    0}},  // 19
  {RSCNT_GROUP,       {LAB_ENABLE_SYNC_CLEAR_BROMIX, -1,   0}},  // 20
  {RSCNT_GROUP,       {LAB_INVERT,                   7,    0}},  // 21
  {RSCNT_GROUP,       {LAB_CLEAR_FAST_MUX,           0,    0}},  // 22
  {RSCNT_GROUP,       {LAB_INVERT,                   8,    0}},  // 23
  {RSCNT_GROUP,       {LAB_CLEAR_FAST_MUX,           1,    0}},  // 24
  {RSCNT_GROUP,       {LAB_LUTRAM_USE_SHALLOW_MODE,  -1,   0}},  // 25
  {RSCNT_GROUP,       {LAB_USE_LUTRAM,               -1,   0}},  // 26
  {RSCNT_GROUP,       {LAB_LUTRAM_WRITE_PULSE_WIDTH, -1,   0}},  // 27
  {RSCNT_GROUP,       {LAB_LUTRAM_WRITE_PULSE_WIDTH, -1,   1}},  // 28
  {RSCNT_NOTHING,     {0,                            0,    0}},  // 29
  {RSCNT_GROUP,       {LAB_USE_HIGH_SPEED_WELL_BIAS, -1,   0}},  // 30
  {RSCNT_NOTHING,     {0,                            0,    0}},  // 31
};
// clang-format on
const unsigned NUM_RSMUX = sizeof(LAB_RSMUX_TARGETS) / sizeof(LAB_RSMUX_TARGETS[0]);
const unsigned NUM_RSCNT = sizeof(LAB_RSCNT_ROWS) / sizeof(LAB_RSCNT_ROWS[0]);
const unsigned NUM_LE_MODE_RB01 = sizeof(LE_MODE_RB01_ROWS) / sizeof(LE_MODE_RB01_ROWS[0]);
const unsigned NUM_LE_MODE_RB2 = sizeof(LE_MODE_RB2_TARGETS) / sizeof(LE_MODE_RB2_TARGETS[0]);

// An ALE number of a line is an instance of the per-ALE groups.
bool check_ale(int ale) {
  return FABGEN3_CHECK(ale >= 0 && static_cast<unsigned>(ale) < NUM_ALE_PER_LAB,
                       "(ale_index >= 0) && (ale_index < NUM_ALE_PER_LAB)");
}

// The field, read as a C string (up to a NUL byte), compared with a text, as strcmp does.
std::string_view as_c_string(std::string_view field) { return field.substr(0, field.find('\0')); }

bool is_prefix(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, std::string_view prefix) {
  // The plain comparison answers every line of a run; the C-string rule only a field with a
  // NUL byte.
  return parser->prefix_is(prefix) || as_c_string(parser->get_prefix()) == prefix;
}

// A group of the die looked up once per reader call: the readers set bits of the same few
// groups line after line, and an entry of the die's index never changes once made.
class LAZY_GROUP {
 public:
  ASMDB_ARCH_GROUP_CALC* get(ASMDB_DIE* die, int type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    if (!m_looked_up) {
      m_group = find_group(die, type, index, block_type);
      m_looked_up = true;
    }
    return m_group;
  }

 private:
  ASMDB_ARCH_GROUP_CALC* m_group = nullptr;
  bool m_looked_up = false;
};

}  // namespace

// ================================================================ construction and lookup

FABGEN3_BROMIX_LAB_BUILDER::FABGEN3_BROMIX_LAB_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                       ASMDB_DIRT_INNER* dirt)
    : m_basic_info(basic_info), m_die_info(die_info), m_dirt(dirt), m_leim_storage(new_leim_storage()) {
  const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(LAB_ELEMENT);
  const unsigned n =
      FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL") ? m_die_info->get_num_instances(elem_desc) : 0;

  ASMDB_DIRT_INTEGER* lab_gids = nullptr;
  ASMDB_DIRT_INTEGER* mlab_gids = nullptr;
  if (FABGEN3_CHECK(dirt != nullptr, "dirt != NULL")) {
    ASMDB_DIRT* child = dirt->get_child(DIRT_GID_LISTS);
    ASMDB_DIRT_INNER* node = nullptr;
    if (child != nullptr) {
      node = child->get_inner();
    } else {
      node = FABGEN3_NEW(ASMDB_DIRT_INNER, DIRT_GID_LISTS);
      dirt->add_child(node);
    }
    // A node of that type that holds no children cannot take the lists.
    if (FABGEN3_CHECK(node != nullptr, "dirt_inner != NULL")) {
      lab_gids = FABGEN3_NEW(ASMDB_DIRT_INTEGER, DIRT_LAB_GIDS);
      node->add_child(lab_gids);
      mlab_gids = FABGEN3_NEW(ASMDB_DIRT_INTEGER, DIRT_MLAB_GIDS);
      node->add_child(mlab_gids);
    }
  }

  uint32_t num_labs = 0, num_mlabs = 0;
  for (unsigned i = 0; i < n; ++i) {
    const unsigned gid = m_die_info->get_gid_of_instance(elem_desc, i);
    FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
    // An instance whose implementation cannot be read gets no index.
    int temp_lab_type = 0;
    if (!FABGEN3_CHECK(m_die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_lab_type),
                       "die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_lab_type)"))
      continue;
    if (temp_lab_type == PHYS_IMPL_LAB) {
      m_lab_map[gid] = num_labs++;
      if (lab_gids != nullptr) lab_gids->add_value(gid);
    } else if (temp_lab_type == PHYS_IMPL_MLAB) {
      m_mlab_map[gid] = num_mlabs++;
      if (mlab_gids != nullptr) mlab_gids->add_value(gid);
    } else {
      FABGEN3_REPORT("unknown Bromix LAB physical implementation");
    }
  }
}

// The destructor follows the reader's types, at the end.

unsigned FABGEN3_BROMIX_LAB_BUILDER::get_global_ale_index(unsigned lab_index, unsigned ale) const {
  return lab_index * NUM_ALE_PER_LAB + ale;
}

void FABGEN3_BROMIX_LAB_BUILDER::look_up_lab_index_and_type(unsigned row, unsigned column, unsigned* index,
                                                            ASMDB_ARCH_GROUP_BLOCK_TYPE* lab_type) const {
  const DEV_ELEMENT_DESC* lab_desc = m_basic_info->get_element_by_enum(LAB_ELEMENT);
  if (!FABGEN3_CHECK(lab_desc != nullptr, "lab_desc != NULL")) return;
  m_lookup_location[DEV_LOCATION_X] = static_cast<int>(column);
  m_lookup_location[DEV_LOCATION_Y] = static_cast<int>(row);
  m_lookup_location[DEV_LOCATION_Z] = 0;
  const unsigned gid = m_die_info->get_gid_at_location(m_lookup_location, lab_desc);
  FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
  int temp_lab_type = 0;
  FABGEN3_CHECK(m_die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_lab_type),
                "this->m_die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_lab_type)");
  // A block the constructor did not number answers nothing.
  if (temp_lab_type == PHYS_IMPL_LAB) {
    const auto giter = m_lab_map.find(gid);
    if (!FABGEN3_CHECK(giter != m_lab_map.end(), "giter != this->m_lab_map.end()")) return;
    *index = giter->second;
    *lab_type = BLOCK_LAB;
  } else if (temp_lab_type == PHYS_IMPL_MLAB) {
    const auto giter = m_mlab_map.find(gid);
    if (!FABGEN3_CHECK(giter != m_mlab_map.end(), "giter != this->m_mlab_map.end()")) return;
    *index = giter->second;
    *lab_type = BLOCK_MLAB;
  } else {
    FABGEN3_REPORT("unknown Bromix LAB physical implementation");
  }
}

// ================================================================ build phase

void FABGEN3_BROMIX_LAB_BUILDER::build_asmdb_for_lab_and_mlab(ASMDB_DIE* die, unsigned cram_cols) {
  const DEV_ELEMENT_DESC* lab_desc = m_basic_info->get_element_by_enum(LAB_ELEMENT);
  const unsigned n =
      FABGEN3_CHECK(lab_desc != nullptr, "lab_desc != NULL") ? m_die_info->get_num_instances(lab_desc) : 0;
  // Room for half the instances of each kind, and for every block of a kind that has more.
  const unsigned h = n / 2;
  const unsigned lab_room = std::max<unsigned>(h, static_cast<unsigned>(m_lab_map.size()));
  const unsigned mlab_room = std::max<unsigned>(h, static_cast<unsigned>(m_mlab_map.size()));

  ASMDB_BLOCK_INFO* lab_info = FABGEN3_NEW(ASMDB_BLOCK_INFO, BLOCK_LAB, cram_cols);
  lab_info->initialize_data_type(data_type(1), lab_room);
  lab_info->initialize_data_type(data_type(2), 1);
  die->add_block_info(lab_info);
  ASMDB_BLOCK_INFO* mlab_info = FABGEN3_NEW(ASMDB_BLOCK_INFO, BLOCK_MLAB, cram_cols);
  mlab_info->initialize_data_type(data_type(1), mlab_room);
  mlab_info->initialize_data_type(data_type(2), 1);
  die->add_block_info(mlab_info);

  ASMDB_LABELED_SIMPLE_MUX* lab_abs2loc =
      FABGEN3_NEW(ASMDB_LABELED_SIMPLE_MUX, lab_room * NUM_ALE_PER_LAB, std::string("lab_ale_abs2loc"));
  ASMDB_LABELED_SIMPLE_MUX* lab_ale2lab =
      FABGEN3_NEW(ASMDB_LABELED_SIMPLE_MUX, lab_room * NUM_ALE_PER_LAB, std::string("lab_ale2lab"));
  ASMDB_LABELED_SIMPLE_MUX* mlab_abs2loc =
      FABGEN3_NEW(ASMDB_LABELED_SIMPLE_MUX, mlab_room * NUM_ALE_PER_LAB, std::string("mlab_ale_abs2loc"));
  ASMDB_LABELED_SIMPLE_MUX* mlab_ale2lab =
      FABGEN3_NEW(ASMDB_LABELED_SIMPLE_MUX, mlab_room * NUM_ALE_PER_LAB, std::string("mlab_ale2lab"));

  DEV_LOCATION location;
  for (unsigned i = 0; i < n; ++i) {
    const unsigned gid = m_die_info->get_gid_of_instance(lab_desc, i);
    // An instance without a place names no block: it fills no entry.
    if (!FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID")) continue;
    if (!m_die_info->get_location_of_gid(gid, location)) continue;
    unsigned index = 0;
    ASMDB_ARCH_GROUP_BLOCK_TYPE lab_type = BLOCK_NONE;
    look_up_lab_index_and_type(static_cast<unsigned>(location[DEV_LOCATION_Y]),
                               static_cast<unsigned>(location[DEV_LOCATION_X]), &index, &lab_type);
    if (lab_type == BLOCK_NONE) continue;
    ASMDB_LABELED_SIMPLE_MUX* to_lab = lab_type == BLOCK_LAB ? lab_ale2lab : mlab_ale2lab;
    ASMDB_LABELED_SIMPLE_MUX* to_position = lab_type == BLOCK_LAB ? lab_abs2loc : mlab_abs2loc;
    for (unsigned p = 0; p < NUM_ALE_PER_LAB; ++p) {
      const unsigned g = get_global_ale_index(index, p);
      to_lab->set_bit_value(g, static_cast<int>(index));
      to_position->set_bit_value(g, static_cast<int>(p));
    }
  }
  die->add_labeled_simple_mux(lab_abs2loc);
  die->add_labeled_simple_mux(lab_ale2lab);
  die->add_labeled_simple_mux(mlab_abs2loc);
  die->add_labeled_simple_mux(mlab_ale2lab);

  build_lab_groups(die, lab_info, BLOCK_LAB, lab_abs2loc, lab_ale2lab);
  build_lab_groups(die, mlab_info, BLOCK_MLAB, mlab_abs2loc, mlab_ale2lab);
}

void FABGEN3_BROMIX_LAB_BUILDER::build_lab_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info,
                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                  ASMDB_LABELED_SIMPLE_MUX* position_mux,
                                                  ASMDB_LABELED_SIMPLE_MUX* lab_index_mux) {
  FABGEN3_CHECK(m_basic_info->get_element_by_enum(LAB_ELEMENT) != nullptr, "elem_desc != NULL");
  BUILD_FRAME frame;
  frame.sizes = input_sizes();
  frame.bromix = false;
  switch (static_cast<int>(m_basic_info->get_internal_family_view()->get_internal_family_enum())) {
    case 48:
      frame.bromix = true;
      break;
    case 40:
    case 47:
    case 7:
      break;
    default:
      FABGEN3_REPORT("unknown family");
      break;
  }
  frame.device_432 = m_basic_info->get_device_enum() == DEVICE_432;
  const std::string debug_text = asmdb_get_debug_string(block_type);

  for (const LAB_GROUP_ROW& row : LAB_GROUP_ROWS) {
    if (row.blocks != BLOCKS_BOTH && block_type != BLOCK_MLAB) continue;
    const char* const label = row.blocks == BLOCKS_MLAB_LUTRAM ? "MLAB" : debug_text.c_str();
    const bool prints_index = row.name[std::char_traits<char>::length(row.name) - 1] == ' ';
    const int* codes = block_type == BLOCK_MLAB ? row.mlab_codes : row.lab_codes;
    for (int index = row.first_index; index <= row.last_index; ++index) {
      CERR << row.name;
      if (prints_index) CERR << index << " (";
      CERR << label << ")\n";
      ASMDB_ARCH_GROUP_CALC* group =
          FABGEN3_NEW(ASMDB_ARCH_GROUP_CALC, static_cast<ASMDB_ARCH_GROUP_TYPE>(row.type), block_info,
                      row.shape == SHAPE_INPUT ? 2u : 1u, index, row.per_ale ? NUM_ALE_PER_LAB : 1u,
                      row.per_ale ? position_mux : nullptr, row.per_ale ? lab_index_mux : nullptr, block_type);
      add_group_muxes(group, row, frame.sizes);
      if (codes != nullptr) {
        const unsigned base = row.codes_by_index ? static_cast<unsigned>(index - row.first_index) * row.settings : 0;
        for (unsigned s = 0; s < row.settings; ++s) group->set_aux_mux_bit_value(codes[base + s], s, 0);
      }
      if (row.arch != ARCH_NONE) group->set_mux_arch_value(row_arch_value(row.arch, frame), 0);
      die->add_arch_group(group);
      add_group_markers(group, row, index);
      int setting = 0;
      if (row_default(row, index, block_type, frame, &setting))
        die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, setting));
    }
  }
}

// ================================================================ "$BLOCKS"

bool FABGEN3_BROMIX_LAB_BUILDER::read_rba_blocks_lab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die) {
  struct RUN {
    const char* prefix;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type;
    const char* wrong_kind;
  };
  static const RUN RUNS[] = {{"L", BLOCK_LAB, "lab_type == BLOCK_LAB"}, {"ML", BLOCK_MLAB, "lab_type == BLOCK_MLAB"}};
  bool more = true;
  for (const RUN& run : RUNS) {
    ASMDB_BLOCK_INFO* info = die->get_block_info(run.block_type);
    FABGEN3_CHECK(info != nullptr, "block_info != NULL");
    bool first = true;
    while (more && parser->get_block_name() == run.prefix) {
      unsigned index = 0;
      ASMDB_ARCH_GROUP_BLOCK_TYPE lab_type = BLOCK_NONE;
      look_up_lab_index_and_type(static_cast<unsigned>(parser->get_y()), static_cast<unsigned>(parser->get_x()), &index,
                                 &lab_type);
      // A row whose block is missing or of the other kind stores nothing: its index is no
      // index of this kind.
      const bool stores = lab_type != BLOCK_NONE && FABGEN3_CHECK(lab_type == run.block_type, run.wrong_kind);
      if (stores && info != nullptr) {
        info->add_block_data(data_type(1), parser->get_block_value(1), parser->get_block_value(2), index);
        if (first) {
          // Data type 2 has one entry.
          info->add_block_data(data_type(2), parser->get_block_value(3), parser->get_block_value(4), 0u);
          first = false;
        }
      }
      more = parser->read_rba_blocks_prefix(file);
    }
  }
  return more;
}

// ================================================================ "$CRAM"

bool FABGEN3_BROMIX_LAB_BUILDER::read_rba_cram_lab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                   ASMDB_DIE* die) {
  bool more = read_leim_crams(file, parser, die, BLOCK_LAB);
  if (more) more = read_clkmux_crams(file, parser, die, BLOCK_LAB);
  if (more) more = read_lut_crams(file, parser, die, BLOCK_LAB);
  if (more) more = read_le_mode_crams(file, parser, die, BLOCK_LAB);
  if (more) more = read_lsec_crams(file, parser, die, BLOCK_LAB);
  return more;
}

bool FABGEN3_BROMIX_LAB_BUILDER::read_rba_cram_mlab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                    ASMDB_DIE* die) {
  bool more = read_leim_crams(file, parser, die, BLOCK_MLAB);
  if (more) more = read_clkmux_crams(file, parser, die, BLOCK_MLAB);
  if (more) more = read_le_mode_crams(file, parser, die, BLOCK_MLAB);
  if (more) more = read_lsec_crams(file, parser, die, BLOCK_MLAB);
  if (more) more = read_lut_crams(file, parser, die, BLOCK_MLAB);
  return more;
}

namespace {

// The input muxes of one block type and the first-stage numbering of one reader call.
// Caches 0-5 number the LAB-wide inputs A-F, caches 6-13 the ALE inputs; an ALE input's
// cache serves all ten ALEs and the LUT-RAM input it feeds.
struct LEIM_STATE {
  ASMDB_DIE* die = nullptr;
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NONE;
  INPUT_SIZES sizes = {0, 0, 0};
  ASMDB_ARCH_GROUP_CALC* lab_wide[NUM_LAB_WIDE_INPUTS] = {};
  ASMDB_ARCH_GROUP_CALC* ale_inputs[NUM_ALE_INPUTS] = {};
  ASMDB_ARCH_GROUP_CALC* lutram_read[NUM_LUTRAM_READ_INPUTS] = {};
  ASMDB_ARCH_GROUP_CALC* lutram_write = nullptr;
  MEM_VECTOR<FABGEN_MUX_INDEX_CACHE> caches;
};

// Where one interconnect line goes: its input group (and, in the MLAB, the LUT-RAM input fed
// from the same ALE input), the instance and the input's cache.
struct LEIM_TARGET {
  ASMDB_ARCH_GROUP_CALC* group = nullptr;
  ASMDB_ARCH_GROUP_CALC* second = nullptr;
  unsigned instance = 0;
  unsigned cache = 0;
};

// Decodes a destination; false (reported) when it names no input group of the die. `clean`
// tells whether the decoding made no report at all.
bool decode_destination(const LEIM_STATE& state, const std::string& destination, LEIM_TARGET* target, bool* clean) {
  *clean = false;
  bool second_ok = true;
  if (contains(destination, "LSIM")) {
    // The letter stands at position 4.
    const char letter = destination.size() > 4 ? destination[4] : '\0';
    if (letter < 'A' || letter > 'F') {
      FABGEN3_REPORT("Error in RBA file");
      return false;
    }
    const unsigned input = static_cast<unsigned>(letter - 'A');
    target->group = state.lab_wide[input];
    target->instance = 0;
    target->cache = input;
  } else {
    // The ALE number starts at position 2; a destination without a digit there names none.
    int ale = -1;
    if (destination.size() > 2 && destination[2] >= '0' && destination[2] <= '9') {
      std::string::const_iterator at = destination.begin() + 2;
      ale = gen_atoi(destination, &at);
    }
    if (!check_ale(ale)) return false;
    const LEIM_ALE_INPUT* input = nullptr;
    for (const LEIM_ALE_INPUT& row : LEIM_ALE_INPUTS) {
      const bool named = row.number < 0
                             ? contains(destination, row.word)
                             : fabgen3_holds_number_after(destination, row.word, static_cast<unsigned>(row.number));
      if (named) {
        input = &row;
        break;
      }
    }
    if (input == nullptr) {
      FABGEN3_REPORT("Error in RBA file");
      return false;
    }
    target->group = state.ale_inputs[input->lut_input];
    target->instance = static_cast<unsigned>(ale);
    target->cache = NUM_LAB_WIDE_INPUTS + static_cast<unsigned>(input->lut_input);
    if (state.block_type == BLOCK_MLAB) {
      if (input->lutram_type == LE_LUTRAM_READ_ADDRESS_INPUT) {
        target->second = state.lutram_read[input->lutram_index];
        second_ok = FABGEN3_CHECK(target->second != nullptr, "arch_group_calc != NULL");
      } else if (input->lutram_type == LE_LUTRAM_WRITE_PORT_INPUT && !write_port_skips_ale(target->instance)) {
        target->second = state.lutram_write;
        second_ok = FABGEN3_CHECK(target->second != nullptr, "arch_group_calc != NULL");
      }
    }
  }
  const bool ok = FABGEN3_CHECK(target->group != nullptr, "arch_group_calc != NULL");
  *clean = ok && second_ok;
  return ok;
}

// Destinations decoded without a report, by name: a block's lines name a few dozen
// destinations over and over, so each is decoded once. A slot keeps the last destination
// hashed to it.
struct LEIM_DESTINATION_CACHE {
  struct SLOT {
    std::string destination;
    LEIM_TARGET target;
    bool valid = false;
  };
  static constexpr std::size_t NUM_SLOTS = 64;
  SLOT slots[NUM_SLOTS];
  std::string scratch;

  static std::size_t slot_of(std::string_view name) {
    std::size_t h = name.size();
    for (char c : name) h = h * 31 + static_cast<unsigned char>(c);
    return h % NUM_SLOTS;
  }

  bool decode(const LEIM_STATE& state, std::string_view name, LEIM_TARGET* out) {
    SLOT& slot = slots[slot_of(name)];
    if (slot.valid && name == slot.destination) {
      *out = slot.target;
      return true;
    }
    bool clean = false;
    scratch.assign(name.data(), name.size());
    const bool ok = decode_destination(state, scratch, out, &clean);
    if (clean) {
      slot.destination = scratch;
      slot.target = *out;
      slot.valid = true;
    }
    return ok;
  }
};

// What a first-stage line writes, apart from its address: decoded from the text after the
// line's leading fields.
struct LEIM_FIRST_STAGE {
  unsigned line_index[3] = {NEG1, NEG1, NEG1};
  bool line_ok[3] = {false, false, false};
  bool write = false;  // the destination and the first-stage mux are good
  LEIM_TARGET target;
  unsigned mux_index = 0;
};

// A first-stage line into one group: its bit at first-stage mux `mux_index`, and for each
// line of the triple the first-stage mux and node that carry it. A line index that is not
// set, or that failed its check, names no line of this group: its entries are not written.
void write_first_stage(ASMDB_ARCH_GROUP_CALC* group, int address, unsigned mux_index, unsigned instance,
                       const unsigned line_index[3], const bool line_ok[3]) {
  group->set_mux_bit_value(address, mux_index, 0, instance);
  for (unsigned i = 0; i < 3; ++i) {
    if (!FABGEN3_CHECK(line_index[i] != NEG1, "line_index[i] != NEG1")) continue;
    if (!line_ok[i]) continue;
    group->set_aux_mux_bit_value(static_cast<int>(mux_index), line_index[i], 0);
    group->set_selection_mux_bit_value(static_cast<int>(i), line_index[i], 0);
  }
}

// Lines that no first-stage mux carries are not connected; every input mux must carry
// exactly half of the lines.
void mark_unreached_lines(ASMDB_ARCH_GROUP_CALC* group, const INPUT_SIZES& sizes) {
  if (!FABGEN3_CHECK(group != nullptr, "arch_group_calc != NULL")) return;
  ASMDB_MUX* aux = group->get_aux_mux(0);
  ASMDB_MUX* selection_mux = group->get_selection_mux(0);
  if (aux == nullptr || selection_mux == nullptr) return;
  const unsigned lines = std::min(sizes.total_lines, std::min(aux->get_size(), selection_mux->get_size()));
  // A line where only one mux is unset is reported, in line order, before its holes are
  // written (the reports read no entry, as if made before each line's writes).
  const unsigned count = fabgen3_mark_holes(*aux, *selection_mux, lines, [aux](unsigned i) {
    if (aux->get_values()[i] == -1) FABGEN3_REPORT("selection_mux->get_bit_value(i) == -1");
    // That is a line no first-stage mux carries whose selection entry names a node; the
    // other way round, a first-stage mux carries the line and its selection entry names
    // none.
    if (aux->get_values()[i] != -1) FABGEN3_REPORT("selection_mux->get_bit_value(i) != -1");
  });
  FABGEN3_CHECK(count == (sizes.total_lines / 2), "count == (TOTAL_PIA_PER_LAB / 2)");
}

// What an LE-mode line's text names: its ALE and the row of its bit; `ok` when the line writes.
struct LE_MODE_TEXT {
  int ale = 0;
  int block = -1;  // 0 and 1: an RB0 or RB1 row, 2: an RB2 row
  unsigned func_index = 0;
  LAB_BIT_TARGET target = {0, 0, 0};
  bool ok = false;
};

// What a clock-mux line's text names: its clock (NUM_CLOCKS: none) and bit; `cut` when the
// line ended before its tokens did (it names no bit and takes no report of its own).
struct CLKMUX_TEXT {
  std::size_t clock = 0;
  unsigned bit = 0;
  bool cut = false;
};

// What a secondary-signal line's text names: a row of the RSMUX or the RSCNT groups, a
// default bit, or nothing.
struct LSEC_TEXT {
  enum KIND { NONE, RSMUX, RSCNT, DEFAULT_BIT } kind = NONE;
  unsigned n = 0;
};

}  // namespace
// The first-stage memo, and the LE-mode, clock-mux and secondary-signal lines' (a generic
// block lists the same few hundred texts again for every LAB).
struct FABGEN3_BROMIX_LAB_BUILDER::LEIM_STORAGE : FABGEN3_LINE_MEMO<LEIM_FIRST_STAGE> {
  FABGEN3_LINE_MEMO<LE_MODE_TEXT> le_mode;
  FABGEN3_LINE_MEMO<CLKMUX_TEXT> clkmux;
  FABGEN3_LINE_MEMO<LSEC_TEXT> lsec;
};
namespace {

// Reads and decodes the text of a first-stage line after its leading fields.
void read_first_stage(FABGEN_RBA_FILE& file, LEIM_STATE& state, LEIM_DESTINATION_CACHE& destinations,
                      LEIM_FIRST_STAGE* line) {
  const FABGEN3_REFUSED_TOKENS refused(file);
  std::string_view line_names[3], node_names[3], destination;
  int unused = 0;
  file >> unused;
  for (unsigned pair = 0; pair < 3; ++pair) file >> line_names[pair] >> node_names[pair];
  file >> destination >> unused;
  // A token the file refused or could not give: the line writes nothing and numbers no triple.
  if (refused.any()) return;
  // A node outside the three gives its line no slot: the line writes nothing.
  bool nodes_ok = true;
  for (unsigned pair = 0; pair < 3; ++pair) {
    const std::string_view line_name = line_names[pair], node_name = node_names[pair];
    const unsigned node_index = static_cast<unsigned>(fabgen_get_index_from_string(node_name));
    if (!FABGEN3_CHECK(node_index < 3, "node_index < 3")) {
      nodes_ok = false;
      continue;
    }
    unsigned& index = line->line_index[node_index];
    index = static_cast<unsigned>(fabgen_get_index_from_string(line_name));
    if (contains(line_name, "LAB")) {
      line->line_ok[node_index] =
          FABGEN3_CHECK(index < state.sizes.num_pia_lines, "line_index[node_index] < NUM_PIA_LINES_PER_LAB");
    } else if (contains(line_name, "LOCAL")) {
      line->line_ok[node_index] =
          FABGEN3_CHECK(index < NUM_LOCAL_LINES, "line_index[node_index] < (NUM_ALE_PER_LAB*2)");
      index += state.sizes.num_pia_lines;
    } else {
      std::cerr << "ERROR: Illegal line name " << line_name << "\n";
      FABGEN3_REPORT("Error in RBA file");
      line->line_ok[node_index] = false;
    }
  }
  if (nodes_ok && destinations.decode(state, destination, &line->target)) {
    line->mux_index = state.caches[line->target.cache].get_mux_index(line->line_index);
    line->write = FABGEN3_CHECK(line->mux_index < state.sizes.first_stage, "mux_index < (TOTAL_PIA_PER_LAB / 6)");
  }
}

}  // namespace

bool FABGEN3_BROMIX_LAB_BUILDER::read_leim_crams(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                 ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  const bool lab = block_type == BLOCK_LAB;
  const std::string_view first_prefix = lab ? "SW_L_LEIM_1" : "SW_ML_LEIM_1";
  const std::string_view second_prefix = lab ? "SW_L_LEIM_2" : "SW_ML_LEIM_2";
  FABGEN3_CHECK(m_basic_info->get_element_by_enum(LAB_ELEMENT) != nullptr, "elem_desc != NULL");

  LEIM_STATE state;
  state.die = die;
  state.block_type = block_type;
  state.sizes = input_sizes();
  state.caches.assign(NUM_LAB_WIDE_INPUTS + NUM_ALE_INPUTS, FABGEN_MUX_INDEX_CACHE(3));
  for (unsigned k = 0; k < NUM_LAB_WIDE_INPUTS; ++k)
    state.lab_wide[k] = find_group(die, LAB_PIA_TO_INPUT, static_cast<int>(k), block_type);
  for (unsigned k = 0; k < NUM_ALE_INPUTS; ++k)
    state.ale_inputs[k] = find_group(die, LE_LUT_INPUT_KOV, static_cast<int>(k), block_type);
  if (block_type == BLOCK_MLAB) {
    for (unsigned k = 0; k < NUM_LUTRAM_READ_INPUTS; ++k)
      state.lutram_read[k] = find_group(die, LE_LUTRAM_READ_ADDRESS_INPUT, static_cast<int>(k), block_type);
    state.lutram_write = find_group(die, LE_LUTRAM_WRITE_PORT_INPUT, -1, block_type);
  }

  // Tokens, read in place.
  std::string_view node_name, destination;
  LEIM_DESTINATION_CACHE first_destinations, second_destinations;
  int unused = 0;
  bool more = true;

  CERR << first_prefix << "\n";
  // A first-stage line's text after its leading fields decodes the same in every block.
  FABGEN3_LINE_MEMO<LEIM_FIRST_STAGE>& memo = m_leim_storage->clear();
  while (more && is_prefix(parser, first_prefix)) {
    const LEIM_FIRST_STAGE& line = memo.read(file, [&](FABGEN_RBA_FILE& f, LEIM_FIRST_STAGE& decoded) {
      read_first_stage(f, state, first_destinations, &decoded);
    });
    if (line.write) {
      const int address = parser->get_cram_bit_address();
      write_first_stage(line.target.group, address, line.mux_index, line.target.instance, line.line_index,
                        line.line_ok);
      if (line.target.second != nullptr)
        write_first_stage(line.target.second, address, line.mux_index, line.target.instance, line.line_index,
                          line.line_ok);
    }
    more = parser->read_rba_cram_prefix(file);
  }

  for (ASMDB_ARCH_GROUP_CALC* group : state.ale_inputs) mark_unreached_lines(group, state.sizes);
  if (block_type == BLOCK_MLAB) {
    mark_unreached_lines(state.lutram_write, state.sizes);
    for (ASMDB_ARCH_GROUP_CALC* group : state.lutram_read) mark_unreached_lines(group, state.sizes);
  }
  for (ASMDB_ARCH_GROUP_CALC* group : state.lab_wide) mark_unreached_lines(group, state.sizes);

  CERR << second_prefix << "\n";
  while (more && is_prefix(parser, second_prefix)) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> unused >> node_name >> destination >> unused;
    const unsigned node_index = static_cast<unsigned>(fabgen_get_index_from_string(node_name));
    LEIM_TARGET target;
    // A token the file refused or could not give: the line writes nothing.
    if (!refused.any() && FABGEN3_CHECK(node_index < 3, "node_index < 3") &&
        second_destinations.decode(state, destination, &target)) {
      const int address = parser->get_cram_bit_address();
      target.group->set_mux_bit_value(address, node_index, 1, target.instance);
      if (target.second != nullptr) target.second->set_mux_bit_value(address, node_index, 1, target.instance);
    }
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}

bool FABGEN3_BROMIX_LAB_BUILDER::read_clkmux_crams(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                   ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  const std::string_view prefix = block_type == BLOCK_LAB ? "SW_L_CLKMUX" : "SW_ML_CLKMUX";
  constexpr std::size_t NUM_CLOCKS = sizeof(LAB_CLOCK_LINES) / sizeof(LAB_CLOCK_LINES[0]);
  LAZY_GROUP groups[NUM_CLOCKS];
  std::string_view clock_name, line_name;
  bool more = true;
  CERR << prefix << "\n";
  FABGEN3_LINE_MEMO<CLKMUX_TEXT>& memo = m_leim_storage->clkmux.clear();
  while (more && is_prefix(parser, prefix)) {
    // The text after the leading fields decoded once: its checks made no report then.
    const CLKMUX_TEXT& text = memo.read(file, [&](FABGEN_RBA_FILE& f, CLKMUX_TEXT& out) {
      const FABGEN3_REFUSED_TOKENS refused(f);
      f >> clock_name >> line_name;
      // A line cut short writes nothing (the file's report keeps it out of the memo).
      if (refused.any()) {
        out.cut = true;
        return;
      }
      out.bit = static_cast<unsigned>(fabgen_get_index_from_string(line_name)) + 2u;
      out.clock = NUM_CLOCKS;
      for (std::size_t k = 0; k < NUM_CLOCKS; ++k)
        if (as_c_string(clock_name) == LAB_CLOCK_LINES[k].clock) out.clock = k;
      if (out.clock == NUM_CLOCKS) FABGEN3_REPORT("Error in RBA file");
    });
    if (text.cut) {
      more = parser->read_rba_cram_prefix(file);
      continue;
    }
    const std::size_t clock = text.clock;
    const unsigned bit = text.bit;
    ASMDB_ARCH_GROUP_CALC* group = clock != NUM_CLOCKS ? groups[clock].get(die, LAB_CLOCK_LINES[clock].type,
                                                                           LAB_CLOCK_LINES[clock].index, block_type)
                                                       : nullptr;
    if (FABGEN3_CHECK(group != nullptr, "arch_group_calc != NULL") &&
        FABGEN3_CHECK(bit < FAST_MUX_BITS, "(line_index >= 0) && (line_index <= 5)"))
      group->set_mux_bit_value(parser->get_cram_bit_address(), bit, 0, 0);
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}

bool FABGEN3_BROMIX_LAB_BUILDER::read_lut_crams(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  const bool mlab = block_type == BLOCK_MLAB;
  const std::string_view prefix = mlab ? "SW_ML_LUTRAM" : "SW_L_LUT";
  FABGEN3_CHECK(m_basic_info->is_valid_int_enum(DEV_BASIC_INFO_INT_CRAM_COLS),
                "this->m_basic_info->is_valid_int_enum(DEV_BASIC_INFO_INT_CRAM_COLS)");
  const unsigned cram_cols = static_cast<unsigned>(m_basic_info->get_int_data(DEV_BASIC_INFO_INT_CRAM_COLS));
  ASMDB_ARCH_GROUP_CALC* function[2] = {find_group(die, LE_LUT_FUNCTION_KOV, 0, block_type),
                                        find_group(die, LE_LUT_FUNCTION_KOV, 1, block_type)};
  ASMDB_ARCH_GROUP_CALC* inverted[2] = {nullptr, nullptr};
  if (mlab)
    for (int half = 0; half < 2; ++half) inverted[half] = find_group(die, LE_LUT_FUNCTION_KOV_INVERT, half, block_type);

  std::string_view bit_name;
  int ale = 0;
  unsigned unused = 0, row_offset = 0;
  bool more = true;
  CERR << prefix << "\n";
  while (more && is_prefix(parser, prefix)) {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> ale;
    if (mlab) file >> unused >> unused;
    file >> bit_name;
    if (mlab) file >> row_offset;
    // A token the file refused or could not give: the line writes nothing.
    if (refused.any()) {
      more = parser->read_rba_cram_prefix(file);
      continue;
    }
    const unsigned bit = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
    int half = -1;
    if (contains(bit_name, "RB0LUT"))
      half = 0;
    else if (contains(bit_name, "RB1LUT"))
      half = 1;
    else
      FABGEN3_REPORT("unknown LUT or LUTRAM bit");
    if (half >= 0 && check_ale(ale) && FABGEN3_CHECK(bit < LUT_BITS, "lut_bit < 32")) {
      const unsigned instance = static_cast<unsigned>(ale);
      if (function[half] != nullptr)
        function[half]->set_mux_bit_value(parser->get_cram_bit_address(), bit, 0, instance);
      // The MLAB keeps each LUT bit a second time, at the block's base plus the row offset.
      if (inverted[half] != nullptr) {
        const unsigned address = parser->get_block_value(2) + row_offset * cram_cols;
        inverted[half]->set_mux_bit_value(static_cast<int>(address), bit, 0, instance);
      }
    }
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}

bool FABGEN3_BROMIX_LAB_BUILDER::read_le_mode_crams(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                    ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  const std::string_view prefix = block_type == BLOCK_LAB ? "SW_L_LEMODE" : "SW_ML_LEMODE";
  // The groups by row: RB0 and RB1 rows, then the RB2 rows.
  LAZY_GROUP rb01_groups[2][NUM_LE_MODE_RB01];
  LAZY_GROUP rb2_groups[NUM_LE_MODE_RB2];
  std::string_view bit_name;
  bool more = true;
  CERR << prefix << "\n";
  FABGEN3_LINE_MEMO<LE_MODE_TEXT>& memo = m_leim_storage->le_mode.clear();
  while (more && is_prefix(parser, prefix)) {
    // The text after the leading fields decoded once: its checks made no report then.
    const LE_MODE_TEXT& text = memo.read(file, [&](FABGEN_RBA_FILE& f, LE_MODE_TEXT& out) {
      int ale = 0;
      const FABGEN3_REFUSED_TOKENS refused(f);
      f >> ale >> bit_name;
      // A token the file refused or could not give: the line writes nothing (the file's report keeps it out of the
      // memo).
      if (refused.any()) return;
      const unsigned func_index = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
      bool found = false;
      int block = -1;
      if (contains(bit_name, "RB0CTL"))
        block = 0;
      else if (contains(bit_name, "RB1CTL"))
        block = 1;
      else if (contains(bit_name, "RB2CTL"))
        block = 2;
      if (block == 0 || block == 1) {
        if (FABGEN3_CHECK(func_index < NUM_LE_MODE_RB01, "(func_index >=0) && (func_index <= 16)")) {
          const LE_MODE_ROW& row = LE_MODE_RB01_ROWS[func_index];
          out.target = {row.type, row.index + row.step * block, row.bit};
          found = true;
        }
      } else if (block == 2) {
        if (FABGEN3_CHECK(func_index < NUM_LE_MODE_RB2, "(func_index >=0) && (func_index <= 2)")) {
          out.target = LE_MODE_RB2_TARGETS[func_index];
          found = true;
        }
      }
      if (!found) FABGEN3_REPORT("unknown LE_MODE bit");
      out.ale = ale;
      out.block = block;
      out.func_index = func_index;
      out.ok = found && check_ale(ale);
    });
    if (text.ok) {
      LAZY_GROUP* const lazy =
          text.block == 2 ? &rb2_groups[text.func_index] : &rb01_groups[text.block][text.func_index];
      ASMDB_ARCH_GROUP_CALC* group = lazy->get(die, text.target.type, text.target.index, block_type);
      if (group != nullptr)
        group->set_mux_bit_value(parser->get_cram_bit_address(), text.target.bit, 0, static_cast<unsigned>(text.ale));
    }
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}

bool FABGEN3_BROMIX_LAB_BUILDER::read_lsec_crams(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                 ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  const std::string_view prefix = block_type == BLOCK_LAB ? "SW_L_SEC" : "SW_ML_SEC";
  LAZY_GROUP rsmux_groups[NUM_RSMUX];
  LAZY_GROUP rscnt_groups[NUM_RSCNT];
  std::string_view bit_name;
  bool more = true;
  CERR << prefix << "\n";
  FABGEN3_LINE_MEMO<LSEC_TEXT>& memo = m_leim_storage->lsec.clear();
  while (more && is_prefix(parser, prefix)) {
    // The text after the leading fields decoded once: its checks made no report then.
    const LSEC_TEXT& text = memo.read(file, [&](FABGEN_RBA_FILE& f, LSEC_TEXT& out) {
      const FABGEN3_REFUSED_TOKENS refused(f);
      f >> bit_name;
      // A line cut short names nothing (the file's report keeps it out of the memo).
      if (refused.any()) return;
      const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string_at_end(bit_name));
      out.n = n;
      if (contains(bit_name, "RSMUX")) {
        if (n < NUM_RSMUX)
          out.kind = LSEC_TEXT::RSMUX;
        else
          FABGEN3_REPORT("Unknown RSMUX Bit");
      } else if (contains(bit_name, "RSCNT")) {
        // The LUT-RAM bits name groups of the MLAB alone.
        if (n >= FIRST_MLAB_RSCNT && block_type != BLOCK_MLAB) FABGEN3_REPORT("lab_type == BLOCK_MLAB");
        if (n >= NUM_RSCNT) {
          FABGEN3_REPORT("Unknown Bit Type");
        } else if (LAB_RSCNT_ROWS[n].kind == RSCNT_GROUP) {
          out.kind = LSEC_TEXT::RSCNT;
        } else if (LAB_RSCNT_ROWS[n].kind == RSCNT_DEFAULT_BIT) {
          out.kind = LSEC_TEXT::DEFAULT_BIT;
        }
      } else {
        FABGEN3_REPORT("Unknown RBA Line");
      }
    });
    const unsigned n = text.n;
    const LAB_BIT_TARGET* target = nullptr;
    LAZY_GROUP* lazy = nullptr;
    if (text.kind == LSEC_TEXT::RSMUX) {
      target = &LAB_RSMUX_TARGETS[n];
      lazy = &rsmux_groups[n];
    } else if (text.kind == LSEC_TEXT::RSCNT) {
      target = &LAB_RSCNT_ROWS[n].target;
      lazy = &rscnt_groups[n];
    } else if (text.kind == LSEC_TEXT::DEFAULT_BIT) {
      ASMDB_BLOCK_INFO* info = die->get_block_info(block_type);
      if (FABGEN3_CHECK(info != nullptr, "block_info != NULL"))
        die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_BIT_CALC, parser->get_cram_bit_address(), info, true));
    }
    // A group the block type lacks (the LUT-RAM groups of a LAB) takes nothing.
    ASMDB_ARCH_GROUP_CALC* group =
        target != nullptr ? lazy->get(die, target->type, target->index, block_type) : nullptr;
    if (group != nullptr) group->set_mux_bit_value(parser->get_cram_bit_address(), target->bit, 0, 0);
    more = parser->read_rba_cram_prefix(file);
  }
  return more;
}

std::unique_ptr<FABGEN3_BROMIX_LAB_BUILDER::LEIM_STORAGE> FABGEN3_BROMIX_LAB_BUILDER::new_leim_storage() {
  return std::make_unique<LEIM_STORAGE>();
}

FABGEN3_BROMIX_LAB_BUILDER::~FABGEN3_BROMIX_LAB_BUILDER() {}
