// MOLTA family builder (families 7 and 47): PLACEHOLDER until the family builder lands. It
// holds what the builders shared with BROMIX reach through cast_to_molta_unified_builder:
// the clock, DLL, DQS-logic and temperature-sensing-diode builders, the transceiver flag and
// the transceiver builder, and the DPA coordinate service. It owns none of them, builds no
// die and reads no file; the entry does not build it.
#ifndef FABGEN3_MOLTA_H
#define FABGEN3_MOLTA_H

#include <cstdint>
#include <string>

#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_CLOCKS_BUILDER;
class FABGEN3_BROMIX_DLL_BUILDER;
class FABGEN3_BROMIX_DQS_LOGIC_BUILDER;
class FABGEN3_BROMIX_TSD_BUILDER;
class FABGEN3_MOLTA_HSSI_BUILDER;

class FABGEN3_MOLTA_UNIFIED_BUILDER : public FABGEN_UNIFIED_BUILDER {
 public:
  FABGEN3_MOLTA_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                                ASMDB_DIRT* dirt);
  ~FABGEN3_MOLTA_UNIFIED_BUILDER() override;

  // Placeholder: no die.
  ASMDB_DIE* build_asmdb(const DEV_BASIC_INFO* basic_info) override;
  // Placeholder: reads nothing.
  void read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) override;
  FABGEN3_MOLTA_UNIFIED_BUILDER* cast_to_molta_unified_builder() override { return this; }

  // Instance numbers of the element-67 block (first) and the element-66 block (second) of
  // the DPA function name's place. Placeholder: writes neither.
  void calculate_serdes_dpa_indexes(const std::string& func_name, uint32_t* first, uint32_t* second);

  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  FABGEN3_BROMIX_CLOCKS_BUILDER* m_clocks_builder = nullptr;
  FABGEN3_BROMIX_DLL_BUILDER* m_dll_builder = nullptr;
  FABGEN3_BROMIX_DQS_LOGIC_BUILDER* m_dqs_logic_builder = nullptr;
  FABGEN3_BROMIX_TSD_BUILDER* m_tsd_builder = nullptr;
  // Whether the die has transceiver elements (691); the transceiver builder exists only then.
  bool m_has_hssi = false;
  FABGEN3_MOLTA_HSSI_BUILDER* m_hssi_builder = nullptr;
};

#endif  // FABGEN3_MOLTA_H
