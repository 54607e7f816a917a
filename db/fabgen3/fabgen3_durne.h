// DURNE family builder (families 28 and 29). It owns one block builder per DURNE block kind,
// builds the die with its 103 block descriptions, reads the DURNE RBA file (a version section,
// "$BLOCKS", "$CRAM", "$CFF" and "$MAC_DYN") and hands the BVP file to the BVP reader. PELTRA
// reuses the block builders and the BVP reader.
#ifndef FABGEN3_DURNE_H
#define FABGEN3_DURNE_H

#include <cstdint>
#include <string>

#include "fabgen3_built_die.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_MEAB_BUILDER;
class FABGEN3_DURNE_MRAM_BUILDER;
class FABGEN3_DURNE_MAC_BUILDER;
class FABGEN3_DURNE_CLOCKS_BUILDER;
class FABGEN3_DURNE_DLL_BUILDER;
class FABGEN3_DURNE_DQS_BUILDER;
class FABGEN3_DURNE_MLAB_BUILDER;
class FABGEN3_DURNE_OCT_BUILDER;
class FABGEN3_DURNE_PLL_BUILDER;
class FABGEN3_DURNE_IO_BUILDER;
class FABGEN3_DURNE_CB_BUILDER;
class FABGEN3_DURNE_SERDES_DPA_BUILDER;
class FABGEN3_DURNE_TSD_BUILDER;

class FABGEN3_DURNE_UNIFIED_BUILDER : public FABGEN_UNIFIED_BUILDER {
 public:
  // Every device of the family gets the same builders: no device list is checked.
  FABGEN3_DURNE_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                                ASMDB_DIRT* dirt);
  ~FABGEN3_DURNE_UNIFIED_BUILDER() override;

  // The argument is not read: the die comes from the information given at construction. A
  // second die is built by block builders made afresh.
  ASMDB_DIE* build_asmdb(const DEV_BASIC_INFO* basic_info) override;
  // Each reads into the die built last only.
  void read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) override;
  bool builder_uses_bvp() override { return true; }
  void read_bvp(FABGEN_RBA_FILE& file, ASMDB_DIE* die) override;

  // Section readers: each starts on the line that opened its section (or where the previous
  // reader stopped) and leaves the parser on the first line it did not take.
  void read_rba_version_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_blocks_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_cram_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_cff_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_mac_dyn_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // The BVP file of a DURNE or PELTRA die: "$BASE_NODES", "$FRINGE_NODES" and "$WIRES",
  // each optional, in that order; appends to the die's node and wire lists (never emptied).
  static void read_durne_bvp(FABGEN_RBA_FILE& file, ASMDB_DIE* die, const DEV_BASIC_INFO* basic_info,
                             const DEV_DIE_INFO* die_info);
  // The six bidirectional clock ports of c-number 69030 get "_IN" (input) or "_OUT"; any
  // other name, a suffixed one included, stays as it is.
  static void rename_bidir_port(std::string* name, bool input);

  // Members, in this order.
  int32_t m_int7 = 0;
  int32_t m_int8 = 0;  // CRAM columns
  int32_t m_die_param_1 = 0;
  int32_t m_die_param_2 = 2;
  int32_t m_die_param_3 = 0;
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  FABGEN3_DURNE_MEAB_BUILDER* m_meab_builder = nullptr;
  FABGEN3_DURNE_MRAM_BUILDER* m_mram_builder = nullptr;
  FABGEN3_DURNE_MAC_BUILDER* m_mac_builder = nullptr;
  FABGEN3_DURNE_CLOCKS_BUILDER* m_clocks_builder = nullptr;
  FABGEN3_DURNE_DLL_BUILDER* m_dll_builder = nullptr;
  FABGEN3_DURNE_DQS_BUILDER* m_dqs_builder = nullptr;
  FABGEN3_DURNE_MLAB_BUILDER* m_mlab_builder = nullptr;
  FABGEN3_DURNE_OCT_BUILDER* m_oct_builder = nullptr;
  FABGEN3_DURNE_PLL_BUILDER* m_pll_builder = nullptr;
  FABGEN3_DURNE_IO_BUILDER* m_io_builder = nullptr;
  FABGEN3_DURNE_CB_BUILDER* m_cb_builder = nullptr;
  FABGEN3_DURNE_SERDES_DPA_BUILDER* m_serdes_dpa_builder = nullptr;
  FABGEN3_DURNE_TSD_BUILDER* m_tsd_builder = nullptr;

 private:
  // Creates the block builders, in their fixed order. An exception leaves what was created in
  // place for the caller to release.
  void create_owned_objects();
  // Deletes what the builder owns, in the release order, and nulls the pointers.
  void delete_owned_objects();
  // Gives back the die data loaded at construction.
  void release_die_data();

  const DEV_PAD_INFO* m_pad_info = nullptr;  // for the DQS, OCT and IO builders
  FABGEN3_BUILT_DIE m_built_die;
};

// The c-number tables of the BVP node sections (`fringe`: the "$FRINGE_NODES" table): the
// element kind and cell type a c-number selects; false when the table lacks it.
bool fabgen3_durne_bvp_cnumber(bool fringe, unsigned cnumber, int& element, int& wysiwyg);
// The rows (pairs), ranges and c-numbers of a table.
void fabgen3_durne_bvp_table_size(bool fringe, unsigned& pairs, unsigned& ranges, unsigned& numbers);

#endif  // FABGEN3_DURNE_H
