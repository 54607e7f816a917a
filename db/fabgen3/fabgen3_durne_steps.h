// The steps that the DURNE and PELTRA family builders take alike on the DURNE block builders:
// the block descriptions and the group build of the block builders, the "$BLOCKS" kind table
// and its reader, the "$CRAM" chain of the block readers and the "$CFF" step. Each works on a
// family builder that holds the DURNE block builders under their DURNE names.
#ifndef FABGEN3_DURNE_STEPS_H
#define FABGEN3_DURNE_STEPS_H

#include <cstddef>

#include "fabgen3_durne_cb.h"
#include "fabgen3_durne_clocks.h"
#include "fabgen3_durne_dll.h"
#include "fabgen3_durne_dqs.h"
#include "fabgen3_durne_io.h"
#include "fabgen3_durne_mac.h"
#include "fabgen3_durne_meab.h"
#include "fabgen3_durne_mlab.h"
#include "fabgen3_durne_mram.h"
#include "fabgen3_durne_oct.h"
#include "fabgen3_durne_pll.h"
#include "fabgen3_durne_serdes_dpa.h"
#include "fabgen3_durne_tsd.h"
#include "fabgen_unified_base_export.h"

// ---------------------------------------------------------------- build phase

// The block descriptions a die build has made so far, by block type; a type made again is the
// later one. Each is made with count 1 and data types 1 and 2 prepared, and added to the die.
class FABGEN3_DURNE_STEP_DESCRIPTIONS {
 public:
  FABGEN3_DURNE_STEP_DESCRIPTIONS(ASMDB_DIE* die, const char* site) : m_die(die), m_site(site) {}
  void add(const int* types, std::size_t num_types);
  template <std::size_t N>
  void add(const int (&types)[N]) {
    add(types, N);
  }
  // Null for a type not made (or past the table).
  ASMDB_BLOCK_INFO* operator[](int type) const { return type >= 0 && type < NUM_TYPES ? m_by_type[type] : nullptr; }

 private:
  // Block types run past 255 (the transceiver blocks reach 260).
  static constexpr int NUM_TYPES = 512;
  ASMDB_DIE* m_die;
  const char* m_site;  // the tracked allocations' source path
  ASMDB_BLOCK_INFO* m_by_type[NUM_TYPES] = {};
};

// The block types of each build step, in the order their descriptions are made.
extern const int FABGEN3_DURNE_STEP_MLAB[1];
extern const int FABGEN3_DURNE_STEP_MEAB[1];
extern const int FABGEN3_DURNE_STEP_MRAM[1];
extern const int FABGEN3_DURNE_STEP_MAC[1];
extern const int FABGEN3_DURNE_STEP_IO[53];
extern const int FABGEN3_DURNE_STEP_PLL[2];
extern const int FABGEN3_DURNE_STEP_LVDS_CONNECT[3];
extern const int FABGEN3_DURNE_STEP_SERDES_DPA[2];
extern const int FABGEN3_DURNE_STEP_OCT[2];
extern const int FABGEN3_DURNE_STEP_DQS[14];
extern const int FABGEN3_DURNE_STEP_CLOCKS[12];
extern const int FABGEN3_DURNE_STEP_PROG_INV[3];
extern const int FABGEN3_DURNE_STEP_CB[1];
extern const int FABGEN3_DURNE_STEP_TSD[1];
extern const int FABGEN3_DURNE_STEP_DLL[4];

// The steps of the DURNE blocks, each step's descriptions made before its builder call (which
// takes them in its own argument order). `between_mac_and_io` (may be null) runs after the MAC
// step, before the IO step.
template <class FAMILY_BUILDER, class BETWEEN>
void fabgen3_build_durne_block_groups(FAMILY_BUILDER& b, ASMDB_DIE* die, FABGEN3_DURNE_STEP_DESCRIPTIONS& d,
                                      BETWEEN between_mac_and_io) {
  d.add(FABGEN3_DURNE_STEP_MLAB);
  b.m_mlab_builder->build_mlab_groups(die, d[22]);
  d.add(FABGEN3_DURNE_STEP_MEAB);
  b.m_meab_builder->build_meab_groups(die);
  d.add(FABGEN3_DURNE_STEP_MRAM);
  b.m_mram_builder->build_mram_groups(die);
  d.add(FABGEN3_DURNE_STEP_MAC);
  b.m_mac_builder->build_mac_groups(die, d[40]);
  between_mac_and_io();
  d.add(FABGEN3_DURNE_STEP_IO);
  b.m_io_builder->build_io_groups(die, d[142], d[144], d[148], d[145], d[189], d[143], d[186], d[185], d[190], d[197],
                                  d[198], d[199], d[200], d[151], d[212]);
  d.add(FABGEN3_DURNE_STEP_PLL);
  b.m_pll_builder->build_pll_groups(die, d[42], d[44]);
  d.add(FABGEN3_DURNE_STEP_LVDS_CONNECT);
  b.m_clocks_builder->build_clocks_lvds_connect_groups(die, d[95], d[96], d[97]);
  d.add(FABGEN3_DURNE_STEP_SERDES_DPA);
  b.m_serdes_dpa_builder->build_serdes_dpa_groups(die, d[129]);
  d.add(FABGEN3_DURNE_STEP_OCT);
  b.m_oct_builder->build_oct_groups(die, d[99], d[100]);
  d.add(FABGEN3_DURNE_STEP_DQS);
  b.m_dqs_builder->build_dqs_groups(die, d[51], d[196], d[177]);
  d.add(FABGEN3_DURNE_STEP_CLOCKS);
  b.m_clocks_builder->build_clocks_groups(die, d[76], d[81], d[82], d[90], d[88], d[89], d[91], d[92], d[79], d[77],
                                          d[247], d[246]);
  d.add(FABGEN3_DURNE_STEP_PROG_INV);
  b.m_clocks_builder->build_clk_prog_inv_groups(die, d[243], d[244], d[245]);
  d.add(FABGEN3_DURNE_STEP_CB);
  b.m_cb_builder->build_cb_groups(die, d[9]);
  d.add(FABGEN3_DURNE_STEP_TSD);
  b.m_tsd_builder->build_tsd_groups(die);
  d.add(FABGEN3_DURNE_STEP_DLL);
  b.m_dll_builder->build_dll_groups(die, d[47]);
}

// ---------------------------------------------------------------- "$BLOCKS"

// How a family reads the "$BLOCKS" kind table.
struct FABGEN3_BLOCK_KINDS_READING {
  // The six transceiver kinds ("HSSI_PMA_QUAD" ... "HSSI_CORNER_IQ") after the others.
  bool transceiver_kinds;
  // A missing block description is reported at every line of its kind; else where the table
  // says (once before the kind's lines, at each line, both or never).
  bool check_every_line;
  // The "DLL_CLK_SPLIT" lines get their coordinates calculated like the others; else they
  // keep what the parser holds after reading the line.
  bool calculate_dll_clk_split;
};

// From the first line of the section: takes the lines of each kind of the table in table
// order, each line adding its (x, y), or (0, 0) where the table says, to every block
// description of its kind (a missing one gets nothing: "offset_cache != NULL" under
// `report_path`). Stops at the first line no later kind takes, leaving it waiting.
void fabgen3_read_durne_block_kinds(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die,
                                    const FABGEN3_BLOCK_KINDS_READING& how, const char* report_path);

// The kind table (tests): the number of kinds, and the block types a kind's lines fill, in
// the order written (false for a kind past the end).
unsigned fabgen3_durne_num_block_kinds(bool transceiver_kinds);
bool fabgen3_durne_block_kind(unsigned kind, const char*& prefix, const int*& types, unsigned& num_types);

// ---------------------------------------------------------------- "$CRAM" and "$CFF"

// The "$CRAM" block readers of the DURNE blocks, in chain order, each while the one before
// answered that a line is waiting; from the line whose prefix has been read. Answers the last
// reader's answer (true: a line that none took is waiting).
template <class FAMILY_BUILDER>
bool fabgen3_read_durne_cram_chain(FAMILY_BUILDER& b, FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                   ASMDB_DIE* die) {
  bool more = true;
  if (more) more = b.m_mlab_builder->read_rba_cram_mlab(file, parser, die);
  if (more) more = b.m_meab_builder->read_rba_cram_meab(file, parser, die);
  if (more) more = b.m_mram_builder->read_rba_cram_mram(file, parser, die);
  if (more) more = b.m_mac_builder->read_rba_cram_mac(file, parser, die);
  if (more) more = b.m_clocks_builder->read_rba_cram_clockspine(file, parser, die);
  if (more) more = b.m_serdes_dpa_builder->read_rba_cram_serdes_dpa(file, parser, die);
  if (more) more = b.m_oct_builder->read_rba_cram_oct(file, parser, die);
  if (more) more = b.m_cb_builder->read_rba_cram_cb(file, parser, die);
  if (more) more = b.m_tsd_builder->read_rba_cram_tsd(file, parser, die);
  if (more) more = b.m_clocks_builder->read_rba_cram_clockspine_prog_invert(file, parser, die);
  if (more) more = b.m_dll_builder->read_rba_cram_dll(file, parser, die);
  if (more) more = b.m_dqs_builder->read_rba_cram_dqs(file, parser, die);
  if (more) more = b.m_io_builder->read_rba_cram_io(file, parser, die);
  if (more) more = b.m_dqs_builder->read_rba_cram_leveling(file, parser, die);
  if (more) more = b.m_pll_builder->read_rba_cram_pll(file, parser, die);
  return more;
}

// Steps over the one "$CFF" line: its prefix and one token, then the next line's prefix. An
// empty section has neither: the first read met the next section's name (or the end), and a
// second read would take that section's first line. Answers whether the section had a line.
bool fabgen3_step_over_cff_line(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser);

#endif  // FABGEN3_DURNE_STEPS_H
