#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik_io"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_sorvik_io.h"

#include "fabgen3_veska.h"

namespace {

const FABGEN3_PREFIX_RUN kCramRuns[] = {{"IH_CLKMUX", 0}, {"IV_CLKMUX", 0}, {"IH_LEIM_1", 1},
                                        {"IV_LEIM_1", 1}, {"IH_LEIM_2", 2}, {"IV_LEIM_2", 2}};
const FABGEN3_PREFIX_RUN kCffRuns[] = {{"IRH_DCD_CFG", 0}, {"IRV_DCD_CFG", 0}, {"IRH_DCD_DQS", 1},
                                       {"IRV_DCD_DQS", 1}, {"IOH_CFFCFG", 2},  {"IOV_CFFCFG", 2},
                                       {"IOH_CFFLVD", 3},  {"IOV_CFFLVD", 3},  {"DDR_CFF_DLL", 4}};
const FABGEN3_PREFIX_RUN kOctRuns[] = {{"O_CFFOCT", 0}};

constexpr DEV_PAD_BOOL_DATA_ENUM kPadClkout = static_cast<DEV_PAD_BOOL_DATA_ENUM>(14);
constexpr DEV_PAD_BOOL_DATA_ENUM kPadPllClkout = static_cast<DEV_PAD_BOOL_DATA_ENUM>(10);

}  // namespace

FABGEN3_SORVIK_IO_BUILDER::FABGEN3_SORVIK_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                     const DEV_PAD_INFO* pad_info, ASMDB_DIRT_INNER* dirt,
                                                     FABGEN_UNIFIED_BUILDER* unified_builder,
                                                     FABGEN3_BROMIX_ADDRESS_MAP* addr_map,
                                                     FABGEN3_BROMIX_RBA_COORD_MAP* rba_coord_map)
    : FABGEN3_BROMIX_IO_BUILDER() {
  m_basic_info = basic_info;
  m_die_info = die_info;
  m_pad_info = pad_info;
  m_dirt = dirt;
  m_rba_coord_map = rba_coord_map;
  m_unified_builder = unified_builder;
  m_addr_map = addr_map;
}

void FABGEN3_SORVIK_IO_BUILDER::build_io_groups(ASMDB_DIE* die) { (void)die; }

void FABGEN3_SORVIK_IO_BUILDER::build_oct_calibration_archgroups(ASMDB_DIE* die) { (void)die; }

void FABGEN3_SORVIK_IO_BUILDER::build_oct_calibration_interface_archgroups(ASMDB_DIE* die, unsigned lines,
                                                                           unsigned first_stage,
                                                                           unsigned second_stage) {
  (void)die;
  (void)lines;
  (void)first_stage;
  (void)second_stage;
}

void FABGEN3_SORVIK_IO_BUILDER::build_oct_logic_archgroups(ASMDB_DIE* die) { (void)die; }

void FABGEN3_SORVIK_IO_BUILDER::build_sorvik_cb_archgroups(ASMDB_DIE* die) { (void)die; }

bool FABGEN3_SORVIK_IO_BUILDER::is_pllclkout_pad(DEV_PAD* pad) {
  return pad != nullptr && pad->get_bool_data(kPadClkout) && pad->get_bool_data(kPadPllClkout);
}

bool FABGEN3_SORVIK_IO_BUILDER::read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                 ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cram_prefix, kCramRuns,
                                  sizeof kCramRuns / sizeof kCramRuns[0]);
}

bool FABGEN3_SORVIK_IO_BUILDER::read_rba_cff_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cff_prefix, kCffRuns,
                                  sizeof kCffRuns / sizeof kCffRuns[0]);
}

bool FABGEN3_SORVIK_IO_BUILDER::read_rba_cff_oct(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                 ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cff_prefix, kOctRuns,
                                  sizeof kOctRuns / sizeof kOctRuns[0]);
}
