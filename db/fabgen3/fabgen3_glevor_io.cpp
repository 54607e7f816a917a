#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_io"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_glevor_io.h"

#include "fabgen3_rba_frame.h"

FABGEN3_GLEVOR_IO_BUILDER::FABGEN3_GLEVOR_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                     const DEV_PAD_INFO* pad_info, ASMDB_DIRT_INNER* dirt,
                                                     FABGEN_UNIFIED_BUILDER* unified_builder,
                                                     FABGEN3_GLEVOR_RBA_COORD_MAP* rba_coord_map)
    : m_basic_info(basic_info),
      m_die_info(die_info),
      m_pad_info(pad_info),
      m_dirt(dirt),
      m_unified_builder(unified_builder),
      m_rba_coord_map(rba_coord_map) {}

void FABGEN3_GLEVOR_IO_BUILDER::build_io_groups(ASMDB_DIE* die) { (void)die; }

bool FABGEN3_GLEVOR_IO_BUILDER::read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                 ASMDB_DIE* die) {
  (void)die;
  static const FABGEN3_PREFIX_RUN kRuns[] = {
      {"IH_HSSI_CLKIN", 0}, {"IH_LEIM_1", 1},  {"IV_LEIM_1", 1},  {"IH_LEIM_2A", 2},
      {"IH_LEIM_2B", 2},    {"IV_LEIM_2A", 2}, {"IV_LEIM_2B", 2}, {"IRH_DCD_CFG", 3},
      {"IRV_DCD_CFG", 3},   {"IH_DCD_MUX", 4}, {"IV_DCD_MUX", 5},
  };
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cram_prefix, kRuns,
                                  sizeof kRuns / sizeof kRuns[0]);
}

bool FABGEN3_GLEVOR_IO_BUILDER::read_rba_cff_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                ASMDB_DIE* die) {
  (void)die;
  static const FABGEN3_PREFIX_RUN kRuns[] = {
      {"IOH_CFF", 0}, {"IOV_CFF", 1}, {"VR_TEST", 2}, {"VR_TRIM", 3}, {"OCT_CFF", 4},
  };
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cff_prefix, kRuns,
                                  sizeof kRuns / sizeof kRuns[0]);
}

bool FABGEN3_GLEVOR_IO_BUILDER::is_clkout_pad(DEV_PAD* pad) {
  return pad->get_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(14)) &&
         !(pad->is_valid_bool_enum(static_cast<DEV_PAD_BOOL_DATA_ENUM>(15)) &&
           pad->get_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(15)));
}
