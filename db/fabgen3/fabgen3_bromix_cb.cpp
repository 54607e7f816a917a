#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_cb"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
// Configuration-block and bandgap groups of the BROMIX IO builder: the programmable inverters
// and the interface LEIM groups through which core LAB lines of the "HIOR" row reach the JTAG
// user output (block type 8), CRC error detection (10), bandgap (11), remote update (13) and
// SPI (14) inputs, the clock-mux and interconnect lines that place their bits, and the
// completion of the interface groups. One group per type on the die, unindexed.
#include "fabgen3_bromix_cb.h"

#include <string>

#include "fabgen3_bit_writes.h"
#include "fabgen3_bromix_io.h"
#include "fabgen3_cb_shared.h"
#include "fabgen3_input_cache_key.h"

namespace {

using BLOCK_TYPE = ASMDB_ARCH_GROUP_BLOCK_TYPE;

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The "HIOR" LAB lines that the RBA file populates for each interface group, three to a
// first-stage setting; the others stay holes.
const unsigned POPULATED_LINES = 36;
const unsigned SECOND_STAGE_SETTINGS = 3;

// The groups, in the order of creation, with the progress-log text written before each (the
// text as it is, then "\n" unless the text ends in one).
using CB_GROUP_ROW = FABGEN3_CB_GROUP_ROW;
// clang-format off
const CB_GROUP_ROW CONFIGURATION_ROWS[] = {
  {"JTAG_TDOUSER_INVERT",    false, 525, 8},
  {"JTAG_PIA_TO_TDOUSER ",   true,  519, 8},
  {"CRC_CLOCK_INVERT ",      false, 541, 10},
  {"CRC_PIA_TO_CLOCK",       true,  538, 10},
  {"CRC_SHIFTNLD_INVERT ",   false, 542, 10},
  {"CRC_PIA_TO_SHIFTNLD\n",  true,  539, 10},
  {"RU_CLOCK_INVERT ",       false, 558, 13},
  {"RU_PIA_TO_CLOCK",        true,  552, 13},
  {"RU_CONFIG_INVERT ",      false, 561, 13},
  {"RU_PIA_TO_CONFIG",       true,  555, 13},
  {"RU_CAPTNUPDT_INVERT ",   false, 562, 13},
  {"RU_PIA_TO_CAPTNUPDT",    true,  556, 13},
  {"RU_SHIFTNLD_INVERT ",    false, 559, 13},
  {"RU_PIA_TO_SHIFTNLD",     true,  553, 13},
  {"RU_RSTTIMER_INVERT ",    false, 560, 13},
  {"RU_PIA_TO_RSTTIMER",     true,  554, 13},
  {"RU_REGIN_INVERT ",       false, 563, 13},
  {"RU_PIA_TO_REGIN",        true,  557, 13},
  {"SPI_SCE_INVERT ",        false, 545, 14},
  {"SPI_PIA_TO_SCE",         true,  544, 14},
  {"SPI_SDO_INVERT ",        false, 547, 14},
  {"SPI_PIA_TO_SDO",         true,  546, 14},
  {"SPI_DCLKO_INVERT ",      false, 549, 14},
  {"SPI_PIA_TO_DCLKO",       true,  548, 14},
  {"SPI_SPIOE_INVERT ",      false, 551, 14},
  {"SPI_PIA_TO_SPIOE",       true,  550, 14},
};
const CB_GROUP_ROW BANDGAP_ROWS[] = {
  {"BGEN_PIA_TO_CAPTNUPDT",  true,  532, 11},
  {"BGEN_PIA_TO_SHIFTNLD",   true,  533, 11},
  {"BGEN_PIA_TO_CLK",        true,  534, 11},
  {"BGEN_PIA_TO_DIN",        true,  535, 11},
};
// clang-format on

// The interface signals, in the order they are tested: the first whose text the node name
// contains decides. Type 0: a signal that is taken and ignored.
using CB_SIGNAL = FABGEN3_CB_SIGNAL;
// clang-format off
const CB_SIGNAL CB_SIGNALS[] = {
  {"ED_SHIFTNLD",                       539, 10},
  {"RU_CAPTNUPDT",                      556, 13},
  {"RU_DIN",                            557, 13},
  {"RU_NCONFIG",                        555, 13},
  {"RU_NRSTIMER",                       554, 13},
  {"RU_SHIFTNLD",                       553, 13},
  {"SPI_SCE",                           544, 14},
  {"SPI_SDO",                           546, 14},
  {"SPI_SPIOE",                         550, 14},
  {"TDO_U",                             519, 8},
  {"UTAPTDI",                           0,   0},
  {"RU_CLK",                            552, 13},
  {"SPI_DCLKO",                         548, 14},
  {"ED_CLK",                            538, 10},
  {"BGEN_CTRL_CMNR2000C0BGI_SHFTNLD",   533, 11},
  {"BGEN_CTRL_CMNR2000C0BGI_CLK",       534, 11},
  {"BGEN_CTRL_CMNR2000C0BGI_CAPTNUPDT", 532, 11},
  {"VOLTREGR2000C0BGI_DIN",             535, 11},
};
// The interface groups in the order they are completed.
const CB_SIGNAL FILL_IN_ORDER[] = {
  {nullptr, 539, 10}, {nullptr, 538, 10}, {nullptr, 519, 8},  {nullptr, 552, 13}, {nullptr, 555, 13},
  {nullptr, 556, 13}, {nullptr, 553, 13}, {nullptr, 554, 13}, {nullptr, 557, 13}, {nullptr, 544, 14},
  {nullptr, 546, 14}, {nullptr, 548, 14}, {nullptr, 550, 14}, {nullptr, 534, 11}, {nullptr, 535, 11},
  {nullptr, 533, 11}, {nullptr, 532, 11},
};
// clang-format on
// One cache per interface group.
static_assert(sizeof FILL_IN_ORDER / sizeof FILL_IN_ORDER[0] == 17, "17 interface groups");

}  // namespace

FABGEN_MUX_INDEX_CACHE* fabgen3_lookup_cb_index_cache(int type, int block_type,
                                                      FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map) {
  std::string key;
  return fabgen3_lookup_io_index_cache(fabgen3_input_cache_key(key, FABGEN3_CB_INPUT_KEY, {type, block_type}),
                                       *index_cache_map);
}

// ================================================================ build phase

namespace {

// Creates a row's group on the IO builder.
auto row_builder(FABGEN3_BROMIX_IO_BUILDER& io, ASMDB_DIE* die) {
  return [&io, die](bool leim, ASMDB_ARCH_GROUP_TYPE type, BLOCK_TYPE block_type) {
    if (leim)
      io.build_cb_leim(die, 1, type, block_type, -1);
    else
      io.build_cb_inverter_archgroup(die, 1, type, block_type, -1);
  };
}

}  // namespace

void FABGEN3_BROMIX_IO_BUILDER::build_configuration_archgroups(ASMDB_DIE* die) {
  fabgen3_build_cb_rows(CONFIGURATION_ROWS, row_builder(*this, die));
}

void FABGEN3_BROMIX_IO_BUILDER::build_bgen_archgroups(ASMDB_DIE* die) {
  fabgen3_build_cb_rows(BANDGAP_ROWS, row_builder(*this, die));
}

void FABGEN3_BROMIX_IO_BUILDER::build_cb_inverter_archgroup(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_TYPE type,
                                                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int) {
  ASMDB_ARCH_GROUP_DUMB* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, type, count, true, -1, block_type);
  die->add_arch_group(group);
  // No line places an inverter's bit.
  group->set_bit_value(-3, 0);
}

void FABGEN3_BROMIX_IO_BUILDER::build_cb_leim(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_TYPE type,
                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int) {
  // 12 first-stage settings whatever the row's line count is.
  fabgen3_build_cb_leim(die, count, type, block_type, fabgen_get_num_associated_lablines("HIOR"), POPULATED_LINES,
                        SECOND_STAGE_SETTINGS);
}

// ================================================================ reading phase

void FABGEN3_BROMIX_IO_BUILDER::handle_cb_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                 const std::string& func_name, const std::string& source_name) {
  if (!fabgen3_cb_clkmux_destination_known(func_name)) return;
  // These clocks have no group: the dedicated clock input is the default, a row clock needs
  // nothing.
  if (contains(source_name, "HCLKMXIN"))
    die->add_default_bit(parser->get_cram_bit_address());
  else if (!contains(source_name, "RCLK"))
    FABGEN3_REPORT("unsupported CONFIG CLKMUX source node");
}

void FABGEN3_BROMIX_IO_BUILDER::handle_cb_interface_leim(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                         unsigned, const std::string& func_name,
                                                         FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map,
                                                         unsigned* line_indices, unsigned setting) {
  const CB_SIGNAL* signal = fabgen3_find_cb_signal(CB_SIGNALS, func_name);
  if (signal != nullptr && signal->type == 0) return;
  ASMDB_ARCH_GROUP_STD* group = fabgen3_cb_signal_group(die, signal);
  if (!FABGEN3_CHECK(group != nullptr, "arch_group != NULL")) return;
  fabgen3_set_cb_interface_line(group, parser, *signal, index_cache_map, line_indices, setting);
}

void FABGEN3_BROMIX_IO_BUILDER::fill_in_half_populated_cb_leim_archgroups(ASMDB_DIE* die,
                                                                          FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map) {
  fabgen3_fill_in_cb_leim_groups(*this, die, index_cache_map, FILL_IN_ORDER, fabgen_get_num_associated_lablines("HIOR"),
                                 POPULATED_LINES, "index_cache_map->size() == 17");
}
