// The PLL builder shared by the VESKA, NIXOR, BROMIX, SORVIK and MOLTA families: PLL arch
// groups, PLL input interconnect groups and the PLL $CFF readers. The PLL input signals they
// find those groups by are family-free (fabgen3_pll_input_signals.h).
#ifndef FABGEN3_BROMIX_PLL_H
#define FABGEN3_BROMIX_PLL_H

#include <string>

#include "fabgen3_pll_input_signals.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_VESKA_RBA_COORD_MAP;
class FABGEN3_BROMIX_RBA_COORD_MAP;

// ---------------------------------------------------------------- PLL input signals

// Input interconnect groups per PLL (one per signal, type and index).
constexpr unsigned NUM_VESKA_PLL_LEIM_SIGNALS = 13;
constexpr unsigned NUM_BROMIX_LVDS_PLL_LEIM_SIGNALS = 15;
constexpr unsigned NUM_BROMIX_GENERAL_PLL_LEIM_SIGNALS = 19;
constexpr unsigned NUM_SORVIK_LVDS_PLL_LEIM_SIGNALS = 14;

// ---------------------------------------------------------------- groups without block description

// PLL groups that name their block type and have one instance per PLL, without a block
// description (GLEVOR): plain bits are DUMB groups, fields STD groups with an encoded or a
// mapped mux. Block type 42 is the fast kind, 44 the general one.
enum FABGEN3_STD_PLL_ROWS {
  FABGEN3_STD_PLL_INVERTERS,        // 15 input inversion and enable groups
  FABGEN3_STD_PLL_DELAYS,           // 9 delay chains
  FABGEN3_STD_PLL_ANALOG,           // charge pump and loop filter
  FABGEN3_STD_PLL_USAGE_MODE,       // 693; setting 7 exists on fast PLLs only
  FABGEN3_STD_PLL_FEEDBACK_SELECT,  // 739, default setting 0
  FABGEN3_STD_PLL_DPA_DIVIDER,      // 2380
};
// The groups every PLL has, with `num_counters` output counters; the M-counter input mux has
// ten settings (setting 9 only on fast PLLs) and the voltage regulator (2541) is 6 bits wide
// on fast PLLs, 4 on general ones.
void fabgen3_build_std_pll_common_groups(ASMDB_DIE* die, unsigned num_plls, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                         unsigned num_counters);
void fabgen3_build_std_pll_groups(ASMDB_DIE* die, unsigned num_plls, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                  FABGEN3_STD_PLL_ROWS rows);
// The 13 input interconnect groups (first stage over the "HIOL" lab lines, 2-bit second stage).
void fabgen3_build_std_pll_leim_groups(ASMDB_DIE* die, unsigned num_plls, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

// "$CFF" PLL bits of the groups without block description: the current line's bit, named
// `bit_name` and owned by `field_name`, goes to instance `pll_index` of the groups of
// `block_type`; reports carry `path`. A line with no PLL (index -1) or no group for it writes
// nothing. The common bits (control, lock detect, regulator, VCO): true when recognised.
bool fabgen3_read_std_common_pll_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, const std::string& bit_name,
                                     const std::string& field_name, int pll_index,
                                     ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const char* path);
// The others (DPA divider, SO, counters, usage mode, delays, inputs, loop filter); a bit no
// rule knows is reported as "Unexpected RBA LVDS PLL Bit: <bit>, <owner>".
void fabgen3_read_std_pll_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, const std::string& bit_name,
                              const std::string& field_name, int pll_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                              const char* path);

// ---------------------------------------------------------------- the builder

class FABGEN3_BROMIX_PLL_BUILDER {
 public:
  // Common PLL bits of a $CFF line (enable, regulator, range detector, lock, self reset,
  // test clock, VCO phase control, divide-by-2). True when the line is consumed.
  bool read_common_rba_cff_pll(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, std::string bit_name,
                               std::string field_name, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // Build phase, BROMIX, SORVIK, MOLTA: groups of one PLL kind beyond the common ones.
  void build_common_bromix_pll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info,
                                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned num_counters);
  // Build phase, all five families: the groups every PLL has, with `num_counters` output
  // counters.
  void build_common_pll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                               unsigned num_counters);
  // BROMIX PLL bits beyond the common ones (counters, delays, usage mode, loop filter,
  // charge pump). True when the line is consumed.
  bool read_common_bromix_rba_cff_pll(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, std::string bit_name,
                                      std::string field_name, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // $CFF readers of BROMIX, SORVIK and MOLTA (chain protocol, on the CFF name): the
  // "SW_P_CFF_TB" lines (top/bottom PLLs, block type 44) and the "SW_P_CFF_LR" lines
  // (left/right PLLs, block type 42).
  bool read_bromix_rba_cff_pll_v(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);
  bool read_bromix_rba_cff_pll_h(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);
  // $CFF reader of VESKA and NIXOR (chain protocol, on the CFF name): the "SW_P_CFF" lines.
  bool read_veska_rba_cff_pll(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);
  // One PLL input interconnect group of type `group_type` and index `index` (-1: none)
  // for `num_plls` PLLs of block type 42 ("HIOR" lines) or 44 ("VIO" lines).
  void build_bromix_pll_leim(ASMDB_DIE* die, unsigned num_plls, ASMDB_ARCH_GROUP_TYPE group_type,
                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int index);
  // Build phase, BROMIX, SORVIK, MOLTA: every PLL group of both PLL kinds. SORVIK passes
  // no general PLL block description.
  void build_bromix_pll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* lvds_block_info, ASMDB_BLOCK_INFO* general_block_info,
                               FABGEN3_BROMIX_RBA_COORD_MAP* coord_map);
  // One PLL input interconnect group for the PLLs of a VESKA or NIXOR die ("HIOL" lines,
  // one instance per PLL the map has indexed); `block_info` is not consulted.
  void build_veska_pll_leim(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info, FABGEN3_VESKA_RBA_COORD_MAP* coord_map,
                            ASMDB_ARCH_GROUP_TYPE group_type, int index);
  // Build phase, VESKA and NIXOR: the PLL groups of block type 42.
  void build_veska_pll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info, FABGEN3_VESKA_RBA_COORD_MAP* coord_map);

  // Filled in by the owning family builder, in this order. The owner is set by VESKA and
  // NIXOR and null for BROMIX, SORVIK and MOLTA.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
  FABGEN_UNIFIED_BUILDER* m_unified_builder = nullptr;
};

// The output counter of a counter bit name: the number from its third character on ("CR3HI5"
// counter 3, "CR10HI5" counter 10; a number past a million is held there). False when the
// third character is no digit; the counter is then that character less '0', compared unsigned
// (past every counter).
bool fabgen3_pll_counter_number(const std::string& bit_name, unsigned* counter);

// ---------------------------------------------------------------- DURNE and PELTRA

// The PLL engine as the DURNE PLL builder (which PELTRA uses unchanged) drives it: block type
// 42 holds the left/right PLLs ("DURNE_LR_FPLL" lines), 44 the top/bottom ones
// ("DURNE_TB_GPLL"). Reports of the reading helpers carry the caller's source path.

// Build phase: the groups every PLL block type has, with `num_counters` output counters; the
// delay chains of counters C7 to C9 with 10 counters, the LVDS output delays otherwise.
void fabgen3_build_durne_common_pll_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info,
                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned num_counters);
// Build phase: the usage modes, the DPA divider (block type 42) and the external-clock groups
// (two on 42, six on 44).
void fabgen3_build_durne_pll_block_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* lr_pll_info, ASMDB_BLOCK_INFO* tb_pll_info);
// Reading phase: the current line's bit as mux bit `bit` of the CALC group (type, index, block
// type). A missing group takes nothing; a bit past its mux is reported and not written.
void fabgen3_set_pll_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, int type, int index,
                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned bit, const char* path);
// A calculated default bit at the current line's address on the block type's description;
// nothing when the die holds none.
void fabgen3_add_pll_default_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die,
                                 ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, bool value);
// The clock-switch bit n of a line (the same for every family): false when n is above 7.
bool fabgen3_read_pll_so_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, unsigned n,
                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
// The loop-filter, charge-pump, range-detector, regulator, lock, VCO, compensation-delay and
// usage-mode bits of a DURNE line, bit number n: true when a rule takes the name. A number
// past a rule's range is reported and writes nothing.
bool fabgen3_read_durne_pll_rule_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, const std::string& bit_name,
                                     unsigned n, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const char* path);
// The "CR_IN" bit n of a DURNE line (0 to 39 on block type 42, 0 to 56 on 44; the same tables
// as BROMIX's left/right and top/bottom PLLs): false, with nothing written, past the table.
bool fabgen3_read_durne_pll_input_bit(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die, unsigned n,
                                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

#endif  // FABGEN3_BROMIX_PLL_H
