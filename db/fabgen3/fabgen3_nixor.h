// NIXOR family builder (family 46). A NIXOR die is built from the VESKA block builders (LAB,
// IO, MEAB, MAC, clocks, option register), the VESKA coordinate map and the shared PLL
// builder, plus two builders of its own: the control block (fabgen3_nixor_cb) and the DIM
// reader (fabgen3_nixor_dim). Its RBA file has the VESKA section layout, read with the VESKA
// family builder's section readers; the "$CRAM" chain ends with the control block and the DIM
// lines. Every device of the family is built the same way: there is no device list.
#ifndef FABGEN3_NIXOR_H
#define FABGEN3_NIXOR_H

#include <cstdint>

#include "fabgen3_built_die.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_VESKA_CLOCKS_BUILDER;
class FABGEN3_VESKA_IO_BUILDER;
class FABGEN3_VESKA_LAB_BUILDER;
class FABGEN3_VESKA_MEAB_BUILDER;
class FABGEN3_VESKA_MAC_BUILDER;
class FABGEN3_VESKA_OPTION_REG_BUILDER;
class FABGEN3_VESKA_RBA_COORD_MAP;
class FABGEN3_BROMIX_PLL_BUILDER;
class FABGEN3_NIXOR_CB_BUILDER;
class FABGEN3_NIXOR_DIM_BUILDER;

class FABGEN3_NIXOR_UNIFIED_BUILDER : public FABGEN_UNIFIED_BUILDER {
 public:
  FABGEN3_NIXOR_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                                ASMDB_DIRT* dirt);
  ~FABGEN3_NIXOR_UNIFIED_BUILDER() override;

  // A second die is built by block builders made afresh.
  ASMDB_DIE* build_asmdb(const DEV_BASIC_INFO* basic_info) override;
  // Reads into the die built last only.
  void read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) override;
  FABGEN3_NIXOR_UNIFIED_BUILDER* cast_to_nixor_unified_builder() override { return this; }

  // Section readers: each starts on the line that opened its section (or where the
  // previous reader stopped) and leaves the parser on the first line it did not take.
  void read_rba_version_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_blocks_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_tables_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_cram_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_cff_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Members, in this order; public, since the shared IO builder reads m_clocks_builder
  // through cast_to_nixor_unified_builder(). Items 7, 8 (CRAM columns), 9 and 11 of the basic
  // information are read once, at construction.
  uint32_t m_int_data_7 = 0;
  uint32_t m_int_data_8 = 0;
  uint32_t m_int_data_7_times_8 = 0;
  uint32_t m_int_data_9 = 0;
  uint32_t m_int_data_11 = 0;
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  FABGEN3_VESKA_CLOCKS_BUILDER* m_clocks_builder = nullptr;
  FABGEN3_VESKA_IO_BUILDER* m_io_builder = nullptr;
  FABGEN3_VESKA_LAB_BUILDER* m_lab_builder = nullptr;
  FABGEN3_VESKA_MEAB_BUILDER* m_meab_builder = nullptr;
  FABGEN3_VESKA_MAC_BUILDER* m_mac_builder = nullptr;
  FABGEN3_VESKA_OPTION_REG_BUILDER* m_option_reg_builder = nullptr;
  FABGEN3_BROMIX_PLL_BUILDER* m_pll_builder = nullptr;
  FABGEN3_NIXOR_CB_BUILDER* m_cb_builder = nullptr;
  FABGEN3_NIXOR_DIM_BUILDER* m_dim_builder = nullptr;
  FABGEN3_VESKA_RBA_COORD_MAP* m_rba_coord_map = nullptr;

 private:
  // Creates the coordinate map and the block builders, in their fixed order. An exception
  // leaves what was created in place for the caller to release.
  void create_owned_objects();
  // Deletes what the builder owns, in the release order, and nulls the pointers.
  void delete_owned_objects();
  // Gives back the place and route data loaded at construction.
  void release_die_data();

  const DEV_PAD_INFO* m_pad_info = nullptr;  // for the IO builder
  FABGEN3_BUILT_DIE m_built_die;
};

#endif  // FABGEN3_NIXOR_H
