// BROMIX DLL builder: the delay-locked loops (element 394) and their two offset controls each
// (element 626, Z 1 and Z 2 at the DLL's place), all of block type 47. It builds the DLL's own
// 28 groups with their code maps and default, the 17 interface LEIM groups through which core
// LAB lines reach the DLL's reset, up/down, up/down-enable and offset-control inputs (built
// from the IO builders' build phase), and places their bits from the IO "$CRAM" reader's
// interconnect lines and the "DDR_CFF_DLL" lines of "$CFF". Reused by SORVIK and MOLTA; a
// plain record that the family builder fills, holding no state of its own.
#ifndef FABGEN3_BROMIX_DLL_H
#define FABGEN3_BROMIX_DLL_H

#include <string>

#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_ADDRESS_MAP;

class FABGEN3_BROMIX_DLL_BUILDER {
 public:
  // The interface groups; entry i of the caller's index-cache vector serves group i.
  static constexpr unsigned NUM_INTERFACE_GROUPS = 17;

  // Build phase: the DLL's own groups and default; the delay-chain codes follow the family.
  void build_dll_groups(ASMDB_DIE* die);
  // Build phase: the interface groups over `num_lab_lines` LAB lines, with
  // `num_first_stage` first-stage and `num_second_stage` second-stage settings.
  void build_dll_interface_archgroups(ASMDB_DIE* die, unsigned num_lab_lines, unsigned num_first_stage,
                                      unsigned num_second_stage);
  // A first-stage interconnect line into a DLL input: its three LAB lines (-1 where a position
  // is empty) take the first-stage setting that the input's cache gives the triple. The two
  // names and the last number are not read.
  void handle_dll_input_leim_1(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                               const std::string& destination, std::string*, std::string*, unsigned* line_index,
                               MEM_VECTOR<FABGEN_MUX_INDEX_CACHE*>& dll_index_cache, unsigned);
  // A second-stage interconnect line: the number in the source name is its setting.
  void handle_dll_input_leim_2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                               const std::string& destination, std::string source);
  // After the "$CRAM" lines: every LAB line that feeds no DLL input becomes a hole of the
  // interface groups; each group should have `num_unused_lab_lines` of them.
  void fill_in_half_populated_leim_archgroup(ASMDB_DIE* die, unsigned num_unused_lab_lines);
  // "$CFF" reader (chain protocol): the consecutive "DDR_CFF_DLL" lines, whose X and Y are an
  // address-map position.
  bool read_rba_cff_dll(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
  FABGEN3_BROMIX_ADDRESS_MAP* m_addr_map = nullptr;
};

#endif  // FABGEN3_BROMIX_DLL_H
