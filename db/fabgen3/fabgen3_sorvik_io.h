// SORVIK IO builder: the pads and IO cells of a SORVIK die, derived from the BROMIX IO builder
// (whose operations of the same names it hides). So far it holds what the SORVIK family
// builder calls: construction from the family's maps, the build phase and the three readers,
// which take the lines of their own kinds; its pad model, groups and line handlers come with
// the SORVIK IO issues.
#ifndef FABGEN3_SORVIK_IO_H
#define FABGEN3_SORVIK_IO_H

#include <cstdint>

#include "fabgen3_bromix_io.h"

// How the PLL interconnect lines of one LVDS PLL reach it.
enum FABGEN3_PLL_LEIM_TYPE : int32_t {
  FABGEN3_PLL_LEIM_TYPE_HIO = 1,
  FABGEN3_PLL_LEIM_TYPE_VIO = 2,
};

class FABGEN3_SORVIK_IO_BUILDER : public FABGEN3_BROMIX_IO_BUILDER {
 public:
  // Keeps the seven pointers (it owns none of their objects); the base starts empty, so no
  // pad table is written.
  FABGEN3_SORVIK_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                            ASMDB_DIRT_INNER* dirt, FABGEN_UNIFIED_BUILDER* unified_builder,
                            FABGEN3_BROMIX_ADDRESS_MAP* addr_map, FABGEN3_BROMIX_RBA_COORD_MAP* rba_coord_map);

  // Build phase: every IO-side group.
  void build_io_groups(ASMDB_DIE* die);
  void build_oct_calibration_archgroups(ASMDB_DIE* die);
  void build_oct_calibration_interface_archgroups(ASMDB_DIE* die, unsigned lines, unsigned first_stage,
                                                  unsigned second_stage);
  void build_oct_logic_archgroups(ASMDB_DIE* die);
  void build_sorvik_cb_archgroups(ASMDB_DIE* die);

  // A PLL clock-output pad: booleans 14 and 10 set.
  bool is_pllclkout_pad(DEV_PAD* pad);

  // "$CRAM" reader (chain protocol): the clock-mux, first-stage and second-stage IO runs.
  bool read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$CFF" reader (chain protocol): the DCD configuration, DQS logic, buffer configuration,
  // LVDS and DLL runs.
  bool read_rba_cff_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // "$CFF" reader (chain protocol): the on-chip termination lines ("O_CFFOCT").
  bool read_rba_cff_oct(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // One entry per LVDS PLL while the "$CRAM" reader runs; null otherwise.
  FABGEN3_PLL_LEIM_TYPE* m_pll_leim_types = nullptr;
};

#endif  // FABGEN3_SORVIK_IO_H
