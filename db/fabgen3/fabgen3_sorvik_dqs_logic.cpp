#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik_dqs_logic"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_sorvik_dqs_logic.h"

FABGEN3_SORVIK_DQS_LOGIC_BUILDER::FABGEN3_SORVIK_DQS_LOGIC_BUILDER(const DEV_BASIC_INFO* basic_info,
                                                                   DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                                                                   ASMDB_DIRT* dirt,
                                                                   FABGEN3_BROMIX_ADDRESS_MAP* addr_map)
    : m_basic_info(basic_info), m_die_info(die_info), m_pad_info(pad_info), m_dirt(dirt), m_addr_map(addr_map) {}

FABGEN3_SORVIK_DQS_LOGIC_BUILDER::~FABGEN3_SORVIK_DQS_LOGIC_BUILDER() {}

void FABGEN3_SORVIK_DQS_LOGIC_BUILDER::build_dqs_logic_groups(ASMDB_DIE* die) { (void)die; }

void FABGEN3_SORVIK_DQS_LOGIC_BUILDER::build_dqs_logic_interface_archgroups(ASMDB_DIE* die, unsigned lines,
                                                                            unsigned first_stage, unsigned second_stage,
                                                                            bool is_vio) {
  (void)die;
  (void)lines;
  (void)first_stage;
  (void)second_stage;
  (void)is_vio;
}

void FABGEN3_SORVIK_DQS_LOGIC_BUILDER::build_dqs_logic_interface_post_amble_clk_archgroups(
    ASMDB_DIE* die, unsigned lines, unsigned first_stage, unsigned second_stage, bool is_vio) {
  (void)die;
  (void)lines;
  (void)first_stage;
  (void)second_stage;
  (void)is_vio;
}
