#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_veska_io"
#include "fabgen3_veska_io.h"

#include "fabgen3_common.h"
#include "fabgen3_veska.h"

namespace {

// Phases of the $CRAM reader; a phase with several prefixes takes them mixed.
const FABGEN3_PREFIX_RUN kCramRuns[] = {
    {"IH_LEIM_1", 0},  {"IV_LEIM_1", 0},   {"IH_LEIM_2A", 1},  {"IH_LEIM_2B", 1}, {"IV_LEIM_2A", 1},
    {"IV_LEIM_2B", 1}, {"IRH_DCD_CFG", 2}, {"IRV_DCD_CFG", 2}, {"IH_DCD_MUX", 3}, {"IV_DCD_MUX", 4},
};
// Phases of the $CFF reader.
const FABGEN3_PREFIX_RUN kCffRuns[] = {
    {"IOH_CFF", 0}, {"IOV_CFF", 1}, {"VR_TEST", 2}, {"VR_TRIM", 3}, {"OCT_CFF", 4},
};

}  // namespace

FABGEN3_VESKA_IO_BUILDER::FABGEN3_VESKA_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                   const DEV_PAD_INFO* pad_info, ASMDB_DIRT_INNER* dirt,
                                                   FABGEN_UNIFIED_BUILDER* unified_builder,
                                                   FABGEN3_VESKA_RBA_COORD_MAP* rba_coord_map)
    : m_basic_info(basic_info),
      m_die_info(die_info),
      m_pad_info(pad_info),
      m_dirt(dirt),
      m_unified_builder(unified_builder),
      m_rba_coord_map(rba_coord_map) {}

FABGEN3_VESKA_IO_BUILDER::~FABGEN3_VESKA_IO_BUILDER() {}

void FABGEN3_VESKA_IO_BUILDER::build_io_groups(ASMDB_DIE* die) { (void)die; }

bool FABGEN3_VESKA_IO_BUILDER::read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cram_prefix, kCramRuns,
                                  sizeof(kCramRuns) / sizeof(kCramRuns[0]));
}

bool FABGEN3_VESKA_IO_BUILDER::read_rba_cff_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                               ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cff_prefix, kCffRuns,
                                  sizeof(kCffRuns) / sizeof(kCffRuns[0]));
}
