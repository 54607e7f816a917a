// MOLTA transceiver (HSSI) builder. So far it holds its family cast, by which the shared
// transceiver code chooses the family's rules; its maps, tables, readers and groups come
// with the MOLTA family builder.
#ifndef FABGEN3_MOLTA_HSSI_H
#define FABGEN3_MOLTA_HSSI_H

#include "fabgen3_hssi.h"

class FABGEN3_MOLTA_HSSI_BUILDER : public FABGEN3_HSSI_BUILDER {
 public:
  FABGEN3_MOLTA_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt);
  ~FABGEN3_MOLTA_HSSI_BUILDER() override;

  FABGEN3_MOLTA_HSSI_BUILDER* cast_to_molta_hssi_builder() override { return this; }
};

#endif  // FABGEN3_MOLTA_HSSI_H
