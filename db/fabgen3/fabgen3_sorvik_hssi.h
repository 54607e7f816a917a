// SORVIK transceiver (HSSI) builder. So far it holds what the shared interface records need
// of it: its family cast and the core-in clock lookup; its gid, hard-IP and clock maps,
// tables, readers and groups come with the SORVIK family builder.
#ifndef FABGEN3_SORVIK_HSSI_H
#define FABGEN3_SORVIK_HSSI_H

#include <cstdint>
#include <string>

#include "fabgen3_hssi.h"

class FABGEN3_SORVIK_HSSI_BUILDER : public FABGEN3_HSSI_BUILDER {
 public:
  FABGEN3_SORVIK_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt);
  ~FABGEN3_SORVIK_HSSI_BUILDER() override;

  FABGEN3_SORVIK_HSSI_BUILDER* cast_to_sorvik_hssi_builder() override { return this; }

  // The running index of the core-in clock an interface-bit name (such as
  // "HSSI_QUADL0_PCS0_RX_COREIN") designates: the name's gid, then that gid's index among
  // the core-in clocks. -1, reported, when either map lacks it.
  int get_sorvik_hssi_pclk_index(const std::string& name) const;

  MEM_UNORDERED_MAP<std::string, uint32_t> m_hssi_pclk_map;  // core-in signal name -> gid
  GID_MAP m_gid_to_pclk;                                     // gid map of the core-in clocks (block type 78)
};

#endif  // FABGEN3_SORVIK_HSSI_H
