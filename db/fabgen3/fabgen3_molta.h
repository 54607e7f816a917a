// MOLTA family builder (families 7 and 47): PLACEHOLDER. It holds only what the builders
// shared with BROMIX reach through cast_to_molta_unified_builder: the coordinate and address
// maps with their coordinate services, and the clocks, SERDES/DPA and IO builders (the IO
// builder with this family builder as its owner). Its build phase makes the SERDES/DPA and
// clock groups; it reads no RBA file yet. The entry does not build it: the family builder
// itself completes it.
#ifndef FABGEN3_MOLTA_H
#define FABGEN3_MOLTA_H

#include <cstdint>
#include <string>

#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_ADDRESS_MAP;
class FABGEN3_BROMIX_CLOCKS_BUILDER;
class FABGEN3_BROMIX_IO_BUILDER;
class FABGEN3_BROMIX_RBA_COORD_MAP;
class FABGEN3_BROMIX_SERDES_DPA_BUILDER;

class FABGEN3_MOLTA_UNIFIED_BUILDER : public FABGEN_UNIFIED_BUILDER {
 public:
  FABGEN3_MOLTA_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                                ASMDB_DIRT* dirt);
  ~FABGEN3_MOLTA_UNIFIED_BUILDER() override;

  ASMDB_DIE* build_asmdb(const DEV_BASIC_INFO* basic_info) override;
  // Placeholder: reads nothing.
  void read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) override;
  FABGEN3_MOLTA_UNIFIED_BUILDER* cast_to_molta_unified_builder() override { return this; }

  // The coordinate services of the BROMIX family builder, over this family's address map.
  void calculate_dpa_sw_coords(const std::string& func_name, uint32_t* out_x, uint32_t* out_y);
  void calculate_serdes_dpa_indexes(const std::string& func_name, uint32_t* first, uint32_t* second);
  void read_address_map_coordinates(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, uint32_t* out_x,
                                    uint32_t* out_y);

  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  FABGEN3_BROMIX_CLOCKS_BUILDER* m_clocks_builder = nullptr;
  FABGEN3_BROMIX_IO_BUILDER* m_io_builder = nullptr;
  FABGEN3_BROMIX_SERDES_DPA_BUILDER* m_serdes_dpa_builder = nullptr;
  FABGEN3_BROMIX_RBA_COORD_MAP* m_rba_coord_map = nullptr;
  FABGEN3_BROMIX_ADDRESS_MAP* m_addr_map = nullptr;
};

#endif  // FABGEN3_MOLTA_H
