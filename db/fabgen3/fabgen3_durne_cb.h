// DURNE configuration-block builder (block type 9): the JTAG user code, the power-up mode and
// the JTAG option register. The build operation creates their groups and default settings; the
// "$CRAM" reader takes the "DURNE_JTAG" lines and sets their bits.
#ifndef FABGEN3_DURNE_CB_H
#define FABGEN3_DURNE_CB_H

#include <string>

#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_CB_BUILDER {
 public:
  // Build phase: the configuration-block groups of block type 9 (the description is not read).
  void build_cb_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info);
  // The option-register groups (the last seven of build_cb_groups).
  void build_option_reg_groups(ASMDB_DIE* die);
  // "$CRAM" reader (chain protocol): true while a line of the section is waiting; false at
  // the end of the section or on a bit name it does not know (the parser stays on that line).
  bool read_rba_cram_cb(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // A user-code or power-up-mode bit; false for a name that is neither.
  bool handle_durne_cb_bit(ASMDB_DIE* die, std::string& bit_name, int address);
  // An option-register bit; always true.
  bool handle_durne_option_reg_bit(ASMDB_DIE* die, std::string& bit_name, int address);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_DURNE_CB_H
