// SORVIK family builder (family 40). It builds a SORVIK die from the BROMIX block builders and
// maps (held, not inherited) and from the SORVIK IO, DQS logic and transceiver builders, then
// reads the SORVIK RBA file: "$BLOCKS", "$TABLES", "$CRAM", "$CFF" and "$DPRIO", in this
// order, with no version section. Shared IO and clock readers reach it, and its address-map
// services, through cast_to_sorvik_unified_builder.
#ifndef FABGEN3_SORVIK_H
#define FABGEN3_SORVIK_H

#include <cstdint>
#include <string>

#include "fabgen3_bromix.h"
#include "fabgen3_built_die.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_CLOCKS_BUILDER;
class FABGEN3_BROMIX_LAB_BUILDER;
class FABGEN3_SORVIK_IO_BUILDER;
class FABGEN3_BROMIX_MEAB_BUILDER;
class FABGEN3_BROMIX_MAC_BUILDER;
class FABGEN3_BROMIX_OPTION_REG_BUILDER;
class FABGEN3_BROMIX_PLL_BUILDER;
class FABGEN3_BROMIX_DLL_BUILDER;
class FABGEN3_SORVIK_DQS_LOGIC_BUILDER;
class FABGEN3_BROMIX_SERDES_DPA_BUILDER;
class FABGEN3_SORVIK_HSSI_BUILDER;

// The tables of a SORVIK "$TABLES" section, in the order they must come.
constexpr unsigned NUM_SORVIK_TABLE_RUNS = 23;
extern const FABGEN3_TABLE_RUN FABGEN3_SORVIK_TABLE_RUNS[NUM_SORVIK_TABLE_RUNS];

class FABGEN3_SORVIK_UNIFIED_BUILDER : public FABGEN_UNIFIED_BUILDER {
 public:
  // Every SORVIK device gets the same builders: no device list is checked.
  FABGEN3_SORVIK_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                                 ASMDB_DIRT* dirt);
  ~FABGEN3_SORVIK_UNIFIED_BUILDER() override;

  // Reads boolean 58 (logic-array blocks only) of the argument; everything else comes from
  // the information given at construction. A second die is built by block builders made
  // afresh.
  ASMDB_DIE* build_asmdb(const DEV_BASIC_INFO* basic_info) override;
  // Reads into the die built last only.
  void read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) override;
  FABGEN3_SORVIK_UNIFIED_BUILDER* cast_to_sorvik_unified_builder() override { return this; }

  // Section readers: each starts on the line that opened its section (or where the previous
  // reader stopped) and leaves the parser on the first line it did not take.
  void read_rba_blocks_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_tables_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);
  void read_rba_cram_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_cff_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_dprio_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Coordinate services of the shared IO and clock readers, answered from the address map
  // that "$TABLES" fills. Each answers through its outputs and leaves them alone when the
  // address map lacks the block.
  // Device x and y of the block at the line's software position.
  void read_address_map_coordinates(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, unsigned* out_x,
                                    unsigned* out_y);
  // Device x and y of the block whose row and column a DPA function name carries.
  void calculate_dpa_sw_coords(const std::string& func_name, unsigned* out_x, unsigned* out_y);
  // Instance numbers of the element-67 block (first, Z 126) and the element-66 block
  // (second, Z 125) at that block's place; the second is written first.
  void calculate_serdes_dpa_indexes(const std::string& func_name, unsigned* first, unsigned* second);

  // Members, in this order. The SORVIK IO builder reads the transceiver, DLL, DQS logic and
  // clocks builders directly, through cast_to_sorvik_unified_builder().
  uint32_t m_int_data_7 = 0;
  uint32_t m_int_data_8 = 0;
  uint32_t m_int_data_7x8 = 0;
  uint32_t m_int_data_9 = 0;
  uint32_t m_int_data_11 = 0;
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  FABGEN3_BROMIX_CLOCKS_BUILDER* m_clocks_builder = nullptr;
  FABGEN3_BROMIX_LAB_BUILDER* m_lab_builder = nullptr;
  FABGEN3_SORVIK_IO_BUILDER* m_io_builder = nullptr;
  FABGEN3_BROMIX_MEAB_BUILDER* m_meab_builder = nullptr;
  FABGEN3_BROMIX_MAC_BUILDER* m_mac_builder = nullptr;
  FABGEN3_BROMIX_OPTION_REG_BUILDER* m_option_reg_builder = nullptr;
  FABGEN3_BROMIX_PLL_BUILDER* m_pll_builder = nullptr;
  FABGEN3_BROMIX_DLL_BUILDER* m_dll_builder = nullptr;
  FABGEN3_SORVIK_DQS_LOGIC_BUILDER* m_dqs_logic_builder = nullptr;
  FABGEN3_BROMIX_SERDES_DPA_BUILDER* m_serdes_dpa_builder = nullptr;
  FABGEN3_BROMIX_RBA_COORD_MAP* m_rba_coord_map = nullptr;
  FABGEN3_BROMIX_ADDRESS_MAP* m_addr_map = nullptr;
  FABGEN3_SORVIK_HSSI_BUILDER* m_hssi_builder = nullptr;

 private:
  // Creates the maps and the block builders, in their fixed order. An exception leaves what
  // was created in place for the caller to release.
  void create_owned_objects();
  // Deletes what the builder owns, in the release order, and nulls the pointers.
  void delete_owned_objects();
  // Gives back the die data loaded at construction.
  void release_die_data();

  const DEV_PAD_INFO* m_pad_info = nullptr;  // for the DQS logic and IO builders
  FABGEN3_BUILT_DIE m_built_die;
};

#endif  // FABGEN3_SORVIK_H
