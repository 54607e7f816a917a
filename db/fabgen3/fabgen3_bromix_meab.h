// BROMIX MEAB block builder: the embedded-memory arch groups (block type 38), the lookup from
// an interconnect (LEIM) index to the input groups it drives, the hole filling of those
// groups, and the block's "$CRAM" reader. Reused by SORVIK and MOLTA.
#ifndef FABGEN3_BROMIX_MEAB_H
#define FABGEN3_BROMIX_MEAB_H

#include "fabgen3_bromix_ram.h"
#include "fabgen3_die_group_list.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_MEAB_BUILDER {
 public:
  static constexpr int MEAB_BLOCK_TYPE = 38;
  // Interconnect muxes of the block, LEIM index 0 to 83; one index cache each.
  static constexpr unsigned NUM_LEIMS = 84;
  // One-hot bits of an input group's first stage.
  static constexpr unsigned FIRST_STAGE_WIDTH = 8;

  virtual ~FABGEN3_BROMIX_MEAB_BUILDER() {}

  // Build phase: every MEAB arch group, added to the die (block description 38 already added).
  void build_meab_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info);
  // The one or two input groups that LEIM `leim_index` drives; null where there is none.
  void get_leim_arch_group(ASMDB_DIE* die, unsigned leim_index, ASMDB_ARCH_GROUP_CALC** calc1,
                           ASMDB_ARCH_GROUP_CALC** calc2);
  // After the LEIM lines: every LAB line that no first-stage line connected to the input
  // group becomes -2 in its aux and selection mux; the hole count is checked.
  void fill_in_unpopulated_pia_input_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // The same on a group already found (null: nothing), with the LAB line count given.
  void fill_in_unpopulated_pia_input_group(ASMDB_ARCH_GROUP_CALC* group, unsigned num_lines);
  // "$CRAM" reader (chain protocol): takes its runs of lines in order; true while a line of the
  // section that it did not take is waiting.
  bool read_rba_cram_meab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;

 private:
  // The input groups the hole filling completes, in its order, kept from file to file.
  FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_CALC> m_fill_in_groups;
  FABGEN3_RAM_INDEX_CACHES m_index_caches;  // the first-stage settings of one file
};

#endif  // FABGEN3_BROMIX_MEAB_H
