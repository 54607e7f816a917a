// BROMIX coordinate map (also used by SORVIK and MOLTA): numbers the die's LVDS PLLs
// (kind 31) and general PLLs (kind 27), each kind from 0 in the device's instance order.
// So far it holds what the PLL builder sizes its groups by; pairing the RBA file's PLL
// blocks with the device's and the index lookups come with the BROMIX family builder.
#ifndef FABGEN3_BROMIX_H
#define FABGEN3_BROMIX_H

#include <cstdint>

#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_RBA_COORD_MAP {
 public:
  FABGEN3_BROMIX_RBA_COORD_MAP(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT* dirt);
  virtual ~FABGEN3_BROMIX_RBA_COORD_MAP();
  FABGEN3_BROMIX_RBA_COORD_MAP(const FABGEN3_BROMIX_RBA_COORD_MAP&) = delete;
  FABGEN3_BROMIX_RBA_COORD_MAP& operator=(const FABGEN3_BROMIX_RBA_COORD_MAP&) = delete;

  uint32_t get_num_lvds_plls() const { return m_num_lvds_plls; }
  uint32_t get_num_general_plls() const { return m_num_general_plls; }

  // Read back (tests).
  const MEM_MAP<uint32_t, uint32_t>& get_gid_to_regular_pll_index_map() const { return m_gid_to_regular_pll_index_map; }
  const MEM_MAP<uint32_t, uint32_t>& get_gid_to_lvds_pll_index_map() const { return m_gid_to_lvds_pll_index_map; }

 private:
  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  ASMDB_DIRT* m_dirt;
  uint32_t m_num_lvds_plls;
  uint32_t m_num_general_plls;
  MEM_MAP<uint32_t, uint32_t> m_gid_to_regular_pll_index_map;
  MEM_MAP<uint32_t, uint32_t> m_gid_to_lvds_pll_index_map;
};

#endif  // FABGEN3_BROMIX_H
