// PELTRA family builder (family 30). It owns one DURNE block builder per block kind and the
// PELTRA transceiver builder, builds the die with its 107 block descriptions, reads the PELTRA
// RBA file (a version section, "$BLOCKS", "$TABLES", "$CRAM" and "$CFF") and hands the BVP
// file to the DURNE BVP reader.
#ifndef FABGEN3_PELTRA_H
#define FABGEN3_PELTRA_H

#include <cstdint>

#include "fabgen3_built_die.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_SERDES_DPA_BUILDER;
class FABGEN3_DURNE_MEAB_BUILDER;
class FABGEN3_DURNE_MRAM_BUILDER;
class FABGEN3_DURNE_MAC_BUILDER;
class FABGEN3_DURNE_DLL_BUILDER;
class FABGEN3_DURNE_DQS_BUILDER;
class FABGEN3_DURNE_MLAB_BUILDER;
class FABGEN3_DURNE_OCT_BUILDER;
class FABGEN3_DURNE_PLL_BUILDER;
class FABGEN3_DURNE_IO_BUILDER;
class FABGEN3_DURNE_CB_BUILDER;
class FABGEN3_DURNE_TSD_BUILDER;
class FABGEN3_DURNE_CLOCKS_BUILDER;
class FABGEN3_PELTRA_HSSI_BUILDER;

class FABGEN3_PELTRA_UNIFIED_BUILDER : public FABGEN_UNIFIED_BUILDER {
 public:
  // Every device of the family gets the same builders: no device list is checked. The pad
  // information goes to the DQS, OCT and IO builders only.
  FABGEN3_PELTRA_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                                 ASMDB_DIRT* dirt);
  ~FABGEN3_PELTRA_UNIFIED_BUILDER() override;
  FABGEN3_PELTRA_UNIFIED_BUILDER(const FABGEN3_PELTRA_UNIFIED_BUILDER&) = delete;
  FABGEN3_PELTRA_UNIFIED_BUILDER& operator=(const FABGEN3_PELTRA_UNIFIED_BUILDER&) = delete;

  // The argument is not read: the die comes from the information given at construction. A
  // second die is built by block builders made afresh.
  ASMDB_DIE* build_asmdb(const DEV_BASIC_INFO* basic_info) override;
  // Each reads into the die built last only.
  void read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) override;
  bool builder_uses_bvp() override { return true; }
  // The DURNE BVP reader, with the builder's own basic and die information.
  void read_bvp(FABGEN_RBA_FILE& file, ASMDB_DIE* die) override;

  // Section readers: each starts on the line that opened its section (or where the previous
  // reader stopped) and leaves the parser on the first line it did not take.
  void read_rba_version_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_blocks_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_tables_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);
  void read_rba_cram_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_cff_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Members, in this order.
  int32_t m_int7 = 0;
  int32_t m_int8 = 0;  // CRAM columns
  int32_t m_die_param_1 = 0;
  int32_t m_die_param_2 = 2;
  int32_t m_die_param_3 = 0;
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  FABGEN3_DURNE_SERDES_DPA_BUILDER* m_serdes_dpa_builder = nullptr;
  FABGEN3_DURNE_MEAB_BUILDER* m_meab_builder = nullptr;
  FABGEN3_DURNE_MRAM_BUILDER* m_mram_builder = nullptr;
  FABGEN3_DURNE_MAC_BUILDER* m_mac_builder = nullptr;
  FABGEN3_DURNE_DLL_BUILDER* m_dll_builder = nullptr;
  FABGEN3_DURNE_DQS_BUILDER* m_dqs_builder = nullptr;
  FABGEN3_DURNE_MLAB_BUILDER* m_mlab_builder = nullptr;
  FABGEN3_DURNE_OCT_BUILDER* m_oct_builder = nullptr;
  FABGEN3_DURNE_PLL_BUILDER* m_pll_builder = nullptr;
  FABGEN3_DURNE_IO_BUILDER* m_io_builder = nullptr;
  FABGEN3_DURNE_CB_BUILDER* m_cb_builder = nullptr;
  FABGEN3_DURNE_TSD_BUILDER* m_tsd_builder = nullptr;
  FABGEN3_DURNE_CLOCKS_BUILDER* m_clocks_builder = nullptr;
  FABGEN3_PELTRA_HSSI_BUILDER* m_hssi_builder = nullptr;

 private:
  // Creates the block builders, in member order. An exception leaves what was created in
  // place for the caller to release.
  void create_owned_objects();
  // Deletes what the builder owns, in member order, and nulls the pointers.
  void delete_owned_objects();
  // Gives back the die data loaded at construction.
  void release_die_data();

  const DEV_PAD_INFO* m_pad_info = nullptr;  // for the DQS, OCT and IO builders
  FABGEN3_BUILT_DIE m_built_die;
};

#endif  // FABGEN3_PELTRA_H
