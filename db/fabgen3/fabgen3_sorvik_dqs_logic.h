// SORVIK DQS logic builder: the DQS logic blocks of the horizontal (block type 52) and
// vertical (block type 53) IO rows. So far it holds what the SORVIK family builder and IO
// builder call: construction and the group builders; its pad maps, groups and readers come
// with the SORVIK DQS logic issue.
#ifndef FABGEN3_SORVIK_DQS_LOGIC_H
#define FABGEN3_SORVIK_DQS_LOGIC_H

#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_ADDRESS_MAP;

class FABGEN3_SORVIK_DQS_LOGIC_BUILDER {
 public:
  FABGEN3_SORVIK_DQS_LOGIC_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                   const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt,
                                   FABGEN3_BROMIX_ADDRESS_MAP* addr_map);
  ~FABGEN3_SORVIK_DQS_LOGIC_BUILDER();
  FABGEN3_SORVIK_DQS_LOGIC_BUILDER(const FABGEN3_SORVIK_DQS_LOGIC_BUILDER&) = delete;
  FABGEN3_SORVIK_DQS_LOGIC_BUILDER& operator=(const FABGEN3_SORVIK_DQS_LOGIC_BUILDER&) = delete;

  // Build phase: the DQS logic groups (block type 51).
  void build_dqs_logic_groups(ASMDB_DIE* die);
  // The interconnect groups of one side (block type 53 when `is_vio`, else 52).
  void build_dqs_logic_interface_archgroups(ASMDB_DIE* die, unsigned lines, unsigned first_stage, unsigned second_stage,
                                            bool is_vio);
  // The post-amble clock groups of one side.
  void build_dqs_logic_interface_post_amble_clk_archgroups(ASMDB_DIE* die, unsigned lines, unsigned first_stage,
                                                           unsigned second_stage, bool is_vio);

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  const DEV_PAD_INFO* m_pad_info;
  ASMDB_DIRT* m_dirt;
  FABGEN3_BROMIX_ADDRESS_MAP* m_addr_map;
};

#endif  // FABGEN3_SORVIK_DQS_LOGIC_H
