// VESKA LAB block builder: its arch groups and its $CRAM reader. Reused by NIXOR and GLEVOR.
#ifndef FABGEN3_VESKA_LAB_H
#define FABGEN3_VESKA_LAB_H

#include "fabgen3_line_memo.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_VESKA_RBA_LEIM_MAP;

class FABGEN3_VESKA_LAB_BUILDER {
 public:
  virtual ~FABGEN3_VESKA_LAB_BUILDER() {}

  // Build phase: every LAB arch group, added to the die (block description already added).
  void build_lab_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info);
  // $CRAM reader (chain protocol): takes the runs of lines it owns; true while a line of
  // the section that it did not take is waiting.
  bool read_rba_cram_lab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Filled in by the family builder.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;

 private:
  // Sizes of one LAB, computed afresh by each operation from the die's element counts.
  struct LAB_SIZES {
    unsigned num_le = 0;           // LEs on the die
    unsigned num_lab = 0;          // LABs on the die
    unsigned num_le_per_lab = 0;   // 0 when the die has no LABs
    unsigned num_pia_lines = 0;    // PIA lines feeding one LAB
    unsigned num_input_lines = 0;  // inputs of a LAB input mux: PIA lines, then the LEs' outputs
  };
  LAB_SIZES get_lab_sizes() const;

  // Steps of the build phase.
  void build_le_tables(ASMDB_DIE* die, const LAB_SIZES& sizes, ASMDB_LABELED_SIMPLE_MUX*& abs_to_loc,
                       ASMDB_LABELED_SIMPLE_MUX*& to_lab);
  void build_input_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info, const LAB_SIZES& sizes,
                          ASMDB_LABELED_SIMPLE_MUX* abs_to_loc, ASMDB_LABELED_SIMPLE_MUX* to_lab);

  // Reader phases; each returns the section flag after its last line.
  struct READ_STATE;
  bool read_leim_1_lines(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, READ_STATE& state);
  // What a first-stage line's text sets: its LE number, input letter (-1: none) and the
  // entries of the line-index triple it names (bit n of set_entries: entry n).
  struct LEIM_1_TEXT {
    int le_number = 0;
    int letter = -1;
    unsigned set_entries = 0;
    unsigned entries[3] = {0, 0, 0};
  };
  bool decode_leim_1_text(FABGEN_RBA_FILE& file, READ_STATE& state, LEIM_1_TEXT& out);
  void fill_input_holes(READ_STATE& state);
  bool read_leim_2_lines(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, READ_STATE& state,
                         bool is_2b);
  bool read_clkmux_lines(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, READ_STATE& state);
  bool read_lut_lines(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, READ_STATE& state);
  bool read_lemode_lines(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, READ_STATE& state);
  bool read_sec_lines(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, READ_STATE& state);

  // First-stage texts decoded so far, kept from file to file (cleared before each): a LAB's
  // description has some 400 first-stage lines.
  FABGEN3_LINE_MEMO<LEIM_1_TEXT, 2048> m_leim_1_memo;
};

#endif  // FABGEN3_VESKA_LAB_H
