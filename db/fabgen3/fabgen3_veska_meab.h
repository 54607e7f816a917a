// VESKA MEAB block builder: its arch groups and its $CRAM reader. Reused by NIXOR and GLEVOR.
#ifndef FABGEN3_VESKA_MEAB_H
#define FABGEN3_VESKA_MEAB_H

#include <cstdint>
#include <string>

#include "fabgen_unified_base_export.h"

class FABGEN3_VESKA_MEAB_BUILDER {
 public:
  // Block type of the embedded memory block.
  static constexpr int MEAB_BLOCK_TYPE = 38;
  // One index cache per input LEIM of the block; the cache index is also the LEIM map's mux id.
  static constexpr int NUM_INDEX_CACHES = 74;

  virtual ~FABGEN3_VESKA_MEAB_BUILDER() {}

  // Build phase: every MEAB arch group, added to the die (block description already added).
  void build_meab_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info);
  // $CRAM reader (chain protocol): takes the runs of lines it owns; true while a line of
  // the section that it did not take is waiting.
  bool read_rba_cram_meab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Index cache (and LEIM map mux id) of the input LEIM that a LEIM line names by its signal
  // name and mux number; 0 after a report for an unknown name, -1 when the number does not
  // fit a 32-bit index.
  int32_t get_cache_index(const std::string& signal_name, unsigned mux_number);
  // Up to two input groups served by a LEIM line; null where there is none.
  void get_leim_arch_group(ASMDB_DIE* die, unsigned mux_number, const std::string& signal_name,
                           ASMDB_ARCH_GROUP_CALC** first, ASMDB_ARCH_GROUP_CALC** second);
  // After the LEIM lines: every routing line of the input group that no first-stage bit
  // reaches becomes a hole in its aux and selection mux; the hole count is checked.
  void fill_in_unpopulated_pia_input_mux(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

  // Filled in by the family builder.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_VESKA_MEAB_H
