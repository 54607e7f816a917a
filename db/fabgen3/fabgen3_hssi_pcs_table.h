// Transceiver PCS arch groups of the families whose quads keep quad-local twins: the fixed
// row table that creates each channel's and each quad's PCS groups as pairs, and the three
// name tables (transmit, receive, quad central) with the engine that turns a PCS bit name
// into the group and setting that hold the bit, placing it itself where the bit belongs to
// several groups or channels. Each family adapts it to its own handlers and report path.
#ifndef FABGEN3_HSSI_PCS_TABLE_H
#define FABGEN3_HSSI_PCS_TABLE_H

#include <cstdint>
#include <string>

#include "fabgen3_hssi.h"
#include "fabgen3_hssi_pairs.h"

class FABGEN3_HSSI_PCS_TABLE {
 public:
  // Writes each row's progress line, then builds its pair (and default). `channels`: the
  // TX PCS channels of the die; `quads`: its quads. Without quads there are no channels
  // per quad, so the channel rows get no twins.
  static void build_groups(const FABGEN3_HSSI_PAIRS& pairs, ASMDB_DIE* die, unsigned channels, unsigned quads);

  enum SIDE { TX, RX, CMU };

  // One bit offered to a handler.
  struct BIT {
    const FABGEN3_HSSI_PAIRS* pairs;     // the family's finder
    const FABGEN3_HSSI_BUILDER* family;  // its get_hssi_index
    const char* path;                    // source path of the family's reports
    ASMDB_DIE* die;
    bool local;  // quad-local twins, instance = channel; else global groups
    uint32_t quad_icd_index;
    int channel;
    const std::string* name;
    int bit_address;
    unsigned channels_per_quad;  // read by the quad-central table only
  };
  // Written only when the handler takes the name.
  struct ANSWER {
    ASMDB_ARCH_GROUP_STLMAP* stlmap;
    ASMDB_ARCH_GROUP_STD* std_group;
    ASMDB_ARCH_GROUP_DUMB* dumb;
    uint32_t setting;
  };

  // Whether the side's table holds a fragment of the name; the first one found decides.
  static bool handle(SIDE side, const BIT& bit, ANSWER& answer);

  // ---------------------------------------------------------------- family adapters

  // build_groups with the family's TX PCS channel and quad counts.
  static void build_groups(const FABGEN3_HSSI_PAIRS& pairs, ASMDB_DIE* die, const FABGEN3_HSSI_BUILDER& family);
  // A family's PCS standard-bit handler: offers the name to the side's table (the CMU side
  // with the family's channels per quad); the outputs are written only when it is taken.
  // `path`: the family's source path, for the reports.
  static bool offer(SIDE side, const FABGEN3_HSSI_BUILDER& family, const FABGEN3_HSSI_PAIRS& pairs, const char* path,
                    bool local, ASMDB_DIE* die, uint32_t quad_icd_index, int channel, const std::string& name,
                    int bit_address, ASMDB_ARCH_GROUP_STLMAP*& stlmap, ASMDB_ARCH_GROUP_STD*& std_group,
                    ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting);
};

#endif  // FABGEN3_HSSI_PCS_TABLE_H
