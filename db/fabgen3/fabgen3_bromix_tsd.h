// BROMIX temperature-sensing-diode builder: the TSD's one-bit controls, its calibration
// temperature, clock divider and offset code groups and its eleven interface LEIM groups (core
// LAB lines of the "HIOR" row to the user clock, clear, clock enable, comparator test output,
// feedback control and six offset inputs), all of block type 135; the interconnect lines
// that place the interface bits and the TSD "$CFF" reader. Used by BROMIX and MOLTA; the IO
// builder completes the interface groups (fill_in_half_populated_tsd_leim_archgroups).
#ifndef FABGEN3_BROMIX_TSD_H
#define FABGEN3_BROMIX_TSD_H

#include <string>

#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_TSD_BUILDER {
 public:
  // The offset inputs 0 to 5 of the interface groups; the caller keeps one cache for each.
  static constexpr unsigned NUM_OFFSET_INPUTS = 6;

  virtual ~FABGEN3_BROMIX_TSD_BUILDER() {}

  // Build phase: every TSD group.
  void build_tsd_groups(ASMDB_DIE* die);
  // One single-instance interface LEIM group of the mapped shape.
  void build_interface_leim_archgroup(ASMDB_DIE* die, int index, ASMDB_ARCH_GROUP_TYPE type,
                                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned num_lab_lines,
                                      unsigned num_first_stage, unsigned num_second_stage);
  // An interconnect line into the TSD: a first-stage line gives its three LAB lines (-1 where
  // a position is empty), a second-stage line null and its setting. The caches number the
  // first-stage triples of each signal; `offset_caches` holds NUM_OFFSET_INPUTS. The unnamed
  // number is not read.
  void handle_tsd_interface_leim(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                 const std::string& func_name, unsigned, unsigned* line_indices, unsigned setting,
                                 FABGEN_MUX_INDEX_CACHE& clkusr_cache, FABGEN_MUX_INDEX_CACHE& nclrusr_cache,
                                 FABGEN_MUX_INDEX_CACHE& clkenusr_cache, FABGEN_MUX_INDEX_CACHE& compout_test_cache,
                                 FABGEN_MUX_INDEX_CACHE& fdbk_ctrl_fromcore_cache,
                                 FABGEN_MUX_INDEX_CACHE** offset_caches);
  // "$CFF" reader (chain protocol): takes the consecutive lines whose CFF name contains
  // "T_CFFADCTSD" (not only those equal to it).
  bool read_rba_cff_tsd(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_BROMIX_TSD_H
