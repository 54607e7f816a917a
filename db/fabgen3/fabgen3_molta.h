// MOLTA family builder (families 7 and 47). It owns one of each BROMIX block builder and map
// and, on a die with transceivers, the MOLTA transceiver builder; it builds the die and reads
// the RBA file's sections in the MOLTA order (version, "$BLOCKS", "$TABLES", "$CRAM", "$CFF"
// and, with transceivers, "$DPRIO"). The shared BROMIX builders reach it through
// cast_to_molta_unified_builder: they read its transceiver flag and its DLL, DQS-logic and
// transceiver builders, and ask its coordinate services.
#ifndef FABGEN3_MOLTA_H
#define FABGEN3_MOLTA_H

#include <cstdint>
#include <string>

#include "fabgen3_bromix.h"
#include "fabgen3_built_die.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_CLOCKS_BUILDER;
class FABGEN3_BROMIX_LAB_BUILDER;
class FABGEN3_BROMIX_IO_BUILDER;
class FABGEN3_BROMIX_MEAB_BUILDER;
class FABGEN3_BROMIX_MRAM_BUILDER;
class FABGEN3_BROMIX_MAC_BUILDER;
class FABGEN3_BROMIX_OPTION_REG_BUILDER;
class FABGEN3_BROMIX_PLL_BUILDER;
class FABGEN3_BROMIX_DLL_BUILDER;
class FABGEN3_BROMIX_DQS_LOGIC_BUILDER;
class FABGEN3_BROMIX_SERDES_DPA_BUILDER;
class FABGEN3_BROMIX_TSD_BUILDER;
class FABGEN3_MOLTA_HSSI_BUILDER;

// The tables of a MOLTA "$TABLES" section, in the order they must come.
constexpr unsigned NUM_MOLTA_TABLE_RUNS = 24;
extern const FABGEN3_TABLE_RUN FABGEN3_MOLTA_TABLE_RUNS[NUM_MOLTA_TABLE_RUNS];
// Whether a "C_QCLK1" row of the device carries two more tokens: its token 11 names a
// VH_QCLK, or it is one of the edge rows of devices 398 and 424.
bool fabgen3_molta_qclk_row_has_extra_tokens(int device, uint32_t rba_row, uint32_t rba_col,
                                             const std::string& token_11);

class FABGEN3_MOLTA_UNIFIED_BUILDER : public FABGEN_UNIFIED_BUILDER {
 public:
  // Every device of the two family numbers is accepted. The pad information goes to the
  // DQS-logic and IO builders and is not kept.
  FABGEN3_MOLTA_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                                ASMDB_DIRT* dirt);
  ~FABGEN3_MOLTA_UNIFIED_BUILDER() override;

  // The die is built from the information given at construction; only the logic-only switch
  // (boolean 58) is read from the argument. A second die is built by block builders made
  // afresh.
  ASMDB_DIE* build_asmdb(const DEV_BASIC_INFO* basic_info) override;
  // Reads into the die built last only.
  void read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) override;
  FABGEN3_MOLTA_UNIFIED_BUILDER* cast_to_molta_unified_builder() override { return this; }

  // Section readers: each starts on the line that opened its section (or where the previous
  // reader stopped) and leaves the parser on the first line it did not take.
  void read_rba_version_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_blocks_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_tables_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);
  void read_rba_cram_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_cff_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // Reads nothing on a die without transceivers.
  void read_rba_dprio_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Coordinate services of the shared IO, clock and SERDES/DPA readers, over this builder's
  // address map. Each answers through its outputs and leaves them alone when the address
  // map lacks the block.
  // Device x and y of the block at the line's software position.
  void read_address_map_coordinates(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, uint32_t* out_x,
                                    uint32_t* out_y);
  // Device x and y of the block whose row and column a DPA function name carries.
  void calculate_dpa_sw_coords(const std::string& func_name, uint32_t* out_x, uint32_t* out_y);
  // Instance numbers of the element-67 block (first, Z 126) and the element-66 block
  // (second, Z 125) at that block's place; the second is written first.
  void calculate_serdes_dpa_indexes(const std::string& func_name, uint32_t* out_first, uint32_t* out_second);

  // Members, in this order. The shared IO builder reads m_has_hssi, m_dll_builder,
  // m_dqs_logic_builder and m_hssi_builder directly.
  uint32_t m_int_data_7 = 0;
  uint32_t m_int_data_8 = 0;
  uint32_t m_int_data_7_times_8 = 0;
  uint32_t m_int_data_9 = 0;
  uint32_t m_int_data_11 = 0;
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  // The die has transceivers: instances of device element 691.
  bool m_has_hssi = false;
  FABGEN3_BROMIX_CLOCKS_BUILDER* m_clocks_builder = nullptr;
  FABGEN3_BROMIX_LAB_BUILDER* m_lab_builder = nullptr;
  FABGEN3_BROMIX_IO_BUILDER* m_io_builder = nullptr;
  FABGEN3_BROMIX_MEAB_BUILDER* m_meab_builder = nullptr;
  FABGEN3_BROMIX_MRAM_BUILDER* m_mram_builder = nullptr;
  FABGEN3_BROMIX_MAC_BUILDER* m_mac_builder = nullptr;
  FABGEN3_BROMIX_OPTION_REG_BUILDER* m_option_reg_builder = nullptr;
  FABGEN3_BROMIX_PLL_BUILDER* m_pll_builder = nullptr;
  FABGEN3_BROMIX_DLL_BUILDER* m_dll_builder = nullptr;
  FABGEN3_BROMIX_DQS_LOGIC_BUILDER* m_dqs_logic_builder = nullptr;
  FABGEN3_BROMIX_SERDES_DPA_BUILDER* m_serdes_dpa_builder = nullptr;
  FABGEN3_BROMIX_TSD_BUILDER* m_tsd_builder = nullptr;
  FABGEN3_BROMIX_RBA_COORD_MAP* m_rba_coord_map = nullptr;
  FABGEN3_BROMIX_ADDRESS_MAP* m_addr_map = nullptr;
  // Null exactly when m_has_hssi is false.
  FABGEN3_MOLTA_HSSI_BUILDER* m_hssi_builder = nullptr;

 private:
  // Whether boolean 58 of the basic information is valid and set: the logic-array blocks alone.
  static bool logic_only(const DEV_BASIC_INFO* basic_info);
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

#endif  // FABGEN3_MOLTA_H
