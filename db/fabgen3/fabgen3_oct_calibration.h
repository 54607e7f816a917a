// The OCT calibration blocks (block type 99, one instance per block) that the VESKA and GLEVOR
// IO builders make alike: the thirteen calibration groups, the two interface groups that feed
// the blocks' user clock and clear, what each "OCT_CFF" bit name sets, and which interface an
// interconnect destination name feeds. How a line finds its block, and how many blocks there
// are, is the family's.
#ifndef FABGEN3_OCT_CALIBRATION_H
#define FABGEN3_OCT_CALIBRATION_H

#include <string>

#include "asmdb_export.h"

// The calibration groups, in their order of creation, each with `num_blocks` instances, and
// their two default settings. Allocations carry `path`.
void fabgen3_build_oct_calibration_groups(ASMDB_DIE* die, unsigned num_blocks, const char* path);
// The user clock (1023) and clear (1028) interface groups: a first stage of `num_first_stage`
// bits over `num_lab_lines` lines, the selection mux numbering the lines, and a second stage of
// two bits.
void fabgen3_build_oct_interface_groups(ASMDB_DIE* die, unsigned num_blocks, unsigned num_lab_lines,
                                        unsigned num_first_stage, const char* path);
// Group type of an interface destination name: 1028 when it names the clear ("OCTNCLRUSR"),
// else 1023 when it names the clock ("OCTCLKUSR"), else 0.
int fabgen3_oct_interface_group_type(const std::string& name);

// What an "OCT_CFF" bit name sets: the block's bit of a DUMB group, a fixed bit, or the bit
// the number at the end of the name gives, of mux 0 of an STD group.
enum FABGEN3_OCT_CFF_BIT { FABGEN3_OCT_BIT_INSTANCE, FABGEN3_OCT_BIT_FIXED, FABGEN3_OCT_BIT_FROM_NAME };
struct FABGEN3_OCT_CFF_ROW {
  bool exact;  // the name is the text (else: contains it)
  const char* text;
  int type;
  FABGEN3_OCT_CFF_BIT bit_mode;
  unsigned bit;
};
// The first row, in the table's order, that the name matches; null for none.
const FABGEN3_OCT_CFF_ROW* fabgen3_find_oct_cff_row(const std::string& bit_name);

#endif  // FABGEN3_OCT_CALIBRATION_H
