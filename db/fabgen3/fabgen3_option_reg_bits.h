// The option register's bits as the option-register builders of every family place them: option
// bit n lies at a fixed address, and runs of bits that no group takes become default or forced
// bits of the die.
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

#endif  // FABGEN3_OPTION_REG_BITS_H
