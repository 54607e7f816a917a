// BROMIX SERDES/DPA builder: the SERDES, DPA, PLL-selection and core-interface arch groups
// of the LVDS channels and their "IOH_CFFSDEDPA" reader. Reused by SORVIK (40) and MOLTA
// (7, 47). A receiver channel is an instance of element 66 (z 125 of its block), a
// transmitter channel one of element 67 (z 126); a channel's index is its instance index,
// the instance of every group that has one set of muxes or one bit per channel. Block types:
// 128 receiver and DPA settings, 129 transmitter settings, 61 the interface to the core, 77
// the PCLK interface.
//
// The IO builder's handlers of the "IOREG_DPA" interconnect and clock-mux lines and of the
// "IRH_DCD_CFG" RIO bits live in fabgen3_bromix_serdes_dpa.cpp as well.
#ifndef FABGEN3_BROMIX_SERDES_DPA_H
#define FABGEN3_BROMIX_SERDES_DPA_H

#include <string>

#include "fabgen3_bromix_io.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_ADDRESS_MAP;
class FABGEN3_BROMIX_RBA_COORD_MAP;

class FABGEN3_BROMIX_SERDES_DPA_BUILDER {
 public:
  // Works out whether the die has a corner PLL.
  FABGEN3_BROMIX_SERDES_DPA_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT* dirt,
                                    FABGEN3_BROMIX_ADDRESS_MAP* address_map,
                                    FABGEN3_BROMIX_RBA_COORD_MAP* rba_coord_map);
  FABGEN3_BROMIX_SERDES_DPA_BUILDER(const FABGEN3_BROMIX_SERDES_DPA_BUILDER&) = delete;
  FABGEN3_BROMIX_SERDES_DPA_BUILDER& operator=(const FABGEN3_BROMIX_SERDES_DPA_BUILDER&) = delete;

  // Build phase: the groups of every LVDS channel, each after its progress line.
  void build_serdes_dpa_groups(ASMDB_DIE* die);
  // One interface LEIM group of `count` instances: 12 first-stage settings over the "HIOR"
  // lines, a second stage of 3, and with `third_mux` a one-bit transmitter clock select.
  void build_serdes_dpa_leim(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_TYPE type,
                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int index, bool third_mux);
  // "$CFF" reader (chain protocol): the consecutive "IOH_CFFSDEDPA" lines.
  bool read_rba_cff_serdes_dpa(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  const DEV_BASIC_INFO* m_basic_info;
  bool m_device_has_corner_plls = false;
  DEV_DIE_INFO* m_die_info;
  ASMDB_DIRT* m_dirt;
  FABGEN3_BROMIX_RBA_COORD_MAP* m_rba_coord_map;  // the number of PCLK blocks
  FABGEN3_BROMIX_ADDRESS_MAP* m_address_map;

 private:
  std::string m_bit_name;  // kept so that reading a line allocates nothing
  std::string m_tag_name;
};

// The cache stored under `key` in the map, created (for triples) when the map has none.
FABGEN_MUX_INDEX_CACHE* fabgen3_lookup_serdes_dpa_index_cache(
    const std::string& key, FABGEN3_BROMIX_IO_BUILDER::INDEX_CACHE_MAP* index_cache_map);

#endif  // FABGEN3_BROMIX_SERDES_DPA_H
