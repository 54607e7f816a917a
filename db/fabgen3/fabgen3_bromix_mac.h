// BROMIX MAC block builder: the DSP arch groups (block type 40) with the row tables
// "row_abs2loc" and "row2mac", and their "$CRAM" reader. Reused by SORVIK and MOLTA.
#ifndef FABGEN3_BROMIX_MAC_H
#define FABGEN3_BROMIX_MAC_H

#include <string>
#include <string_view>

#include "fabgen3_die_group_list.h"
#include "fabgen3_input_holes.h"
#include "fabgen3_line_memo.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_MAC_BUILDER {
 public:
  virtual ~FABGEN3_BROMIX_MAC_BUILDER() {}

  // Build phase: the two row tables, then the 345 MAC arch groups with their default
  // settings, added to the die (block description 40 already added).
  void build_mac_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info);
  // "$CRAM" reader (chain protocol): takes its four runs of lines in order; true while a
  // line of the section that it did not take is waiting.
  bool read_rba_cram_mac(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // Completes one input group after the first-stage lines: every LAB line that no
  // first-stage bit reaches becomes a hole (-2) in the aux and selection mux, and the hole
  // count is checked against half the LAB lines. A group the die lacks is passed over.
  void fill_in_half_populated_pia_input_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // The same on a group already found (null: nothing), with the LAB line count given.
  void fill_in_half_populated_pia_input_group(ASMDB_ARCH_GROUP_CALC* group, unsigned num_pia_lines);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;

 private:
  // Tokens of the line being read; kept across lines so a line costs no allocation.
  // The tokens of one line, read in place (valid until the next line is read).
  struct LINE_TOKENS {
    std::string_view line_names[3];
    std::string_view node_names[3];
    std::string_view destination;
    std::string_view source;
    std::string_view bit_name;
  };

  void build_row_tables(ASMDB_DIE* die, ASMDB_LABELED_SIMPLE_MUX*& row_abs2loc, ASMDB_LABELED_SIMPLE_MUX*& row2mac);
  // The input group of a LEIM line, with the row argument and (when `caches` is given) the
  // index cache of its class; null when the line reaches no group.
  ASMDB_ARCH_GROUP_CALC* find_leim_group(ASMDB_DIE* die, unsigned leim_id, std::string_view destination, unsigned row,
                                         unsigned& row_argument, FABGEN_MUX_INDEX_CACHE* caches,
                                         FABGEN_MUX_INDEX_CACHE*& cache);
  // What a first-stage line writes besides its address; no group: nothing.
  struct LEIM_1_WRITES {
    ASMDB_ARCH_GROUP_CALC* group = nullptr;
    unsigned row_argument = 0;
    unsigned setting = 0;
    unsigned kept[3] = {0, 0, 0};  // the line of each node whose aux and selection entries are written
  };
  // A MAC block's description has about a thousand first-stage lines.
  using MAC_LEIM_1_MEMO = FABGEN3_LINE_MEMO<LEIM_1_WRITES, 2048>;
  void decode_leim_1_line(FABGEN_RBA_FILE& file, ASMDB_DIE* die, FABGEN_MUX_INDEX_CACHE* caches, unsigned num_pia_lines,
                          LINE_TOKENS& tokens, LEIM_1_WRITES& writes);
  void read_leim_1_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                        FABGEN_MUX_INDEX_CACHE* caches, unsigned num_pia_lines, LINE_TOKENS& tokens,
                        MAC_LEIM_1_MEMO& memo);
  void read_leim_2_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                        LINE_TOKENS& tokens);
  void read_rowslct_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                         LINE_TOKENS& tokens);
  void read_clkmux_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                        LINE_TOKENS& tokens);

  // Kept from file to file: the first-stage memo (cleared before each file) and the input
  // groups the hole filling completes, in its order.
  MAC_LEIM_1_MEMO m_leim_1_memo;
  FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_CALC> m_fill_in_groups;
};

// The input group of a control signal of the MAC block by its letter ('A' to 'I') and row;
// null when the letter and row name none. Sets the row argument to 0.
ASMDB_ARCH_GROUP_CALC* fabgen_find_bromix_mac_smux_arch_group(ASMDB_DIE* die, char letter, unsigned row,
                                                              unsigned& row_argument);
// The programmable inverter of a control signal by its index (0 to 5) and row; null when
// they name none. Sets the row argument to 0.
ASMDB_ARCH_GROUP_CALC* fabgen_find_bromix_mac_invert_arch_group(ASMDB_DIE* die, unsigned index, unsigned row,
                                                                unsigned& row_argument);

#endif  // FABGEN3_BROMIX_MAC_H
