// The block descriptions of the logic-array, memory, DSP and PLL blocks as the families that
// build the VESKA block builders (VESKA, NIXOR, GLEVOR; SORVIK for its memory and DSP blocks)
// create them in their build phase.
#ifndef FABGEN3_BLOCK_DESCRIPTIONS_H
#define FABGEN3_BLOCK_DESCRIPTIONS_H

#include <cstdint>

#include "fabgen_unified_base_export.h"

// The block kinds with a block description: LAB (17), MEAB (38), MAC (40), PLL (42).
enum FABGEN3_VESKA_BLOCK_KIND {
  FABGEN3_VESKA_BLOCK_LAB,
  FABGEN3_VESKA_BLOCK_MEAB,
  FABGEN3_VESKA_BLOCK_MAC,
  FABGEN3_VESKA_BLOCK_PLL
};
// Creates the block description of a kind, sized by its element's instance count (data type
// 1, or 3 for PLLs) and one entry (data type 2, or 8), adds it to the die and answers it. A
// missing element is reported ("elem_desc != NULL", under `report_path`) and gives no instances.
ASMDB_BLOCK_INFO* fabgen3_add_veska_block_description(ASMDB_DIE* die, const DEV_BASIC_INFO* basic_info,
                                                      DEV_DIE_INFO* die_info, uint32_t cram_cols,
                                                      FABGEN3_VESKA_BLOCK_KIND kind, const char* report_path);

#endif  // FABGEN3_BLOCK_DESCRIPTIONS_H
