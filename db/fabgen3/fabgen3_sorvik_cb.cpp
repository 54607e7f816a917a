#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik_cb"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
// Configuration-block groups of the SORVIK IO builder: the programmable inverters and the
// interface LEIM groups through which core LAB lines of the "VIO" row reach the JTAG (block
// type 8), CRC error detection (10), remote update (13), SPI (14) and oscillator (7) inputs,
// the clock-mux and interconnect lines that place their bits, and the completion of the
// interface groups. One group per type on the die, unindexed.
#include <string>

#include "fabgen3_cb_shared.h"
#include "fabgen3_sorvik_io.h"
#include "gen_export.h"

namespace {

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The "VIO" LAB lines that the RBA file populates for each interface group, three to a
// first-stage setting; the others stay holes.
const unsigned POPULATED_LINES = 24;
const unsigned SECOND_STAGE_SETTINGS = 3;

// The groups, in the order of creation, with the progress-log text written before each (then
// a newline: no text ends in one).
using CB_GROUP_ROW = FABGEN3_CB_GROUP_ROW;
// clang-format off
const CB_GROUP_ROW CB_ROWS[] = {
  {"JTAG_TDOUSER_INVERT",            false, 525, 8},
  {"JTAG_PIA_TO_TDOUSER ",           true,  519, 8},
  {"ASMDB_AT_JTAG_PIA_TO_CORECTL ",  true,  521, 8},
  {"JTAG_PIA_TO_TCKCORE ",           true,  522, 8},
  {"JTAG_PIA_TO_TDICORE ",           true,  523, 8},
  {"JTAG_PIA_TO_TMSCORE ",           true,  524, 8},
  {"CRC_CLOCK_INVERT ",              false, 541, 10},
  {"CRC_PIA_TO_CLOCK",               true,  538, 10},
  {"CRC_SHIFTNLD_INVERT ",           false, 542, 10},
  {"CRC_PIA_TO_SHIFTNLD",            true,  539, 10},
  {"RU_CLOCK_INVERT ",               false, 558, 13},
  {"RU_PIA_TO_CLOCK",                true,  552, 13},
  {"RU_CONFIG_INVERT ",              false, 561, 13},
  {"RU_PIA_TO_CONFIG",               true,  555, 13},
  {"RU_CAPTNUPDT_INVERT ",           false, 562, 13},
  {"RU_PIA_TO_CAPTNUPDT",            true,  556, 13},
  {"RU_SHIFTNLD_INVERT ",            false, 559, 13},
  {"RU_PIA_TO_SHIFTNLD",             true,  553, 13},
  {"RU_RSTTIMER_INVERT ",            false, 560, 13},
  {"RU_PIA_TO_RSTTIMER",             true,  554, 13},
  {"RU_REGIN_INVERT ",               false, 563, 13},
  {"RU_PIA_TO_REGIN",                true,  557, 13},
  {"SPI_SCE_INVERT ",                false, 545, 14},
  {"SPI_PIA_TO_SCE",                 true,  544, 14},
  {"SPI_SDO_INVERT ",                false, 547, 14},
  {"SPI_PIA_TO_SDO",                 true,  546, 14},
  {"SPI_DCLKO_INVERT ",              false, 549, 14},
  {"SPI_PIA_TO_DCLKO",               true,  548, 14},
  {"SPI_SPIOE_INVERT ",              false, 551, 14},
  {"SPI_PIA_TO_SPIOE",               true,  550, 14},
  {"OSC_ENA_INVERT ",                false, 565, 7},
  {"OSC_PIA_TO_ENA",                 true,  564, 7},
};
// clang-format on

// The interface signals, in the order they are tested: the first whose text the node name
// contains decides. Type 0: a signal that is taken and ignored.
using CB_SIGNAL = FABGEN3_CB_SIGNAL;
// clang-format off
const CB_SIGNAL CB_SIGNALS[] = {
  {"ED_SHIFTNLD",   539, 10},
  {"ED_CLK",        538, 10},
  {"RU_CAPTNUPDT",  556, 13},
  {"RU_DIN",        557, 13},
  {"RU_NCONFIG",    555, 13},
  {"RU_NRSTIMER",   554, 13},
  {"RU_SHIFTNLD",   553, 13},
  {"RU_CLK",        552, 13},
  {"SPI_SCE",       544, 14},
  {"SPI_SDO",       546, 14},
  {"SPI_SPIOE",     550, 14},
  {"SPI_DCLKO",     548, 14},
  {"TDO_U",         519, 8},
  {"UTAPTDI",       0,   0},
  {"OSC_EN",        564, 7},
  {"JTAG_CORE_CTL", 521, 8},
  {"TCK_CORE",      522, 8},
  {"TDI_CORE",      523, 8},
  {"TMS_CORE",      524, 8},
};
// The interface groups in the order they are completed.
const CB_SIGNAL FILL_IN_ORDER[] = {
  {nullptr, 539, 10}, {nullptr, 538, 10}, {nullptr, 519, 8},  {nullptr, 521, 8},  {nullptr, 522, 8},
  {nullptr, 523, 8},  {nullptr, 524, 8},  {nullptr, 552, 13}, {nullptr, 555, 13}, {nullptr, 556, 13},
  {nullptr, 553, 13}, {nullptr, 554, 13}, {nullptr, 557, 13}, {nullptr, 544, 14}, {nullptr, 546, 14},
  {nullptr, 548, 14}, {nullptr, 550, 14}, {nullptr, 564, 7},
};
// clang-format on
// One cache per interface group.
static_assert(sizeof FILL_IN_ORDER / sizeof FILL_IN_ORDER[0] == 18, "18 interface groups");

}  // namespace

// ================================================================ build phase

void FABGEN3_SORVIK_IO_BUILDER::build_sorvik_cb_archgroups(ASMDB_DIE* die) {
  fabgen3_build_cb_rows(CB_ROWS, [&](bool leim, ASMDB_ARCH_GROUP_TYPE type, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    if (leim)
      build_sorvik_cb_leim(die, 1, type, block_type, -1);
    else
      build_sorvik_cb_inverter_archgroup(die, 1, type, block_type, -1);
  });
}

void FABGEN3_SORVIK_IO_BUILDER::build_sorvik_cb_inverter_archgroup(ASMDB_DIE* die, unsigned count,
                                                                   ASMDB_ARCH_GROUP_TYPE type,
                                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int index) {
  // The same one-bit group, marked missing, as the BROMIX configuration block's.
  build_cb_inverter_archgroup(die, count, type, block_type, index);
}

void FABGEN3_SORVIK_IO_BUILDER::build_sorvik_cb_leim(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_TYPE type,
                                                     ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int) {
  // 8 first-stage settings whatever the row's line count is.
  fabgen3_build_cb_leim(die, count, type, block_type, fabgen_get_num_associated_lablines("VIO"), POPULATED_LINES,
                        SECOND_STAGE_SETTINGS);
}

// ================================================================ reading phase

void FABGEN3_SORVIK_IO_BUILDER::handle_sorvik_cb_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                        const std::string& func_name, const std::string& source_name) {
  if (!fabgen3_cb_clkmux_destination_known(func_name)) return;
  // These clocks have no group: the dedicated clock input is the default, a row clock needs
  // nothing.
  if (contains(source_name, "VCLKMXIN")) {
    die->add_default_bit(parser->get_cram_bit_address());
  } else if (!contains(source_name, "VIOCLK")) {
    std::string text;
    stl_sprintf(text, "unsupported CONFIG CLKMUX source node: source_name = %s, func_name = %s", source_name.c_str(),
                func_name.c_str());
    FABGEN3_REPORT(text);
  }
}

void FABGEN3_SORVIK_IO_BUILDER::handle_sorvik_cb_interface_leim(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                ASMDB_DIE* die, unsigned, const std::string& func_name,
                                                                FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map,
                                                                unsigned* lab_lines, unsigned setting) {
  const CB_SIGNAL* signal = fabgen3_find_cb_signal(CB_SIGNALS, func_name);
  if (signal != nullptr && signal->type == 0) return;
  ASMDB_ARCH_GROUP_STD* group = fabgen3_cb_signal_group(die, signal);
  if (group == nullptr) {
    std::string text;
    stl_sprintf(text, "func_name '%s' doesn't have an archgroup associated with it :-(", func_name.c_str());
    FABGEN3_REPORT(text);
    return;
  }
  // A ninth distinct triple of one group lies past the 8 first-stage settings: reported and not
  // written.
  fabgen3_set_cb_interface_line(group, parser, *signal, index_cache_map, lab_lines, setting);
}

void FABGEN3_SORVIK_IO_BUILDER::fill_in_half_populated_sorvik_cb_leim_archgroups(
    ASMDB_DIE* die, FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map) {
  fabgen3_fill_in_cb_leim_groups(*this, die, index_cache_map, FILL_IN_ORDER, fabgen_get_num_associated_lablines("VIO"),
                                 POPULATED_LINES, "index_cache_map->size() == 18");
}
