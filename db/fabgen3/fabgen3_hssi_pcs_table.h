// Transceiver PCS arch groups of the families whose quads keep quad-local twins: the fixed
// row table that creates each channel's and each quad's PCS groups as pairs.
#ifndef FABGEN3_HSSI_PCS_TABLE_H
#define FABGEN3_HSSI_PCS_TABLE_H

#include "fabgen3_hssi_pairs.h"

class FABGEN3_HSSI_PCS_TABLE {
 public:
  // Writes each row's progress line, then builds its pair (and default). `channels`: the
  // TX PCS channels of the die; `quads`: its quads. Without quads there are no channels
  // per quad, so the channel rows get no twins.
  static void build_groups(const FABGEN3_HSSI_PAIRS& pairs, ASMDB_DIE* die, unsigned channels, unsigned quads);
};

#endif  // FABGEN3_HSSI_PCS_TABLE_H
