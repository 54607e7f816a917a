#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_oct"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
// On-chip termination operations of the BROMIX IO builder.
#include "fabgen3_bromix_io.h"
#include "fabgen3_veska.h"

namespace {

// The OCT calibration blocks; their instance index is the OCT index.
const DEV_ELEMENT_ENUM OCT_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(548);

const FABGEN3_PREFIX_RUN kOctRuns[] = {{"O_CFFOCT", 0}};

}  // namespace

void FABGEN3_BROMIX_IO_BUILDER::initialize_oct() {
  const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(OCT_ELEMENT);
  // Without the element the die has no OCT blocks.
  m_num_octs = FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL") ? m_die_info->get_num_instances(elem_desc) : 0;
  for (uint32_t i = 0; i < m_num_octs; ++i) {
    DEV_LOCATION loc;
    m_die_info->get_location_of_gid(m_die_info->get_gid_of_instance(elem_desc, i), loc);
    m_oct_index_to_x_map[i] = static_cast<uint32_t>(loc[DEV_LOCATION_X]);
    m_oct_index_to_y_map[i] = static_cast<uint32_t>(loc[DEV_LOCATION_Y]);
  }
}

// The OCT groups of the build phase join with the OCT builders; until then they create
// nothing.
void FABGEN3_BROMIX_IO_BUILDER::build_oct_calibration_archgroups(ASMDB_DIE* die) { (void)die; }

void FABGEN3_BROMIX_IO_BUILDER::build_io_oct_archgroups(ASMDB_DIE* die, unsigned count,
                                                        ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  (void)die;
  (void)count;
  (void)block_type;
}

void FABGEN3_BROMIX_IO_BUILDER::build_oct_logic_archgroups(ASMDB_DIE* die) { (void)die; }

bool FABGEN3_BROMIX_IO_BUILDER::read_rba_cff_oct(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                 ASMDB_DIE* die) {
  (void)die;
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cff_prefix, kOctRuns,
                                  sizeof kOctRuns / sizeof kOctRuns[0]);
}
