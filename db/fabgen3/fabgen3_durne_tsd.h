// DURNE temperature-sensing-diode builder (block type 135): the diode's one-bit controls, its
// calibration temperature and clock divider (one-bit codes over setting maps) and its two
// 8-bit reference codes; the "$CRAM" reader takes the "DURNE_ADCTSD" lines and sets their
// bits. The family builder deletes it through its virtual destructor.
#ifndef FABGEN3_DURNE_TSD_H
#define FABGEN3_DURNE_TSD_H

#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_TSD_BUILDER {
 public:
  virtual ~FABGEN3_DURNE_TSD_BUILDER() {}

  // Build phase: the temperature-diode groups.
  void build_tsd_groups(ASMDB_DIE* die);
  // "$CRAM" reader (chain protocol), on the parser's plain base: takes the consecutive lines
  // whose block name contains "DURNE_ADCTSD"; true while a line of the section is waiting.
  bool read_rba_cram_tsd(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_DURNE_TSD_H
