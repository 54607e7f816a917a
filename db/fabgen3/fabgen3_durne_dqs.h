// DURNE DQS logic builder, reused unchanged by PELTRA.
//
// Construction walks the pads three times: the DQS pads (name and gid maps, their kind of IO
// row, the IO banks that need leveling), the bank entries (numbered after the DQS pads), and
// the DQS pads again for their clock-tree sub-location, from a pin table per base device. It
// publishes the gids under node 23 (lists 51, 52, 53) and, by sub-location, under a new
// node 170 of the information tree. Nothing built here is read by the groups or readers:
// every die gets the same 123 DQS groups (fifteen families) and the same bit tables.
#ifndef FABGEN3_DURNE_DQS_H
#define FABGEN3_DURNE_DQS_H

#include <cstdint>
#include <string>

#include "asm_clock_tree_export.h"
#include "fabgen3_dqs_logic_shared.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_DQS_BUILDER {
 public:
  // Pin name ("P5A0L") to its clock-tree sub-location.
  using CLOCKTREE_MAP = MEM_MAP<std::string, ASM_CLOCK_TREE_SUB_LOCATION>;
  // RBA column to IO bank index, per RBA row of leveling blocks.
  using COLUMN_MAP = MEM_MAP<uint32_t, uint32_t>;

  FABGEN3_DURNE_DQS_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                            ASMDB_DIRT* dirt);
  // Not virtual: the family builder destroys it as this class. Every member is held by value.
  ~FABGEN3_DURNE_DQS_BUILDER() = default;
  FABGEN3_DURNE_DQS_BUILDER(const FABGEN3_DURNE_DQS_BUILDER&) = delete;
  FABGEN3_DURNE_DQS_BUILDER& operator=(const FABGEN3_DURNE_DQS_BUILDER&) = delete;

  // ---- counts and tables

  // IO bank names without a capital "Q": one leveling block each.
  int get_num_leveling_blocks() const;
  // DQS pads numbered (bank entries not counted).
  int get_num_dqs_logic_blocks() const;
  // Writes the pin table of the device's base device into `map` (entries it names are
  // overwritten, others kept); a base device without a table is reported.
  void populate_clocktree_map(CLOCKTREE_MAP& map) const;
  // The sub-location of an RDQS clock-tree bit: the name up to the first "_<index>" is
  // "RDQS1_1".."RDQS1_6" (0-5), "RDQS2_1".."RDQS2_6" (6-11) or "RDQS1" (12); anything else
  // is reported and gives ASM_CLOCK_TREE_SUB_LOCATION_MAX.
  ASM_CLOCK_TREE_SUB_LOCATION get_dqs_clock_tree_sub_index(int index, std::string name) const;

  // ---- build phase

  // The fifteen group families in order; the block descriptions are not read.
  void build_dqs_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_51, ASMDB_BLOCK_INFO* info_196,
                        ASMDB_BLOCK_INFO* info_177);
  // The families, each on the block type it is given (the clock tree's sub-location 12
  // groups always on block type 136).
  void build_io_dqs_config_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_io_clock_divider_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_leveling_delay_chain_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_dqs_enable_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_dqs_delay_chain_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_opa_for_rtena_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_dqs_enable_ctrl_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_oct_control_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_half_rate_rtena_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_t7_delay_chain_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_t11_delay_chain_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_half_rate_dqsena_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_t9_rtena_delay_chain_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_t10_rtena_delay_chain_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  void build_dqs_clock_tree_archgroups(ASMDB_DIE* die, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

  // ---- reading phase

  // "$CRAM" readers (chain protocol): each takes the run of its block's lines from the held
  // line on and answers whether lines remain (true when it took none). Every line writes
  // instance 0 of the group its bit number names.
  bool read_rba_cram_dqs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  bool read_rba_cram_leveling(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // ---- members, in declaration order (borrowed pointers first)

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  const DEV_PAD_INFO* m_pad_info;
  ASMDB_DIRT* m_dirt;
  // Extents of location coordinates 14 and 13 as the device gives them.
  int m_y_extent;
  int m_x_extent;
  // Pad name of every DQS pad, and bank name + "1"/"2" of every bank entry, to its gid.
  FABGEN3_DQS_PADNAME_GID_MAP m_dqs_padname_gid_map;
  // Gid to DQS index: the DQS pads from 0 in pad order, the bank entries after them.
  FABGEN3_DQS_GID_INDEX_MAP m_gid_to_dqs_map;
  // Gid of a DQS pad on a horizontal or vertical row to its DQS index plus one.
  FABGEN3_DQS_GID_INDEX_MAP m_gid_to_dqs_gpio_map;
  // Not filled in this family.
  FABGEN3_DQS_GID_INDEX_MAP m_gid_to_dqs_vio_map;
  MEM_VECTOR<std::string> m_io_bank_names;
  // Not filled in this family.
  MEM_MAP<uint32_t, COLUMN_MAP> m_leveling_io_bank_map;
  // IO banks among the DQS pads, and bank entries.
  int m_num_leveling;
  int m_num_bank_entries;
};

#endif  // FABGEN3_DURNE_DQS_H
