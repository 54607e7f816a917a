// VESKA MAC block builder: its arch groups and its $CRAM reader. Reused by NIXOR and GLEVOR.
#ifndef FABGEN3_VESKA_MAC_H
#define FABGEN3_VESKA_MAC_H

#include <string>

#include "fabgen_unified_base_export.h"

class FABGEN3_VESKA_RBA_LEIM_MAP;

class FABGEN3_VESKA_MAC_BUILDER {
 public:
  virtual ~FABGEN3_VESKA_MAC_BUILDER() {}

  // Build phase: the row tables "row_abs2loc" and "row2mac", then every MAC arch group,
  // added to the die (block description already added).
  void build_mac_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info);
  // $CRAM reader (chain protocol): takes the runs of lines it owns; true while a line of
  // the section that it did not take is waiting.
  bool read_rba_cram_mac(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // Completes one PIA-input group after its lines are read: every LAB line that the file
  // connected to no first-stage bit becomes a hole (-2) in the aux and selection mux.
  void fill_in_half_populated_pia_input_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

  // Filled in by the family builder.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;

 private:
  // Tokens of the line being read; kept across lines so a line costs no allocation.
  struct LINE_TOKENS {
    std::string name;
    std::string sources[3];
    std::string nodes[3];
    std::string destinations[2];
    std::string polarities[2];
  };

  void build_row_tables(ASMDB_DIE* die, ASMDB_LABELED_SIMPLE_MUX*& row_abs2loc, ASMDB_LABELED_SIMPLE_MUX*& row2mac);
  // The PIA-input group that a LEIM mux id addresses; null (with the reports the mux id
  // calls for) when it addresses none.
  ASMDB_ARCH_GROUP_CALC* find_leim_group(ASMDB_DIE* die, unsigned mux_id);
  void read_leim_1_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                        FABGEN3_VESKA_RBA_LEIM_MAP& leim_map, FABGEN_MUX_INDEX_CACHE* caches, unsigned num_pia_lines,
                        LINE_TOKENS& tokens);
  void read_leim_2_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                        FABGEN3_VESKA_RBA_LEIM_MAP& leim_map, bool is_2b, LINE_TOKENS& tokens);
  void read_slct_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& name);
  void read_sec_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& name);
  void read_clkmux_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& destination,
                        const std::string& source);
};

#endif  // FABGEN3_VESKA_MAC_H
