// The transceiver AUX block (block type 71, one instance per DEV element 589) of the quad-based
// transceiver families: its nine groups and its "H_CFF_PMA_AUX" reader, as one group table and
// one rule table shared by the families. A family gives the source path its reports carry and
// its own step for the interface words ("WRPBCKSELIN", "PMASELIN").
#ifndef FABGEN3_HSSI_AUX_H
#define FABGEN3_HSSI_AUX_H

#include <cstdint>
#include <string>

#include "fabgen3_hssi.h"

// The family's interface step: the bit is code bit `code_bit` (0 "WRPBCKSELIN", 1 "PMASELIN")
// of the AUX interface group of the block with this icd index (at `instance`; -1 when the
// index scheme could not place the block, reported there).
using FABGEN3_HSSI_AUX_INTERFACE_BIT = void (*)(FABGEN3_HSSI_BUILDER& builder, ASMDB_DIE* die, const std::string& name,
                                                int bit_address, uint32_t icd_index, int instance, unsigned code_bit);

// The family's RPI step: the RPI bit `rpi_name` (the bit name with the family's prefix) of the
// block with this icd index.
using FABGEN3_HSSI_AUX_RPI_BIT = void (*)(FABGEN3_HSSI_BUILDER& builder, ASMDB_DIE* die, const std::string& rpi_name,
                                          uint32_t icd_index, uint32_t rpi_index, int bit_address);

// What an AUX bit name asks for.
enum FABGEN3_HSSI_AUX_ACTION {
  FABGEN3_HSSI_AUX_RPI,               // "AUX_" + the name through the RPI table
  FABGEN3_HSSI_AUX_INTERFACE,         // the family's interface step with `code_bit`
  FABGEN3_HSSI_AUX_NOTHING,           // known, no target
  FABGEN3_HSSI_AUX_DUMB,              // the DUMB group's bit
  FABGEN3_HSSI_AUX_DEFAULT_IF_0,      // number below `bound`; number 0: a default bit
  FABGEN3_HSSI_AUX_DEFAULT_AND_DUMB,  // a default bit, then the DUMB group's bit
  FABGEN3_HSSI_AUX_STD_BIT,           // number below `bound`: that bit of the STD group's code
};
struct FABGEN3_HSSI_AUX_RULE {
  const char* word;
  FABGEN3_HSSI_AUX_ACTION action;
  int type;
  unsigned code_bit;  // FABGEN3_HSSI_AUX_INTERFACE
  unsigned bound;
};
// The calibration rule of an AUX bit name ("RATB_EN" to "NU", in test order: the rules after
// the RPI and interface words), for a family whose chain places those words before; null: none.
const FABGEN3_HSSI_AUX_RULE* fabgen3_hssi_aux_calibration_rule_of(const std::string& name);
// The nine AUX groups on block type 71, each with `count` instances.
void fabgen3_build_hssi_aux_groups(ASMDB_DIE* die, unsigned count);

// The nine AUX groups, each counting the die's AUX blocks (0 without the element, reported).
void fabgen3_build_hssi_aux_groups(ASMDB_DIE* die, const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                   const char* path);
// Reads the run of "H_CFF_PMA_AUX" lines at the current line; whether lines remain. A line
// whose index text names no AUX block keeps its reports and default bits (a default bit is
// the address's, not the block's) and writes nothing into a block's instance. An RPI bit is
// named by the bit name after `rpi_prefix` and goes to `rpi_bit` (null: the base's
// handle_rpi_bit).
bool fabgen3_read_rba_cff_aux(FABGEN3_HSSI_BUILDER& builder, FABGEN_RBA_FILE& file,
                              FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const char* path,
                              FABGEN3_HSSI_AUX_INTERFACE_BIT interface_bit, const char* rpi_prefix = "AUX_",
                              FABGEN3_HSSI_AUX_RPI_BIT rpi_bit = nullptr);
// Reads the run of `cff_name` lines at the current line, each of `tokens` tokens that say
// nothing: the line's bit is a default bit of the die. Whether lines remain.
bool fabgen3_read_rba_cff_default_bits(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                       const char* cff_name, unsigned tokens);

// The report of a "$CFF" bit number at or past `bound` (1 to 5 and 10), as the transceiver
// block readers give it.
const char* fabgen3_cff_index_bound_text(unsigned bound);

#endif  // FABGEN3_HSSI_AUX_H
