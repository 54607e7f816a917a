// The option register's bits as the option-register builders of every family place them: option
// bit n lies at a fixed address, and runs of bits that no group takes become default or forced
// bits of the die. One engine makes the groups from rows; the families share the register's
// first groups and give the rest as rows of their own.
#ifndef FABGEN3_OPTION_REG_BITS_H
#define FABGEN3_OPTION_REG_BITS_H

#include "asmdb_export.h"

// Option bit n (0 to 255) lies at this address + n.
constexpr unsigned FABGEN3_OPTION_REG_BASE = 0x88000000u;

inline int fabgen3_option_bit_address(unsigned bit) { return static_cast<int>(FABGEN3_OPTION_REG_BASE + bit); }

// A run of option bits, first to last, that become default or forced bits of the die.
struct FABGEN3_OPTION_DIE_BITS {
  bool forced;  // else default
  unsigned first;
  unsigned last;
};

inline void fabgen3_add_option_die_bits(ASMDB_DIE* die, const FABGEN3_OPTION_DIE_BITS& bits) {
  for (unsigned bit = bits.first; bit <= bits.last; ++bit) {
    if (bits.forced)
      die->add_forced_bit(fabgen3_option_bit_address(bit));
    else
      die->add_default_bit(fabgen3_option_bit_address(bit));
  }
}

// The group of a row: none (die bits only), one plain bit, an encoded mux, an encoded mux
// mapped through an aux mux of settings, or one mapped through a map keyed by setting.
enum FABGEN3_OPTION_SHAPE {
  FABGEN3_OPTION_NONE,
  FABGEN3_OPTION_DUMB,
  FABGEN3_OPTION_ENCODED,
  FABGEN3_OPTION_MAPPED,
  FABGEN3_OPTION_STLMAP
};

// Code of an aux entry (setting or map key) of a mapped or STLMAP group, in the order written.
struct FABGEN3_OPTION_CODE {
  unsigned setting;
  int code;
};

// One option group (FABGEN3_OPTION_NONE: die bits only): its option bits in the order of its
// mux bits, then its default setting and its die bits.
struct FABGEN3_OPTION_ROW {
  const char* name;  // progress-log text
  bool flush;        // followed by std::endl; else the text ends in its own line end
  int type;
  FABGEN3_OPTION_SHAPE shape;
  bool flag;              // DUMB polarity
  unsigned aux_settings;  // mapped groups
  const FABGEN3_OPTION_CODE* codes;
  unsigned num_codes;
  const unsigned* bits;  // option bit of each mux bit (the one bit of a DUMB group)
  unsigned num_bits;
  int default_setting;  // -1: none
  const FABGEN3_OPTION_DIE_BITS* die_bits;
  unsigned num_die_bits;
};

// Codes of "OPTION_REG_USE_ERROR_DETECT", per setting: every family's.
extern const FABGEN3_OPTION_CODE FABGEN3_OPTION_ERROR_DETECT_CODES[3];

// Each row in order: creates its group, adds it to the die, places its codes and bits, then
// adds its default setting and die bits.
void fabgen3_build_option_rows(ASMDB_DIE* die, const FABGEN3_OPTION_ROW* rows, unsigned num_rows);

// The groups every family's register begins with, through "OPTION_REG_SELECT_CRC_FREQUENCY_DIVIDER"
// (whose die bits follow as the family's): the family gives its "OPTION_REG_USE_ERROR_DETECT"
// row, whose second bit differs.
void fabgen3_build_first_option_rows(ASMDB_DIE* die, const FABGEN3_OPTION_ROW& error_detect);

// The twelve groups of the register whose second error-detect bit is 92 (VESKA, NIXOR,
// GLEVOR), with the die bits up to 127; each family adds its bits from 128 on.
void fabgen3_build_option_rows_to_127(ASMDB_DIE* die);

#endif  // FABGEN3_OPTION_REG_BITS_H
