// GLEVOR family builder (family 41) and its PLL coordinate map. The family builder owns the
// coordinate map and nine block builders (the VESKA logic-array, memory and DSP builders and
// the GLEVOR IO, option-register, PLL, clock, control-block and transceiver builders), builds
// the die and reads the RBA file into it. Sibling builders that hold it as a
// FABGEN_UNIFIED_BUILDER* reach its clock and transceiver builders and its one-spine flag
// through cast_to_glevor_unified_builder().
#ifndef FABGEN3_GLEVOR_H
#define FABGEN3_GLEVOR_H

#include <cstdint>
#include <vector>

#include "fabgen3_built_die.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_GLEVOR_CB_BUILDER;
class FABGEN3_GLEVOR_CLOCKS_BUILDER;
class FABGEN3_GLEVOR_HSSI_BUILDER;
class FABGEN3_GLEVOR_IO_BUILDER;
class FABGEN3_GLEVOR_OPTION_REG_BUILDER;
class FABGEN3_GLEVOR_PLL_BUILDER;
class FABGEN3_VESKA_LAB_BUILDER;
class FABGEN3_VESKA_MAC_BUILDER;
class FABGEN3_VESKA_MEAB_BUILDER;

// Fast PLLs (block type 42) and general PLLs (block type 44), each numbered from 0 in the die
// information's instance order, and the die's X and Y extents. The gids of each kind go, in
// index order, into integer lists 42 and 44 under the information tree's node 23. The PLL,
// IO and clock builders read the members directly.
class FABGEN3_GLEVOR_RBA_COORD_MAP {
 public:
  FABGEN3_GLEVOR_RBA_COORD_MAP(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT* dirt);
  FABGEN3_GLEVOR_RBA_COORD_MAP(const FABGEN3_GLEVOR_RBA_COORD_MAP&) = delete;
  FABGEN3_GLEVOR_RBA_COORD_MAP& operator=(const FABGEN3_GLEVOR_RBA_COORD_MAP&) = delete;

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  ASMDB_DIRT* m_dirt;
  int32_t m_num_mplls = 0;
  int32_t m_num_gplls = 0;
  MEM_MAP<uint32_t, uint32_t> m_gid_to_gpll_index_map;
  MEM_MAP<uint32_t, uint32_t> m_gid_to_mpll_index_map;
  int32_t m_x_extent = 0;  // positions, not the largest coordinate
  int32_t m_y_extent = 0;

  // Lookups: each answers the PLL's index within its kind, or -1 when there is none.
  // The PLL at device (X, Y, 0), Y first. `block_type` is the kind the caller expects: it is
  // checked against the PLL found and never written; a PLL of the other kind is reported and
  // answers -1.
  int calculate_pll_index(int y, int x, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type);
  // The PLL an interface signal name "R<row>C<column>_..." belongs to. A name without a PLL
  // marker answers -1 and leaves `block_type` alone; otherwise `block_type` becomes 42 on the
  // die's right half (column beyond half the X extent), else 44.
  int calculate_pll_index(const char* pll_interface_signal_name, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type);
  // The PLL whose coordinate-map entry (information tree node 40) holds this ICD index;
  // `block_type` becomes the entry's kind, or 0 when no entry matches.
  int calculate_pll_index(unsigned icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type);
  // The PLL whose coordinate-map entry holds the current line's RBA coordinates.
  int calculate_pll_index(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type);
  // The PLL of a feedback power-down bit at the current clock-spine line's RBA coordinates;
  // `second_pll` tells apart the two PLLs that share a clock-spine point.
  int calculate_pll_index_from_clock_coord(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                           ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type, bool second_pll);
  // Forgets the line lookup's kept answers (before each file).
  void forget_line_answers() { m_line_answers.clear(); }

 private:
  // The line lookup's work: the entry with these RBA coordinates, and its PLL.
  int look_up_pll_index(unsigned rba_x, unsigned rba_y, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type);
  // Walks the coordinate-map subtree for the first PLL entry that `matches`; on a match
  // writes the entry's device X and Y and its kind. A missing node is reported and skipped.
  template <class MATCH>
  bool find_coord_map_entry(MATCH matches, int* sw_x, int* sw_y, ASMDB_ARCH_GROUP_BLOCK_TYPE* block_type);

  // Reused by every lookup, so that none builds a location or a child list of its own.
  DEV_LOCATION m_location;
  std::vector<const ASMDB_DIRT*> m_block_nodes;
  std::vector<const ASMDB_DIRT*> m_entry_nodes;
  // The line lookup's answers by RBA X and Y, kept when they came without a report: every
  // "P_CFF" line asks, and the coordinate map does not change while a die is read.
  struct LINE_ANSWER {
    int pll_index;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type;
  };
  MEM_UNORDERED_MAP<uint64_t, LINE_ANSWER> m_line_answers;
};

class FABGEN3_GLEVOR_UNIFIED_BUILDER : public FABGEN_UNIFIED_BUILDER {
 public:
  FABGEN3_GLEVOR_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                                 ASMDB_DIRT* dirt);
  ~FABGEN3_GLEVOR_UNIFIED_BUILDER() override;

  // Only boolean 58 of the argument is read (logic-array blocks alone). A second die is built
  // by block builders made afresh.
  ASMDB_DIE* build_asmdb(const DEV_BASIC_INFO* basic_info) override;
  // Reads into the die built last only.
  void read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) override;
  FABGEN3_GLEVOR_UNIFIED_BUILDER* cast_to_glevor_unified_builder() override { return this; }

  // Section readers: each starts on the line that opened its section (or where the
  // previous reader stopped) and leaves the parser on the first line it did not take.
  void read_rba_version_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_blocks_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_tables_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_cram_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_cff_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_dprio_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Members, in this order; every pointer is owned. The IO builder reads m_clocks_builder and
  // m_hssi_builder, the IO and PLL builders m_is_1_spine_device.
  FABGEN3_GLEVOR_CB_BUILDER* m_cb_builder = nullptr;
  FABGEN3_GLEVOR_CLOCKS_BUILDER* m_clocks_builder = nullptr;
  FABGEN3_GLEVOR_IO_BUILDER* m_io_builder = nullptr;
  FABGEN3_VESKA_LAB_BUILDER* m_lab_builder = nullptr;
  FABGEN3_VESKA_MEAB_BUILDER* m_meab_builder = nullptr;
  FABGEN3_VESKA_MAC_BUILDER* m_mac_builder = nullptr;  // built on every device, used but on 297
  FABGEN3_GLEVOR_OPTION_REG_BUILDER* m_option_reg_builder = nullptr;
  FABGEN3_GLEVOR_HSSI_BUILDER* m_hssi_builder = nullptr;
  FABGEN3_GLEVOR_RBA_COORD_MAP* m_rba_coord_map = nullptr;  // also handed to the IO, PLL and clock builders
  FABGEN3_GLEVOR_PLL_BUILDER* m_pll_builder = nullptr;
  uint32_t m_int_data_7 = 0;
  uint32_t m_cram_cols = 0;
  uint32_t m_int_data_7_x_cram_cols = 0;
  uint32_t m_int_data_9 = 0;
  uint32_t m_int_data_11 = 0;
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  bool m_is_1_spine_device = false;  // false on every GLEVOR device

 private:
  // Creates the coordinate map and the block builders, in their fixed order. An exception
  // leaves what was created in place for the caller to release.
  void create_owned_objects();
  // Deletes what the builder owns, in the release order, and nulls the pointers.
  void delete_owned_objects();
  // Gives back the place and route data loaded at construction.
  void release_die_data();

  const DEV_PAD_INFO* m_pad_info = nullptr;  // for the IO builder
  FABGEN3_BUILT_DIE m_built_die;
};

#endif  // FABGEN3_GLEVOR_H
