// BROMIX MRAM block builder: the large-RAM arch groups (block type 39), the lookups from an
// interconnect line's input name to its index cache and input group, the hole filling of the
// input groups, and the block's "$CRAM" reader. Reused by MOLTA.
#ifndef FABGEN3_BROMIX_MRAM_H
#define FABGEN3_BROMIX_MRAM_H

#include <string>

#include "fabgen3_bromix_ram.h"
#include "fabgen3_die_group_list.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_MRAM_BUILDER {
 public:
  static constexpr int MRAM_BLOCK_TYPE = 39;
  // One index cache per input group.
  static constexpr unsigned NUM_INDEX_CACHES = 162;
  // get_cache_index's answer for a name without a cache.
  static constexpr int NO_CACHE_INDEX = 999;
  // One-hot bits of an input group's first stage.
  static constexpr unsigned FIRST_STAGE_WIDTH = 6;

  virtual ~FABGEN3_BROMIX_MRAM_BUILDER() {}

  // Build phase: every MRAM arch group, added to the die (block description 39 already added).
  void build_mram_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info);
  // The index cache (0 to 161) of the input that an interconnect line names, or 999.
  int get_cache_index(const std::string& eab_input_string, unsigned leim_index);
  // The input group that an interconnect line reaches, or null. The control inputs reach one
  // only on sub-index 3.
  void get_leim_arch_group(ASMDB_DIE* die, unsigned leim_index, unsigned sub_index, const std::string& eab_input_string,
                           ASMDB_ARCH_GROUP_CALC** calc1);
  // After the interconnect lines: every LAB line that no first-stage line connected to the
  // input group becomes -2 in its aux and selection mux; the hole count is checked.
  void fill_in_unpopulated_pia_input_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // The same on a group already found (null: nothing), with the LAB line count given.
  void fill_in_unpopulated_pia_input_group(ASMDB_ARCH_GROUP_CALC* group, unsigned num_lines);
  // "$CRAM" reader (chain protocol): takes its runs of lines in order; true while a line of the
  // section that it did not take is waiting.
  bool read_rba_cram_mram(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;

 private:
  // The input groups the hole filling completes, in its order, kept from file to file.
  FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_CALC> m_fill_in_groups;
  FABGEN3_RAM_INDEX_CACHES m_index_caches;  // the first-stage settings of one file
};

#endif  // FABGEN3_BROMIX_MRAM_H
